// ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(p_sequencial_romaneio, p_automatico): opens the MDF-e of a
// billed load: one ZORDA_FIS.MDFE row in situation 'D' (typing), open for closing, normal emission,
// number the company's next one, series '1', dated today, model 58, the company as its emitter (CNPJ,
// name, state and its IBGE code) and its access key: the state's code, the issue's year and month,
// the CNPJ, model 58, the series, the number, the emission form and the manifest's id in 8 digits as
// the numeric code (the code the MDF-e text sends), with its check digit apart as the text sends it.
// A load that already has an MDF-e that is not cancelled, and a load without invoices (a child load
// whose orders went with its master), get nothing. A company whose state or CNPJ cannot make a key
// gets its manifest without one (the manager refuses to send it). ORA-20001 for an unknown load. No
// commit.
#include "database/standins/standins.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QRegularExpression>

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
  // ZORDA_NFE.CHAVE_ACESSO_CONTINGENCIA(p_id_nota_fiscal): the 36 digits of an NF-e's contingency code
  // (FS-DA), as the manifest's documents carry it: the state code (the key's first two digits), the
  // emission form, the recipient's CNPJ or CPF in 14 digits, the total in cents in 14, 1 or 2 for own
  // ICMS and for ICMS-ST present or not, the day of issue, and a check digit modulo 11. NULL for an
  // unknown note or one without key or recipient.
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_NFE.CHAVE_ACESSO_CONTINGENCIA"), {in(QStringLiteral("P_ID_NOTA_FISCAL"), ora::OraType::number())},
      ora::OraType::varchar2(36), [](ora::CallContext& c) {
        const ora::Value v = queryValue(
            c.session,
            QStringLiteral("SELECT SUBSTR(N.CHAVE_ACESSO, 1, 2) || TO_CHAR(N.FORMA_EMISSAO)"
                           " || LPAD(NVL(N.DEST_CNPJ, N.DEST_CPF), 14, '0')"
                           " || LPAD(TO_CHAR(ROUND(NVL(N.VALOR_TOTAL, 0) * 100)), 14, '0')"
                           " || CASE WHEN NVL(N.VALOR_ICMS, 0) > 0 THEN '1' ELSE '2' END"
                           " || CASE WHEN NVL(N.VALOR_ST, 0) > 0 THEN '1' ELSE '2' END"
                           " || TO_CHAR(N.DATA_EMISSAO, 'DD')"
                           "  FROM ZORDA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = :ID"),
            {{QStringLiteral("ID"), c.arg(0)}});
        const QString digitos = v.isNull() ? QString() : v.asText();
        static const QRegularExpression so35(QStringLiteral("^\\d{35}$"));
        c.result = so35.match(digitos).hasMatch() ? ora::Value::text(digitos + rotinas::DigitoChaveAcesso(digitos))
                                                  : ora::Value::null();
      })));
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
        const QHash<QString, ora::Value> e = {{QStringLiteral("E"), empresa}};
        const auto texto = [&](const char* sql) {
          const ora::Value v = queryValue(c.session, QString::fromUtf8(sql), e);
          return v.isNull() ? QString() : v.asText();
        };
        const QString uf = texto("SELECT UF FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E").trimmed();
        QString cnpj;
        for (QChar ch : texto("SELECT CGC FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"))
          if (ch.isDigit()) cnpj += ch;
        const qint64 numero = queryValue(c.session,
                                         QStringLiteral("SELECT NVL(MAX(M.NUMERO_MDFE), 0) + 1 FROM ZORDA_FIS.MDFE M"
                                                        " WHERE M.CODIGO_EMPRESA = :E"),
                                         e)
                                  .asInteger();
        const qint64 id = c.session.nextval(QStringLiteral("ZORDA_FIS"), QStringLiteral("SQ_MDFE"));
        const QDate emissao = ora::toQDateTime(c.session.sysdate()).date();
        const QString chave = rotinas::MontaChaveAcesso(
            {codigoUfIbge(uf), emissao, cnpj, 58, 1, numero, 1, QString::number(id)});
        c.session.execute(
            QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SERIE,"
                           " SITUACAO_MDFE, SITUACAO_FECHAMENTO, FORMA_EMISSAO, DATA_EMISSAO, USUARIO_INCLUSAO,"
                           " MODELO_CODIGO_DOCUMENTO, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, EMITENTE_CNPJ, EMITENTE_RAZAO_SOCIAL,"
                           " EMITENTE_UF, EMITENTE_UF_CODIGO_IBGE)"
                           " SELECT :ID, :E, :R, :N, '1', 'D', 'A', 1, TRUNC(SYSDATE), USER, '58', :K, :DV, :CNPJ,"
                           " SUBSTR(EM.RAZAO_SOCIAL, 1, 60), EM.UF, :CUF FROM ZORDA_FIS.EMPRESA EM WHERE EM.CODIGO_EMPRESA = :E"),
            {{QStringLiteral("ID"), ora::Value::integer(id)},
             {QStringLiteral("E"), empresa},
             {QStringLiteral("R"), c.arg(0)},
             {QStringLiteral("N"), ora::Value::integer(numero)},
             {QStringLiteral("K"), chave.isEmpty() ? ora::Value() : ora::Value::text(chave)},
             {QStringLiteral("DV"), chave.isEmpty() ? ora::Value() : ora::Value::integer(chave.right(1).toInt())},
             {QStringLiteral("CNPJ"), cnpj.isEmpty() ? ora::Value() : ora::Value::text(cnpj)},
             {QStringLiteral("CUF"), chave.isEmpty() ? ora::Value() : ora::Value::integer(chave.left(2).toInt())}});
      }));
}

}  // namespace zorda::database::standins
