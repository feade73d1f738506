#pragma once
// "Parâmetros de Impressão do Certificado / Guia": the print form of the transit guide and the
// sanitary certificate of one outgoing invoice. The invoice (its key, number and company) is handed to the form
// before it is shown; the form loads the company's defaults, and its print action reopens the report
// rows, sets the matrix page for the configured layout name, opens the printer, calls the layout
// through the print dispatch and closes the printer. The layouts read the form's controls, report
// rows and public fields through the address of the form variable.

#include "framework/C_Print_Form.h"
#include "framework/NumEdit.h"
#include "printing/zorda_layouts_export.h"
#include "platform/ui/controls.h"

#include <memory>

namespace zorda::data {
class Query;
}
namespace zorda::printing {
class TRDprint;
}

namespace zorda::layouts::certificado {

using namespace zorda::ui;

class ZORDA_LAYOUTS_EXPORT TF_Rel_Nota_Avulsa_Certificado_Inspecao : public framework::TF_Print_Form {
 public:
  explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner);
  ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;
  const char* className() const override { return "TF_Rel_Nota_Avulsa_Certificado_Inspecao"; }

  // The invoice being certified: its key, its number and its company.
  void defineNota(double sequencialNotaSaida, double notaSaida, double codigoEmpresa);
  double SequencialNotaSaida() const { return sequencial_; }
  double NotaSaida() const { return nota_; }
  double CodigoEmpresa() const { return empresa_; }
  // The company of the document being certified as the e-document manager's selected row names it:
  // its legal name (NOME_EMPRESA) and its city and state (CIDADE). The totals blocks print them.
  void defineDocumento(const QString& nomeEmpresa, const QString& cidade);
  QString NomeEmpresaDocumento() const { return nomeEmpresaDocumento_; }
  QString CidadeDocumento() const { return cidadeDocumento_; }

  TRadioGroup* rgTipoDocumento;
  TEdit *edSerie, *edGrau1, *edGrau2, *edNumeroLacre, *edtEstabelecimentoOrigem, *edMeioTransporte, *edPlaca, *EdtSif;
  framework::TNumEdit* edVias;
  TDateTimePicker* AdrockDateTimeEdit3;  // seal time
  TMemo* Memo1;
  TLabel* LblSIF;
  std::unique_ptr<data::Query> Q_Relatorio, Q_Verifica_Imprime_Dados, Q_Parametro_Impressao;
  printing::TRDprint* RDprint1;

  // Shared with the layouts.
  int Col = 0;
  double Total_Quantidade = 0, Total_Peso = 0, Total_Formulario_Qtde = 0, Total_Formulario_Peso = 0;
  QString Consignatario_Ini, Consignatario_Fim, Destino_Ini, Destino_Fim;
  bool ImprimeDiversos = false, ChecouDiversos = false;
  int layout_comestivel = 0;

  void FormShow(TComponent* Sender) override;
  void B_VisualizaClick(TComponent* Sender) override;
  void B_ImprimeClick(TComponent* Sender) override;  // the same handler
  void ExecutaImpressaoCertificado();
  void ExecutaImpressaoGuiaTransito();
  void VerificaDiversos();
  static QString RemoveChar(const QString& texto);
  // 1 when the certified invoice carries edible products (a mix counts as edible), else 0; no
  // product: "Não há produtos para imprimir!" and the action is aborted.
  int VerificaProdutoComestivelNaoComestivel();

  // The header-and-totals blocks the certificate and guide layouts print at their page breaks and at
  // the end, on the printer the form opened, from the report row the layout has reached
  // (their position tables stand in the form's totals unit).
  void ImprimeTotaisCertificadoSanitario();
  void ImprimeTotaisCertificadoSanitarioDerquino();
  void ImprimeTotaisGuiaTransitoSaventi();
  void ImprimeTotaisGuiaTransitoSaventiLorquema();
  void ImprimeTotaisGuiaTransitoDerquino();
  void ImprimeTotaisGuiaTransitoPellaris();

 private:
  double sequencial_ = 0, nota_ = 0, empresa_ = 0;
  QString nomeEmpresaDocumento_, cidadeDocumento_;
  bool relatorioSaventi_ = false;  // the report text of the Ambrezo guide, once taken, for the form's life
};

// Shows the form modally for the outgoing invoice of that key (its number and company read from the
// invoice) and frees it, as the e-document manager's "Certificados" does for each selected document.
ZORDA_LAYOUTS_EXPORT void MostraCertificadoDaNota(double sequencialNotaSaida);

// The page the form sets for a configured certificate layout name (exact, case-sensitive); fields
// left at 0 keep what the printer holds.
struct PaginaCertificado {
  int linhas = 0, colunas = 0, lpp = 0, cpp = 0;
};
ZORDA_LAYOUTS_EXPORT PaginaCertificado paginaDoCertificado(const QString& nome);

// The page the form sets for a configured transit-guide name (exact, case-sensitive), over the 44
// lines and 136 columns set first; fields left at 0 keep what the printer holds. `comestivel`: the
// guide's geometry depends on the edible check (Malvotta, Ostravia), which the form runs first and
// hands in as `resultado`.
struct PaginaGuia {
  PaginaCertificado pagina;
  bool comestivel = false;
};
ZORDA_LAYOUTS_EXPORT PaginaGuia paginaDaGuia(const QString& nome, int resultado = 0);

}  // namespace zorda::layouts::certificado
