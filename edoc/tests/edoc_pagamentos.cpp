// Card payments and Supplier Pay around "Envia" on the load tab: the card pre-authorisation checked
// and captured through the card checkout (a stub acquirer on 127.0.0.1), Supplier Pay's revalidation,
// billing, boletos and cancellation through the database package.
#include "edoc/tests/edoctest.h"

#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connectionregistry.h"
#include "platform/ui/scripted.h"
#include "sales/returns/Cielo_API_Checkout.h"

#include <QSignalBlocker>

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

class EdocPagamentosTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    qputenv("ZORDA_ROLE_PASSWORD", "papel");
    host.execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
    zorda::framework::relogioLocal = [] { return QDateTime(QDate(2026, 12, 18), QTime(10, 0)); };
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2026, 12, 18, 10, 0, 0));
    zorda::sales::returns::TCieloCheckout::esqueceTokens();

    nota(50, QStringLiteral("D"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 1, NOME_DEST = 'Cliente', ID_ENTIDADE_DEST = 500,"
                        " DEST_CNPJ = '22333444000181', SEQUENCIAL_NOTA = 700, DATA_EMISSAO = SYSDATE, VALOR_TOTAL = 999"
                        " WHERE ID_NOTA_FISCAL = 50"));
    chaveDaNota(50);
    itemDoValor(50);
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE) VALUES (9, 'Cliente', 500)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Carteira', 'CA')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA)"
                        " VALUES (800, 1800, 1, 9, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA,"
                        " ID_NOTA_FISCAL) VALUES (700, 800, 9, 1, 50)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, VALOR) VALUES (1, 9, 999)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (1, 800, 700)"));
    // The acquirer's API and its resources, on the stub.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN, VALIDADE_TOKEN)"
                        " VALUES (1, 'Cielo', '%1', 'cliente', 's3nha', 'tk', TIMESTAMP '2026-12-18 11:00:00')")
             .arg(cielo.url(QStringLiteral("/api/")).toString()));
    int id = 1;
    for (const char* r : {"Token", "ConsultarPagamentoCheckoutOrderNumber", "CapturarTransacao"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                          " STORED_PROCEDURE) VALUES (%1, 1, '%2', '%3')")
               .arg(id++)
               .arg(QLatin1String(r), QLatin1String(qstrcmp(r, "Token") == 0 ? "v1/token" : "v1/orders")));
    abreNaNota(50)->configurarConexao();
    form->TabSheetNFe->setTabVisible(false);
    form->TabSheetRomaneio->setTabVisible(true);
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 50)"));
    form->Q_NFeSelecionada.open();
  }
  void TearDown() override {
    zorda::framework::relogioLocal = [] { return QDateTime::currentDateTime(); };
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    zorda::sales::returns::TCieloCheckout::esqueceTokens();
    qunsetenv("ZORDA_ROLE_PASSWORD");
    EdocTest::TearDown();
  }
  QString situacao() { return scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")); }
  int enviados() {
    int n = 0;
    for (const auto& r : stub.requisicoes())
      n += r.path == QLatin1String("/ManagerAPIWeb/nfe/envia");
    return n;
  }
  // The order pays by card through the checkout (species of type "CT" integrated with API 1).
  void cartao() {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ID_INTEGRACAO_API,"
                        " TIPO_INTEGRACAO_API, PREC_ACRESC_PRE_AUTORIZADO) VALUES (5, 'Cartão', 'CT', 1, 1, 0)"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 5, ORDER_NUMBER_LINK = 'ord-9', CARTAO_SITUACAO = 'P'"));
  }
  // The client's credit is analysed by Supplier Pay; its type sends FS-DA billing in processing or not.
  void supplierPay(int envioFsda, const char* transacao = "'TX-1'") {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO, SUPPLIER_ENVIO_NFE_FSDA)"
                        " VALUES (2, 'Supplier Pay', %1)")
             .arg(envioFsda));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SUPPLIER_CODIGO_TRANSACAO = %1").arg(QLatin1String(transacao)));
  }
  void modoFsda() {
    form->carregarModos();
    {
      const QSignalBlocker bloqueio(form->comboModo);
      form->comboModo->setItemIndex(1);  // FS-DA
    }
    form->ComboBoxMotivoContingencia->setItems({QStringLiteral("Falha SEFAZ")});
    form->ComboBoxMotivoContingencia->setItemIndex(0);
    stub.respostaPorDestinatario.insert(QStringLiteral("22333444000181"), {StubManagerEdoc::Desfecho::FsdaRegistrada, QString()});
  }
  // The acquirer's answer to the payment query of the order: the status word, when the payment
  // finished and the amount (cents).
  void pagamento(const char* status, const char* finalizado, int centavos) {
    cielo.setAnswer(QStringLiteral("/api/v1/orders/ord-9"),
                    StubAnswer::json(200, QStringLiteral(R"({"cart":{"items":[{"unitPrice":"%1"}]},"payment":{"createdDate":)"
                                                         R"("%2","finishedDate":"%2","status":"%3"}})")
                                              .arg(centavos)
                                              .arg(QLatin1String(finalizado), QLatin1String(status))
                                              .toUtf8()));
  }
  int pedidosCielo(const QByteArray& alvo) {
    int n = 0;
    for (const auto& r : cielo.requests())
      n += r.target == alvo;
    return n;
  }

  StubHttpServer cielo;
};

TEST_F(EdocPagamentosTest, CardCheckBeforeSendingOnAuthorisedNotes) {
  cartao();
  struct Caso {
    const char* nome;
    const char* status;
    const char* finalizado;
    int centavos;
    QString linha;  // the red line, empty when the pre-authorisation holds
  } casos[] = {
      {"valid", "Authorized", "2026-12-17T08:00:00Z", 99900, QString()},
      {"expired", "Authorized", "2026-11-01T08:00:00Z", 99900,
       QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido 800 expirou!")},
      {"one cent over", "Paid", "2026-12-17T08:00:00Z", 99899,
       QStringLiteral("O Valor da Nota Fiscal (999,00) ultrapassa o valor Pré Autorizado no Cartão de Crédito (998,99)")},
  };
  // A note not yet authorised is not asked about.
  form->consultarPagamentosCartao();
  EXPECT_EQ(cielo.requestCount(), 0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
    cielo.clearRequests();
    form->RichProgresso->Clear();
    pagamento(c.status, c.finalizado, c.centavos);
    form->consultarPagamentosCartao();
    EXPECT_EQ(pedidosCielo("/api/v1/orders/ord-9"), 1);
    QStringList esperado{QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...NFE 50")};
    if (!c.linha.isEmpty())
      esperado << c.linha;
    EXPECT_EQ(form->RichProgresso->Lines(), esperado);
    EXPECT_EQ(situacao(), c.linha.isEmpty() ? QStringLiteral("A") : QStringLiteral("P"));
    if (!c.linha.isEmpty()) {
      EXPECT_EQ(form->RichProgresso->lineColor(1), clRed);
    }
  }
  // A denied pre-authorisation: the newest payment the checkout recorded says so.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,"
                      " DATA, VIGENCIA_AUTORIZACAO, VALOR, STATUS) VALUES (ZORDA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, 800, 'F',"
                      " TIMESTAMP '2026-12-18 11:00:00', TIMESTAMP '2026-12-30 00:00:00', 999, 3)"));
  pagamento("Pending", "2026-12-17T08:00:00Z", 99900);
  form->RichProgresso->Clear();
  form->consultarPagamentosCartao();
  EXPECT_EQ(form->RichProgresso->Lines().value(1),
            QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido 800 está com status (Negado)"));
  EXPECT_EQ(situacao(), QStringLiteral("P"));
  // An acquirer's refusal is the red line of its readable text.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
  cielo.setAnswer(QStringLiteral("/api/v1/orders/ord-9"), StubAnswer::json(404, "{}"));
  form->RichProgresso->Clear();
  form->consultarPagamentosCartao();
  ASSERT_EQ(form->RichProgresso->Lines().size(), 2);
  EXPECT_EQ(form->RichProgresso->lineColor(1), clRed);
  EXPECT_EQ(situacao(), QStringLiteral("P"));
}

TEST_F(EdocPagamentosTest, SendCapturesTheCardTransactionOnce) {
  cartao();
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,"
                      " VALOR, STATUS) VALUES (ZORDA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, 800, 'A', 999, 1)"));
  cielo.setAnswer(QStringLiteral("/api/v1/orders/ord-9/capture"), StubAnswer::json(200, R"({"status":2})"));
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  EXPECT_EQ(situacao(), QStringLiteral("A"));
  EXPECT_EQ(enviados(), 1);
  // Nothing asked before the send (the note was in typing); one capture after it.
  EXPECT_EQ(pedidosCielo("/api/v1/orders/ord-9"), 0);
  EXPECT_EQ(pedidosCielo("/api/v1/orders/ord-9/capture"), 1);
  const QStringList log = form->RichProgresso->Lines();
  const int i = int(log.indexOf(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...NFE 50")));
  ASSERT_GE(i, 0) << log.join(u'\n').toStdString();
  EXPECT_EQ(log.value(i + 1), QStringLiteral("Integração Vendas Cartão - Transação OK"));
  EXPECT_EQ(form->RichProgresso->lineColor(i + 1), clGreen);

  // A refused capture puts the note back in processing.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D'"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_TOTAL = 1000, VALOR_PRODUTOS = 1000"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.ITEM_NOTA SET VALOR_UNITARIO = 1000, VALOR_PRODUTO = 1000"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 1000"));
  form->Q_NFeSelecionada.close();
  form->Q_NFeSelecionada.open();
  cielo.clearRequests();
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  EXPECT_EQ(pedidosCielo("/api/v1/orders/ord-9/capture"), 0);
  EXPECT_EQ(situacao(), QStringLiteral("P"));
  const QStringList falha = form->RichProgresso->Lines();
  const int j = int(falha.indexOf(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...NFE 50")));
  ASSERT_GE(j, 0);
  EXPECT_EQ(falha.value(j + 1),
            QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."));
  EXPECT_EQ(form->RichProgresso->lineColor(j + 1), clRed);
}

TEST_F(EdocPagamentosTest, SupplierPayBillingOfAnFsdaNoteFollowsItsType) {
  for (int envioFsda : {0, 1}) {
    SCOPED_TRACE(envioFsda);
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.TIPO_ANALISE_CREDITO"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D', FORMA_EMISSAO = 1"));
    supplierPay(envioFsda);
    modoFsda();
    form->Q_NFeSelecionada.close();
    form->Q_NFeSelecionada.open();
    form->enviarNFeFacade(form->Q_NFeSelecionada);
    EXPECT_EQ(enviados(), envioFsda + 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO || FORMA_EMISSAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")),
              QStringLiteral("P5"));
    const QStringList log = form->RichProgresso->Lines();
    EXPECT_EQ(log.mid(0, 3), (QStringList{QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NFE 50"), QString(),
                                          QStringLiteral("Supplier Pay - Pré-Autorizações - Ok")}));
    EXPECT_EQ(log.contains(QStringLiteral("Supplier Pay - Faturamento OK")), envioFsda == 1);
    EXPECT_EQ(log.contains(QStringLiteral("Supplier Pay - Boletos Ok")), envioFsda == 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(SUPPLIER_CODIGO_AUTORIZACAO, '-') FROM ZORDA_FIN.TITULO_RECEBER")),
              envioFsda == 1 ? QStringLiteral("TX-1") : QStringLiteral("-"));
  }
}

TEST_F(EdocPagamentosTest, SupplierPayRevalidationFailureStopsBeforeTheSend) {
  supplierPay(0, "NULL");
  try {
    form->enviarNFeFacade(form->Q_NFeSelecionada);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Pedido 800 sem pré-autorização Supplier Pay."));
  }
  EXPECT_EQ(enviados(), 0);
  EXPECT_EQ(situacao(), QStringLiteral("D"));
  EXPECT_EQ(form->RichProgresso->Lines(), QStringList{QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NFE 50")});
}

TEST_F(EdocPagamentosTest, SupplierPayBillingFailurePutsTheNoteBackInProcessing) {
  supplierPay(0);
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  EXPECT_EQ(enviados(), 1);
  EXPECT_EQ(situacao(), QStringLiteral("P"));
  const QStringList log = form->RichProgresso->Lines();
  const int i = int(log.indexOf(QStringLiteral("Supplier Pay - Enviando Faturamento ...NFE 50")));
  ASSERT_GE(i, 0) << log.join(u'\n').toStdString();
  EXPECT_EQ(log.value(i + 1), QStringLiteral("Nota 50 sem títulos a receber para o Supplier Pay."));
  EXPECT_EQ(form->RichProgresso->lineColor(i + 1), clRed);
  // Back in processing, the note asks for no boletos.
  EXPECT_FALSE(log.contains(QStringLiteral("Supplier Pay - Solicitando Boletos ...NFE 50")));
}

TEST_F(EdocPagamentosTest, SupplierPayCancellationOfACancelledNote) {
  supplierPay(0);
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE"));
  form->cancelarFaturamentoSupplierPay(50);
  EXPECT_EQ(form->RichProgresso->Lines(),
            (QStringList{QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), QStringLiteral("Supplier Pay - Cancelamento Ok")}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT TO_CHAR(SUPPLIER_PAY_DATA_CANCELADA, 'DD/MM/YYYY') FROM ZORDA_NFE.NOTA_FISCAL")),
            QStringLiteral("18/12/2026"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL WHERE SUPPLIER_PAY_DATA_CANCELADA IS NOT NULL")),
            QStringLiteral("1"));
  // Already cancelled at Supplier Pay: nothing happens, nothing is logged.
  form->RichProgresso->Clear();
  form->cancelarFaturamentoSupplierPay(50);
  EXPECT_TRUE(form->RichProgresso->Lines().isEmpty());
}

TEST_F(EdocPagamentosTest, SupplierPayCancellationFailureKeepsTheCallersWork) {
  supplierPay(0);
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE"));
  zorda::data::Connection& db = dm->Database1;
  for (bool chamadorAberto : {false, true}) {
    SCOPED_TRACE(chamadorAberto);
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 99"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'C'"));
    form->RichProgresso->Clear();
    if (chamadorAberto) {
      db.startTransaction();
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 1)"));
    }
    try {
      form->cancelarFaturamentoSupplierPay(50);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Nota 50 com títulos já pagos ao Supplier Pay."));
    }
    // The caller's transaction is still the caller's, its own row not rolled back with the failure.
    EXPECT_EQ(db.inTransaction(), chamadorAberto);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 99")),
              chamadorAberto ? QStringLiteral("1") : QStringLiteral("0"));
    if (db.inTransaction())
      db.commit();
    // The note goes back to processing, committed; nothing is marked cancelled at Supplier Pay.
    EXPECT_EQ(committedValue(path, QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")),
              QStringLiteral("P"));
    EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL WHERE SUPPLIER_PAY_DATA_CANCELADA IS NOT NULL")),
              QStringLiteral("0"));
    EXPECT_EQ(form->RichProgresso->Lines(), QStringList{QStringLiteral("Supplier Pay - Solicitando Cancelamento ...")});
  }
}

// "Envia" pressed on the load tab as the billing run opens it, with card and Supplier Pay orders.
TEST_F(EdocPagamentosTest, EnviaOnTheLoadTabSettlesCardAndSupplierPay) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (900, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 900"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 900"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1"));
  cielo.setAnswer(QStringLiteral("/api/v1/orders/ord-9/capture"), StubAnswer::json(200, R"({"status":2})"));
  const struct {
    const char* nome;
    std::function<void()> prepara;
    int envios;             // "nfe/envia" requests
    int capturas;           // captures at the acquirer
    const char* situacao;   // the note afterwards
    QStringList linhas;     // log lines, in this order
    const char* erro;       // what reaches the caller, null: nothing
  } casos[] = {
      {"card",
       [&] {
         cartao();
         exec(QStringLiteral("INSERT INTO ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO,"
                             " OPERACAO, VALOR, STATUS) VALUES (ZORDA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, 800, 'A', 999, 1)"));
       },
       1, 1, "A",
       {QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...NFE 50"),
        QStringLiteral("Integração Vendas Cartão - Transação OK")},
       nullptr},
      {"supplier pay", [&] { supplierPay(0); }, 1, 0, "A",
       {QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), QStringLiteral("Supplier Pay - Enviando Faturamento ...NFE 50"),
        QStringLiteral("Supplier Pay - Faturamento OK"), QStringLiteral("Supplier Pay - Solicitando Boletos ...NFE 50"),
        QStringLiteral("Supplier Pay - Boletos Ok")},
       nullptr},
      {"supplier pay without pre-authorisation", [&] { supplierPay(0, "NULL"); }, 0, 0, "D",
       {QStringLiteral("Supplier Pay - Validando Pré-Autorizações...NFE 50")}, "Pedido 800 sem pré-autorização Supplier Pay."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.TIPO_ANALISE_CREDITO"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1, SUPPLIER_CODIGO_TRANSACAO = NULL"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 5"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D'"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
    c.prepara();
    stub.limparRequisicoes();
    cielo.clearRequests();
    ScriptedMessages script;
    QString erro;
    QStringList log;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      try {
        form->btnEnvia->Click();
      } catch (const std::exception& e) {
        erro = exceptionText(e);
      }
      log = form->RichProgresso->Lines();
    });
    form->Q_NFe.close();  // the billing run's entry lists only the loads
    form->gerenciarRomaneio();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(erro, c.erro ? QString::fromUtf8(c.erro) : QString());
    EXPECT_EQ(enviados(), c.envios);
    EXPECT_EQ(pedidosCielo("/api/v1/orders/ord-9/capture"), c.capturas);
    EXPECT_EQ(situacao(), QString::fromLatin1(c.situacao));
    int depois = -1;
    for (const QString& linha : c.linhas) {
      const int i = int(log.indexOf(linha, depois + 1));
      EXPECT_GT(i, depois) << linha.toStdString() << "\n" << log.join(u'\n').toStdString();
      depois = std::max(depois, i);
    }
  }
}

EDOC_TEST_MAIN
