/*
 * Builds a dialog over the current row of the editor's DS_Permissao_Agente: a user field and eight
 * check boxes share that data source, so each control edits the same row. The user can be typed,
 * or picked with the button, and F3 in the edit clicks that button. The pick runs the global
 * search and writes its result to USUARIO, and no method here posts the row.
 */
#include "salesparams/U_ParametrosVendaDetalheAgente.h"

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"

#include <QGridLayout>

namespace zorda::salesparams {

// The controls keep the address of a data source inside editor, so editor must be non-null and
// outlive them.
TF_ParametrosVendaDetalheAgente::TF_ParametrosVendaDetalheAgente(TF_ParametrosVendaDetalhe* editor, const QString& name)
    : TCF_DetailGridXE(editor, name) {
  setCaption(QStringLiteral("Detalhes Permissões Agentes"));
  auto* layout = new QGridLayout(ClientArea);
  Label1 = new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Usuário"));
  DBEdit1 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit1"));
  b_usuario = new TSpeedButton(this, ClientArea, QStringLiteral("b_usuario"));
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(DBEdit1, 0, 1);
  layout->addWidget(b_usuario, 0, 2);
  GroupBox1 = new TGroupBox(this, ClientArea, QStringLiteral("GroupBox1"), QStringLiteral("Tipos Permitidos"));
  auto* tipos = new QGridLayout(GroupBox1);
  layout->addWidget(GroupBox1, 1, 0, 1, 3);
  // Pairs of field name and caption. The order must match caixas, because i indexes both: i = 2
  // binds DBCheckBox3 to VENDEDOR with the caption "Vendedor".
  const char* const nomes[][2] = {{"GERENTE", "Gerente"},         {"SUPERVISOR", "Supervisor"}, {"VENDEDOR", "Vendedor"},
                                  {"REPRESENTANTE", "Representante"}, {"REVENDA", "Revenda"},       {"SUPLENTE", "Suplente"},
                                  {"PROMOTOR", "Promotor"},       {"DEMONSTRADOR", "Demonstrador"}};
  TDBCheckBox** caixas[] = {&DBCheckBox1, &DBCheckBox2, &DBCheckBox3, &DBCheckBox4, &DBCheckBox5, &DBCheckBox6, &DBCheckBox7, &DBCheckBox8};
  for (int i = 0; i < 8; ++i) {
    auto* c = new TDBCheckBox(this, GroupBox1, QStringLiteral("DBCheckBox%1").arg(i + 1), QString::fromUtf8(nomes[i][1]));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataField(QLatin1String(nomes[i][0]));
    c->setDataSource(&editor->DS_Permissao_Agente);
    // Fills two columns row by row: i = 5 lands in row 2, column 1.
    tipos->addWidget(c, i / 2, i % 2);
    *caixas[i] = c;
  }
  DBEdit1->setDataField(QStringLiteral("USUARIO"));
  DBEdit1->setDataSource(&editor->DS_Permissao_Agente);
  b_usuario->OnClick = bindHandler<TF_ParametrosVendaDetalheAgente>(this, &TF_ParametrosVendaDetalheAgente::b_usuarioClick);
  DBEdit1->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { DBEdit1KeyDown(s, k, m); };
}

void TF_ParametrosVendaDetalheAgente::b_usuarioClick(TComponent*) {
  DBEdit1->setFocus();
  const QVariant usuario = F_PesquisaGlobalXE->Open(sql::kUsuariosZorda, 1, 1, 1, pgWordSearch, QString());
  // A search that ends without a choice leaves here, before the row is switched to edit or
  // changed.
  if (usuario.isNull() || !usuario.isValid())
    return;
  zorda::data::DataSet* agentes = DBEdit1->DataSource()->dataSet();
  // A field takes a value while its dataset is in Edit or Insert, so a row that is merely being
  // browsed is moved to Edit first; a new row stays in Insert.
  if (agentes->state() != zorda::data::DataSetState::Edit && agentes->state() != zorda::data::DataSetState::Insert)
    agentes->edit();
  agentes->fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
}

void TF_ParametrosVendaDetalheAgente::DBEdit1KeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F3)
    b_usuario->Click();
}

}  // namespace zorda::salesparams
