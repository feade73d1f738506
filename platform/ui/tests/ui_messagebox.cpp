// The Qt message service's boxes as the window manager receives them, and a key that acts once
// however its message box moves the focus.
#include "platform/ui/controls.h"
#include "platform/ui/menus.h"
#include "platform/ui/scripted.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using namespace zorda::ui;

namespace {

// What the user saw of the box the service showed: read while it is up, then its first button pressed.
struct Visto {
  bool mostrado = false;
  Qt::WindowFlags flags;
  QString titulo;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  bool iconeJanela = false;
  QWidget* dono = nullptr;
  Qt::WindowModality modalidade = Qt::NonModal;
  QStringList botoes;
};

Visto olhaCaixa(const std::function<void()>& mostra) {
  Visto v;
  QTimer::singleShot(0, [&v] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    v.mostrado = true;
    v.flags = box->windowFlags();
    v.titulo = box->windowTitle();
    v.icone = box->icon();
    v.iconeJanela = !box->windowIcon().isNull();
    v.dono = box->parentWidget();
    v.modalidade = box->windowModality();
    for (QAbstractButton* b : box->buttons())
      v.botoes << b->text();
    box->buttons().first()->click();
  });
  mostra();
  return v;
}

class TF_Tela : public TForm {
 public:
  explicit TF_Tela(TComponent* owner) : TForm(owner, QStringLiteral("F_Tela")) {
    setCaption(QStringLiteral("Tela"));
    Panel1 = new TPanel(this, this, QStringLiteral("Panel1"));
    Panel2 = new TPanel(this, Panel1, QStringLiteral("Panel2"));
    Panel3 = new TPanel(this, Panel2, QStringLiteral("Panel3"));
    Edit1 = new TEdit(this, Panel3, QStringLiteral("Edit1"));
    PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Faturar1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Faturar1"), QStringLiteral("&Faturar"),
                             ShortCut(int('F'), Qt::ControlModifier));
    PopupMenu = PopupMenu1;
    resize(400, 300);
  }
  const char* className() const override { return "TF_Tela"; }
  TPanel* Panel1;
  TPanel* Panel2;
  TPanel* Panel3;
  TEdit* Edit1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Faturar1;
};

// The scripted service, but each box takes the focus from the window while it is up and the window
// gets it back only later, as a window manager does.
class CaixaTomaFoco : public ScriptedMessages {
 public:
  int message(const MessageRequest& request) override {
    if (QWidget* f = QApplication::focusWidget())
      f->clearFocus();
    return ScriptedMessages::message(request);
  }
};

}  // namespace

TEST(UiMessageBox, EveryMessageIsAFramedDialogOfTheWindowWithItsTitleAndIcon) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_Tela>(&app);
  f->Show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const struct {
    const char* nome;
    std::function<void()> mostra;
    QString titulo;
    QMessageBox::Icon icone;
    QStringList botoes;
  } casos[] = {
      {"ShowMessage", [] { ShowMessage(QStringLiteral("Exportação concluída.")); }, QApplication::applicationDisplayName(),
       QMessageBox::Information, {QStringLiteral("OK")}},
      {"MessageBox Mensagem", [] { MessageBox(QStringLiteral("Regra de ICMS não encontrada."), QStringLiteral("Mensagem"), MB_OK); },
       QStringLiteral("Mensagem"), QMessageBox::Information, {QStringLiteral("OK")}},
      {"MessageBox sem título",
       [] { MessageBox(QStringLiteral("Confirma?"), QString(), MB_YESNO | MB_ICONQUESTION); },
       QApplication::applicationDisplayName(), QMessageBox::Question, {QStringLiteral("&Sim"), QStringLiteral("&Não")}},
      {"MessageDlg aviso", [] { MessageDlg(QStringLiteral("Atenção"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK); },
       QStringLiteral("Aviso"), QMessageBox::Warning, {QStringLiteral("OK")}},
      {"MessageDlg erro", [] { MessageDlg(QStringLiteral("Falhou"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK); },
       QStringLiteral("Erro"), QMessageBox::Critical, {QStringLiteral("OK")}},
  };
  ASSERT_FALSE(QApplication::applicationDisplayName().isEmpty());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const Visto v = olhaCaixa(c.mostra);
    ASSERT_TRUE(v.mostrado);
    EXPECT_EQ(v.flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(v.flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(v.flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(v.flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(v.flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(v.flags.testFlag(Qt::X11BypassWindowManagerHint));
    EXPECT_EQ(v.titulo, c.titulo);
    EXPECT_EQ(v.icone, c.icone);
    EXPECT_TRUE(v.iconeJanela);
    EXPECT_EQ(v.dono, f);
    EXPECT_EQ(v.modalidade, Qt::ApplicationModal);
    EXPECT_EQ(v.botoes, c.botoes);
  }
  f->Free();
}

// Ctrl+F typed in an edit three panels deep: the menu item's handler warns and aborts. The user sees
// the warning once, also when the box took the focus away and the key went on to the edit's parents.
TEST(UiMessageBox, AShortcutWhoseHandlerWarnsAndAbortsActsOnce) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_Tela>(&app);
  int cliques = 0;
  f->Faturar1->OnClick = [&](TComponent*) {
    ++cliques;
    MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    Abort();
  };
  f->Show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  for (bool tomaFoco : {false, true}) {
    SCOPED_TRACE(tomaFoco ? "a caixa toma o foco" : "o foco fica");
    cliques = 0;
    f->Edit1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f->Edit1);
    std::unique_ptr<ScriptedMessages> script(tomaFoco ? new CaixaTomaFoco : new ScriptedMessages);
    script->expectMessage(TMsgDlgType::mtWarning,
                          QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));
    QTest::keyClick(f->Edit1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(script->verify(), QString());
    EXPECT_EQ(script->messages.size(), 1);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(f->Edit1->Text(), QString()) << "the edit did not take the key as well";
  }
  // The next press is a new key: it acts again.
  {
    f->Edit1->setFocus();
    CaixaTomaFoco script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));
    QTest::keyClick(f->Edit1, Qt::Key_F, Qt::ControlModifier);
    f->Edit1->setFocus();
    QTest::keyClick(f->Edit1, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(script.messages.size(), 2);
  }
  f->Free();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
