# The window's catalogue is in step with its sources and fully translated: lupdate, run on the
# sources with the project's options over a copy of TS_FILE, must give the committed file, and no
# entry may be unfinished or vanished.
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES=a;b -DOPTIONS=a;b -DWORK_DIR=... -P this
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(name "${TS_FILE}" NAME)
set(copy "${WORK_DIR}/${name}")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} ${SOURCES} -ts "${copy}"
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(fix "Run `cmake --build build --target update_translations`, then translate every entry "
    "marked unfinished in ${TS_FILE} (Qt Linguist or by hand) and drop its type attribute.")
file(READ "${TS_FILE}" committed)
file(READ "${copy}" updated)
if(NOT committed STREQUAL updated)
    execute_process(COMMAND diff -u "${TS_FILE}" "${copy}" OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "The catalogue is not in step with the sources:\n${difference}\n${fix}")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\""
    untranslated "${committed}")
if(untranslated)
    string(REPLACE ";" "\n" untranslated "${untranslated}")
    message(FATAL_ERROR "Entries without their English:\n${untranslated}\n${fix}")
endif()
# A translator must know what each %1 stands for: a `//:` note before the text says it.
string(REGEX MATCHALL "<source>[^<]*%[1-9][^<]*</source>[ \n]*<translation"
    unexplained "${committed}")
if(unexplained)
    string(REPLACE ";" "\n" unexplained "${unexplained}")
    message(FATAL_ERROR "Texts with a %1 but no note for the translator; add a `//: %1: ...` "
        "line before each, then run update_translations:\n${unexplained}")
endif()
# A module's texts take its class's context (tr()) or the one its Texts struct declares with
# Q_DECLARE_TR_FUNCTIONS; a context typed as a string could drift from the one that looks it up.
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" typed REGEX "(QCoreApplication::translate|QT_TRANSLATE_NOOP)\\(")
    if(typed)
        message(FATAL_ERROR "${source} types a translation context by hand:\n${typed}\n"
            "Use tr() of its class, or of the file's Texts struct, and QT_TR_NOOP in its scope.")
    endif()
endforeach()
message(STATUS "${name}: every text of the window is translated")
