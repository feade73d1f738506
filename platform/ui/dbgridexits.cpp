/*
 * Hooks one helper object onto a grid and turns Qt's focus, key and current-cell signals into the
 * grid's exit events. Leaving is noticed by two routes, the grid's own FocusOut and the
 * application's focus change for an open in-place editor, and both end in left(). Column changes
 * come from the selection model, and keys are passed on only from the line of the row being added.
 * Handlers run through dispatchEvent with the grid as sender.
 */
#include "platform/ui/dbgridexits.h"

#include "platform/ui/keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace zorda::ui {

namespace {

class GridExits : public QObject {
 public:
  GridExits(TCustomDBGrid* grid, TGridExitEvents events) : QObject(grid), events_(std::move(events)), grid_(grid) {
    setObjectName(QStringLiteral("zorda_gridexits"));
    grid->installEventFilter(this);
    // Bound to the selection model the grid has at this moment, so the grid needs its model before
    // the helper is made.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) { columnMoved(current, previous); });
    // The in-place editor left for another control leaves the grid too.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
      // The grid itself as old is left to eventFilter; otherwise one departure would run OnExit
      // twice.
      if (old && old != grid_ && grid_->isAncestorOf(old) && now && now != grid_ && !grid_->isAncestorOf(now) &&
          now->window() == grid_->window())
        left();
    });
  }
  TGridExitEvents events_;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != grid_)
      return false;
    if (e->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // Switching windows or opening a popup menu is not an exit.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
      // Qt has already moved the focus when FocusOut arrives, so this is the new holder; an
      // in-place editor of the grid does not count as leaving.
      QWidget* now = QApplication::focusWidget();
      if (now && (now == grid_ || grid_->isAncestorOf(now) || now->window() != grid_->window()))
        return false;
      left();
    } else if (e->type() == QEvent::KeyPress && events_.OnPendingRowKeyDown) {
      const QModelIndex i = grid_->currentIndex();
      if (!grid_->pendingRowShown() || !i.isValid() || i.row() != grid_->pendingLine())
        return false;
      int key = virtualKey(static_cast<QKeyEvent*>(e)->key());
      if (key == 0)
        return false;
      dispatchEvent(grid_, [&] { events_.OnPendingRowKeyDown(grid_, i.column(), key); });
      // A handler that sets the key to 0 swallows it: true keeps it from the grid.
      return key == 0;
    }
    return false;
  }

 private:
  void columnMoved(const QModelIndex& current, const QModelIndex& previous) {
    // Moving from row 2 to row 5 within column 3 runs nothing. The flag stops a handler that
    // itself moves the current cell from re-entering.
    if (!events_.OnColExit || inColExit_ || !current.isValid() || !previous.isValid() || current.column() == previous.column())
      return;
    inColExit_ = true;
    // The grid's current cell is already the new one, so the column left is passed along.
    dispatchEvent(grid_, [&] { events_.OnColExit(grid_, previous.column()); });
    inColExit_ = false;
  }
  void left() {
    if (events_.OnExit)
      dispatchEvent(grid_, [this] { events_.OnExit(grid_); });
  }
  TCustomDBGrid* grid_;
  bool inColExit_ = false;
};

}  // namespace

void setGridExitEvents(TCustomDBGrid* grid, TGridExitEvents events) {
  // Found by the object name the constructor sets; a second helper would run each event twice.
  if (auto* old = grid->findChild<QObject*>(QStringLiteral("zorda_gridexits"), Qt::FindDirectChildrenOnly)) {
    // Replaces the whole set: an event left empty in the new one no longer runs.
    static_cast<GridExits*>(old)->events_ = std::move(events);
    return;
  }
  new GridExits(grid, std::move(events));
}

}  // namespace zorda::ui
