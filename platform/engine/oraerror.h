#pragma once
// Errors of the engine read like Oracle's: "ORA-00001: unique constraint (ZORDA_VEN.PK_ROMANEIO) violated".

#include "platform/engine/zorda_engine_export.h"

#include <QString>
#include <stdexcept>

namespace ora {

class ZORDA_ENGINE_EXPORT OraError : public std::runtime_error {
 public:
  // code: the ORA number (1 for ORA-00001, 20001 for an application error); message without the prefix.
  // position: 1-based character offset in the statement text when the error belongs to a place, else -1.
  OraError(int code, const QString& message, int position = -1);

  int code() const { return code_; }
  const QString& message() const { return message_; }
  int position() const { return position_; }
  // "ORA-nnnnn: message"
  QString text() const;
  // SQLCODE as PL/SQL sees it (negative; +100 for NO_DATA_FOUND; 1 for user-defined exceptions).
  int sqlCode() const;
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  int code_;
  QString message_;
  int position_;
  std::string what_;
};

// Common codes.
namespace err {
constexpr int UniqueConstraint = 1;          // ORA-00001
constexpr int InvalidSql = 900;              // ORA-00900 invalid SQL statement
constexpr int MissingExpression = 936;       // ORA-00936
constexpr int InvalidIdentifier = 904;       // ORA-00904
constexpr int TableNotFound = 942;           // ORA-00942 table or view does not exist
constexpr int NotAllVariablesBound = 1008;   // ORA-01008
constexpr int InvalidNumber = 1722;          // ORA-01722
constexpr int DivisorIsZero = 1476;          // ORA-01476
constexpr int NoDataFound = 1403;            // ORA-01403
constexpr int TooManyRows = 1422;            // ORA-01422
constexpr int CannotInsertNull = 1400;       // ORA-01400
constexpr int ValueTooLarge = 12899;         // ORA-12899
constexpr int PrecisionOverflow = 1438;      // ORA-01438
constexpr int CheckConstraint = 2290;        // ORA-02290
constexpr int ParentKeyNotFound = 2291;      // ORA-02291
constexpr int ChildRecordFound = 2292;       // ORA-02292
constexpr int SequenceNotFound = 2289;       // ORA-02289
constexpr int InvalidUserPassword = 1017;    // ORA-01017
constexpr int ResourceBusy = 54;             // ORA-00054 resource busy (lock held by another session)
constexpr int UnsupportedConstruct = 3001;   // ORA-03001 unimplemented feature (names the construct)
constexpr int PlsqlCompile = 6550;           // ORA-06550 line n, column m: PLS-...
constexpr int UnhandledUserException = 6510; // ORA-06510
constexpr int InconsistentTypes = 932;       // ORA-00932
constexpr int DateFormat = 1861;             // ORA-01861 literal does not match format string
constexpr int NumericOverflow = 1426;        // ORA-01426 numeric overflow (beyond NUMBER's range)
constexpr int ConcatTooLong = 1489;          // ORA-01489 a built text beyond kMaxTextBytes (value.h)
constexpr int LiteralTooLong = 1704;         // ORA-01704 a string literal beyond kMaxTextBytes
constexpr int LobTooLarge = 22925;           // ORA-22925 a value beyond kMaxLobBytes
constexpr int InvalidHex = 1465;             // ORA-01465 invalid hex number (HEXTORAW)
}  // namespace err

}  // namespace ora
