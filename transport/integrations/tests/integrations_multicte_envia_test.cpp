// "Envia" of a load against a stub platform on 127.0.0.1: which invoice closes the load, what the
// platform tables hold, and how each outcome ends the run.
#include "framework/tests/librarytest.h"
#include "platform/net/testing/testapplication.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/U_MultiCTe_Envio.h"

using namespace zorda::transport::integrations;
using zorda::transport::contracts::testing::StubCargasServer;

namespace {

QByteArray aceita(int carga, int pedido, int codigo = 200) {
  return "<a:CodigoMensagem>" + QByteArray::number(codigo) +
         "</a:CodigoMensagem><a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor."
         "WebService.Carga\"><b:protocoloIntegracaoCarga>" +
         QByteArray::number(carga) + "</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>" +
         QByteArray::number(pedido) + "</b:protocoloIntegracaoPedido></a:Objeto>";
}

class MultiCTeEnvia : public LibraryTest {
 protected:
  static void SetUpTestSuite() { zorda::net::testing::ensureApplication(); }
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA) VALUES (1, 'Frigo', '1', 'J')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (7, 'MULTI CTE', '" +
                 stub.http().url("/SGT.WebService").toString() + "', 'segredo')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (70, 7, 'AdicionarCarga')");
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, "
                 "ID_INTEGRACAO_API_MULTI_CTE) VALUES (1, 12, 7)");
    host.execute("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, FANTASIA, TIPO_ENTIDADE) VALUES (50, 'Rapido', 'J')");
    host.execute("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE) "
                 "VALUES (5, 'Rapido Ltda', '2', 50)");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, PLACA_VEICULO, PLACA_CARRETA) "
                 "VALUES (9001, 'ABC1D23', 'CAR0001')");
    api = std::make_unique<TMultiCTeAPI>(&dm->Database1, [this](const QString& t, const QColor& c) { linha(t, c); });
    envio = std::make_unique<TMultiCTeEnvio>(*api, &dm->Database1, [this](const QString& t, const QColor& c) { linha(t, c); });
    romaneio = consulta("SELECT 9001 SEQUENCIAL_ROMANEIO, 1 CODIGO_EMPRESA, 5 SEQUENCIAL_TRANSPORTADORA, "
                        "1 TIPO_TRANSPORTE, 'VENDA' TIPO_OPERACAO, 'Venda' DESCRICAO_TIPO_OPERACAO FROM DUAL");
  }
  void linha(const QString& t, const QColor& c) {
    linhas << (c == QColor(Qt::black) ? QString() : c == QColor(Qt::red) ? "[vermelho] " : "[verde] ") + t;
  }
  std::unique_ptr<zorda::data::Query> consulta(const QString& sql) {
    auto q = std::make_unique<zorda::data::Query>(&dm->Database1);
    q->sql().setText(sql);
    q->open();
    return q;
  }
  // The load's invoices: situation letter and INTEGRADO per invoice, numbered 1, 2, 3...
  std::unique_ptr<zorda::data::Query> notas(const QList<QPair<QString, int>>& linhasNotas) {
    QStringList selects;
    int n = 0;
    for (const auto& [situacao, integrado] : linhasNotas) {
      ++n;
      selects << QString("SELECT %1 NUMERO_DOCUMENTO, %2 ID_NOTA_FISCAL, %3 SEQUENCIAL_PEDIDO, '%4' SITUACAO, "
                         "'Situacao %4' SITUACAO_NOTA, %5 INTEGRADO, 'J' TIPO_DEST, 'Cliente %1' NOME_DEST, "
                         "'1' CNPJ_CPF_DEST, 3 CODIGO_ATIVIDADE_DEST, '0' NUMERO_CARTAO_CIOT_DEST, "
                         "'ISENTO' INSCRICAO_ESTADUAL_DEST, 'Rua' LOGRADOURO_DEST, '1' NUMERO_DEST, 'B' BAIRRO_DEST, "
                         "'8' CEP_DEST, 'Cidade' MUNICIPIO_DEST, 1 CODIGO_MUNICIPIO_DEST, 'Jose' NOME_MOTORISTA, "
                         "'9' CPF_MOTORISTA, 9001 SEQUENCIAL_ROMANEIO, 100 PESO_BRUTO, 90 PESO_LIQUIDO, %1 ORDEM_ENTREGA, "
                         "10 TOTAL_KM FROM DUAL")
                     .arg(n)
                     .arg(100 + n)
                     .arg(10 + n)
                     .arg(situacao)
                     .arg(integrado);
    }
    return consulta(selects.join(" UNION ALL ") + " ORDER BY 1");
  }
  // Which requests closed the load: "1" for FecharCargaAutomaticamente true, "0" else.
  QString fechamentos() {
    QString out;
    for (const auto& r : stub.requests())
      if (StubCargasServer::operationOf(r) == "AdicionarCarga")
        out += r.body.contains("FecharCargaAutomaticamente>true<") ? '1' : '0';
    return out;
  }
  void limpa() {
    host.execute("DELETE FROM ZORDA_VEN.ITEM_MULTICTE");
    host.execute("DELETE FROM ZORDA_VEN.ROMANEIO_MULTICTE");
    host.execute("DELETE FROM ZORDA_MAT.INTEGRACAO_LOG");
    stub.http().clearRequests();
    linhas.clear();
  }
  StubCargasServer stub;
  std::unique_ptr<TMultiCTeAPI> api;
  std::unique_ptr<TMultiCTeEnvio> envio;
  std::unique_ptr<zorda::data::Query> romaneio;
  QStringList linhas;
};

TEST_F(MultiCTeEnvia, ClosingInvoice) {
  const QPair<QString, int> a{"A", 0}, integrada{"A", 1}, cancelada{"C", 0};
  const struct {
    const char* caso;
    QList<QPair<QString, int>> notas;
    bool reenvio;
    QString fechamentos;
    QString protocoloCarga;  // ROMANEIO_MULTICTE
    QString pedidos;         // ITEM_MULTICTE: order:protocol
  } cases[] = {
      {"three none integrated", {a, a, a}, false, "001", "500", "11:601 12:602 13:603"},
      {"the second integrated", {a, integrada, a}, false, "01", "500", "11:601 13:602"},
      {"the first integrated", {integrada, a, a}, false, "01", "500", "12:601 13:602"},
      {"a cancelled invoice among three", {a, cancelada, a}, false, "01", "500", "11:601 13:602"},
      {"a re-send with all integrated", {integrada, integrada, integrada}, true, "000", "", "11:601 12:602 13:603"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    limpa();
    stub.setResults("AdicionarCarga", {aceita(500, 601), aceita(500, 602), aceita(500, 603)});
    stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>300</a:CodigoMensagem>");
    auto n = notas(c.notas);
    envio->Envia(*n, *romaneio, c.reenvio);
    EXPECT_EQ(fechamentos(), c.fechamentos);
    EXPECT_EQ(scalar("SELECT PROTOCOLO_INTEGRACAO FROM ZORDA_VEN.ROMANEIO_MULTICTE"), c.protocoloCarga);
    EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || PROTOCOLO_INTEGRACAO, ' ') WITHIN GROUP "
                     "(ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.ITEM_MULTICTE"),
              c.pedidos);
    EXPECT_FALSE(linhas.join('\n').contains("[vermelho]")) << linhas.join('\n').toStdString();
  }
}

TEST_F(MultiCTeEnvia, Outcomes) {
  const struct {
    const char* caso;
    QByteArray primeira;  // the first invoice's result (empty: a fault); the later ones are accepted
    QString ultimaLinha;
    int requisicoes;
    QString pendentes;  // INTEGRACAO_LOG rows pending / concluded
    QString pedidos;
  } cases[] = {
      {"500 with protocols", aceita(500, 601, 500), "", 3, "0/3", "3"},
      {"200 without Objeto", "<a:CodigoMensagem>200</a:CodigoMensagem>",
       QString::fromUtf8("[vermelho] Erro no envio da Carga. (\nCódigo Retorno: 200 Mensagem: )"), 1, "1/0", "0"},
      {"300", "<a:CodigoMensagem>300</a:CodigoMensagem><a:Mensagem>Nao</a:Mensagem>",
       QString::fromUtf8("[vermelho] Erro no envio da Carga. (\nCódigo Retorno: 300 Mensagem: Nao)"), 1, "1/0", "0"},
      {"SOAP fault", QByteArray(), "[vermelho] Erro no envio da Carga. (\nFalha interna)", 1, "0/0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    limpa();
    if (c.primeira.isEmpty())
      stub.setFault("AdicionarCarga", "Server", "Falha interna");
    else
      stub.setResults("AdicionarCarga", {c.primeira, aceita(500, 602), aceita(500, 603)});
    auto n = notas({{"A", 0}, {"A", 0}, {"A", 0}});
    envio->Envia(*n, *romaneio, false);
    int chamadas = 0;
    for (const auto& r : stub.requests()) chamadas += StubCargasServer::operationOf(r) == "AdicionarCarga";
    EXPECT_EQ(chamadas, c.requisicoes);
    if (!c.ultimaLinha.isEmpty()) {
      EXPECT_EQ(linhas.last(), c.ultimaLinha);
    }
    EXPECT_EQ(scalar("SELECT NVL(SUM(RESOLVE_INTEGRACAO), 0) || '/' || (COUNT(*) - NVL(SUM(RESOLVE_INTEGRACAO), 0)) "
                     "FROM ZORDA_MAT.INTEGRACAO_LOG"),
              c.pendentes);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_MULTICTE"), c.pedidos);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE INSTR(JSON_ENVIO, 'segredo') > 0"), "0");
  }
}

TEST_F(MultiCTeEnvia, ChecksStopBeforeAnyCall) {
  auto n = notas({{"A", 0}, {"V", 0}});
  envio->Envia(*n, *romaneio, false);
  EXPECT_EQ(stub.requests().size(), 1);  // the situation poll only
  EXPECT_EQ(linhas.last(), QString::fromUtf8("[vermelho] Erro no envio da Carga. (\nExiste(m) Nota(s) com a situação "
                                             "\"Situacao V\". Para o envio do Multi CTe todas as notas deverão estar com "
                                             "a situação \"Autorizada\".)"));
  limpa();
  host.execute("UPDATE ZORDA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 0");
  auto semApi = std::make_unique<TMultiCTeAPI>(&dm->Database1, [this](const QString& t, const QColor& c) { linha(t, c); });
  TMultiCTeEnvio outro(*semApi, &dm->Database1, [this](const QString& t, const QColor& c) { linha(t, c); });
  outro.Envia(*n, *romaneio, true);
  EXPECT_EQ(linhas.last(), QString::fromUtf8("[vermelho] Erro no reenvio da Carga. (\nProcesso abortado! É necessário "
                                             "configurar a API de Integração Multi CTe.)"));
}

TEST_F(MultiCTeEnvia, APressDuringARunDoesNothing) {
  stub.setResults("AdicionarCarga", {aceita(500, 601), aceita(500, 602)});
  auto n = notas({{"A", 0}, {"A", 0}});
  auto outras = notas({{"A", 0}, {"A", 0}});
  bool pressionou = false;
  std::unique_ptr<TMultiCTeEnvio> reentrante;
  reentrante = std::make_unique<TMultiCTeEnvio>(*api, &dm->Database1, [&](const QString& t, const QColor& c) {
    linha(t, c);
    if (!pressionou) {
      pressionou = true;
      reentrante->Envia(*outras, *romaneio, false);  // the user presses again while the first run goes on
    }
  });
  reentrante->Envia(*n, *romaneio, false);
  EXPECT_TRUE(pressionou);
  EXPECT_EQ(fechamentos(), "01");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_MULTICTE"), "2");
}

}  // namespace
