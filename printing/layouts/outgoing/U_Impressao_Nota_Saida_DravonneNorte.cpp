/*
 * Prints the wide variant of the Dravonne design without any drawing code of its own. It takes
 * Dravonne's form, overwrites its positions and switches, and hands the result to the shared
 * member builder, whose callbacks do the printing. A change to those callbacks therefore affects
 * both widths, while a change here affects just this one.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Dravonne.h"

#include "billing/invoices/U_nota_faturada.h"

namespace zorda::layouts::saida {

namespace {

// DravonneNorte's 166-column form: the default font, its number always "000000", a cancelled set-up
// ends the run, the due dates of a 'CO' charge kind beside the slaughter statement.
FormularioDravonne formularioDravonneNorte() {
  // Every present field is overwritten below, so Dravonne's defaults do not show through; a field
  // added to the structure later will carry Dravonne's value here until it is set.
  FormularioDravonne F = formularioDravonne();
  F.exportacao = "ex_impressao_nota_saida_dravonnenorte", F.impressora = &TF_Nota_Faturada::RDprint, F.colunas = 166;
  F.dialogo = false, F.setupTestado = true, F.seisDigitos = false, F.comp12 = false, F.xx = {2, 60}, F.numero = {2, 86};
  F.natureza = {7, 2}, F.naturezaComCodigo = false, F.codigoNatureza = {7, 30}, F.cliente = {10, 2};
  F.documento = {10, 62}, F.emissao = {10, 86}, F.endereco = {12, 2}, F.bairro = {12, 52}, F.cep = {12, 73};
  F.saida = {12, 86}, F.hora = {14, 86}, F.cidade = {14, 2}, F.fone = {14, 37}, F.uf = {14, 56}, F.inscricao = {14, 62};
  F.selo = {15, 10};
  F.linhaAntesDosItens = 22, F.mascaraCodigo = "#####", F.colunaCst = 50, F.colunaUnidade = 54, F.corteUnidade = 3;
  F.colunaQuantidade = 56, F.colunaPeso = 64;
  // Longer item lists push the body observation down from this line: 34 up to ten rows, 35 for
  // eleven or twelve, 36 beyond.
  F.linhaCorpo = 34, F.observacoes = {38, 40};
  F.linhaTotais1 = 40;
  F.linhaTotais2 = 42;
  F.linhaTransportadora = 45, F.colunaTipoFrete = 55;
  F.linhaEnderecoTransportadora = 47, F.colunaUfTransportadora = 70;
  F.linhaVolumes = 49, F.cnpjTransportadoraComMascara = false, F.corteCidadeTransportadora = 0;
  F.linhaObservacoes = 52, F.ultimaLinhaObservacoes = 55;
  F.linhaAbate = 56, F.abateEmpresa1 = "GADO ABATIDO NO FRIGORIFICO DRAVONNE LTDA ", F.vencimentos = true;
  F.linhaCanhoto = 61;
  F.linhaNomeCanhoto = 63;
  return F;
}

}  // namespace

// Built once on the first call, then reused for later runs.
void ImprimeNotaSaidaDravonneNorte(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioDravonne(formularioDravonneNorte());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
