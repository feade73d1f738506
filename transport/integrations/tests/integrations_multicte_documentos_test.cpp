// The carrier's documents of a load at the "Multi CTe" screen: the CT-e and MDF-e searches against a
// stub platform on 127.0.0.1 (what each stores, what the log keeps), and the four document buttons
// with their merged PDF handed to a recording launcher.
#include "edoc/testing/stubmanageredoc.h"
#include "framework/tests/librarytest.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/pdfmerge.h"
#include "platform/ui/scripted.h"
#include "transport/contracts/testing/stubcargasserver.h"
#include "transport/integrations/U_MultiCTe.h"
#include "transport/integrations/U_MultiCTe_Documentos.h"

#include <QApplication>
#include <QFileInfo>

using namespace zorda::transport::integrations;
using zorda::transport::contracts::testing::StubCargasServer;
using zorda::ui::ScriptedMessages;

namespace {

const QByteArray kCTe = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\"";
const QByteArray kMDFe = "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.MDFe\"";

// One CT-e of the page, members in wire order; an empty protocol or situation is left out.
QByteArray cte(const QByteArray& pedido, int numero, const QByteArray& situacao, const QByteArray& pdf,
               const QByteArray& data = "20/12/2026 08:00:00") {
  const QByteArray n = QByteArray::number(numero);
  return "<b:CTe><b:Chave>CHAVE" + n + "</b:Chave><b:DataEmissao>" + data + "</b:DataEmissao><b:Numero>" + n +
         "</b:Numero><b:PDF>" + pdf.toBase64() + "</b:PDF>" +
         (pedido.isEmpty() ? QByteArray()
                           : "<b:ProtocolosDePedidos xmlns:e=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
                             "<e:int>" + pedido + "</e:int></b:ProtocolosDePedidos>") +
         "<b:Serie>1</b:Serie>" +
         (situacao.isEmpty() ? QByteArray() : "<b:SituacaoCTeSefaz>" + situacao + "</b:SituacaoCTeSefaz>") +
         "<b:XML>&lt;cteProc versao=\"4.00\"/&gt;</b:XML></b:CTe>";
}

QByteArray pagina(const QByteArray& ns, const QByteArray& itens, int total) {
  return "<a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto><a:Itens " + ns + ">" + itens +
         "</a:Itens><a:NumeroTotalDeRegistro>" + QByteArray::number(total) + "</a:NumeroTotalDeRegistro></a:Objeto>";
}

class MultiCTeDocumentos : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    stub.alsoServe("/SGT.WebService/CTe.svc");
    stub.alsoServe("/SGT.WebService/MDFe.svc");
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, TIPO_PESSOA) VALUES (1, 'Frigo', '1', 'J')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN) VALUES (7, 'MULTI CTE', '" +
                 stub.http().url("/SGT.WebService").toString() + "', 'segredo')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (73, 7, 'BuscarCTesPorCarga')");
    host.execute("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) "
                 "VALUES (74, 7, 'BuscarMDFesPorCarga')");
    host.execute("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_FILIAL_INTEG_MULTI_CTE, "
                 "ID_INTEGRACAO_API_MULTI_CTE) VALUES (1, 12, 7)");
    for (int p : {11, 12, 13})
      host.execute(QString("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, "
                           "INTEGRADO, PROTOCOLO_INTEGRACAO, PROTOCOLO_INTEGRACAO_CARGA, CTE_LOG_ERROS) VALUES "
                           "(%1, 9001, %1, 1, %2, 700, 'antes')")
                       .arg(p)
                       .arg(7100 + p));
    api = std::make_unique<TMultiCTeAPI>(&dm->Database1, [this](const QString& t, const QColor& c) {
      linhas << (c == QColor(Qt::black) ? QString() : c == QColor(Qt::red) ? "[vermelho] " : "[verde] ") + t;
    });
    api->AbreDadosAPI(1);
    docs = std::make_unique<TMultiCTeDocumentos>(*api, &dm->Database1, [this](const QString& t, const QColor& c) {
      linhas << (c == QColor(Qt::black) ? QString() : "[verde] ") + t;
    });
  }
  QStringList linhasDe(const QString& sql) {
    zorda::data::Query q(&host);
    q.sql().setText(sql);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
      out << q.field(0).asString();
    return out;
  }

  StubCargasServer stub;
  std::unique_ptr<TMultiCTeAPI> api;
  std::unique_ptr<TMultiCTeDocumentos> docs;
  QStringList linhas;
};

TEST_F(MultiCTeDocumentos, CTeSearchFillsTheOrdersRows) {
  // Order 7111 twice (the second wins), 7112 without situation, one without order protocol, and a
  // total larger than the entries sent.
  stub.setResult("BuscarCTesPorCarga",
                 pagina(kCTe,
                        cte("7111", 901, "Rejeitada", "%PDF primeiro") + cte("7111", 902, "Autorizada", "%PDF segundo") +
                            cte("7112", 903, "", "%PDF sem situacao", "2026-12-19T23:10:00") +
                            cte("", 904, "Autorizada", "%PDF sem pedido"),
                        10));
  docs->BuscaCTesPorCarga(9001, 700, 3);
  EXPECT_EQ(linhasDe("SELECT ID_ITEM_MULTICTE || ':' || NVL(TO_CHAR(CTE_NUMERO), '-') || ':' || NVL(TO_CHAR(CTE_SERIE), '-')"
                     " || ':' || NVL(CTE_CHAVE_ACESSO, '-') || ':' || NVL(TO_CHAR(CTE_DATA_EMISSAO, 'DD/MM/YYYY HH24:MI'), '-')"
                     " || ':' || NVL(CTE_SITUACAO, '-') || ':' || NVL(CTE_LOG_ERROS, '-') FROM ZORDA_VEN.ITEM_MULTICTE"
                     " ORDER BY 1"),
            QStringList({"11:902:1:CHAVE902:20/12/2026 00:00:A:antes", "12:903:1:CHAVE903:19/12/2026 00:00:-:antes",
                         "13:-:-:-:-:-:antes"}));
  zorda::data::Query q(&host);
  q.sql().setText("SELECT CTE_PDF, CTE_XML FROM ZORDA_VEN.ITEM_MULTICTE WHERE ID_ITEM_MULTICTE = 11");
  q.open();
  EXPECT_EQ(q.field(0).asBytes(), QByteArray("%PDF segundo"));
  EXPECT_EQ(q.field(1).asString(), "<cteProc versao=\"4.00\"/>");
  // The search as sent: the load's protocol, every document, from 0, as many as invoices.
  ASSERT_EQ(stub.requests().size(), 1);
  const QByteArray corpo = stub.requests().at(0).body;
  EXPECT_EQ(stub.requests().at(0).path, "/SGT.WebService/CTe.svc");
  EXPECT_TRUE(corpo.contains(":protocoloIntegracaoCarga>700</")) << corpo.constData();
  EXPECT_TRUE(corpo.contains(":tipoDocumentoRetorno>Todos</"));
  EXPECT_TRUE(corpo.contains(":inicio>0</"));
  EXPECT_TRUE(corpo.contains(":limite>3</"));
  EXPECT_EQ(linhas, QStringList({"Iniciando Busca de CTEs por Carga.", " ",
                                 "[verde] Busca de CTEs por Carga realizada com sucesso!", " "}));
  // Logged concluded without the reply, which carries the files.
  EXPECT_EQ(scalar("SELECT SITUACAO || '|' || JSON_RETORNO || '|' || MENSAGEM_RETORNO || '|' || IDENTIFICADOR FROM "
                   "ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 73"),
            QString::fromUtf8("Integração Concluída| |200 - Integração realizada com sucesso!|BuscarCTesPorCarga: "
                              "Romaneio(9001) Protocolo Integracao (700)"));
  EXPECT_TRUE(api->FXMLResponse.isEmpty());
}

TEST_F(MultiCTeDocumentos, TheTotalLimitsTheEntriesRead) {
  stub.setResult("BuscarCTesPorCarga", pagina(kCTe, cte("7111", 901, "Autorizada", "a") + cte("7112", 902, "Autorizada", "b"), 1));
  docs->BuscaCTesPorCarga(9001, 700, 3);
  EXPECT_EQ(linhasDe("SELECT NVL(TO_CHAR(CTE_NUMERO), '-') FROM ZORDA_VEN.ITEM_MULTICTE ORDER BY ID_ITEM_MULTICTE"),
            QStringList({"901", "-", "-"}));
}

// An emission date in neither of the platform's forms (ISO 8601, "dd/MM/yyyy hh:mm:ss") fails the
// search after its log row and success line; the order's row keeps what it had.
TEST_F(MultiCTeDocumentos, AnEmissionDateInNeitherFormFailsTheSearch) {
  stub.setResult("BuscarCTesPorCarga", pagina(kCTe, cte("7111", 901, "Autorizada", "a", "20.12.2026 08:00"), 1));
  try {
    docs->BuscaCTesPorCarga(9001, 700, 3);
    FAIL() << "no failure";
  } catch (const EMultiCTe& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("'20.12.2026 08:00' não é uma data e hora válida"));
  }
  EXPECT_EQ(linhas, QStringList({"Iniciando Busca de CTEs por Carga.", " ",
                                 "[verde] Busca de CTEs por Carga realizada com sucesso!", " "}));
  EXPECT_EQ(scalar("SELECT SITUACAO FROM ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 73"),
            QString::fromUtf8("Integração Concluída"));
  EXPECT_EQ(scalar("SELECT COUNT(CTE_NUMERO) || COUNT(CTE_SITUACAO) FROM ZORDA_VEN.ITEM_MULTICTE"), "00");
}

TEST_F(MultiCTeDocumentos, RefusedSearchIsLoggedPendingAndRaised) {
  stub.setResult("BuscarCTesPorCarga", "<a:CodigoMensagem>300</a:CodigoMensagem><a:Mensagem>Carga sem CTe</a:Mensagem>");
  try {
    docs->BuscaCTesPorCarga(9001, 700, 3);
    FAIL() << "no refusal";
  } catch (const EMultiCTe& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("Código Retorno: 300 Mensagem: Carga sem CTe"));
  }
  EXPECT_EQ(scalar("SELECT SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || MENSAGEM_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG"),
            QString::fromUtf8("Integração Pendente|1|300 - Carga sem CTe"));
  // The refused reply is kept in the log.
  EXPECT_TRUE(scalar("SELECT JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG").contains("Carga sem CTe"));
  EXPECT_EQ(scalar("SELECT COUNT(CTE_NUMERO) FROM ZORDA_VEN.ITEM_MULTICTE"), "0");
}

TEST_F(MultiCTeDocumentos, MDFeFillsEveryRecordOfTheLoadsProtocol) {
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
               "SITUACAO_CARGA_MULTICTE, MOTIVO_CANCELAMENTO) VALUES (1, 9001, 700, 'AgNFe', 'fica')");
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO) "
               "VALUES (2, 9001, 700)");
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO) "
               "VALUES (3, 9002, 800)");
  auto mdfe = [](int numero, const QByteArray& status) {
    return "<b:MDFe><b:Chave>M" + QByteArray::number(numero) + "</b:Chave><b:DataEmissao>20/12/2026 08:30:00</b:DataEmissao>"
           "<b:Numero>" + QByteArray::number(numero) + "</b:Numero><b:PDF>" + QByteArray("%PDF mdfe").toBase64() +
           "</b:PDF><b:Serie>2</b:Serie>" + (status.isEmpty() ? QByteArray() : "<b:StatusMDFe>" + status + "</b:StatusMDFe>") +
           "</b:MDFe>";
  };
  const struct {
    QByteArray itens;
    const char* esperado;
  } cases[] = {
      {mdfe(501, "Autorizado"), "1:501:2:M501:20/12/2026:A:AgNFe:fica"},
      {mdfe(501, "Encerrado") + mdfe(502, "Rejeicao"), "1:502:2:M502:20/12/2026:D:AgNFe:fica"},
      {mdfe(503, ""), "1:503:2:M503:20/12/2026:-:AgNFe:fica"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.esperado);
    stub.setResult("BuscarMDFesPorCarga", pagina(kMDFe, c.itens, 2));
    docs->BuscaMDFesPorCarga(9001, 700, 3);
    const QStringList rows = linhasDe(
        "SELECT ID_ROMANEIO_MULTICTE || ':' || NVL(TO_CHAR(MDFE_NUMERO), '-') || ':' || NVL(TO_CHAR(MDFE_SERIE), '-') || ':' ||"
        " NVL(MDFE_CHAVE_ACESSO, '-') || ':' || NVL(TO_CHAR(MDFE_DATA_EMISSAO, 'DD/MM/YYYY'), '-') || ':' ||"
        " NVL(MDFE_SITUACAO, '-') || ':' || NVL(SITUACAO_CARGA_MULTICTE, '-') || ':' || NVL(MOTIVO_CANCELAMENTO, '-')"
        " FROM ZORDA_VEN.ROMANEIO_MULTICTE ORDER BY 1");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0), c.esperado);
    EXPECT_EQ(rows.at(1).section(':', 1, 5), QString(c.esperado).section(':', 1, 5));
    EXPECT_EQ(rows.at(2), "3:-:-:-:-:-:-:-");
  }
  EXPECT_TRUE(stub.requests().last().body.contains(":tipoDocumentoRetorno>PDF</"));
  EXPECT_EQ(scalar("SELECT COUNT(*) || JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 74"), "3 ");
}

TEST_F(MultiCTeDocumentos, LetterMaps) {
  const struct {
    const char* valor;
    const char* letra;
  } ctes[] = {{"Autorizada", "A"}, {"Cancelada", "C"}, {"Inutilizada", "C"}, {"AnuladoGerencialmente", "C"},
              {"Denegada", "G"}, {"Rejeitada", "R"}, {"Anulado", "R"}, {"Pendente", "P"}, {"ContingenciaFSDA", "P"},
              {"AguardandoNFSe", "P"}, {"Enviada", "T"}, {"EmDigitacao", "I"}, {"Outra", ""}};
  for (const auto& c : ctes)
    EXPECT_EQ(SituacaoCTe(c.valor), c.letra) << c.valor;
  const struct {
    const char* valor;
    const char* letra;
  } mdfes[] = {{"Autorizado", "A"}, {"Encerrado", "A"}, {"EmDigitacao", "D"}, {"Rejeicao", "D"}, {"Cancelado", "C"},
               {"Todos", "P"}, {"EventoInclusaoMotoristaEnviado", "P"}, {"Outro", ""}};
  for (const auto& c : mdfes)
    EXPECT_EQ(SituacaoMDFe(c.valor), c.letra) << c.valor;
}

// The document buttons on the screen.
class MultiCTeDocumentosTela : public MultiCTeDocumentos {
 protected:
  void SetUp() override {
    MultiCTeDocumentos::SetUp();
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (9001, 1, 'ABC1D23')");
    host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
                 "SITUACAO_CARGA_MULTICTE, MDFE_NUMERO, MDFE_SITUACAO) VALUES (5, 9001, 700, 'AgNFe', 501, 'A')");
    for (int n : {1, 2, 3}) {
      host.execute(QString("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, NUMERO_PEDIDO, "
                           "ORDEM_CARREGAMENTO) VALUES (%1, 9001, %1, %2)").arg(10 + n).arg(n));
      host.execute(QString("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, "
                           "TIPO_DEST) VALUES (%1, 1, 'A', %2, 'J')").arg(100 + n).arg(n));
      host.execute(QString("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, "
                           "CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (%1, %2, 9001, 1, %1)").arg(100 + n).arg(10 + n));
    }
    // Order 11 with CT-e 123 and its PDF, 12 with a CT-e without number, 13 with a CT-e without PDF.
    const QByteArray pdf = zorda::edoc::testing::StubManagerEdoc::pdfMinimo();
    zorda::data::Query q(&host);
    q.sql().setText("UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_NUMERO = :N, CTE_SITUACAO = 'A', CTE_PDF = :P "
                    "WHERE ID_ITEM_MULTICTE = :ID");
    const struct {
      int id;
      QVariant numero;
      QVariant arquivo;
    } itens[] = {{11, 123, pdf}, {12, QVariant(), pdf}, {13, 125, QVariant()}};
    for (const auto& i : itens) {
      q.paramByName("N").setDataType(zorda::data::FieldType::Integer);
      if (i.numero.isValid()) q.paramByName("N").setAsInteger(i.numero.toInt()); else q.paramByName("N").clear();
      q.paramByName("P").setDataType(zorda::data::FieldType::Blob);
      if (i.arquivo.isValid()) q.paramByName("P").setAsBlob(i.arquivo.toByteArray()); else q.paramByName("P").clear();
      q.paramByName("ID").setAsInteger(i.id);
      q.execSql();
    }
    q.sql().setText("UPDATE ZORDA_VEN.ROMANEIO_MULTICTE SET MDFE_PDF = :P WHERE ID_ROMANEIO_MULTICTE = 5");
    q.paramByName("P").setAsBlob(pdf + "\n");
    q.execSql();
    tela = zorda::ui::create<TF_MultiCTe>(&app);
    tela->setSequencialRomaneio(9001);
    tela->FormShow(tela);
  }
  void TearDown() override {
    tela->Free();
    MultiCTeDocumentos::TearDown();
  }
  void marca(const QString& marcas) {
    for (int r = 0; r < marcas.size(); ++r)
      if ((tela->cxGridNotasFiscais->rowValue(r, "SEL").toInt() == 1) != (marcas.at(r) == '1'))
        tela->cxGridNotasFiscais->toggleCheck(r, tela->cxGridNotasFiscais->columnOfField("SEL"));
  }
  QStringList vermelhas() const {
    QStringList out;
    const QStringList l = tela->RichProgresso->Lines();
    for (int i = 0; i < l.size(); ++i)
      if (tela->RichProgresso->lineColor(i) == QColor(Qt::red))
        out << l.at(i);
    return out;
  }
  TF_MultiCTe* tela = nullptr;
};

TEST_F(MultiCTeDocumentosTela, NothingTickedIsRefused) {
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages script;
  marca("000");
  tela->btnVisualizaCTe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vermelhas(), QStringList({"Erro ao Visualizar CTe. (",
                                      QString::fromUtf8("Não foi selecionado nenhum CTe para está operação. Por favor "
                                                        "selecione ao menos um CTe"),
                                      ")"}));
  EXPECT_TRUE(launcher.requests.isEmpty());
}

TEST_F(MultiCTeDocumentosTela, TickedCTeAreMergedAndPrinted) {
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages script;
  // The row without number and the one without PDF add no file.
  marca("111");
  tela->btnImprimeCTe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vermelhas(), QStringList());
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests.at(0).verb, "print");
  EXPECT_EQ(QFileInfo(launcher.requests.at(0).fileName).fileName(), "Merge.pdf");
  EXPECT_EQ(zorda::printing::PdfMerge::pageCount(launcher.requests.at(0).fileName), 1);
  const QString cte = QFileInfo(launcher.requests.at(0).fileName).path() + "/CTe_123.PDF";
  EXPECT_TRUE(QFileInfo::exists(cte));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(launcher.requests.at(0).fileName).path() + "/CTe_125.PDF"));
  // Only the row without PDF ticked: no file at all.
  marca("001");
  tela->btnVisualizaCTe->Click();
  EXPECT_EQ(vermelhas(), QStringList({"Erro ao Visualizar CTe. (", "Nenhum arquivo pdf foi gerado.", ")"}));
  EXPECT_EQ(launcher.requests.size(), 1);
}

TEST_F(MultiCTeDocumentosTela, MDFeIgnoresTheTicks) {
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages script;
  marca("000");
  tela->btnVisualizaMDFe->Click();
  marca("111");
  tela->btnImprimeMDFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vermelhas(), QStringList());
  ASSERT_EQ(launcher.requests.size(), 2);
  EXPECT_EQ(launcher.requests.at(0).verb, "open");
  EXPECT_EQ(launcher.requests.at(1).verb, "print");
  EXPECT_EQ(zorda::printing::PdfMerge::pageCount(launcher.requests.at(1).fileName), 1);
  EXPECT_TRUE(QFileInfo::exists(QFileInfo(launcher.requests.at(1).fileName).path() + "/MDFe_501.PDF"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
