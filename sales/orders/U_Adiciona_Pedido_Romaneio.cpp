/*
 * Moves orders between a list of loadable orders and one load (romaneio), and sends that load to
 * expedition. FormShow picks the team or region text for Q_Pedidos and abrePedidos binds and opens
 * it; Q_Pedido_Romaneio shows the load held in sequencial_romaneio. Adding, removing and
 * reordering write SEQUENCIAL_ROMANEIO and ORDEM_CARREGAMENTO on the orders and then reopen the
 * grids, because later steps read positions and weights back from the grid rows. Company, period
 * and permissions come from the order list form, which must be open.
 */
#include "sales/orders/U_Adiciona_Pedido_Romaneio.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/services/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoSelecionaRomaneio.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;

namespace {

// Literals with accented letters pass through here to be read as UTF-8. QLatin1String would take
// each byte as a character of its own, so "ã" would show as two.
QString texto(const char* s) { return QString::fromUtf8(s); }

// An order's value: each item rounded to cents; a unit item by its weight when its product is sold
// by the kilo, else by the quantity shipped (or ordered). The load grid (`naCarga`) counts a unit
// item only once something of it was shipped; the loading-order screen (`soMedida`) tests the
// product's unit of measure alone.
QString valorTotal(bool naCarga, bool soMedida) {
  // NVL falls back to the unit of measure when the product has no weight unit, so a product with
  // neither set to KG is priced by quantity.
  const QString unidade = soMedida ? QStringLiteral("PR.CODIGO_UNIDADE_MEDIDA") : QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA)");
  // In Oracle, DECODE matches NULL only with NULL, so without the NVL a null shipped quantity
  // passes through, the product becomes null and SUM skips the item. Ten units at 2.50 with
  // nothing recorded as shipped add nothing in that form and 25.00 in the other. A shipped
  // quantity of 0 falls back to the ordered quantity in both.
  const QString expedido = naCarga || soMedida ? QStringLiteral("DECODE(IT.QUANTIDADE_EXPEDIDO, 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)")
                                               : QStringLiteral("DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)");
  // Rounding happens inside the SUM, item by item: two items worth 1.004 each total 2.00, where
  // rounding the sum would give 2.01. The subquery refers to P, so the query around it must give
  // PEDIDO that alias.
  QString s = QStringLiteral("(SELECT SUM(ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN CASE WHEN ") + unidade +
              QStringLiteral(" = 'KG' THEN IT.QUANTIDADE * PR.PESO_BRUTO * IT.VALOR_UNITARIO ELSE ") + expedido +
              QStringLiteral(" * IT.VALOR_UNITARIO END ELSE IT.QUANTIDADE * IT.VALOR_UNITARIO END, 2))"
                             " FROM ZORDA_VEN.ITEM_PEDIDO IT, ZORDA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO"
                             " AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)");
  // An order without a countable item is worth 0 in the load grid but stays null in the list of
  // loadable orders. There the outer filter reads null as meeting the minimum order value, which a
  // 0 would fail as soon as the minimum is above zero.
  return naCarga ? QStringLiteral("NVL(") + s + QStringLiteral(", 0)") : s;
}

// The marchant orders: the representative's commission type passes the goods on ('R') and the
// representative is the client.
const char* kZudozira =
    "SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO Z, ZORDA_FIN.REPRESENTANTE ZR, ZORDA_FIN.TIPO_COMISSAO ZT, ZORDA_FIN.CLIENTE ZC"
    " WHERE ZR.CODIGO_REPRESENTANTE = Z.CODIGO_REPRESENTANTE AND ZT.ID_TIPO_COMISSAO = ZR.ID_TIPO_COMISSAO AND ZT.COMPOSICAO = 'R'"
    " AND ZC.CODIGO_CLIENTE = Z.CODIGO_CLIENTE AND ZR.ID_ENTIDADE = ZC.ID_ENTIDADE";

// The column list relies on the aliases P, E, C, TC, SC, TP, CP, R, ESP and CAT, so a query using
// it must join all of these tables under those names. It ends without a comma, and callers add
// their own columns after it.
QString colunasPedido(bool naCarga = false, bool soMedida = false) {
  // PEDIDO_MINIMO is 0 when the representative has no row for the order's charge species, so such
  // an order passes the minimum value test whatever it is worth, unless the value is negative.
  return QStringLiteral(
             " P.*, E.CPF_CNPJ CGC_CLIENTE, E.NOME RAZAO_SOCIAL_CLIENTE, E.FANTASIA, E.BAIRRO, E.CEP, E.CIDADE, C.UF,"
             " TC.COMPOSICAO, DECODE(TC.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem') DESCRICAO_COMPOSICAO,"
             " DECODE(P.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB', '') FRETE,"
             // The order's delivery place when it names one, else the client's address.
             " CASE WHEN P.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO || ' - ' || C.NUMERO || ' ,' || C.CIDADE"
             " ELSE (SELECT LE.ENDERECO || ' - ' || LE.NUMERO || ' ,' || LE.CIDADE FROM ZORDA_FIN.LOCAL_ENTREGA LE"
             " WHERE LE.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA) END LOCAL_ENTREGA,"
             " NVL((SELECT ECR.PEDIDO_MINIMO FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES ECR WHERE ECR.CODIGO_REPRESENTANTE ="
             " P.CODIGO_REPRESENTANTE AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,"
             " ZORDA_VEN.CALCULA_PESO_ITENS_PEDIDO(P.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,"
             " SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE, TP.DESCRICAO DESCRICAO_TABELA_PRECO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,"
             " R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA, ") +
         valorTotal(naCarga, soMedida) + QStringLiteral(" VALOR_TOTAL");
}

// The tables the descriptions come from. The loadable orders join the price table, payment condition,
// category and charge species (and, by team, the client situation); the region variant and the load
// grid take the client situation as it is, and the load grid every description.
QString juncoesDescricoes(bool situacaoExterna, bool todasExternas) {
  // A plain JOIN drops an order whose key is null or finds no match. The load grid needs LEFT JOIN
  // throughout: numbering and total weight are taken from its rows, so an order missing there
  // would get no position and no weight.
  const QString j = todasExternas ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ");
  return j + QStringLiteral("ZORDA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n") + j +
         QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n") + j +
         QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n") +
         (situacaoExterna || todasExternas ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) +
         QStringLiteral("ZORDA_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n") + j +
         QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n");
}

}  // namespace

// The loadable orders, by team (equipe) or by region; the loading-order screen's (carregamento) also
// offers open orders and those in situation R or E, always within the list's period.
QString sqlPedidosCarregaveis(bool equipe, bool carregamento, bool filtroEntrega) {
  const QString tag = carregamento ? QStringLiteral("/*PRG# 6544*/") : QStringLiteral("/*PRG# 0231*/");
  // The select is wrapped as T because its computed columns VALOR_TOTAL and PEDIDO_MINIMO are
  // compared with each other, and Oracle does not let a WHERE clause use aliases of its own select
  // list.
  QString s = QStringLiteral("SELECT ") + tag + QStringLiteral(" T.* FROM (SELECT") + colunasPedido(false, carregamento) + QStringLiteral(", (") +
              QLatin1String(kZudozira) + QStringLiteral(" AND Z.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND Z.DATA_EMISSAO = P.DATA_EMISSAO"
                                                        " AND Z.SITUACAO <> 'C' AND Z.SEQUENCIAL_ROMANEIO IS NULL");
  // QTDE_ZUDOZIRA counts the marchant orders in the group this order belongs to: same company and
  // issue date, not cancelled, not yet in a load, plus the same team or region. The region variant
  // of the plain list also asks for the same delivery date.
  s += equipe ? QStringLiteral(" AND Z.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA")
              : carregamento ? QStringLiteral(" AND Z.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA")
                             : QStringLiteral(" AND Z.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA AND Z.DATA_ENTREGA = P.DATA_ENTREGA");
  s += QStringLiteral(
      ") QTDE_ZUDOZIRA\n"
      " FROM ZORDA_VEN.PEDIDO P\n");
  // This inner join drops orders without a sales team, even when the team code '0' asks for all
  // teams.
  if (equipe)
    s += QStringLiteral(" JOIN ZORDA_VEN.EQUIPE_VENDA EQ ON EQ.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n");
  s += QStringLiteral(
      " JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      " JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
      " JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " LEFT JOIN ZORDA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n");
  s += juncoesDescricoes(!equipe, false);
  s += QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_ROMANEIO IS NULL");
  // SITUACAO must have a value in both variants: in SQL a null is neither different from 'C' nor
  // outside the list, so an order without a situation is not offered.
  s += carregamento ? QStringLiteral(" AND P.SITUACAO <> 'C'")
                    : QStringLiteral(" AND P.SITUACAO NOT IN ('C', 'R', 'E') AND P.FECHADO = 1");
  // Without the NVL a null SITUACAO_SINTEGRA would make NOT IN unknown and drop the order; the
  // blank stands for "no answer recorded" and passes. An order without items is left out by the
  // EXISTS.
  s += QStringLiteral(
      " AND NVL(P.SITUACAO_SINTEGRA, ' ') NOT IN ('N', 'B')\n"
      " AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n");
  // Team code '0' and region 0 switch the filter off and list all teams or regions.
  s += equipe ? QStringLiteral(" AND (:CODIGO_EQUIPE_VENDA = '0' OR EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA)\n")
              : QStringLiteral(" AND (:SEQUENCIAL_REGIAO_VENDA = 0 OR P.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA)\n");
  // TRUNC removes the time of day, so an order issued at 17:40 on the final day is still inside
  // the period. FILTRAR_DATA exists as a parameter only in the other branch, where 0 turns the
  // period off.
  if (carregamento || filtroEntrega)
    s += QStringLiteral(" AND TRUNC(P.DATA_EMISSAO) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL)\n");
  else
    s += QStringLiteral(" AND (:FILTRAR_DATA = 0 OR TRUNC(P.DATA_EMISSAO) BETWEEN TRUNC(:DATA) AND TRUNC(:DATA_FINAL))\n");
  if (filtroEntrega)
    s += QStringLiteral(" AND TRUNC(P.DATA_ENTREGA) BETWEEN TRUNC(:DATA_INICIAL_FILTRO) AND TRUNC(:DATA_FINAL_FILTRO)\n");
  // USER is the database login, so this filter works on the account of the session and not on a
  // value passed by the form.
  if (!carregamento)
    s += QStringLiteral(" AND (:VISUALIZA_PEDIDOS_USUARIO = 0 OR P.USUARIO_DIGITACAO = USER)\n");
  if (!carregamento && !filtroEntrega)
    s += QStringLiteral(" /*FILTRO_PEDIDOS*/\n");
  // An order below the minimum stays in the list only if its client has exactly one charge
  // species: with a minimum of 500 and a value of 320, one row in ESPECIE_COBRANCA_CLIENTE keeps
  // it, none or two drop it. The ORDER BY marker must stay on a line of its own with nothing but
  // the sort after it, because ordenaPeloTitulo cuts the text from that line on.
  s += QStringLiteral(
      ") T WHERE NVL(T.VALOR_TOTAL, T.PEDIDO_MINIMO) >= T.PEDIDO_MINIMO"
      " OR (SELECT COUNT(*) FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE ECC WHERE ECC.CODIGO_CLIENTE = T.CODIGO_CLIENTE) = 1\n"
      "/* Clausula ORDER BY */\n"
      "ORDER BY T.SEQUENCIAL_PEDIDO, T.DATA_EMISSAO, T.VALOR_TOTAL, T.CODIGO_CLIENTE, T.FANTASIA, T.LOCAL_ENTREGA");
  return s;
}

// The orders of a load; the loading-order screen's (carregamento) put position 0 first and take each
// order's own expedition lots.
QString sqlPedidosDoRomaneio(bool carregamento) {
  // Position 0 means not placed yet. The DECODE turns it into 9999, so positions 0, 1, 2 are
  // listed as 1, 2, 0 and newly added orders follow the placed ones; adiciona depends on this when
  // it numbers the load in grid order. The other variant lists them as 0, 1, 2.
  const QString ordem = carregamento ? QStringLiteral("T.ORDEM_CARREGAMENTO, T.NUMERO_PEDIDO, T.DATA_EMISSAO, T.VALOR_TOTAL, T.CODIGO_CLIENTE,"
                                                      " T.FANTASIA, T.LOCAL_ENTREGA")
                                     : QStringLiteral("DECODE(T.ORDEM_CARREGAMENTO, 0, 9999, T.ORDEM_CARREGAMENTO), T.NUMERO_PEDIDO,"
                                                      " T.DATA_EMISSAO, T.VALOR_TOTAL, T.CODIGO_CLIENTE, T.LOCAL_ENTREGA");
  // SUM OVER () puts the lot count of the whole load on each row, so one order with lots makes
  // QDTE_EXPEDIDO positive on all of them. QUANTIDADE_REGISTROS and ZUDOZIRA are load-wide as
  // well, which is why callers may read them from whatever row is current.
  return QStringLiteral("SELECT ") + (carregamento ? QStringLiteral("/*PRG# 6544*/") : QStringLiteral("/*PRG# 0231*/")) +
         QStringLiteral(" T.*, ROW_NUMBER() OVER (ORDER BY ") + ordem + QStringLiteral(") POSICAO, ") +
         (carregamento ? QStringLiteral("T.ITEM_EXPEDIDO") : QStringLiteral("SUM(T.ITEM_EXPEDIDO) OVER ()")) +
         QStringLiteral(" QDTE_EXPEDIDO FROM (SELECT") + colunasPedido(true, carregamento) +
         QStringLiteral(", (SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L, ZORDA_VEN.ITEM_PEDIDO I WHERE L.SEQUENCIAL_ITEM_PEDIDO ="
                        " I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ITEM_EXPEDIDO,"
                        " COUNT(*) OVER () QUANTIDADE_REGISTROS, (") +
         QLatin1String(kZudozira) +
         QStringLiteral(" AND Z.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) ZUDOZIRA\n"
                        " FROM ZORDA_VEN.PEDIDO P JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                        " JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                        " LEFT JOIN ZORDA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n") +
         juncoesDescricoes(true, true) +
         QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO) T\n") +
         // The loading-order screen sorts this grid by a title click too, in place of this order.
         (carregamento ? QStringLiteral("/* Clausula ORDER BY */\n") : QString()) + QStringLiteral("ORDER BY POSICAO");
}

namespace {

// A null formato leaves the column's own display format in place. Titles may hold accents, field
// names may not, as they are read as Latin-1.
TColumn col(const char* campo, const char* titulo, const char* formato = nullptr) {
  TColumn c;
  c.FieldName = QLatin1String(campo);
  c.Title = texto(titulo);
  c.ReadOnly = true;
  if (formato)
    c.DisplayFormat = QLatin1String(formato);
  return c;
}

// True when the order has commission type 'R' and its group holds at least one marchant order that
// is not yet loaded. It works on rows of the loadable list only: the load query has no
// QTDE_ZUDOZIRA field.
bool zudozira(const DataSet& q) {
  return q.fieldByName(QStringLiteral("COMPOSICAO")).asString() == QStringLiteral("R") &&
         q.fieldByName(QStringLiteral("QTDE_ZUDOZIRA")).asInteger() > 0;
}

const char* kSelecione = "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !";

// Access to the order list form goes through here, so a list that is not open ends in a readable
// error and not in a null dereference.
TF_DigitacaoPedido& lista() {
  if (!F_DigitacaoPedido.get())
    throw Error(QStringLiteral("Lista de pedidos não aberta"));
  return *F_DigitacaoPedido;
}

}  // namespace

// Builds the window, then connects the queries, gives them their SQL and hooks up the events.
// Nothing is opened here: the lists are filled once FormShow has chosen between team and region.
TF_AdicionaPedidoRomaneio::TF_AdicionaPedidoRomaneio(TComponent* owner) : TF_Single_Form5(owner, QStringLiteral("F_AdicionaPedidoRomaneio")) {
  setCaption(QStringLiteral("Adiciona Pedido ao Romaneio"));
  b_enviar = new TSpeedButton(this, ToolBar1, QStringLiteral("b_enviar"), texto("&Enviar Expedição"));
  b_Romaneio = new TSpeedButton(this, ToolBar1, QStringLiteral("b_Romaneio"), QStringLiteral("Romaneio"));
  ToolBar1->addControl(b_enviar);
  ToolBar1->addControl(b_Romaneio);
  b_enviar->setEnabled(false);
  b_Romaneio->setEnabled(false);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* topo = new QHBoxLayout;
  topo->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbObservacoes"), texto("Observações")));
  Edit1 = new TEdit(this, ClientArea, QStringLiteral("Edit1"));
  topo->addWidget(Edit1);
  chkMeusPedidos = new TCheckBox(this, ClientArea, QStringLiteral("chkMeusPedidos"), QStringLiteral("Visualizar Somente  meus Pedidos"));
  topo->addWidget(chkMeusPedidos);
  CHK_FiltroData = new TCheckBox(this, ClientArea, QStringLiteral("CHK_FiltroData"), QStringLiteral("Data Entrega"));
  topo->addWidget(CHK_FiltroData);
  EDT_DataInicial = new TDateTimePicker(this, ClientArea, QStringLiteral("EDT_DataInicial"));
  topo->addWidget(EDT_DataInicial);
  lbA = new TLabel(this, ClientArea, QStringLiteral("lbA"), QStringLiteral("a"));
  topo->addWidget(lbA);
  EDT_DataFinal = new TDateTimePicker(this, ClientArea, QStringLiteral("EDT_DataFinal"));
  topo->addWidget(EDT_DataFinal);
  B_Filtrar = new TSpeedButton(this, ClientArea, QStringLiteral("B_Filtrar"), QStringLiteral("Filtrar"));
  topo->addWidget(B_Filtrar);
  rdgNomeSocialRazaoSocial = new TRadioGroup(this, ClientArea, QStringLiteral("rdgNomeSocialRazaoSocial"), QStringLiteral("Identificar clientes por"));
  rdgNomeSocialRazaoSocial->setItems({QStringLiteral("Nome Fantasia"), texto("Razão Social")});
  rdgNomeSocialRazaoSocial->setItemIndex(0);
  topo->addWidget(rdgNomeSocialRazaoSocial);
  layout->addLayout(topo);
  auto* meio = new QHBoxLayout;
  gbPedidos = new TGroupBox(this, ClientArea, QStringLiteral("gbPedidos"), QStringLiteral("Pedidos"));
  DBGrid1 = new TDBGrid(this, gbPedidos, QStringLiteral("DBGrid1"));
  (new QVBoxLayout(gbPedidos))->addWidget(DBGrid1);
  DBGrid1->setDataSource(&DS_Pedidos);
  DBGrid1->ReadOnly = true;
  DBGrid1->setMultiSelect(true);
  DBGrid1->setToolTip(texto(kSelecione));
  // The client name has to stay the sixth column (index 5), since the choice between trade name
  // and company name replaces the column at that index.
  DBGrid1->setColumns({col("NUMERO_PEDIDO", "Pedido"), col("DATA_EMISSAO", "Emissão"), col("DATA_ENTREGA", "Entrega"),
                       col("VALOR_TOTAL", "Valor", ",0.00"), col("CODIGO_CLIENTE", "Código"), col("FANTASIA", "Nome Fantasia Cliente"),
                       col("LOCAL_ENTREGA", "Local de Entrega"), col("CODIGO_MODALIDADE_FRETE", "Frete"), col("CEP", "CEP"),
                       col("CIDADE", "Cidade"), col("UF", "UF"), col("BAIRRO", "Bairro"), col("DESCRICAO_COMPOSICAO", "Tipo Comissão"),
                       col("DATA_ENTREGA", "Previsão Embarque"), col("PESO_TOTAL_PEDIDO", "Peso Pedido", "###,###0.000")});
  meio->addWidget(gbPedidos, 1);
  auto* botoes = new QVBoxLayout;
  auto botao = [&](const char* nome, const char* caption) {
    auto* b = new TSpeedButton(this, ClientArea, QLatin1String(nome), QLatin1String(caption));
    botoes->addWidget(b);
    return b;
  };
  b_Adiciona_Todos = botao("b_Adiciona_Todos", ">>");
  b_Adiciona = botao("b_Adiciona", ">");
  b_Remove_Todos = botao("b_Remove_Todos", "<<");
  b_Remove = botao("b_Remove", "<");
  // With no load on screen there is nothing to remove; both buttons come on when Q_Pedido_Romaneio
  // opens with rows.
  b_Remove_Todos->setEnabled(false);
  b_Remove->setEnabled(false);
  meio->addLayout(botoes);
  gbRomaneio = new TGroupBox(this, ClientArea, QStringLiteral("gbRomaneio"), QStringLiteral("Romaneio"));
  DBGrid2 = new TDBGrid(this, gbRomaneio, QStringLiteral("DBGrid2"));
  (new QVBoxLayout(gbRomaneio))->addWidget(DBGrid2);
  DBGrid2->setDataSource(&DS_Pedido_Romaneio);
  DBGrid2->ReadOnly = true;
  DBGrid2->setMultiSelect(true);
  // The extra position column in front is balanced by the missing delivery column, so the client
  // name is at index 5 here too, as rdgNomeSocialRazaoSocialPropertiesChange requires for both
  // grids.
  DBGrid2->setColumns({col("ORDEM_CARREGAMENTO", "Ord."), col("NUMERO_PEDIDO", "Pedido"), col("DATA_EMISSAO", "Emissão"),
                       col("VALOR_TOTAL", "Valor", ",0.00"), col("CODIGO_CLIENTE", "Código"), col("FANTASIA", "Nome Fantasia Cliente"),
                       col("LOCAL_ENTREGA", "Local de Entrega"), col("CODIGO_MODALIDADE_FRETE", "Frete"),
                       col("DATA_ENTREGA", "Previsão Embarque"), col("CIDADE", "Cidade"), col("UF", "UF"), col("BAIRRO", "Bairro"),
                       col("PESO_TOTAL_PEDIDO", "Peso Pedido", "###,###0.000")});
  meio->addWidget(gbRomaneio, 1);
  auto* ordem = new QVBoxLayout;
  b_Sobe = new TSpeedButton(this, ClientArea, QStringLiteral("b_Sobe"), QStringLiteral("^"));
  b_Desce = new TSpeedButton(this, ClientArea, QStringLiteral("b_Desce"), QStringLiteral("v"));
  ordem->addWidget(b_Sobe);
  ordem->addWidget(b_Desce);
  meio->addLayout(ordem);
  layout->addLayout(meio, 1);
  auto* rodape = new QHBoxLayout;
  rodape->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbQtde"), QStringLiteral("Quantidade Pedidos")));
  lbQuantidade = new TLabel(this, ClientArea, QStringLiteral("lbQuantidade"), QStringLiteral("0"));
  rodape->addWidget(lbQuantidade);
  rodape->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbPesoRotulo"), QStringLiteral("Peso")));
  lbPeso = new TLabel(this, ClientArea, QStringLiteral("lbPeso"), QStringLiteral("0.000"));
  rodape->addWidget(lbPeso);
  layout->addLayout(rodape);

  // Without a data module the queries are given a null connection, so the form can be built but
  // not filled.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_Pedidos, &Q_PedidosEquipe, &Q_PedidosRegiao, &Q_PedidoEquipeFiltroData, &Q_PedidoRegiaoFiltroData,
                                 &Q_Pedido_Romaneio})
    q->setConnection(db);
  // These four queries serve as stores of SQL text: their text is copied into Q_Pedidos, which is
  // the one bound to the grid.
  Q_PedidosEquipe.sql().setText(sqlPedidosCarregaveis(true, false));
  Q_PedidosRegiao.sql().setText(sqlPedidosCarregaveis(false, false));
  Q_PedidoEquipeFiltroData.sql().setText(sqlPedidosCarregaveis(true, false, true));
  Q_PedidoRegiaoFiltroData.sql().setText(sqlPedidosCarregaveis(false, false, true));
  Q_Pedido_Romaneio.sql().setText(sqlPedidosDoRomaneio(false));
  // The checkbox is read at each opening, so a title sort, a date filter or a plain reload all
  // follow its current state. The permission query is loaded first if the list form has not done
  // so yet.
  Q_Pedidos.beforeOpen = [this](DataSet&) {
    if (!lista().Q_VerificaPermissao.isActive())
      lista().BuscaPermissaoUsuario();
    Q_Pedidos.paramByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).setAsInteger(chkMeusPedidos->isChecked() ? 1 : 0);
  };
  Q_Pedidos.afterOpen = [this](DataSet&) {
    b_Adiciona->setEnabled(!Q_Pedidos.isEmpty());
    b_Adiciona_Todos->setEnabled(!Q_Pedidos.isEmpty());
  };
  // The count comes from a window function on the rows themselves, so an empty load has no row to
  // read it from and needs the literal "0".
  Q_Pedido_Romaneio.afterOpen = [this](DataSet&) {
    b_Remove->setEnabled(!Q_Pedido_Romaneio.isEmpty());
    b_Remove_Todos->setEnabled(!Q_Pedido_Romaneio.isEmpty());
    lbQuantidade->setText(Q_Pedido_Romaneio.isEmpty() ? QStringLiteral("0")
                                                      : Q_Pedido_Romaneio.fieldByName(QStringLiteral("QUANTIDADE_REGISTROS")).asString());
  };
  Q_Pedido_Romaneio.afterScroll = [this](DataSet&) { Q_Pedido_RomaneioAfterScroll(); };
  b_Adiciona->OnClick = [this](TComponent* s) { b_AdicionaClick(s); };
  // A double click on an order does the same as ">".
  DBGrid1->OnDblClick = [this](TComponent* s) { b_AdicionaClick(s); };
  b_Adiciona_Todos->OnClick = [this](TComponent* s) { b_Adiciona_TodosClick(s); };
  b_Remove->OnClick = [this](TComponent* s) { b_RemoveClick(s); };
  b_Remove_Todos->OnClick = [this](TComponent* s) { b_Remove_TodosClick(s); };
  b_Sobe->OnClick = [this](TComponent* s) { b_SobeClick(s); };
  b_Desce->OnClick = [this](TComponent* s) { b_DesceClick(s); };
  b_enviar->OnClick = [this](TComponent* s) { b_EnviarClick(s); };
  b_Romaneio->OnClick = [this](TComponent* s) { b_RomaneioClick(s); };
  chkMeusPedidos->OnClick = [this](TComponent* s) { chkMeusPedidosClick(s); };
  CHK_FiltroData->OnClick = [this](TComponent* s) { CHK_FiltroDataClick(s); };
  B_Filtrar->OnClick = [this](TComponent* s) { B_FiltrarClick(s); };
  rdgNomeSocialRazaoSocial->OnClick = [this](TComponent* s) { rdgNomeSocialRazaoSocialPropertiesChange(s); };
  DBGrid1->OnTitleClick = [this](TComponent*, int coluna) { CliqueTitulo(coluna); };
  habilitaFiltroData();
  resize(1100, 600);
}

// A destructor's body runs before the members are destroyed, so the components go while the data
// sources and queries that the grids point to still exist.
TF_AdicionaPedidoRomaneio::~TF_AdicionaPedidoRomaneio() { destroyComponents(); }

// Binds the values shared by the team and region texts and opens the list. The text must already
// be in Q_Pedidos and agree with FIsEquipe, because only the matching team or region parameter is
// set. FILTRAR_DATA and the delivery-date window are not bound here.
void TF_AdicionaPedidoRomaneio::abrePedidos() {
  TF_DigitacaoPedido& l = lista();
  Q_Pedidos.close();
  // toInt gives 0 for a region text that is not a number, and the SQL reads 0 as all regions.
  if (FIsEquipe)
    Q_Pedidos.paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setValue(l.EqpVenda().trimmed());
  else
    Q_Pedidos.paramByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setAsInteger(l.RegVenda().toInt());
  Q_Pedidos.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(l.empresaSelecionada());
  // The period is taken from the parameters of the list form's own query, so both screens cover
  // the same issue dates.
  Q_Pedidos.paramByName(QStringLiteral("DATA")).setAsDateTime(l.MainTable->paramByName(QStringLiteral("DATA")).asDateTime());
  Q_Pedidos.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(l.MainTable->paramByName(QStringLiteral("DATA_FINAL")).asDateTime());
  Q_Pedidos.open();
}

// Reopening is how the form sees what it has just written: the methods that number, weigh or
// append orders read DBGrid2 after a call to this one. An empty sequencial_romaneio converts to 0,
// so the number has to be set first.
void TF_AdicionaPedidoRomaneio::abreRomaneio() {
  Q_Pedido_Romaneio.close();
  Q_Pedido_Romaneio.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(lista().empresaSelecionada());
  Q_Pedido_Romaneio.paramByName(QStringLiteral("ROMANEIO")).setValue(sequencial_romaneio.toDouble());
  Q_Pedido_Romaneio.open();
}

void TF_AdicionaPedidoRomaneio::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // existe_romaneio decides later how positions are given out: true appends after the highest
  // position of a chosen load, false lets the form number the load it built.
  existe_romaneio = FIsRegiao = FIsEquipe = false;
  auto q = novaQuery(QStringLiteral("select max(1) filtrar_por_pedido from zorda.clausula_in where chave = 2 "));
  q->open();
  // The value is inverted. Rows under chave 2 make max(1) return 1 and filtrar 0, so the issue
  // date is ignored; with no such rows the aggregate returns a single null and the date filter
  // stays on.
  const int filtrar = q->field(0).asInteger() == 1 ? 0 : 1;
  Q_Pedidos.close();
  // 'R' selects the region list and any other value the team list. Exactly one of the two flags
  // ends up true, and abrePedidos and the filter handlers rely on that.
  if (vFiltro_digitacao_pedido != QStringLiteral("R")) {
    FIsEquipe = true;
    Q_Pedidos.sql().setText(Q_PedidosEquipe.sql().text());
  } else {
    FIsRegiao = true;
    Q_Pedidos.sql().setText(Q_PedidosRegiao.sql().text());
  }
  // Kept so that B_FiltrarClick can go back from the delivery-date text to the one chosen here.
  FSQLRomaneio = Q_Pedidos.sql().text();
  filtrarData_ = filtrar;
  // Set after the text, because the parameter belongs to the SQL that has just been put in.
  // filtrarData_ keeps the answer for chkMeusPedidosClick, which replaces the text again.
  Q_Pedidos.paramByName(QStringLiteral("FILTRAR_DATA")).setAsInteger(filtrar);
  TF_DigitacaoPedido& l = lista();
  // A user limited to their own orders gets the box checked and locked; everyone else starts with
  // it clear and may change it. This comes before abrePedidos because the opening reads the box.
  const bool soMeus = l.Q_VerificaPermissao.isActive() && !l.Q_VerificaPermissao.isEmpty() &&
                      l.Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZA_PEDIDOS_USUARIO")).asInteger() == 1;
  chkMeusPedidos->setChecked(soMeus);
  chkMeusPedidos->setEnabled(!soMeus);
  abrePedidos();
  HabilitaBotaoRomaneio();
  habilitaFiltroData();
  rdgNomeSocialRazaoSocialPropertiesChange(rdgNomeSocialRazaoSocial);
}

// Swaps title and field of the column at index 5 in both grids. No query is reopened, since both
// SQL texts deliver FANTASIA and RAZAO_SOCIAL_CLIENTE side by side.
void TF_AdicionaPedidoRomaneio::rdgNomeSocialRazaoSocialPropertiesChange(TComponent*) {
  const bool razao = rdgNomeSocialRazaoSocial->ItemIndex() == 1;
  for (TDBGrid* g : {DBGrid1, DBGrid2}) {
    std::vector<TColumn> c = g->Columns;
    // Guards the access to index 5 for a grid set up with fewer columns.
    if (c.size() < 6)
      continue;
    c[5].Title = razao ? texto("Razão Social") : QStringLiteral("Nome Fantasia");
    c[5].FieldName = razao ? QStringLiteral("RAZAO_SOCIAL_CLIENTE") : QStringLiteral("FANTASIA");
    g->setColumns(std::move(c));
  }
}

// The sort is done by the database, so a click costs a new run of the query; a column index
// outside the grid leaves the list as it is.
void TF_AdicionaPedidoRomaneio::CliqueTitulo(int coluna) {
  HourglassCursor ampulheta;
  if (ordenaPeloTitulo(*DBGrid1, Q_Pedidos, coluna))
    Q_Pedidos.open();
}

// Rewrites the end of the SQL so that it sorts by the clicked column. Returns false, with the text
// untouched, when the index matches no column.
bool TF_AdicionaPedidoRomaneio::ordenaPeloTitulo(zorda::ui::TDBGrid& grade, zorda::data::Query& q, int coluna) {
  if (coluna < 0 || coluna >= int(grade.Columns.size()))
    return false;
  zorda::data::SqlLines& sql = q.sql();
  int ultima = -1;
  for (int i = 0; i < sql.count(); ++i)
    if (sql.at(i).contains(QStringLiteral("/* Clausula ORDER BY */")))
      ultima = i;
  QStringList linhas = sql.lines();
  if (ultima >= 0)
    linhas = linhas.mid(0, ultima);
  else
    linhas << QStringLiteral("/* Clausula WHERE */");
  // The marker is written back for the next click to find. The name is quoted, which makes Oracle
  // compare it exactly, so the grid's field names must be in the upper case the columns have.
  linhas << QStringLiteral("/* Clausula ORDER BY */")
         << QStringLiteral("ORDER BY \"") + grade.Columns[size_t(coluna)].FieldName + QLatin1Char('"');
  sql.setLines(linhas);
  return true;
}

void TF_AdicionaPedidoRomaneio::habilitaFiltroData() {
  const bool on = CHK_FiltroData->isChecked();
  EDT_DataInicial->setEnabled(on);
  EDT_DataFinal->setEnabled(on);
  B_Filtrar->setEnabled(on);
}

// Each click on the box puts both dates back to today by the server's clock, so a wrong clock on
// the workstation does not shift the window. The list itself waits for the filter button.
void TF_AdicionaPedidoRomaneio::CHK_FiltroDataClick(TComponent*) {
  const QDate hoje = RetornaDataServidor().date();
  EDT_DataInicial->setDate(hoje);
  EDT_DataFinal->setDate(hoje);
  habilitaFiltroData();
}

void TF_AdicionaPedidoRomaneio::B_FiltrarClick(TComponent*) {
  Q_Pedidos.disableControls();
  // Reactivates the grid on every way out, including an exception from opening the query;
  // otherwise the grid would stay frozen.
  struct Reativa {
    zorda::data::Query& q;
    ~Reativa() { q.enableControls(); }
  } reativa{Q_Pedidos};
  if (CHK_FiltroData->isChecked()) {
    // The delivery-date window, inside the list's emission period; every other value kept by name.
    Q_Pedidos.close();
    Q_Pedidos.sql().setText(FIsRegiao ? Q_PedidoRegiaoFiltroData.sql().text() : Q_PedidoEquipeFiltroData.sql().text());
    // Both ends are midnight, and the SQL truncates the delivery date as well, so the final day
    // counts in full.
    Q_Pedidos.paramByName(QStringLiteral("DATA_INICIAL_FILTRO")).setAsDateTime(EDT_DataInicial->Date().startOfDay());
    Q_Pedidos.paramByName(QStringLiteral("DATA_FINAL_FILTRO")).setAsDateTime(EDT_DataFinal->Date().startOfDay());
    Q_Pedidos.open();
  } else {
    Q_Pedidos.close();
    Q_Pedidos.sql().setText(FSQLRomaneio);
    abrePedidos();
  }
}

void TF_AdicionaPedidoRomaneio::chkMeusPedidosClick(TComponent*) {
  // With the form hidden and the list closed there is nothing to refresh: the next opening reads
  // the box by itself.
  if (!isVisible() && !Q_Pedidos.isActive())
    return;
  // Back to the team or region text: a delivery-date window or a title sort does not survive it.
  Q_Pedidos.close();
  Q_Pedidos.sql().setText(FIsRegiao ? Q_PedidosRegiao.sql().text() : Q_PedidosEquipe.sql().text());
  // The new text carries its own FILTRAR_DATA, so the answer FormShow worked out is given again
  // before opening.
  Q_Pedidos.paramByName(QStringLiteral("FILTRAR_DATA")).setAsInteger(filtrarData_);
  abrePedidos();
  HabilitaBotaoRomaneio();
}

// The button shows only while the current user has loads that are not sent yet. The condition is
// the same as in the search of b_RomaneioClick, so the button does not lead to an empty choice.
void TF_AdicionaPedidoRomaneio::HabilitaBotaoRomaneio() {
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ 1 FROM zorda_ven.romaneio WHERE usuario_visto = USER AND expedido = 0"));
  q->open();
  b_Romaneio->setEnabled(!q->isEmpty());
  b_Romaneio->setVisible(!q->isEmpty());
}

// Tells whether the user may change a load. A load without orders in integration situation 'E' or
// 'R' is open to everyone; otherwise the employee record must have PERMITE_ALTERAR_ROM_INTEGRADO =
// 1. A missing situation counts as 'P' and does not block.
bool TF_AdicionaPedidoRomaneio::ValidaRomaneioRoteirizado(double romaneio) {
  auto q = novaQuery(QStringLiteral(
      "SELECT /*PRG# 0231*/ CASE WHEN EXISTS (SELECT 1 FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.PEDIDO_INTEGRACAO I WHERE I.SEQUENCIAL_PEDIDO ="
      " P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(I.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R'))"
      " THEN 1 ELSE 0 END POSSUI_ROTEIRIZACAO,"
      " (SELECT MAX(DECODE(PAR.LAYOUT_EXPORTACAO_DADOS, 1, 'Roteirizador', 2, 'Roteirizador Visilog', 3, 'Pathfind', ''))"
      " FROM ZORDA_VEN.PARAMETROS PAR, ZORDA_VEN.PEDIDO P WHERE PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
      " AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) ROTEIRIZADOR FROM DUAL"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(romaneio);
  q->open();
  if (q->field(0).asInteger() != 1)
    return true;
  // A null or missing value converts to 0, so a user for whom no permission is found is refused.
  const QVariant permite = RetornaValor(QStringLiteral("ZORDA_RH.FUNCIONARIO"), QStringLiteral("PERMITE_ALTERAR_ROM_INTEGRADO"),
                                        QStringLiteral("USERNAME"), QString(), RetornaUsuario());
  if (permite.toInt() == 1)
    return true;
  MessageDlg(texto("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no ") + q->field(1).asString() +
                 QStringLiteral("! Verifique!"),
             TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  return false;
}

// The same rule as ValidaRomaneioRoteirizado without the message, applied to the buttons. All six
// are set outright, on or off, whatever the opening of the grids had given them.
void TF_AdicionaPedidoRomaneio::HabilitaBotoesRoteirizacao(double romaneio) {
  const bool bloqueia = [&] {
    auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ COUNT(*) FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.PEDIDO_INTEGRACAO I WHERE"
                                      " I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :R"
                                      " AND NVL(I.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R')"));
    q->paramByName(QStringLiteral("R")).setValue(romaneio);
    q->open();
    // The employee record is looked up only when the load has integrated orders, thanks to the
    // short-circuit of &&.
    return q->field(0).asInteger() > 0 && RetornaValor(QStringLiteral("ZORDA_RH.FUNCIONARIO"), QStringLiteral("PERMITE_ALTERAR_ROM_INTEGRADO"),
                                                       QStringLiteral("USERNAME"), QString(), RetornaUsuario())
                                                  .toInt() != 1;
  }();
  for (TSpeedButton* b : {b_Adiciona_Todos, b_Adiciona, b_Remove_Todos, b_Remove, b_Sobe, b_Desce})
    b->setEnabled(!bloqueia);
}

void TF_AdicionaPedidoRomaneio::b_RomaneioClick(TComponent*) {
  const QVariant r = F_PesquisaGlobal5->Open(QStringLiteral("SELECT /*PRG# 0231*/ SEQUENCIAL_ROMANEIO \"Romaneio\", DATA \"Data\""
                                                            " FROM ZORDA_VEN.ROMANEIO WHERE USUARIO_VISTO = USER AND EXPEDIDO = 0"),
                                             1, 1, 1, pgWordSearch);
  if (!r.isValid() || r.isNull())
    return;
  // Checked before the number is stored, so a refusal leaves the form on the load it had.
  if (!ValidaRomaneioRoteirizado(r.toDouble()))
    return;
  // Format 'f' with 0 decimals writes the number in full. The default format keeps six digits and
  // would turn 12345678 into 1.23457e+07, which no longer names the same load.
  sequencial_romaneio = QString::number(r.toDouble(), 'f', 0);
  abreRomaneio();
  gbRomaneio->setTitle(texto(" Romaneio Número - ") + sequencial_romaneio);
  HabilitaBotoesRoteirizacao(r.toDouble());
  // With a load on screen the exit button is off; it comes back when the load is sent or the form
  // lets go of it.
  B_Sair->setEnabled(false);
  b_enviar->setEnabled(true);
  romaneioAberto();
}

void TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll() {
  // Skipped while controls are disabled, since the check below runs a query for each row the
  // cursor passes.
  if (Q_Pedido_Romaneio.isEmpty() || Q_Pedido_Romaneio.controlsDisabled())
    return;
  // QDTE_EXPEDIDO is the total of the load in this form's query, so a single order with expedition
  // lots blocks removal on all rows.
  const bool semLotes = Q_Pedido_Romaneio.fieldByName(QStringLiteral("QDTE_EXPEDIDO")).asFloat() <= 0;
  b_Remove->setEnabled(semLotes);
  b_Remove_Todos->setEnabled(semLotes);
  const int ordem = Q_Pedido_Romaneio.fieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).asInteger();
  // In a load numbered 1 to 4, the row at 1 cannot move up and the row at 4 cannot move down. The
  // highest position is read from the table at each scroll, so it takes in changes made since the
  // grid was opened.
  b_Sobe->setEnabled(ordem != 1);
  auto q = novaQuery(QStringLiteral("select /*PRG# 0231*/ max(ordem_carregamento) ordem from zorda_ven.pedido where sequencial_romaneio = :romaneio"));
  q->paramByName(QStringLiteral("romaneio")).setValue(Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value());
  q->open();
  b_Desce->setEnabled(ordem != q->field(0).asInteger());
}

void TF_AdicionaPedidoRomaneio::totais() {
  QStringList pedidos;
  if (Q_Pedido_Romaneio.isActive()) {
    for (int r = 0; r < DBGrid2->rowCount(); ++r)
      pedidos << QString::number(DBGrid2->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble(), 'f', 0);
  }
  // An empty or closed load leaves the weight label as it was; semRomaneio is what sets it back to
  // zero.
  if (pedidos.isEmpty())
    return;
  const double peso = pesoRomaneio();
  // Brazilian format with three decimals: 1234.5 becomes "1.234,500 KG".
  lbPeso->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(peso, 'f', 3) + QStringLiteral(" KG"));
}

double TF_AdicionaPedidoRomaneio::pesoRomaneio() {
  // The orders' weights as the grid shows them (ZORDA_VEN.CALCULA_PESO_ITENS_PEDIDO).
  ora::Exact peso;  // on the decimals the rows hold
  // Adding doubles would drift, as 0.1 + 0.2 gives 0.30000000000000004, so only the finished sum
  // is turned into a double.
  for (int r = 0; r < DBGrid2->rowCount(); ++r)
    peso += ora::Exact::fromNumber(DBGrid2->rowValue(r, QStringLiteral("PESO_TOTAL_PEDIDO")).toDouble());
  return peso.toDouble();
}

// Leaves the load to fill in sequencial_romaneio, new or picked by the user, and returns false if
// there is none. Freight, company, region, category and departure date come from the current row
// of Q_Pedidos, so the caller must have the cursor on one of the orders to be loaded.
bool TF_AdicionaPedidoRomaneio::CriaRomaneio() {
  TF_DigitacaoPedido& l = lista();
  // Freight is taken from the order, then from the company's default, and is "0" when the company
  // has no parameter row.
  QVariant frete = Q_Pedidos.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).value();
  if (frete.isNull() || !frete.isValid()) {
    auto p = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM ZORDA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    p->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Q_Pedidos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    p->open();
    frete = p->isEmpty() ? QVariant(QStringLiteral("0")) : p->field(0).value();
  }
  // Only a user with ALTERAR_PEDIDOS = 1 is asked whether to make a new load; for the others a new
  // one is made without a question.
  const bool pergunta = !l.Q_VerificaPermissao.isEmpty() &&
                        l.Q_VerificaPermissao.fieldByName(QStringLiteral("ALTERAR_PEDIDOS")).asInteger() == 1;
  if (pergunta && MessageDlg(QStringLiteral("Deseja gerar um novo romaneio? "), TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes) {
    auto* picker = zorda::ui::create<TF_DigitacaoPedidoSelecionaRomaneio>(this);
    // Frees the picker on each of the returns below and on an exception.
    struct Libera {
      TForm* f;
      ~Libera() { f->Free(); }
    } libera{picker};
    picker->vFiltroDigitacaoPedido = vFiltro_digitacao_pedido;
    // The picker receives this form, and after the dialog sequencial_romaneio is read as the load
    // that was chosen.
    picker->tela = this;
    picker->ShowModal();
    if (picker->cancela == 1)
      return false;
    if (!ValidaRomaneioRoteirizado(sequencial_romaneio.toDouble())) {
      // A refused load must not remain as the current one, or the next add would go into it. The
      // same holds for the marchant refusal below.
      sequencial_romaneio.clear();
      return false;
    }
    // A load that already holds a marchant order takes no other order, so it cannot be picked
    // either.
    auto z = novaQuery(QStringLiteral("SELECT /*PRG# 0231*/ (") + QLatin1String(kZudozira) +
                       QStringLiteral(" AND Z.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) FROM DUAL"));
    z->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(sequencial_romaneio.toDouble());
    z->open();
    if (z->field(0).asInteger() > 0) {
      sequencial_romaneio.clear();
      MessageDlg(texto(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira ! "), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
      return false;
    }
    return true;
  }
  const double numero = ProximoSequencial(QStringLiteral("Zorda_Ven.SQ_Romaneio"));
  auto ins = novaQuery(QStringLiteral(
      "Insert /*PRG# 0231*/ Into Zorda_Ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda,"
      " Usuario_visto, codigo_objeto_custo, codigo_modalidade_frete) Values (:Sequencial_Romaneio, :Codigo_Empresa, SYSDATE, :Data_Saida,"
      " :Sequencial_Regiao_Venda, :Usuario_visto, :codigo_objeto_custo, :frete)"));
  ins->paramByName(QStringLiteral("Sequencial_Romaneio")).setValue(numero);
  ins->paramByName(QStringLiteral("Codigo_Empresa")).setValue(Q_Pedidos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  ins->paramByName(QStringLiteral("Data_Saida")).setAsDateTime(Q_Pedidos.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime());
  ins->paramByName(QStringLiteral("Sequencial_Regiao_Venda")).setValue(Q_Pedidos.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value());
  ins->paramByName(QStringLiteral("Usuario_visto")).setValue(RetornaUsuario());
  const QVariant objeto = RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                                       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(),
                                       Q_Pedidos.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value());
  // The type is stated first because the cost object may be null, and a null value does not show
  // what type to bind.
  ins->paramByName(QStringLiteral("codigo_objeto_custo")).setDataType(zorda::data::FieldType::String);
  ins->paramByName(QStringLiteral("codigo_objeto_custo")).setValue(objeto);
  ins->paramByName(QStringLiteral("frete")).setValue(frete);
  ins->execSql();
  // Stored only after the insert went through: if it throws, the form does not point to a load
  // that does not exist.
  sequencial_romaneio = QString::number(numero, 'f', 0);
  return true;
}

// ">>" on the load on screen: each order after the load's highest position (a chosen load) or after the
// load grid's last row, its load and position written together; the rest of the load keeps its places.
void TF_AdicionaPedidoRomaneio::anexaAoRomaneio(const std::vector<double>& pedidos) {
  TF_DigitacaoPedido& l = lista();
  // The starting position for a chosen load. For a load built here it is replaced inside the loop
  // by the position of the grid's last row.
  auto max = novaQuery(QStringLiteral("select /*PRG# 0231*/ nvl(max(ordem_carregamento), 0) from zorda_ven.pedido"
                                      " where sequencial_romaneio = :sequencial_romaneio"));
  max->paramByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio.toDouble());
  max->open();
  ordem_carregamento = max->field(0).asInteger();
  // Load and position go in one statement that demands an order without a load, so an order taken
  // by another user meanwhile keeps both its load and its place.
  auto up = novaQuery(QStringLiteral("update /*PRG# 0231*/ zorda_ven.pedido set ordem_carregamento = :ordem_carregamento,"
                                     " sequencial_romaneio = :sequencial_romaneio"
                                     " where sequencial_pedido = :sequencial_pedido and sequencial_romaneio is null"));
  for (double p : pedidos) {
    // The grid is read again for each order, so its last row shows the one appended just before:
    // with the last row at 4, the next two orders get 5 and 6.
    abreRomaneio();
    if (!existe_romaneio) {
      const int ultima = DBGrid2->rowCount() > 0
                             ? DBGrid2->rowValue(DBGrid2->rowCount() - 1, QStringLiteral("ORDEM_CARREGAMENTO")).toInt()
                             : 0;
      ordem_carregamento = ultima;
    }
    const int posicao = ordem_carregamento + 1;
    ordem_carregamento = posicao;
    // The client check below reads the current row, so the list must stand on the order first. An
    // order no longer in the list is passed over without a message.
    if (!Q_Pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), p))
      continue;
    if (!l.validaClienteInadimplenteRomaneio(Q_Pedidos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                             Q_Pedidos.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()))
      continue;
    up->paramByName(QStringLiteral("ordem_carregamento")).setAsInteger(posicao);
    up->paramByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio.toDouble());
    up->paramByName(QStringLiteral("sequencial_pedido")).setValue(p);
    up->execSql();
    // Zero rows changed means the order no longer lacked a load. The user is told and the
    // remaining orders go on.
    if (up->rowsAffected() == 0)
      avisaJaCarregado(p);
  }
  abrePedidos();
  abreRomaneio();
  totais();
  B_Sair->setEnabled(false);
  b_enviar->setEnabled(true);
}

// Looks up the load the order has now, so the message names where it ended up and not only that it
// was refused.
void TF_AdicionaPedidoRomaneio::avisaJaCarregado(double pedido) {
  const QVariant outro = RetornaValor(QStringLiteral("ZORDA_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_ROMANEIO"),
                                      QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), pedido);
  const QVariant numero = RetornaValor(QStringLiteral("ZORDA_VEN.PEDIDO"), QStringLiteral("NUMERO_PEDIDO"),
                                       QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), pedido);
  MessageDlg(QStringLiteral("O pedido ") + QString::number(numero.toDouble(), 'f', 0) + texto(" já está no romaneio ") +
                 QString::number(outro.toDouble(), 'f', 0) + QStringLiteral("."),
             TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

// Puts orders into the current load and records who added them and when, as held by the list form.
// Positions are not touched: adiciona sets them before this call for a chosen load and after it
// for a load built here. Orders missing from the list, or whose client fails the overdue check,
// are skipped while the others still join.
void TF_AdicionaPedidoRomaneio::IncluiPedidosRomaneio(const std::vector<double>& pedidos) {
  TF_DigitacaoPedido& l = lista();
  for (double p : pedidos) {
    if (!Q_Pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), p))
      continue;
    if (!l.validaClienteInadimplenteRomaneio(Q_Pedidos.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                             Q_Pedidos.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()))
      continue;
    // Only an order still without a load joins it: another user may have loaded it meanwhile.
    auto up = novaQuery(QStringLiteral("update /*PRG# 0231*/ zorda_ven.pedido set sequencial_romaneio = :sequencial_romaneio,"
                                       " usuario_inclusao_romaneio = :usuario, data_inclusao_romaneio = :data"
                                       " where sequencial_pedido = :sequencial_pedido and sequencial_romaneio is null"));
    up->paramByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio.toDouble());
    up->paramByName(QStringLiteral("usuario")).setValue(l.usuarioInclusaoRomaneio);
    up->paramByName(QStringLiteral("data")).setAsDateTime(l.dataInclusaoRomaneio);
    up->paramByName(QStringLiteral("sequencial_pedido")).setValue(p);
    up->execSql();
    if (up->rowsAffected() == 0)
      avisaJaCarregado(p);
  }
}

// The common path of ">" (the selection) and ">>" (the whole list). It splits the orders into
// marchant and others, settles or creates the load, validates, writes the load number and gives
// out the positions. A return before CriaRomaneio leaves the database unchanged.
void TF_AdicionaPedidoRomaneio::adiciona(bool todos) {
  // The loading-order screen's ">>" knows one marchant rule only, on the order under the cursor.
  if (todos && !usaFiltroDaLista() && Q_Pedidos.isActive() && !Q_Pedidos.isEmpty() &&
      Q_Pedidos.fieldByName(QStringLiteral("QTDE_ZUDOZIRA")).asInteger() > 1) {
    MessageDlg(texto(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira ! "), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    return;
  }
  if (todos) {
    // The list is read again before everything is selected, so orders loaded by others since the
    // last opening are no longer included.
    abrePedidos();
    DBGrid1->SelectAll();
  }
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg(texto(kSelecione), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  std::vector<double> marchantes, outros;
  QString textoMarchantes;
  // The walk over the selection moves the cursor, so the current order is remembered to return to
  // it. Later steps depend on that row: the marchant notice tests it and CriaRomaneio copies its
  // data into the load.
  const QVariant corrente = Q_Pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  Q_Pedidos.disableControls();
  DBGrid1->forEachSelected([&] {
    const double p = Q_Pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    if (zudozira(Q_Pedidos)) {
      marchantes.push_back(p);
      textoMarchantes += QString::number(p, 'f', 0) + QStringLiteral(", ");
    } else {
      outros.push_back(p);
    }
  });
  Q_Pedidos.enableControls();
  if (todos)
    Q_Pedidos.first();
  else
    Q_Pedidos.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), corrente);
  const QString umPorPedido = texto(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira ! ");
  const QString deixados = texto(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira! Os pedidos: ") +
                           textoMarchantes + texto("não serão incluidos no romaneio!");
  std::vector<double> incluir;
  // The hook can stop the action before any load is created.
  if (!regraZudozira(marchantes.size(), outros.size(), comRomaneio(), todos))
    return;
  bool cargaNaTela = false;
  if (!usaFiltroDaLista()) {
    // The loading-order screen: the whole selection, marchant orders only alone.
    incluir = outros;
    incluir.insert(incluir.end(), marchantes.begin(), marchantes.end());
    // Must be read before CriaRomaneio, which gives the form a load number; afterwards a new load
    // could not be told from one that was already on screen.
    cargaNaTela = comRomaneio();
    if (!comRomaneio()) {
      if (!CriaRomaneio())
        return;
      gbRomaneio->setTitle(texto(" Romaneio Número - ") + sequencial_romaneio);
    } else {
      abreRomaneio();
    }
  } else if (!comRomaneio()) {
    // Each marchant order needs a load of its own, so several of them with nothing else selected
    // are refused as a whole.
    if (marchantes.size() > 1 && outros.empty()) {
      MessageDlg(umPorPedido, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return;
    }
    if (!marchantes.empty() && !outros.empty())
      MessageDlg(deixados, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (!CriaRomaneio())
      return;
    gbRomaneio->setTitle(texto(" Romaneio Número - ") + sequencial_romaneio);
    // One marchant order alone gets the new load to itself. Selected together with others it stays
    // out: marchant A with ordinary B and C gives a load of B and C.
    incluir = outros.empty() ? marchantes : outros;
  } else {
    abreRomaneio();
    // The count covers the whole load, so the first row is enough to know that a marchant order is
    // in it.
    if (!Q_Pedido_Romaneio.isEmpty() && Q_Pedido_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asInteger() > 0) {
      MessageDlg(texto("O Romaneio já possui um representante Zudozira. Crie um novo Romaneio!! "), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
      return;
    }
    // The order under the cursor (the grid's first row for ">>") being a marchant order says so; marchant
    // orders never join a load on screen.
    if (zudozira(Q_Pedidos))
      MessageDlg(deixados, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (outros.empty())
      return;
    incluir = outros;
  }
  bool recusado = false;
  if (todos && cargaNaTela) {
    // ">>" on the load on screen checks order by order: the orders before a refused one have joined,
    // the refused one and those after it stay out.
    std::vector<double> aceitos;
    for (double p : incluir) {
      // Orders are validated one at a time here, while the other branch passes the whole set and
      // refuses it as a whole.
      if (!validaInclusao({p})) {
        recusado = true;
        break;
      }
      aceitos.push_back(p);
    }
    incluir = std::move(aceitos);
    if (incluir.empty())
      return;
  } else if (!validaInclusao(incluir)) {
    return;
  }
  // comRomaneio() is asked again on purpose: a load that CriaRomaneio has just provided takes this
  // path too.
  if (todos && comRomaneio() && usaFiltroDaLista()) {
    anexaAoRomaneio(incluir);
    return;
  }
  if (existe_romaneio) {
    // A chosen load takes the orders after its highest position; an order another user loaded
    // meanwhile keeps its place in that other load.
    auto max = novaQuery(QStringLiteral("select /*PRG# 0231*/ nvl(max(ordem_carregamento), 0) from zorda_ven.pedido"
                                        " where sequencial_romaneio = :sequencial_romaneio"));
    // Positions must be written before IncluiPedidosRomaneio. The update requires an order without
    // a load, so once the orders have joined it would change nothing. With a highest position of
    // 7, three orders get 8, 9 and 10.
    max->paramByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio.toDouble());
    max->open();
    ordem_carregamento = max->field(0).asInteger();
    auto pos = novaQuery(QStringLiteral("update /*PRG# 0231*/ zorda_ven.pedido set ordem_carregamento = :ordem_carregamento"
                                        " where sequencial_pedido = :sequencial_pedido and sequencial_romaneio is null"));
    for (double p : incluir) {
      pos->paramByName(QStringLiteral("ordem_carregamento")).setAsInteger(++ordem_carregamento);
      pos->paramByName(QStringLiteral("sequencial_pedido")).setValue(p);
      pos->execSql();
    }
  }
  IncluiPedidosRomaneio(incluir);
  // Both grids are reopened so that the joined orders leave the left one, and the numbering below
  // reads the load as it now stands.
  abrePedidos();
  abreRomaneio();
  if (cargaNaTela && !existe_romaneio) {
    // The loading-order screen keeps the sequence of a load it built: ">" puts the orders of one
    // action at the load's count, ">>" appends them one after another after its last position.
    posicionaNoFim(incluir, todos);
    abreRomaneio();
    if (DBGrid2->rowCount() > 0)
      Q_Pedido_Romaneio.last();
    if (recusado)
      return;
    mostraCargaAdicionada(todos);
    return;
  }
  if (existe_romaneio) {
    mostraCargaAdicionada(todos);
    return;
  }
  // The whole load numbered 1, 2, 3, ... in the grid's order.
  std::vector<double> ordem;
  // The order numbers are copied out first, and the grid is reopened only after the last update,
  // so the sequence does not change while it is being written.
  for (int r = 0; r < DBGrid2->rowCount(); ++r)
    ordem.push_back(DBGrid2->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble());
  auto up = novaQuery(QStringLiteral("update /*PRG# 0231*/ zorda_ven.pedido set ordem_carregamento = :ordem where sequencial_pedido = :pedido"));
  for (size_t i = 0; i < ordem.size(); ++i) {
    up->paramByName(QStringLiteral("ordem")).setAsInteger(int(i) + 1);
    up->paramByName(QStringLiteral("pedido")).setValue(ordem[i]);
    up->execSql();
  }
  abreRomaneio();
  mostraCargaAdicionada(todos);
}

void TF_AdicionaPedidoRomaneio::mostraCargaAdicionada(bool todos) {
  totais();
  B_Sair->setEnabled(false);
  b_enviar->setEnabled(true);
  // ">" ends by opening the load grid once more, and that opening has the last word on the buttons:
  // on the loading-order screen a load every order was refused from may still be left.
  if (!todos)
    abreRomaneio();
}

// Gives positions to orders that have just joined a load already on screen, and needs DBGrid2
// freshly reopened with them in it. Say the load had 1, 2, 3 and two orders joined: with
// umAposOutro they get 4 and 5, without it both get 5, the new row count.
void TF_AdicionaPedidoRomaneio::posicionaNoFim(const std::vector<double>& pedidos, bool umAposOutro) {
  const double romaneio = sequencial_romaneio.toDouble();
  std::vector<double> entraram;
  int ultima = 0;
  for (int r = 0; r < DBGrid2->rowCount(); ++r) {
    const double p = DBGrid2->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
    // The highest position is taken over the orders that were there before, so whatever position a
    // new order brings along does not push the sequence up.
    if (std::find(pedidos.begin(), pedidos.end(), p) == pedidos.end())
      ultima = std::max(ultima, DBGrid2->rowValue(r, QStringLiteral("ORDEM_CARREGAMENTO")).toInt());
  }
  // Only orders that really appear in the load are placed; those refused or taken by another user
  // are missing from the grid and use up no position. The sequence follows pedidos, not the grid.
  for (double p : pedidos)
    for (int r = 0; r < DBGrid2->rowCount(); ++r)
      if (DBGrid2->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble() == p) {
        entraram.push_back(p);
        break;
      }
  auto up = novaQuery(QStringLiteral("update /*PRG# 6544*/ zorda_ven.pedido set ordem_carregamento = :ordem"
                                     " where sequencial_pedido = :sequencial_pedido and sequencial_romaneio = :sequencial_romaneio"));
  const int total = DBGrid2->rowCount();
  for (double p : entraram) {
    up->paramByName(QStringLiteral("ordem")).setAsInteger(umAposOutro ? ++ultima : total);
    up->paramByName(QStringLiteral("sequencial_pedido")).setValue(p);
    up->paramByName(QStringLiteral("sequencial_romaneio")).setValue(romaneio);
    up->execSql();
  }
}

void TF_AdicionaPedidoRomaneio::b_AdicionaClick(TComponent*) { adiciona(false); }
void TF_AdicionaPedidoRomaneio::b_Adiciona_TodosClick(TComponent*) { adiciona(true); }

// Takes orders out of the load, closes the gaps in the numbering and deletes the load once it is
// empty. Removing 2 from 1, 2, 3, 4 leaves 1, 2, 3.
void TF_AdicionaPedidoRomaneio::remove(const std::vector<double>& pedidos) {
  zorda::data::Connection& db = DataModule_Library->Database1;
  // Taking orders out, renumbering the rest and dropping an emptied load: all or nothing.
  const bool propria = !db.inTransaction();
  if (propria)
    db.startTransaction();
  try {
    tiraDoRomaneio(pedidos);
    // The same sort as the load grid of this form, unplaced orders last, so the remaining orders
    // keep the sequence the user saw.
    auto resto = novaQuery(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
                                          " ORDER BY DECODE(ORDEM_CARREGAMENTO, 0, 9999, ORDEM_CARREGAMENTO), NUMERO_PEDIDO"));
    resto->paramByName(QStringLiteral("R")).setValue(sequencial_romaneio.toDouble());
    resto->open();
    int ordem = 0;
    auto num = novaQuery(QStringLiteral("update /*PRG# 0231*/ zorda_ven.pedido set ordem_carregamento = :ordem where sequencial_pedido = :pedido"));
    for (; !resto->eof(); resto->next()) {
      num->paramByName(QStringLiteral("ordem")).setAsInteger(++ordem);
      num->paramByName(QStringLiteral("pedido")).setValue(resto->field(0).value());
      num->execSql();
    }
    // No order was renumbered, so none is left in the load.
    if (ordem == 0) {
      auto del = novaQuery(apagaRomaneioVazio());
      del->paramByName(QStringLiteral("sequencial_romaneio")).setValue(sequencial_romaneio.toDouble());
      del->execSql();
    }
    LimpaClausulaIn(0);
    if (propria)
      db.commit();
    // The grids are reopened after the commit, so an error while reading cannot undo a finished
    // removal: by then there is no transaction of its own left to roll back.
    abrePedidos();
    if (ordem == 0)
      semRomaneio();
    else {
      abreRomaneio();
      totais();
    }
  } catch (...) {
    if (propria && db.inTransaction())
      db.rollback();
    throw;
  }
}

void TF_AdicionaPedidoRomaneio::tiraDoRomaneio(const std::vector<double>& pedidos) {
  // The numbers travel through the table zorda.clausula_in under chave 0. It is cleared first,
  // since a number left from earlier use would take an unrelated order out of its load.
  LimpaClausulaIn(0);
  for (double p : pedidos)
    InsereClausulaIn(0, p);
  auto up = novaQuery(QStringLiteral("update /*PRG# 0231*/ zorda_ven.pedido set sequencial_romaneio = :sequencial_romaneio,"
                                     "ordem_carregamento = 0 where sequencial_pedido in (select numero from zorda.clausula_in where chave = 0)"));
  // The type is set before clear() because the value is null and would not show one. The null is
  // what makes the orders loadable again.
  up->paramByName(QStringLiteral("sequencial_romaneio")).setDataType(zorda::data::FieldType::Float);
  up->paramByName(QStringLiteral("sequencial_romaneio")).clear();
  up->execSql();
}

// Checks again in the statement itself that the load has no orders, and matches only loads of the
// current user, so a load under another name stays even when empty.
QString TF_AdicionaPedidoRomaneio::apagaRomaneioVazio() const {
  return QStringLiteral("delete /*PRG# 0231*/ from zorda_ven.romaneio r where not exists (select 1 from zorda_ven.pedido"
                        " where sequencial_romaneio = r.sequencial_romaneio) and usuario_visto = user"
                        " and r.sequencial_romaneio = :sequencial_romaneio");
}

// This class adds no marchant rule of its own beyond those in adiciona, whatever the counts.
bool TF_AdicionaPedidoRomaneio::regraZudozira(size_t, size_t, bool, bool) { return true; }

// Puts the form back to having no load on screen. It writes nothing to the database, so the load
// and its orders stay as they are there.
void TF_AdicionaPedidoRomaneio::semRomaneio() {
  Q_Pedido_Romaneio.close();
  sequencial_romaneio.clear();
  lbQuantidade->setText(QStringLiteral("0"));
  lbPeso->setText(QStringLiteral("0.000"));
  gbRomaneio->setTitle(QStringLiteral("Romaneio"));
  B_Sair->setEnabled(true);
  b_enviar->setEnabled(false);
  b_Romaneio->setEnabled(false);
  b_Romaneio->setVisible(false);
  b_Remove->setEnabled(false);
  b_Remove_Todos->setEnabled(false);
}

void TF_AdicionaPedidoRomaneio::b_RemoveClick(TComponent*) {
  if (!Q_Pedido_Romaneio.isActive() || DBGrid2->SelectedRowCount() == 0) {
    MessageDlg(texto(kSelecione), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  std::vector<double> pedidos;
  QString faturado;
  DBGrid2->forEachSelected([&] {
    // The walk over the selection cannot be broken off, so after the first invoiced order the
    // remaining rows are passed over. One such order refuses the whole removal, including the
    // orders collected before it.
    if (!faturado.isEmpty())
      return;
    if (Q_Pedido_Romaneio.fieldByName(QStringLiteral("SITUACAO")).asString() == QStringLiteral("F"))
      faturado = QString::number(Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat(), 'f', 0);
    pedidos.push_back(Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
  });
  if (!faturado.isEmpty()) {
    // b_RemoveClick returns nothing, so the flag is how b_Remove_TodosClick learns of the refusal.
    recusou_ = true;
    MessageDlg(texto("Operação não Permitida! O Pedido (") + faturado + texto("), está Faturado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  remove(pedidos);
}

void TF_AdicionaPedidoRomaneio::b_Remove_TodosClick(TComponent* Sender) {
  if (!Q_Pedido_Romaneio.isActive() || Q_Pedido_Romaneio.isEmpty()) {
    semRomaneio();
    return;
  }
  DBGrid2->ClearSelection();
  for (int r = 0; r < DBGrid2->rowCount(); ++r) {
    // The query must stand on the row before removivel() is asked about it.
    Q_Pedido_Romaneio.setRecNo(DBGrid2->recNoOfRow(r));
    if (removivel())
      DBGrid2->selectRow(r);
  }
  if (DBGrid2->SelectedRowCount() > 0) {
    // Cleared first, so that a refusal from an earlier click is not taken for one now. After a new
    // refusal the load stays on screen.
    recusou_ = false;
    b_RemoveClick(Sender);
    if (recusou_)
      return;
  }
  // The form lets go of the load even when rows that were not selectable remain in it; those
  // orders keep their load in the database.
  semRomaneio();
}

// Moves the current order one step through a package procedure. The procedure's name is put into
// the text and not bound, so it must be a fixed name like the two passed below. The block commits
// by itself, which would also end any transaction already open on the session.
void TF_AdicionaPedidoRomaneio::moveOrdem(const char* procedimento) {
  if (Q_Pedido_Romaneio.isEmpty())
    return;
  // Copied before the grid is reopened, so the cursor can return to the moved order and the user
  // can go on clicking.
  const QVariant pedido = Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  auto q = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_PEDIDO.%1(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO); COMMIT; END;")
                         .arg(QLatin1String(procedimento)));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(Q_Pedido_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value());
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  q->execSql();
  abreRomaneio();
  Q_Pedido_Romaneio.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

void TF_AdicionaPedidoRomaneio::b_SobeClick(TComponent*) { moveOrdem("ADIANTA_ORDEM_CARREGAMENTO"); }
void TF_AdicionaPedidoRomaneio::b_DesceClick(TComponent*) { moveOrdem("RETARDA_ORDEM_CARREGAMENTO"); }

// Sends the load in a fixed sequence: freight types, then the clients' standing at Sefaz, then the
// update. A refusal at any step leaves the load on screen and unsent.
void TF_AdicionaPedidoRomaneio::b_EnviarClick(TComponent*) {
  if (!comRomaneio())
    return;
  const double romaneio = sequencial_romaneio.toDouble();
  TF_DigitacaoPedido& l = lista();
  if (!l.ValidaTipoFretePedidoRomaneio(romaneio))
    return;
  {
    auto* consulta = zorda::ui::create<zorda::framework::services::TF_ExpedicaoNovoConsultaClienteSefaz>(this);
    struct Libera {
      TForm* f;
      // The block around the consultation frees its form before the transaction starts.
      ~Libera() { f->Free(); }
    } libera{consulta};
    consulta->gerenciaConsultaClienteSefaz(romaneio);
    if (consulta->bloqueado) {
      MessageDlg(texto("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + sequencial_romaneio + texto(") possui Cliente(s) Bloqueado(s). ") +
                     QLatin1Char('\n') + consulta->sMsg,
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return;
    }
    // Orders that could not be consulted need both the user's consent and a positive
    // validarPedidosSemConsulta().
    if (consulta->qtdeNaoConsultado > 0) {
      if (MessageDlg(texto("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Expedição?"),
                     TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return;
      if (!consulta->validarPedidosSemConsulta())
        return;
    }
  }
  zorda::data::Connection& db = DataModule_Library->Database1;
  const bool propria = !db.inTransaction();
  if (propria)
    db.startTransaction();
  try {
    auto par = novaQuery(QStringLiteral(" select /*PRG# 0231*/ utiliza_ordem_entrega    from zorda_ven.parametros    where codigo_empresa = :codigo_empresa "));
    par->paramByName(QStringLiteral("codigo_empresa")).setValue(l.empresaSelecionada());
    // The parameter row is read only when this form reverses the sequence; the later tests ask
    // inverteNoEnvio() first and so never touch a query that was not opened.
    if (inverteNoEnvio())
      par->open();
    if (inverteNoEnvio() && par->isEmpty()) {
      // Rolled back before the message, so no transaction stays open while the dialog waits for
      // the user.
      if (propria)
        db.rollback();
      MessageDlg(texto("É necessário configurar o tipo da ordem do romaneio ") + QLatin1Char('\n') + texto("no programa de parâmetros de vendas. "),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
    // Orders A, B, C at 1, 2, 3 become C, B, A: what is delivered last is loaded first. It shares
    // the transaction with the send mark, because a failure between the two would leave the
    // sequence reversed and a second attempt would turn it back.
    if (inverteNoEnvio() && par->field(0).asInteger() == 1) {
      // The loading sequence becomes the reverse of the delivery sequence.
      auto inv = novaQuery(QStringLiteral(
          "BEGIN /*PRG# 0231*/ DECLARE V NUMBER := 0; BEGIN FOR C IN (SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO"
          " WHERE SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio ORDER BY ORDEM_CARREGAMENTO DESC) LOOP V := V + 1;"
          " UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = V WHERE SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO; END LOOP; END; END;"));
      inv->paramByName(QStringLiteral("p_sequencial_romaneio")).setValue(romaneio);
      inv->execSql();
    }
    // expedido = 1 takes the load out of the user's open loads, so the button and the search no
    // longer offer it.
    auto up = novaQuery(QStringLiteral(" update /*PRG# 0231*/ zorda_ven.romaneio set expedido = 1,    observacoes = :observacoes  where sequencial_romaneio = :romaneio"));
    up->paramByName(QStringLiteral("observacoes")).setValue(Edit1->text());
    up->paramByName(QStringLiteral("romaneio")).setValue(romaneio);
    up->execSql();
    if (propria)
      db.commit();
  } catch (...) {
    if (propria && db.inTransaction())
      db.rollback();
    throw;
  }
  gbRomaneio->setTitle(QStringLiteral("Romaneio"));
  B_Sair->setEnabled(true);
  b_enviar->setEnabled(false);
  // Asked after the commit, so the load just sent no longer counts as open.
  HabilitaBotaoRomaneio();
  Q_Pedido_Romaneio.close();
  sequencial_romaneio.clear();
  Edit1->setText(QString());
  enviado_ = true;
}

// A load on screen has to be settled before the form closes: yes sends it, no takes its orders
// out. With no load, or an empty one, the form closes without a question.
void TF_AdicionaPedidoRomaneio::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_Single_Form5::FormClose(Sender, Action);
  if (!Q_Pedido_Romaneio.isActive() || Q_Pedido_Romaneio.isEmpty())
    return;
  try {
    if (MessageDlg(QStringLiteral("Deseja enviar o romaneio gerado para expedição ?"), TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes)
      b_EnviarClick(this);
    else
      b_Remove_TodosClick(this);
  } catch (...) {
    // After an error the form stays open with the load still on it, and the error goes on to be
    // shown.
    Action = TCloseAction::caNone;
    throw;
  }
  // Sending and removing can both be refused without an exception. If the load is still there
  // afterwards, the close is cancelled.
  if (comRomaneio())
    Action = TCloseAction::caNone;
}

}  // namespace zorda::sales::orders
