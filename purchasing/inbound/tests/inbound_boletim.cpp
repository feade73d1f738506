// The header's customer-return reports: the first report tied fills the client, the emission date and
// the totals and stores the invoice, a second adds its total, untying subtracts it; kilograms count
// by weight, each product's amount rounded to cents; a report without items is refused; a card
// order's report forces "Reembolso"; an own-issuing category leaves the report free for others; the
// close asks for the financial rule.
#include "framework/C_PesquisaGlobal.h"
#include "inboundtest.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

#include <QApplication>

namespace {

using zorda::data::DataSetState;

class BoletimTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_NOVA_DEV_FINANCEIRA = TRUNC(SYSDATE) - 30");
    categoria(3, "Devolução com B.O.",
              {QStringLiteral("DEVOLUCAO=1"), QStringLiteral("IMPRIME_NOTA_DEVOLUCAO=0"), QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA=1")});
    categoria(4, "Devolução emitida pela empresa",
              {QStringLiteral("DEVOLUCAO=1"), QStringLiteral("IMPRIME_NOTA_DEVOLUCAO=1"), QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA=1")});
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (9, 'Cartão de crédito', 'CT')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (8, 'Boleto', 'CO')");
    exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (501, 20, 8)");
    exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (502, 20, 9)");
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, NOTA_SAIDA) VALUES (601, 501, 20, 4500)");
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, NOTA_SAIDA) VALUES (602, 502, 20, 4501)");
    // 71: 10 kg and 0.001 kg of product 1 at 5.555 (55.56 once summed) and 3 units of product 2 at 10
    // (their 9 kg do not count): 85.56. 72, of the card order: 2 units at 7.50. 73 has no items; 74
    // is a redelivery.
    boletim(71, 501, "I");
    boletim(72, 502, "P");
    boletim(73, 501, "I");
    boletim(74, 501, "R");
    item(7101, 71, 1, "'KG'", 2, 10, 5.555);
    item(7103, 71, 1, "NULL", 1, 0.001, 5.555);
    item(7102, 71, 2, "'UN'", 3, 9, 10);
    item(7201, 72, 3, "'UN'", 2, 1, 7.5);
    item(7401, 74, 3, "'UN'", 1, 1, 1);
  }
  void TearDown() override {
    if (auto* p = zorda::framework::F_PesquisaGlobal5.get()) {
      zorda::framework::F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  void boletim(int id, int pedido, const char* operacao) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, DATA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,"
                        " CODIGO_EMPRESA, GERA_RECEPCAO_FISICA, OPERACAO, NOTA_ENTRADA) VALUES (%1, TRUNC(SYSDATE) - 3, %2, 20, 1, 1, '%3', 0)")
             .arg(id).arg(pedido).arg(QLatin1String(operacao)));
  }
  void item(int id, int bo, int produto, const char* unidade, double quantidade, double peso, double unitario) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV,"
                        " SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, VALOR_UNITARIO) VALUES (%1, %2, %3, %4, %5, %6, %7)")
             .arg(id).arg(bo).arg(produto).arg(QLatin1String(unidade)).arg(quantidade).arg(peso).arg(unitario));
  }
  // A return of client 20 with nothing tied yet, opened in the editor for a change.
  TF_Nota_Entrada_Detalhe_Novo* abreDevolucao(int seq, int categoria) {
    nota(seq, {QStringLiteral("CODIGO_FORNECEDOR=NULL"), QStringLiteral("CODIGO_CLIENTE=20"),
               QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=%1").arg(categoria), QStringLiteral("TOTAL_PRODUTOS=0"),
               QStringLiteral("VALOR_TOTAL=0"), QStringLiteral("DATA_EMISSAO=NULL"), QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO=NULL")});
    abreLista();
    posiciona(seq);
    q().edit();
    preparaEditor();
    return editor();
  }
  // "Adiciona registro " with report `bo` chosen in the lookup; the lookup's rows come back.
  QStringList adiciona(int bo, const QString& mensagem = QString(), TMsgDlgType tipo = TMsgDlgType::mtWarning) {
    QStringList oferecidos;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& p = zorda::framework::F_PesquisaGlobal5->Query;
      for (p.first(); !p.eof(); p.next()) oferecidos << p.fieldByName(QStringLiteral("Número")).asString();
      oferecidos.sort();
      if (bo == 0) {
        zorda::framework::F_PesquisaGlobal5->B_Cancela->Click();
        return;
      }
      EXPECT_TRUE(p.locate(QStringLiteral("Número"), bo));
      zorda::framework::F_PesquisaGlobal5->B_OK->Click();
    });
    if (!mensagem.isEmpty())
      script.expectMessage(tipo, mensagem);
    EXPECT_TRUE(editor()->SpeedButton8->isEnabled() && editor()->SpeedButton8->isVisibleTo(editor()));
    try {
      editor()->SpeedButton8->Click();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
    return oferecidos;
  }
  void exclui(bool sim) {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o registro selecionado?"), sim ? mrYes : mrNo);
    ASSERT_TRUE(editor()->SpeedButton9->isEnabled());
    editor()->SpeedButton9->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  QString boletimRow(int id) {
    return scalar(QStringLiteral("SELECT NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), '-') || '/' || NOTA_ENTRADA FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV"
                                 " WHERE ID_BOLETIM_OCORRENCIA_DEV = %1")
                      .arg(id));
  }
  QString totais() {
    return QStringLiteral("%1/%2").arg(q().fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat()).arg(
        q().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat());
  }
};

TEST_F(BoletimTest, PrimeiroSegundoEDesvinculo) {
  TF_Nota_Entrada_Detalhe_Novo* d = abreDevolucao(1300, 3);
  ASSERT_TRUE(d->grpBoletimOcorrencia->isVisibleTo(d));
  ASSERT_TRUE(d->rgRegraFinanceira->isVisibleTo(d));
  // The first report: its client, today's emission date, its total; the invoice stored before the
  // report carries its key. Only free reports of the client that are no redelivery are offered.
  EXPECT_EQ(adiciona(71), (QStringList{QStringLiteral("71"), QStringLiteral("72"), QStringLiteral("73")}));
  EXPECT_EQ(boletimRow(71), QStringLiteral("1300/1"));
  EXPECT_EQ(totais(), QStringLiteral("85.56/85.56"));
  EXPECT_EQ(coluna(1300, "TOTAL_PRODUTOS * 100"), QStringLiteral("8556"));
  EXPECT_EQ(scalar("SELECT TRUNC(DATA_EMISSAO) - TRUNC(SYSDATE) FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1300"),
            QStringLiteral("0"));
  EXPECT_EQ(d->Q_BO.recordCount(), 1);
  EXPECT_EQ(d->Q_BO.fieldByName(QStringLiteral("NF")).asString(), QStringLiteral("4500"));
  EXPECT_TRUE(d->rgRegraFinanceira->isEnabled());

  // The card order's report adds its 15.00 and locks the rule on "Reembolso".
  EXPECT_EQ(adiciona(72), (QStringList{QStringLiteral("72"), QStringLiteral("73")}));
  EXPECT_EQ(totais(), QStringLiteral("100.56/100.56"));
  EXPECT_EQ(d->Q_BO.recordCount(), 2);
  EXPECT_EQ(q().fieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).asString(), QStringLiteral("R"));
  EXPECT_EQ(d->rgRegraFinanceira->ItemIndex(), 0);
  EXPECT_FALSE(d->rgRegraFinanceira->isEnabled());

  // No to the question changes nothing; Yes unties 72 and subtracts its total; the lock goes.
  ASSERT_TRUE(d->Q_BO.locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 72));
  exclui(false);
  EXPECT_EQ(boletimRow(72), QStringLiteral("1300/1"));
  EXPECT_FALSE(d->rgRegraFinanceira->isEnabled());
  ASSERT_TRUE(d->Q_BO.locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 72));
  exclui(true);
  EXPECT_EQ(boletimRow(72), QStringLiteral("-/0"));
  EXPECT_EQ(totais(), QStringLiteral("85.56/85.56"));
  EXPECT_EQ(d->Q_BO.recordCount(), 1);
  EXPECT_TRUE(d->rgRegraFinanceira->isEnabled());
  q().cancel();
}

// The reports' grid offers "Adiciona" (Ins) and "Exclui" (Ctrl+Del) on its pop-up menu.
TEST_F(BoletimTest, MenuDaGrade) {
  TF_Nota_Entrada_Detalhe_Novo* d = abreDevolucao(1300, 3);
  ASSERT_EQ(d->grdBO->PopupMenu, d->PopupBO);
  EXPECT_EQ(d->PopupBO->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_INSERT)), d->AdicionaBO1);
  EXPECT_EQ(d->PopupBO->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier)), d->ExcluiBO1);
  q().cancel();
}

// A report without items is refused and stays free; a cancelled lookup changes nothing.
TEST_F(BoletimTest, SemItensECancelado) {
  TF_Nota_Entrada_Detalhe_Novo* d = abreDevolucao(1301, 3);
  adiciona(73, QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
  EXPECT_EQ(boletimRow(73), QStringLiteral("-/0"));
  adiciona(0);
  EXPECT_EQ(d->Q_BO.recordCount(), 0);
  EXPECT_EQ(totais(), QStringLiteral("0/0"));
  q().cancel();
}

// Two reports of card orders: untying one keeps "Reembolso" locked while the other stays tied; the
// last one untied frees the choice.
TEST_F(BoletimTest, DoisBoletinsDeCartao) {
  exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (503, 20, 9)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, NOTA_SAIDA) VALUES (603, 503, 20, 4502)");
  boletim(75, 503, "P");
  item(7501, 75, 3, "'UN'", 4, 1, 2.5);
  TF_Nota_Entrada_Detalhe_Novo* d = abreDevolucao(1304, 3);
  adiciona(72);
  adiciona(75);
  EXPECT_EQ(totais(), QStringLiteral("25/25"));
  EXPECT_FALSE(d->rgRegraFinanceira->isEnabled());
  ASSERT_TRUE(d->Q_BO.locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 72));
  exclui(true);
  EXPECT_EQ(boletimRow(72), QStringLiteral("-/0"));
  EXPECT_EQ(totais(), QStringLiteral("10/10"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).asString(), QStringLiteral("R"));
  EXPECT_EQ(d->rgRegraFinanceira->ItemIndex(), 0);
  EXPECT_FALSE(d->rgRegraFinanceira->isEnabled());
  ASSERT_TRUE(d->Q_BO.locate(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), 75));
  exclui(true);
  EXPECT_EQ(boletimRow(75), QStringLiteral("-/0"));
  EXPECT_EQ(totais(), QStringLiteral("0/0"));
  EXPECT_EQ(d->Q_BO.recordCount(), 0);
  EXPECT_TRUE(d->rgRegraFinanceira->isEnabled());
  q().cancel();
}

// A cancelled lookup still recomputes the invoice from its items (the freight of the items, the
// weights) and applies the card rule of the reports already tied.
TEST_F(BoletimTest, PesquisaCanceladaRecalculaENaoVincula) {
  TF_Nota_Entrada_Detalhe_Novo* d = abreDevolucao(1305, 3);
  adiciona(72);
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE,"
       " VALOR_FRETE, VALOR_TOTAL) VALUES (13051, 1305, 'KG', 12.5, 3.25, 15)");
  q().fieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).setAsString(QStringLiteral("C"));
  EXPECT_EQ(adiciona(0), (QStringList{QStringLiteral("71"), QStringLiteral("73")}));
  EXPECT_EQ(d->Q_BO.recordCount(), 1);
  EXPECT_EQ(boletimRow(71), QStringLiteral("-/0"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("FRETE")).asFloat(), 3.25);
  EXPECT_EQ(q().fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat(), 12.5);
  EXPECT_EQ(q().fieldByName(QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO")).asString(), QStringLiteral("R"));
  EXPECT_FALSE(d->rgRegraFinanceira->isEnabled());
  q().cancel();
}

// A category that issues the return invoice itself ties the report but leaves it offered to others.
TEST_F(BoletimTest, CategoriaQueEmiteMantemOBoletimLivre) {
  abreDevolucao(1302, 4);
  adiciona(71);
  EXPECT_EQ(boletimRow(71), QStringLiteral("1302/0"));
  q().cancel();
}

// Closing a return with a tied report and no financial rule is refused with the rule's warning.
TEST_F(BoletimTest, FechamentoPedeARegraFinanceira) {
  TF_Nota_Entrada_Detalhe_Novo* d = abreDevolucao(1303, 3);
  adiciona(71);
  ASSERT_LT(d->rgRegraFinanceira->ItemIndex(), 0);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"));
  EXPECT_THROW(d->ValidaRegraFinanceira(), EAbort);
  EXPECT_EQ(script.verify(), QString());
  q().cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
