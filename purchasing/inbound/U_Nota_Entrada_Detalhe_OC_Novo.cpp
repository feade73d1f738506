/*
 * Builds a read-only window for one purchase order item: a strip of captions, a box of quantities
 * and a grid of invoices with a footer. The constructor lays out the controls and gives Q_Notas
 * its connection and text but leaves it closed. abreItem then copies the item's values into the
 * captions, binds the four parameters and opens the query, which reaches the grid through
 * DS_Notas. Call abreItem after construction and before showing the window; until then the
 * captions and the grid have no content.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include "framework/DataModule_Library.h"
#include "platform/printing/displayformat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

namespace {

// The invoices linked to the order, with their lines of the order item, newest number first.
constexpr const char* kNotas = R"(SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_ENTRADA, NVL(MN.CODIGO, MC.CODIGO) MODELO, N.ESPECIE, N.SERIE,
  N.NOTA_ENTRADA, N.DATA_EMISSAO, N.DATA_ENTRADA,
  CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'
       ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA', 'D', 'DIVERGÊNCIAS', 'V', 'ADVERTÊNCIAS', 'FECHADA') END SITUACAO,
  N.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, IE.QUANTIDADE, M.CODIGO_UNIDADE_MEDIDA, IE.VALOR_UNITARIO, IE.VALOR_TOTAL
FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E
  JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN ZORDA_FIS.MODELO_DOCUMENTO_EFD MN ON MN.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN ZORDA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CN.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN ZORDA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND IE.ID_ITEM_COMPRA = :ITEM
  LEFT JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = :MATERIAL
WHERE E.ANO_ORDEM_COMPRA = :ANO AND E.NUMERO_ORDEM_COMPRA = :NUMERO
ORDER BY N.NOTA_ENTRADA DESC)";

// The top's values and quantities in their display masks, rounded half away from zero on the
// decimal the column holds (a unit value of 1.005 shows 1,01).
QString formata(double v, int casas) {
  // Passing 2 for casas picks the two-decimal mask and any other number picks the four-decimal
  // one, so 3 would also show four places.
  return zorda::printing::formatNumber(v, casas == 2 ? QStringLiteral("#,###,###,##0.00") : QStringLiteral("#,###,###,##0.0000"));
}

}  // namespace

// The layout is built in code, top to bottom: the captions, the quantities box, then the invoices
// box. Controls take this window as owner and ClientArea or one of the boxes as parent.
TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Nota_Entrada_Detalhe_OC_Novo")) {
  setCaption(QStringLiteral("Notas de Entrada vinculadas ao Item da Ordem de Compra"));
  resize(960, 520);
  // New and Save exist both as buttons and as menu items, so each pair is hidden in both places;
  // hiding the buttons alone would leave the commands in the menu.
  B_Novo->setVisible(false);
  B_Grava->setVisible(false);
  Novo1->Visible = false;
  Grava1->Visible = false;
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* topo = new QGridLayout();
  int coluna = 0;
  // Adds a title in row 0 and its value label in row 1 of the same column. The counter is captured
  // by reference and advances only once the value is placed, so Material takes column 0, Ordem
  // column 1 and so on up to Total in column 7. The order of the calls below is therefore the
  // order on screen.
  const auto valor = [this, topo, &coluna](const char* nome, const char* titulo) {
    topo->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblTitulo") + QLatin1String(nome), QString::fromUtf8(titulo)), 0, coluna);
    auto* l = new TLabel(this, ClientArea, QStringLiteral("lbl") + QLatin1String(nome));
    topo->addWidget(l, 1, coluna++);
    return l;
  };
  lblMaterial = valor("Material", "Material");
  lblOrdem = valor("Ordem", "Ano / Ordem Compra");
  lblUnitario = valor("Unitario", "Valor Unitário");
  lblImpostos = valor("Impostos", "Impostos");
  lblFrete = valor("Frete", "Frete");
  lblAcrescimos = valor("Acrescimos", "Acréscimos");
  lblDescontos = valor("Descontos", "Descontos");
  lblTotal = valor("Total", "Valor Total");
  raiz->addLayout(topo);
  grpQuantidades = new TGroupBox(this, ClientArea, QStringLiteral("grpQuantidades"), QString());
  auto* lq = new QHBoxLayout(grpQuantidades);
  // Here the title and its value sit side by side in one horizontal row, unlike the stacked pairs
  // above. The returned label is the one abreItem fills.
  const auto quantidade = [this, lq](const char* nome, const char* titulo) {
    lq->addWidget(new TLabel(this, grpQuantidades, QStringLiteral("lblTitulo") + QLatin1String(nome), QString::fromUtf8(titulo)));
    auto* l = new TLabel(this, grpQuantidades, QStringLiteral("lbl") + QLatin1String(nome));
    lq->addWidget(l);
    return l;
  };
  lblComprada = quantidade("Comprada", "Quantidade Comprada");
  lblRecebida = quantidade("Recebida", "Quantidade Recebida");
  lblSaldo = quantidade("Saldo", "Saldo");
  raiz->addWidget(grpQuantidades);
  grpNotas = new TGroupBox(this, ClientArea, QStringLiteral("grpNotas"), QStringLiteral(" Notas de Entrada "));
  auto* ln = new QVBoxLayout(grpNotas);
  grdNotas = new TcxGridDBTableView(this, grpNotas, QStringLiteral("grdNotas"));
  grdNotas->ReadOnly = true;
  std::vector<TColumn> colunas{readOnlyColumn("MODELO", "Mod.", 40),          readOnlyColumn("ESPECIE", "Esp.", 40),
                               readOnlyColumn("SERIE", "Série", 40),          readOnlyColumn("NOTA_ENTRADA", "Documento", 70),
                               readOnlyColumn("DATA_EMISSAO", "Emissão", 80), readOnlyColumn("DATA_ENTRADA", "Entrada", 80),
                               readOnlyColumn("SITUACAO", "Situação", 90),    readOnlyColumn("CODIGO_FORNECEDOR", "Remetente", 70),
                               readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 200), readOnlyColumn("QUANTIDADE", "Quantidade", 80),
                               readOnlyColumn("CODIGO_UNIDADE_MEDIDA", "Unid.", 40), readOnlyColumn("VALOR_UNITARIO", "Unitário", 80),
                               readOnlyColumn("VALOR_TOTAL", "Valor Total", 90)};
  // These indexes count positions in the list above: 9 is QUANTIDADE, 11 is VALOR_UNITARIO and 12
  // is VALOR_TOTAL. A column inserted or moved before them shifts the masks onto other columns, so
  // change both together.
  colunas[9].DisplayFormat = QStringLiteral(",0.0000");
  colunas[11].DisplayFormat = QStringLiteral(",0.00");
  colunas[12].DisplayFormat = QStringLiteral(",0.00");
  grdNotas->setColumns(colunas);
  grdNotas->setFooterSummaries({{QStringLiteral("QUANTIDADE"), TSummaryKind::skSum, QStringLiteral(",0.0000")},
                                {QStringLiteral("VALOR_TOTAL"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  grdNotas->setDataSource(&DS_Notas);
  ln->addWidget(grdNotas);
  // The stretch factor of 1 gives the spare height to the invoices when the window grows; the rows
  // above keep theirs.
  raiz->addWidget(grpNotas, 1);
  Q_Notas.setConnection(&zorda::framework::DataModule_Library->Database1);
  // The SQL holds accented status names, so it is decoded as UTF-8; reading it as Latin-1 would
  // garble them in the SITUACAO column.
  Q_Notas.sql().setText(QString::fromUtf8(kNotas));
}

// Moves the caller's data set to its first row and reads the item from there, so the row it stood
// on before is not kept.
void TF_Nota_Entrada_Detalhe_OC_Novo::abreItem(zorda::data::DataSet& itens) {
  itens.first();
  const auto v = [&itens](const char* c) { return itens.fieldByName(QLatin1String(c)).asFloat(); };
  lblMaterial->setCaption(itens.fieldByName(QStringLiteral("MATERIAL")).asString());
  lblOrdem->setCaption(itens.fieldByName(QStringLiteral("ANO_ORDEM")).asString());
  lblUnitario->setCaption(formata(v("VALOR_UNITARIO"), 2));
  lblImpostos->setCaption(formata(v("VALOR_IMPOSTOS"), 2));
  lblFrete->setCaption(formata(v("FRETE"), 2));
  lblAcrescimos->setCaption(formata(v("ACRESCIMO_VALOR"), 2));
  lblDescontos->setCaption(formata(v("DESCONTO_VALOR"), 2));
  lblTotal->setCaption(formata(v("VALOR_TOTAL"), 2));
  lblComprada->setCaption(formata(v("QUANTIDADE"), 4) + QStringLiteral(" UN"));
  lblRecebida->setCaption(formata(v("QUANTIDADE_RECEBIDA"), 4) + QStringLiteral(" UN"));
  lblSaldo->setCaption(formata(v("QUANTIDADE_SALDO"), 4) + QStringLiteral(" UN"));
  // Closed before the parameters change and opened after them, so a second call with another item
  // reads that item's invoices instead of keeping the earlier rows.
  Q_Notas.close();
  Q_Notas.paramByName(QStringLiteral("ANO")).setValue(itens.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
  Q_Notas.paramByName(QStringLiteral("NUMERO")).setValue(itens.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
  // ANO and NUMERO choose the invoices, while ITEM only chooses which of their lines are joined.
  // If an order has invoices 100 and 101 and only 100 carries 5 units of the item, both appear and
  // 101 has an empty quantity and value. An invoice with two lines of the item takes two rows.
  Q_Notas.paramByName(QStringLiteral("ITEM")).setValue(itens.fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value());
  Q_Notas.paramByName(QStringLiteral("MATERIAL")).setValue(itens.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
  Q_Notas.open();
}

}  // namespace zorda::purchasing::inbound
