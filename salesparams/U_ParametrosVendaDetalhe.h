#pragma once
// "Detalhes Parâmetros Módulo de Vendas": the tabbed editor of one company's sales parameter row. It
// holds no copy of the row: its data-aware controls are bound to the list form's dsMainTable, whose
// MainTable handlers set the defaults of a new row and run the save steps; the save steps read this
// editor through F_ParametrosVendaDetalhe. The tabs' controls come with their own screens; this unit
// has the editor as a whole: creation, the show sequence, the company selector, the save button and
// its checks, "Novo", closing, and the agent-type permission rows.

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "salesparams/C_FormsXE.h"

namespace zorda::salesparams {

class TF_ParametrosVenda;
class TF_ParametrosVendaDetalheAgente;

class TF_ParametrosVendaDetalhe : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalhe(TComponent* owner, const QString& name = QStringLiteral("F_ParametrosVendaDetalhe"));
  ~TF_ParametrosVendaDetalhe() override;
  const char* className() const override { return "TF_ParametrosVendaDetalhe"; }

  TPanel* Panel4;
  TLabel* Label1;  // "Empresa"
  TDBLookupComboBox* DBLookupComboBox1;
  TPageControl* PageControl1;
  TTabSheet *TabSheet2, *tabEstoqueCentralizado, *TabSheet7, *TabSheet5, *TabSheet6, *TabSheetExp, *TabSheet15, *TabSheet8,
      *TabSheet9, *TabSheet10, *TabSheet24, *tabRoteirizacao;
  TLabel* Label4;    // "Limite Troca"
  TDBEdit* DBEdit4;  // PERCENTUAL_LIMITE_TROCA, first control of an existing row

  zorda::data::Query Q_Empresa;
  zorda::data::DataSource DS_Empresa{&Q_Empresa};
  zorda::data::Query Q_Permissao_Agente;
  zorda::data::DataSource DS_Permissao_Agente{&Q_Permissao_Agente};
  zorda::data::Query Q_PermiteCamara;
  // The advance ICMS-ST account (opened by the ICMS tab's account rule; read by save step 21).
  zorda::data::Query Q_ContaContabilAnt;

  TF_ParametrosVendaDetalheAgente* F_ParametrosVendaDetalheAgente = nullptr;

  // The list form whose MainTable this editor edits.
  TF_ParametrosVenda* Lista() const;

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void PageControl1Change(TComponent* Sender);
  virtual void DBLookupComboBox1CloseUp(TComponent* Sender);
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  // Posting MainTable runs the save steps; its after-post step applies the row, so a new row is
  // inserted once. A failure rolls back and leaves the row in edit with its change pending.
  void Grava() override;
  void Q_Permissao_AgenteAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Permissao_AgenteBeforePost(zorda::data::DataSet& DataSet);
  // Not bound to any control of the editor (no button offers them).
  void b_add_permissaoClick(TComponent* Sender);
  void b_modifica_permissaoClick(TComponent* Sender);
  void b_exclui_permissaoClick(TComponent* Sender);

  // Gives a control of the editor the focus when it exists and can take it, after making its tab
  // (and the tab's own page control) the active page.
  void Foca(const QString& controle, TTabSheet* aba = nullptr);

  bool vValidaObjetoCustoDaContaContabil = false;
  int plano_contas_unificado = 0;
  int permite_enderecar_camara = 0;
  QString nomeTerminal;

 private:
  zorda::data::Query& linha() const;
  bool linhaEmEdicao() const;
  void mostraAba(TTabSheet* aba);
  // Save checks 2 and 3: an account is needed and, when it has a cost centre, a cost object.
  bool verificaConta(const char* ativa, const char* conta, const char* objeto, const QString& semConta,
                     const QString& semObjeto, bool multiCte);
  bool layoutEtiquetaFaltando();
  void recusaLayoutEtiqueta();
  void atualizaVisualizarTipoAgente();
};

extern ui::LibraryGlobal<TF_ParametrosVendaDetalhe> F_ParametrosVendaDetalhe;

}  // namespace zorda::salesparams
