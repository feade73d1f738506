// "Comprovantes" and "Comprovante": the delivery receipts of the selected notes (two copies a page
// row, 13 item lines a receipt page, every receipt one size) and the list of note stubs with the
// access key as a bar code, chosen in the receipt options dialog.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_RelatorioItens.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;
using zorda::printing::ReportItem;

namespace {

// One row per note of the selection and receipt page of linhas item lines.
const char* const kSqlComprovanteQuebra =
    "SELECT X.ID_NOTA_FISCAL, X.QUEBRA, MAX(X.QUEBRA_FINAL) AS QUEBRA_FINAL,"
    "       X.QUEBRA * :LINHAS - (:LINHAS - 1) AS INICIO_SELECAO, X.QUEBRA * :LINHAS AS FIM_SELECAO"
    "  FROM (SELECT I.ID_NOTA_FISCAL,"
    "               CEIL(ROW_NUMBER() OVER (PARTITION BY I.ID_NOTA_FISCAL ORDER BY I.ID_ITEM_NOTA) / (1.0 * :LINHAS)) AS QUEBRA,"
    "               CEIL(COUNT(*) OVER (PARTITION BY I.ID_NOTA_FISCAL) / 13.0) AS QUEBRA_FINAL"
    "          FROM ZORDA_NFE.ITEM_NOTA I"
    "         WHERE I.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ZORDA.CLAUSULA_IN C WHERE C.CHAVE = 1)"
    "           AND EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL)) X"
    " GROUP BY X.ID_NOTA_FISCAL, X.QUEBRA"
    " ORDER BY X.ID_NOTA_FISCAL, X.QUEBRA";

// The item lines of one note. A note of automatic billing (ORIGEM 'A') has its billed items; with
// EXIBE_PROD_PAI_COMPOSICAO on, an item whose batches are products of a composition shows the composed
// product with the batches' quantity and weight. A manual note (ORIGEM 'M') has its typed lines.
// COMPOSICAO 1 marks a line whose quantity and weight are already the batches'.
#define ZORDA_ITENS_COMPROVANTE                                                                                          \
  " SELECT ISP.SEQUENCIAL_NOTA_SAIDA, ISP.ID_ITEM_SAIDA_PRODUTO AS ORDEM,"                                              \
  "        CASE WHEN CO.ID_ITEM_SAIDA_PRODUTO IS NULL THEN PR.CODIGO_PRODUTO ELSE PP.CODIGO_PRODUTO END AS CODIGO_PRODUTO," \
  "        CASE WHEN CO.ID_ITEM_SAIDA_PRODUTO IS NULL THEN PR.DESCRICAO ELSE PP.DESCRICAO END AS DESCRICAO,"             \
  "        CASE WHEN CO.ID_ITEM_SAIDA_PRODUTO IS NULL THEN NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)"       \
  "             ELSE PP.CODIGO_UNIDADE_MEDIDA END AS UNIDADE_MEDIDA,"                                                    \
  "        CASE WHEN CO.ID_ITEM_SAIDA_PRODUTO IS NULL THEN ISP.QUANTIDADE ELSE CO.QUANTIDADE END AS QTDE,"                \
  "        CASE WHEN CO.ID_ITEM_SAIDA_PRODUTO IS NULL THEN ISP.PESO ELSE CO.PESO END AS PESO_ITEM,"                       \
  "        ISP.QUANTIDADE_VOLUMES AS VOLUMES, CASE WHEN CO.ID_ITEM_SAIDA_PRODUTO IS NULL THEN 0 ELSE 1 END AS COMPOSICAO," \
  "        ISP.VALOR_UNITARIO, NVL(ISP.VALOR_ICMS_ST, 0) AS VALOR_ICMS_ST"                                               \
  "   FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP"                                                                             \
  "   JOIN ZORDA_MAT.NOTA_SAIDA NI ON NI.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA"                               \
  "   LEFT JOIN ZORDA_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = NI.CODIGO_EMPRESA"                                         \
  "   LEFT JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO"                                   \
  "   LEFT JOIN (SELECT L.ID_ITEM_SAIDA_PRODUTO, MIN(CF.SEQUENCIAL_PRODUTO) AS SEQUENCIAL_PRODUTO,"                       \
  "                     SUM(L.QUANTIDADE) AS QUANTIDADE, SUM(L.PESO) AS PESO"                                            \
  "                FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"                                                                     \
  "                JOIN (SELECT C.SEQUENCIAL_PRODUTO_FILHO, MIN(C.SEQUENCIAL_PRODUTO) AS SEQUENCIAL_PRODUTO"              \
  "                        FROM ZORDA_VEN.COMPOSICAO C GROUP BY C.SEQUENCIAL_PRODUTO_FILHO) CF"                            \
  "                  ON CF.SEQUENCIAL_PRODUTO_FILHO = L.SEQUENCIAL_PRODUTO"                                               \
  "               WHERE L.SEQUENCIAL_ITEM_PEDIDO IN (SELECT I2.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I2" \
  "                        JOIN ZORDA_MAT.NOTA_SAIDA N2 ON N2.SEQUENCIAL_NOTA_SAIDA = I2.SEQUENCIAL_NOTA_SAIDA"             \
  "                       WHERE N2.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)"                                                     \
  "               GROUP BY L.ID_ITEM_SAIDA_PRODUTO) CO"                                                                   \
  "     ON CO.ID_ITEM_SAIDA_PRODUTO = ISP.ID_ITEM_SAIDA_PRODUTO AND NVL(VP.EXIBE_PROD_PAI_COMPOSICAO, 0) = 1"               \
  "   LEFT JOIN ZORDA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = CO.SEQUENCIAL_PRODUTO"                                     \
  "  WHERE NI.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NVL(NI.ORIGEM, 'A') <> 'M'"                                             \
  " UNION ALL"                                                                                                           \
  " SELECT INS.SEQUENCIAL_NOTA_SAIDA, INS.SEQUENCIAL_ITEM_NOTA_SERVICO, INS.CODIGO_PRODUTO, INS.DESCRICAO,"              \
  "        INS.CODIGO_UNIDADE_MEDIDA, INS.QUANTIDADE, INS.PESO, NULL, 0, INS.VALOR_UNITARIO, 0"                           \
  "   FROM ZORDA_MAT.ITEM_NOTA_SERVICO INS"                                                                              \
  "   JOIN ZORDA_MAT.NOTA_SAIDA NI ON NI.SEQUENCIAL_NOTA_SAIDA = INS.SEQUENCIAL_NOTA_SAIDA"                               \
  "  WHERE NI.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND NI.ORIGEM = 'M'"

// The printed columns of the lines: for items sold by "KG" the volume count (1 when missing) and the
// quantity as weight, else the quantity and the billed weight; the total over the weight of "KG"
// items, else over the quantity.
#define ZORDA_LINHAS_COMPROVANTE                                                                                         \
  " SELECT W.*, ROUND(CASE WHEN W.UNIDADE_MEDIDA = 'KG' THEN W.PESO ELSE W.QUANTIDADE_VOLUMES END * W.VALOR_UNITARIO"  \
  "                   + W.VALOR_ICMS_ST, 2) AS VALOR_TOTAL"                                                              \
  "   FROM (SELECT V.*,"                                                                                                 \
  "                CASE WHEN V.UNIDADE_MEDIDA = 'KG' AND V.COMPOSICAO = 0 THEN NVL(V.VOLUMES, 1) ELSE V.QTDE END"         \
  "                  AS QUANTIDADE_VOLUMES,"                                                                               \
  "                CASE WHEN V.UNIDADE_MEDIDA = 'KG' AND V.COMPOSICAO = 0 THEN V.QTDE ELSE V.PESO_ITEM END AS PESO"       \
  "           FROM (" ZORDA_ITENS_COMPROVANTE ") V) W"

// The client's phones of kinds 'PR' and 'CO', else the entity's phone and mobile (the client's own phone
// when it has no entity).
#define ZORDA_TELEFONE_COMPROVANTE                                                                                       \
  " 'Fone:' || NVL((SELECT LISTAGG(CASE WHEN T.DDD IS NULL THEN '' ELSE '(' || T.DDD || ') ' END || T.NUMERO_TELEFONE,"  \
  "                                ' / ') WITHIN GROUP (ORDER BY T.ID_TELEFONE_ENTIDADE)"                                 \
  "                   FROM ZORDA_VEN.TELEFONE_ENTIDADE T"                                                                 \
  "                  WHERE T.ID_ENTIDADE = C.ID_ENTIDADE AND T.TIPO_TELEFONE IN ('PR', 'CO')),"                            \
  "               CASE WHEN EN.ID_ENTIDADE IS NULL THEN C.FONE"                                                          \
  "                    WHEN EN.FONE IS NOT NULL AND EN.CELULAR IS NOT NULL THEN EN.FONE || ' / ' || EN.CELULAR"           \
  "                    ELSE NVL(EN.FONE, EN.CELULAR) END)"

// The item lines of one note numbered from 1 with the note's header; only the lines from inicio to fim.
// A manual note takes the representative, collection species and payment condition from its order,
// else from the note and its first receivable title, and has no driver.
const char* const kSqlComprovante =
    "SELECT * FROM ("
    " SELECT ROW_NUMBER() OVER (ORDER BY Y.ORDEM) AS LINHA, Y.* FROM ("
    "  SELECT IT.ORDEM, NS.CODIGO_EMPRESA AS CODIGO_EMITENTE, E.RAZAO_SOCIAL, NS.NOTA_SAIDA,"
    "         N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO AS DOCUMENTO, ZORDA.FORMATA_CNPJ(C.CGC) AS CLIENTE_CNPJ,"
    "         C.CODIGO_CLIENTE || ' - ' || C.NOME AS CLIENTE_DESCRICAO,"
    "         C.NOME || ' (' || ZORDA.FORMATA_CNPJ(C.CGC) || ')' AS CLIENTE_RECIBO, C.NOME_FANTAZIA AS CLIENTE_FANTASIA,"
    "         C.ENDERECO || ', ' || C.NUMERO AS CLIENTE_ENDERECO1,"
    "         'CEP ' || C.CEP || ' - ' || C.BAIRRO || ' - ' || C.CIDADE || ' - ' || C.UF AS CLIENTE_ENDERECO2,"
    "        " ZORDA_TELEFONE_COMPROVANTE " AS CLIENTE_TELEFONE, TO_CHAR(NS.DATA_EMISSAO, 'DD/MM/YYYY') AS DATA_EMISSAO,"
    "         NS.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_CATEGORIA_PEDIDO,"
    "         R.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL AS AGENTE, EC.DESCRICAO AS ESPECIE_COBRANCA,"
    "         CP.DESCRICAO AS CONDICAO_PAGAMENTO, P.ORDEM_CARREGAMENTO,"
    "         CASE WHEN NVL(NS.ORIGEM, 'A') <> 'M' AND RO.CODIGO_MOTORISTA IS NOT NULL THEN RO.CODIGO_MOTORISTA || ' - ' || F.NOME END"
    "           AS MOTORISTA,"
    "         RV.DESCRICAO AS REGIAO_VENDA_NOME, NS.PLACA_VEICULO, NS.SEQUENCIAL_ROMANEIO,"
    "         IT.CODIGO_PRODUTO, IT.DESCRICAO, IT.QUANTIDADE_VOLUMES, IT.PESO, IT.UNIDADE_MEDIDA, IT.VALOR_UNITARIO,"
    "         IT.VALOR_ICMS_ST, IT.VALOR_TOTAL, 1 AS ITENS"
    "    FROM ZORDA_MAT.NOTA_SAIDA NS"
    "    JOIN ZORDA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
    "    JOIN (" ZORDA_LINHAS_COMPROVANTE ") IT ON IT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "    LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "    LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "    LEFT JOIN ZORDA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"
    "    LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    "    LEFT JOIN (SELECT RT.SEQUENCIAL_NOTA_SAIDA, MIN(T.CODIGO_REPRESENTANTE) AS CODIGO_REPRESENTANTE,"
    "                      MIN(T.ID_ESPECIE_COBRANCA) AS ID_ESPECIE_COBRANCA"
    "                 FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
    "                 JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    "                WHERE RT.SEQUENCIAL_NOTA_SAIDA IN (SELECT N3.SEQUENCIAL_NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA N3"
    "                                                    WHERE N3.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND N3.ORIGEM = 'M')"
    "                GROUP BY RT.SEQUENCIAL_NOTA_SAIDA) TM ON TM.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "    LEFT JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = NVL(P.CODIGO_REPRESENTANTE, TM.CODIGO_REPRESENTANTE)"
    "    LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA EC"
    "           ON EC.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, NVL(NS.ID_ESPECIE_COBRANCA, TM.ID_ESPECIE_COBRANCA))"
    "    LEFT JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP"
    "           ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = NVL(P.SEQUENCIAL_CONDICAO_PAGAMENTO, NS.SEQUENCIAL_CONDICAO_PAGAMENTO)"
    "    LEFT JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    "    LEFT JOIN ZORDA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = RO.CODIGO_MOTORISTA"
    "    LEFT JOIN ZORDA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = NVL(P.SEQUENCIAL_REGIAO_VENDA, C.SEQUENCIAL_REGIAO_VENDA)"
    "   WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) Y) Z"
    " WHERE Z.LINHA BETWEEN :INICIO AND :FIM"
    " ORDER BY Z.LINHA";

// One row per receivable title tied to the note, by due date and then by number, the order in
// which the receipt lists the instalments. The inner joins give no row for a note without titles,
// and the instalment memo of its receipt then comes out empty.
const char* const kSqlComprovanteTitulos =
    "SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS"
    "  JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
    " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO";

// The note's totals over the same lines.
const char* const kSqlComprovanteTotal =
    "SELECT COUNT(*) AS ITENS, SUM(IT.QUANTIDADE_VOLUMES) AS TOTAL_VOLUMES, SUM(IT.PESO) AS TOTAL_PESO,"
    "       SUM(IT.VALOR_TOTAL) AS TOTAL_VALOR, MAX(C.NOME) AS CLIENTE_NOME, MAX(ZORDA.FORMATA_CNPJ(C.CGC)) AS CLIENTE_CNPJ,"
    "       MAX(N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO) AS DOCUMENTO, MAX(TO_CHAR(NS.DATA_EMISSAO, 'DD/MM/YYYY')) AS DATA_EMISSAO,"
    "       MAX(NS.SEQUENCIAL_PEDIDO) AS SEQUENCIAL_PEDIDO, MAX(E.RAZAO_SOCIAL) AS RAZAO_SOCIAL"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS"
    "  JOIN ZORDA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
    "  JOIN (" ZORDA_LINHAS_COMPROVANTE ") IT ON IT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "  LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL";

// The slaughter traceability of the orders the receipts printed (key 13), for the notes of companies
// that print it: one row per order-item batch traced through its box and quarter to the slaughter
// registration, by client and slaughter sequence.
const char* const kSqlComprovanteRastreabilidade =
    "SELECT EG.DESCRICAO AS ESPECIE, RA.SEQUENCIA_ABATE, RA.DATA_ABATE, L.QUANTIDADE, PR.DESCRICAO AS DESCRICAO_PRODUTO,"
    "       L.PESO, IP.VALOR_UNITARIO, ROUND(L.PESO * IP.VALOR_UNITARIO, 2) AS VALOR_TOTAL, C.CODIGO_CLIENTE,"
    "       C.CODIGO_CLIENTE || ' - ' || C.NOME AS CLIENTE, C.ENDERECO, C.BAIRRO,"
    "       C.CIDADE || ' - ' || C.UF || ' - CEP: ' || C.CEP AS CIDADE_UF_CEP, CP.DESCRICAO AS CONDICAO_PAGAMENTO,"
    "       P.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA AS DOCUMENTO, NS.DATA_EMISSAO"
    "  FROM ZORDA_VEN.PEDIDO P"
    "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    "   AND NS.ID_NOTA_FISCAL IN (SELECT C1.NUMERO FROM ZORDA.CLAUSULA_IN C1 WHERE C1.CHAVE = 1)"
    "  JOIN ZORDA_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND VP.IMP_RASTREAB_COMPROV_ENTREGA = 1"
    "  JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    "  JOIN ZORDA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"
    "  JOIN ZORDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"
    "  JOIN ZORDA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA"
    "  JOIN ZORDA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE"
    "  LEFT JOIN ZORDA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = RA.ID_ESPECIE_GADO"
    "  LEFT JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = NVL(L.SEQUENCIAL_PRODUTO, IP.SEQUENCIAL_PRODUTO)"
    "  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE, NS.CODIGO_CLIENTE)"
    "  LEFT JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP"
    "         ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = NVL(P.SEQUENCIAL_CONDICAO_PAGAMENTO, NS.SEQUENCIAL_CONDICAO_PAGAMENTO)"
    " WHERE P.SEQUENCIAL_PEDIDO IN (SELECT C13.NUMERO FROM ZORDA.CLAUSULA_IN C13 WHERE C13.CHAVE = 13)"
    " ORDER BY C.CODIGO_CLIENTE, RA.SEQUENCIA_ABATE, L.ID_ITEM_PEDIDO_LOTE";

// The selected notes of species "NFe", by load, issue date and number.
const char* const kSqlCanhotos =
    "SELECT ZORDA.FORMATA_CNPJ(C.CGC) AS CNPJ_CLIENTE, C.NOME AS NOME_CLIENTE, N.NUMERO_DOCUMENTO, N.SERIE,"
    "       NS.DATA_EMISSAO, N.VALOR_TOTAL, NS.PLACA_VEICULO, NS.SEQUENCIAL_ROMANEIO, N.SITUACAO, N.CHAVE_ACESSO AS CODBARRA,"
    "       E.RAZAO_SOCIAL AS NOME_EMPRESA,"
    "       CASE WHEN NS.ORIGEM = 'A' THEN R.CODIGO_REPRESENTANTE END AS CODIGO_REPRESENTANTE,"
    "       CASE WHEN NS.ORIGEM = 'A' THEN R.NOME_FANTASIA END AS FANTASIA_REPRESENTANTE,"
    "       CASE WHEN NS.ORIGEM = 'A' THEN NS.SEQUENCIAL_PEDIDO END AS SEQUENCIAL_PEDIDO,"
    "       CASE WHEN NS.ORIGEM = 'A' THEN EC.DESCRICAO END AS ESPECIE_COBRANCA,"
    "       'SÉRIE : ' || N.SERIE AS SERIE_TEXTO, 'No. ' || N.NUMERO_DOCUMENTO AS NUMERO_TEXTO, USER AS USUARIO"
    "  FROM ZORDA_NFE.NOTA_FISCAL N"
    "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    "  LEFT JOIN ZORDA_MAT.NOTA_SAIDA_CANHOTO CA ON CA.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "  LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "  LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    "  LEFT JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
    "  LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NVL(P.ID_ESPECIE_COBRANCA, NS.ID_ESPECIE_COBRANCA)"
    " WHERE N.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = 13)"
    "   AND UPPER(N.ESPECIE) = 'NFE'"
    "   AND NS.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS EP)"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO, NS.DATA_EMISSAO, N.NUMERO_DOCUMENTO";

using relatorio::fonte;

// A caption and its field on one line.
void rotuloCampo(zorda::printing::ReportBand& b, const QString& nome, double x, double y, double wRotulo, double wCampo,
                 const QString& rotulo, const QString& campo, int pontos = 7) {
  // The field starts where the caption ends, so wRotulo sets both the caption's width and the
  // field's left edge. The Emitente call with x 0, wRotulo 14 and wCampo 10 gives a caption from 0
  // to 14 and a field from 14 to 24, and the company name follows at 24. Both items are named
  // after nome, with ppLabel and ppDBText in front, and item() looks items up by such names.
  b.add(fonte(ReportItem::label(QStringLiteral("ppLabel") + nome, QRectF(x, y, wRotulo, 3.5), rotulo), pontos, true));
  b.add(fonte(ReportItem::dataField(QStringLiteral("ppDBText") + nome, QRectF(x + wRotulo, y, wCampo, 3.5), campo), pontos));
}

// Millimetres in an inch. The positions and heights in this unit's layouts are millimetres.
constexpr double kPolegada = 25.4;
// 1.8954 * 25.4 = 48.143 mm, the room 13 item lines take. Lines and filler together use up this
// height on a receipt, so the totals and signatures land in the same place whether the page has 1
// line or 13.
constexpr double kFiller = 1.8954 * kPolegada;  // the filler band of 13 lines
// 48.143 / 13 = 3.703 mm for one line. The 13 has to agree with the linhas argument of
// imprimeComprovante and with the 13.0 behind QUEBRA_FINAL in kSqlComprovanteQuebra: with more
// lines on a page the filler would already be used up and the receipt would grow.
constexpr double kLinha = kFiller / 13;

}  // namespace

// Reads the flag from the order category set on the outgoing note. The inner join finds no row for
// a note without a category, and that case, like a null flag, comes back as 0, which
// btnComprovanteClick treats as a note that needs its fiscal situation checked. The id travels as
// a double, which holds whole numbers exactly up to 2^53.
qint16 TF_eDoc::categoriaSemValidadeFiscal(double id_nota_fiscal) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) FROM ZORDA_MAT.NOTA_SAIDA NS"
      "  JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
      " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"));
  q->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id_nota_fiscal);
  q->open();
  return q->isEmpty() || q->field(0).isNull() ? 0 : qint16(q->field(0).asInteger());
}

// Works in three stages: it checks the selection, asks in a modal dialog what to print, and then
// prints the receipts, the stub list or both. An empty selection or a single refused note ends the
// action before the dialog opens, so the notes that passed the check are not printed on their own
// either.
void TF_eDoc::btnComprovanteClick(TComponent* /*Sender*/) {
  try {
    zorda::data::Query& sel = selecionarNFe();
    if (sel.isEmpty()) {
      MessageDlg(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"), TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbOK);
      return;
    }
    QStringList recusados;
    // The loop goes through the whole selection before any message, so the user gets the numbers
    // of all refused notes at once.
    for (sel.first(); !sel.eof(); sel.next()) {
      const QString situacao = sel.fieldByName(QStringLiteral("SITUACAO")).asString();
      const zorda::data::Field& forma = sel.fieldByName(QStringLiteral("FORMA_EMISSAO"));
      // A note is refused only when all parts hold: its situation is neither A nor C,
      // FORMA_EMISSAO is filled and equals 1, and the category flag is 0. A note in situation A
      // passes at once, and one with a null FORMA_EMISSAO passes whatever its situation. The
      // category test stands last because it runs a query of its own, which && then spares for the
      // notes that have already passed.
      if (situacao != QLatin1String("A") && situacao != QLatin1String("C") && !forma.isNull() && forma.asInteger() == 1 &&
          categoriaSemValidadeFiscal(sel.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat()) == 0)
        recusados << sel.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    }
    if (!recusados.isEmpty()) {
      MessageDlg(QStringLiteral("Os Documentos ") + recusados.join(QStringLiteral(", ")) +
                     QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
    // Key 13 collects the order numbers of the printed receipts, added by the detail hook of
    // ppComprovante and read by the traceability query at the end. imprimeComprovante does not
    // empty the key itself. Rows of an earlier run, which after a stub list are note ids and not
    // order numbers, would otherwise still be in it.
    LimpaClausulaIn(13);
    F_eDoc_Impressao_Comprovantes = zorda::ui::create<TF_eDoc_Impressao_Comprovantes>(this);
    // Frees the dialog at most once. The pointer goes back to null after Free, so the second call
    // below the if block does nothing when the form was already released, and still frees it when
    // the dialog was cancelled.
    const auto libera = [] {
      if (F_eDoc_Impressao_Comprovantes) {
        F_eDoc_Impressao_Comprovantes->Free();
        F_eDoc_Impressao_Comprovantes = nullptr;
      }
    };
    try {
      if (F_eDoc_Impressao_Comprovantes->ShowModal() == mrOk) {
        // The choices are copied into locals first because libera() destroys the form that holds
        // them. The dialog is then gone before a preview opens or printing starts.
        const bool visualiza = F_eDoc_Impressao_Comprovantes->vVisualiza;
        const bool comprovante = F_eDoc_Impressao_Comprovantes->cbxComprovanteEntrega->Checked();
        const bool canhotos = F_eDoc_Impressao_Comprovantes->cbxRelacaoCanhotos->Checked();
        libera();
        // The 13 passed here is the number of item lines on a page and has nothing to do with key
        // 13 of CLAUSULA_IN. The receipts have to come first: imprimirRelacaoCanhotos empties key
        // 13 and refills it with note ids, while the receipts' traceability expects order numbers
        // there.
        if (comprovante)
          imprimeComprovante(13, visualiza);
        if (canhotos)
          imprimirRelacaoCanhotos(visualiza);
      }
    } catch (...) {
      // Releases the form on any exception, including one not derived from std::exception, and
      // passes it on. The outer handler then ends the std::exception ones; others leave the
      // method.
      libera();
      throw;
    }
    libera();
  } catch (const std::exception&) {
    // Any failure ends the action without a message; what was printed stays printed.
  }
}

// Builds the receipt report once and keeps it. The outer report ppComprovante runs over
// Q_ComprovanteQuebra, one row per note and receipt page, and its detail prints ppSubReport1Via,
// which runs over the item lines of that page. The layout is fixed here; what changes from receipt
// to receipt is set by the beforePrint and afterPrint hooks, which reopen the inner queries and
// pass state to one another, so the order in which the bands print matters.
void TF_eDoc::montarComprovante() {
  // ppComprovante is assigned only after the inner report is complete, so a failure up to that
  // point leaves it null and the next call builds everything again.
  if (ppComprovante)
    return;
  Q_ComprovanteQuebra = zorda::framework::novaQuery(QString::fromUtf8(kSqlComprovanteQuebra));
  Q_ComprovanteQuebra->name = QStringLiteral("Q_ComprovanteQuebra");
  Q_Comprovante = zorda::framework::novaQuery(QString::fromUtf8(kSqlComprovante));
  Q_Comprovante->name = QStringLiteral("Q_Comprovante");
  Q_ComprovanteTitulos = zorda::framework::novaQuery(QString::fromUtf8(kSqlComprovanteTitulos));
  Q_ComprovanteTotal = zorda::framework::novaQuery(QString::fromUtf8(kSqlComprovanteTotal));
  // The reports receive plain pointers to these row sources through get(), so the sources and the
  // queries beneath them have to live as long as the reports. Replacing a source on its own would
  // leave a report pointing at a destroyed object.
  fonteComprovanteQuebra_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_ComprovanteQuebra);
  fonteComprovante_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_Comprovante);

  // The receipt of one page: header, item lines, filler, totals.
  ppSubReport1Via = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& via = *ppSubReport1Via;
  via.data = fonteComprovante_.get();
  auto& t = via.titleBand;
  t.name = QStringLiteral("ppTitleBand4");
  // The column headings at 36 are 3.5 high and end at 39.5, so a height of 40 puts the first item
  // line directly beneath them.
  t.height = 40;
  t.add(fonte(ReportItem::label(QStringLiteral("ppLabelTitulo"), QRectF(0, 0, 80, 5), QStringLiteral("Comprovante de Entrega")), 11, true));
  t.add(fonte(ReportItem::label(QStringLiteral("ppLabelDocumento"), QRectF(82, 0, 18, 5), QStringLiteral("Documento")), 8, true));
  t.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextDocumento"), QRectF(100, 0, 40, 5), QStringLiteral("DOCUMENTO")), 8, true));
  t.add(fonte(ReportItem::label(QStringLiteral("ppLabelPag"), QRectF(142, 0, 8, 5), QStringLiteral("Pag.")), 8));
  // This label and ppLabelQuebraFinal start empty and are filled by the title's beforePrint from
  // the current page row. The copy label further on is likewise rewritten before each copy.
  t.add(fonte(ReportItem::label(QStringLiteral("ppLabelQuebra"), QRectF(150, 0, 5, 5), QString()), 8));
  t.add(fonte(ReportItem::label(QStringLiteral("ppLabelBarra"), QRectF(155, 0, 3, 5), QStringLiteral("/")), 8));
  t.add(fonte(ReportItem::label(QStringLiteral("ppLabelQuebraFinal"), QRectF(158, 0, 5, 5), QString()), 8));
  t.add(fonte(ReportItem::label(QStringLiteral("ppLabelVia"), QRectF(170, 0, 27, 5), QStringLiteral("1a. Via")), 8, true,
              Qt::AlignRight | Qt::AlignVCenter));
  // Each row of Q_Comprovante carries the note's header columns next to the item's, so the title
  // can read them from the first line of the page and the summary can read the payment conditions
  // from the last. A page without item lines would have no header data either.
  rotuloCampo(t, QStringLiteral("Emitente"), 0, 6, 14, 10, QStringLiteral("Emitente:"), QStringLiteral("CODIGO_EMITENTE"));
  t.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextRazaoSocial"), QRectF(24, 6, 80, 3.5), QStringLiteral("RAZAO_SOCIAL")), 7));
  rotuloCampo(t, QStringLiteral("Cnpj"), 110, 6, 10, 40, QStringLiteral("CNPJ:"), QStringLiteral("CLIENTE_CNPJ"));
  rotuloCampo(t, QStringLiteral("Cliente"), 0, 10, 14, 90, QStringLiteral("Cliente:"), QStringLiteral("CLIENTE_DESCRICAO"));
  t.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextFantasia"), QRectF(14, 13.5, 90, 3.5), QStringLiteral("CLIENTE_FANTASIA")), 7));
  t.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEndereco1"), QRectF(14, 17, 90, 3.5), QStringLiteral("CLIENTE_ENDERECO1")), 7));
  t.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextEndereco2"), QRectF(14, 20.5, 120, 3.5), QStringLiteral("CLIENTE_ENDERECO2")), 7));
  t.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextTelefone"), QRectF(14, 24, 90, 3.5), QStringLiteral("CLIENTE_TELEFONE")), 7));
  rotuloCampo(t, QStringLiteral("Emissao"), 140, 10, 14, 30, QStringLiteral("Emissão:"), QStringLiteral("DATA_EMISSAO"));
  rotuloCampo(t, QStringLiteral("Pedido"), 140, 13.5, 14, 30, QStringLiteral("Pedido:"), QStringLiteral("SEQUENCIAL_PEDIDO"));
  rotuloCampo(t, QStringLiteral("Categoria"), 140, 17, 14, 30, QStringLiteral("Categoria:"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
  rotuloCampo(t, QStringLiteral("Agente"), 0, 27.5, 14, 60, QStringLiteral("Agente:"), QStringLiteral("AGENTE"));
  rotuloCampo(t, QStringLiteral("Ordem"), 76, 27.5, 32, 14, QStringLiteral("Ordem Embarque/Entrega:"), QStringLiteral("ORDEM_CARREGAMENTO"));
  rotuloCampo(t, QStringLiteral("Motorista"), 124, 27.5, 15, 58, QStringLiteral("Motorista:"), QStringLiteral("MOTORISTA"));
  rotuloCampo(t, QStringLiteral("Regiao"), 0, 31, 14, 60, QStringLiteral("Região:"), QStringLiteral("REGIAO_VENDA_NOME"));
  rotuloCampo(t, QStringLiteral("Romaneio"), 76, 31, 15, 30, QStringLiteral("Romaneio:"), QStringLiteral("SEQUENCIAL_ROMANEIO"));
  rotuloCampo(t, QStringLiteral("Placa"), 124, 31, 10, 30, QStringLiteral("Placa:"), QStringLiteral("PLACA_VEICULO"));
  const std::pair<const char*, QRectF> cabecalhos[] = {
      {"Produto", QRectF(0, 36, 14, 3.5)},    {"Descrição", QRectF(15, 36, 70, 3.5)}, {"Qtde", QRectF(86, 36, 14, 3.5)},
      {"Peso", QRectF(101, 36, 18, 3.5)},      {"Und.", QRectF(120, 36, 10, 3.5)},     {"Unitário", QRectF(131, 36, 18, 3.5)},
      {"Total", QRectF(150, 36, 22, 3.5)},     {"ICMS ST", QRectF(173, 36, 24, 3.5)}};
  // Numbers the headings ppLabelColuna1 to ppLabelColuna8. The texts go through fromUtf8 because
  // some of them, such as "Descrição", hold accented letters.
  int n = 1;
  for (const auto& [texto, r] : cabecalhos)
    t.add(fonte(ReportItem::label(QStringLiteral("ppLabelColuna%1").arg(n++), r, QString::fromUtf8(texto)), 7, true));

  auto& d = via.detail;
  d.name = QStringLiteral("ppDetailBand10");
  // The height has to stay kLinha: after each line the filler is cut by detail.height, and only
  // with this height do 13 lines use up kFiller. The x and width of the fields repeat those of the
  // headings above, and the quantity, weight and value totals in the summary repeat them again, so
  // a column has to be moved in all of these places.
  d.height = kLinha;
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextProduto"), QRectF(0, 0, 14, kLinha), QStringLiteral("CODIGO_PRODUTO")), 7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextDescricao"), QRectF(15, 0, 70, kLinha), QStringLiteral("DESCRICAO")), 7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextQtde"), QRectF(86, 0, 14, kLinha), QStringLiteral("QUANTIDADE_VOLUMES"),
                                    QStringLiteral("#,0.000;(#,0.000)")),
              7, false, Qt::AlignRight | Qt::AlignVCenter));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextPeso"), QRectF(101, 0, 18, kLinha), QStringLiteral("PESO"),
                                    QStringLiteral("#,0.000;(#,0.000)")),
              7, false, Qt::AlignRight | Qt::AlignVCenter));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextUnidade"), QRectF(120, 0, 10, kLinha), QStringLiteral("UNIDADE_MEDIDA")), 7));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextUnitario"), QRectF(131, 0, 18, kLinha), QStringLiteral("VALOR_UNITARIO"),
                                    QStringLiteral("#,0.00;(#,0.00)")),
              7, false, Qt::AlignRight | Qt::AlignVCenter));
  // VALOR_TOTAL comes rounded from the query. A line sold by KG with 3 volumes, a quantity of
  // 12.5, a unit price of 10.00 and no ICMS ST, outside a composition, shows 3 under Qtde and 12.5
  // under Peso, and its total is 12.5 * 10.00 = 125.00. The same figures sold in another unit give
  // 12.5 under Qtde and the same total, this time over the quantity.
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextTotal"), QRectF(150, 0, 22, kLinha), QStringLiteral("VALOR_TOTAL"),
                                    QStringLiteral("#,0.00;(#,0.00)")),
              7, false, Qt::AlignRight | Qt::AlignVCenter));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextICMSST"), QRectF(173, 0, 24, kLinha), QStringLiteral("VALOR_ICMS_ST"),
                                    QStringLiteral("#,0.00;(#,0.00)")),
              7, false, Qt::AlignRight | Qt::AlignVCenter));

  // The filler: one group over the whole receipt whose footer shrinks by every printed line.
  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroup4");
  // The same key for every row keeps the receipt in one group, so this footer is printed once,
  // after the last item line and ahead of the summary.
  g.key = [](const zorda::printing::ReportRowSource&) { return QVariant(1); };
  g.footer.name = QStringLiteral("ppGroupFooterBand4");
  g.footer.height = kFiller;
  // Opens the totals just before the summary, whose hook reads them without opening them itself;
  // the page footer uses the same result. They are bound to the note alone and so cover all its
  // lines, not just those of this page.
  g.footer.beforePrint = [this](zorda::printing::ReportBand&) {
    Q_ComprovanteTotal->close();
    Q_ComprovanteTotal->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(
        Q_ComprovanteQuebra->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    Q_ComprovanteTotal->open();
  };
  // append stores a copy of g. A change to the footer after this point has to go through
  // via.groups[0], as the next hook does.
  via.groups.append(g);
  d.afterPrint = [this] {
    // With 4 lines printed the footer shrinks from 48.143 to 33.330, the height of the 9 lines
    // that are missing. With 13 lines it ends at about 0, and std::max keeps a floating-point
    // remainder from turning the height negative. The loss is permanent until the outer detail
    // hook restores the full height.
    auto& filler = ppSubReport1Via->groups[0].footer;
    filler.height = std::max(0.0, filler.height - ppSubReport1Via->detail.height);
  };

  // Instalments, conditions, totals and signatures.
  auto& s = via.summary;
  s.name = QStringLiteral("ppSummaryBandVia");
  // The captions under the signature lines start at 29 and end at 32.5, so the height of 34 leaves
  // a small margin before whatever follows the receipt.
  s.height = 34;
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelVencimentos"), QRectF(0, 1, 30, 3.5), QStringLiteral("Vencimentos")), 7, true));
  // Stays empty in the layout; the summary's beforePrint writes one text line per title into it.
  ReportItem vencimentos = ReportItem::memo(QStringLiteral("ppMemoVencimentos"), QRectF(0, 4.5, 70, 14), QString(), false);
  s.add(fonte(vencimentos, 7, false, Qt::AlignLeft | Qt::AlignTop));
  // The dots start at the same position, 86 and 1, as ppLabelTotalQtde below. The summary's
  // beforePrint shows one or the other, so the two do not overprint.
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelPontilhado"), QRectF(86, 1, 40, 3.5), QStringLiteral("...............")), 7));
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelItens"), QRectF(74, 1, 10, 3.5), QStringLiteral("Itens")), 7, true));
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelTotalItens"), QRectF(74, 4.5, 10, 3.5), QString()), 7));
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelTotalQtde"), QRectF(86, 1, 14, 3.5), QString()), 7, true,
              Qt::AlignRight | Qt::AlignVCenter));
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelTotalPeso"), QRectF(101, 1, 18, 3.5), QString()), 7, true,
              Qt::AlignRight | Qt::AlignVCenter));
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelTotalGeral"), QRectF(150, 1, 22, 3.5), QString()), 7, true,
              Qt::AlignRight | Qt::AlignVCenter));
  s.add(fonte(ReportItem::label(QStringLiteral("ppLabelCondicoes"), QRectF(74, 10, 40, 3.5), QStringLiteral("Condições Comerciais")), 7, true));
  // This field and the next read the current row of Q_Comprovante, whose payment data is the same
  // on all lines of a note.
  rotuloCampo(s, QStringLiteral("EspecieCobranca"), 74, 13.5, 26, 60, QStringLiteral("Espécie de Cobrança:"), QStringLiteral("ESPECIE_COBRANCA"));
  rotuloCampo(s, QStringLiteral("CondicaoPagto"), 74, 17, 26, 60, QStringLiteral("Condição Pagto:"), QStringLiteral("CONDICAO_PAGAMENTO"));
  const std::pair<const char*, double> assinaturas[] = {{"Transportadora/Entregador", 0}, {"Cliente", 70}, {"Data", 140}};
  // Restarts the counter so that each signature line and its caption share a number from 1 to 3.
  // The lines are 55 wide and start at 0, 70 and 140; the last ends at 195, inside the 197 of the
  // sub-report.
  n = 1;
  for (const auto& [texto, x] : assinaturas) {
    s.add(ReportItem::line(QStringLiteral("ppLineAssinatura%1").arg(n), QRectF(x, 28, 55, 0)));
    s.add(fonte(ReportItem::label(QStringLiteral("ppLabelAssinatura%1").arg(n), QRectF(x, 29, 55, 3.5), QString::fromUtf8(texto)), 7, false,
                Qt::AlignCenter));
    ++n;
  }
  s.beforePrint = [this](zorda::printing::ReportBand& b) {
    QStringList linhas;
    // first() rewinds the titles, which the outer detail hook has opened for this note. Each title
    // becomes one text line of number, due date and amount. Without titles linhas stays empty and
    // the memo is set to an empty text, which also wipes what the previous note left in it.
    for (Q_ComprovanteTitulos->first(); !Q_ComprovanteTitulos->eof(); Q_ComprovanteTitulos->next())
      linhas << Q_ComprovanteTitulos->fieldByName(QStringLiteral("NUMERO_TITULO")).asString() + QStringLiteral("  ") +
                    zorda::printing::formatDateTime(Q_ComprovanteTitulos->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime(),
                                                    QStringLiteral("dd/mm/yyyy")) +
                    QStringLiteral("  R$ ") +
                    zorda::printing::formatNumber(Q_ComprovanteTitulos->fieldByName(QStringLiteral("VALOR")).asFloat(),
                                                  QStringLiteral("#,0.00"));
    b.item(QStringLiteral("ppMemoVencimentos"))->text = linhas.join(u'\n');
    // The totals appear only on the last page of a note. With 30 items QUEBRA_FINAL is CEIL(30 /
    // 13) = 3: pages 1 and 2 show the dots and page 3 the total labels. Visibility is set in both
    // directions every time because the band is reused, and a label hidden for one receipt would
    // stay hidden for the next. Instalments, payment conditions and signatures are not affected
    // and print on each page.
    const bool ultima = Q_ComprovanteQuebra->fieldByName(QStringLiteral("QUEBRA")).asInteger() ==
                        Q_ComprovanteQuebra->fieldByName(QStringLiteral("QUEBRA_FINAL")).asInteger();
    b.item(QStringLiteral("ppLabelPontilhado"))->visible = !ultima;
    for (const char* nome : {"ppLabelItens", "ppLabelTotalItens", "ppLabelTotalQtde", "ppLabelTotalPeso", "ppLabelTotalGeral"})
      b.item(QString::fromLatin1(nome))->visible = ultima;
    // The texts are written on each page, even when the labels are hidden, so the visibility set
    // above is all that separates a last page from the others.
    b.item(QStringLiteral("ppLabelTotalItens"))->text = Q_ComprovanteTotal->fieldByName(QStringLiteral("ITENS")).asString();
    b.item(QStringLiteral("ppLabelTotalQtde"))->text = zorda::printing::formatNumber(
        Q_ComprovanteTotal->fieldByName(QStringLiteral("TOTAL_VOLUMES")).asFloat(), QStringLiteral("#,0.000;(#,0.000)"));
    b.item(QStringLiteral("ppLabelTotalPeso"))->text = zorda::printing::formatNumber(
        Q_ComprovanteTotal->fieldByName(QStringLiteral("TOTAL_PESO")).asFloat(), QStringLiteral("#,0.000;(#,0.000)"));
    b.item(QStringLiteral("ppLabelTotalGeral"))->text = zorda::printing::formatNumber(
        Q_ComprovanteTotal->fieldByName(QStringLiteral("TOTAL_VALOR")).asFloat(), QStringLiteral("#,0.00;(#,0.00)"));
  };
  // ppTitleBand4BeforePrint: the page of the note.
  t.beforePrint = [this](zorda::printing::ReportBand& b) {
    b.item(QStringLiteral("ppLabelQuebra"))->text = Q_ComprovanteQuebra->fieldByName(QStringLiteral("QUEBRA")).asString();
    b.item(QStringLiteral("ppLabelQuebraFinal"))->text = Q_ComprovanteQuebra->fieldByName(QStringLiteral("QUEBRA_FINAL")).asString();
  };

  ppComprovante = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& r = *ppComprovante;
  r.title = QStringLiteral("Comprovante de Entrega");
  // One row here is one receipt page, printed in two copies. The order by note and QUEBRA in the
  // query keeps the pages of a note together and in sequence.
  r.data = fonteComprovanteQuebra_.get();
  auto& det = r.detail;
  det.name = QStringLiteral("ppDetailBand8");
  det.height = 2;
  // The two copies of each page row. The hook below runs for both of them, and its alternation
  // between first and second copy depends on this number staying 2.
  det.printCount = 2;
  // Both copies print the same shared ppSubReport1Via object. Whatever one copy changes in it,
  // such as the copy label or the height of the filler, has to be set anew before the next one.
  det.add(ReportItem::sub(QStringLiteral("ppSubReport1Via"), QRectF(0, 0, 197, 0), ppSubReport1Via));
  det.afterPrint = [] {};
  // ppDetailBand8BeforePrint: each copy reopens the lines of its page.
  det.beforePrint = [this](zorda::printing::ReportBand&) {
    // The note of the page row is bound to the item lines and to the titles alike. Both queries
    // are closed first and opened again, so they run with the new parameters and start at their
    // first row for the second copy as well.
    const double nota = Q_ComprovanteQuebra->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    Q_Comprovante->close();
    Q_Comprovante->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(nota);
    Q_Comprovante->paramByName(QStringLiteral("INICIO")).setAsFloat(
        Q_ComprovanteQuebra->fieldByName(QStringLiteral("INICIO_SELECAO")).asFloat());
    Q_Comprovante->paramByName(QStringLiteral("FIM")).setAsFloat(Q_ComprovanteQuebra->fieldByName(QStringLiteral("FIM_SELECAO")).asFloat());
    // Has to be open before the order number is read from it below. That number goes into key 13
    // again for the second copy and for further pages of the note, and the traceability query
    // tests it with IN, so repeated numbers do not multiply its rows.
    Q_Comprovante->open();
    // Receipt pages carry the payment receipt at their foot. The traceability section and the
    // summary's afterPrint can switch it off, so it is switched on again with each copy.
    ppComprovante->pageFooter.visible = true;
    // A manual note without an order has none to trace.
    if (!Q_Comprovante->isEmpty() && !Q_Comprovante->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).isNull())
      InsereClausulaIn(13, Q_Comprovante->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
    Q_ComprovanteTitulos->close();
    Q_ComprovanteTitulos->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(nota);
    Q_ComprovanteTitulos->open();
    // The counter runs through the whole print and is not reset per note: the first page row uses
    // 0 and 1, the second 2 and 3, so even values are the first copy and odd ones the second. It
    // relies on imprimeComprovante starting it at 0.
    const bool segunda = copiaComprovante_ % 2 == 1;
    ++copiaComprovante_;
    ppSubReport1Via->titleBand.item(QStringLiteral("ppLabelVia"))->text = segunda ? QStringLiteral("2a. Via") : QStringLiteral("1a. Via");
    // The previous copy has cut the filler down line by line. Without the full height here the
    // next receipt would come out shorter, and its signatures would move up.
    ppSubReport1Via->groups[0].footer.height = kFiller;
  };

  // The payment receipt at the foot of the page.
  auto& pf = r.pageFooter;
  pf.name = QStringLiteral("ppFooterBandRecibo");
  // The frame runs from 0.5 to 21.5, so the band closes half a millimetre below it.
  pf.height = 22;
  pf.add(ReportItem::box(QStringLiteral("ppShapeRecibo"), QRectF(0, 0.5, 197, 21)));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelRecibo"), QRectF(2, 1, 30, 5), QStringLiteral("RECIBO")), 10, true));
  // The empty labels in this band are filled by its beforePrint. They are labels and not data
  // fields because the values come from Q_ComprovanteTotal, while the report itself runs over
  // Q_ComprovanteQuebra.
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboDocumento"), QRectF(34, 1, 40, 5), QString()), 8, true));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboEmpresa"), QRectF(76, 1, 119, 5), QString()), 8));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboEmissao"), QRectF(2, 7, 14, 4), QStringLiteral("Emissão:")), 7, true));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboDataEmissao"), QRectF(16, 7, 30, 4), QString()), 7));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboPedido"), QRectF(50, 7, 12, 4), QStringLiteral("Pedido:")), 7, true));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboNumeroPedido"), QRectF(62, 7, 30, 4), QString()), 7));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboDados"), QRectF(2, 12, 140, 4), QString()), 7));
  pf.add(ReportItem::line(QStringLiteral("ppLineReciboData"), QRectF(150, 17, 45, 0)));
  pf.add(fonte(ReportItem::label(QStringLiteral("ppLabelReciboData"), QRectF(150, 17.5, 45, 3.5), QStringLiteral("Data")), 7, false,
               Qt::AlignCenter));
  pf.beforePrint = [this](zorda::printing::ReportBand& b) {
    // Without an open totals row the labels keep the text they already have, which is empty at
    // first. Otherwise the band describes the note whose totals were opened last, that is, the
    // latest receipt that got as far as its group footer.
    if (!Q_ComprovanteTotal->isActive() || Q_ComprovanteTotal->isEmpty())
      return;
    const auto campo = [this](const char* nome) -> zorda::data::Field& { return Q_ComprovanteTotal->fieldByName(QString::fromLatin1(nome)); };
    b.item(QStringLiteral("ppLabelReciboDocumento"))->text = campo("DOCUMENTO").asString();
    b.item(QStringLiteral("ppLabelReciboEmpresa"))->text = campo("RAZAO_SOCIAL").asString();
    b.item(QStringLiteral("ppLabelReciboDataEmissao"))->text = campo("DATA_EMISSAO").asString();
    b.item(QStringLiteral("ppLabelReciboNumeroPedido"))->text = campo("SEQUENCIAL_PEDIDO").asString();
    // TOTAL_VALOR is the sum over all lines of the note, the same figure as in the totals on its
    // last receipt page, even when this foot belongs to an earlier page of the note.
    b.item(QStringLiteral("ppLabelReciboDados"))->text =
        QStringLiteral("Recebemos de ") + campo("CLIENTE_NOME").asString() + QStringLiteral(" (") + campo("CLIENTE_CNPJ").asString() +
        QStringLiteral(") a importância de R$ ") + zorda::printing::formatNumber(campo("TOTAL_VALOR").asFloat(), QStringLiteral("#,0.00"));
  };
  // ppSummaryBand5: the traceability of the goods, on a page of its own when there is any.
  montarRastreabilidadeComprovante();
  r.summary.name = QStringLiteral("ppSummaryBand5");
  // The band holds nothing but the sub-report, so its own height is kept next to nothing and takes
  // no visible room when there is nothing to trace.
  r.summary.height = 0.1;
  r.summary.add(ReportItem::sub(QStringLiteral("ppSubReportRastreabilidade"), QRectF(0, 0, 197, 0), ppSubReportRastreabilidade));
  r.summary.beforePrint = [this](zorda::printing::ReportBand& b) {
    // The receipts put their orders into key 13 while they print, so the query can only run here,
    // after the last of them; opened earlier it would miss orders. Its result also decides the
    // page break: with rows the section starts on a new page, and without rows the summary stays
    // behind the last receipt.
    Q_ComprovanteRastreabilidade->close();
    Q_ComprovanteRastreabilidade->open();
    b.newPageBefore = !Q_ComprovanteRastreabilidade->isEmpty();
  };
  // ppSummaryBand5AfterPrint: the last page keeps the payment receipt only without traceability and
  // when the company asks for it.
  r.summary.afterPrint = [this] {
    // With traced rows the answer is no, and no further query is needed. Otherwise the company of
    // the note in the current row of Q_ComprovanteQuebra decides. A company without a parameter
    // row, or with a null flag that NVL turns into 0, gets no payment receipt.
    bool recibo = false;
    if (Q_ComprovanteRastreabilidade->isEmpty()) {
      auto q = zorda::framework::novaQuery(QStringLiteral(
          "SELECT NVL(P.IMPRIME_RECIBO_PGTO_ENTREGA, 0) FROM ZORDA_VEN.PARAMETROS P"
          " WHERE P.CODIGO_EMPRESA = (SELECT NS.CODIGO_EMPRESA FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = :ID)"));
      q->paramByName(QStringLiteral("ID")).setAsFloat(Q_ComprovanteQuebra->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
      q->open();
      recibo = !q->isEmpty() && q->field(0).asInteger() == 1;
    }
    // The value outlives the run because the report object is kept, so imprimeComprovante has to
    // switch the footer on again before the next one.
    ppComprovante->pageFooter.visible = recibo;
  };
}

// The traceability section: per client "Comprovante de entrega de mercadorias" with the client's
// data and the note, the company logo, one line per traced batch, the sums and the signatures.
void TF_eDoc::montarRastreabilidadeComprovante() {
  // The query has no parameters. It takes the notes from key 1 and the orders from key 13 of
  // CLAUSULA_IN, and the summary hook of ppComprovante opens it once the receipts have filled key
  // 13.
  Q_ComprovanteRastreabilidade = zorda::framework::novaQuery(QString::fromUtf8(kSqlComprovanteRastreabilidade));
  Q_ComprovanteRastreabilidade->name = QStringLiteral("Q_ComprovanteRastreabilidade");
  fonteComprovanteRastreabilidade_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_ComprovanteRastreabilidade);
  ppSubReportRastreabilidade = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& t = *ppSubReportRastreabilidade;
  t.data = fonteComprovanteRastreabilidade_.get();
  // The receipts' payment receipt belongs to their pages, not to these.
  t.beforePrint = [this] { ppComprovante->pageFooter.visible = false; };

  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroup7");
  // The grouping relies on the query's order, which starts with CODIGO_CLIENTE. With another
  // leading column the rows of a client would no longer be adjacent, and the client would get
  // several sections, each with its own sums.
  g.field = QStringLiteral("CODIGO_CLIENTE");
  auto& h = g.header;
  h.name = QStringLiteral("ppGroupHeaderBand7");
  // The column headings at 34 end at 38 and the rule is drawn at 38.5, so a height of 42 keeps the
  // first traced line clear of it.
  h.height = 42;
  h.add(ReportItem::picture(QStringLiteral("ppImageRastreabilidade"), QRectF(0, 0, 36, 14), QImage()));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelRastreabilidade"), QRectF(40, 3, 120, 7),
                                QStringLiteral("Comprovante de entrega de mercadorias")),
              12, true));
  rotuloCampo(h, QStringLiteral("RastFatura"), 162, 3, 14, 21, QStringLiteral("Fatura:"), QStringLiteral("DOCUMENTO"), 9);
  rotuloCampo(h, QStringLiteral("RastCliente"), 0, 16, 16, 120, QStringLiteral("Cliente:"), QStringLiteral("CLIENTE"));
  rotuloCampo(h, QStringLiteral("RastEndereco"), 0, 19.5, 16, 90, QStringLiteral("Endereço:"), QStringLiteral("ENDERECO"));
  rotuloCampo(h, QStringLiteral("RastBairro"), 110, 19.5, 12, 60, QStringLiteral("Bairro:"), QStringLiteral("BAIRRO"));
  rotuloCampo(h, QStringLiteral("RastCidade"), 0, 23, 16, 120, QStringLiteral("Cidade:"), QStringLiteral("CIDADE_UF_CEP"));
  rotuloCampo(h, QStringLiteral("RastCondicao"), 0, 26.5, 24, 70, QStringLiteral("Condição Pagto:"), QStringLiteral("CONDICAO_PAGAMENTO"));
  rotuloCampo(h, QStringLiteral("RastPedido"), 100, 26.5, 12, 30, QStringLiteral("Pedido:"), QStringLiteral("SEQUENCIAL_PEDIDO"));
  // Written out instead of using rotuloCampo, which takes no display format. DATA_EMISSAO is a
  // date in this query and needs one, while the query of the receipts delivers it as finished
  // text.
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelRastEmissao"), QRectF(145, 26.5, 14, 3.5), QStringLiteral("Emissão:")), 7, true));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextRastEmissao"), QRectF(159, 26.5, 30, 3.5), QStringLiteral("DATA_EMISSAO"),
                                    QStringLiteral("dd/mm/yyyy")),
              7));
  struct Coluna {
    const char* rotulo;
    const char* campo;
    double x, w;
    const char* formato;
    bool direita;
  };
  // One table places the heading and the field of each column, so the two share position, width
  // and alignment. The last column ends at 139 + 58 = 197, the width of the section. campo also
  // forms the item names, for instance ppLabelRastPESO and ppDBTextRastPESO, so a column name may
  // appear only once here.
  static const Coluna colunas[] = {
      {"Especie", "ESPECIE", 0, 24, "", false},
      {"Cab.", "SEQUENCIA_ABATE", 25, 14, "", true},
      {"Data Abate", "DATA_ABATE", 41, 20, "dd/mm/yyyy", false},
      {"Qtde", "QUANTIDADE", 62, 16, "#,0.000;(#,0.000)", true},
      {"Peso", "PESO", 79, 18, "#,0.000;(#,0.000)", true},
      {"Valor", "VALOR_UNITARIO", 98, 18, "#,0.00;(#,0.00)", true},
      {"Total", "VALOR_TOTAL", 117, 20, "#,0.00;(#,0.00)", true},
      {"Produto", "DESCRICAO_PRODUTO", 139, 58, "", false}};
  auto& d = t.detail;
  d.name = QStringLiteral("ppDetailBand21");
  d.height = 4;
  for (const Coluna& c : colunas) {
    const Qt::Alignment a = c.direita ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignVCenter);
    h.add(fonte(ReportItem::label(QStringLiteral("ppLabelRast") + QString::fromLatin1(c.campo), QRectF(c.x, 34, c.w, 4),
                                  QString::fromUtf8(c.rotulo)),
                7, true, a));
    d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextRast") + QString::fromLatin1(c.campo), QRectF(c.x, 0, c.w, 4),
                                      QString::fromLatin1(c.campo), QString::fromLatin1(c.formato)),
                7, false, a));
  }
  h.add(ReportItem::line(QStringLiteral("ppLineRastCabecalho"), QRectF(0, 38.5, 197, 0)));
  // The logo of the company, once for the life of the screen.
  h.beforePrint = [this](zorda::printing::ReportBand& b) {
    // The image is kept in the item itself, so the later headers find it in place and leave here.
    // A missing or hidden item also ends the hook, without using up the one attempt to load.
    ReportItem* logo = b.item(QStringLiteral("ppImageRastreabilidade"));
    if (!logo || !logo->visible || logoRastreabilidade_)
      return;
    // Set before the load, so a load that fails is not tried again for each further client. The
    // exception goes no further, and the section prints without a logo.
    logoRastreabilidade_ = true;
    try {
      logo->image = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
  };

  auto& f = g.footer;
  f.name = QStringLiteral("ppGroupFooterBand7");
  f.height = 30;
  f.add(ReportItem::line(QStringLiteral("ppLineRastTotal"), QRectF(0, 0.5, 197, 0)));
  // This label and the next repeat the x and width of the Peso and Total columns, 79 with 18 and
  // 117 with 20, so the sums stand under their figures.
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelRastSomaPeso"), QRectF(79, 1, 18, 4), QString()), 7, true,
              Qt::AlignRight | Qt::AlignVCenter));
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelRastSomaTotal"), QRectF(117, 1, 20, 4), QString()), 7, true,
              Qt::AlignRight | Qt::AlignVCenter));
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelRecebemos"), QRectF(0, 8, 197, 4),
                                QStringLiteral("Recebi (emos) a Mercadoria em Perfeito Estado")),
              8, true));
  const std::pair<const char*, double> assinaturas[] = {{"Transportadora", 0}, {"Cliente Assinatura e Carimbo", 70}, {"Data", 140}};
  // Gives each signature line and its caption the same number. The names differ from those of the
  // receipt by the Rast in them.
  int n = 1;
  for (const auto& [texto, x] : assinaturas) {
    f.add(ReportItem::line(QStringLiteral("ppLineRastAssinatura%1").arg(n), QRectF(x, 23, 55, 0)));
    f.add(fonte(ReportItem::label(QStringLiteral("ppLabelRastAssinatura%1").arg(n), QRectF(x, 24, 55, 3.5), QString::fromUtf8(texto)), 7,
                false, Qt::AlignCenter));
    ++n;
  }
  // append takes a copy of g, so the hooks below are set on t.groups[0]; set on g after this line
  // they would not reach the report.
  t.groups.append(g);
  // The sums of the client's lines.
  t.groups[0].header.afterPrint = [this] {
    // The header comes ahead of the client's first line, so both sums restart at zero for each
    // client. Without the reset the second client's footer would include the first client's weight
    // and value.
    somaPesoRastreabilidade_ = zorda::data::Currency();
    somaValorRastreabilidade_ = zorda::data::Currency();
  };
  d.afterPrint = [this] {
    // Runs after a line is printed and before the report moves on, so the fields are still those
    // of that line. A batch with 10 kg at 5.00 adds 10 to the weight and 50.00 to the value.
    somaPesoRastreabilidade_ += Q_ComprovanteRastreabilidade->fieldByName(QStringLiteral("PESO")).asCurrency();
    somaValorRastreabilidade_ += Q_ComprovanteRastreabilidade->fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency();
  };
  // The sums on the decimals, rounded by the masks half away from zero.
  t.groups[0].footer.beforePrint = [this](zorda::printing::ReportBand& b) {
    // By the time the footer is printed all lines of the client have been added. The masks match
    // those of the columns above, three decimals for the weight and two for the value, with
    // negative sums in brackets.
    b.item(QStringLiteral("ppLabelRastSomaPeso"))->text = somaPesoRastreabilidade_.format(QStringLiteral("#,0.000;(#,0.000)"));
    b.item(QStringLiteral("ppLabelRastSomaTotal"))->text = somaValorRastreabilidade_.format(QStringLiteral("#,0.00;(#,0.00)"));
  };
}

// Prints or previews the receipts of the notes held in key 1 of CLAUSULA_IN, with linhas items to
// a page. The caller has to empty key 13 beforehand, and linhas has to be 13, the number on which
// the line height and QUEBRA_FINAL are built.
void TF_eDoc::imprimeComprovante(qint32 linhas, bool visualiza) {
  montarComprovante();
  // Closed and opened on each run because the query object is kept between runs and has to read
  // the current selection and the value of linhas.
  Q_ComprovanteQuebra->close();
  Q_ComprovanteQuebra->paramByName(QStringLiteral("LINHAS")).setAsFloat(linhas);
  Q_ComprovanteQuebra->open();
  // An even start makes the first receipt a "1a. Via". A run that stopped between two copies would
  // otherwise leave an odd count, and the labels of the next run would be swapped.
  copiaComprovante_ = 0;
  // The previous run may have ended with the footer hidden, and the kept report remembers that.
  ppComprovante->pageFooter.visible = true;
  if (visualiza)
    ppComprovante->preview();
  else
    ppComprovante->print();
}

// Builds the stub list once, with one framed stub per note under a heading for each load, and
// keeps it for later calls. The page header holds the logo and the title, and
// imprimirRelacaoCanhotos reopens the query on each run.
void TF_eDoc::montarCanhotos() {
  if (ppCanhotos)
    return;
  Q_Canhotos = zorda::framework::novaQuery(QString::fromUtf8(kSqlCanhotos));
  Q_Canhotos->name = QStringLiteral("Q_Canhotos");
  fonteCanhotos_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_Canhotos);
  ppCanhotos = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& r = *ppCanhotos;
  r.title = QStringLiteral("Relação de Canhotos");
  r.data = fonteCanhotos_.get();
  auto& h = r.pageHeader;
  h.name = QStringLiteral("ppHeaderBand1");
  h.height = 16;
  h.add(ReportItem::picture(QStringLiteral("ppImageLogo"), QRectF(0, 0, 36, 14), QImage()));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelTitulo"), QRectF(40, 3, 117, 8), QStringLiteral("Relação de Canhotos")), 14, true,
              Qt::AlignCenter));
  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroupRomaneio");
  // The query sorts by SEQUENCIAL_ROMANEIO first, so the stubs of a load follow one another and
  // form one group. Notes without a load share the null value, which Oracle sorts last in
  // ascending order.
  g.field = QStringLiteral("SEQUENCIAL_ROMANEIO");
  g.header.name = QStringLiteral("ppGroupHeaderBand1");
  g.header.height = 7;
  g.header.add(fonte(ReportItem::label(QStringLiteral("ppLabelRomaneio"), QRectF(0, 1, 20, 5), QStringLiteral("Romaneio:")), 10, true));
  g.header.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextRomaneio"), QRectF(20, 1, 40, 5), QStringLiteral("SEQUENCIAL_ROMANEIO")),
                     10, true));
  r.groups.append(g);
  auto& d = r.detail;
  d.name = QStringLiteral("ppDetailBand1");
  // The frame reaches from 0.5 to 32.5, which leaves 2 mm between the frames of two stubs.
  d.height = 34;
  d.add(ReportItem::box(QStringLiteral("ppShapeCanhoto"), QRectF(0, 0.5, 197, 32)));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextCliente"), QRectF(2, 1.5, 130, 4.5), QStringLiteral("NOME_CLIENTE")), 9, true));
  // The caption can be fixed text because kSqlCanhotos lets only notes of the species "NFe"
  // through.
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelNFe"), QRectF(160, 1.5, 35, 4.5), QStringLiteral("NF-e")), 10, true, Qt::AlignCenter));
  // The query joins the number, and below it the series, to its caption, so each is centred as one
  // text.
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextNumero"), QRectF(160, 6, 35, 4.5), QStringLiteral("NUMERO_TEXTO")), 9, false,
              Qt::AlignCenter));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextSerie"), QRectF(160, 10.5, 35, 4.5), QStringLiteral("SERIE_TEXTO")), 9, false,
              Qt::AlignCenter));
  // CODBARRA is the note's CHAVE_ACESSO under another name, so the bar code identifies the note
  // itself.
  d.add(ReportItem::barcode(QStringLiteral("ppDBBarCode1"), QRectF(2, 6.5, 100, 10), zorda::printing::BarcodeType::Code128,
                            QStringLiteral("CODBARRA")));
  rotuloCampo(d, QStringLiteral("Cnpj"), 2, 18, 10, 40, QStringLiteral("CNPJ:"), QStringLiteral("CNPJ_CLIENTE"), 8);
  // For a note whose ORIGEM is not 'A' the query gives null for the order, the agent and the
  // collection species. Their captions are part of the layout and are printed all the same.
  rotuloCampo(d, QStringLiteral("Pedido"), 55, 18, 14, 25, QStringLiteral("PEDIDO:"), QStringLiteral("SEQUENCIAL_PEDIDO"), 8);
  rotuloCampo(d, QStringLiteral("Agente"), 95, 18, 14, 20, QStringLiteral("AGENTE:"), QStringLiteral("CODIGO_REPRESENTANTE"), 8);
  rotuloCampo(d, QStringLiteral("Cobranca"), 2, 22, 20, 60, QStringLiteral("COBRANÇA:"), QStringLiteral("ESPECIE_COBRANCA"), 8);
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelRS"), QRectF(130, 18, 8, 3.5), QStringLiteral("R$")), 8, true));
  d.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextTotal"), QRectF(138, 18, 20, 3.5), QStringLiteral("VALOR_TOTAL"),
                                    QStringLiteral("#,0.00")),
              8, false, Qt::AlignRight | Qt::AlignVCenter));
  d.add(ReportItem::line(QStringLiteral("ppLineRecebimento"), QRectF(2, 28.5, 50, 0)));
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelRecebimento"), QRectF(2, 29, 50, 3.5), QStringLiteral("DATA DE RECEBIMENTO")), 7,
              false, Qt::AlignCenter));
  d.add(ReportItem::line(QStringLiteral("ppLineRecebedor"), QRectF(60, 28.5, 135, 0)));
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelRecebedor"), QRectF(60, 29, 135, 3.5),
                                QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR")),
              7, false, Qt::AlignCenter));
  auto& f = r.pageFooter;
  f.name = QStringLiteral("ppFooterBand1");
  f.height = 6;
  f.add(fonte(ReportItem::label(QStringLiteral("ppLabelSistema"), QRectF(0, 1, 60, 4), QStringLiteral("Zorda ERP - Faturamento")), 7));
  f.add(fonte(ReportItem::system(QStringLiteral("ppSystemVariableData"), QRectF(62, 1, 40, 4), zorda::printing::SystemField::DateTime,
                                 QStringLiteral("dd/mm/yyyy hh:nn:ss")),
              7));
  f.add(fonte(ReportItem::system(QStringLiteral("ppSystemVariablePagina"), QRectF(104, 1, 40, 4), zorda::printing::SystemField::PageNofM,
                                 QStringLiteral("Página %1 de %2")),
              7));
  // USUARIO is Oracle's USER, the database user of the session. The query selects it in every row,
  // so the footer can show it like any other field of the list.
  f.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextUsuario"), QRectF(146, 1, 51, 4), QStringLiteral("USUARIO")), 7, false,
              Qt::AlignRight | Qt::AlignVCenter));
  r.beforePrint = [this] {
    ReportItem* logo = ppCanhotos->pageHeader.item(QStringLiteral("ppImageLogo"));
    if (!logo || !logo->visible || logoCanhotos_)
      return;
    // The flag goes up before the load, as in the traceability header: there is one attempt for
    // the life of the form, and a failed one leaves the list without a logo but does not stop it.
    logoCanhotos_ = true;
    try {
      logo->image = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
  };
}

// Puts the ids of the selected notes into key 13 and lists those that pass the query's filters.
// The notes come from Q_NFeSelecionada, which has to be open on the selection. Order numbers that
// the receipts left in key 13 are dropped first, because kSqlCanhotos would read them as note ids.
void TF_eDoc::imprimirRelacaoCanhotos(bool visualiza) {
  LimpaClausulaIn(13);
  zorda::data::Query& sel = Q_NFeSelecionada;
  // first() makes the pass independent of where an earlier loop left the cursor; from the end of
  // the data nothing would be inserted.
  for (sel.first(); !sel.eof(); sel.next())
    InsereClausulaIn(13, sel.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).value());
  montarCanhotos();
  // The query is kept between runs, so it is closed and opened again to read the ids just put into
  // key 13.
  Q_Canhotos->close();
  Q_Canhotos->open();
  // The query admits only the species "NFe" and the companies permitted to the user, so a
  // selection with notes in it can still give no rows. Nothing is printed then, and no message
  // appears.
  if (Q_Canhotos->isEmpty())
    return;
  // The field is looked up once the query is open and skipped when it is not found, so the format
  // is applied anew on each run.
  if (auto* total = Q_Canhotos->findField(QStringLiteral("VALOR_TOTAL")))
    total->setDisplayFormat(QStringLiteral("#,0.00"));
  if (visualiza)
    ppCanhotos->preview();
  else
    ppCanhotos->print();
}

}  // namespace zorda::edoc
