#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Gorvant.h"

namespace zorda::layouts::certificado {

namespace {

// Item columns (weight, quantity, volume kind) and the page block, line by line.
const VarianteCertificado kGorvantComestivel{
    16, 18, 80, 103, 122, {35, 30, 60, 80, 103, 122, 37, 37, 106, 39, 37, 106, 41, 49, 106, 43, 36, 106, 45, 49, 106, 47, 99,
                           50, 64, 101, 115, 150}};
const BlocoCertificado kBlocoNaoComestivel{34, 30, 60, 78, 100, 120, 36, 37, 106, 38, 37, 106, 40, 49, 106,
                                           42, 36, 106, 45, 49, 106, 47, 95, 49, 62, 101, 115, 150};
const VarianteCertificado kGorvantNaoComestivel{19, 14, 78, 100, 119, kBlocoNaoComestivel};
const VarianteCertificado kFerraskoComestivel{
    18, 16, 80, 103, 122, {35, 30, 60, 80, 103, 122, 37, 37, 106, 39, 37, 106, 41, 49, 106, 43, 36, 106, 45, 49, 106, 47, 99,
                           49, 53, 92, 108, 142}};
const VarianteCertificado kFerraskoNaoComestivel{18, 14, 78, 100, 119, kBlocoNaoComestivel};
const VarianteCertificado kPentrova{
    17, 12, 85, 106, 130, {29, 30, 60, 85, 106, 132, 33, 37, 106, 35, 37, 106, 37, 40, 106, 39, 34, 106, 41, 49, 106, 43, 85,
                           47, 62, 101, 117, 150}};
const VarianteCertificado kBelvosta{
    20, 16, 77, 100, 130, {38, 30, 60, 77, 100, 130, 40, 37, 115, 42, 37, 115, 44, 40, 115, 46, 34, 115, 48, 49, 115, 50, 90,
                           53, 62, 101, 117, 150}};

LayoutCertificado monta(const char* procedimento, const VarianteCertificado& comestivel, const VarianteCertificado& naoComestivel,
                        const char* marca = "") {
  LayoutCertificado l;
  l.procedimento = procedimento;
  l.comestivel = comestivel;
  l.naoComestivel = naoComestivel;
  tabelasDaFaixa(l.comestivel);
  tabelasDaFaixa(l.naoComestivel);
  l.marca = QString::fromLatin1(marca);
  return l;
}

}  // namespace

const LayoutCertificado& layoutCertificadoGorvant() {
  static const LayoutCertificado l =
      monta("ImprimeCertificadoSanitarioGorvant", kGorvantComestivel, kGorvantNaoComestivel);
  return l;
}
const LayoutCertificado& layoutCertificadoGorvantPentrova() {
  static const LayoutCertificado l = monta("ImprimeCertificadoSanitarioGorvantPentrova", kPentrova, kPentrova);
  return l;
}
const LayoutCertificado& layoutCertificadoGorvantBelvosta() {
  static const LayoutCertificado l = [] {
    LayoutCertificado b = monta("ImprimeCertificadoSanitarioGorvantBelvosta", kBelvosta, kBelvosta);
    b.lacreZero = QStringLiteral("XXXXXX");
    b.mascaraAno = QStringLiteral("yy");
    return b;
  }();
  return l;
}
const LayoutCertificado& layoutCertificadoGorvantAmbrezo() {
  static const LayoutCertificado l =
      monta("ImprimeCertificadoSanitarioGorvantAmbrezo", kGorvantComestivel, kGorvantComestivel, "/*PRG#8276*/");
  return l;
}
const LayoutCertificado& layoutCertificadoFerrasko() {
  static const LayoutCertificado l =
      monta("ImprimeCertificadoSanitarioFerrasko", kFerraskoComestivel, kFerraskoNaoComestivel, "/*PRG#8156*/");
  return l;
}

void ImprimeCertificadoSanitarioGorvant(ui::TComponent** f) { executa(layoutCertificadoGorvant(), f); }
void ImprimeCertificadoSanitarioGorvantPentrova(ui::TComponent** f) { executa(layoutCertificadoGorvantPentrova(), f); }
void ImprimeCertificadoSanitarioGorvantBelvosta(ui::TComponent** f) { executa(layoutCertificadoGorvantBelvosta(), f); }
void ImprimeCertificadoSanitarioGorvantAmbrezo(ui::TComponent** f) { executa(layoutCertificadoGorvantAmbrezo(), f); }
void ImprimeCertificadoSanitarioFerrasko(ui::TComponent** f) { executa(layoutCertificadoFerrasko(), f); }

}  // namespace zorda::layouts::certificado
