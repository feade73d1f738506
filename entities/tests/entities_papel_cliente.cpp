// The customer role form: "&Detalhe" on an entity without a customer row opens the form with a new
// row carrying every default, the save writes the row with the entity's code and one link and the
// master commits after; the before-post checks each stop with their text, nothing written; the
// close obligations by registration type and registration date.

#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/master/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/tests/entitiestest.h"
#include "framework/tests/varredura.h"

#include <QApplication>
#include <map>
#include <QTabBar>
#include <QTest>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

// The tests work mainly on two entities: 8700, a natural person added here without a customer row,
// for which the form starts a new one, and 8501, whose customer row comes from the base fixture
// and is only updated here. The code tables below hold both valid and refused values for the
// checks made before the post.
class PapelCliente : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    entidade(8700, "Açougue Bom Corte", "F", "529.982.247-25",
             {QStringLiteral("FANTASIA='Bom Corte'"), QStringLiteral("E_MAIL='compras@bomcorte.com.br'")});
    // This rate reappears as a default of the new customer row, where the field's text shows it as
    // 0,33.
    exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_MORA_DIARIA) VALUES (1, 0.33)");
    // The form works with the code 'AT' and the table stores the key 5; the two differ on purpose,
    // so a test can tell whether the key was derived.
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')");
    exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
         " VALUES (11, 'VAR', 'Varejo', 0, 0)");
    // Type 12 differs from type 11 in its PROPRIETARIO flag. The test of the close obligations
    // uses it to have an owner asked for.
    exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
         " VALUES (12, 'ATA', 'Atacado', 1, 0)");
    // An inactive delivery window: key 3 exists but must be refused, unlike key 9, which has no
    // row at all.
    exec("INSERT INTO ZORDA_VEN.JANELA_ENTREGA (ID_JANELA_ENTREGA, DESCRICAO, ATIVO) VALUES (3, 'Madrugada', 0)");
    // The form is given the CONTA number, not the key: 1120 is active, 1121 is inactive and 9999
    // does not exist.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (60, 'Clientes', 1120, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (61, 'Antiga', 1121, 0)");
    // A customer without a situation is stopped before the post, so 8501 gets one here; otherwise
    // the tests that save it or check a later rule would end on that message.
    exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, CEP_COBRANCA = '75901-000' WHERE CODIGO_CLIENTE = 8501");
    direito(1, 1);
  }
  // Opens the customer form through the master editor and runs `act` while it is shown. The click
  // does not return until the form has closed, so `act` has to end by closing it, through B_Grava
  // or B_Sair; the form must then have been released.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Cliente&)>& act) {
    editor->Radio(PapelEntidade::Cliente)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
      EXPECT_EQ(F_Entidade2_Cliente.get(), &f);
      act(static_cast<TF_Entidade2_Cliente&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Cliente.get(), nullptr) << "released";
  }
  // Customer 8501's credit request (of `situacao`), an undelivered credit document, and an account per
  // company and one per order category.
  void creditoEContas(const char* situacao) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO,"
                        " VALOR_SOLICITADO, SITUACAO) VALUES (1, 8501, DATE '2026-01-05', 'ZORDA', 1000, '%1')")
             .arg(QLatin1String(situacao)));
    // Company 1 is inserted only when it is missing, so this works whether or not the row is
    // already there. Order category 6 is also used by rows that a caller inserts afterwards.
    for (const char* sql : {
             "INSERT INTO ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO (ID_TIPO_CADASTRO_DOCUMENTO, DESCRICAO, PRAZO_ENTREGA) VALUES (1, 'Balanço', 30)",
             "INSERT INTO ZORDA_FIN.CLIENTE_DOCUMENTOS (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO, DATA_VENCIMENTO)"
             " VALUES (1, 8501, 1, DATE '2026-03-01')",
             "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (6, 'Venda', 1)",
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) SELECT 1, 'Empresa 1' FROM DUAL"
             " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1)",
             "INSERT INTO ZORDA_FIS.PARAMETRO_CLIENTE (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)"
             " VALUES (1, 8501, 1, 60)",
             "INSERT INTO ZORDA_VEN.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
             " CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA) VALUES (1, 6, 8501, 60, 1)",
         })
      exec(sql);
  }
  // The entity's editor closed, as the host closes it, before the next one opens.
  void fechaEditor() {
    // After this `editor` is null until the next `abre`, so `detalhe`, which goes through it, must
    // not be called in between.
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
  // Returns the field's text, not its stored value, so a decimal shows with a comma.
  static QString texto(TF_Entidade2_Cliente& f, const char* c) { return f.qryCliente.fieldByName(QLatin1String(c)).asString(); }
  // The user's click on a tab of the page control.
  static void clicaAba(TPageControl& pagina, TTabSheet* aba) {
    // Clicks the middle of the tab's rectangle instead of setting the index, so the change takes
    // the same path as a user's. The sheet must be a visible page of this control, since otherwise
    // there is no rectangle to hit.
    const int i = pagina.indexOf(aba);
    QTest::mouseClick(pagina.tabBar(), Qt::LeftButton, {}, pagina.tabBar()->tabRect(i).center());
  }
  // Every tab the form shows, each sub-tab of "Preferências" too, then back on the first.
  static void visitaTodas(TF_Entidade2_Cliente& f) {
    for (int i = 0; i < f.PageControl1->PageCount(); ++i) {
      auto* aba = static_cast<TTabSheet*>(f.PageControl1->QTabWidget::widget(i));
      // A hidden tab has nothing to click, so it is passed over; the check after the click proves
      // that the click really reached the tab meant.
      if (!aba->TabVisible())
        continue;
      clicaAba(*f.PageControl1, aba);
      EXPECT_EQ(f.PageControl1->ActivePage(), aba) << aba->Name().toStdString();
      if (aba == f.tsPreferencias)
        for (int j = 0; j < f.PgCtrl_Preferencias->PageCount(); ++j)
          clicaAba(*f.PgCtrl_Preferencias, static_cast<TTabSheet*>(f.PgCtrl_Preferencias->QTabWidget::widget(j)));
    }
    // Ends on the first tab, so the save that follows starts from the same place as one made
    // without visiting the others.
    clicaAba(*f.PageControl1, f.tsDadosPessoais);
  }
  // The customer row as stored, column by column, without what names the entity.
  std::map<QString, QString> linhaCliente(int entidade) {
    zorda::data::Query q(&host);
    q.sql().setText(QStringLiteral("SELECT * FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = %1").arg(entidade));
    q.open();
    std::map<QString, QString> linha;
    // A null is stored as a visible marker, so it differs from an empty text. If the query finds
    // no row, all columns get that marker, so a caller has to check one known value before
    // trusting a comparison.
    for (int i = 0; i < q.fieldCount(); ++i)
      linha[q.field(i).fieldName()] = q.isEmpty() || q.field(i).isNull() ? QStringLiteral("<null>") : q.field(i).asString();
    // These four columns hold the entity's own code or document and must differ between two
    // otherwise equal customers.
    for (const char* c : {"ID_ENTIDADE", "CODIGO_CLIENTE", "CGC", "CNPJ_COBRANCA"})
      linha.erase(QLatin1String(c));
    return linha;
  }
  // Writes to the dataset and not to a control, so a field can be set while the tab that shows it
  // has not been built or its control is disabled.
  static void poe(TF_Entidade2_Cliente& f, const char* c, const QVariant& v) { f.qryCliente.fieldByName(QLatin1String(c)).setValue(v); }
};

}  // namespace

TEST_F(PapelCliente, ANewCustomerStartsWithItsDefaultsAndIsSavedWithItsLinkOnce) {
  config(QStringLiteral("CALCULO_FATURAMENTO = 'METODO_C'"));
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Entidade Cliente"));
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Insert) << "no row: a new one from the show";
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tsDadosPessoais);
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_EQ(f.Label5->Caption(), QStringLiteral("CPF"));
    EXPECT_FALSE(f.edtInscricaoMunicipal->isVisible()) << "a natural person";
    EXPECT_TRUE(f.edtRegiao->isEnabled()) << "a new row takes its region without the user's right to change regions";
    EXPECT_TRUE(f.sbPesquisaRegiao->isEnabled());
    // Five of these six tabs are switched on in the next test, by settings and company rows that
    // are absent here; tsFamiliaGrupo is checked only here.
    for (TTabSheet* aba : {f.TsDependentes, f.TsInformacoes, f.TbSCredito, f.TabPropriedade, f.tabECF, f.tsFamiliaGrupo})
      EXPECT_FALSE(aba->TabVisible()) << aba->Name().toStdString() << ": switched off on this plant";
    EXPECT_TRUE(f.TbsContabilidade->TabVisible());
    // The values have several sources: the entity itself (name, document, address), the same
    // address again for billing, so ENDERECO_COBRANCA equals ENDERECO, the 0.33 rate seeded in
    // SetUp, and fixed starting values such as INSCRICAO_ESTADUAL = ISENTO.
    const std::pair<const char*, const char*> defaults[] = {
        {"ID_ENTIDADE", "8700"}, {"TIPO_PESSOA", "F"}, {"RAZAO_SOCIAL", "Açougue Bom Corte"}, {"NOME_FANTAZIA", "Bom Corte"},
        {"CGC", "529.982.247-25"}, {"INSCRICAO_ESTADUAL", "ISENTO"}, {"ENDERECO", "Rua Goiás"}, {"NUMERO", "120"},
        {"CEP", "75901-000"}, {"CIDADE", "Rio Verde"}, {"UF", "GO"}, {"E_MAIL", "compras@bomcorte.com.br"},
        {"ENDERECO_COBRANCA", "Rua Goiás"}, {"NUMERO_COBRANCA", "120"}, {"BAIRRO_COBRANCA", "Centro"},
        {"CEP_COBRANCA", "75901-000"}, {"CIDADE_COBRANCA", "Rio Verde"}, {"CNPJ_COBRANCA", "529.982.247-25"},
        {"FONE_COBRANCA", "(64) 3621-4455"}, {"E_MAIL_COBRANCA", "compras@bomcorte.com.br"},
        {"ESPECIE_PAGAMENTO", "CO"}, {"TIPO_TROCA", "CH"}, {"ORIGEM", "C"}, {"QUEBRA_NOTA_LINHA", "0"},
        {"QUEBRA_NOTA_ITENS", "1"}, {"BLOQUEIO_AUTOMATICO", "1"}, {"UTILIZA_PARAMETRO_EXPORTACAO", "1"},
        {"STATUS_COMPRA", "1"}, {"FORMA_ANALISE_CREDITO", "1"}, {"PERCENTUAL_MORA_DIARIA", "0,33"},
        {"DESCONTO_VENDA_ECF", "0"}, {"INCLUIR_TAXA_ADICIONAL", "0"}, {"CONSUMIDOR_FINAL", "0"}, {"BANDEJADO", "0"},
        {"COBRAR_FRETE_VENDA", "0"}, {"UTILIZA_DIAS_FIXOS_VENCIMENTO", "0"}, {"MOTIVO_ICMSST_ANTECIPADO", "0"},
        {"IMPRIMIR_PESO_PADRAO_DANFE", "0"}, {"EXPORTAR_MODULO_PDV", "0"}, {"ORGAO_PUBLICO", "0"}};
    for (const auto& [c, v] : defaults)
      EXPECT_EQ(texto(f, c), u(v)) << c;
    // Only the time of day is compared, so the date part of these fields is left open.
    for (const char* c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                          "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
      EXPECT_EQ(f.qryCliente.fieldByName(QLatin1String(c)).asDateTime().time(), QTime(8, 0)) << c;
    // METODO_C needs the sales region; the situation next.
    msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário incluir a região de venda"));
    // The checks stop at the first failure: this click reports just the missing region, and the
    // missing situation shows up on the next one, after region 2 is set. The row stays in insert
    // state, so the same form can be corrected and saved again.
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Insert);
    poe(f, "SEQUENCIAL_REGIAO_VENDA", 2);
    msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Informe o campo Situação na aba Dados Pessoais."));
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), 0) << "nothing written";
    // Supplies the code alone; the stored key 5 checked after the form closes has to be derived
    // from it during the post.
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    EXPECT_TRUE(f.B_Grava->isEnabled());
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), QStringLiteral("0"))
        << "the form commits nothing";
  });
  // Read in order: customer code 8700, the same as the entity's; situation key 5, from code AT;
  // city key 1 for the address and again for billing, both from Rio Verde; and the default 1 of
  // QUEBRA_NOTA_ITENS.
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || SEQUENCIAL_SITUACAO_CLIENTE"
                                     " || '|' || CODIGO_CIDADE || '|' || CODIGO_CIDADE_COBRANCA || '|' || QUEBRA_NOTA_ITENS"
                                     " FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("8700|5|1|1|1"))
      << "the entity's code, the keys derived on post";
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("301"));
  EXPECT_TRUE(editor->Indicador(PapelEntidade::Cliente)->Checked());
  // Again: edited, no second link; leaving asks.
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit);
    EXPECT_EQ(texto(f, "CODIGO_SITUACAO"), QStringLiteral("AT"));
    poe(f, "CONTATO", QStringLiteral("Marta"));
    // Yes on leaving has to save just as B_Grava does, which the committed contact name then
    // proves.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrYes);
    f.B_Sair->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CONTATO FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), QStringLiteral("Marta"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelCliente, TheSwitchedTabsFollowConfigurationBusinessLineAndPointOfSale) {
  // These settings, together with the company's business line and its point-of-sale row, must be
  // in place before the editor opens, because the form chooses its visible tabs from them.
  config(QStringLiteral("CONTROLA_DEPENDENTE = 1, CLIENTE_FORNECEDOR = 1, APROVACAO_LIMITE_CREDITO = 1"));
  // Company 1 is removed and inserted again, so its business line is the one wanted here whether
  // or not a row existed.
  exec("DELETE FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')");
  exec("INSERT INTO ZORDA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA) VALUES (1)");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    for (TTabSheet* aba : {f.TsDependentes, f.TsInformacoes, f.TbSCredito, f.TabPropriedade, f.tabECF})
      EXPECT_TRUE(aba->TabVisible()) << aba->Name().toStdString();
    EXPECT_EQ(f.Label5->Caption(), QStringLiteral("CNPJ"));
    // `isVisibleTo` asks whether the edit is hidden within the form and does not depend on the
    // form itself being on screen.
    EXPECT_TRUE(f.edtInscricaoMunicipal->isVisibleTo(&f)) << "a legal person";
    EXPECT_FALSE(f.Q_Limite.isActive()) << "read when their tab is first shown";
    // One click is enough for both lists of this sheet, the requests and the documents.
    clicaAba(*f.PageControl1, f.TbSCredito);
    EXPECT_TRUE(f.Q_Limite.isActive()) << "limits approved here: the requests are read";
    EXPECT_TRUE(f.Q_Documentacao.isActive());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The document's name follows the person kind and the company's country; a foreign customer's is
// named at show over what the opening chose. Without limit approval the requests are never read.
TEST_F(PapelCliente, TheDocumentIsNamedByPersonKindAndCountry) {
  config(QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR = 'RUC', EXTERIOR_NOMENCLATURA_FISICA = 'CI'"));
  // With country 55 the kinds J and F keep CNPJ and CPF; with 586 they take the two configured
  // names, RUC and CI. Kind E gets the same neutral name in both countries, so it does not depend
  // on the settings.
  struct Caso {
    const char* tipo;
    int pais;
    const char* nome;
  } casos[] = {{"J", 55, "CNPJ"}, {"F", 55, "CPF"}, {"E", 55, "NºDocumento"},
               {"J", 586, "RUC"}, {"F", 586, "CI"}, {"E", 586, "NºDocumento"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.pais));
    config(QStringLiteral("CODIGO_PAIS_EMPRESA = %1").arg(c.pais));
    // Changes the person kind in the table before the editor opens, so that the form sees it as
    // stored data.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET TIPO_ENTIDADE = '%1' WHERE ID_ENTIDADE = 8700").arg(QLatin1String(c.tipo)));
    ScriptedMessages msgs;
    abre(8700);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      EXPECT_EQ(f.Label5->Caption(), u(c.nome));
      // An ASSERT, because the next line reads the first column; with no columns that index would
      // be invalid.
      ASSERT_FALSE(f.dbgRede->Columns.empty());
      EXPECT_EQ(f.dbgRede->Columns[0].Title, u(c.nome));
      EXPECT_FALSE(f.TbSCredito->TabVisible());
      EXPECT_FALSE(f.Q_Limite.isActive()) << "limits not approved: the requests are never read";
      EXPECT_FALSE(f.Q_Documentacao.isActive());
      EXPECT_FALSE(f.TabPropriedade->TabVisible());
      EXPECT_FALSE(f.Q_Propriedade.isActive()) << "no farming company: the rural properties are never read";
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString());
  }
}

// Closing lets go of the network, family/group and delivery-place lists and locks the credit request.
TEST_F(PapelCliente, ClosingReleasesTheListsAndLocksTheCreditRequest) {
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_TRUE(f.qryFilial.isActive());
    EXPECT_TRUE(f.qryGrupoCliente.isActive());
    EXPECT_TRUE(f.qryLocalEntrega.isActive());
    // Switched on by hand, so the check that it is off after the close cannot pass merely because
    // it was off before.
    f.B_SolicitarCredito->setEnabled(true);
    zorda::ui::TCloseAction acao = zorda::ui::TCloseAction::caHide;
    // The handler is called directly instead of closing the form: after a real close the form is
    // released, and its queries and controls could no longer be inspected. An action of caNone
    // would mean that the close was refused.
    f.FormClose(&f, acao);
    EXPECT_NE(acao, zorda::ui::TCloseAction::caNone) << "no obligation on this registration type";
    EXPECT_FALSE(f.qryFilial.isActive());
    EXPECT_FALSE(f.qryGrupoCliente.isActive());
    EXPECT_FALSE(f.qryLocalEntrega.isActive());
    EXPECT_FALSE(f.DBE_LimiteCliente->isEnabled());
    EXPECT_FALSE(f.B_SolicitarCredito->isEnabled());
    // The form is still running after the direct call, so it has to be closed in the usual way as
    // well.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelCliente, EachBeforePostCheckStopsWithItsText) {
  struct Caso {
    const char* nome;
    // Puts the one bad value, or the bad combination, into a row that would otherwise pass the
    // checks.
    std::function<void(TF_Entidade2_Cliente&)> prepara;
    TMsgDlgType tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {"unknown registration type", [](TF_Entidade2_Cliente& f) { poe(f, "CODIGO_TIPO_CADASTRO", QStringLiteral("XYZ")); },
       TMsgDlgType::mtCustom, "Tipo Cadastro não encontrado!"},
      {"missing window", [](TF_Entidade2_Cliente& f) { poe(f, "ID_JANELA_ENTREGA", 9); }, TMsgDlgType::mtWarning,
       "Atenção! A Janela de Entrega informada não existe no cadastro."},
      {"inactive window", [](TF_Entidade2_Cliente& f) { poe(f, "ID_JANELA_ENTREGA", 3); }, TMsgDlgType::mtWarning,
       "Atenção! A Janela de Entrega 3 - Madrugada não está ativa."},
      {"unknown account", [](TF_Entidade2_Cliente& f) { poe(f, "CONTA", 9999); }, TMsgDlgType::mtError,
       "Conta Contábil não cadastrada!"},
      {"inactive account", [](TF_Entidade2_Cliente& f) { poe(f, "CONTA", 1121); }, TMsgDlgType::mtError,
       "Conta Contábil informada está desativada!"},
      {"freight modality 1",
       [](TF_Entidade2_Cliente& f) {
         // The modality alone is not the error: it is refused in combination with charging
         // freight, for which only 0 and 3 are accepted.
         poe(f, "COBRAR_FRETE_VENDA", 1);
         poe(f, "CODIGO_MODALIDADE_FRETE", 1);
       },
       TMsgDlgType::mtWarning, "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."},
      {"expedition file without layout", [](TF_Entidade2_Cliente& f) { poe(f, "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", 1); },
       TMsgDlgType::mtInformation,
       "Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é necessário informar o Layout! "
       "Por favor, verifique os campos na aba Preferências!"},
      {"weekdays missing",
       [](TF_Entidade2_Cliente& f) {
         // Mode S wants weekdays and mode M, in the next case, wants days of the month. Both cases
         // leave the days empty, so the same switch leads to two different messages.
         poe(f, "UTILIZA_DIAS_FIXOS_VENCIMENTO", 1);
         poe(f, "TIPO_DIAS_PERMITIDOS", QStringLiteral("S"));
       },
       TMsgDlgType::mtInformation, "É Necessário informar os dias da semana para o vencimento!"},
      {"month days missing",
       [](TF_Entidade2_Cliente& f) {
         poe(f, "UTILIZA_DIAS_FIXOS_VENCIMENTO", 1);
         poe(f, "TIPO_DIAS_PERMITIDOS", QStringLiteral("M"));
       },
       TMsgDlgType::mtInformation, "É Necessário informar os dias de vencimento!"},
  };
  ScriptedMessages msgs;
  abre(8501);
  for (const Caso& c : casos) {
    // Every case opens the form anew and leaves with No, so one case's bad value is gone before
    // the next is tried.
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit) << c.nome;
      c.prepara(f);
      msgs.expectMessage(c.tipo, u(c.texto));
      // The abort follows the message and keeps the form open; the closing question then still
      // comes, because the edit is pending.
      EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort) << c.nome;
      EXPECT_TRUE(f.isModalRunning()) << c.nome;
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString()) << c.nome;
  }
  // The expected -0 is a null window, shown as a dash, followed by the stored 0 for charging
  // freight: neither the windows 9 and 3 nor the freight flag 1 reached the table.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(ID_JANELA_ENTREGA), '-') || NVL(TO_CHAR(COBRAR_FRETE_VENDA), '-')"
                                  " FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("-0"))
      << "nothing written";
}

TEST_F(PapelCliente, TheRegistrationTypeNeedsTheUsersRightAndFixedDaysAreCleared) {
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    // The user has no row for type VAR yet, so the change is refused with a warning. Unlike the
    // checks in the test above, this one does not abort: the post continues with the former type.
    poe(f, "CODIGO_TIPO_CADASTRO", QStringLiteral("VAR"));
    // Days and mode are filled in while fixed due days are off, so the save has values to clear.
    poe(f, "DIAS_VENCIMENTO_PERMITIDOS", QStringLiteral("10,20"));
    poe(f, "TIPO_DIAS_PERMITIDOS", QStringLiteral("M"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Você não possui Permissão para Alterar o Tipo Cadastro!"));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk) << "the post goes on";
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(ID_TIPO_CADASTRO), '-') || '|' || NVL(DIAS_VENCIMENTO_PERMITIDOS, '-')"
                                  " || '|' || NVL(TIPO_DIAS_PERMITIDOS, '-') FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("-|-|-"))
      << "the previous type kept; without fixed days the three columns cleared";
  // USER is the database's name for the connected user. With this row the same change goes through
  // without a warning and stores 11, the key of VAR.
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (11, USER)");
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    poe(f, "CODIGO_TIPO_CADASTRO", QStringLiteral("VAR"));
    f.B_Grava->Click();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_CADASTRO FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")), QStringLiteral("11"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelCliente, TheCloseObligationsByRegistrationTypeAndDate) {
  // Type 12 carries the owner flag, so the form has something to demand on closing.
  exec("UPDATE ZORDA_FIN.CLIENTE SET ID_TIPO_CADASTRO = 12 WHERE CODIGO_CLIENTE = 8501");
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (12, USER)");
  struct Caso {
    const char* cadastro;
    bool pede;
  };
  // The two registration times are a minute apart, with the cut-off between them: midnight itself
  // is still exempt, one minute later is not. The time of day therefore counts, not just the date.
  for (const Caso& c : {Caso{"DATE '2004-01-05'", false}, Caso{"TIMESTAMP '2004-01-05 00:01:00'", true}}) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET DATA_CADASTRO = %1 WHERE ID_ENTIDADE = 8501").arg(QLatin1String(c.cadastro)));
    ScriptedMessages msgs;
    abre(8501);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      if (c.pede) {
        msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário incluir o proprietário"));
        // The save itself goes through and it is the close that is refused. That is why the two
        // later clicks on B_Sair have no question about saving in the script, only the message
        // about what is still missing.
        f.B_Grava->Click();
        EXPECT_TRUE(f.isModalRunning()) << "the close refused, the form open";
        exec("INSERT INTO ZORDA_FIN.CLIENTE_PROPRIETARIO (ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME) VALUES (1, 8501, 'Dono')");
        msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário incluir o Agente de Venda!"));
        f.B_Sair->Click();
        EXPECT_TRUE(f.isModalRunning()) << "an owner alone is not enough";
        // With an owner and a sales agent both present, the next click closes the form without any
        // message.
        exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, ID_CLIENTE_REPRESENTANTE)"
             " VALUES (8501, 4, 40)");
        f.B_Sair->Click();
      } else
        f.B_Grava->Click();
    });
    EXPECT_EQ(msgs.verify(), QString()) << c.cadastro;
    // The registration date is changed by SQL for the next round, so the editor is closed and
    // opened again on the new value.
    fechaEditor();
  }
}

TEST_F(PapelCliente, AnUpdateErrorIsReportedOnceAndTheRowStaysInEdit) {
  // The entity's code is taken by a customer of another entity: the insert fails.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, ORIGEM) VALUES (8700, 'Outro', 'Outro', 8999, 'C')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    msgs.expectMessage(TMsgDlgType::mtError,
                       u("Erro durante a gravação dos dados.\nORA-00001: unique constraint (ZORDA_FIN.PK_CLIENTE) violated"));
    // The message is scripted once and the exception still has to reach the click. A second report
    // of the same error would make the final `verify` fail.
    EXPECT_ANY_THROW(f.B_Grava->Click());
    EXPECT_TRUE(f.isModalRunning());
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit) << "the row back in edit, its values kept";
    EXPECT_EQ(texto(f, "CODIGO_SITUACAO"), QStringLiteral("AT"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  // Counted by entity and not by customer code, because code 8700 does exist, in the row of entity
  // 8999 that caused the conflict.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")), 0);
  EXPECT_EQ(msgs.verify(), QString()) << "reported once";
}

TEST_F(PapelCliente, OtherCustomersAtTheAddressAreShownFirst) {
  config(QStringLiteral("VALIDAR_ENDERECO_CLIENTE = 1"));
  // Gives 8501 the postal code, street and number of entity 8700, so that opening the form for
  // 8700 finds another customer at its address.
  exec("UPDATE ZORDA_FIN.CLIENTE SET CEP = '75901-000', ENDERECO = 'Rua Goiás', NUMERO = '120' WHERE CODIGO_CLIENTE = 8501");
  ScriptedMessages msgs;
  abre(8700);
  // `detalhe` is not used here, because another window comes before the customer form and, when
  // cancelled, takes its place.
  editor->Radio(PapelEntidade::Cliente)->setChecked(true);
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_EnderecoR"), [&](TForm& f) {
    auto& d = static_cast<TF_Entidade2_Cliente_EnderecoR&>(f);
    EXPECT_EQ(d.grdClientes->DataSource()->dataSet()->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger(), 8501);
    d.btnCancelar->Click();
  });
  editor->bbEditTipoEntidade->click();
  EXPECT_FALSE(editor->Radio(PapelEntidade::Cliente)->Checked()) << "cancelled: the radio unchecked, no form";
  // Cancelling has cleared the radio, so the role must be chosen again before the button can open
  // anything for it.
  editor->Radio(PapelEntidade::Cliente)->setChecked(true);
  // The two windows are scripted in the order they appear: confirming the address list leads on to
  // the customer form, within the same click.
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_EnderecoR"),
                   [&](TForm& f) { static_cast<TF_Entidade2_Cliente_EnderecoR&>(f).btnConfirmar->Click(); });
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    static_cast<TF_Entidade2_Cliente&>(f).B_Sair->Click();
  });
  editor->bbEditTipoEntidade->click();
  EXPECT_EQ(msgs.verify(), QString());
}

// The credit panel: the company's credit control shows it, the user's right enables the request
// button, an established customer's standing is shown and its limit locked; a customer with nothing
// to show cannot request.
TEST_F(PapelCliente, TheCreditPanelFollowsTheCompanysControlTheUsersRightAndTheStanding) {
  struct Caso {
    const char* nome;
    int entidade;
    int controle;           // ZORDA_VEN.PARAMETROS.ATIVAR_CONTROLE_ANALI_CREDITO
    int permissao;          // -1 no row of the user, else SOLICITAR_CREDITO
    const char* limite;     // LIMITE_CREDITO of 8501 (SQL)
    // The panel needs the company's control switched on and a permission row for the user; with
    // either missing it stays hidden. The button does not depend on the panel: with the control
    // off it is enabled though out of sight.
    bool painel, botao, limiteHabilitado;
    // A limit above zero reads as approved, and zero or null as pending, both with the limit
    // locked. A negative limit and a new customer get no text, and their limit stays open to
    // change.
    const char* situacao;
    // The vertical position of the part below: 262 with the panel shown and 242 with it hidden, so
    // the space of 20 is closed up.
    int topo;
  } casos[] = {
      {"approved, may request", 8501, 1, 1, "5000", true, true, false, "Aprovado", 262},
      {"zero limit, no right", 8501, 1, 0, "0", true, false, false, "Pendente", 262},
      {"no limit, control off", 8501, 0, 1, "NULL", false, true, false, "Pendente", 242},
      {"no permission row", 8501, 1, -1, "5000", false, false, false, "Aprovado", 242},
      {"a negative limit is left alone", 8501, 1, 1, "-10", true, true, true, "", 262},
      {"a new customer has nothing to show", 8700, 1, 1, "NULL", true, false, true, "", 262},
  };
  exec("DELETE FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'FRIG')");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, ATIVAR_CONTROLE_ANALI_CREDITO) VALUES (1, %1)").arg(c.controle));
    exec("DELETE FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO");
    // With -1 no row is inserted at all, which differs from a row holding 0: that one still shows
    // the panel and merely leaves the button off.
    if (c.permissao >= 0)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_ANALISE_CREDITO (CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO)"
                          " VALUES (1, USER, %1)")
               .arg(c.permissao));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_CREDITO = %1 WHERE CODIGO_CLIENTE = 8501").arg(QLatin1String(c.limite)));
    ScriptedMessages msgs;
    abre(c.entidade);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      EXPECT_EQ(f.panLimiteCredito->isVisibleTo(&f), c.painel);
      EXPECT_EQ(f.B_SolicitarCredito->isEnabled(), c.botao);
      EXPECT_EQ(f.DBE_LimiteCliente->isEnabled(), c.limiteHabilitado);
      EXPECT_EQ(f.DBT_Situacao->Caption(), QString::fromUtf8(c.situacao));
      EXPECT_EQ(f.PNL_LimiteCredHidden->y(), c.topo);
      EXPECT_EQ(f.FGuardaValorCredito, f.DBE_LimiteCliente->text());
      // True in two of the cases, the approved customer and the one with a negative limit; in the
      // others the button is disabled or cannot be seen.
      if (f.B_SolicitarCredito->isEnabled() && f.panLimiteCredito->isVisibleTo(&f)) {
        // A request for this customer, the customer fixed, saved on leaving.
        msgs.expectModal(QStringLiteral("TF_Solicita_Alteracao_Limite_Credito_Detalhe"), [&](zorda::ui::TForm& form) {
          auto& ed = dynamic_cast<zorda::sales::returns::TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(form);
          EXPECT_FALSE(ed.edtCodigoCliente->isEnabled());
          // Changes the new request, which is what makes its form ask about saving on leaving.
          ed.MainTable->fieldByName(QStringLiteral("VALOR_SOLICITADO")).setAsFloat(5000);
        });
        msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), zorda::ui::mrYes);
        f.B_SolicitarCredito->Click();
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE = 8501 AND ORIGEM = 'ES'"
                                        " AND SITUACAO = 'P' AND VALOR_SOLICITADO = 5000")),
                  1);
        // The request was really saved, so it is removed here: the check after the form closes
        // expects an empty table, and the next case must not find a pending request.
        exec(QStringLiteral("DELETE FROM ZORDA_FIN.LIMITE_SOLICITACAO"));
      }
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO")), 0) << "nothing left behind";
    EXPECT_EQ(msgs.verify(), QString());
  }
}

// What the show switches by configuration, and the rules of the tabs chosen afterwards.
TEST_F(PapelCliente, TheShowsSwitchesAndTheTabChangeRules) {
  exec("INSERT INTO ZORDA_FIN.TIPO_ANALISE_CREDITO (ID_TIPO_ANALISE_CREDITO, DESCRICAO) VALUES (2, 'Supplier')");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA) VALUES (40, 'Varejo', 400)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA) VALUES (41, 'Atacado', 401)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (8501, 41, 1)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (8501, 40, 0)");
  // The table is emptied and refilled with 9 ahead of 0, so the order checked later cannot come
  // from the order of insertion.
  exec("DELETE FROM ZORDA_FIS.MODALIDADE_FRETE_NFE");
  exec("INSERT INTO ZORDA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (9, 'Sem frete')");
  exec("INSERT INTO ZORDA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (0, 'Emitente')");
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_ENTIDADE) VALUES (8620, 8620, 'Agente', 'Zeca', 'F')");
  struct Caso {
    const char* nome;
    int terceiros, consumidor, padrao, icmsst;
  } casos[] = {{"all off", 0, 0, 0, 0}, {"all on", 1, 1, 1, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    config(QStringLiteral("ANALISE_CREDITO_TERCEIROS = %1, ATUALIZA_CONSUMIDOR_FINAL = %2").arg(c.terceiros).arg(c.consumidor));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET FORMA_ANALISE_CREDITO = 2, UTILIZA_TABELA_PRECO_PADRAO = %1,"
                        " CALCULA_ICMSST_ANTECIPADO = %2, SEQUENCIAL_TIPO_CLIENTE = 7, INCLUIR_TELEMARKETING = 1"
                        " WHERE CODIGO_CLIENTE = 8501")
             .arg(c.padrao)
             .arg(c.icmsst));
    // The links are inserted while the form is open, so those of the previous round have to go
    // before the next one.
    exec("DELETE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE");
    ScriptedMessages msgs;
    abre(8501);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      EXPECT_EQ(f.edtFormaAnaliseCredito->isEnabled(), c.terceiros != 0);
      EXPECT_EQ(f.sbFormaAnaliseCredito->isEnabled(), c.terceiros != 0);
      EXPECT_EQ(f.txtFormaAnaliseCredito->text(), QStringLiteral("Supplier"));
      // Works the opposite way to the credit switch above: when the final-consumer flag is kept up
      // by the system, the user cannot change it.
      EXPECT_EQ(f.cbConsumidorFinal->isEnabled(), c.consumidor == 0);
      EXPECT_TRUE(f.cbTelemarketing->Checked());
      EXPECT_TRUE(f.cbTelemarketing->isEnabled()) << "the active entity's controls are all enabled after the telemarketing rule";
      EXPECT_EQ(f.V_SequencialTipoCliente_OLD, 7);
      EXPECT_EQ(f.V_UtilizaTabelaPrecoPadrao, c.padrao == 1);
      // The freight modalities by their code.
      ASSERT_TRUE(f.Q_ModalidadeFrete.isActive());
      // Code 0 is first although it was inserted last, and the description carries its code in
      // front.
      EXPECT_EQ(f.Q_ModalidadeFrete.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("0 - Emitente"));
      // "Preferências": the species sub-tab first, the ICMS-ST reason by its flag.
      f.PgCtrl_Preferencias->setCurrentIndex(f.PgCtrl_Preferencias->indexOf(f.TabSheet5));
      // The line above left another sub-tab current, so the check shows that entering
      // "Preferências" goes back to the collection species.
      f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(f.tsPreferencias));
      EXPECT_EQ(f.PgCtrl_Preferencias->ActivePage(), f.TsEspecieCobranca);
      EXPECT_EQ(f.RdG_MotivoAntecipacaoICMSST->isEnabled(), c.icmsst == 1);
      EXPECT_FALSE(f.Q_TabelaPreco.isActive()) << "read when its sub-tab is first shown";
      f.PgCtrl_Preferencias->setCurrentIndex(f.PgCtrl_Preferencias->indexOf(f.TabSheet4));
      EXPECT_EQ(f.dbgTabelaPreco->ReadOnly, c.padrao == 1) << "the type's tables are not edited on the customer";
      // The customer's price tables.
      ASSERT_EQ(f.dbgTabelaPreco->rowCount(), 2);
      // Varejo, key 40, is current ahead of Atacado, key 41, although 41 is the customer's
      // default, was inserted first and comes first by name.
      EXPECT_EQ(f.Q_TabelaPreco.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Varejo"));
      // "Agentes de Vendas" re-reads the links: an excluded one is not listed.
      exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, ID_CLIENTE_REPRESENTANTE)"
           " VALUES (8501, 8620, 1)");
      exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, ID_CLIENTE_REPRESENTANTE,"
           " DATA_EXCLUSAO, USUARIO_EXCLUSAO) VALUES (8501, 8621, 2, DATE '2024-01-01', 'ANA')");
      // Both links were inserted with the form already open, so the count of 1 proves two things:
      // the list is read again on entering the tab, and the link with an exclusion date is left
      // out.
      f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(f.TbsCliente_Repres));
      EXPECT_EQ(f.Q_ClienteRepresentante.recordCount(), 1);
      EXPECT_EQ(f.Q_ClienteRepresentante.fieldByName(QStringLiteral("FANTASIA")).asString(), QStringLiteral("Zeca"));
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString());
  }
}

// The family/group list reopened on the row its editor saved, else on the last; the client type's
// price tables replaced by the database, committed at once.
TEST_F(PapelCliente, TheFamilyGroupRefreshAndTheClientTypesPriceTables) {
  exec("INSERT INTO ZORDA_FIN.GRUPO_CLIENTE (CODIGO_CLIENTE, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8501, 1, 1)");
  exec("INSERT INTO ZORDA_FIN.GRUPO_CLIENTE (CODIGO_CLIENTE, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8501, 1, 2)");
  exec("INSERT INTO ZORDA_FIN.GRUPO_CLIENTE (CODIGO_CLIENTE, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8501, 2, 1)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA) VALUES (40, 'Varejo', 400)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA) VALUES (42, 'Rede', 402)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (8501, 40, 1)");
  // Client type 7 brings price table 42, while the customer so far has table 40, so a replacement
  // can be told from an addition.
  exec("INSERT INTO ZORDA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO, UTILIZA_TABELA_PRECO_PADRAO,"
       " SEQUENCIAL_TABELA_PRECO) VALUES (7, '7', 'Rede', 1, 42)");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_TRUE(f.qryGrupoCliente.isActive()) << "opened with the form";
    EXPECT_EQ(f.qryGrupoCliente.recordCount(), 3);
    exec("INSERT INTO ZORDA_FIN.GRUPO_CLIENTE (CODIGO_CLIENTE, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8501, 3, 3)");
    // The last two arguments name the family and group to stand on. The fourth row, inserted a
    // line earlier, must appear as well, so the list has to be read again and not merely searched.
    f.AtualizaGridFamiliaGrupo(8501, 1, 2);
    EXPECT_EQ(f.qryGrupoCliente.recordCount(), 4);
    EXPECT_EQ(f.qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger(), 1);
    EXPECT_EQ(f.qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_GRUPO")).asInteger(), 2);
    // No row has family 9 and group 9, so the cursor goes to the last one, the 3/3 just added.
    f.AtualizaGridFamiliaGrupo(8501, 9, 9);
    EXPECT_EQ(f.qryGrupoCliente.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asInteger(), 3) << "not found: the last row";

    // Table 40 is replaced by the type's table 42, marked as default, hence 42|1. It is committed
    // while the form is still open, unlike the form's own save, so answering No at the end does
    // not undo it.
    f.AtualizaTabelaPrecoCliente(8501, 7);
    ASSERT_TRUE(f.Q_TabelaPreco.isActive());
    EXPECT_EQ(f.Q_TabelaPreco.recordCount(), 1);
    EXPECT_EQ(f.Q_TabelaPreco.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Rede"));
    EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO || '|' || PADRAO FROM ZORDA_FIN.CLIENTE_TABELA_PRECO"
                                       " WHERE CODIGO_CLIENTE = 8501")),
              QStringLiteral("42|1"))
        << "committed by the block";
    // An unknown type: the database's error reaches the caller, the list reopened by nobody.
    EXPECT_ANY_THROW(f.AtualizaTabelaPrecoCliente(8501, 99));
    // The list was open before the failed call, so being closed now shows that it is closed ahead
    // of the database work and opened again only after success.
    EXPECT_FALSE(f.Q_TabelaPreco.isActive());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// A tab's controls are built when it is first shown: a customer saved from its first tab stores the
// very rows of a like customer saved after every tab was shown.
TEST_F(PapelCliente, ASaveWithoutVisitingATabStoresWhatASaveThroughEveryTabStores) {
  // A twin of 8700 with the same name, trade name and e-mail; the document is different, and
  // `linhaCliente` leaves it out of the comparison.
  entidade(8701, "Açougue Bom Corte", "F", "111.444.777-35",
           {QStringLiteral("FANTASIA='Bom Corte'"), QStringLiteral("E_MAIL='compras@bomcorte.com.br'")});
  for (const char* codigo : {"8700", "8701"}) {
    // One `arg` call fills both places marked %1, the customer code and the entity, so each
    // customer has the code of its entity.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, ID_ENTIDADE, ORIGEM, TIPO_PESSOA, CEP_COBRANCA,"
                        " ENDERECO_COBRANCA, BAIRRO_COBRANCA, CIDADE_COBRANCA, UF_COBRANCA, SEQUENCIAL_SITUACAO_CLIENTE, OBSERVACAO)"
                        " VALUES (%1, 'Açougue Bom Corte', 'Açougue Bom Corte', 'doc', %1, 'C', 'F', '75901-000', 'Rua Goiás', 'Centro',"
                        " 'Rio Verde', 'GO', 5, 'Entregar pela manhã')")
             .arg(QLatin1String(codigo)));
    // The customers are inserted by SQL and not through the form, so their link to the role has to
    // be added by hand.
    vincula(QString::fromLatin1(codigo).toInt(), 1);
  }
  // Both runs make the same two changes and the same save; the visit to the tabs is the only
  // difference, so a column that differs afterwards was altered by building or showing a tab.
  const auto salva = [&](int id, bool visita) {
    ScriptedMessages msgs;
    abre(id);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      if (visita) {
        visitaTodas(f);
        for (TTabSheet* aba : {f.tsEnderecoCobranca, f.TsHitorico_Bloqueio, f.TabSheet4, f.TabSheet6, f.tabObservacoes})
          EXPECT_FALSE(aba->contentsPending()) << aba->Name().toStdString() << ": shown, so built";
      } else {
        // `contentsPending` is asked of the sheet itself, which does not cause its controls to be
        // built.
        for (TTabSheet* aba : {f.TsHitorico_Bloqueio, f.TabSheet4, f.TabSheet6, f.TbsContabilidade, f.tabObservacoes})
          EXPECT_TRUE(aba->contentsPending()) << aba->Name().toStdString() << ": never shown, nothing built";
      }
      poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
      poe(f, "CONTATO", QStringLiteral("Marta"));
      f.B_Grava->Click();
      EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    });
    EXPECT_EQ(msgs.verify(), QString());
    fechaEditor();
  };
  salva(8700, false);
  salva(8701, true);
  const auto sem = linhaCliente(8700);
  ASSERT_EQ(sem.count(QStringLiteral("CONTATO")), 1u);
  // Proves that a row was really read: without one, both maps would hold nothing but null markers
  // and would compare as equal.
  EXPECT_EQ(sem.at(QStringLiteral("CONTATO")), QStringLiteral("Marta"));
  const auto com = linhaCliente(8701);
  // Checked first because `at` throws on a column missing from the second map.
  ASSERT_EQ(sem.size(), com.size());
  // The differing columns are collected with both values, so a failure shows all of them at once
  // and not just the first.
  QStringList diferentes;
  for (const auto& [coluna, valor] : sem)
    if (com.at(coluna) != valor)
      diferentes << coluna + u'=' + valor + QStringLiteral(" / ") + com.at(coluna);
  EXPECT_EQ(diferentes, QStringList()) << "without a visit / through every tab";
  // Each text ends with the column to filter on, and the query appends the code, so one loop
  // serves tables keyed by entity and by customer.
  for (const char* t : {"ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE", "ZORDA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE"})
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM %1 = 8700").arg(QLatin1String(t))),
              committed(QStringLiteral("SELECT COUNT(*) FROM %1 = 8701").arg(QLatin1String(t))))
        << t;
}

// A tab first shown by the user's click builds its controls on the rows already read, and they show
// them; what a routine set on them before (the walk that locks an inactive entity's controls) holds.
TEST_F(PapelCliente, ATabShownForTheFirstTimeShowsItsValues) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, OBSERVACAO = 'Entregar pela manhã' WHERE CODIGO_CLIENTE = 8501");
  exec("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO)"
       " VALUES (1, DATE '2026-02-03', 'Atraso', 'B', 8501, 'ZORDA')");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_TRUE(f.tabObservacoes->contentsPending());
    // Looked up by name and not through `f.mmObservacao`, because reaching for a control of an
    // unshown tab builds that tab, as the check on TabSheet4 below shows.
    EXPECT_EQ(f.findChild<TDBMemo*>(QStringLiteral("mmObservacao")), nullptr) << "not built before it is shown";
    EXPECT_FALSE(f.Q_Bloqueio.isActive()) << "the list is read when its tab is first shown";
    clicaAba(*f.PageControl1, f.tabObservacoes);
    auto* memo = f.findChild<TDBMemo*>(QStringLiteral("mmObservacao"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->Text(), u("Entregar pela manhã"));
    clicaAba(*f.PageControl1, f.TsHitorico_Bloqueio);
    EXPECT_TRUE(f.dbgBloqueio->isVisible());
    ASSERT_EQ(f.dbgBloqueio->rowCount(), 1);
    EXPECT_EQ(f.dbgBloqueio->rowText(0, 1), QStringLiteral("Atraso"));
    // The stored type is the letter B; the grid shows the word for it.
    EXPECT_EQ(f.dbgBloqueio->rowText(0, 2), QStringLiteral("Bloqueado"));
    // Reached by code before it is shown: built then, with the state the show's walk gave it.
    EXPECT_TRUE(f.TabSheet4->contentsPending());
    // This access is what builds the sub-tab: its contents are pending on the line before and no
    // longer on the line after.
    EXPECT_TRUE(f.btnAdicionaTabelaPreco->isEnabled());
    EXPECT_FALSE(f.TabSheet4->contentsPending());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
  // An inactive entity: every control the show locked is locked on a tab shown afterwards too.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 8501");
  // The entity was made inactive by SQL, so the editor is closed and opened again for the form to
  // start from the new state.
  fechaEditor();
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    clicaAba(*f.PageControl1, f.tabObservacoes);
    EXPECT_EQ(f.mmObservacao->Text(), u("Entregar pela manhã"));
    EXPECT_FALSE(f.mmObservacao->isEnabled());
    // The lock was applied when the form was shown, before this button existed, so it has to be
    // remembered and applied when the sub-tab is built.
    EXPECT_FALSE(f.btnAdicionaTabelaPreco->isEnabled()) << "a sub-tab never shown, reached by code";
    EXPECT_FALSE(f.SpeedButton21->isEnabled());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// A list seen only on its sheet is read when the user first shows the sheet: each grid then shows
// the customer's rows (a sub-tab of "Preferências" once both are shown).
TEST_F(PapelCliente, EachSheetsListIsReadWhenTheSheetIsFirstShown) {
  // Without this setting the credit tab is hidden and could not be clicked.
  config(QStringLiteral("APROVACAO_LIMITE_CREDITO = 1"));
  // Comes before the rows below because it inserts order category 6, which the customer's category
  // row refers to.
  creditoEContas("A");
  for (const char* sql : {
           "INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO)"
           " VALUES (1, DATE '2026-02-03', 'Atraso', 'B', 8501, 'ZORDA')",
           "INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO)"
           " VALUES (31, 31, 'Atacado', 1, 0)",
           "INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)"
           " VALUES (1, 8501, 31, 0)",
           "INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, DESTINO) VALUES (4, 'Etiqueta caixa', 1, 'ET')",
           "INSERT INTO ZORDA_FIN.CLIENTE_ETIQUETA (ID_CLIENTE_ETIQUETA, CODIGO_CLIENTE, ID_LAYOUT_EXP) VALUES (1, 8501, 4)",
           "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (ID_CATEGORIA_PEDIDO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
           " \"DEFAULT\") VALUES (1, 6, 8501, 0)",
           "INSERT INTO ZORDA_VEN.CNAE (ID_CNAE, CODIGO_CNAE, DESCRICAO, REVENDA) VALUES (8, '4722-9/01', 'Açougue', 0)",
           "INSERT INTO ZORDA_VEN.CNAE_CLIENTE (ID_CNAE_CLIENTE, CODIGO_CLIENTE, ID_CNAE) VALUES (1, 8501, 8)",
       })
    exec(sql);
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    struct Caso {
      const char* nome;
      // `sub` stays null for a grid that lies directly on a main tab; otherwise it is the sub-tab
      // of "Preferências" to click next.
      TTabSheet *aba, *sub;
      zorda::data::Query& lista;
      // A function and not a pointer, so the grid is reached only after its sheet was clicked;
      // reaching it while the table is filled could build the sheet too early.
      std::function<TCustomDBGrid*()> grade;
    } casos[] = {
        {"Bloqueios", f.TsHitorico_Bloqueio, nullptr, f.Q_Bloqueio, [&] { return f.dbgBloqueio.get(); }},
        {"Tabela Preço", f.tsPreferencias, f.TabSheet4, f.Q_TabelaPreco, [&] { return f.dbgTabelaPreco.get(); }},
        {"Crédito: solicitações", f.TbSCredito, nullptr, f.Q_Limite, [&] { return f.dbgLimite.get(); }},
        {"Crédito: documentos", f.TbSCredito, nullptr, f.Q_Documentacao, [&] { return f.dbgDocumentacao.get(); }},
        {"Modelo Etiqueta", f.tsPreferencias, f.TabSheet2, f.Q_Modelo_Etiqueta, [&] { return f.DBGrid_Etiqueta.get(); }},
        {"Categoria Pedido", f.tsPreferencias, f.TabSheet3, f.Q_Categoria_Pedido_Cliente, [&] { return f.DBGrid14.get(); }},
        {"CNAE", f.tsPreferencias, f.TabSheet6, f.Q_CNAECliente, [&] { return f.CXG_CNAE.get(); }},
        {"Contabilidade: por empresa", f.TbsContabilidade, nullptr, f.Q_ParametroConta, [&] { return f.DBGrid15.get(); }},
        {"Contabilidade: por categoria", f.TbsContabilidade, nullptr, f.Q_CategoriaSaida, [&] { return f.DBGrid18.get(); }},
    };
    // All lists are checked before the first click, in a loop of their own, because two sheets
    // feed two lists each and a single click would already have read the second.
    for (Caso& c : casos)
      EXPECT_FALSE(c.lista.isActive()) << c.nome << ": not read before its sheet is shown";
    for (Caso& c : casos) {
      clicaAba(*f.PageControl1, c.aba);
      if (c.sub)
        clicaAba(*f.PgCtrl_Preferencias, c.sub);
      EXPECT_TRUE(c.grade()->isVisible()) << c.nome;
      // One row was seeded for each list, so a count of 1 shows that the grid displays the
      // customer's data as soon as its sheet is shown.
      EXPECT_EQ(c.grade()->rowCount(), 1) << c.nome;
    }
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The buttons of the credit and accounting sheets, shown after the form: by their rows on an active
// entity (one pending request at a time, an undelivered document registered or excluded; the
// accounts per company and per category excluded while listed), every one locked on an inactive one.
TEST_F(PapelCliente, TheCreditAndAccountButtonsFollowTheirRowsAndTheEntitysState) {
  config(QStringLiteral("APROVACAO_LIMITE_CREDITO = 1"));
  creditoEContas("P");
  struct Caso {
    const char* nome;
    int ativa;
    bool comLinhas;
  } casos[] = {{"active, with rows", 1, true}, {"inactive, with rows", 0, true}, {"active, no rows", 1, false}};
  // The case without rows comes last, since its deletes are not undone and the other two need the
  // seeded rows.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = %1 WHERE ID_ENTIDADE = 8501").arg(c.ativa));
    if (!c.comLinhas)
      for (const char* t : {"ZORDA_FIN.LIMITE_SOLICITACAO", "ZORDA_FIN.CLIENTE_DOCUMENTOS", "ZORDA_FIS.PARAMETRO_CLIENTE",
                            "ZORDA_VEN.CONTA_CATEGORIA"})
        exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    ScriptedMessages msgs;
    abre(8501);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      const bool ativa = c.ativa == 1;
      clicaAba(*f.PageControl1, f.TbSCredito);
      // The seeded request is pending, so adding becomes possible only in the last case, when it
      // is gone and the entity is active.
      EXPECT_EQ(f.b_adiciona_solicitacao->isEnabled(), ativa && !c.comLinhas) << "one pending request at a time";
      EXPECT_EQ(f.b_exclui_solicitacao->isEnabled(), ativa) << "the pending request may go";
      // Both document buttons need an active entity and an undelivered document: the inactive
      // entity fails the first condition and the case without rows the second.
      EXPECT_EQ(f.b_Registrar->isEnabled(), ativa && c.comLinhas) << "an undelivered document";
      EXPECT_EQ(f.b_Exclui_Documento->isEnabled(), ativa && c.comLinhas);
      clicaAba(*f.PageControl1, f.TbsContabilidade);
      // The inactive entity still lists its accounts; what it loses is the use of the buttons.
      EXPECT_EQ(f.DBGrid15->rowCount(), c.comLinhas ? 1 : 0);
      EXPECT_EQ(f.DBGrid18->rowCount(), c.comLinhas ? 1 : 0);
      EXPECT_EQ(f.SpeedButton22->isEnabled(), ativa);
      EXPECT_EQ(f.Sb_ExcluiContaCategoria->isEnabled(), ativa);
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString());
    fechaEditor();
  }
}

// The billing address's state, upper-case letters under its mask, shows as stored on a tab first
// shown after the row was read, and takes the letters typed.
TEST_F(PapelCliente, TheBillingStateShowsAndTakesItsLetters) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET UF_COBRANCA = 'GO' WHERE CODIGO_CLIENTE = 8501");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    clicaAba(*f.PageControl1, f.tsEnderecoCobranca);
    EXPECT_EQ(f.edtUfCobranca->text(), QStringLiteral("GO"));
    // Made editable and focused by hand, so that the typing is tested whatever state the form left
    // the edit in.
    f.edtUfCobranca->setReadOnly(false);
    f.edtUfCobranca->setEnabled(true);
    f.edtUfCobranca->setFocus();
    f.edtUfCobranca->selectAll();
    // The stored GO is selected, so the keys replace it, and the lower-case letters have to arrive
    // as MT.
    QTest::keyClicks(f.edtUfCobranca, QStringLiteral("mt"));
    EXPECT_EQ(f.edtUfCobranca->text(), QStringLiteral("MT"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// A sub-tab first shown after the form's walk over an active entity's controls keeps what its own
// rules set after that walk: with fixed due days off, their mode and days stay off.
TEST_F(PapelCliente, ASubTabShownLaterKeepsItsRulesAfterTheShowsWalk) {
  // Mode M is left stored although fixed days are off, so the controls have to follow the switch
  // and not the presence of a mode.
  exec("UPDATE ZORDA_FIN.CLIENTE SET UTILIZA_DIAS_FIXOS_VENCIMENTO = 0, TIPO_DIAS_PERMITIDOS = 'M' WHERE CODIGO_CLIENTE = 8501");
  // The sub-tab is built in two ways, by the user's clicks or by the first access to one of its
  // controls, and its rules have to hold in both.
  for (const bool clicando : {true, false}) {
    ScriptedMessages msgs;
    abre(8501);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      EXPECT_TRUE(f.tbDiasFixos->contentsPending());
      if (clicando) {
        clicaAba(*f.PageControl1, f.tsPreferencias);
        clicaAba(*f.PgCtrl_Preferencias, f.tbDiasFixos);
      }
      const std::string como = clicando ? "shown by the user" : "reached by code";
      // In the second round this access builds the sub-tab. The switch itself stays available on
      // an active entity, and only the controls depending on it are off.
      EXPECT_TRUE(f.cbDiasFixos->isEnabled()) << como;
      EXPECT_FALSE(f.cbDiasFixos->Checked()) << como;
      EXPECT_FALSE(f.rdgTipoMes->isEnabled()) << como;
      EXPECT_FALSE(f.edtDiasVencimento->isEnabled()) << como;
      EXPECT_FALSE(f.edtDiasSemana->isEnabled()) << como;
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString());
    fechaEditor();
  }
}

// The helper process of the sweep below: a new customer saved from its form, committed by the
// entity's editor as the form closes.
TEST_F(PapelCliente, DISABLED_ANewCustomersSaveForTheSweep) {
  config(QStringLiteral("CALCULO_FATURAMENTO = 'METODO_C'"));
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    poe(f, "SEQUENCIAL_REGIAO_VENDA", 2);
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    // Armed only once the fields are filled, just before the save, so that the writes of the setup
    // and of opening the form are not part of the sweep.
    varredura::arma(path);
    f.B_Grava->Click();
  });
  // Reached after the form has closed, so the master's commit still falls within the stretch being
  // swept.
  varredura::termina();
}

// A kill at every write of a new customer's save leaves no customer or the whole one: its row with
// the keys derived on post and its one link to the entity.
TEST_F(PapelCliente, AKillAtEveryWriteOfTheSaveLeavesNoCustomerOrTheWholeOne) {
  // The function given here sums up what is committed after a kill, as count and values of the
  // customer row and then of the link. No customer reads "0: / 0:" and the whole one "1:8700|5|1|2
  // / 1:301"; a customer without its link, or the reverse, would give some third text.
  const long escritas = varredura::varre(QStringLiteral("PapelCliente.DISABLED_ANewCustomersSaveForTheSweep"), [](const QString& base) {
    return committedValue(base, QStringLiteral("SELECT COUNT(*) || ':' || MAX(CODIGO_CLIENTE || '|' || SEQUENCIAL_SITUACAO_CLIENTE"
                                               " || '|' || CODIGO_CIDADE || '|' || SEQUENCIAL_REGIAO_VENDA)"
                                               " FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")) +
           QStringLiteral(" / ") +
           committedValue(base, QStringLiteral("SELECT COUNT(*) || ':' || MAX(ID_TIPO_ENTIDADE) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE"
                                               " WHERE ID_ENTIDADE = 8700"));
  });
  // More than one write must have been tried; otherwise the sweep would not have stopped anywhere
  // between the first write of the save and its last.
  EXPECT_GT(escritas, 1);
}

int main(int argc, char** argv) {
  // Created ahead of the tests because they build forms and send mouse and key events, which need
  // a running Qt application.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
