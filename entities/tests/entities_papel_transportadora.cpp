// The carrier's role form: "&Detalhe" on the carrier role opens it, the first change inserts the row
// with the entity's data and the carrier's defaults, the save writes the row (TIPO_EMITENTE 0 as
// NULL) and its link without committing; the checks before the post stop the save in their order
// with their messages; the manager must be a natural person; a company without its row refuses.

#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The carrier's form runs modally inside detalhe, and its row belongs to the transaction of the
// entity's editor. The cases therefore use scalar and numero to see what the form has written so
// far, and committed to see what has become permanent.
class PapelTransportadora : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    // The manager lookup uses this global form, so it must exist before F3 is pressed in a case.
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorífico Rio Verde', "
         "'02.345.678/0001-31')");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET MASCARA_CPF = '999.999.999-99;1;_'");
    // The extra columns come back in the carrier's row: FAX under its own name, RG_INSCRICAO as
    // INSCRICAO_ESTADUAL. ID_PAIS decides the plate mask.
    entidade(8700, "Transportes Goiás Ltda", "J", "33.444.555/0001-81",
             {QStringLiteral("ID_PAIS=7"), QStringLiteral("FAX='(64) 3621-9999'"), QStringLiteral("RG_INSCRICAO='10.123.456-7'")});
    // One natural and one legal person, so that a manager can be both accepted and refused.
    entidade(8701, "Gerente Pessoa Física", "F", "111.444.777-35");
    entidade(8702, "Empresa Gerente Ltda", "J", "11.444.777/0001-61");
    for (int c : {3, 4, 5, 6, 7, 9}) direito(c, 1);
    // Ledger: 500 sums 501 (not a posting account); 501 takes postings.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO) VALUES (500, 2100, 'Fretes')");
    // Naming 500 as its superior is what makes 500 a summing account. The form takes the CONTA,
    // 2100 or 2101, while the carrier's row keeps the code, so 2101 ends up stored as 501.
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_CONTA_SUPERIOR)"
         " VALUES (501, 2101, 'Fretes a pagar', 500)");
    // One exit and one entry situation: '50' exists but has the wrong direction, which is a
    // different refusal from an unknown '99'.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO)"
         " VALUES ('01', 'Operação tributável', 'S')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, DESCRICAO, OPERACAO)"
         " VALUES ('50', 'Crédito na entrada', 'E')");
  }
  // Undoes SetUp in reverse order: the lookup form goes before the base takes down what it was
  // created on, and the pointer is cleared so that no later code finds a freed form.
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal5->Free();
    zorda::framework::F_PesquisaGlobal5 = nullptr;
    EntidadeTest::TearDown();
  }
  // The role is chosen and the modal script queued before the click, since the click returns only
  // once the form has closed. By then the form is released, so act must keep no reference to it.
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Transportadora&)>& act) {
    editor->Radio(PapelEntidade::Transportadora)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Transportadora"), [&](TForm& f) {
      EXPECT_EQ(F_Entidade2_Transportadora.get(), &f);
      act(static_cast<TF_Entidade2_Transportadora&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Transportadora.get(), nullptr) << "released";
  }
  // Returns the live field of the form's current row, so it serves both to read and to set a
  // value.
  static zorda::data::Field& campo(TF_Entidade2_Transportadora& f, const char* c) {
    return f.QryTransportadora.fieldByName(QLatin1String(c));
  }
};

}  // namespace

TEST_F(PapelTransportadora, TheFirstChangeInsertsTheRowWithTheEntitysDataAndTheSaveWritesIt) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_EQ(f.Caption(), u("Detalhes Transportadora"));
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Browse) << "no row: browse until a change";
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_EQ(f.CNPJ_Empresa, QStringLiteral("02.345.678/0001-31"));
    EXPECT_EQ(campo(f, "PORTADOR_CPF").editMask(), QStringLiteral("999.999.999-99;1;_"));
    EXPECT_EQ(campo(f, "PLACA_VEICULO").editMask(), QStringLiteral("LLL 0A00")) << "a Brazilian entity";
    // Typing in a bound control is enough to start the row; nothing calls edit() or insert here.
    f.edtCapacidadeCarga->setText(QStringLiteral("27000"));
    ASSERT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Insert);
    EXPECT_TRUE(f.B_Grava->isEnabled());
    // The first values are copied from the entity, and the row's own number is the entity's id.
    // The rest, from ACEITA_OBS_SUBCONTRATO on, are the carrier's defaults.
    const std::pair<const char*, const char*> esperados[] = {
        {"ID_ENTIDADE", "8700"},         {"SEQUENCIAL_TRANSPORTADORA", "8700"}, {"RAZAO_SOCIAL", "Transportes Goiás Ltda"},
        {"CGC", "33.444.555/0001-81"},   {"INSCRICAO_ESTADUAL", "10.123.456-7"}, {"TELEFONE", "(64) 3621-4455"},
        {"FAX", "(64) 3621-9999"},       {"CIDADE", "Rio Verde"},               {"UF", "GO"},
        {"ACEITA_OBS_SUBCONTRATO", "1"}, {"FORMA_DESCONTO", "R"},               {"TIPO_TRANSPORTADOR", "NS"},
        {"MDFE_GERAR", "0"},             {"SUBCONTRATADO", "0"},                {"GERAR_CONHECIMENTO_TRANSPORTE", "0"}};
    for (const auto& [c, v] : esperados) EXPECT_EQ(campo(f, c).asString(), u(v)) << c;
    campo(f, "TIPO_EMITENTE").setValue(0);
    campo(f, "PLACA_VEICULO").setValue(QStringLiteral("ABC1D23"));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    // In Oracle a NULL vanishes in a concatenation; NVL turns it into a visible word, so a stored
    // 0 and a NULL cannot be mistaken for each other.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RAZAO_SOCIAL || '|' || CAPACIDADE_CARGA || '|' || NVL(TO_CHAR(TIPO_EMITENTE), 'nulo')"
                                    " || '|' || PLACA_VEICULO FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
              u("Transportes Goiás Ltda|27000|nulo|ABC1D23"))
        << "TIPO_EMITENTE 0 is stored as NULL";
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")),
              QStringLiteral("304"));
    // The same row that scalar has just found is still absent for committed: written, but left to
    // the editor to make permanent.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
              QStringLiteral("0"))
        << "the role form commits nothing";
  });
  // The commit happens once the form has closed and before the editor's button click returns, so
  // the row is permanent here without any further step.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("1"));
  // Again: the row is edited in place, TIPO_EMITENTE 1 is kept.
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_EQ(campo(f, "CAPACIDADE_CARGA").asInteger(), 27000);
    f.QryTransportadora.edit();
    campo(f, "TIPO_EMITENTE").setValue(1);
    f.B_Grava->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_EMITENTE FROM ZORDA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadora, AForeignEntityGetsTheOldPlateMask) {
  exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (8, '595', 'Paraguai')");
  // The country is the point of this case: compared with the first entity, it must switch the
  // plate mask from the pattern with a letter in fifth place to the one with digits only.
  entidade(8703, "Transportes Paraguay SA", "J", "80012345-6", {QStringLiteral("ID_PAIS=8")});
  ScriptedMessages msgs;
  abre(8703);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    EXPECT_EQ(campo(f, "PLACA_VEICULO").editMask(), QStringLiteral("LLL 000"));
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Each case: the row's values, the message the save shows (empty: it saves).
TEST_F(PapelTransportadora, TheChecksBeforeThePostStopTheSaveInTheirOrder) {
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (3, 'Venda')");
  // One save attempt. The name appears in the trace of a failure, but the loop also compares it to
  // choose the preparation and an extra check, so renaming a case can change what it tests. The
  // message may be empty but not null, since its first character is read.
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, QVariant>> valores;
    const char* mensagem;
  };
  // Each case fills in just enough to get past the earlier checks and stop at its own. The series
  // 0 case also breaks the out-of-state rule, so the message shown proves which check comes first.
  // The last case has to stay last, because its row is read after the loop.
  const std::vector<Caso> casos = {
      {"synthetic account", {{"NUMERO_CONTA", 2100}}, "A conta contábil não é do último nível !"},
      {"CT-e series 0 before any other CT-e check",
       {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", "0"}, {"UTILIZA_SERIE_TRAN_FORA_ESTADO", 1}},
       "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!"},
      {"out-of-state series",
       {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", "1"}, {"UTILIZA_SERIE_TRAN_FORA_ESTADO", 1}},
       "ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento de Transporte!"},
      {"tax situation missing",
       {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", "1"}},
       "ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba Conhecimento de Transporte!"},
      {"entry tax situation",
       {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", "1"}, {"SITUACAO_TRIBUTARIA_PIS_COFINS", "50"}},
       "ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!"},
      {"unknown tax situation",
       {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", "1"}, {"SITUACAO_TRIBUTARIA_PIS_COFINS", "99"}},
       "ATENÇÃO: Situação Tributária não cadastrada!"},
      {"freight letter without company", {{"TIPO_SUBCONTRATACAO", "CF"}},
       "ATENÇÃO! É necessário informar a \"Empresa Local\" na aba Frete Venda, por favor verifique."},
      {"unknown local company", {{"TIPO_SUBCONTRATACAO", "CI"}, {"EMPRESA_LOCAL_PAGAR", 9}},
       "ATENÇÃO! Empresa Local não localizado, por favor verifique!"},
      {"species missing", {{"TIPO_SUBCONTRATACAO", "CI"}, {"EMPRESA_LOCAL_PAGAR", 1}},
       "ATENÇÃO! É necessário informar a \"Espécie Título\" na aba Frete Venda, por favor verifique."},
      {"manager not a person", {{"CODIGO_GERENTE", 8702}}, "ATENÇÃO! Gerente não localizado, por favor verifique!"},
      {"MDF-e without a series", {{"MDFE_GERAR", 1}, {"TIPO_EMITENTE", 1}},
       "ATENÇÃO! É necessário informar o Número de Série na aba Manifesto de Documentos Fiscais!"},
      {"MDF-e RNTRC with emitter 1", {{"MDFE_GERAR", 1}, {"TIPO_EMITENTE", 1}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 3}},
       "ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!"},
      {"MDF-e emitter 2 needs no RNTRC", {{"MDFE_GERAR", 1}, {"TIPO_EMITENTE", 2}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 3}}, ""},
      {"MDF-e without emitter", {{"MDFE_GERAR", 1}, {"RNTRC", "12345678"}},
       "ATENÇÃO: É necessário informar o campo \"Tipo Emitente\" na aba Manifesto de Documentos Fiscais!"},
      {"MDF-e without category", {{"MDFE_GERAR", 1}, {"TIPO_EMITENTE", 2}},
       "ATENÇÃO: É necessário informar o campo \"Categoria\" na aba Manifesto de Documentos Fiscais!"},
      {"subcontractor without type", {{"SUBCONTRATADO", 1}}, "ATENÇÃO: É necessário informar o Tipo de Subcontratação."},
      {"posting account and a person as manager", {{"NUMERO_CONTA", 2101}, {"CODIGO_GERENTE", 8701}}, ""},
  };
  ScriptedMessages msgs;
  abre(8700);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case starts from one plain carrier row. The company rows are removed before the carrier
    // they refer to.
    exec("DELETE FROM ZORDA_VEN.TRANSPORTADORA_CTE");
    exec("DELETE FROM ZORDA_VEN.TRANSPORTADORA");
    exec("DELETE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700");
    // The MDF-e series check reads the company rows of the carrier as they stand in the database.
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL,"
         " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (8700, 8700, 'x', 0)");
    // The MDF-e cases get a company row with a series, so that they get past the series check; the
    // one about the missing series is left out by its name.
    if (QLatin1String(c.nome).startsWith(QLatin1String("MDF-e")) && !QLatin1String(c.nome).contains(QLatin1String("series")))
      exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA_CTE (SEQUENCIAL_TRANSPORTADORA_CTE, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA,"
           " SERIE_MDFE) VALUES (1, 8700, 1, '1')");
    detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
      f.QryTransportadora.edit();
      // The plate serves as a marker: the row inserted above has none, so finding this plate in
      // the table means that the save wrote the row.
      campo(f, "PLACA_VEICULO").setValue(QStringLiteral("ABC1234"));
      for (const auto& [col, v] : c.valores) campo(f, col).setValue(v);
      if (*c.mensagem)
        msgs.expectMessage(u(c.mensagem));
      // The user has already seen the message when the save is abandoned with EAbort, the
      // exception that ends an action silently.
      if (*c.mensagem)
        EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
      else
        f.B_Grava->Click();
      if (*c.mensagem) {
        EXPECT_NE(f.ModalResult(), zorda::ui::mrOk);
        EXPECT_EQ(f.QryTransportadora.state(), zorda::data::DataSetState::Edit) << "the row stays in edit";
        // This count also sees uncommitted rows, so 0 means that the row was not posted at all.
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA WHERE PLACA_VEICULO = 'ABC1234'")), 0);
        if (QLatin1String(c.nome) == QLatin1String("subcontractor without type")) {
          // The refusal also brings the tab with the missing value to the front.
          EXPECT_EQ(f.PageControl1->ActivePage(), f.tsFreteVenda);
        }
        // The refused row is still in edit, so leaving asks about it; answering No drops the
        // values and lets the next case start clean.
        msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
        f.B_Sair->Click();
      } else {
        EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
      }
    });
    EXPECT_EQ(msgs.verify(), QString());
    if (!*c.mensagem)
      EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA WHERE PLACA_VEICULO = 'ABC1234'")), 1);
  }
  // Only the last case's row is left, as each round deletes the one before. It shows both
  // translations at once: account 2101 stored as code 501, and the manager stored as the entity
  // 8701.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL || '|' || ID_ENTIDADE_GERENTE FROM ZORDA_VEN.TRANSPORTADORA")),
            QStringLiteral("501|8701"));
}

TEST_F(PapelTransportadora, TheManagerLookupTakesOnlyNaturalPersons) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Transportadora& f) {
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal5;
      QStringList codigos;
      // The first column of the lookup is the entity's code. The whole list is walked, so a legal
      // person anywhere in it is noticed.
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) codigos << p.Query.field(0).asString();
      EXPECT_FALSE(codigos.contains(QStringLiteral("8702"))) << "a legal person is not offered";
      // Leaves the cursor on the natural person, the row that OK then takes. The loop relies on
      // 8701 being in the list.
      for (p.Query.first(); p.Query.field(0).asInteger() != 8701; p.Query.next()) {}
      p.B_OK->Click();
    });
    int f3 = 114;
    f.edtGerente->OnKeyDown(f.edtGerente, f3, Qt::NoModifier);
    EXPECT_EQ(campo(f, "NOME_GERENTE").asString(), u("Gerente Pessoa Física"));
    // The code can also be typed, which goes round the lookup's own filter. The exit handler must
    // therefore refuse the legal person as well and clear the name left by the earlier choice.
    campo(f, "CODIGO_GERENTE").setValue(8702);
    msgs.expectMessage(u("ATENÇÃO! Gerente não localizado, por favor verifique!"));
    f.edtGerente->OnExit(f.edtGerente);
    EXPECT_EQ(campo(f, "NOME_GERENTE").asString(), QString());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelTransportadora, ACompanyWithoutItsRowDoesNotOpenTheForm) {
  // The form needs the row of the current company, whose CNPJ it loads. With no company left, the
  // click must end in a message; no modal form is scripted, and none may appear.
  exec("DELETE FROM ZORDA_FIS.EMPRESA");
  ScriptedMessages msgs;
  abre(8700);
  editor->Radio(PapelEntidade::Transportadora)->setChecked(true);
  msgs.expectMessage(u("A empresa 1 não está cadastrada (ZORDA_FIS.EMPRESA): os dados da transportadora não podem ser abertos."));
  editor->bbEditTipoEntidade->click();
  EXPECT_EQ(F_Entidade2_Transportadora.get(), nullptr);
  // The refusal comes before anything is written, so no half-made carrier is left behind.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

// The QApplication has to exist before the first form is made and must outlast the tests, so it is
// a local of main and not of a fixture.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
