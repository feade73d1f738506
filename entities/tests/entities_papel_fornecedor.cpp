// The supplier's role form: a new supplier's defaults and its save with the role link, the checks
// before the row is posted (text, tab, focus, nothing written), the PIX key entry, the receiving
// mode's models, blocking purchases, the inactive entity, and the bank accounts' editor.

#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "entities/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "entities/tests/entitiestest.h"

#include <QApplication>
#include <QTest>

namespace {

// Needed for the accented messages and captions compared below; plain ASCII texts use
// QStringLiteral or QLatin1String.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

class PapelFornecedor : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    // Entity 8620 gets no supplier row here, so its form opens on an empty dataset and the tests
    // can follow the insert.
    entidade(8620, "Curtume Vale Verde Ltda", "J", "33.445.566/0001-86");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'FRIG')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil')");
    // The three accounts cover the cases of the account check: 2110 is a parent and so not
    // accepted, 2111 is an active leaf, and 2112 is a leaf with ATIVA 0. The parent comes first
    // because the other two refer to it.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (60, 'Fornecedores', 2110, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_CONTA_SUPERIOR)"
         " VALUES (61, 'Fornecedores nacionais', 2111, 1, 60)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_CONTA_SUPERIOR)"
         " VALUES (62, 'Fornecedores antigos', 2112, 0, 60)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_FORNECEDOR (CODIGO_CONTA_CONTABIL) VALUES (61)");
    // Type code 7 is the one added here, which lets the checks below use 8 as an unknown code.
    exec("INSERT INTO ZORDA_MAT.TIPO_FORNECEDOR (ID_TIPO_FORNECEDOR, CODIGO_TIPO_FORNECEDOR, DESCRICAO) VALUES (70, 7, 'Embalagens')");
    exec("INSERT INTO ZORDA_MAT.ORGAO_SANITARIO (CODIGO, DESCRICAO) VALUES ('SIF', 'Serviço de Inspeção Federal')");
    exec("INSERT INTO ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, RECEPCAO)"
         " VALUES (1, 'Recepção Cerrado', 1, 1)");
    exec("INSERT INTO ZORDA_VEN.LAYOUT_ETIQUETA_TERCEIROS (ID_LAYOUT_ETIQUETA_TERCEIROS, DESCRICAO, ATIVO) VALUES (1, 'Etiqueta GS1', 1)");
    direito(3, 1);
  }
  // "&Detalhe" with the supplier's radio; act runs while the form is shown.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Fornecedor&)>& act) {
    editor->Radio(PapelEntidade::Fornecedor)->setChecked(true);
    // Queued before the click, since the click runs the modal form and returns after it has
    // closed. The cast relies on the class name given to expectModal.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor"), [&](TForm& f) { act(static_cast<TF_Entidade2_Fornecedor&>(f)); });
    editor->bbEditTipoEntidade->click();
    // A closed form must leave its global pointer empty; the table-driven tests open the form
    // again for each case.
    EXPECT_EQ(F_Entidade2_Fornecedor.get(), nullptr);
  }
  // Returns the live field of the form's dataset. A value set through it reaches the row without a
  // click or an exit on the bound control, so tests that need such a handler call it themselves.
  static zorda::data::Field& campo(TF_Entidade2_Fornecedor& f, const char* c) { return f.qryFornecedor.fieldByName(QLatin1String(c)); }
  static QString texto(TF_Entidade2_Fornecedor& f, const char* c) { return campo(f, c).asString(); }
  // The user's choice of a tab (its change event runs).
  static void escolheAba(TF_Entidade2_Fornecedor& f, TTabSheet* aba) { f.PageControl1->setCurrentIndex(f.PageControl1->indexOf(aba)); }
  // The base fixture already holds one supplier, so a result of 1 means that the test has added
  // none.
  int fornecedores() { return numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.FORNECEDOR")); }
};

TEST_F(PapelFornecedor, NewSupplierTakesItsDefaultsAndSavesOneLink) {
  // Set before the form opens. Code 61 must come out as three values in the new row: the code
  // itself, number 2111 and the account's description.
  config(QStringLiteral("CONTA_CONTABIL_DEFAULT_FORNEC = 61"));
  ScriptedMessages msgs;
  abre(8620);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Fornecedor"));
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tsInformacoes);
    EXPECT_EQ(f.qryFornecedor.state(), DataSetState::Browse) << "an empty row waits for the first value";
    EXPECT_FALSE(f.B_Grava->isEnabled());
    // Company 1 was inserted with RAMO_ATIVIDADE 'FRIG', so the warehouse tab stays hidden.
    EXPECT_FALSE(f.tsArmazem->TabVisible()) << "the company is no AGRI one";
    EXPECT_EQ(f.b_bloquear->Caption(), QStringLiteral("&Bloquear Compra"));
    // Choosing the status is the first value given; it moves the dataset from Browse to Insert,
    // which fills the defaults and enables B_Grava.
    f.rdgSituacao->chooseItem(0);
    EXPECT_EQ(f.qryFornecedor.state(), DataSetState::Insert);
    EXPECT_TRUE(f.B_Grava->isEnabled());
    // Values are compared as text, whatever the column's type. The last three pairs come from the
    // configured account, not from fixed defaults.
    const std::pair<const char*, const char*> esperados[] = {
        {"TIPO_FORNECEDOR", "M"},  {"SITUACAO", "A"},          {"TIPO_CONTA", "1"},       {"BALANCO_ATUAL", "B"},
        {"BALANCO_ULTIMO", "B"},   {"BALANCO_PENULTIMO", "B"}, {"PRECO_JUSTO", "0"},      {"QUALIDADE", "0"},
        {"PONTUALIDADE", "0"},     {"ATENDIMENTO", "0"},       {"FORMA_ENVIO_COTACAO", "W"}, {"FORMA_CALCULO_DIFAL", "U"},
        {"SUJEITO_RETENCAO_IVA", "0"}, {"SUJEITO_PRAZO_FIXO_VECTO", "0"}, {"PREVIDENCIA_SOBRE_RECEITA_BRU", "0"},
        {"FORMA_LANCAMENTO", "B"}, {"LIMINAR_EXCLUIR_ICMS_BASE_PIS", "0"}, {"NATUREZA_ESTABELECIMENTO", "0"},
        {"CONTA", "2111"},         {"CODIGO_CONTA_CONTABIL", "61"}, {"DESCRICAO_CONTA", "Fornecedores nacionais"}};
    for (const auto& [c, v] : esperados)
      EXPECT_EQ(texto(f, c), QLatin1String(v)) << c;
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // The supplier takes the entity's own id as its code, 8620, and its name and document were
  // copied from the entity without being typed.
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_FORNECEDOR || '|' || RAZAO_SOCIAL || '|' || CGC || '|' || FORMA_LANCAMENTO || '|'"
                                     " || CODIGO_CONTA_CONTABIL FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8620")),
            u("8620|Curtume Vale Verde Ltda|33.445.566/0001-86|B|61"));
  // A second save of the same supplier adds no second link.
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    // The supplier is stored by now, so this opening starts from an existing row and has to ask
    // for edit mode.
    f.qryFornecedor.edit();
    campo(f, "NOME_VENDEDOR").setValue(QStringLiteral("MARCOS"));
    f.B_Grava->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME_VENDEDOR FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8620")), QStringLiteral("MARCOS"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8620")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

// The same column is "0" in the test above, which leaves this setting out, so the country code
// alone makes the difference. The check box must follow the field.
TEST_F(PapelFornecedor, CountryCode5860MakesNewSuppliersSubjectToIvaRetention) {
  config(QStringLiteral("CODIGO_PAIS_EMPRESA = 5860"));
  ScriptedMessages msgs;
  abre(8620);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    f.rdgSituacao->chooseItem(0);
    EXPECT_EQ(texto(f, "SUJEITO_RETENCAO_IVA"), QStringLiteral("1"));
    EXPECT_TRUE(f.DBCB_Sujeito_Retencao->isChecked());
    // Nothing here is meant to be stored: the pending row makes B_Sair ask, and the answer no
    // discards it.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(fornecedores(), 1) << "only the fixture's supplier";
  EXPECT_EQ(msgs.verify(), QString());
}

// One opening of the form per case, each starting from a new row. A refused save must leave the
// row pending, show its own text and lead the user to the right place.
TEST_F(PapelFornecedor, ChecksBeforePostStopWithTheirTextTabAndFocus) {
  // The refusal quotes the description of the chosen receiving mode, so the expected message is
  // put together from these two texts.
  const QString modo0 = u("Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo");
  const QString modo1 = u("Recepcionar pela Etiqueta do Fornecedor usando dados do codbar");
  struct Caso {
    const char* nome;
    // Written in this order over the defaults of the new row, so a case lists just what differs
    // from them.
    std::vector<std::pair<const char*, QVariant>> valores;
    QString texto;
    const char* aba;   // component name of the tab shown after the refusal (nullptr: unchanged)
    const char* foco;  // component name of the control focused (nullptr: none checked; a control on a tab
                       // not shown takes no focus)
  };
  // Each case gets past the earlier checks and fails the one it names. The three deposit cases
  // show this: with no bank the bank is asked for, with a bank the agency, and with both the
  // account. The lengths are near misses: 12 digits fit neither a CPF of 11 nor a CNPJ of 14, and
  // "+556436214455" is one character short of 14.
  const std::vector<Caso> casos = {
      {"file model for mode 0", {{"FORMA_RECEPCAO_PROD_MAT", "0"}},
       u("Campo Modelo Arquivo é obrigatório preenchimento!\nFoi selecionada a Forma Recepção Produtos/Materiais \"") + modo0 + "\"!",
       "tbsRecebimento", "DBE_RecModeloArquivoFornecedor"},
      {"label model for mode 1", {{"FORMA_RECEPCAO_PROD_MAT", "1"}},
       u("Campo Modelo Etiqueta obrigatório preenchimento!\nFoi selecionada a Forma Recepção Produtos/Materiais \"") + modo1 + "\"!",
       "tbsRecebimento", "DBE_RecModeloEtiquetaFornecedor"},
      {"unknown account", {{"CONTA", 9999}}, u("Conta Contábil não cadastrada!"), nullptr, nullptr},
      {"synthetic account", {{"CONTA", 2110}}, u("Conta Contábil não cadastrada!"), nullptr, nullptr},
      {"inactive account", {{"CONTA", 2112}}, u("Conta Contábil informada está desativada!"), nullptr, nullptr},
      {"unknown type", {{"CODIGO_TIPO_FORNECEDOR", 8}}, u("Tipo Fornecedor Inválido !"), nullptr, nullptr},
      {"sanitary body for P with SIF", {{"TIPO_FORNECEDOR", "P"}, {"SIF", "1234"}},
       u("Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!"), "tbsRecebimento", "DBLkCB_Orgao_Sanitario"},
      {"PIX without key type", {{"FORMA_LANCAMENTO", "P"}, {"CHAVE_PIX", "a@b.com"}},
       u("Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!"), "tsInformacoes", nullptr},
      {"PIX without key", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "02"}},
       u("Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!"), "tsInformacoes", "memChavePix"},
      {"e-mail without @", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "compras.cerrado.com"}},
       u("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"), nullptr, nullptr},
      {"CPF/CNPJ of 12 digits", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}},
       u("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"), nullptr, nullptr},
      {"phone of 13 characters", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "+556436214455"}},
       u("Padrão tipo chave Telefone está incorreto! Por favor, verifique!"), nullptr, nullptr},
      {"deposit without bank", {{"FORMA_LANCAMENTO", "D"}},
       u("Atenção! É obrigatório informar o Banco! Por favor, verifique!!"), "tsInformacoes", "dbeBanco"},
      {"deposit without agency", {{"FORMA_LANCAMENTO", "D"}, {"CODIGO_BANCO", 1}, {"DESCRICAO_BANCO", "Banco do Brasil"}},
       u("Atenção! É obrigatório informar a Agência! Por favor, verifique!!"), "tsInformacoes", "dbeAgencia"},
      {"deposit without account",
       {{"FORMA_LANCAMENTO", "D"}, {"CODIGO_BANCO", 1}, {"DESCRICAO_BANCO", "Banco do Brasil"}, {"CODIGO_AGENCIA", "3412"}},
       u("Atenção! É obrigatório informar a Conta! Por favor, verifique!!"), "tsInformacoes", "dbeContaCorrente"},
  };
  ScriptedMessages msgs;
  abre(8620);
  for (const Caso& c : casos) {
    detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
      // The starting tab is one that no check leads to. Being moved away from it, or left on it,
      // therefore tells whether the refusal changed the tab.
      f.PageControl1->setActivePage(f.tsDesenpenho);
      // This must come before the case's values: it inserts the row with its defaults, such as
      // TIPO_FORNECEDOR "M", which the sanitary-body case then replaces with "P".
      f.rdgSituacao->chooseItem(0);
      for (const auto& [col, v] : c.valores)
        campo(f, col).setValue(v);
      // The values were set on the fields, so no radio handler has run. For type "P" this enables
      // the sanitary-body box, and a disabled box could not take the focus checked below.
      f.HabilitaSIF();  // as a click on "Tipo Fornecedor" does
      f.aoMudarLinha();
      msgs.expectMessage(TMsgDlgType::mtError, c.texto);
      // Click returns normally here although the save is refused; the refusal is read from the
      // running modal and from the state, still Insert because the row was not posted.
      f.B_Grava->Click();
      EXPECT_TRUE(f.isModalRunning()) << c.nome;
      EXPECT_EQ(f.qryFornecedor.state(), DataSetState::Insert) << c.nome;
      // A case without a tab name expects the form to stay on the tab chosen at the start.
      EXPECT_EQ(f.PageControl1->ActivePage()->objectName(), QLatin1String(c.aba ? c.aba : "tsDesenpenho")) << c.nome;
      // With no focused widget the name compared is empty, so the case fails with its label
      // instead of crashing on a null pointer.
      if (c.foco)
        EXPECT_EQ(f.focusWidget() ? f.focusWidget()->objectName() : QString(), QLatin1String(c.foco)) << c.nome;
      // The refused row is still pending, so leaving asks about it. Answering no lets the next
      // case begin with a new row.
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(fornecedores(), 1) << c.nome << ": nothing written";
  }
  EXPECT_EQ(msgs.verify(), QString());
}

// The key's shape is checked by the post itself: a tab button saving the supplier first (no key box
// check on that way) stops with the same texts, nothing written and no editor opened.
TEST_F(PapelFornecedor, PixKeyShapesAreRefusedByThePostItself) {
  // The key type and the key are both text columns; the type keeps its leading zero, as in "02".
  struct Caso {
    const char* tipo;
    const char* chave;
    QString texto;
  };
  // Both pairs also appear in the table of the previous test, with the same texts, so the two ways
  // of saving must agree.
  const std::vector<Caso> casos = {
      {"02", "compras.cerrado.com", u("Padrão tipo chave E-mail está incorreto! Por favor, verifique!")},
      {"03", "123456789012", u("Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!")},
  };
  ScriptedMessages msgs;
  abre(8620);
  for (const Caso& c : casos) {
    detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
      f.rdgSituacao->chooseItem(0);
      campo(f, "FORMA_LANCAMENTO").setValue(QStringLiteral("P"));
      campo(f, "TIPO_CHAVE").setValue(QLatin1String(c.tipo));
      campo(f, "CHAVE_PIX").setValue(QLatin1String(c.chave));
      f.aoMudarLinha();
      // The button pressed next belongs to this tab, so the tab is opened first, as a user would
      // do.
      escolheAba(f, f.tsOcorrencia);
      msgs.expectMessage(TMsgDlgType::mtError, c.texto);
      // The button would start a new occurrence, which needs a stored supplier, so it tries to
      // save the supplier first and the bad key stops it there.
      f.SpeedButton1->Click();
      EXPECT_EQ(f.qryFornecedor.state(), DataSetState::Insert) << c.chave;
      // Browse shows that no occurrence was started: the action ended with the refused save.
      EXPECT_EQ(f.Q_Ocorrencia.state(), DataSetState::Browse) << c.chave;
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(fornecedores(), 1) << c.chave << ": nothing written";
  }
  EXPECT_EQ(msgs.verify(), QString());
}

// The cases share one supplier and run in order. The first inserts it, and the others edit the row
// as the previous case left it.
TEST_F(PapelFornecedor, PaymentFormsThatPass) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, QVariant>> valores;
  };
  // FORMA_LANCAMENTO has to stay the first value of each case, because the check after the save
  // reads the expected letter from valores[0]. Key type "04" has no shape check, so even "x" is
  // accepted.
  const std::vector<Caso> casos = {
      {"bank slip bare", {{"FORMA_LANCAMENTO", "B"}}},
      {"CPF key of 11 digits", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "52998224725"}}},
      {"random key unchecked", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "x"}}},
      {"a whole deposit",
       {{"FORMA_LANCAMENTO", "D"}, {"CODIGO_BANCO", 1}, {"CODIGO_AGENCIA", "3412"}, {"CONTA_CORRENTE_FORNECEDOR", "20981"}}},
  };
  ScriptedMessages msgs;
  abre(8620);
  for (const Caso& c : casos) {
    detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
      // True for the first case, where choosing the status inserts the row; later the supplier
      // exists and is put in edit instead.
      if (f.qryFornecedor.isEmpty())
        f.rdgSituacao->chooseItem(0);
      else
        f.qryFornecedor.edit();
      for (const auto& [col, v] : c.valores)
        campo(f, col).setValue(v);
      f.B_Grava->Click();
      EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk) << c.nome;
    });
    // Read after the form has closed, when the master's transaction is done, so the payment form
    // is known to be committed and not just posted.
    EXPECT_EQ(committed(QStringLiteral("SELECT FORMA_LANCAMENTO FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8620")),
              c.valores[0].second.toString())
        << c.nome;
  }
  EXPECT_EQ(msgs.verify(), QString());
}

// Covers an error that the form's own checks let through and the database raises during the write.
TEST_F(PapelFornecedor, AFailedWriteShowsTheDatabaseMessageOnceAndKeepsTheRowInEdit) {
  ScriptedMessages msgs;
  abre(8620);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    f.rdgSituacao->chooseItem(0);
    // One character more than the column's 60. The form accepts the value, so the limit is met in
    // the database.
    campo(f, "NOME_VENDEDOR").setValue(QString(61, u'X'));
    msgs.expectMessage(TMsgDlgType::mtError, u("Erro durante a gravação dos dados.\nORA-12899: value too large for column"
                                               " \"ZORDA_MAT\".\"FORNECEDOR\".\"NOME_VENDEDOR\" (actual: 61, maximum: 60)"));
    f.B_Grava->Click();
    EXPECT_TRUE(f.isModalRunning());
    // Checks that stop before the post leave the row in Insert. Here the post had already taken
    // place, so the row returns to Edit instead.
    EXPECT_EQ(f.qryFornecedor.state(), DataSetState::Edit) << "the pending row back in edit";
    EXPECT_EQ(texto(f, "NOME_VENDEDOR").size(), 61) << "the typed value kept";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(fornecedores(), 1);
  // The role link must be missing as well: a failed supplier write may not leave the entity marked
  // as a supplier.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8620")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFornecedor, PixKeyEntry) {
  ScriptedMessages msgs;
  abre(8620);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    // Payment form and key type are chosen first, because the type decides what the key box
    // accepts. The first type is the phone key, with a limit of 14 characters.
    f.rdgFormaLancamento->chooseItem(2);
    f.rdgTipoChavePix->chooseItem(0);
    EXPECT_EQ(f.TamanhoChavePix, 14);
    f.memChavePix->setFocus();
    // Traced by key: "6" gives "+556", "a" is refused, and "4" gives "+5564".
    QTest::keyClicks(f.memChavePix, QStringLiteral("6a4"));
    EXPECT_EQ(f.memChavePix->toPlainText(), QStringLiteral("+5564")) << "letters refused, +55 before the first digit";
    // The box holds 5 characters, so 9 of these 10 digits fit. The last 9 is dropped and the text
    // ends in "362144559".
    QTest::keyClicks(f.memChavePix, QStringLiteral("3621445599"));
    EXPECT_EQ(f.memChavePix->toPlainText(), QStringLiteral("+5564362144559")) << "at most 14 characters";
    // Typing changes the box; this call passes its text on to the field before the column is read.
    f.memChavePix->UpdateRecord();
    EXPECT_EQ(texto(f, "CHAVE_PIX"), QStringLiteral("+5564362144559"));
    // Another key type clears the key.
    f.rdgTipoChavePix->chooseItem(1);
    // The e-mail type allows 77 characters. Box and column are both emptied, or the phone number
    // would stay behind as an e-mail key.
    EXPECT_EQ(f.TamanhoChavePix, 77);
    EXPECT_EQ(f.memChavePix->toPlainText(), QString());
    EXPECT_TRUE(campo(f, "CHAVE_PIX").isNull());
    QTest::keyClicks(f.memChavePix, QStringLiteral("compras"));
    EXPECT_EQ(f.memChavePix->toPlainText(), QStringLiteral("compras"));
    // "Grava" checks the key box first.
    msgs.expectMessage(TMsgDlgType::mtError, u("Padrão tipo chave E-mail está incorreto! Por favor, verifique!"));
    // "compras" has no @, so the save stops. The form stays open with the row pending, which is
    // why leaving it asks a question.
    f.B_Grava->Click();
    EXPECT_TRUE(f.isModalRunning());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(fornecedores(), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFornecedor, ReceivingModeModelsAndTheSifRule) {
  ScriptedMessages msgs;
  abre(8620);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    EXPECT_FALSE(f.DBEditCodigoInspecao->isEnabled()) << "a material supplier has no SIF";
    // Item 1 makes this a type "P" supplier, which enables the inspection code and the sanitary
    // body. Going back to item 0 disables the code box but must not erase what was entered.
    f.cxDBRadioGroup7->chooseItem(1);
    EXPECT_TRUE(f.DBEditCodigoInspecao->isEnabled());
    EXPECT_TRUE(f.DBLkCB_Orgao_Sanitario->isEnabled());
    // SIF is a column holding the inspection number, here 1234. The next line uses 'SIF' as a
    // value, the code of the sanitary body added in SetUp.
    campo(f, "SIF").setValue(QStringLiteral("1234"));
    campo(f, "ORGAO_SANITARIO").setValue(QStringLiteral("SIF"));
    f.cxDBRadioGroup7->chooseItem(0);
    EXPECT_FALSE(f.DBEditCodigoInspecao->isEnabled());
    EXPECT_EQ(texto(f, "SIF"), QStringLiteral("1234")) << "kept";
    // Mode 0 with both models; mode 2 clears both.
    campo(f, "FORMA_RECEPCAO_PROD_MAT").setValue(QStringLiteral("0"));
    // The row gets both models at once, although mode 0 works with the file model alone, so there
    // is something to clear when the tab is entered.
    campo(f, "ID_LAYOUT_ARQUIVO_EXP_REC").setValue(1);
    campo(f, "DESCRICAO_MODELO_ARQUIVO").setValue(u("Recepção Cerrado"));
    campo(f, "ID_LAYOUT_ETIQUETA_TERCEIROS").setValue(1);
    campo(f, "DESCRICAO_MODELO_ETIQUETA").setValue(u("Etiqueta GS1"));
    // The tab's change event applies the mode to the row: the label model goes and the file model
    // stays.
    escolheAba(f, f.tbsRecebimento);
    EXPECT_TRUE(campo(f, "ID_LAYOUT_ETIQUETA_TERCEIROS").isNull()) << "mode 0 uses no label model";
    EXPECT_EQ(texto(f, "ID_LAYOUT_ARQUIVO_EXP_REC"), QStringLiteral("1"));
    campo(f, "FORMA_RECEPCAO_PROD_MAT").setValue(QStringLiteral("2"));
    // Setting the column does not run the combo's handler, so it is called directly. Mode 2 uses
    // neither model, and the id must go together with its description.
    f.DBLkpCb_FormaRecepProdMat->OnClick(f.DBLkpCb_FormaRecepProdMat);
    EXPECT_TRUE(campo(f, "ID_LAYOUT_ARQUIVO_EXP_REC").isNull());
    EXPECT_TRUE(campo(f, "DESCRICAO_MODELO_ARQUIVO").isNull());
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk) << "a material supplier skips the sanitary-body check";
  });
  // The SIF data entered while the supplier was of type "P" are stored even though it is saved as
  // "M". Changing the type loses nothing.
  EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_FORNECEDOR || '|' || SIF || '|' || ORGAO_SANITARIO || '|' || FORMA_RECEPCAO_PROD_MAT"
                                     " FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8620")),
            QStringLiteral("M|1234|SIF|2"));
  // Without SIF a stored sanitary body goes on save.
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    f.qryFornecedor.edit();
    // Clearing the number is the one change made here; the save itself must then empty
    // ORGAO_SANITARIO.
    campo(f, "SIF").clear();
    f.B_Grava->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT NVL(ORGAO_SANITARIO, '-') FROM ZORDA_MAT.FORNECEDOR WHERE ID_ENTIDADE = 8620")),
            QStringLiteral("-"));
  EXPECT_EQ(msgs.verify(), QString());
}

// The first opening shows that blocking needs a stored supplier and ends by saving one; the second
// works on that supplier.
TEST_F(PapelFornecedor, BlockingThenUnblockingAppendsTheHistory) {
  ScriptedMessages msgs;
  abre(8620);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    // Not before the supplier is written.
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Grave o Fornecedor antes de bloquear ou desbloquear as compras."));
    f.b_bloquear->Click();
    f.rdgSituacao->chooseItem(0);
    // The same warning is due a second time, because a row in Insert is still not a written
    // supplier.
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Grave o Fornecedor antes de bloquear ou desbloquear as compras."));
    f.b_bloquear->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR")), 0);
    f.B_Grava->Click();
  });
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    // Three answers for three clicks, taken in order: an empty reason, a cancelled box and a
    // reason with text. Empty and cancelled differ: the first still blocks, while the second
    // changes nothing.
    msgs.expectInput(QStringLiteral("Motivo: "), QString());
    msgs.expectInput(QStringLiteral("Motivo: "), std::nullopt);
    msgs.expectInput(QStringLiteral("Motivo: "), u("Atraso de entrega"));
    f.b_bloquear->Click();
    EXPECT_EQ(f.b_bloquear->Caption(), QStringLiteral("Des&bloquear Compra"));
    f.b_bloquear->Click();
    EXPECT_EQ(f.b_bloquear->Caption(), QStringLiteral("Des&bloquear Compra")) << "cancelled: nothing written";
    f.b_bloquear->Click();
    EXPECT_EQ(f.b_bloquear->Caption(), QStringLiteral("&Bloquear Compra"));
    // Three clicks give two entries, since the cancelled one adds none.
    EXPECT_EQ(f.qryBloqueio.recordCount(), 2);
    f.qryBloqueio.last();
    // The grid's dataset shows a word for the type, while the table stores the letter "D", as the
    // query below reads it.
    EXPECT_EQ(f.qryBloqueio.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("Desbloqueado"));
    // No question is scripted: the history was written by the block button itself, and the
    // supplier's row has no pending change.
    f.B_Sair->Click();
  });
  // NVL2 reduces user and date to the marks "u" and "d", so the test proves that they are filled
  // without depending on their values. Oracle stores an empty string as null, hence the "-" for
  // the first reason.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(TIPO || ':' || NVL(MOTIVO, '-') || ':' || CODIGO_FORNECEDOR || ':' ||"
                                     " NVL2(USUARIO, 'u', '-') || NVL2(DATA, 'd', '-'), ',') WITHIN GROUP (ORDER BY"
                                     " SEQUENCIAL_HISTORICO_BLOQUEIO) FROM ZORDA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR")),
            u("B:-:8620:ud,D:Atraso de entrega:8620:ud"));
  EXPECT_EQ(msgs.verify(), QString());
}

// No save question is scripted, so closing must find nothing pending.
TEST_F(PapelFornecedor, AnInactiveEntityOpensReadOnly) {
  ScriptedMessages msgs;
  abre(8503);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    EXPECT_TRUE(f.B_Sair->isEnabled());
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_FALSE(f.b_bloquear->isEnabled());
    EXPECT_FALSE(f.SpeedButton4->isEnabled());
    // Either way of locking the box is accepted, read-only or disabled, as both keep the user from
    // typing.
    EXPECT_TRUE(f.dbeVendedor->isReadOnly() || !f.dbeVendedor->isEnabled());
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Adds what the account tests need to the supplier fixture: a stored supplier to own the accounts,
// an active party with bank data and an inactive one.
class ContasBancarias : public PapelFornecedor {
 protected:
  void SetUp() override {
    PapelFornecedor::SetUp();
    // Supplier 8502 comes from the base fixture. It is made active and given payment data here,
    // which the editor later copies into the account when 8502 is chosen as the other party.
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET SITUACAO = 'A', CODIGO_BANCO = 1, CODIGO_AGENCIA = '3412', DIGITO_AGENCIA = '7',"
         " CONTA_CORRENTE_FORNECEDOR = '20981', DIGITO_CONTA_CORRENTE = '3' WHERE CODIGO_FORNECEDOR = 8502");
    entidade(8621, "Transportes Parados Ltda", "J", "11.222.333/0001-81");
    // SITUACAO 'I' makes 8621 the party that the editor must refuse.
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ID_ENTIDADE, SITUACAO)"
         " VALUES (8621, 'Transportes Parados Ltda', 'J', '11.222.333/0001-81', 8621, 'I')");
    // With its supplier row and link already stored, 8620 can open the account editor without
    // first being saved.
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ID_ENTIDADE, SITUACAO)"
         " VALUES (8620, 'Curtume Vale Verde Ltda', 'J', '33.445.566/0001-86', 8620, 'A')");
    vincula(8620, 3);
  }
  // Presses a button of the "Contas Bancárias" tab; act runs while the account editor is shown.
  void conta(ScriptedMessages& msgs, TF_Entidade2_Fornecedor& f, TSpeedButton* b,
             const std::function<void(TF_Entidade2_Fornecedor_ContasBancarias&)>& act) {
    // The editor is a second modal on top of the supplier's form. Its expectation is queued from
    // inside the first form's act, just before the button is pressed.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Fornecedor_ContasBancarias"),
                     [&](TForm& e) { act(static_cast<TF_Entidade2_Fornecedor_ContasBancarias&>(e)); });
    b->Click();
  }
  // Lists the committed accounts of 8620 by id, which is the order in which they were added. A
  // missing party, agency or account number shows as "-".
  QString contas() {
    return committed(QStringLiteral(
        "SELECT LISTAGG(NOME || ':' || NVL(TO_CHAR(ID_ENTIDADE_FAVORECIDO), '-') || ':' || CODIGO_BANCO || ':' || NVL(AGENCIA, '-') || ':'"
        " || NVL(CONTA, '-') || ':' || ATIVA, ',') WITHIN GROUP (ORDER BY ID_CONTA_CORRENTE_ENTIDADE)"
        " FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = 8620"));
  }
};

// The openings depend on one another: the party saved in the third makes the fourth a duplicate,
// and the three saved accounts give the list its order.
TEST_F(ContasBancarias, NewAccountsHoldersAndTheirChecks) {
  ScriptedMessages msgs;
  abre(8620);
  detalhe(msgs, [&](TF_Entidade2_Fornecedor& f) {
    escolheAba(f, f.TabSheet1);
    // An own account: the supplier's name and the entity's document.
    conta(msgs, f, f.SpeedButton4, [&](TF_Entidade2_Fornecedor_ContasBancarias& e) {
      EXPECT_EQ(e.Caption(), u("Contas Bancárias"));
      // The editor works on the account dataset of the supplier's form, so the row being edited is
      // read through f and not through e.
      auto& q = f.Q_ContaCorrenteEntidade;
      EXPECT_EQ(q.state(), DataSetState::Insert);
      const std::pair<const char*, const char*> esperados[] = {
          {"ID_ENTIDADE", "8620"}, {"NOME", "Curtume Vale Verde Ltda"}, {"ATIVA", "1"}, {"TIPO_CONTA", "1"},
          {"CNPJ_CPF_FAVORECIDO", "33.445.566/0001-86"}, {"TIPO_PESSOA_FAVORECIDO", "J"}, {"BENEFICIARIO_TERCEIRO", "0"}};
      for (const auto& [c, v] : esperados)
        EXPECT_EQ(q.fieldByName(QLatin1String(c)).asString(), QString::fromUtf8(v)) << c;
      EXPECT_EQ(e.Label9->Caption(), QStringLiteral("CNPJ"));
      EXPECT_FALSE(e.edtFavorecido->isEnabled());
      // The document label follows the person type, CPF for item 1 and CNPJ for item 0. The type
      // is set back so that the account is saved for a legal person.
      e.rdgTipo->chooseItem(1);
      EXPECT_EQ(e.Label9->Caption(), QStringLiteral("CPF"));
      e.rdgTipo->chooseItem(0);
      q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(1);
      q.fieldByName(QStringLiteral("AGENCIA")).setValue(QStringLiteral("100"));
      q.fieldByName(QStringLiteral("CONTA")).setValue(QStringLiteral("555"));
      e.B_Grava->Click();
    });
    // A second own account is allowed.
    conta(msgs, f, f.SpeedButton4, [&](TF_Entidade2_Fornecedor_ContasBancarias& e) {
      auto& q = f.Q_ContaCorrenteEntidade;
      q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(1);
      q.fieldByName(QStringLiteral("CONTA")).setValue(QStringLiteral("556"));
      // The agency is left out, which the editor accepts. Making this account inactive gives the
      // list below a row to put last and to colour.
      q.fieldByName(QStringLiteral("ATIVA")).setValue(0);
      e.B_Grava->Click();
    });
    // Another party: none given, an inactive one, then an active supplier whose payment data come along.
    conta(msgs, f, f.SpeedButton4, [&](TF_Entidade2_Fornecedor_ContasBancarias& e) {
      auto& q = f.Q_ContaCorrenteEntidade;
      // Marking the holder as another party opens the party box and makes DBEdit6 read-only. Until
      // then the party box was disabled.
      e.chkTerceiro->click();
      EXPECT_TRUE(e.edtFavorecido->isEnabled());
      EXPECT_TRUE(e.DBEdit6->isReadOnly());
      // Given so that the refusal below is about the missing party. It also lets the test see that
      // an invalid party clears the bank.
      q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(1);
      msgs.expectMessage(TMsgDlgType::mtWarning, u("Atenção! É Necessário informar o Favorecido!"));
      // Unlike the supplier's form, the editor ends a refused save with an exception, which has to
      // be caught for the steps after it to run.
      EXPECT_ANY_THROW(e.B_Grava->Click());
      q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(8621);
      msgs.expectMessage(TMsgDlgType::mtWarning, u("Favorecido inválido, ou não ativo no Sistema!"));
      // The party is checked when its box is left, and setting the field does not do that, so the
      // exit handler is called directly.
      e.edtFavorecidoExit(e.edtFavorecido);
      EXPECT_TRUE(q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull());
      EXPECT_TRUE(q.fieldByName(QStringLiteral("CODIGO_BANCO")).isNull());
      // An active party passes the same handler, which fills in the name, the agency, the account
      // and the bank's name from the data stored in SetUp.
      q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(8502);
      e.edtFavorecidoExit(e.edtFavorecido);
      EXPECT_EQ(q.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Embalagens Cerrado S.A."));
      EXPECT_EQ(q.fieldByName(QStringLiteral("AGENCIA")).asString(), QStringLiteral("3412"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("CONTA")).asString(), QStringLiteral("20981"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("NOME_BANCO")).asString(), QStringLiteral("Banco do Brasil"));
      e.B_Grava->Click();
    });
    // The same party twice is refused.
    conta(msgs, f, f.SpeedButton4, [&](TF_Entidade2_Fornecedor_ContasBancarias& e) {
      auto& q = f.Q_ContaCorrenteEntidade;
      e.chkTerceiro->click();
      q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(8502);
      // Leaving the box raises no objection to a repeated party; the duplicate is found when the
      // account is saved.
      e.edtFavorecidoExit(e.edtFavorecido);
      msgs.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Favorecido já cadastrado para essa Entidade."));
      EXPECT_ANY_THROW(e.B_Grava->Click());
      // The refused account is still being edited, so the editor asks with its own text. The
      // answer no drops it, and it is absent from the final list.
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), zorda::ui::mrNo);
      e.B_Sair->Click();
    });
    // Entering the tab again: active accounts first, the newest first; inactive ones last, in the shadow colour.
    escolheAba(f, f.tsInformacoes);
    // The tab was left on the line above, so its change event runs again and the accounts come
    // back in their proper order.
    escolheAba(f, f.TabSheet1);
    auto& q = f.Q_ContaCorrenteEntidade;
    QStringList ordem;
    // Reads the rows in the dataset's own order, which is what is being tested. The accounts were
    // added as 555, 556 and 20981: the active ones come newest first, 20981 then 555, and the
    // inactive 556 follows although it is newer than 555.
    for (q.first(); !q.eof(); q.next())
      ordem << q.fieldByName(QStringLiteral("CONTA")).asString() + u'/' + q.fieldByName(QStringLiteral("DESCRICAO_ATIVA")).asString();
    EXPECT_EQ(ordem, (QStringList{u("20981/Sim"), u("555/Sim"), u("556/Não")}));
    // Row 2 is the inactive account 556. Row 0 is active and has no background of its own, so the
    // grid's normal colour applies.
    EXPECT_EQ(f.DBGrid4->cellStyle(2, 0).Background, QApplication::palette().color(QPalette::Shadow));
    EXPECT_FALSE(f.DBGrid4->cellStyle(0, 0).Background.isValid());
    f.B_Sair->Click();
  });
  // Listed by id, so the order differs from the grid's. There are three accounts, the refused
  // duplicate having left no trace.
  EXPECT_EQ(contas(), u("Curtume Vale Verde Ltda:-:1:100:555:1,Curtume Vale Verde Ltda:-:1:-:556:0,"
                        "Embalagens Cerrado S.A.:8502:1:3412:20981:1"));
  EXPECT_EQ(msgs.verify(), QString());
}

}  // namespace

// QApplication is built first, since the forms are Qt widgets and cannot exist without it. It
// takes its own arguments from argc and argv before GoogleTest reads the rest.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
