#include "transport/integrations/U_MultiCTe.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "transport/integrations/ImportacaoCTeMultiCTe.h"
#include "transport/integrations/U_MultiCTeMotivoCancelamento.h"
#include "transport/integrations/U_MultiCTe_API.h"
#include "transport/integrations/U_MultiCTe_Documentos.h"
#include "transport/integrations/U_MultiCTe_Envio.h"
#include "transport/integrations/U_MultiCTe_Resolve.h"
#include "transport/integrations/U_MultiCTe_sql.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::transport::integrations {

using zorda::framework::DataModule_Library;

namespace {

// The invoice grid: nothing sorts by a title, only the selection box can be edited.
class TGradeNotas : public TcxGridDBBandedTableView {
 public:
  TGradeNotas(TComponent* owner, QWidget* parent, const QString& name) : TcxGridDBBandedTableView(owner, parent, name) {
    sortOnTitleClick_ = false;
  }
};

// One "caption value" pair of the load panel.
TDBText* campo(TForm* form, QWidget* pai, QGridLayout* grade, int linha, int coluna, const QString& nome,
               const QString& rotulo, zorda::data::DataSource* ds, const QString& coluna_) {
  grade->addWidget(new TLabel(form, pai, QStringLiteral("lbl") + nome, rotulo), linha, coluna);
  auto* t = new TDBText(form, pai, nome);
  t->setDataSource(ds);
  t->setDataField(coluna_);
  grade->addWidget(t, linha, coluna + 1);
  return t;
}

TButton* botao(TForm* form, TGroupBox* grupo, QHBoxLayout* linha, const QString& nome, const QString& caption) {
  auto* b = new TButton(form, grupo, nome, caption);
  linha->addWidget(b);
  return b;
}

}  // namespace

TF_MultiCTe::TF_MultiCTe(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_MultiCTe")),
      Q_Romaneio(&DataModule_Library->Database1),
      Q_NotasFiscais(&DataModule_Library->Database1),
      DS_Romaneio(&Q_Romaneio),
      DS_NotasFiscais(&Q_NotasFiscais) {
  setCaption(QStringLiteral("Multi CTe"));
  Q_Romaneio.name = QStringLiteral("Q_Romaneio");
  Q_Romaneio.sql().setText(sql::kRomaneio);
  Q_Romaneio.setCachedUpdates(true);
  Q_NotasFiscais.name = QStringLiteral("Q_NotasFiscais");
  Q_NotasFiscais.sql().setText(sql::kNotasFiscais);
  // Ticking a box changes only the cached row: nothing is ever applied.
  Q_NotasFiscais.setCachedUpdates(true);

  B_Localiza = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"));
  B_Localiza->setHint(QStringLiteral("Localizar Notas Fiscais"));
  B_Localiza->setGlyphAbove(true);
  ToolBar1->addControl(B_Localiza);
  B_Localiza->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::B_LocalizaClick);

  auto* layout = new QVBoxLayout(ClientArea);

  // The load panel, its MDF-e group on the right.
  pnlRomaneio = new TPanel(this, ClientArea, QStringLiteral("pnlRomaneio"));
  auto* topo = new QHBoxLayout(pnlRomaneio);
  auto* grade = new QGridLayout;
  DBTextRomaneio = campo(this, pnlRomaneio, grade, 0, 0, QStringLiteral("DBTextRomaneio"), QStringLiteral("Romaneio"),
                         &DS_Romaneio, QStringLiteral("SEQUENCIAL_ROMANEIO"));
  DBTextTransportador = campo(this, pnlRomaneio, grade, 0, 2, QStringLiteral("DBTextTransportador"),
                              QStringLiteral("Transportador"), &DS_Romaneio, QStringLiteral("DESCRICAO_TRANSPORTADOR"));
  DBTextPlaca = campo(this, pnlRomaneio, grade, 1, 0, QStringLiteral("DBTextPlaca"), QStringLiteral("Placa"),
                      &DS_Romaneio, QStringLiteral("PLACA_VEICULO"));
  DBTextSituacaoCarga =
      campo(this, pnlRomaneio, grade, 1, 2, QStringLiteral("DBTextSituacaoCarga"), QStringLiteral("Sitação Carga"),
            &DS_Romaneio, QStringLiteral("DESCR_SIT_CARGA_MULTICTE"));
  topo->addLayout(grade, 1);
  gbMDFe = new TGroupBox(this, pnlRomaneio, QStringLiteral("gbMDFe"), QStringLiteral("MDFe"));
  auto* gradeMDFe = new QGridLayout(gbMDFe);
  DBTextMDFeNumero = campo(this, gbMDFe, gradeMDFe, 0, 0, QStringLiteral("DBTextMDFeNumero"), QStringLiteral("Número"),
                           &DS_Romaneio, QStringLiteral("MDFE_DESCRICAO_NUMERO"));
  DBTextMDFeSituacao = campo(this, gbMDFe, gradeMDFe, 1, 0, QStringLiteral("DBTextMDFeSituacao"),
                             QStringLiteral("Situação"), &DS_Romaneio, QStringLiteral("MDFE_DESCRICAO_SITUACAO"));
  topo->addWidget(gbMDFe);
  layout->addWidget(pnlRomaneio);

  // The invoice grid under its two column groups.
  auto* bandas = new QHBoxLayout;
  lblBandaNotas =
      new TLabel(this, ClientArea, QStringLiteral("lblBandaNotas"), QStringLiteral("Notas Fiscais Emitidas"));
  lblBandaMultiCTe = new TLabel(this, ClientArea, QStringLiteral("lblBandaMultiCTe"), QStringLiteral("MultiCTe"));
  lblBandaNotas->setAlignment(Qt::AlignCenter);
  lblBandaMultiCTe->setAlignment(Qt::AlignCenter);
  bandas->addWidget(lblBandaNotas, 2);
  bandas->addWidget(lblBandaMultiCTe, 1);
  layout->addLayout(bandas);
  cxGridNotasFiscais = new TGradeNotas(this, ClientArea, QStringLiteral("cxGridNotasFiscais"));
  cxGridNotasFiscais->setDataSource(&DS_NotasFiscais);
  auto coluna = [](const char* field, const char* title, int width) {
    TColumn c = readOnlyColumn(field, title, width);
    return c;
  };
  std::vector<TColumn> colunas = {
      coluna("MODELO", "Mod.", 40),
      coluna("ESPECIE", "Esp", 40),
      coluna("SERIE", "Série", 40),
      coluna("NUMERO_DOCUMENTO", "Documento", 80),
      coluna("SITUACAO_NOTA", "Situação", 110),
      coluna("CODIGO_ENTIDADE_DEST", "Destinatário", 80),
      coluna("NOME_DEST", "Razão Social", 200),
      coluna("NUMERO_PEDIDO", "Pedido", 70),
      coluna("ID_NOTA_FISCAL", "ID_NOTA_FISCAL", 0),
      coluna("ID_ITEM_MULTICTE", "ID_ITEM_MULTICTE", 0),
      coluna("CTE_INTEGRADO", "Integrado", 60),
  };
  colunas[8].Visible = false;
  colunas[9].Visible = false;
  TColumn sel;
  sel.FieldName = QStringLiteral("SEL");
  sel.Title = QStringLiteral(" ");
  sel.Width = 24;
  sel.CheckBox = true;
  colunas.push_back(sel);
  colunas.push_back(coluna("CTE_NUMERO", "CTe", 60));
  colunas.push_back(coluna("DESCRICAO_CTE_SITUACAO", "Situação CTe", 100));
  cxGridNotasFiscais->setColumns(std::move(colunas));
  layout->addWidget(cxGridNotasFiscais, 1);

  auto* selecao = new QHBoxLayout;
  b_SelecionarTodos = new TSpeedButton(this, ClientArea, QStringLiteral("b_SelecionarTodos"), QStringLiteral("+"));
  b_SelecionarTodos->setHint(QStringLiteral("Selecionar Todos"));
  b_DesmarcarTodos = new TSpeedButton(this, ClientArea, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("-"));
  b_DesmarcarTodos->setHint(QStringLiteral("Desmarcar Todos"));
  b_InverterSelecao = new TSpeedButton(this, ClientArea, QStringLiteral("b_InverterSelecao"), QStringLiteral("±"));
  b_InverterSelecao->setHint(QStringLiteral("Inverter Seleção"));
  for (auto* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) selecao->addWidget(b);
  selecao->addStretch(1);
  layout->addLayout(selecao);
  b_SelecionarTodos->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::b_SelecionarTodosClick);
  b_DesmarcarTodos->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::b_DesmarcarTodosClick);
  b_InverterSelecao->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::b_InverterSelecaoClick);

  // The three button groups.
  auto* grupos = new QHBoxLayout;
  gbOperacoes = new TGroupBox(this, ClientArea, QStringLiteral("gbOperacoes"), QStringLiteral("Operações"));
  auto* op = new QHBoxLayout(gbOperacoes);
  btnEnviarNFe = botao(this, gbOperacoes, op, QStringLiteral("btnEnviarNFe"), QStringLiteral("Envia"));
  btnResolveNFe = botao(this, gbOperacoes, op, QStringLiteral("btnResolveNFe"), QStringLiteral("Resolve"));
  btnCancelaNFe = botao(this, gbOperacoes, op, QStringLiteral("btnCancelaNFe"), QStringLiteral("Cancela"));
  gbCTe = new TGroupBox(this, ClientArea, QStringLiteral("gbCTe"), QStringLiteral("CTe"));
  auto* cte = new QHBoxLayout(gbCTe);
  btnVisualizaCTe = botao(this, gbCTe, cte, QStringLiteral("btnVisualizaCTe"), QStringLiteral("Visualizar"));
  btnImprimeCTe = botao(this, gbCTe, cte, QStringLiteral("btnImprimeCTe"), QStringLiteral("Imprimir"));
  gbMDFeBotoes = new TGroupBox(this, ClientArea, QStringLiteral("gbMDFeBotoes"), QStringLiteral("MDFe"));
  auto* mdfe = new QHBoxLayout(gbMDFeBotoes);
  btnVisualizaMDFe = botao(this, gbMDFeBotoes, mdfe, QStringLiteral("btnVisualizaMDFe"), QStringLiteral("Visualizar"));
  btnImprimeMDFe = botao(this, gbMDFeBotoes, mdfe, QStringLiteral("btnImprimeMDFe"), QStringLiteral("Imprimir"));
  grupos->addWidget(gbOperacoes);
  grupos->addWidget(gbCTe);
  grupos->addWidget(gbMDFeBotoes);
  grupos->addStretch(1);
  layout->addLayout(grupos);
  btnEnviarNFe->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::btnEnviarNFeClick);
  btnResolveNFe->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::btnResolveNFeClick);
  btnCancelaNFe->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::btnCancelaNFeClick);
  btnVisualizaCTe->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::btnVisualizaCTeClick);
  btnImprimeCTe->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::btnImprimeCTeClick);
  btnVisualizaMDFe->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::btnVisualizaMDFeClick);
  btnImprimeMDFe->OnClick = bindHandler<TF_MultiCTe>(this, &TF_MultiCTe::btnImprimeMDFeClick);
  // Until the first refresh the platform knows nothing of the load.
  btnResolveNFe->setEnabled(false);
  btnCancelaNFe->setEnabled(false);
  for (auto* b : {btnVisualizaCTe, btnImprimeCTe, btnVisualizaMDFe, btnImprimeMDFe}) b->setEnabled(false);

  gbProgresso = new TGroupBox(this, ClientArea, QStringLiteral("gbProgresso"), QStringLiteral("Progresso"));
  auto* progresso = new QVBoxLayout(gbProgresso);
  RichProgresso = new TRichEdit(this, gbProgresso, QStringLiteral("RichProgresso"));
  progresso->addWidget(RichProgresso);
  layout->addWidget(gbProgresso, 1);

  const auto log = [this](const QString& texto, const QColor& cor) { exibirLog(texto, cor); };
  m_api = std::make_unique<TMultiCTeAPI>(&DataModule_Library->Database1, log);
  m_envio = std::make_unique<TMultiCTeEnvio>(*m_api, &DataModule_Library->Database1, log);
  m_carga = std::make_unique<TMultiCTeCarga>(*m_api, &DataModule_Library->Database1, log);
  m_documentos = std::make_unique<TMultiCTeDocumentos>(*m_api, &DataModule_Library->Database1, log);
  m_resolve = std::make_unique<TMultiCTeResolve>(*m_api, &DataModule_Library->Database1, log, *m_carga, *m_documentos);
  resize(884, 561);
}

TF_MultiCTe::~TF_MultiCTe() = default;

void TF_MultiCTe::FormCreate(TComponent* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  m_api->FXMLRequest.clear();
  m_api->FXMLResponse.clear();
}

void TF_MultiCTe::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_LocalizaClick(Sender);
}

void TF_MultiCTe::FormDestroy(TComponent* Sender) {
  TF_Single_Form5::FormDestroy(Sender);
  if (m_api) {
    m_api->FXMLRequest.clear();
    m_api->FXMLResponse.clear();
  }
}

QByteArray TF_MultiCTe::FXMLRequest() const {
  return m_api->FXMLRequest;
}
QByteArray TF_MultiCTe::FXMLResponse() const {
  return m_api->FXMLResponse;
}

void TF_MultiCTe::B_LocalizaClick(TComponent*) {
  if (m_emExecucao) return;
  Atualiza();
}

void TF_MultiCTe::Atualiza() {
  Q_Romaneio.close();
  Q_Romaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(FSequencialRomaneio);
  Q_Romaneio.open();
  Q_NotasFiscais.close();
  Q_NotasFiscais.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(FSequencialRomaneio);
  Q_NotasFiscais.open();
  if (Q_Romaneio.isEmpty()) return;
  m_api->AbreDadosAPI(Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());

  const bool conhecida = !Q_Romaneio.fieldByName(QStringLiteral("SITUACAO_CARGA_MULTICTE")).asString().isEmpty();
  btnEnviarNFe->setCaption(conhecida ? QStringLiteral("Reenvia") : QStringLiteral("Envia"));
  btnResolveNFe->setEnabled(conhecida);
  btnCancelaNFe->setEnabled(conhecida);
  Q_NotasFiscais.first();
  const bool cte = !Q_NotasFiscais.isEmpty() &&
                   Q_NotasFiscais.fieldByName(QStringLiteral("CTE_SITUACAO")).asString() == QLatin1String("A");
  btnVisualizaCTe->setEnabled(cte);
  btnImprimeCTe->setEnabled(cte);
  const bool mdfe = Q_Romaneio.fieldByName(QStringLiteral("MDFE_SITUACAO")).asString() == QLatin1String("A");
  btnVisualizaMDFe->setEnabled(mdfe);
  btnImprimeMDFe->setEnabled(mdfe);
}

void TF_MultiCTe::exibirLog(const QString& texto, const QColor& cor) {
  RichProgresso->addLine(texto, cor, cor != QColor(Qt::black));
  if (RichProgresso->isVisible() && RichProgresso->isEnabled()) RichProgresso->setFocus();
  QCoreApplication::processEvents();
}

void TF_MultiCTe::MarcaNotas(int valor) {
  Q_NotasFiscais.close();
  Q_NotasFiscais.open();
  Q_NotasFiscais.first();
  const QString sel = QStringLiteral("SEL");
  int linhas = cxGridNotasFiscais->rowCount();
  Q_NotasFiscais.disableControls();
  try {
    if (valor == 1 && linhas > 50 &&
        MessageBox(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), QStringLiteral("Atenção"),
                   MB_YESNO | MB_ICONQUESTION) == IDYES) {
      for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
        const QString situacao = Q_NotasFiscais.fieldByName(QStringLiteral("SITUACAO")).asString();
        if (situacao == QLatin1String("A") || situacao == QLatin1String("T")) {
          Q_NotasFiscais.edit();
          Q_NotasFiscais.fieldByName(sel).setAsInteger(0);
          Q_NotasFiscais.post();
        }
      }
      linhas = 50;
    }
    for (int linha = 0; linha < linhas; ++linha) {
      const QVariant id = cxGridNotasFiscais->rowValue(linha, QStringLiteral("ID_NOTA_FISCAL"));
      if (!Q_NotasFiscais.locate(QStringLiteral("ID_NOTA_FISCAL"), id)) continue;
      Q_NotasFiscais.edit();
      Q_NotasFiscais.fieldByName(sel).setAsInteger(valor);
      Q_NotasFiscais.post();
    }
  } catch (...) {
    Q_NotasFiscais.enableControls();
    throw;
  }
  Q_NotasFiscais.enableControls();
  Q_NotasFiscais.first();
}

void TF_MultiCTe::InverteSelecao() {
  const QString sel = QStringLiteral("SEL");
  Q_NotasFiscais.first();
  Q_NotasFiscais.disableControls();
  try {
    const int linhas = cxGridNotasFiscais->rowCount();
    for (int linha = 0; linha < linhas; ++linha) {
      const QVariant id = cxGridNotasFiscais->rowValue(linha, QStringLiteral("ID_NOTA_FISCAL"));
      if (!Q_NotasFiscais.locate(QStringLiteral("ID_NOTA_FISCAL"), id)) continue;
      const int atual = Q_NotasFiscais.fieldByName(sel).asInteger();
      Q_NotasFiscais.edit();
      Q_NotasFiscais.fieldByName(sel).setAsInteger(atual == 1 ? 0 : 1);
      Q_NotasFiscais.post();
    }
  } catch (...) {
    Q_NotasFiscais.enableControls();
    throw;
  }
  Q_NotasFiscais.enableControls();
  Q_NotasFiscais.first();
}

int TF_MultiCTe::QuantidadeSelecionados() const {
  int n = 0;
  for (int linha = 0; linha < cxGridNotasFiscais->rowCount(); ++linha)
    if (cxGridNotasFiscais->rowValue(linha, QStringLiteral("SEL")).toInt() == 1) ++n;
  return n;
}

void TF_MultiCTe::b_SelecionarTodosClick(TComponent*) {
  if (b_SelecionarTodos->isEnabled() && !m_emExecucao) MarcaNotas(1);
}

void TF_MultiCTe::b_DesmarcarTodosClick(TComponent*) {
  if (b_DesmarcarTodos->isEnabled() && !m_emExecucao) MarcaNotas(0);
}

void TF_MultiCTe::b_InverterSelecaoClick(TComponent*) {
  if (b_InverterSelecao->isEnabled() && !m_emExecucao) InverteSelecao();
}

void TF_MultiCTe::btnEnviarNFeClick(TComponent*) {
  if (!btnEnviarNFe->isEnabled()) return;
  if (m_emExecucao) return;
  m_emExecucao = true;
  struct Fim {
    bool& flag;
    ~Fim() { flag = false; }
  } fim{m_emExecucao};
  RichProgresso->Clear();
  const bool reenvio = btnEnviarNFe->Caption() == QLatin1String("Reenvia");
  m_envio->Envia(Q_NotasFiscais, Q_Romaneio, reenvio);
  m_emExecucao = false;
  B_LocalizaClick(this);
}

void TF_MultiCTe::executa(TButton* botao, const std::function<void()>& operacao) {
  if (!botao->isEnabled() || m_emExecucao) return;
  m_emExecucao = true;
  struct Fim {
    bool& flag;
    ~Fim() { flag = false; }
  } fim{m_emExecucao};
  operacao();
}

void TF_MultiCTe::btnResolveNFeClick(TComponent*) {
  executa(btnResolveNFe, [this] {
    m_resolve->FaseUm(Q_NotasFiscais, Q_Romaneio, [this] { Atualiza(); });
    try {
      ImportaCTeMultiCTe(this, &DataModule_Library->Database1, [this](const QString& texto, const QColor& cor) { exibirLog(texto, cor); },
                         Q_NotasFiscais, Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    } catch (...) {
      AtualizaEFinaliza();
      throw;
    }
    AtualizaEFinaliza();
  });
}

qint64 TF_MultiCTe::ProtocoloCarga() const {
  return qint64(Q_Romaneio.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat());
}

void TF_MultiCTe::AtualizaEFinaliza() {
  zorda::data::Query viva(&DataModule_Library->Database1);
  viva.sql().setText(
      QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO_MULTICTE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
                     " AND NVL(SITUACAO_CANCELAMENTO, 'X') <> 'C'"));
  viva.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(FSequencialRomaneio);
  viva.open();
  if (viva.field(0).asInteger() > 0) m_carga->AtualizaSituacaoCarga(FSequencialRomaneio, ProtocoloCarga());
  Atualiza();
}

void TF_MultiCTe::btnCancelaNFeClick(TComponent*) {
  executa(btnCancelaNFe, [this] {
    const qint64 protocolo = ProtocoloCarga();
    // The dialog stays with the screen until the screen goes.
    auto* motivo = zorda::ui::create<TF_MultiCTeMotivoCancelamento>(this);
    if (motivo->ShowModal() == mrOk) {
      try {
        m_carga->SolicitaCancelamentoCarga(FSequencialRomaneio, protocolo, motivo->edtMotivo->Text(),
                                           zorda::framework::RetornaUsuario());
      } catch (const std::exception& e) {
        const auto* recusa = dynamic_cast<const EMultiCTe*>(&e);
        exibirLog(QStringLiteral(" "), QColor(Qt::black));
        exibirLog(QStringLiteral("Erro no cancelamento da Carga. (\n") +
                      (recusa ? recusa->message() : QString::fromUtf8(e.what())) + QStringLiteral("\n)"),
                  QColor(Qt::red));
      }
    }
    AtualizaEFinaliza();
  });
}

void TF_MultiCTe::ExibeDocumentos(int acao, int tipo) {
  QStringList arquivos;
  if (tipo == int(TipoDocumentoMultiCTe::CTe)) {
    if (QuantidadeSelecionados() == 0)
      throw EMultiCTe(
          QStringLiteral("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe"));
    for (int linha = 0; linha < cxGridNotasFiscais->rowCount(); ++linha) {
      if (cxGridNotasFiscais->rowValue(linha, QStringLiteral("SEL")).toInt() != 1 ||
          !(cxGridNotasFiscais->rowValue(linha, QStringLiteral("CTE_NUMERO")).toDouble() > 0))
        continue;
      const QString arquivo = m_documentos->GeraArquivoPDF(
          cxGridNotasFiscais->rowValue(linha, QStringLiteral("ID_ITEM_MULTICTE")).toDouble(),
          TipoDocumentoMultiCTe::CTe);
      if (!arquivo.isEmpty()) arquivos << arquivo;
    }
  } else {
    const QString arquivo = m_documentos->GeraArquivoPDF(
        Q_Romaneio.fieldByName(QStringLiteral("ID_ROMANEIO_MULTICTE")).asFloat(), TipoDocumentoMultiCTe::MDFe);
    if (!arquivo.isEmpty()) arquivos << arquivo;
  }
  if (arquivos.isEmpty()) throw EMultiCTe(QStringLiteral("Nenhum arquivo pdf foi gerado."));
  const QString juntado = zorda::framework::JuntaPDFs(arquivos, QStringLiteral("Merge.pdf"));
  if (juntado.isEmpty()) throw EMultiCTe(QStringLiteral("Nenhum arquivo pdf foi gerado."));
  if (acao == 0)
    zorda::framework::ImprimeArquivo(juntado);
  else
    zorda::framework::AbreArquivo(juntado);
}

void TF_MultiCTe::botaoDocumentos(TButton* botao, int acao, int tipo, const QString& erro) {
  executa(botao, [&] {
    try {
      ExibeDocumentos(acao, tipo);
    } catch (const std::exception& e) {
      const auto* recusa = dynamic_cast<const EMultiCTe*>(&e);
      exibirLog(QStringLiteral(" "), QColor(Qt::black));
      exibirLog(erro + QStringLiteral("\n") + (recusa ? recusa->message() : QString::fromUtf8(e.what())) +
                    QStringLiteral("\n)"),
                QColor(Qt::red));
    }
  });
}

void TF_MultiCTe::btnVisualizaCTeClick(TComponent*) {
  botaoDocumentos(btnVisualizaCTe, 1, 0, QStringLiteral("Erro ao Visualizar CTe. ("));
}

void TF_MultiCTe::btnImprimeCTeClick(TComponent*) {
  botaoDocumentos(btnImprimeCTe, 0, 0, QStringLiteral("Erro ao Imprimir CTe. ("));
}

void TF_MultiCTe::btnVisualizaMDFeClick(TComponent*) {
  botaoDocumentos(btnVisualizaMDFe, 1, 1, QStringLiteral("Erro ao Visualizar MDFe. ("));
}

void TF_MultiCTe::btnImprimeMDFeClick(TComponent*) {
  botaoDocumentos(btnImprimeMDFe, 0, 1, QStringLiteral("Erro ao Imprimir MDFe. ("));
}

namespace {

// As billing opens it: on one authorised load of the demo plant.
const ScreenRegistration registro({QStringLiteral("TF_MultiCTe"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1301")},
                                   [](const QStringList& k) {
                                     auto* f = zorda::ui::create<TF_MultiCTe>(TApplication::current());
                                     f->setSequencialRomaneio(screenKeyNumber(k[0]));
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::transport::integrations
