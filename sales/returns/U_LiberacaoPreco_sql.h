/*
 * Holds the Oracle statements for price releases: the list, the latest release, insert, update and
 * delete, plus the lookups for companies, parameters, user permission, price tables and payment
 * conditions. Both release selects are built from one macro that ends inside its WHERE clause, so
 * each can append further conditions and its own order; the macro is undefined once they are
 * built. Aliases and parameter names are a contract with the code that reads fields and binds
 * values, so a rename here has to be made there too.
 */
#pragma once
// Statements of the price release list and its editor.

namespace zorda::sales::returns::sql {

// The release with its client's and representative's entities, table, product and (outer) condition,
// under the field names the screens use.
#define ZORDA_LIBERACAO_PRECO_SELECT                                                                                     \
  "SELECT /*PRG#295*/ L.ID_LIBERACAO_PRECO, L.CODIGO_EMPRESA, L.CODIGO_CLIENTE, L.CODIGO_REPRESENTANTE,\n"             \
  "       L.SEQUENCIAL_TABELA_PRECO, L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.SEQUENCIAL_PRODUTO, L.DATA_VENCIMENTO_FINAL,\n" \
  "       L.COMISSAO, L.ALTERA_COMISSAO, L.PRECO_CUSTO_ANTERIOR, L.PRECO_CUSTO_LIBERADO, L.ALTERA_PRECO_CUSTO,\n"       \
  "       NVL(L.VENDA_LIBERADA, 1) VENDA_LIBERADA, L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO, L.REDE,\n"    \
  "       L.SEQUENCIAL_ITEM_PEDIDO,\n"                                                                                  \
  "       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.CGC CGC_CLIENTE, EC.FANTASIA \"Cliente\",\n"                   \
  "       EC.NOME RAZAO_SOCIAL_CLIENTE, P.CODIGO_PRODUTO, P.DESCRICAO \"Produto\",\n"                                   \
  "       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.NOME RAZAO_SOCIAL_REPRESENTANTE,\n"                      \
  "       ER.FANTASIA \"Representante\", L.DATA_VENCIMENTO \"Data\", L.PRECO_ANTERIOR \"Preço Anterior\",\n"           \
  "       L.PRECO_LIBERADO \"Preço Liberado\", T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Tabela Preço\",\n"    \
  "       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO \"Condição Pagamento\", L.USUARIO \"Usuário Liberação\",\n"      \
  "       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"                                                \
  "  FROM ZORDA_VEN.LIBERACAO_PRECO L\n"                                                                                \
  "  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE\n"                                                 \
  "  JOIN ZORDA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"                                                    \
  "  JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE\n"                               \
  "  JOIN ZORDA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE\n"                                                    \
  "  JOIN ZORDA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO\n"                          \
  "  JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"                                         \
  "  LEFT JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO\n" \
  " WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"

// The macro text ends with a line break after the company condition, so what is appended may start
// with AND or ORDER BY. The newest DATA_VENCIMENTO comes first and the ID breaks ties: of releases
// 40 and 41 with the same date, 41 is listed first. Client, representative, table and product are
// inner joins, so a release lacking one of them drops out of the list, while one without a payment
// condition stays, with null condition fields. A null VENDA_LIBERADA is read as 1.
inline constexpr const char* kMainTable = ZORDA_LIBERACAO_PRECO_SELECT
    " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC";

// The company's latest release on a table that is not cancelled: what a new release borrows.
inline constexpr const char* kUltimaLiberacao = ZORDA_LIBERACAO_PRECO_SELECT
    "   AND NVL(T.CANCELADO, 0) <> 1\n"
    " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC";

#undef ZORDA_LIBERACAO_PRECO_SELECT

// PRECO_ANTERIOR, PRECO_LIBERADO and DATA_VENCIMENTO are carried under the screen's names ("Preço
// Anterior", "Preço Liberado", "Data"): the list binds those three itself.
inline constexpr const char* kInsere =
    "INSERT /*PRG#295*/ INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE,\n"
    "  CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR,\n"
    "  PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO, ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO,\n"
    "  ALTERA_PRECO_CUSTO, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, REDE, SEQUENCIAL_ITEM_PEDIDO)\n"
    "VALUES (:ID_LIBERACAO_PRECO, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO,\n"
    "  :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR, :PRECO_LIBERADO, :DATA_VENCIMENTO, :COMISSAO,\n"
    "  :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA,\n"
    "  :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO)";

// Changes only the released prices, the commission, the flags and the minimum weight. Company,
// client, representative, table, condition, product, DATA_VENCIMENTO and the previous prices are
// not in the SET list, so editing those fields on a saved release has no effect through this
// statement.
inline constexpr const char* kAltera =
    "UPDATE /*PRG#295*/ ZORDA_VEN.LIBERACAO_PRECO SET PRECO_LIBERADO = :PRECO_LIBERADO,\n"
    "  PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO,\n"
    "  ALTERA_COMISSAO = :ALTERA_COMISSAO, COMISSAO = :COMISSAO, VENDA_LIBERADA = :VENDA_LIBERADA,\n"
    "  LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO, REDE = :REDE\n"
    " WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO";

// Finds the row by its ID alone, through the same OLD_ parameter as kAltera, so code that binds
// one statement can bind the other in the same way.
inline constexpr const char* kExclui =
    "DELETE /*PRG#295*/ FROM ZORDA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO";

// The companies the user may see, as "(NN) Name".
inline constexpr const char* kEmpresa =
    "SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL NOME_EMPRESA\n"
    "  FROM ZORDA_FIS.EMPRESA E\n"
    " WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
    " ORDER BY 2";

// The flag comes back without NVL: a null stays null, and a company with no row in PARAMETROS
// gives an empty result. This matters if the value is handed to kTabelaPorNumero as
// :DESCENTRALIZADA. There 0 switches the company filter off and 1 switches it on, and a null also
// leaves it on, because a comparison with null is not true in SQL.
inline constexpr const char* kParametros =
    "SELECT CODIGO_EMPRESA, TABELA_PRECO_DESCENTRALIZADA FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

// USER is the Oracle login of the session, so the answer depends on the connection and takes no
// parameter. Oracle keeps ordinary user names in upper case, and USERNAME has to be stored the
// same way to match. A login without an employee row gives an empty result, not a 0.
inline constexpr const char* kPermissaoUsuario =
    "SELECT PERMITE_PREC_FORA_FX_LIBERACAO FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = TRIM(USER)";

// A price table by its number (and company, when the company's tables are its own).
inline constexpr const char* kTabelaPorNumero =
    "SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA\n"
    "  FROM ZORDA_VEN.TABELA_PRECO\n"
    " WHERE NUMERO_TABELA = :NUMERO_TABELA\n"
    "   AND (:DESCENTRALIZADA <> 1 OR CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// Turns the condition code into the SEQUENCIAL_CONDICAO_PAGAMENTO that releases store. Unlike the
// price table lookup it has no company filter, and an unknown code returns no row.
inline constexpr const char* kCondicaoPorCodigo =
    "SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM ZORDA_VEN.CONDICAO_PAGAMENTO\n"
    " WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO";

}  // namespace zorda::sales::returns::sql
