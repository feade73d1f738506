// "Cancela" and "Resolve" on the NF-e lists: the checks on the selection, the reason dialog, the
// cancellation of each note (the database side tried first, the middleware's answer recorded in a
// transaction of its own), and the resolution of notes left in processing.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/messages.h"

#include <QDateTime>
#include <QUrl>

namespace zorda::edoc {

using namespace zorda::ui;

namespace {
QString valorForm(const QString& v) { return QString::fromLatin1(zorda::net::formUrlEncodeText(v)); }
}  // namespace

void TF_eDoc::btnCancelaClick(TComponent*) {
  if (!verificarDataFaturamento())
    return;
  if (FSemControle) {
    MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  try {
    cancelarFacade();
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::cancelarFacade() {
  if (abaMDFeAtiva()) {
    cancelarMDFeFacade();
    return;
  }
  if (exibindoCTe()) {
    cancelarCTeFacade();
    return;
  }
  zorda::data::Query& selecao = selecionarNFe();
  if (!verificaSelecaoCancelamento(selecao))
    return;
  if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  F_eDocCancelamento = zorda::ui::create<TF_eDocCancelamento>(this, this);
  RichProgresso->Clear();
  justificativaCancelamento_.clear();
  cancelamentoConfirmado_ = false;
  habilitarBotoes(false, false);
  const auto libera = [] {
    if (F_eDocCancelamento) {
      F_eDocCancelamento->Free();
      F_eDocCancelamento = nullptr;
    }
  };
  try {
    gerenciaCancelamento(selecao);
    if (utilizaSistemaMonitoramento && cancelamentoConfirmado_)
      cancelarIntegracaoViagem();
  } catch (const EAbort&) {
    libera();
    throw;
  } catch (const std::exception& e) {
    libera();
    remarcarNotas(selecao);
    exibirLog(exceptionText(e), clRed);
    return;
  }
  libera();
  if (cancelamentoConfirmado_ && TabSheetNFe->TabVisible())
    GroupCancelamento->setVisible(true);
}

bool TF_eDoc::VerificaBO(int AID_NFe) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) AS TOTAL FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B\n"
      " WHERE NS.ID_NOTA_FISCAL = :ID_NFE AND B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
  q->paramByName(QStringLiteral("ID_NFE")).setAsFloat(AID_NFe);
  q->open();
  return q->fieldByName(QStringLiteral("TOTAL")).asFloat() > 0;
}

bool TF_eDoc::verificaSelecaoCancelamento(zorda::data::Query& q) {
  const auto aviso = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  };
  QStringList fora;
  int restantes = 0;
  bool scan = false;
  notaSaidaSelecionada_ = false;
  for (q.first(); !q.eof(); q.next()) {
    const QString numero = q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    if (VerificaBO(int(q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat()))) {
      MessageDlg(QStringLiteral("Nota fiscal [") + numero.rightJustified(8, u'0') + QStringLiteral("] \r") +
                     QString::fromUtf8("contem Ocorrencia de Devolução não podendo ser cancelada!"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      continue;
    }
    ++restantes;
    if (q.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A"))
      fora << numero;
    if (q.fieldByName(QStringLiteral("FORMA_EMISSAO")).asFloat() == 3)
      scan = true;
    if (q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asFloat() == 1)
      notaSaidaSelecionada_ = true;
  }
  if (!fora.isEmpty())
    return aviso(QString::fromUtf8("Não é permitido o cancelamento da(s) nota(s) ") + fora.join(u',') +
                 QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
  if (restantes == 0)
    return aviso(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
  if (scan && formaEmissaoSelecionada().codigo != 3)
    return aviso(QString::fromUtf8("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada "
                                   "transmitida em Contigência SCAN "));
  if (V_ValidaSigSifApuracaoFechamentoAbate)
    return aviso(QString::fromUtf8("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate "
                                   "SIGSIF. Caso seja necessário reabra a apuração.!"));
  if (V_ExistGuiaRecolhimento)
    return aviso(QString::fromUtf8("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) "
                                   "Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento "
                                   "ICMS Antes de prosseguir com o cancelamento."));
  return true;
}

void TF_eDoc::gerenciaCancelamento(zorda::data::Query& selecao) {
  const double empresa = selecao.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  Q_ParametrosVenda.close();
  Q_ParametrosVenda.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ParametrosVenda.open();
  F_eDocCancelamento->MemoJustificativaCancelamento->setText(QString());
  F_eDocCancelamento->imprime = imprimeCancelamentoFormulario_ >= 0 ? imprimeCancelamentoFormulario_ : (notaSaidaSelecionada_ ? 1 : 0);
  F_eDocCancelamento->validaReimpressao(QString());
  F_eDocCancelamento->ShowModal();
  vVariosDocumentosComLeitor_ = F_eDocCancelamento->vVariosDocumentosComLeitor;
  if (!cancelamentoConfirmado_)
    return;
  const bool utilizaNFe = Q_ParametrosVenda.fieldByName(QStringLiteral("UTILIZA_NFE")).asFloat() != 0;
  for (selecao.first(); !selecao.eof(); selecao.next()) {
    const double id = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    recepcaoNota_ = selecao.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).asFloat();
    pedidoDestinoNota_ = selecao.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).asFloat();
    if (utilizaNFe)
      cancelarNFe(selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), id);
    else
      cancelarNotaImpressa(id);
  }
  remarcarNotas(selecao);
}

QString TF_eDoc::documentoEmMDFeAtivo(double id_cte, double id_nota) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT M.SITUACAO_MDFE, ZORDA_NFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE) AS DESCRICAO_SITUACAO\n"
      "  FROM ZORDA_FIS.MDFE_DOCUMENTO D, ZORDA_FIS.MDFE M\n"
      " WHERE M.ID_MDFE = D.ID_MDFE AND ((:ID_CTE > 0 AND D.ID_CTE = :ID_CTE) OR (:ID_NOTA > 0 AND D.ID_NOTA_FISCAL = :ID_NOTA))\n"
      "   AND M.SITUACAO_MDFE NOT IN ('D', 'C')"));
  q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(id_cte);
  q->paramByName(QStringLiteral("ID_NOTA")).setAsFloat(id_nota);
  q->open();
  return q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
}

void TF_eDoc::cancelarNFe(const QString& chave, double id) {
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  const bool nfse = TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe;
  try {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "SELECT T.CHAVE_ACESSO, T.ID_NOTA_FISCAL, T.NUMERO_DOCUMENTO, T.SERIE, T.SITUACAO, T.JUSTIFICATIVA_CANCELAMENTO,\n"
        "       T.DATA_EMISSAO, TO_CHAR(nvl(t.data_cancelamento,SYSDATE), 'DD/MM/YYYY HH24:MI:SS') AS DATA_CANCELAMENTO_NFE,\n"
        "       E.CIDADE\n"
        "  FROM ZORDA_NFE.NOTA_FISCAL T, ZORDA_FIS.EMPRESA E\n"
        " WHERE T.ID_NOTA_FISCAL = :ID AND E.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(id);
    q->open();
    if (q->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A")) {
      MessageDlg(QString::fromUtf8("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
    const QString mdfe = documentoEmMDFeAtivo(0, id);
    if (!mdfe.isEmpty()) {
      MessageDlg(QString::fromUtf8("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                                   "situação \"") +
                     mdfe + QStringLiteral("\"!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
    setarNFeProcessamento(id);
    ultimaMensagemCancelamento_.clear();
    if (!cancelamentoConfirmado_)
      return;
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    const QString dataCancelamento = q->fieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).asString();
    // The database cancellation is tried before the request and undone at once: a note the database
    // refuses to cancel is refused before the middleware cancels it, and no transaction is held while
    // the middleware answers. The note is 'P' (committed above) until the answer is recorded, so a
    // run that stops in between leaves a note that "Resolve" brings to the middleware's state.
    ensaiaCancelamentoBanco(db, [&] { cancelarNFeBanco(id, dataCancelamento); });
    const QString cnpj = QStringLiteral("CNPJ=") + Q_Parametros.fieldByName(QStringLiteral("CNPJ")).asString();
    const QString grupo = QStringLiteral("Grupo=") + Q_Parametros.fieldByName(QStringLiteral("EDOC_GRUPO")).asString();
    TRetornoManager r;
    exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
    if (!nfse) {
      // The justification travels as one form value: what the user typed cannot add a field.
      const QStringList linhas{QStringLiteral("ChaveNota=") + chave + QStringLiteral("&Justificativa=") +
                                   valorForm(justificativaCancelamento_),
                               cnpj, grupo};
      exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
      const QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/nfe/cancela"), linhas);
      validaException(retorno);
      r = validaRetornoCancelamento(retorno, chave, id);
    } else {
      const QStringList linhas{QStringLiteral("NomeCidade=") + valorForm(q->fieldByName(QStringLiteral("CIDADE")).asString()),
                               QStringLiteral("SerieRPS=") + valorForm(q->fieldByName(QStringLiteral("SERIE")).asString()),
                               QStringLiteral("NumRPS=") + q->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                               QStringLiteral("IDIntegracao=") + QString::number(qint64(id)), cnpj, grupo};
      exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
      const QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/nfse/cancela"), linhas);
      validaException(retorno);
      r = validaRetornoCancelamento(retorno, chave, id);
      r.situacao = QStringLiteral("C");
      r.protocoloCancelamento.clear();
      r.dataCancelamento = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
      ultimaMensagemCancelamento_ = QStringLiteral("Cancelamento de NFSe feito com sucesso!");
    }
    if (r.situacao != QLatin1String("C")) {
      exibirLog(QString(), clBlack);
    } else {
      // The answer is recorded in a transaction of its own: the package again with the record of XML,
      // protocol and 'C', so a failing record rolls the package back instead of leaving it done on a
      // note still in processing. The cancellation XML is fetched before the first write.
      if (!nfse) {
        const QString xml = consultarXMLCancelamentoDestinatario(chave);
        if (!db.inTransaction())
          db.startTransaction();
        cancelarNFeBanco(id, dataCancelamento);
        gravarNFeCancelada(id, xml, r.protocoloCancelamento, r.dataCancelamento);
      } else {
        if (!db.inTransaction())
          db.startTransaction();
        cancelarNFeBanco(id, dataCancelamento);
        setarNFSeCancelada(id);
      }
      if (db.inTransaction())
        db.commit();
      if (!nfse)
        cancelarFaturamentoSupplierPay(id);
      exibirLog(QString(), clBlack);
    }
    exibirLog(ultimaMensagemCancelamento_, clGreen);
    ultimaMensagemCancelamento_.clear();
  } catch (const EAbort&) {
    if (db.inTransaction())
      db.rollback();
    throw;
  } catch (const std::exception& e) {
    if (!Q_ParametrosVenda.isActive())
      Q_ParametrosVenda.open();
    if (db.inTransaction())
      db.rollback();
    const QString mensagem = exceptionText(e);
    if (Q_ParametrosVenda.fieldByName(QStringLiteral("UTILIZA_NFE")).asFloat() != 0)
      MessageBox(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\r"
                                "Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"),
                 Caption(), MB_OK | MB_ICONERROR);
    else
      MessageBox(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") + mensagem,
                 Caption(), MB_OK | MB_ICONERROR);
    throw Error(mensagem);
  }
}

// Runs a database cancellation and undoes it: what the package would refuse is raised before the
// middleware is asked. Inside a caller's transaction only its own steps are undone.
void TF_eDoc::ensaiaCancelamentoBanco(zorda::data::Connection& db, const std::function<void()>& pacote) {
  const bool propria = !db.inTransaction();
  if (propria)
    db.startTransaction();
  else
    db.execute(QStringLiteral("SAVEPOINT ENSAIO_CANCELAMENTO"));
  const auto desfaz = [&] {
    if (!propria)
      db.execute(QStringLiteral("ROLLBACK TO SAVEPOINT ENSAIO_CANCELAMENTO"));
    else if (db.inTransaction())
      db.rollback();
  };
  try {
    pacote();
  } catch (...) {
    desfaz();
    throw;
  }
  desfaz();
}

// An NFS-e the middleware cancelled: 'C' with the server's date, no protocol and no cancellation XML,
// in the transaction of the package that records the cancellation with it.
void TF_eDoc::setarNFSeCancelada(double id) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "BEGIN\n"
      "  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
      "  BEGIN\n"
      "    UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'C', NUMERO_PROTOCOLO_CANCELAMENTO = NULL, XML_CANCELAMENTO = NULL,\n"
      "           DATA_CANCELAMENTO = TRUNC(SYSDATE)\n"
      "     WHERE ID_NOTA_FISCAL = :ID_NOTA;\n"
      "    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
      "  EXCEPTION WHEN OTHERS THEN\n"
      "    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
      "    RAISE;\n"
      "  END;\n"
      "END;"));
  q->paramByName(QStringLiteral("ID_NOTA")).setAsFloat(id);
  q->execSql();
}

TRetornoManager TF_eDoc::validaRetornoCancelamento(const QString& retorno, const QString& chave_acesso, double id_nota) {
  QString resto = retorno;
  for (int i = 0; i < 2; ++i) {
    const int d = delimitador_.isEmpty() ? -1 : int(resto.indexOf(delimitador_));
    resto = d < 0 ? QString() : resto.mid(d + int(delimitador_.size()));
  }
  ultimaMensagemCancelamento_ = resto;
  TRetornoManager r = consultarNFe(chave_acesso);
  r.id_documento = id_nota;
  return r;
}

// ---------------------------------------------------------------- Inutiliza

void TF_eDoc::btnInutilizaClick(TComponent*) {
  RichProgresso->Clear();
  inutilizarFacade();
}

void TF_eDoc::inutilizarFacade() {
  if (TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe) {
    MessageDlg(QStringLiteral("Falta Desenvolver!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (exibindoCTe()) {
    F_Inutilizacao_CTe = zorda::ui::create<TF_Inutilizacao_CTe>(this);
    try {
      F_Inutilizacao_CTe->ShowModal();
    } catch (...) {
      F_Inutilizacao_CTe->Free();
      F_Inutilizacao_CTe = nullptr;
      throw;
    }
    F_Inutilizacao_CTe->Free();
    F_Inutilizacao_CTe = nullptr;
    return;
  }
  F_Inutilizacao_eDoc = zorda::ui::create<TF_Inutilizacao_eDoc>(this);
  try {
    F_Inutilizacao_eDoc->setarTipoInutilizacao(TabSheetNFSe->TabVisible() && PageControl1->ActivePage() == TabSheetNFSe ? 1 : 0);
    F_Inutilizacao_eDoc->ShowModal();
  } catch (...) {
    F_Inutilizacao_eDoc->Free();
    F_Inutilizacao_eDoc = nullptr;
    throw;
  }
  F_Inutilizacao_eDoc->Free();
  F_Inutilizacao_eDoc = nullptr;
}

// ---------------------------------------------------------------- Resolve

void TF_eDoc::btnResolveClick(TComponent*) {
  if (!verificarDataFaturamento())
    return;
  if (FSemControle) {
    MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  habilitarBotoes(false, false);
  try {
    resolverDocumentos();
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::resolverDocumentos() {
  if (abaMDFeAtiva()) {
    resolverMDFeFacade(selecionarMDFe());
    return;
  }
  if (exibindoCTe()) {
    gerenciarResolucaoCTe(selecionarCTe());
    return;
  }
  if (abaNFSeAtiva()) {
    resolverNFSeFacade(selecionarNFSe());
    return;
  }
  resolverNFeFacade(selecionarNFe());
}

void TF_eDoc::resolverNFeFacade(zorda::data::Query& Q_Notas) {
  RichProgresso->Clear();
  const int codigo = formaEmissaoSelecionada().codigo;
  if (codigo != 1 && codigo != 3) {
    MessageDlg(QString::fromUtf8("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  if (!verificaSelecaoOperacao(QStringLiteral("R")))
    return;
  try {
    QList<double> ids;
    for (Q_Notas.first(); !Q_Notas.eof(); Q_Notas.next()) {
      const double id = Q_Notas.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
      ids << id;
      const QString chave = Q_Notas.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
      if (!chave.isEmpty()) {
        resolverNFe(id, chave);
      } else {
        exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
        setarNFeDigitacao(id);
        exibirLog(QStringLiteral("NFe Resolvida!!"), clBlack);
      }
      exibirLog(QString(), clBlack);
    }
    remarcarNotas(Q_Notas);
    enviarFaturamentoSupplierPay();
    solicitarBoletosSupplierPay();
    consultarPagamentosCartao();
    for (double id : ids)
      cancelarFaturamentoSupplierPay(id);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    remarcarNotas(Q_Notas);
    exibirLog(exceptionText(e), clRed);
  }
}

TRetornoManager TF_eDoc::resolverNFe(double id, const QString& chave) {
  TRetornoManager r;
  try {
    exibirLog(QStringLiteral("Consultando NFe ..."), clBlack);
    r = consultarNFe(chave);
    r.id_documento = id;
    const QString s = r.situacao.toUpper();
    if (s == QLatin1String("P") || s.isEmpty() || s == QLatin1String("REGISTRADA") || s == QLatin1String("ENVIADA") ||
        s == QLatin1String("RECEBIDA")) {
      exibirLog(QString::fromUtf8("Setando parâmetros ..."), clBlack);
      const QStringList linhas{QStringLiteral("chaveNota=") + QString::fromLatin1(QUrl::toPercentEncoding(chave))};
      exibirLog(QStringLiteral("Resolvendo NFe..."), clBlack);
      QString retorno;
      try {
        retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), linhas);
        validaException(retorno);
      } catch (const std::exception& e) {
        const QString m = exceptionText(e);
        if (!m.contains(QLatin1String("EspdManNFeHandleNotFoundException")) &&
            !m.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO"))) {
          descartarNFe(chave);
          setarFormaEmissao(id, 1, motivoContingencia());
        }
        setarNFeDigitacao(id);
        throw;
      }
      r = tratarRetornoEnvio(id, chave, true, comboModo->Text(), retorno);
    }
    exibirLog(QStringLiteral("Processando retorno..."), clBlack);
    atualizarSituacaoNFe(r, true);
    exibirRetorno(r, QStringLiteral("NFe"));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
  return r;
}

}  // namespace zorda::edoc
