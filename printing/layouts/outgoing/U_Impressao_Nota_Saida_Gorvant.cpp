#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Quintaro.h"

namespace zorda::layouts::saida {

// Gorvant's own form: the plant design at its positions, with the amount in words from line 25 and
// the titles beside its last slice.
FormularioPlanta formularioGorvant() {
  FormularioPlanta F = formularioSorvalde();
  F.exportacao = "ex_impressao_nota_saida_gorvant", F.tag = "/*PRG#7780*/";
  F.linhas = 86, F.colunas = 160;
  F.redirecoes = {{4, &ImprimeNotaSaidaGorvantSorvalde}, {5, &ImprimeNotaSaidaGorvantQuintaro}}, F.xx = {6, 98};
  F.numero = {4, 98}, F.natureza = {12, 1}, F.naturezaComp17 = true, F.cfop = {12, 51}, F.cliente = {16, 1};
  F.documento = {16, 96}, F.emissao = {16, 140}, F.endereco = {19, 1}, F.bairro = {19, 83}, F.cep = {19, 112};
  F.saida = {19, 140}, F.cidade = {21, 1}, F.fone = {21, 61}, F.uf = {21, 89}, F.inscricao = {21, 96};
  F.hora = {21, 140};
  F.titulos.clear();
  F.linhaExtenso = 25, F.colunaExtenso = 14;
  F.linhaAntesDosItens = 32, F.colunaCodigo = 1, F.colunaDescricao = 11, F.colunaQuantidade = 60;
  F.colunaClassificacao = 69, F.colunaCst = 76, F.colunaUnidade = 84, F.colunaPeso = 97, F.colunaUnitario = 113;
  F.colunaTotal = 135, F.colunaAliquota = 149, F.quantidadeFaturadaNaQuantidade = true, F.colunaTexto = 11;
  F.larguraFatia = 143;
  F.linhaTotais1 = 56;
  F.linhaTotais2 = 59, F.colunasTotais = {19, 50, 85, 115, 145}, F.totaisSubstituicao = true;
  F.linhaTransportadora = 63, F.colunasTransportadora = {2, 95, 100, 126}, F.placaComp12 = true;
  F.linhaEnderecoTransportadora = 65, F.colunasEnderecoTransportadora = {2, 90, 120, 126};
  F.linhaVolumes = 68, F.colunasVolumes = {11, 20, 51, 120, 146}, F.pedido = {70, 23}, F.produtor = {71, 2};
  F.produtorEmFatias = false, F.suframa = {73, 2};
  F.linhaResumo = 72, F.colunasResumo = {81, 90, 103, 128, 145}, F.larguraObservacaoResumo = 22;
  F.legendaPauta = {72, 2};
  F.linhaCabecaPauta = 73, F.ultimaLinhaPauta = 77, F.colunaPautaCodigo = 2, F.colunaPautaPreco = 11, F.passoPauta = 24;
  F.linhasNcm = {77, 78}, F.colunasNcm = {84, 100, 116, 132}, F.motorista = {78, 2}, F.corteMotorista = 80;
  F.canhoto = FormularioPlanta::Canhoto::ClienteETotal, F.canhotoCliente = {86, 36}, F.canhotoTotal = {86, 104};
  F.corteCanhoto = 60;
  return F;
}

void ImprimeNotaSaidaGorvant(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDaPlanta(formularioGorvant());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
