#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Belvosta.h"

namespace zorda::layouts::saida {

// Belvosta's form: the item area from line 27, six titles, a blank line before the fiscal
// observations, the CIF freight text whatever the state, no fiscal price list, the classifications
// one a line, the Ombrela plant named for company 9, the number again on line 69. Its carry-out line
// falls on the first totals row, whose asterisks then print over it.
FormularioContinuo formularioBelvosta() {
  FormularioContinuo F = formularioContinuo();
  F.exportacao = "ex_impressao_nota_saida_gorvant_belvosta";
  F.linhaCabecalho = 26, F.xx = {2, 102}, F.numero = {3, 145}, F.numeroCanhoto = {83, 145}, F.natureza = {9, 3};
  F.cfop = {9, 55}, F.cliente = {12, 3}, F.documento = {12, 104}, F.emissao = {12, 150}, F.endereco = {14, 3};
  F.bairro = {14, 90}, F.cep = {14, 119}, F.saida = {14, 150}, F.cidade = {16, 3}, F.fone = {16, 64}, F.uf = {16, 93};
  F.inscricao = {16, 103}, F.hora = {16, 150};
  F.linhaAntesDoExtenso = 18;
  F.linhaAntesDosTitulos = 18;
  F.linhaAntesDasObservacoes = true, F.frete = FormularioContinuo::Frete::SoClausulaCif;
  F.linhaTotais1 = 52;
  F.linhaTotais2 = 54;
  F.linhaTransportadora = 58;
  F.linhaEnderecoTransportadora = 60;
  F.linhaVolumes = 62;
  F.anulacoes = {
      {52, 19, "********"}, {52, 50, "********"}, {52, 85, "********"}, {52, 115, "********"}, {52, 145, "********"},
      {54, 19, "********"}, {54, 50, "********"}, {54, 85, "********"}, {54, 115, "********"}, {54, 145, "********"},
      {58, 2, "********"},  {58, 99, "*"},        {58, 107, "********"}, {58, 133, "********"},
      {60, 3, "********"},  {60, 96, "********"}, {60, 126, "**"},       {60, 133, "********"},
      {62, 5, "********"},  {62, 23, "********"}, {62, 125, "********"}, {62, 149, "********"},
  };
  F.pedido = {65, 3}, F.produtor = {66, 3}, F.produtorOmbrela = true, F.suframa = {67, 3};
  F.linhaAntesDoResumo = 68, F.colunasResumo = {3, 12, 26, 46, 65}, F.pauta = false;
  F.linhaNcm = 70, F.colunaNcm = 3, F.ncmUmPorLinha = true, F.motorista = {75, 2}, F.canhotoCliente = {84, 40};
  F.canhotoTotal = {84, 108}, F.numeroRodape = {69, 108};
  return F;
}

void ImprimeNotaSaidaGorvantBelvosta(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioContinuo(formularioBelvosta());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
