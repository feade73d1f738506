// The payable editor's document fields: the number as stored, the net value, the species, supplier,
// contract and favoured-party exits and the origin change that unlinks the title's invoices.
#include "framework/C_PesquisaGlobal.h"
#include "payablestest.h"
#include "platform/ui/keys.h"

#include <QApplication>

namespace {

// Signs with no plain letter each become one dot: the six characters @ª~`^´ give six dots, and º
// and $ one each. Accented vowels lose the accent (Á to A, õ to o, ü to u), while ç and Ç, the
// slash, the hyphen and the space stay as typed.
TEST(NumeroDoTitulo, TrocaSinaisEAcentos) {
  EXPECT_EQ(sanitizaNumeroTitulo(QString::fromUtf8("Nº 12/ÁB$")), QStringLiteral("N. 12/AB."));
  EXPECT_EQ(sanitizaNumeroTitulo(QString::fromUtf8("çÇ@ª~`^´õü-9")), QString::fromUtf8("çÇ......ou-9"));
}

// The dates are passed in, so the weekend cases do not depend on the day the tests run. The 13th
// is a Monday, which makes the 11th and 12th the weekend before it.
TEST(ValorLiquido, CalculadoNaEstacao) {
  const QDate segunda(2025, 1, 13), terca(2025, 1, 14), sabado(2025, 1, 11), domingo(2025, 1, 12);
  // Base title for the cases: 100 with a fine of 10 and 2 of mora a day. Both charges are set even
  // where they must not count, so an expected 100 proves that they were left out.
  auto titulo = [](const QDate& vencimento) {
    ValoresTitulo t;
    t.valor = 100;
    t.multa = 10;
    t.moraDiaria = 2;
    t.vencimentoOriginal = vencimento;
    return t;
  };
  struct Caso {
    const char* nome;
    ValoresTitulo t;
    QDate hoje;
    double esperado;
  };
  std::vector<Caso> casos;
  {
    // The title is overdue on that Tuesday, so the zero comes from the settled flag alone and not
    // from the dates.
    ValoresTitulo t = titulo(sabado);
    t.baixado = true;
    casos.push_back({"liquidado", t, terca, 0});
  }
  // A due date on a weekend may be paid on the Monday after it without a charge, so the Saturday
  // and the Sunday title both stay at 100.
  casos.push_back({"segunda apos sabado", titulo(sabado), segunda, 100});
  casos.push_back({"segunda apos domingo", titulo(domingo), segunda, 100});
  // One day later the weekend no longer helps, and the days count from the Saturday itself, not
  // from the Monday: 100 + 10 + 3 x 2 = 116.
  casos.push_back({"terca apos sabado: multa e tres dias de mora", titulo(sabado), terca, 116});
  {
    // A null original due date gives nothing to count days from, so neither the fine nor the mora
    // enters.
    ValoresTitulo t = titulo(QDate());
    casos.push_back({"sem vencimento original: sem multa nem mora", t, terca, 100});
  }
  // Due five days after the Monday used as today, so the title is not late and only discounts,
  // abatement, interest and fees can move the 100.
  ValoresTitulo aVencer = titulo(segunda.addDays(5));
  {
    ValoresTitulo t = aVencer;
    t.desconto = 5;
    t.tipoDesconto = QStringLiteral("$");
    // The limit date is inclusive: a discount dated today still counts.
    t.dataDesconto = segunda;
    casos.push_back({"desconto em valor ate hoje", t, segunda, 95});
    // The same title is changed step by step and copied into the list at each push. The type
    // decides how the number is read: 5 with $ takes off 5, 10 with % takes off a tenth of 100.
    t.tipoDesconto = QStringLiteral("%");
    t.desconto = 10;
    casos.push_back({"desconto em percentual", t, segunda, 90});
    // One day past its limit the discount is dropped whole, and the value is back at 100.
    t.dataDesconto = segunda.addDays(-1);
    casos.push_back({"desconto vencido", t, segunda, 100});
  }
  {
    ValoresTitulo t = aVencer;
    // The daily discount is earned for each day left until the due date: 5 days x 1 = 5, hence 95.
    t.descontoDiario = 1;
    casos.push_back({"desconto diario antes do vencimento", t, segunda, 95});
    // With both discounts present the dated one wins and the daily one is ignored: 100 - 20 - 5 =
    // 75. Adding them up would give 70.
    t.abatimento = 20;
    t.desconto = 5;
    t.tipoDesconto = QStringLiteral("$");
    t.dataDesconto = segunda;
    casos.push_back({"abatimento com os dois descontos: so o desconto", t, segunda, 75});
    // Without the dated discount the daily one counts again, on top of the abatement: 100 - 20 - 5
    // x 2 = 70.
    t.desconto = 0;
    t.descontoDiario = 2;
    casos.push_back({"abatimento so com o desconto diario", t, segunda, 70});
  }
  {
    // Interest and the bank slip fee are added even before the due date: 100 + 4 + 3.5 = 107.5,
    // still without fine or mora.
    ValoresTitulo t = aVencer;
    t.taxaBoleto = 3.5;
    t.juros = 4;
    casos.push_back({"juros e taxa de boleto", t, segunda, 107.5});
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_DOUBLE_EQ(CalculaValorLiquidoLocal(c.t, c.hoje), c.esperado);
  }
}

// Amounts whose double lies beside their decimal: the net value is the decimal sum, not its double's
// neighbour (4.35 less 10 % is 3.915, where double gave 3.9149999999999996).
TEST(ValorLiquido, ExatoNosCentavos) {
  const QDate segunda(2025, 1, 13), sexta(2025, 1, 10), quinta = segunda.addDays(3);
  // A discount counts up to Monday (its date); the original due date is the Friday before (late) or
  // the Thursday after (daily discount) or none.
  const struct {
    // The name goes to the trace, so a failing row can be told from the others.
    const char* nome;
    double valor, abatimento, multa, mora, juros, desconto;
    // How the discount is read, % or $; it is empty in the rows without a dated discount.
    const char* tipo;
    double descontoDiario, taxa;
    // A null date switches off everything that counts days. The Friday makes the title three days
    // late on the Monday: 100.57 + 2.01 + 3 x 0.57 = 104.29. The Thursday leaves three days of
    // daily discount: 1000.10 - 3 x 1.13 = 996.71.
    QDate vencimento;
    double esperado;
  } casos[] = {
      {"desconto de 10 % de 4,35", 4.35, 0, 0, 0, 0, 10, "%", 0, 0, QDate(), 3.915},
      {"multa de 0,57 sobre 1.000,10", 1000.10, 0, 0.57, 0, 0, 0, "", 0, 0, sexta, 1000.67},
      {"multa e tres dias de mora de 0,57", 100.57, 0, 2.01, 0.57, 0, 0, "", 0, 0, sexta, 104.29},
      {"juros de 1,14 sobre 1,13", 1.13, 0, 0, 0, 1.14, 0, "", 0, 0, QDate(), 2.27},
      {"abatimento de 1,13 sobre 2,01", 2.01, 1.13, 0, 0, 0, 0, "", 0, 0, QDate(), 0.88},
      {"desconto de 1,13 sobre 1,14", 1.14, 0, 0, 0, 0, 1.13, "$", 0, 0, QDate(), 0.01},
      {"taxa de boleto de 1,14", 0.57, 0, 0, 0, 0, 0.01, "$", 0, 1.14, QDate(), 1.70},
      {"tres dias de desconto diario de 1,13", 1000.10, 0, 0, 0, 0, 0, "", 1.13, 0, quinta, 996.71},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ValoresTitulo t;
    t.valor = c.valor;
    t.abatimento = c.abatimento;
    t.multa = c.multa;
    t.moraDiaria = c.mora;
    t.juros = c.juros;
    t.desconto = c.desconto;
    t.tipoDesconto = QLatin1String(c.tipo);
    // Only rows with a discount get a limit date; in the others it stays as a new ValoresTitulo
    // has it.
    if (c.desconto > 0)
      t.dataDesconto = segunda;
    t.descontoDiario = c.descontoDiario;
    t.taxaBoleto = c.taxa;
    t.vencimentoOriginal = c.vencimento;
    // The very NUMBER of the decimal, not a neighbour of it.
    EXPECT_EQ(CalculaValorLiquidoLocal(t, segunda), c.esperado);
  }
}

// Fixture for the editor tests: one title open in edit state, with its editor at hand. The tests
// write a field and then call the exit handler themselves, since no focus moves that would fire
// it.
class Documento : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    // Supplier 13 is blocked but active (situation A), so its refusal can only come from the
    // block.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (52, 13, 'Fornecedor Bloqueado', 1)");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, ID_ENTIDADE, BLOQUEADO)"
         " VALUES (13, 'Fornecedor Bloqueado', 'A', 52, 1)");
    // Supplier 14 is a legal person with a CNPJ of its own, and its entity 53 is the favoured
    // party of the account below.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (53, 14, 'Favorecida', 1)");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, ID_ENTIDADE, CGC, TIPO_PESSOA)"
         " VALUES (14, 'Favorecida', 'A', 53, '11222333000181', 'J')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'Itau')");
    // This account ties entity 50 to favoured entity 53. It is what makes supplier 14 a valid
    // favoured party in the tests, and its bank, agency and account digits are the ones the editor
    // has to show.
    exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, ID_ENTIDADE_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,"
         " CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CONTA, DIGITO_CONTA) VALUES (1, 50, 53, 'J', 341, '1234', '5', '98765', '0')");
    // The order matters: the title must exist before the list opens it, and the editor is fetched
    // from the list only once the list is there.
    titulo(1);
    criaLista();
    abre(0, 1);
    editor = lista->editor();
    // The exit handlers write into the record, so it is put in edit state here once for all tests.
    // A test that cancels or reopens must bring it back to edit or insert itself.
    lista->Q_TituloPagar.edit();
  }
  void TearDown() override {
    // Drops what the test left half edited before the base fixture is taken down. The list is
    // checked for null because a setup that stopped early may not have created it, and the state
    // is read only from an active dataset.
    if (lista && lista->Q_TituloPagar.isActive() && lista->Q_TituloPagar.state() != zorda::data::DataSetState::Browse)
      lista->Q_TituloPagar.cancel();
    PayablesTest::TearDown();
  }
  // Returns the live field of the open record, so a value set through it is what the handlers read
  // next. The name must be a column of Q_TituloPagar.
  zorda::data::Field& campo(const char* nome) { return lista->Q_TituloPagar.fieldByName(QLatin1String(nome)); }
  // Taken from the list in SetUp and not deleted here.
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
};

TEST_F(Documento, NumeroDigitadoEGravadoSemSinais) {
  campo("NUMERO_TITULO").setValue(QString::fromUtf8("Nº 12/ÁB$"));
  // The handler cleans the text in the field itself, so the record already holds the form that
  // will be stored.
  editor->DBEdit1Exit(editor->DBEdit1);
  EXPECT_EQ(campo("NUMERO_TITULO").asString(), QStringLiteral("N. 12/AB."));
}

TEST_F(Documento, EspecieLiberadaAoUsuario) {
  const QString recusa = QString::fromUtf8("Espécie de título não permitida para o usuário! Por favor, verifique!");
  // Empty, NF and XX are all refused in the same way; an empty species is not let through as "not
  // filled in yet".
  for (const char* especie : {"", "NF", "XX"}) {
    SCOPED_TRACE(especie);
    campo("CODIGO_ESPECIE").setValue(QLatin1String(especie));
    // A stale description is planted first, so that finding it null afterwards proves the handler
    // cleared it.
    campo("DESCRICAO_ESPECIE_TITULO").setValue(QStringLiteral("antiga"));
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, recusa);
    // EAbort is the silent stop after the message. The code and its description are cleared even
    // though the exit is aborted.
    EXPECT_THROW(editor->DBEdit15Exit(editor->DBEdit15), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(campo("CODIGO_ESPECIE").isNull());
    EXPECT_TRUE(campo("DESCRICAO_ESPECIE_TITULO").isNull());
  }
  // TIT is a species this user may use: no message, no abort, and the description is filled from
  // the species table.
  campo("CODIGO_ESPECIE").setValue(QStringLiteral("TIT"));
  editor->DBEdit15Exit(editor->DBEdit15);
  EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO").asString(), QStringLiteral("Titulo"));
}

TEST_F(Documento, FornecedorBloqueadoInativoOuDesconhecido) {
  campo("CODIGO_FORNECEDOR").setValue(13);
  {
    ScriptedMessages msgs;
    // A block is told by a captioned message, unlike the inactive supplier below, which gets an
    // error dialog. Both end in EAbort.
    msgs.expectMessage(QString::fromUtf8("Não é possível realizar esta operação com um fornecedor bloqueado"));
    EXPECT_THROW(editor->DBEdit2Exit(editor->DBEdit2), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
    // Asserted rather than expected, because the next line reads the first message and would run
    // past the end of an empty list.
    ASSERT_EQ(msgs.messages.size(), 1);
    EXPECT_EQ(msgs.messages[0].caption, QStringLiteral("Fornecedor bloqueado"));
  }
  campo("CODIGO_FORNECEDOR").setValue(12);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError,
                       QString::fromUtf8("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(editor->DBEdit2Exit(editor->DBEdit2), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // An unknown code is no error at this point: the exit runs through without message or abort and
  // only leaves the name empty.
  campo("CODIGO_FORNECEDOR").setValue(99);
  editor->DBEdit2Exit(editor->DBEdit2);
  EXPECT_TRUE(campo("RAZAO_SOCIAL_FORNECEDOR").isNull());
  // A good supplier brings its name and its CNPJ, the latter as bare digits.
  campo("CODIGO_FORNECEDOR").setValue(14);
  editor->DBEdit2Exit(editor->DBEdit2);
  EXPECT_EQ(campo("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("Favorecida"));
  EXPECT_EQ(campo("CGC_FORNECEDOR").asString(), QStringLiteral("11222333000181"));
}

TEST_F(Documento, ContratoDeOutroFornecedor) {
  // The contract type carries a supplier of its own, which stands in when a contract names none.
  exec("INSERT INTO ZORDA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO, TIPO, CODIGO_FORNECEDOR_TIT) VALUES (1, 'Fornecimento', 'FO', 10)");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR) VALUES (31, 1, 14)");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO) VALUES (32, 1)");  // the type's supplier: 10
  campo("ORIGEM").setValue(QStringLiteral("T"));
  // Contract 31 names supplier 14 itself, and that outweighs supplier 10 of its type, so the title
  // refuses it.
  campo("ID_CONTRATO").setValue(31);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Este contrato não pertence a este fornecedor !"));
  EXPECT_THROW(editor->DBEdit18Exit(editor->DBEdit18), EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  // Contract 32 names no supplier and falls back to the 10 of its type, which is the title's
  // supplier, so this exit must not abort.
  campo("ID_CONTRATO").setValue(32);
  editor->DBEdit18Exit(editor->DBEdit18);
}

TEST_F(Documento, FavorecidoDaEntidadeDoFornecedor) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MASCARA_CNPJ = '99.999.999/9999-99;0;_', MASCARA_CPF = '999.999.999-99;0;_'");
  campo("CODIGO_FAVORECIDO").setValue(14);
  // The handler goes from the supplier's entity to the account that names 14 as favoured, and
  // joins the parts for display: bank code and name, then agency and account each with its digit.
  // The label reads CNPJ because the party is a legal person.
  editor->edtFavorecidoExit(editor->edtFavorecido);
  EXPECT_EQ(campo("RAZAO_FAVORECIDO").asString(), QStringLiteral("Favorecida"));
  EXPECT_EQ(campo("BANCO_FAV").asString(), QStringLiteral("341-Itau"));
  EXPECT_EQ(campo("CODIGO_AGENCIA_FAV").asString(), QStringLiteral("1234-5"));
  EXPECT_EQ(campo("CONTA_CORRENTE_FAV").asString(), QStringLiteral("98765-0"));
  EXPECT_EQ(campo("CODIGO_BANCO_FAVORECIDO_CCE").asInteger(), 341);
  EXPECT_EQ(editor->lblCNPJ->Caption(), QStringLiteral("CNPJ"));
  // A supplier that is no favoured party of this supplier's entity.
  campo("CODIGO_FAVORECIDO").setValue(12);
  // The refusal must also wipe the name and bank left by the valid choice above, or the title
  // would show the data of one party beside the code of another.
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Favorecido inválido, ou não ativo no Sistema!"));
  EXPECT_THROW(editor->edtFavorecidoExit(editor->edtFavorecido), EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(campo("RAZAO_FAVORECIDO").isNull());
  EXPECT_TRUE(campo("BANCO_FAV").isNull());
  // Without a supplier the lookup is refused.
  campo("CODIGO_FORNECEDOR").setValue(QVariant());
  // A script of its own, since the first one has been verified. Here the search button is pressed,
  // not the field left, and the abort comes before a search form opens.
  ScriptedMessages semFornecedor;
  semFornecedor.expectMessage(TMsgDlgType::mtError, QStringLiteral("Informe o Fornecedor!"));
  EXPECT_THROW(editor->btnFavorecidoClick(editor->btnFavorecido), EAbort);
  EXPECT_EQ(semFornecedor.verify(), QString());
}

TEST_F(Documento, FavorecidoSoSemModalidade) {
  editor->habilitaFavorecido();
  EXPECT_TRUE(editor->edtFavorecido->isEnabled());
  // With one payment modality row on the title, the favoured party can no longer be chosen on the
  // title itself. The state changes only when habilitaFavorecido runs again, so it must be called
  // after the modalities change.
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES (1, 1, 100)");
  editor->habilitaFavorecido();
  EXPECT_FALSE(editor->edtFavorecido->isEnabled());
  EXPECT_FALSE(editor->btnFavorecido->isEnabled());
}

TEST_F(Documento, OutrasDespesasDesvinculaAsNotas) {
  // The title is linked to the invoice in two places, its own SEQUENCIAL_NOTA_ENTRADA and a row in
  // VENCIMENTOS_NOTA. Unlinking has to undo both.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (9001, 1, 100)");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9001, ORIGEM = 'M'");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR) VALUES (9001, 1)");
  // The rows were changed behind the open dataset by direct SQL, so the title is loaded again
  // before it is edited.
  abre(0, 1);
  lista->Q_TituloPagar.edit();
  // Index 0 is the choice for origin M, and the one the group must show again when the question is
  // answered with No.
  editor->oldOrigem = 0;
  {
    ScriptedMessages msgs;
    // Answering No leaves all as it was: the origin stays M, the radio group jumps back and the
    // invoice row remains.
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"), mrNo);
    editor->RG_Origem->chooseItem(3);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(campo("ORIGEM").asString(), QStringLiteral("M"));
  EXPECT_EQ(editor->RG_Origem->ItemIndex(), 0);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.VENCIMENTOS_NOTA")), QStringLiteral("1"));
  {
    ScriptedMessages msgs;
    // Answering Yes writes origin D, deletes the link row and empties the title's invoice column.
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"), mrYes);
    editor->RG_Origem->chooseItem(3);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(campo("ORIGEM").asString(), QStringLiteral("D"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.VENCIMENTOS_NOTA")), QStringLiteral("0"));
  // NVL turns the null into a word, so an emptied column can be compared as text.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), 'nenhuma') FROM ZORDA_FIN.TITULO_PAGAR")),
            QStringLiteral("nenhuma"));
}

TEST_F(Documento, OrigemMostraContratoENotaEntrada) {
  editor->RG_Origem->chooseItem(1);  // "Contratos"
  EXPECT_EQ(campo("ORIGEM").asString(), QStringLiteral("T"));
  // isVisibleTo asks whether the control would show if the editor did, so the check holds even
  // when the editor window itself is not on screen.
  EXPECT_TRUE(editor->DBEdit18->isVisibleTo(editor));
  EXPECT_TRUE(editor->B_Contrato->isVisibleTo(editor));
  EXPECT_TRUE(editor->TabSheet6->TabVisible());
  // Moving from contracts to forecasts must take the contract field and the invoice tab away
  // again, while the company field stays enabled.
  editor->RG_Origem->chooseItem(4);  // "Previsões"
  EXPECT_EQ(campo("ORIGEM").asString(), QStringLiteral("P"));
  EXPECT_FALSE(editor->DBEdit18->isVisibleTo(editor));
  EXPECT_FALSE(editor->TabSheet6->TabVisible());
  EXPECT_TRUE(editor->DBEdit20->isEnabled());
}

// The fine and the daily mora of a rate are the decimal share of the value, and the net value takes
// them as they are: 2 % of 0.57 is 0.0114, where double gave 0.011399999999999999.
TEST_F(Documento, MultaEMoraExatasDoValor) {
  // Three days back is late on whatever weekday the test runs: from a Monday it is a Friday. Two
  // days back would be a Saturday then, which is charged nothing.
  const QDateTime atraso(QDate::currentDate().addDays(-3), QTime(0, 0));
  campo("DATA_VENCIMENTO_ORIGINAL").setValue(atraso);
  campo("DATA_VENCIMENTO").setValue(atraso);
  // Rates are 2 % for the fine and 1 % a day for the mora. For 1000.10 that is 20.002 and 10.001,
  // and the net value is 1000.10 + 20.002 + 3 x 10.001 = 1050.105, with no rounding to cents on
  // the way.
  const struct {
    double valor, multa, mora, liquido;
  } casos[] = {
      {0.57, 0.0114, 0.0057, 0.5985},  {1.13, 0.0226, 0.0113, 1.1865}, {1.14, 0.0228, 0.0114, 1.197},
      {2.01, 0.0402, 0.0201, 2.1105},  {4.35, 0.087, 0.0435, 4.5675},  {1000.10, 20.002, 10.001, 1050.105},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    campo("VALOR").setValue(c.valor);
    // Interest takes the place of the daily mora, so it is set to zero before the mora is worked
    // out.
    campo("VALOR_JUROS").setValue(0);
    campo("JUROS_MULTA").setValue(2);
    // Each exit turns its rate into an amount. The net value is checked only after the second one,
    // when both amounts are in the record.
    editor->dbMultaPercExit(editor->dbMultaPerc);
    EXPECT_EQ(campo("MULTA").asFloat(), c.multa);
    campo("JUROS_MORA").setValue(1);
    editor->dbMoraPercExit(editor->dbMoraPerc);
    EXPECT_EQ(campo("MORA_DIARIA").asFloat(), c.mora);
    // Three days late: the value, the fine and three days of mora.
    EXPECT_EQ(campo("VALOR_LIQUIDO").asFloat(), c.liquido);
  }
}

TEST_F(Documento, ValorLiquidoSegueAsSaidas) {
  campo("DATA_VENCIMENTO_ORIGINAL").setValue(QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0)));
  campo("DATA_VENCIMENTO").setValue(QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0)));
  campo("JUROS_MULTA").setValue(2);
  editor->dbMultaPercExit(editor->dbMultaPerc);
  EXPECT_DOUBLE_EQ(campo("MULTA").asFloat(), 2);  // 2 % of 100
  campo("JUROS_MORA").setValue(1);
  editor->dbMoraPercExit(editor->dbMoraPerc);
  EXPECT_DOUBLE_EQ(campo("MORA_DIARIA").asFloat(), 1);
  // Three days late (three days before today is never a weekend day seen from a Monday).
  const QDate hoje = QDate::currentDate();
  EXPECT_DOUBLE_EQ(campo("VALOR_LIQUIDO").asFloat(), 100 + 2 + 3);
  // Interest replaces the daily mora.
  campo("VALOR_JUROS").setValue(7);
  // Leaving the interest field zeroes the mora, and the net value is worked out again: the fine of
  // 2 stays, the 3 of mora go and the 7 come in.
  editor->DBEdit12Exit(editor->DBEdit12);
  EXPECT_DOUBLE_EQ(campo("MORA_DIARIA").asFloat(), 0);
  EXPECT_DOUBLE_EQ(campo("VALOR_LIQUIDO").asFloat(), 100 + 2 + 7);
  // A discount date after the due date is refused and cleared.
  campo("DATA_DESCONTO").setValue(QDateTime(hoje.addDays(1), QTime(0, 0)));
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtInformation,
                     QString::fromUtf8("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"));
  // The title was due three days ago, so tomorrow is too late for a discount. The handler tells so
  // and clears the date but does not abort, unlike the supplier and species exits.
  editor->DBEdit8Exit(editor->DBDateEdit4);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(campo("DATA_DESCONTO").isNull());
}

TEST_F(Documento, MoedaECotacaoDoValor) {
  campo("CODIGO_INDICE").setValue(QVariant());
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Moeda Inválida"));
    editor->DBEdit4Exit(editor->DBEdit4);  // a warning only: the exit goes on
    EXPECT_EQ(msgs.verify(), QString());
  }
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (2, 'Dolar', 'US$', ',0.00')");
  exec("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), 5.25)");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = 2");
  // The edit under way is dropped and a new title started once the currency, its rate and the
  // setting are in the tables.
  lista->Q_TituloPagar.cancel();
  novoTitulo();
  campo("CODIGO_INDICE").setValue(2);
  editor->DBEdit4Exit(editor->DBEdit4);
  EXPECT_EQ(campo("DESCRICAO_INDICE").asString(), QStringLiteral("Dolar"));
  EXPECT_FALSE(editor->lblCotacaoDia->isHidden());
  // The field joins the day and the rate as text, the rate with a decimal comma and three places.
  EXPECT_EQ(campo("COTACAO_DIA").asString(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - 5,250"));
  campo("VALOR").setValue(200);
  // Only two fields are converted: VALOR_TITULO and VALOR_ATUALIZADO take 200 x 5.25 = 1050, while
  // VALOR_TOTAL and VALOR_ABERTO stay at 200 in the title's own currency.
  editor->DBEdit7Exit(editor->DBEdit7);
  EXPECT_DOUBLE_EQ(campo("VALOR_TOTAL").asFloat(), 200);
  EXPECT_DOUBLE_EQ(campo("VALOR_TITULO").asFloat(), 1050);
  EXPECT_DOUBLE_EQ(campo("VALOR_ATUALIZADO").asFloat(), 1050);
  EXPECT_DOUBLE_EQ(campo("VALOR_ABERTO").asFloat(), 200);
  EXPECT_DOUBLE_EQ(campo("COTACAO_HOJE").asFloat(), 5.25);
}

// The value times today's rate goes into the computed fields as the decimal product: 1,13 at 3
// is 3,39, not the binary 3,3899999999999997.
TEST_F(Documento, ValorVezesCotacaoNoDecimal) {
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (2, 'Dolar', 'US$', ',0.00')");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = 2");
  struct Caso {
    // Kept as text so that it enters the SQL as a decimal literal. A double would bring its own
    // binary error into the rate before the product is made.
    const char* cotacao;
    double valor, convertido;
  } casos[] = {{"3", 1.13, 3.39}, {"3", 0.57, 1.71}, {"3", 1000.10, 3000.30}, {"5.4321", 4.35, 23.629635}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    // Leaves the rate of this round as the only one; the rows of earlier rounds carry the same day
    // and would compete with it.
    exec("DELETE FROM ZORDA_FIN.COTACAO_INDICE");
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), %1)")
             .arg(QLatin1String(c.cotacao)));
    // Each round starts from a fresh title, so no computed field can pass with a value left from
    // the round before.
    lista->Q_TituloPagar.cancel();
    novoTitulo();
    campo("CODIGO_INDICE").setValue(2);
    editor->DBEdit4Exit(editor->DBEdit4);
    campo("VALOR").setValue(c.valor);
    editor->DBEdit7Exit(editor->DBEdit7);
    // Every digit of the NUMBER stored: the binary product differs in the 17th.
    const auto numero = [&](const char* nome) { return QString::number(campo(nome).asFloat(), 'g', 17); };
    // Seventeen significant digits tell any two doubles apart, so equal texts mean the very same
    // number.
    EXPECT_EQ(numero("VALOR_TOTAL"), QString::number(c.valor, 'g', 17));
    EXPECT_EQ(numero("VALOR_TITULO"), QString::number(c.convertido, 'g', 17));
    EXPECT_EQ(numero("VALOR_ATUALIZADO"), QString::number(c.convertido, 'g', 17));
    EXPECT_EQ(numero("VALOR_ABERTO"), QString::number(c.valor, 'g', 17));
  }
}

// The day's quotation is shown beside its caption, and goes with it for the national currency; the
// updated value and the abatement are shown as the exits leave them.
TEST_F(Documento, CotacaoDoDiaEValorAtualizadoNaTela) {
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (2, 'Dolar', 'US$', ',0.00')");
  exec("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), 5.25)");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = 2");
  campo("CODIGO_INDICE").setValue(2);
  editor->DBEdit4Exit(editor->DBEdit4);
  // The label is found by its object name, and findChild gives null if no TDBText has that name;
  // hence the assertion before its use.
  auto* cotacao = editor->findChild<TDBText*>(QStringLiteral("DBTextCotacaoDia"));
  ASSERT_NE(cotacao, nullptr);
  EXPECT_FALSE(cotacao->isHidden());
  EXPECT_EQ(cotacao->Caption(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - 5,250"));
  // Index 1 is the national currency, which has no quotation to show, so the text and its caption
  // must both be hidden.
  campo("CODIGO_INDICE").setValue(1);
  editor->DBEdit4Exit(editor->DBEdit4);
  EXPECT_TRUE(cotacao->isHidden());
  EXPECT_TRUE(editor->lblCotacaoDia->isHidden());
  campo("ABATIMENTO").setValue(12.5);
  campo("VALOR_JUROS").setValue(7);
  // One exit, that of the interest field, is enough to bring both labels up to date, the abatement
  // included.
  editor->DBEdit12Exit(editor->DBEdit12);
  auto* atualizado = editor->findChild<TDBText*>(QStringLiteral("DBTextValorAtualizado"));
  auto* abatimento = editor->findChild<TDBText*>(QStringLiteral("DBTextAbatimento"));
  ASSERT_NE(atualizado, nullptr);
  ASSERT_NE(abatimento, nullptr);
  EXPECT_EQ(atualizado->Caption(), campo("VALOR_ATUALIZADO").displayText());
  // Two empty texts would also be equal, so the caption must hold something as well.
  EXPECT_FALSE(atualizado->Caption().isEmpty());
  EXPECT_EQ(abatimento->Caption(), campo("ABATIMENTO").displayText());
  EXPECT_TRUE(abatimento->Caption().startsWith(QStringLiteral("12,5")));
}

// The exchange closing of a foreign-currency title: its fields on the panel, and leaving its value
// works as leaving the title's value.
TEST_F(Documento, FechamentoDeCambioComoOValor) {
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (2, 'Dolar', 'US$', ',0.00')");
  // The only quotation is 20 days old and there is none for today. VALOR_CAMBIO must still find
  // it, since it looks from the emission date.
  exec("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE) - 20, 4.5)");
  lista->Q_TituloPagar.cancel();
  novoTitulo();
  campo("CODIGO_INDICE").setValue(2);
  editor->DBEdit4Exit(editor->DBEdit4);
  EXPECT_FALSE(editor->pnlFechamentoCambio->isHidden());
  auto* data = editor->findChild<TDBDateEdit*>(QStringLiteral("DBDateEditFechamentoCambio"));
  auto* valor = editor->findChild<TDBEdit*>(QStringLiteral("DBEditValorFechamentoCambio"));
  ASSERT_NE(data, nullptr);
  ASSERT_NE(valor, nullptr);
  EXPECT_EQ(data->DataField(), QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
  EXPECT_EQ(valor->DataField(), QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
  campo("VALOR").setValue(300);
  campo("JUROS_MULTA").setValue(2);
  // Calling an empty handler would throw, so the connection is asserted first.
  ASSERT_TRUE(static_cast<bool>(valor->OnExit));
  // The call goes through the control's own OnExit and not through a named method, which tests the
  // wiring too. The fine becomes 2 % of 300 = 6.
  valor->OnExit(valor);
  EXPECT_DOUBLE_EQ(campo("MULTA").asFloat(), 6);  // the fine % handler
  EXPECT_DOUBLE_EQ(campo("VALOR_ABERTO").asFloat(), 300);
  EXPECT_DOUBLE_EQ(campo("VALOR_TOTAL").asFloat(), 300);
  EXPECT_DOUBLE_EQ(campo("VALOR_CAMBIO").asFloat(), 4.5);  // the quotation at the emission
}

TEST_F(Documento, PesquisasPeloF3) {
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  exec("INSERT INTO ZORDA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO, TIPO) VALUES (1, 'Fornecimento', 'FO')");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR) VALUES (31, 1, 10)");
  exec("INSERT INTO ZORDA_ACAD.CURSO (ID_CURSO, CODIGO_EMPRESA) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_ACAD.SERIE (ID_SERIE, ID_CURSO) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_ACAD.PESSOA (ID_PESSOA, NOME) VALUES (1, 'Aluno Um')");
  // The enrolment refers to a grade and a person, and the grade to a course, so those rows are
  // inserted before it.
  exec("INSERT INTO ZORDA_ACAD.MATRICULA (ID_MATRICULA, ID_SERIE, ID_PESSOA_ALUNO, MATRICULA, ANO, SITUACAO) VALUES (77, 1, 1, 'M-77', 2026, 'Ativa')");
  exec("INSERT INTO ZORDA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_ORDEM_VENDA, DESCRICAO) VALUES (5, 'OV-5', 'Exportacao de couro')");
  exec("INSERT INTO ZORDA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (4, 'Rateio Geral')");
  campo("ORIGEM").setValue(QStringLiteral("T"));
  struct Caso {
    QWidget* campo;
    TSpeedButton* botao;
    const char* coluna;  // the title's column that takes the choice ("" for the apportionment field)
    const char* esperado;
  };
  // Each expected value is that of the first row the search returns. A row added to the setup that
  // sorts before it changes the result. The supplier round also comes before the contract and
  // favoured party rounds, whose searches take the title's supplier.
  const Caso casos[] = {
      {editor->DBEdit13, editor->B_Local, "CODIGO_EMPRESA_LOCAL", "1"},
      {editor->DBEdit20, editor->b_Empresa, "CODIGO_EMPRESA", "1"},
      {editor->DBEdit15, editor->B_Especie, "CODIGO_ESPECIE", "DUP"},
      {editor->DBEdit2, editor->b_Fornecedor, "CODIGO_FORNECEDOR", "10"},
      {editor->DBEdit4, editor->b_indice, "CODIGO_INDICE", "1"},
      {editor->DBEdit10, editor->b_Banco, "CODIGO_BANCO", "341"},
      {editor->DBEdit18, editor->B_Contrato, "ID_CONTRATO", "31"},
      {editor->dbdtDocumento, editor->b_Matricula, "DOCUMENTO", "77"},
      {editor->edtOrdemExp, editor->btnOrdemVenda, "ID_ORDEM_VENDA", "5"},
      {editor->edtFavorecido, editor->btnFavorecido, "CODIGO_FAVORECIDO", "14"},
      {editor->Edit2, editor->SpeedButton4, "", "4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    // A button may be disabled in the title's present state; it is enabled so that the key reaches
    // its search.
    c.botao->setEnabled(true);
    ScriptedMessages script;
    // Stays at -1 if the search form does not open, which then fails the row count check below.
    int linhas = -1;
    // Runs while the search form is open: it notes the number of rows, goes to the first and
    // confirms it as a user would.
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&linhas](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      linhas = p.Query.recordCount();
      p.Query.first();
      p.B_OK->Click();
    });
    int key = VK_F3;
    // Edit2 is bound to no column and is a plain TEdit, the others are TDBEdit, so the key handler
    // is reached through the matching type.
    if (auto* e = dynamic_cast<TDBEdit*>(c.campo))
      e->OnKeyDown(e, key, Qt::NoModifier);
    else if (auto* t = dynamic_cast<TEdit*>(c.campo))
      t->OnKeyDown(t, key, Qt::NoModifier);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_GE(linhas, 1);
    // An empty column name marks the apportionment field, whose choice lands in the text of Edit2
    // and not in the record.
    if (*c.coluna)
      EXPECT_EQ(campo(c.coluna).asString(), QLatin1String(c.esperado));
    else
      EXPECT_EQ(editor->Edit2->Text(), QLatin1String(c.esperado));
  }
  // The choice must also bring its description to the labels, not just its code.
  EXPECT_EQ(editor->lblTabelaRateio->Caption(), QStringLiteral("Rateio Geral"));
  EXPECT_EQ(editor->lblOrdemVenda->Caption(), QStringLiteral("Exportacao de couro"));
  zorda::framework::F_PesquisaGlobal2->Free();
}

// The record's codes reach the lookups as bound values, never as text of their statement.
TEST_F(Documento, PesquisasRecebemOsCodigosComoValores) {
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  exec("INSERT INTO ZORDA_FIN.TIPO_CONTRATO (ID_TIPO_CONTRATO, DESCRICAO, TIPO) VALUES (1, 'Fornecimento', 'FO')");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_FORNECEDOR) VALUES (31, 1, 10)");
  campo("CODIGO_FORNECEDOR").setValue(10);
  campo("CODIGO_EMPRESA").setValue(1);
  struct Caso {
    TSpeedButton* botao;
    const char* nome;
    int valor;
  } casos[] = {{editor->B_Contrato, "FORNECEDOR", 10}, {editor->b_Matricula, "EMPRESA", 1}, {editor->btnFavorecido, "FORNECEDOR", 10}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ScriptedMessages script;
    QString texto;
    QVariant ligado;
    // Statement and parameter are read while the form is open on this search. The form is then
    // cancelled, so no choice is written to the title.
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      texto = p.Query.sql().text();
      ligado = p.Query.paramByName(QLatin1String(c.nome)).value();
      p.setModalResult(mrCancel);
    });
    c.botao->setEnabled(true);
    c.botao->Click();
    EXPECT_EQ(script.verify(), QString());
    // The placeholder must be in the statement and the number after an equals sign must not, and
    // the parameter has to carry the code. The three checks together show that the value is bound
    // and also right.
    EXPECT_TRUE(texto.contains(QStringLiteral(":") + QLatin1String(c.nome))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("= %1").arg(c.valor))) << texto.toStdString();
    EXPECT_EQ(ligado.toInt(), c.valor);
  }
  zorda::framework::F_PesquisaGlobal2->Free();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before the first widget, and the fixtures create widgets, so
  // it is built ahead of the tests and lives until they have all run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result is the exit code: zero only if no test failed.
  return RUN_ALL_TESTS();
}
