#pragma once
// Statements of the hired carriers' vehicle list.

namespace zorda::entities::sql {

// Vehicles that are none of the company's fixed assets; 0 in a filter means any.
inline const char* const kMainTable = R"(SELECT E.* ,
       TRIM(E.NUMERO_PLACA) PLACA_VEICULO,
       DECODE(E.SITUACAO_BLOQUEIO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_BLOQUEIO,
       EN.NOME NOME_MOTORISTA,
       F.CODIGO_FUNCIONARIO
  FROM ZORDA_FRO.V_EQUIPAMENTO E,
       ZORDA_VEN.ENTIDADE EN,
       ZORDA_RH.FUNCIONARIO F
 WHERE E.ID_BEM IS NULL
   AND F.ID_ENTIDADE(+) = EN.ID_ENTIDADE
   AND EN.ID_ENTIDADE(+) = E.ID_ENTIDADE_MOTORISTA
   AND E.CODIGO_EQUIPAMENTO = DECODE(:CODIGO_EQUIPAMENTO , 0 , E.CODIGO_EQUIPAMENTO , :CODIGO_EQUIPAMENTO )
   AND E.CODIGO_PROPRIETARIO = DECODE(:CODIGO_PROPRIETARIO , 0, E.CODIGO_PROPRIETARIO, :CODIGO_PROPRIETARIO )
 ORDER BY E.CODIGO_EQUIPAMENTO)";

// The columns a vehicle's insert and update write, in this order.
inline const char* const kColunas[] = {
    "CODIGO_EQUIPAMENTO", "CODIGO_OBJETO_CUSTO", "CODIGO_GRUPO", "CODIGO_DENOMINACAO", "CODIGO_MARCA",
    "CODIGO_MODELO", "CODIGO_TIPO", "CODIGO_COR", "CODIGO_PROPRIETARIO", "CODIGO_MATERIAL",
    "TIPO_RODADO", "TIPO_CARROCERIA", "ANO_MODELO", "TARA_KG", "CAPACIDADE_CARGA",
    "CAPACIDADE_M3", "NUMERO_PATRIMONIO", "NUMERO_PLACA", "PLACA_CARRETA", "CIDADE_PLACA",
    "UF_PLACA", "RENAVAM", "NUMERO_CHASSIS", "NUMERO_MOTOR", "NUMERO_SERIE",
    "RNTRC", "MEDIA_CONSUMO", "PERCENTUAL_REMONTA", "CAPACIDADE_TANQUE", "VIDA_UTIL",
    "ODOMETRO_HORIMETRO", "DATA_BAIXA", "OBSERVACAO", "ATIVO_INATIVO", "CONDICAO_EQUIPAMENTO",
    "SITUACAO", "TIPO_LOGISTICA", "ORIGEM", "ID_ENTIDADE_MOTORISTA", "ID_CATEGORIA_META",
    "CARIMBO_RECEPCAO", "RASTREADOR", "ID_FABRICANTE", "ID_TIPO_COMUNICACAO"};

inline const char* const kExclui = "DELETE FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = :OLD_CODIGO_EQUIPAMENTO";

inline const char* const kVinculados =
    " SELECT COUNT(1) QTDE FROM ZORDA_FRO.EQUIPAMENTO_VINCULADO WHERE CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO";

// Step 9: the owner's data, only for a person who is an active employee.
inline const char* const kDadosProprietario = R"(SELECT F.NOME_MAE,
       F.NUMERO_PIS,
       E.DATA_NASCIMENTO,
       E.FONE,
       E.ID_ENTIDADE
  FROM ZORDA_VEN.ENTIDADE E,
       ZORDA_FRO.PROPRIETARIO P,
       ZORDA_RH.V_FUNCIONARIO_ATIVO F
 WHERE P.CNPJ_CPF = E.CPF_CNPJ
   AND E.ID_ENTIDADE = F.ID_ENTIDADE
   AND E.TIPO_ENTIDADE = 'F'
   AND P.CODIGO_PROPRIETARIO = :CODIGO_PROPRIETARIO)";

inline const char* const kObrigatorioCte = "Select e.obrigatorio_veiculo_cte, codigo_empresa \n"
                                           "  From Zorda_ven.parametros E \n"
                                           " where e.codigo_empresa = :codigo_empresa ";

inline const char* const kPlaca = "Select 1  \n"
                                  "  From Zorda_fro.equipamento E \n"
                                  " where trim(e.NUMERO_PLACA)  = trim(:numero_placa) ";

inline const char* const kCarimbo = "Select E.NUMERO_PLACA  \n"
                                    "  From Zorda_fro.equipamento E \n"
                                    " where trim(e.CARIMBO_RECEPCAO)  = trim(:CARIMBO_RECEPCAO) ";

inline const char* const kDenominacao = "SELECT CODIGO_DENOMINACAO,  \n"
                                        "       DESCRICAO, \n"
                                        "       TIPO_RODADO, \n"
                                        "       TIPO_CARROCERIA \n"
                                        "  FROM ZORDA_FRO.DENOMINACAO \n"
                                        " WHERE CODIGO_DENOMINACAO = :CODIGO_DENOMINACAO ";

// Lookups of the filter panel.
inline const char* const kPesquisaVeiculo = R"(SELECT /*PRG#9113*/ E.CODIGO_EQUIPAMENTO "Código",
       SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) "Descrição",
       TRIM(E.NUMERO_PLACA) "Placa"
  FROM ZORDA_FRO.EQUIPAMENTO E
 WHERE E.ATIVO_INATIVO = 'A')";

inline const char* const kDescricaoVeiculo =
    "SELECT SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(:CODIGO_EQUIPAMENTO), 1, 30) DESCRICAO FROM DUAL";

inline const char* const kPesquisaProprietario = R"(SELECT P.CODIGO_PROPRIETARIO "Código",
       P.DESCRICAO "Descrição"
  FROM ZORDA_FRO.PROPRIETARIO P,
       ZORDA_VEN.V_ENTIDADE E
 WHERE P.CNPJ_CPF = E.CPF_CNPJ
 ORDER BY P.CODIGO_PROPRIETARIO)";

inline const char* const kEntidadeProprietario = R"(SELECT E.ID_ENTIDADE
  FROM ZORDA_VEN.ENTIDADE E,
       ZORDA_FRO.PROPRIETARIO P
 WHERE P.CNPJ_CPF = E.CPF_CNPJ
   AND P.CODIGO_PROPRIETARIO = :CODIGO_PROPRIETARIO)";

}  // namespace zorda::entities::sql
