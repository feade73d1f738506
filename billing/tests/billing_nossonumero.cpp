// The nosso-número range check: the result, the warning's exact text, and silence on errors.
#include "billingtest.h"

#include <QApplication>

namespace {

class NossoNumeroTest : public BillingTest {
 protected:
  // Bank 341 and its account 7 at branch 70.
  void conta(const QString& tipo, const QString& numeroBanco, const QString& numeroConta, const QString& fim,
             const QString& flag, const QString& resta) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA,"
                        " DIGITO, NOME, NUMERO_BOLETO, NOSSO_NUMERO_INI, NOSSO_NUMERO_FIM, FLAG_MENSAGEM,"
                        " QUANTIDADE_RESTA_MSG) VALUES (7, 70, '12345', '6', 'Cobrança Simples', %1, 1, %2, %3, %4)")
             .arg(numeroConta, fim, flag, resta));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, TIPO_NUMERACAO_BOLETO, NUMERO_BOLETO)"
                        " VALUES (341, 'Banco Itapema', %1, %2)")
             .arg(tipo, numeroBanco));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) VALUES (70, 341, '0123')"));
  }
};

const QString kAcabou = QStringLiteral("A faixa de nosso-número acabou!");
const QString kAcabouConta = QStringLiteral("A faixa de nosso-número da conta corrente 12345-6(Cobrança Simples) acabou!");
const QString kAcabando = QStringLiteral("A faixa de nosso-número atual está acabando!!");
const QString kAcabandoConta =
    QStringLiteral("A faixa de nosso-número atual da conta corrente 12345-6(Cobrança Simples) está acabando!!");

QString rodape(const char* atual, const char* limite) {
  return QStringLiteral("\rNosso-Número:  Atual  -> ") + QLatin1String(atual) + QStringLiteral(" Limite -> ") +
         QLatin1String(limite) + QStringLiteral("\rEntre em contato com o Banco Banco Itapema, para obter uma nova faixa.");
}

}  // namespace

TEST_F(NossoNumeroTest, RangeEndAndEarlyWarning) {
  const struct {
    const char* what;
    const char *tipo, *numeroBanco, *numeroConta, *fim, *flag, *resta;
    bool result;
    QString message;  // "" = no dialog
  } cases[] = {
      {"last number still usable", "'B'", "99", "NULL", "100", "0", "NULL", false, kAcabou + rodape("100", "100")},
      {"range used up", "'B'", "100", "NULL", "100", "0", "NULL", true, kAcabou + rodape("101", "100")},
      {"no type is per bank", "NULL", "250", "3", "200", "0", "NULL", true, kAcabou + rodape("251", "200")},
      {"per account names it", "'C'", "999", "500", "500", "0", "NULL", true, kAcabouConta + rodape("501", "500")},
      {"per account, last usable", "'C'", "0", "499", "500", "1", "50", false, kAcabouConta + rodape("500", "500")},
      {"large numbers in plain digits", "'B'", "12345678901", "NULL", "12345678900", "0", "NULL", true,
       kAcabou + rodape("12345678902", "12345678900")},
      {"early warning", "'B'", "90", "NULL", "100", "1", "10", false, kAcabando + rodape("91", "100")},
      {"early warning per account", "'C'", "0", "90", "100", "1", "15", false, kAcabandoConta + rodape("91", "100")},
      {"not yet within the warning", "'B'", "89", "NULL", "100", "1", "10", false, ""},
      {"early warning switched off", "'B'", "98", "NULL", "100", "0", "10", false, ""},
      {"no warning quantity", "'B'", "98", "NULL", "100", "1", "NULL", false, ""},
      {"no range end", "'B'", "5000", "NULL", "NULL", "1", "10", false, ""},
  };
  for (const auto& c : cases) {
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.AGENCIA"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.BANCO"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.CONTA_CORRENTE"));
    conta(QString::fromLatin1(c.tipo), QString::fromLatin1(c.numeroBanco), QString::fromLatin1(c.numeroConta),
          QString::fromLatin1(c.fim), QString::fromLatin1(c.flag), QString::fromLatin1(c.resta));
    ScriptedMessages script;
    QString shown;
    QVariant conta;
    if (!c.message.isEmpty())
      script.expectModal(QStringLiteral("TF_MensagemNossoNumero"), [&](TForm& f) {
        auto& d = static_cast<TF_MensagemNossoNumero&>(f);
        shown = d.lblMensagem->Caption();
        conta = d.SeqNumeroConta;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
      });
    // No billing screen is open: the routine needs none.
    EXPECT_EQ(TF_Faturamento::AcabouFaixaNN(341, 7), c.result) << c.what;
    EXPECT_EQ(shown, c.message) << c.what;
    if (!c.message.isEmpty()) {
      EXPECT_EQ(conta.toInt(), 7) << c.what;
    }
    EXPECT_EQ(script.verify(), QString()) << c.what;
  }
}

TEST_F(NossoNumeroTest, UnknownAccountOrBankGivesFalseSilently) {
  conta(QStringLiteral("'B'"), QStringLiteral("100"), QStringLiteral("NULL"), QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("10"));
  ScriptedMessages script;
  EXPECT_FALSE(TF_Faturamento::AcabouFaixaNN(341, 8));
  EXPECT_FALSE(TF_Faturamento::AcabouFaixaNN(1, 7));
  EXPECT_FALSE(TF_Faturamento::AcabouFaixaNN(QVariant(), QVariant()));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(NossoNumeroTest, DatabaseErrorGivesFalseWithoutAMessage) {
  conta(QStringLiteral("'B'"), QStringLiteral("100"), QStringLiteral("NULL"), QStringLiteral("100"), QStringLiteral("1"),
        QStringLiteral("10"));
  exec(QStringLiteral("DROP TABLE ZORDA_FIN.AGENCIA"));
  ScriptedMessages script;
  EXPECT_FALSE(TF_Faturamento::AcabouFaixaNN(341, 7));
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
