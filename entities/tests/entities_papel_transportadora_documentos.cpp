// The carrier's CT-e and MDF-e tabs and its documents: unticking CT-e clears its series and rates
// (RNTRC kept while MDF-e is on), unticking MDF-e stores the emitter as NULL, emitter type 2 locks the
// carrier type at "NS"; the delete rules of the series per company in both views; the insurance
// policies under their permission, dates and overlap check, and the CND with its validity 30 days
// ahead. Each dialog's save writes its row at once.

#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/carrier/U_Entidade2_Transportadora_CND.h"
#include "entities/carrier/U_Entidade2_Transportadora_Seguro.h"
#include "entities/carrier/U_Entidade2_Transportadora_Serie.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>
#include <QTest>

namespace {

// Exercises the carrier form's tabs and their dialogs on rows that the fixture and each test
// insert. A test prepares its rows, opens entity 8700 with abre, and passes detalhe a lambda that
// works the form while it is modal. Inside it, campo reads the form's unsaved record, whereas
// scalar and numero query the tables, and comparing the two tells a pending change from a written
// one. Messages and nested dialogs are registered just before the click that raises them, and
// verify() closes the test. Series, policies and CNDs are written by their own grids and dialogs,
// so answering No to the form's save question does not undo them.
QString u(const char* s) { return QString::fromUtf8(s); }

// Seeds one carrier with both CT-e and MDF-e switched on, plus the companies, tax situation, order
// category and insurer its lookups need. The helpers add the rows that only some tests want.
class PapelTransportadoraDocumentos : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    // One arg(e) replaces each %1 in the text, so e = 2 gives code 2, the name "Empresa 2" and a
    // CGC with 0002 in its branch part.
    for (int e : {1, 2, 3})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (%1, 'Empresa %1', '02.345.678/000%1-10')")
               .arg(e));
    // 8700 is the entity's id and, in the carrier row below, the carrier's own key too. serie()
    // and the policy insert write that literal, so the two must stay equal.
    entidade(8700, "Transportes Goiás Ltda", "J", "33.444.555/0001-81");
    for (int c : {3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO)"
         " VALUES ('01', 'Operação tributável', 'S')");
    // The flag 1 makes category 3 usable for manifests; the emitter test adds category 4 with 0 to
    // get the refusal.
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, MANIFESTO_ELETRONICO) VALUES (3, 'Venda', 1)");
    exec("INSERT INTO ZORDA_FIS.SEGURADORA (ID_SEGURADORA, NOME) VALUES (5, 'Seguradora Cerrado')");
    // The carrier with CT-e (and the out-of-state series) and MDF-e on.
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE,"
         " SERIE_TRANSPORTE, UTILIZA_SERIE_TRAN_FORA_ESTADO, SERIE_TRANSPORTE_FORA_ESTADO, SITUACAO_TRIBUTARIA_PIS_COFINS, ALIQUOTA_PIS,"
         " ALIQUOTA_COFINS, RNTRC, MDFE_GERAR, TIPO_EMITENTE, TIPO_TRANSPORTADOR, SEQUENCIAL_CATEGORIA_PEDIDO, GERA_MDFE_AUTOMATICO)"
         " VALUES (8700, 8700, 'Transportes Goiás Ltda', 1, '1', 0, NULL, '01', 1.65, 7.6, '1234567', 1, 1, 'TAC', 3, 1)");
    vincula(8700, 4);
  }
  void TearDown() override {
    // The global search form goes before the base fixture is torn down, and the pointer is cleared
    // with it.
    zorda::framework::F_PesquisaGlobal5->Free();
    zorda::framework::F_PesquisaGlobal5 = nullptr;
    EntidadeTest::TearDown();
  }
  // Picks the carrier role in the open editor, registers the modal and clicks the detail button.
  // The click returns only after the form has closed, so act may be held by reference and the
  // caller can check stored results right after this call. abre must have run first, and act has
  // to close the form itself, through B_Grava or B_Sair.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Transportadora&)>& act) {
    editor->Radio(PapelEntidade::Transportadora)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora"),
                     [&](TForm& f) { act(static_cast<TF_Entidade2_Transportadora&>(f)); });
    editor->bbEditTipoEntidade->click();
  }
  // The tab as the user selects it.
  static void aba(TPageControl* p, TTabSheet* t) { p->setCurrentIndex(p->indexOf(t)); }
  // Inserts one series row, which holds the CT-e and the MDF-e series of a company side by side. A
  // null pointer becomes SQL NULL and other text is quoted: serie(102, 2, "2", nullptr) ends in
  // VALUES (102, 8700, 2, '2', NULL).
  void serie(int id, int empresa, const char* cte, const char* mdfe) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA_CTE (SEQUENCIAL_TRANSPORTADORA_CTE, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA,"
                        " SERIE_TRANSPORTE, SERIE_MDFE) VALUES (%1, 8700, %2, %3, %4)")
             .arg(id)
             .arg(empresa)
             .arg(cte ? u'\'' + QLatin1String(cte) + u'\'' : QStringLiteral("NULL"))
             .arg(mdfe ? u'\'' + QLatin1String(mdfe) + u'\'' : QStringLiteral("NULL")));
  }
  // Adds an employee whose USERNAME is the database's own USER, so the permission value applies to
  // the user the test is connected as.
  void permissao(int valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, TIPO, ATIVO, PERMITE_ALTERAR_DADOS_SEGURO)"
                        " VALUES (78, 'Usuário', USER, 'PR', 1, %1)")
             .arg(valor));
  }
  // Reads the form's current record, including changes not yet saved. A cleared column gives an
  // empty text, which compares equal to QString().
  static QString campo(TF_Entidade2_Transportadora& f, const char* c) {
    return f.QryTransportadora.fieldByName(QLatin1String(c)).asString();
  }
};

}  // namespace

TEST_F(PapelTransportadoraDocumentos, UntickingTheSwitchesClearsTheirColumns) {
  serie(101, 1, nullptr, "5");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_TRUE(f.chkGerarConhecimentoTransporte->Checked());
    aba(f.PageControl1, f.tsConhecimento);
    EXPECT_TRUE(f.pnlSeguro->isEnabled());
    // The carrier was seeded with this switch at 0, so one click turns it on and opens the
    // out-of-state series for typing.
    f.ckbUtilizaSerieForaDoEstado->click();
    EXPECT_TRUE(f.edtSerieForaEstado->isEnabled());
    EXPECT_EQ(campo(f, "UTILIZA_SERIE_TRAN_FORA_ESTADO"), QStringLiteral("1"));
    // The seeded value is NULL; without a "2" here the later check that unticking CT-e empties the
    // column would prove nothing.
    f.QryTransportadora.fieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).setValue(QStringLiteral("2"));
    f.chkGerarConhecimentoTransporte->click();
    // These are checked in the record before any save, so the clearing is done by the click. The
    // column name after << tells which one failed.
    for (const char* c : {"SERIE_TRANSPORTE", "SITUACAO_TRIBUTARIA_PIS_COFINS", "DESC_SITUACAO_PIS_COFIS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS",
                          "SERIE_TRANSPORTE_FORA_ESTADO"})
      EXPECT_EQ(campo(f, c), QString()) << c;
    EXPECT_EQ(campo(f, "GERAR_CONHECIMENTO_TRANSPORTE"), QStringLiteral("0"));
    EXPECT_EQ(campo(f, "UTILIZA_SERIE_TRAN_FORA_ESTADO"), QStringLiteral("0"));
    EXPECT_FALSE(f.ckbUtilizaSerieForaDoEstado->Checked());
    EXPECT_EQ(campo(f, "RNTRC"), QStringLiteral("1234567")) << "kept while MDF-e is on";
    EXPECT_FALSE(f.pnlSeguro->isEnabled()) << "the insurance buttons follow the CT-e switch";
    EXPECT_FALSE(f.MenuItem1->Enabled);
    EXPECT_TRUE(f.pnlCnd->isEnabled()) << "the CND buttons do not";
    aba(f.PageControl1, f.tsManifesto);
    // RNTRC serves both switches: 1234567 outlived the first click and is emptied only by this
    // one. The order of the two clicks is what shows the rule.
    f.cbxGerarManifesto->click();
    EXPECT_EQ(campo(f, "RNTRC"), QString()) << "both off";
    EXPECT_EQ(campo(f, "SEQUENCIAL_CATEGORIA_PEDIDO"), QString());
    EXPECT_EQ(campo(f, "GERA_MDFE_AUTOMATICO"), QStringLiteral("0"));
    EXPECT_FALSE(f.B_IncluiSerieEmpresa->isEnabled());
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // Runs after the form has closed, on the stored row. NVL makes a NULL visible, since Oracle
  // would otherwise join it as nothing, and TIPO_EMITENTE goes through TO_CHAR because NVL on a
  // number could not take the text 'nulo'.
  EXPECT_EQ(scalar(QStringLiteral("SELECT GERAR_CONHECIMENTO_TRANSPORTE || '|' || MDFE_GERAR || '|' || NVL(TO_CHAR(TIPO_EMITENTE), 'nulo')"
                                  " || '|' || NVL(RNTRC, 'nulo') || '|' || NVL(SERIE_TRANSPORTE, 'nulo')"
                                  " FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("0|0|nulo|nulo|nulo"))
      << "TIPO_EMITENTE 0 stored as NULL";
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraDocumentos, EmitterTypeTwoLocksTheCarrierTypeAtNotSelected) {
  serie(101, 1, nullptr, "5");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_TRUE(f.dbTpTrnsp->isEnabled());
    aba(f.PageControl1, f.tsManifesto);
    // The lock is applied by the close-up handler, so the test calls it after setting the key, as
    // closing the list would.
    f.cbxTipoEmitente->setKeyValue(2);
    f.cbxTipoEmitente->OnCloseUp(f.cbxTipoEmitente);
    // The seeded 'TAC' is overwritten, not just disabled.
    EXPECT_EQ(campo(f, "TIPO_TRANSPORTADOR"), QStringLiteral("NS"));
    EXPECT_FALSE(f.dbTpTrnsp->isEnabled());
    // On the way back to type 1 only the unlocking is checked, not which carrier type the record
    // then holds.
    f.cbxTipoEmitente->setKeyValue(1);
    f.cbxTipoEmitente->OnCloseUp(f.cbxTipoEmitente);
    EXPECT_TRUE(f.dbTpTrnsp->isEnabled());
    // A category that is not for manifests is refused.
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, MANIFESTO_ELETRONICO) VALUES (4, 'Troca', 0)");
    // Category 4 does exist, so the refusal comes from its manifest flag 0, although the message
    // also speaks of categories that are not registered.
    f.QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(4);
    msgs.expectMessage(u("Categoria inválida ou não cadastrada."));
    // The handler shows the message and then aborts, which keeps the user in the field; the
    // description has by then fallen back to "<Nenhuma>".
    EXPECT_THROW(f.edtCategoriaPedido->OnExit(f.edtCategoriaPedido), zorda::ui::EAbort);
    EXPECT_EQ(campo(f, "DESCRICAO_CATEGORIA_PEDIDO"), QStringLiteral("<Nenhuma>"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Both views work on the same rows. Deleting in one view removes the row only if the other view's
// series is NULL; otherwise it just empties its own column, so that one tab cannot destroy the
// other's setting.
TEST_F(PapelTransportadoraDocumentos, SeriesRowsAreDeletedOnlyWhenTheOtherViewHasNoSeries) {
  serie(101, 1, "1", "5");    // both kinds: either view only clears its own
  serie(102, 2, "2", nullptr);  // CT-e only
  serie(103, 3, nullptr, "7");  // MDF-e only
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    aba(f.PageControl1, f.tsConhecimento);
    aba(f.PageControlCteGeral, f.tsConfigEmpresa);
    ASSERT_EQ(f.qryTransportadora_Serie.recordCount(), 3);
    // CT-e view: company 2 goes; company 1 keeps its row with its MDF-e series.
    ASSERT_TRUE(f.qryTransportadora_Serie.locate(QStringLiteral("CODIGO_EMPRESA"), 2));
    msgs.expectMessage(u("Deseja excluir a Série?"), zorda::ui::mrYes);
    // Company 2 has no MDF-e series, so the confirmation is the only message and the row is
    // removed.
    f.btnExcluirconfempresa->Click();
    ASSERT_TRUE(f.qryTransportadora_Serie.locate(QStringLiteral("CODIGO_EMPRESA"), 1));
    msgs.expectMessage(u("Deseja excluir a Série?"), zorda::ui::mrYes);
    // Two messages in a fixed order: the confirmation first, then the notice that the series is
    // only emptied because MDF-e series 5 exists.
    msgs.expectMessage(u("Atenção as Séries da empresa 1 serão apenas modificadas para vazia, e não poderão ser excluídas,pois existe "
                         "série MDFe configurada para esta mesma empresa na aba \"Manifesto de Documentos Fiscais\""));
    f.btnExcluirconfempresa->Click();
    // Each entry reads company:CT-e:MDF-e, with '-' for NULL. The start 1:1:5, 2:2:-, 3:-:7 has
    // lost company 2 and the CT-e series of company 1.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_EMPRESA || ':' || NVL(SERIE_TRANSPORTE, '-') || ':' || NVL(SERIE_MDFE, '-'), ',')"
                                    " WITHIN GROUP (ORDER BY CODIGO_EMPRESA) FROM ZORDA_VEN.TRANSPORTADORA_CTE")),
              QStringLiteral("1:-:5,3:-:7"));
    // MDF-e view: company 3 has no CT-e series and goes.
    f.qryTransportadora_Serie.close();
    // Company 2 comes back with both series, written straight to the table. The MDF-e view finds
    // it below only because it reads the rows again after this insert.
    serie(104, 2, "2", "8");
    aba(f.PageControl1, f.tsManifesto);
    ASSERT_TRUE(f.Q_SerieEmpresa.locate(QStringLiteral("CODIGO_EMPRESA"), 3));
    msgs.expectMessage(u("Excluir o Registro?"), zorda::ui::mrYes);
    f.B_ExcluiSerieEmpresa->Click();
    ASSERT_TRUE(f.Q_SerieEmpresa.locate(QStringLiteral("CODIGO_EMPRESA"), 2));
    msgs.expectMessage(u("Excluir o Registro?"), zorda::ui::mrYes);
    msgs.expectMessage(u("Atenção a Série MDFe da empresa 2 será apenas modificada para vazia, e não poderá ser excluída pois existe "
                         "série configurada para esta mesma empresa na aba \"Conhecimento de Transporte\""));
    // The mirror case: company 2 still has CT-e series 2, so its MDF-e series 8 is emptied and the
    // row stays.
    f.B_ExcluiSerieEmpresa->Click();
    // From 1:-:5, 2:2:8, 3:-:7 the first delete took company 3 and the second turned 2:2:8 into
    // 2:2:-.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_EMPRESA || ':' || NVL(SERIE_TRANSPORTE, '-') || ':' || NVL(SERIE_MDFE, '-'), ',')"
                                    " WITHIN GROUP (ORDER BY CODIGO_EMPRESA) FROM ZORDA_VEN.TRANSPORTADORA_CTE")),
              QStringLiteral("1:-:5,2:2:-"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Neither grid has a save button here: moving the focus away posts the pending row, and the other
// view's dataset must show the new value without the test reopening it.
TEST_F(PapelTransportadoraDocumentos, LeavingEitherSeriesGridWritesItsChangesAndRefreshesTheOtherView) {
  serie(101, 1, "1", "5");
  serie(102, 2, "2", nullptr);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    // Reads the table, not the datasets, so it shows what has really been written at that moment.
    const auto series = [&] {
      return scalar(QStringLiteral("SELECT LISTAGG(CODIGO_EMPRESA || ':' || NVL(SERIE_TRANSPORTE, '-') || ':' || NVL(SERIE_MDFE, '-'), ',')"
                                   " WITHIN GROUP (ORDER BY CODIGO_EMPRESA) FROM ZORDA_VEN.TRANSPORTADORA_CTE"));
    };
    // The series typed into the MDF-e grid is written when the grid is left; the CT-e view shows it.
    f.activateWindow();
    // hasFocus() is true only in the active window, so the checks on focus would fail if the form
    // had not been activated first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    aba(f.PageControl1, f.tsManifesto);
    ASSERT_TRUE(f.Q_SerieEmpresa.locate(QStringLiteral("CODIGO_EMPRESA"), 2));
    f.cxGridSerieEmpresa->setFocus();
    ASSERT_TRUE(f.cxGridSerieEmpresa->hasFocus());
    f.Q_SerieEmpresa.edit();
    f.Q_SerieEmpresa.fieldByName(QStringLiteral("SERIE_MDFE")).setValue(QStringLiteral("9"));
    // The 9 is still pending in the dataset and the table is unchanged, which shows that the write
    // comes from the focus change that follows.
    EXPECT_EQ(series(), QStringLiteral("1:1:5,2:2:-"));
    f.edtRntrcManifesto->setFocus();
    EXPECT_EQ(f.Q_SerieEmpresa.state(), zorda::data::DataSetState::Browse);
    EXPECT_EQ(series(), QStringLiteral("1:1:5,2:2:9"));
    // The CT-e view's own dataset already carries the 9, so leaving the MDF-e grid refreshed it
    // too.
    ASSERT_TRUE(f.qryTransportadora_Serie.locate(QStringLiteral("CODIGO_EMPRESA"), 2));
    EXPECT_EQ(f.qryTransportadora_Serie.fieldByName(QStringLiteral("SERIE_MDFE")).asString(), QStringLiteral("9"));
    // A pending change of the CT-e grid's row is written when that grid is left; the MDF-e view shows it.
    aba(f.PageControl1, f.tsConhecimento);
    aba(f.PageControlCteGeral, f.tsConfigEmpresa);
    ASSERT_TRUE(f.qryTransportadora_Serie.locate(QStringLiteral("CODIGO_EMPRESA"), 1));
    f.cxgConfigEmpresa->setFocus();
    ASSERT_TRUE(f.cxgConfigEmpresa->hasFocus());
    f.qryTransportadora_Serie.edit();
    f.qryTransportadora_Serie.fieldByName(QStringLiteral("SERIE_TRANSPORTE")).setValue(QStringLiteral("4"));
    // Only takes the focus away from the grid; the button is not clicked, so no dialog opens.
    // Company 1 then goes from 1:1:5 to 1:4:5.
    f.btnIncluirconfempresa->setFocus();
    EXPECT_EQ(f.qryTransportadora_Serie.state(), zorda::data::DataSetState::Browse);
    EXPECT_EQ(series(), QStringLiteral("1:4:5,2:2:9"));
    ASSERT_TRUE(f.Q_SerieEmpresa.locate(QStringLiteral("CODIGO_EMPRESA"), 1));
    EXPECT_EQ(f.Q_SerieEmpresa.fieldByName(QStringLiteral("SERIE_TRANSPORTE")).asString(), QStringLiteral("4"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraDocumentos, TheSeriesDialogAddsACompanyAndTheOutOfStateSeriesIsRequired) {
  // Changed before the form opens, so that it loads with the out-of-state switch on; the dialog
  // enables its field and demands a value because of it.
  exec("UPDATE ZORDA_VEN.TRANSPORTADORA SET UTILIZA_SERIE_TRAN_FORA_ESTADO = 1, SERIE_TRANSPORTE_FORA_ESTADO = '9'");
  serie(101, 1, nullptr, "5");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    aba(f.PageControl1, f.tsConhecimento);
    aba(f.PageControlCteGeral, f.tsConfigEmpresa);
    // Registered inside the outer form's lambda, because this dialog opens on top of it. The
    // lambda fills f.qryTransportadora_Serie, the very dataset the dialog saves.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora_Serie"), [&](TForm& d) {
      auto& s = static_cast<TF_Entidade2_Transportadora_Serie&>(d);
      EXPECT_EQ(d.Caption(), u("Detalhes Configuração por Empresa"));
      EXPECT_TRUE(s.edtSerieForaEstado->isEnabled());
      auto& q = f.qryTransportadora_Serie;
      q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(2);
      // Setting the field does not fill in the company's name; the exit handler looks it up, so it
      // is called as if the user had left the field.
      s.edtEmpresa->OnExit(s.edtEmpresa);
      EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString(), QStringLiteral("Empresa 2"));
      q.fieldByName(QStringLiteral("SERIE_TRANSPORTE")).setValue(QStringLiteral("3"));
      msgs.expectMessage(u("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\"!"));
      // The refused save aborts but leaves the dialog and its new row open, so the same row can be
      // completed and saved a few lines below.
      EXPECT_THROW(s.B_Grava->Click(), zorda::ui::EAbort);
      q.fieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).setValue(QStringLiteral("4"));
      s.B_Grava->Click();
    });
    f.btnIncluirconfempresa->Click();
    // Joins both series into one text: the 3 for the normal series and the 4 for out of state give
    // "34".
    EXPECT_EQ(scalar(QStringLiteral("SELECT SERIE_TRANSPORTE || SERIE_TRANSPORTE_FORA_ESTADO FROM ZORDA_VEN.TRANSPORTADORA_CTE"
                                    " WHERE CODIGO_EMPRESA = 2")),
              QStringLiteral("34"));
    // Being committed already, the row survives the No given to the form's own save question next.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_CTE WHERE CODIGO_EMPRESA = 2")), QStringLiteral("1"))
        << "the dialog commits the open transaction";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraDocumentos, WithoutThePermissionNoPolicyIsTouched) {
  permissao(0);
  serie(101, 1, nullptr, "5");
  // A stored policy gives the change and delete buttons a row to work on, so their refusal comes
  // from the permission and not from an empty list.
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA_SEGURO (ID_TRANSPORTADORA_SEGURO, SEQUENCIAL_TRANSPORTADORA, ID_SEGURADORA, NOME_SEGURADORA,"
       " NUMERO_APOLICE, DATA_CONTRATO, DATA_VALIDADE) VALUES (1, 8700, 5, 'Seguradora Cerrado', 'AP-1', DATE '2026-01-01', DATE '2026-12-31')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    aba(f.PageControl1, f.tsConhecimento);
    aba(f.PageControlCte, f.tsSeguro);
    // A click uses up one expected message, so it is registered again on each pass. The EAbort
    // stops the click before a dialog opens.
    for (TSpeedButton* b : {f.btnIncluirSeguro, f.btnAlteraSeguro, f.btnExcluiSeguro}) {
      msgs.expectMessage(u("Atenção! Usuário sem permissão para editar dados do seguro!"));
      EXPECT_THROW(b->Click(), zorda::ui::EAbort) << b->objectName().toStdString();
    }
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  // Still the one seeded policy: nothing was added and nothing deleted.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_SEGURO")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraDocumentos, PoliciesAreCheckedForDatesAndOverlap) {
  permissao(1);
  serie(101, 1, nullptr, "5");
  ScriptedMessages msgs;
  abre(8700);
  // Taken once so that all offsets start from the same day. The dialog's defaults are compared
  // with it, so this machine and the database must agree on the date.
  const QDate hoje = QDate::currentDate();
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    aba(f.PageControl1, f.tsConhecimento);
    aba(f.PageControlCte, f.tsSeguro);
    auto& q = f.qryTransportadora_Seguro;
    // Writes into the form's policy dataset, which the dialog also edits; the same helper
    // therefore serves all three dialogs below.
    const auto valor = [&](const char* c, const QVariant& v) { q.fieldByName(QLatin1String(c)).setValue(v); };
    // A first policy: dates start at the server's date; a validity before the contract is refused.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora_Seguro"), [&](TForm& d) {
      auto& s = static_cast<TF_Entidade2_Transportadora_Seguro&>(d);
      EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_CONTRATO")).value().toDate(), hoje);
      EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VALIDADE")).value().toDate(), hoje);
      msgs.expectMessage(u("ATENÇÃO! É necessário informar a Seguradora, por favor verifique."));
      EXPECT_THROW(s.B_Grava->Click(), zorda::ui::EAbort);
      valor("ID_SEGURADORA", 5);
      s.edtSeguradora->OnExit(s.edtSeguradora);
      EXPECT_EQ(q.fieldByName(QStringLiteral("NOME_SEGURADORA")).asString(), QStringLiteral("Seguradora Cerrado"));
      valor("NUMERO_APOLICE", QStringLiteral("AP-1"));
      // The contract date is still today, so yesterday as validity is just one day too early.
      valor("DATA_VALIDADE", hoje.addDays(-1));
      msgs.expectMessage(u("ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor verifique."));
      EXPECT_THROW(s.B_Grava->Click(), zorda::ui::EAbort);
      valor("DATA_VALIDADE", hoje.addDays(100));
      s.B_Grava->Click();
    });
    f.btnIncluirSeguro->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_SEGURO")), 1);
    // The test never sets this column; the save stamps the connected database user.
    EXPECT_EQ(scalar(QStringLiteral("SELECT USUARIO_CRIACAO FROM ZORDA_VEN.TRANSPORTADORA_SEGURO")),
              scalar(QStringLiteral("SELECT USER FROM DUAL")));
    // A second policy of the same insurer not valid beyond the first: refused; later: accepted.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora_Seguro"), [&](TForm& d) {
      auto& s = static_cast<TF_Entidade2_Transportadora_Seguro&>(d);
      valor("ID_SEGURADORA", 5);
      valor("NUMERO_APOLICE", QStringLiteral("AP-2"));
      valor("DATA_VALIDADE", hoje.addDays(100));
      msgs.expectMessage(u("Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! "));
      EXPECT_THROW(s.B_Grava->Click(), zorda::ui::EAbort);
      valor("DATA_VALIDADE", hoje.addDays(200));
      s.B_Grava->Click();
    });
    f.btnIncluirSeguro->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_SEGURO")), 2);
    // Shortening the latest policy: the policy finds its own stored validity and is refused;
    // extending it is accepted.
    ASSERT_TRUE(q.locate(QStringLiteral("NUMERO_APOLICE"), QStringLiteral("AP-2")));
    // 150 days would already be later than AP-1's 100, so the refusal can only come from AP-2's
    // own stored 200. 250 is later than both.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora_Seguro"), [&](TForm& d) {
      auto& s = static_cast<TF_Entidade2_Transportadora_Seguro&>(d);
      valor("DATA_VALIDADE", hoje.addDays(150));
      msgs.expectMessage(u("Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! "));
      EXPECT_THROW(s.B_Grava->Click(), zorda::ui::EAbort);
      valor("DATA_VALIDADE", hoje.addDays(250));
      s.B_Grava->Click();
    });
    f.btnAlteraSeguro->Click();
    // The two masks name the same format: Oracle takes 'mm' as the month, while in Qt that would
    // be minutes, hence the capital MM.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TO_CHAR(DATA_VALIDADE, 'yyyy-mm-dd') FROM ZORDA_VEN.TRANSPORTADORA_SEGURO"
                                    " WHERE NUMERO_APOLICE = 'AP-2'")),
              hoje.addDays(250).toString(QStringLiteral("yyyy-MM-dd")));
    // Deleting asks first.
    msgs.expectMessage(u("Deseja excluir o Seguro?"), zorda::ui::mrYes);
    // The answer Yes removes the current policy, taking the count from 2 to 1.
    f.btnExcluiSeguro->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_SEGURO")), 1);
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraDocumentos, ACndIsValidThirtyDaysAheadAndNeedsItsNumbers) {
  serie(101, 1, nullptr, "5");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    aba(f.PageControl1, f.tsConhecimento);
    aba(f.PageControlCte, f.tsCnd);
    auto& q = f.qryCND;
    // Work of the master's open transaction from before the dialog: a refused save keeps it.
    ASSERT_TRUE(dm->Database1.inTransaction());
    exec("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " VALUES (901, 8700, 'FA', 'fretes@transgoias.com.br')");
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora_CND"), [&](TForm& d) {
      auto& c = static_cast<TF_Entidade2_Transportadora_CND&>(d);
      EXPECT_EQ(d.Caption(), u("Certidão de Negatividade de Débitos"));
      // The dialog proposes this date itself; the test sets only the number and the protocol.
      EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VALIDADE")).value().toDate(), QDate::currentDate().addDays(30));
      msgs.expectMessage(u("ATENÇÃO! É necessário informar o Número da CND, por favor verifique."));
      EXPECT_THROW(c.B_Grava->Click(), zorda::ui::EAbort);
      // If the refused save rolled back the whole transaction, row 901 would be gone and the count
      // 0.
      EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE_EMAIL = 901")), 1);
      q.fieldByName(QStringLiteral("NUMERO")).setValue(QStringLiteral("CND-77"));
      // The two numbers are checked one after the other: with NUMERO filled, the next save stops
      // at PROTOCOLO.
      msgs.expectMessage(u("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."));
      EXPECT_THROW(c.B_Grava->Click(), zorda::ui::EAbort);
      q.fieldByName(QStringLiteral("PROTOCOLO")).setValue(QStringLiteral("P-1"));
      c.B_Grava->Click();
    });
    f.btnIncluirCND->Click();
    // The 8700 was not typed in by the test: the form ties the new CND to its carrier.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO || '|' || PROTOCOLO || '|' || SEQUENCIAL_TRANSPORTADORA FROM ZORDA_VEN.TRANSPORTADORA_CND")),
              QStringLiteral("CND-77|P-1|8700"));
    // Answering No must leave the certificate in place, so the count stays 1.
    msgs.expectMessage(u("Deseja excluir o CND?"), zorda::ui::mrNo);
    f.btnExcluiCND->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_CND")), 1);
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  // The forms are widgets and need the QApplication before the first test creates one.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
