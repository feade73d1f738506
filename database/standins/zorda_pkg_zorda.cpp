// ZORDA.PKG_ZORDA: the connection's company context and the user's rights on the browse forms.
//
// What the callers rely on:
// - SET_EMPRESA(empresa) after connecting (the "DEFAULT COMPANY" parameter, 1 when missing) and
//   whenever a screen switches company; the value is per connection and survives commits.
// - GET_EMPRESA, called without parentheses in SQL ("select ZORDA.PKG_ZORDA.Get_Empresa EMPRESA from
//   dual", "WHERE CODIGO_EMPRESA = ZORDA.PKG_ZORDA.GET_EMPRESA"): the code last set on this
//   connection, as a number; NULL before any SET_EMPRESA.
// - get_NO_INSERT / get_NO_UPDATE / get_NO_DELETE, read through NVL(..., 0): 1 denies the right, any
//   other value (NULL included) grants it. They come from ZORDA.PERMISSAO_USUARIO for the connected
//   user: the row of the current form (set with SET_FORM by whoever opens a form) wins over the row
//   with FORM NULL; no row grants everything.
// - SET_USUARIO(usuario): the user the packages record as the author of what follows on this
//   connection, kept in the session's package state.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

const QString kEmpresa = QStringLiteral("ZORDA.PKG_ZORDA.EMPRESA");
const QString kForm = QStringLiteral("ZORDA.PKG_ZORDA.FORM");
const QString kUsuario = QStringLiteral("ZORDA.PKG_ZORDA.USUARIO");

ora::Value restriction(ora::Session& session, const QString& column) {
  const ora::Value form = session.packageState().value(kForm);
  return queryValue(session,
                    QStringLiteral("SELECT %1 FROM ZORDA.PERMISSAO_USUARIO"
                                   " WHERE USUARIO = :USUARIO AND (FORM = :FORM OR FORM IS NULL)"
                                   " ORDER BY CASE WHEN FORM IS NULL THEN 1 ELSE 0 END")
                        .arg(column),
                    {{QStringLiteral("USUARIO"), ora::Value::text(session.user())},
                     {QStringLiteral("FORM"), form.isNull() ? ora::Value() : ora::Value::text(form.asText().toUpper())}});
}

}  // namespace

void registerZordaPkgZorda(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA.PKG_ZORDA.SET_EMPRESA"),
                         {in(QStringLiteral("P_EMPRESA"), ora::OraType::number())}, [](ora::CallContext& ctx) {
                           const ora::Value& v = ctx.arg(0);
                           ctx.session.packageState()[kEmpresa] =
                               v.isNull() ? ora::Value() : ora::Value::integer(v.asInteger());
                         }));
  registry.add(function(QStringLiteral("ZORDA.PKG_ZORDA.GET_EMPRESA"), {}, ora::OraType::number(),
                        [](ora::CallContext& ctx) { ctx.result = ctx.session.packageState().value(kEmpresa); }));
  registry.add(procedure(QStringLiteral("ZORDA.PKG_ZORDA.SET_FORM"),
                         {in(QStringLiteral("P_FORM"), ora::OraType::varchar2(100))}, [](ora::CallContext& ctx) {
                           ctx.session.packageState()[kForm] = ctx.arg(0);
                         }));
  registry.add(procedure(QStringLiteral("ZORDA.PKG_ZORDA.SET_USUARIO"),
                         {in(QStringLiteral("P_USUARIO"), ora::OraType::varchar2(30))}, [](ora::CallContext& ctx) {
                           ctx.session.packageState()[kUsuario] = ctx.arg(0);
                         }));
  for (const char* flag : {"NO_INSERT", "NO_UPDATE", "NO_DELETE"}) {
    const QString column = QLatin1String(flag);
    registry.add(function(QStringLiteral("ZORDA.PKG_ZORDA.GET_") + column, {}, ora::OraType::number(1),
                          [column](ora::CallContext& ctx) { ctx.result = restriction(ctx.session, column); }));
  }
}

}  // namespace zorda::database::standins
