// The recipient-manifest package (ZORDA_FIS.PKG_MDE) as the inbound invoice close calls it.
// - FN_SITUACAO_CHAVE(pn_cod_empresa, pv_tipo_consulta, pv_chave): the key's situation at the tax
//   authority as the last consultation stored it: ZORDA_FIS.MDE_CONSULTARETORNO.SITUACAO_NFE of the key
//   (highest id) in the answer's form, a status code, "|", the situation ("100|AUTORIZADA",
//   "101|CANCELADA"; a stored text that already has its code, or another situation, as stored);
//   "217|NÃO LOCALIZADA" when the key was never consulted.
// - MANIFESTO_MDE_INDIVIDUAL(pv_manifesto_tipo, pv_tipo_consulta, pv_chave, pv_codigo_empresa, pv_justificativa): the
//   event sent for the key, recorded in ZORDA_NFE.HISTORICO_MANIFESTO (DATA_EVENTO SYSDATE, USUARIO
//   USER). EVENTO is the manifest type of an NF-e; a CT-e's "1" (disagreement) is stored as "X" and its
//   "2" (cancelling it) as "CX". The tax authority's answer goes into WEBSERVICE_RETORNO, judged by the
//   key's latest queue row of the company (ZORDA_FIS.MDE_CONSULTARETORNO):
//     no queue row                       "EXCEPTION: Chave não localizada nos documentos destinados: " + key
//     a situation other than AUTORIZADA  "REJEITADA|650|Rejeição: Evento não permitido para documento " + situation
//     the same event already stored      "AUTORIZADA,128|Lote de evento processado|573|Rejeição: Duplicidade de evento"
//     otherwise                          "AUTORIZADA,135|Evento registrado e vinculado ao documento"
//   A key that is not 44 digits raises ORA-20001 "Chave de acesso inválida: " + key and stores nothing.
//   Runs in the caller's transaction.
// - PR_EXPORTA_XML(pn_codigo_empresa, pv_tipo_consulta, pv_dhemi, pv_nnf, pv_chave, pv_nsu, pv_handle):
//   the middleware's export of a queue row's XML. Here it stores a small document of the row's kind
//   (an NF-e 4.00 or a CT-e 3.00 naming the row's key, emitter and value) in ZORDA_FIS.MDE_XMLNFE and
//   sets XML_DOWNLOAD = 'S' on the row; a key already stored is left as it is. Only documents whose
//   row is "AUTORIZADA" are exported (the middleware has no other). Runs in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QRegularExpression>

namespace zorda::database::standins {

void registerZordaFisPkgMde(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIS.PKG_MDE.FN_SITUACAO_CHAVE"),
                        {in(QStringLiteral("PN_COD_EMPRESA"), ora::OraType::number()),
                         in(QStringLiteral("PV_TIPO_CONSULTA"), ora::OraType::varchar2(10)),
                         in(QStringLiteral("PV_CHAVE"), ora::OraType::varchar2(44))},
                        ora::OraType::varchar2(200), [](ora::CallContext& c) {
                          const ora::Value v = queryValue(
                              c.session,
                              QStringLiteral("SELECT SITUACAO_NFE FROM ZORDA_FIS.MDE_CONSULTARETORNO WHERE CHAVE = :C"
                                             " ORDER BY ID_MDECONSULTARETORNO DESC"),
                              {{QStringLiteral("C"), c.arg(2)}});
                          if (v.isNull()) {
                            c.result = ora::Value::text(QStringLiteral("217|NÃO LOCALIZADA"));
                            return;
                          }
                          const QString s = v.asText();
                          c.result = ora::Value::text(s.contains(QLatin1Char('|')) ? s
                                                      : s == QLatin1String("AUTORIZADA") ? QStringLiteral("100|AUTORIZADA")
                                                      : s == QLatin1String("CANCELADA")  ? QStringLiteral("101|CANCELADA")
                                                                                          : s);
                        }));
  registry.add(procedure(QStringLiteral("ZORDA_FIS.PKG_MDE.MANIFESTO_MDE_INDIVIDUAL"),
                         {in(QStringLiteral("PV_MANIFESTO_TIPO"), ora::OraType::varchar2(2)),
                          in(QStringLiteral("PV_TIPO_CONSULTA"), ora::OraType::varchar2(10)),
                          in(QStringLiteral("PV_CHAVE"), ora::OraType::varchar2(44)),
                          in(QStringLiteral("PV_CODIGO_EMPRESA"), ora::OraType::number()),
                          in(QStringLiteral("PV_JUSTIFICATIVA"), ora::OraType::varchar2(255))},
                         [](ora::CallContext& c) {
                           const QString chave = c.arg(2).isNull() ? QString() : c.arg(2).asText();
                           static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
                           if (!digitos.match(chave).hasMatch())
                             throw ora::OraError(20001, QStringLiteral("Chave de acesso inválida: ") + chave);
                           const QString tipo = c.arg(0).isNull() ? QString() : c.arg(0).asText().trimmed();
                           const bool cte = !c.arg(1).isNull() && c.arg(1).asText().trimmed().toUpper() == QLatin1String("CTE");
                           const QString evento = !cte ? tipo
                                                  : tipo == QLatin1String("1") ? QStringLiteral("X")
                                                  : tipo == QLatin1String("2") ? QStringLiteral("CX")
                                                                               : tipo;
                           const ora::Value situacao = queryValue(
                               c.session,
                               QStringLiteral("SELECT NVL(SITUACAO_NFE, ' ') FROM ZORDA_FIS.MDE_CONSULTARETORNO"
                                              " WHERE CHAVE = :C AND CODIGO_EMPRESA = :E ORDER BY ID_MDECONSULTARETORNO DESC"),
                               {{QStringLiteral("C"), c.arg(2)}, {QStringLiteral("E"), c.arg(3)}});
                           const bool repetido =
                               queryValue(c.session,
                                          QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.HISTORICO_MANIFESTO"
                                                         " WHERE CHAVE_ACESSO = :C AND EVENTO = :T"),
                                          {{QStringLiteral("C"), c.arg(2)}, {QStringLiteral("T"), ora::Value::text(evento)}})
                                   .asInteger() > 0;
                           QString retorno;
                           if (situacao.isNull())
                             retorno = QStringLiteral("EXCEPTION: Chave não localizada nos documentos destinados: ") + chave;
                           else if (situacao.asText().trimmed().toUpper() != QLatin1String("AUTORIZADA"))
                             retorno = QStringLiteral("REJEITADA|650|Rejeição: Evento não permitido para documento ") +
                                       situacao.asText().trimmed();
                           else if (repetido)
                             retorno = QStringLiteral("AUTORIZADA,128|Lote de evento processado|573|Rejeição: Duplicidade de evento");
                           else
                             retorno = QStringLiteral("AUTORIZADA,135|Evento registrado e vinculado ao documento");
                           c.session.execute(
                               QStringLiteral("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO,"
                                              " EVENTO, CODIGO_EMPRESA, DATA_EVENTO, USUARIO, JUSTIFICATIVA, WEBSERVICE_RETORNO) VALUES"
                                              " (ZORDA_NFE.SQ_HISTORICO_MANIFESTO.NEXTVAL, :C, :T, :E, SYSDATE, USER, :J, :R)"),
                               {{QStringLiteral("C"), c.arg(2)},
                                {QStringLiteral("T"), ora::Value::text(evento)},
                                {QStringLiteral("E"), c.arg(3)},
                                {QStringLiteral("J"), c.arg(4)},
                                {QStringLiteral("R"), ora::Value::text(retorno)}});
                         }));
  registry.add(procedure(QStringLiteral("ZORDA_FIS.PKG_MDE.PR_EXPORTA_XML"),
                         {in(QStringLiteral("PN_CODIGO_EMPRESA"), ora::OraType::number()),
                          in(QStringLiteral("PV_TIPO_CONSULTA"), ora::OraType::varchar2(10)),
                          in(QStringLiteral("PV_DHEMI"), ora::OraType::varchar2(30)),
                          in(QStringLiteral("PV_NNF"), ora::OraType::varchar2(20)),
                          in(QStringLiteral("PV_CHAVE"), ora::OraType::varchar2(44)),
                          in(QStringLiteral("PV_NSU"), ora::OraType::varchar2(20)),
                          in(QStringLiteral("PV_HANDLE"), ora::OraType::varchar2(60))},
                         [](ora::CallContext& c) {
                           const ora::Value chave = c.arg(4);
                           if (queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.MDE_XMLNFE WHERE CHAVE = :C"),
                                          {{QStringLiteral("C"), chave}})
                                   .asInteger() == 0)
                             c.session.execute(QStringLiteral(
                                 "INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, ARQUIVO_ZIP_NOME, ARQUIVO_XML)"
                                 " SELECT R.CHAVE, R.ID_MDECONSULTARETORNO, 'exportado-' || R.CHAVE,"
                                 " CASE WHEN UPPER(R.TIPO_CONSULTA) = 'CTE' THEN"
                                 " '<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\""
                                 " versao=\"3.00\"><CTe><infCte Id=\"CTe' || R.CHAVE || '\" versao=\"3.00\"><ide><nCT>' || R.NNF ||"
                                 " '</nCT></ide><emit><CNPJ>' || R.CNPJ_EMITENTE || '</CNPJ><xNome>' || R.NOME_EMITENTE ||"
                                 " '</xNome></emit><vPrest><vTPrest>' || TO_CHAR(R.VALOR_TOTAL, 'FM999999990.00') ||"
                                 " '</vTPrest></vPrest></infCte></CTe></cteProc>'"
                                 " ELSE '<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\""
                                 " versao=\"4.00\"><NFe><infNFe Id=\"NFe' || R.CHAVE || '\" versao=\"4.00\"><ide><nNF>' || R.NNF ||"
                                 " '</nNF></ide><emit><CNPJ>' || R.CNPJ_EMITENTE || '</CNPJ><xNome>' || R.NOME_EMITENTE ||"
                                 " '</xNome></emit><total><ICMSTot><vNF>' || TO_CHAR(R.VALOR_TOTAL, 'FM999999990.00') ||"
                                 " '</vNF></ICMSTot></total></infNFe></NFe></nfeProc>' END"
                                 " FROM ZORDA_FIS.MDE_CONSULTARETORNO R"
                                 " WHERE R.ID_MDECONSULTARETORNO = (SELECT MAX(R2.ID_MDECONSULTARETORNO)"
                                 " FROM ZORDA_FIS.MDE_CONSULTARETORNO R2 WHERE R2.CHAVE = :C AND R2.CODIGO_EMPRESA = :E)"
                                 " AND R.SITUACAO_NFE = 'AUTORIZADA'"),
                                 {{QStringLiteral("C"), chave}, {QStringLiteral("E"), c.arg(0)}});
                           c.session.execute(QStringLiteral("UPDATE ZORDA_FIS.MDE_CONSULTARETORNO SET XML_DOWNLOAD = 'S'"
                                                            " WHERE CHAVE = :C AND CODIGO_EMPRESA = :E"
                                                            " AND EXISTS (SELECT 1 FROM ZORDA_FIS.MDE_XMLNFE X WHERE X.CHAVE = :C)"),
                                             {{QStringLiteral("C"), chave}, {QStringLiteral("E"), c.arg(0)}});
                         }));
}

}  // namespace zorda::database::standins
