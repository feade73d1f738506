#include "screenreading.h"

#include "framework/NumEdit.h"
#include "platform/data/field.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTextDocument>
#include <algorithm>

namespace zorda::launcher {

namespace {

using zorda::data::Field;
using zorda::data::FieldType;

bool numeric(FieldType t) {
  return t == FieldType::Float || t == FieldType::Currency || t == FieldType::Bcd || t == FieldType::Integer ||
         t == FieldType::Smallint;
}

// An amount of money, by its type or by the name the system gives such columns.
bool moneyField(const Field& f) {
  if (!numeric(f.dataType()))
    return false;
  if (f.dataType() == FieldType::Currency)
    return true;
  if (const auto* fl = dynamic_cast<const zorda::data::FloatField*>(&f); fl && fl->currency())
    return true;
  const QString n = f.fieldName().toUpper();
  return n.startsWith(QLatin1String("VALOR")) || n.startsWith(QLatin1String("VLR")) || n.startsWith(QLatin1String("VL_"));
}

// A code or a count (a key, a sequence, a document number): a whole number, never in a money mask.
bool codeField(const Field& f) {
  if (!numeric(f.dataType()))
    return false;
  const QString n = f.fieldName().toUpper();
  for (const char* prefix : {"CODIGO_", "SEQUENCIAL_", "ID_", "NUMERO_"})
    if (n.startsWith(QLatin1String(prefix)))
      return true;
  return false;
}

// A money text: thousands groups and its decimals (two; unit prices and rates more), a currency
// symbol before it allowed.
bool moneyText(const QString& text) {
  static const QRegularExpression money(QStringLiteral(R"(^-?(\S{1,4} )?-?\d{1,3}(\.\d{3})*,\d{2,10}$)"));
  return money.match(text.trimmed()).hasMatch();
}

QString nameOf(const QWidget& w) { return w.objectName().isEmpty() ? QStringLiteral("(sem nome)") : w.objectName(); }

QString oneLine(QString text) { return text.replace(u'\n', u' ').replace(u'\t', u' '); }

void describeGrid(zorda::ui::TCustomDBGrid& grid, QTextStream& out) {
  const QFontMetrics fm(grid.font());
  const int margin = (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) * 2;
  const int rows = std::min(grid.rowCount(), 200);
  for (int col = 0; col < grid.columnCount(); ++col) {
    if (grid.isColumnHidden(col))
      continue;
    const QString title = grid.model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    int needed = grid.horizontalHeader()->sectionSizeHint(col);
    Field* f = grid.columnField(col);
    const zorda::ui::TColumn* c = grid.column(col);
    QString widest;
    const bool measured = f && !(c && c->CheckBox) &&
                          (numeric(f->dataType()) || f->dataType() == FieldType::Date || f->dataType() == FieldType::DateTime);
    for (int r = 0; r < rows && f; ++r) {
      const QString text = grid.rowText(r, col);
      if (measured && fm.horizontalAdvance(text) + margin > needed) {
        needed = fm.horizontalAdvance(text) + margin;
        widest = text;
      }
      if (moneyField(*f) && !text.isEmpty() && !moneyText(text))
        out << "zorda-screen: unmasked: " << nameOf(grid) << '/' << title << '\t' << f->fieldName() << '\t' << text << "\n";
      if (codeField(*f) && text.contains(u','))
        out << "zorda-screen: code as money: " << nameOf(grid) << '/' << title << '\t' << f->fieldName() << '\t' << text << "\n";
    }
    const QString first = rows > 0 ? grid.rowText(0, col) : QString();
    out << "zorda-screen: column: " << nameOf(grid) << '\t' << oneLine(title) << '\t' << grid.columnWidth(col) << '\t'
        << needed << '\t' << oneLine(first) << "\n";
    if (grid.columnWidth(col) < needed)
      out << "zorda-screen: cut: " << nameOf(grid) << '\t' << oneLine(title) << '\t' << grid.columnWidth(col) << '\t'
          << needed << '\t' << oneLine(widest) << "\n";
  }
}

template <class Control>
void describeField(Control& w, const QString& shown, QTextStream& out) {
  out << "zorda-screen: text: " << nameOf(w) << '\t' << oneLine(shown) << "\n";
  // The edit being typed into shows the plain number the user types.
  if (Field* f = w.Field(); f && moneyField(*f) && !w.hasFocus() && !shown.isEmpty() && !moneyText(shown))
    out << "zorda-screen: unmasked: " << nameOf(w) << '\t' << f->fieldName() << '\t' << shown << "\n";
  if (Field* f = w.Field(); f && codeField(*f) && shown.contains(u','))
    out << "zorda-screen: code as money: " << nameOf(w) << '\t' << f->fieldName() << '\t' << shown << "\n";
}

}  // namespace

void describeScreen(QWidget& window, QTextStream& out) {
  // The window as it opened, then every tab a user can click, each shown once (a page fills its grids
  // when it is shown); what the pages hold is written after.
  const QRect frame = window.frameGeometry();
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  out << "zorda-screen: window: " << frame.width() << 'x' << frame.height() << '+' << frame.x() << '+' << frame.y()
      << " screen " << area.width() << 'x' << area.height() << "\n";
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabEnabled(i) && tabs->isTabVisible(i) && i != shown) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
      }
  }
  // The window's own scroll area (where its controls do not fit the screen): the bars it shows.
  for (QScrollArea* area : window.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
    out << "zorda-screen: scrolls: " << (area->horizontalScrollBar()->isVisible() ? "horizontal " : "")
        << (area->verticalScrollBar()->isVisible() ? "vertical" : "") << "\n";
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (auto* grid = dynamic_cast<zorda::ui::TCustomDBGrid*>(w)) {
      describeGrid(*grid, out);
    } else if (auto* edit = dynamic_cast<zorda::ui::TDBEdit*>(w)) {
      describeField(*edit, edit->text(), out);
    } else if (auto* data = dynamic_cast<zorda::ui::TDBText*>(w)) {
      describeField(*data, data->text(), out);
    } else if (auto* num = dynamic_cast<zorda::framework::TNumEdit*>(w)) {
      out << "zorda-screen: text: " << nameOf(*num) << '\t' << (num->hasFocus() ? num->text() : num->displayText()) << "\n";
    } else if (auto* label = dynamic_cast<zorda::ui::TLabel*>(w)) {
      out << "zorda-screen: text: " << nameOf(*label) << '\t' << oneLine(label->shownText()) << "\n";
    } else if (auto* plain = qobject_cast<QLabel*>(w)) {
      // Qt shows a label's "&" as it is unless the label has a buddy.
      const bool rich = plain->textFormat() == Qt::RichText ||
                        (plain->textFormat() == Qt::AutoText && Qt::mightBeRichText(plain->text()));
      if (!plain->buddy() && !rich && plain->text().contains(u'&'))
        out << "zorda-screen: ampersand: " << nameOf(*plain) << '\t' << oneLine(plain->text()) << "\n";
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // Qt's own arrows (a tab bar's scroll buttons) and a table's corner button draw what they are.
      const auto* tool = qobject_cast<QToolButton*>(button);
      // A tool bar's separator or divider is a gap, not a button.
      const auto* bar = dynamic_cast<const zorda::ui::TToolButton*>(button);
      if (bar && bar->style() != zorda::ui::TToolButton::Style::tbsButton)
        continue;
      if (button->isVisibleTo(&window) && button->text().trimmed().isEmpty() && button->icon().isNull() &&
          !qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button) &&
          !(tool && tool->arrowType() != Qt::NoArrow) && !qobject_cast<QTableView*>(button->parentWidget()))
        out << "zorda-screen: blank: " << nameOf(*button) << ' ' << button->metaObject()->className() << "\n";
    }
  }
  out.flush();
}

}  // namespace zorda::launcher
