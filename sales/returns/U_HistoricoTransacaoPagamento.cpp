/*
 * Shows the card transactions of one order in a read-only grid. The constructor binds the grid to
 * Q_Historico through DS_Historico and sets the query text without opening it. SetSequencialPedido
 * has to come before the form is shown, because FormShow is where the stored order number reaches
 * the query.
 */
#include "sales/returns/U_HistoricoTransacaoPagamento.h"

#include "framework/DataModule_Library.h"

#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::ui;

namespace {

// The CASE sends each status outside 1 to 7, a null one included, to 'Chargeback', while an
// operation letter not listed yields an empty text. The left join keeps events whose reason code
// has no entry, with MOTIVO null. The id settles the order of events with equal dates.
constexpr const char* kHistorico =
    "SELECT DECODE(H.OPERACAO, 'A', 'Pré-Autorização Crédito', 'C', 'Cancelamento', 'P', 'Consulta Pré-Autorização',\n"
    "              'F', 'Consulta Faturamento', 'V', 'Captura de Valor', '') OPERACAO,\n"
    "       H.DATA, H.DATA_EVENTO, H.VIGENCIA_AUTORIZACAO, H.VALOR,\n"
    "       CASE H.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'\n"
    "                     WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'\n"
    "                     ELSE 'Chargeback' END STATUS,\n"
    "       M.SIGNIFICADO MOTIVO\n"
    "  FROM ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
    "  LEFT JOIN ZORDA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO M ON M.CODIGO_RESPOSTA = H.MOTIVO\n"
    " WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY H.DATA, H.DATA_EVENTO, H.ID_HISTORICO_TRANSACAO_CARTAO";

}  // namespace

TF_HistoricoTransacaoPagamento::TF_HistoricoTransacaoPagamento(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_HistoricoTransacaoPagamento")) {
  setCaption(QString::fromUtf8("Histórico Transação Pagamento"));
  resize(900, 400);
  auto* layout = new QVBoxLayout(ClientArea);
  cxGridDBTableView1 = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridDBTableView1"));
  cxGridDBTableView1->ReadOnly = true;
  TColumn valor = readOnlyColumn("VALOR", "Valor", 90);
  valor.DisplayFormat = QStringLiteral(",0.00");
  TColumn motivo = readOnlyColumn("MOTIVO", "Motivo", 260);
  motivo.Memo = true;
  cxGridDBTableView1->setColumns({readOnlyColumn("OPERACAO", "Operação", 160), readOnlyColumn("DATA", "Data", 120),
                                  readOnlyColumn("DATA_EVENTO", "Data Evento", 120), readOnlyColumn("VIGENCIA_AUTORIZACAO", "Vigência", 120),
                                  valor, readOnlyColumn("STATUS", "Status", 110), motivo});
  cxGridDBTableView1->setDataSource(&DS_Historico);
  layout->addWidget(cxGridDBTableView1);
  Q_Historico.setConnection(zorda::framework::DataModule_Library ? &zorda::framework::DataModule_Library->Database1 : nullptr);
  Q_Historico.sql().setText(QString::fromUtf8(kHistorico));
}

// Only stores the number: a form already on screen keeps its rows until FormShow runs again.
// Without this call the query runs for order 0.
void TF_HistoricoTransacaoPagamento::SetSequencialPedido(double ASequencialPedido) { sequencialPedido_ = ASequencialPedido; }

void TF_HistoricoTransacaoPagamento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closed first so that showing the same form again reads the rows of the order now set.
  Q_Historico.close();
  Q_Historico.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(sequencialPedido_);
  Q_Historico.open();
}

}  // namespace zorda::sales::returns
