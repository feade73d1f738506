// The demo road of the Sorvalde layout: company 4's billed load 1031 from "Notas Faturadas" through
// "&Nota Fiscal": the preview shows the page with the drawn number and records nothing; a print
// records every invoice; load 1032's invoice of 21 item lines stops with the limit message. The same
// road with each form of the Calvetto design configured in turn.

#include "billing/U_Faturamento.h"
#include "billing/U_nota_faturada.h"
#include "framework/PrintDispatch.h"
#include "framework/tests/librarytest.h"
#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaVilqueto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Calvetto.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Folvasta.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"

#include <QApplication>
#include <dlfcn.h>

using namespace zorda::billing;
using namespace zorda::framework;
using namespace zorda::ui;

namespace {
TApplication* g_app = nullptr;
}

ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_gorvant_sorvalde,
                   zorda::layouts::saida::ImprimeNotaSaidaGorvantSorvalde)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_calvetto, zorda::layouts::saida::ImprimeNotaSaidaCalvetto)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_ImpressaoNotaSaidaVilqueto, zorda::layouts::saida::ImprimeNotaSaidaVilqueto)
ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_folvasta, zorda::layouts::saida::ImprimeNotaSaidaFolvasta)

namespace {

class DemoSorvalde : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(4); END;"));
    g_app = &app;
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_gorvant_sorvalde",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaGorvantSorvalde),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_calvetto",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaCalvetto),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_ImpressaoNotaSaidaVilqueto",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaVilqueto),
                              entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_folvasta",
                                                                      &zorda::layouts::saida::ImprimeNotaSaidaFolvasta)}});
  }
  void TearDown() override {
    liberaNotaFaturada(&app);
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }
  // "&Nota Fiscal" on the given invoices of a load.
  void imprime(int romaneio, const QList<int>& notas) {
    sobreFaturamentoNoRomaneio(romaneio, [&](TF_Faturamento&) {
      TF_Nota_Faturada* l = F_Nota_Faturada;
      l->Show();
      l->DBGrid1->ClearSelection();
      for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
        if (notas.contains(l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt()))
          l->DBGrid1->selectRow(row);
      ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), notas.first()));
      l->b_imprime_nota->click();
    });
  }
  QString notas(int romaneio) {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"
                                    " WHERE SEQUENCIAL_ROMANEIO = %1").arg(romaneio));
  }
  static QString numeroDaPagina(const zorda::printing::MatrixDocument& d) {
    for (const auto& t : d.pages.at(0).texts)
      if (t.line == 3 && t.column == 120)
        return t.text;
    return {};
  }

  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

}  // namespace

TEST_F(DemoSorvalde, PreviewEImpressaoDaCarga1031) {
  ScriptedMessages script;  // nothing is asked
  const QString antes = notas(1031);
  // 53102 was printed before as 2042: it prints its stored number; 53101 draws the next one.
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = true; };
  imprime(1031, {53101, 53102});
  ASSERT_EQ(dialogos.matrixPreviews.size(), 2) << script.verify().toStdString();
  EXPECT_EQ(numeroDaPagina(dialogos.matrixPreviews.at(0)), QStringLiteral("002042"));
  EXPECT_EQ(numeroDaPagina(dialogos.matrixPreviews.at(1)), QStringLiteral("002043"));
  EXPECT_EQ(dialogos.matrixPreviewButtons.value(1), zorda::printing::TStatBut::Inativo);
  EXPECT_EQ(notas(1031), antes);

  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };  // printed this time
  captura.clear();
  imprime(1031, {53101, 53102});
  ASSERT_EQ(captura.documents().size(), 2);
  EXPECT_EQ(numeroDaPagina(captura.documents().at(0).document), QStringLiteral("002042"));
  EXPECT_EQ(numeroDaPagina(captura.documents().at(1).document), QStringLiteral("002043"));
  EXPECT_EQ(notas(1031), QStringLiteral("53101:I:2043,53102:I:2042,53103:C:2041,53104:G:2044"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (53101, 53102, 53105)")),
            QStringLiteral("2043-1,2042-1,2043-2"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 4")),
            QStringLiteral("2043"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(DemoSorvalde, ANotaDe21LinhasParaComOLimite) {
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  imprime(1032, {53201});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(1032), QStringLiteral("53201:G:2045"));
}

namespace {

// The three forms of the Calvetto design, each configured in turn, and where each prints its number.
struct Forma {
  const char* exportacao;
  int linha, coluna;
};
class DemoCalvetto : public DemoSorvalde, public ::testing::WithParamInterface<Forma> {
 protected:
  static QString texto(const zorda::printing::MatrixDocument& d, int linha, int coluna) {
    for (const auto& t : d.pages.at(0).texts)
      if (t.line == linha && t.column == coluna)
        return t.text;
    return QStringLiteral("<nada>");
  }
};

}  // namespace

TEST_P(DemoCalvetto, PreviewEImpressaoDaCarga1031) {
  const Forma forma = GetParam();
  SCOPED_TRACE(forma.exportacao);
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = :n"),
               {{QStringLiteral("n"), QLatin1String(forma.exportacao)}});
  ScriptedMessages script;
  const QString antes = notas(1031);
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = true; };
  imprime(1031, {53101, 53102});
  ASSERT_EQ(dialogos.matrixPreviews.size(), 2) << script.verify().toStdString();
  EXPECT_EQ(texto(dialogos.matrixPreviews.at(1), forma.linha, forma.coluna), QStringLiteral("002043"));
  EXPECT_EQ(dialogos.matrixPreviewButtons.value(1), zorda::printing::TStatBut::Inativo);
  EXPECT_EQ(notas(1031), antes);

  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = false; };
  captura.clear();
  imprime(1031, {53101, 53102});
  ASSERT_EQ(captura.documents().size(), 2);
  EXPECT_EQ(texto(captura.documents().at(0).document, forma.linha, forma.coluna), QStringLiteral("002042"));
  EXPECT_EQ(texto(captura.documents().at(1).document, forma.linha, forma.coluna), QStringLiteral("002043"));
  if (QLatin1String(forma.exportacao) == QLatin1String("ex_impressao_nota_saida_folvasta")) {
    EXPECT_EQ(texto(captura.documents().at(1).document, 67, 12), QStringLiteral("Valdir Souza Campos"));
    EXPECT_EQ(texto(captura.documents().at(1).document, 67, 133), QStringLiteral("521.846.390-60"));
  }
  EXPECT_EQ(notas(1031), QStringLiteral("53101:I:2043,53102:I:2042,53103:C:2041,53104:G:2044"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                     " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (53101, 53102, 53105)")),
            QStringLiteral("2043-1,2042-1,2043-2"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_P(DemoCalvetto, ANotaDe21LinhasParaComOLimite) {
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_NOTA_SAIDA = :n"),
               {{QStringLiteral("n"), QLatin1String(GetParam().exportacao)}});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  imprime(1032, {53201});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(1032), QStringLiteral("53201:G:2045"));
}

INSTANTIATE_TEST_SUITE_P(Formas, DemoCalvetto,
                         ::testing::Values(Forma{"ex_impressao_nota_saida_calvetto", 4, 106},
                                           Forma{"ex_ImpressaoNotaSaidaVilqueto", 1, 127},
                                           Forma{"ex_impressao_nota_saida_folvasta", 7, 106}));

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
