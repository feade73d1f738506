/*
 * Describes two certificates whose page block is printed by a method of the form, so the
 * descriptions hold item columns and a pointer to that method but no block table. A small helper
 * shifts the form's columns by an offset and builds the variants. Each description is built once
 * and passed with the form to the shared run by its entry point.
 */
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Derquino.h"

#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace zorda::layouts::certificado {

namespace {

// A small-style variant: columns as the form gives them, the offset added.
VarianteCertificado pequena(int s, int n, int deslocamento, int descricao, int peso, int quantidade, int natureza) {
  VarianteCertificado v;
  v.primeiraLinha = s;
  v.linhasPorPagina = n;
  v.deslocamento = deslocamento;
  // The offset goes into each column here and is also kept in the variant. With -5, the columns
  // 12, 98, 118 and 135 become 7, 93, 113 and 130.
  v.item = itemPadrao(descricao + deslocamento, peso + deslocamento, quantidade + deslocamento, natureza + deslocamento);
  return v;
}

}  // namespace

const LayoutCertificado& layoutCertificadoDerquino() {
  static const LayoutCertificado l = [] {
    LayoutCertificado d;
    d.procedimento = "ImprimeCertificadoSanitarioDerquino";
    d.estilo = Estilo::Pequeno;
    d.observacao = Observacao::LinhasObs;
    d.consultaComestivel = false;
    d.rotinaDoFormulario = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioDerquino;
    d.comestivel = d.naoComestivel = pequena(15, 22, -5, 12, 98, 118, 135);
    d.colunaMarca = 125;
    d.marcaNasObservacoes = false;
    d.largura = 150;
    // This is the description column before the offset; the item table already holds it as 7.
    d.colunaObs = 12;
    return d;
  }();
  return l;
}

const LayoutCertificado& layoutCertificadoCrestiva() {
  static const LayoutCertificado l = [] {
    LayoutCertificado c;
    c.procedimento = "ImprimeCertificadoSanitarioCrestiva";
    c.estilo = Estilo::Pequeno;
    c.observacao = Observacao::Fatias;
    c.consultaComestivel = false;
    c.rotinaDoFormulario = &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario;
    c.comestivel = c.naoComestivel = pequena(12, 10, 0, 15, 76, 97, 113);
    c.variaPorMetodo = true;
    // The alternative variant that goes with variaPorMetodo: it starts one line lower, and the
    // offset of -10 turns 15, 76, 97 and 113 into 5, 66, 87 and 103.
    c.metodoC = pequena(13, 10, -10, 15, 76, 97, 113);
    c.colunaMarca = 125;
    c.asteriscos = 70;
    c.colunaAsteriscos = 15;
    c.largura = 126;
    c.colunaObs = 15;
    return c;
  }();
  return l;
}

void ImprimeCertificadoSanitarioDerquino(ui::TComponent** f) { executa(layoutCertificadoDerquino(), f); }
void ImprimeCertificadoSanitarioCrestiva(ui::TComponent** f) { executa(layoutCertificadoCrestiva(), f); }

}  // namespace zorda::layouts::certificado
