// Billing a load: the checks of "&Faturar" and their messages, the billing transaction with its own
// commits, the renumbering of titles, the order export procedures and the audit note.
#include "billing/U_Faturamento_Faturar.h"
#include "billingtest.h"
#include "framework/PrintDispatch.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/registry.h"

#include <QApplication>
#include <dlfcn.h>

using zorda::framework::PrintFamily;

namespace {

// Calls of the stored procedures of billing, as the stand-ins saw them: "NAME(arg, ...)".
QStringList g_chamadas;
// Orders the test export procedure saw, with the query's row.
QStringList g_exportados;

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
  g_exportados << pedido->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString() + u'/' +
                      pedido->fieldByName(QStringLiteral("SITUACAO_NOTA")).asString() + u'/' +
                      pedido->fieldByName(QStringLiteral("GERA_LOG")).asString();
}

// A print entry of another family with the same exported form: never called as an export procedure.
extern "C" __attribute__((visibility("default"))) void ImprimeDuplicataTeste(zorda::data::Query*) {
  g_exportados << QStringLiteral("duplicata");
}

class FaturarTest : public BillingTest {
 public:
  using BillingTest::exec;
  using BillingTest::hoje;
  using BillingTest::pedido;
  using BillingTest::romaneio;

 protected:
  void SetUp() override {
    BillingTest::SetUp();
    g_chamadas.clear();
    g_exportados.clear();
    // Every call of the billing packages is recorded, then runs the database's own stand-in.
    for (const auto& [nome, argumentos] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), 1},
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), 2},
             {QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZUDOZIRA"), 2},
             {QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL"), 2},
             {QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"), 2}}) {
      const ora::Routine* r = ora::Registry::global().find(nome, argumentos);
      ASSERT_NE(r, nullptr) << nome.toStdString();
      originais.push_back(*r);
      ora::Routine registrada = *r;
      registrada.body = [nome, corpo = r->body, this](ora::CallContext& c) {
        QStringList args;
        for (const ora::Value& v : c.args) args << argumento(v);
        g_chamadas << nome.section(u'.', -1) + u'(' + args.join(QStringLiteral(", ")) + u')';
        if (falha.contains(nome))
          throw ora::OraError(20099, falha.value(nome));
        corpo(c);
      };
      ora::Registry::global().add(registrada);
    }
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, FORMA_FATURAMENTO) VALUES (1, 'R')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1"));
  }
  void TearDown() override {
    for (const ora::Routine& r : originais) ora::Registry::global().add(r);
    zorda::framework::setLibraryExports(&app, {});
    setGeracaoBoletosFaturamento(&app, {});
    BillingTest::TearDown();
  }


 public:
  // A load apt to bill (plate, plate state and seal) with one approved order per given order number.
  void apto(int seq, int emp, const QList<int>& pedidos, const QStringList& colunas = {}) {
    romaneio(seq, emp, hoje, QStringList{"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"} + colunas);
    for (int p : pedidos) pedido(p, seq, QStringLiteral("A"));
  }
 protected:
  // Shows the screen with every situation and ticks the given loads.
  void abreEMarca(const QList<int>& loads, double empresaLista = 1) {
    abre();
    if (empresaLista != 1) {
      form->setCodigoEmpresaLista(empresaLista);
      form->combo_empresasCloseUp(form);
    }
    situacoes(true, true, true, true);
    auto* grid = form->cxGrid1DBTableView1;
    for (int load : loads)
      for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          grid->toggleCheck(row, 0);
  }
  // Presses "&Faturar" as the user does; errors reach the application's handler.
  void fatura() { form->b_faturar->click(); }
  QString situacaoPedidos(int load) {
    return scalar(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO"
                                 " WHERE SEQUENCIAL_ROMANEIO = %1").arg(load));
  }
  int notas(int load) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = %1").arg(load)).toInt();
  }
  // Saves the setup: billing commits and rolls back the shared connection's work.
  void grava() {
    if (host.inTransaction())
      host.commit();
  }

  std::vector<ora::Routine> originais;
  QHash<QString, QString> falha;  // routine name -> error text it raises
};

// ---------------------------------------------------------------- the checks of the button

struct CasoVerificacao {
  const char* nome;
  void (*prepara)(FaturarTest&);
  QList<int> marcados;
  double empresaLista;
  TMsgDlgType tipo;
  const char* texto;
  bool consultaClientes;  // the client registry check is shown
};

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
       t.apto(1, 1, {1}, {"HORARIO_SAIDA=' 0 '"});
     },
     {1}, 1, TMsgDlgType::mtWarning, "O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".", false},
    {"RemittanceDepartureTime",
     [](FaturarTest& t) {
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET HORA_SAIDA_FATURAMENTO = 1"));
       t.apto(1, 1, {1}, {"HORARIO_SAIDA='08:00'", "EXPORTACAO=1", "HORARIO_SAIDA_REMESSA=' '"});
     },
     {1}, 1, TMsgDlgType::mtWarning,
     "O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de faturar\".", false},
    {"DayNotOpened",
     [](FaturarTest& t) {
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
       t.apto(1, 1, {1});
     },
     {1}, 1, TMsgDlgType::mtWarning, "Operação não permitida! A Data de Faturamento escolhida não foi aberta!", false},
    {"DayClosed",
     [](FaturarTest& t) {
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"));
       t.exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA,"
                             " DATA_FATURAMENTO, SITUACAO) VALUES (1, 1, TRUNC(SYSDATE), 'F')"));
       t.apto(1, 1, {1});
     },
     {1}, 1, TMsgDlgType::mtWarning, "Operação não permitida! A Data de Faturamento escolhida está Fechada!", false},
    {"DayClosedForTheLoadsCompanyUnderAllCompanies",
     [](FaturarTest& t) {
       // Company 2 controls its billing days, the connection's company 1 does not; the key 0 has an open day.
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 2"));
       t.exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA,"
                             " DATA_FATURAMENTO, SITUACAO) VALUES (1, 2, TRUNC(SYSDATE), 'F')"));
       t.exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA,"
                             " DATA_FATURAMENTO, SITUACAO) VALUES (2, 0, TRUNC(SYSDATE), 'A')"));
       t.apto(1, 2, {1});
     },
     {1}, 0, TMsgDlgType::mtWarning, "Operação não permitida! A Data de Faturamento escolhida está Fechada!", false},
    {"BlockedClient",
     [](FaturarTest& t) {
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
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'E'"));
     },
     {1}, 1, TMsgDlgType::mtWarning,
     "Todos os pedidos deste romaneio estão com a situação Pendente. \r\nPara faturar é necessário que haja pelo menos um"
     " pedido Aprovado.", false},
};

class VerificacaoTest : public FaturarTest, public ::testing::WithParamInterface<CasoVerificacao> {};

TEST_P(VerificacaoTest, RefusesWithItsMessageAndBillsNothing) {
  const CasoVerificacao& c = GetParam();
  c.prepara(*this);
  ScriptedMessages script;
  if (c.consultaClientes)
    script.expectModal(QStringLiteral("TF_FaturamentoConsultaClienteSefaz"), [](TForm& f) {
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

INSTANTIATE_TEST_SUITE_P(Faturar, VerificacaoTest, ::testing::ValuesIn(kVerificacoes),
                         [](const ::testing::TestParamInfo<CasoVerificacao>& i) { return std::string(i.param.nome); });

TEST_F(FaturarTest, WeighingExactlyAtTheLimitsIsStoredAsZeroWithoutDialog) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PESO_MAXIMO_BALANCAO = 50, PESO_MINIMO_BALANCAO = 30"));
  // Net weight of the weighing against the gross weight expedited (1000): +50 and -30 are inside.
  const std::pair<int, double> pesagens[] = {{7, 1050.0}, {8, 970.0}};
  for (const auto& [id, liquido] : pesagens) {
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, PLACA, TARA, PESO_BRUTO, PESO_LIQUIDO)"
                        " VALUES (:i, 1, 'ABC1D23', 9000, :b, :l)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("b"), 9000 + liquido}, {QStringLiteral("l"), liquido}});
    apto(id, 1, {id}, {QStringLiteral("ID_PESAGEM=%1").arg(id), "DIFERENCA_PESO=123"});
  }
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_EXPEDIDO = 10, QUANTIDADE_PESO = 1000,"
                      " QUANTIDADE_PESO_BRUTO = 1000"));
  abre();
  for (const auto& [id, liquido] : pesagens) {
    SCOPED_TRACE(liquido);
    situacoes(true, true, true, true);
    auto* grid = form->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == id)
        grid->toggleCheck(row, 0);
    ScriptedMessages script;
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
    const int mestre = empresa * 10;
    apto(mestre, empresa, {mestre});
    for (int filho : {mestre + 1, mestre + 2}) {
      romaneio(filho, empresa, hoje, {QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE=%1").arg(mestre)});
      pedido(filho, filho, QStringLiteral("A"));
    }
  }
  const std::pair<int, QStringList> casos[] = {
      {10, {"FATURAMENTO(10, 04/03/2024)", "FATURAMENTO(11, 04/03/2024)", "FATURAMENTO(12, 04/03/2024)"}},
      {20, {"FATURAMENTO(20, 04/03/2024)", "FATURAMENTO(21, 04/03/2024)", "FATURAMENTO(22, 04/03/2024)"}},
      {30, {"FATURAMENTO(30)"}}};
  abre();
  form->setCodigoEmpresaLista(0);
  form->combo_empresasCloseUp(form);
  for (const auto& [mestre, esperado] : casos) {
    SCOPED_TRACE(mestre);
    g_chamadas.clear();
    situacoes(true, true, true, true);
    auto* grid = form->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == mestre)
        grid->toggleCheck(row, 0);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    fatura();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(g_chamadas, esperado);
    EXPECT_EQ(situacaoPedidos(mestre), QStringLiteral("F"));
  }
  // Billing committed: nothing is pending on the connection.
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(situacaoPedidos(31), QStringLiteral("A")) << "another line bills the master alone";
  EXPECT_EQ(situacaoPedidos(21), QStringLiteral("F"));
}

TEST_F(FaturarTest, AFailingPackageRollsTheWholeBillingBack) {
  apto(1, 1, {1, 2});
  grava();
  falha.insert(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), QStringLiteral("Sem estoque para o pedido 2"));
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-20099: Sem estoque para o pedido 2"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(dm->Database1.inTransaction());
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("A,A"));
  EXPECT_EQ(notas(1), 0);
  EXPECT_FALSE(form->LblMensagem->isVisible());
  form->b_executaClick(form);
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("1:A")});
}

// ---------------------------------------------------------------- boletos and the half-billed load

class BoletoTest : public FaturarTest {
 protected:
  void SetUp() override {
    FaturarTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET INCLUIR_LINHA_DIGITAVEL_DANFE = 1"));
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
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2, CODIGO_EMPRESA = 3"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET PRECO_UNITARIO = 10, QUANTIDADE = 10"));
  }
  // The generation numbers the boletos: every title of the invoices handed over gets its line.
  void instalaGeracao() {
    setGeracaoBoletosFaturamento(&app, [this](double empresa, bool somenteLinha) {
      geracoes << QStringLiteral("%1/%2/%3").arg(empresa).arg(somenteLinha).arg(
                      scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 9")));
      exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = '0001.2345'"
                          " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT RT.SEQUENCIAL_TITULO_RECEBER"
                          " FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE RT.SEQUENCIAL_NOTA_SAIDA IN"
                          " (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = 9))"));
    });
  }
  QString titulos() {
    return scalar(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                 " FROM ZORDA_FIN.TITULO_RECEBER"));
  }
  QStringList geracoes;
};

TEST_F(BoletoTest, WithoutBoletoGenerationTheLoadIsRefusedBeforeAnythingIsWritten) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET DIFERENCA_PESO = 5"));
  abreEMarca({1}, 3);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("A geração de boletos do faturamento ainda não está disponível: a tela de geração de"
                                      " boletos \"Detalhe Nota Faturada\" (TF_eDocImpressaoBoleto) não está instalada. O"
                                      " Romaneio (1) possui boletos e não pode ser faturado."));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_chamadas, QStringList());
  EXPECT_EQ(scalar(QStringLiteral("SELECT DIFERENCA_PESO FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("5"));
  EXPECT_TRUE(host.inTransaction()) << "nothing committed";
}

TEST_F(BoletoTest, AnAccountThatPrintsItsBoletosNeedsNoGeneration) {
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
  falha.insert(QStringLiteral("ZORDA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO"), QStringLiteral("Motorista sem CNH"));
  grava();
  abreEMarca({1}, 3);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-20099: Motorista sem CNH"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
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
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (7, 9)")), QStringLiteral("0"));
  form->b_executaClick(form);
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
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA >= 900"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ARQUIVO_TEXTO_NFE (ID_ARQUIVO_TEXTO_NFE, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 901)"));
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
  ASSERT_FALSE(nova.isEmpty());
  EXPECT_EQ(titulos(), QStringList({nova + QStringLiteral("-1"), QStringLiteral("79-1"), QStringLiteral("900-2"),
                                    QStringLiteral("ICMS Antecipado / 900-1")})
                           .join(u','));
}

// ---------------------------------------------------------------- butcher split

TEST_F(FaturarTest, ManualButcherSplitIsRefusedAndRolledBackNoGoesOn) {
  apto(1, 1, {1}, {"DISTRIBUIR='C'"});
  apto(2, 1, {2}, {"DISTRIBUIR='C'"});
  grava();
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrYes);
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("A distribuição manual das notas ainda não está disponível: a tela \"Gera Nota Fiscal\""
                                      " (TF_Gera_Nota_Saida) não está instalada. O faturamento do Romaneio (1) foi desfeito."));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(situacaoPedidos(1), QStringLiteral("A"));
  EXPECT_EQ(notas(1), 0);
  EXPECT_TRUE(form->distribuido);

  situacoes(true, true, true, true);
  auto* grid = form->cxGrid1DBTableView1;
  for (int row = 0; row < grid->rowCount(); ++row)
    if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == 2)
      grid->toggleCheck(row, 0);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja distribuir?"), mrNo);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(form->distribuido);
  EXPECT_EQ(situacaoPedidos(2), QStringLiteral("F"));
}

TEST_F(FaturarTest, AutomaticButcherSplitRenumbersTheTitlesOfItsFirstInvoice) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DISTRIBUICAO_ZUDOZIRA = 'A'"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (2, 'Cliente do açougue')"));
  apto(1, 1, {5}, {"DISTRIBUIR='C'"});
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET PRECO_UNITARIO = 10, QUANTIDADE = 10"));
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
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO NOT LIKE '%1-%'").arg(primeira)),
            QStringLiteral("0"));
}

// ---------------------------------------------------------------- export procedures and the audit note

TEST_F(FaturarTest, ExportProceduresByNameOfTheirFamilyOnly) {
  void* programa = dlopen(nullptr, RTLD_NOW);
  zorda::framework::setLibraryExports(&app, {programa,
                                             {{"ExportaPedidoTeste", PrintFamily::ExportacaoFaturamento},
                                              {"ImprimeDuplicataTeste", PrintFamily::Duplicata}}});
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
    pedido(p, 1, QStringLiteral("F"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = :c WHERE SEQUENCIAL_PEDIDO = :p"),
         {{QStringLiteral("c"), 9 + p}, {QStringLiteral("p"), p}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENVIO_ARQUIVO_FATURAMENTO (ID_ENVIO_ARQUIVO_FATURAMENTO, SEQUENCIAL_PEDIDO,"
                        " SITUACAO_ENVIO) VALUES (:p, :p, :s)"),
         {{QStringLiteral("p"), p}, {QStringLiteral("s"), p == 2 ? 1 : 0}});
  }
  abreEMarca({1});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"));
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrNo);
  fatura();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_exportados, QStringList{QStringLiteral("2/D/1")});
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                                  " FROM ZORDA_VEN.ENVIO_ARQUIVO_FATURAMENTO")),
            QStringLiteral("2"));
  dlclose(programa);
}

TEST_F(FaturarTest, AuditNoteOnlyWhenTheAuditLogSwitchIsZero) {
  abre();
  const struct {
    const char* valor;
    int linhas;
  } casos[] = {{"1", 0}, {"NULL", 0}, {"0", 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_LOG_AUDITORIA = %1").arg(QString::fromLatin1(c.valor)));
    EXPECT_FALSE(form->GeraLogZorda(42));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA")).toInt(), c.linhas);
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT FORM || '|' || ACTION || '|' || OBSERVACAO || '|' || NVL(CAMPO, '-') FROM ZORDA.LOG_ZORDA")),
            QStringLiteral("F_Faturamento|Insert|SEQUENCIAL_ROMANEIO 42 - ICMS-ST Retido Anteriormente não foi gerado para"
                           " alguns itens porque não foi encontrado quantidade suficiente de alguns produtos nas Notas de"
                           " Entrada.|-"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
