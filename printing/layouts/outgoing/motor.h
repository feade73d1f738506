#pragma once
// The outgoing-invoice layout engine: one run shared by every client layout of outgoing invoices.
// A member is data on it (`Membro`: printer, geometry, traits, position tables) plus a few hooks
// that place its blocks; the run itself (selection, number drawing under the sequence lock, page
// job, item rows and their count, carry-forward over sheets, fiscal observations, item limit,
// post-print update, redirect) exists once, here.
//
// Number lock: an invoice that draws a number takes the exclusive lock of
// ZORDA_MAT.NOTA_SAIDA_SEQUENCIA inside one transaction that lasts until its post-print block is
// committed (the title renumbering runs inside it without a commit of its own). An invoice that
// ends unrecorded (preview, item limit, error, cancelled set-up) rolls the transaction back, which
// frees the lock and undoes the renumbering. No dialog is shown while the lock is held.

#include "framework/blocos/blocos.h"

#include "platform/engine/exact.h"
#include "platform/printing/matrixdocument.h"
#include "platform/ui/component.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorda::billing {
class TF_Nota_Faturada;
}
namespace zorda::data {
class Query;
}
namespace zorda::printing {
class TRDprint;
}

namespace zorda::layouts::saida {

using billing::TF_Nota_Faturada;
using FormaLista = ui::LibraryGlobal<TF_Nota_Faturada>;
using ProcedimentoLayout = void (*)(FormaLista*);

// The page geometry a member sets; an empty value leaves what the component holds.
struct Geometria {
  std::optional<int> linhas, colunas;
  std::optional<printing::TLinha> lpp;
  std::optional<printing::TSize> fonte;
  std::optional<bool> spooler;
};

enum class Job { PorNota, PorExecucao };
enum class Setup { Ausente, Ignorado, Testado };
enum class Selecao { Chave0, ClausulaIn };
enum class Numero {
  Nenhum,          // the invoice prints its stored NOTA_SAIDA
  Reserva,         // drawn under the lock; stored by the post-print update
  ReservaEGrava,   // drawn and recorded at once, committed when the page is complete; with the
                   // operator's numbers nothing is recorded
  GuardadoOuOperador,  // the stored NOTA_SAIDA without form control, else the operator's number
  // Under form control the operator's number, printed before or not; without it the stored
  // NOTA_SAIDA of an invoice printed before, else one drawn under the lock and recorded at once by
  // `Membro::blocoDoSorteio`; the post-print block follows the page, and both commit together once
  // the page is complete.
  SorteioNaPrimeiraOuOperador,
};
// Frig: Q_Item_Nota_Frig's text; FrigOuMetodoC: Q_Item_Nota_MetodoC's under "METODO_E", else Frig's;
// MetodoCOuInalterada: Q_Item_Nota_MetodoC's under "METODO_E", else the text the item query holds.
// Halvisca: Q_Item_Nota_Halvisca as designed (SEQ_NOTA); its rows are told by ID_ITEM_SAIDA_PRODUTO
// (a product) and OBSERVACAO (a text row), the others are discounts (TipoLinha::Descricao).
// Rusdanne, Geral, MetodoC: Q_Item_Nota_Rusdanne's, Q_Item_Nota_Geral's, Q_Item_Nota_MetodoC's text.
// ItemPedido: Q_Item_Pedido as designed (seq_nota), its rows told as Halvisca's.
enum class FonteItens { Frig, FrigOuMetodoC, Inalterada, MetodoCOuInalterada, Halvisca, Rusdanne, Geral, MetodoC, ItemPedido };
enum class PosImpressao { NotaCGuardada, NotaSemGuarda, Nenhuma, Propria };
enum class TipoLinha { Produto, Texto, Descricao };

// Redirect: the companies of the invoices handed over decide. All of them on one sibling's form: the
// sibling prints the run, then a silent abort; all on the member's own: it prints them; some on one
// form and some on another: the run is refused before anything prints or is recorded.
struct Redirecao {
  int empresa;
  ProcedimentoLayout layout;
};

struct Execucao;

// The statements a run opens per invoice, prepared once for the run (by their text).
class Consultas {
 public:
  data::Query& consulta(const QString& sql);

 private:
  std::map<QString, std::unique_ptr<data::Query>> consultas_;
};

// Carry-forward: the item rows of one invoice spread over sheets of `capacidade` rows. When a sheet
// is full and the invoice holds more rows than one sheet, the sheet gets `textoATransportar` with the
// running total of TOTAL_ITEM at the foot of the item area, the member's asterisks over its value
// fields, the sheet mark ("Folha x / y - Continua...") and its foot; then a new page with the header
// again, and the first row there preceded by `textoDeTransporte` with the running total (when it is
// above 0), which takes one of the sheet's rows where `transporteOcupaLinha`. The last sheet's mark
// is "Folha y / y"; y counts the sheets the invoice really takes.
//
// Line by line (`linhaALinha`): the continuous forms check before every item-area line (each row,
// each further piece of a text row, each observation slice, the freight line) whether the sheet
// already holds `capacidade` lines; the carry-in line counts as one of them. A full sheet gets
// `textoATransportar` followed by the running total on the line that would have come next, the
// member's asterisks, a new page with the header only, `textoDeTransporte` with the total on the line
// below the header line, and the line that asked goes on below it. Only product and description rows
// add to the running total.
//
// After the row (`depoisDaLinha`, the Halvisca forms): the sheet is checked after each row, against
// `capacidade` counted lines (one less once a carry-in line was printed), when the invoice's rows
// are more than one sheet's; a row's hook may count further lines (`Execucao::naFolha`). A full sheet
// gets `textoATransportar` and the total on the next line, the member's asterisks and foot, a new
// page with the header (`Execucao::folha` above 1) and, before the next row, `textoDeTransporte`
// with the total when it is not 0. Sheets break as long as rows fill them, also after a full last
// row (the totals then go on a sheet of their own); the running total adds `campoTotal` of the
// product rows. The same check serves the Q_Item_Nota forms (rows told apart by `tipoDaLinha`), with
// what they set apart: the carry-in line only for a positive total (`entradaSoPositiva`) at
// `colunaDeTransporte` (0: `colunaTexto`), the carry-out total in `mascaraATransportar`, every row in
// the running total (`totalDeTodasAsLinhas`), the carry-in line taking no row of the sheet
// (`transporteOcupaLinha` false), no sheet after a full last row (`quebraAposUltimaLinha` false),
// the rows a row counts on its sheet (`pesoDaLinha`), and the sheet mark at (linhaFolha, colunaFolha)
// between the asterisks and the foot ("Folha 01 / 02 - Continua..." where `folhaDoisDigitos`). The
// sheets are counted before anything prints by walking the rows as the check will, so the mark's
// count is the sheets produced.
//
// Before each line (`antesDeCadaLinha`, the Brivatta form): `Execucao::verificaTransporte` runs
// before every row and before every piece of a text row that ends with a carriage return. When the
// sheet holds `capacidade` counted lines (one less once a carry-in line was printed) and the invoice
// counts more than `capacidade` lines (its rows, one more for each such piece walked), the line
// below gets `textoATransportar` with the running total, the member's `asteriscos` (its continued
// sheet's foot), a new page with the header (`Execucao::folha` above 1); the next line then opens
// with `textoDeTransporte` and the total at `colunaDeTransporte` when the total is above 0. Sheets
// break as long as rows remain; `Execucao::folhas` is counted by walking the rows once before
// anything prints. Every row adds its TOTAL_ITEM to the running total.
struct Transporte {
  int capacidade = 0;  // 0: no carry-forward
  bool linhaALinha = false;
  bool depoisDaLinha = false;
  bool antesDeCadaLinha = false;
  int colunaDeTransporte = 0;
  QString campoTotal = QStringLiteral("TOTAL_ITEM");
  bool transporteOcupaLinha = true;
  bool entradaSoPositiva = false, totalDeTodasAsLinhas = false, quebraAposUltimaLinha = true;
  bool folhaDoisDigitos = false;
  QString mascaraATransportar;  // empty: `mascara`
  std::function<int(const Registro&, TipoLinha)> pesoDaLinha;  // empty: 1
  int limiteDaNota = 0;  // the rows an invoice must exceed to take several sheets (0: `capacidade`)
  bool contaPeloPeso = false;  // that count sums `pesoDaLinha` (else one a row)
  int linhaAntesDosItensNaContinuacao = 0;  // the line before the rows of a continued sheet (0: `linhaAntesDosItens`)
  std::function<bool(const Registro&)> linhaIgnorada;          // a row passed over: neither counted nor printed
  // The carried lines placed by the member (after the row): `entrada` true for the carry-in line,
  // on `Execucao::linha`, with `Execucao::acumulado`; empty: the texts above at their columns.
  std::function<void(Execucao&, bool entrada)> linhaDeTransporte;
  QString textoATransportar, textoDeTransporte, mascara = QStringLiteral("###,###,##0.00");
  int linhaATransportar = 0, colunaTexto = 0, colunaValor = 0;
  int linhaFolha = 0, colunaFolha = 0;  // 0: the layout numbers no sheets
  std::function<void(Execucao&)> asteriscos;  // value fields of a continued sheet
  std::function<void(Execucao&)> peDaFolha;   // foot of a continued sheet
};

struct Membro {
  const char* exportacao = "";
  printing::TRDprint TF_Nota_Faturada::*impressora = nullptr;
  Geometria geometria;
  Job job = Job::PorNota;
  Setup setup = Setup::Ignorado;
  bool botaoInativoNoPreview = true;  // a preview cannot be printed from its window
  bool dialogo = false;               // PrintDialog1 first
  bool previewPorPadrao = false;      // the preview switched on at the page set-up (the set-up dialog may change it)
  bool registraNoPreview = false;     // a previewed invoice is recorded too (the preview prints from its window)
  bool portaPorTipo = false;          // printer port by billing type, per invoice
  Selecao selecao = Selecao::Chave0;
  QString sqlProprio;                 // the member's invoice statement (empty: sql_impressao)
  QString aliasDaNota = QStringLiteral("NOTA_SAIDA");  // the invoice's name in that statement (key-text selection)
  Numero numero = Numero::Reserva;
  bool seisDigitos = false;
  bool numeroSimples = false;  // the number in plain digits, its last six when longer
  QString tagReserva;                 // the member's tag comment in the reservation's statements
  FonteItens itens = FonteItens::Frig;
  QStringList metodosDoItemC{QStringLiteral("METODO_E")};  // calculo_faturamento values that choose Q_Item_Nota_MetodoC
  // Item limit: a blank line when the count is below `limiteBranco`, the CIF freight line at
  // `colunaFrete` (0: none), then more than `limiteMaximo` lines stops the run. 0: no limit.
  int limiteBranco = 0, limiteMaximo = 0, colunaFrete = 0;
  bool renumeraTitulos = false;
  PosImpressao posImpressao = PosImpressao::NotaCGuardada;
  // Numero::SorteioNaPrimeiraOuOperador: the block that records a drawn number at once (NotaSemGuarda:
  // Q_Atualiza_Nota's, NotaCGuardada: Q_Atualiza_NotaC's), inside the invoice's transaction.
  PosImpressao blocoDoSorteio = PosImpressao::Nenhuma;
  // The member's own block records a reprint as well (it marks the invoice printed and dates the
  // order again; the number stays the stored one).
  bool registraReimpressao = false;
  // The operator's next number moves on by one more when CONFIG_ZORDA's controla_formulario exceeds 1.
  bool maisUmComControleAcimaDeUm = false;
  std::vector<Redirecao> redirecoes;
  // Items: the current line before the first row.
  int linhaAntesDosItens = 0;
  // Fiscal observations (ImprimeObservacaoFatiada) and text rows (ImprimeTextoMultilinha).
  int larguraFatia = 0, colunaFatia = 0, quantasFatias = 3;
  int colunaTextoMultilinha = 0;
  // Fiscal observations cut into slices of `larguraFatia` with no limit, each an item-area line under
  // the line-by-line carry (continuous forms); `linhaAntesDasObservacoes`: one blank line first,
  // neither counted nor checked.
  bool fatiasSemLimite = false;
  bool observacoesFiscais = true;  // false: Q_Observacao is not read
  bool linhaAntesDasObservacoes = false;
  // Or wrapped at `largura` columns at blanks and tabs (QuebraEmPalavras), printed from `linha` at
  // `coluna` in `estilo` while the line is at most `ultimaLinha`; the item area is not touched.
  struct ObservacoesQuebradas {
    int largura = 0;  // 0: not wrapped
    int linha = 0, ultimaLinha = 0, coluna = 0;  // linha 0: from the current line (`antesDasObservacoes` sets it)
    printing::TTipoFonte estilo = printing::TTipoFonte::normal;
    bool aspas = false;  // no break inside a quoted run
  } observacoesQuebradas;
  Transporte transporte;

  // ---- hooks: the member's blocks
  std::function<void(Execucao&)> antesDaNota;   // before anything of the invoice is placed (a check that may abort)
  std::function<void(Execucao&)> cabecalho;                                  // header (numbered)
  std::function<void(Execucao&)> titulos;                                    // Q_Fatura open
  std::function<void(Execucao&, const Registro&, TipoLinha)> item;           // one item row
  // Before the fiscal observations: the line they start on; false: their rows are not printed.
  std::function<bool(Execucao&)> antesDasObservacoes;
  std::function<void(Execucao&)> depoisDasObservacoes;                       // the freight line
  std::function<void(Execucao&)> rodape;                                     // totals to stub
  std::function<void(Execucao&)> posImpressaoPropria;                        // PosImpressao::Propria
};

// The fiscal price list of the continuous forms: the items whose price-table price (the table read
// by `tabela`, the configuration's tabela_pauta) is above their unit price. The first opens the list
// with "Pauta Fiscal:" at `legenda` and the heading "Produto   Valor Pauta" on line `cabeca`; the
// entries go down the lines below it, code and price right-aligned, and a column that reaches
// `ultima` moves the list back under a new heading `passo` columns to the right. At most 12 entries
// print; further ones, and those that would start on `ultima` or below, are read and not printed.
struct PautaFiscal {
  QString tabela;
  std::pair<int, int> legenda;
  int cabeca = 0, ultima = 0;
  int colunaCodigo = 0, colunaPreco = 0, passo = 24;
};

// What the hooks see of the invoice being laid out.
struct Execucao {
  TF_Nota_Faturada& f;
  printing::TRDprint& rd;
  const Membro& m;
  double numero = 0;       // the number printed
  bool preview = false;
  bool suframa = false;    // the invoice has a valid SUFRAMA exemption
  int linha = 0;           // current line of the item area
  int contagem = 0;        // item-line count
  int folha = 1, folhas = 1;  // carry-forward: the current sheet and the sheets the invoice takes
  ora::Exact acumulado;       // carry-forward: TOTAL_ITEM of the rows printed so far, on their decimals
  int naFolha = 0;            // carry-forward: item-area lines of the current sheet
  // Before each line: the lines the invoice counts, 1 once a carry-in line was printed, a carry-out
  // line waiting for its carry-in line; `simula`: the rows are walked to count the sheets, nothing
  // is placed.
  int linhasDaNota = 0, entrada = 0;
  bool transporta = false, simula = false;
  Consultas* consultas = nullptr;
  QString serie;  // the series the member's own block records (read by `antesDaNota`)

  // A statement of the run, closed, prepared once for all its invoices.
  data::Query& consulta(const QString& sql) { return consultas->consulta(sql); }

  // The invoice row with the layout's own values: NUMERO (the number), NUMERO_TEXTO ("000000").
  Registro nota() const;
  QString numeroTexto() const;
  // ImprimeTextoMultilinha at the member's column: each piece but the last moves the line and the
  // count on by one.
  void imprimeTextoMultilinha(const QString& texto, int coluna);
  // ImprimeObservacaoFatiada with the member's width and column.
  void imprimeObservacaoFatiada(const QString& texto);
  // The next item-area line: the line and the counts move on by one, then the line-by-line carry
  // check (a full sheet is continued first).
  void proximaLinha();
  // The check before an item-area line (Transporte::antesDeCadaLinha): the sheet continued when it
  // is full, then the line moves on by one (and past the carry-in line when one is due).
  void verificaTransporte();
  // A text row under that check: the line goes back one, each piece ending with a carriage return
  // is checked, counted and placed (an empty one leaves a blank line), the last piece counted and
  // placed on the next line; line feeds are dropped, accents kept.
  void imprimeTextoVerificado(const QString& texto, int coluna);
  // The invoice's NCM codes ("Codigo_Classificacao-Classificacao_Fiscal", distinct, as the statement
  // gives them), read with the member's tag comment in the statement.
  QStringList classificacoesFiscais(const QString& tag);
  // The fiscal price list (PautaFiscal) of the invoice's items.
  void imprimePautaFiscal(const PautaFiscal& p);
  // The amount in words of the list's Extenso1, upper case, into the list's `extenso`; its slices of
  // `largura` characters (accents replaced), empty ones left out, at most `quantas` (0: all).
  // `consome` leaves `extenso` empty, as the layouts that cut it away do.
  QStringList extenso(double valor, int largura, int quantas, bool consome);
};

// One call of a member: every invoice handed over, as the traits say.
void executa(const Membro& m, FormaLista* F_Nota_Faturada);

// Q_Frete opened for the invoice and the freight type of the item query's row (its last after the walk).
void abreFrete(TF_Nota_Faturada& f);

// The item row's kind (product: CODIGO_PRODUTO set; text: OBSERVACAO_CORPO set; else description).
TipoLinha tipoDaLinha(const Registro& r);

// The sheets an invoice takes under a carry-forward policy, given each row's TOTAL_ITEM in order.
int folhasDaNota(const Transporte& t, const std::vector<double>& totais);
// The sheet mark: "Folha x / y - Continua..." on a continued sheet, "Folha y / y" on the last.
QString marcaDaFolha(int folha, int folhas, bool doisDigitos = false);

// The text of the refusal of a run whose invoices would go to different forms.
QString textoFormulariosDiferentes(const QString& empresas);

// A document number cut by position whatever its digits (CNPJ for a company, else CPF): an empty
// document gives the separators alone.
QString documentoPorPosicao(const QString& digitos, bool juridica);
// The carrier's document of the invoice row: its entity's CPF/CNPJ by the entity's kind (the
// statement carrying the member's tag), else CGC_TRANSPORTADORA as a company's.
QString documentoDaTransportadora(Execucao& e, const Registro& nota, const QString& tag);

// The text of `clausula_in` when it is whole numbers joined by commas; anything else is refused.
bool clausulaValida(const QString& clausula);

}  // namespace zorda::layouts::saida
