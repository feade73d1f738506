/*
 * Builds the one-row owner editor on top of the customer form: each field is bound to that form's
 * DS_Proprietario, so edits go straight to its current owner row and nothing is stored here except
 * the percentage.
 */
#include "entities/customer/U_Entidade2_Cliente_Proprietario.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"

namespace zorda::entities {

TF_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Proprietario")) {
  setCaption(QString::fromUtf8("Cliente Proprietário"));
  resize(480, 200);
  // The cast is unchecked, so the owner must be a TF_Entidade2_Cliente.
  auto* f = static_cast<TF_Entidade2_Cliente*>(owner);
  auto* ds = &f->DS_Proprietario;
  auto* g = new QGridLayout(ClientArea);
  edtNome = editRotulado(this, ClientArea, g, 0, ds, "Nome", "edtNome", "NOME");
  edtCPF = editRotulado(this, ClientArea, g, 1, ds, "CPF/CNPJ", "edtCPF", "CPF");
  // Fourteen characters hold an unpunctuated CNPJ (14 digits) or CPF (11).
  edtCPF->setMaxLength(14);
  edtCPF->setToolTip(QString::fromUtf8("Não usar Formatação"));
  edtPercentual = editRotulado(this, ClientArea, g, 2, ds, "Percentual", "edtPercentual", "PERCENTUAL");
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("%")), 2, 2);
  edtDataEntrada = editRotulado(this, ClientArea, g, 3, ds, "Data Entrada", "edtDataEntrada", "DATA_ENTRADA");
  g->setRowStretch(4, 1);
  FirstTabField = edtNome;
  // Reads the query's field, not the editor's text.
  edtPercentual->OnExit = [this, f](TComponent*) {
    percentual = f->Q_Entidade2_Proprietario.fieldByName(QStringLiteral("PERCENTUAL")).asFloat();
  };
}

}  // namespace zorda::entities
