#pragma once
// The Calvetto form design: a 100-line page per invoice handed over under key 0, a drawn form
// number, titles renumbered to it before they print, at most 20 counted item rows. Calvetto's
// positions are the design's; Vilqueto and Folvasta print on the same design with the differences
// their units give (`FormularioCalvetto`).

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

#include <utility>

namespace zorda::layouts::saida {

using Posicao = std::pair<int, int>;  // (line, column)

// Where the design prints what varies from one client's form to another.
struct FormularioCalvetto {
  const char* exportacao = "ex_impressao_nota_saida_calvetto";
  const char* tagSql = "/*PRG#7869*/";
  bool marcaXX = true;  // the fixed "XX" at (6, 108)
  Posicao numero{4, 106};
  int linhaNatureza = 14, linhaCliente = 18, linhaSaida = 20, linhaEndereco = 21, linhaCidade = 23;
  // Titles: four side by side; the due date and the value this many lines below the number.
  int linhaTitulos = 26, vencimentoAbaixo = 2, valorAbaixo = 3;
  int linhaAntesDosItens = 34;
  // Product row columns that move.
  int colunaCodigo = 11, colunaUnidade = 99, colunaUnitario = 124, colunaTotal = 145, colunaAliquota = 157;
  // Totals: the first line prints the substitution base and tax where `totaisSubstituicao`.
  int linhaTotais1 = 61, linhaTotais2 = 64;
  bool totaisSubstituicao = false;
  // Carrier: name line (TIPO_FRETE, plate, CNPJ on it) and address line; or the load's driver.
  bool motorista = false;
  int linhaTransportadora = 68, colunaTipoFrete = 99, colunaPlaca = 104, linhaEnderecoTransportadora = 71;
  // Volumes line.
  int linhaVolumes = 73, colunaEspecie = 28, colunaBruto = 120, colunaLiquido = 141;
  bool marca = true;
  Posicao pedido{75, 23};
  Posicao suframa{79, 12};
  // ICMS summary: heading line (rows below it); none where `resumo` is false.
  bool resumo = true;
  int linhaResumo = 78;
  // Fiscal price list: "Pauta Fiscal:" line; column headings the line below; entries from the line
  // after that to `ultimaLinhaPauta`, in columns 24 apart.
  int linhaPauta = 78, ultimaLinhaPauta = 85;
  // Fiscal classifications: two lines of four; none where `classificacoes` is false.
  bool classificacoes = true;
  int linhaClassificacoes = 85;
};

// Calvetto's own form.
ZORDA_LAYOUTS_EXPORT FormularioCalvetto formularioCalvetto();
// The engine's member for a form of the design.
ZORDA_LAYOUTS_EXPORT Membro membroDoFormularioCalvetto(const FormularioCalvetto& formulario);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaCalvetto(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida
