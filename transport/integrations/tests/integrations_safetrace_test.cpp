/*
 * Tests the Safe Trace sending of load 9350, from the message built out of the database to the
 * rows and notices a send leaves behind. Some tests build the message object or its SQL and XML
 * directly; the others run the full send against a stub library. Test and stub talk through files
 * in a temporary folder: answers are written before the send, and the received arguments and call
 * count are read after it. The folder and the library name travel in environment variables, which
 * are set before each test body.
 */
#include "platform/net/charset.h"
#include "platform/ui/controls.h"
#include "platform/ui/scripted.h"
#include "transport/integrations/U_SafeTraceEnvio.h"
#include "transport/integrations/U_SafeTraceMensagem.h"
#include "transport/integrations/tests/monitoramentofixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace zorda::transport::integrations;

namespace {

// Fixture around load 9350 of company 1. A new object is made for each test, so the stub folder
// starts empty and call numbers begin at 1 again.
class SafeTrace : public MonitoramentoTest {
 protected:
  // Environment variables outlive a test within the process. Setting both here each time undoes
  // the change MissingLibrary makes to the library name.
  void SetUp() override {
    MonitoramentoTest::SetUp();
    ASSERT_TRUE(stubDir.isValid());
    qputenv("ZORDA_SAFETRACE_STUB_DIR", stubDir.path().toUtf8());
    qputenv("ZORDA_SAFETRACE_LIBRARY", "DLLSafeTraceTeste.so");
  }
  // A message box that was expected but never came fails the test here, so the tests need no check
  // of their own.
  void TearDown() override {
    EXPECT_EQ(mensagens.verify(), "");
    MonitoramentoTest::TearDown();
  }
  // Builds the message without sending it. An order number of 0 puts no single order in the
  // request, and the tests then look at what the load yields.
  std::unique_ptr<romaneio> cria(double pedido = 0) { return CriaRomaneioSafeTrace(pedido, 9350, &dm->Database1); }
  // One line answers one library call, in order, so a load with two orders needs two lines.
  // Opening with WriteOnly drops earlier answers.
  void respostas(const QByteArray& linhas) {
    QFile f(stubDir.filePath("answers.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas);
  }
  // Reads one argument of the n-th call, as in "call1.url". The marker text keeps a file that was
  // never written apart from an argument that was passed empty.
  QByteArray chamada(int n, const char* parte) {
    QFile f(stubDir.filePath(QString("call%1.%2").arg(n).arg(parte)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
  }
  // Without the count file the library was not called, which reads as 0.
  int chamadas() {
    QFile f(stubDir.filePath("count"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toInt() : 0;
  }
  // Runs the send; the raised text, empty when none.
  QString envia() {
    // The text filled in by the send is not looked at; only a raised ESafeTrace counts. Any other
    // exception passes through and fails the test.
    QString mensagem;
    try {
      EnviarIntegracaoSafeTrace(mensagem, true, 1, 9350);
    } catch (const ESafeTrace& e) {
      return e.message();
    }
    return {};
  }
  QString situacao() { return scalar("SELECT SITUACAO FROM ZORDA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = 9350"); }

  QTemporaryDir stubDir;
  zorda::ui::ScriptedMessages mensagens;
};

TEST_F(SafeTrace, MessageOfTheOrderWithItsBoxesAndOrigins) {
  const auto r = cria();
  ASSERT_EQ(r->pedidos.size(), 1u);  // client 9352 takes no part in Safe Trace
  const pedido& p = *r->pedidos.at(0);
  EXPECT_EQ(p.numeroPedido, "93501");
  EXPECT_EQ(p.sifFrigorifico, "2937");
  EXPECT_EQ(p.emailRetorno, "rastreabilidade@valedocapim.example");
  EXPECT_EQ(p.siglaWebService, "SAFETRACE");
  EXPECT_EQ(p.tipoProteina, "BOVINO");
  ASSERT_EQ(p.caixas.size(), 2u);
  // Boxes are flattened to text and sorted, so the check does not depend on the order the query
  // returns them in.
  QStringList caixas;
  for (const auto& c : p.caixas)
    caixas << QString("%1 %2 %3 %4 %5 %6")
                  .arg(c->idCaixa)
                  .arg(c->codigoProduto)
                  .arg(c->pesoLiquidoProduto, c->lote->inter, c->numeroNota)
                  .arg(c->cnpjDestino);
  caixas.sort();
  // The first box carries a slaughter date five days back. The second has none, which leaves two
  // spaces in a row in its expected text.
  const QString abate = QDate::currentDate().addDays(-5).toString("yyyy-MM-dd") + " UTC";
  EXPECT_EQ(caixas, QStringList({"0293500000011 7890000093511 20.125 " + abate + " 7501 36194582000212",
                                 "0293500000012 7890000093511 20.125  7501 36194582000212"}));
  // One origin from the local slaughter (table 93501), one through the intermediate cut (93503).
  ASSERT_EQ(p.entradas.size(), 2u);
  QStringList origens;
  // An entry's numeroPedido holds the table number, 93501 or 93503, although the order is also
  // numbered 93501. The weight is text with a comma for thousands and a point for decimals, as in
  // 1,234.500.
  for (const auto& e : p.entradas)
    origens << QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                   .arg(e->numeroPedido, e->sequencialAbateLote, e->idBanda, e->pesoCarcacaQuente, e->nomeQuarto,
                        e->razaoSocialPropriedade, QString::number(e->cnpjPropriedade), e->GTA, e->nfPropriedade);
  origens.sort();
  EXPECT_EQ(origens, QStringList({"93501 12 1 132.400 Traseiro Jonas Pereira Alves 61520473826 512340 4512",
                                  "93503 13 2 1,234.500 Traseiro Jonas Pereira Alves 61520473826 512340 4512"}));
}

TEST_F(SafeTrace, ModeWithoutSlaughterTakesTheRawMaterial) {
  // Both sources of the local slaughter are removed, the lot's date and the slaughter records, so
  // a date can now come only from the production order.
  exec("UPDATE ZORDA_PCP.LOTE_ENTRADA SET DATA_ABATE = NULL WHERE ID_LOTE_ENTRADA = 935011");
  exec("DELETE FROM ZORDA_PEC.REGISTRO_ABATE");
  const auto r = cria();
  QStringList inter;
  for (const auto& c : r->pedidos.at(0)->caixas) inter << c->lote->inter + "/" + c->sifFrigorifico;
  // '/' sorts before the digits, so the box without a date comes first.
  inter.sort();
  // Table 93501's production order carries the slaughter date; 93502's carries none.
  EXPECT_EQ(inter, QStringList({"/2937", QDate::currentDate().addDays(-5).toString("yyyy-MM-dd") + " UTC/2937"}));
}

TEST_F(SafeTrace, ProductCodeFromTheEanElseTheBarCode) {
  // With the EAN rows gone the code falls back from 7890000093511 to the product's own bar code,
  // 7891234500017.
  exec("DELETE FROM ZORDA_VEN.PRODUTO_EAN");
  EXPECT_EQ(cria()->pedidos.at(0)->caixas.at(0)->codigoProduto, 7891234500017);
  // Now neither source has a code. The build must raise an error instead of producing a box
  // without a product code.
  exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_BARRA = NULL WHERE SEQUENCIAL_PRODUTO = 9351");
  try {
    cria();
    ADD_FAILURE() << "a product without a code filled the message";
  } catch (const ESafeTrace& e) {
    EXPECT_TRUE(e.message().startsWith("Erro na geração dos dados de Integração Safe Trace: "))
        << e.message().toStdString();
  }
}

TEST_F(SafeTrace, OrderWithoutBoxesHasNoEntries) {
  // Without lots the order stays in the message, but its boxes, entries and protein type are all
  // empty.
  exec("DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE");
  const auto r = cria();
  const pedido& p = *r->pedidos.at(0);
  EXPECT_TRUE(p.caixas.empty());
  EXPECT_TRUE(p.entradas.empty());
  EXPECT_EQ(p.tipoProteina, "");
  const QString xml = GeraXMLSafeTrace(p);
  // An empty text is written as an opening and closing pair, while an empty list becomes one
  // self-closed tag.
  EXPECT_TRUE(xml.contains("<tipoProteina></tipoProteina><numeroPedido>93501</numeroPedido>")) << xml.toStdString();
  EXPECT_TRUE(xml.contains("<entradas/><caixas/></pedido>")) << xml.toStdString();
}

TEST_F(SafeTrace, DatabaseLinkNames) {
  // A link name becomes part of the SQL text, since an identifier cannot be a bind variable, so
  // its characters are checked first. Points, '$' and '#' pass after a leading letter; a leading
  // digit, a space, a quote or an empty name does not.
  const struct {
    const char* nome;
    bool valido;
  } cases[] = {{"ABATE_SUL", true},  {"abate.sul$1#", true}, {"1ABATE", false},
               {"ABATE SUL", false}, {"X'--", false},        {"", false}};
  for (const auto& c : cases) EXPECT_EQ(NomeDbLinkValido(c.nome), c.valido) << c.nome;

  // Branch 2 reads the slaughter side over the link and the deboning side locally.
  const QString ramo = RamoEntradaSafeTrace(2, "93501,93501", "@ABATE_SUL");
  EXPECT_TRUE(ramo.contains("JOIN ZORDA_PEC.REGISTRO_ABATE@ABATE_SUL RA ON"));
  EXPECT_TRUE(ramo.contains("JOIN ZORDA_FIS.EMPRESA@ABATE_SUL E ON"));
  EXPECT_TRUE(ramo.contains("FROM ZORDA_PEC.GTA@ABATE_SUL G JOIN ZORDA_PEC.RECEBIMENTO_GADO@ABATE_SUL RG"));
  EXPECT_TRUE(ramo.contains("JOIN ZORDA_PEC.PESAGEM_DESOSSA PD ON"));
  EXPECT_TRUE(ramo.contains("FROM ZORDA_PCP.TABELA_PCP TP "));
  // The list of tables goes into the text as it was given, with the repeated 93501 kept.
  EXPECT_TRUE(ramo.endsWith("   AND TP.ID_TABELA_PCP IN (   93501,93501 )"));
  EXPECT_TRUE(ConsultaEntradasSafeTrace("1", "").startsWith(
      "SELECT DISTINCT TMP1.* , COUNT(1) OVER() QTDE_REG FROM (SELECT DISTINCT TMP.* FROM (SELECT 1 CODIGO_ARQUIVO, "));
  // Without a link there are two branches and so one UNION ALL; a link adds a third branch.
  EXPECT_EQ(ConsultaEntradasSafeTrace("1", "").count("UNION ALL "), 1);
  EXPECT_EQ(ConsultaEntradasSafeTrace("1", "@ABATE_SUL").count("UNION ALL "), 2);

  // A link name that is no name never reaches the SQL.
  exec("INSERT INTO ZORDA.UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES (9351, 5, 'X'' OR 1=1 --')");
  // Together with the unit above, this row and the next update lead from lot 935092 to reception
  // item 9351, to origin company 5 and to that company's link name. In the stored name the doubled
  // quote is a single one, as the expected error shows.
  exec(
      "INSERT INTO ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, ID_ITEM_RECEPCAO_PRODUTO, "
      "CODIGO_EMPRESA_ORIGEM) VALUES (1, 9351, 5)");
  exec("UPDATE ZORDA_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 9351 WHERE ID_LOTE_ENTRADA = 935092");
  try {
    cria();
    ADD_FAILURE() << "a refused link name was used";
  } catch (const ESafeTrace& e) {
    EXPECT_EQ(e.message(),
              "Erro na geração dos dados de Integração Safe Trace: Nome de database link inválido em "
              "ZORDA.UNIDADE: X' OR 1=1 --");
  }
}

TEST_F(SafeTrace, WrittenTexts) {
  const auto r = cria();
  // The overload for an order writes a pedido root; the one for the load wraps the orders in
  // pedidos under a single XML declaration.
  const QString pedidoXml = GeraXMLSafeTrace(*r->pedidos.at(0));
  EXPECT_TRUE(pedidoXml.startsWith("<?xml version=\"1.0\"?><pedido><tipoProteina>BOVINO</tipoProteina>"))
      << pedidoXml.toStdString();
  EXPECT_TRUE(pedidoXml.trimmed().endsWith("</pedido>"));
  EXPECT_TRUE(pedidoXml.contains("<loteDesossa><inter>"));
  const QString todo = GeraXMLSafeTrace(*r);
  EXPECT_TRUE(todo.startsWith("<?xml version=\"1.0\"?><pedidos><pedido>")) << todo.toStdString();
  EXPECT_TRUE(todo.trimmed().endsWith("</pedido></pedidos>"));
}

TEST_F(SafeTrace, SwitchedOffAndParameterFaults) {
  const struct {
    const char* ajuste;
    const char* texto;
  } cases[] = {
      {"INTEGRA_SAFE_TRACE = 0", ""},
      {"URL_SAFE_TRACE = NULL", "URL do webservice não está parametrizado!"},
      {"USUARIO_SAFE_TRACE = NULL", "O Usuário do webservice não está parametrizado!"},
      {"SENHA_SAFE_TRACE = NULL", "A Senha do webservice não está parametrizado!"},
      {"DESTINATARIO_SAFE_TRACE = NULL",
       "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
  };
  // Each round spoils one setting. Being switched off ends the send silently, while a missing
  // setting raises its own text; in both cases no message row and no notice may remain.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ajuste);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ") + c.ajuste + " WHERE CODIGO_EMPRESA = 1");
    EXPECT_EQ(envia(), c.texto);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.SAFETRACE"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), "0");
    // Restores every setting, so that the next round meets only its own fault.
    exec(
        "UPDATE ZORDA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, URL_SAFE_TRACE = 'http://127.0.0.1:8097/safetrace', "
        "USUARIO_SAFE_TRACE = 'valecapim', SENHA_SAFE_TRACE = 'demo-safetrace', "
        "DESTINATARIO_SAFE_TRACE = 'rastreabilidade@valedocapim.example' WHERE CODIGO_EMPRESA = 1");
  }
  // Checked once after the loop, this covers all five cases.
  EXPECT_EQ(chamadas(), 0);
}

TEST_F(SafeTrace, SuccessStoresAndMarksTheLoadSent) {
  respostas("Recebido com sucesso\n");
  EXPECT_EQ(envia(), "");
  EXPECT_EQ(chamadas(), 1);
  EXPECT_EQ(situacao(), "E");
  EXPECT_FALSE(scalar("SELECT DATA_ENVIO FROM ZORDA_VEN.SAFETRACE").isEmpty());
  EXPECT_EQ(
      scalar("SELECT COUNT(*) FROM ZORDA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 93501 AND SITUACAO = 'E'"),
      "1");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), "0");
  // What the library got: the address, the stored message with CR LF line ends, the trimmed
  // credentials, all in Windows-1252.
  EXPECT_EQ(chamada(1, "url"), "http://127.0.0.1:8097/safetrace");
  EXPECT_EQ(chamada(1, "user"), "valecapim");
  EXPECT_EQ(chamada(1, "password"), "demo-safetrace");
  const QByteArray xml = chamada(1, "xml");
  // The stored text and the sent one may differ in their line end, so the stored one is trimmed
  // and given CR LF before it is encoded for the comparison.
  const QString guardado = scalar("SELECT XML_REMESSA FROM ZORDA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = 93501");
  // One line (the writer puts no breaks inside), ended by CR LF.
  EXPECT_EQ(xml, zorda::net::encodeText(guardado.trimmed() + "\r\n", zorda::net::Charset::Windows1252));
  // The space after \xe9 ends the escape; a hex digit there would be read as part of it. In UTF-8
  // the letter would take two bytes and the search would fail.
  EXPECT_TRUE(xml.contains("Contrafil\xe9 bovino resfr"));  // "é" as one Windows-1252 byte
  // The password reaches no table.
  for (const char* t :
       {"SELECT XML_REMESSA FROM ZORDA_VEN.SAFETRACE", "SELECT XML_REMESSA FROM ZORDA_VEN.SAFETRACE_PEDIDO"})
    EXPECT_FALSE(scalar(t).contains("demo-safetrace"));
}

TEST_F(SafeTrace, AnswerWithFalhaLeavesTheLoadPendingWithANotice) {
  // The word "falha" inside the answer makes it a failure. Other tests send it in capitals with
  // the same result, while "OK" and "Recebido com sucesso" pass.
  respostas("Estrutura com falha no campo GTA\n");
  EXPECT_EQ(envia(), "Falha no envio do XML. Erro: Estrutura com falha no campo GTA Pedido: 93501");
  EXPECT_EQ(situacao(), "P");
  // The last part, 9350, only looks like the load number: it comes with the notice template.
  // Without a template the same load gives 0, as the next test shows.
  EXPECT_EQ(
      scalar("SELECT DESTINATARIO || '|' || REMETENTE || '|' || ASSUNTO || '|' || TIPO || '|' || ENVIADO || '|' || "
             "TABELA || '|' || CODIGO_EMPRESA || '|' || ID_PROCESSO_NOTIFICACAO FROM ZORDA.NOTIFICACAO"),
      "rastreabilidade@valedocapim.example|nao-responda@valedocapim.example|Safe Trace: falha no envio da "
      "rastreabilidade|E|0|"
      "ZORDA_VEN.SAFETRACE|1|9350");
  EXPECT_EQ(scalar("SELECT MENSAGEM FROM ZORDA.NOTIFICACAO"),
            "O envio da rastreabilidade do romaneio 9350 falhou. Retorno: Estrutura com falha no campo GTA");
  // TABELA and CHAVE together point from the notice back to the stored message row.
  EXPECT_EQ(committed("SELECT CHAVE FROM ZORDA.NOTIFICACAO"), scalar("SELECT ID_SAFETRACE FROM ZORDA_VEN.SAFETRACE"));
  EXPECT_FALSE(scalar("SELECT MENSAGEM FROM ZORDA.NOTIFICACAO").contains("demo-safetrace"));
}

TEST_F(SafeTrace, NoticeWithoutTemplateTakesTheDefaultTexts) {
  // Without the template, subject and text come from fixed defaults, and the answer follows the
  // load number after a full stop.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET ID_AUTO_TEXTO_SAFE_TRACE = NULL WHERE CODIGO_EMPRESA = 1");
  respostas("FALHA\n");
  EXPECT_EQ(envia(), "Falha no envio do XML. Erro: FALHA Pedido: 93501");
  EXPECT_EQ(scalar("SELECT ASSUNTO || '|' || MENSAGEM || '|' || ID_PROCESSO_NOTIFICACAO FROM ZORDA.NOTIFICACAO"),
            "Falha envio/estrutura Integração Safe Trace|Falha ao enviar o XML de Integração Safe Trace para o "
            "romanenio 9350.FALHA|0");
}

// A notice that cannot be queued shows its error box; the send's failure is raised all the same.
TEST_F(SafeTrace, NoticeThatCannotBeQueuedShowsItsBox) {
  exec("DROP SEQUENCE ZORDA.SQ_NOTIFICACAO");
  respostas("FALHA\n");
  // The expectation must stand before the send, because the box opens during it. TearDown then
  // checks that it came.
  mensagens.expectMessage(zorda::ui::TMsgDlgType::mtError,
                          "Erro ao gerar Notificação. Erro: Sequence ZORDA.SQ_NOTIFICACAO não existe!");
  EXPECT_EQ(envia(), "Falha no envio do XML. Erro: FALHA Pedido: 93501");
  EXPECT_EQ(situacao(), "P");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), "0");
}

TEST_F(SafeTrace, MissingLibrary) {
  qputenv("ZORDA_SAFETRACE_LIBRARY", "NaoExiste.so");
  // A library that cannot be found is handled like a failed send, with the load left pending and
  // one notice queued, but the text names no order.
  EXPECT_EQ(envia(),
            "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
  EXPECT_EQ(situacao(), "P");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), "1");
  // Only a file name counts: a path in the setting does not send the lookup elsewhere.
  EXPECT_TRUE(CaminhoDLLSafeTrace().endsWith("/NaoExiste.so"));
  // Only the last part of the path is kept and joined to the application's folder, so
  // "/tmp/../DLLSafeTraceTeste.so" leads to the file beside the program.
  qputenv("ZORDA_SAFETRACE_LIBRARY", "/tmp/../DLLSafeTraceTeste.so");
  EXPECT_EQ(CaminhoDLLSafeTrace(),
            QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("DLLSafeTraceTeste.so"));
}

TEST_F(SafeTrace, TwoOrdersKeepTheLastMessageOnTheLoad) {
  // Switching client 9352 on brings its order 93502 into the load, so the library is called twice.
  exec("UPDATE ZORDA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE = 9352");
  respostas("OK\nOK\n");
  EXPECT_EQ(envia(), "");
  EXPECT_EQ(chamadas(), 2);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.SAFETRACE_PEDIDO"), "2");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.SAFETRACE"), "1");
  // The load has a single row, whose XML each order overwrites. After 93501 and then 93502 only
  // the second remains there, while SAFETRACE_PEDIDO keeps one row per order.
  EXPECT_TRUE(scalar("SELECT XML_REMESSA FROM ZORDA_VEN.SAFETRACE").contains("<numeroPedido>93502</numeroPedido>"));
  EXPECT_FALSE(scalar("SELECT XML_REMESSA FROM ZORDA_VEN.SAFETRACE").contains("<numeroPedido>93501</numeroPedido>"));
  EXPECT_EQ(situacao(), "E");
}

TEST_F(SafeTrace, GroupMemberIsStoredButNotSent) {
  // Client 9351 is now switched off itself, yet its order still takes part: it is stored and the
  // load ends as 'E' without any library call. Client 9352, off in the starting data, is left out
  // of the message altogether.
  exec("UPDATE ZORDA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE CODIGO_CLIENTE = 9351");
  EXPECT_EQ(envia(), "");
  EXPECT_EQ(chamadas(), 0);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.SAFETRACE_PEDIDO"), "1");
  EXPECT_EQ(situacao(), "E");
}

TEST_F(SafeTrace, LogLineColourAndWeight) {
  // The caller passes text and colour but no weight, so the bold type is decided inside the
  // function: the black line stays normal and the green one turns bold.
  zorda::ui::TRichEdit log(nullptr, nullptr, QStringLiteral("RichLog"));
  AdicionaLinhaLogSafeTrace(&log, QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 9350"),
                            QColor(Qt::black));
  AdicionaLinhaLogSafeTrace(&log, QStringLiteral("Envio do XML Concluído!"), QColor(0, 128, 0));
  EXPECT_EQ(log.Lines().size(), 2);
  EXPECT_FALSE(log.lineBold(0));
  EXPECT_TRUE(log.lineBold(1));
  EXPECT_EQ(log.lineColor(1), QColor(0, 128, 0));
}

}  // namespace

int main(int argc, char** argv) {
  // Besides the log widget, the lookup of the library needs the application object, because it
  // starts from applicationDirPath.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
