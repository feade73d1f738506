/*
 * Builds the dialog for the warehouse row current in the caller's query and keeps its lookup
 * columns in step with its codes. The controls are bound to the supplier form's data source, so
 * typing changes that form's dataset directly; the methods here edit the row but do not post it.
 * Each code field has a pair of handlers: the search button puts the row in edit state, writes the
 * chosen code and then calls the field's exit handler. The exit handler moves the typed text into
 * the row and derives the dependent columns from it, doing nothing unless the row is being edited
 * or inserted.
 */
#include "entities/supplier/U_Entidade2_FornecedorArmazemDetalhe.h"

#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "entities/supplier/U_Unidade_Medida.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/services/U_CEP.h"
#include "platform/data/query.h"
#include "platform/ui/keys.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;

namespace {
// Captions and column aliases hold accented letters ("Código", "Endereço"), so they are decoded as
// UTF-8; the plain ASCII component and column names go through QLatin1String.
QString t(const char* s) { return QString::fromUtf8(s); }
// F3 in the field acts as a click on its search button. The key is zeroed before the click to mark
// it as handled, since the click may open a modal search.
void f3(TDBEdit* e, TSpeedButton* b) {
  e->OnKeyDown = [b](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == zorda::ui::VK_F3) {
      k = 0;
      b->Click();
    }
  };
}
}  // namespace

// armazem_ is a reference to the owner's query and the controls point at its data source, so the
// supplier form must outlive this editor.
TF_Entidade2_FornecedorArmazemDetalhe::TF_Entidade2_FornecedorArmazemDetalhe(TF_Entidade2_Fornecedor* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_FornecedorArmazemDetalhe")), armazem_(owner->qryArmazem) {
  setCaption(t("Armazém Detalhe"));
  resize(640, 420);
  zorda::data::DataSource* ds = &owner->dsArmazem;
  auto* g = new QGridLayout(ClientArea);
  // Read-only edits also refuse focus, so Tab passes over the columns that a lookup fills.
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
  const auto botao = [&](const char* nome) { return new TSpeedButton(this, ClientArea, QLatin1String(nome), QStringLiteral("...")); };
  const auto rotulo = [&](const char* x) { return new TLabel(this, ClientArea, QString(), t(x)); };
  int l = 0;
  dbdtCODIGO_FORNECEDOR = edit("dbdtCODIGO_FORNECEDOR", "CODIGO_FORNECEDOR");
  bFornecedor = botao("bFornecedor");
  txtRazaoSocial = edit("txtRazaoSocial", "RAZAO_SOCIAL", true);
  // The supplier is fixed by the row being edited, so its code and search button are disabled,
  // although their handlers are wired below like the others.
  dbdtCODIGO_FORNECEDOR->setEnabled(false);
  bFornecedor->setEnabled(false);
  g->addWidget(rotulo("Código Fornecedor"), l, 0);
  g->addWidget(dbdtCODIGO_FORNECEDOR, l, 1);
  g->addWidget(bFornecedor, l, 2);
  // The last widget of each line takes l++ and so moves on to the next grid row. Here l is still 0
  // for all four widgets, the name spans columns 3 and 4, and l is 1 for the warehouse name.
  g->addWidget(txtRazaoSocial, l++, 3, 1, 2);
  dbdtNOME = edit("dbdtNOME", "NOME");
  dbdtENDERECO = edit("dbdtENDERECO", "ENDERECO");
  dbdtBairro = edit("dbdtBairro", "BAIRRO");
  for (TDBEdit* e : {dbdtNOME, dbdtENDERECO, dbdtBairro})
    e->CharCase = TEditCharCase::ecUpperCase;
  g->addWidget(rotulo("Nome Armazém"), l, 0);
  g->addWidget(dbdtNOME, l++, 1, 1, 4);
  g->addWidget(rotulo("Endereço"), l, 0);
  g->addWidget(dbdtENDERECO, l++, 1, 1, 4);
  g->addWidget(rotulo("Bairro"), l, 0);
  g->addWidget(dbdtBairro, l++, 1, 1, 4);
  dbdtCEP = edit("dbdtCEP", "CEP");
  bCEP = botao("bCEP");
  bCadRegiao = botao("bCadRegiao");
  bCadRegiao->setHint(QStringLiteral("Cadastrar Cep"));
  g->addWidget(rotulo("CEP"), l, 0);
  g->addWidget(dbdtCEP, l, 1);
  g->addWidget(bCEP, l, 2);
  g->addWidget(bCadRegiao, l++, 3);
  // City and state are read-only because dbdtCEPExit derives them from the postal code; the street
  // stays open to typing.
  dbdtCidade = edit("dbdtCidade", "CIDADE", true);
  dbdtEstado = edit("dbdtEstado", "ESTADO", true);
  g->addWidget(rotulo("Cidade"), l, 0);
  g->addWidget(dbdtCidade, l, 1, 1, 2);
  g->addWidget(rotulo("UF"), l, 3);
  g->addWidget(dbdtEstado, l++, 4);
  dbdtFone = edit("dbdtFone", "FONE");
  g->addWidget(rotulo("Fone"), l, 0);
  g->addWidget(dbdtFone, l++, 1);
  dbdtUnidade = edit("dbdtUnidade", "UNIDADE_MEDIDA");
  dbdtUnidade->CharCase = TEditCharCase::ecUpperCase;
  bUnidade = botao("bUnidade");
  bCadUnidade = botao("bCadUnidade");
  g->addWidget(rotulo("Unidade Medida"), l, 0);
  g->addWidget(dbdtUnidade, l, 1);
  g->addWidget(bUnidade, l, 2);
  g->addWidget(bCadUnidade, l++, 3);
  dbdtCapacidade = edit("dbdtCapacidade", "CAPACIDADE_ARMAZENAMENTO");
  g->addWidget(rotulo("Capacidade de Armazenamento"), l, 0);
  g->addWidget(dbdtCapacidade, l++, 1);
  dbmmOBSERVACAO = new TDBMemo(this, ClientArea, QStringLiteral("dbmmOBSERVACAO"));
  dbmmOBSERVACAO->setDataSource(ds);
  dbmmOBSERVACAO->setDataField(QStringLiteral("OBSERVACAO"));
  g->addWidget(rotulo("Observação"), l, 0);
  g->addWidget(dbmmOBSERVACAO, l++, 1, 1, 4);
  FirstTabField = dbdtNOME;
  bCEP->OnClick = [this](TComponent* s) { bCEPClick(s); };
  dbdtCEP->OnExit = [this](TComponent* s) { dbdtCEPExit(s); };
  f3(dbdtCEP, bCEP);
  bCadRegiao->OnClick = [this](TComponent* s) { bCadRegiaoClick(s); };
  bUnidade->OnClick = [this](TComponent* s) { bUnidadeClick(s); };
  dbdtUnidade->OnExit = [this](TComponent* s) { dbdtUnidadeExit(s); };
  f3(dbdtUnidade, bUnidade);
  bCadUnidade->OnClick = [this](TComponent* s) { bCadUnidadeClick(s); };
  bFornecedor->OnClick = [this](TComponent* s) { bFornecedorClick(s); };
  dbdtCODIGO_FORNECEDOR->OnExit = [this](TComponent* s) { dbdtCODIGO_FORNECEDORExit(s); };
  f3(dbdtCODIGO_FORNECEDOR, bFornecedor);
}

// The isEnabled test matters because F3 and other callers could reach the handler apart from a
// mouse click. ResultField 2 picks the code, the second column of the SELECT, although the list is
// searched by name. A search closed without a choice leaves the row as it was.
void TF_Entidade2_FornecedorArmazemDetalhe::bFornecedorClick(TComponent*) {
  if (!bFornecedor->isEnabled())
    return;
  TCampoCodigo::Foca(dbdtCODIGO_FORNECEDOR);
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(t("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\" FROM ZORDA_MAT.FORNECEDOR"
                                          " WHERE RAZAO_SOCIAL LIKE :wordsearch ORDER BY RAZAO_SOCIAL"));
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  // Must come before the write: the field is set in edit or insert state, and the exit handler
  // called next returns at once in other states.
  emEdicao();
  armazem_.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(v);
  dbdtCODIGO_FORNECEDORExit(dbdtCODIGO_FORNECEDOR);
}

// UpdateRecord comes first, otherwise the lookup would use the code the row held before the
// typing. A null code clears the name without a query.
void TF_Entidade2_FornecedorArmazemDetalhe::dbdtCODIGO_FORNECEDORExit(TComponent*) {
  if (armazem_.state() != DataSetState::Edit && armazem_.state() != DataSetState::Insert)
    return;
  dbdtCODIGO_FORNECEDOR->UpdateRecord();
  const QVariant codigo = armazem_.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
  armazem_.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
      .setValue(codigo.isNull() ? QVariant()
                                : RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                               QStringLiteral("CODIGO_FORNECEDOR"), QString(), codigo));
}

void TF_Entidade2_FornecedorArmazemDetalhe::emEdicao() {
  if (armazem_.state() != DataSetState::Edit && armazem_.state() != DataSetState::Insert)
    armazem_.edit();
}

// RAZAO_SOCIAL is filled again from the row's supplier code on each show. Writing it needs edit
// state, so once the form is shown the row is being edited or inserted, even before the user
// types.
void TF_Entidade2_FornecedorArmazemDetalhe::FormShow(TComponent* Sender) {
  FirstTabField = dbdtNOME;
  TF_DetailGrid2::FormShow(Sender);
  const QVariant razao = RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                      QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                      armazem_.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  emEdicao();
  armazem_.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(razao);
}

// The inner join lists just the postal codes that have a city row; dbdtCEPExit uses a left join
// and so also accepts a typed code without one.
void TF_Entidade2_FornecedorArmazemDetalhe::bCEPClick(TComponent*) {
  TCampoCodigo::Foca(dbdtCEP);
  const QVariant v = F_PesquisaGlobal2->Open(
      t("SELECT C.CEP \"CEP\", C.LOGRADOURO \"Logradouro\", CI.DESCRICAO \"Cidade\", CI.UF \"Estado\" FROM ZORDA_FIN.CEP C"
        " JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"),
      1, 3, 1, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  emEdicao();
  armazem_.fieldByName(QStringLiteral("CEP")).setValue(v);
  dbdtCEPExit(dbdtCEP);
}

// City, street and state are replaced together on each exit, which keeps them from mixing two
// addresses. A code that is not found sets all three to null; a code whose city row is missing
// fills the street and leaves city and state null.
void TF_Entidade2_FornecedorArmazemDetalhe::dbdtCEPExit(TComponent*) {
  if (armazem_.state() != DataSetState::Edit && armazem_.state() != DataSetState::Insert)
    return;
  dbdtCEP->UpdateRecord();
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT C.LOGRADOURO, C.CODIGO_CIDADE, CI.DESCRICAO, CI.UF FROM ZORDA_FIN.CEP C"
                                 " LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE WHERE C.CEP = :CEP"));
  q.paramByName(QStringLiteral("CEP")).setValue(armazem_.fieldByName(QStringLiteral("CEP")).asString());
  q.open();
  const auto poe = [this, &q](const char* campo, const char* coluna) {
    armazem_.fieldByName(QLatin1String(campo)).setValue(q.isEmpty() ? QVariant() : q.fieldByName(QLatin1String(coluna)).value());
  };
  poe("CIDADE", "DESCRICAO");
  poe("ENDERECO", "LOGRADOURO");
  poe("ESTADO", "UF");
}

// The registry form is freed on both paths and the exception is passed on. The warehouse row is
// not touched: a postal code added there still has to be typed or picked here.
void TF_Entidade2_FornecedorArmazemDetalhe::bCadRegiaoClick(TComponent*) {
  auto* f = zorda::ui::create<zorda::framework::services::TF_CEP>(this);
  try {
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

// F_PesquisaGlobal is shared between searches, so WordSearch is set on each use: bFornecedorClick
// leaves it true, while this SELECT has no :wordsearch parameter to fill.
void TF_Entidade2_FornecedorArmazemDetalhe::bUnidadeClick(TComponent*) {
  TCampoCodigo::Foca(dbdtUnidade);
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(
      t("SELECT DESCRICAO \"Descrição\", CODIGO_UNIDADE_MEDIDA \"Código\" FROM ZORDA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO"));
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = false;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  emEdicao();
  armazem_.fieldByName(QStringLiteral("UNIDADE_MEDIDA")).setValue(v);
  dbdtUnidadeExit(dbdtUnidade);
}

// The code is looked up by itself, so the row ends with what the units table returns for it rather
// than with the typed text. A blank code is accepted and skips the lookup.
void TF_Entidade2_FornecedorArmazemDetalhe::dbdtUnidadeExit(TComponent*) {
  if (armazem_.state() != DataSetState::Edit && armazem_.state() != DataSetState::Insert)
    return;
  dbdtUnidade->UpdateRecord();
  auto& unidade = armazem_.fieldByName(QStringLiteral("UNIDADE_MEDIDA"));
  if (unidade.asString().isEmpty())
    return;
  unidade.setValue(RetornaValor(QStringLiteral("ZORDA_MAT.UNIDADE_MEDIDA"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), unidade.asString()));
}

// F_Unidade_Medida points at the registry form just while it is open. It is reset before Free on
// both paths, so it is not left pointing at a destroyed form.
void TF_Entidade2_FornecedorArmazemDetalhe::bCadUnidadeClick(TComponent*) {
  TCampoCodigo::Foca(dbdtUnidade);
  auto* f = zorda::ui::create<TF_Unidade_Medida>(TApplication::current());
  F_Unidade_Medida = f;
  try {
    f->ShowModal();
  } catch (...) {
    F_Unidade_Medida = nullptr;
    f->Free();
    throw;
  }
  F_Unidade_Medida = nullptr;
  f->Free();
}

}  // namespace zorda::entities
