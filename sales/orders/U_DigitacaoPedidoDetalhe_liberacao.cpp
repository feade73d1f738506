// The order editor's side of the price release: it drives the release list it created (F_LiberacaoPreco)
// and the list's editor for the item under the cursor.

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/returns/U_LiberacaoPreco.h"
#include "sales/returns/U_LiberacaoPrecoDetalhe.h"

namespace zorda::sales::orders {

using namespace zorda::ui;
using zorda::sales::returns::F_LiberacaoPreco;
using zorda::sales::returns::F_LiberacaoPrecoDetalhe;
using zorda::sales::returns::TLiberacaoTelaPedido;

namespace {

// An existing release of the order's keys for the item; the item-bound one first.
const char* const kLiberacaoExistente =
    "SELECT ID_LIBERACAO_PRECO FROM ZORDA_VEN.LIBERACAO_PRECO\n"
    " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
    "   AND SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
    "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA AND DATA_VENCIMENTO = :DATA_VENCIMENTO\n"
    "   AND PESO_MINIMO_LIBERACAO = :QUANTIDADE\n"
    "   AND (SEQUENCIAL_ITEM_PEDIDO IS NULL OR SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)\n"
    " ORDER BY SEQUENCIAL_ITEM_PEDIDO NULLS LAST";

}  // namespace

void TF_DigitacaoPedidoDetalhe::LiberacaoPrecoItem() {
  if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty())
    return;
  if (MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).asFloat() > 0) {
    MessageDlg(QString::fromUtf8("Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  auto item = [&](const char* nome) -> zorda::data::Field& { return Q_Item_Pedido.fieldByName(QString::fromLatin1(nome)); };
  auto pedido = [&](const char* nome) -> zorda::data::Field& { return MainTable->fieldByName(QString::fromLatin1(nome)); };
  // The quantity a release of this item is negotiated for; the search binds the same quantity, so a
  // release raised from an item of an order negotiated per item is found again.
  const QString tipoQtde = pedido("TIPO_QTDE_NEGOCIADA").asString();
  const double quantidade = tipoQtde == QLatin1String("P")   ? pedido("QUANTIDADE_PREVISTA").asFloat()
                            : tipoQtde == QLatin1String("I") ? item("QUANTIDADE_ITEM_FATOR").asFloat()
                                                              : 0;
  const QDate emissao = pedido("DATA_EMISSAO").asDateTime().date();
  auto existente = zorda::framework::novaQuery(QLatin1String(kLiberacaoExistente));
  for (const char* c : {"CODIGO_CLIENTE", "CODIGO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO", "CODIGO_EMPRESA"})
    existente->paramByName(QLatin1String(c)).setValue(pedido(c).value());
  existente->paramByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(emissao, QTime(0, 0)));
  existente->paramByName(QStringLiteral("QUANTIDADE")).setAsFloat(quantidade);
  existente->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(item("SEQUENCIAL_PRODUTO").value());
  existente->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item("SEQUENCIAL_ITEM_PEDIDO").value());
  existente->open();

  auto* lista = F_LiberacaoPreco.get();
  auto& pedidoTela = F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido;
  const double seqPedido = pedido("SEQUENCIAL_PEDIDO").asFloat();
  auto termina = [&] {
    if (F_LiberacaoPrecoDetalhe.get())
      F_LiberacaoPrecoDetalhe->vLiberacaoTelaPedido.clear();
    Q_Item_Pedido.close();
    Q_Item_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(seqPedido);
    Q_Item_Pedido.open();
  };
  try {
    lista->DBLookupComboBox1->setKeyValue(pedido("CODIGO_EMPRESA").value());
    pedidoTela.assign(1, TLiberacaoTelaPedido{});
    lista->B_LocalizaClick(lista->B_Localiza);
    TLiberacaoTelaPedido& e = pedidoTela.front();
    if (!existente->isEmpty()) {
      lista->MainTable->locate(QStringLiteral("ID_LIBERACAO_PRECO"), existente->field(0).value());
      e.PRECO_LIBERADO = item("VALOR_UNITARIO").asFloat();
      lista->B_NovoClick(lista->B_Altera);
    } else {
      e.CODIGO_CLIENTE = pedido("CODIGO_ENTIDADE_CLIENTE").asFloat();
      e.CODIGO_REPRESENTANTE = pedido("CODIGO_ENTIDADE_REPRESENTANTE").asFloat();
      e.CODIGO_EMPRESA = pedido("CODIGO_EMPRESA").asFloat();
      e.SEQUENCIAL_TABELA_PRECO = pedido("SEQUENCIAL_TABELA_PRECO").asFloat();
      e.NUMERO_TABELA = pedido("NUMERO_TABELA").asString();
      e.SEQUENCIAL_CONDICAO_PAGAMENTO = pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat();
      e.CODIGO_CONDICAO_PAGAMENTO = pedido("CODIGO_CONDICAO_PAGAMENTO").asString();
      e.CODIGO_PRODUTO = item("CODIGO_PRODUTO").asFloat();
      e.SEQUENCIAL_ITEM_PEDIDO = item("SEQUENCIAL_ITEM_PEDIDO").asFloat();
      e.PRECO_ANTERIOR = 0;
      e.PRECO_LIBERADO = item("VALOR_UNITARIO").asFloat();
      e.DATA = emissao;
      e.PESO_MINIMO_LIBERACAO = quantidade;
      lista->B_NovoClick(lista->B_Novo);
    }
  } catch (...) {
    termina();
    throw;
  }
  termina();
}

}  // namespace zorda::sales::orders
