// Filter builders: the wrapped statement and its probe, the criterion check, dates, the sort list,
// and the second series' criteria rows as bound WHERE lines.

#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/tests/U_ExemploCliente.h"
#include "framework/tests/librarytest.h"

#include <QApplication>

using namespace exemplo;

namespace {

class Filtros : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* row : {"1, 'Açougue Boa Carne', 'Ribeirão Preto', 1, TO_DATE('10/01/2020', 'DD/MM/YYYY')",
                            "2, 'Casa de Carnes D''AVILA', 'Franca', 1, TO_DATE('05/03/2021', 'DD/MM/YYYY')",
                            "3, 'Mercado Serrano', 'Franca', 0, TO_DATE('31/12/2020', 'DD/MM/YYYY')"})
      host.execute(QStringLiteral("INSERT INTO ZORDA.EXEMPLO_CLIENTE (ID_CLIENTE, NOME, CIDADE, ATIVO, DATA_CADASTRO) VALUES (%1)")
                       .arg(QString::fromUtf8(row)));
    q.setConnection(&dm->Database1);
    q.sql().setText(stmt);
    q.open();
  }
  // The hidden OK step of the first series' dialog on q.
  struct Resultado {
    QString command, probe;
    bool ok;
  };
  Resultado filtra(const QString& memo, const QString& extra, const QStringList& ordem) {
    auto* d = zorda::ui::create<TF_FiltroGlobal>(&app);
    d->SQL_MAINTABLE = stmt;
    d->MemoWhere->setText(memo);
    d->CONDICAO_EXTRA = extra;
    d->ListFieldOrderSelect->setItems(ordem);
    data::Query* p = &q;
    Resultado r{QString(), QString(), true};
    try {
      r.command = d->Filtro(p, true);
    } catch (const EAbort&) {
      r.ok = false;
    }
    r.probe = d->Query1.sql().text();
    d->Free();
    return r;
  }
  const QString stmt = QStringLiteral("SELECT ID_CLIENTE, NOME \"Razão\", CIDADE, DATA_CADASTRO FROM ZORDA.EXEMPLO_CLIENTE");
  data::Query q;
};

}  // namespace

TEST_F(Filtros, FirstSeriesStatementAndProbe) {
  const QString inicio = QStringLiteral("SELECT * FROM ( ") + stmt + QStringLiteral(") X");
  struct Case {
    const char *memo, *extra;
    QStringList ordem;
    QString command, probe;
  } cases[] = {
      {"", "", {}, inicio, inicio + QStringLiteral(" where 1 = 0\n")},
      {"CIDADE = 'Franca'", "", {}, inicio + QStringLiteral(" where (CIDADE = 'Franca')"),
       inicio + QStringLiteral(" where (CIDADE = 'Franca') and 1 = 0\n")},
      {"", "ID_CLIENTE > 1", {}, inicio + QStringLiteral(" where (ID_CLIENTE > 1)"), QString()},
      {"CIDADE = 'Franca'", "ID_CLIENTE > 1", {QStringLiteral("Razão desc"), QStringLiteral("ID_CLIENTE")},
       inicio + QStringLiteral(" where (CIDADE = 'Franca') AND (ID_CLIENTE > 1)/* Clausula ORDER BY */ order by \"Razão\" desc,ID_CLIENTE"),
       QString()},
  };
  for (const Case& c : cases) {
    const Resultado r = filtra(QString::fromUtf8(c.memo), QString::fromUtf8(c.extra), c.ordem);
    EXPECT_TRUE(r.ok) << c.memo;
    EXPECT_EQ(r.command, c.command);
    if (!c.probe.isEmpty()) {
      EXPECT_EQ(r.probe, c.probe);
    }
  }
}

TEST_F(Filtros, CriteriaOutsideAConditionOverTheColumnsAreRefused) {
  const struct {
    const char* memo;
    const char* motivo;  // empty: accepted
  } cases[] = {
      {"\"Razão\" like 'Casa%' AND DATA_CADASTRO <= TO_DATE('31/12/2020', 'DD-MM-YYYY')", ""},
      {" \"CIDADE\" = 'Franca' OR ( NOT ID_CLIENTE IN (1, 2) ) AND CIDADE IS NOT NULL", ""},
      {"ID_CLIENTE BETWEEN 1 AND 2 AND UPPER(TRIM(CIDADE)) LIKE 'FRAN%' AND NVL(ID_CLIENTE, 0) > 0", ""},
      {"ID_CLIENTE IN (SELECT ID_CLIENTE FROM ZORDA.EXEMPLO_CLIENTE_CONTATO)", "Sub-consultas não são permitidas no critério."},
      {"ZORDA.PKG_ZORDA.GET_EMPRESA = 1", "Campo desconhecido: ZORDA.PKG_ZORDA.GET_EMPRESA"},
      {"ZORDA.PKG_ZORDA.GET_EMPRESA() = 1", "Função não permitida: ZORDA.PKG_ZORDA.GET_EMPRESA"},
      {"CIDADE = 'Franca' -- resto", "Comentários não são permitidos no critério."},
      {"CIDADE = 'x'; DELETE FROM ZORDA.EXEMPLO_CLIENTE", "\";\" não é permitido no critério."},
      {"SENHA = 'x'", "Campo desconhecido: SENHA"},
      {"ID_CLIENTE", "O critério não é uma condição."},
  };
  for (const auto& c : cases) {
    ScriptedMessages script;
    const QString motivo = QString::fromUtf8(c.motivo);
    if (!motivo.isEmpty())
      script.expectMessage(TMsgDlgType::mtError, mensagemErroFiltro(motivo));
    const Resultado r = filtra(QString::fromUtf8(c.memo), QString(), {});
    EXPECT_EQ(r.ok, motivo.isEmpty()) << c.memo;
    EXPECT_EQ(script.verify(), QString()) << c.memo;
  }
}

TEST_F(Filtros, OperatorButtonsFormatValuesAndRefuseAnInvalidDate) {
  auto* d = zorda::ui::create<TF_FiltroGlobal>(&app);
  d->SQL_MAINTABLE = stmt;
  data::Query* p = &q;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_FiltroGlobal"), [&](TForm&) {
    d->ListFieldWhere->setItemIndex(d->ListFieldWhere->Items().indexOf(QStringLiteral("DATA_CADASTRO")));
    script.expectInput(QStringLiteral("Valor igual a"), QStringLiteral("31/02/2020"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
    d->B_Igual->Click();
    EXPECT_EQ(d->MemoWhere->Text(), QString());
    script.expectInput(QStringLiteral("Menor ou igual a"), QStringLiteral("31/12/2020"));
    d->B_MenorIgual->Click();
    d->B_E->Click();
    d->ListFieldWhere->setItemIndex(d->ListFieldWhere->Items().indexOf(QStringLiteral("Razão")));
    script.expectInput(QStringLiteral("Contendo"), QStringLiteral(" Serrano "));
    d->B_Contendo->Click();
    EXPECT_EQ(d->MemoWhere->Text(), QStringLiteral(" \"DATA_CADASTRO\" <= TO_DATE('31/12/2020', 'DD-MM-YYYY') AND  \"Razão\" like '%Serrano%'"));
    d->B_OK->Click();
  });
  const QString r = d->Filtro(p, false);
  EXPECT_TRUE(r.endsWith(QStringLiteral("like '%Serrano%')")));
  EXPECT_EQ(script.verify(), QString());
  d->ListFieldWhere->setItemIndex(-1);
  try {
    d->ExpressaoLike(1);
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Nenhum campo foi selecionado !"));
  }
  d->Free();
}

TEST_F(Filtros, BrowseFilterCancelKeepsEverythingAndTheTitleSortIsProposed) {
  auto* f = zorda::ui::create<TF_ExemploCliente>(&app);
  f->Show();
  const QString antes = f->Q_Cliente.sql().text();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_FiltroGlobal"), [&](TForm&) {
    F_FiltroGlobal->MemoWhere->setText(QStringLiteral("ATIVO = 1"));
    F_FiltroGlobal->B_Cancela->Click();
  });
  f->B_Filtro->Click();
  EXPECT_EQ(f->Q_Cliente.sql().text(), antes);
  EXPECT_EQ(f->GetCriterioFiltro(), QString());
  f->OnCliqueTitulo(f->DBGrid1, 1);
  script.expectModal(QStringLiteral("TF_FiltroGlobal"), [&](TForm&) {
    EXPECT_EQ(F_FiltroGlobal->ListFieldOrderSelect->Items(), QStringList{QStringLiteral("NOME")});
    F_FiltroGlobal->MemoWhere->setText(QStringLiteral("ATIVO = 1"));
    F_FiltroGlobal->B_OK->Click();
  });
  f->B_Filtro->Click();
  EXPECT_EQ(f->Q_Cliente.recordCount(), 2);
  EXPECT_EQ(f->GetCriterioFiltro(), QStringLiteral("ATIVO = 1"));
  // AplicaFiltro keeps the criterion and adds its condition, without the dialog.
  f->AplicaFiltro(QStringLiteral("CIDADE = 'Franca'"));
  EXPECT_EQ(f->Q_Cliente.recordCount(), 1);
  EXPECT_EQ(f->ULTIMA_CONDICAO_EXTRA, QStringLiteral("CIDADE = 'Franca'"));
  EXPECT_EQ(f->GetSQLPrincipal(), antes);
  EXPECT_EQ(script.verify(), QString());
  f->Free();
}

namespace {
struct Criterio {
  const char *conector, *campo, *operador, *v1, *v2;
};
}  // namespace

TEST_F(Filtros, SecondSeriesCriteriaBecomeBoundLinesAndKeepTheSort) {
  auto* f = zorda::ui::create<TF_EntryGrid5>(&app);
  f->MainTable->sql().setLines({QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE, DATA_CADASTRO FROM ZORDA.EXEMPLO_CLIENTE"),
                                QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE ID_CLIENTE > 100"),
                                QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"NOME\"")});
  f->Show();
  auto roda = [&](std::initializer_list<Criterio> linhas, const QString& mensagem = QString()) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_FiltroGlobal2"), [&](TForm&) {
      data::MemTable& c = f->F_FiltroGlobal2->Q_Criterio;
      while (!c.isEmpty())
        c.deleteRecord();
      for (const Criterio& l : linhas)
        c.appendRecord({QString::fromUtf8(l.conector), QString::fromUtf8(l.campo), QString::fromUtf8(l.operador),
                        QString::fromUtf8(l.v1), QString::fromUtf8(l.v2)});
      if (!mensagem.isEmpty())
        script.expectMessage(TMsgDlgType::mtError, mensagem);
      f->F_FiltroGlobal2->B_OK->Click();
    });
    f->B_Filtro->Click();
    EXPECT_EQ(script.verify(), QString());
  };
  roda({{"E", "CIDADE", "IGUAL", "Franca", ""}, {"OU", "ID_CLIENTE", "DENTRO", "1, 3", ""}});
  EXPECT_EQ(f->MainTable->sql().lines().mid(1),
            (QStringList{QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE "),
                         QStringLiteral("  \"CIDADE\" = :FILTRO_VALOR_1"),
                         QStringLiteral("OR  \"ID_CLIENTE\" IN (:FILTRO_VALOR_2, :FILTRO_VALOR_3)"),
                         QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"NOME\"")}));
  EXPECT_EQ(f->MainTable->recordCount(), 3);
  EXPECT_EQ(f->Q_Criterio_Filtro2.recordCount(), 2);  // kept for the next run
  roda({{"E", "NOME", "CONTENDO", "D'AVILA", ""}});
  EXPECT_EQ(f->MainTable->recordCount(), 1);
  roda({{"E", "DATA_CADASTRO", "ENTRE", "01/01/2020", "31/12/2020"}});
  EXPECT_EQ(f->MainTable->recordCount(), 2);
  const QStringList antes = f->MainTable->sql().lines();
  roda({{"E", "DATA_CADASTRO", "IGUAL", "31/02/2020", ""}}, QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
  roda({{"E", "SENHA", "IGUAL", "x", ""}}, QStringLiteral("Erro no Critério de Seleção!"));
  EXPECT_EQ(f->MainTable->sql().lines(), antes);
  roda({});
  EXPECT_EQ(f->MainTable->sql().lines(),
            (QStringList{QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE, DATA_CADASTRO FROM ZORDA.EXEMPLO_CLIENTE"),
                         QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"NOME\"")}));
  EXPECT_EQ(f->MainTable->recordCount(), 3);
  f->Free();
}

// Both filter builders read a date as day, month and a four-digit year; a two-digit year is refused, never
// read as 19xx.
TEST_F(Filtros, BothBuildersRefuseATwoDigitYear) {
  struct Caso {
    const char* texto;
    const char* data;  // the date written into the condition; empty = refused
  };
  const Caso casos[] = {{"01/01/25", ""},           {"1/1/25", ""},          {"01/01/0025x", ""},
                        {"31/02/2020", ""},         {"01/01/2025", "01/01/2025"}, {" 5/3/2021 ", "05/03/2021"}};

  auto* d = zorda::ui::create<TF_FiltroGlobal>(&app);
  d->SQL_MAINTABLE = stmt;
  data::Query* p = &q;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_FiltroGlobal"), [&](TForm&) {
    d->ListFieldWhere->setItemIndex(d->ListFieldWhere->Items().indexOf(QStringLiteral("DATA_CADASTRO")));
    for (const Caso& c : casos) {
      d->MemoWhere->setText(QString());
      script.expectInput(QStringLiteral("Maior ou igual a"), QString::fromLatin1(c.texto));
      if (!*c.data)
        script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
      d->B_MaiorIgual->Click();
      EXPECT_EQ(d->MemoWhere->Text(), *c.data ? QStringLiteral(" \"DATA_CADASTRO\" >= TO_DATE('%1', 'DD-MM-YYYY')")
                                                    .arg(QString::fromLatin1(c.data))
                                              : QString())
          << c.texto;
    }
    d->B_Cancela->Click();
  });
  d->Filtro(p, false);
  EXPECT_EQ(script.verify(), QString());
  d->Free();

  auto* f = zorda::ui::create<TF_EntryGrid5>(&app);
  f->MainTable->sql().setLines({QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE, DATA_CADASTRO FROM ZORDA.EXEMPLO_CLIENTE")});
  f->Show();
  for (const Caso& c : casos) {
    ScriptedMessages script2;
    script2.expectModal(QStringLiteral("TF_FiltroGlobal2"), [&](TForm&) {
      data::MemTable& crit = f->F_FiltroGlobal2->Q_Criterio;
      while (!crit.isEmpty())
        crit.deleteRecord();
      crit.appendRecord({QStringLiteral("E"), QStringLiteral("DATA_CADASTRO"), QStringLiteral("MAIOR IGUAL"),
                         QString::fromLatin1(c.texto), QString()});
      if (!*c.data)
        script2.expectMessage(TMsgDlgType::mtError, QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"));
      f->F_FiltroGlobal2->B_OK->Click();
    });
    f->B_Filtro->Click();
    EXPECT_EQ(script2.verify(), QString()) << c.texto;
    // A refused date leaves the statement as it was; an accepted one keeps the rows from that day on.
    const int esperadas = !*c.data ? 3 : QString::fromLatin1(c.data) == QLatin1String("01/01/2025") ? 0 : 1;
    EXPECT_EQ(f->MainTable->recordCount(), esperadas) << c.texto;
  }
  f->Free();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
