// Lookup dialogs: wrapped statements, bound search values, single-row answers, multi-selection and
// the first dialog's sort.

#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/tests/librarytest.h"

#include <QApplication>
#include <QHeaderView>
#include <type_traits>

using namespace zorda::framework;
using namespace zorda::ui;
namespace data = zorda::data;

namespace {

class Pesquisa : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* row : {"1, 'Açougue Boa Carne', 'Ribeirão Preto', 1", "2, 'Casa de Carnes D''AVILA', 'Franca', 1",
                            "3, 'Mercado Serrano', 'Franca', 0"})
      host.execute(QStringLiteral("INSERT INTO ZORDA.EXEMPLO_CLIENTE (ID_CLIENTE, NOME, CIDADE, ATIVO) VALUES (%1)").arg(QString::fromUtf8(row)));
  }
  const QString sql = QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE FROM ZORDA.EXEMPLO_CLIENTE");
};

}  // namespace

TEST_F(Pesquisa, SecondSeriesFindsOneRowWithAQuoteAndClosesWithIt) {
  auto* f = zorda::ui::create<TF_PesquisaGlobal5>(&app);
  ScriptedMessages script;
  QString texto;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    EXPECT_EQ(f->ComboBox1->Text(), QStringLiteral("NOME"));
    EXPECT_EQ(f->ComboBox2->Text(), QStringLiteral("Contendo"));
    EXPECT_FALSE(f->B_Localiza->isEnabled());
    f->Word_Search->setText(QStringLiteral("d'avila"));
    EXPECT_TRUE(f->B_Localiza->isEnabled());
    texto = f->Query.sql().text();
    f->B_Localiza->Click();  // exactly one row: the dialog closes with it
    texto = f->Query.sql().text();
  });
  EXPECT_EQ(f->Open(sql, 1, 2, 3, pgWordSearch), QVariant(2.0));
  EXPECT_TRUE(texto.contains(QStringLiteral("/* Clausula WHERE */\nWHERE Upper(\"NOME\") LIKE :PESQUISA_VALOR \n/* Clausula ORDER BY */")))
      << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("AVILA")));  // the value is bound, not written
  EXPECT_EQ(f->valorPesquisa(), QStringLiteral("%D'AVILA%"));
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// Named values of the caller's statement are bound, never written, and stay bound through a search.
TEST_F(Pesquisa, SecondSeriesBindsTheStatementsValuesThroughASearch) {
  auto* f = zorda::ui::create<TF_PesquisaGlobal5>(&app);
  ScriptedMessages script;
  int antes = 0, depois = 0;
  QString texto;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    antes = f->Query.recordCount();
    f->Word_Search->setText(QStringLiteral("carne"));
    f->B_Localiza->Click();  // one row left: the dialog closes with it
    depois = f->Query.recordCount();
    texto = f->Query.sql().text();
  });
  const QVariant r = f->Open(sql + QStringLiteral(" WHERE CIDADE = :CIDADE"), {{QStringLiteral("CIDADE"), QStringLiteral("Franca")}}, 2, 2, 3,
                             pgWordSearch);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(antes, 2);
  EXPECT_EQ(depois, 1);
  EXPECT_EQ(r, QVariant(QStringLiteral("Casa de Carnes D'AVILA")));
  EXPECT_FALSE(texto.contains(QStringLiteral("Franca")));
  f->Free();
}

// The first series binds the named values of the caller's statement too, through a search and a sort.
TEST_F(Pesquisa, FirstSeriesBindsTheStatementsValuesThroughASearchAndASort) {
  auto* f = zorda::ui::create<TF_PesquisaGlobal2>(&app);
  ScriptedMessages script;
  int antes = 0, depois = 0, ordenadas = 0;
  QString texto;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
    antes = f->Query.recordCount();
    f->TituloClick(f->DBGrid1, 2);
    ordenadas = f->Query.recordCount();
    f->Word_Search->setText(QStringLiteral("carne"));
    f->B_Pesquisa->Click();
    depois = f->Query.recordCount();
    texto = f->Query.sql().text();
    f->Query.first();
    f->B_OK->Click();
  });
  const QVariant r = f->Open(sql + QStringLiteral(" WHERE CIDADE = :CIDADE"), {{QStringLiteral("CIDADE"), QStringLiteral("Franca")}}, 2, 2, 1,
                             pgWordSearch);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(antes, 2);
  EXPECT_EQ(ordenadas, 2);
  EXPECT_EQ(depois, 1);
  EXPECT_EQ(r, QVariant(QStringLiteral("Casa de Carnes D'AVILA")));
  EXPECT_FALSE(texto.contains(QStringLiteral("Franca")));
  f->Free();
}

TEST_F(Pesquisa, TheSameDefaultOperatorMeansADifferentOperatorPerDialog) {
  auto* f2 = zorda::ui::create<TF_PesquisaGlobal2>(&app);
  auto* f5 = zorda::ui::create<TF_PesquisaGlobal5>(&app);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm& form) {
    EXPECT_EQ(f2->ComboBox2->Text(), QStringLiteral("Contendo"));
    f2->Word_Search->setText(QStringLiteral("serrano"));
    f2->B_Pesquisa->Click();
    EXPECT_EQ(f2->Query.recordCount(), 1);
    EXPECT_TRUE(form.isModalRunning());  // the first dialog always waits for OK
    f2->B_OK->Click();
  });
  EXPECT_EQ(f2->Open(sql, 2, 2, 1, pgWordSearch), QVariant(QStringLiteral("Mercado Serrano")));
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    EXPECT_EQ(f5->ComboBox2->Text(), QStringLiteral("Iniciado"));
    f5->B_Cancela->Click();
  });
  EXPECT_FALSE(f5->Open(sql, 1, 2, 1, pgWordSearch).isValid());  // cancel: Null, not the current row
  EXPECT_EQ(script.verify(), QString());
  f2->Free();
  f5->Free();
}

TEST_F(Pesquisa, OperatorsAndCaseChoices) {
  struct Case {
    const char* op;
    int caso;  // 0 upper, 1 lower, 2 as typed
    const char* typed;
    const char* coluna;
    int rows;
  } cases[] = {
      {"Iniciado", 0, "casa", "NOME", 1},    {"Finalizado", 0, "serrano", "NOME", 1}, {"=", 2, "Franca", "CIDADE", 2},
      {"<>", 2, "Franca", "CIDADE", 1},      {"Contendo", 1, "CARNE", "NOME", 2},     {"=", 0, "franca", "CIDADE", 2},
  };
  auto* f = zorda::ui::create<TF_PesquisaGlobal2>(&app);
  for (const Case& c : cases) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      f->ComboBox1->setText(QLatin1String(c.coluna));
      f->ComboBox2->setText(QLatin1String(c.op));
      (c.caso == 0 ? f->RadioMaiuscula : c.caso == 1 ? f->RadioMinuscula : f->RadioIdentico)->setChecked(true);
      f->Word_Search->setText(QString::fromUtf8(c.typed));
      f->B_Pesquisa->Click();
      EXPECT_EQ(f->Query.recordCount(), c.rows) << c.op << " " << c.typed;
    });
    f->Open(sql, 1, 2, 1, pgWordSearch);
    EXPECT_EQ(script.verify(), QString());
  }
  f->Free();
}

TEST_F(Pesquisa, MultiSelectReturnsTheTickedRowsAndTheActiveBoxes) {
  auto* f = zorda::ui::create<TF_PesquisaGlobal5Report>(&app);
  ScriptedMessages script;
  const QString multi = QStringLiteral("SELECT '0' SEL, ID_CLIENTE, NOME, ATIVO FROM ZORDA.EXEMPLO_CLIENTE");
  f->parametrosPesquisa.Sql = multi;
  f->parametrosPesquisa.ResultField = 1;
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5Report"), [&](TForm&) {
    EXPECT_FALSE(f->pnlAtivo->isHidden());       // ATIVO found in the statement
    EXPECT_EQ(f->Query.recordCount(), 2);         // "Ativos" only
    EXPECT_EQ(f->ComboBox1->Items(), (QStringList{QStringLiteral("ID_CLIENTE"), QStringLiteral("NOME")}));
    f->b_SelecionarTodosClick(nullptr);
    f->b_InverterSelecaoClick(nullptr);
    f->Query.first();
    f->Query.edit();
    f->Query.field(0).setAsString(QStringLiteral("1"));
    f->Query.post();
    f->chkInativos->setChecked(true);  // both: every row
    EXPECT_EQ(f->Query.recordCount(), 3);
    // Rows drawn: the current one white on dark blue, the inactive one red, the others black.
    {
      QAbstractItemModel* m = f->DBGrid1->model();
      auto cor = [&](int row, int role) { return m->data(m->index(row, 2), role).value<QColor>(); };
      f->Query.first();
      int inativo = -1;
      for (int row = 0; row < 3; ++row)
        if (f->DBGrid1->rowValue(row, QStringLiteral("ATIVO")).toString() != QLatin1String("1")) inativo = row;
      ASSERT_GT(inativo, 0);
      EXPECT_EQ(cor(0, Qt::BackgroundRole), QColor(10, 36, 106));
      EXPECT_EQ(cor(0, Qt::ForegroundRole), QColor(Qt::white));
      EXPECT_EQ(cor(inativo, Qt::ForegroundRole), QColor(Qt::red));
      EXPECT_EQ(cor(inativo == 1 ? 2 : 1, Qt::ForegroundRole), QColor(Qt::black));
    }
    f->b_SelecionarTodosClick(nullptr);
    f->Query.last();
    f->b_InverterSelecaoClick(nullptr);
    EXPECT_EQ(f->Query.recNo(), 3);
    f->B_OK->Click();
  });
  std::unique_ptr<QStringList> r = f->Open();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), 0);  // inverted after selecting all
  // Defaults come back after every run.
  EXPECT_TRUE(f->parametrosPesquisa.Sql.isEmpty());
  EXPECT_EQ(f->parametrosPesquisa.DefaultOperator.toInt(), 3);

  f->parametrosPesquisa.Sql = multi;
  f->parametrosPesquisa.ResultField = 1;
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5Report"), [&](TForm&) {
    f->Query.last();
    f->DBGrid1->OnDblClick(f->DBGrid1);  // marks the row and answers
  });
  r = f->Open();
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, QStringList{QStringLiteral("2")});

  // Only "Inativos": one row, which answers at once; neither: a message and nothing.
  f->parametrosPesquisa.Sql = multi;
  f->parametrosPesquisa.ResultField = 1;
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5Report"), [&](TForm& form) {
    auto a = f->chkAtivos->OnClick;
    f->chkAtivos->OnClick = nullptr;
    f->chkAtivos->setChecked(false);
    f->chkAtivos->OnClick = a;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    f->Pesquisa();
    EXPECT_TRUE(form.isModalRunning());
    f->chkInativos->setChecked(true);
  });
  r = f->Open();
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, QStringList{QStringLiteral("3")});

  f->parametrosPesquisa.Sql = sql;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5Report"), [&](TForm&) { f->B_Cancela->Click(); });
  EXPECT_FALSE(f->Open());
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// A title click in the multi-select lookup sorts its rows where they are: the "Ativos" filter and the
// user's tick stay.
TEST_F(Pesquisa, MultiSelectTitleClickKeepsTheActiveRowsAndTheTicks) {
  auto* f = zorda::ui::create<TF_PesquisaGlobal5Report>(&app);
  ScriptedMessages script;
  f->parametrosPesquisa.Sql = QStringLiteral("SELECT '0' SEL, ID_CLIENTE, NOME, ATIVO FROM ZORDA.EXEMPLO_CLIENTE");
  f->parametrosPesquisa.ResultField = 1;
  f->parametrosPesquisa.utilizaMultiplasSelecao = true;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5Report"), [&](TForm&) {
    ASSERT_EQ(f->Query.recordCount(), 2);  // "Ativos" only
    const int nome = f->DBGrid1->columnOfField(QStringLiteral("NOME"));
    ASSERT_GE(nome, 0);
    f->Query.first();  // the first row ticked
    f->Query.edit();
    f->Query.field(0).setAsString(QStringLiteral("1"));
    f->Query.post();
    const auto ids = [&] {
      QStringList out;
      for (int row = 0; row < f->DBGrid1->rowCount(); ++row)
        out << f->DBGrid1->rowValue(row, QStringLiteral("ID_CLIENTE")).toString() + u'/' +
                   f->DBGrid1->rowValue(row, QStringLiteral("SEL")).toString();
      return out;
    };
    const QString sqlAntes = f->Query.sql().text();
    Q_EMIT f->DBGrid1->horizontalHeader()->sectionClicked(nome);
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("1/1"), QStringLiteral("2/0")}));
    Q_EMIT f->DBGrid1->horizontalHeader()->sectionClicked(nome);
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("2/0"), QStringLiteral("1/1")}));
    EXPECT_EQ(f->Query.sql().text(), sqlAntes) << "the rows are not read again";
    f->B_OK->Click();
  });
  std::unique_ptr<QStringList> r = f->Open();
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, QStringList{QStringLiteral("1")});
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

TEST_F(Pesquisa, FirstDialogWordSearchAndItsToggledSortKeepSubQueriesValid) {
  auto* f = zorda::ui::create<TF_PesquisaGlobal>(&app);
  f->Query.setConnection(&dm->Database1);
  f->Query.sql().setText(QStringLiteral(
      "SELECT E.ID_CLIENTE, E.NOME, (SELECT COUNT(*) FROM ZORDA.EXEMPLO_CLIENTE_CONTATO C WHERE C.ID_CLIENTE = E.ID_CLIENTE "
      "ORDER BY 1) CONTATOS\nFROM ZORDA.EXEMPLO_CLIENTE E\n WHERE UPPER(E.NOME) like :wordsearch"));
  f->WordSearch = true;
  f->ResultField = 2;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
    EXPECT_EQ(f->Query.recordCount(), 3);
    OrdenaGridPorColuna(f->DBGrid1, 1);
    EXPECT_TRUE(f->Query.sql().text().contains(QStringLiteral(" where UPPER(E.NOME) like :wordsearch order by \"NOME\" ASC /* ORDER ASC */")))
        << f->Query.sql().text().toStdString();
    EXPECT_EQ(f->Query.field(1).asString(), QStringLiteral("Açougue Boa Carne"));
    OrdenaGridPorColuna(f->DBGrid1, 1);
    EXPECT_TRUE(f->Query.sql().text().endsWith(QStringLiteral("order by \"NOME\" DESC /* ORDER DESC */\n")));
    EXPECT_EQ(f->Query.field(1).asString(), QStringLiteral("Mercado Serrano"));
    EXPECT_TRUE(f->Query.sql().text().contains(QStringLiteral("ORDER BY 1) CONTATOS")));  // the sub-query kept its own
    f->Word_Search->setText(QStringLiteral("carnes"));
    f->B_Pesquisa->Click();
    EXPECT_EQ(f->Query.recordCount(), 1);
    f->B_OK->Click();
  });
  EXPECT_EQ(f->Open(), QVariant(QStringLiteral("Casa de Carnes D'AVILA")));
  EXPECT_EQ(f->GetResults(1), QVariant(2.0));
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

TEST_F(Pesquisa, FirstDialogSortThatFailsRestoresTheStatement) {
  auto* f = zorda::ui::create<TF_PesquisaGlobal>(&app);
  f->Query.setConnection(&dm->Database1);
  f->Query.sql().setText(sql);
  f->Query.open();
  f->DBGrid1->setColumns({{QStringLiteral("NAO_EXISTE")}});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Erro no filtro!"));
  OrdenaGridPorColuna(f->DBGrid1, 0);
  EXPECT_EQ(f->Query.sql().text(), sql + QLatin1Char('\n'));
  EXPECT_TRUE(f->Query.isActive());
  EXPECT_EQ(HourglassCursor::depth(), 0);
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

// A bound code field hands its own address to the edit's and the button's handlers: a copy or a
// move would leave them calling the old one.
TEST(CampoCodigo, ABoundCodeFieldIsNeitherCopiedNorMoved) {
  EXPECT_FALSE(std::is_copy_constructible_v<zorda::framework::TCampoCodigo>);
  EXPECT_FALSE(std::is_move_constructible_v<zorda::framework::TCampoCodigo>);
  EXPECT_FALSE(std::is_copy_assignable_v<zorda::framework::TCampoCodigo>);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
