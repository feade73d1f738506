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

// The request of one invoice exactly as it reaches the platform: envelope, action, token header and
// the record's members in wire order, the product and driver items in their contracts' namespaces.
TEST_F(MultiCTeEnvia, RequestOfOneInvoiceOnTheWire) {
  host.execute("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 10, 'Bovinos')");
  host.execute("INSERT INTO ZORDA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES (1, 'Resfriado')");
  host.execute("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, PESO_LIQUIDO, "
               "PESO_BRUTO) VALUES (100, 1, 10, 1.5, 1.6)");
  host.execute("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, ID_TIPO_CONSERVACAO) "
               "VALUES (1, 100, 1)");
  host.execute("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, "
               "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, UNIDADE_MEDIDA) "
               "VALUES (1, 101, 'P100', 'Picanha', 100, 12.5, 59.9, 'KG')");
  stub.setResults("AdicionarCarga", {aceita(500, 601)});
  stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>300</a:CodigoMensagem>");
  auto n = notas({{"A", 0}});
  envio->Envia(*n, *romaneio, false);
  const auto requests = stub.requests();
  ASSERT_FALSE(requests.isEmpty());
  const auto& r = requests.first();
  EXPECT_EQ(StubCargasServer::operationOf(r), "AdicionarCarga");
  EXPECT_EQ(r.header("SOAPAction"), "\"http://tempuri.org/ICargas/AdicionarCarga\"");
  EXPECT_EQ(r.header("Content-Type"), "text/xml; charset=utf-8");
  const QByteArray expected =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
      " xmlns:ns1=\"http://tempuri.org/\""
      " xmlns:ns2=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\""
      " xmlns:ns3=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pessoas\""
      " xmlns:ns4=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Localidade\""
      " xmlns:ns5=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor\""
      " xmlns:ns6=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Filial\""
      " xmlns:ns7=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga\""
      " xmlns:ns8=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\""
      " xmlns:ns9=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota\">"
      "<soap:Header><Token xmlns=\"Token\">segredo</Token></soap:Header>"
      "<soap:Body><ns1:AdicionarCarga><ns1:cargaIntegracao>"
      "<ns2:Destinatario><ns3:CPFCNPJ>1</ns3:CPFCNPJ><ns3:ClienteExterior>false</ns3:ClienteExterior>"
      "<ns3:CodigoAtividade>3</ns3:CodigoAtividade><ns3:Endereco><ns4:Bairro>B</ns4:Bairro><ns4:CEP>8"
      "</ns4:CEP><ns4:Cidade><ns5:Descricao>Cidade</ns5:Descricao><ns5:IBGE>1</ns5:IBGE></ns4:Cidade>"
      "<ns4:InscricaoEstadual>ISENTO</ns4:InscricaoEstadual><ns4:Logradouro>Rua</ns4:Logradouro><ns4:Numero>1"
      "</ns4:Numero></ns3:Endereco><ns3:NumeroCartaoCIOT>0</ns3:NumeroCartaoCIOT><ns3:RGIE>ISENTO</ns3:RGIE>"
      "<ns3:RazaoSocial>Cliente 1</ns3:RazaoSocial><ns3:TipoPessoa>Juridica</ns3:TipoPessoa></ns2:Destinatario>"
      "<ns2:Distancia>10</ns2:Distancia>"
      "<ns2:FecharCargaAutomaticamente>true</ns2:FecharCargaAutomaticamente>"
      "<ns2:Filial><ns6:CodigoIntegracao>12</ns6:CodigoIntegracao></ns2:Filial>"
      "<ns2:ModeloVeicular><ns7:CodigoIntegracao/></ns2:ModeloVeicular>"
      "<ns2:Motoristas><ns7:Motorista><ns7:CPF>9</ns7:CPF></ns7:Motorista></ns2:Motoristas>"
      "<ns2:NumeroCarga>9001</ns2:NumeroCarga>"
      "<ns2:NumeroPedidoEmbarcador>11</ns2:NumeroPedidoEmbarcador>"
      "<ns2:OrdemEntrega>1</ns2:OrdemEntrega>"
      "<ns2:PesoBruto>100</ns2:PesoBruto>"
      "<ns2:PesoLiquido>90</ns2:PesoLiquido>"
      "<ns2:Produtos><ns8:Produto><ns8:Altura>0</ns8:Altura><ns8:CodigoGrupoProduto>10"
      "</ns8:CodigoGrupoProduto><ns8:CodigoProduto>P100</ns8:CodigoProduto><ns8:DescricaoGrupoProduto>Bovinos"
      "</ns8:DescricaoGrupoProduto><ns8:DescricaoProduto>Picanha</ns8:DescricaoProduto><ns8:Largura>0"
      "</ns8:Largura><ns8:MetroCubito>0</ns8:MetroCubito><ns8:PesoLiquidoUnitario>1.5"
      "</ns8:PesoLiquidoUnitario><ns8:PesoUnitario>1.6</ns8:PesoUnitario><ns8:ProdutoLotes/>"
      "<ns8:Quantidade>12.5</ns8:Quantidade><ns8:UnidadeMedida>KG</ns8:UnidadeMedida><ns8:ValorUnitario>59.9"
      "</ns8:ValorUnitario></ns8:Produto></ns2:Produtos>"
      "<ns2:Remetente><ns3:AtualizarEnderecoPessoa>true</ns3:AtualizarEnderecoPessoa><ns3:CPFCNPJ>1"
      "</ns3:CPFCNPJ><ns3:CodigoAtividade>2</ns3:CodigoAtividade><ns3:Endereco><ns4:Bairro/><ns4:CEP/>"
      "<ns4:Cidade><ns5:Descricao/><ns5:IBGE>0</ns5:IBGE></ns4:Cidade><ns4:InscricaoEstadual/>"
      "<ns4:Logradouro/><ns4:Numero/></ns3:Endereco><ns3:NomeFantasia/><ns3:NumeroCartaoCIOT>0"
      "</ns3:NumeroCartaoCIOT><ns3:RGIE/><ns3:RazaoSocial>Frigo</ns3:RazaoSocial><ns3:TipoPessoa>Juridica"
      "</ns3:TipoPessoa></ns2:Remetente>"
      "<ns2:TipoCargaEmbarcador><ns7:CodigoIntegracao>1</ns7:CodigoIntegracao><ns7:Descricao>RESFRIADO"
      "</ns7:Descricao></ns2:TipoCargaEmbarcador>"
      "<ns2:TipoOperacao><ns7:CodigoIntegracao>VENDA</ns7:CodigoIntegracao><ns7:Descricao>Venda"
      "</ns7:Descricao></ns2:TipoOperacao>"
      "<ns2:TipoPagamento>Pago</ns2:TipoPagamento>"
      "<ns2:TipoTomador>Remetente</ns2:TipoTomador>"
      "<ns2:TransportadoraEmitente><ns3:CNPJ>2</ns3:CNPJ><ns3:Endereco><ns4:Bairro/><ns4:CEP/><ns4:Cidade>"
      "<ns5:Descricao/><ns5:IBGE>0</ns5:IBGE></ns4:Cidade><ns4:InscricaoEstadual/><ns4:Logradouro/>"
      "<ns4:Numero/></ns3:Endereco><ns3:LiberacaoParaPagamentoAutomatico>false"
      "</ns3:LiberacaoParaPagamentoAutomatico><ns3:NomeFantasia>Rapido</ns3:NomeFantasia><ns3:RNTRC/>"
      "<ns3:RazaoSocial>Rapido Ltda</ns3:RazaoSocial></ns2:TransportadoraEmitente>"
      "<ns2:Veiculo><ns9:Ativo>true</ns9:Ativo><ns9:CapacidadeKG>0</ns9:CapacidadeKG><ns9:ModeloVeicular>"
      "<ns7:CodigoIntegracao/><ns7:Descricao/><ns7:TipoModeloVeicular>Reboque</ns7:TipoModeloVeicular>"
      "</ns9:ModeloVeicular><ns9:Placa>ABC1D23</ns9:Placa><ns9:RNTC/><ns9:Reboques><ns9:Veiculo>"
      "<ns9:Ativo>true</ns9:Ativo><ns9:CapacidadeKG>0</ns9:CapacidadeKG><ns9:ModeloVeicular>"
      "<ns7:CodigoIntegracao/><ns7:Descricao/><ns7:TipoModeloVeicular>Reboque</ns7:TipoModeloVeicular>"
      "</ns9:ModeloVeicular><ns9:Placa>CAR0001</ns9:Placa><ns9:RNTC/><ns9:Renavam/>"
      "<ns9:TipoCarroceria>NaoAplicavel</ns9:TipoCarroceria><ns9:TipoPropriedadeVeiculo>Terceiros"
      "</ns9:TipoPropriedadeVeiculo><ns9:TipoRodado>NaoAplicavel</ns9:TipoRodado><ns9:TipoVeiculo>Reboque"
      "</ns9:TipoVeiculo><ns9:UF/></ns9:Veiculo></ns9:Reboques><ns9:Renavam/><ns9:TipoCarroceria>NaoAplicavel"
      "</ns9:TipoCarroceria><ns9:TipoPropriedadeVeiculo>Terceiros</ns9:TipoPropriedadeVeiculo>"
      "<ns9:TipoRodado>NaoAplicavel</ns9:TipoRodado><ns9:TipoVeiculo>Tracao</ns9:TipoVeiculo><ns9:UF/>"
      "</ns2:Veiculo>"
      "</ns1:cargaIntegracao></ns1:AdicionarCarga></soap:Body></soap:Envelope>";
  EXPECT_EQ(r.body.toStdString(), expected.toStdString());
  // The call log keeps the same request with the token masked.
  const QByteArray mascarada = QByteArray(expected).replace(">segredo<", ">********<");
  EXPECT_EQ(scalar("SELECT JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG"), QString::fromUtf8(mascarada));
}

// Without the resource registered for the API the log fails on its own red line; the call still
// happens and its protocols are stored.
TEST_F(MultiCTeEnvia, UnregisteredResourceStillSends) {
  host.execute("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO");
  stub.setResults("AdicionarCarga", {aceita(500, 601)});
  stub.setResult("BuscarSituacaoCarga", "<a:CodigoMensagem>300</a:CodigoMensagem>");
  auto n = notas({{"A", 0}});
  envio->Envia(*n, *romaneio, false);
  EXPECT_EQ(fechamentos(), "1");
  EXPECT_TRUE(linhas.contains(QString::fromUtf8("[vermelho] Erro na Geração do Log. (\nNão foi possível gerar log do "
                                                "recurso:AdicionarCarga. Verifique se está cadastrado no Console de "
                                                "Integração.)")))
      << linhas.join('\n').toStdString();
  EXPECT_EQ(scalar("SELECT SEQUENCIAL_PEDIDO || ':' || PROTOCOLO_INTEGRACAO FROM ZORDA_VEN.ITEM_MULTICTE"), "11:601");
  EXPECT_EQ(scalar("SELECT PROTOCOLO_INTEGRACAO FROM ZORDA_VEN.ROMANEIO_MULTICTE"), "500");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG"), "0");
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
