// TF_DigitacaoPedidoDetalhe: the client's credit figures and the two limit checks the order's save
// asks; closing and reopening an order with their guards (species minimum, client's purchase order,
// automatic close of an order already on a load); the card link requested on the way to closing; the
// release of an order whose client's registry consultation failed.
#include "framework/DataModule_Library.h"
#include "platform/data/currency.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "platform/data/connection.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe_sql.h"
#include "sales/orders/U_MotivoSintegra.h"
#include "sales/returns/Cielo_API_Checkout.h"

#include <QLocale>
#include <cmath>

namespace zorda::sales::orders {

using namespace zorda::framework;
using zorda::sales::returns::TCieloCheckout;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// A null dataset counts as not being edited, so callers need no test of their own.
bool editando(const zorda::data::DataSet* ds) {
  return ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
}

// "##,###,##0.00" with the Brazilian separators.
QString valorFormatado(double v) {
  // The locale is fixed, so the text does not change with the machine's settings: 1234.5 becomes
  // 1.234,50.
  QLocale br(QLocale::Portuguese, QLocale::Brazil);
  return br.toString(v, 'f', 2);
}

}  // namespace

// Shows the message and leaves through Abort. Callers count on it not returning: the code after a
// call assumes that the refused condition does not hold.
void TF_DigitacaoPedidoDetalhe::recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// ---------------------------------------------------------------------------------------------
// Credit figures and limits.

void TF_DigitacaoPedidoDetalhe::AtualizaSituacaoCliente() {
  // Closed before the client is looked up, so that when none is found the credit query stays
  // inactive. The limit checks read that as no figures, rather than using the previous client's.
  Q_Credito_Cliente.close();
  Q_Cliente.close();
  Q_Cliente.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(campo("CODIGO_ENTIDADE_CLIENTE"));
  Q_Cliente.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(campo("CODIGO_EMPRESA"));
  Q_Cliente.open();
  if (Q_Cliente.isEmpty())
    return;
  const QVariant codigoCliente = Q_Cliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
  // The setting chooses the source of the figures: with 1 they come from the snapshot, refreshed
  // first by the procedure; otherwise from the plain credit query. The text must be set before the
  // parameters below are filled.
  if (vUtilizaLimiteCreditoRpl.toInt() == 1) {
    Q_Credito_Cliente.sql().setText(sql::creditoClienteRpl());
    // The procedure runs once and then not again until the flag is cleared, so repeated limit
    // checks on the same order do not each pay for it.
    if (!vExecutouAtualizacaoLimiteCredCliente && !campo("CODIGO_ENTIDADE_CLIENTE").toString().trimmed().isEmpty()) {
      prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_CODIGO_CLIENTE")).setValue(codigoCliente);
      prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_EMPRESA_LOCAL")).setValue(campo("CODIGO_EMPRESA"));
      zorda::data::Connection* db = prcAtualizaHistCreditoCliente.connection();
      // Up to three tries, ending at the first one that reports P_ATUALIZOU = 1. A try that fails
      // waits, if pausa is set, before the next; one that runs but reports 0 is repeated at once.
      for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // The snapshot commits on its own only when no other work is open: a save under way keeps
        // its transaction whole.
        const bool propria = db && !db->inTransaction();
        if (propria)
          db->startTransaction();
        bool atualizou = false;
        try {
          // Reset on each try, so a value left by an earlier one cannot be taken for success.
          prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_ATUALIZOU")).setValue(0);
          prcAtualizaHistCreditoCliente.execProc();
          atualizou = prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_ATUALIZOU")).value().toInt() == 1;
          if (propria && db->inTransaction())
            db->commit();
        } catch (...) {
          // Undoes only a transaction opened here. The exception ends here too: a failed refresh
          // does not stop the order, and the figures are read below as they stand.
          if (propria && db->inTransaction())
            db->rollback();
          if (pausa)
            pausa(1000);
        }
        if (atualizou)
          break;
      }
      // Set whatever the tries gave, so later calls only read the figures again.
      // btnAtualizaLimiteCreditoClick clears it when the user asks for a new refresh.
      vExecutouAtualizacaoLimiteCredCliente = true;
    }
  } else {
    Q_Credito_Cliente.sql().setText(QString::fromUtf8(sql::creditoCliente));
  }
  Q_Credito_Cliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigoCliente);
  // These parameters are filled only for the snapshot statement.
  if (vUtilizaLimiteCreditoRpl.toInt() == 1) {
    Q_Credito_Cliente.paramByName(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO").toDouble());
    Q_Credito_Cliente.paramByName(QStringLiteral("codigo_cliente")).setValue(codigoCliente);
  }
  Q_Credito_Cliente.paramByName(QStringLiteral("data_entrega")).setValue(campo("DATA_ENTREGA"));
  Q_Credito_Cliente.paramByName(QStringLiteral("sequencial_condicao_pagamento")).setValue(campo("SEQUENCIAL_CONDICAO_PAGAMENTO"));
  Q_Credito_Cliente.paramByName(QStringLiteral("codigo_empresa")).setValue(campo("CODIGO_EMPRESA"));
  Q_Credito_Cliente.paramByName(QStringLiteral("sequencial_categoria_pedido")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
  Q_Credito_Cliente.open();
}

// Tells whether valorPendente is more than the client's available balance. It blocks only when
// both the order's category and the client are marked for it. With 500.00 available, 500.00 passes
// and 500.01 does not. Orders charged as CT are exempt, and missing figures block nothing.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(zorda::data::Currency valorPendente, bool atualizaItem) {
  if (campo("TIPO_ESPECIE_COBRANCA").toString() == QStringLiteral("CT"))
    return false;
  // Without the snapshot the figures are queried afresh on each call; with it, an open result is
  // used again.
  if (!Q_Credito_Cliente.isActive() || vUtilizaLimiteCreditoRpl.toInt() == 0)
    AtualizaSituacaoCliente();
  if (!Q_Credito_Cliente.isActive() || Q_Credito_Cliente.isEmpty())
    return false;
  const zorda::data::Currency saldo = Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).asCurrency();
  // The balance is noted on the item before the blocking flags are looked at, so it is kept even
  // where the limit does not block.
  if (atualizaItem && Q_Item_Pedido.findField(QStringLiteral("LIMITE_CREDITO_CLIENTE"))) {
    if (!editando(&Q_Item_Pedido))
      Q_Item_Pedido.edit();
    Q_Item_Pedido.fieldByName(QStringLiteral("LIMITE_CREDITO_CLIENTE")).setValue(Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).value());
  }
  Q_Categoria.close();
  Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO"));
  Q_Categoria.open();
  const bool categoriaBloqueia = !Q_Categoria.isEmpty() && Q_Categoria.fieldByName(QStringLiteral("BLOQUEIO_POR_LIMITE")).asInteger() == 1;
  const bool clienteBloqueia = Q_Credito_Cliente.fieldByName(QStringLiteral("BLOQUEIO_LIMITE_CLIENTE")).asInteger() == 1;
  return categoriaBloqueia && clienteBloqueia && valorPendente > saldo;
}

// Compares the order's total plus the pending value with the limit per order. With a limit of 1000
// and a total of 900, a pending 100 passes and 100.01 does not. The day's other orders play no
// part here; UltrapassouLimiteDia counts them.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(zorda::data::Currency valorPendente) {
  if (campo("TIPO_ESPECIE_COBRANCA").toString() == QStringLiteral("CT"))
    return false;
  if (!Q_Credito_Cliente.isActive())
    AtualizaSituacaoCliente();
  const zorda::data::Currency limite = limiteDoPedido();
  return limite > zorda::data::Currency() &&
         zorda::data::Currency::fromVariant(campo("VALOR_TOTAL")) + valorPendente > limite;
}

zorda::data::Currency TF_DigitacaoPedidoDetalhe::limiteDoPedido() {
  // The client's own limit; 0 takes the head office's, a negative one means none. A failure to read
  // counts as no limit.
  try {
    if (Q_Credito_Cliente.isActive() && !Q_Credito_Cliente.isEmpty()) {
      const zorda::data::Currency proprio = Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO")).asCurrency();
      const zorda::data::Currency rede = Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO_REDE")).asCurrency();
      if (proprio > zorda::data::Currency())
        return proprio;
      // An own limit of 0 with 5000 at the head office gives 5000. An own limit of -1 fails both
      // tests and falls through to the zero below, so the head office's limit is not used.
      if (proprio.isZero())
        return rede > zorda::data::Currency() ? rede : zorda::data::Currency();
    }
  } catch (...) {
  }
  // Zero is how callers see that there is no limit: they test for a limit above zero before
  // comparing.
  return {};
}

// ---------------------------------------------------------------------------------------------
// Card link.

bool TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
  // Saving leaves the edit state, so the order is put back into it for the steps that follow.
  if (editando(MainTable)) {
    Grava();
    MainTable->edit();
  }
  Q_EspecieCobranca.close();
  Q_EspecieCobranca.paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(campo("ID_ESPECIE_COBRANCA"));
  Q_EspecieCobranca.open();
  // For another kind of charge, or one without this integration, there is no link to create and
  // the close simply goes on.
  if (Q_EspecieCobranca.isEmpty() || Q_EspecieCobranca.fieldByName(QStringLiteral("TIPO")).asString() != QStringLiteral("CT") ||
      Q_EspecieCobranca.fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).asInteger() != 1)
    return true;
  // The order is saved (and committed) before the call: the checkout writes the order on its own
  // connection. Any failure stops the close with the order saved and open.
  try {
    TCieloCheckout checkout;
    QString retorno;
    // The number goes through an integer because QString::number on a double keeps six significant
    // digits: 1234567 would become 1.23457e+06.
    const QString resposta =
        checkout.CriarLinkPagamento(QString::number(qint64(campo("SEQUENCIAL_PEDIDO").toDouble())), retorno);
    // An answer other than OK counts as a failure, just like an exception from the call, so the
    // order is not closed without its link.
    if (resposta != QLatin1String("OK"))
      throw Error(resposta);
  } catch (const std::exception& e) {
    throw Error(texto("Erro ao comunicar com a Cielo ") + QChar(13) + QString::fromUtf8(e.what()));
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Closing and reopening.

void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(TComponent* Sender) {
  // The button's caption holds the state: &Reabrir means the order is closed, &Fechar that it is
  // open. Other methods compare the same texts, so changing a caption changes the logic.
  if (B_FecharPedido->text() == QStringLiteral("&Reabrir")) {
    ReabrePedido();
  } else {
    // Set before the minimum check, which refuses a low total only while an order is being saved
    // or closed. The link comes next and the close last, so a failure in either leaves the order
    // open.
    FechandoPedido = true;
    ValidaPedidoMinimoEspecie();
    GeraSuperLinkCartao();
    FechaPedido();
    // The editor closes itself only when the button was the sender; a caller passing another
    // sender keeps the window open.
    if (campo("FECHADO").toInt() == 1 && Sender == B_FecharPedido) {
      if (campo("DISTRIBUICAO_REDE").toInt() == 1) {
        Q_BuscaSituacao.close();
        // The order is looked up with the same filter values as the main table, then narrowed to
        // its own number.
        for (const char* p : {"CODIGO_EMPRESA", "CONSULTA", "SOMENTE_AGUARDANDO_LIBERACAO", "DATA", "DATA_FINAL", "REGIAO_VENDA",
                              "CODIGO_EQUIPE_VENDA"})
          Q_BuscaSituacao.paramByName(QString::fromLatin1(p)).setValue(MainTable->paramByName(QString::fromLatin1(p)).value());
        Q_BuscaSituacao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
        Q_BuscaSituacao.open();
        // No row gives an empty text, which matches neither case, so no message is shown.
        const QString situacao = Q_BuscaSituacao.isEmpty() ? QString() : Q_BuscaSituacao.fieldByName(QStringLiteral("SITUACAO_PED")).asString();
        if (situacao == QStringLiteral("Pendente"))
          MessageDlg(texto("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento da aprovação a "
                           "distribuição será gerada automativamente!"),
                     TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        else if (situacao == QStringLiteral("Cancelado"))
          MessageDlg(texto("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."),
                     TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      }
      fechouEditor = true;
      Close();
    }
    // Applies on the closing path only, and only while the gbAdicionaItensBO group is shown.
    if (!gbAdicionaItensBO->isHidden()) {
      auto q = novaQuery(QString::fromUtf8(sql::marcaBoletimRefaturamento));
      q->paramByName(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO"));
      q->execSql();
    }
  }
  AtualizaQuantidadeNegociada();
  // Available only while the order is open and has no SEQUENCIAL_PEDIDO_ORIGEM. The caption is
  // read after both paths above have set it.
  btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == QStringLiteral("&Fechar") && nulo("SEQUENCIAL_PEDIDO_ORIGEM"));
  atualizaSituacao();
  if (FEdicaoDoRomaneio)
    B_Novo->setEnabled(false);
}

// Closes in a fixed order: post the distribution, save, check, run the closing block, refresh the
// minimum prices, save again, and mark the order closed. The checks come after the first save, so
// a refusal leaves the order saved, open and in edit. When the order is not being edited, only the
// pending distribution row and the message flag are handled.
void TF_DigitacaoPedidoDetalhe::FechaPedido() {
  // Posting runs the distribution's total check, so an excess stops the close before anything of
  // the order is saved.
  if (Q_ItemDistribuicaoRede.state() == DataSetState::Edit)
    Q_ItemDistribuicaoRede.post();
  if (editando(MainTable)) {
    // With the box unchecked the delivery date must not be stored, so it is cleared before the
    // save.
    if (!CheckBox1->isChecked())
      MainTable->fieldByName(QStringLiteral("DATA_ENTREGA")).clear();
    Grava();
    MainTable->edit();
    // The client is required only when the tab is in the page control and visible. A missing code
    // reads as 0 and is refused as well.
    if (PageControl1->indexOf(tabRemessaContaOrdem) >= 0 && tabRemessaContaOrdem->TabVisible() &&
        campo("CODIGO_CLIENTE_REMESSA").toDouble() <= 0)
      recusa(texto("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."),
             TMsgDlgType::mtWarning);
    // An empty item query may only mean that it was not up to date, so it is reopened once before
    // the order is refused for having no items.
    if (Q_Item_Pedido.isEmpty()) {
      reabreItens();
      if (Q_Item_Pedido.isEmpty())
        recusa(texto("Atenção! É Necessário informar os itens do pedido."), TMsgDlgType::mtWarning);
    }
    const bool mix = F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
    // A planned 100 with items adding up to 95 is refused; 100 against 100 passes.
    if (mix && campo("QUANTIDADE_PREVISTA").toDouble() > Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asFloat())
      recusa(texto("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade Prevista para realizar o "
                   "Fechamento do Pedido!"),
             TMsgDlgType::mtError);
    auto bloco = novaQuery(QString::fromUtf8(sql::fechaPedido));
    bloco->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
    bloco->execSql();
    if (mix) {
      // The negotiated quantity becomes the items' total, halves to the even integer.
      const zorda::data::Currency total = Q_Item_Pedido.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).asCurrency();
      // A total of 2.5 becomes 2 and 3.5 becomes 4.
      MainTable->fieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).setAsCurrency(total.rounded(0, zorda::data::Currency::Rounding::HalfEven));
      // Called by hand because writing the field does not make the focus leave the edit, and the
      // handler's work is needed here too.
      edtQuantidadePrevistaExit(edtQuantidadePrevista);
    }
    atualizaPrecoMinimoItens();
    Grava();
    MainTable->edit();
    // Reached only when no check refused the close, so B_FecharPedidoClick reads this value to
    // know that it went through.
    MainTable->fieldByName(QStringLiteral("FECHADO")).setValue(1);
    btnCalcular->setEnabled(false);
    B_FecharPedido->setText(QStringLiteral("&Reabrir"));
  }
  exibeMensagem = false;
}

// All refusals come before the first write, so a refused reopening changes nothing. When the order
// is not in edit, only the caption and the message flag change.
void TF_DigitacaoPedidoDetalhe::ReabrePedido() {
  if (editando(MainTable)) {
    auto permissao = novaQuery(QString::fromUtf8(sql::permiteReabrir));
    permissao->open();
    // No row counts as no permission, the same as a value other than 1.
    if (permissao->isEmpty() || permissao->field(0).asInteger() != 1)
      recusa(texto("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"), TMsgDlgType::mtWarning);
    Q_EspecieCobranca.close();
    Q_EspecieCobranca.paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(campo("ID_ESPECIE_COBRANCA"));
    Q_EspecieCobranca.open();
    // A card order can be reopened while CARTAO_SITUACAO is empty; once it is filled, a request
    // has gone to the card operator and the order has to stay as it is.
    if (!Q_EspecieCobranca.isEmpty() && Q_EspecieCobranca.fieldByName(QStringLiteral("TIPO")).asString() == QStringLiteral("CT") &&
        !campo("CARTAO_SITUACAO").toString().isEmpty())
      recusa(texto("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por meio de Cartão de "
                   "Crédito, porque já foi enviado Requisição de Pré-Autorização para a Operadora do Cartão!"),
             TMsgDlgType::mtError);
    auto transf = novaQuery(QStringLiteral("SELECT 1 FROM ZORDA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"));
    transf->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
    transf->open();
    if (!transf->isEmpty())
      recusa(texto("Operação não permitida! O Pedido ") + campo("NUMERO_PEDIDO").toString() +
                 texto(" é proveniente de uma transferência e não pode ser alterado nesta tela."),
             TMsgDlgType::mtError);
    // The check for a sealed load is skipped while the gbAdicionaItensBO group is shown.
    if (gbAdicionaItensBO->isHidden()) {
      auto lacre = novaQuery(QString::fromUtf8(sql::romaneioLacrado));
      lacre->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(campo("SEQUENCIAL_ROMANEIO"));
      lacre->open();
      if (!lacre->isEmpty())
        recusa(texto("Operação não permitida! O Pedido ") + campo("NUMERO_PEDIDO").toString() +
                   texto(" já teve seu romaneio encerrado ao receber o lacre."),
               TMsgDlgType::mtError);
    }
    // An order that already has distributed orders takes another block, and this path neither
    // enables the controls nor runs the revalidation.
    if (PossuiPedidosDistribuicao()) {
      auto bloco = novaQuery(QString::fromUtf8(sql::reabreDistribuicao));
      bloco->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
      bloco->execSql();
      MainTable->fieldByName(QStringLiteral("FECHADO")).setValue(0);
    } else {
      auto bloco = novaQuery(QString::fromUtf8(sql::reabre));
      bloco->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
      bloco->execSql();
      MainTable->fieldByName(QStringLiteral("FECHADO")).setValue(0);
      // An order with a SEQUENCIAL_PEDIDO_ORIGEM gets back only its delivery date panel; the rest
      // of the screen stays as it was.
      if (nulo("SEQUENCIAL_PEDIDO_ORIGEM")) {
        HabilitaControles(this, true);
        cxGridItens->setEnabled(true);
        HabilitaControles(Tab_Produto, true);
      } else {
        pnlDataEntrega->setEnabled(true);
      }
      auto revalida = novaQuery(QString::fromUtf8(sql::revalidar));
      revalida->paramByName(QStringLiteral("PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
      revalida->execSql();
      // The code that follows a reopening expects an order in edit, and FechaPedido does nearly
      // all its work only in that state.
      if (!editando(MainTable))
        MainTable->edit();
    }
    btnCalcular->setEnabled(false);
  }
  B_FecharPedido->setText(QStringLiteral("&Fechar"));
  exibeMensagem = true;
}

// Compares the order's total with the minimum of its kind of charge. It either lets the work go
// on, stops it through Abort, or deletes the order when the user gives it up. Shipped items
// counted by the first query switch the refusal off.
void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie() {
  qtd_item_expedido = 0;
  exibeMensagem = true;
  // A client with its own especie_pagamento_cliente is not checked. This return leaves
  // exibeMensagem on.
  if (especie_pagamento_cliente != 0)
    return;
  auto expedidos = novaQuery(QString::fromUtf8(sql::itensExpedidosSemQuantidade));
  expedidos->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
  expedidos->open();
  qtd_item_expedido = expedidos->field(0).asInteger();
  auto especie = novaQuery(QString::fromUtf8(sql::especieCobrancaRepres));
  especie->paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(campo("ID_ESPECIE_COBRANCA"));
  especie->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(campo("CODIGO_REPRESENTANTE"));
  especie->open();
  // With nothing shipped, and either no row for the charge or no items, there is nothing to
  // compare.
  if ((especie->isEmpty() || Q_Item_Pedido.isEmpty()) && qtd_item_expedido == 0)
    return;
  const double minimo = especie->isEmpty() ? 0 : especie->fieldByName(QStringLiteral("PEDIDO_MINIMO")).asFloat();
  const double total = Q_Item_Pedido.isEmpty() ? 0 : Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).asFloat();
  // A minimum of 200 with items worth 150 is refused, and 200 against 200 passes. Outside a save
  // or a close a low total is let through to the other branch.
  if (minimo > total && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
    const QString mensagem = texto("O Valor do pedido está abaixo do valor mínimo ( ") + valorFormatado(minimo) +
                             texto(" ) para a Espécie Pagamento ( ") + campo("ID_ESPECIE_COBRANCA").toString() + QStringLiteral(" )!");
    // While the user is not leaving, the answer is just a refusal. The flags are reset before
    // Abort because nothing after it runs, and a flag left on would affect the next action.
    if (!sair) {
      MessageDlg(mensagem, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      GravandoPedido = permiteFechar = FechandoPedido = false;
      Abort();
    }
    // On leaving, OK goes back to the order and also cancels the exit by clearing sair. Any other
    // answer goes on to delete the order.
    if (MessageDlg(mensagem + QStringLiteral("\n") + texto("Deseja continuar digitando o pedido?"), TMsgDlgType::mtError,
                   TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel) == mrOk) {
      GravandoPedido = sair = permiteFechar = FechandoPedido = false;
      Abort();
    }
    Q_ExcluirPedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(campo("SEQUENCIAL_PEDIDO"));
    Q_ExcluirPedido.execSql();
    permiteFechar = true;
    FechandoPedido = false;
  } else {
    // Not done on leaving, where sair is set; otherwise the accepted order is saved and put back
    // into edit.
    if (editando(MainTable) && !sair) {
      Grava();
      MainTable->edit();
    }
    permiteFechar = true;
  }
  exibeMensagem = false;
}

// Applies only when the client's purchase order is required and the order has items. A good number
// sets the flags for leaving; a missing one resets them and aborts.
void TF_DigitacaoPedidoDetalhe::ValidaPedidoCliente() {
  if (vExigeInfPedidoCompraXML != 1 || Q_Item_Pedido.isEmpty())
    return;
  if (DBEdit12->hasFocus())
    DBEdit12->clearFocus();
  const QString pedidoCliente = campo("PEDIDO_CLIENTE").toString().trimmed();
  // S/N is refused like an empty field. The text is trimmed first, so blanks alone do not count as
  // a number.
  if (!pedidoCliente.isEmpty() && pedidoCliente != QStringLiteral("S/N")) {
    sair = true;
    permiteFechar = true;
    return;
  }
  MessageDlg(texto("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"), TMsgDlgType::mtError,
             TMsgDlgBtn::mbOK);
  GravandoPedido = sair = permiteFechar = false;
  Abort();
}

// Closes, without asking, an order that is still open but already belongs to a load. It does
// nothing while the gbAdicionaItensBO group is shown or when there is no current order.
void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico() {
  if (!gbAdicionaItensBO->isHidden() || !MainTable || !MainTable->isActive() || MainTable->isEmpty())
    return;
  auto q = novaQuery(QString::fromUtf8(sql::fechadoRomaneio));
  q->paramByName(QStringLiteral("sequencial_pedido")).setValue(campo("SEQUENCIAL_PEDIDO"));
  q->open();
  if (q->isEmpty())
    return;
  if (B_FecharPedido->text() == QStringLiteral("&Fechar") && q->fieldByName(QStringLiteral("sequencial_romaneio")).asFloat() > 0) {
    // FechaPedido closes only an order in edit, so the state is set before the click.
    if (!editando(MainTable))
      MainTable->edit();
    // Pressing the button, instead of calling FechaPedido, brings in the minimum check and the
    // card link as well.
    B_FecharPedido->Click();
  }
}

void TF_DigitacaoPedidoDetalhe::perguntaFecharPedido() {
  // An order already on a load is not asked about here; ValidaFecharAutomatico handles that case.
  if (!campo("SEQUENCIAL_ROMANEIO").isNull())
    return;
  if (MessageDlg(QStringLiteral("Fechar o pedido?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The link comes first, so a failure leaves the order open. This way of closing does not go
  // through ValidaPedidoMinimoEspecie.
  GeraSuperLinkCartao();
  FechaPedido();
}

// ---------------------------------------------------------------------------------------------
// Release without registry consultation.

void TF_DigitacaoPedidoDetalhe::mostraSituacaoSintegra(const QString& situacao) {
  if (situacao == QStringLiteral("F"))
    txtSituacaoConsultaSefaz->setText(texto("HABILITADO PELO USUÁRIO"));
  else if (situacao == QStringLiteral("H"))
    txtSituacaoConsultaSefaz->setText(QStringLiteral("HABILITADO"));
  else if (situacao == QStringLiteral("B"))
    txtSituacaoConsultaSefaz->setText(texto("NÃO HABILITADO - VENDA BLOQUEADA!"));
  else
    txtSituacaoConsultaSefaz->setText(texto("Não foi possível consultar..."));
  // Only N can be released by the user. Another unknown code shows the same text as N, but leaves
  // the button disabled.
  btnHabilitaPedido->setEnabled(situacao == QStringLiteral("N"));
}

// Releases the order in three steps: permission, a confirmed login, and a reason that is kept as
// an occurrence. An order already marked B, H or F is turned away first, whatever the state of the
// button.
void TF_DigitacaoPedidoDetalhe::btnHabilitaPedidoClick(TComponent*) {
  const QString situacao = campo("SITUACAO_SINTEGRA").toString();
  if (situacao == QStringLiteral("B") || situacao == QStringLiteral("H") || situacao == QStringLiteral("F")) {
    MessageDlg(texto("Não é possivel Habilitar o pedido por que o pedido esta com a situação: ") + txtSituacaoConsultaSefaz->text(),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  auto permissao = novaQuery(QString::fromUtf8(sql::liberaSemSintegra));
  permissao->open();
  if (permissao->isEmpty() || permissao->field(0).asInteger() != 1)
    recusa(texto("Usuário sem permissão para Habilitar o Pedido"), TMsgDlgType::mtWarning);
  using zorda::framework::services::F_Login_Confirmacao;
  using zorda::framework::services::TF_Login_Confirmacao;
  TF_Login_Confirmacao* login = nullptr;
  TF_MotivoSintegra* motivo = nullptr;
  // Frees the login window and clears the global pointer to it, so nothing is left pointing at a
  // freed window. It copes with a login that was never created.
  auto libera = [&] {
    if (login)
      login->Free();
    login = nullptr;
    F_Login_Confirmacao = nullptr;
  };
  // Failures are only noted while the windows are open. Abort comes at the end, after both have
  // been freed.
  bool erro = false;
  try {
    login = zorda::ui::create<TF_Login_Confirmacao>(this);
    F_Login_Confirmacao = login;
    login->ShowModal();
    if (login->conectou) {
      motivo = zorda::ui::create<TF_MotivoSintegra>(this);
      // The inner try makes sure the reason window is freed after a failure in it, and the save
      // below still takes place.
      try {
        motivo->ShowModal();
        // Without a confirmed reason the status stays as it was and no occurrence is recorded.
        if (motivo->ok) {
          txtSituacaoConsultaSefaz->setText(texto("HABILITADO PELO USUÁRIO"));
          if (!editando(MainTable))
            MainTable->edit();
          // F is the code that mostraSituacaoSintegra shows as released by the user, so the panel
          // reads the same when the order is opened again.
          MainTable->fieldByName(QStringLiteral("SITUACAO_SINTEGRA")).setValue(QStringLiteral("F"));
          RegistraOcorrenciaLiberacao(campo("CODIGO_CLIENTE").toDouble(), motivo->Memo1->Text());
          btnHabilitaPedido->setEnabled(false);
        }
      } catch (...) {
        erro = true;
      }
      motivo->Free();
      motivo = nullptr;
      // Runs after a confirmed login whether or not a reason was given, so other pending edits of
      // the order are saved too.
      Grava();
      MainTable->edit();
    }
  } catch (...) {
    erro = true;
  }
  libera();
  if (erro)
    Abort();
}

void TF_DigitacaoPedidoDetalhe::RegistraOcorrenciaLiberacao(double codigo_cliente, const QString& historico) {
  auto q = novaQuery(QString::fromUtf8(sql::ocorrenciaLiberacao));
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(codigo_cliente);
  q->paramByName(QStringLiteral("HISTORICO")).setValue(historico);
  q->execSql();
}

}  // namespace zorda::sales::orders
