#include "sales/orders/U_DigitacaoPedidoCorteProduto.h"

#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* kCorte =
    "BEGIN\n"
    "  UPDATE /*PRG #8960*/ ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = :QUANTIDADE WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n"
    "  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
    "  BEGIN\n"
    "    UPDATE /*PRG #8960*/ ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = 0, DATA_CORTE = SYSDATE, USUARIO_CORTE = USER,\n"
    "      QUANTIDADE_CORTE = :QUANTIDADE_CORTE, JUSTIFICATIVA_CORTE = :JUSTIFICATIVA_CORTE,\n"
    "      EXPEDIDO = CASE WHEN :QUANTIDADE = 0 THEN 1 ELSE 0 END\n"
    "    WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n"
    "    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "  EXCEPTION WHEN OTHERS THEN\n"
    "    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "    RAISE;\n"
    "  END;\n"
    "  COMMIT;\n"
    "END;";

QString numero(double v, int casas) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas); }

}  // namespace

TF_DigitacaoPedidoCorteProduto::TF_DigitacaoPedidoCorteProduto(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoCorteProduto")) {
  setCaption(QStringLiteral("Cortar Produto do Pedido"));
  btnCortarProduto = new TSpeedButton(this, ToolBar1, QStringLiteral("btnCortarProduto"), QStringLiteral("&Cortar Produto"));
  ToolBar1->addControl(btnCortarProduto, 1);
  CortarProduto1 = new TMenuItem(this, PopupMenu3, QStringLiteral("CortarProduto1"), QStringLiteral("Cortar Produto"));
  CortarProduto1->OnClick = [this](TComponent*) { btnCortarProduto->Click(); };
  auto* l = new QFormLayout(ClientArea);
  lblProduto = new TLabel(this, ClientArea, QStringLiteral("lblProduto"));
  lblQuantidade = new TLabel(this, ClientArea, QStringLiteral("lblQuantidade"));
  lblValorUnitario = new TLabel(this, ClientArea, QStringLiteral("lblValorUnitario"));
  lblQuantidadeOriginal = new TLabel(this, ClientArea, QStringLiteral("lblQuantidadeOriginal"));
  lblQuantidadeCorte = new TLabel(this, ClientArea, QStringLiteral("lblQuantidadeCorte"));
  edtQuantidadeCortar = new TEdit(this, ClientArea, QStringLiteral("edtQuantidadeCortar"));
  memJustificativa = new TMemo(this, ClientArea, QStringLiteral("memJustificativa"));
  l->addRow(QStringLiteral("Produto"), lblProduto);
  l->addRow(QStringLiteral("Quantidade"), lblQuantidade);
  l->addRow(u("Valor Unitário"), lblValorUnitario);
  l->addRow(QStringLiteral("Quantidade Original"), lblQuantidadeOriginal);
  l->addRow(QStringLiteral("Quantidade Cortada"), lblQuantidadeCorte);
  l->addRow(u("Quantidade à Cortar"), edtQuantidadeCortar);
  l->addRow(QStringLiteral("Justificativa"), memJustificativa);
  // At most 100 characters: what goes beyond is dropped as it is typed.
  memJustificativa->OnChange = [this](TComponent*) {
    const QString t = memJustificativa->Text();
    if (t.size() > 100)
      memJustificativa->setText(t.left(100));
  };
  btnCortarProduto->OnClick = [this](TComponent* s) { btnCortarProdutoClick(s); };
  resize(460, 320);
}

TF_DigitacaoPedidoDetalhe& TF_DigitacaoPedidoCorteProduto::editor() const {
  auto* e = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
  if (!e)
    throw Error(u("O corte não pertence a um editor de pedido."));
  return *e;
}

QVariant TF_DigitacaoPedidoCorteProduto::item(const char* nome) const {
  return editor().Q_Item_Pedido.fieldByName(QString::fromLatin1(nome)).value();
}

// The editor's item query shows the unit type as "KG" / "UN"; an item being edited holds "P" / "U".
bool TF_DigitacaoPedidoCorteProduto::emKg() const {
  const QString t = item("TIPO_UNIDADE_MEDIDA").toString();
  return t == QStringLiteral("P") || t == QStringLiteral("KG");
}

void TF_DigitacaoPedidoCorteProduto::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const int casas = emKg() ? 3 : 0;
  const QString unidade = QStringLiteral(" ") + editor().Q_Item_Pedido.fieldByName(QStringLiteral("DESC_UNIDADE")).asString();
  lblProduto->setCaption(item("CODIGO_PRODUTO").toString() + QStringLiteral(" - ") + item("NOME").toString());
  lblQuantidade->setCaption(numero(item("QUANTIDADE").toDouble(), 3) + unidade);
  lblValorUnitario->setCaption(numero(item("VALOR_UNITARIO").toDouble(), 4));
  lblQuantidadeOriginal->setCaption(numero(item("QUANTIDADE_ORIGINAL").toDouble(), 3) + unidade);
  lblQuantidadeCorte->setCaption(numero(item("QUANTIDADE_CORTE").toDouble(), 3) + unidade);
  edtQuantidadeCortar->setValidator(new QRegularExpressionValidator(
      QRegularExpression(casas > 0 ? QStringLiteral("\\d{0,12}([,.]\\d{0,3})?") : QStringLiteral("\\d{0,12}")), edtQuantidadeCortar));
  edtQuantidadeCortar->setText(QString());
  memJustificativa->setText(QString());
}

double TF_DigitacaoPedidoCorteProduto::quantidadeCortar() const {
  QString t = edtQuantidadeCortar->Text().trimmed();
  t.replace(u',', u'.');
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok ? v : 0;
}

void TF_DigitacaoPedidoCorteProduto::btnCortarProdutoClick(TComponent*) {
  const double corte = quantidadeCortar();
  if (corte <= 0) {
    MessageDlg(u("A quantidade à cortar deve ser maior que zero!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (memJustificativa->Text().trimmed().isEmpty()) {
    MessageDlg(u("A Justificativa deve ser preenchida!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (memJustificativa->isVisible())
      memJustificativa->setFocus();
    Abort();
  }
  // Quantities of three places, subtracted and compared as the decimals they are.
  const auto d = [](double v) { return ora::Exact::fromNumber(v); };
  const ora::Exact original = d(item("QUANTIDADE_ORIGINAL").toDouble()), cortado = d(item("QUANTIDADE_CORTE").toDouble()), cortar = d(corte);
  if (cortar > original - cortado) {
    MessageDlg(u("Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  const ora::Exact restante = std::max(ora::Exact(), d(item("QUANTIDADE").toDouble()) - cortar);
  auto bloco = novaQuery(QString::fromUtf8(kCorte));
  bloco->paramByName(QStringLiteral("QUANTIDADE")).setValue(restante.toDouble());
  bloco->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item("SEQUENCIAL_ITEM_PEDIDO"));
  bloco->paramByName(QStringLiteral("QUANTIDADE_CORTE")).setValue((cortado + cortar).toDouble());
  bloco->paramByName(QStringLiteral("JUSTIFICATIVA_CORTE")).setValue(memJustificativa->Text());
  bloco->execSql();
  Close();
}

void TF_DigitacaoPedidoCorteProduto::FormKeyUp(TComponent*, int& Key) {
  if ((Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Tab) && quantidadeCortar() > 0 &&
      !memJustificativa->Text().trimmed().isEmpty())
    btnCortarProduto->Click();
}

void TF_DigitacaoPedidoCorteProduto::keyReleaseEvent(QKeyEvent* e) {
  int key = e->key();
  dispatchEvent(this, [&] { FormKeyUp(this, key); });
}

}  // namespace zorda::sales::orders
