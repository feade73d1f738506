// The parameter editor's Parâmetros Gerais, Estoque and Pedido tabs as a user meets them: the show
// sequence, the code fields (names, refusals, F3), the hour edits, the side lists written at once
// (permission users, quota categories, agent exceptions, delivery-date tables and exempt users,
// typing-hour exceptions, dispatch-form users), the duplicate price-table warning; the Faturamento grid's
// dependent rows, exit-hour rule, lookup rows and page change.

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "salesparams/U_ParametrosVendaDetalheFornecedorUF.h"
#include "salesparams/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>
#include "salesparams/U_ParametrosVendaDetalheModalidadeFrete.h"
#include "salesparams/tests/salesparamstest.h"

#include <QtTest/QTest>

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

class Abas : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    F_PesquisaGlobalXE = dlg = zorda::ui::create<TF_PesquisaGlobalXE>(&app);
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  }
  void TearDown() override {
    if (form)
      form->Free();
    dlg->Free();
    SalesParamsTest::TearDown();
  }
  // Opens the list; the employees of company 1 (three with a database user) come first.
  TF_ParametrosVenda* abre() {
    for (const char* u : {"ANA", "BRUNO", "CARLA"})
      exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA) VALUES (:c, :n, :n, 1)"),
           {{QStringLiteral("c"), ++funcionarios}, {QStringLiteral("n"), QString::fromLatin1(u)}});
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CODIGO_EMPRESA) VALUES (99, 'Sem usuário', 1)"));
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
    return form;
  }
  zorda::data::Query& q() { return *form->MainTable; }
  TF_ParametrosVendaDetalhe* editor() { return F_ParametrosVendaDetalhe.get(); }
  zorda::data::Field& campo(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  QString valor(const char* nome) { return campo(nome).isNull() ? QStringLiteral("<null>") : campo(nome).asString(); }
  static void clica(QWidget* b) {
    auto* c = dynamic_cast<TComponent*>(b);
    dispatchEvent(c, [b] {
      if (auto* s = dynamic_cast<TSpeedButton*>(b))
        s->Click();
      else if (auto* k = dynamic_cast<QAbstractButton*>(b))
        k->click();
    });
  }
  // Leaves an edit as the user does (its exit handler; an error goes to the application's box).
  static void sai(TEventControl<QLineEdit>* e) { dispatchEvent(dynamic_cast<TComponent*>(e), [e] { e->OnExit(dynamic_cast<TComponent*>(e)); }); }
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) { act(*editor()); });
    form->btnAltera->Click();
  }
  // The lookup shows these rows (the first column); the user picks `escolha` or cancels.
  void pesquisa(ScriptedMessages& script, QStringList* linhas, const QString& escolha) {
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [this, linhas, escolha](TForm&) {
      QStringList vistas;
      for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
        vistas << dlg->Query.field(0).asString();
      if (linhas)
        *linhas = vistas;
      if (escolha.isEmpty()) {
        dlg->B_Cancela->Click();
        return;
      }
      ASSERT_TRUE(dlg->Query.locate(dlg->Query.field(0).fieldName(), escolha)) << escolha.toStdString();
      dlg->B_OK->Click();
    });
  }
  QString gravado(const QString& sql) { return scalar(sql); }
  QString lista(const QString& sql) {
    zorda::data::Query l(&host);
    l.sql().setText(sql);
    l.open();
    QStringList out;
    for (l.first(); !l.eof(); l.next()) {
      QStringList linha;
      for (int i = 0; i < l.fieldCount(); ++i)
        linha << (l.field(i).isNull() ? QStringLiteral("-") : l.field(i).asString());
      out << linha.join(u'|');
    }
    return out.join(QStringLiteral("; "));
  }
  QStringList linhasDaGrade(TCustomDBGrid* g, const char* coluna) {
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
      out << g->rowValue(r, QLatin1String(coluna)).toString();
    return out;
  }

  int funcionarios = 0;
  TF_PesquisaGlobalXE* dlg = nullptr;
  TF_ParametrosVenda* form = nullptr;
};

}  // namespace

TEST_F(Abas, ShowRunsItsStepsInOrderOnAnExistingRowAndANewOne) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Outra')"));
  empresaValida(1, {QStringLiteral("LIMITA_DATA_ROMANEIO=1"), QStringLiteral("DIAS_DATA_ROMANEIO=3"), QStringLiteral("CANCELAR_AUT_PEDIDOS=0"),
                    QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25"), QStringLiteral("UTILIZA_ESTOQUE_RESERVADO=0"),
                    QStringLiteral("ATIVA_HORARIO_PEDIDOS=1"), QStringLiteral("HORA_INICIAL=0.3125"), QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO=0"),
                    QStringLiteral("TABELA_PRECO_DESCENTRALIZADA=0")});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO VALUES (1001, 1, 'ANA')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO VALUES (1002, 2, 'BRUNO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.USUARIO_FORMA_EXPEDICAO VALUES (1001, 1, 'CARLA')"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    QList<int> todos;
    for (int i = 1; i <= 46; ++i)
      todos << i;
    EXPECT_EQ(e.PassosExibicao(), todos);
    EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
    EXPECT_EQ(e.ActiveControl(), e.DBEdit4);
    EXPECT_TRUE(e.DBCHK_LimitarDias->isChecked());
    EXPECT_TRUE(e.DBEDT_DiasLimiteRomaneio->isEnabled());
    EXPECT_EQ(e.DBEDT_DiasLimiteRomaneio->Text(), QStringLiteral("3"));
    EXPECT_EQ(linhasDaGrade(e.CXG_CancelamentoRomaneio, "USUARIO"), QStringList{QStringLiteral("ANA")});
    EXPECT_EQ(e.PGC_Bottom->currentIndex(), 0);
    EXPECT_EQ(e.pgPedidos->ActivePage(), e.tabPedWeb);
    // Cancellation off: its hour, days and exceptions disabled, the stored hour shown.
    EXPECT_FALSE(e.edtHorarioCancelamentoPedido->isEnabled());
    EXPECT_FALSE(e.grbExcecaoAgentes->isEnabled());
    EXPECT_EQ(e.edtHorarioCancelamentoPedido->text(), QStringLiteral("06:00"));
    EXPECT_EQ(e.cxdbedtHoraInicial->text(), QStringLiteral("07:30"));
    EXPECT_TRUE(e.btnAdicionarHorarioPedido->isEnabled());
    EXPECT_FALSE(e.DBCheckBoxEstoqueNegativo->isEnabled());
    // The dispatch-form lock off: its list shown, its buttons disabled.
    EXPECT_EQ(linhasDaGrade(e.cxGRD_UsuarioFormaExpedicao, "USUARIO"), QStringList{QStringLiteral("CARLA")});
    EXPECT_FALSE(e.btn_adicionarUsuarioExpedicao->isEnabled());
    EXPECT_FALSE(e.btn_ExcluirUsuarioExpedicao->isEnabled());
    // The delivery-date rule off: nothing to add or remove; the kind can be chosen.
    EXPECT_FALSE(e.btnAdicionarExcecaoRegiaoVenda->isEnabled());
    EXPECT_FALSE(e.tabControlDataEntrega->isEnabled());
    EXPECT_FALSE(e.Q_TabelaHorariosDataEntrega.isActive());
    EXPECT_TRUE(e.QryCategoriasHabilitadas.isActive());
    EXPECT_FALSE(e.chkTabelaPrecoDescentralizada->isChecked());
    clica(e.B_Sair);
  });
  // A new row: the selector enabled and focused, the price tables filtered by company.
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) {
    TF_ParametrosVendaDetalhe& e = *editor();
    EXPECT_TRUE(e.DBLookupComboBox1->isEnabled());
    EXPECT_EQ(e.ActiveControl(), e.DBLookupComboBox1);
    EXPECT_TRUE(e.chkTabelaPrecoDescentralizada->isChecked());
    EXPECT_EQ(valor("TABELA_PRECO_DESCENTRALIZADA"), QStringLiteral("1"));
    EXPECT_EQ(e.PassosExibicao().size(), 46);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.B_Sair);
  });
  form->btnNovo->Click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, GeneralTabCodeFieldsFillTheirNamesAndRefuseAsEachSays) {
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (501, 'Rápido', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (502, 'Parado', 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (10, 'Rápido Transportes', 501)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (11, 'Parado Transportes', 502)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, TIPO_ALMOXARIFADO) VALUES (5, 'Central', 1, 'T')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, TIPO_ALMOXARIFADO) VALUES (6, 'Filial', 2, 'T')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) VALUES (70, 'Tabela da outra', 8, 2)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO, ATIVA) VALUES (30, 'Transferência', 'R', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO, ATIVA) VALUES (31, 'Transf. antiga', 'R', 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (40, 'Entrada transf.', 1)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    struct Caso {
      TDBEdit* edit;
      const char* codigo;
      const char* descricao;
      const char* mensagem;  // an error box, the exit stopped
      const char* esperado;  // code|name after the exit
    };
    const Caso casos[] = {
        {e.DBEdit5, "10", "RAZAO_SOCIAL_TRANSPORTADORA", nullptr, "10|Rápido Transportes"},
        {e.DBEdit5, "11", "RAZAO_SOCIAL_TRANSPORTADORA",
         "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
         "11|Parado Transportes"},
        {e.DBEdit5, "99", "RAZAO_SOCIAL_TRANSPORTADORA", nullptr, "99|"},
        {e.DBEdit16, "11", "DESC_TRANSPORTADORA_TRANSF",
         "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. Verificar o Cadastro de "
         "Entidades! ",
         "11|Parado Transportes"},
        {e.DBEdit9, "5", "DESCRICAO_ALMOXARIFADO", nullptr, "5|Central"},
        {e.DBEdit9, "77", "DESCRICAO_ALMOXARIFADO", "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ", "|"},
        {e.DBEdit9, "", "DESCRICAO_ALMOXARIFADO", nullptr, "|"},
        {e.DBEdit46, "8", "DESC_TABELA_PRECO", nullptr, "8|Tabela da outra"},
        {e.DBEdit57, "30", "DESC_CATEGORIA_TRANSF", nullptr, "30|Transferência"},
        {e.DBEdit57, "31", "DESC_CATEGORIA_TRANSF", nullptr, "31|"},
        {e.DBEdit10, "40", "DESCRICAO_CATEGORIA_ENTRADA", nullptr, "40|Entrada transf."},
    };
    for (const Caso& c : casos) {
      campo(c.descricao).setAsString(QStringLiteral("antigo"));
      c.edit->setFocus();
      c.edit->setText(QLatin1String(c.codigo));
      if (c.mensagem)
        script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
      sai(c.edit);
      const QString codigo = campo(c.edit->DataField().toLatin1().constData()).asString();
      EXPECT_EQ(codigo + u'|' + campo(c.descricao).asString(), QString::fromUtf8(c.esperado)) << c.edit->Name().toStdString() << " " << c.codigo;
      if (c.mensagem) {
        EXPECT_EQ(e.ActiveControl(), c.edit);
      }
    }
    // The price table's key goes with its number.
    EXPECT_EQ(valor("TABELA_PRECO_ESTOQUE"), QStringLiteral("70"));
    // F3 opens the lookup: the warehouses of the row's company only; the chosen one fills code and name.
    QStringList vistas;
    pesquisa(script, &vistas, QStringLiteral("5"));
    int f3 = VK_F3;
    e.DBEdit9->OnKeyDown(e.DBEdit9, f3, Qt::NoModifier);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("5")});
    EXPECT_EQ(valor("ALMOXARIFADO_PADRAO") + u'|' + valor("DESCRICAO_ALMOXARIFADO"), QStringLiteral("5|Central"));
    // The transfer category lookup lists the active ones of operation R.
    pesquisa(script, &vistas, QString());
    clica(e.SpeedButton27);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("30")});
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, SaveStepOfTheTransferCategoryFocusesItsEdit) {
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, OPERACAO, ATIVA) VALUES (31, 'Transf. antiga', 'R', 0)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // A typed inactive category stays in the column without a name; the save refuses it on its edit.
    e.DBEdit57->setFocus();
    e.DBEdit57->setText(QStringLiteral("31"));
    sai(e.DBEdit57);
    EXPECT_EQ(valor("CATEGORIA_TRANSFERENCIA") + u'|' + valor("DESC_CATEGORIA_TRANSF"), QStringLiteral("31|<null>"));
    e.DBEdit4->setFocus();
    script.expectMessage(QStringLiteral("Atenção! Esta categoria está desativada!"));
    clica(e.B_Grava);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet2);
    EXPECT_EQ(e.PGC_Bottom->ActivePage(), e.TBS_Transferencia);
    EXPECT_EQ(e.ActiveControl(), e.DBEdit57);
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, OrderTabCodeFieldsAndThePriceReleaseTemplate) {
  // The notification shows on while the row has a template.
  empresaValida(1, {QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA=1"), QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO=71")});
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (3, 'Boleto')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'Dólar')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (4, 'SMS Gateway')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (7, 'Campanhas')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (5, 'Fechamento de frete')"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (70, 'Campanha de verão', 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (71, 'Frete fechado', 5)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_TRUE(e.edt_EspecieCobranca->isEnabled());
    EXPECT_TRUE(e.ckbUtilizaNotificacaoLiberacaoPreco->isChecked());
    EXPECT_TRUE(e.btnAutoTextoLiberacaoPreco->isEnabled());
    struct Caso {
      TDBEdit* edit;
      const char* codigo;
      const char* descricao;
      const char* mensagem;  // a warning, the name cleared, the code kept, the focus kept in the edit
      const char* esperado;
    };
    const Caso casos[] = {
        {e.edt_EspecieCobranca, "3", "DESC_ESPECIE_COBRANCA_PADRAO", nullptr, "3|Boleto"},
        {e.edt_EspecieCobranca, "9", "DESC_ESPECIE_COBRANCA_PADRAO", nullptr, "9|"},
        {e.DBEdit20, "2", "DESCRICAO_INDICE_TAXA_CUSTO", nullptr, "2|Dólar"},
        {e.edtAPIIntegracaoSMS, "4", "NOME_API_INTEGRACAO_SMS", nullptr, "4|SMS Gateway"},
        {e.edtAPIIntegracaoSMS, "99", "NOME_API_INTEGRACAO_SMS", "API SMS não localizada. Por favor verifique.", "99|"},
        {e.edtAPIIntegracaoLinkCurto, "98", "NOME_API_INTEGRACAO_LINK_CURTO", "API Encurtador de Link não localizada. Por favor verifique.", "98|"},
        {e.edtAutoTextoSMS, "70", "NOME_AUTO_TEXTO_SMS", nullptr, "70|Campanha de verão"},
        {e.edtAutoTextoEmailCampanhaVenda, "71", "NOME_AUTO_TEXTO_EMAIL_CAMPANHA", "Auto Texto não localizado. Por favor verifique.", "71|"},
        {e.edtAutoTextoLiberacaoPreco, "70", "DESC_AUTO_TEXTO_LIB_PRECO", nullptr, "70|Campanha de verão"},
    };
    for (const Caso& c : casos) {
      c.edit->setFocus();
      c.edit->setText(QLatin1String(c.codigo));
      if (c.mensagem)
        script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
      sai(c.edit);
      const QString codigo = campo(c.edit->DataField().toLatin1().constData()).asString();
      EXPECT_EQ(codigo + u'|' + campo(c.descricao).asString(), QString::fromUtf8(c.esperado)) << c.edit->Name().toStdString() << " " << c.codigo;
      if (c.mensagem) {
        EXPECT_EQ(e.ActiveControl(), c.edit) << c.edit->Name().toStdString();
      }
    }
    // The templates offered are those of process 7.
    QStringList vistas;
    pesquisa(script, &vistas, QString());
    clica(e.btnAutoTextoSMS);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("70")});
    // Switching the price-release notification off clears its template; on again leaves it empty.
    clica(e.ckbUtilizaNotificacaoLiberacaoPreco);
    EXPECT_EQ(valor("ID_AUTO_TEXTO_LIBERACAO_PRECO") + u'|' + valor("DESC_AUTO_TEXTO_LIB_PRECO"), QStringLiteral("<null>|<null>"));
    EXPECT_FALSE(e.btnAutoTextoLiberacaoPreco->isEnabled());
    EXPECT_TRUE(e.edtAutoTextoLiberacaoPreco->isReadOnly());
    clica(e.ckbUtilizaNotificacaoLiberacaoPreco);
    EXPECT_TRUE(e.btnAutoTextoLiberacaoPreco->isEnabled());
    EXPECT_EQ(valor("ID_AUTO_TEXTO_LIBERACAO_PRECO"), QStringLiteral("<null>"));
    // The collection kind follows its check box.
    clica(e.chkEspecieCobranca);
    EXPECT_FALSE(e.edt_EspecieCobranca->isEnabled());
    EXPECT_FALSE(e.B_EspecieCobranca->isEnabled());
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, DemoCompanyOneShowsItsTabsAndLists) {
  path = dir.filePath(QStringLiteral("demo.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  conecta(QStringLiteral("1"));
  form = zorda::ui::create<TF_ParametrosVenda>(&app);
  F_ParametrosVenda = form;
  form->Show();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.tabControlDataEntrega->Tabs(), (QStringList{QStringLiteral("Geral"), QStringLiteral("Baixada Cuiabana")}));
    EXPECT_FALSE(e.rdgTipoValidacaoData->isEnabled());
    EXPECT_EQ(e.cxGridDataEntregaPedido->rowCount(), 7);
    EXPECT_EQ(linhasDaGrade(e.CXG_RemocaoPedido, "USUARIO"), QStringList{QStringLiteral("GILDA")});
    EXPECT_EQ(linhasDaGrade(e.CXG_CancelamentoRomaneio, "USUARIO"), QStringList{QStringLiteral("HORACIO")});
    EXPECT_EQ(linhasDaGrade(e.cxGridUsuarioDataEntrega, "USUARIO"), QStringList{QStringLiteral("FATURISTA")});
    EXPECT_EQ(linhasDaGrade(e.cxgExcecoes, "DESC_HORARIO_INICIAL"), QStringList{QStringLiteral("05:00")});
    EXPECT_EQ(linhasDaGrade(e.cxGRD_UsuarioFormaExpedicao, "USUARIO"), QStringList{QStringLiteral("GILDA")});
    EXPECT_EQ(linhasDaGrade(e.cxGridExcecaoPorAgenteVendas, "DIAS_CANCELAMENTO"), QStringList{QStringLiteral("20")});
    EXPECT_EQ(linhasDaGrade(e.gridCategoriasHabilitadas, "CATEGORIA"), QStringList{QStringLiteral("9001")});
    EXPECT_EQ(e.cxdbedtHoraInicial->text(), QStringLiteral("07:00"));
    EXPECT_EQ(e.edtHorarioCancelamentoPedido->text(), QStringLiteral("06:00"));
    EXPECT_TRUE(e.DBCheckBoxEstoqueNegativo->isEnabled());
    // Faturamento and ICMS: the side lists of the company and the advance ICMS-ST group.
    EXPECT_EQ(linhasDaGrade(e.DBGrid4, "QUANTIDADE"), QStringList{QStringLiteral("50")});
    EXPECT_EQ(linhasDaGrade(e.cxGridDBTableView2, "CODIGO_ENTIDADE"), (QStringList{QStringLiteral("601"), QStringLiteral("602")}));
    EXPECT_EQ(e.Q_ModalidadeFrete.recordCount(), 6);
    EXPECT_FALSE(e.GroupBox20->isHidden());
    EXPECT_FALSE(e.DBEdit98->isHidden());
    // The two tables numbered 10 (one of each company) are listed when the filter by company is switched off.
    script.expectMessage(QStringLiteral("As Tabelas à seguir estão com número idênticos:\r-> 10 - Tabela varejo\r-> 10 - Tabela varejo (cópia "
                                        "antiga)\r\rVocê não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar "
                                        "Tabela de Preço por Empresa\"."));
    clica(e.chkTabelaPrecoDescentralizada);
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, PermissionUsersAreWrittenAtOnceAndTheLookupLeavesOutThoseGranted) {
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM VALUES (1001, 1, 'ANA')"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    QStringList vistas;
    pesquisa(script, &vistas, QString());
    clica(e.B_AddUserRemovePedido);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("BRUNO"), QStringLiteral("CARLA")}));
    pesquisa(script, nullptr, QStringLiteral("CARLA"));
    clica(e.B_AddUserRemovePedido);
    EXPECT_EQ(linhasDaGrade(e.CXG_RemocaoPedido, "USUARIO"), (QStringList{QStringLiteral("ANA"), QStringLiteral("CARLA")}));
    pesquisa(script, nullptr, QStringLiteral("BRUNO"));
    clica(e.B_AddUserCancelRomaneio);
    // No keeps the row; Yes deletes it at once.
    e.Q_RemocaoPedido.locate(QStringLiteral("USUARIO"), QStringLiteral("ANA"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Deseja excluir registro?"), mrNo);
    clica(e.B_ExcluiUserRemovePedido);
    EXPECT_EQ(e.Q_RemocaoPedido.recordCount(), 2);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Deseja excluir registro?"), mrYes);
    clica(e.B_ExcluiUserRemovePedido);
    EXPECT_EQ(linhasDaGrade(e.CXG_RemocaoPedido, "USUARIO"), QStringList{QStringLiteral("CARLA")});
    // Nothing to delete, nothing asked.
    e.Q_CancelamentoRomaneio.close();
    clica(e.B_ExcluiUserCancelRomaneio);
    campo("PERCENTUAL_LIMITE_TROCA").setAsFloat(9);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(lista(QStringLiteral("SELECT CODIGO_EMPRESA, USUARIO FROM ZORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM")), QStringLiteral("1|CARLA"));
  EXPECT_EQ(lista(QStringLiteral("SELECT CODIGO_EMPRESA, USUARIO FROM ZORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO")), QStringLiteral("1|BRUNO"));
}

TEST_F(Abas, HourEditsReadBlanksAsZerosRefuseOutOfRangeAndWriteOnlyAChange) {
  empresaValida(1, {QStringLiteral("CANCELAR_AUT_PEDIDOS=1"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TMaskEdit* hora = e.edtHorarioCancelamentoPedido;
    ASSERT_TRUE(hora->isEnabled());
    struct Caso {
      const char* digitado;
      bool recusado;
      const char* texto;  // the edit after the exit
      const char* coluna;  // HR_EXECUCAO_JOB_CANCEL_PEDIDO afterwards
    };
    const Caso casos[] = {
        {"2400", true, "24:00", "0,25"},
        {"1260", true, "12:60", "0,25"},
        {"  :30", false, "00:30", "0,0208333333333333"},
        {"1430", false, "14:30", "0,604166666666667"},
    };
    for (const Caso& c : casos) {
      hora->setFocus();
      hora->setText(QLatin1String(c.digitado));
      if (c.recusado)
        script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Hora Inválida. Por favor verifique."));
      sai(hora);
      EXPECT_EQ(hora->displayText(), QLatin1String(c.texto)) << c.digitado;
      EXPECT_EQ(valor("HR_EXECUCAO_JOB_CANCEL_PEDIDO").left(18), QString::fromLatin1(c.coluna).left(18)) << c.digitado;
      if (c.recusado) {
        EXPECT_EQ(e.ActiveControl(), hora);
      }
    }
    EXPECT_EQ(valor("DESC_HR_EXECUCAO_CANCEL_PED"), QStringLiteral("14:30"));
    // The same hour again writes nothing.
    campo("DESC_HR_EXECUCAO_CANCEL_PED").setAsString(QStringLiteral("marca"));
    hora->setText(QStringLiteral("1430"));
    sai(hora);
    EXPECT_EQ(valor("DESC_HR_EXECUCAO_CANCEL_PED"), QStringLiteral("marca"));
    campo("DESC_HR_EXECUCAO_CANCEL_PED").setAsString(QStringLiteral("14:30"));  // the save reads the hour from this text
    // A save with an invalid hour in the edit is refused with its message.
    hora->setFocus();
    hora->setText(QStringLiteral("2500"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Hora Inválida. Por favor verifique."));
    clica(e.B_Grava);
    EXPECT_EQ(q().state(), DataSetState::Edit);
    hora->setText(QStringLiteral("1430"));
    clica(e.B_Grava);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(gravado(QStringLiteral("SELECT ROUND(HR_EXECUCAO_JOB_CANCEL_PEDIDO * 1440) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("870"));
}

TEST_F(Abas, StockTabReservedStockAndQuotaCategories) {
  empresaValida(1, {QStringLiteral("UTILIZA_ESTOQUE_RESERVADO=1"), QStringLiteral("SALDO_ESTOQUE_PEDIDO=1")});
  empresaValida(2);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, UTILIZA_COTA_ESTOQUE) VALUES (1, 'Venda', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, UTILIZA_COTA_ESTOQUE) VALUES (2, 'Bonificação', 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, UTILIZA_COTA_ESTOQUE) VALUES (3, 'Troca', 0)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_TRUE(e.DBCheckBoxEstoqueNegativo->isEnabled());
    EXPECT_TRUE(e.DBCheckBoxEstoqueNegativo->isChecked());
    clica(e.ckbUtilizaEstoqueReservado);
    EXPECT_FALSE(e.DBCheckBoxEstoqueNegativo->isEnabled());
    EXPECT_FALSE(e.DBCheckBoxEstoqueNegativo->isChecked());
    EXPECT_EQ(valor("SALDO_ESTOQUE_PEDIDO"), QStringLiteral("0"));
    clica(e.ckbUtilizaEstoqueReservado);
    EXPECT_TRUE(e.DBCheckBoxEstoqueNegativo->isEnabled());
    EXPECT_FALSE(e.DBCheckBoxEstoqueNegativo->isChecked());
    EXPECT_EQ(linhasDaGrade(e.gridCategoriasHabilitadas, "CATEGORIA"), QStringList{QStringLiteral("1")});
    QStringList vistas;
    pesquisa(script, &vistas, QStringLiteral("3"));
    clica(e.btnAddCH);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(linhasDaGrade(e.gridCategoriasHabilitadas, "CATEGORIA"), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    e.QryCategoriasHabilitadas.locate(QStringLiteral("CATEGORIA"), 1);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Deseja excluir registro?"), mrNo);
    clica(e.btnDeleteCH);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Deseja excluir registro?"), mrYes);
    clica(e.btnDeleteCH);
    EXPECT_EQ(linhasDaGrade(e.gridCategoriasHabilitadas, "CATEGORIA"), QStringList{QStringLiteral("3")});
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.B_Sair);
  });
  // The quota is the category's: another company lists the same.
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(linhasDaGrade(e.gridCategoriasHabilitadas, "CATEGORIA"), QStringList{QStringLiteral("3")});
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(lista(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO, UTILIZA_COTA_ESTOQUE FROM ZORDA_VEN.CATEGORIA_PEDIDO ORDER BY 1")),
            QStringLiteral("1|0; 2|0; 3|1"));
}

TEST_F(Abas, DuplicatePriceTableNumbersCancelTheClickAndLoadingNeverWarns) {
  empresaValida(1, {QStringLiteral("TABELA_PRECO_DESCENTRALIZADA=0")});
  empresaValida(2, {QStringLiteral("TABELA_PRECO_DESCENTRALIZADA=1")});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) VALUES (1, 'Varejo', 5, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) VALUES (2, 'Atacado', 5, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) VALUES (3, 'Rede', 7, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) VALUES (4, 'Rede sul', 7, 2)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    script.expectMessage(QStringLiteral("As Tabelas à seguir estão com número idênticos:\r-> 5 - Varejo\r-> 5 - Atacado\r\rVocê não pode ter "
                                        "\"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar Tabela de Preço por "
                                        "Empresa\"."));
    clica(e.chkTabelaPrecoDescentralizada);
    EXPECT_FALSE(e.chkTabelaPrecoDescentralizada->isChecked());
    EXPECT_EQ(valor("TABELA_PRECO_DESCENTRALIZADA"), QStringLiteral("0"));
    clica(e.B_Sair);
  });
  // Loading a row whose flag is on shows nothing; unchecking it lists the numbers shared across companies.
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_TRUE(e.chkTabelaPrecoDescentralizada->isChecked());
    const auto avisos = [&] {
      return std::count_if(script.messages.begin(), script.messages.end(),
                           [](const MessageRequest& m) { return m.text.startsWith(QStringLiteral("As Tabelas")); });
    };
    EXPECT_EQ(avisos(), 1);
    script.expectMessage(QStringLiteral("As Tabelas à seguir estão com número idênticos:\r-> 5 - Varejo\r-> 5 - Atacado\r-> 7 - Rede\r-> 7 - Rede "
                                        "sul\r\rVocê não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar Tabela de "
                                        "Preço por Empresa\"."));
    clica(e.chkTabelaPrecoDescentralizada);
    EXPECT_TRUE(e.chkTabelaPrecoDescentralizada->isChecked());
    EXPECT_EQ(script.messages.last().caption, QStringLiteral(".:: Advertência ::."));
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, AgentExceptionsAreWrittenWhenPostedAndTheLookupLeavesOutThoseWithOne) {
  empresaValida(1, {QStringLiteral("CANCELAR_AUT_PEDIDOS=1"), QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO=0.25")});
  for (int i : {1, 2, 3}) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (:i, 'Agente', 1)"), {{QStringLiteral("i"), 600 + i}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA, ID_ENTIDADE) VALUES (:c, :n, :e)"),
         {{QStringLiteral("c"), i}, {QStringLiteral("n"), QStringLiteral("Agente %1").arg(i)}, {QStringLiteral("e"), 600 + i}});
  }
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN (ID_PARAMETROS_EXCECAO_AGT_CAN, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, "
                      "DIAS_CANCELAMENTO) VALUES (100, 1, 2, 5)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(linhasDaGrade(e.cxGridExcecaoPorAgenteVendas, "NOME_FANTASIA"), QStringList{QStringLiteral("Agente 2")});
    QStringList vistas;
    pesquisa(script, &vistas, QStringLiteral("3"));
    clica(e.btnAdicionarExcecaoAgente);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(linhasDaGrade(e.cxGridExcecaoPorAgenteVendas, "NOME_FANTASIA"), (QStringList{QStringLiteral("Agente 2"), QStringLiteral("Agente 3")}));
    // A day count typed in the grid goes with the save button's post.
    e.Q_ExcecaoPorAgenteVendas.locate(QStringLiteral("CODIGO_REPRESENTANTE"), 3);
    e.Q_ExcecaoPorAgenteVendas.edit();
    e.Q_ExcecaoPorAgenteVendas.fieldByName(QStringLiteral("DIAS_CANCELAMENTO")).setAsInteger(9);
    clica(e.B_Grava);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(lista(QStringLiteral("SELECT CODIGO_EMPRESA, CODIGO_REPRESENTANTE, DIAS_CANCELAMENTO FROM ZORDA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN "
                                 "ORDER BY 2")),
            QStringLiteral("1|2|5; 1|3|9"));
}

TEST_F(Abas, DeliveryDateRulesSwitchedOnEditedAndExceptedByRegion) {
  empresaValida(1, {QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO=0"), QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA='R'")});
  exec(QStringLiteral("UPDATE ZORDA_FIN.REGIAO_VENDA SET CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, CODIGO_EMPRESA) VALUES (81, 'Norte', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, CODIGO_EMPRESA) VALUES (82, 'Sul', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, CODIGO_EMPRESA) VALUES (83, 'Leste', 2)"));
  const QString semana = QStringLiteral(
      "SELECT DIA_SEMANA, ROUND(ATE_HORARIO * 1440), ATE_NUMERO_DIAS, ROUND(APOS_HORARIO * 1440), APOS_NUMERO_DIAS, SEQUENCIAL_REGIAO_VENDA "
      "FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 1 ");
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // The kind is chosen once the rule shows its one general tab.
    EXPECT_FALSE(e.rdgTipoValidacaoData->isEnabled());
    clica(e.ckbValidarDataEntregaPedido);
    EXPECT_TRUE(e.rdgTipoValidacaoData->isEnabled());
    EXPECT_EQ(lista(semana + QStringLiteral("ORDER BY 1")),
              QStringLiteral("1|1020|1|1020|2|-; 2|1020|1|1020|2|-; 3|1020|1|1020|2|-; 4|1020|1|1020|2|-; 5|1020|1|1020|2|-; "
                             "6|1020|1|1020|2|-; 7|660|2|660|3|-"));
    EXPECT_EQ(e.tabControlDataEntrega->Tabs(), QStringList{QStringLiteral("Geral")});
    EXPECT_TRUE(e.btnAdicionarExcecaoRegiaoVenda->isEnabled());
    EXPECT_FALSE(e.btnExcluirExcecaoRegiaoVenda->isEnabled());
    ASSERT_EQ(e.cxGridDataEntregaPedido->rowCount(), 7);
    EXPECT_EQ(e.cxGridDataEntregaPedido->rowText(0, 0), QStringLiteral("Domingo"));
    EXPECT_EQ(e.cxGridDataEntregaPedido->rowText(6, 1), QStringLiteral("11:00"));
    // "Até" 14:30 and 2 days typed on Monday's row: each cell posts the row at once.
    zorda::data::Query& horas = e.Q_TabelaHorariosDataEntrega;
    EXPECT_TRUE(e.cxGridDataEntregaPedido->setCellText(1, 1, QStringLiteral("14:30")));
    EXPECT_TRUE(e.cxGridDataEntregaPedido->setCellText(1, 2, QStringLiteral("2")));
    EXPECT_EQ(lista(semana + QStringLiteral("AND DIA_SEMANA = 2")), QStringLiteral("2|870|2|870|3|-"));
    EXPECT_EQ(e.cxGridDataEntregaPedido->rowText(1, 3), QStringLiteral("14:30"));
    // An hour out of range is refused and stays in the cell.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Hora Inválida. Por favor verifique."));
    dispatchEvent(e.cxGridDataEntregaPedido, [&] { e.cxGridDataEntregaPedido->setCellText(1, 1, QStringLiteral("24:00")); });
    EXPECT_EQ(horas.state(), DataSetState::Edit);
    EXPECT_EQ(horas.fieldByName(QStringLiteral("DESC_ATE_HORARIO")).asString(), QStringLiteral("24:00"));
    horas.cancel();
    // A region exception (its add saves the row first) copies the general week and shows its tab;
    // the kind is then fixed.
    QStringList vistas;
    pesquisa(script, &vistas, QStringLiteral("82"));
    clica(e.btnAdicionarExcecaoRegiaoVenda);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("81"), QStringLiteral("82")}));
    EXPECT_EQ(e.tabControlDataEntrega->Tabs(), (QStringList{QStringLiteral("Geral"), QStringLiteral("Sul")}));
    EXPECT_EQ(e.tabControlDataEntrega->TabIndex(), 1);
    EXPECT_EQ(horas.recordCount(), 7);
    EXPECT_EQ(lista(semana + QStringLiteral("AND SEQUENCIAL_REGIAO_VENDA = 82 AND DIA_SEMANA IN (2, 7) ORDER BY 1")),
              QStringLiteral("2|870|2|870|3|82; 7|660|2|660|3|82"));
    EXPECT_FALSE(e.rdgTipoValidacaoData->isEnabled());
    EXPECT_TRUE(e.btnExcluirExcecaoRegiaoVenda->isEnabled());
    pesquisa(script, &vistas, QString());
    clica(e.btnAdicionarExcecaoRegiaoVenda);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("81")});
    // Unchecking answered No keeps every table, the rule and the row's other pending edits.
    campo("PERCENTUAL_LIMITE_TROCA").setAsFloat(7);
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?"), mrNo);
    clica(e.ckbValidarDataEntregaPedido);
    EXPECT_TRUE(e.ckbValidarDataEntregaPedido->isChecked());
    EXPECT_EQ(valor("VALIDAR_DATA_ENTREGA_PEDIDO"), QStringLiteral("1"));
    EXPECT_EQ(valor("PERCENTUAL_LIMITE_TROCA"), QStringLiteral("7"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED")), QStringLiteral("14"));
    // Removing the last exception frees the kind again.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir a Exceção por Região de Venda (Sul)?"), mrYes);
    clica(e.btnExcluirExcecaoRegiaoVenda);
    EXPECT_EQ(e.tabControlDataEntrega->Tabs(), QStringList{QStringLiteral("Geral")});
    EXPECT_TRUE(e.rdgTipoValidacaoData->isEnabled());
    EXPECT_EQ(gravado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED")), QStringLiteral("7"));
    // Switching on again creates nothing more; switching off with Yes deletes the company's tables.
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?"), mrYes);
    clica(e.ckbValidarDataEntregaPedido);
    EXPECT_EQ(gravado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED")), QStringLiteral("0"));
    EXPECT_FALSE(e.btnAdicionarExcecaoRegiaoVenda->isEnabled());
    clica(e.ckbValidarDataEntregaPedido);
    EXPECT_EQ(gravado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED")), QStringLiteral("7"));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.B_Sair);
  });
  // The add saved the row (the later pending edit went with the No); the tables were written at once.
  EXPECT_EQ(gravado(QStringLiteral("SELECT VALIDAR_DATA_ENTREGA_PEDIDO || '|' || PERCENTUAL_LIMITE_TROCA FROM ZORDA_VEN.PARAMETROS WHERE "
                                   "CODIGO_EMPRESA = 1")),
            QStringLiteral("1|"));
  // Switching the rule on where a general week exists adds none.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VALIDAR_DATA_ENTREGA_PEDIDO = 0"));
  form->btnLocalizaClick(form->btnLocaliza);
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    clica(e.ckbValidarDataEntregaPedido);
    EXPECT_EQ(gravado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED")), QStringLiteral("7"));
    clica(e.B_Grava);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(gravado(QStringLiteral("SELECT VALIDAR_DATA_ENTREGA_PEDIDO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")), QStringLiteral("1"));
}

TEST_F(Abas, NoToTheDeletionQuestionKeepsANewRowInInsert) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Um')"));
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) {
    TF_ParametrosVendaDetalhe& e = *editor();
    clica(e.ckbValidarDataEntregaPedido);
    EXPECT_EQ(gravado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED WHERE CODIGO_EMPRESA = 1")), QStringLiteral("7"));
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?"), mrNo);
    clica(e.ckbValidarDataEntregaPedido);
    EXPECT_EQ(q().state(), DataSetState::Insert);
    EXPECT_EQ(valor("VALIDAR_DATA_ENTREGA_PEDIDO"), QStringLiteral("1"));
    EXPECT_EQ(valor("CODIGO_EMPRESA"), QStringLiteral("1"));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.B_Sair);
  });
  form->btnNovo->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(gravado(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS")), QStringLiteral("0"));
}

TEST_F(Abas, ExemptUsersOfTheDeliveryRuleAndDispatchFormUsers) {
  empresaValida(1, {QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO=1")});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.USUARIO_FORMA_EXPEDICAO VALUES (1001, 1, 'ANA')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.USUARIO_FORMA_EXPEDICAO VALUES (1002, 2, 'BRUNO')"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    QStringList vistas;
    pesquisa(script, &vistas, QStringLiteral("BRUNO"));
    clica(e.SpeedButton45);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO"), QStringLiteral("CARLA")}));
    EXPECT_EQ(linhasDaGrade(e.cxGridUsuarioDataEntrega, "USUARIO"), QStringList{QStringLiteral("BRUNO")});
    EXPECT_TRUE(e.btn_ExcluirUsuarioExpedicao->isEnabled());
    pesquisa(script, &vistas, QStringLiteral("CARLA"));
    clica(e.btn_adicionarUsuarioExpedicao);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("BRUNO"), QStringLiteral("CARLA")}));
    EXPECT_EQ(linhasDaGrade(e.cxGRD_UsuarioFormaExpedicao, "USUARIO"), (QStringList{QStringLiteral("ANA"), QStringLiteral("CARLA")}));
    e.Q_UsuarioFormaExpedicao.locate(QStringLiteral("USUARIO"), QStringLiteral("ANA"));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o registro?"), mrYes);
    clica(e.btn_ExcluirUsuarioExpedicao);
    // A failing insert is rolled back, the list shows what the database holds and the error is shown.
    exec(QStringLiteral("DROP SEQUENCE ZORDA_VEN.SQ_USUARIO_FORMA_EXPEDICAO"));
    pesquisa(script, nullptr, QStringLiteral("BRUNO"));
    script.expectMessage(QStringLiteral("Sequence ZORDA_VEN.SQ_USUARIO_FORMA_EXPEDICAO não existe!"));
    clica(e.btn_adicionarUsuarioExpedicao);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(linhasDaGrade(e.cxGRD_UsuarioFormaExpedicao, "USUARIO"), QStringList{QStringLiteral("CARLA")});
    // Unlocking disables both buttons.
    clica(e.dbchk_bloqueia_formaexpedicao);
    EXPECT_FALSE(e.btn_adicionarUsuarioExpedicao->isEnabled());
    EXPECT_FALSE(e.btn_ExcluirUsuarioExpedicao->isEnabled());
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(lista(QStringLiteral("SELECT CODIGO_EMPRESA, USUARIO FROM ZORDA_VEN.USUARIO_FORMA_EXPEDICAO ORDER BY 1")), QStringLiteral("1|CARLA; 2|BRUNO"));
  EXPECT_EQ(lista(QStringLiteral("SELECT CODIGO_EMPRESA, USUARIO FROM ZORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA")), QStringLiteral("1|BRUNO"));
}

TEST_F(Abas, TypingHourExceptionsAreCheckedOnlyWithTheRuleOn) {
  empresaValida(1, {QStringLiteral("ATIVA_HORARIO_PEDIDOS=1")});
  empresaValida(2, {QStringLiteral("ATIVA_HORARIO_PEDIDOS=0")});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.USUARIO_EXCECAO_HORARIO (ID_USUARIO_EXCECAO_HORARIO, CODIGO_EMPRESA, USUARIO) VALUES (50, 2, 'CARLA')"));
  abre();
  ScriptedMessages script;
  // One dialog per attempt; a refused exception stays in the dialog, which the user then leaves.
  auto tenta = [&](TF_ParametrosVendaDetalhe& e, const char* usuario, const char* inicial, const char* final_, const char* mensagem) {
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheExcecoesHorario"), [&, usuario, inicial, final_, mensagem](TForm& f) {
      auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(f);
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhe Exceções"));
      d.cxdbHoraInicial->setText(QLatin1String(inicial));
      d.cxdbHoraFinal->setText(QLatin1String(final_));
      d.edtUsuario->setFocus();
      d.edtUsuario->setText(QLatin1String(usuario));
      if (mensagem) {
        script.expectMessage(QString::fromUtf8(mensagem));
        clica(d.B_Grava);
        script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        clica(d.B_Sair);
      } else {
        clica(d.B_Grava);
      }
    });
    clica(e.btnAdicionarHorarioPedido);
  };
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    tenta(e, "ANA", "0800", "0800", "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!");
    tenta(e, "ANA", "1000", "0900", "Hora inicial não pode ser maior que hora final. Por favor verifique!");
    tenta(e, "ANA", "", "0900",
          "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por favor verifique!");
    tenta(e, "ZE", "0700", "0900", "Usuário náo encontrado, por favor verifique");
    tenta(e, "ANA", "0700", "1830", nullptr);
    EXPECT_EQ(linhasDaGrade(e.cxgExcecoes, "DESC_HORARIO_FINAL"), QStringList{QStringLiteral("18:30")});
    // The user lookup leaves out those with an exception in any company.
    QStringList vistas;
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheExcecoesHorario"), [&](TForm& f) {
      auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(f);
      pesquisa(script, &vistas, QString());
      clica(d.btnUsuario);
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      clica(d.B_Sair);
    });
    clica(e.btnAdicionarHorarioPedido);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("BRUNO")});
    clica(e.B_Sair);
  });
  // With the rule off the hours are not checked.
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_FALSE(e.btnAdicionarHorarioPedido->isEnabled());
    zorda::data::Query& x = e.Q_ExcecoesUsuarioPedidos;
    x.append();
    x.fieldByName(QStringLiteral("USUARIO")).setAsString(QStringLiteral("BRUNO"));
    x.fieldByName(QStringLiteral("HORARIO_INICIAL")).setAsDateTime(QDateTime(QDate(1899, 12, 30), QTime(8, 0)));
    x.fieldByName(QStringLiteral("HORARIO_FINAL")).setAsDateTime(QDateTime(QDate(1899, 12, 30), QTime(8, 0)));
    x.post();
    x.applyUpdates();
    x.commitUpdates();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(lista(QStringLiteral("SELECT CODIGO_EMPRESA, USUARIO, TO_CHAR(HORARIO_INICIAL, 'HH24:MI'), TO_CHAR(HORARIO_FINAL, 'HH24:MI') "
                                 "FROM ZORDA_VEN.USUARIO_EXCECAO_HORARIO ORDER BY 2")),
            QStringLiteral("1|ANA|07:00|18:30; 2|BRUNO|08:00|08:00; 2|CARLA|-|-"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// ---------------------------------------------------------------- Faturamento grid

TEST_F(Abas, BillingGridSwitchesRuleTheirSubRows) {
  empresaValida(1, {QStringLiteral("IMPRIME_CANHOTO_PENDENTE_FAT=0"), QStringLiteral("CANHOTO_PENDENTE_DIAS=5"),
                    QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO=0"), QStringLiteral("UTILIZA_FATURAMENTO_COTA=1"),
                    QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO=1"), QStringLiteral("COTA_FATURAMENTO_ATE=1"),
                    QStringLiteral("COTA_QUANTIDADE_DIAS=4")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.DBVerticalGrid_Faturamento;
    // The show: the stub days of a switch that is off are cleared; the quota rows follow their switches.
    EXPECT_EQ(valor("CANHOTO_PENDENTE_DIAS"), QStringLiteral("<null>"));
    EXPECT_FALSE(g->isRowEditable(QStringLiteral("CANHOTO_PENDENTE_DIAS")));
    EXPECT_TRUE(g->isRowEditable(QStringLiteral("COTA_QUANTIDADE_DIAS")));
    EXPECT_TRUE(g->isRowEditable(QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO")));
    EXPECT_FALSE(g->isRowEditable(QStringLiteral("DATA_INICIO_CONTROLE_FAT")));
    EXPECT_EQ(g->row(QStringLiteral("DATA_INICIO_CONTROLE_FAT"))->ContentStyle, QStringLiteral("cxStyle3"));
    EXPECT_EQ(g->row(QStringLiteral("COTA_QUANTIDADE_DIAS"))->HeaderStyle, QStringLiteral("cxStyle34"));

    const QString dezDiasAtras = QDate::currentDate().addDays(-10).toString(Qt::ISODate);
    auto data = [&] { return campo("DATA_INICIO_CONTROLE_FAT").isNull() ? QStringLiteral("<null>") : campo("DATA_INICIO_CONTROLE_FAT").asDateTime().date().toString(Qt::ISODate); };
    struct Caso {
      const char* chave;
      const char* valorChave;
      const char* linha;
      const char* antes;  // the sub-row's value before the switch (nullptr: left as it is)
      bool editavel;
      std::function<QString()> lido;
      QString esperado;
    };
    const std::vector<Caso> casos = {
        {"ATIVAR_CONTROLE_DT_FATURAMENTO", "1", "DATA_INICIO_CONTROLE_FAT", nullptr, true, data, dezDiasAtras},
        {"ATIVAR_CONTROLE_DT_FATURAMENTO", "0", "DATA_INICIO_CONTROLE_FAT", nullptr, false, data, QStringLiteral("<null>")},
        {"ATIVAR_CONTROLE_DT_FATURAMENTO", "1", "DATA_INICIO_CONTROLE_FAT", "2026-01-15", true, data, QStringLiteral("2026-01-15")},
        {"COTA_FATURAMENTO_ATE", "0", "COTA_QUANTIDADE_DIAS", nullptr, false, [&] { return valor("COTA_QUANTIDADE_DIAS"); }, QStringLiteral("<null>")},
        {"COTA_FATURAMENTO_ATE", "1", "COTA_QUANTIDADE_DIAS", nullptr, true, [&] { return valor("COTA_QUANTIDADE_DIAS"); }, QStringLiteral("<null>")},
        {"UTILIZA_FATURAMENTO_COTA", "0", "NAO_UTILIZA_CONTA_ESPECPADRAO", nullptr, false, [&] { return valor("NAO_UTILIZA_CONTA_ESPECPADRAO"); }, QStringLiteral("0")},
        {"IMPRIME_CANHOTO_PENDENTE_FAT", "1", "CANHOTO_PENDENTE_DIAS", "9", true, [&] { return valor("CANHOTO_PENDENTE_DIAS"); }, QStringLiteral("<null>")},
        {"IMPRIME_CANHOTO_PENDENTE_FAT", "0", "CANHOTO_PENDENTE_DIAS", "9", false, [&] { return valor("CANHOTO_PENDENTE_DIAS"); }, QStringLiteral("9")},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.chave) + "=" + c.valorChave);
      if (c.antes) {
        if (QLatin1String(c.linha) == QLatin1String("DATA_INICIO_CONTROLE_FAT"))
          campo(c.linha).setValue(QDateTime(QDate::fromString(QLatin1String(c.antes), Qt::ISODate), QTime(0, 0)));
        else
          campo(c.linha).setAsString(QLatin1String(c.antes));
        if (QLatin1String(c.valorChave) == QLatin1String("1"))
          campo(c.chave).setAsString(QStringLiteral("0"));
      }
      ASSERT_TRUE(g->setEditValue(QLatin1String(c.chave), QLatin1String(c.valorChave)));
      EXPECT_EQ(valor(c.chave), QLatin1String(c.valorChave));
      EXPECT_EQ(g->isRowEditable(QLatin1String(c.linha)), c.editavel);
      EXPECT_EQ(c.lido(), c.esperado);
    }
    // A grey row refuses the user.
    EXPECT_FALSE(g->setEditValue(QStringLiteral("NAO_UTILIZA_CONTA_ESPECPADRAO"), QStringLiteral("1")));
    EXPECT_EQ(valor("NAO_UTILIZA_CONTA_ESPECPADRAO"), QStringLiteral("0"));
    // "Entrada" and "Ambas" both store "3".
    ASSERT_TRUE(g->setEditValue(QStringLiteral("IMPRIME_TIPO_NOTA"), QStringLiteral("3")));
    EXPECT_EQ(g->textOf(QStringLiteral("IMPRIME_TIPO_NOTA")), QStringLiteral("Entrada"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, BillingGridManualExitHourNeedsMethodM) {
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CALCULO_FATURAMENTO) VALUES ('METODO_A')"));
  empresaValida(1, {QStringLiteral("HORA_SAIDA_FATURAMENTO=0")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.DBVerticalGrid_Faturamento;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""));
    g->setEditValue(QStringLiteral("HORA_SAIDA_FATURAMENTO"), QStringLiteral("1"));
    EXPECT_EQ(valor("HORA_SAIDA_FATURAMENTO"), QStringLiteral("0"));
    EXPECT_EQ(g->textOf(QStringLiteral("HORA_SAIDA_FATURAMENTO")), QStringLiteral("Gerar automaticamente"));
    // The save refuses a manual exit hour set otherwise and points at its row; the quota days likewise.
    g->focusRow(QStringLiteral("VALOR_PAUTA_FIS"));
    campo("HORA_SAIDA_FATURAMENTO").setAsInteger(1);
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""));
    clica(e.B_Grava);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet5);
    EXPECT_EQ(g->FocusedRow(), QStringLiteral("DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"));
    campo("HORA_SAIDA_FATURAMENTO").setAsInteger(0);
    campo("COTA_FATURAMENTO_ATE").setAsInteger(1);
    campo("COTA_QUANTIDADE_DIAS").clear();
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique."));
    clica(e.B_Grava);
    EXPECT_EQ(g->FocusedRow(), QStringLiteral("DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"));
    campo("COTA_FATURAMENTO_ATE").setAsInteger(0);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_M'"));
    g->setEditValue(QStringLiteral("HORA_SAIDA_FATURAMENTO"), QStringLiteral("1"));
    EXPECT_EQ(valor("HORA_SAIDA_FATURAMENTO"), QStringLiteral("1"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, BillingGridLookupRowsValidateTypedTextAndWarnOnce) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO, CODIGO_ESPECIE) VALUES (3, 'Duplicata Mercantil', 'DM')"));
  exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO) VALUES (41, 'Termo de Compromisso')"));
  exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO) VALUES (42, 'Contrato')"));
  exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME) VALUES (41, 'SEQUENCIAL_ROMANEIO')"));
  empresaValida(1, {QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO=41")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.DBVerticalGrid_Faturamento;
    EXPECT_EQ(g->textOf(QStringLiteral("DESCRICAO_TERMO_COMPROMISSO")), QStringLiteral("Termo de Compromisso"));
    // An unknown species: one warning, the code emptied; leaving again without a change says nothing.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Espécie Titulo não cadastrado !"));
    g->setEditValue(QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA"), QStringLiteral("XX"));
    EXPECT_FALSE(g->focusRow(QStringLiteral("VALOR_PAUTA_FIS")));
    EXPECT_EQ(valor("CODIGO_ESPECIE_MEIA_NOTA"), QStringLiteral("<null>"));
    EXPECT_TRUE(g->focusRow(QStringLiteral("VALOR_PAUTA_FIS")));
    EXPECT_EQ(script.verify(), QString());
    // A known one, typed in lower case: code and description as found.
    g->setEditValue(QStringLiteral("CODIGO_ESPECIE_MEIA_NOTA"), QStringLiteral("dm"));
    EXPECT_TRUE(g->focusRow(QStringLiteral("VALOR_PAUTA_FIS")));
    EXPECT_EQ(valor("CODIGO_ESPECIE_MEIA_NOTA") + u'|' + valor("DESCRICAO_ESPECIE_MEIA_NOTA"), QStringLiteral("DM|Duplicata Mercantil"));
    // Clearing the commitment term clears its id.
    g->setEditValue(QStringLiteral("DESCRICAO_TERMO_COMPROMISSO"), QString());
    EXPECT_TRUE(g->focusRow(QStringLiteral("VALOR_PAUTA_FIS")));
    EXPECT_EQ(valor("ID_DOCUMENTO_TERMO_COMPROMISSO"), QStringLiteral("<null>"));
    // Typed by its description (any model), then F3: the lookup lists only the load-bound models.
    g->setEditValue(QStringLiteral("DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("contrato"));
    EXPECT_TRUE(g->focusRow(QStringLiteral("VALOR_PAUTA_FIS")));
    EXPECT_EQ(valor("ID_DOCUMENTO_TERMO_COMPROMISSO") + u'|' + valor("DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("42|Contrato"));
    QStringList vistas;
    pesquisa(script, &vistas, QStringLiteral("41"));
    g->focusRow(QStringLiteral("DESCRICAO_TERMO_COMPROMISSO"));
    g->pressKey(VK_F3);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("41")});
    EXPECT_EQ(valor("ID_DOCUMENTO_TERMO_COMPROMISSO") + u'|' + valor("DESCRICAO_TERMO_COMPROMISSO"), QStringLiteral("41|Termo de Compromisso"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, BillingPageOpensItsListsAndExpandsItsCategories) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (900, 12, 'Costela')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ATIVO) VALUES (901, 13, 'Fora', 'I')"));
  empresaValida(1, {QStringLiteral("TIPO_CARGA=3"), QStringLiteral("SEQ_PRODUTO_PREDOMINANTE=900")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    TcxDBVerticalGrid* g = e.DBVerticalGrid_Faturamento;
    g->FullCollapse();
    e.PageControl1->setActivePage(e.TabSheet5);
    dispatchEvent(e.PageControl1, [&] { e.PageControl1Change(e.PageControl1); });
    EXPECT_TRUE(g->isExpanded(QStringLiteral("DBVerticalGrid_FaturamentoCategoryRow1")));
    EXPECT_TRUE(g->isExpanded(QStringLiteral("DBVerticalGrid_FaturamentoCategoryRow2")));
    EXPECT_EQ(g->textOf(QStringLiteral("TIPO_CARGA")), QStringLiteral("Frigorificada"));
    EXPECT_EQ(g->textOf(QStringLiteral("SEQ_PRODUTO_PREDOMINANTE")), QStringLiteral("Costela"));
    EXPECT_EQ(e.Qr_ProdutoPredominante.recordCount(), 1);
    e.PageControl1->setActivePage(e.TabSheet2);
    dispatchEvent(e.PageControl1, [&] { e.PageControl1Change(e.PageControl1); });
    EXPECT_FALSE(e.Qr_TipoCarga.isActive());
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

// ---------------------------------------------------------------- Faturamento sub-pages

TEST_F(Abas, BillingSeriesCancellationAndImportSubPages) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESPECIE (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO) VALUES (1, 'Neutra', 0, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESPECIE (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO) VALUES (2, 'Custo', 1, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE) VALUES (20, 'Estorno', 'E', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE) VALUES (21, 'Saída', 'S', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TIPO_MOVIMENTACAO (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, OPERACAO, CODIGO_ESPECIE) VALUES (22, 'Com custo', 'E', 2)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, TIPO_ALMOXARIFADO) VALUES (6, 'Filial', 2, 'T')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO) VALUES (3, 'D3', 'Doca')"));
  empresaValida(1, {QStringLiteral("REALIZA_RECEPCAO_AUTO=1"), QStringLiteral("ID_DESTINO_RECEPCAO=3"), QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA=0"),
                    QStringLiteral("SERIE='1'")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.PageControl4->ActivePage(), e.TabSheet18);
    // A blank main series becomes "-"; another blank series changes nothing.
    e.DBEdit44->setText(QString());
    sai(e.DBEdit44);
    EXPECT_EQ(valor("SERIE"), QStringLiteral("1"));
    e.DBEdit11->setText(QStringLiteral("  "));
    sai(e.DBEdit11);
    EXPECT_EQ(valor("SERIE"), QStringLiteral("-"));
    // The two return boxes exclude each other.
    EXPECT_TRUE(e.edtDestinoRecep->isEnabled());
    EXPECT_FALSE(e.DBEdit93->isEnabled());
    clica(e.cxRetornoAutomatico);
    EXPECT_EQ(valor("REALIZA_RECEPCAO_AUTO"), QStringLiteral("0"));
    EXPECT_FALSE(e.edtDestinoRecep->isEnabled());
    EXPECT_EQ(e.edtDestinoRecep->Text(), QString());
    EXPECT_TRUE(e.chkExigeRecpFisRetEstCancelamento->isEnabled());
    clica(e.cxRetornoAutomatico);
    clica(e.cxRetornoAutomatico);  // back off, then the physical reception
    e.cxRetornoAutomatico->setEnabled(true);
    campo("REALIZA_RECEPCAO_AUTO").setAsString(QStringLiteral("1"));
    clica(e.chkExigeRecpFisRetEstCancelamento);
    EXPECT_EQ(valor("EXIGE_RECEPCAO_CANCELAMENTO"), QStringLiteral("1"));
    EXPECT_EQ(valor("REALIZA_RECEPCAO_AUTO"), QStringLiteral("0"));
    EXPECT_FALSE(e.cxRetornoAutomatico->isEnabled());
    // The reversal movement: an entry of a species outside the cost passes; an exit or a cost species does not.
    const QString recusa = QStringLiteral(
        "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não incida no Custo Médio.");
    for (const char* codigo : {"20", "21", "22", "99"}) {
      SCOPED_TRACE(codigo);
      const bool aceito = QLatin1String(codigo) == QLatin1String("20");
      if (!aceito)
        script.expectMessage(TMsgDlgType::mtError, recusa);
      e.dbeTipoMovEstoqueEstorno->setText(QLatin1String(codigo));
      sai(e.dbeTipoMovEstoqueEstorno);
      EXPECT_EQ(valor("TIPO_MOV_ESTOQUE_CANCELAMENTO"), QLatin1String(codigo));
    }
    EXPECT_EQ(script.verify(), QString());
    // Import: the box enables its codes; a warehouse of another company typed in passes.
    clica(e.DBCheckBox63);
    EXPECT_TRUE(e.DBEdit93->isEnabled());
    e.DBEdit93->setText(QStringLiteral("6"));
    sai(e.DBEdit93);
    EXPECT_EQ(valor("NOME_ALMOXARIFADO_ESTOQUE_NOTA"), QStringLiteral("Filial"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "));
    e.DBEdit93->setText(QStringLiteral("66"));
    sai(e.DBEdit93);
    EXPECT_EQ(valor("ALMOXARIFADO_ESTOQUE_NOTA"), QStringLiteral("<null>"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, FundeinfraSwitchCodesAndTheCostObjectOfAUnifiedChart) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (500, 'Fundeinfra a recolher', 2150, 1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (501, 'Sintética', 2100, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR) VALUES (502, 'Filha', 2101, 1, 501)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (30, 'Impostos', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (31, 'Vendas', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (500, 30)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (800, 'Estado de Goiás')"));
  empresaValida(1, {QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA=1"), QStringLiteral("FORNECEDOR_FUNDEINFRA=800"),
                    QStringLiteral("CONTA_CONTABIL_FUNDEINFRA=2150"), QStringLiteral("OBJETO_CUSTO_FUNDEINFRA=30"),
                    QStringLiteral("EMPRESA_LOCAL_FUNDEINFRA=1"), QStringLiteral("ESPECIE_FUNDEINFRA=NULL"), QStringLiteral("TIPO_IMPOSTO_FUNDEINFRA=NULL")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet5);
    e.PageControl4->setActivePage(e.tbsFundeinfra);
    dispatchEvent(e.PageControl4, [&] { e.PageControl4Change(e.PageControl4); });
    EXPECT_EQ(e.lblDescricaoFornecedor->Caption(), QString::fromUtf8("Estado de Goiás"));
    EXPECT_EQ(e.lblDescricaoContaContabil->Caption(), QStringLiteral("Fundeinfra a recolher"));
    EXPECT_EQ(e.lblDescricaoObjetoCusto->Caption(), QStringLiteral("Impostos"));
    // A synthetic account is refused and its column cleared.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Conta Contábil não encontrada, por favor, verifique"));
    e.dbeContaContabil->setText(QStringLiteral("2100"));
    sai(e.dbeContaContabil);
    EXPECT_EQ(valor("CONTA_CONTABIL_FUNDEINFRA"), QStringLiteral("<null>"));
    e.dbeContaContabil->setText(QStringLiteral("2150"));
    sai(e.dbeContaContabil);
    // Under a unified chart, a cost object not linked to the account is refused and cleared.
    e.plano_contas_unificado = 1;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."));
    e.dbeObjetoCusto->setText(QStringLiteral("31"));
    sai(e.dbeObjetoCusto);
    EXPECT_EQ(valor("OBJETO_CUSTO_FUNDEINFRA"), QStringLiteral("<null>"));
    e.plano_contas_unificado = 0;
    e.dbeObjetoCusto->setText(QStringLiteral("31"));
    sai(e.dbeObjetoCusto);
    EXPECT_EQ(e.lblDescricaoObjetoCusto->Caption(), QStringLiteral("Vendas"));
    EXPECT_EQ(script.verify(), QString());
    // Switching the contribution off clears the six codes and their labels and greys the edits.
    clica(e.cbkGerarFundeinfra);
    EXPECT_EQ(valor("GERAR_CONTRIBUICAO_FUNDEINFRA"), QStringLiteral("0"));
    for (const char* c : {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA",
                          "OBJETO_CUSTO_FUNDEINFRA", "TIPO_IMPOSTO_FUNDEINFRA"})
      EXPECT_EQ(valor(c), QStringLiteral("<null>")) << c;
    EXPECT_EQ(e.lblDescricaoFornecedor->Caption(), QString());
    EXPECT_FALSE(e.dbeFornecedor->isEnabled());
    clica(e.cbkGerarFundeinfra);
    EXPECT_TRUE(e.dbeFornecedor->isEnabled());
    EXPECT_TRUE(e.btnFornecedorFundeinfra->isEnabled());
    EXPECT_EQ(valor("FORNECEDOR_FUNDEINFRA"), QStringLiteral("<null>"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, GenericImportGroupsAreMarkedAndStoredAtOnce) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA, TIPO_ALMOXARIFADO) VALUES (5, 'Central', 1, 'T')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.FAMILIA (CODIGO_FAMILIA, NOME, CODIGO_ALMOXARIFADO) VALUES (1, 'Carnes', 5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA) VALUES (1, 1, 'Bovinos', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, BAIXA_ESTOQUE_IMPORTACAO_NOTA) VALUES (1, 2, 'Suínos', 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 3, 'Aves')"));
  empresaValida(1, {QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA=1")});
  abre();
  ScriptedMessages script;
  const QString flags = QStringLiteral("SELECT CODIGO_GRUPO, NVL(BAIXA_ESTOQUE_IMPORTACAO_NOTA, 0) FROM ZORDA_MAT.GRUPO ORDER BY CODIGO_GRUPO");
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet5);
    e.PageControl4->setActivePage(e.TabSheet23);
    dispatchEvent(e.PageControl4, [&] { e.PageControl4Change(e.PageControl4); });
    EXPECT_TRUE(e.cxGrid1->isEnabled());
    ASSERT_EQ(e.Q_GeraSaidaEstoque.recordCount(), 3);
    clica(e.b_InverterSelecaoEtqOV);
    EXPECT_EQ(lista(flags), QStringLiteral("1|0; 2|1; 3|1"));
    clica(e.b_InverterSelecaoEtqOV);
    EXPECT_EQ(lista(flags), QStringLiteral("1|1; 2|0; 3|0"));
    clica(e.b_SelecionarTodosEtqOV);
    EXPECT_EQ(lista(flags), QStringLiteral("1|1; 2|1; 3|1"));
    clica(e.b_DesmarcarTodosEtqOv);
    // No group is added here.
    dispatchEvent(e.cxGrid1, [&] { e.Q_GeraSaidaEstoque.append(); });
    EXPECT_EQ(e.Q_GeraSaidaEstoque.state(), DataSetState::Browse);
    q().cancel();  // the editor closes without saving: the marks stay stored
    clica(e.B_Sair);
  });
  EXPECT_EQ(lista(flags), QStringLiteral("1|0; 2|0; 3|0"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, ElectronicInvoiceSwitchEmitterAndDestinationFolder) {
  empresaValida(1, {QStringLiteral("UTILIZA_NFE=1"), QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE=2"), QStringLiteral("TIPO_EMISSOR=2"),
                    QStringLiteral("IMPRIME_NOTA_AVULSA_PAPEL=1")});
  abre();
  ScriptedMessages script;
  const QString pergunta = QStringLiteral("Uma vez escolhido Emissor Zorda, não será possível voltar para Emissor Sefaz.") + u'\r' +
                           QStringLiteral("Deseja Continuar?");
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // Homologation: the service-form box is off and disabled; both one-way groups are open.
    EXPECT_TRUE(e.GroupBox17->isEnabled());
    EXPECT_FALSE(e.CB_Imprime_NSServicoFormulario->isEnabled());
    EXPECT_TRUE(e.cxDBRadioGroup1->isEnabled());
    EXPECT_TRUE(e.cxDBRadioGroup4->isEnabled());
    // "1 - Zorda" answered No keeps Sefaz; Yes locks the group.
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
    dispatchEvent(e.cxDBRadioGroup4, [&] { e.cxDBRadioGroup4->chooseItem(0); });
    EXPECT_EQ(valor("TIPO_EMISSOR"), QStringLiteral("2"));
    EXPECT_EQ(e.cxDBRadioGroup4->ItemIndex(), 1);
    EXPECT_TRUE(e.cxDBRadioGroup4->isEnabled());
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
    dispatchEvent(e.cxDBRadioGroup4, [&] { e.cxDBRadioGroup4->chooseItem(0); });
    EXPECT_EQ(valor("TIPO_EMISSOR"), QStringLiteral("1"));
    EXPECT_FALSE(e.cxDBRadioGroup4->isEnabled());
    // The folder button fills the NF-e destination, not the Integração export folder.
    const QString antes = valor("CAMINHO_EXPORTACAO_XML");
    script.expectFile(QStringList{QStringLiteral("/srv/nfe/saida")});
    clica(e.SpeedButton35);
    EXPECT_EQ(valor("PASTA_DESTINO_NFE"), QStringLiteral("/srv/nfe/saida"));
    EXPECT_EQ(valor("CAMINHO_EXPORTACAO_XML"), antes);
    // NF-e off: the whole group is disabled.
    clica(e.DBCheckBox47);
    EXPECT_EQ(valor("UTILIZA_NFE"), QStringLiteral("0"));
    EXPECT_FALSE(e.GroupBox17->isEnabled());
    EXPECT_EQ(valor("IMPRIME_NOTA_AVULSA_PAPEL"), QStringLiteral("0"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, ContingencyAuthorisationsAreCheckedCountedAndWrittenAtOnce) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  const QString gravadas = QStringLiteral(
      "SELECT NUMERO_AUTORIZACAO, NUMERO_INICIAL, NUMERO_FINAL, QUANTIDADE, VENCIDO FROM ZORDA_VEN.PARAMETROS_NFE_CONTINGENCIA ORDER BY 1");
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    auto& c = e.Q_NFE_Contingencia;
    ASSERT_TRUE(c.isActive());
    clica(e.SpeedButton41);
    ASSERT_EQ(c.state(), DataSetState::Insert);
    EXPECT_FALSE(e.DBGrid4->ReadOnly);
    c.fieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).setAsString(QStringLiteral("AUT-1"));
    c.fieldByName(QStringLiteral("DATA_INICIO")).setValue(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    c.fieldByName(QStringLiteral("NUMERO_INICIAL")).setAsInteger(100);
    c.fieldByName(QStringLiteral("NUMERO_FINAL")).setAsInteger(100);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("O Número Inicial deve ser menor que o Número Final"));
    clica(e.SpeedButton41);  // the second click posts the row being added
    EXPECT_EQ(c.state(), DataSetState::Insert);
    c.fieldByName(QStringLiteral("NUMERO_FINAL")).setAsInteger(149);
    clica(e.SpeedButton41);
    EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-1|100|149|50|0"));
    EXPECT_TRUE(e.DBGrid4->ReadOnly);
    EXPECT_EQ(c.state(), DataSetState::Browse);
    EXPECT_EQ(c.recordCount(), 1);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o registro?"), mrNo);
    clica(e.SpeedButton39);
    EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-1|100|149|50|0"));
    q().cancel();
    clica(e.B_Sair);
  });
  // Written outside the row's save: it stays after a close without saving.
  EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-1|100|149|50|0"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, TwoContingencyAuthorisationsAreBothStoredAndOneIsDeleted) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  const QString gravadas =
      QStringLiteral("SELECT NUMERO_AUTORIZACAO, NUMERO_INICIAL, NUMERO_FINAL, QUANTIDADE FROM ZORDA_VEN.PARAMETROS_NFE_CONTINGENCIA ORDER BY 1");
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    auto& c = e.Q_NFE_Contingencia;
    auto* g = e.DBGrid4;
    // Each authorisation is filled on the row being added, then "Ad&iciona" stores it; the second
    // append must stay on its new row although the list now has one.
    auto digita = [&](const char* numero, const char* inicial, const char* final_) {
      clica(e.SpeedButton41);
      ASSERT_EQ(c.state(), DataSetState::Insert);
      EXPECT_FALSE(g->ReadOnly);
      EXPECT_EQ(g->SelectedIndex(), 0);
      c.fieldByName(QStringLiteral("NUMERO_AUTORIZACAO")).setAsString(QLatin1String(numero));
      c.fieldByName(QStringLiteral("DATA_INICIO")).setValue(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
      c.fieldByName(QStringLiteral("NUMERO_INICIAL")).setAsString(QLatin1String(inicial));
      c.fieldByName(QStringLiteral("NUMERO_FINAL")).setAsString(QLatin1String(final_));
      clica(e.SpeedButton41);
      EXPECT_EQ(c.state(), DataSetState::Browse);
      EXPECT_TRUE(g->ReadOnly);
    };
    digita("AUT-1", "100", "149");
    EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-1|100|149|50"));
    digita("AUT-2", "200", "209");
    EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-1|100|149|50; AUT-2|200|209|10"));
    EXPECT_EQ(c.recordCount(), 2);
    // "Excl&ui" answered Yes removes the current row from the database and the list.
    ASSERT_TRUE(c.locate(QStringLiteral("NUMERO_AUTORIZACAO"), QStringLiteral("AUT-1")));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o registro?"), mrYes);
    clica(e.SpeedButton39);
    EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-2|200|209|10"));
    EXPECT_EQ(c.recordCount(), 1);
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-2|200|209|10"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, AContingencyAuthorisationIsTypedOnItsLineAndStoredOnLeavingIt) {
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_NFE_CONTINGENCIA (ID_PARAM_NFE_CONTINGENCIA, CODIGO_EMPRESA, NUMERO_AUTORIZACAO, "
                      "DATA_INICIO, QUANTIDADE, NUMERO_INICIAL, NUMERO_FINAL, VENCIDO) VALUES (900, 1, 'AUT-0', DATE '2026-11-01', 10, 1, 10, 0)"));
  abre();
  ScriptedMessages script;
  const QString gravadas =
      QStringLiteral("SELECT NUMERO_AUTORIZACAO, NUMERO_INICIAL, NUMERO_FINAL, QUANTIDADE FROM ZORDA_VEN.PARAMETROS_NFE_CONTINGENCIA ORDER BY 1");
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    auto& c = e.Q_NFE_Contingencia;
    auto* g = e.DBGrid4;
    auto* m = g->model();
    EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);  // the stored rows are read-only
    clica(e.SpeedButton41);
    ASSERT_EQ(c.state(), DataSetState::Insert);
    ASSERT_EQ(g->pendingLine(), 1);
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_EQ(g->currentIndex().column(), 0);
    auto digita = [&](int coluna, const char* texto) { return m->setData(m->index(1, coluna), QString::fromUtf8(texto), Qt::EditRole); };
    ASSERT_TRUE(digita(0, "AUT-1"));
    ASSERT_TRUE(digita(1, "01/12/2026"));
    ASSERT_TRUE(digita(2, "100"));
    EXPECT_EQ(c.state(), DataSetState::Insert);
    EXPECT_EQ(g->pendingText(0), QStringLiteral("AUT-1"));
    // Leaving the line without the final number: refused with the check's message, still on it.
    script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("É necessário informar o Número Final"));
    g->setCurrentIndex(m->index(0, 0));
    EXPECT_EQ(c.state(), DataSetState::Insert);
    EXPECT_EQ(g->currentIndex().row(), 1);
    EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-0|1|10|10"));
    ASSERT_TRUE(digita(3, "149"));
    g->setCurrentIndex(m->index(0, 0));
    EXPECT_EQ(c.state(), DataSetState::Browse);
    EXPECT_EQ(lista(gravadas), QStringLiteral("AUT-0|1|10|10; AUT-1|100|149|50"));
    EXPECT_TRUE(g->ReadOnly);
    EXPECT_EQ(c.recordCount(), 2);
    EXPECT_EQ(g->pendingLine(), -1);
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, XmlDownloadAuthorisationsAreWrittenAtOnceAndLeaveTheLookup) {
  empresaValida(1);
  empresaValida(2);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ATIVA) "
                      "VALUES (801, 81, 'Contabilidade Alfa', 'J', '12345678000195', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ATIVA) "
                      "VALUES (802, 82, 'Maria Contadora', 'F', '12345678909', 1)"));
  // Company 2 already authorises entity 801: that does not hide it from company 1.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_AUTORIZA_XML (ID_PARAMETROS_AUTORIZA_XML, CODIGO_EMPRESA, ID_ENTIDADE) VALUES (900, 2, 801)"));
  abre();
  ScriptedMessages script;
  const QString gravadas = QStringLiteral(
      "SELECT CODIGO_EMPRESA, ID_ENTIDADE FROM ZORDA_VEN.PARAMETROS_AUTORIZA_XML ORDER BY CODIGO_EMPRESA, ID_ENTIDADE");
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    auto& x = e.Q_Autorizacao_Download_XML;
    ASSERT_TRUE(x.isActive());
    EXPECT_EQ(x.recordCount(), 0);
    QStringList vistas;
    pesquisa(script, &vistas, QStringLiteral("82"));
    clica(e.btnAdicionaAutorizacaoDownloadXML);
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("81"), QStringLiteral("82")}));
    pesquisa(script, &vistas, QStringLiteral("81"));
    clica(e.btnAdicionaAutorizacaoDownloadXML);
    EXPECT_EQ(lista(gravadas), QStringLiteral("1|801; 1|802; 2|801"));
    // The list shows each entity's name and formatted document, in the order added (by code once read again).
    EXPECT_EQ(linhasDaGrade(e.cxGridDBTableView2, "NOME"), (QStringList{QStringLiteral("Maria Contadora"), QStringLiteral("Contabilidade Alfa")}));
    EXPECT_EQ(linhasDaGrade(e.cxGridDBTableView2, "CPF_CNPJ"),
              (QStringList{QStringLiteral("123.456.789-09"), QStringLiteral("12.345.678/0001-95")}));
    e.abreAutorizacaoDownloadXML();
    EXPECT_EQ(linhasDaGrade(e.cxGridDBTableView2, "CODIGO_ENTIDADE"), (QStringList{QStringLiteral("81"), QStringLiteral("82")}));
    // Both authorised: the next lookup offers neither; a cancelled lookup adds nothing.
    pesquisa(script, &vistas, QString());
    clica(e.btnAdicionaAutorizacaoDownloadXML);
    EXPECT_EQ(vistas, QStringList());
    // "Excl&ui": No keeps the row, Yes removes it at once and the entity is offered again.
    ASSERT_TRUE(x.locate(QStringLiteral("ID_ENTIDADE"), 801));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o registro?"), mrNo);
    clica(e.btnExcluiAutorizacaoDownloadXML);
    EXPECT_EQ(lista(gravadas), QStringLiteral("1|801; 1|802; 2|801"));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o registro?"), mrYes);
    clica(e.btnExcluiAutorizacaoDownloadXML);
    EXPECT_EQ(lista(gravadas), QStringLiteral("1|802; 2|801"));
    pesquisa(script, &vistas, QString());
    clica(e.btnAdicionaAutorizacaoDownloadXML);
    EXPECT_EQ(vistas, QStringList{QStringLiteral("81")});
    q().cancel();
    clica(e.B_Sair);
  });
  // Written outside the row's save.
  EXPECT_EQ(lista(gravadas), QStringLiteral("1|802; 2|801"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, SupplierByStateKeepsOneSupplierPerStateOfThatState) {
  empresaValida(1);
  empresaValida(2);
  for (int i : {701, 702, 704})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (:i, 'Fornecedor', 1)"), {{QStringLiteral("i"), i}});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (703, 'Parado', 0)"));
  const char* fornecedores[][3] = {{"11", "GO", "701"}, {"12", "GO", "702"}, {"13", "SP", "703"}, {"14", "SP", "704"}};
  for (auto& f : fornecedores)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, UF, ID_ENTIDADE) VALUES (:c, :r, :u, :e)"),
         {{QStringLiteral("c"), QLatin1String(f[0])}, {QStringLiteral("r"), QStringLiteral("Fornecedor ") + QLatin1String(f[0])},
          {QStringLiteral("u"), QLatin1String(f[1])}, {QStringLiteral("e"), QLatin1String(f[2])}});
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_FORNECEDOR_UF (ID_PARAMETROS_FORNECEDOR_UF, CODIGO_EMPRESA, UF, CODIGO_FORNECEDOR) "
                      "VALUES (500, 2, 'GO', 12)"));
  abre();
  ScriptedMessages script;
  const QString gravados = QStringLiteral(
      "SELECT CODIGO_EMPRESA, UF, CODIGO_FORNECEDOR FROM ZORDA_VEN.PARAMETROS_FORNECEDOR_UF ORDER BY CODIGO_EMPRESA, UF");
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheFornecedorUF"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_ParametrosVendaDetalheFornecedorUF&>(f);
      EXPECT_EQ(f.Caption(), QStringLiteral("Fornecedores por UF"));
      EXPECT_FALSE(d.B_Visualiza->isVisible());
      EXPECT_FALSE(d.B_Imprime->isVisible());
      EXPECT_TRUE(d.B_Sair->isVisible());
      // Company 1 starts empty: company 2's row is its own.
      EXPECT_EQ(d.Q_parametros_uf.recordCount(), 0);
      QStringList vistos;
      pesquisa(script, &vistos, QStringLiteral("11"));
      clica(d.btnAdiciona);
      EXPECT_EQ(vistos, (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")}));
      EXPECT_EQ(lista(gravados), QStringLiteral("1|GO|11; 2|GO|12"));
      // Goiás has its supplier: neither of its suppliers is offered; an inactive entity is refused.
      pesquisa(script, &vistos, QStringLiteral("13"));
      script.expectMessage(TMsgDlgType::mtError,
                           QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
      clica(d.btnAdiciona);
      EXPECT_EQ(vistos, (QStringList{QStringLiteral("13"), QStringLiteral("14")}));
      EXPECT_EQ(lista(gravados), QStringLiteral("1|GO|11; 2|GO|12"));
      pesquisa(script, &vistos, QStringLiteral("14"));
      clica(d.btnAdiciona);
      EXPECT_EQ(lista(gravados), QStringLiteral("1|GO|11; 1|SP|14; 2|GO|12"));
      EXPECT_EQ(linhasDaGrade(d.cxGrid1DBTableView1, "RAZAO_SOCIAL"),
                (QStringList{QStringLiteral("Fornecedor 11"), QStringLiteral("Fornecedor 14")}));
      // A second supplier of a state, and a state unlike the supplier's, are refused at post.
      auto& u = d.Q_parametros_uf;
      u.append();
      u.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsInteger(12);
      u.fieldByName(QStringLiteral("UF")).setAsString(QStringLiteral("GO"));
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!"));
      dispatchEvent(&d, [&] { u.post(); });
      EXPECT_EQ(u.state(), DataSetState::Insert);
      u.fieldByName(QStringLiteral("UF")).setAsString(QStringLiteral("MT"));
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("UF escolhida MT é diferente da UF GO do Fornecedor! Por Favor Verifique!"));
      dispatchEvent(&d, [&] { u.post(); });
      u.cancel();
      EXPECT_EQ(lista(gravados), QStringLiteral("1|GO|11; 1|SP|14; 2|GO|12"));
      // Deleting Goiás offers its suppliers again.
      ASSERT_TRUE(u.locate(QStringLiteral("UF"), QStringLiteral("GO")));
      script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Realmente excluir este fornecedor?"), mrYes);
      clica(d.btnExcluir);
      EXPECT_EQ(lista(gravados), QStringLiteral("1|SP|14; 2|GO|12"));
      pesquisa(script, &vistos, QString());
      clica(d.btnAdiciona);
      EXPECT_EQ(vistos, (QStringList{QStringLiteral("11"), QStringLiteral("12")}));
      clica(d.B_Sair);
    });
    clica(e.b_configurarUF);
    q().cancel();
    clica(e.B_Sair);
  });
  // Written apart from the row's save.
  EXPECT_EQ(lista(gravados), QStringLiteral("1|SP|14; 2|GO|12"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, IcmsTabAccountRulesOfAUnifiedChartAndTheReceivableTitle) {
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (PLANO_CONTAS_UNIFICADO, UTILIZA_ICMS_ST_ANTECIPADO) VALUES (1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (600, 'ICMS a recolher', 2160, 1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (601, 'Sem centro', 2170, 1, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO, ATIVA) VALUES (602, 'Encerrada', 2180, 1, 0, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (40, 'Tributos', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (600, 40)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ID_CONTA_CONTABIL) VALUES (70, 'Guia ICMS', 600)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ID_CONTA_CONTABIL) VALUES (71, 'Guia sem centro', 601)"));
  empresaValida(1, {QStringLiteral("INCLUI_ICMS_ANTECIPADO_RECEBER=1"), QStringLiteral("GERAR_TITULO_RECEBER_SEPARADO=1"),
                    QStringLiteral("DIA_VENCIMENTO_TITULO=10")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet8);
    EXPECT_EQ(e.Label18->Caption(), QStringLiteral("Conta Contábil"));
    EXPECT_EQ(e.FindComponent(QStringLiteral("Label18")), static_cast<zorda::ui::TComponent*>(e.Label18));
    EXPECT_TRUE(e.GroupBox20->isVisible());
    EXPECT_TRUE(e.DBEdit98->isVisible());
    EXPECT_TRUE(e.DBCheckBox68->isEnabled());
    // A commitment whose account has a cost centre and one linked object fills it and locks the edit.
    e.DBEdit14->setText(QStringLiteral("70"));
    sai(e.DBEdit14);
    EXPECT_EQ(valor("DESCRICAO_EMPENHO_ICMS"), QStringLiteral("Guia ICMS"));
    EXPECT_EQ(valor("OBJETO_CUSTO_ICMS"), QStringLiteral("40"));
    EXPECT_EQ(valor("DESCRICAO_OBJETO_ICMS"), QStringLiteral("Tributos"));
    EXPECT_FALSE(e.DBEdit15->isEnabled());
    EXPECT_FALSE(e.SpeedButton6->isEnabled());
    // One without a cost centre empties and locks it.
    e.DBEdit14->setText(QStringLiteral("71"));
    sai(e.DBEdit14);
    EXPECT_EQ(valor("OBJETO_CUSTO_ICMS"), QStringLiteral("<null>"));
    EXPECT_FALSE(e.DBEdit15->isEnabled());
    // The ST account: unknown or closed is refused; the linked object is filled; empty clears.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Conta Desativada!!"));
    e.DBEdit85->setText(QStringLiteral("9999"));
    sai(e.DBEdit85);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Conta Desativada!!"));
    e.DBEdit85->setText(QStringLiteral("2180"));
    sai(e.DBEdit85);
    e.DBEdit85->setText(QStringLiteral("2160"));
    sai(e.DBEdit85);
    EXPECT_EQ(valor("NOME_CONTA_ICMS_ANT"), QStringLiteral("ICMS a recolher"));
    EXPECT_EQ(valor("CONTA_CONTABIL_ICMSST_ANT"), QStringLiteral("600"));
    EXPECT_EQ(valor("OBJETO_CUSTO_ICMSST_ANT"), QStringLiteral("40"));
    EXPECT_FALSE(e.DBEdit86->isEnabled());
    e.DBEdit85->setText(QString());
    sai(e.DBEdit85);
    EXPECT_EQ(valor("OBJETO_CUSTO_ICMSST_ANT"), QStringLiteral("<null>"));
    EXPECT_EQ(valor("NOME_OBJETO_CST_ANT"), QStringLiteral("<null>"));
    EXPECT_EQ(valor("NOME_CONTA_ICMS_ANT"), QStringLiteral("<null>"));
    // The receivable title: unticking "Gerar TÍtulo Receber Separado" hides and empties the due days;
    // unticking the advance ICMS clears the separate title and disables its box.
    clica(e.DBCheckBox68);
    EXPECT_FALSE(e.DBEdit98->isVisible());
    EXPECT_EQ(valor("DIA_VENCIMENTO_TITULO"), QStringLiteral("<null>"));
    clica(e.DBCheckBox68);
    EXPECT_TRUE(e.DBEdit98->isVisible());
    clica(e.DBcheckIncluiICMSAntecipado);
    EXPECT_EQ(valor("GERAR_TITULO_RECEBER_SEPARADO"), QStringLiteral("0"));
    EXPECT_FALSE(e.DBCheckBox68->isEnabled());
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, DanfeVariablesHistoryAndProductVolumes) {
  empresaValida(1, {QStringLiteral("DADOS_ADICIONAIS_DANFE=NULL")});
  exec(QStringLiteral("INSERT INTO ZORDA.PARAMETRO_LOG (DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO, VALOR_ATUAL) VALUES "
                      "(DATE '2026-11-01', 'ANA', 'ZORDA_VEN.PARAMETROS', 'CODIGO_EMPRESA: 1', 'DADOS_ADICIONAIS_DANFE', 'Versão antiga')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PARAMETRO_LOG (DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO, VALOR_ATUAL) VALUES "
                      "(DATE '2026-12-01', 'BRUNO', 'ZORDA_VEN.PARAMETROS', 'CODIGO_EMPRESA: 1', 'DADOS_ADICIONAIS_DANFE', 'Versão nova')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PARAMETRO_LOG (DATA_ALTERACAO, USUARIO, NOME_TABELA, CHAVE_TABELA, NOME_CAMPO, VALOR_ATUAL) VALUES "
                      "(DATE '2026-12-05', 'CARLA', 'ZORDA_VEN.PARAMETROS', 'CODIGO_EMPRESA: 2', 'DADOS_ADICIONAIS_DANFE', 'De outra empresa')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA) VALUES (901, 11, 'Caixa de costela', 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ASSUME_VOLUME_NOTA) VALUES (902, 12, 'Peça de picanha', 0)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet5);
    e.PageControl4->setActivePage(e.tsDadosAdicionaisDanfe);
    // The final-consumer variable in an empty memo: both markers, the caret between them.
    QStringList variaveis;
    pesquisa(script, &variaveis, QStringLiteral("<trecho_observacoes_consumidor_final>"));
    clica(e.bAdicionaVariavelDados);
    EXPECT_TRUE(variaveis.contains(QStringLiteral("<trecho_observacoes_consumidor_final>")));
    EXPECT_EQ(e.mmDados->Text(), QStringLiteral("<inicio_trecho_consumidor_final> <final_trecho_consumidor_final>"));
    EXPECT_EQ(e.mmDados->textCursor().position(), int(QStringLiteral("<inicio_trecho_consumidor_final> ").size()));
    EXPECT_EQ(valor("DADOS_ADICIONAIS_DANFE"), QStringLiteral("<inicio_trecho_consumidor_final> <final_trecho_consumidor_final>"));
    // The history lists the company's versions, newest first; one brought back fills the memo only.
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheHistoricoDadosAdicionais"), [&](TForm& f) {
      auto& h = dynamic_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais&>(f);
      EXPECT_FALSE(h.B_Novo->isVisible());
      EXPECT_EQ(linhasDaGrade(h.cxGrid1DBTableView1, "VERSAO"), (QStringList{QStringLiteral("Versão nova"), QStringLiteral("Versão antiga")}));
      // "Versão Anterior" is a memo pop-up: its cell's button shows the whole version, read-only.
      h.show();
      auto* g = h.cxGrid1DBTableView1;
      const QRect botao = g->cellButtonRect(1, 2);
      ASSERT_TRUE(botao.isValid());
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, botao.center());
      ASSERT_NE(h.popupVersao, nullptr);
      EXPECT_TRUE(h.popupVersao->isVisible());
      EXPECT_EQ(h.mmVersao->toPlainText(), QStringLiteral("Versão antiga"));
      EXPECT_TRUE(h.mmVersao->isReadOnly());
      h.popupVersao->close();
      ASSERT_TRUE(h.Q_historico.locate(QStringLiteral("USUARIO"), QStringLiteral("ANA")));
      clica(h.B_Grava);
    });
    clica(e.b_modificaDanfe);
    EXPECT_EQ(e.mmDados->Text(), QStringLiteral("Versão antiga"));
    EXPECT_EQ(form->TextoDadosDanfe(), QStringLiteral("Versão antiga"));  // what a save would store
    EXPECT_EQ(gravado(QStringLiteral("SELECT NVL(DADOS_ADICIONAIS_DANFE, '-') FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")), QStringLiteral("-"));
    // Product volumes: a flag of the product, written at once; a listed product is not offered again.
    e.PageControl4->setActivePage(e.tsVolumeProduto);
    dispatchEvent(e.PageControl4, [&] { e.PageControl4Change(e.PageControl4); });
    QStringList produtos;
    pesquisa(script, &produtos, QStringLiteral("902"));
    clica(e.btnAdicionaVolume);
    EXPECT_EQ(produtos, (QStringList{QStringLiteral("901"), QStringLiteral("902")}));
    EXPECT_EQ(lista(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM ZORDA_VEN.PRODUTO WHERE ASSUME_VOLUME_NOTA = 1")), QStringLiteral("902"));
    EXPECT_EQ(linhasDaGrade(e.cxGridDBTableView1, "DESCRICAO"), QStringList{QStringLiteral("Peça de picanha")});
    pesquisa(script, &produtos, QString());
    clica(e.btnAdicionaVolume);
    EXPECT_EQ(produtos, QStringList{QStringLiteral("901")});
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir o registro?"), mrYes);
    clica(e.btnExcluirVolume);
    EXPECT_EQ(lista(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM ZORDA_VEN.PRODUTO WHERE ASSUME_VOLUME_NOTA = 1")), QString());
    EXPECT_EQ(e.Q_VolumeProduto.recordCount(), 0);
    q().cancel();
    clica(e.B_Sair);
  });
  // Closed without saving: the brought-back version was not stored.
  EXPECT_EQ(gravado(QStringLiteral("SELECT NVL(DADOS_ADICIONAIS_DANFE, '-') FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")), QStringLiteral("-"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, BillingFreightClosingRetentionCfopAndModalities) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (6352, 'Frete interestadual', 'S')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO) VALUES (2352, 'Frete de entrada', 'E')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) VALUES (0, 'Emitente', 'P')"));
  empresaValida(1, {QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO=1"), QStringLiteral("CALCULA_FRETE_AUTOMATICO=1"),
                    QStringLiteral("RETENCAO_ICMS_FRETE=1"), QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA=12"),
                    QStringLiteral("RETENCAO_ICMS_FRETE_CFOP=6352")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // Shown: the stored rate is kept, the retention edits open.
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE_ALIQUOTA"), QStringLiteral("12"));
    EXPECT_FALSE(e.edtAliquotaICMSFrete->isReadOnly());
    EXPECT_TRUE(e.chkRetencaoICMSFrete->isEnabled());
    EXPECT_EQ(linhasDaGrade(e.cxGridModalidadeFrete, "TIPO_TRANSPORTE_DESC"), QStringList{QString::fromUtf8("Próprio")});
    // An incoming nature of operation is refused and cleared.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Natureza de Operação de Saída informada não foi encontrada!"));
    e.edtCFOPICMSFrete->setText(QStringLiteral("2352"));
    sai(e.edtCFOPICMSFrete);
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE_CFOP"), QStringLiteral("<null>"));
    e.edtCFOPICMSFrete->setText(QStringLiteral("6352"));
    sai(e.edtCFOPICMSFrete);
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE_CFOP_DESC"), QStringLiteral("FRETE INTERESTADUAL"));
    // Unticking the retention clears rate and CFOP and locks them; ticking it sets the rate to 0.
    clica(e.chkRetencaoICMSFrete);
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE_ALIQUOTA"), QStringLiteral("<null>"));
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE_CFOP"), QStringLiteral("<null>"));
    EXPECT_TRUE(e.edtAliquotaICMSFrete->isReadOnly());
    clica(e.chkRetencaoICMSFrete);
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE_ALIQUOTA"), QStringLiteral("0"));
    // Unticking freight closing switches off the automatic freight and the retention.
    clica(e.DBCheckBox37);
    EXPECT_EQ(valor("CALCULA_FRETE_AUTOMATICO"), QStringLiteral("0"));
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE"), QStringLiteral("0"));
    EXPECT_EQ(valor("RETENCAO_ICMS_FRETE_ALIQUOTA"), QStringLiteral("<null>"));
    EXPECT_FALSE(e.DBCheckBox52->isEnabled());
    EXPECT_FALSE(e.chkRetencaoICMSFrete->isEnabled());
    // Modality codes: 5 and 10 are refused; 9 is stored at once through the modality editor.
    auto& m = e.Q_ModalidadeFrete;
    for (const char* codigo : {"5", "10"}) {
      m.append();
      m.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setAsString(QLatin1String(codigo));
      m.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Outra"));
      m.fieldByName(QStringLiteral("TIPO_TRANSPORTE")).setAsString(QStringLiteral("T"));
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9"));
      dispatchEvent(&e, [&] { m.post(); });
      EXPECT_EQ(m.state(), DataSetState::Insert) << codigo;
      m.cancel();
    }
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalheModalidadeFrete"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_ParametrosVendaDetalheModalidadeFrete&>(f);
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! É necessário informar a Código da Modalidade do Frete."));
      clica(d.B_Grava);
      m.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).setAsString(QStringLiteral("9"));
      m.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Sem Ocorrência de Transporte"));
      dispatchEvent(d.cxDBRadioGroup1, [&] { d.cxDBRadioGroup1->chooseItem(2); });
      clica(d.B_Grava);
    });
    clica(e.btnNovaModalidadeFrete);
    EXPECT_EQ(lista(QStringLiteral("SELECT CODIGO_MODALIDADE_FRETE, TIPO_TRANSPORTE FROM ZORDA_FIS.MODALIDADE_FRETE_NFE ORDER BY 1")),
              QStringLiteral("0|P; 9|X"));
    EXPECT_EQ(m.recordCount(), 2);
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, FundeinfraLookupButtonsWriteTheChoiceAndOfferTheAccountsObjects) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (500, 'Fundeinfra a recolher', 2150, 1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (30, 'Impostos', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (31, 'Vendas', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (500, 30)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (800, 'Estado de Goiás')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (7, 'GR', 'Guia de recolhimento')"));
  empresaValida(1, {QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA=1"), QStringLiteral("CONTA_CONTABIL_FUNDEINFRA=2150"),
                    QStringLiteral("FORNECEDOR_FUNDEINFRA=NULL"), QStringLiteral("OBJETO_CUSTO_FUNDEINFRA=NULL"), QStringLiteral("ESPECIE_FUNDEINFRA=NULL")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet5);
    e.PageControl4->setActivePage(e.tbsFundeinfra);
    clica(e.cbkGerarFundeinfra);
    clica(e.cbkGerarFundeinfra);  // on again: edits and buttons open, the codes cleared
    ASSERT_TRUE(e.btnFornecedorFundeinfra->isEnabled());
    e.dbeContaContabil->setText(QStringLiteral("2150"));
    sai(e.dbeContaContabil);
    pesquisa(script, nullptr, QStringLiteral("800"));
    clica(e.btnFornecedorFundeinfra);
    EXPECT_EQ(valor("FORNECEDOR_FUNDEINFRA"), QStringLiteral("800"));
    EXPECT_EQ(e.lblDescricaoFornecedor->Caption(), QString::fromUtf8("Estado de Goiás"));
    pesquisa(script, nullptr, QStringLiteral("7"));
    clica(e.btnEspecieFundeinfra);
    EXPECT_EQ(valor("ESPECIE_FUNDEINFRA"), QStringLiteral("7"));
    EXPECT_EQ(e.lblDescricaoEspecie->Caption(), QStringLiteral("GR - Guia de recolhimento"));
    // Under a unified chart the cost-object lookup offers only the account's objects.
    e.plano_contas_unificado = 1;
    QStringList objetos;
    pesquisa(script, &objetos, QStringLiteral("Impostos"));
    clica(e.btnObjetoCustoFundeinfra);
    EXPECT_EQ(objetos, QStringList{QStringLiteral("Impostos")});
    EXPECT_EQ(valor("OBJETO_CUSTO_FUNDEINFRA"), QStringLiteral("30"));
    EXPECT_EQ(e.lblDescricaoObjetoCusto->Caption(), QStringLiteral("Impostos"));
    EXPECT_TRUE(e.vValidaObjetoCustoDaContaContabil);
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Abas, ReceptionDestinationAndShipmentFileTemplate) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO, ID_CAMARA, ATIVO) VALUES (1, 'D1', 'Doca seca', NULL, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO, ID_CAMARA, ATIVO) VALUES (2, 'C1', 'Câmara fria', 5, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, DESCRICAO, ID_CAMARA, ATIVO) VALUES (3, 'D2', 'Doca antiga', NULL, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (7, 'Comercial')"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (8, 'Financeiro')"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (70, 'Arquivo da expedição', 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (80, 'Cobrança', 8)"));
  empresaValida(1, {QStringLiteral("REALIZA_RECEPCAO_AUTO=1"), QStringLiteral("ID_DESTINO_RECEPCAO=NULL")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.TabSheet5);
    e.PageControl4->setActivePage(e.TabSheet19);
    // This workstation does not address cold rooms: only active destinations without one.
    QStringList vistos;
    pesquisa(script, &vistos, QStringLiteral("D1"));
    clica(e.btnDestino);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("D1")});
    EXPECT_EQ(valor("ID_DESTINO_RECEPCAO"), QStringLiteral("1"));
    EXPECT_EQ(valor("DESC_DESTINO_RECEP"), QStringLiteral("Doca seca"));
    e.permite_enderecar_camara = 1;
    pesquisa(script, &vistos, QString());
    clica(e.btnDestino);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("C1")});
    // A typed code changes the description only; an unknown one is refused.
    e.edtDestinoRecep->setText(QStringLiteral("C1"));
    sai(e.edtDestinoRecep);
    EXPECT_EQ(valor("DESC_DESTINO_RECEP"), QString::fromUtf8("Câmara fria"));
    EXPECT_EQ(valor("ID_DESTINO_RECEPCAO"), QStringLiteral("1"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Destino de Recepção não encontrado. Por favor, verifique!"));
    e.edtDestinoRecep->setText(QStringLiteral("ZZ"));
    sai(e.edtDestinoRecep);
    // The shipment file's template must be of notification process 7.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!"));
    e.dbedtAutoTexto->setText(QStringLiteral("80"));
    sai(e.dbedtAutoTexto);
    EXPECT_EQ(valor("DESC_AUTO_TXT_EXPED_FAT_EMAIL"), QStringLiteral("<null>"));
    e.dbedtAutoTexto->setText(QStringLiteral("70"));
    sai(e.dbedtAutoTexto);
    EXPECT_EQ(valor("DESC_AUTO_TXT_EXPED_FAT_EMAIL"), QString::fromUtf8("Arquivo da expedição"));
    q().cancel();
    clica(e.B_Sair);
  });
  EXPECT_EQ(script.verify(), QString());
}
