#include "framework/globallib/Sistema.h"

#include "framework/rotinas/ErroRotina.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/pdfmerge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace zorda::framework {

bool AbreArquivo(const QString& Arquivo) {
  if (!QFileInfo::exists(Arquivo))
    return false;
  zorda::printing::DesktopLauncher::instance().open(Arquivo);
  return true;
}

bool ImprimeArquivo(const QString& Arquivo) {
  if (!QFileInfo::exists(Arquivo))
    return false;
  zorda::printing::DesktopLauncher::instance().print(Arquivo);
  return true;
}

bool ExecutaEAguarda(const QString& Programa, const QString& Parametros) {
  QProcess processo;
  processo.setProgram(Programa);
  processo.setArguments(QProcess::splitCommand(Parametros));
  processo.start();
  if (!processo.waitForStarted())
    return false;
  // Wait for the end, keeping the interface alive, unless the application is closing.
  while (processo.state() != QProcess::NotRunning && !QCoreApplication::closingDown()) {
    if (processo.waitForFinished(50))
      break;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

void RegistraDLL(const QString&, const QString&, bool, bool) {}

QString CaminhoRegsvr32() { return QString(); }

void RegistraDLLsPDF(bool) {}

bool DLLCarregavel(const QString& Dll) {
  const QString nome = QFileInfo(QString(Dll).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  return nome.compare(QLatin1String("PDFSplitMerge.DLL"), Qt::CaseInsensitive) == 0 ||
         nome.compare(QLatin1String("pdfkit.dll"), Qt::CaseInsensitive) == 0;
}

QString DiretorioSistema() { return QStringLiteral("/usr/bin"); }

QString DiretorioTemporario() {
  QString t = QDir::tempPath();
  if (!t.endsWith(QLatin1Char('/')))
    t += QLatin1Char('/');
  return t;
}

QString PastaDadosComuns() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

QString PastaEspecial(int Id) {
  switch (Id) {
    case 0x0000:  // desktop
    case 0x0010:  // desktop folder
      return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case 0x0005:  // documents
      return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case 0x000D:  // music
      return QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    case 0x000E:  // videos
      return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    case 0x0014:  // fonts
      return QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
    case 0x001A:  // roaming application data
      return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case 0x001C:  // local application data
      return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case 0x0020:  // internet cache
      return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    case 0x0023:  // common application data
      return PastaDadosComuns();
    case 0x0027:  // pictures
      return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    case 0x0028:  // profile
      return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    default:
      return QString();
  }
}

QString PastaTemporariaPrivada() {
  static QMutex mutex;
  static std::unique_ptr<QTemporaryDir> pasta;
  QMutexLocker lock(&mutex);
  if (!pasta || !pasta->isValid()) {
    // QTemporaryDir creates the folder readable by its owner only.
    pasta = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zorda-XXXXXX"));
    if (!pasta->isValid())
      throw zorda::rotinas::ErroRotina(QStringLiteral("Não foi possível criar a pasta temporária."));
  }
  return pasta->path() + QLatin1Char('/');
}

QString NomeArquivoGuardado(const QString& NomeGuardado) {
  QString nome = NomeGuardado;
  nome.replace(u'\\', u'/');
  nome = nome.section(u'/', -1);
  QString limpo;
  limpo.reserve(nome.size());
  static const QString proibidos = QStringLiteral("<>:\"/\\|?*");
  for (QChar c : nome)
    if (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format && !proibidos.contains(c))
      limpo += c;
  limpo = limpo.trimmed();
  while (limpo.endsWith(u'.') || limpo.endsWith(u' '))
    limpo.chop(1);
  // No hidden names, no "..": leading dots go; a bare extension (".jpg") gets a generated name.
  const bool pontoInicial = limpo.startsWith(u'.');
  while (limpo.startsWith(u'.'))
    limpo.remove(0, 1);
  if (limpo.isEmpty())
    return QStringLiteral("arquivo");
  if (pontoInicial && !limpo.contains(u'.'))
    return QStringLiteral("arquivo.") + limpo;
  return limpo;
}

QString AbreArquivoGuardado(const QString& NomeGuardado, const QByteArray& Conteudo) {
  const QString caminho = PastaTemporariaPrivada() + NomeArquivoGuardado(NomeGuardado);
  // A file of an earlier opening is replaced, never written through.
  QFile::remove(caminho);
  QFile f(caminho);
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(Conteudo) != Conteudo.size())
    throw zorda::rotinas::ErroRotina(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") +
                                     f.errorString());
  f.close();
  zorda::printing::DesktopLauncher::instance().open(caminho);
  return caminho;
}

QString JuntaPDFs(const QStringList& Arquivos, const QString& Nome) {
  const QString nome = QFileInfo(QString(Nome).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  const QString destino = PastaTemporariaPrivada() + nome;
  zorda::printing::PdfMerge::merge(Arquivos, destino);
  return destino;
}

bool TemPermissao(const QString&, const QString&) { return true; }

}  // namespace zorda::framework
