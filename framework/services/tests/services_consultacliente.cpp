// The client registry check at billing and expedition, and the second-user confirmation.

#include "framework/services/U_ExpedicaoLogin.h"
#include "framework/services/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "framework/services/U_FaturamentoConsultaClienteSefaz.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "framework/services/U_SEFAZ.h"
#include "servicestest.h"

#include <QTextBlock>

using namespace zorda::framework::services;
using namespace zorda::ui;

namespace {
// Drives the Sefaz client check and the password dialogs through their real forms, against a test
// database and a local stub HTTP server. A test seeds clients, orders and block history, scripts
// the dialog it expects, and then calls the form's entry method. The scripted lambda runs while
// that dialog is open, so the expectation must be registered before the call. Afterwards the test
// compares the form's result fields with the rows the check wrote. The logon tests at the end work
// the same way, with database accounts made for them.
const QString kPath = QStringLiteral("/ManagerAPIWeb/nfe/conscad");
// Builds a registry reply from its two deciding values. The tests show how the pair is read: 111
// with cSit 1 gives HABILITADO, 111 with cSit 0 gives BLOQUEADO, and 259 with an empty cSit gives
// ISENTO.
QByteArray resposta(const QString& cStat, const QString& cSit) {
  return QStringLiteral("<retConsCad><infCons><cStat>%1</cStat><xMotivo>ok</xMotivo><infCad><IE>1</IE><UF>SP</UF>"
                        "<cSit>%2</cSit><xNome>X</xNome></infCad></infCons></retConsCad>")
      .arg(cStat, cSit)
      .toUtf8();
}
}  // namespace

// Fixture for the check itself: one company whose EDOC settings point at the stub server, two
// order categories, and load 500 with child load 501. Clients and orders are left to each test.
class ConsultaClienteTest : public ServicesTest {
 protected:
  // The base SetUp must run first because host is used right after it. The stub is a member, so
  // its port is already known when the PARAMETROS row is written.
  void SetUp() override {
    ServicesTest::SetUp();
    host.execute(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, "
                                "EDOC_SENHA) VALUES (1, '127.0.0.1', %1, 'G', 'u', 'p')")
                     .arg(stub.port()));
    // Category 1 leaves both flags null. The billing check then consults the client and the
    // remittance client, while the expedition check reads the null remittance flag as no.
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, CONSULTA_SIT_CLIENTE_SEFAZ, "
                                "GERAR_NOTA_REMESSA) VALUES (1, NULL, NULL)"));
    // Category 2 says 0 outright, which takes its orders out of the check.
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, CONSULTA_SIT_CLIENTE_SEFAZ, "
                                "GERAR_NOTA_REMESSA) VALUES (2, 0, 0)"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (500)"));
    // 501 names 500 as its master, so a billing check of load 500 also covers the orders of 501.
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE) VALUES (501, 500)"));
  }
  // Only a null fantasia becomes SQL NULL; any other text is put in quotes. The number is filled
  // in first, and the three texts then go into %2 to %4 in a single pass, so a percent sign inside
  // a name is not taken for a placeholder.
  void cliente(int codigo, const QString& cgc, const QString& pessoa, const QString& fantasia) {
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, CGC, UF, TIPO_PESSOA, NOME_FANTAZIA) "
                                "VALUES (%1, '%2', 'SP', '%3', %4)")
                     .arg(codigo)
                     .arg(cgc, pessoa, fantasia.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + fantasia + QLatin1Char('\'')));
  }
  // The values follow the column order, not the parameter order: the clients come before the load.
  // remessa is SQL text, so it is passed as NULL or as a bare number such as 14. The company is
  // fixed at 1, the one that has EDOC settings.
  void pedido(int seq, int romaneio, int cliente, int categoria = 1, const QString& remessa = QStringLiteral("NULL")) {
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
                                "CODIGO_CLIENTE_REMESSA, SEQUENCIAL_ROMANEIO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (%1, 1, %2, %3, %4, %5)")
                     .arg(seq)
                     .arg(cliente)
                     .arg(remessa)
                     .arg(romaneio)
                     .arg(categoria));
  }
  StubHttpServer stub;
};

// Six orders give six result lines: order 1 gives two, one for its client and one for its
// remittance client, and order 6 gives none. The expected table fixes the line order, the widths
// and the wording of each outcome.
TEST_F(ConsultaClienteTest, BillingCheckWritesTheFixedWidthTableAndEveryOutcome) {
  // Client 10 enabled, 11 not enabled, 12 not registered, 13 unreachable middleware, 14 a person, 15 already blocked.
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), QStringLiteral("1"))));
  cliente(10, QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Mercado Central"));
  cliente(11, QStringLiteral("11"), QStringLiteral("J"), QStringLiteral("Um nome fantasia longo demais para caber"));
  cliente(12, QStringLiteral("12"), QStringLiteral("J"), QString());
  cliente(13, QStringLiteral("13"), QStringLiteral("J"), QStringLiteral("Sem Rede"));
  cliente(14, QStringLiteral("14"), QStringLiteral("F"), QStringLiteral("Pessoa"));
  cliente(15, QStringLiteral("15"), QStringLiteral("J"), QStringLiteral("Bloqueado"));
  // Both history rows carry the same date, so the higher id has to break the tie: 90 'B' wins over
  // 89 'L' and client 15 counts as blocked. The 'L' row is inserted last, so a check that went by
  // insertion order would fail here.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                              "VALUES (90, DATE '2024-01-01', 'B', 15)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                              "VALUES (89, DATE '2024-01-01', 'L', 15)"));
  // Client 14 is only the remittance client here. As a person (type F) it is listed as HABILITADO
  // and gets no occurrence row.
  pedido(1, 500, 10, 1, QStringLiteral("14"));
  pedido(2, 501, 11);  // a child load's order
  pedido(3, 500, 12);
  pedido(4, 500, 13);
  pedido(5, 500, 15);
  pedido(6, 500, 10, 2);  // its category asks for nothing
  // Per CNPJ answers: the stub answers by path only, so the cache carries the per-client answers.
  host.execute(QStringLiteral("INSERT INTO ZORDA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES ('11', 'SP', '%1')")
                   .arg(QString::fromUtf8(resposta(QStringLiteral("111"), QStringLiteral("0")))));
  host.execute(QStringLiteral("INSERT INTO ZORDA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES ('12', 'SP', '%1')")
                   .arg(QString::fromUtf8(resposta(QStringLiteral("259"), QString()))));
  // The cached text holds a cStat tag but starts with EXCEPTION, and it must count as a failed
  // consultation. The stub would answer 111 with cSit 1 for this client, so HABILITADO on its line
  // would mean that the cached row had been passed over.
  host.execute(QStringLiteral("INSERT INTO ZORDA.CACHE_CADASTRO (CNPJ, UF, XML) VALUES ('13', 'SP', 'EXCEPTION timeout <cStat>x</cStat>')"));

  ScriptedMessages script;
  auto* f = zorda::ui::create<TF_FaturamentoConsultaClienteSefaz>(&app);
  QString texto;
  // The lambda runs inside gerenciaConsultaClienteSefaz, while the dialog is open. The table is
  // copied there because the form is closed before the call returns.
  script.expectModal(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [&](TForm& form) {
    form.OnActivate(&form);
    form.OnActivate(&form);  // activated again: no second check
    texto = f->redtResultado->toPlainText();
    // Colours: the blocked line red, the enabled one green.
    const QTextDocument* d = f->redtResultado->document();
    // Blocks count from 0: 0 to 2 are the border, the header and the second border, so block 3 is
    // client 10 on order 1, block 4 is client 14 and block 5 is client 11.
    EXPECT_EQ(d->findBlockByNumber(3).begin().fragment().charFormat().foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(d->findBlockByNumber(5).begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    static_cast<TConsultaClienteSefazBase&>(form).B_Sair->Click();
  });
  f->gerenciaConsultaClienteSefaz(500);
  // The client column is 31 characters wide: the code right-aligned in 8, a dash, and 22 for the
  // name. That is why the long name of client 11 stops after "longo". The remittance line says NAO
  // where the others say NÃO, and the comparison is exact.
  EXPECT_EQ(texto,
            QStringLiteral(
                "+--------+-------------------------------+-----------------+------------+\n"
                "| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |\n"
                "+--------+-------------------------------+-----------------+------------+\n"
                "|       1|      10-Mercado Central       | HABILITADO      |     NÃO    |\n"
                "|       1|      14-Pessoa                | HABILITADO      |     NAO    |\n"
                "|       2|      11-Um nome fantasia longo| BLOQUEADO       |     SIM    |\n"
                "|       3|      12-                      | ISENTO          |     NÃO    |\n"
                "|       4|      13-Sem Rede              | NAO CONSULTADO  |     NÃO    |\n"
                "|       5|      15-Bloqueado             | NAO CONSULTADO  |     SIM    |\n"
                "+--------+-------------------------------+-----------------+------------+"));
  // Either of two clients is enough to set this: 11, blocked by the answer just read, or 15,
  // blocked before the check.
  EXPECT_TRUE(f->bloqueado);
  // Holds the codes of the blocked clients in line order, separated by a carriage return and not
  // by a line feed.
  EXPECT_EQ(f->sMsg, QStringLiteral("11\r15"));
  // Counts client 13 only. Client 15 also shows NAO CONSULTADO, but it was skipped because it is
  // blocked, and that is not a failed consultation.
  EXPECT_EQ(f->qtdeNaoConsultado, 1);
  // The first letter belongs to the order's client and the second to its remittance client; each
  // has its own column.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO_SEFAZ_FATURAMENTO || '/' || SITUACAO_SEFAZ_REMESSA FROM ZORDA_VEN.PEDIDO "
                                  "WHERE SEQUENCIAL_PEDIDO = 1")),
            QStringLiteral("H/H"));
  // ISENTO is stored as H, the same as HABILITADO, so order 3 reads 3H. Order 5, whose client was
  // already blocked, and order 6, whose category opts out, keep a null and drop out of the list.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || SITUACAO_SEFAZ_FATURAMENTO, ',') WITHIN GROUP "
                                  "(ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO WHERE SITUACAO_SEFAZ_FATURAMENTO IS NOT NULL")),
            QStringLiteral("1H,2B,3H,4N"));
  // An unfavourable answer also blocks the client: a 'B' row is added to the history, and later
  // checks read it.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = 11 AND TIPO = 'B' "
                                  "AND TIPO_MOTIVO = 7 AND MOTIVO = 'NEGATIVADO - INATIVO NA SEFAZ'")),
            1);
  // An occurrence is written only where a consultation was tried, so the person and the already
  // blocked client have none.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE IN (14, 15)")), 0);
  // A failed consultation still leaves an occurrence, with this fixed text. The wording speaks of
  // the Expedição although the check ran at billing.
  EXPECT_EQ(scalar(QStringLiteral("SELECT HISTORICO FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 13")),
            QStringLiteral("Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet."));
  // The file name is the client code followed by the database's date as DDMMYYYY: on 5 March 2024
  // client 10 would get 1005032024.xml.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ARQUIVO FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 10")),
            QStringLiteral("10") + scalar(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DDMMYYYY') FROM DUAL")) + QStringLiteral(".xml"));
  // An empty text means that the dialogs met the script.
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// The newest dated row of a client's block history decides; an undated row never does.
TEST_F(ConsultaClienteTest, AnUndatedBlockRowNeverDecides) {
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), QStringLiteral("1"))));
  cliente(15, QStringLiteral("15"), QStringLiteral("J"), QStringLiteral("Liberado"));
  cliente(16, QStringLiteral("16"), QStringLiteral("J"), QStringLiteral("Bloqueado"));
  // Each client pairs an undated row that has the higher id with a dated row that says the
  // opposite. Oracle sorts nulls first in descending order, so a plain newest-first sort would
  // pick the undated row and turn both results round.
  const char* historico[] = {"90, NULL, 'B', 15", "80, DATE '2024-01-01', 'L', 15",  // undated 'B' before a dated release
                             "91, NULL, 'L', 16", "81, DATE '2024-01-01', 'B', 16"};
  for (const char* h : historico)
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) "
                                "VALUES (%1)")
                     .arg(QString::fromLatin1(h)));
  pedido(1, 500, 15);
  pedido(2, 500, 16);
  ScriptedMessages script;
  auto* f = zorda::ui::create<TF_FaturamentoConsultaClienteSefaz>(&app);
  QString texto;
  script.expectModal(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [&](TForm& form) {
    form.OnActivate(&form);
    texto = f->redtResultado->toPlainText();
    static_cast<TConsultaClienteSefazBase&>(form).B_Sair->Click();
  });
  f->gerenciaConsultaClienteSefaz(500);
  EXPECT_EQ(script.verify(), QString());
  // Client 15 is free by its dated release, so it is really consulted and takes the stub's
  // favourable answer.
  EXPECT_TRUE(texto.contains(QStringLiteral("|       1|      15-Liberado              | HABILITADO      |     NÃO    |")))
      << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("|       2|      16-Bloqueado             | NAO CONSULTADO  |     SIM    |")))
      << texto.toStdString();
  // Only 16 is reported; the undated 'B' of client 15 leaves no trace here.
  EXPECT_EQ(f->sMsg, QStringLiteral("16"));
  f->Free();
}

// Uses one form for two runs: first with the only order opted out by its category, then with the
// same order consulted but its result impossible to save.
TEST_F(ConsultaClienteTest, NothingToConsultShowsNothingAndAFailingRowCountsAsNotConsulted) {
  cliente(10, QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("A"));
  pedido(1, 500, 10, 2);
  ScriptedMessages script;
  auto* f = zorda::ui::create<TF_ExpedicaoNovoConsultaClienteSefaz>(&app);
  // No dialog has been scripted at this point, so the call has to return without opening one.
  f->gerenciaConsultaClienteSefaz(500);
  EXPECT_FALSE(f->bloqueado);
  EXPECT_EQ(f->qtdeNaoConsultado, 0);

  // A row whose writes fail is an error line and one more row without a consultation.
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), QStringLiteral("1"))));
  // Without this sequence the occurrence cannot be saved, so the row fails although the registry
  // answered favourably.
  host.execute(QStringLiteral("DROP SEQUENCE ZORDA_FIN.SQ_OCORRENCIA_CLIENTE"));
  script.expectModal(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [&](TForm& form) {
    form.OnActivate(&form);
    EXPECT_TRUE(f->redtResultado->toPlainText().contains(QStringLiteral("\n***ERRO NA CONSULTA A SEFAZ***\n")));
    form.Close();
  });
  f->gerenciaConsultaClienteSefaz(500);
  // The first run left the count at 0, so this 1 comes from the failed row alone.
  EXPECT_EQ(f->qtdeNaoConsultado, 1);
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// Lacking the right is not the same as cancelling. The user gets a warning and the method throws
// EAbort, which ends the caller's operation, whereas a cancelled password dialog makes it return
// false.
TEST_F(ConsultaClienteTest, ReleaseNeedsTheRight) {
  ScriptedMessages script;
  auto* f = zorda::ui::create<TF_FaturamentoConsultaClienteSefaz>(&app);
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
  EXPECT_THROW(f->validarPedidosSemConsulta(), EAbort);
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// Covers the ways the expedition check differs from billing: it leaves out child loads, filters
// orders by their place of departure, ignores the remittance client when the category flag is
// null, and stores its result in a column of its own.
TEST_F(ConsultaClienteTest, ExpeditionCheckTakesTheLoadsOwnOrdersFromItsPlaceAndItsOwnColumn) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, LOCAL_EXPEDICAO) VALUES (600, 'M')"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_ROMANEIO_MESTRE) VALUES (601, 600)"));
  cliente(10, QStringLiteral("10"), QStringLiteral("J"), QStringLiteral("Mercado"));
  cliente(14, QStringLiteral("14"), QStringLiteral("F"), QStringLiteral("Pessoa"));
  pedido(1, 600, 14, 1, QStringLiteral("10"));  // a remittance client, but the category's null flag means no here
  pedido(2, 601, 10);                           // a child load's order: not the expedition's
  // The load leaves from M and both orders from F, so at first nothing qualifies. The second case
  // moves order 1 to L, which does count for a load at M.
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET LOCAL_EXPEDICAO = 'F'"));
  // The stub would report clients as not enabled, so consulting client 10 by mistake would block
  // it and also show in the request count.
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), QStringLiteral("0"))));

  // The cases share one database and run in order; the second changes the rows the first one left.
  // An empty arrange runs no statement.
  struct Case {
    const char* name;
    QString arrange;
    QString texto;
  } cases[] = {
      {"every order leaves from elsewhere", QString(), QStringLiteral("NÃO EXISTEM PEDIDOS PARA CONSULTAR")},
      {"an order leaving from L", QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET LOCAL_EXPEDICAO = 'L' WHERE SEQUENCIAL_PEDIDO = 1"),
       QStringLiteral("|       1|      14-Pessoa                | HABILITADO      |     NÃO    |")},
  };
  for (const Case& k : cases) {
    if (!k.arrange.isEmpty())
      host.execute(k.arrange);
    ScriptedMessages script;
    auto* f = zorda::ui::create<TF_ExpedicaoNovoConsultaClienteSefaz>(&app);
    QString texto;
    // The dialog is expected in both cases. When no order fits, it opens with a message, unlike
    // the earlier test, where the category opted the order out and no dialog appeared.
    script.expectModal(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [&](TForm& form) {
      form.OnActivate(&form);
      texto = f->redtResultado->toPlainText();
      form.Close();
    });
    f->gerenciaConsultaClienteSefaz(600);
    EXPECT_TRUE(texto == k.texto || texto.split(QLatin1Char('\n')).value(3) == k.texto) << k.name << "\n" << texto.toStdString();
    EXPECT_FALSE(f->bloqueado) << k.name;
    EXPECT_EQ(script.verify(), QString()) << k.name;
    f->Free();
  }
  // Only the expedition column is filled. The two billing columns stay null and add nothing to the
  // joined text, which leaves H//.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO_SEFAZ_EXPEDICAO || '/' || SITUACAO_SEFAZ_FATURAMENTO || '/' || "
                                  "SITUACAO_SEFAZ_REMESSA FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
            QStringLiteral("H//"));
  EXPECT_EQ(stub.requestCount(), 0) << "neither the child load's client nor the remittance client was consulted";
}

// Checks the same load twice. The first round consults client 11 and blocks it; the second finds
// that block and skips the consultation, yet still reports the client as blocked.
TEST_F(ConsultaClienteTest, AClientBlockedByTheRegistryIsNotConsultedAgain) {
  cliente(11, QStringLiteral("11"), QStringLiteral("J"), QStringLiteral("Inativo"));
  pedido(1, 500, 11);
  stub.setAnswer(kPath, StubAnswer::xml(200, resposta(QStringLiteral("111"), QStringLiteral("0"))));
  QStringList linhas;
  // Each round makes a new form, so only the database can carry the block from one round to the
  // next.
  for (int vez = 0; vez < 2; ++vez) {
    ScriptedMessages script;
    auto* f = zorda::ui::create<TF_FaturamentoConsultaClienteSefaz>(&app);
    script.expectModal(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [&](TForm& form) {
      form.OnActivate(&form);
      linhas << f->redtResultado->toPlainText().split(QLatin1Char('\n')).value(3);
      form.Close();
    });
    f->gerenciaConsultaClienteSefaz(500);
    EXPECT_TRUE(f->bloqueado);
    EXPECT_EQ(f->sMsg, QStringLiteral("11"));
    EXPECT_EQ(script.verify(), QString());
    f->Free();
  }
  EXPECT_EQ(linhas, QStringList({"|       1|      11-Inativo               | BLOQUEADO       |     SIM    |",
                                 "|       1|      11-Inativo               | NAO CONSULTADO  |     SIM    |"}));
  // One request and one occurrence for two rounds: the second round neither asked nor wrote again.
  EXPECT_EQ(stub.requestCount(), 1);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE")), 1);
}

// ---------------------------------------------------------------- release without consultation

class ExpedicaoLoginTest : public ServicesTest {
 protected:
  // Makes a CONFERENTE account that holds the release right and lets the library work on that
  // account's connection, since the dialog offers the connected user's name.
  void SetUp() override {
    ServicesTest::SetUp();
    host.execute(QStringLiteral("CREATE USER CONFERENTE IDENTIFIED BY \"conf123\""));
    host.execute(QStringLiteral("GRANT CREATE SESSION TO CONFERENTE"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA) "
                                "VALUES (1, 'Conferente', 'CONFERENTE', 1)"));
    // The library works on the connection of the user who releases the load.
    usuario.setParams({QStringLiteral("SERVER NAME=") + path, QStringLiteral("USER NAME=CONFERENTE"),
                       QStringLiteral("PASSWORD=conf123")});
    // The connection has to be open before its handle is adopted below.
    usuario.open();
    dm->Database1.adopt(usuario.handle());
    // Only the server is handed over, with no user or password, so the password has to come from
    // the dialog.
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  }
  zorda::data::Connection usuario{QStringLiteral("USUARIO"), QStringLiteral("usuario")};
};

TEST_F(ExpedicaoLoginTest, TheUsersOwnPasswordReleasesTheLoad) {
  ScriptedMessages script;
  auto* f = zorda::ui::create<TF_ExpedicaoNovoConsultaClienteSefaz>(&app);
  // Tries a wrong password and then the right one in the same open dialog. The error message is
  // scripted before the click that causes it.
  script.expectModal(QStringLiteral("TF_ExpedicaoLogin"), [&](TForm& form) {
    auto& d = static_cast<TF_ExpedicaoLogin&>(form);
    EXPECT_EQ(d.Usuario->Text(), QStringLiteral("CONFERENTE"));
    d.Senha->setText(QStringLiteral("errada"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Senha e usuário não combinam !"));
    d.B_OK->Click();
    EXPECT_FALSE(d.Conectou);
    EXPECT_EQ(d.ModalResult(), 0) << "a refused password keeps the dialog open";
    d.Senha->setText(QStringLiteral("CONF123"));  // tried in lower case
    d.B_OK->Click();
  });
  EXPECT_TRUE(f->validarPedidosSemConsulta());
  EXPECT_EQ(F_ExpedicaoLogin.get(), nullptr) << "freed after use";
  // The first dialog is gone by now, so this call has to build a new one. Cancelling gives false
  // and throws nothing.
  script.expectModal(QStringLiteral("TF_ExpedicaoLogin"), [](TForm& form) { static_cast<TF_ExpedicaoLogin&>(form).B_Cancela->Click(); });
  EXPECT_FALSE(f->validarPedidosSemConsulta());
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// ---------------------------------------------------------------- second-user confirmation

class LoginConfirmacaoTest : public ServicesTest {
 protected:
  // The supervisor account is separate from the connected user ZORDA. Its FUNCIONARIO row carries
  // the permission that is read after the logon.
  void SetUp() override {
    ServicesTest::SetUp();
    host.execute(QStringLiteral("CREATE USER SUPERVISOR IDENTIFIED BY \"chefe123\""));
    host.execute(QStringLiteral("GRANT CREATE SESSION TO SUPERVISOR"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO) "
                                "VALUES (1, 'Chefe', 'SUPERVISOR', 1)"));
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  }
};

// Goes through one dialog with a refusal and then a success, and reads the permission once the
// dialog has closed.
TEST_F(LoginConfirmacaoTest, TheTypedUserAndLowerCasedPasswordReallyLogOn) {
  ScriptedMessages script;
  F_Login_Confirmacao = zorda::ui::create<TF_Login_Confirmacao>(&app);
  script.expectModal(QStringLiteral("TF_Login_Confirmacao"), [&](TForm& form) {
    auto& d = static_cast<TF_Login_Confirmacao&>(form);
    d.OnActivate(&d);
    EXPECT_EQ(d.Usuario->Text(), QStringLiteral("ZORDA"));
    d.Usuario->setText(QStringLiteral("supervisor"));
    // Leaving the field puts the name in upper case, the form in which the account and the
    // FUNCIONARIO row hold it.
    d.UsuarioExit(d.Usuario);
    EXPECT_EQ(d.Usuario->Text(), QStringLiteral("SUPERVISOR"));
    d.Senha->setText(QStringLiteral("errada"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Senha e usuário não combinam !"));
    d.B_OK->Click();
    EXPECT_FALSE(d.conectou);
    EXPECT_EQ(d.Usuario->Text(), QStringLiteral("ZORDA")) << "back to the connected user";
    // The refusal put ZORDA back in the field, so the supervisor's name has to be typed again
    // before the second try.
    d.Usuario->setText(QStringLiteral("SUPERVISOR"));
    d.Senha->setText(QStringLiteral("CHEFE123"));  // the accounts' passwords are lower case
    d.B_OK->Click();
  });
  EXPECT_EQ(F_Login_Confirmacao->ShowModal(), mrOk);
  EXPECT_TRUE(F_Login_Confirmacao->conectou);
  EXPECT_EQ(F_Login_Confirmacao->current_user, QStringLiteral("SUPERVISOR"));
  EXPECT_TRUE(F_Login_Confirmacao->permiteClienteDevRomaneio());
  EXPECT_FALSE(F_Login_Confirmacao->Database_Login.isOpen()) << "closed with the dialog";
  // The permission goes by the name now in the field, not by the user who was confirmed: with
  // NINGUEM it turns false although conectou was set. It is also read after Database_Login has
  // closed, so it does not need that connection.
  F_Login_Confirmacao->Usuario->setText(QStringLiteral("NINGUEM"));
  EXPECT_FALSE(F_Login_Confirmacao->permiteClienteDevRomaneio());
  EXPECT_EQ(script.verify(), QString());
  F_Login_Confirmacao->Free();
}

// A refused password followed by Escape must end as a cancel, with conectou still false.
TEST_F(LoginConfirmacaoTest, CancelAfterARefusalLeavesItUnconfirmed) {
  ScriptedMessages script;
  F_Login_Confirmacao = zorda::ui::create<TF_Login_Confirmacao>(&app);
  script.expectModal(QStringLiteral("TF_Login_Confirmacao"), [&](TForm& form) {
    auto& d = static_cast<TF_Login_Confirmacao&>(form);
    d.Usuario->setText(QStringLiteral("SUPERVISOR"));
    d.Senha->setText(QStringLiteral("x"));
    script.expectMessage(QStringLiteral("Senha e usuário não combinam !"));
    d.B_OK->Click();
    // Escape is sent through the form's key handling from the password field, the way a user would
    // press it.
    d.processKey(d.Senha, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
  });
  EXPECT_EQ(F_Login_Confirmacao->ShowModal(), mrCancel);
  EXPECT_FALSE(F_Login_Confirmacao->conectou);
  EXPECT_EQ(script.verify(), QString());
  F_Login_Confirmacao->Free();
}

SERVICES_TEST_MAIN
