#pragma once
// The card checkout on a fresh schema: one card order (key 77, number 1077) of a species integrated
// with API 1, whose resources point at a stub acquirer on 127.0.0.1 served over TLS with the test CA.
// The local clock and the server's are pinned to 2026-12-18 10:00.

#include "framework/EntradaBiblioteca.h"
#include "framework/tests/librarytest.h"
#include "platform/data/connectionregistry.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/testcertificates.h"
#include "sales/returns/Cielo_API_Checkout.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;
using zorda::sales::returns::TCieloCheckout;

class CheckoutTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    qputenv("ZORDA_ROLE_PASSWORD", "papel");
    host.execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
    ASSERT_TRUE(certDir.isValid());
    const QString ca = certDir.filePath(QStringLiteral("ca.pem"));
    QFile f(ca);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zorda::net::testing::testCaCertificate().toPem());
    f.close();
    qputenv("ZORDA_SERVICES_CA_FILE", ca.toUtf8());
    stub.useTls(zorda::net::testing::testServerCertificate(), zorda::net::testing::testServerKey());
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
    agora = QDateTime(QDate(2026, 12, 18), QTime(10, 0));
    zorda::framework::relogioLocal = [this] { return agora; };
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2026, 12, 18, 10, 0, 0));
    TCieloCheckout::esqueceTokens();

    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Um')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, E_MAIL) VALUES (900, 'Cliente Um', 'compras@cliente.test')");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA)"
         " VALUES (1, 101, 'Alcatra', 2, 'KG')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, ID_INTEGRACAO_API, TIPO_INTEGRACAO_API,"
         " PREC_ACRESC_PRE_AUTORIZADO) VALUES (5, 'Cartão', 'CT', 1, 1, 0)");
    exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
         " SITUACAO, DATA_ENTREGA) VALUES (77, 1077, 1, 900, 5, 'A', DATE '2026-12-20')");
    // 10 kg at 123,45: 1.234,50 to pre-authorise.
    exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
         " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (1, 77, 1, 10, 123.45, 'P')");
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA, TOKEN, VALIDADE_TOKEN)"
                        " VALUES (1, 'Cielo', '%1', ' cliente ', ' s3nha ', ' tk-registro ', TIMESTAMP '2026-12-18 11:00:00')")
             .arg(stub.url(QStringLiteral("/api/")).toString()));
    const char* recursos[][2] = {{"Token", "v1/token"},
                                 {"CriarLinkPagamento", "v1/links"},
                                 {"AtualizarLinkPagamento", "v1/links"},
                                 {"ConsultarLinkPagamento", "v1/links"},
                                 {"ExcluirLinkPagamento", "v1/links"},
                                 {"ConsultarPagamentoIDLink", "v1/links"},
                                 {"ConsultarPagamentoCheckoutOrderNumber", "v1/orders"},
                                 {"CapturarTransacao", "v1/orders"},
                                 {"CancelarTransacao", "v1/orders"}};
    int id = 1;
    for (const auto& r : recursos)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                          " STORED_PROCEDURE) VALUES (%1, 1, '%2', '%3')")
               .arg(id++)
               .arg(QLatin1String(r[0]), QLatin1String(r[1])));
  }
  void TearDown() override {
    zorda::framework::relogioLocal = [] { return QDateTime::currentDateTime(); };
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    TCieloCheckout::esqueceTokens();
    qunsetenv("ZORDA_SERVICES_CA_FILE");
    qunsetenv("ZORDA_ROLE_PASSWORD");
    LibraryTest::TearDown();
  }

  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  QString pedido(const char* colunas) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 77").arg(QString::fromUtf8(colunas)));
  }
  QString historico(const char* colunas) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE ID_HISTORICO_TRANSACAO_CARTAO ="
                                 " (SELECT MAX(ID_HISTORICO_TRANSACAO_CARTAO) FROM ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO)")
                      .arg(QString::fromUtf8(colunas)));
  }
  int linhas(const char* tabela) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromUtf8(tabela))).toInt();
  }
  // A history row of the order: the amount sent to the card and the validity of its authorisation.
  void enviado(const char* valor, const char* operacao = "A", const char* vigencia = "NULL") {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO,"
                        " OPERACAO, VALOR, STATUS, VIGENCIA_AUTORIZACAO) VALUES (ZORDA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL,"
                        " 77, '%1', %2, 1, %3)")
             .arg(QLatin1String(operacao), QLatin1String(valor), QLatin1String(vigencia)));
  }
  // A receivable title of the order: the invoiced amount.
  void faturado(const char* valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, VALOR) VALUES (1, 900, %1)")
             .arg(QLatin1String(valor)));
    exec("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (1, 77)");
  }
  using Op = QString (TCieloCheckout::*)(const QString&, QString&);
  QString chama(Op op, QString* retorno = nullptr) {
    TCieloCheckout checkout;
    QString r;
    const QString result = (checkout.*op)(QStringLiteral("77"), r);
    if (retorno)
      *retorno = r;
    return result;
  }

  QTemporaryDir certDir;
  StubHttpServer stub;
  QDateTime agora;
};

#define CHECKOUT_TEST_MAIN                  \
  int main(int argc, char** argv) {         \
    QApplication qapp(argc, argv);          \
    ::testing::InitGoogleTest(&argc, argv); \
    return RUN_ALL_TESTS();                 \
  }
