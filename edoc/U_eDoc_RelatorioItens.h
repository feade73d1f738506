// The small builders the manager's own reports share (conferences, receipts, freight letter, fuel
// orders): an item in Arial at a size, and the auxiliary documents' boxed field with its caption.
#pragma once

#include "platform/printing/report.h"

#include <QFont>
#include <QRectF>
#include <QString>

namespace zorda::edoc::relatorio {

inline printing::ReportItem fonte(printing::ReportItem i, int pontos, bool negrito = false,
                                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  i.font = QFont(QStringLiteral("Arial"), pontos);
  i.font.setBold(negrito);
  i.alignment = a;
  return i;
}

// A boxed field with its caption above, as the auxiliary documents draw them.
inline void campo(printing::ReportBand& b, const QString& nome, const QRectF& r, const QString& rotulo, const QString& field,
                  const QString& formato = QString(), Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  b.add(printing::ReportItem::box(QStringLiteral("ppShape") + nome, r));
  b.add(fonte(printing::ReportItem::label(QStringLiteral("ppLabel") + nome, QRectF(r.left() + 0.5, r.top() + 0.2, r.width() - 1, 2.6),
                                          rotulo),
              5));
  b.add(fonte(printing::ReportItem::dataField(QStringLiteral("ppDBText") + nome,
                                              QRectF(r.left() + 0.5, r.top() + 2.8, r.width() - 1, r.height() - 3), field, formato),
              7, false, a));
}

}  // namespace zorda::edoc::relatorio
