// "Impressão de Documentos": templates of the user's folders, their parameter controls, the office
// fill of one copy per row, the report templates and the refusals.

#include "edoc/U_ImprimeDocumento.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/officedocument.h"
#include "platform/printing/reporttemplate.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>

using namespace zorda::edoc;
using namespace zorda::ui;
using zorda::printing::RecordingLauncher;
using zorda::printing::RecordingOfficeProgram;

namespace {

// Packs a minimal OpenDocument text: the mimetype entry goes first, as that format's packaging
// asks, then content.xml. The paragraphs go in as raw XML, so a test writes the marker <<N>> as
// &lt;&lt;N&gt;&gt;; a bare < would break the markup.
QByteArray odt(const QByteArray& paragraphs) {
  return zorda::printing::writeZip({
      {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true},
      {QStringLiteral("content.xml"), "<office:document-content><office:text>" + paragraphs + "</office:text></office:document-content>", false},
  });
}

QString conteudo(const QString& arquivo) {
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  for (const auto& e : zorda::printing::readZip(f.readAll()))
    if (e.name == QStringLiteral("content.xml")) return QString::fromUtf8(e.data);
  return QString();
}

}  // namespace

// Fixture shared by the tests: it seeds two document groups and creates the screen, and its
// helpers insert templates, queries and parameters straight into the tables. The recorders at the
// end are built before SetUp and destroyed after TearDown, so they outlive the screen.
class ModelosTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // Group 1 has to belong to the user the session is connected as, so the name is asked of the
    // database and not written as a constant.
    usuario = scalar(QStringLiteral("SELECT USER FROM DUAL"));
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (1, 'Faturamento')"));
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (2, 'Outros')"));
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (1, :u)"),
         {{QStringLiteral("u"), usuario}});
    // Group 2 belongs to somebody else, which makes folder 20 below one that the current user has
    // no right to.
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (2, 'OUTRO_USUARIO')"));
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (10, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (20, 2)"));
    tela = create<TF_ImprimeDocumento>(&app);
    // The trailing slash is part of the value: file names are appended to it directly, giving
    // paths such as <dir>/termo.odt.
    tela->DiretorioTemp = dir.path() + QStringLiteral("/");
  }
  void TearDown() override {
    // The screen goes before the base class tears down the environment it was created in.
    tela->Free();
    LibraryTest::TearDown();
  }
  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }
  // Inserts one template. The description is "Modelo " plus the id, which the caption and message
  // checks rely on. The tests use type O for office files and R for reports. Folder 10, the
  // default, is one the current user may see.
  void modelo(int id, const QString& tipo, const QByteArray& arquivo, int pasta = 10, const QString& nomeArquivo = QStringLiteral("termo.odt")) {
    exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, MODELO, ID_GRUPO_DOCUMENTO_PASTA)"
                        " VALUES (:i, :d, :t, :n, :m, :p)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("d"), QStringLiteral("Modelo %1").arg(id)}, {QStringLiteral("t"), tipo},
          {QStringLiteral("n"), nomeArquivo}, {QStringLiteral("m"), arquivo}, {QStringLiteral("p"), pasta}});
  }
  // Inserts one query of a template. With master left at 0 the query is a top-level one; pesquisa
  // = 1 marks the queries that serve a parameter's lookup.
  void consulta(int id, int modeloId, const QString& nome, const QString& sql, int master = 0, int pesquisa = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL,"
                        " ID_QUERY_MASTER, PESQUISA) VALUES (:i, :m, :n, :s, :ma, :p)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("m"), modeloId}, {QStringLiteral("n"), nome}, {QStringLiteral("s"), sql},
          {QStringLiteral("ma"), master}, {QStringLiteral("p"), pesquisa}});
  }
  // Inserts one parameter. Its name becomes the object name of the control and its label is the
  // name plus a colon. interno = 1 keeps it off the screen; pesquisa and consultaId tie it to a
  // lookup query.
  void parametro(int modeloId, const QString& nome, const QString& tipo, int ordem, const QString& padrao = QString(), int interno = 0,
                 int pesquisa = 0, int consultaId = 0) {
    // The width is fixed at 120, and the geometry checks count on it. A null padrao is stored as
    // SQL NULL, while an empty but non-null string would be bound as a string.
    exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, VALOR_DEFAULT, TAMANHO,"
                        " ORDEM, PESQUISA_DESCRICAO, ID_MODELO_DOCUMENTO_QUERY, PARAMETRO_INTERNO) VALUES (:m, :n, :l, :t, :v, 120, :o, :ps, :q, :in)"),
         {{QStringLiteral("m"), modeloId}, {QStringLiteral("n"), nome}, {QStringLiteral("l"), nome + QLatin1Char(':')},
          {QStringLiteral("t"), tipo}, {QStringLiteral("v"), padrao.isNull() ? QVariant() : QVariant(padrao)},
          {QStringLiteral("o"), ordem}, {QStringLiteral("ps"), pesquisa}, {QStringLiteral("q"), consultaId},
          {QStringLiteral("in"), interno}});
  }
  // Chooses a template as a user would by typing its code and leaving the field. The exit handler
  // is called directly because setText moves no focus. EAbort is swallowed so that a test can go
  // on to check the message and the screen after a refusal; other exceptions still fail the test.
  void escolhe(const QString& codigo) {
    tela->edtDocumento->setText(codigo);
    try {
      tela->edtDocumentoExit(tela->edtDocumento);
    } catch (const EAbort&) {
    }
  }

  QString usuario;
  TF_ImprimeDocumento* tela = nullptr;
  ScriptedMessages msgs;
  RecordingLauncher launcher;
  RecordingOfficeProgram office;
  zorda::printing::ScriptedPrintDialogs dialogs;
};

TEST_F(ModelosTest, ATemplateOfAnotherUsersFolderIsNotFound) {
  modelo(1, QStringLiteral("O"), odt("<text:p>x</text:p>"), 20);
  // Expected messages are queued before the action that shows them, and verify() afterwards
  // returns an empty string when all went as scripted.
  msgs.expectMessage(QString::fromUtf8("Atenção! Documento não localizado. Por favor verifique."));
  escolhe(QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
  // A refused code leaves the screen as if nothing were chosen: the placeholder caption and a
  // group with no rows.
  EXPECT_EQ(tela->lblDocumento->Caption(), QStringLiteral("<Nenhum>"));
  EXPECT_EQ(tela->gbParametros->height(), 25);
}

TEST_F(ModelosTest, WithoutParametersTheGroupStaysSmall) {
  modelo(2, QStringLiteral("O"), odt("<text:p>x</text:p>"));
  escolhe(QStringLiteral("2"));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(tela->lblDocumento->Caption(), QStringLiteral("Modelo 2"));
  // 25 for the group and 145 for the form are the base heights; the layout tests below add 25 per
  // parameter row to them.
  EXPECT_EQ(tela->gbParametros->height(), 25);
  EXPECT_EQ(tela->height(), 145);
}

TEST_F(ModelosTest, ParametersGetTheirControlsAndAListGoesUnderItsOrder) {
  // The second marker is in lower case while the query's column is CLIENTE, so the match between
  // marker and column must ignore case.
  modelo(3, QStringLiteral("O"), odt("<text:p>Carga &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt; de &lt;&lt;cliente&gt;&gt;</text:p>"),
         10, QStringLiteral("termo.odt"));
  // CHAVE = 7 is the ORDEM of the list parameter below: the lines typed in the list are stored
  // under that number and joined from there. The ORDER BY fixes which value lands in which copy.
  consulta(31, 3, QStringLiteral("Cargas"),
           QStringLiteral("SELECT C.CARACTER AS SEQUENCIAL_ROMANEIO, :CLIENTE AS CLIENTE, :INTERNO AS INTERNO"
                          "  FROM ZORDA.CLAUSULA_IN C WHERE C.CHAVE = 7 ORDER BY C.CARACTER"));
  parametro(3, QStringLiteral("CLIENTE"), QStringLiteral("Caracter"), 1, QStringLiteral("ACME"));
  // The order 7 differs from the row position on purpose of the check below: the list is the
  // second row on screen, at top 50, yet its values are keyed by 7.
  parametro(3, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("Lista de Valores"), 7);
  parametro(3, QStringLiteral("INTERNO"), QStringLiteral("Caracter"), 9, QStringLiteral("OCULTO"), 1);
  escolhe(QStringLiteral("3"));
  ASSERT_EQ(msgs.verify(), QString());
  auto* cliente = tela->gbParametros->findChild<TEdit*>(QStringLiteral("CLIENTE"));
  auto* lista = tela->gbParametros->findChild<TMemo*>(QStringLiteral("SEQUENCIAL_ROMANEIO"));
  ASSERT_TRUE(cliente && lista);
  EXPECT_EQ(cliente->Text(), QStringLiteral("ACME"));
  EXPECT_EQ(cliente->geometry(), QRect(104, 25, 120, 21));
  EXPECT_EQ(lista->geometry(), QRect(104, 50, 120, 50));
  // The search starts at the form, not at the group, so a control placed anywhere on the screen
  // would be found.
  EXPECT_EQ(tela->findChild<QWidget*>(QStringLiteral("INTERNO")), nullptr);  // internal: not on the screen
  // Base 25, plus 25 for the CLIENTE row, plus 25 + 28 for the taller list row, makes 103. The
  // internal parameter adds nothing.
  EXPECT_EQ(tela->gbParametros->height(), 25 + 25 + 25 + 28);
  // One value per line; the three lines become three rows under key 7, hence three rows of the
  // query and three copies.
  lista->setText(QStringLiteral("101\n102\n103"));

  msgs.expectMessage(QString::fromUtf8("Processo Concluído!"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 7")), QStringLiteral("3"));
  const QString arquivo = tela->DiretorioTemp + QStringLiteral("termo.odt");
  // Three rows, three copies: the first two kept under the file's name with their row number.
  ASSERT_EQ(tela->DocOpenOffice, (QStringList{arquivo + QStringLiteral("0.doc"), arquivo + QStringLiteral("1.doc"), arquivo}));
  // A fatal check, because at(0) below must not be read from an empty list.
  ASSERT_EQ(launcher.requests.size(), 3);
  EXPECT_EQ(launcher.requests.at(0).verb, QStringLiteral("open"));
  // Row 0 is in termo.odt0.doc with 101, row 1 in termo.odt1.doc with 102, and the last row keeps
  // the plain name termo.odt with 103.
  EXPECT_TRUE(conteudo(arquivo + QStringLiteral("0.doc")).contains(QStringLiteral("Carga 101 de ACME")));
  EXPECT_TRUE(conteudo(arquivo + QStringLiteral("1.doc")).contains(QStringLiteral("Carga 102 de ACME")));
  EXPECT_TRUE(conteudo(arquivo).contains(QStringLiteral("Carga 103 de ACME")));
}

TEST_F(ModelosTest, InternalParametersTakeTheirDefault) {
  // The three markers cover the three outcomes: VALOR has a value, NADA is a null column, and
  // FALTA has no column in the query.
  modelo(4, QStringLiteral("O"), odt("<text:p>[&lt;&lt;VALOR&gt;&gt;][&lt;&lt;NADA&gt;&gt;][&lt;&lt;FALTA&gt;&gt;]</text:p>"));
  consulta(41, 4, QStringLiteral("Dados"), QStringLiteral("SELECT :INTERNO AS VALOR, NULL AS NADA FROM DUAL"));
  parametro(4, QStringLiteral("INTERNO"), QStringLiteral("Caracter"), 1, QStringLiteral("PADRAO"), 1);
  escolhe(QStringLiteral("4"));
  msgs.expectMessage(QString::fromUtf8("Processo Concluído!"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_EQ(tela->DocOpenOffice.size(), 1);
  // VALOR gets the default PADRAO through :INTERNO, the null becomes empty text, and the marker
  // without a column stays as written, still escaped in the XML.
  EXPECT_TRUE(conteudo(tela->DocOpenOffice.first()).contains(QStringLiteral("[PADRAO][][&lt;&lt;FALTA&gt;&gt;]")))
      << conteudo(tela->DocOpenOffice.first()).toStdString();
}

TEST_F(ModelosTest, PrintingSendsEachCopyWithTheCopiesAsked) {
  modelo(5, QStringLiteral("O"), odt("<text:p>&lt;&lt;N&gt;&gt;</text:p>"));
  // No parameter is involved; the two rows of the union are what produces two copies to print.
  consulta(51, 5, QStringLiteral("Linhas"), QStringLiteral("SELECT 1 AS N FROM DUAL UNION ALL SELECT 2 FROM DUAL"));
  escolhe(QStringLiteral("5"));
  tela->PrintDialog1->Choice.printerName = QStringLiteral("fila-escritorio");
  tela->PrintDialog1->Choice.copies = 2;
  // The recorder answers 1 and then 0 when asked about jobs; with these answers the run must pause
  // three times, as checked below.
  office.jobAnswers = {1, 0};
  msgs.expectMessage(QString::fromUtf8("Processo Concluído!"));
  // The same handler serves both buttons, and the sender decides: B_Imprime prints through the
  // office program, so the launcher must receive no open request.
  tela->B_VisualizaClick(tela->B_Imprime);
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_EQ(office.prints.size(), 2);
  for (const auto& p : office.prints) {
    EXPECT_EQ(p.printer, QStringLiteral("fila-escritorio"));
    // Two filled documents times two copies: the number asked for in the dialog goes with each
    // print call and does not multiply the calls.
    EXPECT_EQ(p.copies, 2);
  }
  EXPECT_EQ(office.sleeps, (QList<int>{500, 500, 500}));
  EXPECT_TRUE(launcher.requests.isEmpty());
}

TEST_F(ModelosTest, WithoutOfficeProgramNothingIsPrepared) {
  office.installed = false;
  modelo(6, QStringLiteral("O"), odt("<text:p>x</text:p>"));
  // Choosing a template still works without an office program; the run is what stops, with a
  // message.
  escolhe(QStringLiteral("6"));
  EXPECT_EQ(verificarSoftwareInstalado(), QStringLiteral("NENHUM"));
  msgs.expectMessage(QString::fromUtf8("Não existe nenhum Software necessário para visualizar o documento!\n"
                                       "Verifique a instalação do Microsoft Office ou OpenOffice"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(launcher.requests.isEmpty());
}

TEST_F(ModelosTest, OnlySelectOrWithQueriesRun) {
  modelo(7, QStringLiteral("O"), odt("<text:p>x</text:p>"));
  consulta(71, 7, QStringLiteral("Apaga"), QStringLiteral("DELETE FROM ZORDA.GRUPO_DOCUMENTO"));
  escolhe(QStringLiteral("7"));
  // The message carries the NOME of the refused query, and the run still ends with the usual
  // closing message, so both are queued in that order.
  msgs.expectMessage(QString::fromUtf8("Problemas ao buscar o modelo. Verifique o cadastro de modelos!\nConsulta: Apaga"));
  msgs.expectMessage(QString::fromUtf8("Processo Concluído!"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  EXPECT_EQ(msgs.verify(), QString());
  // The two groups inserted by SetUp are still there, so the DELETE was not executed.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.GRUPO_DOCUMENTO")), QStringLiteral("2"));

  struct Caso {
    const char* sql;
    bool aceita;
  };
  // Comments before the first keyword are skipped and case is ignored. One closing semicolon is
  // accepted, and one inside a literal does not count as a separator; a second statement after it,
  // an unterminated literal and an empty text are refused.
  const Caso casos[] = {
      {"SELECT 1 FROM DUAL", true},
      {"  /*PRG #1*/ select 1 from dual;", true},
      {"WITH X AS (SELECT 1 A FROM DUAL) SELECT A FROM X", true},
      {"-- comentario\nSELECT ';' FROM DUAL", true},
      {"SELECT 1 FROM DUAL; DELETE FROM T", false},
      {"UPDATE T SET A = 1", false},
      {"BEGIN NULL; END;", false},
      {"SELECT 'sem fim FROM DUAL", false},
      {"", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(consultaDeModeloPermitida(QString::fromUtf8(c.sql)), c.aceita) << c.sql;
}

TEST_F(ModelosTest, AReportTemplatePrintsItsPipelinesAndAForeignFormatIsRefused) {
  zorda::printing::Report r;
  // The pipeline name must equal the NOME of the query inserted below, since that is how the
  // report finds its rows; the field then reads that query's DESCRICAO column.
  r.pipeline = QStringLiteral("Itens");
  r.detail.height = 5;
  r.detail.add(zorda::printing::ReportItem::dataField(QStringLiteral("d"), QRectF(0, 0, 60, 5), QStringLiteral("DESCRICAO")));
  modelo(8, QStringLiteral("R"), zorda::printing::writeReportTemplate(r));
  // :FILTRO is filled from the parameter of the same name, so the default BOVINA gives the single
  // row "CARNE BOVINA", printed on one page.
  consulta(81, 8, QStringLiteral("Itens"), QStringLiteral("SELECT 'CARNE ' || :FILTRO AS DESCRICAO FROM DUAL"));
  parametro(8, QStringLiteral("FILTRO"), QStringLiteral("Caracter"), 1, QStringLiteral("BOVINA"));
  escolhe(QStringLiteral("8"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  ASSERT_EQ(dialogs.reportPreviews.size(), 1);
  ASSERT_EQ(dialogs.reportPreviews.first()->pages.size(), 1);
  EXPECT_TRUE(dialogs.reportPreviews.first()->pages.first().texts().contains(QStringLiteral("CARNE BOVINA")));

  // Type R with bytes that writeReportTemplate did not produce: the refusal names the template and
  // says that the format is not this system's.
  modelo(9, QStringLiteral("R"), QByteArray("object ppReport1: TppReport\nend\n"));
  escolhe(QStringLiteral("9"));
  msgs.expectMessage(QString::fromUtf8("Problemas ao buscar o modelo. Verifique o cadastro de modelos!\nModelo: Modelo 9\n"
                                       "O modelo não está no formato de relatório deste sistema."));
  tela->B_VisualizaClick(tela->B_Visualiza);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ModelosTest, WithoutCodeOrRowTheRunStops) {
  msgs.expectMessage(QStringLiteral("Informe um modelo antes !!!"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  // The code is set without running the exit handler, so the click itself has to discover that
  // template 77 does not exist.
  tela->edtDocumento->setText(QStringLiteral("77"));
  msgs.expectMessage(QString::fromUtf8("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  EXPECT_EQ(msgs.verify(), QString());
}

// A list parameter's lookup is bound to what the user typed in the other parameters so far: the
// group typed narrows the lookup, and the row chosen goes under the list.
TEST_F(ModelosTest, AListLookupIsBoundToTheValuesTypedSoFar) {
  modelo(10, QStringLiteral("O"), odt("<text:p>&lt;&lt;CODIGO&gt;&gt;</text:p>"));
  // The rows come from an inline union, so no product table is needed. :GRUPO has the name of the
  // other parameter, and each group leaves exactly one row, which lets the script press OK without
  // moving the selection.
  consulta(101, 10, QStringLiteral("Produtos"),
           QStringLiteral("SELECT P.CODIGO, P.NOME FROM (SELECT 'A1' AS CODIGO, 'ALCATRA' AS NOME, 'BOV' AS GRUPO FROM DUAL"
                          " UNION ALL SELECT 'S1', 'PERNIL', 'SUI' FROM DUAL) P WHERE P.GRUPO = :GRUPO"),
           0, 1);
  parametro(10, QStringLiteral("GRUPO"), QStringLiteral("Caracter"), 1);
  parametro(10, QStringLiteral("CODIGO"), QStringLiteral("Lista de Valores"), 2, QString(), 0, 1, 101);
  // The lookup dialog the library creates at load.
  zorda::framework::F_PesquisaGlobal5 = create<zorda::framework::TF_PesquisaGlobal5>(&app);
  // Frees the dialog however the test ends, including the early return of a failed ASSERT. The
  // global is cleared before Free so that it never refers to a dialog being destroyed.
  struct Libera {
    ~Libera() {
      if (auto* p = zorda::framework::F_PesquisaGlobal5.get()) {
        zorda::framework::F_PesquisaGlobal5 = nullptr;
        p->Free();
      }
    }
  } libera;
  escolhe(QStringLiteral("10"));
  ASSERT_EQ(msgs.verify(), QString());
  auto* grupo = tela->gbParametros->findChild<TEdit*>(QStringLiteral("GRUPO"));
  auto* lista = tela->gbParametros->findChild<TMemo*>(QStringLiteral("CODIGO"));
  // The lookup button is named psq plus the parameter's name.
  auto* pesquisa = tela->gbParametros->findChild<TSpeedButton*>(QStringLiteral("psqCODIGO"));
  ASSERT_TRUE(grupo && lista && pesquisa);
  // The order of the pairs matters: SUI puts S1 in the list, then BOV must add A1 on a new line
  // and keep S1.
  for (const auto& [digitado, esperado] : {std::pair{"SUI", "S1"}, std::pair{"BOV", "S1\nA1"}}) {
    SCOPED_TRACE(digitado);
    grupo->setText(QString::fromLatin1(digitado));
    // The callback runs while the dialog is open and presses its OK, so it has to be registered
    // before the button is clicked.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { zorda::framework::F_PesquisaGlobal5->B_OK->Click(); });
    pesquisa->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(lista->Text(), QString::fromLatin1(esperado));
  }
}

// An edit-box parameter with a lookup: its button and description beside it, F3 opens the lookup and
// the chosen code shows its description, which follows the code typed on leaving the edit. A date
// starts today; a kind the screen does not know gets its caption only. Each row grows the group and
// the form.
TEST_F(ModelosTest, AnEditLookupShowsItsDescriptionAndEachRowGrowsTheForm) {
  modelo(12, QStringLiteral("O"), odt("<text:p>&lt;&lt;PRODUTO&gt;&gt;</text:p>"));
  // The ORDER BY makes A1 the first row, the one that OK takes when F3 is tried. Its long name is
  // there to test the width of the description label.
  consulta(121, 12, QStringLiteral("Produtos"),
           QStringLiteral("SELECT C.CODIGO, C.NOME FROM (SELECT 'A1' AS CODIGO, 'ALCATRA COM PICANHA E MAMINHA, CORTES DO TRASEIRO BOVINO RESFRIADOS A VACUO' AS NOME FROM DUAL"
                          " UNION ALL SELECT 'S1', 'PERNIL' FROM DUAL) C ORDER BY C.CODIGO"),
           0, 1);
  parametro(12, QStringLiteral("PRODUTO"), QStringLiteral("Caracter"), 1, QString(), 0, 1, 121);
  parametro(12, QStringLiteral("EMISSAO"), QStringLiteral("Data"), 2);
  parametro(12, QStringLiteral("OUTRO"), QStringLiteral("Booleano"), 3);
  zorda::framework::F_PesquisaGlobal5 = create<zorda::framework::TF_PesquisaGlobal5>(&app);
  // Same guard as in the previous test: the dialog is released even when an ASSERT returns early.
  struct Libera {
    ~Libera() {
      if (auto* p = zorda::framework::F_PesquisaGlobal5.get()) {
        zorda::framework::F_PesquisaGlobal5 = nullptr;
        p->Free();
      }
    }
  } libera;
  escolhe(QStringLiteral("12"));
  ASSERT_EQ(msgs.verify(), QString());
  auto* produto = tela->gbParametros->findChild<TEdit*>(QStringLiteral("PRODUTO"));
  auto* botao = tela->gbParametros->findChild<TSpeedButton*>(QStringLiteral("psqPRODUTO"));
  auto* descricao = tela->gbParametros->findChild<TLabel*>(QStringLiteral("lblPsqPRODUTO"));
  auto* emissao = tela->gbParametros->findChild<TcxDateEdit*>(QStringLiteral("EMISSAO"));
  auto* outro = tela->gbParametros->findChild<TLabel*>(QStringLiteral("lblOUTRO"));
  ASSERT_TRUE(produto && botao && descricao && emissao && outro);
  // The edit starts at 104 and is 120 wide, so it ends at 224; the button follows at 226 and the
  // description at 251. Labels sit 3 below the top of their row, here 28 against 25.
  EXPECT_EQ(botao->geometry().topLeft(), QPoint(106 + 120, 25));
  EXPECT_EQ(descricao->geometry().topLeft(), QPoint(131 + 120, 28));
  EXPECT_EQ(emissao->date(), QDate::currentDate());
  EXPECT_EQ(emissao->geometry(), QRect(104, 50, 120, 21));
  // The third row starts at 75, so its caption is at 78. The unknown kind has no input control but
  // still takes up a row, which the two heights below count.
  EXPECT_EQ(outro->geometry().topLeft(), QPoint(2, 78));
  EXPECT_EQ(tela->gbParametros->findChild<QWidget*>(QStringLiteral("OUTRO")), nullptr);
  EXPECT_EQ(tela->gbParametros->height(), 25 + 3 * 25);
  EXPECT_EQ(tela->height(), 145 + 3 * 25);

  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [](TForm&) { zorda::framework::F_PesquisaGlobal5->B_OK->Click(); });
  QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  // sendEvent delivers the key at once, without needing focus, and returns after the lookup has
  // closed; the results can be checked straight away.
  QApplication::sendEvent(produto, &f3);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(produto->Text(), QStringLiteral("A1"));
  EXPECT_EQ(descricao->Caption(), QStringLiteral("ALCATRA COM PICANHA E MAMINHA, CORTES DO TRASEIRO BOVINO RESFRIADOS A VACUO"));
  // The description is as wide as its text.
  EXPECT_GE(descricao->width(), descricao->fontMetrics().horizontalAdvance(descricao->Caption()));
  // S1 comes first so that a description is showing when the unknown code X9 has to clear it; an
  // empty code must leave it empty too.
  for (const auto& [digitado, esperado] : {std::pair{"S1", "PERNIL"}, std::pair{"X9", ""}, std::pair{"", ""}}) {
    SCOPED_TRACE(digitado);
    produto->setText(QString::fromLatin1(digitado));
    produto->OnExit(produto);
    EXPECT_EQ(descricao->Caption(), QString::fromLatin1(esperado));
  }
}

// The group takes every row; the form stops growing before it would pass the screen's height less 70.
TEST_F(ModelosTest, TheFormGrowsNoHigherThanTheScreenLess70) {
  modelo(13, QStringLiteral("O"), odt("<text:p>x</text:p>"));
  const int limite = QGuiApplication::primaryScreen()->geometry().height() - 70;
  // Three rows more than fit, so the limit is surely reached. With a screen 800 high, limite is
  // 730, (730 - 145) / 25 gives 23 whole rows, and linhas is 26.
  const int linhas = (limite - 145) / 25 + 3;
  for (int i = 1; i <= linhas; ++i) parametro(13, QStringLiteral("P%1").arg(i), QStringLiteral("Caracter"), i);
  escolhe(QStringLiteral("13"));
  ASSERT_EQ(msgs.verify(), QString());
  EXPECT_EQ(tela->gbParametros->height(), 25 + linhas * 25);
  // The integer division drops the partial row before multiplying back. In the same example the
  // form stops at 145 + 23 * 25 = 720, since one more row would make 745 and pass 730, while the
  // group reaches 675 with its 26 rows.
  EXPECT_EQ(tela->height(), 145 + (limite - 145) / 25 * 25);
}

// An office template fills one copy per row of one top-level query; with two it is refused before
// anything is filled or opened.
TEST_F(ModelosTest, AnOfficeTemplateWithTwoTopLevelQueriesIsRefused) {
  modelo(11, QStringLiteral("O"), odt("<text:p>&lt;&lt;A&gt;&gt;&lt;&lt;B&gt;&gt;</text:p>"));
  // Both queries leave the master at 0, which is what makes them two top-level queries.
  consulta(111, 11, QStringLiteral("Primeira"), QStringLiteral("SELECT 1 AS A FROM DUAL"));
  consulta(112, 11, QStringLiteral("Segunda"), QStringLiteral("SELECT 2 AS B FROM DUAL"));
  escolhe(QStringLiteral("11"));
  msgs.expectMessage(QString::fromUtf8("Problemas ao buscar o modelo. Verifique o cadastro de modelos!\n"
                                       "O modelo tem mais de uma consulta principal."));
  // The closing message is shown after this refusal too, so it says nothing about whether a
  // document was made; the three checks at the end do.
  msgs.expectMessage(QString::fromUtf8("Processo Concluído!"));
  tela->B_VisualizaClick(tela->B_Visualiza);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(tela->DocOpenOffice.isEmpty());
  EXPECT_TRUE(launcher.requests.isEmpty());
  // termo.odt is the default name given by modelo(), the path where a filled copy would have been
  // written.
  EXPECT_FALSE(QFileInfo::exists(tela->DiretorioTemp + QStringLiteral("termo.odt")));
}

int main(int argc, char** argv) {
  // The tests create widgets, which need a QApplication to exist first and to outlive them, so the
  // program has its own main and keeps the object here until the tests have finished.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result has to be returned as the exit code, otherwise a failed test would look like a
  // success to whoever runs the program.
  return RUN_ALL_TESTS();
}
