/*
 * Enciphers text as a chain: each output byte comes from the byte before it, one character and the
 * next key byte, starting from a random byte that is written first. CriptografaTexto gets the
 * deployment's key text from chaveInterna and the start byte from sorteio. The key, its reader and
 * the random source are shared by the whole process and guarded by g_mutex.
 */
#include "framework/globallib/Criptografia.h"

#include "framework/rotinas/ErroRotina.h"

#include <QMutex>
#include <QRandomGenerator>

namespace zorda::framework {

using zorda::rotinas::ErroRotina;

namespace {

QMutex g_mutex;
QString g_chave;
bool g_chaveDefinida = false;
std::function<int()> g_fonte;
std::function<QString()> g_leitor;

QString chaveInterna() {
  std::function<QString()> leitor;
  {
    QMutexLocker lock(&g_mutex);
    // A key set explicitly wins even when it is empty; CriptografaTexto then refuses to work.
    if (g_chaveDefinida)
      return g_chave;
    leitor = g_leitor;
  }
  // Outside the lock: the reader reads a file and may throw its own error.
  return leitor ? leitor() : qEnvironmentVariable("ZORDA_CHAVE_CRIPTOGRAFIA");
}

int sorteio() {
  // The source runs with the lock held, and QMutex is not recursive, so it must not call back into
  // this cipher or its setters.
  QMutexLocker lock(&g_mutex);
  if (g_fonte)
    return g_fonte() & 0xFF;
  return int(QRandomGenerator::global()->bounded(256));
}

QString hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

// The digits are checked one by one because toInt alone would also take a sign, as in "+5".
int valorHex(const QString& par) {
  bool ok = par.size() == 2;
  for (QChar c : par)
    ok = ok && QStringLiteral("0123456789abcdefABCDEF").contains(c);
  const int v = ok ? par.toInt(nullptr, 16) : 0;
  if (!ok)
    throw ErroRotina(QStringLiteral("'%1' não é um valor hexadecimal válido").arg(par));
  return v;
}

}  // namespace

void definirChaveCriptografia(const QString& chave) {
  QMutexLocker lock(&g_mutex);
  g_chave = chave;
  g_chaveDefinida = true;
}

void definirLeitorChaveCriptografia(std::function<QString()> leitor) {
  QMutexLocker lock(&g_mutex);
  g_leitor = std::move(leitor);
}

void definirFonteAleatoriaCriptografia(std::function<int()> fonte) {
  QMutexLocker lock(&g_mutex);
  g_fonte = std::move(fonte);
}

QString CriptografaTexto(const QString& Modo, const QString& Texto, const QString& Chave) {
  if (Modo != QLatin1String("E") && Modo != QLatin1String("D"))
    return QString();
  const QString interna = chaveInterna();
  if (interna.isEmpty())
    throw ErroRotina(QStringLiteral("Chave de criptografia não configurada."));
  const QString chave = Chave + interna;
  for (QChar c : chave)
    if (c.unicode() > 0xFF)
      throw ErroRotina(QStringLiteral("A chave de criptografia contém caracteres não suportados."));

  QString r;
  int p = 0;
  // The key repeats when it runs out. It cannot be empty here, as the internal part was checked
  // above.
  auto codigoChave = [&] {
    const int k = chave.at(p).unicode();
    p = (p + 1) % int(chave.size());
    return k;
  };

  if (Modo == QLatin1String("E")) {
    // The chain works modulo 255, where 0 and 255 would be the same character.
    for (QChar c : Texto)
      if (c.unicode() < 1 || c.unicode() > 254)
        throw ErroRotina(QStringLiteral("O texto contém o caractere '%1', que não pode ser criptografado.").arg(c));
    int s = sorteio();
    r = hex2(s);
    for (QChar c : Texto) {
      // Example: previous byte 250, character 65, key byte 16: 315 % 255 = 60, and 60 ^ 16 = 44,
      // written as "2C".
      s = ((s + c.unicode()) % 255) ^ codigoChave();
      r += hex2(s);
    }
    return r;
  }

  if (Texto.size() % 2 != 0)
    throw ErroRotina(QStringLiteral("Texto criptografado inválido."));
  if (Texto.isEmpty())
    return QString();
  int s = valorHex(Texto.mid(0, 2));
  for (qsizetype i = 2; i < Texto.size(); i += 2) {
    const int v = valorHex(Texto.mid(i, 2));
    const int d = v ^ codigoChave();
    // Undoes the sum: 44 ^ 16 = 60, and as 250 is not below 60, 60 - 250 + 255 gives 65 back.
    r += QChar(s < d ? d - s : d - s + 255);
    s = v;
  }
  return r;
}

}  // namespace zorda::framework
