// The card checkout: the requests each operation sends, their preconditions, the token, the answers
// recorded on the order and its history, and what the integration log keeps.

#include "checkouttest.h"
#include "sales/returns/NorvalisCheckout_API_Conn.h"

using namespace zorda::sales::returns;

namespace {
// Answer to a successful link creation, shared by several tests. The price is a bare number in
// cents, so 123450 must end up as 1234,50, and the expiry carries a -03:00 offset, so 15:30 must
// be stored as 18:30.
const QByteArray kLink = R"({"id":"8f3a2c1e-0b5d-4e7a-9c1f-2d6b7e8a9f00","shortUrl":"https://cielo.test/AbC","price":123450,)"
                         R"("expirationDate":"2026-12-25T15:30:00-03:00"})";
// Decodes a literal as UTF-8, which the accented Portuguese messages need to compare equal.
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// Checks the request alone. Each path answers 500, and the order is set again before each call, so
// one operation's outcome cannot influence the next request.
TEST_F(CheckoutTest, RequestOfEachOperation) {
  // The item text has fixed columns: name padded to 20 characters, quantity right-aligned in 10,
  // then the amount. 10 kg at 123,45 gives R$1.234,50, which the body also carries as price 123450
  // (cents) and weight 10000 (grams).
  const QString descricao = u("Alcatra              -     10,000(KG) -            R$1.234,50|");
  // The raw string needs its own delimiter because the text contains a closing parenthesis
  // followed by a quote, which would end a plain one after "(1077)".
  const QByteArray link = QByteArray(R"x("Type":"Asset","name":"Pedido (1077)","description":")x") + descricao.toUtf8() + "\"";
  // Creation and update share this ending. The only difference between the two bodies is
  // showDescription, which creation sends and update leaves out.
  const QByteArray tail = R"("price":"123450","weight":"10000","shipping":{"type":"Free"},"SoftDescriptor":"Pedido1077"})";
  // The target is the form sent on the wire, percent-encoding included, and the body is compared
  // whole, so the order of members and the quoting of numbers count too.
  struct Caso {
    const char* nome;
    Op op;
    const char* method;
    const char* target;
    QByteArray body;
  } casos[] = {
      {"create", &TCieloCheckout::CriarLinkPagamento, "POST", "/api/v1/links", "{" + link + R"(,"showDescription":"true",)" + tail},
      {"update", &TCieloCheckout::AtualizarLinkPagamento, "PUT", "/api/v1/links/lk%2F1", "{" + link + "," + tail},
      {"query link", &TCieloCheckout::ConsultarLinkPagamento, "GET", "/api/v1/links/lk%2F1", "{}"},
      {"delete link", &TCieloCheckout::ExcluirLinkPagamento, "DELETE", "/api/v1/links/lk%2F1", "{}"},
      {"payment by link", &TCieloCheckout::ConsultarPagamentoIDLink, "GET", "/api/v1/links/lk%2F1/payments", "{}"},
      {"payment by order number", &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "GET", "/api/v1/orders/ord-9", "{}"},
      {"capture", &TCieloCheckout::CapturarTransacao, "PUT", "/api/v1/orders/ord-9/capture", "{}"},
      {"void", &TCieloCheckout::CancelarTransacao, "PUT", "/api/v1/orders/ord-9/void", "{}"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The slash in the link id shows that the id is escaped as a single path segment: lk/1 must go
    // out as lk%2F1 and not as two segments. The situation P keeps the void from being refused as
    // already cancelled.
    exec("UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = 'lk/1', ORDER_NUMBER_LINK = 'ord-9', CARTAO_SITUACAO = 'P'");
    // Without this the count below would include the requests of earlier cases.
    stub.clearRequests();
    // Answers are registered under the unescaped path, while the target checked further down is
    // the escaped one.
    stub.setAnswer(QStringLiteral("/api/v1/links"), StubAnswer::json(500, "{}"));
    stub.setAnswer(QStringLiteral("/api/v1/links/lk/1"), StubAnswer::json(500, "{}"));
    stub.setAnswer(QStringLiteral("/api/v1/links/lk/1/payments"), StubAnswer::json(500, "{}"));
    stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9"), StubAnswer::json(500, "{}"));
    stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/capture"), StubAnswer::json(500, "{}"));
    stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/void"), StubAnswer::json(500, "{}"));
    chama(c.op);
    // Exactly one request also proves that the registered token was still valid, as a renewal
    // would have added a token call. The assertion is fatal because lastRequest() has no meaning
    // without a request.
    ASSERT_EQ(stub.requestCount(), 1);
    const auto& r = stub.lastRequest();
    EXPECT_EQ(r.method, QByteArray(c.method));
    EXPECT_EQ(r.target, QByteArray(c.target));
    // The registry holds the token with a blank on each side, so this also checks that it is
    // trimmed before it goes into the header.
    EXPECT_EQ(r.header("Authorization"), QByteArray("Bearer tk-registro"));
    EXPECT_EQ(r.header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.body));
  }
}

// Each row breaks one precondition and expects its message as the operation's result, with no
// request and no log row: the refusal comes before the integration layer is reached.
TEST_F(CheckoutTest, PreconditionsSendNothing) {
  // The preparation may hold several statements separated by semicolons, so a semicolon inside an
  // SQL literal would break it. A link id of blanks is expected to count as missing, just like
  // null.
  struct Caso {
    const char* preparo;
    Op op;
    const char* mensagem;
  } casos[] = {
      {"DELETE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 77; DELETE FROM ZORDA_VEN.PEDIDO", &TCieloCheckout::CriarLinkPagamento,
       "Pedido não foi encontrado, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = NULL", &TCieloCheckout::CriarLinkPagamento, "Pedido não foi encontrado, Verifique."},
      {"UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 2", &TCieloCheckout::CapturarTransacao,
       "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET CARTAO_SITUACAO = 'C', ORDER_NUMBER_LINK = 'o'", &TCieloCheckout::CancelarTransacao,
       "A Transação já está cancelado no sistema Cielo, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'o'", &TCieloCheckout::CapturarTransacao,
       "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'o'", &TCieloCheckout::CancelarTransacao,
       "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = '   '", &TCieloCheckout::AtualizarLinkPagamento, "ID Link Checkout Cielo não localizado, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = NULL", &TCieloCheckout::ConsultarLinkPagamento, "ID Link Checkout Cielo não localizado, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = NULL", &TCieloCheckout::ExcluirLinkPagamento, "ID Link Checkout Cielo não localizado, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = NULL", &TCieloCheckout::ConsultarPagamentoIDLink, "ID Link Checkout Cielo não localizado, Verifique."},
      {"UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NULL", &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber,
       "Order Number Link não gerado para o pedido, Verifique."},
  };
  // The index identifies the case in a failure, since several rows share the same message.
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(n++);
    host.startTransaction();
    for (const QString& s : u(c.preparo).split(QLatin1Char(';')))
      exec(s.trimmed());
    // With nothing sent, 10 exceeds 0, so this alone makes capture and void fail on the amount. It
    // applies to every row, which also fixes the order of the checks: the void of an order in
    // situation C must report the cancellation, not the amount, and the wrong species must be
    // reported before the amount as well.
    faturado("10");  // an invoiced amount above the nothing sent so far
    host.commit();
    EXPECT_EQ(chama(c.op), u(c.mensagem));
    EXPECT_EQ(stub.requestCount(), 0);
    EXPECT_EQ(linhas("ZORDA_MAT.INTEGRACAO_LOG"), 0);
    // Back to the fixture's order for the next case.
    host.startTransaction();
    // The invoiced amount must not carry over into the next case, which adds its own.
    exec("DELETE FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER");
    exec("DELETE FROM ZORDA_FIN.TITULO_RECEBER");
    exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 1");
    // Only the first row deletes the order. The others merely change it, and inserting it again
    // would duplicate it.
    if (pedido("COUNT(*)") == QLatin1String("0")) {
      exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
           " SITUACAO) VALUES (77, 1077, 1, 900, 5, 'A')");
      exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
           " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (1, 77, 1, 10, 123.45, 'P')");
    }
    // The update has no WHERE because the tests work with a single order. The order number returns
    // to null, so a row that needs one has to set it in its own preparation.
    exec("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 5, ID_LINK = 'x', ORDER_NUMBER_LINK = NULL, CARTAO_SITUACAO = 'P'");
    host.commit();
  }
}

// Follows one successful creation into the four places it leaves a trace: the order, its history,
// the notification and the integration log. It then queries the link that was just recorded.
TEST_F(CheckoutTest, CreatedLinkIsRecordedAndNotified) {
  stub.setAnswer(QStringLiteral("/api/v1/links"), StubAnswer::json(201, kLink));
  QString retorno;
  EXPECT_EQ(chama(&TCieloCheckout::CriarLinkPagamento, &retorno), QStringLiteral("OK"));
  // The caller receives the answer unchanged, alongside the OK result.
  EXPECT_EQ(retorno, QString::fromUtf8(kLink));
  // Besides the id and the address, the creation moves the order from situation A to E and sets
  // the card situation to P.
  EXPECT_EQ(pedido("ID_LINK || '|' || URL_LINK || '|' || SITUACAO || '|' || CARTAO_SITUACAO"),
            u("8f3a2c1e-0b5d-4e7a-9c1f-2d6b7e8a9f00|https://cielo.test/AbC|E|P"));
  // The amount comes from the answer's cents, 123450 / 100 = 1234,50. The expiry is 15:30 at
  // -03:00, thus 18:30 in UTC, and the event date is the test clock, 2026-12-18 10:00.
  EXPECT_EQ(historico("OPERACAO || '|' || STATUS || '|' || TO_CHAR(VALOR, 'fm9990D00') || '|' || LINK_PREAUTORIZACAO || '|' ||"
                      " TO_CHAR(VIGENCIA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI') || '|' || TO_CHAR(DATA, 'YYYY-MM-DD HH24:MI')"),
            u("A|1|1234,50|https://cielo.test/AbC|2026-12-25 18:30|2026-12-18 10:00"));
  // The notification is only queued here: the row names the order as its source and still has
  // ENVIADO 0.
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESTINATARIO || '|' || TABELA || '|' || CHAVE || '|' || ENVIADO FROM ZORDA.NOTIFICACAO")),
            u("compras@cliente.test|PEDIDO|77|0"));
  EXPECT_TRUE(scalar(QStringLiteral("SELECT MENSAGEM FROM ZORDA.NOTIFICACAO")).contains(u("https://cielo.test/AbC")));
  // RESOLVE_INTEGRACAO is 0 for a finished call; the 400 answer tested further down leaves 1.
  EXPECT_EQ(scalar(QStringLiteral("SELECT IDENTIFICADOR || '|' || CHAVE || '|' || SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' ||"
                                  " JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG")),
            u("INCLUSÃO|77|Integração Concluida|0|") + QString::fromUtf8(kLink));

  // Without expirationDate the link holds 15 days from now.
  stub.setAnswer(QStringLiteral("/api/v1/links/8f3a2c1e-0b5d-4e7a-9c1f-2d6b7e8a9f00"),
                 StubAnswer::json(200, R"({"id":"8f3a2c1e-0b5d-4e7a-9c1f-2d6b7e8a9f00","shortUrl":"https://cielo.test/AbC","price":"100"})"));
  // The path contains the id stored by the creation above, so this call works only after it. The
  // price is a string this time and is read just like a number: "100" is 1,00. The expiry is 18
  // December 10:00 plus 15 days, 2 January 10:00.
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarLinkPagamento), QStringLiteral("OK"));
  EXPECT_EQ(historico("TO_CHAR(VIGENCIA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI') || '|' || TO_CHAR(VALOR, 'fm9990D00')"), u("2027-01-02 10:00|1,00"));
}

// Price, weight and description follow different rules for the same items, so one order mixes a
// shipped item sold by weight with unshipped ones sold by unit.
TEST_F(CheckoutTest, AmountsWeightAndItemList) {
  // The name has 28 characters and is cut to 20. The accented letter must count as one character,
  // otherwise the columns after it would shift.
  exec("UPDATE ZORDA_VEN.PRODUTO SET DESCRICAO = 'Contrafilé Especial Maturado'");
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1, QUANTIDADE_PESO = 9.875");  // shipped: weighed kg
  // Eleven more items make the description longer than its limit. Each has 2 units of 1,5 kg at
  // 10,00, which adds 3 kg and 20,00.
  for (int i = 2; i <= 12; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                        " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, PESO_MEDIO_ESTOQUE) VALUES (%1, 77, 1, 2, 10, 'U', 1.5)")
             .arg(i));
  // The failure keeps the order unchanged, so the second creation below starts from the same
  // state.
  stub.setAnswer(QStringLiteral("/api/v1/links"), StubAnswer::json(500, "{}"));
  chama(&TCieloCheckout::CriarLinkPagamento);
  ASSERT_EQ(stub.requestCount(), 1);
  const zorda::net::JsonValue body = zorda::net::JsonValue::parse(stub.lastRequest().body);
  // The stand-in's amount: 10 x 123,45 + 11 x 2 x 10, nothing added at 0 %.
  EXPECT_EQ(body.value(QStringLiteral("price")).toString(), QStringLiteral("145450"));
  // 9,875 kg shipped + 11 x 2 units x 1,5 kg.
  EXPECT_EQ(body.value(QStringLiteral("weight")).toString(), QStringLiteral("42875"));
  // An item takes 62 characters and the comma that joins it to the next makes 63. Twelve items
  // give 755, cut to 512. Eight whole items with their commas end at 504, so exactly eight commas
  // lie inside the cut and 504 characters remain once they are gone. Removing the commas before
  // cutting would give a different length.
  const QString d = body.value(QStringLiteral("description")).toString();
  // Cut to 512 characters, then the eight "|," inside lose their commas.
  EXPECT_EQ(d.size(), 512 - 8);
  // Shipped, but the product is not packed "L": the unshipped rule, 10 kg; value by the weighed kg.
  EXPECT_TRUE(d.startsWith(u("Contrafilé Especial  -     10,000(KG) -            R$1.219,07|Contrafilé Especial  -      3,000(KG) - "))) << d.toStdString();
  // A comma left after a bar would mean that the separators were not removed.
  EXPECT_FALSE(d.contains(QStringLiteral("|,")));

  // The pre-authorised mark-up of the species goes into the amount.
  exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET PREC_ACRESC_PRE_AUTORIZADO = 10");
  // The amount of 1454,50 plus 10 % is 1599,95, sent as 159995. The count is not checked again,
  // because lastRequest() already refers to this second call.
  chama(&TCieloCheckout::CriarLinkPagamento);
  EXPECT_EQ(zorda::net::JsonValue::parse(stub.lastRequest().body).value(QStringLiteral("price")).toString(), QStringLiteral("159995"));
}

// The invoiced amount is compared with the 1234,50 sent. An equal amount captures the whole
// without a parameter, a lower one sends its cents as amount, and one cent more is refused before
// any request.
TEST_F(CheckoutTest, CaptureAmountAgainstWhatWasSent) {
  // The expected number of requests is also the switch for the target check: with 0 there is no
  // request to look at.
  struct Caso {
    const char* nota;
    int pedidos;
    const char* target;
    const char* resultado;
  } casos[] = {
      {"1234.50", 1, "/api/v1/orders/ord-9/capture", "OK"},
      {"1000.05", 1, "/api/v1/orders/ord-9/capture?amount=100005", "OK"},
      {"1234.51", 0, "", "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."},
  };
  // Set once, outside the loop. The first capture turns the card situation into A and the second
  // must still go through, so an authorised order is not refused.
  exec("UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ord-9', CARTAO_SITUACAO = 'P'");
  // Adds a history row carrying the amount sent, which is what the capture compares the invoice
  // with.
  enviado("1234.50");
  // The query string takes no part in finding the answer, so this one entry serves the capture
  // with and without amount.
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/capture"), StubAnswer::json(200, R"({"status":2})"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    // Each case must see its own invoice only. Together with the previous one, 1000,05 would no
    // longer stand for a partial capture.
    exec("DELETE FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER");
    exec("DELETE FROM ZORDA_FIN.TITULO_RECEBER");
    faturado(c.nota);
    stub.clearRequests();
    EXPECT_EQ(chama(&TCieloCheckout::CapturarTransacao), u(c.resultado));
    ASSERT_EQ(stub.requestCount(), c.pedidos);
    if (c.pedidos) {
      EXPECT_EQ(stub.lastRequest().target, QByteArray(c.target));
    }
  }
  // The latest row is that of the second case, because the refused third one records nothing. It
  // holds the amount captured, 1000,05, and not the 1234,50 sent.
  EXPECT_EQ(historico("OPERACAO || '|' || STATUS || '|' || TO_CHAR(VALOR, 'fm9990D00')"), u("V|2|1000,05"));
  EXPECT_EQ(pedido("CARTAO_SITUACAO"), QStringLiteral("A"));
}

// An HTTP 200 is not yet a success here: the status inside the body decides. Capture accepts 2 and
// 7, while void accepts 3, which for a capture means not authorised. A number without a meaning
// for the operation is reported with its value and changes nothing.
TEST_F(CheckoutTest, CaptureAndVoidStatuses) {
  struct Caso {
    bool captura;
    const char* status;
    const char* resultado;  // "OK" records
  } casos[] = {
      {true, "1", "Erro ao capturar a transação: Transação em processamento"},
      {true, "6", "Erro ao capturar a transação: Transação em processamento"},
      {true, "3", "Erro ao capturar a transação: Transação não autorizada"},
      {true, "4", "Erro ao capturar a transação: Transação expirada"},
      {true, "5", "Erro ao capturar a transação: Transação cancelada pelo logista"},
      {true, "8", "Erro ao capturar a transação: Transação cancelada pelo cliente"},
      {true, "2", "OK"},
      {true, "7", "OK"},
      {true, "9", "Erro ao capturar a transação: Status não reconhecido (9)"},
      {true, "0", "Erro ao capturar a transação: Status não reconhecido (0)"},
      {false, "3", "OK"},
      {false, "10", "Erro ao cancelar a transação: Status não reconhecido (10)"},
  };
  exec("UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ord-9'");
  // No invoice exists in this test, so the amount check passes and the history is expected to take
  // the 50,00 sent.
  enviado("50");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.captura ? "capture " : "void ") + c.status);
    // Needed before every case: a recorded void leaves C, and the next void would be refused
    // without a request. It also makes an unchanged P below meaningful.
    exec("UPDATE ZORDA_VEN.PEDIDO SET CARTAO_SITUACAO = 'P'");
    // Rows add up over the cases and enviado() has already written one, so the check is on the
    // difference.
    const int antes = linhas("ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO");
    const QByteArray body = QByteArray(R"({"status":)") + c.status + "}";
    // Both paths get the same body, so the case alone decides which operation reads it.
    stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/capture"), StubAnswer::json(200, body));
    stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9/void"), StubAnswer::json(200, body));
    EXPECT_EQ(chama(c.captura ? &TCieloCheckout::CapturarTransacao : &TCieloCheckout::CancelarTransacao), u(c.resultado));
    const bool grava = QByteArray(c.resultado) == "OK";
    EXPECT_EQ(linhas("ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO"), antes + (grava ? 1 : 0));
    // Success gives A for a capture and C for a void. After a refused status the order must still
    // show P.
    EXPECT_EQ(pedido("CARTAO_SITUACAO"), grava ? (c.captura ? QStringLiteral("A") : QStringLiteral("C")) : QStringLiteral("P"));
    if (grava) {
      EXPECT_EQ(historico("OPERACAO || '|' || STATUS || '|' || TO_CHAR(VALOR, 'fm9990D00')"),
                QStringLiteral("%1|%2|50,00").arg(c.captura ? u("V") : u("C"), u(c.status)));
    }
  }
}

// The provider's word is translated into a status number and two order situations. Upper or lower
// case does not matter, and a Portuguese word is accepted too. A pending or unknown word still
// returns OK but leaves no trace, so OK does not mean that something was recorded.
TEST_F(CheckoutTest, PaymentByLinkStatuses) {
  struct Caso {
    const char* palavra;
    const char* pedido;      // SITUACAO|CARTAO_SITUACAO, empty: nothing recorded
    const char* historico;   // OPERACAO|STATUS
  } casos[] = {
      {"Denied", "C|R", "C|3"},   {"EXPIRED", "C|C", "C|4"}, {"Voided", "C|C", "C|5"}, {"chargeback", "C|C", "C|8"},
      {"Paid", "A|A", "P|2"},     {"AUTORIZADO", "A|A", "P|7"}, {"Pending", "", ""},   {"whatever", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.palavra);
    // The order number starts as null so that the checks can tell whether the answer filled it in.
    exec("UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = 'lk', ORDER_NUMBER_LINK = NULL, SITUACAO = 'E', CARTAO_SITUACAO = 'P'");
    const int antes = linhas("ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO");
    // The order number contains the word of the case, so a value left from an earlier one could
    // not pass. The price of 12345 cents must become 123,45.
    stub.setAnswer(QStringLiteral("/api/v1/links/lk/payments"),
                   StubAnswer::json(200, QByteArray(R"({"productId":"p","orders":[{"orderNumber":"ord-)") + c.palavra +
                                             R"(","payment":{"createdDate":"2026-12-17T08:00:00","status":")" + c.palavra +
                                             R"(","price":12345}}]})"));
    EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoIDLink), QStringLiteral("OK"));
    if (!*c.pedido) {
      EXPECT_EQ(linhas("ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO"), antes);
      // The null order number appears as nothing after the last bar: not even the number in the
      // answer is stored while the payment is undecided.
      EXPECT_EQ(pedido("SITUACAO || '|' || CARTAO_SITUACAO || '|' || ORDER_NUMBER_LINK"), u("E|P|"));
      continue;
    }
    EXPECT_EQ(pedido("SITUACAO || '|' || CARTAO_SITUACAO || '|' || ORDER_NUMBER_LINK || '|' || TO_CHAR(DATA_ALTERACAO, 'HH24:MI')"),
              u(c.pedido) + u("|ord-") + u(c.palavra) + u("|10:00"));
    // The event keeps the payment's own date, but the validity runs from the clock: 18 December
    // 10:00 plus 15 days. Counted from the payment it would be 1 January 08:00.
    EXPECT_EQ(historico("OPERACAO || '|' || STATUS || '|' || TO_CHAR(VALOR, 'fm9990D00') || '|' || TO_CHAR(DATA_EVENTO, 'YYYY-MM-DD HH24:MI')"
                        " || '|' || TO_CHAR(VIGENCIA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI')"),
              u(c.historico) + u("|123,45|2026-12-17 08:00|2027-01-02 10:00"));
  }
}

// An empty 404 has two meanings, told apart by the validity stored in the history. While the
// authorisation is in force it is an error; once that has passed, it counts as an expired payment.
TEST_F(CheckoutTest, PaymentByLinkNotFoundWithoutBody) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = 'lk', ORDER_NUMBER_LINK = 'ord-1', SITUACAO = 'E', CARTAO_SITUACAO = 'P'");
  stub.setAnswer(QStringLiteral("/api/v1/links/lk/payments"), StubAnswer::json(404, ""));
  // Authorisation still in force: the 404 is an error and nothing is recorded.
  enviado("10", "A", "TIMESTAMP '2026-12-18 12:00:00'");
  QString r = chama(&TCieloCheckout::ConsultarPagamentoIDLink);
  // The message ends after "executar " because the body that would follow is empty.
  EXPECT_EQ(r, u(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})"));
  // The single row is the one written by enviado().
  EXPECT_EQ(linhas("ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO"), 1);
  // Expired: the expired-payment answer is recorded as status 4, the order number kept.
  exec("UPDATE ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = TIMESTAMP '2026-12-18 09:59:00'");
  QString retorno;
  // The clock stands at 10:00, one minute past the new validity, and that alone turns the same 404
  // into OK.
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoIDLink, &retorno), QStringLiteral("OK"));
  // The server sent no body, so this answer is built locally, dated by the clock, with price 0 and
  // the word EXPIRED. It then takes the same course as a received one.
  EXPECT_EQ(retorno, u(R"({"$id":"1","productId":"","createdDate":"2026-12-18T10:00:00.000Z","orders":[{"$id":"2","orderNumber":"",)"
                       R"("createdDate":"2026-12-18T10:00:00.000Z","payment":{"$id":"3","price":"0","numberOfPayments":"1",)"
                       R"("createdDate":"2026-12-18T10:00:00.000Z","status":"EXPIRED"}}]})"));
  // The built answer has an empty order number, which must not overwrite the ord-1 already stored.
  EXPECT_EQ(pedido("SITUACAO || '|' || CARTAO_SITUACAO || '|' || ORDER_NUMBER_LINK"), u("C|C|ord-1"));
  EXPECT_EQ(historico("OPERACAO || '|' || STATUS || '|' || VALOR"), u("C|4|0"));
}

// This query has a different answer from the one by link: the amount comes from the cart's item,
// 99900 cents for 999,00, and the validity is finishedDate plus 15 days, 17 December 08:05 to 1
// January 08:05. The five minutes between the two dates show which of them is used.
TEST_F(CheckoutTest, PaymentByOrderNumber) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ord-9', CARTAO_SITUACAO = 'P'");
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9"),
                 StubAnswer::json(200, R"({"cart":{"items":[{"unitPrice":"99900"}]},"payment":{"createdDate":"2026-12-17T08:00:00Z",)"
                                       R"("finishedDate":"2026-12-17T08:05:00Z","status":"Authorized","authorizationCode":"A1","brand":"Visa"}})"));
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), QStringLiteral("OK"));
  EXPECT_EQ(pedido("CARTAO_SITUACAO"), QStringLiteral("A"));
  EXPECT_EQ(historico("OPERACAO || '|' || STATUS || '|' || TO_CHAR(VALOR, 'fm9990D00') || '|' || BANDEIRA || '|' || CODIGO_AUTORIZACAO"
                      " || '|' || TO_CHAR(VIGENCIA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI')"),
            u("F|7|999,00|Visa|A1|2027-01-01 08:05"));
  // A null card situation stays null.
  exec("UPDATE ZORDA_VEN.PEDIDO SET CARTAO_SITUACAO = NULL");
  // The answer is the same as before, so only the null in the order can make the difference.
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), QStringLiteral("OK"));
  EXPECT_EQ(pedido("NVL(CARTAO_SITUACAO, 'nulo')"), QStringLiteral("nulo"));
}

// Each body arrives with HTTP 200 but lacks something the recording needs: the short address, JSON
// as such, a numeric price, the product and orders, the payment date, a cart item or the status.
// The operation must check all of it before writing, since a half-recorded payment would be worse
// than none.
TEST_F(CheckoutTest, AnswersOutOfFormRecordNothing) {
  struct Caso {
    Op op;
    const char* caminho;
    QByteArray body;
  } casos[] = {
      {&TCieloCheckout::CriarLinkPagamento, "/api/v1/links", R"({"id":"x","price":1})"},
      {&TCieloCheckout::CriarLinkPagamento, "/api/v1/links", "<html>ok</html>"},
      {&TCieloCheckout::CriarLinkPagamento, "/api/v1/links", R"({"id":"x","shortUrl":"u","price":"doze"})"},
      {&TCieloCheckout::ConsultarPagamentoIDLink, "/api/v1/links/lk/payments", R"({"orders":[]})"},
      {&TCieloCheckout::ConsultarPagamentoIDLink, "/api/v1/links/lk/payments",
       R"({"productId":"p","orders":[{"orderNumber":"o","payment":{"status":"Paid","price":1}}]})"},
      {&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "/api/v1/orders/ord-9",
       R"({"cart":{"items":[]},"payment":{"createdDate":"2026-12-17T08:00:00Z","finishedDate":"2026-12-17T08:00:00Z","status":"Paid"}})"},
      {&TCieloCheckout::CapturarTransacao, "/api/v1/orders/ord-9/capture", R"({"situacao":2})"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(n++);
    // The values differ from those in the answers, for instance lk against the id x, so a partial
    // write would show.
    exec("UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = 'lk', ORDER_NUMBER_LINK = 'ord-9', SITUACAO = 'A', CARTAO_SITUACAO = 'P'");
    stub.setAnswer(QString::fromLatin1(c.caminho), StubAnswer::json(200, c.body));
    const QString r = chama(c.op);
    // The wording is left open; the caller must only get some message other than OK.
    EXPECT_NE(r, QStringLiteral("OK"));
    EXPECT_FALSE(r.isEmpty());
    // Zero holds over the whole loop because no case may add a row.
    EXPECT_EQ(linhas("ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO"), 0);
    EXPECT_EQ(pedido("ID_LINK || '|' || SITUACAO || '|' || CARTAO_SITUACAO"), u("lk|A|P"));
  }
  // An answer that is empty.
  stub.setAnswer(QStringLiteral("/api/v1/links"), StubAnswer::json(200, ""));
  // An empty body has its own message, the same one a creation gives when its resource is
  // disabled.
  EXPECT_EQ(chama(&TCieloCheckout::CriarLinkPagamento), u("Retorno da API vazio. Por favor verifique."));
}

// The answer is valid but storing it fails. Order and notification must be undone together, while
// the log has to survive, as it is then the only record here of a link that exists at the
// provider.
TEST_F(CheckoutTest, RecordingFailureLeavesTheOrderAndKeepsTheLog) {
  // Without the sequence the history row cannot be written, so the failure comes after the request
  // has succeeded.
  exec("DROP SEQUENCE ZORDA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO");
  stub.setAnswer(QStringLiteral("/api/v1/links"), StubAnswer::json(201, kLink));
  const QString r = chama(&TCieloCheckout::CriarLinkPagamento);
  EXPECT_NE(r, QStringLiteral("OK"));
  EXPECT_EQ(pedido("NVL(ID_LINK, '-') || '|' || SITUACAO || '|' || NVL(CARTAO_SITUACAO, '-')"), u("-|A|-"));
  EXPECT_EQ(linhas("ZORDA.NOTIFICACAO"), 0);
  // The log is committed separately from the recording, so the rollback does not reach it.
  EXPECT_EQ(scalar(QStringLiteral("SELECT JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG")), QString::fromUtf8(kLink));
}

// A resource is disabled when its registry row is absent. Creation then fails, as there is no link
// to store, whereas deletion can be completed locally.
TEST_F(CheckoutTest, DisabledResource) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET ID_LINK = 'lk', URL_LINK = 'https://cielo.test/x', CARTAO_SITUACAO = 'P'");
  exec("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO IN ('CriarLinkPagamento', 'ExcluirLinkPagamento')");
  EXPECT_EQ(chama(&TCieloCheckout::CriarLinkPagamento), u("Retorno da API vazio. Por favor verifique."));
  // The deletion clears the link here and records the cancellation.
  EXPECT_EQ(chama(&TCieloCheckout::ExcluirLinkPagamento), QStringLiteral("OK"));
  // Covers both calls above: neither may reach the server.
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(pedido("NVL(ID_LINK, '-') || '|' || NVL(URL_LINK, '-') || '|' || CARTAO_SITUACAO"), u("-|-|C"));
  // Status 5 with a null amount, since no answer supplied a price.
  EXPECT_EQ(historico("OPERACAO || '|' || STATUS || '|' || NVL(TO_CHAR(VALOR), '-')"), u("C|5|-"));
}

// The token is kept in memory, apart from the registry row. The test covers its renewal, its reuse
// up to the last second and the failures that must stop the operation.
TEST_F(CheckoutTest, TokenRenewal) {
  // One hour before the test clock, so the first operation has to renew.
  exec("UPDATE ZORDA_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = TIMESTAMP '2026-12-18 09:00:00'");
  stub.setAnswer(QStringLiteral("/api/v1/token"),
                 StubAnswer::json(200, R"({"access_token":"tk-novo","token_type":"bearer","expires_in":1200})"));
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9"), StubAnswer::json(500, "{}"));
  exec("UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ord-9'");
  chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber);
  // The token call comes first, then the query that uses its result.
  ASSERT_EQ(stub.requestCount(), 2);
  const auto pedidos = stub.requests();
  EXPECT_EQ(pedidos[0].method, QByteArray("POST"));
  EXPECT_EQ(pedidos[0].target, QByteArray("/api/v1/token"));
  // The token request identifies the client by Basic authentication, the Base64 of its id and
  // secret joined by a colon; the bearer token appears only in the call after it.
  EXPECT_EQ(pedidos[0].header("Authorization"), "Basic " + QByteArray("cliente:s3nha").toBase64());
  EXPECT_EQ(pedidos[0].body, QByteArray("{}"));
  EXPECT_EQ(pedidos[1].header("Authorization"), QByteArray("Bearer tk-novo"));
  // Valid for expires_in seconds: reused until then, renewed after.
  agora = agora.addSecs(1199);
  chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber);
  // At 1199 of 1200 seconds the token is still good, so only the query is added: 2 + 1 = 3.
  EXPECT_EQ(stub.requestCount(), 3);
  EXPECT_EQ(stub.lastRequest().header("Authorization"), QByteArray("Bearer tk-novo"));
  agora = agora.addSecs(1);
  chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber);
  // At exactly 1200 seconds it has expired, so a renewal and a query are added: 3 + 2 = 5.
  EXPECT_EQ(stub.requestCount(), 5);
  // The registry row is not written; the token call is not logged.
  EXPECT_EQ(scalar(QStringLiteral("SELECT TOKEN || '|' || TO_CHAR(VALIDADE_TOKEN, 'HH24:MI') FROM ZORDA_MAT.INTEGRACAO_API")),
            u(" tk-registro |09:00"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 1")), QStringLiteral("0"));
  // Three operations ran and made five requests, two of them for tokens, which leaves three log
  // rows.
  EXPECT_EQ(linhas("ZORDA_MAT.INTEGRACAO_LOG"), 3);

  // A failed renewal ends the operation before its call.
  TCieloCheckout::esqueceTokens();
  // The token in memory has been dropped as well; otherwise the valid one would be reused and no
  // renewal attempted.
  stub.clearRequests();
  stub.setAnswer(QStringLiteral("/api/v1/token"), StubAnswer::json(401, R"({"error":"invalid_client"})"));
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), u("Falha ao gerar novo token."));
  // Only the token request went out; the query was never sent.
  EXPECT_EQ(stub.requestCount(), 1);
  stub.setAnswer(QStringLiteral("/api/v1/token"), StubAnswer::json(200, R"({"token_type":"bearer"})"));
  // A 200 without access_token is a failure too. The earlier failure is not remembered, so this
  // call asks again.
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), u("Falha ao gerar novo token."));
  exec("DELETE FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Token'");
  // Without a registered token resource there is nothing to call, so the count stays at the two
  // attempts above.
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), u("Falha ao gerar novo token."));
  EXPECT_EQ(stub.requestCount(), 2);
}

// Masking applies to what is stored, not to a successful answer handed to the caller. The nested
// card object shows that everything below such a member is masked, whatever its depth or type.
TEST_F(CheckoutTest, CardDataIsMaskedInTheLog) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ord-9', CARTAO_SITUACAO = 'P'");
  // The card number is already partly hidden by the provider and still has to be replaced
  // completely. The brand sits beside it and must remain readable.
  const QByteArray resposta =
      R"({"cart":{"items":[{"unitPrice":"100"}]},"payment":{"createdDate":"2026-12-17T08:00:00Z","finishedDate":"2026-12-17T08:00:00Z",)"
      R"("status":"Paid","brand":"Visa","cardMaskedNumber":"4111********1111","CreditCard":{"holder":"JOAO","expiry":["12",2030]}}})";
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9"), StubAnswer::json(200, resposta));
  QString retorno;
  EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, &retorno), QStringLiteral("OK"));
  EXPECT_EQ(retorno, QString::fromUtf8(resposta));  // the caller reads the answer itself
  const QString log = scalar(QStringLiteral("SELECT JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG"));
  // Each value under the card object becomes a text of asterisks, including the number 2030 inside
  // the array, while the structure and the order of members are kept.
  EXPECT_EQ(log, u(R"({"cart":{"items":[{"unitPrice":"100"}]},"payment":{"createdDate":"2026-12-17T08:00:00Z","finishedDate":"2026-12-17T08:00:00Z",)"
                   R"("status":"Paid","brand":"Visa","cardMaskedNumber":"***","CreditCard":{"holder":"***","expiry":["***","***"]}}})"));
  // The second column with the answer must not hold the unmasked text either.
  EXPECT_EQ(scalar(QStringLiteral("SELECT MENSAGEM_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG")), log);

  // Also in an error text.
  stub.setAnswer(QStringLiteral("/api/v1/orders/ord-9"), StubAnswer::json(400, R"({"message":"recusado","card":"4111111111111111"})"));
  // Unlike a successful answer, an error text is masked for the caller too, because the body is
  // embedded in the message.
  const QString erro = chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber);
  EXPECT_FALSE(erro.contains(QStringLiteral("4111"))) << erro.toStdString();
  // Looks for the digits anywhere in the stored answers, of this call and the earlier one.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE JSON_RETORNO LIKE '%4111%'")), QStringLiteral("0"));
}

// The search goes through nested objects and arrays and returns the first value that is not empty,
// as text. Names match regardless of case and surrounding blanks. An empty value does not end the
// search, so "depois" is found one level down. Characters outside ASCII come back as a question
// mark, and invalid JSON or an absent name gives an empty text.
TEST_F(CheckoutTest, GetCamposJsonString) {
  struct Caso {
    const char* json;
    const char* nome;
    const char* esperado;
  } casos[] = {
      {R"({"productId":"p","orders":[{"orderNumber":"ord-1"},{"orderNumber":"ord-2"}]})", "ORDERNUMBER", "ord-1"},
      {R"({"a":{"b":{" orderNumber ":12}}})", "orderNumber", "12"},
      {R"({"orderNumber":"","x":{"orderNumber":"depois"}})", "orderNumber", "depois"},
      {R"({"lista":[1,2],"orderNumber":true})", "orderNumber", "true"},
      {R"({"nome":"São Paulo"})", "nome", "S?o Paulo"},
      {"não é json", "orderNumber", ""},
      {R"(["orderNumber"])", "orderNumber", ""},
      {R"({"outro":"x"})", "orderNumber", ""},
  };
  // The JSON is added to the failure message because the loop has no trace of its own.
  for (const Caso& c : casos)
    EXPECT_EQ(TCieloCheckout::getCamposJsonString(u(c.json), u(c.nome)), u(c.esperado)) << c.json;
}

// ---------------------------------------------------------------- the connection module

TEST_F(CheckoutTest, RequestJsonFailuresAndLog) {
  TNorvalisCheckoutConn conn;
  int status = 0;
  QString retorno;
  // Only the resource name varies, so the registry lookup can be tested against one fixed path.
  // Status and answer are captured by reference and keep their values between calls, which the
  // check on a refused connection relies on.
  auto chamaRecurso = [&](const QString& recurso) {
    return conn.RequestJson(QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("v1/links"), recurso, QStringLiteral("77"),
                            zorda::net::JsonValue::object(), QString(), status, retorno, QStringLiteral("I"), TAutenticacao::OAUTH2,
                            false, true);
  };
  // 400 with a body: the error answer, logged as the client's pending.
  stub.setAnswer(QStringLiteral("/api/v1/links"), StubAnswer::json(400, R"({"message":"preço inválido"})"));
  host.startTransaction();  // the caller's own work: the log commits on its own
  // Left uncommitted on purpose, so that the rollback below would take the log row with it if both
  // shared a transaction.
  exec("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'X'");
  // The errorCode in this text is a fixed 404, although the server answered 400. The real code is
  // available only through the status parameter. The server's body is embedded as escaped text.
  EXPECT_EQ(chamaRecurso(QStringLiteral("criarlinkpagamento")),
            u(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"preço inválido\"}"})"));
  host.rollback();
  EXPECT_EQ(status, 400);
  // The row is still there after the caller's rollback. The call succeeded in finding its resource
  // although the name was given in lower case.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || IDENTIFICADOR || '|' || JSON_ENVIO"
                                  " FROM ZORDA_MAT.INTEGRACAO_LOG")),
            u("Integração Pendente (Cliente)|1|INCLUSÃO|{}"));
  // The resource row keeps the outcome and time of its latest call, next to the log.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ULTIMA_MENSAGEM || '|' || PONTEIRO_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_RECURSO"
                                  " WHERE NOME_RECURSO = 'CriarLinkPagamento'")),
            u("Integração com pendências|18/12/2026 10:00:00"));

  // A resource without registry row: performed, not logged.
  stub.setAnswer(QStringLiteral("/api/v1/links"), StubAnswer::json(200, R"({"ok":1})"));
  EXPECT_EQ(chamaRecurso(QStringLiteral("SemRegistro")), QStringLiteral("OK"));
  EXPECT_EQ(retorno, QStringLiteral(R"({"ok":1})"));
  // Still the single row of the first call.
  EXPECT_EQ(linhas("ZORDA_MAT.INTEGRACAO_LOG"), 1);

  // A refused connection: nothing came, the status stays the caller's.
  quint16 morto = 0;
  {
    // The server exists only to obtain a free port. Leaving the block closes it, so the connection
    // to that port is refused.
    StubHttpServer fora;
    morto = fora.port();
  }
  exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = 'https://127.0.0.1:%1'").arg(morto));
  // An arbitrary mark: it shows that a call without any HTTP answer leaves the parameter alone, so
  // a caller must not take it for a result.
  status = 123;
  EXPECT_EQ(chamaRecurso(QStringLiteral("CriarLinkPagamento")), u(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})"));
  EXPECT_EQ(status, 123);

  // No URL: 500 and the error answer, nothing sent.
  exec("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = NULL");
  EXPECT_EQ(chamaRecurso(QStringLiteral("CriarLinkPagamento")), u(R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})"));
  // Here the status is set, unlike after a refused connection.
  EXPECT_EQ(status, 500);
  // The resource still has its registry row, so it is the missing URL that disables it.
  EXPECT_FALSE(conn.RecursoHabilitado(QStringLiteral("1"), QStringLiteral("CriarLinkPagamento")));
}

// An answer that comes after the read time-out is a failure: the link it would carry is not recorded.
TEST_F(CheckoutTest, ReadTimeOutIsAFailure) {
  // 200 ms against an answer delayed by 3000 ms leaves a wide margin, so the result does not
  // depend on the machine's speed.
  qputenv("ZORDA_CHECKOUT_READ_TIMEOUT_MS", "200");
  StubAnswer tarde = StubAnswer::json(201, R"({"id":"lk-tarde","shortUrl":"https://cielo.test/t","price":123450})");
  tarde.delayMs = 3000;
  stub.setAnswer(QStringLiteral("/api/v1/links"), tarde);
  const QString r = chama(&TCieloCheckout::CriarLinkPagamento);
  // Cleared right after the call and before the checks, so that later tests in the same process do
  // not inherit the short limit.
  qunsetenv("ZORDA_CHECKOUT_READ_TIMEOUT_MS");
  EXPECT_EQ(r, u(R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})"));
  // The order must look as if no link had been requested, even though the server did produce one.
  EXPECT_EQ(pedido("SITUACAO || '|' || NVL(ID_LINK, '-') || '|' || NVL(CARTAO_SITUACAO, '-')"), QStringLiteral("A|-|-"));
  EXPECT_EQ(linhas("ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO"), 0);
  EXPECT_EQ(linhas("ZORDA.NOTIFICACAO"), 0);
  // The log keeps the error answer given to the caller; the late body never gets there.
  EXPECT_EQ(scalar(QStringLiteral("SELECT JSON_RETORNO FROM ZORDA_MAT.INTEGRACAO_LOG")), r);
}

TEST_F(CheckoutTest, ConnectionHelpers) {
  TNorvalisCheckoutConn conn;
  // The resource name is matched without regard to case, but it has to belong to the given API:
  // number 2 has no such resource.
  EXPECT_TRUE(conn.RecursoHabilitado(QStringLiteral("1"), QStringLiteral("criarlinkpagamento")));
  EXPECT_FALSE(conn.RecursoHabilitado(QStringLiteral("2"), QStringLiteral("CriarLinkPagamento")));
  EXPECT_EQ(conn.RetornaNomeServico(QStringLiteral("1"), QStringLiteral("CapturarTransacao")), QStringLiteral("v1/orders"));
  // An unregistered resource has no service path, so its own name is returned.
  EXPECT_EQ(conn.RetornaNomeServico(QStringLiteral("1"), QStringLiteral("Outro")), QStringLiteral("Outro"));
  EXPECT_EQ(TNorvalisCheckoutConn::RetornaOperacao(QStringLiteral("Delete")), QStringLiteral("delete"));
  EXPECT_EQ(TNorvalisCheckoutConn::RetornaOperacao(QStringLiteral("I")), QStringLiteral("insert"));
  EXPECT_EQ(TNorvalisCheckoutConn::RetornaOperacao(QStringLiteral("G")), QStringLiteral("update"));
  // The id is passed as text but must appear as a number, without quotes.
  EXPECT_EQ(TNorvalisCheckoutConn::RetornaHeadJson(QStringLiteral("NF"), QStringLiteral("insert"), QStringLiteral("12")).toText(),
            QStringLiteral(R"({"documento":"NF","operacao":"insert","id_integracao":12})"));
  // The blanks around the name are trimmed, and the sequence starts at 1 because nothing has been
  // logged in this test yet.
  EXPECT_EQ(conn.ProximoValor(QStringLiteral(" ZORDA_MAT.SQ_INTEGRACAO_LOG ")), 1);
  try {
    // The call must throw; reaching the next statement is the failure. The message names the
    // sequence that was asked for.
    conn.ProximoValor(QStringLiteral("ZORDA_MAT.SQ_NENHUMA"));
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), u("Sequence ZORDA_MAT.SQ_NENHUMA não existe!"));
  }
  // Without the library's database parameters there is nothing to connect to.
  dm->Database1.setParams({});
  // A new object is used because the first one has already worked with the database under the
  // earlier parameters.
  TNorvalisCheckoutConn semParametros;
  try {
    semParametros.conexao();
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), u("Não foi possível conectar ao banco de dados."));
  }
}

CHECKOUT_TEST_MAIN
