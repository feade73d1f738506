// The demo's NF-e 4.00 (number 12345 of Distribuidora Campo Limpo, Goiás, to company 1 in Mato
// Grosso) imported as a newcomer does it from the launcher: the screen opens on the stored document,
// the advances offered are declined, today's entry date and category 10 are typed, the items show
// with their taxes, the supplier's purchase order is added for the detergent bought for direct
// application, and "&Importar" stores the invoice.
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
  EXPECT_EQ(cfops.join(u' '), QStringLiteral("1102 1102 1102 1102 1102 1102"));
  EXPECT_EQ(icms.join(u' '), QStringLiteral("000 000 000 000 000 000"));
  // In the company's units: the salt by the kilo, the oil by the litre.
  EXPECT_EQ(quantidades.join(u' '), QStringLiteral("250 4 20 40 50 5"));
  const QString nota = committed(QStringLiteral("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = '") +
                                 kChave + u'\'');
  ASSERT_FALSE(nota.isEmpty());
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || CODIGO_OBJETO_CUSTO || '=' || VALOR, ' ')"
                                     " WITHIN GROUP (ORDER BY CODIGO_OBJETO_CUSTO) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = ") + nota),
            QStringLiteral("9612:5081=133.33 9612:5082=66.67"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA I JOIN ZORDA_MAT.NOTA_ENTRADA N"
                                     " ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE N.CHAVE_ACESSO_NFE = '") +
                      kChave + u'\''),
            QStringLiteral("6"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
