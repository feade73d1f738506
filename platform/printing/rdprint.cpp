#include "platform/printing/rdprint.h"

#include <cmath>

#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/printerror.h"

#include <QSet>
#include <atomic>
#include <utility>

namespace zorda::printing {

namespace {
QSet<TRDprint*>& liveInstances() {
  static QSet<TRDprint*> set;
  return set;
}

// The texts of the last page started: a new page gets room for as many (layouts place a few hundred
// texts a page, and a page's list otherwise grows by copies).
std::atomic<qsizetype> textosDaUltimaPagina{0};
}  // namespace

TRDprint::TRDprint() {
  liveInstances().insert(this);
}

TRDprint::~TRDprint() {
  liveInstances().remove(this);
  if (m_open) {
    try {
      abandon();
    } catch (...) {
      // A destructor cannot report; the committed pages are lost only if the printer failed.
    }
  }
}

void TRDprint::Abrir() {
  if (m_open) abandon();
  m_document = MatrixDocument();
  m_document.title = title;
  m_document.copies = copies;
  m_open = true;
  m_cancelled = m_cancelPending;
  m_cancelPending = false;
  m_committedPages = 0;
  m_committedTexts = 0;
  startPage();
}

bool TRDprint::askSetup(bool preview, MatrixSetupChoice& choice) const {
  choice.printerName = printerName;
  choice.pdfFile = pdfFile;
  choice.preview = preview;
  choice.copies = copies;
  choice.caption = setupCaption;
  return PrintDialogs::instance().matrixSetup(choice);
}

void TRDprint::applySetup(const MatrixSetupChoice& choice) {
  printerName = choice.printerName;
  pdfFile = choice.pdfFile;
  copies = qMax(1, choice.copies);
}

bool TRDprint::Setup() {
  MatrixSetupChoice choice;
  if (!askSetup(OpcoesPreview.Preview, choice)) {
    if (m_open) {
      abandon();
      m_open = true;  // the job stays open but dropped, so that further texts are refused
      m_cancelled = true;
    } else {
      m_cancelPending = true;
    }
    if (OnCancel) OnCancel();
    return false;
  }
  applySetup(choice);
  OpcoesPreview.Preview = choice.preview;
  m_document.copies = copies;
  return true;
}

void TRDprint::requireOpen() {
  if (!m_open) throw PrintError(QStringLiteral("Nenhum documento aberto na impressora."));
  if (m_cancelled) throw PrintCancelled();
}

void TRDprint::Imp(int line, int column, const QString& text) {
  ImpF(line, column, text, TTipoFonte::normal);
}

void TRDprint::ImpF(int line, int column, const QString& text, TTiposFonte styles) {
  requireOpen();
  line += lineOffset;
  MatrixPage& page = m_document.pages.last();
  if (skipOffPageTexts && (line < 1 || line > 999 || column < 1 || column > page.columns)) return;
  MatrixText t;
  t.line = line;
  t.column = column;
  t.text = stripAccents ? zorda::printing::stripAccents(text) : text;
  t.styles = styles;
  page.texts.append(std::move(t));
}

void TRDprint::ImpD(int line, int column, const QString& text, TTiposFonte styles) {
  requireOpen();
  const MatrixPage& page = m_document.pages.last();
  const double width = text.size() * charsPerInch(page.pitch) / textCharsPerInch(page.pitch, styles);
  ImpF(line, column + 1 - int(std::lround(width)), text, styles);
}

void TRDprint::EspacamentoAPartirDaLinha(int line, TLinha lpp) {
  requireOpen();
  line += lineOffset;
  MatrixPage& page = m_document.pages.last();
  // A later change at an earlier line replaces what followed it.
  while (!page.spacing.isEmpty() && page.spacing.last().fromLine >= line) page.spacing.removeLast();
  if (page.lppOfLine(line) != lpp) page.spacing.append({line, lpp});
}

void TRDprint::Novapagina() {
  requireOpen();
  startPage();
}

void TRDprint::aplicaGeometriaNaPagina() {
  if (!m_open || m_document.pages.isEmpty() || !m_document.pages.last().texts.isEmpty()) return;
  MatrixPage& page = m_document.pages.last();
  page.lines = TamanhoQteLinhas;
  page.columns = TamanhoQteColunas;
  page.lpp = TamanhoQteLPP;
  page.pitch = FonteTamanhoPadrao;
}

void TRDprint::startPage() {
  MatrixPage page;
  page.lines = TamanhoQteLinhas;
  page.columns = TamanhoQteColunas;
  page.lpp = TamanhoQteLPP;
  page.pitch = FonteTamanhoPadrao;
  if (!m_document.pages.isEmpty())
    textosDaUltimaPagina.store(m_document.pages.last().texts.size(), std::memory_order_relaxed);
  page.texts.reserve(textosDaUltimaPagina.load(std::memory_order_relaxed));
  m_document.pages.append(std::move(page));
}

void TRDprint::Fechar() {
  if (m_open && !m_document.pages.isEmpty())
    textosDaUltimaPagina.store(m_document.pages.last().texts.size(), std::memory_order_relaxed);
  if (!m_open) {
    m_cancelPending = false;
    return;
  }
  const bool cancelled = m_cancelled;
  const MatrixDocument document = m_document;
  m_open = false;
  m_cancelled = false;
  m_document = MatrixDocument();
  m_committedPages = 0;
  m_committedTexts = 0;
  if (!cancelled) emitDocument(document);
}

void TRDprint::commitDocument() {
  if (!m_open || m_cancelled) return;
  m_committedPages = m_document.pages.size();
  m_committedTexts = m_document.pages.last().texts.size();
}

void TRDprint::abandon() {
  if (!m_open) return;
  MatrixDocument committed = m_document;
  const bool cancelled = m_cancelled;
  committed.pages = committed.pages.mid(0, m_committedPages);
  if (!committed.pages.isEmpty()) {
    QList<MatrixText>& texts = committed.pages.last().texts;
    texts = texts.mid(0, m_committedTexts);
  }
  m_open = false;
  m_cancelled = false;
  m_document = MatrixDocument();
  m_committedPages = 0;
  m_committedTexts = 0;
  if (!cancelled && !committed.pages.isEmpty()) emitDocument(committed);
}

void TRDprint::abandonOpenJobs() {
  const QSet<TRDprint*> instances = liveInstances();
  for (TRDprint* p : instances) p->abandon();
}

void TRDprint::emitDocument(const MatrixDocument& document) {
  if (OpcoesPreview.Preview) {
    MatrixDestination preview;
    preview.kind = MatrixDestination::Kind::Preview;
    if (MatrixCapture* capture = MatrixCapture::active()) capture->record(document, preview);
    const TStatBut button = OpcoesPreview.BotaoImprimir;
    const bool print =
        PrintDialogs::instance().matrixPreview(document, button, OpcoesPreview.BotaoSetup, [this] { return setupFromPreview(); });
    if (print && button == TStatBut::Ativo) {
      MatrixDocument copia = document;
      copia.copies = copies;
      sendToPrinter(copia);
    }
    return;
  }
  sendToPrinter(document);
}

bool TRDprint::setupFromPreview() {
  // Cancelled here, the document stays in the preview as it was.
  MatrixSetupChoice choice;
  if (!askSetup(true, choice)) return false;
  applySetup(choice);
  return true;
}

void TRDprint::sendToPrinter(const MatrixDocument& document) {
  MatrixDestination destination;
  if (!pdfFile.isEmpty()) {
    destination.kind = MatrixDestination::Kind::Pdf;
    destination.target = pdfFile;
  } else if (UsaGerenciadorImpr) {
    destination.kind = MatrixDestination::Kind::Spooler;
    destination.target = printerName;
  } else {
    destination.kind = MatrixDestination::Kind::Port;
    destination.target = PortaComunicacao;
  }
  sendMatrixDocument(document, destination);
}

}  // namespace zorda::printing
