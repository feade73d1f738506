/*
 * Edits one family and group pair of a customer through its own cached query, which the base
 * editor saves because Lista points to it. PreparaDetalhe must run first: it loads the pair and,
 * for a new one, starts an insert that takes the customer from cliente_. The exit handlers look up
 * the descriptions, and a change of family empties the group. When the database refuses a write,
 * onUpdateError shows the message and sets recusado_, which Salva turns into a false result; a
 * good save refreshes the customer form's list.
 */
#include "entities/customer/U_Entidade2_Cliente_Grupo.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Entidade2_Cliente_Grupo> F_Entidade2_Cliente_Grupo;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }

// Runs a search in the shared search form and gives its result, null when nothing was chosen.
// ResultField 2 is the code, so each SELECT passed here must list the name first and the code
// second. The SQL is set before the parameters, which are found by their names in it.
QVariant pesquisa(const QString& sql, const std::vector<std::pair<const char*, QVariant>>& params = {}) {
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(sql);
  for (const auto& [n, v] : params)
    F_PesquisaGlobal->Query.paramByName(QLatin1String(n)).setValue(v);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  return F_PesquisaGlobal->Open();
}

// Makes F3 in the edit press its search button. The key is zeroed so that it is not handled again;
// with the button disabled it passes on untouched.
void f3(TDBEdit* e, TSpeedButton* b) {
  e->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == zorda::ui::VK_F3 && b->isEnabled()) {
      key = 0;
      b->Click();
    }
  };
}
}  // namespace

TF_Entidade2_Cliente_Grupo::TF_Entidade2_Cliente_Grupo(TComponent* owner)
    : TEditorListaCliente(owner, QStringLiteral("F_Entidade2_Cliente_Grupo")) {
  setCaption(t("Família/Grupo"));
  resize(480, 180);
  Lista = &qryGrupoCliente;
  qryGrupoCliente.setConnection(&DataModule_Library->Database1);
  // The group is joined on both codes because its code counts within a family. The LEFT JOINs keep
  // the customer's pair in the result even when a family or group has no match.
  qryGrupoCliente.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ G.CODIGO_CLIENTE, G.CODIGO_FAMILIA, G.CODIGO_GRUPO, F.NOME DESCRICAO_FAMILIA, GR.NOME DESCRICAO_GRUPO"
      " FROM ZORDA_FIN.GRUPO_CLIENTE G LEFT JOIN ZORDA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = G.CODIGO_FAMILIA"
      " LEFT JOIN ZORDA_MAT.GRUPO GR ON GR.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND GR.CODIGO_GRUPO = G.CODIGO_GRUPO"
      " WHERE G.CODIGO_CLIENTE = :CODIGO_CLIENTE AND G.CODIGO_FAMILIA = :CODIGO_FAMILIA AND G.CODIGO_GRUPO = :CODIGO_GRUPO"));
  // The SELECT joins three tables, so the cached row is written by the statements of
  // updGrupoCliente, which touch GRUPO_CLIENTE alone.
  qryGrupoCliente.setCachedUpdates(true);
  qryGrupoCliente.setUpdateObject(&updGrupoCliente);
  updGrupoCliente.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIN.GRUPO_CLIENTE (CODIGO_CLIENTE, CODIGO_FAMILIA, CODIGO_GRUPO)"
      " VALUES (:CODIGO_CLIENTE, :CODIGO_FAMILIA, :CODIGO_GRUPO)"));
  // The edited columns are also what finds the row, so the WHERE uses the values as loaded.
  // Changing 3/7 to 3/9 sets 3 and 9 where the pair is still 3 and 7; with the new values it would
  // find no row.
  updGrupoCliente.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_FIN.GRUPO_CLIENTE SET CODIGO_FAMILIA = :CODIGO_FAMILIA, CODIGO_GRUPO = :CODIGO_GRUPO"
      " WHERE CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
  updGrupoCliente.deleteSql().setText(QStringLiteral(
      "DELETE /*PRG#4358*/ FROM ZORDA_FIN.GRUPO_CLIENTE WHERE CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"
      " AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
  // cliente_ is read at the time of the insert, so it must be set before insert() is called, as
  // PreparaDetalhe does.
  qryGrupoCliente.afterInsert = [this](DataSet& ds) { ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente_); };
  qryGrupoCliente.onUpdateError = [this](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                         zorda::data::UpdateAction& acao) {
    // The constraint named in the error text tells a duplicate pair from other failures.
    MessageBox(e.text().contains(QLatin1String("ZORDA_FIN.FIN0485_0004")) ? t("Esta família e este grupo já estão cadastrados.")
                                                                          : t("Erro durante a gravação dos dados."),
               QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    // Tells Salva that the user has already seen the reason, so the abort that follows needs no
    // second message.
    recusado_ = true;
    acao = zorda::data::UpdateAction::Abort;
  };
  // "Grava" is enabled only while the row is in edit or insert.
  dsGrupoCliente.onStateChange = [this](zorda::data::DataSource&) { B_Grava->setEnabled(editando()); };

  auto* g = new QGridLayout(ClientArea);
  dbeFamilia = editRotulado(this, ClientArea, g, 0, &dsGrupoCliente, "Família", "dbeFamilia", "CODIGO_FAMILIA");
  txtFamilia = new TDBEdit(this, ClientArea, QStringLiteral("txtFamilia"));
  dbeGrupo = editRotulado(this, ClientArea, g, 1, &dsGrupoCliente, "Grupo", "dbeGrupo", "CODIGO_GRUPO");
  txtGrupo = new TDBEdit(this, ClientArea, QStringLiteral("txtGrupo"));
  sbPesquisaFamilia = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaFamilia"), QStringLiteral("..."));
  sbPesquisaGrupo = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaGrupo"), QStringLiteral("..."));
  // The descriptions come from the joined tables and are only shown; none of the write statements
  // uses them.
  for (auto [e, c] : {std::pair{txtFamilia, "DESCRICAO_FAMILIA"}, std::pair{txtGrupo, "DESCRICAO_GRUPO"}}) {
    e->setDataSource(&dsGrupoCliente);
    e->setDataField(QLatin1String(c));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
  }
  g->addWidget(sbPesquisaFamilia, 0, 2);
  g->addWidget(txtFamilia, 0, 3);
  g->addWidget(sbPesquisaGrupo, 1, 2);
  g->addWidget(txtGrupo, 1, 3);
  g->setRowStretch(2, 1);
  FirstTabField = primeiro_ = dbeFamilia;
  sbPesquisaFamilia->OnClick = [this](TComponent* s) { sbPesquisaFamiliaClick(s); };
  sbPesquisaGrupo->OnClick = [this](TComponent* s) { sbPesquisaGrupoClick(s); };
  f3(dbeFamilia, sbPesquisaFamilia);
  f3(dbeGrupo, sbPesquisaGrupo);
  // Any change of the family takes its group away.
  dbeFamilia->OnChange = [this](TComponent*) {
    // Compared with the last text seen, so an event that leaves the text as it was keeps the
    // group. With family 3 and group 7, typing "35" differs from "3" and clears the group, since 7
    // belonged to family 3.
    const QString agora = dbeFamilia->text();
    if (agora == familiaTexto_)
      return;
    familiaTexto_ = agora;
    if (editando() && !qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_GRUPO")).isNull()) {
      qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_GRUPO")).clear();
      qryGrupoCliente.fieldByName(QStringLiteral("DESCRICAO_GRUPO")).clear();
    }
  };
  dbeFamilia->OnExit = [this](TComponent*) {
    if (editando() && !qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA")).isNull())
      qryGrupoCliente.fieldByName(QStringLiteral("DESCRICAO_FAMILIA"))
          .setValue(RetornaValor(QStringLiteral("ZORDA_MAT.FAMILIA"), QStringLiteral("NOME"), QStringLiteral("CODIGO_FAMILIA"), QString(),
                                 qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA")).value()));
  };
  // Looks the group's name up within the current family, as the same group code may exist in
  // several. The family is written with format 'f' and no decimals so that it stays plain digits
  // in the SQL: the default format would turn 1234567 into 1.23457e+06.
  dbeGrupo->OnExit = [this](TComponent*) {
    const auto& fa = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA"));
    const auto& gr = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_GRUPO"));
    if (editando() && !gr.isNull())
      qryGrupoCliente.fieldByName(QStringLiteral("DESCRICAO_GRUPO"))
          .setValue(RetornaValor(QStringLiteral("ZORDA_MAT.GRUPO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_GRUPO"),
                                 QStringLiteral("CODIGO_FAMILIA = ") + QString::number(fa.asFloat(), 'f', 0), gr.value()));
  };
}

TF_Entidade2_Cliente_Grupo::~TF_Entidade2_Cliente_Grupo() {
  destroyComponents();
  // The global is cleared only if it points at this form, so destroying one instance does not lose
  // another.
  if (F_Entidade2_Cliente_Grupo == this)
    F_Entidade2_Cliente_Grupo = nullptr;
}

// Loads the pair and, with Insere, starts a new row. The order matters: cliente_ is set before
// insert(), whose handler reads it, and the query is closed before its parameters change.
void TF_Entidade2_Cliente_Grupo::PreparaDetalhe(int CCliente, int CFamilia, int CGrupo, bool Insere) {
  cliente_ = CCliente;
  familia_ = CFamilia;
  grupo_ = CGrupo;
  qryGrupoCliente.close();
  qryGrupoCliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(CCliente);
  qryGrupoCliente.paramByName(QStringLiteral("CODIGO_FAMILIA")).setValue(CFamilia);
  qryGrupoCliente.paramByName(QStringLiteral("CODIGO_GRUPO")).setValue(CGrupo);
  qryGrupoCliente.open();
  // Takes the loaded family as the last text seen, so that merely showing the row does not count
  // as a change of family.
  familiaTexto_ = qryGrupoCliente.isEmpty() ? QString() : qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asString();
  if (Insere)
    qryGrupoCliente.insert();
  B_Grava->setEnabled(editando());
}

// Codes -1 keep the query from loading the pair just saved; the customer stays the same.
void TF_Entidade2_Cliente_Grupo::NovaLinha() { PreparaDetalhe(cliente_, -1, -1, true); }

bool TF_Entidade2_Cliente_Grupo::Salva() {
  const int cliente = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger();
  const int familia = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger();
  const int grupo = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger();
  // Without this reset, one refusal would make later good saves return false.
  recusado_ = false;
  try {
    TEditorListaCliente::Salva();
  } catch (...) {
    // Only the silent abort of a refusal already shown is swallowed; other errors go on to the
    // caller.
    if (!recusado_ || !isSilentAbort(std::current_exception()))
      throw;
  }
  // A refused write said why; the row stays in edit with what was typed.
  if (recusado_) {
    if (qryGrupoCliente.state() == DataSetState::Browse && qryGrupoCliente.updatesPending())
      qryGrupoCliente.edit();
    // On false, "Grava" and the closing question leave the form open, and "Novo" starts no new
    // row.
    return false;
  }
  // The editor can save without the customer form; there is then no list to refresh.
  if (F_Entidade2_Cliente)
    F_Entidade2_Cliente->AtualizaGridFamiliaGrupo(cliente, familia, grupo);
  return true;
}

void TF_Entidade2_Cliente_Grupo::FormClose(TComponent* Sender, TCloseAction& Action) {
  TEditorListaCliente::FormClose(Sender, Action);
  qryGrupoCliente.close();
}

void TF_Entidade2_Cliente_Grupo::sbPesquisaFamiliaClick(TComponent*) {
  TCampoCodigo::Foca(dbeFamilia);
  const QVariant v = pesquisa(QStringLiteral("SELECT NOME \"Familia\", CODIGO_FAMILIA \"Código\" FROM ZORDA_MAT.FAMILIA ORDER BY NOME"));
  if (v.isNull())
    return;
  TCampoCodigo::Escreve(qryGrupoCliente, QStringLiteral("CODIGO_FAMILIA"), v);
  // Writing the field by code does not leave the edit, so the exit handler is called here to fill
  // in the description.
  dbeFamilia->OnExit(dbeFamilia);
}

void TF_Entidade2_Cliente_Grupo::sbPesquisaGrupoClick(TComponent*) {
  const auto& f = qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA"));
  // The group search is limited to one family, so without a family it stops and sends the user to
  // that field.
  if (f.isNull() || f.asString().trimmed().isEmpty()) {
    MessageBox(t("O código da família não é válido."), QStringLiteral("Mensagem"), MB_OK | MB_ICONINFORMATION);
    TCampoCodigo::Foca(dbeFamilia);
    return;
  }
  TCampoCodigo::Foca(dbeGrupo);
  const QVariant v = pesquisa(QStringLiteral("SELECT NOME \"Grupo\", CODIGO_GRUPO \"Código\" FROM ZORDA_MAT.GRUPO WHERE CODIGO_FAMILIA = :F"
                                             " ORDER BY NOME"),
                              {{"F", f.asInteger()}});
  if (v.isNull())
    return;
  TCampoCodigo::Escreve(qryGrupoCliente, QStringLiteral("CODIGO_GRUPO"), v);
  dbeGrupo->OnExit(dbeGrupo);
}

}  // namespace zorda::entities
