#pragma once
// Oracle's functions and operators as SQLite user functions, and the same routines on Value for the
// PL/SQL interpreter. The translator emits the SQLite names listed in FUNCTIONS.md; that list is the
// contract between the two.

#include "platform/engine/nls.h"
#include "platform/engine/value.h"

#include <QString>

struct sqlite3;

namespace ora {

class Session;

// Registers every engine function on a session's SQLite connection; the session gives NLS settings,
// SYSDATE, the user, sequences and the stand-in registry to them.
void registerFunctions(sqlite3* db, Session* session);

// Conversions shared with the rest of the engine (zsql, the data access layer, stand-ins).
namespace fn {
// TO_CHAR(number) without a mask: Oracle's text of a number, with the NLS decimal character
// (0.5 -> ".5" / ",5"; -0.5 -> "-.5"; 12 -> "12").
QString numberToText(const Value& number, const Nls& nls);
// TO_CHAR(number, mask[, 'NLS_NUMERIC_CHARACTERS=...']).
QString numberToChar(const Value& number, const QString& mask, const Nls& nls);
// TO_CHAR(date[, mask[, 'NLS_DATE_LANGUAGE=...']]); without mask the session's NLS_DATE_FORMAT.
QString dateToChar(DateTimeUs date, const QString& mask, const Nls& nls);
// TO_DATE(text[, mask]); without mask the session's NLS_DATE_FORMAT. Throws OraError (ORA-01861 and kin).
// now gives the year and month a mask without them takes (0: the local wall clock).
DateTimeUs textToDate(const QString& text, const QString& mask, const Nls& nls, DateTimeUs now = 0);
// TO_NUMBER(text[, mask]) and the implicit conversion of text to number. Throws ORA-01722.
Value textToNumber(const QString& text, const QString& mask, const Nls& nls);
// Oracle comparison of two values of compatible types (text to text, number to number, date to date):
// <0, 0, >0. NULLs are the caller's business.
int compare(const Value& a, const Value& b);
}  // namespace fn

}  // namespace ora
