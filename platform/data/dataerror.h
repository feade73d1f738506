#pragma once
// Errors of the data access layer. Every error carries the text the user must see.
//   DataError      misuse of the layer (unknown field or parameter, dataset not in edit mode...)
//   DatabaseError  an error of the database itself, with the engine's or server's text ("ORA-00001: ...")
//   SilentAbort    a validation abort: the action stops and no handler reports it

#include "platform/data/zorda_data_export.h"

#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

namespace zorda::data {

class ZORDA_DATA_EXPORT DataError : public std::runtime_error {
 public:
  explicit DataError(const QString& text);
  const QString& text() const { return text_; }

 private:
  QString text_;
};

class ZORDA_DATA_EXPORT DatabaseError : public DataError {
 public:
  // code: the server's error number (1 for ORA-00001), 0 when the driver gives none.
  DatabaseError(const QString& text, int code = 0);
  int code() const { return code_; }

 private:
  int code_;
};

class ZORDA_DATA_EXPORT SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

// Stops the current action without a message: the validation pattern of every screen.
[[noreturn]] ZORDA_DATA_EXPORT void abortSilently();

}  // namespace zorda::data
