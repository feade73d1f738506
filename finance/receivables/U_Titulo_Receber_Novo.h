#pragma once
// TF_Titulo_Receber_Novo (F_Titulo_Receber_Novo), "Títulos a Receber": the receivable titles list. It
// holds the receivable title as every screen writes it: the cached-update query Q_Titulo_Receber (the
// MainTable of the list and of the title editor) with its update statements, and the dataset events
// that give a new title its defaults, check it before it is stored and tie it after. Other screens
// create it unseen, set its parameters and public fields, insert or open a title, drive the editor
// through "&Novo" and "&Altera" and free it; the window itself works as well when shown.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QColor>
#include <QDate>

namespace zorda::finance::receivables {

using zorda::framework::TF_EntryGrid2;
using zorda::ui::TComponent;

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;
class TF_Titulo_Receber_Inconsistencias;
extern ZORDA_RECEIVABLES_EXPORT zorda::ui::LibraryGlobal<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

// The 22 search fields, in the order of the field list.
ZORDA_RECEIVABLES_EXPORT const QStringList& camposPesquisaReceber();
// The operators the field list offers for a field (numbers and dates take no pattern; the period one).
ZORDA_RECEIVABLES_EXPORT QStringList operadoresCampoReceber(int campo);
// The status blocks of the three status texts (ABERTO, LIQUIDADO, VENCIDO), "S" or "N"; any other
// combination switches none.
ZORDA_RECEIVABLES_EXPORT QStringList blocosSituacao(const QString& aberto, const QString& liquidado, const QString& vencido);
// The ORDER BY list of the grid's sorted columns, in sort order: "NAME ASC" or "NAME DESC ", joined
// with ",". Names that are no grid field are refused.
struct ColunaOrdenada {
  QString campo;
  bool descendente = false;
};
ZORDA_RECEIVABLES_EXPORT QString ordenacaoGrid(const std::vector<ColunaOrdenada>& colunas, const QStringList& camposGrid);
// The colour of a row: black for a settled title, red for an open one due before today, else blue;
// white when selected.
ZORDA_RECEIVABLES_EXPORT QColor corTituloReceber(bool selecionado, const QDate& baixa, const QDate& vencimento, const QDate& hoje);

class ZORDA_RECEIVABLES_EXPORT TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
 public:
  explicit TF_Titulo_Receber_Novo(TComponent* owner);
  ~TF_Titulo_Receber_Novo() override;
  const char* className() const override { return "TF_Titulo_Receber_Novo"; }

  zorda::ui::TComboBox* DBLookupComboBox1;  // company
  zorda::ui::TComboBox* ComboBox1;          // search field
  zorda::ui::TComboBox* ComboBox2;          // operator
  zorda::ui::TEdit* Word_Search;
  zorda::ui::TRadioButton* RadioMaiuscula;
  zorda::ui::TRadioButton* RadioMinuscula;
  zorda::ui::TRadioButton* RadioIdentico;
  zorda::ui::TCheckBox* CheckBox1;  // "Abertos"
  zorda::ui::TCheckBox* CheckBox2;  // "Liquidados"
  zorda::ui::TCheckBox* CheckBox3;  // "Vencidos"
  zorda::ui::TPanel* pnlPeriodo;
  zorda::ui::TcxDateEdit* edtDataInicial;
  zorda::ui::TcxDateEdit* edtDataFinal;
  zorda::ui::TSpeedButton* B_Pesquisa;
  zorda::ui::TCheckBox* ToggleSwitchFiltros;  // "Opções de filtragem"
  zorda::ui::TSpeedButton* btnSelecionarTodos;
  zorda::ui::TSpeedButton* btnDesmarcarTodos;
  zorda::ui::TSpeedButton* btnInverterSelecao;
  zorda::ui::TSpeedButton* B_Reabertura;
  zorda::ui::TSpeedButton* B_Exportar;
  zorda::ui::TSpeedButton* B_Boleto;
  zorda::ui::TDBGrid* view_TituloReceber;

  zorda::data::Query Q_Titulo_Receber;
  zorda::data::DataSource DS_Titulo_Receber{&Q_Titulo_Receber};
  zorda::data::UpdateSql Upd_Titulo_Receber;
  zorda::data::Query Q_Empresa;
  zorda::data::DataSource DS_Empresa{&Q_Empresa};

  // Public fields (the interface other screens use).
  bool avulsa = false;
  double id_adiantamento_fornecedor = 0;
  double vSeqNotaSaida = 0;
  double vSeqPedido = 0;
  int BoletosNovos = 0;
  QString ImprimeVisualiza;
  QDate ImpressaoBoletoDataBase;
  QString ImpressaoBoletoJustificativa;
  int ImpressaoBoletoValorDocumento = 0;
  bool cte = false;
  double id_cte = 0;
  bool AdiantamentoFornecedorDetalhe = false;
  double telaAdiantamentoFornecedor = 0;
  bool ConsultaParametrosCobranca = false;
  bool consulta = false;
  int plano_contas_unificado = 0;
  // Set by the billing run's invoice form while it drives the list (its F_Faturamento_Nota_Saida exists).
  bool faturamentoNotaSaida = false;
  // The flag of the goods-return wizard that opened the list: the title stays in the wizard's
  // transaction (nullptr: no wizard).
  const bool* tituloDevolucao = nullptr;
  bool modoDevolucao() const { return tituloDevolucao && *tituloDevolucao; }

  void FormCreate(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) override;

  bool habilitarDataEmissao(zorda::data::DataSet& DataSet);
  int diasEmissaoTituloAvulso();
  void InsereInconsistencia(double sequencial_titulo_receber, const QString& msg);
  // The approval record of one title: refused until the list's actions are installed.
  void GeraRelatorio(double Chave, const QDate& Data, int GeraArquivo);
  // "E&xportar" (and the pop-up's "Exportar"): every row of the list into a comma-separated file.
  void B_ExportarClick(TComponent* Sender);
  // "&Boleto": the boletos of the checked titles.
  void B_BoletoClick(TComponent* Sender);
  // "&Imprime": the listing of the titles as the list shows them, previewed.
  void B_PrintClick(TComponent* Sender) override;
  // "&Reabertura" (hidden, disabled): a new manual title copying the current settled one, in the editor.
  void B_ReaberturaClick(TComponent* Sender);

  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void B_PesquisaClick(TComponent* Sender);
  void DBLookupComboBox1Click(TComponent* Sender);
  void ComboBox1Change(TComponent* Sender);
  void CheckBoxClick(zorda::ui::TCheckBox* clicado);
  void Word_SearchExit(TComponent* Sender);
  // The grid's sorted columns changed (in sort order).
  void ordenacaoMudou(const std::vector<ColunaOrdenada>& colunas);
  // A click on a column's header: sorts by it (ascending, then descending); with Shift the column is
  // added to the sorted ones. The check column is not sortable.
  void tituloClicado(int coluna, bool acrescenta);
  // "Opções de filtragem": off, the grid sorts through the query (grid mode); on, with every row
  // loaded, the view sorts them too.
  void aplicaModoGrade();
  // How other screens use the list: created unseen as its global instance, f run on it, the list freed
  // and the instance before it put back afterwards (also when f throws).
  static void comLista(TComponent* owner, const std::function<void(TF_Titulo_Receber_Novo&)>& f);
  // The titles of a company (0: every company) and key (0: by the status texts), every status, opened.
  void abreTitulos(const QVariant& empresa, const QVariant& chave);
  // The "Gerado" cell's button: the current title's inconsistencies in a form of their own.
  void mostraInconsistencias();
  // "Selecionar Todos" (1), "Desmarcar Todos" (0), "Inverter Seleção" (-1).
  void marcaTodos(int marca);
  // One check mark changed by hand.
  void marcaTitulo(bool marcado);

  double empresaEscolhida() const;
  TF_Titulo_Receber_Novo_Detalhe* editor() const { return editor_; }
  const QString& ordenacao() const { return OrdenacaoCxGrid; }
  bool selecionando() const { return vSelecao; }

  void Q_Titulo_ReceberBeforeOpen(zorda::data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterOpen(zorda::data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterInsert(zorda::data::DataSet& DataSet);
  void Q_Titulo_ReceberBeforePost(zorda::data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterPost(zorda::data::DataSet& DataSet);
  void Q_Titulo_ReceberAfterEdit(zorda::data::DataSet& DataSet);

 private:
  friend class TF_Titulo_Receber_Novo_Detalhe;
  void colocaOperador(const QString& bloco, const QString& operador);
  void aplicaPesquisa();
  void aplicaOrdenacao();
  QString sql_anterior;
  QString OrdenacaoCxGrid;
  std::vector<ColunaOrdenada> colunasOrdenadas_;
  bool vSelecao = false;
  bool fg_OrdenacaoGrid = false;
  QString CALCULO_FATURAMENTO;
  QString cxcampoGrid;
  TF_Titulo_Receber_Novo_Detalhe* editor_ = nullptr;
  TF_Titulo_Receber_Inconsistencias* inconsistencias_ = nullptr;
};

// The comma-separated text of the list's rows, header first, CR LF line ends: dates in the
// workstation's short form (with the time when there is one), the two values with two decimals and a
// point, nulls empty; a text holding a comma, a double quote or a line break is quoted (inner quotes
// doubled) so the columns stay in place. The cursor ends on the last row.
ZORDA_RECEIVABLES_EXPORT QString textoCsvTitulos(zorda::data::DataSet& titulos, const zorda::data::FormatSettings& formato);

// Installs into billing's invoice detail the title editor its "Adiciona&r Títulos" and "&Modificar
// Títu&los" open (PatchFaturamento at load; null again at LibExit).
ZORDA_RECEIVABLES_EXPORT void InstalaTitulosReceberNota(bool instala);
// Installs into the goods-return wizard the new title of its "&Título a Receber" (PatchFaturamento at
// load; removed at LibExit).
ZORDA_RECEIVABLES_EXPORT void InstalaTituloReceberDevolucao(bool instala);
// Puts (or takes away) the opener of the goods-return wizard's "&Baixa Título": the settlement screen
// (TF_Recebimento_Titulo) in its returns mode.
ZORDA_RECEIVABLES_EXPORT void InstalaLiquidacaoDevolucao(bool instala);

}  // namespace zorda::finance::receivables
