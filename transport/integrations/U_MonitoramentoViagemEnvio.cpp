/*
 * Sends a trip to the monitoring web service or cancels one, and records the outcome on the
 * ROMANEIO row. Both operations read the company's parameters, stop if monitoring is not set up,
 * call the service, and turn its reply into a code and a message. XML copies are rendered
 * separately from the service call, for the caller and for storage. A positive code means
 * acceptance throughout, and it starts at -1 so that an early stop is never taken for success.
 * Exceptions derived from std::exception end up in the message instead of reaching the caller.
 */
#include "transport/integrations/U_MonitoramentoViagemEnvio.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "transport/integrations/U_MonitoramentoViagemMontagem.h"
#include "transport/integrations/WSIntegracaoRavex.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamWriter>

namespace zorda::transport::integrations {

namespace {

using zorda::net::dc::DataObject;
using zorda::net::dc::Kind;

const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kXsdNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The name is used as it is for a request element and with "Response" added for a reply. Any value
// other than ImportarViagem is taken as a cancellation.
QString nomeServico(TServico s) {
  return s == TServico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem");
}

// The defaults matter: for a company without a parameter row, utiliza stays 0 and
// parametrosValidos stops the routine without a message.
struct Parametros {
  bool lido = false;
  int utiliza = 0;
  QString layout;
  QString url;
  QString usuario;
  QString senha;
  QString codigoCancelamento;
};

Parametros leParametros(double codigoEmpresa, zorda::data::Connection* database) {
  zorda::data::Query q(database);
  q.sql().setText(QStringLiteral(
      "SELECT UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO, WEB_SERVICE_URL, WEB_SERVICE_USUARIO, "
      "WEB_SERVICE_SENHA, CODIGO_CANCELAMENTO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"));
  q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa);
  q.open();
  Parametros p;
  if (q.isEmpty()) return p;
  p.lido = true;
  p.utiliza = q.fieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).asInteger();
  p.layout = q.fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString();
  p.url = q.fieldByName(QStringLiteral("WEB_SERVICE_URL")).asString();
  p.usuario = q.fieldByName(QStringLiteral("WEB_SERVICE_USUARIO")).asString();
  p.senha = q.fieldByName(QStringLiteral("WEB_SERVICE_SENHA")).asString();
  p.codigoCancelamento = q.fieldByName(QStringLiteral("CODIGO_CANCELAMENTO")).asString();
  return p;
}

// Whether the routine goes on: monitoring on with layout "R" (else silent) and the three service
// parameters present (else their message).
bool parametrosValidos(const Parametros& p, QString& mensagem) {
  // This exit leaves mensagem as the caller cleared it, so an empty message with code -1 means
  // that monitoring does not apply to the company. The checks below report only the first missing
  // parameter.
  if (p.utiliza != 1 || p.layout != QLatin1String("R")) return false;
  if (p.url.isEmpty()) {
    mensagem = QStringLiteral("URL do webservice não está parametrizado!");
    return false;
  }
  if (p.usuario.isEmpty()) {
    mensagem = QStringLiteral("O Usuário do webservice não está parametrizado!");
    return false;
  }
  if (p.senha.isEmpty()) {
    mensagem = QStringLiteral("A Senha do webservice não está parametrizado!");
    return false;
  }
  return true;
}

// DataModule_Library must already exist when this is called.
zorda::data::Connection* dataBase() {
  return &zorda::framework::DataModule_Library->Database1;
}

// Drops trailing zeros by going through a number: "12.500" becomes "12.5", with a point whatever
// the system locale. Text that is not a number is returned unchanged.
QString decimalCurto(const QVariant& v) {
  bool ok = false;
  const double d = v.toString().toDouble(&ok);
  if (!ok) return v.toString();
  return QLocale::c().toString(d, 'g', QLocale::FloatingPointShortest);
}

// Declared ahead because objects and members write each other recursively: a trip holds arrays
// whose items are objects again.
void escreveObjeto(QXmlStreamWriter& w, const DataObject& o, const QString& nome, TServico servico, bool retorno);

// Writes one member according to its declared kind. A member without a usable value still gets an
// element, an empty one, so the copy shows that the member exists.
void escreveMembro(QXmlStreamWriter& w, const DataObject& o, const zorda::net::dc::MemberDef& m, TServico servico,
                   bool retorno) {
  try {
    switch (m.type.kind) {
      case Kind::String: w.writeTextElement(m.name, o.text(m.name)); break;
      // A null value converts to 0 here, and to "False" for booleans below, whereas dates and
      // decimals keep null visible as an empty element.
      case Kind::Int:
      case Kind::Short:
      case Kind::UnsignedByte:
      case Kind::Long: w.writeTextElement(m.name, QString::number(o.value(m.name).toLongLong())); break;
      case Kind::Boolean:
        w.writeTextElement(m.name, o.value(m.name).toBool() ? QStringLiteral("True") : QStringLiteral("False"));
        break;
      case Kind::DateTime: {
        const QVariant v = o.value(m.name);
        if (v.isNull()) {
          w.writeEmptyElement(m.name);
        } else {
          // The time is converted to the machine's zone and written without an offset: 17:30 UTC
          // on a machine at UTC-3 appears as 14:30:00.
          w.writeTextElement(m.name, v.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        }
        break;
      }
      case Kind::Decimal: {
        const QVariant v = o.value(m.name);
        if (v.isNull())
          w.writeEmptyElement(m.name);
        else
          w.writeTextElement(m.name, decimalCurto(v));
        break;
      }
      case Kind::Array: {
        // Only these three arrays are expanded as lists of objects. An array with another name is
        // written as an empty element even if it has content, so a new nested list must be added
        // here to show up in the copy.
        const bool registros = m.name == QLatin1String("Entregas") || m.name == QLatin1String("NotasFiscais") ||
                               m.name == QLatin1String("Itens");
        const auto itens = registros ? o.objects(m.name) : QList<const DataObject*>();
        if (itens.isEmpty()) {
          w.writeEmptyElement(m.name);
          break;
        }
        w.writeStartElement(m.name);
        for (const DataObject* item : itens)
          if (item) escreveObjeto(w, *item, item->type().xmlName, servico, retorno);
        w.writeEndElement();
        break;
      }
      default: w.writeEmptyElement(m.name);
    }
  } catch (const std::exception&) {
    // A member whose value cannot be read becomes an empty element.
    w.writeEmptyElement(m.name);
  }
}

// A request element is named after the object's type, while in a reply the operation's name
// replaces it, for example "ImportarViagemResponse". Members follow the order in which the type
// declares them.
void escreveObjeto(QXmlStreamWriter& w, const DataObject& o, const QString& nomeTipo, TServico servico, bool retorno) {
  w.writeStartElement(retorno ? nomeServico(servico) + QStringLiteral("Response") : nomeTipo);
  for (const auto& m : o.type().members) escreveMembro(w, o, m, servico, retorno);
  w.writeEndElement();
}

std::unique_ptr<SiviraFullWebServiceSoap> liga(const Parametros& p) {
  return GetSiviraFullWebServiceSoap(false, p.url);
}

// Id 812 with the text "Recebido" gives code 812 and "812 - Recebido". A missing reply throws, and
// the callers' handlers turn that into their failure message before anything is stored.
void resposta(const DataObject* r, int& codigo, QString& mensagem) {
  if (!r) throw zorda::net::dc::DataContractError(QStringLiteral("A resposta não trouxe o retorno da operação."));
  codigo = r->value(QStringLiteral("Id")).toInt();
  mensagem = QString::number(codigo) + QStringLiteral(" - ") + r->text(QStringLiteral("Mensagem"));
}

}  // namespace

// Renders an object as a SOAP envelope in text form. The login is used only for a request; a reply
// has just the operation element and the object.
QString GeraXMLMonitoramento(const DataObject& objeto, const QString& login, TServico servico, bool retorno,
                             const QString& ns) {
  QString out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument(QStringLiteral("1.0"));
  // Namespaces declared before an element is opened are attached to the next one, so these three
  // end up on Envelope.
  w.writeNamespace(kSoapNs, QStringLiteral("soap"));
  w.writeNamespace(kXsdNs, QStringLiteral("xsd"));
  w.writeNamespace(kXsiNs, QStringLiteral("xsi"));
  w.writeStartElement(kSoapNs, QStringLiteral("Envelope"));
  w.writeStartElement(QStringLiteral("Body"));
  if (!retorno) {
    w.writeStartElement(nomeServico(servico));
    // Called after the start element, this puts the default namespace on the operation element
    // itself. The empty declarations on Login and Senha take those two out of it again.
    w.writeDefaultNamespace(ns);
    w.writeStartElement(QStringLiteral("Login"));
    w.writeDefaultNamespace(QString());
    w.writeCharacters(login);
    w.writeEndElement();
    // The password element is deliberately left without content, so the copy that is returned and
    // stored does not carry the password.
    w.writeStartElement(QStringLiteral("Senha"));
    w.writeDefaultNamespace(QString());
    w.writeEndElement();
    escreveObjeto(w, objeto, objeto.type().xmlName, servico, false);
  } else {
    w.writeStartElement(nomeServico(servico) + QStringLiteral("Response"));
    w.writeDefaultNamespace(ns);
    escreveObjeto(w, objeto, objeto.type().xmlName, servico, true);
  }
  // Closes the operation element, Body and Envelope in turn; escreveObjeto has already closed its
  // own element.
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  // The declaration names its encoding as the copies always did.
  out.replace(QStringLiteral("<?xml version=\"1.0\"?>"), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
  return out;
}

// Stores both XML copies whatever the result, so a refused sending can be examined later. Code 812
// gives status 'A' with protocol 812, the server's date and the user. Code 0 or below gives 'P'
// and clears those three columns, so nothing of an earlier sending remains in them.
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigo, double sequencialRomaneio,
                             zorda::data::Connection* database) {
  zorda::data::Query q(database);
  if (codigo > 0) {
    q.sql().setText(QStringLiteral(
        "UPDATE ZORDA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO, "
        "XML_RETORNO_MONITORAMENTO = :XML_RETORNO, STATUS_MONITORAMENTO = 'A', DATA_ENVIO_MONITORAMENTO = :DATA_ENVIO, "
        "USUARIO_ENVIO_MONITORAMENTO = :USUARIO_ENVIO, PROTOCOLO_ENVIO_MONI = :PROTOCOLO "
        "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    q.paramByName(QStringLiteral("DATA_ENVIO")).setAsDateTime(zorda::framework::RetornaDataServidor());
    q.paramByName(QStringLiteral("USUARIO_ENVIO")).setAsString(zorda::framework::RetornaUsuario());
    q.paramByName(QStringLiteral("PROTOCOLO")).setAsInteger(codigo);
  } else {
    q.sql().setText(QStringLiteral(
        "UPDATE ZORDA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO, "
        "XML_RETORNO_MONITORAMENTO = :XML_RETORNO, STATUS_MONITORAMENTO = 'P', DATA_ENVIO_MONITORAMENTO = NULL, "
        "USUARIO_ENVIO_MONITORAMENTO = NULL, PROTOCOLO_ENVIO_MONI = NULL "
        "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  }
  // These three parameters appear in both statements and are bound once here; a change to either
  // statement must keep their names.
  q.paramByName(QStringLiteral("XML_ENVIO")).setAsMemo(xmlEnvio);
  q.paramByName(QStringLiteral("XML_RETORNO")).setAsMemo(xmlRetorno);
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
  q.execSql();
}

void GravaCancelamentoMonitoramento(int codigo, double sequencialRomaneio, zorda::data::Connection* database) {
  // A refused cancellation leaves the row untouched, so its earlier status and protocol still
  // stand.
  if (codigo <= 0) return;
  zorda::data::Query q(database);
  q.sql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = "
      ":DATA_CANCELAMENTO, "
      "USUARIO_CANCELAMENTO_MONI = :USUARIO_CANCELAMENTO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  q.paramByName(QStringLiteral("DATA_CANCELAMENTO")).setAsDateTime(zorda::framework::RetornaDataServidor());
  q.paramByName(QStringLiteral("USUARIO_CANCELAMENTO")).setAsString(zorda::framework::RetornaUsuario());
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
  q.execSql();
}

void EnviarViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& codigo, double codigoEmpresa,
                               double sequencialRomaneio, bool grava, QString& mensagem) {
  // The outputs are reset before anything can fail, so no result of a previous call survives an
  // early return.
  xmlEnvio.clear();
  xmlRetorno.clear();
  mensagem.clear();
  codigo = -1;
  try {
    const Parametros p = leParametros(codigoEmpresa, dataBase());
    if (!parametrosValidos(p, mensagem)) return;
    auto servico = liga(p);
    auto viagem = SiviraFullWebServiceSoap::Novo(QStringLiteral("Viagem"));
    // Without the romaneio the routine ends before the service is called, and nothing is stored.
    // The 'f' format keeps a long number in plain digits in the message rather than in exponent
    // form.
    if (!MontaViagemMonitoramento(*viagem, sequencialRomaneio, dataBase())) {
      mensagem = QStringLiteral("Romaneio %1 não localizado para o envio da viagem.")
                     .arg(QLocale::c().toString(sequencialRomaneio, 'f', QLocale::FloatingPointShortest));
      return;
    }
    // The copy is made before the call, so the caller still gets it when the call throws.
    xmlEnvio = GeraXMLMonitoramento(*viagem, p.usuario, TServico::ImportarViagem, false, p.url);
    const auto r = servico->ImportarViagem(p.usuario, p.senha, *viagem);
    if (r) xmlRetorno = GeraXMLMonitoramento(*r, p.usuario, TServico::ImportarViagem, true, p.url);
    resposta(r.get(), codigo, mensagem);
    // Reached only when a reply was read, whether it accepts or refuses the trip. With grava false
    // the caller receives the results and the row stays as it was.
    if (grava) GravaEnvioMonitoramento(xmlEnvio, xmlRetorno, codigo, sequencialRomaneio, dataBase());
  } catch (const std::exception& e) {
    // If saving is what failed, codigo already holds the service's answer while the message
    // reports the failure, so callers need to look at both.
    mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + QString::fromUtf8(e.what());
  }
}

void CancelarViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj, double codigoEmpresa,
                                 QString& xmlRetorno, int& codigo, bool grava, QString& mensagem) {
  mensagem.clear();
  xmlRetorno.clear();
  codigo = -1;
  try {
    const Parametros p = leParametros(codigoEmpresa, dataBase());
    if (!parametrosValidos(p, mensagem)) return;
    auto servico = liga(p);
    const auto r = servico->CancelarViagem(p.usuario, p.senha, idViagem, identificador, cnpj, p.codigoCancelamento);
    if (r) xmlRetorno = GeraXMLMonitoramento(*r, p.usuario, TServico::CancelarViagem, true, p.url);
    resposta(r.get(), codigo, mensagem);
    // The identifier sent to the service is also the key of the row to update, so it must be the
    // romaneio number as text: "4521" updates romaneio 4521.
    if (grava) GravaCancelamentoMonitoramento(codigo, identificador.toDouble(), dataBase());
  } catch (const std::exception& e) {
    mensagem = QStringLiteral("Falha no envio do XML. Erro: ") + QString::fromUtf8(e.what());
  }
}

void AdicionaLinhaLogMonitoramento(zorda::ui::TRichEdit* log, const QString& texto, const QColor& cor) {
  log->addLine(texto, cor, cor != QColor(Qt::black));
  // Focus is requested only when the control is visible and enabled.
  if (log->isVisible() && log->isEnabled()) log->setFocus();
  log->repaint();
  // Lets the window show the new line while a long operation is still running. Other pending
  // events are handled too, so a user action may run before this returns.
  QCoreApplication::processEvents();
}

}  // namespace zorda::transport::integrations
