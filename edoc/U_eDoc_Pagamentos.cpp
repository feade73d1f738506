// Card payments and Supplier Pay around the NF-e send: the card pre-authorisations checked before a
// send and captured after it through the card checkout, the Supplier Pay pre-authorisations revalidated
// before a send, the billing sent and the boletos requested after it, and the billing cancelled with the
// invoice, through ZORDA_VEN.PKG_SUPPLIER_PAY. A failure after a send puts the invoice back in
// processing ('P') so that "Resolve" takes it up again.
#include "edoc/U_eDoc.h"
#include "platform/data/currency.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "sales/returns/Cielo_API_Checkout.h"

#include <cmath>

namespace zorda::edoc {

namespace {

// Card sales among the selected invoices. The selection is read from ZORDA.CLAUSULA_IN under key
// 1, so the ids must be in that table before this is opened. An invoice qualifies when it is in
// situation 'A' and its order's charge type is 'CT' with API integration 1.
const char* const kSqlVendasCartao =
    "SELECT DISTINCT N.ID_NOTA_FISCAL, N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO AS DOCUMENTO, NS.SEQUENCIAL_PEDIDO,"
    "       EC.TIPO_INTEGRACAO_API, N.VALOR_TOTAL"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL N, ZORDA_VEN.PEDIDO P, ZORDA_FIN.ESPECIE_COBRANCA EC"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)"
    "   AND N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND N.SITUACAO = 'A'"
    "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"
    "   AND EC.TIPO = 'CT' AND EC.TIPO_INTEGRACAO_API = 1"
    " ORDER BY N.ID_NOTA_FISCAL";

// Newest transaction first, with the id breaking ties on the same date, because
// consultarPagamentosCartao reads just the first row. The CASE gives the status text shown in the
// log; a status outside 1 to 6 and 7, null included, reads 'Chargeback'.
const char* const kSqlHistoricoTransacaoCartao =
    "SELECT H.ID_HISTORICO_TRANSACAO_CARTAO, H.SEQUENCIAL_PEDIDO, H.OPERACAO, H.DATA, H.VIGENCIA_AUTORIZACAO, H.VALOR,"
    "       H.STATUS,"
    "       CASE H.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'"
    "                     WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'"
    "                     ELSE 'Chargeback' END AS DESCRICAO_STATUS,"
    "       H.LINK_PREAUTORIZACAO, H.MOTIVO, H.BANDEIRA, H.CODIGO_AUTORIZACAO, H.DATA_EVENTO"
    "  FROM ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO H"
    " WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND H.OPERACAO = 'F'"
    " ORDER BY H.DATA DESC, H.ID_HISTORICO_TRANSACAO_CARTAO DESC";

// The invoices of the selection whose client's credit Supplier Pay analyses; with filtrarAutorizada 1
// only those whose billing may go now (authorised, or FS-DA in processing when the type allows it).
const char* const kSqlSupplierPayClientes =
    "SELECT DISTINCT N.ID_NOTA_FISCAL, N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO AS DOCUMENTO"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
    "  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "  LEFT JOIN ZORDA_FIN.TIPO_ANALISE_CREDITO TA ON TA.ID_TIPO_ANALISE_CREDITO = C.FORMA_ANALISE_CREDITO"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)"
    "   AND C.FORMA_ANALISE_CREDITO = 2"
    "   AND (:FILTRARAUTORIZADA = 0"
    "        OR (N.SITUACAO = 'A' AND NVL(N.FORMA_EMISSAO, 1) <> 5)"
    "        OR (N.SITUACAO = 'A' AND N.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0)"
    "        OR (N.SITUACAO IN ('P', 'A') AND N.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1))"
    " ORDER BY N.ID_NOTA_FISCAL";

// Returns a row only while there is billing to cancel: the invoice has a cancellation date, its
// order has a Supplier Pay transaction code, and no Supplier Pay cancellation date is recorded
// yet. Once that date is filled in, calling again finds nothing.
const char* const kSqlSupplierNotaCancelamento =
    "SELECT N.ID_NOTA_FISCAL, N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO AS DOCUMENTO"
    "  FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C, ZORDA_VEN.PEDIDO P"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND C.FORMA_ANALISE_CREDITO = 2"
    "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL"
    "   AND N.DATA_CANCELAMENTO IS NOT NULL AND N.SUPPLIER_PAY_DATA_CANCELADA IS NULL";

// Returns an open query owned by the caller. A null parametro means the SQL has nothing to bind,
// and valor is then ignored.
std::unique_ptr<zorda::data::Query> abre(const char* sql, const char* parametro = nullptr, double valor = 0) {
  auto q = zorda::framework::novaQuery(QString::fromUtf8(sql));
  if (parametro)
    q->paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
  q->open();
  return q;
}

// One procedure of the Supplier Pay package for the invoice, in an anonymous block.
void supplierPay(const char* procedimento, double id) {
  // A procedure name cannot be a bind variable, so it is put into the text and comes from literals
  // in this code; the invoice id is bound.
  auto q = zorda::framework::novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_SUPPLIER_PAY.%1(p_id_nota_fiscal => :p_id_nota_fiscal); END;")
                                           .arg(QLatin1String(procedimento)));
  q->paramByName(QStringLiteral("p_id_nota_fiscal")).setAsFloat(id);
  q->execSql();
}

QString legivel(const std::exception& e) { return zorda::framework::RetornaMensagemPkg(exceptionText(e)); }

QString valor(zorda::data::Currency v) {
  return v.format(QStringLiteral("#,##0.00"));
}

}  // namespace

// Each card sale of the selection: its line in black, then what `passo` does with it; any failure puts
// the note back to 'P' with its readable text in red, and the walk goes on.
template <class Passo>
void TF_eDoc::paraCadaVendaCartao(const QString& acao, Passo passo) {
  // The walk shared by the check and the capture. With no card sale it leaves before the checkout
  // object is created. A step reports failure by throwing, or deals with it itself and returns.
  auto vendas = abre(kSqlVendasCartao);
  if (vendas->isEmpty())
    return;
  sales::returns::TCieloCheckout checkout(this);
  for (vendas->first(); !vendas->eof(); vendas->next()) {
    const double id = vendas->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    try {
      // Logged inside the try, so the document's name precedes whatever its step reports, and an
      // error here counts against this invoice alone.
      exibirLog(acao + vendas->fieldByName(QStringLiteral("DOCUMENTO")).asString(), clBlack);
      passo(checkout, *vendas, id);
    } catch (const std::exception& e) {
      const QString texto = legivel(e);
      setarNFeProcessamento(id);
      exibirLog(texto, clRed);
    }
  }
}

// Queries the checkout for each order, then judges the newest history row by expiry, status and
// amount, in that order. The first test that fails gives the one reason logged and puts the
// invoice back in processing. These branches do not throw, so the walker adds no second message; a
// checkout result other than "OK" does throw and is handled there.
void TF_eDoc::consultarPagamentosCartao() {
  paraCadaVendaCartao(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ..."),
                      [this](sales::returns::TCieloCheckout& checkout, zorda::data::Query& vendas, double id) {
    const QString pedido = vendas.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString();
    QString json;
    const QString resultado = checkout.ConsultarPagamentoCheckoutOrderNumber(pedido, json);
    if (resultado != QLatin1String("OK"))
      throw Error(resultado);
    auto historico = abre(kSqlHistoricoTransacaoCartao, "SEQUENCIAL_PEDIDO", vendas.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
    historico->first();
    const zorda::data::Field& vigencia = historico->fieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO"));
    const int status = historico->fieldByName(QStringLiteral("STATUS")).asInteger();
    const zorda::data::Currency total = vendas.fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency();
    const zorda::data::Currency autorizado = historico->fieldByName(QStringLiteral("VALOR")).asCurrency();
    // Compared with the server's clock, so a wrong date on the workstation does not matter. An
    // authorisation without an expiry date skips this test and goes on to the status.
    if (!vigencia.isNull() && zorda::framework::RetornaDataServidor() > vigencia.asDateTime()) {
      setarNFeProcessamento(id);
      exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" expirou!"), clRed);
    } else if (status != 2 && status != 7) {
      // Statuses 2 (Pago) and 7 (Autorizado) get through; a pending one, status 1, stops here.
      setarNFeProcessamento(id);
      exibirLog(QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" está com status (") +
                    historico->fieldByName(QStringLiteral("DESCRICAO_STATUS")).asString() + QStringLiteral(")"),
                clRed);
    } else if (total > autorizado) {
      // An invoice of 1,050.00 against 1,000.00 authorised fails, while one of exactly 1,000.00
      // passes.
      setarNFeProcessamento(id);
      exibirLog(QStringLiteral("O Valor da Nota Fiscal (") + valor(total) +
                    QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (") + valor(autorizado) + QStringLiteral(")"),
                clRed);
    }
  });
}

// Captures the card transaction of each order in the walk. The invoice id is left unnamed because
// a failure is thrown, and paraCadaVendaCartao then sets the situation and logs the text.
void TF_eDoc::capturarTransacoesCartao() {
  paraCadaVendaCartao(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ..."),
                      [this](sales::returns::TCieloCheckout& checkout, zorda::data::Query& vendas, double) {
    QString json;
    const QString resultado = checkout.CapturarTransacao(vendas.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString(), json);
    if (resultado != QLatin1String("OK"))
      throw Error(resultado);
    exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), clGreen);
  });
}

// Filter 0 takes the selected invoices of Supplier Pay clients whatever their situation. Unlike
// the steps after the send, the first failure is thrown to the caller and the remaining invoices
// are not tried; no invoice is put back in processing here.
void TF_eDoc::revalidarPreAutorizacoesSupplierPay() {
  auto clientes = abre(kSqlSupplierPayClientes, "FILTRARAUTORIZADA", 0);
  for (clientes->first(); !clientes->eof(); clientes->next()) {
    exibirLog(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...") + clientes->fieldByName(QStringLiteral("DOCUMENTO")).asString(),
              clBlack);
    try {
      supplierPay("REVALIDARPREAUTORIZACAO", clientes->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    } catch (const std::exception& e) {
      throw Error(legivel(e));
    }
    exibirLog(QString(), clBlack);
    exibirLog(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), clGreen);
  }
}

// Filter 1 keeps the invoices whose billing may go now. One with emission form 5 in situation 'P'
// is taken when its analysis type has SUPPLIER_ENVIO_NFE_FSDA = 1, but has to reach 'A' first when
// that flag is 0 or null. A failure puts that invoice back in processing and the loop goes on to
// the next.
void TF_eDoc::enviarFaturamentoSupplierPay() {
  auto clientes = abre(kSqlSupplierPayClientes, "FILTRARAUTORIZADA", 1);
  for (clientes->first(); !clientes->eof(); clientes->next()) {
    const double id = clientes->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    try {
      exibirLog(QStringLiteral("Supplier Pay - Enviando Faturamento ...") + clientes->fieldByName(QStringLiteral("DOCUMENTO")).asString(),
                clBlack);
      supplierPay("ENVIARFATURAMENTO", id);
      exibirLog(QStringLiteral("Supplier Pay - Faturamento OK"), clGreen);
    } catch (const std::exception& e) {
      const QString texto = legivel(e);
      setarNFeProcessamento(id);
      exibirLog(texto, clRed);
    }
  }
}

// Meant to run after the billing, with the same filter read again: an invoice whose billing failed
// is back in 'P' and drops out, unless it has emission form 5 and its type allows sending in 'P'.
// A failure here is logged in red and leaves the invoice's situation alone, since the billing
// itself has already gone.
void TF_eDoc::solicitarBoletosSupplierPay() {
  auto clientes = abre(kSqlSupplierPayClientes, "FILTRARAUTORIZADA", 1);
  for (clientes->first(); !clientes->eof(); clientes->next()) {
    try {
      exibirLog(QStringLiteral("Supplier Pay - Solicitando Boletos ...") + clientes->fieldByName(QStringLiteral("DOCUMENTO")).asString(),
                clBlack);
      supplierPay("SOLICITARBOLETOS", clientes->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
      exibirLog(QStringLiteral("Supplier Pay - Boletos Ok"), clGreen);
    } catch (const std::exception& e) {
      exibirLog(legivel(e), clRed);
    }
  }
}

// Does nothing, and logs nothing, for an invoice without Supplier Pay billing to cancel. A failure
// is thrown on with its readable text, so the caller learns that the billing was not cancelled.
void TF_eDoc::cancelarFaturamentoSupplierPay(double id_nota_fiscal) {
  auto nota = abre(kSqlSupplierNotaCancelamento, "ID_NOTA_FISCAL", id_nota_fiscal);
  if (nota->isEmpty())
    return;
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), clBlack);
  // A transaction the caller holds is its own: a failure takes back only the one started here (the
  // failed call itself leaves nothing behind), so the caller's work stays as it was.
  const bool propria = !db.inTransaction();
  try {
    if (propria)
      db.startTransaction();
    supplierPay("CANCELARFATURAMENTO", id_nota_fiscal);
    db.commit();
    nota->close();
  } catch (const std::exception& e) {
    const QString texto = legivel(e);
    if (propria && db.inTransaction())
      db.rollback();
    // Comes after the rollback, which would otherwise take this change back too if it were made in
    // the same transaction.
    setarNFeProcessamento(id_nota_fiscal);
    throw Error(texto);
  }
  exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), clGreen);
}

}  // namespace zorda::edoc
