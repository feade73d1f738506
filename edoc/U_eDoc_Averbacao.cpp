// The manager's cargo-insurance endorsement run: "Averbar Seguro" on the CT-e and trip tabs and the
// runs after a CT-e send, resolve or cancellation; what the insurer's answers leave in the database.
#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

namespace zorda::edoc {

namespace {
void executar(const QString& sql, const QVariantHash& binds) {
  auto q = zorda::framework::novaQuery(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it) {
    if (it.value().isNull())
      q->paramByName(it.key()).clear();
    else if (it.value().typeId() == QMetaType::QString)
      q->paramByName(it.key()).setAsString(it.value().toString());
    else
      q->paramByName(it.key()).setAsFloat(it.value().toDouble());
  }
  q->execSql();
}
}  // namespace

void TF_eDoc::btnAverbarSeguroClick(TComponent*) {
  if (FSemControle) {
    MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  RichProgresso->Clear();
  exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), clBlack);
  try {
    averbarSeguroCTe(selecionarCTe(), false);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // The run has logged its own failure.
  }
}

void TF_eDoc::averbarSeguroCTe(zorda::data::Query& ctes, bool verificarServico) {
  // The CT-e the run was given are ticked again at its end; the pending cancellations it also sends
  // are not added to what the user works on.
  std::vector<QVariant> dados;
  for (ctes.first(); !ctes.eof(); ctes.next())
    dados.push_back(ctes.fieldByName(QStringLiteral("ID_CTE")).value());
  try {
    if (verificarServico && !dados.empty())
      validaException(requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/status")));
    processarAverbacoes(ctes);
    processarAverbacoes(selecionarCTeAverbacaoPendente());
  } catch (const EAbort&) {
    remarcarCTe(dados);
    throw;
  } catch (const std::exception& e) {
    remarcarCTe(dados);
    exibirLog(exceptionText(e), clRed);
    return;
  }
  remarcarCTe(dados);
}

void TF_eDoc::processarAverbacoes(zorda::data::Query& ctes) {
  struct Linha {
    double id;
    QString numero;
    bool cancelamento;
  };
  std::vector<Linha> linhas;
  for (ctes.first(); !ctes.eof(); ctes.next())
    linhas.push_back({ctes.fieldByName(QStringLiteral("ID_CTE")).asFloat(),
                      ctes.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                      ctes.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C")});
  for (const Linha& l : linhas) {
    const QString rotulo = l.cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
    const TXMLAverbacao r = enviarAverbacaoCTe(l.cancelamento, l.id);
    switch (r.tipoRetorno) {
      case TTipoRetorno::trAverbado:
        exibirLog(QString(), clGreen);
        registrarRetornoAverbacao(r, l.cancelamento, l.id);
        exibirLog(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc + u' ' + rotulo +
                      QStringLiteral(" com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                  clGreen);
        break;
      case TTipoRetorno::trTeste:
        exibirLog(QString(), clGreen);
        registrarRetornoAverbacao(r, l.cancelamento, l.id);
        exibirLog(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") +
                      r.ProtocoloAverbacao,
                  clGreen);
        break;
      case TTipoRetorno::trErroAverbacao:
        exibirLog(QString(), clRed);
        registrarRetornoAverbacao(r, l.cancelamento, l.id);
        exibirLog(QStringLiteral("Averbação Seguro. CTe ") + l.numero + QStringLiteral(". Erro: ") + r.CodigoErro +
                      QStringLiteral(" | ") + r.DescCompletaErro,
                  clRed);
        break;
      case TTipoRetorno::trNaoUtilizaWebService:
      case TTipoRetorno::trNaoPossuiSeguradora:
        break;
    }
  }
}

void TF_eDoc::registrarRetornoAverbacao(const TXMLAverbacao& r, bool cancelamento, double id_cte) {
  const bool aceito = r.tipoRetorno == TTipoRetorno::trAverbado || r.tipoRetorno == TTipoRetorno::trTeste;
  if (!aceito) {
    executar(QStringLiteral("UPDATE ZORDA_FIS.CTE_SEGURO SET SITUACAO_AVERBACAO = 'P' WHERE ID_CTE = :ID AND RESPONSAVEL_SEGURO = 4"),
             {{QStringLiteral("ID"), id_cte}});
    return;
  }
  const QString data = r.DataAverbacao.trimmed().isEmpty()
                           ? zorda::framework::RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                           : r.DataAverbacao.trimmed() + u' ' + r.HoraAverbacao.trimmed();
  const QVariantHash binds{{QStringLiteral("ID"), id_cte},
                           {QStringLiteral("XML"), r.XML},
                           {QStringLiteral("PROTOCOLO"), r.ProtocoloAverbacao},
                           {QStringLiteral("DATA"), data}};
  // The MDF-e insurances of the MDF-e that carry the CT-e.
  const QString seguroMDFe = QStringLiteral(
      "SELECT MS.ID_MDFE_SEGURO FROM ZORDA_FIS.MDFE_SEGURO MS\n"
      " WHERE MS.ID_MDFE IN (SELECT D.ID_MDFE FROM ZORDA_FIS.MDFE_DOCUMENTO D WHERE D.ID_CTE = :ID)");
  if (!cancelamento) {
    executar(QStringLiteral("UPDATE ZORDA_FIS.CTE_SEGURO SET ORIGEM_AVERBACAO = 'A', XML_RETORNO_AVERBACAO = :XML,"
                            " NUMERO_AVERBACAO = :PROTOCOLO, USUARIO_AVERBACAO = USER,"
                            " DATA_AVERBACAO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), SITUACAO_AVERBACAO = 'A'"
                            " WHERE ID_CTE = :ID AND RESPONSAVEL_SEGURO = 4"),
             binds);
    executar(QStringLiteral(
                 "UPDATE ZORDA_FIS.CTE_VIAGEM_PEDIDO_SEGURO SET NUMERO_AVERBACAO = :PROTOCOLO\n"
                 " WHERE ID_CTE_VIAGEM_PEDIDO IN (SELECT VP.ID_CTE_VIAGEM_PEDIDO FROM ZORDA_FIS.CTE_VIAGEM_PEDIDO VP, ZORDA_FIS.CTE C\n"
                 "                                 WHERE C.ID_CTE = :ID\n"
                 "                                   AND (VP.ID_CTE = C.ID_CTE OR VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO))\n"
                 "   AND ID_SEGURADORA IN (SELECT S.ID_SEGURADORA FROM ZORDA_FIS.CTE_SEGURO S\n"
                 "                          WHERE S.ID_CTE = :ID AND S.RESPONSAVEL_SEGURO = 4)"),
             {{QStringLiteral("ID"), id_cte}, {QStringLiteral("PROTOCOLO"), r.ProtocoloAverbacao}});
    // Q_insereAverbacao: the first MDF-e insurance without this number yet receives it, once.
    auto livre = zorda::framework::novaQuery(
        QStringLiteral("SELECT MIN(X.ID_MDFE_SEGURO) FROM (") + seguroMDFe +
        QStringLiteral(") X WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIS.MDFE_SEGURO_AVERBACAO A"
                       " WHERE A.ID_MDFE_SEGURO = X.ID_MDFE_SEGURO AND A.NUMERO_AVERBACAO = :PROTOCOLO)"));
    livre->paramByName(QStringLiteral("ID")).setAsFloat(id_cte);
    livre->paramByName(QStringLiteral("PROTOCOLO")).setAsString(r.ProtocoloAverbacao);
    livre->open();
    if (!livre->field(0).isNull())
      executar(QStringLiteral("BEGIN INSERT INTO ZORDA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO,"
                              " NUMERO_AVERBACAO) VALUES (ZORDA_FIS.SQ_MDFE_SEGURO_AVERBACAO.NEXTVAL, :SEGURO, :PROTOCOLO);"
                              " COMMIT; END;"),
               {{QStringLiteral("SEGURO"), livre->field(0).asFloat()}, {QStringLiteral("PROTOCOLO"), r.ProtocoloAverbacao}});
    return;
  }
  executar(QStringLiteral("UPDATE ZORDA_FIS.CTE_SEGURO SET XML_RETORNO_CANCELAMENTO = :XML, NUMERO_AVERBACAO = :PROTOCOLO,"
                          " USUARIO_CANCELAMENTO = USER, DATA_CANCELAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'),"
                          " SITUACAO_AVERBACAO = 'C' WHERE ID_CTE = :ID AND RESPONSAVEL_SEGURO = 4"),
           binds);
  // Q_ExcluiAverbacao: the first endorsement row of that number on an MDF-e carrying the CT-e.
  auto linha = zorda::framework::novaQuery(QStringLiteral(
                                               "SELECT MIN(A.ID_MDFE_SEGURO_AVERBACAO) FROM ZORDA_FIS.MDFE_SEGURO_AVERBACAO A\n"
                                               " WHERE A.NUMERO_AVERBACAO = :PROTOCOLO AND A.ID_MDFE_SEGURO IN (") +
                                           seguroMDFe + u')');
  linha->paramByName(QStringLiteral("ID")).setAsFloat(id_cte);
  linha->paramByName(QStringLiteral("PROTOCOLO")).setAsString(r.ProtocoloAverbacao);
  linha->open();
  if (!linha->field(0).isNull())
    executar(QStringLiteral("BEGIN DELETE FROM ZORDA_FIS.MDFE_SEGURO_AVERBACAO WHERE ID_MDFE_SEGURO_AVERBACAO = :LINHA; COMMIT; END;"),
             {{QStringLiteral("LINHA"), linha->field(0).asFloat()}});
}

zorda::data::Query& TF_eDoc::selecionarCTeAverbacaoPendente() {
  // Q_CtePendenteAverbacaoSeguro: cancelled CT-e whose endorsement (once accepted) still waits for its
  // cancellation, within their insurer's resend window.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT C.ID_CTE FROM ZORDA_FIS.CTE C, ZORDA_FIS.CTE_SEGURO S, ZORDA_FIS.SEGURADORA SG\n"
      " WHERE C.SITUACAO = 'C' AND S.ID_CTE = C.ID_CTE\n"
      "   AND S.ID_CTE_SEGURO = (SELECT MIN(S2.ID_CTE_SEGURO) FROM ZORDA_FIS.CTE_SEGURO S2\n"
      "                           WHERE S2.ID_CTE = C.ID_CTE AND S2.RESPONSAVEL_SEGURO = 4)\n"
      "   AND NVL(S.SITUACAO_AVERBACAO, 'P') = 'P' AND S.XML_RETORNO_AVERBACAO IS NOT NULL\n"
      "   AND SG.ID_SEGURADORA = S.ID_SEGURADORA AND SG.BO_ENVIAR_AVERBACAO_PENDENTE = 1\n"
      "   AND ABS(TRUNC(SYSDATE) - TRUNC(C.DATA_EMISSAO)) <= SG.NUMERO_DIA_ENVIO\n"
      " ORDER BY C.ID_CTE"));
  q->open();
  zorda::framework::LimpaClausulaIn(1);
  for (q->first(); !q->eof(); q->next())
    zorda::framework::InsereClausulaIn(1, q->field(0).value());
  Q_CTeSelecionado.close();
  Q_CTeSelecionado.open();
  return Q_CTeSelecionado;
}

}  // namespace zorda::edoc
