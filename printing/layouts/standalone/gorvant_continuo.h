#pragma once
// The one description of the Gorvant continuous forms of the standalone invoice, with the points
// where the general form and the Pentrova and Belvosta plants' forms differ.

#include "printing/layouts/standalone/avulsa.h"

#include <utility>
#include <vector>

namespace zorda::layouts::avulsa::gorvant_continuo {

// Where the three forms differ; the rest of the form is one.
struct Pontos {
  const char* procedimento;
  std::pair<int, int> marca, numero, canhotoNumero, natureza, operacao;
  bool naturezaComp20 = false;
  int cliente1 = 0, cliente2 = 0, cliente3 = 0;
  int extensoLinha = 0;  // 0: no amount in words
  int primeiroTitulo = 0, titulos = 0;
  std::vector<int> colunasTitulos;
  int reinicio = 0, limite = 0;
  std::vector<int> colunasItem;  // code, description, quantity, class, tax situation, unit, weight, price, value, ICMS, IPI (0: none)
  int colunaGrupo = 0;
  int colunaFrete = 0;
  int linhaImpostos = 0;
  std::vector<int> colunasImpostos;
  int linhaFrete = 0;
  std::vector<int> colunasFrete;
  int linhaTransportadora1 = 0;
  std::vector<int> colunasTransportadora1;  // name, freight type, plate, tax id
  int linhaTransportadora2 = 0;
  std::vector<int> colunasTransportadora2;  // address, city, state, state registration
  int linhaVolumes = 0;
  std::vector<int> colunasVolumes;  // quantity, species, gross, net
  Tabela inutiliza;
  int linhaProduzido = 0;
  int linhaObservacao = 0;
  int linhaResumo = 0;
  std::vector<int> colunasResumo;
  int linhaClassificacoes = 0;
  std::vector<int> colunasClassificacoes;
  int linhaCanhoto = 0, colunaCliente = 0, colunaValor = 0;
};

// A line of value slots of the form: its line and the slots' columns.
struct Riscos {
  int linha = 0;
  std::vector<int> colunas;
};
// The asterisks over the value slots of a form the carry-forward closes: eight at every slot of the
// taxes, freight, carrier and volumes lines, but one on the carrier's freight type (second slot of
// its first line) and two on its state (third slot of its second line).
Tabela asteriscos(const Riscos& impostos, const Riscos& frete, const Riscos& transportadora1,
                  const Riscos& transportadora2, const Riscos& volumes);

// The form at the points given.
LayoutAvulsa monta(const Pontos& p);

// The general form's points (the plants' forms start from them).
Pontos continuo();

}  // namespace zorda::layouts::avulsa::gorvant_continuo
