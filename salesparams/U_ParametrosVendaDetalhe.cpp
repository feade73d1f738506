/*
 * Builds the tabbed editor for one parameter row, fills it each time it is shown and writes it
 * back. The row itself belongs to the MainTable of the list screen, and the code here reaches it
 * through linha(), so the list has to exist before the editor is shown. The constructor creates
 * pages, controls and queries without opening the queries; FormShow then runs a numbered table of
 * steps that open them and set what is enabled. Saving runs from B_GravaClick: checks, posts of
 * pending grids, the row in one transaction through Grava, the return observation in a second one,
 * and then the close. A registration at the end opens the same editor by company code, through a
 * list created for that purpose.
 */
#include "salesparams/U_ParametrosVendaDetalhe.h"

#include "framework/rotinas/Rotinas.h"
#include "platform/data/connection.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalheAgente.h"
#include "salesparams/U_ParametrosVendaDetalheCertificadoSanitario.h"
#include "salesparams/U_ParametrosVendaDetalheFornecedorUF.h"
#include "salesparams/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "salesparams/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zorda::salesparams {

ui::LibraryGlobal<TF_ParametrosVendaDetalhe> F_ParametrosVendaDetalhe;

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::data::ProviderFlags;

namespace {

// Module state shared by the tab screens: the Faturamento grid's validation flag.
QString falhaValidacaoFaturamento;

// Used by both the save and the close check through recusaLayoutEtiqueta, so the two refusals read
// the same. The carriage return splits the message in two.
const QString kLayoutEtiqueta =
    QStringLiteral("O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida\" ") +
    u'\r' +
    QStringLiteral("foi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da etiqueta. Por favor verifique!");

// Spaces alone count as empty. A stored 0 does not, because its text is "0"; checks on account and
// cost object codes therefore test numero() as well.
bool vazio(const Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
// Null reads as 0, so a flag that was never set behaves like one that is switched off, and a
// missing code like code 0.
double numero(const Field& f) { return f.isNull() ? 0 : f.asFloat(); }

// Shows the warning and comes back normally. The caller still has to return or refuse by itself.
void aviso(const QString& texto) { MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK); }

}  // namespace

// The page control and its pages are created before the monta routines run, and the queries get
// their SQL and handlers last. None of the queries set up in this body is opened here; the show
// steps do that, once the row and its company are known.
TF_ParametrosVendaDetalhe::TF_ParametrosVendaDetalhe(TComponent* owner, const QString& name) : TCF_DetailGridXE(owner, name) {
  setCaption(QStringLiteral("Detalhes Parâmetros Módulo de Vendas"));
  resize(1000, 680);
  auto* layout = new QVBoxLayout(ClientArea);
  layout->setContentsMargins(0, 0, 0, 0);

  Panel4 = new TPanel(this, ClientArea, QStringLiteral("Panel4"));
  auto* empresa = new QHBoxLayout(Panel4);
  Label1 = new TLabel(this, Panel4, QStringLiteral("Label1"), QStringLiteral("Empresa"));
  DBLookupComboBox1 = new TDBLookupComboBox(this, Panel4, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setDataField(QStringLiteral("CODIGO_EMPRESA"));
  DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
  DBLookupComboBox1->ListField = QStringLiteral("RAZAO_SOCIAL");
  empresa->addWidget(Label1);
  empresa->addWidget(DBLookupComboBox1, 1);
  layout->addWidget(Panel4);

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  auto aba = [&](const char* nome, const char* titulo) {
    return new TTabSheet(this, PageControl1, QLatin1String(nome), QString::fromUtf8(titulo));
  };
  TabSheet2 = aba("TabSheet2", "Parâmetros Gerais");
  tabEstoqueCentralizado = aba("tabEstoqueCentralizado", "Estoque");
  TabSheet7 = aba("TabSheet7", "Pedido");
  TabSheet5 = aba("TabSheet5", "Faturamento");
  TabSheet6 = aba("TabSheet6", "Frete");
  TabSheetExp = aba("TabSheetExp", "Expedição");
  TabSheet15 = aba("TabSheet15", "Recepção de Produtos");
  TabSheet8 = aba("TabSheet8", "ICMS");
  TabSheet9 = aba("TabSheet9", "Crédito e Cobrança");
  TabSheet10 = aba("TabSheet10", "Certificado Inspeção Sanitária");
  TabSheet24 = aba("TabSheet24", "Devolução Nota de Saída");
  tabRoteirizacao = aba("tabRoteirizacao", "Integração");
  layout->addWidget(PageControl1, 1);

  // Without a list the source is null: the selector stays unbound and the tab builders receive the
  // null pointer.
  zorda::data::DataSource* ds = Lista() ? &Lista()->dsMainTable : nullptr;
  if (ds)
    DBLookupComboBox1->setDataSource(ds);
  montaAbaGerais(ds);
  montaAbaEstoque(ds);
  montaAbaPedido(ds);
  montaDataEntrega(ds);
  montaCampanhaHorarioExpedicao(ds);
  montaAbaCredito(ds);
  montaAbaFaturamento(ds);
  montaICMS(ds);
  montaAbaExpedicao(ds);
  montaAbaRecepcao(ds);
  montaFechamentoFrete(ds);
  montaAbaIntegracao(ds);
  montaAbaCertificado(ds);
  montaAbaDevolucao(ds);
  // The link learns its editor before it receives the data source. The destructor undoes this
  // first, detaching the source before any component goes away.
  ligacaoHoras_.editor = this;
  ligacaoHoras_.setDataSource(ds);
  // A QTabWidget also emits currentChanged while its pages are being removed. The two Destroying
  // tests keep that late signal from asking for the active page, or running a page's show handler,
  // on an editor that is being torn down.
  QObject::connect(PageControl1, &QTabWidget::currentChanged, PageControl1, [this](int) {
    if (!Destroying() && !PageControl1->Destroying() && PageControl1->ActivePage() == TabSheet7)
      dispatchEvent(TabSheet7, [this] { TabSheet7Show(TabSheet7); });
  });

  DBLookupComboBox1->setListSource(&DS_Empresa);
  DBLookupComboBox1->OnCloseUp = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp);
  // Leaving the selector with the keyboard runs the same handler as closing its list, so a company
  // chosen without opening the list reaches the row too. Running it twice for one choice writes
  // the same value again.
  DBLookupComboBox1->OnExit = DBLookupComboBox1->OnCloseUp;
  PageControl1->OnChange = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::PageControl1Change);

  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  Q_Empresa.name = QStringLiteral("Q_Empresa");
  Q_Empresa.setConnection(conexao);
  Q_Empresa.sql().setText(sql::kEmpresa);
  Q_Permissao_Agente.name = QStringLiteral("Q_Permissao_Agente");
  Q_Permissao_Agente.setConnection(conexao);
  Q_Permissao_Agente.sql().setText(sql::kPermissaoAgente);
  Q_Permissao_Agente.paramByName(QStringLiteral("id_parametro")).setDataType(zorda::data::FieldType::Float);
  // With cached updates a post stays in memory until the changes are applied, and the update table
  // names where they go. The flags set after each open tell how: ID_PERMISSAO_TIPO_AGENTE is the
  // key, and the fields in kDescricoesAgente get empty provider flags, which leaves them out of
  // the written columns.
  Q_Permissao_Agente.setCachedUpdates(true);
  Q_Permissao_Agente.setUpdateTableName(QStringLiteral("zorda_ven.permissao_tipo_agente"));
  Q_Permissao_Agente.afterOpen = [this](DataSet& ds) {
    SetFlagKey(ds, {QStringLiteral("ID_PERMISSAO_TIPO_AGENTE")});
    SetFlagField(ds, sql::kDescricoesAgente, ProviderFlags());
  };
  Q_Permissao_Agente.afterInsert = [this](DataSet& ds) { Q_Permissao_AgenteAfterInsert(ds); };
  Q_Permissao_Agente.beforePost = [this](DataSet& ds) { Q_Permissao_AgenteBeforePost(ds); };
  Q_PermiteCamara.name = QStringLiteral("Q_PermiteCamara");
  Q_PermiteCamara.setConnection(conexao);
  Q_PermiteCamara.sql().setText(sql::kPermiteCamara);
  Q_ContaContabilAnt.name = QStringLiteral("Q_ContaContabilAnt");
  Q_ContaContabilAnt.setConnection(conexao);
  Q_ContaContabilAnt.sql().setText(sql::kContaContabilAnt);
  Q_ContaContabil.name = QStringLiteral("Q_ContaContabil");
  Q_ContaContabil.setConnection(conexao);
  Q_ContaContabil.sql().setText(sql::kContaContabil);
  Q_ClientesSafeTrace.name = QStringLiteral("Q_ClientesSafeTrace");
  Q_ClientesSafeTrace.setConnection(conexao);
  Q_ClientesSafeTrace.sql().setText(sql::kClientesSafeTrace);
  preparaAnaliseCredito(conexao);
}

TF_ParametrosVendaDetalhe::~TF_ParametrosVendaDetalhe() {
  // The order matters: first the hour link lets go of the data source, then the controls are
  // destroyed, and then the queries are closed, so that closing them finds no controls of this
  // editor left to refresh.
  ligacaoHoras_.setDataSource(nullptr);
  destroyComponents();
  for (zorda::data::Query* q : {&Q_Permissao_Agente, &Q_Empresa, &Q_RemocaoPedido, &Q_CancelamentoRomaneio, &QryCategoriasHabilitadas,
                                &Q_ExcecaoPorAgenteVendas, &Q_DescricaoAbaDataEntrega, &Q_TabelaHorariosDataEntrega,
                                &Q_ExcecoesUsuarioDataEntrega, &Q_ExcecoesUsuarioPedidos, &Q_UsuarioFormaExpedicao, &Q_GeraSaidaEstoque, &Q_NFE_Contingencia, &Q_Autorizacao_Download_XML, &Q_VolumeProduto, &Q_ModalidadePadrao, &Q_ModalidadeFrete,
                                &Qr_TipoCarga, &Qr_ProdutoPredominante, &Q_LayoutEtiqueta, &Q_LayoutEtiquetaClienteOsso,
                                &Q_LayoutEtiquetaPesagemPallet, &Q_Layout, &Q_Camaras, &Q_AutoTexto, &Q_TipoMovimentacao, &Q_ExcecoesExpedicao,
                                &Q_Certificado_Inspecao, &Q_PermissoesControleVida, &Q_LayoutIntegracao, &Q_LayoutIntegracaoMonitoramento,
                                &Q_TipoMonitoramento, &Q_PermissaoUsuario, &Q_BuscaCanalVendas})
    q->close();
}

// An owner of the list type wins over the global, so an editor created by a particular list works
// on that list's row even if the global points elsewhere. The answer can be null; the constructor
// and FormCloseQuery test for that.
TF_ParametrosVenda* TF_ParametrosVendaDetalhe::Lista() const {
  if (auto* dono = dynamic_cast<TF_ParametrosVenda*>(Owner()))
    return dono;
  return F_ParametrosVenda.get();
}

// Needs a list: Lista() is dereferenced without a test, so code that may run without one has to
// ask Lista() first, as FormCloseQuery does.
zorda::data::Query& TF_ParametrosVendaDetalhe::linha() const { return *Lista()->MainTable; }

// A row being inserted counts as being edited. Grava uses this to choose between posting and
// applying, and the selector's handler to decide whether it may write to the row.
bool TF_ParametrosVendaDetalhe::linhaEmEdicao() const {
  const DataSetState s = linha().state();
  return s == DataSetState::Edit || s == DataSetState::Insert;
}

void TF_ParametrosVendaDetalhe::FormCreate(TComponent* Sender) {
  TCF_DetailGridXE::FormCreate(Sender);
  // In this order: the agent dialog, then the certificate, DANFE history and supplier-by-state
  // dialogs.
  F_ParametrosVendaDetalheAgente = new TF_ParametrosVendaDetalheAgente(this);
  // This dialog is made with plain new, so the after-construction step is called by hand. The
  // global is already set at that point, and code run by the step can find the dialog through it.
  F_ParametrosVendaDetalheAgente->afterConstruction();
  F_ParametrosVendaDetalheCertificadoInspecao = zorda::ui::create<TF_ParametrosVendaDetalheCertificadoInspecao>(this);
  F_ParametrosVendaDetalheHistoricoDadosAdicionais = zorda::ui::create<TF_ParametrosVendaDetalheHistoricoDadosAdicionais>(this);
  F_ParametrosVendaDetalheFornecedorUF = zorda::ui::create<TF_ParametrosVendaDetalheFornecedorUF>(this);
}

void TF_ParametrosVendaDetalhe::FormDestroy(TComponent*) {
  // The global is cleared before the dialog is freed, so nothing that runs during its destruction
  // can reach it through the global; FreeAndNil clears just the local copy. This dialog has a
  // global of its own type and cannot join the list of TComponent pointers below, which follows
  // the same order.
  if (F_ParametrosVendaDetalheAgente) {
    TComponent* agente = F_ParametrosVendaDetalheAgente;
    F_ParametrosVendaDetalheAgente = nullptr;
    FreeAndNil(agente);
  }
  for (TComponent** dialogo : {&F_ParametrosVendaDetalheCertificadoInspecao, &F_ParametrosVendaDetalheHistoricoDadosAdicionais,
                               &F_ParametrosVendaDetalheFornecedorUF}) {
    TComponent* d = *dialogo;
    *dialogo = nullptr;
    FreeAndNil(d);
  }
}

void TF_ParametrosVendaDetalhe::mostraAba(TTabSheet* aba) {
  if (!aba)
    return;
  PageControl1->setActivePage(aba);
}

// Brings the named control into view and focuses it. The tab given is shown first, or the current
// one stays when it is null. With an unknown name, or a component without a widget, nothing more
// happens. Callers that pass no tab still end on the right page, because the walk up the parents
// activates each page that holds the control, the outer one included.
void TF_ParametrosVendaDetalhe::Foca(const QString& controle, TTabSheet* aba) {
  mostraAba(aba);
  // QTabWidget keeps its pages in an inner stacked widget, so in the walk below the page control
  // is the parent of the page's parent, not the parent itself.
  auto* c = FindComponent(controle);
  QWidget* w = c ? c->widget() : nullptr;
  if (!w)
    return;
  // A control on an inner page control: that page becomes the active one too.
  for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
    if (auto* pagina = dynamic_cast<TTabSheet*>(p))
      if (auto* controlePaginas = dynamic_cast<TPageControl*>(pagina->parentWidget() ? pagina->parentWidget()->parentWidget() : nullptr))
        controlePaginas->setActivePage(pagina);
  // Tested after the pages were switched, because a control on a hidden page is not visible to the
  // editor and would be passed over. Disabled controls and those without a focus policy are left
  // alone.
  if (w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus)
    w->setFocus(Qt::OtherFocusReason);
}

// The const_cast is there because FindComponent is not a const method; nothing is changed. An
// unknown name answers false.
bool TF_ParametrosVendaDetalhe::TemFoco(const QString& controle) const {
  auto* c = const_cast<TF_ParametrosVendaDetalhe*>(this)->FindComponent(controle);
  QWidget* w = c ? c->widget() : nullptr;
  return w && w->hasFocus();
}

// Answers what the user sees, which can differ from the field while an edit has not been left. The
// fallback text is returned when the control does not exist and also when it is neither a line
// edit nor a label.
QString TF_ParametrosVendaDetalhe::TextoDe(const QString& controle, const QString& semControle) const {
  auto* c = const_cast<TF_ParametrosVendaDetalhe*>(this)->FindComponent(controle);
  QWidget* w = c ? c->widget() : nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(w))
    return edit->text();
  if (auto* rotulo = qobject_cast<QLabel*>(w))
    return rotulo->text();
  return semControle;
}

// The index counts the pages as QTabWidget orders them, from 0. With the twelve pages of the
// constructor, 11 is the integration tab and 12 is ignored, as is a negative index.
void TF_ParametrosVendaDetalhe::MostraPagina(int indice) {
  if (PageControl1 && indice >= 0 && indice < PageControl1->PageCount())
    if (auto* pagina = dynamic_cast<TTabSheet*>(static_cast<QTabWidget*>(PageControl1)->widget(indice)))
      PageControl1->setActivePage(pagina);
}

// Looks the account up and settles the ICMS cost object in one of three ways. With cost centre 1
// and cost object 1, the object found is copied to the row and the edit is locked. With a cost
// centre but, say, cost object 0, the row keeps its object and the edit opens for the user. With
// no cost centre, or an account that is not found, the object is cleared and the edit locked.
void TF_ParametrosVendaDetalhe::verifica_conta_contabil(const QVariant& codigo_empenho) {
  Q_ContaContabil.close();
  Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setValue(codigo_empenho);
  Q_ContaContabil.open();
  // The row goes into edit state before the case is known, because two of the three cases write to
  // it. In the third it stays in edit without a change made here.
  zorda::data::Query& row = linha();
  if (row.state() != DataSetState::Edit && row.state() != DataSetState::Insert)
    row.edit();
  // The empty test comes first, so an unknown account counts as one without a cost centre. A value
  // other than 0 or 1 still counts as having one, but misses the copy case below and opens the
  // edit.
  const bool centro = !Q_ContaContabil.isEmpty() && numero(Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))) != 0;
  // The cost-object edit and its button (when the ICMS tab is there) open or locked.
  auto trava = [this](bool aberto) {
    if (DBEdit15)
      corDeEdicao(DBEdit15, aberto);
    if (SpeedButton6)
      SpeedButton6->setEnabled(aberto);
  };
  if (centro && numero(Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))) == 1 &&
      numero(Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))) == 1) {
    row.fieldByName(QStringLiteral("OBJETO_CUSTO_ICMS")).setValue(Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
    row.fieldByName(QStringLiteral("DESCRICAO_OBJETO_ICMS")).setValue(Q_ContaContabil.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).value());
    trava(false);
  } else if (centro) {
    trava(true);
  } else {
    row.fieldByName(QStringLiteral("OBJETO_CUSTO_ICMS")).clear();
    row.fieldByName(QStringLiteral("DESCRICAO_OBJETO_ICMS")).clear();
    trava(false);
  }
}

// Runs the whole show sequence from one table. The steps capture local variables by reference,
// which holds because the table is run and dropped within this call. exibindo_ is false while they
// run and becomes true after the last one; if a step throws, it stays false.
void TF_ParametrosVendaDetalhe::FormShow(TComponent* Sender) {
  exibindo_ = false;
  TF_ParametrosVenda* lista = Lista();
  zorda::data::Query& row = linha();
  const bool inserindo = row.state() == DataSetState::Insert;
  // A function rather than a value read once: on a new row, step 7 presets CODIGO_EMPRESA and step
  // 11 may replace it, and the queries opened from step 12 on need the company that holds by then.
  // Null gives 0.
  auto companhia = [&] { return numero(row.fieldByName(QStringLiteral("CODIGO_EMPRESA"))); };
  // The show sequence: one entry per step, in the order it runs. A step without a routine belongs to
  // a tab whose screen brings it.
  using Passo = std::function<void()>;
  const std::vector<std::pair<int, Passo>> passos = {
      {1, [&] {
         // The observation query belongs to the list but is closed by this editor's FormClose, so
         // each showing opens it anew.
         lista->Q_ObservacaoBloqueioDevolucao.close();
         lista->Q_ObservacaoBloqueioDevolucao.open();
       }},
      {2, [&] { exibePasso02(); }},
      {3, [&] {
         PageControl12->setActivePage(TabSheet29);
         reabre(Q_PermissaoUsuario);
         // The remembered customer type and service type belong to this showing: another record is
         // always looked up.
         ultimoTipoCliente_ = QStringLiteral("0");
         ultimoTipoAtendimento_ = 0;
       }},
      {4, nullptr},  // the blocking and accumulation check boxes
      {5, [&] { exibePasso05(); }},
      {6, [&] {
         GroupBox17->setEnabled(DBCheckBox47->Checked());
         GroupBox25->setEnabled(DBCheckBox57->Checked());
       }},
      {7, [&] {
         // A new row starts on the selector, preset to the connection's company; an existing row
         // keeps its company.
         PageControl1->setActivePage(TabSheet2);
         // FirstTabField has to be chosen before step 11, where the base show puts the focus on
         // it. On an existing row the selector is disabled and could not take the focus, so
         // DBEdit4 is named instead.
         if (inserindo) {
           FirstTabField = DBLookupComboBox1;
           DBLookupComboBox1->setEnabled(true);
           row.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
           row.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).setAsString(QStringLiteral("1"));
           // "Roteirizador" (its list opens at step 12).
           row.fieldByName(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).setAsInteger(1);
         } else {
           FirstTabField = DBEdit4;
           DBLookupComboBox1->setEnabled(false);
         }
       }},
      {8, [&] {
         PageControl10->setActivePage(tabFreteCtrc);
         pgFreteCtrc->setActivePage(TabSheet11);
       }},
      {9, [&] {
         // The tracking label line depends on the expedition type and the line below it on the
         // tracking label value. With type "B" and UTILIZA_ETIQUETA_RAST 0, the first line shows
         // and the second is hidden.
         cxDBVerticalGrid1->setRowVisible(LinhaExpedicao(QStringLiteral("UTILIZA_ETIQUETA_RAST")),
                                          row.fieldByName(QStringLiteral("TIPO_EXPEDICAO")).asString() == QLatin1String("B"));
         cxDBVerticalGrid1->setRowVisible(LinhaExpedicao(QStringLiteral("VALIDAR_SEXO_PRODUTO_EXPEDICAO")),
                                          valorExpedicao("UTILIZA_ETIQUETA_RAST") == 1);
       }},
      {10, [&] { FalhaValidacaoFaturamento() = QStringLiteral("N"); }},
      {11, [&] {
         // The selector's list is open before the base step focuses it.
         Q_Empresa.close();
         Q_Empresa.open();
         DBLookupComboBox1->refreshList();
         // Opening the editor fires no close-up event, so the handler is called by hand. It moves
         // the list to the preset company and writes the company of the record found there back to
         // the row.
         if (inserindo)
           DBLookupComboBox1CloseUp(DBLookupComboBox1);
         else if (!row.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull())
           // The selector's list stands on the row's company: save step 14 takes the name from there.
           Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), row.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
         // The base show runs here and not at the start, because it needs FirstTabField from step
         // 7 and the selector's open list. MainTable is pointed at the list's query afterwards,
         // and once more in Grava.
         TCF_DetailGridXE::FormShow(Sender);
         MainTable = lista->MainTable;
         mostraHoras();
       }},
      {12, [&] {
         reabre(Q_LayoutIntegracao);
         cbxLayoutIntegracao->refreshList();
         // These queries are filtered by the company, so this step has to come after step 11 has
         // settled it. Each one is closed before its parameter changes and then opened again,
         // which replaces the rows of the record shown before.
         Q_Permissao_Agente.close();
         Q_Permissao_Agente.paramByName(QStringLiteral("id_parametro")).setAsFloat(companhia());
         Q_Permissao_Agente.open();
         abreContingencia();
         abreAutorizacaoDownloadXML();
         Q_ExcecaoPorAgenteVendas.close();
         Q_ExcecaoPorAgenteVendas.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(companhia());
         Q_ExcecaoPorAgenteVendas.open();
         Q_AnaliseCredito.close();
         Q_AnaliseCredito.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(companhia());
         Q_AnaliseCredito.open();
         abrePermissoesControleVida();
         abreCertificado();
         abreUsuariosCobranca();
         for (zorda::data::Query* q : {&Q_LayoutEtiqueta, &Q_LayoutEtiquetaClienteOsso, &Q_LayoutEtiquetaPesagemPallet})
           reabre(*q);
       }},
      {13, nullptr}, {14, nullptr},
      {15, [&] {
         // Setting a check box from the stored row is not a click by the user, so the click
         // handler is called to bring the controls that depend on it into line. Steps 19, 25, 27
         // and 29 do the same with their own controls.
         DBCheckBox16Click(DBCheckBox16);
         HabilitaCotaEspeciePreferencial();
       }},
      {16, [&] {
         // Step 17 takes its captions from the value read here, so the two cannot change places. A
         // null configuration gives 0 and the captions say "Empenho"; any other number gives
         // "Conta Contábil".
         const QVariant plano = RetornaConfig(QStringLiteral("plano_contas_unificado"));
         plano_contas_unificado = plano.isNull() ? 0 : plano.toInt();
         exibeICMS(16, inserindo);
       }},
      {17, [&] {
         exibeICMS(17, inserindo);
         const bool conta = plano_contas_unificado != 0;
         Label35->setCaption(conta ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
         Label65->setCaption(conta ? QStringLiteral("Conta Contábil Dentro do Estado") : QStringLiteral("Empenho Dentro do Estado"));
         Label66->setCaption(conta ? QStringLiteral("Conta Contábil Fora do Estado") : QStringLiteral("Empenho Fora do Estado"));
       }},
      {18, [&] { exibeICMS(18, inserindo); }},
      {19, [&] {
         DBCheckBox37Click(DBCheckBox37);
         HabilitaPalletRecepcao();
         HabilitaAlmoxarifadoPadraoRecepcao();
       }},
      {20, [&] {
         // Production and the system's own emitter, once stored, are not undone here.
         if (valorFaturamento("IDENTIFICACAO_AMBIENTE_NFE") == 1)
           cxDBRadioGroup1->setEnabled(false);
         if (valorFaturamento("TIPO_EMISSOR") == 1)
           cxDBRadioGroup4->setEnabled(false);
       }},
      {21, nullptr},
      {22, [&] {
         PageControl4->setActivePage(TabSheet18);
         PageControl5->setActivePage(TabSheet21);
       }},
      {23, [&] {
         // Both conditions have to hold: a stored 1 with DBCheckBox63 unchecked still locks the
         // two edits, their buttons, the panel and the grid.
         const bool gera = valorFaturamento("GERA_ESTOQUE_IMPORTACAO_NOTA") == 1 && DBCheckBox63->Checked();
         corDeEdicao(DBEdit93, gera);
         corDeEdicao(DBEdit94, gera);
         for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton42, SpeedButton43, pnlEtqOV, cxGrid1})
           w->setEnabled(gera);
       }},
      {24, [&] { HabilitaCodigosDevolucao(); }},
      {25, [&] {
         exibeICMS(25, inserindo);
         chbFormaDevolucaoClick(chbFormaDevolucao);
       }},
      {26, [&] {
         if (!inserindo)
           habilitaQuantidadeDiasPendentes(valorFaturamento("IMPRIME_CANHOTO_PENDENTE_FAT") == 1);
       }},
      {27, [&] {
         cbxLayoutIntegracaoCloseUp(cbxLayoutIntegracao);
         mostraApiRavex();
         habilitaRetencaoICMSFrete();  // a stored rate is kept
         if (!inserindo)
           HabilitaCotaFaturamentoDias(valorFaturamento("COTA_FATURAMENTO_ATE") == 1);
       }},
      {28, [&] {
         reabre(Q_TipoMonitoramento);
         reabre(Q_LayoutIntegracaoMonitoramento);
         cmbDistribuicao->refreshList();
         cmbLayoutIntegracao->refreshList();
         Q_ModalidadePadrao.close();
         Q_ModalidadePadrao.open();
         Q_ModalidadeFrete.close();
         Q_ModalidadeFrete.open();
       }},
      {29, [&] { exibePasso29(); }},
      {30, [&] {
         // Each group opens at exactly 1. A row where the flag is null reads as 0 and shows the
         // group locked.
         HabilitaIntegracaoSafeTrace(numero(row.fieldByName(QStringLiteral("INTEGRA_SAFE_TRACE"))) == 1);
         HabilitaTaxaEntregaSetor(numero(row.fieldByName(QStringLiteral("TAXA_ENTREGA_SETOR"))) == 1);
         HabilitaValidacaoFretePrevisto(numero(row.fieldByName(QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO"))) == 1);
       }},
      {31, [&] { exibePasso31(); }},
      {32, [&] { exibePasso32(); }},
      {33, [&] {
         corDeEdicao(edtDestinoRecep, cxRetornoAutomatico->Checked());
         btnDestino->setEnabled(cxRetornoAutomatico->Checked());
       }},
      {34, [&] { nomeTerminal = rotinas::RetornaNomeEstacao(); }},
      {35, [&] {
         // The station name comes from step 34 and the company from the row. The answer is read in
         // step 36, which also closes the query, so steps 34 to 36 have to stay in this order.
         Q_PermiteCamara.close();
         Q_PermiteCamara.paramByName(QStringLiteral("P_ESTACAO")).setAsString(nomeTerminal);
         Q_PermiteCamara.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(companhia());
         Q_PermiteCamara.open();
       }},
      {36, [&] {
         // A station without a record for this company gets 0, as if the permission were stored as
         // off.
         permite_enderecar_camara =
             Q_PermiteCamara.isEmpty() ? 0 : Q_PermiteCamara.fieldByName(QStringLiteral("PERMITE_ENDERECAR_CAMARA")).asInteger();
         Q_PermiteCamara.close();
       }},
      {37, nullptr},  // cxRetornoAutomatico is bound to REALIZA_RECEPCAO_AUTO
      {38, [&] { exibePasso38(); }},
      {39, [&] { exibePasso39(); }},
      {40, [&] {
         for (zorda::data::Query* q : {&Q_AutoTexto, &Q_TipoMovimentacao, &Q_Camaras, &Q_Layout})
           reabre(*q);
       }},
      {41, [&] { carregaExcecoesExpedicao(); }},
      {42, [&] { HabilitaIntegracaoMultiCTe(ckbAtivarIntegracaoMultiCTe->Checked()); }},
      {43, [&] {
         // The exceptions button and the two workstation buttons follow different flags: tendal
         // weight confirmation for the first, station permission for the others. One can be open
         // while the others are locked.
         cxDBVerticalGrid1->setRowButtonEnabled(QStringLiteral("VG_EXCECOES"), valorExpedicao("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1);
         const bool estacoes = valorExpedicao("PERMISSAO_ESTACAO_EXPEDICAO") == 1;
         cxDBVerticalGrid1->setRowButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA"), estacoes);
         cxDBVerticalGrid1->setRowButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CARNE_OSSO"), estacoes);
         carregaEstacoes();
       }},
      {44, nullptr},
      {45, [&] {
         // Starting values for a new row. An existing row is left alone, since setting them here
         // would overwrite what the user stored.
         if (inserindo) {
           row.fieldByName(QStringLiteral("PREFIXO_DOCUMENTO_FUNDEINFRA")).setAsString(QStringLiteral("FUNDEINFRA / "));
           row.fieldByName(QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA")).setAsInteger(20);
           row.fieldByName(QStringLiteral("VENCIMENTO_PROX_MES_FUNDEINFRA")).setAsInteger(1);
           row.fieldByName(QStringLiteral("RECOLHIMENTO_FUNDEINFRA")).setAsString(QStringLiteral("A"));
         }
       }},
      {46, [&] { exibePasso46(); }},
  };
  // Cleared at each showing, so PassosExibicao reports the last run and not a sum of several.
  passosExecutados_.clear();
  for (const auto& [n, passo] : passos) {
    // The number is noted before the step runs. Steps without a routine are listed too, and when a
    // step throws, the last number in the list is the one that failed.
    passosExecutados_ << n;
    if (passo)
      passo();
  }
  exibindo_ = true;
}

QList<int> TF_ParametrosVendaDetalhe::PassosExibicao() const { return passosExecutados_; }

void TF_ParametrosVendaDetalhe::exibePasso02() { DBCheckBoxEstoqueNegativo->setEnabled(ckbUtilizaEstoqueReservado->isChecked()); }

void TF_ParametrosVendaDetalhe::exibePasso05() {
  // The caption stands on the left of the box.
  ckbValidarDataEntregaPedido->setLayoutDirection(Qt::RightToLeft);
  VerificaTipoNF();
}

void TF_ParametrosVendaDetalhe::exibePasso29() {
  reabre(Q_CancelamentoRomaneio);
  reabre(Q_RemocaoPedido);
  chkCancelarAutPedidosClick(chkCancelarAutPedidos);
  CarregaAbasDataEntrega();
  pgPedidos->setActivePage(tabPedWeb);
}

void TF_ParametrosVendaDetalhe::exibePasso31() {
  PGC_Bottom->setCurrentIndex(0);
  // Both boxes get the same rounded half of the height the page control has now: at 301 the half
  // is 150.5 and each becomes 151. Their widths stay as they are.
  const int metade = qRound(PGC_Bottom->height() / 2.0);
  GBX_CancelRomaneio->resize(GBX_CancelRomaneio->width(), metade);
  GBX_RemocaoPedidos->resize(GBX_RemocaoPedidos->width(), metade);
}

void TF_ParametrosVendaDetalhe::exibePasso32() {
  HabilitaHorarioDigitacao();
  reabre(Q_ExcecoesUsuarioPedidos);
  reabre(Q_ExcecoesUsuarioDataEntrega);
  HabilitaNotificacaoLiberacaoPreco();
}

void TF_ParametrosVendaDetalhe::exibePasso38() { habilitaTipoValidacaoData(); }

void TF_ParametrosVendaDetalhe::exibePasso39() {
  HabilitaFormaExpedicao();
  reabre(Q_UsuarioFormaExpedicao);
  HabilitaDataInicioControleFaturamento();
  HabilitaDesabilitaSubNiveisExpedicao();
  HabilitaBloqueioDevolucao(valorExpedicao("ATIVA_BLOQUEIO_DEVOLUCAO") == 1);
}

void TF_ParametrosVendaDetalhe::exibePasso46() {
  vValidaObjetoCustoDaContaContabil = true;
  reabre(QryCategoriasHabilitadas);
}

// Returns a reference to one variable of this module, so a caller can assign through it and every
// editor instance shares the value. Step 10 of FormShow sets it back to "N", which keeps a result
// of an earlier showing from carrying over.
QString& TF_ParametrosVendaDetalhe::FalhaValidacaoFaturamento() { return falhaValidacaoFaturamento; }

void TF_ParametrosVendaDetalhe::PageControl1Change(TComponent*) {
  // Both queries are closed at each page change and opened just for the billing page. They hold no
  // rows while another page is in front, and coming back to billing reads them again.
  Qr_TipoCarga.close();
  Qr_ProdutoPredominante.close();
  if (PageControl1->ActivePage() == TabSheet5) {
    Qr_TipoCarga.open();
    Qr_ProdutoPredominante.open();
    DBVerticalGrid_Faturamento->setExpanded(QStringLiteral("DBVerticalGrid_FaturamentoCategoryRow1"), true);
    DBVerticalGrid_Faturamento->setExpanded(QStringLiteral("DBVerticalGrid_FaturamentoCategoryRow2"), true);
  }
  if (PageControl1->ActivePage() == TabSheetExp)
    b_ExpandirClick(b_Expandir);
}

// Copies the company of the list's current record to the row, not the selector's key itself. With
// a key, the list is first moved to it; with a null key, the record the list already stands on is
// taken.
void TF_ParametrosVendaDetalhe::DBLookupComboBox1CloseUp(TComponent*) {
  // The chosen company is the current record of the selector's list.
  const QVariant escolhida = DBLookupComboBox1->KeyValue();
  // The handler can also run on leaving the selector, when its list may be closed or without rows;
  // there is then no current record to copy from.
  if (!Q_Empresa.isActive() || Q_Empresa.isEmpty())
    return;
  if (!escolhida.isNull() && escolhida.isValid())
    Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), escolhida);
  zorda::data::Query& row = linha();
  // Outside edit and insert the list may move but the row is not written: merely leaving the
  // selector must not start a change.
  if (!linhaEmEdicao())
    return;
  row.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
}

// Answers true when the save may go on. An inactive option passes at once. Otherwise the account
// has to be filled in, and the cost object as well when the account has a cost centre. With
// account 500 and POSSUI_CENTRO_CUSTO 0 the object may stay empty; with 1 and no object, semObjeto
// is shown and the answer is false.
bool TF_ParametrosVendaDetalhe::verificaConta(bool ativa, const char* conta, const char* objeto, const QString& semConta,
                                              const QString& semObjeto, bool multiCte, QWidget* editConta, QWidget* editObjeto) {
  zorda::data::Query& row = linha();
  if (!ativa)
    return true;
  // The edits' texts as the user sees them (the column alone until a tab brings its edit).
  auto textoVazio = [](QWidget* w) {
    auto* e = dynamic_cast<TDBEdit*>(w);
    return e && e->Text().trimmed().isEmpty();
  };
  const Field& c = row.fieldByName(QLatin1String(conta));
  // Three ways of being missing: no value, a stored 0, and an edit the user has just blanked while
  // the field still holds the old code. The cost object below is tested the same way.
  if (vazio(c) || numero(c) == 0 || textoVazio(editConta)) {
    aviso(semConta);
    return false;
  }
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setLines(sql::contaFundeinfra(RetornaEmpresa().toDouble(), multiCte));
  q.paramByName(QStringLiteral("CONTA")).setValue(c.value());
  q.open();
  // An account the query does not find needs no cost object.
  if (q.isEmpty() || numero(q.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))) != 1)
    return true;
  const Field& o = row.fieldByName(QLatin1String(objeto));
  if (vazio(o) || numero(o) == 0 || textoVazio(editObjeto)) {
    aviso(semObjeto);
    return false;
  }
  return true;
}

// Anything other than "N" counts as printing the label, so a row where the print form was never
// set asks for a layout too. Both the save and FormCloseQuery depend on this answer.
bool TF_ParametrosVendaDetalhe::layoutEtiquetaFaltando() {
  zorda::data::Query& row = linha();
  return row.fieldByName(QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO")).asString() != QLatin1String("N") &&
         vazio(row.fieldByName(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO")));
}

// Shows the message and takes the user to the line to fill in. It does not stop anything by
// itself: the save returns after it, and the close query sets CanClose to false.
void TF_ParametrosVendaDetalhe::recusaLayoutEtiqueta() {
  aviso(kLayoutEtiqueta);
  FocaLinhaExpedicao(QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO"));
}

// The numbered steps keep their order for a reason: checks 1 to 4 come before the first write,
// pending grids are posted before the row, and the observation is stored after it. A refused check
// returns or aborts before Close, so the editor stays open with what the user typed.
void TF_ParametrosVendaDetalhe::B_GravaClick(TComponent*) {
  zorda::data::Query& row = linha();
  auto valor = [&](const char* c) { return numero(row.fieldByName(QLatin1String(c))); };
  // 1.
  const bool multiCte = ckbAtivarIntegracaoMultiCTe->Checked();
  // Both categories have to be above 0; null counts as 0. The focus goes to the first one missing:
  // with category 12 and complementary category 0, it lands on the complementary edit.
  if (multiCte && (valor("MULTICTE_CATEGORIA") <= 0 || valor("MULTICTE_COMP_CATEGORIA") <= 0)) {
    aviso(QStringLiteral("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria CTe\" e "
                         "\"Categoria CTe Complementar\"."));
    Foca(valor("MULTICTE_CATEGORIA") <= 0 ? QStringLiteral("dbeCategoriaCTe") : QStringLiteral("dbeCategoriaCTeComplementar"));
    return;
  }
  // 2 and 3.
  if (!verificaConta(cbkGerarFundeinfra ? cbkGerarFundeinfra->Checked() : valor("GERAR_CONTRIBUICAO_FUNDEINFRA") == 1, "CONTA_CONTABIL_FUNDEINFRA",
                     "OBJETO_CUSTO_FUNDEINFRA",
                     QStringLiteral("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo "
                                    "\"Conta Contábil\"."),
                     QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> "
                                    "Fundeinfra\"."),
                     false, dbeContaContabil, dbeObjetoCusto))
    return;
  if (!verificaConta(multiCte, "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO",
                     QStringLiteral("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta Contábil\"."),
                     QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Integração -> Multi "
                                    "CTe\"."),
                     true, dbeContaContabilMultiCteDistribuicaoFinanceira, dbeObjetoCustoMultiCteDistribuicaoFinanceira))
    return;
  // 4. The largest-accumulation hour as its edit on the Crédito e Cobrança tab holds it, typed but
  // not yet left: the mask keeps its ":", so an edit without a digit holds no hour.
  if (edtHrExec ? !edtHrExec->Text().contains(QRegularExpression(QStringLiteral("[0-9]")))
                : row.fieldByName(QStringLiteral("DESC_HR_EXECUCAO_MAC")).asString().isEmpty()) {
    // One digit is enough to pass: an edit showing just ":" stops here, while "08:" goes on to the
    // later steps. This check leaves through the silent abort instead of a return, so no second
    // message follows the one shown.
    ShowMessage(QStringLiteral("informe uma hora"));
    zorda::data::abortSilently();
  }
  // 5. A pending mark of the generic import's groups (its post stores it at once).
  if (Q_GeraSaidaEstoque.state() == DataSetState::Edit || Q_GeraSaidaEstoque.state() == DataSetState::Insert)
    Q_GeraSaidaEstoque.post();
  // 6 to 8.
  if (layoutEtiquetaFaltando()) {
    recusaLayoutEtiqueta();
    return;
  }
  // The flag and the field it requires are checked as a pair: with the flag at 0 an empty chamber
  // is accepted. The pallet weighing check below works the same way with its label layout.
  if (valor("UTILIZA_AREA_SEPARACAO") == 1 && vazio(row.fieldByName(QStringLiteral("ID_CAMARA_SEPARACAO")))) {
    aviso(QStringLiteral("Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\"."));
    FocaLinhaExpedicao(QStringLiteral("ID_CAMARA_SEPARACAO"));
    return;
  }
  if (valor("ATIVAR_PESO_PALLET_EXPEDICAO") == 1 && vazio(row.fieldByName(QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET")))) {
    aviso(QStringLiteral("Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o campo "
                         "\"Layout Etiqueta Pesagem Pallet\"."));
    FocaLinhaExpedicao(QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET"));
    return;
  }
  // 9. A contingency authorisation being added (its post writes it at once).
  if (Q_NFE_Contingencia.state() == DataSetState::Insert)
    PostaContingencia();
  // 9. A pending edit of the agent exceptions grid (its post writes it at once).
  if (Q_ExcecaoPorAgenteVendas.state() == DataSetState::Edit || Q_ExcecaoPorAgenteVendas.state() == DataSetState::Insert)
    Q_ExcecaoPorAgenteVendas.post();
  // The credit grids likewise: the analysis users, the bands and the band users.
  for (zorda::data::Query* grade : {&Q_AnaliseCredito, &Qr_Alcada_Limite_Credito, &Qr_Alcada_Limite_Credito_Usuario})
    if (grade->state() == DataSetState::Edit || grade->state() == DataSetState::Insert)
      grade->post();
  // 10.
  zorda::data::Query& observacao = Lista()->Q_ObservacaoBloqueioDevolucao;
  // The post takes the typed text into the record, and edit() puts the query straight back into
  // edit state. Step 12 tests for that state to decide whether there is an observation to write;
  // without the second call it would skip it.
  if (observacao.state() == DataSetState::Edit) {
    observacao.post();
    observacao.edit();
  }
  // 11. The base save: the pending exit handler and Grava. The modal editor closes only once this
  // click is over, so the close (whose handler closes the observation) comes after step 12.
  saiDoControleAtivo();
  // Has to come before Grava: a value that an exit handler stores in the row must be there when
  // the row is posted.
  ExecutaOnExit();
  Grava();
  // An error in Grava leaves before this block and the editor stays open. From here on the row is
  // already committed, so an error while writing the observation closes the editor as well before
  // it is passed on.
  try {
    // 12. The observation in a transaction of its own, after the row's.
    zorda::data::Connection* db = observacao.connection();
    // Starts a transaction of its own, and so runs when none is open on the connection. If this
    // write fails, the rollback undoes the observation and leaves the committed row untouched.
    if (observacao.state() == DataSetState::Edit && db && !db->inTransaction()) {
      db->startTransaction();
      try {
        observacao.post();
        observacao.applyUpdates();
        if (db->inTransaction())
          db->commit();
      } catch (...) {
        if (db->inTransaction())
          db->rollback();
        observacao.edit();
        throw;
      }
      // The cached changes are dropped once the database has them. On the error path this line is
      // not reached, and they are still pending when the editor closes, where FormClose cancels
      // them.
      observacao.commitUpdates();
    }
  } catch (...) {
    Close();
    throw;
  }
  Close();
}

// Runs the exit check of the focused edit by hand, since a save need not move the focus away
// first. Hour edits are found through CampoHora and code edits by comparing pointers with
// camposCodigo_. If another control has the focus, or none has, nothing happens.
void TF_ParametrosVendaDetalhe::saiDoControleAtivo() {
  // A refused hour or code stops the save here with its message, the focus kept in the edit.
  QWidget* ativo = ActiveControl();
  if (auto* hora = dynamic_cast<TMaskEdit*>(ativo))
    if (TCampoHoraXE* h = CampoHora(hora))
      h->EditExit();
  if (auto* edit = dynamic_cast<TDBEdit*>(ativo))
    for (TCampoCodigoXE& c : camposCodigo_)
      if (c.Edit == edit)
        c.EditExit();
}

// Writes the row in one transaction and throws when that fails. A row in edit or insert is posted,
// which runs the list's save steps; a row already posted but still cached is applied; with
// neither, just the transaction is ended. A transaction that is already open is used as it is and
// is also committed or rolled back here. It serves the save button and b_add_permissaoClick.
void TF_ParametrosVendaDetalhe::Grava() {
  zorda::data::Query& row = linha();
  MainTable = &row;
  zorda::data::Connection* db = row.connection();
  if (!db->inTransaction())
    db->startTransaction();
  try {
    // The list's after-post step writes the DANFE text and applies the cached row: applying it again
    // here would insert a new row twice.
    if (linhaEmEdicao())
      row.post();
    else if (row.updatesPending())
      row.applyUpdates();
    if (db->inTransaction())
      db->commit();
  } catch (...) {
    if (db->inTransaction())
      db->rollback();
    // Altera runs after the rollback and before the error goes on. B_GravaClick does not catch the
    // error, so its Close is not reached and the user can correct the row and save again.
    Altera();
    throw;
  }
  // Comes after the commit: it makes the row forget its cached changes. If it ran earlier, a
  // failed commit would leave nothing to apply at the next attempt.
  row.commitUpdates();
}

// The base call comes first because it starts the new row, whose values the two calls after it use
// to lock or open controls. The last line gives the row the same collection value that step 45 of
// FormShow gives a new row.
void TF_ParametrosVendaDetalhe::B_NovoClick(TComponent* Sender) {
  TCF_DetailGridXE::B_NovoClick(Sender);
  HabilitaCodigosDevolucao();
  HabilitaDesabilitaSubNiveisExpedicao();
  linha().fieldByName(QStringLiteral("RECOLHIMENTO_FUNDEINFRA")).setAsString(QStringLiteral("A"));
}

// Keeps the editor open while the label layout is missing, also when the user closes it without
// saving. The tests for the list and its open table have to come first, because
// layoutEtiquetaFaltando reads the row through linha(). The Close after a save gets past this, as
// step 6 has already made the same check.
void TF_ParametrosVendaDetalhe::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!Lista() || !Lista()->MainTable->isActive() || !layoutEtiquetaFaltando())
    return;
  recusaLayoutEtiqueta();
  CanClose = false;
}

void TF_ParametrosVendaDetalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  TCF_DetailGridXE::FormClose(Sender, Action);
  // Only the save button writes the observation: a change still pending goes with the close.
  zorda::data::Query& observacao = Lista()->Q_ObservacaoBloqueioDevolucao;
  // Posting ends the edit state and moves the typed text into the cache, where cancelUpdates can
  // drop it together with the earlier changes. After a successful save nothing is pending and
  // neither branch runs.
  if (observacao.state() == DataSetState::Edit)
    observacao.post();
  if (observacao.isActive() && observacao.cachedUpdates() && observacao.updatesPending())
    observacao.cancelUpdates();
  observacao.close();
  // A pending change of the analysis users is posted (and so written) before they close.
  if (Q_AnaliseCredito.state() == DataSetState::Edit || Q_AnaliseCredito.state() == DataSetState::Insert)
    Q_AnaliseCredito.post();
  Q_AnaliseCredito.close();
}

// A new permission takes its key from the sequence at insert and is tied to the row by the company
// code, the same value step 12 of FormShow filters on. The eight flags start at 0 instead of null.
void TF_ParametrosVendaDetalhe::Q_Permissao_AgenteAfterInsert(DataSet& DataSet) {
  DataSet.fieldByName(QStringLiteral("ID_PERMISSAO_TIPO_AGENTE")).setAsFloat(ProximoSequencial(QStringLiteral("zorda_ven.sq_permissao_tipo_agente")));
  DataSet.fieldByName(QStringLiteral("ID_PARAMETRO")).setValue(linha().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  for (const char* flag : {"GERENTE", "SUPERVISOR", "VENDEDOR", "REPRESENTANTE", "REVENDA", "SUPLENTE", "PROMOTOR", "DEMONSTRADOR"})
    DataSet.fieldByName(QLatin1String(flag)).setAsInteger(0);
}

// Derives the texts shown in the grid from the flags at each post: VENDEDOR 1 gives
// DESCRICAO_VENDEDOR "Sim", while 0 or null gives "Não". A flag added to the after-insert list has
// to be added here too, or its description stays unset.
void TF_ParametrosVendaDetalhe::Q_Permissao_AgenteBeforePost(DataSet& DataSet) {
  for (const char* flag : {"GERENTE", "SUPERVISOR", "VENDEDOR", "REPRESENTANTE", "REVENDA", "SUPLENTE", "PROMOTOR", "DEMONSTRADOR"}) {
    const Field& f = DataSet.fieldByName(QLatin1String(flag));
    DataSet.fieldByName(QStringLiteral("DESCRICAO_") + QLatin1String(flag))
        .setAsString(numero(f) != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"));
  }
}

// Keeps VISUALIZAR_TIPO_AGENTE in step with the permission grid: 1 while it has at least one
// record, 0 once it is empty. It runs after adding and after deleting; changing a permission
// cannot alter whether the grid is empty. The row is put into edit if needed, and the value is
// stored with the next save.
void TF_ParametrosVendaDetalhe::atualizaVisualizarTipoAgente() {
  zorda::data::Query& row = linha();
  if (!linhaEmEdicao())
    row.edit();
  row.fieldByName(QStringLiteral("VISUALIZAR_TIPO_AGENTE")).setAsInteger(Q_Permissao_Agente.isEmpty() ? 0 : 1);
}

void TF_ParametrosVendaDetalhe::b_add_permissaoClick(TComponent*) {
  // Permissions refer to the row by its company code, so a row still being inserted is saved first
  // and then opened again for changes. If that save fails, the error leaves here and the agent
  // dialog does not open.
  if (linha().state() == DataSetState::Insert) {
    Grava();
    Altera();
  }
  zorda::data::Query* agentes = &Q_Permissao_Agente;
  F_ParametrosVendaDetalheAgente->NovoRegistro(agentes);
  atualizaVisualizarTipoAgente();
}

void TF_ParametrosVendaDetalhe::b_modifica_permissaoClick(TComponent*) {
  zorda::data::Query* agentes = &Q_Permissao_Agente;
  F_ParametrosVendaDetalheAgente->AlteraRegistro(agentes);
}

void TF_ParametrosVendaDetalhe::b_exclui_permissaoClick(TComponent*) {
  zorda::data::Query* agentes = &Q_Permissao_Agente;
  F_ParametrosVendaDetalheAgente->ExcluiRegistro(agentes, true, 0);
  atualizaVisualizarTipoAgente();
}

namespace {

// The editor as "Altera" opens it from the list, on the company given.
const ScreenRegistration registro({QStringLiteral("TF_ParametrosVendaDetalhe"), {QStringLiteral("CODIGO_EMPRESA")}, {QStringLiteral("1")},
                                   [](const QStringList& keys) {
                                     const double empresa = screenKeyNumber(keys.value(0));
                                     auto* lista = zorda::ui::create<TF_ParametrosVenda>(TApplication::current());
                                     // The global is set before the editor opens, so Lista() finds
                                     // this list even for an editor that it does not own.
                                     F_ParametrosVenda = lista;
                                     try {
                                       // The list's own search runs first, so that locate has rows
                                       // to look in. A company without a parameter row raises an
                                       // error that names it, for example "Empresa 7 sem
                                       // parâmetros", and no editor opens.
                                       lista->btnLocalizaClick(lista->btnLocaliza);
                                       if (!lista->MainTable->locate(QStringLiteral("CODIGO_EMPRESA"), empresa))
                                         throw Error(QStringLiteral("Empresa %1 sem parâmetros").arg(empresa));
                                       lista->btnAlteraClick(lista->btnAltera);
                                     } catch (...) {
                                       // The list exists just for this opening and is freed on
                                       // both paths: here before the error is passed on, and below
                                       // once btnAlteraClick has returned, when the modal editor
                                       // is already closed.
                                       lista->Free();
                                       throw;
                                     }
                                     lista->Free();
                                   }});

}  // namespace

}  // namespace zorda::salesparams
