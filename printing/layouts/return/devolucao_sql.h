/*
 * Builds the SQL text behind the customer-return forms: the header query, the item queries,
 * lookups of referenced invoices and rural properties, and the blocks that draw a number and mark
 * a return printed. Nothing is run here; each function returns text with named parameters for the
 * caller to bind. The item queries are layered: itensDevolvidos() is the core, itensComDescontos()
 * adds discount rows, and further variants cut off its tail and extend it. devolucao() and
 * empresasDaSelecao() take their returns from ZORDA.CLAUSULA_IN with CHAVE 0, so the ids must be
 * stored there first. A drawn number needs travaSequencia(), then proximaNota(), then a closing
 * block.
 */
#pragma once
// The statements of the customer-return frame, as the layouts run them on the host's connection.

#include "printing/layouts/return/devolucao.h"

#include <QString>

namespace zorda::layouts::devolucao::sql {

// The rural property chosen on the host's screen; every empty field reads '0'.
inline const char* propriedadeRural() {
  // The six columns bear the names of the parameters devolucao() takes for its address group. With
  // :tem_propriedade at 1 those parameters replace the client's fields with no fallback, so a '0'
  // from here goes through to the result as '0'.
  return R"(SELECT NVL(endereco, '0') endereco, NVL(bairro, '0') bairro, NVL(cidade, '0') cidade, NVL(cep, '0') cep,
       NVL(uf, '0') uf, NVL(inscricao_produtor, '0') inscricao_produtor
  FROM ZORDA_COOP.PROPRIEDADE_RURAL
 WHERE ID_PROPRIEDADE_RURAL = :id_propriedade)";
}

// One row per selected return. The address group comes from the rural property when :tem_propriedade
// is 1 (its values bound as parameters), else from the client.

inline QString devolucao(const VariacoesDevolucao& v = {}) {
  // The select list grows piece by piece and the order of the pieces matters for the commas: up to
  // the fixed block ending in VALOR_TOTAL_IPI, a piece ends with its own comma and relies on a
  // column following it. After that block it is the other way round, and an added piece must begin
  // with the comma.
  QString s = QStringLiteral("SELECT D.ID_DEVOLUCAO_CLIENTE, D.SITUACAO SITUACAO_DEVOLUCAO, ");
  // Both sources come out under the column name OBSERVACAO, so the reader of the row need not know
  // which one was chosen.
  s += v.observacaoDaNotaEntrada ? QStringLiteral("NE.OBSERVACOES OBSERVACAO,") : QStringLiteral("D.OBSERVACAO,");
  if (v.tipoNota)
    s += QStringLiteral(" D.TIPO_NOTA,");
  if (v.usoInterno)
    s += QStringLiteral(" NE.USO_INTERNO,");
  // A scalar subquery rather than a join, so a return without a carrier keeps its row and reads
  // NULL here.
  if (v.tipoPessoaTransportadora)
    s += QStringLiteral(
        "\n       (SELECT ET.TIPO_ENTIDADE FROM ZORDA_VEN.ENTIDADE ET WHERE ET.ID_ENTIDADE = T.ID_ENTIDADE) TIPO_PESSOA_TRANSP,");
  // The time is the database server's at the moment the query runs, not a stored entry time.
  if (v.horaEntrada)
    s += QStringLiteral(" TO_CHAR(SYSDATE, 'HH24:MI:SS') HORA_ENTRADA,");
  // This is the number that the closing blocks below store in the return; it is NULL while none
  // has been recorded.
  if (v.numeroGravado)
    s += QStringLiteral(" D.NUMERO_NOTA_ENTRADA NUMERO_GRAVADO,");
  s += QStringLiteral(R"(
       NE.SEQUENCIAL_NOTA_ENTRADA, NE.NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.CODIGO_FORNECEDOR, NE.ESPECIE, NE.SERIE,
       NE.DATA_ENTRADA, NE.DATA_EMISSAO, NE.TOTAL_PRODUTOS, NE.VALOR_TOTAL, NE.FRETE, NE.DESPESAS_ACESSORIAS,
       NE.ESPECIE_VOLUMES, NE.SITUACAO, NE.SEQUENCIAL_LANCAMENTO, NE.PESO_BRUTO, NE.PESO_LIQUIDO, NE.DESCONTOS DESCONTO,)");
  // Three cases: volumesZero gives a constant 0 and wins over the other flag,
  // semCobrancaNemVolumes leaves the column out altogether, and otherwise the returned quantities
  // are added up over the return's invoices. A return with items of 4 and 6 reads 10; one without
  // items reads NULL. A layout that reads QUANTIDADE_VOLUMES must not set semCobrancaNemVolumes
  // alone.
  if (v.volumesZero)
    s += QStringLiteral("\n       0 QUANTIDADE_VOLUMES,");
  else if (!v.semCobrancaNemVolumes)
    s += QStringLiteral(R"(
       (SELECT SUM(I.QUANTIDADE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM I
         WHERE DN.ID_DEVOLUCAO_CLIENTE = D.ID_DEVOLUCAO_CLIENTE
           AND I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA) QUANTIDADE_VOLUMES,)");
  // Freight type 'C' becomes '1'; any other value, NULL included, becomes '2'.
  s += QStringLiteral(R"(
       DECODE(NE.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,
       C.CODIGO_CLIENTE, C.SEQUENCIAL_MODELO_ROTULO, C.SEQUENCIAL_REGIAO_VENDA, C.NOME_FANTAZIA, C.E_MAIL,)");
  // The billing columns are dropped in three separate pieces, here and twice further down, because
  // the client's own columns stand between them and stay in all variants.
  if (!v.semCobrancaNemVolumes)
    s += QStringLiteral(" C.CEP_COBRANCA,\n       C.CIDADE_COBRANCA,");
  s += QStringLiteral(" C.CAIXA_POSTAL,");
  if (!v.semCobrancaNemVolumes)
    s += QStringLiteral(
        " C.BAIRRO_COBRANCA, C.UF_COBRANCA, C.E_MAIL_COBRANCA, C.FONE_COBRANCA,\n       C.FAX_COBRANCA, "
        "C.CAIXA_POSTAL_COBRANCA,");
  s += QStringLiteral(" C.TIPO_PESSOA, C.CGC_MATRIZ, C.CODIGO_CONTA_CONTABIL, C.SUFRAMA,\n       ");
  if (!v.semValidadeSuframa)
    s += QStringLiteral("C.DATA_VALIDADE_SUFRAMA, ");
  s += QStringLiteral("C.LIMITE_CREDITO, C.ID_ENTIDADE, C.PONTO_REFERENCIA,\n       C.FONE FONE_CLIENTE, C.FAX FAX_CLIENTE,");
  if (!v.semCobrancaNemVolumes)
    s += QStringLiteral("\n       C.ENDERECO_COBRANCA || ' ' || C.NUMERO_COBRANCA ENDERECO_COBRANCA,");
  // The entity's name can be read just in the default variant, since the other two leave alias E
  // out of the FROM list. The choice here has to agree with the one made for the tables below.
  s += v.clienteSemEntidade || v.propriedadeDaNotaEntrada ? QStringLiteral("\n       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,")
                            : QStringLiteral("\n       E.CODIGO_ENTIDADE || ' - ' || E.NOME RAZAO_SOCIAL_CLIENTE,");
  // Each field falls back on its own: a property with a city but no district prints its city
  // beside the client's district. For a client of UF 'EX' the state registration, CEP and UF come
  // out empty even when the property has them. This variant contains none of the :tem_propriedade
  // address parameters, and it already supplies CGC_CLIENTE.
  if (v.propriedadeDaNotaEntrada)
    s += QStringLiteral(R"(
       NVL(PR.ENDERECO, C.ENDERECO || ' ' || C.NUMERO) ENDERECO_CLIENTE, NVL(PR.BAIRRO, C.BAIRRO) BAIRRO_CLIENTE,
       DECODE(C.UF, 'EX', '', NVL(PR.INSCRICAO_ESTADUAL, C.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,
       NVL(PR.CIDADE, C.CIDADE) CIDADE_CLIENTE, DECODE(C.UF, 'EX', '', NVL(PR.CEP, C.CEP)) CEP_CLIENTE,
       DECODE(C.UF, 'EX', '', NVL(PR.UF, C.UF)) UF_CLIENTE, NVL(PR.TELEFONE, C.FONE) FONE_PROPRIEDADE,
       NVL(PR.CNPJ, C.CGC) CGC_CLIENTE,)");
  else
  s += QStringLiteral(R"(
       DECODE(:tem_propriedade, 1, :endereco, C.ENDERECO || ' ' || C.NUMERO) ENDERECO_CLIENTE,
       DECODE(:tem_propriedade, 1, :bairro, C.BAIRRO) BAIRRO_CLIENTE,
       DECODE(:tem_propriedade, 1, :inscricao_produtor, DECODE(C.UF, 'EX', '', C.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(:tem_propriedade, 1, :cidade, C.CIDADE) CIDADE_CLIENTE,
       DECODE(:tem_propriedade, 1, :cep, DECODE(C.UF, 'EX', '', C.CEP)) CEP_CLIENTE,
       DECODE(:tem_propriedade, 1, :uf, DECODE(C.UF, 'EX', '', C.UF)) UF_CLIENTE,)");
  // The empty branch keeps CGC_CLIENTE from being selected twice, as the property variant has it
  // in its address group. In the default variant the configuration decides: under 'METODO_C' the
  // entity's number is used with dots, dashes and slashes removed, so 12.345/6-7 reads 1234567,
  // else the client's CGC as stored. Both are blank for 'EX'.
  if (v.propriedadeDaNotaEntrada)
    ;
  else
  s += v.clienteSemEntidade ? QStringLiteral("\n       C.CGC CGC_CLIENTE,") : QStringLiteral(R"(
       DECODE(CFG.CALCULO_FATURAMENTO, 'METODO_C',
              DECODE(E.UF, 'EX', '', REPLACE(REPLACE(REPLACE(E.CPF_CNPJ, '.', ''), '-', ''), '/', '')),
              DECODE(C.UF, 'EX', '', C.CGC)) CGC_CLIENTE,)");
  // DECODE treats two NULLs as equal, which a plain comparison would not, so an invoice without a
  // carrier reads 'O PROPRIO'. The carrier's other columns are then NULL, except the address,
  // which keeps the single blank placed between street and number.
  s += QStringLiteral(R"(
       TC.DESCRICAO RAMO_ATIVIDADE,
       NE.SEQUENCIAL_TRANSPORTADORA,
       DECODE(NE.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', T.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA, T.BAIRRO BAIRRO_TRANSPORTADORA,
       T.CIDADE CIDADE_TRANSPORTADORA, T.CEP CEP_TRANSPORTADORA, T.UF UF_TRANSPORTADORA, T.CGC CGC_TRANSPORTADORA,
       T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, T.TELEFONE FONE_TRANSPORTADORA, T.FAX FAX_TRANSPORTADORA,
       T.PLACA_VEICULO,
       ZORDA_MAT.F_NATUREZA_OPERACAO(NE.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,
       (SELECT N.NOME FROM ZORDA_MAT.NATUREZA_OPERACAO N
         WHERE N.CODIGO_NATUREZA_OPERACAO = ZORDA_MAT.NATUREZA_DEVOLUCAO(NE.SEQUENCIAL_NOTA_ENTRADA)) DESCRICAO_NATUREZA_OPERACAO,
       ZORDA_MAT.F_ALIQUOTA_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,
       ZORDA_MAT.F_BASE_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,
       ZORDA_MAT.F_VALOR_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,
       ZORDA_MAT.F_VALOR_IPI(NE.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI)");
  // These columns begin with a comma because the block before them ends without one.
  if (v.substituicao)
    s += QStringLiteral(R"(,
       ZORDA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,
       ZORDA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO)");
  // The tables follow the same flags as the columns, with propriedadeDaNotaEntrada taking
  // precedence over clienteSemEntidade. CFG appears in the default variant with no join condition,
  // so one row per return depends on that table holding exactly one row.
  s += QStringLiteral("\n  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE D, ZORDA_MAT.NOTA_ENTRADA NE, ZORDA_FIN.CLIENTE C,");
  if (v.propriedadeDaNotaEntrada)
    s += QStringLiteral("\n       ZORDA_FIN.TIPO_CLIENTE TC, ZORDA_VEN.TRANSPORTADORA T, ZORDA_COOP.PROPRIEDADE_RURAL PR");
  else
  s += v.clienteSemEntidade ? QStringLiteral("\n       ZORDA_FIN.TIPO_CLIENTE TC, ZORDA_VEN.TRANSPORTADORA T")
                            : QStringLiteral(" ZORDA_VEN.ENTIDADE E,\n       ZORDA_FIN.TIPO_CLIENTE TC, ZORDA_VEN.TRANSPORTADORA T, "
                                             "ZORDA.CONFIG_ZORDA CFG");
  s += QStringLiteral(R"(
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
   AND C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE)");
  // The outer joins decide whether a return survives a missing partner. With entidadeExterna a
  // client without an entity keeps its row, though its name reads just ' - '; without the flag
  // that return drops out of the result. A missing rural property does not remove the row and
  // triggers the NVL fallbacks above.
  if (v.propriedadeDaNotaEntrada)
    s += QStringLiteral("\n   AND NE.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL (+)");
  else if (!v.clienteSemEntidade)
    s += v.entidadeExterna ? QStringLiteral("\n   AND C.ID_ENTIDADE = E.ID_ENTIDADE (+)")
                           : QStringLiteral("\n   AND E.ID_ENTIDADE = C.ID_ENTIDADE");
  // Client type and carrier are optional, hence the (+). If CLAUSULA_IN holds no row with CHAVE 0,
  // the query returns nothing.
  s += QStringLiteral(R"(
   AND C.SEQUENCIAL_TIPO_CLIENTE = TC.SEQUENCIAL_TIPO_CLIENTE (+)
   AND NE.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA (+)
   AND D.ID_DEVOLUCAO_CLIENTE IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0))");
  // The order is appended as it stands, so it must be a complete clause that fits after the
  // closing parenthesis.
  s += QLatin1String(v.ordem);
  return s;
}

// The return's rows: returned products, discounts of its outgoing invoices, Suframa notes. %1: the order.
inline const char* itens() {
  // The branches are matched by position, so a column added to the first must be added to the
  // other two in the same place. A discount row carries its amount in VALOR_TOTAL_PRODUTO and
  // leaves VALOR_DESCONTO at 0, unlike itensComDescontos(). DISTINCT folds the copies that arise
  // when a product stands in the order more than once, as long as the selected columns agree. The
  // operation code keeps one decimal if it has one: 1.2 gives '1.2', 1202 gives '1202'. The type
  // filter also drops discounts whose type is NULL.
  return R"(SELECT * FROM (
SELECT DISTINCT I.ID_DEVOLUCAO_CLIENTE_ITEM, I.ID_DEVOLUCAO_CLIENTE_NOTA, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,
       I.VALOR_UNITARIO, I.CODIGO_ALMOXARIFADO, I.SEQUENCIAL_CONTA_CORRENTE, I.PESO, I.SEQUENCIAL_CONTA_CORRENTE_CANC,
       DECODE(NVL(IP.UNIDADE_MEDIDA_FATURAMENTO, P.CODIGO_UNIDADE_MEDIDA), 'KG', I.PESO * I.VALOR_UNITARIO,
              I.QUANTIDADE * I.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,
       P.CODIGO_PRODUTO, NVL(IP.DESCRICAO_FATURAMENTO, P.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO,
       NVL(ISP.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,
       DECODE(MOD(TRUNC(NO.CODIGO_NATUREZA_REVERSA * 10), 10), 0, TRIM(TO_CHAR(NO.CODIGO_NATUREZA_REVERSA, '9999')),
              TRIM(TO_CHAR(NO.CODIGO_NATUREZA_REVERSA, '9999.9'))) CODIGO_NATUREZA_OPERACAO,
       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, DN.SEQUENCIAL_NOTA_SAIDA, IG.CODIGO_SITUACAO_TRIBUTARIA,
       IG.OBSERVACAO, P.EMBALAGEM, ISP.DESCONTO, IG.ALIQUOTA_ICMS, NS.NOTA_SAIDA, 0 VALOR_DESCONTO
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM I, ZORDA_VEN.PRODUTO P,
       ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C, ZORDA_MAT.ESTADO E,
       ZORDA_VEN.GRUPO_ICMS G, ZORDA_VEN.ITEM_GRUPO_ICMS IG, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_MAT.NATUREZA_OPERACAO NO,
       ZORDA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND ISP.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND ISP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND E.UF = C.UF
   AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
   AND IG.DESTINO = E.CODIGO_REGIAO_UF
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND NVL(IP.SEQUENCIAL_PRODUTO_FATURAMENTO, IP.SEQUENCIAL_PRODUTO) = ISP.SEQUENCIAL_PRODUTO
   AND NO.CODIGO_NATUREZA_OPERACAO = IG.CODIGO_NATUREZA_OPERACAO
   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL (+)
UNION ALL
SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ND.VALOR, NULL,
       DECODE(ND.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ', 'SF', 'DESCONTO DE ', '') ||
       TRIM(TO_CHAR(ND.PERCENTUAL, '990.00') || '% ' || DECODE(ND.TIPO_DESCONTO, 'SF', '(Art. 84 do anexo I do RICMS)', '')),
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_MAT.NOTA_SAIDA_DESCONTO ND
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND ND.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND ND.TIPO_DESCONTO <> 'ES'
UNION ALL
SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Cod. Suframa: ' || C.SUFRAMA,
       NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.PEDIDO PE, ZORDA_VEN.CATEGORIA_PEDIDO CP,
       ZORDA_FIN.CLIENTE C
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CP.VALIDA_SUFRAMA = 1
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND C.SUFRAMA IS NOT NULL
   AND C.DATA_VALIDADE_SUFRAMA >= NS.DATA_EMISSAO)%1)";
}

// The returned products of the referenced invoices. A line total follows the outgoing item's billing
// type ('P' weight, 'U' quantity); without one, the product's unit ('KG' by weight). With discounts:
// then the referenced invoices' discounts (any kind but ES), ordered by product code (the discounts,
// without one, last) and item.
// porQuantidade: without a billing type the quantity, whatever the product's unit.
// ipiDoProduto: the IPI rate of the product instead of the outgoing item's.
inline QString itensDevolvidos(bool porQuantidade = false, bool ipiDoProduto = false) {
  // For a product in 'KG' with quantity 10, weight 25, price 2 and no billing type, the total is
  // 50, or 20 with porQuantidade; a stored type 'P' gives 50 either way. ipiDoProduto changes the
  // rate's source alone, while VALOR_IPI stays the outgoing item's. The ICMS joins are inner
  // joins: an item without a rule for the client's region and the invoice's category yields no
  // row, and several rules would repeat it. No order is set, so that callers can wrap the text or
  // append their own.
  return QStringLiteral(R"(SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM, I.ID_DEVOLUCAO_CLIENTE_NOTA, I.SEQUENCIAL_PRODUTO, I.QUANTIDADE,
       I.VALOR_UNITARIO, I.PESO,
       DECODE(NVL(ISP.TIPO_UNIDADE_MEDIDA, %1), 'P',
              I.PESO * I.VALOR_UNITARIO, I.QUANTIDADE * I.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,
       P.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA, P.CLASSIFICACAO_FISCAL,
       P.CODIGO_PRODUTO, P.EMBALAGEM, ISP.DESCONTO, NS.NOTA_SAIDA, IG.CODIGO_SITUACAO_TRIBUTARIA, IG.OBSERVACAO,
       IG.ALIQUOTA_ICMS, 0 VALOR_DESCONTO, DN.SEQUENCIAL_NOTA_SAIDA, %2.ALIQUOTA_IPI, ISP.VALOR_IPI
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM I, ZORDA_VEN.PRODUTO P,
       ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C, ZORDA_MAT.ESTADO E,
       ZORDA_VEN.GRUPO_ICMS G, ZORDA_VEN.ITEM_GRUPO_ICMS IG
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND ISP.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND ISP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND E.UF = C.UF
   AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
   AND IG.DESTINO = E.CODIGO_REGIAO_UF
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO)")
      .arg(porQuantidade ? QStringLiteral("'U'") : QStringLiteral("DECODE(P.CODIGO_UNIDADE_MEDIDA, 'KG', 'P', 'U')"),
           ipiDoProduto ? QStringLiteral("P") : QStringLiteral("ISP"));
}

// Adds one row per discount under the returned items, with the amount in VALOR_DESCONTO and zero
// in the quantity and total columns, so adding up VALOR_TOTAL_PRODUTO leaves the discounts out.
inline QString itensComDescontos(bool ipiDoProduto = false) {
  // The outer SELECT lets the final order name columns of the whole union. Oracle sorts NULL last
  // in ascending order, which puts the discount rows after the products. A 5 percent 'PR' discount
  // reads 'DESCONTO PROMOCIONAL.....:  5.00%'. Two functions below cut this tail off by its
  // length, so its wording and spacing must change together with theirs.
  return QStringLiteral("SELECT * FROM (\n") + itensDevolvidos(false, ipiDoProduto) + QStringLiteral(R"(
UNION ALL
SELECT NULL, NULL, NULL, 0, 0, 0, 0,
       DECODE(NSD.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ') ||
       TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')) || '%',
       NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, NSD.VALOR, NULL, 0, 0
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_MAT.NOTA_SAIDA_DESCONTO NSD
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND NSD.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND NSD.TIPO_DESCONTO <> 'ES')
 ORDER BY CODIGO_PRODUTO, ID_DEVOLUCAO_CLIENTE_ITEM)");
}

// The items and discounts, then the body observation of every referenced invoice in up to three rows
// of 130 characters.
inline QString itensComObservacoesCorpo(bool ipiDoProduto = false) {
  // The new rows have to go inside the parenthesis of the union, so its closing part is taken off
  // first and put back at the end.
  QString s = itensComDescontos(ipiDoProduto);
  // chop() removes by count without comparing the text. The literal must match the tail of
  // itensComDescontos() character for character, or the statement is cut in the wrong place.
  s.chop(QStringLiteral(")\n ORDER BY CODIGO_PRODUTO, ID_DEVOLUCAO_CLIENTE_ITEM").size());
  // The three parts start at characters 1, 131 and 261 and require lengths above 0, 130 and 260.
  // An observation of 300 characters gives rows of 130, 130 and 40; one of 130 gives a single row,
  // and a NULL one gives none. Text past character 390 is not returned. The piece lands in
  // OBSERVACAO, while description and product code stay NULL.
  for (int parte = 0; parte < 3; ++parte)
    s += QStringLiteral(R"(
UNION ALL
SELECT NULL, NULL, NULL, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, SUBSTR(N.OBSERVACOES_CORPO, %1, 130),
       0, 0, NULL, 0, 0
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_MAT.NOTA_SAIDA N
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND N.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND LENGTH(N.OBSERVACOES_CORPO) > %2)")
             .arg(1 + 130 * parte)
             .arg(130 * parte);
  // Restores exactly the text removed above, closing the union before the order is applied.
  return s + QStringLiteral(")\n ORDER BY CODIGO_PRODUTO, ID_DEVOLUCAO_CLIENTE_ITEM");
}

// The company's next series-6 NF number, of the inbound and the outgoing invoices.
inline const char* proximaSerie6() {
  // The highest number of either table counts: 120 inbound and 118 outgoing give 121. If one table
  // has no such invoice its NULL is ignored by the outer MAX; if neither has one, the single row
  // returned holds NULL.
  return R"(SELECT MAX(nota_entrada) + 1 numero_nota
  FROM (SELECT MAX(nota_entrada) nota_entrada FROM ZORDA_MAT.NOTA_ENTRADA
         WHERE codigo_empresa = :codigo_empresa AND serie = '6' AND especie = 'NF'
        UNION ALL
        SELECT MAX(nota_saida) nota_entrada FROM ZORDA_MAT.NOTA_SAIDA
         WHERE codigo_empresa = :codigo_empresa AND serie = '6' AND especie = 'NF'))";
}

// The items with their discounts by description, each row carrying the number of rows.
inline QString itensContados() {
  // Discounts are counted as well: three items and two discounts put 5 in QTD_ITENS on each of the
  // rows, so the total is known from the first row on. Sorted by description, the discounts fall
  // among the products alphabetically instead of last.
  QString s = itensComDescontos();
  // Just the order is cut here and the closing parenthesis stays, since the remaining SELECT must
  // be complete to serve as the subquery I.
  s.chop(QStringLiteral("\n ORDER BY CODIGO_PRODUTO, ID_DEVOLUCAO_CLIENTE_ITEM").size());
  return QStringLiteral("SELECT I.*, COUNT(1) OVER () QTD_ITENS FROM (") + s +
         QStringLiteral(") I\n ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA");
}

// The returned items alone.
inline QString itensSimples(bool porQuantidade = false) {
  return itensDevolvidos(porQuantidade) + QStringLiteral("\n ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM, P.DESCRICAO_FATURAMENTO");
}

// The returned items with the fiscal classification code of their product, by product code.
inline QString itensComClassificacao() {
  // The product is read a second time because the core query does not expose
  // ID_CLASSIFICACAO_FISCAL. A product without a classification keeps its row with a NULL code.
  // Passing true makes items without a billing type count by quantity.
  return QStringLiteral("SELECT X.*, CF.CODIGO_CLASSIFICACAO FROM (\n") + itensDevolvidos(true) + QStringLiteral(R"() X,
       ZORDA_VEN.PRODUTO PC, ZORDA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE PC.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO
   AND CF.ID_CLASSIFICACAO_FISCAL (+) = PC.ID_CLASSIFICACAO_FISCAL
 ORDER BY X.CODIGO_PRODUTO, X.ID_DEVOLUCAO_CLIENTE_ITEM)");
}

// The joins of the Tavrelli items: the classification and the ICMS group of the unit product of the
// item's material.
inline const char* juncoesTavrelli() {
  // The text starts at FROM and ends inside the WHERE clause, so it can follow any select list and
  // take further AND conditions. PRODUTO_P is the product of the same material in the material's
  // own unit with one piece per box. An item whose material has no such product drops out, and
  // with two of them it would appear twice. The product's line and the classification are
  // optional.
  return R"(
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM I, ZORDA_VEN.PRODUTO P, ZORDA_VEN.LINHA L,
       ZORDA_VEN.PRODUTO PRODUTO_P, ZORDA_MAT.MATERIAL M, ZORDA_MAT.FAMILIA F, ZORDA_MAT.GRUPO GR,
       ZORDA_FIS.CLASSIFICACAO_FISCAL CF, ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C,
       ZORDA_MAT.ESTADO E, ZORDA_VEN.GRUPO_ICMS G, ZORDA_VEN.ITEM_GRUPO_ICMS IG
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA
   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND L.SEQUENCIAL_LINHA (+) = P.SEQUENCIAL_LINHA_PRODUTO
   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND F.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GR.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GR.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND PRODUTO_P.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND PRODUTO_P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA
   AND PRODUTO_P.QUANTIDADE_CAIXA = 1
   AND CF.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO_P.ID_CLASSIFICACAO_FISCAL
   AND ISP.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND ISP.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND E.UF = C.UF
   AND G.SEQUENCIAL_GRUPO_ICMS = PRODUTO_P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
   AND IG.DESTINO = E.CODIGO_REGIAO_UF
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO)";
}

// The Tavrelli item rows: the returned items (line totals by the outgoing item's billing type, else by
// the quantity), the distinct ICMS observations, and the reference text :referencia (bound).
inline QString itensTavrelli() {
  // Items leave OBSERVACAO NULL, while the other two branches fill it and leave the product code
  // NULL, which tells the kinds of row apart. The description takes at most 25 + 1 + 20 = 46
  // characters, and the lots follow the product's note when the item has any. DISTINCT prints a
  // shared ICMS observation once. The reference row comes back even for a return without items, so
  // :referencia must be bound in each case.
  return QStringLiteral(R"(SELECT I.QUANTIDADE, I.VALOR_UNITARIO,
       DECODE(NVL(ISP.TIPO_UNIDADE_MEDIDA, 'U'), 'P', I.PESO * I.VALOR_UNITARIO, I.QUANTIDADE * I.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,
       P.CODIGO_PRODUTO, SUBSTR(P.DESCRICAO_FATURAMENTO, 1, 25) || '/' || SUBSTR(L.DESCRICAO, 1, 20) DESCRICAO_PRODUTO,
       P.CODIGO_UNIDADE_MEDIDA, P.ALIQUOTA_IPI,
       SUBSTR(P.OBSERVACAO, 1, 85) ||
         DECODE(zorda_ven.pkg_devolucao_cliente_item.numero_lote(I.ID_DEVOLUCAO_CLIENTE_ITEM), NULL, NULL,
                '     Lotes: ' || zorda_ven.pkg_devolucao_cliente_item.numero_lote(I.ID_DEVOLUCAO_CLIENTE_ITEM)) OBSERVACAO_PRODUTO,
       CF.CODIGO_CLASSIFICACAO, IG.CODIGO_SITUACAO_TRIBUTARIA, IG.ALIQUOTA_ICMS, NS.NOTA_SAIDA, NULL OBSERVACAO)") +
         QLatin1String(juncoesTavrelli()) + QStringLiteral(R"(
UNION ALL
SELECT DISTINCT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, NULL, IG.OBSERVACAO)") +
         QLatin1String(juncoesTavrelli()) + QStringLiteral(R"(
   AND IG.OBSERVACAO IS NOT NULL
UNION ALL
SELECT 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, NULL, :referencia FROM DUAL)");
}

// The return's outgoing invoices with their rural property, by number.
inline const char* referenciasComPropriedade() {
  return R"(SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_PROPRIEDADE_RURAL
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_MAT.NOTA_SAIDA NS
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA
 ORDER BY NS.NOTA_SAIDA )";
}

// An outgoing invoice's rural property as the return prints it (its name before the address).
inline const char* propriedadeDaNota() {
  // The column names are those of propriedadeRural(), so the row fits the same address parameters.
  // The name goes into the address field: a property without an address reads as its name followed
  // by '-0'. The district is a blank here, not '0'.
  return "select /*PRG #6470*/ nome ||'-'|| nvl(endereco,'0') endereco, ' ' bairro, nvl(cidade,'0') cidade, "
         "nvl(cep,'0') cep, nvl(uf,'0') uf, nvl(inscricao_estadual,'0') inscricao_produtor  from zorda_agr.propriedade_rural"
         " where id_propriedade_rural  = :propriedade";
}

// The volumes of the return's outgoing invoices.
inline const char* volumesDasNotas() {
  // Adds up the volumes recorded on the invoices, whereas devolucao() adds up returned quantities.
  // The sum is NULL when the return has no invoices or none of them has volumes.
  return R"(SELECT SUM(ns.quantidade_volumes) volumes
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_MAT.NOTA_SAIDA NS
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA)";
}

// The inbound invoice's ICMS lines of taxation 3, with the first 20 characters of their notes.
inline const char* resumoIcmsEntrada() {
  // DISTINCT works on the shortened note, so lines that agree in the other columns and differ just
  // after its twentieth character come out as one row.
  return R"(SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,
       SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO
  FROM ZORDA_MAT.TRIBUTACAO_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND CODIGO_TIPO_IMPOSTO = 1
   AND CODIGO_TIPO_TRIBUTACAO = 3)";
}

// The companies of the returns handed over, by their referenced invoices; a return without any reads
// as a NULL company.
inline const char* empresasDaSelecao() {
  // A single row means that the selection belongs to one company. The NULL of a return without
  // invoices counts as a row too and sorts last.
  return R"(SELECT DISTINCT NS.CODIGO_EMPRESA
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE D, ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, ZORDA_MAT.NOTA_SAIDA NS
 WHERE DCN.ID_DEVOLUCAO_CLIENTE (+) = D.ID_DEVOLUCAO_CLIENTE
   AND NS.SEQUENCIAL_NOTA_SAIDA (+) = DCN.SEQUENCIAL_NOTA_SAIDA
   AND D.ID_DEVOLUCAO_CLIENTE IN (select numero from zorda.clausula_in where chave = 0)
 ORDER BY NS.CODIGO_EMPRESA)";
}

// The number and issue date of the outgoing invoices a return refers to. No order is set, so a
// caller that needs them by number has to sort them.
inline const char* referencias() {
  return R"(SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO
  FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN, ZORDA_MAT.NOTA_SAIDA NS
 WHERE DN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE
   AND NS.SEQUENCIAL_NOTA_SAIDA = DN.SEQUENCIAL_NOTA_SAIDA)";
}

// The ICMS observations of an outgoing invoice's items (carriage returns removed).
inline const char* observacoesIcms() {
  // The cut to 450 characters comes before the carriage returns are removed, so the result can be
  // shorter than 450. Observations that differ in their carriage returns alone merge. Oracle reads
  // an empty string as NULL, so the RTRIM test also leaves out those made up of blanks.
  return R"(SELECT DISTINCT REPLACE(SUBSTR(IG.OBSERVACAO, 1, 450), CHR(13), '') OBSERVACAO
  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP, ZORDA_VEN.PRODUTO P, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.PEDIDO PE,
       ZORDA_FIN.CLIENTE C, ZORDA_MAT.ESTADO E, ZORDA_VEN.ITEM_GRUPO_ICMS IG
 WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA
   AND P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
   AND E.UF = C.UF
   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO
   AND IG.DESTINO = E.CODIGO_REGIAO_UF
   AND RTRIM(IG.OBSERVACAO) IS NOT NULL)";
}

// The return marked printed with its number; the company's sequence moves up to that number, never
// back (an old stored number leaves it where it is).
inline const char* fechamento() {
  // With the sequence at 120, printing 121 raises it to 121, while reprinting 95 changes nothing;
  // a NULL sequence counts as 0. A company without a row in the table gets none. The COMMIT ends
  // the whole transaction of the connection, so earlier uncommitted work is stored with it.
  return R"(BEGIN
  UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = :nota
   WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente;
  UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota
   WHERE CODIGO_EMPRESA = :empresa AND NVL(SEQUENCIA_NOTA, 0) < :nota;
  COMMIT;
END;)";
}

// The closing block as the layouts that draw their number run it right after the drawing.
inline const char* fechamentoNoSorteio() {
  // Apart from its tag this does the same as fechamento(). When the number was drawn under
  // travaSequencia(), the COMMIT also releases that table lock, and by then the sequence already
  // stands at the new number.
  return R"(BEGIN /*PRG #6470*/
  UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = :nota
   WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente;
  UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota
   WHERE CODIGO_EMPRESA = :empresa AND NVL(SEQUENCIA_NOTA, 0) < :nota;
  COMMIT;
END;)";
}

// The closing block inside the transaction of the drawing: no commit of its own.
inline const char* fechamentoSemCommit() {
  // The caller must commit. Until then the table lock of the drawing stays held and other sessions
  // wait for their number; a rollback undoes the mark and the sequence together.
  return R"(BEGIN
  UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = :nota
   WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente;
  UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota
   WHERE CODIGO_EMPRESA = :empresa AND NVL(SEQUENCIA_NOTA, 0) < :nota;
END;)";
}

// The return marked printed, without a commit of its own.
inline const char* marcaDevolucao() {
  // Neither the stored number nor the company's sequence is touched.
  return R"(UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente)";
}

// The return marked printed and the product-account entries of its items' lots given the form number.
inline const char* contaProduto() {
  // The entries are reached from the return through its invoices and items to their lots. A return
  // without lots updates no entry but is still marked. Both updates are committed together, and
  // the company's sequence stays as it is.
  return R"(BEGIN
  UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I' WHERE ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente;
  UPDATE zorda_ven.conta_corrente_produto CCP SET DOCUMENTO = :nota
   WHERE CCP.SEQ_CONTA_CORRENTE IN (
     SELECT L.SEQUENCIAL_CONTA_CORRENTE
       FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE L, ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM I, ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA DN
      WHERE DN.ID_DEVOLUCAO_CLIENTE = :id_devolucao_cliente
        AND I.ID_DEVOLUCAO_CLIENTE_NOTA = DN.ID_DEVOLUCAO_CLIENTE_NOTA
        AND L.ID_DEVOLUCAO_CLIENTE_ITEM = I.ID_DEVOLUCAO_CLIENTE_ITEM);
  COMMIT;
END;)";
}

// The company's next form number, drawn under the exclusive lock of the sequence table.
inline const char* travaSequencia() { return "Begin \nlock table zorda_mat.nota_saida_sequencia in exclusive mode; \nEnd; "; }
// marcada: the statement carries the tag comment of the layouts that record at the drawing.
inline const char* proximaNota(bool marcada) {
  // travaSequencia() must have run in the same transaction, or another session could read the same
  // maximum. Its lock covers the whole table, so drawings for other companies wait as well. A
  // sequence of 120 gives 121; a company without a row gets one row holding NULL, which the caller
  // has to handle.
  return marcada ? "Select /*PRG #6470*/ Max(sequencia_nota) + 1 proxima_nota \n  from zorda_mat.nota_saida_sequencia \n"
                   " where codigo_empresa = :empresa "
                 : "Select Max(sequencia_nota) + 1 proxima_nota \n  from zorda_mat.nota_saida_sequencia \n"
                   " where codigo_empresa = :empresa ";
}

}  // namespace zorda::layouts::devolucao::sql
