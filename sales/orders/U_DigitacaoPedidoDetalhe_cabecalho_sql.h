/*
 * Supplies the header editor with SQL text as plain constants, plus two functions that build a
 * statement as a QString; nothing here runs a query or keeps state. A caller takes a base
 * statement, appends the conditions it needs, adds an ORDER BY last where that is separate, and
 * then binds the parameters that ended up in the text. The fragments depend on the table aliases
 * of the statement they extend, so renaming an alias in a base breaks its fragments. Many fields
 * have two texts, one listing the choices and one checking a typed value, and their conditions
 * must agree or a listed value can be refused. Statements that compare with USER depend on the
 * Oracle login of the session, not on a parameter.
 */
#pragma once
// Statement texts of the order header's fields (tag 270): lookups, exits and proposals. Every value
// is a named parameter; the optional conditions are whole lines the callers add.

#include "sales/orders/U_DigitacaoPedidoDetalhe_sql.h"

namespace zorda::sales::orders::sql::cabecalho {

// Turns the entity code the user sees into the internal ID_ENTIDADE. An unknown code gives no row,
// so the caller must test for an empty result before reading the field.
inline const char* entidade = "SELECT /*PRG#270*/ ENTIDADE.ID_ENTIDADE FROM ZORDA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE";

// ---------------------------------------------------------------- client and representative

// The client list of the client lookup and of the remittance-client lookup.
inline const char* clientesPesquisa =
    "SELECT DISTINCT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\","
    " E.CPF_CNPJ \"CNPJ\"\n"
    "  FROM ZORDA_FIN.CLIENTE C, ZORDA_FIN.CLIENTE_REPRESENTANTE CR, ZORDA_VEN.V_ENTIDADE E\n"
    " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "   AND C.ID_ENTIDADE = E.ID_ENTIDADE";
// A link between client and representative counts only while both deletion columns are null. The
// line needs the alias CR, which clientesPesquisa and clientesRemessaPesquisa both have. Without
// it, those lists also offer clients whose link was ended.
inline const char* vinculoAtual =
    "   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE";
// One bound parameter carries one value, so despite the IN this matches a single region. Several
// regions go through nasRegioesDaChave instead.
inline const char* naRegiao = "   AND C.SEQUENCIAL_REGIAO_VENDA IN (:REGIAO_VENDA)";
// Takes the regions from the rows stored under key 2, which must be in place before the query
// opens. If there are none, the IN list is empty and no client is returned.
inline const char* nasRegioesDaChave = "   AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2)";
// Must be appended after all the conditions. Both client lookups use SELECT DISTINCT, and Oracle
// then accepts only selected expressions in the ORDER BY, so E.FANTASIA has to stay in their
// column lists.
inline const char* porFantasia = " ORDER BY E.FANTASIA";

// Gives one row for each region link of the representative, which may be none, one or several. The
// caller has to handle all three cases when it picks a region condition.
inline const char* regioesDoRepresentante =
    "SELECT /*PRG#270*/ sequencial_regiao_venda FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR WHERE codigo_representante = :representante";

// The representatives of the client in the order's region.
inline const char* representantesDoCliente =
    " SELECT /*PRG#270*/  V.*, COUNT(V.CODIGO_ENTIDADE) over(PARTITION BY V.CODIGO_ENTIDADE) qtde_agente FROM (\n"
    " SELECT DISTINCT E.CODIGO_ENTIDADE, ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE\n"
    "   FROM ZORDA_VEN.ENTIDADE E, ZORDA_FIN.CLIENTE C, ZORDA_FIN.CLIENTE_REPRESENTANTE CR, ZORDA_VEN.ENTIDADE ER,\n"
    "        ZORDA_FIN.REPRESENTANTE R, ZORDA_FIN.REGIAO_REPRESENTANTE RR, ZORDA_FIN.REGIAO_USUARIO RU, ZORDA_FIN.REGIAO_VENDA RV\n"
    "  WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "    AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE AND ER.ID_ENTIDADE = R.ID_ENTIDADE\n"
    "    AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
    "    AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA\n"
    "    AND RV.SEQUENCIAL_REGIAO_VENDA = :regiao_venda AND E.CODIGO_ENTIDADE = :codigo_entidade\n"
    "    AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL) V";

// The client against the order's representative.
inline const char* clienteDoRepresentante =
    " SELECT /*PRG#270*/ CR.* FROM ZORDA_FIN.CLIENTE_REPRESENTANTE CR, ZORDA_FIN.CLIENTE C, ZORDA_VEN.ENTIDADE E\n"
    "  WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE\n"
    "    AND C.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = :ENTIDADE_CLIENTE\n"
    "    AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL";

// The representatives of the current user's sales teams.
inline const char* representantesDaEquipe =
    "SELECT DISTINCT /*PRG#270*/ e.codigo_entidade \"Código\", r.nome_fantasia \"Nome Fantasia\", r.razao_social \"Razão Social\"\n"
    "  FROM zorda_ven.v_entidade e, zorda_fin.representante r, zorda_ven.equipe_venda_membro eqp_membro,\n"
    "       zorda_ven.equipe_venda_usuario eqp_usuario, zorda_ven.equipe_venda eqp\n"
    " WHERE r.id_entidade = e.id_entidade AND eqp_membro.codigo_representante = r.codigo_representante\n"
    "   AND eqp.id_equipe_venda = eqp_membro.id_equipe_venda AND eqp_usuario.id_equipe_venda = eqp.id_equipe_venda\n"
    "   AND eqp_usuario.username = USER";
// Narrows representantesDaEquipe to one team through the alias eqp. The base already keeps only
// teams of the current user, so the code of a team the user is not in gives an empty list, not an
// error.
inline const char* daEquipe = " AND eqp.codigo_equipe_venda    = :CODIGO_EQUIPE_VENDA";

// The representatives of the regions (region mode).
inline const char* representantesDaRegiao =
    "SELECT DISTINCT /*PRG#270*/ E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\"\n"
    "  FROM ZORDA_FIN.REPRESENTANTE R, ZORDA_VEN.V_ENTIDADE E, ZORDA_FIN.REGIAO_REPRESENTANTE RR, ZORDA_FIN.REGIAO_USUARIO RU,\n"
    "       ZORDA_FIN.REGIAO_VENDA RV\n"
    " WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
    "   AND RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA AND RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA";
// The base joins RU by region alone, so until this line is added the region links of all users
// count. DISTINCT hides the repeated rows that this join produces.
inline const char* doUsuario = "   AND RU.USUARIO = USER";
// Limits the list to one region. The text begins without a space, so the caller must put a line
// break or a space before it.
inline const char* daRegiao = "AND RV.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA";
// Keeps representatives with a live link to the client, who is given by entity code and not by
// client code. EXISTS is used so that the link adds no rows, and the inner query is tied to the
// outer one through R.CODIGO_REPRESENTANTE.
inline const char* doCliente =
    "   AND EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE_REPRESENTANTE CR, ZORDA_VEN.ENTIDADE EC, ZORDA_FIN.CLIENTE C\n"
    "                WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "                  AND C.ID_ENTIDADE = EC.ID_ENTIDADE AND CR.USUARIO_EXCLUSAO IS NULL AND CR.DATA_EXCLUSAO IS NULL\n"
    "                  AND EC.CODIGO_ENTIDADE         = :ENTIDADE_CLIENTE)";

// The representative reaches the order's region (region mode).
inline const char* representanteNaRegiao =
    " SELECT /*PRG#270*/ R.CODIGO_REPRESENTANTE FROM ZORDA_FIN.REPRESENTANTE R, ZORDA_VEN.ENTIDADE E,"
    " ZORDA_FIN.REGIAO_REPRESENTANTE RR, ZORDA_FIN.REGIAO_USUARIO RU\n"
    "  WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
    "    AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA\n"
    "    AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE_REPRESENTANTE";
// Adds the region test alone. The current user is tested only if doUsuario, which relies on the
// same alias RU, is appended as well.
inline const char* naRegiaoDoUsuario = "    AND RU.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA";

// The representative belongs to a sales team of the current user (sales-team mode).
inline const char* representanteNaEquipe =
    "SELECT r.codigo_representante, r.razao_social, r.nome_fantasia\n"
    "  FROM zorda_ven.entidade e, zorda_fin.representante r, zorda_ven.equipe_venda_membro eqp_membro,\n"
    "       zorda_ven.equipe_venda_usuario eqp_usuario, zorda_ven.equipe_venda eqp\n"
    " WHERE r.id_entidade = e.id_entidade AND eqp_membro.codigo_representante = r.codigo_representante\n"
    "   AND eqp.id_equipe_venda = eqp_membro.id_equipe_venda AND eqp_usuario.id_equipe_venda = eqp.id_equipe_venda\n"
    "   AND eqp_usuario.username = USER AND e.codigo_entidade = :codigo_entidade_representante";

// Finds the current user's teams, either for one representative or, with code 0, for any: the
// decode then compares the column with itself and every member passes. The analytic count repeats
// the number of different teams on each row, so the first row already tells whether the choice is
// unique. For example, code 0 and a user in teams 1 and 2 gives two rows, both with qtde 2.
inline const char* equipeDoRepresentante =
    "SELECT distinct eqp.id_equipe_venda, eqp.codigo_equipe_venda, eqp.descricao,"
    " count(distinct eqp.codigo_equipe_venda) over() qtde\n"
    "  FROM zorda_ven.equipe_venda_membro eqp_membro, zorda_ven.equipe_venda_usuario eqp_usuario, zorda_ven.equipe_venda eqp\n"
    " WHERE eqp_membro.id_equipe_venda = eqp.id_equipe_venda AND eqp_usuario.id_equipe_venda = eqp.id_equipe_venda\n"
    "   AND eqp_membro.codigo_representante = decode(:codigo_representante, 0, eqp_membro.codigo_representante,"
    " :codigo_representante)\n"
    "   AND eqp_usuario.username = USER";

// The rows come from the same membership test as in equipeDoUsuario, so a team picked here is also
// accepted there. Change the two together.
inline const char* equipesDoUsuario =
    " SELECT DISTINCT /*PRG#270*/ EQP.CODIGO_EQUIPE_VENDA \"Código\", EQP.DESCRICAO \"Descrição\"\n"
    "   FROM ZORDA_VEN.EQUIPE_VENDA EQP, ZORDA_VEN.EQUIPE_VENDA_USUARIO EQP_U\n"
    "  WHERE EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND EQP_U.USERNAME = USER\n"
    "  ORDER BY EQP.DESCRICAO";

// Checks a typed team code and fetches its id and description in one step. No row means either
// that the code does not exist or that the user is not in that team; the query does not tell the
// two apart.
inline const char* equipeDoUsuario =
    "SELECT /*PRG#270*/ EQP.ID_EQUIPE_VENDA, EQP.DESCRICAO FROM ZORDA_VEN.EQUIPE_VENDA EQP, ZORDA_VEN.EQUIPE_VENDA_USUARIO EQP_U\n"
    " WHERE EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND EQP_U.USERNAME = USER AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA";

// ---------------------------------------------------------------- category

// The four shapes of the categories offered (FILTRO_CATEGORIA_PEDIDO 0 to 3); the lookup keeps the
// active categories the company may use, the check adds the category typed.
inline const char* categoriasRepresentante =
    "SELECT DISTINCT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", CP.DESCRICAO \"Descrição\", CPR.\"DEFAULT\" \"Padrão\","
    " CP.CATEGORIA_DEFAULT, CP.FATURAMENTO_PRODUTO_FALTA\n"
    "  FROM ZORDA_VEN.CATEGORIA_PEDIDO CP, ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CPR\n"
    " WHERE CPR.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CPR.CODIGO_REPRESENTANTE = :REPRESENTANTE\n"
    "   and cp.ativa = 1";
// Returns the same five columns in the same order as categoriasRepresentante, so code that reads
// one can read the other. The "Padrão" column comes from the client's link row, while
// CATEGORIA_DEFAULT belongs to the category itself. DEFAULT is a reserved word in Oracle and has
// to stay in quotes.
inline const char* categoriasCliente =
    "SELECT DISTINCT /*PRG#270*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", CP.DESCRICAO \"Descrição\", CPC.\"DEFAULT\" \"Padrão\","
    " CP.CATEGORIA_DEFAULT, CP.FATURAMENTO_PRODUTO_FALTA\n"
    "  FROM ZORDA_VEN.CATEGORIA_PEDIDO CP, ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE CPC\n"
    " WHERE CPC.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CPC.CODIGO_CLIENTE = :CLIENTE\n"
    "   and cp.ativa = 1";
// With PERMISSAO_EMPRESA 0 the category is open to all companies; with 1 it needs a row for the
// company; other values and null drop it. For example, a category with 1 and rows for companies 3
// and 4 is not offered to company 5. The outer parentheses keep the OR from cancelling the
// conditions before it.
inline const char* categoriaDaEmpresa =
    "   AND (CP.PERMISSAO_EMPRESA = 0 OR (CP.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_EMPRESA CE"
    " WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :CODIGO_EMPRESA)))";
// The parameter :PEDIDO takes the category number here, not an order number. It fits both category
// statements because they share the alias CP.
inline const char* categoriaDigitada = "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = :PEDIDO";

// Reads the description by number alone, without testing the company or any link to client or
// representative. An inactive category gives no row, just like an unknown one.
inline const char* descricaoCategoria =
    "SELECT DESCRICAO FROM ZORDA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C AND ativa = 1";

// ---------------------------------------------------------------- price table

inline const char* tabelasDoCliente =
    "SELECT /*PRG#270*/ T.Numero_Tabela, T.Descricao, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA\n"
    "  FROM ZORDA_FIN.CLIENTE_TABELA_PRECO C, ZORDA_VEN.TABELA_PRECO T\n"
    " WHERE C.CODIGO_CLIENTE = :CLIENTE AND C.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND T.CANCELADO <> 1";
// qtde_tabela is counted after the WHERE and repeated on each row, so the first row shows whether
// there is exactly one table to propose. With three tables of which one belongs to the company, it
// is 3 for the bare text and 1 once tabelaDaEmpresa is added.
inline const char* tabelasDoRepresentante =
    "SELECT /*PRG#270*/ T.Numero_Tabela, T.Descricao, T.TIPO_QTDE_NEGOCIADA, T.VARIACAO_UNIDADE_VENDIDA, COUNT(1) over() qtde_tabela\n"
    "  FROM ZORDA_VEN.TABELA_PRECO T, ZORDA_VEN.TABELA_PRECO_REPRESENTANTE TP\n"
    " WHERE TP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND TP.CODIGO_REPRESENTANTE = :REPRESENTANTE"
    " AND T.CANCELADO <> 1";
// Fits the two statements above, which use the alias T and have no ORDER BY. It cannot simply be
// appended to verificaTabelaPrecoCliente, whose text ends in an ORDER BY.
inline const char* tabelaDaEmpresa = " AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The client's own tables (Q_VerificaTabelaPrecoCliente).
inline const char* verificaTabelaPrecoCliente =
    "SELECT /*PRG#270*/ T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\", T.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO,"
    " T.NUMERO_TABELA, T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA\n"
    "  FROM ZORDA_VEN.TABELA_PRECO T, ZORDA_FIN.CLIENTE_TABELA_PRECO CL\n"
    " WHERE T.SEQUENCIAL_TABELA_PRECO = CL.SEQUENCIAL_TABELA_PRECO AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    " ORDER BY T.NUMERO_TABELA";
// Supplies only the two columns shown in the lookup. Its joins and filters are the same as in
// tabelasRepresentanteItem, so a change to one belongs in the other too.
inline const char* tabelasRepresentanteLista =
    "SELECT /*PRG#270*/ T.descricao \"Descrição\", T.Numero_Tabela \"Número\"\n"
    "  FROM ZORDA_VEN.Tabela_Preco T, ZORDA_VEN.Tabela_Preco_Representante TR\n"
    " WHERE T.Sequencial_Tabela_preco = TR.Sequencial_Tabela_preco AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE"
    " AND T.Cancelado <> 1";
// Adds the internal key and the quantity settings that the list leaves out. There is no filter on
// the table number, so the result holds all the representative's uncancelled tables and the caller
// has to find the one it wants.
inline const char* tabelasRepresentanteItem =
    "SELECT /*PRG#270*/ T.descricao, T.numero_tabela, T.sequencial_tabela_preco, T.variacao_unidade_vendida, T.tipo_qtde_negociada\n"
    "  FROM ZORDA_VEN.Tabela_Preco T, ZORDA_VEN.Tabela_Preco_Representante TR\n"
    " WHERE T.Sequencial_Tabela_preco = TR.Sequencial_Tabela_preco AND TR.Codigo_Representante = :CODIGO_REPRESENTANTE"
    " AND T.Cancelado <> 1";
// Goes with either of the two statements above; :CODIGO_EMPRESA exists, and needs a value, only
// once this is appended.
inline const char* tabelaRepresentanteDaEmpresa = " AND T.Codigo_Empresa = :CODIGO_EMPRESA";

// The newest occurrence comes first, so the current situation is in the first row. The id settles
// equal dates: of two occurrences with the same date and ids 7 and 9, number 9 comes first. A
// table without occurrences gives no row.
inline const char* situacaoTabela =
    " SELECT /*PRG#270*/ O.SITUACAO FROM ZORDA_VEN.OCORRENCIA_TABELA_PRECO O, ZORDA_VEN.TABELA_PRECO T\n"
    "  WHERE O.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND T.NUMERO_TABELA = :numero_tabela\n"
    "  ORDER BY O.DATA DESC, O.ID_OCORRENCIA_TABELA_PRECO DESC";

// The table typed belongs to the client, or to the representative of a client without tables.
inline QString tabelaDoClienteOuRepresentante(bool descentralizada) {
  // The filter goes into both halves of the UNION, so that client tables and representative tables
  // are limited alike. :CODIGO_EMPRESA is in the text only when descentralizada is true, and the
  // caller must bind it on the same condition.
  const QString empresa = descentralizada ? QStringLiteral(" AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA ") : QString();
  // The NOT EXISTS makes the two halves exclude each other: as soon as the client has any table of
  // its own, the representative's tables no longer count. If the client has table 10 and the
  // representative 10 and 20, typing 20 gives no row and typing 10 is answered by the second half.
  // For a client without tables, 20 is accepted through the first half. Both halves select T.*
  // because a UNION needs matching columns.
  return QStringLiteral(
             " SELECT /*PRG#270*/ T.NUMERO_TABELA, T.TIPO_PRECO, NVL(T.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,"
             " NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA FROM (\n"
             " SELECT T.* FROM ZORDA_VEN.TABELA_PRECO T, ZORDA_VEN.TABELA_PRECO_REPRESENTANTE TR\n"
             "  WHERE TR.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :REPRESENTANTE\n"
             "    AND T.NUMERO_TABELA = :NUMERO_TABELA\n"
             "    AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE_TABELA_PRECO CT WHERE CT.CODIGO_CLIENTE = :CODIGO_CLIENTE)") +
         empresa +
         QStringLiteral(
             "\n UNION\n"
             " SELECT T.* FROM ZORDA_VEN.TABELA_PRECO T, ZORDA_FIN.CLIENTE_TABELA_PRECO CT\n"
             "  WHERE CT.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
             "    AND T.NUMERO_TABELA = :NUMERO_TABELA") +
         empresa + QStringLiteral(") T");
}

// Null quantity settings become 'I' and 0, the same defaults as in tabelaDoClienteOuRepresentante,
// so callers read the same values from either. The join to INDICE is an inner one, so a table
// without an index gives no row at all.
inline const char* indiceTabela =
    " SELECT I.DESCRICAO, I.CODIGO_INDICE, NVL(P.TIPO_QTDE_NEGOCIADA, 'I') TIPO_QTDE_NEGOCIADA,"
    " NVL(P.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA  FROM ZORDA_VEN.TABELA_PRECO P, ZORDA_FIN.INDICE I\n"
    "WHERE P.NUMERO_TABELA = :NUMERO_TABELA AND p.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.CODIGO_INDICE = I.CODIGO_INDICE";

// ---------------------------------------------------------------- condition and species

// A condition is valid for the order's price table (per condition, per item price, or a single-price table).
inline const char* condicaoValidaTabela =
    "   AND (EXISTS (SELECT 1 FROM ZORDA_VEN.TABELA_PRECO_CONDICAO TC, ZORDA_VEN.TABELA_PRECO TT"
    " WHERE TC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
    " AND TT.SEQUENCIAL_TABELA_PRECO = TC.SEQUENCIAL_TABELA_PRECO AND TT.TIPO_PRECO = 'CA' AND TT.NUMERO_TABELA = :NUMERO_TABELA)\n"
    "     OR EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PRECO IP, ZORDA_VEN.TABELA_PRECO TT"
    " WHERE IP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
    " AND TT.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO AND TT.TIPO_PRECO = 'CO' AND TT.NUMERO_TABELA = :NUMERO_TABELA)\n"
    "     OR EXISTS (SELECT 1 FROM ZORDA_VEN.TABELA_PRECO TT WHERE TT.TIPO_PRECO = 'UN' AND TT.NUMERO_TABELA = :NUMERO_TABELA))";

// Conditions are not linked to the client directly but to its situation, so clients in the same
// situation get the same ones. The alias P is what lets condicaoValidaTabela be appended here and
// to condicoesPesquisa.
inline const char* condicoesDoCliente =
    "SELECT /*PRG#270*/ P.CODIGO_CONDICAO_PAGAMENTO, P.DESCRICAO\n"
    "  FROM ZORDA_FIN.CLIENTE C, ZORDA_FIN.CONDICAO_SITUACAO S, ZORDA_VEN.CONDICAO_PAGAMENTO P\n"
    " WHERE C.CODIGO_CLIENTE = :CLIENTE AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO";
// Reduces the conditions to those marked as principal for the situation. The text itself does not
// limit the result to one row.
inline const char* condicaoPrincipal = "   AND S.PRINCIPAL = 1";

// Offers only conditions that have at least one instalment row. A null company on the situation
// link means any company, while a filled one must match: a link for company 2 is offered only when
// :CODIGO_EMPRESA is 2. DISTINCT is needed because a condition may be linked both ways and would
// then be listed twice.
inline const char* condicoesPesquisa =
    "SELECT DISTINCT /*PRG#270*/ P.descricao \"Descrição\", P.Codigo_Condicao_Pagamento \"Código\"\n"
    "  FROM ZORDA_VEN.Condicao_Pagamento P, ZORDA_FIN.Condicao_Situacao S, ZORDA_FIN.Cliente C\n"
    " WHERE C.Codigo_Cliente = :CLIENTE AND S.Sequencial_Situacao_Cliente = C.Sequencial_Situacao_Cliente\n"
    "   AND P.Sequencial_Condicao_Pagamento = S.Sequencial_Condicao_Pagamento\n"
    "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.Parcela_Condicao PC WHERE PC.Sequencial_Condicao_Pagamento = P.Sequencial_Condicao_Pagamento)\n"
    "   AND (S.Codigo_Empresa IS NULL OR S.Codigo_Empresa = :CODIGO_EMPRESA)";

// Applies the situation, instalment and company tests of condicoesPesquisa to one condition, so
// the two must change together. It expects the internal SEQUENCIAL and not the code the user
// types. More than one row can match, so the caller should test whether the result is empty
// instead of expecting exactly one.
inline const char* condicaoAutorizada =
    "SELECT /*PRG# 270*/ 1 FROM ZORDA_FIN.CONDICAO_SITUACAO S, ZORDA_FIN.CLIENTE C\n"
    " WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE AND C.CODIGO_CLIENTE = :CLIENTE\n"
    "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.Parcela_Condicao PC WHERE PC.Sequencial_Condicao_Pagamento = S.SEQUENCIAL_CONDICAO_PAGAMENTO)\n"
    "   AND (S.CODIGO_EMPRESA IS NULL OR S.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Gives one row per instalment, in no guaranteed order because there is no ORDER BY. Unlike
// condicaoAutorizada, it takes the visible condition code.
inline const char* parcelasCondicao =
    "SELECT /*PRG#270*/ PC.PARCELA FROM ZORDA_VEN.Parcela_Condicao PC, ZORDA_VEN.CONDICAO_PAGAMENTO P\n"
    " WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO AND P.CODIGO_CONDICAO_PAGAMENTO = :CODIGO";

// Returns ids only, without asking whether the payment condition permits them;
// especiesClienteCondicao does that. An empty result means the client has no species of its own.
inline const char* especiesCobrancaCliente = "SELECT ID_ESPECIE_COBRANCA FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE\nWHERE CODIGO_CLIENTE = :CLIENTE";
// The representative's counterpart, likewise without the condition test.
inline const char* especiesCobrancaRepresentante =
    "SELECT ID_ESPECIE_COBRANCA FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES\nWHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE";

// The client's species allowed for the condition, its default first.
inline const char* especiesClienteCondicao =
    "SELECT /*PRG#270*/ COUNT(DISTINCT(E.ID_ESPECIE_COBRANCA)) OVER() ESPECIE_COBRANCA, E.ID_ESPECIE_COBRANCA, E.DESCRICAO,"
    " EC.PADRAO, E.TIPO, E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA, SUM(NVL(EC.PADRAO,0)) OVER() TOTAL_PADRAO\n"
    "  FROM ZORDA_FIN.ESPECIE_COBRANCA E, ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE EC\n"
    " WHERE EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND EC.CODIGO_CLIENTE = :CLIENTE\n"
    "   AND ZORDA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(E.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1\n"
    " ORDER BY NVL(EC.PADRAO,0) DESC";
// Has neither the PADRAO and total columns of especiesClienteCondicao nor its test of the payment
// condition. Code that handles both results cannot count on those fields, or on a default coming
// first.
inline const char* especiesRepresentante =
    "SELECT /*PRG#270*/ E.ID_ESPECIE_COBRANCA, E.DESCRICAO, TIPO , E.VALIDA_MINIMO_PARCELAS, E.VALOR_MINIMO_PARCELA\n"
    "  FROM ZORDA_FIN.ESPECIE_COBRANCA E, ZORDA_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
    " WHERE ECR.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA AND ECR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE";

// The species of the client's last order in situation 'F' of the category and company.
inline const char* especieUltimoPedido =
    "SELECT P.SEQUENCIAL_PEDIDO  , P.ID_ESPECIE_COBRANCA FROM ZORDA_VEN.PEDIDO P\n"
    " WHERE P.SITUACAO = 'F' AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE AND P.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND P.DATA_CRIACAO = (SELECT MAX(X.DATA_CRIACAO) FROM ZORDA_VEN.PEDIDO X WHERE X.SITUACAO = 'F'"
    " AND X.CODIGO_CLIENTE = :CODIGO_CLIENTE AND X.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND X.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The condition is tested with the same package function as in especiesClienteCondicao, so the
// list agrees with the proposal. DECODE ends with C.TIPO, so a type without a label is shown as
// its raw code instead of blank: 'CH' becomes 'Cheque-Pré', while an unlisted 'XX' stays 'XX'.
inline const char* especiesPesquisaCliente =
    "SELECT DISTINCT /*PRG#270*/ C.descricao \"Descrição\", C.id_especie_cobranca \"Código\",\n"
    " DECODE(C.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', 'CT', 'Cartão de Crédito', C.TIPO)"
    " \"Tipo\"\n"
    "  FROM ZORDA_FIN.Especie_Cobranca C, ZORDA_FIN.Especie_Cobranca_Cliente EC\n"
    " WHERE EC.Id_Especie_Cobranca = C.Id_Especie_Cobranca AND EC.Codigo_Cliente = :CLIENTE\n"
    "   AND ZORDA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(C.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1";
// Has the same columns and type labels as the client list, so a new label has to be added in both
// places. The parameter is :REPRESENTANTE here but :CODIGO_REPRESENTANTE in especiesRepresentante.
inline const char* especiesPesquisaRepresentante =
    "SELECT DISTINCT /*PRG#270*/ C.descricao \"Descrição\", C.id_especie_cobranca \"Código\",\n"
    " DECODE(C.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'AV', 'À Vista', 'CT', 'Cartão de Crédito', C.TIPO)"
    " \"Tipo\"\n"
    "  FROM ZORDA_FIN.Especie_Cobranca C, ZORDA_FIN.Especie_Cobranca_Repres CR\n"
    " WHERE CR.Id_Especie_Cobranca = C.Id_Especie_Cobranca AND CR.Codigo_Representante = :REPRESENTANTE\n"
    "   AND ZORDA_FIN.PKG_ESPECIE_COBRANCA.ESPECIE_COBRANCA_PERMITIDA(C.ID_ESPECIE_COBRANCA, :SEQUENCIAL_CONDICAO_PAGAMENTO) = 1";

// Answers only whether the link exists: a row means yes and its value carries nothing. Whether the
// payment condition permits the species is a separate question.
inline const char* especieDoCliente =
    "SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE AND ID_ESPECIE_COBRANCA = :ESPECIE";
// The same existence test against the representative's links.
inline const char* especieDoRepresentante =
    "SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES WHERE CODIGO_REPRESENTANTE = :REPRESENTANTE AND ID_ESPECIE_COBRANCA = :ESPECIE";
// Selects all columns, so the fields available follow the table's definition and are best read by
// name.
inline const char* todasEspeciesCliente = "SELECT * FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE\nWHERE CODIGO_CLIENTE = :CLIENTE";

// The company's freight modalities and the client's own (Q_ModalidadePadrao).
inline const char* modalidadePadrao =
    "SELECT /*PRG#270*/ X.* FROM (\n"
    " SELECT M.CODIGO_MODALIDADE_FRETE, SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,\n"
    "        CASE WHEN TO_CHAR(M.CODIGO_MODALIDADE_FRETE) = NVL(PAR.FRETE_PADRAO, '-') THEN 1 ELSE 0 END PADRAO,"
    " 0 COBRAR_FRETE_VENDA\n"
    "   FROM ZORDA_FIS.MODALIDADE_FRETE_NFE M, ZORDA_VEN.PARAMETROS PAR, ZORDA_FIN.CLIENTE CL\n"
    "  WHERE PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "    AND M.CODIGO_MODALIDADE_FRETE <> NVL(CL.CODIGO_MODALIDADE_FRETE, -1)\n"
    "    AND (TO_NUMBER(SUBSTR(NVL(PAR.VERSAO_XML_NFE, '0'), 1, 1)) >= 4 OR M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4))\n"
    " UNION ALL\n"
    " SELECT M.CODIGO_MODALIDADE_FRETE, SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESC_MODALIDADE,"
    " 1 PADRAO, CL.COBRAR_FRETE_VENDA\n"
    "   FROM ZORDA_FIS.MODALIDADE_FRETE_NFE M, ZORDA_VEN.PARAMETROS PAR, ZORDA_FIN.CLIENTE CL\n"
    "  WHERE PAR.CODIGO_EMPRESA = :CODIGO_EMPRESA AND CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "    AND M.CODIGO_MODALIDADE_FRETE = CL.CODIGO_MODALIDADE_FRETE\n"
    "    AND (TO_NUMBER(SUBSTR(NVL(PAR.VERSAO_XML_NFE, '0'), 1, 1)) >= 4 OR M.CODIGO_MODALIDADE_FRETE NOT IN (3, 4))\n"
    ") X ORDER BY PADRAO  DESC , CODIGO_MODALIDADE_FRETE";

// ---------------------------------------------------------------- delivery and other fields

inline const char* localEntrega =
    "SELECT /*PRG#270*/\n"
    " CASE WHEN CL.ENDERECO IS NULL THEN NULL ELSE 'Endereço: ' || CL.ENDERECO || ', ' || CL.NUMERO END ENDERECO_CLIENTE,\n"
    " CASE WHEN CL.BAIRRO IS NULL THEN NULL ELSE 'Bairro: ' || CL.BAIRRO END BAIRRO_CLIENTE,\n"
    " CASE WHEN CL.CIDADE IS NULL THEN NULL ELSE 'Cidade: ' || CL.CIDADE END CIDADE_CLIENTE,\n"
    " CASE WHEN CL.CEP IS NULL THEN NULL ELSE 'Cep: ' || CL.CEP END CEP_CLIENTE,\n"
    " CASE WHEN CL.UF IS NULL THEN NULL ELSE 'UF: ' || CL.UF END UF_CLIENTE,\n"
    " CASE WHEN :LOCAL_ENTREGA = 0 THEN NULL ELSE L.SEQUENCIAL_LOCAL_ENTREGA END SEQUENCIAL_LOCAL_ENTREGA,\n"
    " CASE WHEN :LOCAL_ENTREGA = 0 OR L.ENDERECO IS NULL THEN NULL ELSE 'Endereço: ' || L.ENDERECO || ', ' || L.NUMERO END"
    " ENDERECO_LOCAL_ENTREGA,\n"
    " CASE WHEN :LOCAL_ENTREGA = 0 OR L.BAIRRO IS NULL THEN NULL ELSE 'Bairro: ' || L.BAIRRO END BAIRRO_LOCAL_ENTREGA,\n"
    " CASE WHEN :LOCAL_ENTREGA = 0 OR L.CIDADE IS NULL THEN NULL ELSE 'Cidade: ' || L.CIDADE END CIDADE_LOCAL_ENTREGA,\n"
    " CASE WHEN :LOCAL_ENTREGA = 0 OR L.CEP IS NULL THEN NULL ELSE 'Cep: ' || L.CEP END CEP_LOCAL_ENTREGA,\n"
    " CASE WHEN :LOCAL_ENTREGA = 0 OR L.UF IS NULL THEN NULL ELSE 'UF: ' || L.UF END UF_LOCAL_ENTREGA,\n"
    " ZORDA_FIN.PKG_CLIENTE.RETORNA_LOCAL_ENTREGA(:CODIGO_CLIENTE, :SEQUENCIAL_LOCAL_ENTREGA) DESCRICAO_LOCAL_ENTREGA\n"
    "  FROM ZORDA_FIN.CLIENTE CL LEFT JOIN ZORDA_FIN.LOCAL_ENTREGA L ON L.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"
    " WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "   AND (NVL(L.SEQUENCIAL_LOCAL_ENTREGA, 0) = :SEQUENCIAL_LOCAL_ENTREGA OR :SEQUENCIAL_LOCAL_ENTREGA = 0)\n"
    " ORDER BY L.SEQUENCIAL_LOCAL_ENTREGA";

// The inner join leaves the list empty for a client without delivery places. localEntrega differs:
// its LEFT JOIN still returns the client's own address when place 0 is asked for.
inline const char* locaisPesquisa =
    "SELECT /*PRG#270*/ l.sequencial_local_entrega \"Local\", l.endereco \"Endereço\", l.numero \"Número\", l.bairro \"Bairro\","
    " l.cidade \"Cidade\"\n"
    "  FROM zorda_fin.cliente cl, zorda_fin.local_entrega l\n"
    " WHERE cl.codigo_cliente = l.codigo_cliente AND cl.codigo_cliente = :CODIGO_CLIENTE";

// The link table is read inside an IN, so a section linked to the client more than once is still
// listed once without a DISTINCT.
inline const char* secoesPesquisa =
    "SELECT /*PRG#270*/ S.descricao \"Descrição\", S.id_secao_comercial \"Código\"\n"
    "  FROM zorda_ven.secao_comercial S\n"
    " WHERE S.id_secao_comercial IN (SELECT SC.id_secao_comercial FROM zorda_ven.secao_comercial_cliente SC"
    " WHERE SC.codigo_cliente = :CODIGO_CLIENTE)";

// The price table hangs on the link between section and client, so the same section can lead to
// different tables for different clients. All joins are inner: a link without a price table gives
// no row, and the section's description is then missing too.
inline const char* secaoDoClienteTabela =
    "SELECT /*PRG#270*/ SC.descricao descricao_secao, T.numero_tabela, T.descricao descricao_tabela\n"
    "  FROM zorda_ven.secao_comercial SC, zorda_ven.secao_comercial_cliente SCC, zorda_ven.tabela_preco T\n"
    " WHERE SCC.id_secao_comercial = SC.id_secao_comercial AND SCC.codigo_cliente = :CODIGO_CLIENTE\n"
    "   AND SC.id_secao_comercial = :ID_SECAO_COMERCIAL AND T.sequencial_tabela_preco = SCC.sequencial_tabela_preco";

// Changes one column of the stored order without touching the rest of the row. If the order is not
// in the table yet, it updates no rows and raises no error. The text contains no commit, so the
// change belongs to the transaction it runs in.
inline const char* atualizaPedidoCliente =
    "update zorda_ven.pedido\nset PEDIDO_CLIENTE = :PEDIDO_CLIENTE\n where sequencial_pedido = :sequencial_pedido ";

// Takes no parameters; the same ports are listed whatever the order or client.
inline const char* portosPesquisa =
    "SELECT /*PRG#270*/ p.sequencial_porto \"Código\", p.descricao \"Descrição\", p.uf \"UF\" FROM zorda_ven.porto p"
    " ORDER BY p.descricao";

// Accepts the client only through a live link to the representative, by the same two null tests as
// vinculoAtual. No row therefore means an unknown client or one without such a link. It takes the
// client code, which is what clientesRemessaPesquisa returns, and not the entity code.
inline const char* clienteRemessa =
    "SELECT /*PRG#270*/ C.CODIGO_CLIENTE, E.NOME FROM ZORDA_FIN.CLIENTE C, ZORDA_FIN.CLIENTE_REPRESENTANTE CR, ZORDA_VEN.ENTIDADE E\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL";

// The remittance-client lookup answers the client code its exit reads.
inline const char* clientesRemessaPesquisa =
    "SELECT DISTINCT /*PRG#270*/ C.CODIGO_CLIENTE \"Código\", E.FANTASIA \"Fantasia\", E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\"\n"
    "  FROM ZORDA_FIN.CLIENTE C, ZORDA_FIN.CLIENTE_REPRESENTANTE CR, ZORDA_VEN.ENTIDADE E\n"
    " WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.ID_ENTIDADE = E.ID_ENTIDADE";

// A null situation is read as 'A' so that such notes stay in the list; without the NVL, NOT IN
// would yield unknown for null and drop them. The list is limited by company and covers all
// clients, which is why it shows the client of each note.
inline const char* notasDevolucaoPesquisa =
    "SELECT /*PRG#270*/ t.sequencial_nota_entrada \"Chave\", t.especie \"Espécie\", t.serie \"Série\", t.nota_entrada \"Documento\",\n"
    "       t.data_emissao \"Data Emissão\", t.data_entrada \"Data Entrada\", cl.codigo_cliente \"Código Cliente\","
    " cl.razao_social \"Razão Social\", cl.cgc \"CNPJ\"\n"
    "  FROM zorda_mat.nota_entrada t, zorda_mat.categoria_nota_entrada c, zorda_fin.cliente cl\n"
    " WHERE c.sequencial_categoria_entrada = t.sequencial_categoria_entrada AND cl.codigo_cliente = t.codigo_cliente\n"
    "   AND NVL(t.situacao, 'A') NOT IN ( 'F', 'C') AND C.SOLICITAR_BOLETIM_OCORRENCIA = 1 AND t.codigo_empresa = :CODIGO_EMPRESA\n"
    " ORDER BY t.data_entrada DESC";

// Repeats the situation and category tests of the list, but checks the note against the order's
// client. It also builds the text to display: note 1234 of series 1 becomes 'Nota: 1234 Série: 1'.
// A note of another client gives no row.
inline const char* notaDevolucao =
    "SELECT t.nota_entrada,    'Nota: ' || to_char(t.nota_entrada) || ' Série: ' || t.serie desc_entrada_dev\n"
    "  FROM zorda_mat.nota_entrada t, zorda_mat.categoria_nota_entrada c\n"
    " WHERE c.sequencial_categoria_entrada = t.sequencial_categoria_entrada\n"
    "   AND NVL(t.situacao, 'A') NOT IN ('F', 'C') AND C.SOLICITAR_BOLETIM_OCORRENCIA = 1\n"
    "   AND t.codigo_cliente = :CODIGO_CLIENTE AND t.sequencial_nota_entrada = :sequencial_nota_entrada";

// ---------------------------------------------------------------- postal data of the client

inline const char* cepEntidadeCliente =
    "SELECT /*PRG#270*/ E.CODIGO_ENTIDADE, E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
    "  FROM ZORDA_VEN.ENTIDADE E JOIN ZORDA_FIN.CLIENTE CL ON E.ID_ENTIDADE = CL.ID_ENTIDADE\n"
    "  LEFT JOIN ZORDA_FIN.CEP CE ON E.CEP = CE.CEP LEFT JOIN ZORDA_FIN.CIDADE CI ON CE.CODIGO_CIDADE = CI.ID_CIDADE\n"
    " WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE";
// Reads the postal code on the client record, where cepEntidadeCliente reads the one on the
// entity. The LEFT JOINs keep the client's row when the code is null or not registered; the city
// columns are then null, which lets the caller tell a missing city from a missing client.
inline const char* cepCliente =
    "SELECT /*PRG#270*/ CL.CEP, CL.RAZAO_SOCIAL, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE\n"
    "  FROM ZORDA_FIN.CLIENTE CL LEFT JOIN ZORDA_FIN.CEP CE ON CL.CEP = CE.CEP LEFT JOIN ZORDA_FIN.CIDADE CI ON CE.CODIGO_CIDADE = CI.ID_CIDADE\n"
    " WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE";

// ---------------------------------------------------------------- credit panel

// The value of the day's other orders of the client, or of its whole network with a head-office limit.
inline QString pedidosDia() {
  // Items are rounded one by one before the sum, so the total matches the rounded item values: two
  // items of 10.004 give 20.00, while rounding only the sum would give 20.01. :LIMITE_REDE
  // switches between the halves of the UNION ALL: null or 0 keeps the client alone, above 0 takes
  // the head office and the clients that share its CGC_MATRIZ. :P_SEQUENCIAL_PEDIDO must not be
  // null, since the <> would then match no order and the total would be 0.
  return QStringLiteral("SELECT /*PRG#270*/ NVL(SUM(ROUND(") +
         valorItem(QStringLiteral("PR"), QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)")) +
         QStringLiteral(
             ", 2)), 0) VALOR_TOTAL\n"
             "  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ITEM_PEDIDO I, ZORDA_VEN.PRODUTO PR\n"
             " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
             "   AND P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO AND P.DATA_EMISSAO = TRUNC(:P_DATA_EMISSAO) AND P.SITUACAO <> 'C'\n"
             "   AND P.CODIGO_CLIENTE IN (\n"
             "     SELECT C.CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE C WHERE NVL(:LIMITE_REDE, 0) = 0 AND C.CODIGO_CLIENTE = :P_CODIGO_CLIENTE\n"
             "     UNION ALL\n"
             "     SELECT R.CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE R, ZORDA_FIN.CLIENTE B WHERE NVL(:LIMITE_REDE, 0) > 0"
             " AND B.CODIGO_CLIENTE = :P_CODIGO_CLIENTE\n"
             "       AND ((R.CGC_MATRIZ = B.CGC_MATRIZ AND R.CGC <> B.CGC_MATRIZ) OR R.CGC = B.CGC_MATRIZ))");
}

// Returns the two settings without judging them, so the caller must look at both values. A user
// without a permission row for the company gets an empty result, which also has to be handled.
inline const char* validaBotaoSolicitaCredito =
    "SELECT /*PRG#270*/ P.ATIVAR_CONTROLE_ANALI_CREDITO, AC.SOLICITAR_CREDITO\n"
    "  FROM ZORDA_VEN.PARAMETROS P, ZORDA_VEN.PERMISSAO_ANALISE_CREDITO AC\n"
    " WHERE AC.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND AC.USUARIO = USER";

// The fixed test on FORMA_ANALISE_CREDITO means that clients with any other value, or none, give
// no row, so the caller has no logo to show for them.
inline const char* logoAnaliseCredito =
    "SELECT /*PRG#270*/ T.ID_TIPO_ANALISE_CREDITO, T.SUPPLIER_LOGOTIPO\n"
    "  FROM ZORDA_FIN.TIPO_ANALISE_CREDITO T, ZORDA_FIN.CLIENTE C\n"
    " WHERE T.ID_TIPO_ANALISE_CREDITO = C.FORMA_ANALISE_CREDITO AND C.CODIGO_CLIENTE = :codigo_cliente AND C.FORMA_ANALISE_CREDITO = 2";

}  // namespace zorda::sales::orders::sql::cabecalho
