// The vehicle editor on the demo plant: "Novo" opens it; vehicle 101, with its stored photo and its
// trailer 102 linked, saves through every check; "Alterar Motorista" reaches the entity registry on
// the demo driver; its picture with the five tabs is saved in the build folder. Vehicle 106 has no
// photo: its save asks for one, which the demo's photo folder gives.

#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/vehicles/U_VeiculoTransportadora.h"
#include "entities/vehicles/U_VeiculoTransportadoraDetalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/hostlibrary.h"

#include <QApplication>
#include <QDir>

using namespace zorda::ui;
using namespace zorda::entities;

namespace {

// Each test gets a freshly shown vehicle list. The editor opened from it works on the list's
// MainTable, so the tests choose the vehicle by moving that table's cursor and see the editor's
// changes through its fields.
class VeiculoDemo : public DemoTest {
 protected:
  void SetUp() override {
    DemoTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    lista = zorda::ui::create<TF_VeiculoTransportadora>(&app);
    lista->Show();
  }
  void TearDown() override {
    // The list goes before the base class takes down its own set-up, in the reverse order of
    // SetUp.
    lista->Free();
    DemoTest::TearDown();
  }
  // The path hangs on ZORDA_SOURCE_DIR; with the variable unset it becomes relative to the working
  // directory, and the photo is found only when the test is started from the source tree.
  static QString fotoDemo(const char* nome) {
    return QDir(qEnvironmentVariable("ZORDA_SOURCE_DIR")).filePath(QStringLiteral("database/demo/fotos/") + QLatin1String(nome));
  }
  TF_VeiculoTransportadora* lista = nullptr;
};

}  // namespace

TEST_F(VeiculoDemo, NovoOpensTheEditorAndVehicle101SavesWithPhotoAndTrailer) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Detalhes Cadastro de Veículo de Terceiros"));
    static_cast<TF_VeiculoTransportadoraDetalhe&>(f).B_Sair->Click();
  });
  // Leaving a new vehicle asks about saving even though nothing was typed; No drops the new row,
  // so the list is unchanged for the second part of the test.
  script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  dispatchEvent(lista->B_Novo, [&] { lista->B_Novo->Click(); });
  EXPECT_EQ(script.verify(), QString());

  const QString shot = buildDir() + QStringLiteral("/veiculo_editor_demo.png");
  // A picture left by an earlier run would let the last check pass without a new one being
  // written.
  QFile::remove(shot);
  // B_Altera opens the editor on the current row, so the test stops here if the vehicle cannot be
  // found.
  ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 101));
  script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
    QStringList abas;
    for (int i = 0; i < e.pgcVeiculos->PageCount(); ++i) abas << e.pgcVeiculos->tabText(i);
    EXPECT_EQ(abas, (QStringList{QStringLiteral("Características"), QStringLiteral("Dados Técnicos"), QStringLiteral("Fotos"),
                                 QStringLiteral("Conjunto"), QStringLiteral("Histórico Bloqueio")}));
    EXPECT_EQ(e.qryEquipamento->recordCount(), 1);  // the trailer 102
    EXPECT_EQ(e.txtCategoriaMetaBonus->Text(), QStringLiteral("Bitrem longa distância"));
    EXPECT_EQ(e.Q_Historico->recordCount(), 2);
    // The composition history of the last 180 days: the older change is left out.
    e.pgcVeiculos->setCurrentIndex(e.tbsEquipamento->PageIndex());
    e.PageControl1->setCurrentIndex(e.tbsHistorico->PageIndex());
    // Only the change inside the period counts, which the editor presets when it opens; no date is
    // typed here.
    EXPECT_EQ(e.Q_HistoricoConjunto->recordCount(), 1);
    e.PageControl1->setCurrentIndex(e.tbsAtual->PageIndex());
    // Alterar Motorista opens the registry on the demo driver (closed without a change).
    script.expectModal(QStringLiteral("TF_Entidade2_Detalhe"), [&](TForm& m) {
      auto& d = static_cast<TF_Entidade2_Detalhe&>(m);
      EXPECT_EQ(d.qryEntidade.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Valdir Souza Campos"));
      // Nothing was changed in the registry, so closing it brings up no question; any message here
      // would be one the script does not expect.
      m.Close();
    });
    dispatchEvent(e.btnModificaMotorista, [&] { e.btnModificaMotorista->Click(); });
    // Read after the registry has closed: going there and back must leave the vehicle's driver in
    // place.
    EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asString(), QStringLiteral("8"));
    EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("NOME_MOTORISTA")).asString(), QStringLiteral("Valdir Souza Campos"));
    // The stored photo is a JPEG; the save needs no other and runs through every check.
    e.pgcVeiculos->setCurrentIndex(e.TabFoto->PageIndex());
    // The next lines read the current photo record, so the test stops if there is not exactly one.
    ASSERT_EQ(e.Q_Foto->recordCount(), 1);
    EXPECT_EQ(e.Q_Foto->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("cavalo_QBA1C23.jpg"));
    // A picture that failed to decode would be null with size 0 x 0, so the 8 x 8 also proves the
    // stored bytes are readable.
    EXPECT_EQ(QImage::fromData(e.Q_Foto->fieldByName(QStringLiteral("FOTO")).asBytes(), "JPG").size(), QSize(8, 8));
    e.pgcVeiculos->setCurrentIndex(e.tbsCaracteristicas->PageIndex());
    e.edtAnoModelo->setText(QStringLiteral("2022/2022"));
    // Lets pending layout and paint events run, so the picture shows the tab just selected and the
    // year just typed.
    QApplication::processEvents();
    // Taken before the save, because a successful save closes the editor.
    EXPECT_TRUE(e.grab().save(shot));
    dispatchEvent(e.B_Grava, [&] { e.B_Grava->Click(); });
    // A refused save leaves the editor open, as vehicle 106 shows below; being hidden is the sign
    // that every check passed.
    EXPECT_FALSE(e.isVisible());
  });
  dispatchEvent(lista->B_Altera, [&] { lista->B_Altera->Click(); });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT ANO_MODELO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")), QStringLiteral("2022/2022"));
  // Saving the vehicle must keep its photo row as it was.
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE CODIGO_EQUIPAMENTO = 101")),
            QStringLiteral("cavalo_QBA1C23.jpg"));
  // Reads the file back: an absent or damaged picture loads as a null image.
  EXPECT_FALSE(QImage(shot).isNull());
}

TEST_F(VeiculoDemo, Vehicle106WithoutAPhotoIsRefusedUntilOneIsAdded) {
  ScriptedMessages script;
  ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 106));
  script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
    EXPECT_EQ(e.Q_Foto->recordCount(), 0);
    // A pending change of the vehicle itself, set on the list's table that the editor shares. It
    // must still be pending after the refused save, and it is what makes B_Sair ask its question
    // later.
    lista->MainTable->fieldByName(QStringLiteral("ANO_MODELO")).setAsString(QStringLiteral("2023/2023"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É Necessário Informar uma Foto!"));
    dispatchEvent(e.B_Grava, [&] { e.B_Grava->Click(); });
    // The refusal keeps the editor open, so the photo can be added in the same session.
    EXPECT_TRUE(e.isVisible());
    // The bitmap of the demo's photo folder is written at once, as a JPEG.
    e.pgcVeiculos->setCurrentIndex(e.TabFoto->PageIndex());
    script.expectFile(QStringList{fotoDemo("carreta_QBA9Z11.bmp")});
    dispatchEvent(e.btnFoto, [&] { e.btnFoto->Click(); });
    EXPECT_EQ(e.Q_Foto->recordCount(), 1);
    // No gives up the model year but not the photo: the photo was written when it was chosen,
    // separately from the vehicle.
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->Click();
  });
  dispatchEvent(lista->B_Altera, [&] { lista->B_Altera->Click(); });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT ANO_MODELO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 106")), QStringLiteral("2022/2023"));
  // DESCRICAO keeps the name of the chosen file, .bmp included, although the stored bytes are a
  // JPEG.
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE CODIGO_EQUIPAMENTO = 106")),
            QStringLiteral("carreta_QBA9Z11.bmp"));
}

// A new vehicle typed as a newcomer types it, from the demo's registries (those of vehicle 101), with
// the demo's sample photo: saved with its photo.
TEST_F(VeiculoDemo, ANewVehicleIsSavedWithTheDemosSamplePhoto) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
    // Types as a user does: focus in, text, focus away. Moving the focus to B_Grava makes the edit
    // lose it, which runs its exit handling, and processEvents lets whatever that queued finish
    // before the next field.
    const auto digita = [&](TDBEdit* edit, const char* valor) {
      edit->setFocus();
      edit->setText(QLatin1String(valor));
      e.B_Grava->setFocus();
      QApplication::processEvents();
    };
    digita(e.edtObjetoCusto, "31");
    digita(e.edtGrupo, "1");
    digita(e.edtDenominacao, "1");
    e.edtDenominacaoExit(e.edtDenominacao);
    digita(e.edtMarca, "1");
    digita(e.edtModelo, "1");
    digita(e.edtTipo, "1");
    digita(e.edtCor, "1");
    digita(e.edtProprietario, "1");
    digita(e.edtTipoCombustivel, "9101");
    digita(e.edtNumPatrimonio, "107");
    digita(e.edtCapacidadeM3, "0");
    digita(e.edtPlaca, "QBB2D34");
    digita(e.edtAnoModelo, "2024/2024");
    // The photo comes after the required fields, because on a new vehicle the photo button first
    // saves the vehicle and therefore runs the list's checks.
    e.pgcVeiculos->setCurrentIndex(e.TabFoto->PageIndex());
    script.expectFile(QStringList{fotoDemo("cavalo_QBA1C23.jpg")});
    dispatchEvent(e.btnFoto, [&] { e.btnFoto->Click(); });
    EXPECT_EQ(e.Q_Foto->recordCount(), 1);
    dispatchEvent(e.B_Grava, [&] { e.B_Grava->Click(); });
    EXPECT_FALSE(e.isVisible());
  });
  dispatchEvent(lista->B_Novo, [&] { lista->B_Novo->Click(); });
  EXPECT_EQ(script.verify(), QString());
  // The program gives the code, so the vehicle is found by its plate. MAX over no rows is null,
  // which would read as an empty string.
  const QString veiculo = committed(QStringLiteral("SELECT MAX(CODIGO_EQUIPAMENTO) FROM ZORDA_FRO.EQUIPAMENTO WHERE NUMERO_PLACA = 'QBB2D34'"));
  // The code is pasted into the next statement, so an empty one has to stop the test here.
  ASSERT_FALSE(veiculo.isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE CODIGO_EQUIPAMENTO = ") + veiculo),
            QStringLiteral("cavalo_QBA1C23.jpg"));
}

// The tests show and grab real widgets, for which the one QApplication must be alive until
// RUN_ALL_TESTS returns.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
