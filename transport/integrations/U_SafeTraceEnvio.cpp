/*
 * Sends a load's traceability messages to the provider, one order at a time. For each order the
 * data is built, optionally stored as XML, read back from the order's row and passed to the
 * sender, and the answer is searched for a failure word. The database rows are the link between
 * storing and sending, so the sender gets what the table holds and not the object in memory. The
 * first failure stops the loop, marks the load "P", queues a notice and is raised again with a
 * common prefix. Missing parameters are raised earlier, without mark or notice.
 */
#include "transport/integrations/U_SafeTraceEnvio.h"

#include "framework/DataModule_Library.h"
#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "transport/integrations/IntegrationSettings.h"
#include "transport/integrations/U_MonitoramentoViagemEnvio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

namespace zorda::transport::integrations {

namespace {

// Fixed notation in the C locale, so a key reads as plain digits in messages: 1234567 gives
// "1234567", with no exponent, group separator or trailing zeros.
QString numero(double n) {
  return QLocale::c().toString(n, 'f', QLocale::FloatingPointShortest);
}

struct ParametrosSafeTrace {
  int integra = 0;
  QString url, usuario, senha, destinatario;
  double idAutoTexto = 0;
};

// A company without a parameter row gets the defaults, whose integra of 0 makes
// EnviarIntegracaoSafeTrace return without sending or raising.
ParametrosSafeTrace leParametros(double codigoEmpresa, zorda::data::Connection* database) {
  zorda::data::Query q(database);
  q.sql().setText(QStringLiteral(
      "SELECT INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE, DESTINATARIO_SAFE_TRACE, "
      "ID_AUTO_TEXTO_SAFE_TRACE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
  q.open();
  ParametrosSafeTrace p;
  if (q.isEmpty()) return p;
  p.integra = q.fieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).asInteger();
  p.url = q.fieldByName(QStringLiteral("URL_SAFE_TRACE")).asString();
  p.usuario = q.fieldByName(QStringLiteral("USUARIO_SAFE_TRACE")).asString();
  p.senha = q.fieldByName(QStringLiteral("SENHA_SAFE_TRACE")).asString();
  p.destinatario = q.fieldByName(QStringLiteral("DESTINATARIO_SAFE_TRACE")).asString();
  p.idAutoTexto = q.fieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).asFloat();
  return p;
}

// Tells GravaXMLSafeTrace whether to update or insert, so that storing a message again reuses the
// row of the same key.
bool existe(zorda::data::Connection* database, const QString& sql, const QString& param, double valor) {
  zorda::data::Query q(database);
  q.sql().setText(sql);
  q.paramByName(param).setAsFloat(valor);
  q.open();
  return !q.isEmpty();
}

// Runs either an UPDATE or an INSERT: both statements must name the key as `param` and the text as
// :XML_REMESSA. The message is bound as a memo because its length grows with the boxes and entries
// of the order. Database errors leave as ESafeTrace.
void grava(zorda::data::Connection* database, const QString& sql, const QString& param, double chave,
           const QString& xml) {
  try {
    zorda::data::Query q(database);
    q.sql().setText(sql);
    q.paramByName(param).setAsFloat(chave);
    q.paramByName(QStringLiteral("XML_REMESSA")).setAsMemo(xml);
    q.execSql();
  } catch (const std::exception& e) {
    throw ESafeTrace(QStringLiteral("Erro na gravação do XML de Integração Safe Trace ") + QString::fromUtf8(e.what()));
  }
}

// Keeps a fault in building the XML apart from a fault in writing it, by its own text in the
// error.
QString serializa(const std::function<QString()>& f) {
  try {
    return f();
  } catch (const std::exception& e) {
    throw ESafeTrace(QStringLiteral("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") +
                     QString::fromUtf8(e.what()));
  }
}

// An ESafeTrace hands over its own message; any other exception has only what(), which is read as
// UTF-8.
QString causa(const std::exception& e) {
  if (const auto* s = dynamic_cast<const ESafeTrace*>(&e)) return s->message();
  return QString::fromUtf8(e.what());
}

// The library call: the file beside the executable, the answer copied.
QString ChamaEnvioXMLSafeTrace(zorda::net::XmlSender& sender, const QString& url, const QString& xml,
                               const QString& usuario, const QString& senha) {
  try {
    return sender.send(url, xml, usuario, senha);
  } catch (const zorda::net::NativeSenderError& e) {
    // A missing file gets a fixed text and a failed load keeps the sender's own message, both
    // without the communication prefix. MissingEntry leaves the switch and takes the prefix below,
    // as would a kind not listed here.
    switch (e.kind()) {
      case zorda::net::NativeSenderError::Kind::MissingFile:
        throw ESafeTrace(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique."));
      case zorda::net::NativeSenderError::Kind::LoadFailed: throw ESafeTrace(e.message());
      case zorda::net::NativeSenderError::Kind::MissingEntry: break;
    }
    throw ESafeTrace(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + e.message());
  } catch (const ESafeTrace&) {
    // Reached when the sender itself raises ESafeTrace, which must pass without a second prefix.
    // The errors thrown in the handler above don't come through here, since handlers of the same
    // try don't catch each other's exceptions.
    throw;
  } catch (const std::exception& e) {
    throw ESafeTrace(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + QString::fromUtf8(e.what()));
  }
}

// The order's stored message read back and handed to the library, one call per row; the answers
// joined by ", ".
QString EnviaPedidoSafeTrace(zorda::net::XmlSender& sender, const QString& url, const QString& usuario,
                             const QString& senha, double pedidoNumero, double sequencialRomaneio,
                             zorda::data::Connection* database) {
  zorda::data::Query q(database);
  // Here the order's own client must have ATIVO_SAFE_TRACE = 1 and a stored message must exist.
  // With no row there is no call and the result is an empty text.
  q.sql().setText(QStringLiteral(
      "SELECT P.SEQUENCIAL_PEDIDO, SP.XML_REMESSA FROM ZORDA_FIN.CLIENTE C, ZORDA_VEN.PEDIDO P, "
      "ZORDA_VEN.SAFETRACE_PEDIDO SP WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
      "AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE "
      "AND C.ATIVO_SAFE_TRACE = 1 AND SP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND SP.XML_REMESSA IS NOT NULL"));
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
  q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedidoNumero);
  q.open();
  QStringList respostas;
  for (q.first(); !q.eof(); q.next()) {
    // "\r\n" has to come first in the pattern, or one Windows line break would count as two and
    // add an empty line.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = q.fieldByName(QStringLiteral("XML_REMESSA")).asString().split(quebra);
    // A text ending with a line break has no empty last line.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    QString xml;
    // Gives each line the same ending whatever was stored: "a\nb\n" splits into "a", "b" and an
    // empty last line, which was dropped, and becomes "a\r\nb\r\n".
    for (const QString& l : linhas) xml += l + QStringLiteral("\r\n");
    respostas << ChamaEnvioXMLSafeTrace(sender, url, xml, usuario, senha);
  }
  q.close();
  return respostas.join(QStringLiteral(", "));
}

}  // namespace

QString CaminhoDLLSafeTrace() {
  const QString nome =
      setting("ZORDA_SAFETRACE_LIBRARY", QStringLiteral("safetrace/library"), QStringLiteral("DLLSafeTrace.so"));
  // Only the file name counts: the library is looked for in the executable's folder and nowhere else.
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QFileInfo(nome).fileName());
}

// Writes the load's row first and then one row per order in `r`. EnviarIntegracaoSafeTrace passes
// a single order at a time, so during a send the load's row is rewritten for each order.
// EnviaPedidoSafeTrace later reads the order rows.
void GravaXMLSafeTrace(const romaneio& r, double sequencialRomaneio, zorda::data::Connection* database) {
  const QString xml = serializa([&] { return GeraXMLSafeTrace(r); });
  const bool haRomaneio = existe(
      database, QStringLiteral("SELECT 1 FROM ZORDA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
      QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencialRomaneio);
  // A new row starts with SITUACAO 'E' and ENVIADO_MANUAL 0. An update leaves both as they were
  // and renews the text, the generation date and the user.
  grava(database,
        haRomaneio
            ? QStringLiteral("UPDATE ZORDA_VEN.SAFETRACE SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, "
                             "USUARIO_GERACAO = USER WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO")
            : QStringLiteral(
                  "INSERT INTO ZORDA_VEN.SAFETRACE (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, XML_REMESSA, "
                  "DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL) VALUES "
                  "(ZORDA_VEN.SQ_SAFETRACE.NEXTVAL, :SEQUENCIAL_ROMANEIO, :XML_REMESSA, SYSDATE, USER, 'E', 0)"),
        QStringLiteral("SEQUENCIAL_ROMANEIO"), sequencialRomaneio, xml);
  for (const auto& p : r.pedidos) {
    const QString xmlPedido = serializa([&] { return GeraXMLSafeTrace(*p); });
    // The order number is carried as text for the XML and turned back into a number here to serve
    // as the row's key.
    const double pedidoNumero = p->numeroPedido.toDouble();
    const bool haPedido =
        existe(database,
               QStringLiteral("SELECT 1 FROM ZORDA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
               QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoNumero);
    grava(database,
          haPedido
              ? QStringLiteral(
                    "UPDATE ZORDA_VEN.SAFETRACE_PEDIDO SET XML_REMESSA = :XML_REMESSA, "
                    "DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO")
              : QStringLiteral(
                    "INSERT INTO ZORDA_VEN.SAFETRACE_PEDIDO (ID_SAFETRACE_PEDIDO, SEQUENCIAL_PEDIDO, "
                    "XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL) VALUES "
                    "(ZORDA_VEN.SQ_SAFETRACE_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, :XML_REMESSA, SYSDATE, USER, 'E', 0)"),
          QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoNumero, xmlPedido);
  }
}

// Changes the load's row alone, not the rows per order. Without a row for the load the UPDATE
// matches nothing and raises no error.
void AtualizaEnvioSafeTrace(const QString& situacao, double sequencialRomaneio, zorda::data::Connection* database) {
  zorda::data::Query q(database);
  q.sql().setText(
      QStringLiteral("UPDATE ZORDA_VEN.SAFETRACE SET DATA_ENVIO = SYSDATE, USUARIO_ENVIO = USER, "
                     "SITUACAO = :SITUACAO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  q.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
  q.execSql();
}

void AtualizaSituacaoSafeTrace(const QString& situacao, double sequencialRomaneio, zorda::data::Connection* database) {
  // Any state other than "E" leaves DATA_ENVIO and USUARIO_ENVIO untouched, so a load that goes to
  // "P" still shows its last send.
  if (situacao == QLatin1String("E")) {
    AtualizaEnvioSafeTrace(situacao, sequencialRomaneio, database);
    return;
  }
  zorda::data::Query q(database);
  q.sql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.SAFETRACE SET SITUACAO = :SITUACAO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  q.paramByName(QStringLiteral("SITUACAO")).setAsString(situacao);
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
  q.execSql();
}

void NotificaFalhaSafeTrace(const QString& destinatario, const QString& retorno, double codigoEmpresa,
                            double idAutoTexto, double sequencialRomaneio, zorda::data::Connection* database) {
  // Errors end in a message box and not in an exception, so that the caller can still raise the
  // send failure that led here.
  try {
    zorda::data::Query modelo(database);
    modelo.sql().setText(QStringLiteral(
        "SELECT PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, AUT.ASSUNTO, AUT.MENSAGEM "
        "FROM ZORDA.PROCESSO_NOTIFICACAO PN, ZORDA.AUTO_TEXTO AUT "
        "WHERE AUT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO AND AUT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO"));
    modelo.paramByName(QStringLiteral("ID_AUTO_TEXTO")).setAsFloat(idAutoTexto);
    modelo.open();
    // Without the template the sender stays empty, the process is 0, and the subject and body fall
    // back to the fixed texts below.
    const bool ha = !modelo.isEmpty();
    const QString remetente = ha ? modelo.fieldByName(QStringLiteral("REMETENTE_DEFAULT")).asString() : QString();
    const double processo = ha ? modelo.fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).asFloat() : 0;
    QString assunto = ha ? modelo.fieldByName(QStringLiteral("ASSUNTO")).asString() : QString();
    QString corpo = ha ? modelo.fieldByName(QStringLiteral("MENSAGEM")).asString() : QString();

    zorda::data::Query chave(database);
    chave.sql().setText(
        QStringLiteral("SELECT SF.ID_SAFETRACE FROM ZORDA_VEN.SAFETRACE SF "
                       "WHERE SF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    chave.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
    chave.open();
    const double idSafeTrace = chave.isEmpty() ? 0 : chave.field(0).asFloat();

    if (corpo.isEmpty())
      corpo = QStringLiteral("Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.");
    // The answer is appended before the placeholder is replaced, so a placeholder inside the
    // answer is filled in too. The fixed body carries the same placeholder; the subject isn't
    // searched for it.
    corpo += retorno;
    static const QRegularExpression marca(QStringLiteral("<SEQUENCIAL_ROMANEIO>"),
                                          QRegularExpression::CaseInsensitiveOption);
    corpo.replace(marca, numero(sequencialRomaneio));
    if (assunto.isEmpty()) assunto = QStringLiteral("Falha envio/estrutura Integração Safe Trace");
    const double id = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA.SQ_NOTIFICACAO"));

    zorda::data::Query bloco(database);
    // The COMMIT inside the block ends the session's whole open transaction in Oracle, so earlier
    // uncommitted changes on this connection, such as the load's "P", are made permanent together
    // with the notice.
    bloco.sql().setText(QStringLiteral(
        "BEGIN INSERT INTO ZORDA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, "
        "TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES "
        "(:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, "
        ":ASSUNTO, :MENSAGEM, 0, 'ZORDA_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA); COMMIT; END;"));
    bloco.paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
    bloco.paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setAsFloat(processo);
    bloco.paramByName(QStringLiteral("REMETENTE")).setAsString(remetente);
    bloco.paramByName(QStringLiteral("DESTINATARIO")).setAsString(destinatario);
    bloco.paramByName(QStringLiteral("ASSUNTO")).setAsString(assunto);
    bloco.paramByName(QStringLiteral("MENSAGEM")).setAsMemo(corpo);
    // Ties the notice to the load's SAFETRACE row; it is 0 when the load has none, for instance
    // when the build failed before anything was stored.
    bloco.paramByName(QStringLiteral("CHAVE")).setAsFloat(idSafeTrace);
    bloco.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa);
    bloco.execSql();
  } catch (const std::exception& e) {
    zorda::ui::MessageDlg(QStringLiteral("Erro ao gerar Notificação. Erro: ") + QString::fromUtf8(e.what()),
                          zorda::ui::TMsgDlgType::mtError, zorda::ui::TMsgDlgBtn::mbOK);
  }
}

void EnviarIntegracaoSafeTrace(QString& mensagem, bool gravaMensagem, double codigoEmpresa, double sequencialRomaneio,
                               zorda::net::XmlSender* sender) {
  // The caller always passes an empty text: every order's message is built afresh.
  mensagem.clear();
  zorda::data::Connection* database = &zorda::framework::DataModule_Library->Database1;
  const ParametrosSafeTrace p = leParametros(codigoEmpresa, database);
  if (p.integra != 1) return;
  // These checks stand before the try, so a missing parameter is raised with its own text while
  // the load's state stays as it is and no notice is queued.
  if (p.url.isEmpty()) throw ESafeTrace(QStringLiteral("URL do webservice não está parametrizado!"));
  if (p.usuario.isEmpty()) throw ESafeTrace(QStringLiteral("O Usuário do webservice não está parametrizado!"));
  if (p.senha.isEmpty()) throw ESafeTrace(QStringLiteral("A Senha do webservice não está parametrizado!"));
  if (p.destinatario.isEmpty())
    throw ESafeTrace(QStringLiteral(
        "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"));

  zorda::net::NativeXmlSender nativo(CaminhoDLLSafeTrace(), QByteArrayLiteral("envioXML"));
  zorda::net::XmlSender& envio = sender ? *sender : nativo;
  // Declared outside the try because the handler puts it into the notice. It holds the last answer
  // received and is empty when the failure came before any answer.
  QString retorno;
  try {
    const QString usuario = p.usuario.trimmed();
    const QString senha = p.senha.trimmed();
    zorda::data::Query pedidos(database);
    pedidos.sql().setText(QString::fromUtf8(sql::kPedidosSafeTrace));
    pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
    // 0 switches off the order filter of the query, so all participating orders of the load come
    // back. With none, the loop doesn't run and the load isn't marked.
    pedidos.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(0);
    pedidos.open();
    for (pedidos.first(); !pedidos.eof(); pedidos.next()) {
      const double pedidoNumero = pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
      // Runs the same order query again with this order's number, so `r` holds one order and a
      // data fault names no later order's work.
      const auto r = CriaRomaneioSafeTrace(pedidoNumero, sequencialRomaneio, database);
      // Has to come before the send, which reads the stored text. Without gravaMensagem the
      // message sent is the one stored earlier for the order.
      if (gravaMensagem) GravaXMLSafeTrace(*r, sequencialRomaneio, database);
      retorno = EnviaPedidoSafeTrace(envio, p.url, usuario, senha, pedidoNumero, sequencialRomaneio, database);
      // An answer counts as failed when it contains "falha" in any case, also within a longer
      // sentence. The throw lands in the handler below, like every other std::exception of the
      // loop.
      if (retorno.toUpper().contains(QLatin1String("FALHA")))
        throw ESafeTrace(retorno + QStringLiteral(" Pedido: ") + numero(pedidoNumero));
      // Runs after each accepted order, so DATA_ENVIO ends up as the time of the last one.
      AtualizaEnvioSafeTrace(QStringLiteral("E"), sequencialRomaneio, database);
    }
  } catch (const std::exception& e) {
    const QString texto = causa(e);
    // Applies to the whole load even when earlier orders were accepted; their sends aren't undone.
    // The state is written before the notice so that the notice's COMMIT covers it.
    AtualizaSituacaoSafeTrace(QStringLiteral("P"), sequencialRomaneio, database);
    NotificaFalhaSafeTrace(p.destinatario, retorno, codigoEmpresa, p.idAutoTexto, sequencialRomaneio, database);
    throw ESafeTrace(QStringLiteral("Falha no envio do XML. Erro: ") + texto);
  }
}

void AdicionaLinhaLogSafeTrace(zorda::ui::TRichEdit* log, const QString& texto, const QColor& cor) {
  AdicionaLinhaLogMonitoramento(log, texto, cor);  // the same log line as the trip monitoring's
}

}  // namespace zorda::transport::integrations
