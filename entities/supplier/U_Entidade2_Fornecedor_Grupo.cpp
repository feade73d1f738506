/*
 * Edits one supplier, family and group link through a cached query, and adds many links at once
 * through a database package. The first form expects PreparaDetalhe before it is shown: that call
 * opens the row, the bound edits change it in memory, and Salva applies it, commits and refreshes
 * the supplier form's list. The second form has no dataset: its two number fields are read on
 * confirmation and handed to Incluir, with 0 meaning all. Both take names from the same small
 * helpers and codes from the shared F_PesquisaGlobal, whose query each search overwrites.
 */
#include "entities/supplier/U_Entidade2_Fornecedor_Grupo.h"

#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/NumEdit.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Refers to the editor instance in use; the destructor puts it back to null when it still points
// at the form being destroyed.
LibraryGlobal<TF_Entidade2_Fornecedor_Grupo> F_Entidade2_Fornecedor_Grupo;

namespace {

// Captions and messages with accents are UTF-8 literals and must pass through here; QStringLiteral
// is kept for plain ones.
QString t(const char* s) { return QString::fromUtf8(s); }

// Runs a one-off query and gives the first column of its first row. No row gives an invalid
// QVariant, which the name helpers below turn into an empty string, so an unknown code shows a
// blank label and raises no error.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

QString nomeFamilia(const QVariant& familia) {
  return valor(QStringLiteral("SELECT NOME FROM ZORDA_MAT.FAMILIA WHERE CODIGO_FAMILIA = :F"), {{"F", familia}}).toString();
}
// Both codes go into the filter, since a group is looked up within its family: group 2 of family 3
// and group 2 of family 4 are separate rows.
QString nomeGrupo(const QVariant& familia, const QVariant& grupo) {
  return valor(QStringLiteral("SELECT NOME FROM ZORDA_MAT.GRUPO WHERE CODIGO_FAMILIA = :F AND CODIGO_GRUPO = :G"),
               {{"F", familia}, {"G", grupo}})
      .toString();
}

// Makes F3 in an edit act as a click on its search button. The handler is set on the concrete
// control type, so the widget is tried as TDBEdit and then as TNumEdit; a widget of another type
// is left without the shortcut. The button pointer is kept by the handler, so the button must live
// as long as the edit can receive keys.
void f3(QWidget* e, TSpeedButton* b) {
  const auto k = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == zorda::ui::VK_F3) {
      // The key is cleared before the click, because the click opens a search and the caller
      // should not go on to handle F3 as well.
      key = 0;
      b->Click();
    }
  };
  if (auto* d = dynamic_cast<TDBEdit*>(e))
    d->OnKeyDown = k;
  else if (auto* n = dynamic_cast<TNumEdit*>(e))
    n->OnKeyDown = k;
}

// The first-series lookup without word search; the chosen column of the row, or null.
QVariant pesquisa(const QString& sql, int coluna, const std::vector<std::pair<const char*, QVariant>>& params = {}) {
  // The search form's query is shared, so the previous search is closed before its SQL is
  // replaced, and the parameters are set only once the new SQL has defined them.
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(sql);
  for (const auto& [n, v] : params)
    F_PesquisaGlobal->Query.paramByName(QLatin1String(n)).setValue(v);
  // Columns count from 1: for "SELECT NOME, CODIGO_FAMILIA" the code is column 2, while the
  // searches that select the code first pass 1.
  F_PesquisaGlobal->ResultField = coluna;
  // Set on each search, because the shared form keeps the value left by the last caller and the
  // material editor turns it on.
  F_PesquisaGlobal->WordSearch = false;
  return F_PesquisaGlobal->Open();
}

}  // namespace

// ---------------------------------------------------------------- one link

TF_Entidade2_Fornecedor_Grupo::TF_Entidade2_Fornecedor_Grupo(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Fornecedor_Grupo")) {
  setCaption(t("Família/Grupo"));
  resize(460, 180);
  qryGrupoFornecedor.setConnection(&DataModule_Library->Database1);
  qryGrupoFornecedor.sql().setText(QStringLiteral(
      "SELECT G.CODIGO_FORNECEDOR, G.CODIGO_FAMILIA, G.CODIGO_GRUPO FROM ZORDA_MAT.GRUPO_FORNECEDOR G"
      " WHERE G.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND G.CODIGO_FAMILIA = :CODIGO_FAMILIA AND G.CODIGO_GRUPO = :CODIGO_GRUPO"));
  // With cached updates a post changes only the copy in memory; the three statements below reach
  // the database when Salva calls applyUpdates.
  qryGrupoFornecedor.setCachedUpdates(true);
  qryGrupoFornecedor.setUpdateObject(&updGrupoFornecedor);
  updGrupoFornecedor.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_MAT.GRUPO_FORNECEDOR (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_FORNECEDOR)"
      " VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_FORNECEDOR)"));
  // The family and the group are part of the key and can also be edited, so the WHERE uses the
  // OLD_ values. Changing 3/5 to 3/7 sets 3/7 on the row still stored as 3/5; with the new values
  // in the WHERE, that row would not be found. The supplier is not in the SET, so a change never
  // moves a link to another supplier.
  updGrupoFornecedor.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_MAT.GRUPO_FORNECEDOR SET CODIGO_FAMILIA = :CODIGO_FAMILIA, CODIGO_GRUPO = :CODIGO_GRUPO"
      " WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
  updGrupoFornecedor.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_MAT.GRUPO_FORNECEDOR WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR"
      " AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"));
  // No control shows the supplier, so a new row gets it here. The member is read at the moment of
  // the insert, which is why PreparaDetalhe stores it before calling insert.
  qryGrupoFornecedor.afterInsert = [this](DataSet& ds) { ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(fornecedor_); };
  // Tells the user why the write failed and then aborts, so the failure reaches Salva as a silent
  // abort and is not shown a second time.
  qryGrupoFornecedor.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                        zorda::data::UpdateAction& acao) {
    // An error that names this constraint is reported as a link that already exists; other errors
    // show the database's own text.
    MessageBox(e.text().contains(QLatin1String("ZORDA_MAT.MAT0148_0005")) ? t("Esta família e este grupo de materiais já estão cadastrados.")
                                                                         : e.text(),
               QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    acao = zorda::data::UpdateAction::Abort;
  };
  // A handler already present on the data source is kept and called first, because plain
  // assignment would drop it.
  auto anterior = dsGrupoFornecedor.onDataChange;
  dsGrupoFornecedor.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
    if (anterior)
      anterior(ds, f);
    // Grava follows the dataset state and the two names follow the codes, whichever path changed
    // the row: typing, a search or a new record.
    B_Grava->setEnabled(editando());
    Descricoes();
  };
  dsGrupoFornecedor.onStateChange = [this](zorda::data::DataSource&) { B_Grava->setEnabled(editando()); };

  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&dsGrupoFornecedor);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  dbeFamilia = edit("dbeFamilia", "CODIGO_FAMILIA");
  dbeGrupo = edit("dbeGrupo", "CODIGO_GRUPO");
  sbPesquisaFamilia = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaFamilia"), QStringLiteral("..."));
  sbPesquisaGrupo = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaGrupo"), QStringLiteral("..."));
  lbFamilia = new TLabel(this, ClientArea, QStringLiteral("lbFamilia"), QString());
  lbGrupo = new TLabel(this, ClientArea, QStringLiteral("lbGrupo"), QString());
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Família")), 0, 0);
  g->addWidget(dbeFamilia, 0, 1);
  g->addWidget(sbPesquisaFamilia, 0, 2);
  g->addWidget(lbFamilia, 0, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Grupo")), 1, 0);
  g->addWidget(dbeGrupo, 1, 1);
  g->addWidget(sbPesquisaGrupo, 1, 2);
  g->addWidget(lbGrupo, 1, 3);
  g->setRowStretch(2, 1);
  FirstTabField = dbeFamilia;
  sbPesquisaFamilia->OnClick = [this](TComponent* s) { sbPesquisaFamiliaClick(s); };
  sbPesquisaGrupo->OnClick = [this](TComponent* s) { sbPesquisaGrupoClick(s); };
  // Leaving either edit refreshes both names, because the group's name depends on the family as
  // well.
  dbeFamilia->OnExit = [this](TComponent*) { Descricoes(); };
  dbeGrupo->OnExit = [this](TComponent*) { Descricoes(); };
  f3(dbeFamilia, sbPesquisaFamilia);
  f3(dbeGrupo, sbPesquisaGrupo);
}

TF_Entidade2_Fornecedor_Grupo::~TF_Entidade2_Fornecedor_Grupo() {
  // The controls bound to the form's queries go while those are whole.
  destroyComponents();
  // The global is cleared only if it refers to this form; another instance that has taken its
  // place is left alone.
  if (F_Entidade2_Fornecedor_Grupo == this)
    F_Entidade2_Fornecedor_Grupo = nullptr;
}

// True while a row is being changed or added. Grava, the question on closing, Novo and the
// recovery in Salva all depend on it.
bool TF_Entidade2_Fornecedor_Grupo::editando() const {
  return qryGrupoFornecedor.isActive() &&
         (qryGrupoFornecedor.state() == DataSetState::Edit || qryGrupoFornecedor.state() == DataSetState::Insert);
}

// Opens the link of the given supplier, family and group, and starts a new row when Insere is
// true. The family and group select the row to open and are not copied into a new one:
// PreparaDetalhe(12, 3, 5, true) begins a row with supplier 12 and leaves the other two codes to
// be filled in.
void TF_Entidade2_Fornecedor_Grupo::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere) {
  fornecedor_ = CFornec;
  familia_ = CFamilia;
  grupo_ = CGrupo;
  // The query is closed first, so that open runs again with the new parameters when the form is
  // reused.
  qryGrupoFornecedor.close();
  qryGrupoFornecedor.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CFornec);
  qryGrupoFornecedor.paramByName(QStringLiteral("CODIGO_FAMILIA")).setValue(CFamilia);
  qryGrupoFornecedor.paramByName(QStringLiteral("CODIGO_GRUPO")).setValue(CGrupo);
  qryGrupoFornecedor.open();
  if (Insere)
    qryGrupoFornecedor.insert();
}

// Shows the names for the current codes. Without a family both labels are blank, even if a group
// code is present, since the group cannot be looked up alone. It may be called while the query is
// closed and then does nothing.
void TF_Entidade2_Fornecedor_Grupo::Descricoes() {
  if (!qryGrupoFornecedor.isActive())
    return;
  const auto& f = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA"));
  const auto& g = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO"));
  lbFamilia->setCaption(f.isNull() ? QString() : nomeFamilia(f.value()));
  lbGrupo->setCaption(f.isNull() || g.isNull() ? QString() : nomeGrupo(f.value(), g.value()));
}

void TF_Entidade2_Fornecedor_Grupo::sbPesquisaFamiliaClick(TComponent*) {
  TCampoCodigo::Foca(dbeFamilia);
  const QVariant v = pesquisa(QStringLiteral("SELECT NOME \"Familia\", CODIGO_FAMILIA \"Código\" FROM ZORDA_MAT.FAMILIA ORDER BY NOME"), 2);
  // No choice in the search leaves the field and its label as they were.
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryGrupoFornecedor, QStringLiteral("CODIGO_FAMILIA"), v);
  Descricoes();
}

void TF_Entidade2_Fornecedor_Grupo::sbPesquisaGrupoClick(TComponent*) {
  const auto& f = qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA"));
  // The list of groups is limited to one family, so the search does not start without one; the
  // user is sent back to the family edit.
  if (f.isNull() || f.asString().trimmed().isEmpty()) {
    MessageBox(t("O código da família não é válido."), QStringLiteral("Mensagem"), MB_OK | MB_ICONINFORMATION);
    TCampoCodigo::Foca(dbeFamilia);
    return;
  }
  TCampoCodigo::Foca(dbeGrupo);
  const QVariant v = pesquisa(QStringLiteral("SELECT NOME \"Grupo\", CODIGO_GRUPO \"Código\" FROM ZORDA_MAT.GRUPO WHERE CODIGO_FAMILIA = :F"
                                             " ORDER BY NOME"),
                              2, {{"F", f.value()}});
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryGrupoFornecedor, QStringLiteral("CODIGO_GRUPO"), v);
  Descricoes();
}

// Writes the pending row and reports whether it was saved. The order matters: the update is
// applied, the cache is marked as done, the transaction is committed, and only then does the
// supplier form reread its list. False means the user has already seen the reason.
bool TF_Entidade2_Fornecedor_Grupo::Salva() {
  auto& db = DataModule_Library->Database1;
  try {
    qryGrupoFornecedor.applyUpdates();
  } catch (...) {
    // A failed write can leave the row outside edit mode. Going back to it lets the user correct
    // the values, and keeps Grava and the question on closing active.
    if (!editando())
      qryGrupoFornecedor.edit();
    // The exception can be examined here because the catch block is still active. A silent abort
    // comes from onUpdateError, which has shown its message; another exception continues to the
    // caller.
    if (isSilentAbort(std::current_exception()))
      return false;  // the write error said why
    throw;
  }
  qryGrupoFornecedor.commitUpdates();
  if (db.inTransaction())
    db.commit();
  // The saved codes are read from the row, not from the arguments of PreparaDetalhe, because the
  // user may have changed them.
  if (F_Entidade2_Fornecedor)
    F_Entidade2_Fornecedor->AtualizaGridFamiliaGrupo(qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger(),
                                                     qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger(),
                                                     qryGrupoFornecedor.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger());
  return true;
}

void TF_Entidade2_Fornecedor_Grupo::FormShow(TComponent* Sender) {
  // Set before the base FormShow, so that the base finds the family edit as the first field.
  FirstTabField = dbeFamilia;
  TF_DetailGrid2::FormShow(Sender);
  B_Grava->setEnabled(editando());
  Descricoes();
}

// Without pending edits the caller's CanClose is left untouched. Yes closes only if the save
// succeeds, No closes and leaves FormClose to discard the row, and Cancel keeps the form open.
void TF_Entidade2_Fornecedor_Grupo::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!editando())
    return;
  switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: CanClose = Salva(); break;
    case IDNO: CanClose = true; break;
    default: CanClose = false;
  }
}

// Discards in two steps: cancel drops the row being edited, cancelUpdates drops changes already
// posted to the cache. After a successful Salva there is nothing left in the cache to drop.
void TF_Entidade2_Fornecedor_Grupo::FormClose(TComponent*, TCloseAction&) {
  if (editando())
    qryGrupoFornecedor.cancel();
  qryGrupoFornecedor.cancelUpdates();
  qryGrupoFornecedor.close();
}

void TF_Entidade2_Fornecedor_Grupo::B_GravaClick(TComponent*) {
  if (Salva())
    setModalResult(mrOk);
}

// A row under edit is saved before the new one starts; if that save fails, the row stays on screen
// for correction and no insert happens.
void TF_Entidade2_Fornecedor_Grupo::B_NovoClick(TComponent*) {
  if (editando() && !Salva())
    return;
  qryGrupoFornecedor.insert();
}

void TF_Entidade2_Fornecedor_Grupo::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// ---------------------------------------------------------------- every group at once

TF_Entidade2_Fornecedor_Grupo_Adiciona::TF_Entidade2_Fornecedor_Grupo_Adiciona(TComponent* owner)
    : TFilter5(owner, QStringLiteral("F_Entidade2_Fornecedor_Grupo_Adiciona")) {
  setCaption(t("Família / Grupo"));
  resize(420, 160);
  auto* g = new QGridLayout(ClientArea);
  // Codes without decimals, shown with the thousands separator; 0 stands for all.
  const auto numero = [&](const char* nome) {
    auto* e = new TNumEdit(this, ClientArea, QLatin1String(nome));
    e->setDecimals(0);
    e->setShowSeparator(true);
    e->setValue(0);
    return e;
  };
  neditFamilia = numero("neditFamilia");
  neditGrupo = numero("neditGrupo");
  lbFamilia = new TLabel(this, ClientArea, QStringLiteral("lbFamilia"), QStringLiteral("<Todas>"));
  lbGrupo = new TLabel(this, ClientArea, QStringLiteral("lbGrupo"), QStringLiteral("<Todos>"));
  sbPesquisaFamilia = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaFamilia"), QStringLiteral("..."));
  sbPesquisaGrupo = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaGrupo"), QStringLiteral("..."));
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Família")), 0, 0);
  g->addWidget(neditFamilia, 0, 1);
  g->addWidget(sbPesquisaFamilia, 0, 2);
  g->addWidget(lbFamilia, 0, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Grupo")), 1, 0);
  g->addWidget(neditGrupo, 1, 1);
  g->addWidget(sbPesquisaGrupo, 1, 2);
  g->addWidget(lbGrupo, 1, 3);
  g->setRowStretch(2, 1);
  // Change and exit share the work: each change of the family only switches the group controls and
  // resets labels, while the query for the name waits until the field is left.
  neditFamilia->OnChange = [this](TComponent* s) { neditFamiliaChange(s); };
  neditFamilia->OnExit = [this](TComponent* s) { neditFamiliaExit(s); };
  neditGrupo->OnExit = [this](TComponent* s) { neditGrupoExit(s); };
  sbPesquisaFamilia->OnClick = [this](TComponent* s) { sbPesquisaFamiliaClick(s); };
  sbPesquisaGrupo->OnClick = [this](TComponent* s) { sbPesquisaGrupoClick(s); };
  f3(neditFamilia, sbPesquisaFamilia);
  f3(neditGrupo, sbPesquisaGrupo);
}

int TF_Entidade2_Fornecedor_Grupo_Adiciona::Familia() const { return int(neditFamilia->Value()); }
int TF_Entidade2_Fornecedor_Grupo_Adiciona::Grupo() const { return int(neditGrupo->Value()); }

// Switches the group edit and its search together. The background is set by hand, white when
// enabled and the button colour when not; palette() returns a copy, so it must be set back to take
// effect.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::habilitaGrupo(bool h) {
  neditGrupo->setEnabled(h);
  sbPesquisaGrupo->setEnabled(h);
  QPalette p = neditGrupo->palette();
  p.setColor(QPalette::Base, h ? QColor(Qt::white) : palette().color(QPalette::Button));
  neditGrupo->setPalette(p);
}

// A group has meaning only inside a family, so the group controls start locked and
// neditFamiliaChange opens them once a family is given.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::FormShow(TComponent*) { habilitaGrupo(false); }

void TF_Entidade2_Fornecedor_Grupo_Adiciona::neditFamiliaChange(TComponent*) {
  if (Familia() != 0) {
    // While the code is changing the label goes back to the placeholder, so the name of the
    // previous family does not stand beside a new code; neditFamiliaExit puts in the right one.
    lbFamilia->setCaption(QStringLiteral("<Todas>"));
    habilitaGrupo(true);
  } else {
    // A group must not remain when the family returns to 0: family 0 with group 5 matches none of
    // the cases in SpeedButton2Click, and nothing would be included.
    neditGrupo->setValue(0);
    lbGrupo->setCaption(QStringLiteral("<Todos>"));
    lbFamilia->setCaption(QStringLiteral("<Todas>"));
    habilitaGrupo(false);
  }
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::neditFamiliaExit(TComponent*) {
  if (Familia() != 0) {
    lbFamilia->setCaption(nomeFamilia(Familia()));
    return;
  }
  lbFamilia->setCaption(QStringLiteral("<Todas>"));
  habilitaGrupo(false);
  TCampoCodigo::Foca(neditFamilia);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::neditGrupoExit(TComponent*) {
  lbGrupo->setCaption(Grupo() <= 0 ? QStringLiteral("<Todos>") : nomeGrupo(Familia(), Grupo()));
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbPesquisaFamiliaClick(TComponent*) {
  const QVariant fornecedor = F_Entidade2_Fornecedor ? F_Entidade2_Fornecedor->CodigoFornecedor() : QVariant();
  // Lists only families that still have something to add: at least one active group not linked to
  // this supplier. A null ATIVO counts as active. If family 3 has active groups 1 and 2 and both
  // are linked, it is left out; if only group 1 is linked, it appears.
  const QVariant v = pesquisa(
      QStringLiteral("SELECT DISTINCT F.CODIGO_FAMILIA \"Código\", F.NOME \"Familia\" FROM ZORDA_MAT.FAMILIA F"
                     " WHERE EXISTS (SELECT 1 FROM ZORDA_MAT.GRUPO G WHERE G.CODIGO_FAMILIA = F.CODIGO_FAMILIA AND NVL(G.ATIVO, 1) = 1"
                     " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.GRUPO_FORNECEDOR X WHERE X.CODIGO_FORNECEDOR = :FORNECEDOR"
                     " AND X.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND X.CODIGO_GRUPO = G.CODIGO_GRUPO)) ORDER BY F.CODIGO_FAMILIA"),
      1, {{"FORNECEDOR", fornecedor}});
  if (!v.isValid() || v.isNull())
    return;
  neditFamilia->setValue(double(v.toLongLong()));
  // Called directly because setting the value in code is not the same as leaving the field, and
  // the family's name is fetched on exit.
  neditFamiliaExit(neditFamilia);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbPesquisaGrupoClick(TComponent*) {
  if (Familia() <= 0) {
    MessageBox(t("O código da família não é válido."), QStringLiteral("Mensagem"), MB_OK | MB_ICONINFORMATION);
    TCampoCodigo::Foca(neditFamilia);
    return;
  }
  const QVariant fornecedor = F_Entidade2_Fornecedor ? F_Entidade2_Fornecedor->CodigoFornecedor() : QVariant();
  // Same rule as the family search, within the chosen family: only active groups not yet linked
  // are offered.
  const QVariant v = pesquisa(
      QStringLiteral("SELECT G.CODIGO_GRUPO \"Código\", G.NOME \"Grupo\" FROM ZORDA_MAT.GRUPO G WHERE G.CODIGO_FAMILIA = :FAMILIA"
                     " AND NVL(G.ATIVO, 1) = 1 AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.GRUPO_FORNECEDOR X"
                     " WHERE X.CODIGO_FORNECEDOR = :FORNECEDOR AND X.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND X.CODIGO_GRUPO = G.CODIGO_GRUPO)"
                     " ORDER BY G.CODIGO_GRUPO, G.CODIGO_FAMILIA"),
      1, {{"FAMILIA", Familia()}, {"FORNECEDOR", fornecedor}});
  if (!v.isValid() || v.isNull())
    return;
  neditGrupo->setValue(double(v.toLongLong()));
  neditGrupoExit(neditGrupo);
}

// The values pass through unchanged, zeros included, so the choice of groups for "all" is made
// inside the package. The block returns no rows and is therefore run with execSql, not open.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::Incluir(double codigo_familia, double codigo_fornecedor, double codigo_grupo) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral(
      "BEGIN zorda_mat.pkg_grupo_fornecedor.incluir(:p_codigo_familia, :p_codigo_fornecedor, :p_codigo_grupo); END;"));
  q.paramByName(QStringLiteral("p_codigo_familia")).setValue(codigo_familia);
  q.paramByName(QStringLiteral("p_codigo_fornecedor")).setValue(codigo_fornecedor);
  q.paramByName(QStringLiteral("p_codigo_grupo")).setValue(codigo_grupo);
  q.execSql();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::SpeedButton2Click(TComponent* Sender) {
  // The base handler runs first, even when there is no supplier form to work on.
  TFilter5::SpeedButton2Click(Sender);
  if (!F_Entidade2_Fornecedor)
    return;
  const double fornecedor = F_Entidade2_Fornecedor->CodigoFornecedor().toDouble();
  const int familia = Familia(), grupo = Grupo();
  const auto pergunta = [](const QString& texto) {
    return MessageDlg(texto, TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
  };
  // Three combinations lead to an inclusion: 3 and 5 links that one group without asking, 3 and 0
  // asks and then links the whole family, 0 and 0 asks and then covers every family. The two wide
  // cases need an explicit Yes.
  if (familia > 0 && grupo > 0)
    Incluir(familia, fornecedor, grupo);
  else if (familia > 0 && grupo == 0) {
    if (pergunta(t("Deseja incluir todos os registros da familia \"") + lbFamilia->Caption() + QStringLiteral("\" ?")))
      Incluir(familia, fornecedor, 0);
  } else if (familia == 0 && grupo == 0) {
    if (pergunta(t("Deseja incluir todas as familias e grupos ?")))
      Incluir(0, fornecedor, 0);
  }
  // The list is refreshed after a No as well. A bulk inclusion has no single row to point at, so
  // -1 is passed where Salva passes the saved codes.
  F_Entidade2_Fornecedor->AtualizaGridFamiliaGrupo(int(fornecedor), -1, -1);
}

}  // namespace zorda::entities
