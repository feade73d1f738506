// Root forms and the numeric edit: Enter rule per series, Esc as Sair, provider flags, key rules.

#include "framework/C_DetailGrid7.h"
#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "framework/NumEdit.h"
#include "platform/data/memtable.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <tuple>
#include <gtest/gtest.h>

using namespace zorda::framework;
using namespace zorda::ui;
namespace data = zorda::data;

namespace {

// Puts a memo, an edit and a grid on a shown form of the given class, over an in-memory table of
// two records and three columns. The creation order matters: the tests expect Enter to go from
// memo to edit and from edit to grid. A control added between them changes which one they must
// find active.
template <class Form>
struct Screen {
  // Members are initialised in this order, and the later ones rely on it: the form takes the
  // address of app, the controls take the form, and source points at table. Reordering them would
  // hand out objects not yet constructed.
  TApplication app{QStringLiteral("Lib")};
  Form* form = create<Form>(&app);
  TMemo* memo = new TMemo(form, form->ClientArea, QStringLiteral("Memo1"));
  TEdit* edit = new TEdit(form, form->ClientArea, QStringLiteral("Edit1"));
  TDBGrid* grid = new TDBGrid(form, form->ClientArea, QStringLiteral("DBGrid1"));
  data::MemTable table;
  data::DataSource source{&table};

  Screen() {
    table.addField(data::FieldType::Integer, QStringLiteral("A"));
    table.addField(data::FieldType::String, QStringLiteral("B"), 10);
    table.addField(data::FieldType::String, QStringLiteral("C"), 10);
    table.createDataSet();
    table.appendRecord({1, QStringLiteral("x"), QStringLiteral("y")});
    table.appendRecord({2, QStringLiteral("z"), QStringLiteral("w")});
    grid->setDataSource(&source);
    form->Show();
    // Qt gives a widget the keyboard focus only while its window is active, so without this the
    // setFocus in enterOn would not take effect.
    QApplication::setActiveWindow(form);
  }
  // Enter on the control, as the form sees it first; true when the control still gets the key.
  bool enterOn(QWidget* w) {
    // The focus has to sit on the control before the key goes in, since the tests then read
    // ActiveControl to see whether it moved.
    w->setFocus();
    // processKey answers true when the form has used the key up, hence the negation. The key is
    // not passed on to the control, so a true result from the memo means it would get its line
    // break, not that one was inserted.
    return !form->processKey(w, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  }
};

}  // namespace

// The form moves the column and still lets the key through: enterOn is true although the index has
// changed. With columns 0 to 2, starting at 1, the first Enter gives 2 and the second wraps to 0
// while the record stays number 2.
TEST(RootForms, EnterInAGridMovesToTheNextColumnAndWrapsOnTheSameRow) {
  Screen<TF_Single_Form> s;
  s.table.last();
  s.grid->setSelectedIndex(1);
  EXPECT_TRUE(s.enterOn(s.grid));
  EXPECT_EQ(s.grid->SelectedIndex(), 2);
  EXPECT_TRUE(s.enterOn(s.grid));
  EXPECT_EQ(s.grid->SelectedIndex(), 0);
  EXPECT_EQ(s.table.recNo(), 2);
}

TEST(RootForms, EnterInAMemoLeavesItInTheFirstSeriesAndTheThird) {
  Screen<TF_Single_Form> first;
  EXPECT_FALSE(first.enterOn(first.memo));
  EXPECT_EQ(first.form->ActiveControl(), first.edit);
  Screen<TCF_Global_Form7> third;
  EXPECT_FALSE(third.enterOn(third.memo));
  EXPECT_EQ(third.form->ActiveControl(), third.edit);
}

// Here the form leaves the key to the memo and the focus stays put. The edit of the same form
// shows that the exception belongs to the memo, not to the whole series.
TEST(RootForms, EnterInAMemoOfTheSecondSeriesIsANewLine) {
  Screen<TF_Single_Form5> second;
  EXPECT_TRUE(second.enterOn(second.memo));
  EXPECT_EQ(second.form->ActiveControl(), second.memo);
  // Elsewhere Enter still moves on.
  EXPECT_FALSE(second.enterOn(second.edit));
  EXPECT_EQ(second.form->ActiveControl(), second.grid);
}

namespace {
// Asks before leaving and calls the inherited handler only on Yes. Esc must therefore reach the
// virtual B_SairClick; a form that closed itself directly would skip the question.
class TF_Saida : public TF_Single_Form {
 public:
  using TF_Single_Form::TF_Single_Form;
  void B_SairClick(TComponent* s) override {
    if (MessageDlg(QStringLiteral("Deseja sair?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes)
      TF_Single_Form::B_SairClick(s);
  }
};
}  // namespace

TEST(RootForms, EscIsSairIncludingADescendantsReplacement) {
  ScriptedMessages script;
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_Saida>(&app);
  EXPECT_EQ(f->B_Sair->Caption(), QStringLiteral("&Sair"));
  EXPECT_EQ(f->B_Sair->Hint(), QStringLiteral("Cerra la pantalla"));
  EXPECT_EQ(f->Sair1->Caption, QStringLiteral("&Salir"));
  f->Show();
  // The answer is queued before the key is sent because the dialog is asked inside processKey.
  // With No, the key still counts as used, yet the form stays visible.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja sair?"), mrNo);
  EXPECT_TRUE(f->processKey(f, Qt::Key_Escape, Qt::NoModifier, QString()));
  EXPECT_TRUE(f->isVisible());
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja sair?"), mrYes);
  f->processKey(f, Qt::Key_Escape, Qt::NoModifier, QString());
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(script.verify(), QString());
}

TEST(RootForms, ModalSingleFormClosedByEscEndsWithCancel) {
  ScriptedMessages script;
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_Single_Form5>(&app);
  EXPECT_EQ(f->Caption(), QStringLiteral("<Inserir um Título>"));
  EXPECT_EQ(f->B_Sair->Hint(), QStringLiteral("Fechar a tela"));
  // ShowModal does not return until the form closes, so Esc has to be sent from this callback,
  // registered beforehand under the form's class name.
  script.expectModal(QStringLiteral("TF_Single_Form5"),
                     [](TForm& form) { form.processKey(&form, Qt::Key_Escape, Qt::NoModifier, QString()); });
  EXPECT_EQ(f->ShowModal(), mrCancel);
  EXPECT_EQ(script.verify(), QString());
}

// Insert runs OnShow a second time with B_Novo as sender, where Show passed the form itself.
// Ctrl+S reaches B_Grava's click and adds no third sender.
TEST(RootForms, DetailGrid7NovoRerunsTheShowHandlerAndMenusPressTheButtons) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TCF_DetailGrid7>(&app);
  QList<TComponent*> senders;
  f->OnShow = [&](TComponent* s) { senders << s; };
  int gravas = 0;
  f->B_Grava->OnClick = [&](TComponent*) { ++gravas; };
  f->Show();
  f->processKey(f, Qt::Key_Insert, Qt::NoModifier, QString());
  f->processKey(f, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
  // An assertion that stops the test, because the next two checks index the list.
  ASSERT_EQ(senders.size(), 2);
  EXPECT_EQ(senders[0], static_cast<TComponent*>(f));
  EXPECT_EQ(senders[1], static_cast<TComponent*>(f->B_Novo));
  EXPECT_EQ(gravas, 1);
}

TEST(RootForms, TheToolBarStripIs37PixelsHighWithItsLineOverTheBarsFoot) {
  // A 5-pixel top strip, the 30-pixel bar and the 3-pixel bottom line in a 37-pixel panel: the line
  // lies on the panel's foot, over the bar's last row, in every series.
  auto strip = [](auto& s) {
    // Lets pending layout and resize events run, so that the positions read below are the settled
    // ones.
    QApplication::processEvents();
    auto* f = s.form;
    return QStringLiteral("%1 | %2+%3 | %4+%5 | %6+%7 | %8")
        .arg(f->Panel_ToolBar->height())
        .arg(f->Panel_TopToolBar->y())
        .arg(f->Panel_TopToolBar->height())
        .arg(f->ToolBar1->y())
        .arg(f->ToolBar1->height())
        .arg(f->Bevel_Panel->y())
        .arg(f->Bevel_Panel->height())
        .arg(f->Bevel_Panel->width() == f->Panel_ToolBar->width() ? QStringLiteral("across") : QStringLiteral("short"))
        .toStdString();
  };
  // The bar covers rows 5 to 34 and the line rows 34 to 36, so they share row 34; stacked without
  // overlap, the parts would need 38 pixels.
  const std::string designed = "37 | 0+5 | 5+30 | 34+3 | across";
  Screen<TF_Single_Form> first;
  EXPECT_EQ(strip(first), designed);
  Screen<TF_Single_Form5> second;
  EXPECT_EQ(strip(second), designed);
  Screen<TCF_Global_Form7> third;
  EXPECT_EQ(strip(third), designed);
  // Wider, the line still runs across.
  third.form->resize(third.form->width() + 120, third.form->height());
  // The width is compared with the panel's present width, so a line that kept its old length would
  // read "short" here.
  EXPECT_EQ(strip(third), designed);
}

TEST(RootForms, SetFlagKeyAndSetFlagField) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TCF_Global_Form7>(&app);
  data::MemTable t;
  for (const char* n : {"EMPRESA", "NUMERO", "NOME"})
    t.addField(data::FieldType::String, QString::fromLatin1(n), 10).setRequired(true);
  // Field names match in any letter case: "empresa" finds EMPRESA. NOME, absent from the list, is
  // expected to carry InUpdate alone.
  f->SetFlagKey(t, {QStringLiteral("empresa"), QStringLiteral("NUMERO")});
  using data::ProviderFlag;
  const data::ProviderFlags key = ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey;
  EXPECT_EQ(t.fieldByName(QStringLiteral("EMPRESA")).providerFlags(), key);
  EXPECT_EQ(t.fieldByName(QStringLiteral("NUMERO")).providerFlags(), key);
  EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).providerFlags(), data::ProviderFlags(ProviderFlag::InUpdate));
  // The given flag replaces the earlier ones instead of joining them, and the field stops being
  // required. Fields not named keep their setting, as EMPRESA shows.
  f->SetFlagField(t, {QStringLiteral("NOME")}, ProviderFlag::Hidden);
  EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).providerFlags(), data::ProviderFlags(ProviderFlag::Hidden));
  EXPECT_FALSE(t.fieldByName(QStringLiteral("NOME")).required());
  EXPECT_TRUE(t.fieldByName(QStringLiteral("EMPRESA")).required());
}

// ---------------------------------------------------------------- TNumEdit

namespace {
struct NumCase {
  const char* text;
  int caret;  // -1: all selected
  int decimals;
  const char* keys;
  const char* expected;
  int beeps;
};
}  // namespace

// A digit typed before a decimal when the places are full overwrites it: "12,34" with the caret at
// 4 takes 5 and becomes "12,35". Either separator key writes a comma: "." after the 1 of "1234"
// splits it into 1 and 234, and two places leave "1,23".
TEST(NumEdit, KeyRules) {
  const NumCase cases[] = {
      {"12,34", 5, 2, "5", "12,34", 1},     // decimals full, caret at the end
      {"12,34", 4, 2, "5", "12,35", 0},     // caret between 3 and 4
      {"12,50", 2, 2, "-", "-12,50", 0},    // sign toggles without being typed
      {"-12,50", 3, 2, "-", "12,50", 0},
      {"0,00", 1, 2, "-", "0,00", 0},       // zero has no sign
      {"12", 2, 0, ".", "12", 1},           // no decimals: no separator
      {"12,34", 1, 2, ",", "12,34", 0},     // a second separator jumps behind the first
      {"1234", 1, 2, ".", "1,23", 0},       // the integer part is cut to the decimals behind the caret
      {"12,00", -1, 2, "7", "7", 0},        // all selected: replaced
      {"12,00", -1, 2, "-", "-", 0},
      {"12", 2, 2, "a", "12", 1},           // letters beep
      {"-5,00", 0, 2, "9", "-5,00", 1},     // nothing before the minus sign
      {"12,3", 4, 2, "4", "12,34", 0},
      {"12,34", 5, 2, "\b", "12,3", 0},     // Backspace always passes
  };
  TApplication app(QStringLiteral("Lib"));
  TApplication::Scope scope(&app);
  ScriptedMessages script;
  for (const NumCase& c : cases) {
    // A new control for each case, so no caret, selection or text carries over from the one
    // before.
    TNumEdit e(&app, nullptr, QStringLiteral("NumEdit1"));
    e.setDecimals(c.decimals);
    e.setText(QString::fromUtf8(c.text));
    if (c.caret < 0)
      e.selectAll();
    else
      e.setCursorPosition(c.caret);
    // The script's beep count runs on through all cases, so each is judged by the difference. The
    // "12" with "." case starts at 1 and ends at 2.
    const int before = script.beeps;
    for (QChar k : QString::fromUtf8(c.keys))
      e.pressKey(k);
    EXPECT_EQ(e.text(), QString::fromUtf8(c.expected)) << c.text << " + " << c.keys;
    EXPECT_EQ(script.beeps - before, c.beeps) << c.text << " + " << c.keys;
  }
}

// Dots are skipped as thousands marks and the first comma starts the decimals; a further comma is
// dropped, so "1,2,3" reads 1.23. Text that is no number, such as the control's own name, reads as
// 0.
TEST(NumEdit, ReadingAndPaintingTheValue) {
  TApplication app(QStringLiteral("Lib"));
  TApplication::Scope scope(&app);
  TNumEdit e(&app, nullptr, QStringLiteral("NumEdit1"));
  const std::pair<const char*, double> reads[] = {
      {"1.234,56", 1234.56}, {"abc", 0}, {"-0", 0}, {"-12,5", -12.5}, {"NumEdit1", 0}, {"1,2,3", 1.23}};
  for (const auto& [text, value] : reads) {
    e.setText(QString::fromUtf8(text));
    EXPECT_DOUBLE_EQ(e.Value(), value) << text;
  }
  e.setValue(1234567.5);
  EXPECT_EQ(e.text(), QStringLiteral("1234567,50"));
  EXPECT_EQ(e.displayText(), QStringLiteral("1.234.567,50"));
  // The separator setting affects only what is painted; text() holds no thousands marks in either
  // state.
  e.setShowSeparator(false);
  EXPECT_EQ(e.displayText(), QStringLiteral("1234567,50"));
  // Changing the places rewrites the text from the value at once: 1234567.5 becomes 1234568.
  e.setDecimals(0);
  EXPECT_EQ(e.text(), QStringLiteral("1234568"));
  // A value of more places than shown is cut on its decimal, halves away from zero.
  const std::tuple<double, int, const char*, const char*> cortes[] = {
      {1.005, 2, "1,01", "1,01"},      {2.675, 2, "2,68", "2,68"},         {-1.005, 2, "-1,01", "-1,01"},
      {1000.105, 2, "1000,11", "1.000,11"}, {0.57, 2, "0,57", "0,57"}, {4.35, 1, "4,4", "4,4"},
      {1.13, 4, "1,1300", "1,1300"},   {0.875, 0, "1", "1"},              {0, 3, "0,000", "0,000"}};
  // Switched off above; without this, 1000.105 would be painted as "1000,11".
  e.setShowSeparator(true);
  for (const auto& [valor, casas, texto, pintado] : cortes) {
    e.setDecimals(casas);
    e.setValue(valor);
    EXPECT_EQ(e.text(), QLatin1String(texto)) << valor;
    EXPECT_EQ(e.displayText(), QLatin1String(pintado)) << valor;
  }
}

// With both limits untouched any value passes, here 11. Once they are 1 and 10, a failed check
// beeps and selects the text, and the upper limit itself is accepted.
TEST(NumEdit, RangeCheckOnExit) {
  TApplication app(QStringLiteral("Lib"));
  TApplication::Scope scope(&app);
  ScriptedMessages script;
  TNumEdit e(&app, nullptr, QStringLiteral("NumEdit1"));
  e.setValue(11);
  EXPECT_TRUE(e.exitCheck());  // no range
  e.MinValue = 1;
  e.MaxValue = 10;
  EXPECT_FALSE(e.exitCheck());
  EXPECT_EQ(script.beeps, 1);
  EXPECT_EQ(e.selectedText(), e.text());
  int outs = 0;
  e.OnOutOfRange = [&](TComponent*) { ++outs; };
  // With a handler assigned, the failed check calls it in place of the beep: outs reaches 1 while
  // the beep count stays at 1.
  EXPECT_FALSE(e.exitCheck());
  EXPECT_EQ(outs, 1);
  EXPECT_EQ(script.beeps, 1);
  e.setValue(10);
  EXPECT_TRUE(e.exitCheck());
}

int main(int argc, char** argv) {
  // Qt needs its application object before any widget exists, and as a local of main it outlives
  // every test.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
