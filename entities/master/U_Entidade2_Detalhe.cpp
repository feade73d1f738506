/*
 * Drives the modal editor of one entity together with its phones, e-mails and roles.
 * PreparaDetalhe loads the row and the role queries and opens a transaction, and it has to run
 * before the form is shown because FormShow lays the screen out from that row and from situacao
 * ("N" new, "A" existing). Entity edits stay in cached updates until AplicaEntidade posts and
 * applies them, passing through qryEntidadeBeforePost for the checks and qryEntidadeUpdateRecord
 * for the write and the copy to the roles. Nothing is permanent until confirma commits, which
 * happens on closing, before a new entity and around the role forms.
 */
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/employee/U_Entidade2_Detalhe_Funcionario_Empresa.h"

#include "entities/master/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/rancher/U_Entidade2_Pecuarista.h"
#include "entities/master/U_Entidade2_PapelForm.h"

#include "entities/master/U_Entidade2_Detalhe_sql.h"
#include "entities/master/U_Entidade_Rotinas.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/services/U_CEP.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "framework/services/U_SEFAZ.h"
#include "entities/master/U_Entidade2.h"
#include "entities/master/U_CepCadastro.h"
#include "entities/master/U_Historico_Entidade.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Shared pointer to the editor in use: the screen registration sets it before loading the entity,
// and the destructor takes it back.
LibraryGlobal<TF_Entidade2_Detalhe> F_Entidade2_Detalhe;

namespace {

// Five digits, a literal dash and three digits, as in 00000-000. The dash can be part of the
// value, so cepVazio looks for digits instead of testing for an empty string.
const QString kMascaraCep = QStringLiteral("00000\\-000;1;_");
// Shown by both B_NovoClick and FormClose, the two places that refuse to leave an entity with no
// role checked.
const QString kSemTipo = QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!");
// Shown by confirma once the transaction has been rolled back, so the text is already true when
// the user reads it.
const QString kFalhaCommit =
    QStringLiteral("Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas.");

// The seven phone kinds: code and the text the list shows.
const std::pair<const char*, const char*> kTiposTelefone[] = {{"PR", "Principal"},   {"CO", "Comercial"},
                                                              {"RS", "Residencial"}, {"CE", "Celular"},
                                                              {"OU", "Outros"},      {"RC", "Recado"},
                                                              {"FX", "Fax"}};

// The queries built here take this one connection, so their statements fall into the transaction
// PreparaDetalhe opens and confirma commits. A query on another connection would neither see nor
// share the uncommitted work.
zorda::data::Connection* banco() { return &DataModule_Library->Database1; }

// A column that is absent and one that is null both come back as an empty string, so callers can
// test with isEmpty but cannot tell the two cases apart. Use fieldByName where a null must be kept
// as null.
QString texto(const DataSet& d, const char* campo) {
  const auto* f = d.findField(QLatin1String(campo));
  return f == nullptr || f->isNull() ? QString() : f->asString();
}

// A row being inserted counts as being edited; code that must treat a new row differently compares
// the state with Insert itself.
bool emEdicao(const DataSet& d) { return d.state() == DataSetState::Edit || d.state() == DataSetState::Insert; }

// Builds an edit bound to one column. The column name given here is also what foca searches for
// when a check wants to send the user to a field, so it must match the name the checks report.
TDBEdit* edit(TComponent* owner, QWidget* parent, const char* nome, zorda::data::DataSource* ds, const char* campo) {
  auto* e = new TDBEdit(owner, parent, QLatin1String(nome));
  e->setDataSource(ds);
  e->setDataField(QLatin1String(campo));
  return e;
}

}  // namespace

// Queries are configured before the controls that bind to them are built, and the two setup
// queries are opened here because the layout and role methods read them later. No entity is loaded
// yet: that is left to PreparaDetalhe.
TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Detalhe")) {
  setCaption(QStringLiteral("Entidade Detalhe"));
  configuraConsultas();
  criaControles();
  // Creation: the configuration row and the role keys of the nine codes.
  Q_ConfigZorda.open();
  // One parameter per role, bound by name, so the order of the list is free: ASSESSOR with 6
  // stands before TRANSPORTADORA with 4. The query returns the key of each role in a column, which
  // ChavePapel reads back.
  const std::pair<const char*, int> codigos[] = {
      {"CODIGO_TIPO_CLIENTE", 1},     {"CODIGO_TIPO_REPRESENTANTE", 2}, {"CODIGO_TIPO_FORNECEDOR", 3},
      {"CODIGO_TIPO_ASSESSOR", 6},    {"CODIGO_TIPO_TRANSPORTADORA", 4}, {"CODIGO_TIPO_PECUARISTA", 5},
      {"CODIGO_TIPO_FUNCIONARIO", 7}, {"CODIGO_TIPO_COOPERADO", 9},     {"CODIGO_TIPO_TERCEIRO", 10}};
  for (const auto& [p, c] : codigos) Q_Parametro_Setup.paramByName(QLatin1String(p)).setValue(c);
  Q_Parametro_Setup.open();
  cep_ = zorda::ui::create<zorda::framework::services::TF_CEP>(this);
  sefaz_ = zorda::ui::create<zorda::framework::services::TF_SEFAZ>(this);
  F_Historico_Entidade = zorda::ui::create<TF_Historico_Entidade>(this);
  // The checker gets the entity query and a callback to mostraMensagem, so a failed check shows
  // its text and moves the focus to the field it names.
  checagem_ = std::make_unique<TEntidadeChecagem>(qryEntidade, [this](const MensagemEntidade& m) { mostraMensagem(m); });
  alterandoCliente = false;
  ativandoDaTelaVeiculos = false;
}

TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe() {
  // Freed here only when this editor is its owner; a history form that belongs to another owner is
  // left alone.
  if (F_Historico_Entidade && F_Historico_Entidade->Owner() == this) {
    F_Historico_Entidade->Free();
    F_Historico_Entidade = nullptr;
  }
  // Cleared only while it still points at this object, so that destroying one editor does not wipe
  // the pointer to another.
  if (F_Entidade2_Detalhe.get() == this)
    F_Entidade2_Detalhe = nullptr;
  // The controls (and the exit handlers a moving focus runs) go before the queries they read.
  destroyComponents();
}

// Gives the queries their connection, SQL, update statements and handlers without opening them.
// Entity and phone rows wait in the cache until AplicaEntidade applies them, while e-mail rows are
// applied by their own afterPost and afterDelete.
void TF_Entidade2_Detalhe::configuraConsultas() {
  for (Query* q : {&qryEntidade, &Q_Telefones, &Q_Email, &Q_TipoEmail, &Q_ConfigZorda, &Q_Parametro_Setup, &Q_Proprietario})
    q->setConnection(banco());
  qryEntidade.sql().setText(QString::fromUtf8(sql::kEntidade));
  // With cached updates a post changes only the local copy. applyUpdates sends it to the database,
  // commitUpdates empties the cache and cancelUpdates throws the pending rows away.
  qryEntidade.setCachedUpdates(true);
  qryEntidade.setUpdateObject(&updEntidade);
  QStringList sets, cols, vals;
  // The statements are generated from one column list, so a column added to kColunasEntidade is
  // both inserted and updated. Columns A and B would give "SET A = :A, B = :B" for the update and
  // "(A, B) VALUES (:A, :B)" for the insert.
  for (const char* c : sql::kColunasEntidade) {
    sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    cols << QLatin1String(c);
    vals << QStringLiteral(":") + QLatin1String(c);
  }
  // The OLD_ parameter stands for the key the row had when it was read, so the update finds its
  // row by the stored key and not by an edited one.
  updEntidade.modifySql().setText(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET ") + sets.join(QStringLiteral(", ")) +
                                  QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
  updEntidade.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (") + cols.join(QStringLiteral(", ")) +
                                  QStringLiteral(") VALUES (") + vals.join(QStringLiteral(", ")) + QStringLiteral(")"));
  updEntidade.deleteSql().setText(QString::fromUtf8(sql::kExcluiEntidade));
  qryEntidade.onNewRecord = [this](DataSet& d) { qryEntidadeNovoRegistro(d); };
  qryEntidade.beforePost = [this](DataSet& d) { qryEntidadeBeforePost(d); };
  // This handler takes over the writing of each cached entity row, so it has to run the update
  // object itself and report the outcome through the action.
  qryEntidade.onUpdateRecord = [this](DataSet& d, zorda::data::UpdateKind k, zorda::data::UpdateAction& a) {
    qryEntidadeUpdateRecord(d, k, a);
  };
  // Runs on each state change of the entity. Save is offered when either the entity or an e-mail
  // row is being edited, and while the query is open the role radios and buttons are judged again.
  dsEntidade.onStateChange = [this](zorda::data::DataSource&) {
    B_Grava->setEnabled(emEdicao(qryEntidade) || emEdicao(Q_Email));
    if (qryEntidade.isActive()) {
      avaliaRadios();
      avaliaBotoes();
    }
  };

  Q_Telefones.sql().setText(QString::fromUtf8(sql::kTelefones));
  Q_Telefones.setCachedUpdates(true);
  Q_Telefones.setUpdateObject(&updTelefones);
  updTelefones.insertSql().setText(QString::fromUtf8(sql::kTelefoneInsere));
  updTelefones.modifySql().setText(QString::fromUtf8(sql::kTelefoneAltera));
  updTelefones.deleteSql().setText(QString::fromUtf8(sql::kTelefoneExclui));
  Q_Telefones.beforePost = [this](DataSet& d) { Q_TelefonesBeforePost(d); };

  Q_Email.sql().setText(QString::fromUtf8(sql::kEmails));
  Q_Email.setCachedUpdates(true);
  Q_Email.setUpdateObject(&updEmail);
  updEmail.insertSql().setText(QString::fromUtf8(sql::kEmailInsere));
  updEmail.modifySql().setText(QString::fromUtf8(sql::kEmailAltera));
  updEmail.deleteSql().setText(QString::fromUtf8(sql::kEmailExclui));
  Q_Email.beforePost = [this](DataSet& d) { Q_EmailBeforePost(d); };
  // Each post and delete reaches the database at once, inside the editor's transaction.
  auto aplica = [](DataSet& d) {
    // commitUpdates follows at once so that the row leaves the cache; without it the same change
    // would still be pending at the next post.
    d.applyUpdates();
    d.commitUpdates();
  };
  // Leaving a row posts it when both the address and its kind are filled.
  Q_Email.beforeScroll = [this](DataSet&) { postaEmail(true); };
  Q_Email.afterPost = aplica;
  Q_Email.afterDelete = aplica;
  // The same test as for the entity, because an e-mail edit alone must light the save button, and
  // ending it must not darken the button while the entity is still being edited.
  dsEmail.onStateChange = [this](zorda::data::DataSource&) {
    B_Grava->setEnabled(emEdicao(qryEntidade) || emEdicao(Q_Email));
  };
  Q_TipoEmail.sql().setText(QString::fromUtf8(sql::kTiposEmail));
  Q_ConfigZorda.sql().setText(QString::fromUtf8(sql::kConfigZorda));
  Q_Parametro_Setup.sql().setText(QString::fromUtf8(sql::kParametroSetup));
  // The inner joins give a row only when the document belongs to a PROPRIETARIO, to an entity of
  // kind 'F' and to an employee row of that entity; if one of the three is missing the result is
  // empty.
  Q_Proprietario.sql().setText(QStringLiteral(
      "SELECT F.NOME_MAE, F.NUMERO_PIS, E.DATA_NASCIMENTO, E.FONE FROM ZORDA_FRO.PROPRIETARIO P, ZORDA_VEN.ENTIDADE E,"
      " ZORDA_RH.FUNCIONARIO F WHERE P.CNPJ_CPF = :CPF_CNPJ AND E.CPF_CNPJ = P.CNPJ_CPF AND E.TIPO_ENTIDADE = 'F'"
      " AND F.ID_ENTIDADE = E.ID_ENTIDADE"));
  // Index i names the same role in Papeis(), qryPapeis, indicadores, radios, sql::kPapeis and
  // sql::kExcluiPapel. These lists must keep one order, or a radio would open or delete another
  // role than the one it shows.
  for (size_t i = 0; i < qryPapeis.size(); ++i) {
    qryPapeis[i] = std::make_unique<Query>(banco());
    qryPapeis[i]->sql().setText(QString::fromUtf8(sql::kPapeis[i]));
  }
}

// Builds the screen in code. The data tab is a grid filled from top to bottom, with linha as the
// next free row, so the order of the calls is the order on screen.
void TF_Entidade2_Detalhe::criaControles() {
  resize(745, 620);
  auto* layout = new QVBoxLayout(ClientArea);
  lblInativada = new TLabel(this, ClientArea, QStringLiteral("lblInativada"), QStringLiteral("ENTIDADE INATIVADA"));
  lblInativada->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  // Hidden until aplicaAtivacao finds the entity inactive.
  lblInativada->setVisible(false);
  layout->addWidget(lblInativada);
  pgcEntidade = new TPageControl(this, ClientArea, QStringLiteral("pgcEntidade"));
  layout->addWidget(pgcEntidade, 1);
  tsDados = new TTabSheet(this, pgcEntidade, QStringLiteral("tsDados"), QStringLiteral("Dados"));
  tsEmail = new TTabSheet(this, pgcEntidade, QStringLiteral("tsEmail"), QStringLiteral("E&mail"));
  tsTelefones = new TTabSheet(this, pgcEntidade, QStringLiteral("tsTelefones"), QStringLiteral("&Telefones"));

  auto* g = new QGridLayout(tsDados);
  int linha = 0;
  auto rotulo = [&](const char* nome, const char* texto) {
    return new TLabel(this, tsDados, QLatin1String(nome), QString::fromUtf8(texto));
  };
  // Puts up to three controls on the current row and moves on: the first call fills row 0 with
  // rgTipoPessoa and lblCadastro and leaves linha at 1. A control added to that same row
  // afterwards must therefore use linha - 1.
  auto poe = [&](QWidget* a, QWidget* b, QWidget* c = nullptr) {
    g->addWidget(a, linha, 0);
    g->addWidget(b, linha, 1);
    if (c)
      g->addWidget(c, linha, 2);
    ++linha;
  };
  rgTipoPessoa = new TRadioGroup(this, tsDados, QStringLiteral("rgTipoPessoa"), QStringLiteral("Tipo Pessoa"));
  // The order of the items is a contract: AplicaTipoPessoa and FormShow take 0 as "J", 1 as "F"
  // and 2 as "E".
  rgTipoPessoa->setItems({QStringLiteral("Jurídica"), QStringLiteral("Física"), QStringLiteral("Exterior")});
  rgTipoPessoa->Columns = 3;
  rgTipoPessoa->OnClick = [this](TComponent* s) { rgTipoPessoaClick(s); };
  lblCadastro = rotulo("lblCadastro", "");
  poe(rgTipoPessoa, lblCadastro);
  lblCodigo = rotulo("lblCodigo", "Código");
  edtCodigoEntidade = edit(this, tsDados, "edtCodigoEntidade", &dsEntidade, "CODIGO_ENTIDADE");
  poe(lblCodigo, edtCodigoEntidade);
  lblDocumento = rotulo("lblDocumento", "CNPJ");
  edtCpfCnpj = edit(this, tsDados, "edtCpfCnpj", &dsEntidade, "CPF_CNPJ");
  edtCpfCnpj->OnExit = [this](TComponent* s) { edtCpfCnpjExit(s); };
  btnPesquisaDocumento = new TSpeedButton(this, tsDados, QStringLiteral("btnPesquisaDocumento"), QStringLiteral("..."));
  btnPesquisaDocumento->setHint(QStringLiteral("Pesquisa CPF/CNPJ existente"));
  btnPesquisaDocumento->OnClick = [this](TComponent* s) { btnPesquisaDocumentoClick(s); };
  poe(lblDocumento, edtCpfCnpj, btnPesquisaDocumento);
  btnSefaz = new TSpeedButton(this, tsDados, QStringLiteral("btnSefaz"), QStringLiteral("SEFAZ"));
  btnSefaz->setHint(QStringLiteral("Obter dados na SEFAZ e atualizar"));
  // The waiting notice sits in the client area below the pages and not on the data tab;
  // btnSefazClick shows it only for the duration of the query.
  pnlAguardeSefaz = new TPanel(this, ClientArea, QStringLiteral("pnlAguardeSefaz"));
  {
    auto* l = new QHBoxLayout(pnlAguardeSefaz);
    l->addWidget(new TLabel(this, pnlAguardeSefaz, QStringLiteral("lblAguardeSefaz"),
                            QStringLiteral("Realizando consulta na SEFAZ, por favor aguarde!")));
    pnlAguardeSefaz->setVisible(false);
    layout->addWidget(pnlAguardeSefaz);
  }
  btnSefaz->OnClick = [this](TComponent* s) { btnSefazClick(s); };
  edtCnae = edit(this, tsDados, "edtCnae", &dsEntidade, "CODIGO_CNAE");
  // The CNAE is bound but not shown; preencheCadastro fills it from the registry's answer, and
  // btnSefazClick reads it back to see whether data came.
  edtCnae->setVisible(false);
  edtCnae->OnExit = [this](TComponent* s) { edtCpfCnpjExit(s); };
  poe(btnSefaz, edtCnae);
  lblIE = rotulo("lblIE", "Inscrição Estadual");
  edtIE = edit(this, tsDados, "edtIE", &dsEntidade, "RG_INSCRICAO");
  edtIE->OnExit = [this](TComponent* s) { edtIEExit(s); };
  poe(lblIE, edtIE);
  lblInscricaoMunicipal = rotulo("lblInscricaoMunicipal", "Inscrição Municipal");
  edtInscricaoMunicipal = edit(this, tsDados, "edtInscricaoMunicipal", &dsEntidade, "INSCRICAO_MUNICIPAL");
  edtInscricaoMunicipal->OnExit = [this](TComponent* s) { edtIEExit(s); };
  poe(lblInscricaoMunicipal, edtInscricaoMunicipal);
  pnlRG = new TPanel(this, tsDados, QStringLiteral("pnlRG"));
  auto* rg = new QHBoxLayout(pnlRG);
  rg->addWidget(new TLabel(this, pnlRG, QStringLiteral("lblRG"), QStringLiteral("RG")));
  edtRG = edit(this, pnlRG, "edtRG", &dsEntidade, "NUMERO_RG");
  rg->addWidget(edtRG);
  g->addWidget(pnlRG, linha++, 0, 1, 3);
  // The registrations ignore the punctuation typed into them.
  for (TDBEdit* e : {edtRG, edtIE, edtInscricaoMunicipal})
    e->OnKeyPress = [](TComponent*, QChar& k) {
      // Replacing the key with a null character makes the control drop it, so the separators never
      // enter the text as it is typed.
      if (k == u',' || k == u'-' || k == u'.')
        k = QChar();
    };
  lblNome = rotulo("lblNome", "Razão Social");
  edtNome = edit(this, tsDados, "edtNome", &dsEntidade, "NOME");
  edtNome->OnExit = [this](TComponent* s) { edtNomeExit(s); };
  poe(lblNome, edtNome);
  edtFantasia = edit(this, tsDados, "edtFantasia", &dsEntidade, "FANTASIA");
  poe(rotulo("lblFantasia", "Nome Fantasia"), edtFantasia);
  edtCep = edit(this, tsDados, "edtCep", &dsEntidade, "CEP");
  btnPesquisaCep = new TSpeedButton(this, tsDados, QStringLiteral("btnPesquisaCep"), QStringLiteral("..."));
  btnPesquisaCep->OnClick = [this](TComponent* s) { btnPesquisaCepClick(s); };
  poe(rotulo("lblCep", "CEP"), edtCep, btnPesquisaCep);
  edtCep->OnExit = [this](TComponent* s) { edtCepExit(s); };
  edtCep->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    // Takes the same path as a click. btnPesquisaCepClick tests whether the button is enabled, so
    // the key does nothing for a foreign entity, whose button AplicaTipoPessoa disables.
    if (k == 114)
      btnPesquisaCep->Click();
  };
  btnCadastrarCep = new TSpeedButton(this, tsDados, QStringLiteral("btnCadastrarCep"), QStringLiteral("+"));
  btnCadastrarCep->setHint(QStringLiteral("Cadastrar Cep"));
  btnCadastrarCep->OnClick = [this](TComponent* s) { btnCadastrarCepClick(s); };
  // Shares the row of the CEP, which poe has already counted, hence linha - 1; column 3 is free
  // beside the search button.
  g->addWidget(btnCadastrarCep, linha - 1, 3);
  edtEndereco = edit(this, tsDados, "edtEndereco", &dsEntidade, "ENDERECO");
  poe(rotulo("lblEndereco", "Endereço"), edtEndereco);
  edtNumero = edit(this, tsDados, "edtNumero", &dsEntidade, "NUMERO");
  poe(rotulo("lblNumero", "Número"), edtNumero);
  lblComplemento = rotulo("lblComplemento", "Complemento");
  edtComplemento = edit(this, tsDados, "edtComplemento", &dsEntidade, "COMPLEMENTO_ENDERECO");
  poe(lblComplemento, edtComplemento);
  edtBairro = edit(this, tsDados, "edtBairro", &dsEntidade, "BAIRRO");
  poe(rotulo("lblBairro", "Bairro"), edtBairro);
  edtCidade = edit(this, tsDados, "edtCidade", &dsEntidade, "CIDADE");
  poe(rotulo("lblCidade", "Cidade"), edtCidade);
  edtUF = edit(this, tsDados, "edtUF", &dsEntidade, "UF");
  poe(rotulo("lblUF", "UF"), edtUF);
  edtCodigoPais = edit(this, tsDados, "edtCodigoPais", &dsEntidade, "CODIGO_PAIS");
  btnPais = new TSpeedButton(this, tsDados, QStringLiteral("btnPais"), QStringLiteral("..."));
  btnPais->OnClick = [this](TComponent* s) { btnPaisClick(s); };
  poe(rotulo("lblPais", "País"), edtCodigoPais, btnPais);
  edtCodigoPais->OnExit = [this](TComponent* s) { edtCodigoPaisExit(s); };
  edtCodigoPais->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    // The enabled test keeps the key from opening the country list when AplicaTipoPessoa has fixed
    // the country for the kind of person.
    if (k == 114 && btnPais->isEnabled())
      btnPais->Click();
  };
  lblDescricaoPais = rotulo("lblDescricaoPais", "");
  g->addWidget(lblDescricaoPais, linha - 1, 3);
  edtCaixaPostal = edit(this, tsDados, "edtCaixaPostal", &dsEntidade, "CAIXA_POSTAL");
  poe(rotulo("lblCaixaPostal", "Caixa Postal"), edtCaixaPostal);
  edtEmail = edit(this, tsDados, "edtEmail", &dsEntidade, "E_MAIL");
  poe(rotulo("lblEmail", "E-Mail"), edtEmail);
  lblFone = rotulo("lblFone", "Telefone");
  edtFone = edit(this, tsDados, "edtFone", &dsEntidade, "FONE");
  poe(lblFone, edtFone);
  lblFax = rotulo("lblFax", "FAX");
  edtFax = edit(this, tsDados, "edtFax", &dsEntidade, "FAX");
  poe(lblFax, edtFax);
  lblCelular = rotulo("lblCelular", "Celular");
  edtCelular = edit(this, tsDados, "edtCelular", &dsEntidade, "CELULAR");
  poe(lblCelular, edtCelular);
  // One handler serves the three fields; edtFoneExit tells them apart by comparing the sender with
  // the control pointers.
  for (TDBEdit* e : {edtFone, edtFax, edtCelular})
    e->OnExit = [this](TComponent* s) { edtFoneExit(s); };
  edtContato = edit(this, tsDados, "edtContato", &dsEntidade, "CONTATO");
  poe(rotulo("lblContato", "Contato"), edtContato);
  edtCodigoAntigo = edit(this, tsDados, "edtCodigoAntigo", &dsEntidade, "CODIGO_ANTIGO");
  poe(rotulo("lblCodigoAntigo", "Código Integração"), edtCodigoAntigo);
  pnlNascimento = new TPanel(this, tsDados, QStringLiteral("pnlNascimento"));
  auto* nasc = new QHBoxLayout(pnlNascimento);
  nasc->addWidget(new TLabel(this, pnlNascimento, QStringLiteral("lblNascimento"), QStringLiteral("Data Nascimento")));
  edtDataNascimento = edit(this, pnlNascimento, "edtDataNascimento", &dsEntidade, "DATA_NASCIMENTO");
  nasc->addWidget(edtDataNascimento);
  g->addWidget(pnlNascimento, linha++, 0, 1, 3);
  pnlSimples = new TPanel(this, tsDados, QStringLiteral("pnlSimples"));
  auto* simples = new QHBoxLayout(pnlSimples);
  chkSimplesNacional = new TDBCheckBox(this, pnlSimples, QStringLiteral("chkSimplesNacional"), QStringLiteral("Optante Simples Nacional"));
  simples->addWidget(chkSimplesNacional);
  g->addWidget(pnlSimples, linha++, 0, 1, 3);
  chkDocTemporario = new TDBCheckBox(this, tsDados, QStringLiteral("chkDocTemporario"), QStringLiteral("Doc. Temporário"));
  chkNaoContribuinte = new TDBCheckBox(this, tsDados, QStringLiteral("chkNaoContribuinte"), QStringLiteral("Não contribuinte de ICMS"));
  chkParteRelacionada = new TDBCheckBox(this, tsDados, QStringLiteral("chkParteRelacionada"), QStringLiteral("Parte Relacionada"));
  poe(chkDocTemporario, chkNaoContribuinte, chkParteRelacionada);
  pnlRegimeEspecial = new TPanel(this, tsDados, QStringLiteral("pnlRegimeEspecial"));
  auto* regime = new QHBoxLayout(pnlRegimeEspecial);
  chkRegimeEspecial = new TDBCheckBox(this, pnlRegimeEspecial, QStringLiteral("chkRegimeEspecial"), QStringLiteral("Regime Especial"));
  regime->addWidget(chkRegimeEspecial);
  g->addWidget(pnlRegimeEspecial, linha++, 0, 1, 3);
  // The five flags are stored as 1 and 0. qryEntidadeNovoRegistro starts the same five columns at
  // 0, so the boxes of a new row begin unchecked and not undefined.
  const std::pair<TDBCheckBox*, const char*> marcas[] = {{chkSimplesNacional, "SIMPLES_NACIONAL"},
                                                         {chkDocTemporario, "DOCUMENTO_TEMPORARIO"},
                                                         {chkNaoContribuinte, "NAO_CONTRIBUINTE_ICMS"},
                                                         {chkParteRelacionada, "PARTE_RELACIONADA"},
                                                         {chkRegimeEspecial, "REGIME_ESPECIAL"}};
  for (const auto& [c, campo] : marcas) {
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataSource(&dsEntidade);
    c->setDataField(QLatin1String(campo));
  }
  edtObservacao = new TDBMemo(this, tsDados, QStringLiteral("edtObservacao"));
  edtObservacao->setDataSource(&dsEntidade);
  edtObservacao->setDataField(QStringLiteral("OBSERVACAO"));
  poe(rotulo("lblObservacao", "Observação"), edtObservacao);

  // Roles: indicators, radios and their two buttons.
  auto* papeis = new TGroupBox(this, tsDados, QStringLiteral("gbTipoEntidade"), QStringLiteral("Tipo de Entidade"));
  auto* gp = new QGridLayout(papeis);
  // Each role gets a check box that only shows whether the entity has it, always disabled for the
  // user, and a radio that chooses the role for the two buttons below. The box has no caption
  // because the radio beside it carries the text.
  for (size_t i = 0; i < Papeis().size(); ++i) {
    const InfoPapel& p = Papeis()[i];
    indicadores[i] = new TCheckBox(this, papeis, QStringLiteral("cb") + QLatin1String(p.Coluna), QString());
    indicadores[i]->setEnabled(false);
    radios[i] = new TRadioButton(this, papeis, QStringLiteral("rb") + QLatin1String(p.Coluna), QString::fromUtf8(p.Radio));
    radios[i]->OnClick = [this](TComponent* s) { RadioClick(s); };
    gp->addWidget(indicadores[i], int(i), 0);
    gp->addWidget(radios[i], int(i), 1);
  }
  bbEditTipoEntidade = new TSpeedButton(this, papeis, QStringLiteral("bbEditTipoEntidade"), QStringLiteral("&Detalhe"));
  bbEditTipoEntidade->OnClick = [this](TComponent* s) { bbEditTipoEntidadeClick(s); };
  bbDelTipoEntidade = new TSpeedButton(this, papeis, QStringLiteral("bbDelTipoEntidade"), QStringLiteral("&Excluir"));
  bbDelTipoEntidade->OnClick = [this](TComponent* s) { bbDelTipoEntidadeClick(s); };
  // Row 9 is the first free one under the nine roles, which take rows 0 to 8; a tenth role would
  // need this number raised.
  gp->addWidget(bbEditTipoEntidade, 9, 0);
  gp->addWidget(bbDelTipoEntidade, 9, 1);
  // Spans the rows counted so far, so it must stay after the last poe call: a field added below it
  // would not be covered by the role box.
  g->addWidget(papeis, 0, 4, linha, 1);

  // Phones.
  auto* lt = new QVBoxLayout(tsTelefones);
  grdTelefones = new TDBGrid(this, tsTelefones, QStringLiteral("grdTelefones"));
  grdTelefones->setDataSource(&dsTelefones);
  // The grid works with the readable kind, such as "Celular"; Q_TelefonesBeforePost turns it into
  // the stored code.
  grdTelefones->setColumns({{QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 90},
                            {QStringLiteral("DDI"), QStringLiteral("DDI"), 40},
                            {QStringLiteral("DDD"), QStringLiteral("DDD"), 40},
                            {QStringLiteral("NUMERO_TELEFONE"), QStringLiteral("Número"), 120}});
  lt->addWidget(grdTelefones, 1);
  auto* bt = new QHBoxLayout;
  btnAdicionaTelefone = new TSpeedButton(this, tsTelefones, QStringLiteral("btnAdicionaTelefone"), QStringLiteral("Adiciona"));
  btnAdicionaTelefone->OnClick = [this](TComponent* s) { btnAdicionaTelefoneClick(s); };
  btnExcluiTelefone = new TSpeedButton(this, tsTelefones, QStringLiteral("btnExcluiTelefone"), QStringLiteral("Exclui"));
  btnExcluiTelefone->OnClick = [this](TComponent* s) { btnExcluiTelefoneClick(s); };
  bt->addWidget(btnAdicionaTelefone);
  bt->addWidget(btnExcluiTelefone);
  bt->addStretch();
  lt->addLayout(bt);

  // E-mail addresses.
  auto* le = new QVBoxLayout(tsEmail);
  grdEmail = new TDBGrid(this, tsEmail, QStringLiteral("grdEmail"));
  grdEmail->setDataSource(&dsEmail);
  grdEmail->setColumns({{QStringLiteral("TIPO_MAIL"), QStringLiteral("Tipo"), 60},
                        {QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), 300}});
  le->addWidget(grdEmail, 1);
  auto* be = new QHBoxLayout;
  btnAdicionaEmail = new TSpeedButton(this, tsEmail, QStringLiteral("btnAdicionaEmail"), QStringLiteral("&Adiciona"));
  btnAdicionaEmail->OnClick = [this](TComponent* s) { btnAdicionaEmailClick(s); };
  btnExcluiEmail = new TSpeedButton(this, tsEmail, QStringLiteral("btnExcluiEmail"), QStringLiteral("E&xclui"));
  btnExcluiEmail->OnClick = [this](TComponent* s) { btnExcluiEmailClick(s); };
  be->addWidget(btnAdicionaEmail);
  be->addWidget(btnExcluiEmail);
  be->addStretch();
  le->addLayout(be);

  // The editor's own buttons beside the base's.
  B_Ativar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Ativar"), QStringLiteral("&Inativar"));
  B_Ativar->setHint(QStringLiteral("Ativar/Inativar Entidade"));
  B_Ativar->OnClick = [this](TComponent* s) { B_AtivarClick(s); };
  B_Historico = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Historico"), QStringLiteral("&Histórico"));
  B_Historico->OnClick = [this](TComponent* s) { B_HistoricoClick(s); };
  // The buttons join the base form's toolbar only if that toolbar has a layout to place them in.
  if (auto* barra = ToolBar1->layout()) {
    barra->addWidget(B_Ativar);
    barra->addWidget(B_Historico);
  }
  B_Novo->setHint(QStringLiteral("Abre uma nona entidade"));
  FirstTabField = edtCpfCnpj;
}

// ---------------------------------------------------------------- loading

void TF_Entidade2_Detalhe::fechaPapeis() {
  for (auto& q : qryPapeis) q->close();
}

// Opens the role queries for the loaded entity; with no entity row the id passed is 0. The
// ID_ENTIDADE parameter must be set before each open, since it decides which rows are read.
void TF_Entidade2_Detalhe::abrePapeis() {
  const double id = qryEntidade.isEmpty() ? 0 : qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  for (size_t i = 0; i < qryPapeis.size(); ++i) {
    Query& q = *qryPapeis[i];
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
    // Not each role statement has this parameter. find gives null where it is absent, and that
    // role is then selected by the entity id alone.
    if (auto* tipo = q.params().find(QStringLiteral("ID_TIPO_ENTIDADE")))
      tipo->setValue(ChavePapel(Papeis()[i].Papel));
    q.open();
  }
}

// Loads entity IDEnt, or with Insere starts a new row, as B_NovoClick does with 0 and true. It is
// also the way to reread everything after a role was edited or deleted, so it must work on an
// editor that already holds an entity.
void TF_Entidade2_Detalhe::PreparaDetalhe(double IDEnt, bool Insere) {
  // The role rows of the former entity are closed first, so they are not left open beside the new
  // one.
  fechaPapeis();
  // The controls hear the entity read again once: not its closing and then its opening.
  qryEntidade.disableControls();
  try {
    qryEntidade.close();
    qryEntidade.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(IDEnt);
    qryEntidade.open();
  } catch (...) {
    // The controls must be enabled again on the error path too, or they would stay deaf to the
    // query for the life of the form.
    qryEntidade.enableControls();
    throw;
  }
  qryEntidade.enableControls();
  // Remembers the document as stored, for the checks to compare with the edited one. It is taken
  // before append, so a new entity loaded with an id that matches nothing has an invalid value
  // here, not the fields of the new row.
  cpfCnpjCarregado_ = qryEntidade.isEmpty() ? QVariant() : qryEntidade.fieldByName(QStringLiteral("CPF_CNPJ")).value();
  // Runs before append so that the role queries use the row that was loaded and not the id just
  // drawn for a new one.
  abrePapeis();
  if (Insere)
    qryEntidade.append();
  // The order matters: avaliaRadios needs the rights and the indicators that atualizaIndicadores
  // refreshes, and avaliaBotoes needs the indicators as well.
  atualizaIndicadores();
  avaliaRadios();
  avaliaBotoes();
  // A transaction that is already open is kept, so that rereading in the middle of the work does
  // not split it in two.
  if (qryEntidade.isActive() && !banco()->inTransaction())
    banco()->startTransaction();
}

// Fills the defaults of a new row when append is called. Both key columns are set here, so phones
// and e-mails can be tied to the entity before it has been saved.
void TF_Entidade2_Detalhe::qryEntidadeNovoRegistro(DataSet& d) {
  const QDateTime agora = RetornaDataServidor();
  // Date and user are fetched once and reused, so CADASTRO, DATA_CADASTRO and USUARIO agree with
  // each other.
  const QString usuario = RetornaUsuario();
  d.fieldByName(QStringLiteral("TIPO_ENTIDADE")).setValue(QStringLiteral("J"));
  d.fieldByName(QStringLiteral("APROVACAO")).setValue(QStringLiteral("S"));
  d.fieldByName(QStringLiteral("CADASTRO")).setValue(usuario + QStringLiteral(" - ") + agora.date().toString(QStringLiteral("dd/MM/yyyy")));
  // Stored at midnight: the column keeps the day of registration without the hour.
  d.fieldByName(QStringLiteral("DATA_CADASTRO")).setValue(QDateTime(agora.date(), QTime(0, 0)));
  d.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
  for (const char* c : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS", "PARTE_RELACIONADA"})
    d.fieldByName(QLatin1String(c)).setValue(0);
  d.fieldByName(QStringLiteral("ATIVA")).setValue(1);
  // One sequence number serves as id and as visible code: 120 gives ID_ENTIDADE 120 and
  // CODIGO_ENTIDADE 120. The code may then be changed by the user, since FormShow opens that field
  // for a new entity, while the id stays.
  const double id = ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ENTIDADE"));
  d.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
  d.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(id);
}

// The namespace must be written out: inside the class the bare name would find this one-argument
// member and not the free function that takes the dataset.
void TF_Entidade2_Detalhe::PegaDadosEntidade(TEntidade& Entidade) const { zorda::entities::PegaDadosEntidade(qryEntidade, Entidade); }

// ---------------------------------------------------------------- configuration

bool TF_Entidade2_Detalhe::config(const char* coluna) const {
  // An option is on only when its column holds exactly 1. A missing column, an empty
  // configuration, a null and any other number all count as off.
  const auto* f = Q_ConfigZorda.findField(QLatin1String(coluna));
  return f != nullptr && !Q_ConfigZorda.isEmpty() && !f->isNull() && f->asFloat() == 1;
}

// Returns 0 when there is no configuration row. Callers compare with 55, so an empty configuration
// is handled like a company outside Brazil.
int TF_Entidade2_Detalhe::paisEmpresa() const {
  return Q_ConfigZorda.isEmpty() ? 0 : int(Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat());
}

bool TF_Entidade2_Detalhe::editando() const { return emEdicao(qryEntidade); }

// 0 means that no key is known for the role, because the setup query is closed or empty or the
// column is null. avaliaRadios takes that 0 as having no right to the role.
double TF_Entidade2_Detalhe::ChavePapel(PapelEntidade Papel) const {
  if (!Q_Parametro_Setup.isActive() || Q_Parametro_Setup.isEmpty())
    return 0;
  const auto& f = Q_Parametro_Setup.fieldByName(QLatin1String(Info(Papel).Coluna));
  return f.isNull() ? 0 : f.asFloat();
}

// Answers from the check box and not from the query, so the result is as fresh as the last
// atualizaIndicadores; a role just written is seen only after PreparaDetalhe.
bool TF_Entidade2_Detalhe::PossuiPapel(PapelEntidade Papel) const { return Indicador(Papel)->Checked(); }

// ---------------------------------------------------------------- showing and layout

void TF_Entidade2_Detalhe::FormShow(TComponent*) {
  // Restores the width and keeps the height the form has.
  resize(745, height());
  // Postal codes are registered by hand only when they are looked up in the local table; with the
  // web service the button has no use.
  btnCadastrarCep->setVisible(!config("UTILIZA_WEBSERVICE_CEP"));
  pgcEntidade->setActivePage(tsDados);
  {
    // The document masks must be read before AplicaTipoPessoa is called below, because it puts
    // them on CPF_CNPJ. Without a mask row both stay empty.
    Query m(banco());
    m.sql().setText(QString::fromUtf8(sql::kMascaras));
    m.open();
    MASK_CPF = m.isEmpty() ? QString() : texto(m, "MASCARA_CPF");
    MASK_CNPJ = m.isEmpty() ? QString() : texto(m, "MASCARA_CNPJ");
  }
  const QString tipo = texto(qryEntidade, "TIPO_ENTIDADE");
  // Showing applies the layout of the row's kind without changing the row.
  aplicandoTipo_ = true;
  // "F" selects item 1, "E" item 2, and anything else, a null included, item 0. The flag around it
  // makes rgTipoPessoaClick return at once, so showing an entity does not put its row into edit.
  rgTipoPessoa->setItemIndex(tipo == QLatin1String("F") ? 1 : tipo == QLatin1String("E") ? 2 : 0);
  aplicandoTipo_ = false;
  AplicaTipoPessoa();
  // The kind of person of an existing entity is locked. The focus goes to the document, or to the
  // registration when the document is closed to this user.
  if (situacao == QLatin1String("A")) {
    rgTipoPessoa->setEnabled(false);
    if (edtCpfCnpj->isEnabled())
      edtCpfCnpj->setFocus();
    else
      edtIE->setFocus();
  }
  const bool novo = situacao == QLatin1String("N");
  // The code can be typed only while the entity is new; afterwards it is shown but fixed.
  edtCodigoEntidade->setEnabled(novo);
  edtCodigoEntidade->setReadOnly(!novo);
  // The special regime belongs to the Pecuarista role, so its box appears only when the entity has
  // that role; bbDelTipoEntidadeClick hides it again.
  pnlRegimeEspecial->setVisible(PossuiPapel(PapelEntidade::Pecuarista));
  const bool exterior = texto(qryEntidade, "TIPO_ENTIDADE") == QLatin1String("E");
  edtComplemento->setVisible(exterior);
  lblComplemento->setVisible(exterior);
  const bool telemarketing = RetornaConfig(QStringLiteral("utiliza_telemarketing")).toInt() == 1;
  // With telemarketing the numbers live in the phone tab and the three fields of the data tab are
  // hidden; without it the reverse holds, so the user sees one place for phones and not two.
  pgcEntidade->setPageVisible(tsTelefones, telemarketing);
  for (QWidget* w : std::initializer_list<QWidget*>{edtFone, edtFax, edtCelular, lblFone, lblFax, lblCelular})
    w->setVisible(!telemarketing);
  Q_Telefones.close();
  // Works for a new entity too, as its id was assigned when the row was appended.
  Q_Telefones.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  Q_Telefones.open();
  if (qryEntidade.isActive() && !banco()->inTransaction())
    banco()->startTransaction();
  if (situacao == QLatin1String("A"))
    direitoDocumento();
  chkDocTemporario->setVisible(RetornaConfig(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")).toInt() != 0);
  Q_Email.close();
  Q_Email.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  Q_Email.open();
  Q_TipoEmail.close();
  Q_TipoEmail.open();
  const bool ativa = qryEntidade.fieldByName(QStringLiteral("ATIVA")).asFloat() != 0;
  // Switches the whole client area on or off, so settings of single controls have to come after
  // it, as the next lines do.
  aplicaAtivacao(ativa);
  // Enabling the controls leaves the document as the user's right decided.
  if (ativa && situacao == QLatin1String("A"))
    direitoDocumento();
  avaliaRadios();
  avaliaBotoes();
  B_Grava->setEnabled(editando() || emEdicao(Q_Email));
  // Kept last, because it turns off tabs and buttons that the lines above may have enabled.
  if (FlagAnaliseCreditoDetalhes)
    DetalhesAnaliseCredito();
}

// Opens or closes the document field by the rights found for the roles the entity has. When the
// query returns no row the field is left as it was.
void TF_Entidade2_Detalhe::direitoDocumento() {
  QStringList codigos;
  // Collects the numeric values of the roles held: roles valued 1 and 3 become "1, 3" in the
  // statement.
  for (const InfoPapel& p : Papeis())
    if (PossuiPapel(p.Papel))
      codigos << QString::number(int(p.Papel));
  // An entity without roles asks with "0", so the statement is never built with an empty list.
  if (codigos.isEmpty())
    codigos << QStringLiteral("0");
  Query q(banco());
  q.sql().setText(QString::fromUtf8(sql::kAlteraDocumento).arg(codigos.join(QStringLiteral(", "))));
  q.open();
  if (q.isEmpty())
    return;
  // The smallest value decides.
  const bool pode = q.field(0).asFloat() != 0;
  edtCpfCnpj->setEnabled(pode);
  edtCpfCnpj->setReadOnly(!pode);
}

// Adapts captions, masks, visibility and enabled controls to the chosen kind of person and to the
// company's country. Field values are written only while the row is being edited or inserted,
// which lets FormShow call it on a row that is merely displayed.
void TF_Entidade2_Detalhe::AplicaTipoPessoa() {
  auto f = [this](const char* c) -> zorda::data::Field& { return qryEntidade.fieldByName(QLatin1String(c)); };
  const int tipo = rgTipoPessoa->ItemIndex();
  const bool inserindo = qryEntidade.state() == DataSetState::Insert;
  const bool edicao = editando();
  // Many rules below split on this: inside Brazil the CPF and CNPJ masks and names apply,
  // elsewhere they come from the configuration.
  const bool brasil = paisEmpresa() == 55;
  const QString paisEmpresaTexto = QString::number(paisEmpresa());
  // Sets the country code and its description together. The code is written even when the lookup
  // finds nothing, and the description is then null.
  auto descricaoPais = [&](const QString& codigo) {
    Query q(banco());
    q.sql().setText(QString::fromUtf8(sql::kPais));
    q.paramByName(QStringLiteral("CODIGO_PAIS")).setValue(codigo);
    q.open();
    f("CODIGO_PAIS").setValue(codigo);
    f("DESCRICAO_PAIS").setValue(q.isEmpty() ? QVariant() : q.field(0).value());
  };
  auto campoConfig = [this](const char* c) { return Q_ConfigZorda.isEmpty() ? QString() : texto(Q_ConfigZorda, c); };
  f("CEP").setEditMask(kMascaraCep);
  edtCep->setEnabled(true);
  btnPesquisaCep->setEnabled(true);
  // A new row loses its document and registration when the kind changes, since what was typed for
  // a CNPJ does not fit the mask of a CPF. Existing rows keep theirs.
  if (inserindo) {
    f("CPF_CNPJ").clear();
    f("RG_INSCRICAO").clear();
  }
  edtIE->setVisible(true);
  lblIE->setVisible(true);
  lblIE->setCaption(QStringLiteral("Inscrição Estadual"));
  // Taken before the branches below may write the country, so it tells whether the row came
  // without one.
  const bool paisVazio = f("CODIGO_PAIS").isNull() || f("CODIGO_PAIS").asString().isEmpty();
  auto isentoSeVazio = [&] {
    if (f("RG_INSCRICAO").isNull() || f("RG_INSCRICAO").asString().isEmpty())
      f("RG_INSCRICAO").setValue(QStringLiteral("ISENTO"));
  };
  if (tipo == 0 || tipo == 1) {
    const bool juridica = tipo == 0;
    // The document search is offered in each case but one, a legal person in Brazil, whose data
    // edtCpfCnpjExit fetches from the registry instead.
    btnPesquisaDocumento->setVisible(!(juridica && brasil));
    btnPesquisaDocumento->setEnabled(!(juridica && brasil));
    // Four cases: in Brazil a company gets MASK_CNPJ and an individual MASK_CPF; abroad the two
    // configured masks are used in the same way, and an empty configuration gives an empty mask.
    const QString mascara = brasil ? (juridica ? MASK_CNPJ : MASK_CPF)
                                   : campoConfig(juridica ? "EXTERIOR_MASCARA_PESSOA_JURID" : "EXTERIOR_MASCARA_PESSOA_FISICA");
    f("CPF_CNPJ").setEditMask(mascara);
    QString rotuloDoc = juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    if (!brasil) {
      const QString r = campoConfig(juridica ? "NOMENCLATURA_REGISTRO_EXTERIOR" : "EXTERIOR_NOMENCLATURA_FISICA");
      // The configured name replaces the caption only when it is filled, so the label is never
      // blank.
      if (!r.isEmpty())
        rotuloDoc = r;
    }
    lblDocumento->setCaption(rotuloDoc);
    lblNome->setCaption(juridica && brasil ? QStringLiteral("Razão Social") : QStringLiteral("Nome"));
    edtCidade->setEnabled(false);
    edtUF->setEnabled(false);
    // In Brazil the country is fixed. Abroad the code can be typed for both kinds, but the search
    // button is open only to individuals.
    edtCodigoPais->setEnabled(!brasil);
    btnPais->setEnabled(!brasil && !juridica);
    if (edicao) {
      f("TIPO_ENTIDADE").setValue(juridica ? QStringLiteral("J") : QStringLiteral("F"));
      // An empty registration becomes "ISENTO", except for a Brazilian company. There it stays
      // empty, and bbEditTipoEntidadeClick asks for it before a customer, supplier or carrier role
      // is opened.
      if (!(juridica && brasil))
        isentoSeVazio();
    }
    if (inserindo) {
      descricaoPais(brasil ? QStringLiteral("55") : paisEmpresaTexto);
      // The clear above has emptied the document, so an individual abroad starts with the entity
      // code in its place and the field is not left blank.
      if (!juridica && !brasil)
        f("CPF_CNPJ").setValue(f("CODIGO_ENTIDADE").asString());
    } else if (brasil && paisVazio) {
      // An existing Brazilian entity stored without a country gets the country controls opened
      // after all, so that the gap can be filled.
      edtCodigoPais->setEnabled(true);
      btnPais->setEnabled(true);
    }
  } else {
    btnPesquisaDocumento->setVisible(true);
    btnPesquisaDocumento->setEnabled(true);
    f("CPF_CNPJ").setEditMask(QString());
    lblDocumento->setCaption(QStringLiteral("NºDocumento"));
    lblNome->setCaption(QStringLiteral("Nome"));
    // No postal code lookup fills these for a foreign entity, so city, state and country are
    // opened for typing.
    for (QWidget* w : std::initializer_list<QWidget*>{edtCidade, edtUF, edtCodigoPais, btnPais}) w->setEnabled(true);
    if (edicao) {
      // A foreign entity takes its own code as document: code 120 gives CPF_CNPJ "120". This
      // replaces whatever document the row held when the kind is switched to foreign.
      f("CPF_CNPJ").setValue(f("CODIGO_ENTIDADE").asString());
      f("RG_INSCRICAO").setValue(QStringLiteral("ISENTO"));
      f("TIPO_ENTIDADE").setValue(QStringLiteral("E"));
      // The mask goes before the fixed value is written, and a foreign entity thus always carries
      // 00000-000, which AplicaEntidade does not look up.
      f("CEP").setEditMask(QString());
      f("CEP").setValue(QStringLiteral("00000-000"));
    }
    if (inserindo) {
      // No country is assumed for a new foreign entity; the user has to choose one.
      f("CODIGO_PAIS").clear();
      f("DESCRICAO_PAIS").clear();
    }
    f("CEP").setEditMask(QString());
    edtCep->setEnabled(false);
    btnPesquisaCep->setEnabled(false);
  }
  // RG belongs to individuals only, the birth date to individuals and foreigners, Simples Nacional
  // to legal persons and the complement to foreigners.
  pnlRG->setVisible(tipo == 1);
  pnlNascimento->setVisible(tipo != 0);
  pnlSimples->setVisible(tipo == 0);
  edtComplemento->setVisible(tipo == 2);
  lblComplemento->setVisible(tipo == 2);
  lblDescricaoPais->setCaption(texto(qryEntidade, "DESCRICAO_PAIS"));
}

// Reacts to a choice by the user only. The flag blocks the calls that come from setting the radio
// in code, and a click received while the layout is being applied.
void TF_Entidade2_Detalhe::rgTipoPessoaClick(TComponent*) {
  if (aplicandoTipo_ || !qryEntidade.isActive())
    return;
  aplicandoTipo_ = true;
  try {
    if (!editando())
      qryEntidade.edit();
    AplicaTipoPessoa();
  } catch (...) {
    // If the flag were left set after an error, later clicks on the radio would be ignored.
    aplicandoTipo_ = false;
    throw;
  }
  aplicandoTipo_ = false;
}

// Switches the screen between active and inactive. The general switch comes first and the
// exceptions after it, because HabilitaControles would otherwise undo them.
void TF_Entidade2_Detalhe::aplicaAtivacao(bool ativa) {
  // More than a caption: B_AtivarClick compares it with "&Inativar" to decide which way to go, so
  // the two texts must stay the same.
  B_Ativar->setCaption(ativa ? QStringLiteral("&Inativar") : QStringLiteral("&Ativar"));
  lblInativada->setVisible(!ativa);
  HabilitaControles(ClientArea, ativa);
  // The role indicators are for display only, so they are disabled again after the general switch
  // enabled them.
  for (TCheckBox* c : indicadores) c->setEnabled(false);
  B_Novo->setEnabled(ativa && !ativandoDaTelaVeiculos);
  Novo1->Enabled = B_Novo->isEnabled();
  B_Grava->setEnabled(ativa && (editando() || emEdicao(Q_Email)));
  Grava1->Enabled = ativa;
  // These three work for an inactive entity too; without B_Ativar it could never be activated
  // again.
  for (QWidget* w : std::initializer_list<QWidget*>{B_Sair, B_Historico, B_Ativar}) w->setEnabled(true);
}

// Turns the editor into a view for credit analysis: tabs, menu items and the buttons that write
// are off, while leaving stays possible.
void TF_Entidade2_Detalhe::DetalhesAnaliseCredito() {
  for (TTabSheet* t : {tsDados, tsEmail, tsTelefones}) t->setEnabled(false);
  Novo1->Enabled = false;
  Grava1->Enabled = false;
  for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, B_Grava, B_Historico, B_Ativar}) w->setEnabled(false);
}

// ---------------------------------------------------------------- messages

void TF_Entidade2_Detalhe::mostraMensagem(const MensagemEntidade& m) {
  // A message with a title uses MessageBox, one without uses MessageDlg, which has no title
  // parameter here. In both cases the kind picks the icon, and whatever is neither error nor
  // warning counts as information.
  if (!m.Titulo.isEmpty()) {
    const int icone = m.Tipo == MensagemEntidade::Icone::Erro    ? MB_ICONERROR
                      : m.Tipo == MensagemEntidade::Icone::Aviso ? MB_ICONWARNING
                                                                 : MB_ICONINFORMATION;
    MessageBox(m.Texto, m.Titulo, MB_OK | icone);
  } else {
    const TMsgDlgType tipo = m.Tipo == MensagemEntidade::Icone::Erro    ? TMsgDlgType::mtError
                             : m.Tipo == MensagemEntidade::Icone::Aviso ? TMsgDlgType::mtWarning
                                                                        : TMsgDlgType::mtInformation;
    MessageDlg(m.Texto, tipo, TMsgDlgBtn::mbOK);
  }
  // After the dialog is closed, so that the focus lands in the field and is not taken by the
  // message. An empty field name leaves it where it is.
  foca(m.Campo);
}

void TF_Entidade2_Detalhe::foca(const QString& coluna) {
  if (coluna.isEmpty())
    return;
  // Finds the first edit bound to the column, without regard to case. The search ends there even
  // when that control is disabled or hidden, and the focus then does not move.
  for (TDBEdit* e : findChildren<TDBEdit*>())
    if (e->DataField().compare(coluna, Qt::CaseInsensitive) == 0) {
      if (e->isEnabled() && e->isVisible())
        e->setFocus();
      return;
    }
}

// ---------------------------------------------------------------- checks and the write

SituacaoEntidade TF_Entidade2_Detalhe::situacaoChecagem() const {
  SituacaoEntidade s;
  s.Novo = situacao == QLatin1String("N");
  s.Cliente = PossuiPapel(PapelEntidade::Cliente);
  // The radio counts as well as the indicator, because the entity is saved just before the
  // third-party form opens, when the role is chosen but does not exist yet.
  s.Terceiro = PossuiPapel(PapelEntidade::Terceiro) || Radio(PapelEntidade::Terceiro)->Checked();
  s.Pecuarista = PossuiPapel(PapelEntidade::Pecuarista);
  // The document as it was loaded or last saved, not the one now in the field, so a change can be
  // noticed.
  s.CpfCnpjAntigo = cpfCnpjCarregado_;
  return s;
}

// The last gate before the entity row is posted. Abort raises a silent exception, so the post
// stops and the row stays in edit; the user has already been told through the checker's message
// callback.
void TF_Entidade2_Detalhe::qryEntidadeBeforePost(DataSet&) {
  SituacaoEntidade s = situacaoChecagem();
  // Handed over as calls for the checker to use, since the e-mail dataset belongs to this form.
  // With false even an incomplete e-mail row is posted, so that its own checks speak up.
  s.PostaEmail = [this] { postaEmail(false); };
  s.AtualizaPecuarista = AtualizaDocumentoPecuarista;
  if (!checagem_->AntesDeGravar(s))
    Abort();
}

// Writes one cached entity row, turns database errors into messages and then copies the entity's
// data to its roles. It runs from applyUpdates, after the post has passed the checks.
void TF_Entidade2_Detalhe::qryEntidadeUpdateRecord(DataSet&, zorda::data::UpdateKind Kind,
                                                   zorda::data::UpdateAction& Action) {
  try {
    updEntidade.apply(Kind);
  } catch (const zorda::data::DatabaseError& e) {
    // This constraint name in the error text is answered with a plain message about the missing
    // document and the focus on the field; other errors are shown with the database's own text.
    if (e.text().contains(QStringLiteral("ZORDA_VEN.VEN0580_0009"))) {
      MessageBox(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."), QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
      foca(QStringLiteral("CPF_CNPJ"));
    } else {
      MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + e.text(), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    }
    // The error has been shown, so a silent exception is enough to stop applyUpdates. The row
    // stays pending and AplicaEntidade puts it back into edit.
    Abort();
  }
  // The copy comes after the row itself was written, and a deleted row has nothing to copy. The
  // flags follow the indicators, so a role chosen but not yet created is not touched.
  if (Kind != zorda::data::UpdateKind::Delete) {
    TEntidade dados;
    PegaDadosEntidade(dados);
    PapeisCopiados papeis;
    papeis.Cliente = PossuiPapel(PapelEntidade::Cliente);
    papeis.Fornecedor = PossuiPapel(PapelEntidade::Fornecedor);
    papeis.Funcionario = PossuiPapel(PapelEntidade::Funcionario);
    papeis.Representante = PossuiPapel(PapelEntidade::Representante);
    papeis.Transportadora = PossuiPapel(PapelEntidade::Transportadora);
    CopiaEntidadeParaPapeis(dados, papeis, [](const QString& aviso) {
      MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    });
  }
  // Tells the dataset that the row has been written here, so it does not count as still to be
  // done.
  Action = zorda::data::UpdateAction::Applied;
}

// Saves the entity and its phones inside the open transaction, without committing. It returns
// false when the postal code is refused and throws when a check or the database refuses, so
// callers have to be ready for both.
bool TF_Entidade2_Detalhe::AplicaEntidade() {
  const bool exterior = texto(qryEntidade, "TIPO_ENTIDADE") == QLatin1String("E");
  const QString cep = texto(qryEntidade, "CEP");
  if (config("UTILIZA_WEBSERVICE_CEP")) {
    // 0 means that the service knows the code. It is asked for a foreign entity too, but its
    // answer is then ignored.
    if (cep_->Consulta(cep) != 0 && !exterior) {
      MessageDlg(QStringLiteral("CEP não encontrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return false;
    }
  } else if (!exterior) {
    // Without the service the code must exist in the local table; a foreign entity is not checked
    // at all.
    Query q(banco());
    q.sql().setText(QString::fromUtf8(sql::kCepLocal));
    q.paramByName(QStringLiteral("CEP")).setValue(cep);
    q.open();
    if (q.isEmpty()) {
      MessageDlg(QStringLiteral("CEP não encontrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return false;
    }
  }
  try {
    if (editando())
      qryEntidade.post();
    // post has only filled the cache; this sends it and calls qryEntidadeUpdateRecord for each
    // pending row. It also runs when nothing is being edited, for rows posted earlier.
    qryEntidade.applyUpdates();
    // The phone rows follow their entity.
    if (Q_Telefones.isActive() && !emEdicao(Q_Telefones)) {
      // Skipped while a phone row is being edited. That is the case when Q_TelefonesBeforePost
      // calls this method, and applying then would touch a row whose post is not finished.
      Q_Telefones.applyUpdates();
      Q_Telefones.commitUpdates();
    }
  } catch (...) {
    // After a failed write the row is posted but still pending. Returning it to edit makes
    // editando() true again, so the user can correct it and the next save posts it afresh.
    if (qryEntidade.isActive() && qryEntidade.state() == DataSetState::Browse && qryEntidade.updatesPending())
      qryEntidade.edit();
    throw;
  }
  // The cache is emptied only when entity and phones have both gone through; done earlier, a
  // failure would leave nothing to send again.
  qryEntidade.commitUpdates();
  // The saved document becomes the new base for the comparison in the checks.
  cpfCnpjCarregado_ = qryEntidade.fieldByName(QStringLiteral("CPF_CNPJ")).value();
  return true;
}

bool TF_Entidade2_Detalhe::confirma() {
  // With no transaction open there is nothing to commit, and that counts as success. False means
  // that the commit failed and the work was undone.
  if (!banco()->inTransaction())
    return true;
  try {
    banco()->commit();
  } catch (const std::exception&) {
    // A failed commit may already have ended the transaction, so it is tested before rolling back.
    if (banco()->inTransaction())
      banco()->rollback();
    MessageBox(kFalhaCommit, QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONERROR);
    return false;
  }
  return true;
}

bool TF_Entidade2_Detalhe::emailFaturamento() {
  // True lets the caller go on. B_SairClick, B_NovoClick and FormCloseQuery all ask this before
  // the entity is left.
  return checagem_->EmailFaturamento(PossuiPapel(PapelEntidade::Cliente));
}

// Posts the e-mail row if one is being edited. With exigeCampos an incomplete row is quietly left
// in edit; without it the row is posted as it is, and Q_EmailBeforePost refuses it with a message
// and an Abort that also ends the caller.
void TF_Entidade2_Detalhe::postaEmail(bool exigeCampos) {
  if (!Q_Email.isActive() || !emEdicao(Q_Email))
    return;
  if (exigeCampos && (texto(Q_Email, "EMAIL").isEmpty() || texto(Q_Email, "TIPO_MAIL").isEmpty()))
    return;
  Q_Email.post();
}

// ---------------------------------------------------------------- Grava, Novo, Sair, closing

void TF_Entidade2_Detalhe::B_GravaClick(TComponent*) {
  // The document is checked before the postal code service is asked, so an invalid document does
  // not cost a call.
  if (!checagem_->VerificaCPFCNPJ())
    return;
  const bool exterior = texto(qryEntidade, "TIPO_ENTIDADE") == QLatin1String("E");
  if (config("UTILIZA_WEBSERVICE_CEP")) {
    // A CEP the service does not know stops the save without a word.
    if (cep_->Consulta(texto(qryEntidade, "CEP")) == 0 || exterior) {
      // The result closes the modal form, and the commit is left to FormClose. When the save is
      // refused no result is set and the editor stays open.
      if (AplicaEntidade())
        setModalResult(mrOk);
    }
  } else if (AplicaEntidade()) {
    setModalResult(mrOk);
  }
  // Also reached when the entity was not saved after a refused postal code. An e-mail row without
  // address or kind stays in edit here instead of raising a message.
  postaEmail(true);
}

void TF_Entidade2_Detalhe::B_SairClick(TComponent*) {
  // An e-mail row that fails its checks aborts here, so the editor stays open.
  postaEmail(false);
  if (!emailFaturamento())
    return;
  // Discards nothing by itself: a row still being edited makes FormCloseQuery ask whether to save.
  setModalResult(mrCancel);
}

// Finishes the present entity and starts another in the same window. It requires at least one
// role, saves, commits and only then loads an empty editor, so two entities do not share a
// transaction.
void TF_Entidade2_Detalhe::B_NovoClick(TComponent*) {
  postaEmail(false);
  if (!emailFaturamento())
    return;
  // Looks at the indicators, so a role that is merely chosen with its radio does not count.
  if (std::none_of(indicadores.begin(), indicadores.end(), [](TCheckBox* c) { return c->Checked(); })) {
    MessageDlg(kSemTipo, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  bool gravou = true;
  if (editando())
    gravou = AplicaEntidade();
  if (!confirma())
    return;
  if (!gravou)
    return;
  // A new entity in the same editor.
  PreparaDetalhe(0, true);
  // PreparaDetalhe does not touch situacao, so it is set here; after an existing entity it would
  // still say "A", and the checks would not take the row as new.
  situacao = QStringLiteral("N");
  rgTipoPessoa->setEnabled(true);
  // The radio keeps the kind of the former entity and this writes it into the new row: after an
  // individual, the new row starts as "F" and not with the "J" that qryEntidadeNovoRegistro gave
  // it.
  AplicaTipoPessoa();
  // Undoes the locks that an existing entity, the user's right or a registry answer may have put
  // on code and document.
  edtCodigoEntidade->setEnabled(true);
  edtCodigoEntidade->setReadOnly(false);
  pgcEntidade->setActivePage(tsDados);
  edtCpfCnpj->setEnabled(true);
  edtCpfCnpj->setReadOnly(false);
  if (edtCpfCnpj->isVisible())
    edtCpfCnpj->setFocus();
}

// Decides whether the window may close while there is unsaved work. Yes saves and closes only if
// the save went through, No drops the edits, and Cancel keeps the editor open.
void TF_Entidade2_Detalhe::FormCloseQuery(TComponent*, bool& CanClose) {
  postaEmail(false);
  if (!emailFaturamento()) {
    CanClose = false;
    return;
  }
  // Nothing is being edited, so no question is needed; what was already applied is committed by
  // FormClose.
  if (!editando())
    return;
  const int r = MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION);
  if (r == IDYES) {
    try {
      CanClose = AplicaEntidade();
    } catch (const zorda::ui::EAbort&) {
      // A check that refused the row has already shown its message; the exception ends here and
      // the window stays. Other exceptions go on to the caller.
      CanClose = false;
    }
  } else if (r == IDNO) {
    // cancel drops the edit in progress and cancelUpdates the rows posted but not yet applied.
    // Work already sent to the database, such as e-mails, stays in the transaction and is
    // committed by FormClose.
    qryEntidade.cancel();
    qryEntidade.cancelUpdates();
  } else {
    CanClose = false;
  }
}

void TF_Entidade2_Detalhe::FormClose(TComponent*, TCloseAction& Action) {
  // Both options must be on for a phone to be required; caNone then keeps the window open.
  if (config("OBRIGATORIEDADE_TELEFONE") && config("UTILIZA_TELEMARKETING") && Q_Telefones.isActive() &&
      Q_Telefones.isEmpty()) {
    MessageDlg(QStringLiteral("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Action = TCloseAction::caNone;
    return;
  }
  if (situacao == QLatin1String("N") && qryEntidade.isActive() && !editando()) {
    if (std::none_of(indicadores.begin(), indicadores.end(), [](TCheckBox* c) { return c->Checked(); })) {
      MessageDlg(kSemTipo, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Action = TCloseAction::caNone;
      return;
    }
    const auto& codigo = qryEntidade.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"));
    // Left in a member for whoever opened the editor, with 0 for a null. It must be read before
    // the query is closed just below.
    codigoFuncionarioVeiculo = codigo.isNull() ? 0 : codigo.asFloat();
  }
  // The queries are closed first and the transaction is committed after them; a failed commit
  // cancels the closing.
  fechaPapeis();
  qryEntidade.close();
  if (!confirma()) {
    Action = TCloseAction::caNone;
    return;
  }
  postaEmail(false);
}

// ---------------------------------------------------------------- field exits

void TF_Entidade2_Detalhe::edtCpfCnpjExit(TComponent*) {
  // Leaving the field without having changed the row costs no check and no call to the registry.
  if (!editando() || !qryEntidade.modified())
    return;
  const QString t = texto(qryEntidade, "CPF_CNPJ");
  // An untouched mask leaves only blanks and punctuation; without a single digit the document
  // counts as not typed and is let through here.
  if (t == QString(14, u' ') || !std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
    return;
  // The exception ends the exit handler before the registry is asked about a document that was
  // refused.
  if (!checagem_->SaidaCPFCNPJ())
    Abort();
  cnpj = t;
  // A new legal person is filled from the taxpayer registry, unless its last answer is for this document.
  if (qryEntidade.state() == DataSetState::Insert && texto(qryEntidade, "TIPO_ENTIDADE") == QLatin1String("J") &&
      sefaz_->_Documento != t) {
    // The registry query takes the customer's code when the entity already has that role, and 0
    // otherwise.
    const Query& cliente = qryPapel(PapelEntidade::Cliente);
    const double codigoEmpresa =
        cliente.isActive() && !cliente.isEmpty() ? cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat() : 0;
    ConsultarDadosSefaz(t, QString(), codigoEmpresa, 0, TTipoConsulta::Cadastro);
  }
}

void TF_Entidade2_Detalhe::edtIEExit(TComponent*) {
  const QString tipo = texto(qryEntidade, "TIPO_ENTIDADE");
  // The check applies only to "J" and "F" entities of a company in Brazil, and only with the
  // option on; foreign entities are left alone.
  if ((tipo != QLatin1String("J") && tipo != QLatin1String("F")) || paisEmpresa() != 55 ||
      RetornaConfig(QStringLiteral("validar_inscricao_estadual")).toInt() != 1)
    return;
  // The registration is judged together with the state, so UF must be filled for the result to
  // mean something. Only the result 1 is taken as invalid.
  if (ValidaInscricaoEstadual(texto(qryEntidade, "RG_INSCRICAO"), texto(qryEntidade, "UF")) == 1) {
    MessageDlg(QStringLiteral("A Inscrição Estadual não é válida !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    edtIE->setFocus();
    Abort();
  }
}

void TF_Entidade2_Detalhe::edtFoneExit(TComponent* Sender) {
  auto* e = dynamic_cast<TDBEdit*>(Sender);
  if (!e || e->Text().isEmpty())
    return;
  // The kind passed to the check follows the control: 'F' for the fax, 'C' for the mobile, and 'T'
  // for the phone.
  const QChar tipo = e == edtFax ? u'F' : e == edtCelular ? u'C' : u'T';
  const QString m = MensagemTelefone(0, e->Text(), tipo, false);
  if (m.isEmpty())
    return;
  MessageDlg(m, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  // A wrong fax or mobile always takes the focus back. The main phone does so only without
  // telemarketing, because with it that field is hidden and cannot hold the focus.
  if (tipo != u'T' || RetornaConfig(QStringLiteral("utiliza_telemarketing")).toInt() == 0)
    e->setFocus();
  Abort();
}

void TF_Entidade2_Detalhe::edtNomeExit(TComponent*) {
  // With no row and nothing being edited there is no name to ask for.
  if (!qryEntidade.isActive() || (qryEntidade.isEmpty() && !editando()))
    return;
  // A reminder that returns the focus; unlike edtIEExit it raises no Abort.
  if (texto(qryEntidade, "NOME").isEmpty()) {
    MessageDlg(QStringLiteral("O campo Nome deve ser preenchido! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    edtNome->setFocus();
  }
}

// ---------------------------------------------------------------- phones and e-mails

void TF_Entidade2_Detalhe::btnAdicionaTelefoneClick(TComponent*) {
  // The entity is written first because the phone row refers to its id. If the save is refused no
  // phone row is begun.
  if (!AplicaEntidade())
    return;
  Q_Telefones.append();
  // Key and entity are filled by code because the grid does not show them; the user enters only
  // kind, DDI, DDD and number.
  Q_Telefones.fieldByName(QStringLiteral("ID_TELEFONE_ENTIDADE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TELEFONE_ENTIDADE")));
  Q_Telefones.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
}

void TF_Entidade2_Detalhe::btnExcluiTelefoneClick(TComponent*) {
  if (!AplicaEntidade())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // Guarded because an empty list has no row to delete.
  if (!Q_Telefones.isEmpty())
    Q_Telefones.deleteRecord();
}

void TF_Entidade2_Detalhe::Q_TelefonesBeforePost(DataSet& d) {
  // An entity with changes is saved before its phone. AplicaEntidade leaves the phones alone
  // meanwhile, since this row is still being edited, so the two methods do not call each other in
  // a circle.
  if (editando() || qryEntidade.updatesPending())
    if (!AplicaEntidade())
      Abort();
  const QString descricao = texto(d, "DESCRICAO_TIPO");
  QString codigo;
  // Turns the text of the list into the stored code: "Celular" gives "CE". The comparison is
  // exact, so other spelling or case leaves the code empty and the row is refused.
  for (const auto& [c, t] : kTiposTelefone)
    if (descricao == QString::fromUtf8(t))
      codigo = QLatin1String(c);
  if (codigo.isEmpty()) {
    MessageDlg(QStringLiteral("Tipo de Telefone inválido!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  d.fieldByName(QStringLiteral("TIPO_TELEFONE")).setValue(codigo);
  const QString numero = texto(d, "NUMERO_TELEFONE");
  // Here the check runs in its phone-row mode, 1, where edtFoneExit uses 0, and it is told whether
  // telemarketing is in use.
  const QString m = MensagemTelefone(1, numero, u'T', RetornaConfig(QStringLiteral("utiliza_telemarketing")).toInt() == 1);
  if (!m.isEmpty()) {
    MessageDlg(m, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_Entidade2_Detalhe::btnAdicionaEmailClick(TComponent*) {
  // The row in progress is posted first. If its checks refuse it, the Abort ends the click and no
  // second row is begun.
  if (emEdicao(Q_Email))
    Q_Email.post();
  Q_Email.append();
  Q_Email.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  Q_Email.fieldByName(QStringLiteral("ID_ENTIDADE_EMAIL")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ENTIDADE_EMAIL")));
  // A default that the user may change; for this kind Q_EmailBeforePost allows a single address
  // per row.
  Q_Email.fieldByName(QStringLiteral("TIPO_MAIL")).setValue(QStringLiteral("FA"));
}

void TF_Entidade2_Detalhe::btnExcluiEmailClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) !=
      mrYes)
    return;
  // afterDelete sends the deletion to the database at once, inside the open transaction.
  if (!Q_Email.isEmpty())
    Q_Email.deleteRecord();
}

void TF_Entidade2_Detalhe::Q_EmailBeforePost(DataSet& d) {
  const QString email = texto(d, "EMAIL");
  // Never returns, because Abort throws. Each check below can therefore assume that those before
  // it have passed.
  auto recusa = [](const QString& m) {
    MessageDlg(m, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  };
  if (email.isEmpty())
    recusa(QStringLiteral("O campo E-Mail está vazio! Não é possível Gravar!"));
  // A semicolon or comma would mean several addresses in one row. Only kind "FA" gets this
  // message; other kinds go straight to ValidaEmail.
  if (texto(d, "TIPO_MAIL") == QLatin1String("FA") &&
      (email.trimmed().contains(u';') || email.trimmed().contains(u',')))
    recusa(QStringLiteral("Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"));
  if (!ValidaEmail(email))
    recusa(QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"));
}

// ---------------------------------------------------------------- activation

void TF_Entidade2_Detalhe::B_AtivarClick(TComponent*) {
  using zorda::framework::services::TF_Login_Confirmacao;
  // Changing the activation takes a second login, and the right is looked up for the user who
  // confirms there, who need not be the one working in the editor.
  QString usuario;
  bool conectou = false;
  {
    auto* login = zorda::ui::create<TF_Login_Confirmacao>(this);
    try {
      login->Senha->setText(QString());
      login->ShowModal();
    } catch (...) {
      login->Senha->setText(QString());
      login->Free();
      throw;
    }
    // Both answers are copied out before the dialog is freed, since they live in its controls.
    conectou = login->conectou;
    usuario = login->Usuario->Text();
    // Nothing of the second user's password outlives the dialog.
    login->Senha->setText(QString());
    login->Free();
  }
  if (!conectou)
    return;
  // The caption set by aplicaAtivacao tells the direction: "&Inativar" means that the entity is
  // active now.
  const bool inativar = B_Ativar->Caption() == QLatin1String("&Inativar");
  Query p(banco());
  p.sql().setText(QString::fromUtf8(sql::kPermissoesAtivacao));
  p.paramByName(QStringLiteral("USERNAME")).setValue(usuario);
  p.open();
  const auto* direito = p.isEmpty() ? nullptr : p.findField(inativar ? QStringLiteral("PERMITE_BLOQUEAR_ENTIDADE")
                                                                      : QStringLiteral("PERMITE_DESBLOQUEAR_ENTIDADE"));
  // No user row, a missing column, a null or any value but 1 refuses the change; only an explicit
  // 1 grants it.
  if (direito == nullptr || direito->isNull() || direito->asFloat() != 1) {
    MessageDlg(inativar ? QStringLiteral("Atenção! Usuário sem permissão para Inativar Entidade! Verifique! ")
                        : QStringLiteral("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  Query u(banco());
  u.sql().setText(QString::fromUtf8(sql::kAtivacao));
  u.paramByName(QStringLiteral("ATIVA")).setValue(inativar ? 0 : 1);
  u.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  // The direct update below must belong to a transaction, so that it is committed or rolled back
  // with the rest of the editor's work.
  if (!banco()->inTransaction())
    banco()->startTransaction();
  u.execSql();
  if (!editando())
    qryEntidade.edit();
  // The loaded row gets the same value because avaliaRadios and avaliaBotoes read ATIVA from it.
  // This leaves the entity in edit, so closing will ask whether to save.
  qryEntidade.fieldByName(QStringLiteral("ATIVA")).setValue(inativar ? 0 : 1);
  aplicaAtivacao(!inativar);
  avaliaRadios();
  avaliaBotoes();
  MessageDlg(inativar ? QStringLiteral("Entidade Inativada com Sucesso!") : QStringLiteral("Entidade Ativada com Sucesso!"),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

// ---------------------------------------------------------------- roles

void TF_Entidade2_Detalhe::atualizaIndicadores() {
  // A role is held when its query returned a row. The boxes are the cached answer that PossuiPapel
  // gives elsewhere.
  for (size_t i = 0; i < qryPapeis.size(); ++i)
    indicadores[i]->setChecked(qryPapeis[i]->isActive() && !qryPapeis[i]->isEmpty());
  direitos_.clear();
  Query q(banco());
  q.sql().setText(QString::fromUtf8(sql::kDireitos));
  q.open();
  // The rights are kept as whole-number text because plain QString::number would write 1234567.0
  // as "1.23457e+06". avaliaRadios formats its key in the same way, so the two can be compared.
  for (q.first(); !q.eof(); q.next()) direitos_ << QString::number(q.field(0).asFloat(), 'f', 0);
}

// Decides which roles may be chosen. For an active entity the user's right is enough; for an
// inactive one the role must also be held already, so it can be viewed but none can be added.
void TF_Entidade2_Detalhe::avaliaRadios() {
  const bool ativa = qryEntidade.isActive() && !qryEntidade.isEmpty() &&
                     qryEntidade.fieldByName(QStringLiteral("ATIVA")).asFloat() == 1;
  for (size_t i = 0; i < radios.size(); ++i) {
    // From the vehicle screen's driver entry only the third party is offered.
    if (ativandoDaTelaVeiculos) {
      radios[i]->setEnabled(Papeis()[i].Papel == PapelEntidade::Terceiro);
      continue;
    }
    const double chave = ChavePapel(Papeis()[i].Papel);
    // A role whose key is 0 has no setup and is never offered, even if the list of rights should
    // hold a "0".
    const bool direito = chave != 0 && direitos_.contains(QString::number(chave, 'f', 0));
    radios[i]->setEnabled(ativa ? direito : direito && indicadores[i]->Checked());
  }
}

void TF_Entidade2_Detalhe::RadioClick(TComponent*) { avaliaBotoes(); }

// Judges the two role buttons from the chosen radio. Detail needs only a choice; deletion needs an
// active entity, a role that is really held and an editor not opened from the vehicle screen.
void TF_Entidade2_Detalhe::avaliaBotoes() {
  int escolhido = -1;
  for (size_t i = 0; i < radios.size(); ++i)
    if (radios[i]->Checked())
      escolhido = int(i);
  bbEditTipoEntidade->setEnabled(escolhido >= 0);
  const bool ativa = qryEntidade.isActive() && !qryEntidade.isEmpty() &&
                     qryEntidade.fieldByName(QStringLiteral("ATIVA")).asFloat() == 1;
  // The indicator is part of this test so that the role query has a row before the checks below
  // read its fields.
  bool exclui = escolhido >= 0 && indicadores[size_t(escolhido)]->Checked() && !ativandoDaTelaVeiculos && ativa;
  if (exclui) {
    const PapelEntidade p = Papeis()[size_t(escolhido)].Papel;
    const Query& q = *qryPapeis[size_t(escolhido)];
    // A customer can be deleted here only when its ORIGEM is "C"; a null or any other origin
    // blocks it.
    if (p == PapelEntidade::Cliente && texto(q, "ORIGEM") != QLatin1String("C"))
      exclui = false;
    // An employee with a dismissal date stays on record and cannot be deleted.
    if (p == PapelEntidade::Funcionario && !q.fieldByName(QStringLiteral("DATA_DEMISSAO")).isNull())
      exclui = false;
  }
  bbDelTipoEntidade->setEnabled(exclui);
}

bool TF_Entidade2_Detalhe::Verifica_Permissao_Manutencao_Agente() {
  Query q(banco());
  q.sql().setText(QString::fromUtf8(sql::kPermissaoAgente));
  q.open();
  // Only an explicit 0 denies. No row or a null means that nothing was set for the user, and the
  // work is allowed.
  if (!q.isEmpty() && !q.field(0).isNull() && q.field(0).asFloat() == 0) {
    MessageBox(QStringLiteral("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                              "Administrador do Sistema as permissões no cadastro de Funcionário!"),
               QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    return false;
  }
  return true;
}

// Takes customer and adjusted limit from the row passed in. It opens no transaction and commits
// nothing, so the insert belongs to whatever transaction the caller has open.
void TF_Entidade2_Detalhe::InsereLimiteCredito(DataSet& AQuery) {
  Query q(banco());
  q.sql().setText(QString::fromUtf8(sql::kLimiteCredito));
  q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(AQuery.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  q.paramByName(QStringLiteral("VALOR_SOLICITADO")).setValue(AQuery.fieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).value());
  q.execSql();
}

// Opens the form of the chosen role. The entity is saved first, then come the checks that may
// refuse the role, the address dialog for customers, the company list for employees and at last
// the role form, after which everything is reread.
void TF_Entidade2_Detalhe::bbEditTipoEntidadeClick(TComponent*) {
  int escolhido = -1;
  for (size_t i = 0; i < radios.size(); ++i)
    if (radios[i]->Checked())
      escolhido = int(i);
  if (escolhido < 0)
    return;
  const InfoPapel& info = Papeis()[size_t(escolhido)];
  const PapelEntidade papel = info.Papel;
  // Commits as soon as the entity has a role. Without one the work stays uncommitted, in line with
  // FormClose and B_NovoClick, which do not let an entity go without a role. A failed commit
  // aborts the rest.
  auto passo5 = [this] {
    if (std::any_of(indicadores.begin(), indicadores.end(), [](TCheckBox* c) { return c->Checked(); }) && !confirma())
      Abort();
  };
  // The role form works on the saved entity, so a refused save ends here.
  if (!AplicaEntidade()) {
    passo5();
    return;
  }
  // Counts a role already held and one just being assigned, so the registration is demanded before
  // the first customer, supplier or carrier row exists.
  auto temOuRecebe = [this](PapelEntidade p) { return PossuiPapel(p) || Radio(p)->Checked(); };
  if ((temOuRecebe(PapelEntidade::Cliente) || temOuRecebe(PapelEntidade::Fornecedor) ||
       temOuRecebe(PapelEntidade::Transportadora)) &&
      texto(qryEntidade, "RG_INSCRICAO").isEmpty() && paisEmpresa() == 55) {
    MessageBox(lblIE->Caption() + QStringLiteral(" não informado!"), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
    edtIE->setFocus();
    passo5();
    return;
  }
  const QString codigo = texto(qryEntidade, "CODIGO_ENTIDADE");
  auto situacaoPapel = [this](PapelEntidade p) { return texto(qryPapel(p), "SITUACAO"); };
  // Employee and third party exclude each other, unless the other role has SITUACAO "D". An empty
  // situation is not "D" and therefore still blocks.
  if (papel == PapelEntidade::Funcionario && PossuiPapel(PapelEntidade::Terceiro) &&
      situacaoPapel(PapelEntidade::Terceiro) != QLatin1String("D")) {
    MessageDlg(QStringLiteral("A Entidade ") + codigo + QStringLiteral(" já está cadastrada como \"Terceiro\"!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    passo5();
    return;
  }
  // The same rule seen from the other side, so that neither order of assignment gets past it.
  if (papel == PapelEntidade::Terceiro && PossuiPapel(PapelEntidade::Funcionario) &&
      situacaoPapel(PapelEntidade::Funcionario) != QLatin1String("D")) {
    MessageDlg(QStringLiteral("A Entidade ") + codigo + QStringLiteral(" já está cadastrada como \"Funcionário\"!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    passo5();
    return;
  }
  if (papel == PapelEntidade::Cliente) {
    // Other customers at the entity's address are shown first; the dialog decides.
    cadastraEnderecoCliente = true;
    // Asked only when the option is on and the entity is about to become a customer. The flag is
    // already True at this point, so closing the dialog without a choice lets the work go on.
    if (RetornaConfig(QStringLiteral("VALIDAR_ENDERECO_CLIENTE")).toInt() == 1 && !PossuiPapel(PapelEntidade::Cliente)) {
      Query mesmo(banco());
      mesmo.sql().setText(QStringLiteral(
          "SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, CGC CNPJ, CEP, ENDERECO, NUMERO, BAIRRO, DATA_CADASTRO FROM ZORDA_FIN.CLIENTE"
          " WHERE CEP = :CEP AND ENDERECO = :ENDERECO AND NUMERO = :NUMERO AND ID_ENTIDADE <> :ID_ENTIDADE"
          " ORDER BY DATA_CADASTRO DESC"));
      // The parameters carry the names of the columns they come from. In SQL an equality with null
      // matches nothing, so an entity without a number finds no neighbours and no dialog appears.
      for (const char* c : {"CEP", "ENDERECO", "NUMERO", "ID_ENTIDADE"})
        mesmo.paramByName(QLatin1String(c)).setValue(qryEntidade.fieldByName(QLatin1String(c)).value());
      mesmo.open();
      if (!mesmo.isEmpty()) {
        // Query and source are locals that the dialog reads while it is open, so it must be freed
        // before this block ends, on the error path too.
        zorda::data::DataSource fonte(&mesmo);
        auto* dialogo = zorda::ui::create<TF_Entidade2_Cliente_EnderecoR>(this, &fonte);
        try {
          dialogo->ShowModal();
        } catch (...) {
          dialogo->Free();
          throw;
        }
        dialogo->Free();
      }
    }
    if (!cadastraEnderecoCliente) {
      // An exclusive radio only unchecks with its exclusivity lifted for the moment.
      TRadioButton* radio = Radio(PapelEntidade::Cliente);
      // The former setting is remembered and put back, so that the radio goes on excluding the
      // others.
      const bool exclusivo = radio->autoExclusive();
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(exclusivo);
      return;
    }
  }
  // With the payroll the employee's company list comes first when the entity has employee rows.
  if (papel == PapelEntidade::Funcionario && RetornaConfig(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO")).toInt() == 1) {
    Query q(banco());
    q.sql().setText(QString::fromUtf8(sql::kEmpresasFuncionario));
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    q.open();
    // With a count of 0 the entity has no employee rows yet, and the ordinary role form is opened
    // below.
    if (q.field(0).asFloat() > 0) {
      const double id = qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
      // True means that the list has dealt with the request: the data is reread and the role form
      // is not opened. False falls through to that form.
      if (MostraEmpresasFuncionario(id)) {
        PreparaDetalhe(id, false);
        passo5();
        return;
      }
    }
  }
  // Every role registers its form with the library (U_Entidade2_<role>.cpp).
  const FabricaFormularioPapel* fabrica = FormularioPapel(papel);
  // A role with no registered form stops a debug build here; in a release build the test below
  // simply ends the click.
  Q_ASSERT(fabrica);
  if (!fabrica)
    return;
  const double id = qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  // The application is the owner, so this editor's destruction would not free the form; it is
  // freed here whether ShowModal returns or throws.
  TForm* formulario = (*fabrica)(TApplication::current());
  try {
    formulario->ShowModal();
  } catch (...) {
    formulario->Free();
    throw;
  }
  formulario->Free();
  // Must come before passo5: a first role added in the form shows in the indicators only after
  // rereading, and passo5 commits only when one is checked.
  PreparaDetalhe(id, false);
  passo5();
}

// Deletes the chosen role and its link to the entity, never the entity itself. The change stays in
// the transaction until confirma commits it.
void TF_Entidade2_Detalhe::bbDelTipoEntidadeClick(TComponent*) {
  int escolhido = -1;
  for (size_t i = 0; i < radios.size(); ++i)
    if (radios[i]->Checked())
      escolhido = int(i);
  if (escolhido < 0)
    return;
  const InfoPapel& info = Papeis()[size_t(escolhido)];
  // The statements below must stand or fall together, so a transaction has to be open before the
  // first of them.
  if (!banco()->inTransaction())
    banco()->startTransaction();
  if (MessageBox(QString::fromUtf8(info.Pergunta), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  const QVariant id = qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value();
  Query papel(banco());
  // Chosen by the same index as the radio. A statement may ask for the entity id, for the key of
  // the role row or for both, so each parameter is set only where it exists.
  papel.sql().setText(QString::fromUtf8(sql::kExcluiPapel[escolhido]));
  if (auto* p = papel.params().find(QStringLiteral("ID_ENTIDADE")))
    p->setValue(id);
  // The key is the first column of the role query, which is still open here; PreparaDetalhe closes
  // it at the end.
  if (auto* p = papel.params().find(QStringLiteral("CHAVE")))
    p->setValue(qryPapeis[size_t(escolhido)]->field(0).value());
  papel.execSql();
  // The link between entity and role type goes after the role's own row and is found by the entity
  // id and the key from ChavePapel.
  Query vinculo(banco());
  vinculo.sql().setText(QString::fromUtf8(sql::kExcluiVinculo));
  vinculo.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
  vinculo.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setValue(ChavePapel(info.Papel));
  vinculo.execSql();
  // The special regime has no meaning without this role, so the box is hidden and the stored flag
  // reset.
  if (info.Papel == PapelEntidade::Pecuarista) {
    pnlRegimeEspecial->setVisible(false);
    Query regime(banco());
    regime.sql().setText(QString::fromUtf8(sql::kZeraRegimeEspecial));
    regime.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
    regime.execSql();
  }
  // Rereading unchecks the indicator and brings back the entity row as the statements above left
  // it.
  PreparaDetalhe(id.toDouble(), false);
}

// ---------------------------------------------------------------- screens not in this system

void TF_Entidade2_Detalhe::B_HistoricoClick(TComponent*) {
  // The form was created once in the constructor and is reused on each click, so it is not freed
  // here.
  if (F_Historico_Entidade)
    F_Historico_Entidade->ShowModal();
}
void TF_Entidade2_Detalhe::btnCadastrarCepClick(TComponent*) {
  // FormShow hides the button while the web service supplies the codes, and the handler then does
  // nothing either.
  if (btnCadastrarCep->isHidden())
    return;
  auto* f = zorda::ui::create<TF_CepCadastro>(this);
  try {
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

// ---------------------------------------------------------------- postal code, country, document

namespace {

// A postal code with no digit typed (only the mask's dash and blanks) counts as empty.
bool cepVazio(const QString& cep) { return std::none_of(cep.begin(), cep.end(), [](QChar c) { return c.isDigit(); }); }

}  // namespace

// Completes the address from the postal code. With the web service an unconfirmed code cannot be
// left; with the local tables an unknown one brings a warning, and AplicaEntidade refuses it
// later. Foreign entities are not looked up.
void TF_Entidade2_Detalhe::edtCepExit(TComponent*) {
  if (!qryEntidade.isActive() || !editando() || texto(qryEntidade, "TIPO_ENTIDADE") == QLatin1String("E"))
    return;
  auto f = [this](const char* c) -> zorda::data::Field& { return qryEntidade.fieldByName(QLatin1String(c)); };
  const QString cep = texto(qryEntidade, "CEP");
  if (config("UTILIZA_WEBSERVICE_CEP")) {
    // 0 is a confirmed code, -1 an unknown one, and any other value is reported as a failure of
    // communication.
    const int r = cep_->Consulta(cep);
    if (r != 0) {
      // While the service is in use the CEP cannot be left with a code it did not confirm.
      MessageDlg(r == -1 ? QStringLiteral("CEP não encontrado!") : QStringLiteral("Falha na Comunicação!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      edtCep->setFocus();
      Abort();
    }
    const auto& d = cep_->Dados;
    // An address already filled is replaced only after a Yes; a No leaves all four fields as they
    // are. An empty address is filled without asking.
    if (!texto(qryEntidade, "ENDERECO").trimmed().isEmpty() &&
        MessageDlg(QStringLiteral("Atualizar o campos?\rEndereço: ") + d.Endereco + QStringLiteral("\r") +
                       QStringLiteral("Bairro: ") + d.Bairro + QStringLiteral("\r") + QStringLiteral("Cidade: ") +
                       d.Municipio + QStringLiteral("-") + d.UF,
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    f("ENDERECO").setValue(d.Endereco);
    f("BAIRRO").setValue(d.Bairro);
    f("CIDADE").setValue(d.Municipio);
    f("UF").setValue(d.UF);
    // The service gives no house number, so this is the next thing to type.
    edtNumero->setFocus();
    return;
  }
  const bool vazio = cepVazio(cep);
  if (!vazio) {
    Query q(banco());
    q.sql().setText(QString::fromUtf8(sql::kCepLogradouro));
    q.paramByName(QStringLiteral("CEP")).setValue(cep);
    q.open();
    if (q.isEmpty()) {
      MessageBox(QStringLiteral("O CEP %1 não está cadastrado.").arg(f("CEP").displayText()), QStringLiteral("Mensagem"),
                 MB_OK | MB_ICONWARNING);
      // Only a new entity is held at the field; an existing one may keep its old code for now.
      if (qryEntidade.state() == DataSetState::Insert)
        edtCep->setFocus();
    } else if (texto(qryEntidade, "ENDERECO").isEmpty()) {
      // A street that was already typed is kept; only an empty one is filled.
      f("ENDERECO").setValue(q.fieldByName(QStringLiteral("LOGRADOURO")).value());
    }
  }
  // Asked even when no code was typed: the empty result is what clears city and state further
  // down.
  Query c(banco());
  c.sql().setText(QString::fromUtf8(sql::kCepCidade));
  c.paramByName(QStringLiteral("CEP")).setValue(cep);
  c.open();
  // With this option an unknown code does not wipe city and state; they are taken from the entity
  // list or stay as they are.
  if (RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1) {
    if (!c.isEmpty()) {
      f("CIDADE").setValue(c.fieldByName(QStringLiteral("DESCRICAO")).value());
      f("UF").setValue(c.fieldByName(QStringLiteral("UF")).value());
    } else if (situacao == QLatin1String("A")) {
      // The entity list's current row, when the list exists and has one; otherwise both stay.
      TF_Entidade2* lista = F_Entidade2.get();
      if (lista != nullptr && lista->qryEntidades.isActive() && !lista->qryEntidades.isEmpty()) {
        for (const char* col : {"CIDADE", "UF"})
          if (const auto* origem = lista->qryEntidades.findField(QLatin1String(col)))
            f(col).setValue(origem->value());
      }
    }
  } else {
    // Without the option both follow the code strictly, so an unknown or empty code sets them to
    // null.
    f("CIDADE").setValue(c.isEmpty() ? QVariant() : c.fieldByName(QStringLiteral("DESCRICAO")).value());
    f("UF").setValue(c.isEmpty() ? QVariant() : c.fieldByName(QStringLiteral("UF")).value());
  }
  if (!vazio) {
    Query v(banco());
    v.sql().setText(QString::fromUtf8(sql::kCepCodigoCidade));
    v.paramByName(QStringLiteral("CEP")).setValue(cep);
    v.open();
    // Only a warning: the field is left all the same. A blank code is not tested.
    if (v.field(0).asFloat() == 0)
      MessageDlg(QStringLiteral("CEP Inválido!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  }
}

void TF_Entidade2_Detalhe::btnPesquisaCepClick(TComponent*) {
  if (!btnPesquisaCep->isEnabled() || !qryEntidade.isActive())
    return;
  auto f = [this](const char* c) -> zorda::data::Field& { return qryEntidade.fieldByName(QLatin1String(c)); };
  if (!config("UTILIZA_WEBSERVICE_CEP")) {
    edtCep->setFocus();
    // The search returns the chosen code; an invalid or null value means that nothing was chosen
    // and the row is not touched.
    const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(sql::kPesquisaCep), 1, 3, 1, pgWordSearch);
    if (v.isNull() || !v.isValid())
      return;
    if (!editando())
      qryEntidade.edit();
    f("CEP").setValue(v);
    // Setting the field in code does not leave the control, so the exit handler is called by hand
    // to fill street, city and state.
    edtCepExit(edtCep);
    return;
  }
  const int r = cep_->Pesquisa();
  // This result ends the search without a message and before the row is put into edit, so nothing
  // changes.
  if (r == -2)
    return;
  if (!editando())
    qryEntidade.edit();
  if (r != 0) {
    MessageDlg(r == -1 ? QStringLiteral("CEP não encontrado!") : QStringLiteral("Falha na Comunicação!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    edtCep->setFocus();
    return;
  }
  const auto& d = cep_->Dados;
  // A result chosen in the search replaces the code and the address at once, without the question
  // that edtCepExit asks.
  f("CEP").setValue(d.CEP);
  f("ENDERECO").setValue(d.Endereco);
  f("BAIRRO").setValue(d.Bairro);
  f("CIDADE").setValue(d.Municipio);
  f("UF").setValue(d.UF);
  edtNumero->setFocus();
}

void TF_Entidade2_Detalhe::btnPaisClick(TComponent*) {
  if (!btnPais->isEnabled() || !qryEntidade.isActive())
    return;
  const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(sql::kPesquisaPais), 1, 2, 1, pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  if (!editando())
    qryEntidade.edit();
  qryEntidade.fieldByName(QStringLiteral("CODIGO_PAIS")).setValue(v);
  // Called by hand so that the description follows the new code.
  edtCodigoPaisExit(edtCodigoPais);
}

// Keeps DESCRICAO_PAIS and the label in step with the code. A blank or unknown code gives a null
// description, so the text of the former country does not linger.
void TF_Entidade2_Detalhe::edtCodigoPaisExit(TComponent*) {
  if (!qryEntidade.isActive() || !editando())
    return;
  const QString codigo = texto(qryEntidade, "CODIGO_PAIS");
  QVariant descricao;
  if (!codigo.trimmed().isEmpty()) {
    Query q(banco());
    q.sql().setText(QString::fromUtf8(sql::kPais));
    q.paramByName(QStringLiteral("CODIGO_PAIS")).setValue(codigo);
    q.open();
    if (!q.isEmpty())
      descricao = q.field(0).value();
  }
  qryEntidade.fieldByName(QStringLiteral("DESCRICAO_PAIS")).setValue(descricao);
  lblDescricaoPais->setCaption(descricao.toString());
}

void TF_Entidade2_Detalhe::btnPesquisaDocumentoClick(TComponent*) {
  if (!btnPesquisaDocumento->isEnabled() || !qryEntidade.isActive())
    return;
  edtCpfCnpj->setFocus();
  QString titulo = QStringLiteral("CPF/CNPJ");
  // Abroad the column is titled with the configured name for legal persons, or with the one for
  // individuals if the first is empty; "CPF/CNPJ" remains when neither is set.
  if (paisEmpresa() != 55 && rgTipoPessoa->ItemIndex() == 0 && !Q_ConfigZorda.isEmpty()) {
    const QString juridica = texto(Q_ConfigZorda, "NOMENCLATURA_REGISTRO_EXTERIOR");
    const QString fisica = texto(Q_ConfigZorda, "EXTERIOR_NOMENCLATURA_FISICA");
    if (!juridica.isEmpty())
      titulo = juridica;
    else if (!fisica.isEmpty())
      titulo = fisica;
  }
  // The label becomes a quoted column name: a double quote in it cannot end the name.
  titulo.remove(u'"');
  const QVariant v =
      F_PesquisaGlobal2->Open(QString::fromUtf8(sql::kPesquisaDocumento).arg(titulo), 2, 1, 1, pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  if (!editando())
    qryEntidade.edit();
  qryEntidade.fieldByName(QStringLiteral("CPF_CNPJ")).setValue(v);
  // The chosen document passes through the same checks and the same registry query as a typed one.
  edtCpfCnpjExit(edtCpfCnpj);
}

// ---------------------------------------------------------------- taxpayer registry

void TF_Entidade2_Detalhe::preencheCadastro(bool todos) {
  using zorda::framework::services::TXMLCadastro;
  const TXMLCadastro& x = sefaz_->XMLCadastro;
  auto f = [this](const char* c) -> zorda::data::Field& { return qryEntidade.fieldByName(QLatin1String(c)); };
  if (todos) {
    const std::pair<const char*, const QString*> campos[] = {
        {"NOME", &x.Nome},     {"FANTASIA", &x.Fantasia}, {"RG_INSCRICAO", &x.IE}, {"ENDERECO", &x.Endereco},
        {"NUMERO", &x.Numero}, {"BAIRRO", &x.Bairro},     {"CIDADE", &x.Cidade},   {"CEP", &x.CEP},
        {"UF", &x.UF}};
    for (const auto& [c, v] : campos) f(c).setValue(*v);
  }
  f("CODIGO_CNAE").setValue(x.CNAE);
  // "Simples Nacional" with status "1" gives 1; the same regime with status "0", or a regime
  // without that word, gives 0. Upper and lower case make no difference.
  const bool simples = x.RegimeApuracao.toUpper().contains(QStringLiteral("SIMPLES")) && x.SituacaoCadastro != QLatin1String("0");
  f("SIMPLES_NACIONAL").setValue(simples ? 1 : 0);
}

// One entry for the registry queries. Cadastro fills a new entity, Consulta records the answer for
// a customer and may block it, ConsultaParcial offers the data to the user, and Pesquisa does
// nothing.
void TF_Entidade2_Detalhe::ConsultarDadosSefaz(const QString& CNPJ, const QString& UF, double codigoEmpresa,
                                               double codigoCliente, TTipoConsulta tipo) {
  using zorda::framework::services::TXMLCadastro;
  switch (tipo) {
    case TTipoConsulta::Cadastro: {
      const int r = sefaz_->ConsultaNovoCNPJ(codigoEmpresa, CNPJ);
      // Result 3 also brings usable data, except for the postal code, so the fields are filled and
      // the user is sent to correct the CEP.
      if (r == 0 || r == 1 || r == 3) {
        if (!editando())
          qryEntidade.edit();
        preencheCadastro(true);
        // Document and kind are locked because the fields now hold the data of exactly this
        // document.
        edtCpfCnpj->setReadOnly(true);
        rgTipoPessoa->setEnabled(false);
        if (r == 3) {
          MessageDlg(QStringLiteral("A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir "
                                    "essa informação."),
                     TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
          if (edtCep->isEnabled()) {
            edtCep->setFocus();
            edtCep->selectAll();
          }
        }
      } else {
        // Without an answer the user has to type the data, so the locks of an earlier success are
        // lifted.
        edtCpfCnpj->setEnabled(true);
        edtCpfCnpj->setReadOnly(false);
        rgTipoPessoa->setEnabled(true);
      }
      return;
    }
    case TTipoConsulta::Consulta: {
      // The last answer is reused only when it is for this very document.
      int r = 0;
      // When the answer is reused r stays 0, which counts as success below.
      if (CNPJ.isEmpty() || sefaz_->_Documento != CNPJ)
        r = sefaz_->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
      if (r != 0 && r != 1)
        return;
      const TXMLCadastro& x = sefaz_->XMLCadastro;
      Query o(banco());
      o.sql().setText(QString::fromUtf8(sql::kOcorrenciaSefaz));
      // The answer is stored with the customer under a name made of document, day as ddMMyyyy and
      // ".xml", so queries for one document on one day carry the same name.
      o.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigoCliente);
      o.paramByName(QStringLiteral("NOME_ARQUIVO"))
          .setValue(CNPJ + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml"));
      o.paramByName(QStringLiteral("ARQUIVO")).setValue(x.XML);
      o.execSql();
      // Any status but "1" blocks the customer, an empty one included.
      if (x.SituacaoCadastro != QLatin1String("1")) {
        Query b(banco());
        b.sql().setText(QString::fromUtf8(sql::kBloqueioSefaz));
        b.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigoCliente);
        b.execSql();
      }
      // The answer is used up: forgetting its document makes the next query ask the service again.
      sefaz_->_Documento.clear();
      return;
    }
    case TTipoConsulta::Pesquisa:
      return;
    case TTipoConsulta::ConsultaParcial: {
      const int r = sefaz_->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
      if (r != 0 && r != 1)
        return;
      if (!editando())
        qryEntidade.edit();
      // CNAE and the Simples flag are written before the question below, so a No there leaves
      // these two changed.
      preencheCadastro(false);
      const TXMLCadastro& x = sefaz_->XMLCadastro;
      const std::tuple<const char*, const char*, const QString*> campos[] = {
          {"Nome: ", "NOME", &x.Nome},         {"Fantasia: ", "FANTASIA", &x.Fantasia}, {"I.E.: ", "RG_INSCRICAO", &x.IE},
          {"Endereço: ", "ENDERECO", &x.Endereco}, {"Número: ", "NUMERO", &x.Numero},  {"Bairro: ", "BAIRRO", &x.Bairro},
          {"Cidade: ", "CIDADE", &x.Cidade},   {"UF: ", "UF", &x.UF},                   {"CEP: ", "CEP", &x.CEP}};
      QString resumo;
      // Only filled values are listed, and the loop that writes them skips the same ones, so an
      // empty answer does not wipe what the entity already has.
      for (const auto& [rotulo, coluna, valor] : campos)
        if (!valor->isEmpty())
          resumo += QStringLiteral("\r") + QString::fromUtf8(rotulo) + *valor;
      if (resumo.isEmpty())
        return;
      if (MessageDlg(QStringLiteral("Atualizar Dados?") + resumo, TMsgDlgType::mtConfirmation,
                     TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
        return;
      for (const auto& [rotulo, coluna, valor] : campos)
        if (!valor->isEmpty())
          qryEntidade.fieldByName(QLatin1String(coluna)).setValue(*valor);
      return;
    }
  }
}

void TF_Entidade2_Detalhe::btnSefazClick(TComponent*) {
  if (!qryEntidade.isActive())
    return;
  // A row being edited is posted first; a new one stays being inserted.
  if (qryEntidade.state() == DataSetState::Edit)
    qryEntidade.post();
  // An edited row has by now passed qryEntidadeBeforePost, whose Abort would have ended the click
  // before the service was asked.
  qryEntidade.edit();
  pnlAguardeSefaz->setVisible(true);
  try {
    ConsultarDadosSefaz(texto(qryEntidade, "CPF_CNPJ"), texto(qryEntidade, "UF"), 1, 0, TTipoConsulta::ConsultaParcial);
  } catch (...) {
    // The notice must go on the error path too, or it would stay on screen asking the user to
    // wait.
    pnlAguardeSefaz->setVisible(false);
    throw;
  }
  pnlAguardeSefaz->setVisible(false);
  // The CNAE serves as the sign that data arrived: if it is still empty after the query, the user
  // is told to type the data.
  if (texto(qryEntidade, "CODIGO_CNAE").isEmpty())
    MessageDlg(QStringLiteral("A consulta não retonou os dados, favor inserir manualmente!"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
}

namespace {

// The editor as the entity list opens it for an existing entity (the demo's customer).
const ScreenRegistration registro({QStringLiteral("TF_Entidade2_Detalhe"),
                                   {QStringLiteral("ID_ENTIDADE")},
                                   {QStringLiteral("8501")},
                                   [](const QStringList& k) {
                                     // The application owns the editor; the global pointer is set
                                     // before loading, so code that runs during PreparaDetalhe can
                                     // already reach it.
                                     auto* e = zorda::ui::create<TF_Entidade2_Detalhe>(TApplication::current());
                                     F_Entidade2_Detalhe = e;
                                     try {
                                       e->PreparaDetalhe(screenKeyNumber(k[0]), false);
                                       // An id without a row is treated as an error, so that no
                                       // empty editor is shown; the exception takes the same
                                       // cleanup path as a failed load.
                                       if (e->qryEntidade.isEmpty())
                                         throw Error(QStringLiteral("Entidade %1 não encontrada.").arg(k[0]));
                                     } catch (...) {
                                       // PreparaDetalhe may have opened a transaction, and
                                       // FormClose, which would end it, never runs for an editor
                                       // that is not shown.
                                       if (DataModule_Library->Database1.inTransaction())
                                         DataModule_Library->Database1.rollback();
                                       // The destructor also clears the global pointer set above.
                                       e->Free();
                                       throw;
                                     }
                                     // FormShow reads this to lock kind and code, so it has to be
                                     // set before the form is shown.
                                     e->situacao = QStringLiteral("A");
                                     showModalAndFree(e);
                                   }});

}  // namespace

}  // namespace zorda::entities
