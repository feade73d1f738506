/*
 * Edits one load on top of the billing screen: the header controls are bound to the current row of
 * billing's Q_Romaneio, while items, credit, freight and lookup lists come from queries this form
 * owns. The constructor gives those queries their connection, SQL and events and builds the
 * controls; FormShow then decides from the company's parameters, the load's row and billing's
 * frete flag which tabs, columns and buttons appear. Exit handlers turn a typed code into its
 * description and refuse inactive records with a message followed by Abort. Saving checks the
 * mandatory fields and posts the open item rows before the inherited save. While the form is
 * shown, billing's editorRomaneio points at estado_, so FormShow, FormClose and the destructor
 * must keep that pointer in step.
 */
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Pesos.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_sql.h"
#include "framework/LibrarySettings.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::EntidadeAtiva;
using zorda::framework::novaQuery;
using zorda::framework::RetornaConfig;
using zorda::framework::RetornaUsuario;
using zorda::framework::RetornaValor;
namespace sqlr = sql_detalhe_romaneio;

LibraryGlobal<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;

namespace {

// Background styles that only signal whether a field is open or locked. Setting one doesn't enable
// or disable the control; the code that needs a lock calls setEnabled as well.
const QString kBranco = QStringLiteral("background-color: white");
const QString kCinza = QStringLiteral("background-color: #f0f0f0");
// Fixed heights in pixels. AjustaAlturaFormulario adds them to the window height through the
// panels' height(), so changing one here also changes the size of the restored form.
constexpr int kAlturaPanel2 = 41;
constexpr int kAlturaPanel5 = 45;

// Never returns: Abort leaves the calling handler. Callers rely on this to skip the rest of their
// work, as DBEdit7Exit does when it reads the vehicle's fields right after refusing an empty
// result.
[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Builds a query, binds each parameter by its name without the colon, opens it and hands it over.
// The caller owns the result, and field references taken from it die with the unique_ptr, so copy
// a value out if it must last longer. Each call reads the database again.
std::unique_ptr<zorda::data::Query> consulta(const QString& texto, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  auto q = novaQuery(texto);
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  q->open();
  return q;
}

// Null and blank text count as empty, but a numeric 0 becomes the text "0" and counts as filled.
// That differs from numero(), which returns 0 for null as well.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Faturamento_Detalhe_Romaneio")) {
  // The queries run on the library's connection; each data source shows its query.
  for (zorda::data::Query* q : {&Q_Parametros, &Q_ParametrosExportacao, &Q_Cliente, &Q_Funcionario, &Q_Item_Pedido,
                                &Q_TotalItem, &Q_ItensSemLeitorHalvisca, &Q_TotalItensHalvisca,
                                &Q_VerificaPedidoHalvisca, &Q_ModalidadePadrao, &Q_UF, &Q_TIpoOperacaoTransportadora,
                                &Q_PedidoFrete, &Q_FretePedidoAutomatico, &Q_ValoresTelaAutomatico,
                                &Qr_TipoTabelaFrete, &Q_Distancia_km, &Q_TabelaPreco, &Q_ValorFrete, &Q_PesoRomaneio,
                                &Q_TipoCarga, &Q_Credito_Cliente})
    q->setConnection(&DataModule_Library->Database1);
  // Q_Parametros, Q_ParametrosExportacao and Q_Cliente get no data source in this list, since
  // FormShow reads their fields directly. A query shown by a grid or combo needs its pair here.
  const std::pair<zorda::data::DataSource*, zorda::data::Query*> fontes[] = {{&DS_Item_Pedido, &Q_Item_Pedido},
      {&DS_TotalItem, &Q_TotalItem}, {&DS_ItensSemLeitorHalvisca, &Q_ItensSemLeitorHalvisca},
      {&DS_TotalItensHalvisca, &Q_TotalItensHalvisca}, {&DS_ModalidadePadrao, &Q_ModalidadePadrao}, {&DS_UF, &Q_UF},
      {&DS_TIpoOperacaoTransportadora, &Q_TIpoOperacaoTransportadora}, {&DS_PedidoFrete, &Q_PedidoFrete},
      {&DS_FretePedidoAutomatico, &Q_FretePedidoAutomatico}, {&DS_ValoresTelaAutomatico, &Q_ValoresTelaAutomatico},
      {&DS_Distancia_km, &Q_Distancia_km}, {&DS_TabelaPreco, &Q_TabelaPreco}, {&DS_ValorFrete, &Q_ValorFrete},
      {&DS_PesoRomaneio, &Q_PesoRomaneio}, {&DS_TipoCarga, &Q_TipoCarga}, {&DS_Credito_Cliente, &Q_Credito_Cliente}};
  for (const auto& [fonte, q] : fontes)
    fonte->setDataSet(q);
  setCaption(QStringLiteral("Detalhes Romaneio"));
  // SQL and events go in before the layout, so the grid and combos created there bind to queries
  // that already have their text.
  buildQueries();
  buildLayout();
}

// Covers a form destroyed without FormClose having run to its end; otherwise billing would keep a
// pointer into freed memory. The comparison leaves the pointer alone when it already refers to
// another editor's state.
TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
  if (F_Faturamento && F_Faturamento->editorRomaneio == &estado_)
    F_Faturamento->editorRomaneio = nullptr;
}

// Gives the queries used from the first show their SQL and hooks the item events. Edits to
// Q_Item_Pedido are written by the modify statement in Upd_Item_Pedido, so a column added to the
// grid for typing has to appear in that statement too.
void TF_Faturamento_Detalhe_Romaneio::buildQueries() {
  Q_Parametros.sql().setText(sqlr::parametros());
  Q_ParametrosExportacao.sql().setText(sqlr::parametrosExportacao());
  Q_Cliente.sql().setText(sqlr::cliente());
  Q_ModalidadePadrao.sql().setText(sqlr::modalidadePadrao());
  Q_UF.sql().setText(sqlr::uf());
  Q_TIpoOperacaoTransportadora.sql().setText(sqlr::tipoOperacaoTransportadora());
  Q_Item_Pedido.sql().setText(sqlr::itemPedido());
  Upd_Item_Pedido.modifySql().setText(sqlr::updItemPedido());
  Q_Item_Pedido.setUpdateObject(&Upd_Item_Pedido);
  // The field handler is attached in afterOpen because the fields are there to look up only once
  // the query is open. FormShow and the weight import both close and reopen the query, and each
  // opening hooks CANCELADO again.
  Q_Item_Pedido.afterOpen = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("CANCELADO")).onChange = [this](zorda::data::Field& f) { CANCELADOChange(f); };
  };
  Q_Item_Pedido.beforePost = [this](zorda::data::DataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido.afterPost = [this](zorda::data::DataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  // The credit panel's column set follows the row.
  Q_Item_Pedido.afterScroll = [this](zorda::data::DataSet&) {
    ExibeLimiteRede();
    // Read-only applies to a whole grid column, yet whether quantity and weight take typing
    // depends on the row's CANCELADO. The flags are therefore worked out again whenever the
    // current row changes.
    EdicaoItemAtual();
  };
}

// Creates the controls in code and wires their events. It runs from the constructor, when no load
// has been examined yet, so it settles positions and bindings and leaves visibility and locking
// largely to FormShow.
void TF_Faturamento_Detalhe_Romaneio::buildLayout() {
  // The command for a new record is switched off both as a button and as a menu item; turning off
  // just one would leave the other usable.
  B_Novo->setVisible(false);
  B_Novo->setEnabled(false);
  Novo1->Visible = false;
  Novo1->Enabled = false;
  // pos is the slot in the toolbar. Captions pass through fromUtf8 because they are plain char
  // literals that may hold accented letters.
  auto botao = [this](const char* nome, const char* texto, int pos) {
    auto* b = new TSpeedButton(this, ToolBar1, QLatin1String(nome), QString::fromUtf8(texto));
    ToolBar1->addControl(b, pos);
    return b;
  };
  b_ImportaPesos = botao("b_ImportaPesos", "Importar Pesos", 2);
  b_CalcularFrete = botao("b_CalcularFrete", "Calcular Frete", 3);
  b_FecharFrete = botao("b_FecharFrete", "Fechar Frete", 4);
  // This caption doubles as state: EdicaoItensPorEncerramento compares the button's text with
  // "&Fechar Romaneio" and "&Reabrir Romaneio". Rewording it, or dropping the ampersand, changes
  // which item columns can be typed in.
  btnEncerrar = botao("btnEncerrar", "&Fechar Romaneio", 5);
  btnEncerrar->setHint(QStringLiteral("Encerrar / Reabrir Encerramento do Frete"));
  btnControlePallet = botao("btnControlePallet", "&Controle Pallet", 6);

  // Null when the billing screen doesn't exist. The header edits and combos then get their field
  // names but no data source, which is why the bindings below test ds.
  zorda::data::DataSource* ds = F_Faturamento ? &F_Faturamento->DS_Romaneio : nullptr;
  auto* raiz = new QVBoxLayout(ClientArea);
  raiz->setContentsMargins(0, 0, 0, 0);
  pgc_dados_gerais = new TPageControl(this, ClientArea, QStringLiteral("pgc_dados_gerais"));
  raiz->addWidget(pgc_dados_gerais);
  TBS_dados_gerais = new TTabSheet(this, pgc_dados_gerais, QStringLiteral("TBS_dados_gerais"), QStringLiteral("Dados Gerais"));
  TBS_frete = new TTabSheet(this, pgc_dados_gerais, QStringLiteral("TBS_frete"), QStringLiteral("Frete"));
  auto* geral = new QVBoxLayout(TBS_dados_gerais);

  // Creates an edit bound to one field of the load. The field name is set even without a data
  // source; the control's parent decides which panel's lock and colouring it falls under.
  auto edit = [this, ds](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    if (ds)
      e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  auto lookup = [this](QWidget* pai, const char* nome) {
    return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("..."));
  };
  auto rotulo = [this](QWidget* pai, const char* nome, const char* texto) {
    return new TLabel(this, pai, QLatin1String(nome), QString::fromUtf8(texto));
  };

  // ---- load number, carrier, modality, CT-e order, operation type; delivery sector
  PanelRomaneioSetorEntrega = new TPanel(this, TBS_dados_gerais, QStringLiteral("PanelRomaneioSetorEntrega"));
  auto* prs = new QHBoxLayout(PanelRomaneioSetorEntrega);
  PanelNumeroRomaneio = new TPanel(this, PanelRomaneioSetorEntrega, QStringLiteral("PanelNumeroRomaneio"));
  auto* pn = new QGridLayout(PanelNumeroRomaneio);
  pn->addWidget(rotulo(PanelNumeroRomaneio, "Label1", "Romaneio"), 0, 0);
  DBEditRomaneio = edit(PanelNumeroRomaneio, "DBEditRomaneio", "SEQUENCIAL_ROMANEIO");
  DBEditRomaneio->setReadOnly(true);
  pn->addWidget(DBEditRomaneio, 1, 0);
  pn->addWidget(rotulo(PanelNumeroRomaneio, "Label2", "Transportadora"), 0, 1);
  DBEdit2 = edit(PanelNumeroRomaneio, "DBEdit2", "SEQUENCIAL_TRANSPORTADORA");
  b_transportadora = lookup(PanelNumeroRomaneio, "b_transportadora");
  DBEditRazaoSocial = edit(PanelNumeroRomaneio, "DBEditRazaoSocial", "RAZAO_SOCIAL");
  // Read-only because DBEdit2Exit fills the name from the carrier's record; the user types only
  // the code beside it. The vehicle, driver, helper and sector descriptions follow the same
  // pattern.
  DBEditRazaoSocial->setReadOnly(true);
  pn->addWidget(DBEdit2, 1, 1);
  pn->addWidget(b_transportadora, 1, 2);
  pn->addWidget(DBEditRazaoSocial, 1, 3);
  pn->addWidget(rotulo(PanelNumeroRomaneio, "Label3", "Modalidade Frete"), 0, 4);
  dblkModalidadeFrete = new TDBLookupComboBox(this, PanelNumeroRomaneio, QStringLiteral("dblkModalidadeFrete"));
  pn->addWidget(dblkModalidadeFrete, 1, 4);
  lblCarregamento = rotulo(PanelNumeroRomaneio, "lblCarregamento", "Carregamento");
  DBEditCarregamento = edit(PanelNumeroRomaneio, "DBEditCarregamento", "CARREGAMENTO");
  pn->addWidget(lblCarregamento, 0, 5);
  pn->addWidget(DBEditCarregamento, 1, 5);
  lblPedidoCTe = rotulo(PanelNumeroRomaneio, "lblPedidoCTe", "Pedido CT-e");
  edtPedidoCTe = edit(PanelNumeroRomaneio, "edtPedidoCTe", "ID_CTE_PEDIDO");
  btnPesquisaPedidoCTe = lookup(PanelNumeroRomaneio, "btnPesquisaPedidoCTe");
  pn->addWidget(lblPedidoCTe, 0, 6);
  pn->addWidget(edtPedidoCTe, 1, 6);
  pn->addWidget(btnPesquisaPedidoCTe, 1, 7);
  lblTipoOperacao = rotulo(PanelNumeroRomaneio, "lblTipoOperacao", "Tipo Operação");
  cmbTipoOperacaoTransportadora = new TDBLookupComboBox(this, PanelNumeroRomaneio, QStringLiteral("cmbTipoOperacaoTransportadora"));
  pn->addWidget(lblTipoOperacao, 0, 8);
  pn->addWidget(cmbTipoOperacaoTransportadora, 1, 8);
  prs->addWidget(PanelNumeroRomaneio, 1);
  PanelSetorEntrega = new TPanel(this, PanelRomaneioSetorEntrega, QStringLiteral("PanelSetorEntrega"));
  auto* pse = new QGridLayout(PanelSetorEntrega);
  pse->addWidget(rotulo(PanelSetorEntrega, "Label4", "Setor Entrega"), 0, 0);
  DBEdit15 = edit(PanelSetorEntrega, "DBEdit15", "CODIGO_SETOR_ENTREGA");
  b_setor_entrega = lookup(PanelSetorEntrega, "b_setor_entrega");
  DBEditSetorDescricao = edit(PanelSetorEntrega, "DBEditSetorDescricao", "DESCRICAO_SETOR_ENTREGA");
  DBEditSetorDescricao->setReadOnly(true);
  pse->addWidget(DBEdit15, 1, 0);
  pse->addWidget(b_setor_entrega, 1, 1);
  pse->addWidget(DBEditSetorDescricao, 1, 2);
  prs->addWidget(PanelSetorEntrega);
  geral->addWidget(PanelRomaneioSetorEntrega);

  // ---- Panel1 and the plate
  pnlDadosEsquerda = new TPanel(this, TBS_dados_gerais, QStringLiteral("pnlDadosEsquerda"));
  auto* esq = new QHBoxLayout(pnlDadosEsquerda);
  Panel1 = new TPanel(this, pnlDadosEsquerda, QStringLiteral("Panel1"));
  auto* p1 = new QGridLayout(Panel1);
  int linha = 0;
  // Lays out one row of Panel1: the label in column 0 and up to three controls in columns 1 to 3.
  // It advances linha, captured by reference, so the order of the calls is the order of the rows.
  auto par = [&](const char* rot, const char* texto, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    p1->addWidget(rotulo(Panel1, rot, texto), linha, 0);
    p1->addWidget(a, linha, 1);
    if (b)
      p1->addWidget(b, linha, 2);
    if (c)
      p1->addWidget(c, linha, 3);
    ++linha;
  };
  DBEdit6 = edit(Panel1, "DBEdit6", "NUMERO_LACRE");
  par("Label5", "Lacre", DBEdit6);
  DBEditHorarioLacre = edit(Panel1, "DBEditHorarioLacre", "HORARIO_LACRE");
  par("Label6", "Horário Lacre", DBEditHorarioLacre);
  DBEditCertificado = edit(Panel1, "DBEditCertificado", "NUMERO_CERTIFICADO");
  par("Label7", "Número Certificado", DBEditCertificado);
  DBEdit7 = edit(Panel1, "DBEdit7", "CODIGO_VEICULO");
  b_veiculo = lookup(Panel1, "b_veiculo");
  DBEditVeiculoDescricao = edit(Panel1, "DBEditVeiculoDescricao", "VEICULO_DESCRICAO");
  DBEditVeiculoDescricao->setReadOnly(true);
  par("Label8", "Veículo", DBEdit7, b_veiculo, DBEditVeiculoDescricao);
  DBEditCarreta1 = edit(Panel1, "DBEditCarreta1", "PLACA_CARRETA");
  par("Label9", "Placa 1a. Carreta", DBEditCarreta1);
  DBEditCarreta2 = edit(Panel1, "DBEditCarreta2", "PLACA_CARRETA2");
  par("Label10", "Placa 2a. Carreta", DBEditCarreta2);
  DBEdit8 = edit(Panel1, "DBEdit8", "CODIGO_MOTORISTA");
  b_motorista = lookup(Panel1, "b_motorista");
  DBEditMotoristaNome = edit(Panel1, "DBEditMotoristaNome", "MOTORISTA_NOME");
  DBEditMotoristaNome->setReadOnly(true);
  par("Label11", "Motorista", DBEdit8, b_motorista, DBEditMotoristaNome);
  DBEdit9 = edit(Panel1, "DBEdit9", "CODIGO_ENTREGADOR");
  b_entregador = lookup(Panel1, "b_entregador");
  DBEditEntregadorNome = edit(Panel1, "DBEditEntregadorNome", "ENTREGADOR_NOME");
  DBEditEntregadorNome->setReadOnly(true);
  par("Label12", "Entregador 1", DBEdit9, b_entregador, DBEditEntregadorNome);
  DBE_Entregador2 = edit(Panel1, "DBE_Entregador2", "CODIGO_ENTREGADOR2");
  b_entregador2 = lookup(Panel1, "b_entregador2");
  DBEditEntregador2Nome = edit(Panel1, "DBEditEntregador2Nome", "ENTREGADOR_NOME2");
  DBEditEntregador2Nome->setReadOnly(true);
  par("Label13", "Entregador 2", DBE_Entregador2, b_entregador2, DBEditEntregador2Nome);
  DBEdit13 = edit(Panel1, "DBEdit13", "ID_PESAGEM");
  btn_pesagem = lookup(Panel1, "btn_pesagem");
  par("Label14", "Pesagem", DBEdit13, btn_pesagem);
  lblSeloFiscal = rotulo(Panel1, "lblSeloFiscal", "Selo Fiscal");
  DBEditSeloNumero = edit(Panel1, "DBEditSeloNumero", "SELO_FISCAL_NUMERO");
  DBEditSeloDigito = edit(Panel1, "DBEditSeloDigito", "SELO_FISCAL_DIGITO");
  lblSerieSelo = rotulo(Panel1, "lblSerieSelo", "Série");
  DBEditSeloSerie = edit(Panel1, "DBEditSeloSerie", "SELO_FISCAL_SERIE");
  // Placed by hand because this row has five cells and par handles four at most. linha must then
  // be advanced here too, or the checkbox below would land on the same row.
  p1->addWidget(lblSeloFiscal, linha, 0);
  p1->addWidget(DBEditSeloNumero, linha, 1);
  p1->addWidget(DBEditSeloDigito, linha, 2);
  p1->addWidget(lblSerieSelo, linha, 3);
  p1->addWidget(DBEditSeloSerie, linha, 4);
  ++linha;
  CheckBox1 = new TCheckBox(this, Panel1, QStringLiteral("CheckBox1"), QStringLiteral("Importar Pesos"));
  p1->addWidget(CheckBox1, linha, 1);
  esq->addWidget(Panel1, 1);
  auto* direita = new QVBoxLayout;
  pnlPlacaVeiculo = new TPanel(this, pnlDadosEsquerda, QStringLiteral("pnlPlacaVeiculo"));
  auto* pp = new QGridLayout(pnlPlacaVeiculo);
  pp->addWidget(rotulo(pnlPlacaVeiculo, "Label15", "Placa Veículo / UF"), 0, 0, 1, 2);
  DBEdit1 = edit(pnlPlacaVeiculo, "DBEdit1", "PLACA_VEICULO");
  cmbUF = new TDBLookupComboBox(this, pnlPlacaVeiculo, QStringLiteral("cmbUF"));
  pp->addWidget(DBEdit1, 1, 0);
  pp->addWidget(cmbUF, 1, 1);
  direita->addWidget(pnlPlacaVeiculo);
  Panel2 = new TPanel(this, pnlDadosEsquerda, QStringLiteral("Panel2"));
  Panel2->setFixedHeight(kAlturaPanel2);
  auto* p2 = new QHBoxLayout(Panel2);
  p2->addWidget(rotulo(Panel2, "Label16", "Qtde. Ganchos"));
  DBEdit4 = edit(Panel2, "DBEdit4", "QUANTIDADE_GANCHO");
  p2->addWidget(DBEdit4);
  p2->addWidget(rotulo(Panel2, "Label17", "Qtde. Pallet"));
  DBEdit5 = edit(Panel2, "DBEdit5", "QUANTIDADE_PALLET");
  p2->addWidget(DBEdit5);
  // Empty until a weight import runs; b_ImportaPesosClick writes its progress texts here.
  lblProgresso = rotulo(Panel2, "lblProgresso", "");
  p2->addWidget(lblProgresso);
  direita->addWidget(Panel2);
  GroupBox4 = new TGroupBox(this, pnlDadosEsquerda, QStringLiteral("GroupBox4"), QStringLiteral("Situação do Cliente "));
  buildCredito(GroupBox4);
  direita->addWidget(GroupBox4);
  Panel9 = new TPanel(this, pnlDadosEsquerda, QStringLiteral("Panel9"));
  direita->addWidget(Panel9, 1);
  esq->addLayout(direita);
  geral->addWidget(pnlDadosEsquerda);

  // ---- lower tabs
  PageControl1 = new TPageControl(this, TBS_dados_gerais, QStringLiteral("PageControl1"));
  auto aba = [this](const char* nome, const char* texto) {
    return new TTabSheet(this, PageControl1, QLatin1String(nome), QString::fromUtf8(texto));
  };
  // The order of creation gives the order of the tabs, and FormShow lands on the first visible one
  // counting from index 0. Two pairs of pages serve alternative situations under nearly the same
  // caption, so code must tell them apart by pointer and not by text.
  TabPedidosSemLeitor = aba("TabPedidosSemLeitor", "Pedidos Sem Leitor");
  TabPedidoSemLeitorHalvisca = aba("TabPedidoSemLeitorHalvisca", "Pedido Sem Leitor");
  TabSheet2 = aba("TabSheet2", "Fretes por Pedido");
  TabFreteAutomatico = aba("TabFreteAutomatico", "Fretes por Pedido");
  TabSheet3 = aba("TabSheet3", "Certificado Sanitário Nacional");
  TabExpedicaoArmazem = aba("TabExpedicaoArmazem", "Expedição Armazém");
  tbsTransporte = aba("tbsTransporte", "Transporte");
  TabRemessaFormacaoLote = aba("TabRemessaFormacaoLote", "Remessa Formação Lote");
  auto* itens = new QVBoxLayout(TabPedidosSemLeitor);
  btnObterPeso = new TSpeedButton(this, TabPedidosSemLeitor, QStringLiteral("btnObterPeso"), QStringLiteral("Obter Peso"));
  btnObterPeso->setToolTip(QStringLiteral("Obter Peso Líquido da Pesagem Balanção informada"));
  itens->addWidget(btnObterPeso, 0, Qt::AlignLeft);
  cxGridItens = new TcxGridDBTableView(this, TabPedidosSemLeitor, QStringLiteral("cxGridItens"));
  cxGridItens->setDataSource(&DS_Item_Pedido);
  {
    // Ticking this column changes CANCELADO, and so runs CANCELADOChange, which rewrites the row's
    // quantities.
    TColumn falta{QStringLiteral("CANCELADO"), QStringLiteral("Em Falta"), 70};
    falta.CheckBox = true;
    TColumn lote{QStringLiteral("NUMERO_LOTE_PRODUTO"), QStringLiteral("Nr. Lote"), 90};
    // Starts locked; EdicaoItensPorEncerramento opens the batch number when v_pedido_exportacao is
    // set. FormShow decides separately whether the column is visible at all.
    lote.ReadOnly = true;
    lote.Editable = true;
    TColumn quantidade{QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Quantidade"), 90};
    quantidade.Editable = true;
    TColumn peso{QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("Peso"), 90};
    peso.Editable = true;
    // The items under one group row per order.
    cxGridItens->setColumns({groupColumn("DESCRICAO_PEDIDO", "Pedido", 0), readOnlyColumn("CODIGO_PRODUTO", "Produto", 70),
                             readOnlyColumn("DESCRICAO", "Descrição", 260),
                             falta, lote, quantidade, peso, readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Und", 50),
                             readOnlyColumn("QUANTIDADE_PESO_BRUTO", "Peso Bruto", 90)});
    for (TColumn& c : cxGridItens->Columns)
      c.Editable = true;  // which of them take typing is decided on show (ReadOnly)
  }
  itens->addWidget(cxGridItens);
  {
    auto* total = new QHBoxLayout;
    lblValorTotal = new TLabel(this, TabPedidosSemLeitor, QStringLiteral("lblValorTotal"), QStringLiteral("Valor Total"));
    DBTextValorTotal = new TDBText(this, TabPedidosSemLeitor, QStringLiteral("DBTextValorTotal"));
    DBTextValorTotal->setDataSource(&DS_TotalItem);
    DBTextValorTotal->setDataField(QStringLiteral("VALOR_TOTAL"));
    total->addStretch();
    total->addWidget(lblValorTotal);
    total->addWidget(DBTextValorTotal);
    itens->addLayout(total);
  }
  buildPorItem();
  geral->addWidget(PageControl1, 1);

  // ---- container seals
  Panel5 = new TPanel(this, TBS_dados_gerais, QStringLiteral("Panel5"));
  Panel5->setFixedHeight(kAlturaPanel5);
  auto* p5 = new QHBoxLayout(Panel5);
  p5->addWidget(rotulo(Panel5, "Label18", "Lacre Agência"));
  DBEditLacreAgencia = edit(Panel5, "DBEditLacreAgencia", "NUMERO_LACRE_AGENCIA");
  p5->addWidget(DBEditLacreAgencia);
  p5->addWidget(rotulo(Panel5, "Label19", "Número Container"));
  DBEditContainer = edit(Panel5, "DBEditContainer", "NUMERO_CONTAINER");
  p5->addWidget(DBEditContainer);
  p5->addWidget(rotulo(Panel5, "Label20", "Lacre Navio"));
  DBEditLacreNavio = edit(Panel5, "DBEditLacreNavio", "LACRE_NAVIO");
  p5->addWidget(DBEditLacreNavio);
  p5->addWidget(rotulo(Panel5, "Label21", "Lacre Inspeção"));
  DBEditLacreInspecao = edit(Panel5, "DBEditLacreInspecao", "LACRE_INSPECAO");
  p5->addWidget(DBEditLacreInspecao);
  geral->addWidget(Panel5);

  // ---- lookup lists
  dblkModalidadeFrete->setListSource(&DS_ModalidadePadrao);
  dblkModalidadeFrete->KeyField = QStringLiteral("CODIGO_MODALIDADE_FRETE");
  dblkModalidadeFrete->ListField = QStringLiteral("DESCRICAO");
  cmbUF->setListSource(&DS_UF);
  cmbUF->KeyField = QStringLiteral("UF");
  cmbUF->ListField = QStringLiteral("UF");
  cmbTipoOperacaoTransportadora->setListSource(&DS_TIpoOperacaoTransportadora);
  cmbTipoOperacaoTransportadora->KeyField = QStringLiteral("ID_TIPO_OPERACAO_TRANSP");
  cmbTipoOperacaoTransportadora->ListField = QStringLiteral("DESCRICAO");
  if (ds) {
    for (TDBLookupComboBox* c : {dblkModalidadeFrete, cmbUF, cmbTipoOperacaoTransportadora})
      c->setDataSource(ds);
  }
  dblkModalidadeFrete->setDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
  cmbUF->setDataField(QStringLiteral("UF_PLACA"));
  cmbTipoOperacaoTransportadora->setDataField(QStringLiteral("ID_TIPO_OPERACAO_TRANSP"));

  DBEdit2->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit);
  DBEdit7->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit);
  DBEdit8->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit);
  DBEdit9->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit);
  DBE_Entregador2->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit);
  DBEdit15->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit);
  cmbUF->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::cmbUFExit);
  DBEdit13->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit);
  btn_pesagem->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick);
  // F3 in the weighing field acts as a click on its lookup button. The key is set to 0 so that it
  // isn't handled a second time further on.
  DBEdit13->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      btn_pesagem->Click();
    }
  };
  btnObterPeso->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick);
  CheckBox1->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::CheckBox1Click);
  b_ImportaPesos->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick);
  // Disabled until CheckBox1 is ticked; CheckBox1Click keeps the two in step.
  b_ImportaPesos->setEnabled(false);
  buildFrete();
  buildTransporte();
  ligaPesquisas();
  buildEncerramento();
  FirstTabField = DBEdit2;
  // Gives the billing screen access to these two controls through editorRomaneio. It has to come
  // after they are created above.
  estado_.lacre = DBEdit6;
  estado_.pedidoCTe = edtPedidoCTe;
}

// ---------------------------------------------------------------- helpers

TF_Faturamento& TF_Faturamento_Detalhe_Romaneio::faturamento() const { return *F_Faturamento; }
// The load's row belongs to the billing screen, so this and the helpers below need F_Faturamento
// to exist. Whatever they change is seen by that screen as well.
zorda::data::Query& TF_Faturamento_Detalhe_Romaneio::romaneio() const { return F_Faturamento->Q_Romaneio; }
zorda::data::Field& TF_Faturamento_Detalhe_Romaneio::campo(const char* nome) const {
  return romaneio().fieldByName(QLatin1String(nome));
}
// Turns null into 0, which suits flags and counts. Where a typed 0 and an empty field must be told
// apart, test campo(nome).isNull() as DBEdit7Exit does.
double TF_Faturamento_Detalhe_Romaneio::numero(const char* nome) const {
  const zorda::data::Field& f = campo(nome);
  return f.isNull() ? 0.0 : f.asFloat();
}
// The condition that locks the header: FormShow disables Panel1, Panel2 and Panel5 by it, and
// HabilitaCamposPorNota greys the fields. A null count means no invoice.
bool TF_Faturamento_Detalhe_Romaneio::temNota() const { return numero("NOTAS_FISCAIS") > 0; }

// The masks sit on the fields of billing's query and not on this form's edits, so they would
// outlive the form. FormClose sets all three again for that reason.
void TF_Faturamento_Detalhe_Romaneio::aplicaMascarasPlaca(const QString& mascara) {
  campo("PLACA_VEICULO").setEditMask(mascara);
  campo("PLACA_CARRETA").setEditMask(mascara);
  campo("PLACA_CARRETA2").setEditMask(mascara);
}

// ---------------------------------------------------------------- show

void TF_Faturamento_Detalhe_Romaneio::FormShow(TComponent* Sender) {
  // The numbered steps build on each other. The parameters read in step 3 steer most later ones,
  // the items opened in step 20 are needed by the credit panel, and the tabs must all be shown or
  // hidden before step 21 counts them. Take care when moving a step.
  TF_Faturamento& fat = faturamento();
  fat.editorRomaneio = &estado_;
  setWindowState(TWindowState::wsMaximized);
  const double romaneioAtual = numero("SEQUENCIAL_ROMANEIO");
  const double empresa = numero("CODIGO_EMPRESA");

  // 1.
  campo("PLACA_VEICULO").setEditMask(fat.MascaraPlaca(campo("UF_PLACA").asString()));
  pgc_dados_gerais->setActivePage(TBS_dados_gerais);
  // This copy is what B_GravaClick tests when it demands driver, vehicle and carrier, for the
  // values 0 and 3.
  vCodigoModalidadeFrete = int(numero("CODIGO_MODALIDADE_FRETE"));
  PageControl1->setCurrentIndex(0);
  // Remembers the vehicle the load came with. DBEdit7Exit does nothing while the code equals this
  // one, so merely passing through the field doesn't replace the crew already recorded.
  vCodigoVeiculoOld = numero("CODIGO_VEICULO");
  TF_DetailGrid2::FormShow(Sender);

  // 2.
  for (TPanel* p : {Panel1, Panel2, Panel5})
    p->setEnabled(!temNota());
  vExecutouAtualizacaoLimiteCredCliente = false;

  // 3.
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
  Q_Parametros.open();
  Q_ParametrosExportacao.close();
  // The export parameters are read for the company that billing's CodigoEmpresaLista returns,
  // whereas Q_Parametros above uses the company recorded on the load. The two can differ.
  Q_ParametrosExportacao.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(fat.CodigoEmpresaLista());
  Q_ParametrosExportacao.open();
  MASK_CNPJ = RetornaConfig(QStringLiteral("MASCARA_CNPJ")).toString();
  // Reads a switch from the company's parameters. Null becomes 0, so a switch nobody has set
  // counts as off in the == 1 tests below.
  auto param = [this](const char* nome) {
    const zorda::data::Field& f = Q_Parametros.fieldByName(QLatin1String(nome));
    return f.isNull() ? 0.0 : f.asFloat();
  };

  // 4.
  v_pedido_exportacao = false;
  // Either of two tests marks the load as export: the company's country code here, or a client
  // found in step 6. Both also replace the plate masks, and the flag later opens the batch column.
  if (Q_Parametros.fieldByName(QStringLiteral("codigo_pais")).asString() != QLatin1String("55")) {
    aplicaMascarasPlaca(QString());
    v_pedido_exportacao = true;
  }

  // 5.
  const bool multiCte = param("ativar_integracao_multi_cte") == 1;
  cmbTipoOperacaoTransportadora->setVisible(multiCte);
  lblTipoOperacao->setVisible(multiCte);
  // The list is read only when the combo is shown. refreshList follows the opening so that the
  // combo picks up the new rows.
  if (multiCte) {
    Q_TIpoOperacaoTransportadora.close();
    Q_TIpoOperacaoTransportadora.open();
    cmbTipoOperacaoTransportadora->refreshList();
  }

  // 6.
  Q_Cliente.close();
  Q_Cliente.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneioAtual);
  Q_Cliente.open();
  // Only the first client's row decides the caption. A limit type other than "P" or "D" leaves the
  // label as it was.
  if (!Q_Cliente.isEmpty()) {
    const QString tipo = Q_Cliente.fieldByName(QStringLiteral("tipo_limite_pedido")).asString();
    if (tipo == QLatin1String("P"))
      lblLimitePedido->setText(QStringLiteral("Limite p/ Pedido"));
    else if (tipo == QLatin1String("D"))
      lblLimitePedido->setText(QStringLiteral("Limite p/ Dia"));
  }
  // A single client of entity type "E" is enough to treat the whole load as export, hence the
  // break.
  for (Q_Cliente.first(); !Q_Cliente.eof(); Q_Cliente.next())
    if (Q_Cliente.fieldByName(QStringLiteral("tipo_entidade")).asString() == QLatin1String("E")) {
      aplicaMascarasPlaca(QString());
      v_pedido_exportacao = true;
      break;
    }

  // 7.
  if (!Q_ParametrosExportacao.isEmpty()) {
    const QString m = Q_ParametrosExportacao.fieldByName(QStringLiteral("mascara_numero_container")).asString();
    if (!m.isEmpty())
      campo("NUMERO_CONTAINER").setEditMask(m);
  }

  // 8. A load with a weighing keeps the weighing's plate (taken from the weighing when missing).
  const bool semPesagem = campo("ID_PESAGEM").isNull();
  DBEdit1->setEnabled(semPesagem);
  cmbUF->setEnabled(semPesagem);
  if (!semPesagem && campo("PLACA_VEICULO").isNull())
    DBEdit13Exit(DBEdit13);

  // 9. Mode.
  if (fat.frete) {
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, b_ImportaPesos, Panel2, GroupBox4})
      w->setVisible(false);
    pgc_dados_gerais->setPageVisible(TBS_frete, true);
  } else {
    // Called before step 20 opens Q_Item_Pedido, so the grid reads the items as they stand after
    // it has run.
    if (Q_Parametros.fieldByName(QStringLiteral("importa_pesos_pedido")).asFloat() == 1)
      PrePesagemItens();
    Panel2->setVisible(true);
    GroupBox4->setVisible(true);
    b_ImportaPesos->setVisible(true);
    PageControl1->setPageVisible(TabSheet2, false);
    PageControl1->setPageVisible(TabFreteAutomatico, false);
    pgc_dados_gerais->setPageVisible(TBS_frete, false);
    b_CalcularFrete->setVisible(false);
    b_FecharFrete->setVisible(false);
    PanelSetorEntrega->setVisible(false);
    // Read in closing mode only. The value "OUTR" makes step 20 choose the per-item tab instead of
    // the ordinary one.
    vRamoAtividade = RetornaValor(QStringLiteral("zorda_fis.empresa"), QStringLiteral("ramo_atividade"),
                                  QStringLiteral("codigo_empresa"), QString(), empresa)
                         .toString();
  }
  // The retention calculator, then freight mode's tab, grid and buttons.
  cPedidoFrete = std::make_unique<TPedidoFrete>();
  if (fat.frete)
    mostraFrete();

  // 10.
  vMetodoExpedicao = RetornaConfig(QStringLiteral("metodo_expedicao")).toString();
  vUtilizaReplicacaoDados = RetornaConfig(QStringLiteral("utiliza_replicacao_dados"));
  // If this parameter can't be read, the exception is swallowed and the value 0 used, so the form
  // still opens. Unlike the other parameters, it is looked up for the company from RetornaEmpresa
  // and not the load's.
  try {
    vUtilizaLimiteCreditoRpl = RetornaValor(QStringLiteral("zorda_ven.parametros"), QStringLiteral("utiliza_limite_credito_rpl"),
                                            QStringLiteral("codigo_empresa"), QString(), zorda::framework::RetornaEmpresa());
  } catch (const std::exception&) {
    vUtilizaLimiteCreditoRpl = 0;
  }

  // 11. Container seals.
  auto containers = consulta(sqlr::containerPedidos(), {{"sequencial_romaneio", romaneioAtual}});
  // The seals panel appears when the load's orders bring a container or when the configured
  // country code is "5860". Only in the first case is there a row to copy a number from.
  if (!containers->isEmpty() || RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString() == QLatin1String("5860")) {
    Panel5->setVisible(true);
    if (!containers->isEmpty()) {
      // A field can be assigned only while the query is in edit or insert, so a browsing load is
      // put into edit first. As a result, opening the form on a load with a container already
      // leaves it in edit. The same guard precedes the other assignments in this code.
      if (romaneio().state() == DataSetState::Browse)
        romaneio().edit();
      campo("NUMERO_CONTAINER").setValue(containers->field(0).value());
    }
  } else {
    Panel5->setVisible(false);
  }

  // 12.
  const bool csn = param("utiliza_controle_csn") == 1 && !fat.frete;
  PageControl1->setPageVisible(TabSheet3, csn);
  lblCarregamento->setVisible(csn);
  DBEditCarregamento->setVisible(csn);

  // 13.
  const bool selo = param("UTILIZA_SELO_FISCAL") == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{lblSeloFiscal, DBEditSeloNumero, DBEditSeloDigito, lblSerieSelo, DBEditSeloSerie})
    w->setVisible(selo);

  // 14. The carrier.
  DBEdit2Exit(DBEdit2);

  // 15. The warehouse tab.
  mostraArmazem();

  // 16.
  if (fat.Q_Parametros.isActive() && !fat.Q_Parametros.isEmpty() &&
      fat.Q_Parametros.fieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")).asFloat() == 1 && !semPesagem) {
    // Reached only when billing's own Q_Parametros asks for the plate at shipping and the load has
    // a weighing. The weighing and the plate taken from it are then locked together, because
    // changing one alone would make them disagree.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, btn_pesagem, DBEdit1, cmbUF}) {
      w->setEnabled(false);
      w->setStyleSheet(kCinza);
    }
  }

  // 17.
  usuario = RetornaUsuario();
  auto func = consulta(sqlr::funcionario(), {{"usuario", usuario}});
  // The employee query returns the permission for hooks in column 0 and for pallets in column 1. A
  // user with no row gets neither, and a field without permission is both disabled and greyed.
  const bool ganchos = !func->isEmpty() && func->field(0).asFloat() != 0;
  const bool pallets = !func->isEmpty() && func->field(1).asFloat() != 0;
  DBEdit4->setEnabled(ganchos);
  DBEdit4->setStyleSheet(ganchos ? kBranco : kCinza);
  DBEdit5->setEnabled(pallets);
  DBEdit5->setStyleSheet(pallets ? kBranco : kCinza);

  // 18. The batch number only where the company records it.
  {
    // Visibility is changed on a copy that goes back through setColumns, while the ReadOnly flags
    // are changed directly on the grid's Columns elsewhere.
    std::vector<TColumn> colunas = cxGridItens->Columns;
    for (TColumn& c : colunas)
      if (c.FieldName == QLatin1String("NUMERO_LOTE_PRODUTO"))
        c.Visible = param("inf_numero_lote_produto") == 1;
    cxGridItens->setColumns(colunas);
  }
  Q_UF.close();
  Q_UF.open();
  cmbUF->refreshList();
  Q_ModalidadePadrao.close();
  // Only the first character of the version text is used: "4.00" gives "4" and so 4.0. A text that
  // doesn't begin with a digit gives 0.
  Q_ModalidadePadrao.paramByName(QStringLiteral("versao_nfe"))
      .setAsFloat(Q_Parametros.fieldByName(QStringLiteral("versao_xml_nfe")).asString().left(1).toDouble());
  Q_ModalidadePadrao.open();
  dblkModalidadeFrete->refreshList();

  // 19.
  if (campo("CODIGO_MODALIDADE_FRETE").isNull() && !Q_ModalidadePadrao.isEmpty()) {
    if (romaneio().state() == DataSetState::Browse)
      romaneio().edit();
    campo("CODIGO_MODALIDADE_FRETE").setValue(Q_ModalidadePadrao.field(0).value());
  }

  // 20. The bulk items' tab, or its per-item variant for business line "OUTR".
  Q_Item_Pedido.close();
  Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneioAtual);
  Q_Item_Pedido.open();
  abreTotalItem();
  // Weights are imported only for a load with items closed by hand.
  if (!fat.frete) {
    CheckBox1->setVisible(!Q_Item_Pedido.isEmpty());
    b_ImportaPesos->setVisible(!Q_Item_Pedido.isEmpty());
    // No click has happened at this point, so the handler is called directly to bring the import
    // button and the grid's read-only state into line with the box as it stands.
    CheckBox1Click(CheckBox1);
  }
  // Both item pages are hidden first and at most one is brought back below. Without this, a page
  // left visible by an earlier show could remain beside the right one.
  PageControl1->setPageVisible(TabPedidosSemLeitor, false);
  PageControl1->setPageVisible(TabPedidoSemLeitorHalvisca, false);
  ConfiguraRemessaFormacaoLote();
  auto granel = consulta(sqlr::itensGranel(), {{"sequencial_romaneio", romaneioAtual}});
  // The query returns a single figure for the load's bulk items. Above zero, the business line
  // picks one of the two pages, and the credit box is shown even if freight mode had hidden it.
  if (granel->field(0).asFloat() > 0) {
    PageControl1->setPageVisible(vRamoAtividade == QLatin1String("OUTR") ? TabPedidoSemLeitorHalvisca : TabPedidosSemLeitor, true);
    GroupBox4->setVisible(true);
  }
  if (TabPedidoSemLeitorHalvisca->TabVisible())
    GravaItensSemLeitorPorItem();
  // The client credit panel, for the first item (it needs the items).
  vExecutouAtualizacaoLimiteCredCliente = false;
  if (!Q_Item_Pedido.isEmpty())
    AbreCreditoCliente();

  // 21-22. The lower page control shows only with a tab to show.
  bool algumaAba = false;
  // Asks about each tab's own visibility, which doesn't depend on whether the page control is
  // currently shown. The control can therefore come back after having been hidden.
  for (int i = 0; i < PageControl1->count(); ++i)
    algumaAba = algumaAba || PageControl1->isTabVisible(i);
  PageControl1->setVisible(algumaAba);
  AjustaAlturaFormulario();

  // 22. The transport data of a carrier that issues the MDF-e.
  if (tbsTransporte->TabVisible()) {
    abreTiposCarga();
    if (!vazio(campo("CODIGO_PRODUTO").value()))
      mostraNcmGtin();
    PreencheDadosTransporte();
  }

  // 24.
  HabilitaCamposPorNota();
  // Runs again now that the items are open and the other tabs are settled, so the transport tab
  // and the lower page control end up as the carrier requires. The handler writes to the load only
  // where a value differs, which makes repeating it harmless to the row.
  DBEdit2Exit(DBEdit2);
  if (DBEdit2->isVisible() && DBEdit2->isEnabled())
    DBEdit2->setFocus();

  // isVisibleTo answers for the moment the form itself is shown, so it works before the window is
  // on screen, when isVisible would still say no. The loop replaces the index 0 set in step 1,
  // since page 0 may be hidden by now.
  if (PageControl1->isVisibleTo(this)) {
    for (int i = 0; i < PageControl1->count(); ++i)
      if (PageControl1->isTabVisible(i)) {
        PageControl1->setCurrentIndex(i);
        break;
      }
  }
  cxGridItens->FullExpand();

  // 25-26. The certificates, the closing button, the lock by seal and the pallet button.
  mostraEncerramento();
}

// Which of the items' columns take typing: the batch on export loads, the gross weight when the first
// item's product asks it at closing, and quantity, weight and "Em Falta" as the load's closing state
// allows (an indirect export whose first item is already linked to its export stays read-only).
void TF_Faturamento_Detalhe_Romaneio::EdicaoItensPorEncerramento() {
  // Changes the flag on the column bound to that field, in place. A field with no column in the
  // grid is silently ignored.
  auto coluna = [this](const char* campo, bool editavel) {
    for (TColumn& c : cxGridItens->Columns)
      if (c.FieldName == QLatin1String(campo))
        c.ReadOnly = !editavel;
  };
  coluna("NUMERO_LOTE_PRODUTO", v_pedido_exportacao);
  const bool itens = Q_Item_Pedido.isActive() && !Q_Item_Pedido.isEmpty();
  QVariant brutoNoFechamento, exportacaoIndireta, primeiroItem;
  if (itens) {
    // Read on the first row (where the grid stands after opening).
    const auto marca = Q_Item_Pedido.bookmark();
    // Moves only when the grid isn't on row 1, because each move also runs the afterScroll work.
    // The bookmark then puts the user back on the row they were on.
    const bool move = Q_Item_Pedido.recNo() != 1;
    if (move)
      Q_Item_Pedido.first();
    brutoNoFechamento = Q_Item_Pedido.fieldByName(QStringLiteral("INF_PESO_BRUTO_FECHA_ROMANEIO")).value();
    exportacaoIndireta = Q_Item_Pedido.fieldByName(QStringLiteral("VENDA_EXPORTACAO_INDIRETA")).value();
    primeiroItem = Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
    if (move)
      Q_Item_Pedido.gotoBookmark(marca);
  }
  // Without items the three values stay unset and convert to 0, so the gross weight remains
  // locked.
  coluna("QUANTIDADE_PESO_BRUTO", brutoNoFechamento.toDouble() != 0);
  const QString encerramento = btnEncerrar->text();
  bool editavel;
  // Ordinary loads are editable only while the caption reads "&Fechar Romaneio". For an indirect
  // export (value 1) the link count decides too: with 0 links and the load not waiting to be
  // reopened the columns open, while with 2 links they stay locked whatever the caption says.
  if (exportacaoIndireta.toDouble() != 1) {
    editavel = encerramento == QLatin1String("&Fechar Romaneio");
  } else {
    auto vinculo = consulta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE SEQUENCIAL_ITEM_PEDIDO = :i"),
                            {{"i", primeiroItem.toDouble()}});
    editavel = vinculo->field(0).asFloat() == 0 && encerramento != QLatin1String("&Reabrir Romaneio");
  }
  // Kept in a member so that EdicaoItemAtual can run on every row change without repeating the
  // link query or reading the caption again.
  itensEditaveis_ = editavel;
  EdicaoItemAtual();
}

// The current item's quantity, weight and "Em Falta": as the closing state allows, never on a row
// marked missing.
void TF_Faturamento_Detalhe_Romaneio::EdicaoItemAtual() {
  const bool cancelado = Q_Item_Pedido.isActive() && !Q_Item_Pedido.isEmpty() &&
                         Q_Item_Pedido.fieldByName(QStringLiteral("CANCELADO")).asFloat() == 1;
  // The CANCELADO column itself ignores the row's state, so a row marked missing can still be
  // unticked. Locking it along with quantity and weight would make the mark impossible to undo.
  for (TColumn& c : cxGridItens->Columns)
    if (c.FieldName == QLatin1String("QUANTIDADE_EXPEDIDO") || c.FieldName == QLatin1String("QUANTIDADE_PESO"))
      c.ReadOnly = !itensEditaveis_ || cancelado;
    else if (c.FieldName == QLatin1String("CANCELADO"))
      c.ReadOnly = !itensEditaveis_;
}

// ---------------------------------------------------------------- exits

bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double CodigoEmpresa, double CodigoTransportadora) {
  // The carrier's own flag wins; only when it isn't 1 is the company asked. A company of 0, which
  // is what numero() gives for null, skips the second query and the answer is no.
  auto q = consulta(sqlr::transportadoraGeraMDFe(), {{"sequencial_transportadora", CodigoTransportadora}});
  if (!q->isEmpty() && q->field(0).asFloat() == 1)
    return true;
  if (CodigoEmpresa > 0) {
    auto e = consulta(sqlr::transportadoraEmpresaGeraMDFe(), {{"codigo_empresa", CodigoEmpresa}});
    return !e->isEmpty() && e->field(0).asFloat() == 1;
  }
  return false;
}

// Runs when the user leaves the field and also twice from FormShow, so it must bear repetition: it
// writes to the load only when something changes. It settles the carrier's name, the CT-e order
// controls and the transport tab.
void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(TComponent*) {
  auto cteVisivel = [this](bool v) {
    edtPedidoCTe->setVisible(v);
    lblPedidoCTe->setVisible(v);
    btnPesquisaPedidoCTe->setVisible(v);
  };
  auto limpa = [&] {
    // Tests first whether there is anything to clear; otherwise just opening a load without a
    // carrier would put it into edit.
    if (!campo("RAZAO_SOCIAL").isNull() || !campo("ID_CTE_PEDIDO").isNull()) {
      if (romaneio().state() == DataSetState::Browse)
        romaneio().edit();
      campo("RAZAO_SOCIAL").clear();
      campo("ID_CTE_PEDIDO").clear();
    }
    cteVisivel(false);
  };
  if (vazio(campo("SEQUENCIAL_TRANSPORTADORA").value())) {
    limpa();
  } else {
    auto q = consulta(sqlr::transportadora(), {{"sequencial_transportadora", numero("SEQUENCIAL_TRANSPORTADORA")}});
    if (q->isEmpty()) {
      limpa();
    } else {
      const QVariant nome = q->fieldByName(QStringLiteral("razao_social")).value();
      if (campo("RAZAO_SOCIAL").value() != nome) {
        if (romaneio().state() == DataSetState::Browse)
          romaneio().edit();
        campo("RAZAO_SOCIAL").setValue(nome);
      }
      // A refusal leaves the method at this point, with the name already filled in. The CT-e
      // controls, the transport tab and the screen totals below are then not updated.
      if (EntidadeAtiva(q->fieldByName(QStringLiteral("id_entidade")).asFloat()) == 0)
        recusa(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
               TMsgDlgType::mtError);
      cteVisivel(q->fieldByName(QStringLiteral("gerar_conhecimento_transporte")).asFloat() == 1);
    }
  }
  // 3. The transport tab asks a carrier that issues the MDF-e.
  const bool transporte = !vazio(campo("SEQUENCIAL_TRANSPORTADORA").value()) &&
                          TransportadoraGeraMDFe(numero("CODIGO_EMPRESA"), numero("SEQUENCIAL_TRANSPORTADORA"));
  PageControl1->setPageVisible(tbsTransporte, transporte);
  // The tab just switched may have been the only one, so the page control's own visibility is
  // worked out again, as FormShow does.
  bool algumaAba = false;
  for (int i = 0; i < PageControl1->count(); ++i)
    algumaAba = algumaAba || PageControl1->isTabVisible(i);
  PageControl1->setVisible(algumaAba);
  if (algumaAba) {
    AjustaAlturaFormulario();
    abreTiposCarga();
    if (transporte)
      PreencheDadosTransporte();
  }
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(TComponent*) {
  // Comes before the test for an unchanged code, so that emptying the field removes the old
  // description in every case.
  if (DBEdit7->Text().trimmed().isEmpty() && !campo("VEICULO_DESCRICAO").isNull()) {
    if (romaneio().state() == DataSetState::Browse)
      romaneio().edit();
    campo("VEICULO_DESCRICAO").clear();
  }
  const double codigo = numero("CODIGO_VEICULO");
  // An unchanged code ends here. Going on would look up the default crew again and, with both crew
  // fields blank, fill in people the user had just removed.
  if (codigo == vCodigoVeiculoOld)
    return;
  vCodigoVeiculoOld = codigo;
  // numero() gives 0 both for null and for a typed 0. Only the empty field stops here; a typed 0
  // goes on to the lookup and is refused if there is no such vehicle.
  if (codigo == 0 && campo("CODIGO_VEICULO").isNull())
    return;
  auto q = consulta(sqlr::veiculo(), {{"codigo_equipamento", codigo}});
  if (q->isEmpty())
    recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), TMsgDlgType::mtWarning);
  if (q->fieldByName(QStringLiteral("ativo_inativo")).asString() != QLatin1String("A"))
    recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), TMsgDlgType::mtWarning);
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  campo("VEICULO_DESCRICAO").setValue(q->fieldByName(QStringLiteral("descricao")).value());
  campo("CAPACIDADE_CARGA").setValue(q->fieldByName(QStringLiteral("capacidade_carga")).value());
  // The freight follows the new vehicle (freight mode: the rate's exit shares it again).
  if (faturamento().frete) {
    exibeTabelaFrete(false);
    edtValorFreteExit(edtValorFrete);
  }
  if (DBEdit8->isVisible() && DBEdit8->isEnabled())
    DBEdit8->setFocus();

  // The vehicle's default crew, only when none is typed.
  if (DBEdit8->Text().trimmed().isEmpty() && DBEdit9->Text().trimmed().isEmpty()) {
    // Copied out of the vehicle's row now and used at the end, once the crew has been settled.
    const QVariant placa = q->fieldByName(QStringLiteral("placa")).value();
    auto t = consulta(sqlr::tripulacao(), {{"codigo_equipamento", codigo}});
    // Column 0 stands for the driver and column 1 for the helper, with 0 meaning none. With 12 and
    // 7 both codes are stored; with 12 and 0 the driver is read by a second query and the helper
    // cleared; with 0 and 0 all four crew fields are cleared.
    const double motorista = t->field(0).asFloat();
    const double entregador = t->field(1).asFloat();
    if (motorista != 0 || entregador != 0) {
      if (motorista > 0 && entregador == 0) {
        auto m = consulta(sqlr::tripulacaoMotorista(), {{"codigo_equipamento", codigo}});
        campo("CODIGO_MOTORISTA").setValue(m->field(0).value());
        campo("CODIGO_ENTREGADOR").clear();
        campo("ENTREGADOR_NOME").clear();
        // Assigning a field from code doesn't fire the control's exit, so the handler is called to
        // fill in the name and to refuse an inactive person. The assignments need no edit() here
        // because the row was put into edit above.
        DBEdit8Exit(DBEdit8);
      } else {
        campo("CODIGO_MOTORISTA").setValue(motorista);
        campo("CODIGO_ENTREGADOR").setValue(entregador);
        DBEdit8Exit(DBEdit8);
        DBEdit9Exit(DBEdit9);
      }
    } else {
      for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
        campo(c).clear();
    }
    // The vehicle's registered plate is only a default; one already typed or taken from a weighing
    // is kept.
    if (campo("PLACA_VEICULO").isNull())
      campo("PLACA_VEICULO").setValue(placa);
  }
  AtualizaValoresTela();
}

// Shared by the driver and the two helpers. It looks the name up by code, stores it if it differs,
// then checks that the person's entity is active and refuses with the caller's message. When no
// name comes back, the activity check is skipped and no message appears.
void TF_Faturamento_Detalhe_Romaneio::pessoaExit(const char* codigo, const char* nome, const QString& mensagem) {
  const QVariant nomeFuncionario = RetornaValor(QStringLiteral("zorda_rh.funcionario"), QStringLiteral("nome"),
                                                QStringLiteral("codigo_funcionario"), QString(), campo(codigo).value());
  if (campo(nome).value() != nomeFuncionario) {
    if (romaneio().state() == DataSetState::Browse)
      romaneio().edit();
    campo(nome).setValue(nomeFuncionario);
  }
  if (!vazio(nomeFuncionario)) {
    const QVariant entidade = RetornaValor(QStringLiteral("zorda_rh.funcionario"), QStringLiteral("id_entidade"),
                                           QStringLiteral("codigo_funcionario"), QString(), campo(codigo).value());
    if (EntidadeAtiva(entidade.toDouble()) == 0)
      recusa(mensagem, TMsgDlgType::mtError);
  }
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit8Exit(TComponent*) {
  pessoaExit("CODIGO_MOTORISTA", "MOTORISTA_NOME",
             QStringLiteral("Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}
void TF_Faturamento_Detalhe_Romaneio::DBEdit9Exit(TComponent*) {
  pessoaExit("CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
             QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}
void TF_Faturamento_Detalhe_Romaneio::DBE_Entregador2Exit(TComponent*) {
  pessoaExit("CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2",
             QStringLiteral("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(TComponent*) {
  // Unlike the other exits, this one doesn't start an edit: outside edit or insert the sector
  // can't have been changed here, so there is nothing to look up.
  if (romaneio().state() != DataSetState::Edit && romaneio().state() != DataSetState::Insert)
    return;
  auto q = consulta(QStringLiteral("SELECT descricao, id_setor_entrega FROM zorda_ven.setor_entrega WHERE codigo_setor_entrega = :c"),
                    {{"c", campo("CODIGO_SETOR_ENTREGA").value()}});
  // The description and the internal id are always set together. An unknown code empties both, so
  // the load can't keep the id of the previous sector beside a new code.
  campo("DESCRICAO_SETOR_ENTREGA").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  campo("ID_SETOR_ENTREGA").setValue(q->isEmpty() ? QVariant() : q->field(1).value());
  AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::cmbUFExit(TComponent*) {
  // Only the vehicle's plate follows the state chosen in the combo; the two trailer plates keep
  // their masks.
  campo("PLACA_VEICULO").setEditMask(faturamento().MascaraPlaca(cmbUF->KeyValue().toString()));
}

void TF_Faturamento_Detalhe_Romaneio::CANCELADOChange(zorda::data::Field& Sender) {
  auto& q = Q_Item_Pedido;
  auto f = [&q](const char* nome) -> zorda::data::Field& { return q.fieldByName(QLatin1String(nome)); };
  // With an original quantity of 10, ticking sets all four amounts to 0 and marks the row as
  // shipped and "CANCELADO". Unticking brings QUANTIDADE and QUANTIDADE_FATURAR back to 10, but
  // the shipped quantity and the weight stay at 0 and have to be entered again.
  if (Sender.asInteger() == 1) {
    for (const char* c : {"QUANTIDADE_FATURAR", "QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO", "QUANTIDADE"})
      f(c).setValue(0);
    f("EXPEDIDO").setValue(1);
    f("ROTULO").setValue(QStringLiteral("CANCELADO"));
  } else {
    f("ROTULO").clear();
    f("EXPEDIDO").setValue(0);
    f("QUANTIDADE_FATURAR").setValue(f("QUANTIDADE_ORIGINAL").value());
    f("QUANTIDADE").setValue(f("QUANTIDADE_ORIGINAL").value());
  }
}

// Ticked, the weights come from the files: the items grid takes no typing.
void TF_Faturamento_Detalhe_Romaneio::CheckBox1Click(TComponent*) {
  b_ImportaPesos->setEnabled(CheckBox1->isChecked());
  cxGridItens->ReadOnly = CheckBox1->isChecked();
}

void TF_Faturamento_Detalhe_Romaneio::b_ImportaPesosClick(TComponent*) {
  ImportacaoPesos importacao;
  importacao.pasta = zorda::framework::LibrarySettings::pastaArquivosPeso();
  // repaint draws the label at once. The import runs inside this click, so a paint that was merely
  // scheduled would appear only after it had finished.
  importacao.progresso = [this](const QString& texto) {
    lblProgresso->setText(texto);
    lblProgresso->repaint();
  };
  // The import works on the database by load number and not on the open grid, which is why the
  // item query is reopened afterwards.
  importacao.importa(numero("SEQUENCIAL_ROMANEIO"));
  // The items as the import left them (its orders are committed, also when a file stopped it).
  Q_Item_Pedido.close();
  Q_Item_Pedido.open();
}

// ---------------------------------------------------------------- layout rules

// Once the load has an invoice its header is grey and its lookup buttons take no click. Without one
// the buttons keep what the set-up gave them (the weighing's lock, the CT-e order lookup's).
void TF_Faturamento_Detalhe_Romaneio::HabilitaCamposPorNota() {
  const bool livre = !temNota();
  // children() returns direct children only, so panels nested inside others, such as
  // pnlPlacaVeiculo within pnlDadosEsquerda, have to be listed on their own. A new panel with load
  // fields must be added here to be coloured.
  for (TPanel* pai : {Panel1, Panel2, Panel5, PanelNumeroRomaneio, pnlDadosEsquerda, pnlPlacaVeiculo}) {
    for (QObject* o : pai->children()) {
      if (auto* e = dynamic_cast<TDBEdit*>(o))
        e->setStyleSheet(livre ? kBranco : kCinza);
      else if (auto* c = dynamic_cast<TDBLookupComboBox*>(o))
        c->setStyleSheet(livre ? kBranco : kCinza);
      else if (auto* b = dynamic_cast<TSpeedButton*>(o); b && !livre)
        b->setEnabled(false);
    }
  }
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaFormulario() {
  // With the lower tabs showing, the height is fixed at 770. Without them it is 460 plus the
  // panels in view: with both, 460 + 41 + 45 = 546.
  if (PageControl1->isVisibleTo(this)) {
    altura_ = 770;
  } else {
    altura_ = 460;
    if (Panel2->isVisibleTo(this))
      altura_ += Panel2->height();
    if (Panel5->isVisibleTo(this))
      altura_ += Panel5->height();
  }
  // The height is always computed but applied only to a window that isn't maximized. FormShow
  // maximizes the form, so until the user restores it this only records altura_.
  if (WindowState() != TWindowState::wsMaximized)
    resize(width(), altura_);
}

// ---------------------------------------------------------------- keys, save, close

void TF_Faturamento_Detalhe_Romaneio::FormKeyPress(TComponent* Sender, QChar& Key) {
  // While pallet control is active, the pallet quantity can't be typed. The key is cleared and the
  // inherited handler skipped so that nothing reaches the field; a key already null goes straight
  // on without a second message.
  if (ActiveControl() == DBEdit5 && numero("ATIVAR_CONTROLE_PALLET") == 1 && !Key.isNull()) {
    Key = QChar();
    MessageDlg(QStringLiteral("Atenção! O controle de pallet está ativo, informe a quantidade de pallets clicando no botão"
                              " Controle Pallet! "),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(TComponent* Sender) {
  // Comes first so that a code typed just before saving has its description and checks done. The
  // tests below then see the finished row, and a refusal in an exit handler stops the save.
  ExecutaOnExit();
  // 1. Trip monitoring needs carrier and driver.
  if (Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
      Q_Parametros.fieldByName(QStringLiteral("layout_integracao")).asString() == QLatin1String("T") &&
      !vazio(campo("POLYLINE_ROTEIRIZADOR").value())) {
    // Reached only with layout "T" and a filled POLYLINE_ROTEIRIZADOR. It looks at the text on
    // screen, whereas the next check reads the load's fields.
    if (DBEdit2->Text().trimmed().isEmpty())
      recusa(QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens"
                            " Trafegus!"),
             TMsgDlgType::mtWarning);
    if (DBEdit8->Text().trimmed().isEmpty())
      recusa(QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!"),
             TMsgDlgType::mtWarning);
  }
  // 2. Freight paid by the issuer needs driver, vehicle and carrier.
  if (Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
      Q_Parametros.fieldByName(QStringLiteral("validar_tipo_frete_romaneio")).asFloat() == 1 &&
      (vCodigoModalidadeFrete == 0 || vCodigoModalidadeFrete == 3)) {
    // A null code and a 0 both count as missing. The first one found ends the save, with one
    // message that names all three.
    for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"})
      if (numero(c) == 0) {
        MessageBox(QStringLiteral("Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os campos,"
                                  " Motorista, Veículo e Transportadora são Obrigatórios. Verifique!"),
                   QStringLiteral("Atenção"), MB_ICONWARNING);
        Abort();
      }
  }
  // 3.
  faturamento().grava_romaneio = true;
  // 5. The items typed but not yet posted, then every per-item row again.
  if (PageControl1->ActivePage() == TabPedidosSemLeitor && Q_Item_Pedido.state() == DataSetState::Edit)
    Q_Item_Pedido.post();
  // An item row still in edit isn't part of what gets saved until it is posted. Each item page has
  // its own query, so the active page decides which is posted; the per-item page also rewrites its
  // rows.
  if (PageControl1->ActivePage() == TabPedidoSemLeitorHalvisca) {
    if (Q_ItensSemLeitorHalvisca.state() == DataSetState::Edit)
      Q_ItensSemLeitorHalvisca.post();
    GravaItensSemLeitorPorItem();
  }
  gravaCertificadoPendente();
  // 6.
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(TComponent* Sender, TCloseAction& Action) {
  // The inherited close may ask the user and turn the closing down. With caNone the form stays
  // open, so nothing it still needs may be released before that answer is known.
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  // Rows still in edit are posted and not dropped, so an item or freight row typed last survives
  // closing the form.
  if (Q_Item_Pedido.state() == DataSetState::Edit)
    Q_Item_Pedido.post();
  if (Q_PedidoFrete.state() == DataSetState::Edit)
    Q_PedidoFrete.post();
  cPedidoFrete.reset();
  if (F_Faturamento) {
    // Cleared only if it still points here, as in the destructor; another editor may have taken
    // the place meanwhile.
    if (F_Faturamento->editorRomaneio == &estado_)
      F_Faturamento->editorRomaneio = nullptr;
    // The masks were set on billing's own fields and would go on affecting that screen. The fields
    // can be reached only while its query is open, hence the test.
    if (romaneio().isActive()) {
      campo("PLACA_VEICULO").setEditMask(QString());
      campo("PLACA_CARRETA").setEditMask(QString());
      campo("PLACA_CARRETA2").setEditMask(QString());
    }
  }
}

}  // namespace zorda::billing

namespace zorda::billing {

// Opens the editor in closing mode on a given load. aberto is captured by reference, which is
// valid only because the callbacks are meant to run before this call returns; storing them for
// later would require a copy.
void abreEditorDoRomaneio(double romaneio, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& aberto) {
  sobreFaturamentoNoRomaneio(romaneio, [&aberto](TF_Faturamento& f) {
    // Must be set before the editor opens, because FormShow reads frete to choose between closing
    // and freight mode.
    f.frete = false;
    abreEditorNoRomaneio(f, aberto);
  });
}

// Describes a screen that opens the editor and then hands it to abre for further steps. The key
// values arrive in the order of the key names, so k[0] is the load's number. Here abre is captured
// by value, since the entry outlives this function.
ScreenEntry telaDoEditor(const QString& nome, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& abre) {
  return {nome, {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1450")},
          [abre](const QStringList& k) { abreEditorDoRomaneio(screenKeyNumber(k[0]), abre); }};
}

namespace {

// For the demo launcher: the editor in closing mode over the billing screen positioned on the load.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Detalhe_Romaneio"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1401")},
                                   [](const QStringList& k) { abreEditorDoRomaneio(screenKeyNumber(k[0])); }});

}  // namespace
}  // namespace zorda::billing
