#pragma once
// TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo / F_Nota_Entrada_DE_PARA_Produtos_V3_Novo, "Importação de XML
// CTe 3.00 e NFe 4.00": one supplier NF-e 4.00 or CT-e 3.00/4.00 turned into an inbound invoice. This
// unit holds the form's data (public fields, memory tables) and its loading: the driver hands the
// document's bytes to XMLDocument1, ExecutaWS reads them through the hardened reader and finds the two
// parties, CarregaDadosNotaFiscal fills the header, the sender, the titles and the related documents.

#include "framework/C_DetailGrid5.h"
#include "framework/NumEdit.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/EntregaNotaImportada.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"

#include <QGridLayout>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zorda::framework {
class TF_PesquisaGlobal5;
}

namespace zorda::purchasing::xmlimport {

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
extern ui::LibraryGlobal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// "NFe" or "CTe": the kind of the document loaded last (unit-level, kept between forms).
QString TipoDocumentoXML();

// The header-close hand-over the inbound invoice list registered (EntregaNotaImportada.h), if any: both
// generations' postings hand their invoice to it.
const std::optional<EntregaNotaImportada>& EntregaNotaImportadaRegistrada();

// The document's text as the driver loads it; ExecutaWS reads it.
struct XmlDocumentoImportacao {
  QByteArray Xml;
  QString Origem;  // the file or the key, for the reader's messages
};

// What one document sets on the import form: the drivers' fields, what the loading reads from the XML,
// the sender, the category's settings and the per-item working values. A form that imports another
// document takes these back to their initial values (TF_..._V3_Novo::reiniciaDocumento), so nothing of
// one document reaches the next.
struct DocumentoEmImportacao {
  // ---- public fields set by the drivers
  QString CNPJEmitente;
  QString nChaveAcesso;
  QString nEspecie;
  QString UfEmpresa;
  QString UfDestinatario;
  double codigo_fornecedor = 0;
  double CodigoEmpresa = 0;
  double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
  QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;
  QVariant SeqCategoriaEntrada;
  // Unattended multi-CT-e import: no final message, the warehouse check raises, a distribution line is
  // added from MultiCte_CONTA and MultiCte_OBJETO_CUSTO.
  bool ImportacaoMultiCTe = false;

  XmlDocumentoImportacao XMLDocument1;

  // ---- bound documents and the header read from them (XML notation, decimal point)
  std::optional<DocumentoFornecedor> DocXML, DocXMLCTe;
  QString CNPJDestinatario;
  QString ChaveAcessoNFe, DataEmissao, NumeroNota, Serie, Especie, DespesasAcessorias, ValorTotal, Descontos,
      TotalProdutos, valorServico, ValorIPI, ValorIPINota, ValorFrete, SubstituicaoICMS, PesoBruto, PesoLiquido, EspVol,
      PlacaTransporte, UFTransportadora, cMunicipioOrigem, cMunicipioDestino, UFIni, UFFim;
  double nValotTotalNF = 0;

  // ---- sender
  double codFornec = 0, codFornecNf = 0, IdEntidade = 0;
  QString UF, NomeRemetente;
  int NaturezaEstabelecimento = 0, EnquadramentoCliente = 0, EnquadramentoFornecedor = 0;
  QString NaturezaEstabelecimentoDescricao, EnquadramentoClienteDescricao, EnquadramentoFornecedorDescricao;

  // ---- state
  bool Confere = false;
  bool vImpostoEntradaAutomatico = false;
  QVariant vDataImpostoEntradaAutomatico;
  int SequencialTituloCorrente = 1;
  // ---- category and resolution
  double old_Categoria = 0;
  double calcula_qtd = 0;
  bool permiteAlterarAliqPISCOFINS = false;
  int vRealizaApontamentoRetornoNotaRemessa = 0, vCategoriaServico = 0, vIdModalidadeTransporte = 0,
      vPermiteTrasporteInterestadual = 0;
  int IdClassificacaoFiscal = 0;
  // Per-item working texts as the document writes them.
  QString CstICMS, CstIPI, CstCOFINS, CstPIS, AliquotaICMS, AliquotaICMSST, AliquotaICMSReducao, AliquotaICMSReducaoST,
      AliquotaIPI, AliquotaCOFINS, AliquotaPIS, BaseICMS, BaseICMSST, BaseIPI, BaseCOFINS, BasePIS, ValorICMS, ValorICMSST,
      GValorIPI, ValorCOFINS, ValorPIS;

  bool edt_DataVazia = true, edt_DataEmiVazia = true;
  bool edtDataVencimentoVazia = true;
  // The distribution box's material and whether posting is reading every line (the box does not follow).
  qlonglong materialDistribuicao_ = 0;
  bool distribuicaoCompleta_ = false;
  int ordemCompraDireta = 0;
  // The entry CFOP list restricted by the document's first digit.
  bool ExisteRegraNFE = false;
  QString SQLRegraCFOPNFE;
  // What the confirmed category asks for: an occurrence report, an expense contract, livestock orders.
  int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
  double ClienteBOCodigo = 0;
  QString ClienteBOCnpj;
  // The contract instalment chosen: its title number and key.
  QString NumeroTitulo;
  double SeqTituloPagar = 0;
  // The key of the posted invoice (0 until the posting commits).
  double SequencialNotaEntrada = 0;
  // Nanoseconds the last posting spent in the hand-over's header close.
  qint64 TempoFechamento = 0;
  QString escolhido_;                  // the field a lookup's answer is being written into
  QVariant almoxarifadoDistribuicao_;  // the warehouse last taken while grouping the items
};

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo : public framework::TF_DetailGrid5, public DocumentoEmImportacao {
 public:
  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(ui::TComponent* owner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() override;
  const char* className() const override { return "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"; }

  // ---- header controls
  ui::TPanel* Panel_Dados;
  ui::TLabel *L_Documento, *L_Remetente, *L_Valor, *lblCategoria, *lbPreenchimento;
  ui::TcxDateEdit *edt_Data, *edt_DataEmi;
  framework::TNumEdit* edt_CategoriaEntrada;
  ui::TSpeedButton* b_Pesquisa;
  ui::TcxButton* btnPreview;
  ui::TGroupBox* grpDocReferenciados;
  ui::TcxGridDBTableView* grdDocReferenciados;
  ui::TPanel* pTituloPagar;
  ui::TcxGridDBTableView* grdTitulos;
  ui::TGroupBox* grpDistribuicao;
  ui::TcxGridDBTableView* grdDistribuicao;
  ui::TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
  ui::TcxButton* btnVisualizaRegrasImpostos;
  // "Aguarde, criando nota!": shown, centred on the form, while a shown posting hands its invoice over.
  ui::TPanel* pnlGerandoNota;

  // ---- memory tables
  data::MemTable RxMemoryData, RxMemoryDataAux, RxMTitulos, RxMDistribuicaoCusto, RxMDistribuicaoCustoAux,
      RxMemoryOrdemCompra, RxMemoryBO, RxMemoryOcAnimais, RxMemoryDocRelacionados;
  data::DataSource DS_RxMemoryData{&RxMemoryData}, DS_RxMTitulos{&RxMTitulos},
      DS_RxMDistribuicaoCusto{&RxMDistribuicaoCusto}, DS_RxMemoryDocRelacionados{&RxMemoryDocRelacionados};

  // ---- queries
  data::Query Q_FormatoST, Q_ParametrosMateriais, Q_Remetente, Q_Empresa, Q_BuscaNotaEntradaSaida, Q_Titulo_Adiantamento;
  // The supplier's open advances, as the advance-titles dialog's grid shows them.
  data::DataSource DS_Titulo_Adiantamento{&Q_Titulo_Adiantamento};
  data::Query q_CategoriaEntrada, Q_MaterialFornecedor, Q_NatOperacao, Q_STIcmsPara, Q_IPIPara, Q_PISCofinsPara,
      Q_UltimoLancamento, Q_BuscaParametroImport, Q_VerificaTransportadora;

  // Reads XMLDocument1 as an NF-e ("NFE") or, for any other kind, a CT-e; a document the reader
  // refuses stops here with its message.
  void ExecutaWS(const QString& sEspecie);
  void CarregaDadosNotaFiscal();
  // Another document on this form, as on a new one: the document's values (DocumentoEmImportacao) back
  // to their initial values, the memory tables empty and unfiltered, the queries closed, the controls
  // shown, enabled and filled as the form built them. Runs no statement and shows nothing.
  void reiniciaDocumento();
  void FormCreate(ui::TComponent* Sender) override;
  // Shown by an interactive driver: the rules' mode for the entry date, then the loading.
  void FormShow(ui::TComponent* Sender) override;
  // Posts the document in one transaction (header, links, learned mappings, items, distribution,
  // payables, the XML whole) and hands the invoice to the header close. A document is posted once.
  void B_GravaClick(ui::TComponent* Sender) override;
  bool AlmoxarifadoPermitido(double almoxarifado, double material);
  void GeraDistribuicaoMultiCTe();
  // The lookup buttons of the distribution grid's account and cost-object columns (kinds 8 and 9 of
  // PesquisaCampoGrid): a choice puts the line in edit and writes the code.
  void cxGrid5DBCodigoContaContabilPropertiesButtonClick(ui::TComponent* Sender);
  void cxGrid5DBCodObjetoCustoPropertiesButtonClick(ui::TComponent* Sender);
  void escolheNaDistribuicao(int tipo, const char* campo);
  // The distribution box follows the product row: shown only for a direct-application row, its lines
  // filtered to the row's material. Posting reads every line whatever the filter.
  void acompanhaProdutoDistribuicao();
  // A freight category's distribution: the grid's net total on the category's freight account, or,
  // when it takes the accounts of the referenced inbound invoice, shared by that invoice's items.
  void GeraDistribuicaoFrete();
  // The related documents of a category that relates them, found among the company's e-documents.
  void GravaDocumentosRelacionados(double nota);
  // The purchase orders of the import, one "year/number" a line (filled by the references when they
  // come; hidden and disabled), and whether they are direct orders.
  ui::TMemo* Memo_OrdemCompra;
  // The material's cost in the listed orders into the distribution of its direct-application row,
  // unless the material already has distribution rows.
  void DistribuiCustoOrdemCompra(const QString& material);
  // Posting: the distribution of every direct-application row from the listed orders, when the
  // distribution is still empty.
  void GeraDistribuicaoOrdemCompra();
  // ---- the titles' and distribution's editing (U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Financeiro.cpp)
  ui::TcxButton *sbInserirTitulo, *sbExcluirTitulo, *BIncluirDistribuicao, *BExcluirDistribuicao;
  // A CT-e's manual title: 0.00 of the sender, due at the issue date, for the user to complete.
  void sbInserirTituloClick(ui::TComponent* Sender);
  void sbExcluirTituloClick(ui::TComponent* Sender);
  // A title's supplier typed: its name, or "Fornecedor não existe!".
  void RxMTitulosfornecedorChange();
  // A distribution line of the current product row, 0.00, for the user to complete.
  void cxGrid2DBTableView1FornedeorPropertiesButtonClick();
  void BIncluirDistribuicaoClick(ui::TComponent* Sender);
  void BExcluirDistribuicaoClick(ui::TComponent* Sender);
  // A line's account or cost object typed: its description, or "Conta Contábil não existe!" /
  // "Objeto de Custo não existe!".
  void RxMDistribuicaoCustoCodigoContaContabilChange();
  void RxMDistribuicaoCustoCodigoObjetoCustoChange();
  // The titles' inserting, editing and deleting switched on or off (a carrier's fixed plan: off).
  void habilitaEdicaoTitulos(bool habilita);
  // "&Imprimir Divergencias" (hidden here): the company's import divergences of today, previewed.
  void B_NovoClick(ui::TComponent* Sender) override;
  data::Query Q_Divergencia;
  // The DANFE comes from the e-document middleware through the inbound list's connection (the hand-over
  // the list registers); without a list it is refused naming that connection.
  void btnPreviewClick(ui::TComponent* Sender);

  // Confirms the typed category: its settings and, the first time, the per-item resolution.
  void edt_CategoriaEntradaExit();
  // Fills the product grid from the document: learned mappings, or the automatic tax rules while they
  // are in force for the entry date. A failure empties the grid, so the category can be confirmed again.
  void buscaDeParaCategoria();
  // Shows or hides the product grid's column of a field.
  void mostraColunaProduto(const char* campo, bool visivel);
  // The product grid's columns; a grid let go of its list (the unattended run's) lays its view out
  // again when it is given one, not at every change.
  void defineColunasProduto(std::vector<ui::TColumn> colunas);
  void HabilitaDesabilitaImpostoEntradaAutomatico();
  // A CT-e's titles rebuilt when the category is confirmed: by the carrier's instalment plan when the
  // category and the company ask for it, else from the CT-e's billing (an element without vOrig makes
  // no title). Advances taken in at loading are dropped.
  void geraTitulosAutomaticos();
  // The entry date as typed ("" while empty).
  QString textoDataEntrada() const;

  // The document's titles to pay, less the advances already taken into the import.
  void GeraTitulosDocumento();
  // The sender's open advances and the question whether to take them into the import's titles.
  void PerguntaAdiantamentos();
  void CarregaDocumentosRelacionados();
  double TotalAdiantamentos();

  // ---- the product grid's material data and checks
  // The current row's material set: name, stock and purchase units, warehouse and direct application
  // for the company, and the conversion factor of the purchase unit, then of the document's unit. A
  // material not available raises "Material não existe ou está bloqueado!" with the row's material cleared.
  void RxMemoryDataProdutoParaChange();
  // The factor of the material's unit (V_CONVERSAO_UNIDADE) into the current row, when registered.
  void AtualizaFatorConversao(double CodigoMaterial, const QString& UnidadeDANFE);
  // A factor set: purchase quantity = the document's, converted quantity = quantity x factor (3 decimals).
  void RxMemoryDataFatorConversaoChange();
  // Every row with a material takes its material data again; a material not found is said and cleared
  // (raised in the unattended import).
  void CarregaDadosMaterial();
  void validaUnidadeMedida(const QString& unidade_medida);
  // The current row's entry CFOP against the document's (NF-e) or the sender's state (CT-e).
  void VerificaExcecaoCFOP();

  // ---- typing in the product grid (U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Edicao.cpp)
  // The lists behind the grids' buttons, by kind: 0 material, 1 entry CFOP, 2 ICMS, 3 IPI, 4 PIS/COFINS,
  // 5 warehouse, 6 supplier, 7 unit, 10 storage shipment. The first column of the row chosen in the
  // global lookup, or "" when nothing was chosen.
  QString PesquisaCampoGrid(int Tipo);
  // The button of a product-grid column: the chosen value written into the current row.
  void cxGrid1DBBandedTableView1CellButtonClick(int Coluna);
  // F3 in a cell runs its column's button (an NF-e without the automatic rules).
  void cxGrid1DBBandedTableView1EditKeyDown(int Coluna, int& Key);
  // The entry CFOP list of the current row (ExisteRegraNFE: restricted by the document's first digit).
  void DefineRegraCFOP();
  // The checks and reactions of the typed values; they do nothing for rows the form builds itself.
  void RxMemoryDataCfopParaValidate();
  void RxMemoryDataIcmsParaValidate();
  void RxMemoryDataIcmsParaChange();
  void RxMemoryDataIpiParaValidate();
  void RxMemoryDataIpiParaChange();
  void RxMemoryDataCofinsParaValidate();
  void RxMemoryDataCofinsParaChange();
  void RxMemoryDataReducaoIcmsValidate();
  void RxMemoryDataNotaRemessaValidate();
  void RxMemoryDataUnidadeMaterialValidate();
  // The rule viewer over the current row's three rules.
  void btnVisualizaRegrasImpostosClick(ui::TComponent* Sender);

  // ---- references of the import (U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Referencias.cpp)
  ui::TGroupBox *gbOrdemCompra, *gbBoletimOcorrencia, *gbOrdemCompraAnimais, *gbContratoDespesas, *GRB_RegraFinanceira;
  ui::TcxGridDBTableView *view_OC, *view_BoletimOcorrencia, *view_OrdCompAnimais;
  data::DataSource DS_RxMemoryOrdemCompra{&RxMemoryOrdemCompra}, DS_RxMemoryBO{&RxMemoryBO},
      DS_RxMemoryOcAnimais{&RxMemoryOcAnimais};
  ui::TcxButton *b_add_ordem, *b_exclui_ordem, *btnAdicionaBO, *btnExcluiBO, *btnAdicionaOcAnimais, *btnExcluiOcAnimais;
  ui::TSpeedButton *btnContrato, *btnParcela;
  ui::TEdit *edtContrato, *edtParcela;
  ui::TLabel *txtContrato, *txtValor;
  ui::TcxDateEdit* edtDataVencimento;
  // "Reembolso" (R) or "Compensação" (C).
  ui::TRadioGroup* cxDB_RegraFinanceira;
  ui::TPanel *pnlDocRefNaoEncontrado, *pnlDocRefNaoEncontradoSaida;
  ui::TLabel* lblDocRefNaoEncontrado;

  void LimpaReferenciasCategoria();
  void ConfiguraReferenciasCategoria();
  // Once, after the first resolution: the listed orders handed over under keys 98 and 99 and the memo
  // rewritten from them.
  void AtualizaOrdensCompraClausulaIn();
  bool UtilizaNovaDevolucaoFinanceira();
  // An occurrence report linked to the invoice belongs to a sales order charged by card.
  bool BoletimPagoComCartao(double nota);
  // "year/number" in, the order's document number out ("" when there is no such order).
  QString RetornaNumeroOrdemCompra(const QString& ordem);
  void ListaOrdensCompraMemo();
  void verificaOrdemCompraDireta();
  void b_add_ordemClick(ui::TComponent* Sender);
  void b_exclui_ordemClick(ui::TComponent* Sender);
  void btnAdicionaBOClick(ui::TComponent* Sender);
  void btnExcluiBOClick(ui::TComponent* Sender);
  void btnAdicionaOcAnimaisClick(ui::TComponent* Sender);
  void btnExcluiOcAnimaisClick(ui::TComponent* Sender);
  void btnContratoClick(ui::TComponent* Sender);
  void edtContratoExit();
  void btnParcelaClick(ui::TComponent* Sender);
  void edtParcelaExit();
  void edtDataVencimentoExit();
  // The related documents' colours and the not-found panels (CT-e only).
  void cxGridDBTableView1CustomDrawCell(ui::TGridCell& Cell);
  // Posting: the references' checks before the transaction and their rows right after the header.
  void verificaReferencias();
  void gravaReferencias(double nota);

 private:
  // The controls as the form built them, for reiniciaDocumento.
  struct ControleInicial {
    QPointer<QWidget> controle;
    bool oculto, habilitado;
  };
  std::vector<ControleInicial> controlesIniciais_;
  std::vector<ui::TColumn> colunasProdutoIniciais_;
  QDate vencimentoInicial_;
  int regraFinanceiraInicial_ = -1;
  void guardaEstadoInicial();
  void editaLinha();
  bool ExcecaoUfCfop();
  void configuraGradeProdutos();
  framework::TF_PesquisaGlobal5* pesquisa_ = nullptr;  // owned by the form
  bool digitado(const char* campo) const;  // the field typed into or chosen for by the user, after loading
  QString listaCfop();
  bool cfopNaLista(const QString& cfop);
  void criaTabelas();
  void criaReferencias(QGridLayout* grupos);
  framework::TF_PesquisaGlobal5* pesquisaReferencias();
  QVariant pesquisaOrdens();
  void configuraGradesFinanceiras(QLayout* titulos, QLayout* distribuicao);
  QImage logotipo_;
  bool logotipoCarregado_ = false;
  void mostraPreenchimento();
  void resolveItemNFe(const net::XmlNode& det, int devolucao);
  void resolveLinhaCTe(int devolucao);
  void regrasAutomaticas(int devolucao, bool comRetido);
  // The tax rules found during one pass over the document's lines (buscaDeParaCategoria), by tax and
  // arguments: every line of the same arguments takes the rule the first one found. Null outside a pass.
  std::map<QString, QVariantList>* regrasDoPasso_ = nullptr;
  [[noreturn]] void semRegra(const QString& imposto, const QString& detalhe);
  QString descricaoCategoria() const;
  void verificaAntesDaGravacao();
  QString recusaDocumentoLancado();
  void gravaNota();
  void gravaItens(double nota);
  void gravaParametrosCte(double nota, const QString& descricao, const QVariantMap& item);
  void gravaFinanceiro(double nota);
  QStringList ordensListadas() const;
  // The listed orders' cost of a material, shared by commitment and cost object, into distribution
  // rows for the current grid row.
  void distribuiOrdens(const QString& material);
  void adicionaTitulo(const QVariant& valor, const QString& numero, const QVariant& vencimento, int aprovado);
};

// The drivers (ImportaDocumentoXml, ImportaMultiCTe, ImportaDocumentoNaoAssistido, ImportacaoNaoAssistida) and the DANFE
// hand-over are in ImportacaoDocumentoXml.h; the header-close hand-over in EntregaNotaImportada.h.

// "dd/mm/yyyy" from an XML date or date-time ("2026-12-14T09:30:00-03:00"); "//" when too short.
QString DataXmlParaTexto(const QString& data);

}  // namespace zorda::purchasing::xmlimport
