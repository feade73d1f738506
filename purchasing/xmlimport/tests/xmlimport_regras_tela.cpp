// The tax-rule viewer: the three rules of an item side by side, with their descriptions and formats;
// keys 0 (an item resolved by learned mappings) show three empty lists.
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>

namespace {

using zorda::ui::ScriptedMessages;
using zorda::ui::TForm;

class RegrasImpostoTela : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (1, 'Compra de insumos', 1)");
    exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) VALUES (7, '25010019')");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE)"
         " VALUES (10, 'Distribuidora Campo Limpo Ltda', '58147036000182', 'GO', 'A', 910)");
  }
  void TearDown() override {
    if (F_Nota_Entrada_Detalhe_Item_RegrasImposto) F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
    XmlImportTest::TearDown();
  }

  // Opens the viewer on the keys and returns what each group showed, as "Caption=text" lines.
  QStringList mostra(double icms, double ipi, double piscofins) {
    ScriptedMessages script;
    QStringList vistos;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), [&](TForm& f) {
      auto& tela = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(f);
      for (auto* grid : {tela.vgICMS, tela.vgIPI, tela.vgPISCOFINS})
        for (int i = 0; i < grid->rowCount(); ++i)
          if (!grid->rowText(i).isEmpty()) vistos << grid->rowCaption(i) + QLatin1Char('=') + grid->rowText(i);
      vistos << QStringLiteral("--");
      // The viewer only shows the rules: no row takes a typed value.
      for (auto* grid : {tela.vgICMS, tela.vgIPI, tela.vgPISCOFINS}) {
        EXPECT_FALSE(grid->isRowEditable(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
        const QString antes = grid->textOf(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"));
        EXPECT_FALSE(grid->setEditValue(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("090")));
        EXPECT_FALSE(grid->EditModified());
        EXPECT_EQ(grid->textOf(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), antes);
      }
      tela.B_Sair->click();
      EXPECT_EQ(tela.ModalResult(), zorda::ui::mrCancel);
    });
    ChamaTela(icms, ipi, piscofins);
    EXPECT_EQ(script.verify(), QString());
    return vistos;
  }
};

TEST_F(RegrasImpostoTela, ShowsTheThreeRulesWithTheirDescriptions) {
  regraIcms(11, 1, {"NATUREZA_ESTABELECIMENTO=2", "ENQUADRAMENTO_ESTABELECIMENTO=2", "ID_CLASSIFICACAO_FISCAL=7",
                    "CODIGO_NATUREZA_OPERACAO=1102", "CODIGO_SITUACAO_TRIBUTARIA='000'", "ALIQUOTA=17", "DIFAL_FORMA_CALCULO='D'",
                    "DATA_INICIAL=DATE '2026-12-01'"});
  regraIpi(12, 1, {"ID_ENTIDADE=910", "CODIGO_SITUACAO_TRIBUTARIA='049'", "ALIQUOTA=5"});
  regraPisCofins(13, 1, {"ENQUADRAMENTO_ESTABELECIMENTO=1", "CODIGO_SITUACAO_TRIBUTARIA='50'", "ALIQUOTA_PIS=1.65",
                         "ALIQUOTA_COFINS=7.6"});
  const QStringList vistos = mostra(11, 12, 13);
  const QStringList esperado{
      // ICMS
      "Código Regra=11", "Código Categoria=1", "Categoria=Compra de insumos", "UF Origem=GO", "UF Destino=GO",
      "Natureza=Fabricante", "Enquadramento=Simples Nacional", "NCM=25010019", "Data Inicial=01/12/2026", "CFOP=1102",
      "CST=000", "Alíquota=17,00", "Forma Cálculo=Base Dupla (Por Dentro)",
      // IPI
      "Código Regra=12", "Código Categoria=1", "Categoria=Compra de insumos", "Fornecedor=910", "CNPJ=58147036000182",
      "Razão Social=Distribuidora Campo Limpo Ltda", "CST=049", "Alíquota=5,00",
      // PIS/COFINS
      "Código Regra=13", "Código Categoria=1", "Categoria=Compra de insumos", "Enquadramento=Pessoa Jurídica", "CST=50",
      "Alíquota PIS=1,65", "Alíquota COFINS=7,60", "--"};
  EXPECT_EQ(vistos, esperado);
}

TEST_F(RegrasImpostoTela, KeysZeroShowThreeEmptyLists) {
  regraIcms(21, 1, {"ALIQUOTA=12"});
  EXPECT_EQ(mostra(0, 0, 0), QStringList{QStringLiteral("--")});
  // The ICMS rule without classification, IPI and PIS/COFINS keys that do not exist.
  const QStringList vistos = mostra(21, 99, 98);
  EXPECT_FALSE(vistos.join(QLatin1Char('|')).contains(QStringLiteral("NCM=")));
  EXPECT_TRUE(vistos.contains(QStringLiteral("Forma Cálculo=Base Única (Por Fora)")));
  EXPECT_EQ(vistos.last(), QStringLiteral("--"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
