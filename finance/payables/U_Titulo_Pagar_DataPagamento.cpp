/*
 * Prints receipts for the payable titles whose keys are in CLAUSULA_IN under key 0, after asking
 * for a payment date where the layout needs one. The constructor gives each query its text once;
 * imprime then picks a layout, runs the master query, refuses when there is nothing to print, and
 * builds the page in a callback that runs for each master row. That callback reruns the payment
 * queries for the row's creditor, so it shares the dialog's query objects and their parameters
 * with imprime. Folha places the texts from top to bottom inside the band. At the end, a
 * registered screen entry drives the same path from two title keys.
 */
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/extenso.h"
#include "platform/printing/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::printing::ReportBand;
using zorda::printing::ReportItem;

// Starts null; nothing in this source assigns it, so code that uses it must first create the
// dialog and set it.
TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

// For literals with accented letters: the source bytes are read as UTF-8, so "ª" or "ç" does not
// turn into two characters.
QString texto(const char* s) { return QString::fromUtf8(s); }

// The titles handed to the receipt (CLAUSULA_IN key 0) of the permitted companies, as T.
const char* const kSelecionados =
    "T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"
    " AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS)";
// One creditor: the customer (:CLIENTE, -1 for none) or the supplier of titles without customer.
const char* const kCredor =
    " AND NVL(T.CODIGO_CLIENTE, -1) = :CLIENTE AND (T.CODIGO_CLIENTE IS NOT NULL OR T.CODIGO_FORNECEDOR = :FORNECEDOR)";
// Titles with a payment on the chosen date (layouts C and D: :SO_DATA 1).
const char* const kNaData =
    " AND (:SO_DATA = 0 OR EXISTS (SELECT 1 FROM ZORDA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    " AND TRUNC(P.DATA) = TRUNC(CAST(:DATA AS DATE))))";

// Gives one row per company, creditor and settled state, so a supplier with both settled and open
// titles yields two rows. A title with a customer belongs to the customer, and its supplier code
// is returned null. ACRESCIMOS adds the fine once and the daily interest per day past the original
// due date: fine 10, interest 2, five days late and VALOR_JUROS 1 give 10 + 5 * 2 + 1 = 21.
// VALOR_TITULO is a separate sum over the creditor's selected titles, settled or not.
QString sqlRecibo() {
  // Both conditions name the title table T, so any query they are put into must use that alias.
  // They are filled in twice, in the inner rows and in the VALOR_TITULO sum, so that both cover
  // the same titles.
  const QString sel = QLatin1String(kSelecionados), naData = QLatin1String(kNaData);
  return QStringLiteral(
             "SELECT R.*,"
             " ZORDA_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(R.CODIGO_FORNECEDOR, R.CODIGO_CLIENTE, CAST(:DATA AS DATE)) NUMERO_TITULO,"
             " TRIM(ZORDA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO(R.CODIGO_FORNECEDOR, R.CODIGO_CLIENTE, CAST(:DATA AS DATE))) EMISSAO,"
             " TRIM(ZORDA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(R.CODIGO_FORNECEDOR, R.CODIGO_CLIENTE, CAST(:DATA AS DATE))) VENCIMENTO,"
             " TRIM(ZORDA_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO(R.CODIGO_FORNECEDOR, R.CODIGO_CLIENTE, CAST(:DATA AS DATE))) OBSERVACAO,"
             " (SELECT SUM(T.VALOR) FROM ZORDA_FIN.TITULO_PAGAR T WHERE %1%2 AND NVL(T.CODIGO_CLIENTE, -1) = NVL(R.CODIGO_CLIENTE, -1)"
             " AND (T.CODIGO_CLIENTE IS NOT NULL OR T.CODIGO_FORNECEDOR = R.CODIGO_FORNECEDOR)) VALOR_TITULO"
             " FROM (SELECT X.CODIGO_EMPRESA, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.CODIGO_FORNECEDOR, X.CODIGO_CLIENTE, X.TIPO_PESSOA,"
             " X.RAZAO_SOCIAL_FORNECEDOR, X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA,"
             " X.CONTA_CORRENTE_FORNECEDOR,"
             " CASE WHEN X.TIPO_PESSOA = 'J' THEN ZORDA.FORMATA_CNPJ(X.CNPJ) ELSE ZORDA.FORMATA_CPF(X.CNPJ) END CGC,"
             " SUM(X.VALOR_LIQUIDO) VALOR_LIQUIDO, SUM(X.ACRESCIMOS) ACRESCIMOS, SUM(X.DESCONTOS) DESCONTOS, SUM(X.VALOR) VALOR_TOTAL,"
             " X.BAIXA_LIQUIDADA"
             " FROM (SELECT T.CODIGO_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CIDADE CIDADE_EMPRESA,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN T.CODIGO_FORNECEDOR END CODIGO_FORNECEDOR, T.CODIGO_CLIENTE,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.TIPO_PESSOA ELSE C.TIPO_PESSOA END TIPO_PESSOA,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.RAZAO_SOCIAL ELSE NVL(C.RAZAO_SOCIAL, C.NOME) END RAZAO_SOCIAL_FORNECEDOR,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.ENDERECO || ' ' || F.NUMERO ELSE C.ENDERECO || ' ' || C.NUMERO END ENDERECO_FORNECEDOR,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.UF ELSE C.UF END UF,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CIDADE ELSE C.CIDADE END CIDADE_FORNECEDOR,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CGC ELSE C.CGC END CNPJ,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.FONE ELSE C.FONE END FONE,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END CODIGO_BANCO,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CODIGO_AGENCIA IS NOT NULL THEN F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA END CODIGO_AGENCIA,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CONTA_CORRENTE_FORNECEDOR IS NOT NULL THEN F.CONTA_CORRENTE_FORNECEDOR || '-' || F.DIGITO_CONTA_CORRENTE END"
             " CONTA_CORRENTE_FORNECEDOR,"
             " ZORDA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,"
             " CASE WHEN TRUNC(SYSDATE) > TRUNC(T.DATA_VENCIMENTO_ORIGINAL) THEN NVL(T.MULTA, 0)"
             " + (TRUNC(SYSDATE) - TRUNC(T.DATA_VENCIMENTO_ORIGINAL)) * NVL(T.MORA_DIARIA, 0) ELSE 0 END + NVL(T.VALOR_JUROS, 0) ACRESCIMOS,"
             " CASE WHEN T.VALOR = ZORDA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) THEN 0"
             " ELSE (TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO)) * NVL(T.DESCONTO, 0) END + NVL(T.ABATIMENTO, 0)"
             " + CASE WHEN TRUNC(SYSDATE) < TRUNC(T.DATA_VENCIMENTO_ORIGINAL)"
             " THEN (TRUNC(T.DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE)) * NVL(T.DESCONTO_DIARIO, 0) ELSE 0 END DESCONTOS,"
             " T.VALOR, CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 1 ELSE 0 END BAIXA_LIQUIDADA"
             " FROM ZORDA_FIN.TITULO_PAGAR T JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
             " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
             " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
             " WHERE %1%2) X"
             " GROUP BY X.CODIGO_EMPRESA, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.CODIGO_FORNECEDOR, X.CODIGO_CLIENTE, X.TIPO_PESSOA,"
             " X.RAZAO_SOCIAL_FORNECEDOR, X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA,"
             " X.CONTA_CORRENTE_FORNECEDOR, X.BAIXA_LIQUIDADA) R"
             " ORDER BY R.RAZAO_SOCIAL_FORNECEDOR, R.CODIGO_FORNECEDOR, R.CODIGO_CLIENTE, R.BAIXA_LIQUIDADA DESC")
      .arg(sel, naData);
}

// The five sources of a title's payments, as S (title), DATA, DESCRICAO, DOCUMENTO, VALOR_LIQUIDO and
// ORDEM (the row's place on its day), over settlement types that exist.
const char* const kFontes =
    "SELECT P.SEQUENCIAL_TITULO_PAGAR S, P.DATA, B.DESCRICAO, '(' || EM.CODIGO_ESPECIE || ') ' || M.DOCUMENTO DOCUMENTO,"
    " P.VALOR_LIQUIDO, P.DATA_CRIACAO ORDEM"
    " FROM ZORDA_FIN.PAGAMENTO_TITULO P JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"
    " LEFT JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"
    " LEFT JOIN ZORDA_FIN.ESPECIE_MOVIMENTO EM ON EM.SEQUENCIAL_ESPECIE_MOVIMENTO = M.SEQUENCIAL_ESPECIE_MOVIMENTO"
    " UNION ALL "
    "SELECT PF.SEQUENCIAL_TITULO_PAGAR, PF.DATA, B.DESCRICAO, '(' || ES.CODIGO_ESPECIE || ') ' || TT.NUMERO_TITULO,"
    " PF.VALOR_LIQUIDO, PF.DATA_CRIACAO"
    " FROM ZORDA_FIN.PAGAMENTO_FATURA PF JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA"
    " JOIN ZORDA_FIN.TITULO_PAGAR TT ON TT.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR"
    " LEFT JOIN ZORDA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = TT.SEQUENCIAL_ESPECIE_TITULO"
    " UNION ALL "
    "SELECT ET.SEQUENCIAL_TITULO_PAGAR, M.DATA, B.DESCRICAO, '(' || EM.CODIGO_ESPECIE || ') ' || M.DOCUMENTO, ET.VALOR_LIQUIDO, M.DATA_CRIACAO"
    " FROM ZORDA_FIN.ESTORNO_PAGAMENTO_TITULO ET JOIN ZORDA_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO"
    " JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = ET.CODIGO_TIPO_BAIXA"
    " JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO"
    " LEFT JOIN ZORDA_FIN.ESPECIE_MOVIMENTO EM ON EM.SEQUENCIAL_ESPECIE_MOVIMENTO = M.SEQUENCIAL_ESPECIE_MOVIMENTO"
    " UNION ALL "
    "SELECT ET.SEQUENCIAL_TITULO_PAGAR, M.DATA, B.DESCRICAO, '(' || EM.CODIGO_ESPECIE || ') ' || M.DOCUMENTO, -ET.VALOR_LIQUIDO, M.DATA_CRIACAO"
    " FROM ZORDA_FIN.ESTORNO_PAGAMENTO_TITULO ET JOIN ZORDA_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO"
    " JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = ET.CODIGO_TIPO_BAIXA"
    " JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO"
    " LEFT JOIN ZORDA_FIN.ESPECIE_MOVIMENTO EM ON EM.SEQUENCIAL_ESPECIE_MOVIMENTO = M.SEQUENCIAL_ESPECIE_MOVIMENTO"
    " UNION ALL "
    "SELECT H.SEQUENCIAL_TITULO_PAGAR, H.DATA, O.DESCRICAO, '(OCOR.)', H.COMPLEMENTO_NUMERICO, H.DATA_CRIACAO"
    " FROM ZORDA_FIN.HISTORICO_OCORRENCIA H JOIN ZORDA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
    " WHERE O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'";

// The aggregate without GROUP BY returns exactly one row, and NVL turns "no payments" into 0, so
// the reader needs no empty check. In the sources, a reversal appears as a plus on the reversed
// movement and a minus on the generated one: a reversed 100 adds 100 and -100, which is 0.
QString sqlPagamento() {
  return QStringLiteral("SELECT NVL(SUM(V.VALOR_LIQUIDO), 0) VALOR_PAGO FROM (%1) V"
                        " JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.S WHERE %2%3")
      .arg(QLatin1String(kFontes), QLatin1String(kSelecionados), QLatin1String(kCredor));
}

// Uses the same sources and filters as sqlPagamento, so the lines listed in layout F add up to the
// value that valorPago returns. ORDEM keeps the payments of one day in the order they were
// created.
QString sqlFormaPagamento() {
  return QStringLiteral("SELECT V.DESCRICAO, V.DOCUMENTO, V.DATA, V.VALOR_LIQUIDO FROM (%1) V"
                        " JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.S WHERE %2%3"
                        " ORDER BY V.DATA, V.ORDEM, T.SEQUENCIAL_TITULO_PAGAR")
      .arg(QLatin1String(kFontes), QLatin1String(kSelecionados), QLatin1String(kCredor));
}

// Payments and invoice payments of settlement types PAGAR 1 and TIPO B, C or D.
const char* const kPagamentosBCD =
    "SELECT P.SEQUENCIAL_TITULO_PAGAR S, P.DATA, P.CODIGO_TIPO_BAIXA, B.DESCRICAO, M.DOCUMENTO, P.CODIGO_BANCO, P.VALOR_LIQUIDO,"
    " P.OBSERVACAO, 0 FATURA, P.DATA_CRIACAO ORDEM, P.ID_PAGAMENTO_TITULO ID"
    " FROM ZORDA_FIN.PAGAMENTO_TITULO P JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"
    " LEFT JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO"
    " WHERE B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')"
    " UNION ALL "
    "SELECT PF.SEQUENCIAL_TITULO_PAGAR, PF.DATA, PF.CODIGO_TIPO_BAIXA, B.DESCRICAO, TT.NUMERO_TITULO, 0, PF.VALOR_LIQUIDO,"
    " PF.OBSERVACAO, 1, PF.DATA_CRIACAO, PF.ID_PAGAMENTO_FATURA"
    " FROM ZORDA_FIN.PAGAMENTO_FATURA PF JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = PF.CODIGO_TIPO_BAIXA"
    " JOIN ZORDA_FIN.TITULO_PAGAR TT ON TT.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR"
    " WHERE B.PAGAR = 1 AND B.TIPO IN ('B', 'C', 'D')";

// Lists the payments made on the chosen day, with two counts per title: QTD_BAIXAS over all dates
// and QTD_DIA for that day only. A title paid in March, April and twice today has QTD_BAIXAS 4 and
// QTD_DIA 2. A null DATA matches nothing, so the result is then empty. The closing ID in the
// ordering makes the sequence stable when payments share a creation time.
QString sqlHistoricoPagamento() {
  return QStringLiteral(
             "SELECT V.DATA DATA_PAGAMENTO, T.DATA_BAIXA, T.SEQUENCIAL_TITULO_PAGAR, 'Título No. ' || T.NUMERO_TITULO || ': ' NUMERO_TITULO,"
             " V.OBSERVACAO, V.CODIGO_TIPO_BAIXA, V.DESCRICAO DESCRICAO_TIPO, V.DOCUMENTO, V.CODIGO_BANCO, BC.NOME NOME_BANCO, V.VALOR_LIQUIDO,"
             " V.FATURA, I.CIFRA,"
             " (SELECT COUNT(*) FROM (%1) Q WHERE Q.S = T.SEQUENCIAL_TITULO_PAGAR) QTD_BAIXAS,"
             " (SELECT COUNT(*) FROM (%1) Q WHERE Q.S = T.SEQUENCIAL_TITULO_PAGAR AND TRUNC(Q.DATA) = TRUNC(CAST(:DATA AS DATE))) QTD_DIA"
             " FROM (%1) V JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.S"
             " LEFT JOIN ZORDA_FIN.BANCO BC ON BC.CODIGO_BANCO = V.CODIGO_BANCO"
             " LEFT JOIN ZORDA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"
             " WHERE %2%3 AND TRUNC(V.DATA) = TRUNC(CAST(:DATA AS DATE))"
             " ORDER BY T.SEQUENCIAL_TITULO_PAGAR, V.ORDEM, V.FATURA, V.ID")
      .arg(QLatin1String(kPagamentosBCD), QLatin1String(kSelecionados), QLatin1String(kCredor));
}

// Layout A works per title rather than per creditor, so there is no grouping and there are no
// parameters; the selection alone limits the rows. DATA_VENCIMENTO_DESC holds only the city and a
// comma, and imprime appends the due date in words. A missing TIPO_PESSOA is taken as 'F', which
// formats the document number as a CPF.
QString sqlReciboLayoutA() {
  return QStringLiteral(
             "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.NUMERO_TITULO, ZORDA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,"
             " CASE WHEN T.VALOR = ZORDA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) THEN 0"
             " ELSE (TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO)) * NVL(T.MULTA, 0) END"
             " + CASE WHEN TRUNC(SYSDATE) > TRUNC(T.DATA_VENCIMENTO_ORIGINAL)"
             " THEN (TRUNC(SYSDATE) - TRUNC(T.DATA_VENCIMENTO_ORIGINAL)) * NVL(T.MORA_DIARIA, 0) ELSE 0 END + NVL(T.VALOR_JUROS, 0) ACRESCIMOS,"
             " CASE WHEN T.VALOR = ZORDA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) THEN 0"
             " ELSE (TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) - TRUNC(T.DATA_VENCIMENTO)) * NVL(T.DESCONTO, 0) END + NVL(T.ABATIMENTO, 0)"
             " + CASE WHEN TRUNC(SYSDATE) < TRUNC(T.DATA_VENCIMENTO_ORIGINAL)"
             " THEN (TRUNC(T.DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE)) * NVL(T.DESCONTO_DIARIO, 0) ELSE 0 END DESCONTOS,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.RAZAO_SOCIAL ELSE NVL(C.RAZAO_SOCIAL, C.NOME) END RAZAO_SOCIAL_FORNECEDOR,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.ENDERECO || ' ' || F.NUMERO ELSE C.ENDERECO || ' ' || C.NUMERO END ENDERECO_FORNECEDOR,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.UF ELSE C.UF END UF,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CIDADE ELSE C.CIDADE END CIDADE_FORNECEDOR,"
             " CASE WHEN NVL(CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.TIPO_PESSOA ELSE C.TIPO_PESSOA END, 'F') = 'J'"
             " THEN ZORDA.FORMATA_CNPJ(CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CGC ELSE C.CGC END)"
             " ELSE ZORDA.FORMATA_CPF(CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CGC ELSE C.CGC END) END CGC,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.FONE ELSE C.FONE END FONE,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END CODIGO_BANCO,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CODIGO_AGENCIA IS NOT NULL THEN F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA END CODIGO_AGENCIA,"
             " CASE WHEN T.CODIGO_CLIENTE IS NULL AND F.CONTA_CORRENTE_FORNECEDOR IS NOT NULL THEN F.CONTA_CORRENTE_FORNECEDOR || '-' || F.DIGITO_CONTA_CORRENTE END"
             " CONTA_CORRENTE_FORNECEDOR,"
             " 'Recebemos de ' || UPPER(E.RAZAO_SOCIAL) RECEBEMOS_DE, UPPER(E.CIDADE) || ', ' DATA_VENCIMENTO_DESC, T.DATA_VENCIMENTO"
             " FROM ZORDA_FIN.TITULO_PAGAR T JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
             " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
             " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
             " WHERE %1 ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR")
      .arg(QLatin1String(kSelecionados));
}

// The %1 slot takes further columns, each with its leading comma, or an empty text. The quoted
// aliases keep their case and accent, so fields must be asked for exactly as "Filial" and
// "Endereço".
const char* const kEmpresa =
    "SELECT E.RAZAO_SOCIAL, E.UF, E.ENDERECO || ' ' || E.NUMERO \"Filial\", E.CIDADE || '-' || E.CEP \"Endereço\", E.CIDADE,"
    " E.CIDADE || ' - ' || E.UF CIDADE_UF, E.FONE FAX, E.CGC, E.INSCRICAO_ESTADUAL%1"
    " FROM ZORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA";

// The part after the semicolon is for negative values and brings its own minus sign.
const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");

// Used for the figures in the value boxes; amounts inside running text go through valorFm.
QString valor(double v) { return zorda::printing::formatNumber(v, kFormatoValor); }

// Returns the bare words; the receipts add the surrounding parentheses themselves.
QString extenso(double v) {
  zorda::printing::TExtenso e;
  e.Value = v;
  return e.Text();
}

// "FM99G999G990D00": thousands with ".", two decimals with ",", no padding.
QString valorFm(double v) { return zorda::printing::formatNumber(v, QStringLiteral("#,##0.00;-#,##0.00")); }

// Decodes the field name as UTF-8 because one of the names asked for is "Endereço"; read as
// Latin-1 it would not match the column.
QString s(const zorda::data::DataSet& q, const char* campo) { return q.fieldByName(QString::fromUtf8(campo)).asString(); }
// Takes Latin-1 names, so it suits plain ASCII field names only; a column with an accent needs the
// UTF-8 decoding used in s.
double f(const zorda::data::DataSet& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }

// Lays a receipt's texts out top-down in one band: each add() is one line (or a label and its value).
class Folha {
 public:
  // The step from one line to the next. A text box is 0.3 lower than this (3.7), which leaves a
  // small gap so that neighbouring boxes do not touch.
  static constexpr double kLinha = 4;
  // Keeps a reference to the band, so a Folha must not outlive it; it is created inside the print
  // callback for each copy.
  Folha(ReportBand& band, double topo) : band_(band), y_(topo) {}
  // Places the text at the current height and then moves down: from a top of 0 the first line
  // covers 0 to 3.7 and the second starts at 4.
  void linha(const QString& nome, const QString& t, double x = 0, double largura = 190) {
    band_.add(ReportItem::label(nome, QRectF(x, y_, largura, kLinha - 0.3), t));
    y_ += kLinha;
  }
  // A label and its value: on the whole line (coluna -1), or in the left (0) or right (1) half of it;
  // the line ends after the whole line and after the right half.
  void par(const QString& nome, const QString& rotulo, const QString& t, double larguraRotulo = 40, int coluna = -1) {
    // The page is 190 wide and each half 95. With a label of 35 in the right half, the label
    // starts at 95 and the value at 130, leaving the value 95 - 35 = 60, which ends at 190.
    const double x = coluna == 1 ? 95 : 0, largura = coluna == -1 ? 190 : 95;
    // The "L" prefix gives the label a name of its own next to the value, such as LCGC beside CGC.
    band_.add(ReportItem::label(QStringLiteral("L") + nome, QRectF(x, y_, larguraRotulo, kLinha - 0.3), rotulo));
    band_.add(ReportItem::label(nome, QRectF(x + larguraRotulo, y_, largura - larguraRotulo, kLinha - 0.3), t));
    // The left half leaves the height unchanged so that the right half lands on the same line. A
    // call with coluna 0 must therefore be followed by one with coluna 1, or the next text is
    // printed over it.
    if (coluna != 0)
      y_ += kLinha;
  }
  // Also the way to finish a line whose items were added straight to the band at y(), since those
  // do not move the position.
  void espaco(double mm) { y_ += mm; }
  // The height where the next line would start; callers use it both to place their own items and
  // to work out the band's height.
  double y() const { return y_; }

 private:
  // Borrowed, not owned: the report holds the band and prints it after the callback returns.
  ReportBand& band_;
  double y_;
};

}  // namespace

// Gives for example "05 de março de 2024" for 5 March 2024. The date must be valid, because its
// month number selects the name.
QString dataPorExtenso(const QDate& d) {
  // Ordered from January at index 0, hence the month minus 1 in the lookup.
  static const char* const meses[] = {"janeiro", "fevereiro", "março", "abril",    "maio",     "junho",
                                      "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  // The day is padded to two digits with a zero. The month name has to be decoded as UTF-8 for the
  // "ç" of "março".
  return QStringLiteral("%1 de %2 de %3").arg(d.day(), 2, 10, QLatin1Char('0')).arg(QString::fromUtf8(meses[d.month() - 1])).arg(d.year());
}

// Builds the small dialog and prepares all the queries without opening any; parameters are set
// when a receipt is printed.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent* owner)
    : TFilter(owner, QStringLiteral("F_Titulo_Pagar_DataPagamento")) {
  setCaption(QStringLiteral("Informe a data"));
  auto* linha = new QHBoxLayout(ClientArea);
  Label1 = new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Data Pagamento"));
  data_pagamento = new TcxDateEdit(this, ClientArea, QStringLiteral("data_pagamento"));
  // Only a starting value: for the layouts that ask for a date, imprime replaces it with the day
  // of the title's latest payment before showing the dialog.
  data_pagamento->setDate(QDate::currentDate());
  linha->addWidget(Label1);
  linha->addWidget(data_pagamento);
  resize(260, 100);
  Q_Recibo.sql().setText(sqlRecibo());
  Q_Pagamento.sql().setText(sqlPagamento());
  Q_FormaPagamento.sql().setText(sqlFormaPagamento());
  Q_HistoricoPagamento.sql().setText(sqlHistoricoPagamento());
  Q_Recibo_layoutA.sql().setText(sqlReciboLayoutA());
  // Only this company query has the formatted CNPJ and state registration, which layout F prints.
  // Q_Firma below has the same base columns without them, for the other layouts that have a
  // company block.
  Q_Empresa_Report.sql().setText(QString::fromUtf8(kEmpresa).arg(
      QStringLiteral(", ZORDA.FORMATA_CNPJ(E.CGC) CGC_FORMATADO, ZORDA.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL, 'J', E.UF) INSCRICAO_ESTADUAL_FORMATADO")));
  Q_Firma.sql().setText(QString::fromUtf8(kEmpresa).arg(QString()));
  // Searches the same settlement types as the payment history, so the day it suggests is one on
  // which the history has rows for that title.
  Q_UltimoPagamento.sql().setText(QStringLiteral("SELECT MAX(V.DATA) FROM (%1) V WHERE V.S = :CHAVE").arg(QLatin1String(kPagamentosBCD)));
  // Without a data module the queries get a null connection; the dialog can still be built, but
  // the queries need a connection before imprime opens them.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_Recibo, &Q_Pagamento, &Q_FormaPagamento, &Q_HistoricoPagamento, &Q_Recibo_layoutA, &Q_Empresa_Report,
                                &Q_Firma, &Q_UltimoPagamento})
    q->setConnection(db);
}

// A date at or below the editor's minimum counts as empty, as does an invalid one. B_OKClick and
// dataParametro both rely on this test, so what the dialog accepts and what the query receives
// agree on what "empty" means.
bool TF_Titulo_Pagar_DataPagamento::dataVazia() const {
  return !data_pagamento->Date().isValid() || data_pagamento->Date() <= data_pagamento->minimumDate();
}

// Overrides the base's OK so that the date is checked first; on refusal the focus goes back to the
// date for another try.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(TComponent* Sender) {
  // An empty date keeps the dialog open: checked before the base closes it.
  if (dataVazia()) {
    MessageDlg(texto("Informe uma data válida !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    data_pagamento->setFocus();
    return;
  }
  TFilter::B_OKClick(Sender);
  // imprime goes on only when ShowModal returns mrOk, so this result is what separates a confirmed
  // date from a cancelled dialog.
  setModalResult(mrOk);
}

// Turns the chosen date into the value for the DATA parameter, or a null when it is empty or out
// of range. The null still carries the date type.
QVariant TF_Titulo_Pagar_DataPagamento::dataParametro() const {
  if (dataVazia())
    return QVariant(QMetaType(QMetaType::QDate));
  const QDate d = data_pagamento->Date();
  // Accepts 1 January 1970 up to 3650 days from today, both ends included. A date outside becomes
  // null, and a null matches no payment day in the SQL.
  if (d < QDate(1970, 1, 1) || d > QDate::currentDate().addDays(3650))
    return QVariant(QMetaType(QMetaType::QDate));
  return d;
}

// Loads the logo on first use and keeps it for later receipts.
QImage TF_Titulo_Pagar_DataPagamento::logotipo() {
  // A separate flag, rather than a test for an empty image, means that a missing logo is looked
  // for only once.
  if (!logoCarregado_) {
    logo_ = CarregaLogotipo();
    logoCarregado_ = true;
  }
  return logo_;
}

// Sums what was paid to one creditor over the selected titles, on any date. The query is closed
// before its parameters change and left open afterwards. imprime calls it first to decide whether
// to print, then again for each row of the layouts without a date.
double TF_Titulo_Pagar_DataPagamento::valorPago(const QVariant& fornecedor, const QVariant& cliente) {
  Q_Pagamento.close();
  // Null codes are sent as -1 because a comparison with null would never match. Customer 7 sends
  // CLIENTE 7 and FORNECEDOR -1; supplier 12 sends CLIENTE -1 and FORNECEDOR 12, which selects
  // only titles without a customer.
  Q_Pagamento.paramByName(QStringLiteral("FORNECEDOR")).setValue(fornecedor.isNull() ? QVariant(-1) : fornecedor);
  Q_Pagamento.paramByName(QStringLiteral("CLIENTE")).setValue(cliente.isNull() ? QVariant(-1) : cliente);
  Q_Pagamento.open();
  return Q_Pagamento.fieldByName(QStringLiteral("VALOR_PAGO")).asFloat();
}

// Returns true once the receipt went to the preview or the printer, and false when the date was
// cancelled or there was no payment to declare; the user has been told in the latter case. The
// selected titles must already be in CLAUSULA_IN under key 0. tituloAtual only serves to suggest
// the date, and numeroTitulo only appears in the message.
bool TF_Titulo_Pagar_DataPagamento::imprime(const QString& layout, double empresa, double tituloAtual, const QString& numeroTitulo,
                                            bool preview) {
  // Spaces and case do not matter: " layout_c " selects layout C.
  const QString l = layout.trimmed().toUpper();
  const bool b = l == u"LAYOUT_B", c = l == u"LAYOUT_C", d = l == u"LAYOUT_D", e = l == u"LAYOUT_E", fF = l == u"LAYOUT_F";
  // Layout A is the fallback, so an empty or unknown name prints it too.
  const bool a = !(b || c || d || e || fF);
  // Layouts C and D cover the payments of a single day; this flag controls the dialog, the SQL
  // filter and the wording.
  const bool porData = c || d;
  // Both are opened for every layout because the place line takes the city from Q_Firma even when
  // layout F prints its company block from Q_Empresa_Report.
  for (zorda::data::Query* q : {&Q_Empresa_Report, &Q_Firma}) {
    q->close();
    q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q->open();
  }
  if (porData) {
    Q_UltimoPagamento.close();
    Q_UltimoPagamento.paramByName(QStringLiteral("CHAVE")).setValue(tituloAtual);
    Q_UltimoPagamento.open();
    // MAX returns one row even when the title has no payments, so the test has to be for a null
    // value and not for an empty result.
    if (Q_UltimoPagamento.field(0).isNull()) {
      MessageDlg(texto("Não existe Pagamento nesta data!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return false;
    }
    // Only a suggestion; the user can change it, and the date read after the dialog closes is the
    // one that counts.
    data_pagamento->setDate(Q_UltimoPagamento.field(0).asDateTime().date());
    if (ShowModal() != mrOk)
      return false;
  }
  // Layouts without a date get a null here instead of calling dataParametro, which would return
  // the date still in the dialog, today by default.
  const QVariant data = porData ? dataParametro() : QVariant(QMetaType(QMetaType::QDate));
  // The chosen query supplies the report's rows; everything below works on it through this
  // reference.
  zorda::data::Query& mestre = a ? Q_Recibo_layoutA : Q_Recibo;
  mestre.close();
  // Layout A's query has no DATA or SO_DATA parameter, so they are set only for the other layouts.
  if (!a) {
    Q_Recibo.paramByName(QStringLiteral("DATA")).setValue(data);
    Q_Recibo.paramByName(QStringLiteral("SO_DATA")).setValue(porData ? 1 : 0);
  }
  mestre.open();
  if (!a) {
    // The first creditor's paid value decides whether there is anything to print.
    const double pago = Q_Recibo.isEmpty() ? 0
                                           : valorPago(Q_Recibo.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value(),
                                                       Q_Recibo.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // Only the first creditor's payments are tested. With no rows the value is 0: layouts B, E and
    // F then stop with the message, while C and D, where the chosen day may match no title, go on
    // with an empty report.
    if (pago <= 0 && !(porData && Q_Recibo.isEmpty())) {
      MessageDlg(texto("Não existe pagamento para o título %1!").arg(numeroTitulo), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return false;
    }
  }

  zorda::printing::Report r;
  r.title = QStringLiteral("Recibo");
  // Lets the report walk the master query row by row. The callback reads the query's current row,
  // so the query must stay open, and this object alive, until printing ends.
  zorda::data::DataSetRowSource linhas(mestre);
  r.data = &linhas;
  const QImage logo = a ? QImage() : logotipo();
  const QString cidadeEmpresa = Q_Firma.fieldByName(QStringLiteral("CIDADE")).asString();
  // Layouts C and D are dated on the chosen payment day; the others, or a null date, use today.
  const QDate dataRecibo = data.isNull() || !porData ? QDate::currentDate() : data.toDate();
  // Layouts A and D print a single copy, the others two, marked "1ª Via" and "2ª Via".
  const int vias = (d || a) ? 1 : 2;
  // The height reserved for one copy; the second starts here unless the first one is longer.
  const double alturaVia = 140;

  // In layout F each creditor starts on a new page. The settled and the open row of one creditor
  // share the same key and so stay in one group.
  if (fF) {
    zorda::printing::ReportGroup g;
    g.name = QStringLiteral("Credor");
    // The separator keeps the codes apart: supplier 12 without customer gives "12|" and customer
    // 12 gives "|12", which would be equal without it.
    g.key = [](const zorda::printing::ReportRowSource& src) {
      return QVariant(src.fieldValue(QStringLiteral("CODIGO_FORNECEDOR")).toString() + u'|' +
                      src.fieldValue(QStringLiteral("CODIGO_CLIENTE")).toString());
    };
    g.newPage = true;
    r.groups << g;
  }

  // Builds the band's contents afresh for each master row. The lambda captures the locals of
  // imprime by reference, which works because the report is previewed or printed before imprime
  // returns.
  r.detail.beforePrint = [&, this](ReportBand& band) {
    // The same band serves every row, so without this the texts of earlier receipts would be
    // printed again.
    band.items.clear();
    if (a) {
      const zorda::data::DataSet& q = Q_Recibo_layoutA;
      Folha p(band, 0);
      p.linha(QStringLiteral("Titulo"), QStringLiteral("R E C I B O"));
      p.linha(QStringLiteral("RECEBEMOS_DE"), s(q, "RECEBEMOS_DE"));
      p.linha(QStringLiteral("LImportancia"), texto("A Importância de :"));
      p.linha(QStringLiteral("Extenso"), u'(' + extenso(f(q, "VALOR")) + u')');
      p.par(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Referente a:"), s(q, "NUMERO_TITULO"));
      p.espaco(3);
      // Each entry gives a caption and its field; the field name also names the three items of the
      // line: "L" for the caption, "R" for the currency sign and the bare name for the value.
      const struct {
        const char* rotulo;
        const char* campo;
      } tabela[] = {{"VALOR .....................", "VALOR"},
                    {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                    {"DESCONTOS...........", "DESCONTOS"},
                    {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
      // Lines are 5 apart with boxes of 4.5, a little looser than Folha's own lines. The values
      // are right-aligned between 60 and 90 so that their decimals line up.
      for (const auto& t : tabela) {
        const QString campo = QLatin1String(t.campo);
        band.add(ReportItem::label(QStringLiteral("L") + campo, QRectF(0, p.y(), 50, 4.5), texto(t.rotulo)));
        band.add(ReportItem::label(QStringLiteral("R") + campo, QRectF(50, p.y(), 10, 4.5), QStringLiteral("R$")));
        ReportItem v = ReportItem::label(campo, QRectF(60, p.y(), 30, 4.5), valor(f(q, t.campo)));
        v.alignment = Qt::AlignRight | Qt::AlignTop;
        band.add(v);
        p.espaco(5);
      }
      p.espaco(3);
      p.linha(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), s(q, "RAZAO_SOCIAL_FORNECEDOR"));
      p.linha(QStringLiteral("ENDERECO_FORNECEDOR"), s(q, "ENDERECO_FORNECEDOR"));
      p.linha(QStringLiteral("CIDADE_FORNECEDOR"), s(q, "CIDADE_FORNECEDOR") + QStringLiteral(" - ") + s(q, "UF"));
      p.par(QStringLiteral("CGC"), QStringLiteral("CNPJ/CPF:"), s(q, "CGC"));
      p.par(QStringLiteral("FONE"), QStringLiteral("FONE:"), s(q, "FONE"));
      p.par(QStringLiteral("CODIGO_BANCO"), QStringLiteral("BANCO"), s(q, "CODIGO_BANCO"));
      p.par(QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("AGENCIA"), s(q, "CODIGO_AGENCIA"));
      p.par(QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("C/ CORRENTE"), s(q, "CONTA_CORRENTE_FORNECEDOR"));
      p.espaco(3);
      // The query supplies the city in capitals with ", " at the end; the due date in words
      // completes the line.
      p.linha(QStringLiteral("DATA_VENCIMENTO_DESC"),
              s(q, "DATA_VENCIMENTO_DESC") + dataPorExtenso(q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date()));
      // The height follows the position reached: the heading and title lines end at 20, the values
      // at 43, the creditor's data at 78 and the date line at 85, so the band is 90 high.
      band.height = p.y() + 5;
      return;
    }

    const zorda::data::DataSet& q = Q_Recibo;
    // At most one of the two codes is set, because the query returns the supplier as null when the
    // title has a customer.
    const QVariant fornecedor = q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    const QVariant cliente = q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
    // What the receipt declares received, and the extra lines of its layout.
    double recebido = 0, emPalavras = 0;
    QString referencia = QStringLiteral("referente ao pagamento do(s):");
    QStringList formas, observacoes, titulosObs;
    if (porData) {
      // Stays blank when the chosen day has no payment for this creditor; the wording is decided
      // from the first payment found.
      referencia.clear();
      Q_HistoricoPagamento.close();
      Q_HistoricoPagamento.paramByName(QStringLiteral("FORNECEDOR")).setValue(fornecedor.isNull() ? QVariant(-1) : fornecedor);
      Q_HistoricoPagamento.paramByName(QStringLiteral("CLIENTE")).setValue(cliente.isNull() ? QVariant(-1) : cliente);
      Q_HistoricoPagamento.paramByName(QStringLiteral("DATA")).setValue(data);
      Q_HistoricoPagamento.open();
      zorda::data::Query& h = Q_HistoricoPagamento;
      if (!h.isEmpty()) {
        h.first();
        // The wording compares the settlement date of the first title with the day of its payment.
        // When they differ the payment is partial. When they match it is "total" if it was the
        // title's only payment and "final" if there were others: three payments with the last on
        // the settlement day give "final".
        const QDate baixa = h.fieldByName(QStringLiteral("DATA_BAIXA")).asDateTime().date();
        const QDate pagamento = h.fieldByName(QStringLiteral("DATA_PAGAMENTO")).asDateTime().date();
        const int qtd = h.fieldByName(QStringLiteral("QTD_BAIXAS")).asInteger();
        if (qtd == 1)
          referencia = baixa != pagamento ? QStringLiteral("referente ao pagamento parcial do(s):") : QStringLiteral("referente ao pagamento total do(s):");
        else if (qtd > 1)
          referencia = baixa != pagamento ? QStringLiteral("referente ao pagamento parcial do(s):") : QStringLiteral("referente ao pagamento final do(s):");
        // Starts as an empty value, so the first title with an observation counts as a new one and
        // gets its number printed.
        QVariant tituloObsAnterior;
        for (; !h.eof(); h.next()) {
          // Adding in decimals avoids binary remainders: 0.10 + 0.20 stays 0.30, so the figure and
          // the words made from it agree to the cent.
          recebido = (ora::Exact::fromNumber(recebido) + ora::Exact::fromNumber(f(h, "VALOR_LIQUIDO"))).toDouble();  // on the decimals
          QString linha = s(h, "DESCRICAO_TIPO");
          const QString banco = s(h, "CODIGO_BANCO") + QStringLiteral(" - ") + s(h, "NOME_BANCO");
          // Settlement type 29 is described by its bank alone; the other types also give the
          // document number.
          if (h.fieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).asInteger() == 29)
            linha += QStringLiteral(" do Banco ") + banco;
          else
            linha += texto(" Nº ") + s(h, "DOCUMENTO") + QStringLiteral(" do Banco ") + banco;
          // With one payment on the day, the receipt's total already states the amount. It is
          // added to the line when the title has several payments that day, or for an invoice
          // payment.
          if (h.fieldByName(QStringLiteral("QTD_DIA")).asInteger() > 1 || h.fieldByName(QStringLiteral("FATURA")).asInteger() == 1)
            linha += QStringLiteral(" no valor de ") + s(h, "CIFRA") + valorFm(f(h, "VALOR_LIQUIDO"));
          // Layout C lists at most four payments but still adds up all of them: six payments of 10
          // show four lines and a total of 60. Layout D lists every one.
          if (d || formas.size() < 4)
            formas << linha;
          const QString obs = s(h, "OBSERVACAO");
          // Only layout C has observations: the first four that are not blank, whichever payments
          // they come from.
          if (c && !obs.trimmed().isEmpty() && observacoes.size() < 4) {
            const QVariant titulo = h.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
            // The number is shown only at the first observation of a title. An empty text is
            // stored for the following ones, so that both lists keep the same length and can be
            // read with one index.
            titulosObs << (titulo != tituloObsAnterior ? s(h, "NUMERO_TITULO") : QString());
            observacoes << obs;
            tituloObsAnterior = titulo;
          }
        }
      }
      // In layouts C and D the words state the sum of the day's payments, the same value as the
      // figure.
      emPalavras = recebido;
    } else {
      // Layouts B, E and F count every payment of the creditor's selected titles, whatever its
      // day.
      recebido = valorPago(fornecedor, cliente);
      emPalavras = f(q, "VALOR_TITULO");
    }
    if (fF) {
      Q_FormaPagamento.close();
      Q_FormaPagamento.paramByName(QStringLiteral("FORNECEDOR")).setValue(fornecedor.isNull() ? QVariant(-1) : fornecedor);
      Q_FormaPagamento.paramByName(QStringLiteral("CLIENTE")).setValue(cliente.isNull() ? QVariant(-1) : cliente);
      Q_FormaPagamento.open();
      // Padding to 30 and 35 characters lines up the columns; a longer text is not cut and pushes
      // the rest of its line to the right.
      for (Q_FormaPagamento.first(); !Q_FormaPagamento.eof(); Q_FormaPagamento.next())
        formas << QStringLiteral("Tipo: ") + s(Q_FormaPagamento, "DESCRICAO").leftJustified(30, u' ') + QStringLiteral("Documento: ") +
                      s(Q_FormaPagamento, "DOCUMENTO").leftJustified(35, u' ') + QStringLiteral("Data: ") +
                      Q_FormaPagamento.fieldByName(QStringLiteral("DATA")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                      QStringLiteral("Valor : ") + valorFm(f(Q_FormaPagamento, "VALOR_LIQUIDO"));
    }
    // Only the query used for layout F has the _FORMATADO columns that its company block reads, so
    // this choice and the block below must change together.
    const zorda::data::DataSet& emp = fF ? static_cast<zorda::data::DataSet&>(Q_Empresa_Report) : Q_Firma;
    // Only layout F leaves out the full discharge, and only for a row of titles still open
    // (BAIXA_LIQUIDADA 0); every other case prints the complete one.
    const QString fecho = fF && q.fieldByName(QStringLiteral("BAIXA_LIQUIDADA")).asInteger() == 0
                              ? QStringLiteral("Por ser verdade, firmo o presente recibo. ")
                              : texto("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada mais tendo a receber. ");
    // Holds where the latest copy ended, which places the second copy and gives the band its
    // height.
    double fim = 0;
    for (int via = 1; via <= vias; ++via) {
      // Items of the second copy get the suffix "_2", so CGC and CGC_2 stay distinct within the
      // one band.
      const QString sufixo = via == 1 ? QString() : QStringLiteral("_2");
      const auto nome = [&sufixo](const char* n) { return QString::fromLatin1(n) + sufixo; };
      // The second copy normally starts at 140. If the first ran to 150, it starts at 152 instead,
      // so that the copies do not overlap.
      Folha p(band, via == 1 ? 0 : std::max(alturaVia, fim + 2));
      // The logo takes no height of its own: the two steps below add 7 + 6 = 13, which clears its
      // 12 before the first line that begins at the left edge. Without a logo the layout stays the
      // same.
      if (!logo.isNull())
        band.add(ReportItem::picture(nome("Logo"), QRectF(0, p.y(), 30, 12), logo));
      band.add(ReportItem::label(nome("Titulo"), QRectF(60, p.y(), 60, 6), QStringLiteral("  Recibo")));
      band.add(ReportItem::label(nome("Via"), QRectF(170, p.y(), 20, 5), via == 1 ? texto("1ª Via") : texto("2ª Via")));
      p.espaco(7);
      band.add(ReportItem::label(nome("LValorRecebido"), QRectF(120, p.y(), 35, 4.5), QStringLiteral("Valor Recebido")));
      band.add(ReportItem::label(nome("LRS"), QRectF(155, p.y(), 8, 4.5), QStringLiteral("R$")));
      ReportItem vr = ReportItem::label(nome("ValorRecebido"), QRectF(163, p.y(), 27, 4.5), valor(recebido));
      vr.alignment = Qt::AlignRight | Qt::AlignTop;
      band.add(vr);
      p.espaco(6);
      // The company data are three lines of left and right halves; each pair must keep its order,
      // since only the right half moves the position down.
      if (fF) {
        p.par(nome("RAZAO_SOCIAL"), QStringLiteral("Empresa"), s(emp, "RAZAO_SOCIAL"), 35, 0);
        p.par(nome("Filial"), texto("Endereço"), s(emp, "Filial"), 35, 1);
        p.par(nome("CIDADE_UF"), QStringLiteral("Cidade"), s(emp, "CIDADE_UF"), 35, 0);
        p.par(nome("INSCRICAO_ESTADUAL"), texto("Inscrição Estadual"), s(emp, "INSCRICAO_ESTADUAL_FORMATADO"), 35, 1);
        p.par(nome("CGC"), QStringLiteral("CNPJ"), s(emp, "CGC_FORMATADO"), 35, 0);
        p.par(nome("FAX"), QStringLiteral("Fone/Fax"), s(emp, "FAX"), 35, 1);
      } else {
        p.par(nome("RAZAO_SOCIAL"), QStringLiteral("Empresa"), s(emp, "RAZAO_SOCIAL"), 25, 0);
        p.par(nome("Filial"), QStringLiteral("Filial"), s(emp, "Filial"), 25, 1);
        p.par(nome("Endereco"), texto("Endereço"), s(emp, "Endereço"), 25, 0);
        p.par(nome("INSCRICAO_ESTADUAL"), QStringLiteral("Inscr. Est."), s(emp, "INSCRICAO_ESTADUAL"), 25, 1);
        p.par(nome("CGC"), QStringLiteral("CNPJ"), s(emp, "CGC"), 25, 0);
        p.par(nome("FAX"), QStringLiteral("Fone/Fax"), s(emp, "FAX"), 25, 1);
      }
      p.espaco(2);
      if (fF) {
        p.linha(nome("Declaro"), texto("DECLARO, para os devidos fins de direito, ter recebido da empresa ") + s(emp, "RAZAO_SOCIAL"));
      } else {
        // The sentence and the company name are two boxes on one line, at 0 and 110, so the
        // position is moved down once after both.
        band.add(ReportItem::label(nome("Declaro"), QRectF(0, p.y(), 110, 4.5), texto("DECLARO, para os devidos fins de direito, ter recebido da firma")));
        band.add(ReportItem::label(nome("Firma"), QRectF(110, p.y(), 80, 4.5), s(emp, "RAZAO_SOCIAL")));
        p.espaco(Folha::kLinha);
      }
      band.add(ReportItem::label(nome("LImportancia"), QRectF(0, p.y(), 50, 4.5), texto("a importância líquida de R$")));
      band.add(ReportItem::label(nome("Importancia"), QRectF(50, p.y(), 40, 4.5), valor(recebido)));
      p.espaco(Folha::kLinha);
      p.linha(nome("Extenso"), u'(' + extenso(emPalavras) + u')');
      p.linha(nome("Referencia"), referencia);
      p.par(nome("NUMERO_TITULO"), QStringLiteral("Título(s):"), s(q, "NUMERO_TITULO"), 30);
      p.par(nome("EMISSAO"), fF ? QStringLiteral("Data de Emissão:") : QStringLiteral("Emissão(ões):"), s(q, "EMISSAO"), 30);
      // Only layout E prints the due dates, although the query returns them for every layout that
      // uses it.
      if (e)
        p.par(nome("VENCIMENTO"), QStringLiteral("Vencimento(s):"), s(q, "VENCIMENTO"), 30);
      if (fF)
        p.par(nome("OBSERVACAO"), texto("Observação:"), s(q, "OBSERVACAO"), 30);
      if (porData || fF) {
        p.linha(nome("LFormas"), fF ? texto("Através das formas de Pagamento:") : texto("Através das formas de pagamento:"));
        // Indented by 5 with the width cut to 185, so the lines still end at 190. The number
        // follows the copy's suffix: Forma1 in the first copy, Forma_21 in the second.
        for (int i = 0; i < formas.size(); ++i)
          p.linha(nome("Forma") + QString::number(i + 1), formas[i], 5, 185);
      }
      if (c) {
        p.linha(nome("LObservacoes"), texto("Observações:"));
        // Safe to index both lists together because each observation was stored with its title
        // number or an empty text.
        for (int i = 0; i < observacoes.size(); ++i) {
          band.add(ReportItem::label(nome("TituloObs") + QString::number(i + 1), QRectF(5, p.y(), 40, 4.5), titulosObs[i]));
          band.add(ReportItem::label(nome("Obs") + QString::number(i + 1), QRectF(45, p.y(), 145, 4.5), observacoes[i]));
          p.espaco(Folha::kLinha);
        }
      }
      // Place and date: the city of the company given to imprime, with the chosen payment day or
      // today.
      p.linha(nome("Local"), cidadeEmpresa + QStringLiteral(", ") + dataPorExtenso(dataRecibo));
      p.linha(nome("Fecho"), fecho);
      // Leaves room above the signature line.
      p.espaco(4);
      p.linha(nome("Assinatura"), QStringLiteral("Assinatura"));
      // The creditor signs the receipt, so this block has the creditor's data from the master row,
      // not the company's.
      p.par(nome("Nome"), QStringLiteral("Nome"), s(q, "RAZAO_SOCIAL_FORNECEDOR"), 25, 0);
      p.par(nome("EnderecoFornecedor"), texto("Endereço"), s(q, "ENDERECO_FORNECEDOR"), 25, 1);
      p.par(nome("CidadeFornecedor"), QStringLiteral("Cidade"), s(q, "CIDADE_FORNECEDOR"), 25, 0);
      p.par(nome("CGCFornecedor"), QStringLiteral("CPF/CNPJ:"), s(q, "CGC"), 25, 1);
      fim = p.y();
    }
    // Two copies take at least 2 * 140 = 280; if the second ends at 290 the band grows to 292. A
    // single copy takes just its own height and a margin of 4.
    band.height = vias == 2 ? std::max(2 * alturaVia, fim + 2) : fim + 4;
  };
  // A starting height only: the callback sets the real one for every row.
  r.detail.height = 10;

  // The report must be finished with its callback and row source when either call returns, because
  // both refer to locals of this method.
  if (preview)
    r.preview();
  else
    r.print();
  return true;
}

}  // namespace zorda::finance::payables

namespace zorda::finance::payables {

namespace {

// As "&Recibo" of the list: every title listed, the two given selected (the first current), the receipt
// of the configured layout previewed.
const ScreenRegistration registro({QStringLiteral("TF_Titulo_Pagar_DataPagamento"),
                                   {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR")},
                                   {QStringLiteral("700002"), QStringLiteral("700003")},
                                   [](const QStringList& k) {
                                     // Read before the list opens and captured by value below, so
                                     // the callback does not depend on the texts of the key list.
                                     const double primeiro = screenKeyNumber(k[0]), segundo = screenKeyNumber(k[1]);
                                     sobreListaNoTitulo(QStringLiteral("0"), [primeiro, segundo](TF_Titulo_Pagar& lista) {
                                       TDBGrid* g = lista.DBGrid1;
                                       // Stays 0 when the first key is not in the grid; the
                                       // current record is then left as the list opened it.
                                       int atual = 0;
                                       // Goes through the whole grid without stopping early,
                                       // because both titles have to be selected and may stand in
                                       // any order. Equal keys simply select one title.
                                       for (int linha = 0; linha < g->rowCount(); ++linha) {
                                         const double chave = g->rowValue(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).toDouble();
                                         if (chave == primeiro || chave == segundo)
                                           g->selectRow(linha);
                                         // Only the first key decides the current title; the
                                         // second is just part of the selection.
                                         if (chave == primeiro)
                                           atual = g->recNoOfRow(linha);
                                       }
                                       // The move to the record waits until the loop has ended, so
                                       // the current record does not change while the rows are
                                       // being searched.
                                       if (atual > 0)
                                         lista.Q_TituloPagar.setRecNo(atual);
                                       // Runs the same handler as the list's own receipt button,
                                       // with that button as the sender.
                                       lista.B_ReciboClick(lista.B_Recibo);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::finance::payables
