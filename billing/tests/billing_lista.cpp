// The load list: situations, situation boxes, periods, companies, selection and buttons.
#include "billingtest.h"

#include "platform/ui/component.h"

#include <QApplication>
#include <QHeaderView>

// All the loads are inserted first and the form is opened once, so one query result has to get
// every case right side by side. Rows come back as "load:situation".
TEST_F(BillingTest, SituationOfEachLoad) {
  const struct {
    int load;
    QStringList columns;
    std::vector<std::pair<QString, int>> orders;  // situation, category
    // Situation and second code of an invoice. Cases 105 and 106 differ just in the second
    // invoice, {"G", "P"} against {"R", "G"}, and that turns the expected load situation from F to
    // I.
    std::vector<std::pair<QString, QString>> invoices;  // invoice situation (one per billed order, in order)
    QString expected;  // "" = not listed
  } cases[] = {
      {101, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"}, {{"A", 1}}, {}, "A"},
      {102, {"CODIGO_MODALIDADE_FRETE=9", "NUMERO_LACRE='L2'"}, {{"A", 1}}, {}, "A"},
      {103, {"CODIGO_MODALIDADE_FRETE=0", "NUMERO_LACRE='L3'"}, {{"A", 1}}, {}, "P"},
      {104, {"USUARIO_LIBERACAO_FATURAMENTO='GERENTE'"}, {{"A", 1}}, {}, "A"},
      {105, {}, {{"F", 1}, {"F", 1}}, {{"I", "A"}, {"G", "P"}}, "F"},
      {106, {}, {{"F", 1}, {"F", 1}}, {{"I", "A"}, {"R", "G"}}, "I"},
      {107, {}, {{"F", 1}}, {}, "F"},
      {108, {}, {{"F", 2}}, {{"G", "P"}}, "I"},  // a category without fiscal validity counts 'G'
      {109, {"SITUACAO='C'", "PLACA_VEICULO='ABC1D23'"}, {{"A", 1}}, {}, ""},
      {110, {"TRANSBORDO_CARGA=1"}, {{"A", 1}}, {}, ""},
      {111, {}, {{"C", 1}}, {}, ""},  // only a cancelled order: no orders to count
      {113, {"SITUACAO=NULL", "PLACA_VEICULO='ABC1D23'"}, {{"A", 1}}, {}, ""},  // a load without a situation
  };
  // Running keys shared by the cases keep orders and invoices unique across loads. The orders end
  // at 1014, well below the 2000 used for load 112 further down.
  int pedSeq = 1000, notaSeq = 5000;
  for (const auto& c : cases) {
    QStringList cols;
    for (const QString& col : c.columns) cols << col;
    romaneio(c.load, 1, hoje, cols);
    size_t n = 0;
    for (const auto& [situacao, categoria] : c.orders) {
      pedido(++pedSeq, c.load, situacao, 10, categoria);
      // Invoices are matched to orders by position. An order beyond the end of the invoice list
      // stays without one, as in case 107, which expects F for a billed order that has no invoice.
      if (n < c.invoices.size()) {
        nota(++notaSeq, pedSeq, c.load, c.invoices[n].first, c.invoices[n].second);
        ++n;
      }
    }
  }
  // An order with nothing left to bill does not count.
  romaneio(112, 1, hoje, {"PLACA_VEICULO='ABC1D23'"});
  pedido(2000, 112, QStringLiteral("A"), 0);
  abre();
  situacoes(true, true, true, true);
  const QStringList rows = linhas();
  for (const auto& c : cases) {
    // The colon belongs to the key so that a load number cannot match as the prefix of a longer
    // one. For "101:A" the key "101:" is cut off and "A" is left to compare.
    const QString key = QString::number(c.load) + u':';
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const QString& r) { return r.startsWith(key); });
    // A load that is not found yields a null QString, which compares equal to the "" used in the
    // table for "not listed".
    EXPECT_EQ(it == rows.end() ? QString() : it->mid(key.size()), c.expected) << "load " << c.load;
  }
  // Load 112 has the same plate column as the listed loads, so what keeps it out is the zero on
  // its order. It needs its own check because it is not in the table.
  EXPECT_FALSE(rows.join(u',').contains(QStringLiteral("112:")));
}

// The child load 202 gets no row of its own, and its order and invoice are added to the master's
// figures: 1 order of 201 plus 1 of 202 gives 2, of which 1 is billed. The master stays at A
// because its own order is still open.
TEST_F(BillingTest, MasterLoadCarriesItsChildren) {
  romaneio(201, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"});
  romaneio(202, 1, hoje, {"SEQUENCIAL_ROMANEIO_MESTRE=201"});
  pedido(1, 201, QStringLiteral("A"));
  pedido(2, 202, QStringLiteral("F"));
  nota(1, 2, 202, QStringLiteral("I"));
  abre();
  situacoes(true, true, true, true);
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("201:A")});
  auto& q = form->Q_Romaneio;
  EXPECT_EQ(q.fieldByName(QStringLiteral("PEDIDOS")).asInteger(), 2);
  EXPECT_EQ(q.fieldByName(QStringLiteral("PEDIDOS_FATURADOS")).asInteger(), 1);
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOTAS_FISCAIS")).asInteger(), 1);
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOTAS_IMPRESSAS")).asInteger(), 1);
  EXPECT_EQ(q.fieldByName(QStringLiteral("RM")).asInteger(), 1);
}

// One load is built for each of the four situations, so each expected row can be traced to the box
// that lets it through. With no box ticked the list is empty rather than unfiltered.
TEST_F(BillingTest, SituationBoxesFilterTheList) {
  romaneio(1, 1, hoje);                                                                        // P
  romaneio(2, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"});   // A
  romaneio(3, 1, hoje);                                                                        // F
  romaneio(4, 1, hoje);                                                                        // I
  pedido(1, 1, QStringLiteral("A"));
  pedido(2, 2, QStringLiteral("A"));
  pedido(3, 3, QStringLiteral("F"));
  nota(3, 3, 3, QStringLiteral("G"), QStringLiteral("P"));
  pedido(4, 4, QStringLiteral("F"));
  nota(4, 4, 4, QStringLiteral("I"));
  abre();
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:P")});  // only "Pendentes" at first
  const struct {
    bool p, a, f, i;
    QStringList rows;  // order: DATA, then load descending
  } cases[] = {
      {false, false, false, false, {}},
      {false, true, false, false, {"2:A"}},
      {false, false, true, true, {"4:I", "3:F"}},
      {true, true, true, true, {"4:I", "3:F", "2:A", "1:P"}},
  };
  // The same form serves all the cases. Each call passes all four boxes, so nothing ticked by the
  // previous case carries over.
  for (const auto& c : cases) {
    situacoes(c.p, c.a, c.f, c.i);
    EXPECT_EQ(linhas(), c.rows);
  }
}

// The grid shows the loads by day, then by number, both ascending, whatever the hour of each load and
// the statement's order; its footer is shown.
TEST_F(BillingTest, GridShowsTheLoadsOfADayByNumberWithItsFooter) {
  // Neither the insertion order nor the hours agree with the load numbers. Sorting by the full
  // date and time would put 7 first and 3 last, while the expected order within the day is 3, 5,
  // 6, 7.
  const std::pair<int, const char*> cargas[] = {{6, "09:00"}, {3, "11:00"}, {7, "07:30"}, {5, "09:00"}};
  for (const auto& [seq, hora] : cargas) {
    romaneio(seq, 1, hoje);
    // The hour is written afterwards because romaneio is given a plain date. The literal day must
    // be the same day as hoje, otherwise these loads would no longer sort after load 9 inside the
    // range chosen below.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET DATA = TO_DATE('04/03/2024 %1', 'DD/MM/YYYY HH24:MI')"
                        " WHERE SEQUENCIAL_ROMANEIO = %2").arg(QString::fromLatin1(hora)).arg(seq));
    pedido(seq, seq, QStringLiteral("A"));
  }
  romaneio(9, 1, hoje.addDays(-1));  // yesterday's load comes first
  pedido(9, 9, QStringLiteral("A"));
  abre();
  // The range has to start a day early, since the period "Hoje" would leave load 9 out and the
  // ordering by day would go untested.
  escolhe(form->ComboPeriodo, QStringLiteral("Periodo Personalizado"));
  form->DataInicial->setDate(hoje.addDays(-1));
  form->DataFinal->setDate(hoje);
  form->b_executaClick(form);
  auto* grid = form->cxGrid1DBTableView1;
  QStringList mostradas;
  // The rows are read from the grid and not through linhas, because the two orders differ: the
  // statement lists the loads of a day in descending number, the grid in ascending number.
  for (int row = 0; row < grid->rowCount(); ++row)
    mostradas << grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toString();
  EXPECT_EQ(mostradas, (QStringList{"9", "3", "5", "6", "7"}));
  EXPECT_TRUE(grid->ShowFooter);
  // Pending layout events must run before the geometry is measured, or the sizes read below could
  // be those from before the layout settled.
  QApplication::processEvents();
  // At least one row height must remain between the bottom of the rows area and the inner bottom
  // edge of the grid. With rows of 20 pixels and a viewport ending at 200, the contents must reach
  // 220 or further.
  EXPECT_LE(grid->viewport()->geometry().bottom() + grid->verticalHeader()->defaultSectionSize(),
            grid->contentsRect().bottom()) << "a strip below the rows";
}

// Picking an entry of the period or company list refreshes the list, the entry already chosen included.
TEST_F(BillingTest, PickingTheSameEntryAgainRefreshesTheList) {
  romaneio(1, 1, hoje);
  pedido(1, 1, QStringLiteral("A"));
  abre();
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:P")});
  // Added behind the open form's back, so the new load can show up only if the pick below really
  // runs the query again. Load 3 does the same for the company list.
  romaneio(2, 1, hoje);
  pedido(2, 2, QStringLiteral("A"));
  escolhe(form->ComboPeriodo, QStringLiteral("Hoje"));
  EXPECT_EQ(linhas().size(), 2);
  romaneio(3, 1, hoje);
  pedido(3, 3, QStringLiteral("A"));
  // The current text is passed back in, which makes this a pick of the entry already chosen. The
  // count of 3 then proves the refresh.
  escolhe(form->combo_empresas, form->combo_empresas->Text());
  EXPECT_EQ(linhas().size(), 3);
}

// The reference day is an argument, so these cases depend on neither the clock nor any loads.
// Weeks start on Monday: 4 March 2024 is a Monday and 10 March the Sunday that closes the same
// week.
TEST_F(BillingTest, Periods) {
  const struct {
    const char* period;
    // Both ends are inclusive. The current week and month stop at the reference day, so 15 March
    // gives 1 to 15 March, while last week and last month run to their real end.
    QDate day, from, to;
  } cases[] = {
      {"Hoje", {2024, 3, 4}, {2024, 3, 4}, {2024, 3, 4}},
      {"Ontem", {2024, 3, 1}, {2024, 2, 29}, {2024, 2, 29}},
      {"Esta Semana", {2024, 3, 10}, {2024, 3, 4}, {2024, 3, 10}},
      {"Esta Semana", {2024, 3, 4}, {2024, 3, 4}, {2024, 3, 4}},
      {"Semana Passada", {2024, 3, 4}, {2024, 2, 26}, {2024, 3, 3}},
      {"Semana Passada", {2024, 3, 10}, {2024, 2, 26}, {2024, 3, 3}},
      {"Este Mês", {2024, 3, 15}, {2024, 3, 1}, {2024, 3, 15}},
      {"Mês Passado", {2024, 3, 1}, {2024, 2, 1}, {2024, 2, 29}},
      {"Mês Passado", {2023, 3, 1}, {2023, 2, 1}, {2023, 2, 28}},
      {"Mês Passado", {2024, 1, 31}, {2023, 12, 1}, {2023, 12, 31}},
  };
  for (const auto& c : cases) {
    // The period names contain accented letters, so they must be decoded as UTF-8 to match.
    // Latin-1 decoding would garble "Mês".
    const auto [from, to] = TF_Faturamento::periodo(QString::fromUtf8(c.period), c.day);
    EXPECT_EQ(from, c.from) << c.period << " " << c.day.toString().toStdString();
    EXPECT_EQ(to, c.to) << c.period << " " << c.day.toString().toStdString();
  }
}

// The loads sit on both sides of each limit: 31 January and 1 March must stay out, 1 and 29
// February must come in.
TEST_F(BillingTest, LastMonthOnTheFirstOfMarchOfALeapYear) {
  // Pinned before the form opens, because the form works out "last month" from the current date
  // and the expected dates below hold for this day alone.
  pinClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
  romaneio(1, 1, QDate(2024, 1, 31));
  romaneio(2, 1, QDate(2024, 2, 1));
  // Inserted directly to give the load a time of day. At 23:59:30 on the last day it would be lost
  // if the end of the period were compared as midnight of 29 February.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO)"
                      " VALUES (3, 1, TO_DATE('29/02/2024 23:59:30', 'DD/MM/YYYY HH24:MI:SS'), 'A')"));
  romaneio(4, 1, QDate(2024, 3, 1));
  for (int r = 1; r <= 4; ++r) pedido(r, r, QStringLiteral("A"));
  abre();
  // Setting the text is not a pick from the list, so the button click that follows is what applies
  // the period. It also fills the two date fields, which are checked at the end.
  form->ComboPeriodo->setText(QStringLiteral("Mês Passado"));
  form->b_executaClick(form);
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("2:P"), QStringLiteral("3:P")}));
  EXPECT_EQ(form->DataInicial->date(), QDate(2024, 2, 1));
  EXPECT_EQ(form->DataFinal->date(), QDate(2024, 2, 29));
}

TEST_F(BillingTest, CustomPeriodRefusesAnInvertedRange) {
  romaneio(1, 1, hoje);
  pedido(1, 1, QStringLiteral("A"));
  abre();
  // The query has to be open here, otherwise finding it closed after the refused range would prove
  // nothing.
  ASSERT_TRUE(form->Q_Romaneio.isActive());
  ScriptedMessages script;
  escolhe(form->ComboPeriodo, QStringLiteral("Periodo Personalizado"));
  EXPECT_FALSE(form->pnData->isHidden());
  form->DataInicial->setDate(QDate(2024, 3, 5));
  form->DataFinal->setDate(QDate(2024, 3, 4));
  // The expected warning is registered before the click that raises it, and verify() at the end
  // must return an empty string.
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Data inicial não pode ser maior que a final !"));
  // The refusal leaves by exception, and the query is closed by then, so rows of the former period
  // are not left on screen under dates they do not belong to.
  EXPECT_THROW(form->b_executaClick(form), zorda::ui::EAbort);
  EXPECT_FALSE(form->Q_Romaneio.isActive());
  // Moving just the start back makes the range 1 to 4 March. The same click then works, which
  // shows that the refusal leaves the form usable.
  form->DataInicial->setDate(QDate(2024, 3, 1));
  form->b_executaClick(form);
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:P")});
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(BillingTest, AllCompaniesOnlyThoseTheUserMaySee) {
  romaneio(1, 1, hoje);
  romaneio(2, 2, hoje);
  pedido(1, 1, QStringLiteral("A"));
  pedido(2, 2, QStringLiteral("A"));
  abre();
  EXPECT_EQ(form->CodigoEmpresaLista(), 1);  // the connection's company
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:P")});
  // Key 0 stands for the "<Todas>" entry. The close-up handler is called by hand because it does
  // the work that follows a choice by the user.
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  EXPECT_EQ(form->combo_empresas->Text(), QStringLiteral("<Todas>"));
  // "<Todas>" takes the connection's company's parameters; the list's first row without invoices then
  // becomes the working company.
  EXPECT_EQ(form->ramoAtividade(), QStringLiteral("FRIG"));
  // Both loads are of the same day, so the higher number comes first. That puts load 2 on the
  // first row, and its company 2 becomes the working company checked next.
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("2:P"), QStringLiteral("1:P")}));
  EXPECT_EQ(form->empresaTrabalho(), 2);
  // The list's refreshes keep the connection's company's parameters, never those of the key 0.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 7 WHERE CODIGO_EMPRESA = 1"));
  form->b_executaClick(form);
  // An assertion and not an expectation, because the field read below needs a row. The 7 was
  // written for company 1 alone while the working company is 2, so reading it shows whose
  // parameters were loaded.
  ASSERT_FALSE(form->Q_Parametros.isEmpty());
  EXPECT_EQ(form->Q_Parametros.fieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")).asInteger(), 7);
}

TEST_F(BillingTest, CompanyListNamesAndAllRow) {
  abre();
  QStringList items;
  for (int i = 0; i < form->combo_empresas->count(); ++i) items << form->combo_empresas->itemText(i);
  // The codes are padded to two digits, and the entry for all companies comes after the real ones.
  EXPECT_EQ(items, (QStringList{QStringLiteral("( 01) Empresa 1"), QStringLiteral("( 02) Empresa 2"),
                                QStringLiteral("( 03) Empresa 3"), QStringLiteral("<Todas>")}));
}

TEST_F(BillingTest, SelectionButtonsAndCount) {
  for (int r = 1; r <= 3; ++r) {
    romaneio(r, 1, hoje);
    pedido(r, r, QStringLiteral("A"));
  }
  abre();
  auto* grid = form->cxGrid1DBTableView1;
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(form->ContaRomaneiosSelecionados(), 0);
  // Ticked through the grid, the way a user does it: row 1 counting from zero, column 0 being the
  // tick box.
  grid->toggleCheck(1, 0);  // the user ticks the second row
  EXPECT_EQ(form->ContaRomaneiosSelecionados(), 1);
  EXPECT_TRUE(form->grava_romaneio);
  // The steps build on one another. One load is ticked at the start, so inverting gives 2 of 3,
  // then all are ticked, then none, and inverting none gives 3.
  const struct {
    TSpeedButton* button;
    int selected;
  } steps[] = {{form->b_InverterSelecao, 2}, {form->b_SelecionarTodos, 3}, {form->b_DesmarcarTodos, 0},
               {form->b_InverterSelecao, 3}};
  for (const auto& s : steps) {
    // The cursor is put on the middle record before each click, so a button that walks through the
    // rows without restoring the position would end up elsewhere and be noticed.
    form->Q_Romaneio.setRecNo(2);
    s.button->Click();
    EXPECT_EQ(form->ContaRomaneiosSelecionados(), s.selected) << s.button->objectName().toStdString();
    EXPECT_EQ(form->Q_Romaneio.recNo(), 2);  // the cursor stays
  }
  // A refresh starts every row unticked.
  form->b_executaClick(form);
  EXPECT_EQ(form->ContaRomaneiosSelecionados(), 0);
}

TEST_F(BillingTest, RefreshKeepsTheLoadAndListRefreshLocates) {
  for (int r = 1; r <= 3; ++r) {
    romaneio(r, 1, hoje);
    pedido(r, r, QStringLiteral("A"));
  }
  abre();
  // Load 2 is the second of three rows in either sort direction, so a refresh that simply stayed
  // on the first row would fail here.
  form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 2);
  form->b_executaClick(form);  // FRIG: back on the same load
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 2);
  // A load number moves the cursor to that load after the refresh, whereas 0 keeps the one in
  // focus. Load 3 is therefore still current after the second call.
  form->AtualizaListaRomaneios(3);
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 3);
  form->AtualizaListaRomaneios(0);  // the load focused before
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 3);
}

// The button needs three things together: activity FRIG, situation P and DISTRIBUIR 'C'. Load 1
// has them all, and each of the other loads lacks exactly one.
TEST_F(BillingTest, DistributeButtonFollowsTheFocusedLoad) {
  romaneio(1, 1, hoje, {"DISTRIBUIR='C'"});                                                              // FRIG, P
  romaneio(2, 1, hoje, {"DISTRIBUIR='C'", "PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L'"});  // FRIG, A
  romaneio(3, 1, hoje);                                                                                  // FRIG, P, no butcher
  romaneio(4, 3, hoje, {"DISTRIBUIR='C'"});                                                              // AGRI, P
  for (int r = 1; r <= 4; ++r) pedido(r, r, QStringLiteral("A"));
  abre();
  // Load 4 belongs to company 3 and load 2 is in situation A, so both the company filter and the
  // situation boxes must be opened up before the loads can be located.
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  situacoes(true, true, true, true);
  const struct {
    int load;
    bool visible;
  } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), c.load));
    // Called explicitly so that the buttons are brought up to date for the load just located
    // before they are checked.
    form->AtualizaBotoesRomaneio();
    EXPECT_EQ(!form->b_distribuir->isHidden(), c.visible) << "load " << c.load;
    EXPECT_EQ(form->b_faturar->Caption(), QStringLiteral("&Faturar"));
    EXPECT_TRUE(form->b_frete->isHidden());
  }
}

TEST_F(BillingTest, RowColoursFollowTheSituationBoxes) {
  romaneio(1, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"});
  romaneio(2, 1, hoje);
  pedido(1, 1, QStringLiteral("A"));
  pedido(2, 2, QStringLiteral("F"));
  nota(2, 2, 2, QStringLiteral("I"));
  abre();
  situacoes(true, true, true, true);
  EXPECT_EQ(form->corSituacao(QStringLiteral("A")), QColor(62, 158, 255));
  EXPECT_EQ(form->corSituacao(QStringLiteral("F")), QColor(0, 0, 128));
  EXPECT_EQ(form->corSituacao(QStringLiteral("I")), QColor(0, 128, 0));
  // An unknown situation falls back to black instead of failing.
  EXPECT_EQ(form->corSituacao(QStringLiteral("X")), QColor(Qt::black));
  auto* grid = form->cxGrid1DBTableView1;
  // Record numbers and grid rows are different counts, because the grid sorts the loads its own
  // way. The conversion is needed to know which row carries the highlight.
  const int current = grid->rowOfRecNo(form->Q_Romaneio.recNo());
  for (int row = 0; row < grid->rowCount(); ++row) {
    const TGridCell cell = grid->cellStyle(row, 1);
    // The highlight of the current row takes precedence over the situation colour, so that row is
    // checked against fixed colours and the others against their situation.
    if (row == current) {
      EXPECT_EQ(cell.TextColor, QColor(Qt::white));
      EXPECT_EQ(cell.Background, QColor(10, 36, 106));
    } else {
      EXPECT_EQ(cell.TextColor, form->corSituacao(grid->rowValue(row, QStringLiteral("TIPO_ROMANEIO")).toString()));
    }
  }
}

// The space in the mask depends on a known state code. An empty code, an unknown one and the
// lower-case "mt" all get the mask without it, so the comparison is case-sensitive.
TEST_F(BillingTest, PlateMask) {
  abre();
  const struct {
    const char* uf;
    const char* mask;
  } cases[] = {{"MT", "lll 9a99"}, {"SP", "lll 9a99"}, {"TO", "lll 9a99"}, {"", "lll9a99"}, {"XX", "lll9a99"}, {"mt", "lll9a99"}};
  for (const auto& c : cases)
    EXPECT_EQ(form->MascaraPlaca(QString::fromLatin1(c.uf)), QString::fromLatin1(c.mask)) << c.uf;
}

TEST_F(BillingTest, AutomaticSearchWaitsForTheTimer) {
  // The parameter is set before the form opens, since it decides whether opening runs the query at
  // once or leaves that to the timer.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1"));
  romaneio(1, 1, hoje);
  pedido(1, 1, QStringLiteral("A"));
  abre();
  EXPECT_FALSE(form->Q_Romaneio.isActive());
  EXPECT_TRUE(form->Timer1->Enabled());
  // The tick is fired directly, so the test does not have to wait for the interval to pass.
  form->Timer1->tick();  // FRIG: the tick refreshes
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:P")});
}

// The two loads start out alike, and a returned invoice then takes load 1 off the list as a whole.
// Its other order, still open, does not bring it back.
TEST_F(BillingTest, LoadsWithAReturnedInvoiceAreLeftOut) {
  romaneio(1, 1, hoje);
  romaneio(2, 1, hoje);
  for (int r = 1; r <= 2; ++r) {
    pedido(r, r, QStringLiteral("F"));
    nota(r, r, r, QStringLiteral("I"));
  }
  pedido(3, 1, QStringLiteral("A"));  // the returned invoice is of one order only
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 1)"));
  abre();
  situacoes(true, true, true, true);
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("2:I")});
}

TEST_F(BillingTest, RedeliveryOrdersCountTheirDeliveriesOnTheLoad) {
  romaneio(1, 1, hoje);
  pedido(1, 1, QStringLiteral("F"));
  nota(1, 1, 1, QStringLiteral("I"));  // billed and authorised on its first load
  // Without this flag the billed order and its invoice would make the load I. With it, the order
  // counts through its delivery records on the load instead.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = 1"));
  abre();
  situacoes(true, true, true, true);
  auto& q = form->Q_Romaneio;
  // Not yet delivered on this load: nothing billed, no invoice.
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:P")});
  EXPECT_EQ(q.fieldByName(QStringLiteral("PEDIDOS_FATURADOS")).asInteger(), 0);
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOTAS_FISCAIS")).asInteger(), 0);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, SEQUENCIAL_PEDIDO,"
                      " SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (1, 1, 1, 'F')"));
  // This record belongs to load 99. If deliveries were counted by order alone, the figures below
  // would be 2 instead of 1.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, SEQUENCIAL_PEDIDO,"
                      " SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (2, 1, 99, 'F')"));  // another load's delivery
  form->b_executaClick(form);
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:I")});
  EXPECT_EQ(q.fieldByName(QStringLiteral("PEDIDOS_FATURADOS")).asInteger(), 1);
  EXPECT_EQ(q.fieldByName(QStringLiteral("NOTAS_FISCAIS")).asInteger(), 1);
}

TEST_F(BillingTest, FreightBillCountsAndMultiCteSituation) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, GERA_CTE) VALUES (1, 'Tr', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, GERA_CTE) VALUES (2, 'Tr2', 0)"));
  romaneio(1, 1, hoje, {"SEQUENCIAL_TRANSPORTADORA=1"});
  romaneio(2, 1, hoje, {"SEQUENCIAL_TRANSPORTADORA=2"});
  romaneio(3, 1, hoje, {"SEQUENCIAL_TRANSPORTADORA=1"});
  // Orders and invoices share numbers derived from the load: load 1 has 10 and 11, load 2 has 20
  // and 21. The CT-e rows below refer to these invoice numbers.
  for (int r = 1; r <= 3; ++r) {
    pedido(r * 10, r, QStringLiteral("F"));
    nota(r * 10, r * 10, r, QStringLiteral("I"));
    pedido(r * 10 + 1, r, QStringLiteral("F"));
    nota(r * 10 + 1, r * 10 + 1, r, QStringLiteral("I"));
  }
  // CT-e of the loads' invoices: two of load 1 (one authorised), one of load 2.
  const struct {
    int id, nota;
    const char* situacao;
  } ctes[] = {{1, 10, "A"}, {2, 11, "C"}, {3, 20, "A"}};
  for (const auto& c : ctes)
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, SITUACAO, SEQUENCIAL_NOTA_SAIDA) VALUES (%1, '%2', %3)")
             .arg(c.id).arg(QLatin1String(c.situacao)).arg(c.nota));
  // Freight-platform items: load 1 both integrated, two with a CT-e key (one authorised); load 2 one
  // integrated, one not; load 3 none.
  const struct {
    int id, load, integrado;
    const char* chave;
    const char* situacao;
  } itens[] = {{1, 1, 1, "K1", "A"}, {2, 1, 1, "K2", "P"}, {3, 2, 1, "K3", "A"}, {4, 2, 0, nullptr, nullptr}};
  // Values are bound and not written into the text, so that a missing key or situation reaches the
  // database as a real NULL.
  for (const auto& i : itens)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, INTEGRADO,"
                        " CTE_CHAVE_ACESSO, CTE_SITUACAO) VALUES (:i, :r, :g, :k, :s)"),
         {{QStringLiteral("i"), i.id}, {QStringLiteral("r"), i.load}, {QStringLiteral("g"), i.integrado},
          {QStringLiteral("k"), i.chave ? QVariant(QString::fromLatin1(i.chave)) : QVariant()},
          {QStringLiteral("s"), i.situacao ? QVariant(QString::fromLatin1(i.situacao)) : QVariant()}});
  abre();
  situacoes(true, true, true, true);
  const auto valores = [this](int load) {
    auto& q = form->Q_Romaneio;
    // An expectation is used because a fatal assertion is not allowed in a function that returns a
    // value.
    EXPECT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), load));
    return QStringLiteral("%1/%2 %3")
        .arg(q.fieldByName(QStringLiteral("QTD_CTE")).asInteger())
        .arg(q.fieldByName(QStringLiteral("QTD_CTE_AUTORIZADOS")).asInteger())
        .arg(q.fieldByName(QStringLiteral("SITUACAO_MULTI_CTE")).asString());
  };
  // Without the platform: the carrier's CT-e through the invoices, none for a carrier without CT-e.
  EXPECT_EQ(valores(1), QStringLiteral("2/1 Integrado"));
  // CT-e 3 exists for invoice 20, but carrier 2 has GERA_CTE 0, so it is not counted. The
  // situation is Pendente because one of the two platform items is not integrated.
  EXPECT_EQ(valores(2), QStringLiteral("0/0 Pendente"));
  EXPECT_EQ(valores(3), QStringLiteral("0/0 Pendente"));  // nothing sent to the platform
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1 WHERE CODIGO_EMPRESA = 1"));
  form->combo_empresasCloseUp(form);  // choosing the company again rereads its parameters and refreshes
  EXPECT_EQ(valores(1), QStringLiteral("2/1 Integrado"));
  // The source of the counts has changed from the invoices to the platform items. Item 3 has a key
  // and is authorised, giving 1/1, and item 4 has no key and is not integrated, which keeps the
  // load at Pendente.
  EXPECT_EQ(valores(2), QStringLiteral("1/1 Pendente"));
  EXPECT_EQ(valores(3), QStringLiteral("0/0 Pendente"));
  for (const TColumn& c : form->cxGrid1DBTableView1->Columns)
    if (c.FieldName == QLatin1String("SITUACAO_MULTI_CTE")) {
      EXPECT_TRUE(c.Visible);  // "Multi CTe" shown with the platform switched on
    }
}

TEST_F(BillingTest, MonitoringTextByIntegrationLayout) {
  romaneio(1, 1, hoje);
  pedido(1, 1, QStringLiteral("A"));
  abre();
  const struct {
    const char* layout;
    const char* status;  // nullptr: empty
    const char* texto;   // nullptr: empty
  } cases[] = {
      {"P", "0", "Pendente"}, {"P", "1", "Carregamento Confirmado"}, {"P", "2", "Viagem em Liberacao"},
      {"P", "3", "Viagem Liberada"}, {"P", "9", "Pendente"}, {"P", nullptr, "Pendente"},
      {"T", "0", "Pendente"}, {"T", "1", "Agendada"}, {"T", "2", "Efetivada"}, {"T", "3", "Cancelada"},
      {"A", "0", "Pendente de envio"}, {"A", "1", "SMP inserida com sucesso"}, {"A", "7", "SMP em processamento"},
      {"A", "2", "Pendente de envio"}, {"R", "1", nullptr}, {nullptr, "1", nullptr},
  };
  // The text depends on both the company's layout and the load's status, so both are rewritten and
  // the list refreshed for each pair. Layouts P, T and A have their own texts with a pending one
  // as fallback, while R and an empty layout give an empty text.
  for (const auto& c : cases) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = :l WHERE CODIGO_EMPRESA = 1"),
         {{QStringLiteral("l"), c.layout ? QVariant(QString::fromLatin1(c.layout)) : QVariant()}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = :s WHERE SEQUENCIAL_ROMANEIO = 1"),
         {{QStringLiteral("s"), c.status ? QVariant(QString::fromLatin1(c.status)) : QVariant()}});
    form->b_executaClick(form);
    EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("MONITORAMENTO")).asString(),
              c.texto ? QString::fromUtf8(c.texto) : QString())
        << (c.layout ? c.layout : "-") << " " << (c.status ? c.status : "-");
  }
}

TEST_F(BillingTest, MonitoringSentThroughTheTripService) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_INTEGRACAO = 'X' WHERE CODIGO_EMPRESA = 1"));
  romaneio(1, 1, hoje, {"ID_INTEGRACAO_RAVEX='R1'", "ID_VIAGEM_MONITORAMENTO='V1'"});
  pedido(1, 1, QStringLiteral("F"));
  // This order gets no invoice, yet it still needs an id of its own before the load counts as
  // sent.
  pedido(2, 1, QStringLiteral("F"));
  nota(1, 1, 1, QStringLiteral("I"));
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL) VALUES (1, 1)"));
  abre();
  situacoes(true, true, true, true);
  // Each step fills one missing id; the load counts as sent only at the end.
  const char* steps[] = {
      "UPDATE ZORDA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = 'P1' WHERE SEQUENCIAL_PEDIDO = 1",
      "UPDATE ZORDA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = 'E2' WHERE SEQUENCIAL_PEDIDO = 2",  // either id will do
      "UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = 'N1' WHERE ID_NOTA_FISCAL = 1",
      "UPDATE ZORDA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = 'I1' WHERE ID_ITEM_NOTA = 1",
  };
  // The check comes before the step is applied, so the first pass sees no step done and the fourth
  // sees three. The effect of the last one is checked after the loop.
  for (const char* step : steps) {
    form->b_executaClick(form);
    EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("MONITORAMENTO")).asString(), QStringLiteral("Pendente")) << step;
    exec(QString::fromLatin1(step));
  }
  form->b_executaClick(form);
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("MONITORAMENTO")).asString(), QStringLiteral("Enviada"));
  // Taking away the load's own id is enough to go back to Pendente, although the orders, the
  // invoice and its item keep theirs.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = 1"));
  form->b_executaClick(form);
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("MONITORAMENTO")).asString(), QStringLiteral("Pendente"));
}

TEST_F(BillingTest, RowNamesFreightTotalAndGridColumns) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, DESCRICAO) VALUES (7, 'Norte')"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (5, 'Motorista Cinco')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, DESCRICAO, CAPACIDADE_CARGA)"
                      " VALUES (3, 'ABC1D23', 'Truck', 12)"));
  // The keys 7, 5 and 3 point to the rows inserted just above, from which the list takes the names
  // it shows.
  romaneio(1, 1, hoje, {"SEQUENCIAL_REGIAO_VENDA=7", "CODIGO_MOTORISTA=5", "CODIGO_VEICULO=3", "VALOR_FRETE=2.5"});
  pedido(1, 1, QStringLiteral("A"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DESPESA_ADICIONAL = 4 WHERE SEQUENCIAL_PEDIDO = 1"));
  abre();
  auto& q = form->Q_Romaneio;
  EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO_REGIAO_VENDA")).asString(), QStringLiteral("Norte"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("MOTORISTA_NOME")).asString(), QStringLiteral("Motorista Cinco"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).asString(), QStringLiteral("ABC1D23 - Truck"));
  // The freight value is multiplied by the vehicle's capacity and the order's additional expense
  // is added: 2.5 * 12 + 4 = 34.
  EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("TOTAL_FRETE_ROMANEIO")).asFloat(), 2.5 * 12 + 4);
  QStringList shown;
  for (const TColumn& c : form->cxGrid1DBTableView1->Columns)
    if (c.Visible) shown << c.Title;
  // Titles are compared exactly and in column order, including the single space of the first one
  // and the trailing space in "CTes ". "Multi CTe" is absent because the platform is not switched
  // on here.
  EXPECT_EQ(shown, (QStringList{" ", "Romaneio", "Rom. Mestre", "Transbordo", "Placa", "Data", "Data Faturamento",
                                "Pedido", "Notas Fiscais", "Notas Autorizadas", "CTes ", "CTes Autorizados", "Boletos",
                                "Duplicatas", "Região de Venda", "Observações", "Transportadora", "Razão Social",
                                "MDFe Automático"}));
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, and it has to outlive the tests,
  // so it is built first and lives until main returns.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, which is how a test runner learns of a failure.
  return RUN_ALL_TESTS();
}
