#pragma once
// The trip-monitoring screen on a fresh schema: company 1 with its monitoring layout, the registry
// APIs at a stub on 127.0.0.1 (user, password and token stored), load 9001 with a vehicle, a driver
// and its orders, and a screen whose provider operations a test can stand in for.
#include "framework/tests/librarytest.h"
#include "platform/net/testing/stubhttpserver.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"

#include <QApplication>

#include <functional>

using namespace zorda::transport::integrations;
using namespace zorda::ui;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

// The screen with stand-ins for its authentication step and provider operations.
class TelaMonitoramento : public TF_IntegracaoMonitoramentoViagens {
 public:
  using TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens;
  using TF_IntegracaoMonitoramentoViagens::executaRest;
  // Empty: the screen's own authentication step (which refuses).
  std::function<bool(const QString& recurso)> autenticacao;
  // Every provider operation run after the authentication: "operation:resource".
  QStringList operacoes;
  // Set: the provider operations only record their call (the dispatchers' chains).
  bool simulaOperacoes = false;
  bool Autenticacao(const QString& recurso, double idApi) override {
    if (!autenticacao)
      return TF_IntegracaoMonitoramentoViagens::Autenticacao(recurso, idApi);
    operacoes << QStringLiteral("Autenticacao:") + recurso;
    return autenticacao(recurso);
  }
#define ZORDA_SIMULA(op)                                                   \
  bool op(const QString& recurso, double idApi) override {                 \
    if (!simulaOperacoes)                                                  \
      return TF_IntegracaoMonitoramentoViagens::op(recurso, idApi);        \
    operacoes << QStringLiteral(#op ":") + recurso;                        \
    return true;                                                           \
  }
  ZORDA_SIMULA(ConfirmarCarregamento)
  ZORDA_SIMULA(LiberarViagem)
  ZORDA_SIMULA(ConsultarLiberacaoViagem)
  ZORDA_SIMULA(BuscarVeiculoTrafegus)
  ZORDA_SIMULA(BuscarMotorista)
  ZORDA_SIMULA(BuscarAjudante)
  ZORDA_SIMULA(BuscarTransportador)
  ZORDA_SIMULA(InserirViagem)
  ZORDA_SIMULA(AtualizarViagem)
  ZORDA_SIMULA(CancelarViagem)
  ZORDA_SIMULA(cancelarViagemFaturada)
  ZORDA_SIMULA(obterRotas)
  ZORDA_SIMULA(cancelarRota)
#undef ZORDA_SIMULA
};

class MonitoramentoTest : public LibraryTest {
 protected:
  static constexpr const char* kSenha = "segredo-123";
  static constexpr const char* kToken = "tok-456";

  void SetUp() override {
    LibraryTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA) VALUES (1, 'Frigo', '1', 'J')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_MONITORAMENTO_VIAGEM) VALUES (1, 1)"));
    api(7, QStringLiteral("PATHFIND"), {QStringLiteral("Authenticate"), QStringLiteral("reverterliberacaoViagem"),
                                        QStringLiteral("obterRotas")});
    api(8, QStringLiteral("TRAFEGUS"), {QStringLiteral("Authenticate"), QStringLiteral("InserirViagem")});
    api(9, QStringLiteral("RAVEX"), {QStringLiteral("Authenticate")});
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '/routes/:idRoute/revert'"
                        " WHERE NOME_RECURSO = 'reverterliberacaoViagem'"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (601, 'Osmar Lobo', '318.240.597-79')"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CODIGO_EMPRESA, ID_ENTIDADE)"
                        " VALUES (61, 'Osmar Lobo', 1, 601)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, TIPO_RODADO, ATIVO_INATIVO)"
                        " VALUES (501, 'ABC 1D23', '03', 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, CODIGO_VEICULO, PLACA_VEICULO,"
                        " CODIGO_MOTORISTA) VALUES (9001, 1, 501, 'ABC 1D23', 61)"));
  }
  void TearDown() override {
    if (tela)
      tela->Free();
    LibraryTest::TearDown();
  }
  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }

  // A registry API at the stub with its resources.
  void api(int id, const QString& nome, const QStringList& recursos) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN, DOMINIO)"
                        " VALUES (:i, :n, :u, ' integra ', :s, :t, 'op')"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), nome}, {QStringLiteral("u"), stub.url(QStringLiteral("/api")).toString()},
          {QStringLiteral("s"), QString::fromLatin1(kSenha)}, {QStringLiteral("t"), QString::fromLatin1(kToken)}});
    int n = 0;
    for (const QString& r : recursos)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                          " PONTEIRO_INTEGRACAO) VALUES (:r, :i, :n, '01/01/2020 00:00:00')"),
           {{QStringLiteral("r"), id * 10 + n++}, {QStringLiteral("i"), id}, {QStringLiteral("n"), r}});
  }
  // The company's layout and API keys; "PGR" sets the Trafegus plan code too.
  void configura(const QString& layout, const QStringList& chaves) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = :l, ID_API_CARGA_PATHFIND = NULL,"
                        " ID_API_CARGA_TRAFEGUS = NULL, ID_API_RAVEX = NULL, CODIGO_PGR_PADRAO = NULL"),
         {{QStringLiteral("l"), layout}});
    for (const QString& c : chaves) {
      if (c == QLatin1String("P"))
        exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_API_CARGA_PATHFIND = 7"));
      if (c == QLatin1String("T"))
        exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_API_CARGA_TRAFEGUS = 8"));
      if (c == QLatin1String("X"))
        exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_API_RAVEX = 9"));
      if (c == QLatin1String("PGR"))
        exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CODIGO_PGR_PADRAO = '1021'"));
    }
  }
  // An order of the load with its PathFind route id and point of interest (empty: none).
  void pedido(int seq, const QString& rota, const QString& poi = QString(), int romaneio = 9001, int empresa = 1,
              const QString& situacao = QStringLiteral("F")) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, SITUACAO,"
                        " ROTA_MONITORAMENTO_ID, ROTA_MONITORAMENTO_POI) VALUES (:s, :e, :r, :x, :i, :p)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("e"), empresa},
          {QStringLiteral("r"), romaneio == 0 ? QVariant() : QVariant(romaneio)}, {QStringLiteral("x"), situacao},
          {QStringLiteral("i"), rota.isEmpty() ? QVariant() : QVariant(rota)},
          {QStringLiteral("p"), poi.isEmpty() ? QVariant() : QVariant(poi)}});
  }
  void status(const QString& s) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :s WHERE SEQUENCIAL_ROMANEIO = 9001"),
         {{QStringLiteral("s"), s.isEmpty() ? QVariant() : QVariant(s)}});
  }
  TelaMonitoramento* abre() {
    if (tela)
      tela->Free();
    tela = zorda::ui::create<TelaMonitoramento>(&app);
    tela->vCodigoEmpresa = 1;
    tela->vSequencialRomaneio = 9001;
    tela->FormShow(tela);
    return tela;
  }
  // The memo's lines without the empty line that follows each message.
  QStringList linhas() const {
    QStringList out;
    const QStringList todas = tela->memoRetorno->Lines();
    for (int i = 0; i < todas.size(); i += 2)
      out << todas[i];
    return out;
  }
  // Colour of the i-th message.
  QColor cor(int i) const { return tela->memoRetorno->lineColor(2 * i); }
  QString logs() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")); }

  StubHttpServer stub;
  TelaMonitoramento* tela = nullptr;
};
