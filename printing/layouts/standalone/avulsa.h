#pragma once
// The standalone-invoice frame: one run shared by every client layout of standalone invoices (ORIGEM
// 'M', lines in ZORDA_MAT.ITEM_NOTA_SERVICO). A layout is data on it (`LayoutAvulsa`: geometry,
// traits, position tables) plus at most a hook for a section of its own; the run itself (company
// redirect, header and per-invoice queries, page job, shared blocks, item limit, post-print block)
// exists once, here.
//
// Recording: the post-print block of an invoice not yet printed ('I') runs when its page is laid
// out, also under a preview (the forms print stored numbers), and commits on the host's connection;
// the page is committed to the job right after it. A run that stops (item limit, error, refused
// set-up) drops the pages of the invoice it stopped on; the invoices committed before it print.

#include "framework/blocos/blocos.h"

#include "platform/printing/matrixdocument.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace zorda::ui {
class TComponent;
}
namespace zorda::printing {
class TRDprint;
}
namespace zorda::data {
class Query;
}

namespace zorda::layouts::avulsa {

using ProcedimentoAvulsa = void (*)(ui::TComponent* owner, printing::TRDprint* impressora);

struct ContextoAvulsa;

// A block of slices: the text through TextoEmLinha, cut into `quantas` slices of `largura`; the first
// slice at `coluna`, the others at `colunaSeguintes` (0: the same column).
struct Fatiado {
  int largura = 0, quantas = 0, coluna = 0, colunaSeguintes = 0;
  // Slices past the first `livres` print only on lines above `ateLinha` (0: no such bound).
  int livres = 0, ateLinha = 0;
  std::vector<int> larguras;  // slices of these widths in turn, in place of `largura` x `quantas`
  bool semAcentos = false;     // the text through RetiraAcentos before it is cut
};

// The carry regime: a page holds `capacidade` item-area lines; an invoice expected to take more
// carries its running total (the sum of the item column `coluna`) over to the next page, with
// "A TRANSPORTAR....    " under the last line of the full page, the page's totals and carrier fields
// masked, the invoice number at its foot and the number and header blocks again on the next page,
// where "DE TRANSPORTE ....." opens the item area once the running total is above zero.
//
// The continuous forms break otherwise (`limite` > 0, in place of `capacidade`): every new item-area
// line (an item, a further description slice, an observation slice, the CIF line) is counted on its
// form; the line past `limite` gets the carry line itself and turns the form, the header prints
// again, the cursor goes back to `linhaAntesDosItens`, the brought-forward line takes the next line
// and the pending line the one after it, counted as the form's second. No estimate, no item limit.
// The turn follows the lines really printed: a page holding `capacidade` lines (one less once the
// brought-forward line has printed) turns when the invoice has a further item-area line; an invoice
// that ends on a full page keeps its totals there.
struct Transporte {
  int capacidade = 0;  // 0: the limit regime
  int linhaAposQuebra = 0;  // the cursor after a turn (0: linhaAntesDosItens); the next line takes the one below
  Tabela cabecalho;  // the continuation header of the pages after a turn (empty: the layout's header)
  int limite = 0;      // the continuous forms' break (see above)
  QString coluna = QStringLiteral("VALOR_TOTAL");
  QString mascara = QStringLiteral("###,###,##0.00");
  QString textoSaida = QStringLiteral("A TRANSPORTAR....    ");
  QString textoEntrada = QStringLiteral("DE TRANSPORTE .....");
  int colunaTexto = 0;  // column of the carry and brought-forward lines
  Tabela mascaras;      // the masks over the totals and carrier fields of a page that carries on
  Tabela numeroRodape;  // the invoice number at the foot of such a page
  // The check before every line (`antesDaLinha`, with `capacidade`): the line about to print on a
  // page already holding `capacidade` item-area lines (one less once the brought-forward line has
  // printed) turns it: the carry line on the next line, the masks (and the stub, when the layout
  // repeats it), a new page with its header, the cursor back to `linhaAntesDosItens`. The line then
  // takes the next line, after the brought-forward line when the running total is above zero (a
  // zero total keeps it pending until the total is). Every line printed is counted where it prints,
  // so a full page always turns and nothing runs below the item area.
  bool antesDaLinha = false;
  int colunaEntrada = 0;   // column of the brought-forward line (0: colunaTexto)
  QString mascaraEntrada;  // its mask (empty: mascara)
  int linhasAteSaida = 1;  // the carry line this many lines below the last item-area line
  // The item that fills a page also turns it when the invoice's lines (its rows plus the
  // description lines printed so far) exceed `capacidade`: the totals then stand on a page of their
  // own, under the brought-forward line.
  bool quebraAposUltimo = false;
};

// How the form number comes: the invoice's stored NOTA_SAIDA, or drawn at print time from the
// company's row of ZORDA_MAT.NOTA_SAIDA_SEQUENCIA under an exclusive lock of that table.
//
// Drawn: when controla_formulario reads 0 (by value: a null is not 0) or always (`sempre`), for an
// invoice not yet printed ('I' keeps its stored number and locks nothing). The invoice runs in one
// transaction (started unless one is open) from the lock to the commit of its record, which follows
// once its pages are laid out; the page goes to the job right after that commit. Whatever ends the
// invoice unrecorded rolls the transaction back: no number is burnt, nothing is half recorded. A
// company without a sequence row stops the invoice before anything of it is placed.
struct Numeracao {
  bool sorteada = false;
  bool sempre = false;       // drawn whatever controla_formulario says
  bool pulaSeisZeros = false;  // a drawn number longer than six digits ending in 000000 moves on by one
  QString marca;             // the tag of the number query ("Select <marca> Max(...")
  // The record of a drawn number (the invoice marked 'I' with the number and the printed state,
  // titles renumbered, sequence raised) runs right after the draw, before anything of the invoice
  // is placed, still inside the invoice's transaction, which commits once its pages are laid out. A
  // blank or "." state keeps the invoice's UF. Nothing else is recorded: a reprint or an invoice
  // under the form control prints its stored number and writes nothing.
  bool gravaAntes = false;
  // With `gravaAntes`: an invoice not yet printed that draws no number (the system controls the
  // forms) is marked 'I' once its page is laid out, committed with it.
  bool marcaSemSorteio = false;
};

// A statement of the layout's own in place of the frame's, opened with its one parameter.
struct ConsultaPropria {
  const char* texto = nullptr;  // null: the frame's statement
  const char* parametro = "";
};

// Observation rows among the item rows (a non-null `campo`): an empty line, then the text as stored
// in pieces of `larguras` at `coluna`, each a counted line of the item area.
struct ObservacaoDaLinha {
  QString campo;  // empty: no such rows
  int coluna = 0;
  std::vector<int> larguras;
  printing::TTiposFonte estilo = printing::TTipoFonte::normal;
  // The item's own line prints first, with its description; the pieces follow on the lines below
  // it (a product's observation under its item).
  bool aposItem = false;
  bool semAcentos = false;  // the pieces through RetiraAcentos
};

// Lines of another kind than goods (by `campoTipo`) in a block of their own below the item area,
// from `linha`: a service's description up to `larguraInteira` on one line as stored, a longer one
// without accents in the pieces `larguras`, a line each (an empty one too); a line of any other
// kind prints nothing but takes its line. A service line past `ultimaLinha` turns the page, where
// the block goes on from `linhaAposQuebra` (one lower under the brought-forward line). The running
// total takes every line; the goods and the services are summed apart into TOTAL_ITENS_PRODUTOS and
// TOTAL_ITENS_SERVICOS of the invoice, for its closing blocks.
struct BlocoServicos {
  QString campoTipo;  // empty: no such block
  QString tipoProduto = QStringLiteral("P"), tipoServico = QStringLiteral("S");
  int linha = 0, ultimaLinha = 0, linhaAposQuebra = 0, coluna = 0;
  int larguraInteira = 0;
  std::vector<int> larguras;
};

// Titles `porLinha` to a line from `linha`, as many lines as they take: title n at the columns
// `colunas[n % porLinha]` (number, due date, value brought to `largura`; two columns: due date and
// value, `valorAntes`: value and due date).
struct TitulosPorLinha {
  int linha = 0;
  std::vector<std::vector<int>> colunas;
  QString mascara = QStringLiteral("###,###,##0.00");
  int largura = 0;
  bool valorAntes = false;
  QString campoNumero = QStringLiteral("NUMERO_TITULO"), campoVencimento = QStringLiteral("VENCIMENTO"),
          campoValor = QStringLiteral("VALOR_PARCELA");
};

// Titles flowing across the width (imprimeTitulosCorridos of the block toolkit).
struct TitulosCorridos {
  int linha = 0;
  int limite = 0;
  int passo = 10;
  int ultimaLinha = 0;
  QString mascara = QStringLiteral("###,###,##0.00");
};

// The two-area regime: goods and services in two areas of one page, each with its own carried
// amount. The goods print row by row from `linhaProdutos`; after each row (and before each further
// description slice) the services step fills the service area once the goods are done or their
// area holds `capacidadeProdutos` lines: at most `passos` service passes, a description in pieces of
// `larguraServico` (two a pass, the second without accents), the withheld-tax line once a service is
// complete. The page turns when anything is left: "A TRANSPORTAR" at both cursors, the masks, the
// number at the foot, the continuation header, "DE TRANSPORTE" at both areas' tops.
//
// The last goods row waits while more than 12 services are to come, and the last service waits for
// the goods to end; where the two would wait on each other (the area not full) the services step
// runs as if the area were full until 12 services are left, and the waiting row then prints. Every
// row prints once, in the order of its statement. The invoice's row then carries TEM_PRODUTOS,
// TEM_SERVICOS (1 or 0) and LINHA_PRODUTOS (the goods cursor after the last row) for the closing
// blocks.
struct DuasAreas {
  const char* produtos = nullptr;  // the goods statement (:SEQ_NOTA); null: no two areas
  const char* servicos = nullptr;  // the services statement (:SEQ_NOTA)
  int linhaProdutos = 0, linhaProdutosAposQuebra = 0, capacidadeProdutos = 10;
  std::vector<int> fatiasProduto;  // the description slices' widths, in turn
  int colunaDescricaoProduto = 0;
  std::optional<printing::TTiposFonte> estiloProduto;  // the description slices with ImpF
  int alinhaDescricao = 0;       // the slices left-aligned to this many characters (0: as cut)
  bool produtoSemAcentos = false;  // each slice through RemoveAcentos
  // The estimate: a row each, and for a description longer than `larguraEstimativa` the smaller of
  // ceil(length / width) and `maximoEstimativa` more (services: without the cap).
  int larguraEstimativa = 45, maximoEstimativa = 4;
  Tabela produto;           // the goods row (line 0)
  QString campoTipo = QStringLiteral("TIPO");  // "I" items; another kind per `descontoProduto`
  Tabela descontoProduto;   // a discount row among the goods, printed when the invoice has no services
  bool descontosNoTotal = true;  // the discount rows' VALOR_TOTAL enters the goods' carried amount

  int linhaServicos = 0, linhaServicosAposQuebra = 0, passos = 5;
  int larguraServico = 80, colunaServico = 0;
  std::optional<printing::TTiposFonte> estiloServico;
  int alinhaServico = 0;
  bool primeiraSemAcentos = false;  // the first piece also through RemoveAcentos
  // A pass that has reached `passos` lines leaves the second piece for the next page; false: the
  // pass prints it below all the same (the limit counts the passes, not the lines).
  bool segundaPecaNoLimite = true;
  Tabela servico;          // the service's first line (line 0)
  Tabela descontoServico;  // a discount row among the services, on the line below the cursor
  // The withheld-tax line (`colunaIrrf` 0: none): the running total, with the rate when `comAliquota`.
  int colunaIrrf = 0;
  std::optional<printing::TTiposFonte> estiloIrrf;
  bool comAliquota = false;

  int colunaSaida = 28;
  QString textoSaida = QStringLiteral("A TRANSPORTAR....    "), textoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  QString mascaraSaida = QStringLiteral("##,###,##0.00"), mascaraEntrada = QStringLiteral("###,###,##0.00");
  int colunaEntradaProdutos = 8, colunaEntradaServicos = 2;
  Tabela mascaras;        // on a page the invoice continues past
  Tabela numeroRodape;
  Tabela cabecalhoContinuacao;  // the header of the pages after the first
  // A block of the layout's own at the end of every services step (Guelvara's body observation).
  std::function<void(printing::TRDprint&, const Registro&, int& linhaServico)> aposServicos;
};

struct LayoutAvulsa {
  const char* procedimento = "";  // the layout procedure's name, for the job title
  int linhas = 0, colunas = 0;
  std::optional<printing::TLinha> lpp = printing::TLinha::Oito;  // none: the host's spacing
  printing::TSize fonte = printing::TSize::S20cpp;
  std::optional<bool> gerenciador;  // UsaGerenciadorImpr when the form sets it (else the host's)
  bool geometriaDoHost = false;     // lines, columns, spacing and font as the host set them
  std::optional<bool> preview;      // OpcoesPreview.Preview when the form sets it (else the host's)
  // The preview's print button for each invoice: untouched, inactive while the preview is on (else
  // active), or always active.
  enum class BotaoImprimir { DoHost, InativoNoPreview, Ativo };
  BotaoImprimir botaoImprimir = BotaoImprimir::DoHost;
  bool gravaSoSemPreview = false;  // the post-print block only when the preview is off (after Setup)
  bool zeraTag = false;            // the printer's Tag back to 0 before the job closes
  // The print dialog of the host's current standalone invoice: a refusal prints and records nothing.
  enum class Confirmacao { Nenhuma, Primeiro, DepoisDoCabecalho };
  Confirmacao confirmacao = Confirmacao::Nenhuma;
  bool setup = true;  // the printer set-up right after the job opens
  bool abreAntesDoCabecalho = false;  // geometry and Abrir before the header query opens
  // Added to every line the form places (a form whose lines count from another origin); the host's
  // printer gets its own back when the call ends.
  int deslocamentoVertical = 0;
  Numeracao numeracao;
  // Company redirect: the selection's highest company hands the whole call to a sibling layout.
  std::vector<std::pair<int, ProcedimentoAvulsa>> redirecoes;
  QString marca;  // a tag comment placed right after each statement's leading keyword
  QString marcaGrupo;  // the ICMS-group observations' own tag (empty: `marca`)
  // Where the post-print block carries the tag: after its BEGIN, after its first UPDATE, or nowhere.
  enum class MarcaNoBloco { AposBegin, AposPrimeiroUpdate, Nenhuma };
  MarcaNoBloco marcaNoBloco = MarcaNoBloco::AposBegin;
  bool nomeSubstituicaoImposto = false;  // the header names the substitution value IMPOSTO_ICMS_SUBSTITUICAO
  QString semTransportadora = QStringLiteral("O PROPRIO");  // carrier name of an invoice without carrier
  bool baseZeroSemImposto = false;  // BASE_ICMS reads 0 when the invoice's ICMS value is 0
  bool itensDaLinha = false;  // items read with the line's own product code and unit
  QStringList colunasOmitidas;  // header columns this form's statement leaves out (by their names)
  bool regimeRicms = false;  // the header reads the client's REGIME_RICMS_DECRETO_49113, the ICMS-group
                             // observations keep the rows of that regime for clients under it only
  bool tipoDoItem = false;   // the items (line's own code and unit) read NS.TIPO
  bool ipiDoItem = false;    // the items also read NS.IPI as ALIQUOTA_IPI and NS.IPI_VALOR as VALOR_IPI
  bool tipoPessoaTransportadora = false;  // the header reads TIPO_PESSOA_TRANSP of the carrier's entity
  // Texts of the header statement this form writes otherwise (each replaced where it stands).
  std::vector<std::pair<QString, QString>> trocasNoCabecalho;
  bool semEmpresa = false;  // the header reads nothing of ZORDA_FIS.EMPRESA (an invoice of a company
                            // without that row still prints)
  // The items statement returns the body observation as rows of 130 characters after the lines (null
  // SEQUENCIAL_ITEM_NOTA_SERVICO); each row prints at column 1, one line per piece between carriage
  // returns (the check-before-every-line regime only).
  bool observacaoNasLinhas = false;

  Tabela cabecalho;  // header block; NUMERO_TEXTO, CNPJ_CPF_CLIENTE and INSCRICAO_CLIENTE are computed
  int extensoLinha = 0, extensoColuna = 0;  // amount in words (0: none), slices of 80 from its line
  int extensoFatias = 3;  // at most this many slices (kTodasAsFatias: as many as the text needs)
  // Titles: fixed slots; with `titulosDoCursor` slot lines count from the line the amount in words left.
  Grade titulos;
  bool titulosDoCursor = false;
  std::optional<TitulosCorridos> titulosCorridos;  // in place of the slots
  std::optional<TitulosPorLinha> titulosPorLinha;  // or this
  // Statements of the form's own: the header (as it stands, no ORIGEM filter of its own unless it
  // says so), the items (their description in `campoDescricao`), the titles.
  ConsultaPropria cabecalhoProprio, itensProprios, titulosProprios;
  // Binds the parameters of the form's own header statement before it opens.
  std::function<void(data::Query&)> parametrosCabecalho;
  QString campoDescricao = QStringLiteral("DESCRICAO");
  ObservacaoDaLinha observacaoDaLinha;  // observation rows among the item rows (the carry regime)
  BlocoServicos servicos;               // the services apart from the goods (the carry regime)
  // In place of the post-print block: the form's own mark, run for every invoice printed.
  std::function<void(const Registro& nota)> marcaImpressa;

  int linhaAntesDosItens = 0;
  Tabela item;          // the item row (line 0), description apart
  // Or this one, for the invoices `comItemAlternativo` picks (the carry regime).
  Tabela itemAlternativo;
  std::function<bool(const Registro& nota)> comItemAlternativo;
  // Values of the layout's own defined on the invoice's row before anything of it is placed.
  std::function<void(Registro& nota)> preparaNota;
  // Lines with values (`comValores`; null: every line) also print `itemValores` and are summed into
  // the carried total; the others print the code and the description in slices of `larguraSemValores`.
  std::function<bool(const Registro&)> comValores;
  Tabela itemValores;
  int larguraSemValores = 0, quantasSemValores = 0;
  int colunaDescricao = 0;
  std::optional<printing::TTiposFonte> estiloDescricao;  // the slices with ImpF in this style (else Imp)
  int larguraDescricao = 50;  // description slices of this width, at most four (0: whole, one line)
  int quantasDescricao = 4;   // or kTodasAsFatias
  Fatiado observacaoCorpo, observacaoGrupo;
  int linhaObservacaoGrupo = 0;  // the ICMS-group observations at this line after the items (0: in the item area)
  int observacaoGrupoSegueAte = 0;  // with it: on the line after the item area's when that one is above this
  int colunaFrete = 0;   // CIF freight line (0: none, and no spare line before the totals)
  int linhaLivreAbaixoDe = 19;  // a blank line before the CIF line while the item area holds fewer lines
  int limiteItens = 20;  // more item-area lines stop the call (limit regime)
  Transporte transporte;
  DuasAreas duasAreas;
  // Each observation slice after the two areas is a goods-area line: a full area turns the page.
  bool observacoesNaAreaDeProdutos = false;

  Tabela rodape;  // totals, carrier and volumes (fixed lines)

  // Produced-by line: on one line at (linha, coluna) whole, or wrapped in slices of `produzidoPor`;
  // neither given: none.
  int produzidoLinha = 0, produzidoColuna = 0;
  std::optional<Fatiado> produzidoFatiado;
  bool semProduzidoEmpresa15 = false;
  bool produzidoSempre = false;  // the company's own name and SIF, whatever the company, also without SIF
  bool resumoAntesDaObservacao = true;  // tax summary then additional observation (else the reverse,
                                        // with the observation at its fixed line)
  int linhaResumo = 0;  // the block's line; rows from the next
  int colunaTituloResumo = 0;  // 0: the first column
  int linhaAposResumo = 0;     // the cursor after the rows (0: the line below the last)
  QString tituloResumo;  // a title on the block's line (at the first column) when it has rows; the
                         // cursor then stays on the block's line when there are none
  std::vector<int> colunasResumo;  // CFOP, base, observation, tax, rate (none: no tax summary)
  int larguraObservacaoResumo = 22;
  Fatiado observacaoAdicional;  // its column and slices; it starts at the cursor
  int linhaObservacaoAdicional = 0;  // or at this fixed line
  std::vector<std::pair<int, int>> classificacoes;  // eight slots (none: no classification list)
  // Or the list without end: from `linhaClassificacoes` as many entries a line as columns.
  int linhaClassificacoes = 0;
  std::vector<int> colunasClassificacoes;
  std::vector<std::pair<int, QString>> produtores;  // the producer name of a company, in place of its own
  Tabela canhoto;
  bool canhotoEmCadaPagina = false;  // the stub also on every page the invoice carries on from
  std::function<void(ContextoAvulsa&)> secaoPropria;  // a section of the layout's own, after the stub
};

// What a section of a layout sees of the invoice being laid out.
struct ContextoAvulsa {
  printing::TRDprint& rd;
  const LayoutAvulsa& layout;
  const Registro& nota;
  data::DataSet& itens;  // the invoice's item rows, open
};

// One call of a layout: every standalone invoice selected under key 0.
void executa(const LayoutAvulsa& layout, ui::TComponent* owner, printing::TRDprint* impressora);

// The statement text with the layout's tag after its leading keyword.
QString comMarca(const QString& sql, const QString& marca);
// The post-print block as the layout runs it, its tag where the layout places it.
QString blocoPosImpressao(const LayoutAvulsa& layout);
// The form number as the invoice prints it on the drawn numbering's forms: "000000", a drawn
// number longer than six digits by its last six (`ultimosSeis`) or whole.
QString textoDoNumero(double numero, bool ultimosSeis);
// The form number as its plain digits, a longer number by its last six.
QString numeroCorrido(double numero);
// The produced-by text; empty when the company has no SIF.
QString textoProduzidoPor(int empresa, const QString& razaoSocial, const QString& sif);

}  // namespace zorda::layouts::avulsa
