#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Quintaro.h"

namespace zorda::layouts::saida {

// What Quintaro's form moves of the plant design. Its fiscal price list heads its columns on line 60
// and a full column sends the next entries back there, one entry a column.
FormularioPlanta formularioQuintaro() {
  FormularioPlanta F = formularioSorvalde();
  F.exportacao = "ex_impressao_nota_saida_gorvant_quintaro";
  F.tag = "/*PRG#7926*/";
  F.tagReserva = QStringLiteral("/*PRG#7926*/");
  F.xx = {2, 85};
  F.numero = {2, 120};
  F.natureza = {7, 5};
  F.cfop = {7, 47};
  F.cliente = {10, 5};
  F.documento = {11, 88};
  F.endereco = {12, 5};
  F.cep = {13, 103};
  F.cidade = {14, 5};
  F.uf = {15, 81};
  F.titulos = {{17, {12, 38, 57}}, {17, {79, 104, 123}}, {18, {12, 38, 57}}, {18, {79, 104, 123}}};
  F.linhaAntesDosItens = 20;
  F.colunaQuantidade = 72;
  F.colunaCst = 83;
  F.colunaUnidade = 87;
  F.colunaUnitario = 100;
  F.colunaTotal = 118;
  F.colunaAliquota = 133;
  F.linhaTotais1 = 39;
  F.linhaTotais2 = 41;
  F.linhaTransportadora = 45;
  F.linhaEnderecoTransportadora = 46;
  F.colunasEnderecoTransportadora = {5, 74, 102, 120};
  F.linhaCidadeTransportadora = 47;
  F.linhaVolumes = 48;
  F.linhaPesos = 49;
  F.pedido = {50, 30};
  F.produtor = {51, 5};
  F.linhaResumo = 51;
  F.legendaPauta = {59, 5};
  F.linhaCabecaPauta = 60;
  F.ultimaLinhaPauta = 61;
  F.linhasNcm = {59, 60};
  F.motorista = {61, 5};
  F.canhoto = FormularioPlanta::Canhoto::Curto;
  F.canhotoData = {64, 20};
  F.canhotoCliente = {64, 36};
  F.canhotoTotal = {64, 90};
  F.canhotoNumero = {64, 118};
  return F;
}

void ImprimeNotaSaidaGorvantQuintaro(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDaPlanta(formularioQuintaro());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
