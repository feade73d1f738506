// The billing screen's " Expedição " tab: one approved order looked up by number, the quantity and
// weight expedited typed per item (each posted item written at once), and the order's expedition
// concluded.

#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_Expedicao_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSet;
using zorda::framework::DataModule_Library;

// Wires the order and its items as master and detail: opening or scrolling Q_Pedido reopens
// Q_Item_Pedido for the current order. Item edits are held as cached updates and reach the
// database through the update object, when Q_Item_PedidoAfterPost() applies them. The events must
// be in place before the first open.
void TF_Faturamento::buildExpedicaoQueries() {
  Q_Pedido.name = QStringLiteral("Q_Pedido");
  Q_Pedido.sql().setText(sql::pedidoExpedicao());
  Q_Pedido.setCachedUpdates(true);
  Q_Item_Pedido.name = QStringLiteral("Q_Item_Pedido");
  Q_Item_Pedido.sql().setText(sql::itemPedidoExpedicao());
  Q_Item_Pedido.setCachedUpdates(true);
  Upd_Item_Pedido.modifySql().setText(sql::atualizaItemExpedicao());
  Q_Item_Pedido.setUpdateObject(&Upd_Item_Pedido);
  Q_Pedido.afterScroll = [this](DataSet&) {
    // Closed before the emptiness test, so that a search without a result does not leave the items
    // of the previous order in the grid.
    Q_Item_Pedido.close();
    if (Q_Pedido.isEmpty())
      return;
    Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(Q_Pedido.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")));
    Q_Item_Pedido.open();
  };
  // A copy of the scroll handler, so it must follow the assignment above. It makes the items load
  // as soon as an order is opened.
  Q_Pedido.afterOpen = Q_Pedido.afterScroll;
  Q_Item_Pedido.afterOpen = [this](DataSet& d) { Q_Item_PedidoAfterOpen(d); };
  Q_Item_Pedido.beforePost = [this](DataSet& d) { Q_Item_PedidoBeforePost(d); };
  Q_Item_Pedido.afterPost = [this](DataSet& d) { Q_Item_PedidoAfterPost(d); };
}

void TF_Faturamento::buildExpedicaoLayout() {
  auto* exp = new QVBoxLayout(tbsExpedicao);
  auto* busca = new QHBoxLayout;
  exp->addLayout(busca);
  auto* rotulo = new TLabel(this, tbsExpedicao, QStringLiteral("lblPedidoExpedicao"), QStringLiteral("&Pedido"));
  edtPedidoExpedicao = new TEdit(this, tbsExpedicao, QStringLiteral("edtPedidoExpedicao"));
  rotulo->setBuddy(edtPedidoExpedicao);
  edtPedidoExpedicao->setMaximumWidth(140);
  btnLocalizaPedidos = new TButton(this, tbsExpedicao, QStringLiteral("btnLocalizaPedidos"), QStringLiteral("&Localizar"));
  btnEditarPedido = new TButton(this, tbsExpedicao, QStringLiteral("btnEditarPedido"), QStringLiteral("&Editar Pedido"));
  btnConcluirExpedicao =
      new TButton(this, tbsExpedicao, QStringLiteral("btnConcluirExpedicao"), QStringLiteral("&Concluir Expedição"));
  for (QWidget* w : std::initializer_list<QWidget*>{rotulo, edtPedidoExpedicao, btnLocalizaPedidos})
    busca->addWidget(w);
  busca->addStretch();
  busca->addWidget(btnEditarPedido);
  busca->addWidget(btnConcluirExpedicao);
  btnLocalizaPedidos->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnLocalizaPedidosClick);
  btnConcluirExpedicao->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnConcluirExpedicaoClick);
  btnEditarPedido->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnEditarPedidoClick);
  edtPedidoExpedicao->OnKeyDown = [this](TComponent* s, int& key, Qt::KeyboardModifiers) {
    if (key == VK_RETURN) {
      // Zeroing the key marks Return as handled, so it gets no further processing after it has
      // started the search.
      key = 0;
      btnLocalizaPedidosClick(s);
    }
  };

  // The order's header, read only.
  auto* dados = new QHBoxLayout;
  exp->addLayout(dados);
  // The first parameter is a reference to the member pointer, so the helper fills the form's own
  // field with the new edit. Each edit sits under its caption and follows the current row of
  // Q_Pedido.
  auto campo = [this, dados](TDBEdit*& e, const char* nome, const char* titulo, const char* field, int largura) {
    auto* v = new QVBoxLayout;
    v->addWidget(new TLabel(this, tbsExpedicao, QStringLiteral("lbl") + QString::fromLatin1(nome), QString::fromUtf8(titulo)));
    e = new TDBEdit(this, tbsExpedicao, QString::fromLatin1(nome));
    e->setDataSource(&DS_Pedido);
    e->setDataField(QString::fromLatin1(field));
    e->setReadOnly(true);
    e->setMinimumWidth(largura);
    v->addWidget(e);
    dados->addLayout(v);
  };
  campo(edtNumeroPedido, "edtNumeroPedido", "Número", "NUMERO_PEDIDO", 80);
  campo(edtDataEmissao, "edtDataEmissao", "Emissão", "DATA_EMISSAO", 90);
  campo(edtDataEntrega, "edtDataEntrega", "Entrega", "DATA_ENTREGA", 90);
  campo(edtCategoria, "edtCategoria", "Categoria", "DESCRICAO_CATEGORIA", 140);
  campo(edtCliente, "edtCliente", "Cliente", "CODIGO_CLIENTE", 70);
  campo(edtNomeCliente, "edtNomeCliente", " ", "NOME_CLIENTE", 220);
  campo(edtRepresentante, "edtRepresentante", "Representante", "CODIGO_REPRESENTANTE", 70);
  campo(edtNomeRepresentante, "edtNomeRepresentante", " ", "RAZAO_SOCIAL_REPRESENTANTE", 200);
  dados->addStretch();

  grdItemPedido = new TcxGridDBBandedTableView(this, tbsExpedicao, QStringLiteral("grdItemPedido"));
  // The flag sets ReadOnly and Editable to opposite values, overriding what readOnlyColumn() gave.
  // The two "Expedido" columns pass true and are the ones the user types in.
  auto col = [](const char* field, const char* titulo, int largura, const char* banda, bool digitado) {
    TColumn c = readOnlyColumn(field, titulo, largura);
    c.Band = QString::fromUtf8(banda);
    c.ReadOnly = !digitado;
    c.Editable = digitado;
    return c;
  };
  grdItemPedido->setColumns({col("CODIGO_PRODUTO", "Código", 70, "", false),
                             col("DESCRICAO_PRODUTO", "Produto", 280, "", false),
                             col("QUANTIDADE_PESO_PEDIDO", "Peso", 90, "Vendido", false),
                             col("QUANTIDADE_UND_PEDIDO", "Quantidade", 90, "Vendido", false),
                             col("QUANTIDADE_EXPEDIDO", "Quantidade", 90, "Expedido", true),
                             col("QUANTIDADE_PESO", "Peso", 90, "Expedido", true)});
  grdItemPedido->setDataSource(&DS_Item_Pedido);
  exp->addWidget(grdItemPedido, 1);
}

// Brings the tab back to its state without an order. The items are closed before the order they
// depend on, and the focus returns to the number field for the next search.
void TF_Faturamento::fechaPedidoExpedicao() {
  Q_Item_Pedido.close();
  Q_Pedido.close();
  setActiveControl(edtPedidoExpedicao);
}

void TF_Faturamento::btnLocalizaPedidosClick(TComponent*) {
  const QString numero = edtPedidoExpedicao->Text().trimmed();
  // Shared ending of the refusals: message, then both queries closed. It returns from the lambda
  // alone, so each call needs its own return after it.
  const auto para = [this](TMsgDlgType tipo, const QString& texto) {
    MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
    fechaPedidoExpedicao();
  };
  if (numero.isEmpty()) {
    para(TMsgDlgType::mtWarning, QStringLiteral("Informe o número do pedido!"));
    return;
  }
  bool ok = false;
  const double seq = numero.toDouble(&ok);
  Q_Item_Pedido.close();
  Q_Pedido.close();
  Q_Pedido.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
  // Text that is no number, such as "12x", searches for -1 and so takes the ordinary route of a
  // search instead of raising a conversion error; "1052" searches for 1052.
  Q_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(ok ? seq : -1);
  Q_Pedido.open();
  // Opening has already loaded the items through afterOpen, which is why the refusals below close
  // both queries and do not merely show a message.
  if (Q_Pedido.isEmpty()) {
    para(TMsgDlgType::mtWarning, QStringLiteral("Pedido não encontrado!"));
    return;
  }
  const QString situacao = Q_Pedido.fieldByName(QStringLiteral("SITUACAO")).asString();
  const QString aprovado = QStringLiteral("Pedido deve estar com situação \"Aprovado\".");
  // An expedited order is refused when billed or when not 'A'. If it is 'A', the user is asked
  // only when every item is counted as expedited: with 3 items and COUNT_EXPEDIDO 3 the question
  // appears, with 3 and 2 the grid opens directly. An order not yet expedited just has to be 'A'.
  if (Q_Pedido.fieldByName(QStringLiteral("EXPEDIDO")).asInteger() == 1) {
    if (situacao == QLatin1String("F")) {
      para(TMsgDlgType::mtWarning, QStringLiteral("Pedido já faturado. Nenhuma alteração será permitida."));
      return;
    }
    if (situacao != QLatin1String("A")) {
      para(TMsgDlgType::mtWarning, aprovado);
      return;
    }
    if (Q_Pedido.fieldByName(QStringLiteral("QUANTIA_ITENS")).asInteger() ==
            Q_Pedido.fieldByName(QStringLiteral("COUNT_EXPEDIDO")).asInteger() &&
        MessageDlg(QStringLiteral("Pedido já foi expedido. Deseja alterar os dados de expedição?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
      fechaPedidoExpedicao();
      return;
    }
  } else if (situacao != QLatin1String("A")) {
    para(TMsgDlgType::mtWarning, aprovado);
    return;
  }
  setActiveControl(grdItemPedido);
  grdItemPedido->setSelectedIndex(grdItemPedido->columnOfField(QStringLiteral("QUANTIDADE_EXPEDIDO")));
}

// Weights show three decimals and quantities two, with thousands separators: 1234.5 appears as
// 1,234.500 or 1,234.50 in the separators of the locale. The format touches the display and not
// the stored value.
void TF_Faturamento::Q_Item_PedidoAfterOpen(DataSet&) {
  for (const char* c : {"QUANTIDADE_PESO_PEDIDO", "QUANTIDADE_PESO"})
    Q_Item_Pedido.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.000"));
  for (const char* c : {"QUANTIDADE_UND_PEDIDO", "QUANTIDADE_EXPEDIDO"})
    Q_Item_Pedido.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
}

// Checks the item before it is posted. A quantity must be present and may be zero; a weight may be
// empty, but not negative.
void TF_Faturamento::Q_Item_PedidoBeforePost(DataSet&) {
  const auto& quantidade = Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_EXPEDIDO"));
  const auto& peso = Q_Item_Pedido.fieldByName(QStringLiteral("QUANTIDADE_PESO"));
  const auto recusa = [this](const QString& texto, const char* campo) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    setActiveControl(grdItemPedido);
    grdItemPedido->setSelectedIndex(grdItemPedido->columnOfField(QString::fromLatin1(campo)));
    // Abort() raises an exception, so the post is cancelled and Q_Item_PedidoAfterPost() does not
    // write the row. The focus is moved first, leaving the user on the column to correct.
    Abort();
  };
  if (quantidade.isNull() || quantidade.asFloat() < 0)
    recusa(QStringLiteral("A \"quantidade\" não pode ser menor que zero!"), "QUANTIDADE_EXPEDIDO");
  if (!peso.isNull() && peso.asFloat() < 0)
    recusa(QStringLiteral("O \"peso\" não pode ser menor zero!"), "QUANTIDADE_PESO");
}

// Each posted item is written at once.
void TF_Faturamento::Q_Item_PedidoAfterPost(DataSet&) {
  // applyUpdates() sends the cached row through the update statement, and commitUpdates() then
  // clears the cache so that the same change is not sent again with the next item. The order of
  // the two calls matters.
  Q_Item_Pedido.applyUpdates();
  Q_Item_Pedido.commitUpdates();
}

void TF_Faturamento::btnConcluirExpedicaoClick(TComponent*) {
  if (!Q_Pedido.isActive() || Q_Pedido.isEmpty())
    return;  // no order looked up
  if (MessageDlg(QStringLiteral("Deseja concluir a expedição do pedido?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  auto& db = DataModule_Library->Database1;
  try {
    auto q = zorda::framework::novaQuery(sql::concluiExpedicao());
    // The key comes from the order on screen, so Q_Pedido must stay open until the statement has
    // run; it is closed at the end of the method.
    q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(Q_Pedido.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")));
    q->execSql();
    // No transaction is started in this method, so commit and rollback each ask first whether one
    // is open.
    if (db.inTransaction())
      db.commit();
  } catch (...) {
    if (db.inTransaction())
      db.rollback();
    // Rethrowing skips the refresh and the closing below, so after a failure the order is still on
    // screen and can be concluded again.
    throw;
  }
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  Q_Item_Pedido.close();
  Q_Pedido.close();
  edtPedidoExpedicao->setText(QString());
  setActiveControl(edtPedidoExpedicao);
}

}  // namespace zorda::billing
