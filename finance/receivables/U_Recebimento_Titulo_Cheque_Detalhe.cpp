/*
 * Edits one cheque of a settlement in a form bound to the settlement screen's Q_Cheque_Pre, with
 * the bank data typed or taken from a CMC-7 reading. FormShow fills in defaults, decides whether
 * another cheque may be added, opens the transaction and sets which fields accept typing. A
 * reading arrives through the leitor callback or through codigoBarraExit, and both end in
 * leCheque, which puts the parts into the record. Saving and closing branch on devolucao():
 * outside returns mode the base class does the work, in returns mode these methods write or drop
 * the record themselves.
 */
#include "finance/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include "finance/leitor/U_ConfiguracaoLeitor.h"
#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/data/connection.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QGridLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

LibraryGlobal<TF_Recebimento_Titulo_Cheque_Detalhe> F_Recebimento_Titulo_Cheque_Detalhe;

namespace {

// Accented captions go through here because the literal is read as UTF-8; QLatin1String, used for
// component and field names, would show each accented letter as two wrong characters.
QString texto(const char* s) { return QString::fromUtf8(s); }

zorda::data::Field& campo(zorda::data::Query* q, const char* nome) { return q->fieldByName(QLatin1String(nome)); }

}  // namespace

// The data source gets its data set here only when the settlement screen already exists, so that
// screen has to be created first.
TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe")) {
  setCaption(texto("Detalhe Recebimento Cheque"));
  if (F_Recebimento_Titulo)
    ds_.setDataSet(&F_Recebimento_Titulo->Q_Cheque_Pre);
  auto* g = new QGridLayout(ClientArea);
  int linha = 0;
  // Puts label and field on row linha without advancing it, because buttons and texts may still
  // join the row; the caller steps linha when the row is full. The data lambda further down
  // advances it itself.
  auto edit = [&](const char* nome, const char* dado, const char* rotulo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&ds_);
    e->setDataField(QLatin1String(dado));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(nome)), texto(rotulo)), linha, 0);
    g->addWidget(e, linha, 1);
    return e;
  };
  auto dbtexto = [&](const char* nome, const char* dado, int coluna) {
    auto* t = new TDBText(this, ClientArea, QLatin1String(nome));
    t->setDataSource(&ds_);
    t->setDataField(QLatin1String(dado));
    g->addWidget(t, linha, coluna);
    return t;
  };
  auto botao = [&](const char* nome, const char* legenda, int coluna) {
    auto* b = new TSpeedButton(this, ClientArea, QLatin1String(nome), texto(legenda));
    g->addWidget(b, linha, coluna);
    return b;
  };
  edCodigoBarra = edit("edCodigoBarra", "CODIGO_BARRA", "Código de Barras");
  B_CodigoBarra = botao("B_CodigoBarra", "Código Barra", 2);
  B_Configurar = botao("B_Configurar", "Configurar", 3);
  lblLeitor = new TLabel(this, ClientArea, QStringLiteral("lblLeitor"), QStringLiteral("Leitor"));
  lblLeitor->setToolTip(texto("Leitor Desativado"));
  g->addWidget(lblLeitor, linha++, 4);
  edBanco = edit("edBanco", "CODIGO_BANCO", "Banco");
  b_banco = botao("b_banco", "...", 2);
  txtBanco = dbtexto("txtBanco", "BANCO", 3);
  ++linha;
  edAgencia = edit("edAgencia", "CODIGO_AGENCIA", "Agência");
  ++linha;
  edConta = edit("edConta", "NUMERO_CONTA", "Conta");
  ++linha;
  edCheque = edit("edCheque", "NUMERO_CHEQUE", "Cheque");
  ++linha;
  edValor = edit("edValor", "VALOR", "Valor");
  ++linha;
  auto data = [&](const char* nome, const char* dado, const char* rotulo) {
    auto* d = new TDBDateEdit(this, ClientArea, QLatin1String(nome));
    d->setDataSource(&ds_);
    d->setDataField(QLatin1String(dado));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(nome)), texto(rotulo)), linha, 0);
    g->addWidget(d, linha++, 1);
    return d;
  };
  edVencimentoOriginal = data("edVencimentoOriginal", "VENCIMENTO_ORIGINAL", "Vencimento Original");
  edVencimento = data("edVencimento", "VENCIMENTO", "Vencimento");
  edPortador = edit("edPortador", "PORTADOR", "Portador");
  ++linha;
  edEspecie = edit("edEspecie", "CODIGO_ESPECIE", "Espécie");
  b_especie = botao("b_especie", "...", 2);
  txtEspecie = dbtexto("txtEspecie", "DESCRICAO_ESPECIE", 3);
  ++linha;
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_cliente"), QStringLiteral("Cliente")), linha, 0);
  lblCliente = new TLabel(this, ClientArea, QStringLiteral("lblCliente"), QString());
  g->addWidget(lblCliente, linha++, 1, 1, 3);
  lblEmpenho = new TLabel(this, ClientArea, QStringLiteral("lblEmpenho"), QStringLiteral("Empenho"));
  g->addWidget(lblEmpenho, linha, 0);
  txtEmpenho = dbtexto("txtEmpenho", "EMPENHO", 1);
  ++linha;

  // A packet can arrive from the port at any moment, so it is taken only while ativo() holds;
  // otherwise it is dropped and the record stays as it was.
  leitor.lido = [this](const QString& l) {
    if (ativo())
      leCheque(l);
  };
  leitor.estadoMudou = [this](bool aberto) { lblLeitor->setToolTip(aberto ? texto("Leitor Ativado") : texto("Leitor Desativado")); };
  edCodigoBarra->OnExit = [this](TComponent*) { codigoBarraExit(); };
  B_CodigoBarra->OnClick = [this](TComponent* s) { B_CodigoBarraClick(s); };
  B_Configurar->OnClick = [this](TComponent* s) { B_ConfigurarClick(s); };
  edVencimentoOriginal->OnExit = [this](TComponent*) { vencimentoOriginalExit(); };
  edVencimento->OnExit = [this](TComponent*) { vencimentoExit(); };
  edBanco->OnExit = [this](TComponent*) { bancoExit(); };
  edEspecie->OnExit = [this](TComponent*) { especieExit(); };
  b_banco->OnClick = [this](TComponent*) {
    F_PesquisaGlobal->Query.sql().setText(texto("SELECT NOME \"Banco\", CODIGO_BANCO \"Código\" FROM ZORDA_FIN.Banco WHERE NOME LIKE :wordsearch"));
    // The result column counts from 1, so 2 picks CODIGO_BANCO and not the name. WordSearch goes
    // with the :wordsearch parameter of the statement; the lookup of b_especie has no such
    // parameter and switches it off.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    // With a null result, or a record that is not being edited, nothing is written. After the
    // value is set bancoExit is called by hand, because setting a field in code does not leave the
    // edit and the bank name would stay old.
    if (v.isNull() || !editando())
      return;
    campo(MainTable, "CODIGO_BANCO").setValue(v);
    bancoExit();
  };
  b_especie->OnClick = [this](TComponent*) {
    F_PesquisaGlobal->Query.sql().setText(texto("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ZORDA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull() || !editando())
      return;
    campo(MainTable, "CODIGO_ESPECIE").setValue(v);
    especieExit();
  };
  // F3 in either field acts as its "..." button, but only while that button is enabled: with a
  // reader in use b_banco is disabled, so F3 opens no bank search. The key is zeroed so that it
  // counts as handled.
  for (auto [e, b] : std::initializer_list<std::pair<TDBEdit*, TSpeedButton*>>{{edBanco, b_banco}, {edEspecie, b_especie}})
    e->OnKeyDown = [b = b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3 && b->isEnabled()) {
        key = 0;
        b->Click();
      }
    };
}

// The state callback is dropped before the port is closed, because it writes to lblLeitor and
// closing can change the reader's state. The port is closed before the components are destroyed,
// so no packet reaches controls that are gone.
TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
  leitor.estadoMudou = nullptr;
  leitor.fecha();
  destroyComponents();
}

bool TF_Recebimento_Titulo_Cheque_Detalhe::devolucao() const { return F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao; }

bool TF_Recebimento_Titulo_Cheque_Detalhe::editando() const {
  return MainTable && (MainTable->state() == zorda::data::DataSetState::Edit || MainTable->state() == zorda::data::DataSetState::Insert);
}

// With a search or message window open on top, activeModalWidget() is that window and the answer
// is false, so a reading cannot change the record behind it.
bool TF_Recebimento_Titulo_Cheque_Detalhe::ativo() const {
  const QWidget* modal = QApplication::activeModalWidget();
  return isVisible() && isModalRunning() && (!modal || modal == this);
}

// Order matters here: FirstTabField is set before the base FormShow, and the test on several
// titles comes before startTransaction, so a refused cheque closes the form without starting a
// transaction here.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(TComponent* Sender) {
  FirstTabField = edBanco;
  TF_DetailGrid2::FormShow(Sender);
  lblEmpenho->setCaption(RetornaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt() == 0 ? QStringLiteral("Empenho") : texto("Conta Contábil"));
  TF_Recebimento_Titulo* tela = F_Recebimento_Titulo;
  TF_Recebimento_Titulo_Cheque* dialogo = F_Recebimento_Titulo_Cheque;
  if (!tela || !MainTable)
    return;
  zorda::data::Query& w = tela->Q_Recebimento_Titulo;
  const bool inserindo = MainTable->state() == zorda::data::DataSetState::Insert;
  // Only a new cheque entered with operacao "N" takes the client and the empenho from the current
  // title; a cheque opened for change keeps its own. With mostra_valor set, a totalLiquido() of
  // 250.00 is proposed as VALOR.
  if (dialogo && dialogo->operacao == u"N" && inserindo) {
    campo(MainTable, "CODIGO_CLIENTE").setValue(w.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    campo(MainTable, "CODIGO_EMPENHO").setValue(w.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    campo(MainTable, "NUMERO_COBRANCA").setValue(0);
    if (mostra_valor && dialogo)
      campo(MainTable, "VALOR").setValue(dialogo->totalLiquido().toDouble());
  }
  // EMPENHO is a field of the record, so its description is written only while the record accepts
  // changes. The client's name goes to a label and is shown in any state.
  if (editando())
    campo(MainTable, "EMPENHO").setValue(RetornaValor(QStringLiteral("ZORDA_GER.Empenho"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"),
                                                      QString(), campo(MainTable, "CODIGO_EMPENHO").value()));
  lblCliente->setCaption(RetornaValor(QStringLiteral("ZORDA_FIN.Cliente"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                                      campo(MainTable, "CODIGO_CLIENTE").value())
                             .toString());
  // Several titles are paid by one cheque: once a cheque exists no second one is added.
  const int titulos = w.recordCount();
  // With one title this test blocks nothing. With 3 titles and v_total_cheques_inserido at 0 the
  // first cheque passes; with that total at 150.00 a new record is cancelled and the form closes,
  // while an existing cheque still opens, with B_Novo disabled.
  if (titulos < 2 || tela->v_total_cheques_inserido == 0) {
    if (dialogo)
      dialogo->B_Adiciona->setEnabled(true);
    B_Novo->setEnabled(true);
  } else if (inserindo) {
    MainTable->cancel();
    if (dialogo)
      dialogo->B_Adiciona->setEnabled(false);
    Close();
    return;
  } else {
    B_Novo->setEnabled(false);
  }
  zorda::data::Connection* db = MainTable->connection();
  // A transaction that is already open is joined, so in returns mode the cheque falls under the
  // return's own.
  if (db && !db->inTransaction())
    db->startTransaction();
  utiliza_leitor_cheque = RetornaConfig(QStringLiteral("UTILIZA_LEITOR_CHEQUE")).toInt();
  const std::initializer_list<QWidget*> manuais = {edBanco, edAgencia, edConta, edCheque};
  // Without a reader the bank, branch, account and cheque number are typed and the bar code is
  // locked. With the setting at 1 those four are locked and get their values from leCheque.
  if (utiliza_leitor_cheque != 1) {
    B_Configurar->setVisible(false);
    lblLeitor->setVisible(false);
    for (QWidget* e : manuais)
      AjustaCampoEdicao(e, 1);
    b_banco->setEnabled(true);
    AjustaCampoEdicao(edCodigoBarra, 0);
    B_CodigoBarra->setEnabled(false);
  } else {
    B_Configurar->setVisible(true);
    lblLeitor->setVisible(true);
    for (QWidget* e : manuais)
      AjustaCampoEdicao(e, 0);
    b_banco->setEnabled(false);
    // Type "L" types into the bar-code field, so the field is open and its button disabled.
    // Another type, or a station with no row, leaves the field locked until B_CodigoBarra is
    // clicked. If the set-up throws, the error ends here and the field is opened for typing, so
    // the dialog stays usable without the port.
    try {
      configuraLeitor();
      const bool digitado = Tipo_Leitor == u"L";
      AjustaCampoEdicao(edCodigoBarra, digitado ? 1 : 0);
      B_CodigoBarra->setEnabled(!digitado);
    } catch (...) {
      AjustaCampoEdicao(edCodigoBarra, 1);
      B_CodigoBarra->setEnabled(false);
    }
  }
  if (edCodigoBarra->isVisible())
    edCodigoBarra->setFocus();
}

// Tipo_Leitor is set before the port is tried and is empty when the station has no row. Only type
// "S" touches the port. Errors are shown and thrown again, because FormShow needs them to fall
// back to typing.
void TF_Recebimento_Titulo_Cheque_Detalhe::configuraLeitor() {
  try {
    auto q = consulta(QStringLiteral("SELECT TIPO_LEITOR, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR,"
                                     " CONTROLE_FLUXO_LEITOR FROM ZORDA_PCP.PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = :EMPRESA AND ESTACAO = :ESTACAO"),
                      {{"EMPRESA", RetornaEmpresa()}, {"ESTACAO", RetornaNomeEstacao().toUpper()}});
    Tipo_Leitor = q->isEmpty() ? QString() : q->field(0).asString();
    if (!q->isEmpty() && Tipo_Leitor == u"S") {
      leitor.fecha();
      // The field numbers follow the SELECT: 1 port, 2 bits per second, 3 data bits, 4 stop bits,
      // 5 parity, 6 flow control. A change in the column list has to be repeated here.
      leitor.configuracao = aplicaParametrosLeitor(leitor.configuracao, q->field(1).value(), q->field(2).value(), q->field(3).value(),
                                                   q->field(4).value(), q->field(5).value(), q->field(6).value());
      leitor.abre();
    }
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    MessageDlg(texto("Problemas ao abrir conexão com o leitor de CodBar!") + QLatin1Char('\r') +
                   texto("Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    throw;
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_ConfigurarClick(TComponent*) {
  try {
    leitor.fecha();
    // The set-up dialog is given the copy c, which replaces the reader's configuration only on OK;
    // after a cancel the port reopens with the old one.
    ConfiguracaoPorta c = leitor.configuracao;
    auto* f = zorda::ui::create<zorda::finance::leitor::TF_ConfiguracaoLeitor>(this, c);
    // Frees the dialog when the block is left, also when ShowModal() or abre() throws.
    struct Libera {
      zorda::finance::leitor::TF_ConfiguracaoLeitor* f;
      ~Libera() { f->Free(); }
    } libera{f};
    if (f->ShowModal() == mrOk)
      leitor.configuracao = c;
    if (!leitor.aberto())
      leitor.abre();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
  }
}

// The line is split before the record is touched, so one that separaCmc7 refuses by throwing
// leaves the record unchanged and not even in edit state. Errors other than EAbort end here with a
// message, so the caller goes on after a failed reading.
void TF_Recebimento_Titulo_Cheque_Detalhe::leCheque(const QString& lido) {
  if (!MainTable)
    return;
  try {
    const LeituraCmc7 r = separaCmc7(lido);
    if (!editando())
      MainTable->edit();
    campo(MainTable, "CODIGO_BANCO").setValue(r.banco);
    bancoExit();
    campo(MainTable, "CODIGO_AGENCIA").setValue(r.agencia);
    campo(MainTable, "NUMERO_CHEQUE").setValue(r.cheque);
    campo(MainTable, "NUMERO_CONTA").setValue(r.conta);
    campo(MainTable, "CODIGO_BARRA").setValue(r.codigoBarra);
    if (edVencimentoOriginal->isEnabled() && edVencimentoOriginal->isVisible())
      edVencimentoOriginal->setFocus();
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    MessageDlg(texto("Erro na leitura do cheque!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::codigoBarraExit() {
  if (!MainTable)
    return;
  // A reader typing into the field: what it typed is read like a packet.
  if (utiliza_leitor_cheque == 1 && !edCodigoBarra->isReadOnly() && !edCodigoBarra->text().trimmed().isEmpty())
    leCheque(edCodigoBarra->text());
  const QString barra = campo(MainTable, "CODIGO_BARRA").asString();
  // Tested only for a new cheque, and after leCheque has put the split-off bar code in place of
  // the typed line. An empty code or 30 characters pass, 29 or 31 are refused. Abort leaves by an
  // exception, so the code that called this handler stops too.
  if (MainTable->state() == zorda::data::DataSetState::Insert && !barra.isEmpty() && barra.size() != 30) {
    MessageDlg(texto("Quantidade de caracteres inválida para o código de barras !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (edCodigoBarra->isVisible())
      edCodigoBarra->setFocus();
    Abort();
  }
  // An enabled B_CodigoBarra means the field is opened only on request, so it is locked again on
  // leaving.
  if (B_CodigoBarra->isEnabled())
    AjustaCampoEdicao(edCodigoBarra, 0);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_CodigoBarraClick(TComponent*) {
  AjustaCampoEdicao(edCodigoBarra, 1);
  if (edCodigoBarra->isVisible())
    edCodigoBarra->setFocus();
}

// Compares dates with the server's clock and not the station's: with the server on 10 March, 9
// March is refused and 10 March accepted. An accepted or empty date overwrites VENCIMENTO.
void TF_Recebimento_Titulo_Cheque_Detalhe::vencimentoOriginalExit() {
  if (!MainTable || MainTable->state() != zorda::data::DataSetState::Insert)
    return;
  zorda::data::Field& f = campo(MainTable, "VENCIMENTO_ORIGINAL");
  if (!f.isNull() && f.asDateTime().date() < RetornaDataServidor().date()) {
    MessageDlg(texto("Data de vencimento não pode ser menor que a data atual!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (edVencimentoOriginal->isVisible())
      edVencimentoOriginal->setFocus();
    return;
  }
  campo(MainTable, "VENCIMENTO").setValue(f.value());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::vencimentoExit() {
  if (!MainTable)
    return;
  zorda::data::Field& f = campo(MainTable, "VENCIMENTO");
  if (!f.isNull() && f.asDateTime().date() < RetornaDataServidor().date()) {
    MessageDlg(texto("Data de vencimento não pode ser menor que a data atual!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (edVencimento->isVisible())
      edVencimento->setFocus();
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::bancoExit() {
  if (!editando())
    return;
  campo(MainTable, "BANCO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                                                  campo(MainTable, "CODIGO_BANCO").value()));
}

void TF_Recebimento_Titulo_Cheque_Detalhe::especieExit() {
  if (!editando())
    return;
  campo(MainTable, "DESCRICAO_ESPECIE")
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"), QString(),
                             campo(MainTable, "CODIGO_ESPECIE").value()));
}

// The post comes first because a record still being edited is not yet among the cached changes.
// applyUpdates sends these to the database and commitUpdates empties the cache; neither commits
// the transaction.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(TComponent* Sender) {
  if (devolucao()) {
    // Written inside the return's transaction; the wizard commits or rolls it back.
    ExecutaOnExit();
    if (editando())
      MainTable->post();
    MainTable->applyUpdates();
    MainTable->commitUpdates();
    lblCliente->setCaption(QString());
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
  lblCliente->setCaption(QString());
}

// operacao goes back to "N" because FormShow gives the client, empenho and value defaults only to
// cheques entered that way.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(TComponent* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  lblCliente->setCaption(QString());
  if (F_Recebimento_Titulo_Cheque)
    F_Recebimento_Titulo_Cheque->operacao = QStringLiteral("N");
}

// The base FormClose is not called in returns mode, so Action keeps the value it came with.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  if (!devolucao()) {
    TF_DetailGrid2::FormClose(Sender, Action);
    return;
  }
  // In returns mode an unsaved cheque is dropped without touching the return's transaction.
  if (editando())
    MainTable->cancel();
}

}  // namespace zorda::finance::receivables
