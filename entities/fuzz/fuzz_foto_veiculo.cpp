// libFuzzer target: any bytes chosen by the user as a vehicle's photo, named as a bitmap or as a
// JPEG, through the loader the vehicle editor uses: the blob gets a JPEG or the loader refuses with
// an error, never a crash, a hang or another exception. The same bytes as a stored photo name give
// a plain file name part (no folder, no hidden name, never empty).
#include "entities/master/U_Entidade_Rotinas.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/memtable.h"
#include "platform/ui/component.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(ok)                                                               \
  do {                                                                          \
    if (!(ok)) {                                                                \
      fprintf(stderr, "fuzz_foto_veiculo.cpp:%d: check failed\n", __LINE__);    \
      abort();                                                                  \
    }                                                                           \
  } while (0)

QTemporaryDir& pasta() {
  static QTemporaryDir d;
  return d;
}

void carrega(const QByteArray& bytes, const char* nome) {
  const QString arquivo = pasta().filePath(QLatin1String(nome));
  {
    QFile f(arquivo);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(f.write(bytes) == bytes.size());
  }
  zorda::data::MemTable t;
  t.addField(zorda::data::FieldType::Blob, QStringLiteral("FOTO"));
  t.createDataSet();
  t.append();
  try {
    zorda::entities::CarregaImagemBlob(t, QStringLiteral("FOTO"), arquivo);
    const QByteArray jpeg = t.fieldByName(QStringLiteral("FOTO")).asBytes();
    check(jpeg.startsWith(QByteArray("\xFF\xD8", 2)));
  } catch (const zorda::ui::Error&) {
    check(t.fieldByName(QStringLiteral("FOTO")).isNull());
  }
  t.cancel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char nome[] = "fuzz_foto_veiculo";
  static char* argv[] = {nome, nullptr};
  static QCoreApplication app(argc, argv);
  if (size > 256 * 1024)
    return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
  carrega(bytes, (size > 0 && (data[0] & 1) == 0) ? "foto.bmp" : "foto.jpg");
  const QString nomeArquivo = zorda::framework::NomeArquivoGuardado(QString::fromUtf8(bytes.left(300)));
  check(!nomeArquivo.isEmpty());
  check(!nomeArquivo.contains(u'/') && !nomeArquivo.contains(u'\\'));
  check(!nomeArquivo.startsWith(u'.'));
  return 0;
}
