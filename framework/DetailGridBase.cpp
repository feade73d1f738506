/*
 * Runs an editor over one row of a query borrowed from the caller, with cached updates between the
 * screen and the database. An entry method such as AlteraRegistro stores the query in MainTable,
 * gives back the controls an earlier run switched off, puts the row in edit and shows the form.
 * The save buttons lead to Grava, and closing leads to FormClose, which asks about unsaved
 * changes. TrechoTransacao decides how much a failed save or delete undoes. SaveObjectsNow, set
 * before the form shows and consumed afterwards, makes a run read-only. serie_ (1, 2 or 3) selects
 * the variations throughout.
 */
#include "framework/DetailGridBase.h"

#include "framework/BrowseSupport.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/data/connection.h"
#include "platform/ui/dbgrid.h"

#include <QSet>

namespace zorda::framework {

using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

bool botao(const QString& cls) {
  static const QSet<QString> kinds = {QStringLiteral("TSpeedButton"), QStringLiteral("TToolButton"),
                                      QStringLiteral("TButton"), QStringLiteral("TBitBtn"), QStringLiteral("TcxButton")};
  return kinds.contains(cls);
}

// A control bound to data (the original's data-aware kinds and DevExpress's).
bool ligadoADados(const QString& cls) {
  // A prefix test, so TDBEdit matches but so does TDBGrid; aplicaSomenteLeitura therefore tests
  // for grids first.
  return cls.startsWith(QLatin1String("TDB")) || cls.startsWith(QLatin1String("TcxDB"));
}

}  // namespace

TDetailGridBase::TDetailGridBase(TComponent* owner, const QString& name, int serie) : TForm(owner, name), serie_(serie) {
  build(this);
  KeyPreview = true;
  setPosition(TPosition::poScreenCenter);
  if (serie_ != 1)
    setBorderStyle(TBorderStyle::bsSingle);
  const bool s1 = serie_ == 1;
  auto criaBotao = [&](const char* n, const char* caption, const char* hint) {
    auto* b = new TSpeedButton(this, ToolBar1, QLatin1String(n), QString::fromUtf8(caption));
    b->setHint(QString::fromUtf8(hint));
    ToolBar1->addControl(b);
    return b;
  };
  B_Novo = criaBotao("B_Novo", "&Novo", s1 ? "Grava e insere um novo registro" : "Gravar e inserir um registro");
  B_Grava = criaBotao("B_Grava", "&Grava", s1 ? "Grava e fecha a tela" : "Gravar e fechar a tela");
  B_Sair = criaBotao("B_Sair", "&Sair", s1 ? "Fechar a tela" : "Fechar a janela");

  const bool xe = serie_ == 3;
  PopupMenu1 = new TPopupMenu(this, xe ? QStringLiteral("Detail_PopupMenu") : QStringLiteral("PopupMenu1"));
  Novo1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), ShortCut(VK_INSERT));
  Grava1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Grava1"), QStringLiteral("&Grava"), ShortCut('S', Qt::ControlModifier));
  N1 = new TMenuItem(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"));
  Sair1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                        xe ? ShortCut(VK_F4, Qt::ControlModifier) : ShortCut(VK_ESCAPE));
  PopupMenu = PopupMenu1;
  PopupMenu2 = new TPopupMenu(this, xe ? QStringLiteral("Child_PopupMenu") : QStringLiteral("PopupMenu2"));
  Adiciona1 = new TMenuItem(this, PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                            xe ? ShortCut(VK_INSERT, Qt::ControlModifier) : ShortCut(VK_INSERT));
  // Modifica1 answers to Alt+Enter in series 1, Enter in series 2 and Ctrl+Enter in series 3.
  Modifica1 = new TMenuItem(this, PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                            s1 ? ShortCut(VK_RETURN, Qt::AltModifier)
                               : (xe ? ShortCut(VK_RETURN, Qt::ControlModifier) : ShortCut(VK_RETURN)));
  Exclui1 = new TMenuItem(this, PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));

  // The texts stand in the order Portuguese, Spanish, English. Only series 2 looks them up,
  // through traducao; the others ask with fixed Portuguese strings.
  siLang_.add(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"),
                                        QStringLiteral("Do you delete record?")});
  siLang_.add(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                        QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?")});

  B_Novo->OnClick = bindHandler<TDetailGridBase>(this, &TDetailGridBase::B_NovoClick);
  B_Grava->OnClick = bindHandler<TDetailGridBase>(this, &TDetailGridBase::B_GravaClick);
  B_Sair->OnClick = bindHandler<TDetailGridBase>(this, &TDetailGridBase::B_SairClick);
  // The third configuration's menu items only carry shortcuts and follow the buttons' state.
  if (!xe) {
    Sair1->OnClick = bindHandler<TDetailGridBase>(this, &TDetailGridBase::Sair1Click);
    Grava1->OnClick = bindHandler<TDetailGridBase>(this, &TDetailGridBase::Grava1Click);
    Novo1->OnClick = bindHandler<TDetailGridBase>(this, &TDetailGridBase::Novo1Click);
  }
}

QString TDetailGridBase::traducao(const QString& id) const {
  return siLang_.text(id, application()->language().ActiveLanguage());
}

void TDetailGridBase::FormCreate(TComponent*) {
  // A do-nothing default; the save and delete still test OnCommit, so an owner may also clear it.
  OnCommit = [](bool) {};
  if (serie_ == 1)
    SavedObjectsCount = 0;
  else
    FirstTabField = ActiveControl();
}

void TDetailGridBase::FormShow(TComponent*) {
  try {
    // A control that is disabled, hidden or refuses focus is passed over. Series 1 also swallows
    // an exception raised here, while the others let it stop the show.
    if (FirstTabField && (serie_ == 2 || FirstTabField->isEnabled()) && FirstTabField->isEnabled() &&
        FirstTabField->focusPolicy() != Qt::NoFocus && FirstTabField->isVisible())
      FirstTabField->setFocus(Qt::OtherFocusReason);
  } catch (...) {
    if (serie_ != 1)
      throw;
  }
}

// In series 3 MainTable must already point at the query about to be edited, or the permissions
// would be read on the wrong connection.
void TDetailGridBase::leitura() {
  // The third configuration reads them on the connection of the query it edits.
  const Permissoes p = LePermissoes(serie_ == 3 && MainTable ? MainTable->connection() : nullptr);
  NO_Insert = p.NO_Insert;
  NO_Update = p.NO_Update;
  NO_Delete = p.NO_Delete;
}

// Drops only the edit in progress. Changes already posted to the cache stay pending; Cancela is
// the one that discards those too.
void TDetailGridBase::cancelaEdicao() {
  if (MainTable && (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert))
    MainTable->cancel();
}

// Must run before a new recording: aplicaSomenteLeitura clears the list, and the states saved in
// it would be lost with the controls still off. With nothing recorded the loop does not run, so
// calling it on a fresh form is harmless.
void TDetailGridBase::restauraObjetos() {
  for (int i = 0; i < SavedObjectsCount && i < int(SavedObjects.size()); ++i) {
    TSavedObject& s = SavedObjects[size_t(i)];
    // Entry 0 is the form itself, and only its show handler was taken away.
    if (i == 0) {
      OnShow = s.OnShow;
      continue;
    }
    // A control freed meanwhile left the form: nothing to give back.
    const auto& owned = Components();
    // Only the pointer's value is compared, so a freed control is not dereferenced before it is
    // skipped.
    if (std::find(owned.begin(), owned.end(), s.SavedObject) == owned.end())
      continue;
    if (s.SavedClass == QLatin1String("TMenuItem")) {
      static_cast<TMenuItem*>(s.SavedObject)->Enabled = s.Enabled;
    } else if (auto* grid = dynamic_cast<TCustomDBGrid*>(s.SavedObject)) {
      grid->ReadOnly = s.ReadOnly;
      grid->OnDblClick = s.OnDblClick;
      grid->setEnabled(s.Enabled);
    } else if (QWidget* w = s.SavedObject->widget()) {
      w->setEnabled(s.Enabled);
    }
  }
  SavedObjects.clear();
  SavedObjectsCount = 0;
}

void TDetailGridBase::aplicaSomenteLeitura() {
  if (!SaveObjectsNow)
    return;
  // Cleared first because both showEvent and FormActivate lead here. A second pass would record
  // the controls as already disabled, and restauraObjetos would then give back the wrong state.
  SaveObjectsNow = false;
  raise();
  SavedObjects.clear();
  TSavedObject entrada0;
  entrada0.SavedObject = this;
  entrada0.SavedClass = QLatin1String(className());
  entrada0.OnShow = OnShow;
  SavedObjects.push_back(entrada0);
  // With the handler gone, B_NovoClick skips its show step until restauraObjetos puts it back.
  OnShow = nullptr;
  // Every action but exit, every grid and every data-bound control, whatever its exact class: the
  // child grids write their rows at once, so none of them may stay live. The third configuration
  // switches off exactly the speed buttons, the menu items and the plain data grids.
  for (TComponent* c : Components()) {
    if (serie_ == 3) {
      const QString cls = QLatin1String(c->className());
      TSavedObject s;
      s.SavedObject = c;
      s.SavedClass = cls;
      if (cls == QLatin1String("TMenuItem")) {
        auto* item = static_cast<TMenuItem*>(c);
        if (item == Sair1)
          continue;
        s.Enabled = item->Enabled;
        item->Enabled = false;
      } else if (cls == QLatin1String("TDBGrid")) {
        auto* grid = static_cast<TCustomDBGrid*>(c);
        s.ReadOnly = grid->ReadOnly;
        s.Enabled = grid->isEnabled();
        s.OnDblClick = grid->OnDblClick;
        // The grid stays enabled and only becomes read-only. Its double-click handler is recorded
        // but left in place, unlike in the other series.
        grid->ReadOnly = true;
      } else if (cls == QLatin1String("TSpeedButton") && c != B_Sair && c->widget()) {
        s.Enabled = c->widget()->isEnabled();
        c->widget()->setEnabled(false);
      } else {
        continue;
      }
      SavedObjects.push_back(std::move(s));
      continue;
    }
    const QString cls = QLatin1String(c->className());
    TSavedObject s;
    s.SavedObject = c;
    s.SavedClass = cls;
    if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      if (item == Sair1)
        continue;
      s.Enabled = item->Enabled;
      item->Enabled = false;
    } else if (auto* grid = dynamic_cast<TCustomDBGrid*>(c)) {
      s.ReadOnly = grid->ReadOnly;
      s.Enabled = grid->isEnabled();
      s.OnDblClick = grid->OnDblClick;
      grid->ReadOnly = true;
      // Removed because ReadOnly does not by itself stop a double-click handler from running.
      grid->OnDblClick = nullptr;
    } else if ((botao(cls) || ligadoADados(cls)) && c->widget() && c != B_Sair) {
      s.Enabled = c->widget()->isEnabled();
      c->widget()->setEnabled(false);
    } else {
      continue;
    }
    SavedObjects.push_back(std::move(s));
  }
  // Entry 0 makes this at least 1, so somenteLeitura() is true even when no control qualified.
  SavedObjectsCount = int(SavedObjects.size());
}

void TDetailGridBase::showEvent(QShowEvent* e) {
  TForm::showEvent(e);
  // The activation that follows the show switches the read-only mode on.
  dispatchEvent(this, [this] { aplicaSomenteLeitura(); });
}

void TDetailGridBase::FormActivate(TComponent*) { aplicaSomenteLeitura(); }

void TDetailGridBase::NovoRegistro(Query*& MTable) {
  // Series 3 reads its permissions through MainTable, so the table has to be set before leitura.
  if (serie_ != 1)
    MainTable = MTable;
  leitura();
  restauraObjetos();
  MainTable = MTable;
  // A new record is never opened read-only, even under NO_Update.
  SaveObjectsNow = false;
  Novo();
  mostraEditando();
}

// Shows the editor modally; afterwards, also when it fails, runs depois and leaves any edit.
void TDetailGridBase::mostraEditando(const std::function<void()>& depois) {
  try {
    ShowModal();
  } catch (...) {
    if (depois)
      depois();
    cancelaEdicao();
    throw;
  }
  // The clean-up in depois runs before the edit is dropped, in the same order as on the failing
  // path. After a successful save the row is normally no longer in edit, and cancelaEdicao then
  // does nothing.
  if (depois)
    depois();
  cancelaEdicao();
}

void TDetailGridBase::AlteraRegistro(Query*& MTable) {
  MainTable = MTable;
  leitura();
  // Each run starts from the controls as designed; under NO_Update they are recorded again.
  restauraObjetos();
  // Only a request at this point: the controls are recorded and switched off once the form has
  // been shown.
  SaveObjectsNow = NO_Update;
  Altera();
  mostraEditando();
}

void TDetailGridBase::AlteraRegistroSemMostrar(Query*& MTable, const std::function<void()>& aberto) {
  MainTable = MTable;
  leitura();
  restauraObjetos();
  SaveObjectsNow = NO_Update;
  Altera();
  try {
    FormShow(this);
    aberto();
  } catch (...) {
    cancelaEdicao();
    throw;
  }
  cancelaEdicao();
}

void TDetailGridBase::ConsultaRegistro(Query*& MTable) {
  MainTable = MTable;
  restauraObjetos();
  SaveObjectsNow = false;
  QWidget* botoes[] = {B_Grava, B_Novo};
  TMenuItem* itens[] = {Grava1, Novo1};
  // Taken after restauraObjetos and before the loops below, so it holds the states outside the
  // read-only mode. Buttons come first and menu items second: for i = 1, antes[1] is B_Novo and
  // antes[2 + 1] is Novo1.
  const bool antes[] = {B_Grava->isEnabled(), B_Novo->isEnabled(), Grava1->Enabled, Novo1->Enabled};
  for (QWidget* b : botoes)
    b->setEnabled(false);
  for (TMenuItem* m : itens)
    m->Enabled = false;
  // Passed to mostraEditando, which runs it even when showing the form throws, so the buttons do
  // not stay disabled. Series 1 enables all four whatever they were before.
  auto devolve = [&] {
    for (int i = 0; i < 2; ++i)
      botoes[i]->setEnabled(serie_ == 1 ? true : antes[i]);
    for (int i = 0; i < 2; ++i)
      itens[i]->Enabled = serie_ == 1 ? true : antes[2 + i];
  };
  mostraEditando(devolve);
}

TrechoTransacao::TrechoTransacao(zorda::data::Connection* db, const QString& ponto, bool pontoNoChamador)
    : db_(db), ponto_(ponto), proprio_(!db->inTransaction()), ponto_no_chamador_(pontoNoChamador) {
  // proprio_ was settled in the initialiser list, before this start; afterwards inTransaction()
  // could no longer tell whose transaction it is.
  if (proprio_)
    db_->startTransaction();
  else if (ponto_no_chamador_)
    db_->execute(QStringLiteral("SAVEPOINT ") + ponto_);
}

void TrechoTransacao::desfaz() {
  if (!db_->inTransaction())
    return;
  // Rolling back to the savepoint leaves the caller's transaction open with its earlier writes. If
  // that fails, control falls through to the full rollback.
  if (!proprio_ && ponto_no_chamador_) {
    try {
      db_->execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + ponto_);
      return;
    } catch (const std::exception&) {
      // The caller's transaction ended inside the piece: nothing of it is left to keep.
    }
  }
  db_->rollback();
}

void TDetailGridBase::excluiRegistro(Query*& MTable, bool pergunta, int retorno) {
  // When pergunta is false no question is shown and the caller's retorno counts as the answer, so
  // it must be mrYes for the delete to happen.
  if (pergunta)
    retorno = MessageDlg(serie_ != 2 ? QStringLiteral("Deseja excluir registro?") : traducao(QStringLiteral("IDS_0")),
                         TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
  if (retorno != mrYes)
    return;
  MainTable = MTable;
  zorda::data::Connection* db = MainTable->connection();
  TrechoTransacao trecho(db, QStringLiteral("EXCLUI_DETALHE"), preservaTransacaoChamador);
  try {
    MainTable->deleteRecord();
    MainTable->applyUpdates();
    // Called before the commit, so that what it writes on this connection is kept or undone
    // together with the delete.
    if (OnCommit && serie_ != 3)
      OnCommit(true);
    // This commits the whole transaction, including whatever a caller wrote before in one it had
    // left open. The test covers a transaction that has already ended by now.
    if (db->inTransaction())
      db->commit();
  } catch (...) {
    trecho.desfaz();
    Cancela();
    throw;
  }
  // The cache is settled only after the database commit; until then Cancela can still bring the
  // row back.
  MainTable->commitUpdates();
}

void TDetailGridBase::Novo() { MainTable->insert(); }
void TDetailGridBase::Altera() { MainTable->edit(); }

void TDetailGridBase::Cancela() {
  cancelaEdicao();
  MainTable->cancelUpdates();
}

void TDetailGridBase::Grava() {
  // Series 1 flushes the focused control here. The others do it in the button handlers and in
  // FormClose, before Grava is called.
  if (serie_ == 1)
    ExecutaOnExit();
  zorda::data::Connection* db = MainTable->connection();
  TrechoTransacao trecho(db, QStringLiteral("GRAVA_DETALHE"), preservaTransacaoChamador);
  try {
    if (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert)
      MainTable->post();
    MainTable->applyUpdates();
    if (OnCommit && serie_ != 3)
      OnCommit(false);
    if (db->inTransaction())
      db->commit();
  } catch (...) {
    trecho.desfaz();
    // The change stays pending in the cache: the user corrects it and saves again.
    Altera();
    throw;
  }
  MainTable->commitUpdates();
}

void TDetailGridBase::ExecutaOnExit() {
  QWidget* ativo = ActiveControl();
  if (!ativo)
    return;
  // Series 1 limits this to a focused TDBEdit; other controls keep their focus untouched.
  if (serie_ == 1) {
    auto* c = dynamic_cast<TComponent*>(ativo);
    if (!c || QLatin1String(c->className()) != QLatin1String("TDBEdit"))
      return;
  }
  // Losing the focus runs the control's exit handling once; the typed text reaches its field. A
  // control that refuses to be left (a date typed wrong) has said why: nothing is saved.
  if (!zorda::ui::leaveControl(ativo))
    zorda::ui::Abort();
  // Focus goes back to the control just left, unless its exit handling has disabled or hidden it.
  if (ativo->isEnabled() && ativo->isVisible() && ativo->focusPolicy() != Qt::NoFocus)
    ativo->setFocus(Qt::OtherFocusReason);
}

// The order matters: an error in Grava leaves by exception, so no new row is inserted over the
// unsaved one. OnShow then runs the form's show steps for the new row.
void TDetailGridBase::B_NovoClick(TComponent* Sender) {
  if (serie_ != 1)
    ExecutaOnExit();
  Grava();
  Novo();
  if (OnShow)
    OnShow(Sender);
}

void TDetailGridBase::B_GravaClick(TComponent*) {
  if (serie_ != 1)
    ExecutaOnExit();
  // If the save throws, Close is not reached and the form stays open on the pending change.
  Grava();
  Close();
}

void TDetailGridBase::B_SairClick(TComponent*) { Close(); }
// The menu items go through the buttons, so both routes share one handler.
void TDetailGridBase::Sair1Click(TComponent*) { B_Sair->Click(); }
void TDetailGridBase::Grava1Click(TComponent*) { B_Grava->Click(); }
void TDetailGridBase::Novo1Click(TComponent*) { B_Novo->Click(); }

void TDetailGridBase::FormClose(TComponent*, TCloseAction& Action) {
  if (!MainTable || NO_Update)
    return;
  if (serie_ != 1 && (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert))
    ExecutaOnExit();
  // After a successful Grava nothing is normally pending, so closing asks no question. Without
  // cached updates there is nothing to hold back, and the form closes directly.
  if (!MainTable->cachedUpdates() || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
    return;
  const QString pergunta = serie_ != 2 ? QStringLiteral("Dados alterados. Deseja gravar o registro?") : traducao(QStringLiteral("IDS_1"));
  switch (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel)) {
    case mrYes:
      Grava();
      break;
    case mrNo:
      Cancela();
      break;
    default:
      // Cancel keeps the form open with the change untouched.
      Action = TCloseAction::caNone;
      break;
  }
}

void TDetailGridBase::FormKeyPress(TComponent*, QChar& Key) { regraEnter(*this, Key, true, true); }

}  // namespace zorda::framework
