#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaVilqueto.h"

namespace zorda::layouts::saida {

// What Vilqueto's form moves of the Calvetto design.
FormularioCalvetto formularioVilqueto() {
  FormularioCalvetto F = formularioCalvetto();
  F.exportacao = "ex_ImpressaoNotaSaidaVilqueto", F.marcaXX = false, F.numero = {1, 127};
  F.linhaNatureza = 11;
  F.linhaCliente = 15;
  F.linhaEndereco = 18;
  F.linhaSaida = 18;
  F.linhaCidade = 20;
  F.linhaTitulos = 23, F.vencimentoAbaixo = 1, F.valorAbaixo = 3;
  F.linhaAntesDosItens = 31;
  F.linhaTotais1 = 58;
  F.linhaTotais2 = 61;
  F.linhaTransportadora = 65, F.colunaTipoFrete = 102, F.colunaPlaca = 107;
  F.linhaEnderecoTransportadora = 67;
  F.linhaVolumes = 70, F.pedido = {71, 43}, F.suframa = {76, 12};
  F.linhaResumo = 75;
  F.linhaPauta = 75, F.ultimaLinhaPauta = 82;
  F.linhaClassificacoes = 82;
  return F;
}

void ImprimeNotaSaidaVilqueto(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioCalvetto(formularioVilqueto());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
