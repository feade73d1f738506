/*
 * Describes one invoice form as data, with a goods area and a services area on each page, and
 * passes it to executa for printing. Before the cells are read, a hook queries three totals and
 * stores them in the invoice record, where the footer finds them by name. A second hook prints the
 * observations directly, choosing the texts by the kind of sale and counting its own lines. The
 * description is built once and shared by later prints, so the lambdas read from the record or the
 * server at the moment of printing. The formatting of the carrier's CNPJ is open to other forms.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Rusdanne.h"

#include "printing/layouts/standalone/avulsa_sql.h"
#include "printing/layouts/standalone/duas_areas_sql.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"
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

// The ICMS a sale to a public body is relieved of: its ICMS, IPI (when the system recovers it) and
// ISS rows over the items, each base less the item's reduction and the invoice's discounts.
const char* kIcmsOrgaoPublico = R"(SELECT SUM(X.VALOR_ICMS) VALOR_ICMS FROM (
SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS FROM (
SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * (I.REDUCAO_BASE_ICMS/100)) - (I.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO,
       I.ICMS ALIQUOTA
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO I, ZORDA_FIS.SITUACAO_TRIBUTARIA S,
       (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO A
         WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND I.CODIGO_SITUACAO_TRIBUTARIA = S.CODIGO_SITUACAO_TRIBUTARIA
UNION ALL
SELECT (ITEM.VALOR_TOTAL  - (ITEM.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO, ITEM.IPI ALIQUOTA
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO ITEM, ZORDA_FIS.SITUACAO_TRIBUTARIA S, ZORDA.CONFIG_ZORDA C,
       (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO A
         WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D
 WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND ITEM.CODIGO_SITUACAO_TRIBUTARIA = S.CODIGO_SITUACAO_TRIBUTARIA
   AND ITEM.VALOR_TOTAL                > 0
   AND C.RECUPERA_IPI = 1
UNION ALL
SELECT (I.VALOR_TOTAL - (I.VALOR_TOTAL * (I.REDUCAO_BASE_ICMS/100)) - (I.VALOR_TOTAL * (D.DESCONTO/100)) ) BASE_CALCULO,
       I.ISS ALIQUOTA
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO I, ZORDA_FIS.SITUACAO_TRIBUTARIA S,
       (SELECT NVL(SUM(A.PERCENTUAL),0) DESCONTO FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO A
         WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida
   AND I.CODIGO_SITUACAO_TRIBUTARIA = S.CODIGO_SITUACAO_TRIBUTARIA
   AND I.ISS > 0) V) X)";

// The reduced ICMS bases of the invoice, by rate.
const char* kBaseReduzida = R"(SELECT V.ALIQUOTA,
       'Base Calc.Reduzida' || V.aliquota || '%.R$' OBSERVACAO,
       SUM(V.BASE_CALCULO) BASE_CALCULO
  FROM (SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO
          FROM ZORDA_FIS.TRIBUTACAO_SAIDA TRIBUTACAO_SAIDA, ZORDA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS,
               ZORDA_VEN.GRUPO_ICMS GRUPO_ICMS, ZORDA_MAT.ESTADO E, ZORDA_MAT.ITEM_NOTA_SERVICO ITEM_NOTA_SERVICO,
               ZORDA_MAT.NOTA_SAIDA N, ZORDA_FIN.CLIENTE C, ZORDA_VEN.PRODUTO P
         WHERE TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
           AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA
           AND N.SEQUENCIAL_NOTA_SAIDA = ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA
           AND P.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO
           AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
           AND E.UF = C.UF
           AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
           AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS
           AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
           AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA
           AND ITEM_GRUPO_ICMS.DESTINO = E.CODIGO_REGIAO_UF
           AND ITEM_NOTA_SERVICO.REDUCAO_BASE_ICMS > 0
           AND TRIBUTACAO_SAIDA.ALIQUOTA > 0
           AND ITEM_GRUPO_ICMS.ALIQUOTA_REDUCAO   > 0) V
 GROUP BY V.ALIQUOTA)";

// Only whether a row comes back matters here. The inner join to PRODUTO means that an invoice
// whose items have no registered product yields none, and DISTINCT reduces many items to one row.
const char* kTemProduto = R"(SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
  FROM ZORDA_MAT.NOTA_SAIDA NOTA_SAIDA, ZORDA_MAT.ITEM_NOTA_SERVICO ITEM, ZORDA_FIN.CLIENTE CLIENTE, ZORDA_VEN.PRODUTO PRODUTO
 WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota
   AND NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA
   AND ITEM.CODIGO_PRODUTO = PRODUTO.CODIGO_PRODUTO)";

// Opens a query with a single numeric parameter and gives ownership to the caller, who must hold
// the pointer while reading rows. The parameter is bound by name, so one call covers a statement
// that repeats it. A null value converts to 0.
std::unique_ptr<data::Query> abre(const QString& texto, const QString& parametro, const QVariant& valor) {
  auto q = framework::novaQuery(texto);
  q->paramByName(parametro).setValue(valor.toDouble());
  q->open();
  return q;
}

// Fixes the alignment to Pad; the caller gives just the mask and the width to fill.
Celula pad(int linha, int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(linha, coluna, nome, mascara, Alinhamento::Pad, largura);
}

// Used for the first page and again for continuation pages. Columns count on the form's 10 cpi
// grid, while the compressed styles fit more characters into them: 40 characters at 17 cpi take
// about 24 columns, so the description from column 2 ends before the CFOP in column 28.
Tabela cabecalho() {
  return {
      fixo(6, 52, QStringLiteral("XX")),
      comEstilo(campo(6, 70, "NUMERO_TEXTO"), TTipoFonte::expandido),
      comEstilo(campo(11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      comEstilo(calculo(11, 28, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
                TTipoFonte::comp20),
      comEstilo(campo(14, 2, "NOME_CLIENTE", 94), TTipoFonte::comp17),
      campo(14, 53, "CNPJ_CPF_CLIENTE"),
      campo(14, 73, "DATA_EMISSAO"),
      comEstilo(campo(16, 2, "ENDERECO_CLIENTE", 77), TTipoFonte::comp17),
      comEstilo(campo(16, 49, "BAIRRO_CLIENTE", 23), TTipoFonte::comp17),
      campo(16, 62, "CEP_CLIENTE"),
      campo(16, 73, "DATA_SAIDA"),
      campo(18, 2, "CIDADE_CLIENTE"),
      comEstilo(campo(18, 38, "FONE_CLIENTE"), TTipoFonte::comp17),
      campo(18, 49, "UF_CLIENTE"),
      campo(18, 53, "INSCRICAO_CLIENTE"),
  };
}

// Runs as the preparaNota hook. Each of the three statements has its own spelling of the
// parameter, and the results go into the record as VALOR_TOTAL_PRODUTO, VALOR_TOTAL_SERVICO and
// VALOR_ISS, the names that the footer cells ask for. Rename them on both sides or the footer
// loses its value.
void totais(Registro& nota) {
  const QVariant seq = nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  auto p = abre(QString::fromUtf8(sql::totalProdutos()), QStringLiteral("Sequencial"), seq);
  nota.define(QStringLiteral("VALOR_TOTAL_PRODUTO"), p->fieldByName(QStringLiteral("valor_total_produto")).asFloat());
  auto s = abre(QString::fromUtf8(sql::totalServicos()), QStringLiteral("Sequencial"), seq);
  nota.define(QStringLiteral("VALOR_TOTAL_SERVICO"), s->fieldByName(QStringLiteral("VALOR_TOTAL_SERVICO")).asFloat());
  auto i = abre(QString::fromUtf8(sql::valorIss()), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), seq);
  nota.define(QStringLiteral("VALOR_ISS"), i->fieldByName(QStringLiteral("Valor_ISS")).asFloat());
}

// The observation block from line 59 and the body observation on 36 and 37.
void observacoes(ContextoAvulsa& c) {
  printing::TRDprint& rd = c.rd;
  const Registro& nota = c.nota;
  const QVariant seq = nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  const QString corpo = framework::TextoEmLinha(nota.texto(QStringLiteral("OBSERVACOES_CORPO")));
  if (!corpo.left(95).isEmpty())
    rd.ImpF(36, 2, corpo.left(95), TTipoFonte::comp12);
  if (!corpo.mid(95, 95).isEmpty())
    rd.ImpF(37, 2, corpo.mid(95, 95), TTipoFonte::comp12);

  int linha = 59;
  auto fatias70 = [&](const QString& texto) {
    // A text gets at most four lines of 70, that is 280 characters. One of 150 prints as 70, 70
    // and 10 and moves the counter by three; an empty one prints nothing and uses no line.
    for (int de = 0; de < 280 && de < texto.size(); de += 70)
      rd.ImpF(linha++, 2, texto.mid(de, 70), TTipoFonte::comp17);
  };
  auto adicionais = [&] {
    if (!nota.valor(QStringLiteral("OBSERVACOES_ADICIONAIS")).isNull())
      fatias70(framework::TextoEmLinha(nota.texto(QStringLiteral("OBSERVACOES_ADICIONAIS"))));
  };
  auto grupo = framework::novaQuery(QString::fromUtf8(sql::observacoesGrupo()));
  grupo->paramByName(QStringLiteral("sequencial_nota")).setValue(seq.toDouble());
  grupo->open();
  // VENDA_ORGAO_PUBLICO is in the record because monta adds it to the header statement. Any value
  // other than 0 takes the public-body path.
  if (nota.numero(QStringLiteral("VENDA_ORGAO_PUBLICO")) != 0) {
    // The statement takes both percentages off the full item total, one not compounding the other:
    // 1000.00 with a 10% reduction and 5% discount leaves 850.00, and at 18% that gives 153.00.
    // ROUND is applied before the division by 100, so each row is rounded to the cent before the
    // sum.
    auto icms = abre(QString::fromUtf8(kIcmsOrgaoPublico), QStringLiteral("sequencial_nota_saida"), seq);
    const double valor = icms->fieldByName(QStringLiteral("VALOR_ICMS")).asFloat();
    // A zero amount prints no sentence and uses no line, so the next text starts on 59.
    if (valor > 0)
      rd.ImpF(linha++, 2, QStringLiteral("Valor do ICMS descontado R$ ") + printing::formatNumber(valor, QStringLiteral("#,###,##0.00")),
              TTipoFonte::comp12);
    // For a public body the additional observation follows whether or not an amount was printed.
    adicionais();
  } else {
    // Joining the items repeats a tax row for each matching item; the inner DISTINCT folds these
    // repeats before the bases are summed by rate. Without it, an invoice with three matching
    // items would count the same base three times.
    auto reduzida = abre(QString::fromUtf8(kBaseReduzida), QStringLiteral("sequencial_nota"), seq);
    if (!reduzida->eof()) {
      // Label and amount share one line, so the counter advances once per rate, in the loop
      // header, and not in either print call.
      for (; !reduzida->eof(); reduzida->next(), ++linha) {
        rd.ImpF(linha, 2, reduzida->fieldByName(QStringLiteral("OBSERVACAO")).asString(), TTipoFonte::comp17);
        // The amount is filled out to 10 characters so that the figures of several rates end in
        // the same place.
        rd.ImpF(linha, 29, PreencheEsquerda(zorda::layouts::ValorPelaMascara(reduzida->fieldByName(QStringLiteral("BASE_CALCULO")).value(), kValor), 10),
                TTipoFonte::comp17);
      }
    } else if (abre(QString::fromUtf8(kTemProduto), QStringLiteral("sequencial_nota"), seq)->eof()) {
      // Reached only when there are no reduced bases and no item has a registered product. An
      // invoice with reduced bases prints those instead, and one with products but no reduced base
      // prints neither text.
      adicionais();
    }
  }
  // The group observations close the block in both branches, each starting where the counter
  // stands. first() puts the query on its first row before the loop.
  for (grupo->first(); !grupo->eof(); grupo->next())
    fatias70(framework::TextoEmLinha(grupo->fieldByName(QStringLiteral("OBSERVACAO")).asString()));
}

// Puts the description together without querying or printing; the hooks and lambdas set here run
// later, while executa handles an invoice.
LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaRusdanne";
  l.linhas = 72;
  l.colunas = 83;
  l.lpp = printing::TLinha::Seis;
  l.fonte = printing::TSize::S10cpp;
  l.gerenciador = true;
  l.preview = true;
  l.setup = true;
  l.botaoImprimir = LayoutAvulsa::BotaoImprimir::InativoNoPreview;
  l.gravaSoSemPreview = true;
  // A pair of texts, the second being the first with VENDA_ORGAO_PUBLICO appended. The first must
  // match the header statement letter for letter to be found there, and observacoes depends on the
  // added column.
  l.trocasNoCabecalho = {{QStringLiteral("CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
                          QStringLiteral("CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,")}};
  l.cabecalho = cabecalho();
  TitulosPorLinha t;
  t.linha = 21;
  t.colunas = {{8, 19}, {34, 45}, {60, 71}};
  t.largura = 10;
  t.campoVencimento = QStringLiteral("data_vencimento");
  t.campoValor = QStringLiteral("valor");
  l.titulosPorLinha = t;
  l.preparaNota = totais;

  DuasAreas& d = l.duasAreas;
  // The shared statement has two places to fill: this form adds no column in the first and an
  // ORDER BY in the second, which prints the goods in the sequence of their items. The array is
  // static because constData() points into it and the layout outlives this call.
  static const QByteArray produtos =
      QString::fromUtf8(sql::produtosDuasAreas()).arg(QString(), QStringLiteral("\n ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO")).toUtf8();
  d.produtos = produtos.constData();
  d.servicos = sql::servicosDuasAreas();
  d.linhaProdutos = d.linhaProdutosAposQuebra = 25;
  // One slice of 27 and six of 32 give a description room for 219 characters.
  d.fatiasProduto = {27, 32, 32, 32, 32, 32, 32};
  d.colunaDescricaoProduto = 8;
  d.estiloProduto = TTipoFonte::comp12;
  d.larguraEstimativa = 27;
  Celula codigo = pad(0, 2, "CODIGO_PRODUTO", QStringLiteral("#####"), 5);
  // A row without a product code leaves the cell out instead of formatting a null as a number.
  codigo.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("CODIGO_PRODUTO")).isNull(); };
  d.produto = {
      comEstilo(codigo, TTipoFonte::comp12),
      comEstilo(campo(0, 31, "CODIGO_NATUREZA_OPERACAO", 25), TTipoFonte::comp12),
      comEstilo(campo(0, 36, "CODIGO_CLASSIFICACAO", 4), TTipoFonte::comp12),
      comEstilo(campo(0, 40, "CODIGO_SITUACAO_TRIBUTARIA"), TTipoFonte::comp12),
      comEstilo(campo(0, 44, "CODIGO_UNIDADE_MEDIDA", 3), TTipoFonte::comp12),
      comEstilo(pad(0, 46, "QUANTIDADE", QStringLiteral("00#.###"), 7), TTipoFonte::comp12),
      comEstilo(pad(0, 55, "VALOR_UNITARIO", kValor, 9), TTipoFonte::comp12),
      comEstilo(pad(0, 65, "VALOR_TOTAL", kValor, 10), TTipoFonte::comp12),
      comEstilo(numero(0, 76, "ICMS", QStringLiteral("#0")), TTipoFonte::comp12),
  };
  d.linhaServicos = d.linhaServicosAposQuebra = 39;
  d.passos = 5;
  d.larguraServico = 27;
  d.colunaServico = 8;
  d.estiloServico = TTipoFonte::comp12;
  d.colunaIrrf = 8;
  d.estiloIrrf = TTipoFonte::comp12;
  auto comServicos = [](const Registro& r) { return r.numero(QStringLiteral("TEM_SERVICOS")) != 0; };
  for (int linha : {42, 44}) {
    Celula c = fixo(linha, 70, QStringLiteral("******"));
    c.condicao = comServicos;
    d.mascaras.push_back(c);
  }
  auto repete = [](int linha, int coluna, int vezes) { return fixo(linha, coluna, rotinas::ReplicaCaractere(u'*', vezes)); };
  for (int linha : {47, 49})
    for (int coluna : {2, 20, 36, 50, 67})
      d.mascaras.push_back(repete(linha, coluna, 10));
  for (const Celula& c : {repete(52, 2, 20), repete(52, 53, 10), repete(52, 63, 2), repete(52, 67, 10), repete(54, 2, 20),
                          repete(54, 44, 20), repete(54, 63, 2), repete(54, 67, 10), repete(56, 2, 2), repete(56, 15, 10),
                          repete(56, 33, 10), repete(56, 44, 10), repete(56, 57, 10), repete(56, 71, 10)})
    d.mascaras.push_back(c);
  // Same place and style as the number in the stub, so the invoice number stands at 69, 71 on
  // continued pages and on the last one.
  d.numeroRodape = {comEstilo(campo(69, 71, "NUMERO_TEXTO"), TTipoFonte::expandido)};
  d.cabecalhoContinuacao = cabecalho();
  // The server time belongs to continuation pages only. It is read inside the lambda because the
  // layout is built once, and a value taken here would never change again.
  d.cabecalhoContinuacao.push_back(
      calculo(18, 74, [](const Registro&) { return framework::RetornaDataServidor().toString(QStringLiteral("HH:mm:ss")); }));

  // The highest int takes the item limit out of play and leaves paging to the two areas.
  l.limiteItens = std::numeric_limits<int>::max();
  Celula iss = pad(42, 70, "VALOR_ISS", kValor, 10);
  iss.condicao = comServicos;
  Celula servicos = pad(44, 70, "VALOR_TOTAL_SERVICO", kValor, 10);
  servicos.condicao = comServicos;
  // The first two cells carry the services condition; the others have none. The goods, services
  // and ISS amounts come from totais, not from the header statement.
  l.rodape = {
      iss,
      servicos,
      pad(47, 3, "BASE_ICMS", kValor, 10),
      pad(47, 20, "IMPOSTO_ICMS", kValor, 10),
      pad(47, 70, "VALOR_TOTAL_PRODUTO", kValor, 10),
      pad(49, 3, "FRETE", kValor, 10),
      pad(49, 36, "DESPESAS_ACESSORIAS", kValor, 10),
      pad(49, 50, "VALOR_TOTAL_IPI", kValor, 10),
      pad(49, 70, "VALOR_TOTAL", kValor, 10),
      campo(52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(52, 50, "TIPO_FRETE"),
      comEstilo(campo(52, 53, "PLACA_VEICULO"), TTipoFonte::comp12),
      calculo(52, 65, [](const Registro& r) { return cnpjDaTransportadora(r.texto(QStringLiteral("CGC_TRANSPORTADORA"))); }),
      campo(54, 2, "ENDERECO_TRANSPORTADORA"),
      campo(54, 44, "CIDADE_TRANSPORTADORA"),
      campo(54, 62, "UF_TRANSPORTADORA"),
      campo(54, 66, "INSCRICAO_ESTADUAL_TRANSP"),
      campo(56, 6, "QUANTIDADE_VOLUMES"),
      campo(56, 19, "ESPECIE_VOLUMES"),
      campo(56, 33, "MARCA"),
      pad(56, 56, "PESO_BRUTO", QStringLiteral("###.00"), 10),
      pad(56, 70, "PESO_LIQUIDO", QStringLiteral("###.00"), 10),
  };
  l.canhoto = {
      comEstilo(campo(69, 24, "NOME_CLIENTE", 60), TTipoFonte::comp17),
      pad(69, 57, "VALOR_TOTAL", QStringLiteral("#0.00"), 10),
      comEstilo(campo(69, 71, "NUMERO_TEXTO"), TTipoFonte::expandido),
  };
  l.secaoPropria = observacoes;
  return l;
}

}  // namespace

// Also used by the footer of the Nuvalta form, which is why it stands outside the unnamed
// namespace. An empty text, a lone "." and any text without a digit come back unchanged; only a
// text with at least one digit is formatted.
QString cnpjDaTransportadora(const QString& cgc) {
  if (cgc.isEmpty() || cgc == QLatin1String("."))
    return cgc;
  if (!std::any_of(cgc.begin(), cgc.end(), [](QChar ch) { return ch.isDigit(); }))
    return cgc;  // FormataCNPJ reads digits only: such a text prints as stored
  // A local copy is handed over, so the caller's const text stays as it is.
  QString texto = cgc;
  return framework::FormataCNPJ(texto);
}

// Built on the first call and kept until the program ends; all callers share the one object
// through a reference that stays valid.
const LayoutAvulsa& layoutRusdanne() {
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaRusdanne(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutRusdanne(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
