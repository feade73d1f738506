/*
 * Runs the registry check of a load's clients in a modal window and leaves the verdict in
 * bloqueado, sMsg and qtdeNaoConsultado for the caller. gerenciaConsultaClienteSefaz stores the
 * load number and opens the window; its first activation starts consultarClientes, which walks the
 * rows of listaSql(), queries F_SEFAZ, writes the outcome to the database and prints a line per
 * row. F_SEFAZ exists from FormCreate to FormDestroy, so the loop must run between the two.
 * Subclasses supply the row list, the situation column and the text for clients that are not legal
 * entities, while validarPedidosSemConsulta is a separate permission and login step.
 */
#include "framework/services/ConsultaClienteSefaz.h"

#include "framework/U_ZORDA.h"
#include "framework/services/U_ExpedicaoLogin.h"
#include "framework/services/U_SEFAZ.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace zorda::framework::services {

namespace {
// Inner column widths are 8, 31, 17 and 12 characters. Every printed row has to match them: the
// client column's 31 is an 8-digit code, a hyphen and a 22-character name, and the status texts
// are padded to 17.
const QString kSeparador = QStringLiteral("+--------+-------------------------------+-----------------+------------+");
const QString kTitulo = QStringLiteral("| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |");
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);
const QColor kPreto(0, 0, 0);
// This text and the next become HISTORICO in the client's occurrence log: this one when the
// registry gave one of the handled results, the other when it did not.
const QString kConsultaAutomatica = QStringLiteral("Consulta Automática Sefaz");
const QString kSemConexao = QStringLiteral(
    "Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.");
}  // namespace

TConsultaClienteSefazBase::TConsultaClienteSefazBase(TComponent* owner, const QString& name)
    : TF_Single_Form5(owner, name) {
  setCaption(QStringLiteral("Consulta Cliente Sefaz"));
  setBorderStyle(TBorderStyle::bsDialog);
  resize(640, 420);
  auto* layout = new QVBoxLayout(ClientArea);
  pnlTop = new TPanel(this, ClientArea, QStringLiteral("pnlTop"));
  auto* top = new QVBoxLayout(pnlTop);
  lblConsultandoRomaneio = new TLabel(this, pnlTop, QStringLiteral("lblConsultandoRomaneio"), QStringLiteral("Consultando Romaneio..."));
  lblConsultandoRomaneio->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
  top->addWidget(lblConsultandoRomaneio);
  barraProgressoConsulta = new QProgressBar(pnlTop);
  barraProgressoConsulta->setObjectName(QStringLiteral("barraProgressoConsulta"));
  top->addWidget(barraProgressoConsulta);
  layout->addWidget(pnlTop);
  pnlCenter = new TPanel(this, ClientArea, QStringLiteral("pnlCenter"));
  auto* center = new QVBoxLayout(pnlCenter);
  center->setContentsMargins(15, 15, 15, 15);
  redtResultado = new QTextEdit(pnlCenter);
  redtResultado->setObjectName(QStringLiteral("redtResultado"));
  redtResultado->setReadOnly(true);
  // Wrapping would break a table row in two on a narrow window; with the fixed-pitch font below,
  // each row stays on one line and its bars stay aligned.
  redtResultado->setLineWrapMode(QTextEdit::NoWrap);
  redtResultado->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font(QStringLiteral("Lucida Console"));
  // The hint makes Qt pick another fixed-pitch font where the named one is not installed, which
  // keeps the columns straight.
  font.setStyleHint(QFont::Monospace);
  redtResultado->setFont(font);
  center->addWidget(redtResultado);
  // The stretch factor gives the extra height to the result area, so the top panel keeps its size
  // when the window grows.
  layout->addWidget(pnlCenter, 1);
}

void TConsultaClienteSefazBase::FormCreate(TComponent* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // One query form serves all rows of the window's life; consultarClientes uses it without a null
  // check, so it must be created before the first activation.
  F_SEFAZ = zorda::ui::create<TF_SEFAZ>(this);
}

void TConsultaClienteSefazBase::FormDestroy(TComponent* Sender) {
  if (F_SEFAZ) {
    TF_SEFAZ* f = F_SEFAZ;
    // The pointer is cleared before the form is freed, so code that runs during Free() finds null
    // instead of a half-destroyed form.
    F_SEFAZ = nullptr;
    f->Free();
  }
  TF_Single_Form5::FormDestroy(Sender);
}

void TConsultaClienteSefazBase::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  limparResultado();
  // Rearms FormActivate for this showing. The reset has to come before the activation, because
  // that is where the consultation starts.
  consultou_ = false;
}

void TConsultaClienteSefazBase::FormActivate(TComponent*) {
  if (consultou_)
    return;
  // Set before the run, not after it: escreve() processes events inside the loop, and an
  // activation arriving then would start a second consultation on top of the first.
  consultou_ = true;
  executaConsultaSefaz();
}

void TConsultaClienteSefazBase::limparResultado() {
  barraProgressoConsulta->setValue(0);
  lblConsultandoRomaneio->setCaption(QString());
  redtResultado->clear();
}

// The load number is stored first because both the existence test and the row query read it from
// the member. ShowModal() returns after the window closes, and by then consultarClientes has
// filled the result members. When no order asks for the check the window stays closed, and the
// block flag and the counter are reset so that an earlier load's values are not read as this
// one's.
void TConsultaClienteSefazBase::gerenciaConsultaClienteSefaz(double romaneio) {
  romaneioConsulta = romaneio;
  if (existePedidoParaConsultar()) {
    ShowModal();
    return;
  }
  bloqueado = false;
  qtdeNaoConsultado = 0;
}

void TConsultaClienteSefazBase::executaConsultaSefaz() { consultarClientes(); }

// Sums the category flag over the load's orders. An order without a category, or whose flag is
// null, counts as 1; with one such order and another flagged 0 the sum is 1 and the window opens.
// The outer NVL turns the null sum of a load without orders into 0, and an aggregate query returns
// a row even then, so field(0) can be read directly.
bool TConsultaClienteSefazBase::existePedidoParaConsultar() {
  auto q = novaQuery(QStringLiteral(
      "SELECT NVL(SUM(NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1)), 0) FROM ZORDA_VEN.PEDIDO PD "
      "LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO "
      "WHERE PD.SEQUENCIAL_ROMANEIO = :ROMANEIO"));
  q->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(romaneioConsulta);
  q->open();
  return q->field(0).asFloat() > 0;
}

// Appends through a cursor of its own, so the user's selection in the result area is left alone.
void TConsultaClienteSefazBase::escreve(const QString& line, const QColor& color) {
  QTextCursor c(redtResultado->document());
  c.movePosition(QTextCursor::End);
  QTextCharFormat format;
  format.setForeground(color);
  // A new document already has one empty block; inserting another before the first line would
  // leave a blank line on top.
  if (!redtResultado->document()->isEmpty())
    c.insertBlock();
  c.insertText(line, format);
  // The loop runs on the interface thread, so pending events are handled here to let the window
  // repaint after each line. Mouse and keyboard input is held back, which stops a click from
  // acting on the form in the middle of the loop.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Returns the first letter of the client's most recent history entry, or 'N' when there is no
// entry or its type is empty. Oracle sorts nulls first in a descending order, hence NULLS LAST: an
// undated entry must not pass for the latest. Entries with the same date are decided by the higher
// id.
QChar TConsultaClienteSefazBase::situacaoBloqueioCliente(double cliente) {
  auto q = novaQuery(QStringLiteral(
      "SELECT TIPO FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE "
      "ORDER BY DATA DESC NULLS LAST, ID_HISTORICO_BLOQUEIO DESC"));
  q->paramByName(QStringLiteral("CLIENTE")).setAsFloat(cliente);
  q->open();
  const QString tipo = q->isEmpty() ? QString() : q->field(0).asString();
  return tipo.isEmpty() ? QLatin1Char('N') : tipo.at(0);
}

// Logs one consultation. With an XML answer the file name is the CGC followed by the day as
// DDMMYYYY and ".xml"; with an empty one TEM_ARQUIVO is 0 and both the name and the file stay
// null, so a name is stored just when there is content for it. USER is the database account of the
// session.
void TConsultaClienteSefazBase::gravarOcorrenciaCliente(double cliente, const QString& cgc, const QString& historico,
                                                        const QString& xml) {
  auto q = novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, TIPO_CONSULTA, "
      "TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, NOME_ARQUIVO, ARQUIVO) "
      "VALUES (ZORDA_FIN.SQ_OCORRENCIA_CLIENTE.NEXTVAL, :CLIENTE, SYSDATE, 'Z', 0, :HISTORICO, SYSDATE, USER, "
      "DECODE(:TEM_ARQUIVO, 1, :CGC || TO_CHAR(SYSDATE, 'DDMMYYYY') || '.xml', NULL), :ARQUIVO)"));
  q->paramByName(QStringLiteral("CLIENTE")).setAsFloat(cliente);
  q->paramByName(QStringLiteral("HISTORICO")).setAsString(historico);
  q->paramByName(QStringLiteral("TEM_ARQUIVO")).setAsInteger(xml.isEmpty() ? 0 : 1);
  q->paramByName(QStringLiteral("CGC")).setAsString(cgc);
  if (xml.isEmpty())
    q->paramByName(QStringLiteral("ARQUIVO")).clear();
  else
    q->paramByName(QStringLiteral("ARQUIVO")).setAsMemo(xml);
  q->execSql();
}

// Adds a history entry of type 'B' dated now, the value situacaoBloqueioCliente looks for, so
// later checks stop this client before any registry call.
void TConsultaClienteSefazBase::gravarBloqueioCliente(double cliente) {
  auto q = novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, "
      "USUARIO, TIPO_MOTIVO) VALUES (ZORDA_FIN.SQ_HISTORICO_BLOQUEIO_CLIENTE.NEXTVAL, SYSDATE, "
      "'NEGATIVADO - INATIVO NA SEFAZ', 'B', :CLIENTE, USER, 7)"));
  q->paramByName(QStringLiteral("CLIENTE")).setAsFloat(cliente);
  q->execSql();
}

// Writes one of two columns with a single statement. Type 1 changes the column from
// colunaSituacao(), type 2 changes SITUACAO_SEFAZ_REMESSA, and DECODE assigns the other column its
// own value. A type other than 1 or 2 leaves both as they were.
void TConsultaClienteSefazBase::atualizarSituacaoPedido(double pedido, int tipoConsulta, const QString& situacao) {
  const QString col = colunaSituacao();
  // A column name cannot be a bind parameter, so it is put into the text; arg() replaces both
  // occurrences of %1. The name must come from code, not from user input.
  auto q = novaQuery(QStringLiteral(
                         "UPDATE ZORDA_VEN.PEDIDO SET %1 = DECODE(:TIPO, 1, :SITUACAO, %1), "
                         "SITUACAO_SEFAZ_REMESSA = DECODE(:TIPO, 2, :SITUACAO, SITUACAO_SEFAZ_REMESSA) "
                         "WHERE SEQUENCIAL_PEDIDO = :PEDIDO")
                         .arg(col));
  q->paramByName(QStringLiteral("TIPO")).setAsInteger(tipoConsulta);
  q->paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
  q->paramByName(QStringLiteral("PEDIDO")).setAsFloat(pedido);
  q->execSql();
}

void TConsultaClienteSefazBase::consultarClientes() {
  // The results are cleared before the query, so a list without rows ends with no block and
  // nothing pending.
  bloqueado = false;
  qtdeNaoConsultado = 0;
  sMsg.clear();
  auto q = novaQuery(listaSql());
  q->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(romaneioConsulta);
  q->open();
  if (q->isEmpty()) {
    redtResultado->setPlainText(QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR"));
    return;
  }
  barraProgressoConsulta->setMaximum(q->recordCount());
  barraProgressoConsulta->setValue(0);
  // The cast keeps the number whole: QString::number on a double uses six significant digits and
  // would show 1234567 as 1.23457e+06.
  lblConsultandoRomaneio->setCaption(QStringLiteral("Consultando o Romaneio... ") + QString::number(qint64(romaneioConsulta)));
  escreve(kSeparador, kPreto);
  escreve(kTitulo, kPreto);
  escreve(kSeparador, kPreto);
  // Marks the load as blocked and adds the client's code to sMsg, separated by carriage returns:
  // clients 57 and 80 give "57\r80". Repeats are not filtered, so a client blocked on two rows is
  // listed twice.
  auto bloqueia = [this](qint64 cliente) {
    bloqueado = true;
    if (!sMsg.isEmpty())
      sMsg += QLatin1Char('\r');
    sMsg += QString::number(cliente);
  };
  for (; !q->eof(); q->next()) {
    barraProgressoConsulta->setValue(barraProgressoConsulta->value() + 1);
    const double pedido = q->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    const int tipo = q->fieldByName(QStringLiteral("TIPO_CONSULTA")).asInteger();
    const double empresa = q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    const qint64 cliente = qint64(q->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
    const QString cgc = q->fieldByName(QStringLiteral("CGC")).asString();
    const QString uf = q->fieldByName(QStringLiteral("UF")).asString();
    const QString pessoa = q->fieldByName(QStringLiteral("TIPO_PESSOA")).asString();
    // The last argument also cuts names longer than 22 characters; without it a long name would
    // push the status columns to the right.
    const QString nome = q->fieldByName(QStringLiteral("NOME_FANTASIA")).asString().leftJustified(22, QLatin1Char(' '), true);
    // The three-argument arg() substitutes in one pass, so a "%1" inside a client's name is
    // printed as it is. Order 1234 and client 57 give "|    1234|      57-" followed by the padded
    // name and a bar.
    const QString inicio = QStringLiteral("|%1|%2-%3|")
                               .arg(QString::asprintf("%8lld", qint64(pedido)), QString::asprintf("%8lld", cliente), nome);
    // The try block wraps a single row, so a failure on one client does not keep the following
    // ones from being checked.
    try {
      // This test comes first and ends the row: a client already blocked costs no registry call,
      // and neither the order nor the occurrence log is written. The row counts as a block, not as
      // a missing consultation, although its status reads NAO CONSULTADO.
      if (situacaoBloqueioCliente(double(cliente)) == QLatin1Char('B')) {
        escreve(inicio + QStringLiteral(" NAO CONSULTADO  |     SIM    |"), kVermelho);
        bloqueia(cliente);
        continue;
      }
      // Clients other than legal entities are marked 'H' without a registry call; no occurrence is
      // logged because there is no answer to keep.
      if (pessoa != QLatin1String("J")) {
        atualizarSituacaoPedido(pedido, tipo, QStringLiteral("H"));
        escreve(inicio + statusPessoaFisica(), kVerde);
        continue;
      }
      const int resultado = F_SEFAZ->ConsultaCNPJ(empresa, cgc, uf);
      // Copied from the query form right after the call, while it still belongs to this row.
      const QString xml = F_SEFAZ->XMLCadastro.XML;
      // Results 0, 2 and -1 release the order with 'H' and differ in the printed text. Result 1 is
      // the one that blocks both client and order. Any other value means no answer was obtained:
      // the order gets 'N' and the counter goes up, but the client is not blocked.
      switch (resultado) {
        case 0:
          gravarOcorrenciaCliente(double(cliente), cgc, kConsultaAutomatica, xml);
          atualizarSituacaoPedido(pedido, tipo, QStringLiteral("H"));
          escreve(inicio + QStringLiteral(" HABILITADO      |     NÃO    |"), kVerde);
          break;
        case 1:
          gravarOcorrenciaCliente(double(cliente), cgc, kConsultaAutomatica, xml);
          // The history entry outlives this run: it blocks the client itself, while the situation
          // written next concerns this order alone.
          gravarBloqueioCliente(double(cliente));
          atualizarSituacaoPedido(pedido, tipo, QStringLiteral("B"));
          escreve(inicio + QStringLiteral(" BLOQUEADO       |     SIM    |"), kVermelho);
          bloqueia(cliente);
          break;
        case 2:
          gravarOcorrenciaCliente(double(cliente), cgc, kConsultaAutomatica, xml);
          atualizarSituacaoPedido(pedido, tipo, QStringLiteral("H"));
          escreve(inicio + QStringLiteral("UF sem Webservice|     NÃO    |"), kVerde);
          break;
        case -1:
          gravarOcorrenciaCliente(double(cliente), cgc, kConsultaAutomatica, xml);
          atualizarSituacaoPedido(pedido, tipo, QStringLiteral("H"));
          escreve(inicio + QStringLiteral(" ISENTO          |     NÃO    |"), kVerde);
          break;
        default:
          gravarOcorrenciaCliente(double(cliente), cgc, kSemConexao, xml);
          atualizarSituacaoPedido(pedido, tipo, QStringLiteral("N"));
          escreve(inicio + QStringLiteral(" NAO CONSULTADO  |     NÃO    |"), kPreto);
          qtdeNaoConsultado += 1;
          break;
      }
    } catch (const std::exception&) {
      // A row that could not be consulted or written is one more row without a consultation, so the
      // caller asks for the release instead of going on.
      escreve(QStringLiteral("***ERRO NA CONSULTA A SEFAZ***"), kVermelho);
      qtdeNaoConsultado += 1;
    }
  }
  escreve(kSeparador, kPreto);
}

// Type 1: the order's client when its category asks for the consultation; type 2: the remittance client.
QString TConsultaClienteSefazBase::listaPedidos(const QString& pedidosDoRomaneio, const QString& geraRemessa) {
  // The %1 here is the type number, while in origem %1 is the client column and %2 the order
  // filter; each text is filled separately before they are joined.
  const QString colunas = QStringLiteral(
      "PD.SEQUENCIAL_PEDIDO, %1 TIPO_CONSULTA, PD.CODIGO_EMPRESA, C.CODIGO_CLIENTE, C.CGC, C.UF, C.TIPO_PESSOA, "
      "C.NOME_FANTAZIA NOME_FANTASIA ");
  const QString origem = QStringLiteral(
      "FROM ZORDA_VEN.PEDIDO PD JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = PD.SEQUENCIAL_ROMANEIO "
      "LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO "
      "JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = %1 WHERE %2 ");
  // UNION ALL keeps both halves, so an order with a consulted client and a remittance client
  // yields two rows. ORDER BY 1, 2 sorts by order number and then by type, which puts the order's
  // own client before the remittance one. Both arguments go into the SQL unquoted and must be
  // expressions written in code; geraRemessa is compared with 1.
  return QStringLiteral("SELECT ") + colunas.arg(1) + origem.arg(QStringLiteral("PD.CODIGO_CLIENTE"), pedidosDoRomaneio) +
         QStringLiteral("AND NVL(CP.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1 UNION ALL SELECT ") + colunas.arg(2) +
         origem.arg(QStringLiteral("PD.CODIGO_CLIENTE_REMESSA"), pedidosDoRomaneio) + QStringLiteral("AND ") + geraRemessa +
         QStringLiteral(" = 1 AND PD.CODIGO_CLIENTE_REMESSA IS NOT NULL ORDER BY 1, 2");
}

// Lets an authorised employee release a load with clients left unconsulted. It needs the flag of
// the current database user to be 1 and then a successful login; the result is whether that login
// connected.
bool TConsultaClienteSefazBase::validarPedidosSemConsulta() {
  auto q = novaQuery(QStringLiteral(
      "SELECT LIBERA_PEDIDO_SEM_SINTEGRA FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)"));
  q->open();
  // No employee row, a null flag and any value other than 1 are all refused. The emptiness test
  // must stay first, since the others read the row. Abort() is relied on to leave the method, as
  // no return follows it.
  if (q->isEmpty() || q->field(0).isNull() || q->field(0).asInteger() != 1) {
    MessageDlg(QStringLiteral("Usuário sem permissão para Liberar Romaneio"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  F_ExpedicaoLogin = zorda::ui::create<TF_ExpedicaoLogin>(this);
  bool conectou = false;
  try {
    F_ExpedicaoLogin->ShowModal();
    // Read before the dialog is freed, because the flag belongs to it.
    conectou = F_ExpedicaoLogin->Conectou;
  } catch (...) {
    // The dialog is freed here too when showing it throws; the exception then goes on to the
    // caller.
    TF_ExpedicaoLogin* f = F_ExpedicaoLogin;
    F_ExpedicaoLogin = nullptr;
    f->Free();
    throw;
  }
  TF_ExpedicaoLogin* f = F_ExpedicaoLogin;
  F_ExpedicaoLogin = nullptr;
  f->Free();
  return conectou;
}

}  // namespace zorda::framework::services
