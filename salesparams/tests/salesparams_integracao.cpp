// The parameter editor's Integração tab as a user meets it: the Multi CTe sub-page's switch (what it
// clears and when), the API, category, account and cost-object codes and their refusals.

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

class Integracao : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    F_PesquisaGlobalXE = dlg = zorda::ui::create<TF_PesquisaGlobalXE>(&app);
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (7, 'MULTICTE')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (5, 'CT-e', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (6, 'CT-e Compl', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (8, 'Antiga', 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) "
                        "VALUES (500, 'Fretes', 3101, 1, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (30, 'Logística', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (31, 'Vendas', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (500, 30)"));
  }
  void TearDown() override {
    if (form)
      form->Free();
    dlg->Free();
    SalesParamsTest::TearDown();
  }
  void abre() {
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
  }
  zorda::data::Query& q() { return *form->MainTable; }
  TF_ParametrosVendaDetalhe* editor() { return F_ParametrosVendaDetalhe.get(); }
  QString valor(const char* nome) {
    zorda::data::Field& f = q().fieldByName(QLatin1String(nome));
    return f.isNull() ? QStringLiteral("<null>") : f.asString();
  }
  static void clica(QWidget* b) {
    dispatchEvent(dynamic_cast<TComponent*>(b), [b] {
      if (auto* s = dynamic_cast<TSpeedButton*>(b))
        s->Click();
      else if (auto* k = dynamic_cast<QAbstractButton*>(b))
        k->click();
    });
  }
  static void sai(TDBEdit* e) { dispatchEvent(e, [e] { e->OnExit(e); }); }
  static void digita(TDBEdit* e, const QString& texto) {
    e->setText(texto);
    sai(e);
  }
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) { act(*editor()); });
    form->btnAltera->Click();
  }
  static void mostraMultiCte(TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.tabRoteirizacao);
    e.pgIntegracao->setActivePage(e.tabMultiCTe);
  }
  static QList<QWidget*> controlesMultiCte(TF_ParametrosVendaDetalhe& e) {
    return {e.edtAPIIntegracaoMultiCTe, e.btnAPIIntegracaoMultiCTe, e.edtCodigoFilialIntegracaoMultiCTe, e.dbeCategoriaCTe, e.btnCategoriaCTe,
            e.dbeCategoriaCTeComplementar, e.btnCategoriaCTeComplementar, e.dbeContaContabilMultiCteDistribuicaoFinanceira,
            e.sbContaContabilMultiCteDistribuicaoFinanceira, e.dbeObjetoCustoMultiCteDistribuicaoFinanceira,
            e.sbObjetoCustoMultiCteDistribuicaoFinanceira};
  }
  const QStringList colunasMultiCte = {
      QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE"), QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE"), QStringLiteral("DESC_INTEGRACAO_API_MULTI_CTE"),
      QStringLiteral("DESCR_CATEGORIA_CTE_COMPL"),      QStringLiteral("DESCR_CATEGORIA_CTE"),         QStringLiteral("MULTICTE_CATEGORIA"),
      QStringLiteral("MULTICTE_COMP_CATEGORIA"),        QStringLiteral("MULTICTE_CONTA_CONTABIL"),     QStringLiteral("MULTICTE_OBJETO_CUSTO"),
      QStringLiteral("DESCR_CONTA_CONTABIL_MC"),        QStringLiteral("DESCR_OBJETO_CUSTO_MC")};
  TF_PesquisaGlobalXE* dlg = nullptr;
  TF_ParametrosVenda* form = nullptr;
  void empresaComMultiCte() {
    empresaValida(1, {QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE=1"), QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE=3"),
                      QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE=7"), QStringLiteral("MULTICTE_CATEGORIA=5"), QStringLiteral("MULTICTE_COMP_CATEGORIA=6"),
                      QStringLiteral("MULTICTE_CONTA_CONTABIL=3101"), QStringLiteral("MULTICTE_OBJETO_CUSTO=30")});
  }
};

TEST_F(Integracao, MultiCteSwitchClearsTheElevenColumnsOnlyWhileEditing) {
  empresaComMultiCte();
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostraMultiCte(e);
    for (QWidget* w : controlesMultiCte(e))
      EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(valor("DESC_INTEGRACAO_API_MULTI_CTE"), QStringLiteral("MULTICTE"));
    EXPECT_EQ(valor("DESCR_CATEGORIA_CTE"), QStringLiteral("CT-e"));
    // Browsed only: the controls go grey, the settings stay.
    q().cancel();
    ASSERT_EQ(q().state(), DataSetState::Browse);
    e.HabilitaIntegracaoMultiCTe(false);
    for (QWidget* w : controlesMultiCte(e))
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(valor("MULTICTE_CATEGORIA"), QStringLiteral("5"));
    EXPECT_EQ(valor("CODIGO_FILIAL_INTEG_MULTI_CTE"), QStringLiteral("3"));
    e.HabilitaIntegracaoMultiCTe(true);
    // Unticked by the user: the row goes into edit and the eleven columns are emptied.
    clica(e.ckbAtivarIntegracaoMultiCTe);
    EXPECT_EQ(valor("ATIVAR_INTEGRACAO_MULTI_CTE"), QStringLiteral("0"));
    for (const QString& c : colunasMultiCte)
      EXPECT_EQ(valor(c.toLatin1().constData()), QStringLiteral("<null>")) << c.toStdString();
    for (QWidget* w : controlesMultiCte(e))
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    clica(e.ckbAtivarIntegracaoMultiCTe);
    for (QWidget* w : controlesMultiCte(e))
      EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Integracao, MultiCteApiAndCategoryCodes) {
  empresaComMultiCte();
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostraMultiCte(e);
    q().edit();
    // An unknown API: the error, an empty name, the id kept for correction.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ATENÇÃO! API Integração não localizad. Por favor verifique."));
    digita(e.edtAPIIntegracaoMultiCTe, QStringLiteral("99"));
    EXPECT_EQ(valor("DESC_INTEGRACAO_API_MULTI_CTE"), QStringLiteral("<null>"));
    EXPECT_EQ(valor("ID_INTEGRACAO_API_MULTI_CTE"), QStringLiteral("99"));
    digita(e.edtAPIIntegracaoMultiCTe, QStringLiteral("7"));
    EXPECT_EQ(valor("DESC_INTEGRACAO_API_MULTI_CTE"), QStringLiteral("MULTICTE"));
    digita(e.edtAPIIntegracaoMultiCTe, QStringLiteral("0"));
    EXPECT_EQ(valor("DESC_INTEGRACAO_API_MULTI_CTE"), QStringLiteral("<null>"));
    // An inactive category typed by hand is accepted; an unknown one refused with the focus kept.
    digita(e.dbeCategoriaCTe, QStringLiteral("8"));
    EXPECT_EQ(valor("DESCR_CATEGORIA_CTE"), QStringLiteral("Antiga"));
    e.dbeCategoriaCTeComplementar->setFocus();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Categoria CTe Complementar não encontrada, por favor, verifique"));
    digita(e.dbeCategoriaCTeComplementar, QStringLiteral("77"));
    EXPECT_EQ(valor("DESCR_CATEGORIA_CTE_COMPL"), QStringLiteral("<null>"));
    EXPECT_EQ(e.ActiveControl(), e.dbeCategoriaCTeComplementar);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Categoria CTe não encontrada, por favor, verifique"));
    digita(e.dbeCategoriaCTe, QStringLiteral("78"));
    EXPECT_EQ(valor("DESCR_CATEGORIA_CTE"), QStringLiteral("<null>"));
    // The lookup lists only active categories.
    QStringList vistas;
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
      for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
        vistas << dlg->Query.field(0).asString();
      ASSERT_TRUE(dlg->Query.locate(dlg->Query.field(0).fieldName(), QStringLiteral("CT-e Compl")));
      dlg->B_OK->Click();
    });
    clica(e.btnCategoriaCTe);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("CT-e"), QStringLiteral("CT-e Compl")}));
    EXPECT_EQ(valor("MULTICTE_CATEGORIA"), QStringLiteral("6"));
    EXPECT_EQ(valor("DESCR_CATEGORIA_CTE"), QStringLiteral("CT-e Compl"));
    EXPECT_EQ(script.verify(), QString());
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Integracao, MultiCteAccountAndCostObjectOfAUnifiedChart) {
  empresaComMultiCte();
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostraMultiCte(e);
    q().edit();
    EXPECT_EQ(valor("DESCR_CONTA_CONTABIL_MC"), QStringLiteral("Fretes"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Conta Contábil não encontrada, por favor, verifique"));
    digita(e.dbeContaContabilMultiCteDistribuicaoFinanceira, QStringLiteral("4444"));
    EXPECT_EQ(valor("DESCR_CONTA_CONTABIL_MC"), QStringLiteral("<null>"));
    EXPECT_EQ(e.ActiveControl(), e.dbeContaContabilMultiCteDistribuicaoFinanceira);
    // No account: the cost-object lookup asks for one before anything else.
    q().fieldByName(QStringLiteral("MULTICTE_CONTA_CONTABIL")).clear();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Informe o campo \"Conta Contábil\"."));
    clica(e.sbObjetoCustoMultiCteDistribuicaoFinanceira);
    EXPECT_EQ(script.verify(), QString());
    digita(e.dbeContaContabilMultiCteDistribuicaoFinanceira, QStringLiteral("3101"));
    EXPECT_EQ(valor("DESCR_CONTA_CONTABIL_MC"), QStringLiteral("Fretes"));
    // Under a unified chart an object not linked to the account is refused and cleared.
    e.plano_contas_unificado = 1;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."));
    digita(e.dbeObjetoCustoMultiCteDistribuicaoFinanceira, QStringLiteral("31"));
    EXPECT_EQ(valor("MULTICTE_OBJETO_CUSTO"), QStringLiteral("<null>"));
    EXPECT_EQ(valor("DESCR_OBJETO_CUSTO_MC"), QStringLiteral("<null>"));
    EXPECT_EQ(e.ActiveControl(), e.dbeObjetoCustoMultiCteDistribuicaoFinanceira);
    // The lookup then lists only the linked objects.
    QStringList vistas;
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
      for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
        vistas << dlg->Query.field(0).asString();
      dlg->B_Cancela->Click();
    });
    clica(e.sbObjetoCustoMultiCteDistribuicaoFinanceira);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("Logística")});
    EXPECT_TRUE(e.vValidaObjetoCustoDaContaContabil);
    // With the switch off any active object is accepted.
    e.plano_contas_unificado = 0;
    digita(e.dbeObjetoCustoMultiCteDistribuicaoFinanceira, QStringLiteral("31"));
    EXPECT_EQ(valor("DESCR_OBJETO_CUSTO_MC"), QStringLiteral("Vendas"));
    EXPECT_EQ(script.verify(), QString());
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Integracao, SafeTraceCustomersAreWrittenAtOnceAndTheTemplateIsOfProcessSeven) {
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (1, 'Lembrete')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (7, 'Falhas')"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (56, 'Lembrete', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (57, 'Falha Safe Trace', 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, ATIVO_SAFE_TRACE) VALUES (10, 'A', 'Açougue A', '11', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, ATIVO_SAFE_TRACE) VALUES (11, 'B', 'Boi Bom', '22', 0)"));
  empresaValida(1, {QStringLiteral("INTEGRA_SAFE_TRACE=1"), QStringLiteral("SENHA_SAFE_TRACE='segredo'"), QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE=57")});
  empresaValida(2, {QStringLiteral("INTEGRA_SAFE_TRACE=0")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.tabRoteirizacao);
    e.pgIntegracao->setActivePage(e.TabSheet32);
    // The password edit never shows its text.
    EXPECT_EQ(e.edtSenhaSafeTrace->echoMode(), QLineEdit::Password);
    EXPECT_EQ(e.edtSenhaSafeTrace->text(), QStringLiteral("segredo"));
    EXPECT_TRUE(e.btnIncluirClienteSafeTrace->isEnabled());
    ASSERT_EQ(e.Q_ClientesSafeTrace.recordCount(), 1);
    // Including a customer writes its flag at once, for every company, and lists it.
    QStringList vistas;
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
      for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
        vistas << dlg->Query.field(0).asString();
      ASSERT_TRUE(dlg->Query.locate(dlg->Query.field(0).fieldName(), 11));
      dlg->B_OK->Click();
    });
    clica(e.btnIncluirClienteSafeTrace);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("11")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT ATIVO_SAFE_TRACE FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 11")), QStringLiteral("1"));
    EXPECT_EQ(e.Q_ClientesSafeTrace.recordCount(), 2);
    // Excluding the current one after the confirmation.
    ASSERT_TRUE(e.Q_ClientesSafeTrace.locate(QStringLiteral("CODIGO_CLIENTE"), 10));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o Cliente selecionado?"), mrYes);
    clica(e.btnExcluirClienteSafeTrace);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ATIVO_SAFE_TRACE FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 10")), QStringLiteral("0"));
    EXPECT_EQ(e.Q_ClientesSafeTrace.recordCount(), 1);
    // A template of another process is refused.
    q().edit();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
    digita(e.edtAutoTextoSafeTrace, QStringLiteral("56"));
    EXPECT_EQ(valor("DESC_AUTO_TEXTO_SAFE_TRACE"), QStringLiteral("<null>"));
    digita(e.edtAutoTextoSafeTrace, QStringLiteral("57"));
    EXPECT_EQ(valor("DESC_AUTO_TEXTO_SAFE_TRACE"), QStringLiteral("Falha Safe Trace"));
    EXPECT_EQ(script.verify(), QString());
    // Switched off: the settings read-only but kept, the buttons off, the list empty.
    clica(e.ckbRealizaIntegracaoSafeTrace);
    EXPECT_TRUE(e.edtSenhaSafeTrace->isReadOnly());
    EXPECT_TRUE(e.edtHostSafeTrace->isReadOnly());
    EXPECT_EQ(valor("SENHA_SAFE_TRACE"), QStringLiteral("segredo"));
    EXPECT_FALSE(e.btnIncluirClienteSafeTrace->isEnabled());
    EXPECT_FALSE(e.Q_ClientesSafeTrace.isActive());
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Integracao, FreightClosingExpensesTemplateAndSwitches) {
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (1, 'Lembrete')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (5, 'Logística')"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (56, 'Lembrete', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (58, 'Fechamento', 5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (40, 'D1', 'Pedágio pago', 'D')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (41, 'C1', 'Descarga', 'C')"));
  empresaValida(1, {QStringLiteral("TAXA_ENTREGA_SETOR=1"), QStringLiteral("DESPESA_TAXA_ENTREGA=41"),
                    QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO=1"), QStringLiteral("CATEGORIA_ENTRADA_FRETE=5")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet6);
    e.PageControl10->setActivePage(e.tabFechamentoFreteVenda);
    q().edit();
    // A debit type is refused as unloading expense, accepted as monitoring and complement type.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."));
    e.edtDespesaDescarga->setFocus();
    digita(e.edtDespesaDescarga, QStringLiteral("D1"));
    EXPECT_EQ(valor("SEQUENCIAL_TIPO_DESPESA_DESCAR"), QStringLiteral("<null>"));
    EXPECT_EQ(e.ActiveControl(), e.edtDespesaDescarga);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Tipo Despesa inválido ou não cadastrado."));
    digita(e.edtDespesaDescarga, QStringLiteral("XX"));
    digita(e.edtDespesaDescarga, QStringLiteral("C1"));
    EXPECT_EQ(valor("DESCRICAO_DESPESA_DESCARGA"), QStringLiteral("Descarga"));
    EXPECT_EQ(valor("SEQUENCIAL_TIPO_DESPESA_DESCAR"), QStringLiteral("41"));
    digita(e.DBEdit75, QStringLiteral("D1"));
    EXPECT_EQ(valor("SEQUENCIAL_TIPO_DESPESA"), QStringLiteral("40"));
    digita(e.Edit_TipoDespesaComplemento, QStringLiteral("D1"));
    EXPECT_EQ(valor("TIPO_DESPESA_COMPLEMENTO"), QStringLiteral("40"));
    EXPECT_EQ(valor("DESCRICAO_DESPESA_FRETE"), QStringLiteral("Pedágio pago"));
    // A template of process 1 is not a logistics one.
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."));
    digita(e.edtAutoTextoEmail, QStringLiteral("56"));
    EXPECT_EQ(valor("DESC_AUTO_TEXTO_EMAIL"), QStringLiteral("<null>"));
    digita(e.edtAutoTextoEmail, QStringLiteral("58"));
    EXPECT_EQ(valor("DESC_AUTO_TEXTO_EMAIL"), QStringLiteral("Fechamento"));
    EXPECT_EQ(script.verify(), QString());
    // Unticking the delivery fee by sector empties its three columns; ticking leaves it empty and editable.
    EXPECT_FALSE(e.edtDespesaTaxaEntrega->isReadOnly());
    EXPECT_EQ(valor("CODIGO_DESPESA_TAXA_ENTREGA"), QStringLiteral("C1"));
    clica(e.ckbCalcularTaxaEntregaSetor);
    for (const char* c : {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA_TAXA_ENTREGA"})
      EXPECT_EQ(valor(c), QStringLiteral("<null>")) << c;
    EXPECT_TRUE(e.edtDespesaTaxaEntrega->isReadOnly());
    EXPECT_FALSE(e.btnDespesaTaxaEntrega->isEnabled());
    clica(e.ckbCalcularTaxaEntregaSetor);
    EXPECT_FALSE(e.edtDespesaTaxaEntrega->isReadOnly());
    EXPECT_EQ(valor("CODIGO_DESPESA_TAXA_ENTREGA"), QStringLiteral("<null>"));
    // Unticking planned-versus-realised disables, keeping the values.
    EXPECT_TRUE(e.Edt_CategoriaEntradaFrete->isEnabled());
    EXPECT_TRUE(e.CkB_AprovarFreteDivergente->isEnabled());
    clica(e.CkB_ValidarFretePrevRealizado);
    EXPECT_FALSE(e.Edt_CategoriaEntradaFrete->isEnabled());
    EXPECT_FALSE(e.Edit_TipoDespesaComplemento->isEnabled());
    EXPECT_FALSE(e.CkB_AprovarFreteDivergente->isEnabled());
    EXPECT_EQ(valor("CATEGORIA_ENTRADA_FRETE"), QStringLiteral("5"));
    EXPECT_EQ(valor("TIPO_DESPESA_COMPLEMENTO"), QStringLiteral("40"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
