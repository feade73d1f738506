// "Envia" from the selection to the notes' final situations: what stops a send before anything is
// written, the payment rule of the text, and a peer that fails mid-send.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

#include <QSignalBlocker>

class EdocEnvioLoteTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(50, QStringLiteral("D"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 1, NOME_DEST = 'Cliente', ID_ENTIDADE_DEST = 500,"
                        " DEST_CNPJ = '22333444000181', SEQUENCIAL_NOTA = 700, DATA_EMISSAO = SYSDATE WHERE ID_NOTA_FISCAL = 50"));
    chaveDaNota(50);
    itemDoValor(50);
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE) VALUES (9, 'Cliente', 500)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Carteira', 'CA')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (800, 9, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA,"
                        " ID_NOTA_FISCAL) VALUES (700, 800, 9, 1, 50)"));
    abreNaNota(50)->configurarConexao();
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 50)"));
    form->Q_NFeSelecionada.open();
  }
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  QString situacao() { return scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")); }
  int enviados() {
    int n = 0;
    for (const auto& r : stub.requisicoes())
      n += r.path == QLatin1String("/ManagerAPIWeb/nfe/envia");
    return n;
  }
  void vigencia(const QString& nota, const QString& data) {
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA) VALUES (:n, TO_DATE(:d, 'DD/MM/YYYY'))"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("d"), data}});
  }
  QStringList texto() {
    TNFe nfe;
    nfe.id_nota = 50;
    form->gerarTX2NFe(nfe);
    return nfe.NFe;
  }
};

TEST_F(EdocEnvioLoteTest, AutomaticNumberingInTheMiddlewareStopsTheSend) {
  stub.numeroAutomatico = QStringLiteral("1");
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  // An empty red line, then the message in red (its carriage returns break the log's lines).
  EXPECT_EQ(form->RichProgresso->Lines(),
            (QStringList{QString(), QStringLiteral("Atenção! Operação não permitida!"),
                         QStringLiteral("    O ducumento NF-e está com numeração"),
                         QStringLiteral("      automática ativa no ManagerEdoc.")}));
  EXPECT_EQ(form->RichProgresso->lineColor(1), clRed);
  EXPECT_EQ(enviados(), 0);
  EXPECT_EQ(situacao(), QStringLiteral("D"));
}

TEST_F(EdocEnvioLoteTest, InboundAndReturnNotesOfAPurchaseOrderGoSeparately) {
  nota(51, QStringLiteral("D"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, DATA_EMISSAO = SYSDATE WHERE ID_NOTA_FISCAL = 51"));
  chaveDaNota(51);
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 51)"));
  form->Q_NFeSelecionada.close();
  form->Q_NFeSelecionada.open();
  form->TabSheetOrdemCompra->setTabVisible(true);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"));
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(enviados(), 0);
  EXPECT_EQ(situacao(), QStringLiteral("D"));
}

TEST_F(EdocEnvioLoteTest, PaymentCodes16To19BeforeTheirDateSendTheNoteBackToTyping) {
  vigencia(QStringLiteral("2020.006"), QStringLiteral("01/01/2099"));
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_PAGAMENTO (ID_NOTA_FISCAL, SEQUENCIA, TIPO_PAGAMENTO, VALOR) VALUES (50, 1, '17', 100)"));
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  const QStringList log = form->RichProgresso->Lines();
  const QString linha = QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                                       "01/01/2099 00:00:00 para o ambiente de Homologação.");
  ASSERT_TRUE(log.contains(linha)) << log.join(u'\n').toStdString();
  EXPECT_EQ(form->RichProgresso->lineColor(int(log.indexOf(linha))), clRed);
  EXPECT_EQ(log.last(), linha);
  EXPECT_EQ(situacao(), QStringLiteral("D"));
  EXPECT_EQ(enviados(), 0);
}

TEST_F(EdocEnvioLoteTest, IntermediaryPartFollowsTheTechnicalNote) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00'"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, IDENTIFICACAO_PERFIL) VALUES (7, 'LOJA1')"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET INDICADOR_INTERMEDIADOR = 1, CNPJ_INTERMEDIADOR = '55666777000181', CATEGORIA = 7"));
  const QStringList yb{QStringLiteral("INCLUIRPARTE=YB"), QStringLiteral("CNPJ_YB02=55666777000181"),
                       QStringLiteral("idCadIntTran_YB03=LOJA1"), QStringLiteral("SALVARPARTE=YB")};
  const auto temYB = [&](const QStringList& t) { return t.join(u'\n').contains(yb.join(u'\n')); };

  // Without the technical note in force: no intermediary field, no part.
  QStringList t = texto();
  EXPECT_FALSE(t.contains(QStringLiteral("indIntermed_b25c=1")));
  EXPECT_FALSE(temYB(t));

  // In force: the header's field (lower-case b) counts, and the part follows the payment.
  vigencia(QStringLiteral("2020.006"), QStringLiteral("02/01/2021"));
  t = texto();
  EXPECT_TRUE(t.contains(QStringLiteral("indIntermed_b25c=1")));
  EXPECT_TRUE(temYB(t));
  EXPECT_EQ(t.indexOf(QStringLiteral("INCLUIRPARTE=YB")), t.indexOf(QStringLiteral("SALVARPARTE=YA")) + 1);

  // Card payments write the part only from the note's date on.
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_PAGAMENTO (ID_NOTA_FISCAL, SEQUENCIA, TIPO_PAGAMENTO, VALOR) VALUES (50, 1, '03', 100)"));
  EXPECT_TRUE(temYB(texto()));
  exec(QStringLiteral("UPDATE ZORDA_PDV.VIGENCIA_NOTA_TECNICA SET DATA_VIGENCIA = TO_DATE('01/01/2099', 'DD/MM/YYYY')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, AMBIENTE, DATA_VIGENCIA)"
                      " VALUES ('2020.006', 'P', TO_DATE('02/01/2021', 'DD/MM/YYYY'))"));
  t = texto();
  EXPECT_TRUE(t.contains(QStringLiteral("indIntermed_b25c=1")));  // the header reads the status group's environment
  EXPECT_FALSE(temYB(t));
}

TEST_F(EdocEnvioLoteTest, AuthorisedSendStoresTheAnswer) {
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  EXPECT_EQ(situacao(), QStringLiteral("A"));
  EXPECT_FALSE(scalar(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")).isEmpty());
  ASSERT_EQ(stub.documentosRecebidos.size(), 1);
  EXPECT_EQ(stub.documentosRecebidos.first().first(), QStringLiteral("INCLUIR"));
  const QStringList log = form->RichProgresso->Lines();
  EXPECT_EQ(log.first(), QStringLiteral("Montando lote de envio NFe..."));
  EXPECT_TRUE(log.contains(QStringLiteral("NFe 50 adicionado ao lote.")));
  EXPECT_TRUE(log.contains(QStringLiteral("NFe: 50 : Autorizado o uso da NF-e")));
}

TEST_F(EdocEnvioLoteTest, APeerFailingMidSendLeavesTheNoteInProcessing) {
  struct Caso {
    const char* nome;
    std::function<void()> falha;
  } casos[] = {
      {"POST refused", [&] { stub.falharComStatus(QStringLiteral("/ManagerAPIWeb/nfe/envia"), 500); }},
      {"answer lost", [&] { stub.desligarSemResposta(QStringLiteral("/ManagerAPIWeb/nfe/consulta")); }},
      {"answer truncated", [&] { stub.desligarNoMeio(QStringLiteral("/ManagerAPIWeb/nfe/consulta")); }},
      // The batch read and the connection then closed or reset: it may have been taken, so it is
      // never sent again.
      {"batch read, connection closed", [&] { stub.desligarSemResposta(QStringLiteral("/ManagerAPIWeb/nfe/envia")); }},
      {"batch read, connection reset", [&] { stub.resetarSemResposta(QStringLiteral("/ManagerAPIWeb/nfe/envia")); }},
  };
  const auto envios = [&] {
    int n = 0;
    for (const auto& r : stub.requisicoes())
      if (r.path == QLatin1String("/ManagerAPIWeb/nfe/envia")) ++n;
    return n;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D'"));
    form->Q_NFeSelecionada.close();
    form->Q_NFeSelecionada.open();
    c.falha();
    const int antes = envios();
    form->enviarNFeFacade(form->Q_NFeSelecionada);
    EXPECT_EQ(envios(), antes + 1);
    EXPECT_EQ(situacao(), QStringLiteral("P"));
    const QStringList log = form->RichProgresso->Lines();
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(form->RichProgresso->lineColor(int(log.size()) - 1), clRed);
    EXPECT_FALSE(log.last().isEmpty());
    stub.normalizar(QStringLiteral("/ManagerAPIWeb/nfe/envia"));
    stub.normalizar(QStringLiteral("/ManagerAPIWeb/nfe/consulta"));
  }
}

TEST_F(EdocEnvioLoteTest, ContingencyModeNeedsAReasonAndIsStampedOnTheNote) {
  form->carregarModos();
  {
    const QSignalBlocker bloqueio(form->comboModo);
    form->comboModo->setItemIndex(1);  // FS-DA
  }
  form->ComboBoxMotivoContingencia->setItems({QStringLiteral("   "), QStringLiteral("Falha SEFAZ")});
  form->ComboBoxMotivoContingencia->setItemIndex(0);
  {
    ScriptedMessages script;
    form->enviarNFeFacade(form->Q_NFeSelecionada);
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages.first().text, QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
  }
  EXPECT_EQ(enviados(), 0);
  EXPECT_EQ(situacao(), QStringLiteral("D"));

  form->ComboBoxMotivoContingencia->setItemIndex(1);
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  EXPECT_EQ(scalar(QStringLiteral("SELECT FORMA_EMISSAO || '|' || JUSTIFICATIVA_CONTINGENCIA || '|' || SUBSTR(CHAVE_ACESSO, 35, 1)"
                                  " FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")),
            QStringLiteral("5|Falha SEFAZ|5"));
  ASSERT_EQ(stub.documentosRecebidos.size(), 1);
  EXPECT_TRUE(stub.documentosRecebidos.first().contains(QStringLiteral("tpEmis_B22=5")));
  EXPECT_TRUE(stub.documentosRecebidos.first().contains(QStringLiteral("xJust_B29=Falha SEFAZ")));
}

EDOC_TEST_MAIN
