#include "sales/orders/U_DigitacaoPedidoDetalheReservaPallet.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"

#include <cmath>
#include <exception>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

QString palletsDisponiveis() {
  return QStringLiteral(
             "SELECT * FROM (SELECT 0 SELECIONADO, B.ID_PALLET, B.CODIGO_CAMARA, B.ID_CAMARA, B.CAMARA_DESCRICAO, B.ENDERECO_DESCRICAO,"
             " B.ID_ENDERECO_ALMOXARIFADO, MIN(B.DATA_PRODUCAO) DATA_PRODUCAO, MIN(B.DATA_VALIDADE) DATA_VALIDADE,"
             " SUM(B.QUANTIDADE_CAIXA) QUANTIDADE FROM (%1) B"
             " GROUP BY B.ID_PALLET, B.CODIGO_CAMARA, B.ID_CAMARA, B.CAMARA_DESCRICAO, B.ENDERECO_DESCRICAO, B.ID_ENDERECO_ALMOXARIFADO) TMP")
      .arg(caixasDisponiveis());
}

}  // namespace

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TComponent* owner)
    : TF_DigitacaoPedidoDetalheReserva(owner, QStringLiteral("F_DigitacaoPedidoDetalheReservaPallet"), palletsDisponiveis(),
                                       QStringLiteral("TMP.ID_PALLET"), QStringLiteral("ID_PALLET"), QStringLiteral("&Pesquisar Pallet")) {
  setCaption(QString::fromUtf8("Detalhe - Seleção de Pallet"));
  TColumn marca;
  marca.FieldName = QStringLiteral("SELECIONADO");
  marca.Title = QStringLiteral(" ");
  marca.CheckBox = true;
  marca.Width = 30;
  TColumn disponivel = readOnlyColumn("QUANTIDADE", "Disponível", 80);
  disponivel.ReadOnly = false;
  disponivel.Editable = true;
  cxGridSelecao->setColumns({marca, readOnlyColumn("ID_PALLET", "Pallet", 70), readOnlyColumn("CAMARA_DESCRICAO", "Câmara", 140),
                             readOnlyColumn("ENDERECO_DESCRICAO", "Endereço", 140), readOnlyColumn("DATA_PRODUCAO", "Menor Data Produção", 120),
                             readOnlyColumn("DATA_VALIDADE", "Menor Data Validade", 120), disponivel});
}

void TF_DigitacaoPedidoDetalheReservaPallet::Reservar() {
  if (MessageDlg(QString::fromUtf8("Deseja incluir os Pallet's selecionados na reserva?"), TMsgDlgType::mtConfirmation,
                 {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  if (Q_Selecao.state() == zorda::data::DataSetState::Edit)
    Q_Selecao.post();
  TF_DigitacaoPedidoDetalheProduto& d = itemDialogo();
  const QVariant item = sequencialItem();
  // Whole units, each quantity truncated on its decimal.
  const auto inteiras = [](double q) { return zorda::data::Currency::fromNumber(q, zorda::data::Currency::Rounding::Truncate, 0).wholePart(); };
  qint64 restante = inteiras(d.MainTable->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) -
                    inteiras(d.Q_Reserva.isActive() && !d.Q_Reserva.isEmpty() ? d.Q_Reserva.fieldByName(QStringLiteral("TOTAL_RESERVA")).asFloat() : 0);
  // The totals are refreshed and the dialog closed whatever an insert did; its error still reaches
  // the user.
  std::exception_ptr erro;
  try {
  paraCadaLinha([&] {
    if (restante <= 0)
      return false;
    if (Q_Selecao.fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 1) {
      const zorda::data::Currency quantidade = Q_Selecao.fieldByName(QStringLiteral("QUANTIDADE")).asCurrency();
      auto q = novaQuery(QStringLiteral("INSERT /*PRG# 271*/ INTO ZORDA_VEN.ITEM_RESERVA_PALLET (SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, DATA_RESERVA,"
                                        " USUARIO_RESERVA, QUANTIDADE_RESERVADA) VALUES (:SEQUENCIAL_ITEM_PEDIDO, :ID_PALLET, SYSDATE, USER,"
                                        " :QUANTIDADE_RESERVADA)"));
      q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item);
      q->paramByName(QStringLiteral("ID_PALLET")).setValue(Q_Selecao.fieldByName(QStringLiteral("ID_PALLET")).value());
      const zorda::data::Currency resta = zorda::data::Currency::fromInteger(restante);
      q->paramByName(QStringLiteral("QUANTIDADE_RESERVADA")).setValue((quantidade <= resta ? quantidade : resta).toVariant());
      q->execSql();
      restante -= quantidade.wholePart();
    }
    return true;
  });
  } catch (...) {
    erro = std::current_exception();
  }
  d.AtualizaDadosReserva();
  Close();
  if (erro)
    std::rethrow_exception(erro);
}

}  // namespace zorda::sales::orders
