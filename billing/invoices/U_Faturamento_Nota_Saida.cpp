/*
 * Edits one invoice of the billed-invoice list: header, items, transport, discounts, taxation and
 * titles. The header row belongs to the list and is reached through lista_, while the details live
 * in this form's own queries, filtered by sequencialNota(). Changes to items, discounts or freight
 * lead to Atualiza_Totais, which writes the sums back into the header row. The item buttons, tax
 * generation and a new discount first call gravaNota, so that pending header changes are stored
 * before work that depends on them. Closing the form runs Grava once more and refreshes the list's
 * total.
 */
#include "billing/invoices/U_Faturamento_Nota_Saida.h"

#include "billing/invoices/U_Faturamento_Nota_Saida_Item.h"
#include "billing/invoices/U_Faturamento_Nota_Saida_sql.h"
#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/LogAuditoria.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

namespace {

namespace sql = sql_nota_saida;

// The day comes from RetornaDataServidor rather than the local clock, so audit lines written on
// different machines agree. 5 March is written as 05/03 and the four-digit year.
QString dataAuditoria() { return zorda::framework::RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy")); }

// F3 in a code edit presses its lookup button.
TKeyEvent comF3(TSpeedButton* botao) {
  // The key is cleared before the click, so that F3 counts as handled by the time the lookup takes
  // over; other keys pass through unchanged.
  return [botao](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      botao->Click();
    }
  };
}

// Turns a key into text that can be joined to a SQL statement: 1234567.0 gives 1234567, with no
// fraction or exponent, and 12.5 gives 12.5. QString::number ignores the user's locale, so the
// decimal mark is a point. The cast requires values within the range of qint64.
QString texto(double v) { return v == qint64(v) ? QString::number(qint64(v)) : QString::number(v, 'g', 15); }

}  // namespace

// The order of the build steps matters: buildLayout binds grids to the data sources, and
// buildMenus refers to the tabs and buttons that buildLayout creates. MainTable is the list's
// query, so this form works on a row it does not own and the list must outlive it.
TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(TComponent* owner, TF_Nota_Faturada* lista)
    : TF_DetailGrid2(owner, QStringLiteral("F_Faturamento_Nota_Saida")), lista_(lista) {
  buildQueries();
  buildLayout();
  buildMenus();
  MainTable = &lista_->Q_Nota_Fiscal;
  F_Faturamento_Nota_Saida_Item = zorda::ui::create<TF_Faturamento_Nota_Saida_Item>(this, this);
}

// Components are destroyed here, while the query and data source members still exist. Members go
// only after this body has run, so the bound controls cannot be left pointing at destroyed data
// sources.
TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida() { destroyComponents(); }

// Prepares the statements and dataset events without opening a query; opening needs the invoice
// key and happens in abreItens, abreTitulos and Atualiza_Totais.
void TF_Faturamento_Nota_Saida::buildQueries() {
  zorda::data::Connection* db = &zorda::framework::DataModule_Library->Database1;
  for (zorda::data::Query* q : {&Q_Item_Saida, &Q_Desconto_Nota, &Q_Tributacao_Saida, &Q_Totais, &Q_Titulos, &Q_Total_Desconto})
    q->setConnection(db);
  Q_Item_Saida.sql().setText(QString::fromUtf8(sql::itemSaida()));
  // With cached updates a posted row stays on the client until applyUpdates sends it. The insert,
  // update and delete statements come from Upd_Item_Saida, so the select itself need not be
  // updatable.
  Q_Item_Saida.setCachedUpdates(true);
  Upd_Item_Saida.modifySql().setText(QString::fromUtf8(sql::modificaItem()));
  Upd_Item_Saida.insertSql().setText(QString::fromUtf8(sql::insereItem()));
  Upd_Item_Saida.deleteSql().setText(QString::fromUtf8(sql::excluiItem()));
  Q_Item_Saida.setUpdateObject(&Upd_Item_Saida);
  // Formats are set again after each opening, since they belong to the fields of the open result.
  // The null test lets one handler serve both item statements, even if one of them lacks a column.
  Q_Item_Saida.afterOpen = [](zorda::data::DataSet& ds) {
    for (const auto& [campo, formato] : {std::pair{"VALOR_UNITARIO", ",0.000"}, std::pair{"QUANTIDADE", ",0.000"},
                                         std::pair{"VALOR_TOTAL", ",0.00"}, std::pair{"DESCONTO", "0.00"},
                                         std::pair{"VALOR_UNITARIO_PAUTA", "0.000"}})
      if (zorda::data::Field* f = ds.findField(QLatin1String(campo)))
        f->setDisplayFormat(QLatin1String(formato));
  };
  // The handlers form a chain: a new record gets its key and defaults, beforePost completes the
  // row, and afterPost and afterDelete do the audit, weight and lot work.
  Q_Item_Saida.onNewRecord = [this](zorda::data::DataSet& ds) { Q_Item_SaidaNewRecord(ds); };
  Q_Item_Saida.beforePost = [this](zorda::data::DataSet& ds) { Q_Item_SaidaBeforePost(ds); };
  Q_Item_Saida.afterPost = [this](zorda::data::DataSet& ds) { Q_Item_SaidaAfterPost(ds); };
  Q_Item_Saida.afterDelete = [this](zorda::data::DataSet& ds) { Q_Item_SaidaAfterDelete(ds); };

  Q_Desconto_Nota.sql().setText(QString::fromUtf8(sql::descontoNota()));
  Q_Desconto_Nota.setCachedUpdates(true);
  Upd_Desconto_Nota.modifySql().setText(QString::fromUtf8(sql::modificaDesconto()));
  Upd_Desconto_Nota.insertSql().setText(QString::fromUtf8(sql::insereDesconto()));
  Upd_Desconto_Nota.deleteSql().setText(QString::fromUtf8(sql::excluiDesconto()));
  Q_Desconto_Nota.setUpdateObject(&Upd_Desconto_Nota);
  // Discounts do not wait in the cache as long as items may: Q_Desconto_NotaAfterPost applies each
  // post at once.
  Q_Desconto_Nota.beforePost = [this](zorda::data::DataSet& ds) { Q_Desconto_NotaBeforePost(ds); };
  Q_Desconto_Nota.afterPost = [this](zorda::data::DataSet& ds) { Q_Desconto_NotaAfterPost(ds); };
  Q_Tributacao_Saida.sql().setText(QString::fromUtf8(sql::tributacaoSaida()));
  // This is the ordinary variant; Atualiza_Totais sets the statement again for the invoice at hand
  // before opening it.
  Q_Totais.sql().setText(sql::totais(false));
  Q_Titulos.sql().setText(QString::fromUtf8(sql::titulos()));
  Q_Total_Desconto.sql().setText(QString::fromUtf8(sql::totalDesconto()));
}

// Creates the controls page by page and connects the events at the end, when the buttons and pages
// they refer to exist. Header controls are bound to ds, the list's data source, and the grids to
// this form's own sources. Field names are plain strings, so a column renamed in the SQL must be
// renamed here too.
void TF_Faturamento_Nota_Saida::buildLayout() {
  setCaption(QStringLiteral("Detalhes Nota Fiscal"));
  zorda::data::DataSource* ds = &lista_->DS_Nota_Fiscal;
  // The form owns the control as a component, while pai is the widget it is drawn in; the same
  // split holds for the three helpers below.
  auto dbEdit = [&](QWidget* pai, const char* nome, const char* campo, zorda::data::DataSource* fonte) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(fonte);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  auto dbText = [&](QWidget* pai, const char* nome, const char* campo, zorda::data::DataSource* fonte) {
    auto* t = new TDBText(this, pai, QLatin1String(nome));
    t->setDataSource(fonte);
    t->setDataField(QLatin1String(campo));
    return t;
  };
  auto botao = [&](QWidget* pai, const char* nome, const char* caption) {
    return new TSpeedButton(this, pai, QLatin1String(nome), QString::fromUtf8(caption));
  };
  auto rotulo = [&](QWidget* pai, const char* caption) {
    return new TLabel(this, pai, QString(), QString::fromUtf8(caption));
  };

  auto* corpo = new QVBoxLayout(ClientArea);
  corpo->setContentsMargins(0, 0, 0, 0);
  Panel_Cabecalho = new TPanel(this, ClientArea, QStringLiteral("Panel_Cabecalho"));
  auto* cab = new QGridLayout(Panel_Cabecalho);
  DBEdit_Nota = dbEdit(Panel_Cabecalho, "DBEdit_Nota", "NOTA_SAIDA", ds);
  DBEdit_Especie = dbEdit(Panel_Cabecalho, "DBEdit_Especie", "ESPECIE", ds);
  DBEdit_Serie = dbEdit(Panel_Cabecalho, "DBEdit_Serie", "SERIE", ds);
  DBEdit_Pedido = dbEdit(Panel_Cabecalho, "DBEdit_Pedido", "NUMERO_PEDIDO", ds);
  b_pedido = botao(Panel_Cabecalho, "b_pedido", "...");
  DBEdit_Cliente = dbEdit(Panel_Cabecalho, "DBEdit_Cliente", "CODIGO_CLIENTE", ds);
  b_cliente = botao(Panel_Cabecalho, "b_cliente", "...");
  DBText_RazaoSocial = dbText(Panel_Cabecalho, "DBText_RazaoSocial", "RAZAO_SOCIAL", ds);
  DBEdit_Categoria = dbEdit(Panel_Cabecalho, "DBEdit_Categoria", "SEQUENCIAL_CATEGORIA_PEDIDO", ds);
  b_categoria = botao(Panel_Cabecalho, "b_categoria", "...");
  DBText_Categoria = dbText(Panel_Cabecalho, "DBText_Categoria", "DESCRICAO_CATEGORIA", ds);
  DBDate_Emissao = new TDBDateEdit(this, Panel_Cabecalho, QStringLiteral("DBDate_Emissao"));
  DBDate_Emissao->setDataSource(ds);
  DBDate_Emissao->setDataField(QStringLiteral("DATA_EMISSAO"));
  DBDate_Saida = new TDBDateEdit(this, Panel_Cabecalho, QStringLiteral("DBDate_Saida"));
  DBDate_Saida->setDataSource(ds);
  DBDate_Saida->setDataField(QStringLiteral("DATA_SAIDA"));
  Label_Selo = new TLabel(this, Panel_Cabecalho, QStringLiteral("Label_Selo"), QStringLiteral("Selo Fiscal"));
  Label_SeloDigito = new TLabel(this, Panel_Cabecalho, QStringLiteral("Label_SeloDigito"), QStringLiteral("Díg."));
  Label_SeloSerie = new TLabel(this, Panel_Cabecalho, QStringLiteral("Label_SeloSerie"), QStringLiteral("Série"));
  DBEdit_SeloNumero = dbEdit(Panel_Cabecalho, "DBEdit_SeloNumero", "SELO_FISCAL_NUMERO", ds);
  DBEdit_SeloDigito = dbEdit(Panel_Cabecalho, "DBEdit_SeloDigito", "SELO_FISCAL_DIGITO", ds);
  DBEdit_SeloSerie = dbEdit(Panel_Cabecalho, "DBEdit_SeloSerie", "SELO_FISCAL_SERIE", ds);
  // Titles go on row 0 with their controls below on row 1. The column advances in the second
  // addWidget, so a title and its control share it: "Número" takes column 0 and "Saída" column 4.
  int col = 0;
  for (auto [titulo, w] : {std::pair<const char*, QWidget*>{"Número", DBEdit_Nota}, {"Espécie", DBEdit_Especie},
                           {"Série", DBEdit_Serie}, {"Emissão", DBDate_Emissao}, {"Saída", DBDate_Saida}}) {
    cab->addWidget(rotulo(Panel_Cabecalho, titulo), 0, col);
    cab->addWidget(w, 1, col++);
  }
  cab->addWidget(rotulo(Panel_Cabecalho, "Pedido"), 2, 0);
  cab->addWidget(DBEdit_Pedido, 3, 0);
  cab->addWidget(b_pedido, 3, 1);
  cab->addWidget(rotulo(Panel_Cabecalho, "Cliente"), 2, 2);
  cab->addWidget(DBEdit_Cliente, 3, 2);
  cab->addWidget(b_cliente, 3, 3);
  cab->addWidget(DBText_RazaoSocial, 3, 4);
  cab->addWidget(rotulo(Panel_Cabecalho, "Categoria Nota"), 4, 0);
  cab->addWidget(DBEdit_Categoria, 5, 0);
  cab->addWidget(b_categoria, 5, 1);
  cab->addWidget(DBText_Categoria, 5, 2, 1, 3);
  cab->addWidget(Label_Selo, 6, 0);
  cab->addWidget(DBEdit_SeloNumero, 7, 0);
  cab->addWidget(Label_SeloDigito, 6, 1);
  cab->addWidget(DBEdit_SeloDigito, 7, 1);
  cab->addWidget(Label_SeloSerie, 6, 2);
  cab->addWidget(DBEdit_SeloSerie, 7, 2);
  corpo->addWidget(Panel_Cabecalho);

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  TS_Itens = new TTabSheet(this, PageControl1, QStringLiteral("TS_Itens"), QStringLiteral("&Itens"));
  TS_Transporte = new TTabSheet(this, PageControl1, QStringLiteral("TS_Transporte"), QStringLiteral("Trans&porte"));
  TS_Valores = new TTabSheet(this, PageControl1, QStringLiteral("TS_Valores"), QStringLiteral("&Valores"));
  TS_Titulos = new TTabSheet(this, PageControl1, QStringLiteral("TS_Titulos"), QStringLiteral("Tít&ulos"));
  corpo->addWidget(PageControl1, 1);

  // "&Itens"
  auto* itens = new QVBoxLayout(TS_Itens);
  auto* linhaItens = new QHBoxLayout;
  DBGrid_Itens = new TDBGrid(this, TS_Itens, QStringLiteral("DBGrid_Itens"));
  DBGrid_Itens->ReadOnly = true;
  DBGrid_Itens->setDataSource(&DS_Item_Saida);
  DBGrid_Itens->setColumns({readOnlyColumn("CODIGO_PRODUTO", "Produto", 55), readOnlyColumn("DESCRICAO_PRODUTO", "Descrição", 220),
                            readOnlyColumn("QUANTIDADE", "Qtde", 70), readOnlyColumn("PESO", "Peso", 70),
                            readOnlyColumn("DESCRICAO_TIPO_UNIDADE", "Unidade", 60),
                            readOnlyColumn("VALOR_UNITARIO", "Valor Unitário", 80),
                            readOnlyColumn("VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 80),
                            readOnlyColumn("DESCONTO", "Desc. (%)", 55), readOnlyColumn("VALOR_TOTAL", "Valor Total", 85)});
  // Sorting works on the grid's dataset order and needs no edit rights, so it stays available on a
  // locked invoice.
  DBGrid_Itens->OnTitleClick = [this](TComponent*, int coluna) { zorda::framework::OrdenaPorColuna(DBGrid_Itens, coluna); };
  linhaItens->addWidget(DBGrid_Itens, 1);
  Panel_BotoesItens = new TPanel(this, TS_Itens, QStringLiteral("Panel_BotoesItens"));
  auto* botoesItens = new QVBoxLayout(Panel_BotoesItens);
  b_adiciona_item = botao(Panel_BotoesItens, "b_adiciona_item", "&Adiciona");
  b_modifica_item = botao(Panel_BotoesItens, "b_modifica_item", "&Modifica");
  b_exclui_item = botao(Panel_BotoesItens, "b_exclui_item", "&Exclui");
  for (TSpeedButton* b : {b_adiciona_item, b_modifica_item, b_exclui_item})
    botoesItens->addWidget(b);
  botoesItens->addStretch(1);
  linhaItens->addWidget(Panel_BotoesItens);
  itens->addLayout(linhaItens, 1);
  auto* volumes = new TGroupBox(this, TS_Itens, QStringLiteral("GroupBox_Volumes"), QStringLiteral("&Características dos Volumes"));
  auto* vol = new QGridLayout(volumes);
  DBEdit_EspecieVolumes = dbEdit(volumes, "DBEdit_EspecieVolumes", "ESPECIE_VOLUMES", ds);
  DBEdit_QuantidadeVolumes = dbEdit(volumes, "DBEdit_QuantidadeVolumes", "QUANTIDADE_VOLUMES", ds);
  DBEdit_Marca = dbEdit(volumes, "DBEdit_Marca", "MARCA", ds);
  DBEdit_PesoLiquido = dbEdit(volumes, "DBEdit_PesoLiquido", "PESO_LIQUIDO", ds);
  DBEdit_PesoBruto = dbEdit(volumes, "DBEdit_PesoBruto", "PESO_BRUTO", ds);
  DBText_TotalProdutos = dbText(volumes, "DBText_TotalProdutos", "TOTAL_PRODUTOS", ds);
  col = 0;
  for (auto [titulo, w] : {std::pair<const char*, QWidget*>{"Espécie", DBEdit_EspecieVolumes}, {"Quantidade", DBEdit_QuantidadeVolumes},
                           {"Marca", DBEdit_Marca}, {"Peso Líquido", DBEdit_PesoLiquido}, {"Peso Bruto", DBEdit_PesoBruto},
                           {"Total Produtos", DBText_TotalProdutos}}) {
    vol->addWidget(rotulo(volumes, titulo), 0, col);
    vol->addWidget(w, 1, col++);
  }
  itens->addWidget(volumes);
  itens->addWidget(rotulo(TS_Itens, "&Observação Corpo"));
  DBMemo_ObservacaoCorpo = new TDBMemo(this, TS_Itens, QStringLiteral("DBMemo_ObservacaoCorpo"));
  DBMemo_ObservacaoCorpo->setDataSource(ds);
  DBMemo_ObservacaoCorpo->setDataField(QStringLiteral("OBSERVACOES_CORPO"));
  itens->addWidget(DBMemo_ObservacaoCorpo);

  // "Trans&porte"
  auto* transp = new QGridLayout(TS_Transporte);
  DBEdit_Transportadora = dbEdit(TS_Transporte, "DBEdit_Transportadora", "SEQUENCIAL_TRANSPORTADORA", ds);
  b_transportadora = botao(TS_Transporte, "b_transportadora", "...");
  DBText_Transportadora = dbText(TS_Transporte, "DBText_Transportadora", "RAZAO_SOCIAL_TRANSPORTADORA", ds);
  DBEdit_Frete = dbEdit(TS_Transporte, "DBEdit_Frete", "FRETE", ds);
  DBEdit_AliquotaFrete = dbEdit(TS_Transporte, "DBEdit_AliquotaFrete", "ALIQUOTA_FRETE", ds);
  DBRadio_TipoFrete = new TDBRadioGroup(this, TS_Transporte, QStringLiteral("DBRadio_TipoFrete"), QStringLiteral("Tipo Frete"));
  DBRadio_TipoFrete->setItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
  // Values pairs with the items by position: choosing CIF stores C in TIPO_FRETE and FOB stores F.
  // Both lists must keep the same order and length.
  DBRadio_TipoFrete->Values = {QStringLiteral("C"), QStringLiteral("F")};
  DBRadio_TipoFrete->setDataSource(ds);
  DBRadio_TipoFrete->setDataField(QStringLiteral("TIPO_FRETE"));
  transp->addWidget(rotulo(TS_Transporte, "Transportadora"), 0, 0);
  transp->addWidget(DBEdit_Transportadora, 1, 0);
  transp->addWidget(b_transportadora, 1, 1);
  transp->addWidget(DBText_Transportadora, 1, 2);
  transp->addWidget(rotulo(TS_Transporte, "Valor Frete"), 2, 0);
  transp->addWidget(DBEdit_Frete, 3, 0);
  transp->addWidget(rotulo(TS_Transporte, "Alíquota Frete"), 2, 2);
  transp->addWidget(DBEdit_AliquotaFrete, 3, 2);
  transp->addWidget(rotulo(TS_Transporte, "%"), 3, 3);
  transp->addWidget(DBRadio_TipoFrete, 4, 0, 1, 3);
  transp->setRowStretch(5, 1);

  // "&Valores"
  auto* valores = new QVBoxLayout(TS_Valores);
  auto* totais = new TGroupBox(this, TS_Valores, QStringLiteral("GroupBox_Totais"), QStringLiteral("Totais Nota"));
  auto* tot = new QHBoxLayout(totais);
  lbl_produtos = new TLabel(this, totais, QStringLiteral("lbl_produtos"));
  lbl_descontos = new TLabel(this, totais, QStringLiteral("lbl_descontos"));
  lbl_total = new TLabel(this, totais, QStringLiteral("lbl_total"));
  for (auto [titulo, l] : {std::pair<const char*, TLabel*>{"Produtos", lbl_produtos}, {"Descontos", lbl_descontos},
                           {"Total", lbl_total}}) {
    tot->addWidget(rotulo(totais, titulo));
    tot->addWidget(l);
  }
  valores->addWidget(totais);
  auto* descontos = new TGroupBox(this, TS_Valores, QStringLiteral("GroupBox_Descontos"), QStringLiteral("&Descontos"));
  auto* desc = new QHBoxLayout(descontos);
  DBGrid_Descontos = new TDBGrid(this, descontos, QStringLiteral("DBGrid_Descontos"));
  DBGrid_Descontos->setDataSource(&DS_Desconto_Nota);
  {
    // readOnlyColumn yields a locked column, so both flags are reversed for the two columns the
    // user may type in. The user enters the description of the type, and Q_Desconto_NotaBeforePost
    // derives the stored code from it.
    TColumn tipo = readOnlyColumn("DESCRICAO_TIPO", "Tipo", 120);
    tipo.ReadOnly = false;
    tipo.Editable = true;
    TColumn valor = readOnlyColumn("VALOR", "Valor", 90);
    valor.ReadOnly = false;
    valor.Editable = true;
    DBGrid_Descontos->setColumns({tipo, valor});
  }
  desc->addWidget(DBGrid_Descontos, 1);
  Panel_BotoesDescontos = new TPanel(this, descontos, QStringLiteral("Panel_BotoesDescontos"));
  auto* botoesDesc = new QVBoxLayout(Panel_BotoesDescontos);
  b_adiciona_desconto = botao(Panel_BotoesDescontos, "b_adiciona_desconto", "A&diciona");
  b_modifica_desconto = botao(Panel_BotoesDescontos, "b_modifica_desconto", "Modi&fica");
  b_exclui_desconto = botao(Panel_BotoesDescontos, "b_exclui_desconto", "E&xclui");
  for (TSpeedButton* b : {b_adiciona_desconto, b_modifica_desconto, b_exclui_desconto})
    botoesDesc->addWidget(b);
  botoesDesc->addStretch(1);
  desc->addWidget(Panel_BotoesDescontos);
  valores->addWidget(descontos, 1);
  auto* tributos = new TGroupBox(this, TS_Valores, QStringLiteral("GroupBox_Tributacao"), QStringLiteral("&Tributação de Impostos"));
  auto* trib = new QHBoxLayout(tributos);
  DBGrid_Tributacao = new TDBGrid(this, tributos, QStringLiteral("DBGrid_Tributacao"));
  DBGrid_Tributacao->ReadOnly = true;
  DBGrid_Tributacao->setDataSource(&DS_Tributacao_Saida);
  DBGrid_Tributacao->setColumns({readOnlyColumn("DESCRICAO_IMPOSTO", "Imposto", 90),
                                 readOnlyColumn("DESCRICAO_TRIBUTACAO", "Tributação", 90),
                                 readOnlyColumn("CODIGO_NATUREZA_OPERACAO", "Natureza Operação", 90),
                                 readOnlyColumn("BASE_CALCULO", "Base Cálculo", 90), readOnlyColumn("ALIQUOTA", "Alíquota", 60),
                                 readOnlyColumn("IMPOSTO_DEBITADO", "Valor", 80)});
  trib->addWidget(DBGrid_Tributacao, 1);
  b_gerar = botao(tributos, "b_gerar", "Gerar");
  trib->addWidget(b_gerar);
  valores->addWidget(tributos, 1);
  valores->addWidget(rotulo(TS_Valores, "&Observações"));
  DBMemo_Observacoes = new TDBMemo(this, TS_Valores, QStringLiteral("DBMemo_Observacoes"));
  DBMemo_Observacoes->setDataSource(ds);
  DBMemo_Observacoes->setDataField(QStringLiteral("OBSERVACOES"));
  valores->addWidget(DBMemo_Observacoes);

  // "Tít&ulos"
  auto* tit = new QGridLayout(TS_Titulos);
  Edit_Especie = new TEdit(this, TS_Titulos, QStringLiteral("Edit_Especie"));
  Edit_Agente = new TEdit(this, TS_Titulos, QStringLiteral("Edit_Agente"));
  Edit_Condicao = new TEdit(this, TS_Titulos, QStringLiteral("Edit_Condicao"));
  b_especie = botao(TS_Titulos, "b_especie", "...");
  b_agente = botao(TS_Titulos, "b_agente", "...");
  b_condicao = botao(TS_Titulos, "b_condicao", "...");
  lbl_especie = new TLabel(this, TS_Titulos, QStringLiteral("lbl_especie"));
  lbl_agente = new TLabel(this, TS_Titulos, QStringLiteral("lbl_agente"));
  lbl_condicao = new TLabel(this, TS_Titulos, QStringLiteral("lbl_condicao"));
  // The row advances when the last cell of a line is placed. Three lines take rows 0 to 2, the
  // grid then takes row 3 and the button bar row 4, so a fourth line here would push both down by
  // itself.
  int linha = 0;
  for (auto [titulo, e, b, l] : {std::tuple<const char*, TEdit*, TSpeedButton*, TLabel*>{"Espécie Cobrança", Edit_Especie, b_especie,
                                                                                         lbl_especie},
                                 {"Agente Venda", Edit_Agente, b_agente, lbl_agente},
                                 {"Condição Pagamento", Edit_Condicao, b_condicao, lbl_condicao}}) {
    tit->addWidget(rotulo(TS_Titulos, titulo), linha, 0);
    tit->addWidget(e, linha, 1);
    tit->addWidget(b, linha, 2);
    tit->addWidget(l, linha++, 3);
  }
  DBGrid_Titulos = new TDBGrid(this, TS_Titulos, QStringLiteral("DBGrid_Titulos"));
  DBGrid_Titulos->ReadOnly = true;
  DBGrid_Titulos->setDataSource(&DS_Titulos);
  DBGrid_Titulos->setColumns({readOnlyColumn("CODIGO_BANCO", "Banco", 50), readOnlyColumn("DATA_EMISSAO", "Data Emissão", 80),
                              readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80), readOnlyColumn("NUMERO_TITULO", "Número Título", 100),
                              readOnlyColumn("VALOR", "Valor", 90), readOnlyColumn("CODIGO_EMPENHO", "Empenho", 80),
                              readOnlyColumn("DATA_BAIXA", "Data Baixa", 80), readOnlyColumn("VALOR_RECEBIDO", "Valor Recebido", 90)});
  // Index 7 is VALOR_RECEBIDO, the eighth column above. A column inserted before it shifts this
  // index, as well as index 5, which FormShow uses to retitle CODIGO_EMPENHO.
  DBGrid_Titulos->Columns[7].DisplayFormat = QStringLiteral("0.00");
  // A double click calls the handler directly and so does not depend on the state of the button.
  DBGrid_Titulos->OnDblClick = [this](TComponent* s) { b_modifica_titulosClick(s); };
  tit->addWidget(DBGrid_Titulos, linha++, 0, 1, 4);
  auto* botoesTit = new QHBoxLayout;
  b_gera_titulos = botao(TS_Titulos, "b_gera_titulos", "G&erar Títulos ");
  b_adiciona_titulos = botao(TS_Titulos, "b_adiciona_titulos", "Adiciona&r Títulos");
  b_modifica_titulos = botao(TS_Titulos, "b_modifica_titulos", "&Modificar Títu&los");
  for (TSpeedButton* b : {b_gera_titulos, b_adiciona_titulos, b_modifica_titulos})
    botoesTit->addWidget(b);
  tit->addLayout(botoesTit, linha, 0, 1, 4);

  // Events.
  using F = TF_Faturamento_Nota_Saida;
  // Leaving a code edit checks the code and fills in the related columns. The lookup buttons call
  // these same handlers, so a picked code and a typed one take one path.
  DBEdit_Pedido->OnExit = bindHandler<F>(this, &F::DBEdit_PedidoExit);
  DBEdit_Cliente->OnExit = bindHandler<F>(this, &F::DBEdit_ClienteExit);
  DBEdit_Categoria->OnExit = bindHandler<F>(this, &F::DBEdit_CategoriaExit);
  DBEdit_Transportadora->OnExit = bindHandler<F>(this, &F::DBEdit_TransportadoraExit);
  // Leaving either freight edit recomputes the totals, even when nothing was typed, and so puts
  // the header into edit.
  DBEdit_Frete->OnExit = [this](TComponent*) { Atualiza_Totais(); };
  DBEdit_AliquotaFrete->OnExit = [this](TComponent*) { Atualiza_Totais(); };
  b_pedido->OnClick = bindHandler<F>(this, &F::b_pedidoClick);
  b_cliente->OnClick = bindHandler<F>(this, &F::b_clienteClick);
  b_categoria->OnClick = bindHandler<F>(this, &F::b_categoriaClick);
  b_transportadora->OnClick = bindHandler<F>(this, &F::b_transportadoraClick);
  DBEdit_Pedido->OnKeyDown = comF3(b_pedido);
  DBEdit_Cliente->OnKeyDown = comF3(b_cliente);
  DBEdit_Categoria->OnKeyDown = comF3(b_categoria);
  DBEdit_Transportadora->OnKeyDown = comF3(b_transportadora);
  b_adiciona_item->OnClick = bindHandler<F>(this, &F::b_adiciona_itemClick);
  b_modifica_item->OnClick = bindHandler<F>(this, &F::b_modifica_itemClick);
  b_exclui_item->OnClick = bindHandler<F>(this, &F::b_exclui_itemClick);
  b_gerar->OnClick = bindHandler<F>(this, &F::b_gerarClick);
  b_adiciona_desconto->OnClick = bindHandler<F>(this, &F::b_adiciona_descontoClick);
  b_modifica_desconto->OnClick = bindHandler<F>(this, &F::b_modifica_descontoClick);
  b_exclui_desconto->OnClick = bindHandler<F>(this, &F::b_exclui_descontoClick);
  b_gera_titulos->OnClick = bindHandler<F>(this, &F::b_gera_titulosClick);
  b_adiciona_titulos->OnClick = bindHandler<F>(this, &F::b_adiciona_titulosClick);
  b_modifica_titulos->OnClick = bindHandler<F>(this, &F::b_modifica_titulosClick);
  // A change of tab refreshes the discount total alone, for the invoice that is current at that
  // moment; the other detail queries keep their rows.
  PageControl1->OnChange = [this](TComponent*) {
    Q_Total_Desconto.close();
    Q_Total_Desconto.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota());
    Q_Total_Desconto.open();
  };
  resize(760, 600);
}

void TF_Faturamento_Nota_Saida::buildMenus() {
  // Alt+I, Alt+P, Alt+V and Alt+U bring up the tabs; the items are not shown.
  MainMenu1 = new TMainMenu(this, QStringLiteral("MainMenu1"));
  // The letter given as tecla has to match the one marked in the tab's caption, as 'P' does for
  // "Trans&porte". The page is captured by pointer and lives as long as the form.
  auto aba = [this](const char* nome, const char* caption, int tecla, TTabSheet* pagina) {
    auto* item = new TMenuItem(this, MainMenu1, QLatin1String(nome), QString::fromUtf8(caption), ShortCut(tecla, Qt::AltModifier));
    item->Visible = false;
    item->OnClick = [this, pagina](TComponent*) { PageControl1->setActivePage(pagina); };
    return item;
  };
  Itens1 = aba("Itens1", "&Itens", 'I', TS_Itens);
  Transporte1 = aba("Transporte1", "Trans&porte", 'P', TS_Transporte);
  Valores1 = aba("Valores1", "&Valores", 'V', TS_Valores);
  Titulos1 = aba("Titulos1", "Tít&ulos", 'U', TS_Titulos);

  // A menu item forwards to its button and tests the button when it fires, not when it is built.
  // Disabling a button in DesabilitaAlteracoes or abreTitulos therefore also blocks its menu item
  // and shortcut.
  auto item = [this](TPopupMenu* menu, const char* nome, const char* caption, TShortCut atalho, TSpeedButton* botao) {
    auto* i = new TMenuItem(this, menu, QLatin1String(nome), QString::fromUtf8(caption), atalho);
    i->OnClick = [botao](TComponent*) {
      if (botao->isEnabled())
        botao->Click();
    };
    return i;
  };
  PopupMenu_Itens = new TPopupMenu(this, QStringLiteral("PopupMenu_Itens"));
  // The item menu has no shortcuts, unlike the two menus below.
  AdicionaItem1 = item(PopupMenu_Itens, "AdicionaItem1", "Adiciona", {}, b_adiciona_item);
  ModificaItem1 = item(PopupMenu_Itens, "ModificaItem1", "Modifica", {}, b_modifica_item);
  ExcluiItem1 = item(PopupMenu_Itens, "ExcluiItem1", "Exclui", {}, b_exclui_item);
  DBGrid_Itens->PopupMenu = PopupMenu_Itens;

  PopupMenu_Descontos = new TPopupMenu(this, QStringLiteral("PopupMenu_Descontos"));
  AdicionaDesconto1 = item(PopupMenu_Descontos, "AdicionaDesconto1", "Adiciona", ShortCut(VK_INSERT), b_adiciona_desconto);
  ModificaDesconto1 = item(PopupMenu_Descontos, "ModificaDesconto1", "Modifica", ShortCut(VK_RETURN), b_modifica_desconto);
  ExcluiDesconto1 =
      item(PopupMenu_Descontos, "ExcluiDesconto1", "Exclui", ShortCut(VK_DELETE, Qt::ControlModifier), b_exclui_desconto);
  DBGrid_Descontos->PopupMenu = PopupMenu_Descontos;

  PopupMenu_Titulos = new TPopupMenu(this, QStringLiteral("PopupMenu_Titulos"));
  GerarTitulos1 = item(PopupMenu_Titulos, "GerarTitulos1", "Gerar Títulos", ShortCut('G', Qt::ControlModifier), b_gera_titulos);
  AdicionarTitulos1 = item(PopupMenu_Titulos, "AdicionarTitulos1", "Adicionar Títulos", ShortCut(VK_INSERT), b_adiciona_titulos);
  ModificarTitulos1 = item(PopupMenu_Titulos, "ModificarTitulos1", "Modificar Títulos", ShortCut(VK_RETURN), b_modifica_titulos);
  DBGrid_Titulos->PopupMenu = PopupMenu_Titulos;
}

// Gives the key of the current invoice, or 0 when there is none. A row being inserted counts even
// while the set is still empty, because its fields can already be read. The detail queries take
// this value as their filter, so they follow the list's cursor and not a key stored in this form.
double TF_Faturamento_Nota_Saida::sequencialNota() const {
  const zorda::data::Query& q = lista_->Q_Nota_Fiscal;
  return q.isActive() && (q.state() == zorda::data::DataSetState::Insert || !q.isEmpty())
             ? q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat()
             : 0;
}

// Tells whether the company of the current invoice has the activity code FRIG or SOAP; without a
// current row the answer is no. The answer chooses the item and totals statements, makes
// DBEdit_PedidoExit insist on an order of the load, and decides whether deleting an item may
// release lots.
bool TF_Faturamento_Nota_Saida::frigorifico() const {
  const zorda::data::Query& q = lista_->Q_Nota_Fiscal;
  if (!q.isActive() || (q.isEmpty() && q.state() != zorda::data::DataSetState::Insert))
    return false;
  const QString ramo = zorda::framework::RetornaRamoAtividade(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  return ramo == u"FRIG" || ramo == u"SOAP";
}

// The setting is asked for again on each call, so nothing is held here. METODO_B brings in the
// weight procedure and items counted in units, METODO_C drops the representative filter of the
// client lookup, and METODO_D changes which amounts enter the totals.
QString TF_Faturamento_Nota_Saida::calculoFaturamento() const {
  return zorda::framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString();
}

// A client without a row in the result counts as not blocked. Only the first row is looked at, so
// the statement has to put the deciding entry first.
bool TF_Faturamento_Nota_Saida::ClienteBloqueado(double cliente) const {
  auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::clienteBloqueado()));
  q->paramByName(QStringLiteral("codigo_cliente")).setAsFloat(cliente);
  q->open();
  return !q->isEmpty() && q->fieldByName(QStringLiteral("TIPO")).asString() == u"B";
}

// Locks the header, items, freight and discounts. Carrier, volumes, memos and the tax button are
// not in the list and stay usable. A control added here must be added to habilitaControles as
// well, or it would stay locked on invoices that are open to change.
void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes() {
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_Frete, DBEdit_AliquotaFrete, Panel_BotoesItens, b_adiciona_item,
                                                    b_modifica_item, b_exclui_item, DBEdit_Nota, DBDate_Emissao, DBDate_Saida,
                                                    DBEdit_Pedido, b_pedido, DBEdit_Cliente, b_cliente, DBEdit_Categoria,
                                                    b_categoria, Panel_BotoesDescontos, b_adiciona_desconto,
                                                    b_modifica_desconto, b_exclui_desconto})
    w->setEnabled(false);
}

// Reverses DesabilitaAlteracoes and also enables species and series, which that method does not
// touch. FormShow calls it after its own step that disables those two, so here the later call
// decides.
void TF_Faturamento_Nota_Saida::habilitaControles() {
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_Frete, DBEdit_AliquotaFrete, Panel_BotoesItens, b_adiciona_item,
                                                    b_modifica_item, b_exclui_item, DBEdit_Nota, DBDate_Emissao, DBDate_Saida,
                                                    DBEdit_Pedido, b_pedido, DBEdit_Cliente, b_cliente, DBEdit_Categoria,
                                                    b_categoria, Panel_BotoesDescontos, b_adiciona_desconto,
                                                    b_modifica_desconto, b_exclui_desconto, DBEdit_Especie, DBEdit_Serie})
    w->setEnabled(true);
}

// Closing, setting the key and opening again makes the four queries follow the current invoice,
// since an open result does not react to a new parameter value. Titles are left out because they
// also need the order and control some buttons; abreTitulos handles them.
void TF_Faturamento_Nota_Saida::abreItens() {
  for (zorda::data::Query* q : {&Q_Item_Saida, &Q_Tributacao_Saida, &Q_Desconto_Nota, &Q_Total_Desconto}) {
    q->close();
    q->paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota());
    q->open();
  }
}

// Reopens the titles by invoice and order together, then sets the generation controls from the
// result. It runs on show and after titles are generated, added or changed, so the buttons match
// what is stored.
void TF_Faturamento_Nota_Saida::abreTitulos() {
  Q_Titulos.close();
  Q_Titulos.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota());
  Q_Titulos.paramByName(QStringLiteral("sequencial_pedido"))
      .setValue(lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  Q_Titulos.open();
  // The first title's species and agent; no new titles are generated over existing ones.
  const bool tem = !Q_Titulos.isEmpty();
  if (tem) {
    // Without titles this block is skipped, and the edits keep what the user typed or what an
    // earlier invoice left there. The payment condition is not filled here; FormShow takes it from
    // the header.
    Edit_Especie->setText(Q_Titulos.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asString());
    lbl_especie->setCaption(Q_Titulos.fieldByName(QStringLiteral("DESCRICAO_ESPECIE")).asString());
    Edit_Agente->setText(Q_Titulos.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).asString());
    lbl_agente->setCaption(Q_Titulos.fieldByName(QStringLiteral("NOME_REPRESENTANTE")).asString());
  }
  // With one title or more, generating is closed off together with its inputs; with none, they
  // open again. The buttons for adding and modifying titles are not part of this switch.
  for (QWidget* w : std::initializer_list<QWidget*>{b_gera_titulos, Edit_Especie, Edit_Agente, Edit_Condicao, b_especie, b_agente,
                                                    b_condicao})
    w->setEnabled(!tem);
}

// The order here counts. The controls are locked before the form appears, the statements are
// chosen before the details open, and the check that may unlock the invoice comes after the steps
// that disable controls. The steps that read header fields need the list to be on the invoice.
void TF_Faturamento_Nota_Saida::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit_Nota;
  DesabilitaAlteracoes();
  TF_DetailGrid2::FormShow(Sender);
  plano_contas_unificado = zorda::framework::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  {
    // The column list is copied, changed and handed back whole, so that setColumns can lay out the
    // grid with the new title. Index 5 is CODIGO_EMPENHO, whose heading depends on the chart of
    // accounts setting.
    std::vector<TColumn> colunas = DBGrid_Titulos->Columns;
    colunas[5].Title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
    DBGrid_Titulos->setColumns(std::move(colunas));
  }
  // The flag makes the change of statements happen once; a later show finds it set and goes
  // straight on. The item query is closed first because its text is about to be replaced.
  if (frigorifico() && !sqlMetodoC_) {
    // For the rest of the editor's life.
    sqlMetodoC_ = true;
    Q_Item_Saida.close();
    Q_Item_Saida.sql().setText(QString::fromUtf8(sql::itemSaidaMetodoC()));
    Q_Totais.sql().setText(sql::totais(true));
  }
  // Tests the flag and not the company, so species and series are disabled again on each later
  // show of the same editor.
  if (sqlMetodoC_) {
    DBEdit_Especie->setEnabled(false);
    DBEdit_Serie->setEnabled(false);
  }
  abreItens();
  abreTitulos();
  zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
  const zorda::data::Field& condicao = nota.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
  // The header stores the key of the payment condition, but the user works with its code, so code
  // and description are looked up separately. A null condition shows as "0", which
  // b_gera_titulosClick refuses as not filled in.
  if (condicao.isNull()) {
    Edit_Condicao->setText(QStringLiteral("0"));
    lbl_condicao->setCaption(QString());
  } else {
    Edit_Condicao->setText(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"),
                                                          QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"),
                                                          QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QString(), condicao.value())
                               .toString());
    lbl_condicao->setCaption(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                                            QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QString(),
                                                            condicao.value())
                                 .toString());
  }
  // Keeps the order number found on show; DBEdit_PedidoExit returns early when the edit still
  // holds it.
  numero_pedido = nota.fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString();
  PageControl1->setActivePage(TS_Itens);
  // Butcher loads and "C" distributions: the invoice is open to change while nothing is distributed.
  TF_Faturamento* fat = F_Faturamento.get();
  // The load screen may not exist or may have no row, so that is tested before its fields are
  // read. With ZUDOZIRA at 1, or DISTRIBUIR at "C", a count of 0 from distribuidos() unlocks the
  // controls; a count of 3 leaves them locked and just makes sure the exit button works. For other
  // loads the lock set at the start stays.
  if (fat && fat->Q_Romaneio.isActive() && !fat->Q_Romaneio.isEmpty() &&
      (fat->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
       fat->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == u"C")) {
    if (lista_->distribuidos() == 0)
      habilitaControles();
    else
      B_Sair->setEnabled(true);
  }
  const QVariant selo = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("UTILIZA_SELO_FISCAL"),
                                                       QStringLiteral("CODIGO_EMPRESA"), QString(),
                                                       nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  // A null or non-numeric setting converts to 0, so the stamp controls stay hidden unless the
  // company's value is exactly 1.
  const bool comSelo = selo.toInt() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit_SeloNumero, DBEdit_SeloDigito, DBEdit_SeloSerie, Label_Selo,
                                                    Label_SeloDigito, Label_SeloSerie})
    w->setVisible(comSelo);
  mostraTotais();
}

// Shows the amounts Q_Totais holds at this moment and does not open it. While it is closed or
// empty, the three labels read as zero.
void TF_Faturamento_Nota_Saida::mostraTotais() {
  const bool aberto = Q_Totais.isActive() && !Q_Totais.isEmpty();
  auto valor = [&](const char* campo) {
    // The format groups thousands and keeps two decimals, so 1234.5 is shown with a separator
    // after the 1 and ends in 50.
    return zorda::printing::formatNumber(aberto ? Q_Totais.fieldByName(QLatin1String(campo)).asFloat() : 0, QStringLiteral(",0.00"));
  };
  lbl_produtos->setCaption(valor("TOTAL_PRODUTOS"));
  lbl_descontos->setCaption(valor("TOTAL_DESCONTOS"));
  lbl_total->setCaption(valor("TOTAL_NOTA"));
}

void TF_Faturamento_Nota_Saida::FormClose(TComponent* Sender, TCloseAction& Action) {
  // The base form decides first. With caNone the form stays open, so nothing below may save or
  // refresh.
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  // A discount still being typed is posted before the header is saved. The post runs
  // Q_Desconto_NotaAfterPost, which applies the row and writes new totals into the header, so the
  // Grava below stores totals that include it.
  if (Q_Desconto_Nota.isActive() && (Q_Desconto_Nota.state() == zorda::data::DataSetState::Edit ||
                                     Q_Desconto_Nota.state() == zorda::data::DataSetState::Insert))
    Q_Desconto_Nota.post();
  zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
  if (nota.isActive() && !nota.isEmpty()) {
    // The header is put into edit even if nobody touched it, so Grava and its client check run on
    // closing whenever there is an invoice.
    nota.edit();
    // EAbort is the silent stop Grava raises after showing its own message, so it ends here. Other
    // exceptions travel on and skip the refresh of the list.
    try {
      Grava();
    } catch (const EAbort&) {
      nota.cancel();  // a blocked client's invoice is left as it was
    }
  }
  lista_->novo_registro = 0;
  lista_->atualizaTotal();
}

// The client check sits here because both gravaNota and FormClose save through this method. A null
// client passes the check, and the inherited save runs only once the check is over.
void TF_Faturamento_Nota_Saida::Grava() {
  const zorda::data::Field& cliente = lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_CLIENTE"));
  if (!cliente.isNull() && ClienteBloqueado(cliente.asFloat())) {
    MessageDlg(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    // On a locked invoice the client edit is disabled, and a disabled or hidden control cannot
    // take the focus.
    if (DBEdit_Cliente->isEnabled() && DBEdit_Cliente->isVisible())
      DBEdit_Cliente->setFocus();
    // Abort throws, so the inherited save is not reached and the calling handler stops as well.
    Abort();
  }
  TF_DetailGrid2::Grava();
}

// ---------------------------------------------------------------- header fields

void TF_Faturamento_Nota_Saida::DBEdit_PedidoExit(TComponent*) {
  // Links the invoice to the typed order. An empty or unknown number removes the link and opens
  // the category for typing; a number that is found copies the order's key and category and locks
  // the category. For a FRIG or SOAP company, an order outside the load is refused altogether.
  zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
  const QString numero = DBEdit_Pedido->Text().trimmed();
  // No order is stored as 0, not as null, which is why b_clienteClick tests for a key above 0. The
  // row must be in edit or insert for these assignments.
  auto limpaCategoria = [&] {
    nota.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(0);
    nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setAsFloat(0);
    nota.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).setAsString(QString());
    DBEdit_Categoria->setEnabled(true);
    b_categoria->setEnabled(true);
  };
  if (numero.isEmpty()) {
    // Passing through an empty edit on a row that is only being browsed changes nothing, since its
    // fields cannot be assigned in that state.
    if (nota.state() == zorda::data::DataSetState::Edit || nota.state() == zorda::data::DataSetState::Insert)
      limpaCategoria();
    return;
  }
  // Brings the typed number into the row now, before the lookups and without waiting for the
  // control to do it.
  DBEdit_Pedido->UpdateRecord();
  auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::pedidoDoNumero()));
  q->paramByName(QStringLiteral("numero_pedido")).setAsString(numero);
  q->paramByName(QStringLiteral("codigo_empresa")).setValue(nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q->open();
  // Comes before the comparison with numero_pedido, so the order is checked against the load on
  // each exit, even when the number is unchanged. With load 10 on the list, an order that belongs
  // to load 12 is refused like one that does not exist. Testing for an empty result first keeps
  // the load field from being read without a row.
  if (frigorifico() && (q->isEmpty() || q->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat() != lista_->romaneio())) {
    MessageDlg(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"), TMsgDlgType::mtCustom, TMsgDlgBtn::mbOK);
    DBEdit_Pedido->setFocus();
    Abort();
  }
  if (numero == numero_pedido)
    return;
  if (q->isEmpty()) {
    limpaCategoria();
    return;
  }
  nota.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
      .setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value());
  nota.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).setValue(q->fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).value());
  // The category now follows the order, so it cannot be typed until limpaCategoria releases it.
  DBEdit_Categoria->setEnabled(false);
  b_categoria->setEnabled(false);
}

// Writes the typed client into the row and fills in its name for display. An empty edit returns at
// once and leaves the former name in place.
void TF_Faturamento_Nota_Saida::DBEdit_ClienteExit(TComponent*) {
  const QString codigo = DBEdit_Cliente->Text().trimmed();
  if (codigo.isEmpty())
    return;
  DBEdit_Cliente->UpdateRecord();
  // By now UpdateRecord has put the code into the row, so this check alone does not keep a blocked
  // client out of a save. Grava repeats it for that purpose.
  if (ClienteBloqueado(codigo.toDouble())) {
    // The focus stays on the client: the editor is not left with a blocked client.
    MessageDlg(QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    DBEdit_Cliente->setFocus();
    return;
  }
  lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
      .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("NOME"),
                                               QStringLiteral("CODIGO_CLIENTE"), QString(), codigo.toDouble()));
}

// Looks up the description because DESCRICAO_CATEGORIA is a separate column of the row and does
// not follow the code by itself. An empty edit changes nothing.
void TF_Faturamento_Nota_Saida::DBEdit_CategoriaExit(TComponent*) {
  const QString codigo = DBEdit_Categoria->Text().trimmed();
  if (codigo.isEmpty())
    return;
  DBEdit_Categoria->UpdateRecord();
  lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))
      .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), codigo.toDouble()));
}

// Works like the category handler, with the carrier's name written into the column that
// DBText_Transportadora shows.
void TF_Faturamento_Nota_Saida::DBEdit_TransportadoraExit(TComponent*) {
  const QString codigo = DBEdit_Transportadora->Text().trimmed();
  if (codigo.isEmpty())
    return;
  DBEdit_Transportadora->UpdateRecord();
  lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))
      .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.TRANSPORTADORA"), QStringLiteral("RAZAO_SOCIAL"),
                                               QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QString(), codigo.toDouble()));
}

// Offers the orders of this load only. The load number is joined to the statement as text, so it
// goes through texto(), which keeps a large key from appearing with an exponent.
void TF_Faturamento_Nota_Saida::b_pedidoClick(TComponent*) {
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT P.NUMERO_PEDIDO \"Número\", P.DATA_EMISSAO \"Data Emissão\", P.CODIGO_CLIENTE \"Cliente\","
                     " C.NOME \"Razão Social\" FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_FIN.CLIENTE C"
                     " ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE WHERE P.SEQUENCIAL_ROMANEIO = ") +
          texto(lista_->romaneio()),
      1, 1, 1, zorda::framework::pgWordSearch);
  // A null or invalid result means nothing was picked, and the edit keeps its number; the other
  // lookups follow the same rule.
  if (v.isNull() || !v.isValid())
    return;
  DBEdit_Pedido->setText(v.toString());
  // Text set by code does not make the user leave the edit, so the exit handler is called by hand.
  // The picked order then passes the same checks as a typed one.
  DBEdit_PedidoExit(DBEdit_Pedido);
}

void TF_Faturamento_Nota_Saida::b_clienteClick(TComponent*) {
  QString filtro;
  const zorda::data::Field& pedido = lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
  // Outside METODO_C, an invoice with an order offers only clients linked to that order's
  // representative. For order 1500 the filter ends in "= 1500)", where the added parenthesis
  // closes the IN subquery. A key of 0 stands for no order and adds no filter.
  if (calculoFaturamento() != u"METODO_C" && !pedido.isNull() && pedido.asFloat() > 0)
    filtro = QStringLiteral(" AND C.CODIGO_CLIENTE IN (SELECT CR.CODIGO_CLIENTE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE CR"
                            " JOIN ZORDA_VEN.PEDIDO P ON P.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"
                            " WHERE P.SEQUENCIAL_PEDIDO = ") +
             texto(pedido.asFloat()) + u')';
  // The latest history entry decides whether a client is listed: date first, then the higher
  // ID_HISTORICO_BLOQUEIO within one date. A client with no history counts as 'L' and is listed.
  // The 3 after the statement matches the position of the code column, as 1 does for orders and 2
  // for categories and carriers, so reordering the columns means changing it.
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT C.NOME_FANTAZIA \"Fantasia\", C.NOME \"Razão Social\", C.CODIGO_CLIENTE \"Código\""
                     " FROM ZORDA_FIN.CLIENTE C WHERE NVL((SELECT MAX(H.TIPO) KEEP (DENSE_RANK LAST ORDER BY H.DATA,"
                     " H.ID_HISTORICO_BLOQUEIO) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE H"
                     " WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE), 'L') <> 'B'") +
          filtro,
      3, 1, 1, zorda::framework::pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  DBEdit_Cliente->setText(v.toString());
  DBEdit_ClienteExit(DBEdit_Cliente);
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(TComponent*) {
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT DESCRICAO \"Descrição\", SEQUENCIAL_CATEGORIA_PEDIDO \"Código\" FROM ZORDA_VEN.CATEGORIA_PEDIDO"), 2, 1,
      1, zorda::framework::pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  DBEdit_Categoria->setText(v.toString());
  DBEdit_CategoriaExit(DBEdit_Categoria);
  // Picking a category leads straight to a new item. The category has to be in the row before
  // that, because Q_Item_SaidaBeforePost uses it to find the ICMS group.
  b_adiciona_item->Click();
}

// The carrier is not locked with the rest of the header, so this lookup also works on an invoice
// that is otherwise closed to change.
void TF_Faturamento_Nota_Saida::b_transportadoraClick(TComponent*) {
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\" FROM ZORDA_VEN.TRANSPORTADORA"), 2,
      1, 1, zorda::framework::pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  DBEdit_Transportadora->setText(v.toString());
  DBEdit_TransportadoraExit(DBEdit_Transportadora);
}

// ---------------------------------------------------------------- totals

void TF_Faturamento_Nota_Saida::Atualiza_Totais() {
  // Reads the sums again and puts them into the header row, which is left in edit; they reach the
  // database with the next Grava. It needs a current invoice and runs after changes to items,
  // discounts or freight. The item cursor ends where it started, while the discount queries are
  // reopened.
  zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
  const double seq = sequencialNota();
  // Fetches one tax amount of this invoice by type and taxation. The calls below ask for type 2
  // with a null taxation and for type 1 with taxation 5.
  auto imposto = [&](int tipo, const QVariant& tributacao) {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::impostoDebitado()));
    q->paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seq);
    q->paramByName(QStringLiteral("tipo_imposto")).setAsInteger(tipo);
    q->paramByName(QStringLiteral("tipo_tributacao")).setValue(tributacao);
    q->open();
    return q->fieldByName(QStringLiteral("VALOR")).asFloat();
  };
  const double frete = nota.fieldByName(QStringLiteral("FRETE")).asFloat();
  const bool frig = frigorifico();
  // The two variants of the statement take different parameters, so the text is set for this
  // invoice before the parameters are filled. The query has to be closed for that.
  Q_Totais.close();
  Q_Totais.sql().setText(sql::totais(frig));
  Q_Totais.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seq);
  if (!frig) {
    // Freight and tax trade places under METODO_D. With a freight of 100 and a type 2 tax of 30,
    // METODO_D passes 0 and 30, and the other methods pass 100 and 0.
    const bool metodoD = calculoFaturamento() == u"METODO_D";
    Q_Totais.paramByName(QStringLiteral("valor_frete")).setAsFloat(metodoD ? 0 : frete);
    Q_Totais.paramByName(QStringLiteral("Valor_IPI")).setAsFloat(metodoD ? imposto(2, QVariant()) : 0);
  } else {
    Q_Totais.paramByName(QStringLiteral("Valor_IPI")).setAsFloat(imposto(2, QVariant()));
    Q_Totais.paramByName(QStringLiteral("ICMS_Substituicao")).setAsFloat(imposto(1, 5));
    // Here freight counts only when the invoice's category has FRETE_VALOR_FIXO at 1: a freight of
    // 100 is passed as 100 then, and as 0 otherwise. A null setting converts to 0 and leaves the
    // freight out.
    const QVariant fixo = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("FRETE_VALOR_FIXO"),
                                                         QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(),
                                                         nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value());
    Q_Totais.paramByName(QStringLiteral("valor_frete")).setAsFloat(fixo.toInt() == 1 ? frete : 0);
  }
  Q_Totais.open();
  ora::Exact quantidade;  // the items' volumes on their decimals
  if (!Q_Item_Saida.isActive())
    abreItens();
  {
    // The sum walks the same cursor the grid and the item buttons use. The position is kept and
    // restored, so that a following change or deletion meets the row the user chose, and the
    // controls are disabled so that the grid does not scroll along. A record number of 0 means
    // there is no row to return to.
    const int rec = Q_Item_Saida.recNo();
    Q_Item_Saida.disableControls();
    for (Q_Item_Saida.first(); !Q_Item_Saida.eof(); Q_Item_Saida.next())
      quantidade += ora::Exact::fromNumber(Q_Item_Saida.fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
    if (rec > 0)
      Q_Item_Saida.setRecNo(rec);
    Q_Item_Saida.enableControls();
  }
  // The discounts are read again, so the grid and the discount total show what is stored. A
  // discount row that is being edited must be posted before this point.
  for (zorda::data::Query* q : {&Q_Desconto_Nota, &Q_Total_Desconto}) {
    q->close();
    q->paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seq);
    q->open();
  }
  // The three assignments below need the header in edit or insert; a row that is already in one of
  // these states is left as it is.
  if (nota.state() != zorda::data::DataSetState::Edit && nota.state() != zorda::data::DataSetState::Insert)
    nota.edit();
  // The invoice total and the product total come from the statement, while the volume count comes
  // from the walk over the items. The names differ on purpose of the binding: TOTAL_NOTA feeds
  // VALOR_TOTAL.
  nota.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(Q_Totais.fieldByName(QStringLiteral("TOTAL_NOTA")).asFloat());
  nota.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).setAsFloat(Q_Totais.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat());
  nota.fieldByName(QStringLiteral("QUANTIDADE_VOLUMES")).setAsFloat(quantidade.toDouble());
  mostraTotais();
}

// ---------------------------------------------------------------- items

void TF_Faturamento_Nota_Saida::gravaNota() {
  // Stores a pending header and puts it back into edit, so the user can go on typing. A newly
  // inserted invoice thus exists before items or discounts refer to it. A header that is only
  // being browsed is left alone. If Grava aborts over a blocked client, the exception also ends
  // the button handler that called this.
  zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
  if (nota.state() == zorda::data::DataSetState::Edit || nota.state() == zorda::data::DataSetState::Insert) {
    Grava();
    nota.edit();
  }
}

// Used under METODO_B. The block commits by itself, so earlier work in the same transaction
// becomes permanent with it. Ativa_Query runs afterwards because the procedure works in the
// database, behind the back of the rows the list already holds.
void TF_Faturamento_Nota_Saida::calculaPesoB() {
  auto q = zorda::framework::novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B(:SEQUENCIAL); Commit; END;"));
  q->paramByName(QStringLiteral("SEQUENCIAL")).setAsFloat(sequencialNota());
  q->execSql();
  lista_->Ativa_Query(lista_->romaneio());
}

// The logging call gets a local copy, so callers can pass temporaries and their text cannot be
// altered.
void TF_Faturamento_Nota_Saida::registraItem(const QString& acao, const QString& tipo) {
  QString log = acao;
  zorda::framework::RegistraLogAuditoria(log, tipo, QStringLiteral("F_Faturamento_Nota_Saida"));
}

namespace {

// Builds the part that the audit lines for a change, a deletion and a post have in common. Item 15
// with quantity 3 starts as "15 - Quantidade: 3 - Peso: ". It reads the current row, so it must be
// called before that row is deleted or the cursor moves.
QString partesItem(const zorda::data::DataSet& q) {
  return q.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).asString() + QStringLiteral(" - Quantidade: ") +
         q.fieldByName(QStringLiteral("QUANTIDADE")).asString() + QStringLiteral(" - Peso: ") +
         q.fieldByName(QStringLiteral("PESO")).asString() + QStringLiteral(" - Total: ") +
         q.fieldByName(QStringLiteral("VALOR_TOTAL")).asString() + QStringLiteral(" - Usuário: ") +
         zorda::framework::RetornaUsuario() + QStringLiteral(" - Data: ") + dataAuditoria();
}

}  // namespace

// The header is saved first so that the new item has a stored invoice to belong to. The audit line
// is written before the item editor opens: it records the request with the header's total at that
// time, and remains even if the user gives up on the item.
void TF_Faturamento_Nota_Saida::b_adiciona_itemClick(TComponent*) {
  gravaNota();
  const zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
  registraItem(QStringLiteral("(Inclusão - Itens NF) - Nota Saída: ") + nota.fieldByName(QStringLiteral("NOTA_SAIDA")).asString() +
                   QStringLiteral(" - Valor Total: ") + nota.fieldByName(QStringLiteral("VALOR_TOTAL")).asString() +
                   QStringLiteral(" - Usuário: ") + zorda::framework::RetornaUsuario() + QStringLiteral(" - Data: ") +
                   dataAuditoria(),
               QStringLiteral("insert"));
  if (!Q_Item_Saida.isActive())
    abreItens();
  zorda::data::Query* q = &Q_Item_Saida;
  F_Faturamento_Nota_Saida_Item->NovoRegistro(q);
  // Totals are taken after the editor returns, when the item set has its new content; the weight
  // procedure follows them.
  Atualiza_Totais();
  if (calculoFaturamento() == u"METODO_B")
    calculaPesoB();
}

// The audit line here carries the item as it was before the change, and Q_Item_SaidaAfterPost
// writes another with the posted values, so both states can be compared. Without an item the
// button does nothing.
void TF_Faturamento_Nota_Saida::b_modifica_itemClick(TComponent*) {
  if (!Q_Item_Saida.isActive() || Q_Item_Saida.isEmpty())
    return;
  gravaNota();
  registraItem(QStringLiteral("(Alteração - Itens NF) - ID Item Saida Produto: ") + partesItem(Q_Item_Saida), QStringLiteral("update"));
  zorda::data::Query* q = &Q_Item_Saida;
  F_Faturamento_Nota_Saida_Item->AlteraRegistro(q);
  Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::b_exclui_itemClick(TComponent*) {
  if (!Q_Item_Saida.isActive() || Q_Item_Saida.isEmpty())
    return;
  gravaNota();
  // The line has to be written while the row can still be read.
  registraItem(QStringLiteral("(Exclusão - Itens NF [Antes]) - ID Item Saida Produto: ") + partesItem(Q_Item_Saida),
               QStringLiteral("delete"));
  // The key is kept in a member because Q_Item_SaidaAfterDelete runs when the row is gone, and
  // needs it to release the item's lots.
  item_saida = Q_Item_Saida.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).asFloat();
  zorda::data::Query* q = &Q_Item_Saida;
  F_Faturamento_Nota_Saida_Item->ExcluiRegistro(q);
  Atualiza_Totais();
  // A deletion does not go through Q_Item_SaidaAfterPost, so the weight procedure is started from
  // here.
  if (calculoFaturamento() == u"METODO_B")
    calculaPesoB();
}

// The key is drawn from the sequence as soon as the row is created, so the row can be named in
// audit lines before it is stored. The invoice key comes from the list's current row. Zeros take
// the place of nulls in price, quantity and discount.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaNewRecord(zorda::data::DataSet& ds) {
  ds.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("zorda_ven.sq_item_saida_produto")));
  ds.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(sequencialNota());
  ds.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsFloat(0);
  ds.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(0);
  ds.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(0);
  // METODO_B starts an item in units with weight 0; the other methods start it by weight. The
  // missing description in the first case does no harm to the stored row, because
  // Q_Item_SaidaBeforePost derives it from the code.
  if (calculoFaturamento() == u"METODO_B") {
    ds.fieldByName(QStringLiteral("PESO")).setAsFloat(0);
    ds.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setAsString(QStringLiteral("U"));
  } else {
    ds.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setAsString(QStringLiteral("P"));
    ds.fieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE")).setAsString(QStringLiteral("Peso"));
  }
}

// Completes the row just before it is posted: the product key, the unit's description, the list
// price and the ICMS data. An exception raised in here stops the post, so an incomplete item does
// not get into the set.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaBeforePost(zorda::data::DataSet& ds) {
  // The user works with the product code, while the price and ICMS queries below need the
  // product's key, so this lookup has to come first.
  const QVariant produto = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                                          QStringLiteral("CODIGO_PRODUTO"), QString(),
                                                          ds.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value());
  ds.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(produto);
  ds.fieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE"))
      .setAsString(ds.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == u"U" ? QStringLiteral("Unidade")
                                                                                            : QStringLiteral("Peso"));
  // The price is looked up only while the field is null; once set, even to 0, it is kept. The
  // query takes the highest positive price, so 10 and 12 give 12. With no price at all MAX still
  // returns a row, and NVL turns it into 0.
  if (ds.fieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).isNull()) {
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT NVL(MAX(PRECO), 0) PRECO FROM ZORDA_VEN.ITEM_PRECO"
                                                        " WHERE SEQUENCIAL_PRODUTO = :produto AND SEQUENCIAL_TABELA_PRECO = :tabela"
                                                        " AND PRECO > 0"));
    q->paramByName(QStringLiteral("produto")).setValue(produto);
    q->paramByName(QStringLiteral("tabela")).setValue(zorda::framework::RetornaConfig(QStringLiteral("TABELA_PAUTA")));
    q->open();
    ds.fieldByName(QStringLiteral("VALOR_UNITARIO_PAUTA")).setAsFloat(q->fieldByName(QStringLiteral("PRECO")).asFloat());
  }
  // One missing value is enough to load all three again, so that they come from the same group;
  // values already present are overwritten. When all three are filled, the row keeps them, and a
  // later change of client or category in the header does not alter the item by itself.
  if (ds.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).isNull() || ds.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).isNull() ||
      ds.fieldByName(QStringLiteral("ALIQUOTA_REDUCAO")).isNull()) {
    const zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
    auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::grupoIcms()));
    q->paramByName(QStringLiteral("codigo_cliente")).setValue(nota.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    q->paramByName(QStringLiteral("sequencial_produto")).setValue(produto);
    q->paramByName(QStringLiteral("sequencial_categoria_pedido"))
        .setValue(nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value());
    q->open();
    // Without a group the item has no nature of operation or rates to store, so the post is
    // refused.
    if (q->isEmpty()) {
      MessageDlg(QStringLiteral("Grupo Icms não encontrado para o produto!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
    for (const char* campo : {"CODIGO_NATUREZA_OPERACAO", "ALIQUOTA_ICMS", "ALIQUOTA_REDUCAO"})
      ds.fieldByName(QLatin1String(campo)).setValue(q->fieldByName(QLatin1String(campo)).value());
  }
}

// Runs after an inserted item as well as a changed one and logs the values as posted. Under
// METODO_B the weight procedure follows, which also reloads the list.
void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterPost(zorda::data::DataSet& ds) {
  registraItem(QStringLiteral("(Alteração - Itens NF [Gravação]) - ID Item Saida Produto: ") + partesItem(ds), QStringLiteral("update"));
  if (calculoFaturamento() == u"METODO_B")
    calculaPesoB();
}

void TF_Faturamento_Nota_Saida::Q_Item_SaidaAfterDelete(zorda::data::DataSet&) {
  // Releases the lots tied to the deleted item. This concerns FRIG and SOAP companies and needs
  // the load screen open on a row; otherwise there is nothing to do.
  TF_Faturamento* fat = F_Faturamento.get();
  if (!frigorifico() || !fat || !fat->Q_Romaneio.isActive() || fat->Q_Romaneio.isEmpty())
    return;
  // Either condition is enough to go on: ZUDOZIRA at 0 with DISTRIBUIR at "C" releases the lots,
  // and so does ZUDOZIRA at 1 with another letter. Only when both fail does the method return.
  if (fat->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() <= 0 &&
      fat->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() != u"C")
    return;
  // In the item deletion's transaction.
  auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::liberaLotesDoItem()));
  // The key comes from the member that b_exclui_itemClick filled, because ds no longer stands on
  // the deleted item.
  q->paramByName(QStringLiteral("id_item_saida_produto")).setAsFloat(item_saida);
  q->execSql();
}

// ---------------------------------------------------------------- taxation and discounts

void TF_Faturamento_Nota_Saida::b_gerarClick(TComponent*) {
  // The procedure works from the invoice key alone, so header changes still pending have to be
  // stored before it runs.
  gravaNota();
  auto q = zorda::framework::novaQuery(QStringLiteral("BEGIN zorda_ven.pkg_nota_saida.TRIBUTACAO(:sequencial_nota_saida); END;"));
  q->paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota());
  q->execSql();
  // The tax rows on screen were read before the procedure ran, so they are fetched again.
  Q_Tributacao_Saida.close();
  Q_Tributacao_Saida.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota());
  Q_Tributacao_Saida.open();
  // Asks the database for the nature of operation that results for this invoice, code and
  // description together. Both are cut to 20 characters, and the one parameter serves both calls.
  auto natureza = zorda::framework::novaQuery(
      QStringLiteral("SELECT SUBSTR(ZORDA_VEN.CODIGO_NATUREZA(:n), 1, 20) CODIGO, SUBSTR(ZORDA_VEN.DESCRICAO_NATUREZA(:n), 1, 20)"
                     " DESCRICAO FROM DUAL"));
  natureza->paramByName(QStringLiteral("n")).setAsFloat(sequencialNota());
  natureza->open();
  zorda::data::Query& nota = lista_->Q_Nota_Fiscal;
  // gravaNota returns the header to edit only if it had something to save; after plain browsing it
  // is still closed to assignments here. The two values are stored with the next Grava.
  if (nota.state() != zorda::data::DataSetState::Edit && nota.state() != zorda::data::DataSetState::Insert)
    nota.edit();
  nota.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(natureza->fieldByName(QStringLiteral("CODIGO")).value());
  nota.fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).setValue(natureza->fieldByName(QStringLiteral("DESCRICAO")).value());
}

void TF_Faturamento_Nota_Saida::b_adiciona_descontoClick(TComponent*) {
  // The invoice must be stored before a discount refers to it. The row stays open in the grid
  // after this method ends: it is applied when it is posted, by the user moving on or by
  // FormClose.
  gravaNota();
  if (!Q_Desconto_Nota.isActive())
    abreItens();
  Q_Desconto_Nota.append();
  Q_Desconto_Nota.fieldByName(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("zorda_mat.sq_nota_saida_desconto")));
  Q_Desconto_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(sequencialNota());
  // Code and description are set as a pair that agrees with Q_Desconto_NotaBeforePost, which works
  // the code out again from the description.
  Q_Desconto_Nota.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("PR"));
  Q_Desconto_Nota.fieldByName(QStringLiteral("DESCRICAO_TIPO")).setAsString(QStringLiteral("Promocional"));
}

// Only opens the row for typing in the grid; storing and totals follow from the post.
void TF_Faturamento_Nota_Saida::b_modifica_descontoClick(TComponent*) {
  if (Q_Desconto_Nota.isActive() && !Q_Desconto_Nota.isEmpty())
    Q_Desconto_Nota.edit();
}

// Asks for confirmation and then deletes, applies and clears the cache in one go, because
// deletions have no event handler here that would apply them.
void TF_Faturamento_Nota_Saida::b_exclui_descontoClick(TComponent*) {
  if (!Q_Desconto_Nota.isActive() || Q_Desconto_Nota.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // If the database refuses the deletion, cancelUpdates takes it back out of the cache, so the row
  // returns to the grid. The exception goes on, and the totals are not recomputed.
  try {
    Q_Desconto_Nota.deleteRecord();
    Q_Desconto_Nota.applyUpdates();
    Q_Desconto_Nota.commitUpdates();
  } catch (...) {
    Q_Desconto_Nota.cancelUpdates();
    throw;
  }
  Atualiza_Totais();
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaBeforePost(zorda::data::DataSet& ds) {
  // The description typed in the grid decides the code, whatever TIPO held before. The comparison
  // is exact: "Especial" gives ES, while "especial", an empty text or another word ends as TR.
  const QString descricao = ds.fieldByName(QStringLiteral("DESCRICAO_TIPO")).asString();
  QString tipo = QStringLiteral("TR");
  if (descricao == u"Promocional")
    tipo = QStringLiteral("PR");
  else if (descricao == u"Especial")
    tipo = QStringLiteral("ES");
  else if (descricao == u"Concedido")
    tipo = QStringLiteral("CO");
  ds.fieldByName(QStringLiteral("TIPO")).setAsString(tipo);
}

void TF_Faturamento_Nota_Saida::Q_Desconto_NotaAfterPost(zorda::data::DataSet& ds) {
  // The row goes to the database first and the totals are read afterwards, since they are computed
  // there. commitUpdates empties the cache, so a later apply does not send the same row again.
  // Atualiza_Totais closes and reopens this very dataset, so nothing after it may count on the row
  // just posted.
  ds.applyUpdates();
  ds.commitUpdates();
  Atualiza_Totais();
}

// ---------------------------------------------------------------- titles

void TF_Faturamento_Nota_Saida::b_gera_titulosClick(TComponent*) {
  // Shows the warning, moves the focus to the edit at fault and aborts. Abort throws, so the
  // checks below need no return, and the generation is reached only when all of them pass.
  auto aviso = [](const QString& texto, TEdit* campo) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    campo->setFocus();
    Abort();
  };
  // Text that is not a number converts to 0, so it is refused in the same way as an empty edit.
  if (Edit_Agente->Text().trimmed().toDouble() == 0)
    aviso(QStringLiteral("Agente de Vendas deve ser informado!"), Edit_Agente);
  if (Edit_Especie->Text().trimmed().toDouble() == 0)
    aviso(QStringLiteral("Espécie de cobrança deve ser informada!"), Edit_Especie);
  const QString condicao = Edit_Condicao->Text().trimmed();
  // "0" is what FormShow writes when the invoice has no payment condition, so it counts as not
  // filled in.
  if (condicao.isEmpty() || condicao == u"0")
    aviso(QStringLiteral("Condição de Pagamento deve ser informada!"), Edit_Condicao);
  // Goes from the typed code to the key the procedure expects, the reverse of the lookup in
  // FormShow. The null test that follows catches a code that is not registered.
  const QVariant seqCondicao = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"),
                                                              QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                                              QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), condicao);
  if (seqCondicao.isNull() || !seqCondicao.isValid())
    aviso(QStringLiteral("Condição de Pagamento não cadastrada!"), Edit_Condicao);
  // The block commits by itself, so the titles are permanent as soon as the call returns.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "BEGIN ZORDA_VEN.PKG_NOTA_SAIDA.GERA_TITULO(:sequencial_nota_saida,:agente,:especie,:condicao); Commit; END;"));
  q->paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(sequencialNota());
  q->paramByName(QStringLiteral("agente")).setAsFloat(Edit_Agente->Text().trimmed().toDouble());
  q->paramByName(QStringLiteral("especie")).setAsFloat(Edit_Especie->Text().trimmed().toDouble());
  q->paramByName(QStringLiteral("condicao")).setValue(seqCondicao);
  q->execSql();
  // Shows the new titles and, once there are some, disables the generation controls, which keeps a
  // second click from creating them again.
  abreTitulos();
}

// The title buttons open the receivable title editor the library installed; without it they refuse
// naming the title screen.
void TF_Faturamento_Nota_Saida::b_adiciona_titulosClick(TComponent*) {
  if (!titulosReceberNota) {
    MessageDlg(QStringLiteral("A inclusão de títulos ainda não está disponível: a tela de títulos a receber "
                              "(TF_Titulo_Receber_Novo) não está instalada. Nada foi gravado."),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  zorda::data::DataSet& nota = lista_->Q_Nota_Fiscal;
  // The editor gets its values from the header row as it stands, including changes not yet saved,
  // and the species and agent from the edits on the tab.
  TituloReceberNota t;
  t.empresa = nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  t.cliente = nota.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
  t.especieCobranca = Edit_Especie->Text().trimmed().toDouble();
  t.agente = Edit_Agente->Text().trimmed().toDouble();
  t.valorNota = nota.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
  t.notaSaida = nota.fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
  t.emissao = nota.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
  t.ramoAtividade = zorda::framework::RetornaRamoAtividade(t.empresa);
  // Numbers the next title after those on screen: with two titles listed it passes 3, and with a
  // closed or empty list 1.
  t.sequenciaNumero = Q_Titulos.isActive() ? Q_Titulos.recordCount() + 1 : 1;
  titulosReceberNota(t);
  // The title is written outside Q_Titulos, so the list is read again, which also updates the
  // generation controls.
  abreTitulos();
}

void TF_Faturamento_Nota_Saida::b_modifica_titulosClick(TComponent*) {
  if (!titulosReceberNota) {
    MessageDlg(QStringLiteral("A alteração de títulos ainda não está disponível: a tela de títulos a receber "
                              "(TF_Titulo_Receber_Novo) não está instalada. Nada foi gravado."),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  // With no title to change, the method ends without a message; this also covers a double click on
  // an empty grid.
  if (!Q_Titulos.isActive() || Q_Titulos.isEmpty())
    return;
  TituloReceberNota t;
  // A change is identified by the title's key and company from the selected row; the remaining
  // members keep their defaults.
  t.modifica = true;
  t.chave = Q_Titulos.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
  t.empresa = Q_Titulos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  titulosReceberNota(t);
  abreTitulos();
}

namespace {

// As "&Modifica" of the billed-invoice list opens it: over the list of the load, on its first invoice.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Nota_Saida"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     // The list is shown before its modify button is used, because
                                     // that handler works on the invoice the list stands on.
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada& l) {
                                       l.Show();
                                       l.b_modificaClick(&l);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
