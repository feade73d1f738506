#pragma once
// The page model of the matrix printer: what a layout placed, page by page. Every back end
// (capture, spooler, PDF, raw ESC/P, preview) works from it.

#include "platform/printing/zorda_printing_export.h"

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

namespace zorda::printing {

// Lines per inch.
enum class TLinha { Seis, Oito };
// Default character pitch of the page (characters per inch).
enum class TSize { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };
// State of the print button of the preview window.
enum class TStatBut { Ativo, Inativo, Invisivel };

enum class TTipoFonte : unsigned {
  normal = 0x0,
  negrito = 0x1,
  italico = 0x2,
  sublinhado = 0x4,
  expandido = 0x8,
  comp12 = 0x10,
  comp15 = 0x20,
  comp17 = 0x40,
  comp20 = 0x80,
};
Q_DECLARE_FLAGS(TTiposFonte, TTipoFonte)
Q_DECLARE_OPERATORS_FOR_FLAGS(TTiposFonte)

ZORDA_PRINTING_EXPORT double linesPerInch(TLinha lpp);
ZORDA_PRINTING_EXPORT double charsPerInch(TSize size);
// Pitch in characters per inch of text in the given styles on a page of the given default pitch:
// a comp style sets its own pitch, expanded doubles the width of whatever pitch applies.
ZORDA_PRINTING_EXPORT double textCharsPerInch(TSize pageDefault, TTiposFonte styles);
// "negrito+expandido"; "normal" for none.
ZORDA_PRINTING_EXPORT QString stylesName(TTiposFonte styles);

struct ZORDA_PRINTING_EXPORT MatrixText {
  int line = 0;    // from 1
  int column = 0;  // from 1, in characters of the page's default pitch
  QString text;
  TTiposFonte styles;
};

// From `fromLine` on, the page's lines are `lpp` apart (a block of a form printed tighter).
struct ZORDA_PRINTING_EXPORT MatrixSpacing {
  int fromLine = 1;
  TLinha lpp = TLinha::Seis;
};

struct ZORDA_PRINTING_EXPORT MatrixPage {
  int lines = 0;
  int columns = 0;
  TLinha lpp = TLinha::Seis;
  TSize pitch = TSize::S10cpp;
  QList<MatrixText> texts;  // in the order placed; overlapping texts are all kept
  // Changes of line spacing within the page, by ascending line; none: every line at `lpp`.
  QList<MatrixSpacing> spacing;

  // The spacing of a line (the last change at or before it, else the page's own).
  TLinha lppOfLine(int line) const;
  // Distance in inches from the top of the page to the top of a line (from 1).
  double lineTopInches(int line) const;

  // The page as a text grid of `lines` rows. Each text is laid from its column one character
  // per cell; a later text overwrites the cells it covers except with blanks, and a row grows
  // past the nominal column count when a text runs beyond it. Trailing blanks are dropped.
  QStringList grid() const;
  // One line per placed text: "line,column [styles] text".
  QStringList placedTexts() const;
};

struct ZORDA_PRINTING_EXPORT MatrixDocument {
  QString title;
  QList<MatrixPage> pages;
  int copies = 1;
};

// Replaces accented and special letters with plain ones ("Ação" -> "Acao", "º" -> "o").
ZORDA_PRINTING_EXPORT QString stripAccents(const QString& text);

}  // namespace zorda::printing
