// The MDF-e tab: the manifests the billing run hands over, their ticks and the selection under key 1,
// the re-marking after an action, the MDF-e modes and status answer, and "Exporta XML".
#include "edoc/tests/edoctest.h"
#include "edoc/U_eDocObservacao.h"
#include "edoc/U_eDoc_LeituraMDFe.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
QString chaveMDFe(int numero) {
  return QStringLiteral("3520121122233300018158001%1").arg(numero, 19, 10, QLatin1Char('0'));
}
}  // namespace

class EdocMDFeTest : public EdocTest {
 protected:
  void mdfe(int id, int numero, const QString& situacao, const QString& fechamento = QStringLiteral("F")) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, SITUACAO_FECHAMENTO,"
                        " FORMA_EMISSAO, TIPO_EMITENTE, MODELO_CODIGO_DOCUMENTO, CHAVE_ACESSO, EMITENTE_CNPJ, EMITENTE_RAZAO_SOCIAL,"
                        " VEICULO1_PLACA, TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_QUANTIDADE_NFE, TOTAL_QUANTIDADE_CTE)"
                        " VALUES (:i, 1, :n, '1', :s, :f, 1, 2, '58', :k, '11222333000181', 'Empresa 1', 'ABC1D23', 12345.6, 3, 1)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), numero}, {QStringLiteral("s"), situacao},
          {QStringLiteral("f"), fechamento}, {QStringLiteral("k"), chaveMDFe(numero)}});
  }
  void chave(int chave, const QList<int>& numeros) {
    for (int n : numeros)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:c, :n)"),
           {{QStringLiteral("c"), chave}, {QStringLiteral("n"), n}});
  }
  static QStringList linhas(zorda::data::Query& q) {
    QStringList l;
    for (q.first(); !q.eof(); q.next())
      l << QStringLiteral("%1:%2").arg(q.fieldByName(QStringLiteral("NUMERO_MDFE")).asString(),
                                      q.fieldByName(QStringLiteral("SEL")).asString());
    return l;
  }
};

TEST_F(EdocMDFeTest, OnlyClosedManifestsAreListedAndAWarningWhenNone) {
  mdfe(1, 51, QStringLiteral("D"), QStringLiteral("A"));
  chave(16, {1});
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    abre()->gerenciarMDFe();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(script.modalForms.isEmpty());
  }
  mdfe(2, 53, QStringLiteral("A"));
  mdfe(3, 52, QStringLiteral("D"));
  chave(16, {2, 3});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    EXPECT_TRUE(form->abaMDFeAtiva());
    for (TTabSheet* t : {form->TabSheetCTe, form->TabSheetNFe, form->TabSheetViagem, form->TabSheetRomaneio})
      EXPECT_FALSE(t->TabVisible());
    EXPECT_EQ(form->LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
    EXPECT_FALSE(form->btnInserirCondutor->isVisible());
    EXPECT_FALSE(form->btnInutiliza->isVisible());
    // Every listed manifest starts ticked, by number.
    EXPECT_EQ(linhas(form->Q_MDFe), (QStringList{QStringLiteral("52:1"), QStringLiteral("53:1")}));
    form->Q_MDFe.first();
    EXPECT_EQ(form->Q_MDFe.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), u("Digitação"));
    EXPECT_EQ(form->Q_MDFe.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).asInteger(), 4);
    EXPECT_EQ(form->Q_MDFe.fieldByName(QStringLiteral("ESPECIE")).asString(), QStringLiteral("MDF"));
    EXPECT_EQ(form->comboModo->Items(), (QStringList{QStringLiteral("Normal"), u("Contingência")}));
    // Deselect, invert, and the selection under key 1.
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    EXPECT_EQ(form->selecionarMDFe().recordCount(), 0);
    form->b_InverterSelecaoClick(form->b_InverterSelecao);
    EXPECT_EQ(form->selecionarMDFe().recordCount(), 2);
  });
  form->gerenciarMDFe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocMDFeTest, ExportWritesOneFilePerManifestAndAClosedOneRefusesAll) {
  mdfe(1, 61, QStringLiteral("A"));
  mdfe(2, 62, QStringLiteral("C"));
  mdfe(3, 63, QStringLiteral("E"));
  for (int n : {61, 62})
    stub.documentos[chaveMDFe(n)][QStringLiteral("xml")] = QStringLiteral("<mdfeProc>%1</mdfeProc>").arg(n);
  chave(16, {1, 2, 3});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    stub.limparRequisicoes();
    script.expectMessage(TMsgDlgType::mtWarning,
                         u("O(s) MDFe(s) 63 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes "
                           "Autorizados ou Cancelados! "));
    EXPECT_THROW(form->btnExporta->Click(), EAbort);
    EXPECT_TRUE(stub.requisicoes().isEmpty());
    // Without the closed one: one file per manifest, named by its key.
    form->Q_MDFe.last();
    form->Q_MDFe.edit();
    form->Q_MDFe.fieldByName(QStringLiteral("SEL")).setValue(0);
    form->Q_MDFe.post();
    QTemporaryDir pasta;
    script.expectMessage(QStringLiteral("Deseja realmente Exportar o XML?"), mrYes);
    script.expectFile(QStringList{pasta.path()});
    form->btnExporta->Click();
    for (int n : {61, 62}) {
      QFile f(pasta.filePath(chaveMDFe(n) + QStringLiteral(".xml")));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
      EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("<mdfeProc>%1</mdfeProc>").arg(n));
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(chaveMDFe(63) + QStringLiteral(".xml"))));
    int pedidos = 0;
    for (const auto& r : stub.requisicoes())
      pedidos += r.path == QLatin1String("/ManagerAPIWeb/mdfe/xml");
    EXPECT_EQ(pedidos, 2);
    // Nothing ticked.
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    script.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Selecione uma MDFe para prosseguir! "));
    EXPECT_THROW(form->btnExporta->Click(), EAbort);
  });
  abre()->gerenciarMDFe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocMDFeTest, ContingencyStatusSelectsContingencyAndShowsTheReasons) {
  struct Caso {
    const char* resposta;
    int indice;
    const char* ambiente;
    const char* sefaz;
  } casos[] = {
      {"[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=Contingência|\r\nNORMAL=108|Serviço Paralisado;|\r\n[Estatística]\r\nX=1", 1,
       "Homologação", "Serviço Paralisado"},
      {"[Status]\r\nAMBIENTE=Produção|\r\nMODOATUAL=Normal|\r\nSCAN=x|\r\nNORMAL=107|Serviço em Operação|\r\n[Estatística]\r\n", 0, "Produção",
       "Serviço em Operação"},
  };
  mdfe(1, 71, QStringLiteral("A"));
  chave(16, {1});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    for (const Caso& c : casos) {
      stub.statusTexto = u(c.resposta);
      form->btnAtualizaStatus->setEnabled(true);
      form->btnAtualizaStatusClick(form->btnAtualizaStatus);
      EXPECT_EQ(form->comboModo->ItemIndex(), c.indice) << c.resposta;
      EXPECT_EQ(form->GroupBoxMotivoContingencia->isVisibleTo(form), c.indice == 1) << c.resposta;
      EXPECT_EQ(form->lblAmbiente->text(), u(c.ambiente));
      EXPECT_EQ(form->lblSefaz->text(), u(c.sefaz));
      EXPECT_FALSE(form->btnAtualizaStatus->isEnabled());  // until the timer fires
    }
  });
  abre()->gerenciarMDFe();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(form->formaEmissaoMDFe().codigo, 1);
  form->comboModo->setItemIndex(1);
  EXPECT_EQ(form->formaEmissaoMDFe().codigo, 2);
  EXPECT_EQ(form->formaEmissaoMDFe().descricao, QStringLiteral("CONTINGENCIA"));
}

TEST_F(EdocMDFeTest, StatusReaderCopesWithMissingMarkers) {
  EXPECT_EQ(lerStatusMDFe(QString()).modo, QString());
  EXPECT_TRUE(lerStatusMDFe(QStringLiteral("MODOATUAL=SVC-RS")).contingencia());
  EXPECT_FALSE(lerStatusMDFe(QStringLiteral("AMBIENTE=1|MODOATUAL=Normal|NORMAL=Ativo|")).contingencia());
}

TEST_F(EdocMDFeTest, RemarkingKeepsATransactionOpenedBeforeTheAction) {
  mdfe(1, 81, QStringLiteral("D"));
  mdfe(2, 82, QStringLiteral("D"));
  chave(16, {1, 2});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
    form->Q_MDFe.first();
    form->Q_MDFe.edit();
    form->Q_MDFe.fieldByName(QStringLiteral("SEL")).setValue(0);
    form->Q_MDFe.post();
    zorda::data::Query& selecao = form->selecionarMDFe();
    ASSERT_EQ(selecao.recordCount(), 1);
    // A transaction the caller holds, with its own change, survives the action's re-marking.
    db.startTransaction();
    db.execute(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET USUARIO_CRIACAO = 'antes' WHERE ID_MDFE = 1"));
    form->remarcarMDFe(selecao, true);
    EXPECT_TRUE(db.inTransaction());
    db.commit();
    // One the action left open is rolled back.
    db.startTransaction();
    db.execute(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET USUARIO_CRIACAO = 'acao' WHERE ID_MDFE = 2"));
    form->remarcarMDFe(selecao, false);
    EXPECT_FALSE(db.inTransaction());
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT NVL(USUARIO_CRIACAO, '-') FROM ZORDA_FIS.MDFE ORDER BY ID_MDFE"));
    q->open();
    EXPECT_EQ(q->field(0).asString(), QStringLiteral("antes"));
    q->next();
    EXPECT_EQ(q->field(0).asString(), QStringLiteral("-"));
    // The reopened list ticks the processed manifest again (both start ticked on key 16).
    EXPECT_EQ(linhas(form->Q_MDFe), (QStringList{QStringLiteral("81:1"), QStringLiteral("82:1")}));
  });
  abre()->gerenciarMDFe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocMDFeTest, LoadViewListsItsClosedManifestsUnticked) {
  romaneio(900, {});
  mdfe(1, 91, QStringLiteral("A"));
  mdfe(2, 92, QStringLiteral("D"), QStringLiteral("A"));  // not complete yet
  mdfe(3, 93, QStringLiteral("D"));                       // another load
  exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET SEQUENCIAL_ROMANEIO = 900 WHERE ID_MDFE IN (1, 2)"));
  abre();
  form->TabSheetMDFe->setTabVisible(false);
  form->verificaMDFeRomaneioViagem(900, 0);
  EXPECT_TRUE(form->TabSheetMDFe->TabVisible());
  EXPECT_EQ(linhas(form->Q_MDFe), QStringList{QStringLiteral("91:0")});
  // A load without manifests leaves the tab as it was.
  romaneio(901, {});
  form->TabSheetMDFe->setTabVisible(false);
  form->verificaMDFeRomaneioViagem(901, 0);
  EXPECT_FALSE(form->TabSheetMDFe->TabVisible());
}

TEST_F(EdocMDFeTest, ModeChangeAsksTheMiddlewareOnceAndShowsTheReasons) {
  mdfe(1, 95, QStringLiteral("D"));
  chave(16, {1});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    stub.limparRequisicoes();
    form->comboModo->setItemIndex(1);
    script.expectMessage(TMsgDlgType::mtInformation,
                         u("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."));
    form->alterarModoEmissao();
    EXPECT_TRUE(form->GroupBoxMotivoContingencia->isVisibleTo(form));
    EXPECT_EQ(stub.modoMDFe, QStringLiteral("CONTINGENCIA"));
    form->comboModo->setItemIndex(0);
    script.expectMessage(TMsgDlgType::mtInformation, u("Modo de Emissão alterado com sucesso para Normal"));
    form->alterarModoEmissao();
    EXPECT_FALSE(form->GroupBoxMotivoContingencia->isVisibleTo(form));
    QStringList pedidos;
    for (const auto& r : stub.requisicoes())
      pedidos << r.path + u'?' + QString::fromUtf8(r.rawQuery);
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=CONTINGENCIA"),
                                    QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=NORMAL")}));
  });
  abre()->gerenciarMDFe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocMDFeTest, RemarksOnlyForManifestsInTyping) {
  mdfe(1, 96, QStringLiteral("D"));
  mdfe(2, 97, QStringLiteral("A"));
  chave(16, {1, 2});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    script.expectMessage(TMsgDlgType::mtWarning, u("Somente é permitido alterar observações de MDFe em digitaçao!"));
    EXPECT_THROW(form->btnObservacaoMDFe->Click(), EAbort);
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Selecione um mdfe para prosseguir!"));
    EXPECT_THROW(form->btnObservacaoMDFe->Click(), EAbort);
    // One in typing passes the checks and its remarks are stored.
    form->Q_MDFe.first();
    form->Q_MDFe.edit();
    form->Q_MDFe.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_MDFe.post();
    script.expectModal(QStringLiteral("TF_eDocObservacao"), [&](TForm& f) {
      auto& dialogo = static_cast<TF_eDocObservacao&>(f);
      EXPECT_FALSE(dialogo.DBMemo1->isReadOnly());
      dialogo.DBMemo1->setText(QStringLiteral("Carga lacrada"));
      dialogo.B_Grava->Click();
    });
    form->btnObservacaoMDFe->Click();
  });
  abre()->gerenciarMDFe();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT INFORMACAO_COMPLEMENTAR FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 1")),
            QStringLiteral("Carga lacrada"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(INFORMACAO_COMPLEMENTAR, '-') FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 2")),
            QStringLiteral("-"));
}

EDOC_TEST_MAIN
