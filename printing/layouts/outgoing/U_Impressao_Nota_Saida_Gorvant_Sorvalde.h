#pragma once
// The Gorvant plant forms: one design, three forms. Sorvalde's 96-line page is the design's own
// positions (one page per invoice handed over under key 0, with a receipt stub that repeats the
// products); Quintaro prints the same page at its positions with four titles and a one-line stub;
// Gorvant's general form (86 x 160) adds the amount in words, the classification of each product and
// the substitution totals, and hands runs of companies 4 and 5 to the two plant forms.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

#include <array>
#include <utility>

namespace zorda::layouts::saida {

using PosicaoPlanta = std::pair<int, int>;  // (line, column)

// Where a form of the design prints what varies from one plant to another.
struct FormularioPlanta {
  const char* exportacao = "ex_impressao_nota_saida_gorvant_sorvalde";
  const char* tag = "/*PRG#7889*/";  // after the first keyword of the form's own statements
  QString tagReserva;                 // in the reservation's statements (empty: none)
  int linhas = 96, colunas = 150;
  std::vector<Redirecao> redirecoes;
  // Header.
  PosicaoPlanta xx{3, 87}, numero{3, 120}, natureza{8, 5}, cfop{8, 48}, cliente{11, 5}, documento{11, 92}, emissao{11, 123},
      endereco{13, 5}, bairro{13, 81}, cep{13, 104}, saida{13, 123}, cidade{15, 5}, fone{15, 61}, uf{15, 83}, inscricao{15, 92},
      hora{15, 123};
  bool naturezaComp17 = false;
  // Titles in fixed slots; or, where `linhaExtenso` is set, the amount in words in slices of 80 from
  // that line at `colunaExtenso`, then the titles one per line from the last slice's line.
  std::vector<Vaga> titulos = {{17, {12, 38, 57}}, {17, {79, 104, 123}}, {18, {12, 38, 57}}, {18, {79, 104, 123}}, {19, {79, 104, 123}}};
  int linhaExtenso = 0, colunaExtenso = 14, titulosAposExtenso = 5;
  std::array<int, 3> colunasTitulosAposExtenso{101, 123, 145};
  // Items.
  int linhaAntesDosItens = 21;
  int colunaCodigo = 6, colunaDescricao = 16, colunaQuantidade = 68, colunaClassificacao = 0, colunaCst = 78, colunaUnidade = 82,
      colunaPeso = 91, colunaUnitario = 104, colunaTotal = 122, colunaAliquota = 134;
  // A row billed by a unit prints its quantity in the quantity column (also 0) and no weight.
  bool quantidadeFaturadaNaQuantidade = false;
  int colunaTexto = 16, larguraFatia = 122;
  // Totals, carrier, volumes, order.
  int linhaTotais1 = 43, linhaTotais2 = 45;
  std::array<int, 5> colunasTotais{21, 46, 75, 101, 126};
  bool totaisSubstituicao = false;
  // 0: the city, state and registration on the address line, the weights on the volume line.
  int linhaTransportadora = 48, linhaEnderecoTransportadora = 50, linhaCidadeTransportadora = 0, linhaVolumes = 52, linhaPesos = 0;
  std::array<int, 4> colunasTransportadora{5, 89, 92, 120}, colunasEnderecoTransportadora{5, 74, 102, 120};
  std::array<int, 5> colunasVolumes{11, 32, 52, 100, 120};
  bool placaComp12 = false;
  PosicaoPlanta pedido{54, 30};
  // Footer statements.
  PosicaoPlanta produtor{55, 5};
  bool produtorEmFatias = true;  // slices of 48 on three lines; else whole on one line
  PosicaoPlanta suframa{55, 5};
  int linhaResumo = 55, larguraObservacaoResumo = 18;
  std::array<int, 5> colunasResumo{54, 63, 76, 95, 111};
  // Fiscal price list: the caption, the column heads on `linhaCabecaPauta` (where a full column sends
  // the next entries back), entries below it to `ultimaLinhaPauta`.
  PosicaoPlanta legendaPauta{56, 5};
  int linhaCabecaPauta = 57, ultimaLinhaPauta = 61, colunaPautaCodigo = 5, colunaPautaPreco = 14, passoPauta = 27;
  std::array<int, 2> linhasNcm{62, 63};
  std::array<int, 4> colunasNcm{54, 70, 86, 102};
  PosicaoPlanta motorista{63, 5};
  int corteMotorista = 100;
  // Receipt stub.
  enum class Canhoto { Completo, Curto, ClienteETotal };
  Canhoto canhoto = Canhoto::Completo;
  PosicaoPlanta canhotoData{66, 20}, canhotoCliente{66, 36}, canhotoTotal{66, 90}, canhotoNumero{66, 118};
  int corteCanhoto = 52;
};

// Sorvalde's form: the design's own positions.
ZORDA_LAYOUTS_EXPORT FormularioPlanta formularioSorvalde();
// The engine's member for a form of the design.
ZORDA_LAYOUTS_EXPORT Membro membroDaPlanta(const FormularioPlanta& formulario);

ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaGorvantSorvalde(FormaLista* F_Nota_Faturada);
// The member's description (tests run it with other traits).
ZORDA_LAYOUTS_EXPORT const Membro& membroGorvantSorvalde();

}  // namespace zorda::layouts::saida
