// The main window's keys, on the side that has the focus: the result side when the focus is in
// its panel (or the find bar works on its editor), the source side otherwise.
//   Ctrl+O          opens, as that side's "Открыть..." button;
//   Ctrl+S          saves that side to the file it came from or was last saved to, asking for a
//                   name only when it has none; Ctrl+Shift+S always asks;
//   F9              converts, as "Преобразовать";
//   Ctrl+F          opens the find bar; F3 and Shift+F3 find the next and previous place;
//   F8, Shift+F8    go to the next and previous changed line (the change marks);
//   Ctrl+G          goes to a line;
//   F6, Shift+F6    step to the next and previous important entry of the report.
// Every key is a Ctrl chord or a function key, so none takes an Alt chord from a caption's
// mnemonic; a key whose button is disabled (during a run) does nothing.
#pragma once

#include <functional>

class QTabWidget;
class QWidget;

namespace scrivane {

class TConversionTab;

// Saves one side: the result side or the source side, with or without asking for a name.
using SaveSide = std::function<void(bool resultSide, bool askName)>;

// The keys belong to `window`; finding or going to a line shows `tab` among `pages` first.
void InstallWindowKeys(QWidget& window, QTabWidget& pages, TConversionTab& tab,
                       const SaveSide& save);
// F6 and Shift+F6 call `step` with `forward` true and false, whatever has the focus.
void InstallReportKeys(QWidget& window, const std::function<void(bool forward)>& step);

} // namespace scrivane
