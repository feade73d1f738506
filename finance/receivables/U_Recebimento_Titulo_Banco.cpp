/*
 * Settles the selected titles through a bank account, working on the query Q_Recebimento_Titulo
 * that belongs to the settlement screen. FormShow fills the edits from the settlement type, the
 * exit checks turn the typed codes into conta_ and the species, and B_OKClick writes from those.
 * The devolucao flag decides who ends the transaction: without it B_OKClick commits or FormClose
 * rolls back, with it both work with savepoints and leave the transaction open. contaExit has to
 * run after the account changes and before documentoExit, which searches with conta_.
 */
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"

#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

LibraryGlobal<TF_Recebimento_Titulo_Banco> F_Recebimento_Titulo_Banco;

namespace {

// Literals with accents go through here because they are UTF-8: read as Latin-1, the two bytes of
// "í" in "Título" would show as two characters. Plain ASCII texts use QStringLiteral instead.
QString texto(const char* s) { return QString::fromUtf8(s); }

zorda::data::Connection& conexao() { return DataModule_Library->Database1; }

// Marks the state at opening, for FormShow and FormClose. The name has to differ from
// RECEBIMENTO_BANCO_OK, which B_OKClick sets for each attempt: a second savepoint of the same name
// would take the place of this one, and a cancel would go back no further than the last OK.
const char* const kSavepoint = "RECEBIMENTO_BANCO";

}  // namespace

TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TComponent* owner) : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Banco")) {
  setCaption(texto("Recebimento Título"));
  // The settlement screen has to exist before this dialog is built, because ds_ gets its data set
  // nowhere else; without it the grid stays unbound.
  if (F_Recebimento_Titulo)
    ds_.setDataSet(&F_Recebimento_Titulo->Q_Recebimento_Titulo);
  auto* layout = new QVBoxLayout(ClientArea);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&ds_);
  std::vector<TColumn> colunas = {readOnlyColumn("CODIGO_ESPECIE", "Espécie", 50), readOnlyColumn("NUMERO_TITULO", "Título", 90),
                                  readOnlyColumn("VALOR_BRUTO", "Bruto", 90),     readOnlyColumn("ACRESCIMOS", "Acréscimos", 90),
                                  readOnlyColumn("DESCONTOS", "Descontos", 90),   readOnlyColumn("VALOR_LIQUIDO", "Líquido", 90)};
  // The first two columns hold codes, so the money format starts at index 2, the gross amount.
  for (size_t i = 2; i < colunas.size(); ++i)
    colunas[i].DisplayFormat = QStringLiteral("##,###,##0.00");
  DBGrid1->setColumns(colunas);
  DBGrid1->ReadOnly = true;
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblTitulos"), texto("Títulos Selecionados")));
  layout->addWidget(DBGrid1);
  B_Modifica = new TSpeedButton(this, ClientArea, QStringLiteral("B_Modifica"), QStringLiteral("&Modifica"));
  layout->addWidget(B_Modifica);
  B_Modifica->OnClick = [this](TComponent* s) { B_ModificaClick(s); };
  B_Exclui = new TSpeedButton(this, ClientArea, QStringLiteral("B_Exclui"), QStringLiteral("E&xclui"));
  layout->addWidget(B_Exclui);
  B_Exclui->OnClick = [this](TComponent* s) { B_ExcluiClick(s); };
  // Enter presses "Modifica" and Ctrl+Delete presses "Exclui"; Delete alone matches neither and
  // passes through unchanged. The key is zeroed before the click, so the grid does not get the
  // Enter or Delete back after the dialog closes.
  DBGrid1->OnCellKeyDown = [this](TComponent*, int, int& key) {
    const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    TSpeedButton* b = key == VK_RETURN ? B_Modifica : key == VK_DELETE && ctrl ? B_Exclui : nullptr;
    if (b && b->isEnabled()) {
      key = 0;
      b->Click();
    }
  };
  DBGrid1->OnDblClick = [this](TComponent* s) { B_ModificaClick(s); };
  detalhe_ = zorda::ui::create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
  auto* g = new QGridLayout;
  layout->addLayout(g);
  int linha = 0;
  // Puts a label in column 0 and an edit in column 1 but does not advance linha, so the caller can
  // still place a button in column 2 and a label in column 3 of the same row. The caller then has
  // to increment linha itself, or the next field lands on top of this one.
  auto campo = [&](const char* nome, const char* rotulo) {
    auto* e = new TEdit(this, ClientArea, QLatin1String(nome));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(nome)), texto(rotulo)), linha, 0);
    g->addWidget(e, linha, 1);
    return e;
  };
  edConta = campo("edConta", "Conta Corrente");
  b_conta = new TSpeedButton(this, ClientArea, QStringLiteral("b_conta"), QStringLiteral("..."));
  g->addWidget(b_conta, linha, 2);
  lblConta = new TLabel(this, ClientArea, QStringLiteral("lblConta"), QString());
  g->addWidget(lblConta, linha++, 3);
  b_conta->OnClick = [this](TComponent* s) { b_contaClick(s); };
  edConta->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3 && b_conta->isEnabled()) {
      key = 0;
      b_conta->Click();
    }
  };
  Edit5 = campo("Edit5", "Histórico");
  b_historico = new TSpeedButton(this, ClientArea, QStringLiteral("b_historico"), QStringLiteral("..."));
  g->addWidget(b_historico, linha, 2);
  lblHistorico = new TLabel(this, ClientArea, QStringLiteral("lblHistorico"), QStringLiteral("-"));
  g->addWidget(lblHistorico, linha++, 3);
  edEspecie = campo("edEspecie", "Espécie");
  b_especie = new TSpeedButton(this, ClientArea, QStringLiteral("b_especie"), QStringLiteral("..."));
  g->addWidget(b_especie, linha++, 2);
  b_historico->OnClick = [this](TComponent* s) { b_historicoClick(s); };
  b_especie->OnClick = [this](TComponent* s) { b_especieClick(s); };
  // The init capture copies the button pointer: a structured binding cannot be captured by name
  // before C++20, and a reference to it would dangle once the loop ends.
  for (auto [e, b] : std::initializer_list<std::pair<TEdit*, TSpeedButton*>>{{Edit5, b_historico}, {edEspecie, b_especie}})
    e->OnKeyDown = [b = b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3 && b->isEnabled()) {
        key = 0;
        b->Click();
      }
    };
  DateEdit1 = new TcxDateEdit(this, ClientArea, QStringLiteral("DateEdit1"));
  DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblData"), QStringLiteral("Data")), linha, 0);
  g->addWidget(DateEdit1, linha++, 1);
  Edit7 = campo("Edit7", "Documento");
  ++linha;
  Label14 = new TLabel(this, ClientArea, QStringLiteral("Label14"), QString());
  Label9 = new TLabel(this, ClientArea, QStringLiteral("Label9"), QString());
  g->addWidget(Label14, linha, 0);
  g->addWidget(Label9, linha++, 1);
  // Leaving an edit runs its check with messages on. FormShow calls the history and account checks
  // with false, where the values come from the settlement type and not from the user.
  Edit5->OnExit = [this](TComponent*) { historicoExit(true); };
  edConta->OnExit = [this](TComponent*) { contaExit(true); };
  Edit7->OnExit = [this](TComponent*) { documentoExit(); };
}

// Runs in this destructor's body, while ds_ and the other members still exist; they are destroyed
// only after the body ends.
TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() { destroyComponents(); }

// Adds up the net amounts by walking the same query the grid shows, so the cursor really moves
// although the method is const. Rows of 99,54 and 100,00 give 199,54, and if the user stood on row
// 1 the cursor goes back there. Without the settlement screen the total is zero.
zorda::data::Currency TF_Recebimento_Titulo_Banco::totalLiquido() const {
  zorda::data::Currency total;
  if (!F_Recebimento_Titulo)
    return total;
  zorda::data::Query& w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  const int atual = w.recNo();
  for (w.first(); !w.eof(); w.next())
    total += w.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asCurrency();
  // The loop ends past the last row; without this step the user would lose the current row, which
  // "Modifica", "Exclui" and the company of the bank movement depend on.
  if (atual > 0)
    w.setRecNo(atual);
  return total;
}

// Prepares the dialog in a fixed order: savepoint, document number, enabled state by operacao,
// then the defaults of the settlement type, which may narrow that state again. operacao has to be
// set before the form is shown.
void TF_Recebimento_Titulo_Banco::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  // The dialog's own work is undone to here by "Cancela" or a failure in returns mode.
  if (F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao && conexao().inTransaction()) {
    executa(QStringLiteral("SAVEPOINT ") + QLatin1String(kSavepoint));
    savepoint_ = true;
  }
  // With this setting the movement number is drawn at once and shown as the document, and
  // B_OKClick reuses it as the key. The cast to qint64 keeps all digits: QString::number on the
  // double 1234567 would give "1.23457e+06".
  if (RetornaConfig(QStringLiteral("GERA_DOC_SEQUENCIAL_BANCARIO")).toInt() == 1) {
    movimento_ = ProximoSequencial(QStringLiteral("zorda_fin.sq_movimento_bancario"));
    Edit7->setText(QString::number(qint64(movimento_)));
  }
  // Any value other than "N" locks the account, species, date and deletion; history and document
  // are not touched here.
  const bool novo = operacao == u"N";
  for (QWidget* w : std::initializer_list<QWidget*>{edConta, edEspecie, DateEdit1})
    w->setEnabled(novo);
  b_conta->setEnabled(novo);
  b_especie->setEnabled(novo);
  B_Exclui->setEnabled(novo);
  if (F_Recebimento_Titulo) {
    // The LEFT JOIN keeps the row of a settlement type that has no default account: NUMERO_CONTA
    // is then null and the edit keeps its text, but the permission flags still apply.
    auto t = consulta(QStringLiteral("SELECT C.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA, T.CODIGO_HISTORICO_BANCARIO, T.PERMITE_ALTERAR_HISTORICO"
                                 " FROM ZORDA_FIN.TIPO_BAIXA T LEFT JOIN ZORDA_FIN.CONTA_CORRENTE C"
                                 " ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE WHERE T.CODIGO_TIPO_BAIXA = :TIPO"),
                  {{"TIPO", F_Recebimento_Titulo->Edit3->text().trimmed().toDouble()}});
    if (!t->isEmpty()) {
      if (!t->field(0).isNull())
        edConta->setText(t->field(0).asString());
      edConta->setReadOnly(t->field(1).asInteger() == 0);
      // Read-only stops typing but not the lookup, so the button has to follow the same flag. With
      // PERMITE_ALTERAR_CONTA = 0 the button is disabled, and F3 with it, since the key handler
      // tests isEnabled().
      b_conta->setEnabled(novo && t->field(1).asInteger() != 0);
      if (!t->field(2).isNull()) {
        Edit5->setText(QString::number(t->field(2).asInteger()));
        // Setting the text does not resolve the code; this call loads the description and the
        // species that belong to the default history.
        historicoExit(false);
      }
      Edit5->setReadOnly(t->field(3).asInteger() == 0);
    }
  }
  // Resolves conta_ for the default account quietly: an account that is not accepted leaves conta_
  // at 0 without a message or Abort(), so the total below is still shown. B_OKClick checks again
  // with messages.
  if (!edConta->text().trimmed().isEmpty())
    contaExit(false);
  mostraTotal();
}

void TF_Recebimento_Titulo_Banco::mostraTotal() {
  Label9->setCaption(totalLiquido().format(QStringLiteral("#,##0.00")));
}

// Hands the shared query to the record dialog, which edits its current row. The total is refreshed
// afterwards because the net amount may have changed.
void TF_Recebimento_Titulo_Banco::B_ModificaClick(TComponent*) {
  if (!F_Recebimento_Titulo || !F_Recebimento_Titulo->Q_Recebimento_Titulo.isActive() || F_Recebimento_Titulo->Q_Recebimento_Titulo.isEmpty())
    return;
  zorda::data::Query* q = &F_Recebimento_Titulo->Q_Recebimento_Titulo;
  detalhe_->AlteraRegistro(q);
  mostraTotal();
}

void TF_Recebimento_Titulo_Banco::b_contaClick(TComponent*) {
  // The type and the local company are keys read from the database, written as numbers.
  const qint64 tipo = F_Recebimento_Titulo ? qint64(F_Recebimento_Titulo->Edit3->text().trimmed().toDouble()) : 0;
  // The conditions on active state, permission and company mirror those in contaExit. Change them
  // together, or the list offers accounts that the check then refuses.
  QString sql = texto("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.NOME \"Agência\" FROM ZORDA_FIN.CONTA_CORRENTE C"
                      " LEFT JOIN ZORDA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                      " WHERE C.NOME LIKE :wordsearch AND C.ATIVA = 'S'"
                      " AND ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(%1, C.SEQUENCIAL_CONTA_CORRENTE) = 1")
                    .arg(tipo);
  if (RetornaConfig(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1) {
    const qint64 local = F_Recebimento_Titulo ? qint64(F_Recebimento_Titulo->empresaLocal().toDouble()) : 0;
    // Both %1 marks take the same value, as arg() replaces each occurrence of the lowest numbered
    // mark: for company 7 the filter reads CODIGO_EMPRESA = 7 or a company that has 7 as its
    // branch.
    sql += QStringLiteral(" AND (C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
                          " WHERE F.CODIGO_EMPRESA_FILIAL = %1))")
               .arg(local);
  }
  F_PesquisaGlobal->Query.sql().setText(sql);
  // Result columns count from 1: "Conta" is the first here, while the history lookup returns
  // "Código" with 2. WordSearch goes with the :wordsearch parameter in the SQL and is false in the
  // species lookup, which has none.
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  // Focus returns to the edit before the result is tested, so it also happens when nothing was
  // chosen.
  if (edConta->isVisible())
    edConta->setFocus();
  if (v.isNull())
    return;
  edConta->setText(v.toString());
  // The new text alone does not change conta_, so the check is called directly instead of waiting
  // for the user to leave the edit.
  contaExit(true);
}

// Loads the description, species and species permission of the typed history code. An empty code
// resets the label to "-" and keeps the species. Otherwise the species is overwritten on each run,
// so one picked by hand lasts until the history is checked again.
void TF_Recebimento_Titulo_Banco::historicoExit(bool mensagens) {
  const QString codigo = Edit5->text().trimmed();
  if (codigo.isEmpty()) {
    if (mensagens)
      MessageDlg(texto("Histórico Inexistente !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    lblHistorico->setCaption(QStringLiteral("-"));
    if (Edit5->isVisible())
      Edit5->setFocus();
    return;
  }
  auto h = consulta(QStringLiteral("SELECT DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE FROM ZORDA_FIN.HISTORICO_BANCARIO"
                               " WHERE CODIGO_HISTORICO_BANCARIO = :H"),
                {{"H", codigo.toDouble()}});
  lblHistorico->setCaption(h->isEmpty() ? QString() : h->field(0).asString());
  edEspecie->setText(h->isEmpty() ? QString() : h->field(1).asString());
  // An unknown history clears label and species but leaves the species open for typing; a known
  // one decides by PERMITE_ALTERAR_ESPECIE. The button also needs operacao "N", as in FormShow.
  const bool especie = h->isEmpty() || h->field(2).asInteger() != 0;
  edEspecie->setReadOnly(!especie);
  b_especie->setEnabled(especie && operacao == u"N");
}

void TF_Recebimento_Titulo_Banco::B_ExcluiClick(TComponent*) {
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  if (!tela || !tela->Q_Recebimento_Titulo.isActive() || tela->Q_Recebimento_Titulo.isEmpty())
    return;
  zorda::data::Query* q = &tela->Q_Recebimento_Titulo;
  if (tela->devolucao) {
    // Nothing commits in returns mode: the deletion stays cached until "OK" applies it.
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      return;
    q->deleteRecord();
  } else {
    // Standalone, the record dialog carries out the deletion, so no question is asked here.
    detalhe_->ExcluiRegistro(q);
  }
  mostraTotal();
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(TComponent*) {
  F_PesquisaGlobal->Query.sql().setText(texto("SELECT DESCRICAO \"Descrição\", CODIGO_HISTORICO_BANCARIO \"Código\" FROM ZORDA_FIN.HISTORICO_BANCARIO"
                                              " WHERE DESCRICAO LIKE :wordsearch"));
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (Edit5->isVisible())
    Edit5->setFocus();
  if (v.isNull())
    return;
  Edit5->setText(QString::number(v.toLongLong()));
  historicoExit(true);
}

void TF_Recebimento_Titulo_Banco::b_especieClick(TComponent*) {
  // Offers only species with TIPO 'C'. The choice is trimmed below, in line with the TRIM
  // comparison in documentoExit.
  F_PesquisaGlobal->Query.sql().setText(texto("SELECT CODIGO_ESPECIE \"Espécie\", TIPO \"Tipo\" FROM ZORDA_FIN.ESPECIE_MOVIMENTO WHERE TIPO = 'C'"));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = false;
  const QVariant v = F_PesquisaGlobal->Open();
  if (edEspecie->isVisible())
    edEspecie->setFocus();
  if (!v.isNull())
    edEspecie->setText(v.toString().trimmed());
}

// Turns the typed account number into the internal key conta_, which documentoExit and the insert
// use. If no active, permitted account matches, conta_ becomes 0, so the key of an earlier account
// cannot linger. With mensagens the failure ends in Abort(), and B_OKClick counts on that because
// it does not read the result.
bool TF_Recebimento_Titulo_Banco::contaExit(bool mensagens) {
  QString sql = QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME FROM ZORDA_FIN.CONTA_CORRENTE C WHERE C.NUMERO_CONTA = :CONTA"
                               " AND C.ATIVA = 'S'"
                               " AND ZORDA_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(:TIPO, C.SEQUENCIAL_CONTA_CORRENTE) = 1");
  if (RetornaConfig(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt() == 1)
    sql += QStringLiteral(" AND (C.CODIGO_EMPRESA = :LOCAL OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
                          " WHERE F.CODIGO_EMPRESA_FILIAL = :LOCAL))");
  auto q = novaQuery(sql);
  q->paramByName(QStringLiteral("CONTA")).setValue(edConta->text().trimmed());
  q->paramByName(QStringLiteral("TIPO")).setValue(F_Recebimento_Titulo ? F_Recebimento_Titulo->Edit3->text().trimmed().toDouble() : 0.0);
  // LOCAL exists only when the company filter was added above, so it is looked up with find() and
  // skipped when absent. Setting it once serves both places in the SQL.
  if (auto* p = q->params().find(QStringLiteral("LOCAL")))
    p->setValue(F_Recebimento_Titulo ? F_Recebimento_Titulo->empresaLocal() : QVariant());
  q->open();
  if (q->isEmpty()) {
    conta_ = 0;
    lblConta->setCaption(QString());
    if (mensagens) {
      MessageDlg(texto("Número de Conta Corrente Inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      if (edConta->isVisible())
        edConta->setFocus();
      Abort();
    }
    return false;
  }
  conta_ = q->field(0).asFloat();
  lblConta->setCaption(q->field(1).asString());
  return true;
}

void TF_Recebimento_Titulo_Banco::documentoExit() {
  if (RetornaConfig(QStringLiteral("GERA_DOC_SEQUENCIAL_BANCARIO")).toInt() != 1)
    return;
  // Counts movements with the same account, species and document, so conta_ has to be current.
  // COUNT(*) returns one row even when nothing matches, which is why the field is read without an
  // isEmpty() test.
  auto q = consulta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"
                               " AND TRIM(DOCUMENTO) = :DOCUMENTO AND TRIM(CODIGO_ESPECIE_MOVIMENTO) = :ESPECIE"),
                {{"CONTA", conta_}, {"DOCUMENTO", Edit7->text().trimmed()}, {"ESPECIE", edEspecie->text().trimmed()}});
  if (q->field(0).asInteger() > 0) {
    MessageDlg(texto("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    if (Edit7->isVisible())
      Edit7->setFocus();
    Abort();
  }
}

// Repeats the checks, because OK can be reached without leaving an edit, then writes in one unit:
// bank movement, cached row changes, work table, receipt rows. Account, species, date and history
// are mandatory; the document is not.
void TF_Recebimento_Titulo_Banco::B_OKClick(TComponent*) {
  contaExit(true);
  documentoExit();
  if (edConta->text().trimmed().isEmpty() || edEspecie->text().trimmed().isEmpty() || DateEdit1->date().isNull() ||
      Edit5->text().trimmed().isEmpty()) {
    MessageDlg(texto("Falta Dados !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  const bool devolucao = tela && tela->devolucao;
  const double total = totalLiquido().toDouble();
  zorda::data::Connection& c = conexao();
  // A transaction is started only if none is open. Whether it is committed depends on devolucao
  // and not on who started it, so standalone an already open transaction is committed here too.
  const bool propria = !c.inTransaction();
  if (propria)
    c.startTransaction();
  // In returns mode a failure goes back to the savepoint of this attempt, so a second OK records once.
  if (devolucao)
    executa(QStringLiteral("SAVEPOINT RECEBIMENTO_BANCO_OK"));
  try {
    // A movement always has a number: drawn here unless the document already is one.
    const double movimento = movimento_ != 0 ? movimento_ : ProximoSequencial(QStringLiteral("zorda_fin.sq_movimento_bancario"));
    // The key goes in as conta_, not as the typed account number. The company is taken from the
    // row the cursor stands on, which totalLiquido has restored.
    executa(QStringLiteral("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA,"
                           " CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, ORIGEM, VALOR, CODIGO_EMPRESA) VALUES (:M, :CONTA,"
                           " TRUNC(:DATA), :HISTORICO, :ESPECIE, :DOCUMENTO, 'R', :VALOR, :EMPRESA)"),
            {{"M", movimento},
             {"CONTA", conta_},
             {"DATA", DateEdit1->date()},
             {"HISTORICO", Edit5->text().trimmed().toInt()},
             {"ESPECIE", edEspecie->text().trimmed()},
             {"DOCUMENTO", Edit7->text().trimmed()},
             {"VALOR", total},
             {"EMPRESA", tela ? tela->Q_Recebimento_Titulo.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value() : QVariant()}});
    // In returns mode the record dialog's changes are still cached: they reach the work table first.
    if (tela)
      tela->Q_Recebimento_Titulo.applyUpdates();
    // Has to run before the receipt rows are inserted, as they copy the movement number and the
    // date from the work table. There is no WHERE: all rows of work_recebimento join this one
    // movement.
    executa(QStringLiteral("UPDATE work_recebimento SET SEQUENCIAL_MOVIMENTO_BANCARIO = :M, DATA = TRUNC(:DATA)"),
            {{"M", movimento}, {"DATA", DateEdit1->date()}});
    executa(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,"
                           " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,"
                           " CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2) SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER,"
                           " CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,"
                           " CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2 FROM work_recebimento"));
    if (!devolucao)
      c.commit();
    if (tela)
      tela->Q_Recebimento_Titulo.commitUpdates();
  } catch (...) {
    // Returns mode gives back just this attempt and keeps the outer transaction; standalone the
    // whole transaction goes, if the failure has left one open. The exception is then passed on,
    // so the modal result is not set to mrOk.
    if (devolucao)
      executa(QStringLiteral("ROLLBACK TO SAVEPOINT RECEBIMENTO_BANCO_OK"));
    else if (c.inTransaction())
      c.rollback();
    throw;
  }
  if (tela)
    tela->Reativa_Sql();
  // Must be mrOk: FormClose takes any other result as a cancel and would roll back to the
  // savepoint, which in returns mode removes the rows just written.
  setModalResult(mrOk);
}

// Drops the edits and deletions still cached in the query; what already reached the database is
// undone in FormClose.
void TF_Recebimento_Titulo_Banco::B_CancelaClick(TComponent* Sender) {
  TFilter::B_CancelaClick(Sender);
  if (F_Recebimento_Titulo)
    F_Recebimento_Titulo->Q_Recebimento_Titulo.cancelUpdates();
}

void TF_Recebimento_Titulo_Banco::FormClose(TComponent* Sender, TCloseAction& Action) {
  TFilter::FormClose(Sender, Action);
  if (ModalResult() == mrOk)
    return;
  // Nothing of a cancelled dialog stays: standalone the open transaction goes back, in returns mode
  // only the dialog's own work.
  zorda::data::Connection& c = conexao();
  // savepoint_ is set only if the dialog opened in returns mode inside a transaction. In returns
  // mode without that savepoint neither branch runs, and the transaction is left to the settlement
  // screen.
  if (savepoint_ && c.inTransaction())
    executa(QStringLiteral("ROLLBACK TO SAVEPOINT ") + QLatin1String(kSavepoint));
  else if (!(F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao) && c.inTransaction())
    c.rollback();
}

}  // namespace zorda::finance::receivables
