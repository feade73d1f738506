/*
 * Shows the orders of one load in a modal, read-only grid and offers a button that bills the load.
 * The caller creates the form into the F_Faturamento_Consulta_Pedidos global, sets the
 * SEQUENCIAL_ROMANEIO parameter of Q_Pedidos and then shows it, because FormShow runs the query
 * with whatever the parameter holds. The button passes the work to faturar() of the billing
 * screen, which takes the load from that screen's own cursor and not from this parameter, so both
 * have to point at the same load.
 */
#include "billing/screen/U_Faturamento_Consulta_Pedidos.h"

#include "billing/screen/U_Faturamento.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::DataModule_Library;

LibraryGlobal<TF_Faturamento_Consulta_Pedidos> F_Faturamento_Consulta_Pedidos;

namespace {

// The orders of the load and of its child loads.
const char* const kPedidos = R"(SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_CLIENTE,
       C.RAZAO_SOCIAL, P.DATA_EMISSAO, RE.RAZAO_SOCIAL RAZAO_SOCIAL_AGENTE,
       DECODE(P.SITUACAO, 'P', 'Pendente', 'A', 'Aprovado', 'F', 'Faturado', 'C', 'Cancelado', 'R', 'Reprovado') SITUACAO
  FROM ZORDA_VEN.PEDIDO P
  JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN ZORDA_FIN.REPRESENTANTE RE ON RE.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO
 ORDER BY P.SEQUENCIAL_PEDIDO)";

}  // namespace

// The class declares Q_Pedidos before DS_Pedidos, so the query is already constructed when the
// data source receives its address. Keep that declaration order.
TF_Faturamento_Consulta_Pedidos::TF_Faturamento_Consulta_Pedidos(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Faturamento_Consulta_Pedidos")),
      Q_Pedidos(&DataModule_Library->Database1),
      DS_Pedidos(&Q_Pedidos) {
  setCaption(QStringLiteral("Pedidos"));
  B_Sair->setHint(QStringLiteral("Sair"));
  b_faturar = new TSpeedButton(this, ToolBar1, QStringLiteral("b_faturar"), QStringLiteral("&Faturar"));
  b_faturar->setHint(QStringLiteral("Faturar Romaneio e gerar as Notas Fiscais"));
  b_faturar->setGlyphAbove(true);
  ToolBar1->addControl(b_faturar, 0);
  b_faturar->OnClick = bindHandler<TF_Faturamento_Consulta_Pedidos>(this, &TF_Faturamento_Consulta_Pedidos::b_faturarClick);

  Q_Pedidos.name = QStringLiteral("Q_Pedidos");
  // NVL in the statement takes the master load where there is one: the orders of child load 12
  // under master 10 are listed when the parameter is 10, and not when it is 12.
  Q_Pedidos.sql().setText(QString::fromUtf8(kPedidos));

  auto* layout = new QVBoxLayout(ClientArea);
  DBTVRomaneio = new TcxGridDBTableView(this, ClientArea, QStringLiteral("DBTVRomaneio"));
  const auto col = readOnlyColumn;
  DBTVRomaneio->setColumns({col("SEQUENCIAL_PEDIDO", "Pedidos", 70), col("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 70),
                            col("CODIGO_CLIENTE", "Cliente", 70), col("RAZAO_SOCIAL", "Razão Social", 240),
                            col("DATA_EMISSAO", "Emissão", 80), col("RAZAO_SOCIAL_AGENTE", "Agente", 200),
                            col("SITUACAO", "Situação", 90)});
  DBTVRomaneio->ReadOnly = true;
  DBTVRomaneio->setDataSource(&DS_Pedidos);
  layout->addWidget(DBTVRomaneio);
  resize(900, 420);
}

void TF_Faturamento_Consulta_Pedidos::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Closing first makes the open run the statement again with the parameter just set by the
  // caller.
  Q_Pedidos.close();
  Q_Pedidos.open();
}

void TF_Faturamento_Consulta_Pedidos::b_faturarClick(TComponent*) {
  // A refusal that ends in Abort() leaves this handler by exception, so the form stays open. A
  // plain return from faturar(), such as after a No to its confirmation, still reloads the orders
  // and closes the form.
  F_Faturamento->faturar();
  Q_Pedidos.close();
  Q_Pedidos.open();
  B_Sair->Click();
}

namespace {

// As billing shows it before billing a load: a master load with a child load.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Consulta_Pedidos"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1006")},
                                   [](const QStringList& k) {
                                     const double romaneio = screenKeyNumber(k[0]);
                                     sobreFaturamentoNoRomaneio(romaneio, [romaneio](TF_Faturamento&) {
                                       F_Faturamento_Consulta_Pedidos =
                                           zorda::ui::create<TF_Faturamento_Consulta_Pedidos>(TApplication::current());
                                       TF_Faturamento_Consulta_Pedidos* c = F_Faturamento_Consulta_Pedidos;
                                       c->setCaption(QStringLiteral("Pedidos"));
                                       c->Q_Pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
                                       showModalAndFree(c);
                                     });
                                   }});

}  // namespace


}  // namespace zorda::billing
