// Password hashes of the user and role store: PBKDF2-HMAC-SHA256 with a random salt per password.

#include "platform/engine/runtime.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace ora {

namespace {

constexpr int kIterations = 20000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// Derives the key in one PBKDF2 block: the first HMAC covers the salt and block number, each later
// one covers the previous result, and all results are XORed together. The password is the HMAC
// key, and reset() clears the message but keeps that key.
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations) {
  QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
  // One block of output is enough for a 32-byte key.
  mac.addData(salt);
  // Block number 1, big-endian. The explicit length is needed because the literal starts with zero
  // bytes.
  mac.addData(QByteArray("\x00\x00\x00\x01", 4));
  QByteArray u = mac.result();
  QByteArray out = u;
  // Starts at 1 because u already holds the first iteration.
  for (int i = 1; i < iterations; ++i) {
    mac.reset();
    mac.addData(u);
    u = mac.result();
    for (int j = 0; j < out.size(); ++j) out[j] = char(out[j] ^ u[j]);
  }
  return out.left(kHashBytes);
}

// Collects all differing bits before deciding, so the running time does not show where the first
// mismatch is. Only a length difference returns early.
bool constantTimeEqual(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (int i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

QString hashPassword(const QString& password) {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  // fillRange counts 32-bit words, 16 / 4 = 4 here, so kSaltBytes must stay a multiple of 4 or its
  // tail stays uninitialized.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
  const QByteArray hash = pbkdf2(password.toUtf8(), salt, kIterations);
  // Base64 contains no '$', so verifyPassword can split this into exactly four fields.
  return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
      .arg(kIterations)
      .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verifyPassword(const QString& password, const QString& stored) {
  const QStringList parts = stored.split(QLatin1Char('$'));
  if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256")) return false;
  bool ok = false;
  const int iterations = parts[1].toInt(&ok);
  // The count comes from the stored text, so hashes made with another kIterations still verify;
  // the upper bound limits the work one check can cost.
  if (!ok || iterations < 1 || iterations > 10000000) return false;
  const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
  const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
  return constantTimeEqual(pbkdf2(password.toUtf8(), salt, iterations), expected);
}

}  // namespace ora
