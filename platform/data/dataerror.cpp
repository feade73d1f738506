/*
 * Keeps a DataError's text twice: as UTF-8 for what() and as QString for text().
 */
#include "platform/data/dataerror.h"

namespace zorda::data {

DataError::DataError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

DatabaseError::DatabaseError(const QString& text, int code) : DataError(text), code_(code) {}

void abortSilently() { throw SilentAbort(); }

}  // namespace zorda::data
