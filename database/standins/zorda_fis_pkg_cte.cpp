// ZORDA_FIS.PKG_CTE, the CT-e package as the e-document manager uses it:
// - DESCRICAO_SITUACAO(p_situacao): 'D' Digitação, 'P' Processamento, 'A' Autorizado, 'G' Denegado,
//   'C' Cancelado; another letter comes back as it is, NULL as NULL.
// - DESCRICAO_FORMA_EMISSAO(p_forma_emissao): 1 Normal, 5 Contingência FS-DA, 7 Contingência SVC-RS,
//   8 Contingência SVC-SP; another number as its digits, NULL as NULL.
// - DESFATURAR_CTE(p_id_viagem, p_id_cte) and DESFATURAR_CTE_ROMANEIO(p_sequencial_romaneio, p_id_cte):
//   undo the billing of a CT-e: its outgoing invoice record is released (SEQUENCIAL_NOTA_SAIDA NULL)
//   and the CT-e is open again (FECHADO 0). ORA-20001 for an unknown CT-e or one that is neither in
//   typing nor imported from a third party. No commit.
// - CANCELAR_CTE(p_id_cte, p_data, p_tipo): the database side of a cancellation ('C': the date is
//   recorded) or a denial ('G': nothing more to record here). ORA-20001 for an unknown CT-e. No commit.
// - GERAR_NOTA_ENTRADA_CARTA_FRETE(p_id_cte): the inbound invoice of each freight letter of the CT-e
//   that has none yet (ZORDA_MAT.NOTA_ENTRADA with the letter's SEQUENCIAL_CARTA_FRETE, the CT-e's
//   company, species 'CF', the subcontractor's name and the letter's total, dated today). ORA-20001
//   for an unknown CT-e. No commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {
QString situacaoCTe(const QString& s) {
  if (s == QLatin1String("D")) return QStringLiteral("Digitação");
  if (s == QLatin1String("P")) return QStringLiteral("Processamento");
  if (s == QLatin1String("A")) return QStringLiteral("Autorizado");
  if (s == QLatin1String("G")) return QStringLiteral("Denegado");
  if (s == QLatin1String("C")) return QStringLiteral("Cancelado");
  return s;
}
QString formaEmissaoCTe(qint64 f) {
  switch (f) {
    case 1: return QStringLiteral("Normal");
    case 5: return QStringLiteral("Contingência FS-DA");
    case 7: return QStringLiteral("Contingência SVC-RS");
    case 8: return QStringLiteral("Contingência SVC-SP");
    default: return QString::number(f);
  }
}
void desfaturar(ora::CallContext& c, const ora::Value& idCte) {
  const QHash<QString, ora::Value> b = {{QStringLiteral("I"), idCte}};
  const ora::Value situacao = queryValue(
      c.session, QStringLiteral("SELECT SITUACAO || '|' || NVL(CTE_IMPORTADO_TERCEIRO, 0) FROM ZORDA_FIS.CTE WHERE ID_CTE = :I"), b);
  if (situacao.isNull())
    throw ora::OraError(20001, QStringLiteral("CTe %1 não encontrado.").arg(idCte.debugText()));
  const QString s = situacao.debugText();
  if (!s.startsWith(QLatin1String("D|")) && !s.endsWith(QLatin1String("|1")))
    throw ora::OraError(20001, QStringLiteral("CTe %1 não está em digitação.").arg(idCte.debugText()));
  c.session.execute(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SEQUENCIAL_NOTA_SAIDA = NULL, FECHADO = 0 WHERE ID_CTE = :I"), b);
}
}  // namespace

void registerZordaFisPkgCte(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_CTE.DESCRICAO_SITUACAO"),
                        {in(QStringLiteral("P_SITUACAO"), ora::OraType::varchar2(2))}, ora::OraType::varchar2(100),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          c.result = ora::Value::text(situacaoCTe(c.arg(0).debugText().trimmed().toUpper()));
                        }));
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO"),
                        {in(QStringLiteral("P_FORMA_EMISSAO"), ora::OraType::number())}, ora::OraType::varchar2(100),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          c.result = ora::Value::text(formaEmissaoCTe(c.arg(0).asInteger()));
                        }));
  registry.add(procedure(QStringLiteral("ZORDA_FIS.PKG_CTE.DESFATURAR_CTE"),
                         {in(QStringLiteral("P_ID_VIAGEM"), ora::OraType::number()),
                          in(QStringLiteral("P_ID_CTE"), ora::OraType::number())},
                         [](ora::CallContext& c) { desfaturar(c, c.arg(1)); }));
  registry.add(procedure(QStringLiteral("ZORDA_FIS.PKG_CTE.DESFATURAR_CTE_ROMANEIO"),
                         {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number()),
                          in(QStringLiteral("P_ID_CTE"), ora::OraType::number())},
                         [](ora::CallContext& c) { desfaturar(c, c.arg(1)); }));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIS.PKG_CTE.CANCELAR_CTE"),
      {in(QStringLiteral("P_ID_CTE"), ora::OraType::number()), in(QStringLiteral("P_DATA"), ora::OraType::date()),
       in(QStringLiteral("P_TIPO"), ora::OraType::varchar2(1))},
      [](ora::CallContext& c) {
        const QHash<QString, ora::Value> b = {{QStringLiteral("I"), c.arg(0)}, {QStringLiteral("D"), c.arg(1)}};
        if (queryValue(c.session, QStringLiteral("SELECT ID_CTE FROM ZORDA_FIS.CTE WHERE ID_CTE = :I"),
                       {{QStringLiteral("I"), c.arg(0)}})
                .isNull())
          throw ora::OraError(20001, QStringLiteral("CTe %1 não encontrado.").arg(c.arg(0).debugText()));
        if (c.arg(2).debugText() == QLatin1String("C"))
          c.session.execute(QStringLiteral("UPDATE ZORDA_FIS.CTE SET DATA_CANCELAMENTO = NVL(DATA_CANCELAMENTO, :D) WHERE ID_CTE = :I"), b);
      }));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIS.PKG_CTE.GERAR_NOTA_ENTRADA_CARTA_FRETE"), {in(QStringLiteral("P_ID_CTE"), ora::OraType::number())},
      [](ora::CallContext& c) {
        const QHash<QString, ora::Value> b = {{QStringLiteral("I"), c.arg(0)}};
        if (queryValue(c.session, QStringLiteral("SELECT ID_CTE FROM ZORDA_FIS.CTE WHERE ID_CTE = :I"), b).isNull())
          throw ora::OraError(20001, QStringLiteral("CTe %1 não encontrado.").arg(c.arg(0).debugText()));
        c.session.execute(
            QStringLiteral(
                "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, SEQUENCIAL_CARTA_FRETE, ESPECIE,"
                " NOME_EMITENTE, VALOR_TOTAL, DATA_EMISSAO, DATA_ENTRADA)"
                " SELECT (SELECT NVL(MAX(N.SEQUENCIAL_NOTA_ENTRADA), 0) FROM ZORDA_MAT.NOTA_ENTRADA N) +"
                "        ROW_NUMBER() OVER (ORDER BY CF.SEQUENCIAL_CARTA_FRETE),"
                "        C.CODIGO_EMPRESA, CF.SEQUENCIAL_CARTA_FRETE, 'CF', S.NOME, NVL(CF.TOTAL_SUBCONTRATACAO, 0),"
                "        TRUNC(SYSDATE), TRUNC(SYSDATE)"
                "   FROM ZORDA_FIS.CTE_CARTA_FRETE CF JOIN ZORDA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE"
                "   LEFT JOIN ZORDA_VEN.ENTIDADE S ON S.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE"
                "  WHERE CF.ID_CTE = :I"
                "    AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA N2 WHERE N2.SEQUENCIAL_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE)"),
            b);
      }));
}

}  // namespace zorda::database::standins
