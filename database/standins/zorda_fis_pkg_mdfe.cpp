// ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(p_sequencial_romaneio, p_automatico): opens the MDF-e of a
// billed load: one ZORDA_FIS.MDFE row in situation 'D' (typing), open for closing, normal emission,
// number the company's next one, series '1', dated today. A load that already has an MDF-e that is
// not cancelled, and a load without invoices (a child load whose orders went with its master), get
// nothing. ORA-20001 for an unknown load. No commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {
// The display texts of the manifest's situation, emission form and emitter type.
QString descricaoSituacao(const QString& s) {
  if (s == QLatin1String("D")) return QStringLiteral("Digitação");
  if (s == QLatin1String("P")) return QStringLiteral("Em Processamento");
  if (s == QLatin1String("A")) return QStringLiteral("Autorizado");
  if (s == QLatin1String("E")) return QStringLiteral("Encerrado");
  if (s == QLatin1String("C")) return QStringLiteral("Cancelado");
  if (s == QLatin1String("G")) return QStringLiteral("Denegado");
  return QString();
}
QString descricaoForma(qint64 f) {
  if (f == 1) return QStringLiteral("Normal");
  if (f == 2) return QStringLiteral("Contingência");
  return QString();
}
QString descricaoTipoEmitente(qint64 t) {
  if (t == 1) return QStringLiteral("Prestador de Serviço de Transporte");
  if (t == 2) return QStringLiteral("Transportador de Carga Própria");
  if (t == 3) return QStringLiteral("Prestador de Serviço de Transporte com CT-e Globalizado");
  return QString();
}
ora::Value textoOuNulo(const QString& t) { return t.isEmpty() ? ora::Value::null() : ora::Value::text(t); }
}  // namespace

void registerZordaFisPkgMdfe(ora::Registry& registry) {
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIS.PKG_MDFE.DESCRICAO_SITUACAO"),
                                  {in(QStringLiteral("P_SITUACAO"), ora::OraType::varchar2(1))}, ora::OraType::varchar2(100),
                                  [](ora::CallContext& c) {
                                    c.result = c.arg(0).isNull() ? ora::Value::null() : textoOuNulo(descricaoSituacao(c.arg(0).asText()));
                                  })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO"),
                                  {in(QStringLiteral("P_FORMA"), ora::OraType::number())}, ora::OraType::varchar2(100),
                                  [](ora::CallContext& c) {
                                    c.result = c.arg(0).isNull() ? ora::Value::null() : textoOuNulo(descricaoForma(c.arg(0).asInteger()));
                                  })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE"),
                                  {in(QStringLiteral("P_TIPO"), ora::OraType::number())}, ora::OraType::varchar2(100),
                                  [](ora::CallContext& c) {
                                    c.result = c.arg(0).isNull() ? ora::Value::null()
                                                                 : textoOuNulo(descricaoTipoEmitente(c.arg(0).asInteger()));
                                  })));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"),
      {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number()),
       in(QStringLiteral("P_AUTOMATICO"), ora::OraType::number())},
      [](ora::CallContext& c) {
        const QHash<QString, ora::Value> r = {{QStringLiteral("R"), c.arg(0)}};
        const ora::Value empresa =
            queryValue(c.session, QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"), r);
        if (empresa.isNull())
          throw ora::OraError(20001, QStringLiteral("Romaneio %1 não encontrado.").arg(c.arg(0).debugText()));
        const ora::Value existe = queryValue(
            c.session,
            QStringLiteral("SELECT (SELECT COUNT(*) FROM ZORDA_FIS.MDFE M WHERE M.SEQUENCIAL_ROMANEIO = :R"
                           " AND NVL(M.SITUACAO_MDFE, 'D') <> 'C') * 1000"
                           " + (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = :R) FROM DUAL"),
            r);
        const qint64 n = existe.asInteger();
        if (n >= 1000 || n == 0) return;
        c.session.execute(
            QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SERIE,"
                           " SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, DATA_EMISSAO, USUARIO_INCLUSAO)"
                           " SELECT :ID, :E, :R, (SELECT NVL(MAX(M.NUMERO_MDFE), 0) + 1 FROM ZORDA_FIS.MDFE M"
                           " WHERE M.CODIGO_EMPRESA = :E), '1', 'D', 'A', 1, TRUNC(SYSDATE), USER FROM DUAL"),
            {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_FIS"), QStringLiteral("SQ_MDFE")))},
             {QStringLiteral("E"), empresa},
             {QStringLiteral("R"), c.arg(0)}});
      }));
}

}  // namespace zorda::database::standins
