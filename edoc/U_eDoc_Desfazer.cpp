// "Desfazer Faturamento" on the load tab: the billing of the selected loads whose invoices were not
// sent yet is taken back by the database package, one load in one transaction: the reclassification
// webhook hears of it first, the retained ICMS-ST units the invoices consumed are given back and the
// invoices' control rows deleted, all before the load's commit.
#include "edoc/U_eDoc.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Verificacoes.h"
#include "framework/services/Webhooks_API_Reclassificacao.h"
#include "platform/ui/messages.h"

#include <QSet>

namespace zorda::edoc {

namespace {

// Opens a query with its single numeric bind and hands it over already open; the caller owns it.
// The key is bound as a float because sequence numbers travel as double throughout these methods.
// The SQL must have exactly this one parameter, since no other is set before the open.
std::unique_ptr<zorda::data::Query> consulta(const QString& sql, const QString& parametro, double valor) {
  auto q = zorda::framework::novaQuery(sql);
  q->paramByName(parametro).setAsFloat(valor);
  q->open();
  return q;
}

void executa(const QString& sql, const QVariantHash& binds) {
  auto q = zorda::framework::novaQuery(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it)
    q->paramByName(it.key()).setAsFloat(it.value().toDouble());
  q->execSql();
}

}  // namespace

// Lets the undo go on only when every selected row may be taken back. A row passes on any one of
// four grounds: a billed order on its invoice, CTE_IMPORTADO_TERCEIRO 1, REENTREGA "Sim" or
// SITUACAO "D". A row with SITUACAO "A" and none of the others is refused; with
// SEQUENCIAL_PEDIDO_FATURADO 1234 the same row passes. The first refused row ends the walk.
void TF_eDoc::verificaSelecaoFaturamento(zorda::data::Query& q) {
  // The two flags only pick the wording of the warnings; the test on the rows is the same for all
  // documents. mdfe is asked first, so it wins when both are true, as with the MDFe page active
  // while the CTe tab is visible.
  const bool mdfe = TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe;
  const bool cte = TabSheetCTe->TabVisible() || (TabSheetViagem->TabVisible() && PageControl1->ActivePage() == TabSheetViagem);
  const auto aviso = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  };
  q.first();
  if (q.isEmpty())
    aviso(mdfe  ? QStringLiteral("Selecione um MDFe para processeguir!")
          : cte ? QStringLiteral("Selecione um CTe para prosseguir!")
                : QStringLiteral("Selecione uma nota para prosseguir!"));
  for (; !q.eof(); q.next()) {
    bool faturadoPedido = false;
    // A failed lookup counts as "no billed order": the row then has to qualify on one of the other
    // three grounds.
    try {
      const QVariant v = zorda::framework::RetornaValor(QStringLiteral("ZORDA_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"),
                                                        QStringLiteral("ID_NOTA_FISCAL"), QString(),
                                                        q.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asVariant());
      faturadoPedido = !v.isNull() && v.toDouble() > 0;
    } catch (const std::exception&) {
      faturadoPedido = false;
    }
    // findField() lets a list without these columns through this method: a null pointer simply
    // counts as "no".
    const zorda::data::Field* importado = q.findField(QStringLiteral("CTE_IMPORTADO_TERCEIRO"));
    const zorda::data::Field* reentrega = q.findField(QStringLiteral("REENTREGA"));
    const bool cteTerceiro = importado && importado->asInteger() == 1;
    const bool reentregaSim = reentrega && reentrega->asString() == QLatin1String("Sim");
    if (!faturadoPedido && !cteTerceiro && !reentregaSim && q.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("D"))
      aviso(mdfe  ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
            : cte ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                  : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"));
  }
}

// True when at least one order item of the load has an entry account whose material carries an EFD
// item type and also a lot with a product of its own. A load that does not exist counts 0 rows and
// gives false.
bool TF_eDoc::romaneioPossuiReclassificacao(double romaneio) {
  auto q = consulta(QStringLiteral(
                        "SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.CONTA_CORRENTE_PRODUTO CC,"
                        "       ZORDA_VEN.PRODUTO PR, ZORDA_MAT.MATERIAL M"
                        " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                        "   AND CC.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA AND PR.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO"
                        "   AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND M.ID_TIPO_ITEM_EFD IS NOT NULL"
                        "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L"
                        "                WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND L.SEQUENCIAL_PRODUTO IS NOT NULL)"),
                    QStringLiteral("ROMANEIO"), romaneio);
  return q->field(0).asInteger() > 0;
}

// Tells the webhook about the load, or returns silently when the load has no reclassification or
// the integration is switched off. Failures of the two lookups, of the call and of the peer's
// answer all leave as one Error with the same prefix, so the caller needs to handle just one kind.
void TF_eDoc::enviarReclassificacao(const QString& romaneio, const QString& operacao) {
  try {
    bool ok = false;
    const double numero = romaneio.toDouble(&ok);
    // Text that is not a number becomes load 0. The database is asked first; the integration
    // switch is read only for a load that has something to report.
    if (!romaneioPossuiReclassificacao(ok ? numero : 0) ||
        !zorda::framework::RecursoIntegracaoHabilitado(QStringLiteral("NorvalisWebhooks"), QStringLiteral("Reclassificacao")))
      return;
    using zorda::framework::services::Reclassificacao;
    using zorda::framework::services::TReclassificacao;
    auto* envio = new TReclassificacao(this);
    Reclassificacao = envio;
    // Clears the global pointer before freeing the object, on a normal return as well as on a
    // throw, so that Reclassificacao never points at a freed object.
    struct Libera {
      TReclassificacao* e;
      ~Libera() {
        Reclassificacao = nullptr;
        e->Free();
      }
    } libera{envio};
    const QString resultado = envio->Post_Reclassificacao(romaneio, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
    // Any answer other than the exact text "OK" is a refusal, and its text becomes the error
    // message.
    if (resultado != QLatin1String("OK"))
      throw Error(resultado);
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Erro ao comunicar com o WebHooks \r") + exceptionText(e));
  }
}

// Recomputes what is left of each purchase item this invoice drew on and writes it to the oldest
// control row, by lowest id, of the other invoices. With 100 units purchased, 30 used by this
// invoice and 50 by others, that row gets 100 - 50 = 50. It must run before
// excluirControleICMSSTRetido(), which deletes the rows it starts from.
void TF_eDoc::liberarControleICMSST(double nota_saida) {
  auto q = consulta(QStringLiteral(
                        "SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, I.QUANTIDADE"
                        "  FROM ZORDA_VEN.CONTROLE_ICMSST_RETIDO C, ZORDA_MAT.ITEM_ENTRADA I"
                        " WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA AND I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
                        "   AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL"
                        " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"),
                    QStringLiteral("P_NOTA_SAIDA"), nota_saida);
  q->first();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat() <= 0)
    return;
  for (; !q->eof(); q->next()) {
    auto outras = zorda::framework::novaQuery(QStringLiteral(
        "SELECT MIN(C.ID_CONTROLE_ICMSST_RETIDO) AS PRIMEIRO, NVL(SUM(C.UNIDADES_UTILIZADAS), 0) AS UTILIZADAS"
        "  FROM ZORDA_VEN.CONTROLE_ICMSST_RETIDO C"
        " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :ENTRADA AND C.CODIGO_MATERIAL = :MATERIAL AND C.SEQUENCIAL_NOTA_SAIDA <> :P_NOTA_SAIDA"));
    outras->paramByName(QStringLiteral("ENTRADA")).setAsFloat(q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
    outras->paramByName(QStringLiteral("MATERIAL")).setAsFloat(q->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
    outras->paramByName(QStringLiteral("P_NOTA_SAIDA")).setAsFloat(nota_saida);
    outras->open();
    // MIN over no rows is null: no other invoice drew on this purchase item, so there is no row
    // left to hold the balance.
    if (outras->fieldByName(QStringLiteral("PRIMEIRO")).isNull())
      continue;
    // The difference is taken through ora::Exact and not on doubles, where 0.3 - 0.1 gives
    // 0.19999999999999998.
    const double disponiveis = (ora::Exact::fromNumber(q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) -
                                ora::Exact::fromNumber(outras->fieldByName(QStringLiteral("UTILIZADAS")).asFloat()))
                                   .toDouble();
    if (disponiveis <= 0)
      continue;
    // Inside the load's transaction: a later failure of the same load takes this back too.
    executa(QStringLiteral("UPDATE ZORDA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :DISPONIVEIS"
                           " WHERE ID_CONTROLE_ICMSST_RETIDO = :ID"),
            {{QStringLiteral("DISPONIVEIS"), disponiveis}, {QStringLiteral("ID"), outras->fieldByName(QStringLiteral("PRIMEIRO")).asFloat()}});
  }
}

// Removes the invoice's control rows inside the transaction the caller holds. Deleting none is not
// an error.
void TF_eDoc::excluirControleICMSSTRetido(double nota_saida) {
  executa(QStringLiteral("BEGIN DELETE FROM ZORDA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA; END;"),
          {{QStringLiteral("P_NOTA_SAIDA"), nota_saida}});
}

// Runs the whole undo: check the selection, confirm, then take back row by row. Everything that
// can stop it by a dialog comes before the buttons are disabled, so a cancelled undo leaves the
// screen as it was.
void TF_eDoc::btnDesfazerClick(TComponent* /*Sender*/) {
  zorda::data::Query& selecao = selecionarNFe();
  verificaSelecaoFaturamento(selecao);
  if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    Abort();
  if (Q_Romaneio.isActive() && !Q_Romaneio.isEmpty()) {
    // Only the load the list stands on is examined. With 3 redelivery orders in the load and 2
    // selected the user is asked again; with 3 selected, or none in the load, there is no
    // question.
    const int reentregas = Q_Romaneio.fieldByName(QStringLiteral("QTDE_REENTREGA")).asInteger();
    if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
        MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
  }
  habilitarBotoes(false, false);
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  zorda::data::Query* lista = listaAtual();
  try {
    if (lista) {
      // The rows as they stand now: each load's undo changes the tables under the list.
      struct Linha {
        double romaneio, pedido, notaSaida;
        bool reentrega;
      };
      QList<Linha> linhas;
      for (lista->first(); !lista->eof(); lista->next())
        if (lista->fieldByName(QStringLiteral("SEL")).asInteger() == 1)
          linhas << Linha{lista->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(),
                          lista->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat(),
                          lista->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat(),
                          lista->fieldByName(QStringLiteral("REENTREGA")).asString() == QLatin1String("Sim")};
      // The webhook hears of a load once, at its first selected row: the document it is sent is the
      // whole load's, whichever of its invoices the row holds. It is told before the row's
      // transaction starts, so that no other session's write waits on the peer's answer; a refusal
      // leaves the load billed.
      QSet<double> anunciadas;
      for (const Linha& l : linhas) {
        if (!anunciadas.contains(l.romaneio)) {
          // The cast to qint64 matters: QString::number() on a double keeps six significant
          // digits, so load 1234567 would be sent as "1.23457e+06".
          enviarReclassificacao(QString::number(qint64(l.romaneio)), QStringLiteral("D"));
          anunciadas.insert(l.romaneio);
        }
        // A transaction that is already open is joined, not nested; the commit at the end of the
        // row then closes it.
        if (!db.inTransaction())
          db.startTransaction();
        executa(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); END;"),
                {{QStringLiteral("seq_romaneio"), l.romaneio}, {QStringLiteral("sequencial_pedido"), l.pedido}});
        // Redelivery rows leave the ICMS-ST control untouched. For the others the units are given
        // back first and the rows deleted afterwards, because the first step reads those rows.
        if (!l.reentrega) {
          auto controle = consulta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA"),
                                   QStringLiteral("P_NOTA_SAIDA"), l.notaSaida);
          if (controle->field(0).asInteger() > 0) {
            liberarControleICMSST(l.notaSaida);
            excluirControleICMSSTRetido(l.notaSaida);
          }
        }
        // The commit is inside the loop. If the third of five rows fails, the first two stay taken
        // back, the third is rolled back and the last two are not attempted.
        if (db.inTransaction())
          db.commit();
      }
    }
  } catch (...) {
    // Catches everything, so that the open transaction, the buttons and the marks are put in order
    // whatever was thrown; the rethrow leaves the reporting to the caller.
    if (db.inTransaction())
      db.rollback();
    habilitarBotoes(true, true);
    remarcarNotas(selecao);
    throw;
  }
  MessageDlg(QStringLiteral("Processamento Concluído!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  remarcarNotas(selecao);
  habilitarBotoes(true, false);
}

}  // namespace zorda::edoc
