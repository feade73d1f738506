#include "platform/printing/officedocument.h"

#include <gtest/gtest.h>
#include <QSettings>

using namespace zorda::printing;

namespace {

QByteArray docx(const QByteArray& body, const QByteArray& header = QByteArray()) {
  QList<ZipEntry> e{{QStringLiteral("[Content_Types].xml"), "<Types/>", false},
                    {QStringLiteral("word/document.xml"),
                     "<?xml version=\"1.0\"?><w:document xmlns:w=\"w\"><w:body>" + body + "</w:body></w:document>", false}};
  if (!header.isEmpty()) e.append({QStringLiteral("word/header1.xml"), "<w:hdr xmlns:w=\"w\">" + header + "</w:hdr>", false});
  return writeZip(e);
}

QByteArray entry(const QByteArray& zip, const QString& name) {
  for (const ZipEntry& e : readZip(zip))
    if (e.name == name) return e.data;
  return QByteArray();
}

}  // namespace

TEST(OfficeDocument, DocxPlaceholdersAcrossRunsHeadersAndCase) {
  const QByteArray doc = docx(
      "<w:p><w:r><w:t>Nome: &lt;&lt;NO</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ME&gt;</w:t></w:r><w:r><w:t>&gt; fim</w:t></w:r></w:p>"
      "<w:p><w:r><w:t>&lt;&lt;cidade&gt;&gt; / &lt;&lt;OUTRO&gt;&gt; / &lt;&lt;VAZIO&gt;&gt;.</w:t></w:r></w:p>",
      "<w:p><w:r><w:t>Carga &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt;</w:t></w:r></w:p>");
  OfficeTemplate t(doc);
  EXPECT_EQ(t.format(), OfficeFormat::Docx);
  const QByteArray filled = t.fill({{QStringLiteral("NOME"), QStringLiteral("JOÃO & FILHOS")},
                                    {QStringLiteral("CIDADE"), QStringLiteral("LAJEADO")},
                                    {QStringLiteral("VAZIO"), QString()},
                                    {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("1234")},
                                    {QStringLiteral("SEM_LUGAR"), QStringLiteral("x")}});
  const QString body = QString::fromUtf8(entry(filled, QStringLiteral("word/document.xml")));
  EXPECT_TRUE(body.contains(QStringLiteral("<w:t xml:space=\"preserve\">Nome: JOÃO &amp; FILHOS</w:t>"))) << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("<w:t xml:space=\"preserve\"></w:t></w:r><w:r><w:t xml:space=\"preserve\"> fim</w:t>")))
      << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral(">LAJEADO / &lt;&lt;OUTRO&gt;&gt; / .</w:t>"))) << body.toStdString();
  EXPECT_TRUE(QString::fromUtf8(entry(filled, QStringLiteral("word/header1.xml"))).contains(QStringLiteral(">Carga 1234</w:t>")));
  EXPECT_EQ(entry(filled, QStringLiteral("[Content_Types].xml")), QByteArray("<Types/>"));
}

TEST(OfficeDocument, OdtSpansAndStylesAndStoredMimetype) {
  const QByteArray odt = writeZip({
      {QStringLiteral("META-INF/manifest.xml"), "<manifest/>", false},
      {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", false},
      {QStringLiteral("content.xml"),
       "<office:document-content><office:body><office:text><text:p text:style-name=\"P1\">Motorista "
       "<text:span text:style-name=\"T1\">&lt;&lt;Nome_</text:span>Motorista&gt;&gt;!</text:p>"
       "<text:h>&lt;&lt;TITULO&gt;&gt;</text:h></office:text></office:body></office:document-content>",
       false},
      {QStringLiteral("styles.xml"), "<office:master-styles><style:header><text:p>&lt;&lt;EMPRESA&gt;&gt;</text:p></style:header></office:master-styles>", false},
  });
  OfficeTemplate t(odt);
  EXPECT_EQ(t.format(), OfficeFormat::Odt);
  const QByteArray filled = t.fill({{QStringLiteral("NOME_MOTORISTA"), QStringLiteral("ANA")},
                                    {QStringLiteral("TITULO"), QStringLiteral("TERMO")},
                                    {QStringLiteral("EMPRESA"), QStringLiteral("ZORDA <SA>")}});
  const QList<ZipEntry> entries = readZip(filled);
  ASSERT_FALSE(entries.isEmpty());
  EXPECT_EQ(entries.first().name, QStringLiteral("mimetype"));
  EXPECT_TRUE(entries.first().stored);
  const QString content = QString::fromUtf8(entry(filled, QStringLiteral("content.xml")));
  EXPECT_TRUE(content.contains(QStringLiteral("Motorista <text:span text:style-name=\"T1\">ANA</text:span>!</text:p>")))
      << content.toStdString();
  EXPECT_TRUE(content.contains(QStringLiteral("<text:h>TERMO</text:h>")));
  EXPECT_TRUE(QString::fromUtf8(entry(filled, QStringLiteral("styles.xml"))).contains(QStringLiteral("ZORDA &lt;SA&gt;")));
}

TEST(OfficeDocument, RefusesWhatIsNoDocument) {
  const QByteArray cases[] = {
      QByteArray("texto"),
      QByteArray(),
      writeZip({{QStringLiteral("outra.xml"), "<a/>", false}}),
      writeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", true}}),
  };
  for (const QByteArray& c : cases) {
    try {
      OfficeTemplate t(c);
      ADD_FAILURE();
    } catch (const OfficeDocumentError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("O arquivo do modelo não é um documento DOCX ou ODT válido."));
    }
  }
  QByteArray damaged = docx("<w:p/>");
  damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x5a);
  EXPECT_THROW(readZip(damaged.left(damaged.size() - 30)), OfficeDocumentError);
}

TEST(OfficeDocument, SpoolerWaitPollsEveryHalfSecondUpToItsBound) {
  RecordingOfficeProgram office;
  office.jobAnswers = {1, 1, 0};
  EXPECT_TRUE(waitForSpooler(office, QStringLiteral("fila")));
  EXPECT_EQ(office.sleeps, (QList<int>{500, 500, 500}));

  QSettings().setValue(QStringLiteral("impressao/escritorio/esperaSpoolerSegundos"), 2);
  office.sleeps.clear();
  for (int i = 0; i < 100; ++i) office.jobAnswers << 1;
  EXPECT_FALSE(waitForSpooler(office, QStringLiteral("fila")));
  EXPECT_EQ(office.sleeps.size(), 4);  // 2 s in steps of 500 ms
  QSettings().remove(QStringLiteral("impressao/escritorio/esperaSpoolerSegundos"));
  EXPECT_EQ(spoolerWaitBoundMs(), 120000);
}
