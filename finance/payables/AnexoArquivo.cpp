#include "finance/payables/AnexoArquivo.h"

#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/ui/component.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zorda::finance::payables {

QString nomeArquivoAnexo(const QString& nomeGuardado) {
  QString nome = nomeGuardado;
  nome.replace(u'\\', u'/');
  nome = nome.section(u'/', -1);
  QString limpo;
  limpo.reserve(nome.size());
  for (QChar c : nome)
    if (c.category() != QChar::Other_Control && c != u':')
      limpo += c;
  limpo = limpo.trimmed();
  while (limpo.startsWith(u'.'))
    limpo.remove(0, 1);
  return limpo.isEmpty() ? QStringLiteral("anexo") : limpo;
}

QString gravaArquivoAnexo(const QString& nomeGuardado, const QByteArray& conteudo) {
  QTemporaryDir pasta(zorda::framework::PastaTemporariaPrivada() + QStringLiteral("anexo-XXXXXX"));
  if (!pasta.isValid())
    throw zorda::ui::Error(QStringLiteral("Não foi possível criar a pasta do anexo."));
  // The folder stays until the process's private folder goes.
  pasta.setAutoRemove(false);
  const QString caminho = QDir(pasta.path()).filePath(nomeArquivoAnexo(nomeGuardado));
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(conteudo) != conteudo.size()) {
    throw zorda::ui::Error(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") + f.errorString());
  }
  f.close();
  return caminho;
}

void abreArquivoAnexo(const QString& nomeGuardado, const QByteArray& conteudo) {
  zorda::printing::DesktopLauncher::instance().open(gravaArquivoAnexo(nomeGuardado, conteudo));
}

}  // namespace zorda::finance::payables
