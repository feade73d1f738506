#pragma once
// The text of a rich-text (RTF) document another program stored: what a reader of it sees, without
// its markup. Control words and groups are read; the destinations that hold no text of the document
// (font and colour tables, style sheet, document information, pictures, headers and footers, field
// instructions and every group marked \*) are left out, and so are the N bytes of binary data after
// \binN; \'hh is a byte of the document's code page (\ansicpgN, Windows-1252 when it names none);
// \uN is the Unicode character N (negative N counted from 65536) and the \ucN characters after
// it, its fallback for older readers, are skipped. \par, \line and \row end a line, \tab and \cell are
// tabs; a brace that never closes ends the text where the input ends.

#include "platform/net/zorda_net_export.h"

#include <QString>

namespace zorda::net {

// Whether the text is an RTF document ("{\rtf" after any leading blanks).
ZORDA_NET_EXPORT bool isRtf(const QString& text);

// The document's plain text, line breaks as "\n", without the line breaks that end it. Text that is
// not RTF is given back as it is.
ZORDA_NET_EXPORT QString rtfToPlainText(const QString& text);

}  // namespace zorda::net
