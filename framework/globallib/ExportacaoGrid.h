#pragma once
// Exporting a grid to a spreadsheet file the user chooses.

#include "framework/globallib/zorda_globallib_export.h"

#include <QString>

namespace zorda::ui {
class TCustomDBGrid;
}

namespace zorda::framework {

// The save dialog "Exportar dados do grid" (XLSX or XLS); an existing file is replaced only when the
// user confirms, asked about the name the export really writes (".xls" is written as ".xlsx").
// Cancelling either leaves the name empty.
ZORDA_GLOBALLIB_EXPORT void EscolheArquivoExportacao(QString& NomeArquivo);
// Exports the grid's rows, in the order shown, with its visible columns and titles. No file chosen:
// nothing happens. A name ending in neither ".xlsx" nor ".xls" raises "Extensão de arquivo não
// suportada!". Ends with the message "Exportação do grid concluída.".
ZORDA_GLOBALLIB_EXPORT void ExportaGrid(zorda::ui::TCustomDBGrid& Grid);

}  // namespace zorda::framework
