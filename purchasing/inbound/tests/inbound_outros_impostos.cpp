// The invoice's other and withheld taxes: the registry checks before a line is saved, the
// withholding code, the base against the invoice total, the standard observations, and a typed
// line surviving "Processar".
#include "inboundtest.h"
#include "platform/ui/menus.h"
#include "purchasing/inbound/OutraTributacaoEntrada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

// Drives the tax rules of an inbound invoice at three levels: plain function calls, the invoice
// editor's dataset, and the modal line forms filled in as a user would. Tests that use the editor
// first store the invoice, then call abreLista, posiciona and preparaEditor, and only then
// editor(). Modal forms and messages are answered by a ScriptedMessages object, which has to be
// told what to expect before the click that causes it. Results are read back from the tables with
// SQL, so a value that only reached the screen does not pass. A second fixture checks how the
// invoice's discount is spread over its items.
class OutrosImpostosTest : public InboundTest {
 protected:
  // The registry rows are built so that each refusal has one cause. A type added here also needs a
  // row in the country table below, or it is refused before the rule under test is reached.
  void SetUp() override {
    InboundTest::SetUp();
    // 6 IRRF withheld with a code; 11 ISS; 3 PIS; 12 INSS with a cumulative base; 13 only for
    // category 2; 14 not registered for Brazil.
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, RETENCAO_FONTE, INCLUIR_DIRF)"
         " VALUES (6, 'IRRF', 1, 1, 1)");
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA) VALUES (11, 'ISS', 1)");
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA) VALUES (3, 'PIS', 1)");
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, BASE_CALCULO_CUMULATIVA) VALUES (12, 'INSS', 1, 1)");
    // With PERMITIR_TODAS_CATEGORIAS at 0, type 13 depends on the category table, where its one
    // row names category 2. The same line is therefore refused for category 1 and accepted for 2.
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, PERMITIR_TODAS_CATEGORIAS)"
         " VALUES (13, 'Funrural', 1, 0)");
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA) VALUES (14, 'IVA Paraguai', 1)");
    // Type 14 is left out of this list on purpose: it is a valid inbound type in every other
    // respect, so its refusal can only come from the missing country row.
    for (int t : {6, 11, 3, 12, 13})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS_TIPO_IMPOSTO (ID_PAIS, CODIGO_TIPO_IMPOSTO) VALUES (1, %1)").arg(t));
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_TIPO_IMPOSTO) VALUES (2, 13)");
    // The id and the code are different keys. The user types the code (1708) while the tax line
    // stores the id (1), which is why the tests type one and look for the other.
    exec("INSERT INTO ZORDA_FIS.TIPO_RETENCAO_IRRF (ID_TIPO_RETENCAO_IRRF, CODIGO_RETENCAO, DESCRICAO) VALUES (1, 1708, 'Serviços')");
    exec("INSERT INTO ZORDA_FIS.TIPO_RETENCAO_IRRF (ID_TIPO_RETENCAO_IRRF, CODIGO_RETENCAO, DESCRICAO) VALUES (2, 5952, 'CSRF')");
    // Each code is allowed for one tax: id 1 for type 6, id 2 for type 3. Code 5952 therefore
    // exists in the registry and is still refused on a type 6 line, which tells "not allowed"
    // apart from "not informed".
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO_RET_PERMITIDO (ID_TIPO_RETENCAO_IRRF, CODIGO_TIPO_IMPOSTO) VALUES (1, 6)");
    exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO_RET_PERMITIDO (ID_TIPO_RETENCAO_IRRF, CODIGO_TIPO_IMPOSTO) VALUES (2, 3)");
  }
};

TEST_F(OutrosImpostosTest, VerificacaoAntesDeGravar) {
  const QString invalido = QStringLiteral("Tipo imposto inválido !");
  const QString obrigatorio = QStringLiteral("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.");
  const QString naoPermitido =
      QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!");
  using Campo = VerificacaoOutroImposto::Campo;
  // One row holds the input of a check followed by its expected result, in the order the
  // initialisers below use; moving a field means moving the column in every row.
  struct Caso {
    const char* nome;
    double tipo;
    QVariant pais;
    bool frete;
    double categoria;
    QVariant codigo;
    // Goes into painelRetencaoVisivel. The rows that have it true are the type 6 ones, where a
    // code is demanded; the others leave the code empty and are not asked for it.
    bool painel;
    double base, total;
    // Empty means the line is accepted; the focus is then Campo::Nenhum.
    QString mensagem;
    Campo foco;
    // 0 in the rows with the withholding panel, even when the line is refused, and -1 in the rows
    // without it.
    int destacado;
    // A null value means that no withholding id may come back.
    QVariant id;
  };
  // The base limit compares at cent precision: against a total of 100, a base of 100.004 passes
  // and 100.01 is refused. Those two rows set the freight flag because type 11 is otherwise
  // rejected for its type before the base matters. Type 12 passes with 5000 against 100 since its
  // base is cumulative. One country is given as text, "55", to show that it is matched like the
  // number.
  const Caso casos[] = {
      {"IRRF sem código", 6, 55, false, 1, QVariant(), true, 10, 100, obrigatorio, Campo::Retencao, 0, {}},
      {"IRRF com código de outro imposto", 6, 55, false, 1, 5952, true, 10, 100, naoPermitido, Campo::Retencao, 0, {}},
      {"IRRF retido com código", 6, 55, false, 1, 1708, true, 10, 100, QString(), Campo::Nenhum, 0, 1.0},
      {"ISS em nota comum", 11, 55, false, 1, QVariant(), false, 10, 100, invalido, Campo::Tipo, -1, {}},
      {"ISS em nota de frete", 11, QStringLiteral("55"), true, 1, QVariant(), false, 10, 100, QString(), Campo::Nenhum, -1, {}},
      {"PIS em nota de frete", 3, 55, true, 1, QVariant(), false, 10, 100, invalido, Campo::Tipo, -1, {}},
      {"restrito a outra categoria", 13, 55, false, 1, QVariant(), false, 10, 100, invalido, Campo::Tipo, -1, {}},
      {"restrito à categoria", 13, 55, false, 2, QVariant(), false, 10, 100, QString(), Campo::Nenhum, -1, {}},
      {"fora do país", 14, 55, false, 1, QVariant(), false, 10, 100, invalido, Campo::Tipo, -1, {}},
      {"base 100.004", 11, 55, true, 1, QVariant(), false, 100.004, 100, QString(), Campo::Nenhum, -1, {}},
      {"base 100.01", 11, 55, true, 1, QVariant(), false, 100.01, 100,
       QStringLiteral("ATENÇÃO: a base de cálculo informada (100,01) está maior que o total da nota (100,00)"), Campo::Base, -1, {}},
      {"base cumulativa", 12, 55, false, 1, QVariant(), false, 5000, 100, QString(), Campo::Nenhum, -1, {}},
  };
  // A fresh line for each case keeps values of one row from leaking into the next; the case name
  // is printed with a failure, as the line number would be the same for all rows.
  for (const Caso& c : casos) {
    OutroImposto l;
    l.tipoImposto = c.tipo;
    l.codigoPais = c.pais;
    l.frete = c.frete;
    l.categoria = c.categoria;
    l.codigoRetencao = c.codigo;
    l.painelRetencaoVisivel = c.painel;
    l.baseCalculo = c.base;
    l.valorTotalNota = c.total;
    const VerificacaoOutroImposto r = VerificaOutroImposto(l);
    EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
    EXPECT_EQ(r.foco, c.foco) << c.nome;
    EXPECT_EQ(r.destacado, c.destacado) << c.nome;
    // A QVariant built from {} is invalid and also null, so the expected side needs one test to
    // say "no id".
    EXPECT_EQ(r.idRetencao.isNull() || !r.idRetencao.isValid(), c.id.isNull()) << c.nome;
    if (!c.id.isNull())
      EXPECT_DOUBLE_EQ(r.idRetencao.toDouble(), c.id.toDouble()) << c.nome;
  }
  // The table does not look at the dialog type. A line with nothing filled in is reported as an
  // error, whereas the editor tests below expect a warning for a missing code or an excessive
  // base.
  EXPECT_EQ(VerificaOutroImposto({}).tipo, TMsgDlgType::mtError);
}

// The text has at least two decimals, keeps further ones when the number has them, uses a comma
// and no thousands separator. The refusal message for the base shows its amounts in this form.
TEST_F(OutrosImpostosTest, FormatoDaBase) {
  EXPECT_EQ(FormataBaseOutroImposto(100), QStringLiteral("100,00"));
  EXPECT_EQ(FormataBaseOutroImposto(100.004), QStringLiteral("100,004"));
  // Below one there is no leading zero: 0.5 gives ",50".
  EXPECT_EQ(FormataBaseOutroImposto(0.5), QStringLiteral(",50"));
  EXPECT_EQ(FormataBaseOutroImposto(1234.5678901234), QStringLiteral("1234,5678901234"));
  // Written from the decimal the NUMBER holds, not from its binary form.
  EXPECT_EQ(FormataBaseOutroImposto(12345678.91), QStringLiteral("12345678,91"));
  // This value has no exact binary form, so printing the double with many digits would show a tail
  // after the 57.
  EXPECT_EQ(FormataBaseOutroImposto(987654321.57), QStringLiteral("987654321,57"));
  EXPECT_EQ(FormataBaseOutroImposto(-1000.10), QStringLiteral("-1000,10"));
}

// The arguments are operation nature, tax type, treatment and company. A row with a null company
// serves any company asked for here, while a row with a company serves that one alone.
TEST_F(OutrosImpostosTest, ObservacaoPadrao) {
  exec("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, CODIGO_EMPRESA, OBSERVACAO) VALUES (1, 1101, 1, 2, NULL, 'Isento conforme RICMS')");
  exec("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, CODIGO_EMPRESA, OBSERVACAO) VALUES (2, 1101, 2, 3, 2, 'Outras da empresa 2')");
  EXPECT_EQ(Observacao_Imposto(1101, 1, 2, 1), QStringLiteral("Isento conforme RICMS"));
  // The row for this nature, tax and treatment exists but belongs to company 2, so company 1 gets
  // an empty text, not an error.
  EXPECT_EQ(Observacao_Imposto(1101, 2, 3, 1), QString());
  EXPECT_EQ(Observacao_Imposto(1101, 2, 3, 2), QStringLiteral("Outras da empresa 2"));
  EXPECT_EQ(Observacao_Imposto(1102, 1, 2, 1), QString());
}

// A withheld IRRF typed on the header: saved as a hand line with DESTACADO 0 and its withholding id,
// and kept by "Processar", which replaces the automatic lines.
TEST_F(OutrosImpostosTest, RetidoDigitadoSobreviveAoProcessar) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ORIGEM) VALUES (900, 1, 1, 1, 50, 'A')");
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ORIGEM) VALUES (901, 1, 1, 2, 30, 'M')");
  abreLista();
  posiciona(1);
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  zorda::data::Query& o = d->Q_Outra_Tributacao;
  // Appending needs an open dataset, so a closed one ends the test here instead of failing in each
  // later step.
  ASSERT_TRUE(o.isActive());
  o.append();
  o.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setAsFloat(6);
  o.fieldByName(QStringLiteral("BASE_CALCULO")).setAsFloat(1000);
  o.fieldByName(QStringLiteral("ALIQUOTA")).setAsFloat(1.5);
  o.fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).setAsFloat(15);
  // A new line starts with DESTACADO 1. The 0 read from the table further down is therefore set
  // while the line is being saved, not a default that was left alone.
  EXPECT_DOUBLE_EQ(o.fieldByName(QStringLiteral("DESTACADO")).asFloat(), 1);
  // Refused without its code, then saved with it.
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."));
    // The refusal shows its message and then throws, which leaves the record unsaved but still
    // being edited. The code is added to that same record below, with no second append.
    EXPECT_ANY_THROW(o.post());
    EXPECT_EQ(script.verify(), QString());
  }
  o.fieldByName(QStringLiteral("CODIGO_RETENCAO")).setAsFloat(1708);
  o.post();
  // The post alone stays in the dataset's cached changes. applyUpdates sends them to the table,
  // where the query below looks, and commitUpdates then clears the cache.
  o.applyUpdates();
  o.commitUpdates();
  const QString linha = QStringLiteral("SELECT ORIGEM || '/' || DESTACADO || '/' || ID_TIPO_RETENCAO_IRRF || '/' || IMPOSTO_CREDITADO"
                                       " FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 6");
  // Reads as origin M, DESTACADO 0, withholding id 1 (the id of code 1708) and value 15.
  EXPECT_EQ(scalar(linha), QStringLiteral("M/0/1/15"));
  // Calls the handler of "Processar" directly, with the form as sender.
  d->b_gera_tributacaoClick(d);
  EXPECT_EQ(scalar(linha), QStringLiteral("M/0/1/15"));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA IN (900, 901)"),
            QStringLiteral("1"));  // the automatic line went, the hand line stayed
}

// Through the editor as a user types: the type asks for its withholding code, the value follows base
// and rate, a fixed-rate type locks its rate; the typed line survives "Processar".
TEST_F(OutrosImpostosTest, OEditorPedeOCodigoEGravaOImpostoRetido) {
  // Has to be stored before the editor works with type 12: it turns the type into one with a fixed
  // rate of 11, used in the second half of the test.
  exec("UPDATE ZORDA_FIS.TIPO_IMPOSTO SET TIPO_ALIQUOTA_IMP_RETENCAO = 'F', ALIQUOTA_FIXA_IMP_RETENCAO = 11 WHERE CODIGO_TIPO_IMPOSTO = 12");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  abreLista();
  posiciona(1);
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  // Imitates typing into a bound box: focus, enter handler, value put into the field, exit
  // handler. The checks and calculations hang on the exit handler, so setting the field alone
  // would skip them. An exception from that handler passes through to the caller, which the
  // refusal test below relies on.
  const auto digita = [](TDBEdit* e, const QVariant& valor) {
    e->setFocus();
    if (e->OnEnter) e->OnEnter(e);
    e->Field()->setValue(valor);
    if (e->OnExit) e->OnExit(e);
  };
  {
    ScriptedMessages script;
    // Set inside the callback, so a form that never opened makes the test fail instead of silently
    // skipping the expectations in it.
    bool visto = false;
    // The callback runs while the click further down is still waiting on the modal form, so
    // captured locals are alive during it.
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& t) {
      // The cast is unchecked and rests on the class name given to expectModal; the two must
      // change together.
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(t);
      visto = true;
      EXPECT_TRUE(e.DBEdit4->isEnabled());
      digita(e.DBEdit4, 6);
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("NOME_IMPOSTO")).asString(), QStringLiteral("IRRF"));
      // isVisibleTo asks whether the panel would show if the form did, so the answer does not
      // depend on the form being on screen.
      EXPECT_TRUE(e.PanelCodigoRetencao->isVisibleTo(&e));
      digita(e.DBEdit1, 1000);
      digita(e.DBEdit2, 1.5);
      // Nobody typed this value: leaving the rate box worked it out as 1.5 % of 1000.
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).asFloat(), 15);
      // A code of another tax is refused on leaving it.
      script.expectMessage(TMsgDlgType::mtWarning,
                           QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"));
      // 5952 is a registered code, but it is tied to type 3.
      EXPECT_ANY_THROW(digita(e.DBEdit5, 5952));
      digita(e.DBEdit5, 1708);
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("DESCRICAO_CODIGO_RETENCAO")).asString(), QString::fromUtf8("Serviços"));
      e.B_Grava->Click();
      // Saving normally closes the form. Closing it here when it is still open keeps a failed save
      // from leaving the modal call waiting.
      if (e.isVisible()) e.Close();
    });
    d->b_add_tributacao->Click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(script.verify(), QString());
  }
  const QString linha = QStringLiteral("SELECT ORIGEM || '/' || DESTACADO || '/' || ID_TIPO_RETENCAO_IRRF || '/' || IMPOSTO_CREDITADO"
                                       " FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 6");
  // The same stored line as in the test that wrote to the dataset directly, so both ways of entry
  // end in the same data.
  EXPECT_EQ(scalar(linha), QStringLiteral("M/0/1/15"));
  d->b_gera_tributacaoClick(d);
  EXPECT_EQ(scalar(linha), QStringLiteral("M/0/1/15"));
  // A fixed-rate type takes the registry's rate and locks it.
  {
    ScriptedMessages script;
    bool visto = false;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(t);
      visto = true;
      digita(e.DBEdit4, 12);
      EXPECT_FALSE(e.PanelCodigoRetencao->isVisibleTo(&e));
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("ALIQUOTA")).asFloat(), 11);
      // The rate box is disabled, so the 11 from the registry cannot be overtyped.
      EXPECT_FALSE(e.DBEdit2->isEnabled());
      digita(e.DBEdit1, 200);
      // 11 % of 200, with the rate never typed.
      EXPECT_DOUBLE_EQ(e.MainTable->fieldByName(QStringLiteral("IMPOSTO_CREDITADO")).asFloat(), 22);
      // Drops the pending line before closing, as this part checks the form's behaviour and is not
      // meant to store anything.
      e.MainTable->cancel();
      e.Close();
    });
    d->b_add_tributacao->Click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(script.verify(), QString());
  }
}

// A withheld tax is the rate of the base on the decimals, kept to the cent halves up (15 % of 11.50 is
// 1.725: 1.73; the binary product lay below the half and was kept 1.72).
TEST_F(OutrosImpostosTest, OImpostoRetidoEhOPercentualExatoDaBase) {
  // Two rows land exactly on half a cent: 15 % of 11.50 is 1.725 and 15 % of 100.10 is 15.015,
  // giving 173 and 1502 cents. The others fall to either side, such as 0.00855 kept as 1 cent and
  // 0.6525 kept as 65, so a change that always rounds up would be caught too.
  const struct {
    double base, aliquota;
    // Kept as whole cents in text, which avoids any decimal separator in the comparison.
    const char* guardado;  // in cents
  } casos[] = {
      {11.50, 15, "173"}, {100.10, 15, "1502"}, {0.57, 1.5, "1"}, {1.13, 15, "17"},
      {1.14, 1.5, "2"},   {2.01, 1.5, "3"},     {4.35, 15, "65"}, {1000.10, 1.5, "1500"},
  };
  // One invoice per case, numbered 11 to 18, so that each holds a single type 6 line and the query
  // by invoice finds exactly one value.
  for (int i = 0; i < int(std::size(casos)); ++i)
    nota(11 + i, {QStringLiteral("VALOR_TOTAL=2000"), QStringLiteral("TOTAL_PRODUTOS=2000")});
  abreLista();
  const auto digita = [](TDBEdit* e, const QVariant& valor) {
    e->setFocus();
    if (e->OnEnter) e->OnEnter(e);
    e->Field()->setValue(valor);
    if (e->OnExit) e->OnExit(e);
  };
  for (int i = 0; i < int(std::size(casos)); ++i) {
    const auto& c = casos[i];
    // Adds the base to any failure message, since all cases fail on the same lines.
    SCOPED_TRACE(c.base);
    posiciona(11 + i);
    preparaEditor();
    // A new script for every case, so an expectation left unmet is reported against the case that
    // caused it.
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(t);
      digita(e.DBEdit4, 6);
      digita(e.DBEdit1, c.base);
      digita(e.DBEdit2, c.aliquota);
      digita(e.DBEdit5, 1708);
      e.B_Grava->Click();
      if (e.isVisible()) e.Close();
    });
    editor()->b_add_tributacao->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(
        scalar(QStringLiteral(
                   "SELECT IMPOSTO_CREDITADO * 100 FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 6"
                   " AND SEQUENCIAL_NOTA_ENTRADA = %1")
                   .arg(11 + i)),
        QLatin1String(c.guardado));
  }
}

// A base above the invoice's total is refused on saving and the base gets the focus back.
TEST_F(OutrosImpostosTest, ABaseAcimaDoTotalVoltaOFocoABase) {
  nota(1, {QStringLiteral("VALOR_TOTAL=100"), QStringLiteral("TOTAL_PRODUTOS=100")});
  abreLista();
  posiciona(1);
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  const auto digita = [](TDBEdit* e, const QVariant& valor) {
    e->setFocus();
    if (e->OnEnter) e->OnEnter(e);
    e->Field()->setValue(valor);
    if (e->OnExit) e->OnExit(e);
  };
  ScriptedMessages script;
  bool visto = false;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"), [&](TForm& t) {
    auto& e = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo&>(t);
    visto = true;
    digita(e.DBEdit4, 6);
    digita(e.DBEdit5, 1708);
    digita(e.DBEdit1, 150);
    // Moves the focus away first. Without this step the base box, the last one typed into, could
    // still hold it and the check below would prove nothing.
    e.DBEdit4->setFocus();
    // Registered from within the modal callback, just before the click that triggers it; 150 is
    // above the total of 100.
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("ATENÇÃO: a base de cálculo informada (150,00) está maior que o total da nota (100,00)"));
    // The refusal throws out of the click and the form stays open, so it has to be cancelled and
    // closed by hand below.
    EXPECT_ANY_THROW(e.B_Grava->Click());
    EXPECT_EQ(e.ActiveControl(), e.DBEdit1);
    e.MainTable->cancel();
    e.Close();
  });
  d->b_add_tributacao->Click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(script.verify(), QString());
  // The refused line left nothing in the table.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE CODIGO_TIPO_IMPOSTO = 6")), QStringLiteral("0"));
}

// A tax line typed by hand: only "Isentas" and "Outras", no rate or value, the observation of the CFOP,
// type and treatment; an automatic line cannot be deleted; "Processar" keeps the hand line.
TEST_F(OutrosImpostosTest, UmaLinhaDigitadaAMaoFicaNoProcessar) {
  exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, OPERACAO) VALUES (1102, 'Compra', 'DE', 'E')");
  // Matches tax type 1 with treatment 3, the pair the form will hold once "Outras" is chosen.
  exec("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, OBSERVACAO)"
       " VALUES (1, 1102, 1, 3, 'Outras do ICMS')");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ORIGEM) VALUES (900, 1, 1, 1, 1102, 50, 'A')");
  abreLista();
  posiciona(1);
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  d->PageControl1->setActivePage(d->TS_Impostos);
  // The page's change handler is called explicitly after the page is selected, because the rest of
  // the test depends on what it prepares.
  d->PageControl1Change(d->PageControl1);
  // An assertion that stops the test: adding a line needs a CFOP in this box, as the last block
  // shows.
  ASSERT_EQ(d->cbNaturezaOperacao->Text(), QStringLiteral("1102"));
  // The automatic line cannot be deleted.
  EXPECT_FALSE(d->b_exclui_tributacao->isEnabled());
  {
    ScriptedMessages script;
    bool visto = false;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(t);
      visto = true;
      zorda::data::Query& l = *e.MainTable;
      // A new line opens as type 1 with treatment 2, before anything is chosen.
      EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).asFloat(), 1);
      EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asFloat(), 2);
      // Item positions start at 0 and treatment codes at 1 for the two items left enabled: item 1
      // is stored as 2 and item 2 as 3.
      EXPECT_FALSE(e.cx->ItemEnabled(0));
      EXPECT_TRUE(e.cx->ItemEnabled(1));
      EXPECT_TRUE(e.cx->ItemEnabled(2));
      EXPECT_FALSE(e.cx->ItemEnabled(4));
      EXPECT_FALSE(e.DBEditAliquota->isEnabled());
      EXPECT_FALSE(e.DBEditValor->isEnabled());
      EXPECT_TRUE(e.DBEditBase->isEnabled());
      l.fieldByName(QStringLiteral("BASE_CALCULO")).setAsFloat(30);
      e.cx->chooseItem(2);
      // The observation is looked up when the box is left, so choosing the item is followed by its
      // exit handler.
      e.cxExit(e.cx);
      EXPECT_EQ(l.fieldByName(QStringLiteral("OBSERVACOES")).asString(), QStringLiteral("Outras do ICMS"));
      e.B_Grava->Click();
      if (e.isVisible()) e.Close();
    });
    d->b_adiciona_tributacao->Click();
    EXPECT_TRUE(visto);
    EXPECT_EQ(script.verify(), QString());
  }
  const QString linha = QStringLiteral("SELECT ORIGEM || '/' || CODIGO_TIPO_TRIBUTACAO || '/' || BASE_CALCULO || '/' || ALIQUOTA || '/' ||"
                                       " OBSERVACOES FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA <> 900");
  // Origin M, treatment 3 from item 2, base 30 and rate 0, followed by the observation the form
  // filled in.
  EXPECT_EQ(scalar(linha), QStringLiteral("M/3/30/0/Outras do ICMS"));
  d->b_gera_tributacaoClick(d);
  EXPECT_EQ(scalar(linha), QStringLiteral("M/3/30/0/Outras do ICMS"));
  // Without a CFOP nothing is added.
  d->cbNaturezaOperacao->setText(QString());
  {
    // No modal form is announced here, only the error message, since the add button must stop
    // before opening one.
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Informe a Natureza de Operação!"));
    d->b_adiciona_tributacao->Click();
    EXPECT_EQ(script.verify(), QString());
  }
}

// Leaving the line's panel saves the line and closes the editor, as "&Grava" does.
TEST_F(OutrosImpostosTest, SairDoPainelGravaEFecha) {
  exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, OPERACAO) VALUES (1102, 'Compra', 'DE', 'E')");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ORIGEM) VALUES (900, 1, 1, 1, 1102, 50, 'A')");
  abreLista();
  posiciona(1);
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  d->PageControl1->setActivePage(d->TS_Impostos);
  d->PageControl1Change(d->PageControl1);
  ScriptedMessages script;
  bool fechou = false;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"), [&](TForm& t) {
    auto& e = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(t);
    e.MainTable->fieldByName(QStringLiteral("BASE_CALCULO")).setAsFloat(40);
    e.cx->chooseItem(1);
    // The panel's exit handler is called in place of the save button; nothing else in this
    // callback saves the line.
    e.PnlTributacaoExit(e.PnlTributacao);
    // Read before the fallback close, which would otherwise make the form look closed in every
    // case.
    fechou = !e.isVisible();
    if (e.isVisible()) e.Close();
  });
  d->b_adiciona_tributacao->Click();
  EXPECT_TRUE(fechou);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar("SELECT ORIGEM || '/' || CODIGO_TIPO_TRIBUTACAO || '/' || BASE_CALCULO FROM ZORDA_MAT.TRIBUTACAO_ENTRADA"
                   " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA <> 900"),
            QStringLiteral("M/2/40"));
}

// The grids' popup menus click the grids' buttons, so they follow the buttons' rules: an automatic
// line is not deleted, a hand line is.
TEST_F(OutrosImpostosTest, OMenuDaGradeSegueOsBotoes) {
  exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, TIPO_NATUREZA, OPERACAO) VALUES (1102, 'Compra', 'DE', 'E')");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ORIGEM) VALUES (900, 1, 1, 1, 1102, 50, 'A')");
  abreLista();
  posiciona(1);
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  d->PageControl1->setActivePage(d->TS_Impostos);
  d->PageControl1Change(d->PageControl1);
  // Both menus are dereferenced right after, so a missing one has to end the test here.
  ASSERT_TRUE(d->view_Tributacao->PopupMenu);
  ASSERT_TRUE(d->view_OutrosImpostos->PopupMenu);
  QStringList itens;
  // Caption and shortcut key are joined so that one comparison covers texts, keys and order. The
  // order matters below, where items are clicked by position.
  for (TMenuItem* i : d->view_Tributacao->PopupMenu->Items()) itens << i->Caption + QLatin1Char('/') + QString::number(i->ShortCut.key);
  EXPECT_EQ(itens, (QStringList{QStringLiteral("Adiciona/45"), QStringLiteral("Exclui/46")}));
  itens.clear();
  for (TMenuItem* i : d->view_OutrosImpostos->PopupMenu->Items()) itens << i->Caption + QLatin1Char('/') + QString::number(i->ShortCut.key);
  EXPECT_EQ(itens, (QStringList{QStringLiteral("Adiciona/45"), QStringLiteral("Modifica/13"), QStringLiteral("Exclui/46")}));
  // Counts the whole table, which holds just the automatic line at this point: 1 before the add
  // and 2 after it.
  const QString linhas = QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.TRIBUTACAO_ENTRADA");
  // "Exclui" on the automatic line: the button is off, nothing happens.
  d->view_Tributacao->PopupMenu->Items().at(1)->Click();
  EXPECT_EQ(scalar(linhas), QStringLiteral("1"));
  // "Adiciona" opens the line editor.
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Tributacao_Novo"), [&](TForm& t) {
      auto& e = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo&>(t);
      e.MainTable->fieldByName(QStringLiteral("BASE_CALCULO")).setAsFloat(40);
      e.cx->chooseItem(2);
      e.B_Grava->Click();
      if (e.isVisible()) e.Close();
    });
    // The click on the menu item must open the same form as the add button, otherwise the expected
    // modal stays unmet and verify() reports it.
    d->view_Tributacao->PopupMenu->Items().at(0)->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar(linhas), QStringLiteral("2"));
}

}  // namespace

namespace {

// The re-apportionment of the header's discount over the stored items: shares by goods value, the
// remainder on the largest item, releases dropped, the cost line following the new share; with
// item discounts nothing of the invoice's discount is shared.
class ReprocessaTest : public InboundTest {
 protected:
  // The invoice has goods of 100, a discount of 10 and a total of 90, so each item's share is a
  // tenth of its goods value.
  void SetUp() override {
    InboundTest::SetUp();
    nota(1, {QStringLiteral("TOTAL_PRODUTOS=100"), QStringLiteral("DESCONTOS=10"), QStringLiteral("VALOR_TOTAL=90")});
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1)");
    // Adds up to exactly 100, with the third value a cent larger so that there is a single largest
    // item.
    const double valores[] = {33.33, 33.33, 33.34};
    // The tax base of 99, the value of 9.99 and the flags set to 1 are deliberately stale. The
    // expected results differ from all of them, so a run that left the items untouched could not
    // pass.
    for (int i = 0; i < 3; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                          " CODIGO_ALMOXARIFADO, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_SITUACAO_TRIBUTARIA, ICMS, BASE_CALCULO_ICMS,"
                          " VALOR_ICMS_NFE, TRIBUTACAO_ALTERADA_MANUAL, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_PIS_NFE)"
                          " VALUES (%1, 1, %2, 1, %3, %3, '000', 12, 99, 9.99, 1, 1, 1)")
               .arg(i + 1).arg(500 + i).arg(valores[i]));
    // Belongs to the first item through material 500, warehouse 1 and invoice 1, and starts at
    // that item's value before any discount.
    exec("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
         " SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (1, 500, 1, 1, 33.33)");
    abreLista();
    posiciona(1);
    preparaEditor();
  }
  // The column list is pasted into the SQL as it stands, so an expression joining several columns
  // works as well as a single name.
  QString item(int seq, const char* colunas) {
    return committed(QStringLiteral("SELECT %1 FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = %2").arg(QLatin1String(colunas)).arg(seq));
  }
};

// The shares 3.333, 3.333 and 3.334 each round to 3.33, together 9.99. The missing cent goes to
// the largest item, which ends with 3.34, so the shares add up to the discount of 10.
TEST_F(ReprocessaTest, DescontoDaNotaRateadoComSobraNumItem) {
  editor()->ReprocessaTributacaoItens();
  // 33.33 less 3.33 leaves a base of 30, and the item's 12 % of it is 3.6. Columns joined in SQL
  // come back with a decimal point, while a lone number, as in the next check, comes back with a
  // comma.
  EXPECT_EQ(item(1, "DESCONTO_NOTA || '/' || BASE_CALCULO_ICMS || '/' || VALOR_ICMS_NFE"), QStringLiteral("3.33/30/3.6"));
  EXPECT_EQ(item(2, "DESCONTO_NOTA"), QStringLiteral("3,33"));
  EXPECT_EQ(item(3, "DESCONTO_NOTA"), QStringLiteral("3,34"));
  EXPECT_EQ(item(1, "TRIBUTACAO_ALTERADA_MANUAL || '/' || LIBERADO_VALOR_ICMS_NFE || '/' || LIBERADO_VALOR_PIS_NFE"),
            QStringLiteral("0/0/0"));
  // The cost line goes from 33.33 to 30, the item's value net of its share.
  EXPECT_EQ(committed(QStringLiteral("SELECT VALOR FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 1")),
            QStringLiteral("30"));
}

TEST_F(ReprocessaTest, ComDescontoNosItensNadaDaNotaERateado) {
  // Just one item has its own discount, yet all three must end with no share. The 2 already stored
  // on that item checks that an old share is cleared, not merely left unassigned. The row changes
  // after the editor is open, so the run has to see the stored state.
  exec("UPDATE ZORDA_MAT.ITEM_ENTRADA SET VALOR_DESCONTO_ITEM = 1, DESCONTO_NOTA = 2 WHERE SEQUENCIAL_ITEM_ENTRADA = 2");
  editor()->ReprocessaTributacaoItens();
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(item(i, "DESCONTO_NOTA"), QStringLiteral("0")) << i;
}

}  // namespace

// Widgets cannot be created without a QApplication, so it is built before any test runs and lives
// until the last one has finished.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result becomes the exit code, which is non-zero when a test fails.
  return RUN_ALL_TESTS();
}
