#include "purchasing/xmlimport/ConexaoEDocImportacao.h"

#include <QUrl>

namespace zorda::purchasing::xmlimport {

ConexaoEDocImportacao::ConexaoEDocImportacao() = default;

QString ConexaoEDocImportacao::enderecoServidor(const QString& host, const QString& porta) {
  const QString h = host.trimmed();
  if (!h.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
    return QStringLiteral("http://") + h + QLatin1Char(':') + porta;
  return h + QLatin1Char(':') + porta;
}

void ConexaoEDocImportacao::configura(const QString& servidor, const QString& cnpj, const QString& grupo,
                                      const QString& usuario, const QString& senha) {
  servidor_ = servidor;
  cnpj_ = cnpj;
  grupo_ = grupo;
  usuario_ = usuario;
  senha_ = senha;
}

zorda::net::HttpRequest ConexaoEDocImportacao::pedido(const QByteArray& metodo, const QString& caminho) const {
  zorda::net::HttpRequest p(metodo, QUrl(servidor_ + caminho));
  p.setHeader("encode", "true");
  p.setHeader("cnpj", cnpj_.toUtf8());
  p.setHeader("grupo", grupo_.toUtf8());
  p.setHeader("Accept", "text/html, */*");
  p.setBasicAuth(usuario_, senha_);
  if (!cookies_.isEmpty()) {
    QByteArray linha;
    for (const auto& c : cookies_) {
      if (!linha.isEmpty())
        linha += "; ";
      linha += c.first + '=' + c.second;
    }
    p.setCookieHeader(linha);
  }
  return p;
}

zorda::net::HttpResponse ConexaoEDocImportacao::envia(zorda::net::HttpRequest pedido) {
  zorda::net::HttpResponse r = http_.send(pedido);
  for (const auto& h : r.headers) {
    if (h.first.compare("Set-Cookie", Qt::CaseInsensitive) != 0)
      continue;
    const QByteArray par = h.second.split(';').first().trimmed();
    const qsizetype igual = par.indexOf('=');
    if (igual <= 0)
      continue;
    const QByteArray nome = par.left(igual);
    cookies_.removeIf([&](const QPair<QByteArray, QByteArray>& c) { return c.first == nome; });
    cookies_.append({nome, par.mid(igual + 1)});
  }
  return r;
}

zorda::net::HttpResponse ConexaoEDocImportacao::baixa(const QUrl& endereco, const QString& arquivo) {
  return http_.download(zorda::net::HttpRequest("GET", endereco), arquivo);
}

}  // namespace zorda::purchasing::xmlimport
