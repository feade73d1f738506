// On the demo plant, load 1301 at the demo's freight platform (its answers on a stub of this test):
// "Envia", then "Resolve" uploads and binds the three NF-e, brings back one CT-e 4.00 per order and the
// MDF-e, records each CT-e key once and imports each CT-e as an inbound invoice of the carrier under the
// company's Multi CTe category; nothing is sent twice.
#include "database/database.h"
#include "framework/DetailGridBase.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/ImportacaoMultiCTe.h"
#include "tools/multicte-stub/multicte_demo.h"
#include "transport/integrations/U_MultiCTe.h"

#include <QApplication>
#include <QPointer>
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
  // Each upload got a token of its own, kept for its order and bound with it.
  EXPECT_EQ(scalar("SELECT LISTAGG(TOKEN_NF, ',') WITHIN GROUP (ORDER BY PROTOCOLO_INTEGRACAO) FROM ZORDA_VEN.ITEM_MULTICTE"
                   " WHERE SEQUENCIAL_ROMANEIO = 1301"),
            QStringLiteral("TOKEN-NFE-DEMO-1,TOKEN-NFE-DEMO-2,TOKEN-NFE-DEMO-3"));
  int vinculo = 0;
  for (const auto& r : stub.requests()) {
    if (StubCargasServer::operationOf(r) != QLatin1String("IntegrarNotasFiscais")) continue;
    ++vinculo;
    EXPECT_TRUE(r.body.contains(">" + zorda::multicte_demo::tokenNFe(vinculo) + "<")) << r.body.constData();
    EXPECT_FALSE(r.body.contains(zorda::multicte_demo::tokenNFe(vinculo % 3 + 1) + "<")) << r.body.constData();
  }
  EXPECT_EQ(vinculo, 3);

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
    // The company as the emitter, its CGC as registered.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(M.CNPJ_EMITENTE) || '|' || MAX(E.CGC) FROM ZORDA_FIS.MDE_CONSULTARETORNO M,"
                                    " ZORDA_FIS.EMPRESA E WHERE M.CHAVE = '%1' AND E.CODIGO_EMPRESA = 1").arg(chave)),
              scalar("SELECT CGC || '|' || CGC FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '-') FROM ZORDA_VEN.ITEM_MULTICTE WHERE CTE_CHAVE_ACESSO = '%1'")
                         .arg(chave)),
              QStringLiteral("-"));
  }
  // A second "Resolve" imports nothing again.
  const QString notas = scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA");
  tela->btnResolveNFe->Click();
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), notas);
}

// "Resolve" imports the CT-e of the load as one unattended run: the import form that posted the first
// CT-e posts the next ones too (each CT-e's values reset on it), and is gone when "Resolve" ends.
TEST_F(MultiCTeDemo, ResolveImportsTheCTeOfTheLoadOnOneImportForm) {
  tela = zorda::ui::create<TF_MultiCTe>(&app);
  tela->setSequencialRomaneio(1301);
  tela->FormShow(tela);
  {
    ScriptedMessages script;
    tela->btnEnviarNFe->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  const auto formularioDeImportacao = [this]() -> QWidget* {
    for (zorda::ui::TComponent* c : tela->Components())
      if (QLatin1String(c->className()) == QLatin1String("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo")) return c->widget();
    return nullptr;
  };
  // Each close, while its CT-e is being imported: the import form it finds, the first one or another.
  QPointer<QWidget> primeiro;
  QStringList formularios;
  ScriptedMessages script;
  for (int i = 0; i < 3; ++i)
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](zorda::ui::TForm&) {
      QWidget* f = formularioDeImportacao();
      formularios << (!f ? QStringLiteral("nenhum") : primeiro && f == primeiro.data() ? QStringLiteral("o primeiro") : QStringLiteral("outro"));
      if (!primeiro) primeiro = f;
    });
  tela->btnResolveNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vermelhas(), QStringList());
  EXPECT_EQ(scalar("SELECT LISTAGG(NOTA_ENTRADA || ':' || SITUACAO, ' ') WITHIN GROUP (ORDER BY NOTA_ENTRADA)"
                   " FROM ZORDA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = 613"),
            QStringLiteral("9101:F 9102:F 9103:F"));
  EXPECT_EQ(formularios, QStringList({"outro", "o primeiro", "o primeiro"}));
  EXPECT_EQ(formularioDeImportacao(), nullptr);
}

// The page of the load's CT-e with only the first order's, in another layout (2.00).
QByteArray paginaComCTe200() {
  using namespace zorda::multicte_demo;
  QByteArray primeiro = cte(7101, 9101);
  primeiro.replace("versao=\"4.00\"", "versao=\"2.00\"");
  return "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens xmlns:b=\"http://schemas.datacontract.org/"
         "2004/07/Dominio.ObjetosDeValor.WebService.CTe\">" +
         primeiro + "</a:Itens><a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>";
}

// A CT-e of another layout is imported by generation 2, which shows its closing message as when a user
// imports and then opens the new invoice through the inbound list's change action, as generation 3
// shows its invoice: the header editor on that invoice. The invoice is there, nothing is kept for the
// order and the success line is shown.
TEST_F(MultiCTeDemo, ACTeOfAnotherLayoutIsImportedByGeneration2) {
  stub.setResult(QStringLiteral("BuscarCTesPorCarga"), paginaComCTe200());
  // Generation 2 takes a CT-e's charge to a freight line by the charge's name as it stands; its line is
  // one of stock (a line of direct application would want a distribution typed by the user).
  host.execute("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME, TIPO_PRODUTO, CODIGO_UNIDADE_MEDIDA,"
               " CODIGO_ALMOXARIFADO, APLICACAO_DIRETA) VALUES (9615, 'Frete peso', 'Frete peso', 'S', 'UN', 12, 0)");
  host.execute("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (12, 9615)");
  host.execute("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO,"
               " UNIDADE_DEFAULT) VALUES (9615, 'UN', 1, 1)");
  host.execute("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
               " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI,"
               " CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (ZORDA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE.NEXTVAL, 14,"
               " 'FRETE PESO', 9615, 'UN', '090', 12, '049', 0, '50', 1.65, 7.6)");
  tela = zorda::ui::create<TF_MultiCTe>(&app);
  tela->setSequencialRomaneio(1301);
  tela->FormShow(tela);
  {
    ScriptedMessages script;
    tela->btnEnviarNFe->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Documento 9101 - Dados Importados com sucesso."));
  QString mostrada;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](zorda::ui::TForm& f) {
    auto* editor = dynamic_cast<zorda::framework::TDetailGridBase*>(&f);
    if (editor && editor->MainTable && editor->MainTable->isActive())
      mostrada = editor->MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + QLatin1Char('|') +
                 editor->MainTable->fieldByName(QStringLiteral("CHAVE_ACESSO_NFE")).asString();
  });
  tela->btnResolveNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vermelhas(), QStringList());
  const QString chave = QString::fromLatin1(zorda::multicte_demo::chaveCTe(9101));
  EXPECT_EQ(mostrada, QStringLiteral("9101|") + chave);
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_FORNECEDOR || '|' || SEQUENCIAL_CATEGORIA_ENTRADA || '|' || VALOR_TOTAL || '|' ||"
                                  " CASE WHEN TRUNC(DATA_ENTRADA) = TRUNC(SYSDATE) THEN 'hoje' END FROM ZORDA_MAT.NOTA_ENTRADA"
                                  " WHERE CHAVE_ACESSO_NFE = '%1'").arg(chave)),
            QStringLiteral("613|14|350|hoje"));
  // The Multi CTe category is no freight category: the titles come from the billing, the fat's 350.00
  // alone (its dup carries no vOrig and makes none).
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(T.VALOR, ' ') WITHIN GROUP (ORDER BY T.SEQUENCIAL_TITULO_PAGAR) FROM ZORDA_FIN.TITULO_PAGAR T,"
                                  " ZORDA_MAT.NOTA_ENTRADA N WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                                  " AND N.CHAVE_ACESSO_NFE = '%1'").arg(chave)),
            QStringLiteral("350"));
  // The freight line's credited PIS/COFINS on the CT-e's total; its unit cost, recomputed by the save's
  // unit-cost pass, is 350.00 less PIS 5.78 and COFINS 26.60.
  EXPECT_EQ(scalar(QStringLiteral("SELECT I.BASE_CALCULO_PIS || '|' || I.CREDITA_PIS || '|' || I.VALOR_UNITARIO FROM ZORDA_MAT.ITEM_ENTRADA I,"
                                  " ZORDA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                                  " AND N.CHAVE_ACESSO_NFE = '%1'").arg(chave)),
            QStringLiteral("350|1|317,62"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(CTE_LOG_ERROS, '-') FROM ZORDA_VEN.ITEM_MULTICTE WHERE CTE_CHAVE_ACESSO = '%1'").arg(chave)),
            QStringLiteral("-"));
  EXPECT_EQ(tela->RichProgresso->Lines().count(QString::fromUtf8("Nota Fiscal de Entrada importada com sucesso.")), 1);
}

// An exception an unseen form hands to the application while a CT-e is imported is kept for that
// order (its own protocol), not shown and not written for the other orders; the application's handler
// is its own again afterwards.
TEST_F(MultiCTeDemo, WhatAFormHandsTheApplicationDuringAnImportIsKeptForThatOrder) {
  tela = zorda::ui::create<TF_MultiCTe>(&app);
  tela->setSequencialRomaneio(1301);
  tela->FormShow(tela);
  {
    ScriptedMessages script;
    tela->btnEnviarNFe->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  int chamadas = 0;
  app.OnException = [&](zorda::ui::TComponent*, const std::exception&) { ++chamadas; };
  ScriptedMessages script;
  int editor = 0;
  for (int i = 0; i < 3; ++i)
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](zorda::ui::TForm& f) {
      // The second CT-e's header editor: one of its events fails.
      if (++editor == 2)
        zorda::ui::dispatchEvent(&f, [] { throw zorda::ui::Error(QString::fromUtf8("Falha no evento do cabeçalho")); });
    });
  tela->btnResolveNFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(chamadas, 0);
  EXPECT_EQ(scalar("SELECT LISTAGG(PROTOCOLO_INTEGRACAO || '=' || NVL(CTE_LOG_ERROS, '-'), ';') WITHIN GROUP (ORDER BY"
                   " PROTOCOLO_INTEGRACAO) FROM ZORDA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 1301"),
            QString::fromUtf8("7101=-;7102=Falha no evento do cabeçalho;7103=-"));
  ASSERT_TRUE(app.OnException);
  app.HandleException(nullptr, std::make_exception_ptr(std::runtime_error("depois")));
  EXPECT_EQ(chamadas, 1);
  app.OnException = nullptr;
}

// The demo keeps the received keys' sequence as the schema defines it: it is advanced past the rows the
// demo numbers itself, never dropped and made again.
TEST_F(MultiCTeDemo, TheReceivedKeysSequenceIsTheSchemasAdvancedPastTheDemoRows) {
  const QString demo = zorda::database::fileText(QStringLiteral("demo/40_multicte_importacao.sql")).toUpper();
  ASSERT_FALSE(demo.isEmpty());
  EXPECT_FALSE(demo.contains(QStringLiteral("DROP SEQUENCE")));
  EXPECT_FALSE(demo.contains(QStringLiteral("CREATE SEQUENCE")));
  const QString ultimo = scalar("SELECT MAX(ID_MDECONSULTARETORNO) FROM ZORDA_FIS.MDE_CONSULTARETORNO");
  const QString proximo = scalar("SELECT ZORDA_FIS.SQ_MDE_CONSULTARETORNO.NEXTVAL FROM DUAL");
  EXPECT_GT(proximo.toLongLong(), ultimo.toLongLong());
  EXPECT_LT(proximo.toLongLong(), ultimo.toLongLong() + 100);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
