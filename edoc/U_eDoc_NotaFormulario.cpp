// Invoices of companies without NF-e, printed on pre-printed forms through the layout their order
// category names, then marked printed; printed ones cancelled whole or as a spoiled form.
#include "edoc/U_eDoc.h"
#include "edoc/U_LayoutNotaFiscal.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/U_eDoc_NotaFormulario_sql.h"
#include "framework/ModeloRelatorio.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/paperforms.h"
#include "platform/ui/messages.h"

namespace zorda::edoc {

namespace {
// Table, description column and layout column for the form layouts. The model is requested by its
// description, which is why imprimirNotaFormulario first turns the layout id into a DESCRICAO.
const zorda::framework::OrigemModeloRelatorio kLayouts{QStringLiteral("ZORDA_FIS.LAYOUT_NOTA_FISCAL"), QStringLiteral("DESCRICAO"),
                                                       QStringLiteral("LAYOUT")};
}

void TF_eDoc::btnImprimeNotaClick(TComponent*) { imprimirNotaFormulario(selecionarNFe()); }

// Walks the whole selection and shows at most one warning, tested in the order empty, too many,
// wrong situation. Fifty notes pass and fifty-one are refused; one note outside "D" refuses the
// whole batch. The cursor ends past the last row, so the caller must call first() before reading
// again.
bool TF_eDoc::validarSelecaoImpressao(zorda::data::Query& selecao) {
  int total = 0;
  bool todasEmDigitacao = true;
  for (selecao.first(); !selecao.eof(); selecao.next()) {
    ++total;
    if (selecao.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("D")) todasEmDigitacao = false;
  }
  QString aviso;
  if (total == 0)
    aviso = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
  else if (total > 50)
    aviso = QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas");
  else if (!todasEmDigitacao)
    aviso = QString::fromUtf8("Atenção! Somente é permitido imprimir Notas em Digitação!");
  if (aviso.isEmpty()) return true;
  MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  return false;
}

void TF_eDoc::AtribuiPropriedadesImpressora() {
  // An 18 x 18 cm form made and selected on the default printer; no printer, nothing to do.
  auto* layouts = zorda::ui::create<TF_LayoutNotaFiscal>(this);
  struct Libera {
    TF_LayoutNotaFiscal* f;
    ~Libera() { f->Free(); }
  } libera{layouts};
  layouts->SetCustomForm(QStringLiteral("Custom"), 18, 18);
}

// Replaces CurrentReport with a blank one that carries the user's printer until the layout is
// loaded. If the preferences query is closed or empty, or IMPRESSORA is blank, printerName stays
// as the Report constructor left it.
void TF_eDoc::CriaNovoReport() {
  CurrentReport = std::make_unique<zorda::printing::Report>();
  const QString preferida = Q_UsuarioPreferencias.isActive() && !Q_UsuarioPreferencias.isEmpty()
                                ? Q_UsuarioPreferencias.fieldByName(QStringLiteral("IMPRESSORA")).asString().trimmed()
                                : QString();
  if (!preferida.isEmpty()) CurrentReport->printerName = preferida;
}

// These wrappers were built over Q_NotaFiscal and Q_ItemNota, so they are dropped before
// prepararDadosNotaFormulario closes and refills those queries.
void TF_eDoc::removerDadosNotaFormulario() {
  RBpp_NotaFiscal.reset();
  RBpp_ItemNota.reset();
  DS_NotaFiscal.reset();
  DS_ItemNota.reset();
}

// Loads the header and the items of one note into the two member queries. The connections come
// first because the header's SQL text is built from one; the row sources come last and are what
// the layout is given to read.
void TF_eDoc::prepararDadosNotaFormulario(double id) {
  for (zorda::data::Query* q : {&Q_NotaFiscal, &Q_ItemNota}) {
    if (!q->connection()) q->setConnection(zorda::framework::novaQuery()->connection());
  }
  Q_NotaFiscal.close();
  Q_NotaFiscal.sql().setText(textoNotaFiscalFormulario(Q_NotaFiscal.connection()));
  Q_NotaFiscal.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(id);
  Q_NotaFiscal.open();
  Q_ItemNota.close();
  Q_ItemNota.sql().setText(QString::fromUtf8(sql::formulario::itemNota));
  Q_ItemNota.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(id);
  Q_ItemNota.open();
  DS_NotaFiscal = std::make_unique<zorda::data::DataSource>(&Q_NotaFiscal);
  DS_ItemNota = std::make_unique<zorda::data::DataSource>(&Q_ItemNota);
  RBpp_NotaFiscal = std::make_unique<zorda::data::DataSetRowSource>(Q_NotaFiscal);
  RBpp_ItemNota = std::make_unique<zorda::data::DataSetRowSource>(Q_ItemNota);
}

// The update and its COMMIT run in one PL/SQL block, so each printed note is settled by itself and
// a failure on a later note cannot undo it.
void TF_eDoc::marcarNotaImpressa(double id) {
  try {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "BEGIN UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL; COMMIT; END;"));
    q->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id);
    q->execSql();
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ") + QStringLiteral("\r") + exceptionText(e));
  }
}

// Takes the notes one at a time: load the data, fetch the layout, print, mark. The first error
// ends the loop and is logged instead of rethrown, unless it is an abort. With three notes and an
// error on the second, the first stays marked and the third is not printed.
void TF_eDoc::imprimirNotaFormulario(zorda::data::Query& selecao) {
  if (!validarSelecaoImpressao(selecao)) Abort();
  AtribuiPropriedadesImpressora();
  selecao.first();
  auto* confirma = zorda::ui::create<TF_eDocValidaNumeroNota>(this);
  struct Libera {
    TF_eDocValidaNumeroNota* f;
    ~Libera() { f->Free(); }
  } libera{confirma};
  // The dialog gets the number of the first selected note, hence the first() above. Any result
  // other than mrOk leaves with nothing printed.
  confirma->v_numero_nota = selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asFloat();
  if (confirma->ShowModal() != mrOk) return;
  double atual = 0;
  try {
    for (selecao.first(); !selecao.eof(); selecao.next()) {
      atual = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
      // Keep this order: assigning the blank report destroys the previous one, which was loaded
      // with raw pointers to the row sources that removerDadosNotaFormulario deletes next.
      CriaNovoReport();
      removerDadosNotaFormulario();
      prepararDadosNotaFormulario(atual);
      const double layout = Q_NotaFiscal.fieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).asFloat();
      if (!(layout > 0))
        throw Error(QStringLiteral("Layout não cadastrado na Categoria ") +
                    Q_NotaFiscal.fieldByName(QStringLiteral("DESC_CATEGORIA")).asString() + QStringLiteral("! Por favor, verifique!"));
      const QVariant descricao = zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIS.LAYOUT_NOTA_FISCAL"), QStringLiteral("DESCRICAO"),
                                                                QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), QString(), layout);
      auto report = zorda::framework::CarregaModeloRelatorio(
          kLayouts, descricao.toString(),
          {{QStringLiteral("RBpp_NotaFiscal"), RBpp_NotaFiscal.get()}, {QStringLiteral("RBpp_ItemNota"), RBpp_ItemNota.get()}});
      // The printer name is copied before the move, since assigning to CurrentReport destroys the
      // report that holds it.
      if (!CurrentReport->printerName.isEmpty()) report->printerName = CurrentReport->printerName;
      CurrentReport = std::move(report);
      CurrentReport->print();
      // Marking follows print(), so a print that throws does not leave its note marked as printed.
      marcarNotaImpressa(atual);
    }
  } catch (const EAbort&) {
    remarcarNotas(selecao);
    throw;
  } catch (const std::exception& e) {
    // A note printed but left in typing would be printed again under the same number: say which one.
    QString numero;
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT NUMERO_DOCUMENTO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(atual);
    q->open();
    if (!q->isEmpty()) numero = q->field(0).asString();
    exibirLog(QString(), Qt::black);
    exibirLog(QStringLiteral("Nota ") + numero + QStringLiteral(": ") + exceptionText(e), clRed);
  }
  remarcarNotas(selecao);
}

void TF_eDoc::BtnCancelaIntegralClick(TComponent*) { cancelarImpressao(0); }
void TF_eDoc::BtnCancelaFormularioClick(TComponent*) { cancelarImpressao(1); }

// Runs the cancellation with the print controls disabled and F_eDocCancelamento alive. pImprime is
// 0 from the whole-note button and 1 from the form button; the member that keeps it goes back to
// -1 at the end. Justification and confirmation are cleared first so that nothing carries over
// from an earlier run.
void TF_eDoc::cancelarImpressao(int pImprime) {
  zorda::data::Query& selecao = selecionarNFe();
  if (!verificaSelecaoCancelamento(selecao)) return;
  if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  F_eDocCancelamento = zorda::ui::create<TF_eDocCancelamento>(this, this);
  imprimeCancelamentoFormulario_ = pImprime;
  justificativaCancelamento_.clear();
  cancelamentoConfirmado_ = false;
  habilitaControlesImpressao(false, false);
  // Each way out of the run calls this. The pointer is nulled after Free so that later tests of it
  // do not find a dead form.
  const auto libera = [this] {
    imprimeCancelamentoFormulario_ = -1;
    if (F_eDocCancelamento) {
      F_eDocCancelamento->Free();
      F_eDocCancelamento = nullptr;
    }
  };
  try {
    gerenciaCancelamento(selecao);
  } catch (const EAbort&) {
    // An abort is passed on without a log line; the next handler logs other errors in red and ends
    // the run normally.
    libera();
    habilitaControlesImpressao(true, false);
    throw;
  } catch (const std::exception& e) {
    libera();
    remarcarNotas(selecao);
    exibirLog(QString(), Qt::black);
    exibirLog(exceptionText(e), clRed);
    habilitaControlesImpressao(true, false);
    return;
  }
  libera();
  if (cancelamentoConfirmado_ && TabSheetNFe->TabVisible()) {
    GroupCancelamento->setVisible(true);
    GroupCancelamento->setFixedHeight(50);
  }
  habilitaControlesImpressao(true, false);
}

// Cancels one note, provided its situation, read afresh from the database, is "A". Without
// cancelamentoConfirmado_ it stops after that check and changes nothing.
void TF_eDoc::cancelarNotaImpressa(double id) {
  if (!Q_cancelamento.connection()) Q_cancelamento.setConnection(zorda::framework::novaQuery()->connection());
  Q_cancelamento.close();
  Q_cancelamento.sql().setText(QStringLiteral(
      "SELECT N.SITUACAO, TO_CHAR(N.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') AS DATA_CANCELAMENTO_NFE"
      "  FROM ZORDA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"));
  Q_cancelamento.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id);
  Q_cancelamento.open();
  if (Q_cancelamento.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A")) {
    MessageDlg(QString::fromUtf8("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  ultimaMensagemCancelamento_.clear();
  if (!cancelamentoConfirmado_) return;
  zorda::data::Connection* c = Q_cancelamento.connection();
  // A transaction already open belongs to the caller: it is neither committed nor rolled back
  // here, and the error is simply passed up.
  const bool propria = !c->inTransaction();
  if (propria) c->startTransaction();
  try {
    cancelarNFeBanco(id, Q_cancelamento.fieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).asString());
    if (propria) c->commit();
  } catch (const std::exception&) {
    if (paisEmpresa() == 5860)
      MessageDlg(QString::fromUtf8("Ocorreu um erro durante o cancelamento da Nota.") + QStringLiteral("\r") +
                     QString::fromUtf8("Verifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (propria && c->inTransaction()) c->rollback();
    throw;
  }
}

}  // namespace zorda::edoc
