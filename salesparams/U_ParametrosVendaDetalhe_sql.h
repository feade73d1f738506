/*
 * Supplies the Oracle SQL for a sales parameter screen as ready QString constants and small
 * builder functions; nothing here opens a query or runs one. Constants leave their inputs as named
 * binds such as :codigo_empresa for the caller to fill, while builders splice a company code,
 * account code, flag or column name straight into the text. Many statements come in pairs: one
 * lists what a company has already configured, its partner offers what is still free to add, so
 * both sides must test the same key. Quoted aliases become the result's column names, accents
 * included, so renaming one affects code that reads the column by name.
 */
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

// Upper-case names of the eight decoded columns of kPermissaoAgente, in the same order. Oracle
// reports an unquoted alias in upper case, so descricao_gerente comes back as DESCRICAO_GERENTE. A
// new agent type needs an entry here and a decode there, or a lookup by these names misses its
// column.
inline const QStringList kDescricoesAgente = {
    QStringLiteral("DESCRICAO_GERENTE"),       QStringLiteral("DESCRICAO_SUPERVISOR"), QStringLiteral("DESCRICAO_VENDEDOR"),
    QStringLiteral("DESCRICAO_REPRESENTANTE"), QStringLiteral("DESCRICAO_REVENDA"),    QStringLiteral("DESCRICAO_SUPLENTE"),
    QStringLiteral("DESCRICAO_PROMOTOR"),      QStringLiteral("DESCRICAO_DEMONSTRADOR")};

// p.* brings the raw flags and each decode adds a readable twin: 1 gives 'Sim', while 0, null or
// another value falls to the default 'Não'. The Sim/Não columns are computed, so an update has to
// write the raw flag instead.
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

// Both the workstation and the company must match. A workstation with no scale parameters for that
// company gives no row at all, which is a different answer from a row holding 0 or null.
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
  // Format 'f' with no decimals writes the code as plain digits, 12.0 as 12. The default format
  // keeps six significant digits and would turn 1234567 into 1.23457e+06, which is no longer the
  // same company code.
  const QString e = QString::number(empresa, 'f', 0);
  // The statement comes back as lines, and each carries the blanks that keep its words apart when
  // the pieces are joined. The company code appears twice, once for the company's own accounts and
  // once to find the companies it is a branch of, which leaves :CONTA as the one bind.
  // POSSUI_FILHOS = 0 rejects accounts with children. comMultiCte adds CODIGO_CONTA_CONTABIL to
  // the result, so a caller passing false can read the cost-centre flag alone.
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

// ---- Parâmetros Gerais

inline const QString kTransportadoras = QStringLiteral(
    "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"  FROM zorda_ven.Transportadora t, zorda_ven.v_entidade e "
    "where t.id_entidade = e.id_entidade order by razao_social");
// Selects the same rows and columns as kTransportadoras, held separately, so a change to one list
// does not reach the other. v_entidade contributes no column: the join works as a filter that
// drops carriers whose entity the view does not return.
inline const QString kTransportadorasTransferencia = QStringLiteral(
    "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\" FROM zorda_ven.Transportadora t, zorda_ven.v_entidade e "
    "where t.id_entidade = e.id_entidade order by razao_social");
// The company code ends the text, so a caller can still append a further AND condition. An empty
// string would leave the equals sign without a right-hand side and Oracle would refuse to parse
// the statement.
inline QString almoxarifados(const QString& empresa) {
  return QStringLiteral("SELECT codigo_almoxarifado \"Código\", nome \"Descrição\"  FROM zorda_mat.v_almoxarifado  WHERE codigo_empresa = ") + empresa;
}
// Lists the company's price tables with no test of status and no fixed order. As in almoxarifados,
// the code is the last thing in the text and must be a numeric literal.
inline QString tabelasPreco(const QString& empresa) {
  return QStringLiteral("SELECT t.numero_tabela \"Tabela\", t.descricao \"Nome\"   FROM zorda_ven.tabela_preco t WHERE t.codigo_empresa = ") + empresa;
}
// Requires ativa = 1 as well as operation R. kCategoriaTransferencia tests the operation alone, so
// a category that was chosen and later deactivated leaves this list but is still found by that
// check.
inline const QString kCategoriasTransferencia = QStringLiteral(
    "SELECT /*PRG#4512*/ c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM zorda_ven.categoria_pedido c where c.operacao = 'R' "
    "and c.ativa = 1");
// Active categories of incoming notes, the same for every company. The ORDER BY closes the
// statement, so a condition cannot simply be appended to the end.
inline const QString kCategoriasEntrada = QStringLiteral(
    "SELECT Sequencial_Categoria_Entrada \"Código\", Descricao \"Descrição\"  FROM zorda_mat.Categoria_Nota_Entrada  WHERE ativa = 1  ORDER BY Descricao");

// PARAMETROS supplies no column here. The join makes the list depend on the company having a
// parameter row: without one the result is empty even if permissions exist. The ID column
// identifies the single permission row behind each user shown.
inline const QString kRemocaoPedido = QStringLiteral(
    "SELECT R.ID_PERMISSAO_REMOV_PEDIDO_ROM, R.CODIGO_EMPRESA, R.USUARIO\n"
    "  FROM ZORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM R, ZORDA_VEN.PARAMETROS P\n"
    " WHERE R.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY R.USUARIO");
// Built like kRemocaoPedido, including the dependence on a PARAMETROS row for the company, but
// over the permission to cancel loads. The two permissions are stored in separate tables, so
// granting one does not grant the other.
inline const QString kCancelamentoRomaneio = QStringLiteral(
    "SELECT C.ID_PERMISSAO_CANCELAR_ROMANEIO, C.CODIGO_EMPRESA, C.USUARIO\n"
    "  FROM ZORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO C, ZORDA_VEN.PARAMETROS P\n"
    " WHERE C.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY C.USUARIO");
// The counterpart of kRemocaoPedido: employees with a login who lack this permission in the given
// company. The subquery tests user and company together, so someone permitted in company 1 is
// still offered for company 2. The employee's own company is not tested. The code lands inside the
// subquery, which is why a closing bracket follows it.
inline QString usuariosRemocaoPedido(const QString& empresa) {
  return QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL  AND NOT EXISTS (SELECT 1 FROM "
                        "ZORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM PR WHERE PR.USUARIO = F.USERNAME AND PR.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(")");
}
// The same selection as usuariosRemocaoPedido, against the table read by kCancelamentoRomaneio.
// Both must go on testing USUARIO with CODIGO_EMPRESA, or users who already hold the permission
// would be offered again.
inline QString usuariosCancelamentoRomaneio(const QString& empresa) {
  return QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL   AND NOT EXISTS(SELECT 1 FROM "
                        "ZORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO PC WHERE PC.USUARIO = F.USERNAME AND PC.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(")");
}

// ---- Estoque

inline const QString kCategoriasHabilitadas = QStringLiteral(
    "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA, C.DESCRICAO\n"
    "  FROM ZORDA_VEN.CATEGORIA_PEDIDO C\n"
    " WHERE C.UTILIZA_COTA_ESTOQUE = 1\n"
    " ORDER BY C.SEQUENCIAL_CATEGORIA_PEDIDO");
// The other half of kCategoriasHabilitadas: flag 0 here, flag 1 there. A category whose flag is
// null satisfies neither comparison and appears in neither list.
inline const QString kCategoriasForaDaCota = QStringLiteral(
    " SELECT    CP.SEQUENCIAL_CATEGORIA_PEDIDO AS \"Categoria\", CP.DESCRICAO \"Descrição\" FROM    ZORDA_VEN.CATEGORIA_PEDIDO CP  WHERE    "
    "UTILIZA_COTA_ESTOQUE = 0 ");
// Moves a category between the two quota lists: true writes 1, which puts it in
// kCategoriasHabilitadas, and false writes 0, which puts it in kCategoriasForaDaCota. The flag is
// part of the text, so the category is the only bind. It is stored on the category itself, with no
// company in the condition, so the change applies wherever that category is used.
inline QStringList cotaCategoria(bool utiliza) {
  return {QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO  "),
          utiliza ? QStringLiteral("  SET UTILIZA_COTA_ESTOQUE = 1  ") : QStringLiteral("  SET UTILIZA_COTA_ESTOQUE = 0  "),
          QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO ")};
}

// ---- Pedido

inline const QString kEspeciesCobranca = QStringLiteral(
    "SELECT /*PRG#4512*/ ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA ");
// Has no WHERE clause, so a condition added by a caller has to start with WHERE rather than AND.
inline const QString kIndices = QStringLiteral("SELECT /*PRG#4512*/ codigo_indice \"Código\", descricao \"Descrição\" FROM zorda_fin.indice ");
// Finds price table numbers used more than once, returning one row per table involved; an empty
// result means there is no clash. With :descentralizada = 1 the decode limits the search to
// :codigo_empresa; otherwise it compares the column with itself and takes in all companies. If
// companies 1 and 2 both have a table 10, the wide search returns both rows with a count of 2,
// while the search within company 1 returns none. The count is analytic, so it has to be computed
// in the inner select before WHERE can test it.
inline const QString kNumerosTabelaRepetidos = QStringLiteral(
    "SELECT /*PRG#4512*/ *  FROM(        SELECT tb.codigo_empresa,               (tb.numero_tabela||' - '||tb.descricao) tabela,               "
    "COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas          FROM zorda_ven.tabela_preco tb         WHERE "
    "tb.codigo_empresa = decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)       ) WHERE qtd_tabelas > 1");
// p.* carries the exception row itself and r adds the agent's trade name for display. The inner
// join leaves out an exception whose agent code is not in REPRESENTANTE.
inline const QString kExcecaoPorAgenteVendas = QStringLiteral(
    "select p.*, r.nome_fantasia\n"
    "  from zorda_ven.parametros_excecao_agente_can p, zorda_fin.representante r\n"
    " where p.codigo_representante = r.codigo_representante\n"
    "   and p.codigo_empresa = :codigo_empresa\n"
    " order by p.codigo_representante");
// Agents with no row yet in the table behind kExcecaoPorAgenteVendas for this company. The join to
// v_entidade adds no column and drops agents whose entity the view does not return. The company
// code sits inside the NOT EXISTS, so the text after it closes the bracket before the ORDER BY.
inline QString agentesSemExcecao(const QString& empresa) {
  return QStringLiteral("select r.codigo_representante \"Código\", r.nome_fantasia \"Nome\"\n"
                        "  from zorda_fin.representante r, zorda_ven.v_entidade e\n"
                        " where r.id_entidade = e.id_entidade\n"
                        "   and not exists (select 1 from zorda_ven.parametros_excecao_agente_can p\n"
                        "                    where p.codigo_representante = r.codigo_representante\n"
                        "                      and p.codigo_empresa = ") +
         empresa + QStringLiteral(")\n order by r.codigo_representante");
}

// ---- Data Entrega

inline const QString kDescricaoAbaDataEntrega = QStringLiteral(
    "SELECT 0 INDICE, 0 SEQUENCIAL, 'Geral' DESCRICAO FROM DUAL\n"
    "UNION ALL\n"
    "SELECT ROW_NUMBER() OVER (ORDER BY X.DESCRICAO ASC) INDICE, X.SEQUENCIAL, X.DESCRICAO\n"
    "  FROM (SELECT RV.SEQUENCIAL_REGIAO_VENDA SEQUENCIAL, RV.NOME DESCRICAO\n"
    "          FROM ZORDA_FIN.REGIAO_VENDA RV\n"
    "         WHERE EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "                        WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA)\n"
    "        UNION ALL\n"
    "        SELECT L.SEQUENCIAL_LINHA, L.DESCRICAO\n"
    "          FROM ZORDA_VEN.LINHA L\n"
    "         WHERE EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "                        WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA)\n"
    "        UNION ALL\n"
    "        SELECT J.ID_JANELA_ENTREGA, J.DESCRICAO\n"
    "          FROM ZORDA_VEN.JANELA_ENTREGA J\n"
    "         WHERE EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    "                        WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ID_JANELA_ENTREGA = J.ID_JANELA_ENTREGA)) X\n"
    " ORDER BY 1");
// Reads one set of weekday rows, chosen by three ids in which 0 means not chosen. All three at 0
// select the general rows, where the three columns are null. Region 12 with the others at 0
// selects the rows of region 12 that have neither line nor window. Pass at most one non-zero id,
// because the branches are joined by OR and two ids would mix two sets. The limits are stored as
// numbers; the DESC_ columns hold the first five characters of their converted text. Weekday 1 is
// Sunday and 7 is Saturday.
inline const QString kTabelaHorariosDataEntrega = QStringLiteral(
    "SELECT DISTINCT P.ID_PARAMETROS_DT_ENTREGA_PED, P.CODIGO_EMPRESA, P.DIA_SEMANA, P.ATE_HORARIO, P.ATE_NUMERO_DIAS, P.APOS_HORARIO,\n"
    "       P.APOS_NUMERO_DIAS, P.SEQUENCIAL_REGIAO_VENDA, P.SEQUENCIAL_LINHA, P.ID_JANELA_ENTREGA,\n"
    "       SUBSTR(ZORDA.CONVERTE_NUMERO_EM_HORAS(P.ATE_HORARIO), 1, 5) DESC_ATE_HORARIO,\n"
    "       SUBSTR(ZORDA.CONVERTE_NUMERO_EM_HORAS(P.APOS_HORARIO), 1, 5) DESC_APOS_HORARIO,\n"
    "       DECODE(P.DIA_SEMANA, 1, 'Domingo', 2, 'Segunda-Feira', 3, 'Terça-Feira', 4, 'Quarta-Feira', 5, 'Quinta-Feira',\n"
    "              6, 'Sexta-Feira', 7, 'Sábado') DESCRICAO_SEMANA\n"
    "  FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND ((:SEQUENCIAL_LINHA = 0 AND :SEQUENCIAL_REGIAO_VENDA = 0 AND :ID_JANELA_ENTREGA = 0\n"
    "         AND P.SEQUENCIAL_LINHA IS NULL AND P.SEQUENCIAL_REGIAO_VENDA IS NULL AND P.ID_JANELA_ENTREGA IS NULL)\n"
    "     OR (P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA AND P.SEQUENCIAL_LINHA IS NULL AND P.ID_JANELA_ENTREGA IS NULL)\n"
    "     OR (P.ID_JANELA_ENTREGA = :ID_JANELA_ENTREGA AND P.SEQUENCIAL_LINHA IS NULL AND P.SEQUENCIAL_REGIAO_VENDA IS NULL)\n"
    "     OR (P.SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA AND P.SEQUENCIAL_REGIAO_VENDA IS NULL AND P.ID_JANELA_ENTREGA IS NULL))\n"
    " ORDER BY P.DIA_SEMANA");
// Seeds a company with one row per weekday, but only when the count of its rows without a region
// is 0, so a second run adds nothing. Limits are fractions of a day. Days 1 to 6 get 17/24, that
// is 17:00, with 1 day up to that time and 2 days after it; day 7, Saturday, gets 11/24, 11:00,
// with 2 and 3. The COMMIT runs even when nothing was inserted and also makes permanent other
// pending changes in the same session, so it cannot be part of a larger transaction that might be
// rolled back.
inline const QString kInserirDataEntregaGeral = QStringLiteral(
    "DECLARE\n"
    "  V_QTDE NUMBER;\n"
    "BEGIN\n"
    "  SELECT COUNT(*) INTO V_QTDE\n"
    "    FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
    "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "     AND SEQUENCIAL_REGIAO_VENDA IS NULL;\n"
    "  IF V_QTDE = 0 THEN\n"
    "    FOR I IN 1 .. 7 LOOP\n"
    "      IF I < 7 THEN\n"
    "        INSERT INTO ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO,\n"
    "                                                      ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS)\n"
    "        VALUES (ZORDA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, :CODIGO_EMPRESA, I, 17 / 24 + 0 / 1440, 1, 17 / 24 + 0 / 1440, 2);\n"
    "      ELSE\n"
    "        INSERT INTO ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO,\n"
    "                                                      ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS)\n"
    "        VALUES (ZORDA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, :CODIGO_EMPRESA, I, 11 / 24 + 0 / 1440, 2, 11 / 24 + 0 / 1440, 3);\n"
    "      END IF;\n"
    "    END LOOP;\n"
    "  END IF;\n"
    "  COMMIT;\n"
    "END;");
// Creates an exception by copying the company's general rows, those with no region, line or
// window, under a new owner. The general rows must therefore exist first: without them the loop
// inserts nothing and the block just commits. An id of 0 is stored as null, so region 12 with 0
// and 0 gives rows carrying only the region, the form kTabelaHorariosDataEntrega looks for. It
// does not check for earlier copies, so a second run for the same owner doubles its rows; the
// three SemDataEntrega lists leave such owners out. The COMMIT ends the session's whole
// transaction.
inline const QString kInserirExcecaoDataEntrega = QStringLiteral(
    "BEGIN\n"
    "  FOR R IN (SELECT DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS, APOS_HORARIO, APOS_NUMERO_DIAS\n"
    "              FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED\n"
    "             WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "               AND SEQUENCIAL_REGIAO_VENDA IS NULL\n"
    "               AND SEQUENCIAL_LINHA IS NULL\n"
    "               AND ID_JANELA_ENTREGA IS NULL\n"
    "             ORDER BY DIA_SEMANA) LOOP\n"
    "    INSERT INTO ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED (ID_PARAMETROS_DT_ENTREGA_PED, CODIGO_EMPRESA, DIA_SEMANA, ATE_HORARIO, ATE_NUMERO_DIAS,\n"
    "                                                  APOS_HORARIO, APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_LINHA, ID_JANELA_ENTREGA)\n"
    "    VALUES (ZORDA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED.NEXTVAL, :CODIGO_EMPRESA, R.DIA_SEMANA, R.ATE_HORARIO, R.ATE_NUMERO_DIAS,\n"
    "            R.APOS_HORARIO, R.APOS_NUMERO_DIAS, DECODE(:SEQUENCIAL_REGIAO_VENDA, 0, NULL, :SEQUENCIAL_REGIAO_VENDA),\n"
    "            DECODE(:SEQUENCIAL_LINHA, 0, NULL, :SEQUENCIAL_LINHA), DECODE(:ID_JANELA_ENTREGA, 0, NULL, :ID_JANELA_ENTREGA));\n"
    "  END LOOP;\n"
    "  COMMIT;\n"
    "END;");
// Users exempt from the delivery date rules of a company, one row each.
// usuariosSemExcecaoDataEntrega offers the users who are not in this list.
inline const QString kExcecoesUsuarioDataEntrega = QStringLiteral(
    "SELECT ID_USUARIO_EXCECAO_DT_ENTREGA, CODIGO_EMPRESA, USUARIO\n"
    "  FROM ZORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA\n"
    " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY USUARIO");
// Removes the general rows and all the region, line and window exceptions of the company together.
// The count in kInserirDataEntregaGeral is then 0, so running that block afterwards restores the
// default week. Unlike the insert blocks, the deletes here contain no COMMIT and leave the
// transaction to the caller.
inline const QString kExcluiDataEntrega =
    QStringLiteral("DELETE FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
// Removes one region's exception. The general rows hold null in this column, and null never equals
// the bound value, so they stay in place.
inline const QString kExcluiDataEntregaRegiao = QStringLiteral(
    "DELETE FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA");
// The same for a delivery window: all weekday rows of the window go at once, after which
// janelasSemDataEntrega can offer it again if it is active.
inline const QString kExcluiDataEntregaJanela = QStringLiteral(
    "DELETE FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ID_JANELA_ENTREGA = :ID_JANELA_ENTREGA");
// Bind the line's SEQUENCIAL_LINHA, not the CODIGO_LINHA that linhasSemDataEntrega displays; the
// schedule rows store the former.
inline const QString kExcluiDataEntregaLinha = QStringLiteral(
    "DELETE FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA");
// Regions belong to a company, so the code is needed once, on RV, and the subquery takes the
// company from there. A single schedule row is enough to exclude a region. The statement is
// returned as lines whose blanks keep the words apart when they are joined.
inline QStringList regioesSemDataEntrega(const QString& empresa) {
  return {QStringLiteral("SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Código\",        RV.NOME \"Descrição\"   FROM ZORDA_FIN.REGIAO_VENDA RV  WHERE "
                         "RV.CODIGO_EMPRESA =  ") +
              empresa,
          QStringLiteral("   AND NOT EXISTS (SELECT 1 "),
          QStringLiteral("                     FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED P "),
          QStringLiteral("                    WHERE P.CODIGO_EMPRESA = RV.CODIGO_EMPRESA "),
          QStringLiteral("                      AND P.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA) "),
          QStringLiteral("  ORDER BY RV.NOME ASC ")};
}
// Windows are not filtered by company, only by ATIVO; the company decides whether a window already
// has schedule rows. The same window can thus be free in company 2 while already configured in
// company 1.
inline QString janelasSemDataEntrega(const QString& empresa) {
  return QStringLiteral("SELECT J.ID_JANELA_ENTREGA \"Código\", J.DESCRICAO \"Descrição\"\n"
                        "  FROM ZORDA_VEN.JANELA_ENTREGA J\n"
                        " WHERE J.ATIVO = 1\n"
                        "   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
                        "                    WHERE P.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(" AND P.ID_JANELA_ENTREGA = J.ID_JANELA_ENTREGA)\n ORDER BY J.DESCRICAO");
}
// Like janelasSemDataEntrega but with no test of whether the line is active. The list shows
// CODIGO_LINHA while the subquery matches on SEQUENCIAL_LINHA, so a picked code has to be turned
// into its SEQUENCIAL_LINHA before it is bound in the insert or delete.
inline QString linhasSemDataEntrega(const QString& empresa) {
  return QStringLiteral("SELECT L.CODIGO_LINHA \"Código\", L.DESCRICAO \"Descrição\"\n"
                        "  FROM ZORDA_VEN.LINHA L\n"
                        " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED P\n"
                        "                    WHERE P.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(" AND P.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA)\n ORDER BY L.DESCRICAO");
}
// Employees with a login who have no exemption in this company, the complement of
// kExcecoesUsuarioDataEntrega. An exemption in another company does not hide the user.
inline QString usuariosSemExcecaoDataEntrega(const QString& empresa) {
  return QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL   AND NOT EXISTS(SELECT 1 FROM "
                        "ZORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA PC WHERE PC.USUARIO = F.USERNAME AND PC.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(")");
}

// ---- Campanha Venda, Horário Digitação, Fechamento Pedido, Forma Expedição

inline const QString kApisIntegracao = QStringLiteral(
    "SELECT I.ID_INTEGRACAO_API \"Código\"       ,I.NOME              \"Descrição\"   FROM ZORDA_MAT.INTEGRACAO_API I   ORDER BY I.NOME ASC ");
// Reads the table that kAutoTextoExpedicao also reads, but for notification process 7 where that
// one takes 5, so a text is never in both lists.
inline const QString kAutoTextos = QStringLiteral(
    "SELECT AT.ID_AUTO_TEXTO \"Código\"        ,AT.NOME \"Nome\"    FROM ZORDA.AUTO_TEXTO AT    WHERE AT.ID_PROCESSO_NOTIFICACAO = 7  ORDER BY "
    "AT.NOME ASC ");
// HORARIO_INICIAL and HORARIO_FINAL are date values, shown as 24-hour text such as 08:30 by the
// DESC_ columns. This differs from the delivery schedule, whose limits are plain fractions of a
// day, so values cannot be carried from one table to the other unconverted.
inline const QString kExcecoesUsuarioPedidos = QStringLiteral(
    "SELECT E.ID_USUARIO_EXCECAO_HORARIO, E.CODIGO_EMPRESA, E.USUARIO, E.HORARIO_INICIAL, E.HORARIO_FINAL,\n"
    "       TO_CHAR(E.HORARIO_INICIAL, 'HH24:MI') DESC_HORARIO_INICIAL,\n"
    "       TO_CHAR(E.HORARIO_FINAL, 'HH24:MI') DESC_HORARIO_FINAL\n"
    "  FROM ZORDA_VEN.USUARIO_EXCECAO_HORARIO E\n"
    " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY E.USUARIO");
// Depends on a PARAMETROS row in the same way as kRemocaoPedido: a company without parameters
// shows no users, whatever the permission table holds.
inline const QString kUsuarioFormaExpedicao = QStringLiteral(
    "SELECT U.ID_USUARIO_FORMA_EXPEDICAO, U.CODIGO_EMPRESA, U.USUARIO\n"
    "  FROM ZORDA_VEN.USUARIO_FORMA_EXPEDICAO U, ZORDA_VEN.PARAMETROS P\n"
    " WHERE U.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND U.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY U.USUARIO");
// Two conditions differ from the other user lists. The employee must belong to the given company,
// and the subquery matches the user name without a company, so an exception recorded under any
// company removes the user from this list.
inline QString usuariosSemExcecaoHorario(const QString& empresa) {
  return QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND F.CODIGO_EMPRESA = ") + empresa +
         QStringLiteral("  AND NOT EXISTS(SELECT 1 FROM ZORDA_VEN.USUARIO_EXCECAO_HORARIO UE WHERE UE.USUARIO = F.USERNAME)");
}
// Oracle treats an empty string as null, so the TRIM also drops user names made only of blanks,
// which a plain IS NOT NULL would keep. As in usuariosRemocaoPedido, having the permission in
// another company does not exclude the user.
inline QString usuariosSemFormaExpedicao(const QString& empresa) {
  return QStringLiteral("SELECT F.USERNAME \"Usuário\" FROM ZORDA_RH.FUNCIONARIO F WHERE TRIM(F.USERNAME) IS NOT NULL   AND NOT EXISTS(SELECT 1 "
                        "FROM ZORDA_VEN.USUARIO_FORMA_EXPEDICAO UFE WHERE UFE.USUARIO = F.USERNAME AND UFE.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(") ") + QStringLiteral("  ORDER BY F.USERNAME ");
}

// The account of an ICMS guide commitment (unified chart of accounts): its cost-centre flag, how many
// cost objects its apportionment table has and the object (with its description) when it has one.
inline const QString kContaContabil = QStringLiteral(
    "SELECT /*PRG# 4512*/ E.CODIGO_EMPENHO,\n"
    "       C.POSSUI_CENTRO_CUSTO,\n"
    "       (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
    "       DECODE((SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), 1,\n"
    "              (SELECT MAX(R.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), NULL) CODIGO_OBJETO_CUSTO,\n"
    "       C.CODIGO_CONTA_CONTABIL,\n"
    "       C.CONTA,\n"
    "       (SELECT O.DESCRICAO FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO =\n"
    "          DECODE((SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), 1,\n"
    "                 (SELECT MAX(R.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO R WHERE R.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL), NULL)) DESCRICAO_OBJETO_CUSTO\n"
    "  FROM ZORDA_GER.EMPENHO E, ZORDA_FIS.CONTA_CONTABIL C\n"
    " WHERE E.ID_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
    "   AND E.CODIGO_EMPENHO = :codigo_empenho");

// The clients taking part in the traceability integration.
inline const QString kClientesSafeTrace = QStringLiteral(
    "SELECT C.CODIGO_CLIENTE, C.CGC, C.RAZAO_SOCIAL\n"
    "  FROM ZORDA_FIN.CLIENTE C\n"
    " WHERE C.ATIVO_SAFE_TRACE = 1\n"
    " ORDER BY C.RAZAO_SOCIAL");

// ---- Faturamento grid
inline const QString kTipoCarga = QStringLiteral("select * from zorda_fis.v_tipo_carga");
// ativo is compared with a letter here, not with 1 as in many of the other lookups. The third
// column has no heading of its own and delivers the product's internal key along with the
// displayed code.
inline const QString kProdutoPredominante = QStringLiteral(
    "select codigo_produto \"Código\", descricao \"Descrição\", sequencial_produto\n"
    "  from zorda_ven.v_produto\n"
    " where ativo = 'D'");
// Document models with a 'SEQUENCIAL_ROMANEIO' parameter: the commitment terms a load prints.
inline const QString kRestricaoTermoCompromisso = QStringLiteral(
    "EXISTS (SELECT 1 FROM ZORDA.MODELO_DOCUMENTO_PARAMETRO MP WHERE MP.ID_MODELO_DOCUMENTO = MD.ID_MODELO_DOCUMENTO "
    "AND MP.NOME = 'SEQUENCIAL_ROMANEIO')");
// Joined at start-up from the condition above, so it must stay below kRestricaoTermoCompromisso:
// within a file these variables are initialised in order of definition. The condition refers to
// the table as MD, so this statement has to keep that alias.
inline const QString kPesquisaTermoCompromisso = QStringLiteral(
    "SELECT MD.ID_MODELO_DOCUMENTO \"Código\", MD.DESCRICAO \"Descrição\" FROM ZORDA.MODELO_DOCUMENTO MD WHERE ") +
    kRestricaoTermoCompromisso + QStringLiteral(" ORDER BY MD.ID_MODELO_DOCUMENTO");
// Resolves a typed description to its model, ignoring case. The condition of
// kRestricaoTermoCompromisso is not included, so on its own this also finds models the search list
// omits. The alias md matches the MD used in that condition, since Oracle ignores case in unquoted
// names.
inline const QString kValidaTermoCompromisso = QStringLiteral(
    "select md.id_modelo_documento    ,    md.descricao             from zorda.modelo_documento md  where upper( md.descricao)= "
    "upper(:descricao)");
inline const QString kPesquisaEspecieMeiaNota = QStringLiteral(
    "SELECT /*PRG#4512*/ codigo_especie \"Espécie Titulo\", descricao \"Descrição\" FROM zorda_fin.especie_titulo ");
// Checks a typed code, not a description, and ignores case: dp finds DP. No row means the code
// does not exist.
inline const QString kValidaEspecieMeiaNota = QStringLiteral(
    "select codigo_especie    ,    descricao             from zorda_fin.especie_titulo  where upper( codigo_especie)= "
    "upper(:codigo_especie)");
inline const QString kPesquisaEspecieCobranca = QStringLiteral(
    "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA");
// Here the description is the typed value and the id is what comes back. Nothing in the statement
// limits it to one row, so two kinds whose descriptions differ only in case would both be
// returned.
inline const QString kValidaEspecieCobranca = QStringLiteral(
    "select id_especie_cobranca, descricao from zorda_fin.especie_cobranca where upper(descricao) = upper(:descricao)");

// ---- Faturamento sub-pages
inline const QString kPesquisaTipoBaixaCancelamento = QStringLiteral(
    "SELECT /*PRG#4512*/ Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\" FROM Zorda_Fin.Tipo_Baixa WHERE Tipo = 'N' ORDER BY Descricao");
// An instruction must meet both conditions, generating a remittance and having complement type
// 'C', to be offered for a cancellation.
inline const QString kPesquisaInstrucaoCancelamento = QStringLiteral(
    "SELECT /*PRG#4512*/ codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM zorda_fin.instrucao_cobranca where gera_remessa = 1 "
    "and tipo_complemento = 'C'");
// Entry movements ('E') whose kind has both cost flags, INCIDE_VALOR_CUSTO and
// SOBREPOR_VALOR_CUSTO, at 0; a null in either flag excludes the movement. The text ends in an
// open WHERE clause because kTipoMovEstornoPermitido continues it. An ORDER BY added here would
// make that statement invalid.
inline const QString kPesquisaTipoMovEstorno = QStringLiteral(
    "  SELECT T.CODIGO_TIPO_MOVIMENTACAO \"Código\"         ,T.DESCRICAO \"Descrição\"   FROM ZORDA_MAT.TIPO_MOVIMENTACAO T       "
    ",ZORDA_MAT.ESPECIE E  WHERE T.CODIGO_ESPECIE = E.CODIGO_ESPECIE    AND T.OPERACAO = 'E'    AND E.INCIDE_VALOR_CUSTO = 0    AND "
    "E.SOBREPOR_VALOR_CUSTO = 0 ");
// Narrows the search above to one code, so a row comes back only when the code is one the list
// offers. Sharing the text keeps list and check in step. It has to remain below
// kPesquisaTipoMovEstorno, which must be initialised before it is joined.
inline const QString kTipoMovEstornoPermitido = kPesquisaTipoMovEstorno + QStringLiteral("   AND T.CODIGO_TIPO_MOVIMENTACAO = :codigo");
// Same source and filter as almoxarifados, but the name column is headed Almoxarifado instead of
// Descrição. Code that reads the column by name cannot swap one for the other.
inline QString pesquisaAlmoxarifadoEstoqueNota(const QString& empresa) {
  return QStringLiteral(" SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\"    FROM zorda_mat.v_almoxarifado a   WHERE "
                        "a.codigo_empresa = ") + empresa;
}
// Exit movements ('S') only. The kind's cost flags are not consulted, unlike in
// kPesquisaTipoMovEstorno, and the operation is returned for display.
inline const QString kPesquisaTipoMovImportacao = QStringLiteral(
    " SELECT m.codigo_tipo_movimentacao \"Código\", m.descricao \"Descrição\", m.operacao \"Operação\"    FROM ZORDA_MAT.TIPO_MOVIMENTACAO M    "
    "WHERE M.OPERACAO = 'S'");

// Each product group with its family and its stock flag. ALMOXARIFADO gives no column; the join
// leaves out families whose warehouse code is not found there. There is no company bind, so groups
// of all companies are listed together.
inline const QString kGeraSaidaEstoque = QStringLiteral(
    "SELECT G.CODIGO_FAMILIA, G.CODIGO_GRUPO, G.NOME NOME_GRUPO, F.NOME NOME_FAMILIA, G.BAIXA_ESTOQUE_IMPORTACAO_NOTA\n"
    "  FROM ZORDA_MAT.GRUPO G, ZORDA_MAT.FAMILIA F, ZORDA_MAT.ALMOXARIFADO A\n"
    " WHERE G.CODIGO_FAMILIA = F.CODIGO_FAMILIA\n"
    "   AND F.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
    " ORDER BY G.CODIGO_FAMILIA, G.CODIGO_GRUPO");

// descricao_vencido is a display twin of vencido: 1 reads 'Sim', anything else, null included,
// reads 'Não'. Updates must write vencido.
inline const QString kNFEContingencia = QStringLiteral(
    "SELECT /*PRG#4512*/ id_param_nfe_contingencia, codigo_empresa, numero_autorizacao, data_inicio, quantidade, numero_inicial,\n"
    "       numero_final, vencido, DECODE(vencido, 1, 'Sim', 'Não') descricao_vencido\n"
    "  FROM zorda_ven.parametros_nfe_contingencia\n"
    " WHERE codigo_empresa = :codigo_empresa");
// Deletes by primary identifier alone. The company is not tested, so the id should come from a row
// that kNFEContingencia returned for the company being edited.
inline const QString kExcluiNFEContingencia = QStringLiteral(
    "Delete from zorda_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = :id_param_nfe_contingencia");

// The entities authorised to download the company's NF-e XML.
inline const QString kAutorizacaoDownloadXML = QStringLiteral(
    "SELECT E.CODIGO_ENTIDADE, E.NOME,\n"
    "       SUBSTR(DECODE(E.TIPO_ENTIDADE, 'F', ZORDA.FORMATA_CPF(E.CPF_CNPJ), 'J', ZORDA.FORMATA_CNPJ(E.CPF_CNPJ)), 1, 19) CPF_CNPJ,\n"
    "       E.TIPO_ENTIDADE, P.CODIGO_EMPRESA, P.ID_PARAMETROS_AUTORIZA_XML, P.ID_ENTIDADE\n"
    "  FROM ZORDA_VEN.PARAMETROS_AUTORIZA_XML P\n"
    "  JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY E.CODIGO_ENTIDADE");
// One entity's display columns, formatted as the list shows them.
inline const QString kEntidadeAutorizacaoXML = QStringLiteral(
    "SELECT E.CODIGO_ENTIDADE, E.NOME,\n"
    "       SUBSTR(DECODE(E.TIPO_ENTIDADE, 'F', ZORDA.FORMATA_CPF(E.CPF_CNPJ), 'J', ZORDA.FORMATA_CNPJ(E.CPF_CNPJ)), 1, 19) CPF_CNPJ,\n"
    "       E.TIPO_ENTIDADE\n"
    "  FROM ZORDA_VEN.ENTIDADE E\n"
    " WHERE E.ID_ENTIDADE = :ID_ENTIDADE");
// The entities not yet authorised for the company (its code written in as a number).
inline QString entidadesAutorizacaoXML(const QString& empresa) {
  // NOT IN relies on ID_ENTIDADE being filled in the company's authorisation rows: a single null
  // there would make the test unknown for every entity and empty the list. With no authorisation
  // rows at all, every entity of the view is offered.
  return QStringLiteral(
             "SELECT CODIGO_ENTIDADE \"Código Entidade\", NOME \"Nome\", CPF_CNPJ \"CNPJ/CPF\", ID_ENTIDADE \"ID Entidade\"\n"
             "  FROM ZORDA_VEN.V_ENTIDADE\n"
             " WHERE ID_ENTIDADE NOT IN (SELECT A.ID_ENTIDADE FROM ZORDA_VEN.PARAMETROS_AUTORIZA_XML A WHERE A.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(")");
}

// ---- ICMS tab: the code lookups of the ICMS guide and of advance ICMS-ST.
inline const QString kFornecedoresICMS = QStringLiteral(
    "select /*PRG#4512*/ F.codigo_fornecedor \"Código\", F.razao_social \"Razão Social\" from ZORDA_mat.fornecedor F, zorda_ven.v_entidade e "
    "where situacao = 'A' and F.id_entidade = e.id_entidade ");
// Both the active flag and the financial type must be 1. The open WHERE clause and trailing blank
// let a caller add a further AND condition.
inline const QString kEmpenhosICMS = QStringLiteral(
    "select /*PRG#4512*/ codigo_empenho \"Código\", descricao \"Descrição\" from ZORDA_ger.empenho where ativo = 1 and tipo_empenho_financeiro = 1 ");
// Fits objetosDaConta as its base text: it already has a WHERE, has no ORDER BY, and the alias o
// can be used to name the outer column, as in o.codigo_objeto_custo.
inline const QString kObjetosCustoICMS = QStringLiteral(
    "select /*PRG#4512*/ o.codigo_objeto_custo \"Código\", o.descricao \"Objeto de Custo\" from ZORDA_ger.objeto_custo o where o.ativo = 1 ");
// Identical in text to kPesquisaEspecieMeiaNota but a separate constant, so a filter added to one
// field's list leaves the other as it was.
inline const QString kEspeciesICMS = QStringLiteral(
    "SELECT /*PRG#4512*/ codigo_especie \"Espécie Titulo\", descricao \"Descrição\" FROM zorda_fin.especie_titulo ");
// The description comes first and the code second, the reverse of kObjetosCustoICMS, so reading by
// position gives different things in the two lists. It too ends in an open WHERE clause that
// objetosDaConta can extend.
inline const QString kObjetosCustoST = QStringLiteral(
    "SELECT /*PRG# 5998*/ Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.Ativo = 1");
// The select * inside IN requires empresas_permitidas to have exactly one column. Access is
// decided by that object here, whereas kEmpresa calls PERMISSAO_EMPRESA for each company.
inline const QString kEmpresasLocaisST = QStringLiteral(
    " select /*PRG #4434*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from zorda_fis.empresa "
    "where codigo_empresa in (select * from zorda.empresas_permitidas)");
// Returns the two flags instead of filtering on them, so the caller can tell an unknown account,
// which gives no row, from one that is inactive or hidden from finance. No company is tested, so
// an account number present in several companies gives several rows.
inline const QString kContaAtivaST = QStringLiteral(
    "Select /*PRG# 5998*/ ativa, visivel_financeiro from zorda_fis.conta_contabil  Where conta = :conta ");
// The leaf accounts of the company (or one of its branch companies), active and shown to finance.
inline QString contasICMSST(const QString& empresa) {
  // Applies the same account conditions as contaFundeinfra, but as a list to choose from instead
  // of a lookup of one number. The brackets around the OR matter: without them the active and
  // visible tests would cover only the company's own accounts and the leaf test only those of the
  // parent companies. The company code is needed in both arms.
  return QStringLiteral(
             "SELECT /*PRG# 5998*/ C.Descricao \"Descrição\", C.conta \"Conta\" FROM ZORDA_FIS.CONTA_CONTABIL C\n"
             " WHERE C.ATIVA = 1 AND C.VISIVEL_FINANCEIRO = 1\n"
             "   AND (C.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(" OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = ") +
         empresa + QStringLiteral("))\n   AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0");
}
// The cost objects linked to an account (its code written in as a number).
inline QString objetosDaConta(const QString& sqlBase, const QString& conta, const QString& colunaObjeto) {
  // sqlBase must already contain a WHERE and must not end in an ORDER BY, since the condition is
  // added with AND. colunaObjeto has to be qualified with the outer alias: a bare
  // codigo_objeto_custo would resolve to co's own column and match every linked row. With
  // kObjetosCustoST, conta 123 and O.Codigo_Objeto_Custo, the list shrinks to the active objects
  // linked to account 123. conta is the CODIGO_CONTA_CONTABIL, not the account number users see.
  return sqlBase + QStringLiteral(" AND EXISTS (SELECT 1 FROM zorda_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = ") + colunaObjeto +
         QStringLiteral(" AND co.codigo_conta_contabil = ") + conta + QStringLiteral(")");
}

// ---- Expedição
inline const QString kLayoutEtiqueta =
    QStringLiteral("SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.LAYOUT_EXP WHERE ATIVO = 1 ORDER BY 2");
// A null NOVO_LAYOUT counts as 0 and is left out. kLayoutNovo selects the same rows without the
// NVL, because null = 1 is not true either.
inline const QString kLayoutEtiquetaPesagemPallet = QStringLiteral(
    "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.LAYOUT_EXP WHERE ATIVO = 1 AND NVL(NOVO_LAYOUT,0) = 1 ORDER BY 2");
// ORDER BY 2 sorts by the second selected column, the description, so inserting a column before it
// would change the order without any error.
inline const QString kLayoutNovo = QStringLiteral(
    "SELECT ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.LAYOUT_EXP WHERE ATIVO = 1 AND NOVO_LAYOUT = 1 ORDER BY 2");
inline const QString kCamaras =
    QStringLiteral("SELECT ID_CAMARA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_MAT.CAMARA WHERE ATIVO = 1 ORDER BY 2");
// Notification process 5, as against 7 in kAutoTextos, and with the subject as an extra column.
// Sorted by id, not by name.
inline const QString kAutoTextoExpedicao = QStringLiteral(
    "SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\" FROM ZORDA.AUTO_TEXTO\n"
    " WHERE ID_PROCESSO_NOTIFICACAO = 5 ORDER BY ID_AUTO_TEXTO");
// The entry side of what kPesquisaTipoMovImportacao lists for exits. It takes all entry movements,
// including those kPesquisaTipoMovEstorno rejects for their effect on cost.
inline const QString kTipoMovimentacaoEntrada = QStringLiteral(
    "SELECT CODIGO_TIPO_MOVIMENTACAO \"Código\", DESCRICAO \"Descrição\", OPERACAO \"Operação\" FROM ZORDA_MAT.TIPO_MOVIMENTACAO\n"
    " WHERE OPERACAO = 'E' ORDER BY DESCRICAO");
// The company's exempt products as one text.
inline const QString kExcecoesExpedicao = QStringLiteral(
    "SELECT LISTAGG(PR.CODIGO_PRODUTO || '-' || PR.DESCRICAO, ';') WITHIN GROUP (ORDER BY PR.CODIGO_PRODUTO) EXCECOES\n"
    "  FROM ZORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL P, ZORDA_VEN.PRODUTO PR\n"
    " WHERE PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    "   AND P.CODIGO_EMPRESA = :codigo_empresa");
// The products that kExcecoesExpedicao joins into one text, here one per row in the same code
// order. ID_PARAMETRO_EXPEDICAO_TENDAL identifies the exemption itself, as distinct from the
// product.
inline const QString kParametrosProdutoExpedicao = QStringLiteral(
    "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, P.CODIGO_EMPRESA, P.SEQUENCIAL_PRODUTO, P.ID_PARAMETRO_EXPEDICAO_TENDAL\n"
    "  FROM ZORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL P\n"
    "  JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY PR.CODIGO_PRODUTO");
// The bone-in products the company has not exempted yet (the company written in as a number).
inline QString produtosSemExcecao(const QString& empresa) {
  // The classification is tested in this list alone. A product that was exempted and later
  // reclassified still shows in kParametrosProdutoExpedicao, but once its exemption is removed it
  // is not offered here again.
  return QStringLiteral(
             "SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\" FROM ZORDA_VEN.PRODUTO PR\n"
             " WHERE PR.TIPO_CLASSIFICACAO = 'CCO'\n"
             "   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL P\n"
             "                    WHERE P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND P.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(")");
}
// The aliases of the company's workstations allowed for one kind (its flag column), in alias order.
inline QString estacoesPermitidas(const QString& coluna) {
  // A column name cannot be a bind, so coluna is spliced in directly after E. and must be a bare
  // flag column of PARAMETROS_ESTACAO_EXPEDICAO, such as PERMITE_CAIXARIA or
  // PERMITE_CARNE_COM_OSSO. The company stays a bind and must still be supplied. EXISTS returns a
  // workstation once even if several rows allow it.
  return QStringLiteral(
             "SELECT B.NOME_ALIAS FROM ZORDA_PCP.PARAMETRO_BALANCA B\n"
             " WHERE B.CODIGO_EMPRESA = :codigo_empresa\n"
             "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_ESTACAO_EXPEDICAO E\n"
             "                WHERE E.ID_PARAMETRO_BALANCA = B.ID_PARAMETRO_BALANCA AND E.CODIGO_EMPRESA = B.CODIGO_EMPRESA AND E.") +
         coluna + QStringLiteral(" = 1)\n ORDER BY B.NOME_ALIAS");
}
// Each filtra_ bind switches its own condition: 0 makes the bracket true and the flag is ignored,
// 1 brings the comparison into force. With filtra_carne_osso = 1, permite_carne_com_osso = 1 and
// filtra_caixaria = 0, the result is the workstations allowed for bone-in meat, whatever their
// PERMITE_CAIXARIA. All five binds need a value even when a filter is off.
inline const QString kParametrosEstacao = QStringLiteral(
    "SELECT E.ID_PARAMETRO_ESTACAO_EXPEDICAO, E.ID_PARAMETRO_BALANCA, E.CODIGO_EMPRESA, E.PERMITE_CAIXARIA, E.PERMITE_CARNE_COM_OSSO,\n"
    "       B.ESTACAO, B.NOME_ALIAS\n"
    "  FROM ZORDA_VEN.PARAMETROS_ESTACAO_EXPEDICAO E\n"
    "  JOIN ZORDA_PCP.PARAMETRO_BALANCA B ON B.ID_PARAMETRO_BALANCA = E.ID_PARAMETRO_BALANCA\n"
    " WHERE E.CODIGO_EMPRESA = :codigo_empresa\n"
    "   AND (:filtra_carne_osso = 0 OR E.PERMITE_CARNE_COM_OSSO = :permite_carne_com_osso)\n"
    "   AND (:filtra_caixaria = 0 OR E.PERMITE_CAIXARIA = :permite_caixaria)\n"
    " ORDER BY B.NOME_ALIAS");
// The company's workstations not yet allowed for the kind (its flag column; the company as a number).
inline QString estacoesLivres(const QString& empresa, const QString& coluna) {
  // The complement of estacoesPermitidas for the same column, but here the company is written into
  // the text as well. A workstation counts as free when it has no row or when its flag is not 1,
  // so one that is offered may already have a row for the other kind; adding it may mean updating
  // that row instead of inserting a second.
  return QStringLiteral(
             "SELECT B.ESTACAO \"Nome Computador\", B.NOME_ALIAS \"Estação de Trabalho\", B.ID_PARAMETRO_BALANCA \"Id\"\n"
             "  FROM ZORDA_PCP.PARAMETRO_BALANCA B\n"
             " WHERE B.CODIGO_EMPRESA = ") +
         empresa +
         QStringLiteral(
             "\n   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS_ESTACAO_EXPEDICAO E\n"
             "                    WHERE E.ID_PARAMETRO_BALANCA = B.ID_PARAMETRO_BALANCA AND E.CODIGO_EMPRESA = B.CODIGO_EMPRESA AND E.") +
         coluna + QStringLiteral(" = 1)\n ORDER BY B.NOME_ALIAS");
}

// ---- Certificado Inspeção Sanitária: the list shows the body's first 250 characters.
inline const QString kCertificadoInspecao = QStringLiteral(
    "SELECT /*PRG#4512*/ P.ID_PARAMETROS_OBS_CERTIFICADO, P.CODIGO_EMPRESA, P.OBSERVACAO_GERAL,\n"
    "       SUBSTR(P.OBSERVACAO_CORPO, 1, 250) OBSERVACAO_CORPO\n"
    "  FROM ZORDA_VEN.PARAMETROS_OBS_CERTIFICADO P\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "/* Clausula ORDER BY */\n"
    " ORDER BY P.ID_PARAMETROS_OBS_CERTIFICADO");
// Fetches the whole body of one certificate note. The list in kCertificadoInspecao carries just
// the first 250 characters, so an edit started from the list's value and saved would lose the
// rest.
inline const QString kCorpoCertificado =
    QStringLiteral("SELECT OBSERVACAO_CORPO FROM ZORDA_VEN.PARAMETROS_OBS_CERTIFICADO WHERE ID_PARAMETROS_OBS_CERTIFICADO = :ID");

// ---- Recepção de Produtos
inline const QString kPermissoesControleVida = QStringLiteral(
    "SELECT P.ID_PERMIS_CONTROLE_VIDA_RECEP, P.CODIGO_EMPRESA, P.USUARIO\n"
    "  FROM ZORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP P\n"
    "  JOIN ZORDA_VEN.PARAMETROS PP ON PP.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY P.USUARIO");
// The complement of kPermissoesControleVida within one company, showing the employee's name beside
// the login. A permission held in another company does not exclude the user.
inline QString usuariosSemControleVida(const QString& empresa) {
  return QStringLiteral(
             "SELECT F.USERNAME \"Usuário\", F.NOME \"Nome\" FROM ZORDA_RH.FUNCIONARIO F\n"
             " WHERE F.USERNAME IS NOT NULL\n"
             "   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP P\n"
             "                    WHERE P.USUARIO = F.USERNAME AND P.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(")");
}
// Takes every active layout, without the NOVO_LAYOUT test of kLayoutNovo, and in no fixed order.
inline const QString kLayoutsRecepcao =
    QStringLiteral(" SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM zorda_ven.layout_exp WHERE ativo = 1");
// The left join keeps pallets that have no sales order; Oracle joins null as empty text, so their
// order column reads just ' - '. LPAD makes order 123 into 00000123 and would cut a number longer
// than eight digits. TIPO has a default, so anything but 'M' reads Normal, while an unlisted
// SITUACAO reads null. Rows are sorted by the stored letter, C, E, I, not by the label.
inline const QString kPalletsRecepcao = QStringLiteral(
    "SELECT P.ID_PALLET \"N° Pallet\",\n"
    "       DECODE(P.TIPO, 'M', 'Misto', 'Normal') \"Tipo Pallet\",\n"
    "       DECODE(P.SITUACAO, 'I', 'IMCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO') \"Situação\",\n"
    "       LPAD(OV.NUMERO_ORDEM_VENDA, 8, '0') || ' - ' || OV.DESCRICAO \"Ordem Venda\",\n"
    "       (SELECT COUNT(*) FROM ZORDA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) \"Qtd Caixas Palletizadas\"\n"
    "  FROM ZORDA_PCP.PALLET P\n"
    "  LEFT JOIN ZORDA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = P.ID_ORDEM_VENDA\n"
    " ORDER BY P.SITUACAO");
// Takes no company, unlike almoxarifados, so it returns all the warehouses the view contains.
inline const QString kAlmoxarifados =
    QStringLiteral(" SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" FROM zorda_mat.v_almoxarifado a ");
// NVL makes a sector with a null ATIVO inactive, the same reading kSetorPorCodigo gives it, so
// list and lookup agree.
inline const QString kSetoresAtivos = QStringLiteral(
    "SELECT CODIGO_SETOR \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_PCP.SETOR_INDUSTRIA WHERE NVL(ATIVO,0) = 1 ORDER BY CODIGO_SETOR");
// Offers active reasons of type 'B' only. kMotivoPorCodigo applies neither condition and returns
// both values for the caller to judge.
inline const QString kMotivosBloqueio = QStringLiteral(
    "SELECT CODIGO_MOTIVO_BLOQUEIO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_PCP.MOTIVO_BLOQUEIO\n"
    " WHERE NVL(ATIVO,0) = 1 AND TIPO = 'B' ORDER BY CODIGO_MOTIVO_BLOQUEIO");
// Finds the sector even when it is inactive. No row means the code is unknown, and ATIVO = 0 means
// it exists but is not in use, null included, so each case can have its own message.
// ID_SETOR_INDUSTRIA is the internal key behind the typed code.
inline const QString kSetorPorCodigo = QStringLiteral(
    "SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO,0) ATIVO FROM ZORDA_PCP.SETOR_INDUSTRIA WHERE CODIGO_SETOR = :CODIGO");
// Works like kSetorPorCodigo and also returns TIPO. To accept just what kMotivosBloqueio offers,
// the caller has to test both ATIVO = 1 and TIPO = 'B'.
inline const QString kMotivoPorCodigo = QStringLiteral(
    "SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO,0) ATIVO FROM ZORDA_PCP.MOTIVO_BLOQUEIO WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO");

// ---- Devolução Nota de Saída
inline const QString kTiposBaixaDevolucao = QStringLiteral(
    "SELECT Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\"  FROM Zorda_Fin.Tipo_Baixa  WHERE Tipo = 'N' ORDER BY Descricao");
// Needs both the modified field 'A' and the modification type 'S'. The order is by code, the first
// column.
inline const QString kInstrucoesAbatimento = QStringLiteral(
    "SELECT codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM zorda_fin.instrucao_cobranca\n"
    " WHERE campo_modificacao = 'A' AND tipo_modificacao = 'S' ORDER BY 1");
// The payables counterpart of kInstrucoesAbatimento: the same field test, with no test of a
// modification type.
inline const QString kOcorrenciasAbatimento = QStringLiteral(
    "SELECT id_ocorrencia_pagar \"Código\", descricao \"Descrição\" FROM zorda_fin.ocorrencia_pagar WHERE campo_modificacao = 'A' ORDER BY 1");
// The source column is nome, but it is shown under the heading Descrição like the neighbouring
// lookups, so code reading that heading works with each of them.
inline const QString kEspeciesCredito = QStringLiteral(
    "SELECT codigo_especie \"Código\", nome \"Descrição\" FROM zorda_fin.especie_comissao WHERE operacao = 'C' ORDER BY 1");
// ATIVA holds the letter 'S' here, not 1. The company is followed by an ORDER BY, so no condition
// can be added at the end.
inline QString contasCorrentes(const QString& empresa) {
  return QStringLiteral("SELECT NUMERO_CONTA \"Número Conta\", NOME \"Nome\" FROM ZORDA_FIN.CONTA_CORRENTE WHERE ATIVA = 'S' AND CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(" ORDER BY NUMERO_CONTA");
}
// lado is the bare name of a flag column of TIPO_BAIXA, written directly after TB. because a
// column name cannot be bound. A null or empty value would leave TB. with no name and Oracle would
// reject the statement. Only write-off types 'CD' whose chosen flag is 1 are listed, with
// descriptions cut to 60 characters.
inline QString tiposBaixaCompensacao(const char* lado) {
  return QStringLiteral("SELECT TB.CODIGO_TIPO_BAIXA \"Código\", SUBSTR(TB.DESCRICAO, 1, 60) \"Descrição\" FROM ZORDA_FIN.TIPO_BAIXA TB\n"
                        " WHERE TB.TIPO = 'CD' AND TB.") +
         QLatin1String(lado) + QStringLiteral(" = 1 ORDER BY 1");
}
// Turns the account number that contasCorrentes shows into its internal key. The company is part
// of the condition because the number is looked up within one company. ATIVA is not tested, so an
// account closed after it was chosen still resolves.
inline const QString kContaCorrente = QStringLiteral(
    "SELECT SEQUENCIAL_CONTA_CORRENTE FROM ZORDA_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :NUMERO_CONTA AND CODIGO_EMPRESA = :CODIGO_EMPRESA");

}  // namespace zorda::salesparams::sql
