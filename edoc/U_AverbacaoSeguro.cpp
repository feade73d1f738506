// The endorsement routines: the data of one CT-e, the answer's reading and one report.
#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_AverbacaoSeguroATM.h"

#include "framework/U_ZORDA.h"

namespace zorda::edoc {

TEnvioAverbacao lerDadosAverbacao(double id_cte) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT S.UTILIZA_WEB_SERVICE, S.USUARIO_WEB_SERVICE, S.SENHA_WEB_SERVICE, S.CODIGO_ATM, C.ARQUIVO_CTE, C.XML_CANCELAMENTO\n"
      "  FROM ZORDA_FIS.CTE C, ZORDA_FIS.CTE_SEGURO CS, ZORDA_FIS.SEGURADORA S\n"
      " WHERE C.ID_CTE = :ID_CTE AND C.TIPO_CTE = 0 AND CS.ID_CTE = C.ID_CTE AND CS.RESPONSAVEL_SEGURO = 4\n"
      "   AND NVL(CS.SITUACAO_AVERBACAO, 'P') <> 'C' AND S.ID_SEGURADORA = CS.ID_SEGURADORA\n"
      " ORDER BY CS.ID_CTE_SEGURO"));
  q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(id_cte);
  q->open();
  TEnvioAverbacao e;
  if (q->isEmpty())
    return e;
  e.utilizaWebService = q->fieldByName(QStringLiteral("UTILIZA_WEB_SERVICE")).asFloat() == 1;
  e.usuario = q->fieldByName(QStringLiteral("USUARIO_WEB_SERVICE")).asString();
  e.senha = q->fieldByName(QStringLiteral("SENHA_WEB_SERVICE")).asString();
  e.codAtm = q->fieldByName(QStringLiteral("CODIGO_ATM")).asString();
  e.xmlCte = q->fieldByName(QStringLiteral("ARQUIVO_CTE")).asString();
  e.xmlCteCancel = q->fieldByName(QStringLiteral("XML_CANCELAMENTO")).asString();
  e.retorno = e.utilizaWebService ? 1 : 0;
  return e;
}

TXMLAverbacao enviarAverbacaoCTe(bool cancelamento, double id_cte) {
  const TEnvioAverbacao e = lerDadosAverbacao(id_cte);
  if (!e.utilizaWebService) {
    TXMLAverbacao r;
    r.tipoRetorno = e.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora : TTipoRetorno::trNaoUtilizaWebService;
    return r;
  }
  const auto servico = retornarServicoATM();
  return lerRetornoAverbacao(servico->averbaCTe20(e.usuario, e.senha, e.codAtm, cancelamento ? e.xmlCteCancel : e.xmlCte));
}

}  // namespace zorda::edoc
