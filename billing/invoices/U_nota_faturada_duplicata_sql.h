#pragma once
// The duplicate statements of the billed-invoice list. Each ends inside its WHERE clause, with the
// invoice under the alias nf, so that a duplicate layout appends its selection of the invoices
// ("and nf.sequencial_nota_saida in (...)") and its order ("order by nf.nota_saida").
//
// The columns every duplicate layout reads: sequencial_titulo_receber (absent where a row stands
// for no title), data_emissao, numero_titulo, data_vencimento, desconto, data_desconto, valor,
// sequencial_nota_saida, nota_saida, razao_social, endereco (address, one blank, street number),
// cep, cgc, inscricao_estadual, descricao and uf (the customer's city and state).

namespace zorda::billing::sql_nota_faturada {

// The invoice's receivable titles (related by invoice, or by order when the relation names no
// invoice) of collection species of type 'CA'; the due date first agreed when the species prints it.
#define ZORDA_DUPLICATA_TITULOS(CLIENTE_DO)                                                                      \
  "SELECT /*PRG#4492*/ tr.sequencial_titulo_receber,\n"                                                          \
  "       tr.data_emissao,\n"                                                                                    \
  "       tr.numero_titulo,\n"                                                                                   \
  "       DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento) data_vencimento,\n" \
  "       tr.desconto,\n"                                                                                        \
  "       tr.data_desconto,\n"                                                                                   \
  "       tr.valor,\n"                                                                                           \
  "       nf.sequencial_nota_saida,\n"                                                                           \
  "       nf.nota_saida,\n"                                                                                      \
  "       c.razao_social,\n"                                                                                     \
  "       c.endereco || ' ' || c.numero endereco,\n"                                                             \
  "       c.cep,\n"                                                                                              \
  "       c.cgc,\n"                                                                                              \
  "       c.inscricao_estadual,\n"                                                                               \
  "       ci.descricao,\n"                                                                                       \
  "       ci.uf\n"                                                                                               \
  "  FROM zorda_mat.nota_saida nf,\n"                                                                            \
  "       zorda_fin.relacionamento_titulo_receber rt,\n"                                                         \
  "       zorda_fin.titulo_receber tr,\n"                                                                        \
  "       zorda_fin.especie_cobranca ec,\n"                                                                      \
  "       zorda_fin.cliente c,\n"                                                                                \
  "       zorda_fin.cidade ci\n"                                                                                 \
  " WHERE (rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"                                               \
  "        OR (rt.sequencial_nota_saida IS NULL AND rt.sequencial_pedido = nf.sequencial_pedido))\n"             \
  "   AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"                                         \
  "   AND ec.id_especie_cobranca = tr.id_especie_cobranca\n"                                                     \
  "   AND ec.tipo = 'CA'\n"                                                                                      \
  "   AND c.codigo_cliente = " CLIENTE_DO "\n"                                                                   \
  "   AND ci.id_cidade (+) = c.id_cidade\n"

// Q_Impressao_Duplicata as designed: the titles with the invoice's customer.
inline const char* impressaoDuplicata() { return ZORDA_DUPLICATA_TITULOS("nf.codigo_cliente"); }

// Q_Impressao_Duplicata_MetodoC: the titles with the title's own customer (billing by entity).
inline const char* impressaoDuplicataMetodoC() { return ZORDA_DUPLICATA_TITULOS("tr.codigo_cliente"); }

#undef ZORDA_DUPLICATA_TITULOS

// The columns of the customer and its city shared by the statements that stand invoices for titles.
#define ZORDA_DUPLICATA_CLIENTE                                                                                  \
  "       nf.sequencial_nota_saida,\n"                                                                           \
  "       nf.nota_saida,\n"                                                                                      \
  "       c.razao_social,\n"                                                                                     \
  "       c.endereco || ' ' || c.numero endereco,\n"                                                             \
  "       c.cep,\n"                                                                                              \
  "       c.cgc,\n"                                                                                              \
  "       c.inscricao_estadual,\n"                                                                               \
  "       ci.descricao,\n"                                                                                       \
  "       ci.uf\n"

// Q_Duplicata_Zudozira: loads of butcher sales agents or to be distributed: one duplicate per
// invoice, numbered as the invoice followed by "-1", for the invoice's total, due after the
// fewest days of the order's payment condition (on the issue date without instalments).
inline const char* duplicataZudozira() {
  return "SELECT /*PRG#4492*/ nf.data_emissao,\n"
         "       TO_CHAR(nf.nota_saida) || '-1' numero_titulo,\n"
         "       nf.data_emissao + NVL((SELECT MIN(pc.quantidade_dias) FROM zorda_ven.parcela_condicao pc\n"
         "                               WHERE pc.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento), 0)"
         " data_vencimento,\n"
         "       0 desconto,\n"
         "       TO_DATE(NULL) data_desconto,\n"
         "       nf.valor_total valor,\n" ZORDA_DUPLICATA_CLIENTE
         "  FROM zorda_mat.nota_saida nf,\n"
         "       zorda_ven.pedido p,\n"
         "       zorda_fin.cliente c,\n"
         "       zorda_fin.cidade ci\n"
         " WHERE p.sequencial_pedido (+) = nf.sequencial_pedido\n"
         "   AND c.codigo_cliente = nf.codigo_cliente\n"
         "   AND ci.id_cidade (+) = c.id_cidade\n";
}

// Q_DuplicataSemTitulo: the invoices whose orders carry no titles, one duplicate per instalment of
// the order's payment condition: number = invoice number, due = issue date plus the instalment's
// days, value = invoice total. No title key.
inline const char* duplicataSemTitulo() {
  return "SELECT /*PRG#4492*/ nf.data_emissao,\n"
         "       TO_CHAR(nf.nota_saida) numero_titulo,\n"
         "       nf.data_emissao + NVL(pc.quantidade_dias, 0) data_vencimento,\n"
         "       0 desconto,\n"
         "       TO_DATE(NULL) data_desconto,\n"
         "       nf.valor_total valor,\n" ZORDA_DUPLICATA_CLIENTE
         "  FROM zorda_mat.nota_saida nf,\n"
         "       zorda_ven.pedido p,\n"
         "       zorda_ven.parcela_condicao pc,\n"
         "       zorda_fin.cliente c,\n"
         "       zorda_fin.cidade ci\n"
         " WHERE p.sequencial_pedido = nf.sequencial_pedido\n"
         "   AND pc.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento\n"
         "   AND NOT EXISTS (SELECT 1 FROM zorda_fin.relacionamento_titulo_receber rt\n"
         "                    WHERE rt.sequencial_pedido = nf.sequencial_pedido)\n"
         "   AND c.codigo_cliente = nf.codigo_cliente\n"
         "   AND ci.id_cidade (+) = c.id_cidade\n";
}

#undef ZORDA_DUPLICATA_CLIENTE

// Q_Impressao_Duplicata_Tavrelli, used as designed: every title of the invoices under key 1, of any
// collection species, with the title value as valor_duplicata, the daily late charge, the invoice
// total, the person type and the billing address (else the main one), place (the billing city),
// state and postal code.
inline const char* impressaoDuplicataTavrelli() {
  return "SELECT /*PRG#4492*/ tr.sequencial_titulo_receber,\n"
         "       tr.data_emissao,\n"
         "       tr.numero_titulo,\n"
         "       DECODE(ec.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento) data_vencimento,\n"
         "       tr.desconto,\n"
         "       tr.data_desconto,\n"
         "       tr.valor,\n"
         "       tr.valor valor_duplicata,\n"
         "       tr.mora_diaria,\n"
         "       nf.valor_total valor_nota_saida,\n"
         "       nf.sequencial_nota_saida,\n"
         "       nf.nota_saida,\n"
         "       c.razao_social,\n"
         "       c.endereco || ' ' || c.numero endereco,\n"
         "       c.cep,\n"
         "       c.cgc,\n"
         "       c.inscricao_estadual,\n"
         "       c.tipo_pessoa,\n"
         "       NVL2(c.endereco_cobranca, c.endereco_cobranca || ' ' || c.numero_cobranca, c.endereco || ' ' || c.numero)"
         " endereco_cobranca,\n"
         "       c.cidade_cobranca praca_pagamento,\n"
         "       c.uf_cobranca,\n"
         "       c.cep_cobranca,\n"
         "       ci.descricao,\n"
         "       ci.uf\n"
         "  FROM zorda_mat.nota_saida nf,\n"
         "       zorda_fin.relacionamento_titulo_receber rt,\n"
         "       zorda_fin.titulo_receber tr,\n"
         "       zorda_fin.especie_cobranca ec,\n"
         "       zorda_fin.cliente c,\n"
         "       zorda_fin.cidade ci\n"
         " WHERE (rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
         "        OR (rt.sequencial_nota_saida IS NULL AND rt.sequencial_pedido = nf.sequencial_pedido))\n"
         "   AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
         "   AND ec.id_especie_cobranca (+) = tr.id_especie_cobranca\n"
         "   AND c.codigo_cliente = tr.codigo_cliente\n"
         "   AND ci.id_cidade (+) = c.id_cidade\n"
         "   AND nf.sequencial_nota_saida IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)\n";
}

}  // namespace zorda::billing::sql_nota_faturada
