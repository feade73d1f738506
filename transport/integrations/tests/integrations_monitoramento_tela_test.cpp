// The trip-monitoring screen: what it shows of a load, the configuration and status checks, the
// refusal of the operations not installed yet (nothing sent, nothing written), the dispatchers' chains,
// the failure handling of the buttons and where progress lines go.
#include "monitoramentotest.h"

#include "edoc/U_eDoc.h"

using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;

namespace {

class MonitoramentoTela : public MonitoramentoTest {};

TEST_F(MonitoramentoTela, ShowsTheLoadAndTheCaptionOfTheLayout) {
  pedido(11, QStringLiteral("R1"));
  const struct {
    QString layout;
    QStringList chaves;
    QString caption;
    int idApi;
    QString codigo;
  } cases[] = {
      {QStringLiteral("T"), {QStringLiteral("T")}, QStringLiteral("Integração Monioramento de Viagem - Trafegus"), 8, QStringLiteral("601")},
      {QStringLiteral("P"), {QStringLiteral("P")}, QStringLiteral("Integração Monioramento de Viagem - PathFind"), 7, QStringLiteral("61")},
      {QStringLiteral("X"), {QStringLiteral("X")}, QStringLiteral("Integração Monioramento de Viagem - Ravex"), 9, QStringLiteral("601")},
      {QStringLiteral("X"), {}, QStringLiteral("Integração Monioramento de Viagem - Ravex"), 0, QStringLiteral("601")},
      {QStringLiteral("Z"), {QStringLiteral("T")}, QStringLiteral("Integração Monioramento de Viagem"), 0, QStringLiteral("601")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    configura(c.layout, c.chaves);
    abre();
    EXPECT_EQ(tela->Caption(), c.caption);
    EXPECT_EQ(tela->vIdApi, c.idApi);
    EXPECT_EQ(tela->DBTextRomaneio->Caption(), QStringLiteral("9001"));
    EXPECT_EQ(tela->DBTextCodigo->Caption(), c.codigo);
    EXPECT_EQ(tela->DBTextNome->Caption(), QStringLiteral("Osmar Lobo"));
    EXPECT_EQ(tela->DBTextPlaca->Caption(), QStringLiteral("ABC1D23"));
  }
  EXPECT_EQ(tela->Q_Romaneio.fieldByName(QStringLiteral("sequencial_pedido")).asString(), QStringLiteral("000000000000011"));
  EXPECT_EQ(tela->Q_Romaneio.fieldByName(QStringLiteral("tipo_rodado")).asInteger(), 2);
  EXPECT_EQ(tela->Q_Romaneio.fieldByName(QStringLiteral("cpf_cnpj_motorista")).asString(), QStringLiteral("318.240.597-79"));
  // Only the three operations the user has are shown.
  for (TButton* b : {tela->btn_Envia, tela->btnCorrige, tela->btnCancela})
    EXPECT_FALSE(b->isHidden());
  for (TButton* b : {tela->btnEnviaCarga, tela->btnEnviaPedidos, tela->btnProcessaRetorno, tela->btnCancelaRota,
                     tela->btnApisulEnvia, tela->btnApisulCancela, tela->btnApisulBusca})
    EXPECT_TRUE(b->isHidden());
  EXPECT_TRUE(tela->mmRequest->isHidden());
}

TEST_F(MonitoramentoTela, ChecksOfConfigurationAndStatus) {
  const QString semApi = QStringLiteral(
      "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
      "Comerciais, aba Sistema Monitoramento");
  const QString semRota = QStringLiteral("Atenção, pedido 12 não possui id de monitoramento informado ");
  const QString semPoi = QStringLiteral("Atenção, pedido  não possui poi de monitoramento informado ");
  enum Pedidos { ComPoi, SemPoi, SemRota };
  const struct {
    QString layout;
    QStringList chaves;
    QString status;
    QString acao;
    Pedidos pedidos;
    QStringList mensagens;
  } cases[] = {
      {"T", {"T", "PGR"}, "1", "Envia", ComPoi, {"Atenção Viagem Agendada, utilize a opção resolve!"}},
      {"T", {"T", "PGR"}, "2", "Envia", ComPoi, {"Atenção Viagem Enviada!"}},
      {"T", {"T", "PGR"}, "3", "Cancela", ComPoi, {"Atenção, Viagem Cancelada"}},
      {"T", {"T", "PGR"}, "3", "Resolve", ComPoi, {"Atenção Viagem Cancelada"}},
      {"T", {"T"}, "", "Envia", ComPoi,
       {"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
        "Parâmetros Comerciais, aba Sistema Monitoramento"}},
      {"T", {}, "0", "Resolve", ComPoi, {semApi, "Atenção, viagem não enviada, utilize o botão Envia"}},
      {"T", {"T", "PGR"}, "0", "Envia", ComPoi, {}},
      {"P", {"P"}, "2", "Envia", ComPoi, {"Viagem em Liberação, utilize a opção Resolve"}},
      {"P", {"P"}, "0", "Resolve", ComPoi, {"Atenção, viagem não enviada, utilize o botão Envia"}},
      {"P", {"P"}, "3", "Envia", ComPoi, {"Viagem Liberada"}},
      {"P", {"P"}, "1", "Cancela", ComPoi, {"Atenção viagem não liberada!"}},
      // Check 2 only after check 1 passed; the route check is still made, the point of interest not.
      {"P", {}, "2", "Cancela", SemRota, {semApi, semRota}},
      {"P", {"P"}, "0", "Envia", SemRota, {semRota}},
      {"P", {"P"}, "0", "Envia", SemPoi, {semPoi}},
      {"P", {"P"}, "0", "Envia", ComPoi, {}},
      {"P", {"P"}, "3", "Cancela", ComPoi, {}},
      {"X", {"X"}, "0", "Resolve", ComPoi, {}},
      {"X", {}, "0", "Envia", ComPoi, {semApi}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.layout + u' ' + c.status + u' ' + c.acao + u' ' + c.chaves.join(u',')).toStdString());
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO"));
    pedido(11, QStringLiteral("R1"), c.pedidos == ComPoi ? QStringLiteral("POI-1") : QString());
    pedido(12, c.pedidos == SemRota ? QString() : QStringLiteral("R2"));
    configura(c.layout, c.chaves);
    status(c.status);
    abre();
    tela->actionButton = c.acao;
    tela->vErro = false;
    const bool resultado = tela->ValidaParametrizacao(c.layout, tela->vIdApi);
    EXPECT_EQ(linhas(), c.mensagens);
    EXPECT_EQ(resultado, c.mensagens.isEmpty());
    EXPECT_EQ(tela->vErro, !c.mensagens.isEmpty());
    for (int i = 0; i < c.mensagens.size(); ++i)
      EXPECT_EQ(cor(i), TF_IntegracaoMonitoramentoViagens::corVermelho());
  }
}

// Past the authentication step (a stand-in), each dispatcher runs its provider chain in order.
TEST_F(MonitoramentoTela, DispatchersRunTheirChains) {
  pedido(11, QStringLiteral("R1"), QStringLiteral("POI-1"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CODIGO_EMPRESA) VALUES (62, 'Caio', 1)"));
  const struct {
    QString layout;
    QStringList chaves;
    QString status;
    QString entregador;
    void (TF_IntegracaoMonitoramentoViagens::*botao)(TComponent*);
    QStringList operacoes;
  } cases[] = {
      {"T", {"T", "PGR"}, "0", "62", &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick,
       {"Autenticacao:Authenticate", "BuscarVeiculoTrafegus:BuscarVeiculo", "BuscarMotorista:BuscarMotorista",
        "BuscarAjudante:BuscarAjudante", "BuscarTransportador:BuscarTransportador", "InserirViagem:InserirViagem",
        "AtualizarViagem:AtualizarViagem"}},
      {"T", {"T", "PGR"}, "0", "NULL", &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick,
       {"Autenticacao:Authenticate", "BuscarVeiculoTrafegus:BuscarVeiculo", "BuscarMotorista:BuscarMotorista",
        "BuscarTransportador:BuscarTransportador", "InserirViagem:InserirViagem", "AtualizarViagem:AtualizarViagem"}},
      {"T", {"T", "PGR"}, "1", "NULL", &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick,
       {"Autenticacao:Authenticate", "AtualizarViagem:AtualizarViagem"}},
      {"T", {"T", "PGR"}, "2", "NULL", &TF_IntegracaoMonitoramentoViagens::btnCancelaClick,
       {"Autenticacao:Authenticate", "CancelarViagem:cancelarViagem"}},
      {"P", {"P"}, "0", "NULL", &TF_IntegracaoMonitoramentoViagens::btn_EnviaClick,
       {"Autenticacao:Authenticate", "ConfirmarCarregamento:confirmarCarregamento", "LiberarViagem:consultarliberacaoViagem"}},
      {"P", {"P"}, "1", "NULL", &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick,
       {"Autenticacao:Authenticate", "LiberarViagem:liberarViagem"}},
      {"P", {"P"}, "2", "NULL", &TF_IntegracaoMonitoramentoViagens::btnCorrigeClick,
       {"Autenticacao:Authenticate", "ConsultarLiberacaoViagem:consultaliberacaoViagem"}},
      {"X", {"X"}, "0", "NULL", &TF_IntegracaoMonitoramentoViagens::btnCancelaClick,
       {"Autenticacao:Authenticate", "cancelarViagemFaturada:cancelarViagemFaturada"}},
      {"X", {"X"}, "0", "NULL", &TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick,
       {"Autenticacao:Authenticate", "obterRotas:obterRotas"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.layout + u' ' + c.status + u' ' + c.operacoes.last()).toStdString());
    configura(c.layout, c.chaves);
    status(c.status);
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_ENTREGADOR = ") + c.entregador);
    abre();
    tela->autenticacao = [](const QString&) { return true; };
    tela->simulaOperacoes = true;
    ScriptedMessages script;
    if (c.botao == &TF_IntegracaoMonitoramentoViagens::btnCancelaClick)
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    (tela->*c.botao)(tela);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(tela->operacoes, c.operacoes);
  }
}

// A run starts with the stop flag clear, and a press while a run goes on does nothing.
TEST_F(MonitoramentoTela, EveryRunStartsClearAndOneRunAtATime) {
  pedido(11, QStringLiteral("R1"), QStringLiteral("POI-1"));
  configura(QStringLiteral("P"), {QStringLiteral("P")});
  status(QStringLiteral("1"));
  abre();
  tela->vErro = true;
  tela->simulaOperacoes = true;
  int autenticacoes = 0;
  tela->autenticacao = [&](const QString&) {
    ++autenticacoes;
    EXPECT_FALSE(tela->vErro);
    tela->btnCorrigeClick(tela);
    tela->btn_EnviaClick(tela);
    return true;
  };
  tela->btnCorrigeClick(tela);
  EXPECT_EQ(autenticacoes, 1);
  EXPECT_EQ(tela->operacoes, (QStringList{QStringLiteral("Autenticacao:Authenticate"), QStringLiteral("LiberarViagem:liberarViagem")}));
  // The run is over: the next press runs.
  tela->btnCorrigeClick(tela);
  EXPECT_EQ(autenticacoes, 2);
}

// A provider operation that fails at the stub: the text by the last answer's status, one red line,
// one log row under the failing resource.
TEST_F(MonitoramentoTela, EnviaFailureTextsByStatus) {
  pedido(11, QStringLiteral("R1"), QStringLiteral("POI-1"));
  configura(QStringLiteral("P"), {QStringLiteral("P")});
  const struct {
    int status;
    QString texto;
  } cases[] = {
      {400, QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API")},
      {404, QStringLiteral("Falha de Comunicação, verifique a URL no Cadastro de API")},
      {401, QStringLiteral("Acesso não Autorizado, verifique as Credenciais no Cadastro de API")},
      {403, QStringLiteral("Falha de Comunicação, verifique as regras de Acesso a Internet")},
      {500, QStringLiteral("resposta inesperada")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    stub.setAnswer(QStringLiteral("/api/login"), StubAnswer::json(c.status, "{\"erro\":1}"));
    abre();
    tela->autenticacao = [&](const QString&) -> bool {
      tela->vRecurso = QStringLiteral("Authenticate");
      tela->vIdentificador = QStringLiteral("Validação Token Pendente");
      tela->vJsonEnvio = QStringLiteral("{\"login\":1}");
      tela->executaRest("POST", stub.url(QStringLiteral("/api/login")).toString(), QStringLiteral("{\"login\":1}"));
      tela->vStatusCode = tela->restResponseStatusCode();
      throw zorda::ui::Error(QStringLiteral("resposta inesperada"));
    };
    tela->btn_EnviaClick(tela);
    EXPECT_EQ(linhas(), QStringList{c.texto});
    EXPECT_EQ(cor(0), TF_IntegracaoMonitoramentoViagens::corVermelho());
    EXPECT_EQ(logs(), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO || '|' || IDENTIFICADOR || '|' || CHAVE || '|' || "
                                     "JSON_RETORNO || '|' || JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG")),
              QStringLiteral("70|Validação Token Pendente INCLUSÃO|9001|") + c.texto + QStringLiteral("|{\"login\":1}"));
  }
}

// The silent abort: "Envia" shows an empty red line and logs an empty answer; "Resolve" shows and
// logs "Operation aborted".
TEST_F(MonitoramentoTela, SilentAbortByButton) {
  pedido(11, QStringLiteral("R1"), QStringLiteral("POI-1"));
  configura(QStringLiteral("P"), {QStringLiteral("P")});
  status(QStringLiteral("1"));
  const struct {
    void (TF_IntegracaoMonitoramentoViagens::*botao)(TComponent*);
    QString texto;
    QColor cor;
  } cases[] = {
      {&TF_IntegracaoMonitoramentoViagens::btn_EnviaClick, QString(), TF_IntegracaoMonitoramentoViagens::corVermelho()},
      {&TF_IntegracaoMonitoramentoViagens::btnCorrigeClick, QStringLiteral("Operation aborted"),
       TF_IntegracaoMonitoramentoViagens::corPreto()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texto.toStdString());
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG"));
    status(c.texto.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    abre();
    tela->autenticacao = [&](const QString& recurso) -> bool {
      tela->vStatusCode = 999;
      tela->vRecurso = recurso;
      tela->vIdentificador = QStringLiteral("Autenticação Pendente");
      tela->Q_ParametrosIntegracao.close();
      tela->Q_ParametrosIntegracao.paramByName(QStringLiteral("id_integracao_api")).setAsFloat(7);
      tela->Q_ParametrosIntegracao.paramByName(QStringLiteral("nome_recurso")).setAsString(recurso);
      tela->Q_ParametrosIntegracao.open();
      tela->vErro = true;
      zorda::ui::Abort();
    };
    tela->btn_EnviaClick(tela);
    if (!c.texto.isEmpty()) {
      tela->memoRetorno->Clear();
      tela->btnCorrigeClick(tela);
    }
    EXPECT_EQ(linhas(), QStringList{c.texto});
    EXPECT_EQ(cor(0), c.cor);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO || '|' || IDENTIFICADOR || '|' || JSON_RETORNO "
                                     "FROM ZORDA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")),
              QStringLiteral("Integração Pendente (Falha)|Autenticação Pendente INCLUSÃO|") + c.texto);
  }
}

// While the e-document manager's screen is visible, every progress line goes to its log.
TEST_F(MonitoramentoTela, LinesGoToTheManagerWhileItIsVisible) {
  configura(QStringLiteral("T"), {QStringLiteral("T"), QStringLiteral("PGR")});
  abre();
  auto* edoc = zorda::ui::create<zorda::edoc::TF_eDoc>(&app);
  zorda::edoc::F_eDoc = edoc;
  edoc->OnShow = nullptr;
  edoc->Show();
  tela->exibirLog(QStringLiteral("Executando"), TF_IntegracaoMonitoramentoViagens::corPreto());
  tela->exibirLog(QStringLiteral("Falhou"), TF_IntegracaoMonitoramentoViagens::corVermelho());
  EXPECT_EQ(edoc->RichProgresso->Lines(), (QStringList{QStringLiteral("Executando"), QStringLiteral("Falhou")}));
  EXPECT_EQ(edoc->RichProgresso->lineColor(1), TF_IntegracaoMonitoramentoViagens::corVermelho());
  EXPECT_TRUE(edoc->RichProgresso->lineBold(1));
  EXPECT_EQ(tela->memoRetorno->toPlainText(), QString());
  // Hidden again: the screen's own memo, each message followed by an empty line.
  edoc->Hide();
  tela->exibirLog(QStringLiteral("Concluído"), TF_IntegracaoMonitoramentoViagens::corVerde());
  EXPECT_EQ(tela->memoRetorno->Lines(), (QStringList{QStringLiteral("Concluído"), QString()}));
  EXPECT_TRUE(tela->memoRetorno->lineBold(0));
  EXPECT_EQ(edoc->RichProgresso->Lines().size(), 2);
  zorda::edoc::F_eDoc = nullptr;
  edoc->Free();
}

// The manager's hand-over: the screen runs "Envia" unseen and answers its memo and whether a trip
// was registered.
TEST_F(MonitoramentoTela, HiddenRunOfTheManager) {
  pedido(11, QStringLiteral("R1"));
  configura(QStringLiteral("T"), {QStringLiteral("T"), QStringLiteral("PGR")});
  status(QStringLiteral("2"));
  EXPECT_FALSE(zorda::edoc::integracaoMonitoramentoViagem());
  InstalaMonitoramentoViagemEDoc(&app);
  const auto envio = zorda::edoc::integracaoMonitoramentoViagem()(&app, 1, 9001);
  EXPECT_FALSE(envio.vViagemFaturada);
  EXPECT_EQ(envio.memoRetorno, QStringLiteral("Atenção Viagem Enviada!\n"));
  EXPECT_EQ(F_IntegracaoMonitoramentoViagens.get(), nullptr);
  RemoveMonitoramentoViagemEDoc(&app);
  EXPECT_FALSE(zorda::edoc::integracaoMonitoramentoViagem());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
