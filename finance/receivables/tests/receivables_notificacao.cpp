// The boleto e-mail of a title: queued in ZORDA.NOTIFICACAO with its PDF in ZORDA.NOTIFICACAO_ANEXO,
// addressed to the customer's financial contacts, or refused with the e-document manager's log lines.
#include "edoc/U_eDoc.h"
#include "finance/receivables/tests/receivablestest.h"
#include "framework/globallib/Sistema.h"
#include "platform/ui/controls.h"

#include <QDir>

namespace {

class NotificacaoTest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    notaComTitulos(9901, {1500, 300});
    // Company 1 wants boleto e-mails with its template; client 9001 is entity 9111.
    exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)"
                        " VALUES (81, 'Boletos', 'cobranca@frigorifico.example')"));
    exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO)"
                        " VALUES (801, 'Boleto', 'Boleto da nota <TITULO_NUMERO_NOTA>',"
                        " '<CLIENTE_RAZAO_SOCIAL>: vence em <TITULO_DATA_VENCIMENTO>. <LISTA_ANEXO>', 81)"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO) VALUES (1, 1, 801)"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Acougue Boa Carne Ltda' WHERE CODIGO_CLIENTE = 9001"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 9111 AND TIPO_MAIL = 'FI'"));
    for (int i = 1; i <= 3; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
                          " VALUES (%1, 9111, 'FI', 'fin%2@boacarne.example')").arg(88000 + i).arg(i));
    form = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
  }
  void TearDown() override {
    if (form) form->Free();
    zorda::edoc::F_eDoc = nullptr;
    ReceivablesTest::TearDown();
  }
  QString fila() {
    return scalar(QStringLiteral("SELECT LISTAGG(CHAVE || '|' || ID_PROCESSO_NOTIFICACAO || '|' || REMETENTE || '|' || DESTINATARIO || '|'"
                                 " || ASSUNTO || '|' || MENSAGEM || '|' || TABELA || '|' || CODIGO_EMPRESA, '#')"
                                 " WITHIN GROUP (ORDER BY ID_NOTIFICACAO) FROM ZORDA.NOTIFICACAO"));
  }
  QString pdf(const QByteArray& bytes) {
    const QString caminho = QDir(dir.path()).filePath(QStringLiteral("Tit99011.pdf"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return caminho;
  }
  TF_eDocImpressaoBoleto* form = nullptr;
};

// Three financial addresses: one e-mail to the three, the template's placeholders filled by the queue,
// the PDF attached byte for byte.
TEST_F(NotificacaoTest, TresEnderecosUmEmailComOPdf) {
  const QString caminho = pdf(QByteArray("%PDF-1.4 boleto 99011"));
  EXPECT_TRUE(form->GerarNotificacaoEnvioBoleto(99011, caminho, true));
  EXPECT_EQ(fila(), QStringLiteral("99011|81|cobranca@frigorifico.example|fin1@boacarne.example;fin2@boacarne.example;"
                                   "fin3@boacarne.example|Boleto da nota 9901|Acougue Boa Carne Ltda: vence em 15/01/2027."
                                   " Tit99011.pdf|ZORDA_FIN.TITULO_RECEBER|1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ARQUIVO || ':' || DBMS_LOB.GETLENGTH(ANEXO) FROM ZORDA.NOTIFICACAO_ANEXO")),
            QStringLiteral("Tit99011.pdf:21"));
  zorda::data::Query q(&host);
  q.sql().setText(QStringLiteral("SELECT ANEXO FROM ZORDA.NOTIFICACAO_ANEXO"));
  q.open();
  EXPECT_EQ(q.field(0).asBytes(), QByteArray("%PDF-1.4 boleto 99011"));
}

// Without a path the newest stored boleto goes; with none stored the e-mail goes without attachment.
TEST_F(NotificacaoTest, BoletoGuardadoOuSemAnexo) {
  {
    zorda::data::Query ins(&host);
    ins.sql().setText(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER,"
                                     " NOME_ARQUIVO, BOLETO_IMPRESSO, DATA_CRIACAO) VALUES (1, 99011, 'Tit99011x.pdf', :B, SYSDATE)"));
    ins.paramByName(QStringLiteral("B")).setAsBlob(QByteArray("guardado"));
    ins.execSql();
  }
  EXPECT_TRUE(form->GerarNotificacaoEnvioBoleto(99011, true));
  EXPECT_TRUE(form->GerarNotificacaoEnvioBoleto(99012, true));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), u"2");
  zorda::data::Query q(&host);
  q.sql().setText(QStringLiteral("SELECT N.CHAVE, A.NOME_ARQUIVO, A.ANEXO FROM ZORDA.NOTIFICACAO N, ZORDA.NOTIFICACAO_ANEXO A"
                                 " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO"));
  q.open();
  ASSERT_EQ(q.recordCount(), 1);
  EXPECT_EQ(q.field(0).asString(), u"99011");
  EXPECT_EQ(q.field(1).asString(), u"Tit99011x.pdf");
  EXPECT_EQ(q.field(2).asBytes(), QByteArray("guardado"));
}

// The e-document manager's send: each boleto generated is stored and queued with the stored PDF.
TEST_F(NotificacaoTest, EnvioDoGerenciadorEnfileiraOsBoletos) {
  zorda::framework::LimpaClausulaIn(9);
  zorda::framework::InsereClausulaIn(9, 9901);
  zorda::printing::RecordingLauncher launcher;
  form->Faturamento = 1;
  form->setEnviaBoletoApenasSeNaoExistir(1);
  EXPECT_TRUE(form->GerenciarGeracaoBoleto(TOperacaoBoleto::opEnviar, true, false));
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(N.CHAVE || ':' || N.DESTINATARIO, ',') WITHIN GROUP (ORDER BY N.CHAVE)"
                                  " FROM ZORDA.NOTIFICACAO N")),
            QStringLiteral("99011:fin1@boacarne.example;fin2@boacarne.example;fin3@boacarne.example,"
                           "99012:fin1@boacarne.example;fin2@boacarne.example;fin3@boacarne.example"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO N, ZORDA.NOTIFICACAO_ANEXO A, ZORDA_FIN.TITULO_RECEBER_BOLETO B"
                                  " WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND B.SEQUENCIAL_TITULO_RECEBER = TO_NUMBER(N.CHAVE)"
                                  " AND A.NOME_ARQUIVO = B.NOME_ARQUIVO AND DBMS_LOB.GETLENGTH(A.ANEXO) = DBMS_LOB.GETLENGTH(B.BOLETO_IMPRESSO)")),
            u"2");
}

// Nothing to send: Enviar False, or a company without boleto e-mails; nothing is queued.
TEST_F(NotificacaoTest, NadaAEnviar) {
  EXPECT_TRUE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), false));
  exec(QStringLiteral("UPDATE ZORDA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0 WHERE CODIGO_EMPRESA = 1"));
  EXPECT_TRUE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), u"0");
}

// No e-mail data for the title (its customer is not registered): a warning box, raised from the title
// screens; True, nothing queued.
TEST_F(NotificacaoTest, SemDadosDeEmail) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 987654 WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."));
    EXPECT_TRUE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true));
    EXPECT_EQ(script.verify(), QString());
  }
  form->ImpressaoBoletoPelaTelaTituloReceber = true;
  try {
    form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true);
    ADD_FAILURE() << "not raised";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."));
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), u"0");
}

// No e-mail data with the e-document manager on: the red line in its log, no box; True, nothing queued.
TEST_F(NotificacaoTest, SemDadosDeEmailNoGerenciador) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 987654 WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  auto* edoc = zorda::ui::create<zorda::edoc::TF_eDoc>(&app);
  zorda::edoc::F_eDoc = edoc;
  edoc->RichProgresso->Clear();
  ScriptedMessages script;
  EXPECT_TRUE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(edoc->RichProgresso->Lines(), QStringList{QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.")});
  if (edoc->RichProgresso->Lines().size() == 1) EXPECT_EQ(edoc->RichProgresso->lineColor(0), QColor(Qt::red));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), u"0");
  zorda::edoc::F_eDoc = nullptr;
  edoc->Free();
}

// Missing addresses over a run of three titles: every one fails, the manager's log warns once (red),
// for the NF-e of the first; without the manager they fail all the same, silently.
TEST_F(NotificacaoTest, EnderecosEmFaltaUmAvisoTresFalhas) {
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 9111 AND TIPO_MAIL = 'FI'"));
  exec(QStringLiteral("UPDATE ZORDA.PROCESSO_NOTIFICACAO SET REMETENTE_DEFAULT = NULL WHERE ID_PROCESSO_NOTIFICACAO = 81"));
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, SERIE, NUMERO_DOCUMENTO) VALUES (88001, 'A', '1', 4512)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', ID_NOTA_FISCAL = 88001 WHERE SEQUENCIAL_NOTA_SAIDA = 9901"));
  EXPECT_FALSE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true));
  auto* edoc = zorda::ui::create<zorda::edoc::TF_eDoc>(&app);
  zorda::edoc::F_eDoc = edoc;
  edoc->RichProgresso->Clear();
  EXPECT_FALSE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true));
  EXPECT_FALSE(form->GerarNotificacaoEnvioBoleto(99012, pdf("x"), true));
  EXPECT_FALSE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true));
  const QStringList linhas = edoc->RichProgresso->Lines();
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe 4512 série 1"),
                                 QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a"
                                                " NFe 4512 série 1")}));
  if (linhas.size() == 2) EXPECT_EQ(edoc->RichProgresso->lineColor(0), QColor(Qt::red));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), u"0");
  zorda::edoc::F_eDoc = nullptr;
  edoc->Free();
}

// A queue that cannot write the e-mail: the queue's message, False.
TEST_F(NotificacaoTest, FilaQueFalha) {
  // The subject, with the customer's name in, no longer fits the queue's column.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = RPAD('Cliente', 100, 'x') WHERE CODIGO_CLIENTE = 9001"));
  exec(QStringLiteral("UPDATE ZORDA.AUTO_TEXTO SET ASSUNTO = RPAD('x', 470, 'x') || '<CLIENTE_RAZAO_SOCIAL>' WHERE ID_AUTO_TEXTO = 801"));
  ScriptedMessages script;
  EXPECT_FALSE(form->GerarNotificacaoEnvioBoleto(99011, pdf("x"), true));
  ASSERT_EQ(script.messages.size(), 1);
  EXPECT_TRUE(script.messages.at(0).text.startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: "))) << script.messages.at(0).text.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
