/*
 * Brings a file to disk under the private temporary folder and hands its path to the desktop to
 * open. One path downloads a result file after its address has passed EnderecoArquivoRetorno; the
 * other writes bytes the caller already holds. In both, opening comes last, so a failure before it
 * throws and opens nothing.
 */
#include "entities/rancher/ArquivoPecuarista.h"

#include "framework/globallib/Sistema.h"
#include "platform/net/httpclient.h"
#include "platform/net/neterror.h"
#include "platform/printing/desktoplauncher.h"

#include <QDir>
#include <QFile>

namespace zorda::entities {

// Keeps the QString beside the standard what() text, so a caller can show the message without
// converting it back.
ErroArquivoRetorno::ErroArquivoRetorno(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

QUrl EnderecoArquivoRetorno(const QString& Endereco) {
  const QUrl url(Endereco.trimmed(), QUrl::StrictMode);
  const QString esquema = url.scheme().toLower();
  // An address carrying a user name or password is refused as well.
  if (!url.isValid() || url.isRelative() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) ||
      url.host().isEmpty() || !url.userInfo().isEmpty())
    return {};
  return url;
}

QString BaixaArquivoRetorno(const QString& Endereco, const QString& NomeArquivo) {
  const QUrl url = EnderecoArquivoRetorno(Endereco);
  if (url.isEmpty())
    throw ErroArquivoRetorno(QStringLiteral("Endereço do arquivo de retorno inválido: ") + Endereco);
  const QString caminho = zorda::framework::PastaTemporariaPrivada() + zorda::framework::NomeArquivoGuardado(NomeArquivo);
  zorda::net::HttpClient cliente;
  const zorda::net::HttpRequest pedido("GET", url);
  zorda::net::HttpResponse resposta;
  try {
    resposta = cliente.download(pedido, caminho);
  } catch (const zorda::net::NetError& e) {
    throw ErroArquivoRetorno(QStringLiteral("Não foi possível baixar o arquivo de retorno: ") + e.message());
  }
  // A reply such as 404 arrives without a NetError, so the status is tested apart: 200 to 299
  // pass.
  if (resposta.status < 200 || resposta.status > 299)
    throw ErroArquivoRetorno(QStringLiteral("Não foi possível baixar o arquivo de retorno: HTTP %1").arg(resposta.status));
  QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  zorda::printing::DesktopLauncher::instance().open(caminho);
  return caminho;
}

QString AbreCartaoAssinatura(const QString& Nome, const QByteArray& Conteudo) {
  const QString pasta = zorda::framework::PastaTemporariaPrivada() + QStringLiteral("NORVALIS/");
  if (!QDir().mkpath(pasta))
    throw std::runtime_error("pasta");
  QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString caminho = pasta + zorda::framework::NomeArquivoGuardado(Nome);
  // A file of an earlier opening is replaced, never written through.
  QFile::remove(caminho);
  QFile f(caminho);
  // NewOnly makes the open fail if the file still exists. Permissions are narrowed before the
  // first byte is written, and a short write counts as a failure.
  if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || f.write(Conteudo) != Conteudo.size())
    throw std::runtime_error("gravar");
  f.close();
  zorda::printing::DesktopLauncher::instance().open(caminho);
  return caminho;
}

}  // namespace zorda::entities
