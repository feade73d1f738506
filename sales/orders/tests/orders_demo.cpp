// The demo orders opened as billing's "Editar Pedido" opens them: each shows its state, tabs and
// buttons; a picture of each is left in the build directory.
#include "database/database.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "sales/orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoCancelamento.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoExportacao_sql.h"
#include "platform/ui/screenregistry.h"
#include "sales/orders/U_DigitacaoPedidoDetalhesRedeLojas.h"
#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"
#include "platform/printing/matrixoutput.h"
#include "platform/engine/tests/buildfolder.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QProcess>
#include <QTemporaryDir>

using namespace zorda::sales::orders;
using namespace zorda::ui;

class OrdersDemo : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

TEST_F(OrdersDemo, CadaPedidoDeDemonstracaoAbreNoSeuEstado) {
  struct Caso {
    int pedido;
    const char* situacao;
    const char* caption;
    bool fechar, grava, alterar, exportacao, cartao, reentrega;
    const char* mensagem;
  };
  const Caso casos[] = {
      {30001, "Incompleto", "&Fechar", true, true, true, false, false, false, nullptr},
      {30002, "Pendente", "&Reabrir", true, false, false, false, false, false, nullptr},
      {30003, "Faturado", "&Reabrir", false, true, false, false, false, false, nullptr},
      {30004, "Cancelado", "&Fechar", true, true, true, false, false, false, nullptr},
      {30006, "Incompleto", "&Fechar", true, false, true, false, false, false,
       "Pedido Gerado Automaticamente através do processo de Ordem de Transferência. Somente é permitido visualizar os dados"},
      // On load 1002, already sealed: not alterable.
      {30007, "Incompleto", "&Fechar", true, true, false, false, true, false, nullptr},
      {30008, "Incompleto", "&Fechar", true, true, false, true, false, false, nullptr},
      {30009, "Incompleto", "&Fechar", true, true, false, false, false, true, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pedido);
    ScriptedMessages msgs;
    if (c.mensagem)
      msgs.expectMessage(QString::fromUtf8(c.mensagem));
    bool aberto = false;
    sobreEditorDoPedido(c.pedido, [&](TF_DigitacaoPedidoDetalhe& e) {
      aberto = true;
      e.FormShow(&e);
      EXPECT_EQ(e.MainTable->recordCount(), 1);
      EXPECT_EQ(e.MainTable->fieldByName(QStringLiteral("SITUACAO_PED")).asString(), QString::fromUtf8(c.situacao));
      EXPECT_EQ(e.B_FecharPedido->text(), QString::fromLatin1(c.caption));
      if (!c.mensagem) {
        EXPECT_EQ(e.B_FecharPedido->isEnabled(), c.fechar);
      }
      EXPECT_EQ(e.B_Grava->isEnabled(), c.grava);
      EXPECT_EQ(e.alterarPedido(), c.alterar);
      EXPECT_FALSE(e.B_Novo->isEnabled());  // no new order from a load's order
      EXPECT_FALSE(e.DBEdit4->isEnabled());
      EXPECT_EQ(e.Tab_Exp->TabVisible(), c.exportacao);
      EXPECT_EQ(e.pnlSituacaoPagamento->isVisibleTo(&e), c.cartao);
      EXPECT_EQ(e.TbS_HistoricoReentrega->TabVisible(), c.reentrega);
      if (c.reentrega) {
        EXPECT_EQ(e.Q_HistoricoReentrega.recordCount(), 2);
      }
      QApplication::processEvents();
      const QTemporaryDir imagens;
      EXPECT_TRUE(e.grab().save(imagens.filePath(QStringLiteral("orders_demo_%1.png").arg(c.pedido))));
      e.MainTable->cancel();
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(msgs.verify(), QString());
  }
}

// The invoice of 30003 was denied: its order observation can still be corrected and saved.
TEST_F(OrdersDemo, PedidoComNotaDenegadaGravaAObservacao) {
  sobreEditorDoPedido(30003, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    ASSERT_TRUE(e.memoObservacaoPedido->isEnabled());
    F_DigitacaoPedido->Q_Observacoes.fieldByName(QStringLiteral("OBSERVACAO_PEDIDO")).setValue(QStringLiteral("Reemitir com o CFOP corrigido"));
    e.Grava();
  });
  EXPECT_EQ(committed("SELECT OBSERVACAO_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 30003"),
            QStringLiteral("Reemitir com o CFOP corrigido"));
}

// The demo orders to close: 30010 lies on load 1011 and closes at "&Grava" without the question,
// then reopens for revalidation; the database refuses 30011 (an item without quantity) and it stays
// open; 30012 waits for its registry release.
TEST_F(OrdersDemo, FechaReabreRecusaELiberacao) {
  ScriptedMessages msgs;
  sobreEditorDoPedido(30010, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    e.B_GravaClick(e.B_Grava);
    EXPECT_EQ(committed("SELECT FECHADO || '|' || NVL(REVALIDAR_PEDIDO, 0) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 30010"),
              QStringLiteral("1|0"));
    EXPECT_EQ(e.B_FecharPedido->text(), QStringLiteral("&Reabrir"));
    if (e.MainTable->state() == zorda::data::DataSetState::Browse)
      e.MainTable->edit();
    e.B_FecharPedidoClick(e.B_FecharPedido);
    EXPECT_EQ(committed("SELECT FECHADO || '|' || REVALIDAR_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 30010"),
              QStringLiteral("0|1"));
    e.MainTable->cancel();
  });
  sobreEditorDoPedido(30011, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    try {
      e.B_FecharPedido->Click();
      ADD_FAILURE() << "closed";
    } catch (const std::exception& x) {
      EXPECT_TRUE(QString::fromUtf8(x.what()).contains(QString::fromUtf8("Pedido 30011: o produto 104 está sem quantidade ou sem preço.")))
          << x.what();
    }
    e.MainTable->cancel();
  });
  EXPECT_EQ(committed("SELECT FECHADO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 30011"), QStringLiteral("0"));
  sobreEditorDoPedido(30012, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    EXPECT_TRUE(e.btnHabilitaPedido->isEnabled());
    EXPECT_EQ(e.txtSituacaoConsultaSefaz->text(), QString::fromUtf8("Não foi possível consultar..."));
    e.MainTable->cancel();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The Centro branch's network order: the chooser offers the network's stores (Várzea blocked), two
// are chosen (Coxipó first, in the chooser's order), the item's 100 kg split 60 + 40, and the close
// makes the stores' orders.
TEST_F(OrdersDemo, PedidoDaRedeDistribuidoEFechado) {
  ScriptedMessages msgs;
  sobreEditorDoPedido(30051, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    EXPECT_TRUE(e.tabDistribuicaoRede->TabVisible());
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalhesRedeLojas"), [&](TForm& f) {
      auto& lojas = dynamic_cast<TF_DigitacaoPedidoDetalhesRedeLojas&>(f);
      auto* g = lojas.cxGridRedesLojasDBTV;
      for (int r = 0; r < g->rowCount(); ++r) {
        const int codigo = g->rowValue(r, QStringLiteral("CODIGO_CLIENTE")).toInt();
        if (codigo == 9063)
          EXPECT_EQ(g->rowValue(r, QStringLiteral("DESCRICAO_SIT_CLIENTE")).toString(), QStringLiteral("Bloqueado"));
        if (codigo == 9007 || codigo == 9062)
          g->toggleCheck(r, 0);
      }
      lojas.B_Adicionar->Click();
    });
    e.btnDestinos->Click();
    auto* g = e.cxGridDistribuicaoRede;
    QList<int> colunas;
    int visivel = 0;
    for (const TColumn& c : g->Columns) {
      if (!c.Visible)
        continue;
      if (!c.Band.isEmpty())
        colunas << visivel;
      ++visivel;
    }
    ASSERT_EQ(colunas.size(), 2);
    EXPECT_TRUE(g->setCellText(0, colunas[0], QStringLiteral("60")));
    EXPECT_TRUE(g->setCellText(0, colunas[1], QStringLiteral("40")));
    if (e.MainTable->state() == zorda::data::DataSetState::Browse)
      e.MainTable->edit();
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       QString::fromUtf8("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."));
    e.B_FecharPedido->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed("SELECT LISTAGG(P.CODIGO_CLIENTE || ':' || I.QUANTIDADE, ',') WITHIN GROUP (ORDER BY P.CODIGO_CLIENTE)"
                      " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                      " WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = 30051"),
            QStringLiteral("9007:40,9062:60"));
}

// Order 30001 gets an item through the dialog: product 101 takes Boa Carne's released price; product
// 104 above its ceiling is refused with the ceiling.
TEST_F(OrdersDemo, ItemDoPedidoComPrecoDaPolitica) {
  ScriptedMessages msgs;
  sobreEditorDoPedido(30001, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    ASSERT_TRUE(e.B_Adiciona->isEnabled());
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
      auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
      auto campo = [&](const char* n) -> zorda::data::Field& { return dlg.MainTable->fieldByName(QString::fromLatin1(n)); };
      campo("CODIGO_PRODUTO").setValue(104);
      dlg.Codigo_ProdutoExit(dlg.Codigo_Produto);
      campo("QUANTIDADE").setValue(10);
      campo("VALOR_UNITARIO").setValue(35);
      msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("O valor máximo permitido é de R$ 30,0000"));
      dlg.B_Novo->Click();
      campo("CODIGO_PRODUTO").setValue(101);
      dlg.Codigo_ProdutoExit(dlg.Codigo_Produto);
      dlg.DBEdit2Enter(dlg.DBEdit2);
      campo("QUANTIDADE").setValue(10);
      dlg.DBEdit2Exit(dlg.DBEdit2);
      EXPECT_EQ(dlg.lb_descricao_preco->Caption(), QString::fromUtf8("(*Preço Liberado*) - Valor Tabela: 25,0000"));
      dlg.B_Grava->Click();
    });
    e.B_Adiciona->Click();
    e.MainTable->cancel();
  });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed("SELECT VALOR_UNITARIO || '|' || QUANTIDADE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 30001 AND SEQUENCIAL_PRODUTO = 101"),
            QStringLiteral("22.9|10"));
}

// The demo's item of 12 units of Alcatra shows its production-date criterion and its one box
// reserved; the selection offers the three pallets, the week-old one first.
TEST_F(OrdersDemo, ItemComCriterioEReservas) {
  ScriptedMessages msgs;
  sobreEditorDoPedido(30331, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    ASSERT_TRUE(e.Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 303311));
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
      auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
      EXPECT_TRUE(dlg.PageControl1->isTabVisible(dlg.PageControl1->indexOf(dlg.TabSheet2)));
      EXPECT_EQ(dlg.lblTotalItem->Caption(), QStringLiteral("12"));
      EXPECT_EQ(dlg.lblFaltam->Caption(), QStringLiteral("11"));
      EXPECT_EQ(dlg.dbgCriterio->rowCount(), 1);
      EXPECT_TRUE(dlg.RBDataProducao->Checked());
      EXPECT_EQ(dlg.dbgReservaCaixa->rowCount(), 1);
      // Opening wrote the unit type in its editing form: leaving drops it.
      msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      dlg.Close();
    });
    e.B_Altera->Click();
    e.MainTable->cancel();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Key 0 opens a new order: typed from Bom Preço (entity 9106, client 9006) it takes the client's
// default table, the situation's main condition, its default species and its place; a branch of a
// network shows the network column and its day limit answers.
TEST_F(OrdersDemo, NovoPedidoDoLancadorDigitadoPeloCliente) {
  ScriptedMessages msgs;
  sobreEditorDoPedido(0, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    auto F = [&](const char* n) -> zorda::data::Field& { return e.MainTable->fieldByName(QString::fromLatin1(n)); };
    EXPECT_EQ(e.MainTable->state(), zorda::data::DataSetState::Insert);
    F("CODIGO_ENTIDADE_REPRESENTANTE").setValue(9101);
    e.DBEdit1Exit(nullptr);
    e.DBEdit4Enter(nullptr);
    F("CODIGO_ENTIDADE_CLIENTE").setValue(9106);
    e.DBEdit4Exit(nullptr);
    EXPECT_EQ(F("CODIGO_CLIENTE").asString() + "/" + F("REGIAO_VENDA").asString() + "/" + F("NUMERO_TABELA").asString() + "/" +
                  F("CODIGO_CONDICAO_PAGAMENTO").asString() + "/" + F("ID_ESPECIE_COBRANCA").asString() + "/" +
                  F("CODIGO_MODALIDADE_FRETE").asString() + "/" + F("COBRAR_FRETE_VENDA").asString(),
              QStringLiteral("9006/Baixada Cuiabana/20/2856/9104/0/1"));
    EXPECT_TRUE(F("SEQUENCIAL_CATEGORIA_PEDIDO").isNull());  // two categories, none the default
    EXPECT_TRUE(e.DBEdit5->isEnabled());
    EXPECT_TRUE(e.check_enderecoprincipal->Checked());
    e.MainTable->cancel();
  });
  EXPECT_EQ(msgs.verify(), QString());
  sobreEditorDoPedido(0, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    e.MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).setValue(9101);
    e.DBEdit1Exit(nullptr);
    e.DBEdit4Enter(nullptr);
    e.MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).setValue(9107);
    e.DBEdit4Exit(nullptr);
    EXPECT_EQ(e.Label20->Caption(), QStringLiteral("Limite p/ Dia"));
    EXPECT_FALSE(e.dbLimitePedidoR->isHidden());
    EXPECT_EQ(e.dbLimitePedidoR->Caption(), QStringLiteral("500.000,00"));
    // What the network's other orders of the day leave of the 500.000,00.
    e.UltrapassouLimiteDia(zorda::data::Currency());
    const zorda::data::Currency resta =
        zorda::data::Currency::fromInteger(500000) - e.Q_Pedidos_Dia.fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency();
    EXPECT_GT(e.Q_Pedidos_Dia.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 0.0);  // Boa Carne's orders count
    EXPECT_FALSE(e.UltrapassouLimiteDia(resta - zorda::data::Currency::fromInteger(1)));
    EXPECT_TRUE(e.UltrapassouLimiteDia(resta + zorda::data::Currency::fromInteger(1)));
    e.MainTable->cancel();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The list on the demo plant: today's closed orders of both regions and teams are found; the ticked
// ones print on the matrix layout two per page; the demo user's open load is offered.
TEST_F(OrdersDemo, ListaImprimeEOfereceACargaAberta) {
  auto* lista = zorda::ui::create<TF_DigitacaoPedido>(&app);
  F_DigitacaoPedido = lista;
  lista->origem = QStringLiteral("CA");
  lista->FormShow(lista);
  lista->ComboPeriodo->setItemIndex(0);
  lista->B_Localiza->Click();
  QList<int> listados;
  for (int r = 0; r < lista->view_Pedido->rowCount(); ++r)
    listados << lista->view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt();
  for (int p : {30101, 30102, 30103, 30104, 30105, 30106})
    EXPECT_TRUE(listados.contains(p)) << p;
  const int col = lista->view_Pedido->columnOfField(QStringLiteral("SELECIONA"));
  for (int r = 0; r < lista->view_Pedido->rowCount(); ++r)
    if (QList<int>({30101, 30104}).contains(lista->view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt()))
      lista->view_Pedido->toggleCheck(r, col);
  zorda::printing::MatrixCapture captura;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoParametroRelatorio&>(f);
    d.RadioGroup1->setItemIndex(1);
    d.B_Imprime->Click();
    d.Close();
  });
  lista->B_Print->Click();
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  const QStringList g = captura.documents().at(0).document.pages.at(0).grid();
  EXPECT_TRUE(g.value(1).startsWith(QStringLiteral(" PEDIDO 30101"))) << g.value(1).toStdString();
  EXPECT_TRUE(g.value(35).startsWith(QStringLiteral(" PEDIDO 30104"))) << g.value(35).toStdString();
  EXPECT_TRUE(g.value(11).endsWith(QStringLiteral("21,1250"))) << "four decimals: " << g.value(11).toStdString();
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO WHERE USUARIO_VISTO = 'ZORDA' AND EXPEDIDO = 0"), QStringLiteral("1"));
  // The marchant order and the client with an overdue slip the loads treat apart.
  EXPECT_TRUE(listados.contains(30107));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE CODIGO_CLIENTE = 9002 AND DATA_VENCIMENTO < TRUNC(SYSDATE)"
                   " AND DATA_BAIXA IS NULL"),
            QStringLiteral("1"));
  EXPECT_TRUE(lista->validaClienteInadimplenteRomaneio(1, 9001));
  lista->Free();
}

// The items of the listed orders show nested under their order: order 30101's expand button opens its
// two items with their titles and totals under it, "-" folds them again; "Retrair Ítens" folds every
// order and "Expandir Ítens" opens every order that has items.
TEST_F(OrdersDemo, ItensDosPedidosListadosSobCadaPedido) {
  auto* lista = zorda::ui::create<TF_DigitacaoPedido>(&app);
  F_DigitacaoPedido = lista;
  lista->Show();
  lista->ComboPeriodo->setItemIndex(0);
  lista->B_Localiza->Click();
  auto& grade = *lista->view_Pedido;
  const auto linhaDoPedido = [&grade](int pedido) {
    for (int r = 0; r < grade.rowCount(); ++r)
      if (grade.rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == pedido)
        return r;
    return -1;
  };
  // The product codes on the lines under an order, up to the next order.
  const auto itensSob = [&grade](int row) {
    QStringList produtos;
    for (int l = grade.lineOfRow(row) + 1; l >= 1 && l < grade.lineCount() && grade.rowOfLine(l) < 0; ++l)
      if (grade.isDetailRowLine(l))
        produtos << grade.lineTexts(l).value(0);
    return produtos.join(QLatin1Char(' '));
  };
  const int r30101 = linhaDoPedido(30101);
  ASSERT_GE(r30101, 0);
  ASSERT_TRUE(grade.masterHasButton(r30101));
  EXPECT_EQ(itensSob(r30101), QString());
  QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.expandButtonRect(r30101).center());
  EXPECT_EQ(itensSob(r30101), QStringLiteral("101 102"));
  const int titulo = grade.lineOfRow(r30101) + 1;
  EXPECT_EQ(grade.lineTexts(titulo).join(QLatin1Char('|')),
            QString::fromUtf8("Produto|Descrição|Quantidade|Peso|Und.|Unitário|Total|Qtde Original"));
  // The item query's rows for every listed order, the footer summing the order's own.
  QStringList rodape = grade.lineTexts(titulo + 3);
  ASSERT_EQ(rodape.size(), 8);
  EXPECT_FALSE(rodape[6].isEmpty());
  // The order's row is current; "-" folds its items.
  grade.setFocus();
  QTest::mouseClick(grade.viewport(), Qt::LeftButton, {}, grade.visualRect(grade.model()->index(grade.lineOfRow(r30101), 1)).center());
  QTest::keyClick(&grade, Qt::Key_Minus);
  EXPECT_EQ(itensSob(r30101), QString());
  ASSERT_TRUE(lista->btnExpandir->isVisible());
  lista->btnExpandir->Click();
  EXPECT_EQ(itensSob(r30101), QStringLiteral("101 102"));
  EXPECT_EQ(itensSob(linhaDoPedido(30107)), QStringLiteral("101"));
  lista->btnRetrair->Click();
  EXPECT_EQ(grade.lineCount(), grade.rowCount());
  lista->Free();
}

// Campo Sereno loads by loading order: chosen in the list, its "&Gerar Romaneio" opens the loading-order
// screen with its three closed orders of today, and ">" puts them on a new load in positions 1 to 3.
TEST_F(OrdersDemo, EmpresaComOrdemDeCarregamentoAbreATelaDeCarregamento) {
  auto* lista = zorda::ui::create<TF_DigitacaoPedido>(&app);
  F_DigitacaoPedido = lista;
  lista->Show();
  const int campoSereno = lista->ComboEmpresa->Items().indexOf(QString::fromUtf8("( 03) Agropecuária Campo Sereno S.A."));
  ASSERT_GE(campoSereno, 0) << lista->ComboEmpresa->Items().join(QLatin1Char('|')).toStdString();
  lista->ComboEmpresa->setItemIndex(campoSereno);
  Q_EMIT lista->ComboEmpresa->activated(campoSereno);
  ASSERT_TRUE(lista->B_Carregamento->isVisible());
  ScriptedMessages msgs;
  QString romaneio;
  msgs.expectModal(QStringLiteral("TF_AdicionaPedidoRomaneioCarregamento"), [&](TForm& f) {
    auto& t = dynamic_cast<TF_AdicionaPedidoRomaneioCarregamento&>(f);
    QStringList oferecidos;
    for (int r = 0; r < t.DBGrid1->rowCount(); ++r)
      oferecidos << t.DBGrid1->rowValue(r, QStringLiteral("NUMERO_PEDIDO")).toString();
    oferecidos.sort();
    EXPECT_EQ(oferecidos.join(QLatin1Char(' ')), QStringLiteral("30131 30132 30133"));
    t.DBGrid1->SelectAll();
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja gerar um novo romaneio? "), mrYes);
    t.b_Adiciona->Click();
    romaneio = t.sequencial_romaneio;
    t.b_enviar->Click();
    t.Close();
  });
  lista->B_Carregamento->Click();
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_FALSE(romaneio.isEmpty());
  EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || ORDEM_CARREGAMENTO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                   " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = " + romaneio),
            QStringLiteral("30131:1 30132:2 30133:3"));
  EXPECT_EQ(scalar("SELECT CODIGO_EMPRESA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = " + romaneio), QStringLiteral("3"));
  lista->Free();
}

// The demo's card order cancelled from the list through the demo's card-checkout stub (the e-document
// stub program on 127.0.0.1): the payment is voided and the link removed there, then the order is
// cancelled with the chosen reason.
TEST_F(OrdersDemo, PedidoCartaoCanceladoPeloCheckoutDoStub) {
  QProcess stub;
  stub.start(zorda::testing::besideThisProgram(QStringLiteral(ZORDA_EDOC_STUB_EXECUTABLE)), {QStringLiteral("--port"), QStringLiteral("0")});
  ASSERT_TRUE(stub.waitForStarted());
  struct Para {
    QProcess& p;
    ~Para() {
      p.kill();
      p.waitForFinished();
    }
  } para{stub};
  QByteArray anunciado;
  while (!anunciado.contains('\n') && stub.waitForReadyRead(10000))
    anunciado += stub.readAllStandardOutput();
  ASSERT_TRUE(anunciado.startsWith("port ")) << anunciado.toStdString();
  const int porta = anunciado.mid(5).trimmed().toInt();
  host.execute(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = 'http://127.0.0.1:%1/cielo/' WHERE URL LIKE '%/cielo/'").arg(porta));
  EXPECT_EQ(scalar("SELECT CARTAO_SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 30141"), QStringLiteral("P"));
  // The role password of the demo's settings file; the checkout's own connection goes to the host's file.
  qputenv("ZORDA_ROLE_PASSWORD", "papel_demo");
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  struct Esquece {
    ~Esquece() { qunsetenv("ZORDA_ROLE_PASSWORD"); }
  } esquece;

  auto* lista = zorda::ui::create<TF_DigitacaoPedido>(&app);
  F_DigitacaoPedido = lista;
  lista->FormShow(lista);
  lista->ComboPeriodo->setItemIndex(0);
  lista->B_Localiza->Click();
  ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 30141));
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja cancelar o pedido selecionado ?"), mrYes);
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoCancelamento"), [](TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoCancelamento&>(f);
    d.cbMotivo->setItemIndex(d.cbMotivo->Items().indexOf(QStringLiteral("Cliente desistiu da compra")));
    d.B_Confirmar->Click();
  });
  lista->B_Cancela->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed("SELECT SITUACAO || '|' || SEQUENCIAL_MOTIVO_CANCELAMENTO || '|' || CARTAO_SITUACAO || '|' || NVL(ID_LINK, '-')"
                      " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 30141"),
            QStringLiteral("C|2|C|-"));
  lista->Free();
}

// The demo's indirect export: the Alcatra item of order 30871 shows its link to purchase 8701 (CFOP
// 1501) with its R.E.; 200 of its 300 kg are linked, so the item cannot be saved yet, and the lookup
// still offers 8701 with 300 kg of balance.
TEST_F(OrdersDemo, ItemDeExportacaoLigadoANota1501) {
  ScriptedMessages msgs;
  sobreEditorDoPedido(30871, [&](TF_DigitacaoPedidoDetalhe& e) {
    e.FormShow(&e);
    ASSERT_TRUE(e.Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), 308711));
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalheProduto"), [&](TForm& f) {
      auto& dlg = static_cast<TF_DigitacaoPedidoDetalheProduto&>(f);
      dlg.FormActivate(&dlg);
      EXPECT_TRUE(dlg.TabSheetExport->TabVisible());
      EXPECT_EQ(dlg.dbgExportacao->rowCount(), 1);
      EXPECT_EQ(dlg.Q_ItemPedidoExportacao.fieldByName(QStringLiteral("NUMERO_RE")).asString(), QStringLiteral("24/0001234-5"));
      EXPECT_EQ(dlg.Q_ItemPedidoExportacao.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString(), QStringLiteral("8701"));
      msgs.expectMessage(TMsgDlgType::mtError,
                         QString::fromUtf8("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do "
                                           "item do Pedido! Quantidade exportada:200, Quantidade do pedido:300.  Por Favor verifique!"));
      EXPECT_ANY_THROW(dlg.validaQuantidadeExpIndireta());
      auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::exportacao::pesquisaNota));
      q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(104);
      q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(0);
      q->open();
      EXPECT_EQ(q->field(0).asString() + u'|' + q->fieldByName(QStringLiteral("Saldo")).asString(), QStringLiteral("8701|300"));
      // Leaving is refused the same way until the links add up.
      msgs.expectMessage(TMsgDlgType::mtError,
                         QString::fromUtf8("Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do "
                                           "item do Pedido! Quantidade exportada:200, Quantidade do pedido:300.  Por Favor verifique!"));
      EXPECT_ANY_THROW(dlg.Close());
      EXPECT_TRUE(dlg.isVisible());
      zorda::framework::novaQuery(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO SET QUANTIDADE_EXPORTADA = 300"))->execSql();
      dlg.MainTable->cancel();
      dlg.B_Sair->Click();
    });
    e.B_Altera->Click();
    e.MainTable->cancel();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The launcher's re-invoicing entry on report 8701: "Inclui Produto do Boletim de Ocorrência" puts
// order 30873 on a new load with the plates of the load the goods came on, links it to the report
// and adds the returned Costela (60 kg) and Alcatra (24 kg) at their prices, fully shipped.
TEST_F(OrdersDemo, RefaturamentoDoBoletimPelaEntradaDoLancador) {
  const ScreenEntry* entrada = ScreenRegistry::instance().find(QStringLiteral("TF_DigitacaoPedidoDetalhe_Refaturamento"));
  ASSERT_NE(entrada, nullptr);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoDetalhe"), [&](TForm& f) {
    auto& e = static_cast<TF_DigitacaoPedidoDetalhe&>(f);
    EXPECT_FALSE(e.gbAdicionaItensBO->isHidden());
    e.B_AdicionaItens->setEnabled(true);
    e.B_AdicionaItens->Click();
    EXPECT_EQ(e.Q_Item_Pedido.recordCount(), 2);
    e.MainTable->cancel();
    e.setModalResult(mrCancel);
  });
  entrada->open({QStringLiteral("30873"), QStringLiteral("8701")});
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed("SELECT R.PLACA_VEICULO || '|' || R.PLACA_CARRETA || '|' || P.FECHADO || '|' || B.ID_BOLETIM_OCORRENCIA_DEV"
                      " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
                      " JOIN ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO B ON B.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_PEDIDO = 30873"),
            QStringLiteral("QRS 4D21|TUV 5E32|1|8701"));
  EXPECT_EQ(committed("SELECT LISTAGG(SEQUENCIAL_PRODUTO || ':' || QUANTIDADE || ':' || VALOR_UNITARIO || ':' || MODO_EMBARQUE || ':' || QUANTIDADE_EXPEDIDO, ';')"
                      " WITHIN GROUP (ORDER BY SEQUENCIAL_PRODUTO) FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 30873"),
            QStringLiteral("103:60:22.5:B:6;104:24:31.5:B:2"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
