// Closing and reopening an order, the checks around them, the credit and per-order limits, the
// taxpayer-registry consultation of the save (against a stub middleware on 127.0.0.1) and the
// release of an order whose consultation failed.
#include "framework/services/U_Login_Confirmacao.h"
#include "platform/engine/registry.h"
#include "platform/net/testing/stubhttpserver.h"
#include "sales/orders/U_MotivoSintegra.h"
#include "sales/orders/tests/orderstest.h"

#include <QApplication>

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

// Messages are written as UTF-8 literals with accents, so they go through fromUtf8. The tests use
// fromLatin1 just for plain ASCII codes such as 'H' or 'CT'; an accented text passed that way
// would turn into two wrong characters per accent and no longer equal the dialog's text.
QString u(const char* s) { return QString::fromUtf8(s); }

// The scripted answers are registered under this path, so it has to equal the path the save's
// consultation posts to.
const QString kConscad = QStringLiteral("/ManagerAPIWeb/nfe/conscad");

// Builds the registry's answer for one taxpayer. cStat is the code of the answer and cSit the
// state of the taxpayer in it: the tests pair "111" with "1" for an enabled client and "112" with
// "0" for one not enabled. The CNPJ is fixed and equals the CGC the test writes to the client.
QByteArray respostaCadastro(const char* cStat, const char* cSit) {
  return QStringLiteral("<retConsCad versao=\"2.00\"><infCons><cStat>%1</cStat><xMotivo>Consulta</xMotivo><UF>MT</UF>"
                        "<infCad><IE>123</IE><CNPJ>44555666000181</CNPJ><UF>MT</UF><cSit>%2</cSit><xNome>Cliente</xNome></infCad>"
                        "</infCons></retConsCad>")
      .arg(QLatin1String(cStat), QLatin1String(cSit))
      .toUtf8();
}

}  // namespace

// Fixture for tests that run several cases on one database. Each case takes its own order number,
// opens list and editor with abre, acts, and then dismantles both by hand before the next case, so
// that no form, pending edit or stored order of one case reaches another.
class OrdersFechamento : public OrdersTest {
 protected:
  // The card checkout's own connection: the library's database parameters and the role.
  void cartaoIntegrado() {
    // The variable must hold the same word the role is created with in the next statement, or the
    // connection could not take the role. It belongs to the whole process, not to the fixture,
    // which is why TearDown removes it.
    qputenv("ZORDA_ROLE_PASSWORD", "papel");
    exec("CREATE ROLE ZORDA_USER IDENTIFIED BY papel");
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  }
  // Runs for the tests that never called cartaoIntegrado too; removing a variable that is not set
  // does nothing.
  void TearDown() override {
    qunsetenv("ZORDA_ROLE_PASSWORD");
    OrdersTest::TearDown();
  }
  // The order with one item, the list narrowed to it and the editor open on it.
  void abre(int seq, const QStringList& colunas = {}, bool comItem = true) {
    // The order and its item are stored before the list is created, because the list reads them
    // from the database. The item's key is ten times the order's, so order 2 gets item 20; tests
    // that add rows pointing at the item rely on this.
    pedido(seq, colunas);
    if (comItem)
      item(seq * 10, seq);
    criaLista();
    abreLista(seq);
    abreEditor();
  }
  // Takes an SQL expression, not just a column name: callers join several columns with '|' and
  // compare them in one string, so "1|0" for FECHADO and REVALIDAR_PEDIDO means closed with no
  // revalidation mark.
  QString doPedido(const char* colunas, int seq = 1) {
    return committed(QStringLiteral("SELECT %1 FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %2").arg(QLatin1String(colunas)).arg(seq));
  }
};

// ------------------------------------------------------------------------ registry consultation

TEST_F(OrdersFechamento, ConsultaDoCadastroNaGravacao) {
  // The stub has to be listening before the parameters are inserted, since the port written there
  // is the one it was given.
  StubHttpServer stub;
  exec("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.222.333/0001-81'");
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA)"
                      " VALUES (1, '127.0.0.1', %1, 'G1', 'manager', 'segredo')")
           .arg(stub.port()));
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (2, 'Outra')");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 1)");
  // Expected outcome of one consultation. An empty resposta means that no request should leave at
  // all, botao tells whether the release button ends up enabled, and a null situacaoPedido skips
  // the check of the list's status column.
  struct Caso {
    const char* nome;
    const char* pessoa;
    std::optional<StubAnswer> resposta;
    const char* situacao;
    int ocorrencias, bloqueios, chamadas;
    bool botao;
    const char* rotulo;
    const char* situacaoPedido;
  };
  // An answer 111/1 gives 'H' with an occurrence and no block; 112/0 gives 'B' with both; an HTTP
  // 500 gives 'N', records nothing and is the one case that enables the release button. A natural
  // person ('F') becomes 'H' without a request, so chamadas is 0.
  const Caso casos[] = {
      {"habilitado", "J", StubAnswer::xml(200, respostaCadastro("111", "1")), "H", 1, 0, 1, false, "HABILITADO", nullptr},
      {"nao habilitado", "J", StubAnswer::xml(200, respostaCadastro("112", "0")), "B", 1, 1, 1, false,
       "NÃO HABILITADO - VENDA BLOQUEADA!", nullptr},
      {"middleware fora", "J", StubAnswer::text(500, "erro interno"), "N", 0, 0, 1, true, "Não foi possível consultar...", "Incompleto"},
      {"pessoa fisica", "F", std::nullopt, "H", 0, 0, 0, false, "HABILITADO", nullptr},
  };
  int seq = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases share one client, so requests, cache and history are cleared first. Otherwise
    // requestCount would add up over the cases, an answer kept from the case before could replace
    // the request, and the occurrence and block counts would include older rows.
    stub.clearRequests();
    exec("DELETE FROM ZORDA.CACHE_CADASTRO");
    exec("DELETE FROM ZORDA_FIN.OCORRENCIA_CLIENTE");
    exec("DELETE FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = '%1', CGC = '44555666000181'").arg(QLatin1String(c.pessoa)));
    if (c.resposta)
      stub.setAnswer(kConscad, *c.resposta);
    // Opened without an item: Grava is called directly and does not close the order, so the lack
    // of items is no obstacle here.
    abre(seq, {}, false);
    lista->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(2);
    // Nothing is announced to msgs, so the empty verify() below also states that the save shows no
    // dialog, not even when the client ends up blocked.
    ScriptedMessages msgs;
    detalhe->Grava();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(stub.requestCount(), c.chamadas);
    EXPECT_EQ(doPedido("SITUACAO_SINTEGRA", seq), QString::fromLatin1(c.situacao));
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE TIPO_CONSULTA = 'Z'"), QString::number(c.ocorrencias));
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE TIPO = 'B' AND TIPO_MOTIVO = 7"
                        " AND MOTIVO = 'NEGATIVADO - INATIVO NA SEFAZ'"),
              QString::number(c.bloqueios));
    if (c.ocorrencias) {
      // The file name is the client's CGC in digits followed directly by eight more digits:
      // 44555666000181 and 08032024 give 4455566600018108032024.xml. The CGC is stored without
      // punctuation in this test.
      EXPECT_EQ(committed("SELECT HISTORICO || '|' || NOME_ARQUIVO FROM ZORDA_FIN.OCORRENCIA_CLIENTE"),
                u("Consulta Automática Sefaz|4455566600018108032024.xml"));
    }
    EXPECT_EQ(detalhe->btnHabilitaPedido->isEnabled(), c.botao);
    EXPECT_EQ(detalhe->txtSituacaoConsultaSefaz->text(), u(c.rotulo));
    if (c.situacaoPedido) {
      // The status is a column of the list's query, so the table is closed and opened again to
      // read it anew after the save instead of taking the value loaded before it.
      lista->MainTable->close();
      lista->MainTable->open();
      EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SITUACAO_PED")).asString(), QString::fromLatin1(c.situacaoPedido));
    }
    // The table can be left editing or browsing, depending on the case. A pending edit is dropped
    // here so that freeing the forms has nothing left to post.
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    // The editor goes first because it works on the list's MainTable, which must outlive it. The
    // members and the global pointer are then cleared, so that neither TearDown nor the next abre
    // touches a freed form.
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
    ++seq;
  }
  // A later refusal of the same save undoes the occurrence and the block; the code stays in the record.
  exec("DELETE FROM ZORDA_FIN.OCORRENCIA_CLIENTE");
  exec("DELETE FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE");
  exec("DELETE FROM ZORDA.CACHE_CADASTRO");
  exec("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'J'");
  // The same answer produced one occurrence and one block in the second case above, so the counts
  // of 0 further down can come only from the save being undone, provided the consultation took
  // place; the 'B' checked at the end shows that it did.
  stub.setAnswer(kConscad, StubAnswer::xml(200, respostaCadastro("112", "0")));
  abre(9, {"CODIGO_MODALIDADE_FRETE=1", "COBRAR_FRETE_VENDA=1"}, false);
  lista->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(2);
  // The opening unticks the freight of modality 1; the save refuses it when it comes back.
  lista->MainTable->fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).setValue(1);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "));
  // The macro accepts an exception of whatever type; it is the message announced to msgs that ties
  // the refusal to the freight rule.
  EXPECT_ANY_THROW(detalhe->Grava());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE")), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE")), QStringLiteral("0"));
  // The open record keeps 'B' although the rows are gone: undoing the database work does not reset
  // a field already set in memory.
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SITUACAO_SINTEGRA")).asString(), QStringLiteral("B"));
  lista->MainTable->cancel();
}

// ------------------------------------------------------------------------ credit and limits

TEST_F(OrdersFechamento, LimiteDeCreditoEPorPedido) {
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC) VALUES (800, 'Matriz', '11.111.111/0001-91')");
  // The head office is found by its CGC and not by its client code, so this text must match the
  // one inserted for client 800 character by character, punctuation included.
  exec("UPDATE ZORDA_FIN.CLIENTE SET CGC_MATRIZ = '11.111.111/0001-91' WHERE CODIGO_CLIENTE = 900");
  pedido(1);
  item(1, 1, {"QUANTIDADE=20", "VALOR_UNITARIO=5"});  // the order is worth 100 (its own items count as pending)
  criaLista();
  abreLista(1);
  abreEditor();
  // The numbers are the limits and the pending value fed to both checks; credito_ and pedido_,
  // with the trailing underscore, are the results expected from the credit check and the per-order
  // check.
  struct Caso {
    const char* nome;
    const char* especie;
    int bloqueioCategoria, bloqueioCliente;
    double credito, limitePedido, limiteMatriz, pendente;
    bool credito_, pedido_;
  };
  // Available credit = credit - pending orders (100); the per-order check adds the pending value to the total of 100.
  const Caso casos[] = {
      {"cartao", "CT", 1, 1, 0, 50, 0, 500, false, false},
      {"categoria nao bloqueia", "BO", 0, 1, 0, -1, 0, 500, false, false},
      {"cliente nao bloqueia", "BO", 1, 0, 0, -1, 0, 500, false, false},
      {"ambos bloqueiam", "BO", 1, 1, 300, -1, 0, 200.01, true, false},
      {"igual ao disponivel", "BO", 1, 1, 300, -1, 0, 200, false, false},
      {"limite proprio", "BO", 0, 0, 0, 150, 0, 50, false, false},
      {"acima do proprio", "BO", 0, 0, 0, 150, 0, 50.01, false, true},
      {"zero usa a matriz", "BO", 0, 0, 0, 0, 500, 400.01, false, true},
      {"zero e matriz igual", "BO", 0, 0, 0, 0, 500, 400, false, false},
      {"menos um sem limite", "BO", 0, 0, 0, -1, 500, 10000, false, false},
  };
  // Both checks refuse strictly above the limit. Credit of 300 less 100 pending leaves 200: 200
  // passes, 200.01 does not, and this check needs both blocking flags. A per-order limit of 150
  // admits 100 + 50 but not 100 + 50.01. A limit of 0 falls back to the head office's 500, so
  // 400.01 is refused; -1 means no limit. A card species ('CT') passes both checks even with 500
  // pending.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = '%1'").arg(QLatin1String(c.especie)));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = %1").arg(c.bloqueioCategoria));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET BLOQUEIO_LIMITE = %1, LIMITE_CREDITO = %2, LIMITE_PEDIDO = %3 WHERE CODIGO_CLIENTE = 900")
             .arg(c.bloqueioCliente)
             .arg(c.credito)
             .arg(c.limitePedido));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_PEDIDO = %1 WHERE CODIGO_CLIENTE = 800").arg(c.limiteMatriz));
    // The record was loaded before the updates above and does not see them, so the species is also
    // set in it. The total is set to 100 on each turn, which keeps the sums of the cases
    // independent of what the editor computed.
    lista->MainTable->fieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).setValue(QString::fromLatin1(c.especie));
    lista->MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(100);
    // Closing the query makes the check read the client's limits again; left open, it would still
    // hold those of the previous case. It is closed again before the second check so that this
    // one, too, starts from a fresh read.
    detalhe->Q_Credito_Cliente.close();
    EXPECT_EQ(detalhe->UltrapassouLimiteCredito(zorda::data::Currency::fromNumber(c.pendente), false), c.credito_);
    detalhe->Q_Credito_Cliente.close();
    EXPECT_EQ(detalhe->UltrapassouLimitePedido(zorda::data::Currency::fromNumber(c.pendente)), c.pedido_);
  }
  lista->MainTable->cancel();
}

// Snapshot mode: the procedure is tried at most three times with a pause after each failure; a
// refresh ends the attempts; with no snapshot the figures are 0 and the observation says so.
TEST_F(OrdersFechamento, LimiteDaReplicacaoComTresTentativas) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1");
  auto& registry = ora::Registry::global();
  const ora::Routine* original = registry.find(QStringLiteral("ZORDA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"), 3);
  ASSERT_NE(original, nullptr);
  // A copy by value, taken before add puts another routine under the same name. The wrapper calls
  // this copy to do the real work, and the end of the test puts it back.
  const ora::Routine guardado = *original;
  int chamadas = 0;
  int falhas = 0;
  ora::Routine falhando = guardado;
  // Counts each call and throws while the count is within falhas, then hands over to the real
  // routine. With falhas = 2, calls 1 and 2 throw and call 3 refreshes the snapshot. The counters
  // are captured by reference, so the loop can reset them without registering the routine again.
  falhando.body = [&](ora::CallContext& c) {
    ++chamadas;
    if (chamadas <= falhas)
      throw std::runtime_error("matriz fora do ar");
    guardado.body(c);
  };
  registry.add(falhando);
  exec("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_CREDITO = 1000");
  struct Caso {
    int falhas;
    int chamadas, pausas;
    const char* observacao;
    const char* disponivel;
  };
  // Two failures: the third call succeeds, giving 3 calls, 2 pauses and the full limit of 1000, as
  // the order has no items. Three failures: still 3 calls but 3 pauses, since the last failure is
  // followed by a pause as well, and the available value is 0.
  const Caso casos[] = {{2, 3, 2, nullptr, "1000"}, {3, 3, 3, "LIMITE DESATUALIZADO!!!", "0"}};
  int seq = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.falhas);
    // Removes the snapshot the previous case managed to store; with it in place the second case
    // would find figures to show and would not reach the outdated text.
    exec("DELETE FROM ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL");
    chamadas = 0;
    falhas = c.falhas;
    pedido(seq);
    criaLista();
    abreLista(seq);
    lista->origem = QStringLiteral("CA");
    // The editor is put together by hand instead of through abreEditor because pausa has to be
    // replaced before FormShow, and the attempts run inside FormShow.
    detalhe = zorda::ui::create<TF_DigitacaoPedidoDetalhe>(&app);
    F_DigitacaoPedidoDetalhe = detalhe;
    int pausas = 0;
    // Stands in for the real wait, so the test checks the length of one second and counts the
    // pauses without spending the time.
    detalhe->pausa = [&](int ms) {
      EXPECT_EQ(ms, 1000);
      ++pausas;
    };
    detalhe->MainTable = lista->MainTable;
    lista->MainTable->edit();
    detalhe->FormShow(detalhe);
    EXPECT_EQ(chamadas, c.chamadas);
    EXPECT_EQ(pausas, c.pausas);
    // The flag is set after three failures too. That is why the second refresh below leaves
    // chamadas at 3 in both cases: the procedure is not tried again for the same client in this
    // editor.
    EXPECT_TRUE(detalhe->vExecutouAtualizacaoLimiteCredCliente);
    const QString obs = detalhe->Q_Credito_Cliente.fieldByName(QStringLiteral("OBSERVACAO_ATUALIZACAO")).asString();
    // After a successful refresh only the start of the text is compared, because what follows it
    // varies with the moment of the refresh.
    if (c.observacao)
      EXPECT_EQ(obs, QString::fromUtf8(c.observacao));
    else
      EXPECT_TRUE(obs.startsWith(QStringLiteral("Atualizado em "))) << obs.toStdString();
    EXPECT_EQ(detalhe->Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).asString(), QString::fromLatin1(c.disponivel));
    // Once refreshed for the client, a later refresh rereads the snapshot without the procedure.
    detalhe->AtualizaSituacaoCliente();
    EXPECT_EQ(chamadas, c.chamadas);
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
    ++seq;
  }
  // The registry is global and the wrapper refers to local variables of this test, so the saved
  // routine must be back before they go out of scope.
  registry.add(guardado);
}

// ------------------------------------------------------------------------ closing

TEST_F(OrdersFechamento, FechaRecusadoPeloBancoFicaGravadoEAberto) {
  abre(1);
  // The quantity is set to 0 behind the open editor, directly in the table. The refusal then comes
  // from the database as an exception carrying error 20001, and not as a dialog, which is why msgs
  // expects nothing.
  exec("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE = 0");
  // A change left pending on purpose: finding PC-1 stored next to FECHADO = 0 shows that the save
  // is kept when the close after it fails.
  lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC-1"));
  ScriptedMessages msgs;
  try {
    detalhe->B_FecharPedido->Click();
    ADD_FAILURE() << "the close went through";
  } catch (const std::exception& e) {
    const QString texto = QString::fromUtf8(e.what());
    EXPECT_TRUE(texto.contains(QStringLiteral("20001"))) << e.what();
    EXPECT_TRUE(texto.contains(u("Pedido 1: o produto 101 está sem quantidade ou sem preço."))) << e.what();
  }
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(doPedido("PEDIDO_CLIENTE || '|' || FECHADO"), QStringLiteral("PC-1|0"));
  EXPECT_EQ(detalhe->B_FecharPedido->text(), QStringLiteral("&Fechar"));
  lista->MainTable->cancel();
}

// The same button closes and reopens, and its caption tells which of the two comes next. A
// successful close stores FECHADO, clears the revalidation mark and turns the caption to
// "&Reabrir".
TEST_F(OrdersFechamento, FechaMarcaOPedidoEFechaOEditor) {
  exec("UPDATE ZORDA_VEN.PEDIDO SET REVALIDAR_PEDIDO = 1");
  abre(1, {"REVALIDAR_PEDIDO=1"});
  // The editor has to be visible first, or the later check that it is hidden would pass without
  // the close having done anything.
  detalhe->Show();
  ScriptedMessages msgs;
  detalhe->B_FecharPedido->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(doPedido("FECHADO || '|' || REVALIDAR_PEDIDO"), QStringLiteral("1|0"));
  EXPECT_EQ(detalhe->B_FecharPedido->text(), QStringLiteral("&Reabrir"));
  EXPECT_FALSE(detalhe->isVisible()) << "a direct click closes the editor";
  EXPECT_TRUE(detalhe->sair);
  if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
    lista->MainTable->cancel();
}

// Refusals found by the editor itself: a warning, an exception that stops the click, and the order
// still open. The preparations stay in force for the cases after them, so the one that switches on
// the remittance rule for the category comes last.
TEST_F(OrdersFechamento, FechaRecusas) {
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    bool comItem;
    QStringList colunas;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"sem itens", {}, false, {}, "Atenção! É Necessário informar os itens do pedido."},
      {"remessa sem cliente", {"UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET GERAR_NOTA_REMESSA = 1"}, true, {},
       "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."},
  };
  int seq = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* s : c.preparo)
      exec(QString::fromUtf8(s));
    abre(seq, c.colunas, c.comItem);
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, u(c.mensagem));
    EXPECT_ANY_THROW(detalhe->B_FecharPedido->Click());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(doPedido("FECHADO", seq), QStringLiteral("0"));
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
    ++seq;
  }
}

// A mix order: the items' total must reach the expected quantity, which then becomes that total
// brought to an integer, halves to the even one.
TEST_F(OrdersFechamento, QuantidadePrevistaDoMix) {
  struct Caso {
    double quantidade, prevista;
    const char* depois;  // nullptr: refused
  };
  // 2.5 against 2 is enough and is stored as 2, where rounding halves up would give 3; 3.5 against
  // 3 becomes 4, which rules out cutting the fraction off. 2.5 against 3 is refused, so the
  // comparison uses the total before it is rounded.
  const Caso casos[] = {{2.5, 2, "1|2"}, {3.5, 3, "1|4"}, {2.5, 3, nullptr}};
  int seq = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(seq);
    pedido(seq, {"SEQUENCIAL_TABELA_PRECO=2", QStringLiteral("QUANTIDADE_PREVISTA=%1").arg(c.prevista)});
    item(seq * 10, seq, {QStringLiteral("QUANTIDADE=%1").arg(c.quantidade), "TIPO_UNIDADE_MEDIDA='U'"});
    criaLista();
    abreLista(seq);
    abreEditor();
    // Confirms that the setup really produced a mix order. Without this flag the results below
    // would say nothing about the expected quantity, so the test stops here.
    ASSERT_TRUE(lista->vExibirQtdeNegociadaMixProduto);
    ScriptedMessages msgs;
    if (c.depois) {
      detalhe->FechaPedido();
      EXPECT_EQ(doPedido("FECHADO || '|' || QUANTIDADE_PREVISTA", seq), QString::fromLatin1(c.depois));
    } else {
      msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a "
                                                 "Quantidade Prevista para realizar o Fechamento do Pedido!"));
      EXPECT_ANY_THROW(detalhe->FechaPedido());
      EXPECT_EQ(doPedido("FECHADO", seq), QStringLiteral("0"));
    }
    EXPECT_EQ(msgs.verify(), QString());
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
    ++seq;
  }
}

// A distributing order: pending until approved when its category needs approval; otherwise the
// child orders are created and the order cancelled.
TEST_F(OrdersFechamento, DistribuicaoPendenteOuCancelada) {
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (901, 'Loja', 2, 'MT', 1)");
  // depois is FECHADO and SITUACAO joined by '|', and filhos describes the child orders as
  // origin:client:quantity, or "0" when there are none. In both cases the order ends up closed;
  // what differs is whether it waits as 'E' or is cancelled as 'C'.
  struct Caso {
    int aprovacao;
    const char* mensagem;
    TMsgDlgType tipo;
    const char* depois;
    const char* filhos;
  };
  const Caso casos[] = {
      {1, "Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento da aprovação a distribuição "
          "será gerada automativamente!",
       TMsgDlgType::mtWarning, "1|E", "0"},
      {0, "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.", TMsgDlgType::mtInformation, "1|C",
       "1:901:4"},
  };
  int seq = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aprovacao);
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = %1").arg(c.aprovacao));
    pedido(seq, {"DISTRIBUICAO_REDE=1", "SITUACAO='E'"});
    item(seq * 10, seq);
    // The row hangs on the item, not on the order, and uses the key seq * 10 given to the item
    // above.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO, CODIGO_CLIENTE_2,"
                        " QUANTIDADE_2) VALUES (%1, %2, 901, 4)")
             .arg(seq)
             .arg(seq * 10));
    criaLista();
    abreLista(seq);
    abreEditor();
    ScriptedMessages msgs;
    msgs.expectMessage(c.tipo, u(c.mensagem));
    detalhe->B_FecharPedido->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(doPedido("FECHADO || '|' || SITUACAO", seq), QString::fromLatin1(c.depois));
    // Dividing the origin by the order's own number gives 1 for either case, so one expected text
    // serves both: 4 units for client 901 read "1:901:4". With no child orders the aggregate is
    // null and NVL turns it into "0".
    EXPECT_EQ(committed(QStringLiteral("SELECT NVL(TO_CHAR(LISTAGG(P.SEQUENCIAL_PEDIDO_ORIGEM / %1 || ':' || P.CODIGO_CLIENTE || ':' ||"
                                       " I.QUANTIDADE, ',') WITHIN GROUP (ORDER BY P.SEQUENCIAL_PEDIDO)), '0') FROM ZORDA_VEN.PEDIDO P"
                                       " JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                                       " WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = %1")
                            .arg(seq)),
              QString::fromLatin1(c.filhos));
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
    ++seq;
  }
}

// A card species integrated with the checkout cannot get its link yet: the close stops with the
// order saved and open. Other species close without the module.
TEST_F(OrdersFechamento, EspecieCartaoIntegradaNaoFecha) {
  cartaoIntegrado();
  struct Caso {
    const char* tipo;
    int integracao;
    bool fecha;
  };
  // It takes both conditions to stop the close: species 'BO' with integration 1 closes, and so
  // does 'CT' with integration 0; 'CT' with 1 does not. The species is updated before abre, so the
  // order is opened with it already in force.
  const Caso casos[] = {{"BO", 1, true}, {"CT", 0, true}, {"CT", 1, false}};
  int seq = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(seq);
    exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = '%1', TIPO_INTEGRACAO_API = %2").arg(QLatin1String(c.tipo)).arg(c.integracao));
    abre(seq);
    lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC"));
    ScriptedMessages msgs;
    if (c.fecha) {
      detalhe->B_FecharPedido->Click();
      EXPECT_EQ(doPedido("FECHADO", seq), QStringLiteral("1"));
    } else {
      try {
        detalhe->B_FecharPedido->Click();
        ADD_FAILURE() << "closed without the card link";
      } catch (const std::exception& e) {
        // The species names no integration: the checkout's resource is not enabled, no link.
        EXPECT_EQ(QString::fromUtf8(e.what()), u("Erro ao comunicar com a Cielo \rRetorno da API vazio. Por favor verifique."));
      }
      EXPECT_EQ(doPedido("FECHADO || '|' || PEDIDO_CLIENTE", seq), QStringLiteral("0|PC"));
    }
    EXPECT_EQ(msgs.verify(), QString());
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
    ++seq;
  }
}

// An open order already on a load is closed by "&Grava" without the question; "&Novo" on such an
// order closes it and starts nothing behind the closed editor.
TEST_F(OrdersFechamento, PedidoEmRomaneioFechaSemPerguntar) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (5, 1)");
  // Order 1 goes through B_Grava and order 2 through B_Novo. Since no question is announced, the
  // empty verify() proves that neither asks, unlike the order without a load in the next test.
  for (int seq : {1, 2}) {
    SCOPED_TRACE(seq);
    abre(seq, {"SEQUENCIAL_ROMANEIO=5"});
    ScriptedMessages msgs;
    if (seq == 1)
      detalhe->B_GravaClick(detalhe->B_Grava);
    else
      detalhe->B_NovoClick(detalhe->B_Novo);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(doPedido("FECHADO", seq), QStringLiteral("1"));
    EXPECT_NE(lista->MainTable->state(), zorda::data::DataSetState::Insert);
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// "&Grava" on an order on no load asks whether to close it.
TEST_F(OrdersFechamento, GravaPerguntaSeFecha) {
  for (int resposta : {mrNo, mrYes}) {
    const int seq = resposta == mrNo ? 1 : 2;
    abre(seq);
    ScriptedMessages msgs;
    // The last argument is the button the script presses: mrNo has to leave the order saved but
    // open, mrYes has to close it. Each answer gets its own order, because a closed one could not
    // be used for the other.
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Fechar o pedido?"), resposta);
    detalhe->B_GravaClick(detalhe->B_Grava);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(doPedido("FECHADO", seq), resposta == mrYes ? QStringLiteral("1") : QStringLiteral("0"));
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// ------------------------------------------------------------------------ guards of save and exit

TEST_F(OrdersFechamento, MinimoDaEspecie) {
  exec("DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE");  // the representative's species and minimum apply
  exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = 1000");
  const QString abaixo = u("O Valor do pedido está abaixo do valor mínimo ( 1.000,00 ) para a Espécie Pagamento ( 1 )!");
  // Saving: refused.
  abre(1);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, abaixo);
    // Set by hand to put the editor in the middle of a save, which is what makes the check refuse
    // outright instead of asking whether to go on. The refusal must reset it, or the next attempt
    // to leave would still be treated as a save.
    detalhe->GravandoPedido = true;
    EXPECT_ANY_THROW(detalhe->ValidaPedidoMinimoEspecie());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_FALSE(detalhe->GravandoPedido);
    EXPECT_FALSE(detalhe->permiteFechar);
  }
  // Leaving: OK goes on typing, Cancel deletes the items and lets the editor close.
  for (int resposta : {mrOk, mrCancel}) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, abaixo + QStringLiteral("\n") + u("Deseja continuar digitando o pedido?"), resposta);
    // Starts as true, so the false expected after OK has to be written by FormCloseQuery itself.
    bool podeFechar = true;
    detalhe->FormCloseQuery(detalhe, podeFechar);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(podeFechar, resposta == mrCancel);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
              resposta == mrOk ? QStringLiteral("1") : QStringLiteral("0"));
  }
  lista->MainTable->cancel();
  detalhe->Free();
  detalhe = nullptr;
  F_DigitacaoPedidoDetalhe = nullptr;
  lista->Free();
  lista = nullptr;
  // Expedited items of quantity 0: saved without the minimum.
  pedido(2);
  item(20, 2, {"EXPEDIDO=1", "QUANTIDADE_EXPEDIDO=0"});
  criaLista();
  abreLista(2);
  abreEditor();
  lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC-2"));
  ScriptedMessages msgs;
  detalhe->GravandoPedido = true;
  // No other save is called between setting PEDIDO_CLIENTE and reading PC-2 back from the table,
  // so in this situation the check itself stores the record. It passes without a message although
  // a quantity of 0 cannot reach the minimum of 1000.
  detalhe->ValidaPedidoMinimoEspecie();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(doPedido("PEDIDO_CLIENTE", 2), QStringLiteral("PC-2"));
  lista->MainTable->cancel();
}

// With the requirement switched on, "S/N" counts as not informed, just like an empty text. One
// editor serves the three values, and the accepted one comes last, which shows that permiteFechar
// returns to true after earlier refusals.
TEST_F(OrdersFechamento, PedidoDoClienteSN) {
  abre(1);
  detalhe->vExigeInfPedidoCompraXML = 1;
  for (const char* pc : {"S/N", "", "OC-77"}) {
    SCOPED_TRACE(pc);
    lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QString::fromLatin1(pc));
    ScriptedMessages msgs;
    // Both sides are wrapped because == on two char pointers would compare addresses instead of
    // texts.
    if (QLatin1String(pc) != QLatin1String("OC-77")) {
      msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"));
      EXPECT_ANY_THROW(detalhe->ValidaPedidoCliente());
      EXPECT_FALSE(detalhe->permiteFechar);
    } else {
      detalhe->ValidaPedidoCliente();
      EXPECT_TRUE(detalhe->permiteFechar);
    }
    EXPECT_EQ(msgs.verify(), QString());
  }
  lista->MainTable->cancel();
}

// ------------------------------------------------------------------------ reopening

TEST_F(OrdersFechamento, ReabreRecusas) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, NUMERO_LACRE) VALUES (5, 1, 'ABC1234', 'L-9')");
  // Ties order 3 to a transfer before that order exists. The numbers of these cases are fixed, not
  // counted up, because this row and two of the messages name them.
  exec("INSERT INTO ZORDA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, TRANSF_SEQUENCIAL_PEDIDO) VALUES (1, 3)");
  struct Caso {
    int seq;
    QStringList colunas;
    const char* preparo;
    const char* mensagem;
    TMsgDlgType tipo;
  };
  const Caso casos[] = {
      {1, {"FECHADO=1"}, "UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 0",
       "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!", TMsgDlgType::mtWarning},
      {2, {"FECHADO=1", "CARTAO_SITUACAO='P'"}, "UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'",
       "Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de Crédito, "
       "porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!",
       TMsgDlgType::mtError},
      {3, {"FECHADO=1"}, nullptr, "Operação não permitida! O Pedido 3 é proveniente de uma transferência e não pode ser alterado nesta tela.",
       TMsgDlgType::mtError},
      {4, {"FECHADO=1", "SEQUENCIAL_ROMANEIO=5"}, nullptr,
       "Operação não permitida! O Pedido 4 já teve seu romaneio encerrado ao receber o lacre.", TMsgDlgType::mtError},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.seq);
    // Restores the permission and the species on each turn, before the case's own preparation.
    // Otherwise case 1 would leave the user without permission, and the later cases would stop at
    // that refusal instead of their own.
    funcionario({QStringLiteral("PERMITE_REABRIR_PEDIDO=1")});
    exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = 'BO'");
    if (c.preparo)
      exec(QString::fromUtf8(c.preparo));
    // Opening order 3 already shows a notice. It gets a script of its own, verified before the
    // click, so it cannot be mixed up with the refusal expected afterwards.
    ScriptedMessages aviso;
    if (c.seq == 3)
      aviso.expectMessage(u("Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados"));
    abre(c.seq, c.colunas);
    EXPECT_EQ(aviso.verify(), QString());
    // Makes sure the click will take the reopening path; on an open order the same handler would
    // close it.
    ASSERT_EQ(detalhe->B_FecharPedido->text(), QStringLiteral("&Reabrir"));
    ScriptedMessages msgs;
    msgs.expectMessage(c.tipo, u(c.mensagem));
    EXPECT_ANY_THROW(detalhe->B_FecharPedidoClick(detalhe->B_FecharPedido));
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(doPedido("FECHADO", c.seq), QStringLiteral("1"));
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// Reopening has two outcomes. A plain order becomes open with the revalidation mark and stays in
// edit. A cancelled distribution goes back to 'A' with its cancellation date removed and its child
// orders deleted, and carries no mark.
TEST_F(OrdersFechamento, ReabreSimplesEComDistribuicao) {
  funcionario({QStringLiteral("PERMITE_REABRIR_PEDIDO=1")});
  // Plain: open again and marked for revalidation.
  abre(1, {"FECHADO=1"});
  ScriptedMessages msgs;
  detalhe->B_FecharPedidoClick(detalhe->B_FecharPedido);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(doPedido("FECHADO || '|' || REVALIDAR_PEDIDO"), QStringLiteral("0|1"));
  EXPECT_EQ(detalhe->B_FecharPedido->text(), QStringLiteral("&Fechar"));
  EXPECT_EQ(lista->MainTable->state(), zorda::data::DataSetState::Edit);
  lista->MainTable->cancel();
  detalhe->Free();
  detalhe = nullptr;
  F_DigitacaoPedidoDetalhe = nullptr;
  lista->Free();
  lista = nullptr;
  // A distribution undone: the order back to 'A', its child orders gone, no revalidation mark.
  pedido(2, {"FECHADO=1", "DISTRIBUICAO_REDE=1", "SITUACAO='C'", "DATA_CANCELAMENTO=SYSDATE"});
  item(20, 2);
  // A child order as the distribution leaves it: closed, with an item of its own and pointing at
  // order 2. Deleting it therefore has to cope with the item as well.
  pedido(21, {"SEQUENCIAL_PEDIDO_ORIGEM=2", "FECHADO=1"});
  item(210, 21);
  criaLista();
  abreLista(2);
  abreEditor();
  ASSERT_EQ(detalhe->B_FecharPedido->text(), QStringLiteral("&Reabrir"));
  detalhe->B_FecharPedidoClick(detalhe->B_FecharPedido);
  EXPECT_EQ(msgs.verify(), QString());
  // The NVL calls give nulls a visible text; a bare null would add nothing to the string, and a
  // missing date could not be told from an empty one.
  EXPECT_EQ(doPedido("FECHADO || '|' || SITUACAO || '|' || NVL(TO_CHAR(DATA_CANCELAMENTO), 'nulo') || '|' || NVL(REVALIDAR_PEDIDO, 0)", 2),
            QStringLiteral("0|A|nulo|0"));
  EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = 2"), QStringLiteral("0"));
  if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
    lista->MainTable->cancel();
}

// ------------------------------------------------------------------------ release without registry

class OrdersLiberacao : public OrdersFechamento {
 protected:
  // The base SetUp comes first because it provides the database that exec, dm and path refer to.
  // The supervisor is a real database user with the right to connect, since the second login
  // checks the password by opening a session.
  void SetUp() override {
    OrdersFechamento::SetUp();
    exec("CREATE USER SUPERVISOR IDENTIFIED BY \"chefe123\"");
    exec("GRANT CREATE SESSION TO SUPERVISOR");
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  }
  // The second login as the supervisor with a password.
  void login(ScriptedMessages& msgs, const char* senha, bool errada = false) {
    // Only registers what to do when the dialog appears, so it must be called before the click
    // that opens it. The handler keeps a reference to msgs, which therefore has to live until that
    // click has returned.
    msgs.expectModal(QStringLiteral("TF_Login_Confirmacao"), [this, senha, errada, &msgs](TForm& form) {
      auto& d = static_cast<zorda::framework::services::TF_Login_Confirmacao&>(form);
      d.Usuario->setText(QStringLiteral("SUPERVISOR"));
      d.Senha->setText(QString::fromLatin1(senha));
      // After a wrong password the dialog shows its message and stays open, so the script has to
      // cancel it; without that the modal loop would not end.
      if (errada) {
        msgs.expectMessage(TMsgDlgType::mtError, u("Senha e usuário não combinam !"));
        d.B_OK->Click();
        d.B_Cancela->Click();
      } else {
        d.B_OK->Click();
      }
    });
  }
};

// Release is meant for a consultation that failed ('N'). With 'H', 'B' or 'F' the button's handler
// warns and returns normally, without an exception, hence the plain call.
TEST_F(OrdersLiberacao, SituacaoJaConsultadaERecusada) {
  for (const char* s : {"H", "B", "F"}) {
    SCOPED_TRACE(s);
    // The letter's character code serves as the order number: 'H' is 72, 'B' is 66 and 'F' is 70,
    // so the three orders do not collide.
    const int seq = s[0];
    abre(seq, {QStringLiteral("SITUACAO_SINTEGRA='%1'").arg(QLatin1String(s))});
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Não é possivel Habilitar o pedido por que o pedido esta com a situação: ") +
                                                   detalhe->txtSituacaoConsultaSefaz->text());
    detalhe->btnHabilitaPedidoClick(detalhe->btnHabilitaPedido);
    EXPECT_EQ(msgs.verify(), QString());
    // The expected message above was built from this same label; were the label empty, both would
    // still agree, so its content is checked separately.
    EXPECT_FALSE(detalhe->txtSituacaoConsultaSefaz->text().isEmpty());
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// Walks through the barriers in sequence on one open order: the employee's permission, the second
// login, the reason. The permission is granted while the editor is open and counts at the next
// click, so it is read at that moment.
TEST_F(OrdersLiberacao, LiberaComPermissaoSenhaEMotivo) {
  abre(1, {"SITUACAO_SINTEGRA='N'"});
  EXPECT_TRUE(detalhe->btnHabilitaPedido->isEnabled());
  // Without the permission.
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Usuário sem permissão para Habilitar o Pedido"));
    EXPECT_ANY_THROW(detalhe->btnHabilitaPedidoClick(detalhe->btnHabilitaPedido));
    EXPECT_EQ(msgs.verify(), QString());
  }
  funcionario({QStringLiteral("LIBERA_PEDIDO_SEM_SINTEGRA=1")});
  // A wrong password: nothing released.
  {
    ScriptedMessages msgs;
    login(msgs, "errada", true);
    detalhe->btnHabilitaPedidoClick(detalhe->btnHabilitaPedido);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SITUACAO_SINTEGRA")).asString(), QStringLiteral("N"));
  }
  // An empty reason is refused; then a reason releases the order.
  {
    ScriptedMessages msgs;
    login(msgs, "chefe123");
    // Announced after the login, in the sequence in which the dialogs appear. The first click with
    // no text must leave the dialog open and ok false, so that the same run can type a reason and
    // leave with the second click.
    msgs.expectModal(QStringLiteral("TF_MotivoSintegra"), [&msgs](TForm& form) {
      auto& m = static_cast<TF_MotivoSintegra&>(form);
      msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Informe um Motivo!"));
      m.B_Sair->Click();
      EXPECT_FALSE(m.ok);
      m.Memo1->setText(QStringLiteral("Sefaz fora do ar; cliente conferido"));
      m.B_Sair->Click();
    });
    detalhe->btnHabilitaPedidoClick(detalhe->btnHabilitaPedido);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(doPedido("SITUACAO_SINTEGRA"), QStringLiteral("F"));
  // The release leaves an occurrence of type 'O' with the typed reason, distinct from the 'Z' that
  // the automatic consultation records.
  EXPECT_EQ(committed("SELECT TIPO_CONSULTA || '|' || TIPO_OCORRENCIA || '|' || HISTORICO || '|' || CODIGO_CLIENTE"
                      " FROM ZORDA_FIN.OCORRENCIA_CLIENTE"),
            QStringLiteral("O|0|Sefaz fora do ar; cliente conferido|900"));
  EXPECT_EQ(detalhe->txtSituacaoConsultaSefaz->text(), u("HABILITADO PELO USUÁRIO"));
  EXPECT_FALSE(detalhe->btnHabilitaPedido->isEnabled());
  // The holder of the login dialog must be empty again after the release, so no dialog with a
  // typed password stays behind.
  EXPECT_EQ(zorda::framework::services::F_Login_Confirmacao.get(), nullptr);
  lista->MainTable->cancel();
}

// Closing an order of an integrated card species asks the acquirer for its payment link and records
// it before the close; a refusal shows the acquirer's text and leaves the order saved and open.
TEST_F(OrdersFechamento, FechamentoCriaLinkDoCartao) {
  cartaoIntegrado();
  StubHttpServer cielo;
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, TOKEN, VALIDADE_TOKEN)"
                      " VALUES (1, 'Cielo', '%1', 'tk', DATE '2100-01-01')")
           .arg(cielo.url(QStringLiteral("/api")).toString()));
  // The resource's 'links' is appended to the stored URL, which ends in /api; that gives
  // /api/links, the path the stub answers on below.
  exec("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE)"
       " VALUES (1, 1, 'CriarLinkPagamento', 'links')");
  exec("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT', TIPO_INTEGRACAO_API = 1, ID_INTEGRACAO_API = 1");
  struct Caso {
    StubAnswer resposta;
    const char* erro;  // null: closed
    const char* pedido;
  } casos[] = {
      {StubAnswer::json(201, R"({"id":"lk-1","shortUrl":"https://cielo.test/1","price":5000})"), nullptr, "1|PC|E|P|lk-1"},
      {StubAnswer::json(400, R"({"message":"Preço inválido"})"),
       "Erro ao comunicar com a Cielo \r{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"Erro ao executar "
       "{\\\"message\\\":\\\"Preço inválido\\\"}\"}",
       "0|PC|A||"},
  };
  int seq = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(seq);
    cielo.setAnswer(QStringLiteral("/api/links"), c.resposta);
    cielo.clearRequests();
    abre(seq);
    lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC"));
    ScriptedMessages msgs;
    try {
      detalhe->B_FecharPedido->Click();
      // Getting past the click is right only for the case without an expected error; the catch
      // below demands the opposite, so neither case can end the wrong way unnoticed.
      EXPECT_EQ(c.erro, nullptr) << "closed after a refusal";
    } catch (const std::exception& e) {
      ASSERT_NE(c.erro, nullptr) << e.what();
      // The whole text is compared, including the nesting: the acquirer's JSON body arrives quoted
      // inside the message of another JSON. The errorCode in it reads 404 although the stub
      // answered 400, so it is not the HTTP status passed on.
      EXPECT_EQ(QString::fromUtf8(e.what()), u(c.erro));
    }
    ASSERT_EQ(cielo.requestCount(), 1);
    EXPECT_EQ(cielo.lastRequest().method, QByteArray("POST"));
    // "1|PC|E|P|lk-1" is a closed order holding the id from the answer. After the refusal
    // "0|PC|A||" shows the typed PC saved and the order open; the last two columns are null and
    // add nothing between the bars.
    EXPECT_EQ(doPedido("FECHADO || '|' || PEDIDO_CLIENTE || '|' || SITUACAO || '|' || CARTAO_SITUACAO || '|' || ID_LINK", seq),
              u(c.pedido));
    EXPECT_EQ(msgs.verify(), QString());
    if (lista->MainTable->state() != zorda::data::DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
    ++seq;
  }
}

int main(int argc, char** argv) {
  // The forms are Qt widgets and need the application object before the first one is created, so
  // it comes ahead of the test run and lives until the run ends.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
