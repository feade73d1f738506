/*
 * Runs a modal window that manages electronic fiscal documents for one invoice, a load or a
 * purchase order. The constructor names the queries, builds the controls and binds their events;
 * after that an entry method picks the visible tabs, opens its list query, reads the company
 * parameters from that list and blocks in ShowModal. Which tab is visible then decides what the
 * selection buttons, the show handler and the tab-change handler act on. Ticks live in each list's
 * SEL column, and selecionarNFe turns them into the numbered IN-clause lists before it reopens its
 * query. The order is fixed: the parameter step takes the company code from whichever list is
 * already open.
 */
#include "edoc/U_eDoc.h"

#include "edoc/U_eDoc_CTe_sql.h"
#include "edoc/U_eDoc_sql.h"
#include "edoc/U_eDoc_NFCe_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::edoc {

using zorda::framework::DataModule_Library;
using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;
using zorda::framework::RetornaConfig;

LibraryGlobal<TF_eDoc> F_eDoc;

namespace {
// A click on a label runs a handler (the access-key texts open their menu).
class CliqueRotulo : public QObject {
 public:
  CliqueRotulo(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
  // Runs the handler on release of whichever mouse button was used, then returns the base result.
  // QObject's own filter returns false, so the label still receives the event and handles it as
  // usual.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease)
      f_();
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> f_;
};

// When vIdentificador equals this text, the received-note queries and the DFe view come into play;
// with another value they are ignored even if their data is still loaded.
const QString kNotaEntrada = QStringLiteral("Ex_F_Nota_Entrada_Novo");

// The form becomes the button's owner, while parent is the panel it is drawn on. Captions are
// decoded as UTF-8 because they hold accented letters; names are plain Latin-1.
TButton* botao(TF_eDoc* f, QWidget* parent, QLayout* layout, const char* name, const char* caption) {
  auto* b = new TButton(f, parent, QString::fromLatin1(name), QString::fromUtf8(caption));
  layout->addWidget(b);
  return b;
}
}  // namespace

// Each query listed here takes the address of the data module's Database1, so DataModule_Library
// has to resolve before the form is constructed. The data sources are bound to their queries at
// the same time, which lets the layout code attach controls to them while the queries are still
// closed.
TF_eDoc::TF_eDoc(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_eDoc")),
      Q_NFe(&DataModule_Library->Database1),
      Q_Romaneio(&DataModule_Library->Database1),
      Q_OrdemCompra(&DataModule_Library->Database1),
      Q_NotasDestinadas(&DataModule_Library->Database1),
      Q_NFeSelecionada(&DataModule_Library->Database1),
      Q_Parametros(&DataModule_Library->Database1),
      Q_ParametrosVenda(&DataModule_Library->Database1),
      Q_UsuarioPreferencias(&DataModule_Library->Database1),
      Q_NotasPlugBoleto(&DataModule_Library->Database1),
      Q_NotaSaidaPlugBoleto(&DataModule_Library->Database1),
      Q_ParametrosPlugBoleto(&DataModule_Library->Database1),
      DS_NFe(&Q_NFe),
      DS_Romaneio(&Q_Romaneio),
      DS_OrdemCompra(&Q_OrdemCompra),
      DS_NotasDestinadas(&Q_NotasDestinadas),
      Q_Observacoes(&DataModule_Library->Database1),
      DS_Observacoes(&Q_Observacoes),
      Q_Obs_Bancos(&DataModule_Library->Database1),
      Q_SolicitaPlugBoleto(&DataModule_Library->Database1),
      Q_MDFe(&DataModule_Library->Database1),
      Q_MDFeSelecionado(&DataModule_Library->Database1),
      DS_MDFe(&Q_MDFe),
      Q_NFSe(&DataModule_Library->Database1),
      DS_NFSe(&Q_NFSe),
      Q_Viagem(&DataModule_Library->Database1),
      Q_Cte(&DataModule_Library->Database1),
      Q_CTeSelecionado(&DataModule_Library->Database1),
      Q_VerificaFat_NFe_CTe(&DataModule_Library->Database1),
      DS_Viagem(&Q_Viagem),
      DS_Cte(&Q_Cte) {
  setCaption(QStringLiteral("Gerenciador e-Doc"));
  buildQueries();
  // This has to come before the three calls that follow: it creates the CTe, Viagem, MDFe and NFSe
  // tab sheets and leaves them empty and hidden.
  buildLayout();
  buildCTe();
  buildMDFe();
  buildNFSe();
}

TF_eDoc::~TF_eDoc() = default;

// Gives each query its name and SQL text but opens none of them. Parameters such as ID_NOTA_FISCAL
// or CODIGO_EMPRESA are filled in by the entry methods and abreParametros just before opening.
void TF_eDoc::buildQueries() {
  const auto q = [](zorda::data::Query& query, const char* name, const QString& text) {
    query.name = QString::fromLatin1(name);
    query.sql().setText(text);
  };
  q(Q_NFe, "Q_NFe", sql::nfe());
  q(Q_Romaneio, "Q_Romaneio", sql::romaneio());
  q(Q_OrdemCompra, "Q_OrdemCompra", sql::ordemCompra());
  q(Q_NotasDestinadas, "Q_NotasDestinadas", sql::notasDestinadas());
  q(Q_NFeSelecionada, "Q_NFeSelecionada", sql::nfeSelecionada());
  q(Q_Parametros, "Q_Parametros", sql::parametros());
  q(Q_Parametros_NFCe_DBE, "Q_Parametros_NFCe_DBE", sqlnfce::parametrosNFCeDBE());
  q(Q_NFCe, "Q_NFCe", sqlnfce::nfce());
  q(Q_Cancelamento_NFCe, "Q_Cancelamento_NFCe", sqlnfce::cancelamentoNFCe());
  q(Q_ParametrosVenda, "Q_ParametrosVenda", sql::parametrosVenda());
  q(Q_UsuarioPreferencias, "Q_UsuarioPreferencias", sql::usuarioPreferencias());
  q(Q_NotasPlugBoleto, "Q_NotasPlugBoleto", sql::notasPlugBoleto());
  q(Q_NotaSaidaPlugBoleto, "Q_NotaSaidaPlugBoleto", sql::notaSaidaPlugBoleto());
  q(Q_ParametrosPlugBoleto, "Q_ParametrosPlugBoleto", sql::plugBoleto());
  q(Q_Obs_Bancos, "Q_Obs_Bancos", sql::obsBancos());
  q(Q_SolicitaPlugBoleto, "Q_SolicitaPlugBoleto", sql::solicitaPlugBoleto());
  // These hooks belong to the query, so they run on each open no matter which method asks for it.
  // A caller of these five queries doesn't have to invoke the handler itself.
  Q_NotasPlugBoleto.beforeOpen = [this](zorda::data::DataSet& d) { Q_NotasPlugBoletoBeforeOpen(d); };
  Q_NotaSaidaPlugBoleto.beforeOpen = [this](zorda::data::DataSet& d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
  Q_ParametrosPlugBoleto.beforeOpen = [this](zorda::data::DataSet& d) { Visi(d); };
  Q_Obs_Bancos.beforeOpen = [this](zorda::data::DataSet& d) { Q_Obs_BancosBeforeOpen(d); };
  Q_SolicitaPlugBoleto.beforeOpen = [this](zorda::data::DataSet& d) { Q_SolicitaPlugBoletoBeforeOpen(d); };
  // The lists post their ticks into their cache; nothing goes back to the database.
  Q_Romaneio.setCachedUpdates(true);
  Q_OrdemCompra.setCachedUpdates(true);
  Q_NFeSelecionada.setCachedUpdates(true);
  // Sets the display mask of one column. A column that the SELECT does not return is skipped, so
  // changing the SQL costs the formatting but raises no error. The masks keep two decimals for
  // money and three for weight.
  const auto formato = [](zorda::data::Query& query, const char* campo, const char* mascara) {
    if (auto* f = query.findField(QString::fromLatin1(campo)))
      f->setDisplayFormat(QString::fromLatin1(mascara));
  };
  // The masks are applied after each open, because the field lookup goes to the result set that
  // has just been opened.
  Q_NFe.afterOpen = [formato, this](zorda::data::DataSet&) { formato(Q_NFe, "VALOR_TOTAL", "#,0.00"); };
  Q_OrdemCompra.afterOpen = [formato, this](zorda::data::DataSet&) { formato(Q_OrdemCompra, "VALOR_TOTAL", "#,0.00"); };
  Q_Romaneio.afterOpen = [formato, this](zorda::data::DataSet&) {
    formato(Q_Romaneio, "VALOR_TOTAL", "#,0.00");
    formato(Q_Romaneio, "PESO_BRUTO", "#,0.000");
    // Holds the load number of the row the query stands on after opening, or 0 when the list is
    // empty. selecionaLinhas reopens Q_Romaneio when selecting or deselecting, so this value is
    // renewed then too, not just when the window is entered.
    v_sequencial_romaneio_selecionado =
        Q_Romaneio.isEmpty() ? 0 : Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger();
  };
}

// Stacks the window from top to bottom: certificate bar, alert bar, pages, selection buttons,
// operation panel and the print panel used without NF-e. Only the pages get a stretch factor at
// this level, so they take up spare height. Events are bound last, once the controls they refer to
// exist.
void TF_eDoc::buildLayout() {
  resize(1000, 605);
  auto* client = new QVBoxLayout(ClientArea);
  client->setContentsMargins(4, 4, 4, 4);

  pnlVerificaCertificado = new TPanel(this, ClientArea, QStringLiteral("pnlVerificaCertificado"));
  auto* cert = new QHBoxLayout(pnlVerificaCertificado);
  lblInfoCertificado = new TLabel(this, pnlVerificaCertificado, QStringLiteral("lblInfoCertificado"));
  lblInfoCertificado->setAlignment(Qt::AlignCenter);
  lblDataCertificado = new TLabel(this, pnlVerificaCertificado, QStringLiteral("lblDataCertificado"), QStringLiteral("Data Certificado"));
  lblInfoDataCertificado = new TLabel(this, pnlVerificaCertificado, QStringLiteral("lblInfoDataCertificado"));
  cert->addWidget(lblInfoCertificado, 1);
  cert->addWidget(lblDataCertificado);
  cert->addWidget(lblInfoDataCertificado);
  client->addWidget(pnlVerificaCertificado);

  pnlAlerta = new TPanel(this, ClientArea, QStringLiteral("pnlAlerta"));
  auto* alerta = new QHBoxLayout(pnlAlerta);
  lblTextoDocumentosPendentes = new TLabel(this, pnlAlerta, QStringLiteral("lblTextoDocumentosPendentes"));
  btnContingencia = new TButton(this, pnlAlerta, QStringLiteral("btnContingencia"),
                                QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
  alerta->addWidget(lblTextoDocumentosPendentes, 1);
  alerta->addWidget(btnContingencia);
  client->addWidget(pnlAlerta);

  // ---- pages
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  client->addWidget(PageControl1, 1);
  TabSheetNFe = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetNFe"), QStringLiteral("NFe"));
  TabSheetRomaneio = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetRomaneio"), QStringLiteral("Romaneio"));
  TabSheetOrdemCompra = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetOrdemCompra"), QStringLiteral("Ordem de Compra"));
  TabSheetCTe = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetCTe"), QStringLiteral("CTe"));
  TabSheetViagem = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetViagem"), QStringLiteral("Viagem"));
  TabSheetMDFe = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetMDFe"), QStringLiteral("MDFe"));
  TabSheetNFSe = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetNFSe"), QStringLiteral("NFSe"));
  TabSheetDFe = new TTabSheet(this, PageControl1, QStringLiteral("TabSheetDFe"), QStringLiteral(" DFe "));

  // NFe: one note as labelled fields.
  {
    auto* grid = new QGridLayout(TabSheetNFe);
    // Each pair is a caption and the Q_NFe column shown beside it. Adding a pair adds a grid row,
    // and the component names are derived from the column, so a column should appear once.
    const std::pair<const char*, const char*> campos[] = {
        {"ID", "ID_NOTA_FISCAL"},         {"Tipo", "TIPO"},           {"Documento", "NUMERO_DOCUMENTO"},
        {"Entidade", "ID_ENTIDADE_DEST"}, {"Razão Social", "NOME_DEST"}, {"Data Emissão", "DATA_EMISSAO"},
        {"Valor", "VALOR_TOTAL"},         {"Chave de Acesso", "CHAVE_ACESSO"}, {"Situação", "SITUACAO_NOTA"},
        {"Modo", "MODO"},                 {"Protocolo", "PROTOCOLO"}, {"Feito por", "USUARIO"}};
    int row = 0;
    for (const auto& [titulo, campo] : campos) {
      grid->addWidget(new TLabel(this, TabSheetNFe, QStringLiteral("lbl%1").arg(QString::fromLatin1(campo)), QString::fromUtf8(titulo)), row, 0);
      auto* t = new TDBText(this, TabSheetNFe, QStringLiteral("DBText_%1").arg(QString::fromLatin1(campo)));
      t->setDataSource(&DS_NFe);
      t->setDataField(QString::fromLatin1(campo));
      // Remembers the access-key text while looping, as the event section at the end installs a
      // click filter on it. Taking CHAVE_ACESSO out of the list would leave that code without a
      // label to work on.
      if (QLatin1String(campo) == QLatin1String("CHAVE_ACESSO"))
        DBText4 = t;
      grid->addWidget(t, row++, 1);
    }
    GroupCancelamento = new TGroupBox(this, TabSheetNFe, QStringLiteral("GroupCancelamento"), QStringLiteral("Cancelamento"));
    auto* gc = new QVBoxLayout(GroupCancelamento);
    for (const char* campo : {"PROTOCOLO_CANCELAMENTO", "USUARIO_CANCELAMENTO"}) {
      auto* t = new TDBText(this, GroupCancelamento, QStringLiteral("DBText_%1").arg(QString::fromLatin1(campo)));
      t->setDataSource(&DS_NFe);
      t->setDataField(QString::fromLatin1(campo));
      gc->addWidget(t);
    }
    // After the loop row equals the number of pairs, 12 here (rows 0 to 11 are taken), so the
    // cancellation box lands right below them and spans both columns.
    grid->addWidget(GroupCancelamento, row, 0, 1, 2);
  }
  // Romaneio and Ordem de Compra: lists whose first column ticks the note.
  const auto lista = [this](TTabSheet* tab, const char* name, zorda::data::DataSource* ds, bool carga) {
    // Builds one tickable list inside the given tab and returns its grid. Both invoice lists share
    // the same leading columns; carga adds those that make sense for a load, such as carrier,
    // weight and redelivery.
    auto* layout = new QVBoxLayout(tab);
    auto* g = new TcxGridDBTableView(this, tab, QString::fromLatin1(name));
    std::vector<TColumn> cols;
    // SEL is the one column not made by readOnlyColumn. The selection code later reads it as 1 for
    // ticked and writes 1 or 0 back.
    TColumn sel;
    sel.FieldName = QStringLiteral("SEL");
    sel.Title = QStringLiteral(" ");
    sel.CheckBox = true;
    sel.Width = 24;
    cols.push_back(sel);
    cols.push_back(readOnlyColumn("ID_NOTA_FISCAL", "ID", 60));
    cols.push_back(readOnlyColumn("SERIE", "Série", 40));
    cols.push_back(readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 80));
    cols.push_back(readOnlyColumn("SITUACAO_NOTA", "Situação", 100));
    cols.push_back(readOnlyColumn("MODO", "Modo", 100));
    cols.push_back(readOnlyColumn("NOME_DEST", "Destinatário", 200));
    cols.push_back(readOnlyColumn("DATA_EMISSAO", "Emissão", 80));
    cols.push_back(readOnlyColumn("VALOR_TOTAL", "Valor", 90));
    if (carga) {
      cols.push_back(readOnlyColumn("CATEGORIA", "Categoria", 100));
      cols.push_back(readOnlyColumn("ESPECIE_COBRANCA", "Cobrança", 90));
      cols.push_back(readOnlyColumn("BANCO", "Banco", 90));
      cols.push_back(readOnlyColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 70));
      cols.push_back(readOnlyColumn("TRANSPORTADORA", "Transportadora", 150));
      cols.push_back(readOnlyColumn("PESO_BRUTO", "Peso Bruto", 80));
      cols.push_back(readOnlyColumn("REENTREGA", "Reentrega", 60));
      cols.push_back(readOnlyColumn("NUMERO_PEDIDO", "Pedido", 70));
    }
    g->setColumns(cols);
    g->setDataSource(ds);
    layout->addWidget(g);
    return g;
  };
  GridRomaneio = lista(TabSheetRomaneio, "GridRomaneio", &DS_Romaneio, true);
  GridOrdemCompra = lista(TabSheetOrdemCompra, "GridOrdemCompra", &DS_OrdemCompra, false);
  {
    auto* layout = new QVBoxLayout(TabSheetDFe);
    for (const char* campo : {"NOTA_ENTRADA", "ESPECIE", "NOME_EMITENTE", "DATA_EMISSAO", "VALOR_TOTAL",
                              "CHAVE_ACESSO_NFE", "SITUACAO_NOTA", "MODO", "PROTOCOLO"}) {
      auto* t = new TDBText(this, TabSheetDFe, QStringLiteral("DBTextDFe_%1").arg(QString::fromLatin1(campo)));
      t->setDataSource(&DS_NotasDestinadas);
      t->setDataField(QString::fromLatin1(campo));
      // The same arrangement as DBText4, for the received note: the label is kept because the
      // click filter is installed on it later.
      if (QLatin1String(campo) == QLatin1String("CHAVE_ACESSO_NFE"))
        DBTextChaveDFe = t;
      layout->addWidget(t);
    }
  }
  // These pages start hidden, as their content depends on the kind of document being managed.
  for (TTabSheet* t : {TabSheetCTe, TabSheetViagem, TabSheetMDFe, TabSheetNFSe})
    t->setTabVisible(false);
  ppChaveAcesso = new TPopupMenu(this, QStringLiteral("ppChaveAcesso"));
  CopiarChaveAcesso1 = new TMenuItem(this, ppChaveAcesso, QStringLiteral("CopiarChaveAcesso1"), QStringLiteral("Copiar Chave Acesso"));

  // ---- selection panel
  Panel4 = new TPanel(this, ClientArea, QStringLiteral("Panel4"));
  auto* sel = new QHBoxLayout(Panel4);
  b_SelecionarTodos = botao(this, Panel4, sel, "b_SelecionarTodos", "Selecionar Todos");
  b_DesmarcarTodos = botao(this, Panel4, sel, "b_DesmarcarTodos", "Desmarcar Todos");
  b_InverterSelecao = botao(this, Panel4, sel, "b_InverterSelecao", "Inverter Seleção");
  btnExportaRomaneioExcel = botao(this, Panel4, sel, "btnExportaRomaneioExcel", "Exportar para Excel");
  // The Excel export and the undo button belong to the load view; gerenciarRomaneio makes both
  // visible.
  btnExportaRomaneioExcel->setVisible(false);
  btnDesfazer = botao(this, Panel4, sel, "btnDesfazer", "Desfazer Faturamento");
  btnDesfazer->setVisible(false);
  sel->addStretch();
  client->addWidget(Panel4);

  // ---- operation panel
  Panel1 = new TPanel(this, ClientArea, QStringLiteral("Panel1"));
  auto* p1 = new QHBoxLayout(Panel1);
  auto* ops = new QGridLayout;
  lblOperacoes = new TLabel(this, Panel1, QStringLiteral("lblOperacoes"), QStringLiteral("Operações"));
  lblExtras = new TLabel(this, Panel1, QStringLiteral("lblExtras"), QStringLiteral("Extras"));
  LblDanfeDacte = new TLabel(this, Panel1, QStringLiteral("LblDanfeDacte"), QStringLiteral("DANFE"));
  ops->addWidget(lblOperacoes, 0, 0, 1, 4);
  // The variable col is reused for three button columns. Each addLayout call hands the finished
  // column to ops, which then owns it, so col can be pointed at a new layout without losing the
  // old one.
  auto* col = new QVBoxLayout;
  btnEnvia = botao(this, Panel1, col, "btnEnvia", "Envia");
  btnResolve = botao(this, Panel1, col, "btnResolve", "Resolve");
  btnCancela = botao(this, Panel1, col, "btnCancela", "Cancela");
  btnInutiliza = botao(this, Panel1, col, "btnInutiliza", "Inutiliza");
  btnEncerra = botao(this, Panel1, col, "btnEncerra", "Encerra");
  btnEncerra->setVisible(false);
  ops->addLayout(col, 1, 0);
  col = new QVBoxLayout;
  col->addWidget(LblDanfeDacte);
  btnImprime = botao(this, Panel1, col, "btnImprime", "Imprime");
  btnPreview = botao(this, Panel1, col, "btnPreview", "Preview");
  btnReenvia = botao(this, Panel1, col, "btnReenvia", "Reenvia Email");
  btnExporta = botao(this, Panel1, col, "btnExporta", "Exporta XML");
  ops->addLayout(col, 1, 1);
  col = new QVBoxLayout;
  col->addWidget(lblExtras);
  btnDocumentos = botao(this, Panel1, col, "btnDocumentos", "Documentos");
  BtnCertificados = botao(this, Panel1, col, "BtnCertificados", "Certificados");
  btnComprovante = botao(this, Panel1, col, "btnComprovante", "Comprovantes");
  BtnMonitoramento = botao(this, Panel1, col, "BtnMonitoramento", "Monitoramento");
  btnTermoCompromisso = botao(this, Panel1, col, "btnTermoCompromisso", "Termo Compromisso");
  // One "Observações" per tab: the load's and the purchase order's invoices, the trip's CT-e.
  btnObservacoesRomaneio = botao(this, Panel1, col, "btnObservacoesRomaneio", "Observações");
  btnObservacoesCompraGado = botao(this, Panel1, col, "btnObservacoesCompraGado", "Observações");
  // Three buttons carry the same caption but have separate handlers. The load's button starts
  // visible, and the entry methods and PageControl1Change swap them so that the one fitting the
  // tab is shown.
  btnObservacoesCompraGado->setVisible(false);
  btnObservacoesViagem = botao(this, Panel1, col, "btnObservacoesViagem", "Observações");
  btnObservacoesViagem->setVisible(false);
  ops->addLayout(col, 1, 2);
  p1->addLayout(ops);

  GroupBoxProgresso = new TGroupBox(this, Panel1, QStringLiteral("GroupBoxProgresso"), QStringLiteral("Progresso"));
  auto* gp = new QVBoxLayout(GroupBoxProgresso);
  RichProgresso = new TRichEdit(this, GroupBoxProgresso, QStringLiteral("RichProgresso"));
  gp->addWidget(RichProgresso);
  p1->addWidget(GroupBoxProgresso, 1);

  // Shares the row with the progress box. Both have stretch 1, so the progress box has the space
  // to itself while this panel is hidden, and they divide it when a communication failure is
  // displayed.
  pnlStatusComunicacaoManager = new TPanel(this, Panel1, QStringLiteral("pnlStatusComunicacaoManager"));
  auto* ps = new QVBoxLayout(pnlStatusComunicacaoManager);
  MemoMensagemFalhaComunicacao = new TMemo(this, pnlStatusComunicacaoManager, QStringLiteral("MemoMensagemFalhaComunicacao"));
  MemoMensagemFalhaComunicacao->setReadOnly(true);
  {
    QPalette pal = MemoMensagemFalhaComunicacao->palette();
    pal.setColor(QPalette::Text, Qt::red);
    MemoMensagemFalhaComunicacao->setPalette(pal);
  }
  ps->addWidget(MemoMensagemFalhaComunicacao);
  pnlStatusComunicacaoManager->setVisible(false);
  p1->addWidget(pnlStatusComunicacaoManager, 1);

  GroupBoxEdoc = new TGroupBox(this, Panel1, QStringLiteral("GroupBoxEdoc"), QStringLiteral("Gerenciador e-Doc"));
  auto* ge = new QVBoxLayout(GroupBoxEdoc);
  lblAmbiente = new TLabel(this, GroupBoxEdoc, QStringLiteral("lblAmbiente"));
  lblModo = new TLabel(this, GroupBoxEdoc, QStringLiteral("lblModo"), QStringLiteral("Modo"));
  lblSefaz = new TLabel(this, GroupBoxEdoc, QStringLiteral("lblSefaz"));
  lblScan = new TLabel(this, GroupBoxEdoc, QStringLiteral("lblScan"));
  comboModo = new TComboBox(this, GroupBoxEdoc, QStringLiteral("comboModo"));
  comboModo->setItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SCAN"), QStringLiteral("EPEC")});
  comboModo->setItemIndex(0);
  btnAtualizaStatus = new TButton(this, GroupBoxEdoc, QStringLiteral("btnAtualizaStatus"), QStringLiteral("Atualiza"));
  GroupBoxMotivoContingencia = new TGroupBox(this, GroupBoxEdoc, QStringLiteral("GroupBoxMotivoContingencia"), QStringLiteral("Motivo Contingência"));
  auto* gm = new QVBoxLayout(GroupBoxMotivoContingencia);
  ComboBoxMotivoContingencia = new TComboBox(this, GroupBoxMotivoContingencia, QStringLiteral("ComboBoxMotivoContingencia"));
  gm->addWidget(ComboBoxMotivoContingencia);
  // The contingency reason stays hidden at first, in line with the mode combo starting at index 0,
  // Normal.
  GroupBoxMotivoContingencia->setVisible(false);
  CheckUtilizaImpressaoEdoc = new TCheckBox(this, GroupBoxEdoc, QStringLiteral("CheckUtilizaImpressaoEdoc"), QStringLiteral("Utilizar Gerenciador eDoc"));
  ComboBoxImpressoras = new TComboBox(this, GroupBoxEdoc, QStringLiteral("ComboBoxImpressoras"));
  ComboBoxImpressoras->setItems({QStringLiteral("Impressora Padrão eDoc")});
  for (QWidget* w : std::initializer_list<QWidget*>{lblAmbiente, lblModo, comboModo, lblSefaz, lblScan, btnAtualizaStatus,
                                                    GroupBoxMotivoContingencia, CheckUtilizaImpressaoEdoc, ComboBoxImpressoras})
    ge->addWidget(w);
  p1->addWidget(GroupBoxEdoc);
  client->addWidget(Panel1);

  // ---- print panel of companies without NF-e
  Pnl_Impressao = new TPanel(this, ClientArea, QStringLiteral("Pnl_Impressao"));
  auto* pi = new QHBoxLayout(Pnl_Impressao);
  btnImprimeSemNFe = botao(this, Pnl_Impressao, pi, "btnImprimeSemNFe", "Imprime");
  btnIntegral = botao(this, Pnl_Impressao, pi, "btnIntegral", "Integral");
  btnFormulario = botao(this, Pnl_Impressao, pi, "btnFormulario", "Formulário");
  btnComprovanteSemNFe = botao(this, Pnl_Impressao, pi, "btnComprovanteSemNFe", "Comprovante");
  btnDocumentosSemNFe = botao(this, Pnl_Impressao, pi, "btnDocumentosSemNFe", "Documentos");
  // Pnl_Impressao is the counterpart of Panel1: mostraPaineisNFe shows one and hides the other,
  // depending on whether the company uses NF-e.
  Pnl_Impressao->setVisible(false);
  client->addWidget(Pnl_Impressao);

  // Intervals are in milliseconds: 180000 is three minutes and 60000 is one minute. The first
  // timer switches itself off in its handler, so it acts once each time it is started.
  TimerAtualizaStatus = new TTimer(this, QStringLiteral("TimerAtualizaStatus"), 180000, true);
  TimerStandBy = new TTimer(this, QStringLiteral("TimerStandBy"), 60000, false);

  // ---- events
  PageControl1->OnChange = bindHandler<TF_eDoc>(this, &TF_eDoc::PageControl1Change);
  b_SelecionarTodos->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::b_SelecionarTodosClick);
  b_DesmarcarTodos->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::b_DesmarcarTodosClick);
  b_InverterSelecao->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::b_InverterSelecaoClick);
  CopiarChaveAcesso1->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::CopiarChaveAcesso1Click);
  // Labels have no click event bound here, so a filter supplies one. The filter is a child of its
  // label and is destroyed with it, which keeps the captured chave pointer valid for as long as
  // the filter can run. The click passes through dispatchEvent with the label as sender.
  for (TDBText* chave : {DBText4, DBTextChaveDFe})
    chave->installEventFilter(new CliqueRotulo(chave, [this, chave] { dispatchEvent(chave, [this, chave] { DBText4Click(chave); }); }));
  TimerAtualizaStatus->OnTimer = bindHandler<TF_eDoc>(this, &TF_eDoc::TimerAtualizaStatusTimer);
  TimerStandBy->OnTimer = bindHandler<TF_eDoc>(this, &TF_eDoc::TimerStandByTimer);
  btnAtualizaStatus->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnAtualizaStatusClick);
  comboModo->OnChange = bindHandler<TF_eDoc>(this, &TF_eDoc::comboModoChange);
  // comboModo has two handlers, one on change and this one on click, so code that alters the mode
  // has to take both into account.
  comboModo->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::comboModoCloseUp);
  btnContingencia->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnContingenciaClick);
  CheckUtilizaImpressaoEdoc->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::CheckUtilizaImpressaoEdocClick);
  ComboBoxImpressoras->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::ComboBoxImpressorasCloseUp);

  btnEnvia->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnEnviaClick);
  btnImprime->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnImprimeClick);
  BtnCertificados->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::BtnCertificadosClick);
  btnDocumentos->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnDocumentosClick);
  // The print panel's button reuses the handler of the operation panel's button, as
  // btnComprovanteSemNFe does further down. These handlers must therefore not assume that Panel1
  // is visible.
  btnDocumentosSemNFe->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnDocumentosClick);
  btnTermoCompromisso->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnTermoCompromissoClick);
  btnPreview->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnPreviewClick);
  BtnMonitoramento->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::BtnMonitoramentoClick);
  btnExportaRomaneioExcel->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnExportaRomaneioExcelClick);
  btnDesfazer->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnDesfazerClick);
  btnCancela->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnCancelaClick);
  btnResolve->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnResolveClick);
  btnInutiliza->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnInutilizaClick);
  btnExporta->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnExportaClick);
  btnReenvia->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnReenviaClick);
  btnEncerra->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnEncerraClick);
  btnObservacoesRomaneio->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnObservacoesRomaneioClick);
  btnObservacoesCompraGado->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnObservacoesCompraGadoClick);
  btnObservacoesViagem->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnObservacoesViagemClick);
  btnComprovante->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnComprovanteClick);
  btnComprovanteSemNFe->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnComprovanteClick);

  btnImprimeSemNFe->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnImprimeNotaClick);
  btnIntegral->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::BtnCancelaIntegralClick);
  btnFormulario->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::BtnCancelaFormularioClick);
}

// Never returns normally: it throws an Error naming the operation and the missing piece, so
// statements after a call to it are not reached. The two-argument arg() fills both placeholders in
// one pass, so a percent sign inside operacao is not expanded again.
void TF_eDoc::indisponivel(const QString& operacao, const QString& falta) {
  throw Error(QStringLiteral("A operação \"%1\" do Gerenciador e-Doc ainda não está disponível: %2 não está instalada.")
                  .arg(operacao, falta));
}

// ---------------------------------------------------------------- creation and show

void TF_eDoc::FormCreate(TComponent* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // Keeps a copy of the SQL text as it stands now. It has to be taken after buildQueries has set
  // that text, otherwise the copy would be empty.
  FSQLPlugBoleto = Q_ParametrosPlugBoleto.sql().text();
  FSemControle = false;
  vParametroDataFaturamento = 0;
  vDataFaturamento.clear();
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  // The layout code hides the CTe, Viagem, MDFe and NFSe pages but not this one, so it is hidden
  // here; gerenciarNFe shows it when visaoDFe holds.
  TabSheetDFe->setTabVisible(false);
}

// True for an imported received note opened from the entry-note screen. The tests run from left to
// right, so the IMPORTADA field is read only when the query is open and has a row. The identifier
// is checked as well, so a received note still loaded from an earlier call does not switch the
// view.
bool TF_eDoc::visaoDFe() {
  return Q_NotasDestinadas.isActive() && !Q_NotasDestinadas.isEmpty() &&
         Q_NotasDestinadas.fieldByName(QStringLiteral("IMPORTADA")).asInteger() == 1 && vIdentificador == kNotaEntrada;
}

void TF_eDoc::FormShow(TComponent* Sender) {
  // Adjusts the buttons to the tabs the entry method has already made visible, so tabs and queries
  // must be set up before ShowModal. Visibility set here overrides what an entry method chose for
  // the same control.
  TF_Single_Form5::FormShow(Sender);
  pnlAlerta->setVisible(false);
  pnlAlerta->setEnabled(false);
  carregarPreferenciasImpressao();
  lerModoOperacao();
  // The received-note view ends here. Going on would set BtnMonitoramento from the monitoring flag
  // and so could bring back a button that gerenciarNFe has just hidden; it would also run the
  // contingency steps, whose group box is not shown.
  if (visaoDFe()) {
    GroupBoxEdoc->setVisible(false);
    return;
  }
  const bool nfe = TabSheetNFe->TabVisible();
  // Certificates are offered for an own invoice on the NFe tab whose origin and status are both
  // "A". The query tests come before the field reads, so a closed or empty Q_NFe just gives a
  // hidden button.
  BtnCertificados->setVisible(nfe && Q_NFe.isActive() && !Q_NFe.isEmpty() &&
                              Q_NFe.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A") &&
                              Q_NFe.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A"));
  btnDocumentos->setVisible(nfe || TabSheetRomaneio->TabVisible() || TabSheetViagem->TabVisible() ||
                            TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
  btnTermoCompromisso->setVisible(TabSheetRomaneio->TabVisible());
  carregarPreferenciasImpressao();
  btnImprimeSemNFe->setEnabled(true);
  BtnMonitoramento->setVisible(utilizaSistemaMonitoramento);
  try {
    // EAbort is the only exception caught around this call; other errors leave FormShow. Because
    // the abort returns, the two steps after the try block are skipped and vPermiteContigenciaFSDA
    // keeps its earlier value.
    HabilitarControleContingenciaEPEC(true);
  } catch (const EAbort&) {
    return;  // the warning was shown; the show's remaining steps are skipped
  }
  TrataIndicadoresContingencia(formaEmissaoSelecionada());
  vPermiteContigenciaFSDA = permiteContingenciaFSDA();
}

void TF_eDoc::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_Single_Form5::FormClose(Sender, Action);
  // Empties the log at closing, so lines from this document do not appear when the window is shown
  // for another one.
  RichProgresso->Clear();
}

void TF_eDoc::FormCloseQuery(TComponent* Sender, bool& CanClose) {
  TF_Single_Form5::FormCloseQuery(Sender, CanClose);
  // The form always may close; a failure to save reaches the application's handler.
  CanClose = true;
  gravarPreferenciasImpressao();
}

// ---------------------------------------------------------------- parameters

void TF_eDoc::abreParametros() {
  // The company code comes from the list that is open at this moment, so the entry method has to
  // open its list first. Without a list the code is 0 and the parameter queries are opened for
  // company 0, which is why callers test Q_ParametrosVenda for emptiness before reading it.
  zorda::data::Query* lista = listaAtual();
  const double empresa = lista ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_Parametros.open();
  Q_ParametrosVenda.close();
  Q_ParametrosVenda.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ParametrosVenda.open();
}

void TF_eDoc::setarMonitoramento() {
  // Opens the parameters first, since both flags are read from Q_ParametrosVenda. With no
  // parameter row both flags become false. For example, monitoring switched on with layout "R"
  // gives true, while the same switch with another layout gives false.
  abreParametros();
  // Route monitoring is the switch with the 'R' layout; the other layouts go to the trip-monitoring
  // screen after each send.
  utilizaSistemaMonitoramento =
      !Q_ParametrosVenda.isEmpty() && Q_ParametrosVenda.fieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")).asInteger() == 1 &&
      Q_ParametrosVenda.fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString() == QLatin1String("R");
  utilizaIntegracaoSafeTrace =
      !Q_ParametrosVenda.isEmpty() && Q_ParametrosVenda.fieldByName(QStringLiteral("INTEGRA_SAFE_TRACE")).asInteger() == 1;
}

int TF_eDoc::paisEmpresa() {
  // A missing setting gives 0, and so does text that cannot be converted, because toInt returns 0
  // in that case. The result feeds the CODIGO_PAIS parameter and the country test in exibirLog.
  const QVariant v = RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA"));
  return v.isNull() ? 0 : v.toInt();
}

zorda::data::Query* TF_eDoc::listaAtual() {
  // Returns the first query in this fixed order that is open and has rows. Order matters when
  // several are open: with both Q_NFe and Q_Romaneio loaded, Q_NFe wins. Received notes come last
  // and count only for the entry-note identifier. The result can be null, which abreParametros
  // handles.
  for (zorda::data::Query* q : {&Q_NFe, &Q_Romaneio, &Q_OrdemCompra, &Q_Cte, &Q_Viagem, &Q_MDFe, &Q_NFSe})
    if (q->isActive() && !q->isEmpty())
      return q;
  if (Q_NotasDestinadas.isActive() && !Q_NotasDestinadas.isEmpty() && vIdentificador == kNotaEntrada)
    return &Q_NotasDestinadas;
  return nullptr;
}

bool TF_eDoc::guiaRecolhimento(int ordem, double empresa) {
  // True only when the first column is exactly 1. existeApuracaoAbateFechada treats its result
  // differently: there a value of 2 would also mean true, because it tests for greater than zero.
  auto q = zorda::framework::novaQuery(sql::guiaRecolhimento());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  q->paramByName(QStringLiteral("ID_ORDEM")).setAsFloat(ordem);
  q->open();
  return q->field(0).asInteger() == 1;
}

bool TF_eDoc::existeApuracaoAbateFechada(int ordem) {
  auto q = zorda::framework::novaQuery(sql::apuracaoAbateFechada());
  q->paramByName(QStringLiteral("ID_ORDEM")).setAsFloat(ordem);
  q->open();
  return q->field(0).asInteger() > 0;
}

// ---------------------------------------------------------------- entries

TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
  // Entry for a single invoice. It loads the note, then shows either the received-note view, the
  // own-invoice view or a warning, and returns the note's status after the window closes. Pages
  // are hidden and shown again on each call because the same form may have served another kind of
  // document before.
  for (TTabSheet* t : {TabSheetDFe, TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetRomaneio})
    t->setTabVisible(false);
  btnExportaRomaneioExcel->setVisible(false);
  TabSheetNFe->setTabVisible(true);
  PageControl1->setActivePage(TabSheetNFe);
  Panel4->setVisible(false);
  btnComprovante->setVisible(true);

  Q_NFe.close();
  Q_NFe.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id_nota_fiscal);
  Q_NFe.paramByName(QStringLiteral("CODIGO_PAIS")).setAsFloat(paisEmpresa());
  Q_NFe.open();
  // Received notes are queried only for the entry-note screen. For other callers visaoDFe is false
  // whatever this query still holds, because it checks the identifier too.
  if (vIdentificador == kNotaEntrada) {
    Q_NotasDestinadas.close();
    Q_NotasDestinadas.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id_nota_fiscal);
    Q_NotasDestinadas.open();
  }
  // Must follow the opening of Q_NFe and Q_NotasDestinadas, which supply the company code, and
  // come before utilizaNFe, which reads the Q_ParametrosVenda opened inside this call.
  setarMonitoramento();
  const bool utilizaNFe =
      !Q_ParametrosVenda.isEmpty() && Q_ParametrosVenda.fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() == 1;

  TNFe resultado;
  // Tested before Q_NFe is checked for rows, so an imported received note is shown even when Q_NFe
  // returned nothing.
  if (visaoDFe()) {
    TabSheetNFe->setTabVisible(false);
    TabSheetDFe->setTabVisible(true);
    PageControl1->setActivePage(TabSheetDFe);
    comboModo->setEnabled(false);
    Panel1->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{pnlVerificaCertificado, Pnl_Impressao, GroupCancelamento, GroupBoxEdoc,
                                                      lblOperacoes, lblExtras, btnEnvia, btnResolve, btnComprovante,
                                                      btnDocumentos, btnTermoCompromisso, btnEncerra, btnInutiliza,
                                                      BtnCertificados, btnCancela, btnReenvia, BtnMonitoramento})
      w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnPreview, btnImprime, btnExporta})
      w->setVisible(true);
    // The species decides the wording of the print section and of the tab. A value other than NFE
    // or CTE leaves both as they were; converting to upper case makes the comparison ignore case.
    const QString especie = Q_NotasDestinadas.fieldByName(QStringLiteral("ESPECIE")).asString().toUpper();
    if (especie == QLatin1String("NFE")) {
      LblDanfeDacte->setText(QStringLiteral("DANFE"));
      PageControl1->setTabText(TabSheetDFe->PageIndex(), QStringLiteral(" NFe "));
    } else if (especie == QLatin1String("CTE")) {
      LblDanfeDacte->setText(QStringLiteral("DACTE"));
      PageControl1->setTabText(TabSheetDFe->PageIndex(), QStringLiteral(" CTe "));
    }
    // Moves the three remaining buttons and their caption to the left, since the other operation
    // buttons are hidden in this view. Only x is fixed, plus the width of btnExporta; each control
    // keeps its own y.
    LblDanfeDacte->move(14, LblDanfeDacte->y());
    btnImprime->move(11, btnImprime->y());
    btnPreview->move(90, btnPreview->y());
    btnExporta->setGeometry(169, btnExporta->y(), 75, btnExporta->height());
    // This view sets up the connection but skips the certificate-expiry check that
    // mostraPaineisNFe makes for own invoices.
    if (utilizaNFe) {
      configurarConexao();
      Pnl_Impressao->setVisible(false);
      resize(width(), 531);
    }
    ShowModal();
  } else if (!Q_NFe.isEmpty()) {
    // The cancellation fields are shown only for status "C", and stay out of sight otherwise.
    GroupCancelamento->setVisible(Q_NFe.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C"));
    mostraPaineisNFe(utilizaNFe, 605);
    V_ExistGuiaRecolhimento = false;
    // Only notes with origin "FE" are traced back to an order. If the lookup gives no order number
    // the flag stays false; otherwise guiaRecolhimento decides it. This has to be settled before
    // ShowModal, because ShowModal does not return until the window closes.
    if (Q_NFe.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("FE")) {
      auto q = zorda::framework::novaQuery(sql::ordemDaNota());
      q->paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setAsFloat(Q_NFe.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).asFloat());
      q->open();
      if (!q->field(0).isNull())
        V_ExistGuiaRecolhimento =
            guiaRecolhimento(q->field(0).asInteger(), Q_NFe.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    }
    ShowModal();
  } else {
    MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    // No window was opened, so the caller receives the TNFe just as it was constructed, with no
    // note data filled in.
    return resultado;
  }
  // Read after the window closes, so the caller gets the status Q_NFe holds by then rather than
  // the one it had at the start. In the received-note view Q_NFe may be empty, and then the result
  // keeps its initial values.
  if (Q_NFe.isActive() && !Q_NFe.isEmpty()) {
    resultado.id_nota = Q_NFe.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asInteger();
    resultado.situacao = Q_NFe.fieldByName(QStringLiteral("SITUACAO")).asString();
    resultado.descricao_situacao = Q_NFe.fieldByName(QStringLiteral("SITUACAO_NOTA")).asString();
  }
  // Clears the flag so that it does not carry over to the next document managed by this same form
  // object.
  V_ExistGuiaRecolhimento = false;
  return resultado;
}

void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
  // Entry for the invoices of a purchase order. It opens the list first, stops with a warning if
  // there are none, and otherwise prepares parameters, connection and the two order flags before
  // blocking in ShowModal.
  for (TTabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetRomaneio, TabSheetViagem, TabSheetNFe})
    t->setTabVisible(false);
  btnExportaRomaneioExcel->setVisible(false);
  btnComprovante->setVisible(false);
  if (const int c = GridOrdemCompra->columnOfField(QStringLiteral("ID_NOTA_FISCAL")); c >= 0) {
    // Works on a copy of the column set and hands it back through setColumns. Only visibility
    // changes: the column remains part of the set, and selecionarNFe still asks this grid for
    // ID_NOTA_FISCAL by name. Repeating it on a later call changes nothing further.
    std::vector<TColumn> cols = GridOrdemCompra->Columns;
    for (auto& col : cols)
      if (col.FieldName == QLatin1String("ID_NOTA_FISCAL"))
        col.Visible = false;
    GridOrdemCompra->setColumns(cols);
  }
  TabSheetOrdemCompra->setTabVisible(true);
  // The load's remarks button gives way to the purchase order's button, which has its own handler.
  btnObservacoesRomaneio->setVisible(false);
  btnObservacoesCompraGado->setVisible(true);
  PageControl1->setActivePage(TabSheetOrdemCompra);
  Q_OrdemCompra.close();
  Q_OrdemCompra.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(id_ordem_compra);
  Q_OrdemCompra.open();
  Panel4->setVisible(true);
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  // Clears both order flags on each way out, including the early return for an empty list and an
  // exception from the steps below. Since ShowModal blocks, the flags keep their values for as
  // long as the window is open.
  struct Reset {
    TF_eDoc* f;
    ~Reset() {
      f->V_ValidaSigSifApuracaoFechamentoAbate = false;
      f->V_ExistGuiaRecolhimento = false;
    }
  } reset{this};
  if (Q_OrdemCompra.isEmpty()) {
    MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  // Runs only once Q_OrdemCompra is known to have rows, because the company code is taken from an
  // open list that is not empty.
  abreParametros();
  configurarConexao();
  VerificaVencimentoCertificado(QStringLiteral("nfe"));
  carregarMotivosContingencia();
  V_ValidaSigSifApuracaoFechamentoAbate = existeApuracaoAbateFechada(id_ordem_compra);
  V_ExistGuiaRecolhimento =
      guiaRecolhimento(id_ordem_compra, Q_OrdemCompra.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  ShowModal();
}

// Switches between the full operation panel and the small print panel. alturaComNFe matters only
// with NF-e. Without it the height is 607 minus that of Panel1: a Panel1 of 200 would give 407.
// The NF-e branch also sets up the connection and checks the certificate, which a company without
// NF-e doesn't need.
void TF_eDoc::mostraPaineisNFe(bool utilizaNFe, int alturaComNFe) {
  if (!utilizaNFe) {
    Panel1->setVisible(false);
    pnlVerificaCertificado->setVisible(false);
    Pnl_Impressao->setVisible(true);
    resize(width(), 607 - Panel1->height());
    btnFormulario->setEnabled(false);
  } else {
    configurarConexao();
    VerificaVencimentoCertificado(QStringLiteral("nfe"));
    pnlVerificaCertificado->setVisible(true);
    carregarMotivosContingencia();
    Panel1->setVisible(true);
    Pnl_Impressao->setVisible(false);
    resize(width(), alturaComNFe);
  }
}

void TF_eDoc::gerenciarRomaneio() {
  // Cleans up however the entry ends, by return or by exception. It empties IN list 14 and closes
  // the queries, so a caller that fills that list has to fill it again for each call.
  struct Fim {
    TF_eDoc* f;
    ~Fim() {
      // An exception leaving a destructor would end the program, so errors are stopped here. If
      // clearing the list fails, the closing loop is skipped as well, because both are in the same
      // try block.
      try {
        LimpaClausulaIn(14);
        for (zorda::data::Query* q :
             {&f->Q_NFe, &f->Q_Romaneio, &f->Q_OrdemCompra, &f->Q_NotasDestinadas, &f->Q_NFeSelecionada, &f->Q_Parametros,
              &f->Q_ParametrosVenda, &f->Q_UsuarioPreferencias, &f->Q_NotasPlugBoleto, &f->Q_NotaSaidaPlugBoleto,
              &f->Q_ParametrosPlugBoleto, &f->Q_Obs_Bancos, &f->Q_SolicitaPlugBoleto, &f->Q_Viagem, &f->Q_Cte,
              &f->Q_CTeSelecionado, &f->Q_VerificaFat_NFe_CTe})
          q->close();
      } catch (...) {
        // the entry's own error, if any, is the one the caller sees
      }
    }
  } fim{this};
  for (TTabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetNFe})
    t->setTabVisible(false);
  TabSheetRomaneio->setTabVisible(true);
  PageControl1->setActivePage(TabSheetRomaneio);
  btnExportaRomaneioExcel->setVisible(true);
  btnDesfazer->setVisible(true);
  btnComprovante->setVisible(true);
  Panel4->setVisible(true);
  Q_Romaneio.close();
  // No parameter is set on this query here, unlike those of the other two entries. Opening it also
  // runs the afterOpen handler, which sets the display masks and the current load number.
  Q_Romaneio.open();
  setarMonitoramento();
  // An empty load returns without a message and without showing the window; the other two entries
  // warn the user in that case. The cleanup object still runs.
  if (Q_Romaneio.isEmpty())
    return;
  const bool utilizaNFe =
      !Q_ParametrosVenda.isEmpty() && Q_ParametrosVenda.fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() == 1;
  mostraPaineisNFe(utilizaNFe, 600);
  // The trip tab of the first row's load, when its invoices travel on CT-e.
  Q_Romaneio.first();
  // Taken again after moving to the first row, so that the two calls below work with that row's
  // load. Both run before ShowModal, while the tabs are still being prepared.
  v_sequencial_romaneio_selecionado = Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger();
  habilitaEdoc_Nfe_Cte(v_sequencial_romaneio_selecionado);
  atualizarMDFeViagem(v_sequencial_romaneio_selecionado, 0);
  ShowModal();
}

// ---------------------------------------------------------------- log and buttons

void TF_eDoc::exibirLog(const QString& texto, const QColor& cor) {
  // Compares the RGB values rather than the QColor objects, so two blacks stored in different
  // colour models still count as equal. The colour also decides the last argument of addLine,
  // which is true for lines that are not black.
  const bool preto = cor.rgb() == clBlack.rgb();
  RichProgresso->addLine(texto, cor, !preto);
  // The log can be written while the box is hidden or disabled, for example before the window is
  // shown; focus is moved only when the box can take it.
  if (RichProgresso->isVisible() && RichProgresso->isEnabled())
    RichProgresso->setFocus();
  // For country code 5860 the text is also shown in a dialog, whatever its colour. An empty line
  // is logged without one, and the country setting is not even read in that case.
  if (!texto.isEmpty() && paisEmpresa() == 5860)
    MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r") + texto,
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  // Repaint the line now; user input stays queued so that no action starts inside another.
  RichProgresso->repaint();
  // Events other than user input are still delivered here, timers included. Code that logs in the
  // middle of an operation must allow for a timer handler running before this call returns.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_eDoc::habilitarBotoes(bool habilitar, bool manterExtras) {
  // Sets the operation buttons together; BtnCertificados and BtnMonitoramento are not touched. The
  // second pass matters only when disabling: with (false, true) btnEnvia goes grey while
  // btnDocumentos stays usable, whereas with (true, true) it changes nothing.
  for (TButton* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza, btnEncerra,
                     btnAtualizaStatus, btnObservacoesRomaneio, btnObservacoesCompraGado, btnObservacoesViagem, btnDocumentos, btnTermoCompromisso, btnComprovante, btnDesfazer})
    b->setEnabled(habilitar);
  if (manterExtras)
    for (TButton* b : {btnObservacoesRomaneio, btnObservacoesCompraGado, btnObservacoesViagem, btnDocumentos, btnTermoCompromisso, btnComprovante})
      b->setEnabled(true);
}

// ---------------------------------------------------------------- selection

void TF_eDoc::selecionaLinhasGrid(TCustomDBGrid* grid, zorda::data::Query& q, const QString& chave, Selecao modo) {
  // Copies key and tick of each grid row before anything is changed. The loop below moves the
  // cursor and posts records, so reading the grid during it could mix old and new states.
  std::vector<std::pair<QVariant, int>> linhas;
  for (int row = 0; row < grid->rowCount(); ++row)
    linhas.emplace_back(grid->rowValue(row, chave), grid->rowValue(row, QStringLiteral("SEL")).toInt());
  // Keeps the grid from following each locate and post. The call has to be paired with
  // enableControls, which is why the error path below restores it before throwing again.
  q.disableControls();
  try {
    for (const auto& [valor, atual] : linhas) {
      // Rows are found by key, so chave has to identify a row uniquely within q for each tick to
      // reach its own record. A key no longer found is skipped.
      if (!q.locate(chave, valor))
        continue;
      // Select gives 1 and deselect gives 0 whatever the old tick was. Invert turns 1 into 0 and
      // anything else into 1, so an empty SEL, read as 0, becomes ticked.
      const int novo = modo == Selecao::Seleciona ? 1 : modo == Selecao::Desmarca ? 0 : (atual == 1 ? 0 : 1);
      q.edit();
      q.fieldByName(QStringLiteral("SEL")).setValue(novo);
      q.post();
    }
  } catch (...) {
    q.enableControls();
    throw;
  }
  q.enableControls();
}

void TF_eDoc::selecionaLinhas(TCustomDBGrid* grid, zorda::data::Query& q, const QString& chave, Selecao modo) {
  // Selecting and deselecting begin from freshly read rows. Invert must not reopen the query,
  // because the ticks it has to reverse would be lost.
  if (modo != Selecao::Inverte) {
    q.close();
    q.open();
  }
  if (q.isEmpty())
    return;
  // The question appears only when selecting in the load list with more than 50 rows: 50 rows are
  // ticked without asking, 51 bring up the question. Answering no falls through to the last line,
  // which ticks all rows of the grid.
  if (modo == Selecao::Seleciona && &q == &Q_Romaneio && grid->rowCount() > 50 &&
      MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"),
                 MB_YESNO | MB_ICONQUESTION) == IDYES) {
    selecionaLinhasGrid(grid, q, chave, Selecao::Desmarca);
    // The first 50 are those at the top of the grid as currently displayed. Their keys are
    // collected before the locate calls start moving the cursor.
    std::vector<QVariant> primeiras;
    for (int row = 0; row < 50; ++row)
      primeiras.push_back(grid->rowValue(row, chave));
    q.disableControls();
    for (const QVariant& v : primeiras)
      if (q.locate(chave, v)) {
        q.edit();
        q.fieldByName(QStringLiteral("SEL")).setValue(1);
        q.post();
      }
    q.enableControls();
    return;
  }
  selecionaLinhasGrid(grid, q, chave, modo);
}

// The three selection buttons act on the list of the visible tab.
void TF_eDoc::selecionaNaAbaVisivel(Selecao modo) {
  // The NFSe and MDFe pages are checked before the others, so they win if another page is visible
  // too. Each branch passes the key column by which that list's rows are found again.
  if (abaNFSeAtiva()) {
    selecionaLinhas(cxGridNFSeDBTb, Q_NFSe, QStringLiteral("ID_NOTA_FISCAL"), modo);
    return;
  }
  if (abaMDFeAtiva()) {
    // Select and deselect start from the list as the database has it; invert works on the ticks shown.
    if (modo != Selecao::Inverte) {
      Q_MDFe.close();
      Q_MDFe.open();
    }
    selecionaLinhas(cxGridDBTVMDFe, Q_MDFe, QStringLiteral("NUMERO_MDFE"), modo);
  } else if (TabSheetOrdemCompra->TabVisible())
    selecionaLinhas(GridOrdemCompra, Q_OrdemCompra, QStringLiteral("NUMERO_DOCUMENTO"), modo);
  else if (TabSheetRomaneio->TabVisible())
    selecionaLinhas(GridRomaneio, Q_Romaneio, QStringLiteral("ID_NOTA_FISCAL"), modo);
  else if (TabSheetViagem->TabVisible() || TabSheetCTe->TabVisible()) {
    // If both pages are visible, the trip's list is the one that is changed, not the separate CT-e
    // list.
    const bool viagem = TabSheetViagem->TabVisible();
    {
      // Marks that a bulk change of the CT-e ticks is in progress. The earlier value is restored
      // instead of plain false, also after an exception, so a call made while the flag is already
      // set leaves it set.
      const bool antes = marcandoListaCTe_;
      marcandoListaCTe_ = true;
      try {
        selecionaLinhas(viagem ? cxGridDBTViagem : cxGridDBTCTeAvulso, viagem ? Q_Viagem : Q_Cte,
                        QStringLiteral("NUMERO_DOCUMENTO"), modo);
      } catch (...) {
        marcandoListaCTe_ = antes;
        throw;
      }
      marcandoListaCTe_ = antes;
    }
    // The buttons are brought up to date once, after the whole list has been changed and the flag
    // has been restored.
    habilitarBotoesSelecaoCTe();
  }
}

void TF_eDoc::b_SelecionarTodosClick(TComponent*) { selecionaNaAbaVisivel(Selecao::Seleciona); }

void TF_eDoc::b_DesmarcarTodosClick(TComponent*) { selecionaNaAbaVisivel(Selecao::Desmarca); }

void TF_eDoc::b_InverterSelecaoClick(TComponent*) { selecionaNaAbaVisivel(Selecao::Inverte); }

zorda::data::Query& TF_eDoc::selecionarNFe() {
  // Turns the selection of the visible tab into IN lists and returns the query opened on it: list
  // 1 takes invoice ids, list 10 receivable titles. Both are emptied first so that ids from an
  // earlier selection don't remain. The result refers to the member query, so a second call
  // replaces the rows a caller may still be reading.
  LimpaClausulaIn(1);
  LimpaClausulaIn(10);
  const auto marcadas = [](TCustomDBGrid* grid) {
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEL")).toInt() == 1)
        InsereClausulaIn(1, grid->rowValue(row, QStringLiteral("ID_NOTA_FISCAL")));
  };
  // This page shows a single note, so its id is taken without looking for a tick.
  if (TabSheetNFe->TabVisible()) {
    InsereClausulaIn(1, Q_NFe.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
  } else if (TabSheetNFSe->TabVisible()) {
    // The current row of the list and its receivable title.
    if (Q_NFSe.isActive() && !Q_NFSe.isEmpty()) {
      InsereClausulaIn(1, Q_NFSe.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
      // A service invoice may have no receivable title; then list 10 stays empty and only the
      // invoice id is passed on.
      if (!Q_NFSe.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).isNull())
        InsereClausulaIn(10, Q_NFSe.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
    }
  } else if (TabSheetOrdemCompra->TabVisible()) {
    marcadas(GridOrdemCompra);
  } else if (TabSheetRomaneio->TabVisible()) {
    // Counts the redeliveries among the ticked rows, starting from 0 on each call. With three rows
    // ticked, one of them marked "Sim", list 1 receives three ids and the counter ends at 1. Other
    // tabs leave the counter unchanged.
    V_QtdeReentradaSelecionado = 0;
    for (int row = 0; row < GridRomaneio->rowCount(); ++row)
      if (GridRomaneio->rowValue(row, QStringLiteral("SEL")).toInt() == 1) {
        InsereClausulaIn(1, GridRomaneio->rowValue(row, QStringLiteral("ID_NOTA_FISCAL")));
        if (GridRomaneio->rowValue(row, QStringLiteral("REENTREGA")).toString() == QLatin1String("Sim"))
          ++V_QtdeReentradaSelecionado;
      }
  }
  // Reopened only after the lists are complete; rows loaded before that belong to the earlier
  // selection.
  Q_NFeSelecionada.close();
  Q_NFeSelecionada.open();
  return Q_NFeSelecionada;
}

// ---------------------------------------------------------------- tabs, menu, timers

void TF_eDoc::PageControl1Change(TComponent*) {
  // Adapts the shared operation panel to the page just opened. The Viagem, MDFe and Romaneio pages
  // each reload what they need, set the print caption, choose the buttons and reconfigure the
  // connection. Other pages leave the panel as it is.
  if (PageControl1->ActivePage() == TabSheetViagem) {
    // Zero means no load has been set for the trip page, so Q_Viagem is left as it stands.
    // Otherwise its SQL is replaced and it is read again on each visit, which also discards rows
    // loaded with another statement.
    if (v_sequencial_romaneio_viagem != 0) {
      Q_Viagem.close();
      Q_Viagem.sql().setText(sql::viagemCteNfe());
      Q_Viagem.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(v_sequencial_romaneio_viagem);
      Q_Viagem.open();
    }
    LblDanfeDacte->setText(QStringLiteral("DACTE"));
    LblDanfeDacte->move(273, LblDanfeDacte->y());
    btnObservacoesRomaneio->setVisible(false);
    btnObservacoesViagem->setVisible(true);
    btnImprime->move(274, btnImprime->y());
    // Caption and positions are already adjusted at this point, but without a row there is no CNPJ
    // to configure the connection with, so the rest is skipped.
    if (!Q_Viagem.isActive() || Q_Viagem.isEmpty())
      return;
    for (TButton* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza})
      b->setVisible(true);
    for (TButton* b : {btnComprovante, btnTermoCompromisso, btnEncerra, BtnCertificados})
      b->setVisible(false);
    Q_Viagem.first();
    // The connection follows the CNPJ of the first row, hence the move to it just before. It comes
    // ahead of the mode list and the status request.
    configurarConexao(Q_Viagem.fieldByName(QStringLiteral("CNPJ")).asString());
    carregarModosCTe();
    try {
      atualizarStatusCTe();
    } catch (const std::exception& e) {
      // A failed status request is written to the log in red and goes no further, so the page
      // remains usable.
      exibirLog(exceptionText(e), clRed);
    }
    return;
  }
  if (PageControl1->ActivePage() == TabSheetMDFe) {
    // The list is read again on each visit to the page, so it shows the manifests as the database
    // has them now.
    Q_MDFe.close();
    Q_MDFe.open();
    btnEncerra->setVisible(true);
    btnExporta->setVisible(true);
    for (TButton* b : {btnInserirCondutor, btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnInutiliza,
                       BtnCertificados})
      b->setVisible(false);
    LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
    LblDanfeDacte->move(350, LblDanfeDacte->y());
    btnImprime->move(351, btnImprime->y());
    // With no manifest there is no issuer CNPJ, so the connection and the mode list keep their
    // previous setup.
    if (Q_MDFe.isEmpty())
      return;
    Q_MDFe.first();
    configurarConexao(Q_MDFe.fieldByName(QStringLiteral("EMITENTE_CNPJ")).asString());
    carregarMotivosContingencia();
    carregarModosMDFe();
    try {
      atualizarStatusMDFe();
    } catch (const std::exception& e) {
      exibirLog(exceptionText(e), clRed);
    }
    return;
  }
  if (PageControl1->ActivePage() != TabSheetRomaneio)
    return;
  // Brings back buttons that the trip and MDFe pages hide, which is needed because all pages share
  // one operation panel. A button newly hidden for one of those pages has to be added here too.
  for (TButton* b : {btnComprovante, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
    b->setVisible(true);
  btnEncerra->setVisible(false);
  BtnCertificados->setVisible(false);
  btnObservacoesViagem->setVisible(false);
  btnObservacoesRomaneio->setVisible(true);
  LblDanfeDacte->setText(QStringLiteral("DANFE"));
  LblDanfeDacte->move(273, LblDanfeDacte->y());
  btnImprime->move(274, btnImprime->y());
  // Called without a CNPJ here, unlike on the trip and MDFe pages. It also replaces the connection
  // one of those pages may have set up, so it must run whenever the user returns to the load.
  configurarConexao();
  carregarModos();
}

// Opens the menu at the mouse position, not at the label, so the sender is not needed.
void TF_eDoc::DBText4Click(TComponent*) { ppChaveAcesso->Popup(QCursor::pos()); }

void TF_eDoc::CopiarChaveAcesso1Click(TComponent*) {
  Clipboard::setAsText(Q_NFe.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
}

void TF_eDoc::TimerAtualizaStatusTimer(TComponent*) {
  // Allows a status refresh again and stops the timer, so the button is released once per start
  // and not every three minutes.
  btnAtualizaStatus->setEnabled(true);
  TimerAtualizaStatus->setEnabled(false);
}

// Repeats the contingency check that FormShow makes when the window opens, using the emission mode
// chosen at the time the timer fires.
void TF_eDoc::TimerStandByTimer(TComponent*) { TrataIndicadoresContingencia(formaEmissaoSelecionada()); }

}  // namespace zorda::edoc
