#pragma once
// The Yastren form design: a 66-line continuous form per invoice handed over under key 0, the
// invoice's stored number, the items carried over sheets with their totals and sheet marks, the
// ICMS summary and fiscal price-list block for a client with a state or the export block for a
// foreign one, the series read before the invoice and its own block recording the printing.
// Yastren's positions are the design's; its company-6 form and Trevolda print on the same design
// with the differences their units give (`FormularioYastren`).

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

#include <utility>
#include <vector>

namespace zorda::layouts::saida {

struct FormularioYastren {
  using Posicao = std::pair<int, int>;  // (line, column)
  // A slice of the joined observation text: from `inicio` (0-based), `tamanho` characters, at `coluna`.
  struct Fatia {
    int inicio, tamanho, coluna;
  };

  const char* exportacao = "ex_impressao_nota_saida_yastren";
  const char* tag = "/*PRG#6197*/";
  int colunas = 96;
  bool spooler = false, setup = false, porta = true, dialogo = false;
  // Header: number (expandido), "XX", operation (comp17, 40 characters) and CFOP, client lines.
  Posicao numero{4, 144}, marcaXX{4, 106}, natureza{9, 2}, cfop{9, 49};
  int linhaCliente = 12;
  std::vector<int> colunasCliente{2, 104, 148};
  int linhaEndereco = 14;
  std::vector<int> colunasEndereco{4, 90, 124, 148};
  int linhaCidade = 16;
  std::vector<int> colunasCidade{4, 66, 95, 106};
  Posicao selo{17, 10};  // line 0: no fiscal-stamp line
  // Items: the line before the first, rows per sheet, the product row's columns (0: not printed).
  int linhaAntesDosItens = 19, capacidade = 14;
  int colCodigo = 2, colDescricao = 12, colPeso = 58, colClassificacao = 70, colSituacao = 75, colUnidade = 81,
      colQuantidade = 87, colUnitario = 100, colTotal = 120, colAliquota = 136, colAliquotaIpi = 0, colValorIpi = 0;
  const char* mascaraAliquota = "#0.0";
  int colunaTexto = 2;
  bool ignoraLacreSemNumero = false;  // the seal row of a one-point seal is passed over
  // Footer observations and the order's body remark: their slices, lines and remark width.
  std::vector<Fatia> fatias{{0, 143, 2}, {143, 143, 2}, {286, 143, 2}};
  int linhaObservacoes = 34, linhaObservacaoCorpo = 36, larguraObservacaoCorpo = 85;
  bool observacoesSoComBaseDiferente = true;
  bool observacoesDoRegime = false;  // the form's own statement with the RICMS regime filter
  // The authorisation text at a break and on the last sheet (line 0: none).
  Posicao cat{36, 12}, catUltima{36, 88};
  // Break block asterisks: the two totals lines, the carrier lines with their columns.
  int linhaTotais1 = 39, linhaTotais2 = 41;
  int linhaTransp1 = 44;
  std::vector<int> colunasTransp1{2, 98, 102, 128};  // name, freight type, plate, CNPJ (asterisk columns)
  std::vector<int> colunasTransp1C{2, 99, 102, 128};  // the same on the last sheet
  int linhaTransp2 = 46;
  std::vector<int> colunasTransp2{2, 82, 120, 128};
  int linhaVolumes = 48;
  std::vector<int> colunasVolumes{12, 20, 50, 116, 142};  // count, kind, mark, gross, net
  Posicao marcaFolha{56, 2};
  // Sheet foot.
  Posicao cliente{61, 30};
  int corteCliente = 60;
  Posicao valorTotal{61, 95};
  bool totalNaUltima = false;  // "Total: " on the last sheet
  Posicao localEntrega{62, 30}, numeroPe{62, 144};
  // Closing blocks.
  Posicao observacoesNota{38, 40}, pedido{49, 30};
  Posicao tituloResumo{50, 2};
  int basePauta = 52;               // the pauta's base line (one more when the line stands on it)
  int limitePauta = 56;             // one less with several sheets
  bool textoDoCliente = false;      // Trevolda's three lines for NS/99, the pauta then skipped
  bool vencimentos = false;         // the due-date line (56, 5)
  int linhaDepoisDaPauta = 56;
  // Export block: its first line, the contract, the remark's slices of 73, the exchange rate.
  int linhaExportacao = 50;
  Posicao contrato{49, 60};
  int fatiasObservacaoNota = 3;
  Posicao cotacao{53, 2};
  int linhaDepoisDaExportacao = 58;
  // The last sheet's mark (line 0: on the current line) and the classification grid.
  Posicao marcaUltima{0, 2};
  bool gradeNaLinha = false;  // the grid starts on the current line (else the next)
  std::vector<int> colunasGrade{2, 18, 34, 50};
};

ZORDA_LAYOUTS_EXPORT FormularioYastren formularioYastren();
ZORDA_LAYOUTS_EXPORT FormularioYastren formularioYastrenEmpresa6();
ZORDA_LAYOUTS_EXPORT FormularioYastren formularioTrevolda();
// The engine's member for a form of the design.
ZORDA_LAYOUTS_EXPORT Membro membroDoFormularioYastren(const FormularioYastren& formulario);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaYastren(FormaLista* F_Nota_Faturada);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaYastrenEmpresa6(FormaLista* F_Nota_Faturada);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaTrevolda(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida
