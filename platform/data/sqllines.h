#pragma once
// A statement held as lines, as the framework edits it: markers are found, lines inserted, deleted and
// replaced one by one. Every change tells the owner (a query closes and re-reads its parameters).

#include "platform/data/zorda_data_export.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace zorda::data {

class ZORDA_DATA_EXPORT SqlLines {
 public:
  SqlLines() = default;
  SqlLines(const SqlLines&) = delete;
  SqlLines& operator=(const SqlLines&) = delete;

  int count() const { return int(lines_.size()); }
  bool isEmpty() const { return lines_.isEmpty(); }
  const QString& at(int i) const { return lines_.at(i); }
  QString operator[](int i) const { return lines_.at(i); }
  const QStringList& lines() const { return lines_; }
  int indexOf(const QString& line) const { return int(lines_.indexOf(line)); }

  void add(const QString& line);
  void insert(int index, const QString& line);
  void removeAt(int index);
  void set(int index, const QString& line);
  void clear();
  void setLines(const QStringList& lines);
  // Every line followed by a line break. Setting splits at CR LF, CR or LF; a final break adds no line.
  QString text() const;
  void setText(const QString& text);

  std::function<void()> onChange;

 private:
  void changed() {
    textValid_ = false;
    if (onChange)
      onChange();
  }
  QStringList lines_;
  // The joined text, kept until the next change: a query reads it on every opening.
  mutable QString text_;
  mutable bool textValid_ = false;
};

}  // namespace zorda::data
