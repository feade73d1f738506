/*
 * Describes three certificates that share one page form and gives each an entry point into the
 * shared certificate run. A common builder sets the item area, the observation settings and the
 * page block, with a flag that selects the northern plant's block. Each layout then adds its
 * sender settings, and the last one also replaces the way observations and page changes are
 * handled. The descriptions are built on first use and kept.
 */
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Dravonne.h"

namespace zorda::layouts::certificado {

namespace {

// The page block of the Dravonne form; the northern plant's carries no totals, its sender is the
// fixed legal name and its shipper the current row's.
Tabela blocoDravonne(bool norte) {
  Tabela t = {cc(24, 22, "@NOTAS"), cc(24, 52, "@SERIE"), cc(24, 116, "@GRAUS")};
  if (!norte) {
    // Columns 76 and 97 repeat those of the item table in dravonne, so each total stands under its
    // own column. Move them in both places.
    t.push_back(cn(24, 76, "@PESO", ",0.000", 15));
    t.push_back(cn(24, 97, "@QUANTIDADE", ",0.00", 10));
  }
  // The flag changes only the field names of the sender and the shipper, never their positions.
  const Tabela resto = {cc(26, 86, norte ? "@RAZAO_FIXA" : "@REMETENTE"),
                        cc(27, 86, "@CONSIGNATARIO"),
                        cc(28, 86, norte ? "EMBARCADOR" : "@EMBARCADOR"),
                        cc(29, 29, "@TRANSPORTE_PLACA"),
                        cc(29, 86, "DESTINO"),
                        cc(30, 30, "@HORA"),
                        cc(30, 86, "@LACRE"),
                        cc(31, 61, "@VIAS"),
                        cc(34, 76, "@DIA", Fonte::Normal),
                        cc(34, 86, "@MES", Fonte::Normal),
                        cc(34, 126, "@ANO", Fonte::Normal)};
  // The finished table has 16 cells, or 14 for the northern plant, which lacks the two totals.
  t.insert(t.end(), resto.begin(), resto.end());
  return t;
}

// Sets what the three layouts have in common. It returns by value, so each caller changes its own
// copy, and whatever it assigns afterwards replaces the setting made here.
LayoutCertificado dravonne(const char* procedimento, bool norte) {
  LayoutCertificado l;
  l.procedimento = procedimento;
  l.estilo = Estilo::Autonomo;
  l.observacao = Observacao::Fatias;
  l.consultaComestivel = false;
  l.mascaraAno = QStringLiteral("yy");
  VarianteCertificado v;
  v.primeiraLinha = 11;
  v.linhasPorPagina = 12;
  v.item = itemPadrao(9, 76, 97, 110);
  v.pagina = blocoDravonne(norte);
  // The edible flag is not consulted, and both cases get the same variant.
  l.comestivel = l.naoComestivel = v;
  l.colunaMarca = 124;
  l.asteriscos = 73;
  // Asterisks and observations start in column 9, the description column of the items; a shift of
  // that column concerns all three settings.
  l.colunaAsteriscos = 9;
  l.largura = 126;
  l.colunaObs = 9;
  return l;
}

}  // namespace

const LayoutCertificado& layoutCertificadoDravonne() {
  static const LayoutCertificado l = [] {
    LayoutCertificado d = dravonne("ImprimeCertificadoSanitarioDravonne", false);
    // The block prints @REMETENTE here, so the sender rule is set along with a key and a default
    // for both the plant and the legal name.
    d.remetente = Remetente::PlantaEmpresa3;
    d.chavePlanta = QStringLiteral("dravonne_certificado_planta");
    d.padraoPlanta = QStringLiteral("DRAVONNE ALIMENTOS LTDA");
    d.chaveRazao = QStringLiteral("dravonne_certificado_razao_social");
    d.padraoRazao = QStringLiteral("DRAVONNE INDUSTRIA DE ALIMENTOS S.A.");
    return d;
  }();
  return l;
}

const LayoutCertificado& layoutCertificadoDravonneNorte() {
  static const LayoutCertificado l = [] {
    LayoutCertificado d = dravonne("ImprimeCertificadoSanitarioDravonneNorte", true);
    // Only the legal name is needed, since this block prints @RAZAO_FIXA; the sender rule keeps
    // its default and no plant is set.
    d.chaveRazao = QStringLiteral("dravonnenorte_certificado_razao_social");
    d.padraoRazao = QStringLiteral("DRAVONNE NORTE ALIMENTOS LTDA");
    return d;
  }();
  return l;
}

// The Dravonne block and sender rule with the observation framed at the foot of every page, a new
// page at every change of invoice and the preview always on.
const LayoutCertificado& layoutCertificadoSolvenna() {
  static const LayoutCertificado l = [] {
    LayoutCertificado d = dravonne("ImprimeCertificadoSanitarioSolvenna", false);
    // Replaces the Fatias set by dravonne, so it must follow that call. The item area, the block
    // and the width of 126 stay as the builder made them.
    d.observacao = Observacao::Moldura;
    d.linhaMarca = LinhaDaMarca::Corrente;
    d.previa = true;
    d.novaPaginaPorNota = true;
    d.remetente = Remetente::PlantaEmpresa3;
    d.chavePlanta = QStringLiteral("solvenna_certificado_planta");
    d.padraoPlanta = QStringLiteral("SOLVENNA ALIMENTOS LTDA");
    d.chaveRazao = QStringLiteral("solvenna_certificado_razao_social");
    d.padraoRazao = QStringLiteral("SOLVENNA INDUSTRIA E COMERCIO DE CARNES S.A.");
    return d;
  }();
  return l;
}

void ImprimeCertificadoSanitarioDravonne(ui::TComponent** f) { executa(layoutCertificadoDravonne(), f); }
void ImprimeCertificadoSanitarioDravonneNorte(ui::TComponent** f) { executa(layoutCertificadoDravonneNorte(), f); }
void ImprimeCertificadoSanitarioSolvenna(ui::TComponent** f) { executa(layoutCertificadoSolvenna(), f); }

}  // namespace zorda::layouts::certificado
