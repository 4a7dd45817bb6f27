<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>BuilderMessages</name>
    <message>
        <source>Текст результата помещён в буфер обмена, но в SB не передан</source>
        <translation>The result is on the clipboard but was not passed to SB</translation>
    </message>
    <message>
        <source>Список вкладок SB не получен</source>
        <translation>Could not get the list of SB tabs</translation>
    </message>
    <message>
        <source>Текст вкладки SB не получен</source>
        <translation>Could not get the text of the SB tab</translation>
    </message>
    <message>
        <source>SB не найден</source>
        <translation>SB not found</translation>
    </message>
    <message>
        <source>Результат передан в SB</source>
        <translation>Result passed to SB</translation>
    </message>
    <message>
        <source>Результат передан в SB (окно «%1»)</source>
        <extracomment>%1: the title of the builder window that received the result</extracomment>
        <translation>Result passed to SB (window “%1”)</translation>
    </message>
    <message>
        <source>Загружен текст вкладки SB «%1»</source>
        <extracomment>%1: the name of the builder&apos;s editor tab whose text was loaded</extracomment>
        <translation>Loaded the text of SB tab “%1”</translation>
    </message>
    <message>
        <source>; текст результата помещён в буфер обмена</source>
        <translation>; the result is on the clipboard</translation>
    </message>
    <message>
        <source>: вкладка закрыта или в ней нет текста</source>
        <translation>: the tab is closed or has no text</translation>
    </message>
</context>
<context>
    <name>ChangeMarks</name>
    <message>
        <source>Переписана: переменные заменены</source>
        <translation>Rewritten: variables replaced</translation>
    </message>
    <message>
        <source>Заменена</source>
        <translation>Replaced</translation>
    </message>
    <message>
        <source>Оставлена</source>
        <translation>Kept</translation>
    </message>
    <message>
        <source>Удалена</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>%1: опкод %2</source>
        <extracomment>%1: what became of the line (replaced, kept, deleted); %2: the opcode, four hexadecimal digits</extracomment>
        <translation>%1: opcode %2</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Текст (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>; файл не сохранён</source>
        <translation>; the file was not saved</translation>
    </message>
</context>
<context>
    <name>GoToLine</name>
    <message>
        <source>Переход к строке</source>
        <translation>Go to Line</translation>
    </message>
    <message>
        <source>Номер строки (1–%1):</source>
        <extracomment>%1: the number of lines in the editor</extracomment>
        <translation>Line number (1–%1):</translation>
    </message>
</context>
<context>
    <name>HandOverQuestion</name>
    <message>
        <source>Исходный код изменён после преобразования: результат устарел.</source>
        <translation>The source has changed since it was converted: the result is out of date.</translation>
    </message>
    <message>
        <source>Передать в SB прежний результат или сначала преобразовать исходный код заново?</source>
        <translation>Hand the old result over to SB, or convert the source again first?</translation>
    </message>
    <message>
        <source>Преобразовать и передать</source>
        <translation>Convert and hand over</translation>
    </message>
    <message>
        <source>Передать прежний</source>
        <translation>Hand over the old one</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MissingTablesNotice</name>
    <message>
        <source>Папку SB можно указать на вкладке &quot;Настройки&quot; (&quot;Папка SB&quot;).</source>
        <translation>The SB folder can be chosen on the &quot;Settings&quot; tab (&quot;SB folder&quot;).</translation>
    </message>
    <message>
        <source>Файл SB не прочитан:
%1
Преобразовать без него?</source>
        <extracomment>%1: the full path of the builder file that could not be read</extracomment>
        <translation>An SB file could not be read:
%1
Convert without it?</translation>
    </message>
    <message>
        <source>Файлы SB не прочитаны:
%1
Преобразовать без них?</source>
        <extracomment>%1: the full paths of the builder files that could not be read, one a line</extracomment>
        <translation>SB files could not be read:
%1
Convert without them?</translation>
    </message>
    <message>
        <source>Файл SB не прочитан: </source>
        <translation>SB file not read: </translation>
    </message>
</context>
<context>
    <name>QuestionBox</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>Преобразование не начато: %1</source>
        <extracomment>%1: why the run could not start, such as a character the source&apos;s encoding cannot hold</extracomment>
        <translation>Conversion not started: %1</translation>
    </message>
    <message>
        <source>%1 с</source>
        <extracomment>%1: seconds, such as 0.25</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 с (вопросы — %2 с)</source>
        <extracomment>%1: the run&apos;s own seconds, such as 0.25; %2: the seconds its questions stood open</extracomment>
        <translation>%1 s (questions: %2 s)</translation>
    </message>
    <message>
        <source>Преобразовано за %1: предупреждений — %2, важных сообщений — %3</source>
        <extracomment>%1: the run&apos;s duration, such as &quot;0.25 s&quot;; %2: the number of warnings in the report; %3: the number of important messages</extracomment>
        <translation>Converted in %1: warnings: %2, important messages: %3</translation>
    </message>
    <message>
        <source>Преобразование остановлено через %1; результат остался прежним</source>
        <extracomment>%1: the time from the start of the run to its stop, such as &quot;0.25 s&quot;</extracomment>
        <translation>Conversion stopped after %1; the result is unchanged</translation>
    </message>
    <message>
        <source>Преобразование прервано ошибкой через %1: %2</source>
        <extracomment>%1: the time from the start of the run to the error, such as &quot;0.25 s&quot;; %2: the error&apos;s text</extracomment>
        <translation>Conversion failed after %1: %2</translation>
    </message>
</context>
<context>
    <name>SlotPicture</name>
    <message>
        <source>локальная</source>
        <translation>local</translation>
    </message>
    <message>
        <source>локальный массив</source>
        <translation>local array</translation>
    </message>
    <message>
        <source>глобальная</source>
        <translation>global</translation>
    </message>
    <message>
        <source>глобальный массив</source>
        <translation>global array</translation>
    </message>
    <message>
        <source>таймер</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>свободен</source>
        <translation>free</translation>
    </message>
    <message>
        <source>вне слотов скрипта</source>
        <translation>beyond the script&apos;s slots</translation>
    </message>
    <message>
        <source>Слот %1: %2</source>
        <extracomment>%1: the slot&apos;s number; %2: what holds it, such as &quot;глобальная&quot; or &quot;свободен&quot;</extracomment>
        <translation>Slot %1: %2</translation>
    </message>
    <message>
        <source> (вне слотов скрипта: их %1)</source>
        <extracomment>%1: how many slots the script can use, 32 for a thread or 1024 for a mission</extracomment>
        <translation> (beyond the script&apos;s %1 slots)</translation>
    </message>
</context>
<context>
    <name>SourceLookQuestion</name>
    <message>
        <source>%1.
Всё равно преобразовать?</source>
        <extracomment>%1: why the source does not look like source code, a sentence without its full stop</extracomment>
        <translation>%1.
Convert it anyway?</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не похож на исходный код.
%2.
Всё равно открыть?</source>
        <extracomment>%1: the file&apos;s path; %2: why it does not look like source code, a sentence without its full stop</extracomment>
        <translation>The file &quot;%1&quot; does not look like source code.
%2.
Open it anyway?</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <source>Scrivane: преобразование потока или миссии SB в скрипт CLEO.</source>
        <translation>Scrivane: converts an SB thread or mission into a CLEO script.</translation>
    </message>
    <message>
        <source>Читать keywords.txt и CustomVariables.ini из папки DIR только при этом запуске: папка SB из &quot;Настройки&quot; не меняется, DIR не запоминается.</source>
        <translation>Read keywords.txt and CustomVariables.ini from the folder DIR for this start only: the SB folder in &quot;Settings&quot; stays as it is and DIR is not remembered.</translation>
    </message>
    <message>
        <source>Файл, открываемый в левом редакторе.</source>
        <translation>A file to open in the left editor.</translation>
    </message>
</context>
<context>
    <name>TextCodec</name>
    <message>
        <source>Символ «%1» (U+%2) в строке %3 нельзя записать в кодировке %4</source>
        <extracomment>%1: the character; %2: its Unicode code point in hexadecimal; %3: the line number; %4: the encoding, such as Windows-1251</extracomment>
        <translation>The character “%1” (U+%2) on line %3 cannot be written in the %4 encoding</translation>
    </message>
</context>
<context>
    <name>UnsavedEdits</name>
    <message>
        <source>Исходный код изменён вручную и не сохранён. Сохранить его?</source>
        <translation>The source was edited by hand and is not saved. Save it?</translation>
    </message>
    <message>
        <source>Результат изменён вручную и не сохранён. Сохранить его?</source>
        <translation>The result was edited by hand and is not saved. Save it?</translation>
    </message>
    <message>
        <source>Без сохранения изменения будут потеряны.</source>
        <translation>Without saving, the changes will be lost.</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Показанная часть файла изменена вручную, а сам файл этих изменений не получит. Сохранить её в отдельный файл?</source>
        <translation>The part of the file shown has been edited by hand, and the file itself will not get these edits. Save it to a file of its own?</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Открыть исходный код (Ctrl+O)</source>
        <translation>Open a source file (Ctrl+O)</translation>
    </message>
    <message>
        <source>Открыть в результат (Ctrl+O в редакторе результата)</source>
        <translation>Open a file into the result (Ctrl+O in the result editor)</translation>
    </message>
    <message>
        <source>Преобразовать исходный код (F9)</source>
        <translation>Convert the source (F9)</translation>
    </message>
    <message>
        <source>Сохранить исходный код в выбранный файл (Ctrl+Shift+S; Ctrl+S — в его файл)</source>
        <translation>Save the source to a file you choose (Ctrl+Shift+S; Ctrl+S saves to its own file)</translation>
    </message>
    <message>
        <source>Сохранить результат в выбранный файл (Ctrl+Shift+S в редакторе результата; Ctrl+S — в его файл)</source>
        <translation>Save the result to a file you choose (Ctrl+Shift+S in the result editor; Ctrl+S saves to its own file)</translation>
    </message>
</context>
<context>
    <name>WineBuilderLink</name>
    <message>
        <source>не найдена программа wine (её путь можно указать в переменной окружения SCRIVANE_WINE)</source>
        <translation>the wine program was not found (its path can be given in the environment variable SCRIVANE_WINE)</translation>
    </message>
    <message>
        <source>не найдена программа </source>
        <translation>cannot find the program </translation>
    </message>
    <message>
        <source> (префикс Wine %1 не создан)</source>
        <extracomment>%1: the path of the Wine prefix folder; the text follows &quot;SB не найден&quot;</extracomment>
        <translation> (the Wine prefix %1 does not exist)</translation>
    </message>
    <message>
        <source> не ответила за </source>
        <translation> did not answer within </translation>
    </message>
    <message>
        <source> с</source>
        <translation> s</translation>
    </message>
    <message>
        <source> завершилась аварийно</source>
        <translation> crashed</translation>
    </message>
    <message>
        <source> в префиксе Wine </source>
        <translation> in the Wine prefix </translation>
    </message>
    <message>
        <source> завершилась с кодом </source>
        <translation> ended with exit code </translation>
    </message>
    <message>
        <source>не удалось запустить </source>
        <translation>cannot start </translation>
    </message>
</context>
<context>
    <name>scrivane::TConversionTab</name>
    <message>
        <source>Загрузить в исходный код текст вкладки, открытой в SB</source>
        <translation>Load the text of a tab open in SB into the source</translation>
    </message>
    <message>
        <source>Вкладки SB недоступны: </source>
        <translation>SB tabs are unavailable: </translation>
    </message>
    <message>
        <source>Открыть...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Недавние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Копировать из:</source>
        <translation>Copy from:</translation>
    </message>
    <message>
        <source>Копировать в SB</source>
        <translation>Copy to SB</translation>
    </message>
    <message>
        <source>Переключиться в SB, вставить код и сохранить его</source>
        <translation>Switch to SB, paste the code and save it</translation>
    </message>
    <message>
        <source>Преобразовать</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить преобразование; результат останется прежним</source>
        <translation>Stop the conversion; the result stays as it was</translation>
    </message>
    <message>
        <source>Нумерация</source>
        <translation>Line numbers</translation>
    </message>
    <message>
        <source>Связать строки</source>
        <translation>Link lines</translation>
    </message>
    <message>
        <source>Подсвечивать в другом редакторе строку, связанную со строкой курсора</source>
        <translation>Highlight in the other editor the line linked to the caret&apos;s line</translation>
    </message>
    <message>
        <source>Исходный текст</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ход преобразования</source>
        <translation>Conversion progress</translation>
    </message>
</context>
<context>
    <name>scrivane::TDialogCreateThread</name>
    <message>
        <source>Заменить? (создание потока)</source>
        <translation>Replace? (thread creation)</translation>
    </message>
    <message>
        <source>Заменить:</source>
        <translation>Replace:</translation>
    </message>
    <message>
        <source>Опкод будет заменён на Cleo-вариант</source>
        <translation>The opcode will be replaced by its CLEO variant</translation>
    </message>
    <message>
        <source>Имя Cleo-скрипта:</source>
        <translation>CLEO script name:</translation>
    </message>
    <message>
        <source>Оставить как есть:</source>
        <translation>Keep as it is:</translation>
    </message>
    <message>
        <source>Опкод будет оставлен без изменений</source>
        <translation>The opcode will be left unchanged</translation>
    </message>
    <message>
        <source>Удалить:</source>
        <translation>Delete:</translation>
    </message>
    <message>
        <source>Строчка будет удалена</source>
        <translation>The line will be deleted</translation>
    </message>
    <message>
        <source>Ответить так же на остальные такие вопросы</source>
        <translation>Give the same answer to the remaining such questions</translation>
    </message>
    <message>
        <source>До конца преобразования выбранный ответ будет дан без вопроса; каждая метка получит своё предложенное имя</source>
        <translation>Until the conversion ends, the chosen answer is given without asking; each label gets its own proposed name</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Остановить преобразование; результат останется прежним</source>
        <translation>Stop the conversion; the result stays as it was</translation>
    </message>
</context>
<context>
    <name>scrivane::TEditorContextMenu</name>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>scrivane::TEntryBanner</name>
    <message numerus="yes">
        <source>%Ln строка из %1</source>
        <extracomment>%n: lines of the shown part; %1: lines of the whole file</extracomment>
        <translation>
            <numerusform>%Ln line of %1</numerusform>
            <numerusform>%Ln lines of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln строки из %1</source>
        <extracomment>%n: lines of the shown part; %1: lines of the whole file</extracomment>
        <translation>
            <numerusform>%Ln line of %1</numerusform>
            <numerusform>%Ln lines of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln строк из %1</source>
        <extracomment>%n: lines of the shown part; %1: lines of the whole file</extracomment>
        <translation>
            <numerusform>%Ln line of %1</numerusform>
            <numerusform>%Ln lines of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>исходного кода</source>
        <translation>the source</translation>
    </message>
    <message>
        <source>%1 %2 из %3: %4</source>
        <extracomment>%1: kind (&quot;Поток&quot;); %2: label; %3: file name; %4: &quot;13 строк из 24 615&quot;</extracomment>
        <translation>%1 %2 from %3: %4</translation>
    </message>
    <message>
        <source>Весь файл</source>
        <translation>Whole file</translation>
    </message>
    <message>
        <source>Вернуться к исходному коду всего файла</source>
        <translation>Go back to the source of the whole file</translation>
    </message>
</context>
<context>
    <name>scrivane::TEntryList</name>
    <message>
        <source>Начало</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Поток</source>
        <translation>Thread</translation>
    </message>
    <message>
        <source>Миссия</source>
        <translation>Mission</translation>
    </message>
    <message>
        <source>Скрипт</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Найти поток или миссию</source>
        <translation>Find a thread or mission</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Метка</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Строк</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Есть замечания: общие с другими глобальные переменные, запускаемые потоки или метки, которых нет в исходном коде</source>
        <translation>Has findings: globals shared with others, threads it starts or labels the source does not define</translation>
    </message>
</context>
<context>
    <name>scrivane::TFindBar</name>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Закрыть (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>scrivane::TForm1</name>
    <message>
        <source>Преобразование</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Преобразование...</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>Недавних файлов нет</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear the list</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не найден; он убран из списка недавних файлов</source>
        <extracomment>%1: the path of the recent file that is gone</extracomment>
        <translation>The file &quot;%1&quot; was not found; it has been removed from the recent files</translation>
    </message>
    <message>
        <source>Текст вкладки SB не загружен: идёт преобразование</source>
        <translation>The SB tab text was not loaded: a conversion is running</translation>
    </message>
    <message>
        <source>Передача в SB...</source>
        <translation>Passing to SB...</translation>
    </message>
    <message>
        <source>Запрашивается список вкладок SB...</source>
        <translation>Asking SB for its tabs...</translation>
    </message>
    <message>
        <source>В SB нет открытых вкладок</source>
        <translation>No tabs are open in SB</translation>
    </message>
    <message>
        <source>Чтение вкладки SB...</source>
        <translation>Reading the SB tab...</translation>
    </message>
    <message>
        <source>Сохранено: %1</source>
        <extracomment>%1: the name of the file saved, without its folder</extracomment>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Результат пуст: в SB ничего не передано</source>
        <translation>The result is empty: nothing was handed over to SB</translation>
    </message>
    <message>
        <source>Важное сообщение %1 из %2 (строка %3): %4</source>
        <extracomment>%1: the entry&apos;s place among the important entries shown, %2: how many are shown, %3: its source line, %4: its message</extracomment>
        <translation>Important entry %1 of %2 (line %3): %4</translation>
    </message>
    <message>
        <source>Важное сообщение %1 из %2: %3</source>
        <extracomment>%1: the entry&apos;s place among the important entries shown, %2: how many are shown, %3: its message</extracomment>
        <translation>Important entry %1 of %2: %3</translation>
    </message>
</context>
<context>
    <name>scrivane::TFormAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Автор: команда Scrivane</source>
        <translation>Author: the Scrivane team</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <extracomment>%1: the program&apos;s version, such as 0.1.0</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>scrivane::TInfoTab</name>
    <message>
        <source>Переменная</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Слот</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Занят</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Глобальные переменные:</source>
        <translation>Global variables:</translation>
    </message>
    <message>
        <source>Локальные переменные:</source>
        <translation>Local variables:</translation>
    </message>
    <message>
        <source>Карта слотов:</source>
        <translation>Slot map:</translation>
    </message>
    <message>
        <source>Глобальные переменные</source>
        <translation>Global variables</translation>
    </message>
    <message>
        <source>Локальные переменные</source>
        <translation>Local variables</translation>
    </message>
    <message>
        <source>Слоты</source>
        <translation>Slots</translation>
    </message>
</context>
<context>
    <name>scrivane::TReportModel</name>
    <message>
        <source>Сообщение</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>scrivane::TReportTab</name>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Предупреждения</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>Важные</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Показывать информационные сообщения</source>
        <translation>Show information entries</translation>
    </message>
    <message>
        <source>Показывать предупреждения</source>
        <translation>Show warnings</translation>
    </message>
    <message>
        <source>Показывать важные сообщения</source>
        <translation>Show important entries</translation>
    </message>
    <message>
        <source>Фильтр по тексту</source>
        <translation>Filter by text</translation>
    </message>
    <message>
        <source>Предыдущее важное</source>
        <translation>Previous important</translation>
    </message>
    <message>
        <source>Предыдущее важное сообщение (Shift+F6)</source>
        <translation>Previous important entry (Shift+F6)</translation>
    </message>
    <message>
        <source>Следующее важное</source>
        <translation>Next important</translation>
    </message>
    <message>
        <source>Следующее важное сообщение (F6)</source>
        <translation>Next important entry (F6)</translation>
    </message>
    <message>
        <source>Показано: %1 из %2</source>
        <extracomment>%1: the report&apos;s rows the filter shows, %2: all its rows</extracomment>
        <translation>Shown: %1 of %2</translation>
    </message>
    <message>
        <source>Важные сообщения скрыты фильтром отчёта</source>
        <translation>The report&apos;s filter hides every important entry</translation>
    </message>
    <message>
        <source>В отчёте нет важных сообщений</source>
        <translation>The report has no important entries</translation>
    </message>
</context>
<context>
    <name>scrivane::TResultFreshness</name>
    <message>
        <source>Результат устарел: исходный код изменён после преобразования</source>
        <translation>The result is out of date: the source has changed since the conversion</translation>
    </message>
</context>
<context>
    <name>scrivane::TRunSession</name>
    <message>
        <source>Преобразование остановлено пользователем; результат остался прежним.</source>
        <translation>Conversion stopped by the user; the result is unchanged.</translation>
    </message>
    <message>
        <source>Преобразование прервано ошибкой: %1; результат остался прежним.</source>
        <extracomment>%1: the error&apos;s text</extracomment>
        <translation>Conversion failed with an error: %1; the result is unchanged.</translation>
    </message>
    <message>
        <source>; ничего не преобразовано</source>
        <translation>; nothing was converted</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>scrivane::TSettingsTab</name>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation>The language changes when Scrivane starts next time.</translation>
    </message>
    <message>
        <source>Автоматически определять тип скрипта </source>
        <translation>Detect the script type automatically </translation>
    </message>
    <message>
        <source>Тип скрипта</source>
        <translation>Script type</translation>
    </message>
    <message>
        <source>Простой поток</source>
        <translation>Plain thread</translation>
    </message>
    <message>
        <source>Миссионный поток</source>
        <translation>Mission thread</translation>
    </message>
    <message>
        <source>Удалить пробелы между локальными переменными</source>
        <translation>Close the gaps between local variables</translation>
    </message>
    <message>
        <source>Обзор...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Найти общие переменные...</source>
        <translation>Find shared variables...</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Не реализовано</source>
        <translation>Not implemented</translation>
    </message>
    <message>
        <source>Изменяет номера локальных переменных так, чтобы между ними не было неиспользованных номеров (например, если в скрипте идет 5@ 10@ 25@ 27@ 31@ программа преобразует в 0@ 1@ 2@ 3@ 4@)</source>
        <translation>Renumbers the local variables so that no unused numbers are left between them (for example, 5@ 10@ 25@ 27@ 31@ in the script become 0@ 1@ 2@ 3@ 4@)</translation>
    </message>
    <message>
        <source>Папка SB (keywords.txt, CustomVariables.ini):</source>
        <translation>SB folder (keywords.txt, CustomVariables.ini):</translation>
    </message>
    <message>
        <source>Рабочая папка программы</source>
        <translation>The program&apos;s working folder</translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Папка SB</source>
        <translation>SB Folder</translation>
    </message>
</context>
<context>
    <name>scrivane::TSlotPicture</name>
    <message>
        <source>Карта слотов</source>
        <translation>Slot map</translation>
    </message>
</context>
</TS>
