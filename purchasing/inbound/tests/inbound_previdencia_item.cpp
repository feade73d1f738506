// The item editor's social-security retention: the principal rate by the supplier's contribution on
// gross revenue, tax types limited to other categories, a released retention kept while the other
// is recomputed, the base filled on switching the retention on, negative totals, the save refused
// without type and service, and the suspension processes written at once by their dialog.
#include "framework/C_PesquisaGlobal.h"
#include "inboundtest.h"
#include "platform/engine/exact.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include <QApplication>
#include <vector>
#include <functional>

namespace {

using zorda::data::DataSetState;

class PrevidenciaItemTest : public InboundTest {
 public:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL, UTILIZA_LOTE_VALIDADE)"
         " VALUES (8, 'Limpeza da câmara fria', 'UN', 1, 'S', 'N')");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, 8, 1)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (8, 'UN', 1, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
    // 21 for every category; 22 only for category 2.
    tipo(21, "INSS retido sobre cessão de mão de obra", "NULL");
    tipo(22, "INSS retido de obra", "0");
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_TIPO_IMPOSTO) VALUES (2, 22)");
    // Company 1's process and one of company 5, unrelated to it.
    exec("INSERT INTO ZORDA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, CODIGO_TIPO_PROCESSO, NUMERO_PROCESSO) VALUES (1, 1, 2,"
         " '10012345620248090001')");
    exec("INSERT INTO ZORDA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, CODIGO_TIPO_PROCESSO, NUMERO_PROCESSO) VALUES (2, 5, 1,"
         " '20098765420238090002')");
    exec("INSERT INTO ZORDA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, ID_REINF_PROCESSO, CODIGO_SUSPENSAO,"
         " CODIGO_INDICATIVO_SUSPENSAO, DATA_DECISAO) VALUES (11, 1, '1', '01', DATE '2024-03-01')");
    exec("INSERT INTO ZORDA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, ID_REINF_PROCESSO, CODIGO_SUSPENSAO,"
         " CODIGO_INDICATIVO_SUSPENSAO, DATA_DECISAO) VALUES (12, 2, '7', '02', DATE '2023-05-10')");
    using zorda::framework::F_PesquisaGlobal5;
    if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  }
  void TearDown() override {
    if (auto* p = zorda::framework::F_PesquisaGlobal5.get()) {
      zorda::framework::F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  void tipo(int codigo, const char* descricao, const char* todas) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, REINF_RETENCAO_PREVIDENCIARIA,"
                        " PERMITIR_TODAS_CATEGORIAS, REINF_ALIQUOTA_PRINCIPAL, REINF_ALIQUOTA_CPRB, REINF_ALIQUOTA_15_ANOS,"
                        " REINF_ALIQUOTA_20_ANOS, REINF_ALIQUOTA_25_ANOS) VALUES (%1, '%2', 1, 1, %3, 11, 3.5, 4, 3, 2)")
             .arg(codigo).arg(QString::fromUtf8(descricao), QLatin1String(todas)));
  }
  TF_Nota_Entrada_Detalhe_Item_Novo* item() { return F_Nota_Entrada_Detalhe_Item_Novo; }
  // Invoice 80 (category 1) with service item 801 of 1000 and expenses of 50, its retention set as
  // `colunas` say ("COLUMN=value"); the editor open on the item while `dentro` runs, then closed
  // without saving.
  void noEditor(const std::function<void()>& dentro, const QStringList& colunas = {}, const QStringList& colunasNota = {}) {
    nota(80, QStringList{QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("DESPESAS_ACESSORIAS=50"), QStringLiteral("DESCONTOS=30"),
                         QStringLiteral("VALOR_TOTAL=1020")} +
                 colunasNota);
    QString cols = QStringLiteral(
        "SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA,"
        " QUANTIDADE_CONVERSAO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, DESPESAS_ACESSORIAS, DESCONTO_NOTA,"
        " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, PREV_POSSUI_CONTRIBUICAO,"
        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_SERVICO, PREV_BASE_CALCULO, PREV_ALIQUOTA, PREV_RETENCAO_PRINCIPAL, PREV_RETENCAO_SUBCONTRATADO,"
        " PREV_BASE_15_ANOS, PREV_BASE_20_ANOS, PREV_BASE_25_ANOS, PREV_ALIQUOTA_15_ANOS, PREV_ALIQUOTA_20_ANOS, PREV_ALIQUOTA_25_ANOS,"
        " PREV_RETENCAO_ADICIONAL, LIBERA_RETENCAO_PRINCIPAL, LIBERA_RETENCAO_ADICIONAL");
    QString vals = QStringLiteral(
        "801, 80, 8, 1, 'UN', 'UN', 1, 1, 1000, 1000, 1000, 50, 30, '090', '03', '70', '70', 1, 21, '100000001', 1000, 11, 110, 0, 0, 0,"
        " 0, 4, 3, 2, 0, 0, 0");
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (%1) VALUES (%2)").arg(cols, vals));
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
      if (item()->MainTable->state() != DataSetState::Browse) item()->MainTable->cancel();
      item()->MainTable->cancelUpdates();
      item()->Close();
    });
    guarda = &script;
    editor()->b_ModificaItem->Click();
    guarda = nullptr;
    EXPECT_TRUE(visto);
    EXPECT_EQ(script.verify(), QString());
  }
  ScriptedMessages& script() { return *guarda; }
  ScriptedMessages* guarda = nullptr;
  zorda::data::Field& campo(const char* nome) { return item()->MainTable->fieldByName(QLatin1String(nome)); }
  double valor(const char* nome) { return campo(nome).isNull() ? 0 : campo(nome).asFloat(); }
};

}  // namespace

TEST_F(PrevidenciaItemTest, TheCprbRateIsTheGrossRevenueSuppliersOnly) {
  struct Caso {
    const char* receitaBruta;
    double aliquota, principal;
  };
  const Caso casos[] = {{"1", 3.5, 35}, {"0", 11, 110}, {"NULL", 11, 110}};
  for (const Caso& c : casos) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.FORNECEDOR SET PREVIDENCIA_SOBRE_RECEITA_BRU = %1 WHERE CODIGO_FORNECEDOR = 10")
             .arg(QLatin1String(c.receitaBruta)));
    exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA");
    exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");
    noEditor(
        [&] {
          TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
          EXPECT_TRUE(e->tbPrevidencia->TabVisible());
          e->edtTipoImpostoExit(e->edtTipoImposto);
          EXPECT_EQ(campo("DESCRICAO_TIPO_IMPOSTO").asString(), QStringLiteral("INSS retido sobre cessão de mão de obra"));
          EXPECT_DOUBLE_EQ(valor("PREV_ALIQUOTA"), c.aliquota) << c.receitaBruta;
          EXPECT_DOUBLE_EQ(valor("PREV_RETENCAO_PRINCIPAL"), c.principal) << c.receitaBruta;
          EXPECT_DOUBLE_EQ(valor("PREV_ALIQUOTA_15_ANOS"), 4);
          // The additional retention: 200 at 4% and 100 at 2%.
          campo("PREV_BASE_15_ANOS").setAsFloat(200);
          campo("PREV_BASE_25_ANOS").setAsFloat(100);
          e->edtPrevBaseCalculoExit(e->edt25Anos);
          EXPECT_DOUBLE_EQ(valor("PREV_RETENCAO_ADICIONAL"), 10);
          EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_GERAL"), c.principal + 10);
        },
        {QStringLiteral("PREV_ALIQUOTA=NULL"), QStringLiteral("PREV_RETENCAO_PRINCIPAL=0")});
  }
}

TEST_F(PrevidenciaItemTest, ATypeOfOtherCategoriesIsNotFound) {
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    campo("CODIGO_TIPO_IMPOSTO").setAsFloat(22);
    script().expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"));
    e->edtTipoImpostoExit(e->edtTipoImposto);
    EXPECT_TRUE(campo("DESCRICAO_TIPO_IMPOSTO").isNull());
    // Listed for this invoice's category, it is found.
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_TIPO_IMPOSTO) VALUES (1, 22)");
    e->edtTipoImpostoExit(e->edtTipoImposto);
    EXPECT_EQ(campo("DESCRICAO_TIPO_IMPOSTO").asString(), QStringLiteral("INSS retido de obra"));
    // The service classification.
    campo("CODIGO_TIPO_SERVICO").setAsString(QStringLiteral("999"));
    script().expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Código tipo serviço informado não foi encontrado."));
    e->edtTipoServicoExit(e->edtTipoServico);
    EXPECT_TRUE(campo("DESCRICAO_TIPO_SERVICO").isNull());
    campo("CODIGO_TIPO_SERVICO").setAsString(QStringLiteral("100000002"));
    e->edtTipoServicoExit(e->edtTipoServico);
    EXPECT_EQ(campo("DESCRICAO_TIPO_SERVICO").asString(), QStringLiteral("Vigilância ou segurança"));
  });
}

TEST_F(PrevidenciaItemTest, AReleasedPrincipalIsKeptWhileTheAdditionalFollows) {
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->chkLiberaRetencaoPrincipal->isEnabled());
    EXPECT_FALSE(e->edtPrincipalRetApurada->isEnabled());
    e->chkLiberaRetencaoPrincipal->click();
    EXPECT_TRUE(e->edtPrincipalRetApurada->isEnabled());
    EXPECT_FALSE(e->edtPrincipalRetApurada->isReadOnly());
    campo("PREV_RETENCAO_PRINCIPAL").setAsFloat(99);
    e->edtPrincipalRetApuradaExit(e->edtPrincipalRetApurada);
    campo("PREV_BASE_CALCULO").setAsFloat(2000);
    campo("PREV_BASE_20_ANOS").setAsFloat(100);
    e->edtPrevBaseCalculoExit(e->edtPrevBaseCalculo);
    EXPECT_DOUBLE_EQ(valor("PREV_RETENCAO_PRINCIPAL"), 99);
    EXPECT_DOUBLE_EQ(valor("PREV_RETENCAO_ADICIONAL"), 3);
    EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_PRINCIPAL"), 99);
    EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_GERAL"), 102);
    // The release removed: the computed value comes back.
    e->chkLiberaRetencaoPrincipal->click();
    EXPECT_FALSE(e->edtPrincipalRetApurada->isEnabled());
    EXPECT_DOUBLE_EQ(valor("PREV_RETENCAO_PRINCIPAL"), 220);
    EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_GERAL"), 223);
  });
}

TEST_F(PrevidenciaItemTest, SwitchingOnFillsAZeroBase) {
  struct Caso {
    const char* naoConsidera;
    const char* base;
    double esperado;
    const char *mercadoria = "1000", *despesas = "50", *desconto = "30";
  };
  // Goods 1000 + expenses 50 − the invoice discount share 30, unless the item ignores discounts; a
  // base already given is kept. The sum is taken on the decimals (0.57 + 1.13 is 1.70, not
  // 1.6999999999999997).
  const Caso casos[] = {{"0", "0", 1020},
                        {"1", "0", 1050},
                        {"0", "700", 700},
                        {"1", "0", 1.7, "0.57", "1.13"},
                        {"0", "0", 5.48, "4.35", "1.14", "0.01"},
                        {"0", "0", 3.14, "2.01", "1.14", "0.01"}};
  for (const Caso& c : casos) {
    exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA");
    exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");
    noEditor(
        [&] {
          TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
          EXPECT_FALSE(e->edtPrevBaseCalculo->isEnabled());
          EXPECT_FALSE(e->chkLiberaRetencaoPrincipal->isEnabled());
          e->chkPossuiContribuicao->click();
          EXPECT_DOUBLE_EQ(valor("PREV_POSSUI_CONTRIBUICAO"), 1);
          // The decimal the row stores.
          EXPECT_EQ(ora::Exact::fromNumber(valor("PREV_BASE_CALCULO")).toString(),
                    ora::Exact::fromNumber(c.esperado).toString())
              << c.naoConsidera << c.base << c.mercadoria;
          EXPECT_TRUE(e->edtPrevBaseCalculo->isEnabled());
          EXPECT_FALSE(e->edtPrevBaseCalculo->isReadOnly());
          EXPECT_TRUE(e->edtPrincipalAliq->isReadOnly());
          EXPECT_TRUE(e->chkLiberaRetencaoPrincipal->isEnabled());
          EXPECT_TRUE(e->chkLiberaRetencaoAdicional->isEnabled());
          // Off again: the inputs are locked, the values stay.
          e->chkPossuiContribuicao->click();
          EXPECT_FALSE(e->edtPrevBaseCalculo->isEnabled());
          EXPECT_FALSE(e->chkLiberaRetencaoPrincipal->isEnabled());
          EXPECT_DOUBLE_EQ(valor("PREV_BASE_CALCULO"), c.esperado);
        },
        {QStringLiteral("PREV_POSSUI_CONTRIBUICAO=0"),
         QStringLiteral("NAO_CONSIDERA_DESCONTO=") + QLatin1String(c.naoConsidera),
         QStringLiteral("PREV_BASE_CALCULO=") + QLatin1String(c.base),
         QStringLiteral("VALOR_MERCADORIA=") + QLatin1String(c.mercadoria),
         QStringLiteral("DESPESAS_ACESSORIAS=") + QLatin1String(c.despesas),
         QStringLiteral("DESCONTO_NOTA=") + QLatin1String(c.desconto)},
        {QStringLiteral("TOTAL_PRODUTOS=") + QLatin1String(c.mercadoria),
         QStringLiteral("DESPESAS_ACESSORIAS=") + QLatin1String(c.despesas),
         QStringLiteral("DESCONTOS=") + QLatin1String(c.desconto)});
  }
}

TEST_F(PrevidenciaItemTest, TotalsMayBeNegativeAndTheSaveNeedsTypeAndService) {
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, ID_REINF_PROCESSO_SUSPENSAO, TIPO, VALOR)"
       " VALUES (901, 801, 11, 'P', 10)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, ID_REINF_PROCESSO_SUSPENSAO, TIPO, VALOR)"
       " VALUES (902, 801, 11, 'A', 25)");
  noEditor(
      [&] {
        TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
        // The retention of 110 less 150 of subcontractors and the processes' 10 and 25.
        EXPECT_DOUBLE_EQ(valor("PREV_VALOR_PROCESSO_PRINCIPAL"), 10);
        EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_PRINCIPAL"), -50);
        EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_ADICIONAL"), -25);
        EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_GERAL"), -75);
        campo("CODIGO_TIPO_SERVICO").clear();
        script().expectMessage(TMsgDlgType::mtWarning,
                               QStringLiteral("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"));
        e->B_Grava->Click();
        EXPECT_TRUE(e->isVisible());
      },
      {QStringLiteral("PREV_RETENCAO_SUBCONTRATADO=150")});
}

TEST_F(PrevidenciaItemTest, TheProcessesDialogWritesItsRowsAtOnce) {
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, ID_REINF_PROCESSO_SUSPENSAO, TIPO, VALOR)"
       " VALUES (901, 801, 12, 'P', 10)");
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    EXPECT_TRUE(e->lblPrevProcessoPrincipal->isEnabled());
    QStringList listados, oferecidos;
    script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Processos"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Processos&>(f);
      EXPECT_EQ(d.FTipo, QStringLiteral("P"));
      // Company 5's process is no process of company 1's head company.
      EXPECT_EQ(d.qryItemProcesso.recordCount(), 0);
      script().expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        auto& lista = zorda::framework::F_PesquisaGlobal5->Query;
        for (lista.first(); !lista.eof(); lista.next()) oferecidos << lista.fieldByName(QStringLiteral("Tipo Processo")).asString();
        ASSERT_TRUE(lista.locate(QStringLiteral("ID"), 11));
        zorda::framework::F_PesquisaGlobal5->B_OK->Click();
      });
      d.b_add_obj_custo_empenho->Click();
      EXPECT_EQ(d.qryItemProcesso.fieldByName(QStringLiteral("DESCRICAO_TIPO_PROCESSO")).asString(), QStringLiteral("Judicial"));
      EXPECT_EQ(d.qryItemProcesso.fieldByName(QStringLiteral("DESCRICAO_INDICATIVO_SUSPENSAO")).asString(),
                QStringLiteral("Liminar em Mandado de Segurança"));
      script().expectMessage(TMsgDlgType::mtError, QStringLiteral("O valor retido não foi informado"));
      EXPECT_FALSE(zorda::ui::dispatchEvent(&d, [&d] { d.qryItemProcesso.post(); }));
      d.qryItemProcesso.fieldByName(QStringLiteral("VALOR")).setAsFloat(40);
      d.qryItemProcesso.post();
      listados << scalar(QStringLiteral("SELECT TIPO || ':' || VALOR FROM ZORDA_MAT.ITEM_ENTRADA_PROCESSO WHERE ID_REINF_PROCESSO_SUSPENSAO = 11"));
      // A second row, deleted without a question.
      script().expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        ASSERT_TRUE(zorda::framework::F_PesquisaGlobal5->Query.locate(QStringLiteral("ID"), 12));
        zorda::framework::F_PesquisaGlobal5->B_OK->Click();
      });
      d.b_add_obj_custo_empenho->Click();
      d.qryItemProcesso.fieldByName(QStringLiteral("VALOR")).setAsFloat(5);
      d.qryItemProcesso.post();
      d.b_exc_obj_custo_empenho->Click();
      EXPECT_EQ(d.valorTotalDosProcessos(), zorda::data::Currency::fromInteger(40));
      d.B_Sair->Click();
    });
    e->lblPrevProcessoPrincipal->Click();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("Judicial"), QStringLiteral("Administrativo")}));
    EXPECT_EQ(listados, QStringList{QStringLiteral("P:40")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_PROCESSO")), QStringLiteral("2"));
    // The dialog's total on the row, and the totals again.
    EXPECT_DOUBLE_EQ(valor("PREV_VALOR_PROCESSO_PRINCIPAL"), 40);
    EXPECT_DOUBLE_EQ(valor("PREV_TOTAL_PRINCIPAL"), 70);
  });
}

// The processes' retained values are summed on their decimals: the item holds 1.7 for 0.57 and
// 1.13, where a sum in binary stored 1.6999999999999997.
TEST_F(PrevidenciaItemTest, TheProcessesTotalIsTheExactSumOfTheirValues) {
  const struct {
    std::vector<const char*> valores;
    const char* total;
  } casos[] = {{{"0.57", "1.13"}, "1.7"}, {{"1.14", "2.01", "4.35"}, "7.5"}, {{"1000.10", "0.57", "1.13"}, "1001.8"}, {{"0.1", "0.2"}, "0.3"}};
  noEditor([&] {
    TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
    for (const auto& c : casos) {
      SCOPED_TRACE(c.total);
      exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA_PROCESSO");
      int id = 900;
      for (const char* v : c.valores)
        exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA,"
                            " ID_REINF_PROCESSO_SUSPENSAO, TIPO, VALOR) VALUES (%1, 801, 11, 'P', %2)")
                 .arg(++id)
                 .arg(QLatin1String(v)));
      script().expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Processos"), [&](TForm& f) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_Processos&>(f);
        EXPECT_EQ(d.qryItemProcesso.recordCount(), static_cast<int>(c.valores.size()));
        d.B_Sair->Click();
      });
      e->lblPrevProcessoPrincipal->Click();
      // The decimal the item's NUMBER holds, as the row stores it.
      EXPECT_EQ(ora::Exact::fromNumber(campo("PREV_VALOR_PROCESSO_PRINCIPAL").asFloat()).toString(), QLatin1String(c.total));
    }
  });
}

TEST_F(PrevidenciaItemTest, AClosedOrAwaitedInvoiceKeepsTheRetentionAsItIs) {
  for (const char* situacao : {"F", "O"}) {
    exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA");
    exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");
    noEditor(
        [&] {
          TF_Nota_Entrada_Detalhe_Item_Novo* e = item();
          EXPECT_FALSE(e->lblPrevProcessoPrincipal->isEnabled()) << situacao;
          EXPECT_FALSE(e->lblPrevProcessoAdicional->isEnabled()) << situacao;
          EXPECT_FALSE(e->B_Grava->isEnabled()) << situacao;
          if (QLatin1String(situacao) == QLatin1String("F")) {
            // The switch's handler stops at once on a closed invoice: no base filled.
            e->chkPossuiContribuicaoClick(e->chkPossuiContribuicao);
            EXPECT_DOUBLE_EQ(valor("PREV_BASE_CALCULO"), 0);
            EXPECT_FALSE(e->edtPrevBaseCalculo->isEnabled());
          }
        },
        {QStringLiteral("PREV_BASE_CALCULO=0")}, {QStringLiteral("SITUACAO='") + QLatin1String(situacao) + QLatin1Char('\'')});
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
