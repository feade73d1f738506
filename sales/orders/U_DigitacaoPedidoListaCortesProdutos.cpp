/*
 * Lists the product cuts of an order's client, pending ones on one tab and discarded ones on the
 * other, and lets the user tick pending cuts to bring back into the edited order or to discard.
 * AbreListas rebuilds both lists from the editor's current record and the filter, and runs on
 * showing the form, on a filter change and after either action. The ticks live in the cached FLAG
 * field. Both actions copy the ticked item keys to ZORDA.CLAUSULA_IN, and a PL/SQL block then
 * works on that list and commits.
 */
#include "sales/orders/U_DigitacaoPedidoListaCortesProdutos.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The SQL blocks below have this key written out as CHAVE = 19, so a change here has to be made in
// both of them too.
constexpr int kChave = 19;

// What is still pending of a cut, in the cut item's unit: what was cut less what was redeemed.
const char* kPendente = "(NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0))";

// The cuts of the client (every client with 0), of every order or only the edited one. The stock of
// each product comes from the stock function called once per company and material, bound (the
// union is written by materiaisEstoque).
QString pendentes(const QString& estoque) {
  // The pending amount is in the cut's own unit, and the other unit is derived from the average
  // weight. A 'P' cut of 10 kilos at 4 per unit gives ROUND(2.5 + 0.499) = 3, and 8 kilos give
  // ROUND(2.499) = 2, so part units round up. A 'U' cut of 3 at 4.25 gives 12.75 kilos. NULLIF
  // turns a zero weight into a null quantity instead of a division error.
  const QString p = QString::fromLatin1(kPendente);
  // The total is priced by the product's unit, CODIGO_UNIDADE_MEDIDA, and not by the cut's,
  // CODIGO_UNIDADE_MEDIDO: 12.75 kilos at 2.00 make 25.50 for a 'KG' product, while for others the
  // quantity is multiplied. The stock is an inner join, so a cut without a stock row for its
  // company and material is not listed.
  return QStringLiteral(
             "SELECT /*PRG #8959*/ X.*, CASE WHEN X.CODIGO_UNIDADE_MEDIDA = 'KG' THEN ROUND(X.PESO_CORTE * X.VALOR_UNITARIO, 2)"
             " ELSE ROUND(X.QTDE_CORTE * X.VALOR_UNITARIO, 2) END VALOR_TOTAL_ITEM FROM ("
             "SELECT 0 FLAG, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, PR.CODIGO_UNIDADE_MEDIDA, P.NUMERO_PEDIDO,"
             " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN %1 ELSE ROUND(%1 * I.PESO_MEDIO_ESTOQUE, 3) END PESO_CORTE,"
             " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN %1 ELSE ROUND(%1 / NULLIF(I.PESO_MEDIO_ESTOQUE, 0) + 0.499) END QTDE_CORTE,"
             " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END CODIGO_UNIDADE_MEDIDO, I.VALOR_UNITARIO,"
             " S.DISPONIVEL_CAIXA, S.DISPONIVEL_PESO, I.DATA_CORTE, I.USUARIO_CORTE, I.JUSTIFICATIVA_CORTE, I.DATA_DESCARTE,"
             " I.USUARIO_DESCARTE, I.SEQUENCIAL_ITEM_PEDIDO"
             " FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
             " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
             " JOIN (%2) S ON S.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND S.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"
             " WHERE I.DATA_DESCARTE IS NULL AND I.USUARIO_DESCARTE IS NULL AND %1 > 0"
             " AND (:CODIGO_CLIENTE = 0 OR P.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
             " AND (:LISTA_PEDIDOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)) X"
             " ORDER BY TO_NUMBER(X.CODIGO_PRODUTO), X.DATA_CORTE")
      .arg(p, estoque);
}

// The companies and materials of the pending cuts, whose stock the list reads.
QString materiais() {
  // The filter has to stay in line with the one in pendentes, or a listed cut could lack its stock
  // row and drop out of the join. DISTINCT matters as well: a pair returned twice would add two
  // stock rows and double the cuts joined to them.
  return QStringLiteral(
             "SELECT /*PRG #8959*/ DISTINCT P.CODIGO_EMPRESA, PR.CODIGO_MATERIAL"
             " FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
             " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
             " WHERE I.DATA_DESCARTE IS NULL AND I.USUARIO_DESCARTE IS NULL AND %1 > 0 AND PR.CODIGO_MATERIAL IS NOT NULL"
             " AND (:CODIGO_CLIENTE = 0 OR P.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
             " AND (:LISTA_PEDIDOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)")
      .arg(QString::fromLatin1(kPendente));
}

// The quantities here are the whole cut, without taking off what was redeemed, so they can be
// larger than what the pending list showed for the same item. Within a product the latest discard
// comes first.
const char* kDescartados =
    "SELECT /*PRG #8959*/ PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, P.NUMERO_PEDIDO,"
    " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE_CORTE, 0) ELSE ROUND(NVL(I.QUANTIDADE_CORTE, 0) * I.PESO_MEDIO_ESTOQUE, 3) END PESO_CORTE,"
    " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE_CORTE, 0)"
    " ELSE ROUND(NVL(I.QUANTIDADE_CORTE, 0) / NULLIF(I.PESO_MEDIO_ESTOQUE, 0) + 0.499) END QTDE_CORTE,"
    " CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END CODIGO_UNIDADE_MEDIDO, I.VALOR_UNITARIO,"
    " I.DATA_DESCARTE, I.USUARIO_DESCARTE, I.SEQUENCIAL_ITEM_PEDIDO"
    " FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"
    " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
    " WHERE I.DATA_DESCARTE IS NOT NULL AND I.USUARIO_DESCARTE IS NOT NULL"
    " AND (:CODIGO_CLIENTE = 0 OR P.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
    " AND (:LISTA_PEDIDOS = 0 OR P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"
    " ORDER BY TO_NUMBER(PR.CODIGO_PRODUTO), I.DATA_DESCARTE DESC";

// Discarding just stamps the item with the database's date and user; the cut quantity stays. The
// pending list wants both stamps null and the discarded list wants both filled, so setting them
// together moves the item from one to the other.
const char* kDescarta =
    "BEGIN\n"
    "  UPDATE /*PRG #8959*/ ZORDA_VEN.ITEM_PEDIDO SET DATA_DESCARTE = SYSDATE, USUARIO_DESCARTE = USER\n"
    "  WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 19);\n"
    "  COMMIT;\n"
    "END;";

// What is brought back of each chosen cut is what is still pending of it, bounded by the stock (boxes
// for a unit item, kilos for a kilo item); the edited order's item of the product receives it in its
// own unit (converted by the cut item's average stock weight, else the product's net weight, when the
// units differ), or a new item takes it; the cut item's redeemed quantity grows by it. A cut whose
// weight is unknown is not brought into an item of the other unit: it stays pending.
const char* kRecupera =
    "DECLARE\n"
    "  V_CAIXA NUMBER;\n"
    "  V_PESO NUMBER;\n"
    "  V_RESGATE NUMBER;\n"
    "  V_EXISTE NUMBER;\n"
    "BEGIN\n"
    "  FOR R IN (SELECT /*PRG #8959*/ I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.MODO_EMBARQUE,\n"
    "                   I.VALOR_UNITARIO_TABELA, I.TIPO_UNIDADE_MEDIDA, NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) PESO_MEDIO,\n"
    "                   P.CODIGO_EMPRESA, PR.CODIGO_MATERIAL,\n"
    "                   NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0) PENDENTE\n"
    "              FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "              JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "             WHERE I.SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 19)\n"
    "               AND I.DATA_DESCARTE IS NULL AND I.USUARIO_DESCARTE IS NULL\n"
    "               AND NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0) > 0\n"
    "             ORDER BY I.SEQUENCIAL_ITEM_PEDIDO) LOOP\n"
    "    SELECT S.QTDE_DISPONIVEL_PRODUCAO, S.PESO_DISPONIVEL_PRODUCAO INTO V_CAIXA, V_PESO\n"
    "      FROM TABLE(ZORDA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(R.CODIGO_EMPRESA, 0, R.CODIGO_MATERIAL, TRUNC(SYSDATE))) S;\n"
    "    IF R.TIPO_UNIDADE_MEDIDA = 'P' THEN\n"
    "      V_RESGATE := LEAST(R.PENDENTE, GREATEST(NVL(V_PESO, 0), 0));\n"
    "    ELSE\n"
    "      V_RESGATE := LEAST(R.PENDENTE, GREATEST(NVL(V_CAIXA, 0), 0));\n"
    "    END IF;\n"
    "    IF V_RESGATE > 0 AND NVL(R.PESO_MEDIO, 0) <= 0 THEN\n"
    "      SELECT COUNT(*) INTO V_EXISTE FROM ZORDA_VEN.ITEM_PEDIDO\n"
    "       WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO\n"
    "         AND NVL(TIPO_UNIDADE_MEDIDA, R.TIPO_UNIDADE_MEDIDA) <> R.TIPO_UNIDADE_MEDIDA;\n"
    "      IF V_EXISTE > 0 THEN\n"
    "        V_RESGATE := 0;\n"
    "      END IF;\n"
    "    END IF;\n"
    "    IF V_RESGATE > 0 THEN\n"
    "      SELECT COUNT(*) INTO V_EXISTE FROM ZORDA_VEN.ITEM_PEDIDO\n"
    "       WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO;\n"
    "      IF V_EXISTE > 0 THEN\n"
    "        UPDATE /*PRG #8959*/ ZORDA_VEN.ITEM_PEDIDO T\n"
    "           SET QUANTIDADE = NVL(T.QUANTIDADE, 0) + CASE WHEN NVL(T.TIPO_UNIDADE_MEDIDA, R.TIPO_UNIDADE_MEDIDA) = R.TIPO_UNIDADE_MEDIDA THEN V_RESGATE\n"
    "                                                      WHEN T.TIPO_UNIDADE_MEDIDA = 'P' THEN ROUND(V_RESGATE * R.PESO_MEDIO, 3)\n"
    "                                                      ELSE ROUND(V_RESGATE / R.PESO_MEDIO + 0.499) END\n"
    "         WHERE T.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND T.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO;\n"
    "        UPDATE /*PRG #8959*/ ZORDA_VEN.ITEM_PEDIDO T SET EXPEDIDO = CASE WHEN T.QUANTIDADE = 0 THEN 1 ELSE 0 END\n"
    "         WHERE T.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND T.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO;\n"
    "      ELSE\n"
    "        INSERT /*PRG #8959*/ INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE,\n"
    "               VALOR_UNITARIO, MODO_EMBARQUE, VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA, EXPEDIDO)\n"
    "        VALUES (ZORDA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, R.SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, V_RESGATE,\n"
    "               R.VALOR_UNITARIO, R.MODO_EMBARQUE, R.VALOR_UNITARIO_TABELA, R.TIPO_UNIDADE_MEDIDA, 0);\n"
    "      END IF;\n"
    "      ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
    "      BEGIN\n"
    "        UPDATE /*PRG #8959*/ ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_RESGATADA = NVL(QUANTIDADE_RESGATADA, 0) + V_RESGATE\n"
    "         WHERE SEQUENCIAL_ITEM_PEDIDO = R.SEQUENCIAL_ITEM_PEDIDO;\n"
    "        ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "      EXCEPTION WHEN OTHERS THEN\n"
    "        ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
    "        RAISE;\n"
    "      END;\n"
    "    END IF;\n"
    "  END LOOP;\n"
    "  COMMIT;\n"
    "END;";

}  // namespace

// Builds the controls and wires them without opening a query; the data waits for FormShow, when
// the owner's record is read.
TF_DigitacaoPedidoListaCortesProdutos::TF_DigitacaoPedidoListaCortesProdutos(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoListaCortesProdutos")) {
  setCaption(QStringLiteral("Lista de Cortes de Produtos"));
  btnRecuperar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnRecuperar"), QStringLiteral("&Recuperar"));
  btnRecuperar->setToolTip(QStringLiteral("Recuperar Produto"));
  btnDescartar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnDescartar"), QStringLiteral("&Descartar"));
  btnDescartar->setToolTip(QStringLiteral("Descartar Produto"));
  ToolBar1->addControl(btnRecuperar, 1);
  ToolBar1->addControl(btnDescartar, 2);
  Recuperar1 = new TMenuItem(this, PopupMenu3, QStringLiteral("Recuperar1"), QStringLiteral("Recuperar "));
  // The menu goes through the button, so both ways in share one handler and its check of the
  // enabled state.
  Recuperar1->OnClick = [this](TComponent*) { btnRecuperar->Click(); };
  Descartar1 = new TMenuItem(this, PopupMenu3, QStringLiteral("Descartar1"), QStringLiteral("Descartar"));
  Descartar1->OnClick = [this](TComponent*) { btnDescartar->Click(); };

  auto* l = new QVBoxLayout(ClientArea);
  auto* barra = new QWidget(ClientArea);
  auto* h = new QHBoxLayout(barra);
  rdgTipoFiltro = new TRadioGroup(this, barra, QStringLiteral("rdgTipoFiltro"));
  // The order of the items is part of the query: index 0 goes to :LISTA_PEDIDOS as every order,
  // and index 1 limits the lists to the edited one.
  rdgTipoFiltro->setItems({QStringLiteral("Todos"), QStringLiteral("Meu Pedido")});
  rdgTipoFiltro->setItemIndex(0);
  btnSelecionarTodos = new TSpeedButton(this, barra, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
  btnDesmarcarTodos = new TSpeedButton(this, barra, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  btnInverterSelecao = new TSpeedButton(this, barra, QStringLiteral("btnInverterSelecao"), u("Inverter Seleção"));
  for (QWidget* w : std::initializer_list<QWidget*>{rdgTipoFiltro, btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
    h->addWidget(w);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  tsPendentes = new TTabSheet(this, PageControl1, QStringLiteral("tsPendentes"), QStringLiteral("Pendentes"));
  tsDescartados = new TTabSheet(this, PageControl1, QStringLiteral("tsDescartados"), QStringLiteral("Descartados"));
  cxGridPendentes = new TcxGridDBBandedTableView(this, tsPendentes, QStringLiteral("cxGridPendentes"));
  cxGridDescartados = new TcxGridDBBandedTableView(this, tsDescartados, QStringLiteral("cxGridDescartados"));
  (new QVBoxLayout(tsPendentes))->addWidget(cxGridPendentes);
  (new QVBoxLayout(tsDescartados))->addWidget(cxGridDescartados);
  l->addWidget(barra);
  l->addWidget(PageControl1);

  // Both lists share the connection, which stays null when the data module does not exist yet.
  for (zorda::data::Query* q : {&Q_Pendentes, &Q_Descartados}) {
    q->setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
    q->setCachedUpdates(true);  // the marks stay in the list
  }
  // This text is fixed and set once. The text of Q_Pendentes depends on the materials found, so
  // AbreListas writes it at each opening.
  Q_Descartados.sql().setText(QString::fromUtf8(kDescartados));
  cxGridPendentes->setDataSource(&DS_Pendentes);
  cxGridDescartados->setDataSource(&DS_Descartados);

  // Columns given the same band name, such as "Corte", are meant to share a heading, which is why
  // the titles "Qtde" and "KG" can occur twice in a grid.
  const auto col = [](const char* campo, const char* titulo, const char* banda, int largura) {
    TColumn c = readOnlyColumn(campo, titulo, largura);
    c.Band = QString::fromUtf8(banda);
    return c;
  };
  TColumn marca = col("FLAG", "", "", 24);
  // Undoes the read-only setting that comes with col, so that the tick can be edited; the other
  // columns stay read-only.
  marca.ReadOnly = false;
  marca.CheckBox = true;
  cxGridPendentes->setColumns({marca, col("CODIGO_PRODUTO", "Código", "", 60), col("DESCRICAO_PRODUTO", "Descrição", "", 200),
                               col("NUMERO_PEDIDO", "Pedido", "", 70), col("QTDE_CORTE", "Qtde", "Corte", 60),
                               col("PESO_CORTE", "KG", "Corte", 80), col("CODIGO_UNIDADE_MEDIDO", "Unid.", "", 40),
                               col("VALOR_UNITARIO", "Vlr. Unit.", "", 80), col("VALOR_TOTAL_ITEM", "Vlr. Total Item", "", 90),
                               col("DISPONIVEL_CAIXA", "Qtde", "Estoque Diponível", 60), col("DISPONIVEL_PESO", "KG", "Estoque Diponível", 80),
                               col("DATA_CORTE", "Data Corte", "", 110), col("USUARIO_CORTE", "Usuário Corte", "", 90),
                               col("JUSTIFICATIVA_CORTE", "Justificativa Corte", "", 200)});
  cxGridPendentes->ShowFooter = true;
  cxGridPendentes->setFooterSummaries({{QStringLiteral("QTDE_CORTE"), TSummaryKind::skSum, QStringLiteral(",0")}, {QStringLiteral("PESO_CORTE"), TSummaryKind::skSum, QStringLiteral(",0.000")},
                                       {QStringLiteral("DISPONIVEL_CAIXA"), TSummaryKind::skSum, QStringLiteral(",0")},
                                       {QStringLiteral("DISPONIVEL_PESO"), TSummaryKind::skSum, QStringLiteral(",0.000")}});
  cxGridDescartados->setColumns({col("CODIGO_PRODUTO", "Código", "", 60), col("DESCRICAO_PRODUTO", "Descrição", "", 200),
                                 col("NUMERO_PEDIDO", "Pedido", "", 70), col("QTDE_CORTE", "Qtde", "Corte", 60),
                                 col("PESO_CORTE", "KG", "Corte", 80), col("CODIGO_UNIDADE_MEDIDO", "Unid.", "", 40),
                                 col("VALOR_UNITARIO", "Vlr. Unit.", "", 80), col("DATA_DESCARTE", "Data Descarte", "", 110),
                                 col("USUARIO_DESCARTE", "Usuário Descarte", "", 90)});
  cxGridDescartados->ShowFooter = true;
  cxGridDescartados->setFooterSummaries({{QStringLiteral("QTDE_CORTE"), TSummaryKind::skSum, QStringLiteral(",0")}, {QStringLiteral("PESO_CORTE"), TSummaryKind::skSum, QStringLiteral(",0.000")}});

  // Attached after setItemIndex(0) above, so that setting the initial filter cannot run AbreListas
  // while the form is still being built.
  rdgTipoFiltro->OnClick = [this](TComponent*) { AbreListas(); };
  btnSelecionarTodos->OnClick = [this](TComponent*) { Marca(1); };
  btnDesmarcarTodos->OnClick = [this](TComponent*) { Marca(0); };
  // Any negative value makes Marca invert the ticks.
  btnInverterSelecao->OnClick = [this](TComponent*) { Marca(-1); };
  btnDescartar->OnClick = [this](TComponent* s) { btnDescartarClick(s); };
  btnRecuperar->OnClick = [this](TComponent* s) { btnRecuperarClick(s); };
  resize(1000, 520);
}

// The order comes from the form's owner, so the list has to be created with the order editor as
// its owner. The cast gives null both for no owner and for one of another class, and the error
// then stops the call before a null reference can be used.
TF_DigitacaoPedidoDetalhe& TF_DigitacaoPedidoListaCortesProdutos::editor() const {
  auto* e = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
  if (!e)
    throw Error(u("A lista de cortes não pertence a um editor de pedido."));
  return *e;
}

QVariant TF_DigitacaoPedidoListaCortesProdutos::pedido(const char* campo) const {
  return editor().MainTable->fieldByName(QString::fromLatin1(campo)).value();
}

// The materials query and both lists get their filter here, which keeps the three on the same
// client and order.
void TF_DigitacaoPedidoListaCortesProdutos::parametros(zorda::data::Query& q) const {
  const QVariant cliente = pedido("CODIGO_CLIENTE");
  // An order without a client yet sends 0, which the SQL reads as every client; a null would match
  // no row.
  q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente.isNull() ? QVariant(0) : cliente);
  q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido("SEQUENCIAL_PEDIDO"));
  q.paramByName(QStringLiteral("LISTA_PEDIDOS")).setValue(std::max(0, rdgTipoFiltro->ItemIndex()));
}

void TF_DigitacaoPedidoListaCortesProdutos::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Showing the form again brings back the pending tab, the one its two actions work on.
  PageControl1->setActivePage(tsPendentes);
  AbreListas();
}

// Works in two steps: first find the company and material pairs that the pending cuts need, then
// build the list's SQL with one stock branch for each pair. It has to run again whenever the
// client, the order, the filter or the cuts change.
void TF_DigitacaoPedidoListaCortesProdutos::AbreListas() {
  // The stock rows of the materials the pending cuts name, each read with its company and material bound.
  auto m = novaQuery(materiais());
  parametros(*m);
  m->open();
  QStringList partes;
  std::vector<std::pair<QVariant, QVariant>> chaves;
  for (m->first(); !m->eof(); m->next()) {
    // Numbered from 1 by the pairs already stored, so the first branch uses :EMP1 and :MAT1 and
    // the second :EMP2 and :MAT2.
    const int k = int(chaves.size()) + 1;
    chaves.emplace_back(m->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(), m->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    // The pair is also returned as columns, because the outer query joins the stock on them. Just
    // the number goes into the text; the values are bound further down.
    partes << QStringLiteral("SELECT :EMP%1 CODIGO_EMPRESA, :MAT%1 CODIGO_MATERIAL, E.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA,"
                             " E.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO"
                             " FROM TABLE(ZORDA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(:EMP%1, 0, :MAT%1, TRUNC(SYSDATE))) E")
                  .arg(k);
  }
  // Without pending cuts the union would be empty and "JOIN ()" is not valid SQL. This branch
  // gives the same four columns and no rows, so the query still opens, empty but with all its
  // fields.
  if (partes.isEmpty())
    partes << QStringLiteral("SELECT 0 CODIGO_EMPRESA, 0 CODIGO_MATERIAL, 0 DISPONIVEL_CAIXA, 0 DISPONIVEL_PESO FROM DUAL WHERE 1 = 0");
  // Closed before its text is replaced; the parameters are set after that, as the :EMP and :MAT
  // names depend on the new text.
  Q_Pendentes.close();
  Q_Pendentes.sql().setText(pendentes(partes.join(QStringLiteral(" UNION ALL "))));
  parametros(Q_Pendentes);
  for (size_t i = 0; i < chaves.size(); ++i) {
    // The + 1 matches the numbering used while the branches were written: chaves[0] goes to EMP1.
    Q_Pendentes.paramByName(QStringLiteral("EMP%1").arg(i + 1)).setValue(chaves[i].first);
    Q_Pendentes.paramByName(QStringLiteral("MAT%1").arg(i + 1)).setValue(chaves[i].second);
  }
  Q_Pendentes.open();
  // The formats are set after each opening, since the query has just been rebuilt.
  Q_Pendentes.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.0000"));
  Q_Pendentes.fieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).setDisplayFormat(QStringLiteral("###,##0.00"));
  Q_Pendentes.fieldByName(QStringLiteral("PESO_CORTE")).setDisplayFormat(QStringLiteral("###,##0.000"));
  Q_Pendentes.fieldByName(QStringLiteral("DISPONIVEL_PESO")).setDisplayFormat(QStringLiteral("###,##0.000"));
  // All five buttons work on pending cuts, so they follow that list alone; discarded rows do not
  // enable them.
  const bool linhas = !Q_Pendentes.isEmpty();
  for (TSpeedButton* b : {btnRecuperar, btnDescartar, btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
    b->setEnabled(linhas);
  // Reopened together with the pending list, because a discard moves items from one to the other.
  Q_Descartados.close();
  parametros(Q_Descartados);
  Q_Descartados.open();
  Q_Descartados.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.0000"));
  Q_Descartados.fieldByName(QStringLiteral("PESO_CORTE")).setDisplayFormat(QStringLiteral("###,##0.000"));
}

// Sets the tick of the rows shown in the pending grid: 1 ticks, 0 clears and a negative value
// turns each one over.
void TF_DigitacaoPedidoListaCortesProdutos::Marca(int valor) {
  if (!Q_Pendentes.isActive())
    return;
  // The keys are gathered before anything is changed, so that editing and posting do not disturb
  // the walk through the grid; each row is then found again by its key.
  std::vector<QVariant> chaves;
  cxGridPendentes->forEachRow([&] { chaves.push_back(Q_Pendentes.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value()); });
  for (const QVariant& c : chaves) {
    if (!Q_Pendentes.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c))
      continue;
    auto& flag = Q_Pendentes.fieldByName(QStringLiteral("FLAG"));
    // When inverting, 1 becomes 0 and anything else becomes 1. The value is read after locate, so
    // it is the one of the row about to be edited.
    const int novo = valor < 0 ? (flag.asInteger() == 1 ? 0 : 1) : valor;
    // Posted row by row into the cached updates; nothing goes to the database here.
    Q_Pendentes.edit();
    flag.setAsInteger(novo);
    Q_Pendentes.post();
  }
}

// Calls f with the query standing on each row in turn, then goes back to where the user was. f
// reads the current row and must not move or close the query, as the loop depends on its position.
// With a closed or empty list f is not called.
void TF_DigitacaoPedidoListaCortesProdutos::paraCadaPendente(const std::function<void()>& f) {
  if (!Q_Pendentes.isActive() || Q_Pendentes.isEmpty())
    return;
  // A tick still being edited is posted first; otherwise moving through the rows would start in
  // the middle of an edit.
  if (Q_Pendentes.state() != zorda::data::DataSetState::Browse)
    Q_Pendentes.post();
  const zorda::data::Bookmark atual = Q_Pendentes.bookmark();
  for (Q_Pendentes.first(); !Q_Pendentes.eof(); Q_Pendentes.next())
    f();
  // Checked before use, in case the row can no longer be reached.
  if (Q_Pendentes.bookmarkValid(atual))
    Q_Pendentes.gotoBookmark(atual);
}

// Fills the key list, asks for confirmation and then stamps the items. The steps before the
// question write to the work list alone, so answering No leaves the cuts as they were.
void TF_DigitacaoPedidoListaCortesProdutos::btnDescartarClick(TComponent*) {
  if (!btnDescartar->isEnabled())
    return;
  // Cleared first, because keys left by an earlier action, such as a discard answered with No,
  // would be taken along with the new ones.
  LimpaClausulaIn(kChave);
  int marcados = 0;
  paraCadaPendente([&] {
    // The return leaves the lambda, not the handler: an unticked row is passed over and the walk
    // goes on.
    if (Q_Pendentes.fieldByName(QStringLiteral("FLAG")).asInteger() != 1)
      return;
    ++marcados;
    InsereClausulaIn(kChave, Q_Pendentes.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value());
  });
  if (marcados == 0) {
    MessageDlg(u("Não há itens selecionados para realizar o descarte!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(u("Os itens selecionados serão descartados e não aparecerão mais como corte a ser resgatado. Confirma Operação?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  novaQuery(QString::fromUtf8(kDescarta))->execSql();
  // Reopening shows the items on the discarded tab and clears the ticks, and the form stays open
  // for further work.
  AbreListas();
}

// Like the discard it goes through the key list, but the question is replaced by the client's
// limits, checked on the total value of the cuts to bring back.
void TF_DigitacaoPedidoListaCortesProdutos::btnRecuperarClick(TComponent*) {
  if (!btnRecuperar->isEnabled())
    return;
  // The key is shared with the discard, so whatever that action left has to go before this one
  // adds its own.
  LimpaClausulaIn(kChave);
  int marcados = 0;
  zorda::data::Currency pendente;  // the marked items' values on the decimals
  paraCadaPendente([&] {
    if (Q_Pendentes.fieldByName(QStringLiteral("FLAG")).asInteger() != 1)
      return;
    // Counted before the stock is looked at, so a ticked cut without stock is not reported as
    // nothing selected. It stays out of the key list and remains pending.
    ++marcados;
    // Both the weight and the quantity must be above zero, whichever unit the cut is in.
    if (Q_Pendentes.fieldByName(QStringLiteral("DISPONIVEL_PESO")).asFloat() > 0 &&
        Q_Pendentes.fieldByName(QStringLiteral("DISPONIVEL_CAIXA")).asFloat() > 0) {
      InsereClausulaIn(kChave, Q_Pendentes.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value());
      // Adds the value of the whole pending amount. The block may bring back less when the stock
      // is short, so the limits are checked against the larger figure.
      pendente += Q_Pendentes.fieldByName(QStringLiteral("VALOR_TOTAL_ITEM")).asCurrency();
    }
  });
  // The client's limits first, even with nothing marked.
  if (!editor().LimitesClientePermitem(pendente))
    return;
  if (marcados == 0) {
    MessageDlg(u("Não há itens selecionados para recuperar!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // The block reads the stock again for each cut, since the list may be out of date. With 10 kilos
  // pending and 6 in stock it takes 6: the cut's redeemed quantity grows by 6 and 4 stay pending.
  // If the order already has the product in units at 4 kilos each, that item grows by ROUND(6 / 4
  // + 0.499) = 2. The single COMMIT comes after the loop, so an error in one cut stops the block
  // before any of them is committed.
  auto bloco = novaQuery(QString::fromUtf8(kRecupera));
  // The order that receives the items, which can be another than the one the cut came from; the
  // cut itself is reached through its own key.
  bloco->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido("SEQUENCIAL_PEDIDO"));
  bloco->execSql();
  AbreListas();
  // Unlike the discard, a recovery ends the form. An exception in the block skips this line and
  // leaves the list open.
  Close();
}

}  // namespace zorda::sales::orders
