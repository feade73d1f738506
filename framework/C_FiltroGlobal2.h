#pragma once
// The second series' filter dialog: a grid of criteria rows (connector, column, operator, values)
// that become WHERE lines after the statement's "/* Clausula WHERE */" marker, its sort kept. The
// values reach the statement as bound parameters of the column's type, placed after the statement's
// own parameters.

#include "framework/zorda_framework_export.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <vector>

namespace zorda::framework {

using namespace zorda::ui;

// The criteria rows' columns: CONECTOR 2, CAMPO 30, OPERADOR 15, VALOR1 40, VALOR2 40 characters.
ZORDA_FRAMEWORK_EXPORT void defineCamposCriterio(zorda::data::MemTable& t);
// Empties target and appends every row of source, field by field in column order.
ZORDA_FRAMEWORK_EXPORT void copiaCriterios(zorda::data::DataSet& source, zorda::data::MemTable& target);

class ZORDA_FRAMEWORK_EXPORT TF_FiltroGlobal2 : public TForm {
 public:
  explicit TF_FiltroGlobal2(TComponent* owner);
  ~TF_FiltroGlobal2() override;
  const char* className() const override { return "TF_FiltroGlobal2"; }

  TPanel* Panel_ToolBar;
  TToolBar* ToolBar1;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TLabel *Label1, *Label2, *Label3, *Label4;
  TDBGrid* DBCtrlGrid1;
  TComboBox* DBComboBox3;  // CONECTOR
  TComboBox* DBComboBox1;  // CAMPO
  TComboBox* DBComboBox2;  // OPERADOR
  TEdit* DBEdit1;          // VALOR1
  TEdit* DBEdit2;          // VALOR2
  TPanel* DBNavigator1;
  TSpeedButton* NavInsert;
  TSpeedButton* NavDelete;
  zorda::data::MemTable Q_Criterio;
  zorda::data::DataSource DS_Criterio{&Q_Criterio};
  zorda::data::Query QryTeste;

  struct ParametroValor {
    QString name;
    zorda::data::FieldType type;
    QVariant value;
    bool bound;
  };
  std::vector<ParametroValor> ParametersValues;
  QString CampoDefault;
  bool OK = false;

  void Filtro(zorda::data::Query*& MTable);
  virtual void B_OKClick(TComponent* Sender);
  virtual void B_CancelaClick(TComponent* Sender);
  // The editing rules of the value boxes for the current row's operator.
  void AjustaValores();

 private:
  void carregaEditores();
  void gravaEditor(const char* campo, const QString& valor);
  bool aplica(zorda::data::Query& q);
  bool carregando_ = false;
};


}  // namespace zorda::framework
