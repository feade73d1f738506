// The demo's NF-e 4.00 (number 12345 of Distribuidora Campo Limpo, Goiás, to company 1 in Mato
// Grosso) imported as a newcomer does it from the launcher: the screen opens on the stored document,
// the advances offered are declined, today's entry date and category 10 are typed, the items show
// with their taxes, the supplier's purchase order is added for the detergent bought for direct
// application, and "&Importar" stores the invoice. Each item takes the ICMS rule of its material's
// fiscal classification: full tax, the packaging sold under substitution, the detergent's reduced
// base, the oil and the knife whose ICMS was withheld earlier.
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <QApplication>

using namespace zorda::purchasing::xmlimport;
using namespace zorda::ui;

namespace {

const QString kChave = QStringLiteral("52261258147036000182550010000123451482135774");

class DemoNFe400 : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

}  // namespace

TEST_F(DemoNFe400, TheNewcomersImportShowsTheItemsAndStoresTheInvoice) {
  const ScreenEntry* tela = ScreenRegistry::instance().find(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"));
  ASSERT_NE(tela, nullptr);
  ASSERT_EQ(tela->demoKeys, QStringList{kChave});
  ScriptedMessages msgs;
  QStringList itens, cfops, icms, quantidades;
  msgs.expectModal(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [&](TForm& f) {
    auto& v3 = dynamic_cast<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&>(f);
    v3.edt_Data->setDate(QDate::currentDate());
    v3.edt_Data->OnChange(v3.edt_Data);
    v3.edt_CategoriaEntrada->setText(QStringLiteral("10"));
    v3.edt_CategoriaEntradaExit();
    auto* grade = v3.cxGrid1DBBandedTableView1;
    for (int r = 0; r < grade->rowCount(); ++r) {
      itens << grade->rowValue(r, QStringLiteral("ProdutoPara")).toString();
      cfops << grade->rowValue(r, QStringLiteral("CfopPara")).toString();
      icms << grade->rowValue(r, QStringLiteral("IcmsPara")).toString();
      quantidades << grade->rowValue(r, QStringLiteral("QuantidadeConvertida")).toString();
    }
    // The detergent is bought for direct application: the supplier's open purchase order distributes
    // it by its requests.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
      auto& pesquisa = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(p);
      ASSERT_TRUE(pesquisa.Query.locate(pesquisa.Query.field(0).fieldName(), QStringLiteral("2026/5081")));
      pesquisa.B_OK->Click();
    });
    v3.b_add_ordem->click();
    msgs.expectMessage(QStringLiteral("Documento 12345 - Dados Importados com sucesso."));
    v3.B_Grava->click();
  });
  // Shown as the screen opens.
  msgs.expectMessage(QStringLiteral("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos "
                                    "para adicionar na Nota Entrada?"),
                     mrNo);
  tela->open(tela->demoKeys);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(itens.join(u' '), QStringLiteral("9610 9611 9612 9655 9656 9657"));
  EXPECT_EQ(cfops.join(u' '), QStringLiteral("1102 1403 1102 1403 1102 1403"));
  EXPECT_EQ(icms.join(u' '), QStringLiteral("000 010 020 060 000 060"));
  // In the company's units: the salt by the kilo, the oil by the litre.
  EXPECT_EQ(quantidades.join(u' '), QStringLiteral("250 4 20 40 50 5"));
  const QString nota = committed(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") +
                                 kChave + u'\'');
  ASSERT_FALSE(nota.isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || CODIGO_OBJETO_CUSTO || '=' || VALOR, ' ')"
                                     " WITHIN GROUP (ORDER BY CODIGO_OBJETO_CUSTO) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = ") + nota),
            QStringLiteral("9612:5081=133.33 9612:5082=66.67"));
  // The stored items: material, CFOP, CST, base, reduction, rate and value of the ICMS, whether it is
  // credited, the withheld substitution (form, base, value) and the rule applied.
  const QString itensGravados = QStringLiteral(
      "SELECT LISTAGG(CODIGO_MATERIAL || ' ' || CODIGO_NATUREZA_OPERACAO || ' ' || CODIGO_SITUACAO_TRIBUTARIA"
      " || ' ' || TO_CHAR(BASE_CALCULO_ICMS, 'FM9990.00') || ' ' || NVL(REDUCAO_ICMS, 0) || ' ' || ALIQUOTA_ICMS_NFE"
      " || ' ' || TO_CHAR(VALOR_ICMS_NFE, 'FM9990.00') || ' ' || CREDITA_ICMS || ' ' || NVL(FORMATO_ICMS_ST_RETIDO, 0)"
      " || ' ' || TO_CHAR(NVL(BASE_CALCULO_ICMS_ST_RETIDO, 0), 'FM9990.00')"
      " || ' ' || TO_CHAR(NVL(VALOR_ICMS_ST_RETIDO, 0), 'FM9990.00') || ' ' || ID_PARAMETRO_IMP_ENT_ICMS, '; ')"
      " WITHIN GROUP (ORDER BY CODIGO_MATERIAL) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ");
  EXPECT_EQ(committed(itensGravados + nota),
            QStringLiteral("9610 1102 000 500.00 0 17 85.00 1 0 0.00 0.00 55; "
                           "9611 1403 010 400.00 0 17 68.00 1 1 560.00 27.20 56; "
                           "9612 1102 020 117.64 41.18 17 20.00 1 0 0.00 0.00 57; "
                           "9655 1403 060 300.00 0 0 0.00 0 1 0.00 0.00 58; "
                           "9656 1102 000 100.00 0 17 17.00 1 0 0.00 0.00 55; "
                           "9657 1403 060 200.00 0 0 0.00 0 1 0.00 0.00 59"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
