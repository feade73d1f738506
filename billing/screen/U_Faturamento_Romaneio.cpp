// The billing screen's " Romaneio " tab: a load built from the orders whose expedition is concluded.
// The load lives in two memory tables until "&Grava" writes it in one transaction; orders added to or
// removed from a load that exists already are linked and unlinked at once.

#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_Expedicao_sql.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/services/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QAbstractItemView>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSet;
using zorda::data::FieldType;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// Builds a load from expedited orders in two memory tables, one for the load's data and one for
// its orders. Adding, removing and reordering work on those tables, and the expedited list is
// queried again without the orders they hold. Whether a load is new rests on edtRomaneio showing
// this text: a new load is written at the save, while a saved one has its links changed as orders
// come and go. The save commits the links, has the customers checked, commits the release, and
// takes the links back if it stops in between.
const QString kNovo = QStringLiteral("Novo");

// Gives the insert a true null for a field that is empty or holds only blanks; other values pass
// unchanged, not even trimmed.
QVariant nuloSeVazio(const zorda::data::Field& f) {
  if (f.isNull() || f.asString().trimmed().isEmpty())
    return QVariant();
  return f.value();
}

}  // namespace

// Has to run before the tab is opened, as abreAbaRomaneio opens these queries and the memory
// tables declared here. The column names of the memory tables are a contract: rows are copied into
// them field by field from queries with the same names, so a column renamed on one side only is
// silently no longer filled.
void TF_Faturamento::buildRomaneioQueries() {
  Q_PedidosExpedidos.name = QStringLiteral("Q_PedidosExpedidos");
  Q_PedidosExpedidos.sql().setText(sql::pedidosExpedidos());
  Q_PedidosExpedidos.setCachedUpdates(true);  // the ticks stay on the screen
  // The untouched statement, marker comment included, is kept because CarregaPedidosExpedidos
  // rewrites the query's text. Each reload starts from this copy, so filters of earlier loads do
  // not pile up.
  PedidosExpedidosSQL = Q_PedidosExpedidos.sql().text();
  Q_RomaneiosNaoFaturados.name = QStringLiteral("Q_RomaneiosNaoFaturados");
  Q_RomaneiosNaoFaturados.sql().setText(sql::romaneiosNaoFaturados());
  // The company is read at each opening, so a change of company in the list since the last one is
  // picked up.
  Q_RomaneiosNaoFaturados.beforeOpen = [this](DataSet&) {
    Q_RomaneiosNaoFaturados.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
  };
  Q_BuscaRomaneio.sql().setText(sql::buscaRomaneio());
  Q_BuscaPedidosRomaneio.sql().setText(sql::buscaPedidosRomaneio());
  Q_ModalidadePadrao.name = QStringLiteral("Q_ModalidadePadrao");
  Q_ModalidadePadrao.sql().setText(sql::modalidadePadrao());
  Q_UF.sql().setText(sql::uf());

  Q_RomaneioTMP.name = QStringLiteral("Q_RomaneioTMP");
  for (const char* c : {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_OBJETO_CUSTO",
                        "CODIGO_MODALIDADE_FRETE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                        "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2", "CAPACIDADE_CARGA", "ID_CTE_PEDIDO"})
    Q_RomaneioTMP.addField(FieldType::Float, QString::fromLatin1(c));
  for (const char* c : {"DATA", "DATA_SAIDA", "HORARIO_LACRE"})
    Q_RomaneioTMP.addField(FieldType::DateTime, QString::fromLatin1(c));
  Q_RomaneioTMP.addField(FieldType::String, QStringLiteral("USUARIO_VISTO"), 30);
  Q_RomaneioTMP.addField(FieldType::String, QStringLiteral("FRETE"), 10);
  Q_RomaneioTMP.addField(FieldType::String, QStringLiteral("NUMERO_LACRE"), 60);
  Q_RomaneioTMP.addField(FieldType::String, QStringLiteral("OBSERVACOES"), 4000);
  Q_RomaneioTMP.addField(FieldType::String, QStringLiteral("PLACA_VEICULO"), 8);
  Q_RomaneioTMP.addField(FieldType::String, QStringLiteral("UF_PLACA"), 2);
  for (const char* c : {"RAZAO_SOCIAL", "VEICULO_DESCRICAO", "MOTORISTA_NOME", "ENTREGADOR_NOME", "ENTREGADOR_NOME2"})
    Q_RomaneioTMP.addField(FieldType::String, QString::fromLatin1(c), 200);
  // Puts in the modality of the row on which Q_ModalidadePadrao stands, if it is open and has one.
  // A value copied in afterwards from a saved load replaces this default.
  Q_RomaneioTMP.onNewRecord = [this](DataSet&) {
    auto& f = Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    if (f.isNull() && Q_ModalidadePadrao.isActive() && !Q_ModalidadePadrao.isEmpty())
      f.setValue(Q_ModalidadePadrao.fieldValue(QStringLiteral("CODIGO_MODALIDADE_FRETE")));
  };
  // An edit alone does not open the controls: the load must also have at least one order.
  Q_RomaneioTMP.afterEdit = [this](DataSet&) {
    HabilitaDadosRomaneio(Q_Pedido_RomaneioTMP.isActive() && !Q_Pedido_RomaneioTMP.isEmpty());
  };

  Q_Pedido_RomaneioTMP.name = QStringLiteral("Q_Pedido_RomaneioTMP");
  Q_Pedido_RomaneioTMP.addField(FieldType::Integer, QStringLiteral("SELECIONA"));
  for (const char* c : {"CODIGO_EMPRESA", "SEQUENCIAL_PEDIDO", "NUMERO_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO",
                        "PESO_TOTAL_PEDIDO", "VALOR_TOTAL", "CODIGO_CLIENTE", "CODIGO_MODALIDADE_FRETE",
                        "SEQUENCIAL_REGIAO_VENDA", "QTDE_ZUDOZIRA"})
    Q_Pedido_RomaneioTMP.addField(FieldType::Float, QString::fromLatin1(c));
  Q_Pedido_RomaneioTMP.addField(FieldType::Integer, QStringLiteral("ORDEM_CARREGAMENTO"));
  for (const char* c : {"DATA_EMISSAO", "DATA_ENTREGA"})
    Q_Pedido_RomaneioTMP.addField(FieldType::DateTime, QString::fromLatin1(c));
  for (const char* c : {"NOME_CLIENTE", "LOCAL_ENTREGA", "CIDADE", "BAIRRO", "COMPOSICAO"})
    Q_Pedido_RomaneioTMP.addField(FieldType::String, QString::fromLatin1(c), 400);
  // Keeps the rows in loading order, which is the order the grid shows. It also means that writing
  // ORDEM_CARREGAMENTO can move the row just written, which the renumbering and the swap below
  // have to allow for.
  Q_Pedido_RomaneioTMP.setIndexFieldNames(QStringLiteral("ORDEM_CARREGAMENTO"));
}

// Creates the widgets and wires their handlers; the data come later, in abreAbaRomaneio. That
// method finds the splitter as the parent of pnlPedidosExpedidos, so the panel has to stay
// directly inside it.
void TF_Faturamento::buildRomaneioLayout() {
  auto* raiz = new QHBoxLayout(tbsRomaneio);
  auto* divisor = new QSplitter(Qt::Horizontal, tbsRomaneio);
  raiz->addWidget(divisor);

  // ---- the expedited orders
  pnlPedidosExpedidos = new TPanel(this, divisor, QStringLiteral("pnlPedidosExpedidos"));
  divisor->addWidget(pnlPedidosExpedidos);
  auto* esq = new QVBoxLayout(pnlPedidosExpedidos);
  esq->addWidget(new TLabel(this, pnlPedidosExpedidos, QStringLiteral("lblPedidosExpedidos"), QStringLiteral("&Pedidos Expedidos")));
  grdPedidosExpedidos = new TcxGridDBTableView(this, pnlPedidosExpedidos, QStringLiteral("grdPedidosExpedidos"));
  // The one editable column, shared by both grids. What the user ticks here is read back through
  // SELECIONA by the add and remove buttons.
  TColumn tick = readOnlyColumn("SELECIONA", " ", 24);
  tick.CheckBox = true;
  tick.ReadOnly = false;
  const auto col = readOnlyColumn;
  grdPedidosExpedidos->setColumns({tick, col("CODIGO_EMPRESA", "Empresa", 55), col("SEQUENCIAL_PEDIDO", "Pedido", 65),
                                   col("NUMERO_PEDIDO", "Número", 65), col("DATA_EMISSAO", "Emissão", 80),
                                   col("DATA_ENTREGA", "Entrega", 80), col("PESO_TOTAL_PEDIDO", "Peso Bruto", 80),
                                   col("VALOR_TOTAL", "Valor", 80), col("CODIGO_CLIENTE", "Cliente", 60),
                                   col("NOME_CLIENTE", "Nome Fantasia Cliente", 200),
                                   col("LOCAL_ENTREGA", "Local de Entrega", 250), col("CODIGO_MODALIDADE_FRETE", "Frete", 45)});
  grdPedidosExpedidos->setDataSource(&DS_PedidosExpedidos);
  esq->addWidget(grdPedidosExpedidos, 1);

  // ---- the load being built
  auto* direita = new TPanel(this, divisor, QStringLiteral("pnlRomaneio"));
  divisor->addWidget(direita);
  auto* dir = new QVBoxLayout(direita);
  auto* topo = new QHBoxLayout;
  dir->addLayout(topo);
  lblNumeroRomaneio = new TLabel(this, direita, QStringLiteral("lblNumeroRomaneio"), QStringLiteral("&Romaneio"));
  edtRomaneio = new TEdit(this, direita, QStringLiteral("edtRomaneio"));
  edtRomaneio->setReadOnly(true);
  edtRomaneio->setText(kNovo);
  edtRomaneio->setMaximumWidth(90);
  ComboRomaneio = new TComboBox(this, direita, QStringLiteral("ComboRomaneio"));
  ComboRomaneio->setMinimumWidth(220);
  lblNumeroRomaneio->setBuddy(ComboRomaneio);
  btnAdicionar = new TButton(this, direita, QStringLiteral("btnAdicionar"), QStringLiteral(">>"));
  btnAdicionar->setHint(QStringLiteral("Adicionar os pedidos selecionados ao Romaneio"));
  btnRemover = new TButton(this, direita, QStringLiteral("btnRemover"), QStringLiteral("<<"));
  btnRemover->setHint(QStringLiteral("Remover os pedidos selecionados do Romaneio"));
  for (QWidget* w : std::initializer_list<QWidget*>{btnAdicionar, btnRemover, lblNumeroRomaneio, ComboRomaneio, edtRomaneio})
    topo->addWidget(w);
  topo->addStretch();
  // Choosing an entry replaces the content of the memory tables at once, without a question.
  ComboRomaneio->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::ComboRomaneioPropertiesCloseUp);
  ComboRomaneio->OnEnter = bindHandler<TF_Faturamento>(this, &TF_Faturamento::ComboRomaneioEnter);
  btnAdicionar->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnAdicionarClick);
  btnRemover->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnRemoverClick);

  grdPedidosRomaneio = new TcxGridDBTableView(this, direita, QStringLiteral("grdPedidosRomaneio"));
  grdPedidosRomaneio->setColumns({tick, col("ORDEM_CARREGAMENTO", "Ordem", 45), col("SEQUENCIAL_PEDIDO", "Pedido", 65),
                                  col("NUMERO_PEDIDO", "Número", 65), col("PESO_TOTAL_PEDIDO", "Peso Bruto", 80),
                                  col("VALOR_TOTAL", "Valor", 80), col("CODIGO_CLIENTE", "Cliente", 60),
                                  col("NOME_CLIENTE", "Nome Fantasia Cliente", 200),
                                  col("LOCAL_ENTREGA", "Local de Entrega", 250)});
  grdPedidosRomaneio->setFooterSummaries({{QStringLiteral("SEQUENCIAL_PEDIDO"), TSummaryKind::skCount, QStringLiteral("0")},
                                          {QStringLiteral("PESO_TOTAL_PEDIDO"), TSummaryKind::skSum, QStringLiteral(",0.000")},
                                          {QStringLiteral("VALOR_TOTAL"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  grdPedidosRomaneio->setDataSource(&DS_Pedido_RomaneioTMP);
  dir->addWidget(grdPedidosRomaneio, 1);
  auto* botoes = new QHBoxLayout;
  dir->addLayout(botoes);
  btnSelecionarRomaneio = new TSpeedButton(this, direita, QStringLiteral("btnSelecionarRomaneio"), QStringLiteral("Selecionar Todos"));
  btnDesmarcarRomaneio = new TSpeedButton(this, direita, QStringLiteral("btnDesmarcarRomaneio"), QStringLiteral("Desmarcar Todos"));
  btnInverterRomaneio = new TSpeedButton(this, direita, QStringLiteral("btnInverterRomaneio"), QStringLiteral("Inverter Seleção"));
  btnOrdemUp = new TSpeedButton(this, direita, QStringLiteral("btnOrdemUp"), QStringLiteral("Subir"));
  btnOrdemDown = new TSpeedButton(this, direita, QStringLiteral("btnOrdemDown"), QStringLiteral("Descer"));
  for (TSpeedButton* b : {btnSelecionarRomaneio, btnDesmarcarRomaneio, btnInverterRomaneio, btnOrdemUp, btnOrdemDown})
    botoes->addWidget(b);
  botoes->addStretch();
  // Makes one click handler for each mode. modo is captured by value, since the handler runs long
  // after this function has returned.
  const auto seleciona = [this](Selecao modo) {
    return [this, modo](TComponent*) {
      selecionaLinhas(grdPedidosRomaneio, Q_Pedido_RomaneioTMP, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA"), modo);
    };
  };
  btnSelecionarRomaneio->OnClick = seleciona(Selecao::Seleciona);
  btnDesmarcarRomaneio->OnClick = seleciona(Selecao::Desmarca);
  btnInverterRomaneio->OnClick = seleciona(Selecao::Inverte);
  btnOrdemUp->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnOrdemUpClick);
  btnOrdemDown->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnOrdemDownClick);

  // The load's data and its transport data.
  pgcDadosRomaneio = new TPageControl(this, direita, QStringLiteral("pgcDadosRomaneio"));
  dir->addWidget(pgcDadosRomaneio);
  tbsDadosRomaneio = new TTabSheet(this, pgcDadosRomaneio, QStringLiteral("tbsDadosRomaneio"), QStringLiteral(" Romaneio "));
  tbsTransporte = new TTabSheet(this, pgcDadosRomaneio, QStringLiteral("tbsTransporte"), QStringLiteral(" Transporte "));
  auto* dados = new QGridLayout(tbsDadosRomaneio);
  const auto rotulo = [this](QWidget* pai, const char* texto) {
    return new TLabel(this, pai, QString(), QString::fromUtf8(texto));
  };
  // Ties an edit to one field of the load's memory record. The save reads the fields and not the
  // widgets, so a new edit needs only its column here and in the statements.
  const auto edit = [this](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QString::fromLatin1(nome));
    e->setDataSource(&DS_RomaneioTMP);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  const auto data = [this](const char* nome, const char* campo, const char* formato) {
    auto* e = new TDBDateEdit(this, tbsDadosRomaneio, QString::fromLatin1(nome));
    e->setDisplayFormat(QString::fromLatin1(formato));
    e->setDataSource(&DS_RomaneioTMP);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  edtDataRomaneio = data("edtDataRomaneio", "DATA", "dd/MM/yyyy HH:mm");
  edtDataSaida = data("edtDataSaida", "DATA_SAIDA", "dd/MM/yyyy");
  edtHorarioLacre = data("edtHorarioLacre", "HORARIO_LACRE", "HH:mm");
  cbModalidadeFrete = new TDBLookupComboBox(this, tbsDadosRomaneio, QStringLiteral("cbModalidadeFrete"));
  cbModalidadeFrete->KeyField = QStringLiteral("CODIGO_MODALIDADE_FRETE");
  cbModalidadeFrete->ListField = QStringLiteral("DESCRICAO");
  cbModalidadeFrete->setListSource(&DS_ModalidadePadrao);
  cbModalidadeFrete->setDataSource(&DS_RomaneioTMP);
  cbModalidadeFrete->setDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
  edtLacre = edit(tbsDadosRomaneio, "edtLacre", "NUMERO_LACRE");
  memObservacoes = new TDBMemo(this, tbsDadosRomaneio, QStringLiteral("memObservacoes"));
  memObservacoes->setDataSource(&DS_RomaneioTMP);
  memObservacoes->setDataField(QStringLiteral("OBSERVACOES"));
  memObservacoes->setMaximumHeight(60);
  dados->addWidget(rotulo(tbsDadosRomaneio, "Data Romaneio"), 0, 0);
  dados->addWidget(edtDataRomaneio, 1, 0);
  dados->addWidget(rotulo(tbsDadosRomaneio, "Modalidade Frete"), 0, 1);
  dados->addWidget(cbModalidadeFrete, 1, 1);
  dados->addWidget(rotulo(tbsDadosRomaneio, "Data Saída"), 0, 2);
  dados->addWidget(edtDataSaida, 1, 2);
  dados->addWidget(rotulo(tbsDadosRomaneio, "Lacre"), 2, 0);
  dados->addWidget(edtLacre, 3, 0);
  dados->addWidget(rotulo(tbsDadosRomaneio, "Horário Lacre"), 2, 1);
  dados->addWidget(edtHorarioLacre, 3, 1);
  dados->addWidget(rotulo(tbsDadosRomaneio, "Observações"), 4, 0);
  dados->addWidget(memObservacoes, 5, 0, 1, 3);

  auto* transp = new QGridLayout(tbsTransporte);
  edtPlaca = edit(tbsTransporte, "edtPlaca", "PLACA_VEICULO");
  cbUFPlaca = new TDBComboBox(this, tbsTransporte, QStringLiteral("cbUFPlaca"));
  cbUFPlaca->setDataSource(&DS_RomaneioTMP);
  cbUFPlaca->setDataField(QStringLiteral("UF_PLACA"));
  transp->addWidget(rotulo(tbsTransporte, "Placa Veículo / UF"), 0, 0);
  transp->addWidget(edtPlaca, 0, 1);
  transp->addWidget(cbUFPlaca, 0, 2);
  // One line of the transport page. The widget members are held by address because the widgets do
  // not exist yet when the table is filled; the loop below creates them and stores them through
  // these addresses.
  struct Linha {
    const char* titulo;
    TDBEdit** codigo;
    const char* nomeCodigo;
    const char* campo;
    TSpeedButton** botao;
    const char* nomeBotao;
    TDBEdit** nome;
    const char* campoNome;
    void (TF_Faturamento::*pesquisa)(TComponent*);
    void (TF_Faturamento::*saida)(TComponent*);
  };
  const Linha linhas[] = {
      {"Transportadora", &DBEdit2, "DBEdit2", "SEQUENCIAL_TRANSPORTADORA", &b_transportadora, "b_transportadora",
       &edtNomeTransportadora, "RAZAO_SOCIAL", &TF_Faturamento::b_transportadoraClick, &TF_Faturamento::DBEdit2Exit},
      {"Veículo", &DBEdit7, "DBEdit7", "CODIGO_VEICULO", &b_veiculo, "b_veiculo", &edtDescricaoVeiculo, "VEICULO_DESCRICAO",
       &TF_Faturamento::b_veiculoClick, &TF_Faturamento::DBEdit7Exit},
      {"Motorista", &DBEdit8, "DBEdit8", "CODIGO_MOTORISTA", &b_motorista, "b_motorista", &edtNomeMotorista, "MOTORISTA_NOME",
       &TF_Faturamento::b_motoristaClick, &TF_Faturamento::DBEdit8Exit},
      {"Entregador 1", &DBEdit9, "DBEdit9", "CODIGO_ENTREGADOR", &b_entregador, "b_entregador", &edtNomeEntregador,
       "ENTREGADOR_NOME", &TF_Faturamento::b_entregadorClick, &TF_Faturamento::DBEdit9Exit},
      {"Entregador 2", &DBE_Entregador2, "DBE_Entregador2", "CODIGO_ENTREGADOR2", &b_entregador2, "b_entregador2",
       &edtNomeEntregador2, "ENTREGADOR_NOME2", &TF_Faturamento::b_entregador2Click, &TF_Faturamento::DBE_Entregador2Exit},
  };
  // Row 0 is taken by the plate and its state, so the five lines go to rows 1 to 5.
  int linha = 1;
  // The name field gets its component name from the code field, for instance edtNomeDBEdit2 for
  // the carrier. It is read-only, as its text is looked up from the code when the code field is
  // left.
  for (const Linha& l : linhas) {
    *l.codigo = edit(tbsTransporte, l.nomeCodigo, l.campo);
    *l.botao = new TSpeedButton(this, tbsTransporte, QString::fromLatin1(l.nomeBotao), QStringLiteral("..."));
    *l.nome = edit(tbsTransporte, (QStringLiteral("edtNome") + QString::fromLatin1(l.nomeCodigo)).toLatin1().constData(),
                   l.campoNome);
    (*l.nome)->setReadOnly(true);
    transp->addWidget(rotulo(tbsTransporte, l.titulo), linha, 0);
    transp->addWidget(*l.codigo, linha, 1);
    transp->addWidget(*l.botao, linha, 2);
    transp->addWidget(*l.nome, linha, 3);
    (*l.botao)->OnClick = bindHandler<TF_Faturamento>(this, l.pesquisa);
    (*l.codigo)->OnExit = bindHandler<TF_Faturamento>(this, l.saida);
    // F3 presses the field's own lookup button.
    TSpeedButton* botao = *l.botao;
    (*l.codigo)->OnKeyDown = [botao](TComponent*, int& key, Qt::KeyboardModifiers) {
      // The key is set to 0 before the click, so F3 is not handled further once the lookup has
      // opened. The button was copied into a local pointer because the table it comes from is gone
      // by the time a key is pressed.
      if (key == VK_F3) {
        key = 0;
        botao->Click();
      }
    };
    ++linha;
  }

  auto* acoes = new QHBoxLayout;
  dir->addLayout(acoes);
  acoes->addStretch();
  btnGravaRomaneio = new TButton(this, direita, QStringLiteral("btnGravaRomaneio"), QStringLiteral("&Grava"));
  btnCancelaRomaneio = new TButton(this, direita, QStringLiteral("btnCancelaRomaneio"), QStringLiteral("&Cancela"));
  acoes->addWidget(btnGravaRomaneio);
  acoes->addWidget(btnCancelaRomaneio);
  btnGravaRomaneio->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnGravaRomaneioClick);
  btnCancelaRomaneio->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnCancelaRomaneioClick);
  // There is no order on the load yet, and its data can be entered only once there is one.
  HabilitaDadosRomaneio(false);
}

// ---------------------------------------------------------------- opening the tab

void TF_Faturamento::abreAbaRomaneio() {
  // Gives each side half of the width: 1001 pixels become 500 and 501, so the division loses none.
  // If the panel is not directly in a splitter the cast gives null and the step is skipped.
  if (auto* divisor = qobject_cast<QSplitter*>(pnlPedidosExpedidos->parentWidget())) {
    const int metade = tbsRomaneio->width() / 2;
    divisor->setSizes({metade, tbsRomaneio->width() - metade});
  }
  edtRomaneio->setText(kNovo);
  // Emptied before CarregaPedidosExpedidos, which leaves out the orders held here; the other way
  // round, the orders of an earlier load would be missing from the list.
  Q_Pedido_RomaneioTMP.close();
  Q_Pedido_RomaneioTMP.open();
  CarregaPedidosExpedidos();
  // The title of the customer column follows the sales parameters: R in TIPO_NOME_CLIENTE gives
  // Razão Social, another value or no parameter row gives Nome Fantasia.
  QString nomeCliente = QStringLiteral("Nome Fantasia");
  if (Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
      Q_Parametros.fieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).asString() == QLatin1String("R"))
    nomeCliente = QStringLiteral("Razão Social");
  // The titles are changed in a copy of the columns, which then goes back through setColumns so
  // that the grid takes notice.
  for (TCustomDBGrid* g : {static_cast<TCustomDBGrid*>(grdPedidosExpedidos), static_cast<TCustomDBGrid*>(grdPedidosRomaneio)}) {
    std::vector<TColumn> cols = g->Columns;
    for (TColumn& c : cols)
      if (c.FieldName == QLatin1String("NOME_CLIENTE"))
        c.Title = nomeCliente;
    g->setColumns(cols);
  }
  Q_ModalidadePadrao.close();
  QString versao;
  if (Q_Parametros.isActive() && !Q_Parametros.isEmpty())
    versao = Q_Parametros.fieldByName(QStringLiteral("VERSAO_XML_NFE")).asString();
  // The modalities are asked for by layout version; 3.10 stands in when there is no parameter row
  // or its version is empty.
  Q_ModalidadePadrao.paramByName(QStringLiteral("VERSAO_XML_NFE")).setAsString(versao.isEmpty() ? QStringLiteral("3.10") : versao);
  Q_ModalidadePadrao.open();
  // Comes after the opening, so that the combo is filled from the new rows.
  cbModalidadeFrete->refreshList();
  Q_UF.close();
  Q_UF.open();
  QStringList ufs;
  for (Q_UF.first(); !Q_UF.eof(); Q_UF.next())
    ufs << Q_UF.fieldByName(QStringLiteral("UF")).asString();
  cbUFPlaca->setItems(ufs);
  reabreRomaneiosNaoFaturados();
  HabilitaDadosRomaneio(!Q_Pedido_RomaneioTMP.isEmpty());
}

// Refills the combo and romaneiosCombo_ in one walk, so that position i means the same load in
// both. The vector carries the number and the company, and CarregaRomaneioTemporario needs the
// company, which the text does not show.
void TF_Faturamento::reabreRomaneiosNaoFaturados() {
  Q_RomaneiosNaoFaturados.close();
  Q_RomaneiosNaoFaturados.open();
  romaneiosCombo_.clear();
  QStringList itens;
  for (Q_RomaneiosNaoFaturados.first(); !Q_RomaneiosNaoFaturados.eof(); Q_RomaneiosNaoFaturados.next()) {
    const QString numero = Q_RomaneiosNaoFaturados.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
    romaneiosCombo_.emplace_back(numero, Q_RomaneiosNaoFaturados.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // The entry for a new load is just its marker. A saved load shows its number, its date, a
    // count such as 3 pedido(s) and the remarks; trimmed() removes the blank that stays behind
    // when there are no remarks.
    QString texto = numero;
    if (numero != kNovo)
      texto += QStringLiteral(" - ") +
               Q_RomaneiosNaoFaturados.fieldByName(QStringLiteral("DATA")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
               QStringLiteral(" - ") + Q_RomaneiosNaoFaturados.fieldByName(QStringLiteral("QTDE_PEDIDOS")).asString() +
               QStringLiteral(" pedido(s) ") + Q_RomaneiosNaoFaturados.fieldByName(QStringLiteral("OBSERVACOES")).asString();
    itens << texto.trimmed();
  }
  // The position is kept, with a fall back to the first entry when nothing was chosen or the list
  // has become shorter. Signals are blocked meanwhile, so that the refill is not taken for a
  // choice by the user and does not reload the load being built. Which load that is depends on
  // edtRomaneio, not on the combo.
  const int atual = ComboRomaneio->ItemIndex();
  ComboRomaneio->blockSignals(true);
  ComboRomaneio->setItems(itens);
  ComboRomaneio->setItemIndex(atual >= 0 && atual < int(itens.size()) ? atual : 0);
  ComboRomaneio->blockSignals(false);
}

// ---------------------------------------------------------------- the load and the list

void TF_Faturamento::ComboRomaneioEnter(TComponent*) {
  // The focus can arrive while the list is already open; it is not opened a second time.
  if (!ComboRomaneio->view()->isVisible())
    ComboRomaneio->showPopup();
}

// The text is set first because CarregaRomaneioTemporario looks at it to tell a new load from a
// saved one. The load's orders are then read before the expedited list, which leaves them out. An
// index outside romaneiosCombo_, such as -1 for no choice, changes nothing.
void TF_Faturamento::ComboRomaneioPropertiesCloseUp(TComponent*) {
  const int i = ComboRomaneio->ItemIndex();
  if (i < 0 || i >= int(romaneiosCombo_.size()))
    return;
  lblNumeroRomaneio->setCaption(QStringLiteral("&Romaneio"));
  edtRomaneio->setText(romaneiosCombo_[i].first);
  CarregaRomaneioTemporario();
  CarregaPedidosExpedidos();
  HabilitaDadosRomaneio(!Q_Pedido_RomaneioTMP.isEmpty());
}

// Replaces the content of both memory tables with the chosen load. For a new load it stops once
// they are empty and open, and btnAdicionarClick creates the load's record when the first orders
// are added.
void TF_Faturamento::CarregaRomaneioTemporario() {
  Q_RomaneioTMP.close();
  Q_RomaneioTMP.open();
  Q_Pedido_RomaneioTMP.close();
  Q_Pedido_RomaneioTMP.open();
  const int i = ComboRomaneio->ItemIndex();
  if (edtRomaneio->Text() == kNovo || i < 0 || i >= int(romaneiosCombo_.size()))
    return;
  Q_BuscaRomaneio.close();
  Q_BuscaRomaneio.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(romaneiosCombo_[i].second);
  Q_BuscaRomaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsString(romaneiosCombo_[i].first);
  Q_BuscaRomaneio.open();
  if (!Q_BuscaRomaneio.isEmpty()) {
    Q_RomaneioTMP.append();
    // The memory table leads the copy: a column of the query that it lacks is ignored, and a field
    // without a namesake in the query keeps what the new record gave it.
    for (zorda::data::Field* f : Q_RomaneioTMP.fields())
      if (auto* origem = Q_BuscaRomaneio.findField(f->fieldName()))
        f->setValue(origem->value());
    Q_RomaneioTMP.post();
  }
  Q_BuscaPedidosRomaneio.close();
  Q_BuscaPedidosRomaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsString(romaneiosCombo_[i].first);
  Q_BuscaPedidosRomaneio.open();
  for (Q_BuscaPedidosRomaneio.first(); !Q_BuscaPedidosRomaneio.eof(); Q_BuscaPedidosRomaneio.next()) {
    Q_Pedido_RomaneioTMP.append();
    for (zorda::data::Field* f : Q_Pedido_RomaneioTMP.fields())
      if (auto* origem = Q_BuscaPedidosRomaneio.findField(f->fieldName()))
        f->setValue(origem->value());
    Q_Pedido_RomaneioTMP.post();
  }
  Q_Pedido_RomaneioTMP.first();
}

// Lists the expedited orders without those already on the load in memory. Until the save, the
// links of a new load are known only here, so the query by itself would offer its orders again and
// they could be added twice.
void TF_Faturamento::CarregaPedidosExpedidos() {
  Q_PedidosExpedidos.close();
  Q_PedidosExpedidos.sql().setText(PedidosExpedidosSQL);
  if (Q_Pedido_RomaneioTMP.isActive() && !Q_Pedido_RomaneioTMP.isEmpty()) {
    QStringList pedidos;
    // The walk moves the cursor of the table that the grid shows, so the position is noted and put
    // back afterwards.
    const int rec = Q_Pedido_RomaneioTMP.recNo();
    // Format 'f' without decimals writes 1234567 in full, where the default format would give
    // 1.23457e+06. Orders 101 and 102 end up as AND P.SEQUENCIAL_PEDIDO NOT IN ( 101,102 ).
    for (Q_Pedido_RomaneioTMP.first(); !Q_Pedido_RomaneioTMP.eof(); Q_Pedido_RomaneioTMP.next())
      pedidos << QString::number(Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat(), 'f', 0);
    Q_Pedido_RomaneioTMP.setRecNo(rec);
    zorda::framework::SubstituiSQL(Q_PedidosExpedidos, QStringLiteral("/*FILTRO_ADICIONADOS*/"),
                                   QStringLiteral(" AND P.SEQUENCIAL_PEDIDO NOT IN ( ") + pedidos.join(u',') +
                                       QStringLiteral(" )"));
  }
  Q_PedidosExpedidos.open();
}

// Opens or closes the load for editing, often according to whether it has orders. The add and
// remove buttons and the two order buttons are left out on purpose of use: adding must work on an
// empty load, removing reports when nothing is ticked, and trocaOrdem does its own checks.
void TF_Faturamento::HabilitaDadosRomaneio(bool Habilita) {
  const QList<QWidget*> controles{btnGravaRomaneio,   btnCancelaRomaneio, btnSelecionarRomaneio, btnDesmarcarRomaneio,
                                  btnInverterRomaneio, edtDataRomaneio,   cbModalidadeFrete,     edtDataSaida,
                                  edtLacre,           edtHorarioLacre,    memObservacoes,        edtPlaca,
                                  cbUFPlaca,          DBEdit2,            DBEdit7,               DBEdit8,
                                  DBEdit9,            DBE_Entregador2,    b_transportadora,      b_veiculo,
                                  b_motorista,        b_entregador,       b_entregador2,         edtNomeTransportadora,
                                  edtDescricaoVeiculo, edtNomeMotorista,  edtNomeEntregador,     edtNomeEntregador2};
  for (QWidget* w : controles) {
    w->setEnabled(Habilita);
    // Only fields that are typed into get a different background. The colour is taken from the
    // application's palette and not from the widget, so opening the load again brings back the
    // normal one.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QDateTimeEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
      QPalette p = w->palette();
      p.setColor(QPalette::Base, Habilita ? QGuiApplication::palette().color(QPalette::Base)
                                          : QGuiApplication::palette().color(QPalette::Button));
      w->setPalette(p);
    }
  }
  grdPedidosRomaneio->ReadOnly = !Habilita;
}

// Numbers the orders from 1 without gaps: after the second of four is removed, 1, 3, 4 become 1,
// 2, 3. trocaOrdem depends on this, as it finds the neighbour by its number. Only the memory table
// changes; the database gets the positions at the save.
void TF_Faturamento::RenumeraOrdemCarregamento() {
  std::vector<zorda::data::Bookmark> linhas;
  for (Q_Pedido_RomaneioTMP.first(); !Q_Pedido_RomaneioTMP.eof(); Q_Pedido_RomaneioTMP.next())
    linhas.push_back(Q_Pedido_RomaneioTMP.bookmark());
  int ordem = 0;
  // The bookmarks were gathered first because the table is sorted by the field written here.
  // Numbering during a plain walk could move a row ahead of the cursor or behind it, so that it is
  // met twice or missed.
  for (const auto& b : linhas) {
    Q_Pedido_RomaneioTMP.gotoBookmark(b);
    Q_Pedido_RomaneioTMP.edit();
    Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setValue(++ordem);
    Q_Pedido_RomaneioTMP.post();
  }
  // Drops rows that have no order number. After a deletion the following row is already the
  // current one, so next() is called only when nothing was deleted; otherwise that row would be
  // skipped.
  for (Q_Pedido_RomaneioTMP.first(); !Q_Pedido_RomaneioTMP.eof();) {
    if (Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).isNull())
      Q_Pedido_RomaneioTMP.deleteRecord();
    else
      Q_Pedido_RomaneioTMP.next();
  }
  Q_Pedido_RomaneioTMP.first();
}

// Returns the number of ticked orders and also leaves in qtde_zudozira and pedidoZudozira how many
// of them are butcher's orders and which ones, for the question in btnAdicionarClick. The result
// includes those: three ticks with one such order return 3 and set the counter to 1. Both members
// are reset on each call.
int TF_Faturamento::ContaPedidosSelecionados() {
  int n = 0;
  qtde_zudozira = 0;
  pedidoZudozira.clear();
  for (int row = 0; row < grdPedidosExpedidos->rowCount(); ++row) {
    if (grdPedidosExpedidos->rowValue(row, QStringLiteral("SELECIONA")).toString() != QLatin1String("1"))
      continue;
    ++n;
    // btnAdicionarClick repeats this test when it collects the orders. The two have to stay alike,
    // or the question would name other orders than those left out.
    if (grdPedidosExpedidos->rowValue(row, QStringLiteral("COMPOSICAO")).toString() == QLatin1String("R") &&
        grdPedidosExpedidos->rowValue(row, QStringLiteral("QTDE_ZUDOZIRA")).toDouble() > 0) {
      ++qtde_zudozira;
      const QString numero = grdPedidosExpedidos->rowValue(row, QStringLiteral("NUMERO_PEDIDO")).toString();
      pedidoZudozira = pedidoZudozira.isEmpty() ? numero : pedidoZudozira + QStringLiteral(", ") + numero;
    }
  }
  return n;
}

// Returns the first column of the first row, or an empty string when the query finds nothing; the
// callers then leave the cost object unset or write null.
QString TF_Faturamento::RetornaObjetoCustoPedido(double Pedido) {
  auto q = novaQuery(sql::objetoCustoPedido());
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(Pedido);
  q->open();
  return q->isEmpty() ? QString() : q->field(0).asString();
}

// Writes an order's link to the load, with who put it there, when, and its position. The load
// comes from the member sequencial_romaneio and not from a parameter, so the caller has to set
// that first. No transaction is opened here and errors go to the caller: the save wraps its calls
// in one transaction, btnAdicionarClick catches them order by order.
void TF_Faturamento::vinculaPedido(const QVariant& pedido, const QString& usuario, const QDateTime& data, int ordem) {
  auto q = novaQuery(sql::vinculaPedido());
  q->paramByName(QStringLiteral("sequencial_romaneio")).setAsString(sequencial_romaneio);
  q->paramByName(QStringLiteral("usuario_inclusao_romaneio")).setAsString(usuario);
  q->paramByName(QStringLiteral("data_inclusao_romaneio")).setAsDateTime(data);
  q->paramByName(QStringLiteral("ordem_carregamento")).setAsInteger(ordem);
  q->paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
  q->execSql();
}

// ---------------------------------------------------------------- adding, removing, ordering

void TF_Faturamento::btnAdicionarClick(TComponent*) {
  clausula_in.clear();
  const int selecionados = ContaPedidosSelecionados();
  if (selecionados == 0) {
    MessageDlg(QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  // A butcher's order never goes on a load with others; ticked alone, nothing can be added.
  if (qtde_zudozira > 0 && selecionados == qtde_zudozira) {
    // Two ticks that are both butcher's orders end here. Three ticks with one such order go on to
    // the question below, and a yes adds the other two.
    MessageDlg(QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  if (qtde_zudozira > 0 &&
      MessageDlg(QStringLiteral("É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira. Ao continuar,"
                                " os pedidos ") +
                     pedidoZudozira + QStringLiteral(" não serão incluidos no romaneio. Deseja Continuar?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  ordem = 1;
  sequencial_romaneio.clear();
  codigo_empresa = 0;

  // The ticked orders that go on the load, in the grid's order.
  std::vector<QVariant> marcados;
  // The order numbers are collected before anything is changed, since the steps below move the
  // cursor of Q_PedidosExpedidos and finally reopen it, which discards the ticks.
  for (int row = 0; row < grdPedidosExpedidos->rowCount(); ++row) {
    if (grdPedidosExpedidos->rowValue(row, QStringLiteral("SELECIONA")).toString() != QLatin1String("1"))
      continue;
    if (grdPedidosExpedidos->rowValue(row, QStringLiteral("COMPOSICAO")).toString() == QLatin1String("R") &&
        grdPedidosExpedidos->rowValue(row, QStringLiteral("QTDE_ZUDOZIRA")).toDouble() > 0)
      continue;
    marcados.push_back(grdPedidosExpedidos->rowValue(row, QStringLiteral("SEQUENCIAL_PEDIDO")));
  }

  const bool novo = edtRomaneio->Text() == kNovo;
  // limpaRomaneio leaves both memory tables closed, so the first orders added after a save or a
  // cancel have to open them.
  if (!Q_RomaneioTMP.isActive())
    Q_RomaneioTMP.open();
  if (!Q_Pedido_RomaneioTMP.isActive())
    Q_Pedido_RomaneioTMP.open();
  // Only the first addition creates the load's record. Later ones find it there, though the load
  // is still new, and keep its number and data.
  if (novo && Q_RomaneioTMP.isEmpty() && !marcados.empty()) {
    // The new load takes its company, date, region, freight and cost object from its first order.
    Q_PedidosExpedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), marcados.front());
    const double empresaPedido = Q_PedidosExpedidos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    QString frete = Q_PedidosExpedidos.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).asString();
    // The freight comes from the order, failing that from the company's default, and failing that
    // it is 0.
    if (frete.isEmpty()) {
      auto q = novaQuery(sql::fretePadrao());
      q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaPedido);
      q->open();
      frete = q->isEmpty() ? QStringLiteral("0") : q->field(0).asString();
    }
    // The number is drawn now and not at the save, so that the caption can show it. A load
    // cancelled afterwards leaves its number unused.
    const double numero = zorda::framework::ProximoSequencial(QStringLiteral("Zorda_Ven.SQ_Romaneio"));
    Q_RomaneioTMP.append();
    Q_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(numero);
    Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaPedido);
    Q_RomaneioTMP.fieldByName(QStringLiteral("DATA_SAIDA")).setValue(Q_PedidosExpedidos.fieldValue(QStringLiteral("DATA_EMISSAO")));
    Q_RomaneioTMP.fieldByName(QStringLiteral("DATA")).setValue(zorda::framework::RetornaDataServidor());
    Q_RomaneioTMP.fieldByName(QStringLiteral("USUARIO_VISTO")).setValue(zorda::framework::RetornaUsuario());
    Q_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))
        .setValue(Q_PedidosExpedidos.fieldValue(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")));
    Q_RomaneioTMP.fieldByName(QStringLiteral("FRETE")).setValue(frete);
    const QString objeto = RetornaObjetoCustoPedido(marcados.front().toDouble());
    if (!objeto.isEmpty())
      Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(objeto);
    Q_RomaneioTMP.post();
    lblNumeroRomaneio->setCaption(QStringLiteral("&Romaneio  - ") + QString::number(numero, 'f', 0));
  }
  // Still no record means that the saved load's data were not found or that no order was left to
  // add; there is no load to put orders on.
  if (Q_RomaneioTMP.isEmpty())
    return;
  // vinculaPedido reads this member, so it has to be set before the loop below.
  sequencial_romaneio = Q_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
  {
    // The next position follows the higher of two maxima, the one in the database and the one in
    // memory. A new load has nothing in the database; with three orders in memory, the next one
    // gets 4.
    auto q = novaQuery(sql::ultimaOrdemCarregamento());
    q->paramByName(QStringLiteral("Sequencial_Romaneio")).setAsString(sequencial_romaneio);
    q->open();
    ordem_carregamento = q->field(0).asInteger();
  }
  // The load being built may hold orders not in the database yet.
  for (Q_Pedido_RomaneioTMP.first(); !Q_Pedido_RomaneioTMP.eof(); Q_Pedido_RomaneioTMP.next())
    ordem_carregamento = std::max(ordem_carregamento, Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).asInteger());

  for (const QVariant& pedido : marcados) {
    // The call also moves the cursor to the order whose fields are copied below. An order that is
    // not found is passed over before the counter goes up, so it uses no position.
    if (!Q_PedidosExpedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
      continue;
    ++ordem_carregamento;
    Q_Pedido_RomaneioTMP.append();
    for (zorda::data::Field* f : Q_Pedido_RomaneioTMP.fields())
      if (auto* origem = Q_PedidosExpedidos.findField(f->fieldName()))
        f->setValue(origem->value());
    Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setValue(ordem_carregamento);
    // The copy brings along the tick made in the left grid; without this reset the order would
    // arrive already marked for removal.
    Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("SELECIONA")).setValue(0);
    Q_Pedido_RomaneioTMP.post();
    // The orders of a new load wait for the save. On a saved load the link is written now, and a
    // failure takes just this row out of memory again while the loop goes on with the next order;
    // the renumbering below closes the gap.
    if (!novo) {
      try {
        vinculaPedido(pedido, zorda::framework::RetornaUsuario(), zorda::framework::RetornaDataServidor(), ordem_carregamento);
      } catch (const std::exception& e) {
        if (Q_Pedido_RomaneioTMP.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido))
          Q_Pedido_RomaneioTMP.deleteRecord();
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      }
    }
  }
  // The positions are closed up first, then the combo reads the new order counts, and the
  // expedited list is read after that because it filters by the orders now on the load.
  RenumeraOrdemCarregamento();
  reabreRomaneiosNaoFaturados();
  CarregaPedidosExpedidos();
  HabilitaDadosRomaneio(!Q_Pedido_RomaneioTMP.isEmpty());
}

// Takes the ticked orders off the load and lets them appear in the expedited list again. Their
// numbers are read from the grid before the first deletion, since each deletion shifts the rows.
// On a new load only memory is involved, on a saved one the link in the database is dealt with at
// once.
void TF_Faturamento::btnRemoverClick(TComponent*) {
  std::vector<QVariant> marcados;
  for (int row = 0; row < grdPedidosRomaneio->rowCount(); ++row)
    if (grdPedidosRomaneio->rowValue(row, QStringLiteral("SELECIONA")).toString() == QLatin1String("1"))
      marcados.push_back(grdPedidosRomaneio->rowValue(row, QStringLiteral("SEQUENCIAL_PEDIDO")));
  if (marcados.empty()) {
    MessageDlg(QStringLiteral("Não foi selecionado um pedido para remover do Romaneio."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  const bool novo = edtRomaneio->Text() == kNovo;
  // Runs from the last ticked row to the first and finds each order by its number, not by its row,
  // so it does not depend on how the rows have moved.
  for (auto it = marcados.rbegin(); it != marcados.rend(); ++it) {
    if (!Q_Pedido_RomaneioTMP.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), *it))
      continue;
    if (!novo) {
      try {
        auto q = novaQuery(sql::desvinculaPedido());
        q->paramByName(QStringLiteral("sequencial_pedido")).setValue(*it);
        q->execSql();
      } catch (const std::exception& e) {
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      }
    }
    Q_Pedido_RomaneioTMP.deleteRecord();
  }
  // Closes the gaps in the positions before anything reads them; the removed orders are back in
  // the expedited list because they are no longer in the memory table it filters by.
  RenumeraOrdemCarregamento();
  reabreRomaneiosNaoFaturados();
  CarregaPedidosExpedidos();
  HabilitaDadosRomaneio(!Q_Pedido_RomaneioTMP.isEmpty());
}

// Swaps the current order with its neighbour. At position 3 with delta -1, the order at 2 first
// becomes 3, then the current one becomes 2. Only the memory table changes; the new positions are
// written with the links at the save.
void TF_Faturamento::trocaOrdem(int delta) {
  if (!Q_Pedido_RomaneioTMP.isActive() || Q_Pedido_RomaneioTMP.recordCount() <= 1)
    return;
  const int p = Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).asInteger();
  const int alvo = p + delta;
  // The first order cannot go up nor the last one down. Comparing with the record count presumes
  // positions from 1 to n, as RenumeraOrdemCarregamento leaves them.
  if (alvo < 1 || alvo > Q_Pedido_RomaneioTMP.recordCount())
    return;
  // Halfway through, two rows carry the same position, so the moved order is remembered by its
  // order number and found again through that.
  const QVariant atual = Q_Pedido_RomaneioTMP.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO"));
  if (Q_Pedido_RomaneioTMP.locate(QStringLiteral("ORDEM_CARREGAMENTO"), alvo)) {
    Q_Pedido_RomaneioTMP.edit();
    Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setValue(p);
    Q_Pedido_RomaneioTMP.post();
  }
  Q_Pedido_RomaneioTMP.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
  Q_Pedido_RomaneioTMP.edit();
  Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).setValue(alvo);
  Q_Pedido_RomaneioTMP.post();
  // The new position may have moved the row in the sorted table; the cursor is put on the same
  // order, so that the next click moves it further.
  Q_Pedido_RomaneioTMP.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
}

// Up in the grid means a lower loading position.
void TF_Faturamento::btnOrdemUpClick(TComponent*) { trocaOrdem(-1); }
void TF_Faturamento::btnOrdemDownClick(TComponent*) { trocaOrdem(1); }

// Closes the memory tables without reopening them and goes back to the marker text, so the next
// orders added start a new load. Nothing is written to the database: links already made on a saved
// load stay.
void TF_Faturamento::limpaRomaneio() {
  Q_RomaneioTMP.close();
  Q_Pedido_RomaneioTMP.close();
  lblNumeroRomaneio->setCaption(QStringLiteral("&Romaneio"));
  edtRomaneio->setText(kNovo);
  HabilitaDadosRomaneio(false);
}

void TF_Faturamento::btnCancelaRomaneioClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja cancelar a liberação do Romaneio?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The memory table is closed before the list is read, so CarregaPedidosExpedidos applies no
  // filter and the orders of the abandoned new load are offered again.
  limpaRomaneio();
  CarregaPedidosExpedidos();
}

// ---------------------------------------------------------------- saving

bool TF_Faturamento::ValidaClienteInadimplente(double Empresa, double Cliente) {
  // Answers whether this customer's order may go on the load. On true, usuarioInclusaoRomaneio and
  // dataInclusaoRomaneio hold the user who answers for it and the time, and the caller has to copy
  // them before the next call overwrites them. On false they still hold the values of an earlier
  // order and must not be used.
  bool valida = false;
  {
    auto p = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ P.VALIDA_CLIENTE_DEV_ROMANEIO FROM ZORDA_VEN.PARAMETROS P"
                                      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    p->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa);
    p->open();
    // Only a 1 turns the check on; a company without a parameter row goes unchecked.
    valida = !p->isEmpty() && p->field(0).asInteger() == 1;
  }
  std::unique_ptr<zorda::data::Query> q;
  if (valida) {
    q = novaQuery(sql::clienteInadimplente());
    q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(Cliente);
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa);
    q->open();
  }
  // q stays null when the check is off, which is why it is tested before isEmpty(). With the check
  // off or nothing overdue, the current user is recorded and nobody is asked.
  if (!q || q->isEmpty()) {
    usuarioInclusaoRomaneio = zorda::framework::RetornaUsuario();
    dataInclusaoRomaneio = zorda::framework::RetornaDataServidor();
    return true;
  }
  auto nome = novaQuery(QStringLiteral("SELECT ZORDA_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(:C, :E) FROM DUAL"));
  nome->paramByName(QStringLiteral("C")).setAsFloat(Cliente);
  nome->paramByName(QStringLiteral("E")).setAsFloat(Empresa);
  nome->open();
  const QString texto = QStringLiteral("O cliente \"") + QString::number(Cliente, 'f', 0) + QStringLiteral(" - ") +
                        nome->field(0).asString() + QStringLiteral("\" possui título vencido desde ") +
                        q->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                        QStringLiteral(". Confirma a inclusão deste pedido no Romaneio?");
  // A no ends the matter here, before a login is asked for.
  if (MessageBox(texto, QStringLiteral(".:Aviso:."), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;
  using zorda::framework::services::F_Login_Confirmacao;
  using zorda::framework::services::TF_Login_Confirmacao;
  // An overdue customer needs a second sign-in by a user who is allowed to accept it, and that
  // user is recorded for the order instead of the current one. If the login is closed without
  // connecting, or the user lacks the permission, resposta stays false.
  auto* login = zorda::ui::create<TF_Login_Confirmacao>(this);
  F_Login_Confirmacao = login;
  bool resposta = false;
  try {
    login->ShowModal();
    if (login->conectou) {
      if (login->permiteClienteDevRomaneio()) {
        resposta = true;
        usuarioInclusaoRomaneio = login->current_user.trimmed().toUpper();
        dataInclusaoRomaneio = zorda::framework::RetornaDataServidor();
      } else {
        MessageBox(QStringLiteral("O usuário informado não possue permissão para incluir Cliente Inadimplente na"
                                                 " Montagem de Romaneio!"),
                                  QStringLiteral(".:Aviso:."), MB_OK | MB_ICONERROR);
      }
    }
  } catch (...) {
    // The global pointer is reset together with the dialog here and on the normal path, so that it
    // is not left on a freed screen.
    login->Free();
    F_Login_Confirmacao = nullptr;
    throw;
  }
  login->Free();
  F_Login_Confirmacao = nullptr;
  return resposta;
}

namespace {

// The load's orders in the database carry more than one freight modality while the company checks it.
bool modalidadesMisturadas(const QVariant& empresa, double romaneio) {
  // The parameter is read first, so the modalities are counted only for a company that wants the
  // check; a missing parameter row counts as not wanted. The count comes from the database and not
  // from the memory tables, so the orders have to be linked before the call.
  auto p = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ NVL(P.VALIDAR_TIPO_FRETE_ROMANEIO, 0) FROM ZORDA_VEN.PARAMETROS P"
                                    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  p->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  p->open();
  if (p->isEmpty() || p->field(0).asInteger() == 0)
    return false;
  auto q = novaQuery(sql::modalidadesDoRomaneio());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q->open();
  return q->field(0).asInteger() > 1;
}

// Kept apart from the check, so that the save can roll back first and show the message while it
// holds nothing.
void avisaModalidadesMisturadas() {
  MessageBox(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de"
                            " Frete diferentes. Verifique!"),
             QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
}

// What linking an order to the load changes, as it was before: restored when the save is abandoned
// after the links were committed.
struct VinculoAnterior {
  // pedido is the key; the other four are the values of the columns that vinculaPedido overwrites,
  // null where the order had none.
  QVariant pedido, romaneio, usuario, data, ordem;
};

}  // namespace

// Check and message in one call, with true meaning that the load may go on. It rolls nothing back,
// which is why the save calls the two parts by itself.
bool TF_Faturamento::ValidaModalidadeFreteRomaneio(double Romaneio) {
  if (!modalidadesMisturadas(Q_RomaneioTMP.fieldValue(QStringLiteral("CODIGO_EMPRESA")), Romaneio))
    return true;
  avisaModalidadesMisturadas();
  return false;
}

// "&Grava". No write lock is held while a user answers or the client registry is consulted: the
// questions on overdue customers are asked before anything is written; the load and its orders' links
// are then committed as a load not yet released (what the combo offers again, as any unreleased load),
// the registry is consulted and asked about with nothing held, and the release (the loading order and
// the load's data) is committed by itself. A save abandoned or failing after the links were committed
// takes them back, so the database is as before the press; a stop in between leaves the unreleased load.
void TF_Faturamento::btnGravaRomaneioClick(TComponent*) {
  if (!Q_Pedido_RomaneioTMP.isActive() || Q_Pedido_RomaneioTMP.isEmpty()) {
    MessageDlg(QStringLiteral("Não há pedidos selecionados."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // Settles an edit still open on the load's data, so that the fields read below hold what was
  // typed last.
  Q_RomaneioTMP.checkBrowseMode();
  auto& db = DataModule_Library->Database1;
  const auto campo = [this](const char* nome) -> const zorda::data::Field& {
    return Q_RomaneioTMP.fieldByName(QString::fromLatin1(nome));
  };
  // The plate is kept in upper case.
  const auto placa = [&campo]() -> QVariant {
    // A blank plate becomes null, and abc1234 with blanks around it becomes ABC1234. The insert
    // and the release both take the plate from here, so they write the same one.
    const QString p = campo("PLACA_VEICULO").asString().trimmed().toUpper();
    return p.isEmpty() ? QVariant() : QVariant(p);
  };
  // Kept for the failure path, because inserting a new load changes the caption.
  const QString rotuloAntes = lblNumeroRomaneio->Caption();
  const bool novo = edtRomaneio->Text() == kNovo;
  // The links as they were, noted before the first write; desfazVinculos works through this list.
  std::vector<VinculoAnterior> anteriores;
  bool pendente = false;  // the links are committed, the release not yet
  // Takes back links that are already committed, which a rollback can no longer do, in a
  // transaction of its own. It is called from the catch of the save, so it does not let a
  // std::exception of its own out: the error that stopped the save is the one that goes on.
  const auto desfazVinculos = [&](double romaneio) {
    try {
      if (!db.inTransaction())
        db.startTransaction();
      // Only a link still this load's is taken back: another workstation may have moved the order
      // while nothing was held, and its change stands.
      auto volta = novaQuery(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO,"
                                            " USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = :DATA,"
                                            " ORDEM_CARREGAMENTO = :ORDEM WHERE SEQUENCIAL_PEDIDO = :PEDIDO"
                                            " AND SEQUENCIAL_ROMANEIO = :ESTE"));
      for (const VinculoAnterior& v : anteriores) {
        volta->paramByName(QStringLiteral("ESTE")).setAsFloat(romaneio);
        volta->paramByName(QStringLiteral("ROMANEIO")).setValue(v.romaneio);
        volta->paramByName(QStringLiteral("USUARIO")).setValue(v.usuario);
        volta->paramByName(QStringLiteral("DATA")).setValue(v.data);
        volta->paramByName(QStringLiteral("ORDEM")).setValue(v.ordem);
        volta->paramByName(QStringLiteral("PEDIDO")).setValue(v.pedido);
        volta->execSql();
      }
      // Only the record inserted by this very save may go. A load that was there before keeps its
      // record, and just its links are put back.
      if (novo) {
        // The new load goes unless another workstation gave it an order meanwhile.
        auto apaga = novaQuery(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"
                                              " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PEDIDO P"
                                              " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO)"));
        apaga->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(romaneio);
        apaga->execSql();
      }
      db.commit();
    } catch (const std::exception&) {
      // The load stays unreleased with its orders, as a stop would leave it: the combo offers it.
      if (db.inTransaction())
        db.rollback();
    }
  };
  // Declared outside the try because the catch needs it to take the links back.
  double romaneio = 0;
  try {
    // Set for vinculaPedido, which takes the load from this member, and used in the messages
    // below.
    sequencial_romaneio = campo("SEQUENCIAL_ROMANEIO").asString();
    romaneio = campo("SEQUENCIAL_ROMANEIO").asFloat();

    // The overdue customers' questions (and the second user's login) come before any write.
    struct Vinculo {
      // Each order keeps its own user and time. ValidaClienteInadimplente overwrites its two
      // result members on each call, and different users may have answered for different orders.
      QVariant pedido;
      QString usuario;
      QDateTime data;
      int ordem;
    };
    std::vector<Vinculo> vinculos;
    for (Q_Pedido_RomaneioTMP.first(); !Q_Pedido_RomaneioTMP.eof(); Q_Pedido_RomaneioTMP.next()) {
      // An order that is refused is not put on the list of links, and the save goes on with the
      // others.
      if (ValidaClienteInadimplente(Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                    Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()))
        vinculos.push_back({Q_Pedido_RomaneioTMP.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")), usuarioInclusaoRomaneio,
                            dataInclusaoRomaneio, Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).asInteger()});
    }
    {
      auto antes = novaQuery(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO, USUARIO_INCLUSAO_ROMANEIO, DATA_INCLUSAO_ROMANEIO,"
                                            " ORDEM_CARREGAMENTO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
      // One query serves all the orders, closed before each new parameter. It has to run before
      // the links are written, as afterwards it would read back the values of this save.
      for (const Vinculo& v : vinculos) {
        antes->close();
        antes->paramByName(QStringLiteral("PEDIDO")).setValue(v.pedido);
        antes->open();
        if (!antes->isEmpty())
          anteriores.push_back({v.pedido, antes->field(0).value(), antes->field(1).value(), antes->field(2).value(),
                                antes->field(3).value()});
      }
    }

    // The load and its links, committed as a load not yet released.
    if (!db.inTransaction())
      db.startTransaction();
    // A saved load already has its record, and the release below updates it; only a new one is
    // inserted.
    if (novo) {
      auto perm = novaQuery(sql::verificaPermissao());
      perm->paramByName(QStringLiteral("USUARIO")).setAsString(zorda::framework::RetornaUsuario());
      perm->open();
      // The permission chooses the statement. With ALTERAR_PEDIDOS at 1 the insert also takes the
      // date, modality, seal, remarks, plate, carrier and crew; otherwise only the basic columns,
      // and the extra parameters are not set. In both cases the release writes those fields.
      const bool alteraPedidos = !perm->isEmpty() && perm->fieldByName(QStringLiteral("ALTERAR_PEDIDOS")).asInteger() == 1;
      // The cost object comes from the load's first order.
      Q_Pedido_RomaneioTMP.first();
      // Asked for again instead of being taken from the memory record: orders may have been moved
      // or removed since the load was begun, and the one now first in loading order decides.
      const QString objeto =
          RetornaObjetoCustoPedido(Q_Pedido_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
      auto ins = novaQuery(alteraPedidos ? sql::insereRomaneioCompleto() : sql::insereRomaneioSimples());
      ins->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
      ins->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
      ins->paramByName(QStringLiteral("DATA_SAIDA")).setValue(campo("DATA_SAIDA").value());
      ins->paramByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setValue(campo("SEQUENCIAL_REGIAO_VENDA").value());
      ins->paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(objeto.isEmpty() ? QVariant() : QVariant(objeto));
      ins->paramByName(QStringLiteral("FRETE")).setValue(campo("FRETE").value());
      if (alteraPedidos) {
        ins->paramByName(QStringLiteral("DATA")).setValue(campo("DATA").value());
        ins->paramByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setValue(campo("CODIGO_MODALIDADE_FRETE").value());
        ins->paramByName(QStringLiteral("NUMERO_LACRE")).setValue(nuloSeVazio(campo("NUMERO_LACRE")));
        ins->paramByName(QStringLiteral("HORARIO_LACRE")).setValue(nuloSeVazio(campo("HORARIO_LACRE")));
        for (const char* c : {"OBSERVACOES", "UF_PLACA", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA",
                              "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
          ins->paramByName(QString::fromLatin1(c)).setValue(campo(c).value());
        ins->paramByName(QStringLiteral("PLACA_VEICULO")).setValue(placa());
      }
      ins->execSql();
      lblNumeroRomaneio->setCaption(QStringLiteral("&Romaneio  - ") + sequencial_romaneio);
    }
    // The positions go along as they stand in memory, so moves made with the order buttons reach
    // the database here.
    for (const Vinculo& v : vinculos)
      vinculaPedido(v.pedido, v.usuario, v.data, v.ordem);
    // Placed between the links and the commit, because it has to find the new links in the tables
    // and still be able to discard them. The rollback comes before the message, so nothing is held
    // while the user reads it. Abort() then leaves for the catch, where pendente is still false
    // and nothing is left to take back.
    if (modalidadesMisturadas(campo("CODIGO_EMPRESA").value(), romaneio)) {
      db.rollback();
      avisaModalidadesMisturadas();
      Abort();
    }
    db.commit();
    // From here on a rollback no longer reaches the links, and this flag makes the catch call
    // desfazVinculos. It is set after the commit: if the commit itself fails, rolling back is
    // enough.
    pendente = true;

    {
      using zorda::framework::services::TF_ExpedicaoNovoConsultaClienteSefaz;
      auto* consulta = zorda::ui::create<TF_ExpedicaoNovoConsultaClienteSefaz>(this);
      // Carries the outcome out of the try, so that the consultation screen is freed before
      // Abort() leaves the method.
      bool segue = true;
      try {
        consulta->gerenciaConsultaClienteSefaz(romaneio);
        // A blocked customer stops the release without a question. If orders could not be
        // consulted the user decides, and validarPedidosSemConsulta is called only after a yes;
        // its result has to be true as well.
        if (consulta->bloqueado) {
          MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + sequencial_romaneio +
                         QStringLiteral(") possui Cliente(s) Bloqueado(s). ") + QChar(u'\r') + consulta->sMsg,
                     TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
          segue = false;
        } else if (consulta->qtdeNaoConsultado > 0) {
          segue = MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o"
                                            " Romaneio para Expedição?"),
                             TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes &&
                  consulta->validarPedidosSemConsulta();
        }
      } catch (...) {
        consulta->Free();
        throw;
      }
      consulta->Free();
      if (!segue)
        Abort();
    }

    // The release.
    auto p = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ P.UTILIZA_ORDEM_ENTREGA FROM ZORDA_VEN.PARAMETROS P"
                                      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    p->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
    p->open();
    // The links are committed by now, so leaving through Abort() makes the catch take them back.
    if (p->isEmpty()) {
      MessageDlg(QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. "),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    // The commit above ended the first transaction. Positions and load data go into a second one,
    // so both are released together or not at all.
    if (!db.inTransaction())
      db.startTransaction();
    // With the parameter at 1, the positions are written anew from 1 in the order in which
    // inverteOrdem returns the orders: three rows get 1, 2 and 3 as they come. With another value,
    // the positions saved with the links stand.
    if (p->field(0).asInteger() == 1) {
      auto inv = novaQuery(sql::inverteOrdem());
      inv->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
      inv->open();
      int posicao = 0;
      for (inv->first(); !inv->eof(); inv->next()) {
        auto grava = novaQuery(sql::gravaOrdem());
        grava->paramByName(QStringLiteral("ORDEM")).setAsInteger(++posicao);
        grava->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(inv->fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")));
        grava->execSql();
      }
    }
    {
      // Runs for new and saved loads alike. For a load inserted with the simple statement, this is
      // where the seal, plate, carrier and crew first reach the database.
      auto upd = novaQuery(sql::atualizaRomaneio());
      upd->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
      for (const char* c : {"DATA", "DATA_SAIDA", "CODIGO_MODALIDADE_FRETE", "NUMERO_LACRE", "HORARIO_LACRE", "OBSERVACOES",
                            "SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR",
                            "CODIGO_ENTREGADOR2", "UF_PLACA"})
        upd->paramByName(QString::fromLatin1(c)).setValue(campo(c).value());
      upd->paramByName(QStringLiteral("PLACA_VEICULO")).setValue(placa());
      upd->execSql();
    }
    db.commit();
    // Cleared only after the second commit, so a failure in that commit still takes the links
    // back.
    pendente = false;
  } catch (...) {
    // An open transaction is rolled back first, so that desfazVinculos starts from a clean one;
    // then links already committed are taken back if the release did not follow. The memory tables
    // are left as they are and the controls opened, so the user can correct the load and press
    // again. The exception goes on to the caller, that of Abort() included.
    HabilitaDadosRomaneio(true);
    if (db.inTransaction())
      db.rollback();
    if (pendente)
      desfazVinculos(romaneio);
    lblNumeroRomaneio->setCaption(rotuloAntes);
    throw;
  }
  // limpaRomaneio closes the memory table before the list is read, so no filter from the finished
  // load remains. The combo is refilled before it goes back to its first entry, since the refill
  // keeps the old position.
  pgcDadosRomaneio->setActivePage(tbsDadosRomaneio);
  limpaRomaneio();
  CarregaPedidosExpedidos();
  reabreRomaneiosNaoFaturados();
  ComboRomaneio->setItemIndex(0);
}

// ---------------------------------------------------------------- transport data

void TF_Faturamento::pesquisaTransporte(TDBEdit* campo, const QString& sqlPesquisa, bool veiculo) {
  // Runs the search for one transport code and stores the choice as if it had been typed. Without
  // a load record there is no field to write to, so no search opens.
  if (!Q_RomaneioTMP.isActive() || Q_RomaneioTMP.isEmpty())
    return;
  // A field can be set only while its record is being edited or inserted; a record already in one
  // of those states is left in it.
  if (Q_RomaneioTMP.state() == zorda::data::DataSetState::Browse)
    Q_RomaneioTMP.edit();
  setActiveControl(campo);
  QVariant escolhido;
  if (veiculo) {
    escolhido = zorda::framework::F_PesquisaGlobal5->Open(sqlPesquisa, 2, 1, 3, zorda::framework::pgWordSearch);
  } else {
    // The search form is shared, so its text, result column and mode are set for each use. The
    // result is taken by column position and the text typed goes to :wordsearch, so the statements
    // passed here have to keep the code as second column and that parameter in place.
    auto& p = *zorda::framework::F_PesquisaGlobal;
    p.Query.close();
    p.Query.sql().setText(sqlPesquisa);
    p.ResultField = 2;
    p.WordSearch = true;
    escolhido = p.Open();
  }
  // Closed without a choice: the code and the name beside it stay as they were.
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  // The exit handler is called by hand, because it looks up the name and makes the checks; setting
  // the field alone would leave the old name beside the new code. An exception it raises passes on
  // to the button's click.
  campo->Field()->setValue(escolhido);
  if (campo->OnExit)
    campo->OnExit(campo);
}

// The search itself has no test for inactive carriers; DBEdit2Exit, which runs after the choice,
// turns them down.
void TF_Faturamento::b_transportadoraClick(TComponent*) {
  pesquisaTransporte(DBEdit2,
                     QStringLiteral("SELECT t.Razao_Social \"Razão Social\", t.Sequencial_Transportadora \"Código\""
                                    " FROM ZORDA_VEN.TRANSPORTADORA t, zorda_ven.v_entidade e"
                                    " WHERE e.id_entidade = t.id_entidade AND UPPER(t.Razao_Social) LIKE :wordsearch"
                                    " ORDER BY t.Razao_Social"),
                     false);
}

// Offers only vehicles marked A. The left joins keep those without an entry in
// PARAMETRO_EQUIPAMENTO or without a driver, and DECODE shows them as Terceiro, like each type
// other than P. The text has no :wordsearch parameter, as vehicles go through the other search
// form.
void TF_Faturamento::b_veiculoClick(TComponent*) {
  pesquisaTransporte(DBEdit7,
                     QStringLiteral("SELECT SUBSTR(E.DESCRICAO, 1, 30) \"Descrição\", E.CODIGO_EQUIPAMENTO \"Código\","
                                    " REPLACE(E.NUMERO_PLACA, '-', ' ') \"Placa\", F.NOME \"Motorista\","
                                    " DECODE(PE.TIPO_TRANSPORTE, 'P', 'Próprio', 'Terceiro') \"Transporte\""
                                    " FROM ZORDA_FRO.EQUIPAMENTO E"
                                    " LEFT JOIN ZORDA_VEN.PARAMETRO_EQUIPAMENTO PE ON PE.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO"
                                    " LEFT JOIN ZORDA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA"
                                    " WHERE E.ATIVO_INATIVO = 'A'"),
                     true);
}

namespace {
// One statement for the driver and both deliverers, so all three are chosen among the same
// employees.
QString pesquisaFuncionario() {
  return QStringLiteral("SELECT f.Nome \"Nome\", f.Codigo_Funcionario \"Código\""
                        " FROM ZORDA_RH.FUNCIONARIO f, zorda_ven.v_entidade e"
                        " WHERE e.id_entidade = f.id_entidade AND UPPER(f.Nome) LIKE :wordsearch ORDER BY f.Nome");
}
}  // namespace

void TF_Faturamento::b_motoristaClick(TComponent*) { pesquisaTransporte(DBEdit8, pesquisaFuncionario(), false); }
void TF_Faturamento::b_entregadorClick(TComponent*) { pesquisaTransporte(DBEdit9, pesquisaFuncionario(), false); }
void TF_Faturamento::b_entregador2Click(TComponent*) { pesquisaTransporte(DBE_Entregador2, pesquisaFuncionario(), false); }

// Looks up the name for the carrier code just entered. An empty or unknown code is not refused; it
// clears the name and ID_CTE_PEDIDO. A carrier that is found but not active is refused, after its
// name has been filled in.
void TF_Faturamento::DBEdit2Exit(TComponent*) {
  if (!Q_RomaneioTMP.isActive() || Q_RomaneioTMP.isEmpty())
    return;
  // Moves the typed text into the record first; without it the lookup would work with the former
  // code.
  DBEdit2->UpdateRecord();
  const auto& codigo = Q_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
  std::unique_ptr<zorda::data::Query> q;
  if (!codigo.isNull()) {
    q = novaQuery(QStringLiteral("SELECT T.RAZAO_SOCIAL, T.ID_ENTIDADE FROM ZORDA_VEN.TRANSPORTADORA T"
                                 " WHERE T.SEQUENCIAL_TRANSPORTADORA = :C"));
    q->paramByName(QStringLiteral("C")).setValue(codigo.value());
    q->open();
  }
  if (Q_RomaneioTMP.state() == zorda::data::DataSetState::Browse)
    Q_RomaneioTMP.edit();
  if (!q || q->isEmpty()) {
    Q_RomaneioTMP.fieldByName(QStringLiteral("RAZAO_SOCIAL")).clear();
    Q_RomaneioTMP.fieldByName(QStringLiteral("ID_CTE_PEDIDO")).clear();
    return;
  }
  Q_RomaneioTMP.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(q->fieldValue(QStringLiteral("RAZAO_SOCIAL")));
  if (zorda::framework::EntidadeAtiva(q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1) {
    // The focus goes back to the code before the exception leaves, so the user is on the field to
    // be corrected when the message appears.
    setActiveControl(DBEdit2);
    throw Error(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
  }
}

// Common exit step of the driver and the two deliverers: campo holds the code, nome is the column
// that receives the employee's name. An unknown code stays in its field with a null name and
// raises nothing; only an employee who was found can be refused as inactive.
void TF_Faturamento::saidaFuncionario(TDBEdit* campo, const char* nome, const QString& mensagem) {
  if (!Q_RomaneioTMP.isActive() || Q_RomaneioTMP.isEmpty())
    return;
  campo->UpdateRecord();
  const auto& codigo = *campo->Field();
  QString texto;
  double entidade = 0;
  if (!codigo.isNull()) {
    auto q = novaQuery(QStringLiteral("SELECT F.NOME, F.ID_ENTIDADE FROM ZORDA_RH.FUNCIONARIO F WHERE F.CODIGO_FUNCIONARIO = :C"));
    q->paramByName(QStringLiteral("C")).setValue(codigo.value());
    q->open();
    if (!q->isEmpty()) {
      texto = q->field(0).asString();
      entidade = q->field(1).asFloat();
    }
  }
  if (Q_RomaneioTMP.state() == zorda::data::DataSetState::Browse)
    Q_RomaneioTMP.edit();
  // Written even when nothing was found, so the name of an earlier employee does not stay beside
  // the new code.
  Q_RomaneioTMP.fieldByName(QString::fromLatin1(nome)).setValue(texto.isEmpty() ? QVariant() : QVariant(texto));
  if (!texto.isEmpty() && zorda::framework::EntidadeAtiva(entidade) != 1) {
    setActiveControl(campo);
    throw Error(mensagem);
  }
}

void TF_Faturamento::DBEdit8Exit(TComponent*) {
  saidaFuncionario(DBEdit8, "MOTORISTA_NOME",
                   QStringLiteral("Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}
void TF_Faturamento::DBEdit9Exit(TComponent*) {
  saidaFuncionario(DBEdit9, "ENTREGADOR_NOME",
                   QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}
void TF_Faturamento::DBE_Entregador2Exit(TComponent*) {
  saidaFuncionario(DBE_Entregador2, "ENTREGADOR_NOME2",
                   QStringLiteral("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
}

// Works in two steps: first the vehicle's description and capacity, then the crew and plate set
// for it, the second only while driver and deliverer 1 are both empty. Emptying the code clears
// the description and ends there; crew and plate stay.
void TF_Faturamento::DBEdit7Exit(TComponent*) {
  if (!Q_RomaneioTMP.isActive() || Q_RomaneioTMP.isEmpty())
    return;
  DBEdit7->UpdateRecord();
  if (Q_RomaneioTMP.state() == zorda::data::DataSetState::Browse)
    Q_RomaneioTMP.edit();
  const auto& codigo = Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_VEICULO"));
  if (codigo.isNull()) {
    Q_RomaneioTMP.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).clear();
    return;
  }
  if (codigo.asFloat() != vCodigoVeiculoOld) {
    vCodigoVeiculoOld = codigo.asFloat();
    auto q = novaQuery(QStringLiteral("SELECT E.DESCRICAO, E.ATIVO_INATIVO, E.CAPACIDADE_CARGA FROM ZORDA_FRO.EQUIPAMENTO E"
                                      " WHERE E.CODIGO_EQUIPAMENTO = :C"));
    q->paramByName(QStringLiteral("C")).setValue(codigo.value());
    q->open();
    // Does not return, since Abort() throws. The two tests below rely on it: the lines after them
    // read the query without asking again whether it has a row.
    const auto recusa = [this](const QString& texto) {
      MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      setActiveControl(DBEdit7);
      Abort();
    };
    if (q->isEmpty())
      recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"));
    if (q->fieldByName(QStringLiteral("ATIVO_INATIVO")).asString() != QLatin1String("A"))
      recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"));
    Q_RomaneioTMP.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).setValue(q->fieldValue(QStringLiteral("DESCRICAO")));
    Q_RomaneioTMP.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).setValue(q->fieldValue(QStringLiteral("CAPACIDADE_CARGA")));
    setActiveControl(DBEdit8);
  }
  // The vehicle's default crew when neither driver nor deliverer 1 is given.
  if (!Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).isNull() ||
      !Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).isNull())
    return;
  // The inner joins need both employees to exist, so a vehicle whose driver or deliverer is not
  // found is treated as one without a crew. PLACA_CARRETA goes before the vehicle's own plate when
  // it is filled in.
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ PE.CODIGO_MOTORISTA, PE.CODIGO_ENTREGADOR,"
                                    " NVL(E.PLACA_CARRETA, E.NUMERO_PLACA) PLACA, E.UF_PLACA"
                                    " FROM ZORDA_VEN.PARAMETRO_EQUIPAMENTO PE"
                                    " JOIN ZORDA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = PE.CODIGO_EQUIPAMENTO"
                                    " JOIN ZORDA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = PE.CODIGO_MOTORISTA"
                                    " JOIN ZORDA_RH.FUNCIONARIO D ON D.CODIGO_FUNCIONARIO = PE.CODIGO_ENTREGADOR"
                                    " WHERE PE.CODIGO_EQUIPAMENTO = :C"));
  q->paramByName(QStringLiteral("C")).setValue(codigo.value());
  q->open();
  // Without a crew the names are cleared together with the codes, so no name is left beside an
  // empty code.
  if (q->isEmpty()) {
    for (const char* c : {"CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME"})
      Q_RomaneioTMP.fieldByName(QString::fromLatin1(c)).clear();
  } else {
    Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).setValue(q->fieldValue(QStringLiteral("CODIGO_MOTORISTA")));
    // Called by hand for the driver's name and the check that he is active. If that check throws,
    // the deliverer and the plate below are not filled in.
    DBEdit8Exit(DBEdit8);
    if (q->fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).asFloat() != 0) {
      Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).setValue(q->fieldValue(QStringLiteral("CODIGO_ENTREGADOR")));
      DBEdit9Exit(DBEdit9);
    } else {
      Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).clear();
      Q_RomaneioTMP.fieldByName(QStringLiteral("ENTREGADOR_NOME")).clear();
    }
  }
  // A plate already entered is kept; the one set for the vehicle only fills a blank, and its state
  // is taken along so that the two belong together.
  if (Q_RomaneioTMP.fieldByName(QStringLiteral("PLACA_VEICULO")).asString().trimmed().isEmpty() && !q->isEmpty()) {
    Q_RomaneioTMP.fieldByName(QStringLiteral("PLACA_VEICULO")).setValue(q->fieldValue(QStringLiteral("PLACA")));
    Q_RomaneioTMP.fieldByName(QStringLiteral("UF_PLACA")).setValue(q->fieldValue(QStringLiteral("UF_PLACA")));
  }
}

}  // namespace zorda::billing
