// The weighing check: the weighing queries of the billing screen, the weight verification with its
// login and justification, the release of the weighing's loads and the mail to the superiors.
#include "billingtest.h"

#include "billing/screen/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "billing/screen/U_VerificaPeso.h"
#include "billing/screen/U_Verifica_Senha.h"
#include "platform/net/testing/stubsmtpserver.h"
#include "platform/net/testing/testcertificates.h"

#include <QApplication>
#include <QFile>
#include <QTcpServer>
#include <QTest>

using zorda::net::testing::StubSmtpOptions;
using zorda::net::testing::StubSmtpServer;

namespace {

// Messages Qt's logging receives while a test runs (a password must never reach them).
QStringList g_log;
// Qt calls this handler in place of its own output, so while it is installed the messages are
// collected in g_log and not printed.
void captureLog(QtMsgType, const QMessageLogContext&, const QString& msg) { g_log << msg; }

// "=?UTF-8?B?...?=" words of a header back to text.
QString decodeHeader(const QString& v) {
  // The text between two encoded words is trimmed, so the blank that separates neighbouring words
  // does not enter the decoded subject. What follows the last word is appended unchanged.
  QString out;
  static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([^?]*)\?=)"), QRegularExpression::CaseInsensitiveOption);
  qsizetype at = 0;
  for (auto it = word.globalMatch(v); it.hasNext();) {
    const auto m = it.next();
    out += v.mid(at, m.capturedStart() - at).trimmed();
    out += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
    at = m.capturedEnd();
  }
  // A match always ends beyond position 0, so at is still 0 only when the header holds no encoded
  // word and can be returned as it came.
  return at == 0 ? v : out + v.mid(at);
}

// A received message in comparable form: header values are already decoded and the body is text
// again.
struct Mail {
  QMap<QString, QString> headers;
  QString body;
};

// Splits the raw message at the first empty line. The part before it becomes the header map, where
// a repeated name would keep its last value; the rest is decoded as Base64 without consulting the
// transfer encoding header, so this suits Base64 bodies alone.
Mail parseMail(const QByteArray& data) {
  Mail m;
  const qsizetype sep = data.indexOf("\r\n\r\n");
  for (const QByteArray& line : data.left(sep).split('\n')) {
    const QString l = QString::fromUtf8(line).trimmed();
    const qsizetype c = l.indexOf(u':');
    // A line without a colon, or with nothing before it, gives no header name and is skipped.
    if (c > 0)
      m.headers[l.left(c)] = decodeHeader(l.mid(c + 1).trimmed());
  }
  // The 4 steps over the two CRLF pairs that end the headers. The line breaks inside the Base64
  // text are then removed, because they belong to the transport and not to the body.
  QByteArray b64 = data.mid(sep + 4);
  b64.replace("\r\n", "");
  m.body = QString::fromUtf8(QByteArray::fromBase64(b64));
  return m;
}

}  // namespace

// Fixture with one weighing, its two loads and a foreign load. The tests change single rows of
// this data and reopen the queries, so the figures they expect depend on the numbers set in dados.
class PesagemTest : public BillingTest {
 protected:
  void SetUp() override {
    // The base fixture has to run first: host, dm and path, used below, come from it.
    BillingTest::SetUp();
    // The database users are created outside any transaction.
    host.execute(QStringLiteral("CREATE USER SUPERVISOR IDENTIFIED BY \"chefe123\""));
    // Without this privilege Oracle refuses the logon itself. Both users get it, so BALANCEIRO can
    // log on and is then turned down for lacking the release right, not for his password.
    host.execute(QStringLiteral("GRANT CREATE SESSION TO SUPERVISOR"));
    host.execute(QStringLiteral("CREATE USER BALANCEIRO IDENTIFIED BY \"balanca1\""));
    host.execute(QStringLiteral("GRANT CREATE SESSION TO BALANCEIRO"));
    // The second logon copies the main connection's parameters.
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
    dados();
  }
  void TearDown() override {
    // The message handler and the environment variable belong to the process, not to the fixture.
    // They are reset here too because a failed ASSERT leaves a test early, and the next test would
    // otherwise inherit them.
    qInstallMessageHandler(nullptr);
    qunsetenv("ZORDA_SERVICES_CA_FILE");
    BillingTest::TearDown();
  }

  // Company 1 weighs loads 10 (master, weighing 500) and 11 (its child, no weighing of its own):
  //   load 10: hooks 10 x 2 kg, pallets 2 x 20 kg; items 1011 box area (100 boxes, 1000 / 1100 kg,
  //            pallet tare 15 kg), 1012 rail (5, 500 / 520 kg), 1013 not expedited;
  //   load 11: pallets 1 x 20 kg; item 1111 box area (50 boxes, 600 / 650 kg).
  // Load 20 (another weighing) must never count.
  void dados() {
    // These averages drive the expected figures: a hook counts 2 kg and a pallet 20 kg. The limits
    // 50 and 30 are the company's and differ from the 80 and 60 of the fleet type below, so a test
    // can tell which pair was used.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESO_MEDIO_GANCHO = 2, PESO_MEDIO_PALLET = 20,"
                        " ATIVAR_PESO_PALLET_EXPEDICAO = 1, PESO_MAXIMO_BALANCAO = 50, PESO_MINIMO_BALANCAO = 30"
                        " WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO, LOCAL_EMBARQUE) VALUES (1, 'Caixaria', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO, LOCAL_EMBARQUE) VALUES (2, 'Tendal', 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA_PRODUTO)"
                        " VALUES (101, 101, 'Picanha', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA_PRODUTO)"
                        " VALUES (102, 102, 'Traseiro', 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, DESCRICAO) VALUES (1, 'Expedição')"));
    pesagem(500, QStringLiteral("10000"), QStringLiteral("14000"), QStringLiteral("NULL"), QStringLiteral("NULL"),
            QStringLiteral("NULL"));
    exec(QStringLiteral("UPDATE ZORDA_PEC.PESAGEM SET PESO_LIQUIDO = 4000 WHERE ID_PESAGEM = 500"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO, PESO_MAXIMO_FROTA_BALANCAO,"
                        " PESO_MINIMO_FROTA_BALANCAO) VALUES (3, 'Truck', 80, 60)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, CODIGO_TIPO) VALUES (7, 'ABC1D23', 3)"));
    // The difference is the truck's net weight less the load weight, 4000 - 2357.5 = 1642.5. The
    // vehicle leads to fleet type 3 and thereby to its limits.
    romaneio(10, 1, hoje, {"ID_PESAGEM=500", "QUANTIDADE_GANCHO=10", "QUANTIDADE_PALLET=2", "DIFERENCA_PESO=1642.5",
                           "DATA_SAIDA=TO_DATE('04/03/2024', 'DD/MM/YYYY')", "CODIGO_VEICULO=7"});
    // Load 11 is tied to the weighing solely through its master, load 10; its own ID_PESAGEM stays
    // empty. The tests of the queries and of the release both rely on this.
    romaneio(11, 1, hoje, {"SEQUENCIAL_ROMANEIO_MESTRE=10", "QUANTIDADE_PALLET=1"});
    // The large hook and pallet counts, like the 5000 kg item further down, would visibly distort
    // the totals if this load slipped into them.
    romaneio(20, 1, hoje, {"ID_PESAGEM=501", "QUANTIDADE_GANCHO=99", "QUANTIDADE_PALLET=99"});
    pedidoExpedido(101, 10);
    item(1011, 101, 101, 100, 1000, 1100);
    item(1012, 101, 102, 5, 500, 520);
    // The last argument marks the item as not expedited. Its 7 boxes and 999 kg must be absent
    // from the sums: the expected 155 boxes are 100 + 5 + 50.
    item(1013, 101, 101, 7, 999, 999, 0);
    pedidoExpedido(111, 11);
    item(1111, 111, 101, 50, 600, 650);
    pedidoExpedido(201, 20);
    item(2011, 201, 101, 1, 5000, 5000);
    // Only item 1011 has a pallet with a tare. Load 10 has two expedited items, so its average
    // pallet tare is 15 / 2 = 7.5 kg.
    exec(QStringLiteral("INSERT INTO ZORDA_PCP.PALLET (ID_PALLET, SEQUENCIAL_ITEM_PEDIDO, TARA) VALUES (1, 1011, 15)"));
  }
  void pesagem(int id, const QString& tara, const QString& bruto, const QString& parcial, const QString& localParcial,
               const QString& localFinal) {
    // Deleting first lets a test replace weighing 500 under the same number, so the loads that
    // point to it need no change.
    exec(QStringLiteral("DELETE FROM ZORDA_PEC.PESAGEM WHERE ID_PESAGEM = %1").arg(id));
    // The weights and places are put into the statement as text, which is how a caller can pass
    // NULL for a missing one. The net weight stays 4000 whatever tare and gross are given; it is
    // not derived from them.
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM, PLACA, TARA,"
                        " PESO_BRUTO, PESO_LIQUIDO, PESO_BRUTO_PARCIAL, LOCAL_PESAGEM_PARCIAL, LOCAL_PESAGEM_FINAL,"
                        " DATA_PESO_BRUTO) VALUES (%1, 1, 1, 'ABC1D23', %2, %3, 4000, %4, %5, %6,"
                        " TO_DATE('04/03/2024 07:30', 'DD/MM/YYYY HH24:MI'))")
             .arg(id)
             .arg(tara, bruto, parcial, localParcial, localFinal));
  }
  void pedidoExpedido(int seq, int rom) {
    // One value serves as both key and order number. Orders are inserted as expedited, and whether
    // a row counts is then decided per item.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " SEQUENCIAL_ROMANEIO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO, EXPEDIDO) VALUES (:s, :s, 1, 1, :r, 'A', 1, 1)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("r"), rom}});
  }
  void item(int seq, int ped, int produto, double caixas, double liquido, double bruto, int expedido = 1) {
    // caixas goes to the expedited quantity, liquido and bruto to the two weights. The quantity to
    // bill is a constant 1, so it cannot be mistaken for the box count.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                        " QUANTIDADE_FATURAR, EXPEDIDO, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO)"
                        " VALUES (:s, :p, :pr, 1, :e, :c, :l, :b)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("p"), ped}, {QStringLiteral("pr"), produto},
          {QStringLiteral("e"), expedido}, {QStringLiteral("c"), caixas}, {QStringLiteral("l"), liquido},
          {QStringLiteral("b"), bruto}});
  }
  // An employee linked to a database user; his entity holds his own addresses.
  void funcionario(int codigo, const QString& user, int libera) {
    // The employee and his entity share the same number, so the entidade argument of email can be
    // given the employee code directly.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (:c, :c, :n)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), user}});
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE,"
                        " LIBERA_CARREGAMENTO_DIVERGENTE) VALUES (:c, :n, :u, :c, :l)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), user}, {QStringLiteral("u"), user}, {QStringLiteral("l"), libera}});
  }
  // tipo decides whether an address is used: in the release test the superior's PE address
  // receives the mail and his FI address does not.
  void email(int id, int entidade, const QString& tipo, const QString& endereco) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
                        " VALUES (:i, :e, :t, :m)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("e"), entidade}, {QStringLiteral("t"), tipo}, {QStringLiteral("m"), endereco}});
  }
  // The superior comes first and the subordinate second. Swapping them would turn the mail's
  // direction round, as the recipients are the superiors of the user who releases.
  void superior(int chefe, int subordinado) {
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO_SUBORDINADO (SEQUENCIAL_SUBORDINADO, CODIGO_FUNCIONARIO,"
                        " CODIGO_SUBORDINADO) VALUES (ZORDA_RH.SQ_SUBORDINADO.NEXTVAL, :c, :s)"),
         {{QStringLiteral("c"), chefe}, {QStringLiteral("s"), subordinado}});
  }
  // The supervisor (may release) with two superiors, one of whom has also a financial address; the
  // scale operator (may not); a colleague who is nobody's superior.
  void equipe() {
    funcionario(1, QStringLiteral("SUPERVISOR"), 1);
    funcionario(2, QStringLiteral("GERENTE"), 0);
    funcionario(3, QStringLiteral("DIRETOR"), 0);
    funcionario(4, QStringLiteral("BALANCEIRO"), 0);
    funcionario(5, QStringLiteral("COLEGA"), 0);
    superior(2, 1);
    superior(3, 1);
    // Here the supervisor is himself a superior, but of the scale operator. This link must not
    // make him a recipient of the mail about his own release.
    superior(1, 4);
    email(1, 2, QStringLiteral("PE"), QStringLiteral("gerente@frigorifico.com.br"));
    email(2, 2, QStringLiteral("FI"), QStringLiteral("financeiro@frigorifico.com.br"));
    email(3, 3, QStringLiteral("PE"), QStringLiteral("diretor@frigorifico.com.br"));
    email(4, 5, QStringLiteral("PE"), QStringLiteral("colega@frigorifico.com.br"));
    // The supervisor's own address and the colleague's exist so that the exact recipient list in
    // the release test proves that both are left out.
    email(5, 1, QStringLiteral("PE"), QStringLiteral("supervisor@frigorifico.com.br"));
  }
  void smtp(quint16 port, int ssl, int autenticacao = 1) {
    // The sender address doubles as the login name on the mail server, so a stub that requires
    // authentication has to expect this address together with kSenhaSmtp. The port is bound
    // because the stub and the closed-port test each get theirs at run time.
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET SMTP = '127.0.0.1', POP3 = 110, PORTA = :p,"
                        " MAIL_FATURAMENTO_SAIDA = 'faturamento@frigorifico.com.br', SENHA_FATURAMENTO = :s,"
                        " POSSUI_CONEXAO_SEGURA_SSL = :ssl, UTILIZA_AUTENTICACAO_SERVIDOR = :a WHERE CODIGO_EMPRESA = 1"),
         {{QStringLiteral("p"), port}, {QStringLiteral("s"), kSenhaSmtp}, {QStringLiteral("ssl"), ssl},
          {QStringLiteral("a"), autenticacao}});
  }
  // Makes the stub server's certificate verifiable by storing the test CA in the fixture's
  // directory and naming that file in the environment. Call it before the mail is sent; TearDown
  // removes the variable again.
  void confiaNaCaDeTeste() {
    const QString pem = dir.filePath(QStringLiteral("ca.pem"));
    QFile f(pem);
    // ASSERT_TRUE returns from the function it stands in, so this helper has to be void, and a
    // failure here ends the helper but not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zorda::net::testing::testCaCertificate().toPem());
    // Closing flushes the certificate to disk before its path is handed out.
    f.close();
    qputenv("ZORDA_SERVICES_CA_FILE", pem.toUtf8());
  }

  // The billing screen as billing leaves it before the check: the list on the given company, the
  // load's company's parameters and the weighing queries open for load 10.
  void abrePesagem(int romaneioNr = 10, double empresaLista = 1) {
    abre();
    // The global form pointer is set to the screen just opened, before any verification dialog is
    // created.
    F_Faturamento = form;
    // The list's company and the load's company are separate things. With empresaLista 0 the list
    // shows all companies, while the parameters below are still opened for company 1.
    if (empresaLista != 1) {
      form->setCodigoEmpresaLista(empresaLista);
      form->combo_empresasCloseUp(form);
    }
    situacoes(true, true, true, true);
    form->Q_ParametrosRomaneio.close();
    form->Q_ParametrosRomaneio.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(1);
    form->Q_ParametrosRomaneio.open();
    // Close, set the parameter, open: this order makes a repeated call read fresh rows, which the
    // test that weighs twice needs after changing the weighing.
    form->Q_Pesagem.close();
    form->Q_Pesagem.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneioNr);
    form->Q_Pesagem.open();
    // Q_Pesagem must be open by now, because its ID_PESAGEM is the parameter of the two queries
    // that follow.
    form->Q_PesoRomaneios.close();
    form->Q_PesoRomaneios.paramByName(QStringLiteral("ID_PESAGEM"))
        .setValue(form->Q_Pesagem.fieldValue(QStringLiteral("ID_PESAGEM")));
    form->Q_PesoRomaneios.open();
    form->Q_PesoTipoFrota.close();
    form->Q_PesoTipoFrota.paramByName(QStringLiteral("ID_PESAGEM"))
        .setValue(form->Q_Pesagem.fieldValue(QStringLiteral("ID_PESAGEM")));
    form->Q_PesoTipoFrota.open();
  }
  // Gives the text as the screen formats it, with a point for thousands and a comma for decimals,
  // so 4000 reads 4.000 here. Use valor where the plain number matters.
  QString texto(zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).displayText(); }
  double valor(zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }

  // Logs on in the login dialog (lower-case password typed in upper case: the box lowers it).
  void login(ScriptedMessages& script, const QString& user, const QString& senha, bool aceita) {
    // This only queues the handler; it runs later, when the dialog opens. User, password and flag
    // are therefore captured by value, while script is captured by reference and must outlive the
    // dialog.
    script.expectModal(QStringLiteral("TF_Verifica_Senha"), [&script, user, senha, aceita](TForm& f) {
      auto& d = static_cast<TF_Verifica_Senha&>(f);
      EXPECT_EQ(d.Usuario->Text(), QStringLiteral("ZORDA")) << "starts on the connected user";
      d.Usuario->setText(user.toLower());
      // Setting the text in code does not move the focus, so the exit handler is called by hand.
      d.UsuarioExit(d.Usuario);
      d.Senha->setFocus();
      d.Senha->clear();
      // The password is sent key by key so that the box treats it as real typing. CHEFE123 must
      // arrive as chefe123, since a password quoted in CREATE USER is case-sensitive.
      for (const QChar c : senha)
        QTest::keyClick(d.Senha, c.toLatin1());
      EXPECT_EQ(d.Senha->Text(), senha.toLower());
      if (!aceita) {
        // The answer is queued before the click, because the error box appears while the click is
        // still being handled.
        script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Senha e usuário não combinam !"));
        d.B_OK->Click();
        EXPECT_FALSE(d.Conectou);
        EXPECT_FALSE(d.ModalResult() == mrOk) << "the dialog stays open";
        // A refused logon leaves the dialog open, so it has to be cancelled to hand control back
        // to the verification dialog.
        d.B_Cancela->Click();
        return;
      }
      QTest::keyClick(d.Senha, Qt::Key_Return);  // Enter in the password presses OK
      EXPECT_TRUE(d.Conectou);
    });
  }
  QString liberacao(int rom) {
    // Oracle joins NULL as empty text, so a load that was never released yields just the two
    // separators, "||". The tests compare with that to prove that nothing was written.
    return scalar(QStringLiteral("SELECT USUARIO_LIBERACAO_PESO || '|' || JUSTIFICATIVA_LIBERACAO_PESO || '|' ||"
                                 " TO_CHAR(DATA_LIBERACAO_PESO, 'DD/MM/YYYY HH24:MI') FROM ZORDA_VEN.ROMANEIO"
                                 " WHERE SEQUENCIAL_ROMANEIO = %1")
                      .arg(rom));
  }

  static constexpr const char* kSenhaSmtp = "segredo-smtp-123";
};

// ---------------------------------------------------------------- the queries

TEST_F(PesagemTest, WeighingFiguresOfTheLoadAndOfEveryLoadOfTheWeighing) {
  abrePesagem();
  auto& p = form->Q_Pesagem;
  ASSERT_EQ(p.recordCount(), 1);
  EXPECT_EQ(texto(p, "PESAGEM"), QStringLiteral("500 - ABC1D23 - 04/03/2024"));
  EXPECT_EQ(texto(p, "ROMANEIO"), QStringLiteral("10 - 04/03/2024"));
  EXPECT_EQ(texto(p, "PESO_LIQUIDO_PESAGEM"), QStringLiteral("4.000"));
  EXPECT_EQ(texto(p, "TARA_PESAGEM"), QStringLiteral("10.000"));
  EXPECT_EQ(texto(p, "PESO_BRUTO_PESAGEM"), QStringLiteral("14.000"));
  // Items of loads 10 and 11 (one master group): hooks only on the rail item, the load's pallets on
  // each of its item rows, the pallet tare once per item.
  EXPECT_EQ(texto(p, "QTDE_CAIXAS_ROMANEIO"), QStringLiteral("155"));
  EXPECT_EQ(texto(p, "PESO_LIQUIDO_ROMANEIO"), QStringLiteral("2.100,000"));
  EXPECT_EQ(texto(p, "QUANTIDADE_GANCHO"), QStringLiteral("20,000"));
  // Load 10 adds 2 x 20 = 40 kg on each of its two item rows, load 11 adds 20 kg on its one row,
  // and the tare of item 1011 adds 15: 80 + 20 + 15 = 115. The gross weight is then 1100 + 520 +
  // 650 + 20 + 115 = 2405.
  EXPECT_EQ(texto(p, "QUANTIDADE_PALLET"), QStringLiteral("115,000"));
  EXPECT_EQ(texto(p, "PESO_BRUTO_ROMANEIO"), QStringLiteral("2.405,000"));
  // The weights by place leave out the 15 kg pallet tare: 1810 + 580 = 2390, which is 15 less than
  // the 2405 above.
  EXPECT_DOUBLE_EQ(valor(p, "PESO_ROMANEIO_CAIXARIA"), 1810);  // (1100 + 40) + (650 + 20)
  EXPECT_DOUBLE_EQ(valor(p, "PESO_ROMANEIO_TENDAL"), 580);     // 520 + 20 + 40
  // 0 means that the weighing has no partial gross weight and so no split by loading place.
  EXPECT_EQ(valor(p, "PESAGEM_LOCAL_EMBARQUE"), 0);

  // One row over loads 10 and 11 together (11 carries no weighing of its own): hooks and pallets once
  // per load, the average pallet tare of the load's items.
  auto& r = form->Q_PesoRomaneios;
  ASSERT_EQ(r.recordCount(), 1);
  EXPECT_EQ(texto(r, "QUANTIDADE_EXPEDIDO"), QStringLiteral("155"));
  EXPECT_EQ(texto(r, "QUANTIDADE_PESO"), QStringLiteral("2.100,000"));
  EXPECT_EQ(texto(r, "PESO_TOTAL_GANCHO"), QStringLiteral("20,000"));
  EXPECT_EQ(texto(r, "PESO_TOTAL_PALLET"), QStringLiteral("67,500"));  // 40 + 15/2 + 20
  // Gross 2270 + hooks 20 + pallets 67.5 = 2357.5. It is lower than the 2405 of the other query
  // because pallets count once per load here and not once per item row.
  EXPECT_EQ(texto(r, "PESO_TOTAL_EXPEDIDO"), QStringLiteral("2.357,500"));
  EXPECT_EQ(texto(r, "DIFERENCA_PESO"), QStringLiteral("1.642,500"));
  EXPECT_EQ(texto(r, "ROMANEIO"), QStringLiteral("10, 11"));

  // The vehicle's fleet type has both limits.
  auto& t = form->Q_PesoTipoFrota;
  ASSERT_EQ(t.recordCount(), 1);
  EXPECT_EQ(texto(t, "PESO_MAXIMO_FROTA_BALANCAO"), QStringLiteral("80"));
  EXPECT_EQ(texto(t, "PESO_MINIMO_FROTA_BALANCAO"), QStringLiteral("60"));
  // One limit at zero is enough to drop the row, although the maximum is still 80. The caller then
  // falls back on the company's limits.
  exec(QStringLiteral("UPDATE ZORDA_FRO.TIPO_FROTA SET PESO_MINIMO_FROTA_BALANCAO = 0"));
  t.close();
  t.open();
  EXPECT_TRUE(t.isEmpty()) << "only when both limits are above zero";
}

TEST_F(PesagemTest, PalletTareCountsOnlyWhenPalletWeighingIsOn) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_PESO_PALLET_EXPEDICAO = 0 WHERE CODIGO_EMPRESA = 1"));
  abrePesagem();
  // Without the tare the figures fall by exactly its share: 115 - 15 = 100 over the item rows,
  // 67.5 - 7.5 = 60 over the loads, and so 2270 + 20 + 60 = 2350.
  EXPECT_DOUBLE_EQ(valor(form->Q_Pesagem, "QUANTIDADE_PALLET"), 100);
  EXPECT_DOUBLE_EQ(valor(form->Q_PesoRomaneios, "PESO_TOTAL_PALLET"), 60);
  EXPECT_DOUBLE_EQ(valor(form->Q_PesoRomaneios, "PESO_TOTAL_EXPEDIDO"), 2350);
}

TEST_F(PesagemTest, BoxAreaAndRailDifferencesOfAPartialWeighing) {
  // Box area weighs 1810 kg, the rail 580 kg; final gross 12400, partial gross 11800.
  const struct {
    // caso is printed when a check fails. Place 1 is the box area and 2 the rail, as in the
    // product lines. The first case gives 1800 - 1810 = -10 for the box area and 600 - 580 = 20
    // for the rail. With both weighings at one place its two terms are added: -10 + (600 - 1810) =
    // -1220.
    const char* caso;
    const char* tara;
    const char* localParcial;
    const char* localFinal;
    double caixaria, tendal;
  } casos[] = {
      {"partial at the box area, final at the rail", "10000", "1", "2", (11800 - 10000) - 1810, (12400 - 11800) - 580},
      {"both at the box area", "10000", "1", "1", (11800 - 10000 - 1810) + (12400 - 11800 - 1810), 0},
      {"no tare: the box area's partial term is 0", "NULL", "1", "1", 12400 - 11800 - 1810, 0},
      {"no tare: the rail counts it as 0", "NULL", "2", "2", 0, (11800 - 580) + (12400 - 11800 - 580)},
  };
  abrePesagem();
  for (const auto& c : casos) {
    pesagem(500, QString::fromLatin1(c.tara), QStringLiteral("12400"), QStringLiteral("11800"),
            QString::fromLatin1(c.localParcial), QString::fromLatin1(c.localFinal));
    // The open query still holds the old weighing; reopening it reads the replaced row, with the
    // load parameter set by abrePesagem unchanged.
    form->Q_Pesagem.close();
    form->Q_Pesagem.open();
    EXPECT_EQ(valor(form->Q_Pesagem, "PESAGEM_LOCAL_EMBARQUE"), 1) << c.caso;
    EXPECT_DOUBLE_EQ(valor(form->Q_Pesagem, "DIFERENCA_PESO_CAIXARIA"), c.caixaria) << c.caso;
    EXPECT_DOUBLE_EQ(valor(form->Q_Pesagem, "DIFERENCA_PESO_TENDAL"), c.tendal) << c.caso;
  }
  // Without a partial gross weight both are 0.
  pesagem(500, QStringLiteral("10000"), QStringLiteral("12400"), QStringLiteral("NULL"), QStringLiteral("1"),
          QStringLiteral("2"));
  form->Q_Pesagem.close();
  form->Q_Pesagem.open();
  // The final place is still 2 and a gross weight exists, yet neither counts: the partial gross
  // weight alone is missing, and that switches the split off.
  EXPECT_EQ(valor(form->Q_Pesagem, "PESAGEM_LOCAL_EMBARQUE"), 0);
  EXPECT_DOUBLE_EQ(valor(form->Q_Pesagem, "DIFERENCA_PESO_CAIXARIA"), 0);
  EXPECT_DOUBLE_EQ(valor(form->Q_Pesagem, "DIFERENCA_PESO_TENDAL"), 0);
}

// ---------------------------------------------------------------- the verification dialog

TEST_F(PesagemTest, DifferenceShownPlainOrByLoadingPlace) {
  abrePesagem();
  ScriptedMessages script;
  F_VerificaPeso = zorda::ui::create<TF_VerificaPeso>(&app);
  // The handler plays the user while ShowModal runs. This one only looks and returns, so the
  // dialog ends without a release.
  script.expectModal(QStringLiteral("TF_VerificaPeso"), [](TForm& f) {
    auto& d = static_cast<TF_VerificaPeso&>(f);
    EXPECT_EQ(d.lblDiferenca->text(), QStringLiteral("1.642,500"));
    EXPECT_DOUBLE_EQ(d.diferenca, 4000 - 2357.5);
    // isHidden tells whether the dialog hid the group itself, independent of whether its window is
    // on screen. Exactly one of the two groups may be shown.
    EXPECT_FALSE(d.gbDiferenca->isHidden());
    EXPECT_TRUE(d.gbDiferencaEmbarque->isHidden());
    EXPECT_EQ(d.DBTextPesoBrutoRomaneio->text(), QStringLiteral("2.405,000"));
    EXPECT_EQ(d.DBTextRomaneios->text(), QStringLiteral("10, 11"));
  });
  EXPECT_NE(F_VerificaPeso->ShowModal(), mrOk) << "closing without a release stops billing";
  // The dialog leaves the weighing queries closed, so the second half of the test calls
  // abrePesagem again before creating the next dialog.
  EXPECT_FALSE(form->Q_Pesagem.isActive());
  EXPECT_FALSE(form->Q_PesoRomaneios.isActive());
  F_VerificaPeso->Free();

  pesagem(500, QStringLiteral("10000"), QStringLiteral("12400"), QStringLiteral("11800"), QStringLiteral("1"),
          QStringLiteral("2"));
  abrePesagem();
  F_VerificaPeso = zorda::ui::create<TF_VerificaPeso>(&app);
  script.expectModal(QStringLiteral("TF_VerificaPeso"), [](TForm& f) {
    auto& d = static_cast<TF_VerificaPeso&>(f);
    EXPECT_TRUE(d.gbDiferenca->isHidden());
    EXPECT_FALSE(d.gbDiferencaEmbarque->isHidden());
    // The comma is the decimal sign, so this is -10 kg: (11800 - 10000) - 1810.
    EXPECT_EQ(d.DBTextDiferencaCaixaria->text(), QStringLiteral("-10,000"));
    EXPECT_EQ(d.DBTextDiferencaTendal->text(), QStringLiteral("20,000"));
  });
  F_VerificaPeso->ShowModal();
  F_VerificaPeso->Free();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(PesagemTest, SupervisorReleasesEveryLoadOfTheWeighingAndTheSuperiorsAreMailed) {
  equipe();
  // The company is set to a secure connection further down, so the stub's certificate has to be
  // trusted for the mail to go out.
  confiaNaCaDeTeste();
  StubSmtpOptions opt;
  opt.certificate = zorda::net::testing::testServerCertificate();
  opt.key = zorda::net::testing::testServerKey();
  // The stub offers STARTTLS and insists on a login; its user name and password are the same
  // values that smtp writes to the company's row.
  opt.offerStartTls = true;
  opt.requireAuth = true;
  opt.username = QStringLiteral("faturamento@frigorifico.com.br");
  opt.password = QString::fromLatin1(kSenhaSmtp);
  StubSmtpServer stub(opt);
  smtp(stub.port(), 1);
  abrePesagem();
  // g_log outlives a single test, so it is emptied first. The handler is installed after the
  // screen has opened, which limits the log to the release itself.
  g_log.clear();
  qInstallMessageHandler(captureLog);

  ScriptedMessages script;
  F_VerificaPeso = zorda::ui::create<TF_VerificaPeso>(&app);
  script.expectModal(QStringLiteral("TF_VerificaPeso"), [&](TForm& f) {
    auto& d = static_cast<TF_VerificaPeso&>(f);
    // The login and the justification are queued in the order in which the one click on the
    // release button opens them. They are nested in this handler because both dialogs run while
    // the verification dialog is still open.
    login(script, QStringLiteral("SUPERVISOR"), QStringLiteral("CHEFE123"), true);
    script.expectModal(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [&](TForm& j) {
      auto& w = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(j);
      EXPECT_EQ(w.pnlMensagemSuperior->Caption(), QStringLiteral("\"Diferença de peso maior que o limite permitido\""));
      const QStringList cols = {w.pnlCol01->Caption(), w.pnlCol02->Caption(), w.pnlCol03->Caption(),
                                w.pnlCol04->Caption(), w.pnlCol05->Caption()};
      EXPECT_EQ(cols, (QStringList{"Pesagem Caminhão", "Peso Carregamento", "Diferença", "Limite Maior", "Limite Menor"}));
      // The fleet type's limits replace the company's 50 / 30.
      const QStringList lins = {w.pnlLin01->Caption(), w.pnlLin02->Caption(), w.pnlLin03->Caption(),
                                w.pnlLin04->Caption(), w.pnlLin05->Caption()};
      // The first three figures are the truck's weight, the weight of loads 10 and 11 together and
      // their difference: 4000 - 2357.5 = 1642.5.
      EXPECT_EQ(lins, (QStringList{"4.000 Kg", "2.357,500 Kg", "1.642,500 Kg", "80 Kg", "60 Kg"}));
      EXPECT_EQ(w.dadosJustificativa.codigoEmpresa, 1);
      EXPECT_EQ(w.dadosJustificativa.idPesagem, 500);
      // Nine characters between blanks are too few; nothing is written.
      w.memoJustificativa->setText(QStringLiteral("  123456789  "));
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("A justificativa deverá conter pelo menos 10 (Dez) caracteres!"));
      w.btnGravar->Click();
      EXPECT_EQ(liberacao(10), QStringLiteral("||"));
      EXPECT_NE(w.ModalResult(), mrOk);
      // Trimmed, this is exactly ten characters, the shortest text accepted, so the pair of
      // attempts pins the limit from both sides.
      w.memoJustificativa->setText(QStringLiteral("  Balanca 02 "));
      w.btnGravar->Click();
    });
    d.btnLiberarDivergencia->Click();
  });
  EXPECT_EQ(F_VerificaPeso->ShowModal(), mrOk);
  F_VerificaPeso->Free();
  qInstallMessageHandler(nullptr);
  EXPECT_EQ(script.verify(), QString());

  // Both loads of the weighing are released, the text stored as typed; load 20 is untouched.
  EXPECT_EQ(liberacao(10), QStringLiteral("SUPERVISOR|  Balanca 02 |04/03/2024 10:00"));
  EXPECT_EQ(liberacao(11), QStringLiteral("||")) << "a child load without the weighing is not a row of it";
  EXPECT_EQ(liberacao(20), QStringLiteral("||"));
  // Committed with the release (the superiors were mailed about it): every session sees it.
  EXPECT_FALSE(host.inTransaction());
  // The value is read through committed, so it cannot come from a change still pending in the
  // application's own session.
  EXPECT_EQ(committed(QStringLiteral("SELECT USUARIO_LIBERACAO_PESO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 10")),
            QStringLiteral("SUPERVISOR"));

  // ASSERT is needed because the next line takes the first mail. One message carries both
  // superiors as recipients; they are not mailed separately.
  ASSERT_EQ(stub.mails().size(), 1);
  const auto sent = stub.mails().first();
  EXPECT_TRUE(sent.overTls);
  EXPECT_EQ(sent.authenticatedUser, QStringLiteral("faturamento@frigorifico.com.br"));
  EXPECT_EQ(sent.from, QStringLiteral("faturamento@frigorifico.com.br"));
  EXPECT_EQ(sent.recipients, (QStringList{"gerente@frigorifico.com.br", "diretor@frigorifico.com.br"}));
  const Mail m = parseMail(sent.data);
  EXPECT_EQ(m.headers.value(QStringLiteral("Subject")), QStringLiteral("Liberação Romaneio 10, 11 com divergência de peso"));
  EXPECT_EQ(m.headers.value(QStringLiteral("Content-Type")), QStringLiteral("text/plain; charset=UTF-8"));
  // The weights in the mail are padded on the left and have no thousands point, unlike the
  // dialog's 1.642,500. A change in the padding alone breaks this comparison.
  EXPECT_EQ(m.body,
            QStringLiteral("Em 04/03/2024 10:00:00 o usuário SUPERVISOR, liberou para faturamento o romaneio 10, 11 que "
                           "apresenta uma diferença de pesagem no Balanção de    1642,500 kg. \r\n\r\n"
                           "Peso Balanção:        4000 kg \r\n"
                           "Peso Carregamento:    2357,500 kg \r\n\r\n"
                           "Justificativa da liberação: Balanca 02\r\n\r\n"
                           "Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de "
                           "Divergências Balanção X Carregamento\""));
  // The mail password went only to the server.
  for (const QString& line : g_log)
    EXPECT_FALSE(line.contains(QString::fromLatin1(kSenhaSmtp))) << line.toStdString();
  // Message boxes are a second way for the password to reach the user, so the texts shown during
  // the test are searched as well.
  for (const auto& msg : script.messages)
    EXPECT_FALSE(msg.text.contains(QString::fromLatin1(kSenhaSmtp)));
}

// Without fleet-type limits the justification (and its mail) shows the load's company's limits, also
// while the list shows "<Todas>".
TEST_F(PesagemTest, WithoutFleetLimitsTheJustificationShowsTheLoadsCompanyLimitsUnderAllCompanies) {
  equipe();
  // With both limits at zero the fleet query returns no row, which is the condition for using the
  // company's limits.
  exec(QStringLiteral("UPDATE ZORDA_FRO.TIPO_FROTA SET PESO_MAXIMO_FROTA_BALANCAO = 0, PESO_MINIMO_FROTA_BALANCAO = 0"));
  abrePesagem(10, 0);
  // Guards the premise: if the list stood on company 1, the limits 50 and 30 would appear even
  // when taken from the list's company.
  ASSERT_EQ(form->CodigoEmpresaLista(), 0);
  ScriptedMessages script;
  F_VerificaPeso = zorda::ui::create<TF_VerificaPeso>(&app);
  script.expectModal(QStringLiteral("TF_VerificaPeso"), [&](TForm& f) {
    auto& d = static_cast<TF_VerificaPeso&>(f);
    login(script, QStringLiteral("SUPERVISOR"), QStringLiteral("CHEFE123"), true);
    script.expectModal(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [&](TForm& j) {
      auto& w = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(j);
      EXPECT_EQ(w.pnlLin04->Caption(), QStringLiteral("50 Kg"));
      EXPECT_EQ(w.pnlLin05->Caption(), QStringLiteral("30 Kg"));
      EXPECT_EQ(w.dadosJustificativa.limiteMaior, 50);
      EXPECT_EQ(w.dadosJustificativa.limiteMenor, 30);
      // Closing the justification without saving releases nothing and returns to the verification
      // dialog, which therefore has to be closed separately.
      j.Close();
    });
    d.btnLiberarDivergencia->Click();
    f.Close();
  });
  F_VerificaPeso->ShowModal();
  F_VerificaPeso->Free();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(liberacao(10), QStringLiteral("||"));
}

TEST_F(PesagemTest, RefusedLogonsAndUsersWithoutTheRightReleaseNothing) {
  equipe();
  StubSmtpServer stub;
  // No secure connection and no login, to fit a stub created with default options. The server
  // would accept a mail, so an empty mailbox at the end means that none was sent.
  smtp(stub.port(), 0, 0);
  // aceita concerns the logon alone. BALANCEIRO passes it with a correct password and is stopped
  // afterwards by the warning in aviso. An unknown user and a wrong password lead to the same
  // message, which does not reveal which of the two was wrong.
  const struct {
    const char* caso;
    QString user, senha;
    bool aceita;
    QString aviso;
  } casos[] = {
      {"wrong password", QStringLiteral("SUPERVISOR"), QStringLiteral("errada"), false, QString()},
      {"unknown user", QStringLiteral("NINGUEM"), QStringLiteral("chefe123"), false, QString()},
      {"no release right", QStringLiteral("BALANCEIRO"), QStringLiteral("BALANCA1"), true,
       QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!")},
  };
  for (const auto& c : casos) {
    abrePesagem();
    ScriptedMessages script;
    F_VerificaPeso = zorda::ui::create<TF_VerificaPeso>(&app);
    script.expectModal(QStringLiteral("TF_VerificaPeso"), [&](TForm& f) {
      auto& d = static_cast<TF_VerificaPeso&>(f);
      login(script, c.user, c.senha, c.aceita);
      // A warning is queued only where one is due, because the refused logons already get their
      // error message inside login.
      if (!c.aviso.isEmpty())
        script.expectMessage(TMsgDlgType::mtWarning, c.aviso);
      d.btnLiberarDivergencia->Click();
      EXPECT_NE(d.ModalResult(), mrOk) << c.caso;
    });
    EXPECT_NE(F_VerificaPeso->ShowModal(), mrOk) << c.caso;
    F_VerificaPeso->Free();
    // Each case opens its own screen, so this one is freed and the pointer cleared before the next
    // abrePesagem.
    form->Free();
    form = nullptr;
    EXPECT_EQ(script.verify(), QString()) << c.caso;
    EXPECT_EQ(liberacao(10), QStringLiteral("||")) << c.caso;
  }
  EXPECT_TRUE(stub.mails().isEmpty());
}

// ---------------------------------------------------------------- the justification on its own

class JustificativaTest : public PesagemTest {
 protected:
  // Builds the justification dialog with the values that the verification dialog would otherwise
  // hand over, so these tests need neither the billing screen nor a login. The caller shows the
  // dialog and must Free it.
  TF_PesagemJustificativaDivergenciaCarregamento* dialogo(const QString& usuario) {
    auto* w = zorda::ui::create<TF_PesagemJustificativaDivergenciaCarregamento>(&app);
    // A reference, so the assignments below fill the dialog's own data and not a copy.
    TDadosJustificativa& d = w->dadosJustificativa;
    d.codigoEmpresa = 1;
    d.tipo = QLatin1Char('P');
    // Decides which loads are released: the tests find the result on load 10, which carries
    // weighing 500. The romaneio text further down is merely the list of numbers to show.
    d.idPesagem = 500;
    d.pesagem1 = 4000;
    d.pesagem2 = 2357.5;
    d.diferenca = 1642.5;
    d.romaneio = QStringLiteral("10, 11");
    d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");
    d.usuario = usuario;
    return w;
  }
};

TEST_F(JustificativaTest, AMailFailureKeepsTheRelease) {
  equipe();
  // Listening without a given port lets the system choose a free one. Closing the server again
  // leaves a number on which a connection is refused at once, so the test need not wait for a
  // timeout.
  QTcpServer fechado;  // a port where nobody answers any more
  ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost));
  const quint16 porta = fechado.serverPort();
  fechado.close();
  smtp(porta, 0);
  ScriptedMessages script;
  auto* w = dialogo(QStringLiteral("SUPERVISOR"));
  script.expectModal(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [&](TForm& f) {
    auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(f);
    j.memoJustificativa->setText(QStringLiteral("Balança em manutenção"));
    // The transport error reaches the application's error box, without the password.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Socket Error # 10061\r\nConnection refused."));
    j.btnGravar->click();  // as the user clicks: the error goes to the application
  });
  // The dialog still ends with mrOk and the release is in the table afterwards: the mail comes
  // after the release has been written, and its failure does not undo it.
  EXPECT_EQ(w->ShowModal(), mrOk);
  w->Free();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(liberacao(10), QStringLiteral("SUPERVISOR|Balança em manutenção|04/03/2024 10:00"));
}

TEST_F(JustificativaTest, AFailedReleaseSendsNoMail) {
  equipe();
  StubSmtpServer stub;
  // The mail settings are complete and the team has superiors, so nothing but the failed write can
  // explain the empty mailbox.
  smtp(stub.port(), 0, 0);
  ScriptedMessages script;
  // A user name longer than the column: the release cannot be written.
  auto* w = dialogo(QStringLiteral("SUPERVISOR_COM_NOME_LONGO_DEMAIS_PARA_A_COLUNA"));
  script.expectModal(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [&](TForm& f) {
    auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(f);
    j.memoJustificativa->setText(QStringLiteral("Balança em manutenção"));
    j.btnGravar->Click();
    // The dialog keeps both itself and the typed text, so the user can try again without entering
    // the justification a second time.
    EXPECT_NE(j.ModalResult(), mrOk) << "the dialog stays open";
    EXPECT_EQ(j.memoJustificativa->Text(), QStringLiteral("Balança em manutenção"));
  });
  EXPECT_NE(w->ShowModal(), mrOk);
  w->Free();
  // first() needs an element, hence ASSERT. Just the start of the text is compared, because what
  // follows it is the database's own error.
  ASSERT_EQ(script.messages.size(), 1);
  EXPECT_EQ(script.messages.first().type, TMsgDlgType::mtError);
  EXPECT_TRUE(script.messages.first().text.startsWith(QStringLiteral("Operação Cancelada! Erro ao gravar justificativa. \r")))
      << script.messages.first().text.toStdString();
  EXPECT_EQ(liberacao(10), QStringLiteral("||"));
  EXPECT_TRUE(stub.mails().isEmpty());
}

TEST_F(JustificativaTest, NoSuperiorOrNoMailSettingsMeansNoMail) {
  // Unlike equipe, this creates the supervisor alone, so the first pass has working mail settings
  // but nobody to write to.
  funcionario(1, QStringLiteral("SUPERVISOR"), 1);
  StubSmtpServer stub;
  smtp(stub.port(), 0, 0);
  // The second pass builds on the first and reverses the cause: a superior with an address now
  // exists, but the company has no server or sender. Each reason for not mailing is thus tested
  // without the other.
  for (const bool semConfiguracao : {false, true}) {
    if (semConfiguracao) {
      funcionario(2, QStringLiteral("GERENTE"), 0);  // a superior now, but no mail settings
      superior(2, 1);
      email(1, 2, QStringLiteral("PE"), QStringLiteral("gerente@frigorifico.com.br"));
      exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET SMTP = NULL, MAIL_FATURAMENTO_SAIDA = NULL"));
    }
    ScriptedMessages script;
    auto* w = dialogo(QStringLiteral("SUPERVISOR"));
    script.expectModal(QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), [&](TForm& f) {
      auto& j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento&>(f);
      j.memoJustificativa->setText(QStringLiteral("0123456789"));
      j.btnGravar->Click();
    });
    // Having no one to mail is not an error: the dialog ends normally and no message box is
    // expected.
    EXPECT_EQ(w->ShowModal(), mrOk);
    w->Free();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(liberacao(10), QStringLiteral("SUPERVISOR|0123456789|04/03/2024 10:00"));
    EXPECT_TRUE(stub.mails().isEmpty());
  }
}

int main(int argc, char** argv) {
  // Qt needs the application object before the first widget is created, and the forms and dialogs
  // of the tests are widgets.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, non-zero when a test failed, so it has to be returned for
  // the test runner to notice.
  return RUN_ALL_TESTS();
}
