#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"

#include "edoc/U_eDoc.h"
#include "framework/DataModule_Library.h"
#include "platform/net/httpclient.h"
#include "platform/net/json.h"
#include "platform/net/soapclient.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "transport/integrations/IntegrationSettings.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_p.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Apisul_sql.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Ravex_sql.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_sql.h"
#include "transport/integrations/U_MonitoramentoViagemEnvio.h"
#include "transport/integrations/U_SafeTraceEnvio.h"

#include <QGridLayout>
#include <QPalette>
#include <QUrl>
#include <QVBoxLayout>

namespace zorda::transport::integrations {

using namespace zorda::ui;
using zorda::framework::DataModule_Library;

LibraryGlobal<TF_IntegracaoMonitoramentoViagens> F_IntegracaoMonitoramentoViagens;

// The REST client's default content type, as the form sets it.
const QByteArray kContentTypePadrao = "applicationx/www-form-urlencoded";

namespace {

TButton* botao(TForm* form, QWidget* pai, const QString& nome, const QString& caption, int esquerda, bool visivel) {
  auto* b = new TButton(form, pai, nome, caption);
  b->setGeometry(esquerda, 20, 75, 25);
  b->setVisible(visivel);
  return b;
}

}  // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* owner)
    : TForm(owner, QStringLiteral("F_IntegracaoMonitoramentoViagens")),
      Q_Parametros(&DataModule_Library->Database1),
      Q_Romaneio(&DataModule_Library->Database1),
      Q_ValidaStatusRomaneio(&DataModule_Library->Database1),
      Q_ValidaRotaIdRomaneio(&DataModule_Library->Database1),
      Q_ValidaRotaMonitoramentoPOI(&DataModule_Library->Database1),
      Q_BuscaAjudanteRomaneio(&DataModule_Library->Database1),
      Q_ParametrosIntegracao(&DataModule_Library->Database1),
      Q_ValidaToken(&DataModule_Library->Database1),
      Q_InserirViagemTrafegus(&DataModule_Library->Database1),
      Q_VeiculoTrafegus(&DataModule_Library->Database1),
      Q_MotoristaTrafegus(&DataModule_Library->Database1),
      Q_OrigemEmpresaTrafegus(&DataModule_Library->Database1),
      Q_LocalEntregaTrafegus(&DataModule_Library->Database1),
      Q_ClienteUltimaEntregaTrafegus(&DataModule_Library->Database1),
      Q_ConhecimentosTrafegus(&DataModule_Library->Database1),
      Q_ConhecimentoUltimaEntregaTrafegus(&DataModule_Library->Database1),
      Q_NFeConhecimentosTrafegus(&DataModule_Library->Database1),
      Q_ViagemFaturada(&DataModule_Library->Database1),
      Q_Entregas(&DataModule_Library->Database1),
      Q_NotasFiscais(&DataModule_Library->Database1),
      Q_ItensNotasFiscais(&DataModule_Library->Database1),
      Q_Pedido(&DataModule_Library->Database1),
      Q_ValidaClienteRavex(&DataModule_Library->Database1),
      Q_ItemPedido(&DataModule_Library->Database1),
      Q_PedidoIntegracao(&DataModule_Library->Database1),
      Q_TipoVeiculo(&DataModule_Library->Database1),
      Q_Veiculo(&DataModule_Library->Database1),
      Q_Peso(&DataModule_Library->Database1),
      Q_RomaneioApisul(&DataModule_Library->Database1),
      Q_VeiculoApisul(&DataModule_Library->Database1),
      Q_MotoristaApisul(&DataModule_Library->Database1),
      Q_LocalEntregaApisul(&DataModule_Library->Database1),
      Q_CargaApisul(&DataModule_Library->Database1),
      DS_Romaneio(&Q_Romaneio),
      m_componentes(std::make_unique<Componentes>()) {
  setCaption(QStringLiteral("Integração Monioramento de Viagem"));
  setPosition(TPosition::poScreenCenter);
  QPalette branco = palette();
  branco.setColor(QPalette::Window, Qt::white);
  setPalette(branco);
  setAutoFillBackground(true);
  Q_Parametros.name = QStringLiteral("Q_Parametros");
  Q_Parametros.sql().setText(sql::kMonitoramentoParametros);
  Q_Romaneio.name = QStringLiteral("Q_Romaneio");
  Q_Romaneio.sql().setText(sql::kMonitoramentoRomaneio);
  Q_Romaneio.setCachedUpdates(true);
  Q_ValidaStatusRomaneio.name = QStringLiteral("Q_ValidaStatusRomaneio");
  Q_ValidaStatusRomaneio.sql().setText(sql::kMonitoramentoStatusRomaneio);
  Q_ValidaRotaIdRomaneio.name = QStringLiteral("Q_ValidaRotaIdRomaneio");
  Q_ValidaRotaIdRomaneio.sql().setText(sql::kMonitoramentoRotaIdPendente);
  Q_ValidaRotaMonitoramentoPOI.name = QStringLiteral("Q_ValidaRotaMonitoramentoPOI");
  Q_ValidaRotaMonitoramentoPOI.sql().setText(sql::kMonitoramentoRotaPOI);
  Q_BuscaAjudanteRomaneio.name = QStringLiteral("Q_BuscaAjudanteRomaneio");
  Q_BuscaAjudanteRomaneio.sql().setText(sql::kMonitoramentoAjudantes);
  Q_ParametrosIntegracao.name = QStringLiteral("Q_ParametrosIntegracao");
  Q_ParametrosIntegracao.sql().setText(sql::kParametrosIntegracao);
  const std::pair<zorda::data::Query*, std::pair<const char*, QString>> consultas[] = {
      {&Q_ValidaToken, {"Q_ValidaToken", sql::kValidaToken}},
      {&Q_InserirViagemTrafegus, {"Q_InserirViagemTrafegus", sql::kInserirViagemTrafegus}},
      {&Q_VeiculoTrafegus, {"Q_VeiculoTrafegus", sql::kVeiculoTrafegusViagem}},
      {&Q_MotoristaTrafegus, {"Q_MotoristaTrafegus", sql::kMotoristaTrafegusViagem}},
      {&Q_OrigemEmpresaTrafegus, {"Q_OrigemEmpresaTrafegus", sql::kOrigemEmpresaTrafegus}},
      {&Q_LocalEntregaTrafegus, {"Q_LocalEntregaTrafegus", sql::kLocalEntregaTrafegus}},
      {&Q_ClienteUltimaEntregaTrafegus,
       {"Q_ClienteUltimaEntregaTrafegus",
        QStringLiteral("SELECT * FROM (") + sql::kLocalEntregaTrafegus + QStringLiteral(") WHERE ROWNUM = 1")}},
      {&Q_ConhecimentosTrafegus, {"Q_ConhecimentosTrafegus", sql::kConhecimentosTrafegus}},
      {&Q_ConhecimentoUltimaEntregaTrafegus, {"Q_ConhecimentoUltimaEntregaTrafegus", sql::kConhecimentoUltimaEntregaTrafegus}},
      {&Q_NFeConhecimentosTrafegus, {"Q_NFeConhecimentosTrafegus", sql::kNFeConhecimentosTrafegus}},
      {&Q_ViagemFaturada, {"Q_ViagemFaturada", sql::kViagemFaturadaRavex}},
      {&Q_Entregas, {"Q_Entregas", sql::kEntregasRavex}},
      {&Q_NotasFiscais, {"Q_NotasFiscais", sql::kNotasFiscaisRavex}},
      {&Q_ItensNotasFiscais, {"Q_ItensNotasFiscais", sql::kItensNotasFiscaisRavex}},
      {&Q_Pedido, {"Q_Pedido", sql::kPedidoRavex}},
      {&Q_ValidaClienteRavex, {"Q_ValidaClienteRavex", sql::kValidaClienteRavex}},
      {&Q_ItemPedido, {"Q_ItemPedido", sql::kItemPedidoRavex}},
      {&Q_PedidoIntegracao, {"Q_PedidoIntegracao", sql::kPedidoIntegracaoRavex}},
      {&Q_TipoVeiculo, {"Q_TipoVeiculo", sql::kTipoVeiculoRavex}},
      {&Q_Veiculo, {"Q_Veiculo", sql::kVeiculoRavex}},
      {&Q_Peso, {"Q_Peso", sql::kPesoPedidoRavex}},
      {&Q_RomaneioApisul, {"Q_RomaneioApisul", sql::kRomaneioApisul}},
      {&Q_VeiculoApisul, {"Q_VeiculoApisul", sql::kVeiculoApisul}},
      {&Q_MotoristaApisul, {"Q_MotoristaApisul", sql::kMotoristaApisul}},
      {&Q_LocalEntregaApisul, {"Q_LocalEntregaApisul", sql::kLocalEntregaApisul}},
      {&Q_CargaApisul, {"Q_CargaApisul", sql::kCargaApisul}},
  };
  for (const auto& [q, def] : consultas) {
    q->name = QString::fromLatin1(def.first);
    q->sql().setText(def.second);
  }

  auto* layout = new QVBoxLayout(this);
  // The load header.
  auto* cabecalho = new QGridLayout;
  auto texto = [this, cabecalho](const QString& nome, int linha, int coluna, const QString& campo) {
    auto* t = new TDBText(this, this, nome);
    t->setDataSource(&DS_Romaneio);
    t->setDataField(campo);
    cabecalho->addWidget(t, linha, coluna);
    return t;
  };
  lblRomaneio = new TLabel(this, this, QStringLiteral("lblRomaneio"), QStringLiteral("Romaneio:"));
  lblTransportador = new TLabel(this, this, QStringLiteral("lblTransportador"), QStringLiteral("Transportador:"));
  lblPlaca = new TLabel(this, this, QStringLiteral("lblPlaca"), QStringLiteral("Placa:"));
  cabecalho->addWidget(lblRomaneio, 0, 0);
  DBTextRomaneio = texto(QStringLiteral("DBTextRomaneio"), 0, 1, QStringLiteral("sequencial_romaneio"));
  cabecalho->addWidget(lblTransportador, 1, 0);
  DBTextCodigo = texto(QStringLiteral("DBTextCodigo"), 1, 1, QStringLiteral("id_entidade_motorista"));
  DBTextNome = texto(QStringLiteral("DBTextNome"), 1, 2, QStringLiteral("nome"));
  cabecalho->addWidget(lblPlaca, 2, 0);
  DBTextPlaca = texto(QStringLiteral("DBTextPlaca"), 2, 1, QStringLiteral("placa_veiculo"));
  cabecalho->setColumnStretch(2, 1);
  layout->addLayout(cabecalho);

  gbProgresso = new TGroupBox(this, this, QStringLiteral("gbProgresso"), QStringLiteral(" Progresso "));
  auto* progresso = new QVBoxLayout(gbProgresso);
  memoRetorno = new TRichEdit(this, gbProgresso, QStringLiteral("memoRetorno"));
  progresso->addWidget(memoRetorno);
  mmRequest = new TMemo(this, gbProgresso, QStringLiteral("mmRequest"));
  mmRequest->setVisible(false);
  progresso->addWidget(mmRequest);
  layout->addWidget(gbProgresso, 1);

  // "Operações": buttons at fixed places, so a caller can move one into another's place.
  pnlOperacoes = new TGroupBox(this, this, QStringLiteral("pnlOperacoes"), QStringLiteral("Operações"));
  pnlOperacoes->setMinimumHeight(55);
  btn_Envia = botao(this, pnlOperacoes, QStringLiteral("btn_Envia"), QStringLiteral("Envia"), 6, true);
  btnCorrige = botao(this, pnlOperacoes, QStringLiteral("btnCorrige"), QStringLiteral("Resolve"), 81, true);
  btnCancela = botao(this, pnlOperacoes, QStringLiteral("btnCancela"), QStringLiteral("Cancela"), 156, true);
  btnEnviaCarga = botao(this, pnlOperacoes, QStringLiteral("btnEnviaCarga"), QStringLiteral("Envia Carga"), 231, false);
  btnEnviaPedidos = botao(this, pnlOperacoes, QStringLiteral("btnEnviaPedidos"), QStringLiteral("Envia Pedidos"), 306, false);
  btnProcessaRetorno =
      botao(this, pnlOperacoes, QStringLiteral("btnProcessaRetorno"), QStringLiteral("Processa Retorno"), 381, false);
  btnCancelaRota = botao(this, pnlOperacoes, QStringLiteral("btnCancelaRota"), QStringLiteral("Cancelar Rotas"), 456, false);
  btnApisulEnvia = botao(this, pnlOperacoes, QStringLiteral("btnApisulEnvia"), QStringLiteral("Envia Apisul"), 531, false);
  btnApisulCancela =
      botao(this, pnlOperacoes, QStringLiteral("btnApisulCancela"), QStringLiteral("Cancela Apisul"), 606, false);
  btnApisulBusca = botao(this, pnlOperacoes, QStringLiteral("btnApisulBusca"), QStringLiteral("Busca Apisul"), 681, false);
  layout->addWidget(pnlOperacoes);
  using Self = TF_IntegracaoMonitoramentoViagens;
  btn_Envia->OnClick = bindHandler<Self>(this, &Self::btn_EnviaClick);
  btnCorrige->OnClick = bindHandler<Self>(this, &Self::btnCorrigeClick);
  btnCancela->OnClick = bindHandler<Self>(this, &Self::btnCancelaClick);
  btnEnviaCarga->OnClick = bindHandler<Self>(this, &Self::btnEnviaCargaClick);
  btnEnviaPedidos->OnClick = bindHandler<Self>(this, &Self::btnEnviaPedidosClick);
  btnProcessaRetorno->OnClick = bindHandler<Self>(this, &Self::btnProcessaRetornoClick);
  btnCancelaRota->OnClick = bindHandler<Self>(this, &Self::btnCancelaRotaClick);
  btnApisulEnvia->OnClick = bindHandler<Self>(this, &Self::btnApisulEnviaClick);
  btnApisulCancela->OnClick = bindHandler<Self>(this, &Self::btnApisulCancelaClick);
  btnApisulBusca->OnClick = bindHandler<Self>(this, &Self::btnApisulBuscaClick);

  m_componentes->beforeExecute = [this](const QByteArray& request) { HTTPRIOBeforeExecute(request); };
  resize(809, 468);
}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens() = default;

// ---------------------------------------------------------------- show and load

void TF_IntegracaoMonitoramentoViagens::FormShow(TComponent* Sender) {
  TForm::FormShow(Sender);
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
  Q_Parametros.open();
  const QString layout = layoutIntegracao();
  auto chave = [this](const char* coluna) {
    const auto& f = Q_Parametros.fieldByName(QString::fromLatin1(coluna));
    return f.isNull() ? 0 : f.asInteger();
  };
  const QString base = QStringLiteral("Integração Monioramento de Viagem - ");
  if (layout == QLatin1String("P")) {
    vIdApi = chave("ID_API_CARGA_PATHFIND");
    setCaption(base + QStringLiteral("PathFind"));
  } else if (layout == QLatin1String("T")) {
    vIdApi = chave("ID_API_CARGA_TRAFEGUS");
    setCaption(base + QStringLiteral("Trafegus"));
  } else if (layout == QLatin1String("X")) {
    vIdApi = chave("ID_API_RAVEX");
    setCaption(base + QStringLiteral("Ravex"));
  } else if (layout == QLatin1String("A")) {
    vIdApi = chave("ID_API_APISUL");
    setCaption(base + QStringLiteral("ApisulLog"));
  }
  CarregaDadosRomaneio(vSequencialRomaneio, vCodigoEmpresa);
}

QString TF_IntegracaoMonitoramentoViagens::layoutIntegracao() const {
  if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
    return QString();
  return Q_Parametros.fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString();
}

void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double sequencialRomaneio, int codigoEmpresa) {
  auto reabre = [&](zorda::data::Query& q) {
    q.close();
    q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa);
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(sequencialRomaneio);
    q.open();
  };
  reabre(Q_Romaneio);
  const QString layout = layoutIntegracao();
  if (layout == QLatin1String("P")) {
    DBTextCodigo->setDataField(QStringLiteral("codigo_motorista"));
    DBTextNome->setDataField(QStringLiteral("nome"));
  }
  if (layout == QLatin1String("T")) {
    reabre(Q_BuscaAjudanteRomaneio);
    reabre(Q_InserirViagemTrafegus);
  }
}

double TF_IntegracaoMonitoramentoViagens::statusRomaneio() const {
  if (!Q_ValidaStatusRomaneio.isActive() || Q_ValidaStatusRomaneio.isEmpty())
    return 0;
  return Q_ValidaStatusRomaneio.fieldByName(QStringLiteral("status_monitoramento")).asFloat();
}

// ---------------------------------------------------------------- checks

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(const QString& layout, double /*idApi*/) {
  Q_ValidaStatusRomaneio.close();
  Q_ValidaStatusRomaneio.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
  Q_ValidaStatusRomaneio.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
  Q_ValidaStatusRomaneio.open();
  const double status = statusRomaneio();
  const QString& acao = actionButton;
  bool resultado = true;
  auto falha = [&](const QString& mensagem) {
    exibirLog(mensagem, corVermelho());
    vErro = true;
    resultado = false;
  };
  auto nulo = [this](const char* coluna) {
    return Q_Parametros.isEmpty() || Q_Parametros.fieldByName(QString::fromLatin1(coluna)).isNull();
  };
  const bool P = layout == QLatin1String("P"), T = layout == QLatin1String("T"), X = layout == QLatin1String("X");
  const QString semApi = QStringLiteral(
      "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
      "Comerciais, aba Sistema Monitoramento");
  if (P) {  // 1, 2
    if (nulo("ID_API_CARGA_PATHFIND"))
      falha(semApi);
    else if (status != 3 && acao == QLatin1String("Cancela"))
      falha(QStringLiteral("Atenção viagem não liberada!"));
  }
  if (X && nulo("ID_API_RAVEX"))  // 3
    falha(semApi);
  if (T) {  // 4, 5
    if (nulo("ID_API_CARGA_TRAFEGUS"))
      falha(semApi);
    else if (nulo("CODIGO_PGR_PADRAO"))
      falha(QStringLiteral("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                           "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
  }
  if (T && status == 1 && acao == QLatin1String("Envia"))  // 6
    falha(QStringLiteral("Atenção Viagem Agendada, utilize a opção resolve!"));
  if (T && status == 3 && acao == QLatin1String("Cancela"))  // 7
    falha(QStringLiteral("Atenção, Viagem Cancelada"));
  if (!X && status == 0 && acao == QLatin1String("Resolve"))  // 8
    falha(QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia"));
  const bool enviaOuResolve = acao == QLatin1String("Envia") || acao == QLatin1String("Resolve");
  if (P && status == 3 && enviaOuResolve)  // 9
    falha(QStringLiteral("Viagem Liberada"));
  if (T && status == 3 && enviaOuResolve)  // 10
    falha(QStringLiteral("Atenção Viagem Cancelada"));
  if (P && status == 2 && acao == QLatin1String("Envia"))  // 11
    falha(QStringLiteral("Viagem em Liberação, utilize a opção Resolve"));
  if (T && status == 2 && acao == QLatin1String("Envia"))  // 12
    falha(QStringLiteral("Atenção Viagem Enviada!"));
  if (P) {
    auto reabre = [this](zorda::data::Query& q) {
      q.close();
      q.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
      q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
      q.open();
    };
    reabre(Q_ValidaRotaIdRomaneio);
    if (!Q_ValidaRotaIdRomaneio.isEmpty())  // 13
      falha(QStringLiteral("Atenção, pedido ") +
            numeroTexto(Q_ValidaRotaIdRomaneio.fieldByName(QStringLiteral("sequencial_pedido")).asFloat()) +
            QStringLiteral(" não possui id de monitoramento informado "));
    if (resultado) {  // 14
      reabre(Q_ValidaRotaMonitoramentoPOI);
      if (Q_ValidaRotaMonitoramentoPOI.isEmpty())
        falha(QStringLiteral("Atenção, pedido ") + QStringLiteral(" não possui poi de monitoramento informado "));
    }
  }
  return resultado;
}

// ---------------------------------------------------------------- buttons

void TF_IntegracaoMonitoramentoViagens::executaAcao(
    const QString& acao, void (TF_IntegracaoMonitoramentoViagens::*dispatcher)(const QString&, QString&, double),
    Falha tratamento) {
  if (m_emExecucao)
    return;
  m_emExecucao = true;
  struct Fim {
    bool& flag;
    ~Fim() { flag = false; }
  } fim{m_emExecucao};
  actionButton = acao;
  vRecurso.clear();
  vJsonEnvio.clear();
  vJsonRetorno.clear();
  vIdentificador.clear();
  // Every run starts clear: a flag left by an earlier run would end this one without a word.
  vErro = false;
  m_componentes->restResponse = zorda::net::HttpResponse();
  m_componentes->bearer.clear();
  m_componentes->basicUser.clear();
  m_componentes->basicSenha.clear();
  QString resultado;
  try {
    (this->*dispatcher)(layoutIntegracao(), resultado, vIdApi);
  } catch (const std::exception& e) {
    trataFalha(tratamento, e);
  }
}

void TF_IntegracaoMonitoramentoViagens::trataFalha(Falha tratamento, const std::exception& e) {
  const bool silenciosa = dynamic_cast<const EAbort*>(&e) != nullptr;
  vJsonRetorno = silenciosa ? QStringLiteral("Operation aborted") : exceptionText(e);
  const QString chave = numeroTexto(vSequencialRomaneio);
  const QString recursoAberto = Q_ParametrosIntegracao.isActive() && !Q_ParametrosIntegracao.isEmpty()
                                    ? Q_ParametrosIntegracao.fieldByName(QStringLiteral("nome_recurso")).asString()
                                    : QString();
  if (tratamento == Falha::Outras) {
    exibirLog(vJsonRetorno, corPreto());
    // The open row logged under the name its operation gave (the route return's pointer only
    // moves with a complete processing).
    GravaLogIntegracao(recursoAberto.compare(vRecurso, Qt::CaseInsensitive) == 0 ? vRecurso : recursoAberto, 0, vIdentificador, vJsonRetorno, vJsonEnvio, chave, vStatusCode, vIdApi);
    return;
  }
  const int status = restResponseStatusCode();
  if ((status == 404 && tratamento == Falha::Envia) || status == 400)
    vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API");
  else if (status == 403)
    vJsonRetorno = QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet");
  else if (status == 401)
    vJsonRetorno = QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  else if (vJsonRetorno.compare(QStringLiteral("Operation aborted"), Qt::CaseInsensitive) == 0)
    vJsonRetorno.clear();
  exibirLog(vJsonRetorno, corVermelho());
  GravaLogIntegracao(tratamento == Falha::Envia ? vRecurso : recursoAberto, 0, vIdentificador, vJsonRetorno, vJsonEnvio,
                     chave, vStatusCode, vIdApi);
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TComponent*) {
  executaAcao(QStringLiteral("Envia"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnvia, Falha::Envia);
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TComponent*) {
  executaAcao(QStringLiteral("Resolve"), &TF_IntegracaoMonitoramentoViagens::OperacaoResolve, Falha::Outras);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TComponent*) {
  if (m_emExecucao)
    return;
  if (MessageDlg(QStringLiteral("Atenção! Confirma o cancelamento?!"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  executaAcao(QStringLiteral("Cancela"), &TF_IntegracaoMonitoramentoViagens::OperacaoCancela, Falha::Outras);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TComponent*) {
  executaAcao(QStringLiteral("Envia Carga"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga, Falha::EnviaCarga);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TComponent*) {
  executaAcao(QStringLiteral("Envia Pedido"), &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido, Falha::Outras);
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TComponent*) {
  executaAcao(QStringLiteral("Processa Retorno"), &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno,
              Falha::Outras);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TComponent*) {
  executaAcao(QStringLiteral("Cancela Rota"), &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas,
              Falha::Outras);
}

void TF_IntegracaoMonitoramentoViagens::HTTPRIOBeforeExecute(const QByteArray& request) {
  mmRequest->setText(QString::fromUtf8(request));
}

QByteArray TF_IntegracaoMonitoramentoViagens::ultimoRequestSoap() const {
  return m_componentes->rio ? m_componentes->rio->lastRequest() : QByteArray();
}

// ---------------------------------------------------------------- dispatchers

QString TF_IntegracaoMonitoramentoViagens::recursoAutenticacao(const QString& layout) const {
  return layout == QLatin1String("A") ? QStringLiteral("SMP") : QStringLiteral("Authenticate");
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(const QString& layout, QString&, double idApi) {
  vViagemFaturada = false;
  vErro = false;
  if (layout != QLatin1String("A") && !ValidaParametrizacao(layout, idApi))
    return;
  if (!vErro && !Autenticacao(recursoAutenticacao(layout), idApi))
    return;
  if (vErro)
    return;
  if (layout == QLatin1String("P")) {
    exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), corPreto());
    if (ConfirmarCarregamento(QStringLiteral("confirmarCarregamento"), idApi) && !vErro)
      LiberarViagem(QStringLiteral("consultarliberacaoViagem"), idApi);
  } else if (layout == QLatin1String("T")) {
    if (!BuscarVeiculoTrafegus(QStringLiteral("BuscarVeiculo"), idApi) || vErro)
      return;
    if (!BuscarMotorista(QStringLiteral("BuscarMotorista"), idApi) || vErro)
      return;
    if (!Q_BuscaAjudanteRomaneio.isEmpty() &&
        Q_BuscaAjudanteRomaneio.fieldByName(QStringLiteral("possui_entregador")).asInteger() == 1 &&
        (!BuscarAjudante(QStringLiteral("BuscarAjudante"), idApi) || vErro))
      return;
    if (!BuscarTransportador(QStringLiteral("BuscarTransportador"), idApi) || vErro)
      return;
    if (!InserirViagem(QStringLiteral("InserirViagem"), idApi) || vErro)
      return;
    AtualizarViagem(QStringLiteral("AtualizarViagem"), idApi);
  } else if (layout == QLatin1String("X")) {
    sequenciaViagemRavex(idApi);
  } else if (layout == QLatin1String("A")) {
    btnApisulEnvia->Click();
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(const QString& layout, QString&, double idApi) {
  if (layout != QLatin1String("A")) {
    if (!ValidaParametrizacao(layout, idApi))
      return;
  }
  if (!Autenticacao(recursoAutenticacao(layout), idApi))
    return;
  const double status = statusRomaneio();
  if (layout == QLatin1String("P")) {
    if (status == 1 && !LiberarViagem(QStringLiteral("liberarViagem"), idApi))
      return;
    if (status == 2 && !ConsultarLiberacaoViagem(QStringLiteral("consultaliberacaoViagem"), idApi))
      return;
  } else if (layout == QLatin1String("T")) {
    if (status == 1)
      AtualizarViagem(QStringLiteral("AtualizarViagem"), idApi);
  } else if (layout == QLatin1String("A")) {
    btnApisulBusca->Click();
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(const QString& layout, QString&, double idApi) {
  if (layout != QLatin1String("A") && !ValidaParametrizacao(layout, idApi))
    return;
  if (!vErro && !Autenticacao(recursoAutenticacao(layout), idApi))
    return;
  const double status = statusRomaneio();
  if (layout == QLatin1String("P")) {
    ReverterLiberacaoViagem(QStringLiteral("reverterliberacaoViagem"), idApi);
  } else if (layout == QLatin1String("T")) {
    if (status == 1 || status == 2)
      CancelarViagem(QStringLiteral("cancelarViagem"), idApi);
  } else if (layout == QLatin1String("X")) {
    cancelarViagemFaturada(QStringLiteral("cancelarViagemFaturada"), idApi);
  } else if (layout == QLatin1String("A")) {
    btnApisulCancela->Click();
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(const QString& layout, QString&, double idApi) {
  if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
    return;
  sequenciaVeiculoRavex(idApi);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(const QString& layout, QString&, double idApi) {
  if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
    return;
  sequenciaPedidosRavex(idApi);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(const QString& layout, QString&, double idApi) {
  if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
    return;
  obterRotas(QStringLiteral("obterRotas"), idApi);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(const QString& layout, QString&, double idApi) {
  if (!ValidaParametrizacao(layout, idApi) || !Autenticacao(QStringLiteral("Authenticate"), idApi))
    return;
  cancelarRota(QStringLiteral("cancelarRota"), idApi);
}

// ---------------------------------------------------------------- PathFind: release reverted

bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Cancelando Liberação de Viagem"), corPreto());
  abreParametrosIntegracao(recurso, idApi);
  const bool semLinha = Q_ParametrosIntegracao.isEmpty();
  if (semLinha || Q_ParametrosIntegracao.fieldByName(QStringLiteral("usuario")).isNull() ||
      Q_ParametrosIntegracao.fieldByName(QStringLiteral("senha")).isNull()) {
    vStatusCode = 999;
    vRecurso = QStringLiteral("ReverterLiberacaoViagem");
    vJsonEnvio.clear();
    vIdentificador = QStringLiteral("Autenticação Pendente");
    exibirLog(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), corVermelho());
    Abort();
  }
  if (Q_ParametrosIntegracao.fieldByName(QStringLiteral("nome_recurso")).asString() != recurso.toUpper()) {
    vStatusCode = 999;
    vRecurso = QStringLiteral("ReverterLiberacaoViagem");
    vJsonEnvio.clear();
    vIdentificador = QStringLiteral("Recurso Pendente");
    exibirLog(QStringLiteral("Atenção, recurso ") + recurso + QStringLiteral(" não parametrizado na API ") +
                  numeroTexto(idApi) + QStringLiteral(", verifique no console de Integração."),
              corVermelho());
    Abort();
  }
  // The stored route id goes into the address percent-encoded: it is data, never a path of its own.
  QString rota = QStringLiteral("0");
  if (Q_Romaneio.isActive() && !Q_Romaneio.isEmpty()) {
    Q_Romaneio.first();
    rota = Q_Romaneio.fieldByName(QStringLiteral("rota_monitoramento_id")).asString();
  }
  QString endereco = Q_ParametrosIntegracao.fieldByName(QStringLiteral("recurso")).asString();
  endereco.replace(QStringLiteral(":idRoute"), QString::fromLatin1(QUrl::toPercentEncoding(rota)));
  QString resposta;
  try {
    resposta = executaRest("POST", endereco, QStringLiteral("{}"));
    const zorda::net::JsonValue json = zorda::net::JsonValue::parse(resposta);
    if (!json.isObject())
      throw zorda::net::JsonError(QStringLiteral("not an object"));
    if (json.value(QStringLiteral("status")).toString() == QLatin1String("REVERTED")) {
      vStatusCode = restResponseStatusCode();
      zorda::data::Query q(&DataModule_Library->Database1);
      q.sql().setText(sql::kStatusReverterLiberacao);
      q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
      q.execSql();
      exibirLog(QStringLiteral("Liberação de Viagem Cancelada"), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído"), resposta,
                         endereco, numeroTexto(vSequencialRomaneio), vStatusCode, idApi);
    } else {
      exibirLog(QStringLiteral("statuscode: ") + QString::number(restResponseStatusCode()) + QStringLiteral(" error: ") +
                    resposta,
                corVermelho());
    }
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ") + resposta, corVermelho());
    return false;
  }
}

// ---------------------------------------------------------------- REST components

QString TF_IntegracaoMonitoramentoViagens::executaRest(const QByteArray& metodo, const QString& endereco,
                                                       const QString& corpoJson) {
  Componentes& c = *m_componentes;
  c.restRequest = zorda::net::HttpRequest(metodo, QUrl(endereco));
  c.restResponse = zorda::net::HttpResponse();
  // The client's default content type stands for a request without a body of its own; every
  // operation sends a JSON body ("{}" at least), so the peers receive "application/json".
  c.restRequest.setHeader("Content-Type", kContentTypePadrao);
  c.restRequest.setJsonBody((corpoJson.isEmpty() ? QStringLiteral("{}") : corpoJson).toUtf8());
  if (layoutIntegracao() == QLatin1String("T")) {
    const QString app = setting("ZORDA_TRAFEGUS_APP", QStringLiteral("trafegus/app_code"));
    if (app.isEmpty())
      throw Error(QStringLiteral("Código de aplicação da Trafegus (X-App-Trafegus) não configurado: ZORDA_TRAFEGUS_APP "
                                 "ou trafegus/app_code no arquivo de configurações."));
    c.restRequest.setHeader("X-App-Trafegus", app.toUtf8());
  }
  if (!c.bearer.isEmpty())
    c.restRequest.setBearerToken(c.bearer);
  else if (!c.basicUser.isEmpty())
    c.restRequest.setBasicAuth(c.basicUser, c.basicSenha);
  c.restResponse = c.restClient().send(c.restRequest);
  return c.restResponse.text();
}

int TF_IntegracaoMonitoramentoViagens::restResponseStatusCode() const { return m_componentes->restResponse.status; }

// ---------------------------------------------------------------- the e-document manager's hidden run

void InstalaMonitoramentoViagemEDoc(TApplication* app) {
  zorda::edoc::setIntegracaoMonitoramentoViagem(app, [](TComponent* owner, int empresa, double romaneio) {
    auto* tela = zorda::ui::create<TF_IntegracaoMonitoramentoViagens>(owner);
    F_IntegracaoMonitoramentoViagens = tela;
    struct Libera {
      TF_IntegracaoMonitoramentoViagens* tela;
      ~Libera() {
        F_IntegracaoMonitoramentoViagens = nullptr;
        tela->Free();
      }
    } libera{tela};
    tela->vCodigoEmpresa = empresa;
    tela->vSequencialRomaneio = romaneio;
    tela->FormShow(tela);
    tela->btn_EnviaClick(tela);
    zorda::edoc::TEnvioMonitoramentoViagem envio;
    envio.vViagemFaturada = tela->vViagemFaturada;
    envio.memoRetorno = tela->memoRetorno->toPlainText();
    return envio;
  });
  // Route monitoring (layout 'R') and traceability, per load after a send or a cancellation.
  zorda::edoc::TIntegracoesTransporte t;
  t.enviarViagem = [](double empresa, double romaneio, bool grava) {
    zorda::edoc::TRetornoMonitoramento r;
    EnviarViagemMonitoramento(r.xmlEnvio, r.xmlRetorno, r.codigo, empresa, romaneio, grava, r.mensagem);
    return r;
  };
  t.cancelarViagem = [](const QString& protocolo, const QString& romaneio, const QString& motivo, bool grava, double empresa) {
    zorda::edoc::TRetornoMonitoramento r;
    bool ok = false;
    const int viagem = protocolo.trimmed().toInt(&ok);
    if (!ok) {
      r.mensagem = QStringLiteral("Protocolo da viagem inválido: ") + protocolo;
      return r;
    }
    CancelarViagemMonitoramento(viagem, romaneio, motivo, empresa, r.xmlRetorno, r.codigo, grava, r.mensagem);
    return r;
  };
  t.enviarSafeTrace = [](double empresa, double romaneio, bool grava) {
    QString mensagem;
    EnviarIntegracaoSafeTrace(mensagem, grava, empresa, romaneio);
  };
  t.linhaLogMonitoramento = [](zorda::ui::TRichEdit* log, const QString& texto, const QColor& cor) {
    AdicionaLinhaLogMonitoramento(log, texto, cor);
  };
  t.linhaLogSafeTrace = [](zorda::ui::TRichEdit* log, const QString& texto, const QColor& cor) {
    AdicionaLinhaLogSafeTrace(log, texto, cor);
  };
  zorda::edoc::setIntegracoesTransporte(app, t);
}

void RemoveMonitoramentoViagemEDoc(TApplication* app) {
  zorda::edoc::setIntegracaoMonitoramentoViagem(app, {});
  zorda::edoc::setIntegracoesTransporte(app, {});
}

namespace {

// As billing opens it: on the authorised load of the demo company with Trafegus monitoring.
const ScreenRegistration registro({QStringLiteral("TF_IntegracaoMonitoramentoViagens"),
                                   {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("2"), QStringLiteral("3601")},
                                   [](const QStringList& k) {
                                     auto* f = zorda::ui::create<TF_IntegracaoMonitoramentoViagens>(TApplication::current());
                                     f->vCodigoEmpresa = int(screenKeyNumber(k[0]));
                                     f->vSequencialRomaneio = screenKeyNumber(k[1]);
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::transport::integrations
