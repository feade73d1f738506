// The parameter editor's Frete page (freight bills, CT-e, operation natures) and the routing,
// monitoring and pre-registration sub-pages of Integração, as a user meets them: the descriptions
// beside the codes, the refusals, the panels that follow the chosen layouts, the passwords.

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/tests/salesparamstest.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

// A test first puts its company row in place, then calls abre to show the list form, then altera,
// which opens the editor and runs the test's body inside the editor's modal loop. The body works
// the editor's controls through clica, digita and escolhe and reads the outcome back with valor
// from the dataset. ScriptedMessages stands in for the user: each expected message, modal or file
// dialog is registered before the action that raises it, and an empty result from verify means the
// script was met.
class FreteIntegracao : public SalesParamsTest {
 protected:
  // The search dialog is also published through the global F_PesquisaGlobalXE, so a list opened by
  // the editor is this same object and the tests can read its Query. The rows are chosen in pairs,
  // one that a check accepts and one that it refuses.
  void SetUp() override {
    SalesParamsTest::SetUp();
    F_PesquisaGlobalXE = dlg = zorda::ui::create<TF_PesquisaGlobalXE>(&app);
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
    // Entities 10 (active) and 11 (inactive); supplier 20 and agent 30 on the active one, supplier 21
    // and agent 31 on the inactive one; carrier entity 10 issues CT-e, entity 12's carrier does not.
    for (auto [id, ativa] : {std::pair{10, 1}, std::pair{11, 0}, std::pair{12, 1}})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (%1, %2, 'Entidade %1', %3)")
               .arg(id)
               .arg(id + 100)
               .arg(ativa));
    // Whether a supplier or agent counts as inactive comes from its entity, not from its own row:
    // 20 leads to entity 10, which is active, and 21 to entity 11, which is not.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (20, 'Frete Sul', 10)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (21, 'Frete Velho', 11)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE) VALUES (30, 'Agente Ativo', 'Ativo', 10)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE) VALUES (31, 'Agente Inativo', 'Inativo', 11)"));
    // Agent 0 is tied to the inactive entity 11 on purpose. Without the exemption for code 0,
    // typing it would raise the inactive-agent error and not just fill in the name.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA, ID_ENTIDADE) VALUES (0, 'Nenhum', 'Nenhum', 11)"));
    // The issuer edit takes the entity's code, which is its id plus 100. Carrier 40 is therefore
    // reached by typing 110, and carrier 41, whose CT-e flag is 0, by typing 112.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) "
                        "VALUES (40, 'Transportes Dez', 10, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) "
                        "VALUES (41, 'Transportes Doze', 12, 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (50, 'Fretes a pagar')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5353, 'Frete dentro')"));
    // The two instructions differ in CAMPO_MODIFICACAO: 60 carries D and is accepted as a discount
    // instruction, 61 carries A and is refused although it exists.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO) VALUES (60, 'Desconto', 'D')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO) VALUES (61, 'Abatimento', 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (70, 'RAVEX')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (71, 'TRAFEGUS')"));
  }
  // A test that stops before abre leaves form null, hence the check; dlg exists from SetUp on.
  // Both are freed before the base class tears down what they were built on.
  void TearDown() override {
    if (form)
      form->Free();
    dlg->Free();
    SalesParamsTest::TearDown();
  }
  // Needs the company rows to be in the database already, since altera later looks for its company
  // in this form's table. The global is set before Show so that it already points at the form
  // while it is being shown.
  void abre() {
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
  }
  // The editor's edits write to this same dataset, which is why a test can type into a control and
  // check the result here. It dereferences form, so abre must have run.
  zorda::data::Query& q() { return *form->MainTable; }
  // Used inside the callback that altera registers, while the editor is open as a modal.
  TF_ParametrosVendaDetalhe* editor() { return F_ParametrosVendaDetalhe.get(); }
  // Null is turned into a visible marker, so that a cleared field cannot be mistaken for one
  // holding an empty string, and a failed comparison says which of the two it met.
  QString valor(const QString& nome) {
    zorda::data::Field& f = q().fieldByName(nome);
    return f.isNull() ? QStringLiteral("<null>") : f.asString();
  }
  // Finds a control by its component name, as a check on the name as well as on the type: an
  // unknown name and a wrong T both give null and a failure that prints the name. EXPECT is used
  // because ASSERT can return only from a void function, so the null still goes back to the
  // caller.
  template <class T>
  T* controle(const char* nome) {
    auto* c = dynamic_cast<T*>(editor()->FindComponent(QLatin1String(nome)));
    EXPECT_NE(c, nullptr) << nome;
    return c;
  }
  // Speed buttons are tried first and pressed through their own Click; other buttons go through
  // Qt's click. A widget of neither kind is left alone without a failure. The press runs inside
  // dispatchEvent with the control as the component, the same route that sai and escolhe take for
  // their handlers.
  static void clica(QWidget* b) {
    dispatchEvent(dynamic_cast<TComponent*>(b), [b] {
      if (auto* s = dynamic_cast<TSpeedButton*>(b))
        s->Click();
      else if (auto* k = dynamic_cast<QAbstractButton*>(b))
        k->click();
    });
  }
  // Calls the exit handler directly and does not move the focus. A test can thus leave the same
  // edit twice in a row with its text unchanged, which the checks on remembered and refused codes
  // depend on.
  static void sai(TDBEdit* e) { dispatchEvent(e, [e] { e->OnExit(e); }); }
  // Replaces the whole text at once and then leaves the edit, so the lookup tied to the exit runs.
  // No key events are sent, so a key filter on the edit is not exercised this way.
  static void digita(TDBEdit* e, const QString& texto) {
    e->setText(texto);
    sai(e);
  }
  // Opens the editor on the given company and runs act while it is shown. If the company is not
  // found, the assertion leaves this method and act never runs. The callback holds act by
  // reference, which is fine because the click at the end returns after the modal has finished.
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) {
      act(*editor());
      // Changes a test has left open are dropped before the exit button is pressed, so leaving
      // does not meet a pending edit and a second altera in the same test starts from the stored
      // row.
      if (q().state() != DataSetState::Browse)
        q().cancel();
      clica(editor()->B_Sair);
    });
    // Comes last because the click itself opens the modal: the callback above has to be registered
    // by then, or nobody would answer and close the editor.
    form->btnAltera->Click();
  }
  // Chooses the layouts as the user does: the drop-down's key, then its close-up.
  static void escolhe(TDBLookupComboBox* c, const QVariant& chave) {
    c->setKeyValue(chave);
    dispatchEvent(c, [c] { c->OnCloseUp(c); });
  }
  // Created in SetUp, before any list is opened; tests read columns and rows from its Query while
  // the modal is up.
  TF_PesquisaGlobalXE* dlg = nullptr;
  // Null until abre, which is what TearDown checks.
  TF_ParametrosVenda* form = nullptr;
};

// Works through a table of typed codes on one record, then the codes that are refused with a
// message. A known code brings its description, an unknown one blanks it silently, and an empty
// local company brings a fixed sentence in place of a name.
TEST_F(FreteIntegracao, FreightCodeFieldsNameWhatTheyPointTo) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe&) {
    q().edit();
    struct Caso {
      const char* edit;
      const char* codigo;
      const char* descricao;
      const char* esperado;
    };
    // The rows run in order on the same record, so the order carries meaning. Code 50 first fills
    // DESC_EMPENHO_FRETE, and the unknown 59 right after it must empty it again; had 59 come
    // first, null would prove nothing about the earlier description being removed.
    const Caso casos[] = {
        {"DBEdit31", "50", "DESC_EMPENHO_FRETE", "Fretes a pagar"},
        {"DBEdit31", "59", "DESC_EMPENHO_FRETE", "<null>"},
        {"DBEdit35", "1", "EMPRESA_LOCAL", "Empresa 1"},
        {"DBEdit35", "", "EMPRESA_LOCAL", "A Empresa Local será a mesma do título"},
        {"DBEdit71", "", "EMPRESA_LOCAL_RECEBER", "A Empresa Local será a mesma do título"},
        {"DBEdit32", "20", "DESC_FORNECEDOR_FRETE", "Frete Sul"},
        {"DBEdit32", "29", "DESC_FORNECEDOR_FRETE", "<null>"},
        // Clearing a code clears the description beside it.
        {"DBEdit32", "20", "DESC_FORNECEDOR_FRETE", "Frete Sul"},
        {"DBEdit32", "", "DESC_FORNECEDOR_FRETE", "<null>"},
        {"DBEdit31", "50", "DESC_EMPENHO_FRETE", "Fretes a pagar"},
        {"DBEdit31", "", "DESC_EMPENHO_FRETE", "<null>"},
        {"DBEdit64", "30", "NOME_AGENTE_RECEBER_FRETE", "Agente Ativo"},
        // Agent 0 is none: its inactive entity is not tested.
        {"DBEdit64", "0", "NOME_AGENTE_RECEBER_FRETE", "Nenhum"},
        {"DBEdit21", "5353", "DESC_NATUREZA_DE", "Frete dentro"},
        {"DBEdit25", "9999", "DESC_NATUREZA_FE_N", "<null>"},
        {"edtInstCobranca", "60", "DESC_INSTRUCAO_COBRANCA", "Desconto"},
        {"edtEmitente", "110", "RAZAO_EMITENTE", "Entidade 10"},
        {"edtEmitente", "", "RAZAO_EMITENTE", "<null>"},
        {"edtInstCobranca", "60", "DESC_INSTRUCAO_COBRANCA", "Desconto"},
        {"edtInstCobranca", "", "DESC_INSTRUCAO_COBRANCA", "<null>"},
    };
    for (const Caso& c : casos) {
      digita(controle<TDBEdit>(c.edit), QString::fromUtf8(c.codigo));
      EXPECT_EQ(valor(QLatin1String(c.descricao)), QString::fromUtf8(c.esperado)) << c.edit << " " << c.codigo;
    }
    // Confirms that the whole table ran without a message, the unknown codes 59, 29 and 9999
    // included. The messages scripted from here on belong to the refusals alone.
    EXPECT_EQ(script.verify(), QString());
    // An inactive supplier or agent: the field's own error, the code and name kept, the exit stops.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o "
                                                              "Cadastro de Entidades! "));
    // Supplier 21 belongs to entity 11, which is inactive. The error does not undo the typing: the
    // field still holds 21 afterwards.
    digita(controle<TDBEdit>("DBEdit33"), QStringLiteral("21"));
    EXPECT_EQ(valor(QStringLiteral("FORNECEDOR_TITULO_FRETE")), QStringLiteral("21"));
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    digita(controle<TDBEdit>("DBEdit64"), QStringLiteral("31"));
    EXPECT_EQ(valor(QStringLiteral("CODIGO_AGENTE_RECEBER_FRETE")), QStringLiteral("31"));
    // An issuer that does not issue CT-e: warned, the name cleared, the code kept.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!"));
    // Code 112 is a real entity with a carrier, but that carrier has the CT-e flag at 0, so it is
    // treated as not found. The name was already blank from the table's last issuer row; the code
    // stays as typed.
    digita(controle<TDBEdit>("edtEmitente"), QStringLiteral("112"));
    EXPECT_EQ(valor(QStringLiteral("RAZAO_EMITENTE")), QStringLiteral("<null>"));
    EXPECT_EQ(valor(QStringLiteral("CODIGO_EMITENTE")), QStringLiteral("112"));
    // An instruction that changes the boleto's value is not a discount instruction.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Instrução de Cobrança inválida ou não cadastrada."));
    digita(controle<TDBEdit>("edtInstCobranca"), QStringLiteral("61"));
    EXPECT_EQ(valor(QStringLiteral("DESC_INSTRUCAO_COBRANCA")), QStringLiteral("<null>"));
    EXPECT_EQ(script.verify(), QString());
  });
  // Checked again after the editor has closed, since closing happens after the body's own check
  // and could raise a message of its own.
  EXPECT_EQ(script.verify(), QString());
}

// Every freight code button opens its own list, with the columns the user reads; a choice is written
// to the code and named beside it.
TEST_F(FreteIntegracao, FreightCodeButtonsOpenTheirLists) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe&) {
    q().edit();
    struct Caso {
      const char* botao;
      const char* colunas;
    };
    // Column titles are joined with a bar in the order of the query, so one comparison covers
    // their number, names and order.
    const Caso casos[] = {
        {"SpeedButton17", "Código|Descrição"},        {"SpeedButton20", "Código|Razão Social"},
        {"SpeedButton15", "Código|Categoria"},        {"SpeedButton16", "Código|Categoria"},
        {"SpeedButton18", "Código|Fornecedor"},       {"SpeedButton19", "Código|Fornecedor"},
        {"SpeedButton26", "Código|Fornecedor"},       {"SpeedButton36", "Código|Razão Social"},
        {"SpeedButton29", "Código|Descrição"},        {"SpeedButton30", "Código|Descrição"},
        {"SpeedButton31", "Código|Descrição"},        {"SpeedButton32", "Código|Descrição"},
        {"SpeedButton33", "Código|Descrição"},        {"SpeedButton34", "Código|Descrição"},
        {"SpeedButton38", "Código|Descrição|Espécie"}, {"SpeedButton28", "Código|Categoria"},
        {"btnEmitente", "Código|Razão Social|CNPJ|Nome Fantasia"},
        {"btnInstCobranca", "Código|Descrição"},      {"SpeedButton12", "Código|Natureza Operação"},
        {"SpeedButton10", "Código|Natureza Operação"}, {"SpeedButton13", "Código|Natureza Operação"},
        {"SpeedButton14", "Código|Natureza Operação"},
    };
    for (const Caso& c : casos) {
      // Declared inside the loop, so each button starts from an empty list. The callback fills it
      // by reference during the click, and it can be read as soon as clica returns.
      QStringList colunas;
      script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
        for (int i = 0; i < dlg->Query.fieldCount(); ++i)
          colunas << dlg->Query.field(i).fieldName();
        // Cancelling writes no code to the record, so the next button opens its list on unchanged
        // data.
        dlg->B_Cancela->Click();
      });
      clica(controle<QWidget>(c.botao));
      EXPECT_EQ(colunas.join(u'|'), QString::fromUtf8(c.colunas)) << c.botao;
      // Checked for each button, not just at the end, so a list that did not open is reported
      // under the name of its button.
      EXPECT_EQ(script.verify(), QString()) << c.botao;
    }
    // The issuer: only the carrier that issues CT-e is offered; choosing it names it.
    QStringList emitentes;
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
      // Walks the whole result and collects the first column. Carrier 41 must be absent, so the
      // list is expected to be exactly 110 and not merely to contain it.
      for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
        emitentes << dlg->Query.field(0).asString();
      // Moves the query to the wanted row, which is the one B_OK then takes. The column is
      // addressed by position through its name, because the titles are the localised captions
      // shown to the user.
      ASSERT_TRUE(dlg->Query.locate(dlg->Query.field(0).fieldName(), 110));
      dlg->B_OK->Click();
    });
    clica(controle<QWidget>("btnEmitente"));
    EXPECT_EQ(emitentes, QStringList{QStringLiteral("110")});
    EXPECT_EQ(valor(QStringLiteral("CODIGO_EMITENTE")), QStringLiteral("110"));
    EXPECT_EQ(valor(QStringLiteral("RAZAO_EMITENTE")), QStringLiteral("Entidade 10"));
  });
  EXPECT_EQ(script.verify(), QString());
}

// Turning CT-e off must disable GroupBox25 and leave the issuer, the instruction and the other
// listed controls usable. The account labels are checked in the same showing, with the unified
// chart of accounts switched on.
TEST_F(FreteIntegracao, CteSwitchGreysOnlyTheVersionGroupAndCaptionsFollowTheChart) {
  empresaValida(1, {QStringLiteral("UTILIZA_CTE=1")});
  // Put in before abre, so the setting is already there when the forms are created and the labels
  // take their account captions.
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (PLANO_CONTAS_UNIFICADO) VALUES (1)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // Shown on the first freight page; the save checks find the Frete page control by its name.
    EXPECT_EQ(controle<TPageControl>("PageControl10"), e.PageControl10);
    EXPECT_EQ(e.PageControl10->ActivePage(), e.tabFreteCtrc);
    EXPECT_EQ(e.pgFreteCtrc->ActivePage(), e.TabSheet11);
    EXPECT_EQ(e.Label35->Caption(), QStringLiteral("Conta Contábil"));
    EXPECT_EQ(e.Label65->Caption(), QStringLiteral("Conta Contábil Dentro do Estado"));
    EXPECT_EQ(e.Label66->Caption(), QStringLiteral("Conta Contábil Fora do Estado"));
    EXPECT_TRUE(e.GroupBox25->isEnabled());
    // The record starts with UTILIZA_CTE at 1, so one click must bring it to 0. Both ends are
    // checked: the value in the dataset and the group that depends on it.
    clica(e.DBCheckBox57);
    EXPECT_EQ(valor(QStringLiteral("UTILIZA_CTE")), QStringLiteral("0"));
    EXPECT_FALSE(e.GroupBox25->isEnabled());
    for (const char* n : {"edtEmitente", "btnEmitente", "edtInstCobranca", "DBEdit84", "DBCheccValidaMotorista", "DBCheckBox75"})
      EXPECT_TRUE(controle<QWidget>(n)->isEnabled()) << n;
  });
  EXPECT_EQ(script.verify(), QString());
}

// Covers two layout choices that meet in one place. The routing layout decides which panels show,
// the monitoring layout decides which sub-page shows, and the import folder depends on both.
TEST_F(FreteIntegracao, RoutingAndMonitoringLayoutsShowTheirPanels) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.tabRoteirizacao);
    e.pgIntegracao->setActivePage(e.TabSheet1);
    EXPECT_EQ(e.cbxLayoutIntegracao->Items(),
              (QStringList{QStringLiteral("Roteirizador"), QStringLiteral("Roteirizador Visilog"), QStringLiteral("Pathfind"),
                           QStringLiteral("Ravex 2.0"), QStringLiteral("Roadnet")}));
    EXPECT_EQ(e.cmbDistribuicao->Items().value(2), QStringLiteral("Transfência"));
    q().edit();
    struct Caso {
      int layout;
      bool api, exportacao, web, pedagio, coordenadas, crossdocking;
    };
    // After the layout key the flags follow the order of the struct. Layout 3, for example, shows
    // the export, toll and coordinates panels and hides the other three, while 4 is the one that
    // hides the export panel and shows the API panel. Running all five in a row also checks that a
    // panel shown by one layout is hidden again by the next.
    const Caso casos[] = {{1, false, true, false, false, false, false}, {2, false, true, true, false, false, false},
                          {3, false, true, false, true, true, false},  {4, true, false, false, false, false, false},
                          {5, false, true, false, false, false, true}};
    for (const Caso& c : casos) {
      escolhe(e.cbxLayoutIntegracao, c.layout);
      EXPECT_EQ(valor(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")), QString::number(c.layout));
      // isVisibleTo asks whether the panel would show if its tab sheet did, so the answer reflects
      // the layout rule and does not depend on whether the window itself is on screen.
      EXPECT_EQ(e.pnlApiRavex->isVisibleTo(e.TabSheet1), c.api) << c.layout;
      EXPECT_EQ(e.pnlExportacao->isVisibleTo(e.TabSheet1), c.exportacao) << c.layout;
      EXPECT_EQ(e.pnlWebservice->isVisibleTo(e.TabSheet1), c.web) << c.layout;
      EXPECT_EQ(e.pnlDespesaPedagio->isVisibleTo(e.TabSheet1), c.pedagio) << c.layout;
      EXPECT_EQ(e.pnlAtualizaCoordenadasCliente->isVisibleTo(e.TabSheet1), c.coordenadas) << c.layout;
      EXPECT_EQ(e.pnlRoteirizacaoCrossdocking->isVisibleTo(e.TabSheet1), c.crossdocking) << c.layout;
    }
    // Monitoring: one sub-page per layout; an empty layout leaves them; with "R" the import folder
    // shows only for the first routing layout.
    auto paginas = [&] {
      QStringList v;
      // Collects the captions of all visible monitoring tabs, so a result with a single caption
      // also proves that the other four are hidden.
      for (TTabSheet* t : {e.tabRavex1, e.tabPathFind, e.tabTrafegus, e.tabRavex2, e.tabApisul})
        if (t->TabVisible())
          v << t->Caption();
      return v.join(u',');
    };
    // Routing layout 3 is set first because the import folder rule needs a layout other than the
    // first to have a visible effect.
    escolhe(e.cbxLayoutIntegracao, 3);
    escolhe(e.cmbLayoutIntegracao, QStringLiteral("T"));
    EXPECT_EQ(paginas(), QStringLiteral("Trafegus"));
    // The field is emptied directly and the handler called by hand with the monitoring combo as
    // sender, since escolhe would put a key in. The Trafegus page chosen before must survive this.
    q().fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).clear();
    e.cbxLayoutIntegracaoCloseUp(e.cmbLayoutIntegracao);
    EXPECT_EQ(paginas(), QStringLiteral("Trafegus"));
    EXPECT_TRUE(e.edtCaminhoArquivoImportacao->isVisibleTo(e.TabSheet1));
    // R together with routing layout 3 hides the import folder, which was still showing under T.
    // Moving the routing layout to 1 two steps later brings it back, while the monitoring layout
    // stays at R.
    escolhe(e.cmbLayoutIntegracao, QStringLiteral("R"));
    EXPECT_EQ(paginas(), QStringLiteral("Ravex 1.0"));
    EXPECT_FALSE(e.edtCaminhoArquivoImportacao->isVisibleTo(e.TabSheet1));
    escolhe(e.cbxLayoutIntegracao, 1);
    EXPECT_TRUE(e.edtCaminhoArquivoImportacao->isVisibleTo(e.TabSheet1));
    escolhe(e.cmbLayoutIntegracao, QStringLiteral("A"));
    EXPECT_EQ(paginas(), QStringLiteral("Apisul"));
    // The same routing layout 3 that hid the folder under R must leave it showing under A.
    escolhe(e.cbxLayoutIntegracao, 3);
    EXPECT_TRUE(e.edtCaminhoArquivoImportacao->isVisibleTo(e.TabSheet1));  // kept: not "R"
  });
  EXPECT_EQ(script.verify(), QString());
}

// Follows the API registry names, the masked passwords, the folder button and the digits-only edit
// through one showing of the editor.
TEST_F(FreteIntegracao, RegistryNamesFoldersPgrCodeAndPasswords) {
  // Each entry is a column and its value as SQL text, so strings carry their own quotes and
  // numbers do not.
  empresaValida(1, {QStringLiteral("ID_API_RAVEX=70"), QStringLiteral("SENHA_WS_VISILOG='segredo1'"), QStringLiteral("WEB_SERVICE_SENHA='segredo2'"),
                    QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP='/tmp/antes'"), QStringLiteral("LAYOUT_EXPORTACAO_DADOS=2")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // Both Ravex edits show the one registry row's name.
    EXPECT_EQ(e.lblApiRavex->Caption(), QStringLiteral("RAVEX"));
    EXPECT_EQ(e.lblApiRavex2->Caption(), QStringLiteral("RAVEX"));
    // The passwords never show their text.
    for (TDBEdit* s : {e.DBEdit34, e.edtWebServiceSenha}) {
      EXPECT_EQ(s->echoMode(), QLineEdit::Password);
      // text keeps the real value while displayText gives what is drawn, so the two must differ.
      // Checking the text as well, just below, makes sure that masking has not altered the value
      // the edit holds.
      EXPECT_NE(s->displayText(), s->text());
      EXPECT_FALSE(s->displayText().contains(QStringLiteral("segredo")));
    }
    EXPECT_EQ(e.edtWebServiceSenha->text(), QStringLiteral("segredo2"));
    // A folder button while browsing does nothing (no dialog is expected).
    q().cancel();
    // An assertion and not an expectation, because the click that follows says something about
    // browsing only if the dataset really is in that state.
    ASSERT_EQ(q().state(), DataSetState::Browse);
    clica(e.btnCaminhoArquivoExportacao);
    EXPECT_EQ(script.verify(), QString());
    q().edit();
    // Answers the next folder dialog with this path. It is registered after the click made while
    // browsing, so that earlier click had no answer waiting and would have shown up in verify.
    script.expectFile(QStringList{QStringLiteral("/tmp/rotas")});
    clica(e.btnCaminhoArquivoExportacao);
    EXPECT_EQ(valor(QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP")), QStringLiteral("/tmp/rotas"));
    // Registry ids: a known one named, an unknown one an empty name and no message.
    e.pgIntegracao->setActivePage(e.TabSheet4);
    digita(e.dbAPI_IntegracaoTrafegus, QStringLiteral("71"));
    EXPECT_EQ(valor(QStringLiteral("DSC_API_CARGA_TRAFEGUS")), QStringLiteral("TRAFEGUS"));
    // 79 is not in the registry, and it follows a known id, so the null shows that the name
    // TRAFEGUS was removed.
    digita(e.dbAPI_IntegracaoTrafegus, QStringLiteral("79"));
    EXPECT_EQ(valor(QStringLiteral("DSC_API_CARGA_TRAFEGUS")), QStringLiteral("<null>"));
    // Typed in one Ravex edit and read from the label beside the other: both stand for the single
    // field ID_API_RAVEX, so a change in one must reach the label of both.
    digita(e.dbApiIntegracaoRavex2, QStringLiteral("71"));
    EXPECT_EQ(e.lblApiRavex->Caption(), QStringLiteral("TRAFEGUS"));
    EXPECT_EQ(valor(QStringLiteral("ID_API_RAVEX")), QStringLiteral("71"));
    // "Código PGR Padrão": digits only, the control keys of copy and paste let through.
    e.pgMonitoramento->setPageVisible(e.tabTrafegus, true);
    e.pgMonitoramento->setActivePage(e.tabTrafegus);
    e.dbCodigoPGR_Padrao->setText(QString());
    // Real key events are needed here, because setting the text would pass by the key filter. The
    // letters are swallowed and 1a2b leaves 12.
    QTest::keyClicks(e.dbCodigoPGR_Padrao, QStringLiteral("1a2b"));
    EXPECT_EQ(e.dbCodigoPGR_Padrao->text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("34"));
    // Ctrl+V as the window system sends it: the paste control character.
    QKeyEvent colar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(e.dbCodigoPGR_Padrao, &colar);
    EXPECT_EQ(e.dbCodigoPGR_Padrao->text(), QStringLiteral("1234"));
  });
  EXPECT_EQ(script.verify(), QString());
}

// Runs against a database built from the template and not against the rows of SetUp. It checks
// what the editor shows for company 1, saves without changing anything and then reads the stored
// row, so a save that lost or altered a setting on the way would be noticed.
TEST_F(FreteIntegracao, DemoCompanyShowsAndSavesItsFreightAndIntegrationSettings) {
  // Set before conecta, which is handed the company code and not the file.
  path = dir.filePath(QStringLiteral("demo.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  conecta(QStringLiteral("1"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    EXPECT_EQ(e.cbxLayoutIntegracao->Text(), QStringLiteral("Roteirizador"));
    // Ravex 1.0 monitoring with the first routing layout: both folders show.
    EXPECT_TRUE(e.edtCaminhoArquivoImportacao->isVisibleTo(e.TabSheet1));
    EXPECT_EQ(e.edtCaminhoArquivoExportacao->text(), QStringLiteral("/tmp/zorda-roteirizacao/exportacao"));
    EXPECT_FALSE(e.pnlDespesaPedagio->isVisibleTo(e.TabSheet1));
    EXPECT_EQ(e.cmbLayoutIntegracao->Text(), QStringLiteral("RAVEX 1.0"));
    EXPECT_TRUE(e.tabRavex1->TabVisible());
    EXPECT_FALSE(e.tabApisul->TabVisible());
    EXPECT_TRUE(e.GroupBox25->isEnabled());
    // A lower bound, so that further customers in the demo data do not break the test.
    EXPECT_GE(e.Q_ClientesSafeTrace.recordCount(), 2);
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO")), QStringLiteral("Autosserviço com açougue"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_CANAL_VENDAS")), QStringLiteral("Autosserviço"));
    clica(e.B_Grava);
    // A successful save closes the editor by itself. The tests for refused saves look for the
    // opposite, a modal that is still running.
    EXPECT_FALSE(e.isModalRunning());
  });
  EXPECT_EQ(script.verify(), QString());
  // What the trip-monitoring send reads is still there after the save.
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT LAYOUT_INTEGRACAO || '|' || WEB_SERVICE_SENHA || '|' || LAYOUT_EXPORTACAO_DADOS || '|' || "
                                              "ID_CANAL_VENDAS FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("R|demo-monitoramento|1|3552"));
}

// The demo company on the Pathfind layout: the toll expense and the coordinates box show, the
// import folder is hidden under the Ravex 1.0 monitoring layout, and the toll expense is saved.
TEST_F(FreteIntegracao, DemoPathfindCompanyShowsItsTollExpense) {
  path = dir.filePath(QStringLiteral("demo.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  conecta(QStringLiteral("8"));
  abre();
  ScriptedMessages script;
  // Company 8 must match the one given to conecta above, and its row is the one read back after
  // the save.
  altera(8, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.tabRoteirizacao);
    e.pgIntegracao->setActivePage(e.TabSheet1);
    EXPECT_EQ(e.cbxLayoutIntegracao->Text(), QStringLiteral("Pathfind"));
    EXPECT_TRUE(e.pnlDespesaPedagio->isVisibleTo(e.TabSheet1));
    EXPECT_TRUE(e.pnlAtualizaCoordenadasCliente->isVisibleTo(e.TabSheet1));
    EXPECT_FALSE(e.pnlWebservice->isVisibleTo(e.TabSheet1));
    // The edit shows the expense's code, while the row stores its id. That is why the last check
    // of this test looks for 3551 and not for PED.
    EXPECT_EQ(e.edtDespesaPedagio->text(), QStringLiteral("PED"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_DESPESA_PEDAGIO")), QString::fromUtf8("Pedágio"));
    EXPECT_TRUE(e.edtCaminhoArquivoExportacao->isVisibleTo(e.TabSheet1));
    EXPECT_FALSE(e.edtCaminhoArquivoImportacao->isVisibleTo(e.TabSheet1));
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT LAYOUT_EXPORTACAO_DADOS || '|' || ID_TIPO_DESPESA_PEDAGIO FROM ZORDA_VEN.PARAMETROS "
                                              "WHERE CODIGO_EMPRESA = 8")),
            QStringLiteral("3|3551"));
}

// Some codes pass their edit's exit and are refused by the save alone. Each refusal must keep the
// editor open and bring forward the page, and the sub-page, that holds the offending edit.
TEST_F(FreteIntegracao, SaveStepsReachTheFreightAndPreRegistrationEdits) {
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (80, 'Frete antigo', 0)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // The save starts from a page that does not hold the faulty edit; otherwise finding the right
    // page active afterwards would not show that the save had moved there.
    e.PageControl1->setActivePage(e.TabSheet2);
    // An inactive outgoing freight category: refused, the Frete page's "Saídas - CTRC" brought forward.
    digita(e.DBEdit58, QStringLiteral("80"));
    script.expectMessage(QStringLiteral("Atenção! Esta categoria está desativada!"));
    clica(e.B_Grava);
    EXPECT_TRUE(e.isModalRunning());
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet6);
    EXPECT_EQ(e.PageControl10->ActivePage(), e.tabFreteCtrc);
    EXPECT_EQ(e.pgFreteCtrc->ActivePage(), e.tabSaidasCtrc);
    EXPECT_EQ(script.verify(), QString());
    // Removes the inactive category, so that the next save gets past that check and reaches the
    // registration type.
    digita(e.DBEdit58, QString());
    // A registration type typed in the pre-registration edit that does not exist.
    e.PageControl1->setActivePage(e.TabSheet2);
    digita(e.DBEdittipocadastro, QStringLiteral("ZZ"));
    script.expectMessage(QStringLiteral("Tipo Cadastro não encontrado!"));
    clica(e.B_Grava);
    EXPECT_TRUE(e.isModalRunning());
    EXPECT_EQ(e.PageControl1->ActivePage(), e.tabRoteirizacao);
    EXPECT_EQ(e.pgIntegracao->ActivePage(), e.TabSheetIntegracaoPreCadastro);
    // The default modality's close-up runs the routing rule too.
    q().fieldByName(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).setAsInteger(4);
    dispatchEvent(e.dblkModalidadeFrete, [&] { e.dblkModalidadeFrete->OnCloseUp(e.dblkModalidadeFrete); });
    EXPECT_TRUE(e.pnlApiRavex->isVisibleTo(e.TabSheet1));
    EXPECT_FALSE(e.pnlExportacao->isVisibleTo(e.TabSheet1));
  });
  EXPECT_EQ(script.verify(), QString());
}

// The folder choosers start from the folder in the edit, trimmed, or from the program's folder.
TEST_F(FreteIntegracao, FolderChoosersStartFromTheFolderShownOrTheProgramFolder) {
  // Notes the folder each dialog starts from, then hands the request on to the base class, so the
  // scripted answers and verify keep working as in the other tests.
  struct Pastas : ScriptedMessages {
    QStringList inicios;
    bool fileDialog(const FileDialogRequest& r, QStringList& nomes) override {
      // A request for a file is recorded under a marker, so a button that opened a file chooser
      // where a folder chooser belongs would fail the final comparison.
      inicios << (r.directory ? r.initialDir : QStringLiteral("<arquivo>"));
      return ScriptedMessages::fileDialog(r, nomes);
    }
  };
  // The spaces around the export folder are there to be trimmed. No import folder is given, which
  // is the case that falls back to the program's folder.
  empresaValida(1, {QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP='  /tmp/antes  '"), QStringLiteral("LAYOUT_EXPORTACAO_DADOS=1"),
                    QStringLiteral("CAMINHO_EXPORTACAO_XML='/tmp/ravex'")});
  abre();
  Pastas script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.tabRoteirizacao);
    e.pgIntegracao->setActivePage(e.TabSheet1);
    q().edit();
    script.expectFile(QStringList{QStringLiteral("/tmp/rotas")});
    clica(e.btnCaminhoArquivoExportacao);
    // No value stands for a cancelled dialog; the import folder must then stay null.
    script.expectFile(std::nullopt);
    clica(e.btnCaminhoArquivoImportacao);
    EXPECT_EQ(valor(QStringLiteral("CAMINHO_IMP_PED_ROTEIRIZADOR")), QStringLiteral("<null>"));  // cancelled
    script.expectFile(QStringList{QStringLiteral("/tmp/ravex2")});
    clica(e.SpeedButton5);
    EXPECT_EQ(valor(QStringLiteral("CAMINHO_EXPORTACAO_XML")), QStringLiteral("/tmp/ravex2"));
    // The order of the list is the order of the clicks: export folder trimmed, import folder from
    // the program's directory, XML folder as stored.
    EXPECT_EQ(script.inicios,
              (QStringList{QStringLiteral("/tmp/antes"), QCoreApplication::applicationDirPath(), QStringLiteral("/tmp/ravex")}));
  });
  EXPECT_EQ(script.verify(), QString());
}

// Save steps that send the user to the freight edits: the issuer, the planned-versus-realised freight
// closing and its e-mail template bring their page and sub-page forward.
TEST_F(FreteIntegracao, SaveStepsBringTheIssuerAndTheFreightClosingForward) {
  // One editor session runs into one refusal after another. Each correction lets the next save
  // pass the check that stopped it and reach the following one, so the steps cannot be reordered
  // freely.
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (1, 'Lembrete')"));
  // Template 56 exists but hangs on notification process 1, a reminder, which is what makes the
  // save reject it for the freight closing.
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (56, 'Lembrete', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (41, 'C1', 'Descarga', 'C')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (3, 'CT-e', 1)"));
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    q().edit();
    // Goes back to a neutral page, saves and expects a refusal with the script used up. The
    // expected message has to be registered before each call, and the page checks after it then
    // show where the save itself led.
    auto grava = [&] {
      e.PageControl1->setActivePage(e.TabSheet2);
      clica(e.B_Grava);
      EXPECT_TRUE(e.isModalRunning());
      EXPECT_EQ(script.verify(), QString());
    };
    // An issuer that is no CT-e carrier (typed past its exit's warning): refused on the CT-e page.
    q().fieldByName(QStringLiteral("CODIGO_EMITENTE")).setAsInteger(112);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!"));
    grava();
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet6);
    EXPECT_EQ(e.pgFreteCtrc->ActivePage(), e.tabCte);
    EXPECT_EQ(valor(QStringLiteral("EMITENTE_ID_ENTIDADE")), QStringLiteral("<null>"));
    q().fieldByName(QStringLiteral("CODIGO_EMITENTE")).setAsInteger(110);
    // Planned versus realised freight: the entry category, then the complement type, each named by
    // the caption of its label.
    EXPECT_EQ(controle<TLabel>("Lbl_CategoriaEntrada")->Caption(), QStringLiteral("Categoria de Entrada"));
    EXPECT_EQ(controle<TLabel>("Lbl_TipoDespesaComplemento")->Caption(), QStringLiteral("Tipo Despesa Complemento"));
    // Turning the check on makes two fields compulsory. The entry category is asked for first;
    // once it is filled with 3, the next save asks for the complement type.
    q().fieldByName(QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO")).setAsInteger(1);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ATENÇÃO! É obrigatório informar a Categoria de Entrada. Por favor verifique."));
    grava();
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet6);
    EXPECT_EQ(e.PageControl10->ActivePage(), e.tabFechamentoFreteVenda);
    q().fieldByName(QStringLiteral("CATEGORIA_ENTRADA_FRETE")).setAsInteger(3);
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("ATENÇÃO! É obrigatório informar o Tipo Despesa Complemento. Por favor verifique."));
    grava();
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet6);
    EXPECT_EQ(e.PageControl10->ActivePage(), e.tabFechamentoFreteVenda);
    // With the check off again, the missing complement type no longer stops the save, which can
    // now get as far as the e-mail template.
    q().fieldByName(QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO")).setAsInteger(0);
    // The freight-closing e-mail template of another notification process.
    q().fieldByName(QStringLiteral("ID_AUTO_TEXTO_LOGISTICA")).setAsInteger(56);
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."));
    grava();
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet6);
    EXPECT_EQ(e.PageControl10->ActivePage(), e.tabFechamentoFreteVenda);
    // Null after the refusal of 112 and now 10, the id of the entity whose code is 110: the later
    // saves resolved the issuer although they were refused for other reasons.
    EXPECT_EQ(valor(QStringLiteral("EMITENTE_ID_ENTIDADE")), QStringLiteral("10"));  // the issuer passed its check
  });
  EXPECT_EQ(script.verify(), QString());
}

// Adds the customer types, service types and sales channels that the pre-registration sub-page
// looks up, on top of the freight rows. The links between them are uneven on purpose, so a test
// can tell which row an answer came from.
class PreCadastro : public FreteIntegracao {
 protected:
  void SetUp() override {
    FreteIntegracao::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CANAL_VENDAS (ID_CANAL_VENDAS, DESCRICAO) VALUES (1, 'Varejo')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CANAL_VENDAS (ID_CANAL_VENDAS, DESCRICAO) VALUES (2, 'Food Service')"));
    // Both customer types have channel 1 as their own, so a result of channel 2 can only come from
    // the link table filled below.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO, DETALHES, ID_CANAL_VENDAS) "
                        "VALUES (1, 'SUP', 'Supermercado', 'Lojas', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO, DETALHES, ID_CANAL_VENDAS) "
                        "VALUES (2, 'RES', 'Restaurante', 'Cozinhas', 1)"));
    // The link joins customer type 2, the restaurant, and service type 5 to channel 2. Customer
    // type 1 has no link and falls back to its own channel.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_CLIENTE_CANAL (ID_TIPO_CLIENTE_CANAL, SEQUENCIAL_TIPO_CLIENTE, ID_TIPO_ATENDIMENTO, ID_CANAL_VENDAS) "
                        "VALUES (1, 2, 5, 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_METRAGEM (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES (3, 'Até 200 m2')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_METRAGEM (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES (4, 'Acima de 200 m2')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_FUNCIONARIOS (ID_CLIENTE_FUNCIONARIOS, DESCRICAO) VALUES (6, 'Até 10')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_NIVEIS (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES (7, 'Ouro')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (5, 'Balcão')"));
    // Service type 8 exists without any item, which separates a type that lacks items from a code
    // that is unknown.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (8, 'Sem itens')"));
    // The two items of service type 5 share staff 6 and level 7 but differ in floor area and tray
    // flag. Area 3 with trays at 1 therefore identifies the first item.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM, "
                        "ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO) VALUES (1, 5, 3, 6, 7, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM, "
                        "ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO) VALUES (2, 5, 4, 6, 7, 0)"));
  }
  // The outer page is chosen first and the pre-registration sub-page within it second, so that the
  // edits a test is about to use are on the page in front.
  static void mostra(TF_ParametrosVendaDetalhe& e) {
    e.PageControl1->setActivePage(e.tabRoteirizacao);
    e.pgIntegracao->setActivePage(e.TabSheetIntegracaoPreCadastro);
  }
};

// Every lookup button of the routing, monitoring, freight-closing and pre-registration sub-pages
// opens its list with the columns the user reads.
TEST_F(PreCadastro, LookupButtonsOpenTheirLists) {
  // The record already has service type 5, the one with items for floor area, staff and level, and
  // has the planned-versus-realised check switched on, before the buttons that belong to them are
  // pressed.
  empresaValida(1, {QStringLiteral("ID_TIPO_ATENDIMENTO=5"), QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe&) {
    q().edit();
    struct Caso {
      const char* botao;
      const char* colunas;
    };
    const Caso casos[] = {
        {"btnagente", "Código|Fantasia|CPF/CNPJ"},   {"btnregiaovenda", "Região|Nome"},
        {"btntipocadstro", "Código|Descrição"},      {"btnTipoCliente", "Código|Descrição"},
        {"btnTamanho", "Código|Descrição"},          {"btnTipoAtendimento", "Código|Descrição"},
        {"btnMetragem", "Código|Descrição"},         {"btnFuncionarios", "Código|Descrição"},
        {"btnNivel", "Código|Descrição"},            {"btnPublico", "Código|Descrição"},
        {"btAPI_IntegracaoPathFind", "Código|Nome"}, {"btAPI_IntegracaoTrafegus", "Código|Nome"},
        {"btAPI_IntegracaoApisul", "Código|Nome"},   {"btAPI_IntegracaoRavex2", "Código|Nome"},
        {"btnIdApiRav2", "Código|Nome"},             {"btnDespesaPedagio", "Código|Descrição"},
        {"SpeedButton21", "Código|Categoria"},       {"B_TIPO_DESPESA", "Código|Descrição"},
        {"btnDespesaDescarga", "Código|Descrição"},  {"SpB_AutoTextoEmail", "Código|Descrição|Assunto"},
        {"SpB_CategoriaEntradaFrete", "Código|Descrição"}, {"SpB_TipoDespesaComplemento", "Código|Descrição"},
    };
    for (const Caso& c : casos) {
      QStringList colunas;
      script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
        for (int i = 0; i < dlg->Query.fieldCount(); ++i)
          colunas << dlg->Query.field(i).fieldName();
        dlg->B_Cancela->Click();
      });
      clica(controle<QWidget>(c.botao));
      EXPECT_EQ(colunas.join(u'|'), QString::fromUtf8(c.colunas)) << c.botao;
      EXPECT_EQ(script.verify(), QString()) << c.botao;
    }
  });
  EXPECT_EQ(script.verify(), QString());
}

// Follows one service type through its dependencies: it needs a customer type first, fills the
// classes from its first item, and together with the customer type decides the sales channel.
TEST_F(PreCadastro, ServiceTypeFillsItsClassesAndDerivesTheChannel) {
  empresaValida(1);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostra(e);
    q().edit();
    // No customer type yet: refused.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É Necessário informar o Tipo de Cliente!"));
    digita(e.edtTipoAtendimento, QStringLiteral("5"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO")), QStringLiteral("<null>"));
    // The typed code is resolved to the type's sequential number, its description and its details;
    // the number 1 is what ties the record to the row.
    digita(e.edtTipoCliente, QStringLiteral("SUP"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_TIPO_CLIENTE")), QStringLiteral("Supermercado"));
    EXPECT_EQ(valor(QStringLiteral("DETALHE_TIPO_CLIENTE")), QStringLiteral("Lojas"));
    EXPECT_EQ(valor(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")), QStringLiteral("1"));
    // The same code 5 that was refused a moment ago must now be looked up, as a customer type has
    // been given in between.
    digita(e.edtTipoAtendimento, QStringLiteral("5"));
    // The first item: floor area 3, staff 6, level 7, trays.
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO")), QStringLiteral("Balcão"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_CLIENTE_METRAGEM")), QStringLiteral("Até 200 m2"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_CLIENTE_FUNCIONARIO")), QStringLiteral("Até 10"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_NIVEIS")), QStringLiteral("Ouro"));
    EXPECT_EQ(valor(QStringLiteral("BANDEJADO")), QStringLiteral("1"));
    // A supermarket has no link: its own channel.
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_CANAL_VENDAS")), QStringLiteral("Varejo"));
    // A restaurant served at the counter: the link's channel.
    digita(e.edtTipoCliente, QStringLiteral("RES"));
    EXPECT_EQ(valor(QStringLiteral("ID_CANAL_VENDAS")), QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_CANAL_VENDAS")), QStringLiteral("Food Service"));
    // A floor area of another service type is refused.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_METRAGEM (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES (9, 'Galpão')"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Metragem Cliente não Cadastrada para este Tipo de Atendimento!"));
    digita(e.edtMetragem, QStringLiteral("9"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_CLIENTE_METRAGEM")), QStringLiteral("<null>"));
    // A service type without items.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Itens do Tipo de Atendimento não Cadastrado!"));
    digita(e.edtTipoAtendimento, QStringLiteral("8"));
    EXPECT_EQ(script.verify(), QString());
    // Refused, it is looked up again at the next exit instead of passing as already seen.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Itens do Tipo de Atendimento não Cadastrado!"));
    // Leaves the edit without typing, so the text is the same as at the refused exit.
    sai(e.edtTipoAtendimento);
    EXPECT_EQ(script.verify(), QString());
    // Clearing the service type clears its classes and the channel.
    digita(e.edtTipoAtendimento, QString());
    for (const char* c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "ID_CANAL_VENDAS", "DESCRICAO_CLIENTE_NIVEIS"}) {
      if (q().findField(QLatin1String(c))) {
        EXPECT_EQ(valor(QLatin1String(c)), QStringLiteral("<null>")) << c;
      }
    }
    EXPECT_EQ(script.verify(), QString());
  });
  EXPECT_EQ(script.verify(), QString());
}

// A lookup that succeeded is remembered while the editor is shown, and a refused one is not. The
// registry is changed behind the editor's back to tell a remembered name from one read again.
TEST_F(PreCadastro, ACustomerTypeIsLookedUpOncePerShowing) {
  empresaValida(1);
  empresaValida(2);
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostra(e);
    q().edit();
    digita(e.edtTipoCliente, QStringLiteral("SUP"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_TIPO_CLIENTE")), QStringLiteral("Supermercado"));
    // Leaving it again with the same code does not read the registry again.
    exec(QStringLiteral("UPDATE ZORDA_FIN.TIPO_CLIENTE SET DESCRICAO = 'Hipermercado' WHERE CODIGO_TIPO_CLIENTE = 'SUP'"));
    sai(e.edtTipoCliente);
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_TIPO_CLIENTE")), QStringLiteral("Supermercado"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Tipo Cliente não Cadastrado!"));
    digita(e.edtTipoCliente, QStringLiteral("XYZ"));
    EXPECT_EQ(script.verify(), QString());
    // A refused code is not remembered: leaving the edit again refuses it again.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Tipo Cliente não Cadastrado!"));
    sai(e.edtTipoCliente);
    EXPECT_EQ(script.verify(), QString());
  });
  // Another record, another showing: the same code is looked up again.
  altera(2, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostra(e);
    q().edit();
    digita(e.edtTipoCliente, QStringLiteral("SUP"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_TIPO_CLIENTE")), QStringLiteral("Hipermercado"));
  });
  EXPECT_EQ(script.verify(), QString());
}

// The region list is always limited to the chosen agent's regions, and also to the user's own
// unless the employee row has VISUALIZAR_REGIOES. Agent 30 has regions 1 and 2, the user has
// region 1, and region 3 belongs to neither.
TEST_F(PreCadastro, RegionsOfTheAgentAndOfTheUser) {
  empresaValida(1);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Norte')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (2, 'Sul')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'Leste')"));
  for (int r : {1, 2})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (%1, 30)").arg(r));
  // The user name is asked of the database, so that the rows below match the name of the current
  // connection whatever it is.
  const QString usuario = scalarDaBiblioteca(QStringLiteral("SELECT USER FROM DUAL"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1, :u)"), {{QStringLiteral("u"), usuario}});
  abre();
  ScriptedMessages script;
  // Opens the region list, collects the names from the second column and cancels, so the record is
  // not changed. It returns the names joined by commas in the order of the list, and the editor
  // must be open when it is called.
  auto regioes = [&](TF_ParametrosVendaDetalhe& e) {
    QStringList vistas;
    script.expectModal(QStringLiteral("TF_PesquisaGlobalXE"), [&](TForm&) {
      for (dlg->Query.first(); !dlg->Query.eof(); dlg->Query.next())
        vistas << dlg->Query.field(1).asString();
      dlg->B_Cancela->Click();
    });
    clica(e.btnregiaovenda);
    return vistas.join(u',');
  };
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostra(e);
    q().edit();
    digita(e.DBEditagente, QStringLiteral("30"));
    EXPECT_EQ(valor(QStringLiteral("NOME_FANTASIA_AGENTE")), QStringLiteral("Ativo"));
    // Without VISUALIZAR_REGIOES: the agent's regions that are also the user's.
    EXPECT_EQ(regioes(e), QStringLiteral("Norte"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ATENÇÃO! Região de Venda não localizado. Por favor verifique."));
    // Region 2 belongs to the agent but not to the user, so typing it is refused just as the list
    // leaves it out. The code stays and only the name is empty.
    digita(e.dbregiaovendaprecad, QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")), QStringLiteral("2"));
    EXPECT_EQ(valor(QStringLiteral("DESCRICAO_REGIAO_VENDA")), QStringLiteral("<null>"));
  });
  // Added between the two showings, so the second one differs from the first by this permission
  // alone.
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_REGIOES) VALUES (900, 'Usuario', :u, 1)"),
       {{QStringLiteral("u"), usuario}});
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    mostra(e);
    q().edit();
    digita(e.DBEditagente, QStringLiteral("30"));
    // The user's limit is lifted but the agent's is not: Sul joins the list, Leste stays out.
    EXPECT_EQ(regioes(e), QStringLiteral("Norte,Sul"));
  });
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

// The tests create widgets, which need a QApplication, so it is built before the first test runs
// and lives on the stack until the last one has finished.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
