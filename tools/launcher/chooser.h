#pragma once
// How the host's "Telas" menu reaches a screen that opens on a row: an editor that has a list opens
// its list (the user picks the row there and opens it from the list); an editor without a list asks
// for its row in a lookup over the rows its keys name, or, for keys no lookup knows, in an input box
// holding the demo row's value.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QTableWidget;
class QPushButton;

namespace zorda::data {
class Connection;
}

namespace zorda::launcher {

// The list screen through which the user reaches the editor `screen`; empty when it has none.
QString listOf(const QString& screen);
// A list that takes a row only to stand on it (the billing list on a load, the inbound list on an
// invoice): opened as a list, the user picks the row in it.
bool isList(const QString& screen);

// The lookup over the rows that keys (the screen's key names, in order) select: its statement (its
// first columns are the keys, in order, the others describe the row; the parameter :EMPRESA, when
// present, is the company the host set) and its column titles. Empty when no lookup knows the keys.
struct Lookup {
  QString sql;
  QStringList titles;
  // The columns that hold money, shown in its mask ("1.850,00").
  QList<int> money = {};
};
Lookup lookupOf(const QStringList& keyNames);

// The rows of a lookup on the connection, each as its column texts.
QList<QStringList> lookupRows(zorda::data::Connection& connection, const Lookup& lookup, const QString& company);

// The lookup's dialog: the rows in a table, the demo row selected; "&OK" (or a double click) takes the
// selected row's keys.
class RowDialog : public QDialog {
 public:
  RowDialog(const QString& title, const Lookup& lookup, const QList<QStringList>& rows, int keyCount, const QStringList& demoKeys,
            QWidget* parent = nullptr);
  // The selected row's keys; empty when no row is selected.
  QStringList keys() const;
  QTableWidget* table() const { return table_; }
  QPushButton* okButton() const { return ok_; }

 private:
  QTableWidget* table_;
  QPushButton* ok_;
  QList<QStringList> rows_;
  int keyCount_;
};

// Asks the user for the row the screen opens on: the lookup's rows in a dialog titled after the screen
// (the demo row selected), or an input box per key holding its demo value. The keys chosen, or
// nullopt when the user cancels.
std::optional<QStringList> chooseRow(zorda::data::Connection& connection, const QString& title, const QStringList& keyNames,
                                     const QStringList& demoKeys, const QString& company, QWidget* parent = nullptr);

}  // namespace zorda::launcher
