#include "edoc/U_eDoc_LeituraCupom.h"

#include <stdexcept>

namespace zorda::edoc {

namespace {

// An error with the text for the user (the caller's layer turns it into its own error).
class ErroLeitura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

LeituraRetornoCupom lerRetornoCupom(const QString& retorno, const QString& delimitador, bool comCodigo) {
  const QString d = delimitador.isEmpty() ? QStringLiteral(",") : delimitador;
  QStringList f = retorno.split(d);
  if (!comCodigo)
    f.insert(qMin<qsizetype>(2, f.size()), QString());
  LeituraRetornoCupom r;
  for (int i = 0; i < 12; ++i)
    r.campos << (i < f.size() ? f.at(i) : QString());
  const QString xml = f.size() > 12 ? f.mid(12).join(d) : QString();
  r.campos << (xml.trimmed().isEmpty() ? QString() : xml);
  const QString palavra = r.campos.at(4).trimmed().toUpper();
  r.situacao = r.campos.at(4);
  if (palavra == u"AUTORIZADA")
    r.situacao = QStringLiteral("A");
  else if (palavra == u"CANCELADA")
    r.situacao = QStringLiteral("C");
  else if (palavra == u"DENEGADA")
    r.situacao = QStringLiteral("G");
  else if (palavra == u"REJEITADA" || palavra == u"INUTILIZADA")
    r.situacao = QStringLiteral("D");
  // The motive with its ASCII letters upper-cased.
  QString motivo = r.campos.at(3);
  for (QChar& c : motivo)
    if (c >= u'a' && c <= u'z')
      c = QChar(c.unicode() - 32);
  static const char* const emProcessamento[] = {"INDEVIDO", "EXISTE NFE JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE",
                                                "INVALIDCONTENTTYPE", "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                                                "ENVIADA", "ENVIADO"};
  bool processamento = motivo.contains(QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ")) ||
                       motivo.contains(QStringLiteral("Não CONSTA NA BASE DE DADOS DA SEFAZ"));
  for (const char* m : emProcessamento)
    processamento = processamento || motivo.contains(QLatin1String(m));
  if (processamento)
    r.situacao = QStringLiteral("P");
  else if (motivo.contains(QLatin1String("NULL")) && r.situacao != u"A" && r.situacao != u"C" && r.situacao != u"G")
    r.situacao = QStringLiteral("P");
  return r;
}

namespace {
QString limpa(QString t) {
  t.replace(u'|', u' ').replace(u';', u' ');
  return t.trimmed();
}
}  // namespace

LeituraStatusNFCe lerStatusNFCe(const QString& retorno, bool parametros) {
  LeituraStatusNFCe s;
  QString texto = retorno;
  texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  texto = texto.trimmed();
  const auto apos = [&texto](const QString& marca, int extra) {
    const qsizetype i = texto.indexOf(marca);
    if (i >= 0)
      texto.remove(0, qMin(texto.size(), i + marca.size() + extra));
  };
  const auto ate = [&texto](const QString& marca) {
    const qsizetype i = texto.indexOf(marca);
    return i < 0 ? texto : texto.left(i);
  };
  apos(QStringLiteral("AMBIENTE="), 0);
  s.ambiente = limpa(ate(QStringLiteral("MODOATUAL")));
  apos(QStringLiteral("MODOATUAL="), 0);
  const QString modo = limpa(ate(parametros ? QStringLiteral("SCAN=") : QStringLiteral("NORMAL=")));
  if (modo == u"Normal")
    s.modo = 0;
  else if (modo == u"FSDA" || modo == u"FS")
    s.modo = 1;
  else if (modo == u"DPEC")
    s.modo = 2;
  else if (modo == u"SCAN")
    s.modo = 3;
  else if (parametros && (modo == u"SVCAN" || modo == u"EPEC"))
    s.modo = 4;
  else if (parametros && modo == u"SVCRS")
    s.modo = 5;
  apos(QStringLiteral("SCAN="), parametros ? 13 : 4);
  s.sitScan = limpa(ate(QStringLiteral("NORMAL=")));
  apos(QStringLiteral("NORMAL="), parametros ? 13 : 4);
  s.sitSefaz = limpa(ate(QStringLiteral("[Estatística]")));
  return s;
}

QString extrairXMLCupom(const QString& xml) {
  QString texto = xml;
  if (texto.toUpper().contains(QLatin1String("<![CDATA[<")))
    texto.remove(0, 9);
  const qsizetype marca = texto.indexOf(QLatin1String("\\\\linedelimiter]]>"));
  if (marca >= 0)
    texto.remove(marca, 18);
  const qsizetype fim = texto.indexOf(QLatin1String("]]>"));
  if (fim >= 0)
    texto.remove(fim, 3);
  return texto;
}

QString mensagemDelimitadorSAT() {
  return QStringLiteral("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
                        "configurado no NeverStop, por favor verifique.");
}

namespace {

QStringList partes(const QString& retorno, const QString& d) {
  if (d.isEmpty() || !retorno.contains(d))
    throw ErroLeitura(mensagemDelimitadorSAT().toStdString());
  return retorno.split(d);
}

// The text from the n-th separator on (the separator included); empty when there are fewer.
QString restoDesde(const QString& retorno, const QString& d, int n) {
  qsizetype pos = -1;
  for (int i = 0; i < n; ++i) {
    pos = retorno.indexOf(d, pos + 1);
    if (pos < 0)
      return QString();
  }
  return retorno.mid(pos);
}

}  // namespace

RetornoSAT RetornoSAT::envio(const QString& retorno, const QString& d) {
  const QStringList p = partes(retorno, d);
  RetornoSAT r;
  r.protocolo = p.value(0);
  r.chave = p.value(1);
  r.stat = p.value(2);
  r.descricao = restoDesde(retorno, d, 3);
  return r;
}

RetornoSAT RetornoSAT::cancelamento(const QString& retorno, const QString& d) {
  const QStringList p = partes(retorno, d);
  RetornoSAT r;
  r.protocolo = p.value(0);
  r.stat = p.value(1);
  r.descricao = restoDesde(retorno, d, 2);
  return r;
}

RetornoSAT RetornoSAT::consulta(const QString& retorno, const QString& d) {
  const QStringList p = partes(retorno, d);
  RetornoSAT r;
  r.chave = p.value(0);
  r.stat = p.value(2);
  const QString data = QString(p.value(4)).remove(u'-');
  r.dataEmissao = data.size() == 8 ? data.mid(6, 2) + u'/' + data.mid(4, 2) + u'/' + data.left(4) : QString();
  r.horaEmissao = p.value(5);
  r.numeroCupom = p.value(6);
  r.descricao = p.value(9);
  return r;
}

}  // namespace zorda::edoc
