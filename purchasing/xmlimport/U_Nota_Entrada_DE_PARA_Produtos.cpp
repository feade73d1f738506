/*
 * Shows an NF-e of the older layout or a CT-e as grid rows in which the supplier's codes stand
 * beside the company's own, and fills the latter from stored rules. ExecutaWS parses the text and
 * must run before FormShow, which reads the header, finds the sender and loads titles and
 * referenced documents. The item rows come later, when an entry category is typed and
 * buscaDeParaCategoria builds them. Events on the in-memory tables' fields then react to edits by
 * looking up material, factor, tax codes or supplier. The flag Confere keeps the code checks quiet
 * while the form itself writes, and the typed purchase orders steer the material lookups.
 */
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "platform/data/currency.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "purchasing/xmlimport/EtapasImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/RelatorioDivergencias.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Referencias_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_sql.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cfenv>
#include <cmath>

namespace zorda::purchasing::xmlimport {

ui::LibraryGlobal<TF_Nota_Entrada_DE_PARA_Produtos> F_Nota_Entrada_DE_PARA_Produtos;

namespace {

using data::FieldType;

// One text for the whole process, shared by every instance of the form: the last FormShow decides
// it. It is empty until then, so nfe() answers false before a form has been shown.
QString& tipoDocumento() {
  static QString tipo;
  return tipo;
}

// The display formats as generation 3 shows the fields.
using Campo = CampoMemoria;

// The grid row (and its working copy at posting): generation 3's fields without the grouping flag,
// the document item number, the net value, box quantities, remittance notes, rule keys and withheld
// ICMS-ST.
std::vector<Campo> camposItem() {
  // The names are the keys by which fields are found throughout this unit, and a grid column finds
  // its field by the same text. Renaming one here means changing those places as well.
  std::vector<Campo> c{{"ProdutoDe", FieldType::String, 60},     {"ProdutoPara", FieldType::String, 0},
                       {"ProdutoDescricao", FieldType::String, 120}, {"ProdutoQtde", FieldType::Float, 0, "#,###,##0.00"},
                       {"ProdutoUnitario", FieldType::Float, 0, "###,###,###,##0.00"},
                       {"ProdutoValor", FieldType::Float, 0, "###,###,###,##0.00"}};
  for (const char* n : {"CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara", "CofinsDe", "CofinsPara"})
    c.push_back({n, FieldType::String, 0});
  for (const char* n : {"AliquotaIPI", "AliquotaIcms", "AliquotaPis", "AliquotaCofins", "ReducaoIcms", "AliquotaIcmsST",
                        "BaseCalculoIcms", "ValorIcms", "BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI",
                        "BaseCalculoPIS", "ValorPIS", "BaseCalculoCofins", "ValorCofins", "DescontoItem", "ValorFrete",
                        "DespesasAcessorias"})
    c.push_back({n, FieldType::Float, 0});
  c.push_back({"UnidadeMedida", FieldType::String, 0});
  c.push_back({"DescricaoProdutoPara", FieldType::String, 40});
  c.push_back({"UnidadeMaterial", FieldType::String, 0});
  c.push_back({"FatorConversao", FieldType::Float, 0});
  c.push_back({"QuantidadeConvertida", FieldType::Float, 0, "#,0.000"});
  c.push_back({"AplicacaoDireta", FieldType::Integer, 0});
  c.push_back({"CodigoAlmoxarifado", FieldType::Float, 0});
  return c;
}

// Works on a table in any state: it is created on first use, and a row still being edited is
// cancelled before the table is emptied.
void reabreVazia(data::MemTable& t) {
  if (!t.isActive()) t.createDataSet();
  if (t.state() != data::DataSetState::Browse) t.cancel();
  t.emptyTable();
}

// A number of the document (XML decimal): null when the element is empty; a text that is no decimal
// stops with its conversion error.
QVariant numeroXml(const QString& texto) {
  if (texto.isEmpty()) return {};
  const std::optional<double> v = ValorXml(texto);
  if (!v) throw ui::Error(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
  return *v;
}

// The text must match day, month and year exactly and be a real date: "15/06/2011" passes,
// "31/02/2011" or an empty text raises the error.
QDate dataDeTexto(const QString& texto) {
  const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) throw ui::Error(QStringLiteral("'%1' não é uma data válida").arg(texto));
  return d;
}

// "yyyy-mm-dd" of the older layouts cut into "dd/mm/yyyy" (characters 9-10, 6-7, 1-4).
QString dataLayoutAntigo(const QString& d) {
  // "2011-06-15" becomes "15/06/2011". An empty text becomes "//", which FormShow and the title
  // methods test for as "no date in the document", so the separators must stay as they are.
  return d.mid(8, 2) + QLatin1Char('/') + d.mid(5, 2) + QLatin1Char('/') + d.left(4);
}

// Cuts the decimals off and writes plain digits: 1234567.0 gives "1234567", where the default
// number format of a double would give "1.23457e+06". The result is put into the text of lookup
// statements and into grid cells.
QString numeroLista(double valor) {
  return QString::number(static_cast<long long>(valor));
}

// The numbers are the Tipo values of PesquisaCampoGrid, and the two lists must stay in step. Type
// 6, the supplier, is absent because the titles grid asks for it directly. A column without a
// lookup gives -1, which the button handler ignores.
int tipoDaColuna(const QString& campo) {
  static const std::pair<const char*, int> tipos[] = {{"ProdutoPara", 0}, {"CfopPara", 1},           {"IcmsPara", 2},
                                                      {"IpiPara", 3},     {"CofinsPara", 4},         {"CodigoAlmoxarifado", 5},
                                                      {"UnidadeMaterial", 7}};
  for (const auto& [nome, tipo] : tipos)
    if (campo == QLatin1String(nome)) return tipo;
  return -1;
}

}  // namespace

QString U_Nota_Entrada_DE_PARA_Produtos::TipoDocumentoXML() {
  return tipoDocumento();
}

// Controls and grids are made first, then the statements, the tables and finally the events.
// ligaEventos hangs its handlers on fields that criaTabelas defines, so these two calls cannot
// change places.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(ui::TComponent* owner)
    : framework::TF_DetailGrid5(owner, QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos")) {
  auto* layout = new QVBoxLayout(ClientArea);
  QGridLayout* cab = MontaFormImportacao(this, QStringLiteral("Importação de XML"), Panel_Dados);
  MontaCabecalho(this, Panel_Dados, cab,
                 {L_Documento, L_Remetente, L_Valor, edt_DataEmi, edt_Data, edt_CategoriaEntrada, b_Pesquisa, lblCategoria},
                 kPosicoesCabecalho);
  MontaOrdensCabecalho(this, Panel_Dados, cab, 3, {Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC, btnPreview});
  layout->addWidget(Panel_Dados);

  pgcItens = new ui::TPageControl(this, ClientArea, QStringLiteral("pgcItens"));
  tabItensNota = new ui::TTabSheet(this, pgcItens, QStringLiteral("tabItensNota"), QStringLiteral("Itens Nota"));
  tabItensCompra = new ui::TTabSheet(this, pgcItens, QStringLiteral("tabItensCompra"), QStringLiteral("Itens Compra"));
  layout->addWidget(pgcItens, 1);
  criaGrades();

  auto* inferior = new QHBoxLayout;
  grpTitulos = new ui::TGroupBox(this, ClientArea, QStringLiteral("grpTitulos"), QStringLiteral("Títulos a Pagar"));
  auto* lt = new QVBoxLayout(grpTitulos);
  cxGrid2DBTableView1 = new ui::TcxGridDBTableView(this, grpTitulos, QStringLiteral("cxGrid2DBTableView1"));
  lt->addWidget(cxGrid2DBTableView1);
  pTituloPagar = new ui::TPanel(this, grpTitulos, QStringLiteral("pTituloPagar"));
  auto* lp = new QHBoxLayout(pTituloPagar);
  sbInserirTitulo = new ui::TSpeedButton(this, pTituloPagar, QStringLiteral("sbInserirTitulo"));
  sbInserirTitulo->setToolTip(QStringLiteral("Inclui Titulo"));
  sbExcluirTitulo = new ui::TSpeedButton(this, pTituloPagar, QStringLiteral("sbExcluirTitulo"));
  sbExcluirTitulo->setToolTip(QStringLiteral("Exclui Titulo"));
  lp->addWidget(sbInserirTitulo);
  lp->addWidget(sbExcluirTitulo);
  lt->addWidget(pTituloPagar);
  inferior->addWidget(grpTitulos);
  grpDocReferenciados =
      new ui::TGroupBox(this, ClientArea, QStringLiteral("grpDocReferenciados"), QStringLiteral("Documentos Referenciados"));
  auto* ld = new QVBoxLayout(grpDocReferenciados);
  cxGrid3 = new ui::TcxGridDBTableView(this, grpDocReferenciados, QStringLiteral("cxGrid3"));
  cxGrid3->ReadOnly = true;
  ld->addWidget(cxGrid3);
  inferior->addWidget(grpDocReferenciados);
  layout->addLayout(inferior);

  // The statements come partly from this form's own set, sql_v1, and partly from sql_v2, so a
  // change to one of the latter also changes what this form reads.
  LigaConsultas({{&Q_ParametrosMateriais, &sql_v2::Q_ParametrosMateriais}, {&Q_Remetente, &sql_v1::Q_Remetente},
                 {&Q_VerificaTransportadora, &sql_v2::Q_VerificaTransportadora}, {&Q_BuscaNfe, &sql_v2::Q_BuscaNfe},
                 {&q_CategoriaEntrada, &sql_v1::q_CategoriaEntrada}, {&Q_MaterialFornecedor, &sql_v1::Q_MaterialFornecedor},
                 {&Q_BuscaParametroImport, &sql_v1::Q_BuscaParametroImport}, {&Q_NatOperacao, &sql_v2::Q_NatOperacao},
                 {&Q_STIcmsPara, &sql_v2::Q_STIcmsPara}, {&Q_IPIPara, &sql_v2::Q_IPIPara},
                 {&Q_PISCofinsPara, &sql_v2::Q_PISCofinsPara}, {&qryItensCompra, &sql_v1::qryItensCompra}});
  criaTabelas();
  ligaEventos();
  // The global names the instance created last; FormDestroy takes it back.
  F_Nota_Entrada_DE_PARA_Produtos = this;
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() {
  FormDestroy();
  // The components go while the queries, tables and data sources, which are members, still exist;
  // those are destroyed only after this body has ended.
  destroyComponents();
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormDestroy() {
  // Cleared only when it still names this instance, so that closing an older form does not take
  // away the pointer to a newer one.
  if (F_Nota_Entrada_DE_PARA_Produtos.get() == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos::criaGrades() {
  auto* lNota = new QVBoxLayout(tabItensNota);
  cxGrid1DBBandedTableView1 = new ui::TcxGridDBBandedTableView(this, tabItensNota, QStringLiteral("cxGrid1DBBandedTableView1"));
  lNota->addWidget(cxGrid1DBBandedTableView1);
  const auto coluna = [](const char* banda, const char* titulo, const char* campo, bool editavel, bool botao = false) {
    return ColunaGrade(banda, titulo, campo, editavel, botao);
  };
  std::vector<ui::TColumn> colunas{
      coluna("Itens", "Código", "ProdutoDe", false), coluna("Itens", "Descrição", "ProdutoDescricao", true),
      coluna("Itens", "Und", "UnidadeMedida", false), coluna("Itens", "Qtde", "ProdutoQtde", false),
      coluna("Itens", "Unitário", "ProdutoUnitario", false), coluna("Itens", "Valor", "ProdutoValor", false),
      coluna("Material", "Código", "ProdutoPara", true, true),
      coluna("Material", "Descrição", "DescricaoProdutoPara", false),
      coluna("Material", "Und", "UnidadeMaterial", true, true), coluna("Material", "Fator", "FatorConversao", true),
      coluna("Material", "Quantidade", "QuantidadeConvertida", false),
      coluna("Material", "Ap.D", "AplicacaoDireta", false),
      coluna("Material", "Almox", "CodigoAlmoxarifado", true, true), coluna("CFOP", "DE", "CfopDe", false),
      coluna("CFOP", "PARA", "CfopPara", true, true), coluna("ICMS", "DE", "IcmsDe", false),
      coluna("ICMS", "PARA", "IcmsPara", true, true), coluna("IPI", "DE", "IpiDe", false),
      coluna("IPI", "PARA", "IpiPara", true, true), coluna("PIS/COFINS", "DE", "CofinsDe", false),
      coluna("PIS/COFINS", "PARA", "CofinsPara", true, true)};
  // Index 1 is the item's "Descrição" column; this line depends on the order of the list above.
  colunas[1].Memo = true;
  cxGrid1DBBandedTableView1->setColumns(std::move(colunas));
  cxGrid1DBBandedTableView1->setDataSource(&DS_RxMemoryData);
  cxGrid1DBBandedTableView1->OnCellButtonClick = [this](ui::TComponent*, int c) { cxGrid1DBBandedTableView1CellButtonClick(c); };
  cxGrid1DBBandedTableView1->OnCellKeyDown = [this](ui::TComponent*, int c, int& key) {
    if (key == ui::VK_F3) cxGrid1DBBandedTableView1CellButtonClick(c);
  };

  auto* lCompra = new QVBoxLayout(tabItensCompra);
  grdItensCompra = new ui::TcxGridDBTableView(this, tabItensCompra, QStringLiteral("grdItensCompra"));
  grdItensCompra->ReadOnly = true;
  grdItensCompra->setDataSource(&DS_qryItensCompra);
  lCompra->addWidget(grdItensCompra);
}

void TF_Nota_Entrada_DE_PARA_Produtos::criaTabelas() {
  DefineCampos(RxMemoryData, camposItem());
  DefineCampos(RxMemoryDataAux, camposItem());
  // Replaces the plain format of the four rates in the table on display; the working copy
  // RxMemoryDataAux keeps the definition from camposItem.
  for (const char* n : {"AliquotaIcms", "AliquotaIPI", "AliquotaPis", "AliquotaCofins"})
    RxMemoryData.fieldByName(QString::fromLatin1(n)).setDisplayFormat(QStringLiteral(",00.00"));
  DefineCampos(RxMTitulos, {{"Fornecedor", FieldType::Float, 0},
                            {"RazaoSocial", FieldType::String, 100},
                            {"NumeroDuplicata", FieldType::String, 15},
                            {"Valor", FieldType::Float, 0, "###,###,###,##0.00"},
                            {"Sequencial", FieldType::Integer, 0},
                            {"DataVencimento", FieldType::Date, 0},
                            {"Aprovado", FieldType::Integer, 0}});
  DefineCampos(RxMemoryDocRelacionados, {{"Nota", FieldType::String, 20},
                                         {"DataEmissao", FieldType::String, 10},
                                         {"especie", FieldType::String, 7},
                                         {"serie", FieldType::String, 19},
                                         {"chaveacesso", FieldType::String, 44},
                                         {"Mod", FieldType::String, 0},
                                         {"Valor", FieldType::String, 0}});
  const auto col = [](const char* titulo, const char* campo, bool editavel, bool botao = false) {
    return ColunaGrade(nullptr, titulo, campo, editavel, botao);
  };
  cxGrid2DBTableView1->setColumns({col("Fornecedor", "Fornecedor", true, true), col("Razão Social", "RazaoSocial", false),
                                   col("Data Vencimento", "DataVencimento", true), col("Valor", "Valor", true)});
  cxGrid2DBTableView1->setDataSource(&DS_RxMTitulos);
  cxGrid3->setColumns({col("Modelo", "Mod", false), col("Nota", "Nota", false), col("Data Emissão", "DataEmissao", false),
                       col("Espécie", "especie", false), col("Série", "serie", false), col("Chave Acesso", "chaveacesso", false)});
  cxGrid3->setDataSource(&DS_RxMemoryDocRelacionados);
}

void TF_Nota_Entrada_DE_PARA_Produtos::ligaEventos() {
  // The flag tells a date that was entered from one the control merely shows. B_OrdemCompraClick
  // passes no date to the order search while edt_DataVazia still stands.
  edt_Data->OnChange = [this](ui::TComponent*) { edt_DataVazia = false; };
  edt_DataEmi->OnChange = [this](ui::TComponent*) { edt_DataEmiVazia = false; };
  edt_CategoriaEntrada->OnExit = [this](ui::TComponent*) { edt_CategoriaEntradaExit(); };
  B_OrdemCompra->OnClick = [this](ui::TComponent* s) { B_OrdemCompraClick(s); };
  B_LimpaOC->OnClick = [this](ui::TComponent* s) { B_LimpaOCClick(s); };
  btnPreview->OnClick = [this](ui::TComponent* s) { btnPreviewClick(s); };
  sbInserirTitulo->OnClick = [this](ui::TComponent* s) { sbInserirTituloClick(s); };
  sbExcluirTitulo->OnClick = [this](ui::TComponent* s) { sbExcluirTituloClick(s); };
  cxGrid2DBTableView1->OnCellButtonClick = [this](ui::TComponent*, int) {
    if (RxMTitulos.isEmpty()) return;
    // Type 6 is the supplier list. A cancelled search gives an empty text and leaves the title as
    // it was; a chosen code goes through the field's change event, which fills in the name.
    const QString codigo = PesquisaCampoGrid(6);
    if (codigo.isEmpty()) return;
    if (RxMTitulos.state() == data::DataSetState::Browse) RxMTitulos.edit();
    RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsString(codigo);
  };
  // F3 in the supplier cell of a title presses its button.
  cxGrid2DBTableView1->OnCellKeyDown = [this](ui::TComponent* s, int c, int& key) {
    if (key != ui::VK_F3 || c != cxGrid2DBTableView1->columnOfField(QStringLiteral("Fornecedor"))) return;
    // Marks the key as used, so that the grid does not act on F3 a second time.
    key = 0;
    cxGrid2DBTableView1->OnCellButtonClick(s, c);
  };
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  // This handler and the one for the factor do not test Confere. They therefore also run while
  // buscaDeParaCategoria builds rows, which is how a new row gets its description, unit and
  // factor.
  campo("ProdutoPara").onChange = [this](data::Field&) { CarregaDadosMaterial(); };
  campo("FatorConversao").onChange = [this](data::Field&) { RxMemoryDataFatorConversaoChange(); };
  campo("CfopPara").onValidate = [this](data::Field&) { RxMemoryDataCfopParaValidate(); };
  campo("IcmsPara").onValidate = [this](data::Field&) { RxMemoryDataIcmsParaValidate(); };
  campo("IpiPara").onChange = [this](data::Field&) { RxMemoryDataIpiParaValidate(); };
  campo("IpiPara").onValidate = [this](data::Field&) { RxMemoryDataIpiParaValidate(); };
  campo("CofinsPara").onValidate = [this](data::Field&) { RxMemoryDataCofinsParaValidate(); };
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).onChange = [this](data::Field&) { RxMTitulosfornecedorChange(); };
  RxMemoryDocRelacionados.fieldByName(QStringLiteral("Nota")).onChange = [this](data::Field&) {
    if (Confere) RxMTitulosfornecedorChange();
  };
}

// The connection handed over with the origin has precedence; the library's own database is the
// fallback.
data::Connection& TF_Nota_Entrada_DE_PARA_Produtos::conexao() const {
  return Origem.Conexao ? *Origem.Conexao : framework::DataModule_Library->Database1;
}

bool TF_Nota_Entrada_DE_PARA_Produtos::nfe() const {
  return tipoDocumento() == QLatin1String("NFe");
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(ui::TComponent* Sender) {
  framework::TF_DetailGrid5::FormCreate(Sender);
  // Stays off until the end of FormShow, so that loading the document does not set off the checks
  // meant for typed values.
  Confere = false;
}

// Replaces both document pointers with the result of the new reading, so a document from an
// earlier call does not remain beside it. The sender is then taken from the one that is filled,
// the NF-e being tested first.
void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS() {
  LeituraImportacao lido = LeDocumentoImportacao(XMLDocument1, Origem.TipoDocumento == 0);
  DocXML = std::move(lido.nfe);
  DocXMLCTe = std::move(lido.cte);
  Origem.CNPJDestinatario = lido.destinatario;
  // The sender by its CNPJ alone, an NF-e's too.
  CNPJEmitente = (DocXML ? *DocXML : *DocXMLCTe).informacoes().text(QStringLiteral("emit/CNPJ"));
}

// Loads in a fixed order: document type, header values, sender, then titles and referenced
// documents, because the titles need the sender's code and name, the emission date and the total.
// A missing document or an unregistered sender shows a message and aborts the showing. No item
// rows are made here; they wait for the category.
void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(ui::TComponent* Sender) {
  framework::TF_DetailGrid5::FormShow(Sender);
  sequencialTitulo = 1;
  edt_CategoriaEntrada->setText(QString());
  const bool ehNfe = Origem.TipoDocumento == 0;
  // Set before any loading, because geraTitulosAutomaticos reads this shared text and not
  // Origem.TipoDocumento.
  tipoDocumento() = ehNfe ? QStringLiteral("NFe") : QStringLiteral("CTe");
  // The form reads only what a driver bound before showing it.
  if ((ehNfe && !DocXML) || (!ehNfe && !DocXMLCTe)) {
    ui::MessageBox(QStringLiteral("Nenhum documento XML carregado para importação."), QStringLiteral("Importação XML"),
                   ui::MB_ICONINFORMATION);
    ui::Abort();
  }
  pgcItens->setFixedHeight(ehNfe ? 347 : 135);
  pTituloPagar->setVisible(!ehNfe);

  q_CategoriaEntrada.close();
  reabreVazia(RxMemoryData);
  AbreParametrosMateriais(Q_ParametrosMateriais, Origem.CodigoEmpresa);
  pgcItens->setActivePage(tabItensNota);

  const net::XmlNode inf = ehNfe ? DocXML->informacoes() : DocXMLCTe->informacoes();
  LeIdentificacao(inf, ehNfe, {ChaveAcessoNFe, NumeroNota, Especie, Serie});
  if (ehNfe) {
    // dEmi holds a plain date that can be cut by position, whereas the CT-e's dhEmi also carries a
    // time and goes through DataXmlParaTexto.
    DataEmissao = dataLayoutAntigo(inf.text(QStringLiteral("ide/dEmi")));
    LeTotaisNfe(inf, {DespesasAcessorias, ValorTotal, Descontos, TotalProdutos, GValorIPI, ValorFrete, SubstituicaoICMS});
  } else {
    DataEmissao = DataXmlParaTexto(inf.text(QStringLiteral("ide/dhEmi")));
    // These totals are not read from a CT-e. They become "0" and not empty, because numeroXml
    // turns an empty text into null. Its total is the service value vTPrest.
    DespesasAcessorias = Descontos = TotalProdutos = ValorFrete = SubstituicaoICMS = QStringLiteral("0");
    GValorIPI = QStringLiteral("0");
    ValorTotal = valorServico = inf.text(QStringLiteral("vPrest/vTPrest"));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC, btnPreview})
    w->setVisible(ehNfe);
  pgcItens->setPageVisible(tabItensCompra, ehNfe);
  grpDocReferenciados->setVisible(!ehNfe);

  Q_Remetente.close();
  Q_Remetente.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo_fornecedor);
  Q_Remetente.paramByName(QStringLiteral("CNPJ")).setAsString(CNPJEmitente);
  Q_Remetente.open();
  if (Q_Remetente.isEmpty()) {
    ui::MessageBox(QStringLiteral("Entidade não cadastrada"), QStringLiteral("Importação XML"), ui::MB_ICONINFORMATION);
    ui::Abort();
  }
  IdEntidade = Q_Remetente.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  // Both codes take the value of the record found, replacing what codigo_fornecedor held as a
  // search parameter. The titles loaded below are written with codFornec.
  codFornec = codigo_fornecedor = Q_Remetente.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
  UF = Q_Remetente.fieldByName(QStringLiteral("UF")).asString();
  NomeRemetente = Q_Remetente.fieldByName(QStringLiteral("NOME")).asString();
  L_Remetente->setCaption(NomeRemetente);

  // A date from the document is shown and locked. Without one ("//") the field stays open, and the
  // focus goes to it at the end of this method.
  if (DataEmissao != QLatin1String("//")) {
    edt_DataEmi->setDate(dataDeTexto(DataEmissao));
    edt_DataEmiVazia = false;
    edt_DataEmi->setEnabled(false);
  } else {
    edt_DataEmi->setEnabled(true);
  }
  L_Documento->setCaption(NumeroNota);
  L_Valor->setCaption(ValorXmlMoeda(ValorTotal));

  if (ehNfe) {
    for (const net::XmlNode& vol : inf.children(QStringLiteral("transp/vol"))) {
      PesoBruto = vol.text(QStringLiteral("pesoB"));
      PesoLiquido = vol.text(QStringLiteral("pesoL"));
      EspVol = vol.text(QStringLiteral("esp"));
    }
    PlacaTransporte = inf.text(QStringLiteral("transp/veicTransp/placa"));
    UFTransportadora = inf.text(QStringLiteral("transp/veicTransp/UF"));
  } else {
    PesoBruto = PesoLiquido = QStringLiteral("0");
    EspVol = QStringLiteral("0");
    PlacaTransporte.clear();
    UFTransportadora.clear();
  }

  reabreVazia(RxMTitulos);
  carregaTitulos(inf, ehNfe);
  if (!ehNfe) carregaDocumentosRelacionados(inf);

  // Keeps the rows ordered by the company's material code, so a row can change its place when its
  // material is changed and posted.
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara"));
  // From here on edits count as the user's, and the code checks and the supplier lookup become
  // active.
  Confere = true;
  if (edt_DataEmi->isEnabled() && edt_DataEmi->isVisible())
    edt_DataEmi->setFocus();
  else
    edt_Data->setFocus();
}

// Value and due date come as variants so that a null stays null in the title instead of becoming 0
// or some default date. The sender's code is used for every title, whatever name is passed in
// razao.
void TF_Nota_Entrada_DE_PARA_Produtos::adicionaTitulo(const QVariant& valor, const QString& numero, const QVariant& vencimento,
                                                      int aprovado, const QString& razao) {
  RxMTitulos.append();
  RxMTitulos.fieldByName(QStringLiteral("Valor")).setValue(valor);
  RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(numero);
  RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(vencimento);
  {
    // The sender's code is written as it is; the typed-supplier reaction is for the user's edits.
    const bool confere = Confere;
    Confere = false;
    RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
    Confere = confere;
  }
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(razao);
  // Taken and then raised: the duplicates of an NF-e start at 1, as FormShow sets it, while
  // geraTitulosAutomaticos starts again from 0.
  RxMTitulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(sequencialTitulo++);
  RxMTitulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(aprovado);
  RxMTitulos.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::carregaTitulos(const net::XmlNode& inf, bool ehNfe) {
  if (ehNfe) {
    for (const net::XmlNode& dup : inf.children(QStringLiteral("cobr/dup"))) {
      // Only the first ten characters count as the date, so "2011-07-15" gives 15/07/2011 even
      // with something after it. A shorter or empty text makes a title without a due date; ten
      // characters that form no date raise an error.
      const QString venc = dup.text(QStringLiteral("dVenc"));
      adicionaTitulo(numeroXml(dup.text(QStringLiteral("vDup"))), dup.text(QStringLiteral("nDup")),
                     venc.size() >= 10 ? QVariant(dataDeTexto(dataLayoutAntigo(venc))) : QVariant(), 0, NomeRemetente);
    }
    return;
  }
  geraTitulosAutomaticos();
}

// Rebuilds the titles of a CT-e from nothing, so titles that were added or changed by hand are
// lost. It runs when the form opens, with category 0, and again whenever a positive category is
// left in its field. For an NF-e it returns at once, which lets edt_CategoriaEntradaExit call it
// for either kind.
void TF_Nota_Entrada_DE_PARA_Produtos::geraTitulosAutomaticos() {
  if (tipoDocumento() != QLatin1String("CTe") || !DocXMLCTe) return;
  const double categoria = edt_CategoriaEntrada->text().trimmed().isEmpty() ? 0 : edt_CategoriaEntrada->Value();
  Q_VerificaTransportadora.close();
  Q_VerificaTransportadora.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codFornec);
  Q_VerificaTransportadora.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(categoria);
  Q_VerificaTransportadora.open();
  const auto plano = [this](const char* n) -> data::Field& { return Q_VerificaTransportadora.fieldByName(QString::fromLatin1(n)); };
  // Switched on first because an earlier category may have switched them off; only the automatic
  // plan further down disables them again.
  sbInserirTitulo->setEnabled(true);
  sbExcluirTitulo->setEnabled(true);
  reabreVazia(RxMTitulos);
  // The titles made here are numbered from 0 and named after the carrier of the plan (none without one).
  sequencialTitulo = 0;
  const QString transportadora = Q_VerificaTransportadora.isEmpty() ? QString() : plano("RAZAO_SOCIAL").asString();
  const QVariant emissao = DataEmissao == QLatin1String("//") ? QVariant() : QVariant(dataDeTexto(DataEmissao));
  // Without a plan row, or with a flag other than 1, the titles come from the document's own
  // billing and the user may add or delete some.
  if (Q_VerificaTransportadora.isEmpty() || plano("GERA_TITULO_FRETE_AUTO").asInteger() != 1) {
    // Each fat of the CT-e's billing, valued by its vOrig.
    for (const net::XmlNode& fat : DocXMLCTe->informacoes().children(QStringLiteral("infCTeNorm/cobr/fat")))
      adicionaTitulo(numeroXml(fat.text(QStringLiteral("vOrig"))), NumeroNota, emissao, 0, transportadora);
    return;
  }
  sbInserirTitulo->setEnabled(false);
  sbExcluirTitulo->setEnabled(false);
  // The plan splits the total, held as a currency amount, and hands over one value, due date and
  // approval at a time. An empty total is null in numeroXml and counts as 0 here. All titles made
  // this way carry the document's own number.
  TitulosPlanoTransportadora(Q_VerificaTransportadora, zorda::data::Currency::fromNumber(numeroXml(ValorTotal).toDouble()), emissao,
                             [&](double valor, const QVariant& vencimento, int aprovacao) {
                               adicionaTitulo(valor, NumeroNota, vencimento, aprovacao, transportadora);
                             });
}

// Two passes fill one table, paper documents first and electronic ones second. Confere is off
// meanwhile because writing the "Nota" field would otherwise start the supplier lookup of the
// titles.
void TF_Nota_Entrada_DE_PARA_Produtos::carregaDocumentosRelacionados(const net::XmlNode& inf) {
  reabreVazia(RxMemoryDocRelacionados);
  const bool confere = Confere;
  Confere = false;
  // Puts the earlier value back on every way out, also when a date in the document raises an
  // error.
  struct Restaura {
    bool& alvo;
    bool valor;
    ~Restaura() { alvo = valor; }
  } restaura{Confere, confere};
  // The paper documents: from the first infNF of rem (else of infCTeNorm) on, every later element of
  // the same parent.
  const net::XmlNode rem = inf.child(QStringLiteral("rem"));
  net::XmlNode pai = rem;
  // The sender element is preferred; infCTeNorm is searched only when rem holds no infNF at all,
  // so the two places are never mixed.
  if (rem.children(QStringLiteral("infNF")).isEmpty()) pai = inf.child(QStringLiteral("infCTeNorm"));
  bool achou = false;
  // Only the paper documents among the later elements: an electronic one beside them is listed below.
  for (const net::XmlNode& nf : pai.children(QStringLiteral("*"))) {
    achou = achou || nf.name() == QLatin1String("infNF");
    if (!achou || nf.name() != QLatin1String("infNF")) continue;
    const QString emissao = nf.text(QStringLiteral("dEmi"));
    // An empty date is passed on as empty; cutting it would have produced "//".
    AnotaDocumentoPapel(RxMemoryDocRelacionados, nf, emissao.isEmpty() ? QString() : dataLayoutAntigo(emissao));
  }
  // The electronic documents: from the first infNFe of rem on, every later element of rem.
  achou = false;
  for (const net::XmlNode& e : rem.children(QStringLiteral("*"))) {
    achou = achou || e.name() == QLatin1String("infNFe");
    if (!achou || e.name() != QLatin1String("infNFe")) continue;
    AnotaDocumentoEletronico(RxMemoryDocRelacionados, Q_BuscaNfe, Origem.CodigoEmpresa, e.text(QStringLiteral("chave")));
  }
}

// Leaving the field refreshes the label, builds the items the first time and renews the titles of
// a CT-e. An empty, zero or negative category changes only the label and keeps the rows and titles
// that are there.
void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit() {
  const QString texto = edt_CategoriaEntrada->text().trimmed();
  lblCategoria->setCaption(texto.isEmpty() ? QString()
                                           : framework::RetornaValor(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                                                     QStringLiteral("DESCRICAO"),
                                                                     QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), texto)
                                                 .toString());
  const double categoria = texto.isEmpty() ? 0 : edt_CategoriaEntrada->Value();
  if (!(categoria > 0)) return;
  // Only the first category read resolves the items; a later one changes the label and the titles.
  if (old_Categoria == 0) {
    q_CategoriaEntrada.close();
    q_CategoriaEntrada.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(categoria);
    q_CategoriaEntrada.open();
    // An unknown category stops here with the focus back in the field. old_Categoria is still 0 at
    // this point, so the next exit tries again.
    if (q_CategoriaEntrada.isEmpty()) {
      ui::MessageBox(QStringLiteral("Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."), ui::MB_ICONINFORMATION);
      edt_CategoriaEntrada->setFocus();
      ui::Abort();
    }
    // Stored before the rows are built, because buscaDeParaCategoria takes the category for its
    // rule lookups from here.
    SeqCategoriaEntrada = categoria;
    old_Categoria = categoria;
    buscaDeParaCategoria();
  }
  geraTitulosAutomaticos();
}

// Appends rows without emptying the table first; it relies on FormShow having emptied it and on
// old_Categoria letting the call through only once.
void TF_Nota_Entrada_DE_PARA_Produtos::buscaDeParaCategoria() {
  const double valorCategoria = edt_CategoriaEntrada->text().trimmed().isEmpty() ? 0 : edt_CategoriaEntrada->Value();
  if (!(valorCategoria > 0)) return;
  const QVariant categoria = SeqCategoriaEntrada.isNull() ? QVariant(valorCategoria) : QVariant(SeqCategoriaEntrada.toDouble());
  // The checks of typed codes stay silent while the rows are built.
  const bool confere = Confere;
  Confere = false;
  struct Restaura {
    bool& alvo;
    bool valor;
    ~Restaura() { alvo = valor; }
  } restaura{Confere, confere};
  if (nfe()) {
    for (const net::XmlNode& det : DocXML->informacoes().children(QStringLiteral("det"))) linhaNFe(det, categoria);
    return;
  }
  const net::XmlNode inf = DocXMLCTe->informacoes();
  const QList<net::XmlNode> componentes = inf.children(QStringLiteral("vPrest/Comp"));
  // A CT-e without components still needs one row, named "FRETE" and worth the whole vTPrest. With
  // components there is one row for each: two of 100.00 and 20.00 give two rows with these values.
  if (componentes.isEmpty()) linhaCTe(inf, QStringLiteral("FRETE"), inf.text(QStringLiteral("vPrest/vTPrest")), categoria);
  for (const net::XmlNode& comp : componentes)
    linhaCTe(inf, comp.text(QStringLiteral("xNome")), comp.text(QStringLiteral("vComp")), categoria);
}

// Turns one det element into one grid row. The order of the writes matters: quantity and unit have
// to be in the row before the material, whose change event looks up the factor for that unit and
// computes the converted quantity from that quantity.
void TF_Nota_Entrada_DE_PARA_Produtos::linhaNFe(const net::XmlNode& det, const QVariant& categoria) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  // A missing element leaves its field null, so the grid can tell "not stated" from 0; a text that
  // is no number raises an error and stops the loading.
  const auto numero = [&](const char* n, const QString& texto) {
    const QVariant v = numeroXml(texto);
    if (!v.isNull()) campo(n).setAsFloat(v.toDouble());
  };
  const net::XmlNode prod = det.child(QStringLiteral("prod"));
  RxMemoryData.append();
  const QString codigo = prod.text(QStringLiteral("cProd"));
  campo("ProdutoDe").setAsString(codigo);
  campo("ProdutoDescricao").setAsString(prod.text(QStringLiteral("xProd")));
  numero("ProdutoQtde", prod.text(QStringLiteral("qCom")));
  numero("ProdutoUnitario", prod.text(QStringLiteral("vUnCom")));
  numero("ProdutoValor", prod.text(QStringLiteral("vProd")));
  numero("ValorFrete", prod.text(QStringLiteral("vFrete")));
  numero("DescontoItem", prod.text(QStringLiteral("vDesc")));
  numero("DespesasAcessorias", prod.text(QStringLiteral("vOutro")));
  // The supplier's unit first: the material's reaction reads its factor.
  campo("UnidadeMedida").setAsString(prod.text(QStringLiteral("uCom")));
  const QString cfop = prod.text(QStringLiteral("CFOP"));
  campo("CfopDe").setAsString(cfop);

  Q_MaterialFornecedor.close();
  // The link is looked up by the sender's CNPJ together with the supplier's own item code, since
  // two suppliers may use the same code. Without a link ProdutoPara stays empty for the user to
  // fill.
  Q_MaterialFornecedor.paramByName(QStringLiteral("CGC")).setAsString(CNPJEmitente);
  Q_MaterialFornecedor.paramByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setAsString(codigo);
  Q_MaterialFornecedor.open();
  if (!Q_MaterialFornecedor.isEmpty()) {
    campo("ProdutoPara").setAsString(Q_MaterialFornecedor.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
    if (RxMemoryData.state() == data::DataSetState::Browse) RxMemoryData.edit();  // the material's reaction posted it
  }
  const std::optional<QString> cfopPara =
      primeiro(Q_NatOperacao, {{"CODIGO_NATUREZA_OPERACAO_DE", cfop}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  // Without a rule for this CFOP and category the cell stays empty and waits for the user. The
  // other target codes of the row follow the same pattern.
  campo("CfopPara").setAsString(cfopPara.value_or(QString()));

  const ImpostoIcms icms = LeIcmsItemNFe(det);
  // These members hold the taxes of the item in hand and are overwritten by the next one; after
  // the loop they are those of the last item.
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.AliquotaICMS, BaseICMS = icms.BaseICMS, ValorICMS = icms.ValorICMS;
  AliquotaICMSST = icms.AliquotaICMSST, BaseICMSST = icms.BaseICMSST, ValorICMSST = icms.ValorICMSST;
  campo("IcmsDe").setAsString(semMenosUm(CstICMS));
  // The rule is searched with CstICMS as it was read; only the value shown in the grid goes
  // through semMenosUm.
  campo("IcmsPara").setAsString(
      primeiro(Q_STIcmsPara, {{"CODIGO_ST_DE", CstICMS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}}).value_or(QString()));

  const ImpostoIpi ipi = LeIpiItemNFe(det);
  CstIPI = ipi.Cst, AliquotaIPI = ipi.AliquotaIPI, BaseIPI = ipi.BaseIPI, ValorIPI = ipi.ValorIPI;
  campo("IpiDe").setAsString(semMenosUm(CstIPI));
  // For IPI the search key is not the code itself but what chaveIpi makes of it.
  campo("IpiPara").setAsString(
      primeiro(Q_IPIPara, {{"CODIGO_SITUACAO_IPI_DE", chaveIpi(CstIPI)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}})
          .value_or(QString()));

  const ImpostoPisCofins cofins = LeCofinsItemNFe(det);
  CstCOFINS = cofins.Cst, AliquotaCOFINS = cofins.Aliquota, BaseCOFINS = cofins.Base, ValorCOFINS = cofins.Valor;
  const ImpostoPisCofins pis = LePisItemNFe(det);
  CstPIS = pis.Cst, AliquotaPIS = pis.Aliquota, BasePIS = pis.Base, ValorPIS = pis.Valor;
  campo("CofinsDe").setAsString(semMenosUm(CstCOFINS));
  // PIS and COFINS share one pair of columns, and the rule is searched by the COFINS code. The PIS
  // code is kept in CstPIS and only its rate, base and value go into the row.
  campo("CofinsPara").setAsString(
      primeiro(Q_PISCofinsPara, {{"CODIGO_ST_PIS_COFINS_DE", CstCOFINS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}})
          .value_or(QString()));
  numero("AliquotaCofins", AliquotaCOFINS);
  numero("BaseCalculoCofins", BaseCOFINS);
  numero("ValorCofins", ValorCOFINS);
  numero("AliquotaPis", AliquotaPIS);
  numero("BaseCalculoPIS", BasePIS);
  numero("ValorPIS", ValorPIS);
  // The nine texts go by position: rates, bases, then values, each as ICMS, ICMS-ST, IPI. They are
  // all of the same type, so the compiler would not notice a swap.
  LancaImpostosItem({AliquotaICMS, AliquotaICMSST, AliquotaIPI, BaseICMS, BaseICMSST, BaseIPI, ValorICMS, ValorICMSST, ValorIPI},
                    numero);
  RxMemoryData.post();
}

// Makes the row of one freight component. CFOP and ICMS are read from the document as a whole,
// since the component itself supplies only its name and value.
void TF_Nota_Entrada_DE_PARA_Produtos::linhaCTe(const net::XmlNode& inf, const QString& descricao, const QString& valor,
                                                const QVariant& categoria) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const auto numero = [&](const char* n, const QString& texto) {
    const QVariant v = numeroXml(texto);
    if (!v.isNull()) campo(n).setAsFloat(v.toDouble());
  };
  RxMemoryData.append();
  campo("ProdutoDe").setAsString(QString());
  campo("ProdutoDescricao").setAsString(descricao);
  // A freight component has no quantity of its own; with 1, unit price and value are the same
  // figure.
  campo("ProdutoQtde").setAsFloat(1);
  numero("ProdutoUnitario", valor);
  numero("ProdutoValor", valor);
  const QString cfop = inf.text(QStringLiteral("ide/CFOP"));
  campo("CfopDe").setAsString(cfop);
  const ImpostoIcms icms = LeIcmsCTe(inf);
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.AliquotaICMS, BaseICMS = icms.BaseICMS, ValorICMS = icms.ValorICMS;
  AliquotaICMSST = icms.AliquotaICMSST, BaseICMSST = icms.BaseICMSST, ValorICMSST = icms.ValorICMSST;
  campo("IcmsDe").setAsString(semMenosUm(CstICMS));
  // Both rules are searched before the branch, because the row uses them with and without an
  // import parameter.
  const std::optional<QString> cfopPara =
      primeiro(Q_NatOperacao, {{"CODIGO_NATUREZA_OPERACAO_DE", cfop}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  const std::optional<QString> icmsPara =
      primeiro(Q_STIcmsPara, {{"CODIGO_ST_DE", CstICMS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});

  Q_BuscaParametroImport.close();
  // The component's name is searched in capitals, so "Frete peso" looks for "FRETE PESO".
  Q_BuscaParametroImport.paramByName(QStringLiteral("P_MATERIAL")).setAsString(descricao.toUpper());
  Q_BuscaParametroImport.paramByName(QStringLiteral("P_SEQUENCIAL_CATEGORIA")).setValue(categoria);
  Q_BuscaParametroImport.open();
  if (!Q_BuscaParametroImport.isEmpty()) {
    const auto p = [this](const char* n) -> data::Field& { return Q_BuscaParametroImport.fieldByName(QString::fromLatin1(n)); };
    // Written before the material, whose change event reads this unit to find the conversion
    // factor.
    campo("UnidadeMedida").setAsString(p("UNIDADE_MEDIDA").asString());
    campo("ProdutoPara").setAsString(p("CODIGO_MATERIAL").asString());
    if (RxMemoryData.state() == data::DataSetState::Browse) RxMemoryData.edit();
    campo("CfopPara").setAsString(cfopPara.value_or(QString()));
    // The category's rule has precedence and the parameter's CST_ICMS fills the gap: with no rule
    // and "090" in the parameter, the cell shows "090". For the CFOP there is no such second
    // source.
    campo("IcmsPara").setAsString(icmsPara.value_or(p("CST_ICMS").asString()));
    campo("IpiPara").setAsString(p("CST_IPI").asString());
    campo("CofinsPara").setAsString(p("CST_PIS_COFINS").asString());
    // The rates are copied as variants, so one that is not set in the parameter stays null in the
    // row.
    campo("AliquotaIPI").setValue(p("ALIQUOTA_IPI").value());
    campo("AliquotaPis").setValue(p("ALIQUOTA_PIS").value());
    campo("AliquotaCofins").setValue(p("ALIQUOTA_COFINS").value());
    campo("AliquotaIcms").setValue(p("ALIQUOTA_ICMS").value());
    numero("BaseCalculoIcms", BaseICMS);
    numero("ValorIcms", ValorICMS);
    // Posted here, so that the last component's row is never left half-inserted.
    RxMemoryData.post();
    return;
  }
  // Without a parameter the material is left for the user. Clearing ProdutoPara may call its
  // change event, which returns at once on an empty code.
  for (const char* n : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(n).clear();
  campo("CfopPara").setAsString(cfopPara.value_or(QString()));
  campo("IcmsPara").setAsString(icmsPara.value_or(QString()));
  // Zeros and not empty texts, because the numero lambda skips empty ones and the fields would
  // stay null.
  AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
  // The fixed code serves both as the value shown and as the key of the rule lookup below, since
  // the CT-e branch reads no IPI from the document.
  CstIPI = QStringLiteral("053");
  campo("IpiDe").setAsString(CstIPI);
  campo("IpiPara").setAsString(
      primeiro(Q_IPIPara, {{"CODIGO_SITUACAO_IPI_DE", CstIPI}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}}).value_or(QString()));
  campo("CofinsDe").setAsString(QString());
  campo("CofinsPara").setAsString(QString());
  for (const char* n : {"AliquotaPis", "AliquotaCofins", "BaseCalculoPIS", "ValorPIS", "BaseCalculoCofins", "ValorCofins"})
    campo(n).setAsFloat(0);
  LancaImpostosItem({AliquotaICMS, AliquotaICMSST, AliquotaIPI, BaseICMS, BaseICMSST, BaseIPI, ValorICMS, ValorICMSST, ValorIPI},
                    numero);
  for (const char* n : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(n).setAsFloat(0);
  campo("UnidadeMedida").clear();
  RxMemoryData.post();
}

// ---- grid editing

QString TF_Nota_Entrada_DE_PARA_Produtos::PesquisaCampoGrid(int Tipo) {
  // The current row's material narrows the warehouse and unit lists; with the table closed it
  // counts as 0. An unknown type, a cancelled search and a null choice all come back as an empty
  // text, which the callers take as "change nothing".
  const double material = RxMemoryData.isActive() ? RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat() : 0;
  QString lista;
  switch (Tipo) {
    // With purchase orders in the memo the materials come from a different list, the one made for
    // orders.
    case 0: lista = ordensDoMemo().isEmpty() ? sql_v1::L_Material : sql_v1::L_MaterialOrdens; break;
    case 1: {
      data::Query q;
      q.setConnection(&framework::DataModule_Library->Database1);
      q.sql().setText(sql_v1::Q_TipoNaturezaRemetente);
      q.paramByName(QStringLiteral("CGC")).setAsString(CNPJEmitente);
      q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Origem.CodigoEmpresa);
      q.open();
      // Exactly "DE" keeps "DE"; any other answer, an empty one included, selects "FE".
      lista = sql_v1::L_CfopEntrada.arg(q.field(0).asString() == QLatin1String("DE") ? QStringLiteral("DE") : QStringLiteral("FE"));
      break;
    }
    case 2: lista = sql_v1::L_SituacaoIcms; break;
    case 3: lista = sql_v1::L_SituacaoIpi; break;
    case 4: lista = sql_v1::L_SituacaoPisCofins; break;
    case 5: lista = sql_v1::L_Almoxarifado.arg(numeroLista(Origem.CodigoEmpresa), numeroLista(material)); break;
    case 6: lista = sql_v1::L_Fornecedor; break;
    case 7: lista = sql_v1::L_Unidade.arg(numeroLista(material)); break;
    default: return {};
  }
  // The application's search form is used when there is one. Otherwise this form makes its own on
  // first need, keeps it in pesquisa_ for later searches and is its owner.
  framework::TF_PesquisaGlobal5* pesquisa = framework::F_PesquisaGlobal5.get();
  if (!pesquisa) {
    if (!pesquisa_) pesquisa_ = new framework::TF_PesquisaGlobal5(this);
    pesquisa = pesquisa_;
  }
  const QVariant escolhido = pesquisa->Open(lista, 1, 2, 3, framework::pgWordSearch);
  if (!escolhido.isValid() || escolhido.isNull()) return {};
  if (escolhido.typeId() == QMetaType::Double) return numeroLista(escolhido.toDouble());
  return escolhido.toString();
}

void TF_Nota_Entrada_DE_PARA_Produtos::cxGrid1DBBandedTableView1CellButtonClick(int Coluna) {
  const ui::TColumn* c = cxGrid1DBBandedTableView1->column(Coluna);
  // A column without a lookup, or an empty grid, ends the click here, so buttons and F3 can share
  // this method for any column.
  const int tipo = c ? tipoDaColuna(c->FieldName) : -1;
  if (tipo < 0 || RxMemoryData.isEmpty()) return;
  const QString valor = PesquisaCampoGrid(tipo);
  if (valor.isEmpty()) return;
  if (RxMemoryData.state() == data::DataSetState::Browse) RxMemoryData.edit();
  RxMemoryData.fieldByName(c->FieldName).setAsString(valor);
  // The CFOP, tax-situation and unit lookups post at once.
  if (((tipo >= 1 && tipo <= 4) || tipo == 7) && RxMemoryData.state() != data::DataSetState::Browse) RxMemoryData.post();
}

// Fills description, unit, warehouse, direct-use mark and factor from the chosen material. On
// success it leaves the row posted, even if the caller was still inserting it, so callers that go
// on writing must first put it back into edit.
void TF_Nota_Entrada_DE_PARA_Produtos::CarregaDadosMaterial() {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const QString codigo = campo("ProdutoPara").asString().trimmed();
  if (codigo.isEmpty()) return;
  const auto abre = [&](data::Query& q, const QString& texto) {
    q.setConnection(&framework::DataModule_Library->Database1);
    q.sql().setText(texto);
    if (data::Param* p = q.params().find(QStringLiteral("CODIGO_MATERIAL"))) p->setAsFloat(codigo.toDouble());
    if (data::Param* p = q.params().find(QStringLiteral("CODIGO_EMPRESA"))) p->setAsFloat(Origem.CodigoEmpresa);
    q.open();
  };
  data::Query material;
  abre(material, sql_v1::Q_Material);
  if (material.isEmpty()) {
    ui::MessageBox(QStringLiteral("Material não existe ou está bloqueado!"), QStringLiteral("Material"), ui::MB_ICONINFORMATION);
    if (RxMemoryData.state() == data::DataSetState::Browse) RxMemoryData.edit();
    const auto semReacao = campo("ProdutoPara").onChange;
    // The event is detached while the refused code is blanked, so that clearing it does not call
    // this method again, and it is attached again right after.
    campo("ProdutoPara").onChange = nullptr;
    campo("ProdutoPara").clear();
    campo("ProdutoPara").onChange = semReacao;
    campo("DescricaoProdutoPara").clear();
    return;
  }
  if (RxMemoryData.state() == data::DataSetState::Browse) RxMemoryData.edit();
  // Cut to the 40 characters that camposItem gives this field.
  campo("DescricaoProdutoPara").setAsString(material.fieldByName(QStringLiteral("NOME")).asString().left(40));
  campo("UnidadeMaterial").setAsString(material.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString());
  // Refreshes ordemCompraDireta, which the choice of statement below reads; called later, it would
  // leave that choice on the orders of an earlier call.
  verificaOrdemCompraDireta();
  const bool comOrdens = !ordensDoMemo().isEmpty();
  data::Query aplicacao;
  // Three sources: no listed order takes the material's own data, a direct order the statement for
  // direct orders, and other orders the general one.
  abre(aplicacao, !comOrdens ? sql_v1::Q_AplicacaoMaterial
                  : ordemCompraDireta == 1 ? sql_v1::Q_AplicacaoOrdemDireta
                                           : sql_v1::Q_AplicacaoOrdem);
  // When nothing is found, warehouse and direct-use mark keep the values the row already had.
  if (!aplicacao.isEmpty()) {
    campo("CodigoAlmoxarifado").setValue(aplicacao.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    campo("AplicacaoDireta").setValue(aplicacao.fieldByName(QStringLiteral("APLICACAO_DIRETA")).value());
  }
  // Posted before the factor is looked up; AtualizaFatorConversao opens the row again only if it
  // has a factor to write.
  RxMemoryData.post();
  AtualizaFatorConversao(codigo, campo("UnidadeMedida").asString());
}

// The factor depends on the material and on the unit printed by the supplier. With no factor on
// file the row is left untouched, so a factor that was typed by hand survives.
void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE) {
  const QVariant fator = Comando(sql_v1::Q_FatorConversao)("CODIGO_MATERIAL", CodigoMaterial.toDouble())("UNIDADE", UnidadeDANFE).valor();
  if (!fator.isValid() || fator.isNull()) return;
  if (RxMemoryData.state() == data::DataSetState::Browse) RxMemoryData.edit();
  RxMemoryData.fieldByName(QStringLiteral("FatorConversao")).setAsFloat(fator.toDouble());
  // Setting the factor runs RxMemoryDataFatorConversaoChange, which posts the row itself; a second
  // post without this test would meet a row no longer in edit.
  if (RxMemoryData.state() != data::DataSetState::Browse) RxMemoryData.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataFatorConversaoChange() {
  const data::Field& fator = RxMemoryData.fieldByName(QStringLiteral("FatorConversao"));
  // A cleared factor leaves the last converted quantity in place and does not post.
  if (fator.isNull()) return;
  RxMemoryData.fieldByName(QStringLiteral("QuantidadeConvertida"))
      .setAsFloat(QuantidadeConvertida(RxMemoryData.fieldByName(QStringLiteral("ProdutoQtde")).asFloat(), fator.asFloat()));
  RxMemoryData.post();
}

namespace {

// Never returns: Abort leaves by an exception. The validation methods rely on this, since the
// refused value must not go on to the code after the call.
[[noreturn]] void recusa(const QString& texto, const QString& titulo) {
  ui::MessageBox(texto, titulo, ui::MB_ICONINFORMATION);
  ui::Abort();
}

}  // namespace

// An empty CFOP is accepted, an unknown one refused. A known one with a default IPI code
// overwrites IpiPara, so an IPI code chosen by hand has to be entered after the CFOP. While rows
// are being built Confere is off, and the code found by the IPI rule stands.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate() {
  if (!Confere) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("CfopPara")).asString().trimmed();
  Comando natureza(sql_v1::Q_NaturezaEntrada);
  natureza("CODIGO", codigo)("CGC", CNPJEmitente)("CODIGO_EMPRESA", Origem.CodigoEmpresa);
  natureza.query().open();
  if (natureza.query().isEmpty()) {
    if (!codigo.isEmpty()) recusa(QStringLiteral("CFOP inválido."), QStringLiteral("CFOP"));
    return;
  }
  const data::Field& padrao = natureza.query().fieldByName(QStringLiteral("CST_PADRAO_IPI"));
  if (!padrao.isNull()) RxMemoryData.fieldByName(QStringLiteral("IpiPara")).setAsString(padrao.asString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIcmsParaValidate() {
  if (!Confere) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("IcmsPara")).asString().trimmed();
  // An empty code passes without a query, so a row can be left incomplete for the moment; a typed
  // code has to be found at least once.
  if (!codigo.isEmpty() && Comando(sql_v1::Q_SituacaoIcmsExiste)("CODIGO", codigo).valor().toInt() == 0)
    recusa(QStringLiteral("ICMS inválido."), QStringLiteral("ICMS"));
}

// Reached by a code typed in the grid and also by the default that the CFOP check writes, so a
// default that is not valid for entries is refused as well.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaValidate() {
  if (!Confere) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("IpiPara")).asString().trimmed();
  if (!codigo.isEmpty() && Comando(sql_v1::Q_SituacaoIpiEntrada)("CODIGO", codigo).valor().toInt() == 0)
    recusa(QStringLiteral("IPI inválido."), QStringLiteral("IPI"));
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCofinsParaValidate() {
  if (!Confere) return;
  const QString codigo = RxMemoryData.fieldByName(QStringLiteral("CofinsPara")).asString().trimmed();
  if (!codigo.isEmpty() && Comando(sql_v1::Q_SituacaoPisCofinsEntrada)("CODIGO", codigo).valor().toInt() == 0)
    recusa(QStringLiteral("PIS/Cofins inválido."), QStringLiteral("PIS/Cofins"));
}

// ---- purchase orders

QStringList TF_Nota_Entrada_DE_PARA_Produtos::ordensDoMemo() const {
  // Blank lines are dropped and the others trimmed. An empty result is therefore the sign for "no
  // orders" that the material lookup and the list of materials depend on, even if the memo holds
  // empty lines.
  QStringList ordens;
  for (const QString& linha : Memo_OrdemCompra->Lines())
    if (!linha.trimmed().isEmpty()) ordens << linha.trimmed();
  return ordens;
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(ui::TComponent*) {
  // The order as its year, slash and number (the list's first column): the form in which the memo,
  // the items of "Itens Compra" and every statement of the listed orders name it. "Documento" is the
  // order's own document number and matches none of them.
  const QVariant escolhido = PesquisaOrdensCompra(this, Origem.CodigoEmpresa, CNPJEmitente,
                                                  edt_DataVazia ? std::nullopt : std::optional(edt_Data->Date()), 1);
  // A cancelled search leaves memo, row and item tab as they are.
  if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().trimmed().isEmpty()) return;
  QStringList linhas = Memo_OrdemCompra->Lines();
  linhas << escolhido.toString().trimmed();
  Memo_OrdemCompra->setLines(linhas);
  // The current row's material reacts first, on the orders listed before this one; the order list
  // and its items' tab follow.
  if (RxMemoryData.isActive() && !RxMemoryData.isEmpty()) CarregaDadosMaterial();
  AtualizaItensCompra();
}

// Refreshes only the tab of order items; rows that took their warehouse from an order keep it
// until their material is read again.
void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(ui::TComponent*) {
  Memo_OrdemCompra->setLines({});
  AtualizaItensCompra();
}

// Passes the memo's orders to the statements through the framework's IN list number 0. The list is
// emptied first, as it would otherwise still contain orders removed from the memo, and the query
// is reopened to read the new content.
void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaItensCompra() {
  framework::LimpaClausulaIn(0);
  for (const QString& ordem : ordensDoMemo()) framework::InsereClausulaIn(0, ordem);
  qryItensCompra.close();
  qryItensCompra.open();
  // findField is used because it allows for a column that is not in the result; the format is then
  // just not set.
  for (const char* n : {"QUANTIDADE"})
    if (data::Field* f = qryItensCompra.findField(QString::fromLatin1(n))) f->setDisplayFormat(QStringLiteral(",0.00"));
  for (const char* n : {"VALOR_UNITARIO", "VALOR_TOTAL"})
    if (data::Field* f = qryItensCompra.findField(QString::fromLatin1(n))) f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Nota_Entrada_DE_PARA_Produtos::verificaOrdemCompraDireta() {
  // Without orders there is nothing to ask, and the flag must not keep the 1 of orders that have
  // been removed.
  if (ordensDoMemo().isEmpty()) {
    ordemCompraDireta = 0;
    return;
  }
  const QVariant direta = Comando(sql_v1::Q_OrdemCompraDireta).valor();
  // Only a result of 1 counts as direct; no result, null or another number gives 0.
  ordemCompraDireta = direta.isValid() && direta.toInt() == 1 ? 1 : 0;
}

// ---- titles

void TF_Nota_Entrada_DE_PARA_Produtos::sbInserirTituloClick(ui::TComponent*) {
  // Titles are added by hand only for a CT-e; those of an NF-e come from its duplicates.
  if (tipoDocumento() != QLatin1String("CTe")) return;
  // The new title starts at 0.00, with the document's number and its emission date as due date,
  // for the user to complete. If the document has no date, the due date is left empty.
  adicionaTitulo(QVariant(0.0), NumeroNota, DataEmissao == QLatin1String("//") ? QVariant() : QVariant(dataDeTexto(DataEmissao)), 0,
                 NomeRemetente);
}

void TF_Nota_Entrada_DE_PARA_Produtos::sbExcluirTituloClick(ui::TComponent*) {
  if (tipoDocumento() != QLatin1String("CTe")) return;
  if (RxMTitulos.isActive() && !RxMTitulos.isEmpty()) RxMTitulos.deleteRecord();
}

// Fills the name for a typed or chosen supplier and refuses a code without a record. It stays
// quiet while Confere is off, which is how adicionaTitulo writes the sender's code and its own
// choice of name.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMTitulosfornecedorChange() {
  if (!Confere || !RxMTitulos.isActive() || RxMTitulos.isEmpty()) return;
  const data::Field& fornecedor = RxMTitulos.fieldByName(QStringLiteral("Fornecedor"));
  if (fornecedor.isNull()) return;
  const QVariant razao = Comando(sql_v1::Q_RazaoSocialFornecedor)("CODIGO_FORNECEDOR", fornecedor.asFloat()).valor();
  if (!razao.isValid()) recusa(QStringLiteral("Fornecedor não existe!"), QStringLiteral("Títulos"));
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(razao.toString());
}

// The "Novo" button shows the report of divergences here and adds no record. The logo and its
// loaded mark are members, so they last beyond one click.
void TF_Nota_Entrada_DE_PARA_Produtos::B_NovoClick(ui::TComponent*) {
  PreviewDivergenciasImportacao(Q_Divergencia, Origem.CodigoEmpresa, logotipo_, logotipoCarregado_);
}

void TF_Nota_Entrada_DE_PARA_Produtos::btnPreviewClick(ui::TComponent*) {
  // The form that opened the import supplies the function for the DANFE; without it the click ends
  // in the error below, which names the key.
  if (Origem.Danfe) {
    Origem.Danfe(Origem.CodigoEmpresa, Origem.ChaveAcesso.trimmed());
    return;
  }
  throw ui::Error(QStringLiteral("DANFE da chave %1: a conexão com o middleware de documentos eletrônicos da tela de origem do XML "
                                 "não está disponível.")
                      .arg(Origem.ChaveAcesso.trimmed()));
}

namespace {

// The launcher opens the form shown on a stored NF-e 2.00 (the demo's, by its access key), loaded as
// the XML source dialog hands a document over.
void abreDocumentoArmazenado(const QString& chave) {
  // The stored text is fetched by its access key, and a missing or empty record raises an error
  // before any form is made. Document type 0 is the NF-e, as FormShow tests it, and the key serves
  // as origin too, since there is no file name.
  const QVariant xml = Comando(QStringLiteral("SELECT ARQUIVO_XML FROM ZORDA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE"))("CHAVE", chave).valor();
  if (!xml.isValid() || xml.isNull()) throw ui::Error(QStringLiteral("No stored document with the key %1").arg(chave));
  DocumentoParaImportar documento;
  documento.Xml = xml.toString().toUtf8();
  documento.Origem = documento.Chave = chave;
  documento.CodigoEmpresa = framework::RetornaEmpresa().toDouble();
  OrigemGeracao1 origem;
  origem.CodigoEmpresa = documento.CodigoEmpresa;
  origem.TipoDocumento = 0;
  origem.ChaveAcesso = chave;
  ImportaDocumentoXmlGeracao1(nullptr, documento, origem, [](const PartesDocumento&) { return 0.0; });
}

// Registers the screen when the library is loaded. The launcher passes its parameters as a list,
// of which the first and only one is the key.
const ui::ScreenRegistration registro({QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"),
                                       {QStringLiteral("CHAVE")},
                                       {QStringLiteral("52110658147036000182550010000020111000201114")},
                                       [](const QStringList& k) { abreDocumentoArmazenado(k[0].trimmed()); }});

}  // namespace

}  // namespace zorda::purchasing::xmlimport
