// The XML source dialog: the middleware settings checked in order, the NF-e fetched by key from the
// middleware stand-in (request bytes, errors, duplicate, recipient, supplier), the CT-e from a file or
// a folder, the dispatch by layout version, the file moved to the backup folder, the preferences, the
// developer mode and the character cleaning.
#include "edoc/testing/stubmanageredoc.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Dados_XML_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using zorda::edoc::testing::StubManagerEdoc;
using zorda::ui::ScriptedMessages;
using zorda::ui::TForm;
using zorda::ui::TMsgDlgType;

// Access keys of the fixture documents, 44 digits long. Digits 21 and 22 are the model: 55 in the
// two NF-e keys, 57 in the CT-e key.
const QString kChaveNFe310 = QStringLiteral("52161158147036000182550010000045671200456782");
const QString kChaveNFe400 = QStringLiteral("52261258147036000182550010000123451482135774");
const QString kChaveCTe200 = QStringLiteral("52161133669912000100570010000003121003120017");
// Class names of the three generations' import forms; the script recognises a modal form by its
// class name.
const QString kV2 = QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo");
const QString kV3 = QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo");
const QString kV1 = QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos");

class DadosXml : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    // Sends the preferences to the test's own folder, so that the tests neither read nor change
    // those of the user running them.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("preferencias")));
    // Host and port lead to the stub, which picks its own port. The delimiter has to equal the one
    // given to the stub below, since error answers are split by it.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, XML_USUARIO, XML_SENHA,"
                        " EDOC_DELIMITADOR) VALUES (1, '127.0.0.1', %1, 'GRUPO 1', 'importa', 's3nh@', ';')")
             .arg(stub.port()));
    // 2 is the homologation environment, in which the recipient is not compared with the company;
    // a test that needs the comparison changes it to 1.
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, IDENTIFICACAO_AMBIENTE_NFE) VALUES (1, 2)");
    stub.delimitador = QStringLiteral(";");
    // Documents are held by access key and then by what is asked for, here the XML.
    stub.documentos[kChaveNFe310][QStringLiteral("xml")] = QString::fromUtf8(fixture(QStringLiteral("nfe310_insumos.xml")));
    stub.documentos[kChaveNFe400][QStringLiteral("xml")] = QString::fromUtf8(fixture(QStringLiteral("nfe400_insumos.xml")));
    dialogo = zorda::ui::create<TF_Dados_XML_Novo>(&app);
    F_Dados_XML_Novo = dialogo;
  }
  void TearDown() override {
    dialogo->Free();
    XmlImportTest::TearDown();
  }

  // The dialog opened for company 1; `act` runs while it is shown.
  void abre(std::function<void(TF_Dados_XML_Novo&)> act) {
    msgs.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [act](TForm& f) { act(dynamic_cast<TF_Dados_XML_Novo&>(f)); });
    dialogo->ImportaXML(dialogo, 1);
  }
  // An NF-e key typed and "&Importa" pressed.
  static void importaChave(TF_Dados_XML_Novo& d, const QString& chave) {
    d.edt_ChaveAcesso->setText(chave);
    d.B_Importa->click();
  }
  // Index 1 is the CT-e, and then 0 a single file and 1 a folder. The handlers are called by hand
  // after the indexes are set, the kind first, because the choice between file and folder is
  // disabled for an NF-e.
  static void cte(TF_Dados_XML_Novo& d, bool pasta) {
    d.RGPTIPO->setItemIndex(1);
    d.rdgTipoDocumentoClick(d.RGPTIPO);
    d.RGTipoImportacao->setItemIndex(pasta ? 1 : 0);
    d.RGTipoImportacaoClick(d.RGTipoImportacao);
  }
  // Creates the parent folders as well, so a name may contain subfolders. The file is closed when
  // the function returns, so its bytes are complete for the reader that opens the path.
  QString escreve(const QString& nome, const QByteArray& bytes) {
    const QString caminho = dir.filePath(nome);
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return caminho;
  }
  // Works on its own copy and replaces the attribute wherever it has the old version, so that one
  // fixture can stand for several layout versions.
  static QByteArray comVersao(QByteArray xml, const QByteArray& de, const QByteArray& para) {
    return xml.replace("versao=\"" + de + "\"", "versao=\"" + para + "\"");
  }

  StubManagerEdoc stub;
  ScriptedMessages msgs;
  TF_Dados_XML_Novo* dialogo = nullptr;
};

TEST_F(DadosXml, NFeByKeyRequestCarriesHeadersBasicFirstAndEncodedQuery) {
  // Filled inside the import form's callback and checked after the dialog closes, since the form
  // is out of reach by then.
  QString chave, especie;
  double empresa = 0, fornecedor = 0;
  abre([&](TF_Dados_XML_Novo& d) {
    EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML"));
    // The dialog opens set to NF-e, which is fetched by key: the choice between file and folder
    // and the file button do not apply.
    EXPECT_FALSE(d.RGTipoImportacao->isEnabled());
    EXPECT_FALSE(d.b_arquivo->isVisibleTo(&d));
    msgs.expectModal(kV2, [&](TForm& f) {
      auto& form = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(f);
      chave = form.nChaveAcesso;
      especie = form.nEspecie;
      empresa = form.CodigoEmpresa;
      fornecedor = form.codigo_fornecedor;
    });
    importaChave(d, kChaveNFe310);
  });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(chave, kChaveNFe310);
  EXPECT_EQ(especie, QStringLiteral("NFE"));
  EXPECT_EQ(empresa, 1);
  EXPECT_EQ(fornecedor, 10);
  const auto pedidos = stub.requisicoes();
  // Exactly one request: the credentials went with it, and there was no first attempt answered by
  // a refusal.
  ASSERT_EQ(pedidos.size(), 1);
  const auto& p = pedidos.first();
  EXPECT_EQ(p.method, QByteArray("GET"));
  // The group "GRUPO 1" travels twice, as GRUPO%201 in the query and with its plain space in the
  // header. The cnpj is the company's, not the sender's.
  EXPECT_EQ(p.target, "/ManagerAPIWeb/nfe/xml?ChaveNota=" + kChaveNFe310.toLatin1() + "&encode=true&grupo=GRUPO%201&cnpj=11222333000181");
  EXPECT_EQ(p.header("encode"), QByteArray("true"));
  EXPECT_EQ(p.header("cnpj"), QByteArray("11222333000181"));
  EXPECT_EQ(p.header("grupo"), QByteArray("GRUPO 1"));
  // Sent with the first request, without waiting for a challenge.
  EXPECT_EQ(p.header("Authorization"), "Basic " + QByteArray("importa:s3nh@").toBase64());
}

TEST_F(DadosXml, EachMissingSettingInOrder) {
  const char* colunas[] = {"XML_HOST", "XML_PORTA", "XML_GRUPO", "XML_USUARIO", "XML_SENHA", "EDOC_DELIMITADOR"};
  const char* mensagens[] = {"Atenção! Host não configurado!",    "Atenção! Porta não configurada!",
                             "Atenção! Grupo não configurado!",   "Atenção! Usuario não configurado!",
                             "Atenção! Senha não configurada!",   "Atenção! Delimitador não configurado!"};
  // Starts with the six settings empty and fills one per round. Round i therefore has the first i
  // in place and must complain about the next: with host and port set, the message is about the
  // group.
  exec("UPDATE ZORDA_NFE.PARAMETROS SET XML_HOST = NULL, XML_PORTA = NULL, XML_GRUPO = NULL, XML_USUARIO = NULL,"
       " XML_SENHA = NULL, EDOC_DELIMITADOR = NULL");
  // Ready-quoted SQL values. They need not lead anywhere, because the settings are checked before
  // a connection is made.
  const char* valores[] = {"'127.0.0.1'", "1", "'G'", "'u'", "'s'", "';'"};
  for (int i = 0; i < 6; ++i) {
    try {
      dialogo->ImportaXML(dialogo, 1);
      ADD_FAILURE() << "opened without " << colunas[i];
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(e.text(), QString::fromUtf8(mensagens[i]));
    }
    // Filled after its message was seen, so the next round moves on to the following setting.
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET %1 = %2").arg(QLatin1String(colunas[i]), QLatin1String(valores[i])));
  }
  // With the six in place the dialog opens, and opening by itself sends no request.
  abre([](TF_Dados_XML_Novo&) {});
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(stub.requisicoes().isEmpty());
}

TEST_F(DadosXml, KeysThatAreNot44DigitsAreRefusedBeforeAnyRequest) {
  // The first key is one digit short. The second has 44 characters but not 44 digits, so counting
  // the length alone would let it through. The blank one gets the message for a missing key.
  for (const QString& chave : {kChaveNFe310.left(43), kChaveNFe310.left(40) + QStringLiteral("1&a="), QStringLiteral("   ")}) {
    abre([&](TF_Dados_XML_Novo& d) {
      if (chave.trimmed().isEmpty())
        msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!"));
      else
        msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Informe uma chave válida! Por favor Verifique!"));
      importaChave(d, chave);
    });
  }
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(stub.requisicoes().isEmpty());
}

TEST_F(DadosXml, MiddlewareErrorsNotFoundInAnyCaseAndTheDelimiterRule) {
  // The not-found marker in mixed case: the steps to follow, shown, then raised.
  stub.responderCom(QStringLiteral("/ManagerAPIWeb/nfe/xml"), QStringLiteral("exception;espdManNFeHandleNotFoundException;sem nota"));
  const QString naoEncontrada = TextoNotaNaoEncontrada();
  EXPECT_TRUE(naoEncontrada.startsWith(QStringLiteral("Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:\r\n\r\n1)")));
  EXPECT_TRUE(naoEncontrada.endsWith(QStringLiteral("4) Importe novamente na pasta do edoc.\r\n5) Tente novamente.")));
  // One failure shows three messages: the warning with the steps, the import's error box, and the
  // error that ends the click. They have to be expected in this order.
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectMessage(TMsgDlgType::mtWarning, naoEncontrada);
    msgs.expectMessage(naoEncontrada);  // "Erro ao importar XML"
    msgs.expectMessage(TMsgDlgType::mtError, naoEncontrada);
    importaChave(d, kChaveNFe310);
  });
  // Keeps the index below within the list if the boxes did not come.
  ASSERT_GE(msgs.messages.size(), 2);
  EXPECT_EQ(msgs.messages[1].caption, QStringLiteral("Erro ao importar XML"));
  // Another exception: what follows the second ";".
  stub.responderCom(QStringLiteral("/ManagerAPIWeb/nfe/xml"), QStringLiteral("EXCEPTION;EspdManOutraException;Grupo inexistente"));
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectMessage(QStringLiteral("Grupo inexistente"));
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("Grupo inexistente"));
    importaChave(d, kChaveNFe310);
  });
  // Bars are removed before the check: with "|" as delimiter nothing is cut.
  exec("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_DELIMITADOR = '|'");
  stub.responderCom(QStringLiteral("/ManagerAPIWeb/nfe/xml"), QStringLiteral("EXCEPTION|EspdManOutraException|Grupo inexistente"));
  abre([&](TF_Dados_XML_Novo& d) {
    // Without its bars the answer has no delimiter left to split at, so the whole text is shown,
    // its parts run together.
    msgs.expectMessage(QStringLiteral("EXCEPTIONEspdManOutraExceptionGrupo inexistente"));
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("EXCEPTIONEspdManOutraExceptionGrupo inexistente"));
    importaChave(d, kChaveNFe310);
  });
  EXPECT_EQ(msgs.verify(), QString());
  // The rule itself.
  EXPECT_FALSE(ErroRetornoMiddleware(QStringLiteral("<nfeProc/>"), QStringLiteral(";")).has_value());
  // The cut is made at the second delimiter and what follows stays whole, later delimiters
  // included: "Exception;a;b;c" gives "b;c".
  EXPECT_EQ(ErroRetornoMiddleware(QStringLiteral("Exception;a;b;c"), QStringLiteral(";")).value_or(QString()), QStringLiteral("b;c"));
}

TEST_F(DadosXml, DuplicateKeyIsRefusedWithItsDocumentAndEntryDate) {
  // Stores an entry under the same key, with the number and the entry date that the refusal has to
  // quote.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, DATA_ENTRADA,"
                      " CHAVE_ACESSO_NFE) VALUES (77, 1, 4567, DATE '2016-11-10', '%1')")
           .arg(kChaveNFe310));
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no "
                                                            "sistema\n\nDocumento: 4567\nData de Entrada: 10/11/2016"));
    importaChave(d, kChaveNFe310);
  });
  EXPECT_EQ(msgs.verify(), QString());
  // The refusal comes before an import form is opened.
  EXPECT_FALSE(msgs.modalForms.contains(kV2));
}

TEST_F(DadosXml, RecipientCheckedOnlyInProductionByDigits) {
  // Homologation: another company's document passes.
  exec("UPDATE ZORDA_FIS.EMPRESA SET CGC = '99888777000100' WHERE CODIGO_EMPRESA = 1");
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectModal(kV2, [](TForm&) {});
    importaChave(d, kChaveNFe310);
  });
  // Production: refused.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1");
  // The same mismatch as before; the environment is the one thing changed, so the refusal comes
  // from it.
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectMessage(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."));
    importaChave(d, kChaveNFe310);
  });
  ASSERT_FALSE(msgs.messages.isEmpty());
  EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Erro"));
  // Production, the company's CNPJ kept with its punctuation: the digits agree.
  exec("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1");
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectModal(kV2, [](TForm&) {});
    importaChave(d, kChaveNFe310);
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(DadosXml, UnknownSupplierStopsBeforeTheForm) {
  // Takes the sender's CNPJ away from its entity, so the supplier cannot be found by it.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '00000000000191' WHERE ID_ENTIDADE = 910");
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectMessage(QStringLiteral("Fornecedor não cadastrado"));
    importaChave(d, kChaveNFe310);
  });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Importação XML"));
  EXPECT_FALSE(msgs.modalForms.contains(kV2));
}

TEST_F(DadosXml, DispatchByKindAndVersion) {
  struct Caso {
    const char* especie;
    const char* versao;
    // Generation of the import form, 1 to 3; 0 stands for a version that is not supported. The
    // kinds treat the unknown differently: an NF-e "1.10" or without version gives 0, a CT-e
    // "9.99" still goes to generation 2.
    int geracao;
  } casos[] = {{"NFE", "2.00", 1}, {"NFE", "2.0", 1}, {"NFE", "3.10", 2}, {"NFE", "4.00", 3}, {"NFE", "", 0},
               {"NFE", "1.10", 0}, {"CTE", "1.04", 1}, {"CTE", "2.00", 2}, {"CTE", "3.00", 3}, {"CTE", "4.00", 3},
               {"CTE", "9.99", 2}};
  for (const Caso& c : casos)
    EXPECT_EQ(GeracaoImportacao(QLatin1String(c.especie), QLatin1String(c.versao)), c.geracao) << c.especie << " " << c.versao;
  // Where the text has two versions, 4.00 wins over 3.10 here and 2.00 over 4.00 in the next line,
  // so the answer is neither the first one found nor the highest.
  EXPECT_EQ(VersaoTextoNFe(QStringLiteral("<a versao=\"3.10\"/><b versao=\"4.00\"/>")), QStringLiteral("4.00"));
  EXPECT_EQ(VersaoTextoNFe(QStringLiteral("<a versao=\"4.00\"/><b versao=\"2.00\"/>")), QStringLiteral("2.00"));
  EXPECT_EQ(VersaoTextoNFe(QStringLiteral("<a versao=\"3.10\"/>")), QStringLiteral("3.10"));
  // A version outside the supported ones gives an empty text, which GeracaoImportacao turns into 0
  // for an NF-e.
  EXPECT_EQ(VersaoTextoNFe(QStringLiteral("<a versao=\"1.10\"/>")), QString());
}

TEST_F(DadosXml, NFeDocumentsReachTheFormOfTheirGeneration) {
  const QByteArray nfe310 = fixture(QStringLiteral("nfe310_insumos.xml"));
  // 4.00: generation 3.
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectModal(kV3, [](TForm& f) {
      EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f).nChaveAcesso, kChaveNFe400);
    });
    importaChave(d, kChaveNFe400);
  });
  // 2.00: generation 1, with the dialog's company and key.
  stub.documentos[kChaveNFe310][QStringLiteral("xml")] = QString::fromUtf8(comVersao(nfe310, "3.10", "2.00"));
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectModal(kV1, [](TForm& f) {
      auto& form = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(f);
      EXPECT_EQ(form.Origem.ChaveAcesso, kChaveNFe310);
      // 0 tells the generation 1 form that the document is an NF-e; the CT-e test finds 1.
      EXPECT_EQ(form.Origem.TipoDocumento, 0);
      EXPECT_EQ(form.Origem.CodigoEmpresa, 1);
    });
    importaChave(d, kChaveNFe310);
  });
  // An unknown version.
  stub.documentos[kChaveNFe310][QStringLiteral("xml")] = QString::fromUtf8(comVersao(nfe310, "3.10", "3.20"));
  abre([&](TF_Dados_XML_Novo& d) {
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"));
    // The refusal's abort is shown again as the import's error.
    msgs.expectMessage(QStringLiteral("Operation aborted"));
    importaChave(d, kChaveNFe310);
  });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(msgs.messages.last().caption, QStringLiteral("Erro ao importar XML"));
}

TEST_F(DadosXml, CTeFileTakesItsKeyFromTheDocumentAndGoesByVersion) {
  const QString cte200 = escreve(QStringLiteral("cte/frete200"), fixture(QStringLiteral("cte200_frete.xml")));
  // Written without an extension and then renamed, so that cte200 is the path as a user might type
  // it while the file on disk ends in ".xml".
  QFile::rename(cte200, cte200 + QStringLiteral(".xml"));
  const QString cte300 = escreve(QStringLiteral("cte/frete300.xml"), fixture(QStringLiteral("cte300_frete.xml")));
  const QString cte104 =
      escreve(QStringLiteral("cte/frete104.xml"), comVersao(fixture(QStringLiteral("cte200_frete.xml")), "2.00", "1.04"));
  const QString hostil = escreve(QStringLiteral("cte/hostil.xml"), fixture(QStringLiteral("hostil_entidade_externa.xml")));
  // The reader is asked directly for its refusal of this document, so the dialog can be held to
  // the same text without repeating it here.
  QString recusa;
  try {
    lerDocumentoFornecedor(fixture(QStringLiteral("hostil_entidade_externa.xml")), TipoDocumento::CTe, hostil);
  } catch (const ErroDocumentoFornecedor& e) {
    recusa = e.text();
  }
  // An empty text would make the expectations below meaningless, so the test stops if the reader
  // accepted the document.
  ASSERT_FALSE(recusa.isEmpty());
  abre([&](TF_Dados_XML_Novo& d) {
    cte(d, false);
    EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Arquivo XML"));
    EXPECT_TRUE(d.b_arquivo->isVisibleTo(&d));
    // Without extension: ".xml" appended.
    d.edt_ChaveAcesso->setText(cte200);
    msgs.expectModal(kV2, [](TForm& f) {
      auto& form = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(f);
      EXPECT_EQ(form.nChaveAcesso, kChaveCTe200);
      EXPECT_EQ(form.nEspecie, QStringLiteral("CTE"));
      EXPECT_EQ(form.UfEmpresa, QStringLiteral("GO"));
    });
    d.B_Importa->click();
    // The completed path is written back to the edit, so the user sees which file was read.
    EXPECT_EQ(d.edt_ChaveAcesso->Text(), cte200 + QStringLiteral(".xml"));
    d.edt_ChaveAcesso->setText(cte300);
    msgs.expectModal(kV3, [](TForm&) {});
    d.B_Importa->click();
    d.edt_ChaveAcesso->setText(cte104);
    msgs.expectModal(kV1, [](TForm& f) {
      auto& form = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos&>(f);
      EXPECT_EQ(form.Origem.ChaveAcesso, kChaveCTe200);
      // 1 tells the generation 1 form that the document is a CT-e.
      EXPECT_EQ(form.Origem.TipoDocumento, 1);
    });
    d.B_Importa->click();
    // A document the reader refuses: its message, nothing imported.
    d.edt_ChaveAcesso->setText(hostil);
    msgs.expectMessage(recusa);  // "Erro ao Recuperar XML do Cte! "
    msgs.expectMessage(TMsgDlgType::mtError, recusa);
    d.B_Importa->click();
    // The path already has its extension and there is no such file; this is told apart from a file
    // that the reader refuses.
    d.edt_ChaveAcesso->setText(dir.filePath(QStringLiteral("cte/nao_existe.xml")));
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("Arquivo Inexistente !"));
    d.B_Importa->click();
  });
  EXPECT_EQ(msgs.verify(), QString());
  // Five presses, three forms: the refused document and the missing file opened none.
  EXPECT_EQ(msgs.modalForms.count(kV2) + msgs.modalForms.count(kV3) + msgs.modalForms.count(kV1), 3);
  bool caixaCTe = false;
  // The refusal appears in more than one message, so the list is searched for the one with this
  // caption.
  for (const auto& m : msgs.messages)
    if (m.text == recusa && m.caption == QStringLiteral("Erro ao Recuperar XML do Cte! ")) caixaCTe = true;
  EXPECT_TRUE(caixaCTe);
}

TEST_F(DadosXml, FolderModeChecksFindsTheLastMatchAndMovesItsBytes) {
  const QString pasta = dir.filePath(QStringLiteral("entrada"));
  const QString backup = dir.filePath(QStringLiteral("processados/2016"));
  const QByteArray bytes = fixture(QStringLiteral("cte200_frete.xml"));
  escreve(QStringLiteral("entrada/a_") + kChaveCTe200 + QStringLiteral(".xml"), bytes);
  // The last in name order is the one used; its bytes are kept exactly (CRLF and the trailing blank).
  const QByteArray segundo = QByteArray(bytes).replace("\n", "\r\n") + " ";
  escreve(QStringLiteral("entrada/b_") + kChaveCTe200 + QStringLiteral(".xml"), segundo);
  // The same document under a name without the key. The folder is searched by file name, so this
  // file must not be chosen although its content matches.
  escreve(QStringLiteral("entrada/outro.xml"), bytes);
  QString origem;
  abre([&](TF_Dados_XML_Novo& d) {
    cte(d, true);
    EXPECT_EQ(d.lblComando->Caption(), QStringLiteral("Caminho"));
    EXPECT_TRUE(d.edtChaveAcesso->isVisibleTo(&d));
    EXPECT_FALSE(d.b_arquivo->isVisibleTo(&d));
    d.edt_ChaveAcesso->setText(pasta);
    // The checks come one at a time and in a fixed order: backup folder, key present, key valid,
    // file found. Each press corrects the former complaint and runs into the next.
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"));
    d.B_Importa->click();
    d.edtCaminhoBackup->setText(backup);
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É necessário informar a chave a ser localizada! Por favor Verifique!"));
    d.B_Importa->click();
    d.edtChaveAcesso->setText(kChaveCTe200.left(43));
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Informe uma chave válida! Por favor Verifique!"));
    d.B_Importa->click();
    // A well-formed key of 44 digits that appears in no file name, so the search itself is what
    // fails.
    d.edtChaveAcesso->setText(QStringLiteral("52161133669912000100570010000003121003129995"));
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Arquivo xml não encontrado!"));
    d.B_Importa->click();
    d.edtChaveAcesso->setText(kChaveCTe200);
    msgs.expectModal(kV2, [&](TForm& f) {
      auto& form = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(f);
      // Keeps the path the form was given, to tell which of the two matching files was used.
      origem = form.XMLDocument1.Origem;
      EXPECT_EQ(form.nChaveAcesso, kChaveCTe200);
    });
    d.B_Importa->click();
  });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(origem.endsWith(QStringLiteral("b_") + kChaveCTe200 + QStringLiteral(".xml")));
  EXPECT_TRUE(QFileInfo(backup).isDir());  // created with its parents
  // Called by hand, because the import form was answered without saving and the file is still in
  // its folder.
  dialogo->moverXML();
  const QString movido = backup + QStringLiteral("/b_") + kChaveCTe200 + QStringLiteral(".xml");
  QFile f(movido);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Compared with the altered bytes, so a move that rewrote the line ends or trimmed the text
  // would be noticed.
  EXPECT_EQ(f.readAll(), segundo);
  EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/b_") + kChaveCTe200 + QStringLiteral(".xml")));
  // The other match stays: what moves is the file that was imported, not the files with its key.
  EXPECT_TRUE(QFile::exists(pasta + QStringLiteral("/a_") + kChaveCTe200 + QStringLiteral(".xml")));
  // Moved once: a second call finds nothing to move.
  dialogo->moverXML();
  EXPECT_TRUE(QFile::exists(movido));
}

TEST_F(DadosXml, MoveOnlyForACTeFolderImport) {
  const QString pasta = dir.filePath(QStringLiteral("entrada"));
  escreve(QStringLiteral("entrada/") + kChaveCTe200 + QStringLiteral(".xml"), fixture(QStringLiteral("cte200_frete.xml")));
  abre([&](TF_Dados_XML_Novo& d) {
    cte(d, true);
    d.edt_ChaveAcesso->setText(pasta);
    d.edtCaminhoBackup->setText(dir.filePath(QStringLiteral("bkp")));
    d.edtChaveAcesso->setText(kChaveCTe200);
    // The form opens and closes without saving, so up to here the conditions for a move are met.
    msgs.expectModal(kV2, [](TForm&) {});
    d.B_Importa->click();
    // Back to a single file: nothing moves.
    d.RGTipoImportacao->setItemIndex(0);
    d.RGTipoImportacaoClick(d.RGTipoImportacao);
  });
  dialogo->moverXML();
  EXPECT_TRUE(QFile::exists(pasta + QLatin1Char('/') + kChaveCTe200 + QStringLiteral(".xml")));
  EXPECT_EQ(msgs.verify(), QString());
}

// A backup folder that is the import folder itself (also spelt another way) has nothing to move: the
// file stays where it is, its bytes untouched.
TEST_F(DadosXml, ABackupFolderThatIsTheFolderKeepsTheFile) {
  const QString pasta = dir.filePath(QStringLiteral("entrada"));
  const QByteArray bytes = fixture(QStringLiteral("cte200_frete.xml"));
  const QString arquivo = escreve(QStringLiteral("entrada/") + kChaveCTe200 + QStringLiteral(".xml"), bytes);
  // The second spelling leaves the folder and comes back, so comparing the two paths as text would
  // take them for different folders.
  for (const QString& backup : {pasta, pasta + QStringLiteral("/../entrada/")}) {
    SCOPED_TRACE(backup.toStdString());
    abre([&](TF_Dados_XML_Novo& d) {
      cte(d, true);
      d.edt_ChaveAcesso->setText(pasta);
      d.edtCaminhoBackup->setText(backup);
      d.edtChaveAcesso->setText(kChaveCTe200);
      msgs.expectModal(kV2, [](TForm&) {});
      d.B_Importa->click();
    });
    dialogo->moverXML();
    QFile f(arquivo);
    // Also guards the second round, which needs the file still in place after the first.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
  }
  EXPECT_EQ(msgs.verify(), QString());
}

// Each folder browser starts at its own remembered folder.
TEST_F(DadosXml, EachFolderBrowserStartsAtItsRememberedFolder) {
  // Keeps each request the dialog makes to the file chooser and then lets the usual script answer
  // it, so the starting folder can be checked afterwards.
  struct Gravador : ScriptedMessages {
    QList<zorda::ui::FileDialogRequest> pedidos;
    bool fileDialog(const zorda::ui::FileDialogRequest& r, QStringList& nomes) override {
      pedidos << r;
      return ScriptedMessages::fileDialog(r, nomes);
    }
  } gravador;
  // The value comes first and the name of the preference second.
  TF_Dados_XML_Novo::salvarRegistro(QStringLiteral("/dados/cte"), QStringLiteral("caminho"));
  TF_Dados_XML_Novo::salvarRegistro(QStringLiteral("/dados/cte/feitos"), QStringLiteral("caminhoBackup"));
  gravador.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Dados_XML_Novo&>(f);
    cte(d, true);
    gravador.expectFile(QStringList{QStringLiteral("/dados/cte/movidos")});
    d.btnCaminhoBackup->click();
    // No file stands for a cancelled chooser.
    gravador.expectFile(std::nullopt);
    d.btnImportacaoPasta->click();
    EXPECT_EQ(d.edtCaminhoBackup->Text(), QStringLiteral("/dados/cte/movidos"));
  });
  // Opened directly and not through abre, which would queue its expectation in msgs and not in
  // gravador.
  dialogo->ImportaXML(dialogo, 1);
  EXPECT_EQ(gravador.verify(), QString());
  ASSERT_EQ(gravador.pedidos.size(), 2);
  EXPECT_EQ(gravador.pedidos[0].title, QStringLiteral("Selecione uma pasta"));
  EXPECT_TRUE(gravador.pedidos[0].directory);
  // The backup browser starts at its own preference; starting at the import folder would give
  // "/dados/cte".
  EXPECT_EQ(gravador.pedidos[0].initialDir, QStringLiteral("/dados/cte/feitos"));
  EXPECT_EQ(gravador.pedidos[1].initialDir, QStringLiteral("/dados/cte"));
  // The folder picked in the browser is remembered without waiting for the edit to lose the focus.
  EXPECT_EQ(TF_Dados_XML_Novo::carregarRegistro(QStringLiteral("caminhoBackup")), QStringLiteral("/dados/cte/movidos"));
}

TEST_F(DadosXml, PreferencesFillTheFolderEditsAndAreKeptOnExit) {
  TF_Dados_XML_Novo::salvarRegistro(QStringLiteral("/dados/cte"), QStringLiteral("caminho"));
  TF_Dados_XML_Novo::salvarRegistro(QStringLiteral("/dados/cte/feitos"), QStringLiteral("caminhoBackup"));
  // A preference that was not saved reads as an empty text.
  EXPECT_EQ(TF_Dados_XML_Novo::carregarRegistro(QStringLiteral("inexistente")), QString());
  abre([&](TF_Dados_XML_Novo& d) {
    cte(d, true);
    EXPECT_EQ(d.edt_ChaveAcesso->Text(), QStringLiteral("/dados/cte"));
    EXPECT_EQ(d.edtCaminhoBackup->Text(), QStringLiteral("/dados/cte/feitos"));
    d.edt_ChaveAcesso->setText(QStringLiteral("/outra/pasta"));
    // Leaving the edit is what saves a typed folder, so the exit handlers are called as the focus
    // change would.
    d.edt_ChaveAcessoExit(d.edt_ChaveAcesso);
    d.edtCaminhoBackup->setText(QStringLiteral("/outra/feitos"));
    d.edtCaminhoBackupExit(d.edtCaminhoBackup);
    // The folder browser, titled, starts at the remembered folder.
    msgs.expectFile(QStringList{QStringLiteral("/escolhida")});
    d.btnImportacaoPasta->click();
    EXPECT_EQ(d.edt_ChaveAcesso->Text(), QStringLiteral("/escolhida"));
    // Back to NF-e: the folder controls go and the edits are cleared.
    d.RGPTIPO->setItemIndex(0);
    d.rdgTipoDocumentoClick(d.RGPTIPO);
    EXPECT_EQ(d.edt_ChaveAcesso->Text(), QString());
    EXPECT_FALSE(d.edtCaminhoBackup->isVisibleTo(&d));
  });
  EXPECT_EQ(msgs.verify(), QString());
  // Reads the file directly and not through carregarRegistro, which fixes where the preferences
  // are kept: a change of group or name would lose the folders users already have.
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvalis"), QStringLiteral("zorda"));
  s.beginGroup(QStringLiteral("Software/Norvalis/preferencias/NotaEntradaImportacaoXML"));
  // The browser's choice came after the typed folder and replaced it. Clearing the edits on going
  // back to NF-e did not touch what was saved.
  EXPECT_EQ(s.value(QStringLiteral("caminho")).toString(), QStringLiteral("/escolhida"));
  EXPECT_EQ(s.value(QStringLiteral("caminhoBackup")).toString(), QStringLiteral("/outra/feitos"));
}

TEST_F(DadosXml, FixedToCTeWhenTheOwnerAsks) {
  // Has to be set before the dialog opens, which then starts on CT-e with the kind locked and the
  // choice between file and folder free.
  dialogo->FNotaEntradaNovo = true;
  abre([](TF_Dados_XML_Novo& d) {
    EXPECT_EQ(d.RGPTIPO->ItemIndex(), 1);
    EXPECT_FALSE(d.RGPTIPO->isEnabled());
    EXPECT_TRUE(d.RGTipoImportacao->isEnabled());
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(DadosXml, DeveloperModeTogglesAndReadsTheNFeFromAFile) {
  const QString arquivo = escreve(QStringLiteral("dev/nota.xml"), fixture(QStringLiteral("nfe310_insumos.xml")));
  abre([&](TF_Dados_XML_Novo& d) {
    // Ctrl+Shift+M switches the mode on and, pressed again, off; the caption tells the user which
    // it is.
    d.processKey(d.edt_ChaveAcesso, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("M"));
    EXPECT_TRUE(d.modoDesenvolvedor());
    EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML - Modo Desenvolvedor Ativado"));
    msgs.expectModal(kV2, [](TForm& f) {
      EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(f).nChaveAcesso, kChaveNFe310);
    });
    // Drops the four characters of ".xml": in this mode the edit takes a path in place of a key,
    // and a missing extension is added as for a CT-e.
    importaChave(d, arquivo.left(arquivo.size() - 4));
    d.processKey(d.edt_ChaveAcesso, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("M"));
    EXPECT_FALSE(d.modoDesenvolvedor());
    EXPECT_EQ(d.Caption(), QStringLiteral("Dados XML"));
    // The third press leaves the mode on as the dialog closes, so that the next opening can show
    // that it starts off again.
    d.processKey(d.edt_ChaveAcesso, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("M"));
  });
  // Off again at the next opening.
  abre([](TF_Dados_XML_Novo& d) { EXPECT_FALSE(d.modoDesenvolvedor()); });
  EXPECT_EQ(msgs.verify(), QString());
  // The document came from the file; the middleware was not asked.
  EXPECT_TRUE(stub.requisicoes().isEmpty());
}

// The demo plant: the middleware stand-in holding the demo's NF-e by key, the demo's CT-e 2.00 in a
// folder with its backup folder.
class DadosXmlDemo : public LibraryTest {
 protected:
  // Asks the base fixture for the demo data in place of records made by the test.
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    // Keeps the preferences of these tests in their own folder, apart from those of the user.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("preferencias")));
    // Relies on ZORDA_SOURCE_DIR naming the source tree; without it the folder has no files and
    // the stub would know no key.
    const QDir pasta(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/database/demo/xml/middleware"));
    for (const QFileInfo& f : pasta.entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
      QFile arquivo(f.filePath());
      ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
      // The file name without its extension is the access key under which the stub serves the
      // document.
      stub.documentos[f.completeBaseName()][QStringLiteral("xml")] = QString::fromUtf8(arquivo.readAll());
    }
    // Only the port is changed, to the one the stub picked; the group and CNPJ checked below are
    // the demo's own.
    host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET XML_PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(stub.port()));
    stub.delimitador = QStringLiteral(",");
    dialogo = zorda::ui::create<TF_Dados_XML_Novo>(&app);
  }
  void TearDown() override {
    dialogo->Free();
    LibraryTest::TearDown();
  }
  StubManagerEdoc stub;
  ScriptedMessages msgs;
  TF_Dados_XML_Novo* dialogo = nullptr;
};

TEST_F(DadosXmlDemo, TheDemoKeysReachTheirGenerationsAndTheFolderCTeIsFound) {
  const struct {
    const char* chave;
    const char* forma;
  } casos[] = {{"52261158147036000182550020000056781200567892", "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"},
               {"52261258147036000182550010000123451482135774", "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"}};
  for (const auto& c : casos) {
    msgs.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Dados_XML_Novo&>(f);
      msgs.expectModal(QLatin1String(c.forma), [](TForm&) {});
      // The demo supplier's open advances are offered by generation 3 as it loads.
      if (QLatin1String(c.forma).endsWith(QLatin1String("V3_Novo")))
        msgs.expectMessage(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                                          "para adicionar na Nota Entrada?"),
                           zorda::ui::mrNo);
      d.edt_ChaveAcesso->setText(QLatin1String(c.chave));
      d.B_Importa->click();
    });
    dialogo->ImportaXML(dialogo, 1);
  }
  // The demo's CT-e 2.00 from a folder.
  QTemporaryDir pasta;
  const QString nome = QStringLiteral("CTe52261191980578000107570010000003151003150013.xml");
  // Copied to a temporary folder, so that an import that moves the file cannot touch the source
  // tree.
  ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/database/demo/xml/cte/") + nome,
                          pasta.filePath(nome)));
  QString chave;
  msgs.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Dados_XML_Novo&>(f);
    d.RGPTIPO->setItemIndex(1);
    d.rdgTipoDocumentoClick(d.RGPTIPO);
    d.RGTipoImportacao->setItemIndex(1);
    d.RGTipoImportacaoClick(d.RGTipoImportacao);
    d.edt_ChaveAcesso->setText(pasta.path());
    d.edtCaminhoBackup->setText(pasta.filePath(QStringLiteral("processados")));
    d.edtChaveAcesso->setText(QStringLiteral("52261191980578000107570010000003151003150013"));
    msgs.expectModal(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"),
                     [&](TForm& g) { chave = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo&>(g).ChaveAcessoNFe; });
    d.B_Importa->click();
  });
  dialogo->ImportaXML(dialogo, 1);
  EXPECT_EQ(msgs.verify(), QString());
  // Compared by its end, since this field may carry a prefix before the 44 digits.
  EXPECT_TRUE(chave.endsWith(QStringLiteral("52261191980578000107570010000003151003150013")));
  const auto pedidos = stub.requisicoes();
  // Two requests for the two NF-e; the CT-e from the folder needed none.
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_EQ(pedidos.first().header("grupo"), QByteArray("VALECAPIM"));
  EXPECT_EQ(pedidos.first().header("cnpj"), QByteArray("48291357000100"));
}

// The demo launcher offers the demo's CT-e folders as the dialog's own while the user has none; a
// folder the user chose stays.
TEST_F(DadosXmlDemo, TheLauncherOffersTheDemoFoldersUntilTheUserChoosesOwn) {
  // The dialog is opened through the screen registry, as a launcher does, because the demo folders
  // are offered on that path.
  const zorda::ui::ScreenEntry* tela = zorda::ui::ScreenRegistry::instance().find(QStringLiteral("TF_Dados_XML_Novo"));
  ASSERT_NE(tela, nullptr);
  // Environment variables are bytes, so the path is encoded the way the file system expects.
  qputenv("ZORDA_DEMO_XML_CTE_CAMINHO", QFile::encodeName(dir.filePath(QStringLiteral("xml-cte"))));
  qputenv("ZORDA_DEMO_XML_CTE_BACKUP", QFile::encodeName(dir.filePath(QStringLiteral("xml-cte/processados"))));
  QStringList vistas;
  const auto abre = [&] {
    msgs.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Dados_XML_Novo&>(f);
      d.RGPTIPO->setItemIndex(1);
      d.rdgTipoDocumentoClick(d.RGPTIPO);
      d.RGTipoImportacao->setItemIndex(1);
      d.RGTipoImportacaoClick(d.RGTipoImportacao);
      vistas << d.edt_ChaveAcesso->Text() + QLatin1Char('|') + d.edtCaminhoBackup->Text();
    });
    // The argument is the company the dialog opens for.
    tela->open({QStringLiteral("1")});
  };
  abre();
  TF_Dados_XML_Novo::salvarRegistro(QStringLiteral("/dados/cte"), QStringLiteral("caminho"));
  abre();
  // The variables belong to the whole process and would otherwise reach the tests that run after
  // this one.
  qunsetenv("ZORDA_DEMO_XML_CTE_CAMINHO");
  qunsetenv("ZORDA_DEMO_XML_CTE_BACKUP");
  EXPECT_EQ(msgs.verify(), QString());
  // First opening: both demo folders. Second: the saved "/dados/cte" beside the demo's backup
  // folder, so each folder is decided on its own.
  EXPECT_EQ(vistas, QStringList({dir.filePath(QStringLiteral("xml-cte")) + QLatin1Char('|') + dir.filePath(QStringLiteral("xml-cte/processados")),
                                 QStringLiteral("/dados/cte|") + dir.filePath(QStringLiteral("xml-cte/processados"))}));
}

// The demo's NF-e 3.10 by key into generation 2: the supplier's open order taken, the detergent bought
// for direct application distributed by the order's requests, saved; then the demo's CT-e 2.00 from
// its folder saved and moved to the backup folder.
TEST_F(DadosXmlDemo, TheDemoDocumentsAreSavedFromTheDialog) {
  using Form2 = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
  // Entered on its emission day, before the automatic tax rules of the category start: the
  // supplier's learned mappings fill the company's side.
  const auto data = [](Form2& g) {
    g.edt_Data->setDate(QDate(2026, 11, 24));
    g.edt_Data->OnChange(g.edt_Data);
  };
  QString ordens;
  msgs.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Dados_XML_Novo&>(f);
    msgs.expectModal(kV2, [&](TForm& g2) {
      auto& g = dynamic_cast<Form2&>(g2);
      data(g);
      g.edt_CategoriaEntrada->setText(QStringLiteral("10"));
      g.edt_CategoriaEntradaExit();
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
        auto& pesquisa = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(p);
        // Walks the whole result to note the orders offered, which leaves the query at its end;
        // locate then places it on the order to take.
        for (pesquisa.Query.first(); !pesquisa.Query.eof(); pesquisa.Query.next()) ordens += pesquisa.Query.field(0).asString() + QLatin1Char(' ');
        ASSERT_TRUE(pesquisa.Query.locate(pesquisa.Query.field(0).fieldName(), QStringLiteral("2026/5081")));
        pesquisa.B_OK->Click();
      });
      g.B_OrdemCompra->click();
      // The detergent comes without IPI: its situation typed in the grid.
      auto* grade = g.cxGrid1DBBandedTableView1;
      bool digitado = false;
      for (int r = 0; r < grade->rowCount(); ++r)
        if (grade->rowValue(r, QStringLiteral("ProdutoPara")).toString() == QLatin1String("9612"))
          digitado = grade->setCellText(r, grade->columnOfField(QStringLiteral("IpiPara")), QStringLiteral("049"));
      // False if the row is absent or the cell refuses the text; saving would then fail for a
      // reason harder to see.
      EXPECT_TRUE(digitado);
      msgs.expectMessage(QStringLiteral("Documento 5678 - Dados Importados com sucesso."));
      g.B_Grava->click();
    });
    d.edt_ChaveAcesso->setText(QStringLiteral("52261158147036000182550020000056781200567892"));
    d.B_Importa->click();
  });
  dialogo->ImportaXML(dialogo, 1);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(ordens.contains(QStringLiteral("2026/5081 "))) << ordens.toStdString();
  // MAX returns one row even when nothing matches, so a document that was not saved shows as an
  // empty text and stops at the assertion below.
  const QString nota = scalar("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA"
                              " WHERE CHAVE_ACESSO_NFE = '52261158147036000182550020000056781200567892'");
  ASSERT_FALSE(nota.isEmpty());
  // Two thirds of the detergent's 420.00 to the boning room, one third to the slaughter floor.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || '=' || VALOR, ' ')"
                                  " WITHIN GROUP (ORDER BY CODIGO_OBJETO_CUSTO) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nota)),
            QStringLiteral("9612:5081/5081=280 9612:5081/5082=140"));

  // The CT-e 2.00 of the demo's folder, the freight of that NF-e, from the folder the demo fills
  // beside its data, with the backup folder inside it.
  const QString nome = QStringLiteral("CTe52261191980578000107570010000003151003150013.xml");
  QFile original(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/database/demo/xml/cte/") + nome);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  // Read before the import, to compare with the file that arrives in the backup folder.
  const QByteArray bytes = original.readAll();
  const QString pasta = dir.filePath(QStringLiteral("xml-cte"));
  const QString backup = pasta + QStringLiteral("/processados");
  // Creates the import folder too, as the parent of the backup folder, so the copy below has a
  // place to go.
  ASSERT_TRUE(QDir().mkpath(backup));
  ASSERT_TRUE(QFile::copy(original.fileName(), pasta + QLatin1Char('/') + nome));
  // Saved before the dialog opens; the user then finds both folders filled in and types just the
  // key.
  TF_Dados_XML_Novo::salvarRegistro(pasta, QStringLiteral("caminho"));
  TF_Dados_XML_Novo::salvarRegistro(backup, QStringLiteral("caminhoBackup"));
  msgs.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Dados_XML_Novo&>(f);
    d.RGPTIPO->setItemIndex(1);
    d.rdgTipoDocumentoClick(d.RGPTIPO);
    d.RGTipoImportacao->setItemIndex(1);
    d.RGTipoImportacaoClick(d.RGTipoImportacao);
    // The folders come from the preferences.
    EXPECT_EQ(d.edt_ChaveAcesso->Text(), pasta);
    EXPECT_EQ(d.edtCaminhoBackup->Text(), backup);
    d.edtChaveAcesso->setText(QStringLiteral("52261191980578000107570010000003151003150013"));
    msgs.expectModal(kV2, [&](TForm& g2) {
      auto& g = dynamic_cast<Form2&>(g2);
      // Entered the day after its emission, before the automatic tax rules start.
      g.edt_Data->setDate(QDate(2026, 11, 10));
      g.edt_Data->OnChange(g.edt_Data);
      g.edt_CategoriaEntrada->setText(QStringLiteral("5281"));
      g.edt_CategoriaEntradaExit();
      msgs.expectMessage(QStringLiteral("Documento 315 - Dados Importados com sucesso."));
      g.B_Grava->click();
    });
    d.B_Importa->click();
  });
  dialogo->ImportaXML(dialogo, 1);
  EXPECT_EQ(msgs.verify(), QString());
  const QString cte = scalar("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA"
                             " WHERE CHAVE_ACESSO_NFE = '52261191980578000107570010000003151003150013'");
  ASSERT_FALSE(cte.isEmpty());
  // Shared end of the queries below; each of these tables refers to the entry by the same
  // sequence.
  const QString onde = QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = ") + cte;
  // Numbers joined to text in SQL take the session's decimal sign, hence "100,01" with a comma.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ESPECIE || ' ' || NOTA_ENTRADA || ' ' || CODIGO_FORNECEDOR || ' ' || SEQUENCIAL_CATEGORIA_ENTRADA"
                                  " || ' ' || TO_CHAR(DATA_ENTRADA, 'YYYY-MM-DD') || ' ' || VALOR_TOTAL || ' ' || VALOR_SERVICO"
                                  " FROM ZORDA_MAT.NOTA_ENTRADA") + onde),
            QStringLiteral("CTe 315 613 5281 2026-11-10 100,01 100,01"));
  // One line per charge, named by the category's parameters; PIS/COFINS credited on the freight only.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || VALOR_TOTAL || ':' || CODIGO_NATUREZA_OPERACAO || ':' ||"
                                  " CODIGO_SITUACAO_TRIBUTARIA || ':' || CREDITA_ICMS || ':' || CREDITA_PIS, ' ') WITHIN GROUP (ORDER BY"
                                  " CODIGO_MATERIAL) FROM ZORDA_MAT.ITEM_ENTRADA") + onde),
            QStringLiteral("5281:80,01:1353:090:0:1 5282:20:1353:090:0:0"));
  // The carrier's plan: half at 30 days, half at 60 days from the emission (the last takes what is
  // left), the first approved.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR || '@' || TO_CHAR(DATA_VENCIMENTO, 'YYYY-MM-DD') || ':' ||"
                                  " NVL(SITUACAO_APROVACAO, '-'), ' ') WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR") + onde),
            QStringLiteral("315-1=50,01@2026-12-09:A 315-2=50@2027-01-08:-"));
  // The freight's category spreads no cost, unlike the detergent of the NF-e above.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA") + onde), QStringLiteral("0"));
  // The file left the folder for the backup folder, its bytes unchanged.
  EXPECT_FALSE(QFile::exists(pasta + QLatin1Char('/') + nome));
  QFile movido(backup + QLatin1Char('/') + nome);
  ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
  EXPECT_EQ(movido.readAll(), bytes);
}

// The cases include text already damaged by reading UTF-8 as a single-byte encoding. In "NÃ£o" the
// pair "Ã£" stands for one letter, so pairs have to be replaced before single characters;
// otherwise each half would be treated on its own.
TEST(RetiraCaracteres, TheTableInItsOrder) {
  const struct {
    const char* de;
    const char* para;
  } casos[] = {{"Ação Nº 5 & cia", "Acao N 5 e cia"},
               {"NÃ£o", "Nao"},
               {"FaÃ§a", "FaCa"},
               {"  ÉÈÊË éèêë ÍÌÎÏ íìîï  ", "EEEE eeee IIII iiii"},
               {"ÓÒÔÖÕ óòôöõ ÚÙÛÜ úùûü Çç ýÝ", "OOOOO ooooo UUUU uuuu Cc yY"},
               {"100% $ # @ ° ª ^~´` *", "100e s e a"},
               {"ÅÆ Ð Ø Þ ß ðø þ ÿ", "AA D O P B OO P y"},
               {"ï»¿<xml>", "<xml>"},
               {"SÃ©rie § £ © ‡", "Serie"}};
  for (const auto& c : casos)
    EXPECT_EQ(TF_Dados_XML_Novo::retiraCaracteres(QString::fromUtf8(c.de)), QString::fromUtf8(c.para)) << c.de;
}

// The header of each import form as its user reads it, row by row (a caption by its text, a control by
// its name), and the order in which its dated and category fields take the focus: generations 1 and 2
// the emission and entry dates on the second row and the category below; generation 3 the entry date
// and the category first, the emission below them.
class CabecalhoImportacao : public XmlImportTest {
 protected:
  // Reads the layout and not the screen, so the form need not be shown. A panel without a grid
  // layout gives "no grid", which fails the comparison with a readable text.
  static QString linhas(zorda::ui::TPanel* painel) {
    auto* grade = dynamic_cast<QGridLayout*>(painel->layout());
    if (!grade) return QStringLiteral("no grid");
    QStringList saida;
    // The two rows that hold the dates and the category; row 0 is left out.
    for (int r = 1; r <= 2; ++r) {
      QStringList celulas;
      const QWidget* anterior = nullptr;  // a caption spanning columns is read once
      for (int c = 0; c < grade->columnCount(); ++c) {
        QLayoutItem* item = grade->itemAtPosition(r, c);
        QWidget* w = item ? item->widget() : nullptr;
        // QGridLayout returns the same widget for every cell it spans, so a repeat of the one
        // before is skipped. Empty cells leave no mark either.
        if (!w || w == anterior) continue;
        anterior = w;
        const auto* componente = dynamic_cast<zorda::ui::TComponent*>(w);
        const auto* rotulo = qobject_cast<QLabel*>(w);
        // The component's name goes first, then a label's text; a caption is thus recognised by
        // having no name. "?" keeps an unexpected widget visible in the comparison.
        celulas << (componente && !componente->Name().isEmpty() ? componente->Name()
                    : rotulo                                    ? rotulo->text()
                                                                : QStringLiteral("?"));
      }
      saida << celulas.join(QLatin1Char('|'));
    }
    return saida.join(QLatin1Char('\n'));
  }
  // Relies on Qt's default: without explicit tab orders, the focus follows the order in which the
  // children were added to the panel, which is the order children() gives. Only the three fields
  // whose order matters are kept.
  static QString foco(zorda::ui::TPanel* painel) {
    QStringList ordem;
    for (QObject* o : painel->children())
      if (const auto* c = dynamic_cast<zorda::ui::TComponent*>(o))
        if (c->Name() == QLatin1String("edt_DataEmi") || c->Name() == QLatin1String("edt_Data") ||
            c->Name() == QLatin1String("edt_CategoriaEntrada"))
          ordem << c->Name();
    return ordem.join(QLatin1Char(' '));
  }
  template <class F>
  void confere(const char* linhasEsperadas, const char* focoEsperado) {
    // Each form is made, read and freed without loading a document, since the header's layout is
    // there from the start.
    F* form = zorda::ui::create<F>(&app);
    EXPECT_EQ(linhas(form->Panel_Dados), QString::fromUtf8(linhasEsperadas));
    EXPECT_EQ(foco(form->Panel_Dados), QString::fromLatin1(focoEsperado));
    form->Free();
  }
};

TEST_F(CabecalhoImportacao, EachGenerationReadsItsHeaderInItsOwnOrder) {
  // Shared by generations 1 and 2, so a change in one that is not made in the other fails for that
  // one; the trace tells which.
  const char* antigas =
      "Data Emissão|edt_DataEmi|Data Entrada|edt_Data\n"
      "Categoria de Entrada|edt_CategoriaEntrada|b_Pesquisa|lblCategoria";
  {
    SCOPED_TRACE("generation 1");
    confere<TF_Nota_Entrada_DE_PARA_Produtos>(antigas, "edt_DataEmi edt_Data edt_CategoriaEntrada");
  }
  {
    SCOPED_TRACE("generation 2");
    confere<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(antigas, "edt_DataEmi edt_Data edt_CategoriaEntrada");
  }
  {
    SCOPED_TRACE("generation 3");
    // The long text is a caption without a component name, so it is read by its words.
    confere<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
        "Data Entrada|edt_Data|Categoria de Entrada|edt_CategoriaEntrada|b_Pesquisa|lblCategoria\n"
        "Data Emissão|edt_DataEmi|*Agrupar Qtde: Não somar a quantidade ao fazer a importação|btnPreview",
        "edt_Data edt_CategoriaEntrada edt_DataEmi");
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Needed before the tests build the dialog and the forms, which are widgets, and kept until the
  // last test has run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
