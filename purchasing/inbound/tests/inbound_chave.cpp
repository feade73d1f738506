// The header's access-key check against the stub XML-storage service and the stub middleware: a new
// NF-e typed by hand, its key typed and left, the label, the icons, the dialogs and what the save
// then does; the bytes each peer received.
#include "edoc/testing/stubmanageredoc.h"
#include "inboundtest.h"
#include "platform/net/testing/stubxmldb.h"

#include <QApplication>

namespace {

using zorda::data::DataSetState;

const QString kAutorizada = QStringLiteral("52240611222333000181550010000001231000001237");
const QString kCancelada = QStringLiteral("52240611222333000181550010000004561000004560");
const QString kDesconhecida = QStringLiteral("52240611222333000181550010000007891000007892");
const QString kEnvia = QStringLiteral("/ManagerAPIWeb/nfe/envia");

class ChaveTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    xmldb.situacaoPorChave = {{kAutorizada, QStringLiteral("AUTORIZADA")}, {kCancelada, QStringLiteral("CANCELADA")}};
    qputenv("ZORDA_XMLDB_URL", xmldb.base().toUtf8());
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, XML_USUARIO, XML_SENHA,"
                        " EDOC_DELIMITADOR) VALUES (1, '127.0.0.1', %1, 'GRP1', 'fiscal', 'segredo', ',')")
             .arg(edoc.port()));
    exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET CONSULTA_CHAVE_ACESSO_SEFAZ = 1");
    categoria(9, "Compra NF-e", {QStringLiteral("ID_MODELO_DOCUMENTO_EFD=55")});
    abreLista();
  }
  void TearDown() override {
    qunsetenv("ZORDA_XMLDB_URL");
    InboundTest::TearDown();
  }
  zorda::data::Field& f(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  TF_Nota_Entrada_Detalhe_Novo* d() { return editor(); }
  // "&Novo", the NF-e category chosen, entry and emission dates typed.
  void novaNfe() {
    q().insert();
    d()->MainTable = &q();
    d()->HabilitaFornecedorOuCliente(0);
    d()->FormShow(d());
    d()->DBEdtCategoria->setText(QStringLiteral("9"));
    d()->DBEdtCategoria->UpdateRecord();
    d()->DBEdtCategoria->OnExit(d()->DBEdtCategoria);
    f("DATA_ENTRADA").setValue(QDateTime(QDate(2024, 6, 10), QTime()));
    f("DATA_EMISSAO").setValue(QDateTime(QDate(2024, 6, 7), QTime()));
  }
  void digitaChave(const QString& chave) {
    d()->DBEdtChaveAcesso->setText(chave);
    d()->DBEdtChaveAcesso->UpdateRecord();
    d()->DBEdtChaveAcesso->OnExit(d()->DBEdtChaveAcesso);
  }
  QString rotulo() { return d()->LblResultadoSefaz->isHidden() ? QString() : d()->LblResultadoSefaz->text(); }
  int sincronismos() { return int(edoc.requisicoes().size()); }
  void descarta() {
    if (q().state() != DataSetState::Browse)
      q().cancel();
  }

  zorda::net::testing::StubXmlDb xmldb;
  zorda::edoc::testing::StubManagerEdoc edoc;
};

TEST_F(ChaveTest, AutorizadaMostraOSucesso) {
  novaNfe();
  ASSERT_TRUE(d()->PnConsultaChaveAcesso->isVisibleTo(d()));
  digitaChave(kAutorizada);
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  EXPECT_FALSE(d()->imgChaveValida->isHidden());
  EXPECT_TRUE(d()->imgChaveInvalida->isHidden());
  EXPECT_EQ(rotulo(), QString());
  ASSERT_EQ(xmldb.consultas(), 1);
  const QString pedido = QString::fromUtf8(xmldb.server().lastRequest().body);
  EXPECT_TRUE(pedido.contains(QStringLiteral("<grupo")) && pedido.contains(QStringLiteral("GRP1"))) << pedido.toStdString();
  EXPECT_TRUE(pedido.contains(QStringLiteral("11222333000181")));
  EXPECT_TRUE(pedido.contains(QStringLiteral("07/06/2024")));
  EXPECT_TRUE(pedido.contains(QStringLiteral("10/06/2024")));
  EXPECT_EQ(sincronismos(), 0);
  // Left again unchanged: no new check.
  digitaChave(kAutorizada);
  EXPECT_EQ(xmldb.consultas(), 1);
  // The timer's tick hides a shown label.
  descarta();
}

TEST_F(ChaveTest, CanceladaMostraODialogoERecusaAGravacao) {
  novaNfe();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"));
    digitaChave(kCancelada);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(rotulo(), QStringLiteral("Nota Cancelada na SEFAZ!"));
  EXPECT_FALSE(d()->imgChaveInvalida->isHidden());
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("CANCELADA"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso ") + kCancelada +
                                                   QStringLiteral(" pois ela se encontra com a situação CANCELADA, na SEFAZ! Por favor,verifique! "));
    EXPECT_THROW(q().post(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  // The label goes at the timer's next tick.
  d()->TimerSefaz->tick();
  EXPECT_EQ(rotulo(), QString());
  descarta();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA")), QStringLiteral("0"));
}

// An unknown key: one synchronisation, then the second miss is told.
TEST_F(ChaveTest, DesconhecidaSincronizaUmaVez) {
  edoc.responderCom(kEnvia, QStringLiteral("137,Nenhum documento localizado"));
  novaNfe();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                                        "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                                        "\"Sincronizar com SEFAZ\" e repita a operação! "));
    digitaChave(kDesconhecida);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(rotulo(), QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"));
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("NÃO LOCALIZADA"));
  EXPECT_EQ(xmldb.consultas(), 2);
  ASSERT_EQ(sincronismos(), 1);
  const auto r = edoc.requisicoes().first();
  EXPECT_EQ(r.method, QByteArray("POST"));
  EXPECT_EQ(r.body, QByteArray("arquivo=Documento%3Ddfe"));
  EXPECT_EQ(r.header("Cookie"), QByteArray("ManagerAPIWeb=cnpj=11222333000181&grupo=GRP1&usuario=fiscal&senha=segredo;"));
  // The password is never put on the screen, nor sent to the XML-storage service.
  EXPECT_FALSE(d()->LblResultadoSefaz->text().contains(QLatin1String("segredo")));
  const auto soap = xmldb.server().lastRequest();
  EXPECT_FALSE(soap.body.contains("segredo"));
  for (const auto& h : {QByteArray("Authorization"), QByteArray("Cookie")})
    EXPECT_EQ(soap.header(h), QByteArray()) << h.toStdString();
  descarta();
}

// The middleware's other answers: the label tells them and the key stays not found.
TEST_F(ChaveTest, RespostasDoSincronismo) {
  const struct {
    const char* resposta;
    const char* rotulo;
  } casos[] = {{"656,Consumo indevido", "Consumo indevido, tente mais tarde."},
               {"EXCEPTION,EspdAPIWebAuthenticationException,Usuário ou senha inválidos", "Usuário ou senha inválidos"},
               {"999,Falha,Tente novamente", "999\nFalha\nTente novamente"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    edoc.responderCom(kEnvia, QString::fromUtf8(c.resposta));
    novaNfe();
    digitaChave(kDesconhecida);
    EXPECT_EQ(rotulo(), QString::fromUtf8(c.rotulo));
    EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("NÃO LOCALIZADA"));
    descarta();
  }
  EXPECT_EQ(xmldb.consultas(), 3);
  EXPECT_EQ(sincronismos(), 3);
}

// A key that is not 44 digits sends nothing; an imported invoice is never checked.
TEST_F(ChaveTest, ChaveInvalidaOuImportadaNaoConsulta) {
  novaNfe();
  digitaChave(kAutorizada.left(43));
  EXPECT_EQ(rotulo(), QStringLiteral("Chave de acesso inválida para consulta."));
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  digitaChave(kAutorizada.left(40) + QStringLiteral("' OR '1"));
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  descarta();
  novaNfe();
  f("IMPORTADA").setAsFloat(1);
  digitaChave(kCancelada);
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  descarta();
  EXPECT_EQ(xmldb.consultas(), 0);
  EXPECT_EQ(sincronismos(), 0);
}

// Without an emission date the service is asked about the 15 days before the entry.
TEST_F(ChaveTest, SemEmissaoPedeOsQuinzeDiasAnterioresAEntrada) {
  novaNfe();
  f("DATA_EMISSAO").clear();
  digitaChave(kAutorizada);
  ASSERT_EQ(xmldb.consultas(), 1);
  const QString pedido = QString::fromUtf8(xmldb.server().lastRequest().body);
  EXPECT_TRUE(pedido.contains(QStringLiteral(">26/05/2024<"))) << pedido.toStdString();
  EXPECT_TRUE(pedido.contains(QStringLiteral(">10/06/2024<"))) << pedido.toStdString();
  EXPECT_FALSE(pedido.contains(QStringLiteral("07/06/2024")));
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  descarta();
}

// A key found cancelled, then replaced by one that is not 44 digits: the cancelled finding does not
// stay with the new key, so the save does not refuse it as cancelled.
TEST_F(ChaveTest, ChaveInvalidaDepoisDeCanceladaNaoHerdaASituacao) {
  novaNfe();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"));
    digitaChave(kCancelada);
    EXPECT_EQ(script.verify(), QString());
  }
  ASSERT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("CANCELADA"));
  digitaChave(kCancelada.left(43));
  EXPECT_EQ(rotulo(), QStringLiteral("Chave de acesso inválida para consulta."));
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  {
    ScriptedMessages script;
    try {
      q().post();
    } catch (...) {
    }
    for (const auto& m : script.messages)
      EXPECT_FALSE(m.text.contains(QLatin1String("CANCELADA"))) << m.text.toStdString();
  }
  EXPECT_EQ(xmldb.consultas(), 1);
  descarta();
}

// A check that failed is asked again when the field is left again with the same key.
TEST_F(ChaveTest, ConsultaQueFalhouRepeteAoSairDeNovo) {
  exec("UPDATE ZORDA_NFE.PARAMETROS SET XML_SENHA = NULL");
  novaNfe();
  EXPECT_THROW(digitaChave(kAutorizada), zorda::ui::Error);
  EXPECT_EQ(xmldb.consultas(), 0);
  exec("UPDATE ZORDA_NFE.PARAMETROS SET XML_SENHA = 'segredo'");
  digitaChave(kAutorizada);
  EXPECT_EQ(xmldb.consultas(), 1);
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  EXPECT_FALSE(d()->imgChaveValida->isHidden());
  descarta();
}

// A dialog the check shows takes the focus from the key field, which is left meanwhile (a key typed
// and the button pressed without leaving the field): that exit starts no second check and the
// middleware is asked to synchronise once.
TEST_F(ChaveTest, DialogoDaConsultaNaoConsultaDeNovo) {
  class SaiDoCampoAoMostrar : public ScriptedMessages {
   public:
    explicit SaiDoCampoAoMostrar(TDBEdit* e) : campo(e) {}
    int message(const zorda::ui::MessageRequest& r) override {
      campo->OnExit(campo);
      return ScriptedMessages::message(r);
    }
    TDBEdit* campo;
  };
  edoc.responderCom(kEnvia, QStringLiteral("137,Nenhum documento localizado"));
  novaNfe();
  d()->DBEdtChaveAcesso->setText(kDesconhecida);
  d()->DBEdtChaveAcesso->UpdateRecord();
  {
    SaiDoCampoAoMostrar script(d()->DBEdtChaveAcesso);
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                                        "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                                        "\"Sincronizar com SEFAZ\" e repita a operação! "));
    d()->SBConsultaSEFAZClick(d()->SBConsultaSEFAZ);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(sincronismos(), 1);
  EXPECT_EQ(xmldb.consultas(), 2);
  EXPECT_EQ(rotulo(), QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"));
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("NÃO LOCALIZADA"));
  descarta();
}

// A new invoice saved once while it is being keyed in (as entering "I&tens" does) is still one the
// editor was opened to insert: a key changed afterwards is still checked.
TEST_F(ChaveTest, NovaNotaJaGravadaAindaConsultaAChave) {
  novaNfe();
  f("CODIGO_FORNECEDOR").setAsFloat(10);
  f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("Agropecuária Boa Vista Ltda"));
  f("CGC_FORNECEDOR").setAsString(QStringLiteral("44555666000181"));
  f("UF_CLIENTE_FORNECEDOR").setAsString(QStringLiteral("GO"));
  f("NOTA_ENTRADA").setAsFloat(123);
  f("SERIE").setAsString(QStringLiteral("1"));
  f("TOTAL_PRODUTOS").setAsFloat(100);
  f("VALOR_TOTAL").setAsFloat(100);
  // A key whose check digit holds, so that the save takes it.
  const QString valida = QStringLiteral("52240611222333000181550010000001231000001237");
  xmldb.situacaoPorChave.insert(valida, QStringLiteral("AUTORIZADA"));
  digitaChave(valida);
  ASSERT_EQ(xmldb.consultas(), 1);
  ASSERT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("N"));
  {
    ScriptedMessages script;
    q().post();
    host.startTransaction();
    q().applyUpdates();
    host.commit();
    q().commitUpdates();
    q().edit();
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"));
    digitaChave(kCancelada);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(xmldb.consultas(), 2);
  EXPECT_EQ(d()->ErroChaveAcessoSefaz, QStringLiteral("CANCELADA"));
  descarta();
}

// A new NF-e closed: the key panel and its timer go with the locked screen.
TEST_F(ChaveTest, FecharANotaEscondeOPainelDaChave) {
  novaNfe();
  f("CODIGO_FORNECEDOR").setAsFloat(10);
  f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("Agropecuária Boa Vista Ltda"));
  f("CGC_FORNECEDOR").setAsString(QStringLiteral("44555666000181"));
  f("UF_CLIENTE_FORNECEDOR").setAsString(QStringLiteral("GO"));
  f("NOTA_ENTRADA").setAsFloat(123);
  f("SERIE").setAsString(QStringLiteral("1"));
  f("TOTAL_PRODUTOS").setAsFloat(100);
  f("VALOR_TOTAL").setAsFloat(100);
  const QString valida = QStringLiteral("52240611222333000181550010000001231000001237");
  xmldb.situacaoPorChave.insert(valida, QStringLiteral("AUTORIZADA"));
  digitaChave(valida);
  ASSERT_TRUE(d()->PnConsultaChaveAcesso->isVisibleTo(d()));
  {
    ScriptedMessages script;
    d()->b_conferir_notaClick(d()->b_conferir_nota);
    EXPECT_EQ(script.verify(), QString());
  }
  ASSERT_EQ(f("SITUACAO").asString(), QStringLiteral("F"));
  EXPECT_FALSE(d()->PnConsultaChaveAcesso->isVisibleTo(d()));
  EXPECT_FALSE(d()->TimerSefaz->Enabled());
  descarta();
}

// Each button runs what its hint names.
TEST_F(ChaveTest, BotoesFazemOQueDizem) {
  edoc.responderCom(kEnvia, QStringLiteral("656,Consumo indevido"));
  novaNfe();
  f("CHAVE_ACESSO_NFE").setAsString(kAutorizada);
  EXPECT_EQ(d()->SBConsultaSEFAZ->Hint(), QStringLiteral("Consultar situação da Nota na SEFAZ."));
  d()->SBConsultaSEFAZClick(d()->SBConsultaSEFAZ);
  EXPECT_EQ(xmldb.consultas(), 1);
  EXPECT_EQ(sincronismos(), 0);
  EXPECT_EQ(d()->SBSinconizaSEFAZ->Hint(), QStringLiteral("Sincronizar com SEFAZ."));
  d()->SBSinconizaSEFAZClick(d()->SBSinconizaSEFAZ);
  EXPECT_EQ(sincronismos(), 1);
  EXPECT_EQ(xmldb.consultas(), 1);
  EXPECT_EQ(rotulo(), QStringLiteral("Consumo indevido, tente mais tarde."));
  descarta();
}

// Missing middleware settings: the label names the last one missing and nothing is sent.
TEST_F(ChaveTest, ConfiguracaoIncompleta) {
  exec("UPDATE ZORDA_NFE.PARAMETROS SET XML_GRUPO = NULL, XML_SENHA = NULL");
  novaNfe();
  try {
    digitaChave(kAutorizada);
    ADD_FAILURE() << "sem erro";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Atenção! Host não configurado para CNPJ 11222333000181"));
  }
  EXPECT_EQ(rotulo(), QStringLiteral("Atenção! Senha não configurada!"));
  EXPECT_EQ(xmldb.consultas(), 0);
  EXPECT_TRUE(d()->TimerSefaz->Enabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  descarta();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
