#include "sales/orders/U_DigitacaoPedidoDetalheReservaCaixa.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

TF_DigitacaoPedidoDetalheReservaCaixa::TF_DigitacaoPedidoDetalheReservaCaixa(TComponent* owner)
    : TF_DigitacaoPedidoDetalheReserva(owner, QStringLiteral("F_DigitacaoPedidoDetalheReservaCaixa"),
                                       QStringLiteral("SELECT * FROM (") + caixasDisponiveis() + QStringLiteral(") T"),
                                       QStringLiteral("T.NUMERO_CAIXA"), QStringLiteral("ID_LOTE_ENTRADA"), QStringLiteral("&Pesquisar Caixa")) {
  setCaption(QString::fromUtf8("Detalhe - Seleção de Caixas"));
  TColumn marca;
  marca.FieldName = QStringLiteral("SELECIONADO");
  marca.Title = QStringLiteral(" ");
  marca.CheckBox = true;
  marca.Width = 30;
  cxGridSelecao->setColumns({marca, readOnlyColumn("NUMERO_CAIXA", "Caixa", 90), readOnlyColumn("ID_PALLET", "Pallet", 70),
                             readOnlyColumn("CAMARA_DESCRICAO", "Câmara", 140), readOnlyColumn("ENDERECO_DESCRICAO", "Endereço", 140),
                             readOnlyColumn("DATA_PRODUCAO", "Data Produção", 100), readOnlyColumn("DATA_VALIDADE", " Data Validade", 100)});
}

void TF_DigitacaoPedidoDetalheReservaCaixa::Reservar() {
  if (MessageDlg(QString::fromUtf8("Deseja incluir as Caixas selecionados na reserva?"), TMsgDlgType::mtConfirmation,
                 {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  if (Q_Selecao.state() == zorda::data::DataSetState::Edit)
    Q_Selecao.post();
  const QVariant item = sequencialItem();
  paraCadaLinha([&] {
    if (Q_Selecao.fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 1) {
      auto q = novaQuery(QStringLiteral("INSERT /*PRG# 271*/ INTO ZORDA_VEN.ITEM_RESERVA_CAIXA (SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA, DATA_RESERVA,"
                                        " USUARIO_RESERVA) VALUES (:SEQUENCIAL_ITEM_PEDIDO, :ID_LOTE_ENTRADA, SYSDATE, USER)"));
      q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item);
      q->paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setValue(Q_Selecao.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).value());
      q->execSql();
    }
    return true;
  });
  itemDialogo().AtualizaDadosReserva();
  Close();
}

}  // namespace zorda::sales::orders
