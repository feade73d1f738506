#pragma once
// The NF-e text generator: a small progress form that owns the generator's statements and its
// method gerarNFe. A caller creates TF_NFe, assigns F_NFe, shows it, calls gerarNFe with the keys of
// the invoices and the kind, and releases the form (also on an exception). For each invoice found
// the run builds its text in the NF-e TXT import layout, keeps it in the kind's log table and, by
// the company's emitter type, writes one file for the run into PASTA_DESTINO_NFE (2), or offers the
// emitter web application (1); it lists the selected invoices nothing was produced for and shows the
// conference report of the run's documents.

#include "platform/data/query.h"
#include "platform/printing/report.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "edoc/nfe/zorda_nfe_export.h"

#include <QProgressBar>
#include <array>

namespace zorda::printing::nfe {

using namespace zorda::ui;

// Invoice keys, entries 1 to 200 (entry 0 unused).
using TNronf = std::array<int, 201>;
// Rows 1 to 200 of four texts (row and column 0 unused).
using TMnota = std::array<std::array<QString, 5>, 201>;

class ZORDA_NFE_EXPORT TGauge : public TWidgetControl<QProgressBar> {
 public:
  TGauge(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TGauge"; }
  void AddProgress(int n) { setValue(value() + n); }
};

class ZORDA_NFE_EXPORT TF_NFe : public TForm {
 public:
  explicit TF_NFe(TComponent* owner);
  const char* className() const override { return "TF_NFe"; }

  TLabel* lblBuscandoNFs;
  TLabel* lblMontandoNFe;
  TLabel* lblGravandoNFe;
  TGauge* GaugeProgressao;

  zorda::data::Query Q_NF;
  zorda::data::Query Q_NFItem;
  zorda::data::Query Q_NF_Referenciadas;
  zorda::data::Query Q_Titulo;
  zorda::data::Query Q_infCpl;
  // The producer invoices' total and the settlement's payment forms of a cattle purchase ("FE").
  zorda::data::Query Q_TotalNFP;
  zorda::data::Query Q_NPR;
  // The conference report and its three statements.
  zorda::data::Query Q_Relatorio;
  zorda::data::Query Q_RelatorioItens;
  zorda::data::Query Q_RelatorioFatura;
  std::unique_ptr<zorda::printing::Report> Relatorio;

  void gerarNFe(TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor);

  // What the last run wrote (empty when it wrote no file).
  QString arquivoGerado;

  // The conference report over the documents under hand-over key 2 (built on first use).
  zorda::printing::Report& relatorio();

 private:
  void fase(TLabel* label, bool ativa);
  void abre(zorda::data::Query& q, const char* prefixo);
  void executaRelatorio();
  void perguntaTransmissao(const QString& ip, const QString& porta);
  QString textoNota(const QString& tpnf, const QString& nNF, QString adicional);
  void gravaLog(const QString& tpnf, const QVariant& chave, const QString& texto);
  void gravaArquivo(const QString& pasta, const QString& nome, const QString& conteudo);
  bool logoCarregado_ = false;
  std::unique_ptr<zorda::data::Query> logQuery_;
  bool logEntrada_ = false;
};

extern ZORDA_NFE_EXPORT LibraryGlobal<TF_NFe> F_NFe;

// The producer text of record Z for a company: "MERCADORIA PRODUZIDA POR " + name + " SIF " + number
// + ". " when the company's CNPJ is listed in the installation's settings ("layouts/nfe_produtoras",
// CNPJs separated by commas; "layouts/nfe_produtora_<cnpj>" a fixed name in place of the legal one)
// and it has an inspection number; else empty.
ZORDA_NFE_EXPORT QString textoProdutora(const QString& cnpj, const QString& razaoSocial, const QString& sif);

}  // namespace zorda::printing::nfe
