#include "sales/orders/U_DigitacaoPedidoMover.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

TF_DigitacaoPedidoMover::TF_DigitacaoPedidoMover(TComponent* owner) : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoMover")) {
  setCaption(QStringLiteral("Mover Pedido"));
  B_Confirmar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"));
  ToolBar1->addControl(B_Confirmar, 0);
  auto* layout = new QVBoxLayout(ClientArea);
  gbPedidoOrigem = new TGroupBox(this, ClientArea, QStringLiteral("gbPedidoOrigem"), QStringLiteral("Pedido Origem"));
  auto* form = new QFormLayout(gbPedidoOrigem);
  auto linha = [&](const char* nome, const char* rotulo) {
    auto* l = new TLabel(this, gbPedidoOrigem, QLatin1String(nome), QString());
    form->addRow(QString::fromUtf8(rotulo), l);
    return l;
  };
  lbEmpresa = linha("lbEmpresa", "Empresa");
  lbPedido = linha("lbPedido", "Pedido");
  lbAgente = linha("lbAgente", "Agente");
  lbCliente = linha("lbCliente", "Cliente");
  lbCategoria = linha("lbCategoria", "Categoria");
  lbTotalPedido = linha("lbTotalPedido", "Total Pedido");
  layout->addWidget(gbPedidoOrigem);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbEmpresaDestino"), QStringLiteral("Empresa Destino")));
  cbEmpresaDestino = new TComboBox(this, ClientArea, QStringLiteral("cbEmpresaDestino"));
  layout->addWidget(cbEmpresaDestino);
  B_Confirmar->OnClick = [this](TComponent* s) { B_ConfirmarClick(s); };
  resize(480, 300);
}

void TF_DigitacaoPedidoMover::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  PreenchePedidoOrigem();
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL NOME"
                                    " FROM ZORDA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA_ORIGEM ORDER BY RAZAO_SOCIAL"));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA_ORIGEM"))
      .setValue(F_DigitacaoPedido->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q->open();
  QStringList nomes;
  empresas_.clear();
  for (; !q->eof(); q->next()) {
    empresas_.push_back(q->field(0).asFloat());
    nomes << q->field(1).asString();
  }
  cbEmpresaDestino->setItems(nomes);
  cbEmpresaDestino->setItemIndex(nomes.isEmpty() ? -1 : 0);
}

void TF_DigitacaoPedidoMover::PreenchePedidoOrigem() {
  TF_DigitacaoPedido& l = *F_DigitacaoPedido;
  auto f = [&l](const char* c) { return l.MainTable->fieldByName(QLatin1String(c)).asString(); };
  lbEmpresa->setText(l.Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString() + QStringLiteral(" - ") +
                     l.Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
  lbPedido->setText(f("NUMERO_PEDIDO"));
  lbAgente->setText(f("CODIGO_ENTIDADE_REPRESENTANTE") + QStringLiteral(" - ") + f("NOME_FANTASIA_REPRESENTANTE"));
  lbCliente->setText(f("CODIGO_ENTIDADE_CLIENTE") + QStringLiteral(" - ") + f("NOME_FANTASIA_CLIENTE"));
  lbCategoria->setText(f("SEQUENCIAL_CATEGORIA_PEDIDO") + QStringLiteral(" - ") + f("DESCRICAO_CATEGORIA"));
  lbTotalPedido->setText(l.MainTable->fieldByName(QStringLiteral("VALOR_TOTAL_GRID")).displayText());
}

double TF_DigitacaoPedidoMover::empresaDestino() const {
  const int i = cbEmpresaDestino->ItemIndex();
  return i >= 0 && i < int(empresas_.size()) ? empresas_[size_t(i)] : 0;
}

void TF_DigitacaoPedidoMover::B_ConfirmarClick(TComponent*) {
  TF_DigitacaoPedido& l = *F_DigitacaoPedido;
  const double destino = empresaDestino();
  if (MessageDlg(QStringLiteral("O Pedido ") + l.MainTable->fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString() +
                     QStringLiteral(" será cancelado na Empresa ") + l.MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString() +
                     QStringLiteral(" e será movido para a Empresa ") + QString::number(destino, 'f', 0) +
                     QStringLiteral(". Confirma a operação?"),
                 TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  auto q = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(:SEQUENCIAL_PEDIDO_ORIGEM, :CODIGO_EMPRESA_DESTINO);"
                                    " COMMIT; END;"));
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).setValue(l.MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA_DESTINO")).setValue(destino);
  q->execSql();
  Close();
}

}  // namespace zorda::sales::orders
