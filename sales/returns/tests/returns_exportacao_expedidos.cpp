// The shipped-box transfer between orders: boxes moved on this database and across the MASTER link
// (a second database file), the transfer records, the refusals and the cancellation's entry points.
#include "framework/tests/librarytest.h"
#include "framework/tests/varredura.h"
#include "platform/data/dataerror.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QFileInfo>

#include "sales/returns/U_ExportacaoProdutosExpedidos.h"

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* const kConfirmaTodas = "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?";

// An order with its customer and items (item, product) on one side: "" here, "@MASTER" behind the link.
void pedido(zorda::data::Connection& c, const QString& lado, int numero, const QString& situacao,
            std::initializer_list<std::pair<int, int>> itens) {
  c.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO%1 (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SITUACAO) VALUES (%2, 7, '%3')")
                .arg(lado)
                .arg(numero)
                .arg(situacao));
  for (const auto& [item, produto] : itens)
    c.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO%1 (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
                             " VALUES (%2, %3, %4)")
                  .arg(lado)
                  .arg(item)
                  .arg(numero)
                  .arg(produto));
}

void caixa(zorda::data::Connection& c, const QString& lado, int id, int item, int produto, const char* numero) {
  c.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE%1 (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,"
                           " NUMERO_CAIXA, PESO, QUANTIDADE, ID_LOTE) VALUES (%2, %3, %4, '%5', 10.5, 1, 'L%2')")
                .arg(lado)
                .arg(id)
                .arg(item)
                .arg(produto)
                .arg(QString::fromLatin1(numero)));
}

class Expedidos : public LibraryTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    remoto = dir.filePath(QStringLiteral("master.db"));
    createTestDatabase(remoto);
    qputenv("ZORDA_ENGINE_DBLINK_MASTER", remoto.toUtf8());
    LibraryTest::SetUp();
    qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
    for (const QString& lado : {QString(), QStringLiteral("@MASTER")}) {
      host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE%1 (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (7, 'Frigorífico Sul')").arg(lado));
      host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO%1 (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (11, 1, 'Picanha')").arg(lado));
      host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO%1 (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (12, 2, 'Costela')").arg(lado));
      host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO%1 (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (13, 3, 'Traseiro')").arg(lado));
    }
    // Order 100 here: two boxes of picanha, one of costela. Order 200 here takes picanha only; order
    // 300 behind the link takes picanha through the composed "Traseiro" (picanha is its component).
    pedido(host, QString(), 100, QStringLiteral("A"), {{1001, 11}, {1002, 12}});
    caixa(host, QString(), 1, 1001, 11, "CX1");
    caixa(host, QString(), 2, 1001, 11, "CX2");
    caixa(host, QString(), 3, 1002, 12, "CX3");
    pedido(host, QString(), 200, QStringLiteral("A"), {{2001, 11}});
    pedido(host, QStringLiteral("@MASTER"), 300, QStringLiteral("A"), {{3001, 13}});
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.COMPOSICAO@MASTER (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO)"
                                " VALUES (1, 13, 11)"));
    // The far side's box numbers run ahead of ours.
    host.execute(QStringLiteral("DECLARE n NUMBER; BEGIN FOR i IN 1..40 LOOP SELECT ZORDA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL@MASTER INTO n FROM DUAL;"
                                " END LOOP; END;"));
  }
  void TearDown() override {
    if (tela)
      tela->Free();
    LibraryTest::TearDown();
  }
  TF_ExportacaoProdutosExpedidos* abre(int origem, int destino) {
    tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
    tela->Show();
    tela->nedtPedOrigem->setText(QString::number(origem));
    tela->nedtPedOrigemExit(tela->nedtPedOrigem);
    tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem);
    tela->nedtPedDestino->setText(QString::number(destino));
    tela->nedtPedDestinoExit(tela->nedtPedDestino);
    tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
    return tela;
  }
  // "id:item" of every box of an order on one side, by box number.
  QString caixas(const QString& lado, int pedido) {
    return scalar(QStringLiteral("SELECT LISTAGG(L.NUMERO_CAIXA || ':' || L.ID_ITEM_PEDIDO_LOTE || ':' || L.SEQUENCIAL_ITEM_PEDIDO, ' ')"
                                 " WITHIN GROUP (ORDER BY L.NUMERO_CAIXA) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE%1 L"
                                 " JOIN ZORDA_VEN.ITEM_PEDIDO%1 I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO"
                                 " WHERE I.SEQUENCIAL_PEDIDO = %2")
                      .arg(lado)
                      .arg(pedido));
  }
  QString registros() {
    return scalar(QStringLiteral("SELECT LISTAGG(NUMERO_CAIXA || ':' || SEQUENCIAL_PEDIDO_ORIGEM || '>' || SEQUENCIAL_PEDIDO_DESTINO || ':'"
                                 " || USUARIO_TRANSFERENCIA, ' ') WITHIN GROUP (ORDER BY NUMERO_CAIXA) FROM ZORDA_VEN.CONTROLE_ETIQUETA"));
  }
  // Replication mode here and behind the link ("0/0": off on both sides).
  QString replicacao() {
    host.execute(QStringLiteral("BEGIN DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 99;"
                                " INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, ZORDA.PKG_RPL.IS_REPLICATION_MODE);"
                                " INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, NULL); END;"));
    host.execute(QStringLiteral("DECLARE n NUMBER; BEGIN n := ZORDA.PKG_RPL.IS_REPLICATION_MODE@MASTER;"
                                " UPDATE ZORDA.CLAUSULA_IN SET NUMERO = n + 10 WHERE CHAVE = 99 AND NUMERO IS NULL; END;"));
    return scalar(QStringLiteral("SELECT LISTAGG(MOD(NUMERO, 10), '/') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 99"));
  }

  QString remoto;
  TF_ExportacaoProdutosExpedidos* tela = nullptr;
};

}  // namespace

// ">>" moves the boxes whose product the destination order has, lists the other product once and
// records the moved ones; "<<" brings them back and deletes their records.
TEST_F(Expedidos, LocalParaLocalIdaEVolta) {
  ScriptedMessages msgs;
  abre(100, 200);
  EXPECT_EQ(tela->lblPedidoOrigem->text(), u("Frigorífico Sul"));
  EXPECT_EQ(tela->link_PedidoOrigem, QStringLiteral("LOCAL"));
  EXPECT_EQ(tela->link_PedidoDestino, QStringLiteral("LOCAL"));
  EXPECT_EQ(tela->lblItemOrigem->text(), u("<Todos>"));
  EXPECT_TRUE(tela->btnOrigemDestinoTodos->isEnabled());
  EXPECT_FALSE(tela->btnDestinoOrigemTodos->isEnabled());
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  msgs.expectMessage(TMsgDlgType::mtInformation,
                     u("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r00000002 - Costela"));
  tela->btnOrigemDestinoTodos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(tela->nTodos, 1);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = 2001")), QStringLiteral("2"));
  EXPECT_EQ(caixas(QString(), 100), QStringLiteral("CX3:3:1002"));
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("CX1:1:2001 CX2:2:2001"));
  EXPECT_EQ(registros(), QStringLiteral("CX1:100>200:ZORDA CX2:100>200:ZORDA"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT EXPEDIDO || '|' || QUANTIDADE_EXPEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 2001")),
            QStringLiteral("1|2"));
  EXPECT_EQ(tela->Q_Destino.recordCount(), 2);
  EXPECT_EQ(tela->Q_Origem.recordCount(), 1);

  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  tela->btnDestinoOrigemTodos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QString(), 100), QStringLiteral("CX1:1:1001 CX2:2:1001 CX3:3:1002"));
  EXPECT_EQ(registros(), QString());
  EXPECT_EQ(tela->nTodos, 2);
}

// Across the link the box is copied with the receiving database's next id onto the item whose
// composed product holds it, and deleted on the other side; replication mode is off on both sides
// afterwards; and back again.
TEST_F(Expedidos, AtravesDoLink) {
  ScriptedMessages msgs;
  abre(100, 300);
  EXPECT_EQ(tela->link_PedidoDestino, QStringLiteral("REMOTO"));
  tela->grdOrigem->selectRow(0);
  msgs.expectMessage(TMsgDlgType::mtConfirmation,
                     u("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"), IDYES);
  tela->btnOrigemDestino->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QString(), 100), QStringLiteral("CX2:2:1001 CX3:3:1002"));
  EXPECT_EQ(caixas(QStringLiteral("@MASTER"), 300), QStringLiteral("CX1:41:3001"));
  EXPECT_EQ(committedValue(remoto, QStringLiteral("SELECT LIBERADO || '|' || USUARIO_CRIACAO || '|' || ID_LOTE || '|' || PESO"
                                                  " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 41")),
            QStringLiteral("1|ZORDA|L1|10.5"));
  EXPECT_EQ(committedValue(remoto, QStringLiteral("SELECT EXPEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 3001")),
            QStringLiteral("1"));
  EXPECT_EQ(registros(), QStringLiteral("CX1:100>300:ZORDA"));
  EXPECT_EQ(replicacao(), QStringLiteral("0/0"));

  // Back: the remote box comes home with this database's next id and its record goes.
  tela->grdDestino->selectRow(0);
  msgs.expectMessage(TMsgDlgType::mtConfirmation,
                     u("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"), IDYES);
  tela->btnDestinoOrigem->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QStringLiteral("@MASTER"), 300), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = 'CX1'")),
            QStringLiteral("1001"));
  EXPECT_EQ(registros(), QString());
  EXPECT_EQ(replicacao(), QStringLiteral("0/0"));
}

// The helper process of the sweep below: one box moved across the link.
TEST_F(Expedidos, DISABLED_UmaCaixaAtravesDoLinkParaAVarredura) {
  ScriptedMessages msgs;
  abre(100, 300);
  tela->grdOrigem->selectRow(0);
  msgs.expectMessage(TMsgDlgType::mtConfirmation,
                     u("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"), IDYES);
  varredura::arma(path);
  tela->btnOrigemDestino->Click();
  varredura::termina();
}

// A kill at every write of a transfer across the link, also between the commits of the two database
// files, leaves the box on one side only, with the records of that side: once this database opens
// again, a commit the kill cut between the files is completed on the link's side.
TEST_F(Expedidos, UmaMorteEmCadaEscritaDeixaACaixaDeUmLadoSo) {
  const auto estado = [](const QString& base) {
    const QString remoto = QFileInfo(base).absoluteDir().filePath(QStringLiteral("master.db"));
    // This database as the next start opens it: with its link.
    qputenv("ZORDA_ENGINE_DBLINK_MASTER", remoto.toUtf8());
    const QString aqui = committedValue(
        base, QStringLiteral("SELECT (SELECT LISTAGG(NUMERO_CAIXA, ' ') WITHIN GROUP (ORDER BY NUMERO_CAIXA) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE)"
                             " || ' | ' || (SELECT LISTAGG(NUMERO_CAIXA || ':' || SEQUENCIAL_PEDIDO_ORIGEM || '>' || SEQUENCIAL_PEDIDO_DESTINO, ' ')"
                             " WITHIN GROUP (ORDER BY NUMERO_CAIXA) FROM ZORDA_VEN.CONTROLE_ETIQUETA) FROM DUAL"));
    qunsetenv("ZORDA_ENGINE_DBLINK_MASTER");
    const QString la = committedValue(
        remoto, QStringLiteral("SELECT (SELECT LISTAGG(NUMERO_CAIXA || ':' || SEQUENCIAL_ITEM_PEDIDO, ' ') WITHIN GROUP (ORDER BY NUMERO_CAIXA)"
                               " FROM ZORDA_VEN.ITEM_PEDIDO_LOTE) || ' | ' || (SELECT NVL(EXPEDIDO, 0) FROM ZORDA_VEN.ITEM_PEDIDO"
                               " WHERE SEQUENCIAL_ITEM_PEDIDO = 3001) FROM DUAL"));
    return aqui + QStringLiteral(" / ") + la;
  };
  const long escritas = varredura::varre(QStringLiteral("Expedidos.DISABLED_UmaCaixaAtravesDoLinkParaAVarredura"), estado);
  EXPECT_GT(escritas, 2);
}

// A delivery shipped by the other plant and billed here: the order is billed on this side and still
// open behind the link, with items on both sides. Its boxes are listed and moved from behind the link,
// where its exit found it; the box of the same id on this side stays where it is.
TEST_F(Expedidos, PedidoFaturadoAquiComCaixasAtrasDoLink) {
  ScriptedMessages msgs;
  pedido(host, QString(), 400, QStringLiteral("F"), {{4001, 11}});
  caixa(host, QString(), 50, 4001, 11, "AQUI");
  pedido(host, QStringLiteral("@MASTER"), 400, QStringLiteral("A"), {{4001, 11}});
  caixa(host, QStringLiteral("@MASTER"), 50, 4001, 11, "FILIAL");
  // This side's sequence past the boxes the fixture numbered by hand.
  host.execute(QStringLiteral("DECLARE n NUMBER; BEGIN FOR i IN 1..3 LOOP SELECT ZORDA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL INTO n FROM DUAL;"
                              " END LOOP; END;"));
  tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
  tela->executandoDevolucao = true;
  tela->Show();
  tela->nedtPedOrigem->setText(QStringLiteral("400"));
  tela->nedtPedOrigemExit(tela->nedtPedOrigem);
  tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem);
  tela->nedtPedDestino->setText(QStringLiteral("200"));
  tela->nedtPedDestinoExit(tela->nedtPedDestino);
  tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
  EXPECT_EQ(tela->link_PedidoOrigem, QStringLiteral("REMOTO"));
  EXPECT_EQ(tela->Q_Origem.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString(), QStringLiteral("FILIAL"));
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  tela->btnOrigemDestinoTodos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QStringLiteral("@MASTER"), 400), QString());
  EXPECT_EQ(caixas(QString(), 400), QStringLiteral("AQUI:50:4001"));
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("FILIAL:4:2001"));
  EXPECT_EQ(registros(), QStringLiteral("FILIAL:400>200:ZORDA"));
}

// The box numbers a grid shows, line by line, and how many lines the view has selected.
QString linhas(TDBGrid* g) {
  QStringList out;
  const int coluna = g->columnOfField(QStringLiteral("NUMERO_CAIXA"));
  for (int r = 0; r < g->model()->rowCount(); ++r)
    out << g->model()->index(r, coluna).data().toString();
  return out.join(u' ') + QStringLiteral(" | ") + QString::number(g->selectionModel()->selectedRows().size());
}

// After a move both grids show their lists as they now are, with nothing selected; after a failed one
// the boxes as they were.
TEST_F(Expedidos, AsGradesMostramAsListasDepoisDaTransferencia) {
  ScriptedMessages msgs;
  abre(100, 200);
  EXPECT_EQ(linhas(tela->grdOrigem), QStringLiteral("CX1 CX2 CX3 | 0"));
  tela->grdOrigem->selectRow(1);
  msgs.expectMessage(TMsgDlgType::mtConfirmation,
                     u("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?"), IDYES);
  tela->btnOrigemDestino->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linhas(tela->grdOrigem), QStringLiteral("CX1 CX3 | 0"));
  EXPECT_EQ(linhas(tela->grdDestino), QStringLiteral("CX2 | 0"));
  EXPECT_EQ(tela->grdOrigem->SelectedRowCount(), 0);
  EXPECT_TRUE(tela->btnDestinoOrigem->isEnabled());

  // A box already on the far side under the id the copy takes: the ">>" fails and changes nothing.
  caixa(host, QStringLiteral("@MASTER"), 41, 3001, 11, "CX9");
  tela->nedtPedDestino->setText(QStringLiteral("300"));
  tela->nedtPedDestinoExit(tela->nedtPedDestino);
  tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  EXPECT_THROW(tela->btnOrigemDestinoTodos->Click(), zorda::data::DatabaseError);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linhas(tela->grdOrigem), QStringLiteral("CX1 CX3 | 0"));
  EXPECT_EQ(linhas(tela->grdDestino), QStringLiteral("CX9 | 0"));
  EXPECT_FALSE(tela->Q_Origem.controlsDisabled());
}

// Here to here the reception consistency rows of each moved box follow it to the receiving order; a box
// left behind keeps its own, and another box's rows stay where they were.
TEST_F(Expedidos, AConsistenciaDaCaixaSegueParaOPedidoQueARecebe) {
  ScriptedMessages msgs;
  int id = 0;
  for (const char* numero : {"CX1", "CX1", "CX2", "CX3", "CX7"})
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, NUMERO_CAIXA,"
                                " SEQUENCIAL_PEDIDO) VALUES (%1, '%2', 100)")
                     .arg(++id)
                     .arg(QString::fromLatin1(numero)));
  abre(100, 200);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  msgs.expectMessage(TMsgDlgType::mtInformation,
                     u("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r00000002 - Costela"));
  tela->btnOrigemDestinoTodos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_CAIXA || ':' || SEQUENCIAL_PEDIDO, ' ') WITHIN GROUP"
                                     " (ORDER BY ID_CONSISTENCIA_ITEM_RECEPCAO) FROM ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO")),
            QStringLiteral("CX1:200 CX1:200 CX2:200 CX3:100 CX7:100"));
}

// A failing move undoes both files, switches replication mode off and shows the database's text.
TEST_F(Expedidos, FalhaDesfazOsDoisLados) {
  ScriptedMessages msgs;
  caixa(host, QStringLiteral("@MASTER"), 41, 3001, 11, "CX9");  // the id the far sequence gives next
  abre(100, 300);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  try {
    tela->btnOrigemDestinoTodos->Click();
    ADD_FAILURE() << "no error";
  } catch (const zorda::data::DatabaseError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("ORA-00001"))) << e.what();
  }
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(caixas(QString(), 100), QStringLiteral("CX1:1:1001 CX2:2:1001 CX3:3:1002"));
  EXPECT_EQ(caixas(QStringLiteral("@MASTER"), 300), QStringLiteral("CX9:41:3001"));
  EXPECT_EQ(registros(), QString());
  EXPECT_EQ(replicacao(), QStringLiteral("0/0"));
}

// Inside the caller's transaction nothing is committed: the caller's rollback undoes the move.
TEST_F(Expedidos, NaTransacaoDoChamador) {
  ScriptedMessages msgs;
  abre(100, 200);
  tela->executandoDevolucao = true;
  host.startTransaction();
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  msgs.expectMessage(TMsgDlgType::mtInformation,
                     u("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r00000002 - Costela"));
  tela->btnOrigemDestinoTodos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("CX1:1:2001 CX2:2:2001"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO = 2001")), QStringLiteral("0"));
  host.rollback();
  EXPECT_EQ(caixas(QString(), 100), QStringLiteral("CX1:1:1001 CX2:2:1001 CX3:3:1002"));
  EXPECT_EQ(registros(), QString());
}

// The refusals on leaving the order edits and at the arrows.
TEST_F(Expedidos, Recusas) {
  ScriptedMessages msgs;
  pedido(host, QString(), 400, QStringLiteral("F"), {{4001, 11}});
  tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
  tela->Show();
  struct Caso {
    bool origem;
    int numero;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{true, 999, "Pedido Inexistente ou já Faturado!"}, Caso{true, 400, "Pedido Inexistente ou já Faturado!"},
                        Caso{false, 400, "Pedido Inexistente, Cancelado ou já Faturado!"}}) {
    SCOPED_TRACE(c.numero);
    TEdit* e = c.origem ? tela->nedtPedOrigem : tela->nedtPedDestino;
    e->setText(QString::number(c.numero));
    msgs.expectMessage(TMsgDlgType::mtError, u(c.mensagem));
    EXPECT_THROW(c.origem ? tela->nedtPedOrigemExit(e) : tela->nedtPedDestinoExit(e), zorda::data::SilentAbort);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ((c.origem ? tela->lblPedidoOrigem : tela->lblPedidoDestino)->text(), QString());
  }
  tela->nedtPedOrigem->setText(QStringLiteral("100"));
  tela->nedtPedOrigemExit(tela->nedtPedOrigem);
  tela->nedtPedDestino->setText(QStringLiteral("100"));
  msgs.expectMessage(TMsgDlgType::mtError, u("Pedido de Origem e Destino iguais, verifique!"));
  EXPECT_THROW(tela->nedtPedDestinoExit(tela->nedtPedDestino), zorda::data::SilentAbort);
  EXPECT_EQ(msgs.verify(), QString());

  // A composed product on the origin order refuses "all items".
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 11"));
  msgs.expectMessage(TMsgDlgType::mtError, u("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"));
  EXPECT_THROW(tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem), zorda::data::SilentAbort);
  EXPECT_EQ(msgs.verify(), QString());
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 0 WHERE SEQUENCIAL_PRODUTO = 11"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO) VALUES (1, 99, 12)"));
  msgs.expectMessage(TMsgDlgType::mtError, u("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"));
  EXPECT_THROW(tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem), zorda::data::SilentAbort);
  EXPECT_EQ(msgs.verify(), QString());
  tela->Edt_ItemOrigem->setText(QStringLiteral("8"));
  msgs.expectMessage(TMsgDlgType::mtError, u("Item Pedido inexistente!"));
  EXPECT_THROW(tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem), zorda::data::SilentAbort);
  EXPECT_EQ(msgs.verify(), QString());
}

// The cancellation: an order without compositions moves entirely while the screen opens and closing
// answers True; the undo moves everything back without showing the screen.
TEST_F(Expedidos, CancelamentoEDesfazer) {
  ScriptedMessages msgs;
  host.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = 'CX3'"));
  host.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 1002"));
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 100"));
  tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
  EXPECT_TRUE(tela->vSimilarComposicao);
  EXPECT_FALSE(tela->executandoCancelamentoNFe);
  msgs.expectModal(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [&](TForm& f) {
    auto& t = static_cast<TF_ExportacaoProdutosExpedidos&>(f);
    EXPECT_FALSE(t.vSimilarComposicao);
    EXPECT_FALSE(t.nedtPedOrigem->isEnabled());
    EXPECT_FALSE(t.btnOrigemDestinoTodos->isEnabled());
    f.Close();
  });
  tela->SetarPedidoOrigemDestino(100, 200);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(tela->vFinalizadaTransferencia);
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("CX1:1:2001 CX2:2:2001"));
  EXPECT_EQ(registros(), QStringLiteral("CX1:100>200:ZORDA CX2:100>200:ZORDA"));

  EXPECT_TRUE(tela->DesfazerTransferenciaPedidoOrigemDestino(100, 200));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(tela->vDesfazerTransferenciaPedido);
  EXPECT_EQ(caixas(QString(), 100), QStringLiteral("CX1:1:1001 CX2:2:1001"));
  EXPECT_EQ(registros(), QString());
  EXPECT_TRUE(tela->DesfazerTransferenciaPedidoOrigemDestino(0, 200));
}

// An undo over a composed order leaves the boxes where they are and answers False while the
// destination still has any.
TEST_F(Expedidos, DesfazerComComposicaoRecusa) {
  ScriptedMessages msgs;
  caixa(host, QString(), 5, 2001, 11, "CX5");
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 11"));
  tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
  msgs.expectMessage(TMsgDlgType::mtError,
                     u("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
                       "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os Pedidos de Destino"));
  EXPECT_FALSE(tela->DesfazerTransferenciaPedidoOrigemDestino(100, 200));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("CX5:5:2001"));
}

// An invoice cancelled over an order with a composed product: the screen opens for the user to move
// item by item (order lookups off, the item controls and "<<", "<", ">>" on, nothing moved); the same
// instance serves a second call; each close answers whether the origin order was emptied.
TEST_F(Expedidos, CancelamentoComComposicaoItemAItem) {
  ScriptedMessages msgs;
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE SEQUENCIAL_PRODUTO = 11"));
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 100"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (2002, 200, 12)"));
  tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
  // Picks one product on each side, leaving each item edit as the user does, and presses ">>".
  auto moveProduto = [](TF_ExportacaoProdutosExpedidos& t, const char* codigo) {
    t.Edt_ItemOrigem->setText(QLatin1String(codigo));
    t.Edt_ItemOrigemExit(t.Edt_ItemOrigem);
    t.Edt_ItemDestino->setText(QLatin1String(codigo));
    t.Edt_ItemDestinoExit(t.Edt_ItemDestino);
    ASSERT_TRUE(t.btnOrigemDestinoTodos->isEnabled());
    t.btnOrigemDestinoTodos->Click();
  };
  msgs.expectModal(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [&](TForm& f) {
    auto& t = static_cast<TF_ExportacaoProdutosExpedidos&>(f);
    EXPECT_TRUE(t.vSimilarComposicao);
    for (QWidget* w : std::initializer_list<QWidget*>{t.nedtPedOrigem, t.nedtPedDestino, t.Edt_ItemOrigem, t.Edt_ItemDestino,
                                                       t.btnPesquisaItemOrigem, t.btnPesquisaItemDestino, t.btnDestinoOrigemTodos,
                                                       t.btnDestinoOrigem, t.btnOrigemDestinoTodos})
      EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{t.btnOrigemDestino, t.btnPesquisaPedOrigem, t.btnPesquisaPedDestino})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(caixas(QString(), 200), QString());
    moveProduto(t, "1");
    f.Close();
  });
  tela->SetarPedidoOrigemDestino(100, 200);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("CX1:1:2001 CX2:2:2001"));
  EXPECT_FALSE(tela->vFinalizadaTransferencia);

  msgs.expectModal(QStringLiteral("TF_ExportacaoProdutosExpedidos"), [&](TForm& f) {
    moveProduto(static_cast<TF_ExportacaoProdutosExpedidos&>(f), "2");
    f.Close();
  });
  tela->SetarPedidoOrigemDestino(100, 200);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QString(), 100), QString());
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("CX1:1:2001 CX2:2:2001 CX3:3:2002"));
  EXPECT_EQ(registros(), QStringLiteral("CX1:100>200:ZORDA CX2:100>200:ZORDA CX3:100>200:ZORDA"));
  EXPECT_TRUE(tela->vFinalizadaTransferencia);
}

// An order behind the link with a product that has similar ones there is moved item by item.
TEST_F(Expedidos, OrigemAtrasDoLinkComProdutoSimilar) {
  ScriptedMessages msgs;
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_PRODUTO@MASTER (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO)"
                              " VALUES (1, 99, 13)"));
  tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
  tela->Show();
  tela->nedtPedOrigem->setText(QStringLiteral("300"));
  tela->nedtPedOrigemExit(tela->nedtPedOrigem);
  EXPECT_EQ(tela->link_PedidoOrigem, QStringLiteral("REMOTO"));
  msgs.expectMessage(TMsgDlgType::mtError, u("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"));
  EXPECT_THROW(tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem), zorda::data::SilentAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_FALSE(tela->Q_Origem.isActive());
}

// The same order number on both databases, its items of one product only behind the link: those boxes
// are listed and moved from there; the box of the same id here stays where it is.
TEST_F(Expedidos, ItemSoDoOutroLadoMoveDeLa) {
  ScriptedMessages msgs;
  pedido(host, QString(), 500, QStringLiteral("A"), {{5001, 11}});
  caixa(host, QString(), 60, 5001, 11, "AQUI");
  pedido(host, QStringLiteral("@MASTER"), 500, QStringLiteral("A"), {{5002, 12}});
  caixa(host, QStringLiteral("@MASTER"), 60, 5002, 12, "FILIAL");
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO) VALUES (2002, 200, 12)"));
  host.execute(QStringLiteral("DECLARE n NUMBER; BEGIN FOR i IN 1..3 LOOP SELECT ZORDA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL INTO n FROM DUAL;"
                              " END LOOP; END;"));
  tela = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(&app);
  tela->Show();
  tela->nedtPedOrigem->setText(QStringLiteral("500"));
  tela->nedtPedOrigemExit(tela->nedtPedOrigem);
  EXPECT_EQ(tela->link_PedidoOrigem, QStringLiteral("LOCAL"));
  tela->Edt_ItemOrigem->setText(QStringLiteral("2"));
  tela->Edt_ItemOrigemExit(tela->Edt_ItemOrigem);
  EXPECT_EQ(tela->link_PedidoOrigem, QStringLiteral("REMOTO"));
  EXPECT_EQ(tela->Q_Origem.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString(), QStringLiteral("FILIAL"));
  tela->nedtPedDestino->setText(QStringLiteral("200"));
  tela->nedtPedDestinoExit(tela->nedtPedDestino);
  tela->Edt_ItemDestino->setText(QStringLiteral("2"));
  tela->Edt_ItemDestinoExit(tela->Edt_ItemDestino);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  tela->btnOrigemDestinoTodos->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(caixas(QString(), 500), QStringLiteral("AQUI:60:5001"));
  EXPECT_EQ(caixas(QStringLiteral("@MASTER"), 500), QString());
  EXPECT_EQ(caixas(QString(), 200), QStringLiteral("FILIAL:4:2002"));
  EXPECT_EQ(replicacao(), QStringLiteral("0/0"));
}

// Another order number closes the side's list, 0 included, and the arrows follow.
TEST_F(Expedidos, NumeroNovoFechaALista) {
  abre(100, 200);
  ASSERT_TRUE(tela->Q_Origem.isActive());
  ASSERT_TRUE(tela->btnOrigemDestino->isEnabled());
  tela->nedtPedOrigem->setText(QStringLiteral("0"));
  tela->nedtPedOrigemExit(tela->nedtPedOrigem);
  EXPECT_EQ(tela->lblPedidoOrigem->text(), QStringLiteral("-"));
  EXPECT_FALSE(tela->Q_Origem.isActive());
  EXPECT_FALSE(tela->btnOrigemDestino->isEnabled());
  EXPECT_FALSE(tela->btnDestinoOrigemTodos->isEnabled());
  EXPECT_TRUE(tela->Q_Destino.isActive());
  // Both at 0: leaving the destination is refused as two equal orders.
  ScriptedMessages msgs;
  tela->nedtPedDestino->setText(QStringLiteral("0"));
  msgs.expectMessage(TMsgDlgType::mtError, u("Pedido de Origem e Destino iguais, verifique!"));
  EXPECT_THROW(tela->nedtPedDestinoExit(tela->nedtPedDestino), zorda::data::SilentAbort);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(tela->lblPedidoDestino->text(), QStringLiteral("-"));
  EXPECT_FALSE(tela->Q_Destino.isActive());
}

// A failure inside the caller's transaction undoes only the transfer: the caller's own work stays
// and the caller still decides.
TEST_F(Expedidos, FalhaNaTransacaoDoChamador) {
  ScriptedMessages msgs;
  caixa(host, QStringLiteral("@MASTER"), 41, 3001, 11, "CX9");  // the id the far sequence gives next
  abre(100, 300);
  tela->executandoDevolucao = true;
  host.startTransaction();
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'D' WHERE SEQUENCIAL_PEDIDO = 200"));
  msgs.expectMessage(TMsgDlgType::mtConfirmation, u(kConfirmaTodas), IDYES);
  EXPECT_THROW(tela->btnOrigemDestinoTodos->Click(), zorda::data::DatabaseError);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(host.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 200")), QStringLiteral("D"));
  EXPECT_EQ(caixas(QString(), 100), QStringLiteral("CX1:1:1001 CX2:2:1001 CX3:3:1002"));
  EXPECT_EQ(caixas(QStringLiteral("@MASTER"), 300), QStringLiteral("CX9:41:3001"));
  EXPECT_EQ(registros(), QString());
  EXPECT_EQ(replicacao(), QStringLiteral("0/0"));
  host.commit();
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 200")), QStringLiteral("D"));
  EXPECT_EQ(committedValue(remoto, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE")), QStringLiteral("1"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
