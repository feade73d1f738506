/*
 * Builds a read-only dialog over one query that returns a row per box of a load. The constructor
 * sets the SQL, the number formats and the grouped grid but leaves the query closed, so the caller
 * must set SEQUENCIAL_ROMANEIO and open it before showing the form. Showing then only unfolds the
 * groups over the rows already loaded. The registration at the end follows that order: create, set
 * the load, open, show and free.
 */
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::DataModule_Library;

TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Faturamento_Detalhe_Romaneio_Remessa")),
      Q_Item_Pedido_Lote(&DataModule_Library->Database1),
      DS_Item_Pedido_Lote(&Q_Item_Pedido_Lote) {
  setCaption(QStringLiteral("Detalhes Pedidos Remessa Armazenagem"));
  // The totals are window sums over the whole load, so each row carries the same PESO_TOTAL and
  // QUANTIDADE_UNIDADE, and the outer SELECT can divide them. Boxes of 20.5 and 19.5 with 10 units
  // each give 40 / 20 = 2 per unit; with no units at all the average is 0 instead of a division
  // error. QUANTIDADE is a constant 1, so its sum counts boxes. The left join keeps boxes that
  // have no incoming lot.
  Q_Item_Pedido_Lote.sql().setText(QStringLiteral(R"(SELECT V.*, CASE WHEN V.QUANTIDADE_UNIDADE = 0 THEN 0
            ELSE V.PESO_TOTAL / V.QUANTIDADE_UNIDADE END MEDIA_PESO_UNIDADE
  FROM (SELECT PE.SEQUENCIAL_PEDIDO, I.ID_ITEM_PEDIDO_LOTE, I.ID_LOTE, I.PESO, I.NUMERO_CAIXA, I.DATA_PRODUCAO,
               LE.ID_ITEM_RECEPCAO_PRODUTO, 1 QUANTIDADE, P.CODIGO_PRODUTO, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO DESC_PRODUTO,
               SUM(I.PESO) OVER () PESO_TOTAL, NVL(SUM(I.QUANTIDADE) OVER (), 0) QUANTIDADE_UNIDADE
          FROM ZORDA_VEN.ITEM_PEDIDO_LOTE I
          JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
          JOIN ZORDA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
          JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          LEFT JOIN ZORDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = I.ID_LOTE_ENTRADA
         WHERE PE.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) V
 ORDER BY V.SEQUENCIAL_PEDIDO, V.CODIGO_PRODUTO, V.ID_ITEM_PEDIDO_LOTE DESC)"));
  // The formats are applied after each opening, when the fields can be found by name. They affect
  // only the display; the sums work on the full values.
  Q_Item_Pedido_Lote.afterOpen = [](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral("0.000"));
    ds.fieldByName(QStringLiteral("QUANTIDADE_UNIDADE")).setDisplayFormat(QStringLiteral("0"));
    ds.fieldByName(QStringLiteral("PESO_TOTAL")).setDisplayFormat(QStringLiteral(",0.000"));
    ds.fieldByName(QStringLiteral("MEDIA_PESO_UNIDADE")).setDisplayFormat(QStringLiteral(",0.000"));
  };
  auto* raiz = new QVBoxLayout(ClientArea);
  grdItens = new TcxGridDBTableView(this, ClientArea, QStringLiteral("grdItens"));
  grdItens->setDataSource(&DS_Item_Pedido_Lote);
  // Grouped by order and then product; each group closes with the sums of its boxes.
  grdItens->setColumns({groupColumn("SEQUENCIAL_PEDIDO", "Pedido", 0), groupColumn("DESC_PRODUTO", "Produto", 1), readOnlyColumn("QUANTIDADE", "Quantidade", 80), readOnlyColumn("PESO", "Peso", 90),
                        readOnlyColumn("NUMERO_CAIXA", "Número Caixa", 110), readOnlyColumn("DATA_PRODUCAO", "Data Produção", 100),
                        readOnlyColumn("ID_LOTE", "Código Barra", 160)});
  // One list serves both the grid's footer and the groups, so the load's total and the group
  // totals cover the same columns in the same format.
  const std::vector<TFooterSummary> somas{{QStringLiteral("QUANTIDADE"), TSummaryKind::skSum, QStringLiteral("0")},
                                          {QStringLiteral("PESO"), TSummaryKind::skSum, QStringLiteral(",0.000")}};
  grdItens->setFooterSummaries(somas);
  grdItens->setGroupSummaries(somas);
  raiz->addWidget(grdItens);
}

// The inherited handler runs first; expanding afterwards lets the user see the boxes at once
// instead of closed group headings.
void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  grdItens->FullExpand();
}

namespace {

// For the demo launcher: the boxes of a load, as "&Detalhes" of the warehouse tab shows them.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Remessa"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1460")}, [](const QStringList& k) {
                                     auto* f = zorda::ui::create<TF_Faturamento_Detalhe_Romaneio_Remessa>(TApplication::current());
                                     // The load number must be in place before open(), since the
                                     // query filters on it.
                                     f->Q_Item_Pedido_Lote.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(screenKeyNumber(k[0]));
                                     f->Q_Item_Pedido_Lote.open();
                                     // The form is freed once the dialog closes, so f must not be
                                     // used after this call.
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::billing
