#include "framework/globallib/ExportacaoGrid.h"

#include "platform/data/field.h"
#include "platform/printing/reportrowsource.h"
#include "platform/printing/spreadsheetexport.h"
#include "platform/ui/component.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/messages.h"

#include <QFileInfo>

namespace zorda::framework {

namespace {

// The grid's rows as shown (its sorting applied), one field per visible column.
class LinhasDaGrade : public printing::ReportRowSource {
 public:
  explicit LinhasDaGrade(ui::TCustomDBGrid& grade) : grade_(grade) {
    for (int i = 0; i < grade.columnCount(); ++i) {
      const ui::TColumn* coluna = grade.column(i);
      zorda::data::Field* campo = grade.columnField(i);
      const QString nome = coluna ? coluna->FieldName : campo ? campo->fieldName() : QString();
      if (nome.isEmpty())
        continue;
      campos << nome;
      colunas_ << i;
      titulos << (coluna && !coluna->Title.isEmpty() ? coluna->Title : campo ? campo->displayLabel() : nome);
    }
  }
  int rowCount() const override { return grade_.rowCount(); }
  bool moveTo(int row) override {
    if (row < 0 || row >= grade_.rowCount())
      return false;
    linha_ = row;
    return true;
  }
  QVariant fieldValue(const QString& field) const override { return grade_.rowValue(linha_, field); }
  QString fieldDisplayText(const QString& field) const override {
    const int i = int(campos.indexOf(field));
    return i < 0 ? QString() : grade_.rowText(linha_, colunas_[i]);
  }

  QStringList campos, titulos;

 private:
  ui::TCustomDBGrid& grade_;
  QList<int> colunas_;
  int linha_ = -1;
};

}  // namespace

void EscolheArquivoExportacao(QString& NomeArquivo) {
  NomeArquivo.clear();
  ui::FileDialogRequest pedido;
  pedido.save = true;
  pedido.title = QStringLiteral("Exportar dados do grid");
  pedido.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
  QStringList escolhidos;
  if (!ui::MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty())
    return;
  const QString nome = escolhidos.first();
  // The question is about the file that will really be replaced: an ".xls" choice is written as ".xlsx".
  if (QFileInfo::exists(printing::SpreadsheetExport::effectiveFileName(nome)) &&
      ui::MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), ui::TMsgDlgType::mtConfirmation,
                     ui::TMsgDlgBtn::mbYes | ui::TMsgDlgBtn::mbNo) != ui::mrYes)
    return;
  NomeArquivo = nome;
}

void ExportaGrid(ui::TCustomDBGrid& Grid) {
  QString nome;
  EscolheArquivoExportacao(nome);
  if (nome.isEmpty())
    return;
  const QString extensao = QFileInfo(nome).suffix().toUpper();
  if (extensao != QLatin1String("XLS") && extensao != QLatin1String("XLSX"))
    throw ui::Error(QStringLiteral("Extensão de arquivo não suportada!"));
  LinhasDaGrade linhas(Grid);
  printing::SpreadsheetExport::write(linhas, linhas.campos, linhas.titulos, nome);
  ui::MessageDlg(QStringLiteral("Exportação do grid concluída."), ui::TMsgDlgType::mtInformation, ui::TMsgDlgBtn::mbOK);
}

}  // namespace zorda::framework
