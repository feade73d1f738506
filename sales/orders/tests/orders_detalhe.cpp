// The order editor opened as billing opens it: the screen's state by the order's situation, the
// permission to alter, the opening's buttons and panels, the save with its observations, the
// re-invoicing exit with zero-price items.
#include "sales/orders/tests/orderstest.h"

#include <QApplication>

TEST_F(OrdersTest, EstadosDoEditor) {
  exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, SEQUENCIAL_NOTA) VALUES (1, 'D', 1)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, SITUACAO) VALUES (1, 3, 1, 'R')");
  exec("INSERT INTO ZORDA_PCP.ORDEM_TRANSFERENCIA (ID_ORDEM_TRANSFERENCIA, TRANSF_SEQUENCIAL_PEDIDO) VALUES (1, 6)");
  struct Caso {
    int seq;
    QStringList cols;
    const char* origem;
    const char* caption;
    bool fecharHabilitado;
    bool gravaHabilitado;
    bool categoriaEditavel;
    bool alterar;
    const char* mensagem;
  };
  const Caso casos[] = {
      {1, {"FECHADO=0"}, "CA", "&Fechar", true, true, true, true, nullptr},
      {2, {"FECHADO=1"}, "CA", "&Reabrir", true, false, true, false, nullptr},
      {3, {"FECHADO=1", "SITUACAO='F'"}, "CA", "&Reabrir", false, true, false, false, nullptr},
      {4, {"FECHADO=0", "SITUACAO='C'", "DISTRIBUICAO_REDE=1"}, "CA", "&Fechar", true, true, true, true, nullptr},
      {5, {"FECHADO=1", "SITUACAO='C'"}, "CA", "&Reabrir", false, false, true, false, nullptr},
      {6, {"FECHADO=0"}, "CA", "&Fechar", true, false, true, true,
       "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados"},
      {7, {"FECHADO=0"}, "CO", "&Fechar", true, false, true, false, nullptr},
  };
  for (const Caso& c : casos)
    pedido(c.seq, c.cols);
  pedido(40, {"SEQUENCIAL_PEDIDO_ORIGEM=4"});  // a child of the cancelled distribution order
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.seq);
    criaLista();
    abreLista(c.seq);
    ScriptedMessages msgs;
    if (c.mensagem)
      msgs.expectMessage(QString::fromUtf8(c.mensagem));
    abreEditor(QString::fromLatin1(c.origem));
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(detalhe->B_FecharPedido->text(), QString::fromLatin1(c.caption));
    if (QLatin1String(c.origem) == QLatin1String("CA") && c.seq != 6) {
      EXPECT_EQ(detalhe->B_FecharPedido->isEnabled(), c.fecharHabilitado);
    }
    EXPECT_EQ(detalhe->B_Grava->isEnabled(), c.gravaHabilitado);
    EXPECT_EQ(detalhe->DBEdit3->isEnabled(), c.categoriaEditavel);
    EXPECT_FALSE(detalhe->DBEdit4->isEnabled());  // the client of an existing order never changes
    EXPECT_TRUE(detalhe->B_Sair->isEnabled());
    EXPECT_EQ(detalhe->alterarPedido(), c.alterar);
    if (c.seq == 2) {  // closed: the header read-only, the items browsable, the payment situation open
      EXPECT_TRUE(detalhe->DBEdit3->isReadOnly());
      EXPECT_TRUE(detalhe->DBEdit11->isReadOnly());
      EXPECT_TRUE(detalhe->cxGridItens->isEnabled());
      EXPECT_TRUE(detalhe->btnSituacaoPagamento->isEnabled());
    }
    if (c.seq == 1) {  // open: the header writable; the registry button only for an order not consulted
      EXPECT_FALSE(detalhe->DBEdit3->isReadOnly());
      EXPECT_FALSE(detalhe->btnHabilitaPedido->isEnabled());
    }
    if (c.seq == 3) {  // the denied invoice: the order observation can still be corrected
      EXPECT_TRUE(detalhe->memoObservacaoPedido->isEnabled());
      EXPECT_FALSE(detalhe->memoObservacaoPedido->isReadOnly());
    }
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(OrdersTest, AlterarPedidoCondicaoACondicao) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NUMERO_LACRE) VALUES (5, 1, 'L-1')");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, SEQUENCIAL_PEDIDO, ID_BOLETIM_OCORRENCIA_DEV) VALUES (1, 5, 9)");
  pedido(9);
  struct Caso {
    int seq;
    QStringList cols;
    const char* origem;
    bool esperado;
  };
  const Caso casos[] = {
      {1, {}, "CA", true},
      {2, {"SEQUENCIAL_PEDIDO_ORIGEM=9"}, "CA", false},
      {3, {"FECHADO=1"}, "CA", false},
      {4, {"SITUACAO='F'"}, "CA", false},
      {5, {}, "CA", false},  // re-invoiced
      {5, {}, "BO", true},
      {6, {"SITUACAO='C'"}, "CA", false},
      {7, {"SEQUENCIAL_ROMANEIO=5"}, "CA", false},  // the load is sealed
      {8, {}, "CO", false},
  };
  QSet<int> criados;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.seq);
    if (!criados.contains(c.seq)) {
      pedido(c.seq, c.cols);
      criados.insert(c.seq);
    }
    criaLista();
    abreLista(c.seq);
    ScriptedMessages msgs;
    abreEditor(QString::fromLatin1(c.origem));
    EXPECT_EQ(detalhe->alterarPedido(), c.esperado);
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(OrdersTest, AberturaBotoesDeItens) {
  struct Caso {
    const char* forma;
    const char* calculo;
    const char* origem;
    bool primeiroExpedido;
    bool adiciona, exclui;
  };
  const Caso casos[] = {
      {"P", "METODO_A", "CA", false, true, true},  {"P", "METODO_A", "CA", true, true, false},
      {"P", "METODO_A", "BO", false, false, true}, {"P", "METODO_A", "CO", false, false, false},
      {"R", "METODO_A", "CA", true, true, false},  {"R", "METODO_A", "BO", false, false, true},
      {"R", "METODO_A", "CO", false, false, false}, {"P", "METODO_C", "CO", false, true, true},  // the resource's state stays
  };
  pedido(1);
  item(10, 1);
  item(11, 1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.forma) + c.calculo + c.origem);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET FORMA_FATURAMENTO = '%1', CALCULO_FATURAMENTO = '%2'").arg(QLatin1String(c.forma), QLatin1String(c.calculo)));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE"));
    if (c.primeiroExpedido)
      exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO) VALUES (1, 10)");
    criaLista();
    abreLista(1);
    abreEditor(QString::fromLatin1(c.origem));
    EXPECT_EQ(detalhe->B_Adiciona->isEnabled(), c.adiciona);
    EXPECT_EQ(detalhe->B_Exclui->isEnabled(), c.exclui);
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(OrdersTest, AberturaObservacoesAbasEConsultaSefaz) {
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SUB_OPERACAO, GERAR_NOTA_REMESSA,"
       " CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (2, 'Exportação', 'EXP', 1, 0)");
  pedido(1);
  pedido(2, {"SEQUENCIAL_CATEGORIA_PEDIDO=2"});
  struct Caso {
    int seq, corpo, faturamento, divisor;
    bool exporta, remessa, sefaz;
  };
  const Caso casos[] = {{1, 1, 0, 3, false, false, true}, {1, 0, 0, 2, false, false, true}, {2, 1, 1, 4, true, true, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.seq);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PED_EXIBIR_OBS_CORPO = %1, PED_EXIBIR_OBS_FATURAMENTO = %2").arg(c.corpo).arg(c.faturamento));
    criaLista();
    abreLista(c.seq);
    abreEditor();
    EXPECT_EQ(detalhe->gbObservacaoPedido->width(), detalhe->pnObervacao->width() / c.divisor);
    EXPECT_EQ(detalhe->gbObservacaoCorpoNota->isVisibleTo(detalhe), c.corpo == 1);
    EXPECT_EQ(detalhe->Tab_Exp->TabVisible(), c.exporta);
    EXPECT_EQ(detalhe->tabRemessaContaOrdem->TabVisible(), c.remessa);
    EXPECT_EQ(detalhe->gbConsultaSefaz->isVisibleTo(detalhe), c.sefaz);  // null flag counts as 1
    EXPECT_TRUE(detalhe->pnlNumeroReservado->isHidden());  // only in country 5860
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

// Closed in the database (as closing does): the situation is read again by the list's rules, the
// label takes its colour and the screen its closed state.
TEST_F(OrdersTest, AtualizaSituacaoReleDoBancoEColore) {
  pedido(1, {"SITUACAO='E'"});
  item(10, 1);
  criaLista();
  abreLista(1);
  abreEditor();
  EXPECT_EQ(detalhe->txtSituacaoPedido->text(), QStringLiteral("Incompleto"));
  EXPECT_EQ(detalhe->txtSituacaoPedido->palette().color(QPalette::WindowText), QColor(Qt::red));
  exec("UPDATE ZORDA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = 1");
  lista->MainTable->fieldByName(QStringLiteral("FECHADO")).setValue(1);
  detalhe->atualizaSituacao();
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SITUACAO_PED")).asString(), QStringLiteral("Pendente"));
  EXPECT_EQ(detalhe->txtSituacaoPedido->palette().color(QPalette::WindowText), QColor(30, 144, 255));
  EXPECT_EQ(detalhe->B_FecharPedido->text(), QStringLiteral("&Reabrir"));
  EXPECT_FALSE(detalhe->B_Grava->isEnabled());
  lista->MainTable->cancel();
}

TEST_F(OrdersTest, PainelDeNumeroReservadoSoNoPais5860) {
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET UTILIZA_NUMERACAO_NF_RESERVADA = 1");
  pedido(1);
  for (int pais : {55, 5860}) {
    SCOPED_TRACE(pais);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = %1").arg(pais));
    criaLista();
    abreLista(1);
    abreEditor();
    EXPECT_EQ(!detalhe->pnlNumeroReservado->isHidden(), pais == 5860);
    lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
}

TEST_F(OrdersTest, GravarEscreveObservacoesNaMesmaTransacao) {
  pedido(1);
  criaLista();
  abreLista(1);
  abreEditor();
  lista->Q_Observacoes.fieldByName(QStringLiteral("OBSERVACAO_PEDIDO")).setValue(QStringLiteral("Entregar pela manhã"));
  lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC-9"));
  detalhe->Grava();
  EXPECT_EQ(committed("SELECT PEDIDO_CLIENTE || '|' || OBSERVACAO_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
            QStringLiteral("PC-9|Entregar pela manhã"));
  // A failing save keeps neither.
  lista->MainTable->edit();
  if (lista->Q_Observacoes.state() != zorda::data::DataSetState::Edit)
    lista->Q_Observacoes.edit();
  lista->Q_Observacoes.fieldByName(QStringLiteral("OBSERVACAO_PEDIDO")).setValue(QStringLiteral("outra"));
  lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QString(40, u'X'));  // too long for the column
  EXPECT_ANY_THROW(detalhe->Grava());
  EXPECT_EQ(committed("SELECT PEDIDO_CLIENTE || '|' || OBSERVACAO_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
            QStringLiteral("PC-9|Entregar pela manhã"));
  // Corrected and saved again: the observation typed before the failure is saved with the order.
  ASSERT_EQ(lista->MainTable->state(), zorda::data::DataSetState::Edit);
  lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC-10"));
  detalhe->Grava();
  EXPECT_EQ(committed("SELECT PEDIDO_CLIENTE || '|' || OBSERVACAO_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
            QStringLiteral("PC-10|outra"));
}

TEST_F(OrdersTest, SaidaDeRefaturamentoComPrecoZeradoPerguntaUmaVez) {
  pedido(1);
  item(10, 1, {"VALOR_UNITARIO=0"});
  item(11, 1, {"VALOR_UNITARIO=0"});
  exec("INSERT INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, SEQUENCIAL_PEDIDO) VALUES (1, 1)");
  criaLista();
  abreLista(1);
  abreEditor(QStringLiteral("BO"));
  const QString pergunta = QString::fromUtf8("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?");
  {
    ScriptedMessages msgs;
    msgs.expectMessage(pergunta, mrNo);
    bool pode = true;
    detalhe->FormCloseQuery(detalhe, pode);
    EXPECT_FALSE(pode);
    EXPECT_EQ(msgs.verify(), QString());
  }
  ScriptedMessages msgs;
  msgs.expectMessage(pergunta, mrYes);
  bool pode = true;
  detalhe->FormCloseQuery(detalhe, pode);
  EXPECT_TRUE(pode);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed("SELECT (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO) || (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO)"
                      " || (SELECT COUNT(*) FROM ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO) FROM DUAL"),
            QStringLiteral("000"));
  lista->MainTable->cancel();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
