// The access key of the electronic fiscal documents: built from its fields, checked, and taken apart.
#include "framework/rotinas/ChaveAcesso.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace zorda::rotinas;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

TEST(ChaveAcesso, IsBuiltFromItsFieldsWithTheModulus11Digit) {
  struct Caso {
    const char* nome;
    CamposChaveAcesso campos;
    const char* chave;  // "" when a field does not fit
  } casos[] = {
      // The published example of a key whose remainder is 0 or 1 (digit 0).
      {"NF-e", {"13", QDate(2013, 2, 1), "09191845000186", 55, 1, 59, 1, "59"}, "13130209191845000186550010000000591000000590"},
      {"CT-e", {"35", QDate(2026, 12, 19), "11222333000181", 57, 1, 31, 1, "31"}, "35261211222333000181570010000000311000000316"},
      {"CPF padded to 14", {"52", QDate(2026, 1, 5), "12345678909", 58, 1, 1, 1, "1"}, "52260100012345678909580010000000011000000017"},
      {"series too wide", {"52", QDate(2026, 1, 5), "12345678909", 58, 1000, 1, 1, "1"}, ""},
      {"number too wide", {"52", QDate(2026, 1, 5), "12345678909", 58, 1, 1000000000, 1, "1"}, ""},
      {"code too wide", {"52", QDate(2026, 1, 5), "12345678909", 58, 1, 1, 1, "123456789"}, ""},
      {"no state", {"", QDate(2026, 1, 5), "12345678909", 58, 1, 1, 1, "1"}, ""},
      {"no date", {"52", QDate(), "12345678909", 58, 1, 1, 1, "1"}, ""},
      {"letters in the CNPJ", {"52", QDate(2026, 1, 5), "1234567890A", 58, 1, 1, 1, "1"}, ""},
      {"emission form 0", {"52", QDate(2026, 1, 5), "12345678909", 58, 1, 1, 0, "1"}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const QString chave = MontaChaveAcesso(c.campos);
    EXPECT_EQ(chave, QString::fromLatin1(c.chave));
    if (!chave.isEmpty())
      EXPECT_TRUE(ChaveAcessoValida(chave));
  }
}

TEST(ChaveAcesso, IsCheckedAndTakenApart) {
  const QString chave = QStringLiteral("35261211222333000181570010000000311000000316");
  EXPECT_TRUE(ChaveAcessoValida(chave));
  EXPECT_EQ(DigitoChaveAcesso(chave.left(43)), u'6');
  EXPECT_FALSE(ChaveAcessoValida(QStringLiteral("35261211222333000181570010000000311000000317")));
  EXPECT_FALSE(ChaveAcessoValida(chave.left(43)));
  EXPECT_FALSE(ChaveAcessoValida(QStringLiteral("3526121122233300018157001000000031100000031A")));
  const PartesChaveAcesso p = PartesChave(chave);
  EXPECT_EQ(QStringList({p.cUF, p.aamm, p.cnpj, p.modelo, p.serie, p.numero, p.tpEmis, p.codigo, p.digito}).join(u'|'),
            QStringLiteral("35|2612|11222333000181|57|001|000000031|1|00000031|6"));
  EXPECT_TRUE(PartesChave(chave.left(40)).cUF.isEmpty());
}

// A document sent in another emission form: the form's digit and a new check digit, nothing else.
TEST(ChaveAcesso, TakesAnotherEmissionForm) {
  const QString normal = QStringLiteral("35261211222333000181570010000000311000000316");
  EXPECT_EQ(ChaveNaFormaEmissao(normal, 5), QStringLiteral("35261211222333000181570010000000315000000319"));
  EXPECT_EQ(ChaveNaFormaEmissao(ChaveNaFormaEmissao(normal, 5), 1), normal);
  for (int forma : {0, 10})
    EXPECT_TRUE(ChaveNaFormaEmissao(normal, forma).isEmpty()) << forma;
  // Not a key of its own fields: nothing to re-key.
  EXPECT_TRUE(ChaveNaFormaEmissao(QStringLiteral("35261211222333000181570010000000311000000317"), 5).isEmpty());
  // A key whose form digit is 0 is no key of a form.
  EXPECT_TRUE(ChaveNaFormaEmissao(QStringLiteral("35201211222333000181580010000000910000000912"), 2).isEmpty());
  EXPECT_TRUE(ChaveNaFormaEmissao(QString(), 1).isEmpty());
}

}  // namespace
