#pragma once
// The statements of the forms with two item areas that read the goods and the services apart
// (Rusdanne and Nuvalta): the standard items with their kind mark and the line's own operation code.

namespace zorda::layouts::avulsa::sql {

// The goods (%1: more columns after the classification, %2: the ordering).
inline const char* produtosDuasAreas() {
  return R"(SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       DECODE(TRUNC(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO),1),0,TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999'),TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,
       NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO, NS.VALOR_TOTAL,
       NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao Codigo_Classificacao, P.Classificacao_Fiscal%1
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS, ZORDA_VEN.PRODUTO P, ZORDA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND P.Codigo_Produto (+)         = NS.Codigo_Produto
   AND CF.Id_Classificacao_Fiscal(+) =  P.Id_Classificacao_Fiscal
   AND NS.TIPO = 'P'%2)";
}

inline const char* servicosDuasAreas() {
  return R"(SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO,
       DECODE(TRUNC(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO),1),0,TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999'),TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,
       NS.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO, NS.VALOR_TOTAL,
       NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = 'S'
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";
}

// The product total and the service total of the invoice (:Sequencial).
inline const char* totalProdutos() {
  return "SELECT sum(valor_total) valor_total_produto FROM ZORDA_MAT.ITEM_NOTA_SERVICO WHERE sequencial_nota_saida = :Sequencial"
         " AND tipo = 'P'";
}
inline const char* totalServicos() {
  return "SELECT SUM(I.valor_total) VALOR_TOTAL_SERVICO FROM ZORDA_MAT.ITEM_NOTA_SERVICO I WHERE I.sequencial_nota_saida ="
         " :Sequencial AND tipo = 'S'";
}
// The ISS debited on the invoice (the schema names the tax's kind TIPO_IMPOSTO).
inline const char* valorIss() {
  return "SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS FROM ZORDA_FIS.TRIBUTACAO_SAIDA"
         " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND TIPO_IMPOSTO = 11";
}

}  // namespace zorda::layouts::avulsa::sql
