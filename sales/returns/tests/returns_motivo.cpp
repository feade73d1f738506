// The return reasons registry (list by activity state and its editor) and the manual shipped
// quantities of a re-billing order, both opened from the goods-return wizard.
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/data/memtable.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QTest>
#include "sales/returns/U_DevolucaoExportacaoProdutosManual.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/U_MotivoDevolucao.h"
#include "sales/returns/U_MotivoDevolucaoDetalhe.h"

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class Motivo : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* s : {
             "INSERT INTO ZORDA_VEN.SETOR_OCORRENCIA_DEVOLUCAO (ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO) VALUES (1, 'Transporte')",
             "INSERT INTO ZORDA_VEN.SETOR_OCORRENCIA_DEVOLUCAO (ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO) VALUES (2, 'Comercial')",
             "INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO)"
             " VALUES (3, 'Avaria', 0, 1, 1)",
             "INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO)"
             " VALUES (4, 'Quebra de peso', 1, 0, 1)",
             "INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO, ATIVO)"
             " VALUES (5, 'Antigo', 0, 0, 0)",
         })
      host.execute(u(s));
  }
  void TearDown() override {
    if (lista)
      lista->Free();
    LibraryTest::TearDown();
  }
  TF_MotivoDevolucao* abreLista() {
    lista = zorda::ui::create<TF_MotivoDevolucao>(&app);
    lista->Show();
    return lista;
  }
  // The grid's rows: code, description, weight break and confirmation texts.
  QStringList linhas() {
    QStringList r;
    zorda::data::Query& q = lista->Q_MotivoDevolucao;
    for (q.first(); !q.eof(); q.next())
      r << QStringLiteral("%1 %2 %3 %4")
               .arg(q.fieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")).asString(), q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                    q.fieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).asString(), q.fieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).asString());
    return r;
  }
  TF_MotivoDevolucao* lista = nullptr;
};

}  // namespace

TEST_F(Motivo, ListaPorSituacao) {
  abreLista();
  EXPECT_EQ(lista->Caption(), u("Motivo Devolução"));
  EXPECT_EQ(linhas(), QStringList({u("3 Avaria Não Sim"), u("4 Quebra de peso Sim Não")}));
  lista->rdgAtivos->setItemIndex(1);
  lista->rdgAtivos->OnClick(lista->rdgAtivos);
  EXPECT_EQ(linhas(), QStringList({u("5 Antigo Não Não")}));
}

// A new reason starts active, not a weight break and to be confirmed at reception, with the next code
// of the sequence; the weight break can be ticked and unticked until it is saved.
TEST_F(Motivo, NovoMotivoComPadroes) {
  ScriptedMessages msgs;
  abreLista();
  msgs.expectModal(QStringLiteral("TF_MotivoDevolucaoDetalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
    EXPECT_EQ(d.Caption(), u("Motivo Devolução Detalhe"));
    EXPECT_FALSE(d.DBCheckBox1->ReadOnly());
    EXPECT_FALSE(d.DBCheckBox1->isChecked());
    EXPECT_TRUE(d.DBCheckBox2->isChecked());
    EXPECT_TRUE(d.DBCheckBox3->isChecked());
    EXPECT_EQ(d.DBEdit2->text(), QStringLiteral("1"));
    EXPECT_EQ(d.DBLookupComboBox1->Items(), QStringList({u("Comercial"), u("Transporte")}));
    d.DBEdit1->setText(u("Embalagem violada"));
    d.DBEdit1->UpdateRecord();
    d.DBCheckBox1->click();
    d.DBCheckBox1->click();
    d.DBCheckBox2->click();
    d.DBLookupComboBox1->setKeyValue(2);
    d.B_Grava->Click();
  });
  lista->B_Novo->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO || '|' || QUEBRA_PESO || '|' || CONFIRMAR_MOTIVO || '|' || ATIVO || '|' ||"
                                     " ID_SETOR_OCORRENCIA_DEVOLUCAO FROM ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = 1")),
            u("Embalagem violada|0|0|1|2"));
  EXPECT_EQ(linhas(), QStringList({u("1 Embalagem violada Não Não"), u("3 Avaria Não Sim"), u("4 Quebra de peso Sim Não")}));
}

// A saved weight break is locked in the editor; another reason is not.
TEST_F(Motivo, QuebraDePesoGravadaFicaTravada) {
  ScriptedMessages msgs;
  abreLista();
  for (const auto& [codigo, travado] : {std::pair{3, false}, std::pair{4, true}}) {
    ASSERT_TRUE(lista->Q_MotivoDevolucao.locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), codigo));
    msgs.expectModal(QStringLiteral("TF_MotivoDevolucaoDetalhe"), [&, travado = travado](TForm& f) {
      auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
      EXPECT_EQ(d.DBCheckBox1->ReadOnly(), travado);
      d.B_Sair->Click();
    });
    lista->B_Altera->Click();
  }
  EXPECT_EQ(msgs.verify(), QString());
}

// Saving an inactive reason while the active ones are listed takes it off the list when the editor closes.
TEST_F(Motivo, MotivoInativadoSaiDaLista) {
  ScriptedMessages msgs;
  abreLista();
  ASSERT_TRUE(lista->Q_MotivoDevolucao.locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 3));
  msgs.expectModal(QStringLiteral("TF_MotivoDevolucaoDetalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
    d.DBCheckBox3->click();
    d.B_Grava->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linhas(), QStringList({u("4 Quebra de peso Sim Não")}));
  EXPECT_EQ(committed(QStringLiteral("SELECT ATIVO FROM ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = 3")), u("0"));
}

// Cancel on "Dados alterados..." keeps the editor open on the typed row: the list is not reopened under
// it and the sector lookup stays open; No then leaves without saving.
TEST_F(Motivo, CancelarAoFecharMantemOEditor) {
  ScriptedMessages msgs;
  abreLista();
  F_MotivoDevolucao = lista;
  ASSERT_TRUE(lista->Q_MotivoDevolucao.locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 3));
  msgs.expectModal(QStringLiteral("TF_MotivoDevolucaoDetalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_MotivoDevolucaoDetalhe&>(f);
    d.DBEdit1->setText(u("Avaria no transporte"));
    d.DBEdit1->UpdateRecord();
    msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Dados alterados. Deseja gravar o registro?"), mrCancel);
    d.B_Sair->Click();
    EXPECT_EQ(lista->Q_MotivoDevolucao.state(), zorda::data::DataSetState::Edit);
    EXPECT_EQ(lista->Q_MotivoDevolucao.fieldByName(QStringLiteral("DESCRICAO")).asString(), u("Avaria no transporte"));
    EXPECT_TRUE(d.qrySetorOcorrenciaDevolucao.isActive());
    msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Dados alterados. Deseja gravar o registro?"), mrNo);
    d.B_Sair->Click();
  });
  lista->B_Altera->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO FROM ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = 3")), u("Avaria"));
  F_MotivoDevolucao = nullptr;
}

// A list whose editor could not be made still reads: its buttons do nothing instead of failing.
TEST_F(Motivo, SemEditorOsBotoesNadaFazem) {
  ScriptedMessages msgs;
  abreLista();
  TF_MotivoDevolucaoDetalhe* editor = F_MotivoDevolucaoDetalhe.get();
  F_MotivoDevolucaoDetalhe = nullptr;
  for (TSpeedButton* b : {lista->B_Novo, lista->B_Altera, lista->B_Exclui})
    b->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linhas(), QStringList({u("3 Avaria Não Sim"), u("4 Quebra de peso Sim Não")}));
  F_MotivoDevolucaoDetalhe = editor;
}

// The wizard's registry button shows the list modally and releases it.
TEST_F(Motivo, AssistenteAbreOCadastro) {
  DevolucaoEmAndamento devolucao;
  devolucao.modalidade_devolucao = 0;
  auto* w = zorda::ui::create<TF_DevolucaoMercadoriaAssistente>(&app, &devolucao);
  w->FormShow(w);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_MotivoDevolucao"), [&](TForm& f) {
    auto& l = static_cast<TF_MotivoDevolucao&>(f);
    EXPECT_EQ(l.Q_MotivoDevolucao.recordCount(), 2);
    l.B_Sair->Click();
  });
  w->B_Motivo->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(F_MotivoDevolucao.get(), nullptr);
  w->Free();
}

namespace {

class Manual : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    for (const char* s : {
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL) VALUES (900, 'Cliente', 'Mercado Um Ltda')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (11, 110, 'Costela')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (12, 105, 'Alcatra')",
             "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES (600, 1, 900)",
             "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (61, 600, 11, 10)",
             "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (62, 600, 12, 5)",
         })
      host.execute(u(s));
  }
  void TearDown() override {
    if (tela)
      tela->Free();
    LibraryTest::TearDown();
  }
  TF_DevolucaoExportacaoProdutosManual* abre() {
    tela = zorda::ui::create<TF_DevolucaoExportacaoProdutosManual>(&app);
    tela->FormShow(tela);
    return tela;
  }
  QStringList linhas() {
    QStringList r;
    zorda::data::Query& q = tela->Q_Item_Pedido;
    for (q.first(); !q.eof(); q.next())
      r << QStringLiteral("%1 %2").arg(q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(), q.fieldByName(QStringLiteral("DESCRICAO")).asString());
    return r;
  }
  TF_DevolucaoExportacaoProdutosManual* tela = nullptr;
};

}  // namespace

TEST_F(Manual, SemPedidoNaChaveZeroAbreVazio) {
  abre();
  EXPECT_EQ(tela->Caption(), u("Exportação dos Produtos Expedidos - Manual"));
  EXPECT_EQ(tela->EditPedido->text(), QStringLiteral("0"));
  EXPECT_EQ(tela->lblCliente->text(), QStringLiteral("-"));
  EXPECT_FALSE(tela->Q_Item_Pedido.isActive() && !tela->Q_Item_Pedido.isEmpty());
}

// The order listed under key 0 opens with its items by product code; a shipped quantity of 12 is also
// the quantity to invoice, written at once; an unknown order leaves grid and name as they were.
TEST_F(Manual, QuantidadeExpedidaEhAFaturar) {
  host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 600)"));
  abre();
  EXPECT_EQ(tela->EditPedido->text(), QStringLiteral("600"));
  EXPECT_EQ(tela->lblCliente->text(), u("Mercado Um Ltda"));
  EXPECT_EQ(linhas(), QStringList({u("105 Alcatra"), u("110 Costela")}));
  zorda::data::Query& q = tela->Q_Item_Pedido;
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 61));
  q.edit();
  q.fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).setValue(12);
  q.fieldByName(QStringLiteral("QUANTIDADE_PESO")).setValue(118.4);
  q.post();
  EXPECT_EQ(scalar(QStringLiteral("SELECT QUANTIDADE_EXPEDIDO || '|' || QUANTIDADE_PESO || '|' || QUANTIDADE_FATURAR FROM ZORDA_VEN.ITEM_PEDIDO"
                                  " WHERE SEQUENCIAL_ITEM_PEDIDO = 61")),
            u("12|118,4|12"));
  EXPECT_FALSE(q.updatesPending());
  // No new rows: the insert is dropped without a message.
  try {
    q.append();
  } catch (const std::exception&) {
  }
  EXPECT_EQ(q.recordCount(), 2);
  tela->EditPedido->setText(QStringLiteral("999"));
  tela->EditPedidoExit(tela->EditPedido);
  EXPECT_EQ(tela->lblCliente->text(), u("Mercado Um Ltda"));
  EXPECT_EQ(linhas(), QStringList({u("105 Alcatra"), u("110 Costela")}));
}

// Key 0 is shared with other work: a number there that is no order is passed over.
TEST_F(Manual, AbreNoPrimeiroPedidoDaChaveZero) {
  host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 5)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 600)"));
  abre();
  EXPECT_EQ(tela->EditPedido->text(), QStringLiteral("600"));
  EXPECT_EQ(tela->lblCliente->text(), u("Mercado Um Ltda"));
  EXPECT_EQ(linhas().size(), 2);
}

// The order number takes whole numbers only, as typed.
TEST_F(Manual, PedidoSoAceitaNumerosInteiros) {
  abre();
  tela->EditPedido->clear();
  tela->EditPedido->setFocus();
  QTest::keyClicks(tela->EditPedido, QStringLiteral("6a0.0,5"));
  EXPECT_EQ(tela->EditPedido->text(), QStringLiteral("6005"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
