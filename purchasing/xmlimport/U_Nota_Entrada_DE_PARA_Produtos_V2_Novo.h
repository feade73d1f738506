#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo / F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, "Importação de XML
// CTe 2.00 e NFe 3.10": one supplier NF-e 3.10 or CT-e 2.00 turned into an inbound invoice. The document
// is read through the one supplier-document reader; ExecutaWS finds the two parties, FormShow decides
// the tax mode and loads the header, the sender, the titles and the related documents; confirming the
// category fills the item grid (buscaDeParaCategoria) from the learned mappings or the automatic rules.
//
// Drivers: the XML source dialog shows it; the inbound list and the freight platform drive it
// invisibly (ExecutaWS("CTE"), FormShow, the dates, the category, edt_CategoriaEntradaExit, the save).

#include "framework/C_DetailGrid5.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <QImage>
#include <QStringList>

#include <optional>

namespace zorda::purchasing::xmlimport {

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
extern ui::LibraryGlobal<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo> F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// The unit's own state, as the other parts of the import read it.
namespace U_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
// "NFe" or "CTe": the kind of the document loaded last (kept between forms).
QString TipoDocumentoXML();
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V2_Novo

// The entry CFOP's first digit a document CFOP asks for ("5" -> "1", "6" -> "2", "7" -> "3"; else "").
QString digitoEntrada(const QString& cfopDe);

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public framework::TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(ui::TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;
  const char* className() const override { return "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"; }

  // ---- public fields set by the drivers
  double CodigoEmpresa = 0;
  QString nEspecie;
  QString nChaveAcesso;
  QString UfEmpresa;
  double codigo_fornecedor = 0;
  QString CNPJEmitente;
  QString TipoAmbiente;
  QVariant SeqCategoriaEntrada;
  void SetSeqCategoriaEntrada(const QVariant& valor) { SeqCategoriaEntrada = valor; }

  // The document's bytes as the driver loads them; ExecutaWS reads them.
  XmlDocumentoImportacao XMLDocument1;

  // ---- bound document and the header read from it (the document's text, decimal point)
  std::optional<DocumentoFornecedor> DocXML, DocXMLCTe;
  QString CNPJDestinatario;
  QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
      TotalProdutos, ValorIPINota, ValorFrete, SubstituicaoICMS, valorServico, ValorIPI, PesoBruto, PesoLiquido, EspVol,
      PlacaTransporte, UFTransportadora, cMunicipioOrigem, cMunicipioDestino;
  // Per-item texts of the tax readers.
  QString CstICMS, AliquotaICMS, AliquotaICMSST, BaseICMS, BaseICMSST, ValorICMS, ValorICMSST;
  QString CstIPI, AliquotaIPI, BaseIPI, CstPIS, AliquotaPIS, BasePIS, ValorPIS, CstCOFINS, AliquotaCOFINS, BaseCOFINS,
      ValorCOFINS;

  // ---- sender
  double codFornec = 0, IdEntidade = 0;
  QString UF;
  int NaturezaEstabelecimento = 0, EnquadramentoFornecedor = 0, EnquadramentoCliente = 0;
  QString NaturezaEstabelecimentoDescricao, EnquadramentoFornecedorDescricao, EnquadramentoClienteDescricao;

  // ---- state
  int IdClassificacaoFiscal = 0;
  bool vImpostoEntradaAutomatico = false;
  QVariant vDataImpostoEntradaAutomatico;
  bool ExisteRegraNFE = false, ExisteRegraCTE = false;
  QString SQLRegraCFOPNFE;
  bool Confere = false;
  int ordemCompraDireta = 0;
  bool geraCustoMedio = false;
  double old_Categoria = 0;
  double calcula_qtd = 0;
  double CodigoProdutoAux = 0;
  QString nNF;

  // ---- header controls
  ui::TPanel* Panel_Dados;
  ui::TLabel *L_Documento, *L_Remetente, *L_Valor, *lblCategoria, *lbPreenchimento, *Label2;
  ui::TcxDateEdit *edt_DataEmi, *edt_Data;
  bool edt_DataVazia = true, edt_DataEmiVazia = true;
  framework::TNumEdit* edt_CategoriaEntrada;
  ui::TSpeedButton *b_Pesquisa, *B_OrdemCompra, *B_LimpaOC;
  ui::TMemo* Memo_OrdemCompra;
  ui::TcxButton* btnPreview;
  ui::TPanel* pnlGerandoNota;
  ui::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
  ui::TcxButton* btnVisualizaRegrasImpostos;
  ui::TGroupBox *grpTitulos, *GBDistribuicao, *grpDocReferenciados;
  ui::TcxGridDBTableView *cxGrid2, *cxGrid5, *cxGrid3;
  ui::TPanel* pTituloPagar;
  ui::TSpeedButton *sbInserirTitulo, *sbExcluirTitulo;

  // ---- memory tables
  data::MemTable RxMemoryData, RxMemoryDataAux, RxMTitulos, RxMDistribuicaoCusto, RxMDistribuicaoCustoAux,
      RxMemoryOrdemCompra, RxMemoryDocRelacionados;
  data::DataSource DS_RxMemoryData{&RxMemoryData}, DS_RxMTitulos{&RxMTitulos},
      DS_RxMDistribuicaoCusto{&RxMDistribuicaoCusto}, DS_RxMemoryDocRelacionados{&RxMemoryDocRelacionados};

  // ---- queries
  data::Query Q_ParametrosMateriais, Q_Remetente, Q_VerificaTransportadora, Q_BuscaNfe, q_CategoriaEntrada,
      Q_QtdeAuxiliar, Q_MaterialFornecedor, Q_BuscaParametroImport, Q_NatOperacao, Q_STIcmsPara, Q_IPIPara,
      Q_PISCofinsPara;

  // Reads XMLDocument1: "NFE" as an NF-e, any other kind as a CT-e; a document the reader refuses
  // stops here with the reader's message.
  void ExecutaWS(const QString& sEspecie);
  void FormCreate(ui::TComponent* Sender) override;
  // The tax mode for the entry date, then the loading; invisible drivers call it directly.
  void FormShow(ui::TComponent* Sender) override;
  // The loader: header, sender, transport, titles, related documents. An unknown sender stops with
  // "Entidade não cadastrada" and a silent abort.
  void CarregaDadosNotaFiscal();
  // "&Importar": the entry checks, then in one transaction the header, the supplier-material links,
  // the items merged per material with the learned conversions and mappings, the cost objects, the
  // payables with their cost and approval, the related documents and the XML whole; the commit, the
  // final message and the hand-over of the invoice to the inbound list's header editor. A failure
  // before the commit rolls everything back and raises "Importação não realizada!" with its cause.
  void B_GravaClick(ui::TComponent* Sender) override;
  // The key of the invoice the last save committed (0 until then).
  double SequencialNotaEntrada = 0;

  // ---- the material of a row and the field handlers of the item grid
  // The row's material completed from the registry: name, units, conversion factor, warehouse and
  // direct application. A material that is unknown or blocked is refused and cleared.
  void rxmDataProdutoChange();
  // The material reaction again for every row (typed material, purchase orders chosen).
  void atualizaDadosMateriaisItens();
  // The row's conversion factor for the material's conversion into that unit (none: unchanged).
  void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);
  // Whether the purchase orders listed are direct ones (ordemCompraDireta).
  void verificaOrdemCompraDireta();
  // The entry CFOP's first digit must fit the document's (5 -> 1, 6 -> 2, 7 -> 3); else warning, abort.
  void validaCfopPara();
  // True when the material may be kept in the warehouse; else its message and False.
  bool verificaAlmoxarifadoMaterial(double almoxarifado, double material);
  void RxMemoryDataNewRecord();
  void RxMemoryDataFatorConversaoChange();
  void RxMemoryDataIpiParaChange();
  void RxMemoryDataIcmsParaChange();
  void RxMemoryDataCofinsParaChange();
  void RxMemoryDataCfopParaValidate();
  void RxMemoryDataIcmsParaValidate();
  void RxMemoryDataIpiParaValidate();
  void RxMemoryDataCofinsParaValidate();
  // The rules applied to the current row in the "Regras de Impostos de Entrada" viewer.
  void btnVisualizaRegrasImpostosClick(ui::TComponent* Sender);

  // ---- steps of the save
  // The unit must be registered; else " - Unidade de Medida informada não existe! ..." and abort.
  void validaUnidadeMedida(const QString& unidade_medida);
  // The quantity in the purchase unit: the document quantity times the material's purchase factor,
  // or the converted quantity when the category informs an auxiliary quantity.
  double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const QString& unidade);
  void gravaDocumentosRelacionados(double nota);
  // The document's text, whole, on the invoice (inside the save's transaction).
  void gravaArquivoXML(double nota);
  // The unit cost of every item of the new invoice recomputed when an item took a tax credit.
  void atualizaDadosCustoMedioUnitario(double SQ_NotaEntrada);

  // The item grid from the document once the category is chosen: learned mappings or, while they are
  // in force for the entry date, the automatic rules. A failed rule step removes the rows built, shows
  // its warning and error, closes a shown form and stops the caller (silent abort).
  void buscaDeParaCategoria();
  // Automatic rules in force for the entry date; followed while no row has been built.
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  void HabilitaDesabilitaColunasImpostoAuto();
  // The CFOP lookup restricted by the first digit of the row's CfopDe.
  void defineRegraCfopNFe();

  // Applies the typed category: its description, the first time the item grid, then a CT-e's titles.
  void edt_CategoriaEntradaExit();
  // ---- header actions: the category lookup, purchase orders, divergence report and DANFE
  // The categories in a word-search lookup (also F3 in the category edit); a chosen code is applied.
  void b_PesquisaClick(ui::TComponent* Sender);
  // The sender group's open orders of the company; the chosen order's year "/" number becomes a memo
  // line and the rows' material data is refreshed.
  void B_OrdemCompraClick(ui::TComponent* Sender);
  void B_LimpaOCClick(ui::TComponent* Sender);
  // The orders the document names merged into the memo's (CLAUSULA_IN keys 98 and 99): the distinct
  // "year/number" values, one a line.
  void mesclaOrdensCompra();
  // The document number (NUMERO_ORDEM) of the order whose year is the text's first four characters and
  // whose number is what follows the sixth; "" when there is none.
  QString retornaNumeroOrdemCompra(const QString& ordem);
  // The memo's orders, one "year/number" each, blank lines left out.
  QStringList ordensListadas() const;
  // The cost of the listed orders' items of the material shared by account and cost object into the
  // current row's distribution (nothing when the material has lines already).
  void geraDistribuicaoCustoProduto(double material);
  // With no distribution line yet, every direct-application row takes its lines from the orders (the save).
  void geraDistribuicaoCustoOrdemCompra();
  void B_NovoClick(ui::TComponent* Sender) override;
  data::Query Q_Divergencia;
  void btnPreviewClick(ui::TComponent* Sender);

  // ---- the item grid's buttons and F3 (NF-e, rules not in force)
  // Material: the chosen code, its direct application (also when a listed order of the supplier
  // requests it for direct application) and then the orders' distribution; the box follows.
  void cxGrid1DBBandedTableView1Column2PropertiesButtonClick(ui::TComponent* Sender);
  // CFOP, ICMS, IPI, PIS/COFINS: a silent abort while the rules are in force.
  void cxGrid1DBBandedTableView1Column8PropertiesButtonClick(ui::TComponent* Sender);
  void cxGrid1DBBandedTableView1Column10PropertiesButtonClick(ui::TComponent* Sender);
  void cxGrid1DBBandedTableView1Column12PropertiesButtonClick(ui::TComponent* Sender);
  void cxGrid1DBBandedTableView1Column14PropertiesButtonClick(ui::TComponent* Sender);
  // The company's warehouses with stock rows of the row's material; written without posting.
  void cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(ui::TComponent* Sender);

  // ---- titles and distribution typed by hand
  // The lookups of suppliers (6), accounts the row's material allows (8) and the user's cost objects
  // (9, narrowed to the account's own when it has several): the chosen code, or "".
  QString pesquisaCodigo(int tipo);
  // The word-search lookup on a list: the chosen row's first column, or "" when nothing was chosen.
  QVariant abrePesquisa(const QString& sql);
  void sbInserirTituloClick(ui::TComponent* Sender);
  void sbExcluirTituloClick(ui::TComponent* Sender);
  void cxGrid2DBTableView1FornedeorPropertiesButtonClick(ui::TComponent* Sender);
  // The title's supplier name; an unknown supplier: " - Fornecedor não existe!" ("Títulos"), abort.
  void RxMTitulosfornecedorChange();
  // The distribution box follows the item row: shown with the lines of a direct-application row.
  void RxMemoryDataAfterScroll();
  void BIncluirDistribuicaoClick(ui::TComponent* Sender);
  void BExcluirDistribuicaoClick(ui::TComponent* Sender);
  void cxGrid5DBCodigoContaContabilPropertiesButtonClick(ui::TComponent* Sender);
  void cxGrid5DBCodObjetoCustoPropertiesButtonClick(ui::TComponent* Sender);
  void RxMDistribuicaoCustoCodigoContaContabilChange();
  void RxMDistribuicaoCustoCodigoObjetoCustoChange();
  ui::TcxButton *BIncluirDistribuicao = nullptr, *BExcluirDistribuicao = nullptr;
  // The grids' popup menus: the titles' items click their buttons; the distribution's run its
  // include (Insert) and delete (Ctrl+Del).
  ui::TPopupMenu *PopupTitulos = nullptr, *PopupMenu4 = nullptr;
  ui::TMenuItem *Adiciona1 = nullptr, *Exclui1 = nullptr, *Adiciona2 = nullptr, *Exclui2 = nullptr;
  // The saving's copy of the distribution, filtered on the material being checked (CodigoProdutoAux).
  void RxMDistribuicaoCustoAuxFilterRecord(data::DataSet& DataSet, bool& Accept);

  // A CT-e's titles rebuilt when a category is applied: the carrier's instalment plan for a freight
  // category, else the CT-e's billing (counted from 0, named after the carrier).
  void geraTitulosAutomaticos();
  // The entry date as typed ("" while empty).
  QString textoDataEntrada() const;

 private:
  void ligaAcoesCabecalho();
  void ligaFinanceiro();
  void ligaEdicaoGrade();
  void botaoDaColuna(const QString& campo);
  void botaoImposto(int tipo, const char* campo);
  QString listaDaGrade(int tipo);
  void distribuiRateio(const QString& consulta, const QStringList& ordens, double material);
  QImage logotipo_;
  bool logotipoCarregado_ = false;
  framework::TF_PesquisaGlobal5* pesquisa_ = nullptr;
  void criaTabelas();
  void criaGradeItens();
  void mostraPreenchimento();
  void carregaTitulos(const net::XmlNode& inf, bool nfe);
  void carregaDocumentosRelacionados(const net::XmlNode& inf);
  void adicionaTitulo(const QVariant& valor, const QString& numero, const QVariant& vencimento, int aprovado,
                      const QString& razaoSocial);
  void linhaNFe(const net::XmlNode& det, const QVariant& categoria, int devolucao);
  void linhaCTe(const net::XmlNode& inf, int indice, const QString& descricao, const QString& valor,
                const QVariant& categoria, int devolucao);
  // The three rule steps of the current row (ICMS, IPI, PIS/COFINS).
  void regras(bool comReducao, bool zeraPisCofins, int devolucao);
  [[noreturn]] void falhaRegra(const QString& imposto, const QString& aviso);
  QString descricaoCategoria() const;
  data::Field& item(const char* nome) const;
  void editaItem();
  void colunaSomenteLeitura(const QString& campo, bool somenteLeitura);
  void ligaEventosItens();
  void almoxarifadoMaterial();
  // The save inside its transaction, up to the commit; returns the invoice.
  double gravaNota();
  void verificaItens();
  void gravaItens(double nota, double valorTotal);
  void gravaTitulos(double nota);
  void gravaParametrosCte(const QString& descricao, const QVariantMap& item);
  bool parametroCteGravado_ = false;
  QVariant almoxarifadoDistribuicao_;
  QString NomeRemetente;
  int sequencialTitulo = 1;
};

}  // namespace zorda::purchasing::xmlimport
