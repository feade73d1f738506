#pragma once
// The codes typed or scanned on the modality pages: a boleto's 44-digit bar code or 47-digit typeable
// line (its checks, the line turned into the bar code, the cut into the row's columns by the bar-code
// layout type, the field grid's rows) and the 44-digit collection code of utilities and taxes with its
// 48-digit line in four blocks. Everything here works on values only; the editor moves them to and
// from the row.

#include "finance/payables/zorda_payables_export.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace zorda::finance::payables {

// ---- boletos ---------------------------------------------------------------------------------------

// The 44-digit bar code of a 47-digit typeable line: bank and currency (1-4), the general digit (33),
// due-date factor and value (34-47), then the free field (5-9, 11-20, 22-31). A shorter text gives
// what its positions hold.
ZORDA_PAYABLES_EXPORT QString LinhaDigitavelParaCodigoBarra(const QString& linha);

// Whether the code a page's modality holds is verified on leaving the bar-code edit of its title tab
// (page names as PaginaDoBanco gives them).
ZORDA_PAYABLES_EXPORT bool ModalidadeBoletoVerificada(const QString& pagina, const QString& codigo);

// The check of a verified code: empty when it passes, else the message (two lines joined by "\r\n").
// A bar code must have exactly 44 digits and a typeable line 47; a line's field digits and the general
// digit of the bar code it gives are both checked.
ZORDA_PAYABLES_EXPORT QString VerificaCodigoBoleto(const QString& codigo, bool linhaDigitavel);

// One field of a bar-code layout type (a row of ZORDA_FIN.V_CONFIG_BOLETO of one TIPO).
struct CampoLeiauteBoleto {
  int ordem = 0;
  QString descricao;
  QString nomeCampo;
  int posicao = 1;  // 1-based
  int tamanho = 0;
};

// How a column of the row takes a piece of the code.
enum class TipoColunaBoleto { Texto, Inteiro, Flutuante };

// The cut of a code: the columns cleared and then written, in order (a null QVariant clears), and the
// message when the cut stopped (too short: nothing cleared; a piece that does not convert: the columns
// before it stay written).
struct CorteCodigoBoleto {
  std::vector<std::pair<QString, QVariant>> valores;
  QString erro;
  bool cortou = false;  // false when the layout type has no fields (nothing to cut)
};

// The cut by a layout type's fields (in ORDEM order): VALOR_DOCUMENTO's first piece read as cents;
// a column named again joins its pieces (a numeric column's earlier value written without leading
// zeros, "0.##" for floating point).
ZORDA_PAYABLES_EXPORT CorteCodigoBoleto CortaCodigoBoleto(const QString& codigo, std::vector<CampoLeiauteBoleto> campos,
                                                          const std::function<TipoColunaBoleto(const QString&)>& tipoColuna);

// A number written as "0.##" (at most two decimals, no grouping, no trailing zeros).
ZORDA_PAYABLES_EXPORT QString FormataZeroDuasCasas(double valor);

// One row of the field grid: its label, the column it stands for and the value as text.
struct LinhaGridBoleto {
  QString descricao;
  QString nomeCampo;
  QString valor;
};

// The grid value of a column: floating point as "0.##" (empty shows 0), other columns as text and a
// single blank when empty.
ZORDA_PAYABLES_EXPORT QString ValorGridBoleto(const QVariant& valor, TipoColunaBoleto tipo);

// ---- collection codes (utilities and taxes) --------------------------------------------------------

struct TCodBarFEBRABAN {
  QString codigoBarra;
  QString linhaDigitavelBloco1;
  QString linhaDigitavelBloco2;
  QString linhaDigitavelBloco3;
  QString linhaDigitavelBloco4;
  QDate DataVencimento;  // null when the code carries none
  double Valor = 0;
};

// The check-digit base of a collection code by its value identifier (third digit): 10 for 6 and 7,
// else 11.
ZORDA_PAYABLES_EXPORT int BaseArrecadacao(const QString& codigo);

// The due date a 44-character collection code carries: the free field's first eight digits as
// AAAAMMDD (free field at 24 for segment 6, else 20), when a valid date not before the payable's
// issue date (a null issue date limits nothing); null otherwise.
ZORDA_PAYABLES_EXPORT QDate VencimentoArrecadacao(const QString& codigo, const QDate& emissao);
ZORDA_PAYABLES_EXPORT bool CodigoBarraTemVencimento(const QString& codigo, const QDate& emissao);

// Checks and splits a collection bar code: empty when it passes (the result filled), else the
// message. Only 44 digits pass.
ZORDA_PAYABLES_EXPORT QString DecompoeCodigoBarraArrecadacao(const QString& codigo, const QDate& emissao,
                                                              TCodBarFEBRABAN& resultado);

// The check of leaving one block of a collection line: empty when it passes, else the message. An
// empty block passes.
ZORDA_PAYABLES_EXPORT QString VerificaBlocoArrecadacao(const QString& bloco, const QString& bloco1);

// The bar code of four complete blocks (the first 11 digits of each); empty unless they hold 48
// characters.
ZORDA_PAYABLES_EXPORT QString CodigoDosBlocosArrecadacao(const QString& b1, const QString& b2, const QString& b3,
                                                         const QString& b4);

}  // namespace zorda::finance::payables
