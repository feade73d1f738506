// The cancellation dialog of the manager: justification, reason, reception or destination order, the
// shipped-box transfers it starts and undoes.
#include "edoc/U_eDocCancelamento.h"

#include "edoc/U_eDoc.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

// Hooks tested for presence before use: with no transferir the manager reports the action as
// unavailable, with no desfazer an undo counts as done.
TTransferenciaExpedicao transferenciaExpedicao;
LibraryGlobal<TF_eDocCancelamento> F_eDocCancelamento;

namespace {
const QString kTelaTransferencia =
    QStringLiteral("a tela \"Exportação de Produtos Expedidos\" (TF_ExportacaoProdutosExpedidos)");

// Callers put no return after this and rely on Abort() to leave the running handler, so code after
// a call is reached only when the check passed.
void aviso(const QString& texto) {
  MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  Abort();
}

// The figures of a destination order: rows, load shipped, boxes of the load's other orders and of its own.
struct FigurasPedido {
  // Kept as doubles because the query fields are read with asFloat(); the whole-number comparisons
  // (== 0, == 1, > 0) work on them unchanged.
  double total = 0, expedido = 0, expedidoPedido = 0, expedidoPedidoAtual = 0;
};
// The first query has aggregates and no GROUP BY, so it gives one row even when nothing matches. A
// total of 0 therefore means that the order is unknown, belongs to another company, is not in
// situation 'A' or has no load. For order 50 with 2 boxes, sharing a load with order 51 with 3,
// expedidoPedido is 3 and expedidoPedidoAtual is 2.
FigurasPedido figurasPedido(double pedido, double empresa) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) AS TOTAL, MAX(NVL(R.EXPEDIDO, 0)) AS EXPEDIDO, MAX(P.SEQUENCIAL_ROMANEIO) AS SEQUENCIAL_ROMANEIO\n"
      "  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ROMANEIO R\n"
      " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
      "   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.CODIGO_EMPRESA = :EMPRESA"));
  q->paramByName(QStringLiteral("PEDIDO")).setAsFloat(pedido);
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
  q->open();
  FigurasPedido f;
  f.total = q->fieldByName(QStringLiteral("TOTAL")).asFloat();
  f.expedido = q->fieldByName(QStringLiteral("EXPEDIDO")).asFloat();
  // The OR keeps the order's own boxes in the count even when the first query found no load for
  // it. NVL turns the SUM over no rows, which is NULL, into 0.
  auto caixas = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NVL(SUM(CASE WHEN P.SEQUENCIAL_PEDIDO <> :PEDIDO THEN 1 ELSE 0 END), 0) AS EXPEDIDO_PEDIDO,\n"
      "       NVL(SUM(CASE WHEN P.SEQUENCIAL_PEDIDO = :PEDIDO THEN 1 ELSE 0 END), 0) AS EXPEDIDO_PEDIDO_ATUAL\n"
      "  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.ITEM_PEDIDO_LOTE L\n"
      " WHERE (P.SEQUENCIAL_PEDIDO = :PEDIDO OR P.SEQUENCIAL_ROMANEIO = :ROMANEIO)\n"
      "   AND IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO"));
  caixas->paramByName(QStringLiteral("PEDIDO")).setAsFloat(pedido);
  caixas->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
  caixas->open();
  f.expedidoPedido = caixas->fieldByName(QStringLiteral("EXPEDIDO_PEDIDO")).asFloat();
  f.expedidoPedidoAtual = caixas->fieldByName(QStringLiteral("EXPEDIDO_PEDIDO_ATUAL")).asFloat();
  return f;
}

// Empty, non-numeric or out-of-range text becomes 0, which the callers read as no number given: "
// 120 " yields 120, "12a" yields 0.
int inteiro(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  return ok ? v : 0;
}

// isHidden() reports the widget's own flag, not whether it is on screen, so the answer also holds
// while the form itself is not shown yet.
bool visivel(const QWidget* w) { return !w->isHidden(); }
// A hidden parent panel does not show up here, but a disabled one does, since isEnabled() takes
// the parents into account.
bool podeFocar(const QWidget* w) { return !w->isHidden() && w->isEnabled(); }
}  // namespace

// The manager must not be null: its selection query is bound to the grid here and read by nearly
// every step later.
TF_eDocCancelamento::TF_eDocCancelamento(TComponent* owner, TF_eDoc* manager)
    : TF_Single_Form5(owner, QStringLiteral("F_eDocCancelamento")), manager_(manager) {
  setCaption(QStringLiteral("Cancelamento"));
  B_Sair->setText(QStringLiteral("&OK"));
  B_Sair->setHint(QStringLiteral("Confirma os dados"));
  SpeedButton3 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton3"), QStringLiteral("&Sair"));
  SpeedButton3->setHint(QStringLiteral("Fecha a tela"));
  ToolBar1->addControl(SpeedButton3);

  auto* layout = new QVBoxLayout(ClientArea);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa")));
  MemoJustificativaCancelamento = new TMemo(this, ClientArea, QStringLiteral("MemoJustificativaCancelamento"));
  layout->addWidget(MemoJustificativaCancelamento);

  pnlMotivoCancelamento = new TPanel(this, ClientArea, QStringLiteral("pnlMotivoCancelamento"));
  auto* lm = new QHBoxLayout(pnlMotivoCancelamento);
  lm->addWidget(new TLabel(this, pnlMotivoCancelamento, QStringLiteral("lblMotivo"), QStringLiteral("Motivo")));
  rdbDesistenciaVenda = new TRadioButton(this, pnlMotivoCancelamento, QStringLiteral("rdbDesistenciaVenda"),
                                         QString::fromUtf8("Desistência da Venda"));
  rdbNovoFaturamento = new TRadioButton(this, pnlMotivoCancelamento, QStringLiteral("rdbNovoFaturamento"),
                                        QStringLiteral("Novo Faturamento"));
  // Checked before any OnClick is bound, so this default cannot run rdbDesistenciaVendaClick on a
  // half-built dialog.
  rdbDesistenciaVenda->setChecked(true);
  lm->addWidget(rdbDesistenciaVenda);
  lm->addWidget(rdbNovoFaturamento);
  layout->addWidget(pnlMotivoCancelamento);

  pnlRecepcaoFisica = new TPanel(this, ClientArea, QStringLiteral("pnlRecepcaoFisica"));
  auto* lr = new QHBoxLayout(pnlRecepcaoFisica);
  lr->addWidget(new TLabel(this, pnlRecepcaoFisica, QStringLiteral("lblRecepcaoFisica"), QString::fromUtf8("Recepção Física")));
  edtRecepcaoFisica = new TEdit(this, pnlRecepcaoFisica, QStringLiteral("edtRecepcaoFisica"));
  spBtnPesquisaRecepFisica = new TSpeedButton(this, pnlRecepcaoFisica, QStringLiteral("spBtnPesquisaRecepFisica"), QStringLiteral("..."));
  lr->addWidget(edtRecepcaoFisica);
  lr->addWidget(spBtnPesquisaRecepFisica);
  layout->addWidget(pnlRecepcaoFisica);

  pnlPedidoDestino = new TPanel(this, ClientArea, QStringLiteral("pnlPedidoDestino"));
  auto* lp = new QHBoxLayout(pnlPedidoDestino);
  lp->addWidget(new TLabel(this, pnlPedidoDestino, QStringLiteral("lblPedidoDestino"), QStringLiteral("Pedido Destino")));
  edtPedidoDestino = new TEdit(this, pnlPedidoDestino, QStringLiteral("edtPedidoDestino"));
  spBtnPesquisaPedidoDestino = new TSpeedButton(this, pnlPedidoDestino, QStringLiteral("spBtnPesquisaPedidoDestino"), QStringLiteral("..."));
  btnTranferenciaExpedicao = new TButton(this, pnlPedidoDestino, QStringLiteral("btnTranferenciaExpedicao"),
                                         QString::fromUtf8("Transferir Expedição"));
  btnTranferenciaExpedicao->setHint(QString::fromUtf8("Transferir Expedição do Pedido Origem para o Pedido Destino"));
  lp->addWidget(edtPedidoDestino);
  lp->addWidget(spBtnPesquisaPedidoDestino);
  lp->addWidget(btnTranferenciaExpedicao);
  layout->addWidget(pnlPedidoDestino);

  pnlRealizouTransferencia = new TPanel(this, ClientArea, QStringLiteral("pnlRealizouTransferencia"));
  auto* lt = new QHBoxLayout(pnlRealizouTransferencia);
  ckbRealizaTransferencia = new TCheckBox(this, pnlRealizouTransferencia, QStringLiteral("ckbRealizaTransferencia"),
                                          QString::fromUtf8("Realizou Transferência dos Produtos Expedidos"));
  // The user cannot tick this box; its state is the result of the last transfer, cleared when the
  // destination or the reason changes, and validaTransferenciaConcluida relies on it.
  ckbRealizaTransferencia->setEnabled(false);
  lt->addWidget(ckbRealizaTransferencia);
  layout->addWidget(pnlRealizouTransferencia);

  pnlDocumentosItensLeitor = new TPanel(this, ClientArea, QStringLiteral("pnlDocumentosItensLeitor"));
  auto* ld = new QVBoxLayout(pnlDocumentosItensLeitor);
  grpBoxVariasNotasSelecionadas = new TGroupBox(this, pnlDocumentosItensLeitor, QStringLiteral("grpBoxVariasNotasSelecionadas"),
                                                QStringLiteral(" Documentos com Leitor "));
  ld->addWidget(grpBoxVariasNotasSelecionadas);
  auto* lg = new QVBoxLayout(grpBoxVariasNotasSelecionadas);
  cxGrid2Level1NotasFat = new TcxGridDBTableView(this, grpBoxVariasNotasSelecionadas, QStringLiteral("cxGrid2Level1NotasFat"));
  lg->addWidget(cxGrid2Level1NotasFat);
  layout->addWidget(pnlDocumentosItensLeitor);
  // The grid works on the manager's own query, not on a copy. Filters, cursor moves and edits made
  // in this dialog act on the manager's selection too, which is why both buttons remove the filter
  // before closing.
  DS_NotasFat.setDataSet(&manager_->Q_NFeSelecionada);
  cxGrid2Level1NotasFat->setDataSource(&DS_NotasFat);

  // The handler names are crosswise to the buttons: B_Sair, captioned OK, runs SpeedButton3Click,
  // which confirms, and SpeedButton3, captioned Sair, runs B_SairClick, which leaves without
  // confirming. Binding them by matching names would swap the two actions.
  B_Sair->OnClick = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::SpeedButton3Click);
  SpeedButton3->OnClick = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::B_SairClick);
  rdbNovoFaturamento->OnClick = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::rdbNovoFaturamentoClick);
  rdbDesistenciaVenda->OnClick = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::rdbDesistenciaVendaClick);
  edtRecepcaoFisica->OnExit = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::edtRecepcaoFisicaExit);
  edtPedidoDestino->OnExit = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::edtPedidoDestinoExit);
  btnTranferenciaExpedicao->OnClick = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::btnTranferenciaExpedicaoClick);
  spBtnPesquisaRecepFisica->OnClick = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick);
  spBtnPesquisaPedidoDestino->OnClick = bindHandler<TF_eDocCancelamento>(this, &TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick);
  resize(620, 420);
}

zorda::data::Query* TF_eDocCancelamento::selecao() const { return &manager_->Q_NFeSelecionada; }
bool TF_eDocCancelamento::selecaoAberta() const { return selecao()->isActive(); }
// Read from the row under the cursor, so the query must be open and standing on a row.
double TF_eDocCancelamento::empresaAtual() const {
  return selecao()->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}
// The result depends on where the cursor stands; after a loop to eof() the cursor must be put back
// before the value is meaningful.
double TF_eDocCancelamento::colunaAtual(const char* coluna) const {
  return selecao()->fieldByName(QString::fromLatin1(coluna)).asFloat();
}
// The several-documents mode has no flag of its own here: the panel's visibility decides it.
// Showing or hiding that panel therefore also switches which values are validated, transferred and
// undone.
bool TF_eDocCancelamento::gridEmUso() const { return visivel(pnlDocumentosItensLeitor); }

void TF_eDocCancelamento::FormCreate(TComponent* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vConfirma = false;
}

// Resets what an earlier showing left behind, then prepares the selection. The order of the calls
// matters: the first two set vExistePedidoItensLeitor and vQtdNfeSelecComLeitor,
// carregaParametrosCancelamento combines them with the company's parameters, and
// habilitaCamposMotivo acts on all of these.
void TF_eDocCancelamento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  oldPedido = 0;
  newPedido = 0;
  edtRecepcaoFisica->setText(QString());
  edtPedidoDestino->setText(QString());
  ckbRealizaTransferencia->setChecked(false);
  verificaItensLeitor();
  preparaDocumentosComLeitor();
  carregaParametrosCancelamento();
  habilitaCamposMotivo();
  if (selecaoAberta()) {
    // Set after the counting and clearing above, so those cover the whole selection while the grid
    // and later loops see only documents with reader items.
    selecao()->setFilter(QStringLiteral("qtd_itens_leitor >= 1"));
    selecao()->setFiltered(true);
  }
  // Needed although habilitaCamposMotivo also calls it, because that method returns early when
  // there is no reason to ask for, and the columns and transfer controls would then stay unset.
  exibeTransferencia();
}

// Stops at the first document with a reader item and leaves the cursor there;
// preparaDocumentosComLeitor moves it again. With the selection closed the answer is false.
void TF_eDocCancelamento::verificaItensLeitor() {
  vExistePedidoItensLeitor = false;
  if (!selecaoAberta())
    return;
  auto& q = *selecao();
  for (q.first(); !q.eof(); q.next())
    if (q.fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).asFloat() >= 1) {
      vExistePedidoItensLeitor = true;
      break;
    }
}

// Empties the reception and destination of each selected row, so that numbers from an earlier
// showing cannot pass the checks on confirming, then counts the documents that have reader items.
void TF_eDocCancelamento::preparaDocumentosComLeitor() {
  if (!selecaoAberta())
    return;
  vQtdNfeSelecComLeitor = 0;
  auto& q = *selecao();
  for (q.first(); !q.eof(); q.next()) {
    q.edit();
    q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).clear();
    q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).clear();
    q.post();
  }
  // The count picks the mode: for quantities 0, 2 and 5 it is 2, which leads to the grid, while
  // for 0, 2 and 0 it is 1, which leads to the single edits.
  for (q.first(); !q.eof(); q.next())
    if (q.fieldByName(QStringLiteral("QTD_ITENS_LEITOR")).asFloat() > 0)
      ++vQtdNfeSelecComLeitor;
  // Back to the first row because empresaAtual, used next to load the parameters, reads the
  // current one.
  q.first();
}

// Derives from the parameters and the reader counts which panels the dialog offers. It must run
// after preparaDocumentosComLeitor, which supplies the count and the cursor position.
void TF_eDocCancelamento::carregaParametrosCancelamento() {
  // Cleared first so that an early return leaves vNotaFaturamento false; that makes the
  // confirmation skip the reason checks and the undo methods report success.
  vNotaFaturamento = vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = vVariosDocumentosComLeitor = false;
  if (!selecaoAberta()) {
    for (TPanel* p : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
      p->setVisible(false);
    return;
  }
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT EXIGE_RECEPCAO_CANCELAMENTO, REALIZA_RECEPCAO_AUTO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
  // The company of the current row decides for the whole selection.
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaAtual());
  q->open();
  // Taken from the manager's screen, not from the documents: the load tab being visible is what
  // turns the reason handling on.
  vNotaFaturamento = manager_->TabSheetRomaneio->TabVisible();
  vExigeRecepcaoFisicaDesistencia = q->fieldByName(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO")).asFloat() == 1;
  vRecepcaoAutomatica = q->fieldByName(QStringLiteral("REALIZA_RECEPCAO_AUTO")).asFloat() == 1;
  // E is the reception requirement, X the presence of reader items, Q the number of such
  // documents. With E and X set, Q = 1 shows the reception and destination panels, and Q = 3 shows
  // the grid instead. With E unset and Q = 3 the grid stays hidden here, but habilitaCamposMotivo
  // may still show it according to the reason.
  const bool E = vExigeRecepcaoFisicaDesistencia, X = vExistePedidoItensLeitor;
  const int Q = vQtdNfeSelecComLeitor;
  pnlRecepcaoFisica->setVisible(E && X && Q == 1);
  pnlRecepcaoFisica->setEnabled(E && X && Q == 1);
  edtRecepcaoFisica->setEnabled(E && X && Q == 1);
  spBtnPesquisaRecepFisica->setEnabled(edtRecepcaoFisica->isEnabled());
  pnlPedidoDestino->setVisible(X && Q == 1);
  pnlMotivoCancelamento->setVisible(X);
  pnlDocumentosItensLeitor->setVisible(E && Q > 1);
  vVariosDocumentosComLeitor = visivel(pnlDocumentosItensLeitor);
  // Overrides the visibility chosen above: without the load tab only the justification is asked
  // for.
  if (!vNotaFaturamento)
    for (TPanel* p : {pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino, pnlDocumentosItensLeitor})
      p->setVisible(false);
}

// Disables all four inputs first, so each branch below only has to enable its own and an early
// return leaves none of them usable.
void TF_eDocCancelamento::habilitaCamposMotivo() {
  for (QWidget* w : std::initializer_list<QWidget*>{edtRecepcaoFisica, spBtnPesquisaRecepFisica, edtPedidoDestino,
                                                    spBtnPesquisaPedidoDestino})
    w->setEnabled(false);
  if (!(vNotaFaturamento && vExistePedidoItensLeitor))
    return;
  const bool desistencia = rdbDesistenciaVenda->Checked();
  if (vQtdNfeSelecComLeitor == 1) {
    if (desistencia) {
      // Destination and tick belong to the other reason. They are dropped only after
      // rdbDesistenciaVendaClick has had its undo accepted, as the number would be gone otherwise.
      if (!edtPedidoDestino->Text().isEmpty())
        edtPedidoDestino->setText(QString());
      ckbRealizaTransferencia->setChecked(false);
      // The panel appears even when no reception is required; the edit and its search button are
      // then disabled.
      pnlRecepcaoFisica->setVisible(true);
      edtRecepcaoFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
      spBtnPesquisaRecepFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
    } else {
      if (!edtRecepcaoFisica->Text().isEmpty())
        edtRecepcaoFisica->setText(QString());
      edtPedidoDestino->setEnabled(true);
      spBtnPesquisaPedidoDestino->setEnabled(true);
    }
  } else if (vQtdNfeSelecComLeitor > 1) {
    // New invoicing needs the grid for a destination on each document. Withdrawal needs it only if
    // a reception is required or made automatically; with neither, choosing withdrawal hides the
    // grid and gridEmUso turns false.
    pnlDocumentosItensLeitor->setVisible(desistencia ? (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica) : true);
  }
  // Must come after the panel changes above, since it reads the grid panel's visibility.
  exibeTransferencia();
}

// Offers the transfer in one of two places: button and tick box for a single document, or a flag
// and a button column in the grid for several. Both appear only for new invoicing. The columns are
// rebuilt in full on each call, so a change of reason leaves no stale column.
void TF_eDocCancelamento::exibeTransferencia() {
  const bool D = visivel(pnlDocumentosItensLeitor), N = rdbNovoFaturamento->Checked();
  btnTranferenciaExpedicao->setVisible(N && !D);
  pnlRealizouTransferencia->setVisible(N && !D);
  const bool desistencia = rdbDesistenciaVenda->Checked();
  std::vector<TColumn> cols;
  cols.push_back(readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 90));
  TColumn recepcao;
  recepcao.FieldName = QStringLiteral("ID_RECEPCAO_PRODUTO");
  recepcao.Title = QString::fromUtf8("Recepção Física");
  recepcao.Visible = desistencia;
  // With automatic reception the number is not entered by hand, so the column stays readable but
  // loses its editor and search button.
  recepcao.Editable = !vRecepcaoAutomatica;
  recepcao.ReadOnly = vRecepcaoAutomatica;
  recepcao.CellButton = !vRecepcaoAutomatica;
  cols.push_back(recepcao);
  TColumn destino;
  destino.FieldName = QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO");
  destino.Title = QStringLiteral("Pedido Destino");
  destino.Visible = !desistencia;
  destino.Editable = true;
  destino.CellButton = true;
  cols.push_back(destino);
  TColumn feita = readOnlyColumn("FINALIZADA_TRANFERENCIA_PEDIDO", "Transferência Expedição", 90);
  feita.CheckBox = true;
  // The opposite of the panel condition above, so the per-row and the single transfer controls
  // never show together.
  feita.Visible = N && D;
  cols.push_back(feita);
  TColumn botao;
  botao.FieldName = QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO");
  botao.Title = QStringLiteral(" ");
  botao.CellButton = true;
  botao.ReadOnly = true;
  botao.Visible = N && D;
  cols.push_back(botao);
  cxGrid2Level1NotasFat->setColumns(std::move(cols));
}

// Needs no undo step, because both transfer handlers act only while new invoicing is chosen.
void TF_eDocCancelamento::rdbNovoFaturamentoClick(TComponent*) {
  habilitaCamposMotivo();
  exibeTransferencia();
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(TComponent*) {
  // Undone before habilitaCamposMotivo runs, because that method disables and empties the
  // destination edit, and desfazTransferencias tests this edit to find the single transfer. If the
  // undo is refused, the reason goes back to new invoicing, so the transferred boxes keep a
  // matching choice on screen.
  if (!desfazTransferencias()) {
    rdbNovoFaturamento->setChecked(true);
    Abort();
  }
  habilitaCamposMotivo();
  exibeTransferencia();
}

// Returns only for an accepted text; a shorter one leaves through Abort(), so the caller need not
// test the result. A text of 14 characters is refused, one of 15 passes.
bool TF_eDocCancelamento::validaJustificativa(const QString& justificativa) {
  if (justificativa.size() < 15) {
    MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  return true;
}

void TF_eDocCancelamento::validaReimpressao(const QString&) {}

void TF_eDocCancelamento::ValidarRecepcaoFisica() {
  const bool grade = gridEmUso();
  // The typed number counts only in the single-document mode; otherwise the reception comes from
  // the current row.
  const double recepcao = !grade && !edtRecepcaoFisica->Text().isEmpty() ? inteiro(edtRecepcaoFisica->Text())
                                                                          : colunaAtual("ID_RECEPCAO_PRODUTO");
  // The reception must be closed, of type 'N', belong to the current row's invoice and company,
  // and have items, and the invoice's order must have an item with MODO_EMBARQUE 'L'. Keep these
  // conditions in step with sqlPesquisaRecepcaoFisica, or the search would offer receptions that
  // are refused here.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) AS TOTAL FROM ZORDA_VEN.RECEPCAO_PRODUTO RP\n"
      " WHERE RP.ID_RECEPCAO_PRODUTO = :RECEPCAO AND RP.TIPO_RECEPCAO = 'N' AND RP.DATA_ENCERRAMENTO IS NOT NULL\n"
      "   AND RP.CODIGO_EMPRESA = :EMPRESA AND RP.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
      "   AND EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ITEM_PEDIDO IP\n"
      "                WHERE NS.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA\n"
      "                  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'L')\n"
      "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_RECEPCAO_PRODUTO IR WHERE IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)"));
  q->paramByName(QStringLiteral("RECEPCAO")).setAsFloat(recepcao);
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaAtual());
  q->paramByName(QStringLiteral("NOTA")).setAsFloat(colunaAtual("SEQUENCIAL_NOTA"));
  q->open();
  if (q->fieldByName(QStringLiteral("TOTAL")).asFloat() == 0) {
    const QString texto =
        QString::fromUtf8("não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!");
    // Names the document because the grid holds several. aviso does not come back, so the general
    // message below is only for the single mode.
    if (grade)
      aviso(QString::fromUtf8("Documento Nº ") + selecao()->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() + QStringLiteral(", ") +
            texto);
    aviso(QString::fromUtf8("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!"));
  }
}

// Returns quietly when the destination is acceptable or absent and leaves through Abort()
// otherwise, so code after a call may rely on the order.
void TF_eDocCancelamento::ValidaPedidoDestino() {
  const bool grade = gridEmUso();
  const double pedido = !grade && !edtPedidoDestino->Text().isEmpty() ? inteiro(edtPedidoDestino->Text())
                                                                       : colunaAtual("SEQUENCIAL_PEDIDO_DESTINO");
  if (pedido == 0)
    return;
  // Once the transfer is done, the destination may itself hold the moved boxes and would fail the
  // shipping checks below, so a finished transfer skips them.
  if (rdbNovoFaturamento->Checked() &&
      ((visivel(pnlRealizouTransferencia) && ckbRealizaTransferencia->Checked()) ||
       (grade && colunaAtual("FINALIZADA_TRANFERENCIA_PEDIDO") > 0)))
    return;
  const FigurasPedido f = figurasPedido(pedido, empresaAtual());
  if (f.total == 0)
    aviso(QString::fromUtf8("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não "
                            "está na situação de Aprovado! Por favor, verifique!"));
  QString problema;
  // A load marked as shipped is refused only if it really has boxes. With EXPEDIDO 1, 3 boxes on
  // other orders and 2 of its own, the first message wins; with 0 and 2 the second appears; with 0
  // and 0 the order is accepted.
  if (f.expedido == 1 && f.expedidoPedido > 0)
    problema = QString::fromUtf8("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!");
  else if (f.expedido == 1 && f.expedidoPedidoAtual > 0)
    problema = QString::fromUtf8("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!");
  if (!problema.isEmpty()) {
    MessageDlg(problema, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Removes the refused number from where it was given, the edit or the current row, so that it
    // cannot be confirmed later. This has to happen before Abort() ends the handler.
    if (podeFocar(edtPedidoDestino) && !edtPedidoDestino->Text().isEmpty()) {
      edtPedidoDestino->setText(QString());
      ckbRealizaTransferencia->setChecked(false);
    } else if (!selecao()->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).isNull()) {
      selecao()->edit();
      selecao()->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).clear();
      selecao()->post();
    }
    Abort();
  }
  // One item whose product is listed in GRUPO_PRODUTO, either as the product itself or as the one
  // replaced, is enough to refuse the order, since its boxes must be transferred by hand.
  auto similares = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) AS TOTAL FROM ZORDA_VEN.ITEM_PEDIDO IP\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO\n"
      "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.GRUPO_PRODUTO G\n"
      "                WHERE G.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO OR G.PRODUTO_SUBSTITUIDO = IP.SEQUENCIAL_PRODUTO)"));
  similares->paramByName(QStringLiteral("PEDIDO")).setAsFloat(pedido);
  similares->open();
  if (similares->fieldByName(QStringLiteral("TOTAL")).asFloat() > 0)
    aviso(QString::fromUtf8("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                            "transferência de produtos Expedidos manualmente! "));
  auto composicao = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NVL(P.ROMANEIO_COMPOSICAO, 0) AS ROMANEIO_COMPOSICAO,\n"
      "       NVL(ZORDA_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL), 0) AS COMPOSICAO_VIRTUAL\n"
      "  FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.PRODUTO P\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO"));
  composicao->paramByName(QStringLiteral("PEDIDO")).setAsFloat(pedido);
  composicao->open();
  if (!composicao->isEmpty() && (composicao->fieldByName(QStringLiteral("ROMANEIO_COMPOSICAO")).asFloat() == 1 ||
                                 composicao->fieldByName(QStringLiteral("COMPOSICAO_VIRTUAL")).asFloat() == 1))
    aviso(QString::fromUtf8("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
                            "transferência de produtos Expedidos manualmente!"));
}

// Reports refusal as false instead of aborting, so that the caller can fall back to the earlier
// order. Any box on the new destination refuses it, whatever the load's EXPEDIDO mark says, unlike
// in ValidaPedidoDestino.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
  if (vDestino == vOrigem) {
    MessageDlg(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return false;
  }
  // An unchanged destination is not checked again, because it may hold boxes from this dialog's
  // own transfer. With old 200 and new 200 no query runs; with new 300 and 2 boxes on it the order
  // is refused.
  if (vDestino != vOldDestino && figurasPedido(vDestino, empresaAtual()).expedidoPedidoAtual > 0) {
    MessageDlg(QString::fromUtf8("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TComponent*) { ValidarRecepcaoFisica(); }

// oldPedido is the destination accepted last and newPedido the one now typed; together they tell
// whether a transfer made earlier has to be undone. If ValidaPedidoDestino aborts, both keep their
// values.
void TF_eDocCancelamento::edtPedidoDestinoExit(TComponent*) {
  ValidaPedidoDestino();
  newPedido = edtPedidoDestino->Text().isEmpty() ? 0 : inteiro(edtPedidoDestino->Text());
  // Falling back to the old order makes the two equal, so a refused entry does not set off the
  // undo below.
  if (newPedido > 0 && !ValidaPedido(colunaAtual("SEQUENCIAL_PEDIDO"), newPedido, oldPedido))
    newPedido = oldPedido;
  // Going from 200 to 300 first undoes the transfer to 200. desfazTransferencias takes that order
  // from vPedidoDestino, not from the edit, which already shows 300. If the undo is refused, 200
  // is put back.
  if (oldPedido > 0 && newPedido != oldPedido && !desfazTransferencias()) {
    // The cast to qint64 avoids the six-digit format of QString::number(double), which would turn
    // 1234567 into 1.23457e+06.
    edtPedidoDestino->setText(QString::number(qint64(oldPedido)));
    newPedido = oldPedido;
  }
  oldPedido = newPedido;
}

// Single entry to the transfer for both the button and the grid rows. Callers take a false result
// as boxes still left to move.
bool TF_eDocCancelamento::transferir(double origem, double destino) {
  if (!transferenciaExpedicao.transferir)
    manager_->indisponivel(QString::fromUtf8("Transferir Expedição"), kTelaTransferencia);
  return transferenciaExpedicao.transferir(this, origem, destino);
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(TComponent*) {
  // Refreshes vPedidoDestino from the edit. It becomes 0 for withdrawal or unreadable text, and
  // the click then does nothing.
  atribuiDadosCancelamento();
  if (vPedidoDestino < 1 || !selecaoAberta())
    return;
  ckbRealizaTransferencia->setChecked(transferir(colunaAtual("SEQUENCIAL_PEDIDO"), vPedidoDestino));
  // Recorded even after an incomplete transfer, because some boxes may have moved; changing the
  // destination later then still leads to the undo.
  oldPedido = vPedidoDestino;
  if (ckbRealizaTransferencia->Checked())
    MessageDlg(QString::fromUtf8("Transferência Concluída"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  else
    MessageDlg(QString::fromUtf8("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                                 "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\""),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

void TF_eDocCancelamento::botaoTransferenciaLinhaClick(TComponent*) {
  if (!selecaoAberta())
    return;
  // Takes the destination from the row under the cursor; any reason other than new invoicing gives
  // 0 and ends the click.
  vPedidoDestino = rdbNovoFaturamento->Checked() ? int(colunaAtual("SEQUENCIAL_PEDIDO_DESTINO")) : 0;
  if (vPedidoDestino <= 0)
    return;
  const bool feita = transferir(colunaAtual("SEQUENCIAL_PEDIDO"), vPedidoDestino);
  if (feita)
    MessageDlg(QString::fromUtf8("Transferência Concluída"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  // The result is stored in the row because validaTransferenciaConcluida checks each document
  // there on confirming. A failed retry sets the flag back to 0.
  auto& q = *selecao();
  q.edit();
  q.fieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).setAsFloat(feita ? 1 : 0);
  q.post();
}

// True means that nothing stands in the way of going on, which includes having nothing to undo: no
// invoicing case, a closed selection, a missing order number, or a dialog already confirmed, whose
// transfers must stay.
bool TF_eDocCancelamento::desfazTransferenciaPedido(double AOrigem, double ADestino) {
  if (!vNotaFaturamento || !selecaoAberta() || vConfirma || AOrigem <= 0 || ADestino <= 0)
    return true;
  // Without the transfer screen nothing could have been moved.
  if (!transferenciaExpedicao.desfazer)
    return true;
  return transferenciaExpedicao.desfazer(this, AOrigem, ADestino);
}

// Undoes what this dialog transferred, for the single destination or row by row in the grid. False
// means that an undo was refused, and the callers then keep the old state or hold the dialog open.
bool TF_eDocCancelamento::desfazTransferencias() {
  if (!(vNotaFaturamento && selecaoAberta() && !vConfirma))
    return true;
  // habilitaCamposMotivo enables this edit only for one document with new invoicing, so the test
  // recognises the single mode.
  if (podeFocar(edtPedidoDestino) && vPedidoDestino > 0)
    return desfazTransferenciaPedido(colunaAtual("SEQUENCIAL_PEDIDO"), vPedidoDestino);
  if (!gridEmUso())
    return true;
  bool ok = true;
  auto& q = *selecao();
  // Stops after the first refused undo, leaving the rows behind it untouched.
  for (q.first(); !q.eof() && ok; q.next()) {
    vPedidoDestino = rdbNovoFaturamento->Checked() ? int(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).asFloat()) : 0;
    if (vPedidoDestino > 0) {
      ok = desfazTransferenciaPedido(q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat(), vPedidoDestino);
      // The flag falls to 0 only after a successful undo, so a refused row still counts as
      // transferred.
      if (ok) {
        q.edit();
        q.fieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).setAsFloat(0);
        q.post();
      }
    }
  }
  return ok;
}

// Runs after a cell edit: campo is the edited column, anterior its value before, and the row
// already holds the new value. Only the column that fits the chosen reason is handled.
void TF_eDocCancelamento::cxGrid2Level1NotasFatEditKeyDown(const QString& campo, const QVariant& anterior) {
  const QString editavel =
      rdbDesistenciaVenda->Checked() ? QStringLiteral("ID_RECEPCAO_PRODUTO") : QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO");
  if (campo.compare(editavel, Qt::CaseInsensitive) != 0)
    return;
  if (selecaoAberta() && editavel == QLatin1String("SEQUENCIAL_PEDIDO_DESTINO")) {
    const double antes = anterior.toDouble();
    // If the destination went from 200 to 300, the transfer to 200 is undone first; when that is
    // refused, 200 is written back. A previous value of 0 means there is nothing to undo.
    if (antes > 0 && antes != colunaAtual("SEQUENCIAL_PEDIDO_DESTINO") &&
        !desfazTransferenciaPedido(colunaAtual("SEQUENCIAL_PEDIDO"), antes)) {
      selecao()->edit();
      selecao()->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).setAsFloat(antes);
      selecao()->post();
    }
  }
  ValidaPedidoDestino();
  // Reached only if the validation did not abort, so a refused number keeps the cursor on its row.
  selecao()->next();
}

// For a single document the tick box decides, for the grid each row's flag must be 1. In the
// remaining cases, such as withdrawal, no transfer is due and the answer stays true.
bool TF_eDocCancelamento::validaTransferenciaConcluida() {
  bool ok = true;
  try {
    if (visivel(pnlRealizouTransferencia) && vNotaFaturamento) {
      ok = ckbRealizaTransferencia->Checked();
    } else if (rdbNovoFaturamento->Checked() && gridEmUso() && selecaoAberta()) {
      auto& q = *selecao();
      for (q.first(); !q.eof(); q.next())
        if (q.fieldByName(QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO")).asFloat() != 1)
          ok = false;
    }
  } catch (const std::exception&) {
    // An error while reading the rows counts as an incomplete transfer, so it blocks the
    // confirmation instead of letting it through.
    ok = false;
  }
  if (!ok)
    MessageDlg(QString::fromUtf8("ATENÇÃO!\nNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra "
                                 "serem transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência "
                                 "Expedição."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  return ok;
}

// Turns the controls into the values handed to the manager and zeroes the number that does not fit
// the reason. Withdrawal with reception 45 gives "D", 45 and 0; new invoicing with order 200 gives
// "N", 0 and 200. In the grid mode the edits are empty, so both numbers are 0 and the real ones
// stay in the rows.
void TF_eDocCancelamento::atribuiDadosCancelamento() {
  const bool desistencia = rdbDesistenciaVenda->Checked();
  vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
  vRecepcaoFisica = desistencia ? inteiro(edtRecepcaoFisica->Text()) : 0;
  vPedidoDestino = desistencia ? 0 : inteiro(edtPedidoDestino->Text());
}

// Confirms the cancellation. Each failed check leaves through Abort(), so the manager receives
// nothing and the dialog stays open until all of them pass.
void TF_eDocCancelamento::SpeedButton3Click(TComponent*) {
  validaJustificativa(MemoJustificativaCancelamento->Text());
  if (vNotaFaturamento) {
    const bool desistencia = rdbDesistenciaVenda->Checked();
    if (!desistencia && !rdbNovoFaturamento->Checked())
      aviso(QString::fromUtf8("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"));
    if (gridEmUso()) {
      auto& q = *selecao();
      // An abort inside the loop leaves the cursor on the row named in the message, ready for
      // correction.
      for (q.first(); !q.eof(); q.next()) {
        const QString numero = q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
        if (desistencia && vExigeRecepcaoFisicaDesistencia && q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).isNull())
          aviso(QString::fromUtf8("ATENÇÃO!\nPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                  "encerrada para Documento Nº ") +
                numero + QStringLiteral(",\n e a mesma se encontra sem preenchimento! Por favor, verifique!"));
        if (!desistencia && q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")).isNull())
          aviso(QString::fromUtf8("ATENÇÃO!\nPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
                                  "Documento Nº ") +
                numero + QStringLiteral(",\n e o mesmo se encontra sem preenchimento! Por favor, verifique!"));
      }
    } else if (desistencia) {
      // An empty reception is accepted when the company does not require one or no document has
      // reader items.
      if (vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia && edtRecepcaoFisica->Text().isEmpty()) {
        MessageDlg(QString::fromUtf8("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                                     "encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        edtRecepcaoFisica->setFocus();
        Abort();
      }
    } else if (edtPedidoDestino->Text().isEmpty()) {
      MessageDlg(QString::fromUtf8("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o "
                                   "mesmo se encontra sem preenchimento! Por favor, verifique!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      edtPedidoDestino->setFocus();
      Abort();
    }
    // Comes after the checks for missing numbers, so the user is asked for a destination before
    // being told that its transfer is incomplete.
    if (!validaTransferenciaConcluida())
      Abort();
  }
  // The filter may go only after the checks: a row without reader items has no destination and
  // would be refused by the loop above. The manager then sees its full selection again.
  selecao()->setFiltered(false);
  // The isActive() test comes first so that no field is read from a closed query; in that case
  // imprime keeps its value.
  if (manager_->Q_ParametrosVenda.isActive() &&
      manager_->Q_ParametrosVenda.fieldByName(QStringLiteral("UTILIZA_NFE")).asFloat() == 1)
    imprime = 0;
  atribuiDadosCancelamento();
  manager_->dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, imprime, vRecepcaoFisica,
                              vPedidoDestino, true);
  // Set before Close(), because FormClose would otherwise undo the transfers that were just
  // confirmed.
  vConfirma = true;
  Close();
}

// Leaves without confirming: the manager gets the data with a final false, where the confirmation
// passes true. vConfirma stays unset, so the closing goes through the undo in FormClose.
void TF_eDocCancelamento::B_SairClick(TComponent*) {
  atribuiDadosCancelamento();
  manager_->dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, 0, vRecepcaoFisica, vPedidoDestino,
                              false);
  selecao()->setFiltered(false);
  Close();
}

// Undoing here covers closing by other means than the Sair button as well. If the undo is refused
// the dialog stays open, so boxes are not left on the destination without a cancellation.
void TF_eDocCancelamento::FormClose(TComponent*, TCloseAction& Action) {
  if (!vConfirma && !desfazTransferencias())
    Action = TCloseAction::caNone;
}

QString TF_eDocCancelamento::sqlPesquisaRecepcaoFisica() const {
  // The keys go into the text through qint64 so that large values are written as plain digits, not
  // in exponent form.
  const QString n = QString::number(qint64(colunaAtual("SEQUENCIAL_NOTA"))), e = QString::number(qint64(empresaAtual()));
  return QString::fromUtf8(
             "SELECT RP.ID_RECEPCAO_PRODUTO AS \"Nº Recepção Física\", RP.DATA_RECEPCAO AS \"Data Recepção\"\n"
             "  FROM ZORDA_VEN.RECEPCAO_PRODUTO RP\n"
             " WHERE RP.TIPO_RECEPCAO = 'N' AND RP.DATA_ENCERRAMENTO IS NOT NULL AND RP.CODIGO_EMPRESA = %1\n"
             "   AND RP.SEQUENCIAL_NOTA_SAIDA = %2\n"
             "   AND EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ITEM_PEDIDO IP\n"
             "                WHERE NS.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA\n"
             "                  AND IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'L')\n"
             "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_RECEPCAO_PRODUTO IR WHERE IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)\n"
             " ORDER BY RP.ID_RECEPCAO_PRODUTO DESC")
      .arg(e, n);
}

// Offers approved orders of the company that have a load and no boxes yet. A typed number skips
// this list, so ValidaPedidoDestino and ValidaPedido check the order again.
QString TF_eDocCancelamento::sqlPesquisaPedidoDestino() const {
  return QString::fromUtf8(
             "SELECT P.SEQUENCIAL_PEDIDO AS \"Nº Pedido Destino\", P.CODIGO_CLIENTE AS \"Cliente\", E.FANTASIA AS \"Nome Fantasia\",\n"
             "       P.DATA_EMISSAO AS \"Data Emissao\"\n"
             "  FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ENTIDADE E\n"
             " WHERE P.CODIGO_EMPRESA = %1 AND P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
             "   AND E.CODIGO_ENTIDADE = P.CODIGO_CLIENTE\n"
             "   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.ITEM_PEDIDO_LOTE L\n"
             "                    WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
             "                      AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
             " ORDER BY P.SEQUENCIAL_PEDIDO DESC")
      .arg(QString::number(qint64(empresaAtual())));
}

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(TComponent*) {
  if (!spBtnPesquisaRecepFisica->isEnabled())
    return;
  auto* p = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(this);
  const QVariant v = p->Open(sqlPesquisaRecepcaoFisica(), 1, 1, 3, zorda::framework::pgWordSearch);
  // Freed before the test so that the search form is released on a cancelled search too.
  p->Free();
  if (v.isNull())
    return;
  edtRecepcaoFisica->setFocus();
  edtRecepcaoFisica->setText(v.toString());
  // Called directly because setting the text does not leave the edit; the chosen reception is thus
  // checked at once.
  edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(TComponent*) {
  if (!spBtnPesquisaPedidoDestino->isEnabled())
    return;
  auto* p = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(this);
  const QVariant v = p->Open(sqlPesquisaPedidoDestino(), 1, 2, 3, zorda::framework::pgWordSearch);
  p->Free();
  if (v.isNull())
    return;
  edtPedidoDestino->setFocus();
  edtPedidoDestino->setText(v.toString());
  // Runs the same path as leaving the edit, so choosing another order from the search also undoes
  // a transfer to the previous one.
  edtPedidoDestinoExit(edtPedidoDestino);
}

}  // namespace zorda::edoc
