// The load row's checks on every post of Q_Romaneio, and what applying the list's cache writes.
#include "billingtest.h"

#include <QApplication>

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

#include <functional>

namespace {

// A load of company 1 ready to close: carrier 7, vehicle 30, driver 40, weighing 1, one expedited
// order; the people and the vehicle are active.
class RomaneioValidacaoTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SOLICITA_PLACA_EXPEDICAO = 1"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.111.111/0001-91' WHERE CODIGO_EMPRESA = 1"));
    for (int e : {70, 71, 72})
      entidade(e, 1);
    entidade(79, 0);
    transportadora(7, 70, QStringLiteral("22.222.222/0001-91"));
    transportadora(9, 79, QStringLiteral("33.333.333/0001-91"));
    funcionario(40, QStringLiteral("Motorista Ativo"), 71);
    funcionario(41, QStringLiteral("Entregador Inativo"), 79);
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) VALUES (30, 'ABC1D23', 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, ATIVO_INATIVO) VALUES (31, 'XYZ9K88', 'I')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO)"
                        " VALUES (1, 1, 'Traseiro com osso', 'CCO')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, TIPO_CLASSIFICACAO)"
                        " VALUES (2, 2, 'Picanha', 'CSO')"));
    romaneio(100, 1, hoje,
             {QStringLiteral("CODIGO_MODALIDADE_FRETE=0"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA=7"),
              QStringLiteral("CODIGO_VEICULO=30"), QStringLiteral("CODIGO_MOTORISTA=40"), QStringLiteral("ID_PESAGEM=1")});
    pedido(101, 100, QStringLiteral("A"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = 101"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET EXPEDIDO = 1, SEQUENCIAL_PRODUTO = 1, QUANTIDADE_EXPEDIDO = 8"
                        " WHERE SEQUENCIAL_ITEM_PEDIDO = 101"));
  }
  void entidade(int id, int ativa) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA) VALUES (:i, 'Entidade', :a)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("a"), ativa}});
  }
  void transportadora(int seq, int entidadeId, const QString& cgc, int cte = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE,"
                        " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (:s, 'Transportadora ' || :s, :c, :e, :g)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("c"), cgc}, {QStringLiteral("e"), entidadeId}, {QStringLiteral("g"), cte}});
  }
  void funcionario(int codigo, const QString& nome, int entidadeId) {
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (:c, :n, :e)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), nome}, {QStringLiteral("e"), entidadeId}});
  }

  struct Flags {
    bool editor = false, grava = false, frete = false, gravandoFrete = false;
  };
  // Posts load 100 with the given column values under the given flags: the message shown, "" when the
  // post passed. The row's changes are undone afterwards.
  QString posta(const QList<std::pair<QString, QVariant>>& valores, Flags flags) {
    auto& q = form->Q_Romaneio;
    EXPECT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    TF_Faturamento::EditorRomaneio editor;
    form->editorRomaneio = flags.editor ? &editor : nullptr;
    form->frete = flags.frete;
    form->GravandoFreteRomaneio = flags.gravandoFrete;
    ScriptedMessages script;
    q.edit();
    form->grava_romaneio = flags.grava;  // the post's own flags, set after the edit as the openers do
    for (const auto& [campo, valor] : valores)
      q.fieldByName(campo).setValue(valor);
    QString mensagem;
    try {
      q.post();
    } catch (const zorda::data::SilentAbort&) {
    }
    if (!script.messages.isEmpty())
      mensagem = script.messages.first().text;
    ultimoSetor = q.fieldByName(QStringLiteral("ID_SETOR_ENTREGA")).value();
    if (q.state() != zorda::data::DataSetState::Browse)
      q.cancel();
    q.cancelUpdates();
    form->editorRomaneio = nullptr;
    form->frete = form->GravandoFreteRomaneio = false;
    return mensagem;
  }
  TF_Faturamento* lista() {
    abre();
    situacoes(true, true, true, true);
    return form;
  }
  QVariant ultimoSetor;
};

const QVariant nulo;

TEST_F(RomaneioValidacaoTest, ChecksInOrderAsATable) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) VALUES (55, 5, 'Centro')"));
  // CT-e orders: 1 of carrier 8's entity, open with balance; 2 closed; 3 cancelled; 4 no balance; 5 of another issuer.
  entidade(80, 1);
  transportadora(8, 80, QStringLiteral("44.444.444/0001-91"), 1);
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_PEDIDO (ID_CTE_PEDIDO, ID_ENTIDADE_EMITENTE, SITUACAO, VALOR_TOTAL, VALOR_UTILIZADO)"
                      " SELECT 1, 80, 'A', 500, 100 FROM DUAL UNION ALL SELECT 2, 80, 'F', 500, 0 FROM DUAL"
                      " UNION ALL SELECT 3, 80, 'C', 500, 0 FROM DUAL UNION ALL SELECT 4, 80, 'A', 500, 500 FROM DUAL"
                      " UNION ALL SELECT 5, 70, 'A', 500, 0 FROM DUAL"));
  lista();
  const Flags nenhum;
  const Flags editor{true, true, false, false};
  const QString avisoCte = QStringLiteral("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de"
                                          " Transporte.\r\nÉ necessário informar o Pedido CT-e. ");
  const struct {
    const char* caso;
    QList<std::pair<QString, QVariant>> valores;
    Flags flags;
    QString mensagem;  // "" = accepted
  } cases[] = {
      {"valid load saved by the editor", {}, editor, QString()},
      {"seal with the freight open", {{QStringLiteral("NUMERO_LACRE"), QStringLiteral("L-1")}}, {true, true, true, false},
       QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!")},
      {"seal with the freight closed for billing",
       {{QStringLiteral("NUMERO_LACRE"), QStringLiteral("L-1")}, {QStringLiteral("USUARIO_LIBERACAO_FATURAMENTO"), QStringLiteral("ANA")}},
       {true, true, true, false}, QString()},
      {"no carrier", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), nulo}}, editor,
       QStringLiteral("É necessário selecionar a Transportadora !")},
      {"no carrier outside the editor", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), nulo}}, nenhum, QString()},
      {"hooks over the bone-in boxes", {{QStringLiteral("QUANTIDADE_GANCHO"), 10}}, editor,
       QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (8)!")},
      {"hooks within the bone-in boxes, counted by absolute value", {{QStringLiteral("QUANTIDADE_GANCHO"), -8}}, editor, QString()},
      {"weighing required", {{QStringLiteral("ID_PESAGEM"), nulo}}, editor,
       QStringLiteral("É necessário informar uma pesagem para este romaneio.")},
      {"carrier that needs a CT-e order", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8}}, editor, avisoCte},
      {"CT-e order not registered", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8}, {QStringLiteral("ID_CTE_PEDIDO"), 99}}, editor,
       QStringLiteral("Atenção! Pedido CT-e não cadastrado.")},
      {"CT-e order of another issuer", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8}, {QStringLiteral("ID_CTE_PEDIDO"), 5}}, editor,
       QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada.")},
      {"CT-e order closed", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8}, {QStringLiteral("ID_CTE_PEDIDO"), 2}}, editor,
       QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado.")},
      {"CT-e order cancelled", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8}, {QStringLiteral("ID_CTE_PEDIDO"), 3}}, editor,
       QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado.")},
      {"CT-e order without balance", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8}, {QStringLiteral("ID_CTE_PEDIDO"), 4}}, editor,
       QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero.")},
      {"CT-e order good", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 8}, {QStringLiteral("ID_CTE_PEDIDO"), 1}}, editor, QString()},
      {"justification of 14 characters", {{QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"), QStringLiteral(" 12345678901234 ")}},
       {false, false, false, true}, QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres")},
      {"justification of 15 characters", {{QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"), QStringLiteral("123456789012345")}},
       {false, false, false, true}, QString()},
      {"inactive carrier", {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), 9}, {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("T9")}}, nenhum,
       QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")},
      {"inactive driver", {{QStringLiteral("CODIGO_MOTORISTA"), 41}, {QStringLiteral("MOTORISTA_NOME"), QStringLiteral("X")}}, nenhum,
       QStringLiteral("Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")},
      {"inactive deliverer 1", {{QStringLiteral("CODIGO_ENTREGADOR"), 41}, {QStringLiteral("ENTREGADOR_NOME"), QStringLiteral("X")}}, nenhum,
       QStringLiteral("Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")},
      {"inactive deliverer 2", {{QStringLiteral("CODIGO_ENTREGADOR2"), 41}, {QStringLiteral("ENTREGADOR_NOME2"), QStringLiteral("X")}}, nenhum,
       QStringLiteral("Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")},
      {"inactive deliverer without a name", {{QStringLiteral("CODIGO_ENTREGADOR2"), 41}, {QStringLiteral("ENTREGADOR_NOME2"), nulo}}, nenhum,
       QString()},
      {"vehicle not found", {{QStringLiteral("CODIGO_VEICULO"), 77}}, nenhum, QStringLiteral("Atenção! Veículo não localizado. Verifique!")},
      {"inactive vehicle", {{QStringLiteral("CODIGO_VEICULO"), 31}}, nenhum,
       QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!")},
      {"no freight (9) skips carrier, weighing, CT-e and people",
       {{QStringLiteral("CODIGO_MODALIDADE_FRETE"), 9}, {QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), nulo}, {QStringLiteral("ID_PESAGEM"), nulo},
        {QStringLiteral("CODIGO_ENTREGADOR"), 41}, {QStringLiteral("ENTREGADOR_NOME"), QStringLiteral("X")}},
       editor, QString()},
      {"no freight (9) still checks the vehicle", {{QStringLiteral("CODIGO_MODALIDADE_FRETE"), 9}, {QStringLiteral("CODIGO_VEICULO"), 31}},
       editor, QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!")},
      {"a tick reaches steps 1 and 2 only",
       {{QStringLiteral("SELECAO_EDOC"), 1}, {QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), nulo}, {QStringLiteral("CODIGO_VEICULO"), 31}},
       editor, QString()},
      {"a tick with a seal while the freight is open",
       {{QStringLiteral("SELECAO_EDOC"), 1}, {QStringLiteral("NUMERO_LACRE"), QStringLiteral("L-2")}}, {true, true, true, false},
       QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(posta(c.valores, c.flags), c.mensagem);
  }
}

TEST_F(RomaneioValidacaoTest, FirstSealRefusedWhileAnOrderIsInExpedition) {
  pedido(102, 100, QStringLiteral("A"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = 102"));
  lista();
  ScriptedMessages script;
  auto& q = form->Q_Romaneio;
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
  TF_Faturamento::EditorRomaneio editor;
  form->editorRomaneio = &editor;
  q.edit();
  form->grava_romaneio = true;
  q.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QStringLiteral("L-9"));
  script.expectMessage(QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram"
                                      " encerrados na Expedição. Por favor, verifique!"));
  EXPECT_THROW(q.post(), zorda::data::SilentAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(script.messages.first().caption, QStringLiteral(".:: Advertência ::."));
  // The typed seal stays in the row being edited.
  EXPECT_EQ(q.state(), zorda::data::DataSetState::Edit);
  EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_LACRE")).asString(), QStringLiteral("L-9"));
  q.cancel();
  form->editorRomaneio = nullptr;
}

TEST_F(RomaneioValidacaoTest, HooksWithoutBoneInAndBatchesCounted) {
  lista();
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 2"));
  const Flags editor{true, true, false, false};
  EXPECT_EQ(posta({{QStringLiteral("QUANTIDADE_GANCHO"), 1}}, editor),
            QStringLiteral("Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui carregamento"
                           " de carne com osso!"));
  // Bone-in boxes with batches count their batch rows.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET SEQUENCIAL_PRODUTO = 1"));
  for (int i = 1; i <= 3; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (:i, 101)"),
         {{QStringLiteral("i"), i}});
  EXPECT_EQ(posta({{QStringLiteral("QUANTIDADE_GANCHO"), 4}}, editor),
            QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (3)!"));
  EXPECT_EQ(posta({{QStringLiteral("QUANTIDADE_GANCHO"), 3}}, editor), QString());
}

TEST_F(RomaneioValidacaoTest, OperationTypeAndDeliverySector) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) VALUES (55, 5, 'Centro')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_SETOR_ENTREGA = 55, ID_TIPO_OPERACAO_TRANSP = 3"));
  lista();
  const Flags editor{true, true, false, false};
  // Without the multi CT-e integration the operation type is cleared; the sector id follows its code.
  EXPECT_EQ(posta({}, editor), QString());
  auto& q = form->Q_Romaneio;
  q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100);
  TF_Faturamento::EditorRomaneio aberto;
  form->editorRomaneio = &aberto;
  q.edit();
  form->grava_romaneio = true;
  q.post();
  EXPECT_TRUE(q.fieldByName(QStringLiteral("ID_TIPO_OPERACAO_TRANSP")).isNull());
  EXPECT_EQ(q.fieldByName(QStringLiteral("ID_SETOR_ENTREGA")).asInteger(), 55);
  q.cancelUpdates();
  form->editorRomaneio = nullptr;
  // No freight (9) clears the sector id.
  posta({{QStringLiteral("CODIGO_MODALIDADE_FRETE"), 9}}, editor);
  EXPECT_TRUE(ultimoSetor.isNull());

  form->Free();
  form = nullptr;
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ATIVAR_INTEGRACAO_MULTI_CTE = 1"));
  lista();
  EXPECT_EQ(posta({{QStringLiteral("ID_TIPO_OPERACAO_TRANSP"), 0}}, editor),
            QStringLiteral("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."));
  EXPECT_EQ(posta({{QStringLiteral("ID_TIPO_OPERACAO_TRANSP"), 3}}, editor), QString());
}

TEST_F(RomaneioValidacaoTest, WarehouseReturnInvoiceAndPallets) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, DESCRICAO, ID_ENTIDADE) VALUES (1, 'Porto', 72)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (60, 'Armazém', 72)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (61, 'Outro', 70)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) VALUES (900, 60)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) VALUES (901, 61)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR) VALUES (902, 60)"));
  romaneio(200, 1, hoje, {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA=902")});
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET LOCAL_EXPEDICAO = 'A', ID_ARMAZEM_EXPORTACAO = 1 WHERE SEQUENCIAL_ROMANEIO = 100"));
  // A boneless item whose box left on a pallet: the box names the order item's batch it was shipped
  // as, as the pallet dialog counts it (the batch's own entry-batch id points elsewhere).
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (111, 101, 2)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_PALLET_EXPEDICAO, ID_ITEM_PEDIDO_LOTE) VALUES (1, 5, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA) VALUES (2)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE_ENTRADA) VALUES (1, 111, 2)"));
  lista();
  const QString retorno =
      QStringLiteral("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! ");
  const QString pallets = QStringLiteral("Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!");
  const Flags nenhum;
  EXPECT_EQ(posta({{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 900}}, nenhum), QString());
  EXPECT_EQ(posta({{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 901}}, nenhum), retorno);  // another supplier
  EXPECT_EQ(posta({{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 902}}, nenhum), retorno);  // on load 200
  EXPECT_EQ(posta({{QStringLiteral("ATIVAR_CONTROLE_PALLET"), 1}}, nenhum), pallets);
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET QUANTIDADE_PALLET = 2 WHERE SEQUENCIAL_PEDIDO = 101"));
  EXPECT_EQ(posta({{QStringLiteral("ATIVAR_CONTROLE_PALLET"), 1}}, nenhum), QString());
}

// The selection buttons' posts are tick posts: an inactive vehicle on a listed load stops nothing.
TEST_F(RomaneioValidacaoTest, SelectionButtonsPassWithAnInactiveVehicleListed) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_VEICULO = 31 WHERE SEQUENCIAL_ROMANEIO = 100"));
  romaneio(300, 1, hoje);
  pedido(301, 300, QStringLiteral("A"));
  lista();
  ScriptedMessages script;
  form->b_SelecionarTodos->Click();
  form->b_InverterSelecao->Click();
  form->b_SelecionarTodos->Click();
  form->b_DesmarcarTodos->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(form->ContaRomaneiosSelecionados(), 0);
}

// Applying the list's cache writes the edited load only: a row whose only change is its tick, read
// before another user changed that load, writes nothing.
TEST_F(RomaneioValidacaoTest, ApplyingWritesTheEditedLoadOnly) {
  romaneio(300, 1, hoje, {QStringLiteral("NUMERO_LACRE='ANTIGO'")});
  pedido(301, 300, QStringLiteral("A"));
  lista();
  auto& q = form->Q_Romaneio;
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 300));
  q.edit();
  q.fieldByName(QStringLiteral("SELECAO_EDOC")).setValue(1);
  q.post();
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NUMERO_LACRE = 'OUTRO USUARIO' WHERE SEQUENCIAL_ROMANEIO = 300"));
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
  q.edit();
  q.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QStringLiteral("L-100"));
  q.fieldByName(QStringLiteral("QUANTIDADE_GANCHO")).setValue(8);
  q.post();
  dm->Database1.startTransaction();
  q.applyUpdates();
  dm->Database1.commit();
  q.commitUpdates();
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_LACRE || '/' || QUANTIDADE_GANCHO FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 100")),
            QStringLiteral("L-100/8"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_LACRE FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 300")),
            QStringLiteral("OUTRO USUARIO"));
  // The tick itself stays on the list.
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 300));
  EXPECT_EQ(q.fieldByName(QStringLiteral("SELECAO_EDOC")).asInteger(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
