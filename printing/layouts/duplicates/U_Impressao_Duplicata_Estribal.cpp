// Estribal's duplicates: a text-file form over its own statement, the invoice's titles and the
// invoices without titles (one form per instalment of the order's payment condition).

#include "printing/layouts/duplicates/clientes.h"

namespace zorda::layouts::duplicatas {

namespace {

// Titles related to the invoice (by invoice, or by order when the relation names none) of
// collection species of type 'CA', and the invoices whose orders carry no title relation, one row
// per instalment: title key 0, number = invoice number, due = issue date plus the instalment's days,
// value = invoice total. Restricted to the invoices under key 0, by invoice number.
const char* const kSqlEstribal =
    "SELECT /*PRG#4492*/ x.* FROM (\n"
    "SELECT tr.sequencial_titulo_receber,\n"
    "       tr.data_emissao,\n"
    "       tr.numero_titulo,\n"
    "       DECODE(cz.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento) data_vencimento,\n"
    "       tr.desconto,\n"
    "       TO_CHAR(tr.data_desconto, 'DD/MM/YYYY') data_desconto,\n"
    "       tr.valor,\n"
    "       nf.sequencial_nota_saida,\n"
    "       nf.nota_saida,\n"
    "       c.razao_social,\n"
    "       c.endereco || ' ' || c.numero endereco,\n"
    "       c.cep,\n"
    "       c.cgc,\n"
    "       c.inscricao_estadual,\n"
    "       ci.descricao,\n"
    "       ci.uf,\n"
    "       c.bairro,\n"
    "       'titulo' tipo\n"
    "  FROM zorda_mat.nota_saida nf,\n"
    "       zorda_fin.relacionamento_titulo_receber rt,\n"
    "       zorda_fin.titulo_receber tr,\n"
    "       zorda_fin.especie_cobranca ec,\n"
    "       zorda_fin.cliente c,\n"
    "       zorda_fin.cidade ci,\n"
    "       zorda.config_zorda cz\n"
    " WHERE (rt.sequencial_nota_saida = nf.sequencial_nota_saida\n"
    "        OR (rt.sequencial_nota_saida IS NULL AND rt.sequencial_pedido = nf.sequencial_pedido))\n"
    "   AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
    "   AND ec.id_especie_cobranca = tr.id_especie_cobranca\n"
    "   AND ec.tipo = 'CA'\n"
    "   AND c.codigo_cliente = nf.codigo_cliente\n"
    "   AND ci.id_cidade (+) = c.id_cidade\n"
    "UNION ALL\n"
    "SELECT 0 sequencial_titulo_receber,\n"
    "       nf.data_emissao,\n"
    "       TO_CHAR(nf.nota_saida) numero_titulo,\n"
    "       nf.data_emissao + NVL(pc.quantidade_dias, 0) data_vencimento,\n"
    "       0 desconto,\n"
    "       '' data_desconto,\n"
    "       nf.valor_total valor,\n"
    "       nf.sequencial_nota_saida,\n"
    "       nf.nota_saida,\n"
    "       c.razao_social,\n"
    "       c.endereco || ' ' || c.numero endereco,\n"
    "       c.cep,\n"
    "       c.cgc,\n"
    "       c.inscricao_estadual,\n"
    "       c.cidade descricao,\n"
    "       c.uf,\n"
    "       c.bairro,\n"
    "       'nota_fiscal' tipo\n"
    "  FROM zorda_mat.nota_saida nf,\n"
    "       zorda_ven.pedido p,\n"
    "       zorda_ven.parcela_condicao pc,\n"
    "       zorda_fin.cliente c\n"
    " WHERE p.sequencial_pedido = nf.sequencial_pedido\n"
    "   AND pc.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento\n"
    "   AND NOT EXISTS (SELECT 1 FROM zorda_fin.relacionamento_titulo_receber rt\n"
    "                    WHERE rt.sequencial_pedido = nf.sequencial_pedido)\n"
    "   AND c.codigo_cliente = nf.codigo_cliente\n"
    ") x\n"
    " WHERE x.sequencial_nota_saida IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)\n"
    " ORDER BY x.nota_saida, x.data_vencimento";

}  // namespace

// The description is built by the lambda on the first call and kept in a function-local static,
// which C++ initialises once even when first calls overlap. Later calls return the same constant
// object, so the statement text and the line table are not rebuilt for each print, and nothing
// particular to one invoice may be stored in it.
const Membro& membroEstribal() {
  static const Membro m = [] {
    Membro m;
    // The text ends in "estribalense" while the functions here end in Estribal. It is a plain
    // string, so renaming a function neither changes it nor is checked against it.
    m.exportacao = "ex_impressao_duplicata_estribalense";
    m.caminho = Caminho::ArquivoTexto;
    m.selecao = Selecao::Propria;
    // The names in the line table below are column aliases of this statement. In a UNION ALL the
    // names come from the first SELECT and the second is matched by position, so a column added or
    // moved in one half must be added or moved in the other. An invoice issued on 10/03 without
    // titles and with instalments of 30 and 60 days gives rows due on 09/04 and 09/05, in that
    // order; an instalment with null days falls due on the issue date.
    m.sqlProprio = QString::fromLatin1(kSqlEstribal);
    m.marca = false;
    m.arquivo = QStringLiteral("C:\\Dup.txt");
    m.linhas = {
        {7, {brancos(98), campo(QStringLiteral("data_emissao"), Formato::Data)}},
        {11,
         {brancos(35), campo(QStringLiteral("nota_saida"), Formato::Nota), brancos(17), campo(QStringLiteral("valor"), Formato::Valor),
          brancos(17), campo(QStringLiteral("numero_titulo")), brancos(13), campo(QStringLiteral("data_vencimento"), Formato::Data)}},
        {16, {brancos(39), campo(QStringLiteral("razao_social"))}},
        {17, {brancos(39), preencheDireita(QStringLiteral("endereco"), 66), brancos(10), campo(QStringLiteral("bairro"))}},
        {18,
         {brancos(39), preencheDireita(QStringLiteral("descricao"), 62), brancos(3), campo(QStringLiteral("uf")), brancos(8),
          campo(QStringLiteral("cep"))}},
        {19, {brancos(39), campo(QStringLiteral("descricao")), fixo(QStringLiteral(" - ")), campo(QStringLiteral("uf"))}},
        {20, {brancos(39), campo(QStringLiteral("cgc")), brancos(44), campo(QStringLiteral("inscricao_estadual"))}},
        {22, {brancos(39), fatia(1)}},
        {23, {brancos(39), fatia(2)}},
        {24, {brancos(39), fatia(3)}},
    };
    return m;
  }();
  return m;
}

// Holds no print logic of its own: what sets this form apart is in the description, and executa
// does the work on the list form it is given.
void ImprimeDuplicataEstribal(FormaLista* F_Nota_Faturada) { executa(membroEstribal(), F_Nota_Faturada); }

}  // namespace zorda::layouts::duplicatas
