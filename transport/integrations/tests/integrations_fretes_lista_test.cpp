// The freight bill list "Conhecimento de Transportes Rodoviário de Cargas": its filter, the buttons
// the focused bill enables per CT-e mode, and the actions over the selected bills (cancel, back to
// pending, release for emission and for alteration, delete, the invoice/title step of printing).

#include "fretesfixture.h"

#include "transport/integrations/U_Fretes_CTRC.h"

#include <QApplication>

using namespace zorda::framework;
using namespace zorda::transport::integrations;

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !");

class FretesListaTest : public testes::FretesTest {
 protected:
  void TearDown() override {
    if (lista_) {
      lista_->Free();
      lista_ = nullptr;
    }
    impressaoFretes() = {};
    FretesTest::TearDown();
  }
  TF_Fretes_CTRC* lista() {
    if (lista_)
      lista_->Free();
    lista_ = zorda::ui::create<TF_Fretes_CTRC>(&app);
    F_Fretes_CTRC = lista_;
    lista_->Show();
    return lista_;
  }
  // Selects the bills by number and puts the list on one of them.
  void seleciona(TF_Fretes_CTRC* l, const QList<int>& numeros, int atual) {
    l->DBGrid1->ClearSelection();
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      if (numeros.contains(l->DBGrid1->rowValue(row, QStringLiteral("NUMERO_CTRC")).toInt()))
        l->DBGrid1->selectRow(row);
    ASSERT_TRUE(l->Q_Fretes.locate(QStringLiteral("NUMERO_CTRC"), atual));
  }
  QStringList linhas(TF_Fretes_CTRC* l) {
    QStringList out;
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      out << l->DBGrid1->rowText(row, 0);
    return out;
  }
  QString comitado(const char* sql) { return committed(QString::fromUtf8(sql)); }
  TF_Fretes_CTRC* lista_ = nullptr;
};

TEST_F(FretesListaTest, TheTickedSituationsAndTheCompanyChooseTheRows) {
  frete(1, 1, "P");
  frete(2, 2, "I");
  frete(3, 3, "C");
  frete(4, 4, "P", 0, "D", 2);
  TF_Fretes_CTRC* l = lista();
  EXPECT_EQ(l->Caption(), u"Conhecimento de Transportes Rodoviário de Cargas");
  EXPECT_DOUBLE_EQ(l->empresaSelecionada(), 1);
  EXPECT_EQ(linhas(l), QStringList({"1"}));
  EXPECT_EQ(l->DBGrid1->rowText(0, 4), u"1.000,00");
  l->CheckBox_Impressos->click();
  l->CheckBox_Cancelados->click();
  EXPECT_EQ(linhas(l), QStringList({"1", "2", "3"}));
  // Pending blue, printed black, cancelled red.
  EXPECT_EQ(l->DBGrid1->cellStyle(0, 0).TextColor, QColor(Qt::blue));
  EXPECT_EQ(l->DBGrid1->cellStyle(1, 0).TextColor, QColor(Qt::black));
  EXPECT_EQ(l->DBGrid1->cellStyle(2, 0).TextColor, QColor(Qt::red));
  for (TCheckBox* c : {l->CheckBox_Pendentes, l->CheckBox_Impressos, l->CheckBox_Cancelados})
    c->click();
  EXPECT_EQ(linhas(l), QStringList());
  // A bill lacking its collection city is not listed.
  l->CheckBox_Pendentes->click();
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET ID_CIDADE_COLETA = NULL WHERE ID_FRETE_CTRC = 1");
  l->FiltrarTipo();
  EXPECT_EQ(linhas(l), QStringList());
  l->DBLookupComboBox1->setKeyValue(2);
  l->FiltrarTipo();
  EXPECT_EQ(linhas(l), QStringList({"4"}));
}

TEST_F(FretesListaTest, TheFocusedBillEnablesTheButtonsPerCteMode) {
  struct Caso {
    int utiliza, ambiente;
    const char* situacao;
    int liberado;
    const char* cte;
    // B_Exclui, b_liberar_emissao visible, enabled, B_Print, B_Libera, B_Visualiza, cancel and manifests
    bool exclui, liberarVisivel, liberar, imprime, libera, visualiza, impressos;
    const char* legenda;
  };
  const Caso casos[] = {
      {0, 0, "P", 0, "D", true, false, true, true, false, true, false, "Libera&r p/ Emissão"},
      {0, 0, "I", 0, "D", false, false, true, false, true, true, true, "Libera&r p/ Emissão"},
      {0, 0, "C", 0, "D", false, false, true, false, true, true, false, "Libera&r p/ Emissão"},
      {1, 2, "P", 0, "D", true, true, true, true, false, true, false, "Libera&r p/ Emissão"},
      {1, 2, "I", 1, "D", false, true, true, false, true, true, true, "Libera&r p/ Alteração"},
      {1, 2, "I", 1, "A", false, true, true, false, true, true, true, "Libera&r p/ Alteração"},
      // In production the print button keeps what it had: a fresh list has it disabled.
      {1, 1, "P", 0, "D", true, true, true, false, false, false, false, "Libera&r p/ Emissão"},
      {1, 1, "I", 1, "A", false, true, true, false, false, false, false, "Libera&r p/ Alteração"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(++n);
    exec("DELETE FROM ZORDA_PEC.FRETE_CTRC");
    cte(c.utiliza, c.ambiente);
    frete(1, 1, c.situacao, c.liberado, c.cte);
    TF_Fretes_CTRC* l = lista();
    for (TCheckBox* b : {l->CheckBox_Impressos, l->CheckBox_Cancelados})
      b->click();
    ASSERT_EQ(linhas(l), QStringList({"1"}));
    EXPECT_EQ(l->B_Exclui->isEnabled(), c.exclui);
    EXPECT_EQ(l->b_liberar_emissao->isVisible(), c.liberarVisivel);
    EXPECT_EQ(l->b_liberar_emissao->isEnabled(), c.liberar);
    EXPECT_EQ(l->b_liberar_emissao->Caption(), QString::fromUtf8(c.legenda));
    EXPECT_EQ(l->B_Print->isEnabled(), c.imprime);
    EXPECT_EQ(l->B_Libera->isEnabled(), c.libera);
    EXPECT_EQ(l->B_Visualiza->isEnabled(), c.visualiza);
    for (TSpeedButton* b : {l->B_Cancela, l->SpeedButton1, l->SpeedButton2})
      EXPECT_EQ(b->isEnabled(), c.impressos) << b->Caption().toStdString();
  }
  // In the test environment a released bill in typing is enabled by its own rule too; outside CT-e
  // an authorised one is not.
  exec("DELETE FROM ZORDA_PEC.FRETE_CTRC");
  cte(0, 0);
  frete(1, 1, "I", 1, "A");
  TF_Fretes_CTRC* l = lista();
  l->CheckBox_Impressos->click();
  EXPECT_FALSE(l->b_liberar_emissao->isEnabled());
  // A company without a freight supplier behaves as one without CT-e.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET FORNECEDOR_FRETE = NULL, UTILIZA_CTE = 1, IDENTIFICACAO_AMBIENTE_CTE = 1");
  l = lista();
  EXPECT_FALSE(l->b_liberar_emissao->isVisible());
  EXPECT_EQ(l->utilizaCte(), 0);
}

TEST_F(FretesListaTest, EachSelectedBillIsCommittedOnItsOwnAndAFailureStopsTheRest) {
  struct Caso {
    const char* nome;
    const char* pergunta;  // asked first (cancel) or after the selection check
    bool perguntaPrimeiro;
    const char* depois;    // the first bill afterwards: number:situation:released:altered
  };
  const Caso casos[] = {
      {"cancel", "Deseja Realmente Cancelar o CTRC ???", true, "1:C:0:0"},
      {"pending", "Deseja Voltar o Frete para a Situação Pendente ???", false, "1:P:0:1"},
      {"alteration", "Deseja Liberar o Frete para alteração ???", false, "1:P:0:1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_PEC.FRETE_CTRC");
    exec("DELETE FROM ZORDA_PEC.FRETE_CTRC_CHAMADA");
    cte(std::string(c.nome) == "alteration" ? 1 : 0, 2);
    frete(1, 1, "I", std::string(c.nome) == "alteration" ? 1 : 0);
    frete(2, 2, "I");
    frete(3, 3, "I");
    TF_Fretes_CTRC* l = lista();
    l->CheckBox_Impressos->click();
    {
      ScriptedMessages vazio;
      if (c.perguntaPrimeiro)
        vazio.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8(c.pergunta), mrYes);
      vazio.expectMessage(TMsgDlgType::mtInformation, kSelecione);
      l->DBGrid1->ClearSelection();
      if (std::string(c.nome) == "cancel")
        l->B_CancelaClick(l);
      else if (std::string(c.nome) == "pending")
        l->B_LiberaClick(l);
      else
        l->b_liberar_emissaoClick(l);
      EXPECT_EQ(vazio.verify(), QString());
    }
    seleciona(l, {1, 2, 3}, 1);
    // The second bill is gone from the database behind the list: its package call fails.
    exec("DELETE FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = 2");
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8(c.pergunta), mrYes);
    if (std::string(c.nome) == "cancel")
      EXPECT_ANY_THROW(l->B_CancelaClick(l));
    else if (std::string(c.nome) == "pending")
      EXPECT_ANY_THROW(l->B_LiberaClick(l));
    else
      EXPECT_ANY_THROW(l->b_liberar_emissaoClick(l));
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(comitado("SELECT LISTAGG(NUMERO_CTRC || ':' || SITUACAO || ':' || LIBERADO || ':' || NVL(ALTERADO, 0), ',')"
                       " WITHIN GROUP (ORDER BY NUMERO_CTRC) FROM ZORDA_PEC.FRETE_CTRC"),
              QString::fromUtf8(c.depois) + QStringLiteral(",3:I:0:0"));
  }
}

TEST_F(FretesListaTest, AReleaseForAlterationStopsAtAnAuthorisedBill) {
  cte(1, 2);
  frete(1, 1, "I", 1, "D");
  frete(2, 2, "I", 1, "A");
  frete(3, 3, "I", 1, "D");
  TF_Fretes_CTRC* l = lista();
  l->CheckBox_Impressos->click();
  seleciona(l, {1, 2, 3}, 1);
  EXPECT_EQ(l->b_liberar_emissao->Caption(), u"Libera&r p/ Alteração");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Liberar o Frete para alteração ???"), mrYes);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"));
  l->b_liberar_emissao->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(fretes(), u"1:P:0:1,2:I:1:0,3:I:1:0");
  EXPECT_EQ(chamadas(), u"DESFAZER_NOTA(1)");
}

TEST_F(FretesListaTest, DeleteTakesOnlyPendingBillsAndRefusesAMixedSelection) {
  frete(1, 1, "P");
  frete(2, 2, "I");
  frete(3, 3, "P");
  TF_Fretes_CTRC* l = lista();
  l->CheckBox_Impressos->click();
  seleciona(l, {1, 2, 3}, 1);
  ASSERT_TRUE(l->B_Exclui->isEnabled());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Somente fretes pendentes podem ser excluídos. Fretes selecionados em "
                                                              "outra situação: 2. Nenhum frete foi excluído."));
    EXPECT_THROW(l->B_Exclui->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(fretes(), u"1:P:0:0,2:I:0:0,3:P:0:0");
  seleciona(l, {2}, 2);
  EXPECT_FALSE(l->B_Exclui->isEnabled());
  seleciona(l, {1, 3}, 3);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  l->B_Exclui->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(comitado("SELECT LISTAGG(NUMERO_CTRC, ',') WITHIN GROUP (ORDER BY NUMERO_CTRC) FROM ZORDA_PEC.FRETE_CTRC"), u"2");
  EXPECT_EQ(linhas(l), QStringList({"2"}));
}

// A bill released for emission stays pending but has its invoice; one whose CT-e is authorised is
// in the books too: neither is deleted, and neither is any other bill of the selection.
TEST_F(FretesListaTest, DeleteRefusesABillWithItsInvoiceOrAnAuthorisedCTe) {
  frete(1, 1, "P");
  frete(2, 2, "P", 1, "D");
  frete(3, 3, "P", 0, "A");
  exec("UPDATE ZORDA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_FRETE = 900 WHERE ID_FRETE_CTRC = 2");
  TF_Fretes_CTRC* l = lista();
  seleciona(l, {1, 2, 3}, 1);
  ASSERT_TRUE(l->B_Exclui->isEnabled());
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("Fretes com nota fiscal gerada ou CT-e autorizado não podem ser excluídos. Fretes selecionados "
                                      "nessa condição: 2, 3. Nenhum frete foi excluído."));
  EXPECT_THROW(l->B_Exclui->Click(), EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(comitado("SELECT LISTAGG(NUMERO_CTRC, ',') WITHIN GROUP (ORDER BY NUMERO_CTRC) FROM ZORDA_PEC.FRETE_CTRC"), u"1,2,3");
  EXPECT_EQ(linhas(l), QStringList({"1", "2", "3"}));
}

TEST_F(FretesListaTest, PrintingWithoutTitlesDueGeneratesBothSidesZeroAndMarksTheBillsPrinted) {
  frete(1, 1, "P", 0, "D", 1, 1);
  frete(2, 2, "P", 0, "D", 1, 1);
  TF_Fretes_CTRC* l = lista();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, kSelecione);
    l->DBGrid1->ClearSelection();
    l->B_Print->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  seleciona(l, {1, 2}, 1);
  std::vector<QString> vistos;
  impressaoFretes().layoutFrete = [&](TF_Fretes_CTRC& f) {
    vistos.push_back(QStringLiteral("%1:%2").arg(f.Imprimir).arg(f.DBGrid1->SelectedRowCount()));
  };
  l->B_Print->Click();
  EXPECT_EQ(vistos, std::vector<QString>({"1:2"}));
  const QString chamado = chamadas();
  EXPECT_TRUE(chamado.startsWith(QStringLiteral("GERA_NOTA(1|0||"))) << chamado.toStdString();
  EXPECT_EQ(comitado("SELECT LISTAGG(NUMERO_CTRC || ':' || SITUACAO || ':' || NVL2(SEQUENCIAL_NOTA_FRETE, 'NF', '-'), ',')"
                     " WITHIN GROUP (ORDER BY NUMERO_CTRC) FROM ZORDA_PEC.FRETE_CTRC"),
            u"1:I:NF,2:I:NF");
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR") + valor("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER"), u"00");
  // The preview only shows: nothing is generated again.
  vistos.clear();
  l->B_Visualiza->Click();
  EXPECT_EQ(vistos, std::vector<QString>({"0:2"}));
  EXPECT_EQ(valor("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC_CHAMADA"), u"2");
}

TEST_F(FretesListaTest, AConfiguredLayoutThatIsNotExportedIsRefusedAfterTheGeneration) {
  frete(1, 1, "P");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_CTRC = 'ex_impressao_ctrc_cliente'");
  if (valor("SELECT COUNT(*) FROM ZORDA.CONFIG_ZORDA") == u"0")
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (IMPRIME_CTRC) VALUES ('ex_impressao_ctrc_cliente')");
  TF_Fretes_CTRC* l = lista();
  seleciona(l, {1}, 1);
  ScriptedMessages script;
  // The dispatch's text, with the reason the lookup gives on a line of its own (no library published here).
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!\n"
                                      "Motivo: a biblioteca de impressão não está carregada."));
  l->B_Print->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(fretes(), u"1:I:0:0");
}

TEST_F(FretesListaTest, TheReleaseForEmissionNeedsTransportedInvoicesOnEverySelectedBill) {
  cte(1, 2);
  frete(1, 1, "P");
  frete(2, 2, "P");
  exec("INSERT INTO ZORDA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA) VALUES (1, 1, '55', 1)");
  TF_Fretes_CTRC* l = lista();
  ASSERT_TRUE(l->b_liberar_emissao->isVisible());
  seleciona(l, {1, 2}, 1);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"));
    l->b_liberar_emissao->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(chamadas(), QString());
  exec("INSERT INTO ZORDA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF, NOTA_FISCAL_PROPRIA) VALUES (2, 2, '55', 1)");
  seleciona(l, {1, 2}, 1);
  l->b_liberar_emissao->Click();
  EXPECT_EQ(comitado("SELECT LISTAGG(NUMERO_CTRC || ':' || SITUACAO || ':' || LIBERADO || ':' || SITUACAO_CTE || ':' ||"
                     " NVL2(SEQUENCIAL_NOTA_FRETE, 'NF', '-'), ',') WITHIN GROUP (ORDER BY NUMERO_CTRC) FROM ZORDA_PEC.FRETE_CTRC"),
            u"1:P:1:D:NF,2:P:1:D:NF");
  ASSERT_TRUE(l->Q_Fretes.locate(QStringLiteral("NUMERO_CTRC"), 1));
  EXPECT_EQ(l->b_liberar_emissao->Caption(), u"Libera&r p/ Alteração");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
