// The customer form's supplier information and rural properties, the rural property form opened from
// that list (its own row, the labels, the ADEPARA rule, the postal code, the distances, the save back
// into the list row), its documents and its monitoring history against the rural-monitoring stub.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Informacao.h"
#include "entities/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "entities/ruralproperty/U_PropriedadeRuralDetalhe.h"
#include "entities/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"
#include "entities/tests/entitiestest.h"
#include "entities/tests/niceplanettest.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printerror.h"

#include <QApplication>
#include <QTest>
#include <tuple>

namespace {

// Field names go through here too when they carry an accent, as "Endereço" does.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;
using zorda::ui::mrNo;
using zorda::ui::mrYes;

// Works on customer 8501 with two properties: 8701 in PA, with a service id and a distance, and
// 8702 in GO, with neither. Tests choose one or the other by those differences.
class PropriedadeRural : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Agropecuária Campo Sereno', 'AGRI')");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')");
    exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA) VALUES (11, 'VAR', 'Varejo', 0, 0)");
    exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'Sudoeste Goiano')");
    exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, CEP_COBRANCA = '75901-000', ID_TIPO_CADASTRO = 11,"
         " SEQUENCIAL_REGIAO_VENDA = 3 WHERE CODIGO_CLIENTE = 8501");
    direito(1, 1);
    config(QStringLiteral("VALIDAR_CNPJ_CPF = 0, CLIENTE_FORNECEDOR = 1"));
    // The list shows a property when its units and states can be resolved, so these rows and the
    // unit 'HA' below are needed for 8701 and 8702 to appear at all.
    for (const char* uf : {"PA", "GO"})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('%1', '%1')").arg(QLatin1String(uf)));
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('HA', 'Hectare')");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 2, 'Novo Progresso', 'PA')");
    // The local postal registry places 68193-970 in Novo Progresso, PA. Moving 8702 from GO to
    // this code is how the tests bring the ADEPARA number into view.
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('68193-970', 'Rodovia BR-163', 2, 'Zona Rural')");
    exec("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, ID_INTEGRACAO) VALUES (1, 8501, '501')");
    propriedade(8701, "Fazenda Boa Esperança", "PA", "68193-970", true);
    propriedade(8702, "Sítio Três Marias", "GO", "75901-000", false);
    // A property cannot be saved without a distance. 8702 gets none here, and the tests that open
    // it leave without saving.
    exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL_DISTANCIA (ID_PROPRIEDADE_RURAL_DISTANCIA, ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA,"
         " DISTANCIA_ASFALTO, DISTANCIA_TERRA) VALUES (50, 8701, 1, 1120, 38)");
    // The address registered for the monitoring service and the path the stub answers on must
    // agree, hence "/smgeo" in both calls.
    registraSmgeo([this](const QString& s) { exec(s); }, stub.url(QStringLiteral("/smgeo")).toString());
    zorda::net::testing::smgeo::instala(stub, QStringLiteral("/smgeo"));
  }
  // A property of entity 8501 in the list and its row of the property form; with the service's ids or not.
  void propriedade(int id, const char* nome, const char* uf, const char* cep, bool ids) {
    // The same id goes into two tables: ZORDA_AGR feeds the customer's list and ZORDA_PEC the
    // property form. arg(id) replaces each %1 first, so that 8701 also gets the CAR number
    // PA-CAR-8701.
    exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_PROPRIEDADE_RURAL, NOME, CIDADE, UF, CEP,"
                        " ENDERECO, FONE, ID_ENTIDADE, UF_CARTORIO, UNIDADE_AREA, UNIDADE_PRODUTIVIDADE, TIPO_POSSE)"
                        " VALUES (%1, '%1', '%2', 'Cidade', '%3', '%4', 'Rodovia', '(93) 3528-1100', 8501, '%3', 'HA', 'HA', 'P')")
             .arg(id)
             .arg(u(nome), QLatin1String(uf), QLatin1String(cep)));
    // Without ids the service's farm code is null, which is what makes a monitoring request for
    // 8702 fail.
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, CEP, UF, NUMERO_CAR,"
                        " CODIGO_FAZENDA_INTEGRACAO) VALUES (%1, 8501, '%2', '%3', '%4', '%4-CAR-%1', %5)")
             .arg(id)
             .arg(u(nome), QLatin1String(cep), QLatin1String(uf), ids ? QStringLiteral("'801'") : QStringLiteral("NULL")));
  }
  // The customer form of 8501 with `act` while it is shown; left with Sair afterwards.
  void cliente(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Cliente&)>& act) {
    // The modal is announced before the click that opens it, because the click returns only after
    // the form has closed.
    abre(8501);
    editor->Radio(PapelEntidade::Cliente)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
      auto& c = static_cast<TF_Entidade2_Cliente&>(f);
      act(c);
      // Queued after act has run, so that act's own messages come first. The answer is No, so
      // whatever a test finds in the database afterwards was saved by the inner forms or buttons.
      // act must leave the customer form open for this exit.
      msgs.expectMessage(u("Deseja gravar os dados?"), mrNo);
      c.B_Sair->Click();
    });
    editor->bbEditTipoEntidade->click();
  }
  // The property form on the list's property `id`, with `act` while it is shown.
  void formulario(ScriptedMessages& msgs, TF_Entidade2_Cliente& c, int id, const std::function<void(TF_PropriedadeRuralDetalhe&)>& act) {
    c.PageControl1->setActivePage(c.TabPropriedade);
    // A failed ASSERT leaves this helper only; the lambda that called it carries on. The row has
    // to be current before the button is pressed, as the form opens on the list's current
    // property.
    ASSERT_TRUE(c.Q_Propriedade.locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), id));
    msgs.expectModal(QStringLiteral("TF_PropriedadeRuralDetalhe"), [&](TForm& f) { act(static_cast<TF_PropriedadeRuralDetalhe&>(f)); });
    ASSERT_TRUE(c.b_mod_propriedade->isVisible());
    c.b_mod_propriedade->Click();
  }

  // A member, so it exists before SetUp asks for its address.
  zorda::net::testing::StubHttpServer stub;
  // Collects what the forms hand to the desktop, so tests can check the address without opening a
  // program.
  zorda::printing::RecordingLauncher launcher;
};

TEST_F(PropriedadeRural, TheListShowsOnlyPropertiesWithTheirUnitsAndStates) {
  // State and productivity unit are valid here; the area unit 'XX' alone matches no unit of
  // measure, and that is enough to keep the property off the list.
  exec("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ID_ENTIDADE, UF, UF_CARTORIO, UNIDADE_AREA,"
       " UNIDADE_PRODUTIVIDADE) VALUES (8703, 'Sem unidade', 8501, 'PA', 'PA', 'XX', 'HA')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    EXPECT_TRUE(c.TabPropriedade->TabVisible());
    EXPECT_EQ(c.Q_Propriedade.recordCount(), 2);
    EXPECT_FALSE(c.Q_Propriedade.locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), 8703));
    // Five digits, a literal hyphen and three digits. The 1 means that the hyphen is stored with
    // the value, as in 68193-970, and the underscore marks blanks while typing.
    EXPECT_EQ(c.Q_Propriedade.fieldByName(QStringLiteral("CEP")).editMask(), QStringLiteral("00000\\-000;1;_"));
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PropriedadeRural, APropertyOfAnotherEntityIsNeverOpened) {
  // Changes the owner in the property form's table but not in the list's, so the row still appears
  // under 8501 while the record behind it belongs to 8502.
  exec("UPDATE ZORDA_PEC.PROPRIEDADE_RURAL SET ID_ENTIDADE = 8502 WHERE ID_PROPRIEDADE_RURAL = 8702");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    c.PageControl1->setActivePage(c.TabPropriedade);
    ASSERT_TRUE(c.Q_Propriedade.locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), 8702));
    // An error message is the whole expected reaction; no modal is queued for the click.
    msgs.expectMessage(TMsgDlgType::mtError, u("A propriedade rural 8702 pertence a outra entidade e não pode ser aberta por este cliente."));
    c.b_mod_propriedade->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PropriedadeRural, LabelsAndTheAdeparaNumberByCountryStateAndEntity) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    // For country 55 the label depends on the entity's data, even when 'RUC' is configured: the
    // first case shows "Inscrição Produtor" and the second "Inscrição Estadual". For country 5860
    // the configured name wins, although the entity's data are the same as in the second case.
    struct Caso {
      const char* config;
      const char* possuiCnpj;
      const char* tipo;
      const char* rotulo;
    } casos[] = {{"CODIGO_PAIS_EMPRESA = 55, NOMENCLATURA_INSC_PRODUTOR = 'RUC'", "0", "J", "Inscrição Produtor"},
                 {"CODIGO_PAIS_EMPRESA = 55", "1", "F", "Inscrição Estadual"},
                 {"CODIGO_PAIS_EMPRESA = 5860, NOMENCLATURA_INSC_PRODUTOR = 'RUC'", "1", "F", "RUC"}};
    for (const Caso& k : casos) {
      // The settings change while the customer form stays open, so the property form has to read
      // them each time it opens.
      config(QLatin1String(k.config));
      exec(QStringLiteral("UPDATE ZORDA_PEC.PECUARISTA SET POSSUI_CNPJ = %1").arg(QLatin1String(k.possuiCnpj)));
      exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET TIPO_ENTIDADE = '%1' WHERE ID_ENTIDADE = 8501").arg(QLatin1String(k.tipo)));
      formulario(msgs, c, 8701, [&](TF_PropriedadeRuralDetalhe& f) {
        EXPECT_EQ(f.Label2->Caption(), u(k.rotulo)) << k.config;
        EXPECT_TRUE(f.DBEdit5->isVisible()) << "PA shows the ADEPARA number";
        f.B_Sair->Click();
      });
    }
    formulario(msgs, c, 8702, [&](TF_PropriedadeRuralDetalhe& f) {
      // 8702 is in GO, so both the number and its label start hidden.
      EXPECT_FALSE(f.DBEdit5->isVisible());
      EXPECT_FALSE(f.lblNumeroADEPARA->isVisible());
      // A postal code of Pará shows it; the registry gives the city, state and street.
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("68193-970"));
      // Setting the field does not run the lookup; leaving the edit does, so its exit handler is
      // called by hand.
      f.DBEdit6Exit(f.DBEdit6);
      EXPECT_EQ(f.Q_PropriedadeRural.fieldByName(QStringLiteral("UF")).asString(), QStringLiteral("PA"));
      EXPECT_EQ(f.Q_PropriedadeRural.fieldByName(QStringLiteral("Cidade")).asString(), QStringLiteral("Novo Progresso"));
      EXPECT_EQ(f.Q_PropriedadeRural.fieldByName(u("Endereço")).asString(), QStringLiteral("Rodovia BR-163"));
      EXPECT_TRUE(f.DBEdit5->isVisible());
      // An unknown code warns, and the form does not close with it.
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("11111-111"));
      // The same unknown code gives two different messages: a warning on leaving the field and an
      // error on trying to leave the form.
      msgs.expectMessage(TMsgDlgType::mtWarning, u("CEP Inválido!!"));
      f.DBEdit6Exit(f.DBEdit6);
      msgs.expectMessage(TMsgDlgType::mtError, u("CEP não encontrado!"));
      f.B_Sair->Click();
      EXPECT_TRUE(f.isVisible());
      // With a valid code back in place the exit goes on to its usual question about changes, and
      // No discards the new postal code.
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("75901-000"));
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
      f.B_Sair->Click();
    });
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PropriedadeRural, ThePostalCodeFromTheServiceFillsTheAddressAndTheAdeparaRule) {
  // A second stub, separate from the monitoring one, that plays the postal code service for this
  // test alone.
  zorda::net::testing::StubHttpServer cep;
  // Has to be set before the customer form opens, because that form already looks up its billing
  // code through the service.
  qputenv("ZORDA_CEP_SERVER", cep.url(QStringLiteral("/")).toString().toUtf8());
  qputenv("ZORDA_CEP_HASH_AUT", "hash");
  const QString rota = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep");
  // Switches the lookup from the local registry to the web service.
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 1"));
  // The customer's own billing code, which its form looks up as it opens.
  cep.setAnswer(rota, zorda::net::testing::StubAnswer::xml(200, cepResposta(QStringLiteral("75901000"), QStringLiteral("Rua Goiás"),
                                                                           QStringLiteral("Centro"), QStringLiteral("Rio Verde"),
                                                                           QStringLiteral("GO"))));
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    formulario(msgs, c, 8702, [&](TF_PropriedadeRuralDetalhe& f) {
      EXPECT_FALSE(f.DBEdit5->isVisible());
      // Replaces the answer once the customer form has used the first one, so the property's
      // lookup gets an address in Pará.
      cep.setAnswer(rota, zorda::net::testing::StubAnswer::xml(200, cepResposta(QStringLiteral("68193000"), QStringLiteral("Rua Pará"),
                                                                               QStringLiteral("Centro"), QStringLiteral("Novo Progresso"),
                                                                               QStringLiteral("PA"))));
      // Not the code that SetUp put into the local registry, which ends in 970, so the address has
      // to come from the service.
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("68193-000"));
      f.DBEdit6Exit(f.DBEdit6);
      const auto& p = f.Q_PropriedadeRural;
      // The four fields are joined so that one comparison covers the whole address.
      EXPECT_EQ(p.fieldByName(u("Endereço")).asString() + u'|' + p.fieldByName(QStringLiteral("Bairro")).asString() + u'|' +
                    p.fieldByName(QStringLiteral("Cidade")).asString() + u'|' + p.fieldByName(QStringLiteral("UF")).asString(),
                u("Rua Pará|Centro|Novo Progresso|PA"));
      // The state the service returned is enough to bring up the ADEPARA number, just as with the
      // local registry.
      EXPECT_TRUE(f.DBEdit5->isVisible());
      // Not found: a warning, the address stays.
      cep.setAnswer(rota, zorda::net::testing::StubAnswer::xml(200, cepResposta()));
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("68199-999"));
      // An answer without an address means "not found". The wording differs from the registry's
      // "CEP Inválido!!", though both are warnings.
      msgs.expectMessage(TMsgDlgType::mtWarning, u("CEP não encontrado!"));
      f.DBEdit6Exit(f.DBEdit6);
      EXPECT_EQ(p.fieldByName(QStringLiteral("UF")).asString(), QStringLiteral("PA"));
      // The service down: "Falha na Comunicação!".
      cep.setAnswer(rota, zorda::net::testing::StubAnswer::hangUp());
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("68199-998"));
      // A dropped connection is reported as an error and not as a warning, which keeps it apart
      // from a code that does not exist.
      msgs.expectMessage(TMsgDlgType::mtError, u("Falha na Comunicação!"));
      f.DBEdit6Exit(f.DBEdit6);
      // Puts the property's original code back before leaving; the other address fields have
      // changed, so the question still comes.
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).setValue(QStringLiteral("75901-000"));
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
      f.B_Sair->Click();
    });
  });
  EXPECT_EQ(msgs.verify(), QString());
  // Environment variables last for the whole process, while the stub they point to ends with this
  // test.
  qunsetenv("ZORDA_CEP_SERVER");
  qunsetenv("ZORDA_CEP_HASH_AUT");
}

TEST_F(PropriedadeRural, ANewPropertyNeedsADistanceAndIsWrittenIntoBothTables) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    c.PageControl1->setActivePage(c.TabPropriedade);
    // Announced here but opened by the click on b_add_propriedade at the end of the customer
    // lambda.
    msgs.expectModal(QStringLiteral("TF_PropriedadeRuralDetalhe"), [&](TForm& form) {
      auto& f = static_cast<TF_PropriedadeRuralDetalhe&>(form);
      // The id is already assigned when the form opens. It is kept for the queries below, which
      // use it in both tables.
      const double id = c.Q_Propriedade.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
      // The list row and the form's own row are inserted side by side, and both are still unsaved
      // at this point.
      EXPECT_EQ(c.Q_Propriedade.state(), DataSetState::Insert);
      EXPECT_EQ(c.Q_Propriedade.fieldByName(QStringLiteral("Propriedade Rural")).asString(), QString::number(id));
      EXPECT_EQ(c.Q_Propriedade.fieldByName(QStringLiteral("Tipo Posse")).asString(), QStringLiteral("P"));
      EXPECT_EQ(f.Q_PropriedadeRural.state(), DataSetState::Insert);
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("Nome")).setValue(u("Fazenda Nova Aurora"));
      f.Q_PropriedadeRural.fieldByName(QStringLiteral("Telefone")).setValue(QStringLiteral("(93) 3528-9999"));
      // Saving without a distance row is refused and the form stays open with what was typed.
      msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário informar a distância da propriedade rural"));
      f.B_Grava->Click();
      EXPECT_TRUE(f.isVisible());
      f.PageControl1->setActivePage(f.TabSheet9);
      QStringList itens;
      // The grid's own menu must offer the same two actions as its buttons and keys.
      for (auto* i : f.DBGrid2->PopupMenu->Items()) itens << i->Caption;
      EXPECT_EQ(itens, (QStringList{QStringLiteral("Adiciona"), QStringLiteral("Exclui")}));
      // Only one of the distances: refused. Insert on the grid adds the row as its button does.
      f.DBGrid2->setFocus();
      QTest::keyClick(f.DBGrid2, Qt::Key_Insert);
      ASSERT_EQ(f.Q_Distancia.state(), DataSetState::Insert);
      f.Q_Distancia.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
      // Asphalt given, dirt road empty: a half-filled row counts as an error, and it stays in edit
      // after EAbort.
      f.Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).setValue(40);
      msgs.expectMessage(TMsgDlgType::mtError, u("Informe a distância corretamente! "));
      EXPECT_THROW(f.Q_Distancia.post(), zorda::ui::EAbort);
      // The property was saved before its distance row was looked at, refused as it was.
      EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = %1").arg(id)),
                QStringLiteral("1"));
      // Neither: the row goes without a word.
      f.Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).clear();
      // With both distances empty the post neither throws nor shows a message, yet the row is
      // gone: the record count is 0.
      f.Q_Distancia.post();
      EXPECT_EQ(f.Q_Distancia.recordCount(), 0);
      // The emptied row was dropped, so a new one is needed, this time through the button.
      f.SpeedButton5->Click();
      f.Q_Distancia.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
      // Leaving a distance column shows the sum of the two distances' decimals.
      for (const auto& [asfalto, terra, total] : {std::tuple{0.57, 1.13, "1,7"}, std::tuple{40.0, 2.5, "42,5"}}) {
        // The first pair is chosen for its rounding: as binary doubles 0.57 + 1.13 comes out just
        // below 1.7, and the comparison with 1.7 further down is exact. The total therefore has to
        // be added in decimals. The second pair gives 42.5.
        f.Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).setValue(asfalto);
        f.Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_TERRA")).setValue(terra);
        // Going to column 3 and then to 4 is what makes the grid leave a distance column and work
        // out the total.
        f.DBGrid2->setSelectedIndex(3);
        f.DBGrid2->setSelectedIndex(4);
        EXPECT_EQ(f.Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_TOTAL")).displayText(), QLatin1String(total));
        EXPECT_EQ(f.Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_TOTAL")).asFloat(), asfalto == 40.0 ? 42.5 : 1.7);
      }
      f.Q_Distancia.post();
      // Ctrl+Del asks first; No keeps the row.
      msgs.expectMessage(u("Deseja excluir registro?"), mrNo);
      f.DBGrid2->setFocus();
      QTest::keyClick(f.DBGrid2, Qt::Key_Delete, Qt::ControlModifier);
      EXPECT_EQ(f.Q_Distancia.recordCount(), 1);
      // Now that a distance exists, the same button that was refused above saves and closes the
      // form.
      f.B_Grava->Click();
      EXPECT_FALSE(f.isVisible());
      // The form's own table, with the owner filled in from the customer.
      EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO || '|' || TELEFONE || '|' || ID_ENTIDADE FROM ZORDA_PEC.PROPRIEDADE_RURAL"
                                         " WHERE ID_PROPRIEDADE_RURAL = %1").arg(id)),
                u("Fazenda Nova Aurora|(93) 3528-9999|8501"));
      // The saved values are carried back into the list's table under the same id. The ownership
      // type 'P' and the code, equal to the id, come from the defaults set when the row was
      // inserted.
      EXPECT_EQ(committed(QStringLiteral("SELECT NOME || '|' || FONE || '|' || TIPO_POSSE || '|' || CODIGO_PROPRIEDADE_RURAL"
                                         " FROM ZORDA_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = %1").arg(id)),
                u("Fazenda Nova Aurora|(93) 3528-9999|P|") + QString::number(id));
      // The last pair of the loop, 40 + 2.5. The database returns the sum as text with a decimal
      // comma.
      EXPECT_EQ(committed(QStringLiteral("SELECT DISTANCIA_ASFALTO + DISTANCIA_TERRA FROM ZORDA_PEC.PROPRIEDADE_RURAL_DISTANCIA"
                                         " WHERE ID_PROPRIEDADE_RURAL = %1").arg(id)),
                QStringLiteral("42,5"));
    });
    // Pressed last, when everything the form will need is queued.
    c.b_add_propriedade->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PropriedadeRural, DocumentsTheServiceHoldsStayMarkedAndReadOnly) {
  // Four documents, each for one rule: 1 is held by the service (ID_INTEGRACAO 15) and has a web
  // link, 2 is local (0), 3 has no subtype, and 4 is held by the service but has a file: address.
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO,"
       " ID_INTEGRACAO, EXCLUIDO, URL_RETORNO_NICEPLANET) VALUES (1, 8701, 'Recibo do CAR', 1, 11, 15, 0, 'https://smgeo.example/doc/1.pdf')");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO,"
       " ID_INTEGRACAO, EXCLUIDO) VALUES (2, 8701, 'Licença', 2, 21, 0, 0)");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO,"
       " ID_INTEGRACAO, EXCLUIDO) VALUES (3, 8701, 'Sem subtipo', 2, NULL, 0, 0)");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO,"
       " ID_INTEGRACAO, EXCLUIDO, URL_RETORNO_NICEPLANET) VALUES (4, 8701, 'Demonstrativo', 1, 12, 16, 0, 'file:///etc/passwd')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    formulario(msgs, c, 8701, [&](TF_PropriedadeRuralDetalhe& f) {
      f.PageControl1->setActivePage(f.tabDocumentos);
      EXPECT_EQ(f.Q_Documentos.recordCount(), 3) << "a document without its subtype is not listed";
      // Only web addresses are handed to the desktop.
      ASSERT_TRUE(f.Q_Documentos.locate(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), 4));
      // Column 6 holds the link. The click handler works from the selected column, so it is
      // selected before the handler is called.
      f.grdDocumentos->setSelectedIndex(6);
      // The address is checked before anything is launched: the exception comes and the launcher
      // has recorded no request.
      EXPECT_THROW(f.grdDocumentos->OnCellClick(f.grdDocumentos), zorda::printing::PrintError);
      EXPECT_TRUE(launcher.requests.isEmpty());
      // The link opens as a web address.
      ASSERT_TRUE(f.Q_Documentos.locate(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), 1));
      f.grdDocumentos->setSelectedIndex(6);
      f.grdDocumentos->OnCellClick(f.grdDocumentos);
      // Fatal, because the next line reads the first request. It also shows that the refused
      // address was not recorded later.
      ASSERT_EQ(launcher.requests.size(), 1);
      EXPECT_EQ(launcher.requests[0].fileName, QStringLiteral("https://smgeo.example/doc/1.pdf"));
      // Integrated: read-only in the dialog.
      msgs.expectModal(QStringLiteral("TF_PropriedadeRuralDetalheDocumentos"), [&](TForm& d) {
        auto& e = static_cast<TF_PropriedadeRuralDetalheDocumentos&>(d);
        // The service's id on document 1 is what locks the fields; document 2, whose id is 0,
        // opens with them enabled.
        EXPECT_FALSE(e.edtDescricao->isEnabled());
        EXPECT_FALSE(e.cmbTipo->isEnabled());
        e.B_Sair->Click();
      });
      f.btnAlterarDocumentos->Click();
      // Not integrated: editable; another type takes its first subtype.
      ASSERT_TRUE(f.Q_Documentos.locate(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), 2));
      msgs.expectModal(QStringLiteral("TF_PropriedadeRuralDetalheDocumentos"), [&](TForm& d) {
        auto& e = static_cast<TF_PropriedadeRuralDetalheDocumentos&>(d);
        EXPECT_TRUE(e.edtDescricao->isEnabled());
        // The dialog edits the property form's own dataset, so the test can set its fields
        // directly. Subtype 22 is put in first to prove that the 31 below was set by leaving the
        // type box and was not there already.
        f.Q_Documentos.fieldByName(QStringLiteral("SUB_TIPO")).setValue(22);
        f.Q_Documentos.fieldByName(QStringLiteral("TIPO")).setValue(3);
        e.cmbTipoExit(e.cmbTipo);
        EXPECT_EQ(f.Q_Documentos.fieldByName(QStringLiteral("SUB_TIPO")).asInteger(), 31);
        e.B_Grava->Click();
      });
      f.btnAlterarDocumentos->Click();
      // Already committed by the dialog, so answering No when the property form closes does not
      // take it back.
      EXPECT_EQ(committed(QStringLiteral("SELECT TIPO || '/' || SUB_TIPO FROM ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS"
                                         " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = 2")),
                QStringLiteral("3/31"));
      // Removing: the integrated one stays with EXCLUIDO 1, the other goes.
      for (int doc : {1, 2}) {
        ASSERT_TRUE(f.Q_Documentos.locate(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"), doc));
        // The question is the same for both documents; what differs is what happens to the row
        // afterwards.
        msgs.expectMessage(u("Deseja excluir registro?"), mrYes);
        f.btnExcluirDocumento->Click();
      }
      // Three documents were listed and both removed ones are gone from view, which leaves number
      // 4.
      EXPECT_EQ(f.Q_Documentos.recordCount(), 1);
      // The property's row was posted for the documents, so it has changes to keep.
      msgs.expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
      f.B_Sair->Click();
    });
  });
  // Document 1 is still in the table with EXCLUIDO 1, document 2 has been deleted, and 3 and 4 are
  // untouched.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(ID_PROPRIEDADE_RURAL_DOCTOS || '=' || EXCLUIDO, ';') WITHIN GROUP (ORDER BY 1)"
                                  " FROM ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS")),
            QStringLiteral("1=1;3=0;4=0"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PropriedadeRural, TheHistoryButtonFilesConsultsAndStoresTheAnswer) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    formulario(msgs, c, 8701, [&](TF_PropriedadeRuralDetalhe& f) {
      f.PageControl1->setActivePage(f.tabHistoricoMonitoramento);
      // The tooltip tells what the next press will do: file a request when there is none open, or
      // consult the open one.
      EXPECT_EQ(f.btnIntegracaoNicePlanet->toolTip(), QStringLiteral("Solicitar Monitoramento"));
      // No row: the dialog; cancelled, nothing is written.
      msgs.expectModal(QStringLiteral("TF_OrdemCompraDetalhePrioridadeMonitoramento"), [&](TForm& d) {
        auto& p = static_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(d);
        EXPECT_FALSE(p.pnlPropriedade->isVisible()) << "only the edited property is offered";
        EXPECT_EQ(p.rdgPrioridade->ItemIndex(), 0);
        p.B_Sair->Click();
      });
      f.btnIntegracaoNicePlanet->Click();
      // Cancelling the dialog writes no row and sends nothing to the service.
      EXPECT_EQ(f.Q_Monitoramento.recordCount(), 0);
      EXPECT_EQ(stub.requestCount(), 0);
      // Confirmed: a new request, urgent, with the note.
      msgs.expectModal(QStringLiteral("TF_OrdemCompraDetalhePrioridadeMonitoramento"), [&](TForm& d) {
        // Item 1 of the priority group is sent as "prioridade":"1", which the check of the request
        // body below confirms.
        auto& p = static_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(d);
        p.rdgPrioridade->setItemIndex(1);
        p.edtObservacao->setText(u("Compra na sexta"));
        p.btnSolicitar->Click();
      });
      // Queued after the modal because the message comes once the dialog has closed and the
      // service has answered.
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Operação realizada com sucesso!"));
      f.btnIntegracaoNicePlanet->Click();
      ASSERT_EQ(f.Q_Monitoramento.recordCount(), 1);
      // 7101 is the number the stub gives the request. The later consultation and the address of
      // the PDF are tied to it.
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("ID_SOLICITACAO")).asString(), QStringLiteral("7101"));
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).asString(), QStringLiteral("Em Aberto"));
      EXPECT_EQ(f.btnIntegracaoNicePlanet->toolTip(), QStringLiteral("Consultar Monitoramento"));
      const auto pedidos = stub.requests();
      // Compared as UTF-8 bytes. The two members must stand next to each other in this order for
      // the text to be found.
      EXPECT_TRUE(pedidos.last().body.contains(u("\"prioridade\":\"1\",\"observacoes\":\"Compra na sexta\"").toUtf8()));
      // Open: consulted; first in analysis, then answered with its result.
      msgs.expectMessage(TMsgDlgType::mtWarning, u("Monitoramento não localizado!"));
      // The stub reports progress from one call to the next. This first consultation moves the
      // request to state 1 and still has no monitoring id, hence the warning.
      f.btnIntegracaoNicePlanet->Click();
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).asString(), QStringLiteral("1"));
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("ID_MONITORAMENTO")).asString(), QString());
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Operação realizada com sucesso!"));
      // The same button once more, and now the stub returns the result.
      f.btnIntegracaoNicePlanet->Click();
      // Consulting updates the row that was filed; it does not add another.
      ASSERT_EQ(f.Q_Monitoramento.recordCount(), 1);
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).asString(), QStringLiteral("Respondida"));
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("DESCRICAO_MONITORAMENTO")).asString(), QStringLiteral("Liberado"));
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("ID_MONITORAMENTO")).asString(), QStringLiteral("16101"));
      // An answered request is closed, so the button goes back to offering a new one.
      EXPECT_EQ(f.btnIntegracaoNicePlanet->toolTip(), QStringLiteral("Solicitar Monitoramento"));
      // Built from the stub's own address, as the server's port is not fixed in the test.
      const QString pdf = stub.url(QStringLiteral("/smgeo/retorno/monitoramento-7101.pdf")).toString();
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("LINK_PDF_RESULTADO")).asString(), pdf);
      // The column is looked up by its field name, so the test does not depend on the order of the
      // grid's columns.
      f.grdMonitoramento->setSelectedIndex(f.grdMonitoramento->columnOfField(QStringLiteral("LINK_PDF_RESULTADO")));
      f.grdMonitoramento->OnCellClick(f.grdMonitoramento);
      ASSERT_EQ(launcher.requests.size(), 1);
      EXPECT_EQ(launcher.requests[0].fileName, pdf);
      // No question is queued for this exit: the answers were stored as they came in and the
      // property itself has no changes.
      f.B_Sair->Click();
    });
  });
  // Read after both forms have closed, the customer's with No: answered request, result 1, the
  // biome, and the session user who asked.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO_SOLICITACAO || '|' || SITUACAO_MONITORAMENTO || '|' || BIOMA || '|' || USUARIO_SOLICITACAO"
                                     " FROM ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_PROPRIEDADE_RURAL = 8701")),
            u("2|1|Amazônia|") + scalar(QStringLiteral("SELECT USER FROM DUAL")));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PropriedadeRural, AFailedRequestIsRecordedInStateThreeWithItsMessage) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    formulario(msgs, c, 8702, [&](TF_PropriedadeRuralDetalhe& f) {
      f.PageControl1->setActivePage(f.tabHistoricoMonitoramento);
      // The dialog is confirmed with its default priority and no note.
      msgs.expectModal(QStringLiteral("TF_OrdemCompraDetalhePrioridadeMonitoramento"),
                       [&](TForm& d) { static_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(d).btnSolicitar->Click(); });
      // The service's refusal is shown as a warning, and the same text is kept in the row's
      // MENSAGEM.
      msgs.expectMessage(TMsgDlgType::mtWarning, u("Propriedade Rural não encontrado para este domínio!"));
      f.btnIntegracaoNicePlanet->Click();
      // The failure is recorded as a row of its own. It has no ID_SOLICITACAO, as the service did
      // not accept the request.
      ASSERT_EQ(f.Q_Monitoramento.recordCount(), 1);
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("DESCRICAO_SOLICITACAO")).asString(), QStringLiteral("Dados Insuficientes"));
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("ID_SOLICITACAO")).asString(), QString());
      EXPECT_EQ(f.Q_Monitoramento.fieldByName(QStringLiteral("MENSAGEM")).asString(), u("Propriedade Rural não encontrado para este domínio!"));
      // State 3 is closed: the next press files again.
      msgs.expectModal(QStringLiteral("TF_OrdemCompraDetalhePrioridadeMonitoramento"), [&](TForm& d) {
        static_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(d).B_Sair->Click();
      });
      // The dialog appears again instead of a consultation, and cancelling it leaves the recorded
      // failure as it was.
      f.btnIntegracaoNicePlanet->Click();
      f.B_Sair->Click();
    });
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Removing a property from the customer's list removes the list row only: the property's own row,
// which purchase orders and the monitoring history refer to, stays with what it holds.
TEST_F(PropriedadeRural, RemovingAPropertyFromTheListKeepsItsMonitoringRow) {
  // Gives 8702 a monitoring row, so that there is something that still refers to the property
  // after it has left the list.
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO (ID_ORDEM_COMPRA_MONITORAMENTO, ID_PROPRIEDADE_RURAL, ID_SOLICITACAO,"
       " SITUACAO_SOLICITACAO) VALUES (1, 8702, '90', '2')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    c.PageControl1->setActivePage(c.TabPropriedade);
    ASSERT_TRUE(c.Q_Propriedade.locate(QStringLiteral("ID_PROPRIEDADE_RURAL"), 8702));
    ASSERT_TRUE(c.b_exclui_propriedade->isVisible());
    // The same press twice, answered No and then Yes, so the count goes from 2 to 2 and then to 1.
    msgs.expectMessage(u("Deseja excluir registro?"), mrNo);
    c.b_exclui_propriedade->Click();
    EXPECT_EQ(c.Q_Propriedade.recordCount(), 2);
    msgs.expectMessage(u("Deseja excluir registro?"), mrYes);
    c.b_exclui_propriedade->Click();
    EXPECT_EQ(c.Q_Propriedade.recordCount(), 1);
  });
  // Gone from the list's table for good, although the customer form was left with No: the button
  // commits by itself.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 8702")), QStringLiteral("0"));
  // The other property is counted too, to show that the deletion was limited to the current row.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 8701")), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = 8702")), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_PROPRIEDADE_RURAL = 8702")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PropriedadeRural, TheFirstSupplierInformationMakesItsSupplierAppear) {
  // RESTRICAO_VALOR 1 limits this type to the values registered for it, and 'A' is the one
  // registered here.
  exec("INSERT INTO ZORDA_FIN.TIPO_INFORMACAO (ID_TIPO_INFORMACAO, DESCRICAO, RESTRICAO_VALOR) VALUES (1, 'Classificação', 1)");
  exec("INSERT INTO ZORDA_FIN.TIPO_INFORMACAO_VALOR (ID_TIPO_INFORMACAO, VALOR, DESCRICAO) VALUES (1, 'A', 'Ouro')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& c) {
    c.PageControl1->setActivePage(c.TsInformacoes);
    // With no supplier yet the information dataset is open but empty, so the first entry can still
    // be added.
    EXPECT_TRUE(c.Q_Entidade2_Fornecedor.isEmpty());
    EXPECT_TRUE(c.Q_Entidade2_Informacao.isActive());
    EXPECT_TRUE(c.Q_Entidade2_Informacao.isEmpty());
    // Adds one piece of information through the dialog. With erro set, the value must be refused
    // and is given up; with a null erro it is saved. The callback runs during the click at the end
    // of novo, so the references it captures are still valid then.
    const auto novo = [&](const char* valor, const char* erro) {
      msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Informacao"), [&, valor, erro](TForm& e) {
        auto& ed = static_cast<TF_Entidade2_Cliente_Informacao&>(e);
        EXPECT_TRUE(ed.edtFornecedor->isEnabled());
        auto& q = c.Q_Entidade2_Informacao;
        // The dialog works on the customer form's dataset, where the button has already started
        // the new row.
        q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(8502);
        q.fieldByName(QStringLiteral("ID_TIPO_INFORMACAO")).setValue(1);
        q.fieldByName(QStringLiteral("VALOR")).setValue(QLatin1String(valor));
        if (erro) {
          msgs.expectMessage(TMsgDlgType::mtError, u(erro));
          // The row is posted directly here to catch the EAbort. Cancelling then throws the
          // refused row away before the dialog is left.
          EXPECT_THROW(q.post(), zorda::ui::EAbort);
          q.cancel();
          ed.B_Sair->Click();
          return;
        }
        ed.B_Grava->Click();
      });
      c.B_Adiciona_Info_Especificas->Click();
    };
    // 'Z' is not registered for type 1. Nothing was stored, so the supplier list has to stay
    // empty.
    novo("Z", "Valor inválido para este tipo de informação !");
    EXPECT_TRUE(c.Q_Entidade2_Fornecedor.isEmpty());
    novo("A", nullptr);
    // Supplier 8502 now appears because it has information; no step of the test added it to the
    // list by itself.
    ASSERT_EQ(c.Q_Entidade2_Fornecedor.recordCount(), 1);
    EXPECT_EQ(c.Q_Entidade2_Fornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger(), 8502);
    // The description is looked up from the value: 'A' shows as 'Ouro'.
    EXPECT_EQ(c.Q_Entidade2_Informacao.fieldByName(QStringLiteral("DESCRICAO_VALOR")).asString(), QStringLiteral("Ouro"));
  });
  // Saved by the dialog itself, since the customer form was closed with No.
  EXPECT_EQ(committed(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.CLIENTE_FORNECEDOR WHERE CODIGO_CLIENTE = 8501")), QStringLiteral("A"));
  EXPECT_EQ(msgs.verify(), QString());
}

}  // namespace

// The forms and the stub servers need the application object, so it is created before the tests
// start and lives until they have ended.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
