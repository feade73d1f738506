/*
 * Saves, renews and closes the row of whichever query Lista points to, which a derived editor must
 * set before its methods run. "Grava", "Novo" and the closing question all go through the virtual
 * Salva, so an override changes all three; a false result or an exception keeps the form on its
 * row.
 */
#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"

#include "entities/master/ControlesDados.h"
#include "platform/ui/messages.h"

namespace zorda::entities {

using zorda::data::DataSetState;

TEditorListaCliente::TEditorListaCliente(TComponent* owner, const QString& name) : TF_DetailGrid2(owner, name) {}

bool TEditorListaCliente::editando() const {
  return Lista && (Lista->state() == DataSetState::Edit || Lista->state() == DataSetState::Insert);
}

bool TEditorListaCliente::Salva() {
  auto& q = *Lista;
  try {
    // Inside the try, so a failure of an exit check takes the same path as a failed post.
    ExecutaOnExit();
    if (editando())
      q.post();
    q.applyUpdates();
  } catch (...) {
    // The post worked but applying failed: the row returns to edit so that it can be corrected and
    // saved again.
    if (q.state() == DataSetState::Browse && !q.isEmpty() && q.updatesPending())
      q.edit();
    throw;
  }
  q.commitUpdates();
  return true;
}

void TEditorListaCliente::NovaLinha() { Lista->insert(); }

void TEditorListaCliente::B_GravaClick(TComponent*) {
  if (Salva())
    setModalResult(mrOk);
}

void TEditorListaCliente::B_NovoClick(TComponent*) {
  if (editando() && !Salva())
    return;
  NovaLinha();
  zorda::framework::TCampoCodigo::Foca(primeiro_);
}

void TEditorListaCliente::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TEditorListaCliente::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!editando())
    return;
  switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      // Set before saving, so the form stays open when the silent abort is swallowed below.
      CanClose = false;
      try {
        CanClose = Salva();
      } catch (...) {
        if (isSilentAbort(std::current_exception()))
          return;  // a check said why
        throw;
      }
      break;
    case IDNO:
      // cancel() drops what is being typed; cancelUpdates() then drops changes already posted to
      // the cache.
      if (Lista->state() != DataSetState::Browse)
        Lista->cancel();
      Lista->cancelUpdates();
      break;
    default:
      CanClose = false;
  }
}

TDBEdit* editRotulado(TComponent* owner, QWidget* pai, QGridLayout* g, int linha, zorda::data::DataSource* ds, const char* rotulo,
                      const char* nome, const char* campo, bool leitura) {
  g->addWidget(new TLabel(owner, pai, QString(), QString::fromUtf8(rotulo)), linha, 0);
  auto* e = editDados(owner, pai, nome, ds, campo, leitura);
  g->addWidget(e, linha, 1);
  return e;
}

}  // namespace zorda::entities
