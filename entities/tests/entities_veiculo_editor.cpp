// The vehicle editor opened from the list: its code lookups, the denomination's types, the save with
// its photo rule and the list's checks, the composition, the driver, the photos and the histories.

#include "entities/vehicles/U_VeiculoTransportadoraDetalhe.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/tests/entitiestest.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

using zorda::data::DataSetState;
using zorda::framework::F_PesquisaGlobal5;

// The editor keeps no vehicle of its own: it edits the current row of the list's MainTable, and a
// second editor opened from the first moves that same table to another row. The tests therefore
// look in two places: campo() gives the pending value on the current row, committed() what the
// database really holds.
class Editor : public VeiculoTest {
 protected:
  void SetUp() override {
    VeiculoTest::SetUp();
    // Type 310 is what makes an entity a third party; motorista() links to it, and the driver
    // check and the right to register drivers depend on it.
    exec("INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO, ATIVADO) VALUES (310, 10, 'Terceiro', 1)");
    // The user's set-up row, still without any item for type 310. The driver button test starts
    // from this "no right" state and adds the item itself.
    exec("INSERT INTO ZORDA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (1, USER)");
    exec("INSERT INTO ZORDA_FIS.CATEGORIA_META (ID_CATEGORIA_META, DESCRICAO, VALOR_META) VALUES (4, 'Categoria Ouro', 1500)");
    // Drivers: 501 active third party, 502 third party with an inactive entity, 503 an employee only.
    motorista(501, 9501, "Adão Ribeiro", 1, true);
    // Third party but inactive: the driver check finds it and refuses it with an error of its own.
    motorista(502, 9502, "Bento Inativo", 0, true);
    // Has no link to type 310, so it is refused with the same message as a code that does not
    // exist.
    motorista(503, 9503, "Carlos Só Funcionário", 1, false);
    veiculo(101, QStringLiteral("QBA1C23"));
    // The extra strings are column assignments that replace the defaults. Denomination 2 imposes
    // no wheel or body type, so what is set here stays.
    veiculo(102, QStringLiteral("QBA9Z11"), {QStringLiteral("CODIGO_DENOMINACAO=2"), QStringLiteral("TIPO_RODADO='01'")});
    veiculo(103, QStringLiteral("RTM4E56"));
    veiculo(104, QStringLiteral("RTM4E57"));
    veiculo(105, QStringLiteral("RTM4E58"));
    veiculo(106, QStringLiteral("RTM4E59"));
    veiculo(107, QStringLiteral("RTM4E60"));
    // ID_BEM marks a fixed asset, which the composition lookup leaves out.
    veiculo(201, QStringLiteral("FRT0A01"), {QStringLiteral("ID_BEM=7")});
    // Wheel type '00' is the "Não Aplicável" vehicle, which may not have a driver.
    veiculo(108, QStringLiteral("NAP0A00"), {QStringLiteral("CODIGO_DENOMINACAO=2"), QStringLiteral("TIPO_RODADO='00'")});
    // 106 pulls 107: neither is offered for another composition.
    exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO_VINCULADO (ID_EQUIPAMENTO_VINCULADO, CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_VINCULADO) VALUES (90, 106, 107)");
    // Only 101 starts with a photo. Vehicle 103 is without one on purpose: the refused save and
    // the first-photo cases use it.
    foto(101, QStringLiteral("cavalo.jpg"));
    // Comes last, so that the list is opened when all the rows above already exist.
    abre();
  }
  // Creates a driver in dependency order: the entity, the employee that points to it, then, for a
  // third party, the link to type 310. One number serves as the entity's id and code and as the
  // link's id, so each entity must be used once; 'M' plus that number gives each a different
  // document.
  void motorista(int codigo, int entidade, const char* nome, int ativa, bool terceiro) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ATIVA)"
                        " VALUES (%1, %1, '%2', 'F', 'M%1', %3)").arg(entidade).arg(QString::fromUtf8(nome)).arg(ativa));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO, ATIVO) VALUES (%1, '%2', %3, 'TR', 1)")
             .arg(codigo).arg(QString::fromUtf8(nome)).arg(entidade));
    if (terceiro)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
                          " VALUES (%1, %1, 310)").arg(entidade));
  }
  // A small picture encoded in memory, so the tests need no image files. The same 8 x 6 red square
  // serves as the stored photo, as the file to load and as the base of the malformed bitmap.
  static QByteArray imagem(const char* formato) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, formato);
    return b;
  }
  // Uses parameters because the picture is binary and cannot stand in the text of the statement.
  // The id comes from the same sequence on each call, so several photos never collide.
  void foto(int veiculo, const QString& nome) {
    zorda::data::Query q(&dm->Database1);
    q.sql().setText(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO_FOTO (ID_EQUIPAMENTO_FOTO, CODIGO_EQUIPAMENTO, FOTO, DESCRICAO)"
                                   " VALUES (ZORDA_FRO.SQ_EQUIPAMENTO_FOTO.NEXTVAL, :C, :F, :D)"));
    q.paramByName(QStringLiteral("C")).setValue(veiculo);
    q.paramByName(QStringLiteral("F")).setValue(imagem("JPEG"));
    q.paramByName(QStringLiteral("D")).setValue(nome);
    q.execSql();
    // Committed at once, so the photo cannot vanish with a later rollback of the editor's own
    // work.
    if (dm->Database1.inTransaction())
      dm->Database1.commit();
  }
  TF_VeiculoTransportadoraDetalhe* ed() { return form->Editor(); }
  // A reference to the field on whichever row the list's table stands now. After a second editor
  // has been open, asking for CODIGO_EQUIPAMENTO therefore also tells whether the table came back
  // to the first vehicle.
  zorda::data::Field& campo(const char* nome) { return form->MainTable->fieldByName(QLatin1String(nome)); }
  // Counts committed rows only; text that is not a number gives 0.
  int conta(const QString& sql) { return committed(sql).toInt(); }

  // Opens the editor on a vehicle (0: a new one) and runs act while it is shown; when the editor is
  // still open afterwards, the closing question is answered No (the change is dropped).
  void edita(int codigo, const std::function<void(TF_VeiculoTransportadoraDetalhe&)>& act, ScriptedMessages& script) {
    // Queued before the button is clicked: the click below blocks while the editor is open, and
    // act runs inside it. script and act are captured by reference, which holds because both
    // outlive that click.
    script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
      auto& e = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
      act(e);
      if (e.isVisible()) {
        // Both calls are needed: cancel() ends the edit of the current row, cancelUpdates() drops
        // changes already posted but not yet written. Whatever act had the editor write at once,
        // such as links and photos, stays in the database.
        form->MainTable->cancel();
        form->MainTable->cancelUpdates();
      }
    });
    if (codigo == 0) {
      dispatchEvent(form->B_Novo, [&] { form->B_Novo->Click(); });
    } else {
      // A failed ASSERT returns from edita only, not from the calling test, which goes on to its
      // own checks.
      ASSERT_TRUE(form->MainTable->locate(QStringLiteral("CODIGO_EQUIPAMENTO"), codigo));
      dispatchEvent(form->B_Altera, [&] { form->B_Altera->Click(); });
    }
  }
  // Runs a handler as the event loop does (a refusal stops it silently).
  static void clica(TComponent* c, const std::function<void()>& f) { dispatchEvent(c, f); }
};

}  // namespace

TEST_F(Editor, UnknownCodesWarnKeepTheCodeAndClearTheDescription) {
  // One row per code field: the code's column, the column its lookup fills, and the exact warning
  // for an unknown code. The wording differs in gender and name, so each is spelled out.
  const struct {
    const char* coluna;
    const char* descricao;
    const char* mensagem;
  } cases[] = {
      {"CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", "Objeto de Custo inválido ou não cadastrado."},
      {"CODIGO_GRUPO", "DESCRICAO_GRUPO", "Grupo inválido ou não cadastrado."},
      {"CODIGO_MARCA", "DESCRICAO_MARCA", "Marca inválida ou não cadastrada."},
      {"CODIGO_MODELO", "DESCRICAO_MODELO", "Modelo inválido ou não cadastrado."},
      {"CODIGO_TIPO", "DESCRICAO_TIPO", "Tipo inválido ou não cadastrado."},
      {"CODIGO_COR", "DESCRICAO_COR", "Cor inválida ou não cadastrada."},
      {"CODIGO_PROPRIETARIO", "DESCRICAO_PROPRIETARIO", "Proprietário inválido ou não cadastrado."},
      {"CODIGO_MATERIAL", "NOME_MATERIAL", "Tipo Combustível inválido ou não cadastrado."},
      {"CODIGO_DENOMINACAO", "DESCRICAO_DENOMINACAO", "Denominação inválida ou não cadastrada."},
  };
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    for (const auto& c : cases) {
      // Finds the code field by its database column; a name it does not know would give null,
      // hence the ASSERT before it is used.
      auto* cc = e.CampoCodigo(QLatin1String(c.coluna));
      ASSERT_TRUE(cc) << c.coluna;
      // Its tab in front, so that the edit can take the focus back.
      for (TTabSheet* t : {e.tbsCaracteristicas, e.tbsDadosTecnicos})
        if (t->isAncestorOf(cc->Edit))
          e.pgcVeiculos->setActivePage(t);
      // The description has to be filled beforehand, otherwise finding it empty afterwards would
      // prove nothing.
      EXPECT_FALSE(campo(c.descricao).isNull()) << c.coluna;
      script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
      cc->Edit->setText(QStringLiteral("999"));
      e.btnGrupo->setFocus();  // elsewhere, so the focus coming back shows
      // Run through clica because the refusal interrupts the handler; called directly, the
      // interruption would end the whole callback.
      clica(cc->Edit, [&] { cc->EditExit(); });
      EXPECT_TRUE(campo(c.descricao).isNull()) << c.coluna;
      // The wrong code is kept so that the user can correct it; only the description is emptied.
      EXPECT_EQ(campo(c.coluna).asString(), QStringLiteral("999")) << c.coluna;
      EXPECT_EQ(e.focusWidget(), cc->Edit) << c.coluna;
    }
    // A known code fills the description again; an empty one clears it.
    auto* cor = e.CampoCodigo(QStringLiteral("CODIGO_COR"));
    cor->Edit->setText(QStringLiteral("1"));
    // Called directly, since no refusal is due here; one that came anyway would make the test
    // fail.
    cor->EditExit();
    EXPECT_EQ(campo("DESCRICAO_COR").asString(), QStringLiteral("Branca"));
    cor->Edit->setText(QString());
    // An empty code is not an unknown one: no warning is queued, so a message here would fail the
    // test.
    cor->EditExit();
    EXPECT_TRUE(campo("DESCRICAO_COR").isNull());
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // The editor was closed with its changes dropped, so the codes tried above never reached the
  // table.
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_COR FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")), QStringLiteral("1"));
}

TEST_F(Editor, F3OpensTheLookupAndAChoiceWritesTheCodeAndRunsTheExit) {
  // The second colour makes the lookup hold two rows, so that the search has something to choose
  // between.
  exec("INSERT INTO ZORDA_FRO.COR (CODIGO_COR, DESCRICAO) VALUES (2, 'Prata')");
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      // One shared lookup form serves all the code fields; what its Query holds depends on the
      // field that opened it.
      auto& p = *F_PesquisaGlobal5.get();
      EXPECT_EQ(p.ComboBox2->Text(), QStringLiteral("Contendo"));
      EXPECT_EQ(p.Query.recordCount(), 2);
      // Lower case and only part of the name: the search has to ignore case and accept a match
      // inside the text, as "Contendo" says.
      p.Word_Search->setText(QStringLiteral("prat"));
      // Only "Prata" matches, and that single hit is taken as the choice; nothing else is clicked
      // to accept it.
      p.B_Localiza->Click();
    });
    // Returns only when the lookup has closed, so the fields below already show the outcome.
    QTest::keyClick(e.edtCor, Qt::Key_F3);
    EXPECT_EQ(campo("CODIGO_COR").asString(), QStringLiteral("2"));
    // The description proves that the exit handling ran after the code was written, just as it
    // does for a typed code.
    EXPECT_EQ(campo("DESCRICAO_COR").asString(), QStringLiteral("Prata"));
    EXPECT_EQ(e.txtCor->Text(), QStringLiteral("Prata"));
  }, script);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Editor, EveryCodeLookupListsCodeAndDescription) {
  const char* colunas[] = {"CODIGO_OBJETO_CUSTO", "CODIGO_GRUPO", "CODIGO_DENOMINACAO", "CODIGO_MARCA", "CODIGO_MODELO",
                           "CODIGO_TIPO", "CODIGO_COR", "CODIGO_PROPRIETARIO", "CODIGO_MATERIAL"};
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    for (const char* coluna : colunas) {
      auto* cc = e.CampoCodigo(QLatin1String(coluna));
      ASSERT_TRUE(cc) << coluna;
      // F3 is sent to the edit itself, so its tab is brought to the front first.
      for (TTabSheet* t : {e.tbsCaracteristicas, e.tbsDadosTecnicos})
        if (t->isAncestorOf(cc->Edit))
          e.pgcVeiculos->setActivePage(t);
      // Declared inside the loop: for a lookup that does not open, the list stays empty and the
      // comparison fails for that column.
      QStringList titulos;
      script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        auto& p = *F_PesquisaGlobal5.get();
        titulos << p.Query.field(0).fieldName() << p.Query.field(1).fieldName();
        // Leaves without a choice, so the vehicle's codes are the same for the next column.
        p.B_Cancela->Click();
      });
      QTest::keyClick(cc->Edit, Qt::Key_F3);
      EXPECT_EQ(titulos, (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")})) << coluna;
    }
  }, script);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Editor, DenominationTypesLockTheCombosAndShowSetsThePeriod) {
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    // Denomination 1 imposes wheel "03" and body "00" (the vehicle had none).
    EXPECT_EQ(campo("TIPO_RODADO").asString(), QStringLiteral("03"));
    EXPECT_EQ(campo("TIPO_CARROCERIA").asString(), QStringLiteral("00"));
    // A type imposed by the denomination may not be changed by hand, so its combo is disabled.
    EXPECT_FALSE(e.cbxTipoRodado->isEnabled());
    EXPECT_FALSE(e.cbxTipoCarroceria->isEnabled());
    EXPECT_EQ(e.cbxTipoRodado->Text(), QStringLiteral("Cavalo Mecânico"));
    // The period is counted from the database server's date, not the workstation's, so the
    // expected dates must come from the same source.
    const QDate hoje = zorda::framework::RetornaDataServidor().date();
    EXPECT_EQ(e.edtPeriodoInicial->Date(), hoje.addDays(-180));
    EXPECT_EQ(e.edtPeriodoFinal->Date(), hoje);
    // The editor opens ready for typing: the first tab in front and the cursor in its first code.
    EXPECT_EQ(e.pgcVeiculos->ActivePage(), e.tbsCaracteristicas);
    EXPECT_EQ(e.focusWidget(), e.edtObjetoCusto);
    // Denomination 2 has none: both unlock and the values stay.
    e.edtDenominacao->setText(QStringLiteral("2"));
    // Setting the text does not run the exit handler, so it is called here as if the user had left
    // the field.
    e.edtDenominacaoExit(e.edtDenominacao);
    EXPECT_TRUE(e.cbxTipoRodado->isEnabled());
    EXPECT_TRUE(e.cbxTipoCarroceria->isEnabled());
    // Unlocking only gives the choice back to the user: wheel type "03" from denomination 1
    // remains until someone changes it.
    EXPECT_EQ(campo("TIPO_RODADO").asString(), QStringLiteral("03"));
    EXPECT_EQ(campo("DESCRICAO_DENOMINACAO").asString(), QStringLiteral("Utilitário"));
    // The composition tab shows its current sub-tab.
    e.PageControl1->setActivePage(e.tbsHistorico);
    // Entering the composition tab has to bring back the current composition, although the history
    // sub-tab was the last one chosen.
    e.pgcVeiculos->setCurrentIndex(e.tbsEquipamento->PageIndex());
    EXPECT_EQ(e.PageControl1->ActivePage(), e.tbsAtual);
  }, script);
  EXPECT_EQ(script.verify(), QString());
}

// Two refusals in the order the save meets them: first the photo rule, then the list's checks.
// Each must leave the editor open and the table in edit, so that the user corrects the field and
// saves again in the same window.
TEST_F(Editor, SaveNeedsAPhotoThenRunsTheListChecks) {
  ScriptedMessages script;
  // 103 has no photo: refused before anything is written.
  edita(103, [&](TF_VeiculoTransportadoraDetalhe& e) {
    // A pending change that the refused save must not write; the query below still finds the
    // original year.
    e.edtAnoModelo->setText(QStringLiteral("2000/2001"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É Necessário Informar uma Foto!"));
    clica(e.B_Grava, [&] { e.B_Grava->Click(); });
    EXPECT_TRUE(e.isVisible());
  }, script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT ANO_MODELO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 103")), QStringLiteral("2021/2022"));

  // 101 has one; the company asks for the CT-e data and RENAVAM is empty.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET OBRIGATORIO_VEICULO_CTE = 1");
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    e.edtRenavam->setText(QString());
    // Puts the focus away from RENAVAM, so that the check moving it there can be seen.
    e.edtObjetoCusto->setFocus();
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Atenção! O campo RENAVAM da aba Características deve ser preenchido quando o parâmetro "
                                        "\"Valida Campos Obrigatórios do Veículo\" estiver marcado no cadastro de Parâmetros de "
                                        "Vendas, aba Frete, sub-aba CT-e !"));
    clica(e.B_Grava, [&] { e.B_Grava->Click(); });
    EXPECT_TRUE(e.isVisible());
    // Still in edit: the refusal does not throw away what was typed.
    EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
    EXPECT_EQ(e.focusWidget(), e.edtRenavam);
    e.edtRenavam->setText(QStringLiteral("11122233344"));
    // The same button in the same window now goes through, which shows that the first refusal left
    // nothing half done.
    clica(e.B_Grava, [&] { e.B_Grava->Click(); });
    EXPECT_FALSE(e.isVisible());
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // Also reads the wheel type: the "03" that the denomination imposed is saved along with what the
  // user typed.
  EXPECT_EQ(committed(QStringLiteral("SELECT RENAVAM || '/' || TIPO_RODADO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")),
            QStringLiteral("11122233344/03"));
  // The refusal followed by the second try must end as one updated row.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")), 1);
}

// Only the denomination is checked again at the save: an unknown colour is saved with no description.
TEST_F(Editor, AnUnknownColourIsSavedWithAnEmptyDescription) {
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Cor inválida ou não cadastrada."));
    e.edtCor->setText(QStringLiteral("77"));
    // The warning comes when the field is left, and 77 stays in it.
    clica(e.edtCor, [&] { e.CampoCodigo(QStringLiteral("CODIGO_COR"))->EditExit(); });
    // No message is queued for this click, so the save must not ask about the colour again.
    clica(e.B_Grava, [&] { e.B_Grava->Click(); });
    EXPECT_FALSE(e.isVisible());
  }, script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_COR FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")), QStringLiteral("77"));
  // The list shows the saved row at once, with the empty description the editor left in it.
  EXPECT_EQ(form->MainTable->fieldByName(QStringLiteral("DESCRICAO_COR")).asString(), QString());
}

// A new vehicle is saved, through the list's checks, before its first photo is added.
TEST_F(Editor, ANewVehicleIsSavedBeforeItsFirstPhoto) {
  // The folder is deleted when this object goes, so it has to live until the editor has read the
  // picture.
  QTemporaryDir pasta;
  const QString jpg = pasta.filePath(QStringLiteral("novo.jpg"));
  {
    // The inner block closes the file before the editor opens it; without that the bytes could
    // still be in the buffer.
    QFile f(jpg);
    f.open(QIODevice::WriteOnly);
    f.write(imagem("JPEG"));
  }
  // Taken beforehand, so that the test can tell exactly one new row whatever the fixture created.
  const int antes = conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO"));
  ScriptedMessages script;
  QString codigo;
  edita(0, [&](TF_VeiculoTransportadoraDetalhe& e) {
    // A new vehicle has its code from the moment it is opened, before any save; the test keeps it
    // to find the row later.
    codigo = campo("CODIGO_EQUIPAMENTO").asString();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! O campo Objeto Custo deve ser preenchido!"));
    clica(e.btnFoto, [&] { e.btnFoto->Click(); });  // refused by the first check: no file is asked for
    // The refused save leaves the row as a new one, neither written nor lost.
    EXPECT_EQ(form->MainTable->state(), DataSetState::Insert);
    EXPECT_EQ(e.focusWidget(), e.edtObjetoCusto);
    // Pairs of column and value with what the list's checks demand. Denomination 2 is used because
    // it imposes no wheel or body type.
    const QVariantList valores[] = {
        {QStringLiteral("CODIGO_OBJETO_CUSTO"), 1}, {QStringLiteral("CODIGO_GRUPO"), 1}, {QStringLiteral("CODIGO_DENOMINACAO"), 2},
        {QStringLiteral("CODIGO_MARCA"), 1},        {QStringLiteral("CODIGO_MODELO"), 1}, {QStringLiteral("CODIGO_TIPO"), 1},
        {QStringLiteral("CODIGO_COR"), 1},          {QStringLiteral("CODIGO_PROPRIETARIO"), 1},
        {QStringLiteral("CODIGO_MATERIAL"), 1},     {QStringLiteral("CAPACIDADE_M3"), 40},
        {QStringLiteral("NUMERO_PLACA"), QStringLiteral("NVO1A11")}};
    // The byte array from toLatin1() lives until the end of the whole statement, so the pointer is
    // still valid while campo() uses it.
    for (const auto& v : valores) campo(v[0].toString().toLatin1().constData()).setValue(v[1]);
    script.expectFile(QStringList{jpg});
    clica(e.btnFoto, [&] { e.btnFoto->Click(); });
    // From Insert to Edit: the vehicle was written to make room for its photo, and the editor goes
    // on with it as an existing row.
    EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
    EXPECT_EQ(e.Q_Foto->recordCount(), 1);
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // edita dropped the open edit at the end, yet the vehicle counts: its save before the photo was
  // final.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO")), antes + 1);
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_PLACA FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ") + codigo),
            QStringLiteral("NVO1A11"));
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE CODIGO_EQUIPAMENTO = ") + codigo),
            QStringLiteral("novo.jpg"));
}

// Links three vehicles one by one and checks what the lookup offers each time; then the limit,
// then a removal. All of it goes to the database at once, independently of the vehicle's own
// pending change.
TEST_F(Editor, CompositionLinksAtOnceOffersOnlyFreeVehiclesAndHoldsThree) {
  ScriptedMessages script;
  const QString mais3 = QStringLiteral("Não é possível vincular mais de 3 Composições!");
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    for (int alvo : {103, 104, 105}) {
      script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        auto& p = *F_PesquisaGlobal5.get();
        QStringList oferecidos;
        // Walks through all the rows the lookup offers; the first column is the vehicle's code.
        for (p.Query.first(); !p.Query.eof(); p.Query.next()) oferecidos << p.Query.field(0).asString();
        // Not 101 itself, not 106/107 (a composition), not 201 (a fixed asset), not those already linked.
        QStringList esperado = {QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("104"), QStringLiteral("105"),
                                QStringLiteral("108")};
        // Takes out the vehicles linked in earlier rounds. For 105 that removes 103 and 104 and
        // leaves 102, 105 and 108.
        for (int j = 103; j < alvo; ++j) esperado.removeAll(QString::number(j));
        EXPECT_EQ(oferecidos, esperado);
        // Vehicle 103 has plate RTM4E56, 104 has RTM4E57 and 105 has RTM4E58, so code minus 47
        // gives the last two digits: 103 - 47 = 56.
        p.Word_Search->setText(QStringLiteral("RTM4E%1").arg(alvo - 47));
        p.B_Localiza->Click();
      });
      clica(e.btnIncluiEquipamento, [&] { e.btnIncluiEquipamento->Click(); });
    }
    EXPECT_EQ(e.qryEquipamento->recordCount(), 3);
    // One warning for each of the two buttons. Neither a lookup nor a second editor is queued, so
    // the limit has to be checked before anything opens.
    script.expectMessage(TMsgDlgType::mtWarning, mais3).expectMessage(TMsgDlgType::mtWarning, mais3);
    clica(e.btnIncluiEquipamento, [&] { e.btnIncluiEquipamento->Click(); });
    clica(e.btnAdicionarVeiculos, [&] { e.btnAdicionarVeiculos->Click(); });
    // Removing asks first.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    // Removal acts on the current link, so the middle one of the three is selected first; 103 and
    // 105 must survive.
    ASSERT_TRUE(e.qryEquipamento->locate(QStringLiteral("CODIGO_EQUIPAMENTO_VINCULADO"), 104));
    clica(e.btnExcluiEquipamento, [&] { e.btnExcluiEquipamento->Click(); });
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // The links were written at once and stay after the vehicle's change was dropped.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(CODIGO_EQUIPAMENTO_VINCULADO, ',') WITHIN GROUP (ORDER BY CODIGO_EQUIPAMENTO_VINCULADO)"
                                     " FROM ZORDA_FRO.EQUIPAMENTO_VINCULADO WHERE CODIGO_EQUIPAMENTO = 101")),
            QStringLiteral("103,105"));
}

// The second editor shares the list's table with the first, so opening it moves the table to
// another row while the first vehicle has a change pending. Whether the second save works or
// fails, the first editor must find its own vehicle again, in edit.
TEST_F(Editor, CreateAndLinkThenEditTheLinkedVehicleBackOnTheFirst) {
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    e.edtAnoModelo->setText(QStringLiteral("2022/2023"));  // a pending change of the first vehicle
    script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
      auto& s = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
      EXPECT_NE(&s, &e);
      // The second editor is limited: it cannot start another new vehicle, handle photos or open a
      // third editor, so the nesting ends at two.
      EXPECT_FALSE(s.B_Novo->isEnabled());
      EXPECT_FALSE(s.TabFoto->TabVisible());
      EXPECT_FALSE(s.btnAdicionarVeiculos->isEnabled());
      EXPECT_FALSE(s.btnAlteraVeiculo->isEnabled());
      const QVariantList valores[] = {
          {QStringLiteral("CODIGO_OBJETO_CUSTO"), 1}, {QStringLiteral("CODIGO_GRUPO"), 1}, {QStringLiteral("CODIGO_DENOMINACAO"), 2},
          {QStringLiteral("CODIGO_MARCA"), 1},        {QStringLiteral("CODIGO_MODELO"), 1}, {QStringLiteral("CODIGO_TIPO"), 1},
          {QStringLiteral("CODIGO_COR"), 1},          {QStringLiteral("CODIGO_PROPRIETARIO"), 1},
          {QStringLiteral("CODIGO_MATERIAL"), 1},     {QStringLiteral("CAPACIDADE_M3"), 40},
          {QStringLiteral("NUMERO_PLACA"), QStringLiteral("SRB7K77")}};
      // Written to the list's table, which now stands on the new vehicle's row.
      for (const auto& v : valores) form->MainTable->fieldByName(v[0].toString()).setValue(v[1]);
      clica(s.B_Grava, [&] { s.B_Grava->Click(); });  // the first vehicle's photo counts
    });
    clica(e.btnAdicionarVeiculos, [&] { e.btnAdicionarVeiculos->Click(); });
    // The table was on the new vehicle a moment ago; the first editor has to bring it back before
    // it goes on.
    EXPECT_EQ(campo("CODIGO_EQUIPAMENTO").asString(), QStringLiteral("101"));
    EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
    // The next line reads the link's record, so the test stops if there is none.
    ASSERT_EQ(e.qryEquipamento->recordCount(), 1);
    const QString novo = e.qryEquipamento->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO_VINCULADO")).asString();
    EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_PLACA FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ") + novo),
              QStringLiteral("SRB7K77"));
    // The first vehicle's pending change went with the second save.
    EXPECT_EQ(committed(QStringLiteral("SELECT ANO_MODELO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")),
              QStringLiteral("2022/2023"));

    // Editing the linked vehicle, whose save fails (a plate in use): back on 101, in edit.
    script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
      auto& s = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
      EXPECT_EQ(campo("CODIGO_EQUIPAMENTO").asString(), novo);
      // RTM4E56 belongs to vehicle 103, so the check for a plate in use must refuse it.
      s.edtPlaca->setText(QStringLiteral("RTM4E56"));
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Placa já Cadastrada no Sistema!"));
      clica(s.B_Grava, [&] { s.B_Grava->Click(); });
      form->MainTable->cancel();  // the user gives up the linked vehicle's change
      form->MainTable->cancelUpdates();
      // The change has been cancelled just before, so leaving asks nothing.
      s.B_Sair->Click();
    });
    clica(e.btnAlteraVeiculo, [&] { e.btnAlteraVeiculo->Click(); });
    EXPECT_EQ(campo("CODIGO_EQUIPAMENTO").asString(), QStringLiteral("101"));
    EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
    // A failed change of the linked vehicle does not undo the link made earlier.
    EXPECT_EQ(e.qryEquipamento->recordCount(), 1);
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // Only vehicle 103 has the plate: the refused one was not written.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO WHERE NUMERO_PLACA = 'RTM4E56'")), QStringLiteral("1"));
}

// Here the checks pass and the database itself refuses the row. The link may be made only after
// the vehicle has really been written; otherwise 101 would be linked to a vehicle that its user
// gave up.
TEST_F(Editor, ANewVehicleWhoseWriteFailsAndIsDroppedGetsNoLink) {
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
      auto& s = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
      const QVariantList valores[] = {
          {QStringLiteral("CODIGO_OBJETO_CUSTO"), 1}, {QStringLiteral("CODIGO_GRUPO"), 1}, {QStringLiteral("CODIGO_DENOMINACAO"), 2},
          {QStringLiteral("CODIGO_MARCA"), 1},        {QStringLiteral("CODIGO_MODELO"), 1}, {QStringLiteral("CODIGO_TIPO"), 1},
          {QStringLiteral("CODIGO_COR"), 1},          {QStringLiteral("CODIGO_PROPRIETARIO"), 1},
          {QStringLiteral("CODIGO_MATERIAL"), 1},     {QStringLiteral("CAPACIDADE_M3"), 40},
          {QStringLiteral("NUMERO_PLACA"), QStringLiteral("SRB7K78")}};
      for (const auto& v : valores) form->MainTable->fieldByName(v[0].toString()).setValue(v[1]);
      // Someone else takes the new vehicle's code meanwhile: the row passes its checks but cannot be written.
      veiculo(int(campo("CODIGO_EQUIPAMENTO").asFloat()), QStringLiteral("OUT0A01"));
      // Committed, because in Oracle another session inserting the same key waits while this row
      // is uncommitted; once committed, the clash is reported at once.
      if (dm->Database1.inTransaction())
        dm->Database1.commit();
      // The database's own text is shown and the editor stays open, which is why the callback
      // still has to cancel and leave.
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-00001: unique constraint (ZORDA_FRO.PK_EQUIPAMENTO) violated"));
      clica(s.B_Grava, [&] { s.B_Grava->Click(); });
      form->MainTable->cancel();  // the user gives the new vehicle up
      form->MainTable->cancelUpdates();
      s.B_Sair->Click();
    });
    clica(e.btnAdicionarVeiculos, [&] { e.btnAdicionarVeiculos->Click(); });
    EXPECT_EQ(campo("CODIGO_EQUIPAMENTO").asString(), QStringLiteral("101"));
    EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
    // The other vehicle with that code does exist, and still it must not appear as linked.
    EXPECT_EQ(e.qryEquipamento->recordCount(), 0);
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // Asked of the database as well, since links are written at once and the grid alone could hide
  // one.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO_VINCULADO WHERE CODIGO_EQUIPAMENTO = 101")),
            QStringLiteral("0"));
}

// A link needs the first vehicle's row to exist, so a new vehicle is saved before the second
// editor opens. That save is final: giving up the second vehicle does not take the first one back.
TEST_F(Editor, ANewVehicleIsSavedBeforeANewLinkedOneAndStaysWhenThatIsDropped) {
  ScriptedMessages script;
  QString codigo;
  edita(0, [&](TF_VeiculoTransportadoraDetalhe& e) {
    codigo = campo("CODIGO_EQUIPAMENTO").asString();
    const QVariantList valores[] = {
        {QStringLiteral("CODIGO_OBJETO_CUSTO"), 1}, {QStringLiteral("CODIGO_GRUPO"), 1}, {QStringLiteral("CODIGO_DENOMINACAO"), 2},
        {QStringLiteral("CODIGO_MARCA"), 1},        {QStringLiteral("CODIGO_MODELO"), 1}, {QStringLiteral("CODIGO_TIPO"), 1},
        {QStringLiteral("CODIGO_COR"), 1},          {QStringLiteral("CODIGO_PROPRIETARIO"), 1},
        {QStringLiteral("CODIGO_MATERIAL"), 1},     {QStringLiteral("CAPACIDADE_M3"), 40},
        {QStringLiteral("NUMERO_PLACA"), QStringLiteral("NVO2B22")}};
    // All required fields are filled first, because the save behind the composition button runs
    // the same checks as any other.
    for (const auto& v : valores) form->MainTable->fieldByName(v[0].toString()).setValue(v[1]);
    // The user opens the second editor and leaves it without saving.
    script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
      static_cast<TF_VeiculoTransportadoraDetalhe&>(f).B_Sair->Click();
    });
    // The answer No concerns the second, new vehicle only.
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.btnAdicionarVeiculos, [&] { e.btnAdicionarVeiculos->Click(); });
    EXPECT_EQ(campo("CODIGO_EQUIPAMENTO").asString(), codigo);
    EXPECT_EQ(campo("NUMERO_PLACA").asString(), QStringLiteral("NVO2B22"));
    // Opened as a new row and now in Edit: the sign that the first vehicle was written on the way.
    EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
    EXPECT_EQ(e.qryEquipamento->recordCount(), 0);
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // Still there although edita cancelled the editor's open change at the end.
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_PLACA FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ") + codigo),
            QStringLiteral("NVO2B22"));
}

// The counterpart of the case where the second editor saves and the first vehicle's change is
// written with it: here the second is left without saving, and the first one's change must be
// neither written nor lost.
TEST_F(Editor, LeavingTheSecondEditorKeepsTheFirstVehiclesPendingChange) {
  // Gives 101 a linked vehicle, since btnAlteraVeiculo needs one to open.
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO_VINCULADO (ID_EQUIPAMENTO_VINCULADO, CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_VINCULADO) VALUES (91, 101, 102)");
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    // Both ways into the second editor, creating and editing, have to protect the pending change
    // alike.
    for (TButton* b : {e.btnAdicionarVeiculos, e.btnAlteraVeiculo}) {
      e.edtAnoModelo->setText(QStringLiteral("2024/2025"));  // typed, not saved yet
      script.expectModal(QStringLiteral("TF_VeiculoTransportadoraDetalhe"), [&](TForm& f) {
        auto& s = static_cast<TF_VeiculoTransportadoraDetalhe&>(f);
        // Gives the second vehicle a change of its own, so that leaving has something to ask
        // about.
        s.edtSerie->setText(QStringLiteral("X1"));
        s.B_Sair->Click();
      });
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      clica(b, [&] { b->Click(); });
      EXPECT_EQ(campo("CODIGO_EQUIPAMENTO").asString(), QStringLiteral("101"));
      EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
      // The field and the edit are both checked, since restoring the value in the table would not
      // by itself prove that the user sees it. The button's name tells which round failed.
      EXPECT_EQ(campo("ANO_MODELO").asString(), QStringLiteral("2024/2025")) << b->objectName().toStdString();
      EXPECT_EQ(e.edtAnoModelo->Text(), QStringLiteral("2024/2025"));
    }
    // The first editor's own save writes it.
    clica(e.B_Grava, [&] { e.B_Grava->Click(); });
  }, script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT ANO_MODELO FROM ZORDA_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = 101")),
            QStringLiteral("2024/2025"));
  // The No dropped the serial number in both rounds, and the first editor's later save did not
  // carry it along.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO WHERE NUMERO_SERIE = 'X1'")), QStringLiteral("0"));
}

TEST_F(Editor, ALinkedVehicleOutsideTheFilteredListIsRefused) {
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO_VINCULADO (ID_EQUIPAMENTO_VINCULADO, CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_VINCULADO) VALUES (91, 101, 102)");
  // Filtering by vehicle 101 leaves 102 out of the list's table. The second editor needs the
  // linked vehicle as a row of that table, so it cannot open.
  form->edtPlaca->setValue(101);
  form->B_Localiza->Click();
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("O veículo vinculado 102 não está entre os veículos da lista. Limpe os filtros (Veículo e"
                                        " Proprietário), clique em Localiza e tente novamente."));
    // Only the warning is queued: no second editor may open, and the table must not leave 101.
    clica(e.btnAlteraVeiculo, [&] { e.btnAlteraVeiculo->Click(); });
    EXPECT_EQ(campo("CODIGO_EQUIPAMENTO").asString(), QStringLiteral("101"));
    EXPECT_EQ(form->MainTable->state(), DataSetState::Edit);
  }, script);
  EXPECT_EQ(script.verify(), QString());
}

// Each refusal has to empty the driver's code, name and entity together, so that no half-filled
// driver can be saved, and give the focus back to the field.
TEST_F(Editor, DriverExitRefusalsClearTheThreeColumns) {
  const QString naoCadastrado = QStringLiteral(
      "Motorista não Cadastrado no Sistema, ou não configurado como Terceiro, Verifique o Cadastro de Entidade!");
  // Vehicle, typed driver, kind of message and text. Driver 501 is valid in itself and is refused
  // only because of vehicle 108; the inactive 502 is the one reported as an error instead of a
  // warning.
  const struct {
    int veiculo;
    const char* codigo;
    TMsgDlgType tipo;
    QString mensagem;
  } cases[] = {
      {101, "999", TMsgDlgType::mtWarning, naoCadastrado},
      {101, "503", TMsgDlgType::mtWarning, naoCadastrado},  // an employee who is no third party
      {108, "501", TMsgDlgType::mtWarning,
       QStringLiteral("Não é Permitido informar um Motorista para um Veículo do tipo \"Não Aplicável\"!")},
      {101, "502", TMsgDlgType::mtError,
       QStringLiteral("Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
  };
  for (const auto& c : cases) {
    // A new script and a new editor for each case, so one failed case does not upset the next.
    ScriptedMessages script;
    edita(c.veiculo, [&](TF_VeiculoTransportadoraDetalhe& e) {
      e.pgcVeiculos->setActivePage(e.tbsEquipamento);
      // Fills the three columns with the valid driver 501 first, so that their being cleared can
      // be seen. Vehicle 108 accepts no driver, so it has nothing to fill.
      if (c.veiculo == 101) {
        e.edtMotorista->setText(QStringLiteral("501"));
        e.edtMotoristaExit(e.edtMotorista);
        EXPECT_EQ(campo("NOME_MOTORISTA").asString(), QStringLiteral("Adão Ribeiro"));
        EXPECT_EQ(campo("ID_ENTIDADE_MOTORISTA").asString(), QStringLiteral("9501"));
      }
      script.expectMessage(c.tipo, c.mensagem);
      e.edtMotorista->setText(QLatin1String(c.codigo));
      // Takes the focus away, so that its return to the driver's field is the handler's doing.
      e.btnPesquisaMotorista->setFocus();
      clica(e.edtMotorista, [&] { e.edtMotoristaExit(e.edtMotorista); });
      for (const char* col : {"NOME_MOTORISTA", "ID_ENTIDADE_MOTORISTA", "CODIGO_FUNCIONARIO"})
        EXPECT_TRUE(campo(col).isNull()) << c.codigo << " " << col;
      EXPECT_EQ(e.focusWidget(), e.edtMotorista) << c.codigo;
    }, script);
    EXPECT_EQ(script.verify(), QString()) << c.codigo;
  }
}

// Steps through the conditions in the order the buttons check them: the right to register third
// parties, then, for changing, a driver on the vehicle.
TEST_F(Editor, DriverButtonsNeedTheThirdPartyRightAndADriver) {
  const QString semPermissao = QStringLiteral("Usuário sem Permissão para o Cadastro de Entidades!");
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    e.pgcVeiculos->setActivePage(e.tbsEquipamento);
    // No right row, then a right of 0.
    script.expectMessage(TMsgDlgType::mtWarning, semPermissao).expectMessage(TMsgDlgType::mtWarning, semPermissao);
    // The vehicle has no driver either, but the message is about the right: that check comes
    // first.
    clica(e.btnModificaMotorista, [&] { e.btnModificaMotorista->Click(); });
    // The rights change while the editor is open and count for the next click, so the buttons must
    // read them each time.
    exec("INSERT INTO ZORDA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE, PERMISSAO_CADASTRO) VALUES (1, 310, 0)");
    // A row that exists with 0 refuses just as having no row does.
    clica(e.btnAdicionarMotorista, [&] { e.btnAdicionarMotorista->Click(); });
    exec("UPDATE ZORDA_VEN.ITEM_SETUP_ENTIDADE SET PERMISSAO_CADASTRO = 1");
    // Alterar without a driver; Adicionar reaches the registry's master on a new entity.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É Necessário Informar um Motorista!"));
    clica(e.btnModificaMotorista, [&] { e.btnModificaMotorista->Click(); });
    script.expectModal(QStringLiteral("TF_Entidade2_Detalhe"), [&](TForm& f) {
      // Insert shows that the registry opened on a new entity, not on an existing one.
      EXPECT_EQ(static_cast<TF_Entidade2_Detalhe&>(f).qryEntidade.state(), zorda::data::DataSetState::Insert);
      // No drops the new entity; the reminder about its type then still has to be answered.
      script.expectMessage(QStringLiteral("Deseja gravar os dados?"), zorda::ui::IDNO);
    script.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("É necessario relacionar o novo registro a um Tipo de Entidade!"));
    });
    clica(e.btnAdicionarMotorista, [&] { e.btnAdicionarMotorista->Click(); });
  }, script);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Editor, BonusCategoryLookupAndExit) {
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    e.pgcVeiculos->setActivePage(e.tbsEquipamento);
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& p = *F_PesquisaGlobal5.get();
      ASSERT_EQ(p.Query.recordCount(), 1);
      // The third column is formatted text in the Brazilian manner: the stored 1500 appears as
      // 1.500,00.
      EXPECT_EQ(p.Query.field(2).asString(), QStringLiteral("1.500,00"));
      p.Word_Search->setText(QStringLiteral("ouro"));
      p.B_Localiza->Click();
    });
    // The choice fills the code and the description, as with the other code fields.
    QTest::keyClick(e.edtCategoriaMetaBonus, Qt::Key_F3);
    EXPECT_EQ(campo("ID_CATEGORIA_META").asString(), QStringLiteral("4"));
    EXPECT_EQ(campo("DESCRICAO_CATEGORIA_META").asString(), QStringLiteral("Categoria Ouro"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Categoria Meta Bônus não localizado. Por favor verifique!"));
    e.edtCategoriaMetaBonus->setText(QStringLiteral("77"));
    // An unknown category is handled like the other codes: a warning, the description emptied and
    // the focus back on the field.
    clica(e.edtCategoriaMetaBonus, [&] { e.edtCategoriaMetaBonusExit(e.edtCategoriaMetaBonus); });
    EXPECT_TRUE(campo("DESCRICAO_CATEGORIA_META").isNull());
    EXPECT_EQ(e.focusWidget(), e.edtCategoriaMetaBonus);
  }, script);
  EXPECT_EQ(script.verify(), QString());
}

// The content decides whether a file is accepted, not its name; what is accepted is stored as
// JPEG. The second half shows what happens when a stored photo is opened: the name in the table is
// reduced to a plain file name before anything is written to disk.
TEST_F(Editor, PhotosBitmapAsJpegRefusedFilesAndASafeView) {
  QTemporaryDir pasta;
  // The file is closed as the lambda returns, so its bytes are on disk before the editor reads it;
  // the result is the full path.
  const auto grava = [&](const QString& nome, const QByteArray& dados) {
    QFile f(pasta.filePath(nome));
    f.open(QIODevice::WriteOnly);
    f.write(dados);
    return f.fileName();
  };
  const QString bmp = grava(QStringLiteral("carreta lateral.bmp"), imagem("BMP"));
  // A shell script under a .jpg name: the extension alone must not get it in.
  const QString falso = grava(QStringLiteral("script.jpg"), QByteArray("#!/bin/sh\necho oi\n"));
  const QString texto = grava(QStringLiteral("leia.txt"), QByteArray("texto"));
  // A bitmap 2 pixels wide and 13,697,026 high: it decodes, but no JPEG can hold it.
  QByteArray alto = imagem("BMP");
  // Overwrites the width and height in the BMP header, four bytes each with the low byte first.
  // The length 8 is given because the literal contains zero bytes, at which it would otherwise
  // end. A JPEG side can be 65535 at most, so this height cannot be encoded.
  alto.replace(18, 8, QByteArray("\x02\x00\x00\x00\x02\x00\xd1\x00", 8));
  const QString altoDemais = grava(QStringLiteral("alto.bmp"), alto);
  // Records the requests to open files, so that the test can examine them; it has to exist before
  // the double click below.
  zorda::printing::RecordingLauncher launcher;
  ScriptedMessages script;
  edita(103, [&](TF_VeiculoTransportadoraDetalhe& e) {
    e.pgcVeiculos->setActivePage(e.TabFoto);
    script.expectFile(QStringList{bmp});
    clica(e.btnFoto, [&] { e.btnFoto->Click(); });
    ASSERT_EQ(e.Q_Foto->recordCount(), 1);
    // The photos are image panels: the picture above its file name.
    ASSERT_EQ(e.ctrlFotos->count(), 1);
    EXPECT_EQ(e.ctrlFotos->descricao(0)->text(), QStringLiteral("carreta lateral.bmp"));
    EXPECT_FALSE(e.ctrlFotos->imagem(0)->pixmap().isNull());
    // Three different faults, not an image, plain text and an image too tall for JPEG, end in the
    // same message and add no photo.
    for (const QString& ruim : {falso, texto, altoDemais}) {
      script.expectFile(QStringList{ruim}).expectMessage(TMsgDlgType::mtError, QStringLiteral("Erro ao Carregar Arquivo!"));
      clica(e.btnFoto, [&] { e.btnFoto->Click(); });
    }
    // An empty file name is told apart from an unreadable file and has its own message.
    script.expectFile(QStringList{QString()}).expectMessage(TMsgDlgType::mtError, QStringLiteral(" Arquivo inválido! "));
    clica(e.btnFoto, [&] { e.btnFoto->Click(); });
    // Only the bitmap was added; none of the refused files left a record behind.
    EXPECT_EQ(e.Q_Foto->recordCount(), 1);
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // The original file name is kept, although the content was converted.
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE CODIGO_EQUIPAMENTO = 103")),
            QStringLiteral("carreta lateral.bmp"));
  {
    zorda::data::Query q(&dm->Database1);
    q.sql().setText(QStringLiteral("SELECT FOTO FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE CODIGO_EQUIPAMENTO = 103"));
    q.open();
    EXPECT_TRUE(q.field(0).asBytes().startsWith(QByteArray("\xFF\xD8\xFF"))) << "stored as JPEG";
  }

  // A stored name with folders and "..": only its name part is written, never executable.
  exec("UPDATE ZORDA_FRO.EQUIPAMENTO_FOTO SET DESCRICAO = '../x.jpg' WHERE CODIGO_EQUIPAMENTO = 101");
  // Declared outside the callback because the path is checked after the editor has closed.
  QString aberto;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    e.pgcVeiculos->setActivePage(e.TabFoto);
    ASSERT_EQ(e.ctrlFotos->count(), 1);
    // A double click on the picture writes it to a file and asks the system to open it.
    QTest::mouseDClick(e.ctrlFotos->imagem(0), Qt::LeftButton);
    aberto = e.ArquivoFotoAberto;
    // Deleting a photo asks nothing and is written at once; its panel goes.
    e.btnExcluirFoto->Click();
    // The panels have to follow the records, without the tab being opened again.
    EXPECT_EQ(e.ctrlFotos->count(), 0);
  }, script);
  EXPECT_EQ(script.verify(), QString());
  // The "../" is gone and the file lies directly in the private temporary folder, so a stored name
  // cannot choose another place.
  EXPECT_EQ(aberto, zorda::framework::PastaTemporariaPrivada() + QStringLiteral("x.jpg"));
  // The entry is read right after this, so the test stops unless there was exactly one request.
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("open"));
  EXPECT_EQ(launcher.requests[0].fileName, aberto);
  // None of the three execute bits may be set, whatever the stored name or content was.
  EXPECT_FALSE(QFileInfo(aberto).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
  // The deletion is final although edita dropped the vehicle's own change afterwards.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE CODIGO_EQUIPAMENTO = 101")), 0);
}

TEST_F(Editor, StoredFileNamesKeepOnlyASafeNamePart) {
  // The stored name and the name written to disk. Both kinds of slash end a folder part, the
  // characters < > : ? and control characters are dropped, and a name with nothing left before its
  // extension becomes "arquivo": "../.jpg" loses its folder, then has only the extension, and ends
  // as "arquivo.jpg".
  const struct {
    const char* guardado;
    const char* escrito;
  } cases[] = {{"../x.jpg", "x.jpg"},           {"C:\\fotos\\..\\placa.jpeg", "placa.jpeg"}, {"..", "arquivo"},
               {"/etc/passwd", "passwd"},       {"a<b>:c?.bmp", "abc.bmp"},                   {"../.jpg", "arquivo.jpg"},
               {"foto\x01\x1f.jpg", "foto.jpg"}, {"", "arquivo"}};
  for (const auto& c : cases)
    EXPECT_EQ(zorda::framework::NomeArquivoGuardado(QString::fromUtf8(c.guardado)), QString::fromUtf8(c.escrito)) << c.guardado;
}

// The user enters dates, the rows hold date and time. For 1 to 5 March the period has to run from
// 01/03 00:00 up to, but not including, 06/03 00:00.
TEST_F(Editor, HistoryPeriodIncludesTheWholeLastDay) {
  // One minute before midnight on the last day: lost if the end date were compared as 05/03 00:00.
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO_HISTORICO (ID_EQUIPAMENTO_HISTORICO, CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_CONJUNTO, DATA,"
       " USUARIO, ID_ENTIDADE_MOTORISTA, OPERACAO) VALUES (1, 101, 103, TO_DATE('05/03/2026 23:59', 'DD/MM/YYYY HH24:MI'), 'ZORDA', 9501, 'I')");
  // The first moment after the period, so it must be left out.
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO_HISTORICO (ID_EQUIPAMENTO_HISTORICO, CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_CONJUNTO, DATA,"
       " USUARIO, OPERACAO) VALUES (2, 101, 103, TO_DATE('06/03/2026 00:00', 'DD/MM/YYYY HH24:MI'), 'ZORDA', 'E')");
  // Exactly at the start, so it must be included. It has no driver, which must not remove the row
  // from the history.
  exec("INSERT INTO ZORDA_FRO.EQUIPAMENTO_HISTORICO (ID_EQUIPAMENTO_HISTORICO, CODIGO_EQUIPAMENTO, DATA, USUARIO, OPERACAO)"
       " VALUES (3, 101, TO_DATE('01/03/2026 00:00', 'DD/MM/YYYY HH24:MI'), 'ZORDA', 'A')");
  exec("INSERT INTO ZORDA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE (ID_HISTORICO_BLOQUEIO_TRANSP, CODIGO_EQUIPAMENTO, SITUACAO, MOTIVO)"
       " VALUES (1, 101, 'B', 'Documento vencido')");
  exec("INSERT INTO ZORDA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE (ID_HISTORICO_BLOQUEIO_TRANSP, CODIGO_EQUIPAMENTO, SITUACAO, MOTIVO)"
       " VALUES (2, 101, 'D', 'Regularizado')");
  ScriptedMessages script;
  edita(101, [&](TF_VeiculoTransportadoraDetalhe& e) {
    // Of the two block records the newer one, 'D', gives the present situation.
    EXPECT_EQ(e.txtSituacaoAtual->Caption(), QStringLiteral("Desbloqueado"));
    ASSERT_EQ(e.Q_Historico->recordCount(), 2);
    // The current record is the newer one, so the history starts with the latest entry.
    EXPECT_EQ(e.Q_Historico->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), QStringLiteral("Desbloqueado"));
    e.pgcVeiculos->setActivePage(e.tbsEquipamento);
    e.edtPeriodoInicial->setDate(QDate(2026, 3, 1));
    e.edtPeriodoFinal->setDate(QDate(2026, 3, 5));
    // Setting the dates does not reload the history; the exit handler does, so it runs after both
    // are in place.
    e.edtPeriodoFinalExit(e.edtPeriodoFinal);
    QStringList linhas;
    auto* h = e.Q_HistoricoConjunto;
    for (h->first(); !h->eof(); h->next())
      linhas << h->fieldByName(QStringLiteral("ID_EQUIPAMENTO_HISTORICO")).asString() + u' ' +
                    h->fieldByName(QStringLiteral("OPERACAO")).asString() + u' ' + h->fieldByName(QStringLiteral("NOME_MOTORISTA")).asString();
    // Rows 1 and 3 with the newest first. The codes 'I' and 'A' appear as words, and the blank
    // after "Alterado" is the separator before an empty driver name.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("1 Inserido Adão Ribeiro"), QStringLiteral("3 Alterado ")}));
  }, script);
  EXPECT_EQ(script.verify(), QString());
}

// QApplication is created before the tests start, since their fixtures build widgets; the result
// of RUN_ALL_TESTS becomes the exit code, nonzero when a test fails.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
