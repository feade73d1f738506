// The load editor opened by "F&echamento" and "Fre&te" on the billing screen's load row: how it is
// set up when shown, the header's exits and the save through the load checks.
#include "billingtest.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/scripted.h"

#include <functional>

namespace {

class DetalheRomaneioTest : public EditorRomaneioTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    romaneioDoEditor(0);
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (2, '586', 'Paraguai')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, TIPO_ENTIDADE) VALUES (71, 'Pessoa', 1, 'F')"));
    for (int c : {40, 41, 42})
      exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (:c, 'Func ' || :c, 71)"),
           {{QStringLiteral("c"), c}});
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, DESCRICAO, CAPACIDADE_CARGA, ATIVO_INATIVO)"
                        " VALUES (30, 'ABC1D23', 'Truck', 12000, 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETRO_EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_MOTORISTA, CODIGO_ENTREGADOR) VALUES (30, 40, 0)"));
  }
  // "F&echamento" on the ticked load 100, `act` run over the shown editor.
  void fechamento(ScriptedMessages& script, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& act) {
    script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"),
                       [&](TForm& f) { act(dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f)); });
    form->b_fechamento->Click();
  }
  QString mascara(const char* campo) { return form->Q_Romaneio.fieldByName(QLatin1String(campo)).editMask(); }
};

TEST_F(DetalheRomaneioTest, FechamentoNeedsExactlyOneTickedLoad) {
  romaneio(200, 1, hoje);
  pedido(201, 200, QStringLiteral("A"));
  lista();
  for (const auto& [marcar, texto] : std::vector<std::pair<QList<int>, QString>>{
           {{}, QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento.")},
           {{100, 200}, QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento .")}}) {
    for (int l : marcar)
      marca(l);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, texto);
    form->b_fechamento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
}

// Plate masks by UF and export loads; panels by mode; the height as the visible parts make it.
struct Exibicao {
  const char* caso;
  std::vector<const char*> antes;  // statements before the list opens
  const char* placa;
  bool transporte;
  int altura;
};
void PrintTo(const Exibicao& e, std::ostream* os) { *os << e.caso; }

class ExibicaoTest : public DetalheRomaneioTest, public ::testing::WithParamInterface<Exibicao> {};

TEST_P(ExibicaoTest, ShowSetsMasksPanelsAndHeight) {
  const Exibicao& c = GetParam();
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('SP', 'São Paulo')"));
  for (const char* sql : c.antes)
    exec(QString::fromUtf8(sql));
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_EQ(e.Caption(), QStringLiteral("Detalhes Romaneio"));
    EXPECT_EQ(mascara("PLACA_VEICULO"), QString::fromUtf8(c.placa));
    EXPECT_EQ(mascara("PLACA_CARRETA"), QString());
    EXPECT_FALSE(e.TBS_frete->TabVisible());
    EXPECT_TRUE(e.Panel2->isVisibleTo(&e));
    EXPECT_FALSE(e.b_ImportaPesos->isVisibleTo(&e));  // no items closed by hand: no weights to import
    EXPECT_FALSE(e.PanelSetorEntrega->isVisibleTo(&e));
    EXPECT_EQ(e.PageControl1->isVisibleTo(&e), c.transporte);
    EXPECT_EQ(e.tbsTransporte->TabVisible(), c.transporte);
    EXPECT_EQ(e.alturaFormulario(), c.altura);
    EXPECT_EQ(e.DBEditRazaoSocial->Text(), QStringLiteral("Rodovia Sul"));
    // Leaving: the list's tick is a pending change, so the editor asks.
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
  // The plate's mask goes with the editor.
  EXPECT_EQ(mascara("PLACA_VEICULO"), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExibicaoTest,
    ::testing::Values(
        Exibicao{"domestic load, UF SP", {}, "lll 9a99", false, 460 + 41},
        Exibicao{"UF outside the list", {"UPDATE ZORDA_VEN.ROMANEIO SET UF_PLACA = NULL"}, "lll9a99", false, 460 + 41},
        Exibicao{"company abroad", {"UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 2"}, "", false, 460 + 41},
        Exibicao{"a foreign client",
                 {"INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (90, 'Importer', 'E')",
                  "UPDATE ZORDA_FIN.CLIENTE SET ID_ENTIDADE = 90"},
                 "", false, 460 + 41},
        Exibicao{"a container on an order",
                 {"INSERT INTO ZORDA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER) VALUES (1, 101, 'MSCU1234567')"},
                 "lll 9a99", false, 460 + 41 + 45},
        Exibicao{"a carrier that issues the MDF-e shows the transport tab",
                 {"UPDATE ZORDA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1"}, "lll 9a99", true, 770}));

TEST_F(DetalheRomaneioTest, FreightModeHidesTheClosingPanels) {
  lista();
  ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), [&](TForm& f) {
    auto& e = dynamic_cast<TF_Faturamento_Detalhe_Romaneio&>(f);
    EXPECT_TRUE(form->frete);
    EXPECT_FALSE(form->grava_romaneio);
    EXPECT_FALSE(e.Panel2->isVisibleTo(&e));
    EXPECT_FALSE(e.GroupBox4->isVisibleTo(&e));
    EXPECT_FALSE(e.CheckBox1->isVisibleTo(&e));
    // The per-order freight tab of the company's kind of freight (manual here) fills the lower part.
    EXPECT_TRUE(e.TabSheet2->TabVisible());
    EXPECT_FALSE(e.TabFreteAutomatico->TabVisible());
    EXPECT_EQ(e.alturaFormulario(), 770);
    // The orders' freight total was put on the load row: leaving asks.
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  form->Frete1->OnClick(form);  // Ctrl+T
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(form->frete);
}

// The save writes the typed header through the load checks; a refused save keeps what was typed.
TEST_F(DetalheRomaneioTest, SaveWritesTheHeaderAndARefusalKeepsIt) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MODALIDADE_FRETE = 3, CODIGO_VEICULO = 30"));
  lista();
  marca(100);
  const QString emitente = QStringLiteral("Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\rNeste caso, os"
                                          " campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!");
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    script.expectMessage(emitente);
    e.DBEdit6->setText(QStringLiteral("LACRE-77"));
    e.DBEdit6->UpdateRecord();
    e.B_Grava->click();
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(form->Q_Romaneio.fieldByName(QStringLiteral("NUMERO_LACRE")).asString(), QStringLiteral("LACRE-77"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_LACRE FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")), QString());
    // With the driver the save goes through.
    form->Q_Romaneio.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).setValue(41);
    e.B_Grava->click();
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(form->grava_romaneio);
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_LACRE || '/' || CODIGO_MOTORISTA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
            QStringLiteral("LACRE-77/41"));
  EXPECT_EQ(script.messages.first().caption, QStringLiteral("Atenção"));
}

// A vehicle retyped unchanged repeats nothing; a new one takes its description, capacity and its
// default crew when none is typed (a driver without deliverer clears the deliverer).
TEST_F(DetalheRomaneioTest, VehicleExitAndDefaultCrew) {
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).setValue(30);
    e.DBEdit7Exit(e.DBEdit7);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).asString(), QStringLiteral("ABC1D23 - Truck"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).asFloat(), 12000);
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).asInteger(), 40);
    EXPECT_EQ(q.fieldByName(QStringLiteral("MOTORISTA_NOME")).asString(), QStringLiteral("Func 40"));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("CODIGO_ENTREGADOR")).isNull());
    EXPECT_EQ(q.fieldByName(QStringLiteral("PLACA_VEICULO")).asString(), QStringLiteral("ABC1D23"));
    // Unchanged: the crew typed since stays.
    q.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).setValue(42);
    q.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).setValue(QStringLiteral("typed"));
    e.DBEdit7Exit(e.DBEdit7);
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_MOTORISTA")).asInteger(), 42);
    EXPECT_EQ(q.fieldByName(QStringLiteral("VEICULO_DESCRICAO")).asString(), QStringLiteral("typed"));
    // An unknown vehicle.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Veículo não localizado. Verifique!"));
    q.fieldByName(QStringLiteral("CODIGO_VEICULO")).setValue(99);
    EXPECT_THROW(e.DBEdit7Exit(e.DBEdit7), EAbort);
    q.cancel();
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
}

// The bulk items: typed quantities and "Em Falta" are written at once, whatever the header's save.
TEST_F(DetalheRomaneioTest, BulkItemsWrittenAtOnceAndEmFalta) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                      " QUANTIDADE_ORIGINAL = 10, QUANTIDADE_FATURAR = 10, EXPEDIDO = 0"));
  lista();
  marca(100);
  const QString item = QStringLiteral(
      "SELECT NVL(CANCELADO, 0) || '/' || QUANTIDADE || '/' || QUANTIDADE_FATURAR || '/' || QUANTIDADE_EXPEDIDO || '/' ||"
      " EXPEDIDO || '/' || ROTULO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 101");
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabPedidosSemLeitor->TabVisible());
    EXPECT_TRUE(e.PageControl1->isVisibleTo(&e));
    auto* g = e.cxGridItens;
    ASSERT_EQ(g->rowCount(), 1);
    // The item shows under its order's group row, expanded.
    EXPECT_EQ(g->groupTexts(), QStringList{QStringLiteral("Pedido: 101 - Cliente Um")});
    EXPECT_TRUE(g->lineExpanded(0));
    EXPECT_EQ(g->lineOfRow(0), 1);
    int falta = -1, quantidade = -1, descricao = -1;
    for (int c = 0; c < g->columnCount(); ++c) {  // the shown columns
      const QString campo = g->column(c)->FieldName;
      if (campo == QLatin1String("CANCELADO"))
        falta = c;
      if (campo == QLatin1String("QUANTIDADE_EXPEDIDO"))
        quantidade = c;
      if (campo == QLatin1String("DESCRICAO"))
        descricao = c;
    }
    EXPECT_FALSE(g->setCellText(0, descricao, QStringLiteral("outro")));
    EXPECT_TRUE(g->setCellText(0, quantidade, QStringLiteral("12")));
    EXPECT_EQ(committed(item), QStringLiteral("0/10/12/12/0/"));
    g->toggleCheck(0, falta);
    EXPECT_EQ(committed(item), QStringLiteral("1/0/0/0/1/CANCELADO"));
    g->toggleCheck(0, falta);
    EXPECT_EQ(committed(item), QStringLiteral("0/10/0/0/0/"));
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}


// A typed weight passes the client's credit before the item is written: no check when the order's
// value goes down, the available credit only when both category and client block, then the limit
// per order or per day (a day already used up by other orders refuses any added value).
struct CreditoCaso {
  const char* nome;
  const char* peso;         // typed over the item's 100 kg at 10.00
  const char* cliente;      // ZORDA_FIN.CLIENTE columns
  int bloqueioCategoria;
  double outroPedidoDoDia;  // value of the client's other order of the same day
  const char* mensagem;     // empty: written
};

class CreditoTest : public DetalheRomaneioTest, public ::testing::WithParamInterface<CreditoCaso> {};

TEST_P(CreditoTest, ItemPostChecksTheClientCredit) {
  const CreditoCaso& c = GetParam();
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
                      " VALUES (7, 77, 'Alcatra', 'KG')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                      " QUANTIDADE_ORIGINAL = 10, QUANTIDADE_FATURAR = 10, EXPEDIDO = 0, TIPO_UNIDADE_MEDIDA = 'P',"
                      " VALOR_UNITARIO = 10, QUANTIDADE_PESO = 100"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_EMISSAO = TRUNC(SYSDATE)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET BLOQUEIO_POR_LIMITE = :b WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"),
       {{QStringLiteral("b"), c.bloqueioCategoria}});
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET %1 WHERE CODIGO_CLIENTE = 1").arg(QLatin1String(c.cliente)));
  if (c.outroPedidoDoDia > 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO) VALUES (102, 102, 1, 1, 'E', 1, TRUNC(SYSDATE))"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                        " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, EXPEDIDO) VALUES (102, 102, 7, 1, :v, 'P', 0)"),
         {{QStringLiteral("v"), c.outroPedidoDoDia}});
  }
  lista();
  marca(100);
  const QString peso = QStringLiteral("SELECT QUANTIDADE_PESO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 101");
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto* g = e.cxGridItens;
    ASSERT_EQ(g->rowCount(), 1);
    int coluna = -1;
    for (int i = 0; i < g->columnCount(); ++i)
      if (g->column(i)->FieldName == QLatin1String("QUANTIDADE_PESO"))
        coluna = i;
    const bool recusa = *c.mensagem != 0;
    if (recusa)
      script.expectMessage(QString::fromUtf8(c.mensagem));
    try {
      g->setCellText(0, coluna, QLatin1String(c.peso));
    } catch (const EAbort&) {  // the refusal, as the user's typing ends
    }
    EXPECT_EQ(committed(peso), recusa ? QStringLiteral("100") : QLatin1String(c.peso));
    EXPECT_EQ(e.Q_TotalItem.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), (recusa ? 100 : QByteArray(c.peso).toDouble()) * 10);
    if (e.Q_Item_Pedido.state() != zorda::data::DataSetState::Browse)
      e.Q_Item_Pedido.cancel();
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CreditoTest,
    ::testing::Values(
        CreditoCaso{"down", "50", "LIMITE_CREDITO = 0, BLOQUEIO_LIMITE = 1, LIMITE_PEDIDO = 100", 1, 0, ""},
        CreditoCaso{"overCredit", "150", "LIMITE_CREDITO = 400, BLOQUEIO_LIMITE = 1", 1, 0,
                    "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"},
        CreditoCaso{"categoryNotBlocking", "150", "LIMITE_CREDITO = 400, BLOQUEIO_LIMITE = 1", 0, 0, ""},
        CreditoCaso{"overOrderLimit", "150", "LIMITE_PEDIDO = 1200, TIPO_LIMITE_PEDIDO = 'P'", 0, 0,
                    "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"},
        CreditoCaso{"withinOrderLimit", "150", "LIMITE_PEDIDO = 2000, TIPO_LIMITE_PEDIDO = 'P'", 0, 0, ""},
        CreditoCaso{"overDayLimit", "150", "LIMITE_PEDIDO = 2000, TIPO_LIMITE_PEDIDO = 'D'", 0, 800,
                    "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"},
        CreditoCaso{"withinDayLimit", "150", "LIMITE_PEDIDO = 2000, TIPO_LIMITE_PEDIDO = 'D'", 0, 400, ""},
        CreditoCaso{"dayUsedUp", "150", "LIMITE_PEDIDO = 2000, TIPO_LIMITE_PEDIDO = 'D'", 0, 2500,
                    "Valor do Pedido Ultrapassou o limite por Dia do Cliente !"}),
    [](const ::testing::TestParamInfo<CreditoCaso>& i) { return std::string(i.param.nome); });


// The weighing typed on the load gives the load its plate and UF, and "Obter Peso" gives the current
// bulk item the weighing's net weight with the gross weight recomputed (net + boxes x box weight).
TEST_F(DetalheRomaneioTest, WeighingGivesThePlateAndTheItemsWeight) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) VALUES (3, 'Caixa', 0.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, ID_EMBALAGEM)"
                      " VALUES (7, 77, 'Alcatra', 'KG', 3)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                      " QUANTIDADE_ORIGINAL = 10, QUANTIDADE_FATURAR = 10, QUANTIDADE_EXPEDIDO = 4, EXPEDIDO = 0"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, DESCRICAO, CONFERE_FATURAMENTO) VALUES (1, 'Carga', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM, PLACA, UF_PLACA, TARA, PESO_LIQUIDO,"
                      " DATA_CRIACAO, CANCELADO) VALUES (5, 1, 1, 'XYZ1A23', 'PR', 9000, 321.5, TRUNC(SYSDATE), 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM, PLACA, TARA, DATA_CRIACAO,"
                      " CANCELADO) VALUES (6, 1, 1, 'XYZ1A24', 0, TRUNC(SYSDATE), 0)"));
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& r = form->Q_Romaneio;
    script.expectMessage(QStringLiteral("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente."
                                        " Por favor verifique!"));
    e.btnObterPeso->Click();

    if (r.state() == zorda::data::DataSetState::Browse)
      r.edit();
    r.fieldByName(QStringLiteral("ID_PESAGEM")).setValue(6);
    script.expectMessage(QStringLiteral("Esta Pesagem não possui a tara informada!\n"));
    e.DBEdit13Exit(e.DBEdit13);
    EXPECT_EQ(r.fieldByName(QStringLiteral("ID_PESAGEM")).asInteger(), 6);

    // F3: the lookup lists the weighings with a tare only.
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [](TForm& f) {
      auto& p = dynamic_cast<zorda::framework::TF_PesquisaGlobal5&>(f);
      ASSERT_EQ(p.Query.recordCount(), 1);
      EXPECT_EQ(p.Query.fieldByName(QStringLiteral("Pesagem")).asInteger(), 5);
      p.B_OK->Click();
    });
    int f3 = VK_F3;
    e.DBEdit13->OnKeyDown(e.DBEdit13, f3, Qt::NoModifier);
    zorda::framework::F_PesquisaGlobal5->Free();
    zorda::framework::F_PesquisaGlobal5 = nullptr;
    EXPECT_EQ(r.fieldByName(QStringLiteral("ID_PESAGEM")).asInteger(), 5);
    EXPECT_EQ(r.fieldByName(QStringLiteral("PLACA_VEICULO")).asString(), QStringLiteral("XYZ1A23"));
    EXPECT_EQ(r.fieldByName(QStringLiteral("UF_PLACA")).asString(), QStringLiteral("PR"));
    EXPECT_FALSE(e.DBEdit1->isEnabled());
    EXPECT_FALSE(e.cmbUF->isEnabled());

    e.btnObterPeso->Click();
    e.Q_Item_Pedido.post();
    EXPECT_EQ(committed(QStringLiteral("SELECT QUANTIDADE_PESO || '/' || QUANTIDADE_PESO_BRUTO FROM ZORDA_VEN.ITEM_PEDIDO"
                                       " WHERE SEQUENCIAL_ITEM_PEDIDO = 101")),
              QStringLiteral("321.5/323.5"));
    r.cancel();
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}


// Closing with weights imported per order: the bulk items not yet weighed take their ordered quantity
// as weight (unit-priced ones quantity x net weight, boxes = quantity), the others stay, and an order
// whose items are all expedited becomes expedited.
TEST_F(DetalheRomaneioTest, PreWeighingOnClosing) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPORTA_PESOS_PEDIDO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 0"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) VALUES (3, 'Caixa', 0.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, ID_EMBALAGEM)"
                      " VALUES (7, 77, 'Linguiça', 2.5, 3)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (8, 78, 'Costela')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                      " TIPO_UNIDADE_MEDIDA = 'U', EXPEDIDO = 0"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE,"
                      " QUANTIDADE, TIPO_UNIDADE_MEDIDA, QUANTIDADE_EXPEDIDO, EXPEDIDO) VALUES (102, 101, 8, 'B', 40, 'P', 0, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE,"
                      " QUANTIDADE, TIPO_UNIDADE_MEDIDA, QUANTIDADE_PESO, EXPEDIDO) VALUES (103, 101, 8, 'B', 5, 'P', 7, 1)"));
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    const QString itens = QStringLiteral(
        "SELECT LISTAGG(SEQUENCIAL_ITEM_PEDIDO || ':' || QUANTIDADE_PESO || '/' || QUANTIDADE_PESO_BRUTO || '/' ||"
        " QUANTIDADE_EXPEDIDO || '/' || EXPEDIDO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO) FROM ZORDA_VEN.ITEM_PEDIDO");
    EXPECT_EQ(committed(itens), QStringLiteral("101:25/30/10/1 102:40/40/1/1 103:7///1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT EXPEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 101")), QStringLiteral("1"));
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}


// Business line "OUTR": the bulk items are typed per item with their packaging ("Pedido Sem Leitor"):
// the weight written without the packaging, a quantity of 0 refused, and the order expedited only
// when all its items are.
TEST_F(DetalheRomaneioTest, PerItemVariantWritesWeightWithoutPackaging) {
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR'"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) VALUES (3, 'Caixa', 0.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_EMBALAGEM)"
                      " VALUES (7, 77, 'Charque', 3)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 6,"
                      " TIPO_UNIDADE_MEDIDA = 'P', QUANTIDADE_PESO = 10, QUANTIDADE_EXPEDIDO = 2, EXPEDIDO = 0"));
  lista();
  marca(100);
  const QString item = QStringLiteral(
      "SELECT QUANTIDADE_PESO || '/' || QUANTIDADE_PESO_BRUTO || '/' || QUANTIDADE_EXPEDIDO || '/' || QUANTIDADE_FATURAR"
      " FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 101");
  const QString pedido = QStringLiteral("SELECT EXPEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 101");
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_TRUE(e.TabPedidoSemLeitorHalvisca->TabVisible());
    EXPECT_FALSE(e.TabPedidosSemLeitor->TabVisible());
    // Shown: the row posted again as it stands; its item is not expedited, nor its order.
    EXPECT_EQ(committed(item), QStringLiteral("10/11/2/2"));
    EXPECT_EQ(committed(pedido), QStringLiteral("0"));
    auto* g = e.cxGridItensHalvisca;
    ASSERT_EQ(g->rowCount(), 1);
    int peso = -1, quantidade = -1;
    for (int c = 0; c < g->columnCount(); ++c) {
      if (g->column(c)->FieldName == QLatin1String("PESO_BRUTO"))
        peso = c;
      if (g->column(c)->FieldName == QLatin1String("QUANTIDADE_EXPEDIDA"))
        quantidade = c;
    }
    script.expectMessage(QStringLiteral("Atenção! Quantidade não pode ser menor ou igual a zero. Por favor, verifique!"));
    try {
      g->setCellText(0, quantidade, QStringLiteral("0"));
    } catch (const EAbort&) {
    }
    EXPECT_EQ(committed(item), QStringLiteral("10/11/2/2"));
    e.Q_ItensSemLeitorHalvisca.cancel();

    g->setCellText(0, quantidade, QStringLiteral("4"));
    EXPECT_EQ(committed(item), QStringLiteral("9/11/4/4"));
    g->setCellText(0, peso, QStringLiteral("21"));
    EXPECT_EQ(committed(item), QStringLiteral("19/21/4/4"));
    EXPECT_EQ(committed(pedido), QStringLiteral("0"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1"));
    g->setCellText(0, quantidade, QStringLiteral("5"));
    EXPECT_EQ(committed(pedido), QStringLiteral("1"));
    EXPECT_EQ(e.DBTextPedidoPeso->Caption(), QStringLiteral("6"));
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}


// The credit panel: with the replicated history the client's snapshot is refreshed once on show and
// read from it; a branch of a network shows the network's column.
TEST_F(DetalheRomaneioTest, CreditPanelFromTheRefreshedHistory) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_LIMITE_CREDITO_RPL = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                      " VALOR_UNITARIO = 10, EXPEDIDO = 0"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_CREDITO = 5000, CGC_MATRIZ = '11.111.111/0001-91' WHERE CODIGO_CLIENTE = 1"));
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.HISTORICO_LIMITE_CREDITO_RPL WHERE CODIGO_CLIENTE = 1")),
              QStringLiteral("1"));
    ASSERT_TRUE(e.Q_Credito_Cliente.isActive());
    // 5000 less the open order (10 x 10); this order's own value is taken out of the debit.
    EXPECT_EQ(e.Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).asFloat(), 4900.0);
    EXPECT_EQ(e.Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DEBITO_TOTAL")).asFloat(), 0.0);
    EXPECT_TRUE(e.Q_Credito_Cliente.fieldByName(QStringLiteral("OBSERVACAO_ATUALIZACAO")).asString().startsWith(
        QStringLiteral("Atualizado em ")));
    EXPECT_TRUE(e.DBTextSaldoRede->isVisibleTo(&e));
    EXPECT_FALSE(e.DBTextSaldoCliente->isVisibleTo(&e));
    // The figures as the panel shows them, in its format "#,###,###,##0.00".
    EXPECT_EQ(e.DBTextCreditoRede->Caption(), QStringLiteral("5.000,00"));
    EXPECT_EQ(e.DBTextSaldoRede->Caption(), QStringLiteral("4.900,00"));
    EXPECT_EQ(e.DBTextDebitoRede->Caption(), QStringLiteral("0,00"));
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}

// F3 in each lookup field opens its dialog (second series for carrier and vehicle, first series with
// word search for the people and the sector), fills the field and runs its exit.
TEST_F(DetalheRomaneioTest, LookupsFillTheFieldAndRunItsExit) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE,"
                      " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (8, 'Translitoral', '33.333.333/0001-91', 70, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) VALUES (55, 5, 'Centro')"));
  exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET NOME = 'Joana' WHERE CODIGO_FUNCIONARIO = 42"));
  lista();
  marca(100);
  using zorda::framework::F_PesquisaGlobal;
  using zorda::framework::F_PesquisaGlobal5;
  F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    const struct {
      TDBEdit* campo;
      const char* dialogo;
      const char* busca;
      const char* nome;
      QVariant escolhido;
      QString texto;
    } casos[] = {
        {e.DBEdit2, "TF_PesquisaGlobal5", "Translitoral", "RAZAO_SOCIAL", 8, QStringLiteral("Translitoral")},
        {e.DBEdit7, "TF_PesquisaGlobal5", "Truck", "VEICULO_DESCRICAO", 30, QStringLiteral("ABC1D23 - Truck")},
        {e.DBEdit8, "TF_PesquisaGlobal", "Func 41", "MOTORISTA_NOME", 41, QStringLiteral("Func 41")},
        {e.DBEdit9, "TF_PesquisaGlobal", "Func 40", "ENTREGADOR_NOME", 40, QStringLiteral("Func 40")},
        {e.DBE_Entregador2, "TF_PesquisaGlobal", "Joana", "ENTREGADOR_NOME2", 42, QStringLiteral("Joana")},
        {e.DBEdit15, "TF_PesquisaGlobal", "Centro", "DESCRICAO_SETOR_ENTREGA", 5, QStringLiteral("Centro")},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      script.expectModal(QString::fromLatin1(c.dialogo), [&c](TForm& f) {
        if (auto* p = dynamic_cast<zorda::framework::TF_PesquisaGlobal*>(&f)) {
          p->Word_Search->setText(QString::fromUtf8(c.busca));
          p->B_Pesquisa->Click();
          ASSERT_EQ(p->Query.recordCount(), 1);
          p->B_OK->Click();
        } else {
          auto& b = dynamic_cast<zorda::framework::TF_PesquisaGlobal5&>(f);
          b.Word_Search->setText(QString::fromUtf8(c.busca));
          b.B_Localiza->Click();
        }
      });
      int key = VK_F3;
      c.campo->OnKeyDown(c.campo, key, Qt::NoModifier);
      EXPECT_EQ(c.campo->Field()->asString(), c.escolhido.toString());
      EXPECT_EQ(q.fieldByName(QLatin1String(c.nome)).asString(), c.texto);
    }
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_SETOR_ENTREGA")).asInteger(), 55);
    q.cancel();
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
  F_PesquisaGlobal->Free();
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal = nullptr;
  F_PesquisaGlobal5 = nullptr;
}

class TransporteTest : public DetalheRomaneioTest {
 protected:
  void SetUp() override {
    DetalheRomaneioTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.TRANSPORTADORA SET MDFE_GERAR = 1, GERA_MDFE_AUTOMATICO = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) VALUES (3, '02013000')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TIPO_MATERIAL, CODIGO_BARRA, PADRAO_CODIGO_BARRA)"
                        " VALUES (900, 'Alcatra', 'M', NULL, '13')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ID_CLASSIFICACAO_FISCAL, CODIGO_MATERIAL)"
                        " VALUES (7, 77, 'Alcatra', 3, 900)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO) VALUES ('74000-000', 'Avenida Goiás')"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CEP = '74000-000'"));
  }
};

// The carrier issues the MDF-e: the tab shows with the parameters' cargo type, predominant product
// (its NCM), the company's and the first delivery's postal codes; the product and postal code exits refuse unknowns.
TEST_F(TransporteTest, DefaultsAndChecksOfTheTransportData) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET TIPO_CARGA = 3, SEQ_PRODUTO_PREDOMINANTE = 7, PREENCHER_CEP_AUTOMATICAMENTE = 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CEP = '75000-000' WHERE CODIGO_EMPRESA = 1"));
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    auto& q = form->Q_Romaneio;
    EXPECT_TRUE(e.tbsTransporte->TabVisible());
    EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_CARGA")).asInteger(), 3);
    EXPECT_EQ(e.cmbTipoCarga->Text(), QStringLiteral("Frigorificada"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asInteger(), 77);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESC_PRODUTO")).asString(), QStringLiteral("Alcatra"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("SQ_PRODUTO_PREDOMINANTE")).asInteger(), 7);
    EXPECT_EQ(e.lblNCM->text(), QStringLiteral("02013000"));
    // The trip starts at the company's postal code and ends at the first delivery's.
    EXPECT_EQ(q.fieldByName(QStringLiteral("CEP_INICIAL")).asString(), QStringLiteral("75000-000"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("CEP_FINAL")).asString(), QStringLiteral("74000-000"));

    q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(99);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Produto não encontrado. Por favor, verifique!"));
    EXPECT_THROW(e.DBEProdPredominanteExit(e.DBEProdPredominante), EAbort);
    EXPECT_TRUE(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).isNull());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("DESC_PRODUTO")).isNull());
    EXPECT_EQ(e.lblNCM->text(), QStringLiteral("-"));

    q.fieldByName(QStringLiteral("CEP_INICIAL")).setValue(QStringLiteral("01001-000"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("CEP Inexistente. Por Favor, verifique!"));
    EXPECT_THROW(e.DBECepInicialExit(e.DBECepInicial), EAbort);
    EXPECT_TRUE(q.fieldByName(QStringLiteral("CEP_INICIAL")).isNull());
    q.fieldByName(QStringLiteral("CEP_INICIAL")).setValue(QStringLiteral("74000-000"));
    e.DBECepInicialExit(e.DBECepInicial);
    EXPECT_EQ(q.fieldByName(QStringLiteral("CEP_INICIAL")).asString(), QStringLiteral("74000-000"));
    q.cancel();
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}

// The GTIN: the material's bar code first, then the product's code within a homologated range of the
// company (of that length), then its box's code; internal-use codes never.
TEST_F(TransporteTest, GtinOrder) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.EAN_HOMOLOGADO (ID_EAN_HOMOLOGADO, CODIGO_EMPRESA, CONTRATO, PADRAO, FAIXA_INICIAL, FAIXA_FINAL)"
                      " VALUES (1, 1, '789123', '13', 100, 199)"));
  const auto ean = [this](const char* codigo, const char* natureza, const char* padrao) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, PADRAO, EAN, NATUREZA) VALUES (7, 1, :p, :e, :n)"),
         {{QStringLiteral("p"), QString::fromLatin1(padrao)}, {QStringLiteral("e"), QString::fromLatin1(codigo)},
          {QStringLiteral("n"), QString::fromLatin1(natureza)}});
  };
  ean("7891230002001", "P", "13");  // item 200: outside the range
  ean("17891230001504", "M", "UI");  // internal use
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    EXPECT_EQ(e.RetornaGTINProduto(77, 1), QString());
    ean("17891230001500", "M", "14");
    EXPECT_EQ(e.RetornaGTINProduto(77, 1), QStringLiteral("17891230001500"));
    ean("7891230001504", "P", "13");  // item 150
    ean("7891230001207", "P", "13");  // item 120: the smallest in the range
    EXPECT_EQ(e.RetornaGTINProduto(77, 1), QStringLiteral("7891230001207"));
    EXPECT_EQ(e.RetornaGTINProduto(77, 2), QString());
    exec(QStringLiteral("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_BARRA = '7890000000017'"));
    EXPECT_EQ(e.RetornaGTINProduto(77, 1), QStringLiteral("7890000000017"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.MATERIAL SET PADRAO_CODIGO_BARRA = 'UI'"));
    EXPECT_EQ(e.RetornaGTINProduto(77, 1), QStringLiteral("7891230001207"));
    EXPECT_EQ(e.RetornaNCMProduto(77), QStringLiteral("02013000"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 0"));
    EXPECT_EQ(e.RetornaNCMProduto(77), QString());
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  EXPECT_EQ(script.verify(), QString());
}

// Which item columns take typing: "Peso Bruto" when the first item's product asks it at closing; the
// quantity and weight unless an indirect export's first item is already linked to its export.
TEST_F(DetalheRomaneioTest, ItemColumnsByProductAndClosingState) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                      " QUANTIDADE_ORIGINAL = 10, QUANTIDADE_FATURAR = 10, EXPEDIDO = 0"));
  const struct {
    const char* caso;
    int brutoNoFechamento, exportacaoIndireta;
    bool vinculada;
    bool bruto, quantidade;
  } casos[] = {
      {"plain sale", 0, 0, false, false, true},
      {"gross weight asked at closing", 1, 0, false, true, true},
      {"indirect export not yet linked", 0, 1, false, false, true},
      {"indirect export already linked", 0, 1, true, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET INF_PESO_BRUTO_FECHA_ROMANEIO = :b"), {{QStringLiteral("b"), c.brutoNoFechamento}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET VENDA_EXPORTACAO_INDIRETA = :v"), {{QStringLiteral("v"), c.exportacaoIndireta}});
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO"));
    if (c.vinculada)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO (ID_ITEM_PEDIDO_EXPORTACAO, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 101)"));
    if (form) {
      form->Free();
      form = nullptr;
    }
    lista();
    marca(100);
    ScriptedMessages script;
    fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
      auto* g = e.cxGridItens;
      EXPECT_EQ(g->cellEditable(g->columnOfField(QStringLiteral("QUANTIDADE_PESO_BRUTO"))), c.bruto);
      EXPECT_EQ(g->cellEditable(g->columnOfField(QStringLiteral("QUANTIDADE_EXPEDIDO"))), c.quantidade);
      EXPECT_EQ(g->cellEditable(g->columnOfField(QStringLiteral("QUANTIDADE_PESO"))), c.quantidade);
      // "Importar Pesos" ticked: the weights come from the files, nothing is typed.
      EXPECT_TRUE(e.CheckBox1->isVisibleTo(&e));
      EXPECT_FALSE(e.b_ImportaPesos->isEnabled());
      e.CheckBox1->setChecked(true);
      e.CheckBox1Click(e.CheckBox1);
      EXPECT_TRUE(e.b_ImportaPesos->isEnabled());
      EXPECT_FALSE(g->cellEditable(g->columnOfField(QStringLiteral("QUANTIDADE_EXPEDIDO"))));
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      e.B_Sair->click();
    });
    EXPECT_EQ(script.verify(), QString());
  }
}

// Once the load has an invoice its header is grey and takes no typing, and the carrier's lookup takes
// no click; before, the carrier's field is white and its lookup works.
TEST_F(DetalheRomaneioTest, AnInvoicedLoadLocksTheHeader) {
  for (const bool faturado : {false, true}) {
    SCOPED_TRACE(faturado ? "invoiced" : "not invoiced");
    if (faturado)
      nota(500, 101, 100, QStringLiteral("G"));
    if (form) {
      form->Free();
      form = nullptr;
    }
    lista();
    marca(100);
    ScriptedMessages script;
    fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
      EXPECT_EQ(e.Panel1->isEnabled(), !faturado);
      EXPECT_EQ(e.Panel2->isEnabled(), !faturado);
      EXPECT_EQ(e.b_transportadora->isEnabled(), !faturado);
      EXPECT_EQ(e.DBEdit2->styleSheet(),
                faturado ? QStringLiteral("background-color: #f0f0f0") : QStringLiteral("background-color: white"));
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      e.B_Sair->click();
    });
    EXPECT_EQ(script.verify(), QString());
  }
}

// "Importar Pesos" reads the order's file from the weights folder and the items grid shows the
// imported weight at once.
TEST_F(DetalheRomaneioTest, ImportedWeightsShowInTheItems) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (7, 77, 'Alcatra')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 7, MODO_EMBARQUE = 'B', QUANTIDADE = 10,"
                      " QUANTIDADE_ORIGINAL = 10, QUANTIDADE_FATURAR = 10, EXPEDIDO = 0"));
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  {
    // One box: order 101, no box number, product 77, 12.345 kg, produced 04/03/2024 08:30.
    QString l(75, u' ');
    auto poe = [&l](int pos, const QString& v) { l.replace(pos - 1, v.size(), v); };
    poe(1, QStringLiteral("000101"));
    poe(8, QStringLiteral("00000000"));
    poe(17, QStringLiteral("000"));
    poe(29, QStringLiteral("0077"));
    poe(39, QStringLiteral("0012.345"));
    poe(48, QStringLiteral("000.250"));
    poe(56, QStringLiteral("001"));
    poe(63, QStringLiteral("20240304"));
    poe(72, QStringLiteral("0830"));
    QFile f(pasta.filePath(QStringLiteral("000101.EXP")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write((l + u'\n').toLatin1());
  }
  qputenv("ZORDA_PASTA_PESOS", QFile::encodeName(pasta.path()));
  lista();
  marca(100);
  ScriptedMessages script;
  fechamento(script, [&](TF_Faturamento_Detalhe_Romaneio& e) {
    e.CheckBox1->setChecked(true);
    e.CheckBox1Click(e.CheckBox1);
    e.b_ImportaPesos->click();
    EXPECT_DOUBLE_EQ(e.Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_PESO")).asFloat(), 12.345);
    EXPECT_EQ(e.Q_Item_Pedido.fieldByName(QStringLiteral("EXPEDIDO")).asInteger(), 1);
    EXPECT_EQ(e.lblProgresso->text(), QString());
    script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    e.B_Sair->click();
  });
  qunsetenv("ZORDA_PASTA_PESOS");
  EXPECT_EQ(script.verify(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
