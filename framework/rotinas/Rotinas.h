#pragma once
// Rotinas: free routines on texts and numbers for the fixed-width print layouts (filling, aligning,
// accents, month names) and for the boleto and e-document code (check digits, bar-code and
// digitable-line checks, SHA-1, radix-64). Nothing here touches the database.
//
// Texts are QString; where a routine works on bytes (SHA-1, radix-64) each character is one Latin-1
// code unit, as on the workstations the layouts were written for, and a character above U+00FF is
// refused with ErroRotina.

#include "framework/rotinas/ErroRotina.h"
#include "framework/rotinas/zorda_rotinas_export.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace zorda::rotinas {

// ---- digits and blanks ---------------------------------------------------------------------------
ZORDA_ROTINAS_EXPORT QString SoNumeros(const QString& texto);

// Only the blank (U+0020) counts; tabs and line breaks stay.
ZORDA_ROTINAS_EXPORT QString TiraEspacos(const QString& texto);
ZORDA_ROTINAS_EXPORT QString TiraEspacosEsquerda(const QString& texto);
ZORDA_ROTINAS_EXPORT QString TiraEspacosDireita(const QString& texto);

// Fixed-width fields. The fill count is width minus the length of the text as received (before
// trimming), so a text with surrounding blanks gives a field shorter than width; the layouts rely on
// it. A longer text is never cut.
ZORDA_ROTINAS_EXPORT QString AlinhaDireita(const QString& texto, int largura);   // blanks + trimmed text
ZORDA_ROTINAS_EXPORT QString AlinhaEsquerda(const QString& texto, int largura);  // trimmed text + blanks
ZORDA_ROTINAS_EXPORT QString ZerosEsquerda(const QString& texto, int largura);   // zeros + trimmed text

ZORDA_ROTINAS_EXPORT QString ReplicaCaractere(QChar caractere, int quantidade);
ZORDA_ROTINAS_EXPORT QString ReplicaTexto(const QString& texto, int quantidade);
ZORDA_ROTINAS_EXPORT QString Espacos(int quantidade);

// "Janeiro" ... "Dezembro"; empty text outside 1..12.
ZORDA_ROTINAS_EXPORT QString NomeMes(int mes);

// ---- dates ---------------------------------------------------------------------------------------
struct ZORDA_ROTINAS_EXPORT DataHora {
  quint16 ano = 0;
  quint16 mes = 0;
  quint16 dia = 0;
  quint16 hora = 0;
  quint16 minuto = 0;
  quint16 segundo = 0;
  quint16 milissegundo = 0;
};
ZORDA_ROTINAS_EXPORT void DecodificaDataHora(DataHora& registro, const QDateTime& valor);
ZORDA_ROTINAS_EXPORT QDate PrimeiroDiaMes(const QDate& data);

// ---- accents and characters ----------------------------------------------------------------------
// The layouts' table: quotes and a few symbols become blanks, accented letters their plain letter;
// Ü, ü, ð, ×, ¨, «, », ®, ¯, ´, ·, ¸, ¹, the soft hyphen and the no-break space are kept.
ZORDA_ROTINAS_EXPORT QString RetiraAcentos(const QString& texto);
// Replaces only À-Ä, Ç, È-Ë, Ì-Ï, Ñ, Ò-Ö, Ù-Ü and their lower-case forms.
ZORDA_ROTINAS_EXPORT QString RemoveAcentos(const QString& texto);
ZORDA_ROTINAS_EXPORT QString TrocaCaractere(const QString& texto, QChar antigo, QChar novo);
// Standard delete: position is 1-based; nothing happens outside the text; count is clipped.
ZORDA_ROTINAS_EXPORT QString ApagaTexto(const QString& texto, int posicao, int quantidade);
// Every occurrence of antigo, left to right, case-sensitive; inserted text is not searched again.
// An empty antigo leaves the text unchanged.
ZORDA_ROTINAS_EXPORT QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);

// ---- numbers -------------------------------------------------------------------------------------
// The digits of the text as a number with at least 15 digits, zeros on the left.
ZORDA_ROTINAS_EXPORT QString FormataNumero15(const QString& texto);

// Reads a number typed with the workstation's decimal separator (WorkstationSettings, set when the
// library starts). Only when
// that separator is "," : every "." (thousands) is dropped and the rest read with "," as the
// decimal mark ("1.234,56" gives 1234.56). Any other separator, or a text that is not a number,
// gives the default. Never throws.
ZORDA_ROTINAS_EXPORT double TextoParaValor(const QString& texto, double padrao);

// Value or, when it is null (a null or invalid QVariant), the default.
ZORDA_ROTINAS_EXPORT QVariant Nvl(const QVariant& valor, const QVariant& padrao);

// ---- rounding ------------------------------------------------------------------------------------
// The three rounding rules of the system, each in one place:
//  - Arredonda: money and tax values computed by screens and routines. The stored binary value is
//    rounded at the given decimal with halves to the even neighbour: 0.125 -> 0.12, 0.375 -> 0.38;
//    1.005 and 2.675 are stored slightly below the half (1.00499..., 2.67499...) and give 1.00 and
//    2.67. Only values whose binary form is exactly a half are ties.
//  - ArredondaInteiro: whole units, halves up for positive amounts (2.5 -> 3, 2.49 -> 2); negative
//    amounts are truncated toward zero (-2.7 -> -2, -2.5 -> -2). The amount is first taken as a
//    currency value (4 decimals, as the original's currency type).
//  - ROUND inside SQL texts: halves away from zero on the decimal form; that rule is the engine's
//    (its ROUND function), never computed here.
ZORDA_ROTINAS_EXPORT double Arredonda(int decimais, double valor);  // decimals 0..255; outside: ErroRotina
ZORDA_ROTINAS_EXPORT qint64 ArredondaInteiro(double valor);

// ---- check digits and slips ----------------------------------------------------------------------
// Pads to 7 characters with ZerosEsquerda, weights 2,7,6,5,4,3,2 from the first digit; 0 for a
// remainder of 0 or 1, else 11 - remainder. A non-digit, or more than 7 characters, raises ErroRotina.
ZORDA_ROTINAS_EXPORT QString DigitoModulo11(const QString& numero);
// Weights 2..pesoMaximo from the rightmost digit, then again from 2. resto = true gives the raw
// remainder; otherwise 11 - r for r > 1, else 0. With pesoMaximo 9: the NF-e access-key digit.
// A non-digit raises ErroRotina.
ZORDA_ROTINAS_EXPORT QString CalculaModulo11(const QString& digitos, int pesoMaximo, bool resto);
// From the right, skipping non-digits; modulo 10: weights 2,1,... with two-digit products added
// digit by digit; modulo 11: weights 2..9 repeating. Any other modulus gives 0.
ZORDA_ROTINAS_EXPORT int CalculaModulo10(const QString& digitos, int modulo);
// General check digit (position 5) of the 44-digit FEBRABAN bar code.
ZORDA_ROTINAS_EXPORT bool ValidaCodigoBarras(const QString& codigo);
// The check digits of the first three fields of the 47-digit digitable line.
ZORDA_ROTINAS_EXPORT bool ValidaLinhaDigitavel(const QString& linha);

// ---- SHA-1 and radix-64 --------------------------------------------------------------------------
ZORDA_ROTINAS_EXPORT void CalculaSHA1(const QString& texto, QByteArray& digest);  // 20 bytes (FIPS 180)
ZORDA_ROTINAS_EXPORT QString SHA1Hex(const QByteArray& digest);                   // lower-case, high half first
// 6-bit groups from the left with the alphabet "0-9A-Za-z+/", last group filled with zero bits,
// no padding character.
ZORDA_ROTINAS_EXPORT QString CodificaRadix64(const QString& texto);

// ---- workstation ---------------------------------------------------------------------------------
// The workstation's name: the remote-desktop client's name ("ClientName") when it is a usable one,
// else the computer name as the original read it (at most 15 characters); upper case. Weighing
// stations are keyed by this text.
ZORDA_ROTINAS_EXPORT QString RetornaNomeEstacao();

}  // namespace zorda::rotinas
