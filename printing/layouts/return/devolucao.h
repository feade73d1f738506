#pragma once
// The customer-return frame: one run shared by every client layout of the return invoice (the inbound
// invoice that books a return of ZORDA_VEN.DEVOLUCAO_CLIENTE). A layout is data on it
// (`LayoutDevolucao`: geometry, traits, position tables, the queries' changes, the form number, the
// closing blocks); the run (print dialog, page job, rural-property address, return and item queries,
// carry-forward over forms, reference block, numbering, closing blocks) exists once, here.
//
// Recording: the closing blocks of a layout run on their conditions once the return's pages are laid
// out (also under a preview), or right after a drawn number, and commit on the host's connection; the
// return's pages are committed to the job once its blocks ran. A run that stops by an error drops the pages of the return it
// stopped on; the returns committed before it print.

#include "framework/blocos/blocos.h"

#include "platform/printing/matrixdocument.h"

#include <QString>
#include <functional>
#include <tuple>
#include <vector>

namespace zorda::ui {
class TComponent;
}
namespace zorda::printing {
class TRDprint;
}

namespace zorda::layouts::devolucao {

// What a layout changes in the return query; all false gives the full statement.
struct VariacoesDevolucao {
  bool observacaoDaNotaEntrada = false;  // the inbound invoice's OBSERVACOES as OBSERVACAO
  bool semValidadeSuframa = false;       // no DATA_VALIDADE_SUFRAMA
  bool semCobrancaNemVolumes = false;    // no billing-address columns, no QUANTIDADE_VOLUMES
  bool volumesZero = false;              // QUANTIDADE_VOLUMES is 0
  bool clienteSemEntidade = false;       // name and tax id of the client alone, no entity nor configuration
  bool entidadeExterna = false;          // the client outer-joined to the entity
  bool tipoNota = false;                 // the return's TIPO_NOTA
  bool substituicao = false;             // the inbound invoice's ICMS substitution base and tax
  bool horaEntrada = false;              // the server's time of printing as HORA_ENTRADA
  // the client's name and tax id of the client record, the address, registration, phone and tax id
  // of the inbound invoice's own rural property where it has them (no entity, no configuration);
  // the property chosen on the host's screen is not read
  bool propriedadeDaNotaEntrada = false;
  bool usoInterno = false;               // the inbound invoice's USO_INTERNO
  bool tipoPessoaTransportadora = false; // the carrier's entity type as TIPO_PESSOA_TRANSP
  bool numeroGravado = false;            // the return's own NUMERO_NOTA_ENTRADA as NUMERO_GRAVADO
  bool semPropriedadeDaTela = false;     // the address group always the client's: the screen's property unread
  const char* ordem = "";                // appended as is (" ORDER BY ...")
};

// The states a layout tests before it numbers or records a return: the inbound invoice's SITUACAO,
// the return's own SITUACAO (SITUACAO_DEVOLUCAO, as the return query read it) and its TIPO_NOTA.
enum class Condicao {
  NotaEntradaNemIC,      // the inbound invoice is neither 'I' nor 'C'
  NotaEntradaNaoI,       // the inbound invoice is not 'I'
  NotaEntradaNaoC,       // the inbound invoice is not 'C'
  DevolucaoNemIC,        // the return is neither 'I' nor 'C'
  DevolucaoNaoI,         // the return is not 'I'
  DevolucaoNemITipoT,    // the return is not 'I' and its TIPO_NOTA is not 'T'
  DevolucaoNaoINotaEntradaNemIC,  // the return is not 'I', the inbound invoice neither 'I' nor 'C'
  SorteadoNotaEntradaNemIC,  // a number was drawn for the return, the inbound invoice neither 'I' nor 'C'
};
bool vale(Condicao c, const Registro& devolucao);

// Where the form number comes from.
struct NumeroFormulario {
  // false: the inbound invoice's NOTA_ENTRADA, or with `sorteia` the drawn number when `novo` holds.
  // true: by the configuration's `controla_formulario`.
  bool porControle = false;
  // `controla_formulario` not 0 (a null too): NOTA_ENTRADA, or 0 when `zeroSemControle`.
  bool zeroSemControle = false;
  // `controla_formulario` 0: NOTA_ENTRADA, or, when `sorteia` and `novo` holds, the company's next
  // number drawn under the exclusive lock of ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (0 without a row).
  bool sorteia = false;
  Condicao novo = Condicao::NotaEntradaNaoI;
  bool seisDigitos = false;  // a drawn number whose last six digits are 0 moves on by one
  // the drawing runs in a transaction of its own (started unless one is open), its statements tagged
  bool transacao = false;
  // lock, drawing and the closing block share one transaction (started unless one is open): the
  // closing block commits it, a failure before rolls it back
  bool transacaoAteFechamento = false;
  // `controla_formulario` 1 and the return not 'I': one above the company's highest series-6 NF
  // number of either direction, and above every number this run gave; else NOTA_ENTRADA
  bool serie6 = false;
  // a drawing without the company's sequence row is refused before anything of the return is placed
  bool exigeSequencia = false;
  // `controla_formulario` 0 and the return already 'I' with its number recorded (the return query's
  // NUMERO_GRAVADO): that number prints, nothing is drawn and no closing block runs for it
  bool reimprimeGravado = false;
};

// A database block that records a return.
enum class Bloco {
  Completo,        // the return 'I' with NUMERO_NOTA_ENTRADA, the company's sequence, COMMIT
  CompletoSemCommit,  // as Completo, inside the transaction of the drawing (committed with the pages)
  MarcaDevolucao,  // only the return 'I', no commit of its own
  ContaProduto,    // the return 'I' and its lots' product-account entries, COMMIT
};
enum class Momento {
  AposPaginas,  // once the return's pages are laid out, before the next return
  AoSortear,    // right after a drawn number, before anything of the return prints
};
struct Fechamento {
  Bloco bloco = Bloco::Completo;
  Condicao quando = Condicao::NotaEntradaNemIC;
  Momento momento = Momento::AposPaginas;
};

// The shape of the item query.
enum class FormaItens {
  ComSuframa,    // products, discounts of every kind but ES, the Suframa notes of the outgoing invoices
  ComDescontos,  // products, then the discounts PR / CO (any kind but ES) of the referenced invoices
  Simples,       // the returned items alone, by item and description
  SimplesPorQuantidade,  // as Simples; without a billing type a line total is by the quantity
  Contados,      // ComDescontos by description, every row with the number of rows (QTD_ITENS)
  ComObservacoesCorpo,  // ComDescontos, then the referenced invoices' body observations in rows of 130
  ComObservacoesCorpoIpiDoProduto,  // as ComObservacoesCorpo, with the product's IPI rate
  PorCodigoComClassificacao,  // the returned items with their fiscal classification code, by product code
  // the items of the unit product's classification and ICMS group with their product observation and
  // lots, then one row per distinct ICMS observation, then the reference text (bound) in a row
  ComLotesEReferencias,
};

// A company whose returns print on another layout's form.
using LayoutDoHost = void(ui::TComponent* owner, printing::TRDprint* impressora);
struct RedirecaoDevolucao {
  int empresa = 0;
  LayoutDoHost* layout = nullptr;
};

// The one-page form: every return on one page, its counted rows held to a limit.
struct FolhaUnica {
  int limite = 0;                     // counted rows (item rows and observation slices) allowed; 0: not this form
  int colunaObservacaoItem = 0;       // a row without product code with an observation (ImprimeLinhas)
  int larguraFatia = 0, colunaFatia = 0;  // the return's observation in slices after a blank line
  int linhaListaInferior = 0;         // the lower item list starts one below; 0: none
  Tabela listaInferior;               // its cells for a row with product code (line 0)
  int linhaResumoIcms = 0;            // the inbound invoice's ICMS lines (type 1, taxation 3) from here; 0: none
  Tabela resumoIcms;                  // the cells of one such line (line 0)
  // a return over the limit is rolled back (drawn number and marks) and dropped from the job before
  // the message; the returns finished before it still print
  bool limiteAposReverter = false;
};

// The carry-forward of the Halvisca and Brivatta forms: the rows counted (with a column for it, an item
// with an ICMS observation counts two), `porPagina` rows a page for the page count; a page closes once
// its rows reach `cheia` (`cheiaContinuada` after a carried total opened a page) and the return takes
// more than one page: checked after each row, or before each row (`antesDaLinha`). A closed page gets
// `continuada` and `canhoto` (PAGINA and PAGINAS defined, "00"), the next `cabecalhoContinuada`.
struct Transporte {
  int porPagina = 0;  // 0: not this carry-forward
  int cheia = 0, cheiaContinuada = 0;
  bool antesDaLinha = false;
  bool soPositivo = false;  // the carried-in line only for a total above 0 (else: not 0)
  int linhaAposQuebra = 0;  // the current line on a continued page; 0: linhaBase
  int colunaLinhasObservacao = 0;  // a row without product code with an observation (ImprimeLinhas)
  int colunaTransporte = 0;   // the carried-in line, and the carried-out line unless
  int colunaTransporteA = 0;  // this is not 0
  QString deTransporte, aTransportar;  // the texts before the carried total
  QString mascaraDe, mascaraA;
  int colunaObservacaoItem = 0, larguraObservacaoItem = 0;
  Tabela cabecalhoContinuada;  // the header of a continued page (the first page's: `cabecalho`)
};

// The carry-forward of the Gorvant continuous forms: before a row prints its page count grows and is
// checked; the page breaks when it passes `limite`, or when the return's last row and the
// observation's slices (`larguraFatia`) would pass it. The break prints the carried-out total on the
// row's line, `continuada`, a new page with the header, the carried-in total on the next line; the
// observation follows the last row in slices.
struct Continuo {
  int limite = 0;  // 0: not this carry-forward
  int colunaTransporte = 0;
  QString aTransportar, deTransporte, mascara;
  int larguraFatia = 0, colunaFatia = 0;
};

// The carry-forward by units of the Pandrosa form: an item line and the line of its own observation
// each count one unit. A form is full once its units pass `limite` minus one when a carried total
// opened it; it then closes with the carried total below its last line, `continuada`, and the next
// form opens with `cabecalhoContinuada` and the carried total. The count of forms (rows / `porForma`,
// a remainder one more) and `minimoLinhas` (the return's rows must pass it) keep the form's own cases;
// a form never prints lines below its item area: while rows remain a full form always turns.
struct Unidades {
  int limite = 0;  // 0: not this carry-forward
  int porForma = 0;
  int minimoLinhas = 0;
  int colunaDe = 0, colunaA = 0;
  QString deTransporte, aTransportar;
  QString mascaraDe, mascaraA;
  // the item's own observation (`campoObservacaoItem`) on the next line, cut to its width; with
  // `larguraSegunda`, a longer one goes on over a second line of that width
  int colunaObservacaoItem = 0, larguraObservacaoItem = 0, larguraSegunda = 0;
  QString campoObservacaoItem = QStringLiteral("OBSERVACAO");
  bool observacaoComp17 = false;
  // rows with an OBSERVACAO are observation rows: printed one line below their own at this column,
  // in the item observation's widths, the current line kept (moved by a second line only); 0: items
  int colunaLinhaObservacao = 0;
  // Tavrelli: the form breaks while more than one form of the estimate is left (the estimate counts a
  // row's product observation one line up to 30 characters, two above) instead of `minimoLinhas`
  bool porFormasRestantes = false;
  // the reference text ("DEVOLUCAO REFERENTE NF(s): " and the outgoing numbers) bound to the items
  bool referenciaNosItens = false;
  Tabela cabecalhoContinuada;
};

struct LayoutDevolucao {
  const char* procedimento = "";
  // The tag comment of the layout's statements ("/*PRG#7920*/"), after their first keyword; empty: none.
  const char* marca = "";
  // Redirect: the companies of the returns handed over (their referenced invoices; none reads as 0)
  // choose the form. One sibling's form for all: the sibling prints the call, then the silent abort
  // (`semAbortar`: the call returns normally); forms that differ: refused before anything prints.
  std::vector<RedirecaoDevolucao> redirecoes;
  LayoutDoHost* demaisEmpresas = nullptr;  // the form of every company not listed; nullptr: this layout's own
  bool semAbortar = false;
  bool dialogo = false;  // the host's print dialog first; a refusal ends the call before the job opens
  // the print confirmation is the current return's: without one on the host's screen (its
  // "Q_Devolucao" with a row, and its PrintDialog1) the call is refused before anything opens
  bool exigeCorrente = false;
  bool preview = false;
  bool setup = true;  // the printer set-up after the job opens; a refusal ends the call
  bool gerenciador = false;  // print through the system's print manager
  int linhas = 0, colunas = 0;
  printing::TLinha lpp = printing::TLinha::Seis;
  printing::TSize fonte = printing::TSize::S10cpp;
  QString ordemItens;  // " ORDER BY ..." of the item query; empty: none
  FormaItens itens = FormaItens::ComSuframa;
  FolhaUnica folhaUnica;  // limite > 0: the one-page form in place of the carry-forward
  Transporte transporte;  // porPagina > 0: the Halvisca carry-forward
  Continuo continuo;      // limite > 0: the continuous forms' carry-forward
  Unidades unidades;      // limite > 0: the carry-forward by units
  // VOLUMES: the sum of the referenced outgoing invoices' QUANTIDADE_VOLUMES, as text (empty: none)
  bool volumesDasNotas = false;
  // the rural property of the first return's first outgoing invoice (ZORDA_AGR), read once per call,
  // in place of the client's address group on every return of the call
  bool propriedadeDaPrimeiraNota = false;
  VariacoesDevolucao consulta;  // what the layout changes in the return query
  NumeroFormulario numero;
  std::vector<Fechamento> fechamentos = {Fechamento{}};

  // the page header; NUMERO_FORMULARIO (the form number), NUMERO_TEXTO ("000000"), CNPJ_CPF_CLIENTE,
  // DOCUMENTO_CLIENTE (the tax id cut by position), NUMERO_SIMPLES (plain digits), NUMERO_SEIS (plain
  // digits, the last six of a longer number), INSCRICAO_CLIENTE,
  // CFOP_TEXTO computed
  Tabela cabecalho;
  int itensPorPagina = 0;  // N
  int linhaBase = 0;       // one above the first item line
  Tabela produto, descricao, todas;  // item rows by kind (line 0); `todas` for every row

  Tabela rodape;      // totals, carrier, volumes of the last page
  Tabela continuada;  // the fields of a continued page (PAGINA, PAGINAS computed)
  Tabela ultimaPagina;  // printed when the return takes more than one page
  Tabela canhoto;     // the foot of every page
  int refL0 = 0, refL1 = 0, refColuna = 0;  // reference block
  bool observacoesIcms = false;  // ImprimeObservacaoICMS after the reference block
  Tabela fim;  // printed last
};

// One call of a layout: every return selected under key 0.
void executa(const LayoutDevolucao& layout, ui::TComponent* owner, printing::TRDprint* impressora);

// The carrier's tax id as the forms print it: FormataCNPJ; empty stays empty; a value FormataCNPJ
// cannot read (no digit, more than 14 digits) prints as stored.
QString cnpjDaTransportadora(const QString& cgc);
// The client's tax id cut by position: 'J' 2.3.3/4-2, else 3.3.3-2; missing positions give empty
// pieces, so an empty id prints its separators alone.
QString documentoPorPosicao(const QString& cgc, const QString& tipoPessoa);
// The statement with the tag comment after its first keyword (SELECT or BEGIN); an empty tag leaves it.
QString comMarca(const QString& sql, const char* marca);
// Asterisks over the value fields of a continued page: (line, column, how many).
Tabela asteriscos(const std::vector<std::tuple<int, int, int>>& campos);
// The current return of the host's screen: its "Q_Devolucao" open with a row, and its PrintDialog1.
bool temDevolucaoCorrente(ui::TComponent* tela);
// The statement that draws the company's next number for the layouts that hold the lock until the
// return's closing block.
QString textoDoSorteio(const LayoutDevolucao& l);
// The ICMS rate of an item row as "0%"; a null rate shows the sign alone.
QString percentualIcms(const Registro& item);
// The refusal of returns that would print on different forms.
QString textoFormulariosDiferentes(const QString& empresas);
// The pages a return of n item rows takes at N rows a page.
int paginasDaDevolucao(int linhas, int porPagina);

// A number of the row through its mask with blanks in front up to `largura`, nothing cut (the forms'
// left-fill routine).
Celula preenchido(int linha, int coluna, const char* nome, const QString& mascara, int largura);
// The return's observation on one line (TextoEmLinha): up to 120 characters whole at (linha, coluna);
// a longer one prints characters 1 to 150 there and 151 to 300 on the next line.
Tabela observacaoEmDuasLinhas(int linha, int coluna);
// The inbound invoice's ICMS credit lines of the one-page forms: their title, printed whether or not
// there are lines, is the cell returned, at (linha, coluna); the lines follow from the next line
// (nature of operation, base, observation, credited tax, rate).
Celula resumoIcms(FolhaUnica& folha, int linha, int coluna);

}  // namespace zorda::layouts::devolucao
