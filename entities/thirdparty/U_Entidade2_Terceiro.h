#pragma once
// TF_Entidade2_Terceiro (F_Entidade2_Terceiro), "Terceiro": the role form of the third party, above
// all the drivers of hired vehicles. A third party is a ZORDA_RH.FUNCIONARIO row of TIPO 'TR',
// shown only while the entity has its link row of role code 10; as with the employee, every post
// of the row applies it and commits the open transaction. Beside the row: the person's companies,
// dependants, references, photo, signature, picture files and transport blocking history.

#include "entities/employee/FotoFuncionario.h"
#include "entities/master/U_Entidade2_PapelForm.h"
#include "entities/master/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/CampoCodigo.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

// The flags of the employee table a new third party row starts at 0 (it never shows them).
ZORDA_ENTITIES_EXPORT const std::vector<const char*>& FlagsZeroTerceiro();
// The first whole number from 1 up missing from the ascending list (1 for none; after the last
// when there is no gap).
ZORDA_ENTITIES_EXPORT double PrimeiraLacuna(const std::vector<double>& Ordenados);

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Terceiro : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Terceiro(TComponent* owner);
  ~TF_Entidade2_Terceiro() override;
  const char* className() const override { return "TF_Entidade2_Terceiro"; }

  TPageControl* PageControl1;
  TTabSheet *tsDadosPessoais, *tsDocumentos, *tsIdentificacao, *tsDependentes, *tsReferencias, *tsFotos, *tsHistorico;
  TDBEdit *dbeEmpresa, *dbeRazaoSocial, *dbeReferencia, *dbeFuncao, *dbeDescricaoFuncao, *dbePis, *dbeCnh, *dbeNomeMae;
  TSpeedButton *sbPesquisaEmpresa, *sbPesquisaCodigoFuncao, *btnProximaReferencia;
  TDBRadioGroup *rgSituacao, *rgSexo;
  TDBCheckBox* cbDeficiente;
  // The kind of deficiency, shown only while "Possui Deficiência" is ticked.
  TDBLookupComboBox* cbTipoDeficiencia;
  zorda::data::Query qryTipoDeficiencia;
  zorda::data::DataSource dsTipoDeficiencia{&qryTipoDeficiencia};
  TImagemFoto* imgFoto;
  TImagemAssinatura* imgAssinatura;
  TButton *btnAdicionaReferencia, *btnAlteraReferencia, *btnExcluiReferencia;
  TButton *btnAdicionaDependente, *btnModificaDependente, *btnExcluiDependente;
  // Mode: 0 add, 1 change, 2 delete.
  void acaoDependente(int Modo);
  TDBGrid *grdReferencias, *grdHistorico, *grdEmpresas, *grdDependentes;

  zorda::data::Query qryFuncionario;
  zorda::data::DataSource dsFuncionario{&qryFuncionario};
  zorda::data::UpdateSql usqlFuncionario;
  zorda::data::Query qryReferencias;
  zorda::data::DataSource dsReferencias{&qryReferencias};
  zorda::data::UpdateSql updReferencias;
  zorda::data::Query Q_Historico;
  zorda::data::DataSource dsHistorico{&Q_Historico};
  zorda::data::Query qryFuncEmpresa;
  zorda::data::DataSource dsFuncEmpresa{&qryFuncEmpresa};
  zorda::data::Query qryFuncDependente;
  zorda::data::DataSource dsFuncDependente{&qryFuncDependente};

  void AbreQuery(double IdEntidade, double CodigoRE, double CodigoEmpresa);
  void AtualizaParametros();
  bool GravaDados();
  void CarregaFoto();
  void AtualizaGridEmpresa(double CSeq);
  void AtualizaGridDependente(double CSeq);
  void dbeEmpresaExit(TComponent* Sender);
  void btnProximaReferenciaClick(TComponent* Sender);
  void dbePisExit(TComponent* Sender);
  // The photo from a file (the name without folder at most 30 characters).
  void GravaFoto(const QString& Arquivo);
  // The signature from a bitmap file (the row saved first).
  void GravaAssinatura(const QString& Arquivo);
  // The companies, reached through the blocking-history grid's menu.
  TPopupMenu* pmEmpresas;
  TMenuItem *miAdicionaEmpresa, *miModificaEmpresa, *miExcluiEmpresa;
  void miAdicionaEmpresaClick(TComponent* Sender);
  void miExcluiEmpresaClick(TComponent* Sender);
  // "Fotos": the entity's picture files (by the master's CODIGO_ENTIDADE).
  zorda::data::Query Q_Arquivo;
  zorda::data::DataSource dsArquivo{&Q_Arquivo};
  zorda::data::UpdateSql Upd_Arquivo;
  TDBGrid* grdArquivos;
  TImagemAssinatura* imgArquivo;  // the current file's picture
  TButton *btnAdicionaArquivo, *btnExcluiArquivo;
  void AbreArquivos();
  QVariant CodigoEntidade() const;
  // The picture from a file: false (after "Erro ao Carregar Arquivo!") when it could not be stored.
  bool AdicionaArquivo(const QString& Arquivo);
  void btnAdicionaArquivoClick(TComponent* Sender);
  void btnExcluiArquivoClick(TComponent* Sender);
  void imgArquivoDblClick(TComponent* Sender);
  void btnAdicionaReferenciaClick(TComponent* Sender);
  void btnAlteraReferenciaClick(TComponent* Sender);
  void btnExcluiReferenciaClick(TComponent* Sender);

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormDestroy(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;

  TContratoPapel Contrato;

 private:
  void depoisDeInserir(zorda::data::DataSet& ds);
  void antesDeGravar(zorda::data::DataSet& ds);
  void depoisDeGravar(zorda::data::DataSet& ds);
  void paginaDadosPessoais();
  void fpasDaEmpresa();
  void garanteLinha();
  [[noreturn]] void recusa(const QString& texto, TMsgDlgType tipo, QWidget* foco);
  bool editando() const;
  // The references' dialog on the list: a new reference or the current one; the list read again.
  void editaReferencia(bool Nova);

  TEntidade entidade_;
  std::list<zorda::framework::TCampoCodigo> campos_;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Terceiro> F_Entidade2_Terceiro;

}  // namespace zorda::entities
