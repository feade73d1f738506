// The postal-code lookup against a stub SOAP 1.1 RPC/encoded service on 127.0.0.1, and the
// registry dialog's comparison with the service's address.

#include "framework/services/U_CEP.h"
#include "framework/services/U_SEFAZ.h"
#include "platform/net/xmldocument.h"
#include "servicestest.h"

#include <QTest>

using namespace zorda::framework::services;
using namespace zorda::ui;

namespace {

const QString kSoapPath = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep");
const QString kConscad = QStringLiteral("/ManagerAPIWeb/nfe/conscad");

QString item(const QString& cep, const QString& endereco, const QString& munic, const QString& codMunic = QStringLiteral("3509502"),
             const QString& uf = QStringLiteral("SP"), const QString& bairro = QStringLiteral("CENTRO")) {
  return QStringLiteral(
             "<item xsi:type=\"NS1:CepStruct\"><cod_munic xsi:type=\"xsd:string\">%1</cod_munic><cep xsi:type=\"xsd:string\">%2</cep>"
             "<endereco xsi:type=\"xsd:string\">%3</endereco><uf xsi:type=\"xsd:string\">%4</uf>"
             "<nome_munic xsi:type=\"xsd:string\">%5</nome_munic><bairro xsi:type=\"xsd:string\">%6</bairro></item>")
      .arg(codMunic, cep, endereco, uf, munic, bairro);
}

QByteArray envelope(const QString& operation, const QStringList& items) {
  return QStringLiteral(
             "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "xmlns:NS1=\"urn:ActionWebService\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
             "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
             "<NS2:%1Response xmlns:NS2=\"urn:U_QBZ-IQBZCep\"><return xsi:type=\"SOAP-ENC:Array\" "
             "SOAP-ENC:arrayType=\"NS1:CepStruct[%2]\">%3</return></NS2:%1Response></SOAP-ENV:Body></SOAP-ENV:Envelope>")
      .arg(operation)
      .arg(items.size())
      .arg(items.join(QString()))
      .toUtf8();
}

const QByteArray kFault =
    "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
    "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Hash de autenticacao invalido</faultstring>"
    "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";

// The parameters of the operation element of a request, as name -> (xsi:type, text).
struct Sent {
  QString operation, ns, encodingStyle;
  QList<std::tuple<QString, QString, QString>> params;
};

Sent parseRequest(const QByteArray& body) {
  const auto doc = zorda::net::XmlDocument::parse(body);
  Sent s;
  const zorda::net::XmlNode op = doc.root().child(QStringLiteral("Body")).elements().value(0);
  s.operation = op.name();
  s.ns = op.namespaceUri();
  s.encodingStyle =
      op.element().attributeNS(QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/"), QStringLiteral("encodingStyle"));
  for (const auto& p : op.elements())
    s.params.append({p.name(), p.element().attributeNS(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("type")),
                     p.text()});
  return s;
}

}  // namespace

class CepTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    qputenv("ZORDA_CEP_SERVER", stub.url(QStringLiteral("/")).toString().toUtf8());
    qputenv("ZORDA_CEP_HASH_AUT", "hash-da-instalacao");
    qputenv("ZORDA_CEP_INFO", "info & <id>");
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
                                "VALUES (500, 500, 'CAMPINAS', 'SP', 3509502)"));
    cep = create<TF_CEP>(&app);
  }
  void TearDown() override {
    qunsetenv("ZORDA_CEP_SERVER");
    qunsetenv("ZORDA_CEP_HASH_AUT");
    qunsetenv("ZORDA_CEP_INFO");
    ServicesTest::TearDown();
  }
  void answerCep(const QStringList& items) {
    stub.setAnswer(kSoapPath, StubAnswer::xml(200, envelope(QStringLiteral("ConsultaCep"), items)));
  }
  StubHttpServer stub;
  TF_CEP* cep = nullptr;
};

TEST_F(CepTest, MalformedCepsAreRefusedWithoutACall) {
  const char* ceps[] = {"13015904", "1301-5904", "130159-04", "13015-9040", "13015-90", "", "-13015904", "13015 904",
                        "130-15904"};
  for (const char* c : ceps) {
    cep->Dados.Endereco = QStringLiteral("intocado");
    EXPECT_EQ(cep->Consulta(QString::fromLatin1(c)), -1) << c;
    EXPECT_EQ(cep->Dados.Endereco, QStringLiteral("intocado")) << c;
  }
  EXPECT_EQ(stub.requestCount(), 0);
}

TEST_F(CepTest, AFoundCepFillsTheFirstAddressAndAddsOnlyTheMissingCepRow) {
  answerCep({item(QStringLiteral("13015904"), QStringLiteral("AVENIDA FRANCISCO GLICERIO"), QStringLiteral("CAMPINAS")),
             item(QStringLiteral("13015999"), QStringLiteral("OUTRA RUA"), QStringLiteral("OUTRA CIDADE"))});
  EXPECT_EQ(cep->Consulta(QStringLiteral("13015-904")), 0);
  const TDadosCEP& d = cep->Dados;
  EXPECT_EQ(d.IDCidade, 500);
  EXPECT_EQ(d.CodigoMunicipio, QStringLiteral("3509502"));
  EXPECT_EQ(d.CEP, QStringLiteral("13015-904"));
  EXPECT_EQ(d.Endereco, QStringLiteral("AVENIDA FRANCISCO GLICERIO"));
  EXPECT_EQ(d.UF, QStringLiteral("SP"));
  EXPECT_EQ(d.Municipio, QStringLiteral("CAMPINAS"));
  EXPECT_EQ(d.Bairro, QStringLiteral("CENTRO"));
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CIDADE")), 1) << "the city existed";
  EXPECT_EQ(scalar(QStringLiteral("SELECT LOGRADOURO || '|' || CODIGO_CIDADE || '|' || BAIRRO FROM ZORDA_FIN.CEP "
                                  "WHERE CEP = '13015-904'")),
            QStringLiteral("AVENIDA FRANCISCO GLICERIO|500|CENTRO"));

  // The request as the service expects it: SOAP 1.1, RPC/encoded, the action of the operation.
  ASSERT_EQ(stub.requestCount(), 1);
  const auto r = stub.lastRequest();
  EXPECT_EQ(r.method, QByteArray("POST"));
  EXPECT_EQ(r.path, kSoapPath);
  EXPECT_EQ(r.header("SOAPAction"), QByteArray("\"urn:U_QBZ-IQBZCep#ConsultaCep\""));
  EXPECT_TRUE(r.header("Content-Type").startsWith("text/xml; charset=utf-8")) << r.header("Content-Type").toStdString();
  const Sent s = parseRequest(r.body);
  EXPECT_EQ(s.operation, QStringLiteral("ConsultaCep"));
  EXPECT_EQ(s.ns, QStringLiteral("urn:U_QBZ-IQBZCep"));
  EXPECT_EQ(s.encodingStyle, QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/"));
  ASSERT_EQ(s.params.size(), 3);
  const QList<std::tuple<QString, QString, QString>> expected = {
      {QStringLiteral("pHashAut"), QStringLiteral("xsd:string"), QStringLiteral("hash-da-instalacao")},
      {QStringLiteral("cep"), QStringLiteral("xsd:string"), QStringLiteral("13015904")},
      {QStringLiteral("pInfo"), QStringLiteral("xsd:string"), QStringLiteral("info & <id>")}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(std::get<0>(s.params[i]), std::get<0>(expected[i]));
    EXPECT_TRUE(std::get<1>(s.params[i]).endsWith(QStringLiteral(":string"))) << std::get<1>(s.params[i]).toStdString();
    EXPECT_EQ(std::get<2>(s.params[i]), std::get<2>(expected[i]));
  }
  EXPECT_TRUE(r.body.contains("info &amp; &lt;id&gt;")) << "values are escaped in the envelope";

  // The same CEP again writes nothing more.
  EXPECT_EQ(cep->Consulta(QStringLiteral("13015-904")), 0);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CIDADE")), 1);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CEP")), 1);
}

TEST_F(CepTest, AnUnknownCityGetsItsOwnRowAndAnExistingCepRowIsKept) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) "
                              "VALUES ('13100-000', 'RUA ANTIGA', 500, 'VELHO')"));
  // Spelled differently from the table's "CAMPINAS": a second city row.
  answerCep({item(QStringLiteral("13100000"), QStringLiteral("RUA NOVA"), QStringLiteral("Campinas"))});
  EXPECT_EQ(cep->Consulta(QStringLiteral("13100-000")), 0);
  const double id = cep->Dados.IDCidade;
  EXPECT_NE(id, 500);
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO || '|' || DESCRICAO || '|' || UF || '|' || CODIGO_MUNICIPIO_IBGE "
                                  "FROM ZORDA_FIN.CIDADE WHERE ID_CIDADE = %1")
                       .arg(id)),
            QStringLiteral("%1|Campinas|SP|3509502").arg(id));
  EXPECT_EQ(scalar(QStringLiteral("SELECT LOGRADOURO || '|' || CODIGO_CIDADE FROM ZORDA_FIN.CEP WHERE CEP = '13100-000'")),
            QStringLiteral("RUA ANTIGA|500"))
      << "an existing CEP row is not changed";
}

TEST_F(CepTest, NotFoundAndFailures) {
  quint16 deadPort = 0;
  {
    StubHttpServer dead;
    deadPort = dead.port();
  }
  struct Case {
    const char* name;
    std::function<void()> arrange;
    int expected;
  } cases[] = {
      {"empty array", [&] { answerCep({}); }, -1},
      {"SOAP fault", [&] { stub.setAnswer(kSoapPath, StubAnswer::xml(500, kFault)); }, 9},
      {"HTTP error without fault", [&] { stub.setAnswer(kSoapPath, StubAnswer::text(503, "indisponivel")); }, 9},
      {"not an envelope", [&] { stub.setAnswer(kSoapPath, StubAnswer::text(200, "<html>proxy</html>")); }, 9},
      {"city code not a number",
       [&] { answerCep({item(QStringLiteral("13200000"), QStringLiteral("RUA"), QStringLiteral("JUNDIAI"), QStringLiteral("X1"))}); },
       9},
      {"refused",
       [&] { qputenv("ZORDA_CEP_SERVER", QStringLiteral("http://127.0.0.1:%1").arg(deadPort).toUtf8()); }, 9},
      {"no server configured", [&] { qputenv("ZORDA_CEP_SERVER", ""); }, 9},
  };
  for (const Case& k : cases) {
    k.arrange();
    cep->Dados.IDCidade = 77;
    EXPECT_EQ(cep->Consulta(QStringLiteral("13200-000")), k.expected) << k.name;
    EXPECT_EQ(cep->Dados.IDCidade, 0) << k.name << ": a call starts from empty data";
  }
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CIDADE")), 1);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CEP")), 0);
}

TEST_F(CepTest, SearchDialogListsTheAddressesAndConsultsTheChosenRow) {
  stub.setAnswer(kSoapPath, StubAnswer::xml(200, envelope(QStringLiteral("ConsultaEndereco"),
                                                           {item(QStringLiteral("13015904"), QStringLiteral("AVENIDA GLICERIO"),
                                                                 QStringLiteral("CAMPINAS")),
                                                            item(QStringLiteral("13015100"), QStringLiteral("AVENIDA GLICERIO"),
                                                                 QStringLiteral("CAMPINAS"), QStringLiteral("3509502"),
                                                                 QStringLiteral("SP"), QStringLiteral("BOSQUE"))})));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_CEP"), [&](TForm& f) {
    auto& c = static_cast<TF_CEP&>(f);
    EXPECT_EQ(c.Caption(), QStringLiteral("Pesquisa CEP"));
    EXPECT_EQ(c.spnLimite->value(), 30);
    c.edtUf->setText(QStringLiteral("SP"));
    c.edtMunic->setText(QStringLiteral("CAMPINAS"));
    c.edtEnd->setText(QStringLiteral("GLICERIO"));
    c.edtBairro->setText(QString());
    c.spnLimite->setValue(5);
    c.btnLocalizar->Click();
    ASSERT_EQ(c.mtCep->recordCount(), 2);
    c.mtCep->next();
    EXPECT_EQ(c.mtCep->fieldByName(QStringLiteral("Cep")).asString(), QStringLiteral("13015-100"));
    EXPECT_EQ(c.mtCep->fieldByName(QStringLiteral("Bairro")).asString(), QStringLiteral("BOSQUE"));
    // The chosen row is consulted again: the service's first answer for that CEP.
    answerCep({item(QStringLiteral("13015100"), QStringLiteral("AVENIDA FRANCISCO GLICERIO"), QStringLiteral("CAMPINAS"),
                    QStringLiteral("3509502"), QStringLiteral("SP"), QStringLiteral("BOSQUE"))});
    c.btnOK->Click();
  });
  EXPECT_EQ(cep->Pesquisa(), 0);
  EXPECT_EQ(cep->Dados.CEP, QStringLiteral("13015-100"));
  EXPECT_EQ(cep->Dados.Endereco, QStringLiteral("AVENIDA FRANCISCO GLICERIO"));
  EXPECT_EQ(script.verify(), QString());

  const auto reqs = stub.requests();
  ASSERT_EQ(reqs.size(), 2);
  EXPECT_EQ(reqs[0].header("SOAPAction"), QByteArray("\"urn:U_QBZ-IQBZCep#ConsultaEndereco\""));
  const Sent s = parseRequest(reqs[0].body);
  EXPECT_EQ(s.operation, QStringLiteral("ConsultaEndereco"));
  QStringList names, values;
  for (const auto& p : s.params) {
    names << std::get<0>(p);
    values << std::get<2>(p);
  }
  EXPECT_EQ(names, QStringList({"pHashAut", "endereco", "bairro", "nome_munic", "uf", "limit", "pInfo"}));
  EXPECT_EQ(values, QStringList({"hash-da-instalacao", "GLICERIO", "", "CAMPINAS", "SP", "5", "info & <id>"}));
  EXPECT_TRUE(std::get<1>(s.params[5]).endsWith(QStringLiteral(":int"))) << std::get<1>(s.params[5]).toStdString();
  EXPECT_EQ(parseRequest(reqs[1].body).operation, QStringLiteral("ConsultaCep"));
}

TEST_F(CepTest, EnterInTheSearchBoxesSearchesAndInTheGridChoosesTheRow) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_CEP"), [&](TForm& f) {
    auto& c = static_cast<TF_CEP&>(f);
    c.edtUf->setText(QStringLiteral("SP"));
    c.edtMunic->setText(QStringLiteral("CAMPINAS"));
    // A first search, then a refined street sent with Enter from each box: the dialog stays open and the grid
    // shows the newest answer.
    const QList<TEdit*> boxes{c.edtEnd, c.edtBairro, c.edtMunic, c.edtUf};
    for (int i = 0; i < boxes.size(); ++i) {
      const QString street = QStringLiteral("RUA %1").arg(i + 1);
      stub.setAnswer(kSoapPath, StubAnswer::xml(200, envelope(QStringLiteral("ConsultaEndereco"),
                                                               {item(QStringLiteral("1301500%1").arg(i), street,
                                                                     QStringLiteral("CAMPINAS"))})));
      c.edtEnd->setText(street);
      boxes[i]->setFocus();
      QTest::keyClick(boxes[i], Qt::Key_Return);
      EXPECT_TRUE(c.isVisible()) << boxes[i]->objectName().toStdString();
      ASSERT_EQ(c.mtCep->recordCount(), 1);
      EXPECT_EQ(c.mtCep->fieldByName(QStringLiteral("Endereco")).asString(), street);
    }
    EXPECT_EQ(stub.requestCount(), 4);
    answerCep({item(QStringLiteral("13015003"), QStringLiteral("RUA 4"), QStringLiteral("CAMPINAS"))});
    c.grdCep->setFocus();
    QTest::keyClick(c.grdCep, Qt::Key_Return);  // Enter in the grid takes the row
  });
  EXPECT_EQ(cep->Pesquisa(), 0);
  EXPECT_EQ(cep->Dados.CEP, QStringLiteral("13015-003"));
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(stub.requestCount(), 5);
  EXPECT_EQ(parseRequest(stub.requests()[3].body).params.value(1), std::make_tuple(QStringLiteral("endereco"),
                                                                                  QStringLiteral("xsd:string"),
                                                                                  QStringLiteral("RUA 4")));
}

TEST_F(CepTest, SearchDialogLeftWithoutOkOrOnAnEmptyGrid) {
  cep->Dados.Endereco = QStringLiteral("anterior");
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_CEP"), [](TForm& f) { static_cast<TF_CEP&>(f).btnCancela->Click(); });
    EXPECT_EQ(cep->Pesquisa(), -2);
    EXPECT_EQ(cep->Dados.Endereco, QStringLiteral("anterior"));
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_CEP"), [](TForm& f) { static_cast<TF_CEP&>(f).btnOK->Click(); });
    EXPECT_EQ(cep->Pesquisa(), -1) << "an empty grid consults an empty CEP";
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(stub.requestCount(), 0);
}

TEST_F(CepTest, ASearchFailureReachesTheUserAndTheGridKeepsItsRows) {
  stub.setAnswer(kSoapPath, StubAnswer::xml(200, envelope(QStringLiteral("ConsultaEndereco"),
                                                           {item(QStringLiteral("13015904"), QStringLiteral("AVENIDA GLICERIO"),
                                                                 QStringLiteral("CAMPINAS"))})));
  cep->btnLocalizar->Click();
  ASSERT_EQ(cep->mtCep->recordCount(), 1);
  stub.setAnswer(kSoapPath, StubAnswer::xml(500, kFault));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Hash de autenticacao invalido"));
  cep->btnLocalizar->click();  // as the user presses it
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(cep->mtCep->recordCount(), 1);
}

// ---------------------------------------------------------------- the registry dialog's CEP step

class SefazCepTest : public CepTest {
 protected:
  void SetUp() override {
    CepTest::SetUp();
    host.execute(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, "
                                "EDOC_USUARIO, EDOC_SENHA) VALUES (1, '127.0.0.1', %1, 'G1', 'manager', 'segredo')")
                     .arg(stub.port()));
    sefaz = create<TF_SEFAZ>(&app);
  }
  void answerRegistry(const QString& cSit, const QString& cepValue) {
    stub.setAnswer(kConscad, StubAnswer::xml(200, QStringLiteral(
                                                      "<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta+cadastro+com+uma+ocorrencia"
                                                      "</xMotivo><UF>SP</UF><infCad><IE>1</IE><CNPJ>44555666000181</CNPJ><UF>SP</UF>"
                                                      "<cSit>%1</cSit><xNome>Acougue+Bom</xNome><ender><xLgr>Av+Glicerio</xLgr>"
                                                      "<nro>10</nro><xBairro>Centro</xBairro><xMun>Campinas</xMun><CEP>%2</CEP>"
                                                      "</ender></infCad></infCons></retConsCad>")
                                                      .arg(cSit, cepValue)
                                                      .toUtf8()));
  }
  TF_SEFAZ* sefaz = nullptr;
};

TEST_F(SefazCepTest, TheServicesAnswerDecidesTheDialogsResult) {
  struct Case {
    const char* name;
    QString cSit, cepValue;
    std::function<void()> arrangeCep;
    int result;
    QString progresso, endereco2;
    bool endereco2Enabled;
  } cases[] = {
      {"found", "1", "13015904",
       [&] { answerCep({item(QStringLiteral("13015904"), QStringLiteral("AV FRANCISCO GLICERIO"), QStringLiteral("CAMPINAS"))}); }, 0,
       QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."), QStringLiteral("AV FRANCISCO GLICERIO CENTRO CAMPINAS-SP"), true},
      {"not found", "1", "13015904", [&] { answerCep({}); }, 3, QStringLiteral("CEP não encontrado!"),
       QStringLiteral("CEP não encontrado!"), false},
      {"not found, not enabled", "0", "13015904", [&] { answerCep({}); }, 3, QStringLiteral("CEP não encontrado!"),
       QStringLiteral("CEP não encontrado!"), false},
      {"service failure", "1", "13015904", [&] { stub.setAnswer(kSoapPath, StubAnswer::xml(500, kFault)); }, 9,
       QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente."),
       QString(), true},
      {"no CEP in the registry", "1", "", [] {}, 0, QStringLiteral("Validando CEP..."), QString(), false},
  };
  for (const Case& k : cases) {
    host.execute(QStringLiteral("DELETE ZORDA.CACHE_CADASTRO"));
    stub.clearRequests();
    answerRegistry(k.cSit, k.cepValue);
    k.arrangeCep();
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_SEFAZ"), [&](TForm& f) {
      auto& s = static_cast<TF_SEFAZ&>(f);
      s.cmbUF->setText(QStringLiteral("SP"));
      if (k.result == 9)
        script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja efetuar nova consulta?"), mrNo);
      s.cxButton1->Click();
      EXPECT_EQ(s._Resultado, k.result) << k.name;
      EXPECT_EQ(s.LProgresso->Caption(), k.progresso) << k.name;
      EXPECT_EQ(s.R_endereco2->text(), k.endereco2) << k.name;
      EXPECT_EQ(s.R_endereco2->isEnabled(), k.endereco2Enabled) << k.name;
      if (k.result == 9)
        return;  // No: the dialog closed itself
      EXPECT_TRUE(s.Panel1->isVisible()) << k.name;
      EXPECT_TRUE(s.b_confirmar->isEnabled()) << k.name;
      s.R_endereco2->setChecked(true);  // refused by a disabled button
      s.b_confirmar->Click();
    });
    EXPECT_EQ(sefaz->ConsultaNovoCNPJ(1, QStringLiteral("44555666000181")), k.result) << k.name;
    EXPECT_EQ(script.verify(), QString()) << k.name;
    if (k.result == 3 || k.cepValue.isEmpty()) {
      EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("Av Glicerio")) << k.name << ": the registry's address stays";
    } else if (k.result == 0) {
      EXPECT_EQ(sefaz->XMLCadastro.Endereco, QStringLiteral("AV FRANCISCO GLICERIO")) << k.name;
    }
    const int cepCalls = k.cepValue.isEmpty() ? 0 : 1;
    EXPECT_EQ(stub.requestCount(), 1 + cepCalls) << k.name;
  }
}

SERVICES_TEST_MAIN
