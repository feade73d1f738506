/*
 * Runs small lookups on the library's own connection. configuracao and usuarioConectado build a
 * query with novaQuery, which ties it to baseDados, and take its first value through
 * primeiroValor.
 */
#include "framework/globallib/BaseDados_p.h"

#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/ui/component.h"

namespace zorda::framework::detail {

using zorda::data::Connection;
using zorda::data::Query;

Connection& baseDados() {
  // With no application object the lookup still runs, under an empty application name.
  const ui::TApplication* app = ui::TApplication::current();
  Connection* c = zorda::data::ConnectionRegistry::instance().find(QStringLiteral("Data_Base"),
                                                                   app ? app->Name() : QString());
  if (!c)
    throw zorda::data::DataError(QStringLiteral("Banco de dados \"Data_Base\" não encontrado"));
  return *c;
}

// The query comes back unopened and owned by the caller, so parameters can be bound before open(),
// as HabilitaDiferimento does.
std::unique_ptr<Query> novaQuery(const QString& sql) {
  auto q = std::make_unique<Query>(&baseDados());
  q->sql().setText(sql);
  return q;
}

QVariant primeiroValor(Query& q) {
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

QVariant configuracao(const QString& coluna) {
  auto q = novaQuery(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ZORDA.CONFIG_ZORDA"));
  return primeiroValor(*q);
}

QString usuarioConectado() {
  auto q = novaQuery(QStringLiteral("SELECT USER FROM DUAL"));
  return primeiroValor(*q).toString();
}

}  // namespace zorda::framework::detail
