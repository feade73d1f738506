#pragma once
// The text a field shows for any row of its dataset, without moving the cursor: grids draw every
// visible row and lookup lists every choice, and moving the cursor would fire the dataset's scroll
// events for each one. The rules are the field classes' own display texts (display format, currency,
// edit mask, short date), applied to the row's value; a column may give its own display format.

#include "platform/data/dataset.h"
#include "platform/ui/zorda_ui_export.h"

namespace zorda::ui {

// The display text of value as f would show it; format, when not empty, replaces f's display format.
ZORDA_UI_EXPORT QString fieldDisplayText(const zorda::data::Field& f, const QVariant& value, const QString& format = QString());
// The display text of f in the dataset's visible row (0-based).
ZORDA_UI_EXPORT QString fieldDisplayTextAt(zorda::data::DataSet& ds, int row, const zorda::data::Field& f,
                           const QString& format = QString());

}  // namespace zorda::ui
