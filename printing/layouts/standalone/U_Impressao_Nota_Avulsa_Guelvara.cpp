/*
 * Describes the Guelvara form of the standalone invoice, with goods and services in two areas fed
 * by their own queries, and hands the description to the shared executa. The parts communicate
 * through the invoice record: preparaNota defines the totals and the title flag on it, and cell
 * conditions, the footer and rodapeProprio read them, so it has to run before they do.
 * TEM_PRODUTOS, TEM_SERVICOS and LINHA_PRODUTOS are read from the same record and must also be
 * defined by then. marcaImpressa is the step that writes to the database.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Guelvara.h"

#include "printing/layouts/standalone/duas_areas_sql.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <limits>

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// The goods and, once an invoice has goods, its discounts after them ('D'); the services likewise
// with 'S'. The discounts' kind is TIPO_DESCONTO in this schema.
const char* kProdutos = R"(SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,
       LTRIM(NS.DESCRICAO) DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.PESO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.ISS, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
  AND TIPO = 'P' 
  UNION ALL 
SELECT DISTINCT '' SEQUENCIAL_ITEM_NOTA_SERVICO, 'D' TIPO, '' CODIGO_PRODUTO,
       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,
       0 QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, 0 PESO, D.VALOR VALOR_TOTAL, 0 INSS, 0 IRRF, 0 ISS, 0 IPI, 0 ICMS,
       '' CODIGO_SITUACAO_TRIBUTARIA, '' CODIGO_UNIDADE_MEDIDA
  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D, ZORDA_MAT.ITEM_NOTA_SERVICO I
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND D.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA 
   AND I.TIPO = 'P' 
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

// Differs from the goods query in that unit '0' zeroes only the quantity, not the unit value, and
// in leaving out the tax situation and unit columns. In both, the join to the items makes
// discounts appear only if the invoice has an item of that type, and DISTINCT undoes the
// repetition that join causes, one row per item. Oracle treats '' as null and sorts nulls last in
// ascending order, which places the discounts after the items.
const char* kServicos = R"(SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,
    NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
    NS.VALOR_UNITARIO VALOR_UNITARIO,
       NS.PESO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.ISS, NS.IPI, NS.ICMS
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
  AND TIPO = 'S' 
  UNION ALL 
SELECT DISTINCT '' SEQUENCIAL_ITEM_NOTA_SERVICO, 'D' TIPO, '' CODIGO_PRODUTO,
       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,
       0 QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, 0 PESO, D.VALOR VALOR_TOTAL, 0 INSS, 0 IRRF, 0 ISS, 0 IPI,
    0 ICMS 
  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D, ZORDA_MAT.ITEM_NOTA_SERVICO I
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND D.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA 
   AND I.TIPO = 'S' 
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

// Used twice: preparaNota opens it to see whether the invoice has titles, and the layout takes it
// as its source of titles, by due date and then number.
const char* kTitulos = " SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR\n"
                       "   FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZORDA_FIN.TITULO_RECEBER T\n"
                       "  WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
                       "    AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                       " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  ";

// The join to the items repeats an observation for each item, and DISTINCT brings it back to one.
// An invoice without items yields none.
const char* kObservacoesIcms = "SELECT DISTINCT ig.observacao observacao\n"
                               "  FROM zorda_ven.item_grupo_icms ig, zorda_mat.item_nota_servico i, zorda_mat.nota_saida n\n"
                               " WHERE n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido\n"
                               "   AND n.sequencial_nota_saida = i.sequencial_nota_saida\n"
                               "   AND n.sequencial_nota_saida = :p_sequencial_nota_saida";

// The schema names the tax's kind on the invoice's tax rows TIPO_IMPOSTO.
const char* kObservacoesImposto = "SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao\n"
                                  "  FROM zorda_mat.observacao_imposto o, zorda_fis.tributacao_saida trib\n"
                                  " WHERE o.sequencial_natureza_operacao = trib.codigo_natureza_operacao\n"
                                  "   AND o.codigo_tipo_imposto          = trib.tipo_imposto\n"
                                  "   AND trib.sequencial_nota_saida = :sequencial_nota_saida";

// Both updates and the commit run as one block. A title's number keeps its part from the dash on
// and gets the invoice number in front: with invoice 1234, '987-A' becomes '1234-A'. The COMMIT
// ends the session's transaction, so other pending work on the same connection is committed with
// it.
const char* kPosImpressao = R"(BEGIN
  UPDATE ZORDA_MAT.NOTA_SAIDA
        SET SITUACAO = 'I', 
        NOTA_SAIDA = :nota 
   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;
  UPDATE ZORDA_FIN.TITULO_RECEBER T
     SET T.NUMERO_TITULO = TO_CHAR(:nota) || SUBSTR(T.NUMERO_TITULO, ZORDA.POS(T.NUMERO_TITULO, '-'), LENGTH(T.NUMERO_TITULO))
   WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER
                                           FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                                          WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida);
  COMMIT;
END;)";

// Blanks up to the width before the text (side "D") or after it; nothing cut.
QString completaTexto(const QString& texto, int largura, QChar lado) {
  return lado == u'D' ? texto.rightJustified(largura) : texto.leftJustified(largura);
}

Celula direita(int linha, int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(linha, coluna, nome, mascara, Alinhamento::Pad, largura);
}

// The formatting is done by a database function, so each evaluation of the cell runs a query.
// Selecting from DUAL gives exactly one row, which is why the field is read without testing for
// the end.
QString inscricaoFormatada(const Registro& r) {
  auto q = framework::novaQuery(QStringLiteral(
      "Select zorda.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
  q->paramByName(QStringLiteral("inscricao")).setAsString(r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
  q->paramByName(QStringLiteral("tipo_pessoa")).setAsString(r.texto(QStringLiteral("TIPO_PESSOA")));
  q->paramByName(QStringLiteral("uf")).setAsString(r.texto(QStringLiteral("UF_CLIENTE")));
  q->open();
  return q->fieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).asString();
}

// Shared by the first form and the continuation forms, which differ only in how far the operation
// text is cut: 30 and 25. The cut is captured by value because the cells outlive this call.
Tabela cabecalho(int corteNatureza) {
  return {
      campo(3, 86, "NUMERO_TEXTO"),
      fixo(4, 63, QStringLiteral("XX")),
      calculo(11, 1,
              [corteNatureza](const Registro& r) {
                // The cut counts the code and the dash: with a 4-character code, a cut of 30
                // leaves 25 characters of the description. Starting at column 1, the text then
                // ends at column 30, clear of the code at 33.
                return (r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")) + u'-' + r.texto(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")))
                    .left(corteNatureza);
              }),
      campo(11, 33, "CODIGO_NATUREZA_OPERACAO"),
      campo(14, 2, "NOME_CLIENTE"),
      calculo(14, 63, [](const Registro& r) {
        return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
      }),
      campo(14, 86, "DATA_EMISSAO"),
      campo(16, 2, "ENDERECO_CLIENTE"),
      campo(16, 49, "BAIRRO_CLIENTE"),
      campo(16, 73, "CEP_CLIENTE"),
      campo(16, 86, "DATA_SAIDA"),
      campo(18, 2, "CIDADE_CLIENTE"),
      campo(18, 45, "FONE_CLIENTE"),
      campo(18, 59, "UF_CLIENTE"),
      calculo(18, 63, inscricaoFormatada),
  };
}

// Adds to the invoice record what the header query does not bring. TEM_TITULOS decides whether the
// payment condition is printed; the other three values are printed by footer cells under the same
// names.
void preparaNota(Registro& nota) {
  const double seq = nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  // The parameter's name comes with the text because the queries do not share one: the two totals
  // bind Sequencial, the others SEQUENCIAL_NOTA_SAIDA. The value is the invoice's sequence in each
  // case.
  auto abre = [&](const char* texto, const char* parametro) {
    auto q = framework::novaQuery(QString::fromUtf8(texto));
    q->paramByName(QString::fromUtf8(parametro)).setValue(seq);
    q->open();
    return q;
  };
  // Only the presence of a first row matters here; the titles themselves are read later through
  // titulosProprios.
  nota.define(QStringLiteral("TEM_TITULOS"), abre(kTitulos, "SEQUENCIAL_NOTA_SAIDA")->eof() ? 0 : 1);
  nota.define(QStringLiteral("VALOR_TOTAL_SERVICO"),
              abre(sql::totalServicos(), "Sequencial")->fieldByName(QStringLiteral("VALOR_TOTAL_SERVICO")).asFloat());
  nota.define(QStringLiteral("VALOR_ISS"), abre(sql::valorIss(), "SEQUENCIAL_NOTA_SAIDA")->fieldByName(QStringLiteral("Valor_ISS")).asFloat());
  nota.define(QStringLiteral("VALOR_TOTAL_PRODUTO"),
              abre(sql::totalProdutos(), "Sequencial")->fieldByName(QStringLiteral("valor_total_produto")).asFloat());
}

// The body observation at column 7 from `linha`: the line moves 4 down for a text of more than 90
// characters, else 1; then slices of 90, one a line.
void observacaoCorpo(printing::TRDprint& rd, const Registro& nota, int& linha) {
  const QString texto = framework::TextoEmLinha(nota.texto(QStringLiteral("OBSERVACOES_CORPO")));
  // The caller's line moves even for an empty text, by 1, and is left at the first line of the
  // text, not after the last.
  linha += texto.size() > 90 ? 4 : 1;
  for (int i = 0; i < 4 && i * 90 < texto.size(); ++i)
    rd.Imp(linha + i, 7, texto.mid(i * 90, 90));
}

// A tax observation in pieces of 46 (the last of 25) at column 7, a line each.
void ImprimeObservacaoImposto(const QString& original, int& linha, printing::TRDprint& rd) {
  const QString texto = framework::TextoEmLinha(original);
  int de = 0;
  // The widths add up to 209 characters, and the rest is not printed. A text of 100 gives pieces
  // of 46, 46 and 8 and moves the line by 3.
  for (int largura : {46, 46, 46, 46, 25}) {
    const QString peca = texto.mid(de, largura);
    de += largura;
    // Past the end of the text mid() returns an empty string. Skipping it keeps the line in place,
    // so the next observation follows without a gap.
    if (peca.isEmpty())
      continue;
    rd.Imp(linha, 7, peca);
    ++linha;
  }
}

// What follows the totals: the body observation of an invoice with goods, the ICMS observations (or
// the additional one) from 70, the tax observations, the number at the foot.
void rodapeProprio(ContextoAvulsa& c) {
  printing::TRDprint& rd = c.rd;
  const Registro& nota = c.nota;
  const double seq = nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  // An invoice with services and no goods gets this text from the aposServicos hook instead, so
  // the two conditions must stay exclusive or it would be printed twice.
  if (nota.numero(QStringLiteral("TEM_PRODUTOS")) != 0) {
    // A local copy: the lines the observation takes up do not change LINHA_PRODUTOS or the fixed
    // position 70 used below.
    int linha = int(nota.numero(QStringLiteral("LINHA_PRODUTOS")));
    observacaoCorpo(rd, nota, linha);
  }
  QStringList observacoes;
  {
    auto q = framework::novaQuery(QString::fromUtf8(kObservacoesIcms));
    q->paramByName(QStringLiteral("p_sequencial_nota_saida")).setValue(seq);
    q->open();
    for (; !q->eof(); q->next())
      observacoes << framework::TextoEmLinha(q->fieldByName(QStringLiteral("observacao")).asString());
  }
  QString texto = observacoes.join(u'/');
  // The additional observation is only a fallback: one ICMS observation with text is enough to
  // keep it off the form. Several ICMS observations are joined with a slash into a single text,
  // and it is that text which is measured and split below.
  if (texto.isEmpty() && !nota.valor(QStringLiteral("OBSERVACOES_ADICIONAIS")).isNull())
    texto = framework::TextoEmLinha(nota.texto(QStringLiteral("OBSERVACOES_ADICIONAIS")));
  // Goes on counting through both blocks, so the tax observations start right under this text, or
  // at 70 when there is none.
  int linha = 70;
  if (!texto.isEmpty()) {
    if (texto.size() <= 48) {
      rd.Imp(linha++, 7, texto);
    } else {
      int de = 0;
      for (int largura : {45, 45, 45, 42}) {
        if (de >= texto.size())
          break;
        rd.ImpF(linha++, 7, texto.mid(de, largura), TTipoFonte::comp12);
        de += largura;
      }
    }
  }
  // The try covers this block alone, so the number at the foot is printed even when the read
  // fails. Observations printed before the failure stay on the form.
  try {
    auto q = framework::novaQuery(QString::fromUtf8(kObservacoesImposto));
    q->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(seq);
    q->open();
    for (; !q->eof(); q->next())
      ImprimeObservacaoImposto(q->fieldByName(QStringLiteral("observacao")).asString(), linha, rd);
  } catch (const std::exception&) {
    // the form goes on without the tax observations it could not read
  }
  rd.Imp(84, 87, nota.texto(QStringLiteral("NUMERO_TEXTO")));
}

void marcaImpressa(const Registro& nota) {
  // 'I' is the value the update itself sets, so printing an invoice again neither renumbers its
  // titles nor commits anything.
  if (nota.texto(QStringLiteral("SITUACAO")) == QLatin1String("I"))
    return;
  auto q = framework::novaQuery(QString::fromUtf8(kPosImpressao));
  // NUMERO is stored as the invoice's number and is also the new prefix of its titles' numbers.
  q->paramByName(QStringLiteral("nota")).setValue(nota.numero(QStringLiteral("NUMERO")));
  q->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->execSql();
}

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaGuelvara";
  l.linhas = 88, l.colunas = 166, l.lpp = printing::TLinha::Oito, l.fonte = printing::TSize::S12cpp, l.preview = true;
  l.setup = false, l.confirmacao = LayoutAvulsa::Confirmacao::Primeiro, l.zeraTag = true;
  // Pairs of a text to find in the header query and its replacement. The first drops the entity
  // code from the client's name and selects the payment description through the alias CP, which
  // the second brings in, so neither works alone. The texts must match the query character for
  // character, line break included. The (+) outer join keeps invoices that have no payment
  // condition.
  l.trocasNoCabecalho = {
      {QStringLiteral("ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE,"),
       QStringLiteral("ENTIDADE.NOME NOME_CLIENTE, CP.DESCRICAO DESCRICAO_PAGAMENTO,")},
      {QStringLiteral("ZORDA.CONFIG_ZORDA CONFIG_ZORDA\n WHERE "),
       QStringLiteral("ZORDA.CONFIG_ZORDA CONFIG_ZORDA, ZORDA_VEN.CONDICAO_PAGAMENTO CP\n"
                      " WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+)    = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO\n   AND ")}};
  l.cabecalho = cabecalho(30);
  Celula condicao = calculo(21, 1, [](const Registro& r) { return QStringLiteral("Condicao.:") + r.texto(QStringLiteral("DESCRICAO_PAGAMENTO")); });
  // Without titles the payment condition is left out altogether, label included.
  condicao.condicao = [](const Registro& r) { return r.numero(QStringLiteral("TEM_TITULOS")) != 0; };
  l.cabecalho.push_back(condicao);
  l.titulosProprios = {kTitulos, "SEQUENCIAL_NOTA_SAIDA"};
  for (const auto& [linha, data, valor] : {std::tuple{21, 28, 36}, std::tuple{22, 28, 36}, std::tuple{21, 51, 59},
                                           std::tuple{22, 51, 59}, std::tuple{21, 74, 82}, std::tuple{22, 74, 82}})
    l.titulos.vagas.push_back({linha, {data, valor}});
  // Date and value, in the same order as the two columns of each slot.
  l.titulos.celulas = {campo(0, 0, "DATA_VENCIMENTO"), direita(0, 0, "VALOR", kValor, 13)};
  l.preparaNota = preparaNota;

  DuasAreas& d = l.duasAreas;
  d.produtos = kProdutos;
  d.servicos = kServicos;
  d.linhaProdutos = d.linhaProdutosAposQuebra = 26;
  d.capacidadeProdutos = 12;
  // A slice of 45 from column 8 ends at column 52, clear of the tax situation at 57.
  d.fatiasProduto = {45, 45, 45, 45, 45};
  d.colunaDescricaoProduto = 8;
  d.alinhaDescricao = 38;
  d.produtoSemAcentos = true;
  d.larguraEstimativa = 45;
  Celula codigo = direita(0, 1, "CODIGO_PRODUTO", QStringLiteral("######"), 6);
  // A row with a null code leaves this cell out, while the rest of the row is still printed.
  codigo.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("CODIGO_PRODUTO")).isNull(); };
  d.produto = {
      codigo,
      campo(0, 57, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 62, "CODIGO_UNIDADE_MEDIDA", 3),
      direita(0, 65, "QUANTIDADE", QStringLiteral("00#.###"), 7),
      direita(0, 74, "VALOR_UNITARIO", QStringLiteral("###,##0.0000"), 10),
      direita(0, 84, "VALOR_TOTAL", kValor, 10),
      direita(0, 95, "ICMS", QStringLiteral("#0"), 2),
  };
  // For the 'D' rows of the goods query, which return the discount's percentage under the name
  // VALOR_UNITARIO; hence the percent mask on that column.
  d.descontoProduto = {
      calculo(0, 8, [](const Registro& r) { return rotinas::RemoveAcentos(framework::TextoEmLinha(r.texto(QStringLiteral("DESCRICAO")))); }),
      direita(0, 74, "VALOR_UNITARIO", QStringLiteral("##0.00%"), 10),
      direita(0, 84, "VALOR_TOTAL", kValor, 10),
  };
  d.linhaServicos = d.linhaServicosAposQuebra = 42;
  d.passos = 13;
  d.larguraServico = 45;
  d.colunaServico = 5;
  d.alinhaServico = 38;
  d.primeiraSemAcentos = true;
  d.segundaPecaNoLimite = false;  // thirteen passes a page, a pass's second piece below its first
  d.servico = {
      direita(0, 50, "QUANTIDADE", QStringLiteral("00#.###"), 7),
      direita(0, 65, "VALOR_UNITARIO", QStringLiteral("###,##0.0000"), 10),
      direita(0, 74, "VALOR_TOTAL", kValor, 10),
  };
  d.descontoServico = {
      calculo(0, 8,
              [](const Registro& r) {
                // Cut to 36 and then filled to 38, so at least two blanks follow the text: the 20
                // characters of "DESCONTO PROMOCIONAL" get 18.
                return completaTexto(rotinas::RemoveAcentos(framework::TextoEmLinha(r.texto(QStringLiteral("DESCRICAO"))).left(36)), 38,
                                     u'E');
              }),
      direita(0, 65, "VALOR_UNITARIO", QStringLiteral("##0.00%"), 10),
      direita(0, 74, "VALOR_TOTAL", kValor, 10),
  };
  d.colunaEntradaProdutos = 2;
  d.colunaEntradaServicos = 2;
  d.aposServicos = [](printing::TRDprint& rd, const Registro& nota, int& linhaServico) {
    // The counterpart of the test in rodapeProprio, for an invoice with services only. The line is
    // taken by reference, so the caller sees it moved by observacaoCorpo.
    if (nota.numero(QStringLiteral("TEM_PRODUTOS")) == 0 && nota.numero(QStringLiteral("TEM_SERVICOS")) != 0)
      observacaoCorpo(rd, nota, linhaServico);
  };
  auto comServicos = [](const Registro& r) { return r.numero(QStringLiteral("TEM_SERVICOS")) != 0; };
  // The asterisks stand on the lines of the services total and the ISS and share their condition,
  // so an invoice without services gets neither asterisks nor amounts there.
  for (int linha : {53, 48}) {
    Celula c = fixo(linha, 86, QStringLiteral("******"));
    c.condicao = comServicos;
    d.mascaras.push_back(c);
  }
  auto repete = [](int linha, int coluna, int vezes) { return fixo(linha, coluna, rotinas::ReplicaCaractere(u'*', vezes)); };
  // The same lines and columns as the two rows of values in l.rodape; a column moved in one place
  // has to be moved in the other.
  for (int linha : {58, 60})
    for (int coluna : {8, 24, 50, 70, 82})
      d.mascaras.push_back(repete(linha, coluna, 6));
  for (const Celula& c : {repete(63, 4, 16), repete(63, 56, 1), repete(63, 60, 8), repete(63, 75, 8), repete(65, 4, 16),
                          repete(65, 48, 16), repete(65, 70, 2), repete(65, 75, 9), repete(67, 10, 3), repete(67, 20, 5),
                          repete(67, 72, 7), repete(67, 85, 7)})
    d.mascaras.push_back(c);
  d.numeroRodape = {calculo(84, 87, [](const Registro& r) { return numeroCorrido(r.numero(QStringLiteral("NUMERO"))); })};
  // The payment condition was added to l.cabecalho alone, so continuation forms do not repeat it.
  d.cabecalhoContinuacao = cabecalho(25);

  // The largest int, so that no count of items cuts the list short; the space is governed by the
  // settings of the two areas.
  l.limiteItens = std::numeric_limits<int>::max();
  // The amounts come from preparaNota, and both cells are left out when the invoice has no
  // services rather than printed as zero.
  Celula iss = direita(48, 84, "VALOR_ISS", kValor, 10);
  iss.condicao = comServicos;
  Celula servicos = direita(53, 84, "VALOR_TOTAL_SERVICO", kValor, 10);
  servicos.condicao = comServicos;
  l.rodape = junta({
      {
        iss,
        servicos,
      },
      valores(58, {{8, "BASE_ICMS"}, {24, "IMPOSTO_ICMS"}, {50, nullptr}, {70, nullptr},
                   {82, "VALOR_TOTAL_PRODUTO"}}, kValor),
      valores(60, {{8, "FRETE"}, {24, nullptr}, {50, "DESPESAS_ACESSORIAS"}, {70, "VALOR_TOTAL_IPI"},
                   {82, "VALOR_TOTAL"}}, kValor),
      campos(63, {{4, "RAZAO_SOCIAL_TRANSPORTADORA"}, {56, "TIPO_FRETE"}, {60, "PLACA_VEICULO"},
                  {75, "CGC_TRANSPORTADORA"}}),
      campos(65, {{4, "ENDERECO_TRANSPORTADORA"}, {48, "CIDADE_TRANSPORTADORA"}, {70, "UF_TRANSPORTADORA"},
                  {75, "INSCRICAO_ESTADUAL_TRANSP"}}),
      volumes(67, {10, 20, 72, 85}, QStringLiteral("###.000")),
  });
  l.secaoPropria = rodapeProprio, l.marcaImpressa = marcaImpressa;
  return l;
}

}  // namespace

const LayoutAvulsa& layoutGuelvara() {
  // Built once, on the first call, and shared by later ones. What varies between invoices has to
  // come from the record at printing time, as the conditions and computed cells do.
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaGuelvara(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGuelvara(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
