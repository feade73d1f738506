// "Integração", sub-pages "Sistema de Roteirização" and "Sistema Monitoramento": how the company's
// orders go to an outside route planner and its trips to a trip-monitoring or risk-management
// service. The chosen routing and monitoring layouts decide which panels and sub-pages show.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ZORDA7.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

namespace {

// A fixed list written as SQL so that it can feed a lookup combo; no table is involved. In a UNION
// the first SELECT names the columns, and lista() depends on CODIGO and DESCRICAO. The numbers are
// what LAYOUT_EXPORTACAO_DADOS stores and what cbxLayoutIntegracaoCloseUp compares, so a new
// layout needs a change in both places.
const char* const kLayoutsRoteirizacao =
    "SELECT 1 CODIGO, 'Roteirizador' DESCRICAO FROM DUAL UNION ALL SELECT 2, 'Roteirizador Visilog' FROM DUAL UNION ALL "
    "SELECT 3, 'Pathfind' FROM DUAL UNION ALL SELECT 4, 'Ravex 2.0' FROM DUAL UNION ALL SELECT 5, 'Roadnet' FROM DUAL";
// The letters are stored in LAYOUT_INTEGRACAO and select the monitoring sub-page. They must match
// the paginas table in cbxLayoutIntegracaoCloseUp, or the new layout would have no page to show.
const char* const kLayoutsMonitoramento =
    "SELECT 'R' CODIGO, 'RAVEX 1.0' DESCRICAO FROM DUAL UNION ALL SELECT 'P', 'PATHFIND' FROM DUAL UNION ALL "
    "SELECT 'T', 'TRAFEGUS' FROM DUAL UNION ALL SELECT 'X', 'Ravex 2.0' FROM DUAL UNION ALL SELECT 'A', 'Apisul' FROM DUAL";
// Codes for TIPO_MONITORAMENTO. Unlike the two lists above, the choice has no effect on which
// panels show.
const char* const kTiposMonitoramento =
    "SELECT 'DIS' CODIGO, 'Distribuição' DESCRICAO FROM DUAL UNION ALL "
    "SELECT 'DRI', 'Distribuição com gerenciamento de risco' FROM DUAL UNION ALL SELECT 'TRF', 'Transfência' FROM DUAL UNION ALL "
    "SELECT 'TRI', 'Transferência com gerenciamento de risco' FROM DUAL UNION ALL SELECT 'GRI', 'Apenas gerenciamento de risco' FROM DUAL";
// Shared by the search buttons of the five API edits. The quoted aliases are the headings the user
// sees.
const QString kApis = QStringLiteral("SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\" FROM ZORDA_MAT.INTEGRACAO_API  ORDER BY NOME ");
constexpr int kIniciado = 1;

// Gives the registered name for an API id. A null or blank id gives an invalid QVariant without a
// database call, and callers treat that the same as a null name.
QVariant nomeApi(const zorda::data::Field& id) {
  if (id.isNull() || id.asString().trimmed().isEmpty())
    return QVariant();
  // The id is read as a floating number and passed on as a whole one, so 12.0 is looked up as 12.
  // Doubles hold whole numbers exactly up to 2 to the power 53.
  return RetornaValor(QStringLiteral("ZORDA_MAT.INTEGRACAO_API"), QStringLiteral("NOME"), QStringLiteral("ID_INTEGRACAO_API"), QString(),
                      QVariant(static_cast<qlonglong>(id.asFloat())));
}

}  // namespace

// Builds both sub-pages with small local helpers, then binds the handlers. pgIntegracao must exist
// already. The helpers capture by reference and are used only during this call; handlers that live
// on capture by value. Panels are created here in the order they appear, and
// cbxLayoutIntegracaoCloseUp later chooses which of them show.
void TF_ParametrosVendaDetalhe::montaRoteirizacao(DataSource* ds) {
  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  // The three list queries differ in name and text only. They get their connection and SQL here
  // but are not opened in this method.
  for (auto [q, nome, texto] : {std::tuple{&Q_LayoutIntegracao, "Q_LayoutIntegracao", kLayoutsRoteirizacao},
                                std::tuple{&Q_LayoutIntegracaoMonitoramento, "Q_LayoutIntegracaoMonitoramento", kLayoutsMonitoramento},
                                std::tuple{&Q_TipoMonitoramento, "Q_TipoMonitoramento", kTiposMonitoramento}}) {
    q->name = QLatin1String(nome);
    q->setConnection(conexao);
    // The texts contain accents such as "Distribuição", hence fromUtf8. The component names above
    // are ASCII and can go through QLatin1String.
    q->sql().setText(QString::fromUtf8(texto));
  }
  // A panel groups rows so that one setVisible call hides them all. The parent must have a layout
  // before the call. Margins are zero so that a nested panel, such as the path panels inside
  // pnlExportacao, lines up with the others.
  auto painel = [&](QWidget* pai, const char* nome) {
    auto* p = new TPanel(this, pai, QLatin1String(nome));
    new QVBoxLayout(p);
    p->layout()->setContentsMargins(0, 0, 0, 0);
    pai->layout()->addWidget(p);
    return p;
  };
  // Label and edit on a row of their own. The edit is returned for the few callers that need it
  // later; most ignore the result, as the binding to the column is already done.
  auto texto = [&](QWidget* pai, const char* rotulo, const char* nomeEdit, const char* coluna) {
    QHBoxLayout* l = fila(pai);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(rotulo)));
    TDBEdit* e = edita(w, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
    l->addStretch(1);
    return e;
  };
  auto senha = [](TDBEdit* e) {
    // Typed characters show as "*"; the text is never shown.
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  };
  // Two sources meet in this combo: the row (ds) holds the chosen code in coluna, and fonte
  // supplies the list. KeyField is what gets stored, ListField what is shown; picking "Roadnet",
  // for example, stores 5.
  auto lista = [&](QWidget* pai, const char* rotulo, const char* nome, const char* coluna, DataSource* fonte) {
    QHBoxLayout* l = fila(pai);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(rotulo)));
    auto* c = new TDBLookupComboBox(this, w, QLatin1String(nome));
    c->setDataField(QLatin1String(coluna));
    c->KeyField = QStringLiteral("CODIGO");
    c->ListField = QStringLiteral("DESCRICAO");
    if (ds)
      c->setDataSource(ds);
    c->setListSource(fonte);
    l->addWidget(c);
    l->addStretch(1);
    // All three combos share one handler. That works because it takes no information from its
    // sender and works out the whole display again from the row.
    c->OnCloseUp = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::cbxLayoutIntegracaoCloseUp);
    return c;
  };
  // A folder edit: read-only, the folder chosen with its button.
  auto pasta = [&](QWidget* pai, const char* rotulo, const char* nomeEdit, const char* coluna, const char* nomeBotao, TSpeedButton*& b,
                   TLabel** lbl = nullptr) {
    // b is a reference to the caller's member, so the button created here is available when the
    // handlers are bound below. lbl is optional and filled only when the caller must hide the
    // label too.
    QHBoxLayout* l = fila(pai);
    QWidget* w = l->parentWidget();
    auto* r = new TLabel(this, w, QString(), QString::fromUtf8(rotulo));
    l->addWidget(r);
    if (lbl)
      *lbl = r;
    TDBEdit* e = edita(w, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
    // The path cannot be typed; it comes from the folder chooser. The stretch on the next line
    // lets the edit take the spare width, since paths are long.
    e->setReadOnly(true);
    l->setStretchFactor(e, 1);
    b = botao(w, QLatin1String(nomeBotao));
    return e;
  };

  // ---- Sistema de Roteirização
  TabSheet1 = new TTabSheet(this, pgIntegracao, QStringLiteral("TabSheet1"), QString::fromUtf8("Sistema de Roteirização"));
  new QVBoxLayout(TabSheet1);
  pnlRoteirizarPedido = painel(TabSheet1, "pnlRoteirizarPedido");
  // Captions and values are matched by position: "Faturados" stores F and "Aprovados" stores A.
  grupo(pnlRoteirizarPedido, QStringLiteral("rgRoteirizarPedido"), QStringLiteral("ROTEIRIZAR_PEDIDOS"), QStringLiteral("Roteirizar Pedidos"),
        {QStringLiteral("Faturados"), QStringLiteral("Aprovados")}, {QStringLiteral("F"), QStringLiteral("A")}, ds);
  // Here E stands for "Data de Emissão" and "Data de Entrega" is stored as T. F also appears in
  // the group above, but the two columns are separate and the letters are not interchangeable.
  grupo(pnlRoteirizarPedido, QStringLiteral("rgRoteirizarPedidoFiltro"), QStringLiteral("ROTEIRIZAR_PEDIDOS_FILTRO"), QStringLiteral("Filtro Pedido"),
        {QStringLiteral("Data de Faturamento"), QString::fromUtf8("Data de Emissão"), QStringLiteral("Data de Entrega")},
        {QStringLiteral("F"), QStringLiteral("E"), QStringLiteral("T")}, ds);
  // Easy to confuse with cmbLayoutIntegracao on the other sub-page. This one stores the routing
  // layout as a number in LAYOUT_EXPORTACAO_DADOS; the other stores the monitoring layout as a
  // letter in LAYOUT_INTEGRACAO.
  cbxLayoutIntegracao = lista(pnlRoteirizarPedido, "Layout Integração", "cbxLayoutIntegracao", "LAYOUT_EXPORTACAO_DADOS", &DS_LayoutIntegracao);
  pnlWebservice = painel(TabSheet1, "pnlWebservice");
  texto(pnlWebservice, "Usuário WebService", "DBEdit6", "USUARIO_WS_VISILOG");
  DBEdit34 = texto(pnlWebservice, "Senha WebService", "DBEdit34", "SENHA_WS_VISILOG");
  senha(DBEdit34);
  pnlDespesaPedagio = painel(TabSheet1, "pnlDespesaPedagio");
  codigoComNome(pnlDespesaPedagio, "Despesa Pedágio", "edtDespesaPedagio", "CODIGO_DESPESA_PEDAGIO", "btnDespesaPedagio", "DESCRICAO_DESPESA_PEDAGIO",
                ds, edtDespesaPedagio, btnDespesaPedagio);
  pnlApiRavex = painel(TabSheet1, "pnlApiRavex");
  {
    QHBoxLayout* l = fila(pnlApiRavex);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("ID API")));
    // ID_API_RAVEX is also edited by dbApiIntegracaoRavex2 on the monitoring page. Both edits show
    // one value, so a change in either applies to both.
    dbIdApiRav2 = edita(w, QStringLiteral("dbIdApiRav2"), QStringLiteral("ID_API_RAVEX"), ds);
    btnIdApiRav2 = botao(w, QStringLiteral("btnIdApiRav2"));
    // Not bound to a column: the API name is looked up and written as the caption by
    // mostraApiRavex.
    lblApiRavex = new TLabel(this, w, QStringLiteral("lblApiRavex"), QString());
    l->addWidget(lblApiRavex);
    l->addStretch(1);
  }
  texto(pnlApiRavex, "ID Empresa Ravex", "DBEdit2", "ID_EMPRESA_RAVEX");
  texto(pnlApiRavex, "ID Embarcador Ravex", "DBE_IdEmbacadorRavex", "ID_EMBARCADOR_RAVEX");
  pnlExportacao = painel(TabSheet1, "pnlExportacao");
  pnlCaminhoExportacao = painel(pnlExportacao, "pnlCaminhoExportacao");
  edtCaminhoArquivoExportacao = pasta(pnlCaminhoExportacao, "Caminho Arquivo Exportação", "edtCaminhoArquivoExportacao",
                                      "CAMINHO_GRAVACAO_ARQUIVO_EXP", "btnCaminhoArquivoExportacao", btnCaminhoArquivoExportacao);
  // Sits inside pnlExportacao, so hiding that panel hides this one too. The label is kept because
  // the import row is also shown or hidden piece by piece.
  pnlCaminhoImportacao = painel(pnlExportacao, "pnlCaminhoImportacao");
  edtCaminhoArquivoImportacao = pasta(pnlCaminhoImportacao, "Caminho Arquivo Importação", "edtCaminhoArquivoImportacao",
                                      "CAMINHO_IMP_PED_ROTEIRIZADOR", "btnCaminhoArquivoImportacao", btnCaminhoArquivoImportacao,
                                      &lblCaminhoArquivoImportacao);
  pnlAtualizaCoordenadasCliente = painel(TabSheet1, "pnlAtualizaCoordenadasCliente");
  caixa(pnlAtualizaCoordenadasCliente, QStringLiteral("chkAtualizarCoordenadasCliente"), QStringLiteral("ATUALIZAR_COORDENADAS_CLIENTE"),
        QStringLiteral("Atualizar Latitude e Longitude no cadastro de Clientes ao Importar Rotas"), ds);
  pnlRoteirizacaoCrossdocking = painel(TabSheet1, "pnlRoteirizacaoCrossdocking");
  caixa(pnlRoteirizacaoCrossdocking, QStringLiteral("chkRoteirizacaoCrossdocking"), QStringLiteral("ROTEIRIZACAO_CROSSDOCKING"),
        QStringLiteral("Utiliza Cross Docking"), ds);
  // Hidden until a layout asks for them.
  pnlAtualizaCoordenadasCliente->setVisible(false);
  pnlRoteirizacaoCrossdocking->setVisible(false);
  fecha(TabSheet1);

  // ---- Sistema Monitoramento
  TabSheet4 = new TTabSheet(this, pgIntegracao, QStringLiteral("TabSheet4"), QStringLiteral("Sistema Monitoramento"));
  new QVBoxLayout(TabSheet4);
  caixa(TabSheet4, QStringLiteral("chkUtilizaMonitoramento"), QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"),
        QStringLiteral("Utiliza Sistema de Monitoramento de Viagens"), ds);
  cmbLayoutIntegracao = lista(TabSheet4, "Layout Integração", "cmbLayoutIntegracao", "LAYOUT_INTEGRACAO", &DS_LayoutIntegracaoMonitoramento);
  // Holds one page for each monitoring layout. All five are built here whatever the company uses;
  // the close-up handler then leaves visible only the page of the chosen one.
  pgMonitoramento = new TPageControl(this, TabSheet4, QStringLiteral("pgMonitoramento"));
  TabSheet4->layout()->addWidget(pgMonitoramento);
  tabRavex1 = new TTabSheet(this, pgMonitoramento, QStringLiteral("tabRavex1"), QStringLiteral("Ravex 1.0"));
  tabPathFind = new TTabSheet(this, pgMonitoramento, QStringLiteral("tabPathFind"), QStringLiteral("PathFind"));
  tabTrafegus = new TTabSheet(this, pgMonitoramento, QStringLiteral("tabTrafegus"), QStringLiteral("Trafegus"));
  tabRavex2 = new TTabSheet(this, pgMonitoramento, QStringLiteral("tabRavex2"), QStringLiteral("Ravex 2.0"));
  tabApisul = new TTabSheet(this, pgMonitoramento, QStringLiteral("tabApisul"), QStringLiteral("Apisul"));
  // The pages need their layouts now, because the helpers below add rows to whatever layout the
  // parent has.
  for (TTabSheet* t : {tabRavex1, tabPathFind, tabTrafegus, tabRavex2, tabApisul})
    new QVBoxLayout(t);
  edtCaminhoExportacao = pasta(tabRavex1, "Caminho Arquivo Exportação", "edtCaminhoExportacao", "CAMINHO_EXPORTACAO_XML", "SpeedButton5", SpeedButton5);
  texto(tabRavex1, "Temperatura Mínima", "edtTemperaturaMinima", "TEMPERATURA_MINIMA");
  texto(tabRavex1, "Temperatura Máxima", "edtTemperaturaMaxima", "TEMPERATURA_MAXIMA");
  texto(tabRavex1, "Código Cancelamento", "edtCodigoCancelamento", "CODIGO_CANCELAMENTO");
  cmbDistribuicao = lista(tabRavex1, "Tipo Monitoramento", "cmbDistribuicao", "TIPO_MONITORAMENTO", &DS_TipoMonitoramento);
  {
    auto* ws = new TGroupBox(this, tabRavex1, QStringLiteral("grpWebServiceRavex"), QStringLiteral("Web Service"));
    new QVBoxLayout(ws);
    tabRavex1->layout()->addWidget(ws);
    texto(ws, "Usuário", "edtWebServiceUsuario", "WEB_SERVICE_USUARIO");
    edtWebServiceSenha = texto(ws, "Senha", "edtWebServiceSenha", "WEB_SERVICE_SENHA");
    senha(edtWebServiceSenha);
    texto(ws, "Host", "edtWebServiceHost", "WEB_SERVICE_HOST");
    texto(ws, "URL", "edtWebServiceUrl", "WEB_SERVICE_URL");
  }
  codigoComNome(tabPathFind, "API Integração", "dbAPI_IntegracaoPathFind", "ID_API_CARGA_PATHFIND", "btAPI_IntegracaoPathFind",
                "DSC_API_CARGA_PATHFIND", ds, dbAPI_IntegracaoPathFind, btAPI_IntegracaoPathFind);
  codigoComNome(tabTrafegus, "API Integração", "dbAPI_IntegracaoTrafegus", "ID_API_CARGA_TRAFEGUS", "btAPI_IntegracaoTrafegus",
                "DSC_API_CARGA_TRAFEGUS", ds, dbAPI_IntegracaoTrafegus, btAPI_IntegracaoTrafegus);
  dbCodigoPGR_Padrao = texto(tabTrafegus, "Código PGR Padrão", "dbCodigoPGR_Padrao", "CODIGO_PGR_PADRAO");
  {
    QHBoxLayout* l = fila(tabRavex2);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8("API Integração")));
    // Second edit on ID_API_RAVEX, with its own name label. mostraApiRavex fills both labels so
    // that the two pages agree.
    dbApiIntegracaoRavex2 = edita(w, QStringLiteral("dbApiIntegracaoRavex2"), QStringLiteral("ID_API_RAVEX"), ds);
    btAPI_IntegracaoRavex2 = botao(w, QStringLiteral("btAPI_IntegracaoRavex2"));
    lblApiRavex2 = new TLabel(this, w, QStringLiteral("lblApiRavex2"), QString());
    l->addWidget(lblApiRavex2);
    l->addStretch(1);
  }
  codigoComNome(tabApisul, "API Integração", "dbApiIntegracaoApisul", "ID_API_APISUL", "btAPI_IntegracaoApisul", "DSC_API_APISUL", ds,
                dbApiIntegracaoApisul, btAPI_IntegracaoApisul);
  dbEmbarcador = texto(tabApisul, "Embarcador", "dbEmbarcador", "CNPJ_EMBARCADOR_APISULLOG");
  for (TTabSheet* t : {tabRavex1, tabPathFind, tabTrafegus, tabRavex2, tabApisul})
    fecha(t);
  // Refreshes the monitoring page when it comes to the front. Tearing down a tab widget can also
  // change its current page, so the Destroying tests come first, before the other members are
  // used. With pgIntegracao as context, the connection ends with it.
  QObject::connect(pgIntegracao, &QTabWidget::currentChanged, pgIntegracao, [this](int) {
    if (!Destroying() && !pgIntegracao->Destroying() && pgIntegracao->ActivePage() == TabSheet4)
      dispatchEvent(TabSheet4, [this] { TabSheet4Show(TabSheet4); });
  });

  // ---- handlers
  using H = TF_ParametrosVendaDetalhe;
  btnCaminhoArquivoExportacao->OnClick = bindHandler<H>(this, &H::btnCaminhoArquivoExportacaoClick);
  btnCaminhoArquivoImportacao->OnClick = bindHandler<H>(this, &H::btnCaminhoArquivoImportacaoClick);
  SpeedButton5->OnClick = bindHandler<H>(this, &H::SpeedButton5Click);
  // Any key in the read-only Ravex 1.0 folder edit opens its chooser.
  edtCaminhoExportacao->OnKeyDown = [this](TComponent*, int&, Qt::KeyboardModifiers) { SpeedButton5Click(SpeedButton5); };
  dbCodigoPGR_Padrao->OnKeyPress = [this](TComponent* s, QChar& k) { dbCodigoPGR_PadraoKeyPress(s, k); };

  // The registry lookups: a choice written to the id, the exit names it (an unknown id: empty name).
  auto registro = [this](TDBEdit* edit, TSpeedButton* b, const char* nome, bool f3) {
    // Shared by the five API edits; the captures are by value because registro itself is gone once
    // the form is built. Cancelling the search leaves the row as it was.
    b->OnClick = [this, edit](TComponent*) {
      if (edit->isEnabled() && edit->isVisible())
        edit->setFocus();
      const QVariant escolha = F_PesquisaGlobalXE->Open(kApis, 1, 2, kIniciado, pgWordSearch);
      if (escolha.isNull() || !escolha.isValid())
        return;
      // The row is put into edit mode only after a choice was made, so opening and cancelling the
      // search does not start an edit.
      if (!linhaEmEdicao())
        linha().edit();
      // The target column is taken from the edit, so the same code serves the different id
      // columns.
      linha().fieldByName(edit->DataField()).setAsFloat(escolha.toDouble());
      // Writing the field does not move the focus out of the edit, so the exit handler is called
      // by hand to bring the name up to date.
      if (edit->OnExit)
        edit->OnExit(edit);
    };
    edit->OnExit = [this, edit, nome](TComponent*) { apiIntegracaoExit(edit, nome); };
    // F3 is wired just for the edits registered with true. The key goes through Click, so the
    // button's own handler does the work.
    if (f3)
      edit->OnKeyDown = [b](TComponent*, int& Key, Qt::KeyboardModifiers) {
        if (Key == VK_F3)
          b->Click();
      };
  };
  registro(dbAPI_IntegracaoPathFind, btAPI_IntegracaoPathFind, "DSC_API_CARGA_PATHFIND", true);
  registro(dbAPI_IntegracaoTrafegus, btAPI_IntegracaoTrafegus, "DSC_API_CARGA_TRAFEGUS", true);
  registro(dbApiIntegracaoApisul, btAPI_IntegracaoApisul, "DSC_API_APISUL", false);
  // A null name column tells apiIntegracaoExit that the name goes to the two labels and not to a
  // field of the row. The same holds for the next line.
  registro(dbIdApiRav2, btnIdApiRav2, nullptr, false);
  registro(dbApiIntegracaoRavex2, btAPI_IntegracaoRavex2, nullptr, false);
  dbEmbarcador->OnExit = [this](TComponent*) { apiIntegracaoExit(dbApiIntegracaoApisul, "DSC_API_APISUL"); };

  // The toll expense: the credit-expense lookup of the freight closing.
  btnDespesaPedagio->OnClick = [this](TComponent*) {
    if (edtDespesaPedagio->isEnabled() && edtDespesaPedagio->isVisible())
      edtDespesaPedagio->setFocus();
    // Lists only expenses with TIPO_DESPESA 'C', which matches the credit-expense check made on
    // exit.
    const QVariant escolha = F_PesquisaGlobalXE->Open(
        QStringLiteral("SELECT T.CODIGO_DESPESA \"Código\", T.DESCRICAO \"Descrição\" FROM ZORDA_FRO.TIPO_DESPESA T WHERE T.TIPO_DESPESA = 'C' "
                       "ORDER BY T.CODIGO_DESPESA"),
        1, 2, 2, pgWordSearch);
    if (escolha.isNull() || !escolha.isValid())
      return;
    if (!linhaEmEdicao())
      linha().edit();
    // Stored as text, unlike the API ids. The exit handler called next is assigned a few lines
    // below; it is in place before any click can happen.
    linha().fieldByName(QStringLiteral("CODIGO_DESPESA_PEDAGIO")).setAsString(escolha.toString());
    edtDespesaPedagio->OnExit(edtDespesaPedagio);
  };
  // A typed code and a chosen one take the same route: both the edit's exit and the search button
  // end here, with the columns for the description and the id given by name.
  edtDespesaPedagio->OnExit = [this](TComponent*) {
    DespesaCreditoExit(edtDespesaPedagio, "DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO",
                       QString::fromUtf8("Tipo Despesa inválido ou não cadastrado."));
  };
  edtDespesaPedagio->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3)
      btnDespesaPedagio->Click();
  };
}

// Shows the name that belongs to the id in the given edit. With nome set, the name is written to
// that column of the row; with a null nome it goes to the two labels through mostraApiRavex.
void TF_ParametrosVendaDetalhe::apiIntegracaoExit(TDBEdit* edit, const char* nome) {
  zorda::data::Query& row = linha();
  if (!row.isActive())
    return;
  // Moves the typed text into the field so that the lookup uses the new id. Outside edit mode
  // there is nothing to move, and the stored id is used.
  if (linhaEmEdicao())
    edit->UpdateRecord();
  const zorda::data::Field& id = row.fieldByName(edit->DataField());
  if (id.isNull())
    return;
  if (!nome) {
    mostraApiRavex();
    return;
  }
  const QVariant v = nomeApi(id);
  TCampoCodigoXE::Escreve(row, QLatin1String(nome), v.isNull() || !v.isValid() ? QVariant() : v);
}

// One column, two labels. With a closed row, a blank id or an id that is not registered, both
// captions become empty, so no name from an earlier company stays on screen.
void TF_ParametrosVendaDetalhe::mostraApiRavex() {
  const QVariant v = linha().isActive() ? nomeApi(linha().fieldByName(QStringLiteral("ID_API_RAVEX"))) : QVariant();
  const QString nome = v.isNull() || !v.isValid() ? QString() : v.toString();
  lblApiRavex->setCaption(nome);
  lblApiRavex2->setCaption(nome);
}

// Works out the whole display from the two stored layout codes, whichever combo was closed. The
// row must be open. Example: with LAYOUT_EXPORTACAO_DADOS 3, the export, toll and coordinates
// panels show, while the web service, API and cross-docking panels are hidden.
void TF_ParametrosVendaDetalhe::cbxLayoutIntegracaoCloseUp(TComponent*) {
  zorda::data::Query& row = linha();
  const zorda::data::Field& k = row.fieldByName(QStringLiteral("LAYOUT_EXPORTACAO_DADOS"));
  // A null layout counts as 0, which matches none of the codes 1 to 5. The export panel is then
  // the one that shows among those chosen by K.
  const int K = k.isNull() ? 0 : k.asInteger();
  // Trimmed so that a value padded with blanks still equals the one-letter codes below.
  const QString M = row.fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString().trimmed();
  // 1. The monitoring sub-pages.
  const std::pair<const char*, TTabSheet*> paginas[] = {{"R", tabRavex1}, {"P", tabPathFind}, {"T", tabTrafegus}, {"X", tabRavex2}, {"A", tabApisul}};
  // Looks for the code before touching the pages. With an empty or unlisted code the pages keep
  // their present visibility, instead of all five being hidden.
  bool conhecido = false;
  for (const auto& [codigo, pagina] : paginas)
    conhecido = conhecido || M == QLatin1String(codigo);
  // Exactly one page matches a known code: with "X", tabRavex2 is shown and the other four are
  // hidden.
  if (conhecido)
    for (const auto& [codigo, pagina] : paginas)
      pgMonitoramento->setPageVisible(pagina, M == QLatin1String(codigo));
  // With monitoring layout R, the import path is offered only for routing layout 1: K = 1 shows
  // label, edit and button, K = 5 hides the three.
  if (M == QLatin1String("R")) {
    lblCaminhoArquivoImportacao->setVisible(K == 1);
    edtCaminhoArquivoImportacao->setVisible(K == 1);
    btnCaminhoArquivoImportacao->setVisible(K == 1);
  }
  // 2. The routing panels; 3. they stack below the order-routing panel (the layout closes the gaps).
  pnlApiRavex->setVisible(K == 4);
  pnlExportacao->setVisible(K != 4);
  // Visible here means "not hidden by itself". With K = 4 the parent pnlExportacao is hidden on
  // the line above, and in Qt its children then do not show either.
  pnlCaminhoImportacao->setVisible(true);
  pnlWebservice->setVisible(K == 2);
  pnlDespesaPedagio->setVisible(K == 3);
  pnlAtualizaCoordenadasCliente->setVisible(K == 3);
  pnlRoteirizacaoCrossdocking->setVisible(K == 5);
  // Recomputes the positions at once instead of waiting for the event loop, and the posted events
  // are then delivered, so the panels close up in this same call.
  if (TabSheet1->layout())
    TabSheet1->layout()->activate();
  QCoreApplication::sendPostedEvents();
}

// Opening the page runs the same refresh as closing a combo, so the sub-pages match the row even
// if it changed while another page was in front.
void TF_ParametrosVendaDetalhe::TabSheet4Show(TComponent*) { cbxLayoutIntegracaoCloseUp(TabSheet4); }

// Common part of the three folder buttons. Nothing opens unless the row is being edited. The
// chooser starts at the path already filled in or, when that is blank, at the program's own
// folder.
void TF_ParametrosVendaDetalhe::escolhePastaLinha(TDBEdit* edit, const QString& coluna) {
  if (!linhaEmEdicao())
    return;
  const QString atual = edit->Text().trimmed();
  EscolhePasta(coluna, atual.isEmpty() ? QCoreApplication::applicationDirPath() : atual);
}

// The column passed here has to be the one the edit is bound to in montaRoteirizacao: the edit
// gives the starting folder, the column names where the choice belongs.
void TF_ParametrosVendaDetalhe::btnCaminhoArquivoExportacaoClick(TComponent*) {
  if (btnCaminhoArquivoExportacao->isEnabled())
    escolhePastaLinha(edtCaminhoArquivoExportacao, QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP"));
}

void TF_ParametrosVendaDetalhe::btnCaminhoArquivoImportacaoClick(TComponent*) {
  if (btnCaminhoArquivoImportacao->isEnabled())
    escolhePastaLinha(edtCaminhoArquivoImportacao, QStringLiteral("CAMINHO_IMP_PED_ROTEIRIZADOR"));
}

// The enabled test matters here because a key pressed in edtCaminhoExportacao calls this method
// directly, without going through the button, which would otherwise let a disabled button's action
// run.
void TF_ParametrosVendaDetalhe::SpeedButton5Click(TComponent*) {
  if (SpeedButton5->isEnabled())
    escolhePastaLinha(edtCaminhoExportacao, QStringLiteral("CAMINHO_EXPORTACAO_XML"));
}

// Lets digits and four control characters through: 8 is backspace, and 3, 22 and 24 are what
// Ctrl+C, Ctrl+V and Ctrl+X send. Any other key is replaced by a null character, which cancels it:
// "7" passes, "a" and "-" do not.
void TF_ParametrosVendaDetalhe::dbCodigoPGR_PadraoKeyPress(TComponent*, QChar& Key) {
  const ushort c = Key.unicode();
  if ((c >= '0' && c <= '9') || c == 8 || c == 3 || c == 22 || c == 24)
    return;
  Key = QChar(0);
}

}  // namespace zorda::salesparams
