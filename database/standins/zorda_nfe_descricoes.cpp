// Texts of the e-document situations and emission forms, used inside the document lists:
// - ZORDA_NFE.DESCRICAO_SITUACAO(situacao [, tipo 'NF']): for NF-e ('NF') 'D' Digitação,
//   'P' Processamento, 'A' Autorizada, 'G' Denegada, 'C' Cancelada, 'I' Inutilizada; for inbound
//   invoices ('NE') 'A' Aberta, 'F' Fechada, 'C' Cancelada. Another letter comes back as it is, NULL
//   as NULL.
// - ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(forma): 1 Normal, 2 Contingência FS, 3 Contingência SCAN,
//   4 Contingência DPEC, 5 Contingência FS-DA, 6 Contingência SVC-AN, 7 Contingência SVC-RS,
//   9 Contingência off-line NFC-e; another number comes back as its digits, NULL as NULL.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

QString situacao(const QString& s, const QString& tipo) {
  if (tipo == QLatin1String("NE")) {
    if (s == QLatin1String("A")) return QStringLiteral("Aberta");
    if (s == QLatin1String("F")) return QStringLiteral("Fechada");
    if (s == QLatin1String("C")) return QStringLiteral("Cancelada");
    return s;
  }
  if (s == QLatin1String("D")) return QStringLiteral("Digitação");
  if (s == QLatin1String("P")) return QStringLiteral("Processamento");
  if (s == QLatin1String("A")) return QStringLiteral("Autorizada");
  if (s == QLatin1String("G")) return QStringLiteral("Denegada");
  if (s == QLatin1String("C")) return QStringLiteral("Cancelada");
  if (s == QLatin1String("I")) return QStringLiteral("Inutilizada");
  return s;
}

QString formaEmissao(qint64 f) {
  switch (f) {
    case 1: return QStringLiteral("Normal");
    case 2: return QStringLiteral("Contingência FS");
    case 3: return QStringLiteral("Contingência SCAN");
    case 4: return QStringLiteral("Contingência DPEC");
    case 5: return QStringLiteral("Contingência FS-DA");
    case 6: return QStringLiteral("Contingência SVC-AN");
    case 7: return QStringLiteral("Contingência SVC-RS");
    case 9: return QStringLiteral("Contingência off-line NFC-e");
    default: return QString::number(f);
  }
}

}  // namespace

void registerZordaNfeDescricoes(ora::Registry& registry) {
  ora::RoutineParam tipo = in(QStringLiteral("P_TIPO"), ora::OraType::varchar2(2));
  tipo.hasDefault = true;
  tipo.defaultValue = ora::Value::text(QStringLiteral("NF"));
  registry.add(function(QStringLiteral("ZORDA_NFE.DESCRICAO_SITUACAO"),
                        {in(QStringLiteral("P_SITUACAO"), ora::OraType::varchar2(2)), tipo},
                        ora::OraType::varchar2(100), [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          const QString t = c.arg(1).isNull() ? QStringLiteral("NF") : c.arg(1).debugText().toUpper();
                          c.result = ora::Value::text(situacao(c.arg(0).debugText().trimmed().toUpper(), t));
                        }));
  registry.add(function(QStringLiteral("ZORDA_NFE.DESCRICAO_FORMA_EMISSAO"),
                        {in(QStringLiteral("P_FORMA_EMISSAO"), ora::OraType::number())}, ora::OraType::varchar2(100),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          c.result = ora::Value::text(formaEmissao(c.arg(0).asInteger()));
                        }));
}

}  // namespace zorda::database::standins
