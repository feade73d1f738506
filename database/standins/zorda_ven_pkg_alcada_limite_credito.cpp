// ZORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(p_codigo_empresa,
// p_alcada_aprovar_avfinanceira, p_aprovar_desbloqueio_inativos, p_aprovar_desbloq_inadimplente):
// the company's credit-analysis rules go to each of its branches (ZORDA_FIS.FILIAL rows whose
// CODIGO_EMPRESA is the company): the branch's ZORDA_VEN.PERMISSAO_ANALISE_CREDITO rows become copies
// of the company's (new keys from ZORDA_VEN.SQ_PERMISSAO_ANALISE_CREDITO) and its parameter row takes
// the three settings. The approval bands are shared by every company and are not copied. No commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaVenPkgAlcadaLimiteCredito(ora::Registry& registry) {
  const auto numero = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::number()); };
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO"),
                         {numero("P_CODIGO_EMPRESA"), numero("P_ALCADA_APROVAR_AVFINANCEIRA"), numero("P_APROVAR_DESBLOQUEIO_INATIVOS"),
                          numero("P_APROVAR_DESBLOQ_INADIMPLENTE")},
                         [](ora::CallContext& c) {
                           ora::Session& s = c.session;
                           const QString filiais = QStringLiteral(
                               "(SELECT F.CODIGO_EMPRESA_FILIAL FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :E AND F.CODIGO_EMPRESA_FILIAL <> :E)");
                           const QHash<QString, ora::Value> e = {{QStringLiteral("E"), c.arg(0)}};
                           s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA IN ") + filiais, e);
                           s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, CODIGO_EMPRESA, USUARIO,"
                                                    " SOLICITAR_CREDITO, APROVAR_CREDITO)"
                                                    " SELECT ZORDA_VEN.SQ_PERMISSAO_ANALISE_CREDITO.NEXTVAL, F.CODIGO_EMPRESA_FILIAL, P.USUARIO,"
                                                    " P.SOLICITAR_CREDITO, P.APROVAR_CREDITO"
                                                    " FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO P, ZORDA_FIS.FILIAL F"
                                                    " WHERE P.CODIGO_EMPRESA = :E AND F.CODIGO_EMPRESA = :E AND F.CODIGO_EMPRESA_FILIAL <> :E"),
                                     e);
                           s.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ALCADA_APROVAR_AVFINANCEIRA = :A, APROVAR_DESBLOQUEIO_INATIVOS = :I,"
                                                    " APROVAR_DESBLOQ_INADIMPLENTE = :D WHERE CODIGO_EMPRESA IN ") +
                                         filiais,
                                     {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("A"), c.arg(1)}, {QStringLiteral("I"), c.arg(2)},
                                      {QStringLiteral("D"), c.arg(3)}});
                         }));
}

}  // namespace zorda::database::standins
