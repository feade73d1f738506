#pragma once
// The tax computations of one inbound item that need no editor: the IPI and ISS bases and values, the
// PIS/COFINS bases with the court-order deductions and the creditable rate stored before posting,
// the ICMS relief (net ICMS, relieved value, reason and adjustment code), and the rate differential
// (the calculation form chosen by rules, the package's base and value, the shared DIFAL of the
// "DIFAL" tab). The item editor's recomputation, the unit-cost routine and the header editor call
// them; those reading the database run on the library's connection inside the caller's transaction.

#include "platform/data/query.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace zorda::purchasing::inbound {

// ---- IPI and ISS ----

// What an item's tax bases are made of: goods, the invoice's expenses and discount shares, freight,
// the item's IPI; `semDesconto`: "Não Considerar Desconto nos Impostos".
struct ComposicaoBase {
  double mercadoria = 0, despesas = 0, desconto = 0, frete = 0, valorIpi = 0;
  bool semDesconto = false;
};
// The IPI base: a taxed IPI situation (type 1) leaves the item's own IPI out, any other keeps it.
double BaseCalculoIpi(const ComposicaoBase& c, int tipoTributacaoIpi);
// IPI value: rate × base / 100 for type 1, else 0 (no rounding).
double ValorIpi(int tipoTributacaoIpi, double aliquota, double base);
double BaseCalculoIss(const ComposicaoBase& c);
// ISS value: rate × base / 100 on the decimals (no rounding).
double ValorIss(double aliquota, double base);

// ---- PIS/COFINS ----

// Which of the highlighted ICMS and poverty-fund values leave the PIS and the COFINS base.
struct DeducaoPisCofins {
  bool icmsPis = false, icmsCofins = false, fecpPis = false, fecpCofins = false;
};
// gross − the deducted values per base; never below 0.
void DeduzBasesPisCofins(double bruto, double icmsDestacado, double valorPobreza, const DeducaoPisCofins& d, double& basePis,
                         double& baseCofins);
// NVL(FORNECEDOR.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0); 0 for an unknown supplier.
int BuscaLiminarExcluirIcmsBasePis(double fornecedor);
// The deduction flags of the item (its CST's own rule) or else of the company.
DeducaoPisCofins BuscaDeducaoPisCofins(const zorda::data::Query& item, double empresa);
// OBSERVACAO_IMPOSTO.ALIQUOTA of the CFOP and tax type (3 PIS, 4 COFINS) for the company or for every
// company; 0 when none or on any error.
double BuscaAliquotaObservacaoImposto(double empresa, double cfop, int tipoImposto);
// The creditable rate as a fraction: the presumed credit share of the CFOP's rate when the material's
// classification has one, else the rate / 100; 0 on any error.
double BuscaAliquotaPisCofins(const zorda::data::Query& item, int tipoImposto);

// What drives the PIS/COFINS step of a recomputation besides the item row.
struct PassoPisCofins {
  bool atualizaBase = false, atualizaValorPis = false, atualizaValorCofins = false;
  bool notaComplemento = false;  // a complement invoice keeps its bases
  double despesas = 0, desconto = 0;  // the shares left by the ICMS step (0 under a CIAP credit)
  int tipoTributacao = 0;  // the PIS/COFINS CST's type
  double fornecedor = 0, empresa = 0;  // of the header
};
// Writes BASE_CALCULO_PIS/COFINS, VALOR_PIS_NFE/COFINS_NFE (and the rates of an untaxed type) on the row.
void RecalculaPisCofins(zorda::data::Query& item, const PassoPisCofins& p);

// ---- ICMS relief ----

// net = (base − base × relief / 100) × rate / 100; both results to cents, halves to even.
void CalculaDesoneracao(double& valorIcms, double& valorDesonerado, double base, double aliquotaIcms, double aliquotaDesoneracao);
// The relief step of a recomputation in a special-regime category: with a relief rate the row's ICMS
// value and relieved value by CalculaDesoneracao; without one a relieved value left from before is 0.
void RecalculaDesoneracaoRegimeEspecial(zorda::data::Query& item);
int ExigeBeneficioFiscalIcms(double empresa);
bool ExisteBeneficioIcms(const QString& situacao, double empresa);
// CATEGORIA_AJUSTES_EFD.CODIGO_AJUSTE of purpose 'ID'; empty when none.
void BuscaAjusteIcmsDesonerado(const QString& uf, QString& codigo, double categoria);

// The header and configuration facts the relief decision reads.
struct ContextoDesoneracao {
  QString metodo;  // CONFIG_ZORDA.CALCULO_FATURAMENTO
  int tipoTributacao = 0;  // of the current ICMS CST
  double diferimento = 0, tipoReducao = 0;  // of the CST of the last recomputation
  QString situacao;  // that CST
  double empresa = 0, categoria = 0;
  QString ufEmpresa;
  QString suframa;
  QVariant validadeSuframa;  // a date, or null
  QDate dataEntrada;
  int orgaoPublico = 0;
};
// VALOR_DESONERACAO, MOTIVO_DESONERACAO_ICMS and COD_AJUSTE_ICMS_DESONERADO of the row by the method,
// the CST's type, the registered benefit, the resolution and the SUFRAMA registration.
void CalculaValorDesoneracao(zorda::data::Query& item, const ContextoDesoneracao& c);

// ---- Rate differential ----

double CalculaDiferencialAliquota(const QVariant& aliquotaInterna, const QVariant& aliquotaOrigem);
double CalculaBaseDifAliquota(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                              double aliquotaInterna, int baseLiberada, double baseInformada);
double CalculaValorDifAliquota(const QString& forma, double valorMercadoria, double diferencial, double aliquotaOrigem,
                               double aliquotaInterna, double base);
void CalculaDifAliquota(const QString& forma, double& valor, double& base, double valorMercadoria, double diferencial,
                        double aliquotaOrigem, double aliquotaInterna, int baseLiberada, double baseInformada);
// The form of the first row by level: the ICMS rules (when the automatic rules are on), the
// classification's exception, the supplier; "U" when no row; empty when the deciding value is null.
void BuscaFormaCalculoDifal(const QString& situacao, const QString& ufOrigem, const QString& ufDestino, double fornecedor,
                            double material, double categoria, double natureza, double enquadramento, double classificacao,
                            double cfop, const QDate& dataEntrada, QString& forma);
// MARCAR_AUTO_NOTA_ENTRADA_DIFAL of the company > 0.
bool MarcaAutoNotaEntradaDifal(double empresa);
// CALCULA_DIFAL_CTE of a CT-e invoice (model "57") > 0.
bool VerificaCalculoDifalCte(const QString& modelo, double notaEntrada);

// The "DIFAL" tab's figures; the computation writes the results and the normalised share and
// poverty percentage back. `forma` is the item's calculation form.
struct PartilhaDifal {
  double baseIcms = 0, valorMercadoria = 0;
  double aliquotaDestino = 0, aliquotaInterestadual = 0, percentualPartilha = 0, reducaoDestino = 0, percentualPobreza = 0;
  double baseDestino = 0, valorInicio = 0, valorDestino = 0, valorPobreza = 0;
};
enum class ResultadoPartilha { Calculado, SemMercadoria, Zerado, SemAliquotaDestino, DestinoInvalido };
// Zerado: the rates did not allow it; SemAliquotaDestino: zeroed and the destination rate is missing
// (the caller warns); DestinoInvalido: a double base with a destination of 100 % or more, nothing
// changed; SemMercadoria: nothing changed.
ResultadoPartilha CalculaDifalPartilha(const QString& forma, PartilhaDifal& p);
// The warning "Calcular" shows for a result, empty when none.
QString MensagemPartilhaDifal(ResultadoPartilha r);

// Round to cents with halves to even, as the processor rounds.
double Arredonda2(double v);
// The database's ROUND(v, 2) (halves away from zero).
double ArredondaBanco2(double v);

}  // namespace zorda::purchasing::inbound
