// The customer form's accounts in "Contabilidade": one ledger account per company, typed in its grid
// and written at once (rows come only from "Adiciona"), and one per order category (optionally per
// company) through the category-account editor.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/dbgridexits.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }
// A field holding just spaces counts as empty, so a blanked cell is treated like one that was
// never filled. Null is tested first.
bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
bool emEdicao(const DataSet& q) { return q.state() == DataSetState::Edit || q.state() == DataSetState::Insert; }

// Returns the first row's values in SELECT order, or an empty list when no row matches. Callers
// read an empty list as "not found" and pick values by position, so changing a query's column
// order means changing the indexes at each place that uses it.
QVariantList linha(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  QVariantList out;
  if (!q.isEmpty())
    for (int i = 0; i < q.fieldCount(); ++i)
      out << q.field(i).value();
  return out;
}

// Gives a row just for a company that has at least one ledger account. An unknown company and one
// without a chart of accounts both come back empty, which is why they share one message.
const char kEmpresaComPlano[] =
    "SELECT /*PRG#4358*/ E.RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :codigo_empresa"
    " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)";
// The positions are 0 description, 1 account code, 2 active flag, 3 has-children result. NVL turns
// a null ATIVA into 0, so an account with no flag is handled as inactive. The text ends inside its
// WHERE so that kDoCliente can be appended.
const char kContaDaEmpresa[] =
    "SELECT /*PRG#4358*/ C.DESCRICAO, C.CODIGO_CONTA_CONTABIL, NVL(C.ATIVA, 0) ATIVA,"
    " ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS FROM ZORDA_FIS.CONTA_CONTABIL C"
    " WHERE C.CODIGO_EMPRESA = :codigo_empresa AND C.CONTA = :conta";
// A fragment rather than a query: it starts with AND and refers to alias C, so it fits after a
// WHERE over CONTA_CONTABIL C and before any ORDER BY.
const char kDoCliente[] =
    " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_CLIENTE CC WHERE CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)";

void erro(const QString& texto) { MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK); }

}  // namespace

// Widgets are made inside addContents blocks, which may run later than this method, while the
// queries and their events are set up at once. Code that can run before the tab is built must
// therefore test built() or contentsPending() before touching a button.
void TF_Entidade2_Cliente::criaContas() {
  TbsContabilidade->addContents([this] {
  auto* g = static_cast<QGridLayout*>(TbsContabilidade->layout());
  // Both groups go below whatever rows the tab's grid already holds; with 3 rows present they land
  // in rows 3 and 4, and row 5 takes the spare height.
  const int base = g->rowCount();
  auto* porEmpresa = new TGroupBox(this, TbsContabilidade, QStringLiteral("gbPorEmpresa"), QStringLiteral("Por Empresa"));
  {
    auto* pe = new QGridLayout(porEmpresa);
    DBGrid15 = new TDBGrid(this, porEmpresa, QStringLiteral("DBGrid15"));
    // DBGrid15KeyDown and DBGrid15ColExit know the columns by index: 0 is the company and 2 the
    // account, with read-only texts at 1 and 3. Moving a column here without changing those tests
    // would run the wrong check.
    TColumn empresa{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60};
    empresa.Editable = true;
    TColumn conta{QStringLiteral("CONTA"), QStringLiteral("Conta"), 90};
    conta.Editable = true;
    DBGrid15->setColumns({empresa, readOnlyColumn("RAZAO_SOCIAL_EMPRESA", "Razão Social", 200), conta,
                          readOnlyColumn("DESCRICAO_CONTA", "Descrição", 200)});
    DBGrid15->setDataSource(&DS_ParametroConta);
    DBGrid15->OnCellKeyDown = [this](TComponent*, int coluna, int& k) { DBGrid15KeyDown(coluna, k); };
    // The leave handler validates the company and posts the row after the account, so a row is
    // normally saved by moving out of column 2, without a separate save button.
    setGridExitEvents(DBGrid15, {[this](TComponent*, int coluna) { DBGrid15ColExit(coluna); }, nullptr,
                                 [this](TComponent*, int coluna, int& k) { DBGrid15KeyDown(coluna, k); }});
    SpeedButton21 = new TSpeedButton(this, porEmpresa, QStringLiteral("SpeedButton21"), QStringLiteral("Adiciona"));
    SpeedButton22 = new TSpeedButton(this, porEmpresa, QStringLiteral("SpeedButton22"), QStringLiteral("Excluir"));
    pe->addWidget(DBGrid15, 0, 0, 3, 1);
    pe->addWidget(SpeedButton21, 0, 1);
    pe->addWidget(SpeedButton22, 1, 1);
  }
  g->addWidget(porEmpresa, base, 0, 1, 4);
  auto* porCategoria = new TGroupBox(this, TbsContabilidade, QStringLiteral("gbPorCategoria"), t("Por Categoria de Saída"));
  {
    auto* pc = new QGridLayout(porCategoria);
    DBGrid18 = new TDBGrid(this, porCategoria, QStringLiteral("DBGrid18"));
    // Rows of this list are changed through the category-account editor, which works on the same
    // Q_CategoriaSaida, so the grid itself takes no typing.
    DBGrid18->ReadOnly = true;
    DBGrid18->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Empresa", 60), readOnlyColumn("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria Pedido", 90),
                          readOnlyColumn("DESC_CATEGORIA", "Descrição", 160), readOnlyColumn("NUMERO_CONTA", "Conta Contábil", 100),
                          readOnlyColumn("DESC_CONTA_CONTABIL", "Descrição", 160), readOnlyColumn("DESC_HISTORICO", "Histórico", 160)});
    DBGrid18->setDataSource(&DS_CategoriaSaida);
    SpeedButton23 = new TSpeedButton(this, porCategoria, QStringLiteral("SpeedButton23"), QStringLiteral("Adiciona"));
    SpeedButton19 = new TSpeedButton(this, porCategoria, QStringLiteral("SpeedButton19"), QStringLiteral("Modifica"));
    Sb_ExcluiContaCategoria = new TSpeedButton(this, porCategoria, QStringLiteral("Sb_ExcluiContaCategoria"), QStringLiteral("Excluir"));
    pc->addWidget(DBGrid18, 0, 0, 4, 1);
    pc->addWidget(SpeedButton23, 0, 1);
    pc->addWidget(SpeedButton19, 1, 1);
    pc->addWidget(Sb_ExcluiContaCategoria, 2, 1);
  }
  g->addWidget(porCategoria, base + 1, 0, 1, 4);
  g->setRowStretch(base + 2, 1);
  // Rows may have been read before the buttons existed, when the data-change handlers had nothing
  // to enable. This call brings the fresh buttons in line with them.
  botoesContas();
  });

  auto* db = &DataModule_Library->Database1;
  Q_ParametroConta.setConnection(db);
  // CONTA and the two descriptions come from the joined tables and do not appear in the write
  // statements below. What is stored is CODIGO_CONTA_CONTABIL, so a typed CONTA has to be resolved
  // to that code before the row is posted.
  Q_ParametroConta.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ P.*, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, C.CONTA, C.DESCRICAO DESCRICAO_CONTA"
      " FROM ZORDA_FIS.PARAMETRO_CLIENTE P JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
      " JOIN ZORDA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL"
      " WHERE P.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY P.ID_PARAMETRO_CLIENTE"));
  Q_ParametroConta.setCachedUpdates(true);
  Q_ParametroConta.setUpdateObject(&updParametroConta);
  updParametroConta.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIS.PARAMETRO_CLIENTE (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)"
      " VALUES (:ID_PARAMETRO_CLIENTE, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_CONTA_CONTABIL)"));
  // The row is found by the key's OLD_ value, the one it was read with, and CODIGO_CLIENTE is left
  // out of the SET, so an edit cannot move a row to another customer.
  updParametroConta.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_FIS.PARAMETRO_CLIENTE SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL"
      " WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE"));
  updParametroConta.deleteSql().setText(
      QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIS.PARAMETRO_CLIENTE WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE"));
  // Rows come only from "Adiciona": the grid itself never appends one.
  Q_ParametroConta.beforeInsert = [this](DataSet&) {
    // The flag is 1 just between SpeedButton21Click and the insert it starts. An insert begun any
    // other way, such as moving past the last row, finds 0 and is dropped without a message.
    if (PermissaoContaEmpresa != 1)
      zorda::data::abortSilently();
  };
  Q_ParametroConta.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_PARAMETRO_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_PARAMETRO_CLIENTE")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // The permission is used up by the row it allowed; the next one needs another click.
    PermissaoContaEmpresa = 0;
  };
  // Repeats the checks made on leaving the columns, because a post can also come from elsewhere,
  // such as the F3 search or a move to another row. It also fills the account code that the INSERT
  // and UPDATE store.
  Q_ParametroConta.beforePost = [this](DataSet& ds) {
    auto& empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (vazio(empresa)) {
      // A row without a company is given up rather than reported: cancel discards the edit, and
      // the silent abort then stops the post that was under way. An empty account below is treated
      // the same way.
      ds.cancel();
      zorda::data::abortSilently();
    }
    const QVariantList razao = linha(QLatin1String(kEmpresaComPlano), {{"codigo_empresa", empresa.value()}});
    if (razao.isEmpty()) {
      erro(t("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
      zorda::data::abortSilently();
    }
    ds.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).setValue(razao[0]);
    auto& conta = ds.fieldByName(QStringLiteral("CONTA"));
    if (vazio(conta)) {
      ds.cancel();
      zorda::data::abortSilently();
    }
    // Here the account need not be listed among the customer accounts (leaving the column checks it).
    const QVariantList c = linha(QLatin1String(kContaDaEmpresa), {{"codigo_empresa", empresa.value()}, {"conta", conta.value()}});
    if (c.isEmpty()) {
      erro(t("Conta inexistente ou não cadastrada para esta empresa!"));
      zorda::data::abortSilently();
    }
    // An account with children is a grouping account, so entries cannot be tied to it. A result of
    // 1 is refused here; 0 goes on to the active test.
    if (c[3].toDouble() > 0) {
      erro(t("A conta não é do último nível !"));
      zorda::data::abortSilently();
    }
    if (c[2].toDouble() == 0) {
      erro(t("Conta Contábil informada está desativada!"));
      zorda::data::abortSilently();
    }
    ds.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c[0]);
    ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c[1]);
  };
  // Posting or deleting alone changes the cached rows. applyUpdates runs the SQL from the update
  // object, and commitUpdates then clears the applied changes so they are not sent again. Hooking
  // this to both events is what makes each row be written at once.
  const auto grava = [this](DataSet&) {
    Q_ParametroConta.applyUpdates();
    Q_ParametroConta.commitUpdates();
  };
  Q_ParametroConta.afterPost = grava;
  Q_ParametroConta.afterDelete = grava;
  // The delete buttons follow their lists once they are built (the build sets them from the rows).
  DS_ParametroConta.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) {
    if (SpeedButton22.built())
      SpeedButton22->setEnabled(Q_ParametroConta.isActive() && !Q_ParametroConta.isEmpty());
  };
  // A second block, placed after the one that creates the buttons, since the handlers are assigned
  // through pointers that are null until then.
  TbsContabilidade->addContents([this] {
  SpeedButton21->OnClick = [this](TComponent*) { SpeedButton21Click(); };
  SpeedButton22->OnClick = [this](TComponent*) {
    if (!SpeedButton22->isEnabled() || !Q_ParametroConta.isActive() || Q_ParametroConta.isEmpty())
      return;
    if (MessageBox(QStringLiteral("Deseja excluir o registro?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    // No apply is needed here: afterDelete runs the same write as afterPost.
    Q_ParametroConta.deleteRecord();
  };
  });

  Q_CategoriaSaida.setConnection(db);
  // The company, account and history joins are LEFT, so a category row with no company, meaning it
  // is not tied to one, still shows. The category join is inner because each row needs a category,
  // as the check before posting demands.
  Q_CategoriaSaida.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ C.*, CC.DESCRICAO DESC_CONTA_CONTABIL, CC.CONTA NUMERO_CONTA, CP.DESCRICAO DESC_CATEGORIA,"
      " H.CODIGO_HISTORICO, H.DESCRICAO DESC_HISTORICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA FROM ZORDA_VEN.CONTA_CATEGORIA C"
      " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
      " JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
      " LEFT JOIN ZORDA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"
      " LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      " WHERE C.CODIGO_CLIENTE = :codigo_cliente ORDER BY C.SEQUENCIAL_CONTA_CATEGORIA"));
  Q_CategoriaSaida.setCachedUpdates(true);
  Q_CategoriaSaida.setUpdateObject(&updCategoriaSaida);
  // NUMERO_CONTA and CODIGO_HISTORICO, which the user works with, are absent here.
  // categoriaSaidaAntesDeGravar turns them into the CODIGO_CONTA_CONTABIL and ID_HISTORICO stored
  // by this statement.
  updCategoriaSaida.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_VEN.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
      " CODIGO_CONTA_CONTABIL, ID_HISTORICO, CODIGO_EMPRESA) VALUES (:SEQUENCIAL_CONTA_CATEGORIA, :SEQUENCIAL_CATEGORIA_PEDIDO,"
      " :CODIGO_CLIENTE, :CODIGO_CONTA_CONTABIL, :ID_HISTORICO, :CODIGO_EMPRESA)"));
  updCategoriaSaida.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_VEN.CONTA_CATEGORIA SET SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,"
      " CODIGO_CLIENTE = :CODIGO_CLIENTE, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, ID_HISTORICO = :ID_HISTORICO,"
      " CODIGO_EMPRESA = :CODIGO_EMPRESA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
  updCategoriaSaida.deleteSql().setText(
      QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_VEN.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
  Q_CategoriaSaida.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_CONTA_CATEGORIA")));
  };
  Q_CategoriaSaida.beforePost = [this](DataSet& ds) { categoriaSaidaAntesDeGravar(ds); };
  // The constraint name inside the database's error text selects the "already registered" message,
  // so renaming that constraint would send duplicates to the general one. Abort ends the apply
  // after the message.
  Q_CategoriaSaida.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind, zorda::data::UpdateAction& acao) {
    MessageBox(e.text().contains(QLatin1String("ZORDA_VEN.VEN1755_0007")) ? t("Esta Categoria de Entrada já está cadastrada.")
                                                                           : t("Erro durante a gravação dos dados."),
               QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    acao = zorda::data::UpdateAction::Abort;
  };
  DS_CategoriaSaida.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) {
    if (Sb_ExcluiContaCategoria.built())
      Sb_ExcluiContaCategoria->setEnabled(Q_CategoriaSaida.isActive() && !Q_CategoriaSaida.isEmpty());
  };
  const auto editorConta = [this](int acao) {
    auto* e = zorda::ui::create<TF_Entidade2ClienteContaCategoria>(this);
    // The member is set before the editor runs, because categoriaSaidaAntesDeGravar uses it during
    // a post to put the focus on the refused field.
    editorConta_ = e;
    // Frees the editor and clears editorConta_ when the lambda is left, by return or by exception.
    // The reference is to the member itself, so no dangling pointer stays behind for the next post
    // check.
    struct Libera {
      TF_Entidade2ClienteContaCategoria*& e;
      ~Libera() {
        e->Free();
        e = nullptr;
      }
    } libera{editorConta_};
    e->Prepara(&Q_CategoriaSaida);
    Query* q = &Q_CategoriaSaida;
    // 0 adds, 1 changes and any other value deletes; the buttons below pass 0, 1 and 2.
    if (acao == 0)
      e->NovoRegistro(q);
    else if (acao == 1)
      e->AlteraRegistro(q);
    else
      e->ExcluiRegistro(q);
  };
  // The customer is saved first: its rows need its code.
  const auto salvaCliente = [this] {
    if (!qryCliente.isActive() || qryCliente.isEmpty())
      qryCliente.insert();
    // A refused save returns false and the caller then opens no editor. After a successful save
    // the customer goes back to edit state, so the user can carry on with the form.
    if (editando() && !GravaDados())
      return false;
    if (!editando())
      qryCliente.edit();
    return true;
  };
  TbsContabilidade->addContents([this, editorConta, salvaCliente] {
  SpeedButton23->OnClick = [this, editorConta, salvaCliente](TComponent*) {
    if (!SpeedButton23->isEnabled() || !salvaCliente())
      return;
    editorConta(0);
  };
  SpeedButton19->OnClick = [this, editorConta, salvaCliente](TComponent*) {
    if (!SpeedButton19->isEnabled() || Q_CategoriaSaida.isEmpty() || !salvaCliente())
      return;
    editorConta(1);
  };
  // Deleting skips salvaCliente, since an existing row already carries its customer's code.
  Sb_ExcluiContaCategoria->OnClick = [this, editorConta](TComponent*) {
    if (!Sb_ExcluiContaCategoria->isEnabled() || Q_CategoriaSaida.isEmpty())
      return;
    editorConta(2);
  };
  });
}

void TF_Entidade2_Cliente::botoesContas() {
  // Before the tab is built the button pointers are null. Leaving early loses nothing, because the
  // build ends by calling this method again.
  if (TbsContabilidade->contentsPending())
    return;
  SpeedButton22->setEnabled(Q_ParametroConta.isActive() && !Q_ParametroConta.isEmpty());
  Sb_ExcluiContaCategoria->setEnabled(Q_CategoriaSaida.isActive() && !Q_CategoriaSaida.isEmpty());
}

// Reads both lists again for the customer qryCliente stands on. The parameter names are spelled as
// in each query's own SQL.
void TF_Entidade2_Cliente::AbreContasCliente() {
  const QVariant codigo = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
  abreLista(Q_ParametroConta, "CODIGO_CLIENTE", codigo);
  abreLista(Q_CategoriaSaida, "codigo_cliente", codigo);
}

void TF_Entidade2_Cliente::SpeedButton21Click() {
  // An own account excludes the accounts per company, even while the button is disabled.
  if (!vazio(qryCliente.fieldByName(QStringLiteral("CONTA")))) {
    MessageDlg(t("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  if (!SpeedButton21->isEnabled())
    return;
  // With no customer on screen a new one is started, which leads into the save below. A failed
  // save ends the click before any row is added.
  if (!qryCliente.isActive() || qryCliente.isEmpty())
    qryCliente.insert();
  if (editando()) {
    if (!GravaDados())
      return;
    qryCliente.edit();
    // The save may have given the customer its code.
    AbreContasCliente();
  }
  // Must come right before append, whose beforeInsert tests the flag and whose afterInsert clears
  // it. The list is reopened earlier, so the new row is not lost to the refresh.
  PermissaoContaEmpresa = 1;
  Q_ParametroConta.append();
  DBGrid15->setSelectedIndex(0);
  TCampoCodigo::Foca(DBGrid15);
}

// F3 opens a search for the company or account column, and only while a row is being added or
// edited. Picking an account also posts the row, so it ends the entry just as leaving the account
// column does.
void TF_Entidade2_Cliente::DBGrid15KeyDown(int Coluna, int& Key) {
  if (Key != VK_F3 || !emEdicao(Q_ParametroConta))
    return;
  // Zeroing the key marks it as handled, so F3 gets no further treatment from the grid.
  Key = 0;
  auto& ds = Q_ParametroConta;
  if (Coluna == 0) {
    const QVariant v = F_PesquisaGlobal5->Open(
        t("SELECT /*PRG#4358*/ E.Codigo_Empresa \"Código\", E.Razao_Social \"Razão Social\" FROM ZORDA_FIS.EMPRESA E"
          " WHERE Exists (Select 1 from zorda_fis.conta_contabil c where c.codigo_empresa = e.codigo_empresa ) ORDER BY E.Razao_Social"),
        1, 2, 1, pgWordSearch);
    // An invalid or null result means nothing was picked, and the row keeps what it had.
    if (!v.isValid() || v.isNull())
      return;
    ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(v);
    ds.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                               QString(), v));
    return;
  }
  if (Coluna != 2)
    return;
  const QVariant empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  // A company not filled in yet arrives here as 0, the result of converting a null value.
  VerificaContasAnaliticasCliente(empresa.toDouble());
  // Offers last-level accounts of the row's company that are also listed among the customer
  // accounts. The active flag is not part of this filter; beforePost tests it once the choice is
  // posted.
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT /*PRG#4358*/ C.Conta \"Código\", C.Classificacao \"Classificação\", C.Descricao \"Descrição\" FROM ZORDA_FIS.CONTA_CONTABIL C"
        " WHERE C.CODIGO_EMPRESA = :EMPRESA AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0") +
          QLatin1String(kDoCliente) + QStringLiteral(" ORDER BY C.Classificacao"),
      {{QStringLiteral("EMPRESA"), empresa}}, 1, 2, 3, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  ds.fieldByName(QStringLiteral("CONTA")).setValue(v);
  // The chosen number is looked up together with the company, because the same CONTA can occur in
  // the charts of several companies.
  const QVariantList c = linha(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO, CODIGO_CONTA_CONTABIL FROM ZORDA_FIS.CONTA_CONTABIL"
                                              " WHERE CONTA = :CONTA AND CODIGO_EMPRESA = :EMPRESA"),
                               {{"CONTA", v}, {"EMPRESA", empresa}});
  ds.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c.isEmpty() ? QVariant() : c[0]);
  ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c.isEmpty() ? QVariant() : c[1]);
  if (emEdicao(ds))
    ds.post();
  DBGrid15->setSelectedIndex(0);
}

void TF_Entidade2_Cliente::DBGrid15ColExit(int Coluna) {
  auto& ds = Q_ParametroConta;
  if (!emEdicao(ds))
    return;
  // Shows the message, returns to the given column and aborts. The callers depend on abortSilently
  // not returning: right after a failed lookup they index the result, and razao[0] on an empty
  // list would be out of range.
  const auto fica = [this](int coluna, const QString& texto) {
    erro(texto);
    DBGrid15->setSelectedIndex(coluna);
    zorda::data::abortSilently();
  };
  if (Coluna == 0) {
    auto& empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (vazio(empresa)) {
      // Leaving an empty company gives up the whole row, which is how a user backs out of an
      // unwanted "Adiciona".
      ds.cancel();
      return;
    }
    const QVariantList razao = linha(QLatin1String(kEmpresaComPlano), {{"codigo_empresa", empresa.value()}});
    if (razao.isEmpty())
      fica(0, t("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
    ds.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).setValue(razao[0]);
    return;
  }
  if (Coluna != 2)
    return;
  auto& conta = ds.fieldByName(QStringLiteral("CONTA"));
  // The account may be left empty for now so that the user can go back to the company; a post in
  // that condition is cancelled by beforePost.
  if (vazio(conta))
    return;
  // Stricter than beforePost: kDoCliente also requires the account to be listed among the customer
  // accounts. The value positions stay those of kContaDaEmpresa, as the fragment adds conditions
  // and no columns.
  const QVariantList c = linha(QLatin1String(kContaDaEmpresa) + QLatin1String(kDoCliente),
                               {{"codigo_empresa", ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}, {"conta", conta.value()}});
  if (c.isEmpty())
    fica(2, t("Conta inexistente ou não cadastrada para esta empresa!"));
  if (c[3].toDouble() > 0)
    fica(2, t("A conta não é do último nível !"));
  if (c[2].toDouble() == 0)
    fica(2, t("Conta Contábil informada está desativada!"));
  ds.fieldByName(QStringLiteral("DESCRICAO_CONTA")).setValue(c[0]);
  ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c[1]);
  // Reached when the account passed each test. The post runs beforePost once more and then writes
  // the row.
  ds.post();
}

// Checks a category-account row before it is posted, from category to account, history and
// company. The first failure shows its message and aborts, so nothing after it runs; on the way,
// typed numbers are replaced by the stored keys.
void TF_Entidade2_Cliente::categoriaSaidaAntesDeGravar(DataSet& ds) {
  const auto recusa = [this](const QString& texto, TDBEdit* foco) {
    erro(texto);
    if (foco)
      TCampoCodigo::Foca(foco);
    zorda::data::abortSilently();
  };
  // Without an open editor both are null, and recusa then shows the message without moving the
  // focus.
  TDBEdit* categoria = editorConta_ ? editorConta_->dbeCategoria : nullptr;
  TDBEdit* conta = editorConta_ ? editorConta_->dbeCtaContabil : nullptr;
  auto& seq = ds.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
  if (vazio(seq))
    recusa(t("É necessário informar a categoria do pedido!"), categoria);
  if (linha(QStringLiteral("SELECT /*PRG#4358*/ 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :S"),
            {{"S", seq.value()}})
          .isEmpty())
    recusa(t("Categoria do pedido não cadastrada!"), categoria);
  auto& numero = ds.fieldByName(QStringLiteral("NUMERO_CONTA"));
  if (vazio(numero))
    recusa(t("A conta contábil deve ser informada!"), conta);
  auto& empresa = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  // A row without a company is checked against the one RetornaEmpresa gives. The value serves the
  // lookup alone; the row's own company stays empty.
  const QVariant daLinha = vazio(empresa) ? RetornaEmpresa() : empresa.value();
  // Accepts an account of the company itself or of one that lists it as a branch in FILIAL. The
  // positions differ from kContaDaEmpresa: 0 account code, 1 active flag, 2 has-children result.
  const QVariantList c = linha(
      QStringLiteral("SELECT /*PRG#4358*/ C.CODIGO_CONTA_CONTABIL, NVL(C.ATIVA, 0), ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL)"
                     " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN"
                     " (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))") +
          QLatin1String(kDoCliente),
      {{"CONTA", numero.value()}, {"EMPRESA", daLinha}});
  if (c.isEmpty())
    recusa(t("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"), conta);
  if (c[1].toDouble() == 0)
    recusa(t("Conta Contábil informada está desativada!!"), conta);
  if (c[2].toDouble() == 1)
    recusa(t("Conta Contábil informada não é de último nível!!"), conta);
  ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c[0]);
  const auto& historico = ds.fieldByName(QStringLiteral("CODIGO_HISTORICO"));
  // The history is optional: just a filled code is looked up and must exist.
  if (!vazio(historico)) {
    const QVariantList h = linha(QStringLiteral("SELECT /*PRG#4358*/ ID_HISTORICO FROM ZORDA_FIS.HISTORICO WHERE CODIGO_HISTORICO = :H"),
                                 {{"H", historico.value()}});
    if (h.isEmpty())
      recusa(t("Histórico não cadastrado!!"), editorConta_ ? editorConta_->DBEdit3 : nullptr);
    ds.fieldByName(QStringLiteral("ID_HISTORICO")).setValue(h[0]);
  }
  // Applies to a company entered in the row, which needs a chart of accounts and the user's
  // permission for it. A row with no company skips this.
  if (!vazio(empresa) &&
      linha(QStringLiteral("SELECT /*PRG#4358*/ 1 FROM ZORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA"
                           " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"
                           " AND ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
            {{"EMPRESA", empresa.value()}})
          .isEmpty())
    recusa(t("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"), nullptr);
}

}  // namespace zorda::entities
