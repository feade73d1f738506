// Readers of the middleware's NFS-e answers.
#include "edoc/U_eDoc_LeituraNFSe.h"

#include <QRegularExpression>

namespace zorda::edoc {

namespace {
QString primeiraLinha(const QString& retorno) {
  static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
  for (const QString& l : retorno.split(quebra))
    if (!l.trimmed().isEmpty())
      return l;
  return QString();
}

// The text between `abre` and the next ")" after it; empty without both.
QString entre(const QString& linha, const QString& abre) {
  const int inicio = int(linha.indexOf(abre));
  if (inicio < 0)
    return QString();
  const int de = inicio + int(abre.size());
  const int ate = int(linha.indexOf(u')', de));
  return ate < 0 ? QString() : linha.mid(de, ate - de).trimmed();
}
}  // namespace

TLinhaNFSe lerLinhaNFSe(const QString& retorno, const QString& delimitador) {
  TLinhaNFSe r;
  QString resto = primeiraLinha(retorno);
  QString* campos[] = {&r.protocolo, &r.idintegracao,  &r.motivo,        &r.situacao, &r.envemail, &r.email,
                       &r.dtCancelamento, &r.dtAutorizacao, &r.nrps, &r.serie, &r.nprotcanc};
  const int total = int(sizeof(campos) / sizeof(campos[0]));
  for (int i = 0; i < total; ++i) {
    const int d = delimitador.isEmpty() || i == total - 1 ? -1 : int(resto.indexOf(delimitador));
    if (d < 0) {
      *campos[i] = resto;
      break;
    }
    *campos[i] = resto.left(d);
    resto.remove(0, d + int(delimitador.size()));
  }
  return r;
}

QString handleLinhaNFSe(const QString& linha, const QString& delimitador) {
  const int d = delimitador.isEmpty() ? -1 : int(linha.indexOf(delimitador));
  return d <= 0 ? QString() : linha.left(d).trimmed();
}

bool lerRPSExistente(const QString& linha, QString& numero, QString& serie) {
  if (!linha.toUpper().contains(QLatin1String("ESPDMANNFSEJAEXISTE")))
    return false;
  numero = entre(linha, QStringLiteral("rps("));
  serie = entre(linha, QString::fromUtf8("série("));
  return true;
}

bool nfseEncontradaNoRetorno(const QString& retorno) {
  return !retorno.toUpper().contains(QLatin1String("NENHUM"));
}

}  // namespace zorda::edoc
