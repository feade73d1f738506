// Billing a load: the checks of "&Faturar" and their messages, the billing transaction with its own
// commits, the renumbering of titles, the order export procedures and the audit note.
#include "billing/screen/U_Faturamento_Faturar.h"
#include "billingtest.h"
#include "billing/manualinvoice/U_Gera_Nota_Saida.h"
#include "edoc/U_eDoc.h"
#include "framework/PrintDispatch.h"
#include "framework/services/U_ExpedicaoLogin.h"
#include "framework/services/U_FaturamentoConsultaClienteSefaz.h"
#include "framework/services/Webhooks_API_Reclassificacao.h"
#include "framework/services/tests/reclassificacaocarga.h"
#include "framework/tests/outrasessao.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/registry.h"

#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>
#include <dlfcn.h>
#include <tuple>

using zorda::framework::PrintFamily;
using zorda::framework::printEntry;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

// Calls of the stored procedures of billing, as the stand-ins saw them: "NAME(arg, ...)".
QStringList g_chamadas;
// Orders the test export procedure saw, with the query's row.
QStringList g_exportados;

// Gives an argument the text under which a call is recorded. Null is handled first, before the
// type is looked at. A date is cut to its day, so a time of day cannot make two recordings differ,
// and other values use their debug text. A call with load 30 alone is thus recorded as
// FATURAMENTO(30).
QString argumento(const ora::Value& v) {
  if (v.isNull())
    return QStringLiteral("null");
  if (v.type() == ora::Value::Type::Date)
    return ora::toQDateTime(v.asDate()).toString(QStringLiteral("dd/MM/yyyy"));
  return v.debugText();
}

}  // namespace

// An export procedure of the order export family, found by name in the test program's exports.
extern "C" __attribute__((visibility("default"))) void ExportaPedidoTeste(zorda::data::Query* pedido) {
  // Joins three fields of the row it is handed, so an entry such as 2/D/1 tells which order was
  // exported, with which invoice situation and which log flag. One entry is added per call, which
  // also shows how often the procedure ran.
  g_exportados << pedido->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString() + u'/' +
                      pedido->fieldByName(QStringLiteral("SITUACAO_NOTA")).asString() + u'/' +
                      pedido->fieldByName(QStringLiteral("GERA_LOG")).asString();
}

// A print entry of another family with the same exported form: never called as an export procedure.
extern "C" __attribute__((visibility("default"))) void ImprimeDuplicataTeste(zorda::data::Query*) {
  // Writes to the same list as the export procedure, so a single wrong call breaks the comparison
  // of the exported orders.
  g_exportados << QStringLiteral("duplicata");
}

// Fixture for pressing the billing button. SetUp wraps the stored procedures so that their calls
// land in g_chamadas and can be made to fail through falha; the helpers create loads, tick them,
// press the button and read the result. Base members are made public again by the using lines
// because the lambdas of the check table receive the fixture from outside the class. A usual test
// seeds, calls grava if a rollback is expected, opens and ticks, scripts the boxes, presses, and
// then compares messages, calls and rows.
class FaturarTest : public BillingTest {
 public:
  using BillingTest::dia;
  using BillingTest::exec;
  using BillingTest::hoje;
  using BillingTest::pedido;
  using BillingTest::romaneio;

 protected:
  void SetUp() override {
    BillingTest::SetUp();
    // Both lists are globals and outlive a test, so entries of the previous one are dropped here.
    g_chamadas.clear();
    g_exportados.clear();
    // Every call of the billing packages is recorded, then runs the database's own stand-in.
    for (const auto& [nome, argumentos] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), 1},
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), 2},
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZUDOZIRA"), 2},
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO"), 1},
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO"), 1},
             {QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL"), 2},
             {QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"), 2}}) {
      // Routines are looked up by name and number of arguments. FATURAMENTO is listed with one and
      // with two, because both forms are called: loads of companies 1 and 2 pass a date, loads of
      // company 3 do not.
      const ora::Routine* r = ora::Registry::global().find(nome, argumentos);
      ASSERT_NE(r, nullptr) << nome.toStdString();
      // A copy is kept before the entry is replaced; TearDown registers these copies again.
      originais.push_back(*r);
      ora::Routine registrada = *r;
      // The body is captured by value because the entry that r points to is about to be replaced,
      // and calling through r later would reach the wrapper or a stale entry. Everything else of
      // the routine is kept from the copy.
      registrada.body = [nome, corpo = r->body, this](ora::CallContext& c) {
        QStringList args;
        for (const ora::Value& v : c.args) args << argumento(v);
        // The call is recorded before the failure check, so a call made to fail still appears in
        // the list. Taking the part after the last dot drops schema and package, which leaves
        // names such as FATURAR_MDFE_ROMANEIO.
        g_chamadas << nome.section(u'.', -1) + u'(' + args.join(QStringLiteral(", ")) + u')';
        // The map is consulted at the time of the call, so a test may add an entry after SetUp.
        // The key is the full name with schema and package, and both forms of FATURAMENTO fail
        // with one entry. Number 20099 is what later shows as ORA-20099 before the text.
        if (falha.contains(nome))
          throw ora::OraError(20099, falha.value(nome));
        corpo(c);
      };
      ora::Registry::global().add(registrada);
    }
    // With the audit switch at 1 no audit note is written; the tests that look for the note set it
    // to 0 themselves.
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, FORMA_FATURAMENTO) VALUES (1, 'R')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1"));
  }
  void TearDown() override {
    // The registry belongs to the whole process and the wrappers hold a pointer to this fixture,
    // so one left behind would run with a destroyed object in the next test. The exports and the
    // boleto generation are emptied for the same reason, as they may hold lambdas over test data.
    // All of it happens before the base class takes down what it built.
    for (const ora::Routine& r : originais) ora::Registry::global().add(r);
    zorda::framework::setLibraryExports(&app, {});
    setGeracaoBoletosFaturamento(&app, {});
    BillingTest::TearDown();
  }


 public:
  // A load apt to bill (plate, plate state and seal) with one approved order per given order number.
  void apto(int seq, int emp, const QList<int>& pedidos, const QStringList& colunas = {}) {
    // Extra columns are given as assignments and follow the three that make the load apt, so a
    // test can add a departure time or a weighing without repeating those. The orders use the
    // given numbers as keys and start approved, in situation A.
    romaneio(seq, emp, hoje, QStringList{"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"} + colunas);
    for (int p : pedidos) pedido(p, seq, QStringLiteral("A"));
  }
 protected:
  // Shows the screen with every situation and ticks the given loads.
  void abreEMarca(const QList<int>& loads, double empresaLista = 1) {
    abre();
    // The screen opens on company 1, so the combo is touched for another key alone. Setting the
    // key is followed by the combo's close-up handler, which makes the change arrive as a choice
    // of the user does. Key 0 stands for all companies.
    if (empresaLista != 1) {
      form->setCodigoEmpresaLista(empresaLista);
      form->combo_empresasCloseUp(form);
    }
    marca(loads);
  }
  // Lists every situation again and ticks the given loads.
  void marca(const QList<int>& loads) {
    situacoes(true, true, true, true);
    // Rows are found by the load's key, because their position depends on what is listed. The tick
    // is a toggle, so callers count on the fresh listing having no tick left: a row still ticked
    // would be unticked. A load that is not listed is passed over without an error, and the press
    // then meets a different message than the test scripted.
    auto* grid = form->cxGrid1DBTableView1;
    for (int load : loads)
      for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          grid->toggleCheck(row, 0);
  }
  // Presses "&Faturar" as the user does; errors reach the application's handler.
  void fatura() { form->b_faturar->click(); }
  // Situations are joined in order of the order's key, so two approved orders give A,A. A load
  // without orders gives an empty text, which also makes a setup lost in a rollback visible.
  QString situacaoPedidos(int load) {
    return scalar(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO"
                                 " WHERE SEQUENCIAL_ROMANEIO = %1").arg(load));
  }
  int notas(int load) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = %1").arg(load)).toInt();
  }
  // Saves the setup: billing commits and rolls back the shared connection's work.
  void grava() {
    // A test that expects a rollback has to call this after seeding. Without it the loads and
    // orders would still be part of the open transaction and would disappear together with the
    // billing.
    if (host.inTransaction())
      host.commit();
  }

  // The routines as they were registered before SetUp wrapped them.
  std::vector<ora::Routine> originais;
  QHash<QString, QString> falha;  // routine name -> error text it raises
};

// ---------------------------------------------------------------- the checks of the button

struct CasoVerificacao {
  const char* nome;
  // A plain function pointer, so the lambdas in the table can capture nothing and reach the
  // database through the fixture passed in.
  void (*prepara)(FaturarTest&);
  QList<int> marcados;
  // Key of the company chosen in the list: 0 for all of them, 1 to leave the screen as it opens.
  // It is independent of the company of the load, which is what some cases are about.
  double empresaLista;
  TMsgDlgType tipo;
  const char* texto;
  bool consultaClientes;  // the client registry check is shown
};

// gtest names a case by its name; without this it would dump the struct's bytes, padding included.
void PrintTo(const CasoVerificacao& c, std::ostream* os) { *os << c.nome; }

// Each row breaks one condition of the press and names the message it has to give. The load is
// made apt except in NotApt, so that an earlier check does not answer in place of the one meant.
// Texts are compared whole, line-break characters included.
const CasoVerificacao kVerificacoes[] = {
    {"NothingTicked", [](FaturarTest& t) { t.apto(1, 1, {1}); }, {}, 1, TMsgDlgType::mtWarning,
     "Não foi selecionado um romaneio para gerar as notas fiscais.", false},
    {"TwoTicked", [](FaturarTest& t) { t.apto(1, 1, {1}); t.apto(2, 1, {2}); }, {1, 2}, 1, TMsgDlgType::mtWarning,
     "É permitido selecionar apenas 1 romaneio para gerar as notas fiscais.", false},
    {"NotApt", [](FaturarTest& t) { t.romaneio(1, 1, t.hoje); t.pedido(1, 1, QStringLiteral("A")); }, {1}, 1,
     TMsgDlgType::mtWarning, "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".", false},
    {"DepartureTime",
     [](FaturarTest& t) {
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET HORA_SAIDA_FATURAMENTO = 1"));
       // A lone zero between blanks counts as no departure time, just as an empty field would.
       t.apto(1, 1, {1}, {"HORARIO_SAIDA=' 0 '"});
     },
     {1}, 1, TMsgDlgType::mtWarning, "O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".", false},
    {"RemittanceDepartureTime",
     [](FaturarTest& t) {
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET HORA_SAIDA_FATURAMENTO = 1"));
       // The load's own departure time is filled in so that the first check passes. The export
       // flag brings in the second one, which finds the remittance time blank.
       t.apto(1, 1, {1}, {"HORARIO_SAIDA='08:00'", "EXPORTACAO=1", "HORARIO_SAIDA_REMESSA=' '"});
     },
     {1}, 1, TMsgDlgType::mtWarning,
     "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de faturar\".", false},
    {"DayNotOpened",
     [](FaturarTest& t) {
       // The control is switched on and no day is stored, so the missing row is what gives "not
       // opened", as distinct from the closed day of the next case.
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
       t.apto(1, 1, {1});
     },
     {1}, 1, TMsgDlgType::mtWarning, "Operação não permitida! A Data de Faturamento escolhida não foi aberta!", false},
    {"DayClosed",
     [](FaturarTest& t) {
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
       t.dia(t.hoje, QStringLiteral("F"));
       t.apto(1, 1, {1});
     },
     {1}, 1, TMsgDlgType::mtWarning, "Operação não permitida! A Data de Faturamento escolhida está Fechada!", false},
    {"DayClosedForTheLoadsCompanyUnderAllCompanies",
     [](FaturarTest& t) {
       // Company 2 controls its billing days, the connection's company 1 does not; the key 0 has an open day.
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 2"));
       // Company 2, which owns the load, has the day closed, while key 0 has it open. A check that
       // took the key of the list would let the load pass; the closed message proves that the
       // load's company was used.
       t.dia(t.hoje, QStringLiteral("F"), 2);
       t.dia(t.hoje, QStringLiteral("A"), 0);
       t.apto(1, 2, {1});
     },
     {1}, 0, TMsgDlgType::mtWarning, "Operação não permitida! A Data de Faturamento escolhida está Fechada!", false},
    {"DayNotOpenedForACompanyChosenAfterTheScreenOpened",
     [](FaturarTest& t) {
       // The screen opens on company 1, which does not control its days; company 2, chosen in the combo, does.
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 2"));
       // The open day of company 1 is the bait: a check still tied to the company the screen
       // opened with would not refuse. Company 2 has no day row, hence "not opened".
       t.dia(t.hoje, QStringLiteral("A"), 1);
       t.apto(1, 2, {1});
     },
     {1}, 2, TMsgDlgType::mtWarning, "Operação não permitida! A Data de Faturamento escolhida não foi aberta!", false},
    {"BlockedClient",
     [](FaturarTest& t) {
       // This flag on the order category is what brings up the client registry window before the
       // message, so the row has consultaClientes set.
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
       t.exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE)"
                             " VALUES (1, SYSDATE, 'B', 1)"));
       t.apto(1, 1, {1});
     },
     {1}, 1, TMsgDlgType::mtError, "OPERAÇÃO NÃO PERMITIDA! O Romaneio (1) possui Cliente(s) Bloqueado(s). \r1", true},
    {"EveryOrderPending",
     [](FaturarTest& t) {
       t.apto(1, 1, {1});
       t.romaneio(2, 1, t.hoje, {"SEQUENCIAL_ROMANEIO_MESTRE=1"});
       t.pedido(2, 2, QStringLiteral("E"));
       // The update has no condition because apto created order 1 as approved. Afterwards the
       // orders of the master and of its child load are all pending, which is needed for the
       // refusal: the message asks for at least one approved order.
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'E'"));
     },
     {1}, 1, TMsgDlgType::mtWarning,
     "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é necessário que haja pelo menos um"
     " pedido Aprovado.", false},
};

class VerificacaoTest : public FaturarTest, public ::testing::WithParamInterface<CasoVerificacao> {};

// Runs one row of the table. The window of the registry check is scripted ahead of the message
// because it comes first. An empty call list and an empty invoice table show that the refusal came
// before any billing procedure ran, and not through a rollback afterwards.
TEST_P(VerificacaoTest, RefusesWithItsMessageAndBillsNothing) {
  const CasoVerificacao& c = GetParam();
  c.prepara(*this);
  ScriptedMessages script;
  if (c.consultaClientes)
    script.expectModal(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [](TForm& f) {
      // The scripted modal hands over the form without activating it, so the activation handler,
      // where the check runs, is called by hand before the window is closed.
      f.OnActivate(&f);
      static_cast<zorda::framework::TF_Single_Form5&>(f).B_Sair->Click();
    });
  script.expectMessage(c.tipo, QString::fromUtf8(c.texto));
  abreEMarca(c.marcados, c.empresaLista);
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_chamadas, QStringList());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("0"));
}

// The name of the row becomes the suffix of the test's name. GoogleTest wants these suffixes
// unique and made of letters, digits or underscores, so keep nome to that form.
INSTANTIATE_TEST_SUITE_P(Faturar, VerificacaoTest, ::testing::ValuesIn(kVerificacoes),
                         [](const ::testing::TestParamInfo<CasoVerificacao>& i) { return std::string(i.param.nome); });

// The message service of the tests, but each box takes the focus from the screen while it is up, as a
// window manager does (the screen gets it back only after the box has gone).
class CaixaTomaFoco : public ScriptedMessages {
 public:
  // Focus is cleared before the scripted answer is given, so code that reacts to losing focus runs
  // while the box is up. With no focused widget there is nothing to clear and the box is answered
  // as usual.
  int message(const MessageRequest& request) override {
    if (QWidget* f = QApplication::focusWidget())
      f->clearFocus();
    return ScriptedMessages::message(request);
  }
};

// Ctrl+F in the load list with two loads ticked warns once, as the button does.
TEST_F(FaturarTest, CtrlFWithTwoLoadsTickedWarnsOnce) {
  apto(1, 1, {1});
  apto(2, 1, {2});
  abreEMarca({1, 2});
  form->activateWindow();
  // Focus and key events depend on the window being active, so the test waits for that and stops
  // here if it does not happen. The focus check that follows makes sure the keystroke starts in
  // the grid.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  form->cxGrid1DBTableView1->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), form->cxGrid1DBTableView1);
  CaixaTomaFoco script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));
  QTest::keyClick(form->cxGrid1DBTableView1, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(script.verify(), QString());
  // The script expects one message; counting the boxes shown proves that the shortcut was not
  // handled a second time after the focus was lost.
  EXPECT_EQ(script.messages.size(), 1);
  EXPECT_EQ(g_chamadas, QStringList());
}

TEST_F(FaturarTest, WeighingExactlyAtTheLimitsIsStoredAsZeroWithoutDialog) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESO_MAXIMO_BALANCAO = 50, PESO_MINIMO_BALANCAO = 30"));
  // Net weight of the weighing against the gross weight expedited (1000): +50 and -30 are inside.
  const std::pair<int, double> pesagens[] = {{7, 1050.0}, {8, 970.0}};
  for (const auto& [id, liquido] : pesagens) {
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, TARA, PESO_BRUTO, PESO_LIQUIDO)"
                        " VALUES (:i, 1, 'ABC1D23', 9000, :b, :l)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("b"), 9000 + liquido}, {QStringLiteral("l"), liquido}});
    // The stale 123 is there so that the 0 found later can come only from the press.
    apto(id, 1, {id}, {QStringLiteral("ID_PESAGEM=%1").arg(id), "DIFERENCA_PESO=123"});
  }
  // Run after the loads are created and without a condition, so the items of both orders get the
  // gross weight of 1000 that the weighings are compared with.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 10, QUANTIDADE_PESO = 1000,"
                      " QUANTIDADE_PESO_BRUTO = 1000"));
  abre();
  for (const auto& [id, liquido] : pesagens) {
    SCOPED_TRACE(liquido);
    marca({id});
    ScriptedMessages script;
    // The question is answered with No, yet the difference is stored as 0: the weight check writes
    // its result before the confirmation and does not depend on the billing going ahead.
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrNo);
    fatura();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT DIFERENCA_PESO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1").arg(id)),
              QStringLiteral("0"));
  }
  EXPECT_EQ(g_chamadas, QStringList());
}

// ---------------------------------------------------------------- the billing call

TEST_F(FaturarTest, FrigAndSoapBillMasterAndChildrenWithTheDateOthersOnceWithout) {
  // Masters 10, 20, 30 of companies 1 (FRIG), 2 (SOAP) and 3 (AGRI), each with two child loads.
  for (int empresa = 1; empresa <= 3; ++empresa) {
    // Keys follow the company: master 10 has children 11 and 12, master 20 has 21 and 22, master
    // 30 has 31 and 32. The children get no plate or seal, so aptness is asked of the ticked
    // master alone.
    const int mestre = empresa * 10;
    apto(mestre, empresa, {mestre});
    for (int filho : {mestre + 1, mestre + 2}) {
      romaneio(filho, empresa, hoje, {QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE=%1").arg(mestre)});
      pedido(filho, filho, QStringLiteral("A"));
    }
  }
  // Loads of companies 1 and 2 are billed one by one, master first and each with the date. Company
  // 3 gets a single call with the master's key and no date.
  const std::pair<int, QStringList> casos[] = {
      {10, {"FATURAMENTO(10, 04/03/2024)", "FATURAMENTO(11, 04/03/2024)", "FATURAMENTO(12, 04/03/2024)"}},
      {20, {"FATURAMENTO(20, 04/03/2024)", "FATURAMENTO(21, 04/03/2024)", "FATURAMENTO(22, 04/03/2024)"}},
      {30, {"FATURAMENTO(30)"}}};
  abre();
  // Under key 0 the loads of the three companies are listed together, so one screen serves all
  // cases and the form of the call has to follow the load's company.
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  for (const auto& [mestre, esperado] : casos) {
    SCOPED_TRACE(mestre);
    // Calls pile up over the loop; clearing lets each case compare its own.
    g_chamadas.clear();
    marca({mestre});
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    fatura();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(g_chamadas, esperado);
    EXPECT_EQ(situacaoPedidos(mestre), QStringLiteral("F"));
  }
  // Billing committed: nothing is pending on the connection, and it outlives the screen.
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(situacaoPedidos(31), QStringLiteral("A")) << "another line bills the master alone";
  EXPECT_EQ(situacaoPedidos(21), QStringLiteral("F"));
  form->Free();
  // The form has been freed, so the pointer is cleared before anything can use it again. The query
  // that follows no longer has the screen to lean on.
  form = nullptr;
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 21")), QStringLiteral("F"));
}

// With the billing-day control the dashboard counts the invoices just billed at once, as "Atualizar"
// shows them, without a filter being ticked.
TEST_F(FaturarTest, TheDaysCountsShowTheBilledLoadAtOnce) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
  // With the control on, the day has to be stored as open, or the press would be refused before
  // billing.
  dia(hoje, QStringLiteral("A"));
  apto(1, 1, {1});
  abreEMarca({1});
  // Reads the captions at the moment of the call, in a fixed order, so the lists taken before the
  // press, after it and after the refresh can be compared as a whole.
  const auto contadores = [this] {
    QStringList out;
    for (TLabel* l : {form->DBTXT_Faturadas, form->DBTXT_Autorizadas, form->DBTXT_Digitacao, form->DBTXT_Processamento,
                      form->DBTXT_Contingencia, form->DBTXT_Anteriores, form->DBTXT_Denegadas, form->DBTXT_Canceladas})
      out << l->Caption();
    return out;
  };
  // The load is not billed yet, so all eight counts start at 0 and the later 1 comes from this
  // press.
  EXPECT_EQ(contadores(), QStringList(8, QStringLiteral("0")));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  pressiona(form->b_faturar);
  EXPECT_EQ(script.verify(), QString());
  const QStringList depois = contadores();
  EXPECT_EQ(form->DBTXT_Digitacao->Caption(), QStringLiteral("1"));
  pressiona(form->btnAtualizar);
  // Refreshing by hand changes none of the eight counts, which means the press had already brought
  // them up to date.
  EXPECT_EQ(contadores(), depois);
}

TEST_F(FaturarTest, AFailingPackageRollsTheWholeBillingBack) {
  apto(1, 1, {1, 2});
  grava();
  // The failure is raised in the wrapper before the database's body runs. The number in the text
  // is part of the message and selects no order: the single call for load 1 fails, and both of its
  // orders stay approved.
  falha.insert(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), QStringLiteral("Sem estoque para o pedido 2"));
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-20099: Sem estoque para o pedido 2"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  // The failed press has to end its transaction itself; one left open on the shared connection
  // would carry over into whatever the user does next.
  EXPECT_FALSE(dm->Database1.inTransaction());
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("A,A"));
  EXPECT_EQ(notas(1), 0);
  EXPECT_FALSE(form->LblMensagem->isVisible());
  // Listing again reads the stored state, in which load 1 is still there in situation A and can be
  // billed again.
  form->b_executaClick(form);
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:A")});
}

// ---------------------------------------------------------------- boletos and the half-billed load

class BoletoTest : public FaturarTest {
 protected:
  // Adds what an order paid by boleto needs: company 3, an account, a collection kind tied to that
  // account, and the approval of that pair. Load 1 with order 77 exists once this is done, so the
  // tests built on this fixture tick load 1 without creating it and need other keys for further
  // loads.
  void SetUp() override {
    FaturarTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET INCLUIR_LINHA_DIGITAVEL_DANFE = 1"));
    // The number matters beyond the company: a test that wants the company's own carrier stores a
    // carrier with this same number.
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 3"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO) VALUES (1, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO,"
                        " CODIGO_EMPRESA, TIPO_REMESSA) VALUES (5, 1, '123', '4', 3, 'CR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO,"
                        " SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 'Boleto', 'CO', 1, 5)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_ESPECIE (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (5, 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO)"
                        " VALUES (2, 5, 1)"));
    // An AGRI load with one order of 77 paid by boleto.
    apto(1, 3, {77});
    // At this point 77 is the only order the fixture has made, so the update can do without a
    // condition. Orders added later by a test do not get the collection kind or company 3 from
    // here.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2, CODIGO_EMPRESA = 3"));
    // Ten units at 10 each give the order a value of 100.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 10, QUANTIDADE = 10"));
  }
  // The generation numbers the boletos: every title of the invoices handed over gets its line.
  void instalaGeracao() {
    // Each run adds an entry made of company, line-only flag and number of rows under key 9. An
    // entry of 3/1/1 reads: company 3, line only, one invoice handed over. The invoices arrive
    // through that table and not as an argument, so the update finds their titles by joining from
    // it. TearDown drops the function, which holds a pointer to this fixture.
    setGeracaoBoletosFaturamento(&app, [this](double empresa, bool somenteLinha) {
      geracoes << QStringLiteral("%1/%2/%3").arg(empresa).arg(somenteLinha).arg(
                      scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 9")));
      exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = '0001.2345'"
                          " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER"
                          " FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE RT.SEQUENCIAL_NOTA_SAIDA IN"
                          " (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = 9))"));
    });
  }
  // Titles are listed in text order, not by key, so expected lists have to be written that way.
  QString titulos() {
    return scalar(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                 " FROM ZORDA_FIN.TITULO_RECEBER"));
  }
  QStringList geracoes;
};

TEST_F(BoletoTest, AnAccountThatPrintsItsBoletosNeedsNoGeneration) {
  // The account's remittance type is the one thing changed from the setup. No generation is
  // installed here, and the call list shows that the digitable line was not updated either.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM'"));
  abreEMarca({1}, 3);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_chamadas, (QStringList{QStringLiteral("FATURAMENTO(1)")}));
}

TEST_F(BoletoTest, AFailureAfterTheDigitableLineCommitKeepsTheInvoicesAndUndoesWhatFollowed) {
  instalaGeracao();
  // The company's own carrier asks for the automatic manifest, which fails.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, GERA_MDFE_AUTOMATICO)"
                      " VALUES (1, 'Frota própria', '11.222.333/0001-81', 1)"));
  // The manifest is the last of the three procedures called, so its failure comes after the commit
  // made with the digitable line. It is asked for because the carrier has the company's number and
  // the automatic flag set.
  falha.insert(QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"), QStringLiteral("Motorista sem CNH"));
  grava();
  abreEMarca({1}, 3);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-20099: Motorista sem CNH"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  // The list is in order of the calls: billing, then the digitable line once the boletos are
  // numbered, then the manifest, recorded although it fails.
  EXPECT_EQ(g_chamadas, (QStringList{QStringLiteral("FATURAMENTO(1)"), QStringLiteral("ATUALIZA_LINHA_DIGITAVEL(1, 3)"),
                                     QStringLiteral("FATURAR_MDFE_ROMANEIO(1, 1)")}));
  EXPECT_EQ(geracoes, QStringList{QStringLiteral("3/1/1")});
  EXPECT_FALSE(dm->Database1.inTransaction());
  // Committed with the digitable line: the invoice, its title and the line in the NF-e.
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("F"));
  EXPECT_EQ(notas(1), 1);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LINHA_DIGITAVEL FROM ZORDA_NFE.NOTA_FISCAL")), QStringLiteral("0001.2345"));
  // Undone: the renumbering of the title that followed.
  EXPECT_EQ(titulos(), QStringLiteral("77-1"));
  // Both keys of the helper table are empty again after the failure. Rows left there would be read
  // as input by the next run that uses the same keys.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (7, 9)")), QStringLiteral("0"));
  form->b_executaClick(form);
  // The list shows the load as billed, in step with the invoices that were kept, although the
  // press ended with an error.
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:F")});
}

TEST_F(BoletoTest, TitlesTakeTheInvoiceNumber) {
  instalaGeracao();
  // An invoice billed before on another order of the load, with its advance ICMS-ST title and a
  // second instalment; an invoice whose NF-e text file exists keeps its titles.
  pedido(78, 1, QStringLiteral("F"));
  pedido(79, 1, QStringLiteral("F"));
  nota(900, 78, 1, QStringLiteral("G"), QStringLiteral("A"), 1, 3);
  nota(901, 79, 1, QStringLiteral("G"), QStringLiteral("A"), 1, 3);
  // Making the number equal to the key gives the two earlier invoices known numbers, 900 and 901,
  // to look for in the titles.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA >= 900"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ARQUIVO_TEXTO_NFE (ID_ARQUIVO_TEXTO_NFE, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 901)"));
  // The first title has an ICMS-ST value equal to its whole value, 50 of 50, which marks it as the
  // advance title. The second has none and is a plain instalment. The third belongs to invoice
  // 901, the one with the text file.
  const struct {
    int titulo, pedido, nota;
    const char* numero;
    double valor, icmsst;
  } existentes[] = {{1, 78, 900, "78-1", 50, 50}, {2, 78, 900, "78-2", 80, 0}, {3, 79, 901, "79-1", 80, 0}};
  for (const auto& t : existentes) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, VALOR,"
                        " VALOR_ICMSST_ANTECIPADO, ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (:t, 3, :n, :v, :i, 2, 5)"),
         {{QStringLiteral("t"), t.titulo}, {QStringLiteral("n"), QString::fromLatin1(t.numero)}, {QStringLiteral("v"), t.valor},
          {QStringLiteral("i"), t.icmsst}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:t, :p, :n)"),
         {{QStringLiteral("t"), t.titulo}, {QStringLiteral("p"), t.pedido}, {QStringLiteral("n"), t.nota}});
  }
  abreEMarca({1}, 3);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  const QString nova = scalar(QStringLiteral("SELECT NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 77"));
  // An empty number would make the expected list start with a bare -1 and blur the comparison, so
  // the test stops here.
  ASSERT_FALSE(nova.isEmpty());
  // The part before the dash is replaced and the instalment after it stays: 77-1 takes the new
  // number, 78-2 becomes 900-2, and 78-1 becomes 900-1 with the advance prefix. Title 79-1 is left
  // as it was. The prefixed title comes last because letters sort after digits.
  EXPECT_EQ(titulos(), QStringList({nova + QStringLiteral("-1"), QStringLiteral("79-1"), QStringLiteral("900-2"),
                                    QStringLiteral("ICMS Antecipado / 900-1")})
                           .join(u','));
}

// ---------------------------------------------------------------- the load's own company's parameters

// A press reads the parameters of the load's company, whatever the list shows: "<Todas>" (key 0, no
// PARAMETROS row) gives the same outcome as the load's company. The connection's company 1 keeps every
// switch off.
TEST_F(BoletoTest, APressUnderAllCompaniesReadsTheLoadsOwnCompanysParameters) {
  // The setup had switched the digitable line on for every company. From here it stays on for
  // company 3 alone, so the connection's company has no switch of its own that could explain a
  // result.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET INCLUIR_LINHA_DIGITAVEL_DANFE = NULL WHERE CODIGO_EMPRESA <> 3"));
  struct Mensagem {
    TMsgDlgType tipo;
    QString texto;
    int resposta;
  };
  // Reaching this question means that the checks were passed; the answer No then ends the press
  // without billing.
  const Mensagem confirma{TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrNo};
  struct Caso {
    const char* nome;
    int load, empresa;
    QString parametros;  // SET clause for the load's company, undone after the case
    // Has to reset the same columns that parametros sets, or a switch would still be on when the
    // next case runs.
    QString desliga;
    QStringList colunas;
    std::vector<Mensagem> mensagens;
    QString diferencaPeso;  // the load's DIFERENCA_PESO afterwards (empty: not checked)
  };
  const Caso casos[] = {
      {"departure time", 2, 2, QStringLiteral("HORA_SAIDA_FATURAMENTO = 1"), QStringLiteral("HORA_SAIDA_FATURAMENTO = NULL"),
       {"HORARIO_SAIDA=' 0 '"},
       {{TMsgDlgType::mtWarning,
         QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."), mrOk}},
       {}},
      {"freight closing", 3, 2, QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO = 1"),
       QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO = NULL"),
       {"FRETE='E'", "VALOR_FRETE=0", "CODIGO_MODALIDADE_FRETE=0"},
       {{TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! Valor do Frete não informado no Romaneio."), mrOk}},
       {}},
      {"automatic split", 4, 2, QStringLiteral("DISTRIBUICAO_ZUDOZIRA = 'A'"), QStringLiteral("DISTRIBUICAO_ZUDOZIRA = NULL"),
       {"DISTRIBUIR='C'"},
       {{TMsgDlgType::mtCustom, QStringLiteral("É necessário fazer a distribuição! "), mrOk}},
       {}},
      // +50 on the weighing is inside the company's limits: stored as no difference, no verification.
      {"weight limits", 5, 2, QStringLiteral("PESO_MAXIMO_BALANCAO = 50, PESO_MINIMO_BALANCAO = 30"),
       QStringLiteral("PESO_MAXIMO_BALANCAO = NULL, PESO_MINIMO_BALANCAO = NULL"),
       {"ID_PESAGEM=5", "DIFERENCA_PESO=123"},
       {confirma},
       QStringLiteral("0")},
  };
  // The tare of 9000 and the gross 10050 leave 1050 net, which is 50 above the 1000 expedited and
  // equal to the limit set in the last case.
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, TARA, PESO_BRUTO, PESO_LIQUIDO)"
                      " VALUES (5, 2, 'ABC1D23', 9000, 10050, 1050)"));
  for (const Caso& c : casos) {
    if (c.load != 1)
      apto(c.load, c.empresa, {c.load}, c.colunas);
  }
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 10, QUANTIDADE_PESO = 1000,"
                      " QUANTIDADE_PESO_BRUTO = 1000 WHERE SEQUENCIAL_PEDIDO = 5"));
  abre();
  for (const Caso& c : casos) {
    // The switch is set after the screen has opened, so a press that relied on parameters
    // remembered from the opening would miss it.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(c.parametros).arg(c.empresa));
    // The same press is made twice, first with the load's company chosen and then with key 0. The
    // expectations do not depend on which, and that is the point of the test.
    for (const double lista : {double(c.empresa), 0.0}) {
      SCOPED_TRACE(std::string(c.nome) + (lista == 0 ? " under <Todas>" : " under its company"));
      // The first pass stores 0, so the marker is put back before each pass; otherwise the second
      // would find the 0 left by the first.
      if (c.diferencaPeso.size())
        exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET DIFERENCA_PESO = 123 WHERE SEQUENCIAL_ROMANEIO = %1").arg(c.load));
      form->setCodigoEmpresaLista(lista);
      form->combo_empresasCloseUp(form);
      marca({c.load});
      ScriptedMessages script;
      for (const Mensagem& m : c.mensagens)
        script.expectMessage(m.tipo, m.texto, m.resposta);
      fatura();
      EXPECT_EQ(script.verify(), QString());
      if (c.diferencaPeso.size()) {
        EXPECT_EQ(scalar(QStringLiteral("SELECT DIFERENCA_PESO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = %1")
                             .arg(c.load)),
                  c.diferencaPeso);
      }
    }
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = %2").arg(c.desliga).arg(c.empresa));
  }
  // The cases end in a warning or in the answer No, so no billing procedure is reached in any of
  // them.
  EXPECT_EQ(g_chamadas, QStringList());
}

// Boleto generation writes into the e-document manager's log: it finds an invisible manager that is
// gone afterwards, also when the generation fails.
class BoletoGerenciadorTest : public BoletoTest {
 protected:
  // Hides the inherited press and runs a whole one around a generation that looks for the manager
  // while it is called. The parameter also hides the map of failing routines, so inside this
  // method falha is the flag.
  void fatura(bool falha) {
    // The starting values are the wrong ones on purpose: if the generation did not run, both
    // checks on them would fail.
    bool existe = false, visivel = true;
    setGeracaoBoletosFaturamento(&app, [&](double, bool) {
      existe = zorda::edoc::F_eDoc.get() != nullptr;
      visivel = existe && zorda::edoc::F_eDoc->isVisible();
      if (falha)
        throw Error(QStringLiteral("Boleto recusado pelo banco"));
    });
    abreEMarca({1}, 3);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    if (falha)
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Boleto recusado pelo banco"));
    else
      script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    // The qualified name is needed to reach the plain press of the base class.
    BoletoTest::fatura();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(existe);
    EXPECT_FALSE(visivel);
    // Checked after either outcome: the manager made for the generation is gone, whether it
    // returned or threw.
    EXPECT_EQ(zorda::edoc::F_eDoc.get(), nullptr);
  }
};

TEST_F(BoletoGerenciadorTest, WhileBoletosAreGenerated) { fatura(false); }
TEST_F(BoletoGerenciadorTest, AlsoWhenTheGenerationFails) { fatura(true); }

// ---------------------------------------------------------------- butcher split

// "Sim" to the manual split shows the manual outgoing invoice on the load inside the billing
// transaction; leaving it without an invoice undoes the load's billing and ends the press there.
TEST_F(FaturarTest, ManualButcherSplitOpensTheManualInvoiceNoGoesOn) {
  // DISTRIBUIR='C' is what makes the press ask about the split. With the automatic setting of the
  // parameter absent, the question goes to the user.
  apto(1, 1, {1}, {"DISTRIBUIR='C'"});
  apto(2, 1, {2}, {"DISTRIBUIR='C'"});
  grava();
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrYes);
  script.expectModal(QStringLiteral("TF_Gera_Nota_Saida"), [&](TForm& f) {
    // The cast to a reference throws if another window was opened, so the members used next belong
    // to the expected class.
    auto& tela = dynamic_cast<TF_Gera_Nota_Saida&>(f);
    EXPECT_EQ(tela.Caption(), u"Gera Nota Fiscal");
    EXPECT_EQ(tela.Edit_Romaneio->Text(), u"1");
    tela.B_Sair->Click();
  });
  // The question about leaving comes up while the handler above is running. It is queued here,
  // before the press, because the whole script has to be in place by then.
  script.expectMessage(QStringLiteral("Deseja Sair?"), IDYES);
  fatura();
  EXPECT_EQ(script.verify(), QString());
  // Billing runs first, the manual invoice screen adds its own tax call, and leaving without an
  // invoice undoes the load. No completion message is scripted, since the press ends there.
  EXPECT_EQ(g_chamadas, (QStringList{QStringLiteral("FATURAMENTO(1, 04/03/2024)"), QStringLiteral("TRIBUTACAO(0)"),
                                     QStringLiteral("DESFAZER_FATURAMENTO(1)")}));
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("A"));
  EXPECT_EQ(notas(1), 0);
  EXPECT_TRUE(form->distribuido);

  // The same script and screen go on with a second load. The answer No has to clear distribuido,
  // which the first press left set, and the press then runs to its completion message.
  marca({2});
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrNo);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(form->distribuido);
  EXPECT_EQ(situacaoPedidos(2), QStringLiteral("F"));
}

// The split is asked before the billing transaction starts and the manual invoice is shown after the
// billing so far is committed: while the user answers and while the user works in it, another
// workstation's write goes through at once.
TEST_F(FaturarTest, AnotherSessionWritesWhileTheUserAnswersTheSplitAndWorksOnTheManualInvoice) {
  apto(1, 1, {1}, {"DISTRIBUIR='C'"});
  grava();
  abreEMarca({1});
  // A second session on the same database. Its escreve gives back an error text, or an empty one
  // when the write went through.
  OutraSessao outra(path);
  QStringList escritas;
  ScriptComAcao script;
  // The write is made while the question is still unanswered, so a billing transaction already
  // holding the database would show up as an error text.
  script.duranteMensagem(QStringLiteral("Deseja distribuir?"), [&] { escritas << outra.escreve(QStringLiteral("pergunta")); });
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrYes);
  script.expectModal(QStringLiteral("TF_Gera_Nota_Saida"), [&](TForm& f) {
    escritas << outra.escreve(QStringLiteral("nota"));
    dynamic_cast<TF_Gera_Nota_Saida&>(f).B_Sair->Click();
  });
  script.expectMessage(QStringLiteral("Deseja Sair?"), IDYES);
  fatura();
  EXPECT_EQ(script.verify(), QString());
  // One entry for the write during the question and one for the write during the manual invoice. A
  // missing entry fails the comparison just as an error text does.
  EXPECT_EQ(escritas, (QStringList{QString(), QString()}));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(OBSERVACAO, ',') WITHIN GROUP (ORDER BY OBSERVACAO) FROM ZORDA.LOG_ZORDA"
                                     " WHERE USUARIO = 'OUTRA'")),
            QStringLiteral("nota,pergunta"));
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("A"));
  EXPECT_EQ(notas(1), 0);
}

// "Não" to the split keeps the run all-or-nothing: a failure after it (the automatic manifest) rolls
// the whole billing back.
TEST_F(FaturarTest, ANoToTheSplitThenAFailureRollsTheWholeBillingBack) {
  apto(1, 1, {1}, {"DISTRIBUIR='C'"});
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, GERA_MDFE_AUTOMATICO)"
                      " VALUES (1, 'Frota própria', '11.222.333/0001-81', 1)"));
  // Fails the last step, after FATURAMENTO has already done its work, so there is something to
  // roll back.
  falha.insert(QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"), QStringLiteral("Motorista sem CNH"));
  grava();
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrNo);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-20099: Motorista sem CNH"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(dm->Database1.inTransaction());
  EXPECT_FALSE(form->distribuido);
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("A"));
  // With the answer No nothing is committed on the way, so the failure takes the invoice with it.
  // The next test follows the path with Yes, where the invoice stays.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1")), QStringLiteral("0"));
}

// The split's first "&Gerar Nota" commits the billing so far: a failure after the split (the automatic
// manifest) rolls back only what followed, and the load stays half billed with the invoice cut by hand.
TEST_F(FaturarTest, AFailureAfterTheManualSplitLeavesTheLoadHalfBilled) {
  apto(1, 1, {1}, {"DISTRIBUIR='C'"});
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, GERA_MDFE_AUTOMATICO)"
                      " VALUES (1, 'Frota própria', '11.222.333/0001-81', 1)"));
  falha.insert(QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"), QStringLiteral("Motorista sem CNH"));
  // A weighed product the split can invoice.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET UF = 'MT'"));
  // State, product, tax group and group item have to fit together: the client's state leads to
  // region 1, the product to group 7, and the group item joins that group with order category 1
  // and destination 1.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MT', 'Mato Grosso', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                      " SEQUENCIAL_GRUPO_ICMS) VALUES (500, 500, 'Dianteiro', 'KG', 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                      " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_NATUREZA_OPERACAO) VALUES (1, 7, 1, 1, '000', 5101)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 500, CODIGO_PRODUTO = 500, QUANTIDADE_FATURAR = 1,"
                      " QUANTIDADE_EXPEDIDO = 1, VALOR_UNITARIO = 10"));
  // The batch of 25, not yet distributed, is where the weight of the manual invoice comes from.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO, DISTRIBUIDO)"
                      " VALUES (1, 1, 25, 0)"));
  grava();
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrYes);
  script.expectModal(QStringLiteral("TF_Gera_Nota_Saida"), [&](TForm& f) {
    auto& tela = dynamic_cast<TF_Gera_Nota_Saida&>(f);
    // The product window opens while the invoice window is still running, so its script is added
    // from inside the handler. The later boxes are queued there too, in the order in which they
    // appear: product, leaving, and the manifest's error.
    script.expectModal(QStringLiteral("TF_Gera_Nota_Saida_Produto"), [&](TForm& d) {
      auto& item = dynamic_cast<TF_Gera_Nota_Saida_Produto&>(d);
      item.DBEdit1->setText(QStringLiteral("500"));
      // Setting the text from code does not move the focus, so the exit handler that reacts to the
      // typed product is called by hand.
      item.DBEdit1Exit(item.DBEdit1);
      item.B_Grava->Click();
    });
    tela.b_executaClick(&tela);
    script.expectMessage(QStringLiteral("Deseja Sair?"), IDYES);
    tela.B_Sair->Click();
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-20099: Motorista sem CNH"));
  });
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(dm->Database1.inTransaction());
  // The order stays billed and its invoice stays stored, although the press ended with an error:
  // both were committed before the manifest was tried.
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("F"));
  EXPECT_EQ(notas(1), 1);
  // Reads quantity, weight and the batch's flag as 1:25:1. The join through the batch also proves
  // that it was tied to the item made by hand and marked as distributed.
  EXPECT_EQ(scalar(QStringLiteral("SELECT I.QUANTIDADE || ':' || I.PESO || ':' || L.DISTRIBUIDO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I,"
                                  " ZORDA_VEN.ITEM_PEDIDO_LOTE L WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO")),
            QStringLiteral("1:25:1"));
  // A search and not a comparison of the whole list, because the manual invoice screen adds calls
  // of its own between the billing and the manifest.
  EXPECT_TRUE(g_chamadas.contains(QStringLiteral("FATURAR_MDFE_ROMANEIO(1, 1)")));
}

TEST_F(FaturarTest, AutomaticButcherSplitRenumbersTheTitlesOfItsFirstInvoice) {
  // With the setting at 'A' the split is taken from the stored distribution and the user is not
  // asked, so no question is scripted.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DISTRIBUICAO_ZUDOZIRA = 'A'"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (2, 'Cliente do açougue')"));
  apto(1, 1, {5}, {"DISTRIBUIR='C'"});
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 10, QUANTIDADE = 10"));
  // Part of order 5 goes to client 2: 4 units at 10, weighing 40, out of the 10 units of the
  // order.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA (ID_DISTRIBUICAO_ZUDOZIRA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO)"
                      " VALUES (1, 2, 5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM (ID_DISTRIBUICAO_ZUDOZIRA_ITEM, ID_DISTRIBUICAO_ZUDOZIRA,"
                      " QUANTIDADE, VALOR_UNITARIO, PESO_ZUDOZIRA) VALUES (1, 1, 4, 10, 40)"));
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  // The billing call is followed by the one that makes the split's invoices, both with the same
  // load and date.
  EXPECT_EQ(g_chamadas, (QStringList{QStringLiteral("FATURAMENTO(1, 04/03/2024)"),
                                     QStringLiteral("GERA_NOTA_ZUDOZIRA(1, 04/03/2024)")}));
  EXPECT_TRUE(form->distribuido);
  // Every receivable title of the order carries the number of one invoice of the load.
  const QString primeira = scalar(QStringLiteral(
      "SELECT MIN(SUBSTR(NUMERO_TITULO, 1, INSTR(NUMERO_TITULO, '-') - 1)) FROM ZORDA_FIN.TITULO_RECEBER"));
  ASSERT_FALSE(primeira.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1 AND NOTA_SAIDA = %1")
                       .arg(primeira)),
            QStringLiteral("1"));
  // QString replaces the marker %1 and leaves the second percent sign, which SQL reads as
  // "anything after the dash". Zero rows outside that pattern means that all titles carry the same
  // number.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO NOT LIKE '%1-%'").arg(primeira)),
            QStringLiteral("0"));
}

// ---------------------------------------------------------------- export procedures and the audit note

TEST_F(FaturarTest, ExportProceduresByNameOfTheirFamilyOnly) {
  // A null name gives a handle to the running program itself, so the procedures exported further
  // up are found as those of a loaded library would be.
  void* programa = dlopen(nullptr, RTLD_NOW);
  zorda::framework::setLibraryExports(&app, {programa,
                                             {printEntry("ExportaPedidoTeste", PrintFamily::ExportacaoFaturamento, &ExportaPedidoTeste),
                                              printEntry("ImprimeDuplicataTeste", PrintFamily::Duplicata, &ImprimeDuplicataTeste)}});
  // Three commands for three outcomes: a name with blanks around it, which is still found; a name
  // that exists but belongs to another print family; and one that does not exist.
  const std::pair<int, const char*> arquivos[] = {{1, " ExportaPedidoTeste "}, {2, "ImprimeDuplicataTeste"}, {3, "Inexistente"}};
  for (const auto& [id, comando] : arquivos) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ARQUIVO_FATURAMENTO (ID_ARQUIVO_FATURAMENTO, COMANDO) VALUES (:i, :c)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("c"), QString::fromLatin1(comando)}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ARQUIVO_FATURAMENTO) VALUES (:c, 'Cliente', :i)"),
         {{QStringLiteral("c"), 10 + id}, {QStringLiteral("i"), id}});
  }
  // Load 1: an order still to bill and three billed ones, one per client; the export files waiting
  // to be sent go after the press, the sent one stays.
  apto(1, 1, {1});
  for (int p = 2; p <= 4; ++p) {
    // The keys chain up: order 2 gets client 11 with file 1, order 3 client 12 with file 2, order
    // 4 client 13 with file 3. Each order thus tries one of the commands.
    pedido(p, 1, QStringLiteral("F"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = :c WHERE SEQUENCIAL_PEDIDO = :p"),
         {{QStringLiteral("c"), 9 + p}, {QStringLiteral("p"), p}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENVIO_ARQUIVO_FATURAMENTO (ID_ENVIO_ARQUIVO_FATURAMENTO, SEQUENCIAL_PEDIDO,"
                        " SITUACAO_ENVIO) VALUES (:p, :p, :s)"),
         {{QStringLiteral("p"), p}, {QStringLiteral("s"), p == 2 ? 1 : 0}});
  }
  abreEMarca({1});
  ScriptedMessages script;
  // One error for each of orders 3 and 4. They come before the billing question, and the export
  // has taken place even though that question is answered with No.
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrNo);
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_exportados, QStringList{QStringLiteral("2/D/1")});
  // The row of order 2 had been marked as sent and stays; those of orders 3 and 4 were waiting and
  // are gone.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                                  " FROM ZORDA_VEN.ENVIO_ARQUIVO_FATURAMENTO")),
            QStringLiteral("2"));
  dlclose(programa);
}

TEST_F(FaturarTest, AuditNoteOnlyWhenTheAuditLogSwitchIsZero) {
  abre();
  // The value is put into the SQL as it stands, so NULL becomes a real null. The 0 comes last
  // because the notes are counted in total: two cases without a note, then one.
  const struct {
    const char* valor;
    int linhas;
  } casos[] = {{"1", 0}, {"NULL", 0}, {"0", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_LOG_AUDITORIA = %1").arg(QString::fromLatin1(c.valor)));
    // Called directly with a load number that need not exist. The result is false in the three
    // cases, so it does not tell whether a note was written; the count does.
    EXPECT_FALSE(form->GeraLogZorda(42));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA")).toInt(), c.linhas);
  }
  // The note leaves CAMPO null, which NVL shows as a dash.
  EXPECT_EQ(scalar(QStringLiteral("SELECT FORM || '|' || ACTION || '|' || OBSERVACAO || '|' || NVL(CAMPO, '-') FROM ZORDA.LOG_ZORDA")),
            QStringLiteral("F_Faturamento|Insert|SEQUENCIAL_ROMANEIO 42 - ICMS-ST Retido Anteriormente não foi gerado para"
                           " alguns itens porque não foi encontrado quantidade suficiente de alguns produtos nas Notas de"
                           " Entrada.|-"));
}

// ---------------------------------------------------------------- ICMS-ST retained earlier

TEST_F(FaturarTest, IcmsStSufficiencyUnderAllCompaniesLooksAtTheLoadsOwnCompany) {
  // Product 30 (material 300) carries ICMS-ST retained earlier for clients of region 1. Inbound
  // invoices with retained ICMS-ST hold 10 of it in company 1 and 100 in company 2, none in company 3.
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_LOG_AUDITORIA = 0"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 1)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET UF = 'SP'"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (300, 'Linguiça')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_GRUPO_ICMS,"
                      " CODIGO_MATERIAL) VALUES (30, 30, 'Linguiça', 5, 300)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                      " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, CALCULA_ICMSST_RETIDO_ANT) VALUES (1, 5, 1, 1, '060', 1)"));
  // Company 2 is the bait. Counting all companies would give 10 + 100 = 110, enough for load 2 of
  // company 3, whose own stock of such invoices is none.
  for (const auto& [nota, empresa, quantidade] : {std::tuple{1, 1, 10}, std::tuple{2, 2, 100}}) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) VALUES (:n, :e)"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("e"), empresa}});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " QUANTIDADE, VALOR_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO) VALUES (:n, :n, 300, :q, 1, 10)"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("q"), quantidade}});
  }
  // Load 1 of company 1 and load 2 of company 3 (AGRI), each shipping 10 of product 30.
  apto(1, 1, {1});
  apto(2, 3, {2});
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 30, QUANTIDADE = 10"));
  grava();
  const QString pergunta = QStringLiteral(
      "O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, porém não foi"
      " encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja continuar?");
  // The first 22 characters hold the column name, a blank, a one-digit load and the blank after
  // it, enough to tell which load the note is about. Without notes the text is empty.
  const auto logs = [this] {
    return scalar(QStringLiteral("SELECT LISTAGG(SUBSTR(OBSERVACAO, 1, 22), '|') WITHIN GROUP (ORDER BY OBSERVACAO)"
                                 " FROM ZORDA.LOG_ZORDA"));
  };
  abre();
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  // Load 2 appears twice. The answer No leaves it approved and writes no note, so it can be
  // pressed again; the answer Yes bills it and writes the note.
  const struct {
    int load;
    int resposta;  // to the question; mrNone: not asked
    QStringList chamadas;
    const char* situacao;
    const char* log;
  } casos[] = {
      {1, mrNone, {QStringLiteral("FATURAMENTO(1, 04/03/2024)")}, "F", ""},
      {2, mrNo, {}, "A", ""},
      {2, mrYes, {QStringLiteral("FATURAMENTO(2)")}, "F", "SEQUENCIAL_ROMANEIO 2 "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(QStringLiteral("load %1, answer %2").arg(c.load).arg(c.resposta).toStdString());
    g_chamadas.clear();
    marca({c.load});
    ScriptedMessages script;
    // This question is put ahead of the usual confirmation, so No ends the press before that one
    // appears.
    if (c.resposta != mrNone)
      script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, c.resposta);
    if (c.resposta != mrNo) {
      script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
      script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    }
    fatura();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(g_chamadas, c.chamadas);
    EXPECT_EQ(situacaoPedidos(c.load), QString::fromLatin1(c.situacao));
    EXPECT_EQ(logs(), QString::fromLatin1(c.log));
  }
  EXPECT_FALSE(host.inTransaction()) << "the audit note was committed with the billing";
}

// ---------------------------------------------------------------- orders not consulted at the registry

TEST_F(FaturarTest, OrdersNotConsultedNeedTheReleaseOfAUserWithTheRight) {
  // The middleware of the registry answers with an error: the client of the load is not consulted.
  StubHttpServer middleware;
  middleware.setAnswer(QStringLiteral("/ManagerAPIWeb/nfe/conscad"), StubAnswer::text(500, "indisponível"));
  // Points the company at the local server of the test, whose port is chosen at run time and
  // therefore bound as a value.
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO,"
                      " EDOC_SENHA) VALUES (1, '127.0.0.1', :p, 'G', 'u', 'p')"),
       {{QStringLiteral("p"), middleware.port()}});
  exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CGC = '12.345.678/0001-95', UF = 'SP', TIPO_PESSOA = 'J'"));
  // The connected user may release loads, with the password of the database account.
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, LIBERA_PEDIDO_SEM_SINTEGRA)"
                      " VALUES (1, 'Faturista', USER, 0)"));
  apto(1, 1, {1});
  grava();
  // The release window asks for the password of the database account, so the account is given a
  // known one that the last case types.
  host.execute(QStringLiteral("ALTER USER ZORDA IDENTIFIED BY \"fatura1\""));
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});

  const QString pergunta =
      QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?");
  enum Liberacao { NaoPerguntado, SemDireito, Cancela, Senha };
  const struct {
    const char* nome;
    int resposta;
    Liberacao liberacao;
    bool fatura;
  } casos[] = {{"No", mrNo, NaoPerguntado, false},
               {"YesWithoutTheRight", mrYes, SemDireito, false},
               {"YesThenCancel", mrYes, Cancela, false},
               {"YesThenThePassword", mrYes, Senha, true}};
  // Opens without a tick, because each case ticks load 1 itself after changing the user's right.
  abreEMarca({});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    g_chamadas.clear();
    // The right is withheld in one case and granted in the other three, so the refusals by No and
    // by cancelling cannot be put down to a missing right.
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET LIBERA_PEDIDO_SEM_SINTEGRA = :l"),
         {{QStringLiteral("l"), c.liberacao == SemDireito ? 0 : 1}});
    marca({1});
    ScriptedMessages script;
    QString linha;
    // The fourth line of the report is the first order's row. Asking with value gives an empty
    // text when the report is shorter, so the later comparison fails without reading past the end.
    script.expectModal(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [&linha](TForm& f) {
      f.OnActivate(&f);
      linha = static_cast<zorda::framework::services::TF_FaturamentoConsultaClienteSefaz&>(f)
                  .redtResultado->toPlainText()
                  .split(u'\n')
                  .value(3);
      static_cast<zorda::framework::TF_Single_Form5&>(f).B_Sair->Click();
    });
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, c.resposta);
    if (c.liberacao == SemDireito)
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Usuário sem permissão para Liberar Romaneio"));
    if (c.liberacao == Cancela || c.liberacao == Senha)
      script.expectModal(QStringLiteral("TF_ExpedicaoLogin"), [&c](TForm& f) {
        auto& login = static_cast<zorda::framework::services::TF_ExpedicaoLogin&>(f);
        if (c.liberacao == Cancela) {
          login.B_Cancela->Click();
          return;
        }
        login.Senha->setText(QStringLiteral("fatura1"));
        login.B_OK->Click();
      });
    // The case that bills is the last one: after it the load is no longer approved, and the
    // earlier cases need it that way.
    if (c.fatura) {
      script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
      script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    }
    fatura();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(linha, QStringLiteral("|       1|       1-") + QString(22, u' ') + QStringLiteral("| NAO CONSULTADO  |     NÃO    |"));
    EXPECT_EQ(g_chamadas, c.fatura ? QStringList{QStringLiteral("FATURAMENTO(1, 04/03/2024)")} : QStringList());
    EXPECT_EQ(situacaoPedidos(1), QString::fromLatin1(c.fatura ? "F" : "A"));
  }
  // Every check wrote its own occurrence and the order's situation.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO_SEFAZ_FATURAMENTO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
            QStringLiteral("N"));
  // Four presses, four occurrences. The check is made again on each press, also when the release
  // is refused or cancelled afterwards, and the request count agrees.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ' ' || MIN(HISTORICO) FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 1")),
            QStringLiteral("4 Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na"
                           " Internet."));
  EXPECT_EQ(middleware.requestCount(), 4);
}

// ---------------------------------------------------------------- the webhook of reclassified products

class WebhookTest : public FaturarTest {
 protected:
  void SetUp() override {
    FaturarTest::SetUp();
    // Has to match the password with which the role is created a few lines further down. TearDown
    // removes the variable, since the environment is shared by the tests of the process.
    qputenv("ZORDA_ROLE_PASSWORD", "papel");
    produtoReclassificado([&](const QString& sql) { exec(sql); });
    // Ends the seeding transaction before the role is created and before the rows that follow are
    // written, so a connection of its own can see the data.
    grava();
    host.execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
                                " VALUES (1, 'NorvalisWebhooks', '%1', 'api', 'segredo')")
                     .arg(stub.url(QStringLiteral("/hooks/")).toString()));
    // The last field completes the base address of the row before it, which gives
    // /hooks/reclassificacao, the path the tests answer on.
    host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                                " STORED_PROCEDURE) VALUES (7, 1, 'Reclassificacao', 'reclassificacao')"));
    // The webhooks client opens its own connection with the parameters of the shared one.
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  }
  void TearDown() override {
    FaturarTest::TearDown();
    qunsetenv("ZORDA_ROLE_PASSWORD");
  }
  // A load of company 3 whose order item was taken from the product account, shipped in two batches.
  void reclassificado(int load) {
    // The order takes the load's number as its key, and the batch rows rely on its item having
    // that number too.
    apto(load, 3, {load});
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 20, SEQ_CONTA_CORRENTE_ENTRADA = 7"
                        " WHERE SEQUENCIAL_PEDIDO = :p"),
         {{QStringLiteral("p"), load}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_EMPRESA = 3, DATA_EMISSAO = TIMESTAMP '2024-03-04 08:00:00' WHERE SEQUENCIAL_PEDIDO = :p"),
         {{QStringLiteral("p"), load}});
    // Two batches of 5.5 and 7.0 are reported as quantity 2 and weight 12.5. They carry product
    // 10, the source, while the order item was switched to product 20, the destination. Keys are
    // the load times ten plus the batch, so load 2 has 21 and 22.
    for (const auto& [lote, peso] : {std::pair{1, 5.5}, std::pair{2, 7.0}})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO)"
                          " VALUES (:i, :p, 10, :w)"),
           {{QStringLiteral("i"), load * 10 + lote}, {QStringLiteral("p"), load}, {QStringLiteral("w"), peso}});
  }
  // Joins operation, situation, pending flag and the peer's answer for the rows stored under the
  // load's key. Several rows would be parted by a hash sign, so a repeated notification shows in
  // the comparison.
  QString log(int load) {
    return scalar(QStringLiteral("SELECT LISTAGG(IDENTIFICADOR || '|' || SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || JSON_RETORNO,"
                                 " '#') WITHIN GROUP (ORDER BY ID_INTEGRACAO_LOG) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE CHAVE = '%1'")
                      .arg(load));
  }
  StubHttpServer stub;
};

// The webhook is told what is stored: it is called after the billing's commit, so a failing peer
// shows its error and leaves the load billed, and its log row pending.
TEST_F(WebhookTest, ReclassifiedProductsAreNotifiedAfterTheCommitAndAFailureLeavesTheBillingStored) {
  reclassificado(1);
  reclassificado(2);
  apto(3, 3, {3});     // nothing reclassified
  reclassificado(4);   // billed while the resource is switched off
  grava();
  const QByteArray erro = "{\"status\":\"Erro\",\"message\":\"produto sem saldo\"}";
  // Two answers are queued, a success and then an error with status 500. Loads 3 and 4 make no
  // request, so no further answer is needed.
  stub.setAnswers(QStringLiteral("/hooks/reclassificacao"),
                  {StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"gravado\"}"), StubAnswer::json(500, erro)});
  abre();
  form->setCodigoEmpresaLista(3);
  form->combo_empresasCloseUp(form);
  // The request numbers are running totals: 1, then 2, and still 2 after the load without
  // reclassified items and after the one billed with the address removed.
  const struct {
    int load;
    const char* antes;  // SQL run before the press
    const char* erro;   // the error shown; null: billed
    int pedidos;        // requests the stub has seen after the press
  } casos[] = {
      {1, nullptr, nullptr, 1},
      {2, nullptr, "{\"status\":\"Erro\",\"message\":\"produto sem saldo\"}", 2},
      {3, nullptr, nullptr, 2},
      {4, "UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = NULL", nullptr, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.load);
    if (c.antes) {
      // The change gets a transaction of its own and is committed before the press, because the
      // webhooks client reads through another connection and would not see pending work.
      host.startTransaction();
      exec(QString::fromLatin1(c.antes));
      host.commit();
    }
    marca({c.load});
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    // The body of the peer's answer is shown unchanged after the fixed text. The completion
    // message still follows, as the billing was stored before the peer was called.
    if (c.erro)
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Erro ao comunicar com o WebHooks \r") + QString::fromLatin1(c.erro));
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    fatura();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(stub.requestCount(), c.pedidos);
    EXPECT_FALSE(dm->Database1.inTransaction());
    EXPECT_EQ(situacaoPedidos(c.load), QStringLiteral("F"));
    // Load 2 is among the cases: its invoice is stored even though the peer answered with an
    // error.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = %1").arg(c.load)),
              QStringLiteral("1"));
  }

  const auto pedidos = stub.requests();
  ASSERT_EQ(pedidos.size(), 2);
  for (const auto& r : pedidos) {
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.path, QStringLiteral("/hooks/reclassificacao"));
    // HTTP Basic authentication: user and password of the integration row, joined by a colon and
    // encoded in Base64.
    EXPECT_EQ(r.header("Authorization"), QByteArray("Basic ") + QByteArray("api:segredo").toBase64());
  }
  // One number fills both the integration id and the ROM document, because QString's arg replaces
  // each occurrence of the marker. That holds here as loads 1 and 2 were the first two to be
  // notified, in that order.
  for (int i : {0, 1})
    EXPECT_EQ(QString::fromUtf8(pedidos[i].body),
              QStringLiteral("{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\",\"id_integracao\":%1,\"dados\":"
                             "{\"codigo_empresa\":3,\"data\":\"2024-03-04 08:00:00\",\"documento\":\"ROM%1\",\"itens\":"
                             "[{\"codigo_produto_origem\":10,\"codigo_almoxarifado_origem\":3,\"id_endereco_origem\":\" \","
                             "\"codigo_produto_destino\":20,\"codigo_almoxarifado_destino\":3,\"id_endereco_destino\":\" \","
                             "\"quantidade\":2,\"peso\":12.5}]}}")
                  .arg(i + 1));
  // One log row per call, written on the client's own connection: the failed notification of load 2
  // stays pending.
  EXPECT_EQ(log(1), QStringLiteral("INCLUSÃO|Integração Concluida|0|{\"status\":\"OK\",\"message\":\"gravado\"}"));
  EXPECT_EQ(log(2), QStringLiteral("INCLUSÃO|Integração Pendente (Servidor)|1|") + QString::fromLatin1(erro));
  // The log keeps the request exactly as it was sent, byte for byte, so a pending notification can
  // be compared with what the peer received.
  EXPECT_EQ(scalar(QStringLiteral("SELECT JSON_ENVIO FROM ZORDA_MAT.INTEGRACAO_LOG WHERE CHAVE = '2'")).toUtf8(), pedidos[1].body);
  // Loads 3 and 4 leave no log row, in line with the request count.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG")), QStringLiteral("2"));
}

// GoogleTest registers tests while static objects are built, before main is entered, so the tests
// defined below this function are run as well.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// While the peer takes its time to answer, no transaction of the billing is held: another
// workstation's write goes through at once.
TEST_F(WebhookTest, AnotherSessionWritesWhileThePeerAnswers) {
  reclassificado(1);
  grava();
  OutraSessao outra(path);
  // Starts with a text that is not empty, so the check for an empty one fails if the handler is
  // not called.
  QString escrita = QStringLiteral("o webhook não foi chamado");
  // The handler runs while the press is waiting for its answer. A lock still held by the billing
  // would block the other session here and come back as an error text.
  stub.setHandler(QStringLiteral("/hooks/reclassificacao"), [&](const zorda::net::testing::RecordedRequest&) {
    escrita = outra.escreve(QStringLiteral("webhook"));
    return StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"gravado\"}");
  });
  abre();
  form->setCodigoEmpresaLista(3);
  form->combo_empresasCloseUp(form);
  marca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(escrita, QString());
  // Besides reporting no error, the other session's row has to be stored, and stored once.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE OBSERVACAO = 'webhook'")), QStringLiteral("1"));
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("F"));
  EXPECT_EQ(log(1), QStringLiteral("INCLUSÃO|Integração Concluida|0|{\"status\":\"OK\",\"message\":\"gravado\"}"));
}

// A failure of the notification's own checks after the commit (the resource lookup) is told as the
// webhook's is: the billing stays stored and the press ends as a completed one.
TEST_F(WebhookTest, AFailingLookupAfterTheCommitIsShownAndTheBillingEndsCompleted) {
  reclassificado(1);
  grava();
  abre();
  form->setCodigoEmpresaLista(3);
  form->combo_empresasCloseUp(form);
  marca({1});
  // The table is dropped after the load has been listed and ticked, so the listing is not
  // disturbed and the lookup after the commit is the step that meets the missing table.
  exec(QStringLiteral("DROP TABLE ZORDA_MAT.INTEGRACAO_RECURSO"));
  grava();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-00942: table or view does not exist"));
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(dm->Database1.inTransaction());
  // The lookup failed before any request could be sent, so the error shown is the database's and
  // not the peer's. The situation and the committed invoice checked next prove that the billing
  // stayed stored.
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("F"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1")), QStringLiteral("1"));
}
