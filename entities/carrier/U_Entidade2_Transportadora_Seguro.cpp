/*
 * Builds the form for one carrier insurance record and keeps the insurer code and the insurer name
 * in step. The controls are bound to the data source passed to the constructor, so the handlers
 * read and write its dataset rather than the text of the edits. The search button and the key
 * handler both lead to the search, and a chosen code then goes through the same exit handler that
 * checks a typed one.
 */
#include "entities/carrier/U_Entidade2_Transportadora_Seguro.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;

LibraryGlobal<TF_Entidade2_Transportadora_Seguro> F_Entidade2_Transportadora_Seguro;

namespace {
// Decodes literals as UTF-8 so accented text such as "Código" displays correctly; component and
// field names are plain ASCII and use QLatin1String instead.
QString t(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_Entidade2_Transportadora_Seguro::TF_Entidade2_Transportadora_Seguro(TComponent* owner, zorda::data::DataSource* ds)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Transportadora_Seguro")), ds_(ds) {
  setCaption(QStringLiteral("Detalhes Transportadora Seguro"));
  // A refused save undoes only this dialog's work, never what the carrier form wrote before.
  preservaTransacaoChamador = true;
  auto* g = new QGridLayout(ClientArea);
  // The helpers capture by reference, which holds because they are called only while the
  // constructor runs. With leitura set, the edit refuses typing and also drops out of the tab
  // order.
  const auto edit = [&](const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto data = [&](const char* nome, const char* campo) {
    auto* d = new TDBDateEdit(this, ClientArea, QLatin1String(nome));
    d->setDataSource(ds);
    d->setDataField(QLatin1String(campo));
    return d;
  };
  const auto rotulo = [&](const char* texto) { return new TLabel(this, ClientArea, QString(), t(texto)); };
  edtCodigo = edit("edtCodigo", "ID_TRANSPORTADORA_SEGURO", true);
  g->addWidget(rotulo("Código"), 0, 0);
  g->addWidget(edtCodigo, 0, 1);
  edtSeguradora = edit("edtSeguradora", "ID_SEGURADORA");
  btnSeguradora = new TSpeedButton(this, ClientArea, QStringLiteral("btnSeguradora"), QStringLiteral("..."));
  edtNomeSeguradora = edit("edtNomeSeguradora", "NOME_SEGURADORA", true);
  g->addWidget(rotulo("Seguradora"), 1, 0);
  g->addWidget(edtSeguradora, 1, 1);
  g->addWidget(btnSeguradora, 1, 2);
  g->addWidget(edtNomeSeguradora, 1, 3);
  edtNumeroApolice = edit("edtNumeroApolice", "NUMERO_APOLICE");
  g->addWidget(rotulo("Número Apólice"), 2, 0);
  // Spans columns 1 to 3, the width taken above by the insurer code, its button and its name.
  g->addWidget(edtNumeroApolice, 2, 1, 1, 3);
  dEdtDataContrato = data("dEdtDataContrato", "DATA_CONTRATO");
  dEdtDataValidade = data("dEdtDataValidade", "DATA_VALIDADE");
  g->addWidget(rotulo("Data Contrato"), 3, 0);
  g->addWidget(dEdtDataContrato, 3, 1);
  g->addWidget(rotulo("Data Validade"), 4, 0);
  g->addWidget(dEdtDataValidade, 4, 1);
  edtValorLimiteApolice = edit("edtValorLimiteApolice", "VALOR_LIMITE_APOLICE");
  edtValorLimiteFracionado = edit("edtValorLimiteFracionado", "VALOR_LIMITE_FRACIONADO");
  g->addWidget(rotulo("Valor Garantia Apólice"), 5, 0);
  g->addWidget(edtValorLimiteApolice, 5, 1);
  g->addWidget(rotulo("Valor Garantia Fracionado"), 6, 0);
  g->addWidget(edtValorLimiteFracionado, 6, 1);
  // Rows 0 to 6 hold controls; the empty row 7 absorbs spare height so they stay packed at the
  // top.
  g->setRowStretch(7, 1);
  FirstTabField = edtSeguradora;
  btnSeguradora->OnClick = [this](TComponent* s) { btnSeguradoraClick(s); };
  edtSeguradora->OnExit = [this](TComponent* s) { edtSeguradoraExit(s); };
  edtSeguradora->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { edtSeguradoraKeyDown(s, k, m); };
}

TF_Entidade2_Transportadora_Seguro::~TF_Entidade2_Transportadora_Seguro() {
  // Clears the global only when it points to this instance, so destroying another instance leaves
  // it intact.
  if (F_Entidade2_Transportadora_Seguro == this)
    F_Entidade2_Transportadora_Seguro = nullptr;
}

void TF_Entidade2_Transportadora_Seguro::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TCampoCodigo::Foca(edtSeguradora);
}

void TF_Entidade2_Transportadora_Seguro::btnSeguradoraClick(TComponent*) {
  TCampoCodigo::Foca(edtSeguradora);
  const QVariant r = F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT S.ID_SEGURADORA \"Código\", S.NOME \"Nome\" FROM ZORDA_FIS.SEGURADORA S"), 1, 2, 3, pgWordSearch);
  // A null or invalid result leaves the current insurer untouched.
  if (r.isNull() || !r.isValid())
    return;
  TCampoCodigo::Escreve(*ds_->dataSet(), QStringLiteral("ID_SEGURADORA"), r);
  // Writing the code does not fill in the name, so the exit handler is called directly to look it
  // up.
  edtSeguradoraExit(edtSeguradora);
}

void TF_Entidade2_Transportadora_Seguro::edtSeguradoraExit(TComponent*) {
  // Requires a data source with a dataset attached, as neither pointer is checked.
  auto& q = *ds_->dataSet();
  const auto& id = q.fieldByName(QStringLiteral("ID_SEGURADORA"));
  // Null, blanks and "0" count as no insurer, so the user can leave the field without a lookup or
  // a warning.
  if (id.isNull() || id.asString().trimmed().isEmpty() || id.asString() == QLatin1String("0"))
    return;
  const QVariant nome =
      RetornaValor(QStringLiteral("ZORDA_FIS.SEGURADORA"), QStringLiteral("NOME"), QStringLiteral("ID_SEGURADORA"), QString(), id.value());
  // An insurer registered with an empty name is rejected just like an unknown code.
  if (nome.isNull() || nome.toString().isEmpty()) {
    MessageBox(t("Seguradora não Cadastrada no Sistema!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    // Both fields are cleared and focus is returned before Abort, which cuts the handler short and
    // keeps the final name write from running.
    TCampoCodigo::Escreve(q, QStringLiteral("NOME_SEGURADORA"), QVariant());
    TCampoCodigo::Escreve(q, QStringLiteral("ID_SEGURADORA"), QVariant());
    TCampoCodigo::Foca(edtSeguradora);
    Abort();
  }
  TCampoCodigo::Escreve(q, QStringLiteral("NOME_SEGURADORA"), nome);
}

void TF_Entidade2_Transportadora_Seguro::edtSeguradoraKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == 114)
    btnSeguradoraClick(btnSeguradora);
}

}  // namespace zorda::entities
