#pragma once
// WSTransacional, the road-freight card provider's one SOAP 1.1 document/literal operation
// "execute": a request names an operation (its context) and carries key/value pairs; the answer is
// key/value pairs. The provider's host and the service's target namespace are deployment settings
// (ServiceSettings::pamCardUrlBase, pamCardNamespace); the paths are the provider's.

#include "entities/zorda_entities_export.h"
#include "platform/net/httpclient.h"
#include "platform/net/soapelement.h"
#include "platform/net/xmldocument.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace zorda::entities {

// One key/value pair. Only the members set are written on the wire.
class ZORDA_ENTITIES_EXPORT fieldTO {
 public:
  QString key() const { return key_; }
  QString value() const { return value_; }
  void setKey(const QString& k) {
    key_ = k;
    keySpecified_ = true;
  }
  void setValue(const QString& v) {
    value_ = v;
    valueSpecified_ = true;
  }
  bool keySpecified() const { return keySpecified_; }
  bool valueSpecified() const { return valueSpecified_; }

 private:
  QString key_, value_;
  bool keySpecified_ = false, valueSpecified_ = false;
};

// The answer: the pairs in the order the provider sent them.
using responseTO = QList<fieldTO>;

// The request owns its pairs.
class ZORDA_ENTITIES_EXPORT requestTO {
 public:
  QString context() const { return context_; }
  void setContext(const QString& c) {
    context_ = c;
    contextSpecified_ = true;
  }
  bool contextSpecified() const { return contextSpecified_; }
  const std::vector<std::unique_ptr<fieldTO>>& fields() const { return fields_; }
  void addField(std::unique_ptr<fieldTO> f) {
    fields_.push_back(std::move(f));
    fieldsSpecified_ = true;
  }
  bool fieldsSpecified() const { return fieldsSpecified_; }

 private:
  QString context_;
  bool contextSpecified_ = false;
  std::vector<std::unique_ptr<fieldTO>> fields_;
  bool fieldsSpecified_ = false;
};

class ZORDA_ENTITIES_EXPORT WSTransacional {
 public:
  virtual ~WSTransacional() = default;
  virtual responseTO execute(const requestTO& arg0) = 0;
};

inline const QString kWSTransacionalPath = QStringLiteral("/sistemapamcard/services/WSTransacional");
inline const QString kWSTransacionalWsdlPath = QStringLiteral("/sistemapamcard/services/WSTransacional-wsdl.xml?WSDL");

// The body element of one call: "execute" in the service namespace, "arg0" and everything in it unqualified.
ZORDA_ENTITIES_EXPORT zorda::net::SoapElement elementoExecute(const requestTO& arg0, const QString& serviceNamespace);
// The "fields" items of the response element's "return", in order; a missing "return" is an empty answer.
ZORDA_ENTITIES_EXPORT responseTO leRespostaExecute(const zorda::net::XmlNode& resposta);
// The same out of a whole SOAP 1.1 answer (throws XmlError on text that is not XML, SoapFault on a fault).
ZORDA_ENTITIES_EXPORT responseTO leEnvelopeExecute(const QByteArray& envelope);

// An empty Addr takes the configured host with the endpoint path (UseWSDL only changes which address
// is the default: the description's; the call is the same). Throws ui::Error naming the setting when
// the host or the namespace is not configured, before anything is sent. HTTPRIO: a client of the
// caller's, else one of the proxy with the platform's time-outs.
ZORDA_ENTITIES_EXPORT std::unique_ptr<WSTransacional> GetWSTransacional(bool UseWSDL = false, const QString& Addr = QString(),
                                                                        zorda::net::HttpClient* HTTPRIO = nullptr);

}  // namespace zorda::entities
