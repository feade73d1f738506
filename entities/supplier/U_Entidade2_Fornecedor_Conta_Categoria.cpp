/*
 * Edits one row that ties a supplier, an optional company and an entry category to an accounting
 * account and an optional history. PreparaDetalhe must run first: it stores the supplier, opens
 * the row and, for a new one, inserts it. The user works with visible codes, the account number
 * and the history code, and antesDeGravar turns them into the stored keys while checking them.
 * Updates are cached, so the database changes when Salva applies and commits them; it then
 * refreshes the supplier form's grid. Closing the form discards whatever was not saved.
 */
#include "entities/supplier/U_Entidade2_Fornecedor_Conta_Categoria.h"

#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Shared pointer to the open form; the destructor resets it when it refers to the form being
// destroyed.
LibraryGlobal<TF_Entidade2_Fornecedor_Conta_Categoria> F_Entidade2_Fornecedor_Conta_Categoria;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Returns the first column of the first row, or a null value when there is no row. Callers use
// that null as "not found" and, through toString, as an empty caption.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// The supplier accounts of company :EMPRESA or of a company that has it as a branch.
const char kContasEmpresa[] =
    " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR CF"
    " WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"
    " AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
    " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// With soHabilitado, F3 respects a disabled button; without it the click is sent regardless. The
// key is consumed in both cases.
void f3(TDBEdit* e, TSpeedButton* b, bool soHabilitado = false) {
  e->OnKeyDown = [b, soHabilitado](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == zorda::ui::VK_F3) {
      k = 0;
      if (!soHabilitado || b->isEnabled())
        b->Click();
    }
  };
}

}  // namespace

TF_Entidade2_Fornecedor_Conta_Categoria::TF_Entidade2_Fornecedor_Conta_Categoria(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Fornecedor_Conta_Categoria")) {
  setCaption(QStringLiteral("Conta Categoria"));
  resize(560, 220);
  qryContaCategoria.setConnection(&DataModule_Library->Database1);
  // The joined columns are there for display and for typing codes; the statements below write just
  // the columns of CONTA_CATEGORIA. Category and account are inner joins because each stored row
  // needs them, while history and company may be null and are left joins.
  qryContaCategoria.sql().setText(QStringLiteral(
      "SELECT CC.*, CE.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, C.CONTA NUMERO_CONTA, C.DESCRICAO DESCRICAO_CONTA,"
      " H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA"
      " FROM ZORDA_MAT.CONTA_CATEGORIA CC"
      " JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA CE ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = CC.SEQUENCIAL_CATEGORIA_ENTRADA"
      " JOIN ZORDA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"
      " LEFT JOIN ZORDA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO"
      " LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.CODIGO_EMPRESA"
      " WHERE CC.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CC.SEQUENCIAL_CONTA_CATEGORIA = :SEQUENCIAL_CONTA_CATEGORIA"));
  // Posted changes stay in memory until Salva calls applyUpdates, which lets FormClose throw them
  // away with cancelUpdates.
  qryContaCategoria.setCachedUpdates(true);
  qryContaCategoria.setUpdateObject(&updContaCategoria);
  updContaCategoria.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_MAT.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_FORNECEDOR,"
      " CODIGO_CONTA_CONTABIL, ID_HISTORICO, CODIGO_EMPRESA) VALUES (:SEQUENCIAL_CONTA_CATEGORIA, :SEQUENCIAL_CATEGORIA_ENTRADA,"
      " :CODIGO_FORNECEDOR, :CODIGO_CONTA_CONTABIL, :ID_HISTORICO, :CODIGO_EMPRESA)"));
  // The OLD_ parameter carries the key as it was read, so the WHERE finds the stored row.
  updContaCategoria.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_MAT.CONTA_CATEGORIA SET SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA,"
      " CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, ID_HISTORICO = :ID_HISTORICO,"
      " CODIGO_EMPRESA = :CODIGO_EMPRESA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
  updContaCategoria.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
  // The key is taken from the sequence at insertion, not at saving. fornecedor_ must already be
  // set at this point, which is why PreparaDetalhe assigns it before it inserts.
  qryContaCategoria.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).setValue(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_CONTA_CATEGORIA")));
    ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(fornecedor_);
  };
  qryContaCategoria.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };
  // The constraint name in the error text selects the message: text containing MAT0135_0001
  // reports a category and account already registered, and other errors give the general text.
  // Abort then ends the apply, and Salva deals with the failure.
  qryContaCategoria.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                       zorda::data::UpdateAction& acao) {
    MessageBox(e.text().contains(QLatin1String("ZORDA_MAT.MAT0135_0001"))
                   ? t("Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas.")
                   : t("Erro durante a gravação dos dados."),
               QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    acao = zorda::data::UpdateAction::Abort;
  };
  // Runs on changes of row and of field, so the captions and the save button follow the data.
  // rotulos sets captions and does not write to the dataset; a write there would trigger this
  // event again.
  dsContaCategoria.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) {
    B_Grava->setEnabled(editando());
    rotulos();
  };
  dsContaCategoria.onStateChange = [this](zorda::data::DataSource&) { B_Grava->setEnabled(editando()); };

  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&dsContaCategoria);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto botao = [&](const char* nome) { return new TSpeedButton(this, ClientArea, QLatin1String(nome), QStringLiteral("...")); };
  const auto rotulo = [&](const char* x) { return new TLabel(this, ClientArea, QString(), t(x)); };
  DBEdit4 = edit("DBEdit4", "CODIGO_EMPRESA");
  b_pesquisaEmpresa = botao("b_pesquisaEmpresa");
  txtEmpresa = edit("txtEmpresa", "RAZAO_SOCIAL_EMPRESA", true);
  dbeCategEntrada = edit("dbeCategEntrada", "SEQUENCIAL_CATEGORIA_ENTRADA");
  sbPesquisaCategoriaEntrada = botao("sbPesquisaCategoriaEntrada");
  // These two descriptions are plain labels that rotulos fills by query, unlike txtEmpresa and
  // txtHistorico, which are bound to columns of the row.
  lbCtaEntrada = new TLabel(this, ClientArea, QStringLiteral("lbCtaEntrada"), QString());
  dbeCtaContabil = edit("dbeCtaContabil", "NUMERO_CONTA");
  sbPesquisaContaContabil = botao("sbPesquisaContaContabil");
  lbCtaContabil = new TLabel(this, ClientArea, QStringLiteral("lbCtaContabil"), QString());
  DBEdit3 = edit("DBEdit3", "CODIGO_HISTORICO");
  b_historico = botao("b_historico");
  txtHistorico = edit("txtHistorico", "DESCRICAO_HISTORICO", true);
  // The order of the entries is the order on screen: they take grid rows 0 to 3, l ends at 4, and
  // the stretch given to row 4 absorbs the spare height below them.
  const std::tuple<const char*, TDBEdit*, TSpeedButton*, QWidget*> linhas[] = {
      {"Empresa", DBEdit4, b_pesquisaEmpresa, txtEmpresa},
      {"Categoria Entrada", dbeCategEntrada, sbPesquisaCategoriaEntrada, lbCtaEntrada},
      {"Conta Contábil", dbeCtaContabil, sbPesquisaContaContabil, lbCtaContabil},
      {"Histórico", DBEdit3, b_historico, txtHistorico}};
  int l = 0;
  for (const auto& [r, e, b, d] : linhas) {
    g->addWidget(rotulo(r), l, 0);
    g->addWidget(e, l, 1);
    g->addWidget(b, l, 2);
    g->addWidget(d, l++, 3);
  }
  g->setRowStretch(l, 1);
  FirstTabField = DBEdit4;
  dbeCategEntrada->OnExit = [this](TComponent* s) { dbeCategEntradaExit(s); };
  // Typing another category clears the account number, so an account chosen for the former
  // category is not kept by accident. The focus test leaves the number alone when the text changes
  // because a row was loaded.
  dbeCategEntrada->OnChange = [this](TComponent*) {
    if (editando() && dbeCategEntrada->hasFocus())
      qryContaCategoria.fieldByName(QStringLiteral("NUMERO_CONTA")).clear();
  };
  dbeCtaContabil->OnExit = [this](TComponent* s) { dbeCtaContabilExit(s); };
  DBEdit3->OnExit = [this](TComponent* s) { DBEdit3Exit(s); };
  DBEdit4->OnExit = [this](TComponent* s) { DBEdit4Exit(s); };
  sbPesquisaCategoriaEntrada->OnClick = [this](TComponent* s) { sbPesquisaCategoriaEntradaClick(s); };
  sbPesquisaContaContabil->OnClick = [this](TComponent* s) { sbPesquisaContaContabilClick(s); };
  b_historico->OnClick = [this](TComponent* s) { b_historicoClick(s); };
  b_pesquisaEmpresa->OnClick = [this](TComponent* s) { b_pesquisaEmpresaClick(s); };
  f3(dbeCategEntrada, sbPesquisaCategoriaEntrada);
  f3(dbeCtaContabil, sbPesquisaContaContabil);
  f3(DBEdit3, b_historico);
  // The company field is the one whose F3 obeys the button's enabled state.
  f3(DBEdit4, b_pesquisaEmpresa, true);
}

TF_Entidade2_Fornecedor_Conta_Categoria::~TF_Entidade2_Fornecedor_Conta_Categoria() {
  // The controls bound to the form's queries go while those are whole.
  destroyComponents();
  // Compares first, because the global may refer to another instance.
  if (F_Entidade2_Fornecedor_Conta_Categoria == this)
    F_Entidade2_Fornecedor_Conta_Categoria = nullptr;
}

// The isActive test makes this false for a closed query, so the event handlers can call it before
// PreparaDetalhe and after FormClose.
bool TF_Entidade2_Fornecedor_Conta_Categoria::editando() const {
  return qryContaCategoria.isActive() &&
         (qryContaCategoria.state() == DataSetState::Edit || qryContaCategoria.state() == DataSetState::Insert);
}

// The company used to look accounts up: the row's own, or RetornaEmpresa() when the row has none.
// The fallback is not written to the row, whose company stays blank.
QVariant TF_Entidade2_Fornecedor_Conta_Categoria::empresa() const {
  const auto& e = qryContaCategoria.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  return e.isNull() || e.asString().isEmpty() ? RetornaEmpresa() : e.value();
}

// The query is closed before its parameters change and reopened, and an insert needs it open.
// CSequencial selects the row to edit; for a new one B_NovoClick passes 0. An insert that came
// before the fornecedor_ assignment would give the row the previous supplier.
void TF_Entidade2_Fornecedor_Conta_Categoria::PreparaDetalhe(int CFornec, int CSequencial, bool Insere) {
  fornecedor_ = CFornec;
  qryContaCategoria.close();
  qryContaCategoria.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CFornec);
  qryContaCategoria.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).setValue(CSequencial);
  qryContaCategoria.open();
  if (Insere)
    qryContaCategoria.insert();
}

// Rebuilds both label captions from the current row. A blank code gives an empty caption without a
// query, and a code that is not found gives an empty caption without a message; the warning
// belongs to dbeCtaContabilExit.
void TF_Entidade2_Fornecedor_Conta_Categoria::rotulos() {
  if (!qryContaCategoria.isActive())
    return;
  const auto& categoria = qryContaCategoria.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
  lbCtaEntrada->setCaption(categoria.asString().isEmpty()
                               ? QString()
                               : valor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C"),
                                       {{"C", categoria.value()}})
                                     .toString());
  const auto& conta = qryContaCategoria.fieldByName(QStringLiteral("NUMERO_CONTA"));
  // The account is found by its visible number, which is why the company is needed as well: the
  // search is limited to the row's company and the companies that have it as a branch.
  lbCtaContabil->setCaption(conta.asString().isEmpty()
                                ? QString()
                                : valor(QStringLiteral("SELECT C.DESCRICAO") + QLatin1String(kContasEmpresa) + QStringLiteral(" AND C.CONTA = :CONTA"),
                                        {{"EMPRESA", empresa()}, {"CONTA", conta.value()}})
                                      .toString());
}

// An unknown category just blanks the caption here; it is refused later, by the last check of
// antesDeGravar.
void TF_Entidade2_Fornecedor_Conta_Categoria::dbeCategEntradaExit(TComponent*) { rotulos(); }

// UpdateRecord must run before the number is read, or the check would use the previous one. A
// blank number is let through here and refused when the row is posted. This check does not test
// whether the account is active or of the last level; antesDeGravar does.
void TF_Entidade2_Fornecedor_Conta_Categoria::dbeCtaContabilExit(TComponent*) {
  dbeCtaContabil->UpdateRecord();
  const auto& conta = qryContaCategoria.fieldByName(QStringLiteral("NUMERO_CONTA"));
  if (conta.asString().isEmpty()) {
    lbCtaContabil->setCaption(QString());
    return;
  }
  const QVariant d = valor(QStringLiteral("SELECT C.DESCRICAO") + QLatin1String(kContasEmpresa) + QStringLiteral(" AND C.CONTA = :CONTA"),
                           {{"EMPRESA", empresa()}, {"CONTA", conta.value()}});
  if (d.isNull()) {
    MessageDlg(t("Não foi localizado conta contábil para empresa, ou não existe no Norvalis!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    lbCtaContabil->setCaption(QString());
    // Focus returns to the field before abortSilently raises, so the caption line below is not
    // reached with a refused account.
    TCampoCodigo::Foca(dbeCtaContabil);
    zorda::data::abortSilently();
  }
  lbCtaContabil->setCaption(d.toString());
}

// Fills just the description shown beside the code; the stored ID_HISTORICO is set by
// antesDeGravar. Leaving a blank field on a row that is not being edited changes nothing, so
// tabbing through does not start an edit. With a code present the row is put in edit state,
// because the description is written to it.
void TF_Entidade2_Fornecedor_Conta_Categoria::DBEdit3Exit(TComponent*) {
  DBEdit3->UpdateRecord();
  const QString codigo = qryContaCategoria.fieldByName(QStringLiteral("CODIGO_HISTORICO")).asString();
  if (!editando() && codigo.isEmpty())
    return;
  if (!editando())
    qryContaCategoria.edit();
  qryContaCategoria.fieldByName(QStringLiteral("DESCRICAO_HISTORICO"))
      .setValue(codigo.isEmpty() ? QVariant()
                                 : valor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIS.HISTORICO WHERE CODIGO_HISTORICO = :C"), {{"C", codigo}}));
}

// Works as DBEdit3Exit does, for the company's name. The account number is left as it is;
// antesDeGravar looks it up again under the company the row then has.
void TF_Entidade2_Fornecedor_Conta_Categoria::DBEdit4Exit(TComponent*) {
  DBEdit4->UpdateRecord();
  const QString codigo = qryContaCategoria.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString();
  if (!editando() && codigo.isEmpty())
    return;
  if (!editando())
    qryContaCategoria.edit();
  qryContaCategoria.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
      .setValue(codigo.isEmpty() ? QVariant()
                                 : valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :C"), {{"C", codigo}}));
}

// Offers active categories only, the same condition antesDeGravar tests, so a typed code may be
// refused where a picked one passes.
void TF_Entidade2_Fornecedor_Conta_Categoria::sbPesquisaCategoriaEntradaClick(TComponent*) {
  TCampoCodigo::Foca(dbeCategEntrada);
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(t(
      "SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_ENTRADA \"Categoria Entrada\" FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE ATIVA = 1 AND DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO"));
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryContaCategoria, QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), v);
  // Picking a category drops the account number, as typing one does.
  qryContaCategoria.fieldByName(QStringLiteral("NUMERO_CONTA")).clear();
  dbeCategEntradaExit(dbeCategEntrada);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::sbPesquisaContaContabilClick(TComponent*) {
  TCampoCodigo::Foca(dbeCtaContabil);
  const bool comEmpresa = !DBEdit4->text().trimmed().isEmpty();
  // Counts the active, last-level accounts set up for suppliers. With no company typed, COM is 0
  // and the accounts of every company count; with one, COM is 1 and just that company's do.
  const int disponiveis =
      valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL C WHERE NVL(C.ATIVA, 0) = 1"
                           " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
                           " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR CF WHERE CF.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"
                           " AND (:COM = 0 OR C.CODIGO_EMPRESA = :EMPRESA)"),
            {{"COM", comEmpresa ? 1 : 0}, {"EMPRESA", empresa()}})
          .toInt();
  // A count of zero shows the hint but does not stop the search, which opens anyway and may come
  // up empty.
  if (disponiveis == 0)
    MessageDlg(t("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
  // The list also includes accounts of the companies that have this one as a branch, which the
  // count above leaves out when a company is typed. The value chosen is the visible account
  // number, so the exit handler can check it like a typed one.
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT C.CONTA \"Conta Contábil\", C.DESCRICAO \"Descrição\", C.CLASSIFICACAO \"Classificação\"") + QLatin1String(kContasEmpresa) +
          QStringLiteral(" AND NVL(C.ATIVA, 0) = 1 AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
                         " ORDER BY C.CLASSIFICACAO"),
      {{QStringLiteral("EMPRESA"), empresa()}}, 1, 2, 3, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryContaCategoria, QStringLiteral("NUMERO_CONTA"), v);
  dbeCtaContabilExit(dbeCtaContabil);
}

// ResultField 2 returns the history code, not its description; DBEdit3Exit then fills the
// description from that code.
void TF_Entidade2_Fornecedor_Conta_Categoria::b_historicoClick(TComponent*) {
  TCampoCodigo::Foca(DBEdit3);
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(t("SELECT DESCRICAO \"Descrição\", CODIGO_HISTORICO \"Código\" FROM ZORDA_FIS.HISTORICO"
                                          " WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO"));
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryContaCategoria, QStringLiteral("CODIGO_HISTORICO"), v);
  DBEdit3Exit(DBEdit3);
}

// Lists the companies the user may use and that have at least one account. antesDeGravar repeats
// both conditions, because a typed code does not pass through this list.
void TF_Entidade2_Fornecedor_Conta_Categoria::b_pesquisaEmpresaClick(TComponent*) {
  TCampoCodigo::Foca(DBEdit4);
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA E WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
        " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA) ORDER BY E.RAZAO_SOCIAL"),
      1, 2, 3, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryContaCategoria, QStringLiteral("CODIGO_EMPRESA"), v);
  DBEdit4Exit(DBEdit4);
}

// Runs before each post, turning visible codes into keys and refusing invalid rows. The checks go
// in order and the first failure ends the post, so the user sees one message at a time with the
// focus on the field concerned.
void TF_Entidade2_Fornecedor_Conta_Categoria::antesDeGravar(DataSet& ds) {
  // The steps below rely on recusa not returning: abortSilently raises, otherwise the code after
  // the isEmpty test would go on to read an account that was not found.
  const auto recusa = [](const char* texto, TDBEdit* foco) {
    MessageDlg(t(texto), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    TCampoCodigo::Foca(foco);
    zorda::data::abortSilently();
  };
  // 1. The history by its code.
  const QString historico = ds.fieldByName(QStringLiteral("CODIGO_HISTORICO")).asString();
  // A blank history code stores null, as the history is optional; a code with no match also gives
  // null.
  ds.fieldByName(QStringLiteral("ID_HISTORICO"))
      .setValue(historico.isEmpty() ? QVariant()
                                    : valor(QStringLiteral("SELECT ID_HISTORICO FROM ZORDA_FIS.HISTORICO WHERE CODIGO_HISTORICO = :C"),
                                            {{"C", historico}}));
  // 2 and 3. The account of the company or of one of its branches.
  const auto& conta = ds.fieldByName(QStringLiteral("NUMERO_CONTA"));
  if (conta.asString().isEmpty())
    recusa("A conta contábil deve ser informada!", dbeCtaContabil);
  Query c(&DataModule_Library->Database1);
  // The same number can exist in the company and in one that has it as a branch. The first row is
  // used, so the order makes the choice stable: with keys 40 and 75 for one number, 40 is checked
  // and stored.
  c.sql().setText(QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, NVL(C.ATIVA, 0) ATIVA,"
                                 " ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS") +
                  QLatin1String(kContasEmpresa) + QStringLiteral(" AND C.CONTA = :CONTA ORDER BY C.CODIGO_CONTA_CONTABIL"));
  c.paramByName(QStringLiteral("EMPRESA")).setValue(empresa());
  c.paramByName(QStringLiteral("CONTA")).setValue(conta.value());
  c.open();
  if (c.isEmpty())
    recusa("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!", dbeCtaContabil);
  if (c.fieldByName(QStringLiteral("ATIVA")).asFloat() == 0)
    recusa("Conta Contábil informada está desativada!!", dbeCtaContabil);
  // An account with accounts below it is refused; entries go to the last level.
  if (c.fieldByName(QStringLiteral("POSSUI_FILHOS")).asFloat() == 1)
    recusa("Conta Contábil informada não é de último nível!!", dbeCtaContabil);
  // This key is what the update statements save; NUMERO_CONTA is not among their columns.
  ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
  // 4. A company needs a chart of accounts and the user's permission.
  const auto& empresaLinha = ds.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  // A blank company is accepted and stored as null. For a filled one the count is 1 when the
  // company exists, the user has permission and it has an account, and 0 when one of these fails.
  if (!empresaLinha.asString().isEmpty() &&
      valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :E AND ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
                           " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"),
            {{"E", empresaLinha.value()}})
              .toInt() == 0)
    recusa("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!", DBEdit4);
  // 5. An active category.
  const QVariant ativa = valor(QStringLiteral("SELECT NVL(ATIVA, 0) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C"),
                               {{"C", ds.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()}});
  // Null means no category row matched, which covers a blank code too; a null ATIVA has already
  // become 0 through NVL.
  if (ativa.isNull() || ativa.toInt() == 0)
    recusa("A categoria informada não está ativa!", dbeCategEntrada);
}

// Returns true once the row is applied and committed, and false when the save was refused with a
// message already shown. Other errors are passed on to the caller.
bool TF_Entidade2_Fornecedor_Conta_Categoria::Salva() {
  auto& db = DataModule_Library->Database1;
  try {
    qryContaCategoria.applyUpdates();
  } catch (...) {
    // After a failure the row goes back to edit state, so the user can correct it, the save button
    // stays on and FormCloseQuery still asks about it.
    if (!editando())
      qryContaCategoria.edit();
    if (isSilentAbort(std::current_exception()))
      return false;
    throw;
  }
  // The cache is cleared only after the statements succeeded, since a failed apply leaves through
  // the catch. The commit comes next, and the supplier's grid is reloaded last so that it shows
  // the saved row.
  qryContaCategoria.commitUpdates();
  if (db.inTransaction())
    db.commit();
  // The supplier form may not be open, in which case there is no grid to refresh.
  if (F_Entidade2_Fornecedor)
    F_Entidade2_Fornecedor->AtualizaGridContabilidade(fornecedor_);
  return true;
}

// PreparaDetalhe normally runs before the form is shown, so the save button and captions are set
// again here from the state the row already has.
void TF_Entidade2_Fornecedor_Conta_Categoria::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit4;
  TF_DetailGrid2::FormShow(Sender);
  B_Grava->setEnabled(editando());
  rotulos();
}

// With nothing being edited, CanClose keeps the value it came with. Yes closes only if Salva
// succeeds, so a refused row keeps the form open; No closes and leaves the discarding to
// FormClose; Cancel stays.
void TF_Entidade2_Fornecedor_Conta_Categoria::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!editando())
    return;
  switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: CanClose = Salva(); break;
    case IDNO: CanClose = true; break;
    default: CanClose = false;
  }
}

// Order matters: cancel drops the edit in progress, cancelUpdates drops rows posted but not
// applied, and then the query closes.
void TF_Entidade2_Fornecedor_Conta_Categoria::FormClose(TComponent*, TCloseAction&) {
  if (editando())
    qryContaCategoria.cancel();
  qryContaCategoria.cancelUpdates();
  qryContaCategoria.close();
}

// The form closes with mrOk only after a successful save; on a refusal it stays open on the same
// row.
void TF_Entidade2_Fornecedor_Conta_Categoria::B_GravaClick(TComponent*) {
  if (Salva())
    setModalResult(mrOk);
}

// Saves a pending row first and stops if that is refused, since reopening the query would lose it.
// The new row keeps the same supplier; the 0 stands in for a key because insertion takes its own
// from the sequence.
void TF_Entidade2_Fornecedor_Conta_Categoria::B_NovoClick(TComponent*) {
  if (editando() && !Salva())
    return;
  PreparaDetalhe(fornecedor_, 0, true);
}

void TF_Entidade2_Fornecedor_Conta_Categoria::B_SairClick(TComponent*) { setModalResult(mrCancel); }

}  // namespace zorda::entities
