#pragma once
// Gorvant's continuous forms: one design, three forms (Continuo, the Pentrova and the Belvosta
// plants). An 88-line page per invoice handed over under key 0; an invoice whose lines do not fit
// goes on over further forms, each continued page closing with "A TRANSPORTAR" and its running total
// and its footer fields struck out, the next repeating the header and opening with "DE TRANSPORTE".
// Runs of companies 4 and 5 go to the Sorvalde and Quintaro plant forms.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

#include <array>
#include <utility>

namespace zorda::layouts::saida {

using PosicaoContinuo = std::pair<int, int>;  // (line, column)

// Where a form of the design prints what varies from one form to another (Continuo's by default).
struct FormularioContinuo {
  const char* exportacao = "ex_impressao_nota_saida_gorvant_continuo";
  // Carry-forward: the line the header leaves the item area on, and the lines a page holds.
  int linhaCabecalho = 27, capacidade = 25;
  // Header (every page).
  PosicaoContinuo xx{3, 102}, numero{4, 147}, numeroCanhoto{85, 147}, natureza{10, 3}, cfop{10, 55}, cliente{13, 3},
      documento{13, 104}, emissao{13, 150}, endereco{15, 3}, bairro{15, 90}, cep{15, 119}, saida{15, 150}, cidade{17, 3},
      fone{17, 64}, uf{17, 93}, inscricao{17, 103}, hora{17, 150};
  printing::TTipoFonte estiloNatureza = printing::TTipoFonte::comp17;
  // Amount in words: slices of 80 at column 17 from the line below this one (0: none).
  int linhaAntesDoExtenso = 19;
  // Titles one per line below `linhaAntesDosTitulos` while the line is at most 23; or Pentrova's two
  // columns.
  int linhaAntesDosTitulos = 20;
  std::array<int, 3> colunasTitulos{107, 130, 149};
  bool titulosEmDuasColunas = false;
  // Item rows.
  int colunaCodigo = 2, colunaDescricao = 14, colunaQuantidade = 61, colunaClassificacao = 71, colunaCst = 79, colunaUnidade = 89,
      colunaPeso = 100, colunaUnitario = 120, colunaTotal = 140, colunaAliquota = 153;
  int colunaValorTexto = 140;  // description rows' amount and text rows' SUFRAMA discount
  int colunaFatia = 14;
  // One blank line, uncounted, between the items and the fiscal observations.
  bool linhaAntesDasObservacoes = false;
  // Freight line: with the emitting company's state ("MS": the freight base and ICMS), the CIF text
  // only, or none.
  enum class Frete { PorEstado, SoClausulaCif, Nenhum };
  Frete frete = Frete::PorEstado;
  // Totals, carrier, volumes.
  int linhaTotais1 = 57, linhaTotais2 = 59;
  std::array<int, 5> colunasTotais1{19, 50, 85, 115, 145}, colunasTotais2{19, 50, 85, 115, 145};
  int linhaTransportadora = 63, linhaEnderecoTransportadora = 65, linhaVolumes = 67;
  std::array<int, 4> colunasTransportadora{3, 99, 107, 133}, colunasEnderecoTransportadora{3, 96, 126, 133};
  std::array<int, 5> colunasVolumes{11, 23, 55, 125, 149};
  // What a continued page strikes out: (line, column, asterisks).
  struct Anulacao {
    int linha, coluna;
    const char* texto;
  };
  std::vector<Anulacao> anulacoes;
  PosicaoContinuo pedido{70, 23}, produtor{71, 3}, suframa{73, 3};
  bool produtorOmbrela = false;  // company 9 named as the Ombrela plant
  // ICMS summary below `linhaAntesDoResumo`.
  int linhaAntesDoResumo = 71;
  std::array<int, 5> colunasResumo{87, 93, 110, 125, 143};
  // Fiscal price list (Continuo only).
  bool pauta = true;
  // Fiscal classifications from `linhaNcm`: four a line from `colunaNcm`, 16 apart; or one a line.
  int linhaNcm = 76, colunaNcm = 88;
  bool ncmUmPorLinha = false;
  PosicaoContinuo motorista{78, 2}, canhotoCliente{85, 40}, canhotoTotal{85, 108};
  PosicaoContinuo numeroRodape{0, 0};  // the number again in the default font (0: none)
};

// Continuo's own form.
ZORDA_LAYOUTS_EXPORT FormularioContinuo formularioContinuo();
// The engine's member for a form of the design.
ZORDA_LAYOUTS_EXPORT Membro membroDoFormularioContinuo(const FormularioContinuo& formulario);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaGorvantContinuo(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida
