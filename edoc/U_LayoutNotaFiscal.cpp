// The invoice layouts of the pre-printed forms and their designer window.

#include "edoc/U_LayoutNotaFiscal.h"

#include "edoc/U_eDoc_NotaFormulario_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/ModeloRelatorio.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/paperforms.h"
#include "platform/printing/reporttemplate.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <algorithm>
#include <tuple>

#include <QHBoxLayout>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;
using namespace zorda::framework;

namespace {
const OrigemModeloRelatorio kLayouts{QStringLiteral("ZORDA_FIS.LAYOUT_NOTA_FISCAL"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("LAYOUT")};
// The designer's report printer: a setting, the installation's dot-matrix printer by default.
QString impressoraDesigner() {
  return QSettings().value(QStringLiteral("impressao/impressoraLayoutNotaFiscal"), QStringLiteral("Epson LX-300")).toString();
}
}  // namespace

// ------------------------------------------------------------------ designer window

TF_GeradorRelatorios::TF_GeradorRelatorios(TComponent* owner) : TForm(owner, QStringLiteral("RB_Designer")) {
  setCaption(QString::fromUtf8("Gerador de Relatórios"));
  setPosition(TPosition::poScreenCenter);
  auto* layout = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  topo->addWidget(new TLabel(this, this, QStringLiteral("lblNota"), QStringLiteral("Nota para visualizar")));
  edtNota = new TEdit(this, this, QStringLiteral("edtNota"));
  topo->addWidget(edtNota);
  B_Visualiza = new TSpeedButton(this, this, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"));
  topo->addWidget(B_Visualiza);
  topo->addStretch(1);
  layout->addLayout(topo);
  auto* corpo = new QSplitter(this);
  listaCampos = new QListWidget(corpo);
  listaCampos->setObjectName(QStringLiteral("listaCampos"));
  memoModelo = new TMemo(this, corpo, QStringLiteral("memoModelo"));
  corpo->addWidget(listaCampos);
  corpo->addWidget(memoModelo);
  layout->addWidget(corpo, 1);
  B_Visualiza->OnClick = bindHandler<TF_GeradorRelatorios>(this, &TF_GeradorRelatorios::B_VisualizaClick);
  resize(900, 600);
}

bool TF_GeradorRelatorios::alterado() const { return memoModelo->Text() != textoCarregado; }

void TF_GeradorRelatorios::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!alterado()) return;
  const int r = MessageDlg(QString::fromUtf8("Deseja salvar as alterações?"), TMsgDlgType::mtConfirmation,
                           TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel);
  if (r == mrCancel) {
    CanClose = false;
    return;
  }
  if (r == mrYes && Salvar) {
    const QByteArray texto = memoModelo->Text().toUtf8();
    // What is saved must read back: a damaged text is refused and the window stays open.
    zorda::printing::readReportTemplate(texto);
    Salvar(texto);
    textoCarregado = memoModelo->Text();
  }
}

void TF_GeradorRelatorios::B_VisualizaClick(TComponent*) {
  auto* detalhe = dynamic_cast<TF_LayoutNotaFiscalDetalhe*>(Owner());
  if (!detalhe) return;
  const double id = edtNota->Text().trimmed().toDouble();
  for (zorda::data::Query* q : {&detalhe->Q_NotaFiscal, &detalhe->Q_ItemNota}) {
    q->close();
    q->paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(id);
    q->open();
  }
  zorda::data::DataSetRowSource nota(detalhe->Q_NotaFiscal), itens(detalhe->Q_ItemNota);
  auto report = zorda::printing::readReportTemplate(memoModelo->Text().toUtf8());
  zorda::printing::bindPipelines(*report, {{QStringLiteral("RBpp_NotaFiscal"), &nota}, {QStringLiteral("RBpp_ItemNota"), &itens}});
  report->printerName = impressoraDesigner();
  report->preview();
}

// ------------------------------------------------------------------ editor

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent* owner, zorda::data::DataSource* ds)
    : TF_DetailGrid5(owner, QStringLiteral("F_LayoutNotaFiscalDetalhe")) {
  setCaption(QStringLiteral("Detalhes Layout Nota Fiscal"));
  auto* layout = new QVBoxLayout(ClientArea);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblCodigo"), QString::fromUtf8("Código")));
  DBText1 = new TDBText(this, ClientArea, QStringLiteral("DBText1"));
  DBText1->setDataSource(ds);
  DBText1->setDataField(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
  DBText1->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
  layout->addWidget(DBText1);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDescricao"), QString::fromUtf8("Descrição")));
  DBEditDescricao = new TDBEdit(this, ClientArea, QStringLiteral("DBEditDescricao"));
  DBEditDescricao->setDataSource(ds);
  DBEditDescricao->setDataField(QStringLiteral("DESCRICAO"));
  DBEditDescricao->CharCase = TEditCharCase::ecUpperCase;
  DBEditDescricao->setMaxLength(40);
  layout->addWidget(DBEditDescricao);
  GroupBoxLayout = new TGroupBox(this, ClientArea, QStringLiteral("GroupBoxLayout"), QStringLiteral("Layout"));
  auto* g = new QHBoxLayout(GroupBoxLayout);
  B_AbrirArquivo = new TSpeedButton(this, GroupBoxLayout, QStringLiteral("B_AbrirArquivo"), QStringLiteral("A&brir Arquivo"));
  g->addWidget(B_AbrirArquivo);
  layout->addWidget(GroupBoxLayout);
  B_AbrirArquivo->OnClick = bindHandler<TF_LayoutNotaFiscalDetalhe>(this, &TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick);
  resize(420, 220);
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(TComponent*) {
  // The layout row must exist under its current name before its template is written.
  if (MainTable->state() == zorda::data::DataSetState::Edit || MainTable->state() == zorda::data::DataSetState::Insert) {
    Grava();
    Altera();
  }
  if (MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
    MessageDlg(QString::fromUtf8("É necessário preencher o campo Descrição! Por favor, verifique!"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
  for (zorda::data::Query* q : {&Q_NotaFiscal, &Q_ItemNota, &Q_Imprime_Comprovante_Retencao}) {
    q->close();
    q->setConnection(&DataModule_Library->Database1);
  }
  Q_NotaFiscal.sql().setText(textoNotaFiscalFormulario(&DataModule_Library->Database1));
  Q_ItemNota.sql().setText(QString::fromUtf8(sql::formulario::itemNota));
  Q_Imprime_Comprovante_Retencao.sql().setText(QString::fromUtf8(sql::formulario::comprovanteRetencao));
}

QStringList TF_LayoutNotaFiscalDetalhe::camposPipelines() {
  QStringList campos;
  const std::tuple<const char*, zorda::data::Query*, const char*> fontes[] = {
      {"RBpp_NotaFiscal", &Q_NotaFiscal, "id_nota_fiscal"},
      {"RBpp_ItemNota", &Q_ItemNota, "id_nota_fiscal"},
      {"RBpp_Imprime_Comprovante_Retencao", &Q_Imprime_Comprovante_Retencao, "id_relacionamento_retencao_iva"}};
  for (const auto& [nome, q, parametro] : fontes) {
    q->close();
    q->paramByName(QString::fromLatin1(parametro)).setAsFloat(-1);
    q->open();
    for (zorda::data::Field* f : q->fields()) campos << QString::fromLatin1(nome) + QLatin1Char('.') + f->fieldName();
    q->close();
  }
  return campos;
}

QByteArray TF_LayoutNotaFiscalDetalhe::LoadReport() {
  AtualizaQuerysReport();
  const std::optional<QByteArray> texto =
      LeModeloRelatorio(kLayouts, MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString());
  return texto ? *texto : QByteArray();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
  const QString descricao = MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString();
  const QByteArray texto = LoadReport();
  RB_Designer = zorda::ui::create<TF_GeradorRelatorios>(this);
  RB_Designer->setWindowState(TWindowState::wsMaximized);
  RB_Designer->listaCampos->addItems(camposPipelines());
  // A new layout starts as an empty report of the form's size, printed on the designer's printer.
  QByteArray inicial = texto;
  if (inicial.trimmed().isEmpty()) {
    zorda::printing::Report vazio;
    vazio.title = descricao;
    vazio.pipeline = QStringLiteral("RBpp_ItemNota");
    vazio.printerName = impressoraDesigner();
    inicial = zorda::printing::writeReportTemplate(vazio);
  }
  RB_Designer->memoModelo->setText(QString::fromUtf8(inicial));
  RB_Designer->textoCarregado = texto.trimmed().isEmpty() ? QString() : QString::fromUtf8(texto);
  RB_Designer->Salvar = [descricao](const QByteArray& t) { GravaModeloRelatorio(kLayouts, descricao, t); };
  zorda::data::Connection& c = DataModule_Library->Database1;
  if (!c.inTransaction()) c.startTransaction();
  struct Fim {
    TF_LayoutNotaFiscalDetalhe* d;
    zorda::data::Connection& c;
    ~Fim() {
      if (c.inTransaction()) c.commit();
      d->RB_Designer->Free();
      d->RB_Designer = nullptr;
    }
  } fim{this, c};
  RB_Designer->ShowModal();
}

// ------------------------------------------------------------------ list

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent* owner) : TF_EntryGrid5(owner, QStringLiteral("F_LayoutNotaFiscal")) {
  setCaption(QStringLiteral("Layout Nota Fiscal"));
  resize(600, 420);
  MainTable->sql().setText(QStringLiteral("SELECT l.* FROM ZORDA_FIS.LAYOUT_NOTA_FISCAL l"));
  UPD_MainTable.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)"));
  UPD_MainTable.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"));
  UPD_MainTable.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"));
  auto* layout = new QVBoxLayout(ClientArea);
  cxGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("cxGrid1"));
  cxGrid1->setColumns({{QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), QString::fromUtf8("Código"), 80, true},
                       {QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 320, true}});
  cxGrid1->setDataSource(&DS_MainTable);
  layout->addWidget(cxGrid1);
  Grid = cxGrid1;
  B_Localiza->setVisible(false);
  B_Print->setVisible(false);
  B_Novo->OnClick = bindHandler<TF_LayoutNotaFiscal>(this, &TF_LayoutNotaFiscal::B_NovoClick);
  cxGrid1->OnDblClick = [this](TComponent* s) { B_AlteraClick(s); };
  MainTable->afterInsert = [](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_LAYOUT_NOTA_FISCAL")));
  };
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() {
  if (F_LayoutNotaFiscalDetalhe) F_LayoutNotaFiscalDetalhe->Free();
}

void TF_LayoutNotaFiscal::FormCreate(TComponent* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_LayoutNotaFiscalDetalhe = zorda::ui::create<TF_LayoutNotaFiscalDetalhe>(this, &DS_MainTable);
}

void TF_LayoutNotaFiscal::FormShow(TComponent* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  MainTable->close();
  MainTable->open();
}

void TF_LayoutNotaFiscal::B_NovoClick(TComponent*) { F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable); }

void TF_LayoutNotaFiscal::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable);
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, int ax, int ay) {
  const QString impressora = zorda::printing::defaultPrinterName();
  if (impressora.isEmpty()) return;
  zorda::printing::setCustomPaperForm(impressora, FormName, QSizeF(ax * 10.0, ay * 10.0));
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString& FormName) {
  const QString impressora = zorda::printing::defaultPrinterName();
  if (impressora.isEmpty()) throw Error(QStringLiteral("OpenPrinter() failed."));
  zorda::printing::selectPaperForm(impressora, FormName);
}

namespace {
const zorda::ui::ScreenRegistration registro({QStringLiteral("TF_LayoutNotaFiscal"), {}, {}, [](const QStringList&) {
                                                auto* f = zorda::ui::create<TF_LayoutNotaFiscal>(TApplication::current());
                                                try {
                                                  f->ShowModal();
                                                } catch (...) {
                                                  f->Free();
                                                  throw;
                                                }
                                                f->Free();
                                              }});
}  // namespace

QString textoNotaFiscalFormulario(zorda::data::Connection* conexao) {
  zorda::data::Query catalogo(conexao);
  catalogo.sql().setText(QString::fromUtf8(sql::formulario::colunasNota));
  catalogo.open();
  QStringList colunas;
  for (catalogo.first(); !catalogo.eof(); catalogo.next()) {
    const QString nome = catalogo.field(0).asString();
    const bool formatada = std::any_of(std::begin(sql::formulario::colunasFormatadas), std::end(sql::formulario::colunasFormatadas),
                                       [&nome](const char* c) { return nome == QLatin1String(c); });
    if (!formatada) colunas << QStringLiteral("N.") + nome;
  }
  if (colunas.isEmpty()) throw Error(QStringLiteral("Tabela ZORDA_NFE.NOTA_FISCAL não encontrada."));
  return QString::fromUtf8(sql::formulario::notaFiscal).replace(QStringLiteral("%COLUNAS%"), colunas.join(QStringLiteral(", ")));
}

}  // namespace zorda::edoc
