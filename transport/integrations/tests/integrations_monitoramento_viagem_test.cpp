#include "transport/integrations/U_MonitoramentoViagemEnvio.h"
#include "transport/integrations/U_MonitoramentoViagemMontagem.h"
#include "transport/integrations/tests/monitoramentofixture.h"

#include <QTimeZone>

using namespace zorda::transport::integrations;
using zorda::net::dc::DataObject;
using zorda::net::testing::StubAnswer;

namespace {

class Viagem : public MonitoramentoTest {
 protected:
  std::unique_ptr<DataObject> monta(double romaneio = 9350) {
    auto v = SiviraFullWebServiceSoap::Novo(QStringLiteral("Viagem"));
    EXPECT_TRUE(MontaViagemMonitoramento(*v, romaneio, &dm->Database1));
    return v;
  }
  // "<Codigo>: <invoice numbers>" per stop.
  static QStringList paradas(const DataObject& v) {
    QStringList out;
    for (const DataObject* e : v.objects(QStringLiteral("Entregas"))) {
      QStringList notas;
      for (const DataObject* n : e->objects(QStringLiteral("NotasFiscais"))) notas << n->text(QStringLiteral("Numero"));
      out << e->text(QStringLiteral("Codigo")) + QStringLiteral(": ") + notas.join(QLatin1Char(' '));
    }
    return out;
  }
};

TEST_F(Viagem, TripMembersFromTheLoad) {
  const auto v = monta();
  EXPECT_EQ(v->text("Identificador"), "9350");
  EXPECT_EQ(v->text("CNPJUnidade"), "48.291.357/0001-00");
  EXPECT_EQ(v->value("IdTransportadora").toInt(), 13);
  EXPECT_EQ(v->text("CodigoOrigem"), "5103403");
  EXPECT_EQ(v->text("Origem"), " ");
  EXPECT_EQ(v->text("CodigoDestino"), "9350");
  EXPECT_EQ(v->text("Destino"), "Norte Mato-grossense");
  EXPECT_EQ(v->value("TemperaturaMinima").toInt(), -18);
  EXPECT_EQ(v->value("TemperaturaMaxima").toInt(), 4);
  EXPECT_EQ(v->text("Motorista"), "Osvaldo Teixeira Lima");
  EXPECT_EQ(v->text("FoneMotorista"), "(66) 99871-2040");
  EXPECT_EQ(v->text("Placa"), "RVA2D45");
  EXPECT_EQ(v->text("Tipo"), "REF");
  EXPECT_EQ(v->text("Peso"), "18250.5");
  EXPECT_EQ(v->text("Valor"), "13608.2");
  EXPECT_FALSE(v->isStored("NumeroOrdemCarregamento"));
}

TEST_F(Viagem, StopsByPlaceAndByClientWithTheirInvoicesAndLines) {
  const auto v = monta();
  EXPECT_EQ(paradas(*v), QStringList({"CD-SOR: 7501", "71.350.264/0001-13: 7502"}));
  const auto entregas = v->objects("Entregas");
  const DataObject& local = *entregas.at(0);
  EXPECT_EQ(local.text("Endereco"), "Rodovia BR-163 km 740");
  EXPECT_EQ(local.text("Cidade"), "Sorriso");
  EXPECT_EQ(local.text("Latitude"), "-12.6011");
  EXPECT_EQ(local.text("Referencia"), "Rede Pampa Supermercados Ltda");
  EXPECT_EQ(local.text("Valor"), "1968.2");
  EXPECT_EQ(local.text("Peso"), "42.5");
  const DataObject& cliente = *entregas.at(1);
  EXPECT_EQ(cliente.text("Endereco"), "Rua das Orquídeas 88");
  EXPECT_EQ(cliente.text("Cidade"), "Sorriso");
  EXPECT_EQ(cliente.text("Latitude"), "0");
  EXPECT_EQ(cliente.value("Sequencia").toInt(), 2);

  const DataObject& nf = *local.objects("NotasFiscais").at(0);
  EXPECT_EQ(nf.text("Observacoes"), "Manter refrigerado Pedido 7501");
  EXPECT_EQ(nf.text("NomeVendedor"), "Lia Furtado Representações Ltda");
  EXPECT_EQ(nf.text("CodigoVendedor"), "9350");
  EXPECT_EQ(nf.text("TipoOperacao"), "E");
  EXPECT_EQ(nf.value("Serie").toInt(), 1);
  EXPECT_EQ(nf.text("Valor"), "1968.23");
  const auto itens = nf.objects("Itens");
  ASSERT_EQ(itens.size(), 1);
  EXPECT_EQ(itens.at(0)->text("Descricao"), "Contrafilé bovino resfriado");
  EXPECT_EQ(itens.at(0)->text("Unidade"), "Quilograma");
  EXPECT_EQ(itens.at(0)->value("Sequencia").toInt(), 1);
  // Lots weigh 40.25 with their tares 1.2 + 1.2 summed.
  EXPECT_EQ(itens.at(0)->text("PesoTotalBruto"), "42.65");
  // A bulk line without lots: its gross weight shipped.
  const DataObject& granel = *cliente.objects("NotasFiscais").at(0)->objects("Itens").at(0);
  EXPECT_EQ(granel.text("PesoTotalBruto"), "612");
  EXPECT_TRUE(granel.value("ValidoAte").isNull());
}

// An order of a client without a place lands only in the stop without a place: never also under the
// stop of one of the client's places (twice in the trip and its sums).
TEST_F(Viagem, ClientWithoutPlaceIsNotHungUnderItsPlaces) {
  exec(
      "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, "
      "ORDEM_CARREGAMENTO, "
      "CODIGO_REPRESENTANTE) VALUES (93503, 1, 9351, 9350, 3, 9350)");
  exec(
      "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SERIE, DATA_SAIDA, "
      "VALOR_TOTAL, "
      "PESO_BRUTO, SITUACAO) VALUES (93503, 7503, 93503, '1', TRUNC(SYSDATE), 100, 10, 'I')");
  const auto v = monta();
  EXPECT_EQ(paradas(*v), QStringList({"CD-SOR: 7501", "71.350.264/0001-13: 7502", "36.194.582/0002-12: 7503"}));
  EXPECT_EQ(v->text("Valor"), "13708.2");
}

TEST_F(Viagem, SumsWithOneDecimal) {
  const struct {
    double valor;
    const char* texto;
  } cases[] = {{1234.56, "1234.6"}, {0.04, "0.0"}, {0.05, "0.1"}, {12, "12.0"}, {-0.04, "0.0"}, {-0.05, "-0.1"}};
  for (const auto& c : cases) EXPECT_EQ(FormataSomaMonitoramento(c.valor), c.texto) << c.valor;
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1234.56 WHERE SEQUENCIAL_NOTA_SAIDA = 93501");
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 0.04 WHERE SEQUENCIAL_NOTA_SAIDA = 93502");
  const auto v = monta();
  EXPECT_EQ(v->objects("Entregas").at(0)->text("Valor"), "1234.6");
  EXPECT_EQ(v->objects("Entregas").at(1)->text("Valor"), "0.0");
  EXPECT_EQ(v->text("Valor"), "1234.6");
}

// The trip's sum of 1785.85 and 415.20 is 2201.05 (in double 2201.0499999999997): 2201.1.
TEST_F(Viagem, SumOfTheTripFromTheInvoicesDecimals) {
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 1785.85 WHERE SEQUENCIAL_NOTA_SAIDA = 93501");
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 415.2 WHERE SEQUENCIAL_NOTA_SAIDA = 93502");
  const auto v = monta();
  EXPECT_EQ(v->text("Valor"), "2201.1");
}

TEST_F(Viagem, EstimatesAreTheLatestDeliveryStampedAsUtc) {
  const auto v = monta();
  const QDateTime esperado(QDate::currentDate().addDays(2), QTime(9, 0), Qt::UTC);
  EXPECT_EQ(v->value("EstimativaInicio").toDateTime(), esperado);
  EXPECT_EQ(v->value("EstimativaFim").toDateTime(), esperado);
  for (const DataObject* e : v->objects("Entregas")) EXPECT_EQ(e->value("EstimativaInicio").toDateTime(), esperado);
}

TEST_F(Viagem, TranshipmentLoadsCarryTheOrders) {
  exec("UPDATE ZORDA_VEN.ROMANEIO SET POSSUI_ROMANEIO_TRANSBORDO = 1 WHERE SEQUENCIAL_ROMANEIO = 9350");
  exec(
      "INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO_MESTRE, "
      "TRANSBORDO_CARGA) "
      "VALUES (9360, 1, 9350, 1)");
  exec("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 9360 WHERE SEQUENCIAL_PEDIDO = 93502");
  EXPECT_EQ(paradas(*monta()), QStringList({"71.350.264/0001-13: 7502"}));
}

TEST_F(Viagem, LineSequenceHoldsEightBits) {
  for (int i = 2; i <= 256; ++i)
    exec(QString("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
                 "SEQUENCIAL_PRODUTO, "
                 "QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (%1, 93502, 9352, 1, 1, 1)")
             .arg(935021 + i));
  const auto v = monta();
  const auto itens = v->objects("Entregas").at(1)->objects("NotasFiscais").at(0)->objects("Itens");
  ASSERT_EQ(itens.size(), 256);
  EXPECT_EQ(itens.at(254)->value("Sequencia").toInt(), 255);
  EXPECT_EQ(itens.at(255)->value("Sequencia").toInt(), 0);
}

TEST_F(Viagem, MissingLoadIsNotFound) {
  auto v = SiviraFullWebServiceSoap::Novo(QStringLiteral("Viagem"));
  EXPECT_FALSE(MontaViagemMonitoramento(*v, 1, &dm->Database1));
  EXPECT_FALSE(v->isStored("Identificador"));
}

}  // namespace
