// The companion documents of the selected CT-e: one filled copy per CT-e and template, the CT-e of
// the run alone under key 17, the authorisation check over every row.

#include "edoc/U_eDocImpressaoDocumentos.h"
#include "edoc/tests/edoctest.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/officedocument.h"
#include "platform/ui/scripted.h"

#include <QFile>

using namespace zorda::printing;

class EdocCompanheirosTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (1, 'Transporte')"));
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (1, USER)"));
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (10, 1)"));
    const QByteArray contrato = writeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true},
                                          {QStringLiteral("content.xml"), "<office:text><text:p>CT-e &lt;&lt;NUMERO&gt;&gt;</text:p></office:text>", false}});
    exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, MODELO, ID_GRUPO_DOCUMENTO_PASTA)"
                        " VALUES (40, 'Contrato', 'O', 'contrato.odt', :m, 10)"),
         {{QStringLiteral("m"), contrato}});
    exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL)"
                        " VALUES (41, 40, 'CTe', 'SELECT NUMERO_DOCUMENTO AS NUMERO FROM ZORDA_FIS.CTE"
                        " WHERE ID_CTE IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 17)')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_MODELO_DOCUMENTO_CONTRATO = 40 WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, SUBCONTRATACAO) VALUES (1, 1)"));
  }
  void cte(int id, const QString& situacao, int forma = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, NUMERO_DOCUMENTO, TIPO_CTE)"
                        " VALUES (:i, 1, :s, :f, :n, 0)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("s"), situacao}, {QStringLiteral("f"), forma}, {QStringLiteral("n"), 500 + id}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE) VALUES (:i, 1, :i)"),
         {{QStringLiteral("i"), id}});
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, :i)"), {{QStringLiteral("i"), id}});
  }
  TF_eDocImpressaoDocumentos* tela() {
    auto* t = zorda::ui::create<TF_eDocImpressaoDocumentos>(&app);
    t->DiretorioTemp = dir.path() + QStringLiteral("/");
    t->FormShow(t);
    return t;
  }
  RecordingLauncher launcher;
  RecordingOfficeProgram office;
};

TEST_F(EdocCompanheirosTest, TwoCTeGiveTwoFilesOfTheirOwn) {
  cte(1, QStringLiteral("A"));
  cte(2, QStringLiteral("A"));
  auto* t = tela();
  EXPECT_TRUE(t->chkContrato->isEnabled() && t->chkContrato->Checked());
  EXPECT_FALSE(t->chkDeclaracao->isEnabled() || t->chkDeclaracao->Checked());
  EXPECT_FALSE(t->chkCartaFrete->isEnabled());
  ScriptedMessages script;
  script.expectMessage(QString::fromUtf8("Processo Concluído!"));
  t->B_VisualizaClick(t->B_Visualiza);
  EXPECT_EQ(script.verify(), QString());
  const QString base = dir.path() + QStringLiteral("/contrato.odt-");
  EXPECT_EQ(t->DocOpenOffice, (QStringList{base + QStringLiteral("1"), base + QStringLiteral("2")}));
  ASSERT_EQ(launcher.requests.size(), 2);
  EXPECT_EQ(t->cont, 2);
  // Key 17 keeps the last CT-e.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 17")),
            QStringLiteral("2"));
  QFile f(base + QStringLiteral("2"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  bool achou = false;
  for (const ZipEntry& e : readZip(f.readAll())) achou |= e.name == QStringLiteral("content.xml") && e.data.contains("CT-e 502");
  EXPECT_TRUE(achou);
  t->Free();
}

TEST_F(EdocCompanheirosTest, ANormalCTeNotAuthorisedStopsTheRunAContingencyOnePrints) {
  cte(1, QStringLiteral("A"));
  cte(2, QStringLiteral("D"));
  {
    auto* t = tela();
    ScriptedMessages script;
    script.expectMessage(QString::fromUtf8("O CT-e 502 Não esta com situação Autorizada! Por favor Verifique."));
    EXPECT_THROW(t->B_VisualizaClick(t->B_Imprime), EAbort);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(office.prints.isEmpty());
    t->Free();
  }
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET FORMA_EMISSAO = 5 WHERE ID_CTE = 2"));
  auto* t = tela();
  ScriptedMessages script;
  script.expectMessage(QString::fromUtf8("Processo Concluído!"));
  t->B_VisualizaClick(t->B_Imprime);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(office.prints.size(), 2);
  EXPECT_EQ(office.prints.at(1).copies, 1);
  EXPECT_TRUE(launcher.requests.isEmpty());
  t->Free();
}

TEST_F(EdocCompanheirosTest, NothingCheckedIsRefused) {
  cte(1, QStringLiteral("A"));
  auto* t = tela();
  t->chkContrato->setChecked(false);
  ScriptedMessages script;
  script.expectMessage(QString::fromUtf8("É Necessário Informar um Tipo de Documento!"));
  EXPECT_THROW(t->B_VisualizaClick(t->B_Visualiza), EAbort);
  EXPECT_EQ(script.verify(), QString());
  t->Free();
}

// Only the freight letter and the trip's fuel ticked: both go to the manager's own reports, and no
// office program starts (no copy filled, opened or sent to a queue).
TEST_F(EdocCompanheirosTest, FreightLetterAndFuelAloneStartNoOfficeProgram) {
  cte(1, QStringLiteral("A"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE) VALUES (1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, ID_CTE_VIAGEM) VALUES (1, 1)"));
  abre();
  auto* t = zorda::ui::create<TF_eDocImpressaoDocumentos>(form);
  t->DiretorioTemp = dir.path() + QStringLiteral("/");
  t->FormShow(t);
  ASSERT_TRUE(t->chkCartaFrete->isEnabled() && t->chkCartaFrete->Checked());
  ASSERT_TRUE(t->chkAbastecimento->isEnabled() && t->chkAbastecimento->Checked());
  t->chkContrato->setChecked(false);
  ScriptedMessages script;
  // The manager's CT-e list has no row ticked: each report says so itself.
  script.expectMessage(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
  script.expectMessage(QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
  script.expectMessage(QString::fromUtf8("Processo Concluído!"));
  t->B_VisualizaClick(t->B_Visualiza);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(t->DocOpenOffice.isEmpty());
  EXPECT_TRUE(launcher.requests.isEmpty());
  EXPECT_TRUE(office.prints.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 17")), QStringLiteral("0"));
  t->Free();
}

EDOC_TEST_MAIN
