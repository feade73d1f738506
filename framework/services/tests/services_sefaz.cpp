// The taxpayer-registry consultation against a stub middleware on 127.0.0.1.

#include "framework/services/U_SEFAZ.h"
#include "platform/net/testing/testcertificates.h"
#include "servicestest.h"

#include <QFile>

using namespace zorda::framework::services;
using namespace zorda::ui;

namespace {

const QString kPath = QStringLiteral("/ManagerAPIWeb/nfe/conscad");

QString bloco(const QString& cSit, const QString& ie, const QString& nome, const QString& extra = QString()) {
  return QStringLiteral("<infCad><IE>%1</IE><CNPJ>44555666000181</CNPJ><UF>SP</UF><cSit>%2</cSit><xNome>%3</xNome>%4"
                        "<xRegApur>NORMAL</xRegApur><CNAE>4722901</CNAE></infCad>")
      .arg(ie, cSit, nome, extra);
}

QByteArray resposta(const QString& cStat, const QString& blocos, const QString& motivo = QStringLiteral("Consulta+cadastro")) {
  return QStringLiteral("<retConsCad versao=\"2.00\"><infCons><cStat>%1</cStat><xMotivo>%2</xMotivo><UF>SP</UF>%3</infCons></retConsCad>")
      .arg(cStat, motivo, blocos)
      .toUtf8();
}

const QString kEnder = QStringLiteral(
    "<ender><xLgr>Rua+Jos%C3%A9+Bonif%C3%A1cio</xLgr><nro>120</nro><xCpl>Sala+2</xCpl><xBairro>Centro</xBairro>"
    "<cMun>3550308</cMun><xMun>-</xMun><CEP>01234567</CEP></ender>");

}  // namespace

class SefazTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    qputenv("ZORDA_CONSCAD_READ_TIMEOUT_MS", "12000");
    host.execute(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                                "EDOC_USUARIO, EDOC_SENHA) VALUES (1, ' 127.0.0.1 ', %1, 'G1 & G2', 'manager', 's3nha:x')")
                     .arg(stub.port()));
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
                                "VALUES (1, 1, 'SÃO PAULO', 'SP', 3550308)"));
    sefaz = create<TF_SEFAZ>(&app);
  }
  StubHttpServer stub;
  TF_SEFAZ* sefaz = nullptr;
};

TEST_F(SefazTest, OneRegistrationIsParsedCachedAndTheRequestCarriesHeadersAndEncodedValues) {
  ScriptedMessages script;
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"),
                                                         bloco(QStringLiteral("1"), QStringLiteral("123456789"),
                                                               QStringLiteral("A%C3%A7ougue+S%C3%A3o+Jo%C3%A3o"),
                                                               QStringLiteral("<xFant>Boi+Bom</xFant>") + kEnder))));
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44.555.666/0001-81"), QStringLiteral("SP")), 0);
  const TXMLCadastro& c = sefaz->XMLCadastro;
  EXPECT_EQ(c.SituacaoRetorno, QStringLiteral("111"));
  EXPECT_EQ(c.SituacaoCadastro, QStringLiteral("1"));
  EXPECT_EQ(c.Nome, QStringLiteral("Açougue São João"));
  EXPECT_EQ(c.Fantasia, QStringLiteral("Boi Bom"));
  EXPECT_EQ(c.Endereco, QStringLiteral("Rua José Bonifácio, Sala 2"));
  EXPECT_EQ(c.Numero, QStringLiteral("120"));
  EXPECT_EQ(c.Cidade, QStringLiteral("SÃO PAULO")) << "xMun '-' takes the city of cMun in that state";
  EXPECT_EQ(c.CEP, QStringLiteral("01234-567"));
  EXPECT_EQ(c.IE, QStringLiteral("123456789"));
  EXPECT_EQ(c.RegimeApuracao, QStringLiteral("NORMAL"));
  EXPECT_EQ(c.CNAE, QStringLiteral("4722901"));
  EXPECT_EQ(sefaz->R_endereco1->text(), QStringLiteral("Rua José Bonifácio, Sala 2 120 Centro SÃO PAULO-SP"));

  ASSERT_EQ(stub.requestCount(), 1);
  const auto r = stub.lastRequest();
  EXPECT_EQ(r.method, QByteArray("GET"));
  EXPECT_EQ(r.path, kPath);
  EXPECT_EQ(r.queryValue(QStringLiteral("grupo")), QStringLiteral("G1 & G2"));
  EXPECT_EQ(r.queryValue(QStringLiteral("cnpj")), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(r.queryValue(QStringLiteral("CNPJConsCad")), QStringLiteral("44.555.666/0001-81"));
  EXPECT_EQ(r.queryValue(QStringLiteral("UF")), QStringLiteral("SP"));
  EXPECT_EQ(r.header("encode"), QByteArray("true"));
  EXPECT_EQ(r.header("cnpj"), QByteArray("11.222.333/0001-81"));
  EXPECT_EQ(r.header("grupo"), QByteArray("G1 & G2"));
  EXPECT_EQ(r.header("Authorization"), QByteArray("Basic ") + QByteArray("manager:s3nha:x").toBase64());
  EXPECT_FALSE(r.hasHeader("Cookie"));

  // Within a day: the cached answer, no call.
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44.555.666/0001-81"), QStringLiteral("SP")), 0);
  EXPECT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(sefaz->XMLCadastro.Nome, QStringLiteral("Açougue São João"));
  // Another state is another consultation.
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44.555.666/0001-81"), QStringLiteral("MG")), 0);
  EXPECT_EQ(stub.requestCount(), 2);
  // After 24 hours: called again, the row replaced.
  host.execute(QStringLiteral("UPDATE ZORDA.CACHE_CADASTRO SET DATA = SYSDATE - 1.5 WHERE UF = 'SP'"));
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44.555.666/0001-81"), QStringLiteral("SP")), 0);
  EXPECT_EQ(stub.requestCount(), 3);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CACHE_CADASTRO WHERE UF = 'SP'")), 1);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CACHE_CADASTRO WHERE UF = 'SP' AND DATA >= SYSDATE - 1")), 1);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(SefazTest, ACachedRowWithoutStatusIsIgnored) {
  ScriptedMessages script;
  host.execute(QStringLiteral("INSERT INTO ZORDA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES ('44555666000181', 'SP', '<retConsCad/>')"));
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), bloco(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("X")))));
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44555666000181"), QStringLiteral("SP")), 1) << "registered, not enabled";
  EXPECT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(sefaz->XMLCadastro.CEP, QString()) << "an empty CEP stays empty";
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(SefazTest, SeveralRegistrationsPickTheEnabledOneOrTheClientsIEOrTheLast) {
  ScriptedMessages script;
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, CGC, INSCRICAO_ESTADUAL, UF, TIPO_PESSOA) "
                              "VALUES (10, '44.555.666/0001-81', '222.222.222', 'SP', 'J')"));
  const QString pad = QStringLiteral("<xCpl>") + QString(1500, QLatin1Char('x')) + QStringLiteral("</xCpl>");
  const QString ender = QStringLiteral("<ender><xLgr>Rua+%1</xLgr><nro>%1</nro><xMun>Campinas</xMun><CEP>1300000%1</CEP>") + pad +
                        QStringLiteral("</ender>");
  struct Case {
    QStringList cSit, ie;
    int expected;
    QString nome;
  } cases[] = {
      {{"0", "1", "0"}, {"111", "333", "444"}, 0, "B2"},       // the enabled one
      {{"0", "0", "0"}, {"111", "333", "444"}, 1, "B3"},       // none enabled, no IE: the last
      {{"0", "0", "1"}, {"111", "222222222", "444"}, 1, "B2"}, // the client's own IE stops the walk
  };
  for (const Case& k : cases) {
    host.execute(QStringLiteral("DELETE ZORDA.CACHE_CADASTRO"));
    QString blocos;
    for (int i = 0; i < 3; ++i)
      blocos += bloco(k.cSit[i], k.ie[i], QStringLiteral("B%1").arg(i + 1),
                      (i == 0 ? QStringLiteral("<xFant>Fantasia+1</xFant>") : QString()) + ender.arg(i + 1));
    const QByteArray body = resposta(QStringLiteral("112"), blocos);
    ASSERT_GT(body.size(), 4000);
    stub.setAnswer(kPath, StubAnswer::xml(200, body));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44555666000181"), QStringLiteral("SP")), k.expected) << k.nome.toStdString();
    EXPECT_EQ(sefaz->XMLCadastro.Nome, k.nome);
    EXPECT_EQ(sefaz->XMLCadastro.Fantasia, QString()) << "a block without xFant empties it";
    EXPECT_EQ(sefaz->XMLCadastro.CEP, QStringLiteral("13000-00") + k.nome.right(1));
    EXPECT_EQ(sefaz->XMLCadastro.Cidade, QStringLiteral("Campinas"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CACHE_CADASTRO")), 0) << "answers over 4000 characters are not cached";
  }
  EXPECT_EQ(stub.requestCount(), 3);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(SefazTest, OnlyAnswersOfAtMost4000CharactersAreCached) {
  for (const int size : {3999, 4000, 4001, 9000}) {
    ScriptedMessages script;
    host.execute(QStringLiteral("DELETE ZORDA.CACHE_CADASTRO"));
    const QByteArray base = resposta(QStringLiteral("111"), bloco(QStringLiteral("1"), "1", QStringLiteral("X")));
    QByteArray body = base;
    body.insert(body.indexOf("</retConsCad>"), QByteArray(size - base.size(), ' '));
    ASSERT_EQ(body.size(), size);
    stub.setAnswer(kPath, StubAnswer::xml(200, body));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44555666000181"), QStringLiteral("SP")), 0) << size << ": used either way";
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CACHE_CADASTRO")), size <= 4000 ? 1 : 0) << size;
    EXPECT_EQ(script.verify(), QString());
  }
}

TEST_F(SefazTest, AnyOtherRegistryStatusIsNotConsulted) {
  ScriptedMessages script;
  for (const char* stat : {"108", "109", "215", "258", "656", "999"}) {
    stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QString::fromLatin1(stat), QString(), QStringLiteral("Rejeicao"))));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44555666000181"), QStringLiteral("SP")), 9) << stat;
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CACHE_CADASTRO")), 0) << stat;  // asked again next time
  }
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("264"), QString(), QStringLiteral("Rejeicao"))));
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("12345678909"), QStringLiteral("SP")), -1);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(SefazTest, NoRegisteredTaxpayerIsMinusOne) {
  ScriptedMessages script;
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("259"), QString(), QStringLiteral("Rejeicao"))));
  EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44555666000181"), QStringLiteral("SP")), -1);
  EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, QStringLiteral("259"));
  EXPECT_EQ(sefaz->XMLCadastro.Nome, QString());
  EXPECT_EQ(sefaz->LProgresso->Caption(), QStringLiteral("Retorno: 259 - Rejeicao"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(SefazTest, EveryFailureIsNotConsultedNeverRegistered) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QString motivo;  // empty: not checked
    QString stat = QString();
  };
  const QString cnpj = QStringLiteral("44555666000181");
  quint16 deadPort = 0;
  {
    StubHttpServer dead;
    deadPort = dead.port();
  }
  Case cases[] = {
      {"http 500", [&] { stub.setAnswer(kPath, StubAnswer::text(500, "boom")); }, QStringLiteral("HTTP/1.1 500 Internal Server Error")},
      {"exception body",
       [&] { stub.setAnswer(kPath, StubAnswer::text(200, "EspdManNFeException|Certificado; vencido EXCEPTION")); },
       QStringLiteral("Certificado vencido ")},
      {"exception body with a status",
       [&] { stub.setAnswer(kPath, StubAnswer::text(200, "EXCEPTION: <cStat>999</cStat> falha")); },
       QStringLiteral(": <cStat>999</cStat> falha")},
      {"112 without infCad", [&] { stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("112"), QString()))); }, QString(),
       QStringLiteral("112")},
      {"no status", [&] { stub.setAnswer(kPath, StubAnswer::xml(200, "<html>proxy</html>")); }, QString()},
      {"refused",
       [&] { host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1").arg(deadPort)); },
       QStringLiteral("Socket Error # 10061\r\nConnection refused.")},
      {"read time-out",
       [&] {
         host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1").arg(stub.port()));
         qputenv("ZORDA_CONSCAD_READ_TIMEOUT_MS", "200");
         auto slow = StubAnswer::xml(200, resposta(QStringLiteral("111"), bloco(QStringLiteral("1"), "1", "X")));
         slow.delayMs = 3000;
         stub.setAnswer(kPath, slow);
       },
       QString()},
      {"no middleware settings",
       [&] {
         qputenv("ZORDA_CONSCAD_READ_TIMEOUT_MS", "12000");
         host.execute(QStringLiteral("DELETE ZORDA_NFE.PARAMETROS"));
       },
       QStringLiteral("Parametros NFE não configurado para a empresa")},
  };
  for (const Case& k : cases) {
    ScriptedMessages script;
    host.execute(QStringLiteral("DELETE ZORDA.CACHE_CADASTRO"));
    k.arrange();
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, cnpj, QStringLiteral("SP")), 9) << k.name;
    EXPECT_EQ(sefaz->XMLCadastro.SituacaoRetorno, k.stat) << k.name;
    if (!k.motivo.isEmpty()) {
      EXPECT_EQ(sefaz->XMLCadastro.MotivoRetorno, k.motivo) << k.name;
    }
    EXPECT_FALSE(sefaz->XMLCadastro.MotivoRetorno.contains(QStringLiteral("s3nha"))) << k.name;
    if (k.stat.isEmpty()) {  // the registry's own odd answer may be kept, never a failure to get one
      EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CACHE_CADASTRO")), 0) << k.name << ": a failure is not cached";
    }
    EXPECT_EQ(script.verify(), QString()) << k.name;
  }
}

TEST_F(SefazTest, CacheFailuresAreNotConsulted) {
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), bloco(QStringLiteral("1"), "1", "X"))));
  {
    ScriptedMessages script;  // the write fails: a document longer than the column
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QString(30, QLatin1Char('9')), QStringLiteral("SP")), 9);
    EXPECT_TRUE(sefaz->XMLCadastro.MotivoRetorno.startsWith(QStringLiteral("ORA-"))) << sefaz->XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;  // the read fails
    host.execute(QStringLiteral("DROP TABLE ZORDA.CACHE_CADASTRO"));
    script.expectMessage(QStringLiteral("Conexão com eDoc falhou"));
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44555666000181"), QStringLiteral("SP")), 9);
    EXPECT_EQ(script.verify(), QString());
  }
}

TEST_F(SefazTest, AnHttpsMiddlewareIsCalledOverTlsWithItsCertificateVerified) {
  StubHttpServer secure;
  secure.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), bloco(QStringLiteral("1"), "1", QStringLiteral("X")))));
  host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_HOST = 'https://127.0.0.1', EDOC_PORTA = %1").arg(secure.port()));
  const QString ca = dir.filePath(QStringLiteral("ca.pem"));
  {
    QFile f(ca);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zorda::net::testing::testCaCertificate().toPem());
  }
  struct Case {
    const char* name;
    QSslCertificate certificate;
    bool trustCa;
    int expected;
  } cases[] = {
      {"trusted", zorda::net::testing::testServerCertificate(), true, 0},
      {"unknown authority", zorda::net::testing::testServerCertificate(), false, 9},
      {"another host's certificate", zorda::net::testing::testWrongHostCertificate(), true, 9},
  };
  for (const Case& k : cases) {
    ScriptedMessages script;
    host.execute(QStringLiteral("DELETE ZORDA.CACHE_CADASTRO"));
    secure.useTls(k.certificate, zorda::net::testing::testServerKey());
    secure.clearRequests();
    if (k.trustCa)
      qputenv("ZORDA_SERVICES_CA_FILE", ca.toUtf8());
    else
      qunsetenv("ZORDA_SERVICES_CA_FILE");
    EXPECT_EQ(sefaz->ConsultaCNPJ(1, QStringLiteral("44555666000181"), QStringLiteral("SP")), k.expected) << k.name;
    EXPECT_EQ(secure.requestCount(), k.expected == 0 ? 1 : 0) << k.name << ": nothing reaches a peer that is not proven";
    EXPECT_FALSE(sefaz->XMLCadastro.MotivoRetorno.contains(QStringLiteral("s3nha"))) << k.name;
    EXPECT_EQ(script.verify(), QString()) << k.name;
  }
  qunsetenv("ZORDA_SERVICES_CA_FILE");
}

// ---------------------------------------------------------------- the dialog

namespace {
QByteArray cepResposta(const QString& itens) {
  return QStringLiteral(
             "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:NS1=\"urn:ActionWebService\" "
             "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>"
             "<NS2:ConsultaCepResponse xmlns:NS2=\"urn:U_QBZ-IQBZCep\"><return xsi:type=\"SOAP-ENC:Array\">%1</return>"
             "</NS2:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>")
      .arg(itens)
      .toUtf8();
}
}  // namespace

TEST_F(SefazTest, DialogClosedBeforeConsultingIsNotRegistered) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_SEFAZ"), [](TForm& f) {
    auto& s = static_cast<TF_SEFAZ&>(f);
    EXPECT_EQ(s.LTipoDocumento->Caption(), QStringLiteral("CNPJ"));
    EXPECT_EQ(s.edDocumento->Text(), QStringLiteral("44555666000181"));
    EXPECT_FALSE(s.Panel1->isVisible());
    s.Close();
  });
  sefaz->_Resultado = 0;
  EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, QStringLiteral("44555666000181")), -1);
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(SefazTest, DialogOffersTheServicesAddressForTheCep) {
  qputenv("ZORDA_CEP_SERVER", stub.url(QStringLiteral("/")).toString().toUtf8());
  stub.setAnswer(QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep"),
                 StubAnswer::xml(200, cepResposta(QStringLiteral(
                                          "<item xsi:type=\"NS1:CepStruct\"><cod_munic>3550308</cod_munic><cep>01234567</cep>"
                                          "<endereco>RUA JOSE BONIFACIO</endereco><uf>SP</uf><nome_munic>SÃO PAULO</nome_munic>"
                                          "<bairro>SÉ</bairro></item>"))));
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"),
                                                         bloco(QStringLiteral("1"), "1", QStringLiteral("Acougue"), kEnder))));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_SEFAZ"), [&](TForm& f) {
    auto& s = static_cast<TF_SEFAZ&>(f);
    s.cmbUF->setText(QStringLiteral("SP"));
    s.cxButton1->Click();
    EXPECT_TRUE(s.Panel1->isVisible());
    EXPECT_EQ(s.LProgresso->Caption(), QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
    EXPECT_EQ(s.R_endereco2->text(), QStringLiteral("RUA JOSE BONIFACIO SÉ SÃO PAULO-SP"));
    s.R_endereco2->setChecked(true);
    s.b_confirmar->Click();
  });
  EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, QStringLiteral("44555666000181")), 0);
  EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("RUA JOSE BONIFACIO"));
  EXPECT_EQ(sefaz->XMLCadastro.Bairro, QStringLiteral("SÉ"));
  EXPECT_EQ(sefaz->XMLCadastro.Numero, QString());
  EXPECT_EQ(script.verify(), QString());
  qunsetenv("ZORDA_CEP_SERVER");
}

TEST_F(SefazTest, DialogAsksToRetryWhenNothingWasConsulted) {
  stub.setAnswer(kPath, StubAnswer::text(503, ""));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_SEFAZ"), [&](TForm& f) {
    auto& s = static_cast<TF_SEFAZ&>(f);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja efetuar nova consulta?"), mrYes);
    s.cxButton1->Click();
    EXPECT_EQ(s.ModalResult(), 0) << "Yes stays in the dialog";
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja efetuar nova consulta?"), mrNo);
    s.cxButton1->Click();
  });
  EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, QStringLiteral("44555666000181")), 9);
  EXPECT_EQ(script.verify(), QString());
}

SERVICES_TEST_MAIN
