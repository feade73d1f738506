// The lookup dialog of PatchVendas over DBXConnection: one hit accepted at once, searches replacing
// each other under a kept title sort, cancel, ROWID kept out, a quote in the text, the search text and
// case kept for the next lookup, every operator and case mode (accented words in the other case).

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;

namespace {

const QString kEmpresas = QStringLiteral("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Descrição\", ROWID FROM ZORDA_FIS.EMPRESA");

class Pesquisa : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    int codigo = 1;
    for (const char* nome : {"Frigorífico Ávila", "Frigorífico Boa Vista", "Carnes d'Oeste", "ÉDEN Carnes"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (:c, :n)"),
           {{QStringLiteral("c"), codigo++}, {QStringLiteral("n"), QString::fromUtf8(nome)}});
    F_PesquisaGlobalXE = dlg = zorda::ui::create<TF_PesquisaGlobalXE>(&app);
  }
  void TearDown() override {
    dlg->Free();
    SalesParamsTest::TearDown();
  }
  // Sets the search controls as the user does and runs the search.
  void procura(const QString& operador, QRadioButton* caixa, const QString& texto) {
    dlg->ComboBox2->setItemIndex(int(dlg->ComboBox2->Items().indexOf(operador)));
    caixa->setChecked(true);
    dlg->Word_Search->setText(texto);
    dlg->B_Localiza->Click();
  }
  QStringList nomes() {
    QStringList out;
    for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
      out << dlg->Query.fieldByName(QStringLiteral("Descrição")).asString();
    return out;
  }
  int linhasComWhere() const {
    int n = 0;
    for (const QString& l : dlg->Query.sql().lines())
      n += l.startsWith(QLatin1String("WHERE ")) ? 1 : 0;
    return n;
  }
  TF_PesquisaGlobalXE* dlg = nullptr;
};

}  // namespace

TEST_F(Pesquisa, OneHitIsTheAnswerAndRowidIsNeitherShownNorOffered) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Pesquisa "));
    EXPECT_EQ(dlg->ComboBox1->Items(), (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(dlg->ComboBox1->Text(), QStringLiteral("Descrição"));
    EXPECT_EQ(dlg->ComboBox2->Text(), QStringLiteral("Contendo"));
    EXPECT_FALSE(dlg->Query.fieldByName(QStringLiteral("ROWID")).visible());
    EXPECT_FALSE(dlg->B_Localiza->isEnabled());
    procura(QStringLiteral("Contendo"), dlg->RadioMaiuscula, QStringLiteral("boa"));
  });
  EXPECT_EQ(dlg->Open(kEmpresas, 1, 2, 3, pgWordSearch), QVariant(2));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, ASecondSearchReplacesTheFirstAndKeepsTheTitleSort) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    dlg->DBGrid1->OnTitleClick(dlg->DBGrid1, 1);
    procura(QStringLiteral("Iniciado"), dlg->RadioMaiuscula, QStringLiteral("frig"));
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("Frigorífico Boa Vista"), QStringLiteral("Frigorífico Ávila")}));
    procura(QStringLiteral("Contendo"), dlg->RadioMaiuscula, QStringLiteral("carnes"));
    EXPECT_EQ(linhasComWhere(), 1);
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("Carnes d'Oeste"), QStringLiteral("ÉDEN Carnes")}));
    dlg->Query.first();
    dlg->B_OK->Click();
  });
  EXPECT_EQ(dlg->Open(kEmpresas, 2, 2, 1, pgWordSearch), QVariant(QStringLiteral("Carnes d'Oeste")));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, CancelEscapeOrClosingGiveNull) {
  ScriptedMessages script;
  const std::function<void()> saidas[] = {[&] { dlg->B_Cancela->Click(); }, [&] { dlg->Cancela1->OnClick(dlg->Cancela1); },
                                          [&] { dlg->Close(); }};
  for (const auto& sai : saidas) {
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) { sai(); });
    EXPECT_TRUE(dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch).isNull());
    EXPECT_FALSE(dlg->Query.isActive());
  }
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, AQuoteIsSearchedAsTextAndTheNextLookupKeepsTheSearch) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"),
                     [&](TForm&) { procura(QStringLiteral("Contendo"), dlg->RadioMinuscula, QStringLiteral("D'OESTE")); });
  EXPECT_EQ(dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch), QVariant(3));
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    EXPECT_EQ(dlg->Word_Search->Text(), QStringLiteral("D'OESTE"));
    EXPECT_EQ(dlg->Word_Search->selectedText(), QStringLiteral("D'OESTE"));
    EXPECT_TRUE(dlg->RadioMinuscula->Checked());
    // Every opening preselects the caller's default operator.
    EXPECT_EQ(dlg->ComboBox2->Text(), QStringLiteral("Iniciado"));
    dlg->B_Cancela->Click();
  });
  dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Pesquisa, EveryOperatorAndCaseMode) {
  struct Caso {
    const char* operador;
    int caixa;  // 0 Maiúsculas, 1 Minúsculas, 2 Idêntico
    const char* texto;
    int linhas;
  };
  const Caso casos[] = {
      {"Iniciado", 0, "frigorífico á", 1},  {"Finalizado", 0, "vista", 1},     {"Contendo", 1, "CARNES", 2},
      {"Contendo", 2, "carnes", 0},          {"Iniciado", 1, "ÉDEN", 1},         {"Iniciado", 0, "éden", 1},
      {"=", 2, "Carnes d'Oeste", 1},         {"<", 2, "D", 1},                   {"<=", 2, "Carnes d'Oeste", 1},
      {">", 2, "F", 3},                      {">=", 2, "Frigorífico Boa Vista", 3}, {"<>", 2, "Carnes d'Oeste", 3},
      {"Contendo", 0, "  ávila  ", 1},  // trimmed
  };
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
    QRadioButton* caixas[] = {dlg->RadioMaiuscula, dlg->RadioMinuscula, dlg->RadioIdentico};
    for (const Caso& c : casos) {
      procura(QLatin1String(c.operador), caixas[c.caixa], QString::fromUtf8(c.texto));
      EXPECT_EQ(dlg->Query.recordCount(), c.linhas) << c.operador << " " << c.caixa << " " << c.texto;
    }
    dlg->B_Cancela->Click();
  });
  dlg->Open(kEmpresas, 1, 2, 1, pgWordSearch);
  EXPECT_EQ(script.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
