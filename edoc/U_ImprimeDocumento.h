#pragma once
// TF_ImprimeDocumento, "Impressão de Documentos": chooses a document template of the user's folders by
// its code, builds an input control per parameter and previews or prints the template, a report
// template through the report engine or an office document (DOCX/ODT) filled once per row of its
// top-level query. VisualizaDocumentoSemTela and ImprimeDocumentoSemTela run a template without
// showing the screen.

#include "edoc/U_ModeloDocumento.h"
#include "edoc/zorda_edoc_export.h"
#include "framework/C_Print_Form5.h"
#include "platform/data/param.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

#include <memory>

namespace zorda::edoc {

using zorda::ui::TComponent;

class ZORDA_EDOC_EXPORT TF_ImprimeDocumento : public zorda::framework::TF_Print_Form5 {
 public:
  explicit TF_ImprimeDocumento(TComponent* owner);
  ~TF_ImprimeDocumento() override;
  const char* className() const override { return "TF_ImprimeDocumento"; }

  zorda::ui::TLabel* Label1;
  zorda::ui::TEdit* edtDocumento;
  zorda::ui::TSpeedButton* btnDocumento;
  zorda::ui::TLabel* lblDocumento;
  zorda::ui::TGroupBox* gbParametros;
  zorda::data::Query qryParametros;
  zorda::data::Query Q_Reports;

  void FormCreate(TComponent* Sender) override;
  void FormClose(TComponent* Sender, zorda::ui::TCloseAction& Action) override;
  void btnDocumentoClick(TComponent* Sender);
  void edtDocumentoKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
  void edtDocumentoEnter(TComponent* Sender);
  void edtDocumentoChange(TComponent* Sender);
  void edtDocumentoExit(TComponent* Sender);
  void gbParametrosEnter(TComponent* Sender);
  void B_VisualizaClick(TComponent* Sender) override;
  void B_ImprimeClick(TComponent* Sender) override;

  void VisualizaDocumentoSemTela(double ID, const zorda::data::Params& Params, TComponent* Sender);
  void ImprimeDocumentoSemTela(double ID, const zorda::data::Params& Params, TComponent* Sender);

  // ---- the operations (public for the callers' tests)
  void montarParametros(const QString& codigo);
  void limparParametros();
  QString retornarSQLPesquisa(const QString& codigo, const QString& parametro);
  void criarQuerysModelo(const QString& modo, const QString& codigo);
  void atribuirParametros(const QString& codigo);
  void destruirComponentesModelo(const QString& codigo);
  void liberarAutomacao();

  QString DiretorioTemp;
  // The copies of the last office run, in order (what stays open for the user after a preview).
  QStringList DocOpenOffice;
  const ComponentesModelo& componentes() const { return componentes_; }

 private:
  enum class Modo { Tela, Visualizar, Imprimir };
  void executar(TComponent* Sender, Modo modo);
  void carregarParametros(const zorda::data::Params& Params);
  void executarRelatorio(bool visualizar);
  void executarOffice(bool visualizar, TComponent* Sender);
  void pesquisarParametro(QWidget* controle, const QString& nome, bool lista);
  void descricaoParametro(zorda::ui::TEdit* edit, const QString& nome);
  void gravarListas();
  QWidget* controle(const QString& nome) const;
  void bindControles(zorda::data::Query& q);

  QString NovoDocumento;
  QString AntigoDocumento;
  ComponentesModelo componentes_;
  std::unique_ptr<zorda::printing::Report> CurrentReport;
};

// The folder condition: the templates whose folder belongs to a group of the connected user.
ZORDA_EDOC_EXPORT extern const char* const kSqlModelosDoUsuario;

}  // namespace zorda::edoc
