/*
 * Builds the plant's form by copying the one formularioContinuo() returns and overwriting the
 * positions and switches that differ, then hands it to the shared continuous-form code to become
 * an engine member. A field not assigned here follows Continuo's form, so a change there also
 * moves this one. The entry point only runs that member.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Pentrova.h"

namespace zorda::layouts::saida {

// Pentrova's form: 24 lines a page, no amount in words, titles in two columns, no freight line, no
// fiscal price list, the classifications one a line.
FormularioContinuo formularioPentrova() {
  FormularioContinuo F = formularioContinuo();
  F.exportacao = "ex_impressao_nota_saida_pentrova";
  F.capacidade = 24;
  F.xx = {3, 104};
  F.numero = {1, 147};
  F.numeroCanhoto = {81, 147};
  F.natureza = {9, 2};
  F.estiloNatureza = printing::TTipoFonte::comp20;
  F.cfop = {9, 48};
  F.endereco = {16, 3};
  F.bairro = {16, 90};
  F.cep = {16, 119};
  F.saida = {16, 150};
  F.cidade = {19, 3};
  F.fone = {19, 66};
  F.uf = {19, 95};
  F.inscricao = {19, 103};
  F.hora = {19, 150};
  F.linhaAntesDoExtenso = 0;
  F.titulosEmDuasColunas = true;
  F.colunaCodigo = 1;
  F.colunaDescricao = 10;
  F.colunaQuantidade = 53;
  F.colunaClassificacao = 64;
  F.colunaCst = 70;
  F.colunaUnidade = 75;
  F.colunaPeso = 79;
  F.colunaUnitario = 88;
  F.colunaTotal = 110;
  F.colunaAliquota = 132;
  F.colunaFatia = 10;
  F.frete = FormularioContinuo::Frete::Nenhum;
  F.linhaTotais1 = 53;
  F.colunasTotais1 = {18, 45, 80, 110, 145};
  F.linhaTotais2 = 56;
  F.colunasTotais2 = {19, 45, 80, 110, 145};
  F.linhaTransportadora = 60;
  F.colunasTransportadora = {3, 92, 98, 133};
  F.linhaEnderecoTransportadora = 62;
  F.colunasEnderecoTransportadora = {3, 80, 119, 133};
  F.linhaVolumes = 65;
  F.colunasVolumes = {11, 23, 55, 117, 145};
  F.anulacoes = {
      {53, 18, "********"}, {53, 45, "********"}, {53, 80, "********"}, {53, 110, "********"}, {53, 145, "********"},
      {56, 19, "********"}, {56, 45, "********"}, {56, 80, "********"}, {56, 110, "********"}, {56, 145, "********"},
      {60, 2, "********"},  {60, 92, "*"},        {60, 98, "********"},  {60, 133, "********"},
      {62, 3, "********"},  {62, 80, "********"}, {62, 119, "**"},       {62, 133, "********"},
      {65, 5, "********"},  {65, 23, "********"}, {65, 117, "********"}, {65, 145, "********"},
  };
  F.pedido = {67, 23};
  F.produtor = {68, 3};
  F.suframa = {69, 3};
  F.linhaAntesDoResumo = 70;
  F.colunasResumo = {3, 10, 26, 44, 60};
  F.pauta = false;
  F.linhaNcm = 73;
  F.colunaNcm = 3;
  F.ncmUmPorLinha = true;
  F.motorista = {76, 2};
  F.canhotoCliente = {84, 2};
  F.canhotoTotal = {84, 68};
  return F;
}

void ImprimeNotaSaidaGorvantPentrova(FormaLista* F_Nota_Faturada) {
  // Built on the first call and kept for the rest of the run, so the form is read once and later
  // print runs reuse the same tables.
  static const Membro m = membroDoFormularioContinuo(formularioPentrova());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
