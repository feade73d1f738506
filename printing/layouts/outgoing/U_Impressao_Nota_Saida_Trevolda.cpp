/*
 * Describes one more printed form as a set of positions, columns and switches, and hands it to the
 * builder shared with the Yastren form. The description becomes a Membro once, on the first call,
 * and each call then runs that Membro on the list form it receives. A field not assigned here
 * keeps its FormularioYastren default.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Trevolda.h"

namespace zorda::layouts::saida {

FormularioYastren formularioTrevolda() {
  FormularioYastren F;
  F.exportacao = "ex_impressao_nota_saida_trevolda", F.tag = "/*PRG#6721*/", F.spooler = true, F.setup = true;
  F.marcaXX = {8, 102}, F.natureza = {14, 2}, F.cfop = {14, 49};
  F.linhaCliente = 17;
  F.linhaEndereco = 19, F.colunasEndereco = {4, 79, 124, 148};
  F.linhaCidade = 21, F.selo = {22, 10};
  F.linhaAntesDosItens = 24;
  F.capacidade = 13, F.colPeso = 72, F.colClassificacao = 83, F.colSituacao = 88, F.colUnidade = 94;
  F.colQuantidade = 99, F.colUnitario = 119, F.colTotal = 145, F.colAliquota = 156, F.colunaTexto = 3;
  // Each slice is start, length and column: the joined text is cut at 0, 143 and 286, so at most
  // 429 characters print and the rest is dropped.
  F.fatias = {{0, 143, 3}, {143, 143, 3}, {286, 143, 3}};
  F.linhaObservacoes = 37;
  F.linhaObservacaoCorpo = 39, F.observacoesSoComBaseDiferente = false, F.cat = {39, 12}, F.catUltima = {39, 88};
  F.linhaTotais1 = 42;
  F.linhaTotais2 = 44;
  F.linhaTransp1 = 47;
  F.linhaTransp2 = 49;
  F.linhaVolumes = 51, F.marcaFolha = {52, 2}, F.cliente = {63, 63}, F.corteCliente = 50, F.valorTotal = {63, 115};
  F.totalNaUltima = true, F.localEntrega = {64, 30}, F.numeroPe = {63, 144}, F.pedido = {52, 30};
  F.tituloResumo = {53, 2}, F.basePauta = 55, F.limitePauta = 60, F.textoDoCliente = true;
  F.linhaDepoisDaPauta = 60;
  F.linhaExportacao = 53, F.contrato = {52, 60}, F.fatiasObservacaoNota = 7, F.cotacao = {55, 2};
  F.linhaDepoisDaExportacao = 60, F.marcaUltima = {52, 2}, F.gradeNaLinha = true;
  return F;
}

void ImprimeNotaSaidaTrevolda(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioYastren(formularioTrevolda());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
