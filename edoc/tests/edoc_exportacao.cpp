// "Exporta XML" and "Reenvia Email" on the NF-e lists: what refuses a selection, the XML saved in the
// chosen folder, the e-mail requests and the boletos' question.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
const QString kChave = QStringLiteral("35201211222333000181550010000000101000000105");
const QString kEmail = QStringLiteral("/ManagerAPIWeb/nfe/email");
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

class EdocExportacaoTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(10, QStringLiteral("C"), 1, 1, kChave);
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET NOME_DEST = 'Cliente Um', ID_ENTIDADE_DEST = 500"));
    stub.documentos[kChave][QStringLiteral("xml")] = u("<nfeProc><cancelada>sim</cancelada></nfeProc>");
    abreNaNota(10)->configurarConexao();
    form->TabSheetNFe->setTabVisible(true);
  }
  int pedidos(const QString& path) {
    int n = 0;
    for (const auto& r : stub.requisicoes())
      n += r.path == path;
    return n;
  }
};

TEST_F(EdocExportacaoTest, NoteInTypingRefusesExportAndResend) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D'"));
  form->Q_NFe.close();
  form->Q_NFe.open();
  stub.limparRequisicoes();
  {
    ScriptedMessages script;
    script.expectMessage(u("A(s) nota(s) 10 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas "
                           "fiscais Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->btnExporta->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(u("Para a(s) nota(s) 10 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                           "e-mail de notas fiscais Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->btnReenvia->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(stub.requisicoes().isEmpty());
  EXPECT_TRUE(form->btnEnvia->isEnabled());
}

TEST_F(EdocExportacaoTest, CancelledNoteIsExportedToTheChosenFolder) {
  QTemporaryDir pasta;
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
  script.expectFile(QStringList{pasta.path()});
  form->btnExporta->Click();
  EXPECT_EQ(script.verify(), QString());
  QFile f(pasta.filePath(kChave + QStringLiteral(".xml")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), u("<nfeProc><cancelada>sim</cancelada></nfeProc>"));
  EXPECT_EQ(form->RichProgresso->Lines().last(), QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path());
  EXPECT_TRUE(form->btnEnvia->isEnabled());
}

TEST_F(EdocExportacaoTest, ExportedFileHoldsTheBytesTheMiddlewareSent) {
  // A signed XML in its own declared encoding, announced as such: not one byte may change.
  const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><nfeProc><xNome>Jos\xe9 A\xe7ougue</xNome>"
                                    "</nfeProc>");
  struct Caso {
    const char* nome;
    QByteArray tipo;
  } casos[] = {{"declared charset", "text/xml; charset=ISO-8859-1"}, {"no charset", "text/plain"}};
  for (const Caso& c : casos) {
    stub.responderComBytes(QStringLiteral("/ManagerAPIWeb/nfe/xml"), xml, c.tipo);
    QTemporaryDir pasta;
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    script.expectFile(QStringList{pasta.path()});
    form->btnExporta->Click();
    EXPECT_EQ(script.verify(), QString()) << c.nome;
    QFile f(pasta.filePath(kChave + QStringLiteral(".xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.nome;
    EXPECT_EQ(f.readAll(), xml) << c.nome;
  }
}

TEST_F(EdocExportacaoTest, FailedFetchEndsTheExportWithAnErrorBox) {
  QTemporaryDir pasta;
  stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/nfe/xml"), QStringLiteral("EspdManNFeException"), QStringLiteral("sem XML"));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
  script.expectFile(QStringList{pasta.path()});
  script.expectMessage(QStringLiteral("Problemas ao exportar XML!\rEspdManNFeException sem XML"));
  form->btnExporta->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(QFile::exists(pasta.filePath(kChave + QStringLiteral(".xml"))));
  const int ultima = int(form->RichProgresso->Lines().size()) - 1;
  EXPECT_EQ(form->RichProgresso->lineColor(ultima), clRed);
}

TEST_F(EdocExportacaoTest, RecipientWithoutBillingAddressGetsTheRedLineAndNoRequest) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO) SELECT 1, 1 FROM DUAL"
                      " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1)"));
  form->configurarConexao();
  ScriptedMessages script;
  script.expectMessage(u("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
  // The boletos' question comes also after a No to the first; No ends here.
  script.expectMessage(u("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrNo);
  form->btnReenvia->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(pedidos(kEmail), 0);
  EXPECT_TRUE(form->RichProgresso->Lines().contains(u("Não  existe email cadastrado para destinatário: Cliente Um, nota :10")));

  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (500, 'Cliente Um')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)"
                      " VALUES (1, 500, 'fat@cliente.com.br', 'FA')"));
  ScriptedMessages outra;
  outra.expectMessage(u("Deseja reenviar o email da nota Fiscal eletrônica?"), mrNo);
  outra.expectMessage(u("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrNo);
  form->btnReenvia->Click();
  EXPECT_EQ(outra.verify(), QString());
  EXPECT_EQ(pedidos(kEmail), 0);
  ScriptedMessages sim;
  sim.expectMessage(u("Deseja reenviar o email da nota Fiscal eletrônica?"), mrYes);
  sim.expectMessage(u("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), mrNo);
  form->btnReenvia->Click();
  EXPECT_EQ(sim.verify(), QString());
  EXPECT_EQ(pedidos(kEmail), 1);
}

EDOC_TEST_MAIN
