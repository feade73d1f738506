// The order as a whole: the negotiated mix (the remainder of the planned quantity, repricing every
// item at the minimum for the order's total), each row's minimum price and its marking in the grid,
// and replacing an item by the components of its product.
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_itens_sql.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_sql.h"

#include <QLocale>
#include <QToolTip>
#include <cmath>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* repreco =
    "UPDATE /*PRG#270*/ ZORDA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = :PRECO_MINIMO, PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO,"
    " VALOR_UNITARIO_TABELA = :PRECO_MINIMO_TABELA, VALOR_UNITARIO_MINIMO = :PRECO_MINIMO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO";

const char* composicao = "SELECT /*PRG# 8339*/ C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE FROM ZORDA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = :P"
                         " ORDER BY C.ID_COMPOSICAO";

const char* insereComponente =
    "INSERT /*PRG# 8339*/ INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
    " QUANTIDADE_ORIGINAL, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA)"
    " SELECT ZORDA_VEN.SQ_ITEM_PEDIDO.NEXTVAL, :SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PRODUTO, 0, 0, 0, :TIPO_UNIDADE_MEDIDA, 'B',"
    " P.PERMITE_CARREGAR_PRODUCAO_DIA FROM ZORDA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";

// The order's total over the items not cancelled, as the item query reads it.
zorda::data::Currency totalDosItens(zorda::data::Query& itens) {
  return itens.isActive() && !itens.isEmpty() ? itens.fieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).asCurrency()
                                              : zorda::data::Currency();
}

// The order's total moved by a change of its items, to the cent half to even.
void moveTotalPedido(zorda::data::DataSet& pedido, zorda::data::Currency mudanca) {
  zorda::data::Field& total = pedido.fieldByName(QStringLiteral("VALOR_TOTAL"));
  total.setAsCurrency((total.asCurrency() + mudanca).rounded(2, zorda::data::Currency::Rounding::HalfEven));
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::edtQuantidadePrevistaExit(TComponent*) {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  if (!lista || !lista->vExibirQtdeNegociadaMixProduto)
    return;
  if (MainTable->state() == DataSetState::Browse)
    MainTable->edit();
  const zorda::data::Currency total = Q_Item_Pedido.isEmpty() ? zorda::data::Currency() : Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asCurrency();
  const double restante = (zorda::data::Currency::fromVariant(campo("QUANTIDADE_PREVISTA")) - total).rounded(0, zorda::data::Currency::Rounding::HalfEven).toDouble();
  MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).setValue(restante < 0 ? 0.0 : restante);
  QuantidadePrevista_OK = campo("QUANTIDADE_PREVISTA").toDouble() > 0;
  if (MainTable->state() == DataSetState::Insert && Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK &&
      CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok && QuantidadePrevista_OK)
    B_Adiciona->Click();
  atualizaPrecoMinimoItens();
}

void TF_DigitacaoPedidoDetalhe::btnCalcularClick(TComponent*) {
  if (!btnCalcular->isEnabled())
    return;
  auto salva = [this](bool modifica) {
    if (!editandoPedido())
      return;
    modifica_item = modifica;
    if (alterarPedido())
      TF_DetailGrid5::Grava();
    else
      MainTable->cancel();
    MainTable->edit();
  };
  // 1. A planned quantity not reached becomes the items' total, when the user agrees.
  if (campo("RESTANTE_MIX_PRODUTO").toDouble() > 0) {
    if (MessageDlg(u("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida. Deseja atualizar a quantidade prevista e prosseguir?") +
                       QStringLiteral("\n") + u("(Obs: O Valor Unitário Mínimo será calculado com base na nova quantidade prevista)."),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
    if (editandoPedido()) {
      salva(true);
      MainTable->fieldByName(QStringLiteral("QUANTIDADE_PREVISTA"))
          .setAsCurrency(Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asCurrency().rounded(0, zorda::data::Currency::Rounding::HalfEven));
      MainTable->fieldByName(QStringLiteral("RESTANTE_MIX_PRODUTO")).setValue(0);
    }
  }
  // 2.
  salva(false);
  // 3. Every item at the minimum of its own line for the order's total, in one transaction; the order's
  // total moves by what the items' total changed.
  Q_Item_Pedido.cancelUpdates();
  const zorda::data::Currency antes = totalDosItens(Q_Item_Pedido);
  const double quantidade = Q_Item_Pedido.isEmpty() ? 0 : Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asFloat();
  const QVariant empresa =
      F_DigitacaoPedido.get() ? F_DigitacaoPedido->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value() : campo("CODIGO_EMPRESA");
  zorda::data::Connection* db = Q_Item_Pedido.connection();
  const bool propria = !db->inTransaction();
  if (propria)
    db->startTransaction();
  try {
    auto upd = novaQuery(QString::fromUtf8(repreco));
    Q_Item_Pedido.disableControls();
    for (Q_Item_Pedido.first(); !Q_Item_Pedido.eof(); Q_Item_Pedido.next()) {
      auto it = [this](const char* n) { return Q_Item_Pedido.fieldByName(QString::fromLatin1(n)).value(); };
      ConsultaPoliticaPreco(campo("SEQUENCIAL_TABELA_PRECO"), it("SEQUENCIAL_PRODUTO"), empresa, campo("CODIGO_CLIENTE"),
                            campo("SEQUENCIAL_CONDICAO_PAGAMENTO"), it("SEQUENCIAL_LINHA"), campo("SEQUENCIAL_REGIAO_VENDA"),
                            campo("CODIGO_REPRESENTANTE"), campo("ID_ESPECIE_COBRANCA"), campo("ID_SECAO_COMERCIAL"), 0, quantidade,
                            it("SEQUENCIAL_ITEM_PEDIDO"), it("ID_CAMPANHA_FIFO"), campo("DATA_EMISSAO"));
      if (Q_PPL_TABELA_PRECO.isEmpty() || Q_PPL_TABELA_PRECO.fieldByName(QStringLiteral("PRECO_MINIMO")).asFloat() <= 0)
        continue;
      for (const char* p : {"PRECO_MINIMO", "PESO_MINIMO_NEGOCIADO", "PRECO_MINIMO_TABELA"})
        upd->paramByName(QString::fromLatin1(p)).setValue(Q_PPL_TABELA_PRECO.fieldByName(QString::fromLatin1(p)).value());
      upd->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(it("SEQUENCIAL_ITEM_PEDIDO"));
      upd->execSql();
    }
    Q_Item_Pedido.enableControls();
    if (propria)
      db->commit();
  } catch (...) {
    Q_Item_Pedido.enableControls();
    if (propria && db->inTransaction())
      db->rollback();
    reabreItens();
    throw;
  }
  // 4.
  reabreItens();
  const zorda::data::Currency depois = totalDosItens(Q_Item_Pedido);
  if (MainTable->state() == DataSetState::Browse)
    MainTable->edit();
  moveTotalPedido(*MainTable, depois - antes);
  atualizaPrecoMinimoItens();
}

void TF_DigitacaoPedidoDetalhe::atualizaPrecoMinimoItens() {
  precoMinimoItem.clear();
  if (campo("FECHADO").toDouble() > 0 || !Q_Item_Pedido.isActive())
    return;
  if (campo("VARIACAO_UNIDADE_VENDIDA").toDouble() > 0)
    pnlMensagemGrid->setVisible(false);
  const bool mix = F_DigitacaoPedido.get() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
  const QVariant empresa = campo("CODIGO_EMPRESA");
  const auto marca = Q_Item_Pedido.bookmark();
  for (Q_Item_Pedido.first(); !Q_Item_Pedido.eof(); Q_Item_Pedido.next()) {
    auto it = [this](const char* n) { return Q_Item_Pedido.fieldByName(QString::fromLatin1(n)).value(); };
    const double quantidade = mix ? std::max(campo("QUANTIDADE_PREVISTA").toDouble(), it("TOTAL_QUANTIDADE_ITEM").toDouble())
                                  : it("QUANTIDADE_ITEM_FATOR").toDouble();
    ConsultaPoliticaPreco(it("SEQUENCIAL_TABELA_PRECO"), it("SEQUENCIAL_PRODUTO"), empresa, campo("CODIGO_CLIENTE"),
                          campo("SEQUENCIAL_CONDICAO_PAGAMENTO"), it("SEQUENCIAL_LINHA"), campo("SEQUENCIAL_REGIAO_VENDA"),
                          campo("CODIGO_REPRESENTANTE"), campo("ID_ESPECIE_COBRANCA"), campo("ID_SECAO_COMERCIAL"), 0, quantidade,
                          it("SEQUENCIAL_ITEM_PEDIDO"), it("ID_CAMPANHA_FIFO"), campo("DATA_EMISSAO"));
    precoMinimoItem.insert(it("SEQUENCIAL_ITEM_PEDIDO").toLongLong(),
                           Q_PPL_TABELA_PRECO.isEmpty() ? 0.0 : Q_PPL_TABELA_PRECO.fieldByName(QStringLiteral("PRECO_MINIMO")).asFloat());
  }
  if (Q_Item_Pedido.bookmarkValid(marca))
    Q_Item_Pedido.gotoBookmark(marca);
  cxGridItens->viewport()->update();
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVCustomDrawCell(TComponent*, TGridCell& Cell) {
  Cell.TextColor = QColor(Qt::black);
  if (Cell.Value(QStringLiteral("ROTULO")).toString() == QStringLiteral("CANCELADO"))
    Cell.TextColor = QColor(Qt::red);
  if (Cell.Value(QStringLiteral("QUANTIDADE")).toDouble() == 0 && Cell.Value(QStringLiteral("QUANTIDADE_CORTE")).toDouble() > 0)
    Cell.TextColor = QColor(Qt::darkGreen);
  if (Cell.Selected) {
    Cell.TextColor = QColor(Qt::white);
    Cell.Background = QColor(0x0A, 0x24, 0x6A);
  }
  if (vPERMITE_LIBERAR_PRECO_VENDA && Q_Item_Pedido.state() != DataSetState::Edit) {
    const auto m = precoMinimoItem.constFind(Cell.Value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toLongLong());
    if (m != precoMinimoItem.constEnd() && Cell.Value(QStringLiteral("VALOR_UNITARIO")).toDouble() < *m) {
      Cell.TextColor = QColor(Qt::red);
      pnlMensagemGrid->setVisible(true);
    }
  }
}

void TF_DigitacaoPedidoDetalhe::b_ComposicaoClick(TComponent*) {
  if (!b_Composicao->isEnabled() || !Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty() || Q_Item_Pedido.state() == DataSetState::Insert)
    return;
  if (editandoPedido()) {
    TF_DetailGrid5::Grava();
    MainTable->edit();
  }
  const QVariant produto = Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
  auto comp = novaQuery(QString::fromUtf8(composicao));
  comp->paramByName(QStringLiteral("P")).setValue(produto);
  comp->open();
  if (comp->isEmpty()) {
    MessageDlg(u("Este produto não possui composição!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  // The components take the unit type of the occurrence report's item when that list is open, else
  // the replaced item's; the delete and the inserts stand or fall together.
  const QString tipo =
      Q_boletim_ocorrencia_dev_item.isActive() && !Q_boletim_ocorrencia_dev_item.isEmpty()
          ? Q_boletim_ocorrencia_dev_item.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString()
          : (Q_Item_Pedido.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == QStringLiteral("UN") ? QStringLiteral("U") : QStringLiteral("P"));
  const QVariant item = Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
  const zorda::data::Currency valor = Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL")).asCurrency();
  zorda::data::Connection* db = Q_Item_Pedido.connection();
  const bool propria = !db->inTransaction();
  if (propria)
    db->startTransaction();
  try {
    // The item's delete: its export and distribution rows, the row itself.
    for (const char* s : {sql::itens::excluiExportacaoItem, sql::itens::excluiDistribuicaoItem,
                          "DELETE /*PRG#270*/ FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO"}) {
      auto q = novaQuery(QString::fromUtf8(s));
      q->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(item);
      q->execSql();
    }
    auto ins = novaQuery(QString::fromUtf8(insereComponente));
    for (comp->first(); !comp->eof(); comp->next()) {
      ins->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
      ins->paramByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(tipo);
      ins->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(comp->field(0).value());
      ins->execSql();
    }
    if (propria)
      db->commit();
  } catch (...) {
    if (propria && db->inTransaction())
      db->rollback();
    reabreItens();
    throw;
  }
  old_sequencial_produto = produto.toDouble();
  if (MainTable->state() == DataSetState::Browse)
    MainTable->edit();
  moveTotalPedido(*MainTable, -valor);
  reabreItens();
  HabilitaCondicaoPagamento();
  vExecutouAtualizacaoLimiteCredCliente = false;
  AtualizaSituacaoCliente();
}

void TF_DigitacaoPedidoDetalhe::Q_CondicaoDescontoBeforeOpen(DataSet&) {
  TF_DigitacaoPedido* lista = F_DigitacaoPedido.get();
  const QVariant empresa = lista && lista->Q_Empresa.isActive() && !lista->Q_Empresa.isEmpty() ? lista->empresaSelecionada() : campo("CODIGO_EMPRESA");
  const std::pair<const char*, QVariant> ps[] = {{"p_codigo_empresa", empresa},
                                                 {"p_codigo_cliente", campo("CODIGO_CLIENTE")},
                                                 {"p_codigo_representante", campo("CODIGO_REPRESENTANTE")},
                                                 {"p_seq_especie_cobranca", campo("ID_ESPECIE_COBRANCA")},
                                                 {"p_seq_condicao_pagamento", campo("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                                 {"p_id_secao_comercial", campo("ID_SECAO_COMERCIAL")}};
  for (const auto& [nome, valor] : ps)
    Q_CondicaoDesconto.paramByName(QString::fromLatin1(nome)).setValue(valor);
}

void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
  if (!MainTable || !MainTable->isActive())
    return;
  auto q = novaQuery(QString::fromUtf8(sql::descontos));
  const std::pair<const char*, QVariant> ps[] = {{"codigo_representante", campo("CODIGO_REPRESENTANTE")},
                                                 {"codigo_cliente", campo("CODIGO_CLIENTE")},
                                                 {"sequencial_categoria_pedido", campo("SEQUENCIAL_CATEGORIA_PEDIDO")},
                                                 {"codigo_empresa", campo("CODIGO_EMPRESA")},
                                                 {"especie_cobranca", campo("ID_ESPECIE_COBRANCA")},
                                                 {"condicao_pagamento", campo("SEQUENCIAL_CONDICAO_PAGAMENTO")}};
  for (const auto& [nome, valor] : ps)
    q->paramByName(QString::fromLatin1(nome)).setValue(valor);
  q->open();
  auto v = [&q](const char* n) { return q->isEmpty() ? QVariant() : q->fieldByName(QString::fromLatin1(n)).value(); };
  auto d = [&v](const char* n) { return v(n).toDouble(); };
  auto um = [&v](const char* n) { return v(n).toInt() == 1; };
  // 1
  promocional_ate = d("DESCONTO_PROMOCIONAL_ATE");
  especial_ate = d("DESCONTO_ESPECIAL_ATE");
  financeiro_ate = d("DESCONTO_FINANCEIRO_ATE");
  const QVariant validade = v("DATA_VALIDADE_SUFRAMA");
  const bool suframa = !v("SUFRAMA").isNull() && v("SUFRAMA").isValid() &&
                       !(validade.isValid() && !validade.isNull() && campo("DATA_EMISSAO").toDateTime().date() > validade.toDateTime().date());
  const bool especial = um("CLIENTE_PERMITE_ESPECIAL") && um("DESCONTO_ESPECIAL");
  // 2. Nothing to grant: no tab.
  if (!um("DESCONTO_PROMOCIONAL") && d("VALOR_DESCONTO_PROMOCIONAL") <= 0 && !um("DESCONTO_CONCEDIDO") && d("DESCONTO_FINANCEIRO") <= 0 &&
      !suframa && !especial) {
    PageControl1->setPageVisible(TabSheet1, false);
    return;
  }
  PageControl1->setPageVisible(TabSheet1, true);
  // 6. A billed order keeps its discounts; the captions and edits follow in any case.
  auto grava = [this](const char* nome, const QVariant& valor) {
    if (campo("SITUACAO").toString() == QStringLiteral("F"))
      return;
    if (MainTable->state() == DataSetState::Browse)
      MainTable->edit();
    MainTable->fieldByName(QString::fromLatin1(nome)).setValue(valor);
  };
  auto mostra = [](std::initializer_list<QWidget*> ws, bool visivel) {
    for (QWidget* w : ws)
      w->setVisible(visivel);
  };
  // 3. Promotional discount, or the SUFRAMA rate.
  lblSuframa->setVisible(false);
  if (suframa) {
    mostra({lblDescontoPromocional, DBEdit2}, true);
    DBEdit2->setEnabled(false);
    lblSuframa->setVisible(true);
    grava("DESCONTO_PROMOCIONAL", d("ALIQUOTA_SUFRAMA"));
  } else if (!um("DESCONTO_PROMOCIONAL")) {
    mostra({lblDescontoPromocional, DBEdit2, lblPercPromocional}, false);
    grava("DESCONTO_PROMOCIONAL", 0);
  } else {
    mostra({lblDescontoPromocional, DBEdit2, lblPercPromocional}, true);
    DBEdit2->setEnabled(true);
  }
  if (d("VALOR_DESCONTO_PROMOCIONAL") > 0) {
    grava("DESCONTO_PROMOCIONAL", d("VALOR_DESCONTO_PROMOCIONAL"));
    mostra({lblDescontoPromocional, DBEdit2, lblPercPromocional}, true);
    DBEdit2->setEnabled(false);
  }
  // 4. Financial discount.
  if (!um("DESCONTO_CONCEDIDO")) {
    mostra({lblDescontoFinanceiro, DBEdit8}, false);
    grava("DESCONTO_DUPLICATA", 0);
  } else {
    mostra({lblDescontoFinanceiro, DBEdit8}, true);
  }
  if (d("DESCONTO_FINANCEIRO") > 0) {
    grava("DESCONTO_DUPLICATA", d("DESCONTO_FINANCEIRO"));
    mostra({lblDescontoFinanceiro, DBEdit8}, true);
    DBEdit8->setEnabled(false);
  }
  // 5. Special discount.
  if (!especial) {
    mostra({lblDescontoEspecial, DBEdit7}, false);
    grava("DESCONTO_ESPECIAL", 0);
  } else {
    mostra({lblDescontoEspecial, DBEdit7}, true);
  }
  if (d("VALOR_DESCONTO_ESPECIAL") > 0) {
    grava("DESCONTO_ESPECIAL", d("VALOR_DESCONTO_ESPECIAL"));
    mostra({lblDescontoEspecial, DBEdit7}, true);
    DBEdit7->setEnabled(false);
  }
  // The conditions that apply to the order's keys.
  Q_CondicaoDesconto.close();
  Q_CondicaoDesconto.open();
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseMove(const QPoint& posicao) {
  const QModelIndex i = cxGridItens->indexAt(posicao);
  const TColumn* c = i.isValid() ? cxGridItens->column(i.column()) : nullptr;
  if (!c || c->Name != QStringLiteral("UNIDADES_VENDIDAS")) {
    cxGridItensDBTVMouseLeave();
    return;
  }
  if (i.row() == linhaHintItens)
    return;
  linhaHintItens = i.row();
  QToolTip::showText(cxGridItens->viewport()->mapToGlobal(posicao), u("Base de calculo para variação de preços por unidade vendida"),
                     cxGridItens->viewport());
}

void TF_DigitacaoPedidoDetalhe::cxGridItensDBTVMouseLeave() {
  QToolTip::hideText();
  linhaHintItens = -1;
}

}  // namespace zorda::sales::orders
