#pragma once
// Office document templates (DOCX, ODT) filled without an office suite, and the office program that
// opens and prints the filled copies, in place of the word processor's automation.
//
// A template's placeholders are "<<" + a column name + ">>" in the body, the headers and the
// footers; they match without regard to case, also when the word processor split one over several
// text runs (a spell-check mark, a change of formatting inside it). A placeholder whose column is not
// given stays as it is.

#include "platform/printing/zorda_printing_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <stdexcept>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT OfficeDocumentError : public std::runtime_error {
 public:
  explicit OfficeDocumentError(const QString& message);
  QString message() const { return m_message; }

 private:
  QString m_message;
};

// ------------------------------------------------------------------ zip archives in memory

struct ZORDA_PRINTING_EXPORT ZipEntry {
  QString name;
  QByteArray data;
  bool stored = false;  // written without compression (ODT's "mimetype" must be)
};

// Raises OfficeDocumentError on a damaged archive, or one that unpacks beyond a sane size.
ZORDA_PRINTING_EXPORT QList<ZipEntry> readZip(const QByteArray& bytes);
ZORDA_PRINTING_EXPORT QByteArray writeZip(const QList<ZipEntry>& entries);

// ------------------------------------------------------------------ templates

enum class OfficeFormat { Docx, Odt };

// The values by column name; names are compared in upper case.
using PlaceholderValues = QMap<QString, QString>;

// Replaces the placeholders of one XML part of the document (exposed for the fuzz target and tests).
ZORDA_PRINTING_EXPORT QByteArray fillOfficeXml(const QByteArray& xml, OfficeFormat format, const PlaceholderValues& values);

class ZORDA_PRINTING_EXPORT OfficeTemplate {
 public:
  // Raises OfficeDocumentError when the bytes are no DOCX or ODT document.
  explicit OfficeTemplate(const QByteArray& bytes);

  OfficeFormat format() const { return m_format; }
  // A copy of the document with its placeholders filled.
  QByteArray fill(const PlaceholderValues& values) const;

 private:
  QList<ZipEntry> m_entries;
  OfficeFormat m_format = OfficeFormat::Docx;
};

// ------------------------------------------------------------------ the office program

// Prints documents by converting them with the office program (setting "impressao/escritorio/programa",
// default LibreOffice's "soffice", run headless) and sending the result to a print queue.
// Replaceable: RecordingOfficeProgram records instead of starting programs.
class ZORDA_PRINTING_EXPORT OfficeProgram {
 public:
  virtual ~OfficeProgram();
  virtual bool isInstalled() = 0;
  // Raises PrintError when the document cannot be converted or the queue refuses it.
  virtual void print(const QString& fileName, const QString& printer, int copies) = 0;
  // Jobs waiting on the queue; a queue that cannot be asked counts as empty.
  virtual int pendingJobs(const QString& printer) = 0;
  virtual void sleepMs(int ms);

  static OfficeProgram& instance();
  // Installs a program (not owned); nullptr returns to the system one. Returns the previous.
  static OfficeProgram* install(OfficeProgram* program);
};

class ZORDA_PRINTING_EXPORT SystemOfficeProgram : public OfficeProgram {
 public:
  static QString programName();
  bool isInstalled() override;
  void print(const QString& fileName, const QString& printer, int copies) override;
  int pendingJobs(const QString& printer) override;
};

class ZORDA_PRINTING_EXPORT RecordingOfficeProgram : public OfficeProgram {
 public:
  RecordingOfficeProgram();
  ~RecordingOfficeProgram() override;

  struct PrintRequest {
    QString fileName;
    QString printer;
    int copies = 1;
    QByteArray content;  // the file as it was when printed
  };
  bool installed = true;
  QList<PrintRequest> prints;
  // Answers of pendingJobs in turn (then 0), and every sleep asked.
  QList<int> jobAnswers;
  QList<int> sleeps;
  QString failPrintOf;  // a file name whose print fails

  bool isInstalled() override { return installed; }
  void print(const QString& fileName, const QString& printer, int copies) override;
  int pendingJobs(const QString& printer) override;
  void sleepMs(int ms) override { sleeps << ms; }

 private:
  OfficeProgram* m_previous = nullptr;
};

// The bound of a spooler wait in milliseconds: setting "impressao/escritorio/esperaSpoolerSegundos",
// 120 seconds by default, so that a paused or stalled queue does not hold the screen for ever.
ZORDA_PRINTING_EXPORT int spoolerWaitBoundMs();

// 500 ms, then 500 ms more while the queue of `printer` holds a job, up to the bound. Returns false
// when the bound ended the wait.
ZORDA_PRINTING_EXPORT bool waitForSpooler(OfficeProgram& program, const QString& printer);

}  // namespace zorda::printing
