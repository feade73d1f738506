// The re-billing order editor's header: the lookups of its code edits (button or F3), what leaving
// each edit checks and fills, the keys of the header and of the items grid, the customer situation
// panel and "Data Entrega".
#include "sales/returns/U_DevolucaoDigitacaoPedido.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/data/dataerror.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QItemSelectionModel>
#include <cmath>

namespace zorda::sales::returns {

using namespace zorda::framework;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// x × 100 rounded to the nearest integer, ties to even, divided by 100: on the decimal.
zorda::data::Currency round2(const ora::Exact& x) {
  // Two decimals, with the tie going to the even cent: 2.345 becomes 2.34 and 2.355 becomes 2.36.
  // Taking an Exact instead of a double lets the tie be seen as a tie, since a binary double
  // cannot hold 2.345 exactly.
  return zorda::data::Currency::fromExact(x, zorda::data::Currency::Rounding::HalfEven, 2);
}

// Null, blank text and zero all count as "nothing typed", so a code of 0 is treated like an empty
// edit. The exits that call this skip their check or clear the name in that case instead of
// reporting an unknown code.
bool nuloOuZero(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty() || f.asFloat() == 0; }

// Runs the query and hands back the first column of the first row. With no row it returns an
// invalid QVariant, which the callers either write to a name field to blank it or test with
// isNull() to reject the code. Names in valores are given without the colon, and each bind in the
// SQL needs its entry.
QVariant primeiroValor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  auto q = novaQuery(sql);
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  q->open();
  return q->isEmpty() ? QVariant() : q->field(0).value();
}

// The categories a lookup offers: of the company (PERMISSAO_EMPRESA 0, or 1 with the company's row).
constexpr const char* kCategoriaEmpresa =
    " (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_EMPRESA CE"
    " WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :EMPRESA)))";

}  // namespace

// Ties each header edit to its button and its exit, and sets up the credit query and the items
// grid. The edits, buttons, check box and grid must already exist: the table below copies their
// pointers and they are dereferenced at once.
void TF_DevolucaoDigitacaoPedido::criaCabecalho() {
  struct Ligacao {
    TDBEdit* edit;
    TButton* botao;
    void (TF_DevolucaoDigitacaoPedido::*saida)(TComponent*);
    bool soComBotao;  // F3 only while the lookup button is enabled
  };
  // One row per header edit. With the last value true, F3 follows the button and does nothing
  // while it is disabled; with false, F3 opens the lookup whatever the state of the button. A new
  // header edit needs a row here and a branch in pesquisa(), which returns false for an edit it
  // doesn't know.
  const Ligacao ligacoes[] = {
      {DBEdit2, b_Empresa, &TF_DevolucaoDigitacaoPedido::DBEdit2Exit, true},
      {DBEdit7, b_Regiao, &TF_DevolucaoDigitacaoPedido::DBEdit7Exit, true},
      {dbEquipeVenda, b_Equipe, &TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit, true},
      {DBEdit1, b_Agente, &TF_DevolucaoDigitacaoPedido::DBEdit1Exit, false},
      {DBEdit4, b_Cliente, &TF_DevolucaoDigitacaoPedido::DBEdit4Exit, false},
      {DBEdit9, b_Secao, &TF_DevolucaoDigitacaoPedido::DBEdit9Exit, true},
      {DBEdit3, b_Categoria, &TF_DevolucaoDigitacaoPedido::DBEdit3Exit, false},
      {DBEdit5, B_TabelaPreco, &TF_DevolucaoDigitacaoPedido::DBEdit5Exit, false},
      {DBEdit6, b_Condicao, &TF_DevolucaoDigitacaoPedido::DBEdit6Exit, false},
      {DBEdit11, b_Especie, &TF_DevolucaoDigitacaoPedido::DBEdit11Exit, false},
  };
  for (const Ligacao& l : ligacoes) {
    // The members of the row are copied to locals so the handlers can capture them by value. The
    // table lives on the stack and is gone when this method returns, so a handler holding a
    // reference to l would read dead memory on the first key or click.
    TDBEdit* e = l.edit;
    auto saida = l.saida;
    e->OnExit = [this, saida](TComponent* s) { (this->*saida)(s); };
    TButton* b = l.botao;
    b->OnClick = [this, e](TComponent*) { pesquisa(e); };
    const bool soComBotao = l.soComBotao;
    e->OnKeyDown = [this, e, b, soComBotao](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3) {
        if (!soComBotao || b->isEnabled())
          pesquisa(e);
        // The key is consumed even when the disabled button kept the lookup closed, so F3 has no
        // other effect in these edits.
        key = 0;
      } else if (key == VK_ESCAPE && e == DBEdit4) {
        // Escape in the customer edit steps back to the agent edit. Zeroing the key first keeps it
        // from being handled further as an ordinary Escape.
        key = 0;
        if (DBEdit1->isVisible())
          DBEdit1->setFocus();
      } else if (key == VK_RETURN && e == DBEdit11) {
        // Enter in the collection species edit goes straight on to adding an item, by the same
        // path as a click on b_adiciona.
        key = 0;
        b_adiciona->Click();
      }
    };
  }
  CheckBox1->OnClick = [this](TComponent* s) { CheckBox1Click(s); };
  Q_Credito_Cliente.setConnection(&DataModule_Library->Database1);
  // LIMITE_DEBITO is the customer's open titles plus open cheques. SALDO is the credit limit less
  // those two and less the pending orders: a limit of 1000 with 300 in titles, 100 in cheques and
  // 200 in orders leaves 400. The NVLs keep one missing amount from turning the whole sum null,
  // and the LEFT JOIN keeps a customer without a situation in the result. The three binds are
  // filled by reabreCredito().
  Q_Credito_Cliente.sql().setText(QStringLiteral(
      "SELECT NVL(C.LIMITE_CREDITO, 0) LIMITE_CREDITO,\n"
      "       NVL((SELECT SUM(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)) FROM ZORDA_FIN.TITULO_RECEBER T\n"
      "             WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND T.DATA_BAIXA IS NULL), 0)\n"
      "         + NVL(ZORDA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(C.CODIGO_CLIENTE, TRUNC(SYSDATE)), 0) LIMITE_DEBITO,\n"
      "       C.LIMITE_PEDIDO, S.DESCRICAO,\n"
      "       NVL(C.LIMITE_CREDITO, 0)\n"
      "         - NVL((SELECT SUM(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)) FROM ZORDA_FIN.TITULO_RECEBER T\n"
      "                WHERE T.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND T.DATA_BAIXA IS NULL), 0)\n"
      "         - NVL(ZORDA_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(C.CODIGO_CLIENTE, TRUNC(SYSDATE)), 0)\n"
      "         - NVL(zorda_fin.pkg_cliente.pedidos_pendentes(C.CODIGO_CLIENTE, :CODIGO_EMPRESA, :SEQUENCIAL_PEDIDO), 0) SALDO\n"
      "  FROM ZORDA_FIN.CLIENTE C LEFT JOIN ZORDA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
      " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"));
  DBGrid1->OnCellKeyDown = [this](TComponent*, int coluna, int& key) { DBGrid1CellKeyDown(coluna, key); };
  DBGrid1->OnTitleClick = [this](TComponent*, int coluna) { OrdenaGridPorColuna(DBGrid1, coluna); };
  // Entering a cell puts its row into edit.
  DBGrid1->OnCellClick = [this](TComponent*) {
    // Edit is entered from Browse alone, so a click inside a row already being edited or inserted
    // doesn't disturb it. DBGrid1CellKeyDown depends on this, as it ignores keys unless the
    // dataset is in Edit. The view of an existing order and a read-only grid stay in Browse.
    if (!somente_leitura && !DBGrid1->ReadOnly && Q_Item_Pedido.isActive() && !Q_Item_Pedido.isEmpty() &&
        Q_Item_Pedido.state() == DataSetState::Browse)
      Q_Item_Pedido.edit();
  };
  // Leaving a cell: the column the cursor was on before.
  auto liga = [this] {
    // The handler is attached to the selection model the grid has at this moment. In Qt a view
    // given another model also gets another selection model, so such a change would need this
    // connection made again.
    if (QItemSelectionModel* sel = DBGrid1->selectionModel())
      QObject::connect(sel, &QItemSelectionModel::currentChanged, DBGrid1, [this](const QModelIndex& atual, const QModelIndex& anterior) {
        // There is no previous cell on the first entry, so its index is invalid. Going from
        // Quantidade to another column recomputes the total, while moving to another row in the
        // same column does not.
        if (anterior.isValid() && anterior.column() != atual.column())
          DBGrid1ColExit(anterior.column());
      });
  };
  liga();
}

// Locks or frees the price table edit and its lookup button together, so the two don't disagree
// about whether the table can be changed.
void TF_DevolucaoDigitacaoPedido::precoTabelaEditavel(bool sim) {
  AjustaCampoEdicao(DBEdit5, sim ? 1 : 0);
  B_TabelaPreco->setEnabled(sim);
}

// Picks the SQL and binds for the edit, shows the search window and writes the chosen code into
// the order field the edit is bound to. It then runs the edit's own exit, so a code picked from
// the list passes the same checks and fills the same names as a typed one. If that exit aborts,
// true is not returned.
bool TF_DevolucaoDigitacaoPedido::pesquisa(TDBEdit* edit) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  auto cab = [&p](const char* c) { return p.fieldByName(QLatin1String(c)).value(); };
  QString sql;
  ValoresPesquisa valores;
  // resultado is the column whose value is returned and padrao the descriptive one beside it. They
  // are 1 and 2 for queries that select the code first; the branches whose SQL puts the
  // description first swap them. Changing the column order of a query without these would store a
  // description in a code field.
  int resultado = 1, padrao = 2;
  if (edit == DBEdit2) {
    sql = QStringLiteral("SELECT E.CODIGO_EMPRESA \"Código Empresa\", '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM00') || ') ' || E.RAZAO_SOCIAL \"Razão Social\""
                         " FROM ZORDA_FIS.EMPRESA E WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1");
  } else if (edit == DBEdit7) {
    // A non-zero visualizar_pedidos offers all regions, and zero just those linked to the database
    // user. DBEdit7Exit follows the same switch, so the two must be changed together.
    sql = visualizar_pedidos != 0 ? QStringLiteral("SELECT R.SEQUENCIAL_REGIAO_VENDA \"Código\", R.NOME \"Nome\" FROM ZORDA_FIN.REGIAO_VENDA R")
                                  : QStringLiteral("SELECT R.SEQUENCIAL_REGIAO_VENDA \"Código\", R.NOME \"Nome\" FROM ZORDA_FIN.REGIAO_VENDA R"
                                                   " JOIN ZORDA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
                                                   " WHERE RU.USUARIO = USER");
  } else if (edit == dbEquipeVenda) {
    sql = QStringLiteral("SELECT E.CODIGO_EQUIPE_VENDA \"Código\", E.DESCRICAO \"Descrição\" FROM ZORDA_VEN.EQUIPE_VENDA E"
                         " JOIN ZORDA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA WHERE U.USERNAME = USER ORDER BY E.DESCRICAO");
  } else if (edit == DBEdit1) {
    // In mode "R" agents are found through the order's region, and in the other modes through the
    // sales teams of the user. The DISTINCT matters because an agent in two of those teams would
    // otherwise be listed twice.
    if (vFiltro_digitacao_pedido != u"R") {
      const QString equipe = p.fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).asString().trimmed();
      // An empty team or "0" means no team was chosen. The filter is then left out and the agents
      // of all the user's teams are offered, and EQUIPE is bound just when the SQL contains it.
      const bool porEquipe = !equipe.isEmpty() && equipe != u"0";
      sql = QStringLiteral("SELECT DISTINCT EN.CODIGO_ENTIDADE \"Código\", EN.FANTASIA \"Nome Fantasia\" FROM ZORDA_FIN.REPRESENTANTE R"
                           " JOIN ZORDA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = R.ID_ENTIDADE"
                           " JOIN ZORDA_VEN.EQUIPE_VENDA_MEMBRO M ON M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                           " JOIN ZORDA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA"
                           " JOIN ZORDA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA WHERE U.USERNAME = USER") +
            (porEquipe ? QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE") : QString());
      if (porEquipe)
        valores.emplace_back(QStringLiteral("EQUIPE"), equipe);
    } else {
      // The EXISTS is left open at the end of this text, and the tail appended below closes it.
      // With visualizar_pedidos at 0 the region must belong to the current user; otherwise it is
      // enough that the region is linked to some user.
      sql = QStringLiteral("SELECT DISTINCT EN.CODIGO_ENTIDADE \"Código\", EN.FANTASIA \"Nome Fantasia\" FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR"
                           " JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE"
                           " JOIN ZORDA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = R.ID_ENTIDADE"
                           " WHERE RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO AND EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_USUARIO RU"
                           " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA") +
            (visualizar_pedidos == 0 ? QStringLiteral(" AND RU.USUARIO = USER)") : QStringLiteral(")"));
      valores.emplace_back(QStringLiteral("REGIAO"), cab("SEQUENCIAL_REGIAO_VENDA"));
    }
  } else if (edit == DBEdit4) {
    // In mode "R" the agent filter is always added, so without an agent its bind is null and the
    // list comes out empty. In the other modes a missing agent drops the filter and customers of
    // all agents are shown.
    const bool porAgente = vFiltro_digitacao_pedido == u"R" || !p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).isNull();
    // WHERE 1 = 1 lets each optional filter be appended with its own AND, in whatever combination
    // applies. DISTINCT folds the rows of a customer served by several agents, and ORDER BY 2
    // sorts by Fantasia.
    sql = QStringLiteral("SELECT DISTINCT EN.CODIGO_ENTIDADE \"Código\", EN.FANTASIA \"Fantasia\", EN.NOME \"Razão Social\", C.CGC \"CNPJ\""
                         " FROM ZORDA_FIN.CLIENTE C JOIN ZORDA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"
                         " JOIN ZORDA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE WHERE 1 = 1") +
          (porAgente ? QStringLiteral(" AND CR.CODIGO_REPRESENTANTE = :REP") : QString()) +
          (vFiltro_digitacao_pedido == u"R" ? QStringLiteral(" AND C.SEQUENCIAL_REGIAO_VENDA = :REGIAO") : QString()) +
          QStringLiteral(" ORDER BY 2");
    if (porAgente)
      valores.emplace_back(QStringLiteral("REP"), cab("CODIGO_REPRESENTANTE"));
    if (vFiltro_digitacao_pedido == u"R")
      valores.emplace_back(QStringLiteral("REGIAO"), cab("SEQUENCIAL_REGIAO_VENDA"));
  } else if (edit == DBEdit9) {
    sql = QStringLiteral("SELECT S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\" FROM ZORDA_VEN.SECAO_COMERCIAL S"
                         " JOIN ZORDA_VEN.SECAO_COMERCIAL_CLIENTE SC ON SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL WHERE SC.CODIGO_CLIENTE = :CLIENTE");
    valores.emplace_back(QStringLiteral("CLIENTE"), cab("CODIGO_CLIENTE"));
    resultado = 2;
    padrao = 1;
  } else if (edit == DBEdit3) {
    // %1 takes either nothing or an extra "Tipo" column, so one text serves both the plain list
    // and the combined one. It ends in AND because the company condition is appended right after
    // it; used alone it is not valid SQL.
    const QString agente = QStringLiteral(
        "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", C.CATEGORIA_DEFAULT \"Default\"%1"
        " FROM ZORDA_VEN.CATEGORIA_PEDIDO C JOIN ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR"
        " ON CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE CR.CODIGO_REPRESENTANTE = :REP AND");
    const QString cliente = QStringLiteral(
        "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\", C.CATEGORIA_DEFAULT \"Default\"%1"
        " FROM ZORDA_VEN.CATEGORIA_PEDIDO C JOIN ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE CC"
        " ON CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO WHERE CC.CODIGO_CLIENTE = :CLIENTE AND");
    const QString empresa = QLatin1String(kCategoriaEmpresa);
    switch (vFiltroCategoriaVenda) {
      case 1:
        sql = cliente.arg(QString()) + empresa + QStringLiteral(" ORDER BY C.CATEGORIA_DEFAULT DESC");
        valores = {{QStringLiteral("CLIENTE"), cab("CODIGO_CLIENTE")}};
        break;
      // A category linked to both the agent and the customer appears twice in this list. Its two
      // rows differ in "Tipo", so neither UNION nor DISTINCT merges them.
      case 2:
      case 3:
        // Tagged "R" (the agent's) and "C" (the customer's); mode 2 puts the agent's first, mode 3 the customer's.
        sql = QStringLiteral("SELECT DISTINCT * FROM (") + agente.arg(QStringLiteral(", 'R' \"Tipo\"")) + empresa + QStringLiteral(" UNION ") +
              cliente.arg(QStringLiteral(", 'C' \"Tipo\"")) + empresa + QStringLiteral(")") +
              (vFiltroCategoriaVenda == 2 ? QStringLiteral(" ORDER BY \"Tipo\" DESC, \"Default\" DESC, \"Código\" DESC")
                                          : QStringLiteral(" ORDER BY \"Tipo\" ASC, \"Default\" ASC, \"Código\" DESC"));
        valores = {{QStringLiteral("REP"), cab("CODIGO_REPRESENTANTE")}, {QStringLiteral("CLIENTE"), cab("CODIGO_CLIENTE")}};
        break;
      default:
        sql = agente.arg(QString()) + empresa + QStringLiteral(" ORDER BY C.CATEGORIA_DEFAULT DESC");
        valores = {{QStringLiteral("REP"), cab("CODIGO_REPRESENTANTE")}};
        break;
    }
    // Added after the switch because the cases assign the whole list and would discard an earlier
    // entry. The company condition appears twice in the combined SQL, but under the same bind
    // name, so a single value is given.
    valores.emplace_back(QStringLiteral("EMPRESA"), cab("CODIGO_EMPRESA"));
  } else if (edit == DBEdit5) {
    // Offers the tables linked to the order's agent that aren't cancelled. With
    // tabela_preco_descentralizada at 1 they must also belong to the order's company, which is the
    // same condition DBEdit5Exit checks when the edit is left.
    sql = QStringLiteral("SELECT T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\" FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE TR"
                         " JOIN ZORDA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
                         " WHERE TR.CODIGO_REPRESENTANTE = :REP AND NVL(T.CANCELADO, 0) <> 1") +
          (tabela_preco_descentralizada == 1 ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString());
    valores.emplace_back(QStringLiteral("REP"), cab("CODIGO_REPRESENTANTE"));
    if (tabela_preco_descentralizada == 1)
      valores.emplace_back(QStringLiteral("EMPRESA"), cab("CODIGO_EMPRESA"));
    resultado = 2;
    padrao = 1;
  } else if (edit == DBEdit6) {
    sql = QStringLiteral("SELECT CP.DESCRICAO \"Descrição\", CP.CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM ZORDA_FIN.CONDICAO_SITUACAO CS"
                         " JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO"
                         " JOIN ZORDA_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE WHERE C.CODIGO_CLIENTE = :CLIENTE");
    valores.emplace_back(QStringLiteral("CLIENTE"), cab("CODIGO_CLIENTE"));
    resultado = 2;
    padrao = 1;
  } else if (edit == DBEdit11) {
    const QString colunas = QStringLiteral(
        "SELECT E.DESCRICAO \"Descrição\", E.ID_ESPECIE_COBRANCA \"Código\", DECODE(E.TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré',"
        " 'AV', 'À Vista', E.TIPO) \"Tipo\" FROM ZORDA_FIN.ESPECIE_COBRANCA E");
    // The species belong either to the customer or to the agent, as especie_pagamento_cliente
    // says. Both queries call their owner :DONO, and the value bound must match the table joined.
    // DBEdit11Exit makes the same choice.
    if (especie_pagamento_cliente == 1) {
      sql = colunas + QStringLiteral(" JOIN ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE EC ON EC.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"
                                     " WHERE EC.CODIGO_CLIENTE = :DONO");
      valores.emplace_back(QStringLiteral("DONO"), cab("CODIGO_CLIENTE"));
    } else {
      sql = colunas + QStringLiteral(" JOIN ZORDA_FIN.ESPECIE_COBRANCA_REPRES ER ON ER.ID_ESPECIE_COBRANCA = E.ID_ESPECIE_COBRANCA"
                                     " WHERE ER.CODIGO_REPRESENTANTE = :DONO");
      valores.emplace_back(QStringLiteral("DONO"), cab("CODIGO_REPRESENTANTE"));
    }
    resultado = 2;
    padrao = 1;
  } else {
    return false;
  }
  if (!F_PesquisaGlobal2)
    return false;
  const QVariant r = F_PesquisaGlobal2->Open(sql, valores, resultado, padrao, 1, pgWordSearch);
  // Nothing was chosen: the order is left as it was, not even put into edit, and the exit isn't
  // run.
  if (r.isNull() || !r.isValid())
    return false;
  // The order has to be in edit before the value is set. Several of the exits also return at once
  // when it is in neither Edit nor Insert, so without this the name beside the code would stay
  // stale.
  if (p.state() != DataSetState::Edit && p.state() != DataSetState::Insert)
    p.edit();
  p.fieldByName(edit->DataField()).setValue(r);
  // Runs after the field is set, because the exits read the code from the order record and not
  // from the edit's text.
  if (edit->OnExit)
    edit->OnExit(edit);
  return true;
}

// Refreshes the company name beside its code. Outside Edit and Insert nothing is written, so
// merely tabbing through the edit of a browsed order doesn't touch the record. An unknown code
// leaves the name null.
void TF_DevolucaoDigitacaoPedido::DBEdit2Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  if (p.state() != DataSetState::Edit && p.state() != DataSetState::Insert)
    return;
  p.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
      .setValue(primeiroValor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"),
                              {{"E", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}));
}

void TF_DevolucaoDigitacaoPedido::DBEdit7Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  if (p.state() != DataSetState::Edit && p.state() != DataSetState::Insert)
    return;
  zorda::data::Field& codigo = p.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
  zorda::data::Field& nome = p.fieldByName(QStringLiteral("REGIAO_VENDA"));
  // With a non-zero visualizar_pedidos the region isn't checked against the user. An unknown code
  // just blanks the name and the focus moves on.
  if (visualizar_pedidos != 0) {
    nome.setValue(primeiroValor(QStringLiteral("SELECT NOME FROM ZORDA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :R"), {{"R", codigo.value()}}));
    return;
  }
  if (nuloOuZero(codigo)) {
    nome.setValue(QVariant());
    return;
  }
  // The join to REGIAO_USUARIO makes the name lookup serve as the permission check too: a region
  // that exists but isn't linked to the user returns no row, just like one that doesn't exist.
  const QVariant doUsuario = primeiroValor(QStringLiteral("SELECT R.NOME FROM ZORDA_FIN.REGIAO_VENDA R JOIN ZORDA_FIN.REGIAO_USUARIO RU"
                                                          " ON RU.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
                                                          " WHERE R.SEQUENCIAL_REGIAO_VENDA = :R AND RU.USUARIO = USER"),
                                           {{"R", codigo.value()}});
  if (doUsuario.isNull()) {
    // Not one of the user's regions: back to the edit, without a word.
    nome.setValue(QVariant());
    if (DBEdit7->isVisible())
      DBEdit7->setFocus();
    return;
  }
  nome.setValue(doUsuario);
}

// Leaves at once for a null code or when RegistroAlterado reports no change. Otherwise it fills
// the team's description and also ID_EQUIPE_VENDA, the key behind the typed code.
void TF_DevolucaoDigitacaoPedido::dbEquipeVendaExit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& codigo = p.fieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA"));
  if (codigo.isNull() || !RegistroAlterado(&p))
    return;
  auto q = novaQuery(QStringLiteral("SELECT E.DESCRICAO, E.ID_EQUIPE_VENDA FROM ZORDA_VEN.EQUIPE_VENDA E"
                                    " JOIN ZORDA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                                    " WHERE U.USERNAME = USER AND E.CODIGO_EQUIPE_VENDA = :C"));
  q->paramByName(QStringLiteral("C")).setValue(codigo.value());
  q->open();
  // A code that isn't one of the user's teams clears both the description and the id, so the order
  // doesn't keep the id of the team chosen before. No message is shown.
  p.fieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  p.fieldByName(QStringLiteral("ID_EQUIPE_VENDA")).setValue(q->isEmpty() ? QVariant() : q->field(1).value());
}

// Choosing a section also chooses the price table, since each customer's link to a section can
// carry its own. The code and description of that table overwrite those on the order.
void TF_DevolucaoDigitacaoPedido::DBEdit9Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& secao = p.fieldByName(QStringLiteral("ID_SECAO_COMERCIAL"));
  if (secao.isNull() || !RegistroAlterado(&p))
    return;
  // The LEFT JOIN still returns a section whose link has no price table. The table number and
  // description then come back null and clear the ones on the order.
  auto q = novaQuery(QStringLiteral("SELECT S.DESCRICAO, T.NUMERO_TABELA, T.DESCRICAO FROM ZORDA_VEN.SECAO_COMERCIAL S"
                                    " JOIN ZORDA_VEN.SECAO_COMERCIAL_CLIENTE SC ON SC.ID_SECAO_COMERCIAL = S.ID_SECAO_COMERCIAL"
                                    " LEFT JOIN ZORDA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO"
                                    " WHERE S.ID_SECAO_COMERCIAL = :S AND SC.CODIGO_CLIENTE = :C"));
  q->paramByName(QStringLiteral("S")).setValue(secao.value());
  q->paramByName(QStringLiteral("C")).setValue(p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  q->open();
  // A section not linked to this customer changes nothing, so the earlier description and price
  // table remain.
  if (q->isEmpty())
    return;
  p.fieldByName(QStringLiteral("DESCRICAO_SECAO_COMERCIAL")).setValue(q->field(0).value());
  p.fieldByName(QStringLiteral("NUMERO_TABELA")).setValue(q->field(1).value());
  p.fieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).setValue(q->field(2).value());
}

void TF_DevolucaoDigitacaoPedido::DBEdit3Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& categoria = p.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
  if (nuloOuZero(categoria) || !RegistroAlterado(&p))
    return;
  const QString agente = QStringLiteral("EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR"
                                        " WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CR.CODIGO_REPRESENTANTE = :REP)");
  const QString cliente = QStringLiteral("EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE CC"
                                         " WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CC.CODIGO_CLIENTE = :CLIENTE)");
  // Mode 0 asks for a link to the agent, mode 1 to the customer, and modes 2 and 3 accept either,
  // matching the lists pesquisa() offers. The parentheses are required: the text follows an AND,
  // and a bare OR would let in categories other than the typed one.
  const QString vinculo = vFiltroCategoriaVenda == 0   ? agente
                          : vFiltroCategoriaVenda == 1 ? cliente
                                                       : QStringLiteral("(") + agente + QStringLiteral(" OR ") + cliente + QStringLiteral(")");
  auto q = novaQuery(QStringLiteral("SELECT C.DESCRICAO FROM ZORDA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT AND ") + vinculo);
  q->paramByName(QStringLiteral("CAT")).setValue(categoria.value());
  // Binds just the parameters the chosen condition contains: mode 0 has :REP, mode 1 has :CLIENTE,
  // and modes 2 and 3 have both.
  if (vinculo.contains(QStringLiteral(":REP")))
    q->paramByName(QStringLiteral("REP")).setValue(p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  if (vinculo.contains(QStringLiteral(":CLIENTE")))
    q->paramByName(QStringLiteral("CLIENTE")).setValue(p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  q->open();
  if (q->isEmpty()) {
    MessageDlg(texto("Essa Categoria não pertence a este Cliente ou Representante!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // The focus is moved before the abort because nothing after abortSilently() is meant to run.
    // The line that fills the description counts on that, as there is no row to read here.
    if (DBEdit3->isVisible())
      DBEdit3->setFocus();
    zorda::data::abortSilently();
  }
  p.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA")).setValue(q->field(0).value());
}

// Checks that the typed table is linked to the order's agent, then fills its description. A
// refusal shows the message and aborts, so the old description isn't replaced and pesquisa()
// doesn't report success.
void TF_DevolucaoDigitacaoPedido::DBEdit5Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& numero = p.fieldByName(QStringLiteral("NUMERO_TABELA"));
  if (nuloOuZero(numero) || !RegistroAlterado(&p))
    return;
  const bool descentralizada = tabela_preco_descentralizada == 1;
  auto q = novaQuery(QStringLiteral("SELECT 1 FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE TR JOIN ZORDA_VEN.TABELA_PRECO T"
                                    " ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO WHERE T.NUMERO_TABELA = :N AND TR.CODIGO_REPRESENTANTE = :REP") +
                     (descentralizada ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString()));
  q->paramByName(QStringLiteral("N")).setValue(numero.value());
  q->paramByName(QStringLiteral("REP")).setValue(p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  if (descentralizada)
    q->paramByName(QStringLiteral("EMPRESA")).setValue(p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q->open();
  if (q->isEmpty()) {
    MessageDlg(texto("Essa Tabela de Preço não pertence a este Representante!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  p.fieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO"))
      .setValue(primeiroValor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :N AND CODIGO_EMPRESA = :EMPRESA"),
                              {{"N", numero.value()}, {"EMPRESA", p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}));
}

// A payment condition is authorised through the customer's situation, not for the customer
// directly: the condition must be linked to the situation the customer is in. Until the order has
// a CODIGO_CLIENTE the query matches no row, so any code typed is refused.
void TF_DevolucaoDigitacaoPedido::DBEdit6Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& codigo = p.fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
  if (nuloOuZero(codigo) || (p.state() != DataSetState::Edit && p.state() != DataSetState::Insert))
    return;
  // The customer the typed entity resolved to, as the customer's own checks use.
  const QVariant descricao = primeiroValor(
      QStringLiteral("SELECT CP.DESCRICAO FROM ZORDA_VEN.CONDICAO_PAGAMENTO CP JOIN ZORDA_FIN.CONDICAO_SITUACAO CS"
                     " ON CS.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO JOIN ZORDA_FIN.CLIENTE C"
                     " ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :COD AND C.CODIGO_CLIENTE = :CLIENTE"),
      {{"COD", codigo.value()}, {"CLIENTE", p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()}});
  if (descricao.isNull()) {
    MessageDlg(texto("Esta Condição de Pagamento não é autorizada para este Cliente!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  p.fieldByName(QStringLiteral("DESCRICAO_CONDICAO_PAGAMENTO")).setValue(descricao);
}

void TF_DevolucaoDigitacaoPedido::DBEdit11Exit(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  zorda::data::Field& especie = p.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
  if (nuloOuZero(especie) || !RegistroAlterado(&p))
    return;
  const bool doCliente = especie_pagamento_cliente == 1;
  // Selecting the constant 1 makes a null result mean exactly one thing, that the species isn't
  // linked to this owner. The description is read by a second query once the link is confirmed.
  const QVariant existe =
      doCliente ? primeiroValor(QStringLiteral("SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :E AND CODIGO_CLIENTE = :D"),
                                {{"E", especie.value()}, {"D", p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()}})
                : primeiroValor(QStringLiteral("SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = :E AND CODIGO_REPRESENTANTE = :D"),
                                {{"E", especie.value()}, {"D", p.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value()}});
  if (existe.isNull()) {
    MessageDlg(doCliente ? texto("Essa Espécie de Pagamento não é autorizada para este Cliente!") : texto("Essa Espécie de Pagamento não é desse Representante!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  p.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
      .setValue(primeiroValor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E"), {{"E", especie.value()}}));
}

// Binds the order's current customer, company and number and runs the query again. It takes the
// values from the order record, so call it after those fields are set; the panel doesn't follow
// later changes by itself.
void TF_DevolucaoDigitacaoPedido::reabreCredito() {
  zorda::data::Query& p = assistente_->Q_Pedido;
  Q_Credito_Cliente.close();
  Q_Credito_Cliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(p.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  Q_Credito_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(p.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  Q_Credito_Cliente.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(p.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  Q_Credito_Cliente.open();
  const bool vazio = Q_Credito_Cliente.isEmpty();
  auto valor = [&](const char* c) {
    const zorda::data::Field& f = Q_Credito_Cliente.fieldByName(QLatin1String(c));
    // Without a customer row, or with a null amount, the label is blank instead of showing zero.
    // That can happen to LIMITE_PEDIDO even for a known customer, as it is the one amount the SQL
    // selects without NVL.
    return vazio || f.isNull() ? QString() : zorda::data::formatDecimal(ora::Exact::fromNumber(f.asFloat()), QStringLiteral("#,###,###,##0.00"));
  };
  lblLimiteCredito->setText(valor("LIMITE_CREDITO"));
  lblLimiteDebito->setText(valor("LIMITE_DEBITO"));
  lblLimitePedido->setText(valor("LIMITE_PEDIDO"));
  lblSaldo->setText(valor("SALDO"));
  lblSituacao->setText(vazio ? QString() : Q_Credito_Cliente.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Ticking opens the date edit and moves to it, leaving any date already there. Unticking locks the
// edit and clears DATA_ENTREGA, so an order without the tick doesn't keep a date the user can no
// longer change.
void TF_DevolucaoDigitacaoPedido::CheckBox1Click(TComponent*) {
  zorda::data::Query& p = assistente_->Q_Pedido;
  const bool marcado = CheckBox1->Checked();
  AjustaCampoEdicao(DBDateEntrega, marcado ? 1 : 0);
  DBDateEntrega->setEnabled(marcado);
  if (marcado) {
    if (DBDateEntrega->isVisible())
      DBDateEntrega->setFocus();
    return;
  }
  // Written only while the order is being edited and actually has a date. Setting the box from
  // code on a browsed order therefore doesn't try to change the record.
  if ((p.state() == DataSetState::Edit || p.state() == DataSetState::Insert) && !p.fieldByName(QStringLiteral("DATA_ENTREGA")).isNull())
    p.fieldByName(QStringLiteral("DATA_ENTREGA")).setValue(QVariant());
}

// Recomputes VALOR_TOTAL from the row's quantity and price when one of those two columns is left.
// Other columns, an empty list and the read-only view return before anything is put into edit. The
// row stays unposted here.
void TF_DevolucaoDigitacaoPedido::DBGrid1ColExit(int coluna) {
  zorda::data::Field* f = DBGrid1->columnField(coluna);
  if (!f || (f->fieldName() != u"QUANTIDADE" && f->fieldName() != u"VALOR_UNITARIO") || Q_Item_Pedido.isEmpty() || somente_leitura)
    return;
  if (Q_Item_Pedido.state() == DataSetState::Browse)
    Q_Item_Pedido.edit();
  auto v = [this](const char* c) { return ora::Exact::fromNumber(Q_Item_Pedido.fieldByName(QLatin1String(c)).asFloat()); };
  // A unit item weighs the product's gross weight per unit here; the list, reopened after the post,
  // computes its own total by the net weight and replaces this one. The product of the decimals.
  const bool unidade = Q_Item_Pedido.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == u"UN";
  // For "UN", 10 units of 1.5 gross weight at 2.35 give 35.25; for other measures the weight is
  // left out, and 10 at 2.35 give 23.50. Rounding comes once, after the full product: 0.5 at 2.25
  // is 1.125 and is stored as 1.12.
  const zorda::data::Currency total =
      unidade ? round2(v("QUANTIDADE") * v("PESO_BRUTO") * v("VALOR_UNITARIO")) : round2(v("QUANTIDADE") * v("VALOR_UNITARIO"));
  Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsCurrency(total);
}

// Lets a single letter fill the measure column, in a row already in Edit. The result is always
// "KG" or "UN", the spelling DBGrid1ColExit compares with to decide whether the weight counts.
void TF_DevolucaoDigitacaoPedido::DBGrid1CellKeyDown(int coluna, int& key) {
  zorda::data::Field* f = DBGrid1->columnField(coluna);
  if (!f || f->fieldName() != u"TIPO_UNIDADE_MEDIDA" || Q_Item_Pedido.state() != DataSetState::Edit)
    return;
  // G, K and P give "KG", N and U give "UN". Zeroing the key stops the letter from also being
  // typed into the cell. Other keys are passed on untouched, so arrows, Tab and Enter still work
  // in this column.
  switch (key) {
    case 'G':
    case 'K':
    case 'P':
      f->setValue(QStringLiteral("KG"));
      key = 0;
      break;
    case 'N':
    case 'U':
      f->setValue(QStringLiteral("UN"));
      key = 0;
      break;
    default:
      break;
  }
}

}  // namespace zorda::sales::returns
