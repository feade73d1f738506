// The codes of the modality pages taken apart: a boleto's bar code and typeable line, the cut by a
// layout type and the grid's values, and the collection codes of utilities and taxes with their blocks.
#include "finance/payables/CodigoBarraBoleto.h"

#include <gtest/gtest.h>

namespace {

using namespace zorda::finance::payables;

QString u(const char* s) { return QString::fromUtf8(s); }

// Published typeable lines (Banco do Brasil, Bradesco) and the bar codes they stand for.
const QString kLinhaBB = QStringLiteral("00190500954014481606906809350314337370000000100");
const QString kBarraBB = QStringLiteral("00193373700000001000500940144816060680935031");
const QString kLinhaBradesco = QStringLiteral("23793381286000782713695000063305975520000370000");
const QString kBarraBradesco = QStringLiteral("23799755200003700003381260007827139500006330");
// Right field digits, wrong general digit (position 33).
const QString kLinhaGeralErrado = QStringLiteral("34191790010104351004791020150008786250000026000");

const QString kLinhaErrada = u("Atenção! Linha Digitável Incorreta!\r\nDac´s da Linha Digitável não conferem!");
const QString kBarraErrada = u("Atenção! Código de Barra Incorreto!\r\nDígito verificador do Código de Barras não confere!");
const QString kQtdeLinha = u("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kQtdeBarra = u("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");

QString trocaDigito(QString s, int posicao) {
  QChar& c = s[posicao - 1];
  c = QChar(u'0' + (c.unicode() - u'0' + 1) % 10);
  return s;
}

TEST(Boleto, LinhaDigitavelViraCodigoDeBarras) {
  EXPECT_EQ(LinhaDigitavelParaCodigoBarra(kLinhaBB), kBarraBB);
  EXPECT_EQ(LinhaDigitavelParaCodigoBarra(kLinhaBradesco), kBarraBradesco);
}

TEST(Boleto, VerificacaoDosCodigos) {
  struct Caso {
    QString codigo;
    bool linha;
    QString erro;
  };
  const std::vector<Caso> casos = {
      {kBarraBB, false, {}},
      {kBarraBradesco, false, {}},
      {kLinhaBB, true, {}},
      {kLinhaBradesco, true, {}},
      {trocaDigito(kBarraBB, 5), false, kBarraErrada},
      {trocaDigito(kBarraBB, 30), false, kBarraErrada},
      {trocaDigito(kLinhaBB, 10), true, kLinhaErrada},
      {trocaDigito(kLinhaBB, 15), true, kLinhaErrada},
      {trocaDigito(kLinhaBB, 40), true, kLinhaErrada},  // the value: the general digit catches it
      {kLinhaGeralErrado, true, kLinhaErrada},
      {kBarraBB.left(43), false, kQtdeBarra},
      {kBarraBB + QLatin1Char('0'), false, kQtdeBarra},
      {kLinhaBB.left(46), true, kQtdeLinha},
      {kLinhaBB + QLatin1Char('0'), true, kQtdeLinha},
      {kBarraBB.left(43) + QLatin1Char('x'), false, kBarraErrada},
      {kLinhaBB.left(46) + QLatin1Char(' '), true, kLinhaErrada},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(VerificaCodigoBoleto(c.codigo, c.linha), c.erro) << c.codigo.toStdString();
}

TEST(Boleto, ModalidadesVerificadasPorPagina) {
  EXPECT_TRUE(ModalidadeBoletoVerificada(QStringLiteral("BB"), QStringLiteral("31")));
  EXPECT_FALSE(ModalidadeBoletoVerificada(QStringLiteral("BB"), QStringLiteral("11")));
  EXPECT_TRUE(ModalidadeBoletoVerificada(QStringLiteral("SANTANDER"), QStringLiteral("11")));
  EXPECT_TRUE(ModalidadeBoletoVerificada(QStringLiteral("ITAU"), QStringLiteral("28")));
  EXPECT_FALSE(ModalidadeBoletoVerificada(QStringLiteral("HSBC"), QStringLiteral("30")));
  EXPECT_TRUE(ModalidadeBoletoVerificada(QStringLiteral("CITIBANK"), QStringLiteral("081")));
  EXPECT_TRUE(ModalidadeBoletoVerificada(QStringLiteral("SAFRA"), QStringLiteral("COB")));
  EXPECT_FALSE(ModalidadeBoletoVerificada(QStringLiteral("CAIXA"), QStringLiteral("31")));
}

TipoColunaBoleto tipos(const QString& coluna) {
  if (coluna == u"VALOR_DOCUMENTO" || coluna == u"VALOR_DESCONTO")
    return TipoColunaBoleto::Flutuante;
  if (coluna == u"NOSSO_NUMERO_NUM")
    return TipoColunaBoleto::Inteiro;
  return TipoColunaBoleto::Texto;
}

TEST(Corte, PosicoesTamanhosEColunaRepetida) {
  // Bank 237's fields over a Bradesco bar code: bank, value (cents), carteira, and the free field in
  // two pieces of one text column, and two pieces of one integer column.
  const std::vector<CampoLeiauteBoleto> campos = {
      {3, u("Carteira"), QStringLiteral("CARTEIRA"), 24, 2},
      {1, u("Banco"), QStringLiteral("CODIGO_BANCO_TITULO"), 1, 3},
      {2, u("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 10, 10},
      {4, u("Nosso número"), QStringLiteral("NOSSO_NUMERO"), 20, 5},
      {5, u("Nosso número"), QStringLiteral("NOSSO_NUMERO"), 25, 5},
      {6, u("Número"), QStringLiteral("NOSSO_NUMERO_NUM"), 26, 3},
      {7, u("Número"), QStringLiteral("NOSSO_NUMERO_NUM"), 41, 2},
  };
  const CorteCodigoBoleto r = CortaCodigoBoleto(kBarraBradesco, campos, tipos);
  ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
  // Cleared first (each column once), then written in ORDEM order.
  ASSERT_EQ(r.valores.size(), 5u + 7u);
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(r.valores[size_t(i)].second.isNull());
  EXPECT_EQ(r.valores[5], std::make_pair(QStringLiteral("CODIGO_BANCO_TITULO"), QVariant(QStringLiteral("237"))));
  EXPECT_DOUBLE_EQ(r.valores[6].second.toDouble(), 3700.00);  // "0000370000"
  EXPECT_EQ(r.valores[7].second, QVariant(QStringLiteral("26")));
  EXPECT_EQ(r.valores[9].second, QVariant(kBarraBradesco.mid(19, 10)));
  // "000" at 26 gives 0; then "63" at 41: 63.
  EXPECT_EQ(r.valores[10].second, QVariant(qlonglong(0)));
  EXPECT_EQ(r.valores[11].second, QVariant(qlonglong(63)));
}

TEST(Corte, PecasNumericasPerdemOsZerosAntesDeJuntar) {
  const QString codigo = QStringLiteral("0074500000000250");
  const std::vector<CampoLeiauteBoleto> campos = {
      {1, u("Número"), QStringLiteral("NOSSO_NUMERO_NUM"), 1, 3},
      {2, u("Número"), QStringLiteral("NOSSO_NUMERO_NUM"), 4, 2},
      {3, u("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 7, 10},
      {4, u("Desconto"), QStringLiteral("VALOR_DESCONTO"), 1, 3},
      {5, u("Desconto"), QStringLiteral("VALOR_DESCONTO"), 4, 2},
  };
  const CorteCodigoBoleto r = CortaCodigoBoleto(codigo, campos, tipos);
  ASSERT_TRUE(r.erro.isEmpty());
  EXPECT_EQ(r.valores.back().second.toDouble(), 745.0);
  EXPECT_EQ(r.valores[4].second.toLongLong(), 745);
  EXPECT_DOUBLE_EQ(r.valores[5].second.toDouble(), 2.50);  // "0000000250"
}

// A floating-point column of pieces longer than a double holds joins the digits as they were read,
// not what the double makes of them.
TEST(Corte, PecasLongasJuntamOsDigitosComoLidos) {
  const QString quarentaZeros(40, u'0');
  const QString pecas = QStringLiteral("1") + quarentaZeros + QStringLiteral("5") +
                        QStringLiteral("123456789012345678901234567890") + QStringLiteral("7");
  const std::vector<CampoLeiauteBoleto> campos = {
      {1, u("Desconto"), QStringLiteral("VALOR_DESCONTO"), 1, 41},
      {2, u("Desconto"), QStringLiteral("VALOR_DESCONTO"), 42, 1},
      {3, u("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 43, 30},
      {4, u("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 73, 1},
  };
  const CorteCodigoBoleto r = CortaCodigoBoleto(pecas, campos, tipos);
  ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
  ASSERT_EQ(r.valores.size(), 2u + 4u);
  const auto lido = [](const QString& t) { return t.toDouble(); };
  EXPECT_EQ(r.valores[3].second.toDouble(), lido(QStringLiteral("1") + quarentaZeros + QStringLiteral("5")));
  // The first piece read as cents keeps its point where the digits put it.
  EXPECT_EQ(r.valores[4].second.toDouble(), lido(QStringLiteral("1234567890123456789012345678.90")));
  EXPECT_EQ(r.valores[5].second.toDouble(), lido(QStringLiteral("1234567890123456789012345678.97")));
}

TEST(Corte, CodigoCurtoRecusadoSemLimparNada) {
  const std::vector<CampoLeiauteBoleto> campos = {{1, u("Livre"), QStringLiteral("NOSSO_NUMERO"), 20, 25}};
  const CorteCodigoBoleto r = CortaCodigoBoleto(kBarraBB.left(43), campos, tipos);
  EXPECT_TRUE(r.valores.empty());
  EXPECT_EQ(r.erro, u("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r\n"
                      "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui apenas 43 posições."));
}

TEST(Corte, PecaQueNaoConverteParaNoMeioDeixandoAsAnteriores) {
  const std::vector<CampoLeiauteBoleto> campos = {
      {1, u("Banco"), QStringLiteral("CODIGO_BANCO_TITULO"), 1, 3},
      {2, u("Valor"), QStringLiteral("VALOR_DOCUMENTO"), 4, 3},
      {3, u("Carteira"), QStringLiteral("CARTEIRA"), 7, 2},
  };
  const CorteCodigoBoleto r = CortaCodigoBoleto(QStringLiteral("237ABC09"), campos, tipos);
  EXPECT_EQ(r.erro, u("'ABC' não é um valor de ponto flutuante válido"));
  ASSERT_EQ(r.valores.size(), 4u);  // three cleared, the bank written; CARTEIRA stays cleared
  EXPECT_EQ(r.valores[3].second, QVariant(QStringLiteral("237")));
}

TEST(Corte, SemCamposNadaECortado) {
  const CorteCodigoBoleto r = CortaCodigoBoleto(kBarraBB, {}, tipos);
  EXPECT_FALSE(r.cortou);
  EXPECT_TRUE(r.valores.empty());
}

TEST(Grid, ValoresComoTexto) {
  EXPECT_EQ(ValorGridBoleto(QVariant(2.5), TipoColunaBoleto::Flutuante), QStringLiteral("2.5"));
  EXPECT_EQ(ValorGridBoleto(QVariant(1234.0), TipoColunaBoleto::Flutuante), QStringLiteral("1234"));
  EXPECT_EQ(ValorGridBoleto(QVariant(0.125), TipoColunaBoleto::Flutuante), QStringLiteral("0.13"));
  // Rounded on the decimal the value holds, halves away from zero: each of these lies just below its
  // decimal in binary and was written a cent down.
  for (const auto& [valor, texto] : {std::pair{1.005, "1.01"}, std::pair{2.675, "2.68"}, std::pair{0.575, "0.58"},
                                     std::pair{1000.105, "1000.11"}, std::pair{-0.001, "0"}})
    EXPECT_EQ(ValorGridBoleto(QVariant(valor), TipoColunaBoleto::Flutuante), QString::fromLatin1(texto)) << valor;
  // A piece of the code's digits read as one number, longer than any amount: the digits that read back
  // as it, never the double's binary expansion (1e40 was 10000000000000000303786028427003666890752).
  for (const auto& [valor, texto] : {std::pair{1e40, "1" + std::string(40, '0')},
                                     std::pair{-1e30, "-1" + std::string(30, '0')},
                                     std::pair{1.2345678901234567e30, "12345678901234567" + std::string(14, '0')}})
    EXPECT_EQ(ValorGridBoleto(QVariant(valor), TipoColunaBoleto::Flutuante), QString::fromStdString(texto)) << valor;
  EXPECT_EQ(ValorGridBoleto(QVariant(123456789012345.67), TipoColunaBoleto::Flutuante), QStringLiteral("123456789012345.67"));
  EXPECT_EQ(ValorGridBoleto(QVariant(), TipoColunaBoleto::Flutuante), QStringLiteral("0"));
  EXPECT_EQ(ValorGridBoleto(QVariant(), TipoColunaBoleto::Texto), QStringLiteral(" "));
  EXPECT_EQ(ValorGridBoleto(QVariant(QStringLiteral("D'Ávila /*VALOR_CAMPO*/")), TipoColunaBoleto::Texto),
            u("D'Ávila /*VALOR_CAMPO*/"));
}

// ---- collection codes --------------------------------------------------------------------------

// Published collection line (value identifier 6, modulus 10) and its bar code.
const QString kArrecadacao6 = QStringLiteral("84670000001435900240200240500024384221010811");
const QString kBlocos6 = QStringLiteral("846700000017435900240209024050002435842210108119");
// Value identifier 8 (modulus 11), value 123.45, due 2026-03-15 at position 20.
const QString kArrecadacao8 = QStringLiteral("81850000001234501232026031500000000000000000");
const QString kBlocos8 = QStringLiteral("818500000011234501232025603150000009000000000000");
// Modulus 11 remainder 1: the general digit is 0.
const QString kResto1 = QStringLiteral("82800000000000601232026010100000000000000000");
// Segment 6, value identifier 7: the date at 24 (2026-12-31).
const QString kSegmento6 = QStringLiteral("86720000000500012345678202612310000000000000");

TEST(Arrecadacao, DigitoGeralPorIdentificadorDeValor) {
  struct Caso {
    QString codigo;
    int base;
  };
  for (const Caso& c : std::vector<Caso>{{kArrecadacao6, 10}, {kArrecadacao8, 11}, {kResto1, 11}, {kSegmento6, 10}}) {
    EXPECT_EQ(BaseArrecadacao(c.codigo), c.base);
    TCodBarFEBRABAN r;
    EXPECT_EQ(DecompoeCodigoBarraArrecadacao(c.codigo, {}, r), QString()) << c.codigo.toStdString();
    EXPECT_EQ(r.codigoBarra, c.codigo);
    for (int p : {1, 4, 10, 30, 44}) {
      TCodBarFEBRABAN x;
      EXPECT_EQ(DecompoeCodigoBarraArrecadacao(trocaDigito(c.codigo, p), {}, x), u("Atenção! Dígito Verificador não confere!"))
          << c.codigo.toStdString() << " " << p;
      EXPECT_TRUE(x.codigoBarra.isEmpty());
    }
  }
  EXPECT_EQ(kResto1.at(3), u'0');
}

TEST(Arrecadacao, SoQuarentaEQuatroDigitos) {
  TCodBarFEBRABAN r;
  EXPECT_EQ(DecompoeCodigoBarraArrecadacao(kArrecadacao6.left(43), {}, r), kQtdeBarra);
  EXPECT_EQ(DecompoeCodigoBarraArrecadacao(kArrecadacao6 + QLatin1Char('1'), {}, r), kQtdeBarra);
  EXPECT_EQ(DecompoeCodigoBarraArrecadacao(kArrecadacao6.left(43) + QLatin1Char('a'), {}, r), u("Atenção! Dígito Verificador não confere!"));
}

TEST(Arrecadacao, BlocosValorEVencimento) {
  TCodBarFEBRABAN r;
  ASSERT_EQ(DecompoeCodigoBarraArrecadacao(kArrecadacao8, QDate(2026, 3, 1), r), QString());
  EXPECT_EQ(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4, kBlocos8);
  EXPECT_DOUBLE_EQ(r.Valor, 123.45);
  EXPECT_EQ(r.DataVencimento, QDate(2026, 3, 15));
  // Issued after the date: none.
  ASSERT_EQ(DecompoeCodigoBarraArrecadacao(kArrecadacao8, QDate(2026, 3, 16), r), QString());
  EXPECT_FALSE(r.DataVencimento.isValid());
  EXPECT_FALSE(CodigoBarraTemVencimento(kArrecadacao8, QDate(2026, 3, 16)));
  EXPECT_TRUE(CodigoBarraTemVencimento(kArrecadacao8, QDate(2026, 3, 15)));
  // Segment 6 reads the date from 24; read from 20 it would be "56782026", no date.
  EXPECT_EQ(VencimentoArrecadacao(kSegmento6, QDate(2026, 1, 1)), QDate(2026, 12, 31));
  ASSERT_EQ(DecompoeCodigoBarraArrecadacao(kArrecadacao6, {}, r), QString());
  EXPECT_EQ(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 + r.linhaDigitavelBloco4, kBlocos6);
  EXPECT_DOUBLE_EQ(r.Valor, 143.59);
  EXPECT_FALSE(CodigoBarraTemVencimento(kArrecadacao6.left(43), {}));
}

TEST(Arrecadacao, BlocosDaLinha) {
  const QString b1 = kBlocos8.mid(0, 12), b2 = kBlocos8.mid(12, 12), b3 = kBlocos8.mid(24, 12), b4 = kBlocos8.mid(36, 12);
  EXPECT_EQ(VerificaBlocoArrecadacao(QString(), b1), QString());
  EXPECT_EQ(VerificaBlocoArrecadacao(b1, b1), QString());
  EXPECT_EQ(VerificaBlocoArrecadacao(b4, b1), QString());
  EXPECT_EQ(VerificaBlocoArrecadacao(b2.left(11), b1), u("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."));
  EXPECT_EQ(VerificaBlocoArrecadacao(b2, QString()),
            u("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."));
  EXPECT_EQ(VerificaBlocoArrecadacao(trocaDigito(b4, 12), b1), u("Atenção! Dígito Verificardo não confere!"));
  // Block 1 decides the base: block 2 of a modulus-10 line checked as such.
  EXPECT_EQ(VerificaBlocoArrecadacao(kBlocos6.mid(12, 12), kBlocos6.left(12)), QString());
  // Block 4 completes the code.
  EXPECT_EQ(CodigoDosBlocosArrecadacao(b1, b2, b3, QString()), QString());
  EXPECT_EQ(CodigoDosBlocosArrecadacao(b1, b2, b3, b4), kArrecadacao8);
}

}  // namespace
