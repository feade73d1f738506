/*
 * Drives the screen that turns an NF-e or CT-e XML into the item rows, titles and related
 * documents of an entry note. ExecutaWS() must parse the XML first; FormShow() then picks the tax
 * mode and loads the header, and leaving the category field builds the rows through linhaNFe() or
 * linhaCTe(). Each row gets its entry CFOP and tax situations either from the de/para queries or,
 * in automatic mode, from the tax rules in regras(). The row builders and regras() work on the
 * current record of RxMemoryData and share members such as IdClassificacaoFiscal and the Cst,
 * rate, base and value texts, so the order of steps inside a row matters.
 */
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "platform/data/currency.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "purchasing/xmlimport/EtapasImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_sql.h"
#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace zorda::purchasing::xmlimport {

ui::LibraryGlobal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace {

using data::FieldType;

// Holds the document type for the whole process, not per form: the last CarregaDadosNotaFiscal()
// to run decides it. It is empty until a document is loaded, then "NFe" or "CTe", and the exact
// spelling matters because the row and title builders compare against it.
QString& tipoDocumento() {
  static QString tipo;
  return tipo;
}

using Campo = CampoMemoria;

// The item grid's row; its working copy (one row per material at saving) drops AgruparMaterial and
// names 40 characters of the material.
std::vector<Campo> camposItem(bool auxiliar) {
  // DefineCampos() builds both the grid table and its working copy from this one list, so a field
  // added here reaches both. The grid columns and the row builders find the fields by these names;
  // a rename must be carried through to them.
  std::vector<Campo> c{{"ProdutoDe", FieldType::String, 0, ""},
                       {"ProdutoPara", FieldType::String, 0, ""},
                       {"ProdutoDescricao", FieldType::String, 40, ""},
                       {"ProdutoQtde", FieldType::Float, 0, "#,###,##0.00"},
                       {"ProdutoUnitario", FieldType::Float, 0, "###,###,###,##0.00"},
                       {"ProdutoValor", FieldType::Float, 0, "###,###,###,##0.00"}};
  // The pairs keep what the document says (De) beside what the entry will use (Para). They are
  // strings because codes such as "053" would lose their leading zero as numbers.
  for (const char* n : {"CfopDe", "CfopPara", "IcmsDe", "IcmsPara", "IpiDe", "IpiPara", "CofinsDe", "CofinsPara"})
    c.push_back({n, FieldType::String, 0, ""});
  for (const char* n : {"AliquotaIPI", "AliquotaIcms", "AliquotaPis", "AliquotaCofins"}) c.push_back({n, FieldType::Float, 0, ",00.00"});
  for (const char* n : {"ReducaoIcms", "AliquotaIcmsST", "BaseCalculoIcms", "ValorIcms", "BaseCalculoIcmsST", "ValorIcmsST",
                        "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS", "ValorPIS", "BaseCalculoCofins", "ValorCofins",
                        "DescontoItem", "ValorFrete", "DespesasAcessorias"})
    c.push_back({n, FieldType::Float, 0, ""});
  c.push_back({"UnidadeMedida", FieldType::String, 0, ""});
  c.push_back({"DescricaoProdutoPara", FieldType::String, auxiliar ? 40 : 60, ""});
  c.push_back({"UnidadeMaterial", FieldType::String, 0, ""});
  c.push_back({"QuantidadeCompra", FieldType::Float, 0, "#,0.000"});
  c.push_back({"FatorConversao", FieldType::Float, 0, ""});
  c.push_back({"UnidadeEstoque", FieldType::String, 0, ""});
  c.push_back({"QuantidadeConvertida", FieldType::Float, 0, "#,0.000"});
  c.push_back({"AplicacaoDireta", FieldType::Integer, 0, ""});
  c.push_back({"CodigoAlmoxarifado", FieldType::Float, 0, ""});
  if (!auxiliar) c.push_back({"AgruparMaterial", FieldType::String, 1, ""});
  c.push_back({"id_item", FieldType::Integer, 0, ""});
  c.push_back({"ProdutoValorLiquido", FieldType::Float, 0, "###,###,###,##0.00"});
  // regras() stores here the id of the rule that supplied each tax, so a row can be traced back to
  // its ICMS, IPI and PIS/COFINS rules.
  for (const char* n : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS"})
    c.push_back({n, FieldType::Float, 0, ""});
  return c;
}

// Leaves the table open and without rows whether or not it was open before, so loading a second
// document does not add to the rows of the first. Creating the data set is skipped when it is
// already active.
void reabreVazia(data::MemTable& t) {
  if (!t.isActive()) t.createDataSet();
  t.emptyTable();
}

// Callers pass the present description as atual, and a number outside 0 to 4 hands it back
// unchanged. A new code in the database therefore needs a case here before it shows its own text.
QString descricaoNatureza(int n, const QString& atual) {
  switch (n) {
    case 0: return QStringLiteral("Nulo");
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    default: return atual;
  }
}

// Used for both the client and the supplier classification. As with descricaoNatureza(), a number
// without a case, such as 3, returns the text passed in.
QString descricaoEnquadramento(int n, const QString& atual) {
  switch (n) {
    case 0: return QStringLiteral("Nulo");
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return atual;
  }
}

// A number of the document (XML decimal, point separator): null when the element is empty; a text
// that is no decimal stops the loading with its conversion error.
QVariant numeroXml(const QString& texto) {
  // Null and zero are kept apart on purpose: callers skip the field or the title when the element
  // is empty, while a written "0.00" comes back as the number 0.
  if (texto.isEmpty()) return {};
  const std::optional<double> v = ValorXml(texto);
  if (!v) throw ui::Error(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
  return *v;
}

// A "dd/mm/yyyy" text of the document as a date; anything else stops with its conversion error.
QDate dataDeTexto(const QString& texto) {
  // The parse is strict, so "31/02/2024" and "2024-02-01" are both refused. Callers test for "//",
  // the text that stands for a missing date, before they come here, since it would raise the error
  // too.
  const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
  if (!d.isValid()) throw ui::Error(QStringLiteral("'%1' não é uma data válida").arg(texto));
  return d;
}

}  // namespace

// The entry CFOP's first digit a document CFOP asks for: "1" inside the state for a "5", "2" outside
// for a "6", "3" abroad for a "7"; empty for any other (the first character read as a number).
QString digitoEntrada(const QString& cfopDe) {
  // toInt() gives 0 for an empty or non-numeric first character, which matches none of the three
  // cases. So " 5102" is trimmed, read as "5" and answers "1", while "1102" or an empty CFOP
  // answers an empty string.
  const QString digito = QString::number(cfopDe.trimmed().left(1).toInt());
  return digito == QLatin1String("5")   ? QStringLiteral("1")
         : digito == QLatin1String("6") ? QStringLiteral("2")
         : digito == QLatin1String("7") ? QStringLiteral("3")
                                        : QString();
}

namespace {

// The failure of one rule step, after its two messages were shown.
struct FalhaRegra {};

}  // namespace

// Gives other units the process-wide type without a form instance; the text is empty before the
// first document is loaded.
QString U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML() {
  return tipoDocumento();
}

// Widgets are created first and the queries, tables and event handlers are attached last, because
// the handlers and the link methods reach the widgets through the members set above. Keep new
// widgets before the block that starts with LigaConsultas().
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(ui::TComponent* owner)
    : framework::TF_DetailGrid5(owner, QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V2_Novo")) {
  auto* layout = new QVBoxLayout(ClientArea);
  QGridLayout* cab = MontaFormImportacao(this, QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10"), Panel_Dados);
  MontaCabecalho(this, Panel_Dados, cab,
                 {L_Documento, L_Remetente, L_Valor, edt_DataEmi, edt_Data, edt_CategoriaEntrada, b_Pesquisa, lblCategoria},
                 kPosicoesCabecalho);
  MontaOrdensCabecalho(this, Panel_Dados, cab, 3, {Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC, btnPreview});
  const auto rotulo = [this](const char* texto) { return new ui::TLabel(this, Panel_Dados, QString(), QString::fromUtf8(texto)); };
  lbPreenchimento = new ui::TLabel(this, Panel_Dados, QStringLiteral("lbPreenchimento"),
                                   QStringLiteral("* Preencher a Data de Entrada e Categoria para os ítens serem exibidos"));
  // Starts hidden; mostraPreenchimento() decides its visibility from the entry date and the
  // category.
  lbPreenchimento->setVisible(false);
  cab->addWidget(lbPreenchimento, 4, 0, 1, 4);
  cab->addWidget(rotulo("*Agrupar Qtde: Não somar a quantidade ao fazer a importação"), 4, 4, 1, 2);
  layout->addWidget(Panel_Dados);
  pnlGerandoNota = new ui::TPanel(this, ClientArea, QStringLiteral("pnlGerandoNota"), QStringLiteral("Aguarde, criando nota!"));
  pnlGerandoNota->setColor(Qt::white);
  pnlGerandoNota->setVisible(false);
  layout->addWidget(pnlGerandoNota);

  criaGradeItens();
  layout->addWidget(cxGrid1DBBandedTableView1, 1);
  btnVisualizaRegrasImpostos = new ui::TcxButton(this, ClientArea, QStringLiteral("btnVisualizaRegrasImpostos"));
  btnVisualizaRegrasImpostos->setToolTip(QStringLiteral("Visualizar Regras de Impostos"));
  // Hidden until automatic tax mode applies: HabilitaDesabilitaImpostoEntradaAutomatico() and
  // regras() show it, and the mapping branches of the row builders hide it again.
  btnVisualizaRegrasImpostos->setVisible(false);
  layout->addWidget(btnVisualizaRegrasImpostos);

  // Lower area: titles and the financial distribution on the left, related documents on the right;
  // shown read-only until their editing comes.
  auto* inferior = new QHBoxLayout;
  auto* esquerda = new QVBoxLayout;
  grpTitulos = new ui::TGroupBox(this, ClientArea, QStringLiteral("grpTitulos"), QStringLiteral("Títulos a Pagar"));
  auto* lt = new QVBoxLayout(grpTitulos);
  cxGrid2 = new ui::TcxGridDBTableView(this, grpTitulos, QStringLiteral("cxGrid2"));
  cxGrid2->ReadOnly = true;
  cxGrid2->setDataSource(&DS_RxMTitulos);
  lt->addWidget(cxGrid2);
  pTituloPagar = new ui::TPanel(this, grpTitulos, QStringLiteral("pTituloPagar"));
  auto* lp = new QHBoxLayout(pTituloPagar);
  sbInserirTitulo = new ui::TSpeedButton(this, pTituloPagar, QStringLiteral("sbInserirTitulo"));
  sbInserirTitulo->setToolTip(QStringLiteral("Inclui Titulo"));
  sbExcluirTitulo = new ui::TSpeedButton(this, pTituloPagar, QStringLiteral("sbExcluirTitulo"));
  sbExcluirTitulo->setToolTip(QStringLiteral("Exclui Titulo"));
  lp->addWidget(sbInserirTitulo);
  lp->addWidget(sbExcluirTitulo);
  lt->addWidget(pTituloPagar);
  esquerda->addWidget(grpTitulos);
  GBDistribuicao = new ui::TGroupBox(this, ClientArea, QStringLiteral("GBDistribuicao"), QStringLiteral("Distribuição Financeira"));
  auto* lc = new QVBoxLayout(GBDistribuicao);
  cxGrid5 = new ui::TcxGridDBTableView(this, GBDistribuicao, QStringLiteral("cxGrid5"));
  cxGrid5->ReadOnly = true;
  cxGrid5->setDataSource(&DS_RxMDistribuicaoCusto);
  lc->addWidget(cxGrid5);
  esquerda->addWidget(GBDistribuicao);
  inferior->addLayout(esquerda);
  grpDocReferenciados =
      new ui::TGroupBox(this, ClientArea, QStringLiteral("grpDocReferenciados"), QStringLiteral("Documentos Referenciados"));
  auto* ld = new QVBoxLayout(grpDocReferenciados);
  cxGrid3 = new ui::TcxGridDBTableView(this, grpDocReferenciados, QStringLiteral("cxGrid3"));
  cxGrid3->ReadOnly = true;
  cxGrid3->setDataSource(&DS_RxMemoryDocRelacionados);
  ld->addWidget(cxGrid3);
  inferior->addWidget(grpDocReferenciados);
  layout->addLayout(inferior);

  // Until the rows are built the tax mode follows the entry date, so a driver that sets the date
  // after FormShow gets the mode of that date.
  edt_Data->OnChange = [this](ui::TComponent*) {
    // Whether the date was filled in is tracked by this flag beside the widget, and the code asks
    // the flag, not the date, to know if there is one. It has to be cleared before the two calls
    // below, which both read it.
    edt_DataVazia = false;
    mostraPreenchimento();
    if (old_Categoria == 0) HabilitaDesabilitaImpostoEntradaAutomatico();
  };
  // The same kind of flag for the issue date; CarregaDadosNotaFiscal() also clears it when the
  // document brings a date.
  edt_DataEmi->OnChange = [this](ui::TComponent*) { edt_DataEmiVazia = false; };
  // Leaving the category applies it; typing in it only redraws the fill-in hint.
  edt_CategoriaEntrada->OnExit = [this](ui::TComponent*) { edt_CategoriaEntradaExit(); };
  edt_CategoriaEntrada->OnChange = [this](ui::TComponent*) { mostraPreenchimento(); };

  // Pairs every query with its SQL text. The handlers only set parameters and open the queries, so
  // a query added to the form has to be listed here before its first use.
  LigaConsultas({{&Q_ParametrosMateriais, &sql_v2::Q_ParametrosMateriais}, {&Q_Remetente, &sql_v2::Q_Remetente},
                 {&Q_VerificaTransportadora, &sql_v2::Q_VerificaTransportadora}, {&Q_BuscaNfe, &sql_v2::Q_BuscaNfe},
                 {&q_CategoriaEntrada, &sql_v2::q_CategoriaEntrada}, {&Q_QtdeAuxiliar, &sql_v2::Q_QtdeAuxiliar},
                 {&Q_MaterialFornecedor, &sql_v2::Q_MaterialFornecedor}, {&Q_BuscaParametroImport, &sql_v2::Q_BuscaParametroImport},
                 {&Q_NatOperacao, &sql_v2::Q_NatOperacao}, {&Q_STIcmsPara, &sql_v2::Q_STIcmsPara},
                 {&Q_IPIPara, &sql_v2::Q_IPIPara}, {&Q_PISCofinsPara, &sql_v2::Q_PISCofinsPara}});
  // The memory tables get their fields here, before a document can be loaded; reabreVazia() later
  // creates the data sets from these definitions.
  criaTabelas();
  ligaEventosItens();
  btnVisualizaRegrasImpostos->OnClick = [this](ui::TComponent* s) { btnVisualizaRegrasImpostosClick(s); };
  ligaAcoesCabecalho();
  ligaFinanceiro();
  ligaEdicaoGrade();
}

// Runs in the destructor body, while the tables and data sources held as members still exist. The
// grids point at those data sources, and after this body ends the members are destroyed ahead of
// the base class.
TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() {
  destroyComponents();
}

// Creates the banded item grid. The editable flag given here is only the starting state for the
// tax columns, which HabilitaDesabilitaColunasImpostoAuto() changes with the tax mode.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::criaGradeItens() {
  cxGrid1DBBandedTableView1 = new ui::TcxGridDBBandedTableView(this, ClientArea, QStringLiteral("cxGrid1DBBandedTableView1"));
  const auto coluna = [](const char* banda, const char* titulo, const char* campo, bool editavel, bool botao = false) {
    return ColunaGrade(banda, titulo, campo, editavel, botao);
  };
  // The position in this list matters: the check box settings below address a column by index.
  // Each entry names its band, title and field, then whether it can be edited and whether it
  // carries a lookup button.
  std::vector<ui::TColumn> colunas{
      coluna("Itens", "Código", "ProdutoDe", false), coluna("Itens", "Descrição", "ProdutoDescricao", false),
      coluna("Itens", "Qtde", "ProdutoQtde", false), coluna("Itens", "Unitário", "ProdutoUnitario", false),
      coluna("Itens", "Valor Bruto", "ProdutoValor", false),
      coluna("Itens", "Valor Líquido", "ProdutoValorLiquido", false), coluna("Itens", "Und", "UnidadeMedida", true),
      coluna("Material", "Código", "ProdutoPara", true, true),
      coluna("Material", "Descrição", "DescricaoProdutoPara", false),
      coluna("Material", "Und", "UnidadeMaterial", true, true),
      coluna("Material", "Qtde Compra", "QuantidadeCompra", false), coluna("Material", "Fator", "FatorConversao", true),
      coluna("Material", "Und Estoque", "UnidadeEstoque", false),
      coluna("Material", "Qtde Estoque", "QuantidadeConvertida", false),
      coluna("Material", "Ap.D", "AplicacaoDireta", false),
      coluna("Material", "Almox", "CodigoAlmoxarifado", true, true),
      coluna("Material", "Agrupar Qtde*", "AgruparMaterial", true), coluna("CFOP", "DE", "CfopDe", false),
      coluna("CFOP", "PARA", "CfopPara", true, true), coluna("ICMS", "DE", "IcmsDe", false),
      coluna("ICMS", "PARA", "IcmsPara", true, true), coluna("ICMS", "Alíq.", "AliquotaIcms", true),
      coluna("IPI", "DE", "IpiDe", false), coluna("IPI", "PARA", "IpiPara", true, true),
      coluna("IPI", "Alíq.", "AliquotaIPI", true), coluna("PIS/COFINS", "DE", "CofinsDe", false),
      coluna("PIS/COFINS", "PARA", "CofinsPara", true, true), coluna("PIS/COFINS", "Alíq.PIS", "AliquotaPis", true),
      coluna("PIS/COFINS", "Alíq.COF", "AliquotaCofins", true)};
  // Index 16 is the AgruparMaterial column, counting ProdutoDe as 0. Inserting or removing a
  // column ahead of it means changing this number, or the check box lands on another column.
  colunas[16].CheckBox = true;
  // The field is a string of size 1, so the checked state is stored as the letters "S" and "N"
  // rather than as a boolean.
  colunas[16].ValueChecked = QStringLiteral("S");
  colunas[16].ValueUnchecked = QStringLiteral("N");
  cxGrid1DBBandedTableView1->setColumns(std::move(colunas));
  cxGrid1DBBandedTableView1->setDataSource(&DS_RxMemoryData);
}

// Defines the fields of every memory table the form fills. The item table and the cost
// distribution each have a twin with the Aux suffix, built from the same list so that records can
// be carried across by field name.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::criaTabelas() {
  DefineCampos(RxMemoryData, camposItem(false));
  DefineCampos(RxMemoryDataAux, camposItem(true));
  DefineCampos(RxMTitulos, {{"Fornecedor", FieldType::Float, 0, ""},
                            {"RazaoSocial", FieldType::String, 100, ""},
                            {"NumeroDuplicata", FieldType::String, 15, ""},
                            {"Valor", FieldType::Float, 0, "###,###,###,##0.00"},
                            {"Sequencial", FieldType::Integer, 0, ""},
                            {"DataVencimento", FieldType::Date, 0, ""},
                            {"Aprovado", FieldType::Integer, 0, ""}});
  // ProdutoPara, CodigoAlmoxarifado and id_item repeat fields of the item table, which lets a cost
  // line be matched to the item it belongs to.
  const std::vector<Campo> distribuicao{{"CodigoContaContabil", FieldType::Float, 0, ""},
                                        {"ContaContabil", FieldType::String, 100, ""},
                                        {"CodigoObjetoCusto", FieldType::String, 7, ""},
                                        {"ObjetoCusto", FieldType::String, 19, ""},
                                        {"Valor", FieldType::Float, 0, ",0.00"},
                                        {"ProdutoPara", FieldType::String, 0, ""},
                                        {"CodigoAlmoxarifado", FieldType::Float, 0, ""},
                                        {"id_item", FieldType::Integer, 0, ""}};
  DefineCampos(RxMDistribuicaoCusto, distribuicao);
  DefineCampos(RxMDistribuicaoCustoAux, distribuicao);
  DefineCampos(RxMemoryOrdemCompra, {{"NUMERO_ORDEM_COMPRA", FieldType::String, 15, ""}});
  // All fields are strings, including the date and the amount, so the documents' own texts can be
  // shown without conversion. The access key takes 44 characters, the fixed length of an NF-e key.
  DefineCampos(RxMemoryDocRelacionados, {{"Mod", FieldType::String, 0, ""},
                                         {"Nota", FieldType::String, 20, ""},
                                         {"DataEmissao", FieldType::String, 10, ""},
                                         {"especie", FieldType::String, 7, ""},
                                         {"serie", FieldType::String, 19, ""},
                                         {"chaveacesso", FieldType::String, 44, ""},
                                         {"Valor", FieldType::String, 0, ""}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormCreate(ui::TComponent* Sender) {
  framework::TF_DetailGrid5::FormCreate(Sender);
  // Code checks stay off until a document has been loaded completely; CarregaDadosNotaFiscal()
  // turns them on at its end.
  Confere = false;
  ExisteRegraCTE = false;
  ExisteRegraNFE = false;
}

// Expects ExecutaWS() to have run and nEspecie, CodigoEmpresa and UfEmpresa to be set. The tax
// mode is settled before the loading because the loading ends by locking or unlocking the tax
// columns according to it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormShow(ui::TComponent* Sender) {
  framework::TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  CarregaDadosNotaFiscal();
}

// Reads XMLDocument1 as an NF-e for exactly "NFE" and as a CT-e for any other text. The parsed
// document ends up in DocXML or DocXMLCTe, and nEspecie has to agree with sEspecie, since
// CarregaDadosNotaFiscal() chooses between the two by nEspecie.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ExecutaWS(const QString& sEspecie) {
  LeituraImportacao lido = LeDocumentoImportacao(XMLDocument1, sEspecie == QLatin1String("NFE"));
  DocXML = std::move(lido.nfe);
  DocXMLCTe = std::move(lido.cte);
  CNPJDestinatario = lido.destinatario;
  CNPJEmitente = lido.emitente;
}

// Fills the header, the sender's data, the titles and the related documents, and empties the item
// table without building rows: those wait for a category. Its work can be repeated, because each
// table is emptied before it is filled.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::CarregaDadosNotaFiscal() {
  edt_CategoriaEntrada->setText(QString());
  const bool nfe = nEspecie == QLatin1String("NFE");
  // Set before anything else reads it; the row and title builders choose their path by this text,
  // not by nEspecie.
  tipoDocumento() = nfe ? QStringLiteral("NFe") : QStringLiteral("CTe");
  // The optional of the chosen type is dereferenced further down, so it has to hold a document by
  // then. The check is told whether it does.
  ConfereDocumentoCarregado(nfe, nfe ? DocXML.has_value() : DocXMLCTe.has_value());
  cxGrid1DBBandedTableView1->setFixedHeight(nfe ? 262 : 135);
  // The buttons to add and remove titles belong to the CT-e alone; an NF-e takes its titles from
  // the document.
  pTituloPagar->setVisible(!nfe);

  q_CategoriaEntrada.close();
  reabreVazia(RxMemoryData);
  reabreVazia(RxMDistribuicaoCusto);
  AbreParametrosMateriais(Q_ParametrosMateriais, CodigoEmpresa);
  reabreVazia(RxMemoryOrdemCompra);

  const net::XmlNode inf = nfe ? DocXML->informacoes() : DocXMLCTe->informacoes();
  // DataXmlParaTexto() yields "dd/mm/yyyy", or "//" when the document has no date. The tests for
  // "//" below and in the title methods depend on that form.
  DataEmissao = DataXmlParaTexto(inf.text(QStringLiteral("ide/dhEmi")));
  LeIdentificacao(inf, nfe, {ChaveAcessoNFe, NumeroNota, Especie, Serie});
  if (nfe) {
    LeTotaisNfe(inf, {DespesasAcessorias, ValorTotal, Descontos, TotalProdutos, ValorIPINota, ValorFrete, SubstituicaoICMS});
  } else {
    // Totals that are not read from a CT-e become the text "0" and not an empty string, so that
    // numeroXml() turns them into the number 0 instead of null.
    DespesasAcessorias = Descontos = TotalProdutos = ValorIPINota = ValorFrete = SubstituicaoICMS = ValorIPI = QStringLiteral("0");
    // The whole value of the transport service serves as the note's total, and the instalments of
    // a payment plan are later calculated from it.
    ValorTotal = valorServico = inf.text(QStringLiteral("vPrest/vTPrest"));
    cMunicipioOrigem = inf.text(QStringLiteral("ide/cMunIni"));
    cMunicipioDestino = inf.text(QStringLiteral("ide/cMunFim"));
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, Memo_OrdemCompra, B_OrdemCompra, btnPreview, B_LimpaOC})
    w->setVisible(nfe);
  grpDocReferenciados->setVisible(!nfe);

  Q_Remetente.close();
  // The sender is searched with both the supplier code the form came with and the issuer's CNPJ.
  // The code of the row found then replaces codigo_fornecedor.
  Q_Remetente.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo_fornecedor);
  Q_Remetente.paramByName(QStringLiteral("CNPJ")).setAsString(CNPJEmitente);
  Q_Remetente.open();
  // Everything below reads fields of the found row, so an unknown sender ends the loading here.
  // Abort() leaves by exception, and Confere is not switched on by this run.
  if (Q_Remetente.isEmpty()) {
    ui::MessageBox(QStringLiteral("Entidade não cadastrada"), QStringLiteral("Importação XML"), ui::MB_ICONINFORMATION);
    ui::Abort();
  }
  const auto remetente = [this](const char* n) -> data::Field& { return Q_Remetente.fieldByName(QString::fromLatin1(n)); };
  // codFornec has to be set before carregaTitulos(), which writes it into each title and uses it
  // to look for the carrier's payment plan.
  codFornec = codigo_fornecedor = remetente("CODIGO_FORNECEDOR").asFloat();
  IdEntidade = remetente("ID_ENTIDADE").asFloat();
  UF = remetente("UF").asString();
  NomeRemetente = remetente("NOME").asString();
  L_Remetente->setCaption(NomeRemetente);
  NaturezaEstabelecimento = remetente("NATUREZA_ESTABELECIMENTO").asInteger();
  NaturezaEstabelecimentoDescricao = descricaoNatureza(NaturezaEstabelecimento, NaturezaEstabelecimentoDescricao);
  EnquadramentoCliente = remetente("ENQUADRAMENTO_CLIENTE").asInteger();
  EnquadramentoClienteDescricao = descricaoEnquadramento(EnquadramentoCliente, EnquadramentoClienteDescricao);
  EnquadramentoFornecedor = remetente("ENQUADRAMENTO_FORNECEDOR").asInteger();
  EnquadramentoFornecedorDescricao = descricaoEnquadramento(EnquadramentoFornecedor, EnquadramentoFornecedorDescricao);

  // A date from the document is shown and locked; only when there is none ("//") may the user type
  // it.
  if (DataEmissao != QLatin1String("//")) {
    edt_DataEmi->setDate(dataDeTexto(DataEmissao));
    edt_DataEmiVazia = false;
    edt_DataEmi->setEnabled(false);
  } else {
    edt_DataEmi->setEnabled(true);
  }
  L_Documento->setCaption(NumeroNota);
  L_Valor->setCaption(ValorXmlMoeda(ValorTotal));  // the amount in money's format; ValorTotal keeps the XML's text

  if (nfe) {
    for (const net::XmlNode& vol : inf.children(QStringLiteral("transp/vol"))) {
      PesoBruto = vol.text(QStringLiteral("pesoB"));
      PesoLiquido = vol.text(QStringLiteral("pesoL"));
      EspVol = vol.text(QStringLiteral("esp"));
    }
    PlacaTransporte = inf.text(QStringLiteral("transp/veicTransp/placa"));
    UFTransportadora = inf.text(QStringLiteral("transp/transporta/UF"));
  } else {
    PesoBruto = PesoLiquido = EspVol = QStringLiteral("0");
    PlacaTransporte.clear();
    UFTransportadora.clear();
  }

  // Titles and related documents are emptied before the two loaders below append to them.
  reabreVazia(RxMTitulos);
  reabreVazia(RxMemoryDocRelacionados);
  // adicionaTitulo() hands out this number and then raises it, so the counter is reset before the
  // first title of a document.
  sequencialTitulo = 1;
  carregaTitulos(inf, nfe);
  if (!nfe) carregaDocumentosRelacionados(inf);

  // From here the rows are ordered by material code and not by their place in the document. The
  // item number of the document stays available in id_item.
  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara"));
  // Switched on only now, when the header is complete; buscaDeParaCategoria() turns it off again
  // for as long as it builds rows.
  Confere = true;
  mostraPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}

// Appends and posts one title for the sender's code. A null valor or vencimento leaves its field
// null, which is how a missing due date is kept apart from a real one. Sequencial takes the
// present counter and moves it on, so the order of calls is the order of the titles.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::adicionaTitulo(const QVariant& valor, const QString& numero,
                                                             const QVariant& vencimento, int aprovado,
                                                             const QString& razaoSocial) {
  RxMTitulos.append();
  RxMTitulos.fieldByName(QStringLiteral("Valor")).setValue(valor);
  RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(numero);
  RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(vencimento);
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(razaoSocial);
  RxMTitulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(sequencialTitulo++);
  RxMTitulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(aprovado);
  RxMTitulos.post();
}

// An NF-e yields its own duplicates. A CT-e follows the carrier's payment plan when there is one
// that generates titles automatically, and otherwise the invoice written in the document.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaTitulos(const net::XmlNode& inf, bool nfe) {
  if (nfe) {
    // From the first dup on, every element of cobr.
    bool achou = false;
    for (const net::XmlNode& e : inf.children(QStringLiteral("cobr/*"))) {
      achou = achou || e.name() == QLatin1String("dup");
      if (!achou) continue;
      // An instalment without a due date still becomes a title: "//" is turned into a null date
      // instead of reaching dataDeTexto(), which would stop the loading.
      const QString venc = DataXmlParaTexto(e.text(QStringLiteral("dVenc")));
      adicionaTitulo(numeroXml(e.text(QStringLiteral("vDup"))), e.text(QStringLiteral("nDup")),
                     venc == QLatin1String("//") ? QVariant() : QVariant(dataDeTexto(venc)), 0, NomeRemetente);
    }
    return;
  }
  // While the header loads there may be no category yet, in which case 0 is passed.
  // geraTitulosAutomaticos() repeats the search with the typed category and replaces these titles.
  Q_VerificaTransportadora.close();
  Q_VerificaTransportadora.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codFornec);
  Q_VerificaTransportadora.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))
      .setAsFloat(SeqCategoriaEntrada.isNull() ? 0 : SeqCategoriaEntrada.toDouble());
  Q_VerificaTransportadora.open();
  // Titles can be edited by hand unless a plan takes over, so the buttons are enabled first and
  // disabled again only on the plan's path.
  sbInserirTitulo->setEnabled(true);
  sbExcluirTitulo->setEnabled(true);
  const auto plano = [this](const char* n) -> data::Field& { return Q_VerificaTransportadora.fieldByName(QString::fromLatin1(n)); };
  const QVariant emissao = DataEmissao == QLatin1String("//") ? QVariant() : QVariant(dataDeTexto(DataEmissao));
  // The emptiness test must come first, as the flag can be read only from an existing row. No
  // plan, or one whose flag is not 1, takes the titles from the document.
  if (Q_VerificaTransportadora.isEmpty() || plano("GERA_TITULO_FRETE_AUTO").asInteger() != 1) {
    // From the fat on, every element of cobr with a vOrig; a dup has none, and a title without value
    // would only be refused by the save, losing the whole import.
    bool achou = false;
    for (const net::XmlNode& e : inf.children(QStringLiteral("infCTeNorm/cobr/*"))) {
      achou = achou || e.name() == QLatin1String("fat");
      if (!achou) continue;
      const QVariant valor = numeroXml(e.text(QStringLiteral("vOrig")));
      if (!valor.isNull()) adicionaTitulo(valor, NumeroNota, emissao, 0, NomeRemetente);
    }
    return;
  }
  // The plan decides the amounts and due dates, so adding or removing titles by hand is blocked.
  sbInserirTitulo->setEnabled(false);
  sbExcluirTitulo->setEnabled(false);
  const zorda::data::Currency total = zorda::data::Currency::fromNumber(numeroXml(ValorTotal).toDouble());
  zorda::data::Currency acumulado;
  // One row of the query is one instalment. The rows have to arrive in instalment order, because
  // the last one is worked out from the sum of those before it.
  for (Q_VerificaTransportadora.first(); !Q_VerificaTransportadora.eof(); Q_VerificaTransportadora.next()) {
    const bool aprovaPrimeira = plano("CRITERIO_APROVACAO_PARCELAS").asString() == QLatin1String("S");
    const int numero = plano("NUMERO").asInteger();
    const int ultima = plano("ULTIMA_PARCELA").asInteger();
    zorda::data::Currency parcela;
    if (aprovaPrimeira && numero == ultima) {
      // The last instalment takes what is left, so the titles add up to the total exactly. With
      // 100.00 in three parts of 33.33 percent, the first two are 33.33 each and the last is
      // 100.00 - 66.66 = 33.34. A single instalment takes the whole total.
      parcela = total - acumulado;
    } else {
      // Halves upwards, on the cents of the exact product.
      parcela = zorda::data::Currency::product({plano("PERCENTUAL").asCurrency(), total}, zorda::data::Currency::Rounding::HalfUp, 2, 100);
      // Only instalments worked out by percentage are summed here, since the remainder above is
      // taken against this sum.
      acumulado += parcela;
    }
    const double valor = parcela.toDouble();
    // An instalment of zero or less makes no title and uses no sequence number. Under criterion
    // "S" the first of several instalments is stored as approved: of three, number 1 gets 1 and
    // the others 0, while a single instalment stays at 0.
    if (valor > 0)
      adicionaTitulo(valor, NumeroNota,
                     emissao.isNull() ? QVariant() : QVariant(emissao.toDate().addDays(plano("DIAS_VENCIMENTO").asInteger())),
                     aprovaPrimeira && numero == 1 && ultima > 1 ? 1 : 0, NomeRemetente);
  }
}

// Used for a CT-e, which lists the notes it transports. A paper note is described inside the
// document itself, while for an electronic one only the access key is read here and Q_BuscaNfe is
// handed over for the rest.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::carregaDocumentosRelacionados(const net::XmlNode& inf) {
  for (const net::XmlNode& nf : inf.children(QStringLiteral("infCTeNorm/infDoc/infNF")))
    AnotaDocumentoPapel(RxMemoryDocRelacionados, nf, DataXmlParaTexto(nf.text(QStringLiteral("dEmi"))));
  for (const net::XmlNode& nfe : inf.children(QStringLiteral("infCTeNorm/infDoc/infNFe")))
    AnotaDocumentoEletronico(RxMemoryDocRelacionados, Q_BuscaNfe, CodigoEmpresa, nfe.text(QStringLiteral("chave")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::mostraPreenchimento() {
  // The text itself must be a whole number: a thousands separator or a decimal part keeps the hint.
  bool inteiro = false;
  // So " 12 " counts as a category, while "1.234", "12,0", "0" and an empty field do not.
  const qlonglong categoria = edt_CategoriaEntrada->text().trimmed().toLongLong(&inteiro);
  const bool categoriaValida = inteiro && categoria != 0;
  // The hint goes away only when both the date and the category are filled in.
  lbPreenchimento->setVisible(!(!edt_DataVazia && categoriaValida));
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::textoDataEntrada() const {
  return TextoData(edt_DataVazia, edt_Data);
}

// Reads the open category query, so the name belongs to the category that built the rows, even if
// another one was typed afterwards.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::descricaoCategoria() const {
  return DescricaoCategoria(q_CategoriaEntrada);
}

// Chooses between the two sources of taxes by the entry date: true sends the row builders to
// regras(), false to the de/para queries. Changing the flag does not touch rows already built,
// which is why the date handler stops calling this once a category was applied.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoNaData(edt_DataVazia, edt_Data->Date(), vDataImpostoEntradaAutomatico);
  btnVisualizaRegrasImpostos->setVisible(vImpostoEntradaAutomatico);
}

// Brings the tax columns in line with the tax mode. In mapping mode IcmsPara can be edited, in
// automatic mode it cannot, and IcmsDe is locked in both because it shows the document's own
// value.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::HabilitaDesabilitaColunasImpostoAuto() {
  static const QStringList taxas{"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara",
                                 "AliquotaPis", "AliquotaCofins", "CfopDe", "IcmsDe", "IpiDe", "CofinsDe"};
  // The changes are made on a copy of the column list and handed back as a whole through
  // setColumns(), so the grid takes them in one step.
  std::vector<ui::TColumn> colunas = cxGrid1DBBandedTableView1->Columns;
  for (ui::TColumn& c : colunas)
    if (taxas.contains(c.FieldName)) {
      // The CFOP, ICMS, IPI and PIS/COFINS origin fields are recognised by their "De" ending; a
      // new origin column must keep that ending to stay locked.
      c.ReadOnly = vImpostoEntradaAutomatico || c.FieldName.endsWith(QLatin1String("De"));
      c.Editable = !c.ReadOnly;
    }
  cxGrid1DBBandedTableView1->setColumns(std::move(colunas));
}

// Prepares the CFOP lookup for the current item row, so RxMemoryData has to stand on the row being
// edited. A document CFOP of "6102" limits the list to entry operations that begin with "2".
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::defineRegraCfopNFe() {
  const QString entrada = digitoEntrada(RxMemoryData.fieldByName(QStringLiteral("CfopDe")).asString());
  if (entrada.isEmpty()) {
    // SQLRegraCFOPNFE keeps its former text in this case, so the flag has to be looked at before
    // the SQL is used.
    ExisteRegraNFE = false;
    return;
  }
  ExisteRegraNFE = true;
  // The text put into the SQL can only be "1", "2" or "3", because digitoEntrada() returns nothing
  // else once the empty case is gone.
  SQLRegraCFOPNFE = QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO \"Código\", nome \"Descrição\" FROM ZORDA_MAT.NATUREZA_OPERACAO "
                                   "WHERE OPERACAO = 'E' AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1,1) = '%1'")
                        .arg(entrada);
}

// Applies the typed category: shows its name, builds the rows the first time, and renews the
// titles of a CT-e. An empty field, or a value that is not positive, changes only the caption, the
// hint and the column locks.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::edt_CategoriaEntradaExit() {
  const QString texto = edt_CategoriaEntrada->text().trimmed();
  lblCategoria->setCaption(texto.isEmpty() ? QString()
                                           : framework::RetornaValor(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                                                     QStringLiteral("DESCRICAO"),
                                                                     QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), texto)
                                                 .toString());
  // The numeric value is asked for only when there is text; an empty field counts as 0 and skips
  // the whole block.
  const double categoria = texto.isEmpty() ? 0 : edt_CategoriaEntrada->Value();
  if (categoria > 0) {
    // Only the first category builds the rows; a later one changes the description and the titles.
    if (old_Categoria == 0) {
      q_CategoriaEntrada.close();
      q_CategoriaEntrada.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(categoria);
      q_CategoriaEntrada.open();
      // An unknown category leaves old_Categoria at 0, so the rows can still be built when the
      // user corrects the number and leaves the field again.
      if (q_CategoriaEntrada.isEmpty()) {
        ui::MessageBox(nNF + QStringLiteral(" - Categoria de entrada não cadastrada"), QStringLiteral(".:: Informação ::."),
                       ui::MB_ICONINFORMATION);
        edt_CategoriaEntrada->setFocus();
        ui::Abort();
      }
      // Has to come before buscaDeParaCategoria(): the rows pass this value to the mapping
      // queries, and regras() searches the tax rules by it.
      SetSeqCategoriaEntrada(categoria);
      old_Categoria = categoria;
      buscaDeParaCategoria();
      // Needs the rows to be built, because linhaNFe() collects the order numbers written in the
      // items.
      mesclaOrdensCompra();
    }
    // Runs each time the field is left with a positive category, not just the first time, since
    // the payment plan depends on the category.
    geraTitulosAutomaticos();
  }
  mostraPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}

// Rebuilds the titles of a CT-e for the typed category, with the same choice as carregaTitulos()
// between the carrier's plan and the document's invoice. An NF-e keeps the titles it was loaded
// with.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraTitulosAutomaticos() {
  if (tipoDocumento() != QLatin1String("CTe") || !DocXMLCTe) return;
  Q_VerificaTransportadora.close();
  Q_VerificaTransportadora.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codFornec);
  // Takes the number now in the field and not SeqCategoriaEntrada, which stays with the category
  // that built the rows.
  Q_VerificaTransportadora.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(edt_CategoriaEntrada->Value());
  Q_VerificaTransportadora.open();
  const auto plano = [this](const char* n) -> data::Field& { return Q_VerificaTransportadora.fieldByName(QString::fromLatin1(n)); };
  // The titles carry the name from the plan query, which is empty when no plan was found.
  const QString transportadora = Q_VerificaTransportadora.isEmpty() ? QString() : plano("RAZAO_SOCIAL").asString();
  sbInserirTitulo->setEnabled(true);
  sbExcluirTitulo->setEnabled(true);
  // Titles from the loading or from an earlier category go before the new ones are added,
  // otherwise the amount to pay would be counted twice.
  reabreVazia(RxMTitulos);
  sequencialTitulo = 0;
  const QVariant emissao = DataEmissao == QLatin1String("//") ? QVariant() : QVariant(dataDeTexto(DataEmissao));
  if (Q_VerificaTransportadora.isEmpty() || plano("GERA_TITULO_FRETE_AUTO").asInteger() != 1) {
    bool achou = false;
    for (const net::XmlNode& e : DocXMLCTe->informacoes().children(QStringLiteral("infCTeNorm/cobr/*"))) {
      achou = achou || e.name() == QLatin1String("fat");
      if (!achou) continue;
      // An element without vOrig (a dup) makes no title: the save could not store it.
      const QVariant valor = numeroXml(e.text(QStringLiteral("vOrig")));
      if (!valor.isNull()) adicionaTitulo(valor, NumeroNota, emissao, 0, transportadora);
    }
    return;
  }
  sbInserirTitulo->setEnabled(false);
  sbExcluirTitulo->setEnabled(false);
  // The instalments are worked out by the shared routine, which calls back once per title; the
  // callback adds what stays the same for all of them, the note number and the carrier's name.
  TitulosPlanoTransportadora(Q_VerificaTransportadora, zorda::data::Currency::fromNumber(numeroXml(ValorTotal).toDouble()), emissao,
                             [&](double valor, const QVariant& vencimento, int aprovacao) {
                               adicionaTitulo(valor, NumeroNota, vencimento, aprovacao, transportadora);
                             });
}

// Builds all item rows of the document for one category. Either every row is completed or, when a
// tax rule is missing, the rows are dropped again and the operation is aborted.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaDeParaCategoria() {
  const double valorCategoria = edt_CategoriaEntrada->text().trimmed().isEmpty() ? 0 : edt_CategoriaEntrada->Value();
  if (!(valorCategoria > 0)) return;
  old_Categoria = valorCategoria;
  // The stored category wins; the typed number is used only when none was stored.
  const QVariant categoria = SeqCategoriaEntrada.isNull() ? QVariant(valorCategoria) : QVariant(SeqCategoriaEntrada.toDouble());
  // A category marked with 1 is a return, which regras() passes on when the tax classification of
  // the partner is chosen. Without an open category row it counts as 0.
  const int devolucao =
      q_CategoriaEntrada.isActive() && !q_CategoriaEntrada.isEmpty() ? q_CategoriaEntrada.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() : 0;
  // Remembers how many purchase orders were there before, so a failed run can remove just those
  // that its own items added.
  const int ordensAntes = RxMemoryOrdemCompra.recordCount();
  // The checks of the typed codes stay silent while the rows are built.
  const bool confere = Confere;
  Confere = false;
  // Puts Confere back to its former value however the method is left, including the exceptions
  // thrown by number conversion and by Abort(). A plain assignment at the end would be skipped by
  // them and leave the checks silent.
  struct Restaura {
    bool& alvo;
    bool valor;
    ~Restaura() { alvo = valor; }
  } restaura{Confere, confere};
  try {
    if (tipoDocumento() == QLatin1String("NFe")) {
      // No row for this category means an empty text, which converts to 0.
      calcula_qtd = primeiro(Q_QtdeAuxiliar, {{"SEQUENCIAL_CATEGORIA_ENTRADA", edt_CategoriaEntrada->text().trimmed()}})
                        .value_or(QString())
                        .toDouble();
      for (const net::XmlNode& det : DocXML->informacoes().children(QStringLiteral("det"))) linhaNFe(det, categoria, devolucao);
    } else {
      const net::XmlNode inf = DocXMLCTe->informacoes();
      const QList<net::XmlNode> componentes = inf.children(QStringLiteral("vPrest/Comp"));
      // A CT-e without price components still needs one row to carry its value: a total of 350.00
      // becomes a single "FRETE" row of 350.00. With two components there are two rows instead,
      // numbered 0 and 1.
      if (componentes.isEmpty()) {
        const QString total = inf.text(QStringLiteral("vPrest/vTPrest"));
        linhaCTe(inf, 0, QStringLiteral("FRETE"), total, categoria, devolucao);
      }
      for (int i = 0; i < int(componentes.size()); ++i)
        linhaCTe(inf, i, componentes[i].text(QStringLiteral("xNome")), componentes[i].text(QStringLiteral("vComp")), categoria,
                 devolucao);
    }
  } catch (const FalhaRegra&) {
    // The messages were shown: the rows built go, a shown form closes and the caller stops.
    if (RxMemoryData.state() != data::DataSetState::Browse) RxMemoryData.cancel();
    // The row that failed was still being inserted, so it is cancelled first and the posted rows
    // are removed after that.
    RxMemoryData.emptyTable();
    // The orders of this run stand at the end, so deleting from there spares the earlier ones.
    // With 2 before and 5 now, the last 3 go.
    while (RxMemoryOrdemCompra.recordCount() > ordensAntes) {
      RxMemoryOrdemCompra.last();
      RxMemoryOrdemCompra.deleteRecord();
    }
    // A form that was never shown is not closed here; in both cases Abort() stops the caller, so
    // neither orders nor titles are processed after a failed rule.
    if (isVisible()) Close();
    ui::Abort();
  }
}

// Shows the detailed warning and then the general error, and never returns: the exception it
// throws carries no text, because both messages have been seen by then. Code after a call to it in
// regras() can rely on a rule having been found.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::falhaRegra(const QString& imposto, const QString& aviso) {
  ui::MessageDlg(aviso, ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
  ui::MessageDlg(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: \r").arg(imposto) +
                     QString::fromLatin1(ui::EAbort().what()),
                 ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
  throw FalhaRegra{};
}

// How a failed rule names the item and the parties.
const QString kProdutoRegra = QStringLiteral("\r Produto: %1 - %2\r Categoria: %3 - %4");
const QString kPartesRegra = QStringLiteral("\r UF Origem: %1\r UF Destino: %2\r Natureza: %3\r Enquadramento: %4");

// Fills the tax fields of the current row from the entry rules. The row has to be in insert or
// edit state, IdClassificacaoFiscal must already belong to this item, and posting is left to the
// caller. comReducao also stores the ICMS reduction, and zeraPisCofins clears the PIS/COFINS bases
// and amounts. The taxes go in the order ICMS, IPI, PIS/COFINS, and the first failure stops the
// rest.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::regras(bool comReducao, bool zeraPisCofins, int devolucao) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  // A value missing in the rule clears the field instead of writing an empty text, so a numeric
  // field ends up null and not with a failed conversion.
  const auto texto = [&](const char* n, const QVariant& v) {
    if (v.isNull())
      campo(n).clear();
    else
      campo(n).setAsString(v.toString());
  };
  const int categoria = int(SeqCategoriaEntrada.toDouble());
  // Without an entry date the rules are searched with a null date; otherwise with midnight of the
  // chosen day.
  const QDateTime data = edt_DataVazia ? QDateTime() : QDateTime(edt_Data->Date(), QTime(0, 0));
  // Receives both the client and the supplier classification along with the return flag, and gives
  // back the one the ICMS and PIS/COFINS searches use, together with the texts for the warnings.
  const DetalheRegra detalhe =
      DetalheRegraItem(kProdutoRegra, kPartesRegra, RxMemoryData, categoria, descricaoCategoria(), UF, UfEmpresa,
                       NaturezaEstabelecimento, devolucao == 1, {EnquadramentoCliente, EnquadramentoClienteDescricao},
                       {EnquadramentoFornecedor, EnquadramentoFornecedorDescricao});
  const QString &produto = detalhe.produto, &origem = detalhe.partes;
  // Each step in its own guard: a failure inside shows the step's error and ends the resolution.
  const auto passo = [this](const QString& imposto, const std::function<void()>& f) {
    try {
      f();
    } catch (const FalhaRegra&) {
      // This failure was already reported by falhaRegra(); passing it on untouched keeps the next
      // handler from showing a further message.
      throw;
    } catch (const std::exception& e) {
      ui::MessageDlg(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de %1: \r").arg(imposto) + ui::exceptionText(e),
                     ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
      throw FalhaRegra{};
    }
  };
  passo(QStringLiteral("ICMS"), [&] {
    const TRetornaRegra r = BuscaRegraImpostoEntradaIcms(categoria, UF, UfEmpresa, NaturezaEstabelecimento, detalhe.enquadramento,
                                                         IdClassificacaoFiscal, data);
    if (!RegraEncontrada(r))
      falhaRegra(QStringLiteral("ICMS"), QStringLiteral("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: ") +
                                             produto + origem + QStringLiteral("\r Data Entrada: ") + textoDataEntrada());
    texto("id_parametro_imp_ent_ICMS", r[regra_icms::id_parametro_imp_ent_icms]);
    // The entry CFOP comes from the ICMS rule; the IPI and PIS/COFINS rules below do not touch it.
    texto("CfopPara", r[regra_icms::codigo_natureza_operacao]);
    texto("IcmsPara", r[regra_icms::codigo_situacao_tributaria]);
    texto("AliquotaIcms", r[regra_icms::aliquota]);
    if (comReducao) texto("ReducaoIcms", r[regra_icms::aliquota_reducao]);
  });
  passo(QStringLiteral("IPI"), [&] {
    // IPI is searched by the sender's entity and the fiscal classification, not by state as ICMS
    // is, and its warning names the supplier for that reason.
    const TRetornaRegra r = BuscaRegraImpostoEntradaIpi(categoria, IdClassificacaoFiscal, int(IdEntidade), data);
    if (!RegraEncontrada(r))
      falhaRegra(QStringLiteral("IPI"), QStringLiteral("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: ") +
                                            produto +
                                            QStringLiteral("\r Fornecedor: %1 - %2\r Data Entrada: %3\rClassificação Fiscal: %4")
                                                .arg(int(IdEntidade))
                                                .arg(L_Remetente->Caption(), textoDataEntrada())
                                                .arg(IdClassificacaoFiscal));
    texto("id_parametro_imp_ent_IPI", r[regra_ipi::id_parametro_imp_ent_ipi]);
    texto("IpiPara", r[regra_ipi::codigo_situacao_tributaria]);
    texto("AliquotaIPI", r[regra_ipi::aliquota]);
  });
  passo(QStringLiteral("PISCOFINS"), [&] {
    const TRetornaRegra r = BuscaRegraImpostoEntradaPisCofins(categoria, IdClassificacaoFiscal, detalhe.enquadramento, int(IdEntidade), data);
    if (!RegraEncontrada(r))
      falhaRegra(QStringLiteral("PISCOFINS"),
                 QStringLiteral("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: ") + produto + origem);
    texto("id_parametro_imp_ent_PISCOFINS", r[regra_piscofins::id_parametro_imp_ent_piscofins]);
    texto("CofinsPara", r[regra_piscofins::codigo_situacao_tributaria]);
    texto("AliquotaPis", r[regra_piscofins::aliquota_pis]);
    texto("AliquotaCofins", r[regra_piscofins::aliquota_cofins]);
  });
  // Used for a freight row without import parameter: the rule has set the rates, but no PIS/COFINS
  // base or amount is taken from the document.
  if (zeraPisCofins) {
    for (const char* n : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(n).setAsFloat(0);
    CstPIS.clear();
  }
  btnVisualizaRegrasImpostos->setVisible(true);
}

// Turns one det element into one posted item row. The document's values come first, then the
// material, then the taxes, because the rules depend on the fiscal classification found with the
// material.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::linhaNFe(const net::XmlNode& det, const QVariant& categoria, int devolucao) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  // An empty element leaves the field null instead of writing 0; a text that is no number ends the
  // building with numeroXml()'s error.
  const auto numero = [&](const char* n, const QString& texto) {
    const QVariant v = numeroXml(texto);
    if (!v.isNull()) campo(n).setAsFloat(v.toDouble());
  };
  const net::XmlNode prod = det.child(QStringLiteral("prod"));
  RxMemoryData.append();
  const QString codigo = prod.text(QStringLiteral("cProd"));
  campo("ProdutoDe").setAsString(codigo);
  // Cut to the 40 characters the field was defined with.
  campo("ProdutoDescricao").setAsString(prod.text(QStringLiteral("xProd")).left(40));
  campo("id_item").setAsInteger(det.attribute(QStringLiteral("nItem")).toInt());
  numero("ProdutoQtde", prod.text(QStringLiteral("qCom")));
  campo("UnidadeMedida").setAsString(prod.text(QStringLiteral("uCom")));
  numero("ProdutoUnitario", prod.text(QStringLiteral("vUnCom")));
  numero("ProdutoValor", prod.text(QStringLiteral("vProd")));
  numero("ValorFrete", prod.text(QStringLiteral("vFrete")));
  numero("DescontoItem", prod.text(QStringLiteral("vDesc")));
  numero("DespesasAcessorias", prod.text(QStringLiteral("vOutro")));
  // Worked out from the row itself, so it has to follow the gross value, freight, discount and
  // other expenses set above.
  campo("ProdutoValorLiquido").setAsFloat(ValorLiquidoItem(RxMemoryData));
  const QString pedido = prod.text(QStringLiteral("xPed"));
  // Every item that names an order adds a record, even when several items name the same one.
  if (!pedido.isEmpty()) {
    RxMemoryOrdemCompra.append();
    RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsString(pedido);
    RxMemoryOrdemCompra.post();
  }
  const QString cfop = prod.text(QStringLiteral("CFOP"));
  campo("CfopDe").setAsString(cfop);

  Q_MaterialFornecedor.close();
  // The supplier's product code is unique only within that supplier, so the search always joins it
  // with the issuer's CNPJ.
  Q_MaterialFornecedor.paramByName(QStringLiteral("CGC")).setAsString(CNPJEmitente);
  Q_MaterialFornecedor.paramByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR")).setAsString(codigo);
  Q_MaterialFornecedor.open();
  if (!Q_MaterialFornecedor.isEmpty()) {
    // Taken before ProdutoPara is written and kept in a member, because regras() reads it later
    // for this same row.
    IdClassificacaoFiscal = Q_MaterialFornecedor.fieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).asInteger();
    campo("ProdutoPara").setAsString(Q_MaterialFornecedor.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
    editaItem();  // the material reaction posted the row
  } else {
    // Without a known material the classification of the previous item must not carry over, so it
    // is set to 0 and the material fields are emptied for the user to fill in.
    IdClassificacaoFiscal = 0;
    for (const char* n : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"}) campo(n).clear();
  }
  // No value here means the category has no mapping for this CFOP; in mapping mode the field is
  // then left as an empty text for the user to complete.
  const std::optional<QString> cfopPara =
      primeiro(Q_NatOperacao, {{"CODIGO_NATUREZA_OPERACAO_DE", cfop}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});

  // The tax readings are kept as the texts of the XML in members, where each item overwrites the
  // one before. They must be read before the mapping queries that take the situation codes as
  // their key.
  const ImpostoIcms icms = LeIcmsItemNFe(det);
  CstICMS = icms.Situacao;
  AliquotaICMS = icms.AliquotaICMS, BaseICMS = icms.BaseICMS, ValorICMS = icms.ValorICMS;
  AliquotaICMSST = icms.AliquotaICMSST, BaseICMSST = icms.BaseICMSST, ValorICMSST = icms.ValorICMSST;
  campo("IcmsDe").setAsString(semMenosUm(CstICMS));
  const std::optional<QString> icmsPara =
      primeiro(Q_STIcmsPara, {{"CODIGO_ST_DE", CstICMS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});

  const ImpostoIpi ipi = LeIpiItemNFe(det);
  CstIPI = ipi.Cst, AliquotaIPI = ipi.AliquotaIPI, BaseIPI = ipi.BaseIPI, ValorIPI = ipi.ValorIPI;
  campo("IpiDe").setAsString(semMenosUm(CstIPI));
  const std::optional<QString> ipiPara =
      primeiro(Q_IPIPara, {{"CODIGO_SITUACAO_IPI_DE", chaveIpi(CstIPI)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});

  const ImpostoPisCofins cofins = LeCofinsItemNFe(det);
  CstCOFINS = cofins.Cst, AliquotaCOFINS = cofins.Aliquota, BaseCOFINS = cofins.Base, ValorCOFINS = cofins.Valor;
  const ImpostoPisCofins pis = LePisItemNFe(det);
  CstPIS = pis.Cst, AliquotaPIS = pis.Aliquota, BasePIS = pis.Base, ValorPIS = pis.Valor;
  // The COFINS situation: the one the mapping is looked up by and the save learns.
  campo("CofinsDe").setAsString(semMenosUm(CstCOFINS));

  if (vImpostoEntradaAutomatico) {
    // The rules replace the mapping: the results of the queries above are not used on this path.
    // An NF-e item also takes the ICMS reduction and keeps its PIS/COFINS amounts uncleared.
    regras(true, false, devolucao);
  } else {
    campo("CfopPara").setAsString(cfopPara.value_or(QString()));
    campo("IcmsPara").setAsString(icmsPara.value_or(QString()));
    campo("IpiPara").setAsString(ipiPara.value_or(QString()));
    numero("AliquotaCofins", AliquotaCOFINS);
    numero("BaseCalculoCofins", BaseCOFINS);
    numero("ValorCofins", ValorCOFINS);
    numero("AliquotaPis", AliquotaPIS);
    numero("BaseCalculoPIS", BasePIS);
    numero("ValorPIS", ValorPIS);
    campo("CofinsPara").setAsString(
        primeiro(Q_PISCofinsPara, {{"CODIGO_ST_PIS_COFINS_DE", CstCOFINS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}})
            .value_or(QString()));
    // The order is positional: the three rates, the three bases and the three amounts, each as
    // ICMS, ICMS ST and IPI. The numero function passed along leaves a field null when its text is
    // empty.
    LancaImpostosItem({AliquotaICMS, AliquotaICMSST, AliquotaIPI, BaseICMS, BaseICMSST, BaseIPI, ValorICMS, ValorICMSST, ValorIPI},
                      numero);
    btnVisualizaRegrasImpostos->setVisible(false);
  }
  RxMemoryData.post();
}

// Makes one posted row out of one price component of a CT-e, or out of its whole value. The
// component's name stands in for the material code that such a document lacks: the import
// parameters found by it supply the material and taxes, and without them the row is left for the
// mapping queries or the rules.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::linhaCTe(const net::XmlNode& inf, int indice, const QString& descricao,
                                                       const QString& valor, const QVariant& categoria, int devolucao) {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const auto numero = [&](const char* n, const QString& texto) {
    const QVariant v = numeroXml(texto);
    if (!v.isNull()) campo(n).setAsFloat(v.toDouble());
  };
  RxMemoryData.append();
  campo("ProdutoDe").setAsString(QString());
  // Components have no number of their own, so their position counted from 0 identifies the row.
  campo("id_item").setAsInteger(indice);
  campo("ProdutoDescricao").setAsString(descricao.left(40));
  // Price and value are the same because a component counts as one unit.
  numero("ProdutoUnitario", valor);
  numero("ProdutoValor", valor);
  campo("ProdutoValorLiquido").setAsFloat(campo("ProdutoValor").asFloat());

  Q_BuscaParametroImport.close();
  // The search uses the shortened description in capitals: "Frete Peso" is looked up as "FRETE
  // PESO", so the parameter must be stored that way to match.
  Q_BuscaParametroImport.paramByName(QStringLiteral("P_MATERIAL")).setAsString(campo("ProdutoDescricao").asString().toUpper());
  Q_BuscaParametroImport.paramByName(QStringLiteral("P_SEQUENCIAL_CATEGORIA")).setValue(categoria);
  Q_BuscaParametroImport.open();
  const QString cfop = inf.text(QStringLiteral("ide/CFOP"));
  // Shared by both branches below. It writes IcmsDe, so it must be called while the row accepts
  // changes, and it sets CstICMS, which the ICMS mapping query needs right after it.
  const auto leIcms = [&] {
    const ImpostoIcms icms = LeIcmsCTe(inf);
    CstICMS = icms.Situacao;
    AliquotaICMS = icms.AliquotaICMS, BaseICMS = icms.BaseICMS, ValorICMS = icms.ValorICMS;
    AliquotaICMSST = icms.AliquotaICMSST, BaseICMSST = icms.BaseICMSST, ValorICMSST = icms.ValorICMSST;
    campo("IcmsDe").setAsString(semMenosUm(CstICMS));
  };

  if (!Q_BuscaParametroImport.isEmpty()) {
    const auto p = [this](const char* n) -> data::Field& { return Q_BuscaParametroImport.fieldByName(QString::fromLatin1(n)); };
    IdClassificacaoFiscal = p("ID_CLASSIFICACAO_FISCAL").asInteger();
    campo("ProdutoQtde").setAsFloat(1);
    campo("UnidadeMedida").setAsString(p("UNIDADE_MEDIDA").asString());
    campo("ProdutoPara").setAsString(p("CODIGO_MATERIAL").asString());
    editaItem();  // the material reaction posted the row
    // Written after editaItem(), so the parameter's description replaces whatever the material
    // reaction put there; 60 is the size of the field.
    campo("DescricaoProdutoPara").setAsString(p("MATERIAL_DESCRICAO_DE").asString().left(60));
    campo("CfopDe").setAsString(cfop);
    const std::optional<QString> cfopPara =
        primeiro(Q_NatOperacao, {{"CODIGO_NATUREZA_OPERACAO_DE", cfop}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    leIcms();
    // Copies the parameter's situations and rates. The rates go over as raw values, so one that is
    // null in the parameter stays null in the row instead of becoming 0.
    const auto parametro = [&] {
      campo("IcmsPara").setAsString(p("CST_ICMS").asString());
      campo("IpiPara").setAsString(p("CST_IPI").asString());
      campo("CofinsPara").setAsString(p("CST_PIS_COFINS").asString());
      campo("AliquotaIPI").setValue(p("ALIQUOTA_IPI").value());
      campo("AliquotaPis").setValue(p("ALIQUOTA_PIS").value());
      campo("AliquotaCofins").setValue(p("ALIQUOTA_COFINS").value());
      campo("AliquotaIcms").setValue(p("ALIQUOTA_ICMS").value());
    };
    parametro();
    const std::optional<QString> icmsPara =
        primeiro(Q_STIcmsPara, {{"CODIGO_ST_DE", CstICMS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    if (vImpostoEntradaAutomatico) {
      // The rules write over the parameter's situations and rates set just before; neither the
      // reduction nor the clearing of PIS/COFINS is asked for.
      regras(false, false, devolucao);
    } else {
      parametro();
      campo("CfopPara").setAsString(cfopPara.value_or(QString()));
      // A mapping of the category takes precedence over the parameter's ICMS situation; without
      // one the parameter's value stays.
      if (icmsPara) campo("IcmsPara").setAsString(*icmsPara);
      btnVisualizaRegrasImpostos->setVisible(false);
    }
    // Posted here, so the row cannot stay half-inserted when nothing follows it.
    RxMemoryData.post();
    return;
  }

  // As in linhaNFe(), 0 keeps the classification of an earlier row from being used for this one.
  IdClassificacaoFiscal = 0;
  for (const char* n : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(n).clear();
  campo("CfopDe").setAsString(cfop);
  const std::optional<QString> cfopPara =
      primeiro(Q_NatOperacao, {{"CODIGO_NATUREZA_OPERACAO_DE", cfop}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  leIcms();
  const std::optional<QString> icmsPara =
      primeiro(Q_STIcmsPara, {{"CODIGO_ST_DE", CstICMS}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  // The IPI situation the previous row (or the loading) left: mapping mode passes "053" on.
  campo("IpiDe").setAsString(CstIPI);
  const std::optional<QString> ipiPara =
      primeiro(Q_IPIPara, {{"CODIGO_SITUACAO_IPI_DE", chaveIpi(CstIPI)}, {"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
  if (vImpostoEntradaAutomatico) {
    // No reduction is stored, and the PIS/COFINS bases and amounts are set to 0.
    regras(false, true, devolucao);
  } else {
    campo("CfopPara").setAsString(cfopPara.value_or(QString()));
    campo("IcmsPara").setAsString(icmsPara.value_or(QString()));
    // Set only after IpiDe was written and the IPI mapping was looked up, so these values serve
    // this row's amounts and the next row's lookup. Moving them up would change the situation the
    // first row is mapped by.
    AliquotaIPI = BaseIPI = ValorIPI = QStringLiteral("0");
    CstIPI = QStringLiteral("053");
    if (ipiPara) campo("IpiPara").setAsString(*ipiPara);
    CstCOFINS.clear();
    campo("CofinsDe").setAsString(QString());
    CstPIS.clear();
    // These are written as 0 and not left null, since the document's own tax group is not
    // consulted for them on this path.
    for (const char* n : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
      campo(n).setAsFloat(0);
    campo("CofinsPara").setAsString(QString());
    LancaImpostosItem({AliquotaICMS, AliquotaICMSST, AliquotaIPI, BaseICMS, BaseICMSST, BaseIPI, ValorICMS, ValorICMSST, ValorIPI},
                      numero);
    btnVisualizaRegrasImpostos->setVisible(false);
  }
  // Freight, discount and other expenses are parts of a goods item; for a freight row they are
  // plain zeros in both tax modes.
  for (const char* n : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(n).setAsFloat(0);
  campo("UnidadeMedida").clear();
  RxMemoryData.post();
}

namespace {

// The launcher opens the form shown on a stored NF-e 3.10 (the demo's, by its access key), loaded as
// the XML source dialog hands a document over.
void abreDocumentoArmazenado(const QString& chave) {
  // The key goes in as a bound parameter, and the single value that comes back is the XML text.
  const QVariant xml = Comando(QStringLiteral("SELECT ARQUIVO_XML FROM ZORDA_FIS.MDE_XMLNFE WHERE CHAVE = :CHAVE"))("CHAVE", chave).valor();
  // Covers both no row for the key and a row whose XML is null, and stops before any form is
  // created.
  if (!xml.isValid() || xml.isNull()) throw ui::Error(QStringLiteral("No stored document with the key %1").arg(chave));
  auto* form = new TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(nullptr);
  try {
    // Company, state, key and type are set before the parsing and the showing, because FormShow()
    // loads the document at once and reads them.
    form->CodigoEmpresa = framework::RetornaEmpresa().toDouble();
    form->UfEmpresa = Comando(QStringLiteral("SELECT UF FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"))(
                          "CODIGO_EMPRESA", form->CodigoEmpresa)
                          .valor()
                          .toString();
    form->nChaveAcesso = chave;
    form->nEspecie = QStringLiteral("NFE");
    form->XMLDocument1 = {xml.toString().toUtf8(), chave};
    form->ExecutaWS(QStringLiteral("NFE"));
  } catch (...) {
    // The form has no owner, so nothing else would release it when the company query or the
    // parsing fails; the error then goes on to the caller.
    form->Free();
    throw;
  }
  // Outside the guarded block on purpose: from here this call releases the form, and a handler
  // around it would free it a second time.
  ui::showModalAndFree(form);
}

// Registers the screen when the program's static objects are built. The launcher passes its values
// in the order of the names listed, so k[0] is the access key, trimmed of blanks around it.
const ui::ScreenRegistration registro({QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"),
                                       {QStringLiteral("CHAVE")},
                                       {QStringLiteral("52261158147036000182550020000056781200567892")},
                                       [](const QStringList& k) { abreDocumentoArmazenado(k[0].trimmed()); }});

}  // namespace

}  // namespace zorda::purchasing::xmlimport
