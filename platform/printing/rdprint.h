#pragma once
// TRDprint: the matrix printer the layouts print through. A layout sets the page geometry,
// opens a document, places texts at (line, column) and closes it; the document then goes to
// the spooler, to a printer port as raw ESC/P, to a PDF file or to the preview window.
//
// Geometry stays on the component until a layout changes it. A column is counted in characters
// of the page's default pitch (FonteTamanhoPadrao); texts are never clipped at the nominal column
// or line count (unless skipOffPageTexts is on), and overlapping texts are all kept.
//
// Unfinished work is never printed: a layout calls commitDocument() once a document's printed
// state is committed to the database; when a run stops with a job still open (an error, a silent
// abort, a cancelled set-up), only the pages since the last committed document are dropped and
// the committed ones still go out. abandon() does that for one component, abandonOpenJobs() for
// all (the print dispatch calls it when a layout fails); opening a new job or destroying the
// component does it too.

#include "platform/printing/matrixdocument.h"
#include "platform/printing/zorda_printing_export.h"

#include <QString>
#include <functional>

namespace zorda::printing {

struct MatrixSetupChoice;

class ZORDA_PRINTING_EXPORT TRDprint {
 public:
  TRDprint();
  ~TRDprint();
  TRDprint(const TRDprint&) = delete;
  TRDprint& operator=(const TRDprint&) = delete;

  // ---- properties as the layouts set them
  int TamanhoQteLinhas = 66;
  int TamanhoQteColunas = 80;
  TLinha TamanhoQteLPP = TLinha::Seis;
  TSize FonteTamanhoPadrao = TSize::S10cpp;
  bool UsaGerenciadorImpr = true;  // through the system spooler; off = raw to the port
  QString PortaComunicacao = QStringLiteral("LPT1");
  struct {
    bool Preview = false;
    TStatBut BotaoImprimir = TStatBut::Ativo;
    TStatBut BotaoSetup = TStatBut::Ativo;  // the preview's set-up button
  } OpcoesPreview;
  // Called when the operator cancels the job (the set-up dialog); a handler that throws ends
  // the layout with that exception.
  std::function<void()> OnCancel;
  // A free integer of the component's owner: layouts set it, the host reads it.
  int Tag = 0;

  // ---- settings of our own
  bool stripAccents = true;  // accented letters are printed as plain ones
  // The component without an error handler, as the layouts that rely on it expect: a text placed
  // on a line outside 1 to 999, or at a column below 1 or past the current page's column count, is
  // skipped without a message (a text starting on the page and running past it is kept). Off: every
  // text is kept where it was placed.
  bool skipOffPageTexts = false;
  // Added to the line of every text placed (a form whose lines are counted from another origin than
  // the page's first line); 0 places texts where they are given.
  int lineOffset = 0;
  QString printerName;       // spooler printer; empty = the default printer
  int copies = 1;
  QString pdfFile;  // when set, documents are written to this PDF instead of printed
  QString title;    // job name in the spooler
  QString setupCaption;  // the set-up dialog's caption; empty: the dialog's own

  // ---- operations
  void Abrir();
  // The set-up dialog (printer, copies, preview). Returns false when the operator cancels:
  // the open job is then dropped (its committed part still goes out), OnCancel runs, and
  // placing more text on the dropped job raises PrintCancelled until the next Abrir or Fechar.
  bool Setup();
  void Imp(int line, int column, const QString& text);
  void ImpF(int line, int column, const QString& text, TTiposFonte styles);
  // The text placed so that its last character sits on the column (in the page's default pitch).
  void ImpD(int line, int column, const QString& text, TTiposFonte styles = {});
  // From `line` on, the page being built puts its lines `lpp` apart; another call (the page's own
  // spacing, say) ends the block. Each new page starts at TamanhoQteLPP again.
  void EspacamentoAPartirDaLinha(int line, TLinha lpp);
  void Novapagina();
  // The page being built takes the geometry properties as they stand now, as long as nothing has
  // been placed on it (a layout that sets its own page after the form opened the printer).
  void aplicaGeometriaNaPagina();
  // Ends the document: printed, spooled, written or shown in the preview.
  void Fechar();

  // Marks everything placed so far as belonging to documents whose printed state is committed.
  void commitDocument();
  // Ends an open job after a failure: committed pages go out, the rest is dropped.
  void abandon();
  static void abandonOpenJobs();

  bool isOpen() const { return m_open; }
  // The document being built (pages placed so far).
  const MatrixDocument& currentDocument() const { return m_document; }

 private:
  void startPage();
  void requireOpen();
  void emitDocument(const MatrixDocument& document);
  void sendToPrinter(const MatrixDocument& document);
  // The set-up dialog on the component's choices (false when cancelled), and what it chose taken.
  bool askSetup(bool preview, MatrixSetupChoice& choice) const;
  void applySetup(const MatrixSetupChoice& choice);
  // The set-up dialog asked for from the preview of a finished document: where its print goes.
  bool setupFromPreview();

  MatrixDocument m_document;
  bool m_open = false;
  bool m_cancelled = false;      // the open job was dropped by a cancelled set-up
  bool m_cancelPending = false;  // set-up cancelled before the job was opened
  int m_committedPages = 0;      // pages wholly or partly committed
  int m_committedTexts = 0;      // texts of the last committed page that are committed
};

}  // namespace zorda::printing
