/*
 * Builds the SQL of FRETE_CTRC out of one list of column names, so that the select, the insert and
 * the update stay in step. colunaLista turns a name into its select expression and valorGravado
 * turns it into its bind expression, while the insert and the update each leave out the columns
 * they must not touch. Binds are named after the columns, apart from the plate's state and the key
 * of the update. The fixed statements for parameters, companies and titles stand beside them as
 * constants. Nothing is executed here: the caller binds the parameters and runs the text.
 */
#pragma once
// The statements of the freight bill list: the list itself (an outer select the callers can add a
// condition to), its update statements, the company's freight parameters and the title tests.

#include <QString>
#include <QStringList>

namespace zorda::transport::integrations::sql {

// The bill's own columns, in the order the editor knows them.
inline const QStringList& colunasFrete() {
  // Built on the first call and then shared by reference. A name added here enters the select, the
  // insert and the update together, so it must be a real column of FRETE_CTRC, and one that the
  // editor must not write also needs an entry in the exclusion tests further down.
  static const QStringList c = {
      "ID_FRETE_CTRC", "CODIGO_EMPRESA", "NUMERO_CTRC", "SERIE", "DATA_EMISSAO", "DATA_RETORNO", "DATA_PREVISAO_ENTREGA", "QUEMPAGA",
      "TIPO_PRECO", "TIPO_VIAGEM", "TIPO_SERVICO", "TIPO_FRETE", "TIPO_CONHECIMENTO", "ID_ENTIDADE_REMETENTE",
      "PROPRIEDADE_RURAL_REMETENTE", "ID_PROPRIEDADE_REMETENTE", "ID_ENTIDADE_DESTINATARIO", "PROPRIEDADE_RURAL_DESTINATARIO",
      "ID_PROPRIEDADE_DESTINATARIO", "ENDERECO_DESTINATARIO", "CIDADE_DESTINATARIO", "UF_DESTINATARIO", "ID_ENTIDADE_CONSIGNATARIO",
      "ENDERECO_CONSIGNATARIO", "CIDADE_CONSIGNATARIO", "UF_CONSIGNATARIO", "TRANSPORTADORA", "CODIGO_VEICULO", "MARCA_VEICULO",
      "PLACA", "UF_PLACA", "PLACA_CARRETA", "ID_CIDADE_PLACA", "CODIGO_MOTORISTA", "ID_VIAGEM_TRANSPORTADORA", "PESO_FRETE",
      "ID_PRECO_FRETE", "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "BASE_CALCULO",
      "ALIQUOTA", "VALOR_ICMS", "SITUACAO_TRIBUTACAO_ICMS", "ALIQUOTA_REDUCAO", "VALOR_TOTAL", "CODIGO_NATUREZA_OPERACAO",
      "ID_CIDADE_COLETA", "ID_CIDADE_ENTREGA", "OBSERVACAO", "NUMERO_RNTRC", "SEGURADORA", "NUMERO_APOLICE", "AVERBACAO",
      "RESPONSAVEL_SEGURO", "ID_NATUREZA_CARGA", "QTDE_VOLUMES", "UNIDADE_MEDIDA", "ESPECIE", "PESO_FATURA", "M3_LITROS",
      "TOTAL_FATURA", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA_TRANSPORTADA", "SERIE_NF_TRANSPORTADA", "EMISSAO_NF_TRANSPORTADA",
      "TOTAL_NF_TRANSPORTADA", "MODELO_NF_TRANSPORTADA", "NOTA_PROPRIA", "CODIGO_FRETE", "EMPRESA_ORIGEM_FRETE",
      "USUARIO_CANCELAMENTO", "SITUACAO", "LIBERADO", "SITUACAO_CTE", "ALTERADO", "USUARIO_ALTERACAO", "NOTAS_MANIFESTO"};
  return c;
}

// How the list delivers a column of the bill.
inline QString colunaLista(const QString& c) {
  // The time of day is cut off, so the list works with whole days. The alias gives the expression
  // the plain column name back, which the field lookup and the bind of the same name rely on.
  if (c == QLatin1String("DATA_EMISSAO"))
    return QStringLiteral("TRUNC(FR.DATA_EMISSAO) DATA_EMISSAO");
  // Delivered to the cent: a stored 1234.567 arrives as 1234.57. The single arg call fills both
  // markers, the expression and its alias.
  if (c == QLatin1String("VALOR_SUBTOTAL") || c == QLatin1String("VALOR_TOTAL") || c == QLatin1String("BASE_CALCULO"))
    return QStringLiteral("ROUND(FR.%1, 2) %1").arg(c);
  // The prefix matches the sender's and the recipient's flag alike, and an empty flag is read as
  // 0. The ID_PROPRIEDADE_ columns begin differently and stay null when empty.
  if (c.startsWith(QLatin1String("PROPRIEDADE_RURAL_")))
    return QStringLiteral("NVL(FR.%1, 0) %1").arg(c);
  // The select also delivers the state of the plate's city as UF_PLACA. Two columns of that name
  // inside the outer SELECT * would make Oracle reject the statement as ambiguous, so the bill's
  // own value travels as UF_PLACA_V, and valorGravado binds it under that name.
  if (c == QLatin1String("UF_PLACA"))
    return QStringLiteral("FR.UF_PLACA UF_PLACA_V");
  // The number typed on the bill wins, then the number of the linked invoice; a bill with neither
  // shows 0.
  if (c == QLatin1String("NOTA_SAIDA_TRANSPORTADA"))
    return QStringLiteral("NVL(NVL(FR.NOTA_SAIDA_TRANSPORTADA, NS.NOTA_SAIDA), 0) NOTA_SAIDA_TRANSPORTADA");
  // The code becomes text, with a decimal only when it has one: 5352 gives "5352" and 6352.1 gives
  // "6352.1". TO_CHAR reserves a blank for the sign, which TRIM removes. The masks hold four
  // digits before the point; a longer number would come out as # signs.
  if (c == QLatin1String("CODIGO_NATUREZA_OPERACAO"))
    return QStringLiteral("TRIM(CASE WHEN FR.CODIGO_NATUREZA_OPERACAO = TRUNC(FR.CODIGO_NATUREZA_OPERACAO)"
                          " THEN TO_CHAR(FR.CODIGO_NATUREZA_OPERACAO, '9999') ELSE TO_CHAR(FR.CODIGO_NATUREZA_OPERACAO, '9999.9') END)"
                          " CODIGO_NATUREZA_OPERACAO");
  // The prefix is needed because joined tables share names with the bill, CODIGO_EMPRESA among
  // them.
  return QStringLiteral("FR.") + c;
}

// The ORDER BY sits inside the parentheses, so a WHERE can follow the closing one and use the
// aliases as plain columns. Sender, recipient, cargo nature, collection city and delivery city are
// inner joins: a bill lacking one of them doesn't appear. The other joins are outer and just leave
// their columns empty. The issue date is truncated before the comparison, so a bill issued at
// 18:00 on the final day is still included.
inline QString qFretes() {
  QStringList colunas;
  for (const QString& c : colunasFrete())
    colunas << colunaLista(c);
  // The column list goes into the only % marker of the text; another % sign followed by a digit
  // would be taken as a marker too. The DECODEs give null for a code they don't list, such as a
  // QUEMPAGA of 2, and the equipment description is asked for only when the vehicle's equipment
  // row exists.
  return QStringLiteral(
             "SELECT/*PRG# 5128*/ * FROM(\n"
             "SELECT %1,\n"
             "       ER.NOME NOME_REMETENTE, ER.ENDERECO || ' ' || ER.NUMERO END_REMETENTE, ER.CIDADE CID_REMETENTE,\n"
             "       ER.UF UF_REMETENTE, ER.CPF_CNPJ CPF_CNPJ_REMETENTE, ER.RG_INSCRICAO RG_INSC_REMETENTE,\n"
             "       ED.NOME NOME_DESTINATARIO, ED.ENDERECO || ' ' || ED.NUMERO END_DESTIN, ED.CIDADE CID_DESTIN,\n"
             "       ED.UF UF_DESTIN, ED.CPF_CNPJ CPF_CNPJ_DESTINATARIO, ED.RG_INSCRICAO RG_INSC_DESTINATARIO,\n"
             "       EC.NOME NOME_CONSIGNATARIO, EC.CPF_CNPJ CPF_CNPJ_CONSIGNATARIO, EC.RG_INSCRICAO RG_INSC_CONSIGNATARIO,\n"
             "       NC.DESCRICAO DESCRICAO_NATUREZA,\n"
             "       NS.CODIGO_EMPRESA EMPRESA_NOTA, NS.NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO,\n"
             "       CP.DESCRICAO CIDADE_PLACA, CP.UF UF_PLACA, CC.DESCRICAO CIDADE_COLETA, CC.UF UF_COLETA,\n"
             "       CE.DESCRICAO CIDADE_ENTREGA, CE.UF UF_ENTREGA,\n"
             "       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TR.ENDERECO || ' ' || TR.NUMERO ENDERECO_TRANSPORTADORA,\n"
             "       TR.CIDADE CIDADE_TRANSPORTADORA, TR.CGC CGC_TRANSPORTADORA, TR.TELEFONE TELEFONE_TRANSPORTADORA,\n"
             "       NVL(EFU.NOME, FU.NOME) NOME_MOTORISTA, EFU.IERG CNH_MOTORISTA, NVL(EFU.CPF_CNPJ, FU.CPF) CPF_MOTORISTA,\n"
             "       EFU.NUMERO_RG RG_MOTORISTA, EFU.FONE FONE_MOTORISTA,\n"
             "       CASE WHEN EQ.CODIGO_EQUIPAMENTO IS NOT NULL THEN SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(FR.CODIGO_VEICULO), 1, 30)"
             " END DESCRICAO_VEICULO,\n"
             "       DECODE(FR.QUEMPAGA, 0, 'Pago', 1, 'A Pagar', 3, 'Pago por') PAGO_PAGAR,\n"
             "       DECODE(FR.UNIDADE_MEDIDA, 0, 'M3', 1, 'KG', 2, 'TON', 3, 'UNIDADE', 4, 'LITROS') DESCRICAO_UNIDADE\n"
             "  FROM ZORDA_PEC.FRETE_CTRC FR\n"
             "  JOIN ZORDA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = FR.ID_ENTIDADE_REMETENTE\n"
             "  JOIN ZORDA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = FR.ID_ENTIDADE_DESTINATARIO\n"
             "  LEFT JOIN ZORDA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = FR.ID_ENTIDADE_CONSIGNATARIO\n"
             "  JOIN ZORDA_PEC.NATUREZA_CARGA NC ON NC.ID_NATUREZA_CARGA = FR.ID_NATUREZA_CARGA\n"
             "  LEFT JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = FR.SEQUENCIAL_NOTA_SAIDA\n"
             "  LEFT JOIN ZORDA_FIN.CIDADE CP ON CP.ID_CIDADE = FR.ID_CIDADE_PLACA\n"
             "  JOIN ZORDA_FIN.CIDADE CC ON CC.ID_CIDADE = FR.ID_CIDADE_COLETA\n"
             "  JOIN ZORDA_FIN.CIDADE CE ON CE.ID_CIDADE = FR.ID_CIDADE_ENTREGA\n"
             "  LEFT JOIN ZORDA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = FR.TRANSPORTADORA\n"
             "  LEFT JOIN ZORDA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = FR.CODIGO_MOTORISTA\n"
             "  LEFT JOIN ZORDA_VEN.ENTIDADE EFU ON EFU.ID_ENTIDADE = FU.ID_ENTIDADE\n"
             "  LEFT JOIN ZORDA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = FR.CODIGO_VEICULO\n"
             "  LEFT JOIN ZORDA_FIS.SITUACAO_TRIBUTARIA TRI ON TRI.CODIGO_SITUACAO_TRIBUTARIA = FR.SITUACAO_TRIBUTACAO_ICMS\n"
             " WHERE FR.CODIGO_EMPRESA = :EMPRESA\n"
             "   AND FR.SITUACAO IN (:Pendentes, :Impressos, :Cancelados)\n"
             "   AND TRUNC(FR.DATA_EMISSAO) BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
             " ORDER BY FR.NUMERO_CTRC, TRUNC(FR.DATA_EMISSAO))\n"
             "\n"
             "\n")
      .arg(colunas.join(QStringLiteral(", ")));
}

// The value columns written as 0 when empty.
inline bool colunaValor(const QString& c) {
  // Consulted by valorGravado for an insert only. The two rural flags and CODIGO_FRETE are here as
  // well, although they are no amounts.
  static const QStringList v = {"VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS", "BASE_CALCULO",
                                "ALIQUOTA", "VALOR_ICMS", "VALOR_TOTAL", "PROPRIEDADE_RURAL_REMETENTE", "PROPRIEDADE_RURAL_DESTINATARIO",
                                "CODIGO_FRETE"};
  return v.contains(c);
}

// Gives the right-hand side for one column. VALOR_TOTAL becomes NVL(:VALOR_TOTAL, 0) in an insert
// but plain :VALOR_TOTAL in an update, where an empty amount is stored as null; CODIGO_FRETE gets
// the NVL in both.
inline QString valorGravado(const QString& c, bool insercao) {
  // The bind has to carry the alias that colunaLista gave the bill's own plate state, since
  // UF_PLACA in a list row is the state of the plate's city.
  const QString p = c == QLatin1String("UF_PLACA") ? QStringLiteral(":UF_PLACA_V") : QLatin1Char(':') + c;
  // The one TRUNC serves both types: it takes the time off a date and the decimals off a number.
  if (c == QLatin1String("DATA_EMISSAO") || c == QLatin1String("CODIGO_NATUREZA_OPERACAO"))
    return QStringLiteral("TRUNC(%1)").arg(p);
  // The insert tests the whole value list, the update only CODIGO_FRETE.
  if (insercao ? colunaValor(c) : c == QLatin1String("CODIGO_FRETE"))
    return QStringLiteral("NVL(%1, 0)").arg(p);
  return p;
}

// Written by the database or by other actions, never by the editor's save.
inline bool foraDoEditor(const QString& c) { return c == QLatin1String("NOTAS_MANIFESTO"); }

// Names and values are collected in the same pass, so each value stands at the position of its
// column. ID_FRETE_CTRC is among them, which means the caller has to bind the new key.
inline QString insereFrete() {
  QStringList cols, vals;
  for (const QString& c : colunasFrete()) {
    // Left out of the statement, these columns of a new row get whatever the table itself
    // supplies.
    if (foraDoEditor(c) || c == QLatin1String("SITUACAO") || c == QLatin1String("ALTERADO") || c == QLatin1String("USUARIO_ALTERACAO"))
      continue;
    cols << c;
    vals << valorGravado(c, true);
  }
  // The two-argument arg fills both markers in one step, so the inserted column text isn't
  // searched for markers again.
  return QStringLiteral("INSERT INTO ZORDA_PEC.FRETE_CTRC (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")));
}

// Differs from the insert in that ALTERADO and USUARIO_ALTERACAO are written, to record the
// change, while the key and LIBERADO keep their stored values.
inline QString alteraFrete() {
  QStringList sets;
  for (const QString& c : colunasFrete()) {
    // The situation belongs to the list's actions: the cached row may be older than a print.
    if (foraDoEditor(c) || c == QLatin1String("ID_FRETE_CTRC") || c == QLatin1String("LIBERADO") || c == QLatin1String("SITUACAO"))
      continue;
    // Yields pieces such as DATA_EMISSAO = TRUNC(:DATA_EMISSAO) or UF_PLACA = :UF_PLACA_V.
    sets << c + QStringLiteral(" = ") + valorGravado(c, false);
  }
  // The key is bound with the OLD_ prefix, as the value the row was read with. No plain
  // :ID_FRETE_CTRC exists in this statement, because the key is kept out of the SET list.
  return QStringLiteral("UPDATE ZORDA_PEC.FRETE_CTRC SET %1 WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC").arg(sets.join(QStringLiteral(", ")));
}

// The company's freight parameters; no row without a freight supplier.
inline constexpr const char* kParametros =
    "SELECT P.FORNECEDOR_TITULO_FRETE, F.ID_ENTIDADE, P.SERIE, P.OBSERVACAO_CTRC, P.ICMS_PAGO_TOMADOR, P.ESPECIE_NOTA_FRETE,"
    " P.SERIE_NOTA_FRETE, P.CONTROLA_CTRC_EMPRESA, NVL(P.UTILIZA_CTE, 0) UTILIZA_CTE,"
    " NVL(P.IDENTIFICACAO_AMBIENTE_CTE, 0) IDENTIFICACAO_AMBIENTE_CTE, P.SERIE_CTE"
    " FROM ZORDA_VEN.PARAMETROS P JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = P.FORNECEDOR_FRETE"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Lists only the companies the database function permits. ORDER BY 2 sorts by the composed name,
// and the two-digit mask makes that follow the number: company 7 reads "(07) ...", ahead of "(10)
// ...".
inline constexpr const char* kEmpresa =
    "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL NOME_EMPRESA, E.UF, E.CIDADE,"
    " E.RAMO_ATIVIDADE FROM ZORDA_FIS.EMPRESA E WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY 2";

// Removes dots, slashes and hyphens, so that '12.345/6-7' and '1234567' compare as equal. The
// macro joins adjacent string literals, hence x must itself be a literal. In the two counts that
// use it the payer is the sender when QUEMPAGA is 0 and the recipient for any other value.
#define ZORDA_DIGITOS(x) "REPLACE(REPLACE(REPLACE(" x ", '.', ''), '/', ''), '-', '')"

// The bill's payer and the company's freight title supplier are both companies of the group.
inline constexpr const char* kVerificaColigada =
    "SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC F"
    " JOIN ZORDA_VEN.ENTIDADE PG ON PG.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO)"
    " JOIN ZORDA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"
    " JOIN ZORDA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = P.FORNECEDOR_TITULO_FRETE"
    " JOIN ZORDA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = FO.ID_ENTIDADE"
    " WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC"
    "   AND EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA E WHERE " ZORDA_DIGITOS("E.CGC") " = " ZORDA_DIGITOS("PG.CPF_CNPJ") ")"
    "   AND EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA E WHERE " ZORDA_DIGITOS("E.CGC") " = " ZORDA_DIGITOS("EF.CPF_CNPJ") ")";

// Receivables of outside payers are generated and the payer is no company of the group.
inline constexpr const char* kTerceiros =
    "SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC F"
    " JOIN ZORDA_VEN.ENTIDADE PG ON PG.ID_ENTIDADE = DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO)"
    " JOIN ZORDA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"
    " WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC AND P.GERAR_RECEBER_FRETE_TERCEIRO = 1"
    "   AND NOT EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA E WHERE " ZORDA_DIGITOS("E.CGC") " = " ZORDA_DIGITOS("PG.CPF_CNPJ") ")";

#undef ZORDA_DIGITOS

// The arguments are passed by position, so their order must follow the procedure's parameters. The
// COMMIT runs only when the procedure returns without an exception, and it also commits whatever
// else is pending in the session.
inline constexpr const char* kGeraNota =
    "BEGIN\n"
    "  zorda_pec.pkg_frete_ctrc.gera_nota(:id_frete_ctrc, :objeto_custo_pagar, :observacao, :vencimento_pagar,\n"
    "    :objeto_custo_receber, :especie_cobranca_receber, :vencimento_receber, :observacao_receber, :empenho_receber,\n"
    "    :empenho_pagar);\n"
    "  COMMIT;\n"
    "END;";

}  // namespace zorda::transport::integrations::sql
