/*
 * Lists the inbound invoices that have a stored XML, lets the user tick them and writes the ticked
 * ones to disk. AtualizaDados loads the companies, selects empresaLista and ends in abreNotas,
 * which reads the invoices for the chosen company and dates. The current row of Q_Empresa supplies
 * the base folder and the CNPJ, so a change of company has to move that row as well as the combo
 * box. The ticks exist only in the cached rows of Q_Nota_Entrada and are lost when it is reopened.
 * While preenchendo_ is set, the change handlers do nothing.
 */
#include "purchasing/inbound/U_Nota_Entrada_ExportarXml.h"

#include "framework/DataModule_Library.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;

namespace {

// The code in front of the name keeps two companies with the same name apart, which matters
// because the combo box text is the key that codigoEmpresa and cbEmpresaCloseUp search by. TO_CHAR
// leaves a blank for the sign, so company 1 reads "( 01) " and then its name. The added row 0,
// "<Todas>", has neither folder nor CNPJ. The outer join keeps companies that have no fiscal
// parameters.
constexpr const char* kEmpresa = R"SQL(SELECT * FROM (
  SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,
    PL.CAMINHO_BASE, E.CGC
    FROM ZORDA_FIS.EMPRESA E
    LEFT JOIN ZORDA_FIS.PARAMETRO_LIVROS PL ON PL.CODIGO_EMPRESA = E.CODIGO_EMPRESA
   WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
  UNION ALL SELECT 0, '<Todas>', NULL, NULL FROM DUAL) ORDER BY RAZAO_SOCIAL)SQL";

// One row per stored XML of an invoice (a key stored twice gives two rows).
constexpr const char* kNotaEntrada = R"SQL(SELECT /* PRG# 1753 */ 0 "Check", N.*,
  NVL(M.CODIGO, MC.CODIGO) CODIGO_MODELO_DOCUMENTO, NVL(M.DESCRICAO, MC.DESCRICAO) DESCRICAO_MODELO_DOCUMENTO,
  SUBSTR(CASE WHEN NF.EMITENTE = 0 THEN ZORDA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')
              ELSE ZORDA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) DESC_SITUACAO,
  SUBSTR(CASE WHEN NF.EMITENTE = 0 THEN ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, 1)) END, 1, 255) DESC_FORMA_EMISSAO,
  DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) CODIGO_CLIENTE_FORNECEDOR,
  DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) NOME_CLIENTE_FORNECEDOR, F.CGC CGC_FORNECEDOR,
  CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL THEN NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') END CRIACAO,
  DECODE(N.IMPORTADA, 1, 'Sim', 'Não') IMPORTADA_D,
  CASE WHEN HM.ID_HISTORICO_MANIFESTO IS NOT NULL
       THEN DECODE(HM.EVENTO, 'CO', 'Sim/Confirmado', '1', 'Sim/Confirmado', 'Sim') END MDE,
  DECODE(HM.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
         '2', 'Ciência da Operação', 'CC', 'Ciência da Operação', '3', 'Desconhecimento', 'DO', 'Desconhecimento',
         '4', 'Operação não Realizada', 'OR', 'Operação não Realizada', 'X', 'Desacordo') ULTIMO_EVENTO,
  TP.VALOR VALOR_TITULO,
  X.ARQUIVO_XML DOWNLOAD, X.CHAVE
FROM ZORDA_MAT.NOTA_ENTRADA N
  JOIN ZORDA_FIS.MDE_XMLNFE X ON X.CHAVE = N.CHAVE_ACESSO_NFE
  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN ZORDA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN ZORDA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN ZORDA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR
  LEFT JOIN ZORDA_NFE.HISTORICO_MANIFESTO HM
    ON HM.ID_HISTORICO_MANIFESTO = (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM ZORDA_NFE.HISTORICO_MANIFESTO H2
                                     WHERE H2.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)
WHERE N.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, N.CODIGO_EMPRESA, :CODIGO_EMPRESA)
  AND N.ORIGEM IN ('M', 'D', 'R', 'A')
  AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS EP)
  AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.DEVOLUCAO_CLIENTE DC WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
  AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL
ORDER BY N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA)SQL";

// The constructor and defineCores walk this table in step with their own arrays of six labels. A
// new entry, or a new order, has to be made in all three places, because the loops run to the size
// of this table and would otherwise read past the arrays or colour the wrong label.
const struct {
  const char* situacao;
  const char* legenda;
} kLegendas[] = {{"A", "Abertas"},    {"V", "Advertências"}, {"D", "Divergentes"},
                 {"C", "Canceladas"}, {"R", "Denegadas"},    {"F", "Fechadas"}};

// The name is read as Latin-1 and the caption as UTF-8, so accents belong in the caption, as in
// "Inverter Seleção".
TcxButton* botao(TComponent* dono, QWidget* pai, const char* nome, const char* texto) {
  return new TcxButton(dono, pai, QLatin1String(nome), QString::fromUtf8(texto));
}

}  // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Nota_Entrada_ExportarXml")) {
  setCaption(QStringLiteral("Exportar XML"));
  B_Novo->setVisible(false);
  // The inherited save button serves as the export button, so its click arrives in the
  // B_GravaClick override.
  B_Grava->setCaption(QStringLiteral("&Exportar"));
  B_Grava->setHint(QStringLiteral("Exportar XML para a Caminho configurado nos Parâmetros Fiscais"));
  for (zorda::data::Query* q : {&Q_Empresa, &Q_Nota_Entrada})
    q->setConnection(&DataModule_Library->Database1);
  Q_Empresa.name = QStringLiteral("Q_Empresa");
  Q_Empresa.sql().setText(QString::fromUtf8(kEmpresa));
  Q_Nota_Entrada.name = QStringLiteral("Q_Nota_Entrada");
  // "Check" is a literal 0 in the SELECT with no table column behind it. The cache is what lets
  // marca and the export edit and post it as if it were stored.
  Q_Nota_Entrada.setCachedUpdates(true);
  Q_Nota_Entrada.sql().setText(QString::fromUtf8(kNotaEntrada));

  auto* corpo = new QVBoxLayout(ClientArea);
  auto* topo = new QGridLayout();
  cbEmpresa = new TComboBox(this, ClientArea, QStringLiteral("cbEmpresa"));
  lblPeriodo = new TLabel(this, ClientArea, QStringLiteral("lblPeriodo"), QStringLiteral("Período Entrada"));
  DataInicial = new TDateTimePicker(this, ClientArea, QStringLiteral("DataInicial"));
  DataFinal = new TDateTimePicker(this, ClientArea, QStringLiteral("DataFinal"));
  lblCaminho = new TLabel(this, ClientArea, QStringLiteral("lblCaminho"), QStringLiteral("Caminho"));
  lblCaminhoBase = new TLabel(this, ClientArea, QStringLiteral("lblCaminhoBase"), QString());
  topo->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa")), 0, 0);
  topo->addWidget(cbEmpresa, 1, 0);
  topo->addWidget(lblPeriodo, 0, 1, 1, 2);
  topo->addWidget(DataInicial, 1, 1);
  topo->addWidget(DataFinal, 1, 2);
  topo->addWidget(lblCaminho, 2, 0);
  topo->addWidget(lblCaminhoBase, 2, 1, 1, 2);
  corpo->addLayout(topo);

  view_NotaEntrada = new TcxGridDBTableView(this, ClientArea, QStringLiteral("view_NotaEntrada"));
  TColumn marca;
  // The SQL alias is quoted, so the field is called "Check" in exactly this case.
  marca.FieldName = QStringLiteral("Check");
  marca.Title = QStringLiteral(" ");
  marca.Width = 30;
  marca.CheckBox = true;
  std::vector<TColumn> colunas{marca,
                               readOnlyColumn("CODIGO_EMPRESA", "Emp.", 40),
                               readOnlyColumn("CODIGO_MODELO_DOCUMENTO", "Mod.", 40),
                               readOnlyColumn("ESPECIE", "Esp.", 40),
                               readOnlyColumn("SERIE", "Série", 40),
                               readOnlyColumn("NOTA_ENTRADA", "Documento", 80),
                               readOnlyColumn("DESC_SITUACAO", "Situação", 100),
                               readOnlyColumn("DESC_FORMA_EMISSAO", "Modo", 80),
                               readOnlyColumn("SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 60),
                               readOnlyColumn("CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70),
                               readOnlyColumn("NOME_CLIENTE_FORNECEDOR", "Razão Social", 200),
                               readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
                               readOnlyColumn("DATA_ENTRADA", "Entrada", 80),
                               readOnlyColumn("VALOR_TOTAL", "Valor Total", 90),
                               readOnlyColumn("CHAVE_ACESSO_NFE", "Chave de Acesso", 300),
                               readOnlyColumn("CRIACAO", "Criação", 140),
                               readOnlyColumn("IMPORTADA_D", "Importada", 60),
                               readOnlyColumn("ULTIMO_EVENTO", "MDe", 140)};
  view_NotaEntrada->setColumns(colunas);
  view_NotaEntrada->setDataSource(&DS_Nota_Entrada);
  corpo->addWidget(view_NotaEntrada, 1);

  auto* rodape = new QHBoxLayout();
  btnSelecionarTodos = botao(this, ClientArea, "btnSelecionarTodos", "Selecionar Todos");
  btnDesmarcarTodos = botao(this, ClientArea, "btnDesmarcarTodos", "Desmarcar Todos");
  btnInverterSelecao = botao(this, ClientArea, "btnInverterSelecao", "Inverter Seleção");
  lblLegenda = new TLabel(this, ClientArea, QStringLiteral("lblLegenda"), QStringLiteral("Legenda:"));
  // Pointers to the label members, in the order of kLegendas, so that the loop can fill each
  // member with the label it creates.
  TLabel** legendas[] = {&lblAbertas, &lblAdvertencias, &lblDivergentes, &lblCanceladas, &lblDenegadas, &lblFechadas};
  for (size_t i = 0; i < std::size(kLegendas); ++i)
    *legendas[i] = new TLabel(this, ClientArea, QStringLiteral("lbl") + QString::fromUtf8(kLegendas[i].legenda),
                              QString::fromUtf8(kLegendas[i].legenda));
  for (QWidget* w : std::initializer_list<QWidget*>{btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao, lblLegenda,
                                                    lblAbertas, lblAdvertencias, lblDivergentes, lblCanceladas, lblDenegadas,
                                                    lblFechadas})
    rodape->addWidget(w);
  rodape->addStretch();
  corpo->addLayout(rodape);

  using H = TF_Nota_Entrada_ExportarXml;
  // Handlers are attached after the controls exist and have been placed, so building the form
  // triggers none of them.
  cbEmpresa->OnChange = bindHandler<H>(this, &H::cbEmpresaCloseUp);
  DataInicial->OnChange = bindHandler<H>(this, &H::DataChange);
  DataFinal->OnChange = bindHandler<H>(this, &H::DataChange);
  btnSelecionarTodos->OnClick = bindHandler<H>(this, &H::btnSelecionarTodosClick);
  btnDesmarcarTodos->OnClick = bindHandler<H>(this, &H::btnDesmarcarTodosClick);
  btnInverterSelecao->OnClick = bindHandler<H>(this, &H::btnInverterSelecaoClick);
  view_NotaEntrada->OnCustomDrawCell = bindHandler<H>(this, &H::view_NotaEntradaCustomDrawCell);
  resize(1000, 520);
}

// The components are released while the queries and DS_Nota_Entrada still exist. Members are
// destroyed only after this body, and view_NotaEntrada refers to DS_Nota_Entrada.
TF_Nota_Entrada_ExportarXml::~TF_Nota_Entrada_ExportarXml() { destroyComponents(); }

// The same map colours the legend here and the grid rows in view_NotaEntradaCustomDrawCell, so the
// two agree. A situation without an entry is black in both, which is also the case for all rows
// before the first call.
void TF_Nota_Entrada_ExportarXml::defineCores(const QHash<QString, QColor>& cores) {
  cores_ = cores;
  TLabel* legendas[] = {lblAbertas, lblAdvertencias, lblDivergentes, lblCanceladas, lblDenegadas, lblFechadas};
  for (size_t i = 0; i < std::size(kLegendas); ++i) {
    QPalette p = legendas[i]->palette();
    p.setColor(QPalette::WindowText, cores_.value(QLatin1String(kLegendas[i].situacao), Qt::black));
    legendas[i]->setPalette(p);
  }
}

// Finds the code through the text shown in the combo box, not through the current row of
// Q_Empresa. A closed query, an empty choice and an unknown name all give 0, the code of
// "<Todas>", and the invoice query then takes in all the companies the user is permitted.
double TF_Nota_Entrada_ExportarXml::codigoEmpresa() const {
  if (!Q_Empresa.isActive() || cbEmpresa->ItemIndex() < 0)
    return 0;
  auto& q = const_cast<zorda::data::Query&>(Q_Empresa);
  const QVariant v = q.lookup(QStringLiteral("RAZAO_SOCIAL"), cbEmpresa->Text(), QStringLiteral("CODIGO_EMPRESA"));
  return v.isNull() ? 0 : v.toDouble();
}

// Reads whatever row Q_Empresa stands on, so the caller must have located the company first. The
// const_cast is there because the query is used through non-const calls in a const method.
QString TF_Nota_Entrada_ExportarXml::caminhoBase() const {
  auto& q = const_cast<zorda::data::Query&>(Q_Empresa);
  if (!q.isActive() || q.isEmpty())
    return QString();
  return q.fieldByName(QStringLiteral("CAMINHO_BASE")).asString();
}

void TF_Nota_Entrada_ExportarXml::mostraCaminho() { lblCaminhoBase->setCaption(caminhoBase()); }

void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
  preenchendo_ = true;
  // Clears the flag on every way out, also when a query fails to open. Without it one database
  // error would leave the company and date handlers switched off.
  struct Fim {
    bool& b;
    ~Fim() { b = false; }
  } fim{preenchendo_};
  Q_Empresa.close();
  Q_Empresa.open();
  QStringList nomes;
  // The loop ends past the last row, so the query is taken back to the start and placed on the
  // company before the folder is read.
  for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
    nomes << Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
  cbEmpresa->blockSignals(true);
  cbEmpresa->setItems(nomes);
  Q_Empresa.first();
  // With empresaLista at its default of 0 this finds the "<Todas>" row. A company that is not in
  // the user's list leaves the combo box without a choice, which codigoEmpresa reports as 0.
  if (Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), empresaLista))
    cbEmpresa->setItemIndex(int(nomes.indexOf(Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString())));
  else
    cbEmpresa->setItemIndex(-1);
  cbEmpresa->blockSignals(false);
  mostraCaminho();
  // Comes last because abreNotas takes the company from the combo box filled above.
  abreNotas();
}

// Reopening reads the rows anew with "Check" at 0, so ticks made before a change of company or
// date are gone. The SQL compares the company with itself when the parameter is 0, which switches
// that filter off.
void TF_Nota_Entrada_ExportarXml::abreNotas() {
  Q_Nota_Entrada.close();
  Q_Nota_Entrada.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresa());
  // An invalid QTime makes QDateTime use midnight, so both bounds are the start of the day picked.
  Q_Nota_Entrada.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(DataInicial->Date(), QTime()));
  Q_Nota_Entrada.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(DataFinal->Date(), QTime()));
  Q_Nota_Entrada.open();
}

// The located row later gives B_GravaClick its folder and CNPJ too. Without the move, the list
// would show the new company while the files went to the folder of the former one.
void TF_Nota_Entrada_ExportarXml::cbEmpresaCloseUp(TComponent*) {
  if (preenchendo_)
    return;
  // The folder label follows the company list's row.
  if (Q_Empresa.isActive())
    Q_Empresa.locate(QStringLiteral("RAZAO_SOCIAL"), cbEmpresa->Text());
  mostraCaminho();
  abreNotas();
}

// Runs the whole refresh, so the company goes back to empresaLista even if another one was picked
// in this form. Dates set before the first AtualizaDados start no query, because Q_Empresa is
// still closed.
void TF_Nota_Entrada_ExportarXml::DataChange(TComponent*) {
  if (preenchendo_ || !Q_Empresa.isActive())
    return;
  AtualizaDados();
}

// Walks all the rows with the grid detached and then returns to the row the user was on. Any modo
// other than 1 or 0 inverts: ticks 1, 0, 0 become 0, 1, 1.
void TF_Nota_Entrada_ExportarXml::marca(int modo) {
  if (!Q_Nota_Entrada.isActive() || Q_Nota_Entrada.isEmpty())
    return;
  const auto posicao = Q_Nota_Entrada.bookmark();
  Q_Nota_Entrada.disableControls();
  // Runs on a normal end and on an exception alike, so the grid cannot stay detached. The row is
  // restored before the controls are enabled, which spares the grid a jump. Errors from the
  // bookmark are swallowed because an exception leaving a destructor ends the program.
  struct Volta {
    zorda::data::Query& q;
    zorda::data::Bookmark b;
    ~Volta() {
      try {
        q.gotoBookmark(b);
      } catch (...) {
      }
      q.enableControls();
    }
  } volta{Q_Nota_Entrada, posicao};
  for (Q_Nota_Entrada.first(); !Q_Nota_Entrada.eof(); Q_Nota_Entrada.next()) {
    zorda::data::Field& f = Q_Nota_Entrada.fieldByName(QStringLiteral("Check"));
    const int novo = modo == 1 ? 1 : modo == 0 ? 0 : (f.asInteger() == 1 ? 0 : 1);
    Q_Nota_Entrada.edit();
    f.setAsFloat(novo);
    Q_Nota_Entrada.post();
  }
}

void TF_Nota_Entrada_ExportarXml::btnSelecionarTodosClick(TComponent*) { marca(1); }
void TF_Nota_Entrada_ExportarXml::btnDesmarcarTodosClick(TComponent*) { marca(0); }
void TF_Nota_Entrada_ExportarXml::btnInverterSelecaoClick(TComponent*) { marca(-1); }

// Checks the ticks, then the folder, then asks the user; up to that point neither a file nor a
// tick has changed. Each row is then handled completely before the next one. If a row throws, the
// files already written stay and their rows are unticked, while that row and the ones after it
// keep their ticks for another run.
void TF_Nota_Entrada_ExportarXml::B_GravaClick(TComponent*) {
  int marcadas = 0;
  if (Q_Nota_Entrada.isActive()) {
    // Counts straight from the row buffer by column index, so the cursor and the grid stay where
    // they are.
    const int campo = Q_Nota_Entrada.fieldByName(QStringLiteral("Check")).index();
    for (int r = 0; r < Q_Nota_Entrada.recordCount(); ++r)
      if (Q_Nota_Entrada.valueAt(r, campo).toString() == QLatin1String("1"))
        ++marcadas;
  }
  if (marcadas == 0) {
    MessageBox(QStringLiteral("Não há notas fiscais selecionadas."), QStringLiteral("Informação"), MB_ICONINFORMATION);
    return;
  }
  const QString base = caminhoBase();
  // "<Todas>" has no base folder, so the export works on one chosen company.
  if (base.trimmed().isEmpty()) {
    MessageBox(QStringLiteral("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."),
               QStringLiteral("Informação"), MB_ICONINFORMATION);
    return;
  }
  if (MessageDlg(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The folder of the company's CNPJ is its digits: a stored "48.291.357/0001-00" would otherwise
  // split into two folders at its "/".
  static const QRegularExpression naoDigito(QStringLiteral("[^0-9]"));
  const QString cnpj = Q_Empresa.fieldByName(QStringLiteral("CGC")).asString().remove(naoDigito);
  static const QRegularExpression chaveValida(QStringLiteral("^[0-9]{44}$"));
  const auto posicao = Q_Nota_Entrada.bookmark();
  Q_Nota_Entrada.disableControls();
  // As in marca, the user's row and the grid come back even when the loop throws.
  struct Volta {
    zorda::data::Query& q;
    zorda::data::Bookmark b;
    ~Volta() {
      try {
        q.gotoBookmark(b);
      } catch (...) {
      }
      q.enableControls();
    }
  } volta{Q_Nota_Entrada, posicao};
  for (Q_Nota_Entrada.first(); !Q_Nota_Entrada.eof(); Q_Nota_Entrada.next()) {
    if (Q_Nota_Entrada.fieldByName(QStringLiteral("Check")).asString() == QLatin1String("1")) {
      // The key names the file: anything but its 44 digits could leave the folder.
      const QString chave = Q_Nota_Entrada.fieldByName(QStringLiteral("CHAVE")).asString();
      if (!chaveValida.match(chave).hasMatch())
        throw zorda::ui::Error(QStringLiteral("Chave de acesso inválida para exportação: ") + chave);
      const QDate entrada = Q_Nota_Entrada.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date();
      // An entry of 15 March 2024 for CNPJ 48.291.357/0001-00 goes to 48291357000100/2024-03 below
      // the base folder. The month is that of the entry, not of the emission, and mkpath creates
      // whichever levels are absent.
      const QString pasta = QDir(base).filePath(cnpj + QLatin1Char('/') + entrada.toString(QStringLiteral("yyyy-MM")));
      if (!QDir().mkpath(pasta))
        throw zorda::ui::Error(QStringLiteral("Não foi possível criar a pasta ") + QDir::toNativeSeparators(pasta));
      const QString arquivo = QDir(pasta).filePath(QStringLiteral("NF") + chave + QStringLiteral(".xml"));
      // A file that exists counts as exported and the row is simply unticked. This also covers a
      // key stored twice: its second row finds the file written for the first.
      if (!QFile::exists(arquivo)) {
        QFile f(arquivo);
        // NewOnly: a file that appeared meanwhile is still never overwritten.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            f.write(Q_Nota_Entrada.fieldByName(QStringLiteral("DOWNLOAD")).asString().toUtf8()) < 0 || !f.flush())
          throw zorda::ui::Error(QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(arquivo));
        f.close();
      }
    }
    // Done for unticked rows as well, where 0 replaces 0. It follows the writing, so a tick
    // disappears only once its file is there.
    Q_Nota_Entrada.edit();
    Q_Nota_Entrada.fieldByName(QStringLiteral("Check")).setAsFloat(0);
    Q_Nota_Entrada.post();
  }
  MessageBox(QStringLiteral("Arquivos exportados com sucesso no caminho \"") + base + QStringLiteral("\"!"),
             QStringLiteral("Informação"), MB_ICONINFORMATION);
}

void TF_Nota_Entrada_ExportarXml::FormShow(TComponent* Sender) {
  // Set before the base handler runs, so that the base already finds the grid as the first field.
  FirstTabField = view_NotaEntrada;
  TF_DetailGrid5::FormShow(Sender);
  AlinhaBotoes(ToolBar1);
}

// A selected cell returns early with white on navy, since a situation colour could be unreadable
// on that background. Other cells are coloured by the code in SITUACAO, not by the description
// shown in the "Situação" column.
void TF_Nota_Entrada_ExportarXml::view_NotaEntradaCustomDrawCell(TComponent*, TGridCell& Cell) {
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    Cell.Background = QColor(0, 0, 128);
    return;
  }
  Cell.TextColor = cores_.value(Cell.Value(QStringLiteral("SITUACAO")).toString(), Qt::black);
}

}  // namespace zorda::purchasing::inbound
