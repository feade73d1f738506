#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Folvasta.h"

namespace zorda::layouts::saida {

// What Folvasta's form changes of the Calvetto design. Its SUFRAMA registration stays at (76, 12),
// where the form has it, over the order number at (76, 10).
FormularioCalvetto formularioFolvasta() {
  FormularioCalvetto F = formularioCalvetto();
  F.exportacao = "ex_impressao_nota_saida_folvasta", F.tagSql = "/*PRG#8163*/", F.marcaXX = false, F.numero = {7, 106};
  F.linhaNatureza = 13;
  F.linhaCliente = 17;
  F.linhaEndereco = 19;
  F.linhaSaida = 19;
  F.linhaCidade = 22;
  F.linhaTitulos = 25, F.vencimentoAbaixo = 2, F.valorAbaixo = 3;
  F.linhaAntesDosItens = 33, F.colunaCodigo = 10, F.colunaUnidade = 98, F.colunaUnitario = 115, F.colunaTotal = 143;
  F.colunaAliquota = 156;
  F.linhaTotais1 = 60;
  F.linhaTotais2 = 63, F.totaisSubstituicao = true, F.motorista = true;
  F.linhaTransportadora = 67;
  F.linhaVolumes = 72, F.colunaEspecie = 45, F.marca = false, F.colunaBruto = 125, F.colunaLiquido = 145;
  F.pedido = {76, 10}, F.suframa = {76, 12}, F.resumo = false, F.classificacoes = false;
  return F;
}

void ImprimeNotaSaidaFolvasta(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioCalvetto(formularioFolvasta());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
