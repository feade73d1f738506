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

#include "printing/layouts/blocos.h"

#include "platform/printing/matrixdocument.h"

#include <QString>
#include <functional>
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
};
bool vale(Condicao c, const Registro& devolucao);

// Where the form number comes from.
struct NumeroFormulario {
  // false: the inbound invoice's NOTA_ENTRADA. true: by the configuration's `controla_formulario`.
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
};

// A database block that records a return.
enum class Bloco {
  Completo,        // the return 'I' with NUMERO_NOTA_ENTRADA, the company's sequence, COMMIT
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

struct LayoutDevolucao {
  const char* procedimento = "";
  bool dialogo = false;  // the host's print dialog first; a refusal ends the call before the job opens
  bool preview = false;
  bool setup = true;  // the printer set-up after the job opens; a refusal ends the call
  int linhas = 0, colunas = 0;
  printing::TLinha lpp = printing::TLinha::Seis;
  printing::TSize fonte = printing::TSize::S10cpp;
  QString ordemItens;  // " ORDER BY ..." of the item query; empty: none
  VariacoesDevolucao consulta;  // what the layout changes in the return query
  NumeroFormulario numero;
  std::vector<Fechamento> fechamentos = {Fechamento{}};

  // the page header; NUMERO_FORMULARIO (the form number), NUMERO_TEXTO ("000000"), CNPJ_CPF_CLIENTE,
  // INSCRICAO_CLIENTE, CFOP_TEXTO computed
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
// The pages a return of n item rows takes at N rows a page.
int paginasDaDevolucao(int linhas, int porPagina);

}  // namespace zorda::layouts::devolucao
