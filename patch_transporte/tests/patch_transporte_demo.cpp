// The demo through the host's sequence: PatchTransporte loaded, the connection handed over, the
// vehicle list opened by Ex_F_VeiculoTransportadora on the demo's hired vehicles, filtered, its save
// checks met on the demo's vehicles, a vehicle deleted; its picture is saved in the build folder.
// Then the host program itself opens the same screen on a demo database of its own.

#include "framework/tests/hostlibrary.h"
#include "database/database.h"
#include "entities/vehicles/U_VeiculoTransportadora.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace zorda::ui;
using zorda::entities::TF_VeiculoTransportadora;

namespace {

QStringList codigos(TF_VeiculoTransportadora& f) {
  QStringList out;
  auto* q = f.MainTable;
  for (q->first(); !q->eof(); q->next()) out << q->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asString();
  q->first();
  return out;
}

}  // namespace

TEST_F(DemoTest, VehicleListOnTheDemoData) {
  // The company whose CT-e switch is on.
  host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(2); END;"));
  const Loaded lib = loadLibrary("PatchTransporte", "Ex_F_VeiculoTransportadora");
  ASSERT_TRUE(lib.handle && lib.dbSync && lib.entry && lib.libExit);
  ScriptedMessages script;
  const QString shot = buildDir() + QStringLiteral("/veiculos_terceiros_demo.png");
  QFile::remove(shot);
  bool shown = false;
  script.expectModal(QStringLiteral("TF_VeiculoTransportadora"), [&](TForm& form) {
    auto* f = dynamic_cast<TF_VeiculoTransportadora*>(&form);
    ASSERT_NE(f, nullptr);
    shown = true;
    EXPECT_EQ(codigos(*f), (QStringList{QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                        QStringLiteral("104"), QStringLiteral("105"), QStringLiteral("106")}));
    f->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 101);
    EXPECT_EQ(f->MainTable->fieldByName(QStringLiteral("NOME_MOTORISTA")).asString(), QStringLiteral("Valdir Souza Campos"));
    // The owner who is an employee without a telephone; the company-2 vehicle without RENAVAM.
    const struct {
      int veiculo;
      const char* mensagem;
    } cases[] = {
        {103, "Atenção! O Proprietário não Possui o Telefone Cadastrado, Verifique no Cadastro de Entidade!"},
        {104, "Atenção! O campo RENAVAM da aba Características deve ser preenchido quando o parâmetro \"Valida Campos"
              " Obrigatórios do Veículo\" estiver marcado no cadastro de Parâmetros de Vendas, aba Frete, sub-aba CT-e !"},
    };
    for (const auto& c : cases) {
      ASSERT_TRUE(f->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), c.veiculo));
      f->MainTable->edit();
      script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
      EXPECT_THROW(f->MainTable->post(), EAbort);
      f->MainTable->cancel();
    }
    // The inactive owner's filter, then the owner of the employee's vehicle.
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Atenção! Esse Proprietário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    f->edtProprietario->setValue(4);
    dispatchEvent(f->edtProprietario, [&] { f->edtProprietario->OnExit(f->edtProprietario); });
    f->edtProprietario->setValue(2);
    f->edtProprietario->OnExit(f->edtProprietario);
    EXPECT_EQ(f->lblProprietario->Caption(), QStringLiteral("Joaquim Ferreira Bastos"));
    f->B_Localiza->Click();
    EXPECT_EQ(codigos(*f), QStringList{QStringLiteral("103")});
    // Back to every vehicle; 106 has neither links nor photos and goes.
    f->edtProprietario->setValue(0);
    f->edtProprietario->OnExit(f->edtProprietario);
    EXPECT_EQ(f->lblProprietario->Caption(), QStringLiteral("<Todos>"));
    f->B_Localiza->Click();
    ASSERT_TRUE(f->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), 106));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    f->B_Exclui->Click();
    EXPECT_FALSE(codigos(*f).contains(QStringLiteral("106")));
    f->MainTable->first();
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(shot));
    form.Close();
  });
  lib.dbSync(nullptr, host.handle(), nullptr);
  lib.entry(nullptr, true);
  lib.libExit();
  dlclose(lib.handle);
  EXPECT_TRUE(shown);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 106")), QStringLiteral("0"));
  EXPECT_FALSE(QImage(shot).isNull());
}

// The host program on a database of its own: the library and entry named on the command line, the
// list shown, its picture saved, a clean exit.
TEST(DemoHost, HostOpensTheVehicleList) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString shot = dir.filePath(QStringLiteral("host.png"));
  expectHostRunsClean({QStringLiteral("--library"), QStringLiteral("PatchTransporte"), QStringLiteral("--entry"),
                       QStringLiteral("Ex_F_VeiculoTransportadora"), QStringLiteral("--database"),
                       dir.filePath(QStringLiteral("demo.db")), QStringLiteral("--screenshot"), shot},
                      shot);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
