#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos / F_Nota_Entrada_DE_PARA_Produtos, "Importação de XML": the oldest
// import form, for an NF-e of layout 2.00 and a CT-e of version 1.04. The document is read through the
// one supplier-document reader (same limits and refusals); ExecutaWS finds the two parties, FormShow
// loads the header, the sender, the titles and the related documents; the first category confirmed
// fills the item grid from the learned mappings only (this generation has no automatic tax rules);
// purchase orders are chosen into a visible memo, their items listed on "Itens Compra".
//
// What the form takes of the XML source dialog that drives it (company, document kind, key field,
// middleware DANFE, the transaction's connection, the recipient's document) comes through
// OrigemGeracao1 (ImportacaoDocumentoXml.h), filled by whichever driver creates the form.

#include "framework/C_DetailGrid5.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <QImage>

#include <optional>

namespace zorda::purchasing::xmlimport {

class TF_Nota_Entrada_DE_PARA_Produtos;
extern ui::LibraryGlobal<TF_Nota_Entrada_DE_PARA_Produtos> F_Nota_Entrada_DE_PARA_Produtos;

namespace U_Nota_Entrada_DE_PARA_Produtos {
// "NFe" or "CTe": the kind of the document shown last (kept between forms).
QString TipoDocumentoXML();
}  // namespace U_Nota_Entrada_DE_PARA_Produtos

class TF_Nota_Entrada_DE_PARA_Produtos : public framework::TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos(ui::TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos() override;
  const char* className() const override { return "TF_Nota_Entrada_DE_PARA_Produtos"; }

  // ---- what the driver sets
  // The XML source dialog's share (company, kind, key, DANFE, connection); ExecutaWS writes its
  // CNPJDestinatario.
  OrigemGeracao1 Origem;
  QString CNPJEmitente;
  QString TipoAmbiente;
  double codigo_fornecedor = 0;
  QVariant SeqCategoriaEntrada;
  // The document's bytes as the driver loads them; ExecutaWS reads them.
  XmlDocumentoImportacao XMLDocument1;
  // The CT-e 1.04 binding (public: the multi-CT-e driver reads it).
  std::optional<DocumentoFornecedor> DocXMLCTe;

  // ---- header texts (the document's notation, decimal point)
  QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos, TotalProdutos,
      valorServico, GValorIPI, ValorFrete, SubstituicaoICMS, PlacaTransporte, UFTransportadora, PesoBruto, PesoLiquido, EspVol, UF;
  // Per-item working texts of the tax readers (no ICMS reduction in this generation).
  QString CstICMS, CstIPI, CstCOFINS, CstPIS, ValorICMS, ValorICMSST, ValorIPI, ValorCOFINS, ValorPIS, AliquotaICMS, AliquotaICMSST,
      AliquotaIPI, AliquotaCOFINS, AliquotaPIS, BaseICMS, BaseICMSST, BaseIPI, BaseCOFINS, BasePIS;
  double codFornec = 0, IdEntidade = 0;
  bool Confere = false, geraCustoMedio = false;
  int ordemCompraDireta = 0;
  double old_Categoria = 0;
  // The invoice the last posting committed (0 until then).
  double SequencialNotaEntrada = 0;

  // ---- controls
  ui::TPanel* Panel_Dados;
  ui::TLabel *L_Documento, *L_Remetente, *L_Valor, *lblCategoria, *Label2;
  ui::TcxDateEdit *edt_DataEmi, *edt_Data;
  bool edt_DataVazia = true, edt_DataEmiVazia = true;
  framework::TNumEdit* edt_CategoriaEntrada;
  ui::TSpeedButton *b_Pesquisa, *B_OrdemCompra, *B_LimpaOC;
  ui::TMemo* Memo_OrdemCompra;
  ui::TcxButton* btnPreview;
  ui::TPageControl* pgcItens;
  ui::TTabSheet *tabItensNota, *tabItensCompra;
  ui::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
  ui::TcxGridDBTableView *grdItensCompra, *cxGrid2DBTableView1, *cxGrid3;
  ui::TGroupBox *grpTitulos, *grpDocReferenciados;
  ui::TPanel* pTituloPagar;
  ui::TSpeedButton *sbInserirTitulo, *sbExcluirTitulo;

  // ---- memory tables and queries
  data::MemTable RxMemoryData, RxMemoryDataAux, RxMTitulos, RxMemoryDocRelacionados;
  data::DataSource DS_RxMemoryData{&RxMemoryData}, DS_RxMTitulos{&RxMTitulos}, DS_RxMemoryDocRelacionados{&RxMemoryDocRelacionados};
  data::Query Q_ParametrosMateriais, Q_Remetente, Q_VerificaTransportadora, Q_BuscaNfe, q_CategoriaEntrada, Q_MaterialFornecedor,
      Q_BuscaParametroImport, Q_NatOperacao, Q_STIcmsPara, Q_IPIPara, Q_PISCofinsPara, qryItensCompra;
  data::DataSource DS_qryItensCompra{&qryItensCompra};

  // Binds XMLDocument1 by the source's kind (0: NF-e, else CT-e) and fills CNPJEmitente and the
  // source's CNPJDestinatario; a document the reader refuses stops here with the reader's message.
  void ExecutaWS();
  void FormCreate(ui::TComponent* Sender) override;
  // The loading: header, sender, transport, titles, related documents. Without a bound document:
  // "Nenhum documento XML carregado para importação." and a silent stop.
  void FormShow(ui::TComponent* Sender) override;
  void FormDestroy();
  // The category typed: its description; the first category above 0 fills the grid; the CT-e's
  // titles follow every confirmation.
  void edt_CategoriaEntradaExit();
  void buscaDeParaCategoria();
  void geraTitulosAutomaticos();

  // ---- grid editing
  // The lookup of a column's kind (0 material ... 7 unit); the chosen code, empty when none.
  QString PesquisaCampoGrid(int Tipo);
  void cxGrid1DBBandedTableView1CellButtonClick(int Coluna);
  void CarregaDadosMaterial();
  void AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE);
  void RxMemoryDataFatorConversaoChange();
  void RxMemoryDataCfopParaValidate();
  void RxMemoryDataIcmsParaValidate();
  void RxMemoryDataIpiParaValidate();
  void RxMemoryDataCofinsParaValidate();

  // ---- purchase orders
  void B_OrdemCompraClick(ui::TComponent* Sender);
  void B_LimpaOCClick(ui::TComponent* Sender);
  void AtualizaItensCompra();
  void verificaOrdemCompraDireta();

  // ---- titles
  void sbInserirTituloClick(ui::TComponent* Sender);
  void sbExcluirTituloClick(ui::TComponent* Sender);
  void RxMTitulosfornecedorChange();

  // ---- posting
  // The checks, then in one transaction the header, supplier codes, conversions and mappings, the
  // items with their credits and cost lines, the tax generation, the orders delivered, the titles,
  // the related documents and the XML whole; the commit; then the success message, the key field
  // cleared, the form closed and, when an item took a credit, the unit-cost pass.
  void B_GravaClick(ui::TComponent* Sender) override;
  // The unit cost of the new invoice's items recomputed through the inbound item editor (the
  // hand-over the inbound list registers); only when the posting took a credit.
  void atualizaDadosCustoMedioUnitario(double nota);
  bool AlmoxarifadoPermitido(double almoxarifado, double material);
  void validaUnidadeMedida(const QString& unidade);
  void GravaDocumentosRelacionados(double nota);

  void btnPreviewClick(ui::TComponent* Sender);
  // The toolbar's hidden first button: today's import divergences of the company, previewed.
  void B_NovoClick(ui::TComponent* Sender) override;
  data::Query Q_Divergencia;
  QStringList ordensDoMemo() const;

 private:
  // The NF-e 2.00 binding.
  std::optional<DocumentoFornecedor> DocXML;
  void criaTabelas();
  void criaGrades();
  void ligaEventos();
  void adicionaTitulo(const QVariant& valor, const QString& numero, const QVariant& vencimento, int aprovado, const QString& razao);
  void carregaTitulos(const net::XmlNode& inf, bool nfe);
  void carregaDocumentosRelacionados(const net::XmlNode& inf);
  void linhaNFe(const net::XmlNode& det, const QVariant& categoria);
  void linhaCTe(const net::XmlNode& inf, const QString& descricao, const QString& valor, const QVariant& categoria);
  data::Connection& conexao() const;
  bool nfe() const;
  double gravaNota();
  void gravaItens(double nota);
  void gravaCustosOrdem(double nota);
  void gravaTitulos(double nota);
  void gravaParametrosCte(const QString& descricao, const QVariantMap& item);
  bool parametroCteGravado_ = false;
  int sequencialTitulo = 1;
  QString NomeRemetente;
  framework::TF_PesquisaGlobal5* pesquisa_ = nullptr;
  QImage logotipo_;
  bool logotipoCarregado_ = false;
};

}  // namespace zorda::purchasing::xmlimport
