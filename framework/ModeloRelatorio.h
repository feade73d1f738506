#pragma once
// Report templates kept in a BLOB column, found by a name column of the same row (the layouts of
// ZORDA_FIS.LAYOUT_NOTA_FISCAL by DESCRICAO/LAYOUT, the document templates of ZORDA.MODELO_DOCUMENTO
// by DESCRICAO/MODELO). The table and columns are the caller's constants, never user input.

#include "framework/zorda_framework_export.h"
#include "platform/printing/reporttemplate.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace zorda::framework {

struct ZORDA_FRAMEWORK_EXPORT OrigemModeloRelatorio {
  QString Tabela;       // "SCHEMA.TABLE"
  QString CampoNome;    // the name field
  QString CampoModelo;  // the template field (BLOB)
};

// The template bytes of the row named `Nome`: nullopt without such a row, an empty array when the
// column is null (a layout never designed).
ZORDA_FRAMEWORK_EXPORT std::optional<QByteArray> LeModeloRelatorio(const OrigemModeloRelatorio& Origem, const QString& Nome);

// Writes the template into the row named `Nome` (the row must exist); false when no row has that name.
// Runs inside the caller's transaction.
ZORDA_FRAMEWORK_EXPORT bool GravaModeloRelatorio(const OrigemModeloRelatorio& Origem, const QString& Nome,
                                                 const QByteArray& Modelo);

// Reads the row's template and binds it to the pipelines. Raises ReportTemplateError (the report
// engine's own stored forms are UnknownFormat) and, without the row, ReportTemplateError Malformed
// naming the template.
ZORDA_FRAMEWORK_EXPORT std::unique_ptr<zorda::printing::Report> CarregaModeloRelatorio(
    const OrigemModeloRelatorio& Origem, const QString& Nome, const zorda::printing::ReportPipelines& Pipelines);

}  // namespace zorda::framework
