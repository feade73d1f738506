/*
 * Supplies the SQL texts for printing an outgoing invoice: its header, item lines, observations,
 * titles, tax lines and the updates made after printing. Each function returns a constant string
 * and touches no database; the caller binds the named parameters and runs it. Shared parts are
 * macros made of string literals, joined at compile time, so a change to one reaches all the
 * statements built from it. The item statements stack products and text lines with UNION ALL,
 * where columns match by position, so every branch must keep the same number and order of columns.
 * A leading kind or branch number then sorts the rows.
 */
#pragma once
// Statements of the billed-invoice list's print members, read by the outgoing-invoice layouts.

namespace zorda::billing::sql_nota_faturada {

// The invoice's receivable titles (this invoice's or no invoice's), first agreed due date when the
// charge kind prints it.
inline const char* fatura() {
  // Titles are reached through the invoice's order, and the last condition then drops those tied
  // to another invoice of the same order. The left join keeps a title without a charge kind, which
  // prints its current due date. With the kind set to 'O', a title moved from the 10th to the 20th
  // prints the 10th, and one with no original date falls back to the current one.
  return R"(SELECT /*PRG#4492*/ T.NUMERO_TITULO numero_titulo,
       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO), T.DATA_VENCIMENTO) data_vencimento,
       T.VALOR valor
  FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida
   AND (RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA OR RT.SEQUENCIAL_NOTA_SAIDA IS NULL))";
}

// The titles renumbered: the number followed by the old number's part from its first "-".
#define ZORDA_RENUMERA_TITULOS                                                                        \
  "  UPDATE ZORDA_FIN.TITULO_RECEBER T\n"                                                             \
  "     SET T.NUMERO_TITULO = TO_CHAR(:nota) ||\n"                                                    \
  "         DECODE(INSTR(T.NUMERO_TITULO, '-'), 0, NULL, SUBSTR(T.NUMERO_TITULO, INSTR(T.NUMERO_TITULO, '-')))\n" \
  "   WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT\n" \
  "                                  WHERE RT.SEQUENCIAL_PEDIDO = :sequencial_pedido\n"                 \
  "                                    AND (RT.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"       \
  "                                         OR RT.SEQUENCIAL_NOTA_SAIDA IS NULL))"

// For :nota 456, title "123-2" has its first "-" at position 4, so "-2" is kept and the title
// becomes "456-2"; "123-2-A" becomes "456-2-A" and "123", without a dash, becomes "456".
// Instalment suffixes survive, and running it again with the same number changes nothing.
inline const char* atualizaTitulo() {
  // The renumbering macro ends without a semicolon, so each user closes the statement itself or
  // first adds another condition to its WHERE clause.
  return "BEGIN\n" ZORDA_RENUMERA_TITULOS ";\n  COMMIT;\nEND;";
}
// The same renumbering without a commit of its own: the layouts run it inside the invoice's
// transaction, which holds the sequence lock.
inline const char* atualizaTituloSemCommit() {
  // The caller must commit or roll back; until then the new title numbers are not visible to other
  // sessions.
  return "BEGIN\n" ZORDA_RENUMERA_TITULOS ";\nEND;";
}

// The post-print blocks. The layouts run them without their commit inside the invoice's own
// transaction, which holds the sequence lock and commits once the page is complete.
#define ZORDA_ATUALIZA_NOTA_C                                                                          \
  "  UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota\n" \
  "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"                                            \
  "  UPDATE ZORDA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n" \
  ZORDA_RENUMERA_TITULOS ";\n"                                                                          \
  "  UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;\n" \
  "  UPDATE ZORDA_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)\n"                          \
  "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NVL(DOCUMENTO, ' ') <> TO_CHAR(:nota);\n"
// Unlike the block above, this one sets the series to '1', leaves the invoice's species and the
// entity account's documents as they are, and needs no :serie or :especie. The condition added
// after the renumbering macro skips titles whose TITULO_ADIANTAMENTO is not zero; a null counts as
// zero, so such a title is renumbered.
#define ZORDA_ATUALIZA_NOTA                                                                            \
  "  UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota\n"                \
  "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"                                            \
  "  UPDATE ZORDA_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;\n" \
  ZORDA_RENUMERA_TITULOS "\n     AND NVL(T.TITULO_ADIANTAMENTO, 0) = 0;\n"                              \
  "  UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;\n"

// Marks the invoice as printed with its series, species and number, stamps the order, renumbers
// the titles, stores the number as the company's last one in the sequence, and carries it into the
// entity account. In that last update a null document is compared as a blank, so it differs from
// the number and gets filled, while rows that already hold the number are left alone. The commit
// makes all five updates permanent together.
inline const char* atualizaNotaC() { return "BEGIN\n" ZORDA_ATUALIZA_NOTA_C "  COMMIT;\nEND;"; }
// For a caller that already has a transaction open: a rollback after this block undoes the
// invoice's number and the advance of the sequence together, so no number is used up by a page
// that failed.
inline const char* atualizaNotaCSemCommit() { return "BEGIN\n" ZORDA_ATUALIZA_NOTA_C "END;"; }
// Ends the caller's transaction as well, so any earlier uncommitted work in the same session is
// committed with it.
inline const char* atualizaNota() { return "BEGIN\n" ZORDA_ATUALIZA_NOTA "  COMMIT;\nEND;"; }
// Same updates as atualizaNota(). As the sequence row is changed here, it stays locked until the
// caller commits or rolls back, so that should follow soon.
inline const char* atualizaNotaSemCommit() { return "BEGIN\n" ZORDA_ATUALIZA_NOTA "END;"; }

// The items keep their net weight only (PESO); the gross weight is the one the invoice was billed with.
inline const char* pesoNota() {
  // The join repeats the invoice's gross weight on each item row, so MAX picks it once where SUM
  // would multiply it: three items of 10 under a gross weight of 32 give 30 net and 32 gross. With
  // no GROUP BY there is always exactly one row, and for an invoice without items both values are
  // null.
  return R"(SELECT /*PRG#4492*/ SUM(I.PESO) PESO_LIQUIDO, MAX(NS.PESO_BRUTO) PESO_BRUTO
  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I
  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)";
}


// The client's address and tax ids come from its entity under the billing methods "METODO_C" and
// "METODO_F" (CFG.METODO), from the client record otherwise.
#define ZORDA_DO_CLIENTE(entidade, cliente) "DECODE(CFG.METODO, 'METODO_C', " entidade ", 'METODO_F', " entidade ", " cliente ")"
// The state as the billing method sees it, used both as a value and as the test for a foreign
// client. Under 'METODO_F' an entity in "EX" blanks the tax id, phone and postal code even if the
// client record names another state. The arguments have to be string literals, since the macro
// joins them to its own text.
#define ZORDA_UF_CLIENTE ZORDA_DO_CLIENTE("ENT.UF", "C.UF")

// The design statement of Q_Imprime_Nota (sql_impressao): one row per invoice; it ends inside its
// WHERE clause so that the layouts append their selection. A foreign client (state "EX") has no
// tax id, state registration, phone, postal code or state.
inline const char* imprimeNota() {
  // The configuration subquery is an aggregate without GROUP BY, so it gives exactly one row and
  // the cross join neither drops nor repeats an invoice; with no method configured, the client
  // record is used. The left joins keep an invoice that lacks an order, client, carrier or load.
  // The closing condition is there to leave an open WHERE clause, to which " AND ..." can be
  // added. The client's name prefers the entity under any method, unlike the address. The tax id
  // is cut to its digits, so "12.345/6" gives "123456". A missing carrier prints as 'O PROPRIO'.
  return R"(SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,
       NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS,
       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,
       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       NOTA_SAIDA.SELO_FISCAL, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_SAIDA, TO_CHAR(NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO) CATEGORIA_PEDIDO_NOTA,
       NVL(TO_CHAR(ENT.CODIGO_ENTIDADE), TO_CHAR(C.CODIGO_CLIENTE)) || ' - ' || NVL(ENT.NOME, C.NOME) NOME_CLIENTE,
       NVL(ENT.NOME, C.NOME) NOME_ENTIDADE_CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.NOME_FANTAZIA, C.TIPO_PESSOA,
       )" ZORDA_DO_CLIENTE("ENT.ENDERECO", "C.ENDERECO") R"( ENDERECO_CLIENTE,
       )" ZORDA_DO_CLIENTE("ENT.BAIRRO", "C.BAIRRO") R"( BAIRRO_CLIENTE,
       )" ZORDA_DO_CLIENTE("ENT.CIDADE", "CID.DESCRICAO") R"( CIDADE_CLIENTE,
       DECODE()" ZORDA_UF_CLIENTE R"(, 'EX', NULL, )" ZORDA_UF_CLIENTE R"() UF_CLIENTE,
       DECODE()" ZORDA_UF_CLIENTE R"(, 'EX', NULL, )" ZORDA_DO_CLIENTE("ENT.CEP", "C.CEP") R"() CEP_CLIENTE,
       DECODE()" ZORDA_UF_CLIENTE R"(, 'EX', NULL, )" ZORDA_DO_CLIENTE("ENT.FONE", "C.FONE") R"() FONE_CLIENTE,
       DECODE()" ZORDA_UF_CLIENTE R"(, 'EX', NULL, REGEXP_REPLACE()" ZORDA_DO_CLIENTE("ENT.CPF_CNPJ", "C.CGC") R"(, '[^0-9]', '')) CGC_CLIENTE,
       DECODE()" ZORDA_UF_CLIENTE R"(, 'EX', NULL, )" ZORDA_DO_CLIENTE("ENT.INSCRICAO_ESTADUAL", "C.INSCRICAO_ESTADUAL") R"() INSCRICAO_ESTADUAL_CLIENTE,
       C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, NVL(C.VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA,
       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA, T.ENDERECO ENDERECO_TRANSPORTADORA,
       T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, ET.TIPO_ENTIDADE TIPO_PESSOA_TRANSP, R.PLACA_VEICULO,
       NOTA_SAIDA.CODIGO_EMPRESA, P.NUMERO_PEDIDO, P.DATA_PEDIDO, P.DESCONTO_PROMOCIONAL, P.SEQUENCIAL_REGIAO_VENDA,
       ZORDA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       ZORDA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       ZORDA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,
       ZORDA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       ZORDA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,
       CP.SERIE SERIE_CATEGORIA, CP.ESPECIE ESPECIE_CATEGORIA, CP.DESTACA_ICMS, CP.CATEGORIA_SEROSA,
       CP.CALCULA_ICMS_SOBRE_FRETE, CP.VENDA_ORGAO_PUBLICO,
       P.ORDEM_CARREGAMENTO, (SELECT MIN(PC.ORDEM_CARREGAMENTO) FROM ZORDA_VEN.PEDIDO PC
                               WHERE PC.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,
       REP.CODIGO_REPRESENTANTE, REP.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, REP.FONE FONE_REPRESENTANTE,
       LE.FILIAL FILIAL_LOCAL_ENTREGA,
       EMP.SIF, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA
  FROM ZORDA_MAT.NOTA_SAIDA NOTA_SAIDA
  CROSS JOIN (SELECT MAX(CALCULO_FATURAMENTO) METODO FROM ZORDA.CONFIG_ZORDA) CFG
  LEFT JOIN ZORDA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NOTA_SAIDA.CODIGO_EMPRESA
  LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
  LEFT JOIN ZORDA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = C.ID_ENTIDADE
  LEFT JOIN ZORDA_FIN.CIDADE CID ON CID.ID_CIDADE = C.ID_CIDADE
  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO
  LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN ZORDA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE
  LEFT JOIN ZORDA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  LEFT JOIN ZORDA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA > 0)";
}

// The tax region of the state of the invoice's order's client (ED.CODIGO_REGIAO_UF), from NS: the
// ICMS group rows of a product are per order category and this destination region.
#define ZORDA_REGIAO_DESTINO_DE(cliente)                                                                 \
  "  LEFT JOIN ZORDA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"                      \
  "  LEFT JOIN ZORDA_FIN.CLIENTE CD ON CD.CODIGO_CLIENTE = " cliente "\n"                                 \
  "  LEFT JOIN ZORDA_MAT.ESTADO ED ON ED.UF = CD.UF\n"
// The usual choice, by the client of the order. It expects the invoice as NS in the FROM clause
// before it and brings in PD, CD and ED, so a statement using it must not give those aliases to
// other tables. The joins are outer: without an order, a client or a known state the region is
// null, and then no ICMS group row matches.
#define ZORDA_REGIAO_DESTINO ZORDA_REGIAO_DESTINO_DE("PD.CODIGO_CLIENTE")

// The product rows of an invoice (kind 1 of the item statements). TOTAL_ITEM: the unit price less
// the item's discount percentage, times the quantity for an item billed by the unit ('U') or with a
// unit of its own, else times the weight, to 2 places: the item decides, never the product's unit.
#define ZORDA_ITENS_PRODUTO                                                                               \
  "SELECT 1 TIPO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO, DECODE(NS.TIPO_FRETE, 'F', 2, 'S', 3, 1) tipo_frete,\n" \
  "       PR.DESCRICAO, I.PESO PESO_LIQUIDO, G.CODIGO_SITUACAO_TRIBUTARIA, G.ALIQUOTA_ICMS,\n"        \
  "       NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, I.CODIGO_UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA_FATURAM,\n" \
  "       I.QUANTIDADE, I.VALOR_UNITARIO VALOR_UNITARIO,\n"                                            \
  "       ROUND(I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100) *\n"                                 \
  "             CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL THEN I.QUANTIDADE ELSE I.PESO END, 2) TOTAL_ITEM,\n" \
  "       CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL, CAST(NULL AS VARCHAR2(400)) OBSERVACAO_CORPO,\n" \
  "       0 DESCONTO_SUFRAMA, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, NVL(I.VALOR_IPI, 0) VALOR_IPI\n"                 \
  "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"                                                             \
  "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"               \
  "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"                       \
  "  LEFT JOIN ZORDA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL\n" \
  ZORDA_REGIAO_DESTINO                                                                                  \
  "  LEFT JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"        \
  "                                       AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
  "                                       AND G.DESTINO = ED.CODIGO_REGIAO_UF\n"                          \
  " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"

// A text row of the item statements: kind, text, amount, from the invoice NS (and its load R).
#define ZORDA_LINHA_TEXTO(tipo, texto, valor, onde)                                                       \
  " UNION ALL\nSELECT " #tipo ", NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NULL, " texto ", " valor ", 0, 0" \
  "\n  FROM ZORDA_MAT.NOTA_SAIDA NS LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n" \
  " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND " onde "\n"
// Fills the same 19 columns as the product rows: the text goes to OBSERVACAO_CORPO and the amount
// to DESCONTO_SUFRAMA. TOTAL_ITEM stays 0, so these rows add nothing to a sum over the item
// totals. The kind is turned into text by the preprocessor and has to be written as a plain
// number. An invoice with several discounts of the type gets one row for each.
#define ZORDA_DESCONTO(tipo, texto, valor, tipoDesconto)                                                  \
  " UNION ALL\nSELECT " #tipo ", NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NULL, " texto ", " valor ", 0, 0" \
  "\n  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D\n"                                                          \
  " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.TIPO_DESCONTO = '" tipoDesconto "'\n"
// A text row of the order's delivery place (LE), with the sales parameters of the invoice's company (PAR).
#define ZORDA_LOCAL_ENTREGA(tipo, texto, onde)                                                            \
  " UNION ALL\nSELECT " #tipo ", NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NULL, " texto ", 0, 0, 0" \
  "\n  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n" \
  "  JOIN ZORDA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n"         \
  "  LEFT JOIN ZORDA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"                       \
  " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND " onde "\n"
// Needs the discount row under the alias D. The point in the format is a fixed one, whatever the
// session's language settings, so the replacement always finds it: 7.5 becomes "7.50" and then
// "7,50", and 0.5 becomes "0,50", as the format forces a digit before the decimal mark.
#define ZORDA_PERCENTUAL "REPLACE(TO_CHAR(D.PERCENTUAL, 'FM9990.00'), '.', ',')"

// The design statement of Q_Item_Nota: the invoice's products.
inline const char* itemNota() {
  // How TOTAL_ITEM comes out: price 10, discount 5, quantity 3 and weight 2.5 give 10 * 0.95 * 3 =
  // 28.50 for an item billed by the unit, and 10 * 0.95 * 2.5 = 23.75 for one billed by weight. A
  // null discount counts as 0. The ICMS group is joined as optional, so a product without a
  // matching group row is still listed, with a null tax situation and rate.
  return "SELECT /*PRG#4492*/ X.* FROM (\n" ZORDA_ITENS_PRODUTO ") X\n ORDER BY X.CODIGO_PRODUTO";
}

// Q_Item_Nota_Frig: the products followed by the text rows, by product code and kind (13 kinds).
inline const char* itemNotaFrig() {
  // Text rows have no product code, so NULLS LAST puts them after all coded products and the kind
  // then orders them. The body observations are cut into pieces of 130: a text of 300 characters
  // gives rows of 130, 130 and 40 as kinds 4, 5 and 6, and anything past 390 is not printed. A
  // piece beyond the end of the text is null in Oracle, which the IS NOT NULL tests use to leave
  // out its row. Kind 2 skips the types 'SF', 'IC', 'SP' and 'SC', since those have rows of their
  // own as kinds 10 to 13; type 'ES' gets no row. The row count and total repeat on each row.
  return "SELECT /*PRG#4492*/ X.*, COUNT(*) OVER () QUANTIDADE_REGISTROS, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (\n"
      ZORDA_ITENS_PRODUTO
      " UNION ALL\nSELECT 2, NULL, NULL, NULL,\n"
      "       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'DESCONTO CONCEDIDO.......:  ') || " ZORDA_PERCENTUAL " || '%',\n"
      "       0, NULL, NULL, NULL, NULL, 0, 0, D.VALOR, NULL, NULL, NULL, 0, 0, 0\n"
      "  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D\n"
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.TIPO_DESCONTO NOT IN ('ES', 'SF', 'IC', 'SP', 'SC')\n"
      " UNION ALL\nSELECT 3, NULL, NULL, NULL, 'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE, 0, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NULL, NULL, 0, 0, 0\n"
      "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND R.NUMERO_LACRE IS NOT NULL AND R.NUMERO_LACRE <> '0'\n"
      ZORDA_LINHA_TEXTO(4, "SUBSTR(NS.OBSERVACOES_CORPO, 1, 130)", "0", "SUBSTR(NS.OBSERVACOES_CORPO, 1, 130) IS NOT NULL")
      ZORDA_LINHA_TEXTO(5, "SUBSTR(NS.OBSERVACOES_CORPO, 131, 130)", "0", "SUBSTR(NS.OBSERVACOES_CORPO, 131, 130) IS NOT NULL")
      ZORDA_LINHA_TEXTO(6, "SUBSTR(NS.OBSERVACOES_CORPO, 261, 130)", "0", "SUBSTR(NS.OBSERVACOES_CORPO, 261, 130) IS NOT NULL")
      ZORDA_LOCAL_ENTREGA(7, "SUBSTR(PAR.OBSERVACAO_LOCAL_ENTREGA, 1, 80)", "PAR.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL")
      ZORDA_LOCAL_ENTREGA(8, "SUBSTR('Local de Entrega: ' || LE.NOME || ' Endereco: ' || LE.ENDERECO || ' ' || LE.NUMERO, 1, 130)", "1 = 1")
      ZORDA_LOCAL_ENTREGA(9, "SUBSTR('Bairro: ' || LE.BAIRRO || ' Cidade: ' || LE.CIDADE || ' Cep: ' || LE.CEP || ' UF: ' || LE.UF, 1, 130)", "1 = 1")
      ZORDA_DESCONTO(10, "'Desconto Referente ICMS Suframa'", "D.VALOR", "SF")
      ZORDA_DESCONTO(11, "'ICMS DISPENSADO'", "D.VALOR", "IC")
      ZORDA_DESCONTO(12, "'Desconto Referente PIS Suframa: ' || " ZORDA_PERCENTUAL " || '%'", "D.VALOR", "SP")
      ZORDA_DESCONTO(13, "'Desconto Referente Cofins Suframa: ' || " ZORDA_PERCENTUAL " || '%'", "D.VALOR", "SC")
      ") X\n ORDER BY X.CODIGO_PRODUTO NULLS LAST, X.TIPO";
}

// Q_Item_Nota_MetodoC: the products only, by product code, with their NCM.
inline const char* itemNotaMetodoC() {
  // The NCM already comes as CLASSIFICACAO_FISCAL and is repeated under the name CODIGO_NCM, so
  // both names can be read. The window sum puts the invoice's product total on each row, which
  // spares a second query; an invoice without products returns no row and so no total either.
  return "SELECT /*PRG#4492*/ X.*, X.CLASSIFICACAO_FISCAL CODIGO_NCM, SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (\n"
      ZORDA_ITENS_PRODUTO ") X\n ORDER BY X.CODIGO_PRODUTO";
}

// Q_Item_Nota_Halvisca (parameter SEQ_NOTA): the invoice's product rows by order item, then its
// discount rows, then one row per ICMS group observation of its products. A product row's total is
// its net unit value times the quantity for an item billed by the unit (TIPO_UNIDADE_MEDIDA 'U'),
// else times its weight (the sum of its batches, the item's weight without batches), to cents.
#define ZORDA_HALVISCA_GRUPO                                                                              \
  "  LEFT JOIN ZORDA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"                      \
  "  LEFT JOIN ZORDA_FIN.CLIENTE CD ON CD.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"                           \
  "  LEFT JOIN ZORDA_MAT.ESTADO ED ON ED.UF = CD.UF\n"                                                    \
  "  LEFT JOIN ZORDA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"           \
  "  LEFT JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"        \
  "                                       AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
  "                                       AND G.DESTINO = ED.CODIGO_REGIAO_UF\n"
// Takes the invoice as :SEQ_NOTA, a name of its own among the item statements, and the name occurs
// several times in the text. Here a unit stored on the item does not make it billed by quantity,
// only type 'U' does; such an item billed by weight would get another total from the statements
// above.
inline const char* itemNotaHalvisca() {
  // Subquery L gives one weight per item: batches of 10.2 and 9.9 make 20.1, and without batches
  // the sum is null and NVL takes the item's own weight. Joining the batches directly would repeat
  // the item for each one. CODIGO_GRUPO marks a product with its group in brackets when that group
  // has an observation, and the kind 3 row starts with the same mark, so the reader can match them
  // like a footnote. DISTINCT lists a note once even if several products share the group.
  // Discounts and notes have no order item, so they sort last, and the kind keeps the discounts
  // ahead of the notes.
  return "SELECT /*PRG#4492*/ X.* FROM (\n"
         "SELECT 1 TIPO, I.SEQUENCIAL_ITEM_PEDIDO, I.ID_ITEM_SAIDA_PRODUTO,\n"
         "       CASE WHEN TRIM(G.OBSERVACAO) IS NOT NULL THEN '(' || GI.CODIGO_GRUPO_ICMS || ')' END CODIGO_GRUPO,\n"
         "       PR.CODIGO_PRODUTO, PR.DESCRICAO NOME_PRODUTO, I.QUANTIDADE, G.CODIGO_SITUACAO_TRIBUTARIA,\n"
         "       NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, L.PESO_LIQUIDO,\n"
         "       I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100) VALOR_UNITARIO,\n"
         "       ROUND(I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100) *\n"
         "             CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE ELSE L.PESO_LIQUIDO END, 2) VALOR_TOTAL_PRODUTO,\n"
         "       NVL(G.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, 0 ALIQUOTA_IPI, 0 VALOR_IPI, CAST(NULL AS VARCHAR2(1100)) OBSERVACAO\n"
         "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "  JOIN (SELECT II.ID_ITEM_SAIDA_PRODUTO ID_ITEM, NVL((SELECT SUM(LT.PESO) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE LT\n"
         "                                                    WHERE LT.ID_ITEM_SAIDA_PRODUTO = II.ID_ITEM_SAIDA_PRODUTO), II.PESO) PESO_LIQUIDO\n"
         "          FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO II WHERE II.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA) L ON L.ID_ITEM = I.ID_ITEM_SAIDA_PRODUTO\n"
         ZORDA_HALVISCA_GRUPO
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
         " UNION ALL\n"
         "SELECT 2, NULL, 0, NULL, NULL,\n"
         "       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', 'DESCONTO ESPECIAL', 'PP', 'DESCONTO PROMOCIONAL **',\n"
         "              'DESCONTO CONCEDIDO'),\n"
         "       0, NULL, NULL, 0, 0, D.VALOR, 0, 0, 0, NULL\n"
         "  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D\n"
         " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND D.TIPO_DESCONTO NOT IN ('SF', 'IC', 'SP', 'SC')\n"
         " UNION ALL\n"
         "SELECT DISTINCT 3, NULL, 0, NULL, NULL, NULL, 0, NULL, NULL, 0, 0, 0, 0, 0, 0,\n"
         "       '(' || GI.CODIGO_GRUPO_ICMS || ') ' || G.OBSERVACAO\n"
         "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         ZORDA_HALVISCA_GRUPO
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND TRIM(G.OBSERVACAO) IS NOT NULL\n"
         ") X\n ORDER BY X.SEQUENCIAL_ITEM_PEDIDO NULLS LAST, X.TIPO, X.ID_ITEM_SAIDA_PRODUTO, X.OBSERVACAO";
}

// The distinct fiscal observations of the ICMS groups of the invoice's products for the order's
// category and the destination region of `cliente`'s state, line breaks removed, cut to `tamanho`.
#define ZORDA_OBSERVACOES_GRUPO(tamanho, cliente)                                                                 \
  "SELECT /*PRG#4492*/ DISTINCT SUBSTR(REPLACE(REPLACE(G.OBSERVACAO, CHR(13), ''), CHR(10), ''), 1, " #tamanho ") OBSERVACAO\n" \
  "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"                                                               \
  "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"                 \
  "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"                         \
  ZORDA_REGIAO_DESTINO_DE(cliente)                                                                        \
  "  JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"              \
  "                                  AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"   \
  "                                  AND G.DESTINO = ED.CODIGO_REGIAO_UF\n"                                 \
  " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND TRIM(G.OBSERVACAO) IS NOT NULL"

// Returns the group notes and the invoice's own observations as rows of one column, each cut to
// 145 characters.
inline const char* observacao() {
  // DISTINCT works on the text after it has been cut, so two notes that agree in their first 145
  // characters come out once. It covers the first branch alone: the invoice's own observation is
  // added even when it equals a group note. Line breaks are removed and not replaced by blanks, so
  // words separated just by a break end up joined.
  return ZORDA_OBSERVACOES_GRUPO(145, "PD.CODIGO_CLIENTE") "\n UNION ALL\nSELECT SUBSTR(NS.OBSERVACOES, 1, 145) FROM ZORDA_MAT.NOTA_SAIDA NS\n"
                                      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NS.OBSERVACOES IS NOT NULL";
}
// The invoice's client's region for the entity-based method, the order client's for the other.
inline const char* observacaoMetodoC() { return ZORDA_OBSERVACOES_GRUPO(450, "NS.CODIGO_CLIENTE"); }
// The group notes as observacao() returns them, without the row for the invoice's own
// observations.
inline const char* observacaoZudozira() { return ZORDA_OBSERVACOES_GRUPO(145, "PD.CODIGO_CLIENTE"); }

// The freight price of the invoice's company for the client's city and one freight type.
inline const char* frete() {
  // The price must match the invoice's company, the client's city and the requested freight type.
  // If one of them has no match, or the client has no city, the result is empty and not a price of
  // zero, so the caller has to test for an empty result.
  return R"(SELECT /*PRG#4492*/ NS.CODIGO_CLIENTE, PF.FRETE, PF.ALIQUOTA_ICMS, NVL(PF.TIPO_FRETE, 1) tipo_frete
  FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN ZORDA_PEC.PRECO_FRETE PF ON PF.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND PF.ID_CIDADE = C.ID_CIDADE
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND PF.TIPO_FRETE = :tipo_frete)";
}

// The invoice's ICMS lines (tax type 1, taxation type 1).
inline const char* resumo() {
  // A whole operation code is formatted without decimals and another one with a single decimal:
  // 5102 gives "5102" and 5101.1 gives "5101.1". The split is needed because the second format
  // would print 5102 as "5102." with a trailing point. CONTADOR is selected because Oracle
  // requires the ORDER BY column of a SELECT DISTINCT to be in its list; it also means that two
  // lines equal in all but CONTADOR both stay.
  return R"(SELECT /*PRG#4492*/ DISTINCT
       CASE WHEN T.CODIGO_NATUREZA_OPERACAO = TRUNC(T.CODIGO_NATUREZA_OPERACAO)
            THEN TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999') ELSE TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM9999.9') END CODIGO_NATUREZA_OPERACAO,
       T.BASE_CALCULO, T.ALIQUOTA Aliquota, T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACAO, T.CONTADOR
  FROM ZORDA_FIS.TRIBUTACAO_SAIDA T
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :Sequencial_nota_saida
   AND T.TIPO_IMPOSTO = 1
   AND T.TIPO_TRIBUTACAO = 1
 ORDER BY T.CONTADOR)";
}

// Looks up a product's price in one price list, both given as parameters.
inline const char* verificaPauta() {
  // The condition on PRECO makes a price of zero or null look the same as a product missing from
  // the list: the result is empty in each case, so a row means there is a usable positive price.
  return R"(SELECT /*PRG#4492*/ PRECO
  FROM ZORDA_VEN.ITEM_PRECO
 WHERE SEQUENCIAL_PRODUTO = :sequencial_produto
   AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco
   AND PRECO > 0)";
}

// Q_VerificaReducao: the ICMS rate and base reduction of the product's ICMS group for the order's
// category and the destination region of the order client's state.
inline const char* verificaReducao() {
  // Starts from the order, so it works without an invoice; the category is the order's, where the
  // item statements take the invoice's. The joins are all inner: an order without a client, a
  // state with no region or a product with no group row for that region gives an empty result,
  // which is not the same as a rate of zero.
  return R"(SELECT /*PRG#4492*/ G.ALIQUOTA_ICMS ALIQUOTA, G.ALIQUOTA_REDUCAO REDUCAO
  FROM ZORDA_VEN.PEDIDO PD
  JOIN ZORDA_FIN.CLIENTE CD ON CD.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
  JOIN ZORDA_MAT.ESTADO ED ON ED.UF = CD.UF
  JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO
                                  AND G.DESTINO = ED.CODIGO_REGIAO_UF
  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
 WHERE PD.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND PR.SEQUENCIAL_PRODUTO = :sequencial_produto)";
}

// Q_Item_Nota_Rusdanne: the invoice's products followed by eleven kinds of rows, by product code and
// kind. The products' totals follow the item's billing type (as the other item statements).
#define ZORDA_RUSDANNE_LINHAS \
         "SELECT 1 TIPO, I.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,\n" \
         "       SUBSTR(CASE WHEN CD.UF = 'EX' THEN NVL(PR.DESCRICAO_EXPORTACAO, PR.DESCRICAO) ELSE PR.DESCRICAO END, 1, 50) DESCRICAO,\n" \
         "       CASE WHEN G.CODIGO_NATUREZA_OPERACAO = TRUNC(G.CODIGO_NATUREZA_OPERACAO) THEN TO_CHAR(G.CODIGO_NATUREZA_OPERACAO, 'FM9999')\n" \
         "            ELSE TO_CHAR(G.CODIGO_NATUREZA_OPERACAO, 'FM9999.9') END CODIGO_NATUREZA_OPERACAO,\n" \
         "       CF.CODIGO_CLASSIFICACAO, G.CODIGO_SITUACAO_TRIBUTARIA, NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n" \
         "       I.QUANTIDADE, I.PESO PESO_LIQUIDO, I.VALOR_UNITARIO,\n" \
         "       ROUND(I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100) *\n" \
         "             CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL THEN I.QUANTIDADE ELSE I.PESO END, 2) TOTAL_ITEM,\n" \
         "       NVL(G.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, DECODE(NS.TIPO_FRETE, 'F', 2, 'S', 3, 1) TIPO_FRETE,\n" \
         "       CAST(NULL AS VARCHAR2(400)) OBSERVACAO_CORPO, 0 DESCONTO_SUFRAMA\n" \
         "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n" \
         "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n" \
         "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n" \
         "  LEFT JOIN ZORDA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL\n" \
         ZORDA_REGIAO_DESTINO \
         "  LEFT JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n" \
         "                                       AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
         "                                       AND G.DESTINO = ED.CODIGO_REGIAO_UF\n" \
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n" \
         " UNION ALL\nSELECT 2, NULL, NULL,\n" \
         "       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'DESCONTO CONCEDIDO.......:  ') || " ZORDA_PERCENTUAL " || '%',\n" \
         "       NULL, NULL, NULL, NULL, 0, 0, 0, D.VALOR, 0, 1, NULL, 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D\n" \
         " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.TIPO_DESCONTO NOT IN ('ES', 'SF')\n" \
         " UNION ALL\nSELECT 3, NULL, NULL, 'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1, NULL, 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n" \
         "  JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n" \
         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND R.NUMERO_LACRE IS NOT NULL AND R.NUMERO_LACRE <> '0'\n" \
         " UNION ALL\nSELECT 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1, SUBSTR(NS.OBSERVACOES_CORPO, 1, 130), 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND SUBSTR(NS.OBSERVACOES_CORPO, 1, 130) IS NOT NULL\n" \
         " UNION ALL\nSELECT 5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1, SUBSTR(NS.OBSERVACOES_CORPO, 131, 130), 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND SUBSTR(NS.OBSERVACOES_CORPO, 131, 130) IS NOT NULL\n" \
         " UNION ALL\nSELECT 6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1, SUBSTR(NS.OBSERVACOES_CORPO, 261, 130), 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND SUBSTR(NS.OBSERVACOES_CORPO, 261, 130) IS NOT NULL\n" \
         " UNION ALL\nSELECT 7, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1, SUBSTR(PAR.OBSERVACAO_LOCAL_ENTREGA, 1, 80), 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n" \
         "  JOIN ZORDA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n" \
         "  JOIN ZORDA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n" \
         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND PAR.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL\n" \
         " UNION ALL\nSELECT 8, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1,\n" \
         "       SUBSTR('Local de Entrega: ' || LE.NOME || ' Endereco: ' || LE.ENDERECO || ' ' || LE.NUMERO, 1, 130), 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n" \
         "  JOIN ZORDA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n" \
         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n" \
         " UNION ALL\nSELECT 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1,\n" \
         "       SUBSTR('Bairro: ' || LE.BAIRRO || ' Cidade: ' || LE.CIDADE || ' Cep: ' || LE.CEP || ' UF: ' || LE.UF, 1, 130), 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n" \
         "  JOIN ZORDA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA\n" \
         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n" \
         " UNION ALL\nSELECT 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1,\n" \
         "       'Desconto de ' || " ZORDA_PERCENTUAL " || '% (Art. 84 do anexo I do RICMS)', D.VALOR\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n" \
         "  JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
         "  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n" \
         " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.TIPO_DESCONTO = 'SF' AND NVL(CP.VALIDA_SUFRAMA, 0) <> 0\n" \
         "   AND C.SUFRAMA IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= NS.DATA_EMISSAO\n" \
         " UNION ALL\nSELECT 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1, 'Cod. Suframa: ' || C.SUFRAMA, 0\n" \
         "  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n" \
         "  JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n" \
         "  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n" \
         " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.TIPO_DESCONTO = 'SF' AND NVL(CP.VALIDA_SUFRAMA, 0) <> 0\n" \
         "   AND C.SUFRAMA IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= NS.DATA_EMISSAO\n" \
         

// Its rows come from a macro shared with itemNotaGeral(), so an edit there changes both. The
// macro's last line ends in a backslash, which makes the blank line right after it part of the
// macro; that line must stay blank, as text placed there would join the statement.
inline const char* itemNotaRusdanne() {
  // Each branch fills 16 columns. A client in state 'EX' gets the product's export description, or
  // the normal one if there is none, cut to 50 characters. The seal number comes from the load of
  // the order, where itemNotaFrig() takes the load of the invoice. Kind 2 leaves out just 'ES' and
  // 'SF', so the types 'IC', 'SP' and 'SC' print here as granted discounts. Kinds 10 and 11 need
  // an 'SF' discount, a category that validates Suframa, and a client whose registration is valid
  // on the issue date; a registration without a validity date fails the comparison and gives no
  // row.
  return "SELECT /*PRG#4492*/ X.* FROM (\n"
         ZORDA_RUSDANNE_LINHAS
         ") X\n ORDER BY X.CODIGO_PRODUTO NULLS LAST, X.TIPO";
}

// Q_Item_Nota_Geral: the rows of Q_Item_Nota_Rusdanne and, as kind 12, the distinct fiscal observations
// of the ICMS groups of the invoice's items (450 characters, carriage returns removed).
inline const char* itemNotaGeral() {
  // The notes of kind 12 carry no product code, so they come after all the other rows. Just
  // carriage returns are removed here, so line feeds stay in the text, unlike in the statements
  // built on ZORDA_OBSERVACOES_GRUPO. A note shared by several products is listed once. The branch
  // has to keep the 16 columns of the shared rows, with its text in OBSERVACAO_CORPO.
  return "SELECT /*PRG#4492*/ X.* FROM (\n"
         ZORDA_RUSDANNE_LINHAS
         " UNION ALL\nSELECT DISTINCT 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 1,\n"
         "       SUBSTR(REPLACE(G.OBSERVACAO, CHR(13), ''), 1, 450), 0\n"
         "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         ZORDA_REGIAO_DESTINO
         "  JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
         "                                  AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "                                  AND G.DESTINO = ED.CODIGO_REGIAO_UF\n"
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND TRIM(G.OBSERVACAO) IS NOT NULL\n"
         ") X\n ORDER BY X.CODIGO_PRODUTO NULLS LAST, X.TIPO";
}

// Q_PesquisaEmpresa: the state of the company and the state the invoice goes to (its client's).
inline const char* pesquisaEmpresa() {
  // The company comes from :codigo_empresa and not from the invoice, so the invoice can be
  // compared with any company. Both joins are outer: an unknown company or a missing client leaves
  // its state null, and the result is empty only when the invoice does not exist. A comparison of
  // the two states must allow for nulls.
  return R"(SELECT /*PRG#4492*/ E.UF UF_EMPRESA, C.UF UF_NOTA
  FROM ZORDA_MAT.NOTA_SAIDA NS
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :codigo_empresa
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)";
}

// The line of a product with ICMS retained by substitution, from its rows of ITEM_SAIDA_PRODUTO I and
// PRODUTO PR (parameter seq_nota).
#define ZORDA_LINHA_ICMS_ST \
  "'PRODUTO ' || PR.CODIGO_PRODUTO || PR.DESCRICAO || '  B.C.S.T.: ' ||\n" \
  "       TRIM(TO_CHAR(I.BASE_CALCULO_ICMS_ST, '999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''')) || '    ICMS ST RETIDO: ' ||\n" \
  "       TRIM(TO_CHAR(I.VALOR_ICMS_ST, '999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.'''))\n" \
  "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n" \
  "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n" \
  " WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND NVL(I.VALOR_ICMS_ST, 0) > 0\n"

// Q_Item_Pedido (parameter seq_nota): the printable lines of an invoice in the order of its branches:
// the products (by unit, product line and code; totals by the item's billing type, as the other
// item statements), the discounts, the distinct ICMS-group notes, the invoice's observations and the
// lines of ICMS retained by substitution; the rows that are no product carry Id_Item_Saida_Produto 0.
// A product's OBSERVACAO_PRODUTO is its observation followed by up to 100 characters of the item's lots.
inline const char* itemPedido() {
  // RAMO sorts first and keeps the blocks apart. The three ORDEM columns are filled for products;
  // the retained-tax lines fill the product code alone, and the notes have none and sort by their
  // text. A discount row carries its percentage in VALOR_UNITARIO and its amount in
  // VALOR_TOTAL_PRODUTO. An item without lots keeps its plain observation, because Oracle treats a
  // null in a concatenation as empty text. The retained-tax amounts state their own separators, so
  // 1234.5 prints as "1.234,50" whatever the session's settings, and TRIM removes the padding of
  // the format.
  return "SELECT /*PRG#4492*/ X.* FROM (\n"
         "SELECT 1 RAMO, PR.CODIGO_UNIDADE_MEDIDA ORDEM1, L.DESCRICAO ORDEM2, PR.CODIGO_PRODUTO ORDEM3,\n"
         "       I.ID_ITEM_SAIDA_PRODUTO Id_Item_Saida_Produto, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME_PRODUTO, L.DESCRICAO NOME_LINHA,\n"
         "       CF.CODIGO_NCM classificacao_fiscal, G.CODIGO_SITUACAO_TRIBUTARIA codigo_situacao_tributaria,\n"
         "       NVL(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA) codigo_unidade_medida, I.QUANTIDADE, I.VALOR_UNITARIO,\n"
         "       ROUND(I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100) *\n"
         "             CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL THEN I.QUANTIDADE ELSE I.PESO END, 2) VALOR_TOTAL_PRODUTO,\n"
         "       G.ALIQUOTA_ICMS,\n"
         "       PR.OBSERVACAO || (SELECT SUBSTR(LISTAGG(LT.ID_LOTE, ' ') WITHIN GROUP (ORDER BY LT.ID_ITEM_SAIDA_PRODUTO_LOTE), 1, 100)\n"
         "                           FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE LT\n"
         "                          WHERE LT.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO) OBSERVACAO_PRODUTO,\n"
         "       CAST(NULL AS VARCHAR2(1100)) Observacao\n"
         "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN ZORDA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA_PRODUTO\n"
         "  LEFT JOIN ZORDA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PR.ID_CLASSIFICACAO_FISCAL\n"
         ZORDA_REGIAO_DESTINO
         "  LEFT JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
         "                                       AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "                                       AND G.DESTINO = ED.CODIGO_REGIAO_UF\n"
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota\n"
         " UNION ALL\n"
         "SELECT 2, NULL, NULL, NULL, 0, NULL,\n"
         "       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'PP', 'DESCONTO PROMOCIONAL **',\n"
         "              'DESCONTO CONCEDIDO'),\n"
         "       NULL, NULL, NULL, NULL, 0, D.PERCENTUAL, D.VALOR, NULL, NULL, NULL\n"
         "  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D\n"
         " WHERE D.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND D.TIPO_DESCONTO NOT IN ('SF', 'IC', 'SP', 'SC')\n"
         " UNION ALL\n"
         "SELECT DISTINCT 3, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NULL,\n"
         "       '(' || GI.CODIGO_GRUPO_ICMS || ') ' || G.OBSERVACAO\n"
         "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         ZORDA_REGIAO_DESTINO
         "  JOIN ZORDA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
         "  JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
         "                                  AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "                                  AND G.DESTINO = ED.CODIGO_REGIAO_UF\n"
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND TRIM(G.OBSERVACAO) IS NOT NULL\n"
         " UNION ALL\n"
         "SELECT 4, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NULL, NS.OBSERVACOES\n"
         "  FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND NS.OBSERVACOES IS NOT NULL\n"
         " UNION ALL\n"
         "SELECT 5, NULL, NULL, PR.CODIGO_PRODUTO, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NULL,\n"
         "       " ZORDA_LINHA_ICMS_ST
         ") X\n ORDER BY X.RAMO, X.ORDEM1, X.ORDEM2, X.ORDEM3, X.Observacao";
}

// Q_TituloNota (parameter Sequencial_Nota_Saida): the titles of the invoice's order numbered after the
// invoice (the number without its last two characters), by number, with the due date as printed.
inline const char* tituloNota() {
  // With invoice 456, title "456-1" loses its last two characters and matches, while "123-1" of
  // the same order does not. The titles must therefore already carry the invoice's number, which
  // the renumbering in the post-print blocks gives them; run earlier, this finds the titles only
  // if the numbers agree already. The count and the sum are taken over the matching titles, so
  // both leave out the order's other titles. A category with VENCIMENTO_NOTA 'A' prints 'C/APRES.'
  // in place of any date, and this test comes before the one on the charge kind.
  return R"(SELECT /*PRG#4492*/ COUNT(*) OVER () TOTAL_TITULOS, T.NUMERO_TITULO, T.VALOR VALOR_PARCELA,
       SUM(T.VALOR) OVER () VALOR,
       CASE WHEN CP.VENCIMENTO_NOTA = 'A' THEN 'C/APRES.'
            WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TO_CHAR(NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO), 'DD/MM/YYYY')
            ELSE TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') END VENCIMENTO
  FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida
   AND SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2) = TO_CHAR(NS.NOTA_SAIDA)
 ORDER BY T.NUMERO_TITULO)";
}

// Q_Obs_Tavre (parameter seq_nota): the distinct "(group) note" of the ICMS groups of the invoice's
// products, the invoice's observations, the advance PIS/COFINS note when a product carries it, and one
// line per product with ICMS retained by substitution.
inline const char* obsTavre() {
  // RAMO sorts the four groups of lines but is not returned, so the reader gets a single column of
  // text. The PIS/COFINS note is selected from DUAL under an EXISTS test, which yields it once
  // however many products carry the mark, where a join would repeat it. The last branch takes its
  // FROM and WHERE from ZORDA_LINHA_ICMS_ST, so the macro has to come last in its SELECT; it skips
  // items whose retained tax is null or zero.
  return "SELECT /*PRG#6467*/ X.OBSERVACAO FROM (\n"
         "SELECT DISTINCT 1 RAMO, '(' || GI.CODIGO_GRUPO_ICMS || ') ' || G.OBSERVACAO OBSERVACAO\n"
         "  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
         "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         ZORDA_REGIAO_DESTINO
         "  JOIN ZORDA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
         "  JOIN ZORDA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
         "                                  AND G.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "                                  AND G.DESTINO = ED.CODIGO_REGIAO_UF\n"
         " WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND TRIM(G.OBSERVACAO) IS NOT NULL\n"
         " UNION ALL\n"
         "SELECT 2, NS.OBSERVACOES FROM ZORDA_MAT.NOTA_SAIDA NS\n"
         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND NS.OBSERVACOES IS NOT NULL\n"
         " UNION ALL\n"
         "SELECT 3, '* Pis e Cofins recolhido antecipado conf. Lei 10.147/00' FROM DUAL\n"
         " WHERE EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "                 JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "                WHERE I.SEQUENCIAL_NOTA_SAIDA = :seq_nota AND NVL(PR.SUBSTITUICAO_PIS_COFINS, 0) = 1)\n"
         " UNION ALL\n"
         "SELECT 4, " ZORDA_LINHA_ICMS_ST
         ") X\n ORDER BY X.RAMO, X.OBSERVACAO";
}

}  // namespace zorda::billing::sql_nota_faturada
