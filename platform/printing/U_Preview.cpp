#include "platform/printing/U_Preview.h"

#include "platform/printing/report.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zorda::printing {

namespace {
QToolButton* toolButton(QWidget* parent, const QString& text, const QString& hint) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(hint);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return b;
}
}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Visualização"));
  setWindowState(Qt::WindowMaximized);

  auto* toolbar = new QWidget(this);
  toolbar->setStyleSheet(QStringLiteral("background: white;"));
  auto* tl = new QHBoxLayout(toolbar);
  B_Sair = toolButton(toolbar, QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
  B_Imprime = toolButton(toolbar, QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
  auto* paging = new QGroupBox(QStringLiteral("Paginação"), toolbar);
  auto* pl = new QHBoxLayout(paging);
  B_Primeira = toolButton(paging, QStringLiteral("|<"), QStringLiteral("Primeira página"));
  B_Anterior = toolButton(paging, QStringLiteral("<"), QStringLiteral("Página anterior"));
  NumEdit1 = new QLineEdit(paging);
  NumEdit1->setValidator(new QIntValidator(1, 999999, NumEdit1));
  NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
  NumEdit1->setMaximumWidth(60);
  B_Proxima = toolButton(paging, QStringLiteral(">"), QStringLiteral("Próxima página"));
  B_Ultima = toolButton(paging, QStringLiteral(">|"), QStringLiteral("Última página"));
  pl->addWidget(B_Primeira);
  pl->addWidget(B_Anterior);
  pl->addWidget(NumEdit1);
  pl->addWidget(B_Proxima);
  pl->addWidget(B_Ultima);
  auto* zoom = new QGroupBox(QStringLiteral("Zoom"), toolbar);
  auto* zl = new QHBoxLayout(zoom);
  AdrockComboBox1 = new QComboBox(zoom);
  AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                             QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                             QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                             QStringLiteral("150%")});
  zl->addWidget(AdrockComboBox1);
  tl->addWidget(B_Sair);
  tl->addWidget(B_Imprime);
  tl->addWidget(paging);
  tl->addWidget(zoom);
  tl->addStretch();

  m_scroll = new QScrollArea(this);
  m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_scroll->setBackgroundRole(QPalette::Dark);
  m_view = new QLabel;
  m_scroll->setWidget(m_view);
  m_scroll->setWidgetResizable(false);
  m_scroll->viewport()->installEventFilter(this);

  L_Status = new QLabel(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(toolbar);
  layout->addWidget(m_scroll, 1);
  layout->addWidget(L_Status);

  connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
  connect(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
  connect(B_Primeira, &QToolButton::clicked, this, [this] { goToPage(1); });
  connect(B_Anterior, &QToolButton::clicked, this, [this] { goToPage(currentPage() - 1); });
  connect(B_Proxima, &QToolButton::clicked, this, [this] { goToPage(currentPage() + 1); });
  connect(B_Ultima, &QToolButton::clicked, this, [this] { goToPage(pageCount()); });
  connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this, &TF_Preview::AdrockComboBox1Change);
  connect(NumEdit1, &QLineEdit::returnPressed, this, &TF_Preview::NumEdit1Exit);
  NumEdit1->installEventFilter(this);

  auto shortcut = [this](const QKeySequence& keys, auto fn) {
    auto* a = new QAction(this);
    a->setShortcut(keys);
    connect(a, &QAction::triggered, this, fn);
    addAction(a);
  };
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { B_ImprimeClick(); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_G), [this] { NumEdit1->setFocus(); });
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { AdrockComboBox1->setFocus(); });
}

void TF_Preview::load(Report& report) {
  m_report = &report;
  m_pages = report.generate();
  m_page = 0;
  Executed = false;
  AdrockComboBox1->setCurrentIndex(0);
  AdrockComboBox1Change();
}

void TF_Preview::Execute(Report& report) {
  load(report);
  exec();
}

void TF_Preview::goToPage(int page) {
  if (m_pages.pages.isEmpty()) return;
  m_page = std::clamp(page, 1, pageCount()) - 1;
  renderCurrent();
}

void TF_Preview::B_ImprimeClick() {
  if (!m_report) return;
  // Printed from the preview, a report can always go to a PDF file as well as to a printer.
  struct Volta {
    Report* r;
    bool antes;
    ~Volta() { r->allowPrintToFile = antes; }
  } volta{m_report, m_report->allowPrintToFile};
  m_report->allowPrintToFile = true;
  m_report->printWithDialog();
}

void TF_Preview::AdrockComboBox1Change() {
  const QString choice = AdrockComboBox1->currentText();
  const double screenDotsPerMm = logicalDpiX() / 25.4;
  const QSizeF size = m_pages.pages.isEmpty() ? QSizeF(210, 297) : m_pages.pages.at(m_page).size;
  const QSize viewport = m_scroll->viewport()->size();
  if (choice == QStringLiteral("Largura da Página"))
    m_zoom = std::max(0.05, (viewport.width() - 30) / (size.width() * screenDotsPerMm));
  else if (choice == QStringLiteral("Página Inteira"))
    m_zoom = std::max(0.05, std::min((viewport.width() - 30) / (size.width() * screenDotsPerMm),
                                     (viewport.height() - 30) / (size.height() * screenDotsPerMm)));
  else if (choice == QLatin1String("Tamanho Normal"))
    m_zoom = 1.0;
  else
    m_zoom = QString(choice).remove(QLatin1Char('%')).toDouble() / 100.0;
  renderCurrent();
  if (isVisible()) NumEdit1->setFocus();
}

void TF_Preview::NumEdit1Exit() {
  bool ok = false;
  const int page = NumEdit1->text().toInt(&ok);
  if (ok) goToPage(page);
}

void TF_Preview::renderCurrent() {
  NumEdit1->setText(QString::number(currentPage()));
  L_Status->setText(pageCount() > 0 ? QStringLiteral("Página %1 de %2").arg(currentPage()).arg(pageCount())
                                    : QString());
  if (m_pages.pages.isEmpty()) {
    m_view->clear();
    return;
  }
  const ReportPage& page = m_pages.pages.at(m_page);
  const double dotsPerMm = m_zoom * logicalDpiX() / 25.4;
  QImage image(std::max(1, int(page.size.width() * dotsPerMm)), std::max(1, int(page.size.height() * dotsPerMm)),
               QImage::Format_RGB32);
  image.setDotsPerMeterX(int(dotsPerMm * 1000));
  image.setDotsPerMeterY(int(dotsPerMm * 1000));
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderReportPage(painter, page, dotsPerMm);
  painter.end();
  m_view->setPixmap(QPixmap::fromImage(image));
  m_view->resize(image.size());
}

void TF_Preview::scrollBy(int steps, bool vertical) {
  QScrollBar* bar = vertical ? m_scroll->verticalScrollBar() : m_scroll->horizontalScrollBar();
  bar->setValue(bar->value() + steps * bar->singleStep());
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
    // The fitting zooms follow the page area itself: it gets its size after the window's own
    // resize when the window is first shown, and again when a scroll bar comes or goes.
    if (AdrockComboBox1->currentIndex() <= 1 && !m_fitting) {
      m_fitting = true;
      AdrockComboBox1Change();
      m_fitting = false;
    }
  } else if (watched == NumEdit1 && event->type() == QEvent::FocusIn) {
    Executed = true;  // the pages are laid out once per showing, at load
  } else if (watched == NumEdit1 && event->type() == QEvent::FocusOut) {
    NumEdit1Exit();
  } else if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    QScrollBar* v = m_scroll->verticalScrollBar();
    const bool ctrlOnly = key->modifiers() == Qt::ControlModifier;
    switch (key->key()) {
      case Qt::Key_PageUp:
        if (v->value() <= v->minimum() && currentPage() > 1) {
          goToPage(currentPage() - 1);
          v->setValue(v->maximum());
        } else {
          scrollBy(-10, true);
        }
        return true;
      case Qt::Key_PageDown:
        if (v->value() >= v->maximum() && currentPage() < pageCount()) {
          goToPage(currentPage() + 1);
          v->setValue(v->minimum());
        } else {
          scrollBy(10, true);
        }
        return true;
      case Qt::Key_Home:
        if (ctrlOnly)
          goToPage(1);
        else
          v->setValue(v->minimum());
        return true;
      case Qt::Key_End:
        if (ctrlOnly)
          goToPage(pageCount());
        else
          v->setValue(v->maximum());
        return true;
      case Qt::Key_Up: scrollBy(-1, true); return true;
      case Qt::Key_Down: scrollBy(1, true); return true;
      case Qt::Key_Left: scrollBy(-1, false); return true;
      case Qt::Key_Right: scrollBy(1, false); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TF_Preview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (AdrockComboBox1->currentIndex() <= 1) AdrockComboBox1Change();
}

void TF_Preview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Executed = false;
}

}  // namespace zorda::printing
