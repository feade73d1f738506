#include "screenreading.h"

#include "framework/NumEdit.h"
#include "platform/data/field.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTabBar>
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
#include <memory>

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

// How Qt draws the "&" of a caption: read as an accelerator (buttons, check boxes, radio buttons,
// tabs, group titles, menus, labels with a buddy: "&x" shows x, "&&" one "&") or as it is (grid
// titles, window titles, plain labels, a list's entries).
enum class Ampersand { Accelerator, AsItIs };

// A caption the user reads wrong by its "&": read as an accelerator, a lone "&" before a space or at
// the end vanishes (one "&" was meant, "&&"); drawn as it is, an accelerator mark ("&x") or a doubled
// "&&" shows where the user expects a letter or one "&".
bool wrongAmpersand(const QString& caption, Ampersand drawn) {
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'&')
      continue;
    const QChar next = i + 1 < caption.size() ? caption[i + 1] : QChar();
    if (drawn == Ampersand::Accelerator) {
      if (next == u'&') {
        ++i;
        continue;
      }
      if (next.isNull() || next.isSpace())
        return true;
      ++i;
    } else if (next == u'&' || next.isLetterOrNumber()) {
      return true;
    }
  }
  return false;
}

QString shown(const QString& caption, Ampersand drawn) {
  return drawn == Ampersand::Accelerator ? zorda::ui::withoutAccelerators(caption) : caption;
}

// One caption: what it shows, and a fault where its "&" reads wrong.
void describeCaption(const QString& where, const QString& caption, Ampersand drawn, QTextStream& out) {
  if (caption.trimmed().isEmpty())
    return;
  out << "zorda-screen: shows: " << where << '\t' << oneLine(shown(caption, drawn)) << "\n";
  if (wrongAmpersand(caption, drawn))
    out << "zorda-screen: ampersand: " << where << '\t' << oneLine(caption) << "\n";
}

void describeMenu(const QMenu& menu, const QString& where, QTextStream& out) {
  for (QAction* a : menu.actions()) {
    if (a->isSeparator())
      continue;
    describeCaption(where + u'/' + (a->objectName().isEmpty() ? zorda::ui::withoutAccelerators(a->text()) : a->objectName()), a->text(),
                    Ampersand::Accelerator, out);
    if (a->menu())
      describeMenu(*a->menu(), where, out);
  }
}

bool placedBy(const QLayout& layout, const QWidget* w) {
  for (int i = 0; i < layout.count(); ++i)
    if (QLayoutItem* item = layout.itemAt(i); item->widget() == w || (item->layout() && placedBy(*item->layout(), w)))
      return true;
  return false;
}

// A control the layout gave less height than it cannot do without (its least height, or the one set
// for it): its text is cut and a click may miss it.
void describeSqueezed(QWidget& window, QSet<const QWidget*>& seen, QTextStream& out) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QAbstractSpinBox*>(w);
    if (!control || seen.contains(w) || !w->isVisibleTo(&window) || w->window() != &window)
      continue;
    // Qt's own parts of a control (a spin box's edit, a tab bar's arrows) follow their control.
    if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()) ||
        qobject_cast<QTabBar*>(w->parentWidget()) || qobject_cast<QAbstractItemView*>(w->parentWidget()) ||
        (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget())))
      continue;
    // A control placed by hand has the size its screen gave it.
    if (!w->parentWidget() || !w->parentWidget()->layout() || !placedBy(*w->parentWidget()->layout(), w))
      continue;
    const int least = w->minimumHeight() > 0 ? w->minimumHeight() : std::min(w->minimumSizeHint().height(), w->maximumHeight());
    if (w->height() < least) {
      seen.insert(w);
      out << "zorda-screen: squeezed: " << nameOf(*w) << '\t' << w->height() << '\t' << least << "\n";
    }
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
  QSet<const QWidget*> squeezed;
  describeSqueezed(window, squeezed, out);
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabEnabled(i) && tabs->isTabVisible(i) && i != current) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        describeSqueezed(window, squeezed, out);
      }
  }
  // Every caption the user reads: the window's title, buttons and boxes, tabs, group titles, labels,
  // grid titles, the entries of the screen's own lists, and its menus.
  describeCaption(QStringLiteral("(janela)"), window.windowTitle(), Ampersand::AsItIs, out);
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      const auto* tool = qobject_cast<QToolButton*>(button);
      if (!(tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
        describeCaption(nameOf(*button), button->text(), Ampersand::Accelerator, out);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      describeCaption(nameOf(*group), group->title(), Ampersand::Accelerator, out);
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i))
          describeCaption(nameOf(bar->parentWidget() ? *bar->parentWidget() : *bar) + u'/' + QString::number(i), bar->tabText(i),
                          Ampersand::Accelerator, out);
    } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
      if (header->isHidden() || !header->model())
        continue;
      QWidget* view = header->parentWidget();
      for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i))
          describeCaption(nameOf(view ? *view : *header) + QStringLiteral("/título ") + QString::number(i),
                          header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString(), Ampersand::AsItIs, out);
    } else if (auto* plain = qobject_cast<QLabel*>(w); plain && !dynamic_cast<zorda::ui::TDBText*>(w)) {
      // A data field's text is the row's, not a caption. Qt shows a label's "&" as it is unless the
      // label has a buddy; the kit's label reads it as its accelerator (ShowAccelChar).
      const bool rich = plain->textFormat() == Qt::RichText ||
                        (plain->textFormat() == Qt::AutoText && Qt::mightBeRichText(plain->text()));
      const auto* label = dynamic_cast<zorda::ui::TLabel*>(w);
      if (rich) {
        // A rich label shows its document's text: its "&" is as it is ("&amp;" one "&").
        QTextDocument document;
        document.setHtml(plain->text());
        describeCaption(nameOf(*plain), document.toPlainText(), Ampersand::AsItIs, out);
      } else {
        describeCaption(nameOf(*plain), plain->text(),
                        plain->buddy() || (label && label->ShowAccelChar()) ? Ampersand::Accelerator : Ampersand::AsItIs, out);
      }
    } else if (auto* list = dynamic_cast<zorda::ui::TComboBox*>(w)) {
      // The screen's own entries (a data-bound list shows the rows it reads).
      for (int i = 0; i < list->count(); ++i)
        describeCaption(nameOf(*list) + u'/' + QString::number(i), list->itemText(i), Ampersand::AsItIs, out);
    }
  }
  if (auto* form = dynamic_cast<zorda::ui::TForm*>(&window))
    for (const zorda::ui::TComponent* c : form->Components())
      if (const auto* popup = dynamic_cast<const zorda::ui::TPopupMenu*>(c)) {
        const std::unique_ptr<QMenu> menu(popup->buildMenu());
        describeMenu(*menu, popup->Name(), out);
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
    } else if (auto* date = qobject_cast<QDateTimeEdit*>(w)) {
      out << "zorda-screen: text: " << nameOf(*date) << '\t' << date->text() << "\n";
    } else if (auto* num = dynamic_cast<zorda::framework::TNumEdit*>(w)) {
      out << "zorda-screen: text: " << nameOf(*num) << '\t' << (num->hasFocus() ? num->text() : num->displayText()) << "\n";
    } else if (auto* label = dynamic_cast<zorda::ui::TLabel*>(w)) {
      out << "zorda-screen: text: " << nameOf(*label) << '\t' << oneLine(label->shownText()) << "\n";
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
