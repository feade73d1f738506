#include "platform/printing/reportpage.h"
#include "platform/printing/reportrowsource.h"

#include "platform/printing/displayformat.h"
#include "platform/printing/printerror.h"

#include <zint.h>
#include <QPainter>

namespace zorda::printing {

// ------------------------------------------------------------------ row sources

ReportRowSource::~ReportRowSource() = default;

VectorRowSource::VectorRowSource(QStringList fields, QList<QVariantList> rows)
    : m_fields(std::move(fields)), m_rows(std::move(rows)) {}

void VectorRowSource::setRows(QList<QVariantList> rows) {
  m_rows = std::move(rows);
  m_current = -1;
}

bool VectorRowSource::moveTo(int row) {
  if (row < 0 || row >= m_rows.size()) return false;
  m_current = row;
  return true;
}

QVariant VectorRowSource::fieldValue(const QString& field) const {
  if (m_current < 0 || m_current >= m_rows.size()) return QVariant();
  const int col = int(m_fields.indexOf(field));
  if (col < 0) throw PrintError(QStringLiteral("Campo não encontrado: ") + field);
  return m_rows.at(m_current).value(col);
}

QString VectorRowSource::fieldDisplayText(const QString& field) const {
  const QVariant v = fieldValue(field);
  if (v.isNull()) return QString();
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return formatNumber(v.toDouble(), QString());
    case QMetaType::QDate: return formatDateTime(QDateTime(v.toDate(), QTime(0, 0)), QStringLiteral("dd/mm/yyyy"));
    case QMetaType::QDateTime: return formatDateTime(v.toDateTime(), QStringLiteral("c"));
    default: return v.toString();
  }
}

// ------------------------------------------------------------------ bar codes

QList<QRectF> barcodeBars(BarcodeType type, const QString& data, const QRectF& rect) {
  zint_symbol* symbol = ZBarcode_Create();
  if (!symbol) throw PrintError(QStringLiteral("Não foi possível gerar o código de barras."));
  symbol->symbology = type == BarcodeType::Interleaved2of5 ? BARCODE_C25INTER : BARCODE_CODE128;
  symbol->show_hrt = 0;
  const QByteArray bytes = data.toLatin1();
  const int err = ZBarcode_Encode_and_Buffer_Vector(symbol, reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                    int(bytes.size()), 0);
  if (err >= ZINT_ERROR || !symbol->vector) {
    const QString why = QString::fromLatin1(symbol->errtxt);
    ZBarcode_Delete(symbol);
    throw PrintError(QStringLiteral("Código de barras inválido (") + data + QStringLiteral("): ") + why);
  }
  QList<QRectF> bars;
  const double sx = symbol->vector->width > 0 ? rect.width() / symbol->vector->width : 1;
  const double sy = symbol->vector->height > 0 ? rect.height() / symbol->vector->height : 1;
  for (zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
    bars << QRectF(rect.left() + r->x * sx, rect.top() + r->y * sy, r->width * sx, r->height * sy);
  ZBarcode_Delete(symbol);
  return bars;
}

// ------------------------------------------------------------------ painting

void renderReportPage(QPainter& painter, const ReportPage& page, double dotsPerMm) {
  auto px = [dotsPerMm](const QRectF& mm) {
    return QRectF(mm.left() * dotsPerMm, mm.top() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
  };
  painter.save();
  for (const ReportPageItem& item : page.items) {
    const QRectF r = px(item.rect);
    switch (item.kind) {
      case ReportPageItem::Kind::Text: {
        painter.setFont(item.font);
        painter.setPen(item.color);
        int flags = int(item.alignment);
        if (item.wordWrap) flags |= Qt::TextWordWrap;
        painter.drawText(r, flags, item.text);
        break;
      }
      case ReportPageItem::Kind::Line:
        painter.setPen(QPen(item.color, std::max(1.0, item.penWidth * dotsPerMm)));
        painter.drawLine(r.topLeft(), r.bottomRight());
        break;
      case ReportPageItem::Kind::Box:
        painter.setPen(QPen(item.color, std::max(1.0, item.penWidth * dotsPerMm)));
        painter.setBrush(item.fill.isValid() ? QBrush(item.fill) : Qt::NoBrush);
        painter.drawRect(r);
        painter.setBrush(Qt::NoBrush);
        break;
      case ReportPageItem::Kind::Image:
        if (!item.image.isNull()) painter.drawImage(r, item.image);
        break;
      case ReportPageItem::Kind::Barcode: {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (const QRectF& bar : barcodeBars(item.barcodeType, item.text, item.rect)) painter.drawRect(px(bar));
        painter.setBrush(Qt::NoBrush);
        if (item.barcodeShowText) {
          painter.setPen(Qt::black);
          painter.setFont(item.font);
          painter.drawText(QRectF(r.left(), r.bottom(), r.width(), 5 * dotsPerMm), Qt::AlignHCenter | Qt::AlignTop,
                           item.text);
        }
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace zorda::printing
