#pragma once
// "Detalhes Permissões Agentes": one agent-type permission row of the parameter editor's
// Q_Permissao_Agente (the user and the eight agent types that user may see).

#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "salesparams/C_FormsXE.h"

namespace zorda::salesparams {

class TF_ParametrosVendaDetalhe;

class TF_ParametrosVendaDetalheAgente : public TCF_DetailGridXE {
 public:
  explicit TF_ParametrosVendaDetalheAgente(TF_ParametrosVendaDetalhe* editor,
                                          const QString& name = QStringLiteral("F_ParametrosVendaDetalheAgente"));
  const char* className() const override { return "TF_ParametrosVendaDetalheAgente"; }

  TLabel* Label1;  // "Usuário"
  TDBEdit* DBEdit1;
  TSpeedButton* b_usuario;
  TGroupBox* GroupBox1;  // "Tipos Permitidos"
  TDBCheckBox *DBCheckBox1, *DBCheckBox2, *DBCheckBox3, *DBCheckBox4, *DBCheckBox5, *DBCheckBox6, *DBCheckBox7, *DBCheckBox8;

  virtual void b_usuarioClick(TComponent* Sender);
  virtual void DBEdit1KeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift);
};

}  // namespace zorda::salesparams
