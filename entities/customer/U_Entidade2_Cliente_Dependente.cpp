/*
 * Edits one dependant through controls bound to the customer form's DS_Dependentes, so the row
 * being changed is the one current in that form's list. The owner must therefore be a
 * TF_Entidade2_Cliente, from construction until the editor closes. Leaving the CPF field may check
 * its digits, the exit button saves a row in Edit state, and a completed close runs the owner's
 * query again for the current customer.
 */
#include "entities/customer/U_Entidade2_Cliente_Dependente.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"
#include "entities/master/U_Entidade_Rotinas.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

namespace zorda::entities {

using zorda::data::DataSetState;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_Entidade2_Cliente_Dependente::TF_Entidade2_Cliente_Dependente(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Dependente")) {
  setCaption(QStringLiteral("Detalhe Dependentes"));
  resize(520, 360);
  // The cast is unchecked: any other kind of owner would be undefined behaviour here and in
  // FormClose.
  auto* f = static_cast<TF_Entidade2_Cliente*>(owner);
  auto* ds = &f->DS_Dependentes;
  auto* g = new QGridLayout(ClientArea);
  edtNome = editRotulado(this, ClientArea, g, 0, ds, "Nome", "edtNome", "NOME");
  edtDataNascimento = editRotulado(this, ClientArea, g, 1, ds, "Data Nascimento", "edtDataNascimento", "DATA_NASCIMENTO");
  edtCPF = editRotulado(this, ClientArea, g, 2, ds, "CPF", "edtCPF", "CPF");
  edtRG = editRotulado(this, ClientArea, g, 3, ds, "RG", "edtRG", "RG");
  // Captions and stored values are paired by position, so both lists need the same length and
  // order. Choosing the fifth relationship, "Neto(a)", stores "5"; reordering one list alone would
  // change the meaning of rows already saved.
  const auto grupo = [&](int linha, const char* nome, const char* titulo, const char* campo, const QStringList& itens,
                         const QStringList& valores) {
    auto* r = new TDBRadioGroup(this, ClientArea, QLatin1String(nome), t(titulo));
    r->setItems(itens);
    r->Values = valores;
    r->setDataSource(ds);
    r->setDataField(QLatin1String(campo));
    g->addWidget(r, linha, 0, 1, 2);
    return r;
  };
  rgSexo = grupo(4, "rgSexo", "Sexo", "SEXO", {QStringLiteral("Masculino"), QStringLiteral("Feminino")},
                 {QStringLiteral("M"), QStringLiteral("F")});
  rgParentesco = grupo(5, "rgParentesco", "Grau Parentesco", "GRAU_PARENTESCO",
                       {t("Filho(a)"), QStringLiteral("Pais"), t("Irmão(a)"), t("Avós"), QStringLiteral("Neto(a)"),
                        QStringLiteral("Sobrinho(a)"), QStringLiteral("Conjuge"), QStringLiteral("Outros")},
                       {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                        QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
  // The column records inactivity, so "Ativo" stores "0" and "Inativo" stores "1".
  rgSituacao = grupo(6, "rgSituacao", "Situação", "INATIVO", {QStringLiteral("Ativo"), QStringLiteral("Inativo")},
                     {QStringLiteral("0"), QStringLiteral("1")});
  FirstTabField = edtNome;
  edtCPF->OnExit = [this](TComponent* s) { edtCPFExit(s); };
}

// The check runs only when the validar_cnpj_cpf setting is 1. A failed check shows a message and
// returns the focus, leaving the typed text in place.
void TF_Entidade2_Cliente_Dependente::edtCPFExit(TComponent*) {
  if (zorda::framework::RetornaConfig(QStringLiteral("validar_cnpj_cpf")).toInt() != 1)
    return;
  if (!CPFDigitosValidos(edtCPF->text())) {
    MessageDlg(t("CPF inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (edtCPF->isVisible() && edtCPF->isEnabled())
      edtCPF->setFocus();
  }
}

// Only the Edit state takes the saving path. A new row in Insert state, or one with no changes
// begun, goes to the base class.
void TF_Entidade2_Cliente_Dependente::B_SairClick(TComponent* Sender) {
  // A changed existing dependant is kept without a question.
  if (MainTable && MainTable->state() == DataSetState::Edit) {
    B_GravaClick(Sender);
    return;
  }
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Entidade2_Cliente_Dependente::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // caNone means the close was refused and the editor stays open. Reopening the query then would
  // pull the row out from under its controls.
  if (Action == TCloseAction::caNone)
    return;
  auto* f = static_cast<TF_Entidade2_Cliente*>(Owner());
  const QVariant codigo = f->qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
  // The query is closed before its parameter changes and opened afterwards, so the list is fetched
  // anew with what the database now holds.
  f->Q_Dependentes.close();
  f->Q_Dependentes.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigo);
  f->Q_Dependentes.open();
}

}  // namespace zorda::entities
