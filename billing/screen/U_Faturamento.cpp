/*
 * Drives the outbound billing screen: it lists the loads of a company and period, lets the user
 * mark them for billing, and shows the billing day with counts of its documents. The constructor
 * hangs handlers on the queries and then builds the controls; FormCreate fills the company list,
 * and FormShow picks company, parameters and starting page. A search goes through b_executaClick,
 * which turns page and filters into parameters and opens Q_Romaneio, whose own handlers refresh
 * parameters, observations and buttons. The chosen company is held by the combo's index into
 * empresas_ and by the current row of Q_Empresa, which must move together. Two openers at the end
 * create the screen and place it on a given load.
 */
#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Ordem_Carregamento.h"

#include "billing/screen/U_DocumentosInconsistentes.h"
#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Faturamento_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::DataModule_Library;
using zorda::framework::RetornaDataServidor;
using zorda::framework::RetornaEmpresa;
using zorda::framework::RetornaRamoAtividade;

// Both openers at the end of the code assign this before the screen is shown, so it refers to the
// screen created last.
LibraryGlobal<TF_Faturamento> F_Faturamento;
LibraryGlobal<TF_MensagemNossoNumero> F_MensagemNossoNumero;

namespace {

// These texts are keys as well as labels: periodo() and the search compare the combo's text with
// them word for word. A label changed here alone would fall through periodo() to a pair of null
// dates.
const QStringList kPeriodos = {QStringLiteral("Hoje"),           QStringLiteral("Ontem"),
                               QStringLiteral("Esta Semana"),    QStringLiteral("Semana Passada"),
                               QStringLiteral("Este Mês"),       QStringLiteral("Mês Passado"),
                               QStringLiteral("Periodo Personalizado")};

// Compares without regard to case, so "frig" counts as "FRIG". The answer gates three things: the
// timer's refresh of the list, the return to the remembered load after a search, and the display
// of b_distribuir.
bool frigOuSoap(const QString& ramo) {
  const QString r = ramo.toUpper();
  return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

// Sets both roles because labels and check boxes draw their text with WindowText and push buttons
// with ButtonText. corSituacao later reads the WindowText role back from the situation check
// boxes.
void setTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

}  // namespace

// Each data source takes the address of a query member, so the two live and die with the form.
// Q_RomaneioTMP, Q_Pedido_RomaneioTMP and Q_AgruparRomaneios get no database in this list, unlike
// the other queries.
TF_Faturamento::TF_Faturamento(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Faturamento")),
      Q_Romaneio(&DataModule_Library->Database1),
      DS_Romaneio(&Q_Romaneio),
      Q_Empresa(&DataModule_Library->Database1),
      Q_Parametros(&DataModule_Library->Database1),
      Q_ObservacaoFaturamento(&DataModule_Library->Database1),
      DS_ObservacaoFaturamento(&Q_ObservacaoFaturamento),
      Q_Painel(&DataModule_Library->Database1),
      Q_ControleDataFaturamento(&DataModule_Library->Database1),
      Q_ParametrosRomaneio(&DataModule_Library->Database1),
      Q_Pedido(&DataModule_Library->Database1),
      DS_Pedido(&Q_Pedido),
      Q_Item_Pedido(&DataModule_Library->Database1),
      DS_Item_Pedido(&Q_Item_Pedido),
      Q_PedidosExpedidos(&DataModule_Library->Database1),
      DS_PedidosExpedidos(&Q_PedidosExpedidos),
      DS_RomaneioTMP(&Q_RomaneioTMP),
      DS_Pedido_RomaneioTMP(&Q_Pedido_RomaneioTMP),
      Q_RomaneiosNaoFaturados(&DataModule_Library->Database1),
      Q_BuscaRomaneio(&DataModule_Library->Database1),
      Q_BuscaPedidosRomaneio(&DataModule_Library->Database1),
      Q_ModalidadePadrao(&DataModule_Library->Database1),
      DS_ModalidadePadrao(&Q_ModalidadePadrao),
      Q_UF(&DataModule_Library->Database1),
      Q_MDFe(&DataModule_Library->Database1),
      DS_MDFe(&Q_MDFe),
      DS_AgruparRomaneios(&Q_AgruparRomaneios) {
  // The query handlers set up first use controls that buildLayout creates last. They are harmless
  // while merely assigned, but no query with such a handler may be opened before buildLayout has
  // run.
  setCaption(QStringLiteral("Faturamento de Saída"));
  buildQueries();
  buildExpedicaoQueries();
  buildRomaneioQueries();
  buildPesagemQueries();
  buildLayout();
}

void TF_Faturamento::buildQueries() {
  Q_Romaneio.name = QStringLiteral("Q_Romaneio");
  Q_Romaneio.sql().setText(sql::romaneio());
  // With cached updates, a posted change such as a tick in SELECAO_EDOC stays in the client until
  // the updates are applied. Closing and reopening the list before that drops it.
  Q_Romaneio.setCachedUpdates(true);
  Q_Empresa.name = QStringLiteral("Q_Empresa");
  Q_Empresa.sql().setText(sql::empresa());
  Q_Parametros.name = QStringLiteral("Q_Parametros");
  Q_Parametros.sql().setText(sql::parametros());
  Q_ParametrosRomaneio.name = QStringLiteral("Q_ParametrosRomaneio");
  Q_ParametrosRomaneio.sql().setText(sql::parametros());
  Q_ObservacaoFaturamento.name = QStringLiteral("Q_ObservacaoFaturamento");
  Q_ObservacaoFaturamento.sql().setText(sql::observacaoFaturamento());
  Q_Painel.name = QStringLiteral("Q_Painel");
  Q_Painel.sql().setText(sql::painel());
  Q_ControleDataFaturamento.name = QStringLiteral("Q_ControleDataFaturamento");
  Q_ControleDataFaturamento.sql().setText(sql::controleDataFaturamento());
  Q_ControleDataFaturamento.setCachedUpdates(true);

  // Keeps vRamoAtividade in step with the current company row, so moving Q_Empresa is enough to
  // change the line of business. A row with code 0 stands for the working company, and its line of
  // business is looked up through RetornaEmpresa instead.
  Q_Empresa.afterScroll = [this](zorda::data::DataSet&) {
    if (Q_Empresa.isEmpty())
      return;
    const double codigo = Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    vRamoAtividade = RetornaRamoAtividade(codigo == 0 ? RetornaEmpresa().toDouble() : codigo);
  };
  Q_Empresa.afterOpen = Q_Empresa.afterScroll;
  // Both bind the billing date and the company list's key.
  auto bindDia = [this](zorda::data::DataSet& ds) {
    // The cast holds because this handler is hung on the two queries just below and nowhere else;
    // a data set without parameters must not be given it.
    auto& q = static_cast<zorda::data::Query&>(ds);
    // The date comes from the editable control even when its panel is hidden, so leDataFaturamento
    // should have filled that control before either query opens.
    q.paramByName(QStringLiteral("DATA_FATURAMENTO")).setAsDateTime(AdrockDateTimeEdit3_new->date().startOfDay());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
  };
  Q_Painel.beforeOpen = bindDia;
  Q_ControleDataFaturamento.beforeOpen = bindDia;
  // Runs at each opening of the list, whether from a search or from AtualizaListaRomaneios,
  // because field formats, parameters and the button state all depend on the rows just read.
  Q_Romaneio.afterOpen = [this](zorda::data::DataSet&) {
    const auto fmt = [this](const char* campo, const char* formato) {
      // findField gives null for a column the statement does not return, so a format for an absent
      // column is skipped rather than failing the opening.
      if (auto* f = Q_Romaneio.findField(QString::fromLatin1(campo)))
        f->setDisplayFormat(QString::fromLatin1(formato));
    };
    fmt("QUANTIDADE_GANCHO", "##,##0");
    fmt("QUANTIDADE_PALLET", "##,##0");
    fmt("VALOR_FRETE", "##,##0.0000");
    fmt("VALOR_FRETE_TABELA", "##,##0.0000");
    for (const char* c : {"DESPESA_ADICIONAL_PEDIDO", "TOTAL_FRETE_ROMANEIO", "VALOR_DESCARGA", "VALOR_PEDAGIO",
                          "VALOR_SEGURO", "CAPACIDADE_CARGA"})
      fmt(c, "##,##0.00");
    fmt("DESPESA_ADICIONAL_FRETE", ",0.00");
    // The parameters read are those of the company chosen in the combo, not of the first load, so
    // parametro() goes on answering for the chosen company after a search.
    reabreParametros(empresaDosParametros());
    b_ordem_entrega->setEnabled(!Q_Romaneio.isEmpty());
    // A first load without invoices hands its own company to empresa, replacing the value the
    // search set just before opening. Example: with NOTAS_FISCAIS at 0 the row's company is taken,
    // with 2 the searched company stays.
    if (!Q_Romaneio.isEmpty() && Q_Romaneio.fieldByName(QStringLiteral("NOTAS_FISCAIS")).asFloat() <= 0) {
      // The first row, as the list opens.
      empresa = Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    }
  };
  // Any post raises the flag, including those selecionaLinhas makes when it ticks or unticks
  // loads.
  Q_Romaneio.afterPost = [this](zorda::data::DataSet&) { grava_romaneio = true; };
  buildUpd_Romaneio();
  // Makes the observations a detail of the current load: each move rebinds the load's number and
  // reopens them. The button state follows the same move, since it depends on the row's company
  // and situation.
  Q_Romaneio.afterScroll = [this](zorda::data::DataSet&) {
    if (Q_Romaneio.isActive()) {
      Q_ObservacaoFaturamento.close();
      // With no load to point at, a null is bound instead of reading a field from an empty set.
      Q_ObservacaoFaturamento.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
          .setValue(Q_Romaneio.isEmpty() ? QVariant() : Q_Romaneio.fieldValue(QStringLiteral("SEQUENCIAL_ROMANEIO")));
      Q_ObservacaoFaturamento.open();
      // The group takes up room on the page only while the current load has observations to show.
      gpbObservacoesFaturamento->setVisible(!Q_ObservacaoFaturamento.isEmpty());
      AtualizaBotoesRomaneio();
    }
  };
}

// The order matters: a page's builder needs its tab sheet, the dashboard links need the count
// labels, and the context menu needs the buttons it presses. Handlers are bound here, but the data
// is first read in FormCreate and FormShow.
void TF_Faturamento::buildLayout() {
  // ---- toolbar, laid out by Tag
  B_Sair->Tag = 3;
  B_Sair->setHint(QStringLiteral("Fechar a tela"));
  SpeedButton2 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("Seleciona &Todos"));
  SpeedButton2->setVisible(false);
  B_Localiza = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"));
  B_Localiza->Tag = 1;
  B_Localiza->setHint(QStringLiteral("Localizar Romaneio"));
  b_frete = new TSpeedButton(this, ToolBar1, QStringLiteral("b_frete"), QStringLiteral("Fre&te"));
  b_frete->setVisible(false);
  b_frete->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_freteClick);  // reached with Ctrl+T
  b_distribuir = new TSpeedButton(this, ToolBar1, QStringLiteral("b_distribuir"), QStringLiteral("Dis&tribuir"));
  b_distribuir->setVisible(false);
  b_distribuir->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_distribuirClick);
  b_ordem_entrega = new TSpeedButton(this, ToolBar1, QStringLiteral("b_ordem_entrega"), QStringLiteral("&Ordem Entrega"));
  b_ordem_entrega->Tag = 2;
  b_ordem_entrega->setHint(QStringLiteral("Imprime Ordem de Entrega"));
  b_ordem_entrega->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_ordem_entregaClick);
  for (TSpeedButton* b : {SpeedButton2, B_Localiza, b_frete, b_distribuir, b_ordem_entrega}) {
    b->setGlyphAbove(true);
    ToolBar1->addControl(b);
  }
  B_Localiza->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_executaClick);
  SpeedButton2->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::SpeedButton2Click);

  auto* client = new QVBoxLayout(ClientArea);
  client->setContentsMargins(4, 4, 4, 4);

  // ---- top panel
  pnlTopoPrincipalFaturamento = new TPanel(this, ClientArea, QStringLiteral("pnlTopoPrincipalFaturamento"));
  client->addWidget(pnlTopoPrincipalFaturamento);
  // The panel keeps the original's heights (130 with the billing-day control, else 68): its columns
  // sit close, as the original's controls placed by hand did.
  auto* topo = new QHBoxLayout(pnlTopoPrincipalFaturamento);
  topo->setContentsMargins(4, 4, 4, 4);
  auto* empresaBox = new QVBoxLayout;
  empresaBox->addWidget(new TLabel(this, pnlTopoPrincipalFaturamento, QStringLiteral("Label1"), QStringLiteral("Empresa")));
  combo_empresas = new TComboBox(this, pnlTopoPrincipalFaturamento, QStringLiteral("combo_empresas"));
  combo_empresas->setMinimumWidth(300);
  empresaBox->addWidget(combo_empresas);
  empresaBox->addStretch();
  topo->addLayout(empresaBox);

  // Two panels show a billing date, and aplicaControleDataFaturamento leaves just one of them
  // visible. This one is the plain date, read-only because it merely reports what the database
  // answers.
  pnl_dataFaturamentoOriginal = new TPanel(this, pnlTopoPrincipalFaturamento, QStringLiteral("pnl_dataFaturamentoOriginal"));
  auto* original = new QVBoxLayout(pnl_dataFaturamentoOriginal);
  original->setContentsMargins(0, 0, 0, 0);
  original->addWidget(new TLabel(this, pnl_dataFaturamentoOriginal, QStringLiteral("Label2"), QStringLiteral("Data Faturamento")));
  AdrockDateTimeEdit3 = new TcxDateEdit(this, pnl_dataFaturamentoOriginal, QStringLiteral("AdrockDateTimeEdit3"));
  AdrockDateTimeEdit3->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  AdrockDateTimeEdit3->setReadOnly(true);
  AdrockDateTimeEdit3->setMinimumWidth(110);
  original->addWidget(AdrockDateTimeEdit3);
  original->addStretch();
  topo->addWidget(pnl_dataFaturamentoOriginal);

  pnl_DataFaturamento = new TPanel(this, pnlTopoPrincipalFaturamento, QStringLiteral("pnl_DataFaturamento"));
  auto* dia = new QGridLayout(pnl_DataFaturamento);
  dia->setContentsMargins(0, 0, 0, 0);
  dia->setVerticalSpacing(2);
  dia->addWidget(new TLabel(this, pnl_DataFaturamento, QStringLiteral("Label3"), QStringLiteral("Data Faturamento")), 0, 0);
  AdrockDateTimeEdit3_new = new TcxDateEdit(this, pnl_DataFaturamento, QStringLiteral("AdrockDateTimeEdit3_new"));
  AdrockDateTimeEdit3_new->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  AdrockDateTimeEdit3_new->setCalendarPopup(true);
  AdrockDateTimeEdit3_new->setMinimumWidth(110);
  dia->addWidget(AdrockDateTimeEdit3_new, 1, 0);
  pnl_EtiquetaSituacaoFat = new TLabel(this, pnl_DataFaturamento, QStringLiteral("pnl_EtiquetaSituacaoFat"), QStringLiteral("ABERTO"));
  pnl_EtiquetaSituacaoFat->setAlignment(Qt::AlignCenter);
  pnl_EtiquetaSituacaoFat->setAutoFillBackground(true);
  pnl_EtiquetaSituacaoFat->setMinimumWidth(90);
  dia->addWidget(pnl_EtiquetaSituacaoFat, 1, 1);
  btn_abrir = new TButton(this, pnl_DataFaturamento, QStringLiteral("btn_abrir"), QStringLiteral("Abrir"));
  btn_abrir->setHint(QStringLiteral("Abrir Data Faturamento"));
  btn_Fechar = new TButton(this, pnl_DataFaturamento, QStringLiteral("btn_Fechar"), QStringLiteral("Fechar"));
  btn_Fechar->setHint(QStringLiteral("Fechar Data Faturamento"));
  btnAtualizar = new TButton(this, pnl_DataFaturamento, QStringLiteral("btnAtualizar"), QStringLiteral("Atualizar"));
  btnAtualizar->setHint(QStringLiteral("Atualiza Controle Data Faturamento"));
  dia->addWidget(btn_abrir, 2, 0);
  dia->addWidget(btn_Fechar, 2, 1);
  dia->addWidget(btnAtualizar, 2, 2);
  lblAbertura = new TLabel(this, pnl_DataFaturamento, QStringLiteral("lblAbertura"));
  lblFechamento = new TLabel(this, pnl_DataFaturamento, QStringLiteral("lblFechamento"));
  dia->addWidget(new TLabel(this, pnl_DataFaturamento, QStringLiteral("Label4"), QStringLiteral("Abertura:")), 3, 0);
  dia->addWidget(lblAbertura, 3, 1, 1, 2);
  dia->addWidget(new TLabel(this, pnl_DataFaturamento, QStringLiteral("Label5"), QStringLiteral("Fechamento:")), 4, 0);
  dia->addWidget(lblFechamento, 4, 1, 1, 2);
  topo->addWidget(pnl_DataFaturamento);
  btn_abrir->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btn_abrirClick);
  btn_Fechar->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btn_FecharClick);
  btnAtualizar->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnAtualizarClick);
  // Typing, picking and leaving the field all end in the same handler. Code that sets this date
  // itself blocks the signals first, as leDataFaturamento does, so that a loaded date is not taken
  // for the user's choice.
  AdrockDateTimeEdit3_new->OnChange = bindHandler<TF_Faturamento>(this, &TF_Faturamento::AdrockDateTimeEdit3_newPropertiesChange);
  AdrockDateTimeEdit3_new->OnExit = AdrockDateTimeEdit3_new->OnChange;

  // Dashboard: title, count field, panel colour, count colour, hint.
  pnlDashBoard = new TPanel(this, pnlTopoPrincipalFaturamento, QStringLiteral("pnlDashBoard"));
  auto* painel = new QGridLayout(pnlDashBoard);
  painel->setContentsMargins(2, 2, 2, 2);
  painel->setSpacing(4);
  int posicao = 0;
  // One row per dashboard panel. contador is the address of the form's label field, so the loop
  // below can create the label and store it where AtualizaPainel will look for it.
  struct Quadro {
    const char* titulo;
    const char* nome;
    TLabel** contador;
    QColor cor;
    QColor corContador;
    const char* dica;
  };
  const Quadro quadros[] = {
      {"Faturadas", "DBTXT_Faturadas", &DBTXT_Faturadas, QColor(192, 220, 192), Qt::black,
       "Clique aqui para visualizar as notas Faturadas"},
      {"Autorizadas", "DBTXT_Autorizadas", &DBTXT_Autorizadas, Qt::white, Qt::black,
       "Clique aqui para visualizar as notas Autorizadas"},
      {"Digitação", "DBTXT_Digitacao", &DBTXT_Digitacao, QColor(255, 207, 207), Qt::red,
       "Clique aqui para visualizar as notas em Digitação"},
      {"Processamento", "DBTXT_Processamento", &DBTXT_Processamento, QColor(143, 181, 207), Qt::red,
       "Clique aqui para visualizar as notas em Processamento"},
      {"Contingências", "DBTXT_Contingencia", &DBTXT_Contingencia, QColor(255, 248, 179), Qt::red,
       "Clique aqui para visualizar as notas em Contingência"},
      {"Anteriores", "DBTXT_Anteriores", &DBTXT_Anteriores, QColor(255, 248, 179), Qt::red,
       "Clique aqui para visualizar as Contingências Anteriores"},
      {"Denegadas", "DBTXT_Denegadas", &DBTXT_Denegadas, Qt::white, Qt::black,
       "Clique aqui para visualizar as notas Denegadas"},
      {"Canceladas", "DBTXT_Canceladas", &DBTXT_Canceladas, Qt::white, Qt::black,
       "Clique aqui para visualizar as notas Canceladas"},
  };
  // The array's order is the order on screen, and the names of panel and title are cut from the
  // count's name, so a new panel needs only a new row here plus its count in AtualizaPainel.
  for (const Quadro& q : quadros) {
    const QString nome = QString::fromLatin1(q.nome);
    // mid(6) drops the prefix "DBTXT_", which has six characters: "DBTXT_Faturadas" gives the
    // panel "pnlFaturadas" and, below, the title "lblFaturadas".
    auto* p = new TPanel(this, pnlDashBoard, QStringLiteral("pnl") + nome.mid(6));
    // The rule names the panel by its object name because a style sheet also reaches the children,
    // and a label is a QFrame too. A bare QFrame selector would draw the border and background
    // around the title and the count as well.
    p->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; border: 1px solid #9a9a9a; border-radius: 8px; }")
                         .arg(p->objectName(), q.cor.name()));
    p->setToolTip(QString::fromUtf8(q.dica));
    p->setMinimumWidth(128);
    auto* v = new QHBoxLayout(p);
    v->setContentsMargins(6, 2, 6, 2);
    // The titles carry accents, as in "Digitação", so they are read as UTF-8; the object names are
    // plain ASCII and Latin-1 is enough for them.
    auto* titulo = new TLabel(this, p, QStringLiteral("lbl") + nome.mid(6), QString::fromUtf8(q.titulo));
    titulo->setAlignment(Qt::AlignCenter);
    *q.contador = new TLabel(this, p, nome, QStringLiteral("0"));
    (*q.contador)->setAlignment(Qt::AlignCenter);
    // The count's font starts from the label's own and grows by 3 points, so it follows the
    // application's font size.
    QFont f = (*q.contador)->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    (*q.contador)->setFont(f);
    setTextColor(*q.contador, q.corContador);
    (*q.contador)->setToolTip(QString::fromUtf8(q.dica));
    v->addWidget(titulo);
    v->addWidget(*q.contador);
    // Four panels to a row: "Anteriores" is at position 5, so it lands in row 5 / 4 = 1 and column
    // 5 % 4 = 1, under "Autorizadas".
    painel->addWidget(p, posicao / 4, posicao % 4);
    ++posicao;
  }
  topo->addWidget(pnlDashBoard);
  // It has to follow the loop, which is what creates the panels and fills in the count labels.
  ligaPaineisDocumentos(this);  // a click on a panel or its count lists its documents
  topo->addStretch();

  // ---- pages
  pgcPrincipal = new TPageControl(this, ClientArea, QStringLiteral("pgcPrincipal"));
  client->addWidget(pgcPrincipal, 1);
  tbsExpedicao = new TTabSheet(this, pgcPrincipal, QStringLiteral("tbsExpedicao"), QStringLiteral(" Expedição "));
  tbsRomaneio = new TTabSheet(this, pgcPrincipal, QStringLiteral("tbsRomaneio"), QStringLiteral(" Romaneio "));
  tbsFaturamento = new TTabSheet(this, pgcPrincipal, QStringLiteral("tbsFaturamento"), QStringLiteral(" Faturamento "));
  tbsMDFe = new TTabSheet(this, pgcPrincipal, QStringLiteral("tbsMDFe"), QStringLiteral(" MDFe "));
  buildExpedicaoLayout();
  buildRomaneioLayout();
  buildMDFeLayout();

  auto* fat = new QVBoxLayout(tbsFaturamento);
  auto* filtros = new QHBoxLayout;
  fat->addLayout(filtros);
  auto* per = new QVBoxLayout;
  auto* rotuloPeriodo = new TLabel(this, tbsFaturamento, QStringLiteral("Label6"), QStringLiteral("&Período"));
  per->addWidget(rotuloPeriodo);
  ComboPeriodo = new TComboBox(this, tbsFaturamento, QStringLiteral("ComboPeriodo"));
  rotuloPeriodo->setBuddy(ComboPeriodo);  // Alt+P goes to the period list
  ComboPeriodo->setItems(kPeriodos);
  // Index 0 is "Hoje", so the first search covers the server's current day whatever the two date
  // fields hold.
  ComboPeriodo->setItemIndex(0);
  per->addWidget(ComboPeriodo);
  filtros->addLayout(per);
  pnData = new TPanel(this, tbsFaturamento, QStringLiteral("pnData"));
  auto* datas = new QHBoxLayout(pnData);
  DataInicial = new TcxDateEdit(this, pnData, QStringLiteral("DataInicial"));
  DataFinal = new TcxDateEdit(this, pnData, QStringLiteral("DataFinal"));
  for (TcxDateEdit* d : {DataInicial, DataFinal}) {
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    datas->addWidget(d);
  }
  // The two dates appear only for "Periodo Personalizado". For the other periods they stay hidden
  // but are still filled by the search, because abreQ_Romaneio always reads its range from them.
  pnData->setVisible(false);
  filtros->addWidget(pnData);
  auto* situacao = new TGroupBox(this, tbsFaturamento, QStringLiteral("gbSituacao"), QStringLiteral("S&ituação"));
  auto* sit = new QHBoxLayout(situacao);
  cbPendentes = new TCheckBox(this, situacao, QStringLiteral("cbPendentes"), QStringLiteral("Pendentes"));
  // Ticked before the click handler is attached further down, so setting the default does not
  // start a search while the page is still being built.
  cbPendentes->setChecked(true);
  cbAptosFaturar = new TCheckBox(this, situacao, QStringLiteral("cbAptosFaturar"), QStringLiteral("Aptos a Faturar"));
  cbFaturados = new TCheckBox(this, situacao, QStringLiteral("cbFaturados"), QStringLiteral("Faturados"));
  cbAutorizados = new TCheckBox(this, situacao, QStringLiteral("cbAutorizados"), QStringLiteral("Autorizados"));
  // These colours serve as the legend of the list: corSituacao reads them back to paint the rows,
  // so a change here recolours the loads too.
  setTextColor(cbPendentes, QGuiApplication::palette().color(QPalette::WindowText));
  setTextColor(cbAptosFaturar, QColor(62, 158, 255));
  setTextColor(cbFaturados, QColor(0, 0, 128));
  setTextColor(cbAutorizados, QColor(0, 128, 0));
  for (TCheckBox* cb : {cbPendentes, cbAptosFaturar, cbFaturados, cbAutorizados}) {
    sit->addWidget(cb);
    // A change of any of the four ticks reruns the search at once, since each of them is a
    // parameter of the statement.
    cb->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::cbSituacaoChange);
  }
  filtros->addWidget(situacao);
  filtros->addStretch();
  pnlBotoesFuncoes = new TPanel(this, tbsFaturamento, QStringLiteral("pnlBotoesFuncoes"));
  auto* botoes = new QHBoxLayout(pnlBotoesFuncoes);
  b_Pedidos = new TButton(this, pnlBotoesFuncoes, QStringLiteral("b_Pedidos"), QStringLiteral("Pe&didos"));
  b_Pedidos->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_PedidosClick);  // also Ctrl+P
  b_fechamento = new TButton(this, pnlBotoesFuncoes, QStringLiteral("b_fechamento"), QStringLiteral("F&echamento"));
  b_fechamento->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_fechamentoClick);  // also Ctrl+E
  b_faturar = new TButton(this, pnlBotoesFuncoes, QStringLiteral("b_faturar"), QStringLiteral("&Faturar"));
  b_faturar->setHint(QStringLiteral("Gerar Notas Fiscais para os Pedidos do Romaneio"));
  b_faturar->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_faturarClick);  // also "&Faturar", Ctrl+F
  b_eDoc = new TButton(this, pnlBotoesFuncoes, QStringLiteral("b_eDoc"), QStringLiteral("&eDoc"));
  b_eDoc->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_eDocClick);  // also "e&Doc", Ctrl+D
  b_Agrupar = new TButton(this, pnlBotoesFuncoes, QStringLiteral("b_Agrupar"), QStringLiteral("&Agrupar"));
  b_Agrupar->setHint(QStringLiteral("Agrupar romaneios faturados em único romaneio"));
  b_Agrupar->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_AgruparClick);
  b_MultiCTe = new TButton(this, pnlBotoesFuncoes, QStringLiteral("b_MultiCTe"), QStringLiteral("&Multi CTe"));
  b_MultiCTe->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_MultiCTeClick);
  b_Monitoramento = new TButton(this, pnlBotoesFuncoes, QStringLiteral("b_Monitoramento"), QStringLiteral("Monitoramento"));
  b_Monitoramento->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_MonitoramentoClick);
  for (TButton* b : {b_Pedidos, b_fechamento, b_faturar, b_eDoc, b_Agrupar, b_MultiCTe, b_Monitoramento})
    botoes->addWidget(b);
  auto* linhaBotoes = new QHBoxLayout;
  linhaBotoes->addStretch();
  linhaBotoes->addWidget(pnlBotoesFuncoes);
  fat->addLayout(linhaBotoes);
  // Close-up: a pick from the list, the same entry again included, refreshes.
  ComboPeriodo->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::ComboPeriodoCloseUp);

  gbRomaneios = new TGroupBox(this, tbsFaturamento, QStringLiteral("gbRomaneios"), QStringLiteral("Romaneios"));
  fat->addWidget(gbRomaneios, 1);
  auto* rom = new QVBoxLayout(gbRomaneios);
  cxGrid1DBTableView1 = new TcxGridDBTableView(this, gbRomaneios, QStringLiteral("cxGrid1DBTableView1"));
  const auto col = readOnlyColumn;
  // A column kept out of sight while its field stays in the grid. TIPO_ROMANEIO is one of these,
  // and the row colouring takes its value from there.
  auto oculta = [&col](const char* campo) {
    TColumn c = col(campo, campo, 60);
    c.Visible = false;
    return c;
  };
  // The tick is a number in SELECAO_EDOC, 1 or 0, that the selection buttons and
  // ContaRomaneiosSelecionados read and write. It is the one column where editing is explicitly
  // opened.
  TColumn tick = col("SELECAO_EDOC", " ", 24);  // no title (an empty one would show the field's name)
  tick.Name = QStringLiteral("cxRomaneio");
  tick.CheckBox = true;
  tick.ReadOnly = false;
  TColumn transbordo = col("POSSUI_TRANSBORDO", "Transbordo", 70);
  transbordo.CheckBox = true;
  TColumn multiCte = col("SITUACAO_MULTI_CTE", "Multi CTe", 80);
  // This column and MONITORAMENTO start hidden; aplicaVisibilidadeParametros shows them when the
  // company's parameters ask for it.
  multiCte.Visible = false;
  TColumn monitoramento = col("MONITORAMENTO", "Monitoramento", 140);
  monitoramento.Name = QStringLiteral("cxGrid1DBTableView1MONITORAMENTO");
  monitoramento.Visible = false;
  cxGrid1DBTableView1->setColumns({tick,
                                   col("SEQUENCIAL_ROMANEIO", "Romaneio", 70),
                                   col("SEQUENCIAL_ROMANEIO_MESTRE", "Rom. Mestre", 80),
                                   transbordo,
                                   col("PLACA_VEICULO", "Placa", 75),
                                   col("DATA_ROMANEIO", "Data", 80),
                                   col("DATA_FATURAMENTO", "Data Faturamento", 110),
                                   col("PEDIDOS", "Pedido", 55),
                                   col("NOTAS_FISCAIS", "Notas Fiscais", 85),
                                   col("NOTAS_IMPRESSAS", "Notas Autorizadas", 110),
                                   multiCte,
                                   monitoramento,
                                   col("QTD_CTE", "CTes ", 50),
                                   col("QTD_CTE_AUTORIZADOS", "CTes Autorizados", 105),
                                   col("QUANTIDADE_BOLETOS", "Boletos", 55),
                                   col("QUANTIDADE_DUPLICATAS", "Duplicatas", 70),
                                   col("DESCRICAO_REGIAO_VENDA", "Região de Venda", 150),
                                   col("OBSERVACOES_ROMANEIO", "Observações", 200),
                                   col("SEQUENCIAL_TRANSPORTADORA", "Transportadora", 95),
                                   col("RAZAO_SOCIAL", "Razão Social", 220),
                                   col("GERA_MDFE_AUTOMATICO", "MDFe Automático", 105),
                                   oculta("TIPO_ROMANEIO"),
                                   oculta("LOCAL_EXPEDICAO"),
                                   oculta("CODIGO_MODALIDADE_FRETE"),
                                   oculta("CODIGO_VEICULO"),
                                   oculta("CODIGO_MOTORISTA"),
                                   oculta("ID_MDFE"),
                                   oculta("RM")});
  cxGrid1DBTableView1->OddRowColor = QColor(244, 244, 244);
  cxGrid1DBTableView1->ShowFooter = true;
  cxGrid1DBTableView1->setDataSource(&DS_Romaneio);
  // The statement's order decides which row comes first (the working company); the grid shows the
  // loads by day and number.
  cxGrid1DBTableView1->sortByFields({{QStringLiteral("DATA_ROMANEIO"), TSortOrder::soAscending},
                                     {QStringLiteral("SEQUENCIAL_ROMANEIO"), TSortOrder::soAscending}});
  // Colours are decided cell by cell at drawing time, so a load whose situation changes needs no
  // recolouring step after the list is read again.
  cxGrid1DBTableView1->OnCustomDrawCell = bindHandler<TF_Faturamento>(this, &TF_Faturamento::cxGrid1DBTableView1CustomDrawCell);
  rom->addWidget(cxGrid1DBTableView1, 1);
  auto* sel = new QHBoxLayout;
  b_SelecionarTodos = new TSpeedButton(this, gbRomaneios, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
  b_DesmarcarTodos = new TSpeedButton(this, gbRomaneios, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  b_InverterSelecao = new TSpeedButton(this, gbRomaneios, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
  b_SelecionarTodos->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_SelecionarTodosClick);
  b_DesmarcarTodos->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_DesmarcarTodosClick);
  b_InverterSelecao->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_InverterSelecaoClick);
  LblMensagem = new TLabel(this, gbRomaneios, QStringLiteral("LblMensagem"));
  setTextColor(LblMensagem, Qt::red);
  LblMensagem->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, LblMensagem})
    sel->addWidget(w);
  sel->addStretch();
  rom->addLayout(sel);

  gpbObservacoesFaturamento = new TGroupBox(this, tbsFaturamento, QStringLiteral("gpbObservacoesFaturamento"),
                                            QStringLiteral("Observações p/ faturamento"));
  auto* obs = new QVBoxLayout(gpbObservacoesFaturamento);
  cxGrid2DBTableView1 = new TcxGridDBTableView(this, gpbObservacoesFaturamento, QStringLiteral("cxGrid2DBTableView1"));
  cxGrid2DBTableView1->setColumns({col("NUMERO_PEDIDO", "Número Pedido", 100), col("OBSERVACAO_NOTA", "Observação Nota", 600)});
  cxGrid2DBTableView1->ReadOnly = true;
  cxGrid2DBTableView1->setDataSource(&DS_ObservacaoFaturamento);
  cxGrid2DBTableView1->setMaximumHeight(110);
  obs->addWidget(cxGrid2DBTableView1);
  gpbObservacoesFaturamento->setVisible(false);
  fat->addWidget(gpbObservacoesFaturamento);
  // Attached last among the page's handlers, after the tabs exist. FormDestroy takes it off again
  // before the tabs go.
  pgcPrincipal->OnChange = bindHandler<TF_Faturamento>(this, &TF_Faturamento::pgcPrincipalChange);

  // ---- context menu
  auto item = [this](const QString& nome, const QString& caption, TShortCut atalho, TComponent* alvo) {
    auto* m = new TMenuItem(this, PopupMenu3, nome, caption, atalho);
    // An item without a target gets no handler here and leaves it to the caller, as
    // ExecutaConsulta1 does.
    if (alvo)
      m->OnClick = [alvo](TComponent*) {
        // The item presses the button instead of calling the button's handler, so a handler
        // replaced later is still the one that runs. The two button classes are tried in turn
        // because the target arrives as a plain TComponent.
        if (auto* b = dynamic_cast<TButton*>(alvo))
          b->Click();
        else if (auto* s = dynamic_cast<TSpeedButton*>(alvo))
          s->Click();
      };
    return m;
  };
  Faturar1 = item(QStringLiteral("Faturar1"), QStringLiteral("&Faturar"), ShortCut(int('F'), Qt::ControlModifier), b_faturar);
  Pedido1 = item(QStringLiteral("Pedido1"), QStringLiteral("&Pedidos"), ShortCut(int('P'), Qt::ControlModifier), b_Pedidos);
  eDoc1 = item(QStringLiteral("eDoc1"), QStringLiteral("e&Doc"), ShortCut(int('D'), Qt::ControlModifier), b_eDoc);
  Fechamento1 = item(QStringLiteral("Fechamento1"), QStringLiteral("F&echamento"), ShortCut(int('E'), Qt::ControlModifier), b_fechamento);
  Frete1 = item(QStringLiteral("Frete1"), QStringLiteral("Fre&te"), ShortCut(int('T'), Qt::ControlModifier), b_frete);
  Frete1->Visible = false;
  ExecutaConsulta1 = item(QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"), ShortCut(VK_F9), nullptr);
  ExecutaConsulta1->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_executaClick);

  // One tick every 60000 ms, a minute, and created switched off. FormShow and
  // combo_empresasCloseUp turn it on, depending on the company's parameters.
  Timer1 = new TTimer(this, QStringLiteral("Timer1"), 60000, false);
  Timer1->OnTimer = bindHandler<TF_Faturamento>(this, &TF_Faturamento::Timer1Timer);
  resize(1200, 720);
}

// ---------------------------------------------------------------- creation and showing

void TF_Faturamento::FormCreate(TComponent* Sender) {
  TF_Single_Form::FormCreate(Sender);
  // No refresh may come in while the company list is being read and the combo filled.
  Timer1->setEnabled(false);
  Q_Empresa.open();
  // Filling the combo changes its index, which must not be taken for the user choosing a company.
  combo_empresas->blockSignals(true);
  QStringList nomes;
  // empresas_ and the names are filled by the same loop, so position i of the combo is the company
  // at empresas_[i]. Sorting or filtering one without the other would bill under the wrong
  // company.
  empresas_.clear();
  for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next()) {
    empresas_.push_back(Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    nomes << Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
  }
  combo_empresas->setItems(nomes);
  combo_empresas->blockSignals(false);
  // The loop has left the query past its last row. Going back to the first one also runs
  // afterScroll, so vRamoAtividade ends on the first company and not on the last one read.
  Q_Empresa.first();
  // Bound after the filling, so the handler first runs on a real choice.
  combo_empresas->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::combo_empresasCloseUp);
  // The billed-invoice list lives from the first billing screen to the library's unloading.
  criaNotaFaturada(application());
  criaImpressaoParametros(application());
  // Zero lets the timer refresh the list; any other value holds the refresh back, see Timer1Timer.
  FexibindoNotasPaineis = 0;
  setWindowState(TWindowState::wsMaximized);
  if (QScreen* s = QGuiApplication::primaryScreen())
    move((s->size().width() - width()) / 2, (s->size().height() - height()) / 2);
}

double TF_Faturamento::CodigoEmpresaLista() const {
  // The result is 0 when nothing is chosen, since the index is then negative. Callers that need a
  // real company turn that 0 into RetornaEmpresa, while the list and the dashboard get the 0 as it
  // is.
  const int i = combo_empresas->ItemIndex();
  return i >= 0 && i < int(empresas_.size()) ? empresas_[i] : 0;
}

void TF_Faturamento::setCodigoEmpresaLista(double codigo) {
  // Codes are compared exactly, which works for whole numbers held in a double. If the code is not
  // in the list, neither the combo nor Q_Empresa moves and the earlier choice stands.
  for (size_t i = 0; i < empresas_.size(); ++i)
    if (empresas_[i] == codigo) {
      // Signals are blocked so the click handler does not run a search from inside this call. The
      // locate that follows is still needed: it moves Q_Empresa, and through afterScroll
      // vRamoAtividade, to the same company.
      combo_empresas->blockSignals(true);
      combo_empresas->setItemIndex(int(i));
      combo_empresas->blockSignals(false);
      Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
      return;
    }
}

double TF_Faturamento::empresaDaLista() const {
  // Reads the query's current row, whereas CodigoEmpresaLista reads the combo. They agree as long
  // as each change of the combo is followed by a locate, as both places that change it do.
  if (!Q_Empresa.isActive() || Q_Empresa.isEmpty())
    return 0;
  return Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

double TF_Faturamento::empresaDosParametros() const {
  // Turns a missing company, 0, into the working one, so the parameters are not asked for under
  // code 0 when a working company exists.
  const double codigo = empresaDaLista();
  return codigo == 0 ? RetornaEmpresa().toDouble() : codigo;
}

void TF_Faturamento::reabreParametros(double codigo) {
  // The new code takes effect on the next opening, so the query is closed first and opened again
  // even when the company is the same; this also picks up parameters changed in the meantime.
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo);
  Q_Parametros.open();
}

// A switch of the company's parameters; no row or an empty value is 0.
int TF_Faturamento::parametro(const QString& campo) const {
  // The check on the query lets callers ask before the parameters were ever opened: the switch
  // then reads as off instead of raising an error.
  if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
    return 0;
  const auto& f = Q_Parametros.fieldByName(campo);
  return f.isNull() ? 0 : f.asInteger();
}

// Depends on Q_Parametros holding the chosen company, so reabreParametros has to come first; both
// callers do it in that order.
void TF_Faturamento::aplicaVisibilidadeParametros() {
  const bool multiCte = parametro(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")) == 1;
  b_MultiCTe->setVisible(multiCte);
  const int c = cxGrid1DBTableView1->columnOfField(QStringLiteral("SITUACAO_MULTI_CTE"));
  QString layout;
  if (Q_Parametros.isActive() && !Q_Parametros.isEmpty())
    layout = Q_Parametros.fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString();
  // Two conditions must hold: the switch is on and the integration layout is one of the five
  // listed letters. With the switch at 1 but layout "B", the button and the column stay hidden.
  const bool monitora = parametro(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM")) == 1 &&
                        QStringList{QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("R"), QStringLiteral("X"),
                                    QStringLiteral("A")}
                            .contains(layout);
  b_Monitoramento->setVisible(monitora);
  // The columns are changed in a copy and handed back through setColumns, so the grid takes up the
  // two visibilities together.
  std::vector<TColumn> cols = cxGrid1DBTableView1->Columns;
  for (TColumn& col : cols) {
    if (col.FieldName == QLatin1String("SITUACAO_MULTI_CTE"))
      col.Visible = multiCte;
    if (col.FieldName == QLatin1String("MONITORAMENTO"))
      col.Visible = monitora;
  }
  Q_UNUSED(c);
  cxGrid1DBTableView1->setColumns(cols);
}

void TF_Faturamento::leDataFaturamento() {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT /*PRG# 4405*/ zorda_ven.pkg_nota_saida.data_faturamento(:codigo_empresa) data_faturamento FROM dual"));
  // Uses the company of the current row of Q_Empresa, so the combo's choice must already have been
  // located there.
  q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLista());
  q->open();
  const QDate d = q->field(0).asDateTime().date();
  // Fills the date of the panel in use, which makes aplicaControleDataFaturamento a precondition:
  // with a stale flag the date would go to the hidden panel.
  if (FparametroControleDataFaturamento == 1) {
    // The loaded date is not an edit by the user, so the change handler is kept from running on
    // it.
    AdrockDateTimeEdit3_new->blockSignals(true);
    AdrockDateTimeEdit3_new->setDate(d);
    AdrockDateTimeEdit3_new->blockSignals(false);
  } else {
    AdrockDateTimeEdit3->setDate(d);
  }
}

void TF_Faturamento::aplicaControleDataFaturamento() {
  // The flag is brought down to exactly 1 or 0: a missing row, an empty value or any number other
  // than 1 counts as off.
  FparametroControleDataFaturamento = parametro(QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO")) == 1 ? 1 : 0;
  pnl_DataFaturamento->setVisible(FparametroControleDataFaturamento == 1);
  pnlDashBoard->setVisible(FparametroControleDataFaturamento == 1);
  pnl_dataFaturamentoOriginal->setVisible(FparametroControleDataFaturamento != 1);
  pnlTopoPrincipalFaturamento->setFixedHeight(FparametroControleDataFaturamento == 1 ? 130 : 68);
}

void TF_Faturamento::FormDestroy(TComponent* Sender) {
  // Taking the tabs down moves the current page; nothing of this screen may run then.
  pgcPrincipal->OnChange = nullptr;
  // The timer is stopped before the base class takes the form down, because its handler uses the
  // queries and controls.
  Timer1->setEnabled(false);
  // Pairs with criaImpressaoParametros in FormCreate. The billed-invoice list has no such
  // counterpart here, as it outlives the screen.
  liberaImpressaoParametros();
  TF_Single_Form::FormDestroy(Sender);
}

void TF_Faturamento::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Both fields receive the same setting, so they start out equal.
  calculo_faturamento = Metodo_Faturamento = zorda::framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
  Calculo_Mora = zorda::framework::RetornaConfig(QStringLiteral("calculo_mora")).toString();
  Utiliza_Liberacao_Romaneio = zorda::framework::RetornaConfig(QStringLiteral("Utiliza_Liberacao_Romaneio")).toDouble();
  utiliza_pedido_balcao = zorda::framework::RetornaConfig(QStringLiteral("utiliza_pedido_balcao")).toDouble();
  forma_faturamento = zorda::framework::RetornaConfig(QStringLiteral("forma_faturamento")).toString();
  // The day comes from the server, so a workstation with a wrong clock still opens on the right
  // dates. This range, yesterday to today, is a starting value for the custom period; a search by
  // named period overwrites it.
  const QDate hoje = RetornaDataServidor().date();
  DataInicial->setDate(hoje.addDays(-1));
  DataFinal->setDate(hoje);
  // Comes before the parameters are opened, because empresaDosParametros reads the row of
  // Q_Empresa that this call selects.
  setCodigoEmpresaLista(RetornaEmpresa().toDouble());
  reabreParametros(empresaDosParametros());
  // A company on the simplified manual process starts on the expedition page, with the two extra
  // tabs and no timer. Other companies see neither tab and start on the billing page.
  ProcessoSimplificadoExpedicaoManual = parametro(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")) == 1;
  tbsExpedicao->setTabVisible(ProcessoSimplificadoExpedicaoManual);
  tbsRomaneio->setTabVisible(ProcessoSimplificadoExpedicaoManual);
  if (ProcessoSimplificadoExpedicaoManual) {
    Timer1->setEnabled(false);
    pgcPrincipal->setActivePage(tbsExpedicao);
    setActiveControl(edtPedidoExpedicao);
  } else {
    pgcPrincipal->setActivePage(tbsFaturamento);
    ComboPeriodo->setFocus();
    // With the automatic search switched on, the timer is started in place of a search made here;
    // with it off, the list is searched once and later searches come from the user.
    if (parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) != 1)
      b_executaClick(this);
    else
      Timer1->setEnabled(true);
  }
  // The list's first row may have named the working company; it is the chosen one again.
  const double codigoLista = CodigoEmpresaLista();
  // The fallback to RetornaEmpresa covers a combo with nothing chosen.
  empresa = codigoLista == 0 ? RetornaEmpresa().toDouble() : codigoLista;
  // The button is offered to the "AGRI" line of business alone. vRamoAtividade is current by now
  // because choosing the company moved Q_Empresa.
  b_ordem_entrega->setVisible(vRamoAtividade.toUpper() == QLatin1String("AGRI"));
  // The flag comes first, then the date, then the dashboard: each step uses the result of the one
  // before, as Q_Painel binds the date just loaded.
  aplicaControleDataFaturamento();
  leDataFaturamento();
  if (FparametroControleDataFaturamento == 1) {
    // A search made earlier in this method may have run before the flag was known, so the counts
    // are read here in any case.
    AtualizaPainel();
    AtualizaSituacaoDataFaturamento();
  }
  aplicaVisibilidadeParametros();
  // Last, because the visibility of toolbar buttons has just been decided and the alignment
  // depends on which of them show.
  zorda::framework::AlinhaBotoes(ToolBar1);
}

void TF_Faturamento::FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) {
  // The base form sees the key first. A key it has already used up by setting it to 0 matches
  // neither test below.
  TF_Single_Form::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F9) {
    Key = 0;  // the menu's "Executa Consulta" would run it again
    b_executaClick(this);
  } else if (Key == VK_F5) {
    // F5 is used up here as well, and concludes the expedition whichever page is current.
    Key = 0;
    btnConcluirExpedicaoClick(this);
  }
}

void TF_Faturamento::combo_empresasCloseUp(TComponent*) {
  const double codigoLista = CodigoEmpresaLista();
  // Moves the company row to the new choice before anything is read for it. The billing date comes
  // from that row, and vRamoAtividade follows it through afterScroll.
  Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), codigoLista);
  empresa = codigoLista == 0 ? RetornaEmpresa().toDouble() : codigoLista;
  // The switches read further down, from the billing-day control to the automatic search, are the
  // new company's only after this reopening.
  reabreParametros(empresa);
  // The chosen company's own billing-day switch: its press checks its own days, on the date of the
  // panel that switch shows.
  aplicaControleDataFaturamento();
  leDataFaturamento();
  if (FparametroControleDataFaturamento == 1)
    AtualizaSituacaoDataFaturamento();
  ProcessoSimplificadoExpedicaoManual = parametro(QStringLiteral("EXPEDICAO_MANUAL_SIMPLIFICADA")) == 1;
  aplicaVisibilidadeParametros();
  if (ProcessoSimplificadoExpedicaoManual) {
    // The expedition page has no list to refresh, so a timer left on by the earlier company is
    // stopped.
    Timer1->setEnabled(false);
    pgcPrincipal->setActivePage(tbsExpedicao);
    setActiveControl(edtPedidoExpedicao);
  } else {
    pgcPrincipal->setActivePage(tbsFaturamento);
    ComboPeriodo->setFocus();
    // Unlike FormShow, a change of company searches at once even when the automatic search is on,
    // so the loads of the earlier company do not stay on screen until the next tick.
    b_executaClick(this);
    if (parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1)
      Timer1->setEnabled(true);
  }
}

// ---------------------------------------------------------------- periods and refresh

std::pair<QDate, QDate> TF_Faturamento::periodo(const QString& nome, const QDate& D) {
  // The Monday of D's week, as Qt numbers the days from Monday 1 to Sunday 7. On a Wednesday it
  // adds 1 - 3 = -2 days, on a Monday 0, on a Sunday -6. Last week is then the seven days from
  // segunda - 7 to segunda - 1.
  const QDate segunda = D.addDays(1 - D.dayOfWeek());
  if (nome == QLatin1String("Hoje"))
    return {D, D};
  if (nome == QLatin1String("Ontem"))
    return {D.addDays(-1), D.addDays(-1)};
  if (nome == QLatin1String("Esta Semana"))
    return {segunda, D};
  if (nome == QLatin1String("Semana Passada"))
    return {segunda.addDays(-7), segunda.addDays(-1)};
  // This text and "Mês Passado" hold an "ê", which takes two bytes in UTF-8 and would not match as
  // Latin-1; hence QStringLiteral here and QLatin1String for the plain ASCII names.
  if (nome == QStringLiteral("Este Mês"))
    return {zorda::rotinas::PrimeiroDiaMes(D), D};
  if (nome == QStringLiteral("Mês Passado")) {
    const QDate primeiro = zorda::rotinas::PrimeiroDiaMes(D);
    // The last day is found by stepping back from the first of this month, which works for any
    // month length. For a day in March the range runs from the first of February to its 28th or
    // 29th.
    return {primeiro.addMonths(-1), primeiro.addDays(-1)};
  }
  // Reached by the custom period and by unknown names. b_executaClick never asks for the custom
  // one, since its dates are typed by the user.
  return {QDate(), QDate()};
}

void TF_Faturamento::ComboPeriodoCloseUp(TComponent*) {
  // Choosing the custom period only opens the date fields. The search waits for the user to fill
  // them in and ask for it, with "Localiza" or F9.
  if (ComboPeriodo->Text() == QLatin1String("Periodo Personalizado")) {
    pnData->setVisible(true);
    DataInicial->setFocus();
  } else {
    pnData->setVisible(false);
    cxGrid1DBTableView1->setFocus();
    b_executaClick(this);
  }
}

void TF_Faturamento::cbSituacaoChange(TComponent*) { b_executaClick(this); }

void TF_Faturamento::pgcPrincipalChange(TComponent*) {
  // Entering a page reads its data again, so each list is fresh when shown. The expedition page
  // matches neither test and nothing is read for it.
  if (pgcPrincipal->currentWidget() == tbsFaturamento || pgcPrincipal->currentWidget() == tbsMDFe)
    b_executaClick(this);
  else if (pgcPrincipal->currentWidget() == tbsRomaneio)
    abreAbaRomaneio();
}

void TF_Faturamento::abreQ_Romaneio() {
  Q_Romaneio.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(DataInicial->date().startOfDay());
  // The end of the range is pushed to 23:59:59 so that loads of the last day are included whatever
  // their time. For "Hoje" this gives midnight to 23:59:59 of the same day.
  Q_Romaneio.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(DataFinal->date(), QTime(23, 59, 59)));
  Q_Romaneio.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
  // Each situation travels as 1 or 0, and the statement decides what to do with them. The values
  // stay bound, so AtualizaListaRomaneios can repeat this very search later.
  Q_Romaneio.paramByName(QStringLiteral("PENDENTES")).setAsInteger(cbPendentes->Checked() ? 1 : 0);
  Q_Romaneio.paramByName(QStringLiteral("APTOS")).setAsInteger(cbAptosFaturar->Checked() ? 1 : 0);
  Q_Romaneio.paramByName(QStringLiteral("FATURADOS")).setAsInteger(cbFaturados->Checked() ? 1 : 0);
  Q_Romaneio.paramByName(QStringLiteral("AURORIZADOS")).setAsInteger(cbAutorizados->Checked() ? 1 : 0);
  Q_Romaneio.open();
}

void TF_Faturamento::b_executaClick(TComponent*) {
  // One command serves three pages, so the toolbar button, F9 and the other callers need not know
  // which list is showing. The return keeps the billing list untouched while another page is
  // current.
  if (pgcPrincipal->currentWidget() == tbsMDFe) {
    pesquisaMDFe();
    return;
  }
  if (pgcPrincipal->currentWidget() == tbsRomaneio) {
    CarregaPedidosExpedidos();
    reabreRomaneiosNaoFaturados();
    return;
  }
  if (pgcPrincipal->currentWidget() != tbsFaturamento)
    return;  // the expedition tab has no list
  setActiveControl(nullptr);
  // The current load has to be remembered before the query closes. An invalid QVariant means there
  // was none, and the return to it is then skipped.
  QVariant lembrado;
  if (Q_Romaneio.isActive() && !Q_Romaneio.isEmpty())
    lembrado = Q_Romaneio.fieldValue(QStringLiteral("SEQUENCIAL_ROMANEIO"));
  cxGrid1DBTableView1->setFocus();
  const QString nome = ComboPeriodo->Text();
  if (nome == QLatin1String("Periodo Personalizado")) {
    // The custom range is checked before the list is touched. The checks run in this order because
    // comparing the two dates makes sense only when both are valid; equal dates are accepted as a
    // one-day range.
    QString aviso;
    if (!DataInicial->date().isValid() || !DataFinal->date().isValid())
      aviso = QStringLiteral("Data Inicial e Data Final não podem ser nulas !");
    else if (DataFinal->date() < DataInicial->date())
      aviso = QStringLiteral("Data inicial não pode ser maior que a final !");
    if (!aviso.isEmpty()) {
      MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      DataInicial->setFocus();
      // The old rows are removed as well, so the list never shows loads that do not match the
      // dates on screen. Abort then ends the search here.
      Q_Romaneio.close();
      Abort();
    }
  }
  const double codigoLista = CodigoEmpresaLista();
  // Set before the list is opened, because afterOpen may replace it with the company of the first
  // load.
  empresa = codigoLista == 0 ? RetornaEmpresa().toDouble() : codigoLista;
  Q_Romaneio.close();
  if (nome != QLatin1String("Periodo Personalizado")) {
    // Named periods are worked out again at each search from the server's date, so a screen left
    // open past midnight moves on to the new day. The result goes into the date fields, where
    // abreQ_Romaneio picks it up.
    const auto [ini, fim] = periodo(nome, RetornaDataServidor().date());
    DataInicial->setDate(ini);
    DataFinal->setDate(fim);
  }
  abreQ_Romaneio();
  // For the FRIG and SOAP lines of business the cursor returns to the load that was current, so a
  // timed refresh does not throw the user back to the first row. If the load has left the list,
  // the locate finds nothing.
  if (frigOuSoap(vRamoAtividade) && lembrado.isValid())
    Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), lembrado);
  // Binds the observations to the row the cursor ended on after the locate, and to null when the
  // search found no load.
  Q_ObservacaoFaturamento.close();
  Q_ObservacaoFaturamento.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
      .setValue(Q_Romaneio.isEmpty() ? QVariant() : Q_Romaneio.fieldValue(QStringLiteral("SEQUENCIAL_ROMANEIO")));
  Q_ObservacaoFaturamento.open();
  gpbObservacoesFaturamento->setVisible(!Q_ObservacaoFaturamento.isEmpty());
  AtualizaBotoesRomaneio();
  // The counts are read again with the list, but only when the dashboard is in use.
  if (FparametroControleDataFaturamento == 1)
    AtualizaPainel();
}

void TF_Faturamento::Timer1Timer(TComponent*) {
  // Takes the company of the current load when there is one, and otherwise the chosen company,
  // with the working one standing in for 0.
  if (Q_Romaneio.isActive() && !Q_Romaneio.isEmpty())
    empresa = Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  else
    empresa = CodigoEmpresaLista() == 0 ? RetornaEmpresa().toDouble() : CodigoEmpresaLista();
  // A non-zero FexibindoNotasPaineis means the list shows loads brought over from the dashboard. A
  // refresh would replace them with the ordinary search, so it is held back.
  if (frigOuSoap(vRamoAtividade) && FexibindoNotasPaineis == 0)
    b_executaClick(this);
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT /*PRG# 4405*/ zorda_ven.pkg_nota_saida.data_faturamento(:codigo_empresa) data_faturamento FROM dual"));
  q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLista());
  q->open();
  // The read-only date is the one renewed here; the editable control is left alone, so a day the
  // user has picked is not changed under their hands by the timer.
  AdrockDateTimeEdit3->setDate(q->field(0).asDateTime().date());
}

// ---------------------------------------------------------------- list routines

QColor TF_Faturamento::corSituacao(const QString& tipo) const {
  const auto cor = [](const TCheckBox* cb) { return cb->palette().color(QPalette::WindowText); };
  if (tipo == QLatin1String("A"))
    return cor(cbAptosFaturar);
  if (tipo == QLatin1String("P"))
    return cor(cbPendentes);
  if (tipo == QLatin1String("F"))
    return cor(cbFaturados);
  if (tipo == QLatin1String("I"))
    return cor(cbAutorizados);
  return Qt::black;
}

void TF_Faturamento::cxGrid1DBTableView1CustomDrawCell(TComponent*, TGridCell& Cell) {
  // A selected cell gets white on dark blue and returns early, because some situation colours,
  // such as navy for "Faturados", would be unreadable on that background.
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    Cell.Background = QColor(10, 36, 106);
    return;
  }
  Cell.TextColor = corSituacao(Cell.Value(QStringLiteral("TIPO_ROMANEIO")).toString());
}

int TF_Faturamento::ContaRomaneiosSelecionados() {
  int n = 0;
  if (!Q_Romaneio.isActive())
    return 0;
  // Counts over the grid's rows rather than by walking the query, so the current load does not
  // move and afterScroll does not reopen the observations for each row.
  for (int row = 0; row < cxGrid1DBTableView1->rowCount(); ++row)
    if (cxGrid1DBTableView1->rowValue(row, QStringLiteral("SELECAO_EDOC")).toString() == QLatin1String("1"))
      ++n;
  return n;
}

void TF_Faturamento::AtualizaListaRomaneios(double Romaneio) {
  // Zero means staying on the load that is current now, whose number must be saved before the
  // close. A non-zero number is looked for as given.
  QVariant alvo = Romaneio;
  if (Romaneio == 0 && Q_Romaneio.isActive() && !Q_Romaneio.isEmpty())
    alvo = Q_Romaneio.fieldValue(QStringLiteral("SEQUENCIAL_ROMANEIO"));
  // Keeps the grid from redrawing on the closed and half-positioned list. Each disable needs its
  // enable, so the handler below restores it and passes the error on.
  Q_Romaneio.disableControls();
  try {
    // Reopens with the parameters of the last search: dates or company changed on screen since
    // then have no effect here. Ticks not yet applied are lost with the closing.
    Q_Romaneio.close();
    Q_Romaneio.open();
    Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), alvo);
  } catch (...) {
    Q_Romaneio.enableControls();
    throw;
  }
  Q_Romaneio.enableControls();
}

void TF_Faturamento::AtualizaBotoesRomaneio() {
  b_faturar->setCaption(QStringLiteral("&Faturar"));
  b_faturar->setHint(QStringLiteral("Gerar Notas Fiscais para os Pedidos do Romaneio"));
  // The freight button and its menu entry are hidden on each pass, before the early returns, so
  // they are hidden for an empty list too.
  b_frete->setVisible(false);
  Frete1->Visible = false;
  if (!Q_Romaneio.isActive() || Q_Romaneio.isEmpty())
    return;
  // The line of business is looked up for the load's own company, not taken from vRamoAtividade,
  // which follows the combo.
  const double codigo = Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  if (!frigOuSoap(RetornaRamoAtividade(codigo)))
    return;
  // ZUDOZIRA may be absent from the result, hence findField and the null test. The load qualifies
  // through a positive value there or through "C" in DISTRIBUIR.
  const auto* zudozira = Q_Romaneio.findField(QStringLiteral("ZUDOZIRA"));
  const bool temAcougue = (zudozira && zudozira->asFloat() > 0) ||
                          Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == QLatin1String("C");
  // Distribution is offered while the load is still pending, type "P"; a qualifying load of type
  // "F" keeps the button hidden.
  b_distribuir->setVisible(temAcougue && Q_Romaneio.fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString() == QLatin1String("P"));
  zorda::framework::AlinhaBotoes(ToolBar1);
}

void TF_Faturamento::AtualizaPainel() {
  // Closing first forces a fresh read: the opening runs beforeOpen, which binds the billing date
  // and the company chosen at this moment.
  Q_Painel.close();
  Q_Painel.open();
  // Pairs each label with its column. The labels are plain captions and not bound to the query, so
  // a count changes only when this method runs.
  const std::pair<TLabel*, const char*> contadores[] = {
      {DBTXT_Faturadas, "QTD_FATURADA"},         {DBTXT_Autorizadas, "QTD_AUTORIZADA"},
      {DBTXT_Digitacao, "QTD_DIGITACAO"},        {DBTXT_Processamento, "QTD_PROCESSAMENTO"},
      {DBTXT_Contingencia, "QTD_CONTINGENCIA"},  {DBTXT_Anteriores, "QTD_ANTERIORES"},
      {DBTXT_Denegadas, "QTD_DENEGADA"},         {DBTXT_Canceladas, "QTD_CANCELADA"}};
  // An empty result shows "0" in each panel, so the counts of an earlier day or company do not
  // linger.
  for (const auto& [label, campo] : contadores)
    label->setCaption(Q_Painel.isEmpty() ? QStringLiteral("0") : Q_Painel.fieldByName(QString::fromLatin1(campo)).asString());
}

QString TF_Faturamento::MascaraPlaca(const QString& UF) {
  // The comparison with the 27 Brazilian states is made by the database and respects case: "SP"
  // gives 1 and the mask with a space, while "sp" or a foreign code gives 0 and the mask without
  // it.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT CASE WHEN :UF IN ('AC', 'AL', 'AP', 'AM', 'BA', 'CE', 'DF', 'ES', 'GO', 'MA', 'MT', 'MS', 'MG', 'PA',"
      " 'PB', 'PR', 'PE', 'PI', 'RJ', 'RN', 'RS', 'RO', 'RR', 'SC', 'SP', 'SE', 'TO') THEN 1 ELSE 0 END BRASIL FROM DUAL"));
  q->paramByName(QStringLiteral("UF")).setAsString(UF);
  q->open();
  return q->field(0).asInteger() == 1 ? QStringLiteral("lll 9a99") : QStringLiteral("lll9a99");
}

// ---------------------------------------------------------------- selection buttons

void TF_Faturamento::selecionaLinhas(TCustomDBGrid* grid, zorda::data::DataSet& ds, const QString& chave,
                                     const QString& campo, Selecao modo) {
  // Leaves early when there is nothing to mark, so the current position saved below always belongs
  // to a real row.
  if (!ds.isActive() || ds.isEmpty())
    return;
  std::vector<std::pair<QVariant, QString>> linhas;  // key and shown value, in displayed order
  // Keys and values are copied out before any change, since locating and posting move the cursor
  // and could alter the grid's rows while they are being walked.
  for (int row = 0; row < grid->rowCount(); ++row)
    linhas.emplace_back(grid->rowValue(row, chave), grid->rowValue(row, campo).toString());
  // The position is put back after the loop, so marking loads does not change which one is
  // current.
  const int recNo = ds.recNo();
  ds.disableControls();
  try {
    for (const auto& [valor, atual] : linhas) {
      QString novo;
      switch (modo) {
        case Selecao::Seleciona:
          novo = QStringLiteral("1");
          break;
        case Selecao::Desmarca:
          novo = QStringLiteral("0");
          break;
        case Selecao::Inverte:
          // Anything other than "1", an empty value included, counts as unticked and becomes "1".
          novo = atual == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
          break;
      }
      // Rows that already have the wanted value are not posted, which spares needless changes and
      // leaves grava_romaneio down when nothing was altered. An unset tick still differs from "0",
      // so unticking writes a 0 there.
      if (modo != Selecao::Inverte && atual == novo)
        continue;
      // A key that can no longer be found is passed over and the remaining rows are still handled.
      if (!ds.locate(chave, valor))
        continue;
      ds.edit();
      ds.fieldByName(campo).setValue(novo.toInt());
      ds.post();
    }
    ds.setRecNo(recNo);
  } catch (...) {
    // The controls are enabled again before the error goes on; otherwise the grid would stay
    // frozen. The cursor is then left on the row that failed.
    ds.enableControls();
    throw;
  }
  ds.enableControls();
}

// "Selecionar Todos" and "Desmarcar Todos" start from the list read again; "Inverter Seleção" keeps it.
void TF_Faturamento::b_SelecionarTodosClick(TComponent*) {
  // The check matters because the refresh ends by opening the list: without it, this button would
  // open one that had never been searched. The 0 keeps the current load.
  if (Q_Romaneio.isActive())
    AtualizaListaRomaneios(0);
  selecionaLinhas(cxGrid1DBTableView1, Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC"),
                  Selecao::Seleciona);
}
void TF_Faturamento::b_DesmarcarTodosClick(TComponent*) {
  if (Q_Romaneio.isActive())
    AtualizaListaRomaneios(0);
  selecionaLinhas(cxGrid1DBTableView1, Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC"),
                  Selecao::Desmarca);
}
void TF_Faturamento::b_InverterSelecaoClick(TComponent*) {
  // The list is not read again here, because the ticks still waiting in the cache are exactly what
  // is to be inverted.
  selecionaLinhas(cxGrid1DBTableView1, Q_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO_EDOC"),
                  Selecao::Inverte);
}

void TF_Faturamento::SpeedButton2Click(TComponent*) {
  if (!Q_Romaneio.isActive())
    return;
  for (Q_Romaneio.first(); !Q_Romaneio.eof(); Q_Romaneio.next()) {
  }
}

namespace {

// Brings the billing list to one load or fails loudly, so that what follows cannot act on some
// other load. It needs the billing page to be current, as the search does nothing for this list on
// the other pages.
void listaNoRomaneio(TF_Faturamento& f, double romaneio) {
  // Each situation is ticked so that the load's state cannot keep it out of the list. The period
  // is left alone, so a load outside it still ends in the error below.
  for (TCheckBox* cb : {f.cbPendentes, f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados})
    cb->setChecked(true);
  f.b_executaClick(&f);
  if (!f.Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio))
    throw Error(QStringLiteral("Load %1 is not in the billing list").arg(romaneio));
}

}  // namespace

void sobreFaturamentoNoRomaneio(double romaneio, const std::function<void(TF_Faturamento&)>& abre) {
  // The screen is created, shown without being modal, lent to the callback and freed. The callback
  // must be finished with it on returning, since the reference is of no use afterwards.
  F_Faturamento = zorda::ui::create<TF_Faturamento>(TApplication::current());
  TF_Faturamento* f = F_Faturamento;
  try {
    f->Show();
    // A load number of 0 means no particular load: the callback gets the screen as FormShow left
    // it.
    if (romaneio != 0)
      listaNoRomaneio(*f, romaneio);
    abre(*f);
  } catch (...) {
    // Frees the screen when showing, locating or the callback fails, and lets the caller see the
    // original error.
    f->Free();
    throw;
  }
  f->Free();
}

namespace {

// Modal, as executa_faturamento opens it, on a load ready to bill.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1021")},
                                   [](const QStringList& k) {
                                     const double romaneio = screenKeyNumber(k[0]);
                                     F_Faturamento = zorda::ui::create<TF_Faturamento>(TApplication::current());
                                     TF_Faturamento* f = F_Faturamento;
                                     // The form's own OnShow is kept and called first, because
                                     // FormShow sets up the dates, company and page that the
                                     // search for the load relies on.
                                     TNotifyEvent mostra = f->OnShow;
                                     // Captured by value, since the handler runs when the form is
                                     // shown and not at this point.
                                     f->OnShow = [f, mostra, romaneio](TComponent* s) {
                                       if (mostra)
                                         mostra(s);
                                       listaNoRomaneio(*f, romaneio);
                                     };
                                     // Returns once the user has closed the screen, which is then
                                     // freed, so the pointer must not be used after this call.
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::billing
