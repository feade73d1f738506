// The master dataset of orders: situation texts, visibility, totals, the unseen narrowing of billing;
// a new order's defaults and alerts; the delivery-date rule after a post; the audit row.
#include "sales/orders/tests/orderstest.h"

#include <QApplication>

TEST_F(OrdersTest, SituacaoDoPedidoPrimeiraRegraQueVale) {
  struct Caso {
    int seq;
    QStringList cols;
    bool comItem;
    const char* situacaoPed;
    const char* condicao;
  };
  const Caso casos[] = {
      {1, {"SITUACAO='E'", "FECHADO=1"}, true, "Pendente", "ABERTO"},
      {2, {"SITUACAO='E'", "FECHADO=1", "SEQUENCIAL_TABELA_PRECO=3"}, true, "", "ABERTO"},  // null PEDIDO_MIX: no rule holds
      {3, {"SITUACAO='E'", "FECHADO=0"}, true, "Incompleto", "ABERTO"},
      {4, {"SITUACAO='A'", "FECHADO=1"}, false, "Incompleto", "ABERTO"},
      {5, {"SITUACAO='A'", "FECHADO=1", "SITUACAO_SINTEGRA='N'"}, true, "Incompleto", "ABERTO"},
      {6, {"SITUACAO='C'", "FECHADO=1"}, true, "Cancelado", "CANCELADO"},
      {7, {"SITUACAO='F'", "FECHADO=1", "DESCONTO_ESPECIAL=100"}, true, "Faturado", "FATURADO"},
      {8, {"SITUACAO='R'", "FECHADO=1"}, true, "Reprovado", "ABERTO"},
      {9, {"SITUACAO='A'", "FECHADO=1"}, true, "Aprovado", "ABERTO"},
  };
  for (const Caso& c : casos) {
    pedido(c.seq, c.cols);
    if (c.comItem)
      item(c.seq * 10, c.seq);
  }
  // Approved with everything expedited, and with part of it weighed.
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (77, 1)");
  pedido(10, {"SITUACAO='A'", "FECHADO=1", "SEQUENCIAL_ROMANEIO=77"});
  item(100, 10, {"EXPEDIDO=1", "QUANTIDADE_PESO=9"});
  // Invoiced through an outgoing invoice.
  pedido(12, {"SITUACAO='A'", "FECHADO=1"});
  item(120, 12);
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (1, 12)");
  pedido(11, {"SITUACAO='A'", "FECHADO=1"});
  item(110, 11, {"EXPEDIDO=1", "QUANTIDADE_PESO=9"});
  item(111, 11);
  criaLista();
  abreLista();
  const auto sit = coluna("SITUACAO_PED");
  const auto cond = coluna("CONDICAO_PEDIDO");
  for (const Caso& c : casos) {
    EXPECT_EQ(sit[c.seq], QString::fromUtf8(c.situacaoPed)) << c.seq;
    EXPECT_EQ(cond[c.seq], QString::fromUtf8(c.condicao)) << c.seq;
  }
  EXPECT_EQ(sit[10], QStringLiteral("Expedido"));
  EXPECT_EQ(cond[10], QStringLiteral("EXPEDIDO"));
  EXPECT_EQ(sit[11], QString::fromUtf8("Em Expedição"));
  EXPECT_EQ(cond[12], QStringLiteral("FATURADO"));
  EXPECT_EQ(coluna("SITUACAO_PEDIDO")[6], QStringLiteral("CA"));
  EXPECT_EQ(coluna("SITUACAO_PEDIDO")[9], QStringLiteral("C"));
  EXPECT_EQ(coluna("SITUACAO_PEDIDO")[4], QStringLiteral("E"));
}

TEST_F(OrdersTest, RestanteMixDividePeloPesoLiquidoNosDoisRamos) {
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 'EQ1', 'Equipe')");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME, VISUALIZA_PEDIDO_EQUIPE) VALUES (1, USER, 1)");
  pedido(1, {"QUANTIDADE_PREVISTA=100", "SEQUENCIAL_TABELA_PRECO=2"});
  pedido(2, {"QUANTIDADE_PREVISTA=100", "SEQUENCIAL_TABELA_PRECO=2", "ID_EQUIPE_VENDA=1"});
  for (int p : {1, 2})
    item(p * 10, p, {"PESO_MEDIO_ESTOQUE=0", "QUANTIDADE=30"});
  criaLista();
  abreLista();
  const auto restante = coluna("RESTANTE_MIX_PRODUTO");
  EXPECT_EQ(restante[1], QStringLiteral("85"));
  EXPECT_EQ(restante[2], QStringLiteral("85"));
  EXPECT_EQ(coluna("DESCRICAO_EQUIPE_VENDA")[2], QStringLiteral("Equipe"));
  // Window totals over both branches.
  EXPECT_EQ(coluna("TOTAL_PEDIDO")[1], QStringLiteral("2"));
  EXPECT_EQ(coluna("VALOR_TOTAL_GERAL")[1], QStringLiteral("300"));
}

TEST_F(OrdersTest, VisibilidadePorFuncionarioRegiaoEquipe) {
  pedido(1, {"SEQUENCIAL_REGIAO_VENDA=1"});
  pedido(2, {"SEQUENCIAL_REGIAO_VENDA=2", "USUARIO_DIGITACAO=USER"});
  pedido(3, {"SEQUENCIAL_REGIAO_VENDA=2", "CODIGO_REPRESENTANTE=2"});
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 'EQ1', 'Equipe')");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (2, 'EQ2', 'Outra')");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME, VISUALIZA_PEDIDO_EQUIPE) VALUES (1, USER, 0)");
  pedido(4, {"ID_EQUIPE_VENDA=1", "USUARIO_DIGITACAO=USER"});
  pedido(5, {"ID_EQUIPE_VENDA=1", "USUARIO_DIGITACAO='OUTRO'"});
  pedido(6, {"ID_EQUIPE_VENDA=2", "USUARIO_DIGITACAO=USER"});
  // The user's region is the fixture's region 1.
  struct Caso {
    QStringList funcionario;  // empty list with semFuncionario: no row at all
    bool semFuncionario;
    QList<int> vistos;
  };
  const Caso casos[] = {
      {{"VISUALIZAR_PEDIDOS=1", "VISUALIZA_PEDIDOS_USUARIO=0"}, false, {1, 2, 3, 4}},
      {{"VISUALIZAR_PEDIDOS=0", "VISUALIZA_PEDIDOS_USUARIO=0"}, false, {1, 4}},
      {{"VISUALIZAR_PEDIDOS=1", "VISUALIZA_PEDIDOS_USUARIO=1", "ID_ENTIDADE=3"}, false, {2, 3, 4}},
      {{"VISUALIZAR_PEDIDOS=1", "VISUALIZA_PEDIDOS_USUARIO=1"}, false, {2, 4}},
      {{}, true, {}},  // the user's employee row is joined in both branches
  };
  criaLista();
  for (const Caso& c : casos) {
    if (c.semFuncionario)
      exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
    else
      funcionario(c.funcionario);
    abreLista();
    QList<int> vistos = coluna("SEQUENCIAL_PEDIDO").keys();
    EXPECT_EQ(vistos, c.vistos) << c.funcionario.join(u' ').toStdString();
  }
  // Without REGIAO_USUARIO, VISUALIZAR_PEDIDOS = 0 shows no order of the region branch; the team's stay.
  exec("DELETE FROM ZORDA_FIN.REGIAO_USUARIO");
  funcionario({"VISUALIZAR_PEDIDOS=0"});
  abreLista();
  EXPECT_EQ(coluna("SEQUENCIAL_PEDIDO").keys(), QList<int>({4}));
}

TEST_F(OrdersTest, PedidoDeExportacaoSoComConsulta) {
  pedido(1);
  pedido(2);
  exec("INSERT INTO ZORDA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (1, 2)");
  criaLista();
  abreLista(0, 0);
  EXPECT_EQ(coluna("SEQUENCIAL_PEDIDO").keys(), QList<int>({1}));
  abreLista(0, 1);
  EXPECT_EQ(coluna("SEQUENCIAL_PEDIDO").keys(), QList<int>({1, 2}));
}

TEST_F(OrdersTest, ListaInvisivelEstreitadaComoOFaturamentoTrazUmPedido) {
  for (int p : {1, 2, 3})
    pedido(p);
  item(10, 2);
  criaLista();
  abreLista(2);
  ASSERT_EQ(lista->MainTable->recordCount(), 1);
  EXPECT_EQ(lista->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 2);
  // Its items through hand-over key 2.
  EXPECT_EQ(lista->Q_ItemPedido.recordCount(), 1);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = 2"), QStringLiteral("1"));
}

TEST_F(OrdersTest, NovoPedidoValoresPadraoEAlertas) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET EMITIR_ALERTA_PEDIDO_PENDENTE = 1, CANCELAR_AUT_PEDIDOS = 1, DIAS_CANCELAMENTO_PEDIDO = 2,"
       " EMITIR_ALERT_PEDIDO_DT_FUTURA = 1");
  funcionario({"ID_ENTIDADE=1"});
  // Emitted five days ago, two days to cancel: negative days show as 0. Typed yesterday for delivery next week.
  pedido(1, {"DATA_EMISSAO=TRUNC(SYSDATE) - 5", "DATA_CRIACAO=TRUNC(SYSDATE) - 5"});
  pedido(2, {"DATA_CRIACAO=TRUNC(SYSDATE) - 1", "DATA_ENTREGA=TRUNC(SYSDATE) + 7"});
  criaLista();
  abreLista();
  ScriptedMessages msgs;
  msgs.expectMessage(QString::fromUtf8("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
                                       "infromações. Não havendo atualizações o pedido será cancelado em 0 dias!"));
  msgs.expectMessage(QString::fromUtf8("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, verifique os "
                                       "pedidos para evitar futuros problemas!"));
  lista->Data->setDate(hoje.addDays(3));  // a future period start becomes the emission date
  lista->MainTable->append();
  EXPECT_EQ(msgs.verify(), QString());
  auto* m = lista->MainTable;
  EXPECT_EQ(m->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 300001);  // Zorda_Ven.SQ_Pedido
  EXPECT_EQ(m->fieldByName(QStringLiteral("NUMERO_PEDIDO")).asInteger(), 300001);
  EXPECT_EQ(m->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date(), hoje.addDays(3));
  EXPECT_EQ(m->fieldByName(QStringLiteral("SITUACAO_PED")).asString(), QStringLiteral("Incompleto"));
  EXPECT_EQ(m->fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("A"));
  EXPECT_EQ(m->fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).asInteger(), 1);
  m->cancel();
  // Without the automatic cancellation the first text alone; a past period start gives today; the
  // numbering occurrence of the new order is written at once and stays when the order is dropped.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = 0, EMITIR_ALERT_PEDIDO_DT_FUTURA = 0");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_NUMERACAO_PEDIDO = 1");
  lista->v_controla_numeracao_pedido = 1;
  lista->Q_Parametros.close();
  lista->Data->setDate(hoje.addDays(-3));
  msgs.expectMessage(QString::fromUtf8("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
                                       "infromações."));
  m->append();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(m->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date(), hoje);
  m->cancel();
  EXPECT_EQ(committed("SELECT SEQUENCIAL_PEDIDO || ':' || STATUS_PEDIDO FROM ZORDA_VEN.OCORRENCIA_PEDIDO"), QStringLiteral("300002:0"));
}

TEST_F(OrdersTest, DataEntregaAlemDoLimiteDeDiasUteisDeixaOPedidoEmEdicao) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET DIAS_MAXIMO_ENTREGA = 2, TIPO_DIAS_MAXIMO_ENTREGA = 'U'");
  pedido(1);
  criaLista();
  abreLista(1);
  abreEditor();
  detalhe->CheckBox1->setChecked(true);
  const QString msg = QString::fromUtf8("Data de Entrega ultrapassou o limite permitido de 2 dias úteis! Verificar o Parametro "
                                        "\"Dias Máximo Entrega\" nos cadastro de Parametro Comercial!");
  struct Caso {
    QDate entrega;
    bool recusa;
  };
  // Friday: the second working day after it is Tuesday.
  const Caso casos[] = {{hoje.addDays(4), false}, {hoje.addDays(5), true}, {hoje.addDays(-1), true}};
  for (const Caso& c : casos) {
    ScriptedMessages msgs;
    if (c.recusa)
      msgs.expectMessage(TMsgDlgType::mtError, msg);
    if (lista->MainTable->state() != zorda::data::DataSetState::Edit)
      lista->MainTable->edit();
    lista->MainTable->fieldByName(QStringLiteral("DATA_ENTREGA")).setValue(QDateTime(c.entrega, QTime(0, 0)));
    if (c.recusa) {
      EXPECT_ANY_THROW(detalhe->Grava());
      EXPECT_EQ(lista->MainTable->state(), zorda::data::DataSetState::Edit);
      // The accepted date of the first case stays.
      EXPECT_EQ(committed("SELECT TO_CHAR(DATA_ENTREGA, 'DD/MM/YYYY') FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
                hoje.addDays(4).toString(QStringLiteral("dd/MM/yyyy")));
    } else {
      detalhe->Grava();
      EXPECT_EQ(committed("SELECT TO_CHAR(DATA_ENTREGA, 'DD/MM/YYYY') FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
                c.entrega.toString(QStringLiteral("dd/MM/yyyy")));
    }
    EXPECT_EQ(msgs.verify(), QString());
  }
}

// Saved without "Data Entrega": the representative field takes the focus only when it can. An order
// in edit keeps its representative (the field is disabled) and the focus stays where the user was.
TEST_F(OrdersTest, DepoisDeGravarOFocoVaiAoRepresentanteSoQuandoEleAceita) {
  pedido(1);
  criaLista();
  abreLista(1);
  abreEditor();
  detalhe->Show();
  QApplication::setActiveWindow(detalhe);
  struct Caso {
    bool representanteHabilitado;
    QWidget* focado;
  };
  const Caso casos[] = {{false, detalhe->DBEdit3}, {true, detalhe->DBEdit1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.representanteHabilitado);
    detalhe->DBEdit1->setEnabled(c.representanteHabilitado);
    detalhe->DBEdit3->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(detalhe->focusWidget(), detalhe->DBEdit3);
    if (lista->MainTable->state() != zorda::data::DataSetState::Edit)
      lista->MainTable->edit();
    lista->MainTable->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC-%1").arg(int(c.representanteHabilitado)));
    detalhe->Grava();
    EXPECT_EQ(detalhe->focusWidget(), c.focado);
  }
  detalhe->Hide();
}

// The reserved invoice number: one reservation per order, refused when another order holds the same
// series and number (its reason in the message); no number leaves none; a deleted order takes its own.
TEST_F(OrdersTest, NumeroReservadoUmPorPedidoERecusadoQuandoDeOutro) {
  exec("INSERT INTO ZORDA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, CODIGO_EMPRESA,"
       " SEQUENCIAL_PEDIDO) VALUES (900, '1', 55, 55, 'Numeração Reservada para o Pedido 2', 1, 2)");
  pedido(1);
  criaLista();
  abreLista(1);
  auto* m = lista->MainTable;
  m->edit();
  const QString reservas = QStringLiteral(
      "SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || SERIE || '/' || NUMERO_INICIAL || '-' || NUMERO_FINAL || ':' || MOTIVO, ' | ')"
      " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_MAT.INUTILIZACAO_NFE");
  const QString deOutro = QString::fromUtf8("2:1/55-55:Numeração Reservada para o Pedido 2");
  struct Caso {
    const char* serie;
    QVariant numero;
    const char* recusa;
    QString depois;
  };
  const Caso casos[] = {
      {"2", 55, nullptr, QString::fromUtf8("1:2/55-55:Numeração Reservada para o Pedido 1 | ") + deOutro},
      {"2", 56, nullptr, QString::fromUtf8("1:2/56-56:Numeração Reservada para o Pedido 1 | ") + deOutro},
      {"1", 55, "Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada para o Pedido 2! Verifique!", deOutro},
      {"2", 0, nullptr, deOutro},
      {"2", QVariant(), nullptr, deOutro},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero.toString().toStdString());
    exec("DELETE FROM ZORDA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 1");
    exec("INSERT INTO ZORDA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, CODIGO_EMPRESA,"
         " SEQUENCIAL_PEDIDO) VALUES (901, '9', 40, 40, 'anterior', 1, 1)");
    m->fieldByName(QStringLiteral("SERIE_RESERVADO_NOTA")).setValue(QString::fromLatin1(c.serie));
    m->fieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA")).setValue(c.numero);
    ScriptedMessages msgs;
    if (c.recusa) {
      msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.recusa));
      EXPECT_ANY_THROW(lista->geraRegistroNumeroReservado());
    } else {
      lista->geraRegistroNumeroReservado();
    }
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(scalar(reservas), c.depois);
  }
  exec("INSERT INTO ZORDA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, CODIGO_EMPRESA,"
       " SEQUENCIAL_PEDIDO) VALUES (902, '9', 41, 41, 'anterior', 1, 1)");
  lista->MainTableBeforeDelete(*m);
  EXPECT_EQ(scalar(reservas), deOutro);
  m->cancel();
}

// A save writes the order's defaults for a few empty header values.
TEST_F(OrdersTest, GravacaoDoPedidoTrocaNulosPelosPadroes) {
  pedido(1, {"COMISSAO=3", "DESCONTO_PROMOCIONAL=1", "DESCONTO_CONCEDIDO=2", "DESCONTO_DUPLICATA=3", "DESCONTO_ESPECIAL=4",
             "PEDIDO_PLATAFORMA=1", "REENTREGA=1", "PEDIDO_CLIENTE='PC-1'", "MERCADO='E'", "VALOR_FRETE=7"});
  criaLista();
  abreLista(1);
  abreEditor();
  for (const char* c : {"COMISSAO", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_DUPLICATA", "DESCONTO_ESPECIAL",
                        "PEDIDO_PLATAFORMA", "REENTREGA", "PEDIDO_CLIENTE", "MERCADO", "VALOR_FRETE"})
    lista->MainTable->fieldByName(QString::fromLatin1(c)).clear();
  detalhe->Grava();
  EXPECT_EQ(committed("SELECT COMISSAO || '|' || DESCONTO_PROMOCIONAL || DESCONTO_CONCEDIDO || DESCONTO_DUPLICATA || DESCONTO_ESPECIAL"
                      " || '|' || PEDIDO_PLATAFORMA || REENTREGA || '|' || PEDIDO_CLIENTE || '|' || MERCADO || '|' || NVL(TO_CHAR(VALOR_FRETE), 'nulo')"
                      " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
            QStringLiteral("0|0000|00|S/N|I|nulo"));
}

TEST_F(OrdersTest, LinhaDeAuditoriaSoComAtivaLogZero) {
  criaLista();
  for (int ativa : {1, 0}) {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_LOG_AUDITORIA = %1").arg(ativa));
    QString log = QStringLiteral("Alterou o pedido 7");
    lista->Registra_Log_Zorda(log, QStringLiteral("Alteração"), QStringLiteral("F_DigitacaoPedido"));
    EXPECT_EQ(log.isEmpty(), ativa == 0);
  }
  EXPECT_EQ(committed("SELECT COUNT(*) || ':' || MAX(OBSERVACAO) FROM ZORDA.LOG_ZORDA"), QStringLiteral("1:Alterou o pedido 7"));
}

// Shown, with its period and parameters still unset, the list opens empty on the connection's company.
TEST_F(OrdersTest, ListaMostradaAbreVazia) {
  pedido(1);
  criaLista();
  lista->origem = QStringLiteral("BO");
  lista->Show();
  EXPECT_EQ(lista->origem, QStringLiteral("CA"));
  EXPECT_TRUE(lista->MainTable->isActive());
  EXPECT_TRUE(lista->MainTable->isEmpty());
  EXPECT_EQ(lista->MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).value().toInt(), 1);
  EXPECT_EQ(lista->Data->Date(), hoje);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
