/*
 * Edits one category account of a customer: the company, order category, ledger account and
 * history are typed as visible codes or picked in a search. The values live in the list query
 * handed to Prepara, which has to run before the form is used. Leaving a field and picking a value
 * end in the same exit handler, which looks up the description and writes it while the row is in
 * edit or insert. The row stores keys where the screen shows numbers, so the registration at the
 * end translates them just before the post, with the same account lookup that the editor checks
 * against.
 */
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"

#include "entities/master/ControlesDados.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

// The literals hold accented Portuguese, so they are decoded as UTF-8; Latin-1 would split a
// letter such as the ã of Não into two wrong characters.
QString t(const char* s) { return QString::fromUtf8(s); }

// Runs a query on the shared connection and hands back the first column of its first row. No row
// and a null column look the same to the caller, which tests isNull. Parameters are bound by name,
// so :EMPRESA is passed once even where the statement uses it twice.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// Text made of blanks counts as empty, so a field holding two spaces is not sent to a lookup as if
// it were a code.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The active last-level customer accounts of company :EMPRESA or of a company that has it as a branch.
const char kContasEmpresa[] =
    " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE NVL(C.ATIVA, 0) = 1"
    " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
    " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_CLIENTE CC WHERE CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"
    " AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
    " WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// Makes F3 in the edit act as a click on its search button. The key is zeroed even when the button
// is disabled, so F3 counts as handled either way.
void f3(TDBEdit* e, TSpeedButton* b) {
  e->OnKeyDown = [b](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == zorda::ui::VK_F3) {
      k = 0;
      if (b->isEnabled())
        b->Click();
    }
  };
}

}  // namespace

// The controls come first, then the exit and click handlers, then F3, which needs both the edit
// and its button. The data source has no query yet at this point; Prepara supplies it.
TF_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2ClienteContaCategoria")) {
  setCaption(QStringLiteral("Conta Categoria"));
  resize(600, 220);
  auto* g = new QGridLayout(ClientArea);
  // The edits bind to dsLista by column name, so the list query must deliver these names. A
  // description is read-only and takes no focus, which keeps the Tab key on the fields that are
  // typed.
  const auto edit = [&](const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&dsLista);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto botao = [&](const char* nome) { return new TSpeedButton(this, ClientArea, QLatin1String(nome), QStringLiteral("...")); };
  DBEdit4 = edit("DBEdit4", "CODIGO_EMPRESA");
  b_pesquisaEmpresa = botao("b_pesquisaEmpresa");
  txtEmpresa = edit("txtEmpresa", "RAZAO_SOCIAL_EMPRESA", true);
  dbeCategoria = edit("dbeCategoria", "SEQUENCIAL_CATEGORIA_PEDIDO");
  sbPesquisaCategoria = botao("sbPesquisaCategoria");
  txtCategoria = edit("txtCategoria", "DESC_CATEGORIA", true);
  dbeCtaContabil = edit("dbeCtaContabil", "NUMERO_CONTA");
  sbPesquisaContaContabil = botao("sbPesquisaContaContabil");
  txtConta = edit("txtConta", "DESC_CONTA_CONTABIL", true);
  DBEdit3 = edit("DBEdit3", "CODIGO_HISTORICO");
  b_historico = botao("b_historico");
  txtHistorico = edit("txtHistorico", "DESC_HISTORICO", true);
  const std::tuple<const char*, TDBEdit*, TSpeedButton*, TDBEdit*> linhas[] = {
      {"Empresa", DBEdit4, b_pesquisaEmpresa, txtEmpresa},
      {"Categoria", dbeCategoria, sbPesquisaCategoria, txtCategoria},
      {"Conta Contábil", dbeCtaContabil, sbPesquisaContaContabil, txtConta},
      {"Histórico", DBEdit3, b_historico, txtHistorico}};
  int l = 0;
  for (const auto& [r, e, b, d] : linhas) {
    g->addWidget(new TLabel(this, ClientArea, QString(), t(r)), l, 0);
    g->addWidget(e, l, 1);
    g->addWidget(b, l, 2);
    g->addWidget(d, l++, 3);
  }
  // The row counter moves on with the last widget of a line, so after the four lines it is 4; that
  // empty row takes the spare height and the lines stay together at the top.
  g->setRowStretch(l, 1);
  FirstTabField = DBEdit4;
  DBEdit4->OnExit = [this](TComponent* s) { DBEdit4Exit(s); };
  dbeCategoria->OnExit = [this](TComponent* s) { dbeCategoriaExit(s); };
  dbeCtaContabil->OnExit = [this](TComponent* s) { dbeCtaContabilExit(s); };
  DBEdit3->OnExit = [this](TComponent* s) { DBEdit3Exit(s); };
  b_pesquisaEmpresa->OnClick = [this](TComponent* s) { b_pesquisaEmpresaClick(s); };
  sbPesquisaCategoria->OnClick = [this](TComponent* s) { sbPesquisaCategoriaClick(s); };
  sbPesquisaContaContabil->OnClick = [this](TComponent* s) { sbPesquisaContaContabilClick(s); };
  b_historico->OnClick = [this](TComponent* s) { b_historicoClick(s); };
  f3(DBEdit4, b_pesquisaEmpresa);
  f3(dbeCategoria, sbPesquisaCategoria);
  f3(dbeCtaContabil, sbPesquisaContaContabil);
  f3(DBEdit3, b_historico);
}

// Keeps a plain pointer and does not own the query: the caller's list must stay alive while the
// form is used. The exit handlers, Empresa and the searches read lista_ without a null check, so
// this call comes first.
void TF_Entidade2ClienteContaCategoria::Prepara(Query* Lista) {
  lista_ = Lista;
  dsLista.setDataSet(Lista);
}

bool TF_Entidade2ClienteContaCategoria::editando() const {
  return lista_ && (lista_->state() == DataSetState::Edit || lista_->state() == DataSetState::Insert);
}

// Does nothing on a row that is just being browsed, so leaving a field cannot write to it. An
// equal value is not set again, which spares the row a needless change.
void TF_Entidade2ClienteContaCategoria::escreve(const char* coluna, const QVariant& v) {
  if (!editando())
    return;
  auto& f = lista_->fieldByName(QLatin1String(coluna));
  if (f.value() != v)
    f.setValue(v);
}

// Gives the row's company as a number, so a text such as " 12 " becomes 12; a blank one falls back
// to the connection's company. ContaDaEmpresa and the account search share this rule, so a picked
// account also passes the exit check.
QVariant TF_Entidade2ClienteContaCategoria::Empresa() const {
  const QVariant e = lista_->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  return vazio(e) ? RetornaEmpresa() : QVariant(e.toString().trimmed().toLongLong());
}

// The column name is joined into the statement as text, so it has to be a fixed name from the
// code; the account number is bound. The exit handler asks for DESCRICAO and the post for
// CODIGO_CONTA_CONTABIL, with the same filter both times.
QVariant TF_Entidade2ClienteContaCategoria::ContaDaEmpresa(const QString& coluna, const QVariant& conta) const {
  return valor(QStringLiteral("SELECT C.") + coluna + QLatin1String(kContasEmpresa) + QStringLiteral(" AND C.CONTA = :CONTA"),
               {{"EMPRESA", Empresa()}, {"CONTA", conta}});
}

// A blank company is a valid choice meaning the connection's own, so the name is cleared without a
// message.
void TF_Entidade2ClienteContaCategoria::DBEdit4Exit(TComponent*) {
  const QVariant e = lista_->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  escreve("RAZAO_SOCIAL_EMPRESA", vazio(e) ? QVariant()
                                           : RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                          QStringLiteral("CODIGO_EMPRESA"), QString(), e));
}

void TF_Entidade2ClienteContaCategoria::dbeCategoriaExit(TComponent*) {
  const QVariant c = lista_->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value();
  if (vazio(c))
    return;
  escreve("DESC_CATEGORIA", RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), c));
}

// A blank account is let through and loses its description. A number outside the allowed accounts
// is refused here: the user is warned, the old description goes, and the focus returns to the
// field.
void TF_Entidade2ClienteContaCategoria::dbeCtaContabilExit(TComponent*) {
  const QVariant conta = lista_->fieldByName(QStringLiteral("NUMERO_CONTA")).value();
  if (vazio(conta)) {
    escreve("DESC_CONTA_CONTABIL", QVariant());
    return;
  }
  const QVariant d = ContaDaEmpresa(QStringLiteral("DESCRICAO"), conta);
  if (d.isNull()) {
    MessageDlg(t("Não foi localizado conta contábil para empresa, ou não existe no Norvalis!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    escreve("DESC_CONTA_CONTABIL", QVariant());
    // The focus is put back before the abort, because the abort ends the handler.
    TCampoCodigo::Foca(dbeCtaContabil);
    zorda::data::abortSilently();
  }
  escreve("DESC_CONTA_CONTABIL", d);
}

void TF_Entidade2ClienteContaCategoria::DBEdit3Exit(TComponent*) {
  const QVariant h = lista_->fieldByName(QStringLiteral("CODIGO_HISTORICO")).value();
  escreve("DESC_HISTORICO", vazio(h) ? QVariant()
                                     : RetornaValor(QStringLiteral("ZORDA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                                    QStringLiteral("CODIGO_HISTORICO"), QString(), h));
}

// Offers companies that the user may see and that have at least one ledger account. The exit
// handler is called by hand after the value is written, since a pick in the search does not leave
// the field.
void TF_Entidade2ClienteContaCategoria::b_pesquisaEmpresaClick(TComponent*) {
  if (!b_pesquisaEmpresa->isEnabled())
    return;
  TCampoCodigo::Foca(DBEdit4);
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA E WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"
        " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA) ORDER BY E.RAZAO_SOCIAL"),
      1, 2, 3, pgWordSearch);
  // No choice comes back as an invalid or null value, and the row is then left as it was.
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(*lista_, QStringLiteral("CODIGO_EMPRESA"), v);
  DBEdit4Exit(DBEdit4);
}

void TF_Entidade2ClienteContaCategoria::sbPesquisaCategoriaClick(TComponent*) {
  TCampoCodigo::Foca(dbeCategoria);
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria Pedido\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.CATEGORIA_PEDIDO ORDER BY DESCRICAO"), 1, 2,
      3, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(*lista_, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), v);
  dbeCategoriaExit(dbeCategoria);
}

// The notice about missing accounts is information and does not stop the search, which opens in
// both cases and may also list accounts of a company that has this one as a branch.
void TF_Entidade2ClienteContaCategoria::sbPesquisaContaContabilClick(TComponent*) {
  TCampoCodigo::Foca(dbeCtaContabil);
  // Decides how the count is filtered. With the company field blank, :COM is 0 and accounts of
  // every company count; with 12 typed, :COM is 1 and those of company 12 do.
  const bool comEmpresa = !DBEdit4->text().trimmed().isEmpty();
  const int disponiveis =
      valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL C WHERE NVL(C.ATIVA, 0) = 1"
                           " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"
                           " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_CLIENTE CC WHERE CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"
                           " AND (:COM = 0 OR C.CODIGO_EMPRESA = :EMPRESA)"),
            {{"COM", comEmpresa ? 1 : 0}, {"EMPRESA", Empresa()}})
          .toInt();
  if (disponiveis == 0)
    MessageDlg(t("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT C.CONTA \"Conta Contábil\", C.DESCRICAO \"Descrição\", C.CLASSIFICACAO \"Classificação\"") + QLatin1String(kContasEmpresa) +
          QStringLiteral(" ORDER BY C.CLASSIFICACAO"),
      {{QStringLiteral("EMPRESA"), Empresa()}}, 1, 2, 3, pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  // The number goes into the row rather than the key; the key is looked up when the row is posted.
  TCampoCodigo::Escreve(*lista_, QStringLiteral("NUMERO_CONTA"), v);
  dbeCtaContabilExit(dbeCtaContabil);
}

void TF_Entidade2ClienteContaCategoria::b_historicoClick(TComponent*) {
  TCampoCodigo::Foca(DBEdit3);
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIS.HISTORICO ORDER BY CODIGO_HISTORICO"), 1, 2, 1,
      pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(*lista_, QStringLiteral("CODIGO_HISTORICO"), v);
  DBEdit3Exit(DBEdit3);
}

namespace {

// Until the customer form's category-account list opens it: a new account of the demo customer, or
// the one whose key is given.
const zorda::ui::ScreenRegistration registro(
    {QStringLiteral("TF_Entidade2ClienteContaCategoria"),
     {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")},
     {QStringLiteral("8501"), QString()},
     [](const QStringList& k) {
       const qlonglong cliente = k[0].toLongLong();
       // The query and its statements are locals, and the form and the query's events hold
       // pointers to them, so they have to live until EditaOuInclui returns.
       Query lista(&DataModule_Library->Database1);
       zorda::data::UpdateSql escrita;
       // The aliases are the column names the editor's fields bind to. The category is an inner
       // join, while account, history and company are left joins, so a row without them still
       // appears.
       lista.sql().setText(QStringLiteral(
           "SELECT C.*, CC.DESCRICAO DESC_CONTA_CONTABIL, CC.CONTA NUMERO_CONTA, CP.DESCRICAO DESC_CATEGORIA, H.CODIGO_HISTORICO,"
           " H.DESCRICAO DESC_HISTORICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA FROM ZORDA_VEN.CONTA_CATEGORIA C"
           " JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
           " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL"
           " LEFT JOIN ZORDA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"
           " LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA WHERE C.CODIGO_CLIENTE = :codigo_cliente"));
       // Writes the stored keys alone; the number, code and description columns come from the
       // joins and have no place in the table.
       escrita.insertSql().setText(QStringLiteral(
           "INSERT INTO ZORDA_VEN.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
           " CODIGO_CONTA_CONTABIL, ID_HISTORICO, CODIGO_EMPRESA) VALUES (:SEQUENCIAL_CONTA_CATEGORIA, :SEQUENCIAL_CATEGORIA_PEDIDO,"
           " :CODIGO_CLIENTE, :CODIGO_CONTA_CONTABIL, :ID_HISTORICO, :CODIGO_EMPRESA)"));
       escrita.modifySql().setText(QStringLiteral(
           "UPDATE ZORDA_VEN.CONTA_CATEGORIA SET SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE = :CODIGO_CLIENTE,"
           " CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, ID_HISTORICO = :ID_HISTORICO, CODIGO_EMPRESA = :CODIGO_EMPRESA"
           " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
       escrita.deleteSql().setText(
           QStringLiteral("DELETE FROM ZORDA_VEN.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA"));
       lista.setCachedUpdates(true);
       lista.setUpdateObject(&escrita);
       lista.paramByName(QStringLiteral("codigo_cliente")).setValue(cliente);
       lista.open();
       auto* f = zorda::ui::create<TF_Entidade2ClienteContaCategoria>(zorda::ui::TApplication::current());
       // A new row gets its customer and its sequence number at once, before the user types,
       // because neither has a field on the form.
       lista.afterInsert = [cliente](DataSet& ds) {
         ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
         ds.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_CONTA_CATEGORIA")));
       };
       // The keys the row stores, from what the editor shows.
       lista.beforePost = [f](DataSet& ds) {
         // The account is looked up again at the post, so a change of company after the account
         // was typed counts too. A number that does not belong to the company set gives a null
         // key.
         ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
             .setValue(f->ContaDaEmpresa(QStringLiteral("CODIGO_CONTA_CONTABIL"), ds.fieldByName(QStringLiteral("NUMERO_CONTA")).value()));
         const QVariant h = ds.fieldByName(QStringLiteral("CODIGO_HISTORICO")).value();
         ds.fieldByName(QStringLiteral("ID_HISTORICO"))
             .setValue(vazio(h) ? QVariant()
                                : RetornaValor(QStringLiteral("ZORDA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                               QStringLiteral("CODIGO_HISTORICO"), QString(), h));
       };
       // Must come before the editor opens, as its handlers work on the list given here.
       f->Prepara(&lista);
       EditaOuInclui(f, lista, QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"), k[1]);
     }});

}  // namespace

}  // namespace zorda::entities
