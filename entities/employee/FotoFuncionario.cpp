/*
 * Reads and writes the photo and the signature of an employee row with statements of their own,
 * and offers the dialogs that pick the files. The writers check the file name first, then read the
 * whole file into memory and only then run the UPDATE, so a refused or unreadable file changes
 * nothing in the database. A refusal shows a message and returns false, while a failed read or
 * statement throws.
 */
#include "entities/employee/FotoFuncionario.h"

#include "framework/DataModule_Library.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace zorda::entities {

using zorda::data::Query;
using zorda::ui::MessageDlg;
using zorda::ui::TMsgDlgBtn;
using zorda::ui::TMsgDlgType;

namespace {

QString t(const char* s) {
  return QString::fromUtf8(s);
}

// Returns the same query, so that the connection and the SQL text can be set in one expression.
Query& banco(Query& q) {
  q.setConnection(&zorda::framework::DataModule_Library->Database1);
  return q;
}

// Throws instead of returning empty bytes, so a file that cannot be opened never overwrites a
// stored picture. The message gives the file name without its folder.
QByteArray leArquivo(const QString& Arquivo) {
  QFile f(Arquivo);
  if (!f.open(QIODevice::ReadOnly))
    throw zorda::data::DataError(t("Não foi possível ler o arquivo ") + QFileInfo(Arquivo).fileName());
  return f.readAll();
}

QString escolhe(const QString& filtro) {
  zorda::ui::FileDialogRequest pedido;
  pedido.filter = filtro;
  QStringList nomes;
  // A cancelled dialog and one confirmed without a name both give an empty string; of several
  // names only the first is taken.
  if (!zorda::ui::MessageService::instance().fileDialog(pedido, nomes) || nomes.isEmpty()) return QString();
  return nomes.front();
}

}  // namespace

void CarregaFotoFuncionario(const QVariant& CodigoFuncionario, zorda::ui::TImage* imagem) {
  // Without a code there is no row to look for, so the image keeps what it shows.
  if (CodigoFuncionario.isNull() || !CodigoFuncionario.isValid()) return;
  Query f;
  banco(f).sql().setText(QStringLiteral(
      "SELECT FOTO, NOME_ARQUIVO_FOTO FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"));
  f.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CodigoFuncionario);
  f.open();
  if (f.isEmpty() || f.field(0).isNull()) return;
  const QByteArray bytes = f.field(0).asBytes();
  // The test looks for BMP anywhere in the stored name, in any case: "foto.bmp" is tried as a
  // bitmap, "foto.jpg" and "foto.png" as JPEG. When that decoding fails, the raw bytes go to the
  // image's own loader without a format.
  const char* formato = f.field(1).asString().toUpper().contains(QLatin1String("BMP")) ? "BMP" : "JPG";
  QImage img;
  if (img.loadFromData(bytes, formato))
    imagem->setPixmap(QPixmap::fromImage(img));
  else
    imagem->loadFromData(bytes);
}

bool GravaFotoFuncionario(const QVariant& CodigoFuncionario, const QString& Arquivo) {
  const QString nome = QFileInfo(Arquivo).fileName();
  // The length includes the extension: a name of 30 characters passes and one of 31 is refused,
  // before the file is read.
  if (nome.size() > 30) {
    MessageDlg(t("O nome do arquivo não pode ter mais que trinta caracteres!"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    return false;
  }
  Query u;
  banco(u).sql().setText(
      QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET FOTO = :FOTO, NOME_ARQUIVO_FOTO = :NOME"
                     " WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"));
  u.paramByName(QStringLiteral("FOTO")).setValue(leArquivo(Arquivo));
  u.paramByName(QStringLiteral("NOME")).setValue(nome);
  u.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CodigoFuncionario);
  u.execSql();
  return true;
}

bool GravaAssinaturaFuncionario(const QVariant& CodigoFuncionario, const QString& Arquivo,
                                const std::function<void(const QByteArray&)>& mostra) {
  const QString extensao = QFileInfo(Arquivo).suffix();
  // Only the last extension counts, written wholly in lower or upper case; "Bmp" is refused.
  if (extensao != QLatin1String("bmp") && extensao != QLatin1String("BMP")) {
    MessageDlg(QStringLiteral(" Arquivo Bitmap(bmp) inválido! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  const QByteArray bytes = leArquivo(Arquivo);
  // `mostra` may be empty. It runs after the read and before the UPDATE, so it gets exactly the
  // bytes that are about to be stored.
  if (mostra) mostra(bytes);
  Query u;
  banco(u).sql().setText(QStringLiteral(
      "UPDATE ZORDA_RH.FUNCIONARIO SET ASSINATURA = :ASSINATURA WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"));
  u.paramByName(QStringLiteral("ASSINATURA")).setValue(bytes);
  u.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CodigoFuncionario);
  u.execSql();
  return true;
}

QString EscolheFotoFuncionario() {
  // Each label is followed by its pattern after a bar; the last pair admits any file, since the
  // photo's writer does not test the extension.
  return escolhe(QStringLiteral("Bitmaps (*.bmp)|*.bmp|Jpg (*.jpg)|*.jpg|(*.*)|*.*"));
}

QString EscolheAssinaturaFuncionario() {
  return escolhe(QStringLiteral("Bitmaps (*.bmp)|*.bmp"));
}

}  // namespace zorda::entities
