#pragma once
// The statements of the boleto print form of billed invoices.

namespace zorda::layouts::boleto::sql_detalhe {

// The customer's billing address, else the main one, with the city of that CEP.
#define ZORDA_BOLETO_ENDERECO_CLIENTE                                                                   \
  "       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.ENDERECO_COBRANCA || ' ' || c.NUMERO_COBRANCA\n" \
  "            ELSE c.ENDERECO || ' ' || c.NUMERO END ENDERECO,\n"                                        \
  "       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.CEP_COBRANCA ELSE c.CEP END CEP,\n"

// Q_Nota: the load's invoices with open titles of collection species of type 'CO' (parameter romaneio);
// CLIENTE_DO names whose customer the row shows.
#define ZORDA_BOLETO_Q_NOTA(CLIENTE_DO, EXTRA)                                                                \
  "SELECT /*PRG# 4493*/ DISTINCT tit.CODIGO_BANCO,\n"                                                          \
  "       nf.SEQUENCIAL_NOTA_SAIDA, nf.NOTA_SAIDA, nf.VALOR_TOTAL, nf.DATA_EMISSAO, nf.CODIGO_EMPRESA,\n"      \
  "       c.CGC, c.INSCRICAO_ESTADUAL, c.RAZAO_SOCIAL,\n" ZORDA_BOLETO_ENDERECO_CLIENTE                        \
  "       ci.DESCRICAO, ci.UF,\n"                                                                              \
  "       DECODE(tit.SITUACAO, 'G', 'Gerado', 'I', 'Impresso', '') SITUACAO,\n"                                \
  "       DECODE(c.UTILIZA_MORA_DIARIA, 1, c.PERCENTUAL_MORA_DIARIA, ec.PERCENTUAL_MORA_DIARIA) / 100 MORA,\n" \
  "       (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO pz\n"                                                         \
  "          JOIN ZORDA_FIN.REPRESENTANTE rz ON rz.CODIGO_REPRESENTANTE = pz.CODIGO_REPRESENTANTE\n"           \
  "          JOIN ZORDA_FIN.TIPO_COMISSAO tz ON tz.ID_TIPO_COMISSAO = rz.ID_TIPO_COMISSAO\n"                   \
  "          JOIN ZORDA_FIN.CLIENTE cz ON cz.CODIGO_CLIENTE = pz.CODIGO_CLIENTE\n"                             \
  "         WHERE pz.SEQUENCIAL_ROMANEIO = nf.SEQUENCIAL_ROMANEIO AND tz.COMPOSICAO = 'R'\n"                   \
  "           AND rz.ID_ENTIDADE = cz.ID_ENTIDADE) ZUDOZIRA,\n"                                                 \
  "       r.DISTRIBUIR" EXTRA "\n"                                                                              \
  "  FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER rt\n"                                                        \
  "  JOIN ZORDA_FIN.TITULO_RECEBER tit ON tit.SEQUENCIAL_TITULO_RECEBER = rt.SEQUENCIAL_TITULO_RECEBER\n"      \
  "  JOIN ZORDA_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = rt.SEQUENCIAL_PEDIDO\n"                                  \
  "  JOIN ZORDA_MAT.NOTA_SAIDA nf ON nf.SEQUENCIAL_PEDIDO = p.SEQUENCIAL_PEDIDO\n"                             \
  "  JOIN ZORDA_FIN.CLIENTE c ON c.CODIGO_CLIENTE = " CLIENTE_DO "\n"                                          \
  "  LEFT JOIN ZORDA_FIN.CEP cp ON cp.CEP = NVL2(c.ENDERECO_COBRANCA, c.CEP_COBRANCA, c.CEP)\n"                \
  "  LEFT JOIN ZORDA_FIN.CIDADE ci ON ci.ID_CIDADE = cp.CODIGO_CIDADE\n"                                       \
  "  JOIN ZORDA_FIN.ESPECIE_COBRANCA ec ON ec.ID_ESPECIE_COBRANCA = p.ID_ESPECIE_COBRANCA AND ec.TIPO = 'CO'\n" \
  "  LEFT JOIN ZORDA_FIN.INSTRUCAO_CLIENTE ic ON ic.CODIGO_CLIENTE = c.CODIGO_CLIENTE\n"                       \
  "  JOIN ZORDA_VEN.ROMANEIO r ON r.SEQUENCIAL_ROMANEIO = nf.SEQUENCIAL_ROMANEIO\n"                            \
  " WHERE tit.DATA_BAIXA IS NULL\n"                                                                            \
  "   AND nf.SEQUENCIAL_ROMANEIO = :romaneio\n"                                                                \
  " ORDER BY nf.NOTA_SAIDA"

inline const char* nota() { return ZORDA_BOLETO_Q_NOTA("tit.CODIGO_CLIENTE", ""); }
// Q_NotaZudozira: distributed loads, the invoice's own customer and its order category.
inline const char* notaZudozira() { return ZORDA_BOLETO_Q_NOTA("nf.CODIGO_CLIENTE", ", nf.SEQUENCIAL_CATEGORIA_PEDIDO"); }

#undef ZORDA_BOLETO_Q_NOTA

// Q_Impressao_Boleto: one row per open title of the selected invoices for the text slips; the
// selection line and the order are appended at print time.
inline const char* impressaoBoleto() {
  return "SELECT /*PRG# 4493*/ DISTINCT :numero_primeiro_boleto NUMERO_PRIMEIRO_BOLETO,\n"
         "       titulo_receber.SEQUENCIAL_TITULO_RECEBER, titulo_receber.DATA_EMISSAO, titulo_receber.NUMERO_TITULO,\n"
         "       titulo_receber.NUMERO_TITULO_BANCO,\n"
         "       DECODE(e.IMPRESSAO_VENCIMENTO_FAT, 'O', titulo_receber.DATA_VENCIMENTO_ORIGINAL, titulo_receber.DATA_VENCIMENTO)"
         " DATA_VENCIMENTO,\n"
         "       titulo_receber.VALOR * DECODE(NVL(titulo_receber.CODIGO_INDICE, 1), 1, 1,"
         " ZORDA_FIN.VALOR_INDICE(titulo_receber.CODIGO_INDICE, :data_base)) VALOR,\n"
         "       ROUND(titulo_receber.VALOR * DECODE(NVL(titulo_receber.CODIGO_INDICE, 1), 1, 1,"
         " ZORDA_FIN.VALOR_INDICE(titulo_receber.CODIGO_INDICE, :data_base)) * titulo_receber.DESCONTO / 100, 2) VALOR_DESCONTO,\n"
         "       titulo_receber.DATA_DESCONTO, titulo_receber.MORA_DIARIA,\n"
         "       emp.CODIGO_EMPRESA, emp.CGC CNPJ, emp.RAZAO_SOCIAL NOME_EMPRESA,\n"
         "       c.RAZAO_SOCIAL, ZORDA.FORMATA_CNPJ(c.CGC) CNPJ_CLIENTE,\n"
         "       c.ENDERECO || ' ' || c.NUMERO || ' - ' || c.BAIRRO ENDERECO_BAIRRO_CLIENTE,\n"
         "       'CEP: ' || c.CEP_COBRANCA || ' - ' || c.CIDADE_COBRANCA CEP_CIDADE_CLIENTE,\n" ZORDA_BOLETO_ENDERECO_CLIENTE
         "       CASE WHEN c.ENDERECO_COBRANCA IS NOT NULL THEN c.BAIRRO_COBRANCA ELSE c.BAIRRO END BAIRRO,\n"
         "       c.RAZAO_SOCIAL || ', ' || ZORDA.FORMATA_CNPJ(c.CGC) NOME_CGC_CLIENTE,\n"
         "       c.CODIGO_CLIENTE || '/' || p.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,\n"
         "       ci.UF, ci.DESCRICAO CIDADE,\n"
         "       p.CODIGO_REPRESENTANTE, c.CODIGO_CLIENTE,\n"
         "       e.VALOR_MINIMO_BOLETO, e.TAXA_ADICIONAL,\n"
         "       ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,\n"
         "       DECODE(c.UTILIZA_MORA_DIARIA, 1, c.PERCENTUAL_MORA_DIARIA, e.PERCENTUAL_MORA_DIARIA) / 100 MORA\n"
         "  FROM ZORDA_FIN.TITULO_RECEBER titulo_receber\n"
         "  JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER rt ON rt.SEQUENCIAL_TITULO_RECEBER = titulo_receber.SEQUENCIAL_TITULO_RECEBER\n"
         "  JOIN ZORDA_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = rt.SEQUENCIAL_PEDIDO\n"
         "  JOIN ZORDA_MAT.NOTA_SAIDA nota_saida ON nota_saida.SEQUENCIAL_PEDIDO = p.SEQUENCIAL_PEDIDO\n"
         "  JOIN ZORDA_FIN.ESPECIE_COBRANCA e ON e.ID_ESPECIE_COBRANCA = p.ID_ESPECIE_COBRANCA AND e.TIPO = 'CO'\n"
         "  JOIN ZORDA_FIN.CLIENTE c ON c.CODIGO_CLIENTE = titulo_receber.CODIGO_CLIENTE\n"
         "  LEFT JOIN ZORDA_FIN.CEP cp ON cp.CEP = NVL2(c.ENDERECO_COBRANCA, c.CEP_COBRANCA, c.CEP)\n"
         "  LEFT JOIN ZORDA_FIN.CIDADE ci ON ci.ID_CIDADE = cp.CODIGO_CIDADE\n"
         "  JOIN ZORDA_FIS.EMPRESA emp ON emp.CODIGO_EMPRESA = titulo_receber.CODIGO_EMPRESA\n"
         "  CROSS JOIN ZORDA.CONFIG_ZORDA cz\n"
         " WHERE titulo_receber.DATA_BAIXA IS NULL\n"
         "   AND e.CODIGO_BANCO = DECODE(:banco, 0, e.CODIGO_BANCO, :banco)\n";
}

#undef ZORDA_BOLETO_ENDERECO_CLIENTE

// Q_SequenciaBoleto: the title with the highest key among those with an 11-character slip number.
inline const char* sequenciaBoleto() {
  return "select /*PRG# 4493*/ max(sequencial_titulo_receber) sequencial_titulo_receber from zorda_fin.titulo_receber\n"
         "where length(numero_titulo_banco) = 11";
}

// Q_Indice: a price table of one of the load's orders with an index other than 1 (nota 'F'), or a
// title of the invoice with one (nota 'A').
inline const char* indice() {
  return "SELECT /*PRG# 4493*/ 1 INDICE FROM DUAL\n"
         " WHERE (:nota = 'F' AND EXISTS (SELECT 1 FROM ZORDA_VEN.PEDIDO p\n"
         "                                  JOIN ZORDA_VEN.TABELA_PRECO tp ON tp.SEQUENCIAL_TABELA_PRECO = p.SEQUENCIAL_TABELA_PRECO\n"
         "                                 WHERE p.SEQUENCIAL_ROMANEIO = :sequencial_romaneio\n"
         "                                   AND NVL(tp.CODIGO_INDICE, 1) <> 1))\n"
         "    OR (:nota = 'A' AND EXISTS (SELECT 1 FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER rt\n"
         "                                  JOIN ZORDA_FIN.TITULO_RECEBER t ON t.SEQUENCIAL_TITULO_RECEBER = rt.SEQUENCIAL_TITULO_RECEBER\n"
         "                                 WHERE rt.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
         "                                   AND NVL(t.CODIGO_INDICE, 1) <> 1))";
}

}  // namespace zorda::layouts::boleto::sql_detalhe
