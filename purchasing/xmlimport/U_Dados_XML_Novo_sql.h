#pragma once
// The statements of the XML source dialog.

#include <QString>

namespace zorda::purchasing::xmlimport::sql_dados_xml {

// The middleware settings of a company, its CNPJ digits, its state and its NF-e environment.
inline const QString Q_ParametrosEDoc = QStringLiteral(
    "SELECT P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,"
    " P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, REGEXP_REPLACE(E.CGC, '[^0-9]', '') CNPJ, E.UF,"
    " V.IDENTIFICACAO_AMBIENTE_NFE"
    " FROM ZORDA_NFE.PARAMETROS P"
    " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
    " LEFT JOIN ZORDA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = E.CODIGO_EMPRESA"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

inline const QString Q_ConsultaNota = QStringLiteral(
    "SELECT * FROM ZORDA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE_ACESSO");

inline const QString Q_CNPJDestinatario =
    QStringLiteral("SELECT CGC FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");

inline const QString Q_Fornecedor = QStringLiteral(
    "SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF FROM ZORDA_MAT.FORNECEDOR F, ZORDA_VEN.ENTIDADE E"
    " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CPF_CNPJ = :CGC");

}  // namespace zorda::purchasing::xmlimport::sql_dados_xml
