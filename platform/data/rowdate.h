#pragma once
// A stored date as a fetched row keeps it (private to the data layer). Turning an engine date into a
// local QDateTime asks the C library's time-zone rules (some two thousand instructions, most of them in
// code a list's other work has pushed out of the caches), and a list of times of changes, each new,
// made one per row while the user waits for the list. A driver may hand a date read for a row as the
// instant it read instead (Result::rowValue); the row keeps that instant in its slot and makes the
// date when its value is first read, the same QDateTime the driver would have made, and keeps it.

#include "platform/data/zorda_data_export.h"
#include "platform/engine/value.h"

#include <QDateTime>
#include <QMetaType>
#include <QTime>

namespace zorda::data {

struct RowDate {
  ora::DateTimeUs us = 0;
  bool dateOnly = false;  // a date field: the day at midnight
};

// The local date and time of an engine instant, as a field of that kind holds it.
inline QDateTime localDateTime(ora::DateTimeUs us, bool dateOnly) {
  QDateTime dt = ora::toQDateTime(us);
  if (dateOnly)
    dt.setTime(QTime(0, 0));
  return dt;
}

}  // namespace zorda::data

Q_DECLARE_METATYPE(zorda::data::RowDate)
