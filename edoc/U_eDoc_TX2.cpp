// The TX2 writer shared by every document kind: query rows to field lines, the batch number line,
// and the technical responsible's hash of the NF-e header.
#include "edoc/U_eDoc.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"

#include <QFileInfo>
#include <QSettings>

namespace zorda::edoc {

void TF_eDoc::adicionarTags(QStringList& lista, const zorda::data::DataSet& q) {
  // The last column is the row's key and is never written, whatever its name.
  const int campos = q.fieldCount() - 1;
  for (int i = 0; i < campos; ++i) {
    const zorda::data::Field& f = q.field(i);
    if (f.isNull())
      continue;
    // A value read from the database may hold line breaks: each would start a TX2 line of its own.
    lista.append(f.fieldName() + u'=' + zorda::framework::TextoEmLinha(f.asString()).trimmed());
  }
}

QString TF_eDoc::gerarNumeroLote(QStringList& lista) {
  const QString numero =
      QString::number(qint64(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_NFE.SQ_NUMERO_LOTE"))));
  lista.append(QStringLiteral("NumLote=") + numero);
  return numero;
}

QString TF_eDoc::hashCSRT(const QString& csrt, const QString& chave) {
  QByteArray digest;
  zorda::rotinas::CalculaSHA1(csrt + chave, digest);
  return QString::fromLatin1(digest.toBase64());
}

QString TF_eDoc::csrtEmpresa(int empresa) {
  // A secret: kept out of the database, read from the environment or the owner-only settings file.
  QString v = qEnvironmentVariable(QStringLiteral("ZORDA_EDOC_CSRT_%1").arg(empresa).toLatin1().constData());
  if (v.isEmpty()) {
    const QString file = zorda::framework::LibrarySettings::settingsFile();
    if (QFileInfo::exists(file))
      v = QSettings(file, QSettings::IniFormat).value(QStringLiteral("edoc/csrt_%1").arg(empresa)).toString();
  }
  return v.trimmed();
}

}  // namespace zorda::edoc
