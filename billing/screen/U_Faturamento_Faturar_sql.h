/*
 * Each function here only builds the text of a query or PL/SQL block; the caller binds, runs it
 * and reads the result. Scope differs between statements: those using the NVL expression over the
 * master load cover child loads, while those comparing SEQUENCIAL_ROMANEIO directly see the bound
 * load alone. notasRenumeracao is a building block spliced into the two renumbering blocks, so its
 * :ROMANEIO bind becomes theirs. The statements reading ZORDA.CLAUSULA_IN need key 7 filled
 * beforehand. gravaDiferencaPeso and atualizaLinhaDigitavel contain a COMMIT, which also ends work
 * pending on the connection; the other blocks contain none.
 */
#pragma once
// Statements of billing a load ("&Faturar" of the billing screen). Every value is a bind; the load
// is :SEQUENCIAL_ROMANEIO unless said otherwise. "The load and its child loads" is
// NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = the load.

#include <QString>

namespace zorda::billing::sql {

// Orders of the load and its child loads whose category asks for the registry check or for a
// remittance note.
inline QString pedidosConsultaSefaz() {
  // Aggregates without GROUP BY give exactly one row, and the outer NVL turns the null sum of a
  // load without orders into 0. Three orders with registry flags 1, 0 and null give CONSULTA_SEFAZ
  // 1. An order without a category is dropped by the inner join.
  return QStringLiteral(
      "SELECT NVL(SUM(CASE WHEN NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 0) <> 0 THEN 1 ELSE 0 END), 0) CONSULTA_SEFAZ,"
      " NVL(SUM(CASE WHEN NVL(CP.GERAR_NOTA_REMESSA, 0) <> 0 THEN 1 ELSE 0 END), 0) NOTA_REMESSA"
      " FROM ZORDA_VEN.PEDIDO PD"
      " JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"
      " JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO"
      " WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO");
}

// Billed orders of the load and its child loads whose client has an export file command; the
// export procedure gets this query positioned on one row.
inline QString arquivosExportacao() {
  // The directory is a bind in the select list, so the export procedure finds it on the row like
  // the other columns. Oracle treats an empty string as null, so a command made only of blanks
  // fails the TRIM test and its order is left out.
  return QStringLiteral(
      "SELECT AF.COMANDO, PD.SEQUENCIAL_PEDIDO, PD.CODIGO_EMPRESA, :DIRETORIO DIRETORIO, 'D' SITUACAO_NOTA, 1 GERA_LOG"
      " FROM ZORDA_VEN.PEDIDO PD"
      " JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"
      " JOIN ZORDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE"
      " JOIN ZORDA_VEN.ARQUIVO_FATURAMENTO AF ON AF.ID_ARQUIVO_FATURAMENTO = CL.ID_ARQUIVO_FATURAMENTO"
      " WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"
      " AND PD.SITUACAO = 'F' AND TRIM(AF.COMANDO) IS NOT NULL"
      " ORDER BY PD.SEQUENCIAL_PEDIDO");
}

// Removes only the rows in state 0; rows in another state, or with a null state, stay. A second
// run finds nothing left to delete.
inline QString limpaEnvioArquivosPendentes() {
  return QStringLiteral(
      "DELETE ZORDA_VEN.ENVIO_ARQUIVO_FATURAMENTO AF"
      " WHERE AF.SITUACAO_ENVIO = 0"
      " AND AF.SEQUENCIAL_PEDIDO IN (SELECT PD.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO PD"
      " JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"
      " WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO)");
}

// Gives one row per container of the load's own orders, child loads excluded. A load without
// containers gives no row at all, so an empty result is possible besides 0 and the flag's own
// value.
inline QString faturamentoAntecipadoContainer() {
  return QStringLiteral(
      "SELECT NVL(C.FATURAMENTO_ANTECIPADO, 0) FATURAMENTO_ANTECIPADO"
      " FROM ZORDA_VEN.CONTAINER C JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

// ---- ICMS-ST retained earlier

inline QString utilizaICMSSTRet() {
  // The tax rule is found by three keys together: the product's ICMS group, the order's category
  // and the region of the client's state. An item with no rule for that combination drops out.
  // Only a flag of exactly 1 counts, and the result is 0, not null, when nothing matches.
  return QStringLiteral(
      "SELECT NVL(SUM(CASE WHEN NVL(IG.CALCULA_ICMSST_RETIDO_ANT, 0) = 1 THEN 1 ELSE 0 END), 0) QUANTIDADE"
      " FROM ZORDA_VEN.PEDIDO P"
      " JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
      " JOIN ZORDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
      " JOIN ZORDA_MAT.ESTADO ES ON ES.UF = CL.UF"
      " JOIN ZORDA_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS"
      " AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO AND IG.DESTINO = ES.CODIGO_REGIAO_UF"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND IG.CODIGO_SITUACAO_TRIBUTARIA = '060'");
}

// Adds a product up over all orders of the load, so quantities 10 and 5 in two orders come back as
// one row of 15. Child loads are not included.
inline QString produtosDoRomaneio() {
  return QStringLiteral(
      "SELECT IP.SEQUENCIAL_PRODUTO, SUM(IP.QUANTIDADE) QUANTIDADE"
      " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " GROUP BY IP.SEQUENCIAL_PRODUTO ORDER BY IP.SEQUENCIAL_PRODUTO");
}

// A product without a material gives 0, while an unknown product gives no row; the two cases look
// different to the caller.
inline QString materialDoProduto() {
  return QStringLiteral("SELECT NVL(CODIGO_MATERIAL, 0) CODIGO_MATERIAL FROM ZORDA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
}

// Takes a material code, such as materialDoProduto returns, not the product's sequence. A receipt
// counts only when both the retained value and its base are above zero; a null in either fails the
// comparison and leaves the receipt out. The total covers the company's receipts without a date
// limit.
inline QString quantidadeICMSSTRetido() {
  return QStringLiteral(
      "SELECT NVL(SUM(IE.QUANTIDADE), 0) QUANTIDADE"
      " FROM ZORDA_MAT.ITEM_ENTRADA IE JOIN ZORDA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA"
      " WHERE IE.CODIGO_MATERIAL = :MATERIAL AND IE.VALOR_ICMS_ST_RETIDO > 0 AND IE.BASE_CALCULO_ICMS_ST_RETIDO > 0"
      " AND IE.QUANTIDADE > 0 AND NE.CODIGO_EMPRESA = :EMPRESA");
}

// USER and SYSDATE are evaluated by the database, so the row carries the session's database user
// and the server's clock. There is no commit here: if the caller rolls back, the log row
// disappears with the rest.
inline QString logZorda() {
  return QStringLiteral(
      "INSERT INTO ZORDA.LOG_ZORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL)"
      " VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO, :CAMPO, :VALOR_ANTERIOR, :VALOR_ATUAL)");
}

// ---- checks of faturar

inline QString itemPedidoExportacao() {
  // One row per order and product, with the exported quantities of several export rows totalled.
  // Items without export rows are dropped by the inner join. The order and product sequences
  // returned are the two keys that validaPedidoSemLeitor binds.
  return QStringLiteral(
      "SELECT P.SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO,"
      " SUM(IPE.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA"
      " FROM ZORDA_VEN.PEDIDO P"
      " JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " JOIN ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO IPE ON IPE.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"
      " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " GROUP BY P.SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, PR.DESCRICAO"
      " ORDER BY P.SEQUENCIAL_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.SEQUENCIAL_PRODUTO");
}

// Items shipped by bulk loading (no barcode reader) of an approved order, for one product.
inline QString validaPedidoSemLeitor() {
  // The GROUP BY matters for the empty case: without it the SUM would return one null row, with it
  // no row comes back. Two 'B' items weighing 12.5 and 7.5 give one row of 20; the same items in
  // an order whose state is not 'A' give none.
  return QStringLiteral(
      "SELECT SUM(IP.QUANTIDADE_PESO) QUANTIDADE_PESO"
      " FROM ZORDA_VEN.ITEM_PEDIDO IP JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"
      " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"
      " AND IP.MODO_EMBARQUE = 'B' AND P.SITUACAO = 'A'"
      " GROUP BY IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO");
}

// Returns only distributions that have at least one item. EXISTS is used rather than a join so
// that a distribution with several items still appears once.
inline QString distribuicaoDoRomaneio() {
  return QStringLiteral(
      "SELECT DZ.ID_DISTRIBUICAO_ZUDOZIRA FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA DZ"
      " WHERE DZ.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO P"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)"
      " AND EXISTS (SELECT 1 FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM DI"
      " WHERE DI.ID_DISTRIBUICAO_ZUDOZIRA = DZ.ID_DISTRIBUICAO_ZUDOZIRA)");
}

inline QString pesagem() {
  // An unknown weighing gives no row, whereas a weighing without a gross weight gives 0.
  // DATA_CRIACAO has no such default and can be null.
  return QStringLiteral("SELECT NVL(PESO_BRUTO, 0) PESO_BRUTO, DATA_CRIACAO FROM ZORDA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM");
}

inline QString gravaDiferencaPeso() {
  // The key is the weighing, so every load sharing it receives the difference. The test on
  // DATA_LIBERACAO_PESO protects a release already granted: such a load keeps its difference, user
  // and justification. The COMMIT makes the difference survive a billing that is refused
  // afterwards, but it also commits anything else pending, so this block must not run in the
  // middle of the billing transaction.
  return QStringLiteral(
      "BEGIN\n"
      "  UPDATE ZORDA_VEN.ROMANEIO SET DIFERENCA_PESO = :DIFERENCA_PESO, USUARIO_LIBERACAO_PESO = NULL,\n"
      "         DATA_LIBERACAO_PESO = NULL, JUSTIFICATIVA_LIBERACAO_PESO = NULL\n"
      "   WHERE ID_PESAGEM = :ID_PESAGEM AND DATA_LIBERACAO_PESO IS NULL;\n"
      "  COMMIT;\n"
      "END;");
}

inline QString liberacaoPeso() {
  // Reads back, by load, what gravaDiferencaPeso stores by weighing. USUARIO_LIBERACAO_PESO is
  // null again after that block has touched an unreleased load.
  return QStringLiteral(
      "SELECT DIFERENCA_PESO, ID_PESAGEM, USUARIO_LIBERACAO_PESO, JUSTIFICATIVA_LIBERACAO_PESO"
      " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

inline QString pedidosPendentes() {
  // Returning both counts separates a load without orders (0 and 0) from one with nothing pending
  // (for example 4 and 0). Four orders with one in state 'E' give 4 and 1.
  return QStringLiteral(
      "SELECT COUNT(*) PEDIDOS, NVL(SUM(CASE WHEN PD.SITUACAO = 'E' THEN 1 ELSE 0 END), 0) PENDENTES"
      " FROM ZORDA_VEN.PEDIDO PD JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO"
      " WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO");
}

// ---- the billing transaction

// The load and its child loads, each billed on the billing date ("FRIG" and "SOAP").
inline QString faturamentoComData() {
  // For load 100 with child loads 101 and 105 the procedure runs for 100, 101 and 105 in that
  // order, each with the same date. The bound load itself is matched by its own number, so it is
  // billed even when it is a child load. The block has no exception handler: an error in one call
  // ends the loop and reaches the caller.
  return QStringLiteral(
      "BEGIN /*PRG# 4405*/\n"
      "  FOR REG IN (SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO\n"
      "               WHERE SEQUENCIAL_ROMANEIO = :seq_romaneio OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio\n"
      "               ORDER BY SEQUENCIAL_ROMANEIO) LOOP\n"
      "    ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(REG.SEQUENCIAL_ROMANEIO, :data);\n"
      "  END LOOP;\n"
      "END;");
}

inline QString faturamento() {
  // Calls the same procedure for the bound load alone and passes no date. Child loads are not
  // visited, unlike in faturamentoComData.
  return QStringLiteral("BEGIN /*PRG# 4405*/ \n ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(:seq_romaneio); \nEND;");
}

// Current accounts of the company whose bank prints and numbers the boletos ('PM', 'PA') for the
// collection species of the load's orders.
inline QString contaTipoParametroCR() {
  // Counts pairs of account and collection species, so one account serving two species of the load
  // counts as 2. The figure is therefore good for telling zero from non-zero, not for counting
  // accounts.
  return QStringLiteral(
      "SELECT COUNT(*) QUANTIDADE FROM ZORDA_FIN.CONTA_CORRENTE CC"
      " JOIN ZORDA_FIN.CONTA_CORRENTE_ESPECIE CE ON CE.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE"
      " WHERE CC.CODIGO_EMPRESA = :CODIGO_EMPRESA AND CC.TIPO_REMESSA IN ('PM', 'PA')"
      " AND CE.ID_ESPECIE_COBRANCA IN (SELECT P.ID_ESPECIE_COBRANCA FROM ZORDA_VEN.PEDIDO P"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)");
}

// Commits everything pending on the connection with it.
inline QString atualizaLinhaDigitavel() {
  // The commit is reached only when the package call returns; if it raises, the block ends first
  // and the caller can still roll back. After a successful run a rollback no longer undoes the
  // billing done before it.
  return QStringLiteral(
      "BEGIN\n"
      "  zorda_nfe.pkg_nota_fiscal.atualiza_linha_digitavel(:p_sequencial_romaneio, :p_codigo_empresa);\n"
      "  commit;\n"
      "END;");
}

inline QString notasDoRomaneio() {
  // The load is taken from the invoice itself rather than through its order, so an invoice without
  // an order is listed too. The two columns are the identifiers the boleto generation expects
  // under hand-over keys 7 and 9.
  return QStringLiteral(
      "SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA NS"
      " JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
      " WHERE NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO"
      " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA");
}

// The invoices handed over under key 7, newest first.
inline QString documentosFinanceiros() {
  // The left joins keep an invoice that lacks a load, an order or a collection species. Then
  // DISTRIBUIR is null, ZUDOZIRA is 0 without an order, and DECODE falls to 'N' because a null
  // type is not 'CA'. With no rows under key 7 the result is empty. The descending order puts the
  // newest invoice on the first row.
  return QStringLiteral(
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, RO.DISTRIBUIR, NS.SEQUENCIAL_ROMANEIO,"
      " (SELECT COUNT(*) FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA DZ WHERE DZ.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) ZUDOZIRA,"
      " DECODE(EC.TIPO, 'CA', 'S', 'N') DUPLICATA"
      " FROM ZORDA_MAT.NOTA_SAIDA NS"
      " LEFT JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
      " LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
      " LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"
      " WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)"
      " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC");
}

// One row per collection species and account of the receivable titles of the invoices under key 7.
inline QString especiesContasBoletos() {
  // The account is the first one present among the title's correspondent account, the title's own
  // account and the bank's account: with null, 12 and 30 it is 12, with null, null and 30 it is
  // 30. The same expression stands in the select list, the join and the GROUP BY, and the copies
  // must stay identical. MAX only satisfies the grouping, since a group has one account.
  // Concatenation ignores nulls in Oracle, so a group without an account shows '-'.
  return QStringLiteral(
      "SELECT TR.ID_ESPECIE_COBRANCA,"
      " NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)) CONTA,"
      " MAX(CC.NUMERO_CONTA || '-' || CC.DIGITO) NUMERO_CONTA"
      " FROM ZORDA_FIN.TITULO_RECEBER TR"
      " JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"
      " JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      " LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO"
      " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE ="
      " NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))"
      " WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)"
      " GROUP BY TR.ID_ESPECIE_COBRANCA,"
      " NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))"
      " ORDER BY 1, 2");
}

// Invoices whose receivable titles take the invoice number: not printed ('I'), production
// environment, a category with fiscal validity, no NF-e text file yet. The loads: :ROMANEIO and its
// child loads (Q_Atualiza_Nr_Titulo) or the load alone (the butcher variant).
inline QString notasRenumeracao(bool comFilhos) {
  // Only the column expression is inserted through %1; the load's number remains the bind
  // :ROMANEIO. The NVL tests keep invoices with a null state and orders without a category, which
  // plain comparisons would drop. The NOT EXISTS stops the renumbering once an NF-e text file has
  // been written for the invoice.
  return QStringLiteral(
             "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SEQUENCIAL_PEDIDO"
             " FROM ZORDA_MAT.NOTA_SAIDA NS"
             " JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
             " JOIN ZORDA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
             " JOIN ZORDA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
             " LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
             " WHERE %1 = :ROMANEIO"
             " AND NVL(NS.SITUACAO, 'X') <> 'I'"
             " AND PA.IDENTIFICACAO_AMBIENTE_NFE = 1"
             " AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 0"
             " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.ARQUIVO_TEXTO_NFE AT"
             " WHERE AT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)")
      .arg(comFilhos ? QStringLiteral("NVL(RO.SEQUENCIAL_ROMANEIO_MESTRE, RO.SEQUENCIAL_ROMANEIO)")
                     : QStringLiteral("P.SEQUENCIAL_ROMANEIO"));
}

// The receivable titles of the invoices above take the invoice number followed by the old number's
// suffix from its first '-' ("ICMS Antecipado / " before it for the ICMS-ST advance title).
inline QString atualizaNrTitulo() {
  // Title '123-1' of invoice 4567 becomes '4567-1', or 'ICMS Antecipado / 4567-1' when its value
  // equals the ICMS-ST advance. Both the invoice and its order must match the relation row. The
  // comparison with '#' in place of null lets the update be skipped when the number is already
  // right, so running the block again leaves '4567-1' as it is.
  return QStringLiteral(
             "BEGIN /*PRG#8110*/\n"
             "  FOR N IN (%1) LOOP\n"
             "    FOR T IN (SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO,\n"
             "                     DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', '') || N.NOTA_SAIDA ||\n"
             "                     SUBSTR(TR.NUMERO_TITULO, ZORDA.POS(TR.NUMERO_TITULO, '-'), LENGTH(TR.NUMERO_TITULO)) NOVO_NUMERO\n"
             "                FROM ZORDA_FIN.TITULO_RECEBER TR\n"
             "                JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
             "                  ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
             "               WHERE RT.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
             "                 AND RT.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO) LOOP\n"
             "      IF NVL(T.NUMERO_TITULO, '#') <> NVL(T.NOVO_NUMERO, '#') THEN\n"
             "        UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO = T.NOVO_NUMERO\n"
             "         WHERE SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER;\n"
             "      END IF;\n"
             "    END LOOP;\n"
             "  END LOOP;\n"
             "END;")
      .arg(notasRenumeracao(true));
}

// The butcher variant: the first invoice of the load's own orders; every receivable title of its
// order, and every payable title of the invoice (letters of the old number, the invoice number and
// the old suffix, or '-' and the title's position when the old number has no '-').
inline QString atualizaNrTituloZudozira() {
  // Receivable titles are matched by order alone, whichever invoice their relation row names. For
  // payable titles V_POSICAO advances on every title, including those that already have a suffix:
  // with invoice 77, 'AB10-2' becomes 'AB77-2', and 'AB10' as the third title becomes 'AB77-3'.
  // The ORDER BY keeps these positions repeatable. REPLACE strips any '-' left in the letters so
  // that it is not doubled with the suffix.
  return QStringLiteral(
             "DECLARE\n"
             "  V_POSICAO NUMBER := 0;\n"
             "BEGIN\n"
             "  FOR N IN (SELECT * FROM (%1) WHERE ROWNUM = 1) LOOP\n"
             "    FOR T IN (SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO,\n"
             "                     DECODE(TR.VALOR, TR.VALOR_ICMSST_ANTECIPADO, 'ICMS Antecipado / ', '') || N.NOTA_SAIDA ||\n"
             "                     SUBSTR(TR.NUMERO_TITULO, ZORDA.POS(TR.NUMERO_TITULO, '-'), LENGTH(TR.NUMERO_TITULO)) NOVO_NUMERO\n"
             "                FROM ZORDA_FIN.TITULO_RECEBER TR\n"
             "               WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER\n"
             "                       FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n"
             "                      WHERE RT.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO)) LOOP\n"
             "      IF NVL(T.NUMERO_TITULO, '#') <> NVL(T.NOVO_NUMERO, '#') THEN\n"
             "        UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO = T.NOVO_NUMERO\n"
             "         WHERE SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER;\n"
             "      END IF;\n"
             "    END LOOP;\n"
             "    FOR P IN (SELECT TP.SEQUENCIAL_TITULO_PAGAR, TP.NUMERO_TITULO\n"
             "                FROM ZORDA_FIN.TITULO_PAGAR TP\n"
             "               WHERE TP.SEQUENCIAL_TITULO_PAGAR IN (SELECT RP.SEQUENCIAL_TITULO_PAGAR\n"
             "                       FROM ZORDA_FIN.RELACIONAMENTO_TITULO_PAGAR RP\n"
             "                      WHERE RP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
             "               ORDER BY TP.SEQUENCIAL_TITULO_PAGAR) LOOP\n"
             "      V_POSICAO := V_POSICAO + 1;\n"
             "      IF ZORDA.POS(P.NUMERO_TITULO, '-') > 0 THEN\n"
             "        UPDATE ZORDA_FIN.TITULO_PAGAR\n"
             "           SET NUMERO_TITULO = TRIM(REPLACE(ZORDA.SO_CARACTER(P.NUMERO_TITULO), '-', '')) || N.NOTA_SAIDA ||\n"
             "               SUBSTR(P.NUMERO_TITULO, ZORDA.POS(P.NUMERO_TITULO, '-'), LENGTH(P.NUMERO_TITULO))\n"
             "         WHERE SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR;\n"
             "      ELSE\n"
             "        UPDATE ZORDA_FIN.TITULO_PAGAR\n"
             "           SET NUMERO_TITULO = TRIM(REPLACE(ZORDA.SO_CARACTER(P.NUMERO_TITULO), '-', '')) || N.NOTA_SAIDA ||\n"
             "               '-' || V_POSICAO\n"
             "         WHERE SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR;\n"
             "      END IF;\n"
             "    END LOOP;\n"
             "  END LOOP;\n"
             "END;")
      .arg(notasRenumeracao(false));
}

inline QString validaRomaneio() {
  // The flag is returned as stored, without NVL, so null is possible; an unknown load gives no
  // row.
  return QStringLiteral("SELECT DISTRIBUIR FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

inline QString geraNotaZudozira() {
  // Works on the bound load alone and takes the date as a bind, as faturamentoComData does. The
  // block itself does not commit.
  return QStringLiteral("BEGIN\n ZORDA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZUDOZIRA(:sequencial_romaneio, :data); \nEND;");
}

// The company's own carrier record (same CNPJ as the company) asks for the automatic manifest.
inline QString geraMDFeAutomatico() {
  // The carrier is found by tax number, not by a stored link. When no carrier shares the company's
  // number the result is empty rather than 0, and several carriers with that number give several
  // rows.
  return QStringLiteral(
      "SELECT NVL(T.GERA_MDFE_AUTOMATICO, 0) GERA_MDFE_AUTOMATICO"
      " FROM ZORDA_VEN.TRANSPORTADORA T JOIN ZORDA_FIS.EMPRESA E ON E.CGC = T.CGC"
      " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

inline QString mdfeComFilhos() {
  // Walks the loads exactly as faturamentoComData does: the bound load plus its child loads, in
  // ascending order. An error for one load ends the loop, so later loads are not reached.
  return QStringLiteral(
      "BEGIN\n"
      "  FOR REG IN (SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO\n"
      "               WHERE SEQUENCIAL_ROMANEIO = :seq_romaneio OR SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio\n"
      "               ORDER BY SEQUENCIAL_ROMANEIO) LOOP\n"
      "    ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(REG.SEQUENCIAL_ROMANEIO, 1);\n"
      "  END LOOP;\n"
      "END;");
}

inline QString mdfe() {
  // The form for a single load, with the same second argument as mdfeComFilhos but no walk through
  // child loads.
  return QStringLiteral("BEGIN\n ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1); \nEND;");
}

// An order of the load has an item taken from a product current account, with batches, whose
// account product's material has a fiscal item type.
inline QString possuiItensReclassificados() {
  // The join to TIPO_ITEM_EFD adds no column and serves only as the filter on the fiscal item
  // type. The batch test sits in EXISTS so that an item with five batches is not counted five
  // times. One row always comes back, with 0 when nothing matches.
  return QStringLiteral(
      "SELECT COUNT(*) QUANTIDADE FROM ZORDA_VEN.PEDIDO P"
      " JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
      " JOIN ZORDA_VEN.CONTA_CORRENTE_PRODUTO CCP ON CCP.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA"
      " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO"
      " JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"
      " JOIN ZORDA_FIS.TIPO_ITEM_EFD TI ON TI.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD"
      " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE IL"
      " WHERE IL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IL.SEQUENCIAL_PRODUTO IS NOT NULL)");
}

}  // namespace zorda::billing::sql
