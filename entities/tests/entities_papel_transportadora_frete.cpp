// The carrier's freight tabs: the freight-bill switch and its two refusals, the apportionment grid
// (100 / 0 to start, shares within 100 %, unknown species stopping at their columns, leaving the
// second species writing the row), the sales-freight grid dropping a row without company, adding on
// a new carrier saving it first, and the monitoring fee and e-mail switches clearing their columns.

#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>

namespace {

// Decodes a literal as UTF-8. Accented text has to come through here: QLatin1String would turn the
// two bytes of "é" into two characters and no comparison would match.
QString u(const char* s) { return QString::fromUtf8(s); }

class PapelTransportadoraFrete : public EntidadeTest {
 protected:
  // The base SetUp runs before the form is created and the rows are inserted; TearDown mirrors
  // this by running the base last.
  void SetUp() override {
    EntidadeTest::SetUp();
    // The search form is held in a global pointer, so each test makes its own and TearDown frees
    // it and sets the pointer back to null.
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorífico Rio Verde', '02.345.678/0001-31')");
    // Of these two carriers, 8700 gets a TRANSPORTADORA row below and 8705 does not, so 8705 is
    // the one whose detail form starts on a row still to be inserted.
    entidade(8700, "Transportes Goiás Ltda", "J", "33.444.555/0001-81");
    entidade(8705, "Transportes Novos Ltda", "J", "44.555.666/0001-81");
    for (int c : {3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
    // Both species generate titles and differ in OPERACAO. Method 8 below points to species 2, the
    // credit one, and so is refused on its operation alone; method 7 points to species 1 and
    // passes. No method 9 exists, which the sales-freight test relies on.
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO, GERAR_TITULO) VALUES (1, 'Frete', 'D', 1)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO, GERAR_TITULO) VALUES (2, 'Bônus', 'C', 1)");
    exec("INSERT INTO ZORDA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO, SEQUENCIAL_ESPECIE_COMISSAO) VALUES (7, 'Por peso', 1)");
    exec("INSERT INTO ZORDA_VEN.CALCULO_FRETE (ID_CALCULO_FRETE, DESCRICAO, SEQUENCIAL_ESPECIE_COMISSAO) VALUES (8, 'Bonificado', 2)");
    // The grid takes CODIGO_ESPECIE ('CF', 'DUP') while the apportionment row stores the
    // sequential, here 30 and 31.
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (30, 'CF', 'Carta Frete')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (31, 'DUP', 'Duplicata')");
    // The fee, both type flags and the automatic text start filled in, so that the last test can
    // see them being cleared.
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE,"
         " DESCONTAR_TAXA_MONITORAMENTO, TAXA_MONITORAMENTO, TIPO_COMESTIVEL, TIPO_NAO_COMESTIVEL, ENVIAR_EMAIL_TRANSPORTADORA, ID_AUTO_TEXTO)"
         " VALUES (8700, 8700, 'Transportes Goiás Ltda', 0, 1, 12.5, 1, 1, 1, 44)");
    vincula(8700, 4);
  }
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal5->Free();
    zorda::framework::F_PesquisaGlobal5 = nullptr;
    EntidadeTest::TearDown();
  }
  // Opens the carrier detail form and runs act on it while it is shown. The modal is announced
  // before the click, because the click does not return until the form has closed. For the same
  // reason act has to end by closing the form, with B_Grava or B_Sair.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Transportadora&)>& act) {
    editor->Radio(PapelEntidade::Transportadora)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora"), [&](TForm& f) { act(static_cast<TF_Entidade2_Transportadora&>(f)); });
    editor->bbEditTipoEntidade->click();
  }
  // Reads the dataset's value, not the widget's. A null column comes back as an empty string.
  static QString campo(TF_Entidade2_Transportadora& f, const char* c) { return f.QryTransportadora.fieldByName(QLatin1String(c)).asString(); }
};

}  // namespace

// Three clicks on the same switch: without a method, with credit method 8 and with debit method 7.
// The last one is accepted.
TEST_F(PapelTransportadoraFrete, TheFreightBillSwitchNeedsADebitMethodThatMakesTitles) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_FALSE(f.DBEdit3->isEnabled()) << "GERA_CTRC 0";
    // Each message is queued before the action that raises it. A refusal has to undo both sides,
    // the column and the visible tick, which is why both are checked after the click.
    msgs.expectMessage(u("Defina um método de cálculo!"));
    f.DBCheckBox1->click();
    EXPECT_EQ(campo(f, "GERA_CTRC"), QStringLiteral("0"));
    EXPECT_FALSE(f.DBCheckBox1->Checked());
    // Method 8 leads to species 2, whose GERAR_TITULO is 1 but whose operation is 'C', so the
    // switch passes the "no method" check and stops at the second one.
    f.QryTransportadora.fieldByName(QStringLiteral("ID_CALCULO_FRETE_COMPRA")).setValue(8);
    msgs.expectMessage(u("O método de cálculo tem que estar configurado para espécie de comissão de operação \"Débito\" e \"Gerar Título\"!"));
    f.DBCheckBox1->click();
    EXPECT_EQ(campo(f, "GERA_CTRC"), QStringLiteral("0"));
    f.QryTransportadora.fieldByName(QStringLiteral("ID_CALCULO_FRETE_COMPRA")).setValue(7);
    // Setting the field from code does not leave the edit, so its OnExit is called by hand to look
    // up the description.
    f.DBEdit2->OnExit(f.DBEdit2);
    EXPECT_EQ(campo(f, "DESCRICAO_CALCULO_FRETE_COMPRA"), QStringLiteral("Por peso"));
    f.DBCheckBox1->click();
    EXPECT_EQ(campo(f, "GERA_CTRC"), QStringLiteral("1"));
    for (TDBEdit* e : {f.DBEdit3, f.DBEdit4, f.DBEdit5, f.DBEdit6, f.DBEdit7}) EXPECT_TRUE(e->isEnabled());
    EXPECT_TRUE(f.b_natureza_fe->isEnabled());
    f.B_Grava->Click();
  });
  // Read from the table after the form has closed. Oracle joins a null as empty text, so a switch
  // saved without its method would show as "1|".
  EXPECT_EQ(scalar(QStringLiteral("SELECT GERA_CTRC || '|' || ID_CALCULO_FRETE_COMPRA FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("1|7"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraFrete, TheApportionmentIsCheckedAndWrittenAtOnce) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    auto& r = f.Q_Rateio_Frete_Compra;
    // Writes into the row being edited. A refused post leaves that row open, so the next call
    // corrects the same row instead of starting another.
    const auto valor = [&](const char* c, const QVariant& v) { r.fieldByName(QLatin1String(c)).setValue(v); };
    f.b_adiciona_rateio->Click();
    EXPECT_EQ(r.fieldByName(QStringLiteral("PERCENTUAL1")).asInteger(), 100);
    EXPECT_EQ(r.fieldByName(QStringLiteral("PERCENTUAL2")).asInteger(), 0);
    // 60 + 50 = 110 is over the limit. Changing the second share to 40 gives exactly 100, which is
    // accepted, and the post moves on to the company check.
    valor("PERCENTUAL1", 60);
    valor("PERCENTUAL2", 50);
    msgs.expectMessage(u("Atenção! O percentual não pode ultrapassar 100%"));
    EXPECT_THROW(r.post(), zorda::ui::EAbort);
    valor("PERCENTUAL2", 40);
    msgs.expectMessage(u("É necessário informar a empresa !"));
    EXPECT_THROW(r.post(), zorda::ui::EAbort);
    // A refusal moves the grid to the column at fault: 0 for the company, 2 for the first species
    // and 4 for the second.
    EXPECT_EQ(f.DBGrid1->SelectedIndex(), 0);
    valor("CODIGO_EMPRESA", 1);
    valor("CODIGO_ESPECIE1", QStringLiteral("XX"));
    msgs.expectMessage(u("Espécie não encontrada !"));
    EXPECT_THROW(r.post(), zorda::ui::EAbort);
    EXPECT_EQ(f.DBGrid1->SelectedIndex(), 2);
    valor("CODIGO_ESPECIE1", QStringLiteral("CF"));
    valor("CODIGO_ESPECIE2", QStringLiteral("YY"));
    msgs.expectMessage(u("Espécie não encontrada !"));
    EXPECT_THROW(r.post(), zorda::ui::EAbort);
    EXPECT_EQ(f.DBGrid1->SelectedIndex(), 4);
    // Four refused posts so far, and none of them has left a row behind.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA")), 0);
    valor("CODIGO_ESPECIE2", QStringLiteral("DUP"));
    f.DBGrid1ColExit(4);  // leaving the second species column posts the row
    EXPECT_EQ(r.state(), zorda::data::DataSetState::Browse);
    // The codes CF and DUP have been stored as 30 and 31, and the row carries the carrier's key
    // 8700 although the test did not set it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || PERCENTUAL1 || '|' || ESPECIE1 || '|' || PERCENTUAL2 || '|' || ESPECIE2"
                                    " || '|' || SEQUENCIAL_TRANSPORTADORA FROM ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA")),
              QStringLiteral("1|60|30|40|31|8700"));
    f.b_exclui_rateio->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA")), 0) << "deleted without a question";
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The user moving the grid's column out of the second species: a refused post keeps the row and
// shows its message (nothing escapes the grid); an accepted one writes the row.
TEST_F(PapelTransportadoraFrete, MovingOutOfTheSecondSpeciesColumnPostsTheRowOrShowsWhyNot) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    auto& r = f.Q_Rateio_Frete_Compra;
    // The row is filled completely except for an unknown second species, so that 'ZZ' is the one
    // thing the post can object to.
    f.b_adiciona_rateio->Click();
    r.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    r.fieldByName(QStringLiteral("PERCENTUAL1")).setValue(70);
    r.fieldByName(QStringLiteral("PERCENTUAL2")).setValue(30);
    r.fieldByName(QStringLiteral("CODIGO_ESPECIE1")).setValue(QStringLiteral("CF"));
    r.fieldByName(QStringLiteral("CODIGO_ESPECIE2")).setValue(QStringLiteral("ZZ"));
    // Here the grid's own column change triggers the exit, whereas the previous test calls
    // DBGrid1ColExit directly.
    f.DBGrid1->setSelectedIndex(4);
    ASSERT_EQ(f.DBGrid1->SelectedIndex(), 4);
    msgs.expectMessage(u("Espécie não encontrada !"));
    f.DBGrid1->setSelectedIndex(3);
    // Verified in the middle of the test to tie the message to this move and not to the accepted
    // one further down.
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(r.state(), zorda::data::DataSetState::Insert);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA")), 0);
    r.fieldByName(QStringLiteral("CODIGO_ESPECIE2")).setValue(QStringLiteral("DUP"));
    // Puts the selection back on column 4, wherever the refusal left it, so that the following
    // move is again an exit from the second species.
    f.DBGrid1->setSelectedIndex(4);
    f.DBGrid1->setSelectedIndex(3);
    EXPECT_EQ(r.state(), zorda::data::DataSetState::Browse);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || PERCENTUAL1 || '|' || ESPECIE1 || '|' || PERCENTUAL2 || '|' || ESPECIE2"
                                    " FROM ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA")),
              QStringLiteral("1|70|30|30|31"));
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraFrete, SalesFreightRowsWithoutCompanyAreDroppedAndANewCarrierIsSavedFirst) {
  ScriptedMessages msgs;
  abre(8705);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    // The carrier has no row yet, so edit() ends in Insert state and not in Edit.
    f.QryTransportadora.edit();
    ASSERT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Insert);
    f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(f.tsFreteVenda));
    // The sales-freight row needs the key of a stored carrier. The click therefore writes the
    // carrier and its entity link first, and leaves the carrier dataset in Edit.
    f.b_adiciona->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8705")), 1) << "saved first";
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8705")), 1);
    EXPECT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Edit);
    auto& v = f.Q_Transportadora_Frete_Venda;
    // Unlike the apportionment grid, which keeps a refused row open for correction, this post
    // discards the row: the state is Browse afterwards, and b_adiciona has to start a new one.
    EXPECT_THROW(v.post(), zorda::ui::EAbort);  // no company, no method: dropped without a word
    EXPECT_EQ(v.state(), zorda::data::DataSetState::Browse);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA")), 0);
    f.b_adiciona->Click();
    v.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    // With a company given the row is kept on refusal: 9 is not a registered method, and the same
    // row is accepted once it holds 7.
    v.fieldByName(QStringLiteral("ID_CALCULO_FRETE")).setValue(9);
    msgs.expectMessage(u("Método Calculo Informado não cadastrado!"));
    EXPECT_THROW(v.post(), zorda::ui::EAbort);
    v.fieldByName(QStringLiteral("ID_CALCULO_FRETE")).setValue(7);
    v.post();
    EXPECT_EQ(v.fieldByName(QStringLiteral("NOME_EMPRESA")).asString(), u("Frigorífico Rio Verde"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_TRANSPORTADORA || '|' || CODIGO_EMPRESA || '|' || ID_CALCULO_FRETE"
                                    " FROM ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA")),
              QStringLiteral("8705|1|7"));
    // The handlers are called directly with the column numbers, 0 for the company and 2 for the
    // method. The trailing space belongs to the hint text.
    f.DBGrid2ColEnter(0);
    EXPECT_EQ(f.lblStatusFreteVenda->text(), QStringLiteral("F3 - Pesquisa Empresa "));
    f.DBGrid2ColEnter(2);
    EXPECT_EQ(f.lblStatusFreteVenda->text(), u("F3 - Pesquisa Método Cálculo "));
    // Deleting here asks first, while b_exclui_rateio deletes at once.
    msgs.expectMessage(u("Deseja excluir o registro?"), zorda::ui::mrYes);
    f.b_exclui->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA")), 0);
    f.B_Grava->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadoraFrete, UntickingTheFeeAndTheEmailClearsTheirColumns) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_TRUE(f.EdTaxaMonitoramento->isEnabled());
    EXPECT_TRUE(f.btnAutoTextoTransp->isEnabled());
    f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(f.tsFreteVenda));
    f.CbDescontarTaxaMonitoramento->click();
    // The fee is emptied to null, while the two type flags drop from 1 to 0.
    EXPECT_EQ(campo(f, "TAXA_MONITORAMENTO"), QString());
    EXPECT_EQ(campo(f, "TIPO_COMESTIVEL"), QStringLiteral("0"));
    EXPECT_EQ(campo(f, "TIPO_NAO_COMESTIVEL"), QStringLiteral("0"));
    EXPECT_FALSE(f.EdTaxaMonitoramento->isEnabled());
    EXPECT_FALSE(f.rdgFormaDesconto->isEnabled());
    f.ckbEnviarEmailTransp->click();
    EXPECT_EQ(campo(f, "ID_AUTO_TEXTO"), QString());
    EXPECT_TRUE(f.edtAutoTextoTransp->ReadOnly());
    EXPECT_FALSE(f.btnAutoTextoTransp->isEnabled());
    f.B_Grava->Click();
  });
  // NVL spells a null as 'nulo', so the saved row shows plainly that the fee and the text were
  // emptied and not set to zero.
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESCONTAR_TAXA_MONITORAMENTO || '|' || NVL(TO_CHAR(TAXA_MONITORAMENTO), 'nulo') || '|' ||"
                                  " ENVIAR_EMAIL_TRANSPORTADORA || '|' || NVL(TO_CHAR(ID_AUTO_TEXTO), 'nulo')"
                                  " FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("0|nulo|0|nulo"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Widgets need a QApplication, so it is built before any test runs. InitGoogleTest then takes its
// own flags out of the arguments.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
