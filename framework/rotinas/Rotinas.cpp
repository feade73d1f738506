#include "framework/rotinas/Rotinas.h"

#include "framework/rotinas/WorkstationSettings.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorda::rotinas {

void erroConversaoInteiro(const QString& texto) {
  throw ErroRotina(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
}

namespace {

const QChar kBlank = QLatin1Char(' ');

int digito(QChar c) {
  if (c < QLatin1Char('0') || c > QLatin1Char('9'))
    erroConversaoInteiro(QString(c));
  return c.unicode() - '0';
}

QByteArray latin1Estrito(const QString& texto) {
  for (QChar c : texto)
    if (c.unicode() > 0xFF)
      throw ErroRotina(QStringLiteral("O caractere '%1' não pode ser convertido (código acima de 255).").arg(c));
  return texto.toLatin1();
}

}  // namespace

// ---- digits and blanks ---------------------------------------------------------------------------

QString SoNumeros(const QString& texto) {
  QString r;
  for (QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      r += c;
  return r;
}

QString TiraEspacosEsquerda(const QString& texto) {
  int i = 0;
  while (i < texto.size() && texto.at(i) == kBlank)
    ++i;
  return texto.mid(i);
}

QString TiraEspacosDireita(const QString& texto) {
  int n = int(texto.size());
  while (n > 0 && texto.at(n - 1) == kBlank)
    --n;
  return texto.left(n);
}

QString TiraEspacos(const QString& texto) { return TiraEspacosDireita(TiraEspacosEsquerda(texto)); }

QString ReplicaCaractere(QChar caractere, int quantidade) {
  return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ReplicaTexto(const QString& texto, int quantidade) {
  return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString Espacos(int quantidade) { return ReplicaCaractere(kBlank, quantidade); }

namespace {

// The text without its leading and trailing blanks, with `antes` fill characters before it and `depois`
// after it (none when not positive), built in one string; the text itself when there is nothing to do.
QString semEspacosPreenchido(const QString& texto, QChar preenche, int antes, int depois) {
  qsizetype i = 0, n = texto.size();
  while (i < n && texto.at(i) == kBlank)
    ++i;
  while (n > i && texto.at(n - 1) == kBlank)
    --n;
  antes = std::max(antes, 0);
  depois = std::max(depois, 0);
  if (antes == 0 && depois == 0 && i == 0 && n == texto.size())
    return texto;
  QString r(antes + (n - i) + depois, Qt::Uninitialized);
  QChar* d = r.data();
  std::fill_n(d, antes, preenche);
  std::copy(texto.constData() + i, texto.constData() + n, d + antes);
  std::fill_n(d + antes + (n - i), depois, preenche);
  return r;
}

}  // namespace

// The fill counts from the text's own length, blanks included, as before the blanks are taken off.
QString AlinhaDireita(const QString& texto, int largura) {
  return semEspacosPreenchido(texto, kBlank, largura - int(texto.size()), 0);
}

QString AlinhaEsquerda(const QString& texto, int largura) {
  return semEspacosPreenchido(texto, kBlank, 0, largura - int(texto.size()));
}

QString ZerosEsquerda(const QString& texto, int largura) {
  return semEspacosPreenchido(texto, QLatin1Char('0'), largura - int(texto.size()), 0);
}

QString NomeMes(int mes) {
  static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                      "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
  if (mes < 1 || mes > 12)
    return QString();
  return QString::fromUtf8(nomes[mes - 1]);
}

// ---- dates ---------------------------------------------------------------------------------------

void DecodificaDataHora(DataHora& registro, const QDateTime& valor) {
  const QDate d = valor.date();
  const QTime t = valor.time();
  registro.ano = quint16(d.year());
  registro.mes = quint16(d.month());
  registro.dia = quint16(d.day());
  registro.hora = quint16(t.hour());
  registro.minuto = quint16(t.minute());
  registro.segundo = quint16(t.second());
  registro.milissegundo = quint16(t.msec());
}

QDate PrimeiroDiaMes(const QDate& data) { return QDate(data.year(), data.month(), 1); }

// ---- accents and characters ----------------------------------------------------------------------

namespace {

// The layouts' accent table; 0 keeps the character.
char16_t semAcento(char16_t c) {
  switch (c) {
    case u'"': case u'\'': case 0x00A3: case 0x00A4: case 0x00A9: case 0x00AC: case 0x00B1:
    case 0x00B6: case 0x00BC: case 0x00BD: case 0x00BE: case 0x00BF: case 0x00DE: case 0x00F7:
    case 0x00FE: case 0x201D: case 0x2020: case 0x2021:
      return u' ';
    case 0x00C0: case 0x00C1: case 0x00C2: case 0x00C3: case 0x00C4: case 0x00C5: case 0x00C6:
      return u'A';
    case 0x00E0: case 0x00E1: case 0x00E2: case 0x00E3: case 0x00E4: case 0x00E5: case 0x00E6:
    case 0x00AA: case 0x00A6:
      return u'a';
    case 0x00C7: return u'C';
    case 0x00E7: case 0x00A2: return u'c';
    case 0x00C8: case 0x00C9: case 0x00CA: case 0x00CB: return u'E';
    case 0x00E8: case 0x00E9: case 0x00EA: case 0x00EB: return u'e';
    case 0x00CC: case 0x00CD: case 0x00CE: case 0x00CF: case 0x00A1: return u'I';
    case 0x00EC: case 0x00ED: case 0x00EE: case 0x00EF: return u'i';
    case 0x00D0: return u'D';
    case 0x00D1: return u'N';
    case 0x00F1: return u'n';
    case 0x00D2: case 0x00D3: case 0x00D4: case 0x00D5: case 0x00D6: case 0x00D8: return u'O';
    case 0x00F2: case 0x00F3: case 0x00F4: case 0x00F5: case 0x00F6: case 0x00F8:
    case 0x00BA: case 0x00A7: case 0x00B0:
      return u'o';
    case 0x00D9: case 0x00DA: case 0x00DB: return u'U';
    case 0x00F9: case 0x00FA: case 0x00FB: case 0x00B5: return u'u';
    case 0x00DD: case 0x0178: return u'Y';
    case 0x00FD: case 0x00FF: case 0x00A5: return u'y';
    case 0x00DF: return u'b';
    case 0x00B2: return u'2';
    case 0x00B3: return u'3';
    case 0x0152: return u'R';
    case 0x0153: case 0x0160: return u'S';
    case 0x017D: return u'Z';
    case 0x017E: return u'z';
    case 0x0192: return u'f';
    default:
      return 0;
  }
}

char16_t semAcentoSimples(char16_t c) {
  if (c >= 0x00C0 && c <= 0x00C4) return u'A';
  if (c >= 0x00E0 && c <= 0x00E4) return u'a';
  if (c == 0x00C7) return u'C';
  if (c == 0x00E7) return u'c';
  if (c >= 0x00C8 && c <= 0x00CB) return u'E';
  if (c >= 0x00E8 && c <= 0x00EB) return u'e';
  if (c >= 0x00CC && c <= 0x00CF) return u'I';
  if (c >= 0x00EC && c <= 0x00EF) return u'i';
  if (c == 0x00D1) return u'N';
  if (c == 0x00F1) return u'n';
  if (c >= 0x00D2 && c <= 0x00D6) return u'O';
  if (c >= 0x00F2 && c <= 0x00F6) return u'o';
  if (c >= 0x00D9 && c <= 0x00DC) return u'U';
  if (c >= 0x00F9 && c <= 0x00FC) return u'u';
  return 0;
}

}  // namespace

namespace {

// The text with each character the table replaces replaced. A text with none (nearly every
// description and name a layout prints) is shared as it is: writing through a copy would make one.
template <char16_t (*troca)(char16_t)>
QString trocaCaracteres(const QString& texto) {
  const QChar* const inicio = texto.constData();
  const qsizetype n = texto.size();
  qsizetype i = 0;
  while (i < n && !troca(inicio[i].unicode()))
    ++i;
  if (i == n)
    return texto;
  QString r = texto;
  QChar* d = r.data();
  for (; i < n; ++i)
    if (const char16_t t = troca(d[i].unicode()))
      d[i] = QChar(t);
  return r;
}

}  // namespace

QString RetiraAcentos(const QString& texto) { return trocaCaracteres<semAcento>(texto); }

QString RemoveAcentos(const QString& texto) { return trocaCaracteres<semAcentoSimples>(texto); }

QString TrocaCaractere(const QString& texto, QChar antigo, QChar novo) {
  QString r = texto;
  r.replace(antigo, novo, Qt::CaseSensitive);
  return r;
}

QString ApagaTexto(const QString& texto, int posicao, int quantidade) {
  if (posicao < 1 || posicao > texto.size() || quantidade <= 0)
    return texto;
  QString r = texto;
  r.remove(posicao - 1, quantidade);
  return r;
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo) {
  if (antigo.isEmpty())
    return texto;
  QString r;
  qsizetype desde = 0;
  for (;;) {
    const qsizetype p = texto.indexOf(antigo, desde, Qt::CaseSensitive);
    if (p < 0)
      break;
    r += QStringView(texto).mid(desde, p - desde);
    r += novo;
    desde = p + antigo.size();
  }
  r += QStringView(texto).mid(desde);
  return r;
}

// ---- numbers -------------------------------------------------------------------------------------

QString FormataNumero15(const QString& texto) {
  QString d = SoNumeros(texto);
  int i = 0;
  while (i < d.size() - 1 && d.at(i) == QLatin1Char('0'))
    ++i;
  d = d.mid(i);
  if (d.isEmpty())
    d = QStringLiteral("0");
  return ReplicaCaractere(QLatin1Char('0'), 15 - int(d.size())) + d;
}

double TextoParaValor(const QString& texto, double padrao) {
  if (WorkstationSettings::current().decimalSeparator != QLatin1Char(','))
    return padrao;
  QString t = texto;
  t.remove(QLatin1Char('.'));
  // The workstation's float syntax: blanks around, a sign, digits with one decimal comma, an exponent.
  static const QRegularExpression numero(
      QStringLiteral("^ *[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)? *$"));
  if (!numero.match(t).hasMatch())
    return padrao;
  t = t.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  return ok && std::isfinite(v) ? v : padrao;
}

QVariant Nvl(const QVariant& valor, const QVariant& padrao) {
  return (!valor.isValid() || valor.isNull()) ? padrao : valor;
}

// ---- rounding ------------------------------------------------------------------------------------

double Arredonda(int decimais, double valor) {
  if (decimais < 0 || decimais > 255)
    throw ErroRotina(QStringLiteral("Número de casas decimais inválido: %1").arg(decimais));
  if (!std::isfinite(valor) || valor == 0.0)
    return valor;
  // The exact decimal expansion of the stored binary value (a double has at most 1074 fraction
  // digits), so that the half test sees the stored value and not a product rounded on the way.
  const bool negativo = valor < 0;
  std::string s(1500, '\0');
  const int n = std::snprintf(s.data(), s.size(), "%.1080f", std::fabs(valor));
  s.resize(size_t(n));
  const size_t ponto = s.find('.');
  std::string inteiro = s.substr(0, ponto);
  std::string fracao = s.substr(ponto + 1);
  std::string mantidos = inteiro + fracao.substr(0, size_t(decimais));
  const char seguinte = fracao[size_t(decimais)];
  bool restoNaoZero = false;
  for (size_t i = size_t(decimais) + 1; i < fracao.size() && !restoNaoZero; ++i)
    restoNaoZero = fracao[i] != '0';
  const bool sobe = seguinte > '5' || (seguinte == '5' && (restoNaoZero || (mantidos.back() - '0') % 2 == 1));
  if (sobe) {
    int i = int(mantidos.size()) - 1;
    while (i >= 0 && mantidos[size_t(i)] == '9')
      mantidos[size_t(i--)] = '0';
    if (i < 0)
      mantidos.insert(mantidos.begin(), '1');
    else
      ++mantidos[size_t(i)];
  }
  std::string texto = mantidos;
  if (decimais > 0)
    texto.insert(texto.size() - size_t(decimais), ".");
  const double r = std::strtod(texto.c_str(), nullptr);
  return r == 0.0 ? 0.0 : (negativo ? -r : r);
}

qint64 ArredondaInteiro(double valor) {
  // The amount as a currency value: whole ten-thousandths.
  const double moeda = Arredonda(4, valor);
  if (!std::isfinite(moeda) || std::fabs(moeda) >= 922337203685477.0)
    throw ErroRotina(QStringLiteral("Valor fora da faixa de moeda: %1").arg(valor, 0, 'g', 17));
  const qint64 unidades = qint64(std::llround(moeda * 10000.0));
  const qint64 parteInteira = unidades / 10000;  // toward zero
  const qint64 fracao = unidades % 10000;
  return (unidades >= 0 && fracao >= 5000) ? parteInteira + 1 : parteInteira;
}

// ---- check digits and slips ----------------------------------------------------------------------

QString DigitoModulo11(const QString& numero) {
  const QString n = ZerosEsquerda(numero, 7);
  if (n.size() != 7)
    throw ErroRotina(QStringLiteral("'%1' não é um número de até 7 dígitos").arg(numero));
  static const int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 7; ++i)
    soma += digito(n.at(i)) * pesos[i];
  const int r = soma % 11;
  return QString::number(r <= 1 ? 0 : 11 - r);
}

QString CalculaModulo11(const QString& digitos, int pesoMaximo, bool resto) {
  int soma = 0;
  int peso = 2;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    soma += digito(digitos.at(i)) * peso;
    peso = peso >= pesoMaximo ? 2 : peso + 1;
  }
  const int r = soma % 11;
  if (resto)
    return QString::number(r);
  return QString::number(r > 1 ? 11 - r : 0);
}

int CalculaModulo10(const QString& digitos, int modulo) {
  int soma = 0;
  int peso = 2;
  for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
    const QChar c = digitos.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      continue;
    const int produto = (c.unicode() - '0') * peso;
    if (modulo == 10) {
      soma += produto / 10 + produto % 10;
      peso = peso == 2 ? 1 : 2;
    } else {
      soma += produto;
      peso = peso >= 9 ? 2 : peso + 1;
    }
  }
  if (modulo != 10 && modulo != 11)
    return 0;
  const int r = soma < 1 ? 0 : soma % modulo;
  if (r == 0)
    return 0;
  if (modulo == 10)
    return 10 - r;
  return r == 1 ? 0 : 11 - r;
}

namespace {

void exigeDigitos(const QString& texto, int tamanho, const char* mensagem) {
  if (texto.size() != tamanho)
    throw ErroRotina(QString::fromUtf8(mensagem));
  for (QChar c : texto)
    digito(c);
}

int modulo10Campo(const QString& linha, int inicio, int fim) {  // 1-based, inclusive
  int soma = 0;
  int peso = 2;
  for (int i = fim; i >= inicio; --i) {
    const int produto = digito(linha.at(i - 1)) * peso;
    soma += produto / 10 + produto % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

}  // namespace

bool ValidaCodigoBarras(const QString& codigo) {
  exigeDigitos(codigo, 44, "Código de barras deve possuir 44 dígitos");
  int soma = 0;
  int peso = 2;
  for (int i = 44; i >= 1; --i) {
    if (i == 5)
      continue;
    soma += digito(codigo.at(i - 1)) * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int r = soma % 11;
  const int dv = (r == 0 || r == 1) ? 1 : 11 - r;
  return digito(codigo.at(4)) == dv;
}

bool ValidaLinhaDigitavel(const QString& linha) {
  exigeDigitos(linha, 47, "Linha digitável deve possuir 47 dígitos");
  return modulo10Campo(linha, 1, 9) == digito(linha.at(9)) &&
         modulo10Campo(linha, 11, 20) == digito(linha.at(20)) &&
         modulo10Campo(linha, 22, 31) == digito(linha.at(31));
}

// ---- SHA-1 and radix-64 --------------------------------------------------------------------------

void CalculaSHA1(const QString& texto, QByteArray& digest) {
  digest = QCryptographicHash::hash(latin1Estrito(texto), QCryptographicHash::Sha1);
}

QString SHA1Hex(const QByteArray& digest) { return QString::fromLatin1(digest.toHex()); }

QString CodificaRadix64(const QString& texto) {
  static const char alfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
  const QByteArray bytes = latin1Estrito(texto);
  QString r;
  quint32 acumulado = 0;
  int bits = 0;
  for (char b : bytes) {
    acumulado = (acumulado << 8) | quint8(b);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      r += QLatin1Char(alfabeto[(acumulado >> bits) & 0x3F]);
    }
    acumulado &= (1u << bits) - 1;
  }
  if (bits > 0)
    r += QLatin1Char(alfabeto[(acumulado << (6 - bits)) & 0x3F]);
  return r;
}

// ---- workstation ---------------------------------------------------------------------------------

namespace {

QString maiusculasAscii(const QString& texto) {
  QString r = texto;
  for (QChar& c : r)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 32);
  return r;
}

}  // namespace

QString RetornaNomeEstacao() {
  const QString cliente = qEnvironmentVariable("ClientName");
  const QString aparado = TiraEspacos(cliente);
  const bool usaCliente = !aparado.isEmpty() && aparado != QLatin1String("Console") &&
                          aparado != QLatin1String("MS Sans Serif") && aparado.size() >= 4 &&
                          !cliente.contains(QLatin1Char('?')) && !cliente.contains(QChar(0x00FF));
  if (usaCliente)
    return maiusculasAscii(cliente);
  // The computer name: the host's own label, at most 15 characters (the original's buffer).
  QString computador = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0);
  return maiusculasAscii(computador.left(15));
}

}  // namespace zorda::rotinas
