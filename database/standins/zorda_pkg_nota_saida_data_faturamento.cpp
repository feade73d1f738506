// The billing day of a company:
// - ZORDA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(empresa): the date billing proposes, the server's day.
// - ZORDA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO(empresa, data): opens the day (row created when
//   missing) with the user and time; an open or closed day is refused with ORA-20001.
// - ZORDA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO(empresa, data): closes an open day with the user
//   and time; any other day is refused with ORA-20001.
// Rows live in ZORDA_FIS.CONTROLE_DATA_FATURAMENTO; the date is taken without its time.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {

// Drops the time of day by rebuilding the date from year, month and day alone: 31/12/2026 14:35
// becomes 31/12/2026. The statements below compare DATA_FATURAMENTO with "=", so a leftover time
// would miss the day's row. The value must not be null; both callers check that first.
ora::Value dia(const ora::Value& v) {
  int y, m, d, h, mi, s, us = 0;
  ora::splitDateTime(v.asDate(), y, m, d, h, mi, s, us);
  return ora::Value::date(ora::makeDateTime(y, m, d));
}

// Reads the day's status letter. Empty text stands for a day without a row, which ABRIR takes as
// the signal to insert one. The date must already have gone through dia().
QString situacao(ora::CallContext& c, const ora::Value& data) {
  const ora::Value v = queryValue(c.session,
                                  QStringLiteral("SELECT SITUACAO FROM ZORDA_FIS.CONTROLE_DATA_FATURAMENTO"
                                                 " WHERE CODIGO_EMPRESA = :E AND DATA_FATURAMENTO = :D"),
                                  {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("D"), data}});
  return v.isNull() ? QString() : v.asText();
}

// Runs one write for the company in argument 0 and the given day. The SQL has to name both :E and
// :D. The count of changed rows is not looked at, so callers settle the status beforehand.
void executa(ora::CallContext& c, const QString& sql, const ora::Value& data) {
  auto st = c.session.prepare(sql);
  st->bind(QStringLiteral("E"), c.arg(0));
  st->bind(QStringLiteral("D"), data);
  st->execute();
}

}  // namespace

void registerZordaPkgNotaSaidaDataFaturamento(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"),
                        {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())}, ora::OraType::date(),
                        [](ora::CallContext& c) {
                          // The company argument is not read: every company gets the same day.
                          c.result = queryValue(c.session, QStringLiteral("SELECT TRUNC(SYSDATE) FROM DUAL"));
                        }));
  // Shared by both procedures, whose bodies read the company as argument 0 and the date as
  // argument 1.
  const std::vector<ora::RoutineParam> params = {in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number()),
                                                 in(QStringLiteral("P_DATA_FATURAMENTO"), ora::OraType::date())};
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_SAIDA.ABRIR_DATA_FATURAMENTO"), params, [](ora::CallContext& c) {
    // Must come before dia() and the lookup: in SQL "= NULL" matches no row, so a null company
    // would pass for a day not yet created.
    if (c.arg(0).isNull() || c.arg(1).isNull())
      throw ora::OraError(20001, QStringLiteral("Empresa e data de faturamento devem ser informadas."));
    const ora::Value data = dia(c.arg(1));
    const QString s = situacao(c, data);
    // Both refusals come before the first write, so a refused call changes nothing.
    if (s == QLatin1String("A"))
      throw ora::OraError(20001, QStringLiteral("A data de faturamento já está aberta."));
    if (s == QLatin1String("F"))
      throw ora::OraError(20001, QStringLiteral("A data de faturamento já foi fechada."));
    // A new row starts as 'P' and the UPDATE below turns it into 'A' at once; an existing row in
    // another status, such as 'P', skips the INSERT and takes the same UPDATE.
    if (s.isEmpty())
      executa(c,
              QStringLiteral("INSERT INTO ZORDA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO,"
                             " CODIGO_EMPRESA, DATA_FATURAMENTO, SITUACAO) VALUES"
                             " (ZORDA_FIS.SEQ_CONTROLE_DATA_FATURAMENTO.NEXTVAL, :E, :D, 'P')"),
              data);
    executa(c,
            QStringLiteral("UPDATE ZORDA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'A', USUARIO_ABERTURA = USER,"
                           " DATA_ABERTURA = SYSDATE WHERE CODIGO_EMPRESA = :E AND DATA_FATURAMENTO = :D"),
            data);
  }));
  registry.add(procedure(QStringLiteral("ZORDA_MAT.PKG_NOTA_SAIDA.FECHAR_DATA_FATURAMENTO"), params, [](ora::CallContext& c) {
    if (c.arg(0).isNull() || c.arg(1).isNull())
      throw ora::OraError(20001, QStringLiteral("Empresa e data de faturamento devem ser informadas."));
    const ora::Value data = dia(c.arg(1));
    // A missing row gives empty text and is refused here too, as is a second closing, which finds
    // 'F'.
    if (situacao(c, data) != QLatin1String("A"))
      throw ora::OraError(20001, QStringLiteral("A data de faturamento não está aberta."));
    // The opening user and time stay on the row. Once it is 'F', ABRIR refuses the day.
    executa(c,
            QStringLiteral("UPDATE ZORDA_FIS.CONTROLE_DATA_FATURAMENTO SET SITUACAO = 'F', USUARIO_FECHAMENTO = USER,"
                           " DATA_FECHAMENTO = SYSDATE WHERE CODIGO_EMPRESA = :E AND DATA_FATURAMENTO = :D"),
            data);
  }));
}

}  // namespace zorda::database::standins
