/*
 * Turns a supplier's NF-e or a carrier's CT-e into a draft entry note held in memory tables,
 * translating the sender's codes into the company's own. Loading fills the header, the advances
 * and the payable titles; leaving the category field then fills the product grid, one row per NF-e
 * item or a single freight row for a CT-e. Taxes come from automatic rules or from lookups by
 * category, as the entry date decides. The steps share the open category query, the grid's current
 * row and the document's member fields, so they must run in the order read, load, category. A
 * reset makes the form reusable.
 */
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "platform/data/currency.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "purchasing/xmlimport/ConsultaImportacao.h"
#include "purchasing/xmlimport/EtapasImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/RelatorioDivergencias.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QGridLayout>
#include <cfenv>
#include <cmath>
#include <QVBoxLayout>
#include <utility>

namespace zorda::purchasing::xmlimport {

ui::LibraryGlobal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace {

using data::FieldType;

// Held once for the process, not per form: CarregaDadosNotaFiscal writes it and the category steps
// read it back through TipoDocumentoXML(), so the document loaded last decides its value.
QString& tipoDocumentoXML() {
  static QString tipo;
  return tipo;
}

using Campo = CampoMemoria;

// The product grid's row (RxMemoryData); its working copy drops AgruparMaterial and NotaRemessa and
// names 40 characters of the material.
std::vector<Campo> camposProduto(bool auxiliar) {
  // ProdutoDescricao holds 40 characters, which is why resolveItemNFe cuts the XML's description
  // with left(40) before storing it. Change the size and the cut together.
  std::vector<Campo> c{
      {"ProdutoDe", FieldType::String, 0, ""}, {"ProdutoPara", FieldType::String, 0, ""},
      {"ProdutoDescricao", FieldType::String, 40, ""}, {"ProdutoQtde", FieldType::Float, 0, "#,###,##0.00"},
      {"ProdutoUnitario", FieldType::Float, 0, "###,###,###,##0.00"}, {"ProdutoValor", FieldType::Float, 0, "###,###,###,##0.00"},
      {"CfopDe", FieldType::String, 0, ""}, {"CfopPara", FieldType::String, 0, ""}};
  if (!auxiliar) c.push_back({"AgruparMaterial", FieldType::String, 0, ""});
  for (const char* n : {"IcmsDe", "IcmsPara", "IpiDe", "IpiPara", "CofinsDe", "CofinsPara"}) c.push_back({n, FieldType::String, 0, ""});
  for (const char* n : {"AliquotaIPI", "AliquotaIcms", "ReducaoIcms", "AliquotaPis", "AliquotaCofins", "BaseCalculoIcms",
                        "BaseCalculoIcmsST", "AliquotaIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS",
                        "BaseCalculoCofins", "ValorPIS", "ValorCofins", "ValorIcms", "DescontoItem", "ValorFrete",
                        "DespesasAcessorias"})
    c.push_back({n, FieldType::Float, 0, ""});
  c.push_back({"UnidadeMedida", FieldType::String, 0, ""});
  // In the main table the 60 matches the left(60) that resolveItemNFe and resolveLinhaCTe apply to
  // the material's description, so a new size here needs the same change in both.
  c.push_back({"DescricaoProdutoPara", FieldType::String, auxiliar ? 40 : 60, ""});
  c.push_back({"UnidadeMaterial", FieldType::String, 0, ""});
  c.push_back({"FatorConversao", FieldType::Float, 0, ""});
  c.push_back({"QuantidadeConvertida", FieldType::Float, 0, "#,0.000"});
  c.push_back({"CodigoAlmoxarifado", FieldType::Float, 0, ""});
  c.push_back({"AplicacaoDireta", FieldType::Integer, 0, ""});
  c.push_back({"id_item", FieldType::Integer, 0, ""});
  c.push_back({"ProdutoValorLiquido", FieldType::Float, 0, ""});
  c.push_back({"QuantidadeCompra", FieldType::Float, 0, "#,0.000"});
  c.push_back({"UnidadeEstoque", FieldType::String, 0, ""});
  if (!auxiliar) c.push_back({"NotaRemessa", FieldType::Integer, 0, ""});
  for (const char* n : {"SequencialNotaSaida", "QtdeCxPc", "PctReducaoAliq"}) c.push_back({n, FieldType::Integer, 0, ""});
  for (const char* n : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS",
                        "FORMATO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
                        "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
    c.push_back({n, FieldType::Float, 0, ""});
  return c;
}

void defineProduto(data::MemTable& t, bool auxiliar) {
  DefineCampos(t, camposProduto(auxiliar));
}

// Serves both a table that was not opened yet and one still holding the rows of an earlier
// document: the first is created, then either is emptied. The caller ends with an open table and
// no rows.
void reabreVazia(data::MemTable& t) {
  if (!t.isActive()) t.createDataSet();
  t.emptyTable();
}

// A code outside 1 to 4 gives "Nulo" instead of an empty text, so a caption or message built from
// it still has something to show.
QString descricaoNatureza(int n) {
  switch (n) {
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    default: return QStringLiteral("Nulo");
  }
}

// One scale serves both the customer and the supplier side of the same entity;
// CarregaDadosNotaFiscal calls it once for each.
QString descricaoEnquadramento(int n) {
  switch (n) {
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return QStringLiteral("Nulo");
  }
}

// Hidden or disabled by the form itself, whatever its parents are (the form is never shown unattended).
bool oculto(const QWidget* w) {
  // Qt also counts as hidden a widget created under a visible parent and not shown yet. Requiring
  // the explicit show/hide attribute as well leaves those out, so the answer reflects what
  // setVisible was told.
  return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}
bool habilitado(const QWidget* w) {
  // isEnabled() would also answer false for a control whose parent is disabled. This attribute
  // tells of the control's own setEnabled(false), which is the state that reiniciaDocumento has to
  // put back.
  return !w->testAttribute(Qt::WA_ForceDisabled);
}

// Text that is no calendar day, such as "31/02/2026" or the "//" of a missing date, gives an
// invalid QDate rather than an error, so callers test isValid() before using the result.
QDate dataDeTexto(const QString& ddmmyyyy) {
  return QDate::fromString(ddmmyyyy, QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString TipoDocumentoXML() {
  return tipoDocumentoXML();
}

// Cuts by position and checks nothing. An empty date gives "//", the value CarregaDadosNotaFiscal
// takes as "no emission date"; "2026-02-31" gives "31/02/2026", which is found wrong later, when
// dataDeTexto tries to read it.
QString DataXmlParaTexto(const QString& data) {
  // Characters 9-10, 6-7 and 1-4 of the layout's date: "2026-12-14..." gives "14/12/2026".
  return data.mid(8, 2) + QLatin1Char('/') + data.mid(5, 2) + QLatin1Char('/') + data.left(4);
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(ui::TComponent* owner)
    : framework::TF_DetailGrid5(owner, QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")) {
  auto* layout = new QVBoxLayout(ClientArea);
  QGridLayout* cab = MontaFormImportacao(this, QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"), Panel_Dados);
  // The entry date and the category first, the emission below them.
  MontaCabecalho(this, Panel_Dados, cab,
                 {L_Documento, L_Remetente, L_Valor, edt_DataEmi, edt_Data, edt_CategoriaEntrada, b_Pesquisa, lblCategoria},
                 {.emissao = {2, 0}, .entrada = {1, 0}, .categoria = {1, 2}});
  const auto rotulo = [this](const char* texto) { return new ui::TLabel(this, Panel_Dados, QString(), QString::fromUtf8(texto)); };
  cab->addWidget(rotulo("*Agrupar Qtde: Não somar a quantidade ao fazer a importação"), 2, 2, 1, 2);
  lbPreenchimento = new ui::TLabel(this, Panel_Dados, QStringLiteral("lbPreenchimento"),
                                   QStringLiteral("* Preencher a Data de Entrada e Categoria para os ítens serem exibidos"));
  cab->addWidget(lbPreenchimento, 3, 0, 1, 4);
  btnPreview = new ui::TcxButton(this, Panel_Dados, QStringLiteral("btnPreview"), QStringLiteral("&DANFE"));
  btnPreview->OnClick = [this](ui::TComponent* s) { btnPreviewClick(s); };
  cab->addWidget(btnPreview, 2, 5);
  layout->addWidget(Panel_Dados);

  grpDocReferenciados = new ui::TGroupBox(this, ClientArea, QStringLiteral("grpDocReferenciados"), QStringLiteral("Documentos Referenciados"));
  auto* ld = new QVBoxLayout(grpDocReferenciados);
  grdDocReferenciados = new ui::TcxGridDBTableView(this, grpDocReferenciados, QStringLiteral("grdDocReferenciados"));
  grdDocReferenciados->ReadOnly = true;
  grdDocReferenciados->setDataSource(&DS_RxMemoryDocRelacionados);
  ld->addWidget(grdDocReferenciados);
  layout->addWidget(grpDocReferenciados);

  pTituloPagar = new ui::TPanel(this, ClientArea, QStringLiteral("pTituloPagar"));
  auto* lt = new QVBoxLayout(pTituloPagar);
  lt->addWidget(new ui::TLabel(this, pTituloPagar, QString(), QStringLiteral("Títulos a Pagar")));
  grdTitulos = new ui::TcxGridDBTableView(this, pTituloPagar, QStringLiteral("grdTitulos"));
  grdTitulos->ReadOnly = true;  // a CT-e's titles become editable when its category is confirmed
  grdTitulos->setDataSource(&DS_RxMTitulos);
  lt->addWidget(grdTitulos);
  layout->addWidget(pTituloPagar);
  grpDistribuicao = new ui::TGroupBox(this, ClientArea, QStringLiteral("grpDistribuicao"), QStringLiteral("Distribuição Financeira"));
  auto* lc = new QVBoxLayout(grpDistribuicao);
  grdDistribuicao = new ui::TcxGridDBTableView(this, grpDistribuicao, QStringLiteral("grdDistribuicao"));
  grdDistribuicao->setDataSource(&DS_RxMDistribuicaoCusto);
  lc->addWidget(grdDistribuicao);
  layout->addWidget(grpDistribuicao);

  cxGrid1DBBandedTableView1 = new ui::TcxGridDBBandedTableView(this, ClientArea, QStringLiteral("cxGrid1DBBandedTableView1"));
  {
    // The product grid's bands and columns, read only as built: the grid's set-up opens the
    // company-side values to typing, the category the quantities.
    const auto coluna = [](const char* banda, const char* titulo, const char* campo) {
      ui::TColumn c;
      c.Band = QString::fromUtf8(banda);
      c.Title = QString::fromUtf8(titulo);
      c.FieldName = QString::fromLatin1(campo);
      c.ReadOnly = true;
      return c;
    };
    std::vector<ui::TColumn> colunas{
        coluna("Itens", "Código", "ProdutoDe"), coluna("Itens", "Descrição", "ProdutoDescricao"),
        coluna("Itens", "Qtde", "ProdutoQtde"), coluna("Itens", "Unitário", "ProdutoUnitario"),
        coluna("Itens", "Valor Bruto", "ProdutoValor"), coluna("Itens", "Valor Líquido", "ProdutoValorLiquido"),
        coluna("Itens", "Und", "UnidadeMedida"), coluna("Material", "Código", "ProdutoPara"),
        coluna("Material", "Descrição", "DescricaoProdutoPara"), coluna("Material", "Nota Remessa", "NotaRemessa"),
        coluna("Material", "Und", "UnidadeMaterial"), coluna("Material", "Qtde Cx/Pç", "QtdeCxPc"),
        coluna("Material", "Qtde Compra", "QuantidadeCompra"), coluna("Material", "Und Estoque", "UnidadeEstoque"),
        coluna("Material", "Qtde Estoque", "QuantidadeConvertida"), coluna("Material", "Ap.D", "AplicacaoDireta"),
        coluna("Material", "Fator", "FatorConversao"), coluna("Material", "Almox", "CodigoAlmoxarifado"),
        coluna("Material", "Agrupar Qtde*", "AgruparMaterial"), coluna("CFOP", "DE", "CfopDe"),
        coluna("CFOP", "PARA", "CfopPara"), coluna("ICMS", "DE", "IcmsDe"), coluna("ICMS", "PARA", "IcmsPara"),
        coluna("ICMS", "Alíq.", "AliquotaIcms"), coluna("ICMS", "% Redução", "ReducaoIcms"),
        coluna("ICMS ST", "Formato", "FORMATO_ICMS_ST_RETIDO"), coluna("ICMS ST", "Base Cálculo", "BASE_CALCULO_ICMS_ST_RETIDO"),
        coluna("ICMS ST", "Alíq.", "ALIQUOTA_ICMS_ST_RETIDO"), coluna("ICMS ST", "Valor", "VALOR_ICMS_ST_RETIDO"),
        coluna("ICMS ST", "Alíq Red.", "ALIQUOTA_RED_ICMS_ST_RETIDO"), coluna("IPI", "DE", "IpiDe"),
        coluna("IPI", "PARA", "IpiPara"), coluna("IPI", "Alíq.", "AliquotaIPI"), coluna("PIS/COFINS", "DE", "CofinsDe"),
        coluna("PIS/COFINS", "PARA", "CofinsPara"), coluna("PIS/COFINS", "Alíq.PIS", "AliquotaPis"),
        coluna("PIS/COFINS", "Alíq.COF", "AliquotaCofins")};
    // A tick counts when its text begins with T (posting's grouping rule); unchecked when empty.
    ui::TColumn& agrupar = colunas[18];
    // Index 18 is the "Agrupar Qtde*" column, counting from zero in the list above. A column added
    // or removed before it shifts the index, and the check box would then land on a neighbouring
    // column.
    agrupar.CheckBox = true;
    agrupar.ReadOnly = false;
    agrupar.ValueChecked = QStringLiteral("True");
    agrupar.ValueUnchecked = QStringLiteral("False");
    // The list is moved into the grid here, so changes made through agrupar have to come before
    // this line.
    cxGrid1DBBandedTableView1->setColumns(std::move(colunas));
  }
  cxGrid1DBBandedTableView1->setFooterSummaries(
      {{QStringLiteral("ProdutoValorLiquido"), ui::TSummaryKind::skSum, QStringLiteral("###,###,###,##0.00")}});
  cxGrid1DBBandedTableView1->ShowFooter = true;
  cxGrid1DBBandedTableView1->setDataSource(&DS_RxMemoryData);
  layout->addWidget(cxGrid1DBBandedTableView1, 1);
  btnVisualizaRegrasImpostos = new ui::TcxButton(this, ClientArea, QStringLiteral("btnVisualizaRegrasImpostos"),
                                                 QStringLiteral("Visualizar Regras de Impostos"));
  btnVisualizaRegrasImpostos->setVisible(false);
  layout->addWidget(btnVisualizaRegrasImpostos);
  Memo_OrdemCompra = new ui::TMemo(this, Panel_Dados, QStringLiteral("Memo_OrdemCompra"));
  Memo_OrdemCompra->setEnabled(false);
  Memo_OrdemCompra->setVisible(false);
  // Its parent is the form itself and no layout holds it, so it gets a fixed size and can lie over
  // the other controls while the note is being created.
  pnlGerandoNota = new ui::TPanel(this, this, QStringLiteral("pnlGerandoNota"), QStringLiteral("Aguarde, criando nota!"));
  pnlGerandoNota->setFixedSize(300, 60);
  pnlGerandoNota->setVisible(false);

  // The flag is cleared first because both calls after it read edt_DataVazia: one to decide on the
  // reminder label, the other to choose between automatic rules and category lookups.
  edt_Data->OnChange = [this](ui::TComponent*) {
    edt_DataVazia = false;
    mostraPreenchimento();
    HabilitaDesabilitaImpostoEntradaAutomatico();
  };
  // Leaving the category checks it and fills the grid with the document's items.
  edt_CategoriaEntrada->OnExit = [this](ui::TComponent*) { edt_CategoriaEntradaExit(); };

  data::Connection* banco = &framework::DataModule_Library->Database1;
  // These queries get their connection here and their SQL one by one below. The queries used to
  // resolve items follow in the resolucao table, which does both in one loop.
  for (data::Query* q : {&Q_FormatoST, &Q_ParametrosMateriais, &Q_Remetente, &Q_Empresa, &Q_BuscaNotaEntradaSaida, &Q_Titulo_Adiantamento})
    q->setConnection(banco);
  Q_Titulo_Adiantamento.sql().setText(sql::Q_Titulo_Adiantamento);
  // The formats are applied after opening because the fields are looked up in the result at hand.
  // findField returns a pointer that is tested, so a column absent from the SELECT is passed over
  // instead of raising an error.
  Q_Titulo_Adiantamento.afterOpen = [](data::DataSet& d) {
    for (const char* n : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
      if (data::Field* f = d.findField(QString::fromLatin1(n))) f->setDisplayFormat(QStringLiteral(",0.00"));
  };
  Q_FormatoST.sql().setText(sql::Q_FormatoST);
  Q_ParametrosMateriais.sql().setText(sql::Q_ParametrosMateriais);
  Q_Remetente.sql().setText(sql::Q_Remetente);
  Q_Empresa.sql().setText(sql::Q_Empresa);
  Q_BuscaNotaEntradaSaida.sql().setText(sql::Q_BuscaNotaEntradaSaida);
  // An entry here gives a query its connection and its SQL text together. A query added to this
  // table should also join the closing list in reiniciaDocumento, or its result would outlive the
  // document it was read for.
  const std::pair<data::Query*, const QString*> resolucao[] = {
      {&q_CategoriaEntrada, &sql::q_CategoriaEntrada}, {&Q_MaterialFornecedor, &sql::Q_MaterialFornecedor},
      {&Q_NatOperacao, &sql::Q_NatOperacao},           {&Q_STIcmsPara, &sql::Q_STIcmsPara},
      {&Q_IPIPara, &sql::Q_IPIPara},                   {&Q_PISCofinsPara, &sql::Q_PISCofinsPara},
      {&Q_UltimoLancamento, &sql::Q_UltimoLancamento}, {&Q_BuscaParametroImport, &sql::Q_BuscaParametroImport},
      {&Q_VerificaTransportadora, &sql::Q_VerificaTransportadora}};
  for (const auto& [q, texto] : resolucao) {
    q->setConnection(banco);
    q->sql().setText(*texto);
  }
  criaTabelas();
  criaReferencias(cab);
  configuraGradesFinanceiras(lt, lc);
  configuraGradeProdutos();
  // Must stay last: it records the controls and the product columns as the steps above left them.
  // A control built after this call would be missing from the record, and reiniciaDocumento would
  // not restore it.
  guardaEstadoInicial();
}

// Takes the picture that reiniciaDocumento later restores. It stores each control's own hidden and
// disabled state, not its effective one, because the form may not be on screen yet and its parents
// would distort the answer. Components without a widget have no such state and are left out.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::guardaEstadoInicial() {
  for (ui::TComponent* c : Components())
    if (QWidget* w = c->widget()) controlesIniciais_.push_back({w, oculto(w), habilitado(w)});
  // A copy, not a reference: mostraColunaProduto changes visibility directly in the grid's own
  // list, and the reset needs the unchanged list to compare with.
  colunasProdutoIniciais_ = cxGrid1DBBandedTableView1->Columns;
  vencimentoInicial_ = edtDataVencimento->Date();
  regraFinanceiraInicial_ = cxDB_RegraFinanceira->ItemIndex();
}

// Prepares the same form for another document without building it again. Handlers are silenced
// first, then tables and queries are emptied and closed, then controls and columns return to the
// state kept by guardaEstadoInicial, and last the document's own fields go back to their defaults.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::reiniciaDocumento() {
  // The edits' change handlers would re-evaluate the rules: they hear nothing of the reset.
  const ui::TNotifyEvent aoMudarData = std::exchange(edt_Data->OnChange, nullptr);
  const ui::TNotifyEvent aoMudarVencimento = std::exchange(edtDataVencimento->OnChange, nullptr);
  // Puts the two change handlers back when the method ends, also when something in between throws;
  // without it a failed reset would leave the date fields deaf. It refers to the two local copies
  // above, which are declared before it and therefore outlive it.
  struct Religa {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* f;
    const ui::TNotifyEvent &data, &vencimento;
    ~Religa() {
      f->edt_Data->OnChange = data;
      f->edtDataVencimento->OnChange = vencimento;
    }
  } religa{this, aoMudarData, aoMudarVencimento};

  for (data::MemTable* t : {&RxMemoryData, &RxMemoryDataAux, &RxMTitulos, &RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux,
                            &RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais, &RxMemoryDocRelacionados}) {
    if (!t->isActive()) continue;
    // A row still being typed is cancelled before the table is emptied, and the filter is lifted
    // so that it cannot hide rows of the next document. Tables that were not opened are skipped
    // above and are created on loading.
    if (t->state() != data::DataSetState::Browse) t->cancel();
    t->setFiltered(false);
    t->emptyTable();
  }
  // The order by ProdutoPara belongs to a loaded document; CarregaDadosNotaFiscal sets it again
  // near its end.
  RxMemoryData.setIndexFieldNames(QString());
  for (data::Query* q : {&Q_FormatoST, &Q_ParametrosMateriais, &Q_Remetente, &Q_Empresa, &Q_BuscaNotaEntradaSaida,
                         &Q_Titulo_Adiantamento, &q_CategoriaEntrada, &Q_MaterialFornecedor, &Q_NatOperacao, &Q_STIcmsPara,
                         &Q_IPIPara, &Q_PISCofinsPara, &Q_UltimoLancamento, &Q_BuscaParametroImport, &Q_VerificaTransportadora,
                         &Q_Divergencia})
    q->close();

  edt_Data->Clear();
  edt_DataEmi->Clear();
  edt_CategoriaEntrada->setText(QString());
  // The due date returns to the value it had when the form was built, unlike the entry and
  // emission dates, which are emptied.
  edtDataVencimento->setDate(vencimentoInicial_);
  for (ui::TEdit* e : {edtContrato, edtParcela}) e->setText(QString());
  for (ui::TLabel* l : {L_Documento, L_Remetente, L_Valor, lblCategoria, lblDocRefNaoEncontrado, txtContrato, txtValor})
    l->setCaption(QString());
  Memo_OrdemCompra->setLines({});
  cxDB_RegraFinanceira->setItemIndex(regraFinanceiraInicial_);
  for (const ControleInicial& c : controlesIniciais_) {
    if (!c.controle) continue;
    // Visibility and enabling are touched just where they differ from the record, so a control
    // nobody changed receives no show, hide or enable call.
    if (oculto(c.controle) != c.oculto) c.controle->setVisible(!c.oculto);
    if (habilitado(c.controle) != c.habilitado) c.controle->setEnabled(c.habilitado);
  }
  grdTitulos->ReadOnly = true;
  // The product grid's columns shown and open to typing as built.
  auto& colunas = cxGrid1DBBandedTableView1->Columns;
  // Stays true while the columns have the same number, order and visibility as when built; then
  // copying ReadOnly in place is enough. At the first difference the loop may stop early, because
  // the complete initial list is handed back below, ReadOnly included.
  bool mostradas = colunas.size() == colunasProdutoIniciais_.size();
  for (std::size_t i = 0; mostradas && i < colunas.size(); ++i) {
    mostradas = colunas[i].FieldName == colunasProdutoIniciais_[i].FieldName && colunas[i].Visible == colunasProdutoIniciais_[i].Visible;
    colunas[i].ReadOnly = colunasProdutoIniciais_[i].ReadOnly;
  }
  if (!mostradas) defineColunasProduto(colunasProdutoIniciais_);

  // Assigns a freshly built DocumentoEmImportacao over that base part of the form, which resets
  // its members in one go. A per-document field declared there needs no line in this method; one
  // declared elsewhere does. It runs last so that nothing set by the steps above survives in those
  // fields.
  static_cast<DocumentoEmImportacao&>(*this) = DocumentoEmImportacao{};
}

// The components go while the tables, queries and data sources of this class still exist. The
// grids point at those data sources, and C++ destroys the members right after this body, before
// the base class's destructor gets its turn.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  destroyComponents();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaTabelas() {
  defineProduto(RxMemoryData, false);
  defineProduto(RxMemoryDataAux, true);
  // The second list is the calculated column: onCalcFields below fills it, so code that appends
  // titles leaves it alone. NumeroDuplicata takes 7 characters, the length PerguntaAdiantamentos
  // cuts an advance's number to.
  DefineCampos(RxMTitulos, {{"Fornecedor", FieldType::Float, 0, ""},
                            {"RazaoSocial", FieldType::String, 100, ""},
                            {"NumeroDuplicata", FieldType::String, 7, ""},
                            {"Valor", FieldType::Float, 0, "###,###,###,##0.00"},
                            {"Sequencial", FieldType::Integer, 0, ""},
                            {"DataVencimento", FieldType::Date, 0, ""},
                            {"Aprovado", FieldType::Integer, 0, ""},
                            {"Adiantamento", FieldType::Integer, 0, ""},
                            {"SequencialTitulo", FieldType::Float, 0, ""}},
               {{"AdiantamentoDescricao", FieldType::String, 20, ""}});
  // Derives the text from the Adiantamento flag: 1 reads "Adiantamento", anything else is blank.
  // The flag remains the one source, also for TotalAdiantamentos.
  RxMTitulos.onCalcFields = [](data::DataSet& t) {
    t.fieldByName(QStringLiteral("AdiantamentoDescricao"))
        .setAsString(t.fieldByName(QStringLiteral("Adiantamento")).asInteger() == 1 ? QStringLiteral("Adiantamento") : QString());
  };
  for (data::MemTable* t : {&RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux})
    DefineCampos(*t, {{"CodigoContaContabil", FieldType::Float, 0, ""},
                      {"ContaContabil", FieldType::String, 100, ""},
                      {"CodigoObjetoCusto", FieldType::String, 7, ""},
                      {"ObjetoCusto", FieldType::String, 19, ""},
                      {"Valor", FieldType::Float, 0, ""},
                      {"ProdutoPara", FieldType::String, 0, ""},
                      {"CodigoAlmoxarifado", FieldType::Float, 0, ""},
                      {"id_item", FieldType::Integer, 0, ""}});
  DefineCampos(RxMemoryOrdemCompra, {{"NUMERO_ORDEM_COMPRA", FieldType::String, 15, ""},
                                     {"ANO_ORDEM_COMPRA", FieldType::Float, 0, ""},
                                     {"CODIGO_EMPENHO", FieldType::Float, 0, ""},
                                     {"PRAZO_PAGAMENTO", FieldType::String, 40, ""}});
  DefineCampos(RxMemoryBO, {{"ID_BOLETIM_OCORRENCIA_DEV", FieldType::Float, 0, ""},
                            {"DATA", FieldType::DateTime, 0, ""},
                            {"SEQUENCIAL_PEDIDO", FieldType::Float, 0, ""},
                            {"DESC_RECEPCAO_FISICA", FieldType::String, 3, ""},
                            {"NF", FieldType::Float, 0, ""},
                            {"TIPO_DEVOLUCAO", FieldType::String, 8, ""}});
  DefineCampos(RxMemoryOcAnimais, {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", FieldType::Float, 0, ""},
                                   {"SEQUENCIAL_NOTA_ENTRADA", FieldType::Float, 0, ""},
                                   {"ID_ORDEM_COMPRA_GADO", FieldType::Float, 0, ""},
                                   {"PECUARISTA", FieldType::String, 100, ""},
                                   {"PROPRIEDADE", FieldType::String, 40, ""},
                                   {"VALOR_TOTAL", FieldType::Float, 0, ""}});
  // The access key has 44 digits. NotaNaoEncontrada is 1 for a key that matched no stored note;
  // CarregaDocumentosRelacionados then fills the row from the digits of the key itself.
  DefineCampos(RxMemoryDocRelacionados, {{"Nota", FieldType::Float, 0, ""},
                                         {"DataEmissao", FieldType::String, 100, ""},
                                         {"especie", FieldType::String, 7, ""},
                                         {"serie", FieldType::String, 19, ""},
                                         {"chaveacesso", FieldType::String, 44, ""},
                                         {"Mod", FieldType::String, 0, ""},
                                         {"Valor", FieldType::String, 0, ""},
                                         {"NotaNaoEncontrada", FieldType::Integer, 0, ""},
                                         {"sequencial_nota", FieldType::Float, 0, ""},
                                         {"tipo_doc", FieldType::String, 10, ""},
                                         {"situacao", FieldType::String, 30, ""}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(ui::TComponent* Sender) {
  framework::TF_DetailGrid5::FormCreate(Sender);
  // False until a document has been loaded to the end: CarregaDadosNotaFiscal sets it to true as
  // one of its last steps, so a refused document does not get that far.
  Confere = false;
}

// Showing the form loads the document, so the parsed XML, nEspecie and CodigoEmpresa have to be
// set beforehand. The tax regime is evaluated first, from the entry date as it stands, and is
// evaluated again when the date changes or the category is left.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(ui::TComponent* Sender) {
  framework::TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
  pnlDocRefNaoEncontrado->setVisible(false);
  pnlDocRefNaoEncontradoSaida->setVisible(false);
  vCategoriaServico = 0;
}

// Parses XMLDocument1 and takes over the result by moving it. A species other than exactly "NFE"
// is handled as a CT-e, the same test CarregaDadosNotaFiscal makes on nEspecie, so the two values
// must agree or the load finds no document of the kind it expects.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const QString& sEspecie) {
  LeituraImportacao lido = LeDocumentoImportacao(XMLDocument1, sEspecie == QLatin1String("NFE"));
  DocXML = std::move(lido.nfe);
  DocXMLCTe = std::move(lido.cte);
  CNPJDestinatario = lido.destinatario;
  CNPJEmitente = lido.emitente;
}

// Fills everything that can be known before a category is chosen; the product rows come later. The
// order matters: the emission date is checked before the database is asked for the sender, the
// sender must exist before titles can name it, and the total must be read before advances are
// compared with it. A refusal leaves midway, before Confere becomes true.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {
  Q_FormatoST.close();
  Q_FormatoST.open();
  // Titles made by adicionaTitulo take their number from this counter, so it restarts with the
  // document.
  SequencialTituloCorrente = 1;
  edt_CategoriaEntrada->setText(QString());
  DataEmissao.clear();
  edt_DataEmi->Clear();
  edt_DataEmiVazia = true;

  const bool nfe = nEspecie == QLatin1String("NFE");
  // Two spellings live side by side: nEspecie holds "NFE" while the shared type holds "NFe". The
  // comparisons are case-sensitive, so a test written with the other spelling would silently take
  // the CT-e path.
  tipoDocumentoXML() = nfe ? QStringLiteral("NFe") : QStringLiteral("CTe");
  // Comes before the DocXML-> and DocXMLCTe-> accesses below, which require the optional of this
  // species to hold a document.
  ConfereDocumentoCarregado(nfe, nfe ? DocXML.has_value() : DocXMLCTe.has_value());
  cxGrid1DBBandedTableView1->setFixedHeight(nfe ? 262 : 210);
  // This panel is for a CT-e. An NF-e has its titles generated in RxMTitulos all the same; they
  // are just not shown here.
  pTituloPagar->setVisible(!nfe);

  // Closed so that the category confirmed for an earlier document cannot be read as the one for
  // this document.
  q_CategoriaEntrada.close();
  reabreVazia(RxMemoryData);
  reabreVazia(RxMDistribuicaoCusto);
  AbreParametrosMateriais(Q_ParametrosMateriais, CodigoEmpresa);
  reabreVazia(RxMemoryOrdemCompra);
  reabreVazia(RxMemoryBO);
  reabreVazia(RxMemoryOcAnimais);
  // Before a category, an NF-e offers its purchase orders; the category lays the groups out again.
  for (QWidget* g : std::initializer_list<QWidget*>{gbBoletimOcorrencia, gbOrdemCompraAnimais, gbContratoDespesas, GRB_RegraFinanceira})
    g->setVisible(false);
  gbOrdemCompra->setVisible(nfe);

  const net::XmlNode inf = nfe ? DocXML->informacoes() : DocXMLCTe->informacoes();
  DataEmissao = DataXmlParaTexto(inf.text(QStringLiteral("ide/dhEmi")));
  LeIdentificacao(inf, nfe, {ChaveAcessoNFe, NumeroNota, Especie, Serie});
  if (!nfe) {
    // A CT-e charges a service and has no product totals, so these members get the text "0". They
    // hold the XML's text, not numbers, and are converted where they are used.
    DespesasAcessorias = Descontos = TotalProdutos = ValorIPI = ValorIPINota = ValorFrete = SubstituicaoICMS = QStringLiteral("0");
    ValorTotal = valorServico = inf.text(QStringLiteral("vPrest/vTPrest"));
    cMunicipioOrigem = inf.text(QStringLiteral("ide/cMunIni"));
    cMunicipioDestino = inf.text(QStringLiteral("ide/cMunFim"));
    UFIni = inf.text(QStringLiteral("ide/UFIni"));
    UFFim = inf.text(QStringLiteral("ide/UFFim"));
    btnPreview->setVisible(false);
    grpDocReferenciados->setVisible(true);
  } else {
    LeTotaisNfe(inf, {DespesasAcessorias, ValorTotal, Descontos, TotalProdutos, ValorIPINota, ValorFrete, SubstituicaoICMS});
    btnPreview->setVisible(true);
    grpDocReferenciados->setVisible(false);
  }

  // An emission date that is no day of the calendar ("2026-02-31") would reach the database as it is
  // and be refused there in its own words: the document is refused here, naming it and the date.
  if (DataEmissao != QLatin1String("//") && !dataDeTexto(DataEmissao).isValid()) {
    const QString recusa = QStringLiteral("Documento %1 não importado: a data de emissão \"%2\" do XML não é uma data válida.")
                               .arg(NumeroNota, inf.text(QStringLiteral("ide/dhEmi")));
    if (ImportacaoMultiCTe) throw ui::Error(recusa);
    ui::MessageBox(recusa, QStringLiteral("Importação XML"), ui::MB_ICONERROR);
    ui::Abort();
  }

  Q_Remetente.close();
  // codigo_fornecedor goes into this search and is then overwritten with the supplier found, so
  // afterwards it names the sender of this document.
  Q_Remetente.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo_fornecedor);
  Q_Remetente.paramByName(QStringLiteral("CNPJ")).setAsString(CNPJEmitente);
  Q_Remetente.open();
  if (Q_Remetente.isEmpty()) {
    // Unattended, the refusal is raised: nobody is there to read a message box.
    if (ImportacaoMultiCTe) throw ui::Error(QStringLiteral("Entidade não cadastrada"));
    ui::MessageBox(QStringLiteral("Entidade não cadastrada"), QStringLiteral("Importação XML"), ui::MB_ICONINFORMATION);
    ui::Abort();
  }
  codFornec = Q_Remetente.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
  IdEntidade = Q_Remetente.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  codigo_fornecedor = codFornecNf = codFornec;
  UF = Q_Remetente.fieldByName(QStringLiteral("UF")).asString();
  NomeRemetente = Q_Remetente.fieldByName(QStringLiteral("NOME")).asString();
  L_Remetente->setCaption(NomeRemetente);
  NaturezaEstabelecimento = Q_Remetente.fieldByName(QStringLiteral("NATUREZA_ESTABELECIMENTO")).asInteger();
  NaturezaEstabelecimentoDescricao = descricaoNatureza(NaturezaEstabelecimento);
  EnquadramentoCliente = Q_Remetente.fieldByName(QStringLiteral("ENQUADRAMENTO_CLIENTE")).asInteger();
  EnquadramentoClienteDescricao = descricaoEnquadramento(EnquadramentoCliente);
  EnquadramentoFornecedor = Q_Remetente.fieldByName(QStringLiteral("ENQUADRAMENTO_FORNECEDOR")).asInteger();
  EnquadramentoFornecedorDescricao = descricaoEnquadramento(EnquadramentoFornecedor);

  if (DataEmissao != QLatin1String("//") && dataDeTexto(DataEmissao).isValid()) {
    edt_DataEmi->setDate(dataDeTexto(DataEmissao));
    edt_DataEmiVazia = false;
    // A date taken from the XML is locked. Invalid dates were refused above, so the other branch
    // is reached by a document with no emission date, and there the user may type one.
    edt_DataEmi->setEnabled(false);
  } else {
    edt_DataEmi->setEnabled(true);
  }

  Q_Empresa.close();
  Q_Empresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
  Q_Empresa.open();
  // Read by position: the first column in the SELECT of Q_Empresa has to remain the company's
  // state. A company that is not found gives an empty state instead of an error.
  UfDestinatario = Q_Empresa.isEmpty() ? QString() : Q_Empresa.field(0).asString();
  L_Documento->setCaption(NumeroNota);
  L_Valor->setCaption(ValorXmlMoeda(ValorTotal));  // the amount in money's format; ValorTotal keeps the XML's text

  if (!nfe) {
    PesoBruto = EspVol = PesoLiquido = QStringLiteral("0");
    PlacaTransporte.clear();
    UFTransportadora.clear();
  } else {
    for (const net::XmlNode& vol : inf.children(QStringLiteral("transp/vol"))) {
      PesoBruto = vol.text(QStringLiteral("pesoB"));
      EspVol = vol.text(QStringLiteral("esp"));
      PesoLiquido = vol.text(QStringLiteral("pesoL"));
    }
    PlacaTransporte = inf.text(QStringLiteral("transp/veicTransp/placa"));
    UFTransportadora = inf.text(QStringLiteral("transp/transporta/UF"));
  }

  // Emptied at this point because the next two steps append to it, first the advances and then the
  // document's own titles.
  reabreVazia(RxMTitulos);
  reabreVazia(RxMemoryDocRelacionados);
  framework::LimpaClausulaIn(1);

  // The total as the layout writes it (decimal point, any number of decimals).
  nValotTotalNF = ValorXml(ValorTotal, 0);

  // Has to precede GeraTitulosDocumento, which adds up the advances found in RxMTitulos and takes
  // them off the titles it makes. In the opposite order the same amount would be payable twice.
  PerguntaAdiantamentos();
  GeraTitulosDocumento();
  if (!nfe) CarregaDocumentosRelacionados();

  // From here on the rows are ordered by the company's material code, so a posted row need not
  // stay where it was appended. Code that fills a row should finish it before posting.
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara"));
  Confere = true;
  mostraPreenchimento();
}

// Offers the supplier's open advances to be used in this note. With none it does nothing; with one
// it asks and writes the title itself; with more it asks and leaves the choice to a dialog.
// Answering no keeps RxMTitulos as it was.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PerguntaAdiantamentos() {
  Q_Titulo_Adiantamento.close();
  Q_Titulo_Adiantamento.paramByName(QStringLiteral("CGC_FORNECEDOR")).setAsString(CNPJEmitente);
  Q_Titulo_Adiantamento.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
  Q_Titulo_Adiantamento.open();
  const int abertos = Q_Titulo_Adiantamento.recordCount();
  if (abertos == 1) {
    if (ui::MessageBox(QStringLiteral("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                                      "título na Nota Entrada?"),
                       QStringLiteral("Confirmação"), ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
      return;
    const auto q = [this](const char* n) -> data::Field& { return Q_Titulo_Adiantamento.fieldByName(QString::fromLatin1(n)); };
    const double aberto = q("VALOR_ABERTO").asFloat();
    RxMTitulos.append();
    // Takes no more of the advance than the note is worth: with 1,500.00 open and a note of
    // 1,000.00 the title is made for 1,000.00, while with 400.00 open it is made for 400.00.
    RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(aberto > nValotTotalNF ? nValotTotalNF : aberto);
    RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(q("NUMERO_TITULO").asString().left(7));
    RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(q("DATA_VENCIMENTO").asDateTime().date());
    RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
    RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(NomeRemetente);
    // An advance keeps the key of its existing title rather than a number from
    // SequencialTituloCorrente, which counts the titles created by adicionaTitulo.
    // SequencialTitulo repeats the key, which ties the row to that title.
    RxMTitulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(q("SEQUENCIAL_TITULO_PAGAR").asInteger());
    RxMTitulos.fieldByName(QStringLiteral("SequencialTitulo")).setAsFloat(q("SEQUENCIAL_TITULO_PAGAR").asFloat());
    RxMTitulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(q("SITUACAO_APROVACAO").asInteger());
    // This mark is what TotalAdiantamentos looks for; without it the amount would not be deducted
    // from the document's titles.
    RxMTitulos.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(1);
    RxMTitulos.post();
  } else if (abertos > 1) {
    if (ui::MessageBox(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para "
                                      "adicionar na Nota Entrada?"),
                       QStringLiteral("Confirmação"), ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
      return;
    auto* dialogo = ui::create<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(this);
    // The note's total has to be handed over before ShowModal, which does not return until the
    // dialog is closed.
    dialogo->rVALOR_TOTAL = nValotTotalNF;
    try {
      dialogo->ShowModal();
    } catch (...) {
      // The dialog is released on the failing path too. It belongs to the form, so it would
      // otherwise linger among the form's components until the form itself is destroyed.
      dialogo->Free();
      throw;
    }
    dialogo->Free();
  }
}

// Adds the rows marked as advances in exact decimals, so that cents do not drift as they would
// with doubles, and converts once at the end. An empty table gives 0. The table's cursor is left
// on the last row visited, so callers must not rely on the current row afterwards.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TotalAdiantamentos() {
  ora::Exact total;
  for (int i = 1; i <= RxMTitulos.recordCount(); ++i) {
    // Record numbers start at 1, hence a loop from 1 up to and including recordCount().
    RxMTitulos.setRecNo(i);
    if (RxMTitulos.fieldByName(QStringLiteral("Adiantamento")).asInteger() == 1)
      total += ora::Exact::fromNumber(RxMTitulos.fieldByName(QStringLiteral("Valor")).asFloat());
  }
  return total.toDouble();
}

// Value and due date are variants so that a title can be stored with either of them empty, for
// instance when the XML's amount cannot be read. Supplier and name come from the sender found by
// the load, and each call uses up one number of SequencialTituloCorrente.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::adicionaTitulo(const QVariant& valor, const QString& numero,
                                                             const QVariant& vencimento, int aprovado) {
  RxMTitulos.append();
  RxMTitulos.fieldByName(QStringLiteral("Valor")).setValue(valor);
  RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(numero);
  RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(vencimento);
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(NomeRemetente);
  RxMTitulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(SequencialTituloCorrente++);
  RxMTitulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(aprovado);
  RxMTitulos.post();
}

// Builds the payable titles from the document's own billing, less the advances already in
// RxMTitulos. It first collects number, amount and due date from the XML, for an NF-e or a CT-e,
// and then applies the deduction in one common loop, so the deduction does not depend on the kind
// of document.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraTitulosDocumento() {
  const double adiantamentos = TotalAdiantamentos();
  // Advances that cover the note leave nothing to pay: a total of 1,000.00 against 1,000.00 of
  // advances makes no titles. A total of zero passes, because then there is no usable amount to
  // compare with and the billing in the XML decides.
  if (!(nValotTotalNF == 0 || nValotTotalNF > adiantamentos)) return;
  struct Titulo {
    // Empty when the XML holds no readable amount, which is different from zero: such a title is
    // still created, with a blank value.
    std::optional<double> valor;
    QString numero;
    QVariant vencimento;
  };
  std::vector<Titulo> titulos;
  if (DocXML) {
    // From the first dup on, every element of cobr.
    bool achou = false;
    for (const net::XmlNode& e : DocXML->informacoes().children(QStringLiteral("cobr/*"))) {
      // Once true it stays true, so a fat that precedes the first dup makes no title, while
      // whatever follows that dup does.
      achou = achou || e.name() == QLatin1String("dup");
      if (!achou) continue;
      const QString venc = e.text(QStringLiteral("dVenc"));
      // Takes the first ten characters, the yyyy-MM-dd part, so a time after the date does no
      // harm. A missing or impossible date leaves the due date blank instead of stopping the
      // import.
      const QDate data = QDate::fromString(venc.left(10), Qt::ISODate);
      titulos.push_back({ValorXml(e.text(QStringLiteral("vDup"))), e.text(QStringLiteral("nDup")),
                         data.isValid() ? QVariant(data) : QVariant()});
    }
  } else {
    // The carrier's instalment plan is read when the category is confirmed; while loading the
    // category is not known yet, so the titles come from the CT-e's own billing.
    const net::XmlNode inf = DocXMLCTe->informacoes();
    bool achou = false;
    const QDate emissao = dataDeTexto(DataEmissao);
    for (const net::XmlNode& e : inf.children(QStringLiteral("infCTeNorm/cobr/*"))) {
      achou = achou || e.name() == QLatin1String("fat");
      if (!achou) continue;
      std::optional<double> valor = ValorXml(e.text(QStringLiteral("vOrig")));
      // Without vOrig the amount comes from the service's component. If that cannot be read
      // either, the title keeps an empty amount. The due date is the emission date, since this
      // branch reads no due date from the XML.
      if (!valor) valor = ValorXml(inf.text(QStringLiteral("vPrest/Comp/vComp")));
      titulos.push_back({valor, NumeroNota, emissao.isValid() ? QVariant(emissao) : QVariant()});
    }
  }
  // The advances are taken once from the titles in order, on the decimals; a title they cover whole
  // is not made.
  ora::Exact resta = ora::Exact::fromNumber(adiantamentos);
  // With advances of 150.00 and three titles of 100.00, the first is covered whole and dropped,
  // leaving 50.00; the second is made for 50.00 and uses up the rest; the third is made for
  // 100.00.
  for (const Titulo& t : titulos) {
    // A title without an amount is kept as it is and consumes nothing of the advances, which stay
    // available for the titles after it.
    if (!t.valor) {
      adicionaTitulo(QVariant(), t.numero, t.vencimento, 0);
      continue;
    }
    const ora::Exact titulo = ora::Exact::fromNumber(*t.valor);
    // The smaller of the two amounts, so neither the title nor the remaining advances can fall
    // below zero for positive amounts.
    const ora::Exact deduzido = std::min(resta, titulo);
    resta -= deduzido;
    const ora::Exact valor = titulo - deduzido;
    // Both conditions are needed: a title brought to zero by an advance is dropped, but one that
    // was already zero in the XML, with nothing deducted, is still created.
    if (deduzido > ora::Exact() && valor <= ora::Exact()) continue;
    adicionaTitulo(valor.toDouble(), t.numero, t.vencimento, 0);
  }
}

// Lists the documents a CT-e refers to: the notes it carries and, for a complementary CT-e, the
// CT-e it completes. The keys are collected first and then looked up one at a time, and a row is
// written whether or not the note is found. It needs DocXMLCTe to hold a document, so the load
// calls it for a CT-e only.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDocumentosRelacionados() {
  reabreVazia(RxMemoryDocRelacionados);
  const net::XmlNode inf = DocXMLCTe->informacoes();
  // A key with the kind of document it came from. The kind is needed when the lookup fails,
  // because a stored note brings its own species.
  struct Chave {
    QString chave;
    QString especie;
  };
  std::vector<Chave> chaves;
  bool achou = false;
  for (const net::XmlNode& e : inf.children(QStringLiteral("infCTeNorm/infDoc/*"))) {
    achou = achou || e.name() == QLatin1String("infNFe");
    if (achou) chaves.push_back({e.text(QStringLiteral("chave")), QStringLiteral("NFe")});
  }
  // The element exists when the CT-e completes another one, so the test on the node decides
  // whether there is one more key to look up.
  const net::XmlNode comp = inf.child(QStringLiteral("infCteComp"));
  if (!comp.isNull()) chaves.push_back({comp.text(QStringLiteral("chCTe")), QStringLiteral("CTe")});
  for (const Chave& c : chaves) {
    Q_BuscaNotaEntradaSaida.close();
    Q_BuscaNotaEntradaSaida.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    Q_BuscaNotaEntradaSaida.paramByName(QStringLiteral("CHAVE")).setAsString(c.chave);
    Q_BuscaNotaEntradaSaida.open();
    RxMemoryDocRelacionados.append();
    const auto campo = [this](const char* n) -> data::Field& { return RxMemoryDocRelacionados.fieldByName(QString::fromLatin1(n)); };
    campo("chaveacesso").setAsString(c.chave);
    if (!Q_BuscaNotaEntradaSaida.isEmpty()) {
      const auto lido = [this](const char* n) -> data::Field& { return Q_BuscaNotaEntradaSaida.fieldByName(QString::fromLatin1(n)); };
      // A stored note without an emission date gives an empty text here, not a formatted empty
      // date.
      campo("DataEmissao").setAsString(lido("DATA_EMISSAO").isNull() ? QString()
                                                                       : lido("DATA_EMISSAO").asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
      campo("serie").setAsString(lido("SERIE").asString());
      campo("Nota").setValue(lido("NUMERO").value());
      campo("Mod").setAsString(lido("MODELO").asString());
      campo("Valor").setAsString(lido("VALOR").asString());
      campo("especie").setAsString(lido("ESPECIE").asString());
      campo("sequencial_nota").setValue(lido("SEQUENCIAL").value());
      campo("NotaNaoEncontrada").setAsInteger(0);
      campo("tipo_doc").setAsString(lido("TIPO_DOC").asString());
      campo("situacao").setAsString(lido("SITUACAO").asString());
    } else {
      campo("NotaNaoEncontrada").setAsInteger(1);
      // The access key carries these data at fixed places, counting from 0: model at 20 (2
      // digits), series at 22 (3) and number at 25 (9). A key with "55", "001" and "000012345"
      // there gives model 55, series 001 and note 12345; converting to a number drops the leading
      // zeros.
      campo("serie").setAsString(c.chave.mid(22, 3));
      campo("Nota").setAsFloat(c.chave.mid(25, 9).toDouble());
      campo("Mod").setAsString(c.chave.mid(20, 2));
      campo("especie").setAsString(c.especie);
      // Zero says that there is no stored note to refer to; a found note brings its own sequence
      // number here.
      campo("sequencial_nota").setAsFloat(0);
      campo("tipo_doc").setAsString(QStringLiteral("Não Encon."));
    }
    RxMemoryDocRelacionados.post();
  }
}

// The reminder stays visible until both the entry date and a non-zero category are filled in. It
// looks at the fields alone: whether the category exists is settled in edt_CategoriaEntradaExit.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::mostraPreenchimento() {
  const bool semCategoria = edt_CategoriaEntrada->text().trimmed().isEmpty() || edt_CategoriaEntrada->Value() == 0;
  lbPreenchimento->setVisible(edt_DataVazia || semCategoria);
}

// Creates no record, whatever its name suggests: it opens the preview of the import's divergences
// for the current company.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(ui::TComponent*) {
  PreviewDivergenciasImportacao(Q_Divergencia, CodigoEmpresa, logotipo_, logotipoCarregado_);
}

// btnPreviewClick: with the DANFE hand-over (ImportacaoDocumentoXml.cpp).


}  // namespace zorda::purchasing::xmlimport

namespace zorda::purchasing::xmlimport {

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::textoDataEntrada() const {
  return TextoData(edt_DataVazia, edt_Data);
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::descricaoCategoria() const {
  return DescricaoCategoria(q_CategoriaEntrada);
}

// Recomputes the regime from the entry date and stores it in vImpostoEntradaAutomatico, which the
// item steps read. Rows already in the grid are not touched here and keep the taxes they were
// given, so the date should be set before the category is confirmed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoNaData(edt_DataVazia, edt_Data->Date(), vDataImpostoEntradaAutomatico);
  btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
}

// The step that turns a loaded document into rows. With a valid category it opens
// q_CategoriaEntrada, fills the grid the first time, copies the category's switches into members,
// rebuilds a CT-e's titles and arranges columns and reference groups. An empty category fills no
// rows but still resets the switches and the reminder. An unknown code stops here with an error.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit() {
  vRealizaApontamentoRetornoNotaRemessa = 0;
  vIdModalidadeTransporte = 0;
  const QString texto = edt_CategoriaEntrada->text().trimmed();
  lblCategoria->setCaption(texto.isEmpty() ? QString()
                                           : framework::RetornaValor(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                                                     QStringLiteral("DESCRICAO"),
                                                                     QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), texto)
                                                 .toString());
  const double categoria = texto.isEmpty() ? 0 : edt_CategoriaEntrada->Value();
  if (categoria > 0) {
    // Withdrawn before the items are resolved, since resolveItemNFe grants the permission again
    // when the new category brings default PIS or COFINS rates.
    if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
    q_CategoriaEntrada.close();
    q_CategoriaEntrada.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(categoria);
    q_CategoriaEntrada.open();
    // Boxes or pieces only for a category that counts them; a code with no category asks for none.
    mostraColunaProduto("QtdeCxPc", !q_CategoriaEntrada.isEmpty() &&
                                        q_CategoriaEntrada.fieldByName(QStringLiteral("UTILIZA_QUANTIDADE_CAIXA")).asInteger() == 1);
    if (q_CategoriaEntrada.isEmpty()) {
      // The focus goes back to the field before the error is raised, so the user can correct the
      // code once the message is closed.
      edt_CategoriaEntrada->setFocus();
      throw ui::Error(QStringLiteral("Categoria de entrada não cadastrada"));
    }
    // Set before buscaDeParaCategoria, because the item steps take the category for their lookups
    // and rules from this member, not from the edit.
    SeqCategoriaEntrada = categoria;
    // A second category leaves the grid as the first one filled it.
    if (old_Categoria == 0) {
      buscaDeParaCategoria();
      AtualizaOrdensCompraClausulaIn();
    }
    vRealizaApontamentoRetornoNotaRemessa = q_CategoriaEntrada.fieldByName(QStringLiteral("REALIZAR_APONTAMENTO_RET_REM")).asInteger();
    vCategoriaServico = q_CategoriaEntrada.fieldByName(QStringLiteral("SERVICOS")).asInteger();
    vIdModalidadeTransporte = q_CategoriaEntrada.fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).asInteger();
    vPermiteTrasporteInterestadual = q_CategoriaEntrada.fieldByName(QStringLiteral("PERMITIR_TRANSP_INTERESTADUAL")).asInteger();
    // Returns and complements take their quantities as typed.
    const bool quantidades = q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() == 1 ||
                             q_CategoriaEntrada.fieldByName(QStringLiteral("NOTA_COMPLEMENTO")).asInteger() == 1;
    for (const char* n : {"QuantidadeConvertida", "QuantidadeCompra"})
      cxGrid1DBBandedTableView1->setColumnReadOnly(QString::fromLatin1(n), !quantidades);
    // Runs again each time a valid category is confirmed. For a CT-e it replaces the titles made
    // while loading, as the carrier's instalment plan depends on the category; for an NF-e it
    // returns at once.
    geraTitulosAutomaticos();
  }
  // Outside the block above on purpose of effect: the switch was set to 0 at the start, so with an
  // empty category the column is hidden again.
  mostraColunaProduto("NotaRemessa", vRealizaApontamentoRetornoNotaRemessa == 1);
  if (RxMemoryData.isActive() && !RxMemoryData.isEmpty()) {
    // "% Redução" by the current row's ICMS situation: only a taxed situation with a reduced base.
    const QString de = RxMemoryData.fieldByName(QStringLiteral("IcmsDe")).asString().trimmed();
    bool numero = false;
    const int codigo = de.toInt(&numero);
    // A code that is not a number, including a blank one, is searched as 0 rather than passed on
    // as text.
    Consulta situacao(sql::Q_SituacaoTributaria, {{"CODIGO", QString::number(numero ? codigo : 0)}});
    // The -1 stands for "no such situation". It matches neither branch below, so the "% Redução"
    // column keeps the visibility it had.
    const int tributacao = situacao.vazia() ? -1 : situacao.primeira().asInteger();
    const int reducao = situacao.vazia() ? -1 : situacao["TIPO_REDUCAO_ICMS"].asInteger();
    if (tributacao == 1 && reducao != 0) {
      mostraColunaProduto("ReducaoIcms", true);
    } else if (tributacao == 1) {
      mostraColunaProduto("ReducaoIcms", false);
      if (RxMemoryDataAux.state() == data::DataSetState::Edit || RxMemoryDataAux.state() == data::DataSetState::Insert) {
        RxMemoryDataAux.fieldByName(QStringLiteral("ReducaoIcms")).setAsFloat(0);
        // The row is posted here only if the edit was opened here. An edit already under way
        // belongs to whoever started it and is left open with the new value in it.
        const bool editando = RxMemoryData.state() != data::DataSetState::Browse;
        if (!editando) RxMemoryData.edit();
        RxMemoryData.fieldByName(QStringLiteral("ReducaoIcms")).setAsFloat(0);
        if (!editando) RxMemoryData.post();
      }
    }
    // The groups the category offers; whatever was referenced before is dropped.
    if (categoria > 0) {
      LimpaReferenciasCategoria();
      ConfiguraReferenciasCategoria();
    }
  }
  mostraPreenchimento();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

// Changes the visibility in the grid's own list and rebuilds the view just when something really
// changed, so repeated calls with the same value cost nothing but the search. The list is passed
// on by value, which lets the copy be moved back into the grid it came from.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::mostraColunaProduto(const char* campo, bool visivel) {
  auto* grade = cxGrid1DBBandedTableView1;
  bool mudou = false;
  for (ui::TColumn& c : grade->Columns)
    if (c.FieldName == QLatin1String(campo) && c.Visible != visivel) {
      c.Visible = visivel;
      mudou = true;
    }
  if (mudou) defineColunasProduto(grade->Columns);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::defineColunasProduto(std::vector<ui::TColumn> colunas) {
  auto* grade = cxGrid1DBBandedTableView1;
  // Without a list the view shows no row: giving it one again rebuilds the view over these columns.
  if (!grade->DataSource())
    grade->Columns = std::move(colunas);
  else
    grade->setColumns(std::move(colunas));
}

// Fills the product grid for the confirmed category. It expects q_CategoriaEntrada to be open on
// that category and SeqCategoriaEntrada to be set, as edt_CategoriaEntradaExit does. It either
// adds the complete document or, on a failure, leaves the grid empty and passes the error on.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
  const QString texto = edt_CategoriaEntrada->text().trimmed();
  const double categoria = texto.isEmpty() ? 0 : edt_CategoriaEntrada->Value();
  if (!(categoria > 0)) return;
  // A non-zero value tells edt_CategoriaEntradaExit that the grid has been filled and must not be
  // filled again; the failing path below sets it back to 0 so that the user can retry.
  old_Categoria = categoria;
  const int devolucao = q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger();
  // Nothing of the pass writes the rules: a rule is searched once per tax and arguments.
  std::map<QString, QVariantList> regras;
  // The member points at a local map, which lets regrasAutomaticas reach the results of this pass
  // without an extra argument through the item steps.
  regrasDoPasso_ = &regras;
  // Clears the member on the way out, by return or by exception. Otherwise it would keep pointing
  // at a map that no longer exists, and the next call to regrasAutomaticas would read it. It holds
  // a reference to the pointer itself, so that it can null it.
  struct Esquece {
    std::map<QString, QVariantList>*& regras;
    ~Esquece() { regras = nullptr; }
  } esquece{regrasDoPasso_};
  try {
    if (TipoDocumentoXML() == QLatin1String("NFe")) {
      calcula_qtd = q_CategoriaEntrada.fieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).asFloat();
      for (const net::XmlNode& det : DocXML->informacoes().children(QStringLiteral("det"))) resolveItemNFe(det, devolucao);
    } else {
      resolveLinhaCTe(devolucao);
    }
  } catch (...) {
    // Half a grid must never be posted: the rows go, and confirming the category starts over.
    if (RxMemoryData.state() != data::DataSetState::Browse) RxMemoryData.cancel();
    RxMemoryData.emptyTable();
    old_Categoria = 0;
    throw;
  }
}

// Rebuilds the titles of a CT-e once the category is known. If the carrier has an automatic
// freight plan for this category, the titles follow the plan and are closed to typing; otherwise
// they come from the billing in the XML and may be edited.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
  if (TipoDocumentoXML() == QLatin1String("NFe") || !DocXMLCTe) return;
  Q_VerificaTransportadora.close();
  Q_VerificaTransportadora.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codFornec);
  Q_VerificaTransportadora.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(edt_CategoriaEntrada->Value());
  Q_VerificaTransportadora.open();
  const auto plano = [this](const char* n) -> data::Field& { return Q_VerificaTransportadora.fieldByName(QString::fromLatin1(n)); };
  const QString razaoSocial = Q_VerificaTransportadora.isEmpty() ? QString() : plano("RAZAO_SOCIAL").asString();
  // The previous titles are dropped first, so leaving the category twice does not double them.
  RxMTitulos.emptyTable();
  const QDate emissao = dataDeTexto(DataEmissao);
  int sequencial = 0;
  // Both sources of titles write through this helper, so their rows share number, supplier and
  // name. An invalid due date is stored as an empty value.
  const auto titulo = [&](double valor, const QDate& vencimento, int aprovado) {
    RxMTitulos.append();
    RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(valor);
    RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(NumeroNota);
    RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(vencimento.isValid() ? QVariant(vencimento) : QVariant());
    RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
    RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(razaoSocial);
    RxMTitulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(sequencial++);
    RxMTitulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(aprovado);
    RxMTitulos.post();
  };
  // Both conditions count: a carrier with no row for this category and one whose row does not ask
  // for automatic titles are treated alike.
  const bool planoFixo = !Q_VerificaTransportadora.isEmpty() && plano("GERA_TITULO_FRETE_AUTO").asInteger() == 1;
  habilitaEdicaoTitulos(!planoFixo);
  if (!planoFixo) {
    bool achou = false;
    for (const net::XmlNode& e : DocXMLCTe->informacoes().children(QStringLiteral("infCTeNorm/cobr/*"))) {
      achou = achou || e.name() == QLatin1String("fat");
      if (!achou) continue;
      // An element without vOrig (a dup) makes no title here; its value stays open.
      if (const auto valor = ValorXml(e.text(QStringLiteral("vOrig")))) titulo(*valor, emissao, 0);
    }
    return;
  }
  // The plan is given the document's total as currency and its emission date, and hands its
  // instalments to the callback. Its due date arrives as a variant; if it is empty, toDate() gives
  // an invalid date and the title is stored without one.
  TitulosPlanoTransportadora(Q_VerificaTransportadora, zorda::data::Currency::fromNumber(ValorXml(ValorTotal, 0)), QVariant(emissao),
                             [&](double valor, const QVariant& vencimento, int aprovacao) { titulo(valor, vencimento.toDate(), aprovacao); });
}

// Does not return: it reports a missing rule by throwing. The text must keep its opening words,
// because passo in regrasAutomaticas recognises them and lets the message through without adding
// the prefix a second time.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::semRegra(const QString& imposto, const QString& detalhe) {
  throw ui::Error(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: \r").arg(imposto) +
                  QStringLiteral("Não foi encontrado uma Regra de impostos de %1 para entrada desse produto: \r").arg(imposto) + detalhe);
}

// How a failed rule names the item and the parties.
const QString kProdutoRegra = QStringLiteral(" Produto: %1 - %2\r Categoria: %3 - %4\r");
const QString kPartesRegra = QStringLiteral(" UF Origem: %1\r UF Destino: %2\r Natureza: %3\r Enquadramento: %4");

// Fills the company-side taxes of the current row from the dated rules, in the order ICMS, IPI,
// PIS/COFINS. The row must be open for editing and IdClassificacaoFiscal must already belong to
// its item. A tax without a rule throws, and buscaDeParaCategoria then discards the grid.
// comRetido adds the retained ST figures, which the NF-e step reads just before calling; the CT-e
// step passes false.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::regrasAutomaticas(int devolucao, bool comRetido) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const int categoria = int(SeqCategoriaEntrada.toDouble());
  // An empty entry date becomes a null date-time, while a filled one is taken at midnight, so the
  // time of day plays no part in the search.
  const QDateTime data = edt_DataVazia ? QDateTime() : QDateTime(edt_Data->Date(), QTime(0, 0));
  // Supplies the texts for the error messages together with the enquadramento used in the ICMS and
  // PIS/COFINS searches below.
  const DetalheRegra detalhe =
      DetalheRegraItem(kProdutoRegra, kPartesRegra, RxMemoryData, categoria, descricaoCategoria(), UF, UfEmpresa,
                       NaturezaEstabelecimento, devolucao == 1, {EnquadramentoCliente, EnquadramentoClienteDescricao},
                       {EnquadramentoFornecedor, EnquadramentoFornecedorDescricao});
  const QString &produto = detalhe.produto, &partes = detalhe.partes;
  // Each step re-raises any other failure under its tax's prefix.
  const auto passo = [this](const QString& imposto, const std::function<void()>& f) {
    try {
      f();
    } catch (const ui::Error& e) {
      // A message that already opens with these words comes from semRegra and is passed on
      // unchanged; other failures get the name of the tax put in front.
      if (e.text().startsWith(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de "))) throw;
      throw ui::Error(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: ").arg(imposto) + e.text());
    } catch (const std::exception& e) {
      throw ui::Error(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: ").arg(imposto) + ui::exceptionText(e));
    }
  };
  // The rule of a tax for these arguments: the one this pass found already, or searched now.
  const auto regra = [this](const QString& chave, const std::function<TRetornaRegra()>& busca) {
    // Outside a pass there is no map, and the rule is simply searched. Within a pass, an invoice
    // of fifty items sharing the same classification, category, parties and date makes one search
    // per tax instead of fifty.
    if (!regrasDoPasso_) return busca();
    const auto achada = regrasDoPasso_->find(chave);
    if (achada != regrasDoPasso_->end()) return achada->second;
    TRetornaRegra r = busca();
    regrasDoPasso_->emplace(chave, r);
    return r;
  };
  const QString dataChave = data.isValid() ? data.toString(Qt::ISODate) : QString();
  passo(QStringLiteral("ICMS"), [&] {
    // The key has to contain every argument of its search. If an argument is added to the search
    // and not to the key, two items with different data would share one rule. The tax's name comes
    // first so that keys of different taxes cannot meet in the same map.
    const TRetornaRegra r = regra(QStringList{QStringLiteral("ICMS"), QString::number(categoria), UF, UfEmpresa,
                                              QString::number(NaturezaEstabelecimento), QString::number(detalhe.enquadramento),
                                              QString::number(IdClassificacaoFiscal), dataChave}
                                      .join(QLatin1Char('|')),
                                  [&] {
                                    return BuscaRegraImpostoEntradaIcms(categoria, UF, UfEmpresa, NaturezaEstabelecimento,
                                                                        detalhe.enquadramento, IdClassificacaoFiscal, data);
                                  });
    if (!RegraEncontrada(r)) semRegra(QStringLiteral("ICMS"), produto + partes + QStringLiteral("\r Data Entrada: ") + textoDataEntrada());
    campo("id_parametro_imp_ent_ICMS").setValue(r[regra_icms::id_parametro_imp_ent_icms]);
    // The ICMS rule also decides the company's CFOP; the IPI and PIS/COFINS steps do not touch it.
    campo("CfopPara").setAsString(r[regra_icms::codigo_natureza_operacao].toString());
    campo("IcmsPara").setAsString(r[regra_icms::codigo_situacao_tributaria].toString());
    campo("AliquotaIcms").setValue(r[regra_icms::aliquota]);
    campo("ReducaoIcms").setValue(r[regra_icms::aliquota_reducao]);
    campo("FORMATO_ICMS_ST_RETIDO").setValue(r[regra_icms::formato_icms_st_retido]);
    if (comRetido) {
      // These four come from the XML, not from the rule. A missing figure leaves its field
      // untouched, which keeps "not informed" apart from an amount of zero.
      if (!AliquotaICMSST.isEmpty()) campo("ALIQUOTA_ICMS_ST_RETIDO").setAsFloat(ValorXml(AliquotaICMSST, 0));
      if (!BaseICMSST.isEmpty()) campo("BASE_CALCULO_ICMS_ST_RETIDO").setAsFloat(ValorXml(BaseICMSST, 0));
      if (!AliquotaICMSReducaoST.isEmpty()) campo("ALIQUOTA_RED_ICMS_ST_RETIDO").setAsFloat(ValorXml(AliquotaICMSReducaoST, 0));
      if (!ValorICMSST.isEmpty()) campo("VALOR_ICMS_ST_RETIDO").setAsFloat(ValorXml(ValorICMSST, 0));
    }
  });
  passo(QStringLiteral("IPI"), [&] {
    const TRetornaRegra r = regra(QStringList{QStringLiteral("IPI"), QString::number(categoria), QString::number(IdClassificacaoFiscal),
                                              QString::number(int(IdEntidade)), dataChave}
                                      .join(QLatin1Char('|')),
                                  [&] { return BuscaRegraImpostoEntradaIpi(categoria, IdClassificacaoFiscal, int(IdEntidade), data); });
    if (!RegraEncontrada(r))
      semRegra(QStringLiteral("IPI"), produto + QStringLiteral(" Fornecedor: %1 - %2\r Data Entrada: %3\rClassificação Fiscal: %4")
                                               .arg(int(IdEntidade))
                                               .arg(L_Remetente->Caption(), textoDataEntrada())
                                               .arg(IdClassificacaoFiscal));
    campo("id_parametro_imp_ent_IPI").setValue(r[regra_ipi::id_parametro_imp_ent_ipi]);
    campo("IpiPara").setAsString(r[regra_ipi::codigo_situacao_tributaria].toString());
    campo("AliquotaIPI").setValue(r[regra_ipi::aliquota]);
  });
  passo(QStringLiteral("PISCOFINS"), [&] {
    const TRetornaRegra r = regra(
        QStringList{QStringLiteral("PISCOFINS"), QString::number(categoria), QString::number(IdClassificacaoFiscal),
                    QString::number(detalhe.enquadramento), QString::number(int(IdEntidade)), dataChave}
            .join(QLatin1Char('|')),
        [&] { return BuscaRegraImpostoEntradaPisCofins(categoria, IdClassificacaoFiscal, detalhe.enquadramento, int(IdEntidade), data); });
    if (!RegraEncontrada(r)) semRegra(QStringLiteral("PISCOFINS"), produto + partes);
    // One rule covers both contributions: a single situation code goes to CofinsPara, while PIS
    // and COFINS receive separate rates.
    campo("id_parametro_imp_ent_PISCOFINS").setValue(r[regra_piscofins::id_parametro_imp_ent_piscofins]);
    campo("CofinsPara").setAsString(r[regra_piscofins::codigo_situacao_tributaria].toString());
    campo("AliquotaPis").setValue(r[regra_piscofins::aliquota_pis]);
    campo("AliquotaCofins").setValue(r[regra_piscofins::aliquota_cofins]);
  });
  // Reached when the three rules were found, since a missing one throws before this line.
  btnVisualizaRegrasImpostos->setVisible(true);
}

// Adds one NF-e item as a row: first the supplier's data, then the company's material, then the
// taxes. The row stays open until the post at the end. If a step throws, it is left half filled,
// and buscaDeParaCategoria cancels it and empties the grid.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::resolveItemNFe(const net::XmlNode& det, int devolucao) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  // Writes a field only when the XML's text can be read as a number, so an absent element leaves
  // the field as it was instead of turning it into zero.
  const auto numero = [&](const char* n, const QString& texto) {
    if (const auto v = ValorXml(texto)) campo(n).setAsFloat(*v);
  };
  const QVariant categoria = SeqCategoriaEntrada;
  const net::XmlNode prod = det.child(QStringLiteral("prod"));
  RxMemoryData.append();
  campo("ProdutoDe").setAsString(prod.text(QStringLiteral("cProd")));
  campo("ProdutoDescricao").setAsString(prod.text(QStringLiteral("xProd")).left(40));
  campo("id_item").setAsInteger(det.attribute(QStringLiteral("nItem")).toInt());
  numero("ProdutoQtde", prod.text(QStringLiteral("qCom")));
  campo("UnidadeMedida").setAsString(prod.text(QStringLiteral("uCom")));
  numero("ProdutoUnitario", prod.text(QStringLiteral("vUnCom")));
  numero("ProdutoValor", prod.text(QStringLiteral("vProd")));
  numero("ValorFrete", prod.text(QStringLiteral("vFrete")));
  numero("DescontoItem", prod.text(QStringLiteral("vDesc")));
  numero("DespesasAcessorias", prod.text(QStringLiteral("vOutro")));
  const QString cfop = prod.text(QStringLiteral("CFOP"));
  campo("CfopDe").setAsString(cfop);
  // Has to follow the lines above, since the net value is worked out from this row's own fields.
  campo("ProdutoValorLiquido").setAsFloat(ValorLiquidoItem(RxMemoryData));

  Q_MaterialFornecedor.close();
  // The company's material is found by the supplier's own product code together with the sender's
  // CNPJ, as two suppliers may use the same code for different goods.
  Q_MaterialFornecedor.paramByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setAsString(prod.text(QStringLiteral("cProd")));
  Q_MaterialFornecedor.paramByName(QStringLiteral("CNPJ")).setAsString(CNPJEmitente);
  Q_MaterialFornecedor.open();
  const bool material = !Q_MaterialFornecedor.isEmpty();
  double fornecedorMaterial = 0;
  if (material) {
    // A member, not a local, because regrasAutomaticas searches the rules with it. It must be set
    // for each item: otherwise an item without a material would use the classification of the one
    // before it, which is why the other branch sets 0.
    IdClassificacaoFiscal = Q_MaterialFornecedor.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).asInteger();
    fornecedorMaterial = Q_MaterialFornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    campo("ProdutoPara").setAsString(Q_MaterialFornecedor.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
    campo("DescricaoProdutoPara").setAsString(Q_MaterialFornecedor.fieldByName(QStringLiteral("DESCRICAO")).asString().left(60));
    // The material's data (units, warehouse, factor and converted quantity); the row is built on.
    RxMemoryDataProdutoParaChange();
    editaLinha();
  } else {
    IdClassificacaoFiscal = 0;
    for (const char* n : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(n).clear();
  }
  const std::optional<QString> cfopPara =
      primeiro(Q_NatOperacao, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_NATUREZA_OPERACAO_DE", cfop}});

  const ImpostoIcms icms = LeIcmsItemNFe(det);
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.AliquotaICMS, BaseICMS = icms.BaseICMS, ValorICMS = icms.ValorICMS;
  AliquotaICMSReducao = icms.AliquotaICMSReducao;
  AliquotaICMSST = icms.AliquotaICMSST, BaseICMSST = icms.BaseICMSST, ValorICMSST = icms.ValorICMSST;
  AliquotaICMSReducaoST = icms.AliquotaICMSReducaoST;
  // The "-1" mark is removed just for display. CstICMS keeps it, because the translation below is
  // searched with the complete value; the IPI and COFINS codes are treated likewise.
  campo("IcmsDe").setAsString(QString(CstICMS).remove(QStringLiteral("-1")));
  const std::optional<QString> icmsPara =
      primeiro(Q_STIcmsPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_ST_DE", CstICMS}});

  const ImpostoIpi ipi = LeIpiItemNFe(det);
  CstIPI = ipi.Cst, AliquotaIPI = ipi.AliquotaIPI, BaseIPI = ipi.BaseIPI, GValorIPI = ipi.ValorIPI;
  campo("IpiDe").setAsString(QString(CstIPI).remove(QStringLiteral("-1")));
  const std::optional<QString> ipiPara =
      primeiro(Q_IPIPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_SITUACAO_IPI_DE", chaveIpi(CstIPI)}});

  const ImpostoPisCofins cofins = LeCofinsItemNFe(det);
  CstCOFINS = cofins.Cst, AliquotaCOFINS = cofins.Aliquota, BaseCOFINS = cofins.Base, ValorCOFINS = cofins.Valor;
  const ImpostoPisCofins pis = LePisItemNFe(det);
  CstPIS = pis.Cst, AliquotaPIS = pis.Aliquota, BasePIS = pis.Base, ValorPIS = pis.Valor;
  // The COFINS situation: the one the translation is looked up by and posting learns.
  campo("CofinsDe").setAsString(QString(CstCOFINS).remove(QStringLiteral("-1")));

  // With the automatic rules the row receives the rules' codes and rates. The ICMS, IPI, PIS and
  // COFINS bases and amounts of the XML are copied in the other branch alone.
  if (vImpostoEntradaAutomatico) {
    regrasAutomaticas(devolucao, true);
  } else {
    campo("CfopPara").setAsString(cfopPara.value_or(QString()));
    campo("IcmsPara").setAsString(icmsPara.value_or(QString()));
    campo("IpiPara").setAsString(ipiPara.value_or(QString()));
    // An item with no IPI situation in the XML cannot be translated by code, so the situation is
    // taken from the result for the same supplier, material and CFOP. Without a translated CFOP, 0
    // is searched.
    if (CstIPI.isEmpty() && material) {
      const std::optional<QString> anterior =
          primeiro(Q_UltimoLancamento, {{"CODIGO_FORNECEDOR", fornecedorMaterial},
                                        {"CODIGO_MATERIAL", campo("ProdutoPara").asFloat()},
                                        {"CODIGO_NATUREZA_OPERACAO", cfopPara ? cfopPara->toDouble() : 0.0}});
      if (anterior) campo("IpiPara").setAsString(*anterior);
    }
    // The XML's figures go in first, because the category's default rates below overwrite them
    // where they exist and take the base from here when it is not zero.
    numero("AliquotaCofins", AliquotaCOFINS);
    numero("BaseCalculoCofins", BaseCOFINS);
    numero("ValorCofins", ValorCOFINS);
    numero("AliquotaPis", AliquotaPIS);
    numero("BaseCalculoPIS", BasePIS);
    numero("ValorPIS", ValorPIS);
    Q_PISCofinsPara.close();
    Q_PISCofinsPara.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    Q_PISCofinsPara.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(categoria);
    Q_PISCofinsPara.paramByName(QStringLiteral("CODIGO_ST_PIS_COFINS_DE")).setAsString(CstCOFINS);
    Q_PISCofinsPara.open();
    if (!Q_PISCofinsPara.isEmpty()) {
      // Replaces rate and amount by the category's default when that is above zero. With a default
      // of 1.65, no base in the XML and a net value of 200.00, the base becomes 200.00 and the
      // amount 3.30. A base already present is kept. It also allows the PIS/COFINS rates to be
      // changed by hand.
      const auto padrao = [&](const char* coluna, const char* aliquota, const char* base, const char* valor) {
        const double p = Q_PISCofinsPara.fieldByName(QString::fromLatin1(coluna)).asFloat();
        if (!(p > 0)) return;
        campo(aliquota).setAsFloat(p);
        if (campo(base).asFloat() == 0) campo(base).setAsFloat(campo("ProdutoValorLiquido").asFloat());
        campo(valor).setAsFloat(PercentualEmCentavos(campo(base).asFloat(), p));
        permiteAlterarAliqPISCOFINS = true;
      };
      padrao("ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
      padrao("ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
      campo("CofinsPara").setAsString(Q_PISCofinsPara.fieldByName(QStringLiteral("CODIGO_ST_PIS_COFINS_PARA")).asString());
    } else {
      campo("CofinsPara").setAsString(QString());
    }
    numero("AliquotaIcms", AliquotaICMS);
    numero("AliquotaIcmsST", AliquotaICMSST);
    numero("AliquotaIPI", AliquotaIPI);
    numero("ReducaoIcms", AliquotaICMSReducao);
    numero("BaseCalculoIcms", BaseICMS);
    numero("BaseCalculoIcmsST", BaseICMSST);
    numero("BaseCalculoIPI", BaseIPI);
    numero("ValorIcms", ValorICMS);
    numero("ValorIcmsST", ValorICMSST);
    numero("ALIQUOTA_ICMS_ST_RETIDO", AliquotaICMSST);
    numero("BASE_CALCULO_ICMS_ST_RETIDO", BaseICMSST);
    numero("ALIQUOTA_RED_ICMS_ST_RETIDO", AliquotaICMSReducaoST);
    numero("VALOR_ICMS_ST_RETIDO", ValorICMSST);
    if (!ValorICMSST.isEmpty() && ValorICMSST != QLatin1String("0"))
      campo("FORMATO_ICMS_ST_RETIDO").setAsFloat(1);
    else
      campo("FORMATO_ICMS_ST_RETIDO").clear();
    if (const auto valorIpi = ValorXml(GValorIPI)) {
      // IPI enters the net value at this point, after padrao used that value without it as the
      // default base. An item with a net value of 200.00 and IPI of 10.00 ends at 210.00.
      campo("ValorIPI").setAsFloat(*valorIpi);
      const auto mais = [&](const char* n) {
        // Added in exact decimals and converted back once, so the sum keeps its cents.
        campo(n).setAsFloat((ora::Exact::fromNumber(campo(n).asFloat()) + ora::Exact::fromNumber(*valorIpi)).toDouble());
      };
      mais("ProdutoValorLiquido");
      if (campo("BaseCalculoPIS").asFloat() != 0) mais("BaseCalculoPIS");
    }
    btnVisualizaRegrasImpostos->setVisible(false);
  }
  RxMemoryData.post();
}

// A CT-e has no items, so the service becomes one row called "FRETE" with quantity 1 and the total
// of the service as its value. If the category has import parameters for "FRETE", material,
// situations and rates come from them; otherwise the row goes without a material and its taxes
// come from the XML or from the rules.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::resolveLinhaCTe(int devolucao) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const auto numero = [&](const char* n, const QString& texto) {
    if (const auto v = ValorXml(texto)) campo(n).setAsFloat(*v);
  };
  const QVariant categoria = SeqCategoriaEntrada;
  const net::XmlNode inf = DocXMLCTe->informacoes();
  RxMemoryData.append();
  campo("ProdutoDe").setAsString(QString());
  campo("id_item").setAsInteger(0);
  campo("ProdutoDescricao").setAsString(QStringLiteral("FRETE"));
  numero("ProdutoUnitario", inf.text(QStringLiteral("vPrest/vTPrest")));
  numero("ProdutoValor", inf.text(QStringLiteral("vPrest/vTPrest")));
  // The net value starts equal to the gross one; the freight line has no discount or IPI to take
  // into account.
  campo("ProdutoValorLiquido").setAsFloat(campo("ProdutoValor").asFloat());
  campo("ProdutoQtde").setAsFloat(1);

  Q_BuscaParametroImport.close();
  Q_BuscaParametroImport.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(categoria);
  // The description is the search key here, so the text must match the one under which the
  // parameters were registered.
  Q_BuscaParametroImport.paramByName(QStringLiteral("MATERIAL_DESCRICAO_DE")).setAsString(QStringLiteral("FRETE"));
  Q_BuscaParametroImport.open();
  const bool parametro = !Q_BuscaParametroImport.isEmpty();
  const auto p = [this](const char* n) -> data::Field& { return Q_BuscaParametroImport.fieldByName(QString::fromLatin1(n)); };

  const QString cfop = inf.text(QStringLiteral("ide/CFOP"));
  campo("CfopDe").setAsString(cfop);
  const std::optional<QString> cfopPara =
      primeiro(Q_NatOperacao, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_NATUREZA_OPERACAO_DE", cfop}});
  const ImpostoIcms icms = LeIcmsCTe(inf);
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.AliquotaICMS, BaseICMS = icms.BaseICMS, ValorICMS = icms.ValorICMS;
  AliquotaICMSST = icms.AliquotaICMSST, BaseICMSST = icms.BaseICMSST, ValorICMSST = icms.ValorICMSST;
  campo("IcmsDe").setAsString(QString(CstICMS).remove(QStringLiteral("-1")));
  const std::optional<QString> icmsPara =
      primeiro(Q_STIcmsPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_ST_DE", CstICMS}});

  if (parametro) {
    IdClassificacaoFiscal = p("ID_CLASSIFICACAO_FISCAL").asInteger();
    campo("UnidadeMedida").setAsString(p("UNIDADE_MEDIDA").asString());
    campo("ProdutoPara").setAsString(p("CODIGO_MATERIAL").asString());
    campo("DescricaoProdutoPara").setAsString(p("MATERIAL_DESCRICAO_DE").asString().left(60));
    RxMemoryDataProdutoParaChange();
    editaLinha();
    // Set a second time after the material's data has been applied, so the description from the
    // parameters is the one that remains.
    campo("DescricaoProdutoPara").setAsString(p("MATERIAL_DESCRICAO_DE").asString().left(60));
    if (vImpostoEntradaAutomatico) {
      regrasAutomaticas(devolucao, false);
    } else {
      campo("IcmsPara").setAsString(p("CST_ICMS").asString());
      campo("IpiPara").setAsString(p("CST_IPI").asString());
      campo("CofinsPara").setAsString(p("CST_PIS_COFINS").asString());
      campo("AliquotaIPI").setValue(p("ALIQUOTA_IPI").value());
      campo("AliquotaPis").setValue(p("ALIQUOTA_PIS").value());
      campo("AliquotaCofins").setValue(p("ALIQUOTA_COFINS").value());
      campo("AliquotaIcms").setValue(p("ALIQUOTA_ICMS").value());
      campo("CfopPara").setAsString(cfopPara.value_or(QString()));
      // The situation from the parameters was written above; a translation for the CT-e's own ICMS
      // code, where one exists, takes precedence over it.
      if (icmsPara) campo("IcmsPara").setAsString(*icmsPara);
      btnVisualizaRegrasImpostos->setVisible(false);
    }
    // Posted here too, so the line cannot be lost by a later move in the grid.
    RxMemoryData.post();
    // The rest of the method serves a category without parameters for "FRETE"; going on would
    // overwrite the row just posted.
    return;
  }

  IdClassificacaoFiscal = 0;
  for (const char* n : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(n).clear();
  campo("IpiDe").setAsString(CstIPI);
  const std::optional<QString> ipiPara =
      primeiro(Q_IPIPara, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}, {"CODIGO_SITUACAO_IPI_DE", chaveIpi(CstIPI)}});
  if (vImpostoEntradaAutomatico) {
    regrasAutomaticas(devolucao, false);
    // The rules supply rates, not amounts, so the PIS and COFINS bases and amounts of the freight
    // line are set to zero explicitly.
    for (const char* n : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(n).setAsFloat(0);
    CstPIS.clear();
  } else {
    campo("CfopPara").setAsString(cfopPara.value_or(QString()));
    campo("IcmsPara").setAsString(icmsPara.value_or(QString()));
    // Given as the text "0", because LancaImpostosItem below receives these members along with the
    // ICMS ones and they would otherwise carry whatever an earlier step left in them.
    AliquotaIPI = BaseIPI = GValorIPI = QStringLiteral("0");
    CstIPI = QStringLiteral("053");
    if (ipiPara) campo("IpiPara").setAsString(*ipiPara);
    campo("CofinsDe").setAsString(QString());
    campo("CofinsPara").setAsString(QString());
    for (const char* n : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
      campo(n).setAsFloat(0);
    CstCOFINS.clear();
    CstPIS.clear();
    // The texts go by position: three rates, three bases and three amounts, each group in the
    // order ICMS, ICMS ST, IPI. Exchanging two of them would put a figure in the wrong column
    // without any error.
    LancaImpostosItem({AliquotaICMS, AliquotaICMSST, AliquotaIPI, BaseICMS, BaseICMSST, BaseIPI, ValorICMS, ValorICMSST, GValorIPI},
                      numero);
    btnVisualizaRegrasImpostos->setVisible(false);
  }
  for (const char* n : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(n).setAsFloat(0);
  campo("UnidadeMedida").clear();
  RxMemoryData.post();
}

namespace {

// The launcher opens the form shown on a stored NF-e 4.00 (the demo's queue document, by its access
// key), as the inbound list hands a document over.
const ui::ScreenRegistration registro(
    {QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"),
     {QStringLiteral("CHAVE")},
     {QStringLiteral("52261258147036000182550010000123451482135774")},
     [](const QStringList& k) {
       // The values arrive in the order of the parameter names declared above, so k[0] is the
       // access key. It is trimmed because the stored key is compared as a whole.
       DocumentoParaImportar documento;
       documento.Chave = k[0].trimmed();
       const QVariant xml =
           Comando(QStringLiteral("SELECT ARQUIVO_XML FROM ZORDA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE"))("CHAVE", documento.Chave).valor();
       // Covers both a key that is not in the table and a row whose XML is null; either is
       // reported with the key instead of handing an empty document to the import.
       if (!xml.isValid() || xml.isNull())
         throw ui::Error(QStringLiteral("No stored document with the key %1").arg(documento.Chave));
       documento.Xml = xml.toString().toUtf8();
       // The importing company is the one the session works with, and its state is read next,
       // since the tax rules need it as the destination.
       documento.CodigoEmpresa = framework::RetornaEmpresa().toDouble();
       documento.UfEmpresa = Comando(QStringLiteral("SELECT UF FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"))(
                                 "CODIGO_EMPRESA", documento.CodigoEmpresa)
                                 .valor()
                                 .toString();
       // The species is fixed because this entry reads from the NF-e table. There is no owner to
       // pass, hence the null first argument.
       ImportaDocumentoXml(nullptr, documento, QStringLiteral("NFE"));
     }});

}  // namespace

}  // namespace zorda::purchasing::xmlimport
