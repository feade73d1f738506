#pragma once
// Reading the trip-monitoring providers' answers (PathFind, Trafegus, Ravex): the named members the
// screen's operations look for. Every reader takes any text and answers empty (or raises JsonError
// where the operation's failure path depends on it); none fails otherwise.
#include <QList>
#include <QString>

namespace zorda::transport::integrations::respostas {

// The first scalar member of that name anywhere in a JSON object, depth first; arrays are searched
// in their first entry only. Empty when absent, when the text is no JSON object, or when an array
// on the way holds no object first.
QString campoJson(const QString& json, const QString& campo);

// A top-level scalar member's text; empty when absent, not a scalar, or the text is no JSON object.
bool temCampoTopo(const QString& json, const QString& campo);
QString campoTopo(const QString& json, const QString& campo);

// The JSON text of a top-level member as written by the peer (e.g. "error"); empty when absent or
// when the text is no JSON object.
QString textoMembro(const QString& json, const QString& campo);

// A trip registration's messages: the JSON text of the "mensagem" array, else of the "error" array,
// else empty. Raises JsonError when the text is no JSON object or "mensagem" is present and no array.
QString mensagensViagem(const QString& json);

// A route of Ravex's routing answer ("data" array): its "id", the "Placa" of its "veiculo" and its
// "distanciaAjustadaemMetros". erro names the member that is no JSON number (the route cannot be
// turned into a load).
struct RotaRavex {
  QString id, placa;
  double distanciaMetros = 0;
  QString erro;
};
// The routes in order; empty when the text is no JSON object or "data" is no array. Never throws.
QList<RotaRavex> rotasRavex(const QString& json);

// An order of a route's items ("data" array, each with its "pedido"): the order number and its
// loading order (a null loading order repeats the previous one, 0 for the first). erro names the
// member that is no JSON number; the entries after it are not read.
struct ItemRotaRavex {
  double numero = 0;
  double ordemCarregamento = 0;
  QString erro;
};
QList<ItemRotaRavex> itensRotaRavex(const QString& json);

}  // namespace zorda::transport::integrations::respostas
