// The freight generation dialog "Gerar Frete": its two compositions over the load's invoices or
// orders, the hand-over keys, what GERAR_FRETE is called with and the list it opens afterwards.

#include "fretesfixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"
#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_GerarFrete.h"

#include <QApplication>

using namespace zorda::framework;
using namespace zorda::transport::integrations;

namespace {

class GerarFreteTest : public testes::FretesTest {
 protected:
  void SetUp() override {
    FretesTest::SetUp();
    F_PesquisaGlobal = zorda::ui::create<TF_PesquisaGlobal>(&app);
    F_PesquisaGlobal2 = zorda::ui::create<TF_PesquisaGlobal2>(&app);
    romaneio(QStringLiteral("A"));
    pedido(1, 40);
    pedido(2, 60);
    nota(101, 5001, 1);
    nota(102, 5002, 2);
    itemNota(1, 101, 3, 100);
    itemNota(2, 101, 2, 50);
    itemNota(3, 102, 1, 200);
  }
  void TearDown() override {
    F_PesquisaGlobal->Free();
    F_PesquisaGlobal2->Free();
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    FretesTest::TearDown();
  }
  CargaFrete carga(const QString& frete = QStringLiteral("A")) {
    return CargaFrete{1031, frete, 1, {{101, 1}, {102, 2}}};
  }
  QString chave(int k) {
    return valor(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = %1").arg(k));
  }
  // Shows the dialog to the script and frees it.
  void mostra(const CargaFrete& c, const std::function<void(TF_GerarFrete&)>& act, ScriptedMessages& script) {
    auto* d = zorda::ui::create<TF_GerarFrete>(&app, c);
    F_GerarFrete = d;
    script.expectModal(QStringLiteral("TF_GerarFrete"), [&](TForm& f) { act(dynamic_cast<TF_GerarFrete&>(f)); });
    d->ShowModal();
    d->Free();
  }
};

TEST_F(GerarFreteTest, ManualCompositionWeighsTheInvoicesAndGeneratesThroughThePackage) {
  ScriptedMessages script;
  bool listaVista = false;
  mostra(
      carga(),
      [&](TF_GerarFrete& d) {
        EXPECT_EQ(d.Caption(), u"Gerar Frete");
        EXPECT_FALSE(d.automatico());
        EXPECT_TRUE(d.GroupManual->isVisibleTo(&d));
        EXPECT_FALSE(d.GroupAutomatico->isVisibleTo(&d));
        EXPECT_DOUBLE_EQ(d.NumEdit4->Value(), 350);
        EXPECT_DOUBLE_EQ(d.NumEdit5->Value(), 350);
        EXPECT_DOUBLE_EQ(d.NumEdit7->Value(), 6);
        EXPECT_EQ(d.AdrockRadioGroup1->ItemIndex(), 1);  // "A Pagar": the load is not paid by the sender
        // The company's own entity is the sender, locked.
        EXPECT_DOUBLE_EQ(d.NumEdit1->Value(), 501);
        EXPECT_EQ(d.lbNomeRemetente->Caption(), u"Frigorifico Modelo");
        EXPECT_EQ(d.lbUFRemetente->Caption(), u"SP");
        EXPECT_FALSE(d.NumEdit1->isEnabled());
        EXPECT_FALSE(d.b_Entidade_Remetente->isEnabled());
        d.NumEdit3->setValue(2);
        d.NumEdit3Exit(d.NumEdit3);
        EXPECT_EQ(d.lbNatureza->Caption(), u"MIUDOS");
        // A carrier the lookup would not offer is accepted typed.
        d.Edit1->setText(QStringLiteral("8"));
        d.Edit1Exit(d.Edit1);
        EXPECT_EQ(d.lbTransportadora->Caption(), u"Carga Pesada");
        d.NumEdit5->setValue(300);
        d.NumEdit6->setValue(50);
        d.Memo1->setText(QStringLiteral("entrega urgente"));
        script.expectModal(QStringLiteral("TF_Fretes_CTRC"), [&](TForm& f) {
          auto& l = dynamic_cast<TF_Fretes_CTRC&>(f);
          listaVista = true;
          EXPECT_FALSE(l.editar_frete);
          EXPECT_EQ(l.DBGrid1->rowCount(), 2);
          EXPECT_EQ(l.DBGrid1->rowText(0, 0), u"1");
          EXPECT_EQ(l.DBGrid1->rowText(1, 0), u"2");
          EXPECT_EQ(l.DBGrid1->rowText(0, 3), u"Mercado Londrina");
          EXPECT_EQ(l.DBGrid1->rowText(0, 6), u"A Pagar");
          EXPECT_EQ(l.DBGrid1->rowText(0, 7), u"1031");
          l.setModalResult(mrCancel);
        });
        d.SpeedButton1->Click();
      },
      script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(listaVista);
  EXPECT_EQ(chave(1), u"101,102");
  EXPECT_EQ(chave(0), QString());
  EXPECT_EQ(chamadas(), u"GERAR_FRETE(1031|501|0|2|1|entrega urgente|8|300|50|350|1)");
  // Split by the invoices' weights: 150 of 350 and 200 of 350 of the 300 kg, at 50 per tonne.
  EXPECT_EQ(valor("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || PESO_FRETE || ':' || VALOR_TOTAL || ':' || OBSERVACAO, ',')"
                  " WITHIN GROUP (ORDER BY NUMERO_CTRC) FROM ZORDA_PEC.FRETE_CTRC"),
            u"101:128,571:6,43:ENTREGA URGENTE,102:171,429:8,57:ENTREGA URGENTE");
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC")), u"2");
}

TEST_F(GerarFreteTest, AutomaticCompositionWeighsTheOrdersOfTheSelectedInvoices) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1 WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_VEN.EMBALAGEM (ID_EMBALAGEM, EMBALAGEM_INDIVIDUAL, QUANTIDADE_EMBALAGEM, PESO) VALUES (1, 0.1, 4, 0.5)");
  // Product 1 packed (tare 0.1 x 4 + 0.5 + 0.1 of production = 1.0 a unit), product 2 bone-in.
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, ID_EMBALAGEM, TARA_PRODUCAO, TIPO_CLASSIFICACAO) VALUES (1, 1, 0.1, NULL)");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, ID_EMBALAGEM, TARA_PRODUCAO, TIPO_CLASSIFICACAO) VALUES (2, 1, 0.1, 'CCO')");
  const auto item = [&](int id, int ped, int prod, double peso, double faturar) {
    exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_PESO,"
         " QUANTIDADE_FATURAR) VALUES (:i, :p, :pr, :w, :q)",
         {{"i", id}, {"p", ped}, {"pr", prod}, {"w", peso}, {"q", faturar}});
  };
  const auto lote = [&](int id, int itemPedido, double peso, double taraLote) {
    exec("INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, TARA_TOTAL) VALUES (:i, :t)", {{"i", id}, {"t", taraLote}});
    exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO, ID_LOTE_ENTRADA)"
         " VALUES (:i, :it, :p, :i)",
         {{"i", id}, {"it", itemPedido}, {"p", peso}});
  };
  // Weights as a table: what each item adds to its order's gross weight.
  item(11, 1, 1, 500, 10);  // no batches: 500 + 10 x 1.0 = 510
  item(12, 1, 2, 300, 10);  // no batches, bone-in: 300
  item(21, 2, 1, 0, 0);     // batches: 20 + 2 (box tare), 30 + 1.0 (no box tare: packaging) = 53
  lote(1, 21, 20, 2);
  lote(2, 21, 30, 0);
  item(22, 2, 2, 0, 0);     // batches, bone-in: 40
  lote(3, 22, 40, 5);
  ScriptedMessages script;
  mostra(
      carga(QStringLiteral("E")),
      [&](TF_GerarFrete& d) {
        EXPECT_TRUE(d.automatico());
        EXPECT_TRUE(d.GroupAutomatico->isVisibleTo(&d));
        EXPECT_FALSE(d.GroupManual->isVisibleTo(&d));
        EXPECT_EQ(chave(0), u"1,2");
        EXPECT_DOUBLE_EQ(d.NumEdit4->Value(), 903);
        EXPECT_DOUBLE_EQ(d.NumEdit5->Value(), 903);
        EXPECT_DOUBLE_EQ(d.NumEdit6->Value(), 110.74);  // the orders' 40 + 60 over 0.903 t
        EXPECT_DOUBLE_EQ(d.NumEdit7->Value(), 6);    // the items still come from the invoices
        EXPECT_EQ(d.Edit1->Text(), u"7");
        EXPECT_EQ(d.lbTransportadora->Caption(), u"Rapido Oeste");
        EXPECT_EQ(d.AdrockRadioGroup1->ItemIndex(), 0);
        EXPECT_EQ(d.cxRadioGroup1->ItemIndex(), 0);
        d.cxRadioGroup1->setItemIndex(2);
        d.NumEdit9->setValue(1);
        d.NumEdit9Exit(d.NumEdit9);
        EXPECT_EQ(d.lbNaturezaAutomatica->Caption(), u"CARNE BOVINA");
        script.expectModal(QStringLiteral("TF_Fretes_CTRC"), [&](TForm& f) { f.setModalResult(mrCancel); });
        d.SpeedButton1->Click();
      },
      script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(chamadas(), u"GERAR_FRETE(1031|501|0|1|0||7|903|110.74197120708749|903|3)");
  // The bills, by the invoices' weights, add up to the orders' freight.
  EXPECT_EQ(valor("SELECT LISTAGG(TO_CHAR(VALOR_TOTAL, 'FM9990.00'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA)"
                  " FROM ZORDA_PEC.FRETE_CTRC"),
            u"42.86,57.14");
}

// Two orders of 1 500.00 of freight on 20 t bill 3 000.00, not 20 t at 3 000.00 a tonne.
TEST_F(GerarFreteTest, AutomaticCompositionBillsTheOrdersFreightNotItPerTonne) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1 WHERE CODIGO_EMPRESA = 1");
  exec("UPDATE ZORDA_VEN.PEDIDO SET VALOR_FRETE = 1500");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, TIPO_CLASSIFICACAO) VALUES (2, 'CCO')");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_PESO,"
       " QUANTIDADE_FATURAR) VALUES (11, 1, 2, 10000, 0)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_PESO,"
       " QUANTIDADE_FATURAR) VALUES (21, 2, 2, 10000, 0)");
  ScriptedMessages script;
  mostra(
      carga(QStringLiteral("E")),
      [&](TF_GerarFrete& d) {
        EXPECT_DOUBLE_EQ(d.NumEdit5->Value(), 20000);
        EXPECT_DOUBLE_EQ(d.NumEdit6->Value(), 150);
        d.NumEdit9->setValue(1);
        d.NumEdit9Exit(d.NumEdit9);
        script.expectModal(QStringLiteral("TF_Fretes_CTRC"), [&](TForm& f) { f.setModalResult(mrCancel); });
        d.SpeedButton1->Click();
      },
      script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor("SELECT LISTAGG(TO_CHAR(VALOR_TOTAL, 'FM99990.00'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) || '='"
                  " || TO_CHAR(SUM(VALOR_TOTAL), 'FM99990.00') FROM ZORDA_PEC.FRETE_CTRC"),
            u"1285.71,1714.29=3000.00");
}

// 1 000.01 of the orders' freight over two invoices of the same weight: the first bill's half cent
// rounds up as ROUND does, the last takes the rest, and the bills add up to the orders' freight.
TEST_F(GerarFreteTest, AutomaticBillsAddUpToTheOrdersFreightToTheCent) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1 WHERE CODIGO_EMPRESA = 1");
  exec("UPDATE ZORDA_VEN.PEDIDO SET VALOR_FRETE = 400 WHERE SEQUENCIAL_PEDIDO = 1");
  exec("UPDATE ZORDA_VEN.PEDIDO SET VALOR_FRETE = 600.01 WHERE SEQUENCIAL_PEDIDO = 2");
  exec("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET PESO = 150 WHERE ID_ITEM_SAIDA_PRODUTO = 1");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, TIPO_CLASSIFICACAO) VALUES (2, 'CCO')");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_PESO,"
       " QUANTIDADE_FATURAR) VALUES (11, 1, 2, 10000, 0)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_PESO,"
       " QUANTIDADE_FATURAR) VALUES (21, 2, 2, 10000, 0)");
  ScriptedMessages script;
  mostra(
      carga(QStringLiteral("E")),
      [&](TF_GerarFrete& d) {
        d.NumEdit9->setValue(1);
        d.NumEdit9Exit(d.NumEdit9);
        script.expectModal(QStringLiteral("TF_Fretes_CTRC"), [&](TForm& f) { f.setModalResult(mrCancel); });
        d.SpeedButton1->Click();
      },
      script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor("SELECT LISTAGG(TO_CHAR(VALOR_TOTAL, 'FM99990.00'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) || '='"
                  " || TO_CHAR(SUM(VALOR_TOTAL), 'FM99990.00') FROM ZORDA_PEC.FRETE_CTRC"),
            u"500.01,500.00=1000.01");
}

TEST_F(GerarFreteTest, ObservationsAndTheCarrierCheckBeforeAnythingIsCalled) {
  ScriptedMessages script;
  mostra(
      carga(),
      [&](TF_GerarFrete& d) {
        // The standard observation replaces the text (F8 in the observation).
        d.Memo1->setText(QStringLiteral("x"));
        int f8 = VK_F8;
        d.Memo1->OnKeyDown(d.Memo1, f8, Qt::NoModifier);
        EXPECT_EQ(d.Memo1->Text(), u"FRETE CONFORME CONTRATO");
        // Transport observation: no carrier, then one that takes none, then one that does.
        d.Edit1->setText(QString());
        script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Informe a Transportadora!"));
        d.SpeedButton2->Click();
        d.Edit1->setText(QStringLiteral("8"));
        d.Edit1Exit(d.Edit1);
        script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Observação não permitida para esta Transportadora! "));
        d.SpeedButton2->Click();
        d.Edit1->setText(QStringLiteral("7"));
        d.Edit1Exit(d.Edit1);
        d.SpeedButton2->Click();
        EXPECT_EQ(d.Memo1->Text(), u"FRETE CONFORME CONTRATOTRANSPORTE SUBCONTRATADO COM Rapido Oeste, PROPRIETARIA DO VEICULO MARCA "
                                   u"VOLVO, PLACA ABC1D23, UF SP");
        // A carrier that is no number is named before anything is handed over.
        d.Edit1->setText(QStringLiteral("7a"));
        script.expectMessage(TMsgDlgType::mtError,
                             QStringLiteral("O campo Transportadora deve ser informado com o código numérico da transportadora!"));
        EXPECT_THROW(d.SpeedButton1->Click(), EAbort);
        // The package's own refusal (no cargo nature) comes back as a database error; no list opens.
        d.Edit1->setText(QStringLiteral("7"));
        EXPECT_ANY_THROW(d.SpeedButton1->Click());
        d.setModalResult(mrCancel);
      },
      script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC"), u"0");
  EXPECT_EQ(chave(1), u"101,102");
  EXPECT_EQ(chamadas(), QString());
}

TEST_F(GerarFreteTest, APriceTableGivesItsValueAndAnUnknownOneIsRefused) {
  exec("INSERT INTO ZORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, ID_CIDADE, TIPO_FRETE, COMPLEMENTO_CIDADE, VALOR_FRETE)"
       " VALUES (3, 1, 20, 2, 'LONDRINA FARINHA', 87.5)");
  exec("INSERT INTO ZORDA_PEC.PRECO_FRETE (ID_PRECO_FRETE, CODIGO_EMPRESA, ID_CIDADE, TIPO_FRETE, COMPLEMENTO_CIDADE, VALOR_FRETE)"
       " VALUES (4, 2, 20, 1, 'OUTRA EMPRESA', 10)");
  ScriptedMessages script;
  mostra(
      carga(),
      [&](TF_GerarFrete& d) {
        d.NumEdit2->setValue(3);
        d.NumEdit2Exit(d.NumEdit2);
        EXPECT_EQ(d.lbDescricaoPreco->Caption(), u"LONDRINA FARINHA");
        EXPECT_EQ(d.lbTipoPreco->Caption(), u"FARINHA");
        EXPECT_DOUBLE_EQ(d.NumEdit6->Value(), 87.5);
        d.NumEdit2->setValue(4);  // another company's table
        script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Código preço frete inválido!"));
        EXPECT_THROW(d.NumEdit2Exit(d.NumEdit2), EAbort);
        d.NumEdit2->setValue(0);
        d.NumEdit2Exit(d.NumEdit2);
        EXPECT_EQ(d.lbDescricaoPreco->Caption(), QString());
        EXPECT_DOUBLE_EQ(d.NumEdit6->Value(), 0);
        d.setModalResult(mrCancel);
      },
      script);
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
