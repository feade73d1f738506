#pragma once
// Dravonne's outgoing invoices: one design on two form widths. Every invoice handed over under key 0
// is a page of one document; the numbers are drawn per invoice (Dravonne's under the six-digit
// rule), the items run unbounded, the body observation wraps at 61 columns, the fiscal observations
// print small on four lines, a slaughter statement names the plant of companies 1 and 2, and a
// receipt stub closes the page.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

#include <array>
#include <utility>

namespace zorda::layouts::saida {

using PosicaoDravonne = std::pair<int, int>;  // (line, column)

// Where a form of the design prints what varies between the two widths (Dravonne's by default).
struct FormularioDravonne {
  const char* exportacao = "ex_impressao_nota_saida_dravonne";
  printing::TRDprint TF_Nota_Faturada::*impressora = nullptr;  // RDprint4 (set by formularioDravonne)
  int colunas = 96;
  bool dialogo = true;            // PrintDialog1 first
  bool setupTestado = false;      // Setup called, a cancelled one ends the run
  bool seisDigitos = true;        // the six-digit number rule
  bool comp12 = true;             // items, slaughter statement and stub in comp12
  PosicaoDravonne xx{3, 60}, numero{3, 86}, natureza{8, 2}, codigoNatureza{8, 30}, cliente{11, 2}, documento{11, 62},
      emissao{11, 85}, endereco{13, 2}, bairro{13, 53}, cep{13, 73}, saida{13, 85}, hora{14, 86}, cidade{15, 2}, fone{15, 38},
      uf{15, 57}, inscricao{15, 62}, selo{16, 10};
  // Nature of operation: code, "-", first 25 of the description; or the first 28 of the description.
  bool naturezaComCodigo = true;
  int linhaAntesDosItens = 18;
  const char* mascaraCodigo = "####";
  int colunaCst = 51, colunaUnidade = 55, corteUnidade = 2, colunaQuantidade = 57, colunaPeso = 65;
  // The body observation's first line by the item rows: fewer than 11, 11 or 12, more than 12.
  int linhaCorpo = 35;
  PosicaoDravonne observacoes{39, 40};
  int linhaTotais1 = 41, linhaTotais2 = 43;
  int linhaTransportadora = 46, colunaTipoFrete = 56, linhaEnderecoTransportadora = 48, colunaUfTransportadora = 71,
      linhaVolumes = 50;
  bool cnpjTransportadoraComMascara = true;  // a 14-character carrier id in the CNPJ mask
  int corteCidadeTransportadora = 18;        // 0: whole
  int linhaObservacoes = 53, ultimaLinhaObservacoes = 56;
  int linhaAbate = 57;
  const char* abateEmpresa1 = "GADO ABATIDO NO FRIGOIFICO DRAVONNE LTDA ";
  bool vencimentos = false;  // the due dates of a 'CO' charge kind (Norte)
  int linhaCanhoto = 62, linhaNomeCanhoto = 64;
};

// Dravonne's 96-column form.
ZORDA_LAYOUTS_EXPORT FormularioDravonne formularioDravonne();
// The engine's member for a form of the design.
ZORDA_LAYOUTS_EXPORT Membro membroDoFormularioDravonne(const FormularioDravonne& formulario);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaDravonne(FormaLista* F_Nota_Faturada);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaDravonneNorte(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida
