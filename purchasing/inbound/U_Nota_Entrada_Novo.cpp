/*
 * Lists the inbound invoices of one company and serves as the way into their header editor, the
 * eDoc manager and the XML import and Multi CTe pages. A search turns the criterion bar, period
 * and situation boxes into a comparison and parameters, puts the comparison into a copy of the
 * statement kept at creation, and reopens the list. The query's own events then switch the
 * statement's blocks before the open and set field formats after it. The editor works on this same
 * query through its data source, so new, change and delete all act on the list's current data.
 * FormCreate has to come before FormShow, because it keeps the unfiltered statement and creates
 * the editor.
 */
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include "edoc/U_eDoc.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/ExportacaoGrid.h"
#include "platform/data/storedproc.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "purchasing/xmlimport/ConexaoEDocImportacao.h"
#include "purchasing/xmlimport/U_Dados_XML_Novo.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo_sql.h"
#include "purchasing/xmlimport/EntregaNotaImportada.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

namespace {

const QString kTodas = QStringLiteral("<Todas>");
// The position in this list is the field's identity: it has to agree with Campo, with
// kColunasLista and with the column list a caller hands to criterio. A new entry in one needs its
// counterpart at the same place in the others.
const QStringList kCampos = {QStringLiteral("Documento"), QStringLiteral("Chave de Acesso"), QStringLiteral("Código Emitente"),
                             QStringLiteral("CPF/CNPJ Emitente"), QStringLiteral("Nome Emitente")};
// The first three become LIKE patterns in criterio. The others are written into the statement
// exactly as they stand here, so each has to be a valid SQL comparison operator. Two positions are
// used by number: 3 is "=", the usual choice, and 0 is "Contendo", chosen for the name field.
const QStringList kOperadores = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                 QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                 QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
// Columns of the list page by field box entry.
const char* const kColunasLista[] = {"N.NOTA_ENTRADA", "N.CHAVE_ACESSO_NFE",
                                     "DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)", "NVL(F.CGC, C.CGC)",
                                     "DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)"};
// Values are ComboCampo's item positions.
enum Campo { cDocumento = 0, cChave = 1, cCodigoEmitente = 2, cCnpj = 3, cNome = 4 };

// Translates the colour name that the situation procedure returns. A name outside the table, an
// empty one included, gives black, so an unexpected answer still leaves readable text.
QColor corDoNome(const QString& nome) {
  static const QHash<QString, QColor> cores{
      {QStringLiteral("clWindowText"), Qt::black}, {QStringLiteral("clBlack"), Qt::black},
      {QStringLiteral("clRed"), QColor(255, 0, 0)}, {QStringLiteral("clBlue"), QColor(0, 0, 255)},
      {QStringLiteral("clGreen"), QColor(0, 128, 0)}, {QStringLiteral("clOlive"), QColor(128, 128, 0)},
      {QStringLiteral("clGray"), QColor(128, 128, 128)}, {QStringLiteral("clMaroon"), QColor(128, 0, 0)},
      {QStringLiteral("clPurple"), QColor(128, 0, 128)}, {QStringLiteral("clNavy"), QColor(0, 0, 128)},
      {QStringLiteral("clTeal"), QColor(0, 128, 128)}, {QStringLiteral("clFuchsia"), QColor(255, 0, 255)}};
  return cores.value(nome, Qt::black);
}

}  // namespace

// Builds the controls first, then the queries with their statements and events, then the handlers.
// No query is opened here; that begins in FormCreate.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Nota_Entrada_Novo")) {
  setCaption(QStringLiteral("Notas Entrada"));
  resize(1280, 680);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* barra = new TPanel(this, ClientArea, QStringLiteral("pnlCriterio"));
  auto* hb = new QHBoxLayout(barra);
  Combo_Empresa = new TComboBox(this, barra, QStringLiteral("Combo_Empresa"));
  ComboCampo = new TComboBox(this, barra, QStringLiteral("ComboCampo"));
  ComboCampo->setItems(kCampos);
  ComboOperador = new TComboBox(this, barra, QStringLiteral("ComboOperador"));
  ComboOperador->setItems(kOperadores);
  ComboOperador->setItemIndex(3);
  Word_Search = new TEdit(this, barra, QStringLiteral("Word_Search"));
  Word_Search->setFixedWidth(280);
  // The content box types in upper case.
  QObject::connect(Word_Search, &QLineEdit::textEdited, Word_Search, [this](const QString& t) {
    // Only typing raises textEdited, so the setText below does not bring this handler back in.
    // setText sends the cursor to the end, hence the position taken before it and restored after;
    // without that, a correction in the middle of a word would continue at its end.
    const QString maiusculo = t.toUpper();
    if (maiusculo == t)
      return;
    const int cursor = Word_Search->cursorPosition();
    Word_Search->setText(maiusculo);
    Word_Search->setCursorPosition(cursor);
  });
  btnPesquisaEmitente = new TSpeedButton(this, barra, QStringLiteral("btnPesquisaEmitente"), QStringLiteral("..."));
  btnPesquisaEmitente->setHint(QStringLiteral("Pesquisar Emitente"));
  lblNomeEmitente = new TLabel(this, barra, QStringLiteral("lblNomeEmitente"), QString());
  btnLocaliza = new TSpeedButton(this, barra, QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"));
  btnLocaliza->setHint(QStringLiteral("Localizar os registros de Notas Fiscais"));
  for (QWidget* w : std::initializer_list<QWidget*>{Combo_Empresa, ComboCampo, ComboOperador, Word_Search,
                                                    btnPesquisaEmitente, lblNomeEmitente, btnLocaliza})
    hb->addWidget(w);
  hb->addStretch();
  layout->addWidget(barra);

  BtneDoc = new TSpeedButton(this, ToolBar1, QStringLiteral("BtneDoc"), QStringLiteral("e&Doc"));
  BtneDoc->setHint(QStringLiteral("Abrir gerenciador eDoc"));
  ToolBar1->addControl(BtneDoc, 5);
  ImportaXML1 = new TMenuItem(this, PopupMenu1, QStringLiteral("ImportaXML1"), QStringLiteral("Importa XML"));
  eDoc1 = new TMenuItem(this, PopupMenu1, QStringLiteral("eDoc1"), QStringLiteral("eDoc"));

  pgPrincipal = new TPageControl(this, ClientArea, QStringLiteral("pgPrincipal"));
  tsNotasEntrada = new TTabSheet(this, pgPrincipal, QStringLiteral("tsNotasEntrada"), QStringLiteral("Notas de Entrada"));
  tsImportacaoXML = new TTabSheet(this, pgPrincipal, QStringLiteral("tsImportacaoXML"), QStringLiteral("Importação XML"));
  tsMultiCTe = new TTabSheet(this, pgPrincipal, QStringLiteral("tsMultiCTe"), QStringLiteral("Multi CTe"));
  layout->addWidget(pgPrincipal, 1);

  auto* pagina = new QVBoxLayout(tsNotasEntrada);
  auto* filtros = new QHBoxLayout();
  lblPeriodoEntrada = new TLabel(this, tsNotasEntrada, QStringLiteral("lblPeriodoEntrada"), QStringLiteral("Período Entrada"));
  DataInicialEd = new TDateTimePicker(this, tsNotasEntrada, QStringLiteral("DataInicialEd"));
  DataFinalEd = new TDateTimePicker(this, tsNotasEntrada, QStringLiteral("DataFinalEd"));
  lblSituacao = new TLabel(this, tsNotasEntrada, QStringLiteral("lblSituacao"), QStringLiteral("Situação"));
  cbAbertas = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbAbertas"), QStringLiteral("* Abertas"));
  cbAdvertencias = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbAdvertencias"), QStringLiteral("* Advertências"));
  cbDivergentes = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbDivergentes"), QStringLiteral("* Divergentes"));
  cbCanceladas = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbCanceladas"), QStringLiteral("* Canceladas"));
  cbDenegadas = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbDenegadas"), QStringLiteral("* Denegadas"));
  cbFechadas = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbFechadas"), QStringLiteral("* Fechadas"));
  cbAgAnalise = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbAgAnalise"), QStringLiteral("* Ag. Análise"));
  cbAnalisado = new TCheckBox(this, tsNotasEntrada, QStringLiteral("cbAnalisado"), QStringLiteral("* Analisado"));
  // The situations shown by default. FormShow gives the first open the same five as "S" parameters
  // without reading the boxes, so a change here has to be repeated there.
  for (TCheckBox* c : {cbAbertas, cbAdvertencias, cbDivergentes, cbAgAnalise, cbAnalisado})
    c->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{lblPeriodoEntrada, DataInicialEd, DataFinalEd, lblSituacao, cbAbertas,
                                                    cbAdvertencias, cbDivergentes, cbCanceladas, cbDenegadas, cbAgAnalise,
                                                    cbAnalisado, cbFechadas})
    filtros->addWidget(w);
  filtros->addStretch();
  pagina->addLayout(filtros);
  view_NotasEntrada = new TcxGridDBTableView(this, tsNotasEntrada, QStringLiteral("view_NotasEntrada"));
  view_NotasEntrada->ReadOnly = true;
  std::vector<TColumn> colunas{
      readOnlyColumn("CODIGO_EMPRESA", "Emp.", 40), readOnlyColumn("CODIGO_MODELO_DOCUMENTO", "Mod.", 40),
      readOnlyColumn("ESPECIE", "Esp.", 40), readOnlyColumn("SERIE", "Série", 40),
      readOnlyColumn("NOTA_ENTRADA", "Documento", 80), readOnlyColumn("DESC_SITUACAO", "Situação", 100),
      readOnlyColumn("DESC_FORMA_EMISSAO", "Modo", 80), readOnlyColumn("SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 60),
      readOnlyColumn("CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70), readOnlyColumn("NOME_CLIENTE_FORNECEDOR", "Razão Social", 200),
      readOnlyColumn("DATA_EMISSAO", "Emissão", 80), readOnlyColumn("DATA_ENTRADA", "Entrada", 80),
      readOnlyColumn("VALOR_TOTAL", "Valor Total", 90), readOnlyColumn("CHAVE_ACESSO_NFE", "Chave de Acesso", 300),
      readOnlyColumn("CRIACAO", "Criação", 140), readOnlyColumn("IMPORTADA_D", "Importada", 60),
      readOnlyColumn("ULTIMO_EVENTO", "MDe", 140), readOnlyColumn("MultiCte", "Multi Cte", 60),
      readOnlyColumn("SITUACAO", "SITUACAO", 0), readOnlyColumn("SEQUENCIAL_NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", 0),
      readOnlyColumn("MDE", "MDE", 0)};
  // The last three of the 21 columns, positions 18 to 20, are hidden: they carry the row's
  // situation code, key and MDE state, not something to read. A visible column added to the list
  // has to go before them, or it would be hidden in place of one of these.
  for (size_t i = colunas.size() - 3; i < colunas.size(); ++i)
    colunas[i].Visible = false;
  for (TColumn& c : colunas)
    if (c.FieldName == QLatin1String("ULTIMO_EVENTO")) {
      // Makes the whole column a button column; view_NotasEntradaCustomDrawCell then decides row
      // by row whether the button is drawn.
      c.CellButton = true;
      c.ButtonHint = QStringLiteral("Histórico de Manifesto");
    }
  view_NotasEntrada->setColumns(colunas);
  view_NotasEntrada->setDataSource(&DS_Nota_Entrada);
  pagina->addWidget(view_NotasEntrada, 1);
  btn_ExportaExcelNotaEntrada = new TSpeedButton(this, tsNotasEntrada, QStringLiteral("btn_ExportaExcelNotaEntrada"),
                                                 QStringLiteral("Exportar para Excel"));
  btn_ExportaExcelNotaEntrada->setHint(QStringLiteral("Exportar para Excel"));
  pagina->addWidget(btn_ExportaExcelNotaEntrada);
  cxGridTV = view_NotasEntrada;

  for (zorda::data::Query* q : {&Q_Nota_Entrada, &Q_Empresa, &Q_ConfigZorda, &Q_NotaEntradaParametro, &qryFluxoEntrada,
                                &Q_BuscaNFOrigem})
    q->setConnection(&DataModule_Library->Database1);
  Q_Nota_Entrada.name = QStringLiteral("Q_Nota_Entrada");
  // Changes are held in the dataset and written through the insert, update and delete statements
  // of Upd_Nota_Entrada, set just below.
  Q_Nota_Entrada.setCachedUpdates(true);
  Q_Nota_Entrada.sql().setText(QString::fromUtf8(sql::kNotaEntrada));
  Upd_Nota_Entrada.insertSql().setText(QString::fromUtf8(sql::kInsert));
  Upd_Nota_Entrada.modifySql().setText(QString::fromUtf8(sql::kUpdate));
  Upd_Nota_Entrada.deleteSql().setText(QString::fromUtf8(sql::kDelete));
  Q_Nota_Entrada.setUpdateObject(&Upd_Nota_Entrada);
  Q_Empresa.sql().setText(QString::fromUtf8(sql::kEmpresa));
  Q_ConfigZorda.sql().setText(QString::fromUtf8(sql::kConfigZorda));
  Q_NotaEntradaParametro.sql().setText(QString::fromUtf8(sql::kNotaEntradaParametro));
  qryFluxoEntrada.sql().setText(QString::fromUtf8(sql::kFluxoEntrada));
  Q_BuscaNFOrigem.sql().setText(QString::fromUtf8(sql::kBuscaNFOrigem));

  // These callbacks hold the form's address, which is why the destructor takes them off again.
  // beforeOpen may still change the statement's text; afterOpen works on the fields the open has
  // produced.
  Q_Nota_Entrada.beforeOpen = [this](DataSet& ds) { Q_Nota_EntradaBeforeOpen(ds); };
  Q_Nota_Entrada.afterOpen = [this](DataSet& ds) { Q_Nota_EntradaAfterOpen(ds); };
  Q_Nota_Entrada.beforeDelete = [this](DataSet& ds) { Q_Nota_EntradaBeforeDelete(ds); };
  Q_Nota_Entrada.afterInsert = [this](DataSet& ds) { Q_Nota_EntradaAfterInsert(ds); };
  Q_Nota_Entrada.beforePost = [this](DataSet& ds) { Q_Nota_EntradaBeforePost(ds); };
  Q_Nota_Entrada.afterPost = [this](DataSet& ds) { Q_Nota_EntradaAfterPost(ds); };
  Q_Nota_Entrada.afterScroll = [this](DataSet& ds) { Q_Nota_EntradaAfterScroll(ds); };

  B_Novo->OnClick = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::B_NovoClick);
  Novo1->OnClick = B_Novo->OnClick;
  btnLocaliza->OnClick = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::btnLocalizaClick);
  ImportaXML1->OnClick = btnLocaliza->OnClick;
  BtneDoc->OnClick = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::BtneDocClick);
  eDoc1->OnClick = BtneDoc->OnClick;
  btn_ExportaExcelNotaEntrada->OnClick =
      bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick);
  ComboCampo->OnChange = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::ComboCampoCloseUp);
  ComboOperador->OnChange = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::ComboOperadorCloseUp);
  Combo_Empresa->OnChange = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp);
  Word_Search->OnChange = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::Word_SearchChange);
  Word_Search->OnExit = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::Word_SearchExit);
  btnPesquisaEmitente->OnClick = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick);
  view_NotasEntrada->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  pgPrincipal->OnChange = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::pgPrincipalChange);
  view_NotasEntrada->OnCustomDrawCell =
      bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::view_NotasEntradaCustomDrawCell);
  view_NotasEntrada->OnCellButtonClick = [this](TComponent* s, int) { view_NotasEntradaULTIMO_EVENTOPropertiesButtonClick(s); };
  criaPaginasImportacao();
}

// The order matters. The components go first, while the queries they are bound to still exist. The
// callbacks are then cleared because the member queries are destroyed after this body ends, and a
// close or scroll at that point would otherwise call into a form that is already partly gone.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() {
  destroyComponents();
  Q_Nota_Entrada.beforeOpen = nullptr;
  Q_Nota_Entrada.afterOpen = nullptr;
  Q_Nota_Entrada.beforeDelete = nullptr;
  Q_Nota_Entrada.afterInsert = nullptr;
  Q_Nota_Entrada.beforePost = nullptr;
  Q_Nota_Entrada.afterPost = nullptr;
  Q_Nota_Entrada.afterScroll = nullptr;
}

// ---- lifecycle

void TF_Nota_Entrada_Novo::FormCreate(TComponent* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // The configuration decides whether the screen works at all: null and 0 both mean off. The
  // answer is kept in vAtivaCadNotaEntrada, by which FormShow skips the preparation of the list
  // and FormDestroy skips the release of what was not created.
  const QVariant ativa = RetornaConfig(QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA"));
  if (!ativa.isNull() && ativa.toDouble() != 0) {
    vAtivaCadNotaEntrada = true;
    SQLOriginalNotaEntrada = Q_Nota_Entrada.sql().text();
    MainTable = &Q_Nota_Entrada;
    // The editor is created once over the list's data source and reused for each invoice until
    // FormDestroy frees it. It exists before the import delivery is registered.
    F_Nota_Entrada_Detalhe_Novo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Novo>(this, &DS_Nota_Entrada);
    registraEntregaImportacao();
    abrePaginasImportacao();
    // The XML source dialog lives as long as the list.
    zorda::purchasing::xmlimport::F_Dados_XML_Novo = zorda::ui::create<zorda::purchasing::xmlimport::TF_Dados_XML_Novo>(this);
  } else {
    vAtivaCadNotaEntrada = false;
    MessageDlg(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro "
                              "\"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Close does not leave this method: the company and parameter queries below run in this case
    // too.
    Close();
  }
  Q_Empresa.open();
  // The first company of the query, or the current company when the query is empty or gives no
  // positive code. It serves here just to read the parameter that shows or hides the analysis
  // boxes.
  double empresa = Q_Empresa.isEmpty() ? 0 : Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  if (!(empresa > 0))
    empresa = RetornaEmpresa().toDouble();
  Q_NotaEntradaParametro.close();
  Q_NotaEntradaParametro.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_NotaEntradaParametro.open();
  const bool console =
      !Q_NotaEntradaParametro.isEmpty() && Q_NotaEntradaParametro.fieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).asFloat() == 1;
  // "* Fechadas" follows the analysis boxes in the layout, so hiding them moves it into their place.
  cbAgAnalise->setVisible(console);
  cbAnalisado->setVisible(console);
  // Both are closed again because their rows were needed for this one decision; FormShow reopens
  // the companies and the list's AfterOpen the parameters.
  Q_Empresa.close();
  Q_NotaEntradaParametro.close();
}

void TF_Nota_Entrada_Novo::FormShow(TComponent* Sender) {
  vLimpaMemo = true;
  if (vAtivaCadNotaEntrada) {
    // From here the criterion bar is put back to its starting state: document field, emitter name
    // and button hidden, wide content box. These belong together, as ComboCampoCloseUp sets the
    // same controls when the field changes.
    AlinhaBotoes(ToolBar1);
    pgPrincipal->setActivePage(tsNotasEntrada);
    lblNomeEmitente->setVisible(false);
    btnPesquisaEmitente->setVisible(false);
    Word_Search->setFixedWidth(280);
    const QDate hoje = RetornaDataServidor().date();
    // The period runs from 60 days before the server's date up to that date. On 31 March of a
    // common year it starts on 30 January.
    DataInicialEd->setDate(hoje.addDays(-60));
    DataFinalEd->setDate(hoje);
    ComboCampo->setItemIndex(cDocumento);
    Q_ConfigZorda.close();
    Q_ConfigZorda.open();
    vCalculoFaturamento = Q_ConfigZorda.isEmpty() ? QString() : Q_ConfigZorda.fieldByName(QStringLiteral("CALCULO_FATURAMENTO")).asString();
    // Each box has two letters that must not be mixed up. The first is what the procedure is asked
    // for; the second is what the list's SITUACAO column holds and what cores_ is keyed by. "D"
    // asks for the open situation, whose colour is stored under "A", while the colour asked for
    // with "I" is stored under "D", the divergent one.
    const struct {
      TCheckBox* caixa;
      const char* codigo;
      const char* situacao;
    } caixas[] = {{cbAbertas, "D", "A"},    {cbAdvertencias, "V", "V"}, {cbDivergentes, "I", "D"}, {cbCanceladas, "C", "C"},
                  {cbDenegadas, "R", "R"},  {cbFechadas, "F", "F"},     {cbAgAnalise, "O", "O"},   {cbAnalisado, "L", "L"}};
    for (const auto& c : caixas) {
      zorda::data::StoredProc sp(&DataModule_Library->Database1);
      sp.setProcedureName(QStringLiteral("ZORDA_NFE.DESCRICAO_SITUACAO_TELAS"));
      // One parameter serves both ways: the letter goes in and the caption for the box comes back
      // in its place.
      sp.params().createParam(QStringLiteral("SITUACAO"), zorda::data::FieldType::String,
                              zorda::data::ParamDirection::InputOutput).setAsString(QLatin1String(c.codigo));
      sp.params().createParam(QStringLiteral("COR_LABEL"), zorda::data::FieldType::String, zorda::data::ParamDirection::Output);
      sp.execProc();
      c.caixa->setText(sp.paramByName(QStringLiteral("SITUACAO")).asString());
      const QColor cor = corDoNome(sp.paramByName(QStringLiteral("COR_LABEL")).asString());
      QPalette pal = c.caixa->palette();
      pal.setColor(QPalette::WindowText, cor);
      c.caixa->setPalette(pal);
      // Kept for the grid, so that a row is written in the same colour as the box of its
      // situation.
      cores_.insert(QLatin1String(c.situacao), cor);
    }
    Q_Empresa.close();
    Q_Empresa.open();
    QStringList nomes;
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
      nomes << Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    // With signals blocked, filling the box does not reach Combo_EmpresaCloseUp, which would click
    // Localiza before the list's parameters are set.
    Combo_Empresa->blockSignals(true);
    Combo_Empresa->setItems(nomes);
    Combo_Empresa->blockSignals(false);
    // Has to come before the parameters, since CODIGO_EMPRESA is read back from the box. If the
    // current company is not among those listed, nothing is selected and the parameter becomes 0.
    selecionaEmpresa(RetornaEmpresa().toDouble());
    auto& p = Q_Nota_Entrada;
    p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresaSelecionada());
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"})
      p.paramByName(QLatin1String(s)).setAsString(QStringLiteral("S"));
    for (const char* s : {"FECHADA", "CANCELADA", "DENEGADA"})
      p.paramByName(QLatin1String(s)).setAsString(QStringLiteral("N"));
    // CHAVE 0 together with ELIMINAR_FILTRO_DATA 0 is the combination for which
    // Q_Nota_EntradaBeforeOpen switches on both DATA and PERIODO, so this opening is limited by
    // the two dates.
    p.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    p.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(DataInicialEd->Date(), QTime()));
    p.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(DataFinalEd->Date(), QTime()));
    p.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(0);
    // Receives a type here but no value.
    p.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setDataType(zorda::data::FieldType::Float);
    // The parameters above have to be complete before this call, since the code after it already
    // reads the list's rows.
    TF_EntryGrid2::FormShow(Sender);
    // The switch's block commits on its own: inside an import's save (its unit-cost pass prepares the
    // list again) it would commit the half-saved invoice, and the switch is already on while the list
    // is open.
    if (!DataModule_Library->Database1.inTransaction()) {
      auto bloco = novaQuery(QString::fromUtf8(sql::kSetNotaSuprimento));
      // 1 switches on; FormDestroy runs the same block with 0.
      bloco->paramByName(QStringLiteral("VALOR")).setAsFloat(1);
      bloco->execSql();
    }
    vFluxoEntrada.clear();
    if (!Q_Nota_Entrada.isEmpty()) {
      // The flow is read for the company of the list's first row, so the list is moved there and
      // put back on the row it was on. With an empty list, or no row from the query, vFluxoEntrada
      // stays an empty text.
      const auto marca = Q_Nota_Entrada.bookmark();
      Q_Nota_Entrada.first();
      qryFluxoEntrada.close();
      qryFluxoEntrada.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Q_Nota_Entrada.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
      qryFluxoEntrada.open();
      vFluxoEntrada = qryFluxoEntrada.isEmpty() ? QString() : qryFluxoEntrada.field(0).asString();
      qryFluxoEntrada.close();
      Q_Nota_Entrada.gotoBookmark(marca);
    }
    v_AprovacaoTituloPagar = false;
    auto q = novaQuery(QString::fromUtf8(sql::kParametrosVenda));
    // These settings are those of the current company, not of the one chosen in the box. Without a
    // row, both numbers become 0 and the Multi CTe page is hidden.
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
    q->open();
    utiliza_nfe = q->isEmpty() ? 0 : int(q->fieldByName(QStringLiteral("UTILIZA_NFE")).asFloat());
    tipo_ambiente = q->isEmpty() ? 0 : int(q->fieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).asFloat());
    tsMultiCTe->setTabVisible(!q->isEmpty() && q->fieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")).asFloat() == 1);
  }
  mostraPaginasImportacao();
}

void TF_Nota_Entrada_Novo::FormDestroy(TComponent* Sender) {
  // With the screen switched off, FormCreate made no editor and registered no delivery, so there
  // is nothing to undo.
  if (!vAtivaCadNotaEntrada)
    return;
  TF_EntryGrid2::FormDestroy(Sender);
  fechaPaginasImportacao();
  auto bloco = novaQuery(QString::fromUtf8(sql::kSetNotaSuprimento));
  bloco->paramByName(QStringLiteral("VALOR")).setAsFloat(0);
  bloco->execSql();
  // The import delivery is withdrawn first and the global cleared next, and only then is the
  // editor freed. In any other order an import or a user of the global could reach an editor that
  // no longer exists.
  if (TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo) {
    xmlimport::RegistraEntregaNotaImportada(std::nullopt);
    F_Nota_Entrada_Detalhe_Novo = nullptr;
    d->Free();
  }
}

// ---- company box

double TF_Nota_Entrada_Novo::codigoEmpresaSelecionada() const {
  // Returns 0 for "no company": nothing selected, companies not open, or a name that is not found.
  // btnLocalizaClick and B_NovoClick test for that 0 before going on. The code is looked up by the
  // name shown, because the box holds names and no codes.
  const int i = Combo_Empresa->ItemIndex();
  if (i < 0 || !Q_Empresa.isActive())
    return 0;
  auto& q = const_cast<zorda::data::Query&>(Q_Empresa);
  const QVariant v = q.lookup(QStringLiteral("RAZAO_SOCIAL"), Combo_Empresa->Text(), QStringLiteral("CODIGO_EMPRESA"));
  return v.isNull() ? 0 : v.toDouble();
}

void TF_Nota_Entrada_Novo::selecionaEmpresa(double codigo) {
  // Selects by code without starting a search, as the signals are blocked around the change. An
  // unknown code leaves the box with no selection, after which codigoEmpresaSelecionada gives 0.
  // The closing locate keeps the company query on the same row as the box.
  if (!Q_Empresa.isActive())
    Q_Empresa.open();
  const QVariant nome = Q_Empresa.lookup(QStringLiteral("CODIGO_EMPRESA"), codigo, QStringLiteral("RAZAO_SOCIAL"));
  Combo_Empresa->blockSignals(true);
  Combo_Empresa->setItemIndex(nome.isNull() ? -1 : int(Combo_Empresa->Items().indexOf(nome.toString())));
  Combo_Empresa->blockSignals(false);
  Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
}

// Black for a situation that FormShow has not stored a colour for.
QColor TF_Nota_Entrada_Novo::corSituacao(const QString& situacao) const { return cores_.value(situacao, Qt::black); }

// ---- query events

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen(DataSet&) {
  // Read before the blocks move: switching DATA off and on again keeps its parameters' values.
  const double chave = Q_Nota_Entrada.paramByName(QStringLiteral("CHAVE")).asFloat();
  // A null ELIMINAR_FILTRO_DATA counts as "no period", the same as 1. The period applies only when
  // CHAVE is 0 and this parameter is really 0: the first opening sets 0 and 0 and gets it, a
  // search by access key sets 1 here and does not.
  const zorda::data::Param& eliminar = Q_Nota_Entrada.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA"));
  const bool periodo = chave == 0 && !eliminar.isNull() && eliminar.asFloat() == 0;
  // Written back only when the blocks change: the same text keeps the statement already prepared.
  const QString atual = Q_Nota_Entrada.sql().text();
  // The text of the last Localiza, opened as it was set: its blocks are those asked here.
  if (chave == 0 && periodo == periodoLocalizado_ && atual == textoLocalizado_)
    return;
  const QString texto = textoComBlocos(atual, chave, periodo);
  if (texto != atual)
    Q_Nota_Entrada.sql().setText(texto);
}

// Returns the statement with its optional blocks set: DATA when chave is 0, CHAVE otherwise, and
// PERIODO besides when the period applies. It changes neither the query nor the text passed in, so
// textoLocaliza can work out beforehand what BeforeOpen would ask for.
QString TF_Nota_Entrada_Novo::textoComBlocos(const QString& texto, double chave, bool periodo) {
  // The same few texts come back on every search: each switched once.
  const QString chaveMemo = QString(QLatin1Char(chave == 0 ? '0' : '1')) + QLatin1Char(periodo ? '1' : '0') + texto;
  // The memo's key is two flags followed by the whole text. A listing by period is stored under
  // "01" plus the text, one without a period under "00", so the same statement can be held in
  // several forms.
  if (const auto i = blocos_.constFind(chaveMemo); i != blocos_.cend())
    return i.value();
  // Emptying the memo costs nothing but working the texts out again; the limit keeps it from
  // growing with each new criterion text.
  if (blocos_.size() >= 16)
    blocos_.clear();
  QString t = AtivaBlocoSQLTexto(texto, {QStringLiteral("DATA"), QStringLiteral("PERIODO")}, false);
  t = AtivaBlocoSQLTexto(t, {chave == 0 ? QStringLiteral("DATA") : QStringLiteral("CHAVE")}, true);
  // PERIODO repeats what DATA asks while the period applies, in a form the database can answer from
  // the company and entry-date index (the "or" of DATA keeps it from doing so).
  if (periodo)
    t = AtivaBlocoSQLTexto(t, {QStringLiteral("PERIODO")}, true);
  blocos_.insert(chaveMemo, t);
  return t;
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(DataSet& ds) {
  if (!Q_ConfigZorda.isActive())
    Q_ConfigZorda.open();
  Q_NotaEntradaParametro.close();
  const double empresa = codigoEmpresaSelecionada();
  // The parameters follow the company in the box and fall back on the current one when none is
  // selected.
  Q_NotaEntradaParametro.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa > 0 ? empresa : RetornaEmpresa().toDouble());
  Q_NotaEntradaParametro.open();
  // The company's document number mask is used only for this country code and when a parameter row
  // exists. It is set for display and for editing alike, so the editor and the list show the
  // number in the same form.
  if (!Q_ConfigZorda.isEmpty() && Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 5860 &&
      !Q_NotaEntradaParametro.isEmpty()) {
    const QString mascara = Q_NotaEntradaParametro.fieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).asString();
    ds.fieldByName(QStringLiteral("NOTA_ENTRADA")).setDisplayFormat(mascara);
    ds.fieldByName(QStringLiteral("NOTA_ENTRADA")).setEditMask(mascara);
  }
  for (const char* f : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                        "VALOR_SERVICO", "VALOR_TITULO"})
    ds.fieldByName(QLatin1String(f)).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  for (const char* f : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
    ds.fieldByName(QLatin1String(f)).setDisplayFormat(QStringLiteral(",0.00"));
  // Groups the 44 digits of an access key. The 0 in the mask's second part keeps the separators
  // out of the stored value, which fits criterio, where a typed key is also reduced to its digits.
  ds.fieldByName(QStringLiteral("CHAVE_ACESSO_NFE"))
      .setEditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(DataSet& ds) {
  // Runs for a delete on the list, whoever asks for it. The first column of the answer is taken as
  // a number, and anything above 0 stops the delete: Abort leaves by exception, so the row stays.
  auto q = novaQuery(QString::fromUtf8(sql::kOrdemCompraEntregue));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(ds.fieldValue(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")));
  q->open();
  if (q->field(0).asFloat() > 0) {
    MessageDlg(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES"
                              " DE EXCLUIR A NOTA"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

// ---- Localiza

void TF_Nota_Entrada_Novo::btnLocalizaClick(TComponent*) {
  // One button serves three pages, so what is searched depends on the page in front.
  if (pgPrincipal->ActivePage() == tsNotasEntrada) {
    localizaNotas();
    return;
  }
  // The import and Multi CTe pages (U_Nota_Entrada_Novo_Importacao.cpp) begin with the company check.
  if (codigoEmpresaSelecionada() == 0) {
    MessageBox(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
    // The current company is put in the box, but no search is made: the user sees the choice first
    // and asks again.
    selecionaEmpresa(RetornaEmpresa().toDouble());
    Combo_Empresa->setFocus();
    return;
  }
  if (pgPrincipal->ActivePage() == tsImportacaoXML)
    localizaImportacao();
  else
    localizaMultiCTe();
}

void TF_Nota_Entrada_Novo::localizaNotas() {
  // The grid and the header editor bound to the list hear the reopen once, when it is done.
  Q_Nota_Entrada.disableControls();
  // reabreNotas can leave by exception, for instance through the Abort in criterio when the
  // content is not a number. The controls have to be enabled on that way out as well, or the grid
  // and the editor would stop following the list.
  try {
    reabreNotas();
  } catch (...) {
    Q_Nota_Entrada.enableControls();
    throw;
  }
  Q_Nota_Entrada.enableControls();
  view_NotasEntrada->resizeColumnsToContents();
}

void TF_Nota_Entrada_Novo::reabreNotas() {
  // Closed before the criterion is examined, so a refused content leaves the list closed until the
  // next search that succeeds. Code that reads the list therefore checks isActive first, as
  // BtneDocClick does.
  Q_Nota_Entrada.close();
  static const QStringList colunas = [] {
    QStringList c;
    for (const char* coluna : kColunasLista)
      c << QLatin1String(coluna);
    return c;
  }();
  QString comparacao;
  QVariant filtro;
  const bool comFiltro = criterio(comparacao, filtro, colunas);
  // A search by access key names one invoice, so it drops the other limits: each situation is
  // asked with "S" and the period is left out. habilitaSituacoes uses the same condition to grey
  // out those controls.
  const bool porChave = ComboCampo->ItemIndex() == cChave && !Word_Search->text().trimmed().isEmpty();
  // The text BeforeOpen will ask for, set only when it differs from the last one: a repeated search
  // reuses the prepared statement.
  const QString texto = textoLocaliza(comparacao, !porChave);
  if (Q_Nota_Entrada.sql().text() != texto)
    Q_Nota_Entrada.sql().setText(texto);
  // Read back from the query, so that BeforeOpen compares like with like. When text and period
  // flag both agree, it returns at once and leaves the blocks as textoLocaliza set them.
  textoLocalizado_ = Q_Nota_Entrada.sql().text();
  periodoLocalizado_ = !porChave;
  Q_Nota_Entrada.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresaSelecionada());
  // VALOR_FILTRO is set only when criterio has written it into the statement.
  if (comFiltro) {
    // The criterion's value takes its own type (a number or a text), whatever the last search gave.
    zorda::data::Param& valor = Q_Nota_Entrada.paramByName(QStringLiteral("VALOR_FILTRO"));
    valor.clear();
    valor.setDataType(zorda::data::FieldType::Unknown);
    valor.setValue(filtro);
  }
  const struct {
    const char* parametro;
    TCheckBox* caixa;
  } situacoes[] = {{"ABERTA", cbAbertas},       {"DIVERGENTE", cbDivergentes}, {"ADVERTENCIA", cbAdvertencias},
                   {"CANCELADA", cbCanceladas}, {"DENEGADA", cbDenegadas},     {"AG_ANALISE", cbAgAnalise},
                   {"ANALISADO", cbAnalisado},  {"FECHADA", cbFechadas}};
  for (const auto& s : situacoes)
    Q_Nota_Entrada.paramByName(QLatin1String(s.parametro))
        .setAsString(porChave || s.caixa->Checked() ? QStringLiteral("S") : QStringLiteral("N"));
  // Has to agree with periodoLocalizado_ above: 0 here makes BeforeOpen work out a period, 1 makes
  // it work out none. If the two differed, the shortcut there would not be taken.
  Q_Nota_Entrada.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(porChave ? 1 : 0);
  Q_Nota_Entrada.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
  // An invalid date is replaced by today's date on this machine, each end of the period on its
  // own.
  const QDate inicio = DataInicialEd->Date().isValid() ? DataInicialEd->Date() : QDate::currentDate();
  const QDate fim = DataFinalEd->Date().isValid() ? DataFinalEd->Date() : QDate::currentDate();
  Q_Nota_Entrada.paramByName(QStringLiteral("DATA_INICIAL")).setValue(meiaNoite(inicio, 0));
  Q_Nota_Entrada.paramByName(QStringLiteral("DATA_FINAL")).setValue(meiaNoite(fim, 1));
  Q_Nota_Entrada.open();
}

// Keeps the last value for each end of the period, slot 0 for the start and 1 for the end, and
// works it out again when the day changes. An invalid QTime with a valid date gives midnight in
// QDateTime.
QDateTime TF_Nota_Entrada_Novo::meiaNoite(const QDate& dia, int qual) {
  // A local date and time is worked out through the system's time zone on every construction.
  if (diasPeriodo_[qual] != dia || !meiasNoites_[qual].isValid()) {
    diasPeriodo_[qual] = dia;
    meiasNoites_[qual] = QDateTime(dia, QTime());
  }
  return meiasNoites_[qual];
}

QString TF_Nota_Entrada_Novo::textoLocaliza(const QString& comparacao, bool periodo) {
  // The stored texts derive from the original statement, so they are dropped as soon as that
  // statement is another one.
  if (origemTextosLocaliza_ != SQLOriginalNotaEntrada) {
    textosLocaliza_.clear();
    origemTextosLocaliza_ = SQLOriginalNotaEntrada;
  }
  // The key needs no search value, as that travels in a parameter. Searching documents 10 and then
  // 25 with "=" uses the same entry, "1N.NOTA_ENTRADA = :VALOR_FILTRO".
  const QString chave = QLatin1Char(periodo ? '1' : '0') + comparacao;
  if (const auto i = textosLocaliza_.constFind(chave); i != textosLocaliza_.cend())
    return i.value();
  // reabreNotas can ask for 36 texts: for each of the five fields one LIKE form and six operators,
  // which makes 35, plus the one without a criterion. The limit of 64 leaves room for all of them.
  if (textosLocaliza_.size() >= 64)
    textosLocaliza_.clear();
  QString texto = SQLOriginalNotaEntrada;
  // With no comparison the mark simply stays in the text, where the database reads it as a
  // comment.
  if (!comparacao.isEmpty())
    texto.replace(QStringLiteral("/*FILTRO*/"), QStringLiteral("AND ") + comparacao);
  texto = textoComBlocos(texto, 0, periodo);
  textosLocaliza_.insert(chave, texto);
  return texto;
}

bool TF_Nota_Entrada_Novo::aplicaCriterio(QString& texto, QVariant& valor, const QStringList& colunas) {
  QString comparacao;
  if (!criterio(comparacao, valor, colunas))
    return false;
  texto.replace(QStringLiteral("/*FILTRO*/"), QStringLiteral("AND ") + comparacao);
  return true;
}

// Turns the criterion bar into a comparison and its value. Three outcomes are possible: false with
// both results untouched when the box is empty, true with both filled, or a message and Abort when
// a numeric field holds something else. What the user typed goes into valor and not into the
// statement, which receives just the column and the operator.
bool TF_Nota_Entrada_Novo::criterio(QString& comparacao, QVariant& valor, const QStringList& colunas) {
  QString conteudo = Word_Search->text().trimmed();
  if (conteudo.isEmpty())
    return false;
  const int campo = ComboCampo->ItemIndex();
  const bool numerico = campo == cDocumento || campo == cCodigoEmitente;
  if (numerico) {
    bool ok = false;
    // QString reads numbers in the C locale whatever the system's language, so "12.5" is accepted
    // and "12,5" is refused.
    conteudo.toDouble(&ok);
    if (!ok) {
      MessageBox(QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"") + ComboCampo->Text() + QStringLiteral("\"."),
                 QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
      Word_Search->setFocus();
      Abort();
    }
  }
  // A key or CNPJ may be pasted with its punctuation; only the digits are compared, so "12.345"
  // searches for "12345".
  if (campo == cChave || campo == cCnpj)
    conteudo.removeIf([](QChar c) { return c < QLatin1Char('0') || c > QLatin1Char('9'); });
  // The bounds keep the position within the five fields; with nothing chosen (-1) the first column
  // is used.
  const QString coluna = colunas.value(qBound(0, campo, 4));
  const QString operador = ComboOperador->Text();
  if (operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") || operador == QLatin1String("Finalizado")) {
    // TO_CHAR lets the number columns be searched by part of their digits. For 123, "Iniciado"
    // gives "123%", "Finalizado" gives "%123" and "Contendo" gives "%123%".
    comparacao = QStringLiteral("TO_CHAR(%1) LIKE :VALOR_FILTRO").arg(coluna);
    valor = (operador == QLatin1String("Iniciado") ? QString() : QStringLiteral("%")) + conteudo +
            (operador == QLatin1String("Finalizado") ? QString() : QStringLiteral("%"));
  } else if (numerico) {
    comparacao = coluna + QLatin1Char(' ') + operador + QStringLiteral(" :VALOR_FILTRO");
    // Passed as a number, so that "<" and ">" order by value: 9 comes before 10. As text it would
    // come after.
    valor = conteudo.toDouble();
  } else {
    comparacao = coluna + QLatin1Char(' ') + operador + QStringLiteral(" :VALOR_FILTRO");
    valor = conteudo;
  }
  return true;
}

// ---- criterion bar

void TF_Nota_Entrada_Novo::ComboCampoCloseUp(TComponent*) {
  // The old content belongs to the field just left, a name or a key that the new field might
  // refuse, so it is cleared along with the emitter's name.
  Word_Search->clear();
  lblNomeEmitente->setText(QString());
  const bool emitente = ComboCampo->ItemIndex() == cCodigoEmitente;
  lblNomeEmitente->setVisible(emitente);
  btnPesquisaEmitente->setVisible(emitente);
  // The narrow box leaves room for the search button and the emitter's name, which are shown for
  // the emitter code alone.
  Word_Search->setFixedWidth(emitente ? 50 : 280);
  // A name is usually known in part, so it starts with "Contendo"; the other fields start with
  // "=".
  ComboOperador->setItemIndex(ComboCampo->ItemIndex() == cNome ? 0 : 3);
  Word_Search->setFocus();
}

void TF_Nota_Entrada_Novo::ComboOperadorCloseUp(TComponent*) { Word_Search->setFocus(); }

void TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp(TComponent*) {
  // Moves the company query to the chosen company before searching again on whichever page is in
  // front.
  if (Q_Empresa.isActive())
    Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresaSelecionada());
  btnLocaliza->Click();
}

void TF_Nota_Entrada_Novo::Word_SearchChange(TComponent*) { habilitaSituacoes(); }

void TF_Nota_Entrada_Novo::habilitaSituacoes() {
  // Blank content does not count: until something is typed for the access key, the period and the
  // situations still apply and remain enabled.
  const bool habilita = !(ComboCampo->ItemIndex() == cChave && !Word_Search->text().trimmed().isEmpty());
  for (QWidget* w : std::initializer_list<QWidget*>{cbAbertas, cbDivergentes, cbFechadas, cbAdvertencias, cbCanceladas,
                                                    cbDenegadas, DataInicialEd, DataFinalEd, lblPeriodoEntrada, lblSituacao,
                                                    DataInicialImportacao, DataFinalImportacao, lblPeriodoImportacao,
                                                    DataInicialMultiCTe, DataFinalMultiCTe, lblPeriodoMultiCTe})
    w->setEnabled(habilita);
}

void TF_Nota_Entrada_Novo::Word_SearchExit(TComponent*) {
  // Shows the supplier's name beside a typed code. It is for the user's eyes: the search itself
  // uses the code, and an unknown code just leaves the label empty.
  if (ComboCampo->ItemIndex() != cCodigoEmitente)
    return;
  const QString conteudo = Word_Search->text().trimmed();
  if (conteudo.isEmpty()) {
    lblNomeEmitente->setText(QString());
    return;
  }
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_FORNECEDOR"), QString(), conteudo);
  lblNomeEmitente->setText(nome.isNull() ? QString() : nome.toString());
}

void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick(TComponent*) {
  Word_Search->setFocus();
  TF_PesquisaGlobal5Report* pesquisa = F_PesquisaGlobal5Report;
  TParametrosPesquisa& p = pesquisa->parametrosPesquisa;
  p.Sql = QString::fromUtf8(sql::kPesquisaEmitente);
  p.ResultField = 1;
  p.utilizaMultiplasSelecao = true;
  // A null or empty result means nothing was chosen, and the content box keeps what it had. Of
  // several choices, the first is the one used.
  const std::unique_ptr<QStringList> escolhidos = pesquisa->Open();
  if (!escolhidos || escolhidos->isEmpty())
    return;
  Word_Search->setText(escolhidos->first());
  // Called directly because the text was set by code and the user has not left the box, so the
  // name would otherwise not be refreshed yet.
  Word_SearchExit(Word_Search);
}

void TF_Nota_Entrada_Novo::pgPrincipalChange(TComponent*) {
  const bool lista = pgPrincipal->ActivePage() == tsNotasEntrada;
  // The list and the Multi CTe page are searched again each time they come to the front. The
  // import page is searched only while it has no rows, so going to another page and back keeps
  // what was already found there.
  if (lista || pgPrincipal->ActivePage() == tsMultiCTe ||
      (pgPrincipal->ActivePage() == tsImportacaoXML && (!Q_ImportaXML.isActive() || Q_ImportaXML.isEmpty())))
    btnLocaliza->Click();
  // These buttons act on the invoice list, so they are off on the other pages. On the list, new
  // and delete additionally depend on the NO_Insert and NO_Delete flags.
  B_Novo->setEnabled(lista && !NO_Insert);
  B_Altera->setEnabled(lista);
  B_Exclui->setEnabled(lista && !NO_Delete);
  B_Filtro->setEnabled(lista);
  BtneDoc->setEnabled(lista);
}

// ---- toolbar

void TF_Nota_Entrada_Novo::B_NovoClick(TComponent*) {
  // A new invoice needs a company, so Abort stops here before the editor is touched.
  if (codigoEmpresaSelecionada() == 0) {
    MessageBox(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
    selecionaEmpresa(RetornaEmpresa().toDouble());
    Combo_Empresa->setFocus();
    Abort();
  }
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  // The editor is one form reused for each invoice, so it still carries the state of the last one.
  // What B_AlteraClick locks has to be unlocked here explicitly.
  d->DBEdtCodigoEmpresa->setEnabled(true);
  d->DBEdtCodigoEmpresa->setStyleSheet(QStringLiteral("background-color: white"));
  d->btnPesquisaEmpresa->setEnabled(true);
  d->DBDataEntrada->setEnabled(true);
  d->DBDataEmissao->setEnabled(true);
  zorda::data::Query* q = &Q_Nota_Entrada;
  d->NovoRegistro(q);
}

void TF_Nota_Entrada_Novo::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  TF_Nota_Entrada_Detalhe_Novo* d = F_Nota_Entrada_Detalhe_Novo;
  // The company and the entry date of an existing invoice cannot be changed; B_NovoClick opens
  // them again.
  d->DBEdtCodigoEmpresa->setEnabled(false);
  d->DBEdtCodigoEmpresa->setStyleSheet(QStringLiteral("background-color: #f0f0f0"));
  d->btnPesquisaEmpresa->setEnabled(false);
  d->DBDataEntrada->setEnabled(false);
  d->PageControl1->setActivePage(d->TS_Itens);
  // The editor may last have been used by an import; a change made from the list is not one.
  setImportandoXML(false);
  // Supplier or customer is enabled according to the current invoice's DEVOLUCAO, so the list has
  // to be on the right row before the editor takes over.
  d->HabilitaFornecedorOuCliente(int(Q_Nota_Entrada.fieldByName(QStringLiteral("DEVOLUCAO")).asFloat()));
  zorda::data::Query* q = &Q_Nota_Entrada;
  d->AlteraRegistro(q);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  zorda::data::Query* q = &Q_Nota_Entrada;
  // The editor deletes through the list's own query, so Q_Nota_EntradaBeforeDelete can still
  // refuse.
  F_Nota_Entrada_Detalhe_Novo->ExcluiRegistro(q);
}

void TF_Nota_Entrada_Novo::BtneDocClick(TComponent*) {
  if (!Q_Nota_Entrada.isActive() || Q_Nota_Entrada.isEmpty() ||
      Q_Nota_Entrada.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).isNull()) {
    MessageDlg(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  // Taken now, since the list is closed and reopened further down.
  const int idNotaFiscal = Q_Nota_Entrada.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asInteger();
  {
    // The manager goes away, and its global with it, also when it raises.
    struct Fim {
      // Declared before the manager is created, so it also covers an exception raised during
      // creation. A global still empty then is simply left so.
      ~Fim() {
        if (zorda::edoc::TF_eDoc* e = zorda::edoc::F_eDoc)
          e->Free();
        zorda::edoc::F_eDoc = nullptr;
      }
    } fim;
    auto* gerenciador = zorda::ui::create<zorda::edoc::TF_eDoc>(this);
    zorda::edoc::F_eDoc = gerenciador;
    gerenciador->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
    gerenciador->gerenciarNFe(idNotaFiscal);
  }
  // Reopened to show what the manager may have changed on the invoice. The parameters of the last
  // search are still set, so the same selection comes back.
  Q_Nota_Entrada.close();
  Q_Nota_Entrada.open();
}

void TF_Nota_Entrada_Novo::btn_ExportaExcelNotaEntradaClick(TComponent*) {
  if (Q_Nota_Entrada.isActive() && !Q_Nota_Entrada.isEmpty())
    ExportaGrid(*view_NotasEntrada);
}

void TF_Nota_Entrada_Novo::view_NotasEntradaCustomDrawCell(TComponent*, TGridCell& Cell) {
  // The MDe column shows its button for imported invoices and confirmed manifests only.
  if (Cell.ColumnInfo && Cell.ColumnInfo->CellButton)
    Cell.ShowButton = Cell.Value(QStringLiteral("IMPORTADA_D")).toString() == QLatin1String("Sim") ||
                      Cell.Value(QStringLiteral("MDE")).toString() == QLatin1String("Sim/Confirmado");
  // The selected row is settled first and leaves early: a situation colour, such as navy or black,
  // would be hard to read on its dark background.
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    Cell.Background = QColor(0, 0, 128);
    return;
  }
  Cell.TextColor = Qt::black;
  const QString situacao = Cell.Value(QStringLiteral("SITUACAO")).toString();
  // cores_ is filled by FormShow; a situation it does not hold keeps the black set above.
  if (cores_.contains(situacao))
    Cell.TextColor = cores_.value(situacao);
}

namespace {

// The list as the CT-e batch import holds it (shown here, which the batch import never does), with
// the chosen invoice current: Altera opens the header editor on it, or Novo on a new invoice when the
// key is 0.
void abreLista(double nota, bool editor) {
  F_Nota_Entrada_Novo = zorda::ui::create<TF_Nota_Entrada_Novo>(TApplication::current());
  TF_Nota_Entrada_Novo* f = F_Nota_Entrada_Novo;
  f->telaChamadaNotaEntrada = true;
  // The form's own show handler is kept and run first inside the new one. It puts the period back
  // to 60 days and refills the companies, so the settings made below would be lost if they came
  // before it.
  TNotifyEvent mostra = f->OnShow;
  f->OnShow = [f, mostra, nota, editor](TComponent* s) {
    if (mostra)
      mostra(s);
    if (nota != 0) {
      // The filters are opened as wide as they go, so that locate can find the invoice whatever
      // its situation or age: the three boxes left unchecked by the constructor are added to the
      // five it checks, and the period starts in 2000. The company remains the one FormShow
      // selected.
      f->ComboCampo->setItemIndex(0);
      f->cbFechadas->setChecked(true);
      f->cbCanceladas->setChecked(true);
      f->cbDenegadas->setChecked(true);
      f->DataInicialEd->setDate(QDate(2000, 1, 1));
      f->btnLocaliza->Click();
      f->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota);
    }
    if (editor)
      (nota != 0 ? f->B_Altera : f->B_Novo)->Click();
  };
  // The show handler above runs within this call, and the form is freed at its end, so f must not
  // be used afterwards.
  showModalAndFree(f);
}

const ScreenRegistration registroLista({QStringLiteral("TF_Nota_Entrada_Novo"),
                                        {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                                        {QStringLiteral("1001")},
                                        [](const QStringList& k) { abreLista(screenKeyNumber(k[0]), false); }});
// The editor cannot be opened alone, as it works on the list's query; it is therefore reached
// through the list, with the flag that clicks Altera or Novo.
const ScreenRegistration registroEditor({QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"),
                                         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                                         {QStringLiteral("1001")},
                                         [](const QStringList& k) { abreLista(screenKeyNumber(k[0]), true); }});

}  // namespace

}  // namespace zorda::purchasing::inbound
