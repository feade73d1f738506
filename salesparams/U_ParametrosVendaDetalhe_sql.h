#pragma once
// The statements of the parameter editor (U_ParametrosVendaDetalhe) and of the save steps that read
// the registries (MainTableBeforePost of U_ParametrosVenda).

#include <QString>
#include <QStringList>

namespace zorda::salesparams::sql {

// The companies the user may access, as "( 01) Legal name" (to_char keeps the sign's blank).
inline const QString kEmpresa = QStringLiteral(
    "select /*PRG#4512*/ codigo_empresa,\n"
    "       razao_social as nome,\n"
    "       '(' || to_char(codigo_empresa,'09') || ') ' || razao_social as razao_social\n"
    "  from zorda_fis.empresa\n"
    " where ZORDA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1\n"
    " order by empresa.razao_social");

inline const QStringList kDescricoesAgente = {
    QStringLiteral("DESCRICAO_GERENTE"),       QStringLiteral("DESCRICAO_SUPERVISOR"), QStringLiteral("DESCRICAO_VENDEDOR"),
    QStringLiteral("DESCRICAO_REPRESENTANTE"), QStringLiteral("DESCRICAO_REVENDA"),    QStringLiteral("DESCRICAO_SUPLENTE"),
    QStringLiteral("DESCRICAO_PROMOTOR"),      QStringLiteral("DESCRICAO_DEMONSTRADOR")};

inline const QString kPermissaoAgente = QStringLiteral(
    "select p.*,\n"
    "       decode(p.gerente, 1, 'Sim', 'Não') descricao_gerente,\n"
    "       decode(p.supervisor, 1, 'Sim', 'Não') descricao_supervisor,\n"
    "       decode(p.vendedor, 1, 'Sim', 'Não') descricao_vendedor,\n"
    "       decode(p.representante, 1, 'Sim', 'Não') descricao_representante,\n"
    "       decode(p.revenda, 1, 'Sim', 'Não') descricao_revenda,\n"
    "       decode(p.suplente, 1, 'Sim', 'Não') descricao_suplente,\n"
    "       decode(p.promotor, 1, 'Sim', 'Não') descricao_promotor,\n"
    "       decode(p.demonstrador, 1, 'Sim', 'Não') descricao_demonstrador\n"
    "  from zorda_ven.permissao_tipo_agente p\n"
    " where p.id_parametro = :id_parametro");

inline const QString kPermiteCamara = QStringLiteral(
    "SELECT PERMITE_ENDERECAR_CAMARA\n"
    "  FROM ZORDA_PCP.PARAMETRO_BALANCA\n"
    " WHERE ESTACAO = :P_ESTACAO\n"
    "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA");

// The advance ICMS-ST account of a company (its own or one of the companies it is a branch of): the
// cost-centre flag, how many cost objects its apportionment table has and the object when it has
// exactly one.
inline const QString kContaContabilAnt = QStringLiteral(
    "SELECT /*PRG# 5998*/ C.POSSUI_CENTRO_CUSTO,\n"
    "       (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
    "       DECODE((SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), 1,\n"
    "              (SELECT MAX(R.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), NULL) CODIGO_OBJETO_CUSTO,\n"
    "       C.CODIGO_CONTA_CONTABIL,\n"
    "       C.CONTA,\n"
    "       (SELECT O.DESCRICAO FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO =\n"
    "          DECODE((SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), 1,\n"
    "                 (SELECT MAX(R.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), NULL)) DESCRICAO_OBJETO_CUSTO\n"
    "  FROM ZORDA_FIS.CONTA_CONTABIL C\n"
    " WHERE C.CONTA = :conta\n"
    "   AND (C.CODIGO_EMPRESA = :codigo_empresa OR\n"
    "        C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");

// The account behind the Fundeinfra (Multi CT-e: comMultiCte) account number, among the active,
// financially visible analytic accounts of the connection's company or of a company it is a branch
// of. The company is a number the library read itself.
inline QStringList contaFundeinfra(double empresa, bool comMultiCte) {
  const QString e = QString::number(empresa, 'f', 0);
  return {comMultiCte ? QStringLiteral("SELECT POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL    ")
                      : QStringLiteral("SELECT POSSUI_CENTRO_CUSTO    "),
          comMultiCte ? QStringLiteral("   FROM ZORDA_FIS.CONTA_CONTABIL CC") : QStringLiteral("   FROM ZORDA_FIS.CONTA_CONTABIL CC         "),
          QStringLiteral("  WHERE CC.ATIVA = 1 "),
          QStringLiteral("    AND CC.VISIVEL_FINANCEIRO = 1 "),
          QStringLiteral("    AND ((CC.CODIGO_EMPRESA =  ") + e + QStringLiteral(") OR    "),
          QStringLiteral("    (CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA   "),
          QStringLiteral("                          FROM ZORDA_FIS.FILIAL E   "),
          QStringLiteral("                         WHERE E.CODIGO_EMPRESA_FILIAL =  ") + e + QStringLiteral(" ))) "),
          QStringLiteral("                           AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 "),
          QStringLiteral("    AND CC.CONTA = :CONTA ")};
}

// Save step 21: the cost object allowed for the account by its apportionment table.
inline const QStringList kObjetoCustoPermitido = {
    QStringLiteral("SELECT /*PRG# 4511*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\""),
    QStringLiteral("  FROM ZORDA_GER.OBJETO_CUSTO O"),
    QStringLiteral(" WHERE O.ATIVO = 1 AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil)"),
    QStringLiteral("   AND O.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo")};

// Save step 23: a transfer category is an order category of operation R.
inline const QString kCategoriaTransferencia = QStringLiteral(
    "SELECT /*PRG #4511*/ SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  FROM ZORDA_VEN.CATEGORIA_PEDIDO\n"
    " WHERE OPERACAO = 'R'\n"
    "   AND SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO");

// The agent dialog's user lookup: the database accounts granted the application role.
inline const QString kUsuariosZorda = QStringLiteral(
    " SELECT name \"UserName\" , user# \"User_Id\"    FROM sys.user$   WHERE exists (select * from sys.sysauth$ privs, sys.user$ role "
    "                where privs.grantee# = user$.user#                    and privs.privilege# = role.user#                "
    "    and role.name = 'ZORDA_USER') ");

}  // namespace zorda::salesparams::sql
