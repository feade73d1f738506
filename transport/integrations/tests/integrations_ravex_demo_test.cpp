// The Ravex road of the demo plant: company 7's billed load 3701 sent to the demo's Ravex stand-in
// and cancelled again, then the routing entry's vehicle, orders, route return and routing
// cancellation, each against the stand-in the demo runs (servicomonitoramento.h).
#include "framework/tests/librarytest.h"
#include "platform/net/testing/stubhttpserver.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/testing/servicomonitoramento.h"

#include <QApplication>

using namespace zorda::transport::integrations;
using namespace zorda::ui;

namespace {

// The stub's address goes into the RAVEX row of INTEGRACAO_API before the form exists, so the
// form's requests end at the stub and not at the address the demo data holds.
class RavexDemo : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    zorda::transport::integrations::testing::atendeRavex(stub, QStringLiteral("/ravex"));
    host.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = '%1' WHERE NOME = 'RAVEX'")
                     .arg(stub.url(QStringLiteral("/ravex")).toString()));
    // FormShow is called by hand, since no window is shown to raise the event. Company and load
    // are set first so that the handler already finds them.
    tela = zorda::ui::create<TF_IntegracaoMonitoramentoViagens>(&app);
    tela->vCodigoEmpresa = 7;
    tela->vSequencialRomaneio = 3701;
    tela->FormShow(tela);
  }
  // The form was created on the app, so it is freed before the base class tears down.
  void TearDown() override {
    tela->Free();
    LibraryTest::TearDown();
  }
  QStringList linhas() const {
    QStringList out;
    const QStringList todas = tela->memoRetorno->Lines();
    for (int i = 0; i < todas.size(); i += 2) out << todas[i];
    return out;
  }
  // Puts the whole key state of load 3701 in one string: trip key, then the orders, invoices and
  // invoice items that hold a key. COUNT of a column skips nulls, so each number counts filled
  // keys only. A null trip key reads '-', while a missing load row would leave that part empty.
  QString chaves() {
    return scalar(QStringLiteral(
        "SELECT (SELECT NVL(ID_VIAGEM_MONITORAMENTO, '-') FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 3701) || '/' ||"
        " (SELECT COUNT(ID_ENTREGA_MONITORAMENTO) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 3701) || '/' ||"
        " (SELECT COUNT(ID_INTEGRACAO_MONITORAMENTO) FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (53711, 53712)) || '/' ||"
        " (SELECT COUNT(ID_INTEGRACAO_MONITORAMENTO) FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL IN (53711, 53712))"
        " FROM DUAL"));
  }

  zorda::net::testing::StubHttpServer stub;
  TF_IntegracaoMonitoramentoViagens* tela = nullptr;
};

TEST_F(RavexDemo, BilledLoadSentWithEveryKeyAndCancelled) {
  tela->btn_EnviaClick(tela);
  // Trip key 7001, with keys on both orders, both invoices and all five items.
  EXPECT_EQ(chaves(), QStringLiteral("7001/2/2/5")) << linhas().join(u'\n').toStdString();
  EXPECT_TRUE(linhas().contains(QStringLiteral("Notas Fiscal Concluída")));
  // The token of the demo's password grant is stored, never logged.
  EXPECT_EQ(scalar(QStringLiteral("SELECT TOKEN FROM ZORDA_MAT.INTEGRACAO_API WHERE NOME = 'RAVEX'")),
            QStringLiteral("ravex-demo-token-3701"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE JSON_RETORNO LIKE '%ravex-demo-token%'"
                                  " OR JSON_ENVIO LIKE '%demo-ravex-3701%'")),
            QStringLiteral("0"));

  // The answer must be scripted before the click, because the handler asks for confirmation while
  // it runs.
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
  tela->btnCancelaClick(tela);
  EXPECT_EQ(script.verify(), QString());
  // Cancelling has to clear all four levels; a key left on a single item would show as "-/0/0/1".
  EXPECT_EQ(chaves(), QStringLiteral("-/0/0/0"));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Viagem Faturada cancelada com sucesso")));
}

TEST_F(RavexDemo, RoutingEntryVehicleOrdersRouteReturnAndCancellation) {
  tela->vCodigoEquipamento = 3701;
  tela->vidRetornoRoteirizador = 3701;
  // Orders 3721 and 3722 are listed under key 1. Order 3723 is left out on purpose and serves as
  // the counter-check below.
  host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 3721)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 3722)"));

  // The steps build on each other in the database, so their order matters. This one must leave a
  // key on the fleet type (7401) as well as on the vehicle (7501).
  tela->btnEnviaCargaClick(tela);
  EXPECT_EQ(scalar(QStringLiteral("SELECT T.ID_INTEGRACAO_RAVEX || '/' || E.ID_INTEGRACAO_RAVEX FROM ZORDA_FRO.EQUIPAMENTO E,"
                                  " ZORDA_FRO.TIPO_FROTA T WHERE T.CODIGO_TIPO = E.CODIGO_TIPO AND E.CODIGO_EQUIPAMENTO = 3701")),
            QStringLiteral("7401/7501"))
      << linhas().join(u'\n').toStdString();

  tela->btnEnviaPedidosClick(tela);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(ID_INTEGRACAO_RAVEX) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (3721, 3722)")),
            QStringLiteral("2"))
      << linhas().join(u'\n').toStdString();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO_INTEGRACAO WHERE SITUACAO_INTEGRACAO = 'E'"
                                  " AND SEQUENCIAL_PEDIDO IN (3721, 3722)")),
            QStringLiteral("2"));

  // The return gives each order its own load: RV-1 takes 3721 and RV-2 takes 3722. The IS NOT NULL
  // condition keeps company 7's other loads out of the list.
  tela->btnProcessaRetornoClick(tela);
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT LISTAGG(R.ID_INTEGRACAO_RAVEX || ':' || P.SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY R.ID_INTEGRACAO_RAVEX)"
                " FROM ZORDA_VEN.ROMANEIO R, ZORDA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
                " AND R.CODIGO_EMPRESA = 7 AND R.ID_INTEGRACAO_RAVEX IS NOT NULL")),
            QStringLiteral("RV-1:3721,RV-2:3722"))
      << linhas().join(u'\n').toStdString();
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(SEQUENCIAL_ROMANEIO, 0) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3723")),
            QStringLiteral("0"));

  tela->btnCancelaRotaClick(tela);
  EXPECT_TRUE(linhas().contains(QStringLiteral("Roteirização Cancelada com sucesso...")));
}

}  // namespace

// The form needs a living QApplication, so it is built before any test runs.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
