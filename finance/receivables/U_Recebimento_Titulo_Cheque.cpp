/*
 * Pairs the titles of a settlement with the cheques received for them, working directly on the
 * settlement screen's two datasets, Q_Recebimento_Titulo and Q_Cheque_Pre. FormShow sets the undo
 * point and makes sure a transaction is open; the buttons then change rows through the two record
 * dialogs and refresh the totals. B_OKClick compares the totals, writes the settlement and link
 * rows and sets gravado_; FormClose undoes the work whenever gravado_ is still false. The screen's
 * devolucao flag decides between committing here and staying inside a transaction that belongs to
 * the return. operacao_cheque has to hold "N" before the dialog is shown for adding, deleting and
 * recording to take place.
 */
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"

#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

LibraryGlobal<TF_Recebimento_Titulo_Cheque> F_Recebimento_Titulo_Cheque;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The one connection that carries the transaction, the savepoints and the inserts. They have to
// share it, because a savepoint exists only inside the transaction of its own session.
zorda::data::Connection& conexao() { return DataModule_Library->Database1; }

// Marks the state at opening, for FormClose. B_OKClick uses a second name, RECEBIMENTO_CHEQUE_OK,
// so a failed OK can go back to its own start without losing the cheques entered since the dialog
// opened.
const char* const kSavepoint = "RECEBIMENTO_CHEQUE";

}  // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TComponent* owner) : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Cheque")) {
  setCaption(QStringLiteral("Detalhes Recebimento"));
  // The grids are tied to the settlement screen's datasets here and not again in FormShow, so that
  // screen has to exist before this dialog is constructed; otherwise both data sources stay
  // without a dataset.
  if (F_Recebimento_Titulo) {
    dsTitulos_.setDataSet(&F_Recebimento_Titulo->Q_Recebimento_Titulo);
    dsCheques_.setDataSet(&F_Recebimento_Titulo->Q_Cheque_Pre);
  }
  auto* layout = new QVBoxLayout(ClientArea);
  auto* conta = new QGridLayout;
  layout->addLayout(conta);
  edConta = new TEdit(this, ClientArea, QStringLiteral("edConta"));
  b_conta = new TSpeedButton(this, ClientArea, QStringLiteral("b_conta"), QStringLiteral("..."));
  lblConta = new TLabel(this, ClientArea, QStringLiteral("lblConta"), QString());
  lblBanco = new TLabel(this, ClientArea, QStringLiteral("lblBanco"), QString());
  lblAgencia = new TLabel(this, ClientArea, QStringLiteral("lblAgencia"), QString());
  conta->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_conta"), QStringLiteral("Conta Corrente")), 0, 0);
  conta->addWidget(edConta, 0, 1);
  conta->addWidget(b_conta, 0, 2);
  conta->addWidget(lblConta, 0, 3);
  conta->addWidget(lblBanco, 1, 1, 1, 3);
  conta->addWidget(lblAgencia, 2, 1, 1, 3);

  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&dsTitulos_);
  std::vector<TColumn> titulos = {readOnlyColumn("CODIGO_ESPECIE", "Espécie", 50), readOnlyColumn("NUMERO_TITULO", "Título", 90),
                                  readOnlyColumn("VALOR_BRUTO", "Valor", 90),      readOnlyColumn("ACRESCIMOS", "Acréscimos", 90),
                                  readOnlyColumn("DESCONTOS", "Descontos", 90),    readOnlyColumn("VALOR_LIQUIDO", "Líquido", 90)};
  // Columns 0 and 1 hold the kind and the title number; the amounts start at index 2. A column
  // inserted before VALOR_BRUTO has to move this start index.
  for (size_t i = 2; i < titulos.size(); ++i)
    titulos[i].DisplayFormat = QStringLiteral("##,###,##0.00");
  DBGrid1->setColumns(titulos);
  DBGrid1->ReadOnly = true;
  layout->addWidget(DBGrid1);
  auto* bt = new QHBoxLayout;
  B_ModificaTitulo = new TSpeedButton(this, ClientArea, QStringLiteral("B_ModificaTitulo"), QStringLiteral("&Modifica"));
  B_ExcluiTitulo = new TSpeedButton(this, ClientArea, QStringLiteral("B_ExcluiTitulo"), QStringLiteral("E&xclui"));
  lblTotalTitulos = new TLabel(this, ClientArea, QStringLiteral("lblTotalTitulos"), QString());
  for (QWidget* w : std::initializer_list<QWidget*>{B_ModificaTitulo, B_ExcluiTitulo, lblTotalTitulos})
    bt->addWidget(w);
  layout->addLayout(bt);

  DBGrid2 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid2"));
  DBGrid2->setDataSource(&dsCheques_);
  std::vector<TColumn> cheques = {readOnlyColumn("CODIGO_BANCO", "Banco", 50), readOnlyColumn("CODIGO_AGENCIA", "Agência", 60),
                                  readOnlyColumn("NUMERO_CONTA", "Conta", 80), readOnlyColumn("NUMERO_CHEQUE", "Cheque", 80),
                                  readOnlyColumn("PORTADOR", "Sacado", 150),   readOnlyColumn("VALOR", "Valor", 90)};
  // Index 5 is VALOR, the only amount among the cheque columns; it has to follow that column if
  // the list is reordered.
  cheques[5].DisplayFormat = QStringLiteral("##,###,##0.00");
  DBGrid2->setColumns(cheques);
  DBGrid2->ReadOnly = true;
  layout->addWidget(DBGrid2);
  auto* bc = new QHBoxLayout;
  B_Adiciona = new TSpeedButton(this, ClientArea, QStringLiteral("B_Adiciona"), QStringLiteral("&Adiciona"));
  B_Modifica = new TSpeedButton(this, ClientArea, QStringLiteral("B_Modifica"), QStringLiteral("M&odifica"));
  B_Exclui = new TSpeedButton(this, ClientArea, QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"));
  lblTotalCheques = new TLabel(this, ClientArea, QStringLiteral("lblTotalCheques"), QString());
  for (QWidget* w : std::initializer_list<QWidget*>{B_Adiciona, B_Modifica, B_Exclui, lblTotalCheques})
    bc->addWidget(w);
  layout->addLayout(bc);

  detalheTitulo = zorda::ui::create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
  detalheCheque = zorda::ui::create<TF_Recebimento_Titulo_Cheque_Detalhe>(this);
  // The cheque record dialog is also published through its global pointer, which is valid only as
  // long as this dialog lives; the destructor clears it.
  F_Recebimento_Titulo_Cheque_Detalhe = detalheCheque;

  B_ModificaTitulo->OnClick = [this](TComponent* s) { B_ModificaTituloClick(s); };
  B_ExcluiTitulo->OnClick = [this](TComponent* s) { B_ExcluiTituloClick(s); };
  DBGrid1->OnDblClick = [this](TComponent* s) { B_ModificaTituloClick(s); };
  B_Adiciona->OnClick = [this](TComponent* s) { B_AdicionaClick(s); };
  B_Modifica->OnClick = [this](TComponent* s) { B_ModificaClick(s); };
  B_Exclui->OnClick = [this](TComponent* s) { B_ExcluiClick(s); };
  DBGrid2->OnDblClick = [this](TComponent* s) { B_ModificaClick(s); };
  // Builds a grid's key handler: Enter modifies, Ctrl+Delete deletes, Insert adds. Delete without
  // Ctrl does nothing, and a null adiciona switches Insert off, as for the titles grid. The inner
  // lambda copies the button pointers because it outlives this call, whose parameters are gone by
  // the time a key arrives.
  auto teclas = [](TSpeedButton* modifica, TSpeedButton* exclui, TSpeedButton* adiciona) {
    return [=](TComponent*, int, int& key) {
      const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
      TSpeedButton* b = key == VK_RETURN                                      ? modifica
                        : key == VK_DELETE && ctrl                            ? exclui
                        : key == VK_INSERT && adiciona != nullptr             ? adiciona
                                                                              : nullptr;
      if (b && b->isEnabled()) {
        // The key is cleared before the click, since the click may open a dialog and return much
        // later. With a disabled button the key is left as it came.
        key = 0;
        b->Click();
      }
    };
  };
  DBGrid1->OnCellKeyDown = teclas(B_ModificaTitulo, B_ExcluiTitulo, nullptr);
  DBGrid2->OnCellKeyDown = teclas(B_Modifica, B_Exclui, B_Adiciona);
  // Leaving the field validates with messages, so an account that is not accepted shows the error
  // and stops there. FormShow runs the same check silently.
  edConta->OnExit = [this](TComponent*) { contaExit(true); };
  b_conta->OnClick = [this](TComponent* s) { b_contaClick(s); };
  edConta->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3 && b_conta->isEnabled()) {
      key = 0;
      b_conta->Click();
    }
  };
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
  // Cleared before the components are destroyed, so the global never points to a deleted record
  // dialog.
  F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
  destroyComponents();
}

void TF_Recebimento_Titulo_Cheque::FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) {
  // F4 is consumed before the base class sees it, so whatever TFilter does with that key does not
  // happen in this dialog; other keys pass through.
  if (Key == VK_F4) {
    Key = 0;
    return;
  }
  TFilter::FormKeyDown(Sender, Key, Shift);
}

// Sums by walking the same dataset the grid shows, so unsaved edits held in it count too. A
// missing screen or a closed dataset gives zero.
zorda::data::Currency TF_Recebimento_Titulo_Cheque::totalLiquido() const {
  zorda::data::Currency total;
  if (!F_Recebimento_Titulo)
    return total;
  zorda::data::Query& w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  if (!w.isActive())
    return total;
  // The loop moves the shared cursor, so the user's row is put back afterwards: with row 2 of 5
  // selected, the sum ends past row 5 and setRecNo(2) returns to it. An empty table has no row to
  // go back to, hence the test for a number above zero.
  const int atual = w.recNo();
  for (w.first(); !w.eof(); w.next())
    total += w.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asCurrency();
  if (atual > 0)
    w.setRecNo(atual);
  return total;
}

// Same method as totalLiquido(), over the cheques' VALOR. B_OKClick relies on both working from
// the rows on screen, so the totals it compares are those the labels were made from.
zorda::data::Currency TF_Recebimento_Titulo_Cheque::totalCheques() const {
  zorda::data::Currency total;
  if (!F_Recebimento_Titulo)
    return total;
  zorda::data::Query& c = F_Recebimento_Titulo->Q_Cheque_Pre;
  if (!c.isActive())
    return total;
  const int atual = c.recNo();
  for (c.first(); !c.eof(); c.next())
    total += c.fieldByName(QStringLiteral("VALOR")).asCurrency();
  if (atual > 0)
    c.setRecNo(atual);
  return total;
}

void TF_Recebimento_Titulo_Cheque::mostraTotais() {
  lblTotalTitulos->setCaption(totalLiquido().format(QStringLiteral(",0.00")));
  lblTotalCheques->setCaption(totalCheques().format(QStringLiteral(",0.00")));
}

// Joins a transaction that is already open, such as the return's, and starts one only when there
// is none. The button handlers call it each time because a record dialog may have committed, and
// so ended, the transaction opened in FormShow.
void TF_Recebimento_Titulo_Cheque::transacao() {
  zorda::data::Connection& c = conexao();
  if (!c.inTransaction())
    c.startTransaction();
}

void TF_Recebimento_Titulo_Cheque::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  // The dialog can be shown again after a successful OK; a flag left true would make FormClose
  // skip the undo of the next, cancelled, session.
  gravado_ = false;
  // Only a new receipt may gain or lose rows. In the other modes the two Modifica buttons stay
  // available, but adding and deleting are off.
  const bool novo = operacao_cheque == u"N";
  B_Adiciona->setEnabled(novo);
  B_Exclui->setEnabled(novo);
  B_ExcluiTitulo->setEnabled(novo);
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  // The dialog's own work is undone to here by "Cancela" or a failure in returns mode.
  if (tela && tela->devolucao && conexao().inTransaction()) {
    executa(QStringLiteral("SAVEPOINT ") + QLatin1String(kSavepoint));
    savepoint_ = true;
  }
  // Has to come after the savepoint test: a transaction started here belongs to this dialog, and
  // must not be mistaken for the return's open one.
  transacao();
  if (tela) {
    // Reads the default account of the settlement type typed in the screen's Edit3. The left join
    // keeps the type's row even without a default account, so the permission to change the account
    // is still applied; edConta then keeps the text it had.
    auto t = consulta(QStringLiteral("SELECT C.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA FROM ZORDA_FIN.TIPO_BAIXA T LEFT JOIN ZORDA_FIN.CONTA_CORRENTE C"
                                     " ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE WHERE T.CODIGO_TIPO_BAIXA = :TIPO"),
                      {{"TIPO", tela->Edit3->text().trimmed().toDouble()}});
    if (!t->isEmpty()) {
      if (!t->field(0).isNull())
        edConta->setText(t->field(0).asString());
      const bool permite = t->field(1).asInteger() != 0;
      AjustaCampoEdicao(edConta, permite ? 1 : 0);
      b_conta->setEnabled(permite);
    }
  }
  // Fills in the account, bank and agency names without messages: an account that is not accepted
  // only leaves the labels blank and does not keep the dialog from opening.
  if (!edConta->text().trimmed().isEmpty())
    contaExit(false);
  mostraTotais();
}

// Looks up the typed number among active accounts that the settlement type permits, and fills the
// three labels. When nothing matches, the labels are cleared; then, with mensagens, the error is
// shown and Abort() ends the caller's work too, while without it the result is just false.
bool TF_Recebimento_Titulo_Cheque::contaExit(bool mensagens) {
  QString sql = texto("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME, B.CODIGO_BANCO, A.NUMERO_AGENCIA, B.NOME, A.NOME FROM ZORDA_FIN.CONTA_CORRENTE C"
                      " LEFT JOIN ZORDA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                      " LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
                      " WHERE C.NUMERO_CONTA = :CONTA AND C.ATIVA = 'S'"
                      " AND ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:TIPO, C.SEQUENCIAL_CONTA_CORRENTE) = 1");
  // With this setting at 1, the account must belong to the local company or to a company whose
  // FILIAL row names the local one as CODIGO_EMPRESA_FILIAL. b_contaClick repeats the condition,
  // so the lookup list and this check have to be changed together.
  if (RetornaConfig(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1)
    sql += QStringLiteral(" AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
                          " WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))");
  auto q = novaQuery(sql);
  q->paramByName(QStringLiteral("CONTA")).setValue(edConta->text().trimmed());
  q->paramByName(QStringLiteral("TIPO")).setValue(F_Recebimento_Titulo ? F_Recebimento_Titulo->Edit3->text().trimmed().toDouble() : 0.0);
  // LOCAL exists as a parameter only when the company condition was added above, so it is searched
  // for rather than assumed.
  if (auto* p = q->params().find(QStringLiteral("LOCAL")))
    p->setValue(F_Recebimento_Titulo ? F_Recebimento_Titulo->empresaLocal() : QVariant());
  q->open();
  if (q->isEmpty()) {
    for (TLabel* l : {lblConta, lblBanco, lblAgencia})
      l->setCaption(QString());
    if (mensagens) {
      MessageDlg(texto("Número de Conta Corrente Inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      if (edConta->isVisible())
        edConta->setFocus();
      Abort();
    }
    return false;
  }
  lblConta->setCaption(q->field(1).asString());
  // Fields are read by position: 2 and 4 are the bank's code and name, 3 and 5 the agency's number
  // and name. Reordering the SELECT changes what the labels show.
  lblBanco->setCaption(q->field(2).asString() + QStringLiteral(" - ") + q->field(4).asString());
  lblAgencia->setCaption(q->field(3).asString() + QStringLiteral(" - ") + q->field(5).asString());
  return true;
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(TComponent*) {
  // Type and company go into the SQL as text, since the search dialog receives a finished
  // statement. Both are converted to qint64 first, so only a number can be inserted; an empty type
  // becomes 0. The :wordsearch parameter is left unbound here.
  const qint64 tipo = F_Recebimento_Titulo ? qint64(F_Recebimento_Titulo->Edit3->text().trimmed().toDouble()) : 0;
  QString sql = texto("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.NOME \"Agência\", B.NOME \"Banco\" FROM ZORDA_FIN.CONTA_CORRENTE C"
                      " LEFT JOIN ZORDA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                      " LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
                      " WHERE C.NOME LIKE :wordsearch AND C.ATIVA = 'S'"
                      " AND ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(%1, C.SEQUENCIAL_CONTA_CORRENTE) = 1")
                    .arg(tipo);
  if (RetornaConfig(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1) {
    const qint64 local = F_Recebimento_Titulo ? qint64(F_Recebimento_Titulo->empresaLocal().toDouble()) : 0;
    sql += QStringLiteral(" AND (C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
                          " WHERE F.CODIGO_EMPRESA_FILIAL = %1))")
               .arg(local);
  }
  F_PesquisaGlobal->Query.sql().setText(sql);
  // The value that comes back is written to edConta as the account number, so NUMERO_CONTA has to
  // remain the result column of the SELECT.
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (edConta->isVisible())
    edConta->setFocus();
  if (v.isNull())
    return;
  edConta->setText(v.toString());
  // Setting the text does not leave the field, so the check is run by hand to fill the labels for
  // the account just picked.
  contaExit(true);
}

// Recomputes whether another cheque may be added, after rows of either grid change. With 3 titles
// and no cheque, adding is allowed; with 3 titles and 1 cheque it is not; with 1 title and 2
// cheques it still is. Deleting the cheque, or all titles but one, opens it again.
void TF_Recebimento_Titulo_Cheque::regraAdiciona() {
  if (operacao_cheque != u"N")
    return;
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  const int titulos = tela ? tela->Q_Recebimento_Titulo.recordCount() : 0;
  const int cheques = tela && tela->Q_Cheque_Pre.isActive() ? tela->Q_Cheque_Pre.recordCount() : 0;
  // Several titles are paid by one cheque.
  B_Adiciona->setEnabled(!(titulos > 1 && cheques > 0));
}

void TF_Recebimento_Titulo_Cheque::B_ModificaTituloClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  // A double click or Enter can arrive while the grid has no rows, so the handler checks for a
  // current record itself.
  if (!tela || !tela->Q_Recebimento_Titulo.isActive() || tela->Q_Recebimento_Titulo.isEmpty())
    return;
  transacao();
  zorda::data::Query* q = &tela->Q_Recebimento_Titulo;
  detalheTitulo->AlteraRegistro(q);
  mostraTotais();
}

void TF_Recebimento_Titulo_Cheque::B_ExcluiTituloClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela || !tela->Q_Recebimento_Titulo.isActive() || tela->Q_Recebimento_Titulo.isEmpty())
    return;
  transacao();
  zorda::data::Query* q = &tela->Q_Recebimento_Titulo;
  if (tela->devolucao) {
    // In returns mode the deletion stays cached with the screen's other changes: "OK" applies it.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    q->deleteRecord();
  } else {
    // Outside returns mode the record dialog carries out the deletion. In both branches the totals
    // and the add rule are refreshed afterwards, since one title fewer can change both.
    detalheTitulo->ExcluiRegistro(q);
  }
  mostraTotais();
  regraAdiciona();
}

void TF_Recebimento_Titulo_Cheque::B_AdicionaClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela)
    return;
  transacao();
  operacao = QStringLiteral("N");
  // True only for the first cheque of the receipt. It is set before NovoRegistro() because the
  // record dialog does its work during that call.
  detalheCheque->mostra_valor = tela->Q_Cheque_Pre.isEmpty();
  zorda::data::Query* q = &tela->Q_Cheque_Pre;
  detalheCheque->NovoRegistro(q);
  regraAdiciona();
  mostraTotais();
}

void TF_Recebimento_Titulo_Cheque::B_ModificaClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela || !tela->Q_Cheque_Pre.isActive() || tela->Q_Cheque_Pre.isEmpty())
    return;
  transacao();
  operacao = QStringLiteral("A");
  // Set on each call because the same record dialog instance also serves new cheques: its own
  // "new" button would otherwise offer a way to add cheques where B_Adiciona is disabled.
  detalheCheque->B_Novo->setEnabled(operacao_cheque == u"N");
  zorda::data::Query* q = &tela->Q_Cheque_Pre;
  detalheCheque->AlteraRegistro(q);
  mostraTotais();
}

void TF_Recebimento_Titulo_Cheque::B_ExcluiClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela || !tela->Q_Cheque_Pre.isActive() || tela->Q_Cheque_Pre.isEmpty())
    return;
  transacao();
  zorda::data::Query* q = &tela->Q_Cheque_Pre;
  if (tela->devolucao) {
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    q->deleteRecord();
    // Unlike a title's deletion, a cheque's is sent to the database at once. It is still part of
    // the return's transaction, so going back to the savepoint taken at opening restores it.
    q->applyUpdates();
    q->commitUpdates();
  } else {
    detalheCheque->ExcluiRegistro(q);
  }
  regraAdiciona();
  mostraTotais();
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela)
    return;
  // Equal when both show the same cents (each rounded half away from zero).
  using Rounding = zorda::data::Currency::Rounding;
  // For example, 100.005 in titles rounds to 100.01 and matches cheques of 100.01, while 100.004
  // rounds to 100.00 and is refused. The sums are rounded, not the single rows, so fractions of a
  // cent add up first.
  if (totalLiquido().rounded(2, Rounding::HalfUp) != totalCheques().rounded(2, Rounding::HalfUp)) {
    MessageDlg(texto("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !") + QLatin1Char('\r') +
                   QStringLiteral("Processamento Cancelado."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  zorda::data::Connection& c = conexao();
  transacao();
  const bool devolucao = tela->devolucao;
  // A failure goes back to the savepoint of this attempt, so a second OK records once.
  if (devolucao)
    executa(QStringLiteral("SAVEPOINT RECEBIMENTO_CHEQUE_OK"));
  zorda::data::Query& w = tela->Q_Recebimento_Titulo;
  zorda::data::Query& q = tela->Q_Cheque_Pre;
  try {
    // Rows are inserted only for a new receipt; in the other modes OK goes straight on to the
    // commit step.
    if (operacao_cheque == u"N") {
      // In returns mode the record dialog's changes are still cached: they reach the work table first.
      w.applyUpdates();
      // Reads a column of the title row the loop currently stands on, so it gives the right values
      // only while w is not moved inside the loop body.
      auto valor = [&w](const char* n) { return w.fieldByName(QLatin1String(n)).value(); };
      for (w.first(); !w.eof(); w.next()) {
        // The number is drawn before the insert because the link rows below need it as their
        // reference to this settlement row.
        const double id = ProximoSequencial(QStringLiteral("zorda_fin.sq_recebimento_titulo_cheque"));
        executa(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER,"
                               " CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,"
                               " CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2) VALUES (:ID, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1,"
                               " :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA,"
                               " :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2)"),
                {{"ID", id},
                 {"SEQUENCIAL_TITULO_RECEBER", valor("SEQUENCIAL_TITULO_RECEBER")},
                 {"CONTA_ACRESCIMO1", valor("CONTA_ACRESCIMO1")},
                 {"CODIGO_TIPO_BAIXA", valor("CODIGO_TIPO_BAIXA")},
                 {"VALOR_BRUTO", valor("VALOR_BRUTO")},
                 {"VALOR_LIQUIDO", valor("VALOR_LIQUIDO")},
                 {"ACRESCIMO1", valor("ACRESCIMO1")},
                 {"ACRESCIMO2", valor("ACRESCIMO2")},
                 {"DESCONTO1", valor("DESCONTO1")},
                 {"DESCONTO2", valor("DESCONTO2")},
                 {"DATA", valor("DATA")},
                 {"CONTA_ACRESCIMO2", valor("CONTA_ACRESCIMO2")},
                 {"CONTA_DESCONTO1", valor("CONTA_DESCONTO1")},
                 {"CONTA_DESCONTO2", valor("CONTA_DESCONTO2")}});
        // The cheques are walked again from the first for each title, giving one link per pair: 3
        // titles with 1 cheque make 3 settlement rows and 3 links, 1 title with 2 cheques makes 1
        // row and 2 links.
        for (q.first(); !q.eof(); q.next())
          executa(QStringLiteral("INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE,"
                                 " SEQUENCIAL_CHEQUE_PRE) VALUES (ZORDA_FIN.SQ_LINK_RECEBIMENTO_CHEQUE.NEXTVAL, :ID, :CHEQUE)"),
                  {{"ID", id}, {"CHEQUE", q.fieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).value()}});
      }
    }
    if (!devolucao)
      c.commit();
    // The cached changes are marked as done only after the database work has succeeded, so a
    // failure before this point leaves them pending for another OK.
    w.commitUpdates();
  } catch (...) {
    // In returns mode only the inserts of this attempt go back and the return's transaction stays
    // open; standalone the whole transaction is rolled back. The error is passed on, and gravado_
    // stays false, so closing the dialog still undoes its work.
    if (devolucao)
      executa(QStringLiteral("ROLLBACK TO SAVEPOINT RECEBIMENTO_CHEQUE_OK"));
    else if (c.inTransaction())
      c.rollback();
    throw;
  }
  // Set before anything that can lead to closing, because FormClose would otherwise take the
  // receipt for a cancelled one. The screen's own execution follows, and mrOk is given only once
  // that click has returned.
  gravado_ = true;
  tela->b_executa->Click();
  setModalResult(mrOk);
}

// Nothing is undone here: FormClose does it, so closing the window by another way has the same
// effect as "Cancela".
void TF_Recebimento_Titulo_Cheque::B_CancelaClick(TComponent* Sender) {
  TFilter::B_CancelaClick(Sender);
}

void TF_Recebimento_Titulo_Cheque::FormClose(TComponent* Sender, TCloseAction& Action) {
  TFilter::FormClose(Sender, Action);
  if (gravado_)
    return;
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  zorda::data::Connection& c = conexao();
  // Nothing of a cancelled dialog stays: standalone the open transaction goes back and the cheques the
  // record dialog committed are deleted again; in returns mode only the dialog's own work goes back.
  if (savepoint_) {
    // The database goes back first, then the cached edits are dropped. The cheque dataset is also
    // closed, since its loaded rows may include cheques the rollback has just removed.
    if (c.inTransaction())
      executa(QStringLiteral("ROLLBACK TO SAVEPOINT ") + QLatin1String(kSavepoint));
    if (tela) {
      tela->Q_Recebimento_Titulo.cancelUpdates();
      tela->Q_Cheque_Pre.cancelUpdates();
      tela->Q_Cheque_Pre.close();
    }
    return;
  }
  if (c.inTransaction())
    c.rollback();
  if (!tela)
    return;
  tela->Q_Recebimento_Titulo.cancelUpdates();
  zorda::data::Query& q = tela->Q_Cheque_Pre;
  if (!q.isActive())
    return;
  try {
    q.first();
    // Deleting moves the cursor on to a remaining row, so the loop needs no next() and ends when
    // the dataset is empty. The deletions reach the table only with applyUpdates().
    while (!q.isEmpty())
      q.deleteRecord();
    q.applyUpdates();
    q.commitUpdates();
  } catch (...) {
    // If the deletions cannot be applied they are dropped from the cache, so the dataset does not
    // carry them into later work, and the error still reaches the user.
    q.cancelUpdates();
    throw;
  }
}

}  // namespace zorda::finance::receivables
