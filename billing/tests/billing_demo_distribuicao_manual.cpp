// The manual split on the demo plant: company 2 ("SOAP") bills its distribution load 2101, answers
// "Sim" to "Deseja distribuir?" and cuts the load's twelve weighed bales into one invoice per client
// in "Gera Nota Fiscal"; "&Detalhes" shows the invoices in "Notas Faturadas".
#include "billingtest.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/manualinvoice/U_Gera_Nota_Saida.h"

#include <QApplication>

using namespace zorda::billing;
using namespace zorda::ui;

namespace {

class DemoDistribuicaoManualTest : public BillingDemoTest {
 protected:
  // "&Gerar Nota" for a client, the item dialog taking `fardos` bales of the load's bar soap. Both
  // clients of the demo already have an invoice of today (of another company): the day's question
  // is answered.
  void geraNota(ScriptedMessages& script, TF_Gera_Nota_Saida& tela, const QString& cliente, int fardos) {
    tela.Edit2->setText(cliente);
    tela.Edit2Exit(tela.Edit2);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?"),
                         mrYes);
    script.expectModal(QStringLiteral("TF_Gera_Nota_Saida_Produto"), [&tela, fardos](TForm& f) {
      auto& item = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(f);
      item.DBEdit1->setText(QStringLiteral("2101"));
      item.DBEdit1Exit(item.DBEdit1);
      tela.Q_Item_Saida.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(fardos);
      item.B_Grava->Click();
    });
    tela.b_executaClick(&tela);
  }
};

TEST_F(DemoDistribuicaoManualTest, TheDistributionLoadIsCutIntoInvoicesByHand) {
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrYes);
  QStringList listadas;
  QString tituloLista;
  script.expectModal(QStringLiteral("TF_Gera_Nota_Saida"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_Gera_Nota_Saida&>(f);
    EXPECT_EQ(tela.Caption(), u"Gera Nota Fiscal");
    EXPECT_EQ(tela.Edit_Romaneio->Text(), u"2101");
    // The order's client is proposed first.
    EXPECT_EQ(tela.Edit2->Text(), u"9002");
    geraNota(script, tela, QStringLiteral("9002"), 7);
    tela.SpeedButton3->Click();  // "&Nova Nota"
    geraNota(script, tela, QStringLiteral("9004"), 5);
    script.expectModal(QStringLiteral("TF_Nota_Faturada"), [&](TForm& l) {
      auto& lista = dynamic_cast<TF_Nota_Faturada&>(l);
      tituloLista = lista.Caption();
      auto& q = lista.Q_Nota_Fiscal;
      for (q.first(); !q.eof(); q.next())
        listadas << q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString();
      l.Close();
    });
    tela.b_DetalheClick(&tela);
    script.expectMessage(QStringLiteral("Deseja Sair?"), IDYES);
    tela.B_Sair->Click();
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  });
  listaEMarca(2101, 2);
  F_Faturamento = form;  // as the library's entry point installs it
  form->b_faturar->click();
  EXPECT_EQ(script.verify(), QString());

  EXPECT_EQ(tituloLista, u"Notas Faturadas  -  Romaneio: 2101");
  listadas.sort();
  EXPECT_EQ(listadas, (QStringList{QStringLiteral("9002"), QStringLiteral("9004")}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 21011")), u"F");
  // One invoice per client, each with the bales it took and the net weight of exactly those batches
  // (each bale weighs its own, less 0.5 of packaging).
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT LISTAGG(NS.CODIGO_CLIENTE || ':' || I.QUANTIDADE || ':' || I.PESO || ':' ||"
                " (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO"
                " AND L.DISTRIBUIDO = 1), ',') WITHIN GROUP (ORDER BY NS.CODIGO_CLIENTE)"
                " FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ITEM_SAIDA_PRODUTO I"
                " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = 2101")),
            u"9002:7:170,8:7,9004:5:125:5");
  // The first seven bales went to the first invoice, the other five to the second.
  EXPECT_EQ(scalar(QStringLiteral(
                "SELECT LISTAGG(NS.CODIGO_CLIENTE, ',') WITHIN GROUP (ORDER BY L.ID_ITEM_PEDIDO_LOTE)"
                " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L, ZORDA_VEN.ITEM_SAIDA_PRODUTO I, ZORDA_MAT.NOTA_SAIDA NS"
                " WHERE I.ID_ITEM_SAIDA_PRODUTO = L.ID_ITEM_SAIDA_PRODUTO AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
                " AND L.SEQUENCIAL_ITEM_PEDIDO = 210111")),
            u"9002,9002,9002,9002,9002,9002,9002,9004,9004,9004,9004,9004");
  // Both are dated the billing day, today's open one.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2101"
                                  " AND DATA_EMISSAO = TRUNC(SYSDATE) AND DATA_SAIDA = TRUNC(SYSDATE)")),
            u"2");
  EXPECT_FALSE(dm->Database1.inTransaction());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
