#pragma once
// The homologation check of a boleto's parameters. An (account, species) pair with a row in
// ZORDA_FIN.HOMOLOGACAO_BOLETO is either in homologation (HOMOLOGADO 0 or null: every boleto rendered
// from the title screens stores its parameters as the key, enciphered, with a history row and a
// warning) or homologated (any other value: each render is compared with the stored key field by
// field and every change is a row of ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO).
//
// The divergence table is shared by every workstation: a check replaces the rows of its own title
// only and records the title in its connection's hand-over (ZORDA.CLAUSULA_IN, key
// kChaveTitulosHomologacao); ExisteDivergenciaHomologacao and the report read the titles recorded
// there, so concurrent checks never clear or show each other's rows.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_Filter.h"
#include "platform/data/query.h"
#include "platform/printing/report.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace zorda::receivables {

class TF_eDocImpressaoBoleto;

// The hand-over key of the titles checked by this connection's current run or batch.
inline constexpr int kChaveTitulosHomologacao = 61;

struct THomologacaoBoleto {
  double Id_homologacao_boleto = 0;
  QVariant Homologado;
  QString Chave_boleto;
  QString Data_chave_boleto;
  QString Usuario_chave_boleto;
  QString Versao_chave_boleto;
  QString Descricao_conta;
  double Sequencial_titulo_receber = 0;
  double Id_especie_cobranca = 0;
  double sequencial_conta_corrente = 0;
};

// The labels stored as CAMPO_ALTERADO, one per field of the key (58).
ZORDA_RECEIVABLES_EXPORT const QStringList& RotulosChaveHomologacao();

// The key of version "1" of the title on which the generator's boleto query stands: its 58 values
// joined by "|" (not enciphered).
ZORDA_RECEIVABLES_EXPORT QString MontaChaveHomologacao(TF_eDocImpressaoBoleto* form);

// Starts a new list of the titles checked (a run outside a batch, or the title list before a batch).
ZORDA_RECEIVABLES_EXPORT void IniciaVerificacaoHomologacao();

// Runs the check for the title on which the generator's boleto query stands.
ZORDA_RECEIVABLES_EXPORT void VerificaHomologacaoBoleto(TF_eDocImpressaoBoleto* form);

// True when the titles checked in this connection's run (or the one title given) have divergences.
ZORDA_RECEIVABLES_EXPORT bool ExisteDivergenciaHomologacao(double titulo = 0);

// The divergence report ("Divergências Homologação Boleto") of the titles checked in this run.
class ZORDA_RECEIVABLES_EXPORT TF_Rel_DivergenciaHomologacao : public zorda::framework::TFilter {
 public:
  explicit TF_Rel_DivergenciaHomologacao(zorda::ui::TComponent* owner);
  ~TF_Rel_DivergenciaHomologacao() override;
  const char* className() const override { return "TF_Rel_DivergenciaHomologacao"; }

  zorda::data::Query Q_DivergenciaHomologacaoBoleto;
  QString lblUsuario, lblTitulo;

  // The report as it previews (built on the query, which Pr_ImprimeDivergenciaHomologacao reopens).
  std::unique_ptr<zorda::printing::Report> ppRelatorio();
  // Previews the report through the library's preview window; closes the query afterwards.
  void Pr_ImprimeDivergenciaHomologacao();

 private:
  std::unique_ptr<zorda::printing::ReportRowSource> fonte_;
  QImage logotipo_;
  bool logotipoCarregado_ = false;
};

}  // namespace zorda::receivables
