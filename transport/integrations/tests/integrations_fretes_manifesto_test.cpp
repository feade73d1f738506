// The cargo manifest started from the freight bill list's "&Manifesto": its number (one series over
// every company), the bill it belongs to, the invoices F8 adds from the bill's NOTAS_MANIFESTO and the
// deletion of an item.

#include "fretesfixture.h"

#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_ManifestoCargaDetalhe.h"
#include "transport/integrations/U_ManifestoCarga_Notas.h"

#include <QApplication>
#include <functional>

using namespace zorda::framework;
using namespace zorda::transport::integrations;

namespace {

class FretesManifestoTest : public testes::FretesTest {
 protected:
  void SetUp() override {
    FretesTest::SetUp();
    frete(1, 7, "I");
    frete(2, 8, "I");
    // Invoice 5001 exists in two series; 5002 once.
    notaManifesto(301, 5001, "1", 1200);
    notaManifesto(302, 5001, "2", 300);
    notaManifesto(303, 5002, "1", 450);
    exec("UPDATE ZORDA_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = '5001, 5002' WHERE ID_FRETE_CTRC = 1");
  }
  void TearDown() override {
    if (lista_)
      lista_->Free();
    lista_ = nullptr;
    FretesTest::TearDown();
  }
  void notaManifesto(int seq, int numero, const char* serie, double valor) {
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SERIE, VALOR_TOTAL, CODIGO_CLIENTE)"
         " VALUES (:s, :n, 1, :serie, :v, 2)",
         {{"s", seq}, {"n", numero}, {"serie", QString::fromUtf8(serie)}, {"v", valor}});
  }
  // "&Manifesto" on the printed bill of that number, with the editor handed to act.
  void manifesto(ScriptedMessages& script, int numero, const std::function<void(TF_ManifestoCargaDetalhe&)>& act) {
    if (lista_)
      lista_->Free();
    lista_ = zorda::ui::create<TF_Fretes_CTRC>(&app);
    F_Fretes_CTRC = lista_;
    lista_->Show();
    lista_->CheckBox_Impressos->click();
    lista_->DBGrid1->ClearSelection();
    for (int row = 0; row < lista_->DBGrid1->rowCount(); ++row)
      if (lista_->DBGrid1->rowValue(row, QStringLiteral("NUMERO_CTRC")).toInt() == numero)
        lista_->DBGrid1->selectRow(row);
    ASSERT_TRUE(lista_->Q_Fretes.locate(QStringLiteral("NUMERO_CTRC"), numero));
    ASSERT_TRUE(lista_->SpeedButton1->isEnabled());
    script.expectModal(QStringLiteral("TF_ManifestoCargaDetalhe"), [&](TForm& f) { act(dynamic_cast<TF_ManifestoCargaDetalhe&>(f)); });
    lista_->SpeedButton1->Click();
  }
  static void f8(TF_ManifestoCargaDetalhe& m) {
    int key = VK_F8;
    m.OnKeyDown(&m, key, Qt::NoModifier);
  }
  QString itens() {
    return committed(QStringLiteral("SELECT LISTAGG(I.ID_MANIFESTO_CARGA || ':' || NS.NOTA_SAIDA || '/' || NS.SERIE || '=' || I.VALOR_NOTA, ',')"
                                    " WITHIN GROUP (ORDER BY I.ID_ITEM_MANIFESTO_CARGA) FROM ZORDA_PEC.ITEM_MANIFESTO_CARGA I"
                                    " JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"));
  }
  TF_Fretes_CTRC* lista_ = nullptr;
};

TEST_F(FretesManifestoTest, TheFirstManifestIsNumberOneAndF8AddsEveryInvoiceOfTheBillEachTime) {
  ScriptedMessages script;
  manifesto(script, 7, [&](TF_ManifestoCargaDetalhe& m) {
    EXPECT_EQ(m.Caption(), u"Manifesto Carga Detalhe");
    EXPECT_EQ(m.E_Numero->Text(), u"1");
    EXPECT_EQ(m.E_Frete->Text(), u"7");
    EXPECT_EQ(m.MainTable->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date(), QDate::currentDate());
    m.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("conferir lacre"));
    f8(m);
    // Saved before the invoices: generated, of the list's company; the bill is linked after the save.
    EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_MANIFESTO || ':' || SITUACAO || ':' || CODIGO_EMPRESA || ':' || ID_FRETE_CTRC || ':'"
                                       " || OBSERVACAO || ':' || NVL2(USUARIO_EMISSAO, 'U', '-') FROM ZORDA_PEC.MANIFESTO_CARGA")),
              u"1:G:1::CONFERIR LACRE:U");
    EXPECT_EQ(m.MainTable->fieldByName(QStringLiteral("ID_FRETE_CTRC")).asString(), u"1");
    // Both series of 5001, then 5002.
    EXPECT_EQ(m.DBGrid1->rowCount(), 3);
    EXPECT_EQ(itens(), u"1:5001/1=1200,1:5001/2=300,1:5002/1=450");
    // No check for what is already there: a second F8 adds them again.
    m.SpeedButton2->Click();
    EXPECT_EQ(m.DBGrid1->rowCount(), 6);
    // An item goes in its own transaction.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    m.b_Exclui->Click();
    EXPECT_EQ(m.DBGrid1->rowCount(), 5);
    m.B_Grava->Click();
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.ITEM_MANIFESTO_CARGA")), u"5");
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_FRETE_CTRC FROM ZORDA_PEC.MANIFESTO_CARGA")), u"1");
  // The next manifest, of another bill, continues the one series.
  exec("INSERT INTO ZORDA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, SITUACAO, CODIGO_EMPRESA) VALUES (50, 9, 'G', 2)");
  manifesto(script, 8, [&](TF_ManifestoCargaDetalhe& m) {
    EXPECT_EQ(m.E_Numero->Text(), u"10");
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"));
    f8(m);
    EXPECT_EQ(m.DBGrid1->rowCount(), 0);
    m.B_Grava->Click();
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(FretesManifestoTest, ABillListingAnythingButNumbersAddsNothing) {
  const char* const ruins[] = {"5001; DELETE FROM ZORDA_PEC.FRETE_CTRC", "5001,,5002", "5001, 5002) OR (1=1", "abc"};
  for (const char* ruim : ruins) {
    SCOPED_TRACE(ruim);
    exec("UPDATE ZORDA_PEC.FRETE_CTRC SET NOTAS_MANIFESTO = :n WHERE ID_FRETE_CTRC = 1", {{"n", QString::fromUtf8(ruim)}});
    ScriptedMessages script;
    manifesto(script, 7, [&](TF_ManifestoCargaDetalhe& m) {
      script.expectMessage(TMsgDlgType::mtError,
                           QStringLiteral("As notas do frete (NOTAS_MANIFESTO) não são números separados por vírgula: \"%1\"."
                                          " Nenhuma nota foi adicionada.")
                               .arg(QString::fromUtf8(ruim)));
      f8(m);
      EXPECT_EQ(m.DBGrid1->rowCount(), 0);
      m.B_Grava->Click();
    });
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.ITEM_MANIFESTO_CARGA")), u"0");
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC")), u"2");
}

TEST(NotasManifesto, CommaSeparatedIntegersOnly) {
  const struct {
    const char* texto;
    std::optional<std::vector<qlonglong>> numeros;
  } casos[] = {
      {"5001", std::vector<qlonglong>{5001}},
      {" 5001 ,5002,  7 ", std::vector<qlonglong>{5001, 5002, 7}},
      {"", std::nullopt},
      {"5001,", std::nullopt},
      {"5001.5", std::nullopt},
      {"-3", std::nullopt},
      {"1234567890123456789", std::nullopt},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NumerosNotasManifesto(QString::fromUtf8(c.texto)), c.numeros) << c.texto;
}

TEST_F(FretesManifestoTest, WithoutASelectedBillNoManifestStarts) {
  lista_ = zorda::ui::create<TF_Fretes_CTRC>(&app);
  F_Fretes_CTRC = lista_;
  lista_->Show();
  lista_->CheckBox_Impressos->click();
  lista_->DBGrid1->ClearSelection();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("É necessário selecionar o(s) fretes !"));
  lista_->SpeedButton1Click(lista_->SpeedButton1);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.MANIFESTO_CARGA")), u"0");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
