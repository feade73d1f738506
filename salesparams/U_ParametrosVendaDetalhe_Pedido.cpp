// The parameter editor's Pedido tab: its panel of order options and the sub-tabs Pedido WEB, Tabela
// de Preço, Custo Produto, Sintegra and Cancelamento Pedido (with the agent exceptions).

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::DataSource;

// Builds the order page of the editor and reacts to its switches. montaAbaPedido creates the
// controls, links two code fields to their lookups, connects the handlers and prepares
// Q_ExcecaoPorAgenteVendas, the cached query behind the agent grid. Two handlers only enable or
// disable controls and follow the value of their box, so they run on loading as well as on clicks.
// The price table switch reacts to clicks alone, queries for repeated table numbers and is undone
// by exception when some are found. Exception rows reach the database on each post, while a delete
// is applied by its button.
void TF_ParametrosVendaDetalhe::montaAbaPedido(DataSource* ds) {
  auto* aba = new QVBoxLayout(TabSheet7);
  Panel5 = new TPanel(this, TabSheet7, QStringLiteral("Panel5"));
  aba->addWidget(Panel5);
  auto* painel = new QGridLayout(Panel5);
  // Two plain widgets side by side form the columns, each with its own vertical layout. The calls
  // below follow the order in which the options are to appear, so the lists are broken up around
  // the controls kept in members. Qt's default tab order follows creation order as well.
  auto* esquerda = new QWidget(Panel5);
  auto* direita = new QWidget(Panel5);
  new QVBoxLayout(esquerda);
  new QVBoxLayout(direita);
  painel->addWidget(esquerda, 0, 0);
  painel->addWidget(direita, 0, 1);
  // Describes one check box for the lists below. A box made from a list is not kept in a member,
  // so the handlers cannot reach it; one that code needs later is created by a direct caixa call
  // and stored.
  struct Caixa {
    const char* nome;
    const char* coluna;
    const char* titulo;
  };
  auto caixas = [&](QWidget* pai, std::initializer_list<Caixa> lista) {
    for (const Caixa& c : lista)
      caixa(pai, QLatin1String(c.nome), QLatin1String(c.coluna), QString::fromUtf8(c.titulo), ds);
  };
  caixas(esquerda, {{"", "PERCENTUAL_FRETE_PEDIDO", "Informar Percentual Frete no Pedido"},
                    {"", "HABILITA_CRITERIO_FATURAMENTO", "Habilitar Critérios de Faturamento na Digitação do Pedido"},
                    {"", "VALIDAR_GRUPO_ICMS_PEDIDO", "Validar Grupo de ICMS no pedido"}});
  // Captions and stored values are matched by position: the first caption writes R, the second E.
  // A new choice needs an entry at the same place in both lists.
  cxRgFiltroPedido = grupo(esquerda, QStringLiteral("cxRgFiltroPedido"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"),
                           QStringLiteral("Filtrar Digitação de Pedidos por"), {QStringLiteral("Região de Venda"), QStringLiteral("Equipe de Venda")},
                           {QStringLiteral("R"), QStringLiteral("E")}, ds);
  // Choosing Ambas stores 2 and Prevalece a do Cliente stores 3. Reordering the captions alone
  // would change the meaning of rows already saved.
  cxRgFiltroCategoriaPed = grupo(esquerda, QStringLiteral("cxRgFiltroCategoriaPed"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                 QStringLiteral("Filtrar Categoria de Venda por"),
                                 {QStringLiteral("Agente"), QStringLiteral("Cliente"), QStringLiteral("Ambas"), QStringLiteral("Prevalece a do Cliente")},
                                 {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, ds);
  caixas(esquerda, {{"", "UTILIZA_LIMITE_CREDITO_RPL",
                     "Utilizar Limite de Crédito do Cliente Centralizado na Matriz (Utiliza Replicação de Dados)"}});
  DBTipoFrete = caixa(esquerda, QStringLiteral("DBTipoFrete"), QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"),
                      QStringLiteral("Validar Tipo Frete ao Gerar Romaneio"), ds);
  caixas(direita, {{"", "VALIDA_CLIENTE_DEV_ROMANEIO", "Validar Cliente Inadimplente na Montagem de Romaneio"}});
  ckUtilizaCorteAutomaticoPedido = caixa(direita, QStringLiteral("ckUtilizaCorteAutomaticoPedido"), QStringLiteral("CORTE_AUTOMATICO_PEDIDO"),
                                         QStringLiteral("Utiliza Corte Automático de Pedidos"), ds);
  caixas(direita, {{"", "EMITIR_ALERTA_PEDIDO_PENDENTE", "Emitir Alerta de Pedidos \"Pendentes\" digitados nos dias Anteriores"},
                   {"", "EMITIR_ALERT_PEDIDO_DT_FUTURA", "Emitir Alerta de Pedidos Digitados com Data de Entrega Futura"}});
  chkEspecieCobranca = caixa(direita, QStringLiteral("chkEspecieCobranca"), QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA"),
                             QStringLiteral("Buscar Espécie de Cobrança da Última Venda Faturada"), ds);
  {
    // The parent widget of the layout returned by fila becomes the parent of the controls on that
    // line. The edit is bound to the id column and nome to the description column; declaraCampo
    // links the two to a lookup further down.
    QHBoxLayout* l = fila(direita);
    QWidget* w = l->parentWidget();
    Lbl_EspecieCobranca = new TLabel(this, w, QStringLiteral("Lbl_EspecieCobranca"), QStringLiteral("Espécie Cobrança Padrão"));
    l->addWidget(Lbl_EspecieCobranca);
    edt_EspecieCobranca = edita(w, QStringLiteral("edt_EspecieCobranca"), QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO"), ds);
    B_EspecieCobranca = botao(w, QStringLiteral("B_EspecieCobranca"));
    nome(w, QStringLiteral("DESC_ESPECIE_COBRANCA_PADRAO"), ds);
    l->addStretch(1);
  }
  DBRG_TipoNomeCliente = grupo(direita, QStringLiteral("DBRG_TipoNomeCliente"), QStringLiteral("TIPO_NOME_CLIENTE"), QStringLiteral("Nome do cliente por"),
                               {QStringLiteral("Razão Social"), QStringLiteral("Nome Fantasia")}, {QStringLiteral("R"), QStringLiteral("F")}, ds);
  caixas(direita, {{"", "PED_EXIBIR_OBS_CORPO", "Exibir o Campo \"Observação do Corpo da Nota\""},
                   {"", "PED_EXIBIR_OBS_FATURAMENTO", "Exibir o Campo \"Observação Faturamento\""}});
  rdModeloImpressao = grupo(direita, QStringLiteral("rdModeloImpressao"), QStringLiteral("MODELO_IMPRESSAO_PEDIDO"),
                            QStringLiteral("Modelo Impressão (Desktop)"), {QStringLiteral("Modelo \"A\""), QStringLiteral("Modelo \" B \"")},
                            {QStringLiteral("A"), QStringLiteral("B")}, ds);
  chkValidadeDuplicidadePedido = caixa(direita, QStringLiteral("chkValidadeDuplicidadePedido"), QStringLiteral("VALIDAR_DUPLICIDADE_PEDIDO"),
                                       QStringLiteral("Pedido Desktop - Alertar duplicidade de pedido por Cliente e Data de Entrega"), ds);

  pgPedidos = new TPageControl(this, TabSheet7, QStringLiteral("pgPedidos"));
  aba->addWidget(pgPedidos, 1);
  // Gives each page its layout at once, since later lines call layout() on some of them and Qt
  // returns null for a widget without one. The tabs appear in the order of the calls below.
  auto pagina = [&](const char* nomePagina, const char* titulo) {
    auto* t = new TTabSheet(this, pgPedidos, QLatin1String(nomePagina), QString::fromUtf8(titulo));
    new QVBoxLayout(t);
    return t;
  };
  tabPedWeb = pagina("tabPedWeb", "Pedido WEB");
  TabSheet33 = pagina("TabSheet33", "Tabela de Preço");
  TabSheet34 = pagina("TabSheet34", "Custo Produto");
  TabSheet35 = pagina("TabSheet35", "Sintegra");
  TabSheet36 = pagina("TabSheet36", "Cancelamento Pedido");
  tabDataEntrega = pagina("tabDataEntrega", "Data Entrega");
  tabCampanhaVenda = pagina("tabCampanhaVenda", "Campanha Venda");
  tabHorarioDigitacao = pagina("tabHorarioDigitacao", "Horário Digitação");
  tabFechamentoPedido = pagina("tabFechamentoPedido", "Fechamento Pedido");
  tabFormaExpedicao = pagina("tabFormaExpedicao", "Forma Expedição");

  caixas(tabPedWeb, {{"", "CLIENTES_BLOQUEADOS_PEDIDOWEB", "Exibir Clientes Bloqueados no Pedido Web"},
                     {"", "OCULTA_VALOR_FATURAMENTO_WEB", "Ocultar Valor de Faturamento nos Relatórios"},
                     {"", "VISUALIZA_POPUP_ITENS", "Visualizar tela popup na inclusão dos itens"},
                     {"", "BLOQ_ALTERACAO_UND_PEDIDOWEB", "Bloquear Alteração do Tipo de Unidade"},
                     {"", "VALIDA_LINHA_PROD_PEDIDO_WEB", "Validar Linha de Produto das preferências do Agente"}});
  fecha(tabPedWeb);

  // This page nests a second page control. Its two pages have a parent other than pgPedidos, so
  // pagina cannot create them and their layouts are installed separately.
  pgTabelaPreco = new TPageControl(this, TabSheet33, QStringLiteral("pgTabelaPreco"));
  TabSheet33->layout()->addWidget(pgTabelaPreco);
  tsGeral = new TTabSheet(this, pgTabelaPreco, QStringLiteral("tsGeral"), QStringLiteral("Geral"));
  tsAtualizacaoTabelaFilha = new TTabSheet(this, pgTabelaPreco, QStringLiteral("tsAtualizacaoTabelaFilha"), QStringLiteral("Atualização Tabela Filha"));
  new QVBoxLayout(tsGeral);
  chkTabelaPrecoDescentralizada = caixa(tsGeral, QStringLiteral("chkTabelaPrecoDescentralizada"), QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"),
                                        QStringLiteral("Filtrar Tabelas de Preço por Empresa"), ds);
  caixas(tsGeral, {{"", "GRAVA_PRECO_LIBERADO_TABELA", "Considerar Preço Liberado como Valor de Tabela"},
                   {"", "RELACIONAR_ESTOQUE_TABELA", "Relacionar Coluna Estoque Comercial"},
                   {"", "LIBERAR_PRECO_ACORDO_QTDE_NEG", "Liberar Preço de Acordo com a Quantidade Negociada (Não se Aplica a Redes)"},
                   {"", "UTILIZA_WORKFLOW_TABELA_PRECO", "Utiliza Workflow para Aprovação de Tabela de Preços"},
                   {"", "ITEM_PEDIDO_ABAIXO_TABELA",
                    "Permite incluir Item de Pedido com Preço menor que o Valor Mínimo (Para posterior Aprovação)"}});
  fecha(tsGeral);
  new QVBoxLayout(tsAtualizacaoTabelaFilha);
  // A local pointer is enough: the group belongs to its parent in Qt's ownership tree and no
  // handler addresses it. The two product boxes that follow are placed on the page itself, outside
  // this frame.
  auto* propaga = new TGroupBox(this, tsAtualizacaoTabelaFilha, QString(),
                                QStringLiteral("Propagar a atualização dos campos selecionados abaixo nas tabelas filhas:"));
  new QVBoxLayout(propaga);
  tsAtualizacaoTabelaFilha->layout()->addWidget(propaga);
  caixas(propaga, {{"", "PERMITE_DESCONTO", "Permite Desconto"},
                   {"", "VENDA_LIBERADA", "Venda Liberada"},
                   {"", "PERMITE_ALTERAR_PRECO_VENDA", "Permite Alterar Preço na Venda"},
                   {"", "SOBCONSULTA", "Sob Consulta"},
                   {"", "FORMA_APURACAO_VOLUME_VENDIDO", "Forma Apuração Volume Vendido"}});
  caixas(tsAtualizacaoTabelaFilha,
         {{"", "INSERE_PRODUTO_BASE", "Inserir produtos que existem na tabela Base e que não existem nas tabelas atualizadas"},
          {"", "EXCLUI_PRODUTO_BASE", "Excluir produtos nas tabelas atualizadas que não existem na tabela Base"}});
  fecha(tsAtualizacaoTabelaFilha);

  {
    QHBoxLayout* l = fila(TabSheet34);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Índice Taxa Financeira")));
    DBEdit20 = edita(w, QStringLiteral("DBEdit20"), QStringLiteral("CODIGO_INDICE_TAXA_CUSTO"), ds);
    b_indice_taxa = botao(w, QStringLiteral("b_indice_taxa"));
    nome(w, QStringLiteral("DESCRICAO_INDICE_TAXA_CUSTO"), ds);
    l->addStretch(1);
  }
  fecha(TabSheet34);
  caixas(TabSheet35, {{"", "CONSULTA_SINTEGRA", "Realiza Consulta de Clientes Normais"},
                      {"", "CONSULTA_SINTEGRA_ZUDOZIRA", "Realiza Consulta de Clientes Zudozira"}});
  fecha(TabSheet35);

  chkCancelarAutPedidos = caixa(TabSheet36, QStringLiteral("chkCancelarAutPedidos"), QStringLiteral("CANCELAR_AUT_PEDIDOS"),
                                QStringLiteral("Cancelar Automaticamente Pedidos não Adicionados em Romaneio"), ds);
  {
    QHBoxLayout* l = fila(TabSheet36);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Após")));
    edtDiasCancelamento = edita(w, QStringLiteral("edtDiasCancelamento"), QStringLiteral("DIAS_CANCELAMENTO_PEDIDO"), ds);
    edtDiasCancelamento->setToolTip(
        QStringLiteral("Se data entrega informada no pedido o período será verificado pela data entrega, senão pela data emissão"));
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Dias da Data de Entrega/Emissão")));
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Horário da Execução")));
    edtHorarioCancelamentoPedido = new TMaskEdit(this, w, QStringLiteral("edtHorarioCancelamentoPedido"));
    declaraHora(edtHorarioCancelamentoPedido, QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO"), QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED"));
    l->addStretch(1);
  }
  grbExcecaoAgentes = new TGroupBox(this, TabSheet36, QStringLiteral("grbExcecaoAgentes"), QStringLiteral("Exceção por Agente de Venda"));
  TabSheet36->layout()->addWidget(grbExcecaoAgentes);
  auto* excecoes = new QVBoxLayout(grbExcecaoAgentes);
  {
    QHBoxLayout* l = fila(grbExcecaoAgentes);
    btnAdicionarExcecaoAgente = botao(l->parentWidget(), QStringLiteral("btnAdicionarExcecaoAgente"), QStringLiteral("Adiciona"));
    btnExcluirExcecaoAgente = botao(l->parentWidget(), QStringLiteral("btnExcluirExcecaoAgente"), QStringLiteral("Exclui"));
    l->addStretch(1);
  }
  cxGridExcecaoPorAgenteVendas = new TcxGridDBTableView(this, grbExcecaoAgentes, QStringLiteral("cxGridExcecaoPorAgenteVendas"));
  // The number of days is the one column of this grid that can be typed. Code and name come from
  // the agent lookup and stay read-only; an edited number is saved when its row is posted.
  TColumn dias{QStringLiteral("DIAS_CANCELAMENTO"), QStringLiteral("Dias Cancelamento"), 120};
  dias.Editable = true;
  dias.DisplayFormat = QStringLiteral("0");
  cxGridExcecaoPorAgenteVendas->setColumns(
      {readOnlyColumn("CODIGO_REPRESENTANTE", "Código", 80), readOnlyColumn("NOME_FANTASIA", "Razão Social", 260), dias});
  cxGridExcecaoPorAgenteVendas->setDataSource(&DS_ExcecaoPorAgenteVendas);
  excecoes->addWidget(cxGridExcecaoPorAgenteVendas, 1);

  // The code fields.
  {
    TCampoCodigoXE& c = declaraCampo(edt_EspecieCobranca, B_EspecieCobranca, QStringLiteral("DESC_ESPECIE_COBRANCA_PADRAO"),
                                     sql::kEspeciesCobranca, 1, 2);
    // Here the description comes from a function: RetornaValor reads DESCRICAO from the row whose
    // ID_ESPECIE_COBRANCA equals the code. The index field below names its table and columns
    // instead and sets no function.
    c.Descricao = [](const QVariant& codigo) {
      return RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                          QString(), codigo.toString());
    };
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit20, b_indice_taxa, QStringLiteral("DESCRICAO_INDICE_TAXA_CUSTO"), sql::kIndices, 1, 2);
    c.Tabela = QStringLiteral("ZORDA_FIN.INDICE");
    c.ColunaDescricao = QStringLiteral("DESCRICAO");
    c.ColunaChave = QStringLiteral("CODIGO_INDICE");
  }

  // Handlers; the enabling routines also follow the row's value as it loads.
  auto segue = [this](TDBCheckBox* c, void (TF_ParametrosVendaDetalhe::*h)(TComponent*)) {
    // toggled fires on each change of the tick, whether a click or code caused it. The box is also
    // the context object, so Qt removes the connection when the box is destroyed.
    QObject::connect(c, &QCheckBox::toggled, c, [this, c, h](bool) { (this->*h)(c); });
  };
  segue(chkEspecieCobranca, &TF_ParametrosVendaDetalhe::chkEspecieCobrancaClick);
  segue(chkValidadeDuplicidadePedido, &TF_ParametrosVendaDetalhe::chkEspecieCobrancaClick);
  segue(chkCancelarAutPedidos, &TF_ParametrosVendaDetalhe::chkCancelarAutPedidosClick);
  // Bound through OnClick and not through segue, because this handler runs a query and may open a
  // warning, neither of which belongs to the loading of a row.
  chkTabelaPrecoDescentralizada->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::chkTabelaPrecoDescentralizadaClick);
  btnAdicionarExcecaoAgente->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAdicionarExcecaoAgenteClick);
  btnExcluirExcecaoAgente->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnExcluirExcecaoAgenteClick);
  // toggled is silent when the tick does not change, so boxes that start empty and load an
  // unticked value would send no signal. These direct calls set the starting state, and they must
  // follow the creation of the controls that the handlers touch.
  chkEspecieCobrancaClick(chkEspecieCobranca);
  chkCancelarAutPedidosClick(chkCancelarAutPedidos);

  Q_ExcecaoPorAgenteVendas.name = QStringLiteral("Q_ExcecaoPorAgenteVendas");
  Q_ExcecaoPorAgenteVendas.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  Q_ExcecaoPorAgenteVendas.sql().setText(sql::kExcecaoPorAgenteVendas);
  // Changes wait in the cache until applyUpdates. Only the post has a hook for that below, so
  // btnExcluirExcecaoAgenteClick has to apply its delete by hand.
  Q_ExcecaoPorAgenteVendas.setCachedUpdates(true);
  Q_ExcecaoPorAgenteVendas.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN"));
  // NOME_FANTASIA is looked up in the agent's own table and only shown here, so an empty flag set
  // keeps it out of the update. The key column tells the update which row is meant.
  Q_ExcecaoPorAgenteVendas.afterOpen = [](DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_PARAMETROS_EXCECAO_AGT_CAN")});
    SetFlagField(d, {QStringLiteral("NOME_FANTASIA")}, zorda::data::ProviderFlags());
  };
  // A new row starts with 0 days, which the user can then type over in the grid; the add button
  // supplies the agent.
  Q_ExcecaoPorAgenteVendas.afterInsert = [this](DataSet& d) {
    d.fieldByName(QStringLiteral("ID_PARAMETROS_EXCECAO_AGT_CAN")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PARAMETROS_EXCECAO_AGT_CAN")));
    d.fieldByName(QStringLiteral("DIAS_CANCELAMENTO")).setAsInteger(0);
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };
  // Every post is written at once.
  Q_ExcecaoPorAgenteVendas.afterPost = [](DataSet& d) {
    d.applyUpdates();
    d.commitUpdates();
  };
}

// Runs each time the page is shown and removes bold, italic and underline from the two filter
// groups. Family and size stay as they are, because the current font is copied, changed and set
// again.
void TF_ParametrosVendaDetalhe::TabSheet7Show(TComponent*) {
  for (QWidget* g : {static_cast<QWidget*>(cxRgFiltroPedido), static_cast<QWidget*>(cxRgFiltroCategoriaPed)}) {
    QFont f = g->font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    g->setFont(f);
  }
}

// The edit decides for its line: button and label copy its isEnabled(), which in Qt is also false
// while a parent is disabled. The state is read from the box and not from the sender, so
// montaAbaPedido can call this directly.
void TF_ParametrosVendaDetalhe::chkEspecieCobrancaClick(TComponent*) {
  const bool habilitado = chkEspecieCobranca->isChecked();
  edt_EspecieCobranca->setEnabled(habilitado);
  B_EspecieCobranca->setEnabled(edt_EspecieCobranca->isEnabled());
  Lbl_EspecieCobranca->setEnabled(edt_EspecieCobranca->isEnabled());
}

void TF_ParametrosVendaDetalhe::chkTabelaPrecoDescentralizadaClick(TComponent*) {
  // Only the user's click runs here (loading the row's value does not).
  if (!Lista() || !linhaEmEdicao())
    return;
  const bool marcado = chkTabelaPrecoDescentralizada->isChecked();
  // The return value is ignored because a conflict arrives as an exception. The catch takes the
  // silent abort and database errors alike, writes the opposite of the new tick and throws again,
  // so the caller still sees the failure. Ticking the box, for example, puts 0 back on a conflict.
  try {
    ExisteInconsistenciaNumeroTabela(marcado, empresaDaLinha());
  } catch (...) {
    // The click is cancelled: the check box and the column go back to what they were.
    linha().fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).setAsString(marcado ? QStringLiteral("0") : QStringLiteral("1"));
    throw;
  }
}

// Looks for repeated table numbers under the setting about to apply. It returns false when the row
// is not being edited or nothing is repeated, and otherwise leaves through abortSilently, so no
// caller ever receives true. The new setting goes in as 1 or 0, which lets one statement serve
// both directions.
bool TF_ParametrosVendaDetalhe::ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa) {
  if (!linhaEmEdicao())
    return false;
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(sql::kNumerosTabelaRepetidos);
  q.paramByName(QStringLiteral("descentralizada")).setAsInteger(Descentralizada ? 1 : 0);
  q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa);
  q.open();
  if (q.isEmpty())
    return false;
  QString texto = QStringLiteral("As Tabelas à seguir estão com número idênticos:");
  for (q.first(); !q.eof(); q.next())
    texto += u'\r' + QStringLiteral("-> ") + q.fieldByName(QStringLiteral("TABELA")).asString();
  texto += QStringLiteral("\r\r");
  // The rule differs by direction, as the texts say: with the option on, a number may not repeat
  // within one company; with it off, it may not repeat at all. Number 5 used in companies 1 and 2
  // therefore blocks only the unticking.
  texto += Descentralizada ? QStringLiteral("Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar "
                                            "Tabela de Preço por Empresa\".")
                           : QStringLiteral("Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de "
                                            "Preço por Empresa\".");
  // Closed before the modal message, so the result set is not held open while the user reads.
  q.close();
  MessageBox(texto, QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
  zorda::data::abortSilently();
}

void TF_ParametrosVendaDetalhe::chkCancelarAutPedidosClick(TComponent*) {
  const bool habilitado = chkCancelarAutPedidos->isChecked();
  corDeEdicao(edtHorarioCancelamentoPedido, habilitado);
  corDeEdicao(edtDiasCancelamento, habilitado);
  // Disabling the group also blocks the grid inside it, because in Qt a disabled parent disables
  // its children. That is why the grid has no line of its own here.
  grbExcecaoAgentes->setEnabled(habilitado);
  btnAdicionarExcecaoAgente->setEnabled(habilitado);
  btnExcluirExcecaoAgente->setEnabled(habilitado);
}

void TF_ParametrosVendaDetalhe::btnAdicionarExcecaoAgenteClick(TComponent*) {
  const QVariant agente = F_PesquisaGlobalXE->Open(sql::agentesSemExcecao(empresaTexto()), 1, 2, 1, pgWordSearch);
  if (agente.isNull() || !agente.isValid())
    return;
  if (!Q_ExcecaoPorAgenteVendas.isActive())
    Q_ExcecaoPorAgenteVendas.open();
  // append runs afterInsert, which sets key, company and 0 days; agent code and name come next,
  // and post ends in afterPost, which writes the row. The fields have to be filled before the
  // post, or the written record would lack its agent.
  Q_ExcecaoPorAgenteVendas.append();
  Q_ExcecaoPorAgenteVendas.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(agente);
  // Fetched so the grid can show the name at once, since the list is not read again after the
  // post.
  Q_ExcecaoPorAgenteVendas.fieldByName(QStringLiteral("NOME_FANTASIA"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CODIGO_REPRESENTANTE"),
                             QString(), agente));
  Q_ExcecaoPorAgenteVendas.post();
}

void TF_ParametrosVendaDetalhe::btnExcluirExcecaoAgenteClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (!Q_ExcecaoPorAgenteVendas.isActive() || Q_ExcecaoPorAgenteVendas.isEmpty())
    return;
  // The delete is only cached at this point. Without applyUpdates the row would leave the grid but
  // remain in the table, and commitUpdates then clears the cache so the same change is not sent
  // twice.
  Q_ExcecaoPorAgenteVendas.deleteRecord();
  Q_ExcecaoPorAgenteVendas.applyUpdates();
  Q_ExcecaoPorAgenteVendas.commitUpdates();
}

}  // namespace zorda::salesparams
