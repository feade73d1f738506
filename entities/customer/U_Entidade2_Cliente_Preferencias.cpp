// The customer form's preference lists and fields: the label models it accepts, its order
// categories (through the category editor), its CNAE activities, which decide the final-consumer
// flag, the label-layout, credit-method and shipping-file-layout fields and the due-day mode.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_ClienteCateg.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/master/U_Entidade_Rotinas.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Verificacoes.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Runs a one-off query and returns the first column of the first row. No row gives an empty
// QVariant, so isNull() cannot tell a missing row from a null column, and toInt() yields 0 in both
// cases.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// For statements that return no rows; it shares valor's way of binding parameters by name.
void executa(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.execSql();
}

// The lists use cached updates, so post() and deleteRecord() change only the rows in memory.
// applyUpdates sends them to the database and has to come before commitUpdates, which closes the
// batch.
void aplica(Query& q) {
  q.applyUpdates();
  q.commitUpdates();
}

// Only shows the message and then returns; callers that must stop follow it with an abort.
void erro(const QString& texto) { MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK); }

}  // namespace

// Queries, their events and the lookups are set up at once, while controls are created inside
// addContents blocks that run when a tab is built. Code outside those blocks must not touch the
// controls, whose pointers are not yet set.
void TF_Entidade2_Cliente::criaPreferencias() {
  auto* db = &DataModule_Library->Database1;
  // The tab blocks copy this lambda with [=] and may call it after criaPreferencias has returned.
  // It therefore uses only this and its own parameters; using a local of the function through [&]
  // would leave a dangling reference. The same holds for botoes.
  const auto grade = [&](QWidget* pai, QBoxLayout* v, const char* nome, zorda::data::DataSource* ds, std::vector<TColumn> cols) {
    auto* g = new TDBGrid(this, pai, QLatin1String(nome));
    g->setColumns(std::move(cols));
    g->setDataSource(ds);
    g->ReadOnly = true;
    v->addWidget(g, 1);
    return g;
  };
  // Creates the buttons and stores each one through the address of its member. The caption is
  // taken from the object name: "B_ExcluiCNAE" contains "Exclui" and gets that word, while
  // "B_AddCNAE" matches neither test and falls through to "Adiciona".
  const auto botoes = [&](QWidget* pai, QBoxLayout* v, std::initializer_list<std::pair<OnTab<TSpeedButton>*, const char*>> bs) {
    auto* h = new QHBoxLayout();
    for (const auto& [b, nome] : bs) {
      const QString n = QLatin1String(nome);
      *b = new TSpeedButton(this, pai, n, n.contains(QLatin1String("Exclui")) ? QStringLiteral("Exclui")
                                          : n.contains(QLatin1String("Modifica")) ? QStringLiteral("Modifica")
                                                                                    : QStringLiteral("Adiciona"));
      h->addWidget(*b);
    }
    h->addStretch();
    v->addLayout(h);
  };

  // ---- label models
  TabSheet2->addContents([=, this] {
    auto* v = new QVBoxLayout(TabSheet2);
    DBGrid_Etiqueta = grade(TabSheet2, v, "DBGrid_Etiqueta", &DS_Modelo_Etiqueta,
                            {readOnlyColumn("ID_LAYOUT_EXP", "Modelo", 80), readOnlyColumn("DESCRICAO", "Etiqueta", 300)});
    botoes(TabSheet2, v, {{&B_AdicionaEtiqueta, "B_AdicionaEtiqueta"}, {&B_ExcluiEtiqueta, "B_ExcluiEtiqueta"}});
  });
  Q_Modelo_Etiqueta.setConnection(db);
  // The inner join keeps only active layouts, so a model whose layout was deactivated disappears
  // from the list although its CLIENTE_ETIQUETA row remains.
  Q_Modelo_Etiqueta.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ CE.ID_CLIENTE_ETIQUETA, CE.CODIGO_CLIENTE, CE.ID_LAYOUT_EXP, L.DESCRICAO FROM ZORDA_FIN.CLIENTE_ETIQUETA CE"
      " JOIN ZORDA_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = CE.ID_LAYOUT_EXP AND L.ATIVO = 1"
      " WHERE CE.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY CE.ID_CLIENTE_ETIQUETA"));
  // The select joins two tables, so the writes are spelled out in the update object and touch
  // CLIENTE_ETIQUETA alone; DESCRICAO is for display.
  Q_Modelo_Etiqueta.setCachedUpdates(true);
  Q_Modelo_Etiqueta.setUpdateObject(&upd_Modelo_Etiqueta);
  upd_Modelo_Etiqueta.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIN.CLIENTE_ETIQUETA (ID_CLIENTE_ETIQUETA, CODIGO_CLIENTE, ID_LAYOUT_EXP)"
      " VALUES (:ID_CLIENTE_ETIQUETA, :CODIGO_CLIENTE, :ID_LAYOUT_EXP)"));
  upd_Modelo_Etiqueta.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE_ETIQUETA SET CODIGO_CLIENTE = :CODIGO_CLIENTE, ID_LAYOUT_EXP = :ID_LAYOUT_EXP"
      " WHERE ID_CLIENTE_ETIQUETA = :OLD_ID_CLIENTE_ETIQUETA"));
  upd_Modelo_Etiqueta.deleteSql().setText(
      QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIN.CLIENTE_ETIQUETA WHERE ID_CLIENTE_ETIQUETA = :OLD_ID_CLIENTE_ETIQUETA"));
  // Supplies the owner and the key as soon as a row is inserted, so the caller has only
  // ID_LAYOUT_EXP to set before post().
  Q_Modelo_Etiqueta.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("ID_CLIENTE_ETIQUETA")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_ETIQUETA")));
  };
  // DESCRICAO comes from the joined table and would stay blank on a new row; looking it up here
  // lets the grid show it without reopening the query.
  Q_Modelo_Etiqueta.beforePost = [](DataSet& ds) {
    ds.fieldByName(QStringLiteral("DESCRICAO"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LAYOUT_EXP"),
                               QString(), ds.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).value()));
  };
  TabSheet2->addContents([this] {
  // The buttons used here are created by the previous block for this tab, so this block has to be
  // registered after it.
  B_AdicionaEtiqueta->OnClick = [this](TComponent*) {
    if (!B_AdicionaEtiqueta->isEnabled())
      return;
    // A label row refers to CODIGO_CLIENTE, so a new customer is saved first and the action stops
    // if that fails. edit() then puts the form back into a state where typing can go on.
    if (qryCliente.state() == DataSetState::Insert) {
      if (!GravaDados())
        return;
      qryCliente.edit();
    }
    TCampoCodigo::Foca(DBGrid_Etiqueta);
    F_PesquisaGlobal->Query.close();
    // Models the customer already has are left out, which keeps the same layout from being chosen
    // twice. Only CODIGO_CLIENTE is bound here; :wordsearch is left to the search window.
    F_PesquisaGlobal->Query.sql().setText(QStringLiteral(
        "SELECT /*PRG#4358*/ DISTINCT L.ID_LAYOUT_EXP \"Código\", L.DESCRICAO \"Descrição\" FROM ZORDA_VEN.LAYOUT_EXP L"
        " WHERE L.ATIVO = 1 AND L.DESTINO = 'ET' AND L.DESCRICAO LIKE :wordsearch AND NOT EXISTS (SELECT 1"
        " FROM ZORDA_FIN.CLIENTE_ETIQUETA CE WHERE CE.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CE.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP)"));
    F_PesquisaGlobal->Query.paramByName(QStringLiteral("CODIGO_CLIENTE"))
        .setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
      return;
    // insert() fires afterInsert, post() fires beforePost, and aplica writes the row at once. The
    // model is thus stored without waiting for the customer form to be saved.
    Q_Modelo_Etiqueta.insert();
    Q_Modelo_Etiqueta.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).setValue(escolhido);
    Q_Modelo_Etiqueta.post();
    aplica(Q_Modelo_Etiqueta);
  };
  B_ExcluiEtiqueta->OnClick = [this](TComponent*) {
    if (!B_ExcluiEtiqueta->isEnabled() || Q_Modelo_Etiqueta.isEmpty())
      return;
    if (MessageDlg(t("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    Q_Modelo_Etiqueta.deleteRecord();
    aplica(Q_Modelo_Etiqueta);
  };
  });

  // ---- order categories
  TabSheet3->addContents([=, this] {
    auto* v = new QVBoxLayout(TabSheet3);
    DBGrid14 = grade(TabSheet3, v, "DBGrid14", &DS_Categoria_Pedido_Cliente,
                     {readOnlyColumn("SEQUENCIAL_CATEGORIA_PEDIDO", "Código", 80), readOnlyColumn("DESCRICAO", "Descrição", 300),
                      readOnlyColumn("DESCRICAO_DEFAULT", "Padrão", 70)});
    botoes(TabSheet3, v,
           {{&B_AdicionaCategoria, "B_AdicionaCategoria"}, {&B_ModificaCategoria, "B_ModificaCategoria"}, {&B_ExcluiCategoria, "B_ExcluiCategoria"}});
    DBGrid14->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid14, c); };
    // Going through the button's Click keeps its checks for a disabled button and an empty list in
    // force for the double click too.
    DBGrid14->OnDblClick = [this](TComponent*) { B_ModificaCategoria->Click(); };
  });
  Q_Categoria_Pedido_Cliente.setConnection(db);
  // DEFAULT is a reserved word in Oracle, hence the quotes around the column. DESCRICAO_DEFAULT is
  // calculated, 'Sim' for 1 and null otherwise, and beforePost has to keep it in step while the
  // row is only in memory.
  Q_Categoria_Pedido_Cliente.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ CC.ID_CATEGORIA_PEDIDO_CLIENTE, CC.CODIGO_CLIENTE, CC.SEQUENCIAL_CATEGORIA_PEDIDO, CC.\"DEFAULT\","
      " CASE WHEN CC.\"DEFAULT\" = 1 THEN 'Sim' END DESCRICAO_DEFAULT, C.DESCRICAO FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE CC"
      " JOIN ZORDA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = CC.SEQUENCIAL_CATEGORIA_PEDIDO"
      " WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY CC.SEQUENCIAL_CATEGORIA_PEDIDO"));
  Q_Categoria_Pedido_Cliente.setCachedUpdates(true);
  Q_Categoria_Pedido_Cliente.setUpdateObject(&upd_Categoria_Pedido_Cliente);
  upd_Categoria_Pedido_Cliente.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (ID_CATEGORIA_PEDIDO_CLIENTE, CODIGO_CLIENTE,"
      " SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\") VALUES (:ID_CATEGORIA_PEDIDO_CLIENTE, :CODIGO_CLIENTE,"
      " :SEQUENCIAL_CATEGORIA_PEDIDO, :DEFAULT)"));
  // Rows written before the list had a key of its own are found by the table's key.
  upd_Categoria_Pedido_Cliente.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE SET ID_CATEGORIA_PEDIDO_CLIENTE = :ID_CATEGORIA_PEDIDO_CLIENTE,"
      " CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\" = :DEFAULT"
      " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :OLD_SEQUENCIAL_CATEGORIA_PEDIDO AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"));
  upd_Categoria_Pedido_Cliente.deleteSql().setText(QStringLiteral(
      "DELETE /*PRG#4358*/ FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :OLD_SEQUENCIAL_CATEGORIA_PEDIDO"
      " AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE"));
  Q_Categoria_Pedido_Cliente.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    ds.fieldByName(QStringLiteral("ID_CATEGORIA_PEDIDO_CLIENTE"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_CATEGORIA_PEDIDO_CLIENTE")));
    // Starts the flag at 0 so that a row posted without a choice is stored as not default rather
    // than null.
    ds.fieldByName(QStringLiteral("DEFAULT")).setValue(0);
  };
  Q_Categoria_Pedido_Cliente.beforePost = [this](DataSet& ds) {
    auto& categoria = ds.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // The category is checked only when it is new or changed. A row that keeps category 5 after 5
    // was deactivated can still have its DEFAULT flag edited, whereas changing another row to 5 is
    // refused.
    const bool mudou = ds.state() == DataSetState::Insert || categoria.value() != categoria.oldValue();
    if (mudou && !CategoriaPedidoAtiva(categoria.asFloat())) {
      // The pointer is set only while the category editor is open, so a post from elsewhere skips
      // the focus.
      if (editorCategoria_)
        TCampoCodigo::Foca(editorCategoria_->edtCategoria);
      // Leaves beforePost by aborting, so the row is not posted; nothing is shown by this call.
      zorda::data::abortSilently();
    }
    ds.fieldByName(QStringLiteral("DESCRICAO"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                               QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria.value()));
    // Repeats the CASE of the select for the row in memory. Values other than 0 and 1 leave the
    // text as it was.
    const double padrao = ds.fieldByName(QStringLiteral("DEFAULT")).asFloat();
    if (padrao == 0)
      ds.fieldByName(QStringLiteral("DESCRICAO_DEFAULT")).clear();
    else if (padrao == 1)
      ds.fieldByName(QStringLiteral("DESCRICAO_DEFAULT")).setValue(QStringLiteral("Sim"));
  };
  // Opens the editor for one action: 0 inserts, 1 changes, and another value deletes. The editor
  // is published in editorCategoria_ so that beforePost can move the focus into it.
  const auto categoria = [this](int acao) {
    auto* e = zorda::ui::create<TF_Entidade2_ClienteCateg>(this);
    editorCategoria_ = e;
    // Frees the editor and clears editorCategoria_ on every way out, including an exception raised
    // by an aborted post. It holds a reference to the member, not a copy, because beforePost would
    // otherwise find a pointer to a freed form.
    struct Libera {
      TF_Entidade2_ClienteCateg*& e;
      ~Libera() {
        e->Free();
        e = nullptr;
      }
    } libera{editorCategoria_};
    // The editor needs its query and customer code before one of the three actions starts.
    e->Prepara(&Q_Categoria_Pedido_Cliente, qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    Query* q = &Q_Categoria_Pedido_Cliente;
    if (acao == 0)
      e->NovoRegistro(q);
    else if (acao == 1)
      e->AlteraRegistro(q);
    else
      e->ExcluiRegistro(q);
  };
  // categoria is a local lambda, so it is captured by value here and again in each handler; they
  // run long after the function has ended.
  TabSheet3->addContents([this, categoria] {
  B_AdicionaCategoria->OnClick = [this, categoria](TComponent*) {
    if (!B_AdicionaCategoria->isEnabled())
      return;
    if (editando())
      GravaDados();
    categoria(0);
  };
  B_ModificaCategoria->OnClick = [this, categoria](TComponent*) {
    if (!B_ModificaCategoria->isEnabled() || Q_Categoria_Pedido_Cliente.isEmpty())
      return;
    if (editando())
      GravaDados();
    categoria(1);
  };
  B_ExcluiCategoria->OnClick = [this, categoria](TComponent*) {
    if (!B_ExcluiCategoria->isEnabled())
      return;
    // Unlike Modifica, which returns silently on an empty list, deleting tells the user that there
    // is nothing to delete.
    if (Q_Categoria_Pedido_Cliente.isEmpty()) {
      MessageBox(t("Não existe nenhum registro para ser excluído!"), t(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
      return;
    }
    categoria(2);
  };
  });

  // ---- CNAE
  TabSheet6->addContents([=, this] {
    auto* v = new QVBoxLayout(TabSheet6);
    // Built by hand because it is drawn as a check box. It is read-only since REVENDA belongs to
    // the CNAE table, which this list never writes.
    TColumn revenda;
    revenda.FieldName = QStringLiteral("REVENDA");
    revenda.Title = QStringLiteral("Revenda");
    revenda.CheckBox = true;
    revenda.ReadOnly = true;
    revenda.Width = 70;
    CXG_CNAE = grade(TabSheet6, v, "CXG_CNAE", &DS_CNAECliente,
                     {readOnlyColumn("CODIGO_CNAE", "Código", 90), readOnlyColumn("DESCRICAO", "Descrição", 360), revenda});
    botoes(TabSheet6, v, {{&B_AddCNAE, "B_AddCNAE"}, {&B_ExcluiCNAE, "B_ExcluiCNAE"}});
    B_AddCNAE->OnClick = [this](TComponent*) { B_AddCNAEClick(); };
    B_ExcluiCNAE->OnClick = [this](TComponent*) { B_ExcluiCNAEClick(); };
  });
  Q_CNAECliente.setConnection(db);
  // The EXISTS condition leaves the list empty for a customer code that has no CLIENTE row.
  Q_CNAECliente.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ CC.ID_CNAE_CLIENTE, CC.CODIGO_CLIENTE, CC.ID_CNAE, C.CODIGO_CNAE, C.DESCRICAO, C.REVENDA"
      " FROM ZORDA_VEN.CNAE_CLIENTE CC JOIN ZORDA_VEN.CNAE C ON C.ID_CNAE = CC.ID_CNAE"
      " WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE"
      " AND EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE F WHERE F.CODIGO_CLIENTE = CC.CODIGO_CLIENTE) ORDER BY CC.ID_CNAE_CLIENTE"));
  Q_CNAECliente.setCachedUpdates(true);
  Q_CNAECliente.setUpdateObject(&upd_CNAECliente);
  // Links are only added or removed here, so the update object gets an insert and a delete
  // statement and no modify statement.
  upd_CNAECliente.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_VEN.CNAE_CLIENTE (ID_CNAE_CLIENTE, CODIGO_CLIENTE, ID_CNAE)"
      " VALUES (:ID_CNAE_CLIENTE, :CODIGO_CLIENTE, :ID_CNAE)"));
  upd_CNAECliente.deleteSql().setText(
      QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_VEN.CNAE_CLIENTE WHERE ID_CNAE_CLIENTE = :OLD_ID_CNAE_CLIENTE"));
  // Binding the code here means a plain close() and open() reloads the list for the current
  // customer, which the add and delete handlers rely on.
  Q_CNAECliente.beforeOpen = [this](DataSet&) {
    Q_CNAECliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  // Gives the link its key and customer; ID_CNAE is left for the code that called insert().
  Q_CNAECliente.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CNAE_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_CNAE_CLIENTE")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };

  // ---- the label layout, the credit method and the shipping file layout
  tsPreferencias->addContents([this] {
  DBE_LayoutEtiqueta = new TDBEdit(this, tsPreferencias, QStringLiteral("DBE_LayoutEtiqueta"));
  DBE_LayoutEtiqueta->setDataSource(&dsCliente);
  DBE_LayoutEtiqueta->setDataField(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
  Btn_LayoutEtiqueta = new TSpeedButton(this, tsPreferencias, QStringLiteral("Btn_LayoutEtiqueta"), QStringLiteral("..."));
  txtLayoutEtiqueta = new TDBEdit(this, tsPreferencias, QStringLiteral("txtLayoutEtiqueta"));
  txtLayoutEtiqueta->setDataSource(&dsCliente);
  txtLayoutEtiqueta->setDataField(QStringLiteral("LAYOUT_ETQ_CLIENTE_DESCRICAO"));
  // The description is filled by the exit handler, so it can be neither typed in nor reached with
  // Tab.
  txtLayoutEtiqueta->setReadOnly(true);
  txtLayoutEtiqueta->setFocusPolicy(Qt::NoFocus);
  txtLayoutExpedicao = new TDBEdit(this, tsPreferencias, QStringLiteral("txtLayoutExpedicao"));
  txtLayoutExpedicao->setDataSource(&dsCliente);
  txtLayoutExpedicao->setDataField(QStringLiteral("DESCRICAO_LAYOUT"));
  txtLayoutExpedicao->setReadOnly(true);
  txtLayoutExpedicao->setFocusPolicy(Qt::NoFocus);
  btn_LayoutExpedicao = new TSpeedButton(this, tsPreferencias, QStringLiteral("btn_LayoutExpedicao"), QStringLiteral("..."));
  {
    // The cast requires the sheet to have a grid layout already, with edtLayoutExpedicao placed in
    // it for the row search below.
    auto* g = static_cast<QGridLayout*>(tsPreferencias->layout());
    // Above the sub-tabs, which take the last row.
    int linhaExp = -1;
    // Finds the row that holds edtLayoutExpedicao instead of assuming a fixed one. If it is row 4,
    // the button goes to column 2, the description to column 3 and the label-layout group to
    // column 4 of that row.
    for (int i = 0; i < g->count(); ++i) {
      int r, c, rs, cs;
      g->getItemPosition(i, &r, &c, &rs, &cs);
      if (g->itemAt(i)->widget() == edtLayoutExpedicao)
        linhaExp = r;
    }
    if (linhaExp >= 0) {
      g->addWidget(btn_LayoutExpedicao, linhaExp, 2);
      g->addWidget(txtLayoutExpedicao, linhaExp, 3);
    }
    auto* h = new QHBoxLayout();
    h->addWidget(new TLabel(this, tsPreferencias, QString(), QStringLiteral("Layout Etiqueta")));
    h->addWidget(DBE_LayoutEtiqueta);
    h->addWidget(Btn_LayoutEtiqueta);
    h->addWidget(txtLayoutEtiqueta, 1);
    g->addLayout(h, linhaExp >= 0 ? linhaExp : 0, 4);
  }
  // Binding has to follow the creation of the edits and buttons, since the lookup objects receive
  // their pointers here.
  ligaControles(cLayoutEtiqueta, DBE_LayoutEtiqueta, Btn_LayoutEtiqueta);
  ligaControles(cFormaAnalise, edtFormaAnaliseCredito, sbFormaAnaliseCredito);
  ligaControles(cLayoutExpedicao, edtLayoutExpedicao, btn_LayoutExpedicao);
  });
  // The lookups are set up with the form; their edits and buttons are bound when "Preferências" builds them (above).
  cLayoutEtiqueta.DataSet = &qryCliente;
  cLayoutEtiqueta.CampoCodigo = QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO");
  cLayoutEtiqueta.Sql = t("SELECT /*PRG#4358*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.LAYOUT_EXP WHERE ATIVO = 1");
  cLayoutEtiqueta.DefaultField = 1;
  cLayoutEtiqueta.DefaultOperator = 2;
  // Saida hooks the form's own check to leaving the field. The lambda touches the edit only when
  // it runs, so it can be assigned before the edit exists.
  cLayoutEtiqueta.Saida = [this] { DBE_LayoutEtiquetaExit(); };
  cFormaAnalise.DataSet = &qryCliente;
  cFormaAnalise.CampoCodigo = QStringLiteral("FORMA_ANALISE_CREDITO");
  cFormaAnalise.Sql = t("SELECT /*PRG#4358*/ ID_TIPO_ANALISE_CREDITO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.TIPO_ANALISE_CREDITO"
                        " ORDER BY ID_TIPO_ANALISE_CREDITO");
  cFormaAnalise.DefaultField = 1;
  cFormaAnalise.DefaultOperator = 2;
  cFormaAnalise.Saida = [this] { DBEditFormaAnaliseCreditoExit(); };
  cLayoutExpedicao.DataSet = &qryCliente;
  cLayoutExpedicao.CampoCodigo = QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC");
  // The search offers only active shipping layouts, but a code can also be typed, so
  // DBEdit_LayoutExpedicaoExit tests both conditions again.
  cLayoutExpedicao.Sql = t("SELECT /*PRG#4358*/ id_layout_arquivo_exp_rec \"Código\", descricao \"Descrição\""
                           " FROM zorda_ven.layout_arquivo_exp_rec WHERE expedicao = 1 AND ativo = 1");
  cLayoutExpedicao.DefaultField = 1;
  cLayoutExpedicao.DefaultOperator = 2;
  cLayoutExpedicao.F3SempreAbre = true;
  cLayoutExpedicao.Saida = [this] { DBEdit_LayoutExpedicaoExit(); };

  // ---- the due-day mode
  tbDiasFixos->addContents([this] {
    auto* g = static_cast<QGridLayout*>(tbDiasFixos->layout());
    rdgTipoMes = new TDBRadioGroup(this, tbDiasFixos, QStringLiteral("rdgTipoMes"));
    rdgTipoMes->setItems({t("Dias do Mês Permitidos"), QStringLiteral("Dias Semana Permitidos")});
    // The order must match the captions above and the indexes in rdgTipoMesClick: index 0 stores
    // "M" for days of the month, index 1 stores "S" for days of the week.
    rdgTipoMes->Values = {QStringLiteral("M"), QStringLiteral("S")};
    rdgTipoMes->setDataSource(&dsCliente);
    rdgTipoMes->setDataField(QStringLiteral("TIPO_DIAS_PERMITIDOS"));
    // rowCount() places the group below what the grid already holds, across three columns.
    g->addWidget(rdgTipoMes, g->rowCount(), 0, 1, 3);
    rdgTipoMes->OnClick = [this](TComponent*) { rdgTipoMesClick(); };
  });
}

void TF_Entidade2_Cliente::abrePreferencias() {
  // A function rather than a value, so the customer code is read when a list is opened and not
  // when this method runs.
  const auto codigo = [this] { return qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value(); };
  abreNaAba(TabSheet2, &Q_Modelo_Etiqueta, [this, codigo] { abreLista(Q_Modelo_Etiqueta, "CODIGO_CLIENTE", codigo()); });
  abreNaAba(TabSheet3, &Q_Categoria_Pedido_Cliente,
            [this, codigo] { abreLista(Q_Categoria_Pedido_Cliente, "CODIGO_CLIENTE", codigo()); });
  // No code is passed for this list, because its beforeOpen binds the current customer.
  abreNaAba(TabSheet6, &Q_CNAECliente, [this] {
    Q_CNAECliente.close();
    Q_CNAECliente.open();
  });
  abreNaAba(Linhas, &Q_Cliente_Linha, [this, codigo] { abreLista(Q_Cliente_Linha, "CODIGO_CLIENTE", codigo()); });
}

// Recalculates the final-consumer flag from the CNAE links stored in the database, so pending
// changes must be applied before the call. It does nothing unless the setting is 1.
void TF_Entidade2_Cliente::AtualizaConsumidorFinal() {
  if (valor(QStringLiteral("SELECT /*PRG#4358*/ NVL(ATUALIZA_CONSUMIDOR_FINAL, 0) FROM ZORDA.CONFIG_ZORDA"), {}).toInt() != 1)
    return;
  const QVariant cliente = qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
  const int cnaes = valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_VEN.CNAE_CLIENTE CC JOIN ZORDA_VEN.CNAE C"
                                         " ON C.ID_CNAE = CC.ID_CNAE WHERE CC.CODIGO_CLIENTE = :CLIENTE"),
                          {{"CLIENTE", cliente}})
                        .toInt();
  // The flag is 1 only when there are activities and none is for resale. No CNAE gives 0, three
  // with no resale give 1, and three with one resale give 0.
  int consumidor = 0;
  if (cnaes > 0)
    consumidor = valor(QStringLiteral("SELECT /*PRG#4358*/ COUNT(*) FROM ZORDA_VEN.CNAE_CLIENTE CC JOIN ZORDA_VEN.CNAE C"
                                      " ON C.ID_CNAE = CC.ID_CNAE WHERE CC.CODIGO_CLIENTE = :CLIENTE AND C.REVENDA = 1"),
                       {{"CLIENTE", cliente}})
                         .toInt() == 0
                     ? 1
                     : 0;
  // The block commits by itself. In Oracle that ends the session's whole transaction, so other
  // work pending on the same session is made permanent with it.
  executa(QStringLiteral("BEGIN UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE SET CONSUMIDOR_FINAL = :CONSUMIDOR WHERE CODIGO_CLIENTE = :CLIENTE;"
                         " COMMIT; END;"),
          {{"CONSUMIDOR", consumidor}, {"CLIENTE", cliente}});
}

// After a CNAE change the flag the database decided comes into the open row; what else was typed
// there stays.
void TF_Entidade2_Cliente::trazConsumidorFinal() {
  // The update went straight to the table, so qryCliente still holds the old flag and the stored
  // one has to be read back.
  const QVariant gravado = valor(QStringLiteral("SELECT /*PRG#4358*/ CONSUMIDOR_FINAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"),
                                 {{"CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()}});
  // The customer row is left in edit state afterwards, with the flag as a change still to be
  // saved.
  if (!editando())
    qryCliente.edit();
  qryCliente.fieldByName(QStringLiteral("CONSUMIDOR_FINAL")).setValue(gravado);
}

// True means the caller may write rows that refer to the customer. Only an insert is saved; a
// customer already stored passes at once, even with unsaved edits. After saving, the row returns
// to edit state.
bool TF_Entidade2_Cliente::salvaClienteNovo() {
  if (qryCliente.state() != DataSetState::Insert)
    return true;
  if (!GravaDados())
    return false;
  qryCliente.edit();
  return true;
}

void TF_Entidade2_Cliente::B_AddCNAEClick() {
  if (!B_AddCNAE->isEnabled() || !salvaClienteNovo())
    return;
  // The search hides activities already linked to this customer and hands back the visible
  // CODIGO_CNAE, not the internal key.
  const QVariant codigo = F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT /*PRG#4358*/ C.CODIGO_CNAE \"Código\", SUBSTR(C.DESCRICAO, 1, 250) \"Descrição\","
                     " CASE WHEN C.REVENDA = 1 THEN 'Sim' ELSE 'Não' END \"Revenda\" FROM ZORDA_VEN.CNAE C"
                     " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_VEN.CNAE_CLIENTE CC WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE"
                     " AND CC.ID_CNAE = C.ID_CNAE) ORDER BY C.ID_CNAE"),
      {{QStringLiteral("CODIGO_CLIENTE"), qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()}}, 1, 2, 1, pgWordSearch);
  if (!codigo.isValid() || codigo.isNull())
    return;
  // The link table stores ID_CNAE, so the chosen code is translated first. Aborting on a failed
  // translation comes before insert(), which leaves no half-filled row in the list.
  const QVariant id = RetornaValor(QStringLiteral("ZORDA_VEN.CNAE"), QStringLiteral("ID_CNAE"), QStringLiteral("CODIGO_CNAE"), QString(), codigo);
  if (!id.isValid() || id.isNull()) {
    erro(t("Código CNAE não encontrado! Por favor, verifique."));
    Abort();
  }
  Q_CNAECliente.insert();
  Q_CNAECliente.fieldByName(QStringLiteral("ID_CNAE")).setValue(id);
  Q_CNAECliente.post();
  aplica(Q_CNAECliente);
  // Code, description and resale mark come from the join and were not filled in the inserted row;
  // reopening reads them.
  Q_CNAECliente.close();
  Q_CNAECliente.open();
  // The order matters: the count reads the table, so it follows aplica, and the form takes over
  // the flag only after it has been recalculated.
  AtualizaConsumidorFinal();
  trazConsumidorFinal();
}

void TF_Entidade2_Cliente::B_ExcluiCNAEClick() {
  if (!B_ExcluiCNAE->isEnabled() || Q_CNAECliente.isEmpty())
    return;
  if (MessageDlg(t("Deseja excluir o registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // Comes after the confirmation, so answering No does not save a new customer as a side effect.
  if (!salvaClienteNovo())
    return;
  Q_CNAECliente.deleteRecord();
  aplica(Q_CNAECliente);
  Q_CNAECliente.close();
  Q_CNAECliente.open();
  AtualizaConsumidorFinal();
  trazConsumidorFinal();
}

// UpdateRecord first moves the typed text into the field, because the lookup below reads the field
// and not the edit. Outside edit or insert the description is left alone.
void TF_Entidade2_Cliente::DBE_LayoutEtiquetaExit() {
  DBE_LayoutEtiqueta->UpdateRecord();
  if (!editando())
    return;
  auto& descricao = qryCliente.fieldByName(QStringLiteral("LAYOUT_ETQ_CLIENTE_DESCRICAO"));
  const QString texto = DBE_LayoutEtiqueta->text().trimmed();
  if (texto.isEmpty()) {
    descricao.clear();
    return;
  }
  const QVariant achado = valor(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO FROM ZORDA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID"),
                                {{"ID", qryCliente.fieldByName(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO")).value()}});
  // Ends the handler through the abort, so the lines after a call to it are not reached. The
  // description is cleared but the typed code stays in the field for correction.
  const auto recusa = [&](const QString& m) {
    erro(m);
    descricao.clear();
    TCampoCodigo::Foca(DBE_LayoutEtiqueta);
    zorda::data::abortSilently();
  };
  // Existence is tested before activity so that each case gets its own message; a layout with a
  // null description also counts as missing.
  if (achado.isNull())
    recusa(t("Layout (") + texto + t(") inexistente! Por favor, verifique!"));
  if (LayoutExportacaoAtivo(texto.toDouble()) == 0)
    recusa(t("O Layout (") + texto + t(") encontra-se inativo! Por favor, verifique! "));
  descricao.setValue(achado);
}

// Fills in the description without refusing a code: an unknown one makes valor return null, which
// leaves the description blank.
void TF_Entidade2_Cliente::DBEditFormaAnaliseCreditoExit() {
  edtFormaAnaliseCredito->UpdateRecord();
  if (!editando())
    return;
  auto& descricao = qryCliente.fieldByName(QStringLiteral("DESC_FORMA_ANALISE_CREDITO"));
  if (edtFormaAnaliseCredito->text().trimmed().isEmpty()) {
    descricao.clear();
    return;
  }
  descricao.setValue(valor(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO FROM ZORDA_FIN.TIPO_ANALISE_CREDITO WHERE ID_TIPO_ANALISE_CREDITO = :ID"),
                           {{"ID", qryCliente.fieldByName(QStringLiteral("FORMA_ANALISE_CREDITO")).value()}}));
}

// Checks the typed layout in two steps, first that it exists and then that it is active and meant
// for shipping. A refusal clears the code as well, unlike in DBE_LayoutEtiquetaExit.
void TF_Entidade2_Cliente::DBEdit_LayoutExpedicaoExit() {
  edtLayoutExpedicao->UpdateRecord();
  if (!editando())
    return;
  auto& id = qryCliente.fieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
  auto& descricao = qryCliente.fieldByName(QStringLiteral("DESCRICAO_LAYOUT"));
  if (edtLayoutExpedicao->text().trimmed().isEmpty()) {
    descricao.clear();
    return;
  }
  descricao.setValue(valor(QStringLiteral("SELECT /*PRG#4358*/ descricao FROM zorda_ven.layout_arquivo_exp_rec"
                                          " WHERE id_layout_arquivo_exp_rec = :ID"),
                           {{"ID", id.value()}}));
  // valor returns null for an unknown code, which reads as an empty text here; a layout stored
  // with an empty description is refused in the same way.
  if (descricao.asString().isEmpty()) {
    TCampoCodigo::Foca(edtLayoutExpedicao);
    erro(t("O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!"));
    id.clear();
    zorda::data::abortSilently();
  }
  // 'A' marks an inactive layout and 'B' an active one that is not for shipping. The tests on
  // ativo exclude each other, so a layout with ativo 0 and expedicao 0 yields only 'A'. No row
  // means the layout is accepted.
  const QVariant marca = valor(
      QStringLiteral("SELECT /*PRG#4358*/ 'A' MARCA FROM zorda_ven.layout_arquivo_exp_rec WHERE id_layout_arquivo_exp_rec = :id_layout_parameto"
                     " AND ativo = 0 UNION ALL SELECT 'B' MARCA FROM zorda_ven.layout_arquivo_exp_rec"
                     " WHERE id_layout_arquivo_exp_rec = :id_layout_parameto AND ativo = 1 AND expedicao = 0"),
      {{"id_layout_parameto", id.value()}});
  if (marca.isNull())
    return;
  TCampoCodigo::Foca(edtLayoutExpedicao);
  erro(marca.toString() == QLatin1String("A")
           ? t("O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!")
           : t("O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro de Layout Arquivo "
               "Expedição/Recepção!"));
  // Code and description are cleared together before the abort, so the refused layout does not
  // remain in the customer row.
  id.clear();
  descricao.clear();
  zorda::data::abortSilently();
}

// Opens the edit that belongs to the chosen mode and closes the other. With nothing chosen the
// index matches neither test and both are disabled.
void TF_Entidade2_Cliente::rdgTipoMesClick() {
  const int i = rdgTipoMes->ItemIndex();
  edtDiasVencimento->setEnabled(i == 0);
  edtDiasSemana->setEnabled(i == 1);
}

}  // namespace zorda::entities
