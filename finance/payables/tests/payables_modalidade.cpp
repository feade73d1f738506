// How a payable is paid: its modality rows (defaults, "Valor Carteira", the checks before a row is
// stored), the modality editor on its bank's page, PIX keys, and a title owed to a customer.
#include "finance/leitor/ComLed.h"
#include "finance/leitor/LeitorSerial.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "payablestest.h"
#include "platform/engine/exact.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>

#include <functional>
#include <tuple>

#include <pty.h>
#include <unistd.h>

namespace {

// Literals here carry accents and are UTF-8 bytes, so fromUtf8 has to build the QString.
// QLatin1String or fromLatin1 would turn "Crédito" into two wrong characters per accent, and the
// comparisons with stored descriptions, item captions and message texts would fail. The plain
// ASCII codes and column names use the cheaper Latin-1 forms.
QString u(const char* s) { return QString::fromUtf8(s); }

// Fixture behind the database tests: googletest builds a new object for each TEST_F and runs SetUp
// first, so a test starts with one title of 1000 owed to supplier 10 and the row dataset open.
// Tests write supporting records by SQL, put a row into insert state, call a form handler directly
// or inside a scripted modal run, then compare the row's columns, the widgets or the stored
// tables.
class Modalidade : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    // Banks 341, 33 and 237 carry an electronic remittance and a payment layout; 104 has neither,
    // so it serves as the payee's bank and as the bank that DBEditBancoModalidadeExit must refuse.
    // Banks 1, 41, 356 and 399 are left out on purpose of the tests: those that need them insert
    // them with the name and remittance the case calls for, and adding them here would collide
    // with those inserts.
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (341, 'Itau', 'ITAU240', 'CNAB 240')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (33, 'Santander', 'SAN', 'CNAB 240')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (237, 'Bradesco', 'BRA', 'CNAB 240')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (104, 'Caixa')");
    // Many expectations rest on these values: 104 and 55120 come back as the payee account, '2' as
    // the proposed account type, the e-mail key with type '02' as the PIX proposal, and the CGC,
    // whose check digits are right, as the favoured party's document. Changing one of them means
    // changing the tests that read it back.
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET CODIGO_BANCO = 104, CODIGO_AGENCIA = '0912', CONTA_CORRENTE_FORNECEDOR = '55120', DIGITO_CONTA_CORRENTE = '3',"
         " TIPO_CHAVE = '02', CHAVE_PIX = 'PAGAR@FORNECEDOR.COM.BR', TIPO_CONTA = '2', TIPO_PESSOA = 'J', CGC = '11222333000181'"
         " WHERE CODIGO_FORNECEDOR = 10");
    // The single title is worth 1000, the figure from which the tests derive free value, coverage
    // and boleto comparisons. The title comes before the list is created and opened, and the
    // editor is fetched after that, because it works on the list's current title through
    // MainTable.
    titulo(1, {QStringLiteral("VALOR=1000")});
    criaLista();
    abre(0, 1);
    editor = lista->editor();
    editor->MainTable = &lista->Q_TituloPagar;
    // Keeps the text of the payment history query while it has no extra filter. The coverage test
    // later checks that Q_Baixa no longer contains the condition "id_titulo_pagar_modalidade is
    // null" once the rows have been reopened, so this copy has to be taken before the first
    // reopening.
    editor->sql_baixa = editor->Q_Baixa.sql().text();
    editor->reabreModalidades(false);
  }
  // Shorthand for the editor's row dataset. It returns a reference, so inserts, edits and cursor
  // moves made here act on the same rows that a form sees when its MainTable points to &q().
  zorda::data::Query& q() { return editor->Q_Titulo_Modalidade; }
  // A new row with these columns; the defaults of a new row run first.
  void novaLinha(const QList<std::pair<const char*, QVariant>>& colunas) {
    // The insert runs the new-row defaults (key, modality, value, account type), then the given
    // columns overwrite them in list order. A test therefore names just what differs, an empty
    // list leaves the pure defaults, and a null QVariant empties a default. The row stays in
    // insert state: the caller must post or cancel it before the next one.
    q().insert();
    for (const auto& [c, v] : colunas)
      q().fieldByName(QLatin1String(c)).setValue(v);
  }
  // Posts the row: "" when it is stored, else the message shown (type and text).
  QString grava() {
    // The script object has to exist before the post, since a refusal shows a message box and no
    // user is there to answer it. It records the boxes raised in its lifetime, and the result
    // below is taken from that record.
    ScriptedMessages msgs;
    // A refused post may leave by an exception after its box. That exception is swallowed because
    // the box and the dataset state tell the outcome; letting it through would end the test at the
    // first refusal instead of comparing its text.
    try {
      q().post();
    } catch (...) {
    }
    // Without a box, success also requires the dataset to be back in Browse. A post that failed
    // silently yields "<not stored>", which differs from the empty string, so it cannot pass as a
    // stored row.
    if (msgs.messages.isEmpty())
      return q().state() == zorda::data::DataSetState::Browse ? QString() : QStringLiteral("<not stored>");
    // Joins the numeric box type and the text of the first box with a bar, the same form that
    // aviso and erro build. Comparing one string thus checks the kind of box and its words
    // together; later boxes of the same post are not looked at.
    return QString::number(int(msgs.messages.first().type)) + u'|' + msgs.messages.first().text;
  }
  // Filled in SetUp from the list, so it is null until then. The fixture just borrows the pointer
  // and never deletes it.
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
};

// Expected result of grava for a refusal by warning box; erro does the same for an error box.
// Mixing the two up makes a comparison fail even when the text is identical, because the type
// number stands in front of the bar.
QString aviso(const char* t) { return QString::number(int(TMsgDlgType::mtWarning)) + u'|' + u(t); }
QString erro(const char* t) { return QString::number(int(TMsgDlgType::mtError)) + u'|' + u(t); }

}  // namespace

// Uses plain TEST, not the fixture: the routines checked here work on their arguments alone, so no
// database, title or form is set up.
TEST(ModalidadeRotinas, CentavosDocumentosChavesEGrupos) {
  // The doubles are compared for equality, without tolerance. That works because the result must
  // be the double nearest to the two-decimal number, which is also what the literal on the right
  // compiles to.
  EXPECT_EQ(ArredondaCentavos(1000.004), 1000.0);
  // 0.125 has an exact binary form, so this is a true half: 12.5 cents lies between 12 and 13 and
  // goes to the even 12. In the next case 13.5 cents lies between 13 and 14 and goes to 14, so the
  // same rule once drops and once raises the amount.
  EXPECT_EQ(ArredondaCentavos(0.125), 0.12);  // the half to the even cent
  EXPECT_EQ(ArredondaCentavos(0.135), 0.14);
  // Prices whose double lies just below the decimal keep their cents; products of them round on
  // their written digits.
  for (double preco : {0.57, 1.13, 1.14, 2.01, 4.35, 1000.10})
    EXPECT_EQ(ArredondaCentavos(preco), preco) << preco;
  // Products are ties on their decimal digits, not on their binary value. 2.7 * 0.05 reads 0.135,
  // that is 13.5 cents, and goes to 14; 1.13 * 0.5 reads 0.565, that is 56.5 cents, and stays at
  // 56. Rounding the raw double could send either one the other way.
  EXPECT_EQ(ArredondaCentavos(2.7 * 0.05), 0.14);   // 0.135
  EXPECT_EQ(ArredondaCentavos(1.13 * 0.5), 0.56);   // 0.565
  // Of a decimal: the coverage summed as the NUMBERs hold it, a half going to the even cent.
  for (const auto& [a, b, centavos] : {std::tuple{"1000.10", "0.57", "1000.67"},
                                       {"1.13", "1.14", "2.27"},
                                       {"2.01", "4.35", "6.36"},
                                       {"0.57", "0.005", "0.58"},
                                       {"1.13", "0.005", "1.14"},
                                       {"1000.10", "0.015", "1000.12"}})
    EXPECT_EQ(ArredondaCentavos(*ora::Exact::parse(QString::fromLatin1(a)) + *ora::Exact::parse(QString::fromLatin1(b)))
                  .toString(),
              QLatin1String(centavos))
        << a << " + " << b;
  // 217.5 cents lies between 217 and 218, and 218 is the even one. The texts checked next follow
  // another rule: there 0.005 becomes 0,01, whereas half to even would give 0,00, so the two
  // roundings must not be swapped.
  EXPECT_EQ(ArredondaCentavos(4.35 * 0.5), 2.18);   // 2.175
  // The sum rule's texts: the stored decimals through the mask, halves away from zero.
  for (auto [valor, texto] : {std::pair{"1000.10", "1.000,10"}, {"-1234567.125", "-1.234.567,13"}, {"0.005", "0,01"},
                              {"1.005", "1,01"}, {"2.675", "2,68"}, {"0.57", "0,57"}, {"4.345", "4,35"}})
    EXPECT_EQ(formataValor(*zorda::data::Currency::parse(QString::fromLatin1(valor))), QLatin1String(texto)) << valor;
  // Traced: the first nine digits times 10 down to 2 sum to 210, and 210 mod 11 is 1, which gives
  // digit 0. With that digit added, the weights 11 down to 2 sum to 255, and 255 mod 11 is 2,
  // which gives 9. The document ends in 09, so ending it in 08 is refused. Dots and dash are
  // accepted in the text.
  EXPECT_TRUE(CPFValido(QStringLiteral("123.456.789-09")));
  EXPECT_FALSE(CPFValido(QStringLiteral("123.456.789-08")));
  // Eleven equal digits satisfy the arithmetic: the sums are 54 and 65, both leave 10 modulo 11,
  // and 11 - 10 is 1 each time. The refusal therefore needs a test for repeated digits of its own,
  // beside the check digits.
  EXPECT_FALSE(CPFValido(QStringLiteral("111.111.111-11")));
  // Traced: weights 5,4,3,2,9,8,7,6,5,4,3,2 over the first twelve digits sum to 102, and 102 mod
  // 11 is 3, giving 8. With the 8 added and a leading weight 6 the sum is 120, which leaves 10 and
  // gives 1. Hence 81 passes and 82 does not; the last case has just 13 digits and fails on
  // length.
  EXPECT_TRUE(CNPJDigitosValidos(QStringLiteral("11.222.333/0001-81")));
  EXPECT_FALSE(CNPJDigitosValidos(QStringLiteral("11.222.333/0001-82")));
  EXPECT_FALSE(CNPJDigitosValidos(QStringLiteral("1122233300018")));
  // Telefone: digits only, the first becomes "+55" and itself.
  QString chave;
  // The routine takes the text typed so far by reference and decides on one key; the caller
  // appends the key, as an edit would. On the first key the routine itself puts "+55" into the
  // empty text, so the loop builds +551, +5511, +55119. If the routine appended the digit too, it
  // would appear twice.
  for (QChar c : QStringLiteral("119")) {
    ASSERT_TRUE(AceitaTeclaChavePix(0, chave, c));
    chave += c;
  }
  EXPECT_EQ(chave, QStringLiteral("+55119"));
  // Kind 0 refuses a letter and kind 1 takes it. The first argument is the position of the key
  // type in its list, while VerificaChavePix further down receives the stored two-character code,
  // such as "02" or "03".
  EXPECT_FALSE(AceitaTeclaChavePix(0, chave, u'a'));
  EXPECT_TRUE(AceitaTeclaChavePix(1, chave, u'a'));
  // The limit of 14 for kind 0 holds "+55" plus eleven digits, area code and a nine-digit number.
  // For kind 2 the same 14 is the length of a CNPJ, the longer of the two documents that
  // VerificaChavePix accepts for code "03".
  EXPECT_EQ(TamanhoMaximoChavePix(0), 14);
  EXPECT_EQ(TamanhoMaximoChavePix(1), 77);
  EXPECT_EQ(TamanhoMaximoChavePix(2), 14);
  EXPECT_EQ(TamanhoMaximoChavePix(3), 40);
  // The result is the text of the refusal, empty when the key is acceptable; no box is shown here.
  // Twelve digits fit neither a CPF of 11 nor a CNPJ of 14.
  EXPECT_EQ(VerificaChavePix(QStringLiteral("03"), QStringLiteral("123456789012")),
            u("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."));
  // Blanks around the key are not counted: thirteen characters are typed, eleven remain, and the
  // key passes. An empty key passes as well, because a missing key is refused by a separate check
  // with its own text when the row is stored.
  EXPECT_EQ(VerificaChavePix(QStringLiteral("03"), QStringLiteral(" 12345678901 ")), QString());
  EXPECT_EQ(VerificaChavePix(QStringLiteral("03"), QString()), QString());
  EXPECT_EQ(VerificaChavePix(QStringLiteral("02"), QStringLiteral("x.com")), u("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
  // Groups by whole items: a view code "4" is in no group.
  EXPECT_FALSE(CodigoNoGrupo(QStringLiteral("4"), QStringLiteral("01, 03, 10, 41, 43, 45")));
  // The items are separated by a comma and a blank, so the comparison has to ignore the blank and
  // still match whole items: "41" is found, although a plain substring search would also have
  // found "4" inside it. An empty code belongs to no group, even though an empty string is
  // contained in any text.
  EXPECT_TRUE(CodigoNoGrupo(QStringLiteral("41"), QStringLiteral("01, 03, 10, 41, 43, 45")));
  EXPECT_FALSE(CodigoNoGrupo(QString(), QStringLiteral("01")));
  // Sub-pages per bank and code.
  const struct {
    const char *pagina, *codigo;
    char sub;
  } casos[] = {{"BB", "11", 'L'},        {"SANTANDER", "11", 'B'}, {"ITAU", "45", 'P'},     {"BRADESCO240", "99", 'N'},
               {"BRADESCO240", "25", 'V'}, {"BRADESCO", "02", 'O'},  {"UNIBANCO", "05", 'T'}, {"BANRISUL", "45", 'C'},
               {"SOFISA", "20", 'T'},     {"SICOOB", "45", 0},      {"CITIBANK", "081", 'L'}, {"SAFRA", "COB", 'L'},
               {"HSBC", "34", 'C'},       {"BB", "45", 0}};
  // The letter names the sub-page, and 0 means that this routine gives none. Code 45 shows why the
  // bank's page is part of the question: it leads to P on ITAU and C on BANRISUL, but to 0 on BB
  // and SICOOB. Codes are texts, not numbers: "081" has three characters and "COB" has no digits.
  for (const auto& c : casos)
    EXPECT_EQ(SubPaginaDoCodigo(QLatin1String(c.pagina), QLatin1String(c.codigo)), c.sub) << c.pagina << " " << c.codigo;
  // Bank 237 has two pages and the layout chooses between them, so a caller must know the layout
  // before it asks for the page. A bank that has no page gives an empty name, here 104.
  EXPECT_EQ(PaginaDoBanco(237, QStringLiteral("CNAB 240")), QStringLiteral("BRADESCO240"));
  EXPECT_EQ(PaginaDoBanco(237, QStringLiteral("CNAB 400")), QStringLiteral("BRADESCO"));
  EXPECT_EQ(PaginaDoBanco(104, QString()), QString());
}

// A new row: key, code, VALOR = the updated value less what the rows still cover, TIPO_CONTA from the supplier.
TEST_F(Modalidade, NovaLinhaPropoeValorETipoConta) {
  // No column is given, so what follows are the defaults alone. The key is already filled while
  // the row is unsaved, and nothing has been posted yet.
  novaLinha({});
  EXPECT_GT(q().fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asInteger(), 0);
  EXPECT_EQ(q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("01"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString(), u("Crédito Conta Corrente"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR")).asFloat(), 1000.0);
  EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("2"));
  q().cancel();
  // The row goes into the table directly, behind the open dataset, so the rows must be reopened
  // before the next insert can count its 300. The supplier's account type is emptied in the same
  // step to reach the other branch of that default.
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, VALOR)"
       " VALUES (900, 1, 341, 300)");
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET TIPO_CONTA = NULL WHERE CODIGO_FORNECEDOR = 10");
  editor->reabreModalidades(false);
  // The stored row lists the supplier's account as fallback.
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 104);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).asString(), QStringLiteral("55120"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("Caixa"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_MODALIDADE")).asString(), QStringLiteral("Itau"));
  novaLinha({});
  // 1000 of the title less the 300 of row 900 leaves 700. With no account type at the supplier the
  // proposal is '1', where the first part of the test got the supplier's own '2'.
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR")).asFloat(), 700.0);
  EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("1"));
  q().cancel();
}

// "Valor Carteira": the open value without rows; rejected rows do not cover it, paid rows leave the coverage.
TEST_F(Modalidade, ValorCarteiraComLinhasRejeitadasEPagas) {
  // Called without an argument here, unlike in SetUp, and followed by checks of the header's
  // VALOR_CARTEIRA, the label and the enabled controls. With no rows and no payments the whole
  // 1000 is still free, the button SpeedButton1 is on and the favoured party can be chosen.
  editor->reabreModalidades();
  EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), 1000.0);
  EXPECT_EQ(editor->lblValorCarteira->text(), QStringLiteral("1.000,00"));
  EXPECT_TRUE(editor->SpeedButton1->isEnabled());
  EXPECT_TRUE(editor->edtFavorecido->isEnabled());
  // Three rows of 100, 200 and 300 with keys 1, 2 and 3, so that each amount can be recognised in
  // the sums: 600 in all, 200 of it rejected with row 2, 100 of it paid through row 1.
  for (int i = 1; i <= 3; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,"
                        " VALOR) VALUES (%1, 1, 341, %2)")
             .arg(i)
             .arg(i * 100));
  // The return code 'R' on the remittance item marks row 2 as rejected. Its 200 has to be sent
  // again, so it no longer covers a part of the title, although the row stays listed.
  exec("INSERT INTO ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, SEQUENCIAL_TITULO_PAGAR, RETORNO, ID_TITULO_PAGAR_MODALIDADE)"
       " VALUES (1, 1, 'R', 2)");
  // This payment names row 1; the following one names no row. The difference decides the sums: the
  // payment of 100 reduces the coverage that is still open, while the payment of 50 reduces the
  // title's open value.
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, VALOR_BRUTO, VALOR_LIQUIDO,"
       " ID_TITULO_PAGAR_MODALIDADE, MOEDA_PAGAMENTO) VALUES (1, 1, TRUNC(SYSDATE), 100, 100, 100, 1, 1)");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, VALOR_BRUTO, VALOR_LIQUIDO,"
       " MOEDA_PAGAMENTO) VALUES (2, 1, TRUNC(SYSDATE), 50, 50, 50, 1)");
  editor->reabreModalidades();
  // The history query is back to its text without the filter.
  EXPECT_FALSE(editor->Q_Baixa.sql().text().contains(QStringLiteral("id_titulo_pagar_modalidade is null")));
  // The total launched keeps all three rows, 600, rejected one included; the rejected part is held
  // in a column of its own. The coverage is the difference, 600 - 200 = 400.
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).asFloat(), 200.0);
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).asFloat(), 600.0);
  // Paid outside any row: 50 (the row's payment of 100 drops out); open = net − 50; free = open − (600 − 200).
  EXPECT_EQ(editor->TotalPagoSemModalidade(), 50.0);
  // The expected value starts from the net value the editor computes, so the check follows it if
  // discounts or interest change it. From a net value of 1000 the free part would be 1000 - 50 -
  // 400 = 550; the maximum with zero keeps an overpaid title from showing a negative portfolio.
  const double liquido = editor->CalculaValorLiquidoLocal();
  EXPECT_NEAR(lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), std::max(0.0, liquido - 50 - 400), 0.001);
  // Of the 400 covered by rows not rejected, row 1 has already been paid with 100, which leaves
  // 300 still to be paid through rows. The payment of 50 plays no part here, since it belongs to
  // no row.
  EXPECT_NEAR(editor->coberturaAberta(), 400.0 - 100.0, 0.001);
  EXPECT_FALSE(editor->edtFavorecido->isEnabled());
}

// The paid, open and free amounts as the decimals they are: payments of 0.10 and 0.20 are 0.30 (double
// made them 0.30000000000000004), so a title of 1 000.10 with a row of 999.80 has nothing free left,
// no portfolio value and no button for another row.
TEST_F(Modalidade, PagoAbertoELivreExatosNosCentavos) {
  // The value is changed on the open header, not in the table, so the header must be in edit
  // state. The editor reads this unsaved value when it works out the portfolio.
  lista->Q_TituloPagar.edit();
  lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR")).setValue(1000.10);
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, VALOR)"
       " VALUES (1, 1, 341, 999.80)");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, VALOR_BRUTO, VALOR_LIQUIDO,"
       " MOEDA_PAGAMENTO) VALUES (1, 1, TRUNC(SYSDATE), 0.1, 0.1, 0.1, 1)");
  exec("INSERT INTO ZORDA_FIN.PAGAMENTO_TITULO (ID_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR, DATA, VALOR, VALOR_BRUTO, VALOR_LIQUIDO,"
       " MOEDA_PAGAMENTO) VALUES (2, 1, TRUNC(SYSDATE), 0.2, 0.2, 0.2, 1)");
  editor->reabreModalidades();
  // Compared without tolerance, which is the point of the test: 0.1 + 0.2 summed as doubles lies
  // just above 0.3 and would fail here. In decimals 1000.10 - 0.30 - 999.80 is exactly 0.00, so
  // the button goes off; a leftover fraction would keep the free value different from zero.
  EXPECT_EQ(editor->TotalPagoSemModalidade(), 0.3);
  EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_CARTEIRA")).asFloat(), 0.0);
  EXPECT_EQ(editor->lblValorCarteira->text(), QStringLiteral("0,00"));
  EXPECT_FALSE(editor->SpeedButton1->isEnabled());
}

// The checks before a row is stored, in their order, with their texts.
TEST_F(Modalidade, VerificacoesAntesDeGravar) {
  // The two columns that select a rule: the paying bank and the modality code. The cases append
  // what their own rule needs and leave the rest to the defaults, so the value is normally the
  // full 1000 and the payee account that of the supplier.
  auto base = [](int banco, const char* modalidade) {
    return QList<std::pair<const char*, QVariant>>{{"CODIGO_BANCO_MODALIDADE", banco}, {"MODALIDADE_PAGAMENTO", QString::fromLatin1(modalidade)}};
  };
  // Runs one case and puts the dataset back. A refused row is still being inserted and is
  // cancelled; an accepted row has been posted and is dropped by cancelUpdates. Without that
  // second step an accepted row of 1000 would go on covering the title, and the next case would be
  // offered no value.
  auto caso = [&](QList<std::pair<const char*, QVariant>> colunas) {
    novaLinha(colunas);
    const QString r = grava();
    if (q().state() != zorda::data::DataSetState::Browse)
      q().cancel();
    else
      q().cancelUpdates();
    return r;
  };
  const QString maior = aviso("O valor a pagar não pode ser maior que o valor do título!");
  auto comValor = [&](double v) {
    auto c = base(341, "01");
    c.append({"VALOR", v});
    return c;
  };
  // The comparison is made in cents: 1000.01 is one cent above the title and refused, while
  // 1000.004 rounds to 1000.00 and is stored. Comparing the raw numbers would refuse the second
  // one too.
  EXPECT_EQ(caso(comValor(1000.01)), maior);
  EXPECT_EQ(caso(comValor(1000.004)), QString());
  // The boleto's value against VALOR, VALOR_ABERTO and VALOR_ATUALIZADO; skipped for supplier bank 33.
  const QString boleto = aviso("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!");
  // Modality 31 is a boleto. The document value is compared with the title, so 999 against 1000 is
  // refused and 1000 passes; the same 999 passes when the payee bank is 33, which shows that the
  // bank is tested before the amounts matter.
  auto comDocumento = [&](double d, int bancoFornecedor) {
    auto c = base(341, "31");
    c.append({"VALOR_DOCUMENTO", d});
    c.append({"CODIGO_BANCO_FORNECEDOR", bancoFornecedor});
    return c;
  };
  EXPECT_EQ(caso(comDocumento(999, 104)), boleto);
  EXPECT_EQ(caso(comDocumento(1000, 104)), QString());
  EXPECT_EQ(caso(comDocumento(999, 33)), QString());
  // A foreign-currency title updated to 1000.125 reads 1000.13 in "0.00": that boleto passes, one of
  // 1000.12 does not (a half to even would read 1000.12 and swap the two).
  {
    lista->Q_TituloPagar.edit();
    lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setValue(1000.125);
    // The value is set to 1000 by hand because the default would follow the updated value of
    // 1000.125. With a value inside the title the first check stays quiet, and the boleto
    // comparison alone decides between 1000.13 and 1000.12.
    auto meio = [&](double d) {
      auto c = comDocumento(d, 104);
      c.append({"VALOR", 1000});
      return c;
    };
    EXPECT_EQ(caso(meio(1000.13)), QString());
    EXPECT_EQ(caso(meio(1000.12)), boleto);
    // Puts the updated value back to 1000. The remaining cases share this header and take their
    // default value from it.
    lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setValue(1000);
  }
  // Bradesco boleto of another bank: the account without signs, the digits by modulus 11.
  {
    // The row is paid by 341 and the payee bank is 237: the rule follows the payee's bank, not the
    // paying one. The account holds a dash, so it is refused before a digit can be computed, and
    // the message quotes the account as typed.
    auto c = base(341, "31");
    c.append({"CODIGO_BANCO_FORNECEDOR", 237});
    c.append({"CONTA_CORRENTE_FORNECEDOR", QStringLiteral("5512-3")});
    EXPECT_EQ(caso(c), aviso("Atenção! A Conta Corrente informada(5512-3) possui caracteres especiais. Verifique o cadastro de Entidades!"));
  }
  {
    auto c = base(341, "31");
    c.append({"CODIGO_BANCO_FORNECEDOR", 237});
    c.append({"CODIGO_AGENCIA_FORNECEDOR", 912});
    c.append({"CONTA_CORRENTE_FORNECEDOR", 55123});
    // Goes through novaLinha and grava, not through caso, because caso drops the row before its
    // columns can be read. The two check digits were never typed: posting derives them from the
    // branch 912 and the account 55123 with the same modulus 11 routine that the expectation
    // calls.
    novaLinha(c);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(q().fieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).asString(), zorda::rotinas::DigitoModulo11(QStringLiteral("912")));
    EXPECT_EQ(q().fieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).asString(), zorda::rotinas::DigitoModulo11(QStringLiteral("55123")));
    q().cancelUpdates();
  }
  // The row names a modality but no paying bank. The blank at the end of the message belongs to
  // the text and is compared with it.
  EXPECT_EQ(caso({{"MODALIDADE_PAGAMENTO", QStringLiteral("01")}}), erro("É necessário informar o Banco! "));
  // Same-bank rules.
  {
    // Code 01 of bank 399 is a credit inside the bank, so a payee at 104 is refused. Code 03 is
    // the opposite case, a transfer to another bank, so a payee at 399 itself is refused. Bank 409
    // has the same-bank rule for code 02 with a text of its own.
    auto c = base(399, "01");
    c.append({"CODIGO_BANCO_FORNECEDOR", 104});
    c.append({"FINALIDADE_DOC", QStringLiteral("22")});
    EXPECT_EQ(caso(c), aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
    c = base(399, "03");
    c.append({"CODIGO_BANCO_FORNECEDOR", 399});
    c.append({"FINALIDADE_DOC", QStringLiteral("22")});
    EXPECT_EQ(caso(c), aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    c = base(409, "02");
    c.append({"CODIGO_BANCO_FORNECEDOR", 104});
    c.append({"CNPJ_CPF_FAVORECIDO", QString()});
    EXPECT_EQ(caso(c), aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
  }
  // Santander clears a bar code its code does not use.
  {
    // A bar code on a credit in account is not refused: posting stores the row and empties the
    // column. A code left over from an earlier choice of modality therefore does not reach the
    // stored row.
    auto c = base(33, "01");
    c.append({"CODIGO_BARRA_BOLETO", QStringLiteral("34199790010104351004791020150008291070026000")});
    novaLinha(c);
    EXPECT_EQ(grava(), QString());
    EXPECT_TRUE(q().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).isNull());
    q().cancelUpdates();
  }
  // Bradesco CNAB 240 and Sicoob bills: bar code and both dates.
  F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor = QStringLiteral("CNAB 240");
  // The layout was set on the form by hand just above, because these cases write the bank into the
  // column without running DBEditBancoModalidadeExit, which is what normally loads leiaute_pagfor.
  // Bank 237 depends on that layout, and the value stays on the form for the cases that follow.
  EXPECT_EQ(caso(base(237, "11")), erro("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."));
  {
    // Each step supplies the one thing asked for before, which pins the order of the checks: bar
    // code, due date, payment date. The bar code "8" is enough to get past the first of them, so
    // that one tests presence and not the digits.
    auto c = base(756, "11");
    c.append({"CODIGO_BARRA_BOLETO", QStringLiteral("8")});
    EXPECT_EQ(caso(c), erro("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."));
    c.append({"DATA_VENCIMENTO_BOLETO", QDate(2026, 12, 30)});
    EXPECT_EQ(caso(c), erro("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."));
  }
  {
    // The reference number belongs to code 16 and not to code 20. For 20 posting empties it and
    // still stores the row, for 16 the same "77" survives; both rows are then dropped so that they
    // do not count as coverage.
    auto c = base(756, "20");
    c.append({"NUMERO_REFERENCIA_TRIBUTO", QStringLiteral("77")});
    novaLinha(c);
    EXPECT_EQ(grava(), QString());
    EXPECT_TRUE(q().fieldByName(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO")).isNull());
    q().cancelUpdates();
    c = base(756, "16");
    c.append({"NUMERO_REFERENCIA_TRIBUTO", QStringLiteral("77")});
    novaLinha(c);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(q().fieldByName(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO")).asString(), QStringLiteral("77"));
    q().cancelUpdates();
  }
  // PIX on Itaú and Bradesco.
  {
    // The text for a malformed key is the one VerificaChavePix returns, shown as an error when the
    // row is posted. A key type with an empty key gives a warning instead, since the pattern check
    // lets an empty key pass.
    auto c = base(341, "45");
    c.append({"TIPO_CHAVE", QStringLiteral("02")});
    c.append({"CHAVE_PIX", QStringLiteral("sem-arroba")});
    EXPECT_EQ(caso(c), erro("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."));
    c = base(341, "45");
    c.append({"TIPO_CHAVE", QStringLiteral("04")});
    c.append({"CHAVE_PIX", QString()});
    EXPECT_EQ(caso(c), aviso("O tipo de chave está marcado, necessário informar a chave pix."));
    // Code 47 pays by QR code, so the key is not asked for but the QR text and the service type
    // are. The same code at bank 237 also wants the account type, and its message lists three
    // fields instead of two.
    c = base(341, "47");
    EXPECT_EQ(caso(c), aviso("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"));
    // Accepted PIX row of bank 237: the account type typed as "1" is stored as "01". The form pads
    // it while posting, so whoever reads the row afterwards must expect two characters.
    c = base(237, "45");
    c.append({"TIPO_CHAVE", QStringLiteral("03")});
    c.append({"CHAVE_PIX", QStringLiteral("12345678909")});
    c.append({"FINALIDADE_DOC", QStringLiteral("01")});
    c.append({"TIPO_CONTA", QStringLiteral("1")});
    novaLinha(c);
    EXPECT_EQ(grava(), QString());
    EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("01"));
    q().cancelUpdates();
    c = base(237, "47");
    c.append({"PIX_QRCODE", QStringLiteral("000201")});
    c.append({"FINALIDADE_DOC", QStringLiteral("01")});
    c.append({"TIPO_CONTA", QVariant()});
    EXPECT_EQ(caso(c), aviso("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"));
  }
  // The favoured party's CPF and CNPJ, only with validar_cnpj_cpf 1.
  auto favorecido = [&](const char* tipo, const char* doc) {
    auto c = base(1, "01");
    c.append({"RAZAO_SOCIAL_FAVORECIDO", QStringLiteral("Favorecido")});
    c.append({"TIPO_PESSOA_FAVORECIDO", QString::fromLatin1(tipo)});
    c.append({"CNPJ_CPF_FAVORECIDO", QString::fromLatin1(doc)});
    return caso(c);
  };
  // With the setting at 0 the document ending in 00 is stored, although its right digits are 09;
  // with 1 the same document is refused. The change is made in the configuration table between two
  // cases, so the setting must be read anew when a row is checked.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET VALIDAR_CNPJ_CPF = 0");
  EXPECT_EQ(favorecido("F", "12345678900"), QString());
  exec("UPDATE ZORDA.CONFIG_ZORDA SET VALIDAR_CNPJ_CPF = 1");
  EXPECT_EQ(favorecido("F", "12345678900"), erro("CPF do Favorecido inválido !"));
  EXPECT_EQ(favorecido("F", "12345678909"), QString());
  EXPECT_EQ(favorecido("J", "11222333000180"), erro("CNPJ do Favorecido inválido !"));
  EXPECT_EQ(favorecido("J", "11222333000181"), QString());
  // An empty document is refused as well while the check is on, with the same text as wrong
  // digits. The rule therefore makes the document mandatory, not merely correct.
  EXPECT_EQ(favorecido("F", ""), erro("CPF do Favorecido inválido !"));
}

// The editor on a row: the bank's page, Itaú's PIX 45 with the supplier's key, Santander's credit.
TEST_F(Modalidade, EditorNaPaginaDoBanco) {
  // The form is a global instance, shared with the editor. Tests that call its handlers directly
  // bind MainTable themselves, as the next line does; those that open it through NovoRegistro or
  // AlteraRegistro hand the dataset to that call.
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 341}});
  // Leaving the bank edit does the work of choosing a bank: it loads the layout, shows the bank's
  // name, proposes the supplier's account and makes that bank's page the visible one. Setting the
  // column alone does none of this, which is why the handler is called after the insert.
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  EXPECT_EQ(m.leiaute_pagfor, QStringLiteral("CNAB 240"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_MODALIDADE")).asString(), QStringLiteral("Itau"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 104);
  auto visivel = [&m](const char* pagina) {
    return m.PageControlBancos->isTabVisible(m.PageControlBancos->indexOf(m.pagina(QLatin1String(pagina))->aba));
  };
  EXPECT_TRUE(visivel("ITAU"));
  EXPECT_FALSE(visivel("SANTANDER"));
  // This local hides the fixture's member of the same name until the end of the test. The cast
  // relies on the page holding a TDBComboBox for a bank with a fixed list, and the object name is
  // checked right after to show that it is the expected control.
  auto* lista = static_cast<TDBComboBox*>(m.pagina(QStringLiteral("ITAU"))->lista);
  EXPECT_EQ(lista->objectName(), QStringLiteral("dbFormaLancamentoItau"));
  // Selecting the item acts like a user's choice: it writes the code and the description and runs
  // the effects of the modality. For PIX by key these are the supplier's key and its type, an
  // emptied payee bank, since the key replaces the account, and purpose 20.
  lista->setItemIndex(int(lista->Items().indexOf(u("PIX TRANSFERÊNCIA"))));
  EXPECT_EQ(q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("45"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString(), u("PIX TRANSFERÊNCIA"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("CHAVE_PIX")).asString(), QStringLiteral("PAGAR@FORNECEDOR.COM.BR"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_CHAVE")).asString(), QStringLiteral("02"));
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isNull());
  EXPECT_EQ(q().fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("20"));
  // The controls are found by name because they are created for the page and are not members of
  // the form. For code 45 the key memo is usable and the QR memo is not; they belong to two
  // different ways of paying.
  TDBMemo* chave = m.findChild<TDBMemo*>(QStringLiteral("memoChave"));
  ASSERT_NE(chave, nullptr);
  EXPECT_TRUE(chave->isEnabled());
  EXPECT_FALSE(m.findChild<TDBMemo*>(QStringLiteral("memoQRCode"))->isEnabled());
  // Itaú proposes neither the supplier's name nor its document: both are typed.
  EXPECT_TRUE(q().fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString().isEmpty());
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString().isEmpty());
  q().cancel();
  // A new row takes the supplier's name and document on Santander's credit page.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 33}, {"MODALIDADE_PAGAMENTO", QStringLiteral("01")}});
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  EXPECT_EQ(q().fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(), QStringLiteral("Fornecedor Ativo"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString(), QStringLiteral("11222333000181"));
  q().cancel();

  // Santander's credit in account to a supplier of another bank: the box, then bank 33 and "000".
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 33}});
  // The supplier's bank is 104, so the credit inside bank 33 cannot reach its account. Choosing
  // the item shows the box and carries on: the payee bank becomes 33 and the clearing house "000",
  // which the user can then complete.
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  EXPECT_TRUE(visivel("SANTANDER"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(u("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!"));
    auto* s = static_cast<TDBComboBox*>(m.pagina(QStringLiteral("SANTANDER"))->lista);
    s->setItemIndex(0);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 33);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).asString(), QStringLiteral("000"));
  q().cancel();

  // A bank without electronic remittance is refused and no page is shown.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 104}});
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Banco não Localizado! Por favor, verifique!"));
    // Bank 104 exists but has no remittance, so the message says it was not found and the exit
    // ends with an exception. The page that was visible for an earlier bank must be gone too;
    // otherwise the user could go on filling the fields of a bank that is not the row's.
    EXPECT_ANY_THROW(m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade));
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_FALSE(visivel("ITAU"));
  q().cancel();
}

// A boleto refused for its value puts the focus on the older Bradesco page's modality list when that
// list can take it; on another bank's page, or with the editor hidden, the focus stays where it was.
TEST_F(Modalidade, BoletoRecusadoFocaAListaDeModalidades) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // With the CNAB 400 layout bank 237 resolves to the page BRADESCO instead of BRADESCO240. The
  // change must come before DBEditBancoModalidadeExit, which reads the layout from the table.
  exec("UPDATE ZORDA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 400' WHERE CODIGO_BANCO = 237");
  QWidget* bradesco = m.pagina(QStringLiteral("BRADESCO"))->lista;
  const struct {
    int banco;
    const char* modalidade;
    bool mostrado;
    bool focaLista;
  } casos[] = {{237, "31", true, true}, {341, "31", true, false}, {237, "31", false, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.banco << (c.mostrado ? " shown" : " hidden"));
    // A hidden window cannot give the focus to a child, so the form is shown first even for the
    // hidden case, and hidden again just before the post. The payee bank and the document value
    // are set after the bank's exit, because that handler proposes the supplier's account.
    m.show();
    novaLinha({{"CODIGO_BANCO_MODALIDADE", c.banco}, {"MODALIDADE_PAGAMENTO", QLatin1String(c.modalidade)}});
    m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
    q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(104);
    q().fieldByName(QStringLiteral("VALOR_DOCUMENTO")).setValue(999);
    // Gives the focus a known starting point. Afterwards it is either still on DBEdit1 or on the
    // modality list, so the comparison below can tell "moved" from "left alone".
    m.DBEdit1->setFocus();
    if (!c.mostrado)
      m.hide();
    // All three cases get the same refusal, 999 against 1000; just the treatment of the focus
    // differs. focusWidget asks the form for its own focus child, which does not depend on the
    // window being the active one on the desktop.
    EXPECT_EQ(grava(), aviso("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"));
    if (c.mostrado)
      EXPECT_EQ(m.focusWidget(), c.focaLista ? bradesco : static_cast<QWidget*>(m.DBEdit1));
    else
      EXPECT_FALSE(bradesco->hasFocus());
    q().cancel();
    m.hide();
  }
}

// "&Atualizar Fornecedor": the account back to the supplier, or the PIX key on a PIX code; a title
// without supplier refuses.
TEST_F(Modalidade, AtualizaFornecedorContaOuChave) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // An account different from the stored 104 and 55120, so that the update can be seen in the
  // supplier's record. The confirmation is answered with mrYes by the script, and a second box
  // reports the result.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 33}, {"CODIGO_BANCO_FORNECEDOR", 33}, {"CODIGO_AGENCIA_FORNECEDOR", 1234},
             {"CONTA_CORRENTE_FORNECEDOR", 998877}, {"DIGITO_CONTA_FORNECEDOR", QStringLiteral("5")}});
  {
    ScriptedMessages msgs;
    msgs.expectMessage(u("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Dados atualizados!"));
    m.B_AtualizaCadFornClick(m.B_AtualizaCadForn);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Reads the supplier from the table, not from the row on screen, so the checks prove that the
  // update was written.
  auto forn = [this](const char* c) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 10").arg(QLatin1String(c)));
  };
  EXPECT_EQ(forn("CODIGO_BANCO"), QStringLiteral("33"));
  EXPECT_EQ(forn("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("998877"));
  q().cancel();
  // On a PIX code the same button writes the key and its type and leaves the account alone: the
  // bank is still the 33 written a moment ago. This branch is scripted with the confirmation
  // alone, without the closing box of the account branch.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", QStringLiteral("45")}, {"TIPO_CHAVE", QStringLiteral("03")},
             {"CHAVE_PIX", QStringLiteral("12345678909")}});
  {
    ScriptedMessages msgs;
    msgs.expectMessage(u("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"), mrYes);
    m.B_AtualizaCadFornClick(m.B_AtualizaCadForn);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(forn("TIPO_CHAVE"), QStringLiteral("03"));
  EXPECT_EQ(forn("CHAVE_PIX"), QStringLiteral("12345678909"));
  EXPECT_EQ(forn("CODIGO_BANCO"), QStringLiteral("33"));  // the account stays
  q().cancel();
  // A title owed to a customer has no supplier to update.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = NULL");
  // The list has to be read again after the SQL change, since the header still holds the supplier
  // it was opened with.
  abre(0, 1);
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 33}});
  {
    ScriptedMessages msgs;
    msgs.expectMessage(u("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Não foi possível atualizar os dados no cad. do forncedor!"));
    // The question comes before the supplier is looked for, so both boxes appear in this order,
    // and the handler then ends with an exception.
    EXPECT_ANY_THROW(m.B_AtualizaCadFornClick(m.B_AtualizaCadForn));
    EXPECT_EQ(msgs.verify(), QString());
  }
  q().cancel();
}

// A title owed to a customer: the list gives the customer's own CPF, person type and name, and its rows are listed.
TEST_F(Modalidade, TituloDeClienteComCpfDoCliente) {
  // The customer's own document and the one of its head office differ, so taking the wrong column
  // would show up at once. The person type 'F' goes with the 11-digit document.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, TIPO_PESSOA, CGC_MATRIZ)"
       " VALUES (77, 'Joao', 'Joao da Silva', '12345678909', 'F', '99888777000100')");
  titulo(2, {QStringLiteral("VALOR=500"), QStringLiteral("CODIGO_FORNECEDOR=NULL"), QStringLiteral("CODIGO_CLIENTE=77")});
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE, VALOR)"
       " VALUES (901, 2, 341, 500)");
  // Moves the list to title 2; the row dataset is reopened afterwards because it still shows the
  // rows of title 1.
  abre(0, 2);
  zorda::data::Query& t = lista->Q_TituloPagar;
  EXPECT_EQ(t.fieldByName(QStringLiteral("CGC_FORNECEDOR")).asString(), QStringLiteral("12345678909"));
  EXPECT_EQ(t.fieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).asString(), QStringLiteral("F"));
  EXPECT_EQ(t.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).asString(), QStringLiteral("Joao da Silva"));
  editor->reabreModalidades(false);
  // One row, number 901. A join that demanded a supplier would have dropped it from the list.
  EXPECT_EQ(q().recordCount(), 1);  // listed although the title has no supplier
  // A new row pays the customer's own CPF.
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (1, 'Brasil', 'BB240', 'CNAB 240')");
  // The favoured party of a new row comes from the title's owner as the list shows it, so the
  // customer's name, document and person type arrive by the same way as a supplier's would.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", QStringLiteral("01")}});
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  EXPECT_EQ(q().fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(), QStringLiteral("Joao da Silva"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString(), QStringLiteral("12345678909"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).asString(), QStringLiteral("F"));
  q().cancel();
}

// Banrisul's save check: PIX only on "Transferências via PIX", which needs a key type and, but for
// "Dados Bancários", a key.
TEST_F(Modalidade, BanrisulSoGravaPixComTipoEChave) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // Expected caption of the box. From here on the name hides the fixture's helper that creates
  // titles.
  const QString titulo = u(".:: Opção Não Disponível ::.");
  const struct {
    const char *codigo, *compensacao, *tipo, *chave, *mensagem;
  } casos[] = {
      {"41", "009", "", "", "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
      {"45", "009", "", "", "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique"},
      {"45", "009", "01", " ", "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique"},
  };
  for (const auto& c : casos) {
    // Clearing house 009 stands for PIX in all three cases. The first has a code other than 45,
    // the second has no key type, and the third has a type with a single blank as key, so a blank
    // counts as missing.
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", QLatin1String(c.codigo)}, {"CODIGO_COMPENSACAO", QLatin1String(c.compensacao)},
               {"TIPO_CHAVE", QLatin1String(c.tipo)}, {"CHAVE_PIX", QLatin1String(c.chave)}});
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, u(c.mensagem));
    // Grava is called without a modal run, and its refusal ends in an exception that keeps the row
    // unsaved. The scripted expectation compares type and text; the caption is compared on its own
    // from the recorded message, after making sure that there is one.
    EXPECT_ANY_THROW(m.Grava());
    EXPECT_EQ(msgs.verify(), QString()) << c.mensagem;
    ASSERT_FALSE(msgs.messages.isEmpty());
    EXPECT_EQ(msgs.messages.first().caption, titulo);
    q().cancel();
  }
  // "Dados Bancários" with no key passes the check.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", QStringLiteral("45")}, {"CODIGO_COMPENSACAO", QStringLiteral("009")},
             {"TIPO_CHAVE", QStringLiteral("05")}});
  {
    ScriptedMessages msgs;
    // Calls the check alone instead of Grava, so nothing is stored and no other rule can
    // interfere. Key type 05 pays by bank details, and the missing key is therefore accepted
    // without a box.
    m.VerificaPixBanrisul();
    EXPECT_TRUE(msgs.messages.isEmpty());
  }
  q().cancel();
}

// A payable with a favoured party of its own: new rows take its account and the payee fields are
// read-only; "Atualizar Fornecedor" is disabled.
TEST_F(Modalidade, FavorecidoDoTituloEPaginasSemCampos) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET CODIGO_FAVORECIDO = 7");
  // The title is read again so that the header carries the new favoured party; then it is put into
  // edit state, as in the other tests that open the form from here, before NovoRegistro adds a row
  // below it.
  abre(0, 1);
  lista->Q_TituloPagar.edit();
  {
    ScriptedMessages msgs;
    // The callback runs while the form is open inside NovoRegistro, which is the only moment when
    // the state prepared for this title can be seen. The script is declared first and verified
    // after the call, so a form that never opened is reported.
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
      EXPECT_FALSE(m.B_AtualizaCadForn->isEnabled());
      // Not all pages have a payee bank edit, so those with a null pointer are skipped. Where it
      // exists, the search button beside it must be off as well; a read-only edit alone could
      // still be changed through the search.
      for (auto& [nome, p] : m.paginas)
        if (p.bancoFornecedor) {
          EXPECT_TRUE(p.bancoFornecedor->isReadOnly()) << nome.toStdString();
          EXPECT_FALSE(p.pesquisaBancoFornecedor->isEnabled());
        }
      EXPECT_TRUE(m.pagina(QStringLiteral("ITAU"))->razaoFavorecido->isReadOnly());
      // The payee's bank on the other sub-pages too: the older Bradesco DOC and DDA, every title.
      TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& bra = *m.pagina(QStringLiteral("BRADESCO"));
      for (const char* e : {"edtBancoDoc", "edtContaDoc", "edtBancoDDA", "edtBancoTitulo_BRADESCO"})
        EXPECT_TRUE(bra.ctl<TDBEdit>(QLatin1String(e))->isReadOnly()) << e;
      EXPECT_TRUE(m.pagina(QStringLiteral("HSBC"))->ctl<TDBEdit>(QStringLiteral("edtBancoTitulo_HSBC"))->isReadOnly());
      EXPECT_FALSE(bra.ctl<TSpeedButton>(QStringLiteral("btnBancoDoc"))->isEnabled());
      // Ends the new row inside the modal run, so the form closes without storing. The count of
      // zero after the run confirms that looking at the form left nothing in the table.
      m.MainTable->cancel();
    });
    zorda::data::Query* mq = &q();
    m.NovoRegistro(mq);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE")), QStringLiteral("0"));
  lista->Q_TituloPagar.cancel();
}

// Tax rows without bar code, IPVA rows and DDA tracking rows are stored through the editor with their
// own columns; on the DDA page leaving the account type proposes document type "01".
TEST_F(Modalidade, TributoIpvaEDdaGravados) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (356, 'Real', 'REAL', 'CNAB 240')");
  exec("INSERT INTO ZORDA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) VALUES (3, 2100, 'Empresas em Geral CNPJ')");
  // One row per call: bank, code, the columns typed; the row is stored by "Grava" and the editor closes.
  auto grava = [&](int banco, const char* codigo, const QList<std::pair<const char*, QVariant>>& colunas,
                   const std::function<void()>& antes = {}) {
    // The header goes into edit state before the form opens and is cancelled after it closes, so
    // each call starts from the unchanged title of 1000. The name of this helper hides the
    // fixture's grava, which posts without the form.
    lista->Q_TituloPagar.edit();
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
      zorda::data::DataSet& r = *m.MainTable;
      // The order matters. The bank comes first and its exit loads layout and page; the code
      // follows and AjustaTelaModalidade arranges that page; the given columns come last, so that
      // proposals made by those two steps do not overwrite them. The optional action then works on
      // the filled row, just before the save button.
      r.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setValue(banco);
      m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
      r.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setValue(QLatin1String(codigo));
      m.AjustaTelaModalidade();
      for (const auto& [c, v] : colunas)
        r.fieldByName(QLatin1String(c)).setValue(v);
      if (antes)
        antes();
      m.B_GravaClick(m.B_Grava);
    });
    zorda::data::Query* mq = &q();
    m.NovoRegistro(mq);
    EXPECT_EQ(msgs.verify(), QString());
    lista->Q_TituloPagar.cancel();
  };
  // Finds the stored row by its modality code alone. This works because each of the codes 16, 25,
  // 30 and 11 is stored once in this test; a second row with the same code would make the result
  // ambiguous.
  auto coluna = [&](const char* codigo, const char* c) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE WHERE MODALIDADE_PAGAMENTO = '%2'")
                      .arg(QLatin1String(c), QLatin1String(codigo)));
  };
  // Itaú DARF with its payment code: the code's parameter is found on leaving it.
  grava(341, "16",
        {{"VALOR", 100}, {"TIPO_CONTRIBUINTE", QStringLiteral("2")}, {"ID_CONTRIBUINTE", QStringLiteral("11222333000181")},
         {"NOME_CONTRIBUINTE", QStringLiteral("FORNECEDOR LTDA")}, {"CODIGO_RECEITA_TRIBUTO", QStringLiteral("2089")},
         {"EXERCICIO", QStringLiteral("31032027")}, {"NUMERO_REFERENCIA_TRIBUTO", QStringLiteral("REF-9")},
         {"VALOR_OUTRAS_ENTIDADES", 1.5}, {"CODIGO_PARAMETRO_PAG_INSS", 2100}},
        [&] { m.CodigoPagamentoExit(); });
  EXPECT_EQ(coluna("16", "CODIGO_BANCO_MODALIDADE"), QStringLiteral("341"));
  EXPECT_EQ(coluna("16", "TIPO_CONTRIBUINTE || '|' || ID_CONTRIBUINTE || '|' || NOME_CONTRIBUINTE || '|' || CODIGO_RECEITA_TRIBUTO"),
            QStringLiteral("2|11222333000181|FORNECEDOR LTDA|2089"));
  // The value 1.5 is multiplied by 10 and read as 15, so the text does not depend on the decimal
  // separator of the database session. The final 3 is the id that CodigoPagamentoExit found for
  // the code 2100; it was not among the typed columns.
  EXPECT_EQ(coluna("16", "EXERCICIO || '|' || NUMERO_REFERENCIA_TRIBUTO || '|' || VALOR_OUTRAS_ENTIDADES * 10 || '|' || ID_PARAMETRO_PAGAMENTO_INSS"),
            QStringLiteral("31032027|REF-9|15|3"));
  EXPECT_EQ(coluna("16", "VALOR"), QStringLiteral("100"));
  // Banco Real IPVA: the vehicle's columns.
  grava(356, "25",
        {{"VALOR", 200}, {"RENAVAM", QStringLiteral("00123456789")}, {"UNIDADE_FEDERATIVA", QStringLiteral("SP")},
         {"CODIGO_MUNICIPIO", QStringLiteral("3550308")}, {"PLACA", QStringLiteral("ABC1D23")}, {"EXERCICIO", QStringLiteral("2027")},
         {"NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("1")}});
  EXPECT_EQ(coluna("25", "CODIGO_BANCO_MODALIDADE || '|' || RENAVAM || '|' || UNIDADE_FEDERATIVA || '|' || CODIGO_MUNICIPIO || '|' || PLACA"),
            QStringLiteral("356|00123456789|SP|3550308|ABC1D23"));
  EXPECT_EQ(coluna("25", "EXERCICIO || '|' || NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("2027|1"));
  // The older Bradesco DDA tracking of a title of another bank.
  exec("UPDATE ZORDA_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 400' WHERE CODIGO_BANCO = 237");
  // After the change to CNAB 400 bank 237 uses its older page. The document type is passed as null
  // on purpose of the case: the proposal made on leaving the account type acts on an empty column.
  grava(237, "30",
        {{"VALOR", 300}, {"CODIGO_BANCO_FORNECEDOR", 104}, {"CODIGO_RASTREAMENTO", QStringLiteral("RAST-0001")},
         {"MOEDA", QStringLiteral("9")}, {"CAMPO_LIVRE", QStringLiteral("0500940144816060680935031")},
         {"DIGITO_CODIGO_BARRA", QStringLiteral("3")}, {"RECONHECIMENTO_DIVIDA", QStringLiteral("S")},
         {"CODIGO_MOTIVO_ALEGACAO", QStringLiteral("01")}, {"TIPO_DOCUMENTO", QVariant()}, {"TIPO_CONTA", QStringLiteral("1")}},
        [&] {
          TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("BRADESCO"));
          // The exits are called through their handlers, with the edit as sender, as the form does
          // when the focus leaves. Payee bank 104 is not 237, so the detail panel appears and the
          // bank's name is filled.
          auto* banco = p.ctl<TDBEdit>(QStringLiteral("edtBancoDDA"));
          banco->OnExit(banco);
          EXPECT_FALSE(p.ctl<QWidget>(QStringLiteral("pnlDetalheDDA"))->isHidden());
          EXPECT_EQ(m.MainTable->fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("Caixa"));
          auto* conta = p.ctl<TDBEdit>(QStringLiteral("edtTipoContaDDA"));
          conta->OnExit(conta);
          // The empty type becomes "01" on the first exit. Then "03" is set and the exit runs
          // again without touching it, and it is "03" that the stored row shows further down.
          EXPECT_EQ(m.MainTable->fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("01"));
          // A document type already chosen stays.
          m.MainTable->fieldByName(QStringLiteral("TIPO_DOCUMENTO")).setValue(QStringLiteral("03"));
          conta->OnExit(conta);
          EXPECT_EQ(m.MainTable->fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("03"));
        });
  EXPECT_EQ(coluna("30", "CODIGO_BANCO_FORNECEDOR || '|' || CODIGO_RASTREAMENTO || '|' || MOEDA || '|' || CAMPO_LIVRE"),
            QStringLiteral("104|RAST-0001|9|0500940144816060680935031"));
  EXPECT_EQ(coluna("30", "DIGITO_CODIGO_BARRA || '|' || RECONHECIMENTO_DIVIDA || '|' || CODIGO_MOTIVO_ALEGACAO || '|' || TIPO_DOCUMENTO || '|' || TIPO_CONTA"),
            QStringLiteral("3|S|01|03|1"));
  // Santander's bill by bar code: the four blocks are stored as the typeable line and come back cut
  // from it when the rows are read again.
  grava(33, "11", {{"CODIGO_BANCO_FORNECEDOR", 33}}, [&] {
    // The qualified call sets the text through QLineEdit itself and passes over any version in the
    // edit's own class, so the code is merely on screen, as if typed. CodigoBarraContasExit has to
    // carry it into the row.
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& san = *m.pagina(QStringLiteral("SANTANDER"));
    san.codBarContas->QLineEdit::setText(QStringLiteral("81890000001234501232027031500000000000000000"));
    m.CodigoBarraContasExit(san);
  });
  // The 44 digits are cut into four blocks of 11, each followed by its own check digit. For
  // 81890000001 the weights 2 to 9 from the right sum to 134, 134 mod 11 is 2, and 11 - 2 gives
  // the 9 in 818900000019. The value is read from digits 5 to 15, 00000012345, that is 123.45,
  // which times 100 reads 12345.
  EXPECT_EQ(coluna("11", "CODIGO_BARRA_BOLETO || '|' || LINHA_DIGITAVEL_BOLETO || '|' || VALOR * 100"),
            QStringLiteral("81890000001234501232027031500000000000000000|818900000019234501232025703150000005000000000000|12345"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE")), QStringLiteral("4"));
  // The block columns are not typed anywhere in this test. They are filled when the rows are read,
  // by cutting the stored line of 48 digits every 12, so the rows have to be reopened and the row
  // located first.
  editor->reabreModalidades(false);
  ASSERT_TRUE(q().locate(QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("11")));
  EXPECT_EQ(q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO1")).asString() + u'|' + q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO2")).asString() +
                u'|' + q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO3")).asString() + u'|' +
                q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO4")).asString(),
            QStringLiteral("818900000019|234501232025|703150000005|000000000000"));
}

// Choices whose effects differ per bank: Bradesco CNAB 240's "OP à Disposição" keeps the account that
// Itaú's empties; HSBC's federal-tax collection keeps the INSS code every other HSBC item empties.
TEST_F(Modalidade, EfeitosDaEscolhaPorBanco) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  auto escolhe = [&](int banco, const char* pagina, const char* texto) {
    // The row starts with an account and an INSS parameter, so that each choice can show what it
    // empties. The layout is set by hand because the bank's exit is not run here.
    novaLinha({{"CODIGO_BANCO_MODALIDADE", banco}, {"CODIGO_AGENCIA_FORNECEDOR", QStringLiteral("0912")},
               {"CONTA_CORRENTE_FORNECEDOR", QStringLiteral("55120")}, {"ID_PARAMETRO_PAGAMENTO_INSS", 4}});
    m.leiaute_pagfor = QStringLiteral("CNAB 240");
    auto* l = static_cast<TDBComboBox*>(m.pagina(QLatin1String(pagina))->lista);
    // The item is found by its caption, and indexOf gives -1 when the caption is unknown. The
    // check on the next line names the caption in that case; otherwise the failure would look like
    // a wrong effect.
    const int i = int(l->Items().indexOf(u(texto)));
    EXPECT_GE(i, 0) << texto;
    l->setItemIndex(i);
    // Code, account and INSS parameter joined with bars, read before the cancel discards the row.
    // An empty place between bars means that the choice emptied that column.
    const QString r = q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() + u'|' +
                      q().fieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).asString() + u'|' +
                      q().fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).asString();
    q().cancel();
    return r;
  };
  // The caption ends in a tab, which is part of the item's text; without it the search finds
  // nothing. The expected "10|55120|" keeps the account and loses the INSS parameter, while the
  // same code 10 at bank 341 loses both.
  EXPECT_EQ(escolhe(237, "BRADESCO240", "OP à Disposição\t"), QStringLiteral("10|55120|"));
  EXPECT_EQ(escolhe(341, "ITAU", "ORDEM DE PAGAMENTO À DISPOSIÇÃO"), QStringLiteral("10||"));
  EXPECT_EQ(escolhe(399, "HSBC", "Arrecadação de Tributos Federais"), QStringLiteral("34|55120|4"));
  EXPECT_EQ(escolhe(399, "HSBC", "Crédito Conta Corrente"), QStringLiteral("01|55120|"));
}

// Showing the editor on a Banco do Brasil row on "Crédito em Conta Corrente" brings its payee bank back to 1.
TEST_F(Modalidade, BancoDoBrasilAoMostrarOEditor) {
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (1, 'Brasil', 'BB', 'CNAB 240')");
  // The row is stored with payee bank 104 although the credit in account is inside bank 1. It is
  // written by SQL because the form itself would correct it on the way in.
  exec(u("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,"
         " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO_FORNECEDOR, VALOR) VALUES (905, 1, 1, '01', 'Crédito em Conta Corrente', 104, 100)"));
  editor->reabreModalidades(false);
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  lista->Q_TituloPagar.edit();
  QString banco;
  {
    ScriptedMessages msgs;
    // The payee bank is read while the form is open and then the row is cancelled. The correction
    // happens when the form is shown, so the value has to be taken here; after the cancel the
    // column would be back to 104.
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
      banco = m.MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asString();
      m.MainTable->cancel();
    });
    zorda::data::Query* mq = &q();
    m.AlteraRegistro(mq);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(banco, QStringLiteral("1"));
  lista->Q_TituloPagar.cancel();
}

// Sicoob's payee bank must be registered; HSBC's favoured document gives an empty purpose "20".
TEST_F(Modalidade, BancoDoFornecedorSicoobEFinalidadeHsbc) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TDBEdit* banco = m.pagina(QStringLiteral("SICOOB"))->bancoFornecedor;
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 756}, {"CODIGO_BANCO_FORNECEDOR", 999}, {"BANCO_CREDITO", QStringLiteral("Velho")}});
  // The edit is bound to the row, so it already shows the unregistered 999. Its exit refuses it
  // with the box and an exception and also empties the old name "Velho", which would otherwise
  // stand beside a bank it does not belong to.
  ASSERT_EQ(banco->text(), QStringLiteral("999"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Banco do Fornecedor não Localizado! Por favor, verifique!"));
    EXPECT_ANY_THROW(banco->OnExit(banco));
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_TRUE(q().fieldByName(QStringLiteral("BANCO_CREDITO")).isNull());
  // With a registered bank the same exit is quiet and fills the name, which shows that the refusal
  // before left the row usable.
  q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(104);
  {
    ScriptedMessages msgs;
    banco->OnExit(banco);
    EXPECT_TRUE(msgs.messages.isEmpty());
  }
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("Caixa"));
  q().cancel();

  TDBEdit* documento = m.pagina(QStringLiteral("HSBC"))->cnpjFavorecido;
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 399}});
  q().fieldByName(QStringLiteral("FINALIDADE_DOC")).clear();
  // An empty purpose gets "20" when the favoured document is left. With 95 already chosen the exit
  // changes nothing, so the proposal never overrides a choice in this case.
  documento->OnExit(documento);
  EXPECT_EQ(q().fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("20"));
  q().fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("95"));
  documento->OnExit(documento);
  EXPECT_EQ(q().fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("95"));
  q().cancel();
}

// The older Bradesco and HSBC lists take no key; the other lists do.
TEST_F(Modalidade, ListasSemTecladoBradescoAntigoEHsbc) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 399}});
  // Chooses item 0, sends one key press straight to the list and reports "code before>index|code
  // after". sendEvent delivers at once and needs neither focus nor a visible window.
  auto tecla = [&](const char* pagina, int key, const QString& texto) {
    auto* l = static_cast<TDBComboBox*>(m.pagina(QLatin1String(pagina))->lista);
    l->setItemIndex(0);
    const QString antes = q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, texto);
    QApplication::sendEvent(l, &e);
    return antes + u'>' + QString::number(l->ItemIndex()) + u'|' + q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
  };
  // "01>0|01" means that neither the index nor the stored code moved, for an arrow key and for a
  // letter that could start a search. The ITAU list goes from 0 to 1 and from code 01 to 02 on the
  // same arrow, which shows that the event does arrive.
  EXPECT_EQ(tecla("HSBC", Qt::Key_Down, QString()), QStringLiteral("01>0|01"));
  EXPECT_EQ(tecla("BRADESCO", Qt::Key_Down, QString()), QStringLiteral("01>0|01"));
  EXPECT_EQ(tecla("HSBC", Qt::Key_E, QStringLiteral("E")), QStringLiteral("01>0|01"));
  EXPECT_EQ(tecla("ITAU", Qt::Key_Down, QString()), QStringLiteral("01>1|02"));
  q().cancel();
}

// The credit purpose items each code allows: Itaú 60 only "30", Bradesco CNAB 240 43 "03" and "09",
// Banco do Brasil's "20" but for 05; the items the codes do not manage keep their state.
TEST_F(Modalidade, ItensDeFinalidadePorCodigo) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // Lists the purpose values that stay enabled for a bank and code, in the order of the group. The
  // layout is set before AjustaTelaModalidade, which needs it to tell the two pages of bank 237
  // apart.
  auto ligados = [&](int banco, const char* pagina, const char* codigo) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", banco}, {"MODALIDADE_PAGAMENTO", QLatin1String(codigo)}});
    m.leiaute_pagfor = QStringLiteral("CNAB 240");
    m.AjustaTelaModalidade();
    TDBRadioGroup* f = m.pagina(QLatin1String(pagina))->finalidade;
    QStringList r;
    for (int i = 0; i < f->Values.size(); ++i)
      if (f->ItemEnabled(i))
        r << f->Values[i];
    q().cancel();
    return r.join(u',');
  };
  // The values 90 and 98 appear in all three results for bank 341 because these codes do not
  // manage them. What the code decides is the rest: 30 for code 60, 22 for code 16, and 10, 20, 40
  // and 80 for code 05.
  EXPECT_EQ(ligados(341, "ITAU", "60"), QStringLiteral("30,90,98"));
  EXPECT_EQ(ligados(341, "ITAU", "16"), QStringLiteral("22,90,98"));
  EXPECT_EQ(ligados(341, "ITAU", "05"), QStringLiteral("10,20,40,80,90,98"));
  EXPECT_EQ(ligados(237, "BRADESCO240", "43"), QStringLiteral("03,09,10,11,12,13,16,17,18,19"));
  EXPECT_EQ(ligados(237, "BRADESCO240", "25"), QStringLiteral("04,10,11,12,13,16,17,18,19"));
  // For bank 1 the two results differ in the leading 20 alone, which code 05 switches off. The 22
  // stands at the end because the items keep their place in the group and are not sorted by value.
  EXPECT_EQ(ligados(1, "BB", "05"), QStringLiteral("30,50,60,70,75,80,90,98,22"));
  EXPECT_EQ(ligados(1, "BB", "01"), QStringLiteral("20,30,50,60,70,75,80,90,98,22"));
}

// The purpose lists of Banco Real, Santander, Unibanco and HSBC with their stored texts; Unibanco's
// items and "TED Especial" by code; Banco Real's payee bank and account by code.
TEST_F(Modalidade, FinalidadesRealSantanderUnibancoHsbc) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // Writes the group as value=caption pairs in display order, so one comparison covers the stored
  // values, the captions and their sequence. A page without a purpose group gives an empty text
  // instead of a crash on the null pointer.
  auto textos = [&](const char* pagina) {
    TDBRadioGroup* f = m.pagina(QLatin1String(pagina))->finalidade;
    if (!f)
      return QString();
    QStringList r;
    for (int i = 0; i < f->Values.size(); ++i)
      r << f->Values[i] + u'=' + f->Items()[i];
    return r.join(u'|');
  };
  // Captions are compared character for character, including the blank after "Vendedores" in the
  // list of bank 33. That list also lacks the value 30 which this one has, so the lists cannot be
  // shared between the two banks.
  EXPECT_EQ(textos("REAL"), u("03=Bloqueto Eletrônico|10=Pagamento Dividendos|14=Consulta de Tributos a pagar|20=Pagamento Fornecedor|"
                              "22=Pagamento de Contas, Tributos e Impostos|29=Alegação do Sacado|30=Pagamento Salários|"
                              "50=Pagamento Sinistros Segurados|60=Pagamento Despesas Viajante em Trânsito|70=Pagamento Autorizado|"
                              "75=Pagamento Credenciados|80=Pagamento Representantes/Vendedores Autorizados|90=Pagamento Benefícios|"
                              "98=Pagamentos Diversos"));
  EXPECT_EQ(textos("SANTANDER"), u("03=Bloqueto Eletrônico|10=Pagamento Dividendos|14=Consulta de Tributos a Pagar|20=Pagamento Fornecedor|"
                                   "22=Pagamento de Contas, Tributos e Impostos|29=Alegação do Sacado|"
                                   "50=Pagamento Sinistros Segurados|60=Pagamento Despesas Viajante em Trânsito|70=Pagamento Autorizado|"
                                   "75=Pagamento Credenciados|80=Pagamento Representantes/Vendedores |90=Pagamento Benefícios|"
                                   "98=Pagamentos Diversos"));
  EXPECT_EQ(textos("UNIBANCO"), u("1=Pagamento Salários|2=Pagamento de Fornecedores|3=Pagamento de Terceiros|4=Seviços|7=Ordem de Pagamento|"
                                  "8=Cheque Administrativo"));
  EXPECT_TRUE(textos("HSBC").startsWith(u("10=Pagamento de Dividendos|20=Pagamento de Fornecedores|22=Paramento de Tributos de Impostos|")));
  EXPECT_TRUE(textos("HSBC").endsWith(u("|33=Pagamento de Férias|39=Pagamento Aposentadoria/Outras")));
  // Gives the enabled purposes and adds "|8" when the third item of the clearing group is enabled.
  // The bar keeps it apart from purpose 8: code 04 yields "7,8", two purposes, whereas code 01
  // yields "1,2,3,4|8".
  auto unibanco = [&](const char* codigo) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", QLatin1String(codigo)}});
    m.AjustaTelaModalidade();
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("UNIBANCO"));
    QStringList r;
    for (int i = 0; i < p.finalidade->Values.size(); ++i)
      if (p.finalidade->ItemEnabled(i))
        r << p.finalidade->Values[i];
    const QString s = r.join(u',') + (p.compensacao->ItemEnabled(2) ? QStringLiteral("|8") : QString());
    q().cancel();
    return s;
  };
  EXPECT_EQ(unibanco("01"), QStringLiteral("1,2,3,4|8"));
  EXPECT_EQ(unibanco("02"), QStringLiteral("1,2,3,4"));
  EXPECT_EQ(unibanco("04"), QStringLiteral("7,8"));
  EXPECT_EQ(unibanco("31"), QString());
  // Five flags, 1 for enabled: payee bank, its search button, then the account edits 0, 2 and 3.
  // For code 01 the bank is closed and the last three are open; for 02 the bank and the first
  // account edit are open; for 03 all five are.
  auto real = [&](const char* codigo) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 356}, {"MODALIDADE_PAGAMENTO", QLatin1String(codigo)}});
    m.AjustaTelaModalidade();
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("REAL"));
    QString s;
    for (QWidget* w : {static_cast<QWidget*>(p.bancoFornecedor), static_cast<QWidget*>(p.pesquisaBancoFornecedor),
                       static_cast<QWidget*>(p.contas[0]), static_cast<QWidget*>(p.contas[2]), static_cast<QWidget*>(p.contas[3])})
      s += w->isEnabled() ? u'1' : u'0';
    q().cancel();
    return s;
  };
  EXPECT_EQ(real("01"), QStringLiteral("00111"));
  EXPECT_EQ(real("02"), QStringLiteral("11100"));
  EXPECT_EQ(real("03"), QStringLiteral("11111"));
}

// HSBC's federal-tax collection stores purpose 95 with the list read-only; the older Bradesco credit
// empties the cheque's instruction.
TEST_F(Modalidade, HsbcTributosFederaisEInstrucaoBradesco) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 399}});
  auto* l = static_cast<TDBComboBox*>(m.pagina(QStringLiteral("HSBC"))->lista);
  TDBRadioGroup* f = m.pagina(QStringLiteral("HSBC"))->finalidade;
  // Item 5 is the federal-tax collection. It sets purpose 95 and locks the group, because another
  // purpose would not fit the code. Going back to item 0 must unlock it again, or the credit would
  // be stuck with a group that nobody can change.
  l->setItemIndex(5);
  EXPECT_EQ(q().fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("95"));
  EXPECT_TRUE(f->ReadOnly());
  l->setItemIndex(0);
  EXPECT_FALSE(f->ReadOnly());
  q().cancel();
  // The row carries an instruction that makes sense for the cheque. Item 1, the cheque, keeps it;
  // item 0, the credit, empties it. Choosing the cheque first proves that the text is lost through
  // the credit and not through any change of item.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}, {"INSTRUCAO", QStringLiteral("Nominal")}});
  m.leiaute_pagfor = QStringLiteral("CNAB 400");
  auto* b = static_cast<TDBComboBox*>(m.pagina(QStringLiteral("BRADESCO"))->lista);
  b->setItemIndex(1);
  EXPECT_EQ(q().fieldByName(QStringLiteral("INSTRUCAO")).asString(), QStringLiteral("Nominal"));
  b->setItemIndex(0);
  EXPECT_TRUE(q().fieldByName(QStringLiteral("INSTRUCAO")).isNull());
  q().cancel();
}

// The tax sub-page per bank and code: the panels shown, the period's caption and length, the
// reference number's enabling, Unibanco's GPS search.
TEST_F(Modalidade, SubPaginaDeTributoPorBancoECodigo) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // One line per bank and code: the panels that must be visible, the caption over the period, the
  // length limit of its edit and the state of the reference number. A length of 0 means that no
  // limit is compared, and it also leaves out the check of the favoured-party panels.
  const struct {
    int banco;
    const char *pagina, *codigo, *paineis, *exercicio;
    int tamanho;
    int referencia;  // -1 not on the page
  } casos[] = {
      {1, "BB", "21", "inscricao,periodo", "Exercício (MMAAAA) / N° Parcela", 0, -1},
      {1, "BB", "22", "divida,inscricao,outras,parcela,periodo", "Exercício (MMAAAA)", 0, -1},
      {33, "SANTANDER", "17", "outras,periodo,servico", "Exercício (\"MMAAAA\")", 0, 0},
      {33, "SANTANDER", "16", "outras,periodo,servico", "Exercício (\"DDMMAAAA\")", 0, 1},
      {356, "REAL", "22", "divida,inscricao,parcela,periodo,servico", "Exercício (\"MMAAAA\")", 0, 1},
      {409, "UNIBANCO", "07", "outras,periodo,servico,tipodoc", "Exercício (AAAAMM)", 0, 1},
      {409, "UNIBANCO", "05", "outras,periodo,receita,servico", "Exercício (AAAAMMDD)", 0, 0},
      {341, "ITAU", "16", "outras,pagamento,periodo,referencia,servico", "Exercício (DDMMAAAA)", 0, 1},
      {237, "BRADESCO240", "22", "divida,honorario,inscricao,parcela,periodo,servico", "Exercício (MMAAAA)", 0, 1},
      {41, "BANRISUL", "17", "periodo", "Exercício (MMAAAA)", 6, 1},
      {756, "SICOOB", "16", "pagamento,periodo,referencia", "Exercício (DDMMAAAA)", 8, 1},
      {637, "SOFISA", "25", "periodo", "Exercício (MMAAAA)", 6, 1},
  };
  for (const auto& c : casos) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", c.banco}, {"MODALIDADE_PAGAMENTO", QLatin1String(c.codigo)}});
    m.leiaute_pagfor = QStringLiteral("CNAB 240");
    m.AjustaTelaModalidade();
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QLatin1String(c.pagina));
    // The tax sub-page has the key 'T' on these pages. The tab is asked for through its index
    // because the page control keeps the visibility by position.
    TTabSheet* aba = p.sub.at('T');
    EXPECT_TRUE(p.subPaginas->isTabVisible(p.subPaginas->indexOf(aba))) << c.pagina << " " << c.codigo;
    // isHidden is used here and not isVisible: the form is not shown in this test, so isVisible
    // would be false for all panels, while isHidden reports what the code itself has hidden. The
    // names are collected in the order of the container and the expected lists are alphabetical to
    // match it.
    QStringList mostrados;
    for (const auto& [chave, pnl] : p.paineisTributo)
      if (!pnl->isHidden())
        mostrados << chave;
    EXPECT_EQ(mostrados.join(u','), QLatin1String(c.paineis)) << c.pagina << " " << c.codigo;
    EXPECT_EQ(p.lblExercicio->text(), u(c.exercicio)) << c.pagina << " " << c.codigo;
    if (c.tamanho) {
      EXPECT_EQ(p.edtExercicio->maxLength(), c.tamanho) << c.pagina << " " << c.codigo;
    }
    if (c.tamanho) {  // the view-driven pages: no favoured party for a tax
      EXPECT_TRUE(p.pnlFavorecido->isHidden() && p.pnlDocumento->isHidden()) << c.pagina << " " << c.codigo;
    }
    // The page without the reference edit is marked -1 and skipped. For the others the pointer is
    // asserted first, then the enabled state is compared: at bank 33 it is off for code 17 and on
    // for 16.
    if (c.referencia >= 0) {
      ASSERT_NE(p.edtReferencia, nullptr) << c.pagina;
      EXPECT_EQ(p.edtReferencia->isEnabled(), c.referencia == 1) << c.pagina << " " << c.codigo;
    }
    q().cancel();
  }
  // Unibanco's GPS search buttons stand beside the revenue code and the document type for 07 only.
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& unb = *m.pagina(QStringLiteral("UNIBANCO"));
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", QStringLiteral("07")}});
  m.AjustaTelaModalidade();
  EXPECT_FALSE(unb.ctl<TSpeedButton>(QStringLiteral("psqTipoDocUnb"))->isHidden());
  // The second call with the same code must leave the button visible: the arrangement is repeated
  // whenever the page is refreshed and may not act as a toggle. Changing to code 06 and arranging
  // again then hides it.
  m.AjustaTelaModalidade();
  q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setValue(QStringLiteral("06"));
  m.AjustaTelaModalidade();
  EXPECT_TRUE(unb.ctl<TSpeedButton>(QStringLiteral("psqTipoDocUnb"))->isHidden());
  q().cancel();
  // Banco Real's IPVA instalment: every code but 27.
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& real = *m.pagina(QStringLiteral("REAL"));
  for (const char* codigo : {"25", "27"}) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 356}, {"MODALIDADE_PAGAMENTO", QLatin1String(codigo)}});
    m.AjustaTelaModalidade();
    EXPECT_TRUE(real.subPaginas->isTabVisible(real.subPaginas->indexOf(real.sub.at('V'))));
    // The sub-page is the same for 25 and 27; the panel for the instalment is what differs, and it
    // is hidden for 27 alone of these two codes.
    EXPECT_EQ(real.ctl<TPanel>(QStringLiteral("pnlParcelaIpva_REAL"))->isHidden(), QLatin1String(codigo) == u"27");
    q().cancel();
  }
}

// The older Bradesco page: the sub-page and caption per code, the amount's editing, the DOC/TED kind
// choosing the purpose list, the exits' defaults, the DDA detail for a payee bank other than 237.
TEST_F(Modalidade, BradescoAntigoDocTedChequeTerceiroEDda) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("BRADESCO"));
  auto* l = static_cast<TDBComboBox*>(p.lista);
  // Returns the caption of the first visible sub-page, or an empty text when none is. Captions are
  // compared instead of letters because several codes share one sub-page and change its caption.
  auto aba = [&p]() {
    for (const auto& [letra, a] : p.sub)
      if (p.subPaginas->isTabVisible(p.subPaginas->indexOf(a)))
        return a->Caption();
    return QString();
  };
  const struct {
    int item;
    const char *codigo, *aba;
    bool valorSomenteLeitura;
  } casos[] = {{0, "01", "Crédito em Conta Corrente", false},
               {1, "02", "Cheque OP", true},
               {2, "03", "DOC - Documento de Ordem de Crédito", false},
               {3, "05", "Crédito em Conta Corrente Real Time", false},
               {4, "07", "TED CIP", true},
               {5, "08", "TED STR", false},
               {6, "31", "Título de Terceiro", true},
               {7, "30", "Rastreamento de Titulos (DDA)", false}};
  // Each item starts from a new row, so effects of the former choice cannot help it. The amount is
  // read-only for 02, 07 and 31 and open for the others; item 4, the TED of code 07, also sets
  // CAMPO_LIVRE to "C", the transfer kind.
  for (const auto& c : casos) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}});
    m.leiaute_pagfor = QStringLiteral("CNAB 400");
    l->setItemIndex(c.item);
    EXPECT_EQ(q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QLatin1String(c.codigo));
    EXPECT_EQ(aba(), u(c.aba)) << c.codigo;
    EXPECT_EQ(m.DBEdit1->ReadOnly(), c.valorSomenteLeitura) << c.codigo;
    if (c.item == 4) {
      EXPECT_EQ(q().fieldByName(QStringLiteral("CAMPO_LIVRE")).asString(), QStringLiteral("C"));
    }
    q().cancel();
  }
  // Real time shows the balance time and hides the document type; the credit the reverse.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}});
  // Two panels take turns: the time of the balance query for the real-time credit, the document
  // type for the ordinary one. The ordinary credit also proposes document type 05.
  l->setItemIndex(3);
  EXPECT_FALSE(p.ctl<TPanel>(QStringLiteral("pnlHoraConsultaSaldo_BRADESCO"))->isHidden());
  EXPECT_TRUE(p.ctl<TPanel>(QStringLiteral("pnlTipoDocumento_BRADESCO"))->isHidden());
  l->setItemIndex(0);
  EXPECT_TRUE(p.ctl<TPanel>(QStringLiteral("pnlHoraConsultaSaldo_BRADESCO"))->isHidden());
  EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("05"));
  // DOC of kind "D" offers the short purpose list; the exits default the purpose, account type and kind.
  l->setItemIndex(2);
  auto* tipo = p.ctl<TDBRadioGroup>(QStringLiteral("rgTipoDocTed"));
  // chooseItem acts like a click on the second kind and stores "D". Two purpose groups exist side
  // by side, and exactly one of them is shown; the one for kind D has two items, a credit in
  // account and a judicial deposit.
  tipo->chooseItem(1);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CAMPO_LIVRE")).asString(), QStringLiteral("D"));
  EXPECT_TRUE(p.ctl<QWidget>(QStringLiteral("rgFinalidadeDoc"))->isHidden());
  EXPECT_FALSE(p.ctl<QWidget>(QStringLiteral("rgFinalidadeDocMesmaTitularidade"))->isHidden());
  EXPECT_EQ(p.ctl<TDBRadioGroup>(QStringLiteral("rgFinalidadeDocMesmaTitularidade"))->Items(),
            QStringList({u("Crédito em Conta Corrente"), u("DOC para Depósito Judicial")}));
  // Leaving the kind with an empty purpose proposes "1". The following exits are called with a
  // null sender, so they must not rely on it: the account type "2" becomes "01", and an unknown
  // kind "X" becomes "C".
  q().fieldByName(QStringLiteral("FINALIDADE_DOC")).clear();
  m.rgTipoDocTedExit(tipo);
  EXPECT_EQ(q().fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("1"));
  q().fieldByName(QStringLiteral("TIPO_CONTA")).setValue(QStringLiteral("2"));
  m.FinalidadeBradescoExit(nullptr);
  EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_CONTA")).asString(), QStringLiteral("01"));
  q().fieldByName(QStringLiteral("CAMPO_LIVRE")).setValue(QStringLiteral("X"));
  m.HoraConsultaSaldoDocExit(nullptr);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CAMPO_LIVRE")).asString(), QStringLiteral("C"));
  // Chooses D and then the first kind, so the long purpose list has to come back after having been
  // replaced. Testing the first kind alone would not show the way back.
  tipo->chooseItem(1);
  tipo->chooseItem(0);
  EXPECT_FALSE(p.ctl<QWidget>(QStringLiteral("rgFinalidadeDoc"))->isHidden());
  q().cancel();
  // DDA: the detail panel only for a payee bank set and not 237.
  for (const auto& [banco, visivel] : {std::pair<int, bool>{237, false}, {341, true}, {0, false}}) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}});
    // The 0 of the case table is turned into a null QVariant, so the third case is a row without a
    // payee bank and not one with bank 0. Choosing item 7 then shows the panel for 341 and hides
    // it for 237 and for none.
    q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(banco ? QVariant(banco) : QVariant());
    l->setItemIndex(7);
    EXPECT_EQ(!p.ctl<TPanel>(QStringLiteral("pnlDetalheDDA"))->isHidden(), visivel) << banco;
    q().cancel();
  }
}

// HSBC: the credit sub-page's caption and editable account fields per code, the INSS payment code
// only for the federal-tax collection, looked up quietly.
TEST_F(Modalidade, HsbcLegendasContasECodigoInss) {
  exec(u("INSERT INTO ZORDA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) VALUES (7, 2100, 'Empresas em Geral CNPJ')"));
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("HSBC"));
  auto* l = static_cast<TDBComboBox*>(p.lista);
  const struct {
    int item;
    const char *aba, *contas;  // branch, digit, account, digit: 1 editable
    bool inss;
  } casos[] = {{0, "Crédito em Conta Corrente", "1111", false},
               {1, "Crédito Administrativo", "1100", false},
               {3, "Crédito em Conta Poupança", "0011", false},
               {4, "Emissão de Cheque Salário", "0000", false},
               {5, "Arrecadação de Tributos Federeais", "0000", true}};
  for (const auto& c : casos) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 399}});
    // The payee bank proposed from the supplier is removed, so that choosing a code has to supply
    // 399. Bank 399 is not registered at this point of the test; the number is filled all the
    // same, the name needs the record.
    q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).clear();
    l->setItemIndex(c.item);
    EXPECT_EQ(p.sub.at('C')->Caption(), u(c.aba));
    // One character per account edit, 1 for editable, in the order branch, digit, account, digit.
    // "1100" for the administrative credit therefore means that the branch can be typed and the
    // account cannot, and "0011" for savings the reverse.
    QString contas;
    for (TDBEdit* e : p.contas)
      contas += e->ReadOnly() ? u'0' : u'1';
    EXPECT_EQ(contas, QLatin1String(c.contas)) << c.aba;
    EXPECT_EQ(!p.ctl<TPanel>(QStringLiteral("pnlCodigoPagamentoINSS"))->isHidden(), c.inss) << c.aba;
    EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 399) << c.aba;
    q().cancel();
  }
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 399}});
  l->setItemIndex(5);
  // The user types the code 2100; the exit finds the parameter and fills its description and its
  // id 7, which is the column that links the row to the parameter.
  q().fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(2100);
  m.DBEdit11Exit(nullptr);
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).asString(), QStringLiteral("Empresas em Geral CNPJ"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).asInteger(), 7);
  // A code without parameter: no message, the row as it was.
  {
    ScriptedMessages msgs;
    // On this page an unknown code is passed over without a box, and the id 7 found before
    // remains. CodigoPagamentoExit, used by the tax pages, behaves differently: it shows a message
    // and empties both columns.
    q().fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(9999);
    m.DBEdit11Exit(nullptr);
    EXPECT_TRUE(msgs.messages.isEmpty());
  }
  EXPECT_EQ(q().fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).asInteger(), 7);
  // ... but the description of the former code is not shown for it.
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).asString(), QString());
  // Any other code empties the INSS code and hides it.
  l->setItemIndex(0);
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).isNull());
  EXPECT_TRUE(q().fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).isNull());
  EXPECT_TRUE(p.ctl<TPanel>(QStringLiteral("pnlCodigoPagamentoINSS"))->isHidden());
  // HSBC's own titles: the title's payee bank 399 with its name; the titles of other banks: the caption.
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (399, 'HSBC Bank')");
  // The bank is registered just before, so choosing the bank's own titles can now fill the name
  // besides the number. Item 7, titles of other banks, empties the payee bank, since 399 would be
  // wrong there.
  l->setItemIndex(6);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 399);
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("HSBC Bank"));
  l->setItemIndex(7);
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isNull());
  EXPECT_EQ(p.sub.at('L')->Caption(), u("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
  q().cancel();
}

// The older Bradesco "Título de Terceiro" page shown for a row with a payee bank: the bank's name and
// its default bar-code layout, as leaving the bank edit gives them; a row whose bank is the one it
// was read with keeps its layout.
TEST_F(Modalidade, TituloDeTerceiroMostraOBancoESeuLeiauteDeCodigoDeBarras) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  exec("INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (5, 341, 'Boleto Itaú', 1)");
  exec("INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (6, 341, 'Outro', 0)");
  auto* l = static_cast<TDBComboBox*>(m.pagina(QStringLiteral("BRADESCO"))->lista);
  // The payee bank 341 is in the row before the item is chosen, so showing the page has to do the
  // work of leaving the bank edit. Of the two layouts of that bank, 5 is marked as the default and
  // is the one proposed.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}, {"CODIGO_BANCO_FORNECEDOR", 341}});
  m.leiaute_pagfor = QStringLiteral("CNAB 400");
  l->setItemIndex(6);
  EXPECT_EQ(q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString(), QStringLiteral("31"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("Itau"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asInteger(), 5);
  // The user's own choice of layout stays when the page is shown again for the same bank.
  q().fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(6);
  l->setItemIndex(0);
  l->setItemIndex(6);
  EXPECT_EQ(q().fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asInteger(), 6);
  q().cancel();
}

// HSBC's credit codes with no payee bank: bank 399, and its name shown as on leaving the bank edit.
TEST_F(Modalidade, HsbcCreditoSemBancoTomaOBancoESeuNome) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (399, 'HSBC Bank')");
  auto* l = static_cast<TDBComboBox*>(m.pagina(QStringLiteral("HSBC"))->lista);
  // Items 0, 1, 3, 4 and 5 are those that take the bank itself as payee bank. Number and name are
  // both emptied first, so neither can be a remainder of the supplier's proposal.
  for (int item : {0, 1, 3, 4, 5}) {
    novaLinha({{"CODIGO_BANCO_MODALIDADE", 399}});
    q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).clear();
    q().fieldByName(QStringLiteral("BANCO_CREDITO")).clear();
    l->setItemIndex(item);
    EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 399) << item;
    EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("HSBC Bank")) << item;
    q().cancel();
  }
  // A payee bank already chosen stays, with the name it had.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 399}, {"CODIGO_BANCO_FORNECEDOR", 104}, {"BANCO_CREDITO", QStringLiteral("Caixa")}});
  l->setItemIndex(0);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 104);
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("Caixa"));
  q().cancel();
}

// Banco do Brasil's FGTS bill: the box only for 11; ticked on a new row it sets the contributor type,
// shows the tax tab beside the title and the FGTS panel; unticked, the purpose 98.
TEST_F(Modalidade, PagamentoDeFgtsBancoDoBrasil) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("BB"));
  auto* caixa = p.ctl<TDBCheckBox>(QStringLiteral("ckbPagamentoFGTS_BB"));
  // Collects the letters of the visible sub-pages, so "LT" means that the title and the tax
  // sub-pages are both shown. Unlike with the other codes, here two tabs can be visible at once.
  auto abas = [&p]() {
    QString r;
    for (const auto& [letra, a] : p.sub)
      if (p.subPaginas->isTabVisible(p.subPaginas->indexOf(a)))
        r += QLatin1Char(letra);
    return r;
  };
  // The FGTS column is set to 0 so that the box starts unticked; the clicks below toggle it, and
  // an undefined start would turn their meaning around.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", QStringLiteral("01")}, {"PAGAMENTO_FGTS", 0}});
  m.AjustaTelaModalidade();
  EXPECT_TRUE(caixa->isHidden());
  static_cast<TDBComboBox*>(p.lista)->setItemIndex(8);  // "Pagamento de Contas e Tributos com Código de Barras"
  EXPECT_FALSE(caixa->isHidden());
  EXPECT_EQ(abas(), QStringLiteral("L"));
  EXPECT_TRUE(p.ctl<TPanel>(QStringLiteral("pnlFGTS_BB"))->isHidden());
  // The click writes 1 through the bound column and runs the effects: contributor type 2, the
  // second tab and the FGTS panel. The second click takes the tabs back and replaces purpose 22 by
  // 98, so a purpose chosen for the FGTS does not stay on an ordinary bill.
  caixa->click();
  EXPECT_EQ(q().fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asInteger(), 1);
  EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_CONTRIBUINTE")).asString(), QStringLiteral("2"));
  EXPECT_EQ(abas(), QStringLiteral("LT"));
  EXPECT_FALSE(p.ctl<TPanel>(QStringLiteral("pnlFGTS_BB"))->isHidden());
  q().fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("22"));
  caixa->click();
  EXPECT_EQ(abas(), QStringLiteral("L"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("98"));
  // The title purpose list only for the bill (not for 30 and 31); the credit purposes hidden for the salary card.
  auto* titulo = p.ctl<TDBRadioGroup>(QStringLiteral("rgFinalidadeTitulo_BB"));
  // Besides the credit purposes the page has a purpose group for titles, usable for the bill and
  // not for code 30. The number in each setItemIndex is the position in the list, the code behind
  // it is named at the end of the line.
  EXPECT_TRUE(titulo->isEnabled());
  static_cast<TDBComboBox*>(p.lista)->setItemIndex(6);  // 30
  EXPECT_FALSE(titulo->isEnabled());
  EXPECT_TRUE(caixa->isHidden());
  static_cast<TDBComboBox*>(p.lista)->setItemIndex(3);  // 04
  EXPECT_TRUE(p.finalidade->isHidden());
  static_cast<TDBComboBox*>(p.lista)->setItemIndex(0);
  EXPECT_FALSE(p.finalidade->isHidden());
  q().cancel();
}

// Banco do Brasil's and Banco Real's bill shows the favoured name only: a new row takes the
// supplier's name, no document.
TEST_F(Modalidade, ContaComCodigoDeBarrasSoComNomeDoFavorecido) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // Banks 1 and 356 are not registered in this test, which works because AjustaTelaModalidade goes
  // by the number in the row and the bank's exit is not run. The FGTS column is 0, so bank 1 gets
  // the plain bill.
  for (const auto& [banco, pagina] : {std::pair{1, "BB"}, std::pair{356, "REAL"}}) {
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QLatin1String(pagina));
    novaLinha({{"CODIGO_BANCO_MODALIDADE", banco}, {"MODALIDADE_PAGAMENTO", QStringLiteral("11")}, {"PAGAMENTO_FGTS", 0}});
    m.AjustaTelaModalidade();
    EXPECT_FALSE(p.pnlFavorecido->isHidden()) << pagina;
    EXPECT_TRUE(p.pnlDocumento->isHidden()) << pagina;
    // The proposal follows the panels: what the page does not show is not filled. The bill shows
    // the name alone and takes no document, so the user does not store a document he never saw;
    // code 31 shows both and takes both.
    EXPECT_EQ(q().fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString(), QStringLiteral("Fornecedor Ativo")) << pagina;
    EXPECT_TRUE(q().fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString().isEmpty()) << pagina;
    q().cancel();
    // A title code shows both and takes both.
    novaLinha({{"CODIGO_BANCO_MODALIDADE", banco}, {"MODALIDADE_PAGAMENTO", QStringLiteral("31")}});
    m.AjustaTelaModalidade();
    EXPECT_FALSE(p.pnlDocumento->isHidden()) << pagina;
    EXPECT_EQ(q().fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString(), QStringLiteral("11222333000181")) << pagina;
    q().cancel();
  }
}

// Santander's captions, account-type and observation panels; Citibank's branch; Itaú's payer panel
// and title purposes.
TEST_F(Modalidade, SantanderCitibankEItauPorCodigo) {
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET OBSERVACAO_PAGFOR = 'Pagar no dia' WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  // The observation is changed in the table, so the title is closed and opened again before the
  // form reads it from the header. The memo on the page of bank 33 shows this text.
  lista->Q_TituloPagar.close();
  abre(0, 1);
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& s = *m.pagina(QStringLiteral("SANTANDER"));
  auto* l = static_cast<TDBComboBox*>(s.lista);
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 33}});
  {
    // A script without expectations catches whatever box the choice raises, so the test can go on;
    // its content is not compared here. The account credit of this bank with its box is covered by
    // the test of the bank's page.
    ScriptedMessages msgs;
    l->setItemIndex(1);  // 03
  }
  EXPECT_FALSE(s.ctl<TPanel>(QStringLiteral("pnlTipoContaSantander"))->isHidden());
  EXPECT_FALSE(s.ctl<TPanel>(QStringLiteral("pnlObservacaoSantander"))->isHidden());
  EXPECT_EQ(s.ctl<TMemo>(QStringLiteral("memoObservacaoSantander"))->toPlainText(), QStringLiteral("Pagar no dia"));
  EXPECT_EQ(s.sub.at('C')->Caption(), u("Transferências para outros bancos (DOC, TED CIP e TED STR)"));
  {
    ScriptedMessages msgs;
    // The same sub-page letters get captions that depend on the code: C names the transfers for
    // 03, T names the tax for 16. The observation and account-type panels come and go with the
    // code and must both be gone for 35.
    l->setItemIndex(5);  // 16
  }
  EXPECT_TRUE(s.ctl<TPanel>(QStringLiteral("pnlObservacaoSantander"))->isHidden());
  EXPECT_EQ(s.sub.at('T')->Caption(), u("Tributos e Impostos SEM código de barras - Tributo - DARF Normal"));
  {
    ScriptedMessages msgs;
    l->setItemIndex(17);  // 35
  }
  EXPECT_TRUE(s.ctl<TPanel>(QStringLiteral("pnlTipoContaSantander"))->isHidden());
  EXPECT_TRUE(s.ctl<TPanel>(QStringLiteral("pnlObservacaoSantander"))->isHidden());
  q().cancel();

  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& c = *m.pagina(QStringLiteral("CITIBANK"));
  // The row arrives with branch "003". Item 2 shows the branch panel and must not empty the value
  // on the way; item 0 has no use for the branch and hides the panel.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 745}, {"CODIGO_FILIAL", QStringLiteral("003")}});
  static_cast<TDBComboBox*>(c.lista)->setItemIndex(2);  // 073
  EXPECT_FALSE(c.ctl<TPanel>(QStringLiteral("pnlFilialCitiBank"))->isHidden());
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_FILIAL")).asString(), QStringLiteral("003"));
  static_cast<TDBComboBox*>(c.lista)->setItemIndex(0);  // 071
  EXPECT_TRUE(c.ctl<TPanel>(QStringLiteral("pnlFilialCitiBank"))->isHidden());
  q().cancel();

  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& i = *m.pagina(QStringLiteral("ITAU"));
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 341}});
  m.leiaute_pagfor = QStringLiteral("CNAB 240");
  auto* li = static_cast<TDBComboBox*>(i.lista);
  li->setItemIndex(16);  // 30
  EXPECT_FALSE(i.ctl<TPanel>(QStringLiteral("pnlPagadorItau"))->isHidden());
  auto* f = i.ctl<TDBRadioGroup>(QStringLiteral("rgFinalidadeTitulo_ITAU"));
  // Items 0 and 2 of the title purposes stand for 20 and 22. A title of code 30 is paid to a
  // supplier, so 20 is offered; the bill of code 19 turns the two around and loses the payer panel
  // as well.
  EXPECT_TRUE(f->ItemEnabled(0));   // 20
  EXPECT_FALSE(f->ItemEnabled(2));  // 22
  li->setItemIndex(11);             // 19
  EXPECT_TRUE(i.ctl<TPanel>(QStringLiteral("pnlPagadorItau"))->isHidden());
  EXPECT_FALSE(f->ItemEnabled(0));
  EXPECT_TRUE(f->ItemEnabled(2));
  q().cancel();
}

// The view-driven pages offer the purpose, service-type complement and TED purpose rows of their
// bank's views; a bar-code bill's clear buttons empty the code and the line.
TEST_F(Modalidade, ListasDasViewsEBotoesDeLimpar) {
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (41, 'Banrisul', 'BAN', 'CNAB 240')");
  for (const char* sql : {"INSERT INTO ZORDA_FIN.LISTA_PAGAMENTO_BANCO (CODIGO_BANCO, LISTA, CODIGO, DESCRICAO) VALUES (41, 'FINALIDADE_DOC', '20', 'Fornecedores')",
                          "INSERT INTO ZORDA_FIN.LISTA_PAGAMENTO_BANCO (CODIGO_BANCO, LISTA, CODIGO, DESCRICAO) VALUES (41, 'FINALIDADE_DOC', '30', 'Salarios')",
                          "INSERT INTO ZORDA_FIN.LISTA_PAGAMENTO_BANCO (CODIGO_BANCO, LISTA, CODIGO, DESCRICAO) VALUES (637, 'FINALIDADE_DOC', '99', 'Outro banco')",
                          "INSERT INTO ZORDA_FIN.LISTA_PAGAMENTO_BANCO (CODIGO_BANCO, LISTA, CODIGO, DESCRICAO) VALUES (41, 'COMP_TIPO_SERVICO', '01', 'Credito')",
                          "INSERT INTO ZORDA_FIN.LISTA_PAGAMENTO_BANCO (CODIGO_BANCO, LISTA, CODIGO, DESCRICAO) VALUES (41, 'FINALIDADE_TED', '5', 'Pagamento')",
                          "INSERT INTO ZORDA_FIN.MODALIDADE_PAGAMENTO_BANCO (CODIGO_BANCO, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE) VALUES (41, '11', 'Contas')"})
    exec(sql);
  // The lists were filled beforehand with one row of bank 637 among those of bank 41. The purposes
  // shown next must be the two of bank 41, so a list that ignored the bank would show a third
  // entry.
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("BANRISUL"));
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", QStringLiteral("01")}});
  // MostraTabBanco opens the lists for the row's bank, and the lookups are empty of them before.
  // The new row's purpose 20 then appears by its description, "Fornecedores", without any choice.
  m.MostraTabBanco();
  EXPECT_EQ(p.ctl<TDBLookupComboBox>(QStringLiteral("cmbFinalidadeDoc_BANRISUL"))->Items(), QStringList({QStringLiteral("Fornecedores"), QStringLiteral("Salarios")}));
  EXPECT_EQ(p.ctl<TDBLookupComboBox>(QStringLiteral("cmbCompTipoServico_BANRISUL"))->Items(), QStringList({QStringLiteral("Credito")}));
  EXPECT_EQ(p.ctl<TDBLookupComboBox>(QStringLiteral("cmbFinalidadeTed_BANRISUL"))->Items(), QStringList({QStringLiteral("Pagamento")}));
  // The new row's defaults show in the lists.
  EXPECT_EQ(p.ctl<TDBLookupComboBox>(QStringLiteral("cmbFinalidadeDoc_BANRISUL"))->Text(), QStringLiteral("Fornecedores"));
  // The lookup stores the key and shows the description, so 30 goes into the row. setKeyValue
  // stands for the user's choice here.
  p.ctl<TDBLookupComboBox>(QStringLiteral("cmbFinalidadeDoc_BANRISUL"))->setKeyValue(QStringLiteral("30"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("FINALIDADE_DOC")).asString(), QStringLiteral("30"));
  q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setValue(QStringLiteral("11"));
  m.AjustaTelaModalidade();
  EXPECT_TRUE(p.subPaginas->isTabVisible(p.subPaginas->indexOf(p.sub.at('B'))));
  q().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).setValue(QStringLiteral("83690000000667800481001809756573300209324121"));
  q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).setValue(QStringLiteral("836200000005667800481000180975657313001589636081"));
  // Two buttons, two columns: the first empties the bar code in the row and in its edit, and the
  // typeable line is emptied by its own button. Blocks take 12 characters, eleven digits and a
  // check digit, so four of them hold the line of 48.
  p.ctl<TSpeedButton>(QStringLiteral("SpeedButton39"))->Click();
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).isNull());
  EXPECT_EQ(p.ctl<TDBEdit>(QStringLiteral("EdtCodBarraBanrisulCtaTriComCodigoBarra"))->text(), QString());
  p.ctl<TSpeedButton>(QStringLiteral("btnBanrisulCodBrrasLimpaLinhaDigitavel"))->Click();
  EXPECT_TRUE(q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).isNull());
  EXPECT_EQ(p.ctl<TDBEdit>(QStringLiteral("EdtLinDig1BanrisulCtaTriComCodigoBarra"))->maxLength(), 12);
  q().cancel();
}

// Showing the editor: every boleto bar code emptied and its layout back on "Código de Barra"; a stored
// HSBC row on its code's sub-page and caption.
TEST_F(Modalidade, AoMostrarCodigosDeBarraEPaginaHsbc) {
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (399, 'HSBC', 'HSBC', 'CNAB 240')");
  exec(u("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,"
         " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR) VALUES (906, 1, 399, '31', 'Liquidação de Títulos em Carteira em outros Bancos', 100)"));
  exec(u("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,"
         " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR) VALUES (907, 1, 399, '34', 'Arrecadação de Tributos Federais', 100)"));
  editor->reabreModalidades(false);
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& bb = *m.pagina(QStringLiteral("BB"));
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& h = *m.pagina(QStringLiteral("HSBC"));
  // The controls of bank 1 are filled although the rows opened below belong to 399. Showing the
  // form has to reset the boleto controls of all pages, or a code from an earlier title would
  // still be there when the user changes the bank.
  bb.ctl<TEdit>(QStringLiteral("edtCodBarBB"))->setText(QStringLiteral("00190000090114971860168524522114675860000102656"));
  bb.ctl<TRadioGroup>(QStringLiteral("rgTipoLayoutBB"))->setItemIndex(1);
  lista->Q_TituloPagar.edit();
  auto abre = [&](int id) {
    QString r;
    // Moves the cursor to the row with the wanted key, since AlteraRegistro edits the current row.
    // The loop stops on that row and so leaves the cursor there for the call. The name of this
    // helper hides the fixture's own.
    for (q().first(); !q().eof(); q().next())
      if (q().fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asInteger() == id)
        break;
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
      // Builds one text: captions of the visible sub-pages, "|INSS" when that panel is shown, then
      // the bar code, the layout index and its label. For row 906 the empty bar code stands
      // between two bars, which gives "||0|" in the expected text; row 907 adds "|INSS" before it.
      for (const auto& [letra, a] : h.sub)
        if (h.subPaginas->isTabVisible(h.subPaginas->indexOf(a)))
          r += a->Caption();
      r += h.ctl<TPanel>(QStringLiteral("pnlCodigoPagamentoINSS"))->isHidden() ? QString() : QStringLiteral("|INSS");
      r += u'|' + bb.ctl<TEdit>(QStringLiteral("edtCodBarBB"))->text() + u'|' +
           QString::number(bb.ctl<TRadioGroup>(QStringLiteral("rgTipoLayoutBB"))->ItemIndex()) + u'|' +
           bb.ctl<TLabel>(QStringLiteral("lblCodBar_BB"))->text();
      m.MainTable->cancel();
    });
    zorda::data::Query* mq = &q();
    m.AlteraRegistro(mq);
    EXPECT_EQ(msgs.verify(), QString());
    return r;
  };
  EXPECT_EQ(abre(906), u("Liquidação de Títulos em Carteira em outros Bancos||0|Código de Barra"));
  EXPECT_EQ(abre(907), u("Arrecadação de Tributos Federeais|INSS||0|Código de Barra"));
  lista->Q_TituloPagar.cancel();
}

// The workstation's bar-code reader over a pseudo-terminal: the station's row opens the port mapped to
// COM7 with its settings; a code read with blanks and the line end arrives trimmed in the edit of the
// modality's bank and modality (Santander: titles for 30, bills for 11) without a check or a cut; a bank
// without a bar-code edit drops it with the message; a port without a device gives the two-line message.
TEST_F(Modalidade, LeitorDeCodigoDeBarrasDaEstacao) {
  exec(u("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, CODIGO_BANCO_MODALIDADE,"
         " MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR) VALUES (931, 1, 33, '30', 'Liquidação de Títulos do Próprio Banco', 100)"));
  editor->reabreModalidades(false);
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  // A pseudo-terminal stands in for the reader: the test writes to the master end, and the program
  // opens the slave end by its device name as if it were a serial port. Both descriptors stay open
  // until the form has closed.
  int mestre = -1, escravo = -1;
  char nome[128] = {0};
  ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
  // Maps the port name COM7 of the station's record to the device of the pseudo-terminal. The
  // variable must be set before the form opens, because that is when the reader is connected.
  qputenv("ZORDA_LEITOR_COM7", nome);
  // The settings are looked up for this workstation and company, so the record is written with the
  // name in capitals and the current company's code. All values differ from common defaults, so
  // the checks below show that they were read and not assumed.
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR,"
                      " BITS_PARADA_LEITOR, PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES ('%1', %2, 'COM7', 14400, 7, '2', 'par', 'Hardware')")
           .arg(zorda::rotinas::RetornaNomeEstacao().toUpper(), zorda::framework::RetornaEmpresa().toString()));
  // Writes the bytes and then lets the event loop run until the edit has text or the time is over,
  // since serial data arrives through events. The edit must be empty at the start: an old text
  // would end the wait at once and be returned as the new code.
  auto le = [&](const QByteArray& bytes, QLineEdit* campo, int espera = 5000) {
    EXPECT_EQ(::write(mestre, bytes.constData(), size_t(bytes.size())), bytes.size());
    QElapsedTimer t;
    t.start();
    while (campo->text().isEmpty() && t.elapsed() < espera)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return campo->text();
  };
  lista->Q_TituloPagar.edit();
  // An empty loop body: the condition itself stops on row 931 and leaves the cursor there. The
  // end-of-data test comes first, so that no field is read after the last row.
  for (q().first(); !q().eof() && q().fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asInteger() != 931; q().next()) {
  }
  QStringList vistos;
  // What a reader light of a page shows: the colour drawn at its middle, lit (green) or dark.
  auto luz = [&m](const char* pagina, const char* led) {
    auto* l = m.pagina(QLatin1String(pagina))->ctl<zorda::finance::leitor::TComLed>(QLatin1String(led));
    if (!l)
      return QStringLiteral("sem luz");
    const QImage img = l->grab().toImage();
    const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
    return QStringLiteral("%1 %2").arg(l->State() ? QStringLiteral("acesa") : QStringLiteral("apagada"),
                                       c == QColor(0x00, 0xC8, 0x00) ? QStringLiteral("verde") : c.name());
  };
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& s = *m.pagina(QStringLiteral("SANTANDER"));
    ASSERT_TRUE(m.ComPortLeitor && m.ComPortLeitor->aberto());
    // Every page's light is lit while the port is connected: Santander's titles and bills, Sicoob's.
    EXPECT_EQ(luz("SANTANDER", "ComLed8"), QStringLiteral("acesa verde"));
    EXPECT_EQ(luz("SANTANDER", "ComLed11"), QStringLiteral("acesa verde"));
    EXPECT_EQ(luz("SICOOB", "ComLedCtoSicoob"), QStringLiteral("acesa verde"));
    EXPECT_EQ(luz("BRADESCO", "ComLed1"), QStringLiteral("acesa verde"));
    const zorda::finance::leitor::ConfiguracaoPorta& c = m.ComPortLeitor->configuracao;
    EXPECT_EQ(c.velocidade, 14400);
    EXPECT_EQ(c.bitsDados, QSerialPort::Data7);
    EXPECT_EQ(c.bitsParada, QSerialPort::TwoStop);
    EXPECT_EQ(c.paridade, QSerialPort::SpaceParity);  // the parity text is compared as stored
    EXPECT_EQ(c.fluxo, QSerialPort::HardwareControl);
    vistos << s.ctl<TLabel>(QStringLiteral("lblLeitor_SANTANDER"))->text();
    auto* titulos = s.ctl<QLineEdit>(QStringLiteral("edtCodBarSantander"));
    // The reader sends blanks and a line end around the code, and the edit receives "123". The
    // bar-code column is recorded right after and stays empty, because the reader fills the edit
    // and leaves checking and cutting to the usual exit or Enter.
    vistos << le(QByteArrayLiteral(" 123 \r\n"), titulos);
    vistos << m.MainTable->fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString();
    // Changing the modality in the row, without touching the page, sends the next code to the edit
    // for bills. The target is therefore chosen when a code arrives and not when the port is
    // opened.
    m.MainTable->fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setValue(QStringLiteral("11"));
    vistos << le(QByteArrayLiteral("8467000000174\r\n"), s.ctl<QLineEdit>(QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra")));
    // A bank without a bar-code edit: the code is dropped with the message.
    m.MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setValue(104);
    // A second script inside the modal run takes the box for the bank without an edit, so it is
    // checked apart from the outer one. The edit is emptied first, and the wait is cut to one
    // second because nothing is expected to arrive in it.
    ScriptedMessages semCampo;
    semCampo.expectMessage(TMsgDlgType::mtError, u("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!"));
    titulos->setText(QString());
    EXPECT_EQ(le(QByteArrayLiteral("999\r\n"), titulos, 1000), QString());
    EXPECT_EQ(semCampo.verify(), QString());
    // Closing the port while the form is open has to be seen at once: the label changes its text
    // and the light goes dark, both without reopening the form.
    m.ComPortLeitor->fecha();
    vistos << s.ctl<TLabel>(QStringLiteral("lblLeitorContas_SANTANDER"))->text();
    EXPECT_EQ(luz("SANTANDER", "ComLed11"), QStringLiteral("apagada #305030"));
    m.MainTable->cancel();
  });
  zorda::data::Query* mq = &q();
  m.AlteraRegistro(mq);
  EXPECT_EQ(msgs.verify(), QString());
  // The texts seen in the modal run, in order: reader active, the trimmed title code, the still
  // empty column, the bill's code, reader inactive. They are compared here because the callback
  // could only collect them.
  EXPECT_EQ(vistos, (QStringList{u("Leitor CodBar ativado"), QStringLiteral("123"), QString(), QStringLiteral("8467000000174"),
                                 u("Leitor CodBar desativado")}));
  ::close(mestre);
  ::close(escravo);

  // A port that this workstation cannot open: the editor opens with the message and without the reader.
  qunsetenv("ZORDA_LEITOR_COM7");
  for (q().first(); !q().eof() && q().fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asInteger() != 931; q().next()) {
  }
  ScriptedMessages falha;
  // The record still names COM7, but the variable that mapped it is gone, so the port cannot be
  // opened. The form opens all the same, with the label and the lights off; typing the codes stays
  // possible without a reader.
  falha.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), [&](TForm&) {
    EXPECT_FALSE(m.ComPortLeitor->aberto());
    EXPECT_EQ(m.pagina(QStringLiteral("SANTANDER"))->ctl<TLabel>(QStringLiteral("lblLeitor_SANTANDER"))->text(), u("Leitor CodBar desativado"));
    EXPECT_EQ(luz("SANTANDER", "ComLed8"), QStringLiteral("apagada #305030"));
    EXPECT_EQ(luz("ITAU", "ComLed7"), QStringLiteral("apagada #305030"));
    m.MainTable->cancel();
  });
  // The box is shown while the editor opens, inside its modal run.
  falha.expectMessage(TMsgDlgType::mtError, u("Problemas ao abrir conexão com o leitor de CodBar!\r\n"
                                              "Verifique as suas configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"));
  m.AlteraRegistro(mq);
  // The failed connection is reported once, by the box whose text points to the settings and to
  // the button "Leitor". Verification covers both the modal run and the box.
  EXPECT_EQ(falha.verify(), QString());
  lista->Q_TituloPagar.cancel();
}

// The program has its own main because widgets and the event loop need a QApplication that lives
// through all tests; it is created first and destroyed last. The tests defined below this function
// run as well: googletest registers them during static initialisation, before main starts.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// A boleto on Banco do Brasil's title sub-page: the checks on leaving the code, the cut by the payee
// bank's layout type into the row's columns, the field grid and its values written back; a bill on
// Santander's bar-code sub-page: the blocks, the value and the due date taken from the code.
TEST_F(Modalidade, BoletoCortadoPeloTipoEContaPeloCodigo) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // The bank, its default layout type 5 and the type's field rows form a chain: the payee bank
  // gives the type, the type gives the cuts. Positions count from 1, so position 10 with length 10
  // covers characters 9 to 18 of the string.
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (1, 'Banco do Brasil', 'BB240', 'CNAB 240')");
  exec("INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (5, 1, 'Convênio 7', 1)");
  exec("INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)"
       " VALUES (1, 5, 1, 'Valor', 'VALOR_DOCUMENTO', 10, 10, 0)");
  exec("INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)"
       " VALUES (2, 5, 2, 'Nosso Número', 'NOSSO_NUMERO', 20, 11, 0)");
  exec("INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)"
       " VALUES (3, 5, 3, 'Nosso Número', 'NOSSO_NUMERO', 31, 6, 0)");
  // Gives the id of the type marked as default for a bank, and 0 when the bank has none, as 237
  // here. Callers have to treat 0 as "no type".
  EXPECT_EQ(m.RetornaTipoCodBarPadrao(1), 5);
  EXPECT_EQ(m.RetornaTipoCodBarPadrao(237), 0);
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", QStringLiteral("31")}, {"CODIGO_BANCO_FORNECEDOR", 1},
             {"ID_TIPO_CODBAR", 5}});
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& bb = *m.pagina(QStringLiteral("BB"));
  ASSERT_NE(bb.codBarTitulo, nullptr);
  EXPECT_EQ(bb.codBarTitulo->objectName(), QStringLiteral("edtCodBarBB"));
  // Traced with the field rows above: characters 10 to 19 are 0000000100, a value of 1.00; the 11
  // from position 20 are 05009401448 and the 6 from position 31 are 160606.
  const QString barra = QStringLiteral("00193373700000001000500940144816060680935031");
  // One changed digit: refused, nothing cut.
  {
    QString errado = barra;
    // Replaces the 5 behind the value by a 9. The code keeps its 44 digits, so the length test
    // passes, and it is the general check digit at position 5 that no longer agrees.
    errado[20] = u'9';
    bb.codBarTitulo->setText(errado);
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Código de Barra Incorreto!\r\nDígito verificador do Código de Barras não confere!"));
    EXPECT_ANY_THROW(m.CodigoBarraTituloExit(bb));
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(q().fieldByName(QStringLiteral("NOSSO_NUMERO")).isNull());
  }
  // A right code: leaving it cuts nothing; Enter cuts.
  bb.codBarTitulo->setText(barra);
  // In the bar-code layout the exit merely checks, so tabbing through the field does not overwrite
  // columns; the Enter handler does the cut. Calling both one after the other shows which of them
  // writes.
  m.CodigoBarraTituloExit(bb);
  EXPECT_TRUE(q().fieldByName(QStringLiteral("NOSSO_NUMERO")).isNull());
  m.CodigoBarraTituloEnter(bb);
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR_DOCUMENTO")).asFloat(), 1.0);
  // Two field rows name the same column, and their pieces are joined in ORDEM: 05009401448 and
  // 160606 give 05009401448160606. The grid shows one line per column, so three field rows make
  // two records.
  EXPECT_EQ(q().fieldByName(QStringLiteral("NOSSO_NUMERO")).asString(), barra.mid(19, 11) + barra.mid(30, 6));
  ASSERT_TRUE(m.Q_Grid.isActive());
  EXPECT_EQ(m.Q_Grid.recordCount(), 2);
  // A value typed with a quote and a marker stays data and goes back into the row.
  m.Q_Grid.locate(QStringLiteral("NOME_CAMPO"), QStringLiteral("NOSSO_NUMERO"));
  m.Q_Grid.edit();
  m.Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO")).setValue(u("D'AVILA /*VALOR_CAMPO*/"));
  m.Q_Grid.post();
  m.SetaValorCampoBoleto(true);
  EXPECT_EQ(q().fieldByName(QStringLiteral("NOSSO_NUMERO")).asString(), u("D'AVILA /*VALOR_CAMPO*/"));
  // The typeable line is cut on leaving the code, by the type's line rows: none here, so nothing changes.
  bb.leiauteTitulo->setItemIndex(1);
  bb.codBarTitulo->setText(QStringLiteral("00190500954014481606906809350314337370000000100"));
  m.CodigoBarraTituloExit(bb);
  EXPECT_EQ(q().fieldByName(QStringLiteral("NOSSO_NUMERO")).asString(), u("D'AVILA /*VALOR_CAMPO*/"));
  EXPECT_FALSE(m.Q_Grid.isActive());
  q().cancel();

  // Santander's bill with bar code: the code gives blocks, value and due date.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 33}, {"MODALIDADE_PAGAMENTO", QStringLiteral("11")}});
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& san = *m.pagina(QStringLiteral("SANTANDER"));
  ASSERT_NE(san.codBarContas, nullptr);
  // (The title was issued ten days ago; the code's date is later.)
  san.codBarContas->QLineEdit::setText(QStringLiteral("81890000001234501232027031500000000000000000"));
  // The digits read in order: 8189, then the value 00000012345 (123.45), then 0123, then 20270315
  // as year, month and day. Both value columns and the due date come from there, and the date edit
  // becomes read-only because the code has set it.
  m.CodigoBarraContasExit(san);
  EXPECT_EQ(q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).asString(), QStringLiteral("818900000019234501232025703150000005000000000000"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR")).asFloat(), 123.45);
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR_DOCUMENTO")).asFloat(), 123.45);
  EXPECT_EQ(q().fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).asDateTime().date(), QDate(2027, 3, 15));
  EXPECT_TRUE(san.vencimentoContas->isReadOnly());
  // A 43-digit code is refused.
  san.codBarContas->QLineEdit::setText(QStringLiteral("8185000000123450123202603150000000000000000"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
    EXPECT_ANY_THROW(m.CodigoBarraContasExit(san));
    EXPECT_EQ(msgs.verify(), QString());
  }
  q().cancel();
}

// The payment code of a tax sub-page: found, its id and description; not found, the message and both
// cleared; 0 is not looked up.
TEST_F(Modalidade, CodigoDePagamentoDoTributo) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  exec("INSERT INTO ZORDA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) VALUES (3, 2100, 'Empresas em Geral CNPJ')");
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 341}, {"CODIGO_PARAMETRO_PAG_INSS", 2100}});
  // Looks up the code in the row and fills id and description, the same pair that the search
  // button fills in another test.
  m.CodigoPagamentoExit();
  EXPECT_EQ(q().fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).asInteger(), 3);
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).asString(), QStringLiteral("Empresas em Geral CNPJ"));
  // 2101 has no parameter. The box is shown and id and description are emptied, so the row cannot
  // keep the id 3 of the former code; the handler returns normally, without an exception.
  q().fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(2101);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! \r\nCódigo de Pagamento não localizado!"));
    m.CodigoPagamentoExit();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_TRUE(q().fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).isNull());
  EXPECT_TRUE(q().fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).isNull());
  // 0 counts as no code at all. An empty script is verified afterwards, so a box for "not found"
  // would fail the test.
  q().fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).setValue(0);
  {
    ScriptedMessages msgs;
    m.CodigoPagamentoExit();
    EXPECT_EQ(msgs.verify(), QString());
  }
  q().cancel();
}

// The tax sub-pages without bar code of the fixed-list banks: each carries an edit or a list for every
// column of the tax it pays (the panels each code shows come on top).
TEST_F(Modalidade, ColunasDasPaginasDeTributo) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  // The columns that a tax without bar code needs whatever the bank. The check is about the
  // presence of a control for each of them; which ones are visible depends on the code and is
  // tested apart.
  const QStringList comuns{QStringLiteral("TIPO_CONTRIBUINTE"),          QStringLiteral("CODIGO_RECEITA_TRIBUTO"),
                           QStringLiteral("ID_CONTRIBUINTE"),            QStringLiteral("NOME_CONTRIBUINTE"),
                           QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"),  QStringLiteral("EXERCICIO"),
                           QStringLiteral("VALOR_OUTRAS_ENTIDADES"),     QStringLiteral("FINALIDADE_DOC"),
                           QStringLiteral("NUMERO_PARCELA_NOTIFICACAO"), QStringLiteral("VALOR_RECEITA_BRUTA_ACUMULADA"),
                           QStringLiteral("INSCRICAO_ESTADUAL"),         QStringLiteral("CODIGO_DIVIDA_ATIVA")};
  const struct {
    const char* pagina;
    QStringList proprias;
  } casos[] = {{"BB", {}},
               {"REAL", {}},
               {"SANTANDER", {}},
               {"UNIBANCO", {QStringLiteral("TIPO_DOCUMENTO")}},
               {"ITAU", {QStringLiteral("VALOR_HONORARIO"), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")}},
               {"BRADESCO240", {QStringLiteral("VALOR_HONORARIO"), QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")}}};
  for (const auto& c : casos) {
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QLatin1String(c.pagina));
    ASSERT_TRUE(p.sub.count('T')) << c.pagina;
    QStringList campos;
    // Walks through all descendants of the sub-page, also those inside hidden panels, and notes
    // the column each edit or radio group is bound to. Names are put in capitals so that the
    // spelling of the binding does not matter.
    for (QWidget* w : p.sub['T']->findChildren<QWidget*>()) {
      if (auto* e = dynamic_cast<TDBEdit*>(w))
        campos << e->DataField().toUpper();
      if (auto* r = dynamic_cast<TDBRadioGroup*>(w))
        campos << r->DataField().toUpper();
    }
    for (const QString& coluna : comuns + c.proprias)
      EXPECT_TRUE(campos.contains(coluna)) << c.pagina << ' ' << coluna.toStdString();
  }
}

// The search button beside a tax page's payment code: the chosen code is stored and looked up.
TEST_F(Modalidade, PesquisaDoCodigoDePagamento) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // The search dialog is a global form which the search buttons use, so it has to exist before a
  // button is clicked. It is released at the end of the test that created it.
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  exec("INSERT INTO ZORDA_RH.PARAMETRO_PAGAMENTO_INSS (ID_PARAMETRO_PAGAMENTO_INSS, CODIGO, DESCRICAO) VALUES (3, 2100, 'Empresas em Geral CNPJ')");
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 756}, {"MODALIDADE_PAGAMENTO", QStringLiteral("16")}});
  auto* botao = m.pagina(QStringLiteral("SICOOB"))->ctl<TSpeedButton>(QStringLiteral("Edt_CodigoPagamentoSicoob_pesquisa"));
  ASSERT_NE(botao, nullptr);
  {
    ScriptedMessages script;
    // Runs while the dialog is open: goes to the first row, the only parameter there is, and
    // confirms. After that the button has stored the code and run the lookup, so id and
    // description are there without a separate exit.
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      p.Query.first();
      p.B_OK->Click();
    });
    botao->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS")).asInteger(), 2100);
  EXPECT_EQ(q().fieldByName(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")).asInteger(), 3);
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS")).asString(), QStringLiteral("Empresas em Geral CNPJ"));
  q().cancel();
  zorda::framework::F_PesquisaGlobal2->Free();
}

// Unibanco's GPS list: 76 codes in document-type order; the document-type button stores the chosen
// code's type, the revenue-code lookup the code itself; F3 in the document-type edit opens the list.
TEST_F(Modalidade, ListaGpsDoUnibanco) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", QStringLiteral("07")}});
  m.AjustaTelaModalidade();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& unb = *m.pagina(QStringLiteral("UNIBANCO"));
  auto* botao = unb.ctl<TSpeedButton>(QStringLiteral("psqTipoDocUnb"));
  ASSERT_NE(botao, nullptr);
  ASSERT_FALSE(botao->isHidden());
  // Picks the row of a code, after checking the list the dialog shows.
  auto escolhe = [](const QString& codigo, QString* descricao) {
    // Returns the action for one code. The code is captured by value because the action runs
    // later, inside the modal loop; the description goes out through a pointer, so the caller's
    // variable must outlive that run.
    return [codigo, descricao](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      int linhas = 0;
      QString tipoAnterior;
      bool ordenado = true;
      // The first pass counts the rows and checks that the document type never decreases; the
      // types are single characters, so comparing texts is enough. A second pass then looks for
      // the wanted code and stops on it, since OK takes the current row.
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) {
        ++linhas;
        const QString tipo = p.Query.fieldByName(u("Tipo documento")).asString();
        ordenado = ordenado && tipo >= tipoAnterior;
        tipoAnterior = tipo;
      }
      EXPECT_EQ(linhas, 76);
      EXPECT_TRUE(ordenado);
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        if (p.Query.fieldByName(u("Código")).asString() == codigo)
          break;
      ASSERT_FALSE(p.Query.eof()) << codigo.toStdString();
      *descricao = p.Query.fieldByName(u("Descrição")).asString();
      p.B_OK->Click();
    };
  };
  const struct {
    const char *codigo, *tipo, *descricao;
  } casos[] = {{"2100", "3", "Empresas em Geral CNPJ"},
               {"1007", "7", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
               {"2631", "3", "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"},
               {"1201", "1", ""},
               {"8257", "2", ""},
               {"3107", "6", ""},
               {"9016", "8", ""},
               {"4308", "9", ""}};
  for (const auto& c : casos) {
    QString descricao;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), escolhe(QLatin1String(c.codigo), &descricao));
    // The button beside the document type stores the type of the chosen code and not the code:
    // 2100 gives 3 and 1007 gives 7. The same list with the argument false, as called below,
    // stores the code itself as revenue code.
    botao->Click();
    EXPECT_EQ(script.verify(), QString()) << c.codigo;
    EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QLatin1String(c.tipo)) << c.codigo;
    EXPECT_EQ(descricao, u(c.descricao)) << c.codigo;
  }
  // The revenue-code lookup stores the code.
  {
    QString descricao;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), escolhe(QStringLiteral("2100"), &descricao));
    m.PesquisaCodigoGps(false);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_RECEITA_TRIBUTO")).asString(), QStringLiteral("2100"));
  }
  // F3 in the document-type edit while the button is shown.
  auto* edit = unb.paineisTributo.at(QStringLiteral("tipodoc"))->findChild<TDBEdit*>();
  ASSERT_NE(edit, nullptr);
  ASSERT_TRUE(edit->OnKeyDown);
  {
    QString descricao;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), escolhe(QStringLiteral("6459"), &descricao));
    int key = VK_F3;
    // The key is passed by reference and set to 0 by the handler, which marks it as used so that
    // nobody else reacts to F3. For the chosen 6459 the document type is 8.
    edit->OnKeyDown(edit, key, Qt::NoModifier);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(key, 0);
    EXPECT_EQ(q().fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString(), QStringLiteral("8"));
  }
  q().cancel();
  zorda::framework::F_PesquisaGlobal2->Free();
}

// Four blocks whose own digits are right but whose code has a wrong general digit: leaving block 4
// is refused and the row keeps the code it held; the right blocks fill the code, value and date.
TEST_F(Modalidade, BlocosComDigitoGeralErradoNaoMudamALinha) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 33}, {"MODALIDADE_PAGAMENTO", QStringLiteral("11")}});
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& san = *m.pagina(QStringLiteral("SANTANDER"));
  ASSERT_NE(san.leiauteContas, nullptr);
  ASSERT_EQ(san.blocosContas.size(), 4u);
  // Switches the page from the bar code to the four blocks; the blocks are what the handler must
  // read in this layout.
  san.leiauteContas->setItemIndex(1);
  auto digita = [&](const QString& linha) {
    // Splits 48 digits into four edits of 12: characters 0 to 11, 12 to 23, 24 to 35 and 36 to 47.
    // They are set as plain text, so nothing reaches the row before the exit of a block runs.
    for (int i = 0; i < 4; ++i)
      san.blocosContas[size_t(i)]->QLineEdit::setText(linha.mid(12 * i, 12));
  };
  // Without the digit at the end of each block the code starts with 8186, where the 6 is the
  // general digit. Over the other 43 digits the weights 2 to 9 sum to 270, 270 mod 11 is 6, and 11
  // - 6 gives 5, so it is wrong, although each block agrees with its own digit.
  digita(QStringLiteral("818600000013234501232025603150000009000000000000"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Dígito Verificador não confere!"));
    EXPECT_ANY_THROW(m.BlocoContasExit(san, san.blocosContas[3]));
    EXPECT_EQ(msgs.verify(), QString());
  }
  // The code is rebuilt and checked before anything is written. Row and bar-code edit are as empty
  // as before the attempt, so a refused line leaves no half-filled bill.
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).isNull());
  EXPECT_TRUE(q().fieldByName(QStringLiteral("LINHA_DIGITAVEL_BOLETO")).isNull());
  EXPECT_EQ(san.codBarContas->Text(), QString());
  // Here the rebuilt code starts with 8189, and the weighted sum of 277 leaves 2, which gives 9 as
  // expected. The exit of the last block then fills code, value and date, the same result as
  // reading the bar code itself.
  digita(QStringLiteral("818900000019234501232025703150000005000000000000"));
  m.BlocoContasExit(san, san.blocosContas[3]);
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).asString(), QStringLiteral("81890000001234501232027031500000000000000000"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR")).asFloat(), 123.45);
  EXPECT_EQ(q().fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).asDateTime().date(), QDate(2027, 3, 15));
  q().cancel();
}

// A code cut by a type without fields for the layout: nothing is cut, and the grid no longer shows
// the fields of the type the row held before.
TEST_F(Modalidade, CorteSemCamposRefazAGrade) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, REMESSA_PAGAMENTO_ELETRONICO, LEIAUTE_PAGFOR) VALUES (1, 'Banco do Brasil', 'BB240', 'CNAB 240')");
  // Type 5 has one field row and type 6 has none. Both belong to bank 1, so the row can change
  // from one to the other without changing the bank.
  exec("INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (5, 1, 'Convênio 7', 1)");
  exec("INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (6, 1, 'Sem campos', 0)");
  exec("INSERT INTO ZORDA_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)"
       " VALUES (1, 5, 1, 'Nosso Número', 'NOSSO_NUMERO', 20, 11, 0)");
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", QStringLiteral("31")}, {"CODIGO_BANCO_FORNECEDOR", 1},
             {"ID_TIPO_CODBAR", 5}});
  m.DBEditBancoModalidadeExit(m.DBEditBancoModalidade);
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& bb = *m.pagina(QStringLiteral("BB"));
  const QString barra = QStringLiteral("00193373700000001000500940144816060680935031");
  bb.codBarTitulo->setText(barra);
  m.CodigoBarraTituloEnter(bb);
  ASSERT_TRUE(m.Q_Grid.isActive());
  EXPECT_EQ(q().fieldByName(QStringLiteral("NOSSO_NUMERO")).asString(), barra.mid(19, 11));
  // Changes the type and puts another number into the row while the grid of type 5 is still open,
  // which is the situation the following Enter has to clean up.
  q().fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(6);
  q().fieldByName(QStringLiteral("NOSSO_NUMERO")).setValue(QStringLiteral("123"));
  m.CodigoBarraTituloEnter(bb);
  // The grid must be closed and not merely unused: SetaValorCampoBoleto(true) copies what the grid
  // holds, so an old grid would write the number cut by type 5 over the 123.
  EXPECT_FALSE(m.Q_Grid.isActive());
  m.SetaValorCampoBoleto(true);
  EXPECT_EQ(q().fieldByName(QStringLiteral("NOSSO_NUMERO")).asString(), QStringLiteral("123"));
  q().cancel();
}

// The account pages' bank exits, family by family.
TEST_F(Modalidade, BancoDoFornecedorNasPaginasDeConta) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // The lambda is called on the spot, and the reference it returns is used for the whole test,
  // across several inserts and cancels. It stays valid because it names the dataset's field and
  // not the value of one row.
  auto& credito = [&]() -> zorda::data::Field& { return q().fieldByName(QStringLiteral("BANCO_CREDITO")); }();
  // Runs the exit of a page's payee bank edit as if the focus had left it. The same handler slot
  // behaves differently from page to page, and the four blocks below show the differences.
  auto sai = [&](const char* pagina) {
    TDBEdit* e = m.pagina(QLatin1String(pagina))->bancoFornecedor;
    e->OnExit(e);
  };
  // B: an empty bank changes nothing; bank 1 clears the clearing house, another bank keeps it.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 1}, {"BANCO_CREDITO", QStringLiteral("Velho")}, {"CODIGO_COMPENSACAO", QStringLiteral("018")}});
  q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).clear();
  sai("BB");
  EXPECT_EQ(credito.asString(), QStringLiteral("Velho"));
  q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(104);
  sai("BB");
  EXPECT_EQ(credito.asString(), QStringLiteral("Caixa"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).asString(), QStringLiteral("018"));
  // Bank 1 is registered just for this step. A credit inside the bank passes no clearing house, so
  // the code is emptied for 1, while 104 a moment earlier kept its 018.
  exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil')");
  q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(1);
  sai("BB");
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).isNull());
  q().cancel();
  // C: an empty bank clears the name.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 341}, {"BANCO_CREDITO", QStringLiteral("Velho")}});
  q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).clear();
  sai("ITAU");
  EXPECT_TRUE(credito.isNull());
  q().cancel();
  // D: a bank not registered is shown, the exit is not refused.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}, {"CODIGO_BANCO_FORNECEDOR", 998}});
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Banco não encontrado. Verifique!"));
    // An unknown bank is reported and its name emptied, but the exit returns normally and the user
    // can go on. On BANRISUL below the same situation ends with EAbort, which holds the user in
    // the field.
    EXPECT_NO_THROW(sai("BRADESCO240"));
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_TRUE(credito.isNull());
  q().cancel();
  // E on Banrisul as on Sicoob.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 41}, {"CODIGO_BANCO_FORNECEDOR", 998}, {"BANCO_CREDITO", QStringLiteral("Velho")}});
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, u("Banco do Fornecedor não Localizado! Por favor, verifique!"));
    EXPECT_THROW(sai("BANRISUL"), zorda::ui::EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_TRUE(credito.isNull());
  q().cancel();
}

// The older Bradesco DDA page: bank 237 hides the boleto panel, another bank shows it, none hides it.
TEST_F(Modalidade, PainelDdaPeloBancoDoFornecedor) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("BRADESCO"));
  auto* e = p.ctl<TDBEdit>(QStringLiteral("edtBancoDDA"));
  auto* pnl = p.ctl<QWidget>(QStringLiteral("pnlDetalheDDA"));
  ASSERT_TRUE(e && pnl);
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}});
  // Three exits on the same row in this order: the panel must appear for 104 after having been
  // hidden for 237, and disappear again when the bank is emptied. An empty bank is thus treated
  // like 237 and not like another bank.
  for (const auto& [banco, visivel] : std::initializer_list<std::pair<QVariant, bool>>{{237, false}, {104, true}, {QVariant(), false}}) {
    q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(banco);
    e->OnExit(e);
    EXPECT_EQ(!pnl->isHidden(), visivel) << banco.toString().toStdString();
  }
  q().cancel();
}

// The older Bradesco DDA page is an account page: its bank, typed or chosen by its search button, shows
// the name of the bank to be credited beside the code; the boleto panel carries its five captions.
TEST_F(Modalidade, PaginaDdaMostraNomeDoBancoELegendas) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("BRADESCO"));
  auto* e = p.ctl<TDBEdit>(QStringLiteral("edtBancoDDA"));
  auto* botao = p.ctl<TSpeedButton>(QStringLiteral("btnBancoDDA"));
  auto* painel = p.ctl<QWidget>(QStringLiteral("pnlDetalheDDA"));
  ASSERT_TRUE(e && botao && painel);
  // The row starts with 237 as payee bank, so the exit shows a name but no boleto panel. That
  // leaves both the name and the panel free to change through the search button below.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", QStringLiteral("30")}, {"CODIGO_BANCO_FORNECEDOR", 237}});
  e->OnExit(e);
  auto* nome = p.ctl<TDBText>(QStringLiteral("txtBancoDDA"));
  ASSERT_NE(nome, nullptr);
  EXPECT_EQ(nome->Caption(), QStringLiteral("Bradesco"));
  EXPECT_TRUE(painel->isHidden());
  // The search button: the bank chosen by name, then the bank's exit (name and panel).
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [](TForm&) {
      auto& d = *zorda::framework::F_PesquisaGlobal2;
      // Looks for the bank by the column "Nome" as the dialog shows it and leaves the cursor
      // there. If the name were missing, the assertion would stop this action before OK is
      // pressed.
      for (d.Query.first(); !d.Query.eof(); d.Query.next())
        if (d.Query.fieldByName(QStringLiteral("Nome")).asString() == u"Caixa")
          break;
      ASSERT_FALSE(d.Query.eof());
      d.B_OK->Click();
    });
    // One click does what typing the number and leaving the edit would do: it stores 104, shows
    // its name and opens the panel because 104 is not 237.
    botao->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger(), 104);
  EXPECT_EQ(nome->Caption(), QStringLiteral("Caixa"));
  EXPECT_FALSE(painel->isHidden());
  QStringList legendas;
  // Collects the labels under the panel in the order in which they were added to it. The
  // comparison covers number, text and order, so one more label on the panel also fails it.
  for (QLabel* l : painel->findChildren<QLabel*>())
    legendas << l->text();
  EXPECT_EQ(legendas, QStringList({u("Moeda"), u("Campo Livre"), u("Dígito Código Barra"), u("Reconhecimento Dívida"), u("Código Motivo Alegação")}));
  q().cancel();
  zorda::framework::F_PesquisaGlobal2->Free();
}

// A title page: an unchanged bank keeps the chosen type; a bank with a default type replaces it; a bank
// without one keeps it.
TEST_F(Modalidade, BancoDoTituloPropoeTipoPadrao) {
  exec("INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (70, 341, 'Itau padrao', 1)");
  exec("INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) VALUES (71, 341, 'Itau outro', 0)");
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QStringLiteral("ITAU"));
  ASSERT_TRUE(p.bancoTitulo);
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 341}, {"CODIGO_BANCO_FORNECEDOR", 341}, {"ID_TIPO_CODBAR", 71}});
  // NovoCodBanco holds the bank for which the type was last settled. Set to 341, it tells the exit
  // that the bank has not changed, so the chosen type 71 must not be replaced by the default 70.
  m.NovoCodBanco = 341;
  auto& tipo = q().fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
  p.bancoTitulo->OnExit(p.bancoTitulo);
  EXPECT_EQ(tipo.asInteger(), 71) << "the same bank keeps the type";
  EXPECT_EQ(p.lblTipoCodBar->Caption(), QStringLiteral("Itau outro"));
  // The bank changes to 104, which has no types. The column keeps 71, but the label is emptied,
  // because 71 is a type of 341 and its description would mislead beside the new bank.
  q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(104);
  p.bancoTitulo->OnExit(p.bancoTitulo);
  EXPECT_EQ(tipo.asInteger(), 71) << "a bank without a default keeps it";
  EXPECT_EQ(p.lblTipoCodBar->Caption(), QString()) << "not a type of the new bank";
  EXPECT_EQ(q().fieldByName(QStringLiteral("BANCO_CREDITO")).asString(), QStringLiteral("Caixa"));
  // Back to 341 now counts as a change, since the exit for 104 has moved the remembered bank on.
  // The default 70 therefore replaces 71, and the remembered bank is 341 again.
  q().fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(341);
  p.bancoTitulo->OnExit(p.bancoTitulo);
  EXPECT_EQ(tipo.asInteger(), 70) << "the new bank's default";
  EXPECT_EQ(m.NovoCodBanco.toInt(), 341);
  q().cancel();
}

// Citibank's branch from the fixed list.
TEST_F(Modalidade, FilialCitibank) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  auto* lbl = m.pagina(QStringLiteral("CITIBANK"))->ctl<TLabel>(QStringLiteral("lblFilialCitiBank"));
  ASSERT_TRUE(lbl);
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 745}});
  // The branch name comes from a list in the program, not from a table, so no record is inserted.
  // A code outside the list and an empty code both give an empty label, and no script is set up
  // because no box is expected.
  for (const auto& [codigo, filial] : std::initializer_list<std::pair<const char*, const char*>>{{"010", "CURITUBA"}, {"002", ""}, {"", ""}}) {
    q().fieldByName(QStringLiteral("CODIGO_FILIAL")).setValue(QString::fromLatin1(codigo));
    m.FilialCitiBankExit();
    EXPECT_EQ(lbl->Caption(), QString::fromLatin1(filial)) << codigo;
  }
  q().cancel();
}

// Banrisul's clearing house: "PIX" with a modality other than PIX by key clears the key and is refused
// with the information box; with modality 45 the key stays.
TEST_F(Modalidade, CamaraCompensacaoBanrisulPix) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // The row combines PIX as clearing house, 009, with modality 41, which is a transfer by account.
  // The key and its type are filled so that their removal can be seen.
  novaLinha({{"CODIGO_BANCO_MODALIDADE", 41}, {"MODALIDADE_PAGAMENTO", QStringLiteral("41")}, {"TIPO_CHAVE", QStringLiteral("02")},
             {"CHAVE_PIX", QStringLiteral("A@B.COM")}, {"CODIGO_COMPENSACAO", QStringLiteral("009")}});
  {
    ScriptedMessages msgs;
    msgs.expectMessage(u("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
    // The click shows the box and empties key and type, but returns normally; stopping the save is
    // the business of the check in Grava. The caption is compared apart, as in the test of that
    // check.
    m.CamaraCompensacaoClick();
    EXPECT_EQ(msgs.verify(), QString());
    ASSERT_FALSE(msgs.messages.isEmpty());
    EXPECT_EQ(msgs.messages.first().caption, u(".:: Opção Não Disponível ::."));
  }
  EXPECT_TRUE(q().fieldByName(QStringLiteral("CHAVE_PIX")).isNull());
  EXPECT_TRUE(q().fieldByName(QStringLiteral("TIPO_CHAVE")).isNull());
  // With modality 45 the same click has nothing to object to. The key is typed again first,
  // because the click before has emptied it.
  q().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setValue(QStringLiteral("45"));
  q().fieldByName(QStringLiteral("CHAVE_PIX")).setValue(QStringLiteral("A@B.COM"));
  {
    ScriptedMessages msgs;
    m.CamaraCompensacaoClick();
    EXPECT_TRUE(msgs.messages.isEmpty());
  }
  EXPECT_EQ(q().fieldByName(QStringLiteral("CHAVE_PIX")).asString(), QStringLiteral("A@B.COM"));
  q().cancel();
}

// The clear button of a title page empties the bar-code edit.
TEST_F(Modalidade, LimpaCodigoDeBarrasDoTitulo) {
  TF_Titulo_Pagar_Detalhe_Modalidade& m = *F_Titulo_Pagar_Detalhe_Modalidade;
  m.MainTable = &q();
  // The buttons have unrelated names on each page, so the pairs are written out. No row is being
  // inserted here: the button works on the edit alone and does not need one.
  for (const auto& [pagina, botao] : std::initializer_list<std::pair<const char*, const char*>>{
           {"BB", "btnApagaCodBarBB"}, {"ITAU", "SpeedButton22"}, {"SICOOB", "SpBCodigoBarraSicoob"}}) {
    TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p = *m.pagina(QLatin1String(pagina));
    auto* b = p.ctl<TSpeedButton>(QLatin1String(botao));
    ASSERT_TRUE(b && p.codBarTitulo) << pagina;
    p.codBarTitulo->setText(QStringLiteral("00193373700000001000500940144816060680935031"));
    b->Click();
    EXPECT_EQ(p.codBarTitulo->text(), QString()) << pagina;
  }
}
