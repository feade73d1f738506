#include "platform/printing/U_Preview.h"
#include "platform/printing/report.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

using namespace zorda::printing;

namespace {
void threePages(Report& r, VectorRowSource& rows) {
  QList<QVariantList> data;
  for (int i = 1; i <= 70; ++i) data.append(QVariantList{i});
  rows = VectorRowSource({QStringLiteral("N")}, data);
  r.data = &rows;
  r.detail.height = 10;
  r.detail.add(ReportItem::dataField(QStringLiteral("n"), QRectF(0, 0, 20, 5), QStringLiteral("N")));
}
}  // namespace

TEST(Preview, PagesZoomAndPagingKeys) {
  VectorRowSource rows;
  Report r;
  threePages(r, rows);
  TF_Preview preview;
  preview.resize(800, 600);
  preview.show();
  preview.load(r);
  EXPECT_EQ(preview.windowTitle(), QStringLiteral("Visualização"));
  EXPECT_EQ(preview.pageCount(), 3);
  EXPECT_EQ(preview.currentPage(), 1);
  EXPECT_EQ(preview.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
  EXPECT_EQ(preview.AdrockComboBox1->count(), 9);
  EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 1 de 3"));

  preview.AdrockComboBox1->setCurrentText(QStringLiteral("50%"));
  EXPECT_DOUBLE_EQ(preview.zoomFactor(), 0.5);
  preview.AdrockComboBox1->setCurrentText(QStringLiteral("Tamanho Normal"));
  EXPECT_DOUBLE_EQ(preview.zoomFactor(), 1.0);

  QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(preview.currentPage(), 3);
  EXPECT_EQ(preview.NumEdit1->text(), QStringLiteral("3"));
  QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(preview.currentPage(), 1);

  preview.B_Proxima->click();
  EXPECT_EQ(preview.currentPage(), 2);
  preview.B_Ultima->click();
  preview.B_Proxima->click();  // stays on the last page
  EXPECT_EQ(preview.currentPage(), 3);

  preview.NumEdit1->setText(QStringLiteral("2"));
  QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
  EXPECT_EQ(preview.currentPage(), 2);
  preview.NumEdit1->setText(QStringLiteral("99"));
  preview.NumEdit1Exit();
  EXPECT_EQ(preview.currentPage(), 3);
}

// The fitting zooms draw the page at the window's size: the first one, "Largura da Página", is what
// every report opens with.
TEST(Preview, FittingZoomsDrawThePageAtTheWindowsSize) {
  VectorRowSource rows;
  Report r;
  threePages(r, rows);
  TF_Preview preview;
  preview.resize(800, 600);
  preview.show();
  preview.load(r);
  auto* area = preview.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  auto* view = qobject_cast<QLabel*>(area->widget());
  ASSERT_NE(view, nullptr);
  const QSize viewport = area->viewport()->size();
  ASSERT_GT(viewport.width(), 100);
  // A4 portrait, the page's width filling the viewport less its margin.
  EXPECT_NEAR(view->pixmap().width(), viewport.width() - 30, 1);
  EXPECT_NEAR(view->pixmap().height(), (viewport.width() - 30) * 297.0 / 210.0, 2);
  preview.AdrockComboBox1->setCurrentText(QStringLiteral("Página Inteira"));
  EXPECT_NEAR(view->pixmap().height(), viewport.height() - 30, 1);
  EXPECT_LT(view->pixmap().width(), viewport.width());
}

TEST(Preview, PrintButtonPrintsThroughThePrinterDialog) {
  VectorRowSource rows;
  Report r;
  threePages(r, rows);
  ScriptedPrintDialogs dialogs;
  ReportCapture capture;
  TF_Preview preview;
  preview.load(r);
  preview.B_Imprime->click();
  EXPECT_EQ(dialogs.printerDialogCalls, 1);
  // The printer dialog of the preview offers printing to a file, whatever the report's own print allows.
  ASSERT_EQ(dialogs.printerDialogChoices.size(), 1);
  EXPECT_TRUE(dialogs.printerDialogChoices.first().allowPrintToFile);
  EXPECT_FALSE(r.allowPrintToFile);
  ASSERT_EQ(capture.jobs.size(), 1);
  EXPECT_EQ(capture.jobs.first().pages.pages.size(), 3);

  dialogs.printerDialogAnswers = {false};
  preview.B_Imprime->click();
  EXPECT_EQ(capture.jobs.size(), 1);
}
