#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::xmlimport {

ui::LibraryGlobal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

namespace {

using data::FieldType;

QString& tipoDocumentoXML() {
  static QString tipo;
  return tipo;
}

struct Campo {
  const char* nome;
  FieldType tipo;
  int tamanho;
  const char* formato;
};

void define(data::MemTable& t, std::initializer_list<Campo> campos) {
  for (const Campo& c : campos) {
    data::Field& f = t.addField(c.tipo, QString::fromLatin1(c.nome), c.tipo == FieldType::String ? (c.tamanho ? c.tamanho : 20) : 0);
    if (*c.formato) f.setDisplayFormat(QString::fromLatin1(c.formato));
  }
  t.createDataSet();
}

// The product grid's row (RxMemoryData); its working copy drops AgruparMaterial and NotaRemessa and
// names 40 characters of the material.
std::vector<Campo> camposProduto(bool auxiliar) {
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
  for (const Campo& c : camposProduto(auxiliar)) {
    data::Field& f = t.addField(c.tipo, QString::fromLatin1(c.nome), c.tipo == FieldType::String ? (c.tamanho ? c.tamanho : 20) : 0);
    if (*c.formato) f.setDisplayFormat(QString::fromLatin1(c.formato));
  }
  t.createDataSet();
}

void reabreVazia(data::MemTable& t) {
  if (!t.isActive()) t.createDataSet();
  t.emptyTable();
}

QString descricaoNatureza(int n) {
  switch (n) {
    case 1: return QStringLiteral("Distribuidor");
    case 2: return QStringLiteral("Fabricante");
    case 3: return QStringLiteral("Operador Logístico");
    case 4: return QStringLiteral("Importador");
    default: return QStringLiteral("Nulo");
  }
}

QString descricaoEnquadramento(int n) {
  switch (n) {
    case 1: return QStringLiteral("Consumidor");
    case 2: return QStringLiteral("Simples Nacional");
    default: return QStringLiteral("Nulo");
  }
}

QDate dataDeTexto(const QString& ddmmyyyy) {
  return QDate::fromString(ddmmyyyy, QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

QString TipoDocumentoXML() {
  return tipoDocumentoXML();
}

QString DataXmlParaTexto(const QString& data) {
  // Characters 9-10, 6-7 and 1-4 of the layout's date: "2026-12-14..." gives "14/12/2026".
  return data.mid(8, 2) + QLatin1Char('/') + data.mid(5, 2) + QLatin1Char('/') + data.left(4);
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(ui::TComponent* owner)
    : framework::TF_DetailGrid5(owner, QStringLiteral("F_Nota_Entrada_DE_PARA_Produtos_V3_Novo")) {
  setCaption(QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
  B_Grava->setText(QStringLiteral("&Importar"));
  B_Novo->setText(QStringLiteral("&Imprimir Divergencias"));
  B_Novo->setVisible(false);
  Novo1->Visible = false;

  auto* layout = new QVBoxLayout(ClientArea);
  Panel_Dados = new ui::TPanel(this, ClientArea, QStringLiteral("Panel_Dados"));
  auto* cab = new QGridLayout(Panel_Dados);
  const auto rotulo = [this](const char* texto) { return new ui::TLabel(this, Panel_Dados, QString(), QString::fromUtf8(texto)); };
  cab->addWidget(rotulo("Nota Entrada"), 0, 0);
  L_Documento = new ui::TLabel(this, Panel_Dados, QStringLiteral("L_Documento"));
  cab->addWidget(L_Documento, 0, 1);
  cab->addWidget(rotulo("Remetente"), 0, 2);
  L_Remetente = new ui::TLabel(this, Panel_Dados, QStringLiteral("L_Remetente"));
  cab->addWidget(L_Remetente, 0, 3);
  cab->addWidget(rotulo("Valor"), 0, 4);
  L_Valor = new ui::TLabel(this, Panel_Dados, QStringLiteral("L_Valor"));
  cab->addWidget(L_Valor, 0, 5);
  cab->addWidget(rotulo("Data Entrada"), 1, 0);
  edt_Data = new ui::TcxDateEdit(this, Panel_Dados, QStringLiteral("edt_Data"));
  cab->addWidget(edt_Data, 1, 1);
  cab->addWidget(rotulo("Categoria de Entrada"), 1, 2);
  edt_CategoriaEntrada = new framework::TNumEdit(this, Panel_Dados, QStringLiteral("edt_CategoriaEntrada"));
  edt_CategoriaEntrada->setDecimals(0);
  cab->addWidget(edt_CategoriaEntrada, 1, 3);
  b_Pesquisa = new ui::TSpeedButton(this, Panel_Dados, QStringLiteral("b_Pesquisa"));
  cab->addWidget(b_Pesquisa, 1, 4);
  lblCategoria = new ui::TLabel(this, Panel_Dados, QStringLiteral("lblCategoria"));
  cab->addWidget(lblCategoria, 1, 5);
  cab->addWidget(rotulo("Data Emissão"), 2, 0);
  edt_DataEmi = new ui::TcxDateEdit(this, Panel_Dados, QStringLiteral("edt_DataEmi"));
  cab->addWidget(edt_DataEmi, 2, 1);
  cab->addWidget(rotulo("*Agrupar Qtde: Não somar a quantidade ao fazer a importação"), 2, 2, 1, 2);
  lbPreenchimento = new ui::TLabel(this, Panel_Dados, QStringLiteral("lbPreenchimento"),
                                   QStringLiteral("* Preencher a Data de Entrada e Categoria para os ítens serem exibidos"));
  cab->addWidget(lbPreenchimento, 3, 0, 1, 4);
  btnPreview = new ui::TcxButton(this, Panel_Dados, QStringLiteral("btnPreview"), QStringLiteral("&DANFE"));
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
  grdTitulos->ReadOnly = true;  // editing comes with the titles' own buttons
  grdTitulos->setDataSource(&DS_RxMTitulos);
  lt->addWidget(grdTitulos);
  layout->addWidget(pTituloPagar);
  grpDistribuicao = new ui::TGroupBox(this, ClientArea, QStringLiteral("grpDistribuicao"), QStringLiteral("Distribuição Financeira"));
  auto* lc = new QVBoxLayout(grpDistribuicao);
  grdDistribuicao = new ui::TcxGridDBTableView(this, grpDistribuicao, QStringLiteral("grdDistribuicao"));
  grdDistribuicao->ReadOnly = true;
  grdDistribuicao->setDataSource(&DS_RxMDistribuicaoCusto);
  lc->addWidget(grdDistribuicao);
  layout->addWidget(grpDistribuicao);

  cxGrid1DBBandedTableView1 = new ui::TcxGridDBBandedTableView(this, ClientArea, QStringLiteral("cxGrid1DBBandedTableView1"));
  cxGrid1DBBandedTableView1->setDataSource(&DS_RxMemoryData);
  layout->addWidget(cxGrid1DBBandedTableView1, 1);

  edt_Data->OnChange = [this](ui::TComponent*) {
    edt_DataVazia = false;
    mostraPreenchimento();
  };

  data::Connection* banco = &framework::DataModule_Library->Database1;
  for (data::Query* q : {&Q_FormatoST, &Q_ParametrosMateriais, &Q_Remetente, &Q_Empresa, &Q_BuscaNotaEntradaSaida}) q->setConnection(banco);
  Q_FormatoST.sql().setText(sql::Q_FormatoST);
  Q_ParametrosMateriais.sql().setText(sql::Q_ParametrosMateriais);
  Q_Remetente.sql().setText(sql::Q_Remetente);
  Q_Empresa.sql().setText(sql::Q_Empresa);
  Q_BuscaNotaEntradaSaida.sql().setText(sql::Q_BuscaNotaEntradaSaida);
  criaTabelas();
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  destroyComponents();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaTabelas() {
  defineProduto(RxMemoryData, false);
  defineProduto(RxMemoryDataAux, true);
  define(RxMTitulos, {{"Fornecedor", FieldType::Float, 0, ""},
                      {"RazaoSocial", FieldType::String, 100, ""},
                      {"NumeroDuplicata", FieldType::String, 7, ""},
                      {"Valor", FieldType::Float, 0, "###,###,###,##0.00"},
                      {"Sequencial", FieldType::Integer, 0, ""},
                      {"DataVencimento", FieldType::Date, 0, ""},
                      {"Aprovado", FieldType::Integer, 0, ""},
                      {"Adiantamento", FieldType::Integer, 0, ""},
                      {"SequencialTitulo", FieldType::Float, 0, ""}});
  for (data::MemTable* t : {&RxMDistribuicaoCusto, &RxMDistribuicaoCustoAux})
    define(*t, {{"CodigoContaContabil", FieldType::Float, 0, ""},
                {"ContaContabil", FieldType::String, 100, ""},
                {"CodigoObjetoCusto", FieldType::String, 7, ""},
                {"ObjetoCusto", FieldType::String, 19, ""},
                {"Valor", FieldType::Float, 0, ""},
                {"ProdutoPara", FieldType::String, 0, ""},
                {"CodigoAlmoxarifado", FieldType::Float, 0, ""},
                {"id_item", FieldType::Integer, 0, ""}});
  define(RxMemoryOrdemCompra, {{"NUMERO_ORDEM_COMPRA", FieldType::String, 15, ""},
                               {"ANO_ORDEM_COMPRA", FieldType::Float, 0, ""},
                               {"CODIGO_EMPENHO", FieldType::Float, 0, ""},
                               {"PRAZO_PAGAMENTO", FieldType::String, 40, ""}});
  define(RxMemoryBO, {{"ID_BOLETIM_OCORRENCIA_DEV", FieldType::Float, 0, ""},
                      {"DATA", FieldType::DateTime, 0, ""},
                      {"SEQUENCIAL_PEDIDO", FieldType::Float, 0, ""},
                      {"DESC_RECEPCAO_FISICA", FieldType::String, 3, ""},
                      {"NF", FieldType::Float, 0, ""},
                      {"TIPO_DEVOLUCAO", FieldType::String, 8, ""}});
  define(RxMemoryOcAnimais, {{"ID_NOTA_ENTRADA_ORD_COMP_GADO", FieldType::Float, 0, ""},
                             {"SEQUENCIAL_NOTA_ENTRADA", FieldType::Float, 0, ""},
                             {"ID_ORDEM_COMPRA_GADO", FieldType::Float, 0, ""},
                             {"PECUARISTA", FieldType::String, 100, ""},
                             {"PROPRIEDADE", FieldType::String, 40, ""},
                             {"VALOR_TOTAL", FieldType::Float, 0, ""}});
  define(RxMemoryDocRelacionados, {{"Nota", FieldType::Float, 0, ""},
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
  Confere = false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const QString& sEspecie) {
  const auto documento = [](const net::XmlNode& parte) {
    const QString cnpj = parte.text(QStringLiteral("CNPJ"));
    return cnpj.isEmpty() ? parte.text(QStringLiteral("CPF")) : cnpj;
  };
  if (sEspecie == QLatin1String("NFE")) {
    DocXML = lerDocumentoFornecedor(XMLDocument1.Xml, TipoDocumento::NFe, XMLDocument1.Origem);
    DocXMLCTe.reset();
    const net::XmlNode inf = DocXML->informacoes();
    CNPJDestinatario = documento(inf.child(QStringLiteral("dest")));
    CNPJEmitente = documento(inf.child(QStringLiteral("emit")));
    return;
  }
  DocXMLCTe = lerDocumentoFornecedor(XMLDocument1.Xml, TipoDocumento::CTe, XMLDocument1.Origem);
  DocXML.reset();
  const net::XmlNode inf = DocXMLCTe->informacoes();
  CNPJDestinatario = documento(inf.child(QStringLiteral("dest")));
  CNPJEmitente = inf.text(QStringLiteral("emit/CNPJ"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {
  Q_FormatoST.close();
  Q_FormatoST.open();
  SequencialTituloCorrente = 1;
  edt_CategoriaEntrada->setText(QString());
  DataEmissao.clear();
  edt_DataEmiVazia = true;

  const bool nfe = nEspecie == QLatin1String("NFE");
  tipoDocumentoXML() = nfe ? QStringLiteral("NFe") : QStringLiteral("CTe");
  if ((nfe && !DocXML) || (!nfe && !DocXMLCTe))
    throw ui::Error(QStringLiteral("Documento XML não carregado: execute a leitura do %1 antes de carregar a nota.")
                        .arg(nfe ? QStringLiteral("NF-e") : QStringLiteral("CT-e")));
  cxGrid1DBBandedTableView1->setFixedHeight(nfe ? 262 : 210);
  pTituloPagar->setVisible(!nfe);

  reabreVazia(RxMemoryData);
  reabreVazia(RxMDistribuicaoCusto);
  Q_ParametrosMateriais.close();
  Q_ParametrosMateriais.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais.open();
  reabreVazia(RxMemoryOrdemCompra);
  reabreVazia(RxMemoryBO);
  reabreVazia(RxMemoryOcAnimais);

  const net::XmlNode inf = nfe ? DocXML->informacoes() : DocXMLCTe->informacoes();
  const QString id = inf.attribute(QStringLiteral("Id"));
  DataEmissao = DataXmlParaTexto(inf.text(QStringLiteral("ide/dhEmi")));
  Serie = inf.text(QStringLiteral("ide/serie"));
  if (!nfe) {
    ChaveAcessoNFe = id.size() == 47 ? id.mid(3) : id;
    NumeroNota = inf.text(QStringLiteral("ide/nCT"));
    Especie = QStringLiteral("57");
    DespesasAcessorias = Descontos = TotalProdutos = ValorIPI = ValorIPINota = ValorFrete = SubstituicaoICMS = QStringLiteral("0");
    ValorTotal = valorServico = inf.text(QStringLiteral("vPrest/vTPrest"));
    cMunicipioOrigem = inf.text(QStringLiteral("ide/cMunIni"));
    cMunicipioDestino = inf.text(QStringLiteral("ide/cMunFim"));
    UFIni = inf.text(QStringLiteral("ide/UFIni"));
    UFFim = inf.text(QStringLiteral("ide/UFFim"));
    btnPreview->setVisible(false);
    grpDocReferenciados->setVisible(true);
  } else {
    ChaveAcessoNFe = id;
    NumeroNota = inf.text(QStringLiteral("ide/nNF"));
    Especie = inf.text(QStringLiteral("ide/mod"));
    const net::XmlNode tot = inf.child(QStringLiteral("total/ICMSTot"));
    DespesasAcessorias = tot.text(QStringLiteral("vOutro"));
    ValorTotal = tot.text(QStringLiteral("vNF"));
    Descontos = tot.text(QStringLiteral("vDesc"));
    TotalProdutos = tot.text(QStringLiteral("vProd"));
    ValorIPINota = tot.text(QStringLiteral("vIPI"));
    ValorFrete = tot.text(QStringLiteral("vFrete"));
    SubstituicaoICMS = tot.text(QStringLiteral("vST"));
    btnPreview->setVisible(true);
    grpDocReferenciados->setVisible(false);
  }

  Q_Remetente.close();
  Q_Remetente.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo_fornecedor);
  Q_Remetente.paramByName(QStringLiteral("CNPJ")).setAsString(CNPJEmitente);
  Q_Remetente.open();
  if (Q_Remetente.isEmpty()) {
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
    edt_DataEmi->setEnabled(false);
  } else {
    edt_DataEmi->setEnabled(true);
  }

  Q_Empresa.close();
  Q_Empresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
  Q_Empresa.open();
  UfDestinatario = Q_Empresa.isEmpty() ? QString() : Q_Empresa.field(0).asString();
  L_Documento->setCaption(NumeroNota);
  L_Valor->setCaption(ValorTotal);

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

  reabreVazia(RxMTitulos);
  reabreVazia(RxMemoryDocRelacionados);
  framework::LimpaClausulaIn(1);

  // The total as the layout writes it (decimal point, any number of decimals).
  nValotTotalNF = ValorXml(ValorTotal, 0);

  GeraTitulosDocumento();
  if (!nfe) CarregaDocumentosRelacionados();

  RxMemoryData.setIndexFieldNames(QStringLiteral("ProdutoPara"));
  Confere = true;
  mostraPreenchimento();
}

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TotalAdiantamentos() {
  double total = 0;
  for (int i = 1; i <= RxMTitulos.recordCount(); ++i) {
    RxMTitulos.setRecNo(i);
    if (RxMTitulos.fieldByName(QStringLiteral("Adiantamento")).asInteger() == 1)
      total += RxMTitulos.fieldByName(QStringLiteral("Valor")).asFloat();
  }
  return total;
}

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

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraTitulosDocumento() {
  const double adiantamentos = TotalAdiantamentos();
  if (!(nValotTotalNF == 0 || nValotTotalNF > adiantamentos)) return;
  struct Titulo {
    std::optional<double> valor;
    QString numero;
    QVariant vencimento;
  };
  std::vector<Titulo> titulos;
  if (DocXML) {
    // From the first dup on, every element of cobr.
    bool achou = false;
    for (const net::XmlNode& e : DocXML->informacoes().children(QStringLiteral("cobr/*"))) {
      achou = achou || e.name() == QLatin1String("dup");
      if (!achou) continue;
      const QString venc = e.text(QStringLiteral("dVenc"));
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
      if (!valor) valor = ValorXml(inf.text(QStringLiteral("vPrest/Comp/vComp")));
      titulos.push_back({valor, NumeroNota, emissao.isValid() ? QVariant(emissao) : QVariant()});
    }
  }
  // The advances are taken once from the titles in order; a title they cover whole is not made.
  double resta = adiantamentos;
  for (const Titulo& t : titulos) {
    if (!t.valor) {
      adicionaTitulo(QVariant(), t.numero, t.vencimento, 0);
      continue;
    }
    const double deduzido = std::min(resta, *t.valor);
    resta -= deduzido;
    const double valor = *t.valor - deduzido;
    if (deduzido > 0 && valor <= 0) continue;
    adicionaTitulo(valor, t.numero, t.vencimento, 0);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDocumentosRelacionados() {
  reabreVazia(RxMemoryDocRelacionados);
  const net::XmlNode inf = DocXMLCTe->informacoes();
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
      campo("serie").setAsString(c.chave.mid(22, 3));
      campo("Nota").setAsFloat(c.chave.mid(25, 9).toDouble());
      campo("Mod").setAsString(c.chave.mid(20, 2));
      campo("especie").setAsString(c.especie);
      campo("sequencial_nota").setAsFloat(0);
      campo("tipo_doc").setAsString(QStringLiteral("Não Encon."));
    }
    RxMemoryDocRelacionados.post();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::mostraPreenchimento() {
  const bool semCategoria = edt_CategoriaEntrada->text().trimmed().isEmpty() || edt_CategoriaEntrada->Value() == 0;
  lbPreenchimento->setVisible(edt_DataVazia || semCategoria);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(ui::TComponent*) {
  // Posting (the invoice, its items, the learned mappings and the payables in one transaction) is not
  // in this version of the form.
  throw ui::Error(QStringLiteral("Importação da nota %1: gravação ainda não disponível nesta versão.").arg(NumeroNota));
}

}  // namespace zorda::purchasing::xmlimport
