#pragma once
// Statements of the trip and CT-e tabs of the e-document manager.

#include <QString>

namespace zorda::edoc::sql {

// One column of the endorsement row of CT-e C: the lowest insurance row with RESPONSAVEL_SEGURO 4.
inline QString seguro(const char* coluna) {
  return QStringLiteral(
             "(SELECT MAX(S.%1) FROM ZORDA_FIS.CTE_SEGURO S WHERE S.ID_CTE = C.ID_CTE\n"
             "           AND S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM ZORDA_FIS.CTE_SEGURO S2\n"
             "                                   WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4))")
      .arg(QString::fromLatin1(coluna));
}
inline QString colunasSeguro() {
  return QStringLiteral("       %1 AS NUMERO_AVERBACAO,\n       %2 AS SITUACAO_AVERBACAO,\n"
                        "       DECODE(%2, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc', '') AS DESCRICAO_AVERBACAO")
      .arg(seguro("NUMERO_AVERBACAO"), seguro("SITUACAO_AVERBACAO"));
}

// The columns of a trip-list row of CT-e C (insurance: the lowest row with RESPONSAVEL_SEGURO 4).
inline QString colunasViagem(bool chave) {
  return QStringLiteral(
             "SELECT DECODE(C.SITUACAO, 'P', DECODE(NVL(CAT.DOCUMENTO_MANUAL, 0), 0, 1, 0),\n"
             "                          'D', DECODE(NVL(CAT.DOCUMENTO_MANUAL, 0), 0, 1, 0), 0) AS SEL,\n"
             "       C.MODELO_DOCUMENTO_FISCAL, C.ESPECIE, C.SERIE, C.NUMERO_DOCUMENTO,\n"
             "       SUBSTR(ZORDA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) AS SITUACAO,\n"
             "       C.ID_CATEGORIA_CTE, C.DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL, C.DATA_EMISSAO,\n"
             "       C.VALOR_TOTAL_CARGA, NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) AS VALOR_PRESTACAO_SERVICO_TOTAL,\n"
             "       C.USUARIO_CRIACAO, C.FORMA_EMISSAO, C.EMITENTE_CNPJ AS CNPJ, C.CODIGO_EMPRESA,\n"
             "       SUBSTR(ZORDA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) AS MODO,\n"
             "       C.ID_CTE, VP.ID_CTE_VIAGEM, NVL(CAT.DOCUMENTO_MANUAL, 0) AS DOCUMENTO_MANUAL,\n") +
         colunasSeguro() +
         (chave ? QStringLiteral(", C.CHAVE_ACESSO\n") : QStringLiteral("\n"));
}

// The CT-e of the trips under hand-over key 14: closed, issued by an entity with the trip issuer's
// CPF_CNPJ, reached through their own trip order or (when that names no trip order) through the
// trip order that names them.
inline QString viagem() {
  const QString comum = QStringLiteral(
      "  FROM ZORDA_FIS.CTE C, ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_FIS.CTE_VIAGEM V, ZORDA_FIS.CATEGORIA_CTE CAT,\n"
      "       ZORDA_VEN.ENTIDADE EC, ZORDA_VEN.ENTIDADE EV\n"
      " WHERE V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
      "   AND VP.ID_CTE_VIAGEM IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14)\n"
      "   AND C.FECHADO = 1\n"
      "   AND CAT.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE\n"
      "   AND EC.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE AND EV.ID_ENTIDADE = V.ID_EMITENTE\n"
      "   AND EC.CPF_CNPJ = EV.CPF_CNPJ\n");
  return colunasViagem(true) + comum + QStringLiteral("   AND C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO\n UNION\n") +
         colunasViagem(true) + comum +
         QStringLiteral(
             "   AND VP.ID_CTE = C.ID_CTE\n"
             "   AND NOT EXISTS (SELECT 1 FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO X\n"
             "                    WHERE X.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO)\n"
             " ORDER BY 3, 4, 5");
}

// The CT-e carried by the trip orders of the outgoing invoices of one load (open ones too).
inline QString viagemCteNfe() {
  const QString comum = QStringLiteral(
      "  FROM ZORDA_FIS.CTE C, ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIS.CATEGORIA_CTE CAT\n"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND CAT.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE\n");
  return colunasViagem(false) + comum + QStringLiteral("   AND C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO\n UNION\n") +
         colunasViagem(false) + comum +
         QStringLiteral(
             "   AND VP.ID_CTE = C.ID_CTE\n"
             "   AND NOT EXISTS (SELECT 1 FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO X\n"
             "                    WHERE X.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO)");
}

// Whether the outgoing invoices of a load are carried by CT-e: the trip of the first row.
inline QString verificaFatNFeCTe() {
  return QStringLiteral(
      "SELECT VP.ID_CTE_VIAGEM, NS.SEQUENCIAL_ROMANEIO\n"
      "  FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIS.CTE C\n"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "   AND (C.ID_CTE = VP.ID_CTE OR C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO)\n"
      " ORDER BY VP.ID_CTE_VIAGEM");
}

// The CT-e under hand-over key 15, closed, with their issuer, category and endorsement.
inline QString cte() {
  return QStringLiteral(
             "SELECT DECODE(C.SITUACAO, 'P', DECODE(NVL(CAT.DOCUMENTO_MANUAL, 0), 0, 1, 0),\n"
             "                          'D', DECODE(NVL(CAT.DOCUMENTO_MANUAL, 0), 0, 1, 0), 0) AS SEL,\n"
             "       C.ID_CTE, C.CODIGO_EMPRESA, C.SITUACAO, C.FECHADO, C.ESPECIE, C.MODELO_DOCUMENTO_FISCAL, C.SERIE,\n"
             "       C.NUMERO_DOCUMENTO, C.FORMA_EMISSAO, C.CHAVE_ACESSO, C.DATA_EMISSAO, C.TIPO_CTE, C.TIPO_SERVICO,\n"
             "       C.EMITENTE_ID_ENTIDADE, C.EMITENTE_CNPJ, C.ID_CATEGORIA_CTE, C.ID_CTE_VIAGEM_PEDIDO,\n"
             "       C.SEQUENCIAL_NOTA_SAIDA, C.REMETENTE_ID_ENTIDADE, C.REMETENTE_RAZAO_SOCIAL, C.EXPEDIDOR_ID_ENTIDADE,\n"
             "       C.EXPEDIDOR_RAZAO_SOCIAL, C.RECEBEDOR_ID_ENTIDADE, C.RECEBEDOR_RAZAO_SOCIAL,\n"
             "       C.DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL, C.TOMADOR_ID_ENTIDADE, C.TOMADOR_RAZAO_SOCIAL,\n"
             "       C.TOMADOR_PAPEL, C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.USUARIO_CRIACAO,\n"
             "       C.CONTINGENCIA_DATA, C.CONTINGENCIA_JUSTIFICATIVA, C.NUMERO_PROTOCOLO, C.DATA_AUTORIZACAO,\n"
             "       C.ID_CTE AS ID_NOTA_FISCAL,\n"
             "       SUBSTR(ZORDA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) AS SITUACAO_NOTA,\n"
             "       DECODE(C.TIPO_CTE, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores',\n"
             "              3, 'Substitutivo') AS DESCRICAO_TIPO_CTE,\n"
             "       SUBSTR(ZORDA_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) AS MODO,\n"
             "       C.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(C.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') AS PROTOCOLO,\n"
             "       C.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(C.DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS')\n"
             "         AS PROTOCOLO_CANCELAMENTO,\n"
             "       E.CPF_CNPJ AS CNPJ, E.NOME, NVL(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0) AS VALOR_PREST_SERVICO_TOTAL,\n"
             "       NVL(CAT.DOCUMENTO_MANUAL, 0) AS DOCUMENTO_MANUAL,\n") +
         colunasSeguro() +
         QStringLiteral(",\n"
             "       '' AS LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) AS CTE_IMPORTADO_TERCEIRO\n"
             "  FROM ZORDA_FIS.CTE C, ZORDA_VEN.ENTIDADE E, ZORDA_FIS.CATEGORIA_CTE CAT\n"
             " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 15)\n"
             "   AND C.FECHADO = 1\n"
             "   AND E.ID_ENTIDADE = C.EMITENTE_ID_ENTIDADE\n"
             "   AND CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
             " ORDER BY C.NUMERO_DOCUMENTO");
}

// The CT-e an action works on: those under hand-over key 1.
inline QString cteSelecionado() {
  return QStringLiteral(
      "SELECT C.ID_CTE, C.SERIE, C.ESPECIE, C.NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO,\n"
      "       SUBSTR(ZORDA_NFE.DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) AS SITUACAO_NOTA,\n"
      "       SUBSTR(ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(C.FORMA_EMISSAO), 1, 100) AS MODO,\n"
      "       C.DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL, C.TOMADOR_ID_ENTIDADE, C.TOMADOR_RAZAO_SOCIAL,\n"
      "       C.RECEBEDOR_ID_ENTIDADE, C.RECEBEDOR_RAZAO_SOCIAL, C.EXPEDIDOR_ID_ENTIDADE, C.EXPEDIDOR_RAZAO_SOCIAL,\n"
      "       C.REMETENTE_ID_ENTIDADE, C.REMETENTE_RAZAO_SOCIAL, C.FORMA_EMISSAO, C.TOMADOR_PAPEL,\n"
      "       EMP.RAZAO_SOCIAL AS EMITENTE_RAZAO_SOCIAL, EMP.CIDADE || ' - ' || EMP.UF AS EMITENTE_CIDADE,\n"
      "       DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,\n"
      "              3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE) AS ID_ENTIDADE_EMAIL,\n"
      "       NS.ID_NOTA_FISCAL, C.EMITENTE_ID_ENTIDADE, CF.SEQUENCIAL_CARTA_FRETE,\n"
      "       NVL(CAT.DOCUMENTO_MANUAL, 0) AS DOCUMENTO_MANUAL,\n"
      "       CASE WHEN EXISTS (SELECT 1 FROM ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO CE\n"
      "                          WHERE CE.SEQUENCIAL_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE) THEN 1 ELSE 0 END AS IMPRESSA,\n"
      "       '' AS LINHA_DIGITAVEL, NVL(C.CTE_IMPORTADO_TERCEIRO, 0) AS CTE_IMPORTADO_TERCEIRO,\n"
      "       NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) AS DOCUMENTO_EMITIDO_FORA_SISTEMA,\n"
      "       C.FECHADO, C.CODIGO_EMPRESA, C.ID_CTE_VIAGEM_PEDIDO, C.SEQUENCIAL_NOTA_SAIDA\n"
      "  FROM ZORDA_FIS.CTE C, ZORDA_FIS.EMPRESA EMP, ZORDA_FIS.CATEGORIA_CTE CAT, ZORDA_MAT.NOTA_SAIDA NS,\n"
      "       ZORDA_FIS.CTE_CARTA_FRETE CF\n"
      " WHERE C.ID_CTE IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)\n"
      "   AND EMP.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
      "   AND CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = C.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND CF.ID_CTE(+) = C.ID_CTE\n"
      " ORDER BY C.NUMERO_DOCUMENTO");
}

}  // namespace zorda::edoc::sql
