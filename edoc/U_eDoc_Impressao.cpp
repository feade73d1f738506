// The print preferences of the manager's user (ZORDA.USUARIO_PREFERENCIAS) and the printer sent to
// the middleware.
#include "edoc/U_eDoc.h"

#include "edoc/U_eDoc_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

namespace zorda::edoc {

using zorda::framework::DataModule_Library;

// The first entry of the box, index 0, counts as no choice and gives the same empty name as an
// unchecked option. With the items "Um" and "Dois", index 0 returns an empty text and index 1
// returns "Dois".
QString TF_eDoc::impressoraSelecionada() const {
  if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0)
    return ComboBoxImpressoras->Text();
  return QString();
}

double TF_eDoc::entidadeUsuario() {
  auto q = zorda::framework::novaQuery(sql::entidadeUsuario());
  q->paramByName(QStringLiteral("USUARIO")).setAsString(zorda::framework::RetornaUsuario());
  q->open();
  // isEmpty is tested first so that field(0) is read only when there is a row. A user without an
  // entity gives 0.
  return q->isEmpty() || q->field(0).isNull() ? 0 : q->field(0).asFloat();
}

void TF_eDoc::carregarPreferenciasImpressao() {
  ComboBoxImpressoras->clear();
  Q_UsuarioPreferencias.close();
  // The preferences must be loaded before the check box changes, because its click handler reads
  // the preferred printer from this query.
  Q_UsuarioPreferencias.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(entidadeUsuario());
  Q_UsuarioPreferencias.open();
  const bool usa = !Q_UsuarioPreferencias.isEmpty() &&
                   Q_UsuarioPreferencias.fieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).asInteger() != 0;
  if (usa) {
    // Checking runs the click handler, which fills the printer box.
    if (CheckUtilizaImpressaoEdoc->Checked())
      CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
    else
      CheckUtilizaImpressaoEdoc->setChecked(true);
  } else {
    // Blocks the box's signals until the end of this branch, so unchecking does not run the click
    // handler; the printer box is therefore hidden here by hand.
    const QSignalBlocker bloqueio(CheckUtilizaImpressaoEdoc);
    CheckUtilizaImpressaoEdoc->setChecked(false);
    ComboBoxImpressoras->setVisible(false);
  }
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(TComponent*) {
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    ComboBoxImpressoras->setVisible(true);
    // Closed or empty queries give empty texts, so the box is then shown without items instead of
    // the read failing.
    const QString lista = Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                              ? Q_Parametros.fieldByName(QStringLiteral("IMPRESSORAS_EDOC")).asString()
                              : QString();
    const QString preferida = Q_UsuarioPreferencias.isActive() && !Q_UsuarioPreferencias.isEmpty()
                                  ? Q_UsuarioPreferencias.fieldByName(QStringLiteral("IMPRESSORA")).asString()
                                  : QString();
    carregarImpressorasEdoc(lista, preferida);
  } else {
    ComboBoxImpressoras->clear();
    ComboBoxImpressoras->setVisible(false);
  }
}

// Splits on semicolons and drops blank parts: "Um; ;Dois;" gives the items "Um" and "Dois". A
// preferred "Dois" selects index 1, an unknown name falls back to 0, and an empty list gives -1.
// The name comparison is case-sensitive.
void TF_eDoc::carregarImpressorasEdoc(const QString& lista, const QString& preferida) {
  QStringList nomes;
  for (const QString& parte : lista.split(u';')) {
    const QString nome = parte.trimmed();
    if (!nome.isEmpty())
      nomes << nome;
  }
  ComboBoxImpressoras->setItems(nomes);
  const int i = int(nomes.indexOf(preferida.trimmed()));
  ComboBoxImpressoras->setItemIndex(nomes.isEmpty() ? -1 : (i < 0 ? 0 : i));
}

void TF_eDoc::ComboBoxImpressorasCloseUp(TComponent*) {
  // The choice applies at once to the print requests; it is saved when the screen closes.
}

// The printer is settled in three steps: the stored name, replaced by the box's text if there is
// one, then cleared when the option is off. A user whose printer list came up empty thus keeps the
// stored name.
void TF_eDoc::gravarPreferenciasImpressao() {
  const bool usa = CheckUtilizaImpressaoEdoc->Checked();
  QString impressora;
  if (Q_UsuarioPreferencias.isActive() && !Q_UsuarioPreferencias.isEmpty())
    impressora = Q_UsuarioPreferencias.fieldByName(QStringLiteral("IMPRESSORA")).asString();
  if (usa && !ComboBoxImpressoras->Text().isEmpty())
    impressora = ComboBoxImpressoras->Text();
  if (!usa)
    impressora.clear();
  const double entidade = entidadeUsuario();
  auto& db = DataModule_Library->Database1;
  // A short transaction of its own when the caller has none open.
  const bool propria = !db.inTransaction();
  if (propria)
    db.startTransaction();
  try {
    // The row loaded by carregarPreferenciasImpressao decides: if present it is updated by its own
    // id, otherwise a new one is inserted for the user's entity.
    if (Q_UsuarioPreferencias.isActive() && !Q_UsuarioPreferencias.isEmpty()) {
      auto u = zorda::framework::novaQuery(QStringLiteral(
          "UPDATE ZORDA.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA, IMPRESSORA = :IMPRESSORA"
          " WHERE ID_USUARIO_PREFERENCIAS = :ID"));
      u->paramByName(QStringLiteral("UTILIZA")).setAsFloat(usa ? 1 : 0);
      u->paramByName(QStringLiteral("IMPRESSORA")).setAsString(impressora);
      u->paramByName(QStringLiteral("ID")).setAsFloat(Q_UsuarioPreferencias.fieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS")).asFloat());
      u->execSql();
    } else {
      // The new row's key is drawn from the sequence before the insert.
      const double id = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA.SQ_USUARIO_PREFERENCIAS"));
      auto i = zorda::framework::novaQuery(QStringLiteral(
          "INSERT INTO ZORDA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)"
          " VALUES (:ID, :UTILIZA, :IMPRESSORA, :ID_ENTIDADE)"));
      i->paramByName(QStringLiteral("ID")).setAsFloat(id);
      i->paramByName(QStringLiteral("UTILIZA")).setAsFloat(usa ? 1 : 0);
      i->paramByName(QStringLiteral("IMPRESSORA")).setAsString(impressora);
      i->paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(entidade);
      i->execSql();
    }
    if (propria)
      db.commit();
  } catch (...) {
    // A transaction opened by the caller is left alone; the rethrown error tells the caller to
    // decide about it.
    if (propria)
      db.rollback();
    throw;
  }
}

}  // namespace zorda::edoc
