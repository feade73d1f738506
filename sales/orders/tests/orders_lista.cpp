// The order list as the user drives it: the search bar (fields, operators, period, situations), the
// selection marks, the refusals of an alteration and the editor opened from the search.
#include "sales/orders/tests/orderstest.h"
#include "sales/orders/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/U_DigitacaoPedidoMover.h"

#include <QApplication>
#include <QTest>

#include "platform/ui/keys.h"

namespace {

// The list's search bar set as a user sets it, then "Localiza".
struct Busca {
  int campo = 0;
  int operador = 3;
  QString texto;
  int periodo = 0;
};

}  // namespace

class OrdersListaTest : public OrdersTest {
 protected:
  void busca(const Busca& b) {
    lista->ComboCampo->setItemIndex(b.campo);
    lista->ComboOperador->setItemIndex(b.operador);
    lista->Word_Search->setText(b.texto);
    lista->ComboPeriodo->setItemIndex(b.periodo);
    lista->B_Localiza->Click();
  }
  QList<int> listados() { return coluna("SEQUENCIAL_PEDIDO").keys(); }
};

TEST_F(OrdersListaTest, BuscaPorCampoOperadorPeriodoESituacao) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPEDIDO) VALUES (77, 1, 0)");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (2, 'Bonificação')");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 1)");
  pedido(1, {"FECHADO=1"});
  pedido(2, {"DATA_EMISSAO=TRUNC(SYSDATE) - 1", "FECHADO=1"});
  pedido(3, {"DATA_EMISSAO=TRUNC(SYSDATE) - 20", "SEQUENCIAL_ROMANEIO=77", "SITUACAO='C'"});
  pedido(4, {"SITUACAO='C'"});
  pedido(5, {"SEQUENCIAL_CATEGORIA_PEDIDO=2", "NUMERO_PEDIDO=115", "FECHADO=1"});
  for (int p : {1, 2, 4, 5})
    item(p * 10, p);
  criaLista();
  struct Caso {
    Busca b;
    QList<int> esperados;
  };
  const Caso casos[] = {
      {{0, 3, "", 0}, {1, 4, 5}},                 // no text: today, every situation
      {{0, 3, "3", 0}, {3}},                      // "=" on the number skips the period and the situations
      {{0, 0, "1", 0}, {1, 5}},                   // "Contendo": '%1%' over today's
      {{0, 1, "11", 0}, {5}},                     // "Iniciado"
      {{0, 2, "5", 0}, {5}},                      // "Finalizado"
      {{0, 6, "1", 0}, {2, 3, 4, 5}},             // ">" compares numbers, whatever the period
      {{0, 8, "4", 1}, {1, 2, 3, 5}},             // "<>"
      {{2, 3, "77", 0}, {3}},                     // the load's orders, whatever their date and situation
      {{1, 3, "2", 0}, {5}},                      // category (outer level), within the period
      {{3, 3, "900", 2}, {1, 2, 4, 5}},           // client, this week (Monday the 4th to today)
      {{0, 3, "", 5}, {3}},                       // last month
      {{0, 3, "OR 1=1", 0}, {}},                  // typed text is a value: not a number, nothing runs
  };
  for (const Caso& c : casos) {
    if (c.b.texto == QStringLiteral("OR 1=1")) {
      EXPECT_ANY_THROW(busca(c.b));
      continue;
    }
    busca(c.b);
    EXPECT_EQ(listados(), c.esperados) << c.b.campo << " " << c.b.operador << " " << c.b.texto.toStdString();
  }
  // Situations: one unticked leaves the others (and unticks "Todas"); none or all give no condition.
  busca({0, 3, "", 0});
  lista->cbCancelados->setChecked(false);
  EXPECT_FALSE(lista->cbTodasSituacoes->isChecked());
  EXPECT_EQ(listados(), QList<int>({1, 4, 5})) << "changing a box does not search";
  busca({0, 3, "", 0});
  EXPECT_EQ(listados(), QList<int>({1, 5}));
  lista->cbCancelados->setChecked(true);
  EXPECT_TRUE(lista->cbTodasSituacoes->isChecked());
  lista->cbTodasSituacoes->setChecked(false);
  for (TCheckBox* b : {lista->cbIncompletos, lista->cbPendentes, lista->cbAprovados, lista->cbEmExpedicao, lista->cbFaturados,
                       lista->cbCancelados, lista->cbReprovados, lista->cbExpedidos})
    EXPECT_FALSE(b->isChecked());
  busca({0, 3, "", 0});
  EXPECT_EQ(listados(), QList<int>({1, 4, 5}));
  // The number search with a text switches the period and situation filters off.
  lista->ComboCampo->setItemIndex(0);
  lista->Word_Search->setText(QString());
  QTest::keyClicks(lista->Word_Search, QStringLiteral("3"));
  EXPECT_FALSE(lista->gbSituacoes->isEnabled());
  EXPECT_FALSE(lista->ComboPeriodo->isEnabled());
  // The cancel button follows the first order listed and the user's right.
  funcionario({"CANCELAR_PEDIDO=1"});
  busca({0, 3, "1", 0});
  EXPECT_TRUE(lista->B_Cancela->isEnabled());
  busca({0, 3, "4", 0});
  EXPECT_FALSE(lista->B_Cancela->isEnabled());
}

TEST(OrdersListaPeriodo, PeriodosDoDia) {
  const QDate segunda(2024, 3, 4), primeiroMarco(2024, 3, 1), nada;
  using P = std::pair<QDate, QDate>;
  EXPECT_EQ(TF_DigitacaoPedido::periodoPesquisa(3, segunda, nada, nada), P(QDate(2024, 2, 26), QDate(2024, 3, 3)));
  EXPECT_EQ(TF_DigitacaoPedido::periodoPesquisa(2, segunda, nada, nada), P(segunda, segunda));
  EXPECT_EQ(TF_DigitacaoPedido::periodoPesquisa(5, primeiroMarco, nada, nada), P(QDate(2024, 2, 1), QDate(2024, 2, 29)));
  EXPECT_EQ(TF_DigitacaoPedido::periodoPesquisa(4, primeiroMarco, nada, nada), P(primeiroMarco, primeiroMarco));
  EXPECT_EQ(TF_DigitacaoPedido::periodoPesquisa(1, primeiroMarco, nada, nada), P(QDate(2024, 2, 29), QDate(2024, 2, 29)));
  EXPECT_EQ(TF_DigitacaoPedido::periodoPesquisa(6, primeiroMarco, QDate(2024, 1, 5), QDate(2024, 1, 9)),
            P(QDate(2024, 1, 5), QDate(2024, 1, 9)));
}

TEST_F(OrdersListaTest, EquipeDeVendaSoComOsDigitos) {
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, '12', 'Doze')");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (2, '13', 'Treze')");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME, VISUALIZA_PEDIDO_EQUIPE) VALUES (1, USER, 1)");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME, VISUALIZA_PEDIDO_EQUIPE) VALUES (2, USER, 1)");
  pedido(1, {"ID_EQUIPE_VENDA=1"});
  pedido(2, {"ID_EQUIPE_VENDA=2"});
  pedido(3);
  criaLista();
  busca({5, 3, "a-1b2", 0});
  EXPECT_EQ(listados(), QList<int>({1}));
  EXPECT_EQ(lista->EqpVenda(), QStringLiteral("A-1B2")) << "the team as typed, upper case";
  EXPECT_EQ(lista->RegVenda(), QStringLiteral("0"));
  lista->ComboCampo->setItemIndex(6);
  lista->Word_Search->setText(QStringLiteral(" 2 "));
  EXPECT_EQ(lista->RegVenda(), QStringLiteral("2"));
  EXPECT_EQ(lista->EqpVenda(), QStringLiteral("0"));
}

// The region's name on leaving the search field: any region for an employee with VISUALIZAR_PEDIDOS,
// only his own regions otherwise, and also when he has no employee row at all.
TEST_F(OrdersListaTest, NomeDaRegiaoPelaPermissao) {
  criaLista();
  lista->ComboCampo->setItemIndex(6);
  lista->ComboCampoCloseUp();
  const auto nome = [&](const char* regiao) {
    lista->Word_Search->setText(QString::fromLatin1(regiao));
    lista->Word_SearchExit();
    return lista->lbRegiaoVenda->text();
  };
  funcionario({"VISUALIZAR_PEDIDOS=1"});
  lista->BuscaPermissaoUsuario();
  EXPECT_EQ(nome("2"), QStringLiteral("Sul"));
  funcionario({"VISUALIZAR_PEDIDOS=0"});
  lista->BuscaPermissaoUsuario();
  EXPECT_EQ(nome("2"), QString());
  EXPECT_EQ(nome("1"), QStringLiteral("Norte"));
  exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
  lista->BuscaPermissaoUsuario();
  EXPECT_EQ(nome("2"), QString());
  EXPECT_EQ(nome("1"), QStringLiteral("Norte"));
}

// The grid's popup searches and opens the stock balance, as the toolbar does.
TEST_F(OrdersListaTest, MenuLocalizaEEstoque) {
  pedido(1);
  pedido(2);
  criaLista();
  lista->Localiza1->Click();
  EXPECT_EQ(listados(), QList<int>({1, 2}));
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoConsultaSaldo"), [](TForm& f) { f.Close(); });
  lista->Estoque1->Click();
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(OrdersListaTest, MarcasDeImpressaoSemValidacao) {
  for (int p : {1, 2, 3})
    pedido(p);
  criaLista();
  busca({0, 3, "", 0});
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2);
  lista->marcaSelecaoPedidos(1);
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 2) << "back on the row it was on";
  EXPECT_EQ(coluna("SELECIONA"), (QMap<int, QString>{{1, "1"}, {2, "1"}, {3, "1"}}));
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 3);
  lista->MainTable->edit();
  lista->MainTable->fieldByName(QStringLiteral("SELECIONA")).setValue(0);
  lista->vSelecao = true;
  lista->MainTable->post();
  lista->inverteSelecaoPedidos();
  EXPECT_EQ(coluna("SELECIONA"), (QMap<int, QString>{{1, "0"}, {2, "0"}, {3, "1"}}));
  lista->marcaSelecaoPedidos(0);
  EXPECT_EQ(coluna("SELECIONA"), (QMap<int, QString>{{1, "0"}, {2, "0"}, {3, "0"}}));
  EXPECT_FALSE(lista->vSelecao);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA"), QStringLiteral("0")) << "the marks write nothing";
  // The user's tick on the grid posts at once, unvalidated (an order without items would be refused).
  const int col = lista->view_Pedido->columnOfField(QStringLiteral("SELECIONA"));
  ASSERT_GE(col, 0);
  lista->view_Pedido->toggleCheck(0, col);
  EXPECT_EQ(lista->view_Pedido->rowValue(0, QStringLiteral("SELECIONA")).toInt(), 1);
  EXPECT_FALSE(lista->vSelecao);
}

TEST_F(OrdersListaTest, AlteracaoRecusadaPelaPermissao) {
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET NECESSITA_APROVACAO = 1");
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPEDIDO) VALUES (77, 1, 0)");
  pedido(1, {"SEQUENCIAL_ROMANEIO=77", "FECHADO=1"});
  item(10, 1);
  pedido(2, {"FECHADO=1"});
  item(20, 2);
  funcionario({"ALTERAR_PEDIDOS=0", "ALTERA_PEDIDO_APROVADO=0"});
  criaLista();
  busca({0, 3, "", 0});
  struct Caso {
    int pedido;
    const char* mensagem;
  };
  const Caso casos[] = {
      {1, "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"},
      {2, "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), c.pedido));
    ASSERT_TRUE(lista->B_Altera->isEnabled());
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
    lista->B_Altera->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_FALSE(lista->B_Altera->isEnabled()) << c.pedido;
    EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), c.pedido);
  }
  EXPECT_TRUE(lista->Log.startsWith(QString::fromUtf8("(Alteração): Pedido: 2 - Usuário: "))) << lista->Log.toStdString();
  EXPECT_TRUE(lista->Log.contains(QStringLiteral("; Cliente: 900-Cliente; Agente: 1-Agente; Valor: 50; Cond Pagto: 30-30 dias;"
                                                 " Peso: 10; Qtde Itens: 1; Categoria Pedido: 1")))
      << lista->Log.toStdString();
  // An order with a contract: the button and the popup item are off.
  exec("UPDATE ZORDA_VEN.PEDIDO SET ID_CONTRATO = 5 WHERE SEQUENCIAL_PEDIDO = 2");
  busca({0, 3, "", 0});
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 1);
  EXPECT_TRUE(lista->B_Altera->isEnabled());
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2);
  EXPECT_FALSE(lista->B_Altera->isEnabled());
  EXPECT_FALSE(lista->Altera1->Enabled);
}

TEST_F(OrdersListaTest, MoverRecusasEPacote) {
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial Dois')");
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Atacado Tres')");
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPEDIDO) VALUES (77, 1, 0)");
  pedido(1, {"FECHADO=0"});
  pedido(2, {"FECHADO=1", "SITUACAO='C'"});
  pedido(3, {"FECHADO=1", "SEQUENCIAL_ROMANEIO=77"});
  pedido(4, {"FECHADO=1"});
  for (int p : {1, 2, 3, 4})
    item(p * 10, p);
  criaLista();
  busca({0, 3, "", 0});
  struct Caso {
    int pedido;
    const char* mensagem;
  };
  const Caso casos[] = {
      {1, "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."},
      {2, "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."},
      {3, "Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 77! Por favor verifique."},
  };
  for (const Caso& c : casos) {
    ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), c.pedido));
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
    lista->B_MoverPedido->Click();
    EXPECT_EQ(msgs.verify(), QString()) << c.pedido;
  }
  ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 4));
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoMover"), [&](TForm& f) {
    auto& m = dynamic_cast<TF_DigitacaoPedidoMover&>(f);
    EXPECT_EQ(m.lbEmpresa->text(), QStringLiteral("1 - ( 01) Frigorifico Um"));  // the company query's name
    EXPECT_EQ(m.lbPedido->text(), QStringLiteral("4"));
    EXPECT_EQ(m.cbEmpresaDestino->Items(), QStringList({QStringLiteral("( 03) Atacado Tres"), QStringLiteral("( 02) Filial Dois")}));
    m.cbEmpresaDestino->setItemIndex(1);
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       QString::fromUtf8("O Pedido 4 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?"), mrNo);
    m.B_Confirmar->Click();
    EXPECT_TRUE(m.isVisible()) << "No keeps the dialog open";
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       QString::fromUtf8("O Pedido 4 será cancelado na Empresa 1 e será movido para a Empresa 2. Confirma a operação?"), mrYes);
    m.B_Confirmar->Click();
  });
  lista->B_MoverPedido->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 4"), QStringLiteral("C"));
  EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 2"), QStringLiteral("1"));
}

TEST_F(OrdersListaTest, CancelarRecusasEConfirmacoes) {
  exec("INSERT INTO ZORDA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) VALUES (2, 'Cliente desistiu')");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO)"
       " VALUES (1, 55, 1)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 2, 'G')");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (2, 3, 'C')");
  exec("INSERT INTO ZORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_PEDIDO,"
       " CODIGO_EMPRESA) VALUES (9, 31, 4, 1)");
  for (int p : {1, 2, 3, 4})
    pedido(p, {"FECHADO=1"});
  exec("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 3");
  funcionario({"CANCELAR_PEDIDO=1"});
  criaLista();
  busca({0, 3, "", 0});
  const QString pergunta = QStringLiteral("Deseja cancelar o pedido selecionado ?");
  ScriptedMessages msgs;
  // Linked to a return occurrence report.
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 1);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Não é possivel Cancelar o Pedido 1, ele esta vinculado ao Boletim de Ocorrencia 55"));
  lista->B_Cancela->Click();
  // Invoiced with an invoice in force.
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 2);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("É necessário cancelar a(s) nota(s) referente(s) a este pedido! "));
  lista->B_Cancela->Click();
  // Invoiced, its invoice cancelled: a second question, answered No.
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 3);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Confirma o cancelamento do pedido?"), mrNo);
  lista->B_Cancela->Click();
  // Route-planned: asked, then the reason chosen; the route planner's row stays.
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 4);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  msgs.expectMessage(TMsgDlgType::mtConfirmation,
                     QString::fromUtf8("O pedido que está tentando cancelar está vinculado ao roteirizador 31, deseja realmente cancelar o pedido?"),
                     mrYes);
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoCancelamento"), [](TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoCancelamento&>(f);
    d.cbMotivo->setItemIndex(1);
    d.B_Confirmar->Click();
  });
  lista->B_Cancela->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed("SELECT SEQUENCIAL_PEDIDO || SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SITUACAO = 'C'"), QStringLiteral("4C"));
  EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO"), QStringLiteral("1"));
  // The list read again, on the same order, now cancelled: the button goes off.
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 4);
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SITUACAO_PED")).asString(), QStringLiteral("Cancelado"));
  EXPECT_FALSE(lista->B_Cancela->isEnabled());
}

TEST_F(OrdersListaTest, ExcluiPedidoNumaTransacao) {
  pedido(1);
  item(10, 1);
  exec("INSERT INTO ZORDA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (1, 1, 1)");
  // A row that refuses the order's delete: nothing of the order goes.
  exec("INSERT INTO ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO) VALUES (1, 1)");
  criaLista();
  EXPECT_ANY_THROW(lista->excluiPedido(1, 1));
  EXPECT_EQ(committed("SELECT (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO) || '|' || (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO_INTEGRACAO)"
                      " || '|' || (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO) FROM DUAL"),
            QStringLiteral("1|1|1"));
  exec("DELETE FROM ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO");
  lista->excluiPedido(1, 1);
  EXPECT_EQ(committed("SELECT (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO) || '|' || (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO_INTEGRACAO)"
                      " || '|' || (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO) FROM DUAL"),
            QStringLiteral("0|0|0"));
}

TEST_F(OrdersListaTest, GerarRomaneioPedePermissao) {
  pedido(1, {"FECHADO=1"});
  criaLista();
  busca({0, 3, "", 0});
  lista->B_Carregamento->setVisible(true);
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Atenção! Usuário sem permissão para gerar romaneio! Verifique!"));
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
  // With the right, the listed orders are handed over under key 2.
  funcionario({"PERMITE_GERAR_ROM_TELA_PEDIDO=1"});
  exec("DELETE FROM ZORDA.CLAUSULA_IN");
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneio"), [](TForm& f) { f.Close(); });
  lista->B_CarregamentoClick(lista);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar("SELECT LISTAGG(NUMERO, ',') FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2"), QStringLiteral("1")) << "key 2 left in place";
}

TEST_F(OrdersListaTest, NumeroDoPedidoComEnterAbreOEditor) {
  pedido(1, {"FECHADO=0"});
  item(10, 1);
  pedido(2, {"FECHADO=0", "DATA_EMISSAO=TRUNC(SYSDATE) - 30"});
  item(20, 2);
  criaLista();
  lista->ComboCampo->setItemIndex(0);
  lista->ComboOperador->setItemIndex(3);
  lista->Word_Search->setText(QStringLiteral("2"));
  ScriptedMessages msgs;
  int pedidoNoEditor = 0;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& f) {
    pedidoNoEditor = lista->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger();
    f.Close();
  });
  int key = VK_RETURN;
  lista->Word_SearchKeyDown(key);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(pedidoNoEditor, 2) << "the one order found, outside the period";
  EXPECT_EQ(listados(), QList<int>({2}));
  EXPECT_EQ(F_DigitacaoPedidoDetalhe.get(), nullptr) << "the editor released";
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
