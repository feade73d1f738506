#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_DravonneNorte.h"

#include "printing/layouts/standalone/dravonne.h"

namespace zorda::layouts::avulsa {

namespace {

LayoutAvulsa monta() {
  dravonne::Pontos p;
  p.procedimento = "ImprimeNotaAvulsaDravonneNorte", p.marca = {2, 61}, p.numero = {2, 88}, p.numeroRodape = {61, 86};
  p.linhaNatureza = 7, p.colunaCodigoNatureza = 31;
  p.linhaNome = 10, p.colunaEmissao = 86;
  p.linhaEndereco = 12, p.colunaBairro = 53;
  p.linhaCidade = 14, p.colunaFone = 37, p.colunaUf = 57;
  p.capacidade = 11;
  p.primeiraLinhaItem = 22;
  p.linhasTotais = {40, 42}, p.colunasTotais = {14, 30, 55, 70, 82};
  p.linhaTransportadora = 45, p.colunasTransportadora1 = {4, 57, 59, 75}, p.colunasTransportadora2 = {4, 48, 70, 75};
  p.linhaVolumes = 49, p.colunaObservacaoAdicional = 2;
  return dravonne::monta(p);
}

}  // namespace

const LayoutAvulsa& layoutDravonneNorte() {
  return descrito<LayoutAvulsa, monta>();
}

void ImprimeNotaAvulsaDravonneNorte(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutDravonneNorte(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
