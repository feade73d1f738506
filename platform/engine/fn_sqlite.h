#pragma once
// Glue between SQLite's function callbacks and the function library: reading arguments by Oracle's
// conversion rules, writing results in the storage conventions of value.h, turning OraError into the
// "ORA-nnnnn: message" text of sqlite3_result_error.

#include "platform/engine/fn_internal.h"

#include <sqlite3.h>

namespace ora {
class Session;
}

namespace ora::fn {

// One call of a registered function.
struct Call {
  sqlite3_context* ctx;
  int argc;
  sqlite3_value** argv;
  Session* session;

  const Nls& nls() const;
  DateTimeUs now() const;  // the session's SYSDATE, or the wall clock without a session

  int type(int i) const { return sqlite3_value_type(argv[i]); }
  // NULL, or the empty text (which is NULL in Oracle).
  bool isNull(int i) const;
  Value value(int i) const;      // as stored: Integer, Real, Text, Blob or Null
  Value number(int i) const;     // numbers; text converted by NLS (ORA-01722)
  // The exact decimal an operator below handed over (the ora_*_x operators), or null. SQL sees such a
  // value as NULL, so the translator passes one only straight into a function that reads it here.
  const Exact* exact(int i) const;
  // The argument as its exact decimal (handed over, or the number's own); false when it has none.
  bool exactNumber(int i, Exact& out) const;
  // A double argument that is the binary trace of a quotient kept between statements (binaryTrace).
  bool binaryTrace(int i) const;
  qint64 integer(int i) const;   // a number truncated toward zero (positions, lengths, counts)
  QString text(int i) const;     // text; numbers by their Oracle text
  DateTimeUs date(int i) const;  // storage text or text by NLS_DATE_FORMAT; a number: ORA-00932
  bool isTimestampText(int i) const;
};

// Storage-form date text ('YYYY-MM-DD[ HH:MM:SS[.ffffff]]') straight from UTF-8 bytes.
bool parseStorageDate(const unsigned char* text, int bytes, DateTimeUs& out);

void resultValue(sqlite3_context* ctx, const Value& v, bool timestamp = false);
// The exact decimal an operator handed over in this value, or null.
const Exact* exactValue(sqlite3_value* v);
// Hands an exact decimal to the function that takes this result as an argument (see Call::exact).
void resultExact(sqlite3_context* ctx, const Exact& e);
void resultText(sqlite3_context* ctx, const QString& s);  // '' gives NULL
// The text a function built from its arguments: ORA-01489 past kMaxTextBytes, unless an argument is
// itself longer (a CLOB, whose results stay CLOBs up to kMaxLobBytes: ORA-22925).
void resultBuilt(const Call& c, const QString& s);
qsizetype textLimit(const Call& c);
void resultDate(sqlite3_context* ctx, DateTimeUs d, bool timestamp = false);
void resultError(sqlite3_context* ctx, const OraError& e);

// Throws when SQLite refused to register a function (rc of sqlite3_create_*function*).
void checkRegistered(sqlite3* db, const char* name, int rc);

// XMLTYPE and EXTRACTVALUE (fn_xml.cpp).
void fXmlType(Call& c);
void fExtractValue(Call& c);

// Aggregates and window functions (fn_aggregates.cpp).
void registerAggregates(sqlite3* db, Session* session);

}  // namespace ora::fn
