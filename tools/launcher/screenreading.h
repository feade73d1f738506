#pragma once
// What a user reads on an opened screen and its tabs, written as lines for the launcher's walk
// (zorda-screen --screenshot FILE --inspect): the window against the screen, each grid column's title and width against what its
// title and texts need, the texts of labels and data fields, and what a user would find wrong:
//
//   zorda-screen: window: WIDTHxHEIGHT+X+Y screen WIDTHxHEIGHT
//   zorda-screen: scrolls: [horizontal] [vertical]          (the window's controls in a scroll area)
//   zorda-screen: column: GRID<TAB>TITLE<TAB>WIDTH<TAB>NEEDED<TAB>TEXT OF THE FIRST ROW
//   zorda-screen: text: WIDGET<TAB>TEXT SHOWN            (labels, data fields, numeric and date edits)
//   zorda-screen: cut: GRID<TAB>TITLE<TAB>WIDTH<TAB>NEEDED<TAB>TEXT
//   zorda-screen: unmasked: WIDGET<TAB>FIELD<TAB>TEXT      (an amount not in a money mask)
//   zorda-screen: shows: WIDGET<TAB>TEXT                   (a caption as it shows: the window's title, buttons,
//                                                           boxes, tabs, group and grid titles, labels, lists, menus)
//   zorda-screen: ampersand: WIDGET<TAB>CAPTION            (a caption whose "&" reads wrong: an accelerator mark
//                                                           or "&&" drawn as it is, a lone "&" that vanishes)
//   zorda-screen: squeezed: WIDGET<TAB>HEIGHT<TAB>LEAST    (a control given less height than it cannot do without)
//   zorda-screen: blank: BUTTON                            (a button with neither text nor icon)

#include <QTextStream>

class QWidget;

namespace zorda::launcher {

void describeScreen(QWidget& window, QTextStream& out);

}  // namespace zorda::launcher
