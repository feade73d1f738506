// The clients' sanitary certificates in the self-contained, small and compact styles: each layout's
// page for a fixture invoice, written out by hand from its positions, and the page-break, observation
// and block cases of each, printed from the certificate form by configured name.

#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Compacto.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Derquino.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Dravonne.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Yastren.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <dlfcn.h>
#include <algorithm>

using namespace zorda::framework;
using namespace zorda::layouts::certificado;
using zorda::ui::TMsgDlgType;

namespace {
// Prints sanitary certificates from the certificate form and compares the text placed on the
// captured matrix pages with lists written by hand. A case runs in a fixed order: insert an
// invoice, store an export name in the configuration row, build and fill the form, press its print
// button, then read the pages back as sorted "line,column [pitch] text" strings. The block
// functions hold the part of a page outside the item area, and small helpers add item, observation
// and filler lines. The pointer below is shared by the print exports and the fixtures, which set
// it in SetUp before anything prints.
zorda::ui::TApplication* g_app = nullptr;
}

// Each export ties a name that the configuration row can hold to a layout function. The names are
// repeated as strings in kLayouts, so the two lists must change together. A name can't be worked
// out from its function: the one ending in malvottino belongs to a function ending in Malvotta.
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_dravonne,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioDravonne)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_dravonnenorte,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioDravonneNorte)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_solvenna,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioSolvenna)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_yastren,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioYastren)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_rusdanne,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioRusdanne)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_derquino,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioDerquino)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_crestiva,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioCrestiva)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_zentaro,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioZentaro)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_merquila,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioMerquila)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_avulso_malvottino,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioMalvotta)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_ostravia,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioOstravia)

namespace {

using Layout = void (*)(zorda::ui::TComponent**);
// The fixtures register these pairs as print entries, and the demo test walks the same table. A
// new row is therefore also printed there, where two pages are expected unless the name ends in
// "derquino".
const std::pair<const char*, Layout> kLayouts[] = {
    {"ex_impressao_certificado_sanitario_dravonne", &ImprimeCertificadoSanitarioDravonne},
    {"ex_impressao_certificado_sanitario_dravonnenorte", &ImprimeCertificadoSanitarioDravonneNorte},
    {"ex_impressao_certificado_sanitario_solvenna", &ImprimeCertificadoSanitarioSolvenna},
    {"ex_impressao_certificado_sanitario_yastren", &ImprimeCertificadoSanitarioYastren},
    {"ex_impressao_certificado_sanitario_rusdanne", &ImprimeCertificadoSanitarioRusdanne},
    {"ex_impressao_certificado_sanitario_derquino", &ImprimeCertificadoSanitarioDerquino},
    {"ex_impressao_certificado_sanitario_crestiva", &ImprimeCertificadoSanitarioCrestiva},
    {"ex_impressao_certificado_sanitario_zentaro", &ImprimeCertificadoSanitarioZentaro},
    {"ex_impressao_certificado_sanitario_merquila", &ImprimeCertificadoSanitarioMerquila},
    {"ex_impressao_certificado_sanitario_avulso_malvottino", &ImprimeCertificadoSanitarioMalvotta},
    {"ex_impressao_certificado_sanitario_ostravia", &ImprimeCertificadoSanitarioOstravia},
};

// The memo lines have 20, 18 and 7 characters. In kFatia each line break takes two blanks, which
// gives 20+2+18+2+7 = 49 characters.
const QString kMemo1 = QStringLiteral("PRODUTO INSPECIONADO");
const QString kMemo2 = QStringLiteral("MANTER REFRIGERADO");
const QString kMemo3 = QStringLiteral("LOTE 12");
// The memo slice: the line breaks printed as blanks.
const QString kFatia = QStringLiteral("PRODUTO INSPECIONADO  MANTER REFRIGERADO  LOTE 12");
// The same memo as other layouts print it: a prefix of 5 characters and one blank per line break,
// 5+20+1+18+1+7 = 52 characters. obs() counts its filler from this length.
const QString kObs = QStringLiteral("OBS: PRODUTO INSPECIONADO MANTER REFRIGERADO LOTE 12");
// Legal name of company 1 as SetUp inserts it. With kConsig it stands in the seed rows and in the
// page lists, so a change here moves both sides together.
const QString kFirma = QStringLiteral("FRIGORIFICO VALE VERDE LTDA");
const QString kConsig = QStringLiteral("MERCADO BOM PRECO LTDA");
// City and state of customer 1's entity, joined as the report query joins them. It must agree with
// the literals in SetUp's insert, which are typed there a second time.
const QString kDestino = QStringLiteral("MARINGA - PR");
// City and state of company 1, to be kept in step with the company row that SetUp inserts.
const QString kEmbarque = QStringLiteral("LONDRINA - PR");
// One row: 1.234,567 kg and 2,50 pieces.
const QString kPeso = QStringLiteral("      1.234,567");
// The blanks belong to the value: 6 + 4 characters make a field of 10, as 6 + 9 make the weight's
// field of 15. The blocks build their totals to such widths with rightJustified.
const QString kQtde = QStringLiteral("      2,50");

// Builds an entry in the form placedTexts() returns, for example "11,9 [comp17] ITEM 01". The text
// goes in with the last arg(), so a percent sign in it can't be taken for a placeholder.
QString c17(int l, int c, const QString& t) { return QStringLiteral("%1,%2 [comp17] %3").arg(l).arg(c).arg(t); }
// The same entry for text in the page's normal pitch. The pitch is part of the string, so a text
// at the right position in the wrong pitch fails the comparison.
QString nor(int l, int c, const QString& t) { return QStringLiteral("%1,%2 [normal] %3").arg(l).arg(c).arg(t); }
// Takes the character first, the reverse of the QString constructor. A count of zero or less gives
// an empty string.
QString rep(QChar c, int n) { return QString(n, c); }
// Pads to two digits, so 1 gives "ITEM 01" and 12 gives "ITEM 12". The rows stored by itensDaNota
// and the lines looked for on the page both come from here.
QString item(int n) { return QStringLiteral("ITEM %1").arg(n, 2, 10, QLatin1Char('0')); }

// Item lines `de` to `ate` of the fixture from `linha` on: description, weight, quantity, kind.
QStringList itens(int linha, int de, int ate, std::array<int, 4> colunas, const QString& natureza = QStringLiteral("CAIXAS")) {
  QStringList out;
  for (int i = de; i <= ate; ++i, ++linha)
    out << c17(linha, colunas[0], item(i)) << c17(linha, colunas[1], kPeso) << c17(linha, colunas[2], kQtde)
        << c17(linha, colunas[3], natureza);
  return out;
}
// Repeats one text down a column with both ends included, so 16 to 22 gives seven entries. It
// describes the filler lines that complete an item area.
QStringList linhas(int de, int ate, int coluna, const QString& texto) {
  QStringList out;
  for (int l = de; l <= ate; ++l)
    out << c17(l, coluna, texto);
  return out;
}

// Fixture with a hand-made database, a pinned clock and captured printing. Tests call nota,
// configura, formulario and imprime in turn, then compare pagina() with ordena() of the text they
// look for. The capture keeps its documents until cleared and the page readers look at the first
// one, so a test that prints again clears it in between.
class CertificadoClientes : public LibraryTest {
 public:
  void SetUp() override {
    // The base set-up comes first because the lines below use its application object and its
    // database host.
    LibraryTest::SetUp();
    g_app = &app;
    // The entries are built from the same names as the exports above, so a name stored by
    // configura can be matched to a layout in this program.
    std::vector<PrintEntry> entradas;
    for (const auto& [nome, layout] : kLayouts)
      entradas.push_back(entradaImpressao<PrintFamily::CertificadoSanitario>(nome, layout));
    // A null file name makes dlopen return a handle to the running program itself, so the exports
    // are looked for in this executable and no separate library has to be loaded.
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW), entradas});
    // The clock is a global function, so the current one is kept here before it is replaced and
    // TearDown puts it back.
    relogio = relogioLocal;
    // A fixed day makes the date texts constant: "04", "Marco", and "24" or "2024" depending on
    // the layout.
    relogioLocal = [] { return QDateTime(QDate(2024, 3, 4), QTime(15, 30)); };
    // Company 1 issues the invoices unless a test asks for another. Its origin establishment,
    // 'FRIGORIFICO 1', comes back in several blocks as "FRIGORIFICO 1- S.I.F ".
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, RAMO_ATIVIDADE, SIF,"
                        " ESTABELECIMENTO_ORIGEM) VALUES (1, :n, 'LONDRINA', 'PR', 'FRIG', '1234', 'FRIGORIFICO 1')"),
         {{QStringLiteral("n"), kFirma}});
    // Company 2 has the plant name that brings the special sender rule into play in
    // DravonneRemetenteDaPlanta.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, RAMO_ATIVIDADE, SIF)"
                        " VALUES (2, 'DRAVONNE ALIMENTOS LTDA', 'CASCAVEL', 'PR', 'FRIG', '77')"));
    // Company 3 issues no invoice here. Its legal name is what the sender rule prints, and one
    // test deletes this row to see the sender go blank.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, RAMO_ATIVIDADE, SIF)"
                        " VALUES (3, 'DRAVONNE MATRIZ S.A.', 'CURITIBA', 'PR', 'FRIG', '3')"));
    // The single configuration row starts without an export name. configura and the METODO_C test
    // update it and never insert one, so it has to exist beforehand.
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, IMPRIME_CERTIFICADO_INSPECAO) VALUES ('R', NULL)"));
    // A customer takes two rows: the consignee's name is read from CLIENTE and the destination
    // from the city and state of the linked ENTIDADE.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ENDERECO, NUMERO, CIDADE, UF)"
                        " VALUES (1, 1, :c, 'RUA A', '10', 'MARINGA', 'PR')"),
         {{QStringLiteral("c"), kConsig}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF)"
                        " VALUES (1, 'MERCADO', :c, 1, 'PR')"),
         {{QStringLiteral("c"), kConsig}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ENDERECO, NUMERO, CIDADE, UF)"
                        " VALUES (2, 2, 'ACOUGUE', 'RUA B', '20', 'SINOP', 'MT')"));
    // The legal name has 48 characters, long enough to show the layout that cuts the consignee at
    // 34 next to one that prints it whole.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF)"
                        " VALUES (2, 'ACOUGUE', 'ACOUGUE BOI GORDO E DISTRIBUIDORA DE CARNES LTDA', 2, 'MT')"));
    // Both issuing companies need a parameter row. The series stored here is the "1" printed
    // beside the invoice number, and the temperature of zero differs from the 5 that formulario
    // types, so "5 GRAUS" shows that the operator's input was used.
    for (int e : {1, 2})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE_CERTIFICADO, GRAUS_CERTIFICADO,"
                          " VIAS_CERTIFICADO) VALUES (:e, '1', 0, 3)"),
           {{QStringLiteral("e"), e}});
    // Product 101 is edible and packed as CAIXAS, the kind that itens assumes by default.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                        " COMESTIVEL, ESPECIE_VOLUME) VALUES (1, 101, 'CARNE', 'KG', 1, 'CAIXAS')"));
    // Product 102 is inedible, which sends one compact layout to its other page form. Its kind is
    // TAMBOR, so its item lines have to pass that word to itens.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                        " COMESTIVEL, ESPECIE_VOLUME) VALUES (2, 102, 'SEBO', 'KG', 0, 'TAMBOR')"));
  }
  // Undoes the global changes while the base fixture is still up. Without it, later tests in the
  // process would keep the pinned clock and the export table.
  void TearDown() override {
    relogioLocal = relogio;
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }

  // Values go in as named binds, without the colon in the key; a statement without binds uses the
  // default empty hash.
  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }
  // Stores the name under which the next print looks for its layout. The update has no condition
  // because the table holds one row.
  void configura(const char* nome) {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_CERTIFICADO_INSPECAO = :n"), {{QStringLiteral("n"), QString::fromLatin1(nome)}});
  }
  // A printed invoice of `linhas` rows "ITEM 01" ... of product `produto`, each of 1.234,567 kg and
  // 2,50 pieces, brand "BOI FORTE".
  void nota(int seq, int numero, int linhas, int produto = 101, int empresa = 1, int cliente = 1, int primeiro = 1) {
    // The sequence id identifies the invoice inside the database and must be new for each call,
    // while the printed number may repeat: most tests print 1234 under different ids.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, ORIGEM,"
                        " CODIGO_CLIENTE, DATA_EMISSAO, MARCA) VALUES (:s, :n, :e, 'I', 'M', :c, DATE '2024-03-04', 'BOI FORTE')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}, {QStringLiteral("c"), cliente}});
    // Passing on the first row number lets a second invoice continue the numbering. With two rows
    // from 3 it gets "ITEM 03" and "ITEM 04", which tells its lines apart from the first
    // invoice's.
    itensDaNota(seq, linhas, produto, primeiro);
  }
  // Adds rows to an invoice that already exists, so a test can insert the header itself with other
  // columns. Equal rows make totals easy to check by hand: 12 rows give 12 x 1.234,567 =
  // 14.814,804 kg and 30,00 pieces.
  void itensDaNota(int seq, int linhas, int produto = 101, int primeiro = 1) {
    for (int i = primeiro; i < primeiro + linhas; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
                          " CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA)"
                          " VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :s, :p, :d, 2.5, 1234.567, 1, 1, 'KG')"),
           {{QStringLiteral("s"), seq}, {QStringLiteral("p"), produto}, {QStringLiteral("d"), item(i)}});
  }
  // The form of the invoice with the operator's inputs of every fixture page.
  TF_Rel_Nota_Avulsa_Certificado_Inspecao* formulario(int seq = 9001, int numero = 1234, int empresa = 1) {
    // The caller gets the form and deletes it at the end of its case.
    auto* f = zorda::ui::create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&app);
    // The invoice is set before FormShow runs, and the inputs are typed after it, so nothing
    // FormShow puts in the fields can replace them.
    f->defineNota(seq, numero, empresa);
    f->FormShow(f);
    f->edGrau1->setText(QStringLiteral("5"));
    f->edMeioTransporte->setText(QStringLiteral("CAMINHAO"));
    f->edPlaca->setText(QStringLiteral("ABC1D23"));
    // 30 December 1899 is day zero of the VCL date type, so this value holds a time alone and
    // prints as "08:15:00". Midnight on the same day is the value zero, which a later test uses to
    // leave the line out.
    f->AdrockDateTimeEdit3->setDateTime(QDateTime(QDate(1899, 12, 30), QTime(8, 15)));
    f->edNumeroLacre->setText(QStringLiteral("L-77"));
    return f;
  }
  // Fills the observation that kFatia and kObs describe. Forms that skip this call print with an
  // empty observation.
  void memo(TF_Rel_Nota_Avulsa_Certificado_Inspecao* f) { f->Memo1->setLines({kMemo1, kMemo2, kMemo3}); }
  // The certificate from the form's print button: false when it ended by the silent abort.
  bool imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao* f) {
    // Selects the certificate in the document group; the print button would otherwise act on
    // whichever document the form had selected.
    f->rgTipoDocumento->setItemIndex(1);
    try {
      // The button is passed as the sender although the handler belongs to the preview, because
      // both buttons share it.
      f->B_VisualizaClick(f->B_Imprime);
    } catch (const zorda::ui::EAbort&) {
      // EAbort is the quiet way of ending an action after a message. Any other exception passes
      // through and fails the test.
      return false;
    }
    return true;
  }
  // The layout called on the form's open printer over report rows of our own (the rows of several
  // invoices, a range in NOTAS), as the form would call it.
  void imprimeComRelatorio(TF_Rel_Nota_Avulsa_Certificado_Inspecao* f, Layout layout, const QString& sql) {
    // The dataset is closed before its text changes and opened again afterwards. Nothing here
    // binds :NOTA_SAIDA, so callers first replace that condition with literal sequence ids.
    f->Q_Relatorio->close();
    f->Q_Relatorio->sql().setText(sql);
    f->Q_Relatorio->open();
    // The page length and the printer opening are done here because the form's print button is
    // bypassed. The layout needs a printer that is already open, and Fechar afterwards completes
    // the document.
    f->RDprint1->TamanhoQteLinhas = 44;
    f->RDprint1->Abrir();
    // Layouts take a pointer to a component pointer, so the form needs a local variable of the
    // base type whose address can be passed.
    zorda::ui::TComponent* p = f;
    layout(&p);
    f->RDprint1->Fechar();
  }
  // Page p of the captured certificate, blank texts left out, sorted.
  QStringList pagina(int p) {
    // An empty capture gives an empty list and not a failure here, so comparisons report it as
    // missing text.
    QStringList out;
    if (captura.documents().isEmpty())
      return out;
    // value() returns an empty page for a number past the end, where at() would stop the program.
    // Reading document 0 is why the capture must be cleared before a second print.
    const auto& pg = captura.documents().at(0).document.pages.value(p);
    // The formatted strings and the raw texts are walked with the same index. The raw text decides
    // whether an entry is blank, and the formatted one goes into the result.
    const QStringList todos = pg.placedTexts();
    for (int i = 0; i < todos.size(); ++i)
      if (!pg.texts.at(i).text.trimmed().isEmpty())
        out << todos.at(i);
    // Sorting removes the order in which the layout placed its texts, so a comparison covers
    // position, pitch and content but not the sequence of the calls.
    std::sort(out.begin(), out.end());
    return out;
  }
  // Counts the pages of the first document and gives 0 when nothing was printed, which the refused
  // print in CompactosSemProdutosEDadosDaEmpresa relies on.
  int paginas() { return captura.documents().isEmpty() ? 0 : int(captura.documents().at(0).document.pages.size()); }
  static QStringList ordena(QStringList l) {
    // Applies pagina's blank rule to a hand-written list. Everything after the second blank is the
    // text: for "29,29 [comp17]  - " that is " - ", which stays because the dash isn't blank.
    l.erase(std::remove_if(l.begin(), l.end(), [](const QString& t) { return t.section(u' ', 2).trimmed().isEmpty(); }), l.end());
    std::sort(l.begin(), l.end());
    return l;
  }
  // One entry per line, for the message of a failed comparison.
  static std::string mostra(const QStringList& l) { return l.join(u'\n').toStdString(); }

  // The clock found by SetUp, held until TearDown restores it.
  std::function<QDateTime()> relogio;
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

// ---- the page blocks, written out from each layout's positions (fixture invoice 1234, the inputs
// of `formulario`, the clock pinned on 4 March 2024)

QStringList blocoDravonne(const QString& peso, const QString& qtde, const QString& remetente = kFirma,
                          const QString& embarcador = kFirma) {
  QStringList b = {c17(24, 22, "1234"), c17(24, 52, "1"), c17(24, 116, "5 GRAUS"), c17(26, 86, remetente),
                   c17(27, 86, kConsig), c17(28, 86, embarcador), c17(29, 29, "CAMINHAO - ABC1D23"), c17(29, 86, kDestino),
                   c17(30, 30, "08:15:00"), c17(30, 86, "L-77"), c17(31, 61, "03"), nor(34, 76, "04"), nor(34, 86, "Marco"),
                   nor(34, 126, "24")};
  // A null weight means a layout that prints no totals at all. Where they exist, they stand in the
  // weight and quantity columns of the items, 76 and 97: "3.703,701" gets six blanks in front to
  // fill 15 places.
  if (!peso.isNull())
    b << c17(24, 76, peso.rightJustified(15)) << c17(24, 97, qtde.rightJustified(10));
  return b;
}

QStringList blocoYastren() {
  return {c17(24, 22, "1234"),     c17(24, 52, "1"),        c17(24, 110, "Temp.: 5 GRAUS"), c17(26, 90, kFirma),
          c17(27, 35, "BOI FORTE"), c17(27, 90, kConsig),   c17(28, 90, kFirma),            c17(29, 50, "ABC1D23"),
          c17(29, 90, kDestino),   c17(30, 35, "08:15:00"), c17(30, 90, "L-77"),            nor(34, 55, "LONDRINA,"),
          nor(34, 88, "04"),       nor(34, 102, "Marco"),   nor(34, 129, "24")};
}

QStringList blocoRusdanne(const QString& consig = kConsig, const QString& destino = kDestino, bool hora = true) {
  QStringList b = {nor(24, 12, "1234"),      nor(24, 45, "1"),     nor(24, 75, "5 GRAUS"),
                   nor(26, 18, kFirma),      nor(26, 56, consig),  nor(27, 17, "RUSDANNE - SIF 1234"),
                   nor(28, 23, "RUSDANNE"),  nor(28, 56, kFirma),  nor(29, 18, "ABC1D23"),
                   nor(29, 53, destino),     nor(31, 13, "L-77"),  nor(32, 55, "3"),
                   c17(34, 47, kEmbarque),   nor(34, 66, "04"),    nor(34, 71, "Marco"),
                   nor(34, 89, "24")};
  if (hora)
    b << nor(30, 24, "08:15:00");
  return b;
}

// The form's Derquino block (no totals).
QStringList blocoDerquino() {
  // The city is right-justified: 16 blanks and the 9 characters of "LONDRINA," fill 25 places. The
  // blank at the end of the establishment text must stay, since the comparison removes entries
  // that are wholly blank but doesn't trim the others.
  return {c17(38, 25, "1234"), c17(38, 83, "1"), c17(38, 135, "5 GRAUS"), c17(41, 34, kEmbarque), c17(41, 101, kFirma),
          c17(42, 103, kConsig), c17(43, 41, "FRIGORIFICO 1- S.I.F "), c17(43, 100, kFirma), c17(44, 33, "CAMINHAO"),
          c17(44, 98, kDestino), c17(45, 48, "08:15:00"), c17(46, 30, "L-77"), c17(47, 99, "03"),
          nor(51, 68, rep(u' ', 16) + "LONDRINA,"), nor(51, 114, "04"), nor(51, 125, "Marco"), nor(51, 151, "2024")};
}

// The form's certificate block with the totals stored for the page.
QStringList blocoCrestiva(const QString& peso, const QString& qtde) {
  // Weight and quantity fill 15 and 10 places in the item columns 76 and 97. The year has four
  // digits here, against two in most of the other blocks.
  return {c17(23, 32, "1234"), c17(23, 60, "1"), c17(23, 76, peso.rightJustified(15)), c17(23, 97, qtde.rightJustified(10)),
          c17(23, 113, "5 GRAUS"), c17(27, 33, "SAVENTI"), c17(26, 95, kConsig), c17(29, 35, "CAMINHAO"),
          c17(29, 96, kDestino), c17(30, 47, "08:15:00"), c17(30, 100, "L-77"), c17(31, 87, "03"), nor(34, 94, "04"),
          nor(34, 106, "Marco"), nor(34, 135, "2024")};
}

// The compact blocks write the quantity with three decimals in 9 places, so 7,5 pieces come as
// "7,500" with four blanks in front. The city fills 30 places: 21 blanks and 9 characters.
QStringList blocoZentaro(const QString& peso, const QString& qtde, const QString& marca = QStringLiteral("BOI FORTE")) {
  return {c17(25, 22, "1234"), c17(25, 55, "1"), c17(25, 72, peso.rightJustified(15)), c17(25, 92, qtde.rightJustified(9)),
          c17(25, 109, "5 GRAUS"), c17(27, 33, kEmbarque), c17(27, 89, kFirma), c17(28, 33, marca), c17(28, 89, kConsig),
          c17(29, 33, "FRIGORIFICO 1- S.I.F "), c17(29, 89, kFirma), c17(30, 33, "CAMINHAO - ABC1D23"), c17(30, 89, kDestino),
          c17(31, 33, "08:15:00"), c17(31, 89, "L-77"), c17(33, 71, "03"), c17(35, 62, rep(u' ', 21) + "LONDRINA,"),
          nor(35, 94, "04"), nor(35, 107, "Marco"), nor(35, 130, "24")};
}

// The page for inedible products has its totals four columns further right, at 76 and 96 like its
// items. It has no shipping place, brand, establishment, transport or city text.
QStringList blocoZentaroNaoComestivel(const QString& peso, const QString& qtde) {
  return {c17(25, 22, "1234"), c17(25, 55, "1"), c17(25, 76, peso.rightJustified(15)), c17(25, 96, qtde.rightJustified(9)),
          c17(25, 113, "5 GRAUS"), c17(27, 89, kFirma), c17(28, 89, kConsig), c17(29, 89, kFirma), c17(30, 89, kDestino),
          c17(31, 33, "08:15:00"), c17(31, 89, "L-77"), nor(35, 75, "04"), nor(35, 103, "Marco"), nor(35, 121, "24")};
}

QStringList blocoMerquila(const QString& peso, const QString& qtde, const QString& marca = QStringLiteral("BOI FORTE")) {
  return {c17(31, 22, "1234"), c17(31, 53, "1"), c17(31, 76, peso.rightJustified(15)), c17(31, 97, qtde.rightJustified(9)),
          c17(31, 110, "5 GRAUS"), c17(34, 34, kEmbarque), c17(34, 90, kFirma), c17(35, 34, marca), c17(35, 90, kConsig),
          c17(36, 34, "FRIGORIFICO 1- S.I.F "), c17(36, 90, kFirma), c17(38, 34, "CAMINHAO - ABC1D23"), c17(38, 90, kDestino),
          c17(39, 34, "08:15:00"), c17(39, 90, "L-77"), c17(40, 61, "03"), nor(44, 76, "04"), nor(44, 100, "Marco"),
          nor(44, 120, "24")};
}

// The totals follow this layout's own item columns, 78 and 95. The captions leave the consignee
// one column to the right of the sender and shipper.
QStringList blocoMalvotta(const QString& peso, const QString& qtde) {
  return {c17(24, 20, "1234"), c17(24, 54, "1"), c17(24, 78, peso.rightJustified(15)), c17(24, 95, qtde.rightJustified(9)),
          c17(24, 111, "5 GRAUS"), c17(26, 25, kEmbarque), c17(26, 93, kFirma), c17(27, 24, "BOI FORTE"), c17(27, 94, kConsig),
          c17(28, 28, "FRIGORIFICO 1- S.I.F "), c17(28, 93, kFirma), c17(29, 25, "CAMINHAO - ABC1D23"), c17(29, 92, kDestino),
          c17(30, 29, "08:15:00"), c17(30, 93, "L-77"), c17(31, 61, "03"), nor(33, 95, "04"), nor(33, 105, "Marco"),
          nor(33, 134, "24")};
}

// The values on the right start at a different column on almost each line, so a shift in one of
// them can't be deduced from its neighbours.
QStringList blocoOstravia(const QString& peso, const QString& qtde, const QString& consig = kConsig) {
  return {c17(24, 25, "1234"), c17(24, 55, "1"), c17(24, 75, peso.rightJustified(15)), c17(24, 95, qtde.rightJustified(9)),
          c17(24, 120, "5 GRAUS"), c17(26, 25, kEmbarque), c17(26, 87, kFirma), c17(27, 23, "BOI FORTE"), c17(27, 89, consig),
          c17(28, 32, "FRIGORIFICO 1- S.I.F "), c17(28, 88, kFirma), c17(29, 25, "CAMINHAO - ABC1D23"), c17(29, 84, kDestino),
          c17(30, 32, "08:15:00"), c17(30, 87, "L-77"), c17(31, 64, "03"), nor(34, 87, "04"), nor(34, 95, "Marco"),
          nor(34, 132, "24")};
}

// Fills the 52 characters of the observation with asterisks up to the width: 98 of them for 150,
// 80 for 132 and 78 for 130. A width below 52 would return the text uncut.
QString obs(int w) { return kObs + rep(u'*', w - int(kObs.size())); }

// The page set-up a layout must leave on the printer: lines, columns, line spacing and character
// pitch.
struct Pagina {
  int linhas, colunas;
  zorda::printing::TLinha lpp;
  zorda::printing::TSize cpp;
};

// ---- one page per layout: three rows and a memo of three lines

TEST_F(CertificadoClientes, UmaPaginaPorLayout) {
  using zorda::printing::TLinha;
  using zorda::printing::TSize;
  // Three rows give 3 x 1.234,567 = 3.703,701 kg and 7,5 pieces. The quantity is written twice
  // because the layouts differ in two or three decimals.
  const QString p3 = QStringLiteral("3.703,701"), q3 = QStringLiteral("7,50"), q3c = QStringLiteral("7,500");
  // The framed observation: 4 characters of "Obs:" and the slice of 49 make 53, so 73 filler
  // characters complete a line of 126.
  const QString moldura = QStringLiteral("Obs:") + kFatia;
  struct Caso {
    const char* exportacao;
    int produto;
    Pagina pagina;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"ex_impressao_certificado_sanitario_dravonne", 101, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(11, 1, 3, {9, 76, 97, 110}) + QStringList{nor(14, 9, rep(u'*', 73)), c17(15, 9, kFatia)} + blocoDravonne(p3, q3)},
      {"ex_impressao_certificado_sanitario_dravonnenorte", 101, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(11, 1, 3, {9, 76, 97, 110}) + QStringList{nor(14, 9, rep(u'*', 73)), c17(15, 9, kFatia)} +
           blocoDravonne(QString(), QString(), QStringLiteral("DRAVONNE NORTE ALIMENTOS LTDA"))},
      {"ex_impressao_certificado_sanitario_solvenna", 101, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(11, 1, 3, {9, 76, 97, 110}) +
           QStringList{c17(14, 9, rep(u'*', 126)), c17(15, 9, moldura + rep(u'X', 126 - int(moldura.size())))} +
           linhas(16, 22, 9, rep(u'X', 126)) + blocoDravonne(p3, q3)},
      {"ex_impressao_certificado_sanitario_yastren", 101, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(14, 1, 3, {6, 70, 83, 102}) + QStringList{nor(17, 6, rep(u'*', 73)), c17(18, 6, kFatia)} + blocoYastren()},
      {"ex_impressao_certificado_sanitario_rusdanne", 101, {44, 94, TLinha::Seis, TSize::S10cpp},
       QStringList{c17(12, 4, item(1)), nor(12, 55, " 1.234,567"), nor(12, 66, "   2,50"), nor(12, 78, "CAIXAS"),
                   c17(13, 4, item(2)), nor(13, 55, " 1.234,567"), nor(13, 66, "   2,50"), nor(13, 78, "CAIXAS"),
                   c17(14, 4, item(3)), nor(14, 55, " 1.234,567"), nor(14, 66, "   2,50"), nor(14, 78, "CAIXAS"),
                   nor(15, 3, rep(u'*', 90)), nor(16, 4, kFatia)} +
           blocoRusdanne()},
      {"ex_impressao_certificado_sanitario_derquino", 101, {64, 160, TLinha::Oito, TSize::S17cpp},
       itens(15, 1, 3, {7, 93, 113, 130}) + QStringList{c17(18, 7, obs(150))} + linhas(19, 36, 7, rep(u'*', 150)) +
           blocoDerquino()},
      {"ex_impressao_certificado_sanitario_crestiva", 101, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(12, 1, 3, {15, 76, 97, 113}) + QStringList{nor(15, 15, rep(u'*', 70)), c17(16, 15, kFatia)} +
           blocoCrestiva(p3, q3)},
      {"ex_impressao_certificado_sanitario_zentaro", 101, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(15, 1, 3, {4, 72, 92, 109}) + QStringList{c17(18, 4, obs(132))} + linhas(19, 24, 4, rep(u'*', 132)) +
           blocoZentaro(p3, q3c)},
      {"ex_impressao_certificado_sanitario_zentaro", 102, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(12, 1, 3, {4, 76, 96, 113}, QStringLiteral("TAMBOR")) + QStringList{c17(15, 4, obs(132))} +
           linhas(16, 23, 4, rep(u'*', 132)) + blocoZentaroNaoComestivel(p3, q3c)},
      {"ex_impressao_certificado_sanitario_merquila", 101, {64, 133, TLinha::Oito, TSize::S17cpp},
       itens(14, 1, 3, {5, 76, 97, 110}) + QStringList{c17(17, 5, obs(132))} + linhas(18, 29, 5, rep(u'*', 132)) +
           blocoMerquila(p3, q3c)},
      {"ex_impressao_certificado_sanitario_avulso_malvottino", 101, {44, 142, TLinha::Seis, TSize::S17cpp},
       itens(14, 1, 3, {5, 78, 95, 111}) + QStringList{c17(17, 5, obs(132))} + linhas(18, 23, 5, rep(u'*', 132)) +
           blocoMalvotta(p3, q3c)},
      {"ex_impressao_certificado_sanitario_ostravia", 101, {48, 136, TLinha::Seis, TSize::S17cpp},
       itens(12, 1, 3, {7, 75, 95, 120}) + QStringList{c17(15, 7, obs(130))} + linhas(16, 22, 7, rep(u'*', 130)) +
           blocoOstravia(p3, q3c)},
  };
  // Cases share one database, so each stores its invoice under a new sequence id, the first being
  // 9001, while the printed number stays 1234.
  int seq = 9000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(c.produto));
    captura.clear();
    configura(c.exportacao);
    nota(++seq, 1234, 3, c.produto);
    auto* f = formulario(seq);
    memo(f);
    ASSERT_TRUE(imprime(f));
    // The form closed the printer after the layout: one document, one page.
    ASSERT_EQ(captura.documents().size(), 1);
    ASSERT_EQ(paginas(), 1);
    const auto& pg = captura.documents().at(0).document.pages.at(0);
    // Comparing the four values as one tuple shows all of them together when one is wrong.
    EXPECT_EQ(std::tuple(pg.lines, pg.columns, pg.lpp, pg.pitch),
              std::tuple(c.pagina.linhas, c.pagina.colunas, c.pagina.lpp, c.pagina.cpp));
    EXPECT_EQ(pagina(0), ordena(c.esperado)) << mostra(pagina(0));
    delete f;
  }
}

// ---- Dravonne: page breaks, observations and the sender rule

TEST_F(CertificadoClientes, DravonneQuebrasEObservacoes) {
  configura("ex_impressao_certificado_sanitario_dravonne");
  // Columns of description, weight, quantity and kind, in the order itens takes them.
  const auto colunas = std::array<int, 4>{9, 76, 97, 110};
  {
    SCOPED_TRACE("doze linhas sem observacao: uma pagina, sem linha de fecho nem marca");
    nota(9001, 1234, 12);
    auto* f = formulario(9001);
    ASSERT_TRUE(imprime(f));
    ASSERT_EQ(paginas(), 1);
    EXPECT_EQ(pagina(0), ordena(itens(11, 1, 12, colunas) + blocoDravonne("14.814,804", "30,00")));
    delete f;
  }
  {
    SCOPED_TRACE("doze linhas com observacao: a pagina 2 so com as fatias e totais zero");
    captura.clear();
    auto* f = formulario(9001);
    memo(f);
    ASSERT_TRUE(imprime(f));
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(pagina(0), ordena(itens(11, 1, 12, colunas) + QStringList{c17(22, 124, "CONTINUA...")} +
                                blocoDravonne("14.814,804", "30,00")));
    // The totals belong to a page and start again at zero, so a page without items shows zeros and
    // not the sums of page 1. The closing line of asterisks is missing here too.
    EXPECT_EQ(pagina(1), ordena(QStringList{c17(11, 9, kFatia)} + blocoDravonne("0,000", "0,00")));
    delete f;
  }
  {
    SCOPED_TRACE("treze linhas: a linha de fecho na pagina 2");
    captura.clear();
    nota(9002, 1234, 13);
    auto* f = formulario(9002);
    ASSERT_TRUE(imprime(f));
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(pagina(0), ordena(itens(11, 1, 12, colunas) + QStringList{c17(22, 124, "CONTINUA...")} +
                                blocoDravonne("14.814,804", "30,00")));
    EXPECT_EQ(pagina(1), ordena(itens(11, 13, 13, colunas) + QStringList{nor(12, 9, rep(u'*', 73))} +
                                blocoDravonne("1.234,567", "2,50")));
    delete f;
  }
  {
    SCOPED_TRACE("transporte e placa vazios");
    captura.clear();
    auto* f = formulario(9002);
    f->edMeioTransporte->setText(QString());
    f->edPlaca->setText(QString());
    ASSERT_TRUE(imprime(f));
    // The separator is printed even with both inputs empty, so the entry is the dash with its two
    // blanks.
    EXPECT_TRUE(pagina(0).contains(c17(29, 29, " - "))) << mostra(pagina(0));
    delete f;
  }
}

// REMETENTE equal to the plant name: company 3's legal name as sender and the fixed legal name as
// shipper, whatever company issued the invoice; the northern plant's sender is always its own.
TEST_F(CertificadoClientes, DravonneRemetenteDaPlanta) {
  // Issued by company 2, the plant whose name triggers the rule.
  nota(9001, 1234, 1, 101, 2);
  configura("ex_impressao_certificado_sanitario_dravonne");
  auto* f = formulario(9001, 1234, 2);
  ASSERT_TRUE(imprime(f));
  const QStringList p = pagina(0);
  // The sender comes from company 3's row although company 2 issued the invoice, and the shipper
  // is a text fixed in the layout.
  EXPECT_TRUE(p.contains(c17(26, 86, "DRAVONNE MATRIZ S.A."))) << mostra(p);
  EXPECT_TRUE(p.contains(c17(28, 86, "DRAVONNE INDUSTRIA DE ALIMENTOS S.A."))) << mostra(p);
  captura.clear();
  exec(QStringLiteral("DELETE FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"));
  ASSERT_TRUE(imprime(f));
  const QStringList semEmpresa3 = pagina(0);
  // Without company 3 the sender is blank. pagina drops blank texts, so the test looks for the
  // absence of an entry at that position.
  EXPECT_FALSE(std::any_of(semEmpresa3.begin(), semEmpresa3.end(), [](const QString& t) { return t.startsWith("26,86 "); }));
  captura.clear();
  // The same form is used again after the name changes, so the layout has to be chosen at the
  // moment of printing and not when the form is created.
  configura("ex_impressao_certificado_sanitario_dravonnenorte");
  ASSERT_TRUE(imprime(f));
  EXPECT_TRUE(pagina(0).contains(c17(26, 86, "DRAVONNE NORTE ALIMENTOS LTDA")));
  EXPECT_TRUE(pagina(0).contains(c17(28, 86, "DRAVONNE ALIMENTOS LTDA")));
  delete f;
}

// ---- Solvenna: the framed observation on every page, a new page per invoice

TEST_F(CertificadoClientes, SolvennaMolduraEmCadaPagina) {
  configura("ex_impressao_certificado_sanitario_solvenna");
  const auto colunas = std::array<int, 4>{9, 76, 97, 110};
  const QString moldura = QStringLiteral("Obs:") + kFatia;
  // With the frame's two lines reserved at 21 and 22, ten of the twelve lines remain for items.
  // The 25 rows therefore split into 10, 10 and 5.
  const QStringList obs2 = {c17(21, 9, rep(u'*', 126)), c17(22, 9, moldura + rep(u'X', 126 - int(moldura.size())))};
  nota(9001, 1234, 25);
  auto* f = formulario(9001);
  memo(f);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 3);
  EXPECT_EQ(captura.documents().at(0).destination.kind, zorda::printing::MatrixDestination::Kind::Preview);
  EXPECT_EQ(pagina(0), ordena(itens(11, 1, 10, colunas) + obs2 + QStringList{c17(23, 124, "CONTINUA...")} +
                              blocoDravonne("12.345,670", "25,00")));
  EXPECT_EQ(pagina(1), ordena(itens(11, 11, 20, colunas) + obs2 + QStringList{c17(23, 124, "CONTINUA...")} +
                              blocoDravonne("12.345,670", "25,00")));
  EXPECT_EQ(pagina(2), ordena(itens(11, 21, 25, colunas) +
                              QStringList{c17(16, 9, rep(u'*', 126)), c17(17, 9, moldura + rep(u'X', 126 - int(moldura.size())))} +
                              linhas(18, 22, 9, rep(u'X', 126)) + blocoDravonne("6.172,835", "12,50")));
  delete f;

  SCOPED_TRACE("observacao vazia: asteriscos sob a ultima linha");
  captura.clear();
  nota(9002, 1234, 13);
  auto* g = formulario(9002);
  ASSERT_TRUE(imprime(g));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(itens(11, 1, 12, colunas) + QStringList{c17(23, 124, "CONTINUA...")} +
                              blocoDravonne("14.814,804", "30,00")));
  EXPECT_EQ(pagina(1), ordena(itens(11, 13, 13, colunas) + QStringList{c17(12, 9, rep(u'*', 126))} +
                              blocoDravonne("1.234,567", "2,50")));
  delete g;
}

// An observation of twelve lines or more never fits a page: only the last page's remaining area.
TEST_F(CertificadoClientes, SolvennaObservacaoMaiorQueAPagina) {
  configura("ex_impressao_certificado_sanitario_solvenna");
  nota(9001, 1234, 14);
  auto* f = formulario(9001);
  // "Obs:" and 1386 letters make 1390 characters. At 126 a line that is 11 full lines and 4
  // characters over, so 12 lines, and the asterisk line makes 13.
  f->Memo1->setText(rep(u'O', 126 * 11));  // with the asterisk line and "Obs:": 13 lines
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  const QStringList um = pagina(0);
  // Thirteen lines can't be reserved in an area of twelve, so page 1 reserves nothing and takes
  // twelve items.
  EXPECT_TRUE(um.contains(c17(22, 9, item(12)))) << mostra(um);
  EXPECT_FALSE(std::any_of(um.begin(), um.end(), [](const QString& t) { return t.contains("*****"); }));
  const QStringList dois = pagina(1);
  EXPECT_TRUE(dois.contains(c17(12, 9, item(14))));
  EXPECT_TRUE(dois.contains(c17(13, 9, rep(u'*', 126))));
  EXPECT_TRUE(dois.contains(c17(14, 9, QStringLiteral("Obs:") + rep(u'O', 122))));
  EXPECT_TRUE(dois.contains(c17(22, 9, rep(u'O', 126))));
  delete f;
}

// Rows of two invoices: the first invoice's page closes with its own number and totals, without the
// mark; NOTAS is compared as text, so a range prints instead of ending the print.
TEST_F(CertificadoClientes, SolvennaDuasNotasEIntervalo) {
  nota(9001, 1234, 2);
  // The second invoice has its own number and takes up the row numbering at 3, so its page can be
  // recognised by both.
  nota(9002, 1300, 2, 101, 1, 1, 3);
  auto* f = formulario(9001);
  QString sql = f->Q_Relatorio->sql().text();
  sql.replace(QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"), QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_SAIDA IN (9001, 9002)"));
  imprimeComRelatorio(f, &ImprimeCertificadoSanitarioSolvenna, sql);
  ASSERT_EQ(paginas(), 2);
  const QStringList um = pagina(0), dois = pagina(1);
  EXPECT_TRUE(um.contains(c17(24, 22, "1234"))) << mostra(um);
  // Two rows each give 2.469,134. Totals running on across invoices would show 4.938,268 on the
  // second page.
  EXPECT_TRUE(um.contains(c17(24, 76, "      2.469,134")));
  EXPECT_FALSE(std::any_of(um.begin(), um.end(), [](const QString& t) { return t.contains("CONTINUA"); }));
  EXPECT_TRUE(dois.contains(c17(11, 9, item(3)))) << mostra(dois);
  EXPECT_TRUE(dois.contains(c17(24, 22, "1300")));
  EXPECT_TRUE(dois.contains(c17(24, 76, "      2.469,134")));
  delete f;

  captura.clear();
  auto* g = formulario(9001);
  sql = g->Q_Relatorio->sql().text();
  // Makes the last number of the range 1234 + 5 = 1239 without a second invoice, so the heading
  // reads "1234 a 1239".
  sql.replace(QStringLiteral("NOTA.NOTA_SAIDA NOTA_FIM"), QStringLiteral("NOTA.NOTA_SAIDA + 5 NOTA_FIM"));
  sql.replace(QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"), QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_SAIDA = 9001"));
  imprimeComRelatorio(g, &ImprimeCertificadoSanitarioSolvenna, sql);
  ASSERT_EQ(paginas(), 1);
  EXPECT_TRUE(pagina(0).contains(c17(24, 22, "1234 a 1239"))) << mostra(pagina(0));
  delete g;
}

// ---- Yastren and Rusdanne

TEST_F(CertificadoClientes, YastrenDezLinhas) {
  configura("ex_impressao_certificado_sanitario_yastren");
  const auto colunas = std::array<int, 4>{6, 70, 83, 102};
  nota(9001, 1234, 10);
  auto* f = formulario(9001);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(pagina(0), ordena(itens(14, 1, 10, colunas) + blocoYastren()));
  captura.clear();
  memo(f);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(itens(14, 1, 10, colunas) + QStringList{c17(23, 124, "CONTINUA...")} + blocoYastren()));
  // The observation opens page 2 on its first item line. The block is the same list on both pages
  // because it holds no totals.
  EXPECT_EQ(pagina(1), ordena(QStringList{c17(14, 6, kFatia)} + blocoYastren()));
  delete f;
}

TEST_F(CertificadoClientes, RusdanneDiversosLacreZeroEDescricaoLonga) {
  configura("ex_impressao_certificado_sanitario_rusdanne");
  // First row of customer 1; the next row's consignee and destination both differ: "DIVERSOS".
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, ORIGEM,"
                      " CODIGO_CLIENTE, DATA_EMISSAO) VALUES (9001, 1234, 1, 'I', 'M', 1, DATE '2024-03-04')"));
  itensDaNota(9001, 2);
  auto* f = formulario(9001);
  // The text is kept because the second print goes through the form's button, which needs the
  // query with its own parameter.
  const QString original = f->Q_Relatorio->sql().text();
  QString sql = original;
  // The second row read for another customer, as a multi-invoice row would carry it.
  sql.replace(QStringLiteral("MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI"),
              QStringLiteral("DECODE(MIN(ITEM.DESCRICAO), 'ITEM 02', 'OUTRO CLIENTE', MIN(CLIENTE.RAZAO_SOCIAL)) CONSIGNATARIO_INI"));
  // DECODE returns the other name for the group described 'ITEM 02' and the real one for the rest.
  // First and last name change together, so the difference lies between the rows and not inside
  // one row.
  sql.replace(QStringLiteral("MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM"),
              QStringLiteral("DECODE(MIN(ITEM.DESCRICAO), 'ITEM 02', 'OUTRO CLIENTE', MAX(CLIENTE.RAZAO_SOCIAL)) CONSIGNATARIO_FIM"));
  sql.replace(QStringLiteral("MIN(ENTIDADE.CIDADE || ' - ' || ENTIDADE.UF) DESTINO_INI"),
              QStringLiteral("DECODE(MIN(ITEM.DESCRICAO), 'ITEM 02', 'SINOP - MT', MIN(ENTIDADE.CIDADE || ' - ' || ENTIDADE.UF)) DESTINO_INI"));
  sql.replace(QStringLiteral("MAX(ENTIDADE.CIDADE || ' - ' || ENTIDADE.UF) DESTINO_FIM"),
              QStringLiteral("DECODE(MIN(ITEM.DESCRICAO), 'ITEM 02', 'SINOP - MT', MAX(ENTIDADE.CIDADE || ' - ' || ENTIDADE.UF)) DESTINO_FIM"));
  sql.replace(QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"), QStringLiteral("AND NOTA.SEQUENCIAL_NOTA_SAIDA = 9001"));
  f->AdrockDateTimeEdit3->setDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
  imprimeComRelatorio(f, &ImprimeCertificadoSanitarioRusdanne, sql);
  // The decision is kept in a flag on the form, which is what the second print below depends on.
  EXPECT_TRUE(f->ImprimeDiversos);
  const QStringList p = pagina(0);
  EXPECT_TRUE(p.contains(QStringLiteral("26,56 [normal] DIVERSOS"))) << mostra(p);
  EXPECT_TRUE(p.contains(QStringLiteral("29,53 [normal] DIVERSOS")));
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& t) { return t.startsWith("30,"); }));  // zero seal time
  // A second print from the same form keeps the first one's decision.
  captura.clear();
  // Closes the dataset and restores the parameter query before the normal print path uses it
  // again.
  f->Q_Relatorio->close();
  f->Q_Relatorio->sql().setText(original);
  ASSERT_TRUE(imprime(f));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("26,56 [normal] DIVERSOS"))) << mostra(pagina(0));
  delete f;

  SCOPED_TRACE("descricao de 51 caracteres, uma so cliente: os nomes");
  captura.clear();
  // 50 letters D and a final E: the E is missing from the page if the description is cut at 50.
  exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = :d WHERE DESCRICAO = 'ITEM 01'"),
       {{QStringLiteral("d"), rep(u'D', 50) + u'E'}});
  auto* g = formulario(9001);
  ASSERT_TRUE(imprime(g));
  // A new form starts with the flag off, and both rows now belong to one customer, so the real
  // names are printed.
  EXPECT_FALSE(g->ImprimeDiversos);
  EXPECT_TRUE(pagina(0).contains(c17(12, 4, rep(u'D', 50)))) << mostra(pagina(0));
  EXPECT_TRUE(pagina(0).contains(nor(26, 56, kConsig)));
  delete g;
}

// Ten rows and a long observation: the mark in the page's font on the line after the area, and the
// 86-wide slices from column 4 on page 2; the third slice only past 173 characters.
TEST_F(CertificadoClientes, RusdanneQuebraEFatias) {
  configura("ex_impressao_certificado_sanitario_rusdanne");
  nota(9001, 1234, 10);
  auto* f = formulario(9001);
  // 86 + 86 + 28 = 200 characters give three slices, the last of them short.
  f->Memo1->setLines({rep(u'A', 86) + rep(u'B', 86) + rep(u'C', 28)});
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  QStringList um;
  for (int i = 1; i <= 10; ++i)
    um << c17(11 + i, 4, item(i)) << nor(11 + i, 55, " 1.234,567") << nor(11 + i, 66, "   2,50") << nor(11 + i, 78, "CAIXAS");
  EXPECT_EQ(pagina(0), ordena(um + QStringList{nor(22, 4, "CONTINUA...")} + blocoRusdanne())) << mostra(pagina(0));
  EXPECT_EQ(pagina(1), ordena(QStringList{nor(12, 4, rep(u'A', 86)), nor(13, 4, rep(u'B', 86)), nor(14, 4, rep(u'C', 28))} +
                              blocoRusdanne()))
      << mostra(pagina(1));
  captura.clear();
  // With 173 characters, one is left over after two slices of 86. The third slice needs more than
  // 173, so the single C isn't printed.
  f->Memo1->setLines({rep(u'A', 86) + rep(u'B', 86) + u'C'});
  ASSERT_TRUE(imprime(f));
  EXPECT_EQ(pagina(1), ordena(QStringList{nor(12, 4, rep(u'A', 86)), nor(13, 4, rep(u'B', 86))} + blocoRusdanne()))
      << mostra(pagina(1));
  delete f;
}

// Eight rows, the closing line and a slice fill the area: the second slice breaks the page, and the
// mark goes on the line after the last item line (over the asterisks), not on the line below the area.
TEST_F(CertificadoClientes, RusdanneMarcaAposAUltimaLinhaDeItem) {
  configura("ex_impressao_certificado_sanitario_rusdanne");
  nota(9001, 1234, 8);
  auto* f = formulario(9001);
  // 126 characters make two slices of 86 and 40. Eight rows, the closing line on 20 and the first
  // slice on 21 use up the ten lines, which leaves the second slice for page 2.
  f->Memo1->setLines({rep(u'A', 86) + rep(u'B', 40)});
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  QStringList um;
  for (int i = 1; i <= 8; ++i)
    um << c17(11 + i, 4, item(i)) << nor(11 + i, 55, " 1.234,567") << nor(11 + i, 66, "   2,50") << nor(11 + i, 78, "CAIXAS");
  EXPECT_EQ(pagina(0), ordena(um + QStringList{nor(20, 3, rep(u'*', 90)), nor(21, 4, rep(u'A', 86)), nor(20, 4, "CONTINUA...")} +
                              blocoRusdanne()))
      << mostra(pagina(0));
  EXPECT_EQ(pagina(1), ordena(QStringList{nor(12, 4, rep(u'B', 40))} + blocoRusdanne())) << mostra(pagina(1));
  delete f;
}

// Eleven rows and three slices: the closing line fills the area, the first slice breaks the page
// with the mark on the last item line, and page 2 holds the slices with zero totals.
TEST_F(CertificadoClientes, DravonneFatiasQuebramAPagina) {
  configura("ex_impressao_certificado_sanitario_dravonne");
  nota(9001, 1234, 11);
  auto* f = formulario(9001);
  // 300 characters cut at 126 give slices of 126, 126 and 48.
  f->Memo1->setLines({rep(u'A', 126) + rep(u'B', 126) + rep(u'C', 48)});
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(itens(11, 1, 11, {9, 76, 97, 110}) +
                              QStringList{nor(22, 9, rep(u'*', 73)), c17(21, 124, "CONTINUA...")} +
                              blocoDravonne("13.580,237", "27,50")))
      << mostra(pagina(0));
  EXPECT_EQ(pagina(1), ordena(QStringList{c17(11, 9, rep(u'A', 126)), c17(12, 9, rep(u'B', 126)), c17(13, 9, rep(u'C', 48))} +
                              blocoDravonne("0,000", "0,00")))
      << mostra(pagina(1));
  delete f;
}

// Zentaro's inedible page full of rows: its block, the observation loop's mark on line 25 at
// column 124, then the observation from line 12 of a page with zero totals.
TEST_F(CertificadoClientes, ZentaroNaoComestivelObservacaoAbrePagina) {
  configura("ex_impressao_certificado_sanitario_zentaro");
  nota(9001, 1234, 12, 102);
  auto* f = formulario(9001);
  memo(f);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(itens(12, 1, 12, {4, 76, 96, 113}, QStringLiteral("TAMBOR")) +
                              QStringList{c17(25, 124, "CONTINUA...")} + blocoZentaroNaoComestivel("14.814,804", "30,000")))
      << mostra(pagina(0));
  // The observation takes the first line of the area and filler the other eleven. No item was
  // added on this page, so both totals are zero.
  EXPECT_EQ(pagina(1), ordena(QStringList{c17(12, 4, obs(132))} + linhas(13, 23, 4, rep(u'*', 132)) +
                              blocoZentaroNaoComestivel("0,000", "0,000")))
      << mostra(pagina(1));
  delete f;
}

// ---- Derquino and Crestiva: the form's block at every page end

TEST_F(CertificadoClientes, DerquinoVinteEDuasLinhasComObservacao) {
  configura("ex_impressao_certificado_sanitario_derquino");
  nota(9001, 1234, 22);
  auto* f = formulario(9001);
  memo(f);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(itens(15, 1, 22, {7, 93, 113, 130}) + blocoDerquino()));
  EXPECT_EQ(pagina(1), ordena(QStringList{c17(15, 7, obs(150))} + linhas(16, 36, 7, rep(u'*', 150)) + blocoDerquino()));
  delete f;
}

TEST_F(CertificadoClientes, DerquinoTresLinhasSemObservacao) {
  configura("ex_impressao_certificado_sanitario_derquino");
  nota(9001, 1234, 3);
  auto* f = formulario(9001);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 1);
  // An empty observation leaves out the "OBS:" line altogether, and the filler starts right below
  // the third item.
  EXPECT_EQ(pagina(0), ordena(itens(15, 1, 3, {7, 93, 113, 130}) + linhas(18, 36, 7, rep(u'*', 150)) + blocoDerquino()));
  delete f;
}

// Ten rows and observations: page 2 holds only the slice, and the form's block there prints zero
// totals, not page 1's.
TEST_F(CertificadoClientes, CrestivaPaginaSemItensComTotaisZero) {
  configura("ex_impressao_certificado_sanitario_crestiva");
  nota(9001, 1234, 10);
  auto* f = formulario(9001);
  memo(f);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(itens(12, 1, 10, {15, 76, 97, 113}) + QStringList{c17(21, 125, "CONTINUA...")} +
                              blocoCrestiva("12.345,670", "25,00")));
  EXPECT_EQ(pagina(1), ordena(QStringList{c17(12, 15, kFatia)} + blocoCrestiva("0,000", "0,00")));
  // The layout leaves the first consignee and destination in the form's fields, since the block
  // printed by the form reads them from there.
  EXPECT_EQ(f->Consignatario_Ini, kConsig);
  EXPECT_EQ(f->Destino_Ini, kDestino);
  delete f;
}

// METODO_C: items from line 13, every column of the layout 10 to the left; the form's block in its
// METODO_C set.
TEST_F(CertificadoClientes, CrestivaMetodoC) {
  configura("ex_impressao_certificado_sanitario_crestiva");
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_C'"));
  nota(9001, 1234, 11);
  auto* f = formulario(9001);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  const QStringList um = pagina(0);
  // The item columns 15, 76, 97 and 113 become 5, 66, 87 and 103, and the mark moves from 125 to
  // 115. The invoice number in the form's block moves by 8, from 32 to 24. The test looks for
  // these texts alone and not for the whole page.
  for (const QString& t : itens(13, 1, 10, {5, 66, 87, 103}) + QStringList{c17(22, 115, "CONTINUA..."), c17(23, 24, "1234"),
                                                                             c17(23, 66, "     12.345,670")})
    EXPECT_TRUE(um.contains(t)) << t.toStdString() << "\n" << mostra(um);
  const QStringList dois = pagina(1);
  for (const QString& t : itens(13, 11, 11, {5, 66, 87, 103}) + QStringList{nor(14, 5, rep(u'*', 70)), c17(23, 66, "      1.234,567")})
    EXPECT_TRUE(dois.contains(t)) << t.toStdString() << "\n" << mostra(dois);
  delete f;
}

// ---- the compact layouts

// Observations opening a full page: the block, the mark on the line the block left, then the
// observation lines from the first item line of a page with zero totals.
TEST_F(CertificadoClientes, CompactosObservacaoAbrePagina) {
  // One compact layout with an item area of `linhas` lines starting at `s`. The invoice gets
  // exactly that many rows, so the observation has to open a page.
  struct Caso {
    const char* exportacao;
    int linhas, s;
    int coluna;  // description, observation and filler lines
    int w;
    QString marca;  // the observation loop's mark
    std::function<QStringList(const QString&, const QString&)> bloco;
    std::array<int, 4> colunas;
  };
  // The blocks are wrapped in lambdas because default arguments, such as the brand, don't carry
  // over into a std::function of two parameters.
  const Caso casos[] = {
      {"ex_impressao_certificado_sanitario_zentaro", 10, 15, 4, 132, c17(25, 124, "CONTINUA..."),
       [](const QString& p, const QString& q) { return blocoZentaro(p, q); }, {4, 72, 92, 109}},
      {"ex_impressao_certificado_sanitario_merquila", 16, 14, 5, 132, c17(33, 125, "CONTINUA..."),
       [](const QString& p, const QString& q) { return blocoMerquila(p, q); }, {5, 76, 97, 110}},
      {"ex_impressao_certificado_sanitario_avulso_malvottino", 10, 14, 5, 132, c17(25, 125, "CONTINUA..."),
       [](const QString& p, const QString& q) { return blocoMalvotta(p, q); }, {5, 78, 95, 111}},
      {"ex_impressao_certificado_sanitario_ostravia", 11, 12, 7, 130, c17(25, 125, "CONTINUA..."),
       [](const QString& p, const QString& q) { return blocoOstravia(p, q); }, {7, 75, 95, 120}},
  };
  // Totals in the order of the cases, read with the same index: 10, 16, 10 and 11 rows. For 16
  // rows that is 16 x 1.234,567 = 19.753,072 and 40,000 pieces.
  const QString pesos[] = {QStringLiteral("12.345,670"), QStringLiteral("19.753,072"), QStringLiteral("12.345,670"),
                           QStringLiteral("13.580,237")};
  const QString qtdes[] = {QStringLiteral("25,000"), QStringLiteral("40,000"), QStringLiteral("25,000"), QStringLiteral("27,500")};
  int seq = 9000, i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.exportacao);
    captura.clear();
    configura(c.exportacao);
    nota(++seq, 1234, c.linhas);
    auto* f = formulario(seq);
    memo(f);
    ASSERT_TRUE(imprime(f));
    ASSERT_EQ(paginas(), 2);
    EXPECT_EQ(pagina(0), ordena(itens(c.s, 1, c.linhas, c.colunas) + QStringList{c.marca} + c.bloco(pesos[i], qtdes[i])))
        << mostra(pagina(0));
    // The observation takes the first of the `linhas` lines and filler the rest. For an area of 10
    // lines from 15, that is the text on 15 and asterisks on 16 to 24.
    EXPECT_EQ(pagina(1), ordena(QStringList{c17(c.s, c.coluna, obs(c.w))} + linhas(c.s + 1, c.s + c.linhas - 1, c.coluna, rep(u'*', c.w)) +
                                c.bloco(QStringLiteral("0,000"), QStringLiteral("0,000"))))
        << mostra(pagina(1));
    ++i;
    delete f;
  }
}

// No observations: filler lines complete the area; a full page takes the item-loop mark on its last
// item line when another row follows.
TEST_F(CertificadoClientes, CompactosSemObservacaoEMarcaDosItens) {
  configura("ex_impressao_certificado_sanitario_merquila");
  nota(9001, 1234, 17);
  auto* f = formulario(9001);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(itens(14, 1, 16, {5, 76, 97, 110}) + QStringList{c17(29, 125, "CONTINUA...")} +
                              blocoMerquila("19.753,072", "40,000")));
  EXPECT_EQ(pagina(1), ordena(itens(14, 17, 17, {5, 76, 97, 110}) + linhas(15, 29, 5, rep(u'*', 132)) +
                              blocoMerquila("1.234,567", "2,500")));
  delete f;
}

// A blank brand (one blank): the plant's fixed SIF text on Zentaro and Merquila, the blank itself on
// Malvotta and Ostravia; Ostravia cuts the consignee to 34 characters.
TEST_F(CertificadoClientes, CompactosMarcaEmBrancoEConsignatarioDaOstravia) {
  // Customer 2 brings the long consignee name.
  nota(9001, 1234, 1, 101, 1, 2);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET MARCA = NULL"));
  // `presente` must be on the page. `ausenteInicio` is the start of an entry that must be missing
  // from the list without blanks; its final blank ends the column number, so column 24 can't match
  // 240. An empty one skips that check.
  const struct {
    const char* exportacao;
    QString presente;
    QString ausenteInicio;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_zentaro", c17(28, 33, "S.I.F. 0000"), QString()},
      {"ex_impressao_certificado_sanitario_merquila", c17(35, 34, "S.I.F. 0000"), QString()},
      {"ex_impressao_certificado_sanitario_avulso_malvottino", c17(27, 94, "ACOUGUE BOI GORDO E DISTRIBUIDORA DE CARNES LTDA"),
       QStringLiteral("27,24 ")},
      {"ex_impressao_certificado_sanitario_ostravia", c17(27, 89, "ACOUGUE BOI GORDO E DISTRIBUIDORA "), QStringLiteral("27,23 ")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.exportacao);
    captura.clear();
    configura(c.exportacao);
    auto* f = formulario(9001);
    ASSERT_TRUE(imprime(f));
    const QStringList p = pagina(0);
    EXPECT_TRUE(p.contains(c.presente)) << mostra(p);
    if (!c.ausenteInicio.isEmpty())
      EXPECT_FALSE(std::any_of(p.begin(), p.end(), [&](const QString& t) { return t.startsWith(c.ausenteInicio); }));
    // the blank itself is placed
    if (!c.ausenteInicio.isEmpty()) {
      // pagina drops blank texts and can't tell a blank that was placed from nothing at all, so
      // the raw texts are searched for the position with exactly one blank.
      const auto& texts = captura.documents().at(0).document.pages.at(0).texts;
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
        return QStringLiteral("%1,%2 ").arg(t.line).arg(t.column) == c.ausenteInicio && t.text == QStringLiteral(" ");
      }));
    }
    delete f;
  }
}

// The edible check of the compact layouts: no registered product stops with the message before
// anything prints; the transport and establishment texts with the company's own data.
TEST_F(CertificadoClientes, CompactosSemProdutosEDadosDaEmpresa) {
  // Product 555 has no row in PRODUTO, so the invoice has an item but no registered product.
  nota(9001, 1234, 1, 555);
  for (const char* nome : {"ex_impressao_certificado_sanitario_zentaro", "ex_impressao_certificado_sanitario_merquila",
                           "ex_impressao_certificado_sanitario_avulso_malvottino", "ex_impressao_certificado_sanitario_ostravia"}) {
    SCOPED_TRACE(nome);
    configura(nome);
    auto* f = formulario(9001);
    zorda::ui::ScriptedMessages script;
    // The script stands in for the operator and has to be set up before printing. An empty result
    // from verify() means that the message came as scripted.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_FALSE(imprime(f));
    EXPECT_EQ(script.verify(), QString());
    // The capture isn't cleared inside this loop, so a page printed by one layout would also show
    // up in the checks of the next.
    EXPECT_EQ(paginas(), 0);
    delete f;
  }
  // With this parameter on, the establishment line joins the brand and the company's own SIF, and
  // the transport line gets "RODOVIARIO" in front.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1"));
  nota(9002, 1234, 1);
  configura("ex_impressao_certificado_sanitario_zentaro");
  auto* g = formulario(9002);
  ASSERT_TRUE(imprime(g));
  EXPECT_TRUE(pagina(0).contains(c17(29, 33, "BOI FORTE - S.I.F 1234"))) << mostra(pagina(0));
  EXPECT_TRUE(pagina(0).contains(c17(30, 33, "RODOVIARIO - CAMINHAO - ABC1D23")));
  captura.clear();
  g->edMeioTransporte->setText(QString());
  g->edPlaca->setText(QString());
  ASSERT_TRUE(imprime(g));
  // With both inputs empty the prefix stands alone, without a dash after it.
  EXPECT_TRUE(pagina(0).contains(c17(30, 33, "RODOVIARIO")));
  captura.clear();
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 0 WHERE CODIGO_EMPRESA = 1"));
  auto* h = formulario(9002);
  h->edMeioTransporte->setText(QString());
  ASSERT_TRUE(imprime(h));
  // With the parameter off and no means of transport, "RODOVIARIO" takes its place before the
  // plate.
  EXPECT_TRUE(pagina(0).contains(c17(30, 33, "RODOVIARIO - ABC1D23"))) << mostra(pagina(0));
  delete g;
  delete h;
}

// The demo's printed invoice (seventeen product lines) on each configured name, from the form the
// e-document manager's "Certificados" opens: two pages everywhere but on Derquino's 22-line area.
class CertificadoClientesDemo : public LibraryTest {
 public:
  // Asks the base fixture for the demo database, so this class inserts no rows of its own.
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    g_app = &app;
    std::vector<PrintEntry> entradas;
    for (const auto& [nome, layout] : kLayouts)
      entradas.push_back(entradaImpressao<PrintFamily::CertificadoSanitario>(nome, layout));
    // The exports are registered as in the other fixture. The clock isn't pinned because the demo
    // test checks no date.
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW), entradas});
  }
  void TearDown() override {
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

TEST_F(CertificadoClientesDemo, CadaNomeImprimeANotaDaDemonstracao) {
  for (const auto& [nome, layout] : kLayouts) {
    SCOPED_TRACE(nome);
    captura.clear();
    host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_CERTIFICADO_INSPECAO = :n"),
                 {{QStringLiteral("n"), QString::fromLatin1(nome)}});
    auto* f = zorda::ui::create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&app);
    // Sequence id, printed number and company of an invoice in the demo data.
    f->defineNota(7401, 3401, 1);
    f->FormShow(f);
    f->rgTipoDocumento->setItemIndex(1);
    // The button handler is called without catching EAbort, so a print that ends early fails the
    // test.
    f->B_VisualizaClick(f->B_Imprime);
    ASSERT_EQ(captura.documents().size(), 1);
    const auto& paginas = captura.documents().at(0).document.pages;
    // The largest item area among the other layouts has 16 lines, one less than the 17 product
    // lines, while the area of 22 holds them on one page.
    EXPECT_EQ(paginas.size(), QString::fromLatin1(nome).endsWith(QLatin1String("derquino")) ? 1 : 2);
    const QStringList textos = paginas.at(0).placedTexts();
    // Compares the end of the entry, so line, column and pitch may differ from layout to layout.
    EXPECT_TRUE(std::any_of(textos.begin(), textos.end(),
                            [](const QString& t) { return t.endsWith(QLatin1String("CARNE BOVINA RESFRIADA - FRALDINHA")); }))
        << textos.join(u'\n').toStdString();
    delete f;
  }
}

}  // namespace

// The application object comes first because the forms are widgets and need it. Qt then takes its
// own options from the arguments before GoogleTest reads the rest.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // Returns a non-zero code when a test fails, which is how a calling script learns of it.
  return RUN_ALL_TESTS();
}
