// The employee's role form: a new row's defaults and numbers by the configuration, the company's
// renumbering, the checks before a post with their texts, the post that writes and commits at once
// (the master's transaction with it), the row an entity opens on and the closing rules.

#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/tests/entitiestest.h"
#include "framework/U_ZORDA.h"

#include <QApplication>

namespace {

// Decodes a UTF-8 literal. Expected texts with accents go through it so that they compare equal to
// what the form shows; plain ASCII texts can use QStringLiteral or QLatin1String directly.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

// Gives every test two companies and two entities, neither entity with an employee row of its own.
// A test that calls abre(8600) and detalhe without empregado first therefore meets the form on an
// empty query; one that needs a stored employee inserts it before opening the editor.
class PapelFuncionario : public EntidadeTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the rows below are written through the helpers it
    // provides.
    EntidadeTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Frigorífico Rio Verde', 'FRIG')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Distribuidora Jataí', 'FRIG')");
    // The birth date is stored on the entity alone. The first test finds it again in the new
    // employee row as 02/05/1990, which shows that the defaults copy it from there.
    entidade(8600, "Joana Prado", "F", "529.982.247-25", {QStringLiteral("DATA_NASCIMENTO=DATE '1990-05-02'")});
    entidade(8601, "Carlos Bento", "F", "111.444.777-35");
    for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
  }
  // An employee row; other columns as "COLUMN=value" fragments.
  void empregado(int codigo, int entidadeId, int empresa, const QString& extra = QString()) {
    // %1 fills the code, the name and CODIGO_RE, so employee 501 also holds registration number
    // 501 until a test changes it. The extra fragment is cut at its first '=' only:
    // "DATA_DEMISSAO=DATE '2024-02-01'" gives one more column and one more value, and a call can
    // add just one such pair.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO,"
                        " CODIGO_RE%4) VALUES (%1, 'Empregado %1', %2, %3, 'PR', 'A', %1%5)")
             .arg(codigo).arg(entidadeId).arg(empresa)
             .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(u'=', 0, 0),
                  extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.section(u'=', 1)));
  }
  // Runs act inside the open employee form. The click does not return until the modal form has
  // closed, so whatever act leaves open or unanswered holds up the code after detalhe.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Funcionario&)>& act) {
    editor->Radio(PapelEntidade::Funcionario)->setChecked(true);
    // The handler is queued before the click, since the form opens and closes within that click.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario"), [&](TForm& f) {
      // While the form is open the global pointer must name this very instance; after it closes
      // the pointer must be null again, or the next opening would meet a stale form.
      EXPECT_EQ(F_Entidade2_Funcionario.get(), &f);
      act(static_cast<TF_Entidade2_Funcionario&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Funcionario.get(), nullptr) << "released";
  }
  // A new row on company Empresa, as typed: the first edit inserts, the company's exit runs.
  static void novaLinha(TF_Entidade2_Funcionario& f, int empresa) {
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Browse);
    EXPECT_TRUE(f.qryFuncionario.isEmpty());
    // On an empty query edit() turns into an insert, and this is the moment when the new row's
    // defaults and numbers are set.
    f.qryFuncionario.edit();
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Insert);
    f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    // The field is set from code and not typed, so the exit handler is called by hand. It brings
    // the company's name and, when the configuration is 'R', the company's next registration
    // number.
    f.dbeEmpresa->OnExit(f.dbeEmpresa);
  }
  QString linha(int entidadeId, const char* colunas) {
    // The TIPO = 'PR' filter keeps a third-party row of the same entity out of the result.
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = %2 AND TIPO = 'PR'")
                      .arg(QLatin1String(colunas)).arg(entidadeId));
  }
};

}  // namespace

TEST_F(PapelFuncionario, AFirstRowTakesTheEntitysIdItsDefaultsAndIsCommittedAtThePost) {
  // With 'E' the registration number follows the employee code, so entity 8600 ends with 8600 in
  // both columns.
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_TRUE(f.dbeEmpresa->isEnabled()) << "no row yet: the company is chosen";
    EXPECT_FALSE(f.tsFolhaPagamento->TabVisible()) << "no payroll";
    novaLinha(f, 1);
    EXPECT_EQ(f.Caption(), u("Funcionário: 8600 - Joana Prado"));
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString(), u("Frigorífico Rio Verde"));
    EXPECT_TRUE(f.B_Grava->isEnabled());
    // The blanks around the name are typed on purpose: the stored value expected below is JOANA,
    // trimmed.
    f.qryFuncionario.fieldByName(QStringLiteral("USERNAME")).setValue(QStringLiteral("  JOANA "));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    EXPECT_FALSE(f.dbeEmpresa->isEnabled());
    // Read through committed() while the form is still open, so a post that merely waited for the
    // master's own save would fail here. Fifteen values are joined in column order: after the two
    // numbers, PR and A come the defaults F, S, N, N, I, 2, 30 and 6, then the birth date, the
    // user name and the entity's name.
    EXPECT_EQ(committed(QStringLiteral(
                  "SELECT CODIGO_FUNCIONARIO || '|' || CODIGO_RE || '|' || TIPO || '|' || SITUACAO || '|' || SEXO || '|' ||"
                  " TIPO_CONTA || '|' || LIBERACAO_MODO || '|' || APROVACAO_MODO || '|' || MODO_EMISSAO_DOCUMENTO_EDOC || '|' ||"
                  " MODO_ALTERACAO_COMISSAO || '|' || DIAS_PRIMEIRO_PERIODO || '|' || PERIODICIDADE_EXAME || '|' ||"
                  " TO_CHAR(DATA_NASCIMENTO, 'DD/MM/YYYY') || '|' || USERNAME || '|' || NOME"
                  " FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8600")),
              u("8600|8600|PR|A|F|S|N|N|I|2|30|6|02/05/1990|JOANA|Joana Prado"))
        << "the post commits, while the form is still open";
    // Eight flags joined in the order of the list: the first four start at 1, giving 1111, and the
    // last four at 0.
    EXPECT_EQ(linha(8600, "CTE_PERMITIR_FATURAR || VISUALIZA_PEDIDOS_USUARIO || CONTRIBUI_SINDICAL || CANCELAR_ORDEM_COMPRA_GADO"
                          " || ALTERAR_NOTA_SAIDA || PERMITE_ALTERAR_ROM_INTEGRADO || DEFICIENTE_FISICO || ALTERAR_FINANCEIRO_MATRICULA"),
              QStringLiteral("11110000"))
        << "the rights that start at 1, the others at 0, the insert's constant";
    // Saving the employee row also links the entity to type 307, without any step of the test
    // asking for it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8600"
                                    " AND ID_TIPO_ENTIDADE = 307")),
              QStringLiteral("1"));
  });
  // Counted again after the form has closed, this time for every type and in committed data: still
  // one link, so closing added no second one.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8600")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFuncionario, EmployeeCodeAndRegistrationNumberByTheConfiguration) {
  // Entity 8504 is already a third party (row 77): its employee row takes the next entity number.
  struct Caso {
    // The value put in CODIGO_RE_FUNCIONARIO, which selects where the registration number comes
    // from.
    const char* modo;
    int entidade;
    bool sequenciaEntidade;  // CODIGO_FUNCIONARIO from ZORDA_VEN.SQ_ENTIDADE
    const char* re;          // expected CODIGO_RE: "codigo" (= the employee code), a number, or "seq"
  };
  // Sets the numbers that case 'R' counts from. The third-party row holds 40 in company 2, so the
  // whole table's next number is 41. Its type and its 'D' status do not keep it out of the
  // maximum.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET SITUACAO = 'D', CODIGO_RE = 40, CODIGO_EMPRESA = 2 WHERE CODIGO_FUNCIONARIO = 77");
  empregado(500, 8601, 1);
  // empregado stored 500 as the registration number. Without lowering it to 12 the table's largest
  // would be 500 and the expected 41 and 13 would both be wrong.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET CODIGO_RE = 12 WHERE CODIGO_FUNCIONARIO = 500");
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET DATA_DEMISSAO = DATE '2025-01-01', SITUACAO = 'D' WHERE CODIGO_FUNCIONARIO = 500");
  // Entity 8504 serves the sequence case because its third-party row is already there; 8600 has no
  // row of any type, so its employee code can be its own entity number.
  for (const Caso& c : {Caso{"E", 8504, true, "codigo"}, Caso{"R", 8600, false, "41"}, Caso{"S", 8600, false, "seq"}}) {
    SCOPED_TRACE(c.modo);
    // Removes employee rows from an earlier pass but spares the third-party row of 8504, which the
    // first case depends on.
    exec("DELETE FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE IN (8600) OR (ID_ENTIDADE = 8504 AND TIPO = 'PR')");
    config(QStringLiteral("CODIGO_RE_FUNCIONARIO = '%1'").arg(QLatin1String(c.modo)));
    ScriptedMessages msgs;
    abre(c.entidade);
    detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
      // Only edit() is called, without a company, so that the numbers are seen as the insert
      // itself gives them: in case 'R' the maximum over the whole table.
      f.qryFuncionario.edit();
      const double codigo = f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
      // Drawing the next value must give the code plus one, which proves that the code was the
      // last number taken from the sequence. It holds only while nothing else draws from that
      // sequence in between.
      if (c.sequenciaEntidade)
        EXPECT_EQ(codigo + 1, zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ENTIDADE")));
      else
        EXPECT_EQ(codigo, c.entidade);
      const QString re = f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_RE")).asString();
      if (QByteArray(c.re) == "codigo")
        EXPECT_EQ(re, QString::number(codigo));
      else if (QByteArray(c.re) == "seq")
        EXPECT_EQ(re.toDouble() + 1, zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_CODIGO_RE")));
      else
        EXPECT_EQ(re, QLatin1String(c.re)) << "one more than the table's largest (40 of the third party)";
      if (QByteArray(c.modo) == "R") {
        // Choosing the company renumbers to that company's largest + 1.
        f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
        f.dbeEmpresa->OnExit(f.dbeEmpresa);
        // Company 1 holds only employee 500's number 12, dismissed or not, so the row moves from
        // 41 to 12 + 1 = 13.
        EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_RE")).asString(), QStringLiteral("13"));
        f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(2);
        f.dbeEmpresa->OnExit(f.dbeEmpresa);
        // Back on company 2, whose largest is the third party's 40, the number is reckoned anew as
        // 41. A row still being inserted is renumbered at each change of company.
        EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_RE")).asString(), QStringLiteral("41"));
      }
      // Cancelled before leaving, because leaving with an unsaved row brings up the save question,
      // and none is scripted here.
      f.qryFuncionario.cancel();
      f.B_Sair->Click();
    });
    // Each pass needs an editor opened under its own configuration. The old one is freed, both
    // pointers to it are reset, and a transaction still open is rolled back, so that the next abre
    // starts without this pass's changes.
    editor->Free();
    editor = nullptr;
    F_Entidade2_Detalhe = nullptr;
    if (dm->Database1.inTransaction())
      dm->Database1.rollback();
    EXPECT_EQ(msgs.verify(), QString());
  }
}

TEST_F(PapelFuncionario, AnExistingRowKeepsItsNumberWhenItsCompanyStays) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'R'"));
  empregado(8600, 8600, 1);
  // Number 5 is far below employee 501's number in the same company. If the exit below renumbered
  // the row it would become 502, so an unchanged 5 is a real proof.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET CODIGO_RE = 5 WHERE CODIGO_FUNCIONARIO = 8600");
  empregado(501, 8601, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Edit) << "an existing row is edited from the show";
    EXPECT_FALSE(f.dbeEmpresa->isEnabled());
    EXPECT_EQ(f.Caption(), u("Funcionário: 8600 - Empregado 8600"));
    // The company did not change, so leaving the field must not touch the number, although 'R'
    // renumbers new rows on this same event.
    f.dbeEmpresa->OnExit(f.dbeEmpresa);
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_RE")).asString(), QStringLiteral("5"));
    // Its own number passes the duplicate check; another employee's number offers the company's next.
    f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_RE")).setValue(501);
    // Number 501 belongs to the other employee of company 1, and 502 is that company's largest
    // plus one. The text quotes the employee's name in capitals, unlike the stored 'Empregado
    // 501'.
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       u("Número de Registro 501 já cadastrado para o funcionário \"EMPREGADO 501\", na empresa 1 - "
                         "Frigorífico Rio Verde, será gravado o número 502, confirma o novo número?"),
                       zorda::ui::mrNo);
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "refused, the post stopped";
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Edit) << "No: nothing written";
    EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_RE FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8600")),
              QStringLiteral("5"));
    // The field still holds 501 after the No, so the second save runs the same check and asks
    // again. Yes stores the offered 502 and not the typed 501.
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       u("Número de Registro 501 já cadastrado para o funcionário \"EMPREGADO 501\", na empresa 1 - "
                         "Frigorífico Rio Verde, será gravado o número 502, confirma o novo número?"),
                       zorda::ui::mrYes);
    f.B_Grava->Click();
    EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_RE FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8600")),
              QStringLiteral("502"));
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFuncionario, TheChecksBeforeThePost) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  // Employee 501 takes numeric reference 77, the value the new row will try to reuse.
  empregado(501, 8601, 1, QStringLiteral("REFERENCIA_NUMERICA=77"));
  exec("INSERT INTO ZORDA_RH.OCORRENCIA_SEFIP (ID_OCORRENCIA_SEFIP, CODIGO_OCORRENCIA_SEFIP, DESCRICAO) VALUES (3, '05', 'Exposição')");
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    novaLinha(f, 1);
    // The checks are met one at a time: each click scripts one message, the save throws, the row
    // stays in Insert, and the cause is mended before the next click. An unmended field would
    // repeat its own message in place of the following one.
    auto& q = f.qryFuncionario;
    q.fieldByName(QStringLiteral("REFERENCIA_NUMERICA")).setValue(77);
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("A Referência Numérica 77 ,  já está cadastrada para o funcionário: 501 - Empregado 501!"));
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "refused, the post stopped";
    EXPECT_EQ(q.state(), DataSetState::Insert);
    q.fieldByName(QStringLiteral("REFERENCIA_NUMERICA")).setValue(78);
    // Only code '05' exists, with id 3. '09' is refused; once '05' is typed the save stores the
    // id, which is the 3 in the final comparison.
    q.fieldByName(QStringLiteral("CODIGO_OCORRENCIA_SEFIP")).setValue(QStringLiteral("09"));
    msgs.expectMessage(TMsgDlgType::mtError, u("Ocorrência SEFIP 09 não cadastrada!"));
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "refused, the post stopped";
    EXPECT_EQ(q.state(), DataSetState::Insert);
    q.fieldByName(QStringLiteral("CODIGO_OCORRENCIA_SEFIP")).setValue(QStringLiteral("05"));
    q.fieldByName(QStringLiteral("DEFICIENTE_FISICO")).setValue(1);
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Informar o Tipo da Deficiência !"));
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "refused, the post stopped";
    q.fieldByName(QStringLiteral("DEFICIENTE_FISICO")).setValue(0);
    // A disability type is left behind while the flag says 0. The save accepts this and clears the
    // type.
    q.fieldByName(QStringLiteral("TIPO_DEFICIENCIA")).setValue(3);
    q.fieldByName(QStringLiteral("ID_SEGURADORA")).setValue(99);
    msgs.expectMessage(TMsgDlgType::mtError, u("ATENÇÃO! Seguradora não localizada. Por favor verifique."));
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "refused, the post stopped";
    q.fieldByName(QStringLiteral("ID_SEGURADORA")).clear();
    // Dependent rights: cleared with the right they hang on.
    q.fieldByName(QStringLiteral("ESTORNAR_PRODUCAO_LEITOR")).setValue(1);
    q.fieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).setValue(1);
    q.fieldByName(QStringLiteral("OBRIGA_NUMERO_CAIXA_RECEPCAO")).setValue(1);
    q.fieldByName(QStringLiteral("SOLICITA_SENHA_ALTERA_LOTE")).setValue(1);
    q.fieldByName(QStringLiteral("APROVACAO_MODO")).setValue(QStringLiteral("V"));
    // With the status 'D' the typed user name is dropped by the save, so the column is read back
    // as '-'.
    q.fieldByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("D"));
    q.fieldByName(QStringLiteral("USERNAME")).setValue(QStringLiteral("JOANA"));
    // No exam date is entered. The admission date is expected in DATA_ULTIMO_EXAME afterwards.
    q.fieldByName(QStringLiteral("DATA_ADMISSAO")).setValue(QDateTime(QDate(2026, 3, 1), QTime()));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // In order: four rights set to 1 and stored as 0, approval mode V stored as N, user name and
  // disability type emptied, occurrence id 3, reference 78 and the exam date taken from the
  // admission.
  EXPECT_EQ(committed(QStringLiteral(
                "SELECT ESTORNAR_PRODUCAO_LEITOR || ALTERAR_DISTRIBUICAO || OBRIGA_NUMERO_CAIXA_RECEPCAO ||"
                " SOLICITA_SENHA_ALTERA_LOTE || '|' || APROVACAO_MODO || '|' || NVL(USERNAME, '-') || '|' ||"
                " NVL(TO_CHAR(TIPO_DEFICIENCIA), '-') || '|' || ID_OCORRENCIA_SEFIP || '|' || REFERENCIA_NUMERICA || '|' ||"
                " TO_CHAR(DATA_ULTIMO_EXAME, 'DD/MM/YYYY') FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8600")),
            u("0000|N|-|-|3|78|01/03/2026"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFuncionario, ASecondRowForTheSameCompanyIsRefused) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    novaLinha(f, 1);
    // Another session writes the same entity's row for that company meanwhile.
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO) VALUES (9, 'Joana', 8600, 1, 'PR')");
    // The message quotes the code of the row being entered and not the 9 of the stored one, so it
    // is read from the form.
    const QString codigo = f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asString();
    f.qryFuncionario.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Joana Prado"));
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("O Funcionário: ") + codigo + u(" - Joana Prado já cadastrado para empresa 1 - Frigorífico Rio Verde!"));
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "refused, the post stopped";
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Insert);
    // The refusal also brings the general tab to the front.
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tsGeral);
    // The refused row is still in Insert, so leaving asks whether to save. After No, row 9 stays
    // the only one, as the count below expects.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8600")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFuncionario, TheRowAnEntityOpensOnAndTheDismissedRow) {
  // empregado writes status 'A' in all three rows, so the dismissal date alone tells the dismissed
  // ones apart. 603, without a date, comes before both; once it is gone 602 wins, its date being
  // later than 601's.
  empregado(601, 8600, 1, QStringLiteral("DATA_DEMISSAO=DATE '2024-02-01'"));
  empregado(602, 8600, 2, QStringLiteral("DATA_DEMISSAO=DATE '2025-06-30'"));
  empregado(603, 8600, 1);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 603) << "the active row";
    // Changes one field so that leaving has something to ask about; the No discards it.
    f.qryFuncionario.fieldByName(QStringLiteral("CNH")).setValue(QStringLiteral("123"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  exec("DELETE FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 603");
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 602) << "dismissed last";
    EXPECT_FALSE(f.dbeObjetoCusto->isEnabled()) << "a dismissed row is read-only";
    EXPECT_TRUE(f.btnReadmitir->isEnabled());
    EXPECT_FALSE(f.B_Grava->isEnabled());
    f.B_Sair->Click();  // asks nothing
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFuncionario, AnInactiveEntityLeavesOnlySair) {
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 8600");
  empregado(603, 8600, 1);
  vincula(8600, 7);
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    // Either state satisfies the rule that the field cannot be changed, so the test does not
    // depend on which of the two the form uses.
    EXPECT_TRUE(f.dbeObjetoCusto->isReadOnly() || !f.dbeObjetoCusto->isEnabled());
    // The question has to be scripted, because leaving asks it here even though B_Grava is
    // disabled.
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelFuncionario, TheDriversDataAndTheAccountingAccount) {
  // Payroll in use, no employee row yet: the form opens directly with its payroll tab.
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E', UTILIZA_FOLHA_PAGAMENTO = 1, CODIGO_FUNCAO_MOTORISTA = 9"));
  // The parameter belongs to the company the session works in. Its row is deleted and written
  // anew, so that exactly one row carries the driver's setting.
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %1").arg(zorda::framework::RetornaEmpresa().toInt()));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, OBRIGATORIO_MOTORISTA_CTE) VALUES (%1, 1)")
           .arg(zorda::framework::RetornaEmpresa().toInt()));
  // Three accounts for three outcomes: 3101 active and without children, 3102 inactive, 3100
  // active but made the parent of the other two further down.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA) VALUES (10, 'Salários', 3101, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA) VALUES (11, 'Encargos', 3102, 1, 0)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA) VALUES (12, 'Pessoal', 3100, 1, 1)");
  exec("UPDATE ZORDA_FIS.CONTA_CONTABIL SET CODIGO_CONTA_SUPERIOR = 12 WHERE CODIGO_CONTA_CONTABIL IN (10, 11)");
  ScriptedMessages msgs;
  abre(8600);
  detalhe(msgs, [&](TF_Entidade2_Funcionario& f) {
    EXPECT_TRUE(f.tsFolhaPagamento->TabVisible());
    novaLinha(f, 1);
    auto& q = f.qryFuncionario;
    // Function 9 is the one configured as the driver's, which switches on the driver checks. CNH
    // is asked for first and PIS only after CNH is filled.
    q.fieldByName(QStringLiteral("CODIGO_FUNCAO")).setValue(9);
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    q.fieldByName(QStringLiteral("CNH")).setValue(QStringLiteral("04512345678"));
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do motorista!"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    q.fieldByName(QStringLiteral("CODIGO_FUNCAO")).setValue(3);  // not the driver function: no driver checks
    for (const auto& [conta, texto] : {std::pair{3102, "A conta contábil não está ativa !"},
                                       std::pair{3100, "A conta contábil não é do último nível !"}}) {
      // The user gives the account's number, while the row stores its code: 3101 ends up as 10 in
      // CONTA_CONTABIL.
      q.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(conta);
      msgs.expectMessage(TMsgDlgType::mtError, u(texto));
      EXPECT_ANY_THROW(f.B_Grava->Click());
      EXPECT_EQ(q.state(), DataSetState::Insert);
    }
    q.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(3101);
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // The CNH typed for the driver checks is kept, although the function was changed to 3 and no PIS
  // was ever entered.
  EXPECT_EQ(committed(QStringLiteral("SELECT CONTA_CONTABIL || '|' || CNH || '|' || CODIGO_FUNCAO FROM ZORDA_RH.FUNCIONARIO"
                                     " WHERE ID_ENTIDADE = 8600")),
            QStringLiteral("10|04512345678|3"));
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  // Qt needs the application object before the first widget is created, and the tests open real
  // forms, so it is built before any of them runs.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
