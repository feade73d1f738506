/*
 * Turns the texts of the platform's answers into local values: a date text into a QDateTime in
 * local time, a situation name into the letter kept for it. The readers don't call each other and
 * share no state. A date that can't be read raises an error, while an unknown situation name
 * quietly gives an empty text, which the caller has to expect.
 */
#include "transport/integrations/U_MultiCTe_Respostas.h"

#include <QHash>

namespace zorda::transport::integrations {

QDateTime LeDataHoraPlataforma(const QString& texto) {
  const QString t = texto.trimmed();
  QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
  // ISO parsing also accepts a bare date and would return midnight. "2024-05-01T10:20:30" has 19
  // characters, so the length check turns away a date without a time, which then fails the second
  // format and raises.
  if (d.isValid() && t.size() >= 19) {
    // The instant stays and the clock reading changes: at a local offset of -03:00,
    // "2024-05-01T10:20:30Z" becomes 07:20:30.
    if (d.timeSpec() != Qt::LocalTime) d = d.toLocalTime();
    return d;
  }
  d = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
  if (d.isValid()) return d;
  throw EMultiCTe(QLatin1Char('\'') + texto + QStringLiteral("' não é uma data e hora válida"));
}

QString SituacaoCancelamento(const QString& valor) {
  if (valor == QLatin1String("Cancelada")) return QStringLiteral("C");
  if (valor == QLatin1String("EmCancelamento") || valor == QLatin1String("AguardandoAprovacao")) return QStringLiteral("E");
  if (valor == QLatin1String("CancelamentoRejeitado")) return QStringLiteral("R");
  return QString();
}

QString SituacaoCTe(const QString& valor) {
  // Names match exactly, ending and case included: "Cancelada" gives "C", but "Cancelado", the
  // form SituacaoMDFe knows, gives an empty text here.
  static const QHash<QString, QString> letras = {
      {QStringLiteral("Autorizada"), QStringLiteral("A")},
      {QStringLiteral("Cancelada"), QStringLiteral("C")},
      {QStringLiteral("Inutilizada"), QStringLiteral("C")},
      {QStringLiteral("AnuladoGerencialmente"), QStringLiteral("C")},
      {QStringLiteral("Denegada"), QStringLiteral("G")},
      {QStringLiteral("Rejeitada"), QStringLiteral("R")},
      {QStringLiteral("Anulado"), QStringLiteral("R")},
      {QStringLiteral("Pendente"), QStringLiteral("P")},
      {QStringLiteral("EmCancelamento"), QStringLiteral("P")},
      {QStringLiteral("EmInutilizacao"), QStringLiteral("P")},
      {QStringLiteral("AguardandoAssinatura"), QStringLiteral("P")},
      {QStringLiteral("AguardandoAssinaturaCancelamento"), QStringLiteral("P")},
      {QStringLiteral("AguardandoAssinaturaInutilizacao"), QStringLiteral("P")},
      {QStringLiteral("AguardandoEmissaoEmail"), QStringLiteral("P")},
      {QStringLiteral("AguardandoNFSe"), QStringLiteral("P")},
      {QStringLiteral("ContingenciaFSDA"), QStringLiteral("P")},
      {QStringLiteral("Enviada"), QStringLiteral("T")},
      {QStringLiteral("EmDigitacao"), QStringLiteral("I")},
  };
  return letras.value(valor);
}

QString SituacaoMDFe(const QString& valor) {
  // Can't be merged with the CT-e table, since a shared name may carry another letter:
  // "EmDigitacao" is "D" here and "I" there.
  static const QHash<QString, QString> letras = {
      {QStringLiteral("Autorizado"), QStringLiteral("A")},
      {QStringLiteral("Encerrado"), QStringLiteral("A")},
      {QStringLiteral("EmDigitacao"), QStringLiteral("D")},
      {QStringLiteral("Rejeicao"), QStringLiteral("D")},
      {QStringLiteral("Cancelado"), QStringLiteral("C")},
      {QStringLiteral("Todos"), QStringLiteral("P")},
      {QStringLiteral("Pendente"), QStringLiteral("P")},
      {QStringLiteral("Enviado"), QStringLiteral("P")},
      {QStringLiteral("EmEncerramento"), QStringLiteral("P")},
      {QStringLiteral("EmCancelamento"), QStringLiteral("P")},
      {QStringLiteral("EmitidoContingencia"), QStringLiteral("P")},
      {QStringLiteral("AguardandoCompraValePedagio"), QStringLiteral("P")},
      {QStringLiteral("EventoInclusaoMotoristaEnviado"), QStringLiteral("P")},
  };
  return letras.value(valor);
}

}  // namespace zorda::transport::integrations
