// The order editor's items: the item query's events (the post's validation and pricing among them),
// the three item commands with the dialog that lives for one command, the price policy of an item and
// the price-release button.
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_itens_sql.h"

#include <QLocale>
#include <cmath>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

// Message texts carry accented Portuguese letters as UTF-8 bytes, so they are decoded explicitly
// here; the plain ASCII names of fields and parameters go through QStringLiteral or fromLatin1
// instead.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::Currency;
// The post's figures on the exact decimals the fields hold: R4 rounds half to even, T4 truncates.
Currency r4(double x) { return zorda::data::arredondadoPar(x, 4); }
// The choice between the two decides borderline prices. For 9.99996, r4 gives 10.0000 and t4 gives
// 9.9999, so against a floor of 10.0000 the first passes and the second is refused. Keep the
// helper each comparison below uses.
Currency t4(double x) { return zorda::data::truncado4(x); }
// A figure as the messages' "%.4F" writes it: four decimals, the decimal comma, no grouping.
QString f4(Currency x) { return x.format(QStringLiteral("0.0000")); }
// The currency format with four decimals.
QString moeda4(Currency x) { return x.format(QStringLiteral("\"R$ \",0.0000")); }

// Runs the dialog's command with the button's click detached, freeing the dialog afterwards, also on error.
class ComandoItem {
 public:
  // The click handler is copied into evento_ before it is cleared, so the destructor can put it
  // back. Publishing the dialog in F_DigitacaoPedidoDetalheProduto is what lets the item query's
  // events find it: they read the dialog's averages and move the focus through that pointer while
  // the command runs.
  ComandoItem(TF_DigitacaoPedidoDetalhe* editor, TcxButton* botao) : editor_(editor), botao_(botao), evento_(botao->OnClick) {
    botao_->OnClick = nullptr;
    dialogo = zorda::ui::create<TF_DigitacaoPedidoDetalheProduto>(editor);
    F_DigitacaoPedidoDetalheProduto = dialogo;
  }
  // The shared pointer is cleared before the dialog is freed, so an item event that fires from
  // then on sees no dialog rather than a dying one. The button gets its handler back last, when
  // the command is completely over.
  ~ComandoItem() {
    F_DigitacaoPedidoDetalheProduto = nullptr;
    dialogo->Free();
    botao_->OnClick = evento_;
  }
  TF_DigitacaoPedidoDetalheProduto* dialogo;

 private:
  TF_DigitacaoPedidoDetalhe* editor_;
  TcxButton* botao_;
  TNotifyEvent evento_;
};

}  // namespace

double TF_DigitacaoPedidoDetalhe::Truncar(double Valor) { return zorda::data::centavosTruncar(Valor).toDouble(); }

// Opens the price policy for one item and leaves the result in Q_PPL_TABELA_PRECO, where the
// caller reads it. Nothing is returned, and an empty result is not treated as an error here; the
// post handles that case itself.
void TF_DigitacaoPedidoDetalhe::ConsultaPoliticaPreco(const QVariant& tabela, const QVariant& produto, const QVariant& empresa,
                                                      const QVariant& cliente, const QVariant& condicao, const QVariant& linha,
                                                      const QVariant& regiao, const QVariant& representante, const QVariant& especie,
                                                      const QVariant& secao, const QVariant& peso, const QVariant& quantidadePrevista,
                                                      const QVariant& item, const QVariant& campanha, const QVariant& data) {
  Q_PPL_TABELA_PRECO.close();
  // Binding goes by parameter name, so the order of this table is free and differs from the
  // argument order (DATA comes last in the signature). The table holds pointers to the arguments,
  // which outlive it because both end with this call.
  const std::pair<const char*, const QVariant*> ps[] = {
      {"SEQ_TABELA_PRECO", &tabela},       {"SEQ_PRODUTO", &produto},       {"CODIGO_EMPRESA", &empresa},
      {"CODIGO_CLIENTE", &cliente},        {"SEQ_CONDICAO_PAGAMENTO", &condicao}, {"DATA", &data},
      {"SEQUENCIAL_LINHA", &linha},        {"SEQUENCIAL_REGIAO_VENDA", &regiao},  {"CODIGO_REPRESENTANTE", &representante},
      {"SEQ_ESPECIE_COBRANCA", &especie},  {"ID_SECAO_COMERCIAL", &secao},    {"PESO", &peso},
      {"QUANTIDADE_PREVISTA", &quantidadePrevista}, {"SEQUENCIAL_ITEM_PEDIDO", &item}, {"ID_CAMPANHA_FIFO", &campanha}};
  for (const auto& [nome, valor] : ps)
    Q_PPL_TABELA_PRECO.paramByName(QString::fromLatin1(nome)).setValue(*valor);
  Q_PPL_TABELA_PRECO.open();
}

// Checks a unit price against its ceiling and either returns, warns and returns, or warns and
// aborts the post. A released price above zero replaces the maximum as ceiling: with a maximum of
// 10 and a release of 12, a price of 11 passes, and 13 is refused with 12 shown as the limit. With
// no release, 11 is already refused against 10.
void TF_DigitacaoPedidoDetalhe::ValidaPrecoMaximo(Currency unitario, Currency liberado, Currency maximo) {
  Q_Categoria.close();
  Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
  Q_Categoria.open();
  // The category's approval flag: 'S', or 1 as this database stores it.
  const QVariant aprovacao = Q_Categoria.isEmpty() ? QVariant() : Q_Categoria.fieldByName(QStringLiteral("NECESSITA_APROVACAO")).value();
  const bool necessitaAprovacao = aprovacao.toString() == QStringLiteral("S") || aprovacao.toString() == QStringLiteral("1");
  // Three cases need no ceiling: a zero price, which the post refuses later with its own message,
  // a price within the maximum, and an item tied to a FIFO campaign.
  if (unitario.isZero() || unitario <= maximo || Q_Item_Pedido.fieldByName(QStringLiteral("ID_CAMPANHA_FIFO")).asFloat() != 0)
    return;
  Currency teto = maximo;
  if (liberado > Currency()) {
    if (unitario <= liberado)
      return;
    teto = liberado;
  }
  // An order whose category needs approval may exceed the ceiling under this billing method: the
  // user is warned and the post goes on. Every other combination falls through to the Abort below.
  if (necessitaAprovacao && RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_O")) {
    MessageDlg(u("O valor máximo permitido é de ") + moeda4(teto) + u(". O Pedido será enviado para Aprovação!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  MessageDlg(u("O valor máximo permitido é de ") + moeda4(teto), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  Abort();
}

// Both refusals end in Abort(), which leaves the event by exception, so the dataset does not enter
// insert state and AfterInsert does not run. The second test matters because, under the product
// mix, the post prices the item by the planned quantity of the order.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeInsert(DataSet&) {
  if (campo("SITUACAO_SINTEGRA").toString() == QStringLiteral("B")) {
    MessageDlg(u("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (F_DigitacaoPedido.get() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto && campo("QUANTIDADE_PREVISTA").toDouble() <= 0) {
    MessageDlg(u("Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de Produtos) e não "
                 "foi informado a Quantidade Prevista!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(DataSet&) {
  auto c = [this](const char* n) -> zorda::data::Field& { return Q_Item_Pedido.fieldByName(QString::fromLatin1(n)); };
  // The key is assigned when the row is created, not when it is written, because the post already
  // uses it: the policy query and the expedition lookup both take SEQUENCIAL_ITEM_PEDIDO as a
  // parameter.
  c("SEQUENCIAL_ITEM_PEDIDO").setValue(ProximoSequencial(QStringLiteral("zorda_ven.SQ_ITEM_PEDIDO")));
  c("SEQUENCIAL_PEDIDO").setValue(campo("SEQUENCIAL_PEDIDO"));
  c("TIPO_UNIDADE_MEDIDA").setValue(QStringLiteral("U"));
  c("DESCONTO").setValue(0);
  // Manual expedition and a visible return-note panel both start the item as 'B', everything else
  // as 'L'. The post reads this code again: outside the simplified process 'B' marks the item as
  // expedited, and the stock notice after the post concerns 'L' items.
  const bool manual = (F_DigitacaoPedido.get() && F_DigitacaoPedido->ProcessoSimplificadoExpedicaoManual != 0) || pnlNotaDevolucao->isVisible();
  c("MODO_EMBARQUE").setValue(manual ? QStringLiteral("B") : QStringLiteral("L"));
  c("PRECO_CUSTO").setValue(0);
  c("DESATIVAR_CONTRATO").setValue(0);
  c("ID_CAMPANHA_FIFO").setValue(0);
  c("PERMITE_CARREGAR_PRODUCAO_DIA").setValue(RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_J") ? 1 : 0);
  Q_Credito_Cliente.close();
  AtualizaSituacaoCliente();
}

// Runs as a chain of gates before an item is written. Each refusal leaves by exception, so the
// later steps may rely on the earlier ones having passed. Figures needed by several steps (T, the
// product, the policy row, the change in value) are worked out once and reused. The order's total
// is touched at the very end, so a refused item leaves it as it was.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(DataSet&) {
  zorda::data::Query& it = Q_Item_Pedido;
  auto c = [&it](const char* n) -> zorda::data::Field& { return it.fieldByName(QString::fromLatin1(n)); };
  // The quantity before the change, for the stock notice after the post.
  quantidadeAnteriorItem = it.state() == DataSetState::Insert ? 0.0 : c("QUANTIDADE").oldValue().toDouble();
  // An item can also be posted with no dialog open, and the order list may be absent, so both
  // pointers can be null. Each use below tests them first or picks a fallback from the item or the
  // order; new steps must do the same.
  TF_DigitacaoPedidoDetalheProduto* dlg = F_DigitacaoPedidoDetalheProduto.get();
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  const QString origemLista = lista ? lista->origem : QString();
  const bool novo = it.state() == DataSetState::Insert;
  auto foca = [dlg] {
    if (dlg && dlg->isVisible())
      dlg->FocaEditAposMensagem();
  };
  auto focaPreco = [dlg] {
    if (dlg && dlg->isVisible() && dlg->DBEdit3->isEnabled())
      dlg->DBEdit3->setFocus();
  };
  // Common refusal: message, focus, then Abort(). The focus has to move before Abort(), since
  // nothing after it runs. With precoFoco the cursor goes to the price field instead of the
  // dialog's usual one.
  auto recusaItem = [&](const QString& m, TMsgDlgType tipo = TMsgDlgType::mtWarning, bool precoFoco = false) {
    MessageDlg(m, tipo, TMsgDlgBtn::mbOK);
    if (precoFoco)
      focaPreco();
    else
      foca();
    Abort();
  };
  // 1. Table T: the item's, stored null when it is the order's.
  QVariant T = campo("SEQUENCIAL_TABELA_PRECO");
  // T keeps the effective table even when the column is emptied. With table 12 on the order, an
  // item holding 12 is stored as null while T stays 12; an item holding 15 keeps 15 in both. Later
  // queries must use T, because the column may now be null.
  if (!c("SEQUENCIAL_TABELA_PRECO").isNull()) {
    T = c("SEQUENCIAL_TABELA_PRECO").value();
    if (T.toDouble() == campo("SEQUENCIAL_TABELA_PRECO").toDouble())
      c("SEQUENCIAL_TABELA_PRECO").clear();
  }
  // Runs after the clearing above, so the dialog validates a table only when it really differs
  // from the order's.
  if (dlg && !c("SEQUENCIAL_TABELA_PRECO").isNull() && !dlg->validaTabelaPrecoItem())
    Abort();
  // 2. The dialog's average, as a number.
  double media = 0;
  if (dlg) {
    // The caption is in Brazilian format, and the order of the replacements matters: "1.234,56"
    // loses its grouping dot, then the comma becomes a point, giving 1234.56. Swapping the two
    // steps would delete the decimal mark. An empty or non-numeric caption raises an error instead
    // of counting as zero.
    QString t = dlg->lbMedia->Caption();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    media = t.toDouble(&ok);
    if (!ok)
      throw Error(u("'%1' não é um valor de ponto flutuante válido").arg(dlg->lbMedia->Caption()));
  }
  // 3
  if (novo || c("VALOR_TOTAL").value() != c("VALOR_TOTAL").oldValue())
    vExecutouAtualizacaoLimiteCredCliente = false;
  // 4. Items per order.
  if (limite_itens_pedido > 0 && novo && QuantidadeItensPedido(campo("SEQUENCIAL_PEDIDO").toDouble()) >= limite_itens_pedido)
    recusaItem(u("Quantidade de itens maior que a quantidade permitida."));
  // 5
  if (c("SEQUENCIAL_PRODUTO").asFloat() == 0)
    old_sequencial_produto = c("SEQUENCIAL_PRODUTO").asFloat();
  // 6. The shipping form of an item with lots read stays.
  if (!novo && c("MODO_EMBARQUE").value() != c("MODO_EMBARQUE").oldValue() &&
      queryValueOf(QString::fromUtf8(sql::itens::verificaExpedicao), {{QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c("SEQUENCIAL_ITEM_PEDIDO").value()}})
          .isValid()) {
    // This refusal throws an Error carrying the text rather than showing a message box and
    // aborting, so the focus is set beforehand.
    foca();
    throw Error(u("Existe Expedição efetuada para este item!") + QStringLiteral("\n") +
                u("Faça o estorno para poder alterar a \"Forma de Expedição\"!"));
  }
  // 7
  if (c("QUANTIDADE").isNull() || c("QUANTIDADE").asFloat() <= 0)
    recusaItem(u("Valor inválido para o campo quantidade.") + QStringLiteral("\n") + u("Valor informado: ") + c("QUANTIDADE").asString());
  // 8. The product's line released to the representative.
  if (!queryValueOf(QString::fromUtf8(sql::itens::linhaRepresentante),
                    {{QStringLiteral("codigo_representante"), campo("CODIGO_REPRESENTANTE")}, {QStringLiteral("codigo_produto"), c("CODIGO_PRODUTO").value()}})
           .isValid())
    recusaItem(u("Este produto pertence a uma linha que não está liberada para o agente.") + QStringLiteral("\n") +
               u("Verifique as preferências do cadastro do agente."));
  // 9. The agent's percentages.
  Q_PercentualAgente.close();
  Q_PercentualAgente.paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(campo("CODIGO_REPRESENTANTE"));
  Q_PercentualAgente.open();
  // 10. The grid's figures.
  const QString tipoExibido = c("TIPO_UNIDADE_MEDIDA").asString();
  // The type is held in two spellings, "U" or "UN" for units and "P" or "KG" for weight. The value
  // read here serves the whole post; the field itself is reduced to "U" or "P" near the end.
  const bool porUnidade = tipoExibido == QStringLiteral("U") || tipoExibido == QStringLiteral("UN");
  // QUANTIDADE is counted in the item's own unit, so one of the two grid figures is the quantity
  // itself and the other comes from the dialog's average, or from the stored field without a
  // dialog. A "KG" item of 50 with an average quantity of 4 gives 4 units and a weight of 50. Both
  // are held in locals and written in step 38.
  double qtdGrid = 0, pesoGrid = 0;
  if (porUnidade) {
    qtdGrid = c("QUANTIDADE").asFloat();
    pesoGrid = dlg ? dlg->MediaPeso : c("PESO_ITEM").asFloat();
  } else {
    qtdGrid = dlg ? dlg->MediaQuantidade : c("QUANTIDADE_ITEM").asFloat();
    pesoGrid = c("QUANTIDADE").asFloat();
  }
  // 11. The product.
  double produto = 0;
  {
    // The typed product code is the source, and the internal key is refreshed from it. If the code
    // finds nothing, produto stays 0 and the queries that follow run with 0.
    auto q = novaQuery(QString::fromUtf8(sql::itens::produto));
    q->paramByName(QStringLiteral("cod")).setValue(c("CODIGO_PRODUTO").value());
    q->open();
    if (!q->isEmpty()) {
      produto = q->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
      c("SEQUENCIAL_PRODUTO").setValue(produto);
      // A net weight of zero or less blocks the item unless its material type is 'S', which is
      // accepted without weight.
      if (q->fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat() <= 0 && q->fieldByName(QStringLiteral("TIPO_MATERIAL")).asString() != QStringLiteral("S"))
        recusaItem(u("Produto sem Peso Líquido Cadastrado!"));
    }
  }
  // 12. The quantity the policy prices.
  const bool mix = lista && lista->vExibirQtdeNegociadaMixProduto;
  // The quantity that selects the price is not necessarily the item's. Under the product mix it is
  // the larger of the item's quantity and the order's planned one: 30 against 100 prices as 100.
  // Otherwise a new or changed quantity is converted by the factor query, and an unchanged one
  // reuses the stored QUANTIDADE_ITEM_FATOR.
  double q = 0;
  if (mix) {
    q = std::max(c("QUANTIDADE").asFloat(), campo("QUANTIDADE_PREVISTA").toDouble());
  } else if (novo || c("QUANTIDADE").value() != c("QUANTIDADE").oldValue()) {
    // Weight items price by their estimated units (the unit code is "KG" or "P", not any part of "KG,P").
    const bool porPeso = tipoExibido == QStringLiteral("KG") || tipoExibido == QStringLiteral("P");
    const double base = porPeso ? media : c("QUANTIDADE").asFloat();
    q = queryValueOf(QString::fromUtf8(sql::itens::calculaFator),
                     {{QStringLiteral("sequencial_tabela_preco"), T}, {QStringLiteral("sequencial_produto"), produto}, {QStringLiteral("quantidade"), base}})
            .toDouble();
  } else {
    q = c("QUANTIDADE_ITEM_FATOR").asFloat();
  }
  // 13. The policy.
  const QVariant empresa = lista ? lista->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value() : campo("CODIGO_EMPRESA");
  // The policy stays open after this call and is read by the three helpers below up to step 25,
  // where PRECO_FIFO is taken from it again. Reopening Q_PPL_TABELA_PRECO in between would change
  // the prices under the remaining checks.
  ConsultaPoliticaPreco(T, produto, empresa, campo("CODIGO_CLIENTE"), campo("SEQUENCIAL_CONDICAO_PAGAMENTO"), sequencial_linha,
                        campo("SEQUENCIAL_REGIAO_VENDA"), campo("CODIGO_REPRESENTANTE"), campo("ID_ESPECIE_COBRANCA"), campo("ID_SECAO_COMERCIAL"), 0, q,
                        c("SEQUENCIAL_ITEM_PEDIDO").value(), c("ID_CAMPANHA_FIFO").value(), campo("DATA_EMISSAO"));
  zorda::data::Query& ppl = Q_PPL_TABELA_PRECO;
  // A missing row and a null field both read as 0, which suits the numeric comparisons.
  auto pol = [&ppl](const char* n) {
    if (ppl.isEmpty())
      return 0.0;
    const zorda::data::Field& x = ppl.fieldByName(QString::fromLatin1(n));
    return x.isNull() ? 0.0 : x.asFloat();
  };
  // Unlike pol, this keeps null as null. Step 16 depends on that to notice a missing
  // SEQUENCIAL_PRODUTO_BASE, and the copied PESO_MINIMO_NEGOCIADO stays null instead of turning
  // into 0.
  auto polValor = [&ppl](const char* n) { return ppl.isEmpty() ? QVariant() : ppl.fieldByName(QString::fromLatin1(n)).value(); };
  // A price of the policy as its exact decimal (0 when null).
  auto preco = [&ppl](const char* n) { return ppl.isEmpty() ? Currency() : ppl.fieldByName(QString::fromLatin1(n)).asCurrency(); };
  const Currency zero;
  // An empty policy is refused here as well, since pol then gives 0 and not 1. The price steps
  // that follow can therefore count on having a row.
  if (pol("VENDA_LIBERADA") != 1) {
    foca();
    MessageDlg(u("Este produto não está liberado na tabela de preço ! "), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 14. The FIFO campaign's floor.
  const bool comCampanha = c("ID_CAMPANHA_FIFO").asFloat() > 0;
  Currency fifo;
  if (c("CODIGO_PRODUTO").asFloat() > 0 && comCampanha)
    fifo = preco("PRECO_FIFO");
  // The price is rounded before this test, but truncated in step 25. With a campaign floor of
  // 10.0000, a price of 9.9999 is refused here. A price of 9.99996 rounds to 10.0000 and passes;
  // in step 25 it truncates to 9.9999, below the floor, so the floor itself is stored.
  if (fifo > zero && r4(c("VALOR_UNITARIO").asFloat()) < fifo) {
    MessageDlg(u("Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ %1 ) !").arg(f4(fifo)), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    // Quantity and price are emptied before the focus returns, so the user has to enter both
    // again; a post without a quantity is stopped at step 7.
    c("QUANTIDADE").clear();
    c("VALOR_UNITARIO").clear();
    foca();
    Abort();
  }
  // 15. The floor (none for an item of a campaign).
  const double unitario = c("VALOR_UNITARIO").asFloat();
  // A price equal to the limit passes; only a lower one is refused, with the focus on the price
  // field. The caller decides how the price is cut to four decimals. The parameter preco hides the
  // outer lambda of the same name, so it is a plain value inside this body.
  auto piso = [&](Currency limite, Currency preco) {
    if (!comCampanha && limite > preco)
      recusaItem(u("Valor unitário não pode ser menor que %1 !").arg(f4(limite)), TMsgDlgType::mtWarning, true);
  };
  // The parameter picks which price rules apply. A nonzero value skips both floor and ceiling and
  // merely records the table price. A missing or null parameter converts to 0 and leads to the
  // checked branches.
  const QVariant abaixoTabela =
      queryValueOf(QStringLiteral("SELECT ITEM_PEDIDO_ABAIXO_TABELA FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E"), {{QStringLiteral("E"), campo("CODIGO_EMPRESA")}});
  if (abaixoTabela.toInt() != 0) {
    c("VALOR_UNITARIO_TABELA").setValue(pol("PRECO_MINIMO_TABELA"));
  } else if (campo("CONDICAO_DESCONTO_ACRESCER").toInt() == 1) {
    // A released price, when there is one, takes the place of the agreed price as floor, even if
    // it is lower. With an agreement of 10 and a release of 9, a price of 9.50 passes; without the
    // release it is refused.
    if (preco("PRECO_LIBERADO") > zero) {
      c("PESO_MINIMO_NEGOCIADO").setValue(polValor("PESO_MINIMO_NEGOCIADO"));
      piso(r4(pol("PRECO_LIBERADO")), t4(unitario));
    } else {
      piso(r4(pol("PRECO_ACORDO")), t4(unitario));
    }
    // The ceiling comes after the floor, so a price that fails the floor is reported with that
    // message alone. The released price is passed on because it also replaces the maximum there.
    ValidaPrecoMaximo(r4(unitario), r4(pol("PRECO_LIBERADO")), r4(pol("PRECO_MAXIMO")));
  } else if (ValidaTabelaPreco()) {
    if (pol("TABELA_PRECO_BASE") != 0) {
      // With a base table in force, the product must exist in it too, otherwise there is no base
      // price to compare with. Null is the sign of absence, hence polValor and not pol.
      if (polValor("SEQUENCIAL_PRODUTO_BASE").isNull()) {
        MessageDlg(u("O Produto ") + c("CODIGO_PRODUTO").asString() + u(" não está informado na Tabela Base ") + polValor("NUMERO_TABELA_BASE").toString() +
                       u(" .Verifique!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        if (dlg && dlg->isVisible() && dlg->Codigo_Produto->isEnabled())
          dlg->Codigo_Produto->setFocus();
        Abort();
      }
      // The inner floors matter only for a price under the base price; at or above it nothing more
      // is checked here. With a base of 10 and a price of 9.50, a release of 9.20 lets it through.
      // With no release, the promotion price, if any, and the table price are both tested.
      if (r4(pol("PRECO_BASE")) > t4(unitario)) {
        if (preco("PRECO_LIBERADO") > zero) {
          c("PESO_MINIMO_NEGOCIADO").setValue(polValor("PESO_MINIMO_NEGOCIADO"));
          piso(t4(pol("PRECO_LIBERADO")), t4(unitario));
        } else {
          if (preco("PRECO_PROMOCAO") > zero)
            piso(r4(pol("PRECO_PROMOCAO")), r4(unitario));
          piso(r4(pol("PRECO_TABELA")), t4(unitario));
        }
      }
    } else {
      piso(r4(pol("PRECO_MINIMO")), r4(unitario));
    }
    // These figures are written once the floor has been passed, and they record the policy the
    // item was priced under.
    c("PESO_MINIMO_NEGOCIADO").setValue(polValor("PESO_MINIMO_NEGOCIADO"));
    c("VALOR_UNITARIO_TABELA").setValue(pol("PRECO_MINIMO_TABELA"));
    c("VALOR_UNITARIO_MINIMO").setValue(pol("PRECO_MINIMO"));
    ValidaPrecoMaximo(r4(unitario), r4(pol("PRECO_LIBERADO")), r4(pol("PRECO_MAXIMO")));
  }
  // 17. The commission's composition keeps the table price of the line and condition.
  if (queryValueOf(QString::fromUtf8(sql::itens::tipoComissao), {{QStringLiteral("CODIGO_REPRESENTANTE"), campo("CODIGO_REPRESENTANTE")}}).toString() ==
      QStringLiteral("O")) {
    // This overrides whatever step 16 wrote to VALOR_UNITARIO_TABELA, so it has to stay after it.
    // With the setting at 'T' the price is looked up for table T, line, payment condition, client
    // and region; otherwise the policy's minimum table price is used.
    if (RetornaConfig(QStringLiteral("VALOR_UNITARIO_TABELA_PRECO")).toString() == QStringLiteral("T"))
      c("VALOR_UNITARIO_TABELA")
          .setValue(queryValueOf(QString::fromUtf8(sql::itens::valorUnitarioTabela),
                                 {{QStringLiteral("SEQUENCIAL_TABELA_PRECO"), T}, {QStringLiteral("SEQUENCIAL_PRODUTO"), produto},
                                  {QStringLiteral("SEQUENCIAL_LINHA"), sequencial_linha},
                                  {QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), campo("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                  {QStringLiteral("CODIGO_CLIENTE"), campo("CODIGO_CLIENTE")},
                                  {QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), campo("SEQUENCIAL_REGIAO_VENDA")}}));
    else
      c("VALOR_UNITARIO_TABELA").setValue(pol("PRECO_MINIMO_TABELA"));
  }
  // 18. The change of the item's value.
  // From the whole decimals: a total in a foreign currency keeps more than four places.
  const Currency mudanca = Currency::difference(c("VALOR_TOTAL").asFloat(), novo ? 0.0 : c("VALOR_TOTAL").oldValue().toDouble(),
                                                Currency::Rounding::HalfEven, 2);
  // 19. Credit and the limits per order or day.
  if (novo || mudanca > zero) {
    // An item raised from 100.00 to 150.00 is tested for the extra 50.00. One lowered from 100.00
    // to 80.00 gives -20.00 and skips this block, so an order already over its limit can still be
    // reduced. The client is read again for each test rather than taken from an earlier opening.
    Q_Credito_Cliente.close();
    Q_Cliente.close();
    Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE"));
    // The company parameter is looked up with find because the client query may not declare it; it
    // is then left out.
    if (auto* p = Q_Cliente.params().find(QStringLiteral("CODIGO_EMPRESA")))
      p->setValue(campo("CODIGO_EMPRESA"));
    Q_Cliente.open();
    auto limite = [&](const char* m) {
      MessageBox(u(m), u(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
      foca();
      Abort();
    };
    if (UltrapassouLimiteCredito(mudanca, true))
      limite("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
    // The client's limit type chooses both the test and its message: 'D' means per day, anything
    // else, including a client not found, means per order. Only the change in value is handed to
    // the limit test, not the item's full total.
    const bool porDia = !Q_Cliente.isEmpty() && Q_Cliente.fieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).asString() == QStringLiteral("D");
    if (porDia ? UltrapassouLimiteDia(mudanca) : UltrapassouLimitePedido(mudanca))
      limite(porDia ? "Valor do Pedido Ultrapassou o limite por Dia do Cliente !" : "Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  }
  // 21. The product on table T.
  if (!queryValueOf(QString::fromUtf8(sql::itens::itemPrecoDaTabela), {{QStringLiteral("sequencial_produto"), produto}, {QStringLiteral("sequencial_tabela_preco"), T}})
           .isValid())
    recusaItem(u("Este produto não pertence à esta tabela! "));
  // 22-24. Expedition figures.
  const bool simplificado = lista && lista->ProcessoSimplificadoExpedicaoManual != 0;
  // Re-invoicing ('BO') is left out because step 34 works out these figures from the changed
  // quantity. For other origins they are taken from the lots read, or zeroed when there are none.
  if (origemLista != QStringLiteral("BO")) {
    auto e = novaQuery(QString::fromUtf8(sql::itens::expedicaoDoItem));
    e->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(c("SEQUENCIAL_ITEM_PEDIDO").value());
    e->open();
    if (!e->isEmpty() && e->fieldByName(QStringLiteral("TEM_ITEM_LOTE")).asInteger() > 0) {
      c("QUANTIDADE_EXPEDIDO").setValue(e->fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO")).value());
      c("QUANTIDADE_PESO").setValue(e->fieldByName(QStringLiteral("QUANTIDADE_PESO")).value());
      c("EXPEDIDO_ITEM").setValue(e->fieldByName(QStringLiteral("EXPEDIDO")).value());
    } else {
      c("QUANTIDADE_EXPEDIDO").setValue(0);
      c("QUANTIDADE_PESO").setValue(0);
      c("EXPEDIDO_ITEM").setValue(0);
    }
  }
  if (dlg && c("QUANTIDADE").asFloat() > dlg->Quantidade)
    c("EXPEDIDO_ITEM").setValue(0);
  // The shipping form decides last, so it can replace the value set just above: a 'B' item ends as
  // expedited even if its quantity grew. An 'L' item is marked as not expedited when nothing was
  // shipped in either units or weight. In the simplified process the earlier value stands.
  if (!simplificado) {
    if (c("MODO_EMBARQUE").asString() == QStringLiteral("B"))
      c("EXPEDIDO_ITEM").setValue(1);
    else if (c("MODO_EMBARQUE").asString() == QStringLiteral("L") && c("QUANTIDADE_EXPEDIDO").asFloat() == 0 && c("QUANTIDADE_PESO").asFloat() == 0)
      c("EXPEDIDO_ITEM").setValue(0);
  }
  // 25. The stored price: the campaign's floor, else truncated to four decimals by the database.
  // Below a four-place floor exactly when its first four places are.
  if (comCampanha && fifo > zero && t4(c("VALOR_UNITARIO").asFloat()) < fifo)
    c("VALOR_UNITARIO").setValue(polValor("PRECO_FIFO"));
  else
    c("VALOR_UNITARIO").setValue(queryValueOf(QString::fromUtf8(sql::itens::truncaValor), {{QStringLiteral("valor"), c("VALOR_UNITARIO").value()}}));
  // 26
  if (c("VALOR_UNITARIO").asCurrency().isZero()) {
    // The test comes after the truncation of step 25, so a price such as 0.00004, which is not
    // zero as typed, is refused too.
    MessageDlg(u("O item está com o valor unitário zerado. Verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (dlg && dlg->isVisible())
      focaPreco();
    Abort();
  }
  // 27, 28. The billing criterion's product and unit.
  const QString produtoFat = c("CODIGO_PRODUTO_FATURAMENTO").asString().trimmed();
  // The product key for billing follows the typed code in both directions: it is looked up when a
  // code is present and cleared when the code is null, so a key from an earlier code does not stay
  // behind.
  if (c("CODIGO_PRODUTO_FATURAMENTO").isNull())
    c("SEQUENCIAL_PRODUTO_FATURAMENTO").clear();
  else
    c("SEQUENCIAL_PRODUTO_FATURAMENTO")
        .setValue(RetornaValor(QStringLiteral("zorda_ven.produto"), QStringLiteral("sequencial_produto"), QStringLiteral("codigo_produto"), QString(),
                               c("CODIGO_PRODUTO_FATURAMENTO").value()));
  const QString unidadeFat = c("UNIDADE_MEDIDA_FATURAMENTO").asString().trimmed();
  if (!unidadeFat.isEmpty()) {
    // The unit is checked against the billing product when one is given, otherwise against the
    // item's own product. A blank unit skips this check and the next one.
    if (!queryValueOf(QString::fromUtf8(sql::itens::unidadeFaturamento),
                      {{QStringLiteral("CODIGO_UNIDADE_FATURAMENTO"), unidadeFat},
                       {QStringLiteral("CODIGO_PRODUTO"), produtoFat.isEmpty() ? c("CODIGO_PRODUTO").asString() : produtoFat}})
             .isValid())
      recusaItem(u("Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade do cadastro de produto."));
    // 29
    if (dlg && dlg->vVisualizaCriterioFat == 1 && unidadeFat == dlg->vUnidadeMedida) {
      MessageDlg(u("A unidade de medida do critério de faturamento tem que ser diferente da unidade de medida informada no folder geral opção "
                   "\"Tipo de Medida\"."),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      if (dlg->DBEdit6->isVisible() && dlg->DBEdit6->isEnabled())
        dlg->DBEdit6->setFocus();
      Abort();
    }
  }
  // 30, 31
  if (dlg)
    dlg->VerificaExpedicao();
  // Commission permission is asked for an existing item with the dialog open, outside
  // re-invoicing. The dialog's method is expected to tell the user why, since this line aborts
  // without a message.
  if (!novo && origemLista != QStringLiteral("BO") && dlg && !dlg->ValidaPermissaoUsuario(c("COMISSAO").asFloat()))
    Abort();
  // 32. Orders of the grouping program.
  if (!novo) {
    // Only a real change to these fields can be refused, so an item posted again with the same
    // values passes. The unit price joins the list when the dialog shows the billing criterion.
    // SEQUENCIAL_PRODUTO_FATURAMENTO was derived again in step 27, so a changed billing code is
    // noticed here through its key.
    bool mudou = false;
    for (const char* n : {"SEQUENCIAL_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO",
                          "SEQUENCIAL_PRODUTO", "QUANTIDADE"})
      mudou = mudou || c(n).value() != c(n).oldValue();
    if (dlg && dlg->vVisualizaCriterioFat == 1)
      mudou = mudou || c("VALOR_UNITARIO").value() != c("VALOR_UNITARIO").oldValue();
    if (mudou && RetornaConfig(QStringLiteral("UTILIZA_PEDIDO_PLATAFORMA")).toString() == QStringLiteral("1")) {
      // Two different orders are protected. A platform order is locked when it has a distribution
      // and a note; any other order is locked when it was itself generated by the grouping.
      if (campo("PEDIDO_PLATAFORMA").toInt() == 1) {
        auto g = novaQuery(QString::fromUtf8(sql::itens::agrupamentoPlataforma));
        g->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
        g->open();
        if (g->fieldByName(QStringLiteral("TEM_DISTRIBUICAO")).asFloat() != 0 && g->fieldByName(QStringLiteral("TEM_NOTA")).asFloat() == 1) {
          MessageDlg(u("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"), TMsgDlgType::mtError,
                     TMsgDlgBtn::mbOK);
          Abort();
        }
      } else if (queryValueOf(QString::fromUtf8(sql::itens::agrupamentoGerado), {{QStringLiteral("SEQUENCIAL_PEDIDO"), campo("SEQUENCIAL_PEDIDO")}})
                     .toInt() > 0) {
        MessageDlg(u("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o Agrupamento para "
                     "efetuar a alteração!"),
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        Abort();
      }
    }
  }
  // 33. A billed order.
  if (queryValueOf(QString::fromUtf8(sql::itens::situacaoPedido), {{QStringLiteral("SEQUENCIAL_PEDIDO"), campo("SEQUENCIAL_PEDIDO")}}).toString() ==
      QStringLiteral("F")) {
    // The situation comes from a query and not from the order loaded on screen, so an order billed
    // since it was opened is recognised.
    MessageDlg(u("Alteração não permitida! O Pedido já foi faturado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 34. Re-invoicing: the expedited figures follow the changed quantity.
  if (origemLista == QStringLiteral("BO") && (novo || c("QUANTIDADE").value() != c("QUANTIDADE").oldValue())) {
    const double quantidade = c("QUANTIDADE").asFloat();
    const double pesoBruto = c("PESO_BRUTO").asFloat();
    if (tipoExibido == QStringLiteral("P") || tipoExibido == QStringLiteral("KG")) {
      // For a weight item the quantity is the weight, and the number of units is derived from the
      // gross weight: 100 over 12 gives 8, and 30 over 12, exactly 2.5, gives 2 because halves go
      // to the even number. A gross weight of zero gives 0 units instead of a division by zero.
      c("QUANTIDADE_PESO").setValue(quantidade);
      c("QUANTIDADE_EXPEDIDO")
          .setValue(pesoBruto != 0 ? c("QUANTIDADE").asCurrency().dividedBy(c("PESO_BRUTO").asCurrency(), Currency::Rounding::HalfEven, 0).toDouble()
                                   : 0.0);
    } else {
      c("QUANTIDADE_EXPEDIDO").setValue(quantidade);
      // The decimal product (over the units per package), to the three places its column keeps,
      // halves away from zero: 3 units of 4,225 kg in packages of 2 weigh 6,338.
      ora::Exact peso = ora::Exact::fromNumber(quantidade) * ora::Exact::fromNumber(pesoBruto);
      // A package size of 0, or a product measured in 'P', skips the division and only rounds the
      // product of quantity and gross weight.
      const double embalagem = c("QUANTIDADE_EMBALAGEM").asFloat();
      peso = c("CODIGO_UNIDADE_MEDIDA").asString() != QStringLiteral("P") && embalagem != 0
                 ? peso.dividedBy(ora::Exact::fromNumber(embalagem), 3, ora::Rounding::HalfUp)
                 : peso.round(3);
      c("QUANTIDADE_PESO").setValue(peso.toDouble());
    }
    // This must follow the branch above, because it sends the QUANTIDADE_EXPEDIDO just written. A
    // result of zero or null leaves the gross weight already on the item.
    const double bruto = queryValueOf(QString::fromUtf8(sql::itens::pesoBrutoRefaturar),
                                      {{QStringLiteral("p_sequencial_produto"), c("SEQUENCIAL_PRODUTO").value()},
                                       {QStringLiteral("p_peso_refaturar"), quantidade},
                                       {QStringLiteral("p_quantidade_refaturar"), c("QUANTIDADE_EXPEDIDO").value()}})
                             .toDouble();
    if (bruto > 0)
      c("QUANTIDADE_PESO_BRUTO").setValue(bruto);
  }
  // 35. Items per invoice (Paraguay).
  if (v_codigo_pais_empresa == 5860 && v_total_itens_nota > 0) {
    const double n = queryValueOf(QString::fromUtf8(sql::itens::outrosItens),
                                  {{QStringLiteral("sequencial_pedido"), campo("SEQUENCIAL_PEDIDO")},
                                   {QStringLiteral("sequencial_item_pedido"), c("SEQUENCIAL_ITEM_PEDIDO").value()}})
                         .toDouble();
    if (n > v_total_itens_nota) {
      MessageDlg(u("Este pedido excedeu o total de ") + QString::number(v_total_itens_nota) + u(" itens! Por favor, gere um novo pedido! "),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      foca();
      Abort();
    }
  }
  // 36, 37. What the client and the category require.
  if (vExigeInfPedidoCompraXML == 1) {
    // Both client references are mandatory together: an item number above zero and a product code
    // that is not blank after trimming. The focus moves to the missing field only if it is
    // visible.
    if (c("CODIGO_ITEM_PEDIDO_CLIENTE").asFloat() <= 0) {
      MessageDlg(u("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      if (dlg && dlg->edtItemPedidoCliente->isVisible())
        dlg->edtItemPedidoCliente->setFocus();
      Abort();
    }
    if (c("CODIGO_PRODUTO_CLIENTE").asString().trimmed().isEmpty()) {
      MessageDlg(u("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      if (dlg && dlg->edtCodigoProdutoCliente->isVisible())
        dlg->edtCodigoProdutoCliente->setFocus();
      Abort();
    }
  }
  // The auxiliary quantity is demanded of 'B' items alone; an 'L' item passes without it.
  if (vExigeInfQtdeAuxiliar == 1 && c("MODO_EMBARQUE").asString() == QStringLiteral("B") && c("QUANTIDADE_AUXILIAR").asFloat() <= 0) {
    MessageDlg(u("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (dlg && dlg->DBEdit10->isVisible())
      dlg->DBEdit10->setFocus();
    Abort();
  }
  // 38. The derived fields, then the order's total.
  if (!porUnidade && dlg)
    c("PESO_MEDIO_ESTOQUE").setValue(dlg->xPeso);
  c("QUANTIDADE_ITEM").setValue(qtdGrid);
  c("PESO_ITEM").setValue(pesoGrid);
  // The stored code must be "U" or "P": the stock notice after the post compares with "U" alone,
  // so an item left as "UN" would be measured against the weight available.
  if (tipoExibido == QStringLiteral("KG"))
    c("TIPO_UNIDADE_MEDIDA").setValue(QStringLiteral("P"));
  else if (tipoExibido == QStringLiteral("UN"))
    c("TIPO_UNIDADE_MEDIDA").setValue(QStringLiteral("U"));
  // The order has to be in edit state before its total can be assigned; one already being edited
  // or inserted is left as it is.
  if (MainTable->state() == DataSetState::Browse)
    MainTable->edit();
  zorda::data::Field& totalPedido = MainTable->fieldByName(QStringLiteral("VALOR_TOTAL"));
  // Adding the change, and not the item's full value, keeps an altered item from being counted
  // twice: an order of 1000.00 whose item goes from 100.00 to 150.00 becomes 1050.00. Nothing may
  // refuse the item after this line, or the order would keep a change that was not posted.
  totalPedido.setAsCurrency((totalPedido.asCurrency() + mudanca).rounded(2, Currency::Rounding::HalfEven));
}

// Sends the posted item to the database first, then refreshes what depends on it: the order's
// weights, the payment condition's state and the client's situation. The stock notice and the
// store distribution come last because they concern a row that must already be written.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(DataSet&) {
  // Applied once: the save that follows finds nothing pending.
  if (Q_Item_Pedido.updatesPending()) {
    Q_Item_Pedido.applyUpdates();
    Q_Item_Pedido.commitUpdates();
  }
  Q_Peso.close();
  Q_Peso.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  Q_Peso.open();
  vExecutouAtualizacaoLimiteCredCliente = false;
  HabilitaCondicaoPagamento();
  AtualizaSituacaoCliente();
  // 3. Not enough stock for sale: the remainder goes to the cuts (the database writes them).
  TF_DigitacaoPedidoDetalheProduto* dlg = F_DigitacaoPedidoDetalheProduto.get();
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  // The automatic cut parameter is read only when the list's parameter query is open and has a
  // row. This block informs the user and refuses nothing.
  if (dlg && lista && lista->Q_Parametros.isActive() && !lista->Q_Parametros.isEmpty() &&
      lista->Q_Parametros.fieldByName(QStringLiteral("CORTE_AUTOMATICO_PEDIDO")).asInteger() == 1 &&
      Q_Item_Pedido.fieldByName(QStringLiteral("MODO_EMBARQUE")).asString() == QStringLiteral("L")) {
    zorda::data::Query& estoque = dlg->Q_Estoque_venda;
    const bool unidade = Q_Item_Pedido.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == QStringLiteral("U");
    // A closed or empty stock query counts as nothing available, so any positive quantity then
    // brings up the notice.
    ora::Exact disponivel = estoque.isActive() && !estoque.isEmpty()
                                ? ora::Exact::fromNumber(
                                      estoque.fieldByName(unidade ? QStringLiteral("DISPONIVEL_CAIXA") : QStringLiteral("DISPONIVEL_PESO")).asFloat())
                                : ora::Exact();
    // While an item is being altered, its former quantity is added back to the stock on offer.
    // With 5 available and an item going from 10 to 14, the comparison is 14 against 15 and no
    // notice appears; at 16 it does. The former quantity was kept by BeforePost, since the old
    // value is no longer at hand after the update is applied.
    if (modifica_item)
      disponivel += ora::Exact::fromNumber(quantidadeAnteriorItem);
    if (ora::Exact::fromNumber(Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) > disponivel)
      MessageDlg(u("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!"), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
  }
  // 4. A store-network order: the item takes the stores of the order's distribution.
  if (campo("DISTRIBUICAO_REDE").toInt() == 1) {
    auto q = novaQuery(QString::fromUtf8(sql::itens::distribuicaoRedeDoItem));
    q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value());
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
    q->execSql();
  }
}

// Takes the item's value off the order before the row disappears, the reverse of what the post
// adds. While the order is being edited it is saved with the lowered total and put back in edit
// state. The rows that hang on the item are deleted here, ahead of the item itself.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforeDelete(DataSet&) {
  old_sequencial_produto = Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
  const Currency valor = Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency();
  if (MainTable->state() == DataSetState::Browse)
    MainTable->edit();
  zorda::data::Field& totalPedido = MainTable->fieldByName(QStringLiteral("VALOR_TOTAL"));
  totalPedido.setAsCurrency((totalPedido.asCurrency() - valor).rounded(2, Currency::Rounding::HalfEven));
  if (editandoPedido()) {
    TF_DetailGrid5::Grava();
    MainTable->edit();
  }
  const QVariant item = Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
  for (const char* s : {sql::itens::excluiExportacaoItem, sql::itens::excluiDistribuicaoItem}) {
    auto q = novaQuery(QString::fromUtf8(s));
    q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item);
    q->execSql();
  }
}

// The deletion is still pending in the dataset's cache at this point; applying it here sends it to
// the database at once, before the screen state is worked out from the remaining items.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterDelete(DataSet&) {
  if (Q_Item_Pedido.updatesPending()) {
    Q_Item_Pedido.applyUpdates();
    Q_Item_Pedido.commitUpdates();
  }
  HabilitaCondicaoPagamento();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCliente();
}

// Sets the item buttons and the grid again each time the current item changes, from the order's
// state, its origin and whether the item has been expedited. The first matching case wins. A
// branch that leaves a control unmentioned keeps the state of the previous item, so add controls
// to the branches with care.
void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterScroll(DataSet&) {
  // The event can fire while the form is opening or closing. Without this guard the reads of the
  // order and the last step, which uses F_DigitacaoPedido directly, would work on something
  // absent.
  if (!MainTable || !MainTable->isActive() || !F_DigitacaoPedido.get())
    return;
  // The item panel: its buttons (cuts, price release and re-invoicing included) and the grid.
  auto painel = [this](bool habilita) {
    for (QWidget* w : std::initializer_list<QWidget*>{B_Adiciona, B_Altera, B_Exclui, btnListaCortesProdutos, btnCortarProdutoPedido,
                                                      btnLiberarPrecoVenda, b_Composicao})
      w->setEnabled(habilita);
  };
  auto grade = [this](bool habilita) { HabilitaControles(cxGridItens, habilita); };
  auto cortes = [this](bool habilita) {
    btnListaCortesProdutos->setEnabled(habilita);
    btnCortarProdutoPedido->setEnabled(habilita);
  };
  // Re-invoicing: the items are changed and deleted, not added.
  auto reentrada = [&] {
    B_Adiciona->setEnabled(false);
    B_Altera->setEnabled(true);
    B_Exclui->setEnabled(true);
    cortes(false);
    grade(true);
  };
  const QString o = origem();
  // A consultation shows the order read-only: no item command comes back with the current item.
  if (o != QStringLiteral("CA") && o != QStringLiteral("BO"))
    return;
  // An empty item list counts as having no lots, so the first item of an order can be added.
  const bool semLotes = Q_Item_Pedido.isEmpty() || Q_Item_Pedido.fieldByName(QStringLiteral("EXPEDIDO")).asFloat() <= 0;
  // 1. A closed order, or one derived from another: only its items' view.
  if (campo("FECHADO").toInt() == 1 || !nulo("SEQUENCIAL_PEDIDO_ORIGEM")) {
    B_Adiciona->setEnabled(false);
    B_Exclui->setEnabled(false);
    B_Altera->setEnabled(true);
    cortes(false);
    grade(false);
    return;
  }
  // 2
  if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_C"))
    return;
  const bool faturado = campo("SITUACAO_PED").toString() == QStringLiteral("Faturado");
  const bool refaturado = campo("PEDIDO_REFATURADO").toInt() == 1;
  // Outside the 'R' billing form, a billed order closes adding, deleting and cuts, and so does a
  // re-invoiced one seen from 'CA'. B_Altera keeps its state there. An item with lots read can be
  // changed but not deleted.
  if (RetornaConfig(QStringLiteral("forma_faturamento")).toString() != QStringLiteral("R")) {
    // 3
    if (campo("CONDICAO_PEDIDO").toString() == QStringLiteral("FATURADO") || (refaturado && o != QStringLiteral("BO"))) {
      B_Adiciona->setEnabled(false);
      B_Exclui->setEnabled(false);
      cortes(false);
      grade(false);
    } else if (o != QStringLiteral("BO")) {
      if (semLotes) {
        painel(true);
        grade(true);
      } else {
        B_Altera->setEnabled(true);
        B_Exclui->setEnabled(false);
        cortes(false);
      }
    } else {
      reentrada();
    }
  } else {
    // 4
    const bool normal = (nulo("NUMERO_LACRE") && o == QStringLiteral("CA")) || (campo("MODO_EMBARQUE").toDouble() > 0 && !faturado && !refaturado);
    if (normal) {
      B_Adiciona->setEnabled(true);
      if (semLotes) {
        painel(true);
        grade(true);
      } else {
        B_Altera->setEnabled(true);
        B_Exclui->setEnabled(false);
        grade(false);
        cortes(false);
      }
    } else if (o == QStringLiteral("BO") && !faturado) {
      reentrada();
    } else {
      B_Altera->setEnabled(true);
      cortes(true);
    }
  }
  // 5
  if (F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto)
    btnCalcular->setEnabled(!Q_Item_Pedido.isEmpty());
}

// Adds items in three stages: the preconditions, the command with its dialog, and then the locking
// of the order's header according to whether items exist. The inner block ends the command,
// freeing the dialog and restoring the click, before the header is dealt with.
void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TComponent*) {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  if (lista && lista->vExibirQtdeNegociadaMixProduto) {
    const QString t = edtQuantidadePrevista->Text().trimmed();
    if (t.isEmpty() || t == QStringLiteral("0")) {
      MessageDlg(u("Por favor Informe a Quantidade Prevista, não pode ser 0"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  Visualiza_Descontos();
  {
    ComandoItem comando(this, B_Adiciona);
    try {
      if (B_Adiciona->isEnabled()) {
        if (editandoPedido()) {
          modifica_item = false;
          // The order is saved before its item, so the item has a stored order to belong to.
          // Saving leaves edit state, hence the edit() that follows. modifica_item is false so the
          // stock notice does not give back a former quantity.
          TF_DetailGrid5::Grava();
          MainTable->edit();
        }
        // Drops item changes left pending, so that the apply after the post sends nothing but the
        // new item.
        Q_Item_Pedido.cancelUpdates();
        zorda::data::Query* q = &Q_Item_Pedido;
        comando.dialogo->NovoRegistro(q);
      }
    } catch (...) {
      // A refusal by Abort() arrives here too. The items are read again so the grid shows what is
      // stored, and the exception goes on to the caller.
      reabreItens();
      throw;
    }
    reabreItens();
  }
  const bool temItens = !Q_Item_Pedido.isEmpty();
  // Once the order has items, the client and the representative can no longer be changed, as the
  // prices and limits of the items were checked against them.
  DBEdit1->setEnabled(!temItens);
  DBEdit4->setEnabled(!temItens);
  corEdicao(DBEdit1, !temItens);
  corEdicao(DBEdit4, !temItens);
  B_Cliente->setEnabled(!temItens);
  if (temItens) {
    b_representante->setEnabled(false);
    realiza_consulta = 0;
  } else {
    // Without items the representative may be chosen, except when the filter is 'E' and a
    // representative is typing; then only types 'S' and 'G' may choose.
    const bool restrito = vFiltro_digitacao_pedido == QStringLiteral("E") && vRepresentanteDigitando;
    b_representante->setEnabled(!restrito || vTipoRepresentante == QStringLiteral("S") || vTipoRepresentante == QStringLiteral("G"));
  }
}

// Saves or discards the order's pending edits, makes sure the query still stands on the chosen
// item, and hands it to the dialog. With no items it leaves before a dialog is created.
void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TComponent*) {
  if (Q_Item_Pedido.isEmpty()) {
    realiza_consulta = 1;
    return;
  }
  realiza_consulta = 0;
  ComandoItem comando(this, B_Altera);
  try {
    // A double click on the grid calls this method directly, so the button's state is tested here;
    // with the button disabled the dialog does not open for editing.
    if (B_Altera->isEnabled()) {
      // The key is remembered because saving or cancelling the order may close the item query or
      // move it. It is what brings the cursor back to the chosen item below.
      const QVariant item = Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
      if (editandoPedido()) {
        modifica_item = true;
        // When alterarPedido() answers no, the order's edits are discarded instead of saved. In
        // both cases the order returns to edit state, ready for the new total that the item's post
        // writes.
        if (alterarPedido())
          TF_DetailGrid5::Grava();
        else
          MainTable->cancel();
        MainTable->edit();
      }
      // The closed query is tested first, so the field is not read from it. Without this check the
      // dialog could open on a different item than the one selected.
      if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value() != item) {
        reabreItens();
        Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
      }
      zorda::data::Query* q = &Q_Item_Pedido;
      comando.dialogo->AlteraRegistro(q);
    }
  } catch (...) {
    reabreItens();
    throw;
  }
  reabreItens();
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVDblClick(TComponent* Sender) { B_AlteraClick(Sender); }

// Follows the same path as the change of an item, except that an order being edited is saved
// without consulting alterarPedido(). The total and the dependent rows are handled by the item
// query's delete events, not here.
void TF_DigitacaoPedidoDetalhe::B_ExcluiClick(TComponent*) {
  if (Q_Item_Pedido.isEmpty()) {
    realiza_consulta = 1;
    return;
  }
  ComandoItem comando(this, B_Exclui);
  try {
    if (B_Exclui->isEnabled()) {
      const QVariant item = Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
      if (editandoPedido()) {
        TF_DetailGrid5::Grava();
        MainTable->edit();
      }
      // Especially important before a deletion: if the save moved the cursor, the dialog would be
      // given the wrong item to delete.
      if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value() != item) {
        reabreItens();
        Q_Item_Pedido.locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
      }
      zorda::data::Query* q = &Q_Item_Pedido;
      comando.dialogo->ExcluiRegistro(q);
    }
  } catch (...) {
    reabreItens();
    throw;
  }
  reabreItens();
}

// The release of the current item (its own checks: an item, no remainder of the mix).
void TF_DigitacaoPedidoDetalhe::btnLiberarPrecoVendaClick(TComponent*) { LiberacaoPrecoItem(); }

}  // namespace zorda::sales::orders
