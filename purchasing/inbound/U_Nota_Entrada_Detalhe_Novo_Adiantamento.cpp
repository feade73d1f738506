// The header's reimbursement of an advance surplus: the advance and contract titles of the supplier's
// group and the company's group tied to the invoice, what is left of them after the invoice and their
// open reimbursements, by the company's mode ("N" none, "P" asked, any other at once).
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;

namespace {

// Advance and contract titles of the invoice supplier's group and of the company's group that are tied
// to the invoice, with what is left of each.
constexpr const char* kRessarcimento = R"(SELECT /*PRG #1754*/ X.*, SUM(X.SALDO_COMPENSAR) OVER () TOTAL_SALDO_COMPENSAR FROM (
  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.VALOR - Y.RESSARCIMENTO_ABERTO SALDO_ADIANTAMENTO,
         Y.VALOR_ABERTO - Y.RESSARCIMENTO_ABERTO SALDO_COMPENSAR
  FROM ZORDA_FIN.TITULO_PAGAR T
    JOIN (SELECT T2.SEQUENCIAL_TITULO_PAGAR,
                 T2.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM ZORDA_MAT.VENCIMENTOS_NOTA V
                                  WHERE V.SEQUENCIAL_TITULO_PAGAR = T2.SEQUENCIAL_TITULO_PAGAR), 0)
                             + NVL(ZORDA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T2.SEQUENCIAL_TITULO_PAGAR), 0)
                             + NVL((SELECT SUM(ZORDA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR))
                                    FROM ZORDA_FIN.ADIANTAMENTO_FORNECEDOR AF
                                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = T2.SEQUENCIAL_TITULO_PAGAR), 0)) VALOR_ABERTO,
                 NVL((SELECT SUM(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER))
                      FROM ZORDA_FIN.ADIANTAMENTO_FORNECEDOR AF JOIN ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO AR
                        ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR
                      WHERE AF.SEQUENCIAL_TITULO_PAGAR = T2.SEQUENCIAL_TITULO_PAGAR), 0) RESSARCIMENTO_ABERTO
          FROM ZORDA_FIN.TITULO_PAGAR T2) Y ON Y.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
    JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  WHERE T.ORIGEM IN ('A', 'T') AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
    AND (F.CGC = :CGC_FORNECEDOR OR F.CGC_MATRIZ = :CGC_FORNECEDOR
         OR F.CGC IN (SELECT F2.CGC_MATRIZ FROM ZORDA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)
         OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM ZORDA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR AND F2.CGC_MATRIZ IS NOT NULL))
    AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
         OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM ZORDA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)
         OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
         OR T.CODIGO_EMPRESA IN (SELECT FI2.CODIGO_EMPRESA_FILIAL FROM ZORDA_FIS.FILIAL FI JOIN ZORDA_FIS.FILIAL FI2
                                   ON FI2.CODIGO_EMPRESA = FI.CODIGO_EMPRESA WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
) X WHERE X.SALDO_COMPENSAR > 0
ORDER BY X.SEQUENCIAL_TITULO_PAGAR)";

// "#,###,##0.00" over the decimal the NUMBER holds.
QString dinheiro(double v) {
  return zorda::data::formatDecimal(ora::Exact::fromNumber(v), QStringLiteral("#,###,##0.00"));
}

}  // namespace

// Nothing is posted here. The amount goes into VALOR_RESSARCIMENTO of the current invoice row and
// the row stays in edit, so the caller has to save it; b_baixarClick does so with Grava right
// after. The supplier, company and invoice key are read from that row, so they must be filled in
// before the call.
void TF_Nota_Entrada_Detalhe_Novo::CalculaRessarcimento() {
  zorda::data::DataSet& nota = *MainTable;
  // 1.
  double valor = 0;
  // Used in the question's text alone; the amount stored comes from valor.
  double saldoAdiantamento = 0;
  // Under "N" the query is skipped and valor stays 0, yet step 3 still runs, so a reimbursement
  // already on the invoice is overwritten with 0.
  if (V_Ressarcimento_Automatico != QLatin1String("N")) {
    // What a title has left is its value less what invoices, compensations and reimbursements
    // used, less the reimbursements still open. A title of 1000.00 with 700.00 used and 100.00 in
    // open reimbursements has VALOR_ABERTO 300.00, SALDO_COMPENSAR 200.00 and SALDO_ADIANTAMENTO
    // 900.00.
    auto q = consulta::abre(kRessarcimento, {{"SEQUENCIAL_NOTA_ENTRADA", nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()},
                                             {"CGC_FORNECEDOR", nota.fieldByName(QStringLiteral("CGC_FORNECEDOR")).value()},
                                             {"CODIGO_EMPRESA", nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
    // The outer WHERE drops titles with nothing left, so an empty result means there is no surplus
    // and both amounts stay 0.
    if (!q->isEmpty()) {
      // The total is a window sum repeated on every row, so the first row is enough. Two titles
      // with 200.00 and 50.00 left both carry 250.00; a title at zero or below is filtered out
      // before the sum and does not reduce it.
      valor = q->fieldByName(QStringLiteral("TOTAL_SALDO_COMPENSAR")).asFloat();
      saldoAdiantamento = q->fieldByName(QStringLiteral("SALDO_ADIANTAMENTO")).asFloat();
    }
  }
  // 2. Asked only while the invoice has no reimbursement yet.
  if (V_Ressarcimento_Automatico == QLatin1String("P") && nota.fieldByName(QStringLiteral("VALOR_RESSARCIMENTO")).asFloat() == 0 &&
      valor != 0) {
    // The question is built from three amounts: the advance's balance, the invoice's VALOR_TOTAL
    // and the surplus that would be reimbursed. When the invoice already holds a reimbursement,
    // the question is skipped and the newly calculated amount replaces the old one.
    const QString pergunta = QStringLiteral("O(s) adiantamentos(s) selecionados(s) de (R$ ") + dinheiro(saldoAdiantamento) +
                             QStringLiteral(") ultrapassam o Valor do Acerto (R$ ") +
                             dinheiro(nota.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()) +
                             QStringLiteral("), restando um Saldo a Compensar de (R$ ") + dinheiro(valor) +
                             QStringLiteral(").  Deseja gerar um ressarcimento neste valor?");
    // Anything but Yes counts as a refusal, closing the box included. The refusal does not stop
    // the caller: it just makes the stored amount 0.
    if (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      valor = 0;
  }
  // 3.
  if (nota.state() != DataSetState::Edit && nota.state() != DataSetState::Insert)
    nota.edit();
  // Written in every mode, zero included, so an amount from an earlier calculation cannot survive
  // a refusal or a surplus that is gone.
  nota.fieldByName(QStringLiteral("VALOR_RESSARCIMENTO")).setAsFloat(valor);
}

}  // namespace zorda::purchasing::inbound
