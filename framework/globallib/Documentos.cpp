/*
 * Checks a 44-digit access key against the data typed for a note, and formats CNPJ and CPF
 * numbers. ValidaChaveAcesso stops at a wrong length or check digit and otherwise gathers the
 * divergences into one message; empty text means no objection. FormataCNPJ and FormataCPF cut up
 * the fixed-width digits from digitosFormatados, and both overwrite their argument and return it.
 */
#include "framework/globallib/Documentos.h"

#include "framework/rotinas/Rotinas.h"

namespace zorda::framework {

using namespace zorda::rotinas;

namespace {

const QString kQuebra = QStringLiteral("\n");

int inteiro(const QString& texto) {
  bool ok = false;
  const int v = texto.toInt(&ok);
  if (!ok)
    erroConversaoInteiro(texto);
  return v;
}

// The number's digits without leading zeros, padded to the width.
QString digitosFormatados(const QString& texto, int largura) {
  const QString d = SoNumeros(texto);
  if (d.isEmpty())
    erroConversaoInteiro(d);
  QString n = d;
  // Zeros go before the width test, so surplus ones do not make a number too long. One digit is
  // kept: "000" becomes "0" and is then padded.
  while (n.size() > 1 && n.startsWith(QLatin1Char('0')))
    n.remove(0, 1);
  if (n.size() > largura)
    throw ErroRotina(QStringLiteral("'%1' possui mais de %2 dígitos").arg(texto).arg(largura));
  return ZerosEsquerda(n, largura);
}

}  // namespace

QString ValidaChaveAcesso(const QString& Chave, int Estado, const QString& CNPJ, const QDate& Data, int Modelo,
                          int Serie, int Numero, const QString& CNPJ2) {
  if (Chave.size() != 44)
    return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + kQuebra;
  // The last digit is the check digit of the 43 before it.
  if (Chave.mid(43, 1) != CalculaModulo11(Chave.left(43), 9, false))
    return QStringLiteral("Chave de Acesso Inválida!") + kQuebra;
  // Without a CNPJ the key is checked on its own and nothing is compared with the note.
  if (CNPJ.isEmpty())
    return QString();

  // Places in the key, counted from 0: state 0-1, year 2-3, month 4-5, CNPJ 6-19, model 20-21,
  // series 22-24, number 25-33.
  QString mensagens;
  if (inteiro(Chave.mid(0, 2)) != Estado)
    mensagens += QStringLiteral("   Estado inválido") + kQuebra;
  if (Chave.mid(4, 2) != Data.toString(QStringLiteral("MM")))
    mensagens += QStringLiteral("   Mês Inválido") + kQuebra;
  if (Chave.mid(2, 2) != Data.toString(QStringLiteral("yy")))
    mensagens += QStringLiteral("   Ano Inválido") + kQuebra;
  // Series 890-899 are the tax authority's own notes: their key carries the authority's CNPJ.
  bool serieOk = false;
  // Read without inteiro, so a series that is not a number becomes a message in the list and not a
  // conversion error.
  const int serieChave = Chave.mid(22, 3).toInt(&serieOk);
  const bool serieFisco = serieOk && serieChave >= 890 && serieChave <= 899;
  const QString cnpjChave = Chave.mid(6, 14);
  if (cnpjChave != ZerosEsquerda(CNPJ, 14) && !CNPJ2.isEmpty() && cnpjChave != CNPJ2 && !serieFisco)
    mensagens += QStringLiteral("   CNPJ/CPF inválido") + kQuebra;
  if (inteiro(Chave.mid(20, 2)) != Modelo)
    mensagens += QStringLiteral("   Modelo inválido") + kQuebra;
  if (!serieOk || serieChave != Serie)
    mensagens += QStringLiteral("   Série inválida") + kQuebra;
  if (inteiro(Chave.mid(25, 9)) != Numero)
    mensagens += QStringLiteral("   Número inválido") + kQuebra;

  if (mensagens.isEmpty())
    return QString();
  return QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + kQuebra + mensagens +
         QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

QString FormataCNPJ(QString& Texto) {
  const QString d = digitosFormatados(Texto, 14);
  // Example: "1234" is padded to "00000000001234" and becomes "00.000.000/0012-34".
  Texto = d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
          d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
  return Texto;
}

QString FormataCPF(QString& Texto) {
  const QString d = digitosFormatados(Texto, 11);
  Texto = d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') +
          d.mid(9, 2);
  return Texto;
}

}  // namespace zorda::framework
