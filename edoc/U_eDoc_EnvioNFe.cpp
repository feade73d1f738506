// "Envia" on the NF-e lists: the checks that guard a send, the batch of the selected notes built as
// TX2 text, posted once and followed to each note's answer, and what comes after a load's send.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>

namespace zorda::edoc {

namespace {
// A check of the batch that refuses the send: it is logged as the send's other errors are, yet it
// ends the action, as the selection check does.
struct RecusaEnvio : Error {
  using Error::Error;
};
}  // namespace

void TF_eDoc::btnEnviaClick(TComponent* /*Sender*/) {
  if (!verificarDataFaturamento())
    return;
  if (FSemControle) {
    MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  habilitarBotoes(false, false);
  if (abaMDFeAtiva()) {
    try {
      enviarMDFeFacade(selecionarMDFe());
    } catch (...) {
      habilitarBotoes(true, false);
      throw;
    }
    habilitarBotoes(true, false);
    return;
  }
  if (exibindoCTe()) {
    try {
      gerenciarEnvioCTe(selecionarCTe());
    } catch (...) {
      habilitarBotoes(true, false);
      throw;
    }
    habilitarBotoes(true, false);
    return;
  }
  if (abaNFSeAtiva()) {
    try {
      enviarNFSeFacade(selecionarNFSe());
    } catch (...) {
      habilitarBotoes(true, false);
      throw;
    }
    habilitarBotoes(true, false);
    return;
  }
  try {
    // The NF-e lists send here.
    // A refused selection ends the action: no carrier message, no shipment file.
    if (enviarNFeFacade(selecionarNFe()) && TabSheetRomaneio->TabVisible()) {
      // The notes as the send left them (key 1 still holds the selection).
      Q_NFeSelecionada.close();
      Q_NFeSelecionada.open();
      EnviarEmailTransportadora(Q_NFeSelecionada);
      gerenciarArquivosExpedicao(Q_NFeSelecionada);
    }
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

bool TF_eDoc::enviarNFeFacade(zorda::data::Query& selecao) {
  if (!verificaSelecaoOperacao(QStringLiteral("E")))
    return false;
  RichProgresso->Clear();
  const bool romaneio = TabSheetRomaneio->TabVisible();
  // Supplier Pay's revalidation stops the send before anything is written; the card check only
  // concerns notes already authorised.
  if (romaneio) {
    revalidarPreAutorizacoesSupplierPay();
    consultarPagamentosCartao();
  }
  try {
    enviarLoteNFe(selecao);
    if (romaneio) {
      enviarFaturamentoSupplierPay();
      solicitarBoletosSupplierPay();
      capturarTransacoesCartao();
    }
    exibirLog(QString(), clBlack);
    // The boletos of the notes authorised now.
    gerenciarBoletosAposEnvio(selecao);
    selecao.first();
    if (!selecao.isEmpty())
      exibirValePallet(selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    remarcarNotas(selecao);
    // The route-monitoring and Safe Trace switches were read at entry.
    if (utilizaSistemaMonitoramento)
      enviarXMLViagemMonitoramento();
    if (utilizaIntegracaoSafeTrace)
      enviarXMLSafeTrace();
    if (monitoramentoViagemIntegrado())
      integrarMonitoramentoViagem();
  } catch (const std::exception& e) {
    // A check that refused the batch (numbering, the purchase-order mix) ends the action: nothing
    // follows for notes that were never sent.
    if (isSilentAbort(std::current_exception())) {
      remarcarNotas(selecao);
      return false;
    }
    remarcarNotas(selecao);
    exibirLog(QString(), clRed);
    exibirLog(exceptionText(e), clRed);
    return dynamic_cast<const RecusaEnvio*>(&e) == nullptr;
  }
  return true;
}

TRetornoManager TF_eDoc::enviarLoteNFe(zorda::data::Query& selecao) {
  if (verificarNumeracaoAutomatica(QStringLiteral("NFE")) == QLatin1String("1"))
    throw RecusaEnvio(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r"
                               "      automática ativa no ManagerEdoc."));
  if (TabSheetOrdemCompra->TabVisible()) {
    bool entrada = false, saida = false;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
      const int tipo = selecao.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asInteger();
      entrada = entrada || tipo == 0;
      saida = saida || tipo == 1;
    }
    if (entrada && saida) {
      MessageBox(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"),
                 Caption(), MB_OK | MB_ICONERROR);
      Abort();
    }
  }

  exibirLog(QStringLiteral("Montando lote de envio NFe..."), clBlack);
  QStringList texto;
  const QString lote = gerarNumeroLote(texto);
  texto << QStringLiteral("Formato=tx2");
  const TFormaEmissao forma = formaEmissaoSelecionada();

  for (selecao.first(); !selecao.eof(); selecao.next()) {
    const double id = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    TNFe nfe;
    nfe.id_nota = int(id);
    if (selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 1) {
      nfe.descricaoFormaEmissao = forma.descricao;
      setarFormaEmissao(id, forma.codigo, forma.MotivoContingencia);
    }
    setarNFeProcessamento(id);
    validarRegraTransportadora(id);
    atualizarNumeracaoLista(selecao, id);
    gerarTX2NFe(nfe);
    texto << nfe.NFe;
    exibirLog(QStringLiteral("NFe ") + selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
                  QStringLiteral(" adicionado ao lote."),
              clBlack);
  }
  enviarTextoLote(texto);
  return processarRetornoLote(lote, forma.descricao);
}

void TF_eDoc::atualizarNumeracaoLista(zorda::data::Query& selecao, double id) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NUMERO_DOCUMENTO, SERIE, CHAVE_ACESSO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(id);
  q->open();
  if (q->isEmpty())
    return;
  const auto copia = [&](zorda::data::Query& destino) {
    // A read-only list shows the new numbers when it is reopened after the send.
    if (!destino.canModify())
      return;
    destino.edit();
    for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
      if (zorda::data::Field* f = destino.findField(QString::fromLatin1(campo)))
        f->setValue(q->fieldByName(QString::fromLatin1(campo)).asVariant());
    destino.post();
  };
  zorda::data::Query* lista = listaAtual();
  if (lista && lista != &selecao && lista->isActive()) {
    const QVariant marca = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asVariant();
    if (lista->locate(QStringLiteral("ID_NOTA_FISCAL"), marca))
      copia(*lista);
  }
  copia(selecao);
  QCoreApplication::processEvents();
}

void TF_eDoc::remarcarNotas(zorda::data::Query& selecao) {
  try {
    QList<QVariant> ids;
    for (selecao.first(); !selecao.eof(); selecao.next())
      ids << selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asVariant();
    zorda::data::Query* lista = listaAtual();
    if (!lista)
      return;
    lista->close();
    lista->open();
    for (const QVariant& id : ids) {
      if (!lista->locate(QStringLiteral("ID_NOTA_FISCAL"), id))
        continue;
      if (zorda::data::Field* sel = lista->findField(QStringLiteral("SEL"))) {
        lista->edit();
        sel->setValue(1);
        lista->post();
      }
      if (TabSheetNFe->TabVisible() && lista->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C"))
        GroupCancelamento->setVisible(true);
    }
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clBlack);
  }
}

}  // namespace zorda::edoc
