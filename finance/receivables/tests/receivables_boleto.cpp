// The boleto engine on the published examples of the banks' collection layouts and FEBRABAN's common
// part: nosso-número digits and printed forms, free fields, the due factor's two cycles, the value's
// range, the general digit and the digitable line; bad input refused with the text the user reads.
#include "finance/receivables/Boleto.h"
#include "finance/receivables/gbTitulo.h"
#include "framework/rotinas/Rotinas.h"

#include <QDate>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorda::receivables;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

DadosBancoBoleto dados(const char* banco, const char* agencia, const char* conta, const char* carteira, const char* nn) {
  DadosBancoBoleto d;
  d.banco = QString::fromLatin1(banco);
  d.agencia = QString::fromLatin1(agencia);
  d.conta = QString::fromLatin1(conta);
  d.carteira = QString::fromLatin1(carteira);
  d.nossoNumero = QString::fromLatin1(nn);
  return d;
}

QString refusal(const std::function<void()>& f) {
  try {
    f();
  } catch (const ErroBoleto& e) {
    return e.text();
  }
  return QStringLiteral("(no refusal)");
}

}  // namespace

// The worked examples of the layouts: Bradesco's nosso-número digit (modulus 11, base 7, remainder 1
// giving "P") for wallet 19, and Itaú's DAC over agency 0057, account 12345, wallet 110.
TEST(BoletoEngine, PublishedNossoNumeroExamples) {
  struct Caso {
    const char *banco, *agencia, *conta, *carteira, *nn, *digito, *impresso, *campoLivre;
  };
  const Caso casos[] = {
      {"237", "1234", "12345", "19", "00000000002", "8", "19/00000000002-8", "1234190000000000200123450"},
      {"237", "1234", "12345", "19", "00000000001", "P", "19/00000000001-P", "1234190000000000100123450"},
      {"341", "0057", "12345", "110", "12345678", "8", "110/12345678-8", "1101234567880057123457000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.banco) + " " + c.nn);
    const NossoNumeroBoleto nn = CalculaNossoNumero(dados(c.banco, c.agencia, c.conta, c.carteira, c.nn), QStringLiteral("1/1"));
    EXPECT_EQ(nn.digito, QString::fromLatin1(c.digito));
    EXPECT_EQ(nn.impresso, QString::fromLatin1(c.impresso));
    EXPECT_EQ(nn.campoLivre, QString::fromLatin1(c.campoLivre));
  }
}

// Each bank's worked inputs carried through the whole boleto, bar code and line character for
// character: Itaú's is its layout's own example (agency 0057, account 12345, wallet 110, nosso número
// 12345678, factor 1667, 123,45); Bradesco's wallet-19 example is carried to 01/02/2027 and 1.234,56.
TEST(BoletoEngine, WorkedInputsThroughTheWholeCode) {
  struct Caso {
    const char *banco, *agencia, *conta, *carteira, *nn;
    QDate vencimento;
    double valor;
    const char *codigo, *linha;
  };
  const Caso casos[] = {
      {"237", "1234", "12345", "19", "00000000002", QDate(2027, 2, 1), 1234.56, "23792170900001234561234190000000000200123450",
       "23791.23413 90000.000001 02001.234505 2 17090000123456"},
      {"341", "0057", "12345", "110", "12345678", QDate(2002, 5, 1), 123.45, "34196166700000123451101234567880057123457000",
       "34191.10121 34567.880058 71234.570001 6 16670000012345"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    const QString banco = QString::fromLatin1(c.banco);
    const NossoNumeroBoleto nn = CalculaNossoNumero(dados(c.banco, c.agencia, c.conta, c.carteira, c.nn), QStringLiteral("1/1"));
    const QString codigo =
        MontaCodigoBarras(banco, FatorVencimento(c.vencimento), CentavosBoleto(c.valor, QString(), banco), nn.campoLivre);
    EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
    const QString linha = MontaLinhaDigitavel(codigo);
    EXPECT_EQ(FormataLinhaDigitavel(linha), QString::fromLatin1(c.linha));
    EXPECT_EQ(refusal([&] { ConfereBoleto(codigo, linha, QString(), banco); }), QStringLiteral("(no refusal)"));
  }
}

// Through a correspondent bank the slip's "Agência/Código do Beneficiário" shows the agency and
// account its bar code carries, the correspondent's; without one, the account's own.
TEST(BoletoEngine, TheSlipPrintsTheAgencyAndAccountOfItsBarCode) {
  TgbTitulo t;
  t.Titulo = QStringLiteral("1/1");
  t.Carteira = QStringLiteral("19");
  t.NossoNumero = QStringLiteral("00000000002");
  t.DataVencimento = QDate(2027, 2, 1);
  t.ValorDocumento = 1234.56;
  TgbContaBancaria& c = t.Cedente.ContaBancaria;
  c.Banco.Codigo = QStringLiteral("001");
  c.CodigoAgencia = QStringLiteral("4321");
  c.DigitoAgencia = QStringLiteral("0");
  c.NumeroConta = QStringLiteral("99999");
  c.DigitoConta = QStringLiteral("9");
  c.BancoCorrespondente = QStringLiteral("237");
  c.CodigoAgenciaCorrespondente = QStringLiteral("1234");
  c.DigitoAgenciaCorrespondente = QStringLiteral("5");
  c.NumeroContaCorrespondente = QStringLiteral("12345");
  c.DigitoContaCorrespondente = QStringLiteral("6");
  t.Calcula();
  // Bradesco's free field: agency 1234, wallet 19, nosso número, account 0012345.
  EXPECT_EQ(t.CodigoBarra.Codigo, QStringLiteral("23792170900001234561234190000000000200123450"));
  PaginaBoleto p = t.Pagina();
  EXPECT_EQ(p.banco, QStringLiteral("237"));
  EXPECT_EQ(p.agenciaCodigoCedente, QStringLiteral("1234-5/12345-6"));
  c.BancoCorrespondente.clear();
  c.Banco.Codigo = QStringLiteral("237");
  p = t.Pagina();
  EXPECT_EQ(p.agenciaCodigoCedente, QStringLiteral("4321-0/99999-9"));
}

// Due factor: 1000 on 03/07/2000, 9999 on 21/02/2025, 1000 again on 22/02/2025, up to 13/10/2049.
TEST(BoletoEngine, DueFactorRestartsAt1000) {
  EXPECT_EQ(FatorVencimento(QDate(2000, 7, 3)), 1000);
  EXPECT_EQ(FatorVencimento(QDate(2025, 2, 21)), 9999);
  EXPECT_EQ(FatorVencimento(QDate(2025, 2, 22)), 1000);
  EXPECT_EQ(FatorVencimento(QDate(2026, 12, 18)), 1664);
  EXPECT_EQ(FatorVencimento(QDate(2049, 10, 13)), 9999);
}

// The whole code: bank, 9, general digit, factor, value in cents, free field; and its line.
TEST(BoletoEngine, BarCodeAndDigitableLine) {
  struct Caso {
    double valor;
    const char *codigo, *linha;
  };
  const QString livre = QStringLiteral("1234090000000050100123450");
  const Caso casos[] = {
      {12050.00, "23797166400012050001234090000000050100123450", "23791234059000000005001001234507716640001205000"},
      {0.01, "23794166400000000011234090000000050100123450", ""},
      {99999999.99, "23791166499999999991234090000000050100123450", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    const QString codigo = MontaCodigoBarras(QStringLiteral("237"), 1664, CentavosBoleto(c.valor, QString(), QStringLiteral("237")), livre);
    EXPECT_EQ(codigo, QString::fromLatin1(c.codigo));
    const QString linha = MontaLinhaDigitavel(codigo);
    if (*c.linha) {
      EXPECT_EQ(linha, QString::fromLatin1(c.linha));
    }
    EXPECT_EQ(CodigoBarrasDaLinha(linha), codigo);
    EXPECT_TRUE(zorda::rotinas::ValidaCodigoBarras(codigo));
    EXPECT_TRUE(zorda::rotinas::ValidaLinhaDigitavel(linha));
  }
  EXPECT_EQ(FormataLinhaDigitavel(QStringLiteral("23791234059000000005001001234507716640001205000")),
            QStringLiteral("23791.23405 90000.000050 01001.234507 7 16640001205000"));
}

// A general digit computed as 0 (remainder 1 -> 10) or 11 (remainder 0) is written as 1.
TEST(BoletoEngine, GeneralDigitZeroTenElevenIsOne) {
  for (const char* codigo : {"23791132700000100001234090000000000400123450", "23791132700000100001234090000000001300123450"}) {
    const QString c = QString::fromLatin1(codigo);
    EXPECT_EQ(DigitoGeralCodigoBarras(c.left(4) + c.mid(5)), 1) << codigo;
    EXPECT_EQ(MontaCodigoBarras(c.left(3), c.mid(5, 4).toInt(), c.mid(9, 10).toLongLong(), c.mid(19)), c);
  }
}

TEST(BoletoEngine, BadInputIsRefusedNamingTitleBankAndField) {
  struct Caso {
    const char* nome;
    std::function<void()> f;
    QString texto;
  };
  const QString t = QStringLiteral("5251/1");
  const Caso casos[] = {
      {"no rule", [&] { ValidaDadosBanco(dados("001", "1234", "12345", "17", ""), t); },
       QStringLiteral("Título 5251/1: Banco 001: geração de boleto não disponível.")},
      {"agency letters", [&] { ValidaDadosBanco(dados("237", "12A4", "12345", "9", ""), t); },
       QStringLiteral("Título 5251/1: banco 237, agência \"12A4\" contém caracteres que não são dígitos.")},
      {"account too long", [&] { ValidaDadosBanco(dados("237", "1234", "12345678", "9", ""), t); },
       QStringLiteral("Título 5251/1: banco 237, conta \"12345678\" tem mais de 7 dígitos.")},
      {"wallet too long", [&] { ValidaDadosBanco(dados("237", "1234", "12345", "109", ""), t); },
       QStringLiteral("Título 5251/1: banco 237, carteira \"109\" tem mais de 2 dígitos.")},
      {"Itaú document wallet", [&] { ValidaDadosBanco(dados("341", "0057", "12345", "198", ""), t); },
       QStringLiteral("Título 5251/1: banco 341, carteira 198 não é composta por esta versão.")},
      {"nosso número too long", [&] { CalculaNossoNumero(dados("341", "0057", "12345", "109", "123456789"), t); },
       QStringLiteral("Título 5251/1: banco 341, nosso número \"123456789\" tem mais de 8 dígitos.")},
      {"nosso número letters", [&] { CalculaNossoNumero(dados("237", "1234", "12345", "9", "12-3"), t); },
       QStringLiteral("Título 5251/1: banco 237, nosso número \"12-3\" contém caracteres que não são dígitos.")},
      {"value over the field", [&] { CentavosBoleto(100000000.00, t, QStringLiteral("237")); },
       QStringLiteral("Título 5251/1: banco 237, valor 100.000.000,00 fora do campo de valor do boleto (até 99.999.999,99).")},
      {"due date before the factor", [&] { FatorVencimento(QDate(2000, 7, 2), t, QStringLiteral("237")); },
       QStringLiteral("Título 5251/1: banco 237, vencimento 02/07/2000 fora da faixa do fator de vencimento (03/07/2000 a"
                      " 13/10/2049).")},
      {"due date after the second cycle", [&] { FatorVencimento(QDate(2049, 10, 14), t, QStringLiteral("237")); },
       QStringLiteral("Título 5251/1: banco 237, vencimento 14/10/2049 fora da faixa do fator de vencimento (03/07/2000 a"
                      " 13/10/2049).")},
  };
  for (const Caso& c : casos) EXPECT_EQ(refusal(c.f), c.texto) << c.nome;
}

// A line that does not rebuild its bar code is refused before anything is stored.
TEST(BoletoEngine, ALineThatDoesNotRebuildTheCodeIsRefused) {
  const QString codigo = QStringLiteral("23797166400012050001234090000000050100123450");
  QString linha = MontaLinhaDigitavel(codigo);
  EXPECT_EQ(refusal([&] { ConfereBoleto(codigo, linha, QStringLiteral("1"), QStringLiteral("237")); }), QStringLiteral("(no refusal)"));
  linha[40] = linha[40] == u'0' ? u'1' : u'0';
  EXPECT_EQ(refusal([&] { ConfereBoleto(codigo, linha, QStringLiteral("1"), QStringLiteral("237")); }),
            QStringLiteral("Título 1: banco 237, código de barras ou linha digitável não confere."));
}

namespace {

QString textoDe(const zorda::printing::ReportPage& p, const QString& nome) {
  const zorda::printing::ReportPageItem* i = p.find(nome);
  return i ? i->text : QStringLiteral("<sem ") + nome + u'>';
}

TgbTitulo tituloBradesco() {
  TgbTitulo t;
  t.Titulo = QStringLiteral("1/1");
  t.Carteira = QStringLiteral("19");
  t.NossoNumero = QStringLiteral("00000000002");
  t.DataVencimento = QDate(2027, 2, 1);
  t.ValorDocumento = 1234.56;
  TgbContaBancaria& c = t.Cedente.ContaBancaria;
  c.Banco.Codigo = QStringLiteral("237");
  c.CodigoAgencia = QStringLiteral("1234");
  c.NumeroConta = QStringLiteral("12345");
  t.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
  t.Calcula();
  return t;
}

}  // namespace

// The slip's deduction and addition boxes hold only what is owed whatever the day of payment: the
// discount until its date, a dated abatement and the daily interest leave "(-) Desconto",
// "(-) Abatimento" and "(+) Mora / Multa" empty and are stated as the first instruction lines, with
// their dates; the instructions' abatement and an abatement without a date print in "(-) Abatimento".
TEST(BoletoEngine, TheSlipStatesConditionalAmountsAsInstructions) {
  struct Caso {
    const char* nome;
    double desconto;
    QDate dataDesconto;
    double abatimento;
    QDate dataAbatimento;
    double mora, descontoAbatimento;
    const char *caixaDesconto, *caixaAbatimento, *caixaMora;
    QStringList instrucoes;
  };
  const QString protesto = QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
  const Caso casos[] = {
      {"discount until a date, daily interest, the instructions' abatement", 12.34, QDate(2027, 1, 25), 0, QDate(), 0.41, 20,
       "", "20,00", "",
       {QStringLiteral("Conceder desconto de R$ 12,34 para pagamento até 25/01/2027."),
        QStringLiteral("Após o vencimento cobrar juros de mora de R$ 0,41 por dia de atraso."), protesto}},
      {"dated abatement", 0, QDate(), 1500, QDate(2027, 1, 20), 0, 0, "", "", "",
       {QStringLiteral("Conceder abatimento de R$ 1.500,00 para pagamento até 20/01/2027."), protesto}},
      {"abatement without a date and the instructions' one", 0, QDate(), 7.5, QDate(), 0, 2.5, "", "10,00", "", {protesto}},
      {"nothing to deduct or add", 0, QDate(), 0, QDate(), 0, 0, "", "", "", {protesto}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TgbTitulo t = tituloBradesco();
    t.ValorDesconto = c.desconto;
    t.DataDesconto = c.dataDesconto;
    t.ValorAbatimento = c.abatimento;
    t.DataAbatimento = c.dataAbatimento;
    t.ValorMoraJuros = c.mora;
    t.ValorDescontoAbatimento = c.descontoAbatimento;
    const zorda::printing::ReportPages paginas = PaginasBoleto(t.Pagina());
    ASSERT_EQ(paginas.pages.size(), 1);
    const zorda::printing::ReportPage& p = paginas.pages.at(0);
    EXPECT_EQ(textoDe(p, QStringLiteral("ficha_valores_1_rotulo")), u"(-) Desconto");
    EXPECT_EQ(textoDe(p, QStringLiteral("ficha_valores_1")), QString::fromUtf8(c.caixaDesconto));
    EXPECT_EQ(textoDe(p, QStringLiteral("ficha_valores_2_rotulo")), u"(-) Abatimento");
    EXPECT_EQ(textoDe(p, QStringLiteral("ficha_valores_2")), QString::fromUtf8(c.caixaAbatimento));
    EXPECT_EQ(textoDe(p, QStringLiteral("ficha_valores_3_rotulo")), u"(+) Mora / Multa");
    EXPECT_EQ(textoDe(p, QStringLiteral("ficha_valores_3")), QString::fromUtf8(c.caixaMora));
    QStringList instrucoes;
    for (int i = 1; p.find(QStringLiteral("ficha_instrucao_%1").arg(i)); ++i)
      instrucoes << textoDe(p, QStringLiteral("ficha_instrucao_%1").arg(i));
    EXPECT_EQ(instrucoes, c.instrucoes);
    // The instruction lines handed back as printed are the page's.
    QTemporaryDir pasta;
    QStringList impressas;
    t.GerarPDF(QStringLiteral("X"), QStringLiteral("M"), pasta.path(), impressas);
    EXPECT_EQ(impressas, c.instrucoes);
  }
}

// Amounts are rounded to cents on their decimal digits, never on their binary value (1.005 is stored
// as 1.00499999…): the bar code's value, the instruction lines and the slip's boxes.
TEST(BoletoEngine, AmountsRoundOnTheirDecimalDigits) {
  EXPECT_EQ(CentavosDoValor(1.005), 101);
  EXPECT_EQ(CentavosDoValor(2.675), 268);
  EXPECT_EQ(CentavosDoValor(1234.56), 123456);
  EXPECT_EQ(CentavosDoValor(0.004), 0);
  EXPECT_EQ(CentavosDoValor(-1.005), -101);
  EXPECT_EQ(ValorEmCasas(0.285, 4), 2850);
  EXPECT_EQ(CentavosBoleto(1.005, QStringLiteral("1"), QStringLiteral("237")), 101);
  TgbTitulo t = tituloBradesco();
  t.ValorDesconto = 1.005;
  t.DataDesconto = QDate(2027, 1, 25);
  t.ValorMoraJuros = 2.675;
  t.ValorAbatimento = 0.285;      // without a date: printed in its box,
  t.ValorDescontoAbatimento = 1.115;  // with the instructions' abatement: 1.40, not 0.29 + 1.12
  const PaginaBoleto b = t.Pagina();
  ASSERT_GE(b.instrucoes.size(), 2);
  EXPECT_EQ(b.instrucoes.at(0), u"Conceder desconto de R$ 1,01 para pagamento até 25/01/2027.");
  EXPECT_EQ(b.instrucoes.at(1), u"Após o vencimento cobrar juros de mora de R$ 2,68 por dia de atraso.");
  const zorda::printing::ReportPages paginas = PaginasBoleto(b);
  ASSERT_EQ(paginas.pages.size(), 1);
  EXPECT_EQ(textoDe(paginas.pages.at(0), QStringLiteral("ficha_valores_2")), u"1,40");
  PaginaBoleto meio = b;
  meio.abatimento = 1.005;
  EXPECT_EQ(textoDe(PaginasBoleto(meio).pages.at(0), QStringLiteral("ficha_valores_2")), u"1,01");
}

// The page measures its instruction lines with the fonts of the report layer.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
