#pragma once
// The first series' filter dialog: a criterion memo built with operator buttons (or typed), a sort
// list, and a new statement that wraps the browse form's initial one. The statement is tried with a
// probe that returns no rows before the browse form takes it.

#include "framework/ListBox.h"
#include "framework/zorda_framework_export.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

#include <optional>
#include <vector>

namespace zorda::framework {

using namespace zorda::ui;

class ZORDA_FRAMEWORK_EXPORT TF_FiltroGlobal : public TForm {
 public:
  explicit TF_FiltroGlobal(TComponent* owner);
  const char* className() const override { return "TF_FiltroGlobal"; }

  TPanel* Panel_ToolBar;
  TToolBar* ToolBar1;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TPageControl* PageControl1;
  TTabSheet* TabCriterio;
  TTabSheet* TabClassificacao;
  TListBox* ListFieldWhere;
  TMemo* MemoWhere;
  TSpeedButton* SpeedButton1;  // &Limpar
  TSpeedButton* SpeedButton2;  // &Restaurar
  TGroupBox* GroupOperadores;
  TSpeedButton *B_Igual, *B_Diferente, *B_Menor, *B_Maior, *B_MenorIgual, *B_MaiorIgual;
  TSpeedButton *B_E, *B_OU, *B_AbreParenteses, *B_FechaParenteses;
  TSpeedButton *B_IniciadoPor, *B_Contendo, *B_FinalizadoPor, *B_Periodo;
  TListBox* ListFieldOrder;
  TListBox* ListFieldOrderSelect;
  TSpeedButton* B_adiciona;
  TSpeedButton* B_Remove;
  TCheckBox* ckDesc;
  zorda::data::Query Query1;  // the probe

  struct ParameterValue {
    QVariant value;
    QString name;
    int dataType;
  };
  zorda::data::Query* MTable = nullptr;
  QString StrWhere;
  QString ResultCommand;
  std::vector<ParameterValue> ParametersValues;
  int ParametersCount = 0;
  QString SQL_MAINTABLE;
  QString CONDICAO_EXTRA;

  // The new statement (OK) or MainTable's current text (cancel); hidden: the OK step at once.
  QString Filtro(zorda::data::Query*& MainTable, bool Oculto);
  QString Expressao(const QString& titulo, const QString& operador);
  QString ExpressaoLike(int opcao);

  virtual void B_OKClick(TComponent* Sender);
  virtual void B_CancelaClick(TComponent* Sender);
  virtual void SpeedButton1Click(TComponent* Sender);
  virtual void SpeedButton2Click(TComponent* Sender);
  virtual void B_PeriodoClick(TComponent* Sender);
  virtual void B_adicionaClick(TComponent* Sender);
  virtual void B_RemoveClick(TComponent* Sender);

 private:
  // Builds ResultCommand and probes it; false when refused or the probe failed (message shown).
  bool executaOK();
  std::optional<QString> formataValor(const QString& valor);
  zorda::data::Field* campoSelecionado() const;
  void acrescenta(const QString& texto);
};

extern ZORDA_FRAMEWORK_EXPORT LibraryGlobal<TF_FiltroGlobal> F_FiltroGlobal;

// "Erro no filtro!..." with the database's (or the check's) reason.
ZORDA_FRAMEWORK_EXPORT QString mensagemErroFiltro(const QString& motivo);

}  // namespace zorda::framework
