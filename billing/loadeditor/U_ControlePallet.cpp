/*
 * Lets the user correct the pallet count of each order of one load and saves the result. kPedidos
 * fills a cached grid with a stored or derived count per order, so the opener must set p_romaneio
 * before opening q_pedidos. A posted row goes through q_pedidosBeforePost, which checks the count
 * against the order's products with kClassificacao. SpeedButton1Click then posts a row still in
 * edit, writes the positive counts to their orders and their sum to the load, passes that sum to
 * vAtualizaQtde and closes the dialog.
 */
#include "billing/loadeditor/U_ControlePallet.h"

#include "billing/screen/U_Faturamento.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// Per order: its stored count, else the distinct pallets of its boxed ('CSO') products' entry batches.
const char* const kPedidos = R"(SELECT P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE,
       SUBSTR(C.RAZAO_SOCIAL, 1, 60) RAZAO_SOCIAL, SUBSTR(C.CIDADE, 1, 30) CIDADE,
       CASE WHEN NVL(P.QUANTIDADE_PALLET, 0) <> 0 THEN P.QUANTIDADE_PALLET
            ELSE (SELECT COUNT(DISTINCT LE.ID_PALLET_EXPEDICAO)
                    FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.ITEM_PEDIDO_LOTE IPL, ZORDA_PCP.LOTE_ENTRADA LE, ZORDA_VEN.PRODUTO PR
                   WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                     AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                     AND LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
                     AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
                     AND PR.TIPO_CLASSIFICACAO = 'CSO') END QUANTIDADE_PALLET
  FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE
   AND P.SEQUENCIAL_ROMANEIO = :p_romaneio
 ORDER BY P.SEQUENCIAL_PEDIDO)";

// The order's item rows (one per batch link, one for an item without links) by classification.
const char* const kClassificacao = R"(SELECT NVL(SUM(DECODE(PR.TIPO_CLASSIFICACAO, 'CSO', 1, 0)), 0) QTDE_CSO,
       NVL(SUM(DECODE(PR.TIPO_CLASSIFICACAO, 'CCO', 1, 0)), 0) QTDE_CCO
  FROM ZORDA_VEN.ITEM_PEDIDO IP, ZORDA_VEN.ITEM_PEDIDO_LOTE IPL, ZORDA_PCP.LOTE_ENTRADA LE, ZORDA_VEN.PRODUTO PR
 WHERE IPL.SEQUENCIAL_ITEM_PEDIDO(+) = IP.SEQUENCIAL_ITEM_PEDIDO
   AND LE.ID_ITEM_PEDIDO_LOTE(+) = IPL.ID_ITEM_PEDIDO_LOTE
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND IP.SEQUENCIAL_PEDIDO = :pedido)";

}  // namespace

TF_ControlePallet::TF_ControlePallet(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ControlePallet")),
      q_pedidos(&DataModule_Library->Database1),
      ds_pedidos(&q_pedidos) {
  setCaption(QStringLiteral("Controle Pallet's"));
  SpeedButton1 = new TSpeedButton(this, ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Grava"));
  SpeedButton1->setHint(QStringLiteral("Gravar"));
  SpeedButton1->setGlyphAbove(true);
  ToolBar1->addControl(SpeedButton1, 0);
  q_pedidos.sql().setText(QString::fromUtf8(kPedidos));
  // Posting a row only changes it in memory. The writing is left to the update statements of
  // SpeedButton1Click, so typing alone stores no count.
  q_pedidos.setCachedUpdates(true);
  q_pedidos.beforePost = [this](zorda::data::DataSet& ds) { q_pedidosBeforePost(ds); };

  auto* raiz = new QVBoxLayout(ClientArea);
  grdPedidos = new TcxGridDBTableView(this, ClientArea, QStringLiteral("grdPedidos"));
  grdPedidos->setDataSource(&ds_pedidos);
  TColumn cidade{QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 160};
  TColumn qtde{QStringLiteral("QUANTIDADE_PALLET"), QStringLiteral("Qtde. Pallet"), 90};
  qtde.Editable = true;
  grdPedidos->setColumns({readOnlyColumn("SEQUENCIAL_PEDIDO", "Pedido", 80), readOnlyColumn("CODIGO_CLIENTE", "Cliente", 70),
                          readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 260), cidade, qtde});
  grdPedidos->setFooterSummaries({{QStringLiteral("QUANTIDADE_PALLET"), TSummaryKind::skSum, QStringLiteral("##,##00")}});
  raiz->addWidget(grdPedidos);
  SpeedButton1->OnClick = bindHandler<TF_ControlePallet>(this, &TF_ControlePallet::SpeedButton1Click);
}

// Runs before the row is posted, so a value set here is the one that gets posted. The products are
// looked up again at each post, by the row's own order number.
void TF_ControlePallet::q_pedidosBeforePost(zorda::data::DataSet& ds) {
  zorda::data::Field& qtde = ds.fieldByName(QStringLiteral("QUANTIDADE_PALLET"));
  auto q = novaQuery(QString::fromUtf8(kClassificacao));
  q->paramByName(QStringLiteral("pedido")).setValue(ds.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  q->open();
  // Fields 0 and 1 are QTDE_CSO and QTDE_CCO, read by position, so the column order of
  // kClassificacao matters. CSO 0 with CCO 2 forces the count to 0, while CSO 1 with CCO 2 keeps
  // the typed count. An order with neither gives 0 and 0 through NVL and goes to the plain test
  // below.
  if (q->field(0).asFloat() == 0 && q->field(1).asFloat() > 0) {
    qtde.setValue(0);
    MessageDlg(QStringLiteral("Atenção! Não é permitido informar quantidade de pallets em pedidos que possuam apenas Produtos Carne"
                              " com Osso!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  } else if (qtde.isNull() || qtde.asFloat() <= 0) {
    // The message does not stop the post: the row keeps its null, zero or negative count, and
    // SpeedButton1Click passes over it.
    MessageDlg(QStringLiteral("Informe um valor maior que zero!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

void TF_ControlePallet::SpeedButton1Click(TComponent* Sender) {
  // A count still being typed is posted first, so that it passes q_pedidosBeforePost and the loop
  // below reads its final value.
  if (q_pedidos.state() == zorda::data::DataSetState::Edit)
    q_pedidos.post();
  int soma = 0;
  // Read before the loop, which leaves the cursor past the last row. The query filters on one
  // load, so whichever row is current gives the same number; an empty list gives 0, which goes
  // unused because soma then stays 0.
  const int romaneio = q_pedidos.isEmpty() ? 0 : q_pedidos.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger();
  for (q_pedidos.first(); !q_pedidos.eof(); q_pedidos.next()) {
    const zorda::data::Field& f = q_pedidos.fieldByName(QStringLiteral("QUANTIDADE_PALLET"));
    // Null counts as zero, and a count of zero or less writes nothing to its order. Counts of 3,
    // null and 4 give two order updates and a soma of 7.
    const int qtde = f.isNull() ? 0 : f.asInteger();
    if (qtde <= 0)
      continue;
    // A count derived by kPedidos is added and stored just like a typed one. Once stored, it is
    // what kPedidos returns for that order, instead of a fresh count of pallets.
    soma += qtde;
    auto u = novaQuery(QStringLiteral("update zorda_ven.pedido set quantidade_pallet = :quantidade where sequencial_pedido = :pedido"));
    u->paramByName(QStringLiteral("quantidade")).setAsInteger(qtde);
    u->paramByName(QStringLiteral("pedido")).setAsInteger(q_pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger());
    u->execSql();
  }
  // Without one positive count the load keeps its stored total and the opener is not called.
  if (soma > 0) {
    auto u = novaQuery(QStringLiteral("update zorda_ven.romaneio set quantidade_pallet = :quantidade where sequencial_romaneio = :romaneio"));
    u->paramByName(QStringLiteral("quantidade")).setAsInteger(soma);
    u->paramByName(QStringLiteral("romaneio")).setAsInteger(romaneio);
    u->execSql();
    // The opener may leave the callback unset, and calling an empty std::function throws.
    if (vAtualizaQtde)
      vAtualizaQtde(Sender, soma);
  }
  B_Sair->Click();
}

namespace {

// For the demo launcher: the load's orders, as the load editor's "&Controle Pallet" opens them.
const ScreenRegistration registro({QStringLiteral("TF_ControlePallet"), {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1450")},
                                   [](const QStringList& k) {
                                     auto* f = zorda::ui::create<TF_ControlePallet>(TApplication::current());
                                     // The constructor leaves the query closed; the parameter has
                                     // to be set before the open because the select filters on it.
                                     f->q_pedidos.paramByName(QStringLiteral("p_romaneio")).setAsInteger(int(screenKeyNumber(k[0])));
                                     f->q_pedidos.open();
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::billing
