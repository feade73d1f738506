// The Gorvant Belvosta plant's continuous form of the standalone invoice: the general form's
// description at this form's points.

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"
#include "printing/layouts/standalone/gorvant_continuo.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace gorvant_continuo;
using namespace celulas;

Pontos belvosta() {
  Pontos p = continuo();
  p.procedimento = "ImprimeNotaAvulsaGorvantBelvosta", p.marca = {2, 102}, p.numero = {3, 147};
  p.canhotoNumero = {83, 147}, p.natureza = {9, 3}, p.operacao = {9, 55}, p.cliente1 = 12, p.cliente2 = 14;
  p.cliente3 = 16, p.extensoLinha = 19;
  p.primeiroTitulo = 19, p.titulos = 6;
  p.reinicio = 26, p.limite = 25;
  p.colunasItem[10] = 0;  // no IPI column
  p.linhaImpostos = 52;
  p.linhaFrete = 54;
  p.linhaTransportadora1 = 58;
  p.linhaTransportadora2 = 60;
  p.linhaVolumes = 62;
  p.inutiliza = asteriscos({52, {19, 50, 85, 115, 145}}, {54, {19, 50, 85, 115, 145}},
                          {58, {3, 99, 107, 133}}, {60, {3, 96, 126, 133}}, {62, {11, 23, 125, 149}});
  p.linhaProduzido = 64;
  p.linhaObservacao = 66;
  p.linhaResumo = 68, p.colunasResumo = {3, 12, 26, 46, 65};
  p.linhaClassificacoes = 71, p.colunasClassificacoes = {3};
  p.linhaCanhoto = 84, p.colunaCliente = 40, p.colunaValor = 108;
  return p;
}

}  // namespace

const LayoutAvulsa& layoutGorvantBelvosta() {
  static const LayoutAvulsa l = [] {
    LayoutAvulsa b = monta(belvosta());
    b.produtores = {{9, QStringLiteral("Ombrela. IND. COM. ALIM. LTDA.")}};
    b.rodape.push_back(campo(69, 108, "NUMERO_TEXTO"));
    return b;
  }();
  return l;
}


void ImprimeNotaAvulsaGorvantBelvosta(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantBelvosta(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
