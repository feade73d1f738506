#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Respostas.h"

#include "platform/net/json.h"

namespace zorda::transport::integrations::respostas {

using zorda::net::JsonError;
using zorda::net::JsonValue;

namespace {

// Depth first; an array is searched in its first entry, which must be an object.
QString busca(const JsonValue& objeto, const QString& campo) {
  QString resultado;
  for (const auto& [nome, valor] : objeto.members()) {
    if (valor.isObject()) {
      resultado = busca(valor, campo);
    } else if (valor.isArray()) {
      if (valor.size() == 0 || !valor.at(0).isObject()) throw JsonError(QStringLiteral("array without an object"));
      resultado = busca(valor.at(0), campo);
    } else if (nome.trimmed().compare(campo, Qt::CaseInsensitive) == 0) {
      return valor.toString();
    }
    if (!resultado.isEmpty()) break;
  }
  return resultado;
}

bool objeto(const QString& json, JsonValue& valor) {
  try {
    valor = JsonValue::parse(json);
  } catch (const JsonError&) {
    return false;
  }
  return valor.isObject();
}

bool escalar(const JsonValue& v) {
  return v.isString() || v.isNumber() || v.isBool();
}

}  // namespace

QString campoJson(const QString& json, const QString& campo) {
  JsonValue valor;
  if (!objeto(json, valor)) return QString();
  try {
    return busca(valor, campo);
  } catch (const JsonError&) {
    return QString();
  }
}

bool temCampoTopo(const QString& json, const QString& campo) {
  JsonValue valor;
  return objeto(json, valor) && valor.contains(campo) && escalar(valor.value(campo));
}

QString campoTopo(const QString& json, const QString& campo) {
  JsonValue valor;
  if (!objeto(json, valor)) return QString();
  const JsonValue membro = valor.value(campo);
  return escalar(membro) ? membro.toString() : QString();
}

QString textoMembro(const QString& json, const QString& campo) {
  JsonValue valor;
  if (!objeto(json, valor) || !valor.contains(campo)) return QString();
  return valor.value(campo).toText();
}

QString mensagensViagem(const QString& json) {
  const JsonValue valor = JsonValue::parse(json);
  if (!valor.isObject()) throw JsonError(QStringLiteral("answer is no JSON object"));
  if (valor.contains(QStringLiteral("mensagem"))) {
    const JsonValue m = valor.value(QStringLiteral("mensagem"));
    if (!m.isArray()) throw JsonError(QStringLiteral("\"mensagem\" is no array"));
    return m.toText();
  }
  const JsonValue e = valor.value(QStringLiteral("error"));
  return e.isArray() ? e.toText() : QString();
}

}  // namespace zorda::transport::integrations::respostas
