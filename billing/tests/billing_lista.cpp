// The load list: situations, situation boxes, periods, companies, selection and buttons.
#include "billingtest.h"

#include "platform/ui/component.h"

#include <QApplication>

TEST_F(BillingTest, SituationOfEachLoad) {
  const struct {
    int load;
    QStringList columns;
    std::vector<std::pair<QString, int>> orders;  // situation, category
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
  };
  int pedSeq = 1000, notaSeq = 5000;
  for (const auto& c : cases) {
    QStringList cols;
    for (const QString& col : c.columns) cols << col;
    romaneio(c.load, 1, hoje, cols);
    size_t n = 0;
    for (const auto& [situacao, categoria] : c.orders) {
      pedido(++pedSeq, c.load, situacao, 10, categoria);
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
    const QString key = QString::number(c.load) + u':';
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const QString& r) { return r.startsWith(key); });
    EXPECT_EQ(it == rows.end() ? QString() : it->mid(key.size()), c.expected) << "load " << c.load;
  }
  EXPECT_FALSE(rows.join(u',').contains(QStringLiteral("112:")));
}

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
  for (const auto& c : cases) {
    situacoes(c.p, c.a, c.f, c.i);
    EXPECT_EQ(linhas(), c.rows);
  }
}

TEST_F(BillingTest, Periods) {
  const struct {
    const char* period;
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
    const auto [from, to] = TF_Faturamento::periodo(QString::fromUtf8(c.period), c.day);
    EXPECT_EQ(from, c.from) << c.period << " " << c.day.toString().toStdString();
    EXPECT_EQ(to, c.to) << c.period << " " << c.day.toString().toStdString();
  }
}

TEST_F(BillingTest, LastMonthOnTheFirstOfMarchOfALeapYear) {
  pinClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
  romaneio(1, 1, QDate(2024, 1, 31));
  romaneio(2, 1, QDate(2024, 2, 1));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA)"
                      " VALUES (3, 1, TO_DATE('29/02/2024 23:59:30', 'DD/MM/YYYY HH24:MI:SS'))"));
  romaneio(4, 1, QDate(2024, 3, 1));
  for (int r = 1; r <= 4; ++r) pedido(r, r, QStringLiteral("A"));
  abre();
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
  ASSERT_TRUE(form->Q_Romaneio.isActive());
  ScriptedMessages script;
  form->ComboPeriodo->setText(QStringLiteral("Periodo Personalizado"));
  EXPECT_FALSE(form->pnData->isHidden());
  form->DataInicial->setDate(QDate(2024, 3, 5));
  form->DataFinal->setDate(QDate(2024, 3, 4));
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Data inicial não pode ser maior que a final !"));
  EXPECT_THROW(form->b_executaClick(form), zorda::ui::EAbort);
  EXPECT_FALSE(form->Q_Romaneio.isActive());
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
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  EXPECT_EQ(form->combo_empresas->Text(), QStringLiteral("<Todas>"));
  // "<Todas>" takes the connection's company's parameters; the list's first row without invoices then
  // becomes the working company.
  EXPECT_EQ(form->ramoAtividade(), QStringLiteral("FRIG"));
  EXPECT_EQ(linhas(), (QStringList{QStringLiteral("2:P"), QStringLiteral("1:P")}));
  EXPECT_EQ(form->empresaTrabalho(), 2);
}

TEST_F(BillingTest, CompanyListNamesAndAllRow) {
  abre();
  QStringList items;
  for (int i = 0; i < form->combo_empresas->count(); ++i) items << form->combo_empresas->itemText(i);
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
  grid->toggleCheck(1, 0);  // the user ticks the second row
  EXPECT_EQ(form->ContaRomaneiosSelecionados(), 1);
  EXPECT_TRUE(form->grava_romaneio);
  const struct {
    TSpeedButton* button;
    int selected;
  } steps[] = {{form->b_InverterSelecao, 2}, {form->b_SelecionarTodos, 3}, {form->b_DesmarcarTodos, 0},
               {form->b_InverterSelecao, 3}};
  for (const auto& s : steps) {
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
  form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 2);
  form->b_executaClick(form);  // FRIG: back on the same load
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 2);
  form->AtualizaListaRomaneios(3);
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 3);
  form->AtualizaListaRomaneios(0);  // the load focused before
  EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger(), 3);
}

TEST_F(BillingTest, DistributeButtonFollowsTheFocusedLoad) {
  romaneio(1, 1, hoje, {"DISTRIBUIR='C'"});                                                              // FRIG, P
  romaneio(2, 1, hoje, {"DISTRIBUIR='C'", "PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L'"});  // FRIG, A
  romaneio(3, 1, hoje);                                                                                  // FRIG, P, no butcher
  romaneio(4, 3, hoje, {"DISTRIBUIR='C'"});                                                              // AGRI, P
  for (int r = 1; r <= 4; ++r) pedido(r, r, QStringLiteral("A"));
  abre();
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  situacoes(true, true, true, true);
  const struct {
    int load;
    bool visible;
  } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), c.load));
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
  EXPECT_EQ(form->corSituacao(QStringLiteral("X")), QColor(Qt::black));
  auto* grid = form->cxGrid1DBTableView1;
  const int current = grid->rowOfRecNo(form->Q_Romaneio.recNo());
  for (int row = 0; row < grid->rowCount(); ++row) {
    const TGridCell cell = grid->cellStyle(row, 1);
    if (row == current) {
      EXPECT_EQ(cell.TextColor, QColor(Qt::white));
      EXPECT_EQ(cell.Background, QColor(10, 36, 106));
    } else {
      EXPECT_EQ(cell.TextColor, form->corSituacao(grid->rowValue(row, QStringLiteral("TIPO_ROMANEIO")).toString()));
    }
  }
}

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
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1"));
  romaneio(1, 1, hoje);
  pedido(1, 1, QStringLiteral("A"));
  abre();
  EXPECT_FALSE(form->Q_Romaneio.isActive());
  EXPECT_TRUE(form->Timer1->Enabled());
  form->Timer1->tick();  // FRIG: the tick refreshes
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:P")});
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
