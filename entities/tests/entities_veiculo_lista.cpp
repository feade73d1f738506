// The hired carriers' vehicle list: what it shows before and after Localiza, the filter lookups and
// their labels, the editor openings, the delete guard and delete, the spreadsheet export.

#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/tests/entitiestest.h"
#include "entities/vehicles/U_VeiculoTransportadoraDetalhe.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>

namespace {

// Each of the four vehicles has its part in the tests: 101 keeps veiculo()'s defaults (owner 1,
// active), 102 and 103 belong to owner 3, 103 is inactive as well, and 201 carries an ID_BEM. The
// link row has 101 as its CODIGO_EQUIPAMENTO, so 101 is the vehicle whose deletion is refused,
// while 103 has no links and can go.
class Lista : public VeiculoTest {
 protected:
  // The base runs first because it inserts owners 1 and 3 and the registry rows that these
  // vehicles refer to.
  void SetUp() override {
    VeiculoTest::SetUp();
    veiculo(101, QStringLiteral("QBA1C23"));
    veiculo(102, QStringLiteral("QBA9Z11"), {QStringLiteral("CODIGO_PROPRIETARIO=3")});
    veiculo(103, QStringLiteral("RTM4E56"), {QStringLiteral("CODIGO_PROPRIETARIO=3"), QStringLiteral("ATIVO_INATIVO='I'")});
    veiculo(201, QStringLiteral("QBF2J34"), {QStringLiteral("ID_BEM=1")});  // a fixed asset of the company
    exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO_VINCULADO (ID_EQUIPAMENTO_VINCULADO, CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_VINCULADO)"
         " VALUES (1, 101, 102)");
  }
};

// Runs the external unzip program with -p, which writes the member to standard output instead of
// to disk. Nothing is reported if the program can't run: the result is then empty and the caller's
// searches for expected texts fail.
QString unzip(const QString& file, const QString& member) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, member});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST_F(Lista, EveryHiredVehicleBeforeTheFirstLocalizaThenTheFilters) {
  abre();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro de Veículo de Terceiros"));
  EXPECT_EQ(codigos(), (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}));
  EXPECT_EQ(form->lblPlaca->Caption(), QStringLiteral("<Todos>"));
  EXPECT_EQ(form->lblProprietario->Caption(), QStringLiteral("<Todos>"));
  // A zero leaves that filter open, and two filled filters must both match: 101 belongs to owner
  // 1, so 101 together with owner 3 gives no row.
  const struct {
    double veiculo, proprietario;
    QStringList linhas;
  } cases[] = {
      {0, 0, {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")}},
      {102, 0, {QStringLiteral("102")}},
      {0, 3, {QStringLiteral("102"), QStringLiteral("103")}},
      {101, 3, {}},
      {201, 0, {}},  // the company's own vehicle is never listed
  };
  for (const auto& c : cases) {
    form->edtPlaca->setValue(c.veiculo);
    form->edtProprietario->setValue(c.proprietario);
    form->B_Localiza->Click();
    EXPECT_EQ(codigos(), c.linhas) << c.veiculo << " " << c.proprietario;
  }
  // The grid's columns and the list's display formats.
  QStringList titulos;
  for (int i = 0; i < form->grdCadVeiculoDBTableView1->columnCount(); ++i)
    titulos << form->grdCadVeiculoDBTableView1->column(i)->Title;
  EXPECT_EQ(titulos.join(u'|'), QStringLiteral("Código|Placa|Objeto Custo|Grupo|Denominação|Marca|Modelo|Tipo Frota|Proprietário|Cor"));
  // The last case left the list empty, so it is narrowed to vehicle 101 again, which makes row 0
  // known for the checks below.
  form->edtPlaca->setValue(101);
  form->edtProprietario->setValue(0);
  form->B_Localiza->Click();
  // Columns count from 0, so 8 is Proprietário, the ninth title in the list above.
  EXPECT_EQ(form->grdCadVeiculoDBTableView1->rowText(0, 8), QStringLiteral("Transportes Sul Ltda"));
  // veiculo() stores 9350.5; the display format adds the thousands point, the decimal comma and a
  // fixed three decimals.
  EXPECT_EQ(form->MainTable->fieldByName(QStringLiteral("TARA_KG")).displayText(), QStringLiteral("9.350,500"));
  EXPECT_TRUE(form->B_Filtro->isHidden());
  EXPECT_TRUE(form->B_Print->isHidden());
}

TEST_F(Lista, ExitLabelsOfTheTwoFilters) {
  veiculo(104, QStringLiteral("SBX2F45"), {QStringLiteral("CODIGO_PROPRIETARIO=2")});
  abre();
  // The message type matters only in rows that have a message; the others carry mtWarning as a
  // filler. For owner 2, whose entity has ATIVA=0, the error is shown and yet the label still
  // receives the name.
  const struct {
    bool proprietarioFiltro;
    double valor;
    const char* rotulo;
    TMsgDlgType tipo;
    const char* mensagem;  // nullptr: none
  } cases[] = {
      {false, 0, "<Todos>", TMsgDlgType::mtWarning, nullptr},
      {false, 101, "QBA1C23", TMsgDlgType::mtWarning, nullptr},
      {false, 999, "<Todos>", TMsgDlgType::mtWarning, "Veículo inválido ou não Cadastrado."},
      {true, 0, "<Todos>", TMsgDlgType::mtWarning, nullptr},
      {true, 3, "Rogério Prado", TMsgDlgType::mtWarning, nullptr},
      {true, 999, "<Todos>", TMsgDlgType::mtWarning, "Proprietário inválido ou não cadastrado."},
      {true, 2, "Transportes Norte Ltda", TMsgDlgType::mtError,
       "Atenção! Esse Proprietário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const auto& c : cases) {
    // A new script for each case keeps the messages expected in one case out of the next.
    ScriptedMessages script;
    if (c.mensagem)
      script.expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
    zorda::framework::TNumEdit* edit = c.proprietarioFiltro ? form->edtProprietario : form->edtPlaca;
    TLabel* rotulo = c.proprietarioFiltro ? form->lblProprietario : form->lblPlaca;
    rotulo->setCaption(QStringLiteral("antes"));
    edit->setValue(c.valor);
    // The value is set from code and the exit handler is then called directly, so the case doesn't
    // depend on moving the keyboard focus.
    dispatchEvent(edit, [&] { edit->OnExit(edit); });
    EXPECT_EQ(rotulo->Caption(), QString::fromUtf8(c.rotulo)) << c.valor;
    EXPECT_EQ(script.verify(), QString()) << c.valor;
  }
}

TEST_F(Lista, LookupsReturnTheCodeAndRunTheExit) {
  abre();
  {
    ScriptedMessages script;
    // The modal step is queued before the key press because the lookup runs inside it: the
    // callback works the dialog while it is open, and the checks after the press see the values it
    // returned.
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal5.get();
      EXPECT_EQ(p.Query.recordCount(), 3);  // the active vehicles: 101, 102 and the fixed asset 201
      p.Word_Search->setText(QStringLiteral("QBA9"));
      p.B_Localiza->Click();  // one row: the dialog closes with it
    });
    QTest::keyClick(form->edtPlaca, Qt::Key_F3);  // F3 in the edit is the button
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(form->edtPlaca->Value(), 102);
    EXPECT_EQ(form->lblPlaca->Caption(), QStringLiteral("QBA9Z11"));
  }
  {
    // The blocks share one form and build on each other, so their order matters: the plate filter
    // still holds 102 from the block above.
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal5.get();
      EXPECT_EQ(p.ComboBox2->Text(), QStringLiteral("Contendo"));
      // The lower-case word has to find "Rogério Prado", so this covers a match inside the name
      // that ignores case.
      p.Word_Search->setText(QStringLiteral("prado"));
      p.B_Localiza->Click();
    });
    form->btnProprietario->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(form->edtProprietario->Value(), 3);
    EXPECT_EQ(form->lblProprietario->Caption(), QStringLiteral("Rogério Prado"));
    form->B_Localiza->Click();
    // Owner 3 alone would list 102 and 103; the plate filter kept from the first lookup leaves
    // just 102.
    EXPECT_EQ(codigos(), QStringList{QStringLiteral("102")});
  }
  {
    ScriptedMessages script;  // cancelled: the filter stays
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) { zorda::framework::F_PesquisaGlobal5->B_Cancela->Click(); });
    form->btnVeiculo->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(form->edtPlaca->Value(), 102);
  }
}

TEST_F(Lista, NovoAlteraAndTheDoubleClickOpenTheEditor) {
  abre();
  ScriptedMessages script;
  QStringList vistos;
  const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
  // Plays the user in all three openings: notes the caption with the code of the table's current
  // row, checks that it is the shared editor, and leaves by B_Sair. The question this raises is
  // answered by the mrNo queued after the modal.
  const auto anota = [&](TForm& f) {
    auto& e = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
    vistos << QStringLiteral("%1 %2").arg(e.Caption(), form->MainTable->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asString());
    EXPECT_EQ(&e, F_VeiculoTransportadoraDetalhe.get()) << "one editor, made with the list";
    e.B_Sair->Click();
  };
  // Showing runs the denomination's exit, which gives the vehicle its wheel type: closing asks.
  script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), anota).expectMessage(pergunta, mrNo);
  // An assertion, since the editor opens on the current row and a failed locate would make the
  // rest of the test look at another vehicle.
  ASSERT_TRUE(form->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 102));
  dispatchEvent(form->B_Altera, [&] { form->B_Altera->Click(); });
  // Showing runs the denomination's exit, which gives the vehicle its wheel type: closing asks.
  script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), anota).expectMessage(pergunta, mrNo);
  ASSERT_TRUE(form->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 103));
  dispatchEvent(form->grdCadVeiculoDBTableView1, [&] { form->grdCadVeiculoDBTableView1->OnDblClick(form->grdCadVeiculoDBTableView1); });
  // Showing runs the denomination's exit, which gives the vehicle its wheel type: closing asks.
  script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), anota).expectMessage(pergunta, mrNo);
  dispatchEvent(form->B_Novo, [&] { form->B_Novo->Click(); });
  EXPECT_EQ(script.verify(), QString());
  const QString titulo = QStringLiteral("Detalhes Cadastro de Veículo de Terceiros");
  // Asserted before the indexing below, because a missed opening would leave fewer than three
  // entries.
  ASSERT_EQ(vistos.size(), 3);
  EXPECT_EQ(vistos[0], titulo + QStringLiteral(" 102"));
  EXPECT_EQ(vistos[1], titulo + QStringLiteral(" 103"));
  // Only the first digit of the new code is checked, so the test doesn't fix the exact number
  // given.
  EXPECT_TRUE(vistos[2].startsWith(titulo + QStringLiteral(" 1"))) << vistos[2].toStdString();  // the new vehicle's code
  EXPECT_EQ(form->MainTable->state(), zorda::data::DataSetState::Browse);
  // Still the four vehicles from SetUp: answering no discarded the new one.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO")), QStringLiteral("4"));
}

TEST_F(Lista, DeleteGuardThenDeleteWithoutLinks) {
  abre();
  ScriptedMessages script;
  // Vehicle 101 has the link row from SetUp, so the guard's warning is the one message expected
  // and no delete question may follow it.
  script.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("Este Veículo possui equipamentos vinculados, faça a exclusão dos vínculos e tente novamente!"));
  ASSERT_TRUE(form->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 101));
  form->B_Exclui->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")), QStringLiteral("1"));

  // Without links: the editor base's question, then the row is gone for everyone.
  ASSERT_TRUE(form->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 103));
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrNo);
  form->B_Exclui->Click();
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 103")), QStringLiteral("1"));
  // No new locate is needed: after the refusal 103 is still the current row, so the second click
  // acts on the same vehicle.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  form->B_Exclui->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 103")), QStringLiteral("0"));
  EXPECT_EQ(codigos(), (QStringList{QStringLiteral("101"), QStringLiteral("102")}));
}

TEST_F(Lista, ExportWritesTheGridAsXlsx) {
  abre();
  QTemporaryDir pasta;
  const QString escolhido = pasta.filePath(QStringLiteral("veiculos.xls"));
  ScriptedMessages script;
  // The scripted file choice comes first and the closing message second, the order in which the
  // export shows them.
  script.expectFile(QStringList{escolhido}).expectMessage(QStringLiteral("Exportação do grid concluída."));
  form->btnExportaExcel->Click();
  EXPECT_EQ(script.verify(), QString());
  const QString escrito = pasta.filePath(QStringLiteral("veiculos.xlsx"));  // an .xls choice is written as .xlsx
  ASSERT_TRUE(QFile::exists(escrito));
  // An .xlsx file is a zip archive, and this member holds the text of its cells apart from their
  // positions. The search therefore proves that a title or value was exported, not in which cell
  // it stands.
  const QString textos = unzip(escrito, QStringLiteral("xl/sharedStrings.xml"));
  for (const char* t : {"Código", "Placa", "Objeto Custo", "Tipo Frota", "Proprietário", "Cor", "QBA1C23", "QBA9Z11",
                        "RTM4E56", "Transportes Sul Ltda", "Rogério Prado", "Frota terceirizada"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
  // The plate of 201, the fixed asset, which the list leaves out and the export must leave out
  // too.
  EXPECT_FALSE(textos.contains(QStringLiteral("QBF2J34")));

  // An empty list exports nothing and asks nothing.
  form->edtPlaca->setValue(999);
  form->B_Localiza->Click();
  // A script without expectations: neither a file choice nor a message is announced to it.
  ScriptedMessages nada;
  form->btnExportaExcel->Click();
  EXPECT_EQ(nada.verify(), QString());
}

// The vehicle editor's driver buttons: altering needs a driver; registering a new one opens the entity
// master on a new entity, and closing it without a third party leaves the vehicle without driver.
TEST_F(Lista, DriverButtonsThroughTheEntityList) {
  abre();
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É Necessário Informar um Motorista!"));
  // veiculo() sets no CODIGO_FUNCIONARIO, so the current vehicle has no driver to alter. The call
  // warns and leaves through EAbort, and the next check shows that the table was not left in edit.
  EXPECT_THROW(form->MotoristaPeloCadastroEntidades(QStringLiteral("ALTERAR")), zorda::ui::EAbort);
  EXPECT_EQ(form->MainTable->state(), zorda::data::DataSetState::Browse);
  // A new driver: the entity master opens on a new entity; left without a third party, no code.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Detalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_Entidade2_Detalhe&>(f);
    EXPECT_EQ(e.qryEntidade.state(), zorda::data::DataSetState::Insert);
    EXPECT_TRUE(e.Radio(PapelEntidade::Terceiro)->Checked());
    // Queued from inside the callback, these two answers stand after the modal step itself and are
    // there when the entity master closes: first the refusal to save, then the notice about the
    // missing entity type.
    msgs.expectMessage(QStringLiteral("Deseja gravar os dados?"), zorda::ui::IDNO);
    msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("É necessario relacionar o novo registro a um Tipo de Entidade!"));
  });
  form->MotoristaPeloCadastroEntidades(QStringLiteral("INSERT"));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(form->MainTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).isNull());
  // Drops whatever edit the call left pending on the vehicle, after the driver field has been
  // checked.
  form->MainTable->cancel();
  EXPECT_FALSE(F_Entidade2.get()) << "the list is released";
}

int main(int argc, char** argv) {
  // Qt needs the application object before the first widget, and the fixtures create forms in
  // SetUp, so it is built before any test runs.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
