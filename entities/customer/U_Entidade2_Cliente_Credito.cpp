// The customer form's "Crédito" tab: the customer's credit-limit requests (newest first, one pending
// at a time where credit limits are approved) and the documents its credit analysis asks for, with
// their delivery registered here. A request still pending and a document not delivered yet are the
// only ones that may be deleted.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Credito_Editores.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Sets up the tab's widgets in deferred blocks and its two cached queries immediately, so the
// lists can be configured before the tab is first shown. The handlers sit in a second block
// because they need the buttons the first one creates.
void TF_Entidade2_Cliente::criaCredito() {
  TbSCredito->addContents([this] {
  auto* v = new QVBoxLayout(TbSCredito);
  {
    auto* h = new QHBoxLayout();
    h->addWidget(new TLabel(this, TbSCredito, QString(), t("Limite Crédito")));
    DBE_LimiteVigente = new TDBEdit(this, TbSCredito, QStringLiteral("DBE_LimiteVigente"));
    // Bound to the customer record, not to the requests, so it shows the limit in force while the
    // grid shows what was asked for. Being read-only and outside the focus order, it cannot be
    // changed from here.
    DBE_LimiteVigente->setDataSource(&dsCliente);
    DBE_LimiteVigente->setDataField(QStringLiteral("LIMITE_CREDITO"));
    DBE_LimiteVigente->setReadOnly(true);
    DBE_LimiteVigente->setFocusPolicy(Qt::NoFocus);
    h->addWidget(DBE_LimiteVigente);
    h->addWidget(new TLabel(this, TbSCredito, QString(), t("(Em vigência)")));
    h->addStretch();
    v->addLayout(h);
  }
  // Both grids come from this helper and get the same stretch, so they share the tab's height
  // equally. They are read-only, as rows change through the editors and buttons.
  const auto grade = [&](const char* nome, zorda::data::DataSource* ds, std::vector<TColumn> cols) {
    auto* g = new TDBGrid(this, TbSCredito, QLatin1String(nome));
    g->setColumns(std::move(cols));
    g->setDataSource(ds);
    g->ReadOnly = true;
    v->addWidget(g, 1);
    return g;
  };
  // Builds one row of buttons and stores each through the address of its form member, which is why
  // the list passes pointers to the members along with name and caption.
  const auto botoes = [&](std::initializer_list<std::pair<OnTab<TSpeedButton>*, std::pair<const char*, const char*>>> bs) {
    auto* h = new QHBoxLayout();
    for (const auto& [b, n] : bs) {
      *b = new TSpeedButton(this, TbSCredito, QLatin1String(n.first), t(n.second));
      h->addWidget(*b);
    }
    h->addStretch();
    v->addLayout(h);
  };
  dbgLimite = grade("dbgLimite", &DS_Limite,
                    {readOnlyColumn("DATA", "Data Solicitação", 120), readOnlyColumn("USUARIO", "Usuário", 90),
                     readOnlyColumn("DESCRICAO", "St Solicitada", 120), readOnlyColumn("VALOR_SOLICITADO", "Vlr Solicitado", 100),
                     readOnlyColumn("VALOR_APROVADO", "Vlr Aprovado", 100), readOnlyColumn("DATA_SITUACAO", "Data Situação", 120),
                     readOnlyColumn("DESC_SITUACAO", "Situação", 100), readOnlyColumn("MOTIVO", "Motivo", 160),
                     readOnlyColumn("OBSERVACAO", "Observação", 160)});
  botoes({{&b_adiciona_solicitacao, {"b_adiciona_solicitacao", "Adiciona"}},
          {&b_modifica_solicitacao, {"b_modifica_solicitacao", "Modifica"}},
          {&b_exclui_solicitacao, {"b_exclui_solicitacao", "Exclui"}}});
  dbgDocumentacao = grade("dbgDocumentacao", &DS_Documentacao,
                          {readOnlyColumn("ID_TIPO_CADASTRO_DOCUMENTO", "Código", 70), readOnlyColumn("DESCRICAO", "Documento", 220),
                           readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 100), readOnlyColumn("DATA_ENTREGA", "Data Entrega", 120),
                           readOnlyColumn("USUARIO", "Usuário", 90)});
  botoes({{&b_Adiciona_Documento, {"b_Adiciona_Documento", "Adiciona"}},
          {&b_Exclui_Documento, {"b_Exclui_Documento", "Exclui"}},
          {&b_Registrar, {"b_Registrar", "Registrar"}}});
  });

  auto* db = &DataModule_Library->Database1;
  Q_Limite.setConnection(db);
  // The descending key puts the newest request first, and botoesCredito relies on that when it
  // judges the pending state by the first row. The LEFT JOIN keeps requests that ask for no
  // situation change.
  Q_Limite.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ L.*, CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em avaliação' WHEN 'A' THEN 'Aprovada'"
      " WHEN 'C' THEN 'Recusada' END DESC_SITUACAO, S.CODIGO_SITUACAO, S.DESCRICAO"
      " FROM ZORDA_FIN.LIMITE_SOLICITACAO L LEFT JOIN ZORDA_FIN.SITUACAO_CLIENTE S"
      " ON L.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE"
      " WHERE L.CODIGO_CLIENTE = :CLIENTE ORDER BY L.ID_LIMITE_SOLICITACAO DESC"));
  Q_Limite.setCachedUpdates(true);
  Q_Limite.setUpdateObject(&upd_Limite);
  {
    // One list feeds both statements, so a stored column is added in a single place. The split
    // needs exactly a comma and a space between names: DATA becomes ":DATA" for the insert and
    // "DATA = :DATA" for the update. VALOR_APROVADO is shown in the grid but is not in the list,
    // so saving here does not write it.
    const QString cols = QStringLiteral(
        "ID_LIMITE_SOLICITACAO, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO, DATA_SITUACAO, VALOR_ANTERIOR, MOTIVO, CODIGO_CLIENTE,"
        " OBSERVACAO, SEQUENCIAL_SITUACAO_CLIENTE");
    QStringList vals, sets;
    for (const QString& c : cols.split(QStringLiteral(", "))) {
      vals << u':' + c;
      sets << c + QStringLiteral(" = :") + c;
    }
    // The two-argument arg fills %1 and %2 in one pass, so the inserted text is not searched again
    // for placeholders.
    upd_Limite.insertSql().setText(
        QStringLiteral("INSERT /*PRG#4358*/ INTO ZORDA_FIN.LIMITE_SOLICITACAO (%1) VALUES (%2)").arg(cols, vals.join(QStringLiteral(", "))));
    upd_Limite.modifySql().setText(
        QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.LIMITE_SOLICITACAO SET %1 WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO")
            .arg(sets.join(QStringLiteral(", "))));
    upd_Limite.deleteSql().setText(
        QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO"));
  }
  // Set when the query opens, since the fields must exist before they can take a format; the
  // amounts then show two decimals.
  Q_Limite.afterOpen = [](DataSet& ds) {
    for (const char* c : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
      ds.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  };
  Q_Limite.afterInsert = [this](DataSet& ds) {
    const auto poe = [&](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
    poe("ID_LIMITE_SOLICITACAO", ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_LIMITE_SOLICITACAO")));
    poe("CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // The server's clock is read once so that the request date and the situation date are
    // identical on a new row.
    const QDateTime agora = RetornaDataServidor();
    poe("DATA", agora);
    poe("DATA_SITUACAO", agora);
    poe("USUARIO", RetornaUsuario());
    // A new request starts as pending, the one situation in which it may be deleted and which
    // blocks a further request while it is the newest.
    poe("SITUACAO", QStringLiteral("P"));
  };
  // The situation the request asks for, by its typed code; an unknown code stops the post.
  Q_Limite.beforePost = [](DataSet& ds) {
    const QString codigo = ds.fieldByName(QStringLiteral("CODIGO_SITUACAO")).asString().trimmed();
    // With no code typed the request is stored as it is, without a lookup.
    if (codigo.isEmpty())
      return;
    const QVariant seq = RetornaValor(QStringLiteral("ZORDA_FIN.SITUACAO_CLIENTE"), QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE"),
                                      QStringLiteral("CODIGO_SITUACAO"), QString(), codigo);
    // Throwing inside beforePost keeps the row in edit, so the user can correct the code.
    if (!seq.isValid() || seq.isNull())
      throw zorda::data::DataError(t("Situação ") + codigo + t(" não cadastrada."));
    ds.fieldByName(QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE")).setValue(seq.toDouble());
  };

  Q_Documentacao.setConnection(db);
  // The document's description comes from the type table and is not among the columns written
  // below.
  Q_Documentacao.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ D.*, T.DESCRICAO FROM ZORDA_FIN.CLIENTE_DOCUMENTOS D JOIN ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO T"
      " ON T.ID_TIPO_CADASTRO_DOCUMENTO = D.ID_TIPO_CADASTRO_DOCUMENTO WHERE D.CODIGO_CLIENTE = :CLIENTE"
      " ORDER BY D.ID_CLIENTE_DOCUMENTO"));
  Q_Documentacao.setCachedUpdates(true);
  Q_Documentacao.setUpdateObject(&upd_Documentacao);
  upd_Documentacao.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIN.CLIENTE_DOCUMENTOS (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO,"
      " DATA_VENCIMENTO, DATA_ENTREGA, USUARIO) VALUES (:ID_CLIENTE_DOCUMENTO, :CODIGO_CLIENTE, :ID_TIPO_CADASTRO_DOCUMENTO,"
      " :DATA_VENCIMENTO, :DATA_ENTREGA, :USUARIO)"));
  // Only the due date, delivery and user can change after the insert; the customer and document
  // type are fixed for the life of the row.
  upd_Documentacao.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE_DOCUMENTOS SET DATA_VENCIMENTO = :DATA_VENCIMENTO, DATA_ENTREGA = :DATA_ENTREGA,"
      " USUARIO = :USUARIO WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO"));
  upd_Documentacao.deleteSql().setText(QStringLiteral(
      "DELETE /*PRG#4358*/ FROM ZORDA_FIN.CLIENTE_DOCUMENTOS WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO"));
  Q_Documentacao.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CLIENTE_DOCUMENTO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_DOCUMENTOS")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  };
  // A null field means the row as a whole changed, for instance by moving to another one. Edits to
  // a single field are ignored, as the buttons depend on the current row's delivery date.
  DS_Documentacao.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field* f) {
    if (!f)
      botoesDocumentacao();
  };

  TbSCredito->addContents([this] {
  b_adiciona_solicitacao->OnClick = [this](TComponent*) {
    if (!b_adiciona_solicitacao->isEnabled())
      return;
    // Pending changes to the customer are saved first, so a new customer has its code before the
    // request's afterInsert copies it. A failed save stops here; otherwise the customer returns to
    // edit state.
    if (editando()) {
      if (!GravaDados())
        return;
      qryCliente.edit();
    }
    Query* q = &Q_Limite;
    solicitacaoCredito()->NovoRegistro(q);
    reabreCredito();
  };
  b_modifica_solicitacao->OnClick = [this](TComponent*) {
    if (!b_modifica_solicitacao->isEnabled() || Q_Limite.isEmpty())
      return;
    Query* q = &Q_Limite;
    solicitacaoCredito()->AlteraRegistro(q);
  };
  b_exclui_solicitacao->OnClick = [this](TComponent*) {
    if (!b_exclui_solicitacao->isEnabled() || Q_Limite.isEmpty())
      return;
    // Tested on the selected row because the button's state does not settle it: botoesCredito
    // enables the button for a pending newest request, while the cursor may stand on an older one.
    if (Q_Limite.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("P")) {
      ShowMessage(t("Solicitação não está pendente, não pode ser excluída!"));
      return;
    }
    excluiDaLista(Q_Limite);
    reabreCredito();
  };
  b_Adiciona_Documento->OnClick = [this](TComponent*) {
    if (!b_Adiciona_Documento->isEnabled())
      return;
    Query* q = &Q_Documentacao;
    documentoCredito()->NovoRegistro(q);
    reabreCredito();
  };
  b_Exclui_Documento->OnClick = [this](TComponent*) {
    if (!b_Exclui_Documento->isEnabled() || Q_Documentacao.isEmpty())
      return;
    // A filled delivery date means the document was handed in, and from then on the row stays.
    if (!Q_Documentacao.fieldByName(QStringLiteral("DATA_ENTREGA")).isNull()) {
      ShowMessage(t("Documentação já foi entregue, não pode ser excluída!"));
      return;
    }
    excluiDaLista(Q_Documentacao);
    reabreCredito();
  };
  b_Registrar->OnClick = [this](TComponent*) {
    if (!b_Registrar->isEnabled() || Q_Documentacao.isEmpty())
      return;
    // A query already in edit or insert state is left as it is; otherwise the current row is put
    // in edit so that the two fields can be set.
    if (Q_Documentacao.state() != DataSetState::Edit && Q_Documentacao.state() != DataSetState::Insert)
      Q_Documentacao.edit();
    Q_Documentacao.fieldByName(QStringLiteral("DATA_ENTREGA")).setValue(RetornaDataServidor());
    Q_Documentacao.fieldByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
    Q_Documentacao.post();
    // Post changes just the cached row; applyUpdates sends the UPDATE, and commitUpdates clears it
    // from the cache so a later apply does not repeat it.
    Q_Documentacao.applyUpdates();
    Q_Documentacao.commitUpdates();
    b_Registrar->setEnabled(false);
    // Rereads the lists and works out the buttons again from the row then current, which may be
    // another document still to be delivered.
    reabreCredito();
  };
  });
}

// Prepares the certificate tab, a list of its own with one editor for adding, changing and
// deleting. Unlike the credit lists, it is available whether or not credit limits need approval.
void TF_Entidade2_Cliente::criaCND() {
  tabCND->addContents([this] {
  auto* v = new QVBoxLayout(tabCND);
  grdCND = new TDBGrid(this, tabCND, QStringLiteral("grdCND"));
  grdCND->ReadOnly = true;
  grdCND->setColumns({readOnlyColumn("NUMERO", "Número", 160), readOnlyColumn("PROTOCOLO", "Protocolo", 160),
                      readOnlyColumn("DATA_VALIDADE", "Validade", 100)});
  grdCND->setDataSource(&dsCND);
  v->addWidget(grdCND, 1);
  auto* h = new QHBoxLayout();
  btnIncluirCND = new TSpeedButton(this, tabCND, QStringLiteral("btnIncluirCND"), QStringLiteral("Adiciona"));
  btnIncluirCND->setToolTip(QStringLiteral("Inclui CND"));
  btnAlterarCND = new TSpeedButton(this, tabCND, QStringLiteral("btnAlterarCND"), QStringLiteral("Modifica"));
  btnAlterarCND->setToolTip(QStringLiteral("Altera CND"));
  btnExcluiCND = new TSpeedButton(this, tabCND, QStringLiteral("btnExcluiCND"), QStringLiteral("Exclui"));
  btnExcluiCND->setToolTip(QStringLiteral("Exclui CND"));
  // The explicit element type converts each tab member to a plain button pointer, which works here
  // because all three have just been created.
  for (TSpeedButton* b : std::initializer_list<TSpeedButton*>{btnIncluirCND, btnAlterarCND, btnExcluiCND})
    h->addWidget(b);
  h->addStretch();
  v->addLayout(h);
  });
  qryCND.setConnection(&DataModule_Library->Database1);
  qryCND.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ C.ID_CLIENTE_CND, C.CODIGO_CLIENTE, C.NUMERO, C.PROTOCOLO, C.DATA_VALIDADE FROM ZORDA_FIN.CLIENTE_CND C"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY C.DATA_VALIDADE DESC"));
  qryCND.setCachedUpdates(true);
  qryCND.setUpdateObject(&updCND);
  updCND.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIN.CLIENTE_CND (ID_CLIENTE_CND, CODIGO_CLIENTE, NUMERO, PROTOCOLO, DATA_VALIDADE)"
      " VALUES (:ID_CLIENTE_CND, :CODIGO_CLIENTE, :NUMERO, :PROTOCOLO, :DATA_VALIDADE)"));
  // A row changed by someone else since it was read is not touched.
  const QString antigos = QStringLiteral(
      " WHERE ID_CLIENTE_CND = :OLD_ID_CLIENTE_CND AND CODIGO_CLIENTE = :OLD_CODIGO_CLIENTE AND NUMERO = :OLD_NUMERO"
      " AND PROTOCOLO = :OLD_PROTOCOLO AND DATA_VALIDADE = :OLD_DATA_VALIDADE");
  // The WHERE compares every column with the value it was read with, so a row altered meanwhile
  // matches nothing. In SQL "=" does not match null, so this counts on number, protocol and date
  // being filled, as beforePost demands.
  updCND.modifySql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE_CND SET ID_CLIENTE_CND = :ID_CLIENTE_CND,"
                                            " CODIGO_CLIENTE = :CODIGO_CLIENTE, NUMERO = :NUMERO, PROTOCOLO = :PROTOCOLO,"
                                            " DATA_VALIDADE = :DATA_VALIDADE") + antigos);
  updCND.deleteSql().setText(QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIN.CLIENTE_CND") + antigos);
  qryCND.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CLIENTE_CND")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CLIENTE_CND")));
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    // The suggested validity is 30 days from the server's date, at midnight: opened on 10 March,
    // it proposes 9 April at 00:00. The user can change it before posting.
    ds.fieldByName(QStringLiteral("DATA_VALIDADE")).setValue(QDateTime(RetornaDataServidor().date().addDays(30), QTime(0, 0)));
  };
  // The three required fields are checked one at a time, and the first one missing is reported.
  // The editor may not exist yet, in which case the message appears without a change of focus.
  qryCND.beforePost = [this](DataSet& ds) {
    const auto recusa = [](const char* texto, QWidget* foco) {
      MessageDlg(t(texto), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      if (foco)
        TCampoCodigo::Foca(foco);
      // Ends the post without a second message, as the reason was already shown.
      Abort();
    };
    if (ds.fieldByName(QStringLiteral("NUMERO")).asString().trimmed().isEmpty())
      recusa("ATENÇÃO! É necessário informar o Número da CND, por favor verifique.", F_CND ? F_CND->edtNome : nullptr);
    if (ds.fieldByName(QStringLiteral("PROTOCOLO")).asString().trimmed().isEmpty())
      recusa("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique.", F_CND ? F_CND->edtProtocolo : nullptr);
    if (ds.fieldByName(QStringLiteral("DATA_VALIDADE")).isNull())
      recusa("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", F_CND ? F_CND->edtDataValidade : nullptr);
  };
  tabCND->addContents([this] {
  // Gives the three buttons one shared routine, differing in the last step: 0 adds, 1 changes, 2
  // deletes. It runs inside the deferred block because the handler keeps the button's pointer,
  // which must exist by then.
  const auto acao = [this](TSpeedButton* b, int qual) {
    b->OnClick = [this, b, qual](TComponent*) {
      if (!b->isEnabled())
        return;
      if (editando()) {
        if (!GravaDados())
          return;
        qryCliente.edit();
      }
      // Comes after the save, when a new customer already has its code, so the list the editor
      // works on belongs to the right customer.
      abreLista(qryCND, "CODIGO_CLIENTE", qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
      Query* q = &qryCND;
      // Adding works on an empty list. Changing and deleting need a row and do nothing when there
      // is none.
      if (qual == 0)
        editorCND()->NovoRegistro(q);
      else if (!qryCND.isEmpty()) {
        if (qual == 1)
          editorCND()->AlteraRegistro(q);
        else
          editorCND()->ExcluiRegistro(q);
      }
    };
  };
  acao(btnIncluirCND, 0);
  acao(btnAlterarCND, 1);
  acao(btnExcluiCND, 2);
  // Goes through the button's Click, so a double click obeys the same enabled test and customer
  // save as "Modifica".
  grdCND->OnDblClick = [this](TComponent*) {
    if (qryCND.isActive() && !qryCND.isEmpty())
      btnAlterarCND->Click();
  };
  });
}

// The request, document and certificate editors are made when first opened, and go with this form.
TF_Entidade2_Cliente_Solicitacao_Credito* TF_Entidade2_Cliente::solicitacaoCredito() {
  if (!F_Solicitacao_Credito)
    F_Solicitacao_Credito = zorda::ui::create<TF_Entidade2_Cliente_Solicitacao_Credito>(this, &DS_Limite);
  return F_Solicitacao_Credito;
}

TF_Entidade2_Cliente_Documento_Credito* TF_Entidade2_Cliente::documentoCredito() {
  // The two lambdas read the registration type and customer code when the editor asks for them.
  // Since the editor is kept after its first use, values copied here would go stale once the form
  // moved to another customer.
  if (!F_Documento_Credito)
    F_Documento_Credito = zorda::ui::create<TF_Entidade2_Cliente_Documento_Credito>(
        this, &DS_Documentacao, [this] { return qryCliente.fieldByName(QStringLiteral("ID_TIPO_CADASTRO")).value(); },
        [this] { return qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value(); });
  return F_Documento_Credito;
}

TF_Entidade2_Cliente_CND* TF_Entidade2_Cliente::editorCND() {
  // F_CND stays null until this first call, which is why the checks before posting test it before
  // reaching for its fields.
  if (!F_CND)
    F_CND = zorda::ui::create<TF_Entidade2_Cliente_CND>(this, &dsCND);
  return F_CND;
}

// Records an initial limit as a pending request, taking customer and amount from the current row
// of the dataset given. It runs its own INSERT instead of going through Q_Limite, so key, date and
// user come from the database and the list shows the request only after being reopened.
void TF_Entidade2_Cliente::InsereLimiteCredito(DataSet& AQuery) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO,"
      " SITUACAO, MOTIVO, ORIGEM) VALUES (ZORDA_FIN.SQ_LIMITE_SOLICITACAO.NEXTVAL, :CODIGO_CLIENTE, SYSDATE, USER, :VALOR_SOLICITADO,"
      " :SITUACAO, :MOTIVO, :ORIGEM)"));
  q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(AQuery.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  q.paramByName(QStringLiteral("VALOR_SOLICITADO")).setValue(AQuery.fieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).value());
  q.paramByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("P"));
  q.paramByName(QStringLiteral("MOTIVO")).setValue(t("LIMITE DE CRÉDITO INICIAL"));
  q.paramByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("EN"));
  q.execSql();
}

// Confirmed, the row goes and its deletion is written in a transaction of its own.
void TF_Entidade2_Cliente::excluiDaLista(zorda::data::Query& lista) {
  if (MessageDlg(t("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  auto& db = DataModule_Library->Database1;
  // An already open transaction is joined, not nested: its commit or rollback is then left to
  // whoever started it.
  const bool propria = !db.inTransaction();
  if (propria)
    db.startTransaction();
  try {
    lista.deleteRecord();
    lista.applyUpdates();
    if (propria)
      db.commit();
    // The cache is cleared after the database commit. Had it been cleared earlier, a failing
    // commit would leave cancelUpdates with nothing to restore.
    lista.commitUpdates();
  } catch (...) {
    if (propria && db.inTransaction())
      db.rollback();
    // Brings the deleted row back into the list, as the database still holds it, and the exception
    // goes on to the caller.
    lista.cancelUpdates();
    throw;
  }
}

void TF_Entidade2_Cliente::reabreCredito() {
  // A function rather than a value, so the customer's code is read when a list is really opened,
  // which may be later than this call.
  const auto codigo = [this] { return qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value(); };
  abreNaAba(tabCND, &qryCND, [this, codigo] { abreLista(qryCND, "CODIGO_CLIENTE", codigo()); });
  // The requests and their documents are read only where limits are approved (their tab shows).
  if (RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1) {
    // The document list is opened together with the requests under the single key Q_Limite, and
    // the buttons are set last, once both have their rows.
    abreNaAba(TbSCredito, &Q_Limite, [this, codigo] {
      abreLista(Q_Limite, "CLIENTE", codigo());
      abreLista(Q_Documentacao, "CLIENTE", codigo());
      botoesCredito();
    });
    return;
  }
  // Without limit approval the entry kept for Q_Limite is removed and both lists are closed, so
  // the tab holds no rows from an earlier customer.
  listasNaAba_.erase(&Q_Limite);
  Q_Limite.close();
  Q_Documentacao.close();
  botoesCredito();
}

void TF_Entidade2_Cliente::botoesCredito() {
  // An unbuilt tab: its buttons take the rows' state when it is built (after the walks that came before).
  if (TbSCredito->contentsPending())
    return TbSCredito->whenBuilt([this] { botoesCredito(); });
  // One pending request at a time where limits are approved.
  const bool pendente = RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1 && !Q_Limite.isEmpty() &&
                        (Q_Limite.first(), Q_Limite.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("P"));
  // The state comes from the newest request alone, read after first() moves the cursor there; the
  // empty test before it keeps that from running on no rows. If request 12 is 'A' and 11 is 'P',
  // adding is allowed; if 12 is 'P', it is not.
  b_adiciona_solicitacao->setEnabled(!pendente);
  if (pendente)
    b_exclui_solicitacao->setEnabled(true);
  botoesDocumentacao();
}

void TF_Entidade2_Cliente::botoesDocumentacao() {
  // Also reached from the data-change event, which can fire before the tab is built. The call is
  // then put off until the buttons exist.
  if (TbSCredito->contentsPending())
    return TbSCredito->whenBuilt([this] { botoesDocumentacao(); });
  // Needs an open list, a current row and no delivery date yet. Registering and deleting share the
  // condition, so both go off as soon as a delivery is recorded.
  const bool aberto = Q_Documentacao.isActive() && !Q_Documentacao.isEmpty() &&
                      Q_Documentacao.fieldByName(QStringLiteral("DATA_ENTREGA")).isNull();
  b_Registrar->setEnabled(aberto);
  b_Exclui_Documento->setEnabled(aberto);
}

}  // namespace zorda::entities
