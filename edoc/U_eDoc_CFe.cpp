// The manager's CF-e SAT operations for point-of-sale programs: send, resend (take over the SAT's state
// or send again) and cancel, over TSAT.
#include "edoc/U_SAT.h"

#include "platform/ui/messages.h"

namespace zorda::edoc {

namespace {
const QString kLinha = QString(40, u'-');
}

TRetornoManager TF_eDoc::EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                      TTipoEnvioNFCe TipoEnvio) {
  TSAT sat(id_Cupom, FtipoConexao);
  TRetornoManager r;
  r.id_documento = id_Cupom;
  try {
    RegistrarLogNFCe(QString(), mmFita, id_Cupom);
    RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Início do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
  } catch (const std::exception&) {
  }
  try {
    setarCupomProcessamento(id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   Enviando arquivo..."), mmFita, id_Cupom);
    TNFCe cfe;
    cfe.id_NFCe = id_Cupom;
    cfe.TipoEnvio = TipoEnvio;
    r = sat.enviarCFESat(0, cfe, parametrosPDV(), mmFita);
    r.id_documento = id_Cupom;
    RegistrarLogNFCe(QStringLiteral("   Aguardando retorno do SAT..."), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("   Processando retorno do SAT..."), mmFita, id_Cupom);
    if (r.situacao == u"A")
      linhaFita(mmFita, QStringLiteral("   Autorizado o uso da CFe"), clGreen, true, id_Cupom);
    else if (FormaEmissaoSelecionada.codigo == 1 || (r.situacao != u"R" && r.situacao != u"A" && r.situacao != u"C"))
      linhaFita(mmFita, QStringLiteral("   ") + r.descricaoRetorno, clRed, true, id_Cupom);
    else
      linhaFita(mmFita, QStringLiteral("   ") + r.descricaoRetorno, clGreen, true, id_Cupom);
    corFita(mmFita, clBlack, false);
  } catch (const std::exception& e) {
    const QString m = exceptionText(e);
    r.descricaoRetorno = m;
    try {
      linhaFita(mmFita, QStringLiteral("   ") + m, clRed, true, id_Cupom);
    } catch (const std::exception&) {
    }
  }
  corFita(mmFita, clBlack, false);
  try {
    RegistrarLogNFCe(QStringLiteral(" "), mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Término do Envio da CFe ao SAT"), mmFita, id_Cupom);
    RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  } catch (const std::exception&) {
  }
  return r;
}

bool TF_eDoc::ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada, const QString& UserName,
                          TTipoEnvioNFCe TipoEnvio) {
  (void)UserName;
  (void)TipoEnvio;
  abrirQ_NFCe(idCupom);
  TRetornoManager r;
  {
    TSAT sat(idCupom, FtipoConexao);
    try {
      r = sat.ConsultarCFeSAT();
    } catch (const TRegistroNaoEncontrado&) {
      r = TRetornoManager();
    } catch (const std::exception& e) {
      throw Error(exceptionText(e));
    }
  }
  if (r.situacao == u"A" || r.situacao == u"C") {
    RegistrarLogNFCe(QStringLiteral("Atualização realizada!"), mmFita, idCupom);
    RegistrarLogNFCe(r.descricaoRetorno, mmFita, idCupom);
    if (Q_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString() != r.situacao)
      abrirQ_NFCe(idCupom);
    return true;
  }
  if (Q_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString() == u"P")
    setarCupomDigitacao(idCupom);
  const TRetornoManager envio = EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TTipoEnvioNFCe::TeCFE);
  return envio.situacao == u"A";
}

void TF_eDoc::CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, TRichEdit* mmFita,
                          const QString& UserName, TTipoEnvioNFCe TipoEnvio) {
  (void)TipoEnvio;
  TSAT sat(id_Cupom, FtipoConexao);
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  RegistrarLogNFCe(QStringLiteral("Cancelando CFe..."), mmFita, id_Cupom);
  Q_Cancelamento_NFCe.close();
  Q_Cancelamento_NFCe.setConnection(&conexaoPDV());
  Q_Cancelamento_NFCe.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id_Cupom);
  Q_Cancelamento_NFCe.open();
  if (Q_Cancelamento_NFCe.fieldByName(QStringLiteral("SITUACAO")).asString() != u"A") {
    MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    corFita(mmFita, clBlack, false);
    RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
    return;
  }
  zorda::data::Connection& c = *Q_Cancelamento_NFCe.connection();
  if (!c.inTransaction())
    c.startTransaction();
  bool abortar = false;
  try {
    if (existeFechamentoCaixa(id_Cupom))
      throw Error(QStringLiteral("Fechamento de caixa já realizado."));
    setarCupomCancelado(id_Cupom, fDataServidor(), Justificativa, UserName);
    const TRetornoManager r = sat.CancelarCFESAT(chave_Acesso, QStringLiteral("Cancelamento da CFe."));
    if (r.situacao != u"C") {
      linhaFita(mmFita, QStringLiteral("   ") + r.descricaoRetorno, clRed, true, id_Cupom);
      if (c.inTransaction())
        c.rollback();
    } else {
      if (c.inTransaction())
        c.commit();
      linhaFita(mmFita, QStringLiteral("   Evento Registrado e Vinculado a CFe!"), clGreen, true, id_Cupom);
    }
  } catch (const std::exception& e) {
    const QString m = exceptionText(e);
    MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + m, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (c.inTransaction())
      c.rollback();
    try {
      linhaFita(mmFita, QStringLiteral("   ") + m, clRed, true, id_Cupom);
    } catch (const std::exception&) {
    }
    abortar = true;
  }
  corFita(mmFita, clBlack, false);
  RegistrarLogNFCe(kLinha, mmFita, id_Cupom);
  if (abortar)
    Abort();
}

}  // namespace zorda::edoc
