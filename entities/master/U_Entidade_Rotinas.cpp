/*
 * Checks registry input and answers a few questions from the database. The document checks share
 * one scheme: the text is reduced to a list of digits, soma multiplies them by weights from the
 * left, and a small rule turns the sum into the digit expected at a given place.
 * ValidaInscricaoEstadual chooses weights and rule by state, and the CPF check uses the same
 * helpers. The e-mail, document and phone checks keep no state and only return a verdict or a
 * message, while the image loader changes a field of the caller's dataset and raises on failure.
 */
#include "entities/master/U_Entidade_Rotinas.h"

#include "framework/DataModule_Library.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <functional>
#include <map>

namespace zorda::entities {

// Spaces, accented letters and "@" all fail, which is how ValidaEmail refuses a second "@" left in
// the domain.
bool EmailCaracteresValidos(const QString& Texto) {
  for (const QChar c : Texto) {
    const ushort u = c.unicode();
    const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' ||
                    u == '-' || u == '.';
    if (!ok)
      return false;
  }
  return true;
}

bool ValidaEmail(const QString& Texto) {
  // Trimming serves this blank test only; the checks below see the text as typed, so a space
  // before or after the address makes it invalid.
  if (Texto.trimmed().isEmpty())
    return true;
  const qsizetype arroba = Texto.indexOf(QLatin1Char('@'));
  if (arroba < 0)
    return false;
  const QString local = Texto.left(arroba);
  const QString dominio = Texto.mid(arroba + 1);
  if (local.isEmpty() || dominio.size() < 5)
    return false;
  // Counts what follows the first dot up to the end: "abcd.e" has one character there and fails.
  const qsizetype ponto = dominio.indexOf(QLatin1Char('.'));
  if (ponto < 0 || dominio.size() - ponto - 1 < 2)
    return false;
  return EmailCaracteresValidos(local) && EmailCaracteresValidos(dominio);
}

namespace {

using Digitos = QList<int>;

// The number of weights decides how many digits are read, so d must hold at least that many;
// callers settle the length beforehand.
int soma(const Digitos& d, const QList<int>& pesos, qsizetype inicio = 0) {
  int s = 0;
  for (qsizetype i = 0; i < pesos.size(); ++i)
    s += d[inicio + i] * pesos[i];
  return s;
}

// decrescentes(9, 2) gives the eight weights 9, 8, 7, 6, 5, 4, 3, 2.
QList<int> decrescentes(int de, int ate) {
  QList<int> p;
  for (int i = de; i >= ate; --i)
    p << i;
  return p;
}

// Remainder below 2 gives 0, otherwise 11 minus the remainder.
int dvResto2(int s) {
  // A sum of 50 leaves 6 and gives 5; a sum of 23 leaves 1 and gives 0.
  const int r = s % 11;
  return r < 2 ? 0 : 11 - r;
}
// 11 minus the remainder; 10 and 11 give 0.
int dvOnze(int s) {
  // Yields the same digits as dvResto2: remainder 0 makes 11 and remainder 1 makes 10, both turned
  // into 0.
  const int dv = 11 - s % 11;
  return dv >= 10 ? 0 : dv;
}

// Nine digits: eight digits and one check digit over the weights 9..2.
bool noveDigitos(const Digitos& d, const std::function<int(int)>& dv) {
  // For 120000385 the sum is 9 + 16 + 9 + 16 = 50, which dvResto2 turns into 5, the last digit.
  // The size test comes first because soma and d[8] index without a check.
  return d.size() == 9 && dv(soma(d, decrescentes(9, 2))) == d[8];
}

// A list shorter than the prefix fails instead of being read past its end, so this may run before
// the length is checked.
bool comeca(const Digitos& d, std::initializer_list<int> prefixo) {
  qsizetype i = 0;
  for (int p : prefixo)
    if (i >= d.size() || d[i++] != p)
      return false;
  return true;
}

// Two check digits over 11 and 12 digits (Acre, Distrito Federal).
bool trezeDigitos(const Digitos& d) {
  if (d.size() != 13)
    return false;
  // The second sum takes in d[11], the check digit just confirmed, hence one weight more.
  return dvOnze(soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[11] &&
         dvOnze(soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

bool bahia(const Digitos& d) {
  if (d.size() != 8 && d.size() != 9)
    return false;
  const qsizetype base = d.size() - 2;
  // The digit that selects the modulus is the first of eight or the second of nine: 6, 7 and 9
  // select modulo 11, the others modulo 10.
  const int seletor = d.size() == 8 ? d[0] : d[1];
  const bool modulo10 = seletor != 6 && seletor != 7 && seletor != 9;
  auto dv = [&](int s) {
    if (modulo10) {
      const int r = s % 10;
      return r == 0 ? 0 : 10 - r;
    }
    return dvResto2(s);
  };
  // The second check digit comes first, over the base alone; the first over the base and it.
  const int dv2 = dv(soma(d, decrescentes(int(base) + 1, 2)));
  if (dv2 != d[base + 1])
    return false;
  // For 12345663 the selector 1 means modulo 10. The base 123456 sums to 77, giving 3, the last
  // digit; 1234563 then sums to 104, giving 6, the digit before it.
  Digitos comDv2 = d.mid(0, base);
  comDv2 << dv2;
  return dv(soma(comDv2, decrescentes(int(base) + 2, 2))) == d[base];
}

bool goias(const Digitos& d) {
  if (d.size() != 9 || !(comeca(d, {1, 0}) || comeca(d, {1, 1}) || comeca(d, {1, 5}) || d[0] == 2))
    return false;
  int base = 0;
  for (int i = 0; i < 8; ++i)
    base = base * 10 + d[i];
  // This one base accepts either check digit, so it must return before the general rule, which
  // allows a single value.
  if (base == 11094402)
    return d[8] == 0 || d[8] == 1;
  const int r = soma(d, decrescentes(9, 2)) % 11;
  // Remainders 2 to 10 give 9 to 1. Remainder 0 would give 11 and remainder 1 would give 10, so
  // both are replaced below; the latter becomes 1 only for bases inside the listed range.
  int dv = 11 - r;
  if (r == 0)
    dv = 0;
  else if (r == 1)
    dv = (base >= 10103105 && base <= 10119997) ? 1 : 0;
  return dv == d[8];
}

bool amapa(const Digitos& d) {
  if (d.size() != 9 || !comeca(d, {0, 3}))
    return false;
  int base = 0;
  for (int i = 0; i < 8; ++i)
    base = base * 10 + d[i];
  // p is added to the weighted sum and dd is the digit used when the result is 11; both stay 0 for
  // bases above 3019022. For 030123459 the base is 3012345, so p is 5: 74 + 5 = 79 leaves 2, and
  // the digit is 9.
  int p = 0, dd = 0;
  if (base >= 3000001 && base <= 3017000) {
    p = 5;
  } else if (base >= 3017001 && base <= 3019022) {
    p = 9;
    dd = 1;
  }
  int dv = 11 - (p + soma(d, decrescentes(9, 2))) % 11;
  if (dv == 10)
    dv = 0;
  else if (dv == 11)
    dv = dd;
  return dv == d[8];
}

bool minasGerais(const Digitos& d) {
  if (d.size() != 13)
    return false;
  // The first check digit over the municipality code, a zero, and the rest of the base, with the
  // weights 1 and 2 alternating and the digits of each product added.
  Digitos comZero = d.mid(0, 3);
  // The added zero makes twelve digits and shifts the 1, 2 alternation for everything after the
  // third digit.
  comZero << 0;
  comZero << d.mid(3, 8);
  int s = 0;
  for (qsizetype i = 0; i < comZero.size(); ++i) {
    // A product has at most two digits: 9 * 2 = 18 adds 1 + 8 = 9.
    const int prod = comZero[i] * (i % 2 == 0 ? 1 : 2);
    s += prod / 10 + prod % 10;
  }
  // The outer modulo turns 10 into 0 when the sum ends in 0. For 0623079040081 the sum is 32 and
  // the digit 8; the second check sums to 219, leaves 10 and gives 1.
  const int dv1 = (10 - s % 10) % 10;
  if (dv1 != d[11])
    return false;
  return dvResto2(soma(d, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})) == d[12];
}

// Needs the text as well as the digits, because the leading "P" is lost when the digits are
// collected.
bool saoPaulo(const QString& texto, const Digitos& d) {
  if (texto.startsWith(QLatin1Char('P'), Qt::CaseInsensitive)) {
    // Rural producer: "P", eight digits, the check digit, three digits.
    return d.size() == 12 && soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == d[8];
  }
  if (d.size() != 12)
    return false;
  // A remainder of 10 becomes 0 through the final modulo. For 110042490114 the sums are 164,
  // leaving 10 and so 0 at the ninth place, and 125, leaving 4 at the last.
  return soma(d, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == d[8] &&
         soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10 == d[11];
}

bool parana(const Digitos& d) {
  return d.size() == 10 && dvResto2(soma(d, {3, 2, 7, 6, 5, 4, 3, 2})) == d[8] &&
         dvResto2(soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2})) == d[9];
}

bool pernambuco(const Digitos& d) {
  return d.size() == 9 && dvResto2(soma(d, decrescentes(8, 2))) == d[7] &&
         dvResto2(soma(d, decrescentes(9, 2))) == d[8];
}

bool rioGrandeDoNorte(const Digitos& d) {
  if (!comeca(d, {2, 0}) || (d.size() != 9 && d.size() != 10))
    return false;
  const qsizetype n = d.size() - 1;
  // Multiplying by 10 modulo 11 equals 11 minus the remainder, with 0 staying 0, so only 10 needs
  // replacing. The weights start at 9 for nine digits and at 10 for ten.
  int dv = soma(d, decrescentes(int(n) + 1, 2)) * 10 % 11;
  if (dv == 10)
    dv = 0;
  return dv == d[n];
}

bool tocantins(Digitos d) {
  if (d.size() == 11) {
    // The older form carries a two-digit kind after the first two digits, outside the check.
    const int tipo = d[2] * 10 + d[3];
    if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99)
      return false;
    // Works on the function's own copy. Eleven digits shrink to the nine noveDigitos demands, and
    // any other starting length except nine fails there.
    d.remove(2, 2);
  }
  return noveDigitos(d, dvResto2);
}

}  // namespace

int ValidaInscricaoEstadual(const QString& Inscricao, const QString& UF) {
  if (Inscricao == QLatin1String("ISENTO"))
    return 0;
  Digitos d;
  for (const QChar c : Inscricao) {
    if (c.isDigit())
      d << c.digitValue();
    else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/') && c != QLatin1Char(' ') &&
             !(UF == QLatin1String("SP") && d.isEmpty() && c.toUpper() == QLatin1Char('P')))
      return 1;
  }
  // Mato Grosso pads with zeros on the left, so without this test a text of separators alone would
  // become eleven zeros and pass.
  if (d.isEmpty())
    return 1;
  const QString uf = UF.trimmed().toUpper();
  bool ok = false;
  if (uf == QLatin1String("AC"))
    ok = comeca(d, {0, 1}) && trezeDigitos(d);
  else if (uf == QLatin1String("DF"))
    ok = comeca(d, {0, 7}) && trezeDigitos(d);
  else if (uf == QLatin1String("AL"))
    ok = comeca(d, {2, 4}) && noveDigitos(d, [](int s) { return s * 10 % 11 % 10; });
  else if (uf == QLatin1String("AP"))
    ok = amapa(d);
  else if (uf == QLatin1String("AM"))
    ok = noveDigitos(d, [](int s) { return s < 11 ? 11 - s : dvResto2(s); });
  else if (uf == QLatin1String("BA"))
    ok = bahia(d);
  else if (uf == QLatin1String("CE") || uf == QLatin1String("PB") || uf == QLatin1String("PI") ||
           uf == QLatin1String("SE"))
    ok = noveDigitos(d, dvOnze);
  else if (uf == QLatin1String("ES") || uf == QLatin1String("SC"))
    ok = noveDigitos(d, dvResto2);
  else if (uf == QLatin1String("MA"))
    ok = comeca(d, {1, 2}) && noveDigitos(d, dvResto2);
  else if (uf == QLatin1String("PA"))
    ok = comeca(d, {1, 5}) && noveDigitos(d, dvResto2);
  else if (uf == QLatin1String("GO"))
    ok = goias(d);
  else if (uf == QLatin1String("MS"))
    ok = (comeca(d, {2, 8}) || comeca(d, {5, 0})) && noveDigitos(d, [](int s) {
           // The condition covers the whole "or": remainders 0 and 1 both give 0.
           const int r = s % 11;
           return r == 0 || 11 - r > 9 ? 0 : 11 - r;
         });
  else if (uf == QLatin1String("MT")) {
    // Padding lines short numbers up with the weights: 130000019 becomes 00130000019, sums to 9 +
    // 24 + 2 = 35, leaves 2 and gives 9. Longer numbers fail the size test.
    while (d.size() < 11)
      d.prepend(0);
    ok = d.size() == 11 && dvResto2(soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[10];
  } else if (uf == QLatin1String("MG"))
    ok = minasGerais(d);
  else if (uf == QLatin1String("PR"))
    ok = parana(d);
  else if (uf == QLatin1String("PE"))
    ok = pernambuco(d);
  else if (uf == QLatin1String("RJ"))
    ok = d.size() == 8 && dvResto2(soma(d, {2, 7, 6, 5, 4, 3, 2})) == d[7];
  else if (uf == QLatin1String("RN"))
    ok = rioGrandeDoNorte(d);
  else if (uf == QLatin1String("RS"))
    ok = d.size() == 10 && dvOnze(soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == d[9];
  else if (uf == QLatin1String("RO")) {
    while (d.size() < 14)
      d.prepend(0);
    // The value runs from 1 to 11; 10 becomes 0 and 11 becomes 1, unlike dvOnze, where both become
    // 0.
    const int dv = 11 - soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    ok = d.size() == 14 && (dv >= 10 ? dv - 10 : dv) == d[13];
  } else if (uf == QLatin1String("RR"))
    ok = d.size() == 9 && comeca(d, {2, 4}) && soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == d[8];
  else if (uf == QLatin1String("SP"))
    ok = saoPaulo(Inscricao.trimmed(), d);
  else if (uf == QLatin1String("TO"))
    ok = tocantins(d);
  return ok ? 0 : 1;
}

bool UsuarioPossuiRole(const QString& Role) {
  zorda::data::Query q(&zorda::framework::DataModule_Library->Database1);
  q.sql().setText(QStringLiteral(
      "SELECT name USERNAME, user# USER_ID FROM sys.user$ WHERE exists (select * from sys.sysauth$ privs, sys.user$ role"
      " where privs.grantee# = user$.user# and privs.privilege# = role.user# and role.name = :ROLE) AND name = USER"));
  // The name is compared exactly, and Oracle stores unquoted role names in upper case.
  q.paramByName(QStringLiteral("ROLE")).setValue(Role);
  q.open();
  return !q.isEmpty();
}

void CarregaImagemBlob(zorda::data::DataSet& Tabela, const QString& Campo, const QString& Arquivo) {
  // Tested before the file is touched, so in any other state even a wrong path raises nothing.
  const auto estado = Tabela.state();
  if (estado != zorda::data::DataSetState::Edit && estado != zorda::data::DataSetState::Insert)
    return;
  QFile arquivo(Arquivo);
  if (!arquivo.open(QIODevice::ReadOnly))
    throw zorda::ui::Error(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(Arquivo));
  const QByteArray dados = arquivo.readAll();
  // A bitmap is converted; any other file must be the JPEG it is taken to be and is kept as it is.
  // A file that is no such image stops here and leaves the field as it was.
  const bool bitmap = QFileInfo(Arquivo).suffix().toUpper() == QLatin1String("BMP");
  QImage imagem;
  if (!imagem.loadFromData(dados, bitmap ? "BMP" : "JPEG"))
    throw zorda::ui::Error(QStringLiteral("O arquivo \"%1\" não é uma imagem %2 válida.")
                               .arg(Arquivo, bitmap ? QStringLiteral("BMP") : QStringLiteral("JPEG")));
  QByteArray jpeg = dados;
  if (bitmap) {
    jpeg.clear();
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A bitmap that decodes to nothing the JPEG writer takes is refused, never stored empty.
    if (imagem.isNull() || !imagem.save(&buffer, "JPEG") || jpeg.isEmpty())
      throw zorda::ui::Error(QStringLiteral("O arquivo \"%1\" não pôde ser convertido em JPEG.").arg(Arquivo));
  }
  // The field is only set; posting the record is left to the caller.
  Tabela.fieldByName(Campo).setValue(jpeg);
}

double LayoutExportacaoAtivo(double IdLayout) {
  zorda::data::Query q(&zorda::framework::DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT ativo FROM zorda_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"));
  q.paramByName(QStringLiteral("id_layout_exp")).setValue(IdLayout);
  q.open();
  // A missing layout and one whose flag is 0 look the same to the caller.
  return q.isEmpty() ? 0 : q.field(0).value().toDouble();
}

namespace {
QString soDigitos(const QString& t) {
  QString s;
  for (const QChar c : t)
    if (c.isDigit())
      s += c;
  return s;
}
}  // namespace

bool CPFDigitosValidos(const QString& Cpf) {
  const QString s = soDigitos(Cpf);
  if (s.size() != 11)
    return false;
  Digitos d;
  for (const QChar c : s)
    d << c.digitValue();
  // For 12345678909 the first sum is 210, and 2100 leaves 10, so 0; the second is 255, and 2550
  // leaves 9.
  auto dv = [](int soma) {
    const int r = soma * 10 % 11;
    return r == 10 ? 0 : r;
  };
  return dv(soma(d, decrescentes(10, 2))) == d[9] && dv(soma(d, decrescentes(11, 2))) == d[10];
}

bool CPFDigitoRepetido(const QString& Cpf) {
  const QString s = soDigitos(Cpf);
  // Needed beside the check digits because repeated digits satisfy them: eleven 1s sum to 54 and
  // 65, and both give 1. The size test also protects s[0] from empty text.
  return s.size() == 11 && s.count(s[0]) == 11;
}

QString MensagemTelefone(int Modo, const QString& Texto, QChar Tipo, bool UtilizaTelemarketing) {
  const QString campo = Tipo == QLatin1Char('F')   ? QStringLiteral("FAX")
                        : Tipo == QLatin1Char('C') ? QStringLiteral("Celular")
                                                   : QStringLiteral("Telefone");
  // Must come before the repetition test, which reads Texto[0].
  if (Texto.size() < 8)
    return Modo == 0 ? QStringLiteral("Campo ") + campo + QStringLiteral(", obrigatório ter no mínimo 8 dígitos!")
                     : QStringLiteral("Campo Telefone, obrigatório ter no mínimo 8 dígitos!");
  if (Modo == 0 || UtilizaTelemarketing) {
    // Counts the first character over the whole text, not just in a row, so "9999-9999" is refused
    // for its eight 9s.
    if (Texto.count(Texto[0]) >= 8)
      return QStringLiteral("Número de ") + campo + QStringLiteral(" Inválido!");
  }
  return {};
}

}  // namespace zorda::entities
