// The Gorvant Pentrova plant's continuous form of the standalone invoice: the general form's
// description at this form's points.

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"
#include "printing/layouts/standalone/gorvant_continuo.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace gorvant_continuo;
using namespace celulas;

// Takes a copy of the general form's points and overwrites those that differ. A point not assigned
// here keeps its value from continuo(), so a change there reaches this form too.
Pontos pentrova() {
  Pontos p = continuo();
  // as the general form: the first client line, four titles, the items restarting after line 27
  p.procedimento = "ImprimeNotaAvulsaGorvantPentrova", p.marca = {3, 104}, p.numero = {1, 147};
  p.canhotoNumero = {81, 147}, p.natureza = {9, 2}, p.naturezaComp20 = true, p.operacao = {9, 48};
  p.cliente2 = 16, p.cliente3 = 19, p.extensoLinha = 0, p.primeiroTitulo = 22, p.colunasTitulos = {22, 34, 63};
  p.limite = 24, p.colunasItem = {1, 10, 53, 64, 70, 75, 79, 88, 110, 132, 136}, p.colunaGrupo = 10, p.colunaFrete = 0;
  p.linhaImpostos = 53, p.colunasImpostos = {18, 45, 80, 110, 145};
  p.linhaFrete = 56, p.colunasFrete = {19, 45, 80, 110, 145};
  p.linhaTransportadora1 = 60, p.colunasTransportadora1 = {3, 92, 98, 133};
  p.linhaTransportadora2 = 62, p.colunasTransportadora2 = {3, 80, 119, 133};
  p.linhaVolumes = 65, p.colunasVolumes = {11, 23, 117, 145};
  p.inutiliza = asteriscos({53, {18, 45, 80, 110, 145}}, {56, {19, 45, 80, 110, 145}},
                          {60, {2, 92, 98, 133}}, {62, {3, 80, 119, 133}}, {65, {5, 23, 117, 145}});
  p.linhaProduzido = 68, p.linhaObservacao = 70;
  p.linhaResumo = 70, p.colunasResumo = {3, 10, 26, 44, 60};
  p.linhaClassificacoes = 73, p.colunasClassificacoes = {3};
  p.linhaCanhoto = 84, p.colunaCliente = 2, p.colunaValor = 68;
  return p;
}

}  // namespace

const LayoutAvulsa& layoutGorvantPentrova() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const LayoutAvulsa l = monta(pentrova());
  return l;
}

void ImprimeNotaAvulsaGorvantPentrova(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantPentrova(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
