// The order editor on a 1280 x 800 screen, opened as billing's "Editar Pedido" opens it on the demo's
// order 30001: the window fits the screen and scrolls, and the header row (representative, client,
// category, price table, species, payment condition, delivery date) keeps the height its fields need,
// each field whole where a click reaches it.
#include "framework/tests/librarytest.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"
#include "platform/ui/tests/offscreendisplay.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>

using namespace zorda::sales::orders;
using namespace zorda::ui;

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

class OrdersTela : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

}  // namespace

TEST_F(OrdersTela, TheHeaderRowKeepsTheHeightItsFieldsNeedOnA1280x800Screen) {
  const ScreenEntry* tela = ScreenRegistry::instance().find(QStringLiteral("TF_DigitacaoPedidoDetalhe"));
  ASSERT_NE(tela, nullptr);
  ScriptedMessages msgs;
  QStringList cortados, escondidos;
  QRect janela;
  bool rola = false;
  QString cliente;
  msgs.expectModal(QStringLiteral("F_DigitacaoPedidoDetalhe"), [&](TForm& f) {
    auto& e = dynamic_cast<TF_DigitacaoPedidoDetalhe&>(f);
    QApplication::processEvents();
    janela = e.frameGeometry();
    rola = e.findChild<QScrollArea*>() != nullptr;
    cliente = e.DBEdit4->text();
    for (QWidget* w : std::initializer_list<QWidget*>{e.DBEdit1, e.b_representante, e.DBEdit4, e.B_Cliente, e.DBEdit3, e.B_Categoria,
                                                      e.DBEdit5, e.B_TabelaPreco, e.DBEdit11, e.B_EspeciePagamento, e.DBEdit6,
                                                      e.B_CondicaoPagamento, e.CheckBox1, e.edtDataEntrega, e.DBText13}) {
      if (!w->isVisibleTo(&e))
        continue;
      const QString nome = w->objectName();
      if (w->height() < w->sizeHint().height())
        cortados << QStringLiteral("%1 %2 < %3").arg(nome).arg(w->height()).arg(w->sizeHint().height());
      // The middle and the corners of the field are the field's: nothing covers it, nothing cuts it.
      const QRect r = w->rect().adjusted(1, 1, -2, -2);
      for (const QPoint& p : {r.center(), r.topLeft(), r.bottomRight()}) {
        QWidget* hit = e.childAt(w->mapTo(&e, p));
        if (hit != w && !w->isAncestorOf(hit)) {
          escondidos << nome;
          break;
        }
      }
    }
    msgs.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->Click();
  });
  tela->open({QStringLiteral("30001")});
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(janela))
      << janela.width() << "x" << janela.height() << "+" << janela.x() << "+" << janela.y();
  EXPECT_TRUE(rola) << "the editor's controls are taller than 800 pixels: they scroll";
  EXPECT_EQ(cortados, QStringList());
  EXPECT_EQ(escondidos, QStringList());
  EXPECT_EQ(cliente, QStringLiteral("9001"));
}

// The screen a user met the cut header on.
int main(int argc, char** argv) { return runOnOffscreenDisplay(kScreenWidth, kScreenHeight, argc, argv); }
