/*
 * Picks single values, messages and route lists out of JSON answer texts. campoJson searches
 * nested levels, while the other field readers look at the root object alone. Every call parses
 * its text again and keeps no state. Unreadable text mostly ends as an empty result, but
 * mensagensViagem raises JsonError, and the route readers report a bad entry in its erro field.
 */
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
      // The throw ends the whole search, not just this branch: campoJson then returns an empty
      // string even if the field stands further on.
      if (valor.size() == 0 || !valor.at(0).isObject()) throw JsonError(QStringLiteral("array without an object"));
      resultado = busca(valor.at(0), campo);
    } else if (nome.trimmed().compare(campo, Qt::CaseInsensitive) == 0) {
      return valor.toString();
    }
    // A nested hit beats a later member of this level: with {"a":{"id":"7"},"id":"3"} visited in
    // that order, "id" gives 7.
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

// True needs a string, number or boolean; a null, object or array under that name counts as
// absent.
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

// Parses without objeto(), so malformed text reaches the caller as a JsonError. When "mensagem"
// exists, "error" is not looked at.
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

namespace {

// Bad JSON, a root that is no object and a "data" that is no array give the same default value, so
// callers cannot tell them apart.
JsonValue dadosRavex(const QString& json) {
  JsonValue valor;
  if (!objeto(json, valor)) return JsonValue();
  const JsonValue dados = valor.value(QStringLiteral("data"));
  return dados.isArray() ? dados : JsonValue();
}

}  // namespace

QList<RotaRavex> rotasRavex(const QString& json) {
  QList<RotaRavex> rotas;
  const JsonValue dados = dadosRavex(json);
  for (const JsonValue& r : dados.items()) {
    RotaRavex rota;
    rota.id = r.value(QStringLiteral("id")).toString();
    rota.placa = r.value(QStringLiteral("veiculo")).value(QStringLiteral("Placa")).toString();
    const JsonValue distancia = r.value(QStringLiteral("distanciaAjustadaemMetros"));
    if (distancia.isNumber())
      rota.distanciaMetros = distancia.toDouble();
    else
      rota.erro = QStringLiteral("distanciaAjustadaemMetros: ") + distancia.toText();
    rotas << rota;
  }
  return rotas;
}

QList<ItemRotaRavex> itensRotaRavex(const QString& json) {
  QList<ItemRotaRavex> itens;
  // Carries the last loading order forward to entries whose own is null: 3, null, 5 becomes 3, 3,
  // 5, and leading nulls get 0.
  double ordem = 0;
  const JsonValue dados = dadosRavex(json);
  for (const JsonValue& i : dados.items()) {
    ItemRotaRavex item;
    const JsonValue pedido = i.value(QStringLiteral("pedido"));
    const JsonValue numero = pedido.value(QStringLiteral("numero"));
    const JsonValue carregamento = pedido.value(QStringLiteral("ordemCarregamento"));
    if (!numero.isNumber()) {
      item.erro = QStringLiteral("numero: ") + numero.toText();
    } else if (!carregamento.isNull() && !carregamento.isNumber()) {
      item.erro = QStringLiteral("ordemCarregamento: ") + carregamento.toText();
    } else {
      item.numero = numero.toDouble();
      if (!carregamento.isNull()) ordem = carregamento.toDouble();
      item.ordemCarregamento = ordem;
    }
    itens << item;
    // The faulty item is already in the list, so it is the last one and holds the reason;
    // rotasRavex instead goes on after an error.
    if (!item.erro.isEmpty()) break;
  }
  return itens;
}

}  // namespace zorda::transport::integrations::respostas
