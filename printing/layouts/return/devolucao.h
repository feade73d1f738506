#pragma once
// The customer-return frame: one run shared by every client layout of the return invoice (the inbound
// invoice that books a return of ZORDA_VEN.DEVOLUCAO_CLIENTE). A layout is data on it
// (`LayoutDevolucao`: geometry, traits, position tables, the query's order); the run (print dialog,
// page job, rural-property address, return and item queries, carry-forward over forms, reference
// block, closing block) exists once, here.
//
// Recording: the closing block of a return whose inbound invoice is neither 'I' nor 'C' runs once its
// pages are laid out, also under a preview, and commits on the host's connection; its pages are
// committed to the job right after it. A run that stops by an error drops the pages of the return it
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

struct LayoutDevolucao {
  const char* procedimento = "";
  bool dialogo = false;  // the host's print dialog first; a refusal ends the call before the job opens
  bool preview = false;
  int linhas = 0, colunas = 0;
  printing::TLinha lpp = printing::TLinha::Seis;
  printing::TSize fonte = printing::TSize::S10cpp;
  QString ordemItens;  // " ORDER BY ..." of the item query; empty: none

  Tabela cabecalho;  // the page header; NUMERO_TEXTO, CNPJ_CPF_CLIENTE, INSCRICAO_CLIENTE, CFOP_TEXTO computed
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
