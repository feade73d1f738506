// The customer form's price tables ("Preferências" / "Tabela Preço"): the tables the customer buys
// under, one of them its default, added from the tables not cancelled and not yet attached (the
// current company's where price tables belong to companies) and removed here, each change written at
// once. A client type that imposes its tables keeps them on the type: the list is then refused here.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Tipo_Tabela.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::Query;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Runs a one-value query and gives the first field of the first row; further rows are ignored.
// With no row it gives an invalid QVariant, which callers can write to a field or turn into 0 with
// toInt().
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

}  // namespace

void TF_Entidade2_Cliente::criaTabelaPreco() {
  TabSheet4->addContents([this] {
  // TabSheet4 must already have a QVBoxLayout: the cast is unchecked and the button row is added
  // to it.
  auto* v = static_cast<QVBoxLayout*>(TabSheet4->layout());
  TColumn padrao;
  padrao.FieldName = QStringLiteral("PADRAO");
  padrao.Title = t("Padrão");
  padrao.CheckBox = true;
  padrao.Width = 60;
  dbgTabelaPreco->setColumns({readOnlyColumn("NUMERO_TABELA", "Número", 80), readOnlyColumn("DESCRICAO", "Descrição", 300), padrao});
  auto* h = new QHBoxLayout();
  btnAdicionaTabelaPreco = new TSpeedButton(this, TabSheet4, QStringLiteral("btnAdicionaTabelaPreco"), QStringLiteral("Adiciona"));
  btnExcluiTabelaPreco = new TSpeedButton(this, TabSheet4, QStringLiteral("btnExcluiTabelaPreco"), QStringLiteral("Exclui"));
  h->addWidget(btnAdicionaTabelaPreco);
  h->addWidget(btnExcluiTabelaPreco);
  h->addStretch();
  v->addLayout(h);
  btnAdicionaTabelaPreco->OnClick = [this](TComponent*) { btnAdicionaTabelaPrecoClick(); };
  btnExcluiTabelaPreco->OnClick = [this](TComponent*) { btnExcluiTabelaPrecoClick(); };
  // "Cadastrar Tipo de Tabela": the table-type registry, modal, released when it closes.
  b_cad_tipo_tabela = new TButton(this, TabSheet4, QStringLiteral("b_cad_tipo_tabela"), QStringLiteral("Cadastrar Tipo de Tabela"));
  h->addWidget(b_cad_tipo_tabela);
  b_cad_tipo_tabela->OnClick = [this](TComponent*) {
    auto* f = zorda::ui::create<TF_Tipo_Tabela>(this);
    // The destructor frees the form on every way out of the handler, including an exception thrown
    // by ShowModal.
    struct Libera {
      TF_Tipo_Tabela* f;
      ~Libera() { f->Free(); }
    } libera{f};
    f->ShowModal();
  };
  });

  // With cached updates a post stays pending in the dataset until applyUpdates sends it through
  // updTabelaPreco's statements; commitUpdates then clears the pending change. Both must follow
  // each post and delete, in that order, for a change to be written at once.
  Q_TabelaPreco.setCachedUpdates(true);
  Q_TabelaPreco.setUpdateObject(&updTabelaPreco);
  updTabelaPreco.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)"
      " VALUES (:ID_CLIENTE_TABELA_PRECO, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :PADRAO)"));
  // The key is itself in the SET list, so the row is found by :OLD_ID_CLIENTE_TABELA_PRECO, the
  // value it had before the edit.
  updTabelaPreco.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE_TABELA_PRECO SET ID_CLIENTE_TABELA_PRECO = :ID_CLIENTE_TABELA_PRECO,"
      " CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO, PADRAO = :PADRAO"
      " WHERE ID_CLIENTE_TABELA_PRECO = :OLD_ID_CLIENTE_TABELA_PRECO"));
  updTabelaPreco.deleteSql().setText(QStringLiteral(
      "DELETE /*PRG#4358*/ FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE ID_CLIENTE_TABELA_PRECO = :OLD_ID_CLIENTE_TABELA_PRECO"));
  // Both keys are filled at insert, before the user or the Adiciona button sets anything else,
  // because beforePost needs the customer and the row's ID to look for another default.
  Q_TabelaPreco.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CLIENTE_TABELA_PRECO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_TABELA_PRECO")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  // One default only: another row of the customer already marked refuses the mark.
  Q_TabelaPreco.beforePost = [](DataSet& ds) {
    // Only a marked row is checked; a post without the mark costs no query.
    if (ds.fieldByName(QStringLiteral("PADRAO")).asFloat() != 1)
      return;
    // Counts in the database, which is up to date because earlier posts were applied at once. The
    // row's own ID is left out so that the default can be posted again. With row 10 as default,
    // posting 10 counts 0 and passes, while marking row 11 counts 1 and is refused; 10 has to be
    // unmarked first.
    if (valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = :CLIENTE"
                             " AND PADRAO = 1 AND ID_CLIENTE_TABELA_PRECO <> :ID"),
              {{"CLIENTE", ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()},
               {"ID", ds.fieldByName(QStringLiteral("ID_CLIENTE_TABELA_PRECO")).value()}})
            .toInt() > 0) {
      MessageDlg(t("Atenção! Marque somente uma tabela de preço como padrão!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  };
  // Runs for posts from the grid's check box as well as from btnAdicionaTabelaPrecoClick, so
  // neither has to apply its change.
  Q_TabelaPreco.afterPost = [this](DataSet&) {
    Q_TabelaPreco.applyUpdates();
    Q_TabelaPreco.commitUpdates();
  };

  Q_ParametrosVenda.setConnection(&DataModule_Library->Database1);
  Q_ParametrosVenda.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ NVL(TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA FROM ZORDA_VEN.PARAMETROS"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
}

// Tells whether price tables belong to companies. The company is passed on each call, so the
// answer follows the current one; a null parameter counts as 0, meaning shared tables.
// criaTabelaPreco must have set the query's text before this is called.
bool TF_Entidade2_Cliente::tabelaPrecoDescentralizada() {
  abreLista(Q_ParametrosVenda, "CODIGO_EMPRESA", RetornaEmpresa());
  return Q_ParametrosVenda.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asFloat() == 1;
}

// Returns normally only when the client type does not impose its tables. Otherwise it warns and
// leaves through Abort, so the handlers call it first, before they search or change anything.
void TF_Entidade2_Cliente::recusaTabelaPadrao() {
  if (!V_UtilizaTabelaPrecoPadrao)
    return;
  MessageDlg(t("Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a manutenção no Tipo de Cliente  ") +
                 qryCliente.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).asString() + QStringLiteral(" - ") +
                 qryCliente.fieldByName(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).asString(),
             TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  Abort();
}

void TF_Entidade2_Cliente::btnAdicionaTabelaPrecoClick() {
  recusaTabelaPadrao();
  const bool descentralizada = tabelaPrecoDescentralizada();
  const QVariant cliente = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
  // A null CANCELADO counts as not cancelled, and the NOT EXISTS keeps a table from being offered
  // twice to the same customer. The text must end inside the outer WHERE, because the company
  // condition may be appended to it.
  QString sql = QStringLiteral(
      "SELECT /*PRG#4358*/ T.NUMERO_TABELA \"Código\", T.DESCRICAO \"Descrição\", T.SEQUENCIAL_TABELA_PRECO \"Sequencial Tabela\""
      " FROM ZORDA_VEN.TABELA_PRECO T WHERE NVL(T.CANCELADO, 0) <> 1 AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE_TABELA_PRECO C"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO)");
  ValoresPesquisa valores{{QStringLiteral("CODIGO_CLIENTE"), cliente}};
  // The condition and its value are added together, so the parameters in the text and the list of
  // values stay matched.
  if (descentralizada) {
    sql += QStringLiteral(" AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    valores.emplace_back(QStringLiteral("CODIGO_EMPRESA"), RetornaEmpresa().toDouble());
  }
  // Closing the search without a choice leaves the list untouched.
  const QVariant numero = F_PesquisaGlobal5->Open(sql, valores, 1, 2, 1, pgWordSearch);
  if (!numero.isValid() || numero.isNull())
    return;
  // Must be read before insert(), after which the dataset is no longer empty.
  const bool primeira = Q_TabelaPreco.isEmpty();
  Q_TabelaPreco.insert();
  Q_TabelaPreco.fieldByName(QStringLiteral("NUMERO_TABELA")).setValue(numero);
  // The search returns the table's number, but the link stores its sequential key, so the key is
  // looked up here. When tables belong to companies the number is looked up within the current
  // company, the same limit the search used.
  Q_TabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))
      .setValue(descentralizada
                    ? valor(QStringLiteral("SELECT /*PRG#4358*/ SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.TABELA_PRECO"
                                           " WHERE NUMERO_TABELA = :NUMERO AND CODIGO_EMPRESA = :EMPRESA"),
                            {{"NUMERO", numero}, {"EMPRESA", RetornaEmpresa().toDouble()}})
                    : valor(QStringLiteral("SELECT /*PRG#4358*/ SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.TABELA_PRECO"
                                           " WHERE NUMERO_TABELA = :NUMERO"),
                            {{"NUMERO", numero}}));
  // The first table becomes the default without asking: a customer with none gets 1, one who
  // already has two gets 0 for the third, which beforePost then lets through unchecked.
  Q_TabelaPreco.fieldByName(QStringLiteral("PADRAO")).setValue(primeira ? 1 : 0);
  Q_TabelaPreco.post();
  // The insert filled the number but not the DESCRICAO the grid shows, so the list is opened again
  // from the database.
  abreLista(Q_TabelaPreco, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
}

void TF_Entidade2_Cliente::btnExcluiTabelaPrecoClick() {
  recusaTabelaPadrao();
  // An empty list is not asked about, since there is no current row to delete.
  if (!Q_TabelaPreco.isEmpty() && MessageDlg(t("Deseja excluir registro?"), TMsgDlgType::mtConfirmation,
                                             TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
    // Only posts have a handler that writes them, so the deletion is applied and committed here.
    Q_TabelaPreco.deleteRecord();
    Q_TabelaPreco.applyUpdates();
    Q_TabelaPreco.commitUpdates();
  }
  // Runs after a refusal or on an empty list too, so the grid is refreshed in every case that gets
  // past recusaTabelaPadrao.
  abreLista(Q_TabelaPreco, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
}

}  // namespace zorda::entities
