// The sales parameter list: its query (columns, companies, looked-up and computed columns, the
// Multi CT-e account), the updates it generates, delete, "Altera" and the double click opening the
// editor, the DANFE text inside the save's transaction and the small checks of the save steps.

#include "platform/data/updategenerator.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVenda_sql.h"
#include "salesparams/tests/colunas_parametro.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;

namespace {

// Fixture for the list tests. It owns the one open form, and the tests insert their rows before
// calling abre(), because the query is filled at that moment and the checks then read what it
// loaded.
class Lista : public SalesParamsTest {
 protected:
  void TearDown() override {
    // The pointer is null when a test failed before abre() or freed the form itself. The form goes
    // first, while everything the base fixture set up still exists.
    if (form)
      form->Free();
    SalesParamsTest::TearDown();
  }
  TF_ParametrosVenda* abre() {
    // Both the member and the global point at this form, and the member is what TearDown frees. A
    // second abre() without freeing the first would overwrite the member and lose that form, so a
    // test that reopens the list must call Free() before.
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();  // the list is loaded when the form is shown
    return form;
  }
  zorda::data::Query& q() { return *form->MainTable; }
  // Moves the query to the company's row and leaves it there. A missing row gives a marker text,
  // so it can't pass for an empty column; a null column gives an empty text, so null and "" look
  // the same to the caller.
  QString campo(int empresa, const char* nome) {
    if (!q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa))
      return QStringLiteral("<sem linha>");
    const zorda::data::Field& f = q().fieldByName(QLatin1String(nome));
    return f.isNull() ? QString() : f.asString();
  }
  // Reads from the first row to the end, so the result keeps the query's own order. The cursor is
  // left past the last row; locate a company again before reading or editing a field.
  QStringList empresas() {
    QStringList out;
    for (q().first(); !q().eof(); q().next())
      out << q().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString();
    return out;
  }
  TF_ParametrosVenda* form = nullptr;
};

}  // namespace

TEST_F(Lista, TheQueryReadsExactlyTheParameterColumnsThenTheLookups) {
  empresa(1);
  abre();
  QStringList parametros, consulta;
  // A field whose name is not in kColunasConsulta counts as a parameter column. A lookup added to
  // the query but not to that list therefore lands in the first group and fails its comparison.
  // The order inside each group is kept, so a swapped column fails as well.
  for (const zorda::data::Field* f : q().fields())
    (sql::kColunasConsulta.contains(f->fieldName()) ? consulta : parametros) << f->fieldName();
  EXPECT_EQ(parametros, kColunasParametro);
  EXPECT_EQ(consulta, sql::kColunasConsulta);
  // The count is written out on purpose beside the comparison with the list: adding a lookup to
  // both the query and the constant still needs this number changed.
  EXPECT_EQ(consulta.size(), 193);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Parâmetros Módulo de Vendas"));
  EXPECT_TRUE(form->btnFiltro->isHidden());
  EXPECT_TRUE(form->btnImprime->isHidden());
  EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR_MINIMO_BOLETO")).displayFormat(), QStringLiteral("R$###,###,##0.00"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("PESO_MEDIO_GANCHO")).displayFormat(), QStringLiteral("###,###,##0.000"));
}

TEST_F(Lista, LookedUpAndComputedColumns) {
  // Warehouse 90 belongs to company 9, whose unit has the link DBL_NOVE; warehouse 10 belongs to
  // company 1, whose unit has a null link. Used as products 1 and 3 of the same row, they give one
  // link found and one reported as not registered.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (9, 'Matriz Nove')"));
  exec(QStringLiteral("INSERT INTO ZORDA.UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES (1, 9, 'DBL_NOVE')"));
  exec(QStringLiteral("INSERT INTO ZORDA.UNIDADE (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES (2, 1, NULL)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (90, 'Câmara Nove', 9)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (10, 'Câmara Um', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (1, 'Aviso')"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (5, 'Preço liberado', 1)"));
  // Times are stored as fractions of a day: 0.5208333333 x 24 = 12.5 hours, shown as 12:30, and
  // 0.25 x 24 = 6, shown as 06:00. Company 2 gets none of these values and so shows the null side
  // of the same columns.
  empresa(1, {QStringLiteral("ALMOXARIFADO_PRODUTO_1=90"), QStringLiteral("ALMOXARIFADO_PRODUTO_3=10"),
              QStringLiteral("CODIGO_EMPRESA_LOCAL=9"), QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT=0.5208333333"),
              QStringLiteral("HR_EXECUCAO_MAIOR_EXPOSICAO=0.25"), QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO=5")});
  empresa(2);
  abre();
  struct Case {
    int empresa;
    const char* coluna;
    const char* esperado;
  };
  const Case cases[] = {
      {1, "RAZAO_SOCIAL", "Empresa 1"},
      {1, "DESCRICAO_ALMOX_PRODUTO_01", "Câmara Nove"},
      {1, "CODIGO_ALMOX_PRODUTO_01", "90"},
      {1, "DESCRICAO_DBLINK01", "DBL_NOVE"},
      {1, "DESCRICAO_DBLINK03", "DBLink não cadastrado!"},  // the unit has no link
      {1, "DESCRICAO_DBLINK02", ""},                        // no warehouse
      {1, "EMPRESA_LOCAL", "Matriz Nove"},
      {1, "EMPRESA_LOCAL_RECEBER", "A Empresa Local será a mesma do título"},
      {2, "EMPRESA_LOCAL", "A Empresa Local será a mesma do título"},
      {1, "DESC_HORA_NOTIF_LEMBRETE_TIT", "12:30"},
      {1, "DESC_HR_EXECUCAO_MEC", "06:00"},
      {2, "DESC_HORA_NOTIF_LEMBRETE_TIT", ""},
      {1, "UTILIZA_NOTIFICACAO_LIB_PRECO", "1"},
      {2, "UTILIZA_NOTIFICACAO_LIB_PRECO", "0"},
      {1, "DESC_AUTO_TEXTO_LIB_PRECO", "Preço liberado"},
      {2, "UTILIZA_CONTROLE_CSN", "0"},       // NVL with 0
      {2, "TIPO_DIAS_MAXIMO_ENTREGA", "C"},   // NVL with a text
      {2, "TIPO_VALIDACAO_DATA_ENTREGA", "R"},
      {2, "DESC_ULTIMA_EXEC_INADIMPLE", ""},  // no job
  };
  for (const Case& c : cases)
    EXPECT_EQ(campo(c.empresa, c.coluna), QString::fromUtf8(c.esperado)) << c.empresa << " " << c.coluna;
}

TEST_F(Lista, OnlyPermittedCompaniesAndTheMultiCteAccountOfTheCompanyOrABranch) {
  // Companies 1 to 3 carry account 3101 and company 4 carries 0. The account is registered for
  // company 1 alone and company 3 is made its branch, so 1 and 3 find the description while 2 and
  // 4 don't.
  for (int c : {1, 2, 3, 4})
    empresa(c, {QStringLiteral("MULTICTE_CONTA_CONTABIL=%1").arg(c == 4 ? 0 : 3101)});
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (1, 'Fretes', 3101, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 3)"));
  abre();
  // Company 2's account is company 1's: the row stays listed (it can be changed and deleted), without
  // the account's description.
  EXPECT_EQ(empresas(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
  EXPECT_EQ(campo(1, "DESCR_CONTA_CONTABIL_MC"), QStringLiteral("Fretes"));
  EXPECT_EQ(campo(2, "DESCR_CONTA_CONTABIL_MC"), QString());
  EXPECT_EQ(campo(3, "DESCR_CONTA_CONTABIL_MC"), QStringLiteral("Fretes"));  // a branch of company 1
  EXPECT_EQ(campo(4, "DESCR_CONTA_CONTABIL_MC"), QString());
  // The form opened on the first connection is closed before the user changes. Setting the pointer
  // to null keeps TearDown from freeing it a second time should the test stop before the next
  // abre().
  form->Free();
  form = nullptr;

  // A user who may see only companies 2 and 4.
  exec(QStringLiteral("CREATE USER VENDEDOR IDENTIFIED BY senha9"));
  exec(QStringLiteral("INSERT INTO ZORDA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('VENDEDOR', 2)"));
  exec(QStringLiteral("INSERT INTO ZORDA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('VENDEDOR', 4)"));
  // The user and the two permission rows have to exist before this line, since they are written
  // over the first connection. The new one opens the same database as VENDEDOR, and of the four
  // rows just 2 and 4 remain.
  lib->Conecta(ParametrosConexao::ler(QStringLiteral("SERVER NAME=%1\r\nUSER NAME=VENDEDOR\r\nPASSWORD=senha9").arg(path)));
  abre();
  EXPECT_EQ(empresas(), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
}

TEST_F(Lista, GeneratedUpdatesNameOnlyChangedParameterColumns) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (1, 'Frio')"));
  empresa(1, {QStringLiteral("SEQUENCIAL_TRANSPORTADORA=1")});
  abre();
  q().edit();
  // Both names come from other tables. Changing them marks the row as modified but leaves no
  // parameter column to write, which the generator reports with an empty statement.
  q().fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")).setAsString(QStringLiteral("Outra"));
  q().fieldByName(QStringLiteral("RAZAO_SOCIAL")).setAsString(QStringLiteral("Outra empresa"));
  EXPECT_EQ(zorda::data::generateUpdate(q(), zorda::data::UpdateKind::Modify, q().updateTableName()).sql, QString());
  q().fieldByName(QStringLiteral("LIMITE_ATRASO_BLOQUEIO")).setAsInteger(15);
  const auto u = zorda::data::generateUpdate(q(), zorda::data::UpdateKind::Modify, q().updateTableName());
  EXPECT_TRUE(u.sql.contains(QStringLiteral("LIMITE_ATRASO_BLOQUEIO"))) << u.sql.toStdString();
  // The two looked-up names are still changed in this row, so a count above two would mean that
  // one of them got into the SET part.
  EXPECT_EQ(u.sql.count(QStringLiteral(" = :P")), 2) << u.sql.toStdString();  // the column and the key
  EXPECT_TRUE(u.sql.contains(QStringLiteral("CODIGO_EMPRESA"))) << u.sql.toStdString();
  // A column read through NVL stays updatable under its own name.
  q().fieldByName(QStringLiteral("SEPARACAO_PRODUTOS_POR_LOTE")).setAsInteger(1);
  const auto nvl = zorda::data::generateUpdate(q(), zorda::data::UpdateKind::Modify, q().updateTableName());
  EXPECT_TRUE(nvl.sql.contains(QStringLiteral("SEPARACAO_PRODUTOS_POR_LOTE = :P"))) << nvl.sql.toStdString();
  // The generated text is all this test needs; cancelling drops the edits without posting them.
  q().cancel();
}

TEST_F(Lista, DeleteAsksAndChangeOrDoubleClickOpenTheEditor) {
  empresaValida(1);
  empresaValida(2);
  abre();
  ScriptedMessages script;
  q().locate(QStringLiteral("CODIGO_EMPRESA"), 2);
  // The answer is queued before the click, since the question is raised while Click() is running.
  // With No, both rows must still be in the table.
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrNo);
  form->btnExclui->Click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS")), QStringLiteral("2"));
  script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
  form->btnExclui->Click();
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_VEN.PARAMETROS")), QStringLiteral("1"));
  // The list has dropped the row as well and holds no cached change, so the delete reached the
  // database at once and doesn't wait for a later apply.
  EXPECT_EQ(q().recordCount(), 1);
  EXPECT_FALSE(q().updatesPending());

  // Checks inside a callback that is not run would pass unnoticed; the counter proves that both
  // ways of opening the editor reached it.
  int aberturas = 0;
  auto abreEditor = [&](TForm& f) {
    ++aberturas;
    EXPECT_EQ(&f, F_ParametrosVendaDetalhe.get());
    // The editor works on the list's own query, which is already in Edit when the dialog appears.
    // Company 1 is current without a locate because company 2 was deleted above.
    EXPECT_EQ(q().state(), zorda::data::DataSetState::Edit);
    EXPECT_EQ(q().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 1);
    F_ParametrosVendaDetalhe->B_Sair->Click();
  };
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), abreEditor);
  form->btnAltera->Click();
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), abreEditor);
  form->cxGridParametrosDBTV->OnDblClick(form->cxGridParametrosDBTV);
  EXPECT_EQ(aberturas, 2);
  EXPECT_EQ(script.verify(), QString());
  // No question is scripted for leaving: with nothing changed, the exit button closes the editor
  // and the query goes back from Edit to Browse.
  EXPECT_EQ(q().state(), zorda::data::DataSetState::Browse);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS")), QStringLiteral("1"));
}

TEST_F(Lista, DanfeTextIsPartOfTheSaveAndAFailingApplyLeavesNothing) {
  empresaValida(1, {QStringLiteral("DADOS_ADICIONAIS_DANFE='Texto antigo'"), QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA=0.25")});
  abre();
  ScriptedMessages script;
  q().locate(QStringLiteral("CODIGO_EMPRESA"), 1);
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) {
    TF_ParametrosVendaDetalhe* editor = F_ParametrosVendaDetalhe;
    // The editor hands the save its memo's text; this one stands in for it.
    ASSERT_TRUE(bool(form->TextoDadosDanfe));
    // Replaced inside the callback, when the editor has already assigned its own function, as the
    // assertion above confirms.
    form->TextoDadosDanfe = [] { return QStringLiteral("Texto novo\r\nsegunda linha"); };
    q().fieldByName(QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO")).setAsInteger(10);  // NUMBER(1): the apply fails
    // Grava() is called directly so that the exception reaches the test. The old text read
    // afterwards shows that the new DANFE text was undone together with the refused row.
    EXPECT_ANY_THROW(editor->Grava());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("SELECT DADOS_ADICIONAIS_DANFE FROM ZORDA_VEN.PARAMETROS")), QStringLiteral("Texto antigo"));
    EXPECT_EQ(q().state(), zorda::data::DataSetState::Edit);  // back in edit for the user to correct
    // One digit fits the column, so the same edit can now be saved through the button, and the
    // replaced text goes with it.
    q().fieldByName(QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO")).setAsInteger(1);
    editor->B_Grava->Click();
  });
  form->btnAltera->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(db().inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT DADOS_ADICIONAIS_DANFE || '|' || PROCESSA_BLOQUEIO_AUTOMATICO FROM ZORDA_VEN.PARAMETROS")),
            QStringLiteral("Texto novo\r\nsegunda linha|1"));
}

TEST_F(Lista, AnAppendedRowGetsItsDefaultsAndNoCompany) {
  abre();
  q().append();
  struct Caso {
    const char* coluna;
    const char* esperado;  // "" for null
  };
  // The defaults are read before any post. Times again are fractions of a day, here as text with a
  // decimal comma: "0,25" is 06:00.
  const Caso casos[] = {
      {"CODIGO_EMPRESA", ""},  // the editor's selector fills it
      {"PESO_MINIMO_EXPEDICAO", "60"}, {"PESO_MAXIMO_EXPEDICAO", "40"}, {"HORA_NOTIFICACAO_LEMBRETE_TIT", "0,25"},
      {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", "0,25"}, {"RETENCAO_ICMS_FRETE_ALIQUOTA", ""}, {"EXIBIR_PEDIDO_NOTA_AVULSA", "0"},
      {"VISUALIZAR_TIPO_AGENTE", "0"}, {"PREFIXO_DOCUMENTO_FUNDEINFRA", ""},  // the editor's show writes this one
  };
  for (const Caso& c : casos) {
    const zorda::data::Field& f = q().fieldByName(QLatin1String(c.coluna));
    EXPECT_EQ(f.isNull() ? QString() : f.asString(), QString::fromUtf8(c.esperado)) << c.coluna;
  }
  q().cancel();
}

TEST_F(Lista, ChecksOfTheSaveSteps) {
  abre();
  ScriptedMessages script;
  // Null, empty and non-numeric input all count as zero instead of raising an error. In text the
  // point separates thousands and the comma decimals, so "1.234,5" gives 1234.5.
  const QVariant valores[] = {QVariant(), QString(), QStringLiteral("x")};
  for (const QVariant& v : valores)
    EXPECT_EQ(form->Fn_ValorNumerico(v), 0.0) << v.toString().toStdString();
  EXPECT_EQ(form->Fn_ValorNumerico(QStringLiteral("1.234,5")), 1234.5);
  // A number keeps its value: its text is written with the workstation's decimal comma.
  EXPECT_EQ(form->Fn_ValorNumerico(QVariant(2.5)), 2.5);
  EXPECT_EQ(form->Fn_ValorNumerico(QVariant(qlonglong(1234))), 1234.0);

  const QString inicio = QStringLiteral("<inicio_trecho_consumidor_final>");
  const QString fim = QStringLiteral("<final_trecho_consumidor_final>");
  struct Case {
    QString texto;
    bool valido;
  };
  // The rule these rows fix: a start mark needs an end mark after it. No marks at all, or an end
  // mark alone, is accepted.
  const Case cases[] = {
      {QStringLiteral("sem marcas"), true}, {inicio + QStringLiteral(" a ") + fim, true}, {QStringLiteral("x ") + fim, true},
      {fim + QStringLiteral(" a ") + inicio, false}, {inicio + QStringLiteral(" sem fim"), false},
  };
  const QString aviso = QStringLiteral("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\n"
                                       "A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
                                       "<final_trecho_consumidor_final> ");
  for (const Case& c : cases) {
    if (!c.valido)
      script.expectMessage(TMsgDlgType::mtWarning, aviso);
    EXPECT_EQ(form->Fn_ValidaTrechoConsumidorFinal(c.texto), c.valido) << c.texto.toStdString();
  }
  EXPECT_EQ(script.verify(), QString());

  // False without a configuration row and false for METODO_A. The three calls use the same open
  // form, so the setting is read again at each call and not remembered.
  EXPECT_FALSE(form->Fn_CalculoFaturamentoMetodoM());
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CALCULO_FATURAMENTO) VALUES ('METODO_A')"));
  EXPECT_FALSE(form->Fn_CalculoFaturamentoMetodoM());
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_M'"));
  EXPECT_TRUE(form->Fn_CalculoFaturamentoMetodoM());
}

int main(int argc, char** argv) {
  // Qt needs its application object before any widget is created, and the tests open forms, so it
  // is built first and outlives the run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
