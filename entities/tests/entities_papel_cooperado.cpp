// The cooperative member's role form: its defaults by the entity's type, the payment form's bank
// data, the leaf-account check on save, the header read from the master when the entity list is not
// open, and the save inside the master's transaction.

#include "entities/cooperativemember/U_Entidade2_Cooperado.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>

namespace {

// Decodes a literal as UTF-8. Texts with accents such as "contábil" need it, because QLatin1String
// would turn the two bytes of "á" into two wrong characters.
QString u(const char* s) { return QString::fromUtf8(s); }

class PapelCooperado : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    // The search form is held in a global pointer, so this fixture creates it for each test and
    // TearDown frees and clears it.
    zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    // The "F" here is what the form later copies to TIPO_PESSOA, and the extra RG_INSCRICAO
    // assignment supplies the text expected in txtInscricao.
    entidade(8610, "Sitio Boa Vista", "F", "529.982.247-25", {QStringLiteral("RG_INSCRICAO='10.987.654-3'")});
    entidade(8611, "Agropecuaria Rio Claro Ltda", "J", "11.444.777/0001-61");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil')");
    // Account 50 (number 2100) becomes the parent of account 51 (number 2101), which makes 2100
    // synthetic and 2101 a leaf. The form takes the number, while the role row stores the code.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA) VALUES (50, 'Cooperados', 2100)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_CONTA_SUPERIOR)"
         " VALUES (51, 'Cooperado Sitio', 2101, 50)");
    direito(9, 1);
  }
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal2->Free();
    zorda::framework::F_PesquisaGlobal2 = nullptr;
    EntidadeTest::TearDown();
  }
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Cooperado&)>& act) {
    editor->Radio(PapelEntidade::Cooperado)->setChecked(true);
    // The modal is scripted before the click, because the click does not return until the form has
    // closed. That also keeps the reference to act valid while the form runs.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cooperado"),
                     [&](TForm& f) { act(static_cast<TF_Entidade2_Cooperado&>(f)); });
    editor->bbEditTipoEntidade->click();
    // The form's global pointer must be empty again, so that a second call in the same test starts
    // from a new form.
    EXPECT_EQ(F_Entidade2_Cooperado.get(), nullptr);
  }
  // Gives a column of the form's current row as text. Where null matters the test asks isNull on
  // the field instead.
  static QString texto(TF_Entidade2_Cooperado& f, const char* c) {
    return f.QryCooperado.fieldByName(QLatin1String(c)).asString();
  }
};

}  // namespace

// The steps build on one another: the first opening creates and saves the row, and the second
// edits that stored row.
TEST_F(PapelCooperado, DefaultsBankDataAccountCheckAndSave) {
  ScriptedMessages msgs;
  abre(8610);
  detalhe(msgs, [&](TF_Entidade2_Cooperado& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Detalhes Cooperado"));
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_EQ(f.QryCooperado.state(), zorda::data::DataSetState::Browse) << "an empty row waits for the first value";
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_EQ(f.txtCpf->text(), QStringLiteral("529.982.247-25")) << "from the master: no entity list is open";
    EXPECT_EQ(f.txtInscricao->text(), QStringLiteral("10.987.654-3"));
    EXPECT_FALSE(f.edtBanco->isVisible()) << "paid by cheque at first";
    // The first value starts the row with its defaults.
    f.rgFormaPagamento->chooseItem(0);
    EXPECT_EQ(f.QryCooperado.state(), zorda::data::DataSetState::Insert);
    EXPECT_TRUE(f.B_Grava->isEnabled());
    EXPECT_EQ(texto(f, "TIPO_PESSOA"), QStringLiteral("F"));
    EXPECT_EQ(texto(f, "TIPO_CARRETO"), QStringLiteral("C"));
    EXPECT_EQ(texto(f, "CODIGO_COOPERADO"), QStringLiteral("8610"));
    EXPECT_EQ(texto(f, "FORNECEDOR_NAO_COOPERADO"), QStringLiteral("0"));
    EXPECT_EQ(texto(f, "FORMA_PAGAMENTO"), QStringLiteral("B")) << "the click wins over the new row's default";
    EXPECT_TRUE(f.edtBanco->isVisible());
    // Writing the field does not leave the edit box, so its exit handler is run by hand on the
    // next line. That handler looks up NOME_BANCO from code 1.
    f.QryCooperado.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(1);
    f.edtBanco->OnExit(f.edtBanco);
    EXPECT_EQ(texto(f, "NOME_BANCO"), QStringLiteral("Banco do Brasil"));
    f.QryCooperado.fieldByName(QStringLiteral("AGENCIA")).setValue(QStringLiteral("1234"));
    f.QryCooperado.fieldByName(QStringLiteral("CONTA_CORRENTE")).setValue(QStringLiteral("5678-9"));
    // "Cheque" hides and clears the bank data; back to a deposit shows it empty.
    f.rgFormaPagamento->chooseItem(1);
    // Hiding the box is not enough: the three columns must be null too, or a cheque row would be
    // saved with the old bank data.
    EXPECT_FALSE(f.edtBanco->isVisible());
    EXPECT_TRUE(f.QryCooperado.fieldByName(QStringLiteral("CODIGO_BANCO")).isNull());
    EXPECT_TRUE(f.QryCooperado.fieldByName(QStringLiteral("AGENCIA")).isNull());
    EXPECT_TRUE(f.QryCooperado.fieldByName(QStringLiteral("CONTA_CORRENTE")).isNull());
    f.rgFormaPagamento->chooseItem(0);
    EXPECT_TRUE(f.edtBanco->isVisible());
    EXPECT_EQ(f.edtBanco->text(), QString());
    f.QryCooperado.fieldByName(QStringLiteral("VALOR_COTA_CAPITAL_SOCIAL")).setValue(1234567.5);
    // The field holds a plain number and the box shows it with Brazilian separators, so 1234567.5
    // reads 1.234.567,50.
    EXPECT_EQ(f.edtCotaCapital->text(), QStringLiteral("1.234.567,50"));
    // The change to cheque cleared the bank, so it is given again for the save below, which
    // expects "B|1".
    f.QryCooperado.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(1);
    // A synthetic account is refused and the form stays in edit.
    f.QryCooperado.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(2100);
    msgs.expectMessage(TMsgDlgType::mtError, u("A conta contábil não é do último nível !"));
    // The refusal leaves Click as an EAbort exception, which must be caught here for the rest of
    // the lambda to run.
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    EXPECT_TRUE(f.isModalRunning());
    EXPECT_EQ(f.QryCooperado.state(), zorda::data::DataSetState::Insert);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_COOP.COOPERADO")), 0);
    // An unknown number saves without an account.
    f.QryCooperado.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(9999);
    // No account has number 9999. The save goes through with CODIGO_CONTA_CONTABIL null, seen
    // below as "-".
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    // The form has already accepted the save, yet a committed read finds no row. The row appears
    // to such a read after detalhe returns, once the master has finished its own transaction.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_COOP.COOPERADO")), QStringLiteral("0"))
        << "nothing committed by the role form";
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT FORMA_PAGAMENTO || '|' || CODIGO_BANCO || '|' || NVL(TO_CHAR(CODIGO_CONTA_CONTABIL), '-')"
                                     " FROM ZORDA_COOP.COOPERADO WHERE ID_ENTIDADE = 8610")),
            QStringLiteral("B|1|-"));
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8610")),
            QStringLiteral("309"));
  // A leaf account is taken by its number.
  detalhe(msgs, [&](TF_Entidade2_Cooperado& f) {
    // The row exists now, so the test puts it in edit itself instead of relying on a first value
    // to insert it. Number 2101 is then stored as code 51.
    f.QryCooperado.edit();
    f.QryCooperado.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(2101);
    f.B_Grava->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZORDA_COOP.COOPERADO WHERE ID_ENTIDADE = 8610")),
            QStringLiteral("51"));
  // The second save must find the link written by the first one and not add another.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8610")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelCooperado, ALegalPersonIsTypeJ) {
  ScriptedMessages msgs;
  abre(8611);
  detalhe(msgs, [&](TF_Entidade2_Cooperado& f) {
    // The choice of payment form serves just to start the row, which then takes "J" from entity
    // 8611.
    f.rgFormaPagamento->chooseItem(2);
    EXPECT_EQ(texto(f, "TIPO_PESSOA"), QStringLiteral("J"));
    // The row is still pending, so leaving asks whether to save. Answering no must drop it, as the
    // count of zero shows.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_COOP.COOPERADO")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

// The tests create widgets, which need a living QApplication, so the program has its own main. The
// object is built before the tests run and outlives them.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
