/*
 * Edits one line of an invoice's cost distribution: a value, a commitment (empenho), a cost object
 * and an accounting account. Leaving a field validates its code and fills the descriptions and
 * dependent fields, and the search buttons write the chosen code and then call the same exit
 * handlers. The setting plano_contas_unificado splits the logic: at 1 the commitment code is
 * itself the account number and the account's profile governs the cost object, otherwise the
 * account is derived from the commitment and cost object. Company, status, totals and related
 * documents come from the header form. FormShow must run first, because the exit handlers do
 * nothing until it has.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Custo_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::framework::novaQuery;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Custo_Novo> F_Nota_Entrada_Detalhe_Custo_Novo;

namespace {

// The background tells the user whether a box accepts typing: trava uses white for an open one and
// grey for a locked one.
const QString kJanela = QStringLiteral("background-color: white");
const QString kMenu = QStringLiteral("background-color: #f0f0f0");

template <class T>
T* dbControl(TComponent* owner, QWidget* parent, const char* name, zorda::data::DataSource* ds, const char* field) {
  auto* c = new T(owner, parent, QLatin1String(name));
  c->setDataSource(ds);
  c->setDataField(QLatin1String(field));
  return c;
}

// Tested before each setFocus in this form, since the panels can be disabled by the invoice status
// and the account panel can be hidden.
bool podeFocar(QWidget* w) { return w->isEnabled() && w->isVisible(); }

// Shows the message, puts the user back on the offending field and aborts the running handler. It
// never returns, so the code after a call may rely on the refused condition being false, for
// instance on the query having a row.
[[noreturn]] void recusaCampo(const QString& texto, QWidget* campo) {
  MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  if (podeFocar(campo))
    campo->setFocus();
  Abort();
}

// The cost objects the connected user may use.
constexpr const char* kObjetoDoUsuario =
    "EXISTS (SELECT 1 FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN ZORDA_RH.FUNCIONARIO FU"
    " ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
    " WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND UPPER(FU.USERNAME) = UPPER(USER))";

}  // namespace

// A condition to be placed inside a larger query, which must name the account table CC and bind
// REFERENCIADA, NOTA and EMPRESA. With 1, only accounts used in the cost lines of the invoices
// related to this one pass. With 2, only the stock accounts configured for the family and group of
// this invoice's materials pass. With 0, null or another number, the first branch is true and
// nothing is filtered.
QString restricaoReferenciada() {
  return QStringLiteral(
      "(NVL(:REFERENCIADA, 0) NOT IN (1, 2)"
      " OR (:REFERENCIADA = 1 AND CC.CODIGO_CONTA_CONTABIL IN (SELECT NC.CODIGO_CONTA_CONTABIL FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO NC"
      "   JOIN ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS ND ON ND.NOTA_ENTRADA_RELACIONADA = NC.SEQUENCIAL_NOTA_ENTRADA"
      "   WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :NOTA))"
      " OR (:REFERENCIADA = 2 AND CC.CODIGO_CONTA_CONTABIL IN (SELECT GC.CONTA_ESTOQUE FROM ZORDA_MAT.ITEM_ENTRADA IE"
      "   JOIN ZORDA_MAT.MATERIAL MA ON MA.CODIGO_MATERIAL = IE.CODIGO_MATERIAL"
      "   JOIN ZORDA_MAT.GRUPO_CONTA_CONTABIL GC ON GC.CODIGO_FAMILIA = MA.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = MA.CODIGO_GRUPO"
      "     AND GC.CODIGO_EMPRESA = :EMPRESA"
      "   WHERE IE.SEQUENCIAL_NOTA_ENTRADA = :NOTA)))");
}

// Keeps accounts of the invoice's company, or of a company whose FILIAL row names it as the
// branch, and only those without child accounts. It ends with the related-document restriction, so
// a query using it has to bind NOTA and REFERENCIADA besides EMPRESA, and to name the account
// table CC.
QString escopoContaContabil() {
  return QStringLiteral(
             "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI"
             " WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
             " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 AND ") +
         restricaoReferenciada();
}

// Reads how the account behind a commitment code treats cost objects. The join compares the
// account number with the commitment code, so it is meaningful only under the unified plan. If
// several accounts in scope carry the number, the one with the lowest CODIGO_CONTA_CONTABIL is
// used, as only the first row is read. When none matches, the default profile is returned and
// encontrado is not set.
PerfilContaContabil LePerfilContaContabil(double codigoEmpenho, double codigoEmpresa) {
  auto q = consulta::abre(R"(SELECT /*PRG #1754*/ NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL, CC.CONTA,
  (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL)
    POSSUI_OBJETO_CUSTO,
  (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
    WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) UNICO_OBJETO_CUSTO
FROM ZORDA_GER.EMPENHO E JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO
WHERE E.CODIGO_EMPENHO = :EMPENHO
  AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI
                                                             WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))
ORDER BY CC.CODIGO_CONTA_CONTABIL)",
                          {{"EMPENHO", codigoEmpenho}, {"EMPRESA", codigoEmpresa}});
  PerfilContaContabil p;
  if (q->isEmpty())
    return p;
  p.encontrado = true;
  p.possuiCentroCusto = int(q->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat());
  p.possuiObjetoCusto = int(q->fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat());
  p.codigoContaContabil = q->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
  p.conta = q->fieldByName(QStringLiteral("CONTA")).value();
  // The query brings MAX of the linked cost objects, which is the linked one only if the count is
  // 1. With three links it would merely be the highest code, so the object fields stay empty and
  // the user has to choose.
  if (p.possuiObjetoCusto == 1) {
    p.codigoObjetoCusto = q->fieldByName(QStringLiteral("UNICO_OBJETO_CUSTO")).value();
    p.descricaoObjetoCusto =
        zorda::framework::RetornaValor(QStringLiteral("ZORDA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                       QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), p.codigoObjetoCusto)
            .toString();
  }
  return p;
}

// Binds the controls to the header's Q_DistribuicaoCusto and connects the handlers. The header
// owns the query and is read throughout, so it has to outlive this form.
TF_Nota_Entrada_Detalhe_Custo_Novo::TF_Nota_Entrada_Detalhe_Custo_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Custo_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Detalhes Distribuição Financeira"));
  resize(600, 280);
  DS_DistribuicaoCusto.setDataSet(&cabecalho_->Q_DistribuicaoCusto);
  zorda::data::DataSource* ds = &DS_DistribuicaoCusto;
  auto* raiz = new QVBoxLayout(ClientArea);
  pnlValor = new TPanel(this, ClientArea, QStringLiteral("pnlValor"));
  auto* lv = new QHBoxLayout(pnlValor);
  lv->addWidget(new TLabel(this, pnlValor, QStringLiteral("lblValor"), QStringLiteral("Valor")));
  DBEdtValor = dbControl<TDBEdit>(this, pnlValor, "DBEdtValor", ds, "VALOR");
  lv->addWidget(DBEdtValor);
  lv->addStretch(1);
  raiz->addWidget(pnlValor);
  grpDestino = new TGroupBox(this, ClientArea, QStringLiteral("grpDestino"), QStringLiteral("Destino"));
  auto* g = new QGridLayout(grpDestino);
  lblEmpenho = new TLabel(this, grpDestino, QStringLiteral("lblEmpenho"), QStringLiteral("Empenho"));
  g->addWidget(lblEmpenho, 0, 0);
  DBEdtEmpenho = dbControl<TDBEdit>(this, grpDestino, "DBEdtEmpenho", ds, "CODIGO_EMPENHO");
  g->addWidget(DBEdtEmpenho, 0, 1);
  btnEmpenho = new TSpeedButton(this, grpDestino, QStringLiteral("btnEmpenho"), QStringLiteral("..."));
  g->addWidget(btnEmpenho, 0, 2);
  // The descriptions are bound to fields of the row, not looked up for display. They change only
  // when an exit handler writes them.
  DBTextEmpenho = dbControl<TDBText>(this, grpDestino, "DBTextEmpenho", ds, "DESCRICAO_EMPENHO");
  g->addWidget(DBTextEmpenho, 0, 3);
  g->addWidget(new TLabel(this, grpDestino, QStringLiteral("lblObjetoCusto"), QStringLiteral("Objeto Custo")), 1, 0);
  DBEdtObjetoCusto = dbControl<TDBEdit>(this, grpDestino, "DBEdtObjetoCusto", ds, "CODIGO_OBJETO_CUSTO");
  g->addWidget(DBEdtObjetoCusto, 1, 1);
  btnObjetoCusto = new TSpeedButton(this, grpDestino, QStringLiteral("btnObjetoCusto"), QStringLiteral("..."));
  g->addWidget(btnObjetoCusto, 1, 2);
  DBTextObjetoCusto = dbControl<TDBText>(this, grpDestino, "DBTextObjetoCusto", ds, "DESCRICAO_OBJETO_CUSTO");
  g->addWidget(DBTextObjetoCusto, 1, 3);
  pnlConta = new TPanel(this, grpDestino, QStringLiteral("pnlConta"));
  auto* lc = new QHBoxLayout(pnlConta);
  lc->addWidget(new TLabel(this, pnlConta, QStringLiteral("lblConta"), QStringLiteral("Conta Contábil")));
  DBEdtConta = dbControl<TDBEdit>(this, pnlConta, "DBEdtConta", ds, "CONTA");
  lc->addWidget(DBEdtConta);
  btnConta = new TSpeedButton(this, pnlConta, QStringLiteral("btnConta"), QStringLiteral("..."));
  lc->addWidget(btnConta);
  DBTextConta = dbControl<TDBText>(this, pnlConta, "DBTextConta", ds, "DESCRICAO_CONTA_CONTABIL");
  lc->addWidget(DBTextConta, 1);
  g->addWidget(pnlConta, 2, 0, 1, 4);
  raiz->addWidget(grpDestino);
  auto* lt = new QHBoxLayout();
  lblDistribuido = new TLabel(this, ClientArea, QStringLiteral("lblDistribuido"), QString());
  lblADistribuir = new TLabel(this, ClientArea, QStringLiteral("lblADistribuir"), QString());
  lblADistribuir->setStyleSheet(QStringLiteral("color: red"));
  lt->addWidget(lblDistribuido);
  lt->addWidget(lblADistribuir);
  lt->addStretch(1);
  raiz->addLayout(lt);
  FirstTabField = DBEdtValor;

  DBEdtEmpenho->OnEnter = [this](TComponent* s) { DBEdtEmpenhoEnter(s); };
  DBEdtEmpenho->OnExit = [this](TComponent* s) { DBEdtEmpenhoExit(s); };
  DBEdtObjetoCusto->OnExit = [this](TComponent* s) { DBEdtObjetoCustoExit(s); };
  DBEdtConta->OnExit = [this](TComponent* s) { DBEdtContaExit(s); };
  btnEmpenho->OnClick = [this](TComponent* s) { btnEmpenhoClick(s); };
  btnObjetoCusto->OnClick = [this](TComponent* s) { btnObjetoCustoClick(s); };
  btnConta->OnClick = [this](TComponent* s) { btnContaClick(s); };
  // Makes one F3 handler per editor, each holding its own button. A button disabled by trava also
  // disables the shortcut, so a locked field cannot be filled through the search.
  const auto f3 = [](TSpeedButton* b) {
    return [b](TComponent*, int& tecla, Qt::KeyboardModifiers) {
      if (tecla == 114 && b->isEnabled())
        b->Click();
    };
  };
  DBEdtEmpenho->OnKeyDown = f3(btnEmpenho);
  DBEdtObjetoCusto->OnKeyDown = f3(btnObjetoCusto);
  DBEdtConta->OnKeyDown = f3(btnConta);
}

// Guards the writes to the row in this form. While the row is only being viewed, the handlers
// still validate but store nothing.
bool TF_Nota_Entrada_Detalhe_Custo_Novo::editando() const {
  return MainTable && (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert);
}

// Tells whether dependent fields may be recalculated. A stored row opened with code 310 and still
// at 310 gives false, so its saved cost object is kept; changing it to 320 gives true.
bool TF_Nota_Entrada_Detalhe_Custo_Novo::novaOuAlterada() const {
  return (MainTable && MainTable->state() == DataSetState::Insert) || new_conta != old_conta;
}

// A missing table, a missing field and a null all come back as 0, so callers cannot tell an empty
// code from a zero. Where that matters they test the editor's text or the field itself.
double TF_Nota_Entrada_Detalhe_Custo_Novo::valor(const char* campo) const {
  const Field* f = MainTable ? MainTable->findField(QLatin1String(campo)) : nullptr;
  return f && !f->isNull() ? f->asFloat() : 0.0;
}

// Taken from the invoice header, not from the distribution line, so every lookup here works for
// the invoice's company.
double TF_Nota_Entrada_Detalhe_Custo_Novo::empresa() const {
  return cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

double TF_Nota_Entrada_Detalhe_Custo_Novo::nota() const {
  return cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
}

// Only the first character counts, and it is compared with the letters C, F and R.
QString TF_Nota_Entrada_Detalhe_Custo_Novo::situacao() const {
  return cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
}

// The first column of the header's query selects the branch of restricaoReferenciada. A closed or
// empty query gives 0, which turns the restriction off.
int TF_Nota_Entrada_Detalhe_Custo_Novo::referenciada() const {
  const zorda::data::Query& r = cabecalho_->Q_VerificaNotasReferenciadas;
  return r.isActive() && !r.isEmpty() ? int(r.field(0).asFloat()) : 0;
}

// Editor, colour and button change together. With only the editor locked, the search button could
// still replace the code.
void TF_Nota_Entrada_Detalhe_Custo_Novo::trava(TDBEdit* e, TSpeedButton* b, bool travado) {
  e->setReadOnly(travado);
  e->setStyleSheet(travado ? kMenu : kJanela);
  b->setEnabled(!travado);
}

// Shows the totals as the header's query last loaded them; nothing is summed or reopened here. A
// closed or empty query shows 0,00 for both.
void TF_Nota_Entrada_Detalhe_Custo_Novo::mostraTotais() {
  const zorda::data::Query& t = cabecalho_->Q_Total_Custo;
  const auto texto = [&t](const char* c) {
    if (!t.isActive() || t.isEmpty())
      return QStringLiteral("0,00");
    return t.fieldByName(QLatin1String(c)).asCurrency().format(QStringLiteral(",0.00"));
  };
  lblDistribuido->setText(QStringLiteral("Distribuído R$ ") + texto("VALOR_DISTRIBUIDO"));
  lblADistribuir->setText(QStringLiteral("A Distribuir R$ ") + texto("A_DISTRIBUIR"));
}

void TF_Nota_Entrada_Detalhe_Custo_Novo::FormShow(TComponent* Sender) {
  // 1.
  FirstTabField = DBEdtValor;
  // Starting equal makes novaOuAlterada false for a stored row, so merely opening it does not
  // rewrite its account or cost object.
  new_conta = old_conta = valor("CODIGO_EMPENHO");
  // The query gathers candidate accounts from three sources, and ORDEM ranks them. First comes the
  // account set on the commitment itself; second, only if that one is null, the account linked to
  // commitment, company and cost object; third, an account whose number equals the commitment
  // code. deriveConta reads the first row alone, so the ranking decides the result.
  if (Q_ConsultaConta.isEmpty())
    Q_ConsultaConta = QStringLiteral(R"(SELECT /*PRG #1754*/ X.CONTA, X.CODIGO_CONTA_CONTABIL, X.DESCRICAO FROM (
  SELECT 1 ORDEM, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
  FROM ZORDA_GER.EMPENHO E JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = E.ID_CONTA_CONTABIL
  WHERE E.CODIGO_EMPENHO = :EMPENHO
  UNION ALL
  SELECT 2 ORDEM, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO
  FROM ZORDA_GER.EMPENHO E
    JOIN ZORDA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
      AND EC.CODIGO_OBJETO_CUSTO = :OBJETO
    JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL
  WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ID_CONTA_CONTABIL IS NULL
  UNION ALL
  SELECT 3 ORDEM, CC.CONTA, CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :EMPENHO
) X
ORDER BY X.ORDEM, X.CODIGO_CONTA_CONTABIL)");
  v_ConsultaConta = Q_ConsultaConta;
  // 2.
  const QString sit = situacao();
  // C, F and R all block editing of the fields, but F goes further and also disables B_Novo and
  // B_Grava at the end of this method.
  const bool travada = sit == QLatin1String("C") || sit == QLatin1String("F") || sit == QLatin1String("R");
  // An earlier showing may have left the panels disabled. They are enabled here, before the focus
  // step, because podeFocar refuses a control inside a disabled panel.
  if (!travada)
    for (QWidget* w : std::initializer_list<QWidget*>{pnlValor, grpDestino})
      w->setEnabled(true);
  // 3.
  if (!vchecaFormShow) {
    // The focus is set only on the first showing. The flag also releases the exit handlers, which
    // return at once while it is false, so focus moves during the form's setup start no
    // validation.
    if (podeFocar(DBEdtValor))
      DBEdtValor->setFocus();
    vchecaFormShow = true;
  }
  // 4.
  TF_DetailGrid2::FormShow(Sender);
  // 5.
  plano_contas_unificado = zorda::framework::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  // Runs after the base, so the state tested is the one the base leaves. For a stored row this
  // only loads the account profile and locks or opens the cost object: both codes are still equal,
  // so no field is written. A new row has no code to check yet.
  if (MainTable && MainTable->state() == DataSetState::Edit && plano_contas_unificado == 1)
    verifica_conta_contabil(valor("CODIGO_EMPENHO"));
  // 6.
  lblEmpenho->setCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
  // Under the unified plan the commitment box already holds the account number, so a separate
  // account box would ask for the same thing twice.
  pnlConta->setVisible(plano_contas_unificado != 1);
  // 7.
  const bool fechada = sit == QLatin1String("F");
  if (fechada)
    for (QWidget* w : std::initializer_list<QWidget*>{pnlValor, grpDestino})
      w->setEnabled(false);
  else if (travada)
    for (QWidget* w : std::initializer_list<QWidget*>{pnlValor, grpDestino})
      w->setEnabled(false);
  // The buttons depend on F alone. With C or R the panels above are disabled while these two are
  // enabled.
  B_Novo->setEnabled(!fechada);
  B_Grava->setEnabled(!fechada);
  mostraTotais();
}

// Applies the account's rule to the cost object. If the account uses cost centres and has one
// linked object, that object is filled in and locked. If it uses them with no link or several, the
// box is open for a choice. If it does not use them, the object is cleared and locked. The account
// number is the commitment code itself.
void TF_Nota_Entrada_Detalhe_Custo_Novo::verifica_conta_contabil(double codigo_empenho) {
  // 1.
  Q_ContaContabil = LePerfilContaContabil(codigo_empenho, empresa());
  // 2.
  const QString sit = situacao();
  // Leaves only after the profile has been read, since the cost object's exit handler and search
  // use Q_ContaContabil too. The row and the locks stay as they are.
  if (sit == QLatin1String("C") || sit == QLatin1String("F") || sit == QLatin1String("R"))
    return;
  // Fields are rewritten only for a new line or a changed code, and only while the row is being
  // edited. The locks below are applied in either case.
  const bool mexe = novaOuAlterada() && editando();
  // 3.
  if (mexe)
    MainTable->fieldByName(QStringLiteral("CONTA")).setAsFloat(codigo_empenho);
  // 4.
  if (Q_ContaContabil.possuiCentroCusto == 1 && Q_ContaContabil.possuiObjetoCusto == 1) {
    if (mexe) {
      MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(Q_ContaContabil.codigoObjetoCusto);
      MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(Q_ContaContabil.descricaoObjetoCusto);
    }
    // The fields are filled before the lock. The user sees the object but cannot swap it for one
    // the account does not accept.
    trava(DBEdtObjetoCusto, btnObjetoCusto, true);
    return;
  }
  // 5.
  if (Q_ContaContabil.possuiCentroCusto != 0) {
    // Whatever object is in the row stays; DBEdtObjetoCustoExit checks it when the user leaves the
    // box.
    trava(DBEdtObjetoCusto, btnObjetoCusto, false);
    return;
  }
  // 6.
  if (mexe) {
    // Code and description are cleared together, so an object chosen for the previous account does
    // not survive on one that takes none.
    consulta::limpa(MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")));
    consulta::limpa(MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")));
  }
  trava(DBEdtObjetoCusto, btnObjetoCusto, true);
}

// Remembers the code on entering the box. The exit handler stores the code found on leaving in
// new_conta, and novaOuAlterada compares the two.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdtEmpenhoEnter(TComponent*) { old_conta = valor("CODIGO_EMPENHO"); }

// Finds the account for the current commitment and cost object, writes its number and has
// DBEdtContaExit complete the rest. Returns false, leaving the account fields alone, if no source
// offers one. It may also not return at all, because DBEdtContaExit aborts on an account it
// refuses.
bool TF_Nota_Entrada_Detalhe_Custo_Novo::deriveConta() {
  // The related documents listing something narrow the accounts to those the restriction allows.
  const bool documentos = cabecalho_->TS_DocumentosRelacionados->TabVisible() && cabecalho_->q_DocumentosRelacionados.isActive() &&
                          !cabecalho_->q_DocumentosRelacionados.isEmpty();
  QString texto = v_ConsultaConta;
  if (documentos) {
    // The filter has to stand before the outer ORDER BY, so the text is cut there and the WHERE is
    // put in between. It tests X, the name the union has in the outer query, and so narrows all
    // three sources at once.
    const int fim = int(texto.lastIndexOf(QStringLiteral("ORDER BY")));
    texto = texto.left(fim) + QStringLiteral("WHERE X.CODIGO_CONTA_CONTABIL IN (SELECT CC.CODIGO_CONTA_CONTABIL FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE ") +
            restricaoReferenciada() + QStringLiteral(")\n") + texto.mid(fim);
  }
  Q_ConsultaConta = texto;
  auto q = novaQuery(Q_ConsultaConta);
  q->paramByName(QStringLiteral("EMPENHO")).setAsFloat(valor("CODIGO_EMPENHO"));
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa());
  // Passed as the field's own value, not through valor, which would turn an empty cost object into
  // code 0. With a null here the second source matches nothing and the other two remain.
  q->paramByName(QStringLiteral("OBJETO")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
  // These two names occur in the text only when the filter was added, so they are bound under the
  // same condition.
  if (documentos) {
    q->paramByName(QStringLiteral("NOTA")).setAsFloat(nota());
    q->paramByName(QStringLiteral("REFERENCIADA")).setAsFloat(referenciada());
  }
  q->open();
  if (q->isEmpty())
    return false;
  if (editando())
    MainTable->fieldByName(QStringLiteral("CONTA")).setValue(q->fieldByName(QStringLiteral("CONTA")).value());
  // The query gave only the number to the row. The exit handler checks that the account is active
  // and in scope, and then writes its internal code and description.
  DBEdtContaExit(DBEdtConta);
  return true;
}

// Works on a typed or a searched code in a fixed order: note the new code, update what depends on
// it, check that the code is allowed, then store its description. A refused code aborts at the
// check, so the description is written only for an accepted one.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdtEmpenhoExit(TComponent*) {
  if (!vchecaFormShow || !MainTable)
    return;
  // Must be set before verifica_conta_contabil runs, because that method compares it with
  // old_conta to decide whether to rewrite the row.
  new_conta = valor("CODIGO_EMPENHO");
  if (DBEdtEmpenho->Text().trimmed().isEmpty())
    return;
  // 1, 2.
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(new_conta);
  else
    deriveConta();
  // 3.
  QString texto = QStringLiteral(R"(SELECT /*PRG #1754*/ E.DESCRICAO FROM ZORDA_GER.EMPENHO E
  JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I') AND )");
  if (plano_contas_unificado == 1)
    texto += QStringLiteral("EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO AND ") +
             escopoContaContabil() + QStringLiteral(")");
  else
    texto += QStringLiteral("EXISTS (SELECT 1 FROM ZORDA_GER.EMPENHO_CONTA EC JOIN ZORDA_GER.OBJETO_CUSTO O"
                            " ON O.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                            " WHERE EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND ") +
             QLatin1String(kObjetoDoUsuario) + QStringLiteral(")");
  auto q = novaQuery(texto);
  q->paramByName(QStringLiteral("EMPENHO")).setAsFloat(new_conta);
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa());
  // Only escopoContaContabil brings these two names into the text, so the commitment mode does not
  // bind them.
  if (plano_contas_unificado == 1) {
    q->paramByName(QStringLiteral("NOTA")).setAsFloat(nota());
    q->paramByName(QStringLiteral("REFERENCIADA")).setAsFloat(referenciada());
  }
  q->open();
  if (q->isEmpty())
    recusaCampo(plano_contas_unificado == 1
                    ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível"
                                     " para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                    : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou"
                                     " não ser um empenho financeiro! Verifique no cadastro de empenho!"),
                DBEdtEmpenho);
  // 4.
  if (editando())
    MainTable->fieldByName(QStringLiteral("DESCRICAO_EMPENHO")).setValue(q->field(0).value());
}

// Validates the cost object and stores its description. Without the unified plan the account can
// depend on the object as well as on the commitment, so the account is derived again at the end,
// provided a commitment is filled in.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdtObjetoCustoExit(TComponent*) {
  if (!vchecaFormShow || !MainTable || DBEdtObjetoCusto->Text().trimmed().isEmpty())
    return;
  // 1.
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(valor("CODIGO_EMPENHO"));
  // 2.
  int modo = 0;  // commitment mode: linked in EMPENHO_CONTA
  // Picks the rule the query applies. With 3 objects linked to the account the mode is 2 and the
  // code must be one of them; with 0 or 1 linked it is 1 and any object the user may use passes.
  // Mode 0, outside the unified plan, requires a link to the commitment for this company.
  if (plano_contas_unificado == 1)
    modo = Q_ContaContabil.possuiObjetoCusto > 1 ? 2 : 1;
  // ATIVO is returned instead of being filtered, so an inactive object can get its own message
  // below rather than the one for an unknown or forbidden code.
  auto q = novaQuery(QStringLiteral(R"(SELECT /*PRG #1754*/ O.DESCRICAO, NVL(O.ATIVO, 0) ATIVO FROM ZORDA_GER.OBJETO_CUSTO O
WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND )") +
                     QLatin1String(kObjetoDoUsuario) + QStringLiteral(R"(
  AND ((:MODO = 0 AND EXISTS (SELECT 1 FROM ZORDA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPRESA = :EMPRESA
                               AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))
    OR :MODO = 1
    OR (:MODO = 2 AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = :CONTA
                               AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))))"));
  q->paramByName(QStringLiteral("OBJETO")).setAsFloat(valor("CODIGO_OBJETO_CUSTO"));
  q->paramByName(QStringLiteral("MODO")).setAsFloat(modo);
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa());
  q->paramByName(QStringLiteral("EMPENHO")).setAsFloat(valor("CODIGO_EMPENHO"));
  // Read by the query only in mode 2, which occurs only after verifica_conta_contabil has loaded
  // the profile above.
  q->paramByName(QStringLiteral("CONTA")).setValue(Q_ContaContabil.codigoContaContabil);
  q->open();
  if (q->isEmpty())
    recusaCampo(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), DBEdtObjetoCusto);
  if (q->fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
    recusaCampo(QStringLiteral("Objeto de Custo não esta Ativo!!"), DBEdtObjetoCusto);
  // 3.
  if (editando())
    MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
  // 4.
  if (plano_contas_unificado != 1 && !DBEdtEmpenho->Text().trimmed().isEmpty())
    deriveConta();
}

// Turns the account number in the row into its internal code and description. It is skipped under
// the unified plan, where verifica_conta_contabil sets the number, and when the number is null.
// The null test is on the field, because valor would return 0 for it.
void TF_Nota_Entrada_Detalhe_Custo_Novo::DBEdtContaExit(TComponent*) {
  if (!vchecaFormShow || !MainTable || plano_contas_unificado == 1 || MainTable->fieldByName(QStringLiteral("CONTA")).isNull())
    return;
  // The number alone may match accounts of more than one company in scope, so the ordering makes
  // the lowest internal code win each time. Company and leaf tests are written out here without
  // the related-document restriction, which is why only CONTA and EMPRESA are bound.
  auto q = novaQuery(QStringLiteral("SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, CC.DESCRICAO FROM ZORDA_FIS.CONTA_CONTABIL CC"
                                    " WHERE CC.CONTA = :CONTA AND CC.ATIVA = 1 AND "
                                    "(CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI"
                                    " WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                                    " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
                                    " ORDER BY CC.CODIGO_CONTA_CONTABIL"));
  q->paramByName(QStringLiteral("CONTA")).setAsFloat(valor("CONTA"));
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa());
  q->open();
  if (q->isEmpty())
    recusaCampo(QStringLiteral("Conta contábil não cadastrada ou inativa!"), DBEdtConta);
  // Code and description come from the same row and are written together, so they always describe
  // the same account.
  if (editando()) {
    MainTable->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(q->field(0).value());
    MainTable->fieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL")).setValue(q->field(1).value());
  }
}

// Offers the commitments, or the accounts under the unified plan, that DBEdtEmpenhoExit would
// accept, using the same conditions as its check. A change to one of the two queries has to be
// repeated in the other.
void TF_Nota_Entrada_Detalhe_Custo_Novo::btnEmpenhoClick(TComponent*) {
  if (!btnEmpenho->isEnabled())
    return;
  // Entering the box runs DBEdtEmpenhoEnter, which saves the current code before the search
  // replaces it. Otherwise the change could go unnoticed by novaOuAlterada.
  if (podeFocar(DBEdtEmpenho))
    DBEdtEmpenho->setFocus();
  zorda::framework::TF_PesquisaGlobal2* p = zorda::framework::F_PesquisaGlobal2;
  if (!p)
    return;
  QString texto;
  zorda::framework::ValoresPesquisa valores{{QStringLiteral("EMPRESA"), empresa()}};
  if (plano_contas_unificado == 1) {
    // DISTINCT is needed because the join gives one row per matching account. In the other query
    // it is one per linked cost object, so a commitment linked to 4 objects would be listed 4
    // times.
    texto = QStringLiteral(R"(SELECT DISTINCT /*PRG #1754*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Conta Contábil"
FROM ZORDA_GER.EMPENHO E JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
  JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO
WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I') AND )") +
            escopoContaContabil();
    valores.push_back({QStringLiteral("NOTA"), nota()});
    valores.push_back({QStringLiteral("REFERENCIADA"), referenciada()});
  } else {
    texto = QStringLiteral(R"(SELECT DISTINCT /*PRG #1754*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código Empenho"
FROM ZORDA_GER.EMPENHO E JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
  JOIN ZORDA_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA
  JOIN ZORDA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO
WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I') AND )") +
            QLatin1String(kObjetoDoUsuario);
  }
  // The first number agrees with the position of the code column in the list: 2 here, 1 in
  // btnContaClick. Keep them in step when changing the columns.
  const QVariant v = p->Open(texto, valores, 2, 1, 1, zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v) || !editando())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(v);
  // A value set from code raises no exit event, so the handler is called to validate the choice
  // and fill in the account, cost object and description.
  DBEdtEmpenhoExit(DBEdtEmpenho);
}

// Lists the cost objects open to the user under the same three modes as DBEdtObjetoCustoExit, so a
// choice from the list passes the check that follows it.
void TF_Nota_Entrada_Detalhe_Custo_Novo::btnObjetoCustoClick(TComponent*) {
  if (!btnObjetoCusto->isEnabled())
    return;
  if (podeFocar(DBEdtObjetoCusto))
    DBEdtObjetoCusto->setFocus();
  // Refreshes the profile first, since the mode and the CONTA value below are taken from it.
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(valor("CODIGO_EMPENHO"));
  zorda::framework::TF_PesquisaGlobal2* p = zorda::framework::F_PesquisaGlobal2;
  if (!p)
    return;
  int modo = 0;
  if (plano_contas_unificado == 1)
    modo = Q_ContaContabil.possuiObjetoCusto > 1 ? 2 : 1;
  // Unlike the exit check, the list leaves inactive objects out, as there is no typed code to
  // explain a refusal for.
  const QString texto = QStringLiteral(R"(SELECT /*PRG #1754*/ O.DESCRICAO "Descrição", O.CODIGO_OBJETO_CUSTO "Código"
FROM ZORDA_GER.OBJETO_CUSTO O
WHERE O.ATIVO = 1 AND )") + QLatin1String(kObjetoDoUsuario) +
                        QStringLiteral(R"(
  AND ((:MODO = 0 AND EXISTS (SELECT 1 FROM ZORDA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPRESA = :EMPRESA
                               AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))
    OR :MODO = 1
    OR (:MODO = 2 AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = :CONTA
                               AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO))))");
  // All four values are bound in each mode because the text names them all. Without a profile the
  // account goes in as 0, which does no harm outside mode 2, the only branch that reads it.
  const QVariant v = p->Open(texto,
                             {{QStringLiteral("MODO"), modo},
                              {QStringLiteral("EMPRESA"), empresa()},
                              {QStringLiteral("EMPENHO"), valor("CODIGO_EMPENHO")},
                              {QStringLiteral("CONTA"), Q_ContaContabil.codigoContaContabil.isValid()
                                                            ? Q_ContaContabil.codigoContaContabil.toDouble()
                                                            : 0.0}},
                             2, 1, 1, zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v) || !editando())
    return;
  // The code is stored before the handler runs, because the handler looks up the value in the row.
  // In commitment mode it then derives the account again.
  MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(v);
  DBEdtObjetoCustoExit(DBEdtObjetoCusto);
}

// Lists active accounts within escopoContaContabil, ordered by classification. The box and button
// are visible only without the unified plan.
void TF_Nota_Entrada_Detalhe_Custo_Novo::btnContaClick(TComponent*) {
  if (!btnConta->isEnabled())
    return;
  if (podeFocar(DBEdtConta))
    DBEdtConta->setFocus();
  zorda::framework::TF_PesquisaGlobal2* p = zorda::framework::F_PesquisaGlobal2;
  if (!p)
    return;
  const QString texto = QStringLiteral(R"(SELECT /*PRG #1754*/ CC.CONTA "Conta", CC.CLASSIFICACAO "Classificação", CC.DESCRICAO "Descrição"
FROM ZORDA_FIS.CONTA_CONTABIL CC
WHERE CC.ATIVA = 1 AND )") + escopoContaContabil() +
                        QStringLiteral("\nORDER BY CC.CLASSIFICACAO");
  const QVariant v = p->Open(texto,
                             {{QStringLiteral("EMPRESA"), empresa()},
                              {QStringLiteral("NOTA"), nota()},
                              {QStringLiteral("REFERENCIADA"), referenciada()}},
                             1, 3, 1, zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v) || !editando())
    return;
  // The list returns the account number, not the internal code. DBEdtContaExit finds the code and
  // the description from that number.
  MainTable->fieldByName(QStringLiteral("CONTA")).setValue(v);
  DBEdtContaExit(DBEdtConta);
}

}  // namespace zorda::purchasing::inbound
