/*
 * Holds Oracle SQL text as inline QString constants and runs none of it; the code that prepares a
 * statement has to bind its named parameters. The L_ constants return rows for display, with
 * quoted captions as column names and some amounts already turned into text, while the Q_
 * constants look up one chosen reference, check it or write the link to the inbound invoice. Two
 * conditions shared by several statements are macros, pasted in as adjacent string literals.
 * Macros ignore namespaces, so both are undefined at the end, after their last use.
 */
#pragma once
// Statements of the import's references: purchase orders, occurrence reports, livestock orders and the
// expense contract. Every outside value is bound, never written into the text.

#include <QString>

namespace zorda::purchasing::xmlimport::sql {

// The suppliers behind the sender: its own CNPJ, those of its head office, the head office itself and
// the branches of the sender.
#define ZORDA_FORNECEDORES_DO_REMETENTE                                                                            \
  "SELECT F.CODIGO_FORNECEDOR FROM ZORDA_MAT.FORNECEDOR F\n"                                                       \
  "  WHERE F.CGC = :CNPJ\n"                                                                                        \
  "     OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM ZORDA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CNPJ)\n"              \
  "     OR F.CGC IN (SELECT F3.CGC_MATRIZ FROM ZORDA_MAT.FORNECEDOR F3 WHERE F3.CGC = :CNPJ)\n"                     \
  "     OR F.CGC_MATRIZ = :CNPJ"

// The sender's open orders of the company (items not fully received, sent, approved, not closed by hand).
inline const QString L_OrdensCompra = QStringLiteral(
    "SELECT SUBSTR(O.ANO || '/' || O.NUMERO, 1, 12) \"Ordem Compra\", O.NUMERO_ORDEM \"Documento\",\n"
    "       O.DATA_EMISSAO \"Data\", CAST(NULL AS VARCHAR2(12)) \"Processo Compra\", O.PREVISAO_ENTREGA \"Previsão Entrega\",\n"
    "       TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA) \"Atraso\",\n"
    "       TO_CHAR(NVL(O.VALOR_TOTAL, 0) * NVL(NULLIF(ZORDA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_ENTRADA), 0), 1),\n"
    "               '999G999G999G999D99') \"Valor\",\n"
    "       TO_CHAR(SUM((NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0)) * NVL(IC.VALOR_UNITARIO, 0))\n"
    "               * NVL(NULLIF(ZORDA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :DATA_ENTRADA), 0), 1), '999G999G999G999D99') \"Vr.Pendente\",\n"
    "       I.DESCRICAO \"Índice\", TO_CHAR(NVL(O.VALOR_TOTAL, 0), '999G999G999G999D99') \"Valor Índice\"\n"
    "  FROM ZORDA_MAT.ORDEM_COMPRA O\n"
    "  LEFT JOIN ZORDA_FIN.INDICE I ON I.CODIGO_INDICE = O.CODIGO_INDICE /* Join */\n"
    "  JOIN ZORDA_MAT.ITEM_COMPRA IC ON IC.ID_ORDEM_COMPRA = O.ID_ORDEM_COMPRA\n"
    " WHERE /* Filter */ NVL(IC.QUANTIDADE_RECEBIDA, 0) < NVL(IC.QUANTIDADE, 0) AND O.ENVIADA = 1 AND IC.APROVADO = 1\n"
    "   AND O.DATA_BAIXA IS NULL AND O.APROVADO = 'S' AND O.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND O.CODIGO_FORNECEDOR IN (" ZORDA_FORNECEDORES_DO_REMETENTE ")\n"
    " GROUP BY O.ID_ORDEM_COMPRA, O.ANO, O.NUMERO, O.NUMERO_ORDEM, O.DATA_EMISSAO, O.PREVISAO_ENTREGA, O.VALOR_TOTAL,\n"
    "          O.CODIGO_INDICE, I.DESCRICAO\n"
    " ORDER BY O.ANO, O.NUMERO");

// One order by its key, with its commitment and the payment condition of its supplier in the
// quotation of its purchase process (null without one).
inline const QString Q_OrdemCompra = QStringLiteral(
    "SELECT O.ANO, O.NUMERO, O.CODIGO_EMPENHO, CP.DESCRICAO PRAZO_PAGAMENTO\n"
    "  FROM ZORDA_MAT.ORDEM_COMPRA O\n"
    "  LEFT JOIN ZORDA_MAT.COTACAO_COMPRA C ON C.ANO_PROCESSO = O.ANO_PROCESSO AND C.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
    "  LEFT JOIN ZORDA_MAT.COTACAO_COMPRA_FORNECEDOR CF\n"
    "    ON CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZORDA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.CODIGO_CONDICAO_PAGAMENTO = CF.CODIGO_CONDICAO_PAGAMENTO\n"
    " WHERE O.ANO || '/' || O.NUMERO = :ORDEM\n"
    " ORDER BY CASE WHEN CP.DESCRICAO IS NULL THEN 1 ELSE 0 END, C.ID_COTACAO_COMPRA, CF.ID_COTACAO_COMPRA_FORNECEDOR");
// An order without a quotation's condition: its payment forms as the purchase package describes them.
inline const QString Q_FormaPagamentoOrdem = QStringLiteral(
    "SELECT ZORDA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(:NUMERO, :ANO) FROM DUAL");
// Takes year and number as separate binds, so an order shown as 2024/15 has to be split into 2024
// and 15 first. The value returned is the one L_OrdensCompra shows as "Documento".
inline const QString Q_NumeroOrdemCompra = QStringLiteral(
    "SELECT O.NUMERO_ORDEM FROM ZORDA_MAT.ORDEM_COMPRA O WHERE O.ANO = :ANO AND O.NUMERO = :NUMERO");
// GROUP BY serves as DISTINCT here: a text stored under both 98 and 99 comes back once, and the
// row does not tell which key it came from. Without ORDER BY the sequence of the rows is not
// fixed.
inline const QString Q_ClausulaIn9899 = QStringLiteral(
    "SELECT CARACTER FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (98, 99) AND CARACTER IS NOT NULL GROUP BY CARACTER");
// The ORDENS marker is itself an SQL comment, so the text must have it replaced before it is
// prepared; left in place, the list is empty and Oracle rejects the statement. Each entry is
// compared with year, slash and number joined, as in 2024/15. A null DIRETA reads as 0.
inline const QString Q_OrdemCompraDireta = QStringLiteral(
    "SELECT NVL(O.DIRETA, 0) DIRETA FROM ZORDA_MAT.ORDEM_COMPRA O\n"
    " WHERE O.ANO || '/' || O.NUMERO IN (/*ORDENS*/)");

// ---- occurrence reports
inline const QString Q_ClienteBO = QStringLiteral(
    "SELECT CODIGO_CLIENTE, CGC FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY CODIGO_CLIENTE");
// Both NVL calls matter: a null NOTA_ENTRADA counts as 0, and a null OPERACAO becomes a blank,
// since comparing null with 'R' would drop the row. The parentheses around the customer test keep
// its OR inside the company filter; without them, reports of other companies would match through
// CGC_MATRIZ.
inline const QString L_BoletimOcorrencia = QStringLiteral(
    "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\", B.SEQUENCIAL_PEDIDO \"Pedido\",\n"
    "       CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\",\n"
    "       C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\"\n"
    "  FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "  JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE NVL(B.NOTA_ENTRADA, 0) = 0 AND NVL(B.OPERACAO, ' ') <> 'R' AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND (C.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CNPJ)");
// The join to the items yields one row per item although no item column is selected, and a report
// without items yields none. Outgoing invoices of the same order multiply the rows further: 3
// items and 2 invoices give 6. NOTA_SAIDA is null when the order has no invoice.
inline const QString Q_BoletimOcorrencia = QStringLiteral(
    "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO, B.GERA_RECEPCAO_FISICA, B.OPERACAO, NS.NOTA_SAIDA\n"
    "  FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
    "  JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
    "  LEFT JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
    " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID AND NVL(B.OPERACAO, ' ') <> 'R'\n"
    " ORDER BY I.ID_BOLETIM_OCORRENCIA_DEV_ITEM");

// ---- livestock purchase orders (every order with a positive total, newest first)
inline const QString L_OrdemCompraGado = QStringLiteral(
    "SELECT O.ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(NVL(O.VALOR_TOTAL, 0), 'FM999G999G999D90') \"Valor\",\n"
    "       P.ID_PECUARISTA \"Código\", E.NOME \"Pecuarista\", PR.DESCRICAO \"Propriedade\"\n"
    "  FROM ZORDA_PEC.ORDEM_COMPRA_GADO O\n"
    "  LEFT JOIN ZORDA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ZORDA_PEC.PECUARISTA P ON P.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
    " WHERE NVL(O.VALOR_TOTAL, 0) > 0\n"
    " ORDER BY O.DATA_ORDEM DESC");
// Reads by key alone, without the positive total that L_OrdemCompraGado asks for, and returns
// VALOR_TOTAL as a number that may be null instead of formatted text. The left joins keep the
// order when its owner or property is not found.
inline const QString Q_OrdemCompraGado = QStringLiteral(
    "SELECT O.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA, PR.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL\n"
    "  FROM ZORDA_PEC.ORDEM_COMPRA_GADO O\n"
    "  LEFT JOIN ZORDA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO\n"
    " WHERE O.ID_ORDEM_COMPRA_GADO = :ID");

// ---- expense contract: titles unsettled and held by no other inbound invoice
#define ZORDA_TITULO_ABERTO_CONTRATO                                                                            \
  "TP.ID_CONTRATO = C.ID_CONTRATO AND TP.DATA_BAIXA IS NULL\n"                                                   \
  "   AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n" \
  "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> NVL(TP.SEQUENCIAL_NOTA_ENTRADA, -1))"
// The macro relies on the aliases TP and C, so each subquery must name its title table TP inside a
// query on C. A title that carries invoice 7 still counts while only invoice 7 refers to it, but
// drops out once invoice 8 does; for a title without an invoice, -1 stands in so that the
// comparison is never with null. Open titles of 100 and 250.50 give 350.50. With no open titles
// SUM is null, NVL makes it 0 and the contract is left out.
inline const QString L_Contrato = QStringLiteral(
    "SELECT C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO \"Tipo\", T.DESCRICAO \"Descrição Tipo\",\n"
    "       TO_CHAR((SELECT NVL(SUM(TP.VALOR), 0) FROM ZORDA_FIN.TITULO_PAGAR TP WHERE " ZORDA_TITULO_ABERTO_CONTRATO "),\n"
    "               'FM999G999G990D90') \"Valor Pendente\"\n"
    "  FROM ZORDA_FIN.CONTRATO C LEFT JOIN ZORDA_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
    " WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND (SELECT NVL(SUM(TP.VALOR), 0) FROM ZORDA_FIN.TITULO_PAGAR TP WHERE " ZORDA_TITULO_ABERTO_CONTRATO ") > 0\n"
    " ORDER BY C.ID_CONTRATO");
// A row means the contract exists and its open titles add up to more than zero. Test for the row
// and not for the text, because DESCRICAO may be null.
inline const QString Q_ContratoPendente = QStringLiteral(
    "SELECT C.DESCRICAO FROM ZORDA_FIN.CONTRATO C WHERE C.ID_CONTRATO = :ID_CONTRATO\n"
    "   AND (SELECT NVL(SUM(TP.VALOR), 0) FROM ZORDA_FIN.TITULO_PAGAR TP WHERE " ZORDA_TITULO_ABERTO_CONTRATO ") > 0");
// The first condition inside the macro is also what joins TP to C; without it every title would be
// paired with the contract. Titles are listed one by one whatever their value, and Oracle puts
// those without a due date first in a descending order.
inline const QString L_ParcelaContrato = QStringLiteral(
    "SELECT TP.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", TP.NUMERO_TITULO \"Número Título\", TP.DATA_VENCIMENTO \"Data Vencimento\",\n"
    "       TO_CHAR(TP.VALOR, 'FM999G999G990D90') \"Valor\"\n"
    "  FROM ZORDA_FIN.TITULO_PAGAR TP, ZORDA_FIN.CONTRATO C\n"
    " WHERE C.ID_CONTRATO = :ID_CONTRATO AND " ZORDA_TITULO_ABERTO_CONTRATO "\n"
    " ORDER BY TP.DATA_VENCIMENTO DESC");
// Turns a title's key into the number that Q_ParcelaContrato searches by. It does not ask whether
// the title is still open, so a settled one is found too.
inline const QString Q_NumeroTituloPagar = QStringLiteral(
    "SELECT NUMERO_TITULO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
// Applies the open-title condition again, so a title settled or taken by another invoice since it
// was listed gives no row. Several titles of a contract may share a number; the latest due date
// then comes first, April before March.
inline const QString Q_ParcelaContrato = QStringLiteral(
    "SELECT TP.DATA_VENCIMENTO, TP.NUMERO_TITULO, TP.VALOR FROM ZORDA_FIN.TITULO_PAGAR TP, ZORDA_FIN.CONTRATO C\n"
    " WHERE C.ID_CONTRATO = :ID_CONTRATO AND " ZORDA_TITULO_ABERTO_CONTRATO " AND TP.NUMERO_TITULO = :NUMERO_TITULO\n"
    " ORDER BY TP.DATA_VENCIMENTO DESC, TP.NUMERO_TITULO DESC");

// ---- posting of the references
inline const QString Q_InsereOrdemCompraGado = QStringLiteral(
    "INSERT INTO ZORDA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA,\n"
    "  ID_ORDEM_COMPRA_GADO) VALUES (ZORDA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :ID)");
// The link to the invoice is written in either case, but NOTA_ENTRADA becomes 1 only when :IMPRIME
// is 0; another value or null leaves it as it was. Once it is 1, L_BoletimOcorrencia no longer
// lists the report. A report with OPERACAO 'R' is not touched and the statement ends without an
// error, so only the count of affected rows shows it.
inline const QString Q_VinculaBoletim = QStringLiteral(
    "UPDATE ZORDA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
    "       NOTA_ENTRADA = CASE WHEN :IMPRIME = 0 THEN 1 ELSE NOTA_ENTRADA END\n"
    " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID AND NVL(OPERACAO, ' ') <> 'R'");

#undef ZORDA_FORNECEDORES_DO_REMETENTE
#undef ZORDA_TITULO_ABERTO_CONTRATO

}  // namespace zorda::purchasing::xmlimport::sql
