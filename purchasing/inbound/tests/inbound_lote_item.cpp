// The item editor's batches: the first batch generated on entering the tab, the post checks (a
// validity of today refused), "Adiciona" skipping them until "Modifica", batches transferred from
// another item counted in the total, the product list of "Adiciona" by the material's products, and
// the close: the exact total required and the batches left at zero removed.
#include "inboundtest.h"
#include "framework/C_PesquisaGlobal.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QApplication>
#include <functional>

namespace {

using zorda::data::DataSetState;
using zorda::data::Field;

class LoteItemTest : public InboundTest {
 public:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('SC', 'Saco 25 kg')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, UTILIZA_LOTE_VALIDADE)"
         " VALUES (7, 'Semente de milho', 'KG', 1, 'M', 'S')");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, 7, 1)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (7, 'SC', 25, 1)");
    // What the item needs to pass the header's row checks when it is saved from the tab.
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (1102, 'Compra', 'E')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, '0')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '0')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
    using zorda::framework::F_PesquisaGlobal;
    if (!F_PesquisaGlobal) F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  }
  void produto(int seq, int codigo, const char* descricao, const char* unidade, int caixa) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL,"
                        " QUANTIDADE_CAIXA) VALUES (%1, %2, '%3', '%4', 7, %5)")
             .arg(seq).arg(codigo).arg(QString::fromUtf8(descricao), QLatin1String(unidade)).arg(caixa));
  }
  void lote(int id, int item, int produto, double quantidade, const char* validade, const char* numero) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                        " DATA_VALIDADE, NUMERO_LOTE_FABRICA) VALUES (%1, %2, %3, %4, %5, %6)")
             .arg(id).arg(item).arg(produto).arg(quantidade).arg(QLatin1String(validade))
             .arg(numero ? QStringLiteral("'%1'").arg(QLatin1String(numero)) : QStringLiteral("NULL")));
  }
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  // Invoice 80 with item 801 of 100 kg (4 sacks); the editor open on the item while `dentro` runs,
  // then closed as the user closes it (answering the save question No).
  void noEditor(const std::function<void()>& dentro, bool fecha = true, const QStringList& colunasNota = {}) {
    nota(80, colunasNota);
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
         " CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL,"
         " CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS)"
         " VALUES (801, 80, 7, 1, 'SC', 'KG', 4, 100, 25, 100, 100, 1102, '090', '03', '70', '70')");
    abreLista();
    posiciona(80);
    preparaEditor();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
    ScriptedMessages script;
    bool visto = false;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), [&](TForm&) {
      visto = true;
      dentro();
      if (fecha) {
        if (item()->MainTable->state() != DataSetState::Browse) item()->MainTable->cancel();
        item()->MainTable->cancelUpdates();
        item()->Close();
      }
    });
    guarda = &script;
    editor()->b_ModificaItem->Click();
    guarda = nullptr;
    EXPECT_TRUE(visto);
    EXPECT_EQ(script.verify(), QString());
  }
  ScriptedMessages& script() { return *guarda; }
  ScriptedMessages* guarda = nullptr;
  zorda::data::Query& lotes() { return item()->Q_LoteValidade; }
  double total() { return item()->Q_TotalLote.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(); }
};

}  // namespace

TEST_F(LoteItemTest, TheFirstBatchIsGeneratedAndAValidityOfTodayIsRefused) {
  produto(71, 7001, "Semente de milho kg", "KG", 1);
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->TabLoteValidade->TabVisible());
    e->PageControl1->setActivePage(e->TabLoteValidade);
    e->PageControl1Change(e->PageControl1);
    ASSERT_EQ(lotes().recordCount(), 1);
    EXPECT_DOUBLE_EQ(total(), 100);
    e->b_ModificaLote->Click();
    lotes().fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).setAsString(QStringLiteral("L-2026-11"));
    lotes().fieldByName(QStringLiteral("DATA_VALIDADE")).setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    script().expectMessage(QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"));
    EXPECT_FALSE(zorda::ui::dispatchEvent(e, [this] { lotes().post(); }));
    lotes().fieldByName(QStringLiteral("DATA_VALIDADE")).setAsDateTime(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
    lotes().post();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_LOTE_FABRICA || ':' || QUANTIDADE FROM ZORDA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = 801")),
            QStringLiteral("L-2026-11:100"));
}

TEST_F(LoteItemTest, AddingSkipsTheChecksUntilModifyAndTheTotalStillCounts) {
  produto(71, 7001, "Semente de milho kg", "KG", 1);
  produto(72, 7002, "Semente de milho saco", "SC", 1);
  lote(91, 801, 71, 50, "TRUNC(SYSDATE) + 90", "A1");
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    // Two products, one of them the unit product in the material's unit: only the sack is offered.
    EXPECT_DOUBLE_EQ(e->ContaProdutosUnidadeMaterial(), 2);
    QStringList oferecidos;
    script().expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      auto& lista = zorda::framework::F_PesquisaGlobal->Query;
      for (lista.first(); !lista.eof(); lista.next()) oferecidos << lista.field(0).asString();
      ASSERT_TRUE(lista.locate(QStringLiteral("Codigo"), 7002));
      zorda::framework::F_PesquisaGlobal->B_OK->Click();
    });
    e->b_AdicionaLote->Click();
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("7002")});
    EXPECT_TRUE(e->ClickAdiciona);
    // The new batch (quantity 0, no validity) was written without the checks; 2 sacks are 50 kg.
    ASSERT_TRUE(lotes().locate(QStringLiteral("CODIGO_PRODUTO"), 7002));
    lotes().edit();
    lotes().fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(2);
    lotes().post();
    EXPECT_DOUBLE_EQ(total(), 100);
    // Over the item's 100 kg: written, then refused.
    lotes().edit();
    lotes().fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(3);
    script().expectMessage(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"));
    EXPECT_FALSE(zorda::ui::dispatchEvent(e, [this] { lotes().post(); }));
    EXPECT_EQ(scalar(QStringLiteral("SELECT QUANTIDADE FROM ZORDA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_PRODUTO = 72")), QStringLiteral("3"));
    // "Modifica" brings the checks back.
    e->b_ModificaLote->Click();
    EXPECT_FALSE(e->ClickAdiciona);
    ASSERT_TRUE(lotes().locate(QStringLiteral("CODIGO_PRODUTO"), 7002));
    lotes().edit();
    lotes().fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(2);
    script().expectMessage(QStringLiteral("Data de Validade não pode ser nula! "));
    EXPECT_FALSE(zorda::ui::dispatchEvent(e, [this] { lotes().post(); }));
    lotes().fieldByName(QStringLiteral("DATA_VALIDADE")).setAsDateTime(QDateTime(QDate::currentDate().addDays(60), QTime(0, 0)));
    lotes().fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).setAsString(QStringLiteral("S1"));
    lotes().post();
    EXPECT_DOUBLE_EQ(total(), 100);
  });
}

TEST_F(LoteItemTest, TheProductListFollowsTheMaterialsProducts) {
  struct Caso {
    std::vector<std::tuple<int, const char*, int>> produtos;  // code, unit, box quantity
    double conta;
  };
  // No unit product in the material's unit; one product in all, in that unit; one of two.
  const Caso casos[] = {{{{7001, "SC", 1}, {7002, "KG", 5}}, 0}, {{{7001, "KG", 1}}, 1}, {{{7001, "KG", 1}, {7002, "SC", 1}}, 2}};
  // A batch of the whole quantity, so that the editor closes.
  lote(91, 801, 1, 100, "TRUNC(SYSDATE) + 90", "A1");
  noEditor([&] {
    int seq = 70;
    for (const Caso& c : casos) {
      exec("DELETE FROM ZORDA_VEN.PRODUTO");
      for (const auto& [codigo, unidade, caixa] : c.produtos) produto(++seq, codigo, "Semente", unidade, caixa);
      EXPECT_DOUBLE_EQ(item()->ContaProdutosUnidadeMaterial(), c.conta) << seq;
    }
  });
}

TEST_F(LoteItemTest, TransferredBatchesCountAndTheCloseNeedsTheExactTotal) {
  produto(71, 7001, "Semente de milho kg", "KG", 1);
  lote(91, 801, 71, 60, "TRUNC(SYSDATE) + 90", "A1");
  lote(92, 801, 71, 0, "NULL", nullptr);
  // 40 kg of another item's batch handed over to this one.
  lote(93, 990, 71, 500, "TRUNC(SYSDATE) + 30", "B7");
  exec("INSERT INTO ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA (ID_LOTE_VALIDADE_TRANSFERENCIA, ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, QUANTIDADE)"
       " VALUES (1, 93, 801, 39)");
  noEditor(
      [&] {
        TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
        EXPECT_EQ(lotes().recordCount(), 3);
        EXPECT_DOUBLE_EQ(total(), 99);
        if (e->MainTable->state() != DataSetState::Browse) e->MainTable->cancel();
        script().expectMessage(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
        e->Close();
        EXPECT_TRUE(e->isVisible());
        exec("UPDATE ZORDA_MAT.LOTE_VALIDADE_TRANSFERENCIA SET QUANTIDADE = 40");
        if (e->MainTable->state() != DataSetState::Browse) e->MainTable->cancel();
        e->Close();
        EXPECT_FALSE(e->isVisible());
      },
      false);
  // The batch left at zero is gone; the others stay.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(ID_LOTE_VALIDADE, ',') WITHIN GROUP (ORDER BY ID_LOTE_VALIDADE) FROM ZORDA_MAT.LOTE_VALIDADE")),
            QStringLiteral("91,93"));
}

// A batch row still being edited when the editor closes is written, not dropped.
TEST_F(LoteItemTest, ARowStillBeingEditedIsWrittenWhenTheEditorCloses) {
  produto(71, 7001, "Semente de milho kg", "KG", 1);
  lote(91, 801, 71, 100, "TRUNC(SYSDATE) + 90", "A1");
  noEditor(
      [&] {
        TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
        e->b_ModificaLote->Click();
        ASSERT_EQ(lotes().state(), DataSetState::Edit);
        lotes().fieldByName(QStringLiteral("REFERENCIA")).setAsString(QStringLiteral("98%"));
        lotes().fieldByName(QStringLiteral("DOCUMENTO")).setAsString(QStringLiteral("Cert. 3312"));
        if (e->MainTable->state() != DataSetState::Browse) e->MainTable->cancel();
        e->Close();
        EXPECT_FALSE(e->isVisible());
      },
      false);
  EXPECT_EQ(scalar(QStringLiteral("SELECT REFERENCIA || ' ' || DOCUMENTO || ' ' || QUANTIDADE FROM ZORDA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = 91")),
            QStringLiteral("98% Cert. 3312 100"));
}

// A returned invoice corrects only the validity dates: entering the tab leaves "Modifica" enabled
// and "Adiciona" and "Exclui" disabled.
TEST_F(LoteItemTest, AReturnedInvoiceKeepsModifyForTheValidityDates) {
  produto(71, 7001, "Semente de milho kg", "KG", 1);
  lote(91, 801, 71, 100, "TRUNC(SYSDATE) + 90", "A1");
  noEditor(
      [&] {
        TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
        e->PageControl1->setActivePage(e->TabLoteValidade);
        e->PageControl1Change(e->PageControl1);
        EXPECT_TRUE(e->b_ModificaLote->isEnabled());
        EXPECT_FALSE(e->b_AdicionaLote->isEnabled());
        EXPECT_FALSE(e->b_ExcluiLote->isEnabled());
        e->b_ModificaLote->Click();
        ASSERT_EQ(lotes().state(), DataSetState::Edit);
        lotes().fieldByName(QStringLiteral("DATA_VALIDADE")).setAsDateTime(QDateTime(QDate(2031, 5, 20), QTime(0, 0)));
        lotes().fieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).setAsString(QStringLiteral("ZZ"));
        lotes().post();
      },
      true, {QStringLiteral("ORIGEM='R'")});
  EXPECT_EQ(scalar(QStringLiteral("SELECT TO_CHAR(DATA_VALIDADE, 'DD/MM/YYYY') || ' ' || NUMERO_LOTE_FABRICA FROM ZORDA_MAT.LOTE_VALIDADE"
                                  " WHERE ID_LOTE_VALIDADE = 91")),
            QStringLiteral("20/05/2031 A1"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
