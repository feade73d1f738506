#pragma once
// The rows a report walks. The data access layer's dataset adapts to it; VectorRowSource holds
// rows in memory.

#include "platform/printing/zorda_printing_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT ReportRowSource {
 public:
  virtual ~ReportRowSource();
  virtual int rowCount() const = 0;
  // Makes row `row` (from 0) current; false when there is no such row.
  virtual bool moveTo(int row) = 0;
  virtual QVariant fieldValue(const QString& field) const = 0;
  // The field's text as the dataset displays it (its own display format).
  virtual QString fieldDisplayText(const QString& field) const = 0;
};

class ZORDA_PRINTING_EXPORT VectorRowSource : public ReportRowSource {
 public:
  VectorRowSource() = default;
  VectorRowSource(QStringList fields, QList<QVariantList> rows);

  int rowCount() const override { return int(m_rows.size()); }
  bool moveTo(int row) override;
  QVariant fieldValue(const QString& field) const override;
  // Numbers with the decimal comma, dates as dd/mm/yyyy.
  QString fieldDisplayText(const QString& field) const override;

  void setRows(QList<QVariantList> rows);
  const QStringList& fields() const { return m_fields; }
  int currentRow() const { return m_current; }

 private:
  QStringList m_fields;
  QList<QVariantList> m_rows;
  int m_current = -1;
};

}  // namespace zorda::printing
