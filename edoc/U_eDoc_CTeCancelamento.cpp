// "Cancela" in the CT-e context: the selection checks, the reason dialog, each CT-e cancelled in the
// database package and at the tax authority inside one transaction, and the final marking of a CT-e
// cancelled (by this run, or reported so by the middleware).
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDoc_LeituraCTe.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/messages.h"

#include <exception>

namespace zorda::edoc {

using namespace zorda::ui;

namespace {
QString valorForm(const QString& v) { return QString::fromLatin1(zorda::net::formUrlEncodeText(v)); }
}  // namespace

bool TF_eDoc::validaSelecaoCancelamentoCTe(zorda::data::Query& q) {
  const auto aviso = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  };
  QStringList fora;
  bool scan = false;
  int total = 0;
  for (q.first(); !q.eof(); q.next()) {
    ++total;
    if (q.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A"))
      fora << q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    if (q.fieldByName(QStringLiteral("FORMA_EMISSAO")).asFloat() == 3)
      scan = true;
  }
  if (!fora.isEmpty())
    return aviso(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + fora.join(u',') +
                 QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "));
  if (total == 0)
    return aviso(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
  if (scan)
    return aviso(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada "
                                "transmitida em Contigência SCAN "));
  return true;
}

void TF_eDoc::cancelarCTeFacade() {
  zorda::data::Query& selecao = selecionarCTe();
  if (!validaSelecaoCancelamentoCTe(selecao))
    return;
  if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // Ticked again after a failure: the endorsement run reopens the selection on the pending
  // cancellations, which are not the user's.
  std::vector<QVariant> ids;
  for (selecao.first(); !selecao.eof(); selecao.next())
    ids.push_back(selecao.fieldByName(QStringLiteral("ID_CTE")).value());
  const auto libera = [] {
    if (F_eDocCancelamento) {
      F_eDocCancelamento->Free();
      F_eDocCancelamento = nullptr;
    }
  };
  try {
    zorda::data::Query* lista = listaAtual();
    Q_ParametrosVenda.close();
    Q_ParametrosVenda.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(lista ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0);
    Q_ParametrosVenda.open();
    F_eDocCancelamento = zorda::ui::create<TF_eDocCancelamento>(this, this);
    RichProgresso->Clear();
    justificativaCancelamento_.clear();
    cancelamentoConfirmado_ = false;
    habilitarBotoes(false, false);
    std::exception_ptr falha;
    try {
      gerenciarCancelamentoCTe(selecao);
    } catch (const EAbort&) {
      libera();
      throw;
    } catch (const std::exception&) {
      falha = std::current_exception();
    }
    libera();
    // The insurer hears of the cancellations that went through, also when a later one failed: the
    // selection is read again so that each CT-e is reported in the situation it now has.
    selecao.close();
    selecao.open();
    averbarSeguroCTe(selecao, true);
    if (falha)
      std::rethrow_exception(falha);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    libera();
    remarcarCTe(ids);
    exibirLog(QString(), clRed);
    exibirLog(exceptionText(e), clRed);
  }
}

void TF_eDoc::gerenciarCancelamentoCTe(zorda::data::Query& selecao) {
  F_eDocCancelamento->MemoJustificativaCancelamento->setText(QString());
  F_eDocCancelamento->ShowModal();
  if (!cancelamentoConfirmado_)
    return;
  std::vector<double> ids;
  for (selecao.first(); !selecao.eof(); selecao.next())
    ids.push_back(selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat());
  for (double id : ids)
    cancelarCTe(id);
  remarcarCTe(selecao);
}

int TF_eDoc::documentoEmitidoForaSistema(double id_cte) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) AS FORA FROM ZORDA_FIS.CTE C, ZORDA_FIS.CATEGORIA_CTE CAT\n"
      " WHERE C.ID_CTE = :ID AND CAT.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(id_cte);
  q->open();
  return q->isEmpty() ? 0 : int(q->fieldByName(QStringLiteral("FORA")).asFloat());
}

bool TF_eDoc::existeTituloRecebidoCTe(double id_cte) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) AS TOTAL FROM ZORDA_FIS.CTE_TITULO_RECEBER T\n"
      " WHERE T.ID_CTE = :ID AND ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS(T.SEQUENCIAL_TITULO_RECEBER) > 0"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(id_cte);
  q->open();
  return q->fieldByName(QStringLiteral("TOTAL")).asFloat() > 0;
}

void TF_eDoc::cancelarCTeBanco(double id_cte, const QString& data) {
  if (justificativaCancelamento_.trimmed().isEmpty()) {
    auto j = zorda::framework::novaQuery(
        QStringLiteral("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ZORDA_FIS.CTE WHERE ID_CTE = :ID"));
    j->paramByName(QStringLiteral("ID")).setAsFloat(id_cte);
    j->open();
    const QString gravada = j->isEmpty() ? QString() : j->field(0).asString();
    justificativaCancelamento_ = gravada.isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : gravada;
  }
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "BEGIN\n"
      "  ZORDA.PKG_ZORDA.SET_USUARIO(USER);\n"
      "  zorda_fis.pkg_cte.cancelar_cte(:ID_CTE, TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'), 'C');\n"
      "END;"));
  q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(id_cte);
  q->paramByName(QStringLiteral("DATA")).setAsString(data);
  q->execSql();
}

void TF_eDoc::cancelarCTe(double id_cte) {
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT C.ID_CTE, C.JUSTIFICATIVA_CANCELAMENTO, C.DATA_CANCELAMENTO, C.SITUACAO, C.CHAVE_ACESSO,\n"
      "       ZORDA.SO_NUMERO(E.CPF_CNPJ) AS CNPJ,\n"
      "       TO_CHAR(NVL(C.DATA_CANCELAMENTO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') AS DATA_CANCELAMENTO_CTE,\n"
      "       ES.FUSO_HORARIO AS FUSO\n"
      "  FROM ZORDA_FIS.CTE C, ZORDA_VEN.ENTIDADE E, ZORDA_FIS.EMPRESA EMP, ZORDA_MAT.ESTADO ES\n"
      " WHERE C.ID_CTE = :ID_CTE AND E.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE\n"
      "   AND EMP.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA AND ES.UF(+) = EMP.UF"));
  q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(id_cte);
  q->open();
  const auto aviso = [](const QString& texto) { MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK); };
  if (q->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A")) {
    aviso(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"));
    return;
  }
  const QString mdfe = documentoEmMDFeAtivo(id_cte, 0);
  if (!mdfe.isEmpty()) {
    aviso(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") + mdfe +
          QStringLiteral("\"!"));
    return;
  }
  if (existeTituloRecebidoCTe(id_cte)) {
    aviso(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
                         "Titulo se quiser continuar o Cancelamento!"));
    return;
  }
  setarSituacaoCTeProcessamento(id_cte);
  ultimaMensagemCancelamento_.clear();
  if (!cancelamentoConfirmado_)
    return;
  const QString chave = q->fieldByName(QStringLiteral("CHAVE_ACESSO")).asString();
  try {
    exibirLog(QStringLiteral("Configurando Cancelamento..."), clBlack);
    const QString data = q->fieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE")).asString();
    if (documentoEmitidoForaSistema(id_cte) == 0) {
      // The package is tried and undone before the request, so that what it refuses is refused before
      // the middleware cancels; the answer is recorded with the package in a transaction of its own,
      // so none is held while the middleware answers. The CT-e is 'P' (committed above) until then:
      // a run that stops in between leaves it for "Resolve".
      ensaiaCancelamentoBanco(db, [&] { cancelarCTeBanco(id_cte, data); });
      // The justification travels as one form value: what the user typed cannot add a field.
      const QStringList linhas{QStringLiteral("ChaveNota=") + chave + QStringLiteral("&Justificativa=") +
                                   valorForm(justificativaCancelamento_) + QStringLiteral("&fuso=") +
                                   valorForm(q->fieldByName(QStringLiteral("FUSO")).asString()),
                               QStringLiteral("CNPJ=") + q->fieldByName(QStringLiteral("CNPJ")).asString(),
                               QStringLiteral("Grupo=") + Q_Parametros.fieldByName(QStringLiteral("EDOC_GRUPO")).asString()};
      exibirLog(QStringLiteral("Carregando dados Cancelamento..."), clBlack);
      exibirLog(QStringLiteral("Recebendo Retorno..."), clBlack);
      const QString retorno = requisitarPost(QStringLiteral("/ManagerAPIWeb/cte/cancela"), linhas);
      validaException(retorno);
      QString protocolo;
      validaRetornoCancelamentoCTe(retorno, protocolo);
      if (!db.inTransaction())
        db.startTransaction();
      cancelarCTeBanco(id_cte, data);
      gravarCancelamentoCTe(id_cte, protocolo);
      db.commit();
      setarSituacaoCTeCancelado(id_cte, chave, QStringLiteral("N"));
    } else {
      // Issued by another system: the package's cancellation is the whole cancellation.
      if (!db.inTransaction())
        db.startTransaction();
      cancelarCTeBanco(id_cte, data);
      db.commit();
    }
  } catch (const EAbort&) {
    if (db.inTransaction())
      db.rollback();
    throw;
  } catch (const std::exception& e) {
    // Rolled back before the box: nothing is held while the user reads it.
    const QString mensagem = exceptionText(e);
    if (db.inTransaction())
      db.rollback();
    MessageBox(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
                              "\"Progresso\" !"),
               Caption(), MB_OK | MB_ICONERROR);
    throw Error(mensagem);
  }
}

QString TF_eDoc::validaRetornoCancelamentoCTe(const QString& retorno, QString& protocolo) {
  const TRespostaCancelamentoCTe resposta = lerRespostaCancelamentoCTe(retorno, delimitador_);
  ultimaMensagemCancelamento_ = resposta.mensagem;
  if (!resposta.aceito())
    throw Error(resposta.mensagem);
  protocolo = resposta.protocolo;
  return resposta.codigo;
}

void TF_eDoc::gravarCancelamentoCTe(double id_cte, const QString& protocolo) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "UPDATE ZORDA_FIS.CTE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,\n"
      "       USUARIO_CANCELAMENTO = TRIM(USER), SITUACAO = 'C'\n"
      " WHERE ID_CTE = :ID_CTE"));
  q->paramByName(QStringLiteral("PROTOCOLO")).setAsString(protocolo.trimmed());
  q->paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(justificativaCancelamento_);
  q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(id_cte);
  q->execSql();
  exibirLog(QString(), clGreen);
  exibirLog(ultimaMensagemCancelamento_, clGreen);
}

QString TF_eDoc::consultarXMLCancelamentoCTe(const QString& chave) {
  try {
    const QString retorno = requisitarGet(
        QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") + chave);
    validaException(retorno);
    QString xml = retorno.mid(9);
    const QString fim = QStringLiteral("</procEventoCTe>");
    const int f = int(xml.indexOf(fim));
    if (f >= 0)
      xml.truncate(f + int(fim.size()));
    return xml;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return QString();
  }
}

void TF_eDoc::setarSituacaoCTeCancelado(double id_cte, const QString& chave_acesso, const QString& tipo) {
  try {
    const TRetornoManager r = consultarCTe(chave_acesso, id_cte);
    const QString xml = consultarXMLCancelamentoCTe(chave_acesso);
    auto q = zorda::framework::novaQuery(
        QStringLiteral("BEGIN\n"
                       "  zorda.pkg_rpl.enable_replication_mode;\n"
                       "  BEGIN\n"
                       "    UPDATE ZORDA_FIS.CTE SET SITUACAO = 'C', XML_CANCELAMENTO = :XML,\n"
                       "           DATA_CANCELAMENTO = TO_DATE(:DATA, 'dd/MM/YYYY HH24:MI:ss')\n"
                       "     WHERE ID_CTE = :ID_CTE;\n"
                       "  EXCEPTION WHEN OTHERS THEN\n"
                       "    zorda.pkg_rpl.disable_replication_mode;\n"
                       "    RAISE;\n"
                       "  END;\n"
                       "  zorda.pkg_rpl.disable_replication_mode;\n"
                       "  COMMIT;\n") +
        (tipo == QLatin1String("R") ? QStringLiteral("  zorda_fis.pkg_cte.cancelar_cte(:ID_CTE, SYSDATE, 'C');\n  COMMIT;\n")
                                    : QString()) +
        QStringLiteral("END;"));
    if (xml.isEmpty())
      q->paramByName(QStringLiteral("XML")).clear();
    else
      q->paramByName(QStringLiteral("XML")).setAsString(xml);
    if (r.dataCancelamento.trimmed().isEmpty())
      q->paramByName(QStringLiteral("DATA")).clear();
    else
      q->paramByName(QStringLiteral("DATA")).setAsString(r.dataCancelamento.trimmed());
    q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(id_cte);
    q->execSql();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Problemas ao setar a CTe Cancelado\r") + exceptionText(e));
  }
}

}  // namespace zorda::edoc
