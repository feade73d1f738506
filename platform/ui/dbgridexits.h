#pragma once
// Leaving a column and leaving a grid, the plain data grid's OnColExit and OnExit, given to a grid
// by the screen that needs them (the grid's own events stay as they are for every other screen).
//
// - OnColExit: the current column moving to another one (the keys, a click, typing into another
//   column's cell, SelectedIndex) runs it with the column being left; SelectedIndex already names the
//   new one. A handler refusing the exit puts SelectedIndex back (the event does not run again while
//   it runs), and a cell being typed into then takes no text.
// - OnExit: the focus going from the grid, or from its in-place editor, to another control of its
//   window, or to none (the active control set to none). Another window or a popup coming to the
//   front leaves the grid entered.
// - OnPendingRowKeyDown: a key pressed while the row being added is the current line (the grid's
//   OnCellKeyDown sees data rows only), with the current column; clearing the key (0) swallows it.

#include "platform/ui/dbgrid.h"
#include "platform/ui/zorda_ui_export.h"

#include <functional>

namespace zorda::ui {

struct ZORDA_UI_EXPORT TGridExitEvents {
  std::function<void(TComponent* Sender, int Column)> OnColExit;
  TNotifyEvent OnExit;
  std::function<void(TComponent* Sender, int Column, int& Key)> OnPendingRowKeyDown;
};

// Binds the events to the grid for its lifetime (a second call replaces them).
ZORDA_UI_EXPORT void setGridExitEvents(TCustomDBGrid* grid, TGridExitEvents events);

}  // namespace zorda::ui
