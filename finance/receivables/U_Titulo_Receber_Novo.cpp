#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include "billing/invoices/U_nota_faturada.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "finance/receivables/U_HomologacaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/ValorPesquisa.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/Sistema.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/dataerror.h"
#include "platform/data/formatsettings.h"
#include "platform/data/datasetrowsource.h"
#include "platform/net/charset.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/report.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/TituloReceberDevolucao.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QUuid>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace zorda::finance::receivables {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

enum class Tipo { Texto, Numero, NumeroOuZero, Data, Periodo };
struct CampoPesquisa {
  const char* item;
  const char* parametro;
  Tipo tipo;
};
const CampoPesquisa kCampos[] = {
    {"Numero Titulo", "NUMERO_TITULO", Tipo::Texto},
    {"Chave", "CHAVE", Tipo::Numero},
    {"Codigo Especie", "CODIGO_ESPECIE", Tipo::Texto},
    {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", Tipo::Texto},
    {"Favorecido", "FAVORECIDO", Tipo::Texto},
    {"Nome Fantasia Cliente", "NOME_FANTAZIA", Tipo::Texto},
    {"Nota Saida", "nota_saida", Tipo::Numero},
    {"Data Emissao", "DATA_EMISSAO", Tipo::Data},
    {"Data Vencimento", "DATA_VENCIMENTO", Tipo::Data},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", Tipo::Data},
    {"Data Baixa", "DATA_BAIXA", Tipo::Data},
    {"Valor", "VALOR", Tipo::Numero},
    {"Agente", "AGENTE", Tipo::Texto},
    {"Conta Contabil - Empenho", "EMPENHO", Tipo::Texto},
    {"Borderô", "BORDERO", Tipo::NumeroOuZero},
    {"Código Cliente", "CODIGO_CLIENTE", Tipo::Texto},
    {"Invoice", "NUMERO_INVOICE", Tipo::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", Tipo::NumeroOuZero},
    {"No. Referência Frigorífico", "NUMERO_REFERENCIA_FRIGORIFICO", Tipo::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Tipo::Texto},
    {"Boleto Gerado", "GERADO", Tipo::Texto},
    {"Data Vencimento (Período)", "", Tipo::Periodo},
};
constexpr int kNumCampos = int(sizeof(kCampos) / sizeof(kCampos[0]));

// Every parameter of the query: a caller that opens it without setting them gets the values of the
// form definition (the quoted 'S' matches no status, company 43).
const char* const kTextos[] = {"USUARIO", "NUMERO_TITULO", "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO", "FAVORECIDO", "NOME_FANTAZIA",
                               "AGENTE", "EMPENHO", "NUMERO_INVOICE", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE",
                               "GERADO", "CODIGO_CLIENTE"};
const char* const kNumeros[] = {"nota_saida", "VALOR", "NUMERO_ORDEM_VENDA", "BORDERO"};
const char* const kDatas[] = {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_BAIXA", "DATA_INICIAL", "DATA_FINAL"};

const QStringList& camposGrid() {
  static const QStringList c = QStringLiteral(
      "CODIGO_EMPRESA CHAVE CODIGO_ESPECIE NUMERO_TITULO CODIGO_CLIENTE DESCRICAO_TITULO CIDADE_CLIENTE DATA_VENCIMENTO CIFRA VALOR "
      "DATA_BAIXA TIPO_COBRANCA QTDE_INCONSISTENCIAS QTDE_BOLETOS GERADO DESCRICAO_ESPECIE_COBRANCA VALOR_CANCELADO "
      "VALOR_RECEBIDO_GRID VALOR_ATUALIZADO DATA_EMISSAO CODIGO_TIPO_BAIXA CODIGO_EMPENHO SEQUENCIAL_BORDERO NUMERO_ORDEM_VENDA "
      "NUMERO_REFERENCIA_FRIGORIFICO NUMERO_REFERENCIA_CLIENTE")
                                     .split(u' ');
  return c;
}

}  // namespace

const QStringList& camposPesquisaReceber() {
  static const QStringList l = [] {
    QStringList r;
    for (const CampoPesquisa& c : kCampos)
      r << QString::fromUtf8(c.item);
    return r;
  }();
  return l;
}

QStringList operadoresCampoReceber(int campo) {
  if (campo == 21)
    return {QStringLiteral("Entre")};
  if (campo == 1 || (campo >= 6 && campo <= 11) || campo == 14 || campo == 17)
    return QStringLiteral("=,<,<=,>,>=,<>").split(u',');
  return QStringLiteral("Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>").split(u',');
}

QStringList blocosSituacao(const QString& aberto, const QString& liquidado, const QString& vencido) {
  const QString s = QStringLiteral("S"), n = QStringLiteral("N");
  auto e = [&](const QString& v, const QString& a, const QString& l, const QString& ve) {
    Q_UNUSED(v);
    return aberto == a && liquidado == l && vencido == ve;
  };
  if (e({}, s, n, n))
    return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
  if (e({}, s, s, n))
    return {QStringLiteral("CRITERIO-F")};
  if (e({}, s, n, s))
    return {QStringLiteral("CRITERIO-A")};
  if (e({}, n, s, n))
    return {QStringLiteral("CRITERIO-D")};
  if (e({}, n, s, s))
    return {QStringLiteral("CRITERIO-C")};
  if (e({}, n, n, s))
    return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
  return {};
}

QString ordenacaoGrid(const std::vector<ColunaOrdenada>& colunas, const QStringList& campos) {
  QString r;
  for (const ColunaOrdenada& c : colunas) {
    if (!campos.contains(c.campo))
      throw Error(texto("Coluna de ordenação inválida: %1").arg(c.campo));
    if (!r.isEmpty())
      r += u',';
    r += c.campo + (c.descendente ? QStringLiteral(" DESC ") : QStringLiteral(" ASC"));
  }
  return r;
}

QColor corTituloReceber(bool selecionado, const QDate& baixa, const QDate& vencimento, const QDate& hoje) {
  if (selecionado)
    return QColor(Qt::white);
  if (baixa.isValid())
    return QColor(Qt::black);
  return vencimento.isValid() && vencimento < hoje ? QColor(Qt::red) : QColor(Qt::blue);
}

TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Titulo_Receber_Novo")) {
  setCaption(texto("Títulos a Receber"));
  auto* layout = new QVBoxLayout(ClientArea);
  auto* linha1 = new QHBoxLayout;
  DBLookupComboBox1 = new TComboBox(this, ClientArea, QStringLiteral("DBLookupComboBox1"));
  CheckBox1 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox1"), QStringLiteral("Abertos"));
  CheckBox2 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox2"), QStringLiteral("Liquidados"));
  CheckBox3 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox3"), QStringLiteral("Vencidos"));
  CheckBox1->setChecked(true);
  ToggleSwitchFiltros = new TCheckBox(this, ClientArea, QStringLiteral("ToggleSwitchFiltros"), texto("Opções de filtragem"));
  for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox1, CheckBox1, CheckBox2, CheckBox3, ToggleSwitchFiltros})
    linha1->addWidget(w);
  layout->addLayout(linha1);
  auto* linha2 = new QHBoxLayout;
  ComboBox1 = new TComboBox(this, ClientArea, QStringLiteral("ComboBox1"));
  ComboBox1->setItems(camposPesquisaReceber());
  ComboBox2 = new TComboBox(this, ClientArea, QStringLiteral("ComboBox2"));
  ComboBox2->setItems(QStringLiteral("Contendo,Iniciado,Finalizado,=,<,<=,>,>=,<>,Entre").split(u','));
  Word_Search = new TEdit(this, ClientArea, QStringLiteral("Word_Search"));
  RadioMaiuscula = new TRadioButton(this, ClientArea, QStringLiteral("RadioMaiuscula"), texto("&Maiúsculas"));
  RadioMinuscula = new TRadioButton(this, ClientArea, QStringLiteral("RadioMinuscula"), texto("Minúsc&ulas"));
  RadioIdentico = new TRadioButton(this, ClientArea, QStringLiteral("RadioIdentico"), texto("I&dêntico"));
  RadioMaiuscula->setChecked(true);
  pnlPeriodo = new TPanel(this, ClientArea, QStringLiteral("pnlPeriodo"));
  auto* periodo = new QHBoxLayout(pnlPeriodo);
  edtDataInicial = new TcxDateEdit(this, pnlPeriodo, QStringLiteral("edtDataInicial"));
  edtDataFinal = new TcxDateEdit(this, pnlPeriodo, QStringLiteral("edtDataFinal"));
  for (TcxDateEdit* d : {edtDataInicial, edtDataFinal}) {
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    periodo->addWidget(d);
  }
  pnlPeriodo->setVisible(false);
  B_Pesquisa = new TSpeedButton(this, ClientArea, QStringLiteral("B_Pesquisa"), QStringLiteral("Pesquisar"));
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, Word_Search, pnlPeriodo, RadioMaiuscula, RadioMinuscula,
                                                    RadioIdentico, B_Pesquisa})
    linha2->addWidget(w);
  layout->addLayout(linha2);
  view_TituloReceber = new TDBGrid(this, ClientArea, QStringLiteral("view_TituloReceber"));
  view_TituloReceber->setDataSource(&DS_Titulo_Receber);
  std::vector<TColumn> colunas = {
      readOnlyColumn("CODIGO_EMPRESA", "Empresa", 50),        readOnlyColumn("CHAVE", "Chave", 60),
      readOnlyColumn("CODIGO_ESPECIE", "Esp.", 40),           readOnlyColumn("NUMERO_TITULO", "Número", 80),
      readOnlyColumn("CODIGO_CLIENTE", "Cliente", 60),        readOnlyColumn("DESCRICAO_TITULO", "Favorecido", 200),
      readOnlyColumn("CIDADE_CLIENTE", "Cidade", 100),        readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
      readOnlyColumn("CIFRA", "Moeda", 40),                   readOnlyColumn("VALOR", "Valor", 90),
      readOnlyColumn("check", "Gerar", 40),                   readOnlyColumn("GERADO", "Gerado", 50),
      readOnlyColumn("DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 120),
      readOnlyColumn("VALOR_CANCELADO", "Valor Cancelado", 90), readOnlyColumn("VALOR_RECEBIDO_GRID", "Valor Recebido", 90),
      readOnlyColumn("VALOR_ATUALIZADO", "Valor Atualizado", 90), readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
      readOnlyColumn("CODIGO_TIPO_BAIXA", "Tipo Baixa", 60),  readOnlyColumn("CODIGO_EMPENHO", "Empenho", 70),
      readOnlyColumn("DATA_BAIXA", "Liquidacao", 80),         readOnlyColumn("SEQUENCIAL_BORDERO", "Borderô", 60),
      readOnlyColumn("NUMERO_ORDEM_VENDA", "No. Ordem Venda", 100),
      readOnlyColumn("NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico", 100),
      readOnlyColumn("NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente", 100),
  };
  for (TColumn& c : colunas) {
    if (c.FieldName == u"check") {
      c.ReadOnly = false;
      c.CheckBox = true;
      c.ValueChecked = QStringLiteral("1");
      c.ValueUnchecked = QStringLiteral("0");
    }
    if (c.FieldName == u"GERADO") {
      c.CellButton = true;
      c.ButtonHint = texto("Detalhes Inconsistência");
    }
    if (c.FieldName.startsWith(QStringLiteral("VALOR")))
      c.DisplayFormat = QStringLiteral(",0.00;-R$ ,0.00");
  }
  view_TituloReceber->setColumns(colunas);
  view_TituloReceber->OnDrawColumnCell = [this](TComponent*, TGridCell& cell) {
    // The inconsistencies of a title whose boleto was not generated.
    if (cell.ColumnInfo && cell.ColumnInfo->FieldName == u"GERADO")
      cell.ShowButton = cell.Value(QStringLiteral("GERADO")).toString() == texto("Não") &&
                        cell.Value(QStringLiteral("QTDE_INCONSISTENCIAS")).toDouble() > 0;
    cell.TextColor = corTituloReceber(cell.Selected && view_TituloReceber->hasFocus(), cell.Value(QStringLiteral("DATA_BAIXA")).toDate(),
                                      cell.Value(QStringLiteral("DATA_VENCIMENTO")).toDate(), QDate::currentDate());
  };
  view_TituloReceber->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  view_TituloReceber->OnCellButtonClick = [this](TComponent*, int) { mostraInconsistencias(); };
  view_TituloReceber->OnTitleClick = [this](TComponent*, int coluna) {
    tituloClicado(coluna, QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
  };
  ToggleSwitchFiltros->OnClick = [this](TComponent*) { aplicaModoGrade(); };
  layout->addWidget(view_TituloReceber);
  auto* rodape = new QHBoxLayout;
  btnSelecionarTodos = new TSpeedButton(this, ClientArea, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
  btnDesmarcarTodos = new TSpeedButton(this, ClientArea, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  btnInverterSelecao = new TSpeedButton(this, ClientArea, QStringLiteral("btnInverterSelecao"), texto("Inverter Seleção"));
  for (QWidget* w : std::initializer_list<QWidget*>{btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
    rodape->addWidget(w);
  layout->addLayout(rodape);
  B_Reabertura = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Reabertura"), QStringLiteral("&Reabertura"));
  B_Reabertura->setVisible(false);
  B_Reabertura->setEnabled(false);
  B_Exportar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"));
  B_Boleto = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Boleto"), QStringLiteral("&Boleto"));
  for (TSpeedButton* b : {B_Reabertura, B_Exportar, B_Boleto})
    ToolBar1->addControl(b);
  Grid = view_TituloReceber;

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Titulo_Receber.setConnection(db);
  Q_Empresa.setConnection(db);
  Q_Titulo_Receber.name = QStringLiteral("Q_Titulo_Receber");
  Q_Titulo_Receber.setCachedUpdates(true);
  Q_Titulo_Receber.sql().setText(sql::tituloReceber());
  Upd_Titulo_Receber.insertSql().setText(sql::insereTitulo());
  Upd_Titulo_Receber.modifySql().setText(sql::alteraTitulo());
  Upd_Titulo_Receber.deleteSql().setText(QLatin1String(sql::kExcluiTitulo));
  Q_Titulo_Receber.setUpdateObject(&Upd_Titulo_Receber);
  // The form definition's values for creators that set none.
  zorda::data::Query& q = Q_Titulo_Receber;
  for (const char* p : {"ABERTO", "VENCIDO", "LIQUIDADO"})
    q.paramByName(QLatin1String(p)).setValue(QStringLiteral("'S'"));
  q.paramByName(QStringLiteral("CHAVE")).setValue(0.0);
  q.paramByName(QStringLiteral("EMPRESA")).setValue(43);
  for (const char* p : kTextos)
    q.paramByName(QLatin1String(p)).setValue(QVariant(QMetaType(QMetaType::QString)));
  for (const char* p : kNumeros)
    q.paramByName(QLatin1String(p)).setValue(QVariant(QMetaType(QMetaType::Double)));
  for (const char* p : kDatas)
    q.paramByName(QLatin1String(p)).setValue(QVariant(QMetaType(QMetaType::QDateTime)));
  Q_Titulo_Receber.beforeOpen = [this](DataSet& ds) { Q_Titulo_ReceberBeforeOpen(ds); };
  Q_Titulo_Receber.afterOpen = [this](DataSet& ds) { Q_Titulo_ReceberAfterOpen(ds); };
  Q_Titulo_Receber.afterInsert = [this](DataSet& ds) { Q_Titulo_ReceberAfterInsert(ds); };
  Q_Titulo_Receber.beforePost = [this](DataSet& ds) { Q_Titulo_ReceberBeforePost(ds); };
  Q_Titulo_Receber.afterPost = [this](DataSet& ds) { Q_Titulo_ReceberAfterPost(ds); };
  Q_Titulo_Receber.afterEdit = [this](DataSet& ds) { Q_Titulo_ReceberAfterEdit(ds); };
  Q_Empresa.sql().setText(QString::fromUtf8(sql::kEmpresa));

  B_Novo->OnClick = bindHandler<TF_Titulo_Receber_Novo>(this, &TF_Titulo_Receber_Novo::B_NovoClick);
  B_Pesquisa->OnClick = bindHandler<TF_Titulo_Receber_Novo>(this, &TF_Titulo_Receber_Novo::B_PesquisaClick);
  ComboBox1->OnChange = bindHandler<TF_Titulo_Receber_Novo>(this, &TF_Titulo_Receber_Novo::ComboBox1Change);
  Word_Search->OnExit = bindHandler<TF_Titulo_Receber_Novo>(this, &TF_Titulo_Receber_Novo::Word_SearchExit);
  DBLookupComboBox1->OnChange = [this](TComponent* s) {
    const int i = DBLookupComboBox1->ItemIndex();
    if (Q_Empresa.isActive() && i >= 0 && i < Q_Empresa.recordCount())
      Q_Empresa.setRecNo(i + 1);
    DBLookupComboBox1Click(s);
  };
  CheckBox1->OnClick = [this](TComponent*) { CheckBoxClick(CheckBox1); };
  CheckBox2->OnClick = [this](TComponent*) { CheckBoxClick(CheckBox2); };
  CheckBox3->OnClick = [this](TComponent*) { CheckBoxClick(CheckBox3); };
  btnSelecionarTodos->OnClick = [this](TComponent*) { marcaTodos(1); };
  btnDesmarcarTodos->OnClick = [this](TComponent*) { marcaTodos(0); };
  btnInverterSelecao->OnClick = [this](TComponent*) { marcaTodos(-1); };
  B_Exportar->OnClick = bindHandler<TF_Titulo_Receber_Novo>(this, &TF_Titulo_Receber_Novo::B_ExportarClick);
  B_Boleto->OnClick = bindHandler<TF_Titulo_Receber_Novo>(this, &TF_Titulo_Receber_Novo::B_BoletoClick);
  B_Reabertura->OnClick = bindHandler<TF_Titulo_Receber_Novo>(this, &TF_Titulo_Receber_Novo::B_ReaberturaClick);
  // The base form's permissions item runs the export here.
  Permisses1->Caption = QStringLiteral("Exportar");
  Permisses1->OnClick = [this](TComponent* s) { B_ExportarClick(s); };
}

TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo() { destroyComponents(); }

void TF_Titulo_Receber_Novo::FormCreate(TComponent* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  cte = false;
  id_cte = 0;
  ConsultaParametrosCobranca = false;
  telaAdiantamentoFornecedor = 0;
  id_adiantamento_fornecedor = 0;
  vSeqPedido = 0;
  vSeqNotaSaida = 0;
  cxcampoGrid.clear();
  editor_ = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe>(this, &DS_Titulo_Receber, this);
  F_Titulo_Receber_Novo_Detalhe = editor_;
  inconsistencias_ = zorda::ui::create<TF_Titulo_Receber_Inconsistencias>(this);
  F_Titulo_Receber_Inconsistencias = inconsistencias_;
  MainTable = &Q_Titulo_Receber;
  editor_->MainTable = MainTable;
  sql_anterior = Q_Titulo_Receber.sql().text();
  Q_Empresa.close();
  Q_Empresa.open();
  QStringList nomes;
  for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
    nomes << Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
  // Selecting "<Todas>" here is no click of the user: the title query stays closed.
  auto aoMudar = std::move(DBLookupComboBox1->OnChange);
  DBLookupComboBox1->OnChange = nullptr;
  DBLookupComboBox1->setItems(nomes);
  if (Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), 0))
    DBLookupComboBox1->setItemIndex(Q_Empresa.recNo() - 1);
  DBLookupComboBox1->OnChange = std::move(aoMudar);
  LimpaClausulaIn(33);
}

void TF_Titulo_Receber_Novo::FormDestroy(TComponent* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (vSeqNotaSaida > 0) {
    auto q = novaQuery(QString::fromUtf8(sql::kParcelasNota));
    q->paramByName(QStringLiteral("sequencial_pedido")).setValue(vSeqPedido);
    q->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(vSeqNotaSaida);
    q->execSql();
  }
  if (editor_) {
    if (F_Titulo_Receber_Novo_Detalhe.get() == editor_)
      F_Titulo_Receber_Novo_Detalhe = nullptr;
    TF_Titulo_Receber_Novo_Detalhe* e = editor_;
    editor_ = nullptr;
    e->Free();
  }
  if (inconsistencias_) {
    if (F_Titulo_Receber_Inconsistencias.get() == inconsistencias_)
      F_Titulo_Receber_Inconsistencias = nullptr;
    TF_Titulo_Receber_Inconsistencias* f = inconsistencias_;
    inconsistencias_ = nullptr;
    f->Free();
  }
}

void TF_Titulo_Receber_Novo::comLista(TComponent* owner, const std::function<void(TF_Titulo_Receber_Novo&)>& f) {
  auto* lista = zorda::ui::create<TF_Titulo_Receber_Novo>(owner);
  TF_Titulo_Receber_Novo* anterior = F_Titulo_Receber_Novo.get();
  F_Titulo_Receber_Novo = lista;
  struct Libera {
    TF_Titulo_Receber_Novo* l;
    TF_Titulo_Receber_Novo* anterior;
    ~Libera() {
      F_Titulo_Receber_Novo = anterior;
      l->Free();
    }
  } libera{lista, anterior};
  f(*lista);
}

void TF_Titulo_Receber_Novo::abreTitulos(const QVariant& empresa, const QVariant& chave) {
  zorda::data::Query& q = Q_Titulo_Receber;
  q.close();
  q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
  q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
  for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
    q.paramByName(QLatin1String(s)).setValue(QStringLiteral("S"));
  q.open();
}

void TF_Titulo_Receber_Novo::mostraInconsistencias() {
  auto* f = zorda::ui::create<TF_Titulo_Receber_Inconsistencias>(this);
  struct Libera {
    TF_Titulo_Receber_Inconsistencias* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->ShowModal();
}

void TF_Titulo_Receber_Novo::FormShow(TComponent* Sender) {
  vSelecao = false;
  OrdenacaoCxGrid.clear();
  colunasOrdenadas_.clear();
  fg_OrdenacaoGrid = true;
  ComboBox1->setItemIndex(0);
  ComboBox1Change(ComboBox1);
  const QDate hoje = RetornaDataServidor().date();
  edtDataInicial->setDate(hoje);
  edtDataFinal->setDate(hoje);
  ToggleSwitchFiltros->setChecked(false);
  B_PesquisaClick(B_Pesquisa);
  TF_EntryGrid2::FormShow(Sender);
  ComboBox2->setItemIndex(0);
  consulta = false;
  CALCULO_FATURAMENTO = RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString();
  for (TColumn& c : view_TituloReceber->Columns)
    if (c.FieldName == u"CODIGO_EMPENHO")
      c.Title = plano_contas_unificado ? texto("Conta Contábil") : QStringLiteral("Empenho");
  setWindowState(TWindowState::wsMaximized);
}

void TF_Titulo_Receber_Novo::FormKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F9) {
    Key = 0;
    B_PesquisaClick(B_Pesquisa);
  }
}

double TF_Titulo_Receber_Novo::empresaEscolhida() const {
  return Q_Empresa.isActive() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}

int TF_Titulo_Receber_Novo::diasEmissaoTituloAvulso() {
  return RetornaValor(QStringLiteral("ZORDA_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"), QStringLiteral("NOME"), QString(),
                      QStringLiteral("p$dias_emissao_titulo_avulso"))
      .toInt();
}

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(DataSet& ds) {
  return ds.state() == DataSetState::Insert && ds.fieldByName(QStringLiteral("ORIGEM")).asString() == u"D" && diasEmissaoTituloAvulso() > 0;
}

void TF_Titulo_Receber_Novo::InsereInconsistencia(double sequencial_titulo_receber, const QString& msg) {
  auto q = novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM)"
      " VALUES (ZORDA_FIN.SQ_TITULO_RECEB_INCONSISTENCIA.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :MENSAGEM)"));
  q->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(sequencial_titulo_receber);
  q->paramByName(QStringLiteral("MENSAGEM")).setValue(msg);
  q->execSql();
}

void TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, const QDate& Data, int GeraArquivo) {
  auto q = novaQuery(sql::relatorioTituloReceber());
  q->paramByName(QStringLiteral("CHAVE")).setValue(Chave);
  q->paramByName(QStringLiteral("HOJE")).setValue(QDateTime(Data, QTime()));
  q->open();
  if (q->isEmpty()) {
    if (GeraArquivo == 0)
      MessageDlg(texto("Não Existe dados para ser impresso."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  using zorda::printing::ReportItem;
  zorda::printing::Report r;
  r.title = texto("Título a Receber Manual");
  r.pageSize = QPageSize(QPageSize::Letter);
  zorda::data::DataSetRowSource linha(*q);
  r.data = &linha;
  r.pageHeader.height = 18;
  QImage logo;
  try {
    logo = CarregaLogotipo();
  } catch (const std::exception&) {
  }
  if (!logo.isNull())
    r.pageHeader.add(ReportItem::picture(QStringLiteral("Logo"), QRectF(0, 0, 30, 15), logo));
  r.pageHeader.add(ReportItem::label(QStringLiteral("Titulo"), QRectF(40, 4, 120, 8), r.title));
  struct Campo {
    const char *rotulo, *campo, *formato;
  };
  const Campo campos[] = {{"Local", "EMPRESA_LOCAL", ""},         {"Chave", "CHAVE", ""},
                          {"Número", "NUMERO_TITULO", ""},        {"Empresa", "EMPRESA", ""},
                          {"Espécie", "ESPECIE", ""},             {"Cliente", "CLIENTE", ""},
                          {"Emitente", "EMITENTE", ""},           {"Agente", "AGENTE", ""},
                          {"Conta Contábil", "CONTA_CONTABIL", ""}, {"Banco", "BANCO", ""},
                          {"Conta Corrente", "CONTA_CORRENTE", ""}, {"Movimento", "DATA_EMISSAO", "dd/mm/yyyy"},
                          {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", "dd/mm/yyyy"}, {"Vencimento", "DATA_VENCIMENTO", "dd/mm/yyyy"},
                          {"Moeda", "MOEDA", ""},                 {"Valor", "VALOR", ",0.00"},
                          {"Multa", "MULTA", ",0.00"},            {"Mora Diária", "MORA_DIARIA", ",0.0000"},
                          {"Desconto", "DESCONTO", ",0.00"},      {"%        Até", "DATA_DESCONTO", "dd/mm/yyyy"},
                          {"Abatimento", "ABATIMENTO", ",0.00"},  {"Valor Atualizado", "VALOR_ATUALIZADO", ",0.00"},
                          {"Criação", "CRIACAO", ""},             {"Observação", "OBSERVACAO", ""}};
  double y = 0;
  for (const Campo& c : campos) {
    r.detail.add(ReportItem::label(QStringLiteral("L_") + QLatin1String(c.campo), QRectF(0, y, 40, 5), QString::fromUtf8(c.rotulo)));
    ReportItem d = qstrcmp(c.campo, "OBSERVACAO") == 0
                       ? ReportItem::memo(QLatin1String(c.campo), QRectF(42, y, 150, 5), QString())
                       : ReportItem::dataField(QLatin1String(c.campo), QRectF(42, y, 150, 5), QLatin1String(c.campo), QLatin1String(c.formato));
    if (d.kind == ReportItem::Kind::Memo) {
      d.field = QStringLiteral("OBSERVACAO");
      d.wordWrap = true;
    }
    r.detail.add(d);
    y += 6;
  }
  r.detail.height = y;
  r.pageFooter.height = 6;
  r.pageFooter.add(ReportItem::label(QStringLiteral("Sistema"), QRectF(0, 0, 60, 5), QStringLiteral("ZORDA - Sistemas Corporativos")));
  r.pageFooter.add(ReportItem::label(QStringLiteral("LEmissao"), QRectF(62, 0, 16, 5), texto("Emissão:")));
  r.pageFooter.add(ReportItem::system(QStringLiteral("Emissao"), QRectF(78, 0, 40, 5), zorda::printing::SystemField::DateTime));
  r.pageFooter.add(ReportItem::system(QStringLiteral("Pagina"), QRectF(120, 0, 20, 5), zorda::printing::SystemField::PageNumber,
                                      texto("Página: %1")));
  r.pageFooter.add(ReportItem::label(QStringLiteral("Usuario"), QRectF(142, 0, 55, 5), texto("Usuário: ") + RetornaUsuario()));
  if (GeraArquivo != 1) {
    r.preview();
    return;
  }
  // Written in the user's private folder under a name of its own, stored, then removed.
  const QString nome = q->fieldByName(QStringLiteral("ARQUIVO")).asString() + QStringLiteral(".PDF");
  const QString caminho = QDir(zorda::framework::PastaTemporariaPrivada())
                              .filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("_") + nome);
  struct Remove {
    QString caminho;
    ~Remove() { QFile::remove(caminho); }
  } remove{caminho};
  r.exportPdf(caminho);
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw Error(texto("Não foi possível ler o relatório de aprovação %1: %2").arg(caminho, arquivo.errorString()));
  const QByteArray pdf = arquivo.readAll();
  arquivo.close();
  auto grava = novaQuery(QStringLiteral(
      "BEGIN UPDATE ZORDA_FIN.TITULO_RECEBER_ANEXO SET NOME_RELATORIO = :NOME, RELATORIO_APROVACAO = :ARQUIVO"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE;"
      " IF SQL%NOTFOUND THEN INSERT INTO ZORDA_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER, NOME_RELATORIO,"
      " RELATORIO_APROVACAO) VALUES (ZORDA_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :CHAVE, :NOME, :ARQUIVO); END IF;") +
      (modoDevolucao() ? QStringLiteral(" END;") : QStringLiteral(" COMMIT; END;")));
  grava->paramByName(QStringLiteral("NOME")).setValue(nome);
  zorda::data::Param& blob = grava->paramByName(QStringLiteral("ARQUIVO"));
  blob.setDataType(zorda::data::FieldType::Blob);
  blob.setValue(pdf);
  grava->paramByName(QStringLiteral("CHAVE")).setValue(Chave);
  grava->execSql();
}

// ---------------------------------------------------------------- export and boleto batch

QString textoCsvTitulos(DataSet& q, const zorda::data::FormatSettings& formato) {
  auto celula = [&q, &formato](const char* nome, bool valor) {
    zorda::data::Field* f = q.findField(QLatin1String(nome));
    if (!f || f->isNull())
      return QString();
    QString t;
    switch (f->dataType()) {
      case zorda::data::FieldType::Date:
      case zorda::data::FieldType::DateTime:
        t = formato.dateTimeToText(f->asDateTime());
        break;
      case zorda::data::FieldType::Smallint:
      case zorda::data::FieldType::Integer:
      case zorda::data::FieldType::Float:
      case zorda::data::FieldType::Currency:
      case zorda::data::FieldType::Bcd:
        // The values with the mask "0.00" and a decimal point, their two places taken from every
        // decimal the NUMBER holds, halves away from zero (1.005 is 1.01).
        t = valor ? zorda::data::formatDecimal(ora::Exact::fromNumber(f->asFloat()), QStringLiteral("0.00"), QLatin1Char('.')) : formato.floatToText(f->asFloat());
        break;
      default:
        t = f->asString();
    }
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')))
      t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return t;
  };
  QString out = QString::fromUtf8(
      "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,"
      "Tipo Baixa, Espécie Cobrança \r\n");
  for (q.first(); !q.eof(); q.next()) {
    for (const char* c : {"CODIGO_EMPRESA", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO", "CODIGO_CLIENTE", "CODIGO_EMPENHO",
                          "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "VALOR", "DATA_BAIXA", "VALOR_RECEBIDO"})
      out += celula(c, qstrcmp(c, "VALOR") == 0 || qstrcmp(c, "VALOR_RECEBIDO") == 0) + QLatin1Char(',');
    out += celula("CODIGO_TIPO_BAIXA", false) + QStringLiteral(", ") + celula("DESCRICAO_ESPECIE_COBRANCA", false) + QStringLiteral("\r\n");
  }
  q.last();
  return out;
}

void TF_Titulo_Receber_Novo::B_ExportarClick(TComponent*) {
  FileDialogRequest pedido;
  QStringList nomes;
  if (!MessageService::instance().fileDialog(pedido, nomes))
    return;
  const QString nome = nomes.isEmpty() ? QString() : nomes.first();
  if (nome.trimmed().isEmpty()) {
    MessageDlg(texto("ATENÇÃO: Escolha um arquivo de saída válido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  if (!Q_Titulo_Receber.isActive() || Q_Titulo_Receber.isEmpty()) {
    MessageDlg(texto("Não há dados para serem gerados !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  zorda::data::FormatSettings formato = DataModule_Library ? *DataModule_Library->Database1.settings() : zorda::data::FormatSettings{};
  if (DataModule_Library && DataModule_Library->application() && DataModule_Library->application()->settings())
    formato.decimalSeparator = DataModule_Library->application()->settings()->decimalSeparator;
  const QByteArray bytes = zorda::net::encodeText(textoCsvTitulos(Q_Titulo_Receber, formato), zorda::net::Charset::Windows1252);
  QFile arquivo(nome + QStringLiteral(".csv"));
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(bytes) != bytes.size())
    throw Error(texto("Erro de entrada/saída ao gravar o arquivo %1: %2").arg(arquivo.fileName(), arquivo.errorString()));
  arquivo.close();
  MessageDlg(texto("Arquivo gerado !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

void TF_Titulo_Receber_Novo::B_BoletoClick(TComponent*) {
  zorda::data::Query& q = Q_Titulo_Receber;
  int marcados = 0;
  if (q.isActive()) {
    const int atual = q.recNo();
    for (q.first(); !q.eof(); q.next())
      if (q.fieldByName(QStringLiteral("check")).asString() == u"1")
        ++marcados;
    if (atual > 0)
      q.setRecNo(atual);
  }
  if (marcados == 0) {
    MessageDlg(texto("Nenhum título foi selecionado."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  const QString s = marcados >= 2 ? QStringLiteral("s") : QString();
  if (MessageDlg(texto("Confirma a geração do") + s + QStringLiteral(" boleto") + s + QStringLiteral(" do") + s + texto(" Título") + s +
                     QStringLiteral(" selecionado") + s + QStringLiteral("?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  TF_Titulo_Receber_Novo_Detalhe* ed = editor_;
  q.disableControls();
  struct Fim {
    TF_Titulo_Receber_Novo_Detalhe* ed;
    zorda::data::Query& q;
    ~Fim() {
      ed->ImpressaoBoletoPelaTelaTituloReceber = false;
      try {
        q.close();
        q.open();
      } catch (...) {
      }
      q.enableControls();
    }
  } fim{ed, q};
  BoletosNovos = 0;
  for (q.first(); !q.eof(); q.next())
    if (q.fieldByName(QStringLiteral("check")).asString() == u"1" && q.fieldByName(QStringLiteral("QTDE_BOLETOS")).asString() == u"0")
      ++BoletosNovos;
  ed->vMostrouTelaImpressaoBoleto = false;
  ed->vErroHomologacao = false;
  zorda::receivables::IniciaVerificacaoHomologacao();
  if (BoletosNovos > 0) {
    ed->ImpressaoBoletoPelaTelaTituloReceber = true;
    ed->FormShow(this);
    ed->btnNovoBoleto->Click();
    ed->ImpressaoBoletoPelaTelaTituloReceber = false;
  }
  q.first();
  for (int linha = 0; linha < view_TituloReceber->rowCount(); ++linha) {
    const QVariant chave = view_TituloReceber->rowValue(linha, QStringLiteral("CHAVE"));
    try {
      ed->ImpressaoBoletoPelaTelaTituloReceber = true;
      if (!q.locate(QStringLiteral("CHAVE"), chave))
        continue;
      if (q.fieldByName(QStringLiteral("check")).asString() != u"1" || q.fieldByName(QStringLiteral("QTDE_BOLETOS")).asString() == u"0")
        continue;
      const double titulo = chave.toDouble();
      auto d = novaQuery(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :T"));
      d->paramByName(QStringLiteral("T")).setValue(chave);
      d->execSql();
      if (q.fieldByName(QStringLiteral("TIPO_COBRANCA")).asString() != u"CO") {
        InsereInconsistencia(titulo, texto("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
      } else if (!q.fieldByName(QStringLiteral("DATA_BAIXA")).isNull()) {
        InsereInconsistencia(titulo, texto("Não é permitido gerar boleto de títulos liquidados!"));
      } else if (ed->vMostrouTelaImpressaoBoleto) {
        auto* g = zorda::ui::create<zorda::receivables::TF_eDocImpressaoBoleto>(this);
        struct Libera {
          zorda::receivables::TF_eDocImpressaoBoleto* g;
          ~Libera() { g->Free(); }
        } libera{g};
        g->ImpressaoBoletoPelaTelaTituloReceber = true;
        g->Empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
        g->ImprimeBoletoGerado(titulo, ImprimeVisualiza == u"V");
      } else {
        auto* f = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(ed);
        F_Titulo_Receber_Novo_Detalhe_Boleto = f;
        struct Libera {
          TF_Titulo_Receber_Novo_Detalhe_Boleto* f;
          ~Libera() {
            if (F_Titulo_Receber_Novo_Detalhe_Boleto.get() == f)
              F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
            f->Free();
          }
        } libera{f};
        f->setSequencialTitulo(titulo);
        f->HabilitaDesabilitaComponentes(BoletosNovos > 0);
        f->ShowModal();
        ed->vMostrouTelaImpressaoBoleto = true;
      }
    } catch (const std::exception& e) {
      InsereInconsistencia(chave.toDouble(), exceptionText(e));
    }
  }
  if (ed->vErroHomologacao) {
    auto* rel = zorda::ui::create<zorda::receivables::TF_Rel_DivergenciaHomologacao>(this);
    struct Libera {
      zorda::receivables::TF_Rel_DivergenciaHomologacao* r;
      ~Libera() { r->Free(); }
    } libera{rel};
    rel->Pr_ImprimeDivergenciaHomologacao();
  }
}

void TF_Titulo_Receber_Novo::B_ReaberturaClick(TComponent*) {
  zorda::data::Query& q = Q_Titulo_Receber;
  if (!q.isActive() || q.isEmpty())
    return;
  auto u = novaQuery(QStringLiteral("SELECT /*PRG #4049*/ uid usuario FROM DUAL"));
  u->open();
  const QVariant usuario = u->field(0).value();
  const QVariant anterior = q.fieldByName(QStringLiteral("CHAVE")).value();
  const QVariant especie = q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).value();
  static const char* const kCopiadas[] = {"numero_titulo", "codigo_cliente", "codigo_empenho", "data_vencimento", "data_vencimento_original",
                                          "valor", "multa", "mora_diaria", "desconto", "data_desconto", "abatimento", "despesas",
                                          "numero_titulo_banco", "codigo_empresa_origem", "codigo_representante", "comissao",
                                          "termo_responsabilidade", "sequencial_especie_titulo"};
  QStringList colunas;
  for (const char* c : kCopiadas)
    colunas << QLatin1String(c);
  auto t = novaQuery(QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) +
                     QStringLiteral(" FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
  t->paramByName(QStringLiteral("CHAVE")).setValue(anterior);
  t->open();
  if (t->isEmpty())
    return;
  q.append();
  for (const char* c : kCopiadas) {
    const QString nome = QString::fromLatin1(c).toUpper();
    if (nome == u"DATA_DESCONTO" && t->fieldByName(nome).isNull())
      continue;
    if (zorda::data::Field* f = q.findField(nome))
      f->setValue(t->fieldByName(nome).value());
  }
  const QDateTime hoje(QDate::currentDate(), QTime());
  q.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(t->fieldByName(QStringLiteral("NUMERO_TITULO")).asString() + QStringLiteral("-1"));
  q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(especie);
  q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR")).setValue(anterior);
  q.fieldByName(QStringLiteral("DATA_REABERTURA")).setValue(hoje);
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(hoje);
  q.fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("D"));
  q.fieldByName(QStringLiteral("USUARIO_REABERTURA")).setValue(usuario);
  q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
  editor_->AlteraRegistro(MainTable);
}

void TF_Titulo_Receber_Novo::B_PrintClick(TComponent* Sender) {
  // The base listing prints nothing here; the report runs only from the button itself.
  if (Sender != B_Print)
    return;
  using zorda::printing::ReportItem;
  zorda::printing::Report r;
  r.title = texto("Listagem de Títulos a Receber");
  zorda::data::DataSetRowSource linhas(Q_Titulo_Receber);
  r.data = &linhas;
  r.pageHeader.height = 24;
  r.pageHeader.add(ReportItem::label(QStringLiteral("Titulo"), QRectF(0, 0, 150, 6), r.title));
  double x = 0;
  for (TCheckBox* c : {CheckBox1, CheckBox2, CheckBox3}) {
    r.pageHeader.add(ReportItem::label(c->Name(), QRectF(x, 8, 30, 5), (c->isChecked() ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + c->Caption()));
    x += 32;
  }
  const QString empresa = Q_Empresa.isActive() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString() : QString();
  r.pageHeader.add(ReportItem::label(QStringLiteral("lblEmpresa"), QRectF(0, 14, 18, 5), QStringLiteral("Empresa:")));
  r.pageHeader.add(ReportItem::label(QStringLiteral("Empresa"), QRectF(18, 14, 150, 5), empresa));
  struct Coluna {
    const char *titulo, *campo;
    double x, largura;
    bool valor;
  };
  const Coluna colunas[] = {{"Emp.", "CODIGO_EMPRESA", 0, 9, false},          {"Chave", "CHAVE", 9, 15, false},
                            {"Esp.", "CODIGO_ESPECIE", 24, 10, false},        {"Número", "NUMERO_TITULO", 34, 22, false},
                            {"Favorecido", "DESCRICAO_TITULO", 56, 52, false}, {"Emissão", "DATA_EMISSAO", 108, 17, false},
                            {"Vencimento", "DATA_VENCIMENTO", 125, 17, false}, {"Vr. Original", "VALOR", 142, 18, true},
                            {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 160, 18, true}, {"Vr. Atualizado", "VALOR_ATUALIZADO", 178, 19, true}};
  r.columnHeader.height = 6;
  r.detail.height = 5;
  r.summary.height = 7;
  const QString formato = QStringLiteral("##,##0.00");
  r.summary.add(ReportItem::label(QStringLiteral("Total"), QRectF(108, 1, 30, 5), QStringLiteral("Total")));
  zorda::data::Query& q = Q_Titulo_Receber;
  q.disableControls();
  struct Volta {
    zorda::data::Query& q;
    ~Volta() { q.enableControls(); }
  } volta{q};
  if (!OrdenacaoCxGrid.isEmpty()) {
    q.close();
    q.open();
  }
  for (const Coluna& c : colunas) {
    const QString titulo = QString::fromUtf8(c.titulo), campo = QLatin1String(c.campo);
    ReportItem t = ReportItem::label(QStringLiteral("T_") + campo, QRectF(c.x, 0, c.largura, 5), titulo);
    ReportItem d = ReportItem::dataField(campo, QRectF(c.x, 0, c.largura, 5), campo, c.valor ? formato : QString());
    if (c.valor) {
      t.alignment = d.alignment = Qt::AlignRight | Qt::AlignTop;
      // The column's total as the exact sum of its amounts.
      ora::Exact soma;
      for (q.first(); !q.eof(); q.next())
        soma += ora::Exact::fromNumber(q.fieldByName(campo).asFloat());
      ReportItem s =
          ReportItem::label(QStringLiteral("S_") + campo, QRectF(c.x, 1, c.largura, 5), zorda::printing::formatNumber(soma.toDouble(), formato));
      s.alignment = Qt::AlignRight | Qt::AlignTop;
      r.summary.add(s);
    }
    r.columnHeader.add(t);
    r.detail.add(d);
  }
  r.pageFooter.height = 6;
  r.pageFooter.add(ReportItem::label(QStringLiteral("Sistema"), QRectF(0, 0, 60, 5), QStringLiteral("ZORDA - Sistemas Corporativos")));
  r.pageFooter.add(ReportItem::label(QStringLiteral("LEmissao"), QRectF(62, 0, 16, 5), texto("Emissão:")));
  r.pageFooter.add(ReportItem::system(QStringLiteral("Emissao"), QRectF(78, 0, 40, 5), zorda::printing::SystemField::DateTime));
  r.pageFooter.add(ReportItem::label(QStringLiteral("Usuario"), QRectF(142, 0, 55, 5), RetornaUsuario().trimmed()));
  r.preview();
}

// ---------------------------------------------------------------- search

void TF_Titulo_Receber_Novo::ComboBox1Change(TComponent*) {
  const int campo = ComboBox1->ItemIndex();
  Word_Search->setText(QString());
  Word_Search->setVisible(true);
  pnlPeriodo->setVisible(false);
  if (campo == 21) {
    const QDate hoje = RetornaDataServidor().date();
    edtDataInicial->setDate(hoje);
    edtDataFinal->setDate(hoje);
    Word_Search->setVisible(false);
    pnlPeriodo->setVisible(true);
  }
  ComboBox2->setItems(operadoresCampoReceber(campo));
  ComboBox2->setItemIndex(0);
}

void TF_Titulo_Receber_Novo::Word_SearchExit(TComponent*) {
  if (ComboBox1->ItemIndex() != 20)
    return;
  const QString t = Word_Search->text().toLower();
  if (t == u"sim")
    Word_Search->setText(QStringLiteral("Sim"));
  else if (t == texto("não") || t == u"nao")
    Word_Search->setText(texto("Não"));
}

void TF_Titulo_Receber_Novo::CheckBoxClick(TCheckBox* clicado) {
  if (CheckBox1->Checked() || CheckBox2->Checked() || CheckBox3->Checked())
    return;
  (clicado == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(true);
}

void TF_Titulo_Receber_Novo::B_PesquisaClick(TComponent*) {
  if (!Word_Search->text().trimmed().isEmpty())
    Word_SearchExit(Word_Search);
  vSelecao = false;
  HourglassCursor ampulheta;
  zorda::data::Query& q = Q_Titulo_Receber;
  q.close();
  q.sql().setText(sql_anterior);
  q.paramByName(QStringLiteral("EMPRESA")).setValue(empresaEscolhida());
  q.paramByName(QStringLiteral("CHAVE")).setValue(0.0);
  const auto sn = [](TCheckBox* c) { return c->Checked() ? QStringLiteral("S") : QStringLiteral("N"); };
  q.paramByName(QStringLiteral("ABERTO")).setValue(sn(CheckBox1));
  q.paramByName(QStringLiteral("LIQUIDADO")).setValue(sn(CheckBox2));
  q.paramByName(QStringLiteral("VENCIDO")).setValue(sn(CheckBox3));
  q.open();
}

void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(TComponent*) {
  zorda::data::Query& q = Q_Titulo_Receber;
  q.close();
  q.paramByName(QStringLiteral("EMPRESA")).setValue(empresaEscolhida());
  q.open();
}

void TF_Titulo_Receber_Novo::colocaOperador(const QString& bloco, const QString& operador) {
  zorda::data::Query& q = Q_Titulo_Receber;
  const bool padrao = operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado";
  QStringList linhas = q.sql().text().split(u'\n');
  for (QString& l : linhas)
    if (l.contains(bloco))
      l = zorda::rotinas::SubstituiTexto(l, QStringLiteral("=="), padrao ? QStringLiteral("LIKE") : operador);
  q.sql().setText(linhas.join(u'\n'));
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(DataSet&) {
  zorda::data::Query& q = Q_Titulo_Receber;
  // What the opener chose is read before the blocks are switched.
  auto texto = [&q](const char* nome) {
    zorda::data::Param* p = q.params().find(QLatin1String(nome));
    return p && !p->isNull() ? p->asString() : QString();
  };
  auto numero = [&q](const char* nome) {
    zorda::data::Param* p = q.params().find(QLatin1String(nome));
    return p && !p->isNull() ? p->asFloat() : 0.0;
  };
  const QString aberto = texto("ABERTO"), liquidado = texto("LIQUIDADO"), vencido = texto("VENCIDO");
  const double empresa = numero("EMPRESA"), chave = numero("CHAVE");
  AtivaBlocoSQL(q, sql::blocos(), false);
  q.paramByName(QStringLiteral("HOJE")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
  q.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario().trimmed());
  q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
  q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
  auto funcionario = novaQuery(QStringLiteral("SELECT visualizar_titulo_receber FROM zorda_rh.funcionario WHERE username = trim(user)"));
  funcionario->open();
  QStringList ligar;
  if (funcionario->isEmpty() || funcionario->field(0).asInteger() == 0)
    ligar << QStringLiteral("CRITERIO-U");
  if (empresa != 0)
    ligar << QStringLiteral("CRITERIO-E");
  const bool porChave = chave != 0;
  if (!porChave)
    ligar << blocosSituacao(aberto, liquidado, vencido);
  AtivaBlocoSQL(q, ligar, true);
  if (porChave) {
    AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-01")}, true);
    ComboBox2->setItemIndex(ComboBox2->Items().indexOf(QStringLiteral("=")));
    colocaOperador(QStringLiteral("CRITERIO-01"), QStringLiteral("="));
  }
  aplicaPesquisa();
  aplicaOrdenacao();
}

void TF_Titulo_Receber_Novo::aplicaPesquisa() {
  zorda::data::Query& q = Q_Titulo_Receber;
  const int campo = ComboBox1->ItemIndex();
  if (campo == 21) {
    AtivaBlocoSQL(q, {QStringLiteral("CRITERIO-21")}, true);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(edtDataInicial->Date(), QTime(0, 0)));
    q.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(edtDataFinal->Date(), QTime(0, 0)));
    return;
  }
  const QString digitado = Word_Search->text();
  if (digitado.trimmed().isEmpty() || campo < 0 || campo >= kNumCampos)
    return;
  // Only an operator of the field's list reaches the statement; the value is always bound.
  const QString operador = ComboBox2->Text();
  if (!operadoresCampoReceber(campo).contains(operador))
    throw Error(texto("Operador de pesquisa inválido: %1").arg(operador));
  const QString bloco = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
  AtivaBlocoSQL(q, {bloco}, true);
  colocaOperador(bloco, operador);
  QString valor = digitado.trimmed();
  if (campo != 20) {
    if (RadioMaiuscula->Checked())
      valor = valor.toUpper();
    else if (RadioMinuscula->Checked())
      valor = valor.toLower();
  }
  const CampoPesquisa& c = kCampos[campo];
  if (c.tipo == Tipo::Periodo)
    return;
  using zorda::framework::TipoValorPesquisa;
  const TipoValorPesquisa tipo = c.tipo == Tipo::Texto          ? TipoValorPesquisa::Texto
                                 : c.tipo == Tipo::Numero       ? TipoValorPesquisa::Numero
                                 : c.tipo == Tipo::NumeroOuZero ? TipoValorPesquisa::NumeroOuZero
                                                                : TipoValorPesquisa::Data;
  zorda::framework::atribuiValorPesquisa(q.paramByName(QString::fromLatin1(c.parametro)), tipo,
                                         zorda::framework::comCuringas(operador, valor), *DataModule_Library->Database1.settings());
}

void TF_Titulo_Receber_Novo::aplicaOrdenacao() {
  zorda::data::Query& q = Q_Titulo_Receber;
  QString s = q.sql().text();
  const QString marca = QStringLiteral("/*ORDENACAO*/");
  if (!s.contains(marca)) {
    const int ordem = s.indexOf(QStringLiteral("ORDER BY"));
    if (ordem < 0)
      s += u'\n' + marca;
    else if (s.contains(QStringLiteral("\"DATA_VENCIMENTO\" BETWEEN")))
      s += u'\n' + QString() + u'\n' + marca;
    else
      s = s.left(ordem) + u'\n' + u'\n' + marca;
    q.sql().setText(s);
  }
  if (!OrdenacaoCxGrid.isEmpty())
    SubstituiSQL(q, marca, QStringLiteral(" ORDER BY ") + OrdenacaoCxGrid);
}

void TF_Titulo_Receber_Novo::ordenacaoMudou(const std::vector<ColunaOrdenada>& colunas) {
  if (!colunas.empty())
    OrdenacaoCxGrid = ordenacaoGrid(colunas, camposGrid());
  Q_Titulo_Receber.close();
  Q_Titulo_Receber.open();
}

void TF_Titulo_Receber_Novo::tituloClicado(int coluna, bool acrescenta) {
  const TColumn* c = coluna >= 0 && coluna < int(view_TituloReceber->Columns.size()) ? &view_TituloReceber->Columns[size_t(coluna)] : nullptr;
  if (!c || c->FieldName == u"check")
    return;  // the check column is not sortable
  auto atual = std::find_if(colunasOrdenadas_.begin(), colunasOrdenadas_.end(),
                            [&](const ColunaOrdenada& o) { return o.campo == c->FieldName; });
  const bool descendente = atual != colunasOrdenadas_.end() && !atual->descendente;
  if (!acrescenta) {
    colunasOrdenadas_ = {{c->FieldName, descendente}};
  } else if (atual != colunasOrdenadas_.end()) {
    atual->descendente = descendente;
  } else {
    colunasOrdenadas_.push_back({c->FieldName, false});
  }
  aplicaModoGrade();
  ordenacaoMudou(colunasOrdenadas_);
}

void TF_Titulo_Receber_Novo::aplicaModoGrade() {
  // In grid mode the query sorts; with every row loaded the view shows its own sort of them as well.
  if (!ToggleSwitchFiltros->isChecked() || colunasOrdenadas_.empty()) {
    view_TituloReceber->clearSorting();
    return;
  }
  std::vector<std::pair<QString, TSortOrder>> chaves;
  for (const ColunaOrdenada& o : colunasOrdenadas_)
    chaves.emplace_back(o.campo, o.descendente ? TSortOrder::soDescending : TSortOrder::soAscending);
  view_TituloReceber->sortByFields(chaves);
}

void TF_Titulo_Receber_Novo::marcaTodos(int marca) {
  vSelecao = true;
  zorda::data::Query& q = Q_Titulo_Receber;
  if (!q.isActive())
    return;
  for (q.first(); !q.eof(); q.next()) {
    zorda::data::Field& f = q.fieldByName(QStringLiteral("check"));
    const int atual = f.asInteger();
    q.edit();
    f.setValue(marca < 0 ? (atual == 1 ? 0 : 1) : marca);
    vSelecao = true;
    q.post();
  }
}

void TF_Titulo_Receber_Novo::marcaTitulo(bool marcado) {
  vSelecao = true;
  zorda::data::Query& q = Q_Titulo_Receber;
  q.edit();
  q.fieldByName(QStringLiteral("check")).setValue(marcado ? 1 : 0);
  q.post();
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(DataSet& ds) {
  for (const char* f : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA", "ABATIMENTO", "DESCONTO",
                        "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO",
                        "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
    if (zorda::data::Field* c = ds.findField(QLatin1String(f)))
      c->setDisplayFormat(QStringLiteral(",0.00"));
  for (const char* f : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    if (zorda::data::Field* c = ds.findField(QLatin1String(f)))
      c->setDisplayFormat(QStringLiteral(",0.0000"));
}

// ---------------------------------------------------------------- buttons

void TF_Titulo_Receber_Novo::B_NovoClick(TComponent*) {
  editor_->b_parcela->setEnabled(true);
  editor_->NovoRegistro(MainTable);
}

void TF_Titulo_Receber_Novo::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  editor_->b_parcela->setEnabled(false);
  editor_->AlteraRegistro(MainTable);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  editor_->ExcluiRegistro(MainTable);
}

// ---------------------------------------------------------------- the title record

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(DataSet& ds) {
  auto campo = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(nome)); };
  campo("CHAVE").setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_RECEBER")));
  const double empresa = empresaEscolhida() != 0 ? empresaEscolhida() : RetornaEmpresa().toDouble();
  campo("CODIGO_EMPRESA").setValue(empresa);
  campo("CODIGO_EMPRESA_LOCAL").setValue(empresa);
  if (!zorda::billing::F_Nota_Faturada.get() && !AdiantamentoFornecedorDetalhe && editor_)
    editor_->localExit();
  campo("ORIGEM").setValue(QStringLiteral("D"));
  campo("MANUAL").setValue(1);
  campo("SITUACAO_APROVACAO").setValue(QStringLiteral("P"));
  campo("DESCRICAO_SITUACAO_APROVACAO").setValue(QStringLiteral("Pendente"));
  {
    auto q = novaQuery(QStringLiteral("SELECT /*PRG #4049*/ codigo_indice FROM ZORDA_FIS.EMPRESA  WHERE codigo_empresa = :codigo_empresa "));
    q->paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    q->open();
    if (!q->isEmpty())
      campo("CODIGO_INDICE").setValue(q->field(0).value());
  }
  campo("DATA_EMISSAO").setValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
  {
    auto q = novaQuery(QStringLiteral(
        "SELECT /*PRG #4049*/ E.CODIGO_ESPECIE, E.DESCRICAO FROM ZORDA_FIN.ESPECIE_TITULO E"
        " WHERE E.CODIGO_ESPECIE = (SELECT MAX(Codigo_especie) codigo_especie FROM ZORDA_FIN.ESPECIE_TITULO)"));
    q->open();
    if (!q->isEmpty()) {
      campo("CODIGO_ESPECIE").setValue(q->field(0).value());
      campo("DESCRICAO_ESPECIE_TITULO").setValue(q->field(1).value());
    }
  }
  campo("VALOR_FECHAMENTO_CAMBIO").setValue(0);
  const QVariant cifra = RetornaValor(QStringLiteral("ZORDA_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), QString(),
                                      RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString());
  if (!cifra.isNull())
    campo("CIFRA_MOEDA_NACIONAL").setValue(cifra);
  campo("NUMERO_TITULO_BANCO").setValue(QStringLiteral("."));
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(DataSet& ds) {
  auto campo = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(nome)); };
  // 1. Check marks post without rules.
  zorda::data::Field& check = campo("check");
  if (!check.isNull() && check.value() != check.oldValue())
    vSelecao = true;  // a check mark changed by hand, in the grid or by the selection buttons
  if (vSelecao)
    return;
  const bool inserindo = ds.state() == DataSetState::Insert;
  TF_Titulo_Receber_Novo_Detalhe* ed = editor_;
  // 2.
  if (inserindo)
    campo("MANUAL").setValue(campo("ORIGEM").asString() == u"D" ? 1 : 0);
  // 3.
  campo("SEQUENCIAL_ESPECIE_TITULO")
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), QString(), campo("CODIGO_ESPECIE").asString()));
  // 4.
  if (ed)
    ed->abreParametro(campo("CODIGO_EMPRESA").value());
  // 5.
  if (inserindo && !faturamentoNotaSaida && campo("ORIGEM").asString() == u"F")
    recusa(texto("Não é possível incluir títulos com a Origem Faturamento!"), TMsgDlgType::mtInformation);
  // 6.
  if (!campo("CODIGO_CLIENTE").isNull() && campo("CODIGO_CLIENTE").asFloat() != 0)
    campo("DESCRICAO_TITULO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.Cliente"), QStringLiteral("Razao_Social"),
                                                    QStringLiteral("CODIGO_CLIENTE"), QString(), campo("CODIGO_CLIENTE").asString()));
  else
    campo("DESCRICAO_TITULO").setValue(RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("Descricao"),
                                                    QStringLiteral("CODIGO_EMPENHO"), QString(), campo("CODIGO_EMPENHO").asString()));
  const bool unificado = ed && ed->plano_contas_unificado == 1;
  // 7.
  {
    auto q = novaQuery(QStringLiteral("select /*PRG #4049*/ g.tipo from zorda_ger.empenho e, zorda_ger.grupo_empenho g"
                                      " where g.codigo_grupo_empenho = e.codigo_grupo_empenho and e.codigo_empenho = :codigo_empenho"
                                      " and g.tipo in ('R','I') "));
    q->paramByName(QStringLiteral("codigo_empenho")).setValue(campo("CODIGO_EMPENHO").value());
    q->open();
    if (q->isEmpty())
      recusa(unificado ? texto("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                       : texto("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
             TMsgDlgType::mtError);
  }
  // 8.
  const bool obrigatorio = ed && ed->obrigatorioObjetoCusto();
  if (unificado) {
    const TF_Titulo_Receber_Novo_Detalhe::ContaContabil conta = ed->verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
    if (conta.possuiObjetoCusto >= 1) {
      if (inserindo && obrigatorio && campo("CODIGO_OBJETO_CUSTO").isNull()) {
        ShowMessage(texto("Objeto de Custo Obrigatório"));
        Abort();
      }
      auto q = novaQuery(QStringLiteral(
          "SELECT O.CODIGO_OBJETO_CUSTO FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND O.codigo_objeto_custo = :codigo_objeto_custo"
          " AND EXISTS (SELECT 1 FROM zorda_fis.conta_contabil_objeto_custo C WHERE C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil"
          " AND C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)"));
      q->paramByName(QStringLiteral("codigo_conta_contabil")).setValue(conta.codigoContaContabil);
      q->paramByName(QStringLiteral("codigo_objeto_custo")).setValue(campo("CODIGO_OBJETO_CUSTO").value());
      q->open();
      if (q->isEmpty())
        recusa(texto("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), TMsgDlgType::mtError);
    }
    if (conta.possuiCentroCusto == 0 && !campo("CODIGO_OBJETO_CUSTO").isNull())
      campo("CODIGO_OBJETO_CUSTO").setValue(QVariant());
    if (!campo("CODIGO_EMPENHO").isNull()) {
      auto q = novaQuery(QStringLiteral(
          "SELECT E.CODIGO_EMPENHO FROM ZORDA_GER.EMPENHO E, ZORDA_FIS.CONTA_CONTABIL C"
          " WHERE E.CODIGO_EMPENHO = :codigo_empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND C.CONTA = E.CODIGO_EMPENHO"
          " AND (C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F"
          " WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))"
          " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"));
      q->paramByName(QStringLiteral("codigo_empenho")).setValue(campo("CODIGO_EMPENHO").value());
      q->paramByName(QStringLiteral("codigo_empresa")).setValue(campo("CODIGO_EMPRESA").value());
      q->open();
      if (q->isEmpty())
        recusa(texto("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no"
                     " cadastro de Plano de Contas! "),
               TMsgDlgType::mtError);
    }
  } else if (inserindo && obrigatorio && campo("CODIGO_OBJETO_CUSTO").isNull()) {
    ShowMessage(texto("Objeto de Custo Obrigatório"));
    Abort();
  }
  // 9.
  campo("TIPO_COBRANCA").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.especie_cobranca"), QStringLiteral("tipo"),
                                               QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), campo("ID_ESPECIE_COBRANCA").asString()));
  // 10.
  if (ed) {
    ed->ValidaContaCorrente();
    ed->pnlCorrespondente->setVisible(!campo("SEQ_CONTA_CORRESPONDENTE").isNull());
  }
  // 11. The refund limit of a supplier advance.
  {
    const QVariant adiantamento = RetornaValor(QStringLiteral("ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO"), QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR"),
                                               QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), campo("CHAVE").asString());
    if (!adiantamento.isNull())
      id_adiantamento_fornecedor = adiantamento.toDouble();
    if (id_adiantamento_fornecedor != 0) {
      auto q = novaQuery(QStringLiteral(
          "SELECT ROUND(NVL((SELECT SUM(V.VALOR_PAGO) FROM ZORDA_MAT.VENCIMENTOS_NOTA V"
          "                   WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2) VALOR_PAGO,"
          " ROUND(NVL((SELECT SUM(T.VALOR) FROM ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO R, ZORDA_FIN.TITULO_RECEBER T"
          "            WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR"
          "              AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_TITULO_RECEBER <> :CHAVE), 0), 2) TOTAL_TITULO,"
          " A.DATA_CRIACAO, A.VALOR_ADIANTAMENTO FROM ZORDA_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ADIANTAMENTO"));
      q->paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
      q->paramByName(QStringLiteral("ADIANTAMENTO")).setValue(id_adiantamento_fornecedor);
      q->open();
      if (!q->isEmpty()) {
        // Cents as integers, halves to even, so 510.00 against 500.00 is never a float's guess.
        auto centavos = [](double v) { return zorda::data::Currency::fromNumber(v, zorda::data::Currency::Rounding::HalfEven, 2); };
        const double pago = q->field(0).asFloat(), outros = q->field(1).asFloat(), limite = q->field(3).asFloat();
        const double valor = campo("VALOR").asFloat();
        const zorda::data::Currency total = centavos(pago) + centavos(outros);
        if (centavos(valor) + total > centavos(limite)) {
          // "####0.00" with the workstation's decimal separator.
          const QChar separador = DataModule_Library->Database1.settings()->decimalSeparator;
          using zorda::data::Currency;
          auto fmt = [separador](Currency v) { return v.format(QStringLiteral("####0.00"), separador, QChar()); };
          QString msg = texto("A somatória dos ressarcimentos: ") + fmt(Currency::fromNumber(valor) + Currency::fromNumber(outros)) +
                        texto(" com valor compensado :") + fmt(Currency::fromNumber(pago)) + texto(", ultrapassa o valor do adiantamento:") +
                        fmt(Currency::fromNumber(limite)) + texto(". Por Favor, verifique!");
          if (telaAdiantamentoFornecedor != 1)
            msg = texto("Este título pertence a um Adiantamento de Fornecedores do dia ") +
                  q->field(2).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) + u'.' + msg;
          ShowMessage(msg);
          Abort();
        }
      }
    }
  }
  // 12. Inactive parties.
  auto inativa = [&](const char* codigo, const char* nome, const char* tabela, const char* chave, const char* mensagem) {
    zorda::data::Field& c = campo(codigo);
    if (c.isNull() || c.asFloat() == 0 || campo(nome).asString().isEmpty())
      return;
    const QVariant entidade = RetornaValor(QLatin1String(tabela), QStringLiteral("id_entidade"), QLatin1String(chave), QString(), c.asString());
    if (EntidadeAtiva(entidade.toDouble()) != 1)
      recusa(texto(mensagem), TMsgDlgType::mtError);
  };
  inativa("CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "ZORDA_FIN.Cliente", "CODIGO_CLIENTE",
          "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  inativa("CODIGO_CLIENTE_EMITENTE", "EMITENTE", "ZORDA_FIN.Cliente", "CODIGO_CLIENTE",
          "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  inativa("CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "ZORDA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
          "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  // 13. The emission window, on the workstation clock.
  if (habilitarDataEmissao(ds)) {
    const QDate hoje = QDate::currentDate();
    const QDate inicio = hoje.addDays(-diasEmissaoTituloAvulso());
    const QDate emissao = campo("DATA_EMISSAO").asDateTime().date();
    if (!emissao.isValid() || emissao < inicio || emissao > hoje) {
      MessageBox(texto("Data de Emissão não permitida!") + u'\r' + QStringLiteral(" Informe uma data entre ") +
                     inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") + hoje.toString(QStringLiteral("dd/MM/yyyy")),
                 texto("Atenção"), MB_ICONWARNING);
      Abort();
    }
    if (ed) {
      ed->edEmissao->setEnabled(false);
      AjustaCampoEdicao(ed->edEmissao, 0);
    }
  }
  // 14.
  if (campo("ORIGEM").asString() != u"F") {
    if (campo("USUARIO_APROVA").asString().trimmed().isEmpty() && !campo("USUARIO_CRIACAO").asString().isEmpty())
      campo("USUARIO_APROVA").setValue(campo("USUARIO_CRIACAO").value());
    if (campo("DATA_APROVA").isNull() && !campo("DATA_CRIACAO").isNull())
      campo("DATA_APROVA").setValue(campo("DATA_CRIACAO").value());
  }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(DataSet& ds) {
  if (vSelecao) {
    vSelecao = false;
    return;
  }
  auto campo = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(nome)); };
  id_adiantamento_fornecedor = 0;
  // The ties apply the title row first, inside the running transaction, and commit nothing.
  if (zorda::billing::F_Nota_Faturada.get() && !avulsa) {
    Q_Titulo_Receber.applyUpdates();
    Q_Titulo_Receber.commitUpdates();
    zorda::data::Query& nota = zorda::billing::F_Nota_Faturada->Q_Nota_Fiscal;
    auto q = novaQuery(QString::fromUtf8(sql::kRelacionaNota));
    q->paramByName(QStringLiteral("sequencial_pedido")).setValue(nota.fieldByName(QStringLiteral("sequencial_pedido")).value());
    q->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.fieldByName(QStringLiteral("sequencial_nota_saida")).value());
    q->paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(campo("CHAVE").value());
    q->execSql();
  }
  if (cte && id_cte > 0) {
    Q_Titulo_Receber.applyUpdates();
    Q_Titulo_Receber.commitUpdates();
    auto q = novaQuery(QStringLiteral(
        "BEGIN\n"
        "  UPDATE zorda_fis.cte_titulo_receber SET sequencial_titulo_receber = :titulo\n"
        "   WHERE id_cte = :id_cte AND sequencial_titulo_receber = :titulo;\n"
        "  IF SQL%NOTFOUND THEN\n"
        "    INSERT INTO zorda_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte)\n"
        "    VALUES (zorda_fis.sq_cte_titulo_receber.nextval, :titulo, :id_cte);\n"
        "  END IF;\n"
        "END;"));
    q->paramByName(QStringLiteral("titulo")).setValue(campo("CHAVE").value());
    q->paramByName(QStringLiteral("id_cte")).setValue(id_cte);
    q->execSql();
  }
  if (editor_ && RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 && !campo("CODIGO_EMPRESA").isNull()) {
    editor_->edEmpresa->setReadOnly(true);
    AjustaCampoEdicao(editor_->edEmpresa, 0);
    editor_->b_empresa->setEnabled(false);
  }
  if (editor_) {
    editor_->old_banco = campo("codigo_banco").asFloat();
    editor_->old_conta = campo("sequencial_conta_corrente").asFloat();
  }
  // 6. The due date moved to a working day of the local company, bound rather than spliced.
  if (!campo("DATA_VENCIMENTO").isNull()) {
    auto q = novaQuery(QStringLiteral("SELECT zorda_fin.pkg_financeiro.vencimento_prorrogado(:empresa, :vencimento) DATA_VENCIMENTO FROM dual"));
    q->paramByName(QStringLiteral("empresa")).setValue(campo("CODIGO_EMPRESA_LOCAL").value());
    q->paramByName(QStringLiteral("vencimento")).setValue(QDateTime(campo("DATA_VENCIMENTO").asDateTime().date(), QTime(0, 0)));
    q->open();
    const QDate prorrogado = q->field(0).asDateTime().date();
    if (prorrogado.isValid() && prorrogado != campo("DATA_VENCIMENTO").asDateTime().date()) {
      if (ds.state() == DataSetState::Browse)
        ds.edit();
      campo("DATA_VENCIMENTO").setValue(QDateTime(prorrogado, QTime(0, 0)));
      vSelecao = true;  // the rewrite of the due date posts without the rules
      ds.post();
      Q_Titulo_Receber.applyUpdates();
      Q_Titulo_Receber.commitUpdates();
    }
  }
  vSelecao = false;
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(DataSet& ds) {
  if (!editor_)
    return;
  TDBRadioGroup* rg = editor_->RG_Origem;
  const bool academico = RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1;
  if (editor_->isVisible() && ds.fieldByName(QStringLiteral("ORIGEM")).asString() == u"F") {
    rg->setItemEnabled(0, false);
    rg->setItemEnabled(1, false);
    if (academico)
      rg->setItemEnabled(6, false);
  }
  for (int i = 2; i <= 5; ++i)
    rg->setItemEnabled(i, false);
}

}  // namespace zorda::finance::receivables

namespace zorda::finance::receivables {

namespace {

using namespace zorda::ui;

// No menu shows the list: the launcher does, and opens the editor on one title as the settlement
// and approval screens do (the list unseen, the title by CHAVE of any company, "&Altera").
// As the billing run's invoice form uses the list: created unseen, the title added with the
// invoice's data or opened by its key, the editor modal without "&Novo", the list released.
void tituloDaNotaNaLista(TF_Titulo_Receber_Novo& l, const zorda::billing::TituloReceberNota& t);

void tituloDaNota(const zorda::billing::TituloReceberNota& t) {
  TF_Titulo_Receber_Novo::comLista(TApplication::current(), [&t](TF_Titulo_Receber_Novo& l) { tituloDaNotaNaLista(l, t); });
}

void tituloDaNotaNaLista(TF_Titulo_Receber_Novo& l, const zorda::billing::TituloReceberNota& t) {
  TF_Titulo_Receber_Novo* lista = &l;
  lista->avulsa = false;
  lista->faturamentoNotaSaida = true;
  zorda::data::Query& q = lista->Q_Titulo_Receber;
  TF_Titulo_Receber_Novo_Detalhe* ed = lista->editor();
  ed->B_Novo->setVisible(false);
  ed->Novo1->Visible = false;
  if (t.modifica) {
    lista->abreTitulos(t.empresa, t.chave);
    if (q.isEmpty())
      return;
    ed->AlteraRegistro(lista->MainTable);
    return;
  }
  lista->Q_Empresa.close();
  lista->Q_Empresa.open();
  q.open();
  ed->MainTable = &q;
  q.append();
  auto f = [&q](const char* n, const QVariant& v) { q.fieldByName(QLatin1String(n)).setValue(v); };
  f("CODIGO_CLIENTE", t.cliente);
  f("RAZAO_SOCIAL_CLIENTE", RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"),
                                         QString(), QString::number(t.cliente, 'f', 0)));
  f("ORIGEM", QStringLiteral("F"));
  f("CODIGO_EMPRESA", t.empresa);
  f("CODIGO_EMPRESA_LOCAL", t.empresa);
  f("DATA_EMISSAO", QDateTime(t.emissao, QTime(0, 0)));
  if (t.agente != 0)
    f("CODIGO_REPRESENTANTE", t.agente);
  if (t.especieCobranca != 0) {
    f("ID_ESPECIE_COBRANCA", t.especieCobranca);
    auto e = novaQuery(QStringLiteral("SELECT E.CODIGO_BANCO, E.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME FROM ZORDA_FIN.ESPECIE_COBRANCA E"
                                      " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = E.SEQUENCIAL_CONTA_CORRENTE"
                                      " WHERE E.ID_ESPECIE_COBRANCA = :E"));
    e->paramByName(QStringLiteral("E")).setValue(t.especieCobranca);
    e->open();
    if (!e->isEmpty()) {
      f("CODIGO_BANCO", e->field(0).value());
      f("SEQUENCIAL_CONTA_CORRENTE", e->field(1).value());
      f("NUMERO_CONTA", e->field(2).value());
      f("NOME_CONTA_CORRENTE", e->field(3).value());
    }
  }
  if (t.ramoAtividade == u"FRIG" || t.ramoAtividade == u"SOAP") {
    f("VALOR", t.valorNota);
    f("NUMERO_TITULO", QString::number(t.notaSaida, 'f', 0) + u'-' + QString::number(t.sequenciaNumero));
  }
  ed->RG_Origem->setEnabled(false);
  ed->ShowModal();
}

const ScreenRegistration registroLista({QStringLiteral("TF_Titulo_Receber_Novo"), {}, {}, [](const QStringList&) {
                                          auto* lista = create<TF_Titulo_Receber_Novo>(TApplication::current());
                                          F_Titulo_Receber_Novo = lista;
                                          showModalAndFree(lista);
                                          F_Titulo_Receber_Novo = nullptr;
                                        }});

const ScreenRegistration registroEditor({QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"),
                                         {QStringLiteral("SEQUENCIAL_TITULO_RECEBER")},
                                         {QStringLiteral("79001")},
                                         [](const QStringList& k) {
                                           TF_Titulo_Receber_Novo::comLista(TApplication::current(), [&k](TF_Titulo_Receber_Novo& l) {
                                             TF_Titulo_Receber_Novo* lista = &l;
                                             lista->abreTitulos(0, screenKeyNumber(k[0]));
                                             if (lista->Q_Titulo_Receber.isEmpty())
                                               throw Error(QString::fromUtf8("Título a receber %1 não encontrado.").arg(k[0]));
                                             lista->B_AlteraClick(lista->B_Altera);
                                           });
                                         }});

}  // namespace

}  // namespace zorda::finance::receivables

namespace zorda::finance::receivables {

void InstalaTitulosReceberNota(bool instala) {
  zorda::billing::titulosReceberNota = instala ? std::function<void(const zorda::billing::TituloReceberNota&)>(&tituloDaNota) : nullptr;
}

namespace {

// Page 7 of the goods-return wizard: the list on the first company's titles, a new title in the editor
// under the wizard's flag, the list freed afterwards.
void tituloDaDevolucao(const bool* tituloDevolucao) {
  TF_Titulo_Receber_Novo::comLista(TApplication::current(), [tituloDevolucao](TF_Titulo_Receber_Novo& lista) {
    lista.tituloDevolucao = tituloDevolucao;
    if (!lista.Q_Empresa.isActive())
      lista.Q_Empresa.open();
    lista.abreTitulos(lista.Q_Empresa.isEmpty() ? QVariant(0) : lista.Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(), 0);
    lista.B_NovoClick(lista.B_Novo);
  });
}

}  // namespace

void InstalaTituloReceberDevolucao(bool instala) {
  zorda::sales::returns::abreTituloReceberDevolucao =
      instala ? zorda::sales::returns::AberturaTituloReceberDevolucao(&tituloDaDevolucao) : nullptr;
}

}  // namespace zorda::finance::receivables
