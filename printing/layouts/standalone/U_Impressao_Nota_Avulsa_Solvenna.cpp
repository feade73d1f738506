/*
 * Fills one set of box positions for an invoice form and lets the shared dravonne builder turn it
 * into a layout. The header statement gets two column replacements, so that the rural property
 * supplies the address and district where it has them. The entry point only fetches that layout
 * and passes it to executa with the owner and the printer.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Solvenna.h"

#include "printing/layouts/standalone/dravonne.h"

namespace zorda::layouts::avulsa {

namespace {

LayoutAvulsa monta() {
  dravonne::Pontos p;
  p.procedimento = "ImprimeNotaAvulsaSolvenna", p.marca = {4, 60}, p.numero = {4, 86}, p.numeroRodape = {63, 86};
  p.linhaNatureza = 9, p.colunaCodigoNatureza = 30;
  p.linhaNome = 12, p.colunaEmissao = 86;
  p.linhaEndereco = 14, p.colunaBairro = 52;
  p.linhaCidade = 16, p.colunaFone = 37, p.colunaUf = 56, p.hora = false;
  // Fourteen lines from 20 end at 20 + 13 = 33, the line the body observation also uses; moving
  // either number shifts that meeting point.
  p.capacidade = 14;
  p.primeiraLinhaItem = 20, p.colunaSituacao = 50, p.colunaUnidade = 54, p.colunaQuantidade = 56, p.colunaPeso = 64;
  p.mascaraPeso = QStringLiteral("#####.0");
  p.linhaObservacaoCorpo = 33;  // also the first form's fourteenth item line: both print there
  p.linhasTotais = {42, 44}, p.colunasTotais = {8, 24, 50, 70, 82};
  p.linhaTransportadora = 47, p.colunasTransportadora1 = {4, 55, 59, 75}, p.colunasTransportadora2 = {4, 48, 70, 75};
  p.linhaVolumes = 51;
  p.linhaObservacaoAdicional = 54;
  // The property's description and district in place of the entity's street and district.
  p.trocasNoCabecalho = {
      {QStringLiteral("DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO,\n"
                      "              PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO) ENDERECO_CLIENTE"),
       QStringLiteral("NVL(PROPRIEDADE_RURAL.DESCRICAO, ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO ) ENDERECO_CLIENTE")},
      {QStringLiteral("DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL, NULL, ENTIDADE.BAIRRO, '') BAIRRO_CLIENTE"),
       QStringLiteral("NVL(PROPRIEDADE_RURAL.BAIRRO, ENTIDADE.BAIRRO) BAIRRO_CLIENTE")}};
  return dravonne::monta(p);
}

}  // namespace

// The reference is handed on to executa as it is, so a change to the form's positions belongs in
// monta.
const LayoutAvulsa& layoutSolvenna() {
  return descrito<LayoutAvulsa, monta>();
}

void ImprimeNotaAvulsaSolvenna(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutSolvenna(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
