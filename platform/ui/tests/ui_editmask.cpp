// Edit masks in the original's grammar on Qt's masked line edit: the Qt mask each one becomes, and what
// a user typing into a data-aware edit sees, whether Qt takes the text as complete, and what the field
// is given when the edit is left.

#include "platform/data/editmask.h"
#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace zorda::ui;
using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

struct MaskCase {
  const char* mask;
  const char* qt;
};

const MaskCase kMasks[] = {
    {"!99/99/0000;1;_", "00/00/9999;_"},  // optional day and month digits, a required year
    {"00000-000;0;_", "99999-999;_"},
    {"(99) 9999-9999", "(00) 0000-0000;_"},  // no fields: literals saved, '_' as the blank
    {"lll 9a99", "aaa 0n00;_"},              // a vehicle plate
    {">LLL-0A00;0;_", ">AAA-9N99;_"},
    {"<>cC#;0;*", "!xX#;*"},
    {"!90h00;1;_", "09\\h99;_"},                       // a literal letter Qt reads as a hex digit
    {"Bx 000-0;0;_", "\\B\\x 999-9;_"},                // literal letters Qt reads as positions
    {"\\L\\0 \\\\ [0]{9};1;_", "L\\0 \\\\ \\[9\\]\\{0\\};_"},  // escaped and reserved literals
    {"9999999\\.99\\.9999;0;_", "0000000.00.0000;_"},
    {"00_00;1; ", "99 99; "},  // '_' is a literal blank
    {"000-###;0;", "999-###;_"},  // an empty blank field keeps the default blank
    {"", ""},
    {"a\\;0;0;_", ""},  // Qt has no literal ';': such a mask is shown and read without a Qt mask
};

}  // namespace

TEST(EditMasks, BecomeQtInputMasks) {
  for (const MaskCase& c : kMasks)
    EXPECT_EQ(qtInputMask(QString::fromUtf8(c.mask)), QString::fromUtf8(c.qt)) << c.mask;
}

namespace {

class MaskedEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral("CREATE TABLE T_MASCARA (ID NUMBER(5) NOT NULL, VALOR VARCHAR2(20))"));
    conn->execute(QStringLiteral("INSERT INTO T_MASCARA VALUES (1, NULL)"));
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT ID, VALOR FROM T_MASCARA"));
    upd.modifySql().setText(QStringLiteral("UPDATE T_MASCARA SET VALOR = :VALOR WHERE ID = :OLD_ID"));
    q->setUpdateObject(&upd);
    q->open();
    ds.setDataSet(q.get());
    form = create<TForm>(&app);
    outro = new TEdit(form, form, QStringLiteral("Edit1"));
    outro->move(0, 40);
    form->resize(300, 100);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  void TearDown() override { form->Free(); }

  // A data-aware edit on VALOR, tabbed into as a user enters it.
  TDBEdit* tabbedInto() {
    auto* e = new TDBEdit(form, form, QStringLiteral("DBEdit_Valor"));
    e->setDataSource(&ds);
    e->setDataField(QStringLiteral("VALOR"));
    e->show();
    e->setFocus(Qt::TabFocusReason);
    return e;
  }

  TempDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSql upd;
  std::unique_ptr<Query> q;
  DataSource ds;
  TApplication app{QStringLiteral("Lib")};
  TForm* form = nullptr;
  TEdit* outro = nullptr;
  ScriptedMessages script;
};

struct TypingCase {
  const char* mask;
  const char* typed;
  const char* shown;     // the edit's text while typing, blanks shown
  bool complete;         // Qt's view: returnPressed and editingFinished only come for a complete text
  const char* stored;    // the field's text after leaving the edit; nullptr: refused, the field kept
};

const TypingCase kTyping[] = {
    {"!99/99/0000;1;_", "29122026", "29/12/2026", true, "29/12/2026"},
    {"00000-000;0;_", "89800123", "89800-123", true, "89800123"},
    {"00000-000;0;_", "89800", "89800-___", false, nullptr},
    {"(99) 9999-9999;0;_", "493322110", "(49) 3322-110_", true, "493322110"},  // last optional digit empty
    {"!90h00;1;_", "0830", "08h30", true, "08h30"},
    {"Bx 000-0;0;_", "1234", "Bx 123-4", true, "1234"},
    {"lll 9a99", "mmx4e21", "mmx 4e21", true, "mmx 4e21"},
    {">LLL-0A00;0;_", "abc1d23", "ABC-1D23", true, "ABC1D23"},
    {">LLL-0A00;0;_", "ab1", "AB_-1___", false, nullptr},  // a digit goes on to the next digit place
};

}  // namespace

TEST_F(MaskedEdit, TypingShowsTheMaskAndTheFieldGetsWhatTheMaskSaves) {
  const QString invalido = QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações");
  Field& valor = q->fieldByName(QStringLiteral("VALOR"));
  for (const TypingCase& c : kTyping) {
    SCOPED_TRACE(c.mask + std::string(" <- ") + c.typed);
    valor.setEditMask(QString::fromUtf8(c.mask));
    auto* e = tabbedInto();
    ASSERT_TRUE(e->hasFocus());
    QTest::keyClicks(e, QString::fromUtf8(c.typed));
    EXPECT_EQ(e->displayText(), QString::fromUtf8(c.shown));
    EXPECT_EQ(e->hasAcceptableInput(), c.complete);
    EXPECT_EQ(EditMask(valor.editMask()).isComplete(e->displayText()), c.complete);
    if (!c.stored)
      script.expectMessage(TMsgDlgType::mtError, invalido, mrOk);
    outro->setFocus(Qt::TabFocusReason);
    if (c.stored)
      EXPECT_EQ(valor.asString(), QString::fromUtf8(c.stored));
    else
      EXPECT_TRUE(valor.isNull());
    EXPECT_EQ(script.verify(), QString());
    q->cancel();
    e->Free();
  }
}

// The original's '!': an hour left blank in front is not stored as a blank.
TEST_F(MaskedEdit, AnOptionalPositionLeftBlankInFrontIsNotStored) {
  Field& valor = q->fieldByName(QStringLiteral("VALOR"));
  valor.setEditMask(QStringLiteral("!90:00;1;_"));
  auto* e = tabbedInto();
  ASSERT_TRUE(e->hasFocus());
  QTest::keyClick(e, Qt::Key_Home);
  QTest::keyClick(e, Qt::Key_Right);
  QTest::keyClicks(e, QStringLiteral("830"));
  EXPECT_EQ(e->displayText(), QStringLiteral("_8:30"));
  outro->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(valor.asString(), QStringLiteral("8:30"));
  e->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(e->displayText(), QStringLiteral("_8:30"));  // shown again as it was typed
  outro->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(valor.asString(), QStringLiteral("8:30"));
  EXPECT_EQ(script.verify(), QString());
  q->cancel();
  e->Free();
}

// Tabbed into, a filled edit has its whole text selected, masked or not: what is typed replaces it.
TEST_F(MaskedEdit, TabbedIntoAFilledEditTypingReplacesItsText) {
  const struct {
    const char* mask;
    const char* typed;
    const char* stored;  // nullptr: refused, the field keeps its value
  } casos[] = {
      {"00000-000;0;_", "88010400", "88010400"},
      {"!90:00;1;_", "1745", "17:45"},
      {"!90:00;1;_", "9", nullptr},  // the old time is gone: an incomplete one is refused
      {"", "novo", "novo"},
  };
  Field& valor = q->fieldByName(QStringLiteral("VALOR"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mask);
    valor.setEditMask(QString::fromUtf8(c.mask));
    q->edit();
    valor.setText(c.mask[0] == '!' ? QStringLiteral("08:30") : QStringLiteral("89800123"));
    q->post();
    auto* e = tabbedInto();
    ASSERT_TRUE(e->hasFocus());
    EXPECT_EQ(e->selectedText(), e->text());
    QTest::keyClicks(e, QString::fromUtf8(c.typed));
    if (!c.stored)
      script.expectMessage(TMsgDlgType::mtError,
                           QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"), mrOk);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(valor.asString(), c.stored ? QString::fromUtf8(c.stored) : QStringLiteral("08:30"));
    EXPECT_EQ(script.verify(), QString());
    q->cancel();
    e->Free();
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
