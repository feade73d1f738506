// The answers about CT-e read from their text alone (no screen, no database): also the fuzz target's.
#include "edoc/U_eDoc_LeituraCTe.h"
#include "edoc/U_AverbacaoSeguro.h"

#include "platform/net/xmldocument.h"

namespace zorda::edoc {

TRespostaCancelamentoCTe lerRespostaCancelamentoCTe(const QString& retorno, const QString& delimitador) {
  TRespostaCancelamentoCTe r;
  if (delimitador.isEmpty()) {
    r.protocolo = retorno.trimmed();
    return r;
  }
  r.protocolo = retorno.section(delimitador, 0, 0).trimmed();
  r.codigo = retorno.section(delimitador, 1, 1).trimmed();
  r.mensagem = retorno.section(delimitador, 2);
  return r;
}

TXMLAverbacao lerRetornoAverbacao(const QString& retorno) {
  TXMLAverbacao r;
  r.XML = retorno;
  const QString maiusculo = retorno.toUpper();
  QString elemento = QStringLiteral("ERRO");
  r.tipoRetorno = TTipoRetorno::trErroAverbacao;
  if (maiusculo.contains(QLatin1String("<AVERBADO>"))) {
    elemento = QStringLiteral("AVERBADO");
    r.tipoRetorno = TTipoRetorno::trAverbado;
  } else if (maiusculo.contains(QLatin1String("<TESTE>"))) {
    elemento = QStringLiteral("TESTE");
    r.tipoRetorno = TTipoRetorno::trTeste;
  }
  zorda::net::XmlNode no;
  try {
    no = zorda::net::XmlDocument::parse(retorno).root().child(elemento);
  } catch (const std::exception&) {
    // Not XML: an error with every field empty.
    r.tipoRetorno = TTipoRetorno::trErroAverbacao;
    return r;
  }
  r.NumDoc = no.text(QStringLiteral("NUMDOC"));
  r.SerieDoc = no.text(QStringLiteral("SERIEDOC"));
  r.FilialDoc = no.text(QStringLiteral("FILIALDOC"));
  r.CNPJEmissor = no.text(QStringLiteral("CNPJEMISSOR"));
  const auto protocolo = [&r](const zorda::net::XmlNode& p) {
    r.DataAverbacao = p.text(QStringLiteral("DATA"));
    r.HoraAverbacao = p.text(QStringLiteral("HORA"));
    r.ProtocoloAverbacao = p.text(QStringLiteral("PROTOCOLONUMERO"));
  };
  if (r.tipoRetorno != TTipoRetorno::trErroAverbacao) {
    protocolo(no.child(QStringLiteral("PROTOCOLO")));
    return r;
  }
  const zorda::net::XmlNode detalhe = no.child(QStringLiteral("ERRODETALHE"));
  r.CodigoErro = detalhe.text(QStringLiteral("CODIGO"));
  r.ValorEnviado = detalhe.text(QStringLiteral("VALORENVIADO"));
  r.ValorEsperado = detalhe.text(QStringLiteral("VALORESPERADO"));
  r.Limite = detalhe.text(QStringLiteral("LIMITE"));
  r.DescCompletaErro = detalhe.text(QStringLiteral("DESCCOMPLETA"));
  // "001": already endorsed; the detail carries the protocol it has.
  if (r.CodigoErro == QLatin1String("001")) {
    protocolo(detalhe.child(QStringLiteral("PROTOCOLO")));
    r.tipoRetorno = TTipoRetorno::trAverbado;
  }
  return r;
}

}  // namespace zorda::edoc
