#pragma once
// Stored report templates: a Report description (page, bands, items, groups, sub-reports) as text,
// the form in which layouts and document templates are kept in database columns. The template names
// its data pipelines by user name ("RBpp_NotaFiscal", a template query's NOME); bindPipelines puts
// the caller's row sources in their place when the template is loaded.
//
// Text form, one line per element, UTF-8:
//   ZORDA-RELATORIO 1
//   REPORT title="..." pipeline="..." page=210x297 orientation=portrait margins=l,t,r,b ...
//   BAND kind=detail height=10 ...        the band the following ITEM lines belong to
//   ITEM kind=dataField name="..." rect=x,y,w,h field="..." ...
//   GROUP name="..." field="..." ...       BAND kind=groupHeader / groupFooter then fill it
//   ITEM kind=subReport ...                followed at once by the sub-report's REPORT ... END
//   END
// Values are bare words or double-quoted texts with \" \\ \n \t escapes. Code hooks (beforePrint)
// are not part of a template.

#include "platform/printing/report.h"
#include "platform/printing/zorda_printing_export.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <memory>
#include <stdexcept>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT ReportTemplateError : public std::runtime_error {
 public:
  enum class Kind {
    UnknownFormat,     // not a template of this system (the report engine's own stored forms among them)
    Malformed,         // the template's text is damaged
    UnknownPipeline,   // the template names a pipeline the caller did not register
  };
  ReportTemplateError(Kind kind, const QString& detail);
  Kind kind() const { return m_kind; }
  QString detail() const { return m_detail; }

 private:
  Kind m_kind;
  QString m_detail;
};

// The first line of every template.
ZORDA_PRINTING_EXPORT QByteArray reportTemplateSignature();

// True when the bytes start as a template of this system.
ZORDA_PRINTING_EXPORT bool isReportTemplate(const QByteArray& bytes);

ZORDA_PRINTING_EXPORT QByteArray writeReportTemplate(const Report& report);

// Raises ReportTemplateError (UnknownFormat, Malformed). An empty text is an empty report: a layout
// that was never designed.
ZORDA_PRINTING_EXPORT std::unique_ptr<Report> readReportTemplate(const QByteArray& bytes);

// The row sources by pipeline user name.
using ReportPipelines = QMap<QString, ReportRowSource*>;

// Binds the report, its sub-reports and the items that name a pipeline of their own to the row
// sources registered under those names, and makes the first row of each registered source current
// (a header field of another pipeline reads that row). Raises ReportTemplateError (UnknownPipeline).
ZORDA_PRINTING_EXPORT void bindPipelines(Report& report, const ReportPipelines& pipelines);

// The pipeline user names the report and its parts use, each once, in order of first use.
ZORDA_PRINTING_EXPORT QStringList reportPipelineNames(const Report& report);

}  // namespace zorda::printing
