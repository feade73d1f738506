/*
 * Edits the bank accounts of a supplier through the account query owned by the supplier form. The
 * constructor hooks that query's events, binds the controls to the owner's data source and wires
 * two code fields to their searches. A new row gets its key and defaults on insert, the click and
 * exit handlers keep dependent fields and controls in step, and the checks before posting can stop
 * it. After a post the change is written out at once. Since the query is shared with the owner,
 * the hooks must be removed when the form goes away.
 */
#include "entities/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
// Background of the fields that can be typed in; RegraFavorecido swaps it for the button colour
// when they are locked.
const QColor kBranco(Qt::white);
void pinta(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
}
// Fields may be changed only in Edit or Insert state, so the code that sets or clears them tests
// this first and calls edit() where needed.
bool editando(const DataSet& d) { return d.isActive() && (d.state() == DataSetState::Edit || d.state() == DataSetState::Insert); }
// Null, blank text and 0 all count as no code given, so a typed 0 is treated like an empty field.
bool vazioOuZero(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty() || f.asFloat() == 0; }
}  // namespace

TF_Entidade2_Fornecedor_ContasBancarias::TF_Entidade2_Fornecedor_ContasBancarias(TF_Entidade2_Fornecedor* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Fornecedor_ContasBancarias")),
      fornecedor_(owner),
      contas_(owner->Q_ContaCorrenteEntidade) {
  setCaption(t("Contas Bancárias"));
  resize(620, 360);
  // These hooks sit on the owner's query and capture this, so the destructor has to clear every
  // one of them.
  contas_.afterInsert = [this](DataSet& ds) { depoisDeInserir(ds); };
  contas_.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };
  // Each change is written at once; a deletion writes what is pending first.
  contas_.afterPost = [](DataSet& ds) {
    // The hook receives a plain DataSet; the cast holds because the hook is set on contas_, which
    // is a Query.
    auto& q = static_cast<zorda::data::Query&>(ds);
    q.applyUpdates();
    q.commitUpdates();
  };
  contas_.beforeDelete = [](DataSet& ds) {
    auto& q = static_cast<zorda::data::Query&>(ds);
    q.applyUpdates();
    q.commitUpdates();
  };
  // Remembers the holder the row had when editing began, so antesDeGravar can tell whether it was
  // changed.
  contas_.afterEdit = [this](DataSet& ds) { favorecidoGravado_ = ds.fieldByName(QStringLiteral("ID_ENTIDADE_FAVORECIDO")).value(); };

  // All controls share the owner's data source, so they show and change the row the supplier form
  // is on.
  zorda::data::DataSource* ds = &owner->DsContaCorrenteEntidade;
  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  // Each item is a pair of stored value and caption, split into two lists that must stay in the
  // same order. For TIPO_PESSOA_FAVORECIDO, index 0 stores J and index 1 stores F, and
  // RegraDocumento depends on those positions.
  const auto radio = [&](QWidget* pai, const char* nome, const char* titulo, const char* campo,
                         std::initializer_list<std::pair<const char*, const char*>> itens) {
    auto* r = new TDBRadioGroup(this, pai, QLatin1String(nome), t(titulo));
    QStringList textos, valores;
    for (const auto& [v, x] : itens) {
      valores << QLatin1String(v);
      textos << t(x);
    }
    r->setItems(textos);
    r->Values = valores;
    // As many columns as items puts the options side by side in one row.
    r->Columns = int(itens.size());
    r->setDataSource(ds);
    r->setDataField(QLatin1String(campo));
    return r;
  };
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), t(texto)); };

  chkTerceiro = new TDBCheckBox(this, ClientArea, QStringLiteral("chkTerceiro"), QStringLiteral("Terceiro(Favorecido)"));
  chkTerceiro->setDataSource(ds);
  chkTerceiro->setDataField(QStringLiteral("BENEFICIARIO_TERCEIRO"));
  chkTerceiro->ValueChecked = QStringLiteral("1");
  chkTerceiro->ValueUnchecked = QStringLiteral("0");
  chkTerceiro->OnClick = [this](TComponent*) { RegraFavorecido(); };
  g->addWidget(chkTerceiro, 0, 0, 1, 2);

  pnlFavorecido = new TGroupBox(this, ClientArea, QStringLiteral("pnlFavorecido"), QString());
  {
    auto* p = new QGridLayout(pnlFavorecido);
    rdgTipo = radio(pnlFavorecido, "rdgTipo", "Tipo Favorecido", "TIPO_PESSOA_FAVORECIDO", {{"J", "Pessoa Jurídica"}, {"F", "Pessoa Física"}});
    rdgTipo->OnClick = [this](TComponent*) { RegraDocumento(); };
    edtFavorecido = edit(pnlFavorecido, "edtFavorecido", "CODIGO_FORNECEDOR");
    btnFavorecido = new TSpeedButton(this, pnlFavorecido, QStringLiteral("btnFavorecido"), QStringLiteral("..."));
    DBEdit6 = edit(pnlFavorecido, "DBEdit6", "NOME");
    Label9 = new TLabel(this, pnlFavorecido, QStringLiteral("Label9"), QStringLiteral("CNPJ"));
    edtCnpjCpf = edit(pnlFavorecido, "edtCnpjCpf", "CNPJ_CPF_FAVORECIDO");
    p->addWidget(rdgTipo, 0, 0, 1, 4);
    p->addWidget(rotulo(pnlFavorecido, "Favorecido"), 1, 0);
    p->addWidget(edtFavorecido, 1, 1);
    p->addWidget(btnFavorecido, 1, 2);
    p->addWidget(rotulo(pnlFavorecido, "Razão"), 2, 0);
    p->addWidget(DBEdit6, 2, 1, 1, 3);
    p->addWidget(Label9, 3, 0);
    p->addWidget(edtCnpjCpf, 3, 1, 1, 2);
  }
  g->addWidget(pnlFavorecido, 1, 0, 1, 2);

  pnlConta = new TGroupBox(this, ClientArea, QStringLiteral("pnlConta"), QString());
  {
    auto* p = new QGridLayout(pnlConta);
    DBEdit1 = edit(pnlConta, "DBEdit1", "CODIGO_BANCO");
    b_pesquisaBanco = new TSpeedButton(this, pnlConta, QStringLiteral("b_pesquisaBanco"), QStringLiteral("..."));
    txtBanco = edit(pnlConta, "txtBanco", "NOME_BANCO");
    // The bank name is looked up from the code by DBEdit1Exit, so it can be neither typed nor
    // reached by focus.
    txtBanco->setReadOnly(true);
    txtBanco->setFocusPolicy(Qt::NoFocus);
    DBEdit2 = edit(pnlConta, "DBEdit2", "AGENCIA");
    DBEdit3 = edit(pnlConta, "DBEdit3", "DIGITO_AGENCIA");
    DBEdit4 = edit(pnlConta, "DBEdit4", "CONTA");
    DBEdit5 = edit(pnlConta, "DBEdit5", "DIGITO_CONTA");
    rdgAtiva = radio(pnlConta, "rdgAtiva", "Ativa", "ATIVA", {{"1", "Sim"}, {"0", "Não"}});
    rdgTipoFavorecido = radio(pnlConta, "rdgTipoFavorecido", "Tipo", "TIPO_CONTA", {{"1", "Conta Corrente"}, {"2", "Conta Poupança"}});
    rdgTipoFavorecido->OnClick = [this](TComponent*) { RegraDocumento(); };
    p->addWidget(rotulo(pnlConta, "Banco"), 0, 0);
    p->addWidget(DBEdit1, 0, 1);
    p->addWidget(b_pesquisaBanco, 0, 2);
    p->addWidget(txtBanco, 0, 3, 1, 2);
    p->addWidget(rotulo(pnlConta, "Agência"), 1, 0);
    p->addWidget(DBEdit2, 1, 1);
    p->addWidget(rotulo(pnlConta, "Dígito"), 1, 2);
    p->addWidget(DBEdit3, 1, 3);
    p->addWidget(rotulo(pnlConta, "Conta"), 2, 0);
    p->addWidget(DBEdit4, 2, 1);
    p->addWidget(rotulo(pnlConta, "Dígito"), 2, 2);
    p->addWidget(DBEdit5, 2, 3);
    p->addWidget(rdgAtiva, 3, 0, 1, 2);
    p->addWidget(rdgTipoFavorecido, 3, 2, 1, 3);
  }
  g->addWidget(pnlConta, 2, 0, 1, 2);
  FirstTabField = chkTerceiro;

  {  // the holder among the active suppliers
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &contas_;
    c.CampoCodigo = QStringLiteral("CODIGO_FORNECEDOR");
    c.Edit = edtFavorecido;
    c.Botao = btnFavorecido;
    // The same SITUACAO = 'A' condition is used in edtFavorecidoExit. Keep the two alike, or the
    // search would offer suppliers that the exit handler then refuses.
    c.Sql = t("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_MAT.FORNECEDOR WHERE SITUACAO = 'A'"
              " ORDER BY CODIGO_FORNECEDOR");
    c.DefaultOperator = 1;
    c.Saida = [this] { edtFavorecidoExit(edtFavorecido); };
    c.Liga();
  }
  {  // the bank
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &contas_;
    c.CampoCodigo = QStringLiteral("CODIGO_BANCO");
    c.Edit = DBEdit1;
    c.Botao = b_pesquisaBanco;
    c.Sql = t("SELECT CODIGO_BANCO \"Código\", NOME \"Descrição\" FROM ZORDA_FIN.BANCO ORDER BY CODIGO_BANCO");
    c.DefaultOperator = 1;
    c.Saida = [this] { DBEdit1Exit(DBEdit1); };
    c.Liga();
  }
}

// The handlers capture this while the query belongs to the supplier form. Left in place, they
// would run on a destroyed object at the next insert, edit, post or delete.
TF_Entidade2_Fornecedor_ContasBancarias::~TF_Entidade2_Fornecedor_ContasBancarias() {
  contas_.afterInsert = nullptr;
  contas_.beforePost = nullptr;
  contas_.afterPost = nullptr;
  contas_.beforeDelete = nullptr;
  contas_.afterEdit = nullptr;
}

// Fills a new row before the user sees it: key from the sequence, entity and name from the
// supplier, document and person type from the entity's main form. Both of those queries must
// therefore be on the right row. The result is an active current account held by the supplier
// itself.
void TF_Entidade2_Fornecedor_ContasBancarias::depoisDeInserir(DataSet& ds) {
  const auto& f = fornecedor_->qryFornecedor;
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // Drops the holder remembered from an earlier edit, which has nothing to do with the new row.
  favorecidoGravado_ = QVariant();
  ds.fieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CONTA_CORRENTE_ENTIDADE")));
  ds.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(f.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  ds.fieldByName(QStringLiteral("NOME")).setValue(f.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
  ds.fieldByName(QStringLiteral("ATIVA")).setValue(1);
  ds.fieldByName(QStringLiteral("TIPO_CONTA")).setValue(1);
  ds.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).setValue(m.fieldByName(QStringLiteral("CPF_CNPJ")).value());
  ds.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).setValue(m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).value());
  ds.fieldByName(QStringLiteral("BENEFICIARIO_TERCEIRO")).setValue(0);
}

// Runs before each post: fills the two description columns, then refuses a repeated holder, then a
// third-party account without a holder. Each refusal shows its own message first, because the
// abort that follows is silent.
void TF_Entidade2_Fornecedor_ContasBancarias::antesDeGravar(DataSet& ds) {
  const auto campo = [&ds](const char* c) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(c)); };
  // Any value other than 1 reads as Não here, and as Poupança in the next line, matching the
  // stored values of the radio groups.
  campo("DESCRICAO_ATIVA").setValue(campo("ATIVA").asFloat() == 1 ? QStringLiteral("Sim") : t("Não"));
  campo("DESCRICAO_TIPO_CONTA").setValue(campo("TIPO_CONTA").asFloat() == 1 ? QStringLiteral("Corrente") : t("Poupança"));
  const QVariant favorecido = campo("ID_ENTIDADE_FAVORECIDO").value();
  // The values are compared as text, so a null and an empty holder count as equal. If a row opened
  // with holder 15 is posted with only its agency changed, "15" equals "15" and the count query is
  // skipped.
  const bool mudou = ds.state() == DataSetState::Insert || favorecido.toString() != favorecidoGravado_.toString();
  if (mudou && !favorecido.isNull() && !favorecido.toString().isEmpty()) {
    zorda::data::Query q(&DataModule_Library->Database1);
    // The row's own key is left out of the count, otherwise a row already stored could be counted
    // as its own duplicate.
    q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = :ENTIDADE"
                                   " AND ID_ENTIDADE_FAVORECIDO = :FAVORECIDO AND ID_CONTA_CORRENTE_ENTIDADE <> :ID"));
    q.paramByName(QStringLiteral("ENTIDADE")).setValue(campo("ID_ENTIDADE").value());
    q.paramByName(QStringLiteral("FAVORECIDO")).setValue(favorecido);
    q.paramByName(QStringLiteral("ID")).setValue(campo("ID_CONTA_CORRENTE_ENTIDADE").value());
    q.open();
    if (q.field(0).asInteger() > 0) {
      MessageDlg(t("Atenção! Favorecido já cadastrado para essa Entidade."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      zorda::data::abortSilently();
    }
  }
  // With the third-party box ticked, a CODIGO_FORNECEDOR that is null, blank or 0 stops the post.
  if (campo("BENEFICIARIO_TERCEIRO").asFloat() == 1 && vazioOuZero(campo("CODIGO_FORNECEDOR"))) {
    MessageDlg(t("Atenção! É Necessário informar o Favorecido!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
}

void TF_Entidade2_Fornecedor_ContasBancarias::RegraDocumento() {
  // Only index 1, Pessoa Física, selects CPF; index 0 and no selection at all both fall back to
  // CNPJ.
  const bool juridica = rdgTipo->ItemIndex() != 1;
  Label9->setCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
  // The mask belongs to the field, so it is set only while the query is open; the label changes
  // either way.
  if (contas_.isActive())
    contas_.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO"))
        .setEditMask(RetornaConfig(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString());
}

// Switches between the supplier's own account and one held by a third party. For a third party,
// name, document and person type are locked because edtFavorecidoExit copies them from the chosen
// supplier, and the code field with its search opens. Otherwise it is the other way round.
void TF_Entidade2_Fornecedor_ContasBancarias::RegraFavorecido() {
  const bool terceiro = chkTerceiro->Checked();
  // Unticking drops the holder's link, but only in a row already being edited. Showing the form on
  // a row at rest must not change its data.
  if (!terceiro && editando(contas_))
    for (const char* c : {"ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "CODIGO_FORNECEDOR"})
      contas_.fieldByName(QLatin1String(c)).clear();
  for (TDBEdit* e : {DBEdit6, edtCnpjCpf}) {
    e->setReadOnly(terceiro);
    pinta(e, terceiro ? palette().color(QPalette::Button) : kBranco);
  }
  rdgTipo->setEnabled(!terceiro);
  edtFavorecido->setEnabled(terceiro);
  btnFavorecido->setEnabled(terceiro);
}

void TF_Entidade2_Fornecedor_ContasBancarias::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // The rules otherwise run on clicks, so they are applied here once to match the controls to the
  // row on show.
  RegraDocumento();
  RegraFavorecido();
}

// Looks up the typed holder code among active suppliers and copies that supplier's data into the
// row. An empty code removes the holder, and an unknown or inactive one also clears person type
// and bank details and shows a warning.
void TF_Entidade2_Fornecedor_ContasBancarias::edtFavorecidoExit(TComponent*) {
  // Moves the typed text into the field first; the code below reads the field and would otherwise
  // see the old value.
  edtFavorecido->UpdateRecord();
  const auto limpa = [this](std::initializer_list<const char*> cols) {
    // Puts the row in edit state when it is not there yet, since clearing a field needs it.
    if (!editando(contas_))
      contas_.edit();
    for (const char* c : cols)
      contas_.fieldByName(QLatin1String(c)).clear();
  };
  auto& codigo = contas_.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
  if (vazioOuZero(codigo)) {
    // Merely leaving the empty box on a row at rest must not start an edit, so clearing happens
    // only if one is under way.
    if (editando(contas_))
      limpa({"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO"});
    return;
  }
  std::unique_ptr<zorda::data::Params> r = RetornaRegistro(
      QStringLiteral("ZORDA_MAT.FORNECEDOR"),
      QStringLiteral("ID_ENTIDADE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA,"
                     " CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE"),
      QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("SITUACAO = 'A'"), codigo.value());
  if (!r) {
    limpa({"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CODIGO_BANCO", "AGENCIA", "CONTA",
           "DIGITO_AGENCIA", "DIGITO_CONTA"});
    MessageDlg(t("Favorecido inválido, ou não ativo no Sistema!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (!editando(contas_))
    contas_.edit();
  const auto v = [&r](const char* n) { return r->paramByName(QLatin1String(n)).value(); };
  // Pairs of target column and supplier column. RAZAO_SOCIAL feeds two targets, so the account
  // name in NOME follows the holder and replaces the default set on insert.
  const std::pair<const char*, const char*> copia[] = {
      {"ID_ENTIDADE_FAVORECIDO", "ID_ENTIDADE"}, {"RAZAO_FAVORECIDO", "RAZAO_SOCIAL"}, {"NOME", "RAZAO_SOCIAL"},
      {"CNPJ_CPF_FAVORECIDO", "CGC"},            {"TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA"}, {"CODIGO_BANCO", "CODIGO_BANCO"},
      {"AGENCIA", "CODIGO_AGENCIA"},             {"DIGITO_AGENCIA", "DIGITO_AGENCIA"},   {"CONTA", "CONTA_CORRENTE_FORNECEDOR"},
      {"DIGITO_CONTA", "DIGITO_CONTA_CORRENTE"}};
  for (const auto& [destino, origem] : copia)
    contas_.fieldByName(QLatin1String(destino)).setValue(v(origem));
  // Setting CODIGO_BANCO from code does not leave the bank box, so its exit handler is called by
  // hand to bring in the matching bank name. It must come after the copy, as it reads the new
  // code.
  DBEdit1Exit(DBEdit1);
}

// Fetches the bank's name for the code in the row. It runs when the user leaves the field and also
// at the end of edtFavorecidoExit.
void TF_Entidade2_Fornecedor_ContasBancarias::DBEdit1Exit(TComponent*) {
  const auto& codigo = contas_.fieldByName(QStringLiteral("CODIGO_BANCO"));
  if (codigo.isNull())
    return;
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                                     codigo.value());
  // The row enters edit state only once a name was found, so a lookup without result leaves it
  // untouched.
  if (!nome.isNull() && !nome.toString().isEmpty()) {
    if (!editando(contas_))
      contas_.edit();
    contas_.fieldByName(QStringLiteral("NOME_BANCO")).setValue(nome);
  }
}

}  // namespace zorda::entities
