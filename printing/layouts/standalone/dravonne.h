#pragma once
// The one description of the Dravonne 66-line forms of the standalone invoice (Dravonne,
// DravonneNorte, Solvenna), with the points where the three differ.

#include "printing/layouts/standalone/avulsa.h"

#include <utility>
#include <vector>

namespace zorda::layouts::avulsa::dravonne {

// Where the three forms differ; the rest of the form is one.
struct Pontos {
  const char* procedimento;
  int colunas = 166;
  bool fontes = false;       // ImpF in [normal] and [comp12] (else Imp throughout)
  bool seisDigitos = false;  // the last six digits of a longer number, and the skip of ...000000
  std::pair<int, int> marca, numero, numeroRodape;
  int linhaNatureza = 0, corteNatureza = 28, colunaCodigoNatureza = 0;
  bool naturezaComCodigo = false;  // "<code>-<description>" in place of the description
  int linhaNome = 0, colunaEmissao = 0;
  int linhaEndereco = 0, colunaBairro = 0;
  int linhaCidade = 0, colunaFone = 0, colunaUf = 0;
  bool hora = true;  // the time of printing at 14/86
  int capacidade = 14, primeiraLinhaItem = 0;
  int colunaSituacao = 51, colunaUnidade = 55, colunaQuantidade = 57, colunaPeso = 65;
  QString mascaraPeso = QStringLiteral("#####.00");
  int linhaObservacaoCorpo = 34;
  std::pair<int, int> linhasTotais;
  std::vector<int> colunasTotais;
  int linhaTransportadora = 0;
  std::vector<int> colunasTransportadora1, colunasTransportadora2;  // name, freight, plate, tax id; address, city, state, registration
  int corteCidadeTransportadora = 0;
  int linhaVolumes = 0;
  int linhaObservacaoAdicional = 53, colunaObservacaoAdicional = 1;
  std::vector<std::pair<QString, QString>> trocasNoCabecalho;
};

LayoutAvulsa monta(const Pontos& p);

}  // namespace zorda::layouts::avulsa::dravonne
