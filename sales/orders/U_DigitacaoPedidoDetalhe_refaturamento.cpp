// The order editor's re-invoicing of returned goods: "Inclui Produto do Boletim de Ocorrência" saves
// the order, checks the client's registry situation, puts the order on the report's load and adds one
// item per product of the report that still has goods to re-invoice. The items are written at once,
// each by its own insert, apart from the order's save.
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_itens_sql.h"

#include <QHBoxLayout>
#include <cmath>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

// Field and parameter names go through fromLatin1 because they are plain ASCII. Text with accents
// must pass through here, since its UTF-8 bytes read as Latin-1 would show as two wrong characters
// per accent.
QString u(const char* s) { return QString::fromUtf8(s); }

// The report's items for the order's client (or for no client in particular), grouped by product,
// report price and unit and the values of the item the goods came from.
const char* kItensBoletim =
    "SELECT /*PRG# 8339*/ NVL(IO.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO) SEQUENCIAL_PRODUTO, B.OPERACAO, B.ID_BOLETIM_OCORRENCIA_DEV,"
    " SUM(BI.PESO) PESO_BO, BI.VALOR_UNITARIO VALOR_UNITARIO_BO, SUM(BI.QUANTIDADE) QUANTIDADE_BO, SUM(BI.VALOR_TOTAL) VALOR_TOTAL_BO,"
    " NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO, NVL(IO.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,"
    " IO.QUANTIDADE_EXPEDIDO, IO.UNIDADE_MEDIDA_FATURAMENTO, IO.PERMITE_CARREGAR_PRODUCAO_DIA, IO.QUANTIDADE_FATURAMENTO,"
    " IO.VALOR_UNITARIO, IO.VALOR_UNITARIO_FATURAMENTO, IO.VALOR_UNITARIO_TABELA, IO.SEQUENCIAL_PRODUTO_FATURAMENTO, IO.MODO_EMBARQUE,"
    " PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM, B.TIPO_REFATURAMENTO, PA.RASTREABILIDADE_REFATURAMENTO, BI.CLIENTE_DESTINO_REFATURAMENTO,"
    " ZORDA_VEN.PESO_BRUTO_PRODUTO(NVL(IO.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO), SUM(BI.PESO), 0, SUM(BI.QUANTIDADE)) QUANTIDADE_PESO_BRUTO_BO"
    " FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI"
    " JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = BI.ID_BOLETIM_OCORRENCIA_DEV"
    " LEFT JOIN ZORDA_VEN.ITEM_PEDIDO IO ON IO.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO"
    " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = NVL(IO.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO)"
    " LEFT JOIN ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = BI.CODIGO_MOTIVO"
    " LEFT JOIN ZORDA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = B.CODIGO_EMPRESA"
    " WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"
    " AND NVL(BI.CLIENTE_DESTINO_REFATURAMENTO, :CLIENTE_REFATURAMENTO) = :CLIENTE_REFATURAMENTO"
    " GROUP BY NVL(IO.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO), B.OPERACAO, B.ID_BOLETIM_OCORRENCIA_DEV, BI.VALOR_UNITARIO,"
    " NVL(BI.CODIGO_UNIDADE_MEDIDA, 'KG'), NVL(IO.TIPO_UNIDADE_MEDIDA, 'P'), IO.QUANTIDADE_EXPEDIDO, IO.UNIDADE_MEDIDA_FATURAMENTO,"
    " IO.PERMITE_CARREGAR_PRODUCAO_DIA, IO.QUANTIDADE_FATURAMENTO, IO.VALOR_UNITARIO, IO.VALOR_UNITARIO_FATURAMENTO,"
    " IO.VALOR_UNITARIO_TABELA, IO.SEQUENCIAL_PRODUTO_FATURAMENTO, IO.MODO_EMBARQUE, PR.PESO_BRUTO, PR.QUANTIDADE_EMBALAGEM,"
    " B.TIPO_REFATURAMENTO, PA.RASTREABILIDADE_REFATURAMENTO, BI.CLIENTE_DESTINO_REFATURAMENTO"
    " ORDER BY 1";
// Opened by B_AdicionaItensClick for the current order as the dataset that receives the new rows.
// A column filled there has to appear both in this list and in the insert below, or it has no
// field to hold it or no place to be written.
const char* kItensRefaturamento =
    "SELECT /*PRG# 8339*/ SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
    " MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO,"
    " QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,"
    " QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P_SEQUENCIAL_PEDIDO";
// EXPEDIDO is the constant 1 here and the click never fills that field. QUANTIDADE_EXPEDIDO is
// rounded to a whole number by the database, so 12.4 is stored as 12, while QUANTIDADE_PESO keeps
// its decimals.
const char* kInsereItemRefaturamento =
    "INSERT /*PRG# 8339*/ INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
    " VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, UNIDADE_MEDIDA_FATURAMENTO,"
    " VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO,"
    " QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO) VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO,"
    " :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1,"
    " :UNIDADE_MEDIDA_FATURAMENTO, :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO,"
    " :VALOR_UNITARIO_TABELA, ROUND(:QUANTIDADE_EXPEDIDO), :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO, :TRAVA_QTDE_ITEM_REFATURADO)";

}  // namespace

// The number of places comes first here and second in arredondaPar. Swapped arguments would still
// compile, because int and double convert into each other silently.
double TF_DigitacaoPedidoDetalhe::ArredondaValor(int casas, double valor) { return arredondaPar(valor, casas); }

// Wires the button and the datasets of the re-invoicing and opens none of them;
// B_AdicionaItensClick sets their parameters and opens them. It must run before the first click,
// which relies on the SQL, the procedure's parameters and the post handlers set here.
void TF_DigitacaoPedidoDetalhe::montaRefaturamento() {
  B_AdicionaItens = new TcxButton(this, gbAdicionaItensBO, QStringLiteral("B_AdicionaItens"), u("Inclui Produto do Boletim de Ocorrência"));
  // The button goes to the left of what the group box already holds. With a layout of another kind
  // the cast gives null and the button is not placed in it.
  if (auto* h = qobject_cast<QHBoxLayout*>(gbAdicionaItensBO->layout()))
    h->insertWidget(0, B_AdicionaItens);
  B_AdicionaItens->OnClick = bindHandler(this, &TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick);
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_boletim_ocorrencia_dev_item.setConnection(db);
  Q_boletim_ocorrencia_dev_item.sql().setText(QString::fromUtf8(kItensBoletim));
  spQuantidadeRefaturar.setConnection(db);
  spQuantidadeRefaturar.setProcedureName(QStringLiteral("ZORDA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO"));
  {
    // The procedure's parameters are declared by hand, with the names the click uses to set the
    // four inputs and read back the three outputs. A renamed parameter has to change in both
    // places.
    auto& ps = spQuantidadeRefaturar.params();
    for (const char* p : {"p_id_boletim_ocorrencia", "p_sequencial_produto", "p_sequencial_pedido_refatura", "p_cliente_destino"})
      ps.createParam(QString::fromLatin1(p), zorda::data::FieldType::Float);
    for (const char* p : {"p_quantidade_refaturar", "p_peso_refaturar", "p_qtde_peso_bruto_refatura"})
      ps.createParam(QString::fromLatin1(p), zorda::data::FieldType::Float, zorda::data::ParamDirection::Output);
  }
  Q_IncluirItemRefaturamento.setConnection(db);
  Q_IncluirItemRefaturamento.sql().setText(QString::fromUtf8(kItensRefaturamento));
  // With cached updates a post only queues the row; the database sees it when afterPost applies
  // the queue through the insert of the update object. Only an insert statement is given, so this
  // dataset is meant for new rows, not for changing or deleting stored ones.
  Q_IncluirItemRefaturamento.setCachedUpdates(true);
  Q_IncluirItemRefaturamento.setUpdateObject(&Upd_IncluirItemRefaturamento);
  Upd_IncluirItemRefaturamento.insertSql().setText(QString::fromUtf8(kInsereItemRefaturamento));
  Q_IncluirItemRefaturamento.beforePost = [this](DataSet& d) { Q_IncluirItemRefaturamentoBeforePost(d); };
  // Applying after every post stores each item before the loop goes on to the next product. The
  // loop's search for an existing item depends on this, and so does the rule that items already
  // added survive a later failure.
  Q_IncluirItemRefaturamento.afterPost = [this](DataSet&) {
    if (Q_IncluirItemRefaturamento.updatesPending()) {
      Q_IncluirItemRefaturamento.applyUpdates();
      Q_IncluirItemRefaturamento.commitUpdates();
    }
  };
}

// Reloads the order's client and tests the value against the credit limit, then against one of two
// further limits. The first limit exceeded shows its message and gives false, so the user sees at
// most one refusal per item; the caller decides what to do with the row.
bool TF_DigitacaoPedidoDetalhe::LimitesClientePermitem(zorda::data::Currency valor) {
  Q_Credito_Cliente.close();
  Q_Cliente.close();
  Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE"));
  // This parameter is optional: it is looked up with find and skipped when the client query does
  // not have it, whereas CODIGO_ENTIDADE is required.
  if (auto* p = Q_Cliente.params().find(QStringLiteral("CODIGO_EMPRESA")))
    p->setValue(campo("CODIGO_EMPRESA"));
  Q_Cliente.open();
  const auto recusa = [](const char* texto) {
    MessageBox(u(texto), u(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
    return false;
  };
  if (UltrapassouLimiteCredito(valor, true))
    return recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  // Type D selects the limit per day; another type, or a client query without rows, selects the
  // limit per order. The empty test comes first so that no field is read from a missing row.
  if (Q_Cliente.isEmpty() || Q_Cliente.fieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).asString() != QStringLiteral("D")) {
    if (UltrapassouLimitePedido(valor))
      return recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  } else if (UltrapassouLimiteDia(valor)) {
    return recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  }
  return true;
}

// Runs inside novo.post(), before the row is queued. It values the item as quantity times unit
// price, rounded half to even at two places: 12.5 x 3.13 = 39.125 becomes 39.12. That value is
// tested against the client's limits and then added to the order's total.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost(DataSet& d) {
  using zorda::data::Currency;
  const Currency valorItem = Currency::product(
      {d.fieldByName(QStringLiteral("QUANTIDADE")).asCurrency(), d.fieldByName(QStringLiteral("VALOR_UNITARIO")).asCurrency()},
      Currency::Rounding::HalfEven, 2);
  // Only new rows count. An item whose value rounds to zero, such as 0.01 x 0.40 = 0.004, is
  // posted without a limit test and leaves the total as it is.
  if (d.state() != DataSetState::Insert || valorItem <= Currency())
    return;
  if (!LimitesClientePermitem(valorItem)) {
    // The row is dropped before the exception leaves, so the dataset is no longer inserting when
    // the catch block of the click closes it. Abort then ends the whole loop, not just this
    // product.
    d.cancel();
    Abort();
  }
  // A field can be written only while its row is being edited. After a click that began with a
  // pending order the row is already in edit; otherwise it is opened here. The new total stays in
  // that row until the order is saved.
  if (MainTable->state() == DataSetState::Browse)
    MainTable->edit();
  zorda::data::Field& total = MainTable->fieldByName(QStringLiteral("VALOR_TOTAL"));
  total.setAsCurrency(total.asCurrency() + valorItem);
}

// Works in two ways. An order being edited is saved and put on a load before its items are added;
// an order that is already stored goes from the registry check straight to the items. Leaving
// early by Abort or by the failed load adds no items.
void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick(TComponent*) {
  if (!B_AdicionaItens->isEnabled())
    return;
  // The context belongs to whoever opened the editor and is only pointed to here, so it has to
  // stay alive for as long as the editor is shown.
  if (!ContextoRefaturamento)
    throw Error(u("A inclusão de produtos do boletim de ocorrência precisa do boletim da tela de ocorrências, que não foi informado."));
  TContextoRefaturamento& ctx = *ContextoRefaturamento;
  // Taken before the save, because the save changes the state it is read from. The same answer
  // decides further down whether the load is made.
  const bool pendente = editandoPedido();
  if (pendente) {
    // The qualified name runs the TF_DetailGrid5 save itself, even where a derived class overrides
    // it. The row is put back into edit afterwards because the steps below write fields of the
    // order.
    TF_DetailGrid5::Grava();
    ctx.Pedido = MainTable;
    MainTable->edit();
  }
  const double pedido = campo("SEQUENCIAL_PEDIDO").toDouble();
  // The client's registry situation before the load and the links are made.
  const QString sintegra = campo("SITUACAO_SINTEGRA").toString();
  if (sintegra == QStringLiteral("B")) {
    MessageDlg(u("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // Answering yes changes N to F in the order's row, so another click on that row does not ask
  // again. Values other than B and N pass without a message.
  if (sintegra == QStringLiteral("N")) {
    const QString pergunta = u("Não foi possível consultar o Cliente na Sefaz.") + QLatin1Char('\r') + u("Deseja continuar a digitação do pedido?") +
                             QLatin1Char('\r') +
                             u("Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o cliente tenha restrição.");
    if (MessageBox(pergunta, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
      Abort();
    if (MainTable->state() == DataSetState::Browse)
      MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SITUACAO_SINTEGRA")).setValue(QStringLiteral("F"));
  }
  if (pendente) {
    try {
      GeraRomaneioRefaturamento(ctx, pedido, ctx.ID_BOLETIM_OCORRENCIA_DEV);
    } catch (const std::exception& e) {
      // A silent abort carries no message for the user and is passed on as it is. For other errors
      // the text is taken first, then the order is undone, and the click ends without adding
      // items.
      if (isSilentAbort(std::current_exception()))
        throw;
      const QString texto = exceptionText(e);
      DesfazPedidoRefaturamento(ctx, pedido);
      MessageDlg(u("Não foi possível incluir o pedido. ") + QLatin1Char('\r') + texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return;
    }
    // The edited row follows what the closing block stored, so a later save keeps it.
    const std::pair<const char*, QVariant> fechado[] = {
        {"FECHADO", 1},
        {"ORDEM_CARREGAMENTO", 0},
        {"SEQUENCIAL_ROMANEIO", queryValueOf(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                                              {{QStringLiteral("P"), pedido}})}};
    // findField gives null for a column the order's dataset does not have, and that column is
    // skipped.
    for (const auto& [nome, valor] : fechado)
      if (zorda::data::Field* f = MainTable->findField(QString::fromLatin1(nome)))
        f->setValue(valor);
  }
  // One item per product of the report still to re-invoice.
  zorda::data::Query& bo = Q_boletim_ocorrencia_dev_item;
  bo.close();
  bo.paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setValue(ctx.ID_BOLETIM_OCORRENCIA_DEV);
  // The query replaces an empty destination client by this value before comparing, which is how
  // goods without a destination are let in. If the value itself is null the comparison is never
  // true and the report yields no rows.
  bo.paramByName(QStringLiteral("CLIENTE_REFATURAMENTO")).setValue(campo("CODIGO_CLIENTE"));
  bo.open();
  zorda::data::Query& novo = Q_IncluirItemRefaturamento;
  try {
    // The query also groups by price and unit, so one product can come in several rows, while the
    // remaining quantity is asked per product. Once the first row has added its item, the search
    // below finds it and skips the others: a product listed at 10.00 and at 12.00 gives one item,
    // with the values of the row read first.
    for (bo.first(); !bo.eof(); bo.next()) {
      const auto c = [&](const char* nome) { return bo.fieldByName(QString::fromLatin1(nome)).value(); };
      const QVariant produto = c("SEQUENCIAL_PRODUTO");
      const QVariant carregaDia = RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                               QStringLiteral("SEQUENCIAL_PRODUTO"), QString(), produto);
      QVariant existente;
      try {
        // The order number is turned into an integer before it becomes text. QString::number on a
        // double keeps six digits by default, so 1234567 would enter the condition as 1.23457e+06.
        existente = RetornaValor(QStringLiteral("ZORDA_VEN.ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                 QStringLiteral(" SEQUENCIAL_PEDIDO = ") + QString::number(qint64(pedido)), produto);
      } catch (...) {
        // A search that fails counts as no item found, and the product goes on to the quantity
        // check.
        existente = QVariant();
      }
      if (existente.isValid() && !existente.isNull())
        continue;
      spQuantidadeRefaturar.paramByName(QStringLiteral("p_id_boletim_ocorrencia")).setValue(ctx.ID_BOLETIM_OCORRENCIA_DEV);
      spQuantidadeRefaturar.paramByName(QStringLiteral("p_sequencial_produto")).setValue(produto);
      spQuantidadeRefaturar.paramByName(QStringLiteral("p_sequencial_pedido_refatura")).setValue(0);
      spQuantidadeRefaturar.paramByName(QStringLiteral("p_cliente_destino")).setValue(c("CLIENTE_DESTINO_REFATURAMENTO"));
      spQuantidadeRefaturar.execProc();
      const double quantidade = spQuantidadeRefaturar.paramByName(QStringLiteral("p_quantidade_refaturar")).value().toDouble();
      const double peso = spQuantidadeRefaturar.paramByName(QStringLiteral("p_peso_refaturar")).value().toDouble();
      const QVariant bruto = spQuantidadeRefaturar.paramByName(QStringLiteral("p_qtde_peso_bruto_refatura")).value();
      // Both amounts must be positive. A product with quantity 3 left but weight 0 is skipped, as
      // is one already re-invoiced in full.
      if (quantidade <= 0 || peso <= 0)
        continue;
      // The key is drawn only after both skips, so products that are passed over use up no
      // sequence numbers.
      const double chave = ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ITEM_PEDIDO"));
      // Opened at the first item to add and kept open for the rest; the order number must be set
      // before opening.
      if (!novo.isActive()) {
        novo.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).setValue(pedido);
        novo.open();
      }
      novo.insert();
      const auto n = [&](const char* nome) -> zorda::data::Field& { return novo.fieldByName(QString::fromLatin1(nome)); };
      // An item sold by weight takes the remaining weight as its quantity, others take the
      // remaining count. With quantity 8 and weight 120.5, type P gives 120.5 and another type
      // gives 8. The query supplies P when the goods have no source item.
      const bool porPeso = c("TIPO_UNIDADE_MEDIDA").toString() == QStringLiteral("P");
      const double qtde = porPeso ? peso : quantidade;
      n("SEQUENCIAL_ITEM_PEDIDO").setValue(chave);
      n("SEQUENCIAL_PEDIDO").setValue(pedido);
      n("SEQUENCIAL_PRODUTO").setValue(produto);
      n("QUANTIDADE").setValue(qtde);
      n("QUANTIDADE_PESO_BRUTO").setValue(bruto);
      // These values are those of the item the goods came from, not the report's own price.
      // Without a source item they are null, except the unit type.
      for (const char* campoBo : {"VALOR_UNITARIO", "TIPO_UNIDADE_MEDIDA", "VALOR_UNITARIO_TABELA", "UNIDADE_MEDIDA_FATURAMENTO",
                                  "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO_FATURAMENTO"})
        n(campoBo).setValue(c(campoBo));
      n("PERMITE_CARREGAR_PRODUCAO_DIA").setValue(carregaDia);
      // L needs traceability switched on and a source item that was not shipped as B; an empty
      // mode counts as not B. With L the quantity is locked and the shipped amounts start at zero.
      // Otherwise the item is B, unlocked and already fully shipped: quantity 8 and weight 120.5
      // are stored as shipped at once.
      const bool leitor = c("RASTREABILIDADE_REFATURAMENTO").toInt() != 0 && c("MODO_EMBARQUE").toString() != QStringLiteral("B");
      n("MODO_EMBARQUE").setValue(leitor ? QStringLiteral("L") : QStringLiteral("B"));
      n("TRAVA_QTDE_ITEM_REFATURADO").setValue(leitor ? 1 : 0);
      n("QUANTIDADE_EXPEDIDO").setValue(leitor ? 0.0 : quantidade);
      n("QUANTIDADE_PESO").setValue(leitor ? 0.0 : peso);
      // A source item without a billing quantity leaves it empty here too. Otherwise the row's sum
      // replaces the source value: the summed weight for KG, which is also the default unit, and
      // the summed quantity for other units.
      if (c("QUANTIDADE_FATURAMENTO").isNull())
        n("QUANTIDADE_FATURAMENTO").clear();
      else
        n("QUANTIDADE_FATURAMENTO").setValue(c("CODIGO_UNIDADE_MEDIDA_BO").toString() != QStringLiteral("KG") ? c("QUANTIDADE_BO") : c("PESO_BO"));
      // Posting runs the limit test and the total first, then the insert. A refusal leaves this
      // line as an exception and lands in the catch block below.
      novo.post();
    }
  } catch (...) {
    // What was added stays; the editor shows the items as stored, then the error (a refused limit
    // has shown its own message).
    if (novo.state() == DataSetState::Insert)
      novo.cancel();
    novo.close();
    reabreItens();
    throw;
  }
  novo.close();
  bo.first();
  // The flag belongs to the report's company, not to a product, so the first row is enough.
  // Without traceability no reading is awaited and the order is marked as shipped, even when every
  // product was skipped; a report without rows changes nothing.
  if (!bo.isEmpty() && bo.fieldByName(QStringLiteral("RASTREABILIDADE_REFATURAMENTO")).asInteger() == 0) {
    auto q = novaQuery(QStringLiteral("UPDATE /*PRG #270*/ ZORDA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    q->execSql();
  }
  reabreItens();
}

namespace {

// As the return occurrence screen opens it: the re-invoicing order of the report's client in the
// editor with origin "BO", on the context of that report (its row, and the vehicle of the load the
// goods came on for the new load).
const ScreenRegistration registro(
    {QStringLiteral("TF_DigitacaoPedidoDetalhe_Refaturamento"),
     {QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")},
     {QStringLiteral("30873"), QStringLiteral("8701")},
     [](const QStringList& k) {
       // The keys arrive as text in the order they are declared above: the order first, then the
       // report.
       const double boletim = screenKeyNumber(k[1]);
       auto linha = novaQuery(QStringLiteral("SELECT ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, CAST(NULL AS VARCHAR2(3)) DESC_RAFATURAMENTO"
                                             " FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = :B"));
       linha->paramByName(QStringLiteral("B")).setValue(boletim);
       // Set before opening so that changes to the report's row stay in memory; nothing in this
       // function writes them to the table. DESC_RAFATURAMENTO is selected as a null of three
       // characters, which gives the row a field to fill that is not read from the table.
       linha->setCachedUpdates(true);
       linha->open();
       if (linha->isEmpty())
         throw Error(u("Boletim de ocorrência %1 não encontrado").arg(boletim));
       linha->edit();
       // The context and the row it points to are locals of this function. That holds only because
       // ShowModal returns after the editor is closed; a window that did not block would be left
       // with dangling pointers.
       TContextoRefaturamento ctx;
       ctx.ID_BOLETIM_OCORRENCIA_DEV = boletim;
       ctx.Boletim = linha.get();
       auto veiculo = novaQuery(QStringLiteral(
           "SELECT R.UF_PLACA, R.CODIGO_VEICULO, R.PLACA_VEICULO, R.PLACA_CARRETA, R.PLACA_CARRETA2, R.SEQUENCIAL_TRANSPORTADORA"
           " FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
           " JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :B"));
       veiculo->paramByName(QStringLiteral("B")).setValue(boletim);
       veiculo->open();
       // The joins need the report's order and that order's load. If either is missing there is no
       // row, and the vehicle in the context stays as it was constructed.
       if (!veiculo->isEmpty()) {
         const auto v = [&](const char* c) { return veiculo->fieldByName(QString::fromLatin1(c)).value(); };
         ctx.Veiculo.UF_PLACA = v("UF_PLACA");
         ctx.Veiculo.CODIGO_VEICULO = v("CODIGO_VEICULO");
         ctx.Veiculo.PLACA_VEICULO = v("PLACA_VEICULO");
         ctx.Veiculo.PLACA_CARRETA = v("PLACA_CARRETA");
         ctx.Veiculo.PLACA_CARRETA2 = v("PLACA_CARRETA2");
         ctx.Veiculo.SEQUENCIAL_TRANSPORTADORA = v("SEQUENCIAL_TRANSPORTADORA");
       }
       sobreEditorDoPedido(screenKeyNumber(k[0]), [&](TF_DigitacaoPedidoDetalhe& e) {
         if (F_DigitacaoPedido.get())
           F_DigitacaoPedido->origem = QStringLiteral("BO");
         // The context has to be attached before the editor is shown, or a click on the button
         // ends in the error about the missing report.
         e.ContextoRefaturamento = &ctx;
         e.ShowModal();
       });
     }});

}  // namespace

}  // namespace zorda::sales::orders
