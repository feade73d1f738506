// ZORDA.PKG_ERRO: readable Portuguese texts for database errors.
//
// What the callers rely on:
// - MENSAGEM_ERRO(texto) is asked by the application's error window with the raw text of any
//   exception ("select zorda.pkg_erro.mensagem_erro(:1) mensagem from dual") and shows the result as
//   the message; the raw text stays as technical information. The raw text may carry a prefix of the
//   database layer and a stack of further "ORA-" lines.
//     * an application error ("ORA-20nnn: text", raised by the packages) gives its own text, without
//       the code and without the "ORA-06512: at ..." lines that follow;
//     * a constraint error gives the message registered for the constraint in ZORDA.ERRO_CONSTRAINT,
//       else a generic message naming the constraint;
//     * other known errors give a fixed Portuguese message; anything else comes back unchanged.
// - MENSAGEM_PKG(texto) is used where a screen logs or shows "the readable text" of an error and falls
//   back to the raw text when the answer is empty: the same translation, but NULL where MENSAGEM_ERRO
//   would return the text unchanged.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QRegularExpression>

namespace zorda::database::standins {

namespace {

struct OraText {
  int code = 0;
  QString message;  // text after "ORA-nnnnn: " up to the next "ORA-" line
};

// The first "ORA-nnnnn: message" in the text.
bool findOraError(const QString& text, OraText& out) {
  static const QRegularExpression re(QStringLiteral("ORA-(\\d{5}):\\s?"));
  const auto m = re.match(text);
  if (!m.hasMatch()) return false;
  out.code = m.captured(1).toInt();
  QString rest = text.mid(m.capturedEnd());
  static const QRegularExpression next(QStringLiteral("[\\r\\n]+\\s*ORA-\\d{5}"));
  const auto n = next.match(rest);
  if (n.hasMatch()) rest.truncate(n.capturedStart());
  out.message = rest.trimmed();
  return true;
}

QString constraintName(const QString& message) {
  static const QRegularExpression re(QStringLiteral("\\(([^()]+)\\)"));
  const auto m = re.match(message);
  return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

// "SCHEMA"."TABLE"."COLUMN" -> TABLE.COLUMN
QString columnName(const QString& message) {
  static const QRegularExpression re(QStringLiteral("\"([^\"]+)\"\\.\"([^\"]+)\"\\.\"([^\"]+)\""));
  const auto m = re.match(message);
  return m.hasMatch() ? m.captured(2) + u'.' + m.captured(3) : QString();
}

QString registeredMessage(ora::Session& session, const QString& constraint) {
  if (constraint.isEmpty()) return QString();
  const ora::Value v = queryValue(session,
                                  QStringLiteral("SELECT MENSAGEM FROM ZORDA.ERRO_CONSTRAINT"
                                                 " WHERE NOME_CONSTRAINT = :NOME"),
                                  {{QStringLiteral("NOME"), ora::Value::text(constraint)}});
  return v.isNull() ? QString() : v.asText();
}

// The readable text, or a null QString when the error is not one we know.
QString translate(ora::Session& session, const QString& text) {
  OraText e;
  if (!findOraError(text, e)) return QString();
  if (e.code >= 20000 && e.code <= 20999) {
    // A package may wrap another package's application error: show the innermost text.
    OraText inner;
    if (findOraError(e.message, inner) && inner.code >= 20000 && inner.code <= 20999) return inner.message;
    return e.message;
  }
  const QString constraint = constraintName(e.message);
  switch (e.code) {
    case 1: {
      const QString m = registeredMessage(session, constraint);
      return !m.isEmpty() ? m : QStringLiteral("Registro já cadastrado (%1).").arg(constraint);
    }
    case 2290: {
      const QString m = registeredMessage(session, constraint);
      return !m.isEmpty() ? m : QStringLiteral("Valor não permitido (%1).").arg(constraint);
    }
    case 2291: {
      const QString m = registeredMessage(session, constraint);
      return !m.isEmpty() ? m : QStringLiteral("Registro relacionado não encontrado (%1).").arg(constraint);
    }
    case 2292: {
      const QString m = registeredMessage(session, constraint);
      return !m.isEmpty() ? m
                          : QStringLiteral("Registro não pode ser excluído: existem registros dependentes (%1).")
                                .arg(constraint);
    }
    case 1400:
      return QStringLiteral("Campo obrigatório não informado: %1.").arg(columnName(e.message));
    case 12899:
      return QStringLiteral("Valor maior que o tamanho permitido para o campo %1.").arg(columnName(e.message));
    case 1438:
      return QStringLiteral("Valor maior que a precisão permitida para o campo.");
    case 54:
      return QStringLiteral("Registro em uso por outro usuário. Tente novamente em instantes.");
    case 1017:
      return QStringLiteral("Usuário ou senha inválidos.");
    case 1403:
      return QStringLiteral("Nenhum registro encontrado.");
    case 1422:
      return QStringLiteral("A consulta retornou mais de um registro.");
    case 1476:
      return QStringLiteral("Divisão por zero.");
    case 1722:
      return QStringLiteral("Número inválido.");
    default:
      return QString();
  }
}

}  // namespace

void registerZordaPkgErro(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA.PKG_ERRO.MENSAGEM_ERRO"),
                        {in(QStringLiteral("P_MENSAGEM"), ora::OraType::varchar2(4000))}, ora::OraType::varchar2(4000),
                        [](ora::CallContext& ctx) {
                          const ora::Value& arg = ctx.arg(0);
                          if (arg.isNull()) return;
                          const QString text = arg.type() == ora::Value::Type::Text ? arg.asText() : arg.debugText();
                          const QString readable = translate(ctx.session, text);
                          ctx.result = ora::Value::text(readable.isNull() ? text : readable);
                        }));
  registry.add(function(QStringLiteral("ZORDA.PKG_ERRO.MENSAGEM_PKG"),
                        {in(QStringLiteral("P_MENSAGEM"), ora::OraType::varchar2(4000))}, ora::OraType::varchar2(4000),
                        [](ora::CallContext& ctx) {
                          const ora::Value& arg = ctx.arg(0);
                          if (arg.isNull()) return;
                          const QString text = arg.type() == ora::Value::Type::Text ? arg.asText() : arg.debugText();
                          const QString readable = translate(ctx.session, text);
                          if (!readable.isNull()) ctx.result = ora::Value::text(readable);
                        }));
}

}  // namespace zorda::database::standins
