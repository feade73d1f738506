// On the demo plant, load 1301 at the demo's freight platform (its answers on a stub of this test):
// "Envia", then "Resolve" uploads and binds the three NF-e, brings back one CT-e 4.00 per order and the
// MDF-e, records each CT-e key once and imports each CT-e as an inbound invoice of the carrier under the
// company's Multi CTe category; nothing is sent twice.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/ImportacaoMultiCTe.h"
#include "tools/multicte-stub/multicte_demo.h"
#include "transport/integrations/U_MultiCTe.h"

#include <QApplication>
#include <QSet>

using namespace zorda::transport::integrations;
using zorda::transport::contracts::testing::StubCargasServer;
using zorda::ui::ScriptedMessages;

namespace {

class MultiCTeDemo : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    zorda::multicte_demo::atende(stub);
    host.execute("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = '" + stub.http().url("/SGT.WebService").toString() +
                 "' WHERE NOME = 'MULTI CTE'");
  }
  void TearDown() override {
    if (tela) tela->Free();
    LibraryTest::TearDown();
  }
  QStringList vermelhas() const {
    QStringList out;
    const QStringList l = tela->RichProgresso->Lines();
    for (int i = 0; i < l.size(); ++i)
      if (tela->RichProgresso->lineColor(i) == QColor(Qt::red)) out << l.at(i);
    return out;
  }

  StubCargasServer stub{zorda::net::SoapVersion::Soap11, QStringLiteral("/SGT.WebService/Cargas.svc")};
  TF_MultiCTe* tela = nullptr;
};

TEST_F(MultiCTeDemo, ResolveImportsEachCTeOfTheLoadAsAnInboundInvoice) {
  tela = zorda::ui::create<TF_MultiCTe>(&app);
  tela->setSequencialRomaneio(1301);
  tela->FormShow(tela);
  {
    ScriptedMessages script;
    tela->btnEnviarNFe->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(vermelhas(), QStringList());
  int chamadas = 0;
  app.OnException = [&](zorda::ui::TComponent*, const std::exception&) { ++chamadas; };
  ScriptedMessages script;
  // Each imported invoice, closed by the header's close-and-check, is shown in the header editor.
  QStringList mostradas;
  for (int i = 0; i < 3; ++i)
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](zorda::ui::TForm& f) {
      Q_UNUSED(f);
      mostradas << scalar("SELECT MAX(NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = 613");
    });
  tela->btnResolveNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(mostradas, QStringList({"9101", "9102", "9103"}));
  EXPECT_EQ(vermelhas(), QStringList());
  // The inbound library's list ran each import; the application's handler is the one it had.
  EXPECT_TRUE(zorda::purchasing::xmlimport::ListaNotasEntradaOcultaRegistrada());
  ASSERT_TRUE(app.OnException);
  app.OnException(nullptr, std::runtime_error("x"));
  EXPECT_EQ(chamadas, 1);
  app.OnException = nullptr;
  const QStringList linhas = tela->RichProgresso->Lines();
  EXPECT_EQ(linhas.count(QString::fromUtf8("Nota Fiscal de Entrada importada com sucesso.")), 3) << linhas.join('\n').toStdString();

  // Each request reached the platform once (the situation poll ends every operation).
  QSet<QByteArray> corpos;
  QStringList operacoes;
  for (const auto& r : stub.requests()) {
    if (StubCargasServer::operationOf(r) != QLatin1String("BuscarSituacaoCarga"))
      EXPECT_FALSE(corpos.contains(r.body)) << r.body.constData();
    corpos.insert(r.body);
    operacoes << StubCargasServer::operationOf(r);
  }
  EXPECT_EQ(operacoes.count("EnviarArquivoXMLNFe"), 3);
  EXPECT_EQ(operacoes.count("IntegrarNotasFiscais"), 3);
  EXPECT_EQ(operacoes.count("BuscarCTesPorCarga"), 1);
  EXPECT_EQ(operacoes.count("BuscarMDFesPorCarga"), 1);

  // One inbound invoice of the carrier per CT-e, under the Multi CTe category, entered today; no error kept.
  for (int numero : {9101, 9102, 9103}) {
    SCOPED_TRACE(numero);
    const QString chave = QString::fromLatin1(zorda::multicte_demo::chaveCTe(numero));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOTA_ENTRADA || '|' || CODIGO_FORNECEDOR || '|' || SEQUENCIAL_CATEGORIA_ENTRADA || '|' ||"
                                    " CASE WHEN TRUNC(DATA_ENTRADA) = TRUNC(SYSDATE) THEN 'hoje' END || '|' || VALOR_TOTAL || '|' ||"
                                    " SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '%1'").arg(chave)),
              QStringLiteral("%1|613|14|hoje|350|F").arg(numero));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '|' || MAX(WEBSERVICE_RETORNO) FROM ZORDA_FIS.MDE_CONSULTARETORNO"
                                    " WHERE CHAVE = '%1'").arg(chave)),
              QString::fromUtf8("1|Inserção Multi Cte"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '-') FROM ZORDA_VEN.ITEM_MULTICTE WHERE CTE_CHAVE_ACESSO = '%1'")
                         .arg(chave)),
              QStringLiteral("-"));
  }
  // A second "Resolve" imports nothing again.
  const QString notas = scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA");
  tela->btnResolveNFe->Click();
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), notas);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
