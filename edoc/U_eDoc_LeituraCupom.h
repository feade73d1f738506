#pragma once
// Readers of the middleware's and the SAT's answers about point-of-sale coupons that need nothing but
// the text: a coupon's consult line, the service-status text, the wrapped XML, and the SAT's three
// fixed-field answers.

#include "edoc/zorda_edoc_export.h"

#include <QString>
#include <QStringList>

namespace zorda::edoc {

// A coupon's consult line: the fields in the order asked (protocol, key, code, motive, situation,
// e-mail sent, recipients, cancellation date, authorisation date, number, series, cancellation
// protocol, XML), the code left empty when the consult asked none; the situation word mapped to a
// letter and corrected by the motive.
struct ZORDA_EDOC_EXPORT LeituraRetornoCupom {
  QStringList campos;  // always 13 entries
  QString situacao;
};
ZORDA_EDOC_EXPORT LeituraRetornoCupom lerRetornoCupom(const QString& retorno, const QString& delimitador, bool comCodigo);

// The service-status text: environment, mode (-1 when the text names no known mode), SCAN and the
// authority's sections. `parametros`: the NF-e variant (the mode ends at "SCAN=", knows SVCAN, EPEC
// and SVCRS, and 13 characters are skipped after "SCAN=" and "NORMAL=" instead of 4).
struct ZORDA_EDOC_EXPORT LeituraStatusNFCe {
  QString ambiente, sitScan, sitSefaz;
  int modo = -1;
};
ZORDA_EDOC_EXPORT LeituraStatusNFCe lerStatusNFCe(const QString& retorno, bool parametros);

// The XML of an answer: a leading "<![CDATA[<" wrapper's first 9 characters dropped, then the first
// "\\linedelimiter]]>" and the first "]]>" removed.
ZORDA_EDOC_EXPORT QString extrairXMLCupom(const QString& xml);

// The SAT's answers (each raises the separator message when the answer holds no separator).
struct ZORDA_EDOC_EXPORT RetornoSAT {
  QString protocolo, chave, stat, descricao, dataEmissao, horaEmissao, numeroCupom;
  static RetornoSAT envio(const QString& retorno, const QString& delimitador);
  static RetornoSAT cancelamento(const QString& retorno, const QString& delimitador);
  static RetornoSAT consulta(const QString& retorno, const QString& delimitador);
};
// The text of the separator refusal.
ZORDA_EDOC_EXPORT QString mensagemDelimitadorSAT();

}  // namespace zorda::edoc
