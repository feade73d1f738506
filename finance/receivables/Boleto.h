#pragma once
// The boleto engine: the nosso número with its check digit and printed form per bank, the 44-digit
// bar code of the FEBRABAN layout, the 47-digit digitable line and the A4 page of the boleto
// (payer's receipt and compensation slip) through the report layer.
//
// Only banks whose published collection layout this engine follows compose a boleto; any other bank,
// and any input that does not fit its field, raises ErroBoleto naming the title, the bank and the
// field: a wrong digit is money that never arrives, so nothing is guessed.

#include "finance/receivables/zorda_receivables_export.h"
#include "platform/printing/reportpage.h"
#include "platform/ui/component.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zorda::receivables {

class ZORDA_RECEIVABLES_EXPORT ErroBoleto : public zorda::ui::Error {
 public:
  using zorda::ui::Error::Error;
};

// What one bank's rule needs of a title.
struct ZORDA_RECEIVABLES_EXPORT DadosBancoBoleto {
  QString banco;          // three digits ("237")
  QString agencia;        // digits
  QString conta;          // digits, without its check digit
  QString digitoConta;
  QString carteira;       // digits
  QString convenio;       // the payee code the bank gave (CodigoCedente)
  QString nossoNumero;    // digits, as the database drew it
};

struct ZORDA_RECEIVABLES_EXPORT NossoNumeroBoleto {
  QString digito;     // the nosso número's check digit ("P" is a digit of bank 237)
  QString impresso;   // the printed form ("19/00000000002-8")
  QString campoLivre; // the bank's 25 digits of the bar code
};

// The due factor: days since 07/10/1997 (1000 on 03/07/2000, 9999 on 21/02/2025), restarting at 1000
// on 22/02/2025. A date outside 03/07/2000 .. the day of the second cycle's 9999 raises ErroBoleto.
ZORDA_RECEIVABLES_EXPORT int FatorVencimento(const QDate& vencimento, const QString& titulo = QString(),
                                             const QString& banco = QString());
// Modulus 10 (weights 2, 1 from the right, products added digit by digit) of the line's fields.
ZORDA_RECEIVABLES_EXPORT int DigitoModulo10Boleto(const QString& digitos);
// The bar code's general digit: modulus 11, weights 2..9 from the right; 0, 10 and 11 give 1.
ZORDA_RECEIVABLES_EXPORT int DigitoGeralCodigoBarras(const QString& codigoSemDigito43);
// Bank (3), currency 9, general digit, factor (4), value in cents (10), free field (25).
ZORDA_RECEIVABLES_EXPORT QString MontaCodigoBarras(const QString& banco, int fator, qint64 centavos,
                                                   const QString& campoLivre);
// Five fields, the first three with their modulus-10 digit; digits only (47).
ZORDA_RECEIVABLES_EXPORT QString MontaLinhaDigitavel(const QString& codigoBarras);
// "BBBMC.CCCCD CCCCC.CCCCCD CCCCC.CCCCCD D FFFFVVVVVVVVVV"
ZORDA_RECEIVABLES_EXPORT QString FormataLinhaDigitavel(const QString& linha);
// The bar code a digitable line stands for (digits of a 47-digit line; empty when it has another size).
ZORDA_RECEIVABLES_EXPORT QString CodigoBarrasDaLinha(const QString& linha);

// The banks whose layout the engine follows ("237", "341"); 107 and 741 compose as "237".
ZORDA_RECEIVABLES_EXPORT QStringList BancosSuportados();
ZORDA_RECEIVABLES_EXPORT bool BancoSuportado(const QString& banco);
// "Banco <código>: geração de boleto não disponível." for a bank without a rule.
ZORDA_RECEIVABLES_EXPORT QString TextoBancoNaoDisponivel(const QString& banco);

// Checks the fields of the bank's rule that do not depend on the nosso número (agency, account,
// wallet, payee code): raises ErroBoleto for a bank without a rule or a field with non-digits or
// longer than its place.
ZORDA_RECEIVABLES_EXPORT void ValidaDadosBanco(const DadosBancoBoleto& dados, const QString& titulo);
// The nosso número's digit, printed form and the free field; raises ErroBoleto as above, also for a
// nosso número that does not fit.
ZORDA_RECEIVABLES_EXPORT NossoNumeroBoleto CalculaNossoNumero(const DadosBancoBoleto& dados, const QString& titulo);
// An amount in whole cents, rounded half away from zero on its decimal digits (the shortest text that
// reads back as the same number), never on its binary value: 1.005 is 101 cents.
ZORDA_RECEIVABLES_EXPORT qint64 CentavosDoValor(double valor);
// The same in units of 10^-casas (0..4): ValorEmCasas(0.285, 4) is 2850.
ZORDA_RECEIVABLES_EXPORT qint64 ValorEmCasas(double valor, int casas);
// Value in cents; raises ErroBoleto for a negative value or one over 99.999.999,99.
ZORDA_RECEIVABLES_EXPORT qint64 CentavosBoleto(double valor, const QString& titulo, const QString& banco);

// The check of a finished boleto: the bar code and the line pass their digit checks and the line
// rebuilds the bar code. Raises ErroBoleto naming the title otherwise.
ZORDA_RECEIVABLES_EXPORT void ConfereBoleto(const QString& codigoBarras, const QString& linha, const QString& titulo,
                                           const QString& banco);

// Everything the printed page shows.
struct ZORDA_RECEIVABLES_EXPORT PaginaBoleto {
  QString banco;             // "237"
  QString digitoBanco;       // the bank code's digit printed beside it ("2")
  QString linhaDigitavel;    // formatted
  QString codigoBarras;
  QString localPagamento;
  QString cedente, cedenteDocumento, cedenteEndereco;
  QString agenciaCodigoCedente;
  QString nossoNumero;       // printed form
  QString numeroDocumento;
  QString especieDocumento;  // "DM", "DMI", "FAT", "RC"
  QString aceite;            // "S" / "N"
  QString carteira;
  QDate dataDocumento, dataProcessamento, vencimento;
  double valor = 0;
  double desconto = 0, abatimento = 0, moraJuros = 0;
  QStringList instrucoes;
  QString sacado, sacadoDocumento, sacadoEndereco, sacadoCidade;
  QString sacadorAvalista;
  enum class Variante { Padrao, Caixa104, Banco021, Hsbc399SemRegistro };
  Variante variante = Variante::Padrao;
};

// The page model (A4, receipt above, compensation slip below with the Interleaved 2 of 5 bar code
// of 103 mm by 13 mm) and its PDF.
ZORDA_RECEIVABLES_EXPORT zorda::printing::ReportPages PaginasBoleto(const PaginaBoleto& pagina);
ZORDA_RECEIVABLES_EXPORT void GravaPdfBoleto(const PaginaBoleto& pagina, const QString& arquivo);

}  // namespace zorda::receivables
