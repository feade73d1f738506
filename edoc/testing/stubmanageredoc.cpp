#include "edoc/testing/stubmanageredoc.h"

#include <QUrlQuery>

namespace zorda::edoc::testing {

namespace {
const QString kBase = QStringLiteral("/ManagerAPIWeb/");
QString raw(const RecordedRequest& r) { return QString::fromUtf8(QByteArray::fromPercentEncoding(r.rawQuery)); }
}  // namespace

StubManagerEdoc::StubManagerEdoc(quint16 port) : server_(nullptr, port) {
  vencimentoCertificado.insert(QStringLiteral("nfe"), QStringLiteral("31/12/2099 23:59:59"));
  for (const char* tipo : {"nfe", "cte", "mdfe", "nfse", "nfce"})
    for (const char* op : {"modo", "status", "consulta", "envia", "cancela", "resolve", "descarta", "inutiliza", "email",
                           "imprime", "xml", "conscad"}) {
      const QString path = kBase + QString::fromLatin1(tipo) + u'/' + QString::fromLatin1(op);
      server_.setHandler(path, [this, path](const RecordedRequest& r) { return responder(path, r); });
    }
}

StubAnswer StubManagerEdoc::texto(const QString& t) const {
  StubAnswer a = StubAnswer::text(200, t.toUtf8());
  if (!setCookie.isEmpty())
    a.headers.append({"Set-Cookie", setCookie + "; Path=/"});
  return a;
}

void StubManagerEdoc::falharComExcecao(const QString& path, const QString& nome, const QString& mensagem) {
  falhas_[path] = StubAnswer::text(200, (QStringLiteral("EXCEPTION") + delimitador + nome + delimitador + mensagem).toUtf8());
}
void StubManagerEdoc::falharComStatus(const QString& path, int status) {
  falhas_[path] = StubAnswer::text(status, "Falha interna do Manager");
}
void StubManagerEdoc::desligarNoMeio(const QString& path) {
  falhas_[path] = StubAnswer::truncated("ModoOperacao=Normal\r\nNumeroAutomatico=1\r\n", 10);
}
void StubManagerEdoc::desligarSemResposta(const QString& path) { falhas_[path] = StubAnswer::hangUp(); }
void StubManagerEdoc::responderDevagar(const QString& path, int delayMs) {
  StubAnswer a = StubAnswer::text(200, "ModoOperacao=Normal\r\n");
  a.delayMs = delayMs;
  falhas_[path] = a;
}
void StubManagerEdoc::normalizar(const QString& path) { falhas_.remove(path); }

QString StubManagerEdoc::textoStatus() const {
  if (!statusTexto.isEmpty())
    return statusTexto;
  return QStringLiteral("[Status]\r\nAMBIENTE=%1|\r\nMODOATUAL=%2|\r\nSCAN=%3|\r\nNORMAL=%4|\r\n[Estatística]\r\nEnviadas=0\r\n")
      .arg(ambiente == QLatin1String("1") ? QStringLiteral("Produção") : QStringLiteral("Homologação"), modo, statusScan,
           statusNormal);
}

StubAnswer StubManagerEdoc::responder(const QString& path, const RecordedRequest& r) {
  if (falhas_.contains(path))
    return falhas_.value(path);
  const QString op = path.section(u'/', 3);
  const bool cte = path.contains(QLatin1String("/cte/"));
  if (op == QLatin1String("modo"))
    return modoNFe(r, cte);
  if (op == QLatin1String("status"))
    return texto(textoStatus());
  if (op == QLatin1String("consulta"))
    return consulta(r);
  if (op == QLatin1String("conscad"))
    return conscad(r);
  return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Recebido"));
}

StubAnswer StubManagerEdoc::modoNFe(const RecordedRequest& r, bool cte) {
  const QString q = raw(r);
  const QString tipo = r.path.section(u'/', 2, 2);
  if (q.startsWith(QLatin1String("GETVENCIMENTOCERTIFICADO"), Qt::CaseInsensitive))
    return texto(vencimentoCertificado.value(tipo));
  if (q.startsWith(QLatin1String("getconfig"), Qt::CaseInsensitive))
    return texto(QStringLiteral("ModoOperacao=%1\r\nNumeroAutomatico=1\r\nAmbiente=%2\r\n")
                     .arg(cte ? modoCTe : modo, ambiente));
  if (q.startsWith(QLatin1String("Modo="), Qt::CaseInsensitive)) {
    const QString novo = q.mid(5);
    static const QStringList validos{QStringLiteral("Normal"), QStringLiteral("FSDA"), QStringLiteral("SVCAN"),
                                     QStringLiteral("SVCRS"), QStringLiteral("SVCSP"), QStringLiteral("EPEC")};
    if (!validos.contains(novo, Qt::CaseInsensitive))
      return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManModoInvalidoException") +
                   delimitador + QStringLiteral("Modo inválido: ") + novo);
    (cte ? modoCTe : modo) = novo;
    return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Modo alterado para ") + novo);
  }
  return texto(QString());
}

StubAnswer StubManagerEdoc::consulta(const RecordedRequest& r) {
  QStringList campos;
  QString filtro;
  for (const auto& item : r.queryItems()) {
    if (item.first.compare(QLatin1String("Campos"), Qt::CaseInsensitive) == 0)
      campos = item.second.split(u',');
    else if (item.first.compare(QLatin1String("Filtro"), Qt::CaseInsensitive) == 0)
      filtro = item.second;
  }
  QStringList linhas;
  const QString chave = filtro.startsWith(QLatin1String("chave=")) ? filtro.mid(6) : QString();
  const QString lote = filtro.startsWith(QLatin1String("lote=")) ? filtro.mid(5) : QString();
  for (auto it = documentos.cbegin(); it != documentos.cend(); ++it) {
    if (!chave.isEmpty() && it.key() != chave)
      continue;
    if (!lote.isEmpty() && it.value().value(QStringLiteral("lote")) != lote)
      continue;
    QStringList valores;
    for (const QString& c : campos)
      valores << (c == QLatin1String("chave") ? it.key() : it.value().value(c));
    linhas << valores.join(delimitador);
  }
  if (linhas.isEmpty() && !chave.isEmpty())
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFeHandleNotFoundException") +
                 delimitador + QStringLiteral("Nota não encontrada: ") + chave);
  return texto(linhas.join(QStringLiteral("\r\n")));
}

StubAnswer StubManagerEdoc::conscad(const RecordedRequest& r) {
  const QString cnpj = QString::fromUtf8(r.header("cnpj"));
  const int cStat = cadastro.value(cnpj, 259);
  QString inf;
  const int n = cStat == 112 ? 2 : cStat == 111 ? 1 : 0;
  for (int i = 0; i < n; ++i)
    inf += QStringLiteral("<infCad><IE>%1</IE><CNPJ>%2</CNPJ><UF>SP</UF><cSit>1</cSit><xNome>Contribuinte %3</xNome></infCad>")
               .arg(100000000 + i)
               .arg(cnpj)
               .arg(i + 1);
  return texto(QStringLiteral("<retConsCad><infCons><cStat>%1</cStat><xMotivo>%2</xMotivo><CNPJ>%3</CNPJ>%4</infCons></retConsCad>")
                   .arg(cStat)
                   .arg(cStat == 259 ? QStringLiteral("Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF")
                                     : QStringLiteral("Consulta cadastro com uma ocorrência"),
                        cnpj, inf));
}

}  // namespace zorda::edoc::testing
