#pragma once
// TF_Preview: the window in which every report is shown before printing: zoom list, page box,
// paging buttons and keys, print.

#include "platform/printing/reportpage.h"
#include "platform/printing/zorda_printing_export.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace zorda::printing {

class Report;

class ZORDA_PRINTING_EXPORT TF_Preview : public QDialog {
  Q_OBJECT
 public:
  explicit TF_Preview(QWidget* parent = nullptr);

  // Lays the report out, shows the first page and runs the window modally.
  void Execute(Report& report);
  // Lays the report out and shows its first page without running the window.
  void load(Report& report);

  int currentPage() const { return m_page + 1; }  // from 1
  int pageCount() const { return int(m_pages.pages.size()); }
  const ReportPages& pages() const { return m_pages; }
  double zoomFactor() const { return m_zoom; }
  void goToPage(int page);  // from 1; clamped

  // The report has been produced for paging in this showing.
  bool Executed = false;

  QToolButton* B_Sair = nullptr;
  QToolButton* B_Imprime = nullptr;
  QToolButton* B_Primeira = nullptr;
  QToolButton* B_Anterior = nullptr;
  QToolButton* B_Proxima = nullptr;
  QToolButton* B_Ultima = nullptr;
  QLineEdit* NumEdit1 = nullptr;
  QComboBox* AdrockComboBox1 = nullptr;
  QLabel* L_Status = nullptr;

 public slots:
  void B_ImprimeClick();
  void AdrockComboBox1Change();
  void NumEdit1Exit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void renderCurrent();
  void scrollBy(int steps, bool vertical);

  Report* m_report = nullptr;
  ReportPages m_pages;
  int m_page = 0;
  double m_zoom = 1.0;
  bool m_fitting = false;  // a fitting zoom being applied on the page area's resize
  QScrollArea* m_scroll = nullptr;
  QLabel* m_view = nullptr;
};

}  // namespace zorda::printing
