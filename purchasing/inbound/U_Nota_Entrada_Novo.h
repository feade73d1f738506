#pragma once
// TF_Nota_Entrada_Novo (F_Nota_Entrada_Novo), "Notas Entrada": the browse form of inbound invoices.
// Its query Q_Nota_Entrada is the record buffer of the invoice being edited: the header editor
// TF_Nota_Entrada_Detalhe_Novo binds to DS_Nota_Entrada, and the invoice record's defaults, save
// rules and follow-ups (U_Nota_Entrada_Novo_Registro.cpp) run in this query's events, whoever posts.
// No export of the library shows this form: the CT-e batch import creates it and runs FormShow, the
// XML import forms call FormShow and B_AlteraClick.

#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QColor>
#include <QHash>
#include <QVariant>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_Detalhe_Novo;

// The invoice a complement invoice refers to (BuscaNFOrigem), fields in the system's order.
struct TRetornoNFOrigem {
  double codigo_empresa = 0;
  double sequencial_nota_entrada = 0;
  double cod_cli_for = 0;  // the supplier's code, or the client's for a return
  int devolucao = 0;
  double Nota_Entrada = 0;
  QString Serie;
  double Nota_Complemento = 0;
  QString Serie_Complemento;
};

class TF_Nota_Entrada_Novo : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Nota_Entrada_Novo(TComponent* owner);
  ~TF_Nota_Entrada_Novo() override;
  const char* className() const override { return "TF_Nota_Entrada_Novo"; }

  // Criterion bar.
  TComboBox* Combo_Empresa;
  TComboBox* ComboCampo;
  TComboBox* ComboOperador;
  TEdit* Word_Search;
  TSpeedButton* btnPesquisaEmitente;
  TLabel* lblNomeEmitente;
  TSpeedButton* btnLocaliza;
  TSpeedButton* BtneDoc;
  TMenuItem* ImportaXML1;
  TMenuItem* eDoc1;
  // Pages.
  TPageControl* pgPrincipal;
  TTabSheet* tsNotasEntrada;
  TTabSheet* tsImportacaoXML;
  TTabSheet* tsMultiCTe;
  // List page.
  TLabel* lblPeriodoEntrada;
  TDateTimePicker* DataInicialEd;
  TDateTimePicker* DataFinalEd;
  TLabel* lblSituacao;
  TCheckBox* cbAbertas;
  TCheckBox* cbAdvertencias;
  TCheckBox* cbDivergentes;
  TCheckBox* cbCanceladas;
  TCheckBox* cbDenegadas;
  TCheckBox* cbFechadas;
  TCheckBox* cbAgAnalise;
  TCheckBox* cbAnalisado;
  TcxGridDBTableView* view_NotasEntrada;
  TSpeedButton* btn_ExportaExcelNotaEntrada;

  zorda::data::Query Q_Nota_Entrada;
  zorda::data::DataSource DS_Nota_Entrada{&Q_Nota_Entrada};
  zorda::data::UpdateSql Upd_Nota_Entrada;
  zorda::data::Query Q_Empresa;
  zorda::data::Query Q_ConfigZorda;
  zorda::data::Query Q_NotaEntradaParametro;
  zorda::data::Query qryFluxoEntrada;
  zorda::data::Query Q_BuscaNFOrigem;

  // Form state read by the header editor and the save rules.
  bool vAtivaCadNotaEntrada = false;
  int utiliza_nfe = 0;
  int tipo_ambiente = 0;
  QString vFluxoEntrada;
  QString vCalculoFaturamento;
  bool v_AprovacaoTituloPagar = false;
  QString v_numero_titulo;
  QString SQLOriginalNotaEntrada;
  double id_categoria_MultiCTe = 0;
  bool vLimpaMemo = false;
  QString Erro, MsgErro, CNPJDestinatario;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  virtual void btnLocalizaClick(TComponent* Sender);
  virtual void BtneDocClick(TComponent* Sender);
  virtual void btn_ExportaExcelNotaEntradaClick(TComponent* Sender);
  virtual void ComboCampoCloseUp(TComponent* Sender);
  virtual void ComboOperadorCloseUp(TComponent* Sender);
  virtual void Combo_EmpresaCloseUp(TComponent* Sender);
  virtual void Word_SearchChange(TComponent* Sender);
  virtual void Word_SearchExit(TComponent* Sender);
  virtual void btnPesquisaEmitenteClick(TComponent* Sender);
  virtual void pgPrincipalChange(TComponent* Sender);
  virtual void view_NotasEntradaCustomDrawCell(TComponent* Sender, TGridCell& Cell);
  // The ellipsis button of the MDe column: the manifest history of the current invoice.
  virtual void view_NotasEntradaULTIMO_EVENTOPropertiesButtonClick(TComponent* Sender);

  // Events of Q_Nota_Entrada (the record's own are in U_Nota_Entrada_Novo_Registro.cpp).
  void Q_Nota_EntradaBeforeOpen(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterOpen(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaBeforeDelete(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaBeforePost(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterPost(zorda::data::DataSet& DataSet);
  void Q_Nota_EntradaAfterScroll(zorda::data::DataSet& DataSet);

  TRetornoNFOrigem BuscaNFOrigem(TRetornoNFOrigem NF);

  // The company box's code (0 for "<Todas>"), and choosing a company in it.
  double codigoEmpresaSelecionada() const;
  void selecionaEmpresa(double codigo);
  // Font colour of a situation box, as FormShow took it from the database.
  QColor corSituacao(const QString& situacao) const;

  // The supplier-XML import's hand-over while the list exists (U_Nota_Entrada_Novo_EntregaXml.cpp):
  // an imported invoice closed through the header editor's close-and-check, then shown in it.
  void registraEntregaImportacao();
  void fechaNotaImportada(double nota, bool multiCte);
  void abreNotaImportada(double nota);

 private:
  void localizaNotas();
  void reabreNotas();
  // The Localiza criterion into the list's text (the value into `valor`); false without one.
  bool aplicaCriterio(QString& texto, QVariant& valor);
  // The list's text with the blocks switched as BeforeOpen asks: CHAVE for a key, else DATA, and
  // PERIODO while the period applies.
  QString textoComBlocos(const QString& texto, double chave, bool periodo);
  QHash<QString, QString> blocos_;
  void habilitaSituacoes();
  // Rules 5 to 26 of the save, after the four that need no category.
  void regrasGravacao(zorda::data::DataSet& ds);
  // The stored row of the invoice before this edit (null values for a new row).
  bool novo(const zorda::data::DataSet& ds) const;
  QHash<QString, QColor> cores_;
};

extern LibraryGlobal<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

}  // namespace zorda::purchasing::inbound
