// The inbound list's pages "Importação XML" (the queue of received NF-e and CT-e, the invoice
// generation through the generation-3 import form, forcing, ignoring) and "Multi CTe" (the freight
// platform's CT-e imported unattended, each failure written into the row's error log).

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ExportacaoGrid.h"
#include "framework/globallib/Sistema.h"
#include "platform/net/neterror.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/ConexaoEDocImportacao.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo_Importacao_sql.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/ImportacaoMultiCTe.h"
#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"

#include <QApplication>
#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using zorda::data::DataSet;

namespace {

const QColor kVermelho(255, 0, 0);
const QColor kFucsia(255, 0, 255);
const QColor kVerde(0, 128, 0);
const QColor kAzul(0, 0, 255);
const QColor kPreto(0, 0, 0);
const QColor kRoxo(128, 0, 128);

// Columns of the criterion bar on the two pages (field box order).
const QStringList kColunasImportacao = {
    QStringLiteral("MDE.NNF"), QStringLiteral("MDE.CHAVE"),
    QStringLiteral("NVL((SELECT MIN(FC.CODIGO_FORNECEDOR) FROM ZORDA_MAT.FORNECEDOR FC WHERE FC.CGC = MDE.CNPJ_EMITENTE),"
                   " (SELECT MIN(CC.CODIGO_CLIENTE) FROM ZORDA_FIN.CLIENTE CC WHERE CC.CGC = MDE.CNPJ_EMITENTE))"),
    QStringLiteral("MDE.CNPJ_EMITENTE"), QStringLiteral("MDE.NOME_EMITENTE")};
const QStringList kColunasMultiCTe = {
    QStringLiteral("I.CTE_NUMERO"), QStringLiteral("I.CTE_CHAVE_ACESSO"),
    QStringLiteral("NVL((SELECT MIN(FC.CODIGO_FORNECEDOR) FROM ZORDA_MAT.FORNECEDOR FC WHERE FC.CGC = MDE.CNPJ_EMITENTE),"
                   " (SELECT MIN(CC.CODIGO_CLIENTE) FROM ZORDA_FIN.CLIENTE CC WHERE CC.CGC = MDE.CNPJ_EMITENTE))"),
    QStringLiteral("MDE.CNPJ_EMITENTE"), QStringLiteral("MDE.NOME_EMITENTE")};

// A refusal already written into the log: the generation stops with its text.
struct Recusa {
  QString texto;
};

bool eventoProibido(const QString& evento) {
  return evento == QLatin1String("3") || evento == QLatin1String("4") || evento == QLatin1String("DO") ||
         evento == QLatin1String("OR") || evento == QLatin1String("X");
}

QString mensagemDe(const std::exception& e) {
  if (const auto* erro = dynamic_cast<const zorda::net::NetError*>(&e))
    return erro->message();
  return zorda::ui::exceptionText(e);
}

bool ehGTVe(const QString& texto) {
  // The top-level element only; the reader below refuses a DTD before anything is expanded.
  QXmlStreamReader r(texto);
  while (!r.atEnd()) {
    const auto t = r.readNext();
    if (t == QXmlStreamReader::DTD)
      return false;
    if (t == QXmlStreamReader::StartElement)
      return r.name() == QLatin1String("GTVeProc");
  }
  return false;
}

TcxButton* botao(TComponent* owner, QWidget* pai, const char* nome, const QString& texto) {
  return new TcxButton(owner, pai, QLatin1String(nome), texto);
}

TLabel* legenda(TComponent* owner, QWidget* pai, const char* nome, const QString& texto, const QColor& cor) {
  auto* l = new TLabel(owner, pai, QLatin1String(nome), texto);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, cor);
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

EstiloFilaXml estiloFilaXml(const QString& situacao, const QString& mde, const QString& xml, const QString& cadastrado,
                            const QString& evento, const QString& ciencia) {
  EstiloFilaXml e;
  if (situacao.toUpper() != QLatin1String("AUTORIZADA")) {
    e.riscado = true;
    return e;
  }
  const auto ev = [&](std::initializer_list<const char*> codigos) {
    for (const char* c : codigos)
      if (evento == QLatin1String(c))
        return true;
    return false;
  };
  const bool naoCadastrado = cadastrado == QStringLiteral("Não");
  const bool semXml = xml == QStringLiteral("Não");
  const bool cienciaS = ciencia == QLatin1String("S");
  const bool comMde = mde == QLatin1String("Sim") || mde == QLatin1String("Sim/Confirmado");
  if (mde == QStringLiteral("Não") && semXml && naoCadastrado && ciencia == QLatin1String("N")) {
    e.cor = kVermelho;
    e.legenda = QStringLiteral("Pendente");
  } else if (mde == QLatin1String("Sim") && semXml && naoCadastrado && ev({"2", "CC"}) && cienciaS) {
    e.cor = kFucsia;
    e.legenda = QStringLiteral("Manifestado");
  } else if (mde == QLatin1String("Sim/Confirmado") && semXml && naoCadastrado && ev({"1", "CO"}) && cienciaS) {
    e.cor = kVerde;
    e.legenda = QStringLiteral("Manifestado e Confirmado");
  } else if (mde == QLatin1String("Sim") && semXml && naoCadastrado && ev({"3", "4", "DO", "OR"}) && cienciaS) {
    e.cor = kPreto;
    e.legenda = QStringLiteral("Manifestado - Desconhecimento ou Operação não realizada");
  } else if (comMde && xml == QLatin1String("Sim") && naoCadastrado && cienciaS) {
    e.cor = kAzul;
    e.legenda = QStringLiteral("XML Baixado");
  } else if (comMde && ciencia == QLatin1String("N")) {
    e.cor = kVermelho;
    e.legenda = QStringLiteral("Pendente");
  }
  return e;
}

// ---- pages

void TF_Nota_Entrada_Novo::criaPaginasImportacao() {
  // "Importação XML"
  auto* pagina = new QVBoxLayout(tsImportacaoXML);
  auto* filtros = new QHBoxLayout();
  lblPeriodoImportacao = new TLabel(this, tsImportacaoXML, QStringLiteral("lblPeriodoImportacao"), QStringLiteral("Período Emissão"));
  DataInicialImportacao = new TDateTimePicker(this, tsImportacaoXML, QStringLiteral("DataInicialImportacao"));
  DataFinalImportacao = new TDateTimePicker(this, tsImportacaoXML, QStringLiteral("DataFinalImportacao"));
  cbExibirIgnorados = new TCheckBox(this, tsImportacaoXML, QStringLiteral("cbExibirIgnorados"),
                                    QStringLiteral("Exibir documentos com importação de XML ignorada"));
  btnGerarNotaEntrada = botao(this, tsImportacaoXML, "btnGerarNotaEntrada", QStringLiteral("&Gerar Nota Entrada"));
  btnGerarNotaEntrada->setHint(QStringLiteral("Importar XML e Gerar Documento de Entrada"));
  btnManifestacao = botao(this, tsImportacaoXML, "btnManifestacao", QStringLiteral("Manifestação"));
  btnForcarDownload = botao(this, tsImportacaoXML, "btnForcarDownload", QStringLiteral("Forçar download do XML no servidor"));
  btnForcarDownload->setEnabled(false);
  btnIgnorarImportacao = botao(this, tsImportacaoXML, "btnIgnorarImportacao",
                               QStringLiteral("Marcar documento como \"Importação de XML ignorada\""));
  btnDesfazerIgnorar = botao(this, tsImportacaoXML, "btnDesfazerIgnorar",
                             QStringLiteral("Desmarcar documento como \"Importação de XML ignorada\""));
  btnCargaManual = botao(this, tsImportacaoXML, "btnCargaManual", QStringLiteral("Fazer carga do XML manualmente"));
  btnCargaManual->setEnabled(false);
  btnExportarXml = botao(this, tsImportacaoXML, "btnExportarXml", QStringLiteral("Exportar XML em pasta local"));
  btnForcarImportacao = botao(this, tsImportacaoXML, "btnForcarImportacao", QStringLiteral("Forçar importação do XML"));
  for (QWidget* w : std::initializer_list<QWidget*>{lblPeriodoImportacao, DataInicialImportacao, DataFinalImportacao,
                                                    cbExibirIgnorados, btnGerarNotaEntrada})
    filtros->addWidget(w);
  filtros->addStretch();
  pagina->addLayout(filtros);
  auto* acoes = new QHBoxLayout();
  for (QWidget* w : std::initializer_list<QWidget*>{btnManifestacao, btnForcarDownload, btnIgnorarImportacao, btnDesfazerIgnorar,
                                                    btnCargaManual, btnExportarXml, btnForcarImportacao})
    acoes->addWidget(w);
  acoes->addStretch();
  pagina->addLayout(acoes);

  view_ImportaXML = new TcxGridDBBandedTableView(this, tsImportacaoXML, QStringLiteral("view_ImportaXML"));
  TColumn marca;
  marca.FieldName = QStringLiteral("check");
  marca.Title = QStringLiteral(" ");
  marca.Width = 30;
  marca.CheckBox = true;
  std::vector<TColumn> colunas{marca,
                               readOnlyColumn("CHAVE", "Chave", 300),
                               readOnlyColumn("DTEMISSAO", "Emissão", 120),
                               readOnlyColumn("ESPECIE", "Esp.", 40),
                               readOnlyColumn("SERIE", "Série", 40),
                               readOnlyColumn("NNF", "Documento", 80),
                               readOnlyColumn("SITUACAO", "Situação", 100),
                               readOnlyColumn("VALORTOTAL", "Valor Total", 90),
                               readOnlyColumn("CNPJ", "CNPJ / CPF", 120),
                               readOnlyColumn("NOMEEMITENTE", "Nome Emitente", 220),
                               readOnlyColumn("MDEDESCRICAO", "MDe", 160),
                               readOnlyColumn("XML", "XML", 40),
                               readOnlyColumn("MULTICTE", "Multi Cte", 60)};
  for (TColumn& c : colunas) {
    if (c.FieldName == QLatin1String("VALORTOTAL"))
      c.DisplayFormat = QStringLiteral("#,##0.00");
    if (c.FieldName == QLatin1String("CNPJ") || c.FieldName == QLatin1String("NOMEEMITENTE") ||
        c.FieldName == QLatin1String("MDEDESCRICAO"))
      c.Band = QStringLiteral("Emitente");
    if (c.FieldName == QLatin1String("MDEDESCRICAO")) {
      c.CellButton = true;
      c.ButtonHint = QStringLiteral("Histórico de Manifesto");
    }
  }
  view_ImportaXML->setColumns(colunas);
  view_ImportaXML->setDataSource(&DS_ImportaXML);
  pagina->addWidget(view_ImportaXML, 1);

  auto* selecao = new QHBoxLayout();
  btnSelecionarTodos = botao(this, tsImportacaoXML, "btnSelecionarTodos", QStringLiteral("Selecionar Todos"));
  btnDesmarcarTodos = botao(this, tsImportacaoXML, "btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
  btnInverterSelecao = botao(this, tsImportacaoXML, "btnInverterSelecao", QStringLiteral("Inverter Seleção"));
  btnExportaExcelImportacao = botao(this, tsImportacaoXML, "btnExportaExcelImportacao", QStringLiteral("Exportar para Excel"));
  lblPendente = legenda(this, tsImportacaoXML, "lblPendente", QStringLiteral("Pendente"), kVermelho);
  lblManifestado = legenda(this, tsImportacaoXML, "lblManifestado", QStringLiteral("Manifestado"), kFucsia);
  lblManifestadoConfirmado = legenda(this, tsImportacaoXML, "lblManifestadoConfirmado", QStringLiteral("Manifestado e Confirmado"), kVerde);
  lblManifestadoDesconhecimento = legenda(this, tsImportacaoXML, "lblManifestadoDesconhecimento",
                                          QStringLiteral("Manifestado - Desconhecimento ou Operação não realizada"), kPreto);
  lblXmlBaixado = legenda(this, tsImportacaoXML, "lblXmlBaixado", QStringLiteral("XML Baixado"), kAzul);
  for (QWidget* w : std::initializer_list<QWidget*>{btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao,
                                                    btnExportaExcelImportacao, lblPendente, lblManifestado,
                                                    lblManifestadoConfirmado, lblManifestadoDesconhecimento, lblXmlBaixado})
    selecao->addWidget(w);
  selecao->addStretch();
  pagina->addLayout(selecao);
  MemoResultado = new TRichEdit(this, tsImportacaoXML, QStringLiteral("MemoResultado"));
  MemoResultado->setFixedHeight(140);
  pagina->addWidget(MemoResultado);
  ProgressBar1 = new QProgressBar(tsImportacaoXML);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setVisible(false);
  pagina->addWidget(ProgressBar1);

  // "Multi CTe"
  auto* multi = new QVBoxLayout(tsMultiCTe);
  auto* barra = new QHBoxLayout();
  lblPeriodoMultiCTe = new TLabel(this, tsMultiCTe, QStringLiteral("lblPeriodoMultiCTe"), QStringLiteral("Período Emissão"));
  DataInicialMultiCTe = new TDateTimePicker(this, tsMultiCTe, QStringLiteral("DataInicialMultiCTe"));
  DataFinalMultiCTe = new TDateTimePicker(this, tsMultiCTe, QStringLiteral("DataFinalMultiCTe"));
  btnImportarMultiCTe = botao(this, tsMultiCTe, "btnImportarMultiCTe", QStringLiteral("Importar Multi CTe"));
  btnPosicinarInconcistencia = botao(this, tsMultiCTe, "btnPosicinarInconcistencia", QStringLiteral("Posicionar na Inconsistência"));
  btnPosicinarInconcistencia->setHint(QStringLiteral("Posicionar na Inconsistência"));
  for (QWidget* w : std::initializer_list<QWidget*>{lblPeriodoMultiCTe, DataInicialMultiCTe, DataFinalMultiCTe,
                                                    btnImportarMultiCTe, btnPosicinarInconcistencia})
    barra->addWidget(w);
  barra->addStretch();
  multi->addLayout(barra);
  view_MultiCTE = new TcxGridDBBandedTableView(this, tsMultiCTe, QStringLiteral("view_MultiCTE"));
  view_MultiCTE->ReadOnly = true;
  std::vector<TColumn> colunasMulti{
      readOnlyColumn("TIPO", "Tipo", 140), readOnlyColumn("CTE_NUMERO", "Número", 70), readOnlyColumn("CTE_SERIE", "Série", 40),
      readOnlyColumn("CTE_CHAVE_ACESSO", "Chave de Acesso", 300), readOnlyColumn("CTE_DATA_EMISSAO", "Emissão", 120),
      readOnlyColumn("DESCRICAO_CTE_SITUACAO", "Situação", 90), readOnlyColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 70),
      readOnlyColumn("SEQUENCIAL_PEDIDO", "Pedido", 70), readOnlyColumn("NOMEEMITENTE", "Emitente", 200),
      readOnlyColumn("VALORTOTAL", "Valor Total", 90), readOnlyColumn("CTE_LOG_ERROS", "Erro", 300),
      readOnlyColumn("DOCUMENTO_NOTA_ENTRADA", "Documento", 80), readOnlyColumn("SERIE_NOTA_ENTRADA", "Série", 40),
      readOnlyColumn("EMISSAO_NOTA_ENTRADA", "Emissão", 90), readOnlyColumn("SITUACAO_NOTA_ENTRADA", "Situação", 60)};
  for (size_t i = colunasMulti.size() - 4; i < colunasMulti.size(); ++i)
    colunasMulti[i].Band = QStringLiteral("Nota Entrada");
  for (TColumn& c : colunasMulti)
    if (c.FieldName == QLatin1String("VALORTOTAL"))
      c.DisplayFormat = QStringLiteral("#,##0.00");
  view_MultiCTE->setColumns(colunasMulti);
  view_MultiCTE->setDataSource(&DS_MultiCTE);
  multi->addWidget(view_MultiCTE, 1);
  pnlAguarde = new TPanel(this, this, QStringLiteral("pnlAguarde"));
  auto* aguarde = new QHBoxLayout(pnlAguarde);
  aguarde->addWidget(new TLabel(this, pnlAguarde, QStringLiteral("lblAguarde"), QStringLiteral("Aguarde, criando nota!")));
  pnlAguarde->setVisible(false);

  for (zorda::data::Query* q : {&Q_ImportaXML, &Q_MultiCTE, &Q_ParametrosEDoc, &Q_ParametroMultiCte})
    q->setConnection(&DataModule_Library->Database1);
  Q_ImportaXML.name = QStringLiteral("Q_ImportaXML");
  // The marks live in the loaded rows only: posted into the cache, never written back.
  Q_ImportaXML.setCachedUpdates(true);
  Q_ImportaXML.sql().setText(QString::fromUtf8(sql::kImportaXML));
  Q_MultiCTE.name = QStringLiteral("Q_MultiCTE");
  Q_MultiCTE.sql().setText(QString::fromUtf8(sql::kMultiCTE));
  Q_ParametrosEDoc.sql().setText(QString::fromUtf8(sql::kParametrosEDoc));
  Q_ParametroMultiCte.sql().setText(QString::fromUtf8(sql::kParametroMultiCte));
  Q_ImportaXML.afterPost = [this](DataSet&) {
    if (!pulaConferenciaMarca_)
      marcaAlterada();
  };

  const auto liga = [this](TcxButton* b, void (TF_Nota_Entrada_Novo::*m)(TComponent*)) {
    b->OnClick = bindHandler<TF_Nota_Entrada_Novo>(this, m);
  };
  liga(btnGerarNotaEntrada, &TF_Nota_Entrada_Novo::btnGerarNotaEntradaClick);
  liga(btnManifestacao, &TF_Nota_Entrada_Novo::btnManifestacaoClick);
  liga(btnForcarDownload, &TF_Nota_Entrada_Novo::btnForcarDownloadClick);
  liga(btnIgnorarImportacao, &TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick);
  liga(btnDesfazerIgnorar, &TF_Nota_Entrada_Novo::btnDesfazerIgnorarClick);
  liga(btnCargaManual, &TF_Nota_Entrada_Novo::btnCargaManualClick);
  liga(btnExportarXml, &TF_Nota_Entrada_Novo::btnExportarXmlClick);
  liga(btnForcarImportacao, &TF_Nota_Entrada_Novo::btnForcarImportacaoClick);
  liga(btnSelecionarTodos, &TF_Nota_Entrada_Novo::btnSelecionarTodosClick);
  liga(btnDesmarcarTodos, &TF_Nota_Entrada_Novo::btnDesmarcarTodosClick);
  liga(btnInverterSelecao, &TF_Nota_Entrada_Novo::btnInverterSelecaoClick);
  liga(btnExportaExcelImportacao, &TF_Nota_Entrada_Novo::btnExportaExcelImportacaoClick);
  liga(btnImportarMultiCTe, &TF_Nota_Entrada_Novo::btnImportarMultiCTeClick);
  liga(btnPosicinarInconcistencia, &TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick);
  cbExibirIgnorados->OnClick = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::cbExibirIgnoradosClick);
  view_ImportaXML->OnCustomDrawCell = bindHandler<TF_Nota_Entrada_Novo>(this, &TF_Nota_Entrada_Novo::view_ImportaXMLCustomDrawCell);
  view_ImportaXML->OnCellButtonClick = [this](TComponent* s, int) { view_ImportaXMLMdeDescricaoPropertiesButtonClick(s); };
  view_MultiCTE->OnDblClick = [this](TComponent*) { btnPosicinarInconcistencia->Click(); };
  DS_ImportaXML.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) {
    btnForcarImportacao->setEnabled(Q_ImportaXML.isActive() && !Q_ImportaXML.isEmpty() &&
                                    Q_ImportaXML.fieldByName(QStringLiteral("XML")).asString() == QStringLiteral("Não"));
  };
}

void TF_Nota_Entrada_Novo::abrePaginasImportacao() {
  SQLOriginalImportaXML = Q_ImportaXML.sql().text();
  SQLOriginalMultiCTE = Q_MultiCTE.sql().text();
  // The connection (and the network stack under it) is made on its first use.
  xmlimport::RegistraImpressaoDanfe([this](double empresa, const QString& chave) { imprimeDanfe(empresa, chave); });
}

void TF_Nota_Entrada_Novo::mostraPaginasImportacao() {
  if (vAtivaCadNotaEntrada) {
    const QDate hoje = RetornaDataServidor().date();
    for (TDateTimePicker* d : {DataInicialImportacao, DataFinalImportacao, DataInicialMultiCTe, DataFinalMultiCTe})
      d->setDate(hoje);
  }
  ajustaBotoesIgnorar();
}

void TF_Nota_Entrada_Novo::fechaPaginasImportacao() {
  xmlimport::RegistraImpressaoDanfe(std::nullopt);
  Q_ImportaXML.afterPost = nullptr;
}

void TF_Nota_Entrada_Novo::ajustaBotoesIgnorar() {
  btnIgnorarImportacao->setVisible(!cbExibirIgnorados->Checked());
  btnDesfazerIgnorar->setVisible(cbExibirIgnorados->Checked());
}

// ---- Localiza of the two pages

void TF_Nota_Entrada_Novo::localizaImportacao() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  if (vLimpaMemo)
    MemoResultado->Clear();
  Q_ImportaXML.close();
  QString texto = SQLOriginalImportaXML;
  QVariant filtro;
  const bool comFiltro = aplicaCriterio(texto, filtro, kColunasImportacao);
  Q_ImportaXML.sql().setText(texto);
  Q_ImportaXML.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresaSelecionada());
  if (comFiltro)
    Q_ImportaXML.paramByName(QStringLiteral("VALOR_FILTRO")).setValue(filtro);
  const bool porChave = ComboCampo->ItemIndex() == 1 && !Word_Search->text().trimmed().isEmpty();
  Q_ImportaXML.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(porChave ? 1 : 0);
  const QDate hoje = QDate::currentDate();
  Q_ImportaXML.paramByName(QStringLiteral("DATA_INICIAL"))
      .setValue(QDateTime(DataInicialImportacao->Date().isValid() ? DataInicialImportacao->Date() : hoje, QTime()));
  Q_ImportaXML.paramByName(QStringLiteral("DATA_FINAL"))
      .setValue(QDateTime(DataFinalImportacao->Date().isValid() ? DataFinalImportacao->Date() : hoje, QTime()));
  Q_ImportaXML.paramByName(QStringLiteral("IGNORAR_IMPORTACAO")).setAsFloat(cbExibirIgnorados->Checked() ? 1 : 0);
  Q_ImportaXML.open();
  view_ImportaXML->resizeColumnsToContents();
  view_ImportaXML->setFocus();
}

void TF_Nota_Entrada_Novo::localizaMultiCTe() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  Q_MultiCTE.close();
  QString texto = SQLOriginalMultiCTE;
  QVariant filtro;
  const bool comFiltro = aplicaCriterio(texto, filtro, kColunasMultiCTe);
  Q_MultiCTE.sql().setText(texto);
  if (comFiltro)
    Q_MultiCTE.paramByName(QStringLiteral("VALOR_FILTRO")).setValue(filtro);
  const bool porChave = ComboCampo->ItemIndex() == 1 && !Word_Search->text().trimmed().isEmpty();
  Q_MultiCTE.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(porChave ? 1 : 0);
  const QDate hoje = QDate::currentDate();
  Q_MultiCTE.paramByName(QStringLiteral("DATA_INICIAL"))
      .setValue(QDateTime(DataInicialMultiCTe->Date().isValid() ? DataInicialMultiCTe->Date() : hoje, QTime()));
  Q_MultiCTE.paramByName(QStringLiteral("DATA_FINAL"))
      .setValue(QDateTime(DataFinalMultiCTe->Date().isValid() ? DataFinalMultiCTe->Date() : hoje, QTime()));
  Q_MultiCTE.open();
  view_MultiCTE->resizeColumnsToContents();
  view_MultiCTE->setFocus();
}

// ---- result log

void TF_Nota_Entrada_Novo::AdicionaResultado(const QString& texto, const QColor& cor) {
  MemoResultado->addLine(texto, cor, false);
  MemoResultado->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// ---- drawing and marks

void TF_Nota_Entrada_Novo::view_ImportaXMLCustomDrawCell(TComponent*, TGridCell& Cell) {
  if (Cell.ColumnInfo && Cell.ColumnInfo->CellButton) {
    const QString mde = Cell.Value(QStringLiteral("MDE")).toString();
    Cell.ShowButton = mde == QLatin1String("Sim") || mde == QLatin1String("Sim/Confirmado");
  }
  const EstiloFilaXml e = estiloFilaXml(Cell.Value(QStringLiteral("SITUACAO")).toString(), Cell.Value(QStringLiteral("MDE")).toString(),
                                        Cell.Value(QStringLiteral("XML")).toString(), Cell.Value(QStringLiteral("CADASTRADO")).toString(),
                                        Cell.Value(QStringLiteral("EVENTO")).toString(),
                                        Cell.Value(QStringLiteral("CIENCIAOPERACAO_CONFIRMADA")).toString());
  Cell.TextColor = e.cor;
  Cell.StrikeOut = e.riscado;
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    Cell.Background = QColor(0, 0, 128);
  }
}

void TF_Nota_Entrada_Novo::marcaAlterada() {
  const QString especie = Q_ImportaXML.fieldByName(QStringLiteral("ESPECIE")).asString();
  const auto marca = Q_ImportaXML.bookmark();
  bool misturada = false;
  for (int r = 1; r <= Q_ImportaXML.recordCount(); ++r) {
    const QVariant m = Q_ImportaXML.valueAt(r - 1, Q_ImportaXML.fieldByName(QStringLiteral("check")).index());
    if (m.toInt() == 1 &&
        Q_ImportaXML.valueAt(r - 1, Q_ImportaXML.fieldByName(QStringLiteral("ESPECIE")).index()).toString() != especie)
      misturada = true;
  }
  Q_ImportaXML.gotoBookmark(marca);
  if (!misturada)
    return;
  AdicionaResultado(QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!"), kVermelho);
  pulaConferenciaMarca_ = true;
  try {
    Q_ImportaXML.edit();
    Q_ImportaXML.fieldByName(QStringLiteral("check")).setAsFloat(0);
    Q_ImportaXML.post();
  } catch (...) {
    pulaConferenciaMarca_ = false;
    throw;
  }
  pulaConferenciaMarca_ = false;
  Abort();
}

void TF_Nota_Entrada_Novo::defineMarcas(int modo) {
  if (!Q_ImportaXML.isActive() || Q_ImportaXML.isEmpty())
    return;
  const int campo = Q_ImportaXML.fieldByName(QStringLiteral("check")).index();
  const int especie = Q_ImportaXML.fieldByName(QStringLiteral("ESPECIE")).index();
  std::vector<int> novas(size_t(Q_ImportaXML.recordCount()));
  QSet<QString> especies;
  for (int r = 0; r < Q_ImportaXML.recordCount(); ++r) {
    const int atual = Q_ImportaXML.valueAt(r, campo).toInt();
    novas[size_t(r)] = modo == 1 ? 1 : modo == 0 ? 0 : (atual == 1 ? 0 : 1);
    if (novas[size_t(r)] == 1)
      especies.insert(Q_ImportaXML.valueAt(r, especie).toString());
  }
  // A selection mixing the two kinds would send a manifest for every key with one kind: refused,
  // the marks stay as they were.
  if (especies.size() > 1) {
    AdicionaResultado(QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!"), kVermelho);
    Abort();
  }
  const auto marca = Q_ImportaXML.bookmark();
  Q_ImportaXML.disableControls();
  pulaConferenciaMarca_ = true;
  try {
    Q_ImportaXML.first();
    for (int r = 0; !Q_ImportaXML.eof(); Q_ImportaXML.next(), ++r) {
      Q_ImportaXML.edit();
      Q_ImportaXML.fieldByName(QStringLiteral("check")).setAsFloat(novas[size_t(r)]);
      Q_ImportaXML.post();
    }
    Q_ImportaXML.gotoBookmark(marca);
  } catch (...) {
    pulaConferenciaMarca_ = false;
    Q_ImportaXML.enableControls();
    throw;
  }
  pulaConferenciaMarca_ = false;
  Q_ImportaXML.enableControls();
}

void TF_Nota_Entrada_Novo::btnSelecionarTodosClick(TComponent*) { defineMarcas(1); }
void TF_Nota_Entrada_Novo::btnDesmarcarTodosClick(TComponent*) { defineMarcas(0); }
void TF_Nota_Entrada_Novo::btnInverterSelecaoClick(TComponent*) { defineMarcas(-1); }

void TF_Nota_Entrada_Novo::btnExportaExcelImportacaoClick(TComponent*) {
  if (Q_ImportaXML.isActive() && !Q_ImportaXML.isEmpty())
    ExportaGrid(*view_ImportaXML);
}

void TF_Nota_Entrada_Novo::btnForcarDownloadClick(TComponent*) {}

void TF_Nota_Entrada_Novo::btnCargaManualClick(TComponent*) {
  // The button stays disabled: the manual push to the middleware is not offered.
}

// ---- middleware connection

void TF_Nota_Entrada_Novo::ConfiguraConexaoEDoc() { ConfiguraConexaoEDoc(codigoEmpresaSelecionada()); }

void TF_Nota_Entrada_Novo::ConfiguraConexaoEDoc(double empresa) {
  Q_ParametrosEDoc.close();
  Q_ParametrosEDoc.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ParametrosEDoc.open();
  const auto valor = [this](const char* campo) {
    return Q_ParametrosEDoc.isEmpty() ? QString() : Q_ParametrosEDoc.fieldByName(QLatin1String(campo)).asString();
  };
  const QString host = valor("XML_HOST"), porta = valor("XML_PORTA"), grupo = valor("XML_GRUPO"),
                usuario = valor("XML_USUARIO"), senha = valor("XML_SENHA"), delimitador = valor("EDOC_DELIMITADOR"),
                cnpj = valor("CNPJ");
  const struct {
    const QString& valor;
    const char* mensagem;
  } exigidos[] = {{host, "Atenção! Host não configurado!"},       {porta, "Atenção! Porta não configurada!"},
                  {grupo, "Atenção! Grupo não configurado!"},     {usuario, "Atenção! Usuario não configurado!"},
                  {senha, "Atenção! Senha não configurada!"},     {delimitador, "Atenção! Delimitador não configurado!"}};
  bool falta = false;
  for (const auto& e : exigidos)
    if (e.valor.isEmpty()) {
      AdicionaResultado(QString::fromUtf8(e.mensagem), kVermelho);
      falta = true;
    }
  e_delimitador = delimitador.isEmpty() ? QStringLiteral("|") : delimitador;
  if (falta)
    throw zorda::ui::Error(QStringLiteral("Atenção! Host não configurado para CNPJ ") + cnpj);
  ServerURL = ConexaoEDocImportacao::enderecoServidor(host, porta);
  if (!conexaoEDoc_)
    conexaoEDoc_ = std::make_unique<ConexaoEDocImportacao>();
  conexaoEDoc_->configura(ServerURL, cnpj, grupo, usuario, senha);
  AdicionaResultado(QStringLiteral("Conectado no e-Doc (") + ServerURL + QStringLiteral("). CNPJ: ") + cnpj, kPreto);
}

void TF_Nota_Entrada_Novo::imprimeDanfe(double empresa, const QString& chave) {
  // Only the key's 44 digits travel and name the file; an "NFe"/"CTe" prefix is dropped.
  const QString digitosChave = chave.trimmed().remove(QRegularExpression(QStringLiteral("^(NFe|CTe)")));
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
  if (!digitos.match(digitosChave).hasMatch())
    throw zorda::ui::Error(QStringLiteral("Chave de acesso inválida: ") + chave);
  if (!conexaoEDoc_ || !conexaoEDoc_->configurada())
    ConfiguraConexaoEDoc(empresa);
  zorda::net::HttpRequest pedido =
      conexaoEDoc_->pedido("GET", QStringLiteral("/ManagerAPIWeb/nfe/imprime"));
  pedido.addQueryItem(QStringLiteral("ChaveNota"), digitosChave);
  pedido.addQueryItem(QStringLiteral("Url"), QStringLiteral("1"));
  const zorda::net::HttpResponse resposta = conexaoEDoc_->envia(pedido);
  if (!resposta.isSuccess())
    throw zorda::ui::Error(QStringLiteral("Erro na comunicação com o Manager eDOC: ") + QString::number(resposta.status) +
                           QLatin1Char(' ') + QString::fromUtf8(resposta.reasonPhrase));
  // The PDF is fetched only from the middleware's own host.
  const QUrl endereco(resposta.text().trimmed());
  const QUrl servidor(conexaoEDoc_->servidor());
  if (!endereco.isValid() || (endereco.scheme() != QLatin1String("http") && endereco.scheme() != QLatin1String("https")) ||
      endereco.host().compare(servidor.host(), Qt::CaseInsensitive) != 0)
    throw zorda::ui::Error(QStringLiteral("Endereço do DANFE inválido: ") + resposta.text().trimmed());
  const QString arquivo = PastaTemporariaPrivada() + digitosChave + QStringLiteral(".pdf");
  QFile::remove(arquivo);
  const zorda::net::HttpResponse pdf = conexaoEDoc_->baixa(endereco, arquivo);
  if (!pdf.isSuccess()) {
    QFile::remove(arquivo);
    throw zorda::ui::Error(QStringLiteral("Erro ao baixar o DANFE: ") + QString::number(pdf.status));
  }
  QFile recebido(arquivo);
  if (!recebido.open(QIODevice::ReadOnly) || recebido.read(4) != "%PDF") {
    recebido.close();
    QFile::remove(arquivo);
    throw zorda::ui::Error(QStringLiteral("O DANFE recebido do Manager eDOC não é um PDF."));
  }
  recebido.close();
  zorda::printing::DesktopLauncher::instance().open(arquivo);
}

// ---- version of a document

QString TF_Nota_Entrada_Novo::RetornaVersaoXML(const QStringList& documento, const QString& especie) {
  const QString texto = documento.join(QString());
  if (especie.toUpper() == QLatin1String("NFE")) {
    if (texto.contains(QLatin1String("versao=\"2.00\"")))
      return QStringLiteral("2.00");
    QString versao;
    if (texto.contains(QLatin1String("versao=\"3.10\"")))
      versao = QStringLiteral("3.10");
    if (texto.contains(QLatin1String("versao=\"4.00\"")))
      versao = QStringLiteral("4.00");
    return versao;
  }
  if (ehGTVe(texto)) {
    AdicionaResultado(QStringLiteral("Erro ao importar XML - Tipo GTVe!"), kVermelho);
    auto q = novaQuery(QString::fromUtf8(sql::kMarcaGTVe));
    q->paramByName(QStringLiteral("CHAVE")).setAsString(
        !chaveEmLeitura_.isEmpty() ? chaveEmLeitura_
        : Q_ImportaXML.isActive() && !Q_ImportaXML.isEmpty() ? Q_ImportaXML.fieldByName(QStringLiteral("CHAVE")).asString()
                                                             : QString());
    q->execSql();
    AdicionaResultado(QStringLiteral("Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!"), kPreto);
    throw Recusa{QStringLiteral("Erro ao importar XML - Tipo GTVe!")};
  }
  const xmlimport::DocumentoFornecedor doc =
      xmlimport::lerDocumentoFornecedor(texto.toUtf8(), xmlimport::TipoDocumento::CTe, QStringLiteral("CT-e"));
  return doc.xml.root().attribute(QStringLiteral("versao"));
}

int TF_Nota_Entrada_Novo::PreparaImportacaoCTe(const QStringList& documento, const QString& especie, bool multiCte) {
  const QString versao = RetornaVersaoXML(documento, especie);
  if (versao == QLatin1String("3.00") || versao == QLatin1String("4.00"))
    return 3;
  if (multiCte && (versao == QLatin1String("1.04") || versao == QLatin1String("2.0")))
    return 1;
  const QString texto = QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!");
  AdicionaResultado(texto, kVermelho);
  throw Recusa{texto};
}

// ---- generating an invoice from the queue

void TF_Nota_Entrada_Novo::btnGerarNotaEntradaClick(TComponent*) {
  if (!Q_ImportaXML.isActive())
    return;
  const int campoMarca = Q_ImportaXML.fieldByName(QStringLiteral("check")).index();
  const int campoSituacao = Q_ImportaXML.fieldByName(QStringLiteral("SITUACAO")).index();
  int autorizadas = 0, linha = -1;
  for (int r = 0; r < Q_ImportaXML.recordCount(); ++r)
    if (Q_ImportaXML.valueAt(r, campoMarca).toInt() == 1 &&
        Q_ImportaXML.valueAt(r, campoSituacao).toString() == QLatin1String("AUTORIZADA")) {
      ++autorizadas;
      linha = r;
    }
  if (autorizadas == 0) {
    AdicionaResultado(QStringLiteral("Nenhuma nota foi selecionada para gerar a entrada!"), kVermelho);
    return;
  }
  if (autorizadas > 1) {
    const QString texto = QStringLiteral("Não é permitido selecionar mais que 1 nota simultaneamente!");
    AdicionaResultado(texto, kVermelho);
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  zorda::data::Connection& base = DataModule_Library->Database1;
  if (base.inTransaction())
    base.commit();
  MemoResultado->Clear();
  const auto valor = [&](const char* campo) { return Q_ImportaXML.valueAt(linha, Q_ImportaXML.fieldByName(QLatin1String(campo)).index()); };
  const QString chave = valor("CHAVE").toString();
  const QString especie = valor("ESPECIE").toString();
  const QString documento = valor("NNF").toString();
  bool falhou = true;
  if (valor("XML").toString() == QStringLiteral("Não")) {
    AdicionaResultado(QStringLiteral("XML não encontrado! Chave de acesso: ") + chave, kVermelho);
  } else {
    auto q = novaQuery(QString::fromUtf8(sql::kSituacaoChave));
    q->paramByName(QStringLiteral("PN_COD_EMPRESA")).setValue(valor("CODIGO_EMPRESA"));
    q->paramByName(QStringLiteral("PV_TIPO_CONSULTA")).setAsString(especie.toUpper());
    q->paramByName(QStringLiteral("PV_CHAVE")).setAsString(chave);
    q->open();
    const QString retorno = q->fieldByName(QStringLiteral("VV_RETORNO")).asString();
    if (retorno.contains(QLatin1String("CANCELADA"))) {
      auto u = novaQuery(QString::fromUtf8(sql::kMarcaCancelada));
      u->paramByName(QStringLiteral("ID")).setValue(valor("ID_MDECONSULTARETORNO"));
      u->execSql();
      const QString texto = (especie.toUpper() == QLatin1String("CTE") ? QStringLiteral("Esse CT-e foi cancelado na SEFAZ! Chave de acesso: ")
                                                                       : QStringLiteral("Essa NF-e foi cancelada na SEFAZ! Chave de acesso: ")) +
                            chave;
      AdicionaResultado(texto, kVermelho);
      MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    } else if (!retorno.contains(QLatin1String("AUTORIZADA"))) {
      AdicionaResultado(retorno, kVermelho);
    } else if (eventoProibido(valor("EVENTO").toString())) {
      AdicionaResultado(QStringLiteral("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                                       "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") +
                            chave,
                        kVermelho);
    } else {
      GeraEntradaChave(codigoEmpresaSelecionada(), chave, especie, documento);
      falhou = false;
    }
  }
  if (falhou) {
    AdicionaResultado(QStringLiteral("Não foi gerado Entrada para a Chave de acesso: ") + chave, kVermelho);
    AdicionaResultado(QString(), kPreto);
    vLimpaMemo = false;
  }
  struct Limpa {
    bool& v;
    ~Limpa() { v = true; }
  } limpa{vLimpaMemo};
  btnLocalizaClick(btnGerarNotaEntrada);
}

void TF_Nota_Entrada_Novo::GeraEntradaChave(const QVariant& empresa, const QString& chave, const QString& especie,
                                            const QString& documento) {
  Q_UNUSED(documento);
  const double codigo = empresa.toDouble();
  const bool cte = especie.toUpper() != QLatin1String("NFE");
  xmlimport::DocumentoParaImportar doc;
  chaveEmLeitura_ = chave;
  struct Esquece {
    QString& c;
    ~Esquece() { c.clear(); }
  } esquece{chaveEmLeitura_};
  try {
    Q_ParametrosEDoc.close();
    Q_ParametrosEDoc.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo);
    Q_ParametrosEDoc.open();
    codEmpresa = codigo;
    auto q = novaQuery(QString::fromUtf8(sql::kXmlChave));
    q->paramByName(QStringLiteral("CHAVE")).setAsString(chave.trimmed());
    q->open();
    if (q->isEmpty()) {
      const QString texto = QStringLiteral("Erro ao importar XML da Chave de Acesso: ") + chave + QStringLiteral(" não encontrada!");
      AdicionaResultado(texto, kVermelho);
      throw Recusa{texto};
    }
    const QStringList lista{q->fieldByName(QStringLiteral("ARQUIVO_XML")).asString()};
    doc.Xml = lista.first().toUtf8();
    if (cte)
      PreparaImportacaoCTe(lista, especie);
  } catch (const Recusa& r) {
    AdicionaResultado(QStringLiteral("Erro ao importar XML: ") + r.texto + QStringLiteral(" - Chave de Acesso: ") + chave, kVermelho);
    Abort();
  } catch (const std::exception& e) {
    if (isSilentAbort(std::current_exception()))
      throw;
    AdicionaResultado(QStringLiteral("Erro ao importar XML: ") + mensagemDe(e) + QStringLiteral(" - Chave de Acesso: ") + chave,
                      kVermelho);
    Abort();
  }
  if (!cte && RetornaVersaoXML({QString::fromUtf8(doc.Xml)}, especie) != QLatin1String("4.00")) {
    AdicionaResultado(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") + chave,
                      kVermelho);
    Abort();
  }
  doc.Chave = chave;
  doc.Origem = chave;
  doc.CodigoEmpresa = codigo;
  doc.UfEmpresa = Q_ParametrosEDoc.isEmpty() ? QString() : Q_ParametrosEDoc.fieldByName(QStringLiteral("UF")).asString();
  const QString cnpjEmpresa = Q_ParametrosEDoc.isEmpty() ? QString() : Q_ParametrosEDoc.fieldByName(QStringLiteral("CNPJ")).asString();
  bool conferindo = false;
  try {
    xmlimport::ImportaDocumentoXmlConferido(this, doc, especie.toUpper(), [&](const xmlimport::PartesDocumento& partes) -> double {
      conferindo = true;
      // A key already posted for the company is refused for a CT-e as for an NF-e.
      if (const QString recusa = recusaChaveCadastrada(codigo, chave); !recusa.isEmpty()) {
        AdicionaResultado(recusa, kVermelho);
        Abort();
      }
      if (cte)
        return 0;
      auto fornecedor = novaQuery(QString::fromUtf8(sql::kFornecedorEntidade));
      fornecedor->paramByName(QStringLiteral("CNPJ")).setAsString(partes.CNPJEmitente);
      fornecedor->open();
      if (fornecedor->isEmpty()) {
        AdicionaResultado(QStringLiteral("Fornecedor não cadastrado! Chave de Acesso: ") + chave, kVermelho);
        Abort();
      }
      if (partes.CNPJDestinatario != cnpjEmpresa) {
        AdicionaResultado(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: ") + chave,
                          kVermelho);
        Abort();
      }
      return fornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    });
  } catch (const std::exception& e) {
    if (conferindo || isSilentAbort(std::current_exception()))
      throw;
    AdicionaResultado(QStringLiteral("Erro ao importar XML: ") + mensagemDe(e) + QStringLiteral(" - Chave de Acesso: ") + chave, kVermelho);
    Abort();
  }
}

QString TF_Nota_Entrada_Novo::recusaChaveCadastrada(double empresa, const QString& chave) {
  auto nota = novaQuery(QString::fromUtf8(sql::kNotaComChave));
  nota->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  nota->paramByName(QStringLiteral("CHAVE")).setAsString(chave.trimmed());
  nota->open();
  if (nota->isEmpty())
    return QString();
  return QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ") +
         nota->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + QStringLiteral("\rData de Entrada: ") +
         nota->fieldByName(QStringLiteral("DATA_ENTRADA")).asString() + QStringLiteral("\rChave de Acesso: ") + chave;
}

// ---- forcing and ignoring

void TF_Nota_Entrada_Novo::btnForcarImportacaoClick(TComponent*) {
  if (!Q_ImportaXML.isActive() || Q_ImportaXML.isEmpty())
    return;
  view_ImportaXML->setUpdatesEnabled(false);
  struct Redesenha {
    QWidget* w;
    ~Redesenha() { w->setUpdatesEnabled(true); }
  } redesenha{view_ImportaXML};
  const QString chave = Q_ImportaXML.fieldByName(QStringLiteral("CHAVE")).asString();
  auto bloco = novaQuery(QString::fromUtf8(sql::kExportaXml));
  bloco->paramByName(QStringLiteral("PN_CODIGO_EMPRESA")).setValue(Q_ImportaXML.fieldValue(QStringLiteral("CODIGO_EMPRESA")));
  bloco->paramByName(QStringLiteral("PV_TIPO_CONSULTA")).setAsString(Q_ImportaXML.fieldByName(QStringLiteral("ESPECIE")).asString());
  const QDateTime emissao = Q_ImportaXML.fieldValue(QStringLiteral("DTEMISSAO")).toDateTime();
  bloco->paramByName(QStringLiteral("PV_DHEMI")).setAsString(emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
  bloco->paramByName(QStringLiteral("PV_NNF")).setAsString(Q_ImportaXML.fieldByName(QStringLiteral("NNF")).asString());
  bloco->paramByName(QStringLiteral("PV_CHAVE")).setAsString(chave);
  bloco->paramByName(QStringLiteral("PV_NSU")).setAsString(Q_ImportaXML.fieldByName(QStringLiteral("NSU")).asString());
  bloco->paramByName(QStringLiteral("PV_HANDLE")).setAsString(Q_ImportaXML.fieldByName(QStringLiteral("HANDLE")).asString());
  bloco->execSql();
  btnLocalizaClick(btnForcarImportacao);
  Q_ImportaXML.locate(QStringLiteral("CHAVE"), chave);
  if (Q_ImportaXML.locate(QStringLiteral("CHAVE"), chave) && Q_ImportaXML.fieldByName(QStringLiteral("XML")).asString() == QStringLiteral("Não"))
    MessageDlg(QStringLiteral("Arquivo de importação não disponivel no eDoc no momento."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

void TF_Nota_Entrada_Novo::cbExibirIgnoradosClick(TComponent*) {
  btnLocalizaClick(cbExibirIgnorados);
  ajustaBotoesIgnorar();
}

namespace {

void defineIgnorar(TF_Nota_Entrada_Novo& f, int valor, const QString& pergunta) {
  if (!f.Q_ImportaXML.isActive() || f.Q_ImportaXML.isEmpty())
    return;
  if (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  auto q = novaQuery(QString::fromUtf8(sql::kIgnorar));
  q->paramByName(QStringLiteral("IGNORAR")).setAsFloat(valor);
  q->paramByName(QStringLiteral("ID")).setValue(f.Q_ImportaXML.fieldValue(QStringLiteral("ID_MDECONSULTARETORNO")));
  q->execSql();
  f.btnLocalizaClick(f.cbExibirIgnorados);
}

}  // namespace

void TF_Nota_Entrada_Novo::btnIgnorarImportacaoClick(TComponent*) {
  defineIgnorar(*this, 1, QStringLiteral("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"));
}

void TF_Nota_Entrada_Novo::btnDesfazerIgnorarClick(TComponent*) {
  defineIgnorar(*this, 0, QStringLiteral("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"));
}

// ---- Multi CTe

void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(int protocolo, const QString& mensagem) {
  const bool complementar = Q_MultiCTE.isActive() && !Q_MultiCTE.isEmpty() &&
                            Q_MultiCTE.fieldByName(QStringLiteral("TIPO")).asString().toUpper() == QLatin1String("MULTICTE COMPLEMENTAR");
  auto q = novaQuery(QString::fromUtf8(complementar ? sql::kLogMultiCTeComplementar : sql::kLogMultiCTe));
  if (mensagem.isEmpty())
    q->paramByName(QStringLiteral("MENSAGEM")).clear();
  else
    q->paramByName(QStringLiteral("MENSAGEM")).setAsString(mensagem.left(4000));
  q->paramByName(QStringLiteral("MENSAGEM")).setDataType(zorda::data::FieldType::String);
  q->paramByName(QStringLiteral("PROTOCOLO")).setAsInteger(protocolo);
  q->execSql();
}

void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TComponent*, const std::exception& E) {
  GravaLogErroMultiCTE(Q_MultiCTE.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asInteger(), mensagemDe(E));
}

void TF_Nota_Entrada_Novo::btnImportarMultiCTeClick(TComponent*) {
  if (!Q_MultiCTE.isActive() || Q_MultiCTE.isEmpty())
    return;
  const int protocolo = Q_MultiCTE.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asInteger();
  GravaLogErroMultiCTE(protocolo, QString());
  try {
    const bool complementar =
        Q_MultiCTE.fieldByName(QStringLiteral("TIPO")).asString().toUpper() == QLatin1String("MULTICTE COMPLEMENTAR");
    const QString recusa = xmlimport::ConfereImportacaoMultiCTe(
        Q_MultiCTE.fieldValue(QStringLiteral("CTE_DATA_EMISSAO")).toDateTime().date(), [&] {
          Q_ParametroMultiCte.close();
          Q_ParametroMultiCte.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigoEmpresaSelecionada());
          Q_ParametroMultiCte.open();
          const auto numero = [this](const char* campo) {
            return Q_ParametroMultiCte.isEmpty() ? 0.0 : Q_ParametroMultiCte.fieldByName(QLatin1String(campo)).asFloat();
          };
          id_categoria_MultiCTe = numero(complementar ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA");
          return xmlimport::ParametrosImportacaoMultiCTe{id_categoria_MultiCTe, numero("MULTICTE_CONTA_CONTABIL"), numero("MULTICTE_OBJETO_CUSTO"),
                                              numero("POSSUI_CENTRO_CUSTO") == 1};
        });
    if (!recusa.isEmpty()) {
      GravaLogErroMultiCTE(protocolo, recusa);
    } else {
      pnlAguarde->move((width() - pnlAguarde->width()) / 2, (height() - pnlAguarde->height()) / 2);
      pnlAguarde->setVisible(true);
      pnlAguarde->raise();
      pnlAguarde->repaint();
      struct Esconde {
        QWidget* w;
        ~Esconde() { w->setVisible(false); }
      } esconde{pnlAguarde};
      ImportaMultiCTe(codigoEmpresaSelecionada(), Q_MultiCTE.fieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).asString(),
                      Q_MultiCTE.fieldByName(QStringLiteral("NNF")).asString());
    }
  } catch (const std::exception& e) {
    if (!isSilentAbort(std::current_exception()))
      GravaLogErroMultiCTE(protocolo, mensagemDe(e));
  }
  btnLocalizaClick(btnImportarMultiCTe);
}

void TF_Nota_Entrada_Novo::ImportaMultiCTe(const QVariant& empresa, const QString& chave, const QString& documento) {
  Q_UNUSED(documento);
  const double codigo = empresa.toDouble();
  const int protocolo = Q_MultiCTE.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asInteger();
  Q_ParametrosEDoc.close();
  Q_ParametrosEDoc.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo);
  Q_ParametrosEDoc.open();
  codEmpresa = codigo;
  const QString xml = Q_MultiCTE.fieldByName(QStringLiteral("CTE_XML")).asString();
  if (xml.isEmpty()) {
    GravaLogErroMultiCTE(protocolo, QStringLiteral("Erro ao importar XML do CTe: Chave de Acesso: ") + chave + QStringLiteral(" não encontrada!"));
    return;
  }
  chaveEmLeitura_ = chave;
  struct Esquece {
    QString& c;
    ~Esquece() { c.clear(); }
  } esquece{chaveEmLeitura_};
  int geracao = 3;
  try {
    geracao = PreparaImportacaoCTe({xml}, QStringLiteral("CTE"), true);
  } catch (const Recusa& r) {
    GravaLogErroMultiCTE(protocolo, QStringLiteral("Erro ao importar XML: ") + r.texto + QStringLiteral(" - Chave de Acesso: ") + chave);
    return;
  } catch (const std::exception& e) {
    if (isSilentAbort(std::current_exception()))
      throw;
    GravaLogErroMultiCTE(protocolo, QStringLiteral("Erro ao importar XML: ") + mensagemDe(e) + QStringLiteral(" - Chave de Acesso: ") + chave);
    return;
  }
  // One CT-e, one invoice: a key the company already posted (an earlier run, another row of the
  // same CT-e) is refused in the row's log before any form is made.
  if (const QString recusa = recusaChaveCadastrada(codigo, chave); !recusa.isEmpty()) {
    GravaLogErroMultiCTE(protocolo, recusa);
    return;
  }
  // CT-e 3.00 and 4.00 are read by the generation-3 form, the one with the unattended mode; 1.04 and
  // "2.0" by the generation-1 form, which shows its own messages.
  xmlimport::DocumentoParaImportar doc;
  doc.Xml = xml.toUtf8();
  doc.Origem = chave;
  doc.Chave = chave;
  doc.CodigoEmpresa = codigo;
  doc.UfEmpresa = Q_ParametrosEDoc.isEmpty() ? QString() : Q_ParametrosEDoc.fieldByName(QStringLiteral("UF")).asString();
  // Dated by the freight platform's emission date of the row, the one the rules' start was checked on.
  doc.DataEmissao = Q_MultiCTE.fieldValue(QStringLiteral("CTE_DATA_EMISSAO")).toDateTime().date();
  if (geracao == 1) {
    try {
      xmlimport::ImportaMultiCTeGeracao1(this, doc, id_categoria_MultiCTe);
    } catch (const std::exception& e) {
      // A silent stop (the form showed why) is written to the row's log as any other failure.
      NotificarErroMultiCTE(this, e);
    }
    return;
  }
  xmlimport::ContaMultiCte conta;
  conta.Conta = Q_ParametroMultiCte.fieldByName(QStringLiteral("CONTA")).asFloat();
  conta.ObjetoCusto = Q_ParametroMultiCte.fieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO")).asFloat();
  conta.DescricaoConta = Q_ParametroMultiCte.fieldByName(QStringLiteral("DESCR_CONTA_CONTABIL_MC")).asString();
  conta.DescricaoObjetoCusto = Q_ParametroMultiCte.fieldByName(QStringLiteral("DESCR_OBJETO_CUSTO_MC")).asString();
  TApplication* app = application();
  struct Devolve {
    ~Devolve() { setImportacaoMultiCTe(false); }
  } devolve;
  setImportacaoMultiCTe(true);
  xmlimport::ExecutaImportacaoMultiCTe([this](TComponent* s, const std::exception& e) { NotificarErroMultiCTE(s, e); }, [&] {
    try {
      xmlimport::ImportaMultiCTe(this, doc, id_categoria_MultiCTe, conta);
    } catch (const std::exception& e) {
      // What the import form raised goes to the handler installed for the import; a silent stop (the
      // form has shown why) is written the same way, so the row never looks imported.
      if (isSilentAbort(std::current_exception()))
        NotificarErroMultiCTE(this, e);
      else
        app->HandleException(this, std::current_exception());
    }
  });
}

void TF_Nota_Entrada_Novo::btnPosicinarInconcistenciaClick(TComponent*) {
  if (!Q_MultiCTE.isActive() || Q_MultiCTE.isEmpty())
    return;
  const int campo = ComboCampo->ItemIndex(), operador = ComboOperador->ItemIndex();
  const QString conteudo = Word_Search->text();
  struct Restaura {
    TF_Nota_Entrada_Novo* f;
    int campo, operador;
    QString conteudo;
    ~Restaura() {
      f->ComboCampo->setItemIndex(campo);
      f->ComboOperador->setItemIndex(operador);
      f->Word_Search->setText(conteudo);
    }
  } restaura{this, campo, operador, conteudo};
  const QString chave = Q_MultiCTE.fieldByName(QStringLiteral("CTE_CHAVE_ACESSO")).asString();
  const QVariant nota = Q_MultiCTE.fieldValue(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
  const QString situacaoNota = Q_MultiCTE.fieldByName(QStringLiteral("SITUACAO_NOTA_ENTRADA")).asString();
  ComboCampo->setItemIndex(1);
  ComboOperador->setItemIndex(3);
  Word_Search->setText(chave);
  if (nota.isNull()) {
    pgPrincipal->setActivePage(tsImportacaoXML);
    btnLocalizaClick(btnPosicinarInconcistencia);
    return;
  }
  pgPrincipal->setActivePage(tsNotasEntrada);
  btnLocalizaClick(btnPosicinarInconcistencia);
  if ((situacaoNota == QLatin1String("A") || situacaoNota == QLatin1String("D")) && !Q_Nota_Entrada.isEmpty())
    B_Altera->Click();
}

}  // namespace zorda::purchasing::inbound
