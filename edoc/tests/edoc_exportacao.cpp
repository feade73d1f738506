// "Exporta XML" and "Reenvia Email" on the NF-e lists: what refuses a selection, the XML saved in the
// chosen folder, the e-mail requests and the boletos' question.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

#include <QDir>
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

TEST_F(EdocExportacaoTest, NFSeIsExportedFromTheAddressTheMiddlewareAnswers) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET DATA_EMISSAO = TO_DATE('05/12/2026', 'DD/MM/YYYY')"));
  const QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse><Numero>10</Numero><Tomador>A\xc3\xa7ougue</Tomador></CompNfse>");
  stub.xmlNFSe.insert(QStringLiteral("10"), xml);
  form->TabSheetNFSe->setTabVisible(true);
  form->PageControl1->setActivePage(form->TabSheetNFSe);
  QTemporaryDir pasta;
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
  script.expectFile(QStringList{pasta.path()});
  form->btnExporta->Click();
  EXPECT_EQ(script.verify(), QString());
  QFile f(pasta.filePath(QStringLiteral("10.xml")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), xml);
  QList<zorda::net::testing::RecordedRequest> pedidos;
  for (const auto& r : stub.requisicoes())
    if (r.path == QLatin1String("/ManagerAPIWeb/nfse/exportaxml"))
      pedidos << r;
  ASSERT_EQ(pedidos.size(), 1);
  QStringList campos;
  for (const auto& [nome, valor] : StubManagerEdoc::camposForm(pedidos[0]))
    if (nome != QLatin1String("CNPJ"))
      campos << nome + u'=' + valor;
  // The note's own number is the range; the city is the company's.
  EXPECT_EQ(campos, (QStringList{QStringLiteral("DtInicial=05/12/2026"), QStringLiteral("DtFinal=05/12/2026"),
                                 QStringLiteral("NInicial=10"), QStringLiteral("NFinal=10"), QStringLiteral("Tipo=EMISSAO"),
                                 QStringLiteral("NomeCidade=Cidade"), QStringLiteral("URL=1")}));
}

TEST_F(EdocExportacaoTest, NFSeAnswerThatIsNoWebAddressIsNotFollowed) {
  stub.responderCom(QStringLiteral("/ManagerAPIWeb/nfse/exportaxml"), QStringLiteral("file:///etc/passwd"));
  form->TabSheetNFSe->setTabVisible(true);
  form->PageControl1->setActivePage(form->TabSheetNFSe);
  QTemporaryDir pasta;
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
  script.expectFile(QStringList{pasta.path()});
  script.expectMessage(u("Problemas ao exportar XML!\rEndereço inválido retornado pelo Manager eDoc: file:///etc/passwd"));
  form->btnExporta->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// ---------------------------------------------------------------- CT-e

class EdocExportacaoCTeTest : public EdocExportacaoTest {
 protected:
  // CT-e rows as the CT-e selection gives them: key, number, situation, the taker's role and the parties.
  std::unique_ptr<zorda::data::Query> ctes(const QStringList& linhas) {
    QStringList selects;
    for (const QString& l : linhas)
      selects << QStringLiteral("SELECT ") + l + QStringLiteral(" FROM DUAL");
    auto q = zorda::framework::novaQuery(selects.join(QStringLiteral(" UNION ALL ")));
    q->open();
    return q;
  }
  static QString linha(const QString& chave, int numero, const char* situacao, int papel) {
    return QStringLiteral("'%1' AS CHAVE_ACESSO, %2 AS NUMERO_DOCUMENTO, '%3' AS SITUACAO, %4 AS TOMADOR_PAPEL,"
                          " 0 AS REMETENTE_ID_ENTIDADE, 'Remetente' AS REMETENTE_RAZAO_SOCIAL, 0 AS EXPEDIDOR_ID_ENTIDADE,"
                          " 'Expedidor' AS EXPEDIDOR_RAZAO_SOCIAL, 0 AS RECEBEDOR_ID_ENTIDADE, 'Recebedor' AS RECEBEDOR_RAZAO_SOCIAL,"
                          " 600 AS DESTINATARIO_ID_ENTIDADE, 'Destino Carnes' AS DESTINATARIO_RAZAO_SOCIAL,"
                          " 0 AS TOMADOR_ID_ENTIDADE, 'Tomador' AS TOMADOR_RAZAO_SOCIAL")
        .arg(chave)
        .arg(numero)
        .arg(QString::fromLatin1(situacao))
        .arg(papel);
  }
};

TEST_F(EdocExportacaoCTeTest, EmailGoesToTheTakersBillingAddressAndRole9FindsNone) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (600, 'Destino Carnes')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)"
                      " VALUES (1, 600, 'fiscal@destino.com.br', 'FA')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL)"
                      " VALUES (2, 600, 'compras@destino.com.br', 'CO')"));
  const QString k1 = QStringLiteral("35201211222333000181570010000000551000000554");
  auto q = ctes({linha(k1, 55, "A", 3), linha(QStringLiteral("35201211222333000181570010000000561000000560"), 56, "C", 9)});
  stub.limparRequisicoes();
  form->gerenciaReenvioEmailsCte(*q);
  QList<zorda::net::testing::RecordedRequest> emails;
  for (const auto& r : stub.requisicoes())
    if (r.path == QLatin1String("/ManagerAPIWeb/cte/email"))
      emails << r;
  ASSERT_EQ(emails.size(), 1);
  const QString corpo = QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(emails[0].body).replace('+', ' ')));
  EXPECT_EQ(corpo, u("EmailDestinatario=fiscal@destino.com.br\r\nChaveNota=") + k1 +
                       u("\r\nAssunto=Envio de Conhecimento Transporte Eletrônico CT-e: 55\r\n"
                         "Texto=Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico\r\nAnexaPDF=1\r\n"));
  const QStringList log = form->RichProgresso->Lines();
  EXPECT_TRUE(log.contains(QStringLiteral("OK,Recebido! CTe: 55 ! Destinatário :Destino Carnes"))) << log.join(u'|').toStdString();
  EXPECT_TRUE(log.contains(u("Não existe email cadastrado para destinatário: , cte :56"))) << log.join(u'|').toStdString();
}

TEST_F(EdocExportacaoCTeTest, XmlIsFetchedWithGroupAndCnpjAndChecksRefuseTypingDocuments) {
  const QString k1 = QStringLiteral("35201211222333000181570010000000551000000554");
  stub.documentos[k1][QStringLiteral("xml")] = QStringLiteral("<cteProc/>");
  QTemporaryDir pasta;
  stub.limparRequisicoes();
  form->recuperarXMLCTe(k1, pasta.path());
  QFile f(pasta.filePath(k1 + QStringLiteral(".xml")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("<cteProc/>"));
  ASSERT_EQ(stub.requisicoes().size(), 1);
  EXPECT_EQ(stub.requisicoes()[0].path, QStringLiteral("/ManagerAPIWeb/cte/xml"));
  EXPECT_TRUE(QString::fromUtf8(stub.requisicoes()[0].rawQuery).startsWith(QStringLiteral("Grupo=G1&CNPJ=")));
  EXPECT_TRUE(QString::fromUtf8(stub.requisicoes()[0].rawQuery).endsWith(QStringLiteral("&chavenota=") + k1));

  auto q = ctes({linha(k1, 55, "A", 3), linha(k1, 57, "D", 3), linha(k1, 58, "P", 3)});
  {
    ScriptedMessages script;
    script.expectMessage(u("A(s) CTe(s) 57,58 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
                           "Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->verificaSelecaoExportaXMLCTe(*q), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(u("Para a(s) cte(s) 57,58 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                           "e-mail de CTes Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->verificaSelecaoReenviarEmailCTe(*q), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  auto vazia = zorda::framework::novaQuery(QStringLiteral("SELECT 'x' AS SITUACAO, 1 AS NUMERO_DOCUMENTO FROM DUAL WHERE 1 = 0"));
  vazia->open();
  ScriptedMessages script;
  script.expectMessage(u("Atenção! Selecione uma CTe para prosseguir! "));
  EXPECT_THROW(form->verificaSelecaoExportaXMLCTe(*vazia), EAbort);
  EXPECT_EQ(script.verify(), QString());
}

EDOC_TEST_MAIN
