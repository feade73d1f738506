// The third party's role form: the row shown only with its link, its numbers, its checks before a
// post (the active employee of the same company, the driver's data, a vehicle owner's mother) with
// the post that commits at once, the next numeric reference as the first gap, the photo's name rule
// and the closing warnings of a vehicle owner without references.

#include "entities/employee/U_Entidade2_Funcionario_Empresa.h"
#include "entities/tests/entitiestest.h"
#include "entities/thirdparty/U_Entidade2_Funcionario_Referencias.h"
#include "entities/thirdparty/U_Entidade2_Terceiro.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The sources hold accented text as UTF-8 bytes, so it is decoded here; QLatin1String would turn
// the two bytes of an "í" into two characters and no message would match. Plain ASCII texts use
// QStringLiteral or QLatin1String directly.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

// A case that opens the form follows one order: parameters and rows first, then abre(8700), then
// detalhe with the steps to run while the form is up, and last msgs.verify() compared with an
// empty string. Each message, file choice or inner dialog has to be scripted before the click that
// raises it, because that click does not return until it has been answered.
class PapelTerceiro : public EntidadeTest {
 protected:
  // Two companies are needed because a case moves the new row from company 1, where an active
  // employment stands in the way, to company 2, where none does. The entity is a natural person,
  // and its CPF is also what a vehicle owner's row repeats.
  void SetUp() override {
    EntidadeTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Frigorífico Rio Verde', 'FRIG')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Distribuidora Jataí', 'FRIG')");
    entidade(8700, "Bruno Carreteiro", "F", "111.444.777-35");
    // The list leaves out 8, so it cannot be folded into a counting loop without granting one
    // right more.
    for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 10}) direito(c, 1);
  }
  // Runs act on the third party's form while it is modal. The role is ticked before the click
  // because the same button opens the form of whichever role is chosen, and the modal script is
  // queued before it because the click returns only after the form has closed. The form is gone by
  // then, so act must not let a pointer or reference to it escape.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Terceiro&)>& act) {
    editor->Radio(PapelEntidade::Terceiro)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Terceiro"), [&](TForm& f) {
      // The cast below is unchecked, so it rests on the expected class name; this line adds that
      // the global pointer designates the very form that is running.
      EXPECT_EQ(F_Entidade2_Terceiro.get(), &f);
      act(static_cast<TF_Entidade2_Terceiro&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Terceiro.get(), nullptr) << "released";
  }
  // Starts a new row for the given company. It needs an empty dataset: there edit() goes into
  // Insert, whereas on a loaded row it would go into Edit and the company of an existing third
  // party would be overwritten.
  static void novaLinha(TF_Entidade2_Terceiro& f, int empresa) {
    EXPECT_TRUE(f.qryFuncionario.isEmpty());
    f.qryFuncionario.edit();
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Insert);
    f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    // Setting a field from code moves no focus, so the exit handler is called by hand. The values
    // that depend on the company, such as a CODIGO_RE counted within it, are read by the cases
    // only after this call.
    f.dbeEmpresa->OnExit(f.dbeEmpresa);
  }
};

}  // namespace

TEST_F(PapelTerceiro, TheFirstGapOfTheNumericReferences) {
  // The count starts at 1 and looks for the first number absent from the list. 1, 2, 4 lacks 3; 1,
  // 2, 3 has no hole and gives 4; an empty list gives 1, and so does 2, 3. In 1, 1, 2, 5 the
  // repeated 1 must not advance the count twice, or the answer would no longer be 3. All the lists
  // here are in ascending order.
  const std::pair<std::vector<double>, double> casos[] = {
      {{1, 2, 4}, 3}, {{1, 2, 3}, 4}, {{}, 1}, {{2, 3}, 1}, {{1, 1, 2, 5}, 3}};
  for (const auto& [lista, esperado] : casos) EXPECT_EQ(PrimeiraLacuna(lista), esperado);
}

TEST_F(PapelTerceiro, ANewThirdPartyIsNumberedDefaultedAndCommittedAtThePost) {
  // With 'R' the CODIGO_RE is counted within the chosen company. Row 502 holds 7 in company 1 and
  // row 501 holds 40 in company 2, so the expected 8 also shows that the other company is left
  // out; counting both would give 41.
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'R'"));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, CODIGO_RE, REFERENCIA_NUMERICA)"
       " VALUES (501, 'Outro', 8501, 2, 'PR', 40, 1)");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, CODIGO_RE, REFERENCIA_NUMERICA)"
       " VALUES (502, 'Outro', 8502, 1, 'PR', 7, 2)");
  // The 4 is what tells a gap from "largest + 1": 1, 2, 4 must give 3, not 5. The references 1 and
  // 2 sit in different companies on purpose, since a search limited to company 1 would miss the 1
  // and offer it again.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET REFERENCIA_NUMERICA = 4 WHERE CODIGO_FUNCIONARIO = 77");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    EXPECT_FALSE(f.B_Novo->isVisible());
    novaLinha(f, 1);
    auto& q = f.qryFuncionario;
    EXPECT_EQ(f.Caption(), u("Terceiro: 8700 - Bruno Carreteiro"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asInteger(), 8700) << "the entity's first row";
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_RE")).asInteger(), 8) << "the company's largest + 1 once it is chosen";
    f.btnProximaReferencia->Click();
    EXPECT_EQ(q.fieldByName(QStringLiteral("REFERENCIA_NUMERICA")).asInteger(), 3) << "1, 2, 4: the gap";
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    // Read while the form is still open, so the row must have been committed by the post itself
    // and not by a later save of the entity. The block 11000 is five flags in the order of the
    // SELECT: the two PERMITE columns are 1 and the other three 0. In Oracle a NULL adds nothing
    // to a concatenation, so an unset flag would shorten the block and fail the comparison.
    EXPECT_EQ(committed(QStringLiteral("SELECT TIPO || '|' || SITUACAO || '|' || CODIGO_RE || '|' || REFERENCIA_NUMERICA || '|' ||"
                                       " PERMITE_REABRIR_REQ_PRODUTO || PERMITE_INF_QTDE_GANCHOS_ROMAN || CTE_PERMITIR_FATURAR ||"
                                       " VISUALIZA_PEDIDOS_USUARIO || CONTRIBUI_SINDICAL || '|' || NOME"
                                       " FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8700")),
              u("TR|A|8|3|11000|Bruno Carreteiro"))
        << "written at the post, with the flags of a third party";
  });
  // The post must also leave the link row, and exactly one: without it the saved third party would
  // not be shown the next time the form opens.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700"
                                     " AND ID_TIPO_ENTIDADE = 310")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, ARowWithoutItsLinkIsNotShownAndAFormerEmployeeTakesANewCode) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  // This row is of the right type, active and of the right entity, yet vincula is not called for
  // it. That single omission is what has to keep it out of the form.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 2, 'TR', 'A', 8700)");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8701, 'Bruno Carreteiro', 8700, 1, 'PR', 'D', 3)");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    EXPECT_TRUE(f.qryFuncionario.isEmpty()) << "no link row of the third party";
    novaLinha(f, 1);
    // The entity already has employee rows, so the new one cannot take 8700 as a first row would.
    // The code is read before the next line draws from the sequence.
    const double codigo = f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
    // ProximoSequencial itself consumes a number, so if the form drew N, this call returns N + 1.
    // Nothing else may draw from SQ_ENTIDADE between the two, or the comparison breaks.
    EXPECT_EQ(codigo + 1, zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ENTIDADE")));
    // With 'E' the CODIGO_RE is the row's own code, whatever the company; compare the 'R' case,
    // where it is counted.
    EXPECT_EQ(f.qryFuncionario.fieldByName(QStringLiteral("CODIGO_RE")).asFloat(), codigo);
    // Leaving with a row in insert or edit asks whether to save it. No such question is scripted
    // here, so the row is dropped first.
    f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// One row is refused four times and then saved. Each step mends just the value that was refused
// and sets up the next refusal, so the steps depend on each other and cannot be reordered freely.
TEST_F(PapelTerceiro, TheChecksBeforeThePost) {
  // Function 9 becomes the driver's function; the row takes it further down to bring up the demand
  // for the CNH.
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E', CODIGO_FUNCAO_MOTORISTA = 9"));
  // The parameter row is replaced, not added to, so that the current company has a single one with
  // the driver's check on. It belongs to the company that RetornaEmpresa gives, which need not be
  // the company of the row being entered.
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %1").arg(zorda::framework::RetornaEmpresa().toInt()));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, OBRIGATORIO_MOTORISTA_CTE) VALUES (%1, 1)")
           .arg(zorda::framework::RetornaEmpresa().toInt()));
  // An employment of a kind the master's role check does not read (no TIPO), active in company 1.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8701, 'Bruno Carreteiro', 8700, 1, NULL, 'A', 3)");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    novaLinha(f, 1);
    auto& q = f.qryFuncionario;
    // The refusal names the code of the row being entered, not the 8701 of the active employment,
    // and that code is not known in advance, so it is read from the field.
    const QString codigo = q.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asString();
    q.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Bruno Carreteiro"));
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("O Funcionário: ") + codigo + u(" - Bruno Carreteiro já cadastrado para empresa 1 - Frigorífico Rio Verde!"));
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "an active employee of that company";
    // The refusal comes before the post, so the row is still in insert with its values and the
    // same row can be corrected and tried again.
    EXPECT_EQ(q.state(), DataSetState::Insert);
    q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(2);
    // Changing the company again needs the exit handler again, just as in novaLinha. Company 2
    // holds no active employment of this entity, so the first check now passes.
    f.dbeEmpresa->OnExit(f.dbeEmpresa);
    q.fieldByName(QStringLiteral("CODIGO_FUNCAO")).setValue(9);
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    q.fieldByName(QStringLiteral("CNH")).setValue(QStringLiteral("04512345678"));
    // The last digit of a PIS is a check digit over the first ten, with weights 3, 2, 9, 8, 7, 6,
    // 5, 4, 3, 2. For 1205478133 the sum is 176, which leaves 0 when divided by 11, so the digit
    // would have to be 0 and the 2 is refused.
    q.fieldByName(QStringLiteral("NUMERO_PIS")).setValue(QStringLiteral("120.54781.33-2"));
    msgs.expectMessage(TMsgDlgType::mtError, u("Número do PIS/PASEP Inválido!"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    // Here the weighted sum of 1703325950 is 150; it leaves 7 when divided by 11, and 11 - 7 = 4
    // is the digit given, so the number passes.
    q.fieldByName(QStringLiteral("NUMERO_PIS")).setValue(QStringLiteral("170.33259.50-4"));
    q.fieldByName(QStringLiteral("CODIGO_OCORRENCIA_SEFIP")).setValue(QStringLiteral("09"));
    msgs.expectMessage(TMsgDlgType::mtError, u("Ocorrência SEFIP 09 não cadastrada!"));
    EXPECT_ANY_THROW(f.B_Grava->Click()) << "a code without a row is refused, not a conversion error";
    // An empty occurrence is accepted; only a code that is filled in has to exist.
    q.fieldByName(QStringLiteral("CODIGO_OCORRENCIA_SEFIP")).clear();
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  // The entity now has two employee rows. The condition on TIPO picks the one written by the form,
  // since the other has no TIPO.
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || CNH FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = 8700"
                                     " AND TIPO = 'TR'")),
            QStringLiteral("2|04512345678"));
  EXPECT_EQ(msgs.verify(), QString());
}

// Three refusals on an existing row, then a save that keeps the corrected values.
TEST_F(PapelTerceiro, AnotherEntitysReferenceTheDeficiencyTypeAndAnUnknownInsurerAreRefused) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  // The holder of reference 5 is in company 2 and the edited row in company 1, so the refusal
  // shows that a numeric reference is unique across companies. The message names its holder, 501.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE,"
       " REFERENCIA_NUMERICA) VALUES (501, 'Outro', 8501, 2, 'PR', 'A', 40, 5)");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE,"
       " DEFICIENTE_FISICO) VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700, 0)");
  // The row needs its link to be shown; without it the dataset would be empty and the edit() below
  // would start an insert.
  vincula(8700, 10);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    auto& q = f.qryFuncionario;
    EXPECT_FALSE(f.cbTipoDeficiencia->isVisible()) << "no deficiency";
    q.edit();
    q.fieldByName(QStringLiteral("REFERENCIA_NUMERICA")).setValue(5);
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       u("A Referência Numérica 5 ,  já está cadastrada para o funcionário: 501 - Outro!"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    q.fieldByName(QStringLiteral("REFERENCIA_NUMERICA")).setValue(6);
    f.cbDeficiente->click();
    EXPECT_TRUE(f.cbTipoDeficiencia->isVisible()) << "ticking shows the kinds";
    EXPECT_EQ(f.cbTipoDeficiencia->Items(), (QStringList{u("Fisíca"), u("Auditiva"), u("Visual"), u("Mental"),
                                                         u("Múltipla"), u("Reabilitado")}));
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Informar o Tipo da Deficiência !"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    // What is stored is the key and not the caption: the 3 comes back as TIPO_DEFICIENCIA in the
    // final 1|3|6.
    f.cbTipoDeficiencia->setKeyValue(3);
    q.fieldByName(QStringLiteral("ID_SEGURADORA")).setValue(99);
    msgs.expectMessage(TMsgDlgType::mtError, u("ATENÇÃO! Seguradora não localizada. Por favor verifique."));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    // The insurer is optional, so clearing the unknown code is enough for the save to go through.
    q.fieldByName(QStringLiteral("ID_SEGURADORA")).clear();
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT DEFICIENTE_FISICO || '|' || TIPO_DEFICIENCIA || '|' || REFERENCIA_NUMERICA"
                                     " FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8700")),
            QStringLiteral("1|3|6"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, TheDocumentsAndPersonalColumnsHaveTheirControls) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  // The twelve texts all differ, so a control bound to its neighbour's column shows up as a wrong
  // value. '0012' keeps its zeros only if the series is handled as text and not as a number.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE,"
       " NUMERO_CARTEIRA_TRABALHO, SERIE_CARTEIRA_TRABALHO, UF_EMISSAO_CARTEIRA, TITULO_ELEITOR, ZONA_TITULO_ELEITOR,"
       " SECAO_TITULO_ELEITOR, NUMERO_CARTEIRA_RESERVISTA, CATEGORIA_RESERVISTA, CODIGO_AGENCIA_FGTS, DIGITO_AGENCIA_FGTS,"
       " CONTA_FGTS, DIGITO_CONTA_FGTS, NATURALIZADO, GRUPO_SANGUINEO) VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700,"
       " '4471', '0012', 'GO', '102938', '41', '77', 'R55', '3', '1234', '5', '998877', '1', 1, 'AB+')");
  vincula(8700, 10);
  const std::pair<const char*, const char*> casos[] = {
      {"dbeCarteiraTrabalho", "4471"}, {"dbeSerieCarteira", "0012"}, {"dbeUfEmissaoCarteira", "GO"},
      {"dbeTituloEleitor", "102938"}, {"dbeZonaTitulo", "41"}, {"dbeSecaoTitulo", "77"}, {"dbeReservista", "R55"},
      {"dbeCategoriaReservista", "3"}, {"dbeAgenciaFgts", "1234"}, {"dbeDigitoAgenciaFgts", "5"},
      {"dbeContaFgts", "998877"}, {"dbeDigitoContaFgts", "1"}};
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    for (const auto& [nome, valor] : casos) {
      // The controls are looked up by object name, so renaming one in the form makes findChild
      // return null, and the case reports which name is missing.
      auto* e = f.findChild<TDBEdit*>(QLatin1String(nome));
      // ASSERT_NE returns from the lambda only: the release check in detalhe and the final verify
      // still run after a failure here.
      ASSERT_NE(e, nullptr) << nome;
      EXPECT_EQ(e->text(), QLatin1String(valor)) << nome;
    }
    auto* naturalizado = f.findChild<TDBCheckBox*>(QStringLiteral("cbNaturalizado"));
    ASSERT_NE(naturalizado, nullptr);
    EXPECT_TRUE(naturalizado->isChecked());
    auto* sangue = f.findChild<TDBComboBox*>(QStringLiteral("cbGrupoSanguineo"));
    ASSERT_NE(sangue, nullptr);
    EXPECT_EQ(sangue->count(), 13);
    EXPECT_EQ(sangue->currentText(), QStringLiteral("AB+"));
    // Nothing was changed, so leaving must not ask about saving; no question is scripted.
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, AVehicleOwnerNeedsItsMotherAndBothReferences) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  // This row and the entity share the CPF and no id, and the same CPF is what makes the third
  // party count as a vehicle owner in this case.
  exec("INSERT INTO ZORDA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF) VALUES (5, 'Bruno', '111.444.777-35')");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  // One commercial reference is present, so the only one left to be claimed at the end is the
  // personal one.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO_REFERENCIA (ID_FUNCIONARIO_REFERENCIA, CODIGO_FUNCIONARIO, REFERENCIA, NOME)"
       " VALUES (1, 8700, 'C', 'Transportes Serra')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    EXPECT_EQ(f.qryFuncionario.state(), DataSetState::Browse);
    EXPECT_FALSE(f.dbeEmpresa->isEnabled()) << "an existing row keeps its company";
    EXPECT_EQ(f.qryReferencias.recordCount(), 1);
    f.qryFuncionario.edit();
    // The two demands act differently. A missing mother stops the save: the click throws and the
    // row stays open. A missing reference is reported after the save and stops nothing, so the
    // second click is not expected to throw.
    msgs.expectMessage(TMsgDlgType::mtError, u("É Necessário Informar o Nome da Mãe!"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    f.qryFuncionario.fieldByName(QStringLiteral("NOME_MAE")).setValue(QStringLiteral("Maria"));
    // Saved and closed: the missing personal reference is named, the form closes anyway.
    msgs.expectMessage(TMsgDlgType::mtError, u("É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!"));
    f.B_Grava->Click();
  });
  // The mother's name must be stored although the last click still showed an error message.
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME_MAE FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8700")),
            QStringLiteral("Maria"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, ThePhotosFileNameHasAtMostThirtyCharacters) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  QTemporaryDir dir;
  // Writes a file with the given name and returns its full path. The content is no valid bitmap,
  // so accepting one of these files shows that the employee's photo is stored without being
  // decoded.
  const auto arquivo = [&](const QString& nome) {
    QFile f(dir.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM-not-really");
    return f.fileName();
  };
  // The two names stand on either side of the limit: 27 + 4 characters is one too many, 26 + 4 is
  // just allowed. The limit applies to the bare name, since the path of the temporary folder would
  // push both over thirty.
  const QString longo = arquivo(QString(27, u'a') + QStringLiteral(".bmp"));  // 31 characters
  const QString certo = arquivo(QString(26, u'b') + QStringLiteral(".bmp"));  // 30 characters
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    msgs.expectFile(QStringList{longo});
    msgs.expectMessage(TMsgDlgType::mtInformation, u("O nome do arquivo não pode ter mais que trinta caracteres!"));
    f.imgFoto->OnDblClick(f.imgFoto);
    // COUNT of a column skips NULL, so 0 means that the row is there without a photo.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(FOTO) FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8700")), 0);
    msgs.expectFile(QStringList{certo});
    f.imgFoto->OnDblClick(f.imgFoto);
    EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ARQUIVO_FOTO FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8700")),
              QString(26, u'b') + QStringLiteral(".bmp"));
    // A later save of the row keeps the photo written beside it.
    f.qryFuncionario.edit();
    f.qryFuncionario.fieldByName(QStringLiteral("CNH")).setValue(QStringLiteral("1"));
    f.B_Grava->Click();
  });
  // The photo was written past the open dataset. If the later save wrote back the value loaded
  // when the form opened, the count would fall to 0.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(FOTO) FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8700")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, ReferencesAreAddedAndChangedInTheirDialogAndDeletedWithoutAQuestion) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    // The dialog object exists as long as the third party's form does; adding and changing both
    // reuse it, and it goes away with that form.
    ASSERT_NE(F_Entidade2_Funcionario_Referencias.get(), nullptr) << "made with the form";
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Referencias"), [&](TForm& d) {
      auto& r = static_cast<TF_Entidade2_Funcionario_Referencias&>(d);
      EXPECT_EQ(d.windowTitle(), u("Detalhes da Referência"));
      EXPECT_EQ(r.rgReferencia->ItemIndex(), 0) << "a new reference is personal";
      EXPECT_FALSE(r.dbeCodigo->text().isEmpty()) << "numbered from the sequence";
      // The dialog has no dataset of its own here: it works on the current row of the form's
      // qryReferencias, so the values typed in it are set through f.
      f.qryReferencias.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Padaria Central"));
      f.qryReferencias.fieldByName(QStringLiteral("FONE1")).setValue(QStringLiteral("64 3631-0000"));
      r.B_Grava->Click();
    });
    f.btnAdicionaReferencia->Click();
    // Item 0 of the radio group is stored as 'P', and the dialog commits on its own, without a
    // save of the third party's form.
    EXPECT_EQ(committed(QStringLiteral("SELECT NOME || '/' || REFERENCIA FROM ZORDA_RH.FUNCIONARIO_REFERENCIA"
                                       " WHERE CODIGO_FUNCIONARIO = 8700")),
              QStringLiteral("Padaria Central/P"));
    // The lines below read the current row, so the case stops here if the list was not read again.
    ASSERT_EQ(f.qryReferencias.recordCount(), 1) << "the list read again";
    EXPECT_EQ(f.qryReferencias.fieldByName(QStringLiteral("DESCRICAO_REFERENCIA")).asString(), QStringLiteral("Pessoal"));

    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Referencias"), [&](TForm& d) {
      auto& r = static_cast<TF_Entidade2_Funcionario_Referencias&>(d);
      EXPECT_EQ(r.dbeNome->text(), QStringLiteral("Padaria Central"));
      f.qryReferencias.fieldByName(QStringLiteral("REFERENCIA")).setValue(QStringLiteral("C"));
      r.B_Grava->Click();
    });
    f.btnAlteraReferencia->Click();
    EXPECT_EQ(committed(QStringLiteral("SELECT REFERENCIA FROM ZORDA_RH.FUNCIONARIO_REFERENCIA WHERE CODIGO_FUNCIONARIO = 8700")),
              QStringLiteral("C"));
    EXPECT_EQ(f.qryReferencias.fieldByName(QStringLiteral("DESCRICAO_REFERENCIA")).asString(), QStringLiteral("Comercial"));

    // The list's menu: "&Modifica" stays off there; "&Exclui" deletes without a question.
    const auto& itens = f.grdReferencias->PopupMenu->Items();
    // Guards the indexes 1 and 2 used below.
    ASSERT_EQ(itens.size(), 3u);
    EXPECT_FALSE(itens[1]->Enabled);
    EXPECT_EQ(itens[2]->Caption, QStringLiteral("&Exclui"));
    itens[2]->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO_REFERENCIA WHERE CODIGO_FUNCIONARIO = 8700")), 0);
    // The references put the third party's row into edit: leaving asks about it.
    msgs.expectMessage(u("Deseja gravar os dados?"), mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(F_Entidade2_Funcionario_Referencias.get(), nullptr) << "released with the form";
  EXPECT_EQ(msgs.verify(), QString());
}

// The same menu is used three times: to add a company, to refuse its removal and to confirm it.
TEST_F(PapelTerceiro, TheHistoryGridsMenuAddsAndRemovesTheCompanies) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    ASSERT_EQ(f.grdHistorico->PopupMenu, f.pmEmpresas);
    EXPECT_FALSE(f.miModificaEmpresa->Enabled);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Empresa"), [&](TForm& e) {
      auto& ed = static_cast<TF_Entidade2_Funcionario_Empresa&>(e);
      // The dialog is also told on whose behalf it runs, here the third party.
      EXPECT_EQ(ed.Entidade, QStringLiteral("Terceiro"));
      ed.qryEmpresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(2);
      ed.B_Grava->Click();
    });
    f.miAdicionaEmpresa->Click();
    ASSERT_EQ(f.qryFuncEmpresa.recordCount(), 1) << "the list read again by the dialog";
    // The question names the row by the company's RAZAO_SOCIAL. It is answered No first, after
    // which the row must still be there, and then Yes.
    msgs.expectMessage(u("Deseja excluir esta linha (Distribuidora Jataí)?"), zorda::ui::IDNO);
    f.miExcluiEmpresa->Click();
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = 8700")), 1);
    msgs.expectMessage(u("Deseja excluir esta linha (Distribuidora Jataí)?"), zorda::ui::IDYES);
    f.miExcluiEmpresa->Click();
    EXPECT_TRUE(f.qryFuncEmpresa.isEmpty());
    // No question is scripted for leaving: unlike the references, the companies must not leave the
    // third party's row in edit.
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, PictureFilesAreStoredAsImagesAndOpenedFromThePrivateFolder) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  // Another file of the entity that is no picture is not listed here.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO) VALUES (90, 8700, 'contrato.pdf')");
  QTemporaryDir dir;
  const QString bmp = dir.filePath(QStringLiteral("caminhao.bmp"));
  {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(bmp, "BMP"));
  }
  // The extension promises a picture and the content is none, so only a form that really decodes
  // the file can refuse it.
  const QString falso = dir.filePath(QStringLiteral("falso.jpg"));
  {
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  // Records the requests to open a file where a real launcher would start a desktop program. No
  // call takes it as an argument; it has to be alive before the double click and until its list
  // has been read.
  zorda::printing::RecordingLauncher desktop;
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    f.PageControl1->setCurrentWidget(f.tsFotos);  // as the user picks the tab
    ASSERT_TRUE(f.Q_Arquivo.isActive());
    EXPECT_TRUE(f.Q_Arquivo.isEmpty());
    msgs.expectMessage(TMsgDlgType::mtError, u("Não há foto a ser exbida, cadastre ao menos uma!"));
    // With an empty list the double click must end in the message; the single request counted
    // further down shows that nothing was opened here.
    f.imgArquivo->OnDblClick(f.imgArquivo);
    msgs.expectFile(QStringList{falso});
    msgs.expectMessage(TMsgDlgType::mtError, u("Erro ao Carregar Arquivo!"));
    f.btnAdicionaArquivo->Click();
    EXPECT_TRUE(f.Q_Arquivo.isEmpty()) << "nothing stored";
    msgs.expectFile(QStringList{bmp});
    f.btnAdicionaArquivo->Click();
    ASSERT_EQ(f.Q_Arquivo.recordCount(), 1);
    EXPECT_EQ(f.Q_Arquivo.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("caminhao.bmp"));
    // The width is that of the 8 x 8 image painted above, so the stored bytes decode and the
    // picture was not scaled.
    EXPECT_TRUE(QImage::fromData(f.Q_Arquivo.fieldByName(QStringLiteral("ARQUIVO")).asBytes(), "JPEG").width() == 8)
        << "a bitmap is kept as JPEG";
    f.imgArquivo->OnDblClick(f.imgArquivo);
    ASSERT_EQ(desktop.requests.size(), 1);
    EXPECT_EQ(QFileInfo(desktop.requests[0].fileName).fileName(), QStringLiteral("caminhao.bmp"));
    // Both sides go through absolutePath, so a trailing slash or a relative form of the folder
    // does not matter.
    EXPECT_EQ(QFileInfo(desktop.requests[0].fileName).absolutePath(), QDir(zorda::framework::PastaTemporariaPrivada()).absolutePath());
    msgs.expectMessage(u("Deseja excluir o arquivo?"), zorda::ui::mrYes);
    f.btnExcluiArquivo->Click();
    EXPECT_TRUE(f.Q_Arquivo.isEmpty());
    // Handling files may leave the third party's row in edit. It is then cancelled, because
    // leaving would ask a question that is not scripted.
    if (f.qryFuncionario.state() != DataSetState::Browse)
      f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  // The one row left is contrato.pdf: deleting the picture must not touch the entity's other
  // files.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO = 8700")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

// The list loads the observation cut to 200 characters, so writing every loaded column back would
// lose the end of a longer one. The first change leaves the observation alone and must keep all
// 250 characters; the second edits it and must store the new text.
TEST_F(PapelTerceiro, ChangingAReferenceKeepsTheWholeObservationTheListShowsCut) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  const QString longa = QString(250, u'x');
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO_REFERENCIA (ID_FUNCIONARIO_REFERENCIA, CODIGO_FUNCIONARIO, REFERENCIA,"
                      " NOME, OBSERVACAO) VALUES (1, 8700, 'P', 'Padaria Central', '%1')")
           .arg(longa));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO_REFERENCIA (ID_FUNCIONARIO_REFERENCIA, CODIGO_FUNCIONARIO, REFERENCIA, NOME, OBSERVACAO)"
       " VALUES (2, 8700, 'C', 'Posto Trevo', 'antiga')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    ASSERT_EQ(f.qryReferencias.recordCount(), 2);
    EXPECT_EQ(f.qryReferencias.fieldByName(QStringLiteral("OBSERVACAO")).asString().size(), 200) << "shown cut";
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Referencias"), [&](TForm& d) {
      f.qryReferencias.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Padaria Nova"));
      static_cast<TF_Entidade2_Funcionario_Referencias&>(d).B_Grava->Click();
    });
    f.btnAlteraReferencia->Click();
    // The list was read again after the first save, so the cursor is placed explicitly on the
    // second reference.
    ASSERT_TRUE(f.qryReferencias.locate(QStringLiteral("ID_FUNCIONARIO_REFERENCIA"), 2));
    msgs.expectModal(QStringLiteral("TF_Entidade2_Funcionario_Referencias"), [&](TForm& d) {
      f.qryReferencias.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("nova"));
      static_cast<TF_Entidade2_Funcionario_Referencias&>(d).B_Grava->Click();
    });
    f.btnAlteraReferencia->Click();
    if (f.qryFuncionario.state() != DataSetState::Browse)
      f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT NOME || '/' || LENGTH(OBSERVACAO) FROM ZORDA_RH.FUNCIONARIO_REFERENCIA"
                                     " WHERE ID_FUNCIONARIO_REFERENCIA = 1")),
            QStringLiteral("Padaria Nova/250"));
  EXPECT_EQ(committed(QStringLiteral("SELECT OBSERVACAO FROM ZORDA_RH.FUNCIONARIO_REFERENCIA WHERE ID_FUNCIONARIO_REFERENCIA = 2")),
            QStringLiteral("nova"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, TheDependantsListShowsTheCpfWithTheSystemsMask) {
  // The middle part of the mask, 0, says that the separators are not stored. The dependant's CPF
  // is therefore eleven bare digits, and the list has to add the dots and the dash.
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E', MASCARA_CPF = '999.999.999-99;0;_'"));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  exec("INSERT INTO ZORDA_RH.NACIONALIDADE (ID_NACIONALIDADE, CODIGO_NACIONALIDADE, DESCRICAO) VALUES (5, '10', 'Brasileira')");
  exec("INSERT INTO ZORDA_RH.ESTADO_CIVIL (ID_ESTADO_CIVIL, CODIGO_ESTADO_CIVIL, DESCRICAO) VALUES (6, '1', 'Solteiro(a)')");
  exec("INSERT INTO ZORDA_RH.DEPENDENTE (ID_DEPENDENTE, CODIGO_FUNCIONARIO, ID_NACIONALIDADE, ID_ESTADO_CIVIL, NOME, CPF)"
       " VALUES (3, 8700, 5, 6, 'LUCAS CARRETEIRO', '52998224725')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    ASSERT_EQ(f.grdDependentes->rowCount(), 1);
    EXPECT_EQ(f.grdDependentes->rowText(0, 2), QStringLiteral("529.982.247-25"));
    if (f.qryFuncionario.state() != DataSetState::Browse)
      f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTerceiro, PictureFilesKeyOnTheEntitysCodeAsTheEmployeesFilesDo) {
  config(QStringLiteral("CODIGO_RE_FUNCIONARIO = 'E'"));
  // The entity's code and its id are normally easy to confuse; setting the code to 18700 while the
  // id stays 8700 makes any mix-up visible. The employee row and its link keep 8700.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CODIGO_ENTIDADE = 18700 WHERE ID_ENTIDADE = 8700");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE)"
       " VALUES (8700, 'Bruno Carreteiro', 8700, 1, 'TR', 'A', 8700)");
  vincula(8700, 10);
  // A picture kept for the entity's code, and one of another entity whose code is this one's id.
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO) VALUES (91, 18700, 'placa.jpg')");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, DESCRICAO) VALUES (92, 8700, 'outro.jpg')");
  QTemporaryDir dir;
  const QString bmp = dir.filePath(QStringLiteral("cabine.bmp"));
  {
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(bmp, "BMP"));
  }
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Terceiro& f) {
    f.PageControl1->setCurrentWidget(f.tsFotos);
    // Keyed on the id, the list would show outro.jpg instead, also as a single row, hence the
    // check of the name as well.
    ASSERT_EQ(f.Q_Arquivo.recordCount(), 1);
    EXPECT_EQ(f.Q_Arquivo.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("placa.jpg"));
    msgs.expectFile(QStringList{bmp});
    f.btnAdicionaArquivo->Click();
    EXPECT_EQ(f.Q_Arquivo.recordCount(), 2);
    if (f.qryFuncionario.state() != DataSetState::Browse)
      f.qryFuncionario.cancel();
    f.B_Sair->Click();
  });
  // The added picture must be stored under the code too, or the form would not list it the next
  // time.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO = 18700"
                                  " AND DESCRICAO = 'cabine.bmp'")),
            1);
  EXPECT_EQ(msgs.verify(), QString());
}

// Widgets need a QApplication, so it is built before any test runs and lives until the last one
// ends. It holds argc by reference, which InitGoogleTest may lower when it removes its own
// options.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
