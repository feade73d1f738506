/*
 * Edits the cooperative-member record that belongs to one entity, as a detail form beside the
 * entity's master form. A static initialiser registers the factory for this role, and the
 * constructor then wires query, update SQL, data events, widgets and lookups. From there Contrato
 * drives creation, display, saving and closing, and both the save button and the close query go
 * through GravaDados. The account number on screen is a joined column, and verificaConta
 * translates it into the stored account code before each post.
 */
#include "entities/cooperativemember/U_Entidade2_Cooperado.h"

#include "entities/master/U_Entidade2.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;

// Points to the form created last by the registered factory, and goes back to null when that form
// is destroyed.
LibraryGlobal<TF_Entidade2_Cooperado> F_Entidade2_Cooperado;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// The left joins keep the member's row even when it has no carrier, bank or account. The joined
// columns, such as NOME_BANCO and NUMERO_CONTA, serve display and lookup and are not written back.
const char* const kCooperado =
    "SELECT /*PRG # 4369*/ C.*, T.RAZAO_SOCIAL, B.NOME NOME_BANCO, CC.CONTA NUMERO_CONTA,\n"
    "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL\n"
    "  FROM ZORDA_COOP.COOPERADO C\n"
    "  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA\n"
    "  LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
    " WHERE C.ID_ENTIDADE = :ID_ENTIDADE";

// This one list feeds both the INSERT and the UPDATE, so a new persisted column must be added here
// or its edits never reach the table. Columns that kCooperado takes from joined tables must stay
// out, since the statements write to COOPERADO alone.
const char* const kColunas[] = {"ID_COOPERADO", "CODIGO_COOPERADO", "DATA_ADMISSAO", "DATA_DESLIGAMENTO", "ID_ENTIDADE",
                                "SEQUENCIAL_TRANSPORTADORA", "TIPO_CARRETO", "CODIGO_ANTIGO", "FORNECEDOR_NAO_COOPERADO",
                                "FORMA_PAGAMENTO", "CODIGO_BANCO", "AGENCIA", "CODIGO_AGENCIA", "CONTA_CORRENTE",
                                "CODIGO_CONTA_CONTABIL", "FAVORECIDO", "NUMERO_MATRICULA", "NUMERO_LIVRO", "NUMERO_FOLHA",
                                "VALOR_COTA_CAPITAL_SOCIAL", "OBSERVACAO", "TIPO_PESSOA"};

const char* const kPesquisaBanco = "SELECT codigo_banco \"Código\", nome \"Nome\" FROM ZORDA_FIN.Banco";
// Only accounts with no children are offered, because a member may not be tied to a grouping
// account.
const char* const kPesquisaConta =
    "SELECT conta \"Código\", Descricao \"Descrição\", classificacao \"Classificação\" FROM ZORDA_FIS.Conta_Contabil"
    " WHERE ZORDA_FIS.pkg_conta_contabil.possui_filhos(codigo_conta_contabil) = 0";
// Unlike the search above, this returns parent accounts too, with possui_filhos as a column. That
// lets verificaConta tell an unknown number from one that exists at the wrong level.
const char* const kConta =
    "SELECT /*PRG # 4369*/ codigo_conta_contabil, zorda_fis.pkg_conta_contabil.possui_filhos(codigo_conta_contabil)"
    " possui_filhos FROM ZORDA_FIS.Conta_Contabil WHERE conta = :numero_conta";

// The lambda runs while static objects are being initialised, so the role is registered without
// any explicit call. The bool exists only to give that call a place to happen.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Cooperado, [](TComponent* owner) -> TForm* {
    auto* f = zorda::ui::create<TF_Entidade2_Cooperado>(owner);
    F_Entidade2_Cooperado = f;
    return f;
  });
  return true;
}();

}  // namespace

// The order matters: query and events come first, then the widgets bound to DsCooperado, and last
// the lookups, which store pointers to edits and buttons that must already exist.
TF_Entidade2_Cooperado::TF_Entidade2_Cooperado(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cooperado")),
      Contrato(*this, QryCooperado, DsCooperado, PapelEntidade::Cooperado) {
  (void)registrado;
  setCaption(QStringLiteral("Detalhes Cooperado"));
  resize(760, 560);
  QryCooperado.setConnection(&DataModule_Library->Database1);
  QryCooperado.sql().setText(QString::fromUtf8(kCooperado));
  // Posted changes stay in the dataset's cache until they are applied, and are then written with
  // the three statements of UpdCooperado. The select itself joins four tables and could not serve
  // as the target of an update.
  QryCooperado.setCachedUpdates(true);
  QryCooperado.setUpdateObject(&UpdCooperado);
  QStringList cols, params, sets;
  // For AGENCIA the three lists receive "AGENCIA", ":AGENCIA" and "AGENCIA = :AGENCIA". Names and
  // parameters are appended in the same pass, which keeps the column list and the VALUES list
  // aligned.
  for (const char* c : kColunas) {
    cols << QLatin1String(c);
    params << u':' + QLatin1String(c);
    sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
  }
  UpdCooperado.insertSql().setText(QStringLiteral("INSERT /*PRG # 4369*/ INTO ZORDA_COOP.COOPERADO (%1) VALUES (%2)")
                                       .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
  // The OLD_ parameter carries the key as it was when read, so the row is still found although
  // ID_COOPERADO is itself among the columns being set.
  UpdCooperado.modifySql().setText(QStringLiteral("UPDATE /*PRG # 4369*/ ZORDA_COOP.COOPERADO SET %1 WHERE ID_COOPERADO = :OLD_ID_COOPERADO")
                                       .arg(sets.join(QStringLiteral(", "))));
  UpdCooperado.deleteSql().setText(
      QStringLiteral("DELETE /*PRG # 4369*/ FROM ZORDA_COOP.COOPERADO WHERE ID_COOPERADO = :OLD_ID_COOPERADO"));
  // Gives a new row its key, its link to the entity and its defaults. It reads the master's
  // current row, so F_Entidade2_Detalhe must exist whenever a row is inserted. The default payment
  // form "C" is Cheque in the radio group, which means a new member starts without bank data.
  QryCooperado.afterInsert = [this](zorda::data::DataSet& ds) {
    const auto& m = F_Entidade2_Detalhe->qryEntidade;
    ds.fieldByName(QStringLiteral("TIPO_CARRETO")).setValue(QStringLiteral("C"));
    ds.fieldByName(QStringLiteral("FORNECEDOR_NAO_COOPERADO")).setValue(QStringLiteral("0"));
    ds.fieldByName(QStringLiteral("ID_COOPERADO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_COOP.SQ_COOPERADO")));
    ds.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
    ds.fieldByName(QStringLiteral("CODIGO_COOPERADO")).setValue(m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value());
    ds.fieldByName(QStringLiteral("FORMA_PAGAMENTO")).setValue(QStringLiteral("C"));
    // Only "J" is carried over from the entity; whatever else it holds becomes "F". The values "A"
    // and "C" of the group are therefore never defaults and have to be picked by the user.
    ds.fieldByName(QStringLiteral("TIPO_PESSOA"))
        .setValue(m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("J") ? QStringLiteral("J")
                                                                                               : QStringLiteral("F"));
  };
  QryCooperado.beforePost = [this](zorda::data::DataSet& ds) { verificaConta(ds); };
  // The quota: two decimals with the thousands separator.
  QryCooperado.afterOpen = [](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("VALOR_COTA_CAPITAL_SOCIAL")).setDisplayFormat(QStringLiteral(",0.00"));
  };

  auto* g = new QGridLayout(ClientArea);
  // Null when the master form does not exist; the code and name boxes are then left without a data
  // source.
  zorda::data::DataSource* mestre = F_Entidade2_Detalhe ? &F_Entidade2_Detalhe->dsEntidade : nullptr;
  // Creates an edit bound to one field. With leitura set it is read-only and also takes no focus,
  // so neither Tab nor a click stops there.
  const auto edit = [&](const char* nome, zorda::data::DataSource* ds, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto rotulo = [&](const char* texto) { return new TLabel(this, ClientArea, QString(), t(texto)); };
  // Current grid row. The last widget of a row uses linha++, so its own position still gets the
  // old number: txtNome lands in row 0 and the CPF line starts in row 1. A widget added at the end
  // of a row must take over the increment.
  int linha = 0;
  txtCodigo = edit("txtCodigo", mestre, "CODIGO_ENTIDADE", true);
  txtNome = edit("txtNome", mestre, "NOME", true);
  g->addWidget(rotulo("Entidade"), linha, 0);
  g->addWidget(txtCodigo, linha, 1);
  g->addWidget(txtNome, linha++, 2, 1, 3);
  // These two boxes are not bound to data: FormCreate fills them once, from whichever dataset
  // matches the entity.
  txtCpf = new TEdit(this, ClientArea, QStringLiteral("txtCpf"));
  txtInscricao = new TEdit(this, ClientArea, QStringLiteral("txtInscricao"));
  txtCpf->setReadOnly(true);
  txtInscricao->setReadOnly(true);
  g->addWidget(rotulo("CPF"), linha, 0);
  g->addWidget(txtCpf, linha, 1);
  g->addWidget(rotulo("Insc. Estadual"), linha, 2);
  g->addWidget(txtInscricao, linha++, 3);

  edtDataAdmissao = new TDBDateEdit(this, ClientArea, QStringLiteral("edtDataAdmissao"));
  edtDataAdmissao->setDataSource(&DsCooperado);
  edtDataAdmissao->setDataField(QStringLiteral("DATA_ADMISSAO"));
  edtDataDesligamento = new TDBDateEdit(this, ClientArea, QStringLiteral("edtDataDesligamento"));
  edtDataDesligamento->setDataSource(&DsCooperado);
  edtDataDesligamento->setDataField(QStringLiteral("DATA_DESLIGAMENTO"));
  g->addWidget(rotulo("Data Admissão"), linha, 0);
  g->addWidget(edtDataAdmissao, linha, 1);
  g->addWidget(rotulo("Data Desligamento"), linha, 2);
  g->addWidget(edtDataDesligamento, linha++, 3);
  edtCodigoAntigo = edit("edtCodigoAntigo", &DsCooperado, "CODIGO_ANTIGO");
  edtCodigoAntigo->CharCase = TEditCharCase::ecUpperCase;
  cbFornecedorNaoCooperado =
      new TDBCheckBox(this, ClientArea, QStringLiteral("cbFornecedorNaoCooperado"), t("Fornecedor não Cooperado"));
  cbFornecedorNaoCooperado->setDataSource(&DsCooperado);
  cbFornecedorNaoCooperado->setDataField(QStringLiteral("FORNECEDOR_NAO_COOPERADO"));
  // The field holds text, and "0" is also what afterInsert writes, so a new row shows the box
  // unticked.
  cbFornecedorNaoCooperado->ValueChecked = QStringLiteral("1");
  cbFornecedorNaoCooperado->ValueUnchecked = QStringLiteral("0");
  g->addWidget(rotulo("Código Antigo"), linha, 0);
  g->addWidget(edtCodigoAntigo, linha, 1);
  g->addWidget(cbFornecedorNaoCooperado, linha++, 2, 1, 2);

  rgFormaPagamento = new TDBRadioGroup(this, ClientArea, QStringLiteral("rgFormaPagamento"), QStringLiteral("Forma Pagamento"));
  rgFormaPagamento->Columns = 4;
  rgFormaPagamento->setItems({t("Depósito Bancário"), QStringLiteral("Cheque"), QStringLiteral("Dinheiro"), QStringLiteral("NPR")});
  // Runs parallel to the items above: position 0 stores "B" and position 3 stores "N".
  // FormaPagamento tests these positions, not the letters, so reordering the entries means
  // changing it as well.
  rgFormaPagamento->Values = {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("N")};
  rgFormaPagamento->setDataSource(&DsCooperado);
  rgFormaPagamento->setDataField(QStringLiteral("FORMA_PAGAMENTO"));
  rgFormaPagamento->OnClick = [this](TComponent*) { FormaPagamento(); };
  g->addWidget(rgFormaPagamento, linha++, 0, 1, 5);

  lblBanco = rotulo("Banco");
  edtBanco = edit("edtBanco", &DsCooperado, "CODIGO_BANCO");
  b_banco = new TSpeedButton(this, ClientArea, QStringLiteral("b_banco"), QStringLiteral("..."));
  txtNomeBanco = edit("txtNomeBanco", &DsCooperado, "NOME_BANCO", true);
  g->addWidget(lblBanco, linha, 0);
  g->addWidget(edtBanco, linha, 1);
  g->addWidget(b_banco, linha, 2);
  g->addWidget(txtNomeBanco, linha++, 3, 1, 2);
  lblAgencia = rotulo("Agência");
  edtAgencia = edit("edtAgencia", &DsCooperado, "AGENCIA");
  lblCodigoAgencia = rotulo("Código");
  edtCodigoAgencia = edit("edtCodigoAgencia", &DsCooperado, "CODIGO_AGENCIA");
  lblContaCorrente = rotulo("Conta Corrente");
  edtContaCorrente = edit("edtContaCorrente", &DsCooperado, "CONTA_CORRENTE");
  g->addWidget(lblAgencia, linha, 0);
  g->addWidget(edtAgencia, linha, 1);
  g->addWidget(lblCodigoAgencia, linha, 2);
  g->addWidget(edtCodigoAgencia, linha++, 3);
  g->addWidget(lblContaCorrente, linha, 0);
  g->addWidget(edtContaCorrente, linha++, 1);

  // Bound to the joined account number, not to the stored code. What is typed here reaches
  // CODIGO_CONTA_CONTABIL only through verificaConta.
  edtConta = edit("edtConta", &DsCooperado, "NUMERO_CONTA");
  b_conta = new TSpeedButton(this, ClientArea, QStringLiteral("b_conta"), QStringLiteral("..."));
  txtConta = edit("txtConta", &DsCooperado, "DESCRICAO_CONTA_CONTABIL", true);
  g->addWidget(rotulo("Conta Contábil"), linha, 0);
  g->addWidget(edtConta, linha, 1);
  g->addWidget(b_conta, linha, 2);
  g->addWidget(txtConta, linha++, 3, 1, 2);
  edtFavorecido = edit("edtFavorecido", &DsCooperado, "FAVORECIDO");
  g->addWidget(rotulo("Favorecido"), linha, 0);
  g->addWidget(edtFavorecido, linha++, 1, 1, 4);
  edtMatricula = edit("edtMatricula", &DsCooperado, "NUMERO_MATRICULA");
  edtLivro = edit("edtLivro", &DsCooperado, "NUMERO_LIVRO");
  edtFolha = edit("edtFolha", &DsCooperado, "NUMERO_FOLHA");
  g->addWidget(rotulo("Matrícula"), linha, 0);
  g->addWidget(edtMatricula, linha, 1);
  g->addWidget(rotulo("Livro"), linha, 2);
  g->addWidget(edtLivro, linha++, 3);
  g->addWidget(rotulo("Número Folha"), linha, 0);
  g->addWidget(edtFolha, linha, 1);
  edtCotaCapital = edit("edtCotaCapital", &DsCooperado, "VALOR_COTA_CAPITAL_SOCIAL");
  g->addWidget(rotulo("Cota Capital Social"), linha, 2);
  g->addWidget(edtCotaCapital, linha++, 3);
  mmObservacao = new TDBMemo(this, ClientArea, QStringLiteral("mmObservacao"));
  mmObservacao->setDataSource(&DsCooperado);
  mmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
  g->addWidget(rotulo("Observação"), linha, 0);
  g->addWidget(mmObservacao, linha++, 1, 1, 4);
  rgTipoPessoa = new TDBRadioGroup(this, ClientArea, QStringLiteral("rgTipoPessoa"), QStringLiteral("Tipo Pessoa"));
  rgTipoPessoa->setItems({t("Pessoa Jurídica Agropecuária"), t("Pessoa Jurídica Cooperativa"), t("Pessoa Física"),
                          t("Pessoa Jurídica em Geral")});
  // Same order as the captions: choosing the third one, Pessoa Física, stores "F".
  rgTipoPessoa->Values = {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("J")};
  rgTipoPessoa->setDataSource(&DsCooperado);
  rgTipoPessoa->setDataField(QStringLiteral("TIPO_PESSOA"));
  g->addWidget(rgTipoPessoa, linha++, 0, 1, 5);
  FirstTabField = edtDataAdmissao;

  {
    // Bank lookup: the code goes to a stored column, while the name goes to a joined one that is
    // only shown. Liga() is called last, once every setting is in place.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &QryCooperado;
    c.CampoCodigo = QStringLiteral("CODIGO_BANCO");
    c.CampoDescricao = QStringLiteral("NOME_BANCO");
    c.Edit = edtBanco;
    c.Botao = b_banco;
    c.Sql = QString::fromUtf8(kPesquisaBanco);
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa2;
    c.DefaultOperator = 1;
    c.Tabela = QStringLiteral("zorda_fin.banco");
    c.ColunaDescricao = QStringLiteral("nome");
    c.ColunaChave = QStringLiteral("codigo_banco");
    c.Liga();
  }
  {
    // Account lookup, keyed on the visible number (conta) and not on the internal code. The
    // restriction to lowest-level accounts sits only in Sql, while Tabela names the whole table,
    // and verificaConta tests the level again before posting.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &QryCooperado;
    c.CampoCodigo = QStringLiteral("NUMERO_CONTA");
    c.CampoDescricao = QStringLiteral("DESCRICAO_CONTA_CONTABIL");
    c.Edit = edtConta;
    c.Botao = b_conta;
    c.Sql = QString::fromUtf8(kPesquisaConta);
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa2;
    c.DefaultOperator = 1;
    c.Tabela = QStringLiteral("zorda_fis.conta_contabil");
    c.ColunaDescricao = QStringLiteral("descricao");
    c.ColunaChave = QStringLiteral("conta");
    c.Liga();
    // F3 runs the button's action even when the button is disabled.
    TCampoCodigo* self = &c;
    // The handler keeps a pointer to the element in campos_, so that element must stay at its
    // address for as long as edtConta can receive keys.
    edtConta->OnKeyDown = [self](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == zorda::ui::VK_F3) {
        // Zeroing the key marks it as handled, so F3 gets no further processing after the search
        // has run.
        Key = 0;
        self->BotaoClick();
      }
    };
  }
}

TF_Entidade2_Cooperado::~TF_Entidade2_Cooperado() {
  // The global may already point to a newer instance, since the factory overwrites it on each
  // creation. Only the form it still refers to may clear it.
  if (F_Entidade2_Cooperado == this)
    F_Entidade2_Cooperado = nullptr;
}

// Finds a lookup by its exact column name. Only CODIGO_BANCO and NUMERO_CONTA are registered, so
// other names give nullptr. The pointer refers into campos_ and the caller does not own it.
TCampoCodigo* TF_Entidade2_Cooperado::CampoCodigo(const QString& coluna) {
  for (TCampoCodigo& c : campos_)
    if (c.CampoCodigo == coluna)
      return &c;
  return nullptr;
}

// Runs before each post and derives the stored account code from the number on screen. There are
// three outcomes: no match clears the code, a parent account stops the post, and a lowest-level
// account supplies its code.
void TF_Entidade2_Cooperado::verificaConta(zorda::data::DataSet& ds) {
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(QString::fromUtf8(kConta));
  q.paramByName(QStringLiteral("numero_conta")).setValue(ds.fieldByName(QStringLiteral("NUMERO_CONTA")).value());
  q.open();
  // An empty number ends here too, because comparing conta with NULL matches no row. Clearing the
  // code is what lets a user remove the account from a member; otherwise the old code would
  // survive the emptied box.
  if (q.isEmpty()) {
    ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).clear();
    return;
  }
  // A count of 1 or more means the account has accounts below it. Abort() leaves by exception, so
  // the row is not posted and stays open for correction, and the assignment below is not reached.
  if (q.fieldByName(QStringLiteral("possui_filhos")).asFloat() > 0) {
    MessageDlg(t("A conta contábil não é do último nível !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(q.fieldByName(QStringLiteral("codigo_conta_contabil")).value());
}

// Shows the bank widgets only for payment forms that need an account, and empties the bank fields
// for the others.
void TF_Entidade2_Cooperado::FormaPagamento() {
  const int i = rgFormaPagamento->ItemIndex();
  // Positions 0 and 3 are Depósito Bancário and NPR. With Cheque (1), Dinheiro (2) or no
  // selection, the ten bank widgets are hidden.
  const bool banco = i == 0 || i == 3;
  for (QWidget* w : std::initializer_list<QWidget*>{lblBanco, edtBanco, b_banco, txtNomeBanco, lblAgencia, edtAgencia,
                                                     lblCodigoAgencia, edtCodigoAgencia, lblContaCorrente, edtContaCorrente})
    w->setVisible(banco);
  // This also runs when the form is merely shown, so the fields are cleared only while the record
  // is being edited. Going from Depósito Bancário to Cheque and back therefore leaves the bank
  // data empty.
  if (!banco && Contrato.Editando())
    for (const char* c : {"CODIGO_BANCO", "AGENCIA", "CONTA_CORRENTE", "CODIGO_AGENCIA"})
      QryCooperado.fieldByName(QLatin1String(c)).clear();
}

void TF_Entidade2_Cooperado::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  Contrato.Cria();
  // The entity list's row when the master came from it, else the master's own row (the same entity).
  zorda::data::DataSet* fonte = nullptr;
  // The tests run left to right, and each protects the next: the form, its dataset, an open state
  // and a row must exist before the id is read. The id comparison matters because the list may
  // stand on another entity, whose CPF would then appear here.
  if (F_Entidade2 && F_Entidade2->dsEntidades.dataSet() && F_Entidade2->dsEntidades.dataSet()->isActive() &&
      !F_Entidade2->dsEntidades.dataSet()->isEmpty() &&
      F_Entidade2->dsEntidades.dataSet()->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat() == Contrato.IdEntidade())
    fonte = F_Entidade2->dsEntidades.dataSet();
  else if (F_Entidade2_Detalhe)
    fonte = &F_Entidade2_Detalhe->qryEntidade;
  // With neither source available the two boxes simply stay empty.
  if (fonte) {
    txtCpf->setText(fonte->fieldByName(QStringLiteral("CPF_CNPJ")).asString());
    txtInscricao->setText(fonte->fieldByName(QStringLiteral("RG_INSCRICAO")).asString());
  }
}

void TF_Entidade2_Cooperado::FormShow(TComponent*) {
  // Applies the visibility rule at once, without waiting for a click on the payment group.
  FormaPagamento();
  Contrato.Mostra();
}

bool TF_Entidade2_Cooperado::GravaDados() {
  // On a new row the entity id is set again just before saving, so the row carries the id the
  // contract reports now and not the one it reported when afterInsert ran.
  if (QryCooperado.state() == DataSetState::Insert)
    QryCooperado.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
  return Contrato.GravaPapel();
}

void TF_Entidade2_Cooperado::FormCloseQuery(TComponent*, bool& CanClose) {
  // CanClose is passed on by reference, so the contract decides whether the form may close. Any
  // save it triggers uses the same path as the save button.
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

void TF_Entidade2_Cooperado::FormClose(TComponent*, TCloseAction&) { QryCooperado.close(); }

void TF_Entidade2_Cooperado::FormDestroy(TComponent*) { F_Entidade2_Cooperado = nullptr; }

void TF_Entidade2_Cooperado::B_GravaClick(TComponent*) {
  Contrato.Grava([this] { return GravaDados(); });
}

// Saves nothing itself; it only ends the modal form with a cancel result.
void TF_Entidade2_Cooperado::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TF_Entidade2_Cooperado::B_NovoClick(TComponent*) {}

}  // namespace zorda::entities
