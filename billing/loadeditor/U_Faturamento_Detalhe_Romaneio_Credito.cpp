// The load editor's item checks and the client credit panel: every posted item row passes the
// client's available credit and his per-order or per-day limit before it is written.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QThread>

#include <cmath>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;
namespace sqlr = sql_detalhe_romaneio;

namespace {

// Thousands are grouped and two decimals are fixed: 1234.5 shows as 1,234.50 and zero as 0.00, in
// the pattern's own separators.
const QString kFormatoCredito = QStringLiteral("#,###,###,##0.00");

// Does not return: Abort leaves by an exception, so a call from the before-post handler stops the
// post there and the checks after it do not run.
[[noreturn]] void advertencia(const QString& mensagem) {
  zorda::ui::MessageBox(mensagem, QStringLiteral(".:: Advertência ::."), zorda::ui::MB_ICONWARNING);
  zorda::ui::Abort();
}

}  // namespace

// Sets up the credit query and the history procedure, then lays out one row per figure with a
// client column and a "Rede" column. The label pointers are filled here, and ExibeLimiteRede at
// the end dereferences them, so it has to stay last.
void TF_Faturamento_Detalhe_Romaneio::buildCredito(QWidget* painel) {
  Q_Credito_Cliente.sql().setText(sqlr::creditoCliente());
  // Runs at each open, whichever of the two statements AbreCreditoCliente has put into the query,
  // so both statements must return all seven columns named here.
  Q_Credito_Cliente.afterOpen = [this](zorda::data::DataSet& ds) {
    for (const char* c : {"VALOR_CREDITO_TOTAL", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_PED_EXIBICAO",
                          "VALOR_DISPONIVEL_EXIBICAO", "VALOR_LIMITE_PEDIDO", "VALOR_LIMITE_PEDIDO_REDE"})
      ds.fieldByName(QLatin1String(c)).setDisplayFormat(kFormatoCredito);
    // The figures were shown as the query opened, before their format: shown again with it.
    // By dynamic type: the kit's labels share their meta-object, so findChildren<TDBText*> would
    // also hand over plain labels.
    for (QWidget* w : findChildren<QWidget*>())
      if (auto* t = dynamic_cast<TDBText*>(w); t && t->DataSource() == &DS_Credito_Cliente)
        t->setDataField(t->DataField());
  };
  prcAtualizaHistCreditoCliente.setConnection(&DataModule_Library->Database1);
  prcAtualizaHistCreditoCliente.setProcedureName(QStringLiteral("ZORDA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE"));
  {
    auto& ps = prcAtualizaHistCreditoCliente.params();
    ps.createParam(QStringLiteral("P_CODIGO_CLIENTE"), zorda::data::FieldType::Float);
    // In and out: AbreCreditoCliente sends 0 and takes a 1 coming back as a refresh that was done.
    ps.createParam(QStringLiteral("P_ATUALIZOU"), zorda::data::FieldType::Float, zorda::data::ParamDirection::InputOutput);
    ps.createParam(QStringLiteral("P_EMPRESA_LOCAL"), zorda::data::FieldType::Float);
  }
  // The wait between refresh attempts goes through this member, so it can be replaced, or emptied
  // for no wait. As set here it blocks the calling thread.
  pausa = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };

  auto* grade = new QGridLayout(painel);
  grade->addWidget(new TLabel(this, painel, QStringLiteral("lblCreditoCliente"), QStringLiteral("Cliente")), 0, 1);
  grade->addWidget(new TLabel(this, painel, QStringLiteral("lblCreditoRede"), QStringLiteral("Rede")), 0, 2);
  // Makes a label bound to DS_Credito_Cliente; the caller places it in the grid and keeps the
  // pointer.
  auto texto = [this, painel](const char* nome, const char* campo) {
    auto* t = new TDBText(this, painel, QLatin1String(nome));
    t->setDataSource(&DS_Credito_Cliente);
    t->setDataField(QLatin1String(campo));
    return t;
  };
  // The last two members are addresses of the form's own label pointers, so the loop below can
  // store each new label in its member.
  struct Linha {
    const char* rotulo;
    const char* campo;
    const char* campoRede;
    TDBText** cliente;
    TDBText** rede;
  };
  const Linha linhas[] = {
      {"Limite Crédito", "VALOR_CREDITO_TOTAL", "VALOR_CREDITO_TOTAL", &DBTextCreditoCliente, &DBTextCreditoRede},
      {"Tolerância Categ.", "VALOR_TOLERANCIA_CTG", "VALOR_TOLERANCIA_CTG", &DBTextToleranciaCliente, &DBTextToleranciaRede},
      {"Débito", "VALOR_DEBITO_FINANCEIRO", "VALOR_DEBITO_FINANCEIRO", &DBTextDebitoCliente, &DBTextDebitoRede},
      {"Pedidos Pendentes", "VALOR_DEBITO_PED_EXIBICAO", "VALOR_DEBITO_PED_EXIBICAO", &DBTextPendentesCliente,
       &DBTextPendentesRede},
      {"Saldo", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DISPONIVEL_EXIBICAO", &DBTextSaldoCliente, &DBTextSaldoRede},
  };
  // Row 0 holds the column headings. The five figures take rows 1 to 5, which leaves linha at 6
  // for the limit row added after the loop.
  int linha = 1;
  for (const Linha& l : linhas) {
    grade->addWidget(new TLabel(this, painel, QString(), QString::fromUtf8(l.rotulo)), linha, 0);
    *l.cliente = texto((QByteArray("DBText") + l.campo).constData(), l.campo);
    *l.rede = texto((QByteArray("DBTextRede") + l.campoRede).constData(), l.campoRede);
    grade->addWidget(*l.cliente, linha, 1);
    grade->addWidget(*l.rede, linha, 2);
    ++linha;
  }
  // Kept in a member because Q_Item_PedidoBeforePost rewrites its text when the client's limit is
  // per day or per order. This row is built apart from the loop, as its caption changes and its
  // "Rede" column reads a field of its own.
  lblLimitePedido = new TLabel(this, painel, QStringLiteral("lblLimitePedido"), QStringLiteral("Limite p/ Pedido"));
  grade->addWidget(lblLimitePedido, linha, 0);
  DBTextLimitePedidoCliente = texto("DBTextLimitePedido", "VALOR_LIMITE_PEDIDO");
  DBTextLimitePedidoRede = texto("DBTextLimitePedidoRede", "VALOR_LIMITE_PEDIDO_REDE");
  grade->addWidget(DBTextLimitePedidoCliente, linha, 1);
  grade->addWidget(DBTextLimitePedidoRede, linha, 2);
  ExibeLimiteRede();
}

// The current item's client figures: direct, or from the replicated history refreshed once per
// opening and after every item post.
void TF_Faturamento_Detalhe_Romaneio::AbreCreditoCliente() {
  // Without a current item there is no client to look up, so the figures are left as they are.
  if (!Q_Item_Pedido.isActive() || Q_Item_Pedido.isEmpty())
    return;
  const QVariant cliente = Q_Item_Pedido.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
  auto existe = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
  existe->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
  existe->open();
  if (existe->field(0).asFloat() == 0)
    return;
  // Closed before its statement is replaced and its parameters are bound again.
  Q_Credito_Cliente.close();
  // Only the value 1 selects the replicated history; any other value takes the direct statement.
  const bool historico = vUtilizaLimiteCreditoRpl.toInt() == 1;
  if (historico) {
    Q_Credito_Cliente.sql().setText(sqlr::creditoClienteRpl());
    // The flag keeps the procedure from running again at each opening; Q_Item_PedidoAfterPost
    // clears it, because a posted item changes what the client owes. A blank client skips the
    // refresh but the figures are still opened.
    if (!vExecutouAtualizacaoLimiteCredCliente && !cliente.toString().trimmed().isEmpty()) {
      prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_CODIGO_CLIENTE")).setValue(cliente);
      prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_EMPRESA_LOCAL"))
          .setValue(Q_Item_Pedido.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
      zorda::data::Connection* db = prcAtualizaHistCreditoCliente.connection();
      // At most three attempts, ending at the first that answers 1. An attempt that returns
      // another answer is followed at once by the next; one that throws is followed by the pause.
      for (int tentativa = 0; tentativa < 3; ++tentativa) {
        // Each attempt commits on its own, unless other work is already open.
        const bool propria = db && !db->inTransaction();
        if (propria)
          db->startTransaction();
        bool atualizou = false;
        try {
          // Reset for each attempt, so that a 1 left by an earlier refresh is not taken for this
          // one's answer.
          prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_ATUALIZOU")).setValue(0);
          prcAtualizaHistCreditoCliente.execProc();
          atualizou = prcAtualizaHistCreditoCliente.paramByName(QStringLiteral("P_ATUALIZOU")).value().toInt() == 1;
          if (propria && db->inTransaction())
            db->commit();
        } catch (...) {
          // Only a transaction started by this attempt is rolled back; one the caller had open is
          // left to the caller. The exception goes no further, so the figures are still opened
          // below from the history as it stands.
          if (propria && db->inTransaction())
            db->rollback();
          if (pausa)
            pausa(1000);
        }
        if (atualizou)
          break;
      }
      // Set whatever the attempts gave, so a refresh that failed three times is not tried again
      // before the next item post.
      vExecutouAtualizacaoLimiteCredCliente = true;
    }
  } else {
    Q_Credito_Cliente.sql().setText(sqlr::creditoCliente());
  }
  // Bound after the statement is chosen, since the two differ in parameters: SEQUENCIAL_PEDIDO is
  // bound for the replicated one alone.
  Q_Credito_Cliente.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente);
  if (historico)
    Q_Credito_Cliente.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .setAsFloat(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
  Q_Credito_Cliente.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
      .setValue(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value());
  Q_Credito_Cliente.open();
  ExibeLimiteRede();
}

// Shows one of the two columns, never both. The "Rede" column needs an item with CGC_MATRIZ filled
// and IGNORAR_LIMITE_CREDITO_MATRIZ other than 1; without an open item query the client column
// shows.
void TF_Faturamento_Detalhe_Romaneio::ExibeLimiteRede() {
  bool rede = false;
  if (Q_Item_Pedido.isActive() && !Q_Item_Pedido.isEmpty())
    rede = !Q_Item_Pedido.fieldByName(QStringLiteral("CGC_MATRIZ")).isNull() &&
           Q_Item_Pedido.fieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).asInteger() != 1;
  for (TDBText* t : {DBTextCreditoRede, DBTextToleranciaRede, DBTextDebitoRede, DBTextPendentesRede, DBTextSaldoRede,
                     DBTextLimitePedidoRede})
    t->setVisible(rede);
  for (TDBText* t : {DBTextCreditoCliente, DBTextToleranciaCliente, DBTextDebitoCliente, DBTextPendentesCliente,
                     DBTextSaldoCliente, DBTextLimitePedidoCliente})
    t->setVisible(!rede);
}

// Replaces the order total held in the row by the one the database gives now. It sets a field of
// the current item, so the row must be in edit or insert, as it is during the before-post handler
// that calls it.
void TF_Faturamento_Detalhe_Romaneio::AtualizaTotalPedidoFechamento() {
  auto q = novaQuery(sqlr::totalPedidoFechamento());
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  q->open();
  Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO")).setValue(q->field(0).asFloat());
}

bool TF_Faturamento_Detalhe_Romaneio::UltrapassouCreditoDisponivel(double valor) {
  // In direct mode the figures are read again for each check; in replicated mode an open query is
  // used as it is.
  if (!Q_Credito_Cliente.isActive() || vUtilizaLimiteCreditoRpl.toInt() == 0)
    AbreCreditoCliente();
  if (!Q_Credito_Cliente.isActive() || Q_Credito_Cliente.isEmpty())
    return false;
  const double disponivel = Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_DISPONIVEL")).asFloat();
  return Q_Item_Pedido.fieldByName(QStringLiteral("BLOQUEIO_POR_LIMITE")).asInteger() == 1 &&
         Q_Credito_Cliente.fieldByName(QStringLiteral("BLOQUEIO_LIMITE_CLIENTE")).asInteger() == 1 && valor > disponivel;
}

// VALOR_LIMITE_PEDIDO of the credit figures; 0 when they cannot be read.
double TF_Faturamento_Detalhe_Romaneio::limiteCredito() {
  try {
    if (!Q_Credito_Cliente.isActive())
      AbreCreditoCliente();
    if (!Q_Credito_Cliente.isActive() || Q_Credito_Cliente.isEmpty())
      return 0;
    return Q_Credito_Cliente.fieldByName(QStringLiteral("VALOR_LIMITE_PEDIDO")).asFloat();
  } catch (const std::exception&) {
    return 0;
  }
}

// The order's closing total above the per-order limit (the value being added is already in it).
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimitePedido(double /*valor*/) {
  const double limite = limiteCredito();
  // Zero or less counts as no limit, here and in UltrapassouLimiteDia.
  if (limite <= 0)
    return false;
  // Relies on Q_Item_PedidoBeforePost having written the new total into the field before the call.
  // With a limit of 1000.00, a total of 1000.00 passes and 1000.01 is refused.
  return limite < Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL_PEDIDO_FECHAMENTO")).asFloat();
}

// The day's other orders plus this load's items and the value being added above the per-day limit. A
// day already used up by the other orders (nothing remaining) refuses any added value too.
bool TF_Faturamento_Detalhe_Romaneio::UltrapassouLimiteDia(double valor) {
  const double limite = limiteCredito();
  if (limite <= 0)
    return false;
  auto q = novaQuery(sqlr::totalDiaCliente());
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(Q_Item_Pedido.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(Q_Item_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
  // The date part of the order's issue.
  q->paramByName(QStringLiteral("DIA_EMISSAO"))
      .setAsString(Q_Item_Pedido.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
  q->open();
  const auto d = [](double v) { return ora::Exact::fromNumber(v); };
  // What the other orders of the day leave of the limit, in exact decimals so that binary
  // fractions cannot tip the comparison. With a limit of 1000 and 600 used, 400 remains;
  // VALOR_TOTAL of 300 then admits 100.00 more but not 100.01.
  const ora::Exact restante = d(limite) - d(q->field(0).asFloat());
  // Without this case an inserted row that adds nothing would be refused on an overdrawn day: with
  // -50 remaining, the comparison below would hold for a change of 0 too.
  if (restante <= ora::Exact())
    return valor > 0;
  return restante < d(Q_Item_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()) + d(valor);
}

// Works out the item's and the order's new closing values, writes them into the row, then tests
// the increase against the credit and one of the two limits. The values come first because
// UltrapassouLimitePedido reads the total from the row.
void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoBeforePost(zorda::data::DataSet& ds) {
  auto f = [&ds](const char* nome) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(nome)); };
  if (!v_pedido_exportacao && f("INF_PESO_BRUTO_FECHA_ROMANEIO").asInteger() == 0)
    CalculaPesoBrutoItem();
  // The item's and the order's closing values as the decimals they are: price × quantity exact, the
  // item to the cent with halves to even, the order total moved by the unrounded change.
  const auto d = [](double v) { return ora::Exact::fromNumber(v); };
  // Old values are those the row had before this edit, so the refresh of the total two lines below
  // does not alter them.
  const ora::Exact totalAntigo = d(f("VALOR_TOTAL_PEDIDO_FECHAMENTO").oldValue().toDouble());
  const ora::Exact itemAntigo = d(f("VALOR_ITEM_PEDIDO_FECHAMENTO").oldValue().toDouble());
  AtualizaTotalPedidoFechamento();
  // Goods sold by unit are priced by the quantity shipped. Everything else, including a unit-type
  // item measured in KG, is priced by weight.
  const bool porUnidade = f("TIPO_UNIDADE_MEDIDA").asString() == QLatin1String("U") &&
                          f("CODIGO_UNIDADE_MEDIDA").asString() != QLatin1String("KG");
  // A weight of 12.345 at 7.89 gives exactly 97.40205, which is stored in the item as 97.40.
  const ora::Exact a =
      d(f("VALOR_UNITARIO").asFloat()) * d(porUnidade ? f("QUANTIDADE_EXPEDIDO").asFloat() : f("QUANTIDADE_PESO").asFloat());
  if (a > ora::Exact())
    f("VALOR_ITEM_PEDIDO_FECHAMENTO").setValue(a.rounded(2, ora::Rounding::HalfEven).toDouble());
  // The item's former value is taken out of the fresh order total and the new one put in: a total
  // of 500.00 with the item going from 97.40 to 120.00 becomes 522.60, and the pending change is
  // 22.60.
  const ora::Exact total = d(f("VALOR_TOTAL_PEDIDO_FECHAMENTO").asFloat()) + (a - itemAntigo);
  f("VALOR_TOTAL_PEDIDO_FECHAMENTO").setValue(total.toDouble());
  const double pendente = (total - totalAntigo).rounded(2, ora::Rounding::HalfEven).toDouble();
  // An existing row that does not raise the total is posted without any check, so an order already
  // above its limit can still be reduced. A new row is checked in any case.
  if (ds.state() != DataSetState::Insert && pendente <= 0)
    return;
  // Reopened so that the limit type tested below is the client's current one.
  Q_Cliente.close();
  Q_Cliente.open();
  if (UltrapassouCreditoDisponivel(pendente))
    advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"));
  const QString tipoLimite = Q_Cliente.isEmpty() ? QString() : Q_Cliente.fieldByName(QStringLiteral("tipo_limite_pedido")).asString();
  if (tipoLimite == QLatin1String("P"))
    lblLimitePedido->setText(QStringLiteral("Limite p/ Pedido"));
  else if (tipoLimite == QLatin1String("D"))
    lblLimitePedido->setText(QStringLiteral("Limite p/ Dia"));
  // Only "D" selects the daily limit. Any other type, or a client not found, is held to the
  // per-order limit, and the caption changes only for "P" and "D".
  const bool porDia = tipoLimite == QLatin1String("D");
  if (!porDia && UltrapassouLimitePedido(pendente))
    advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !"));
  if (porDia && UltrapassouLimiteDia(pendente))
    advertencia(QStringLiteral("Valor do Pedido Ultrapassou o limite por Dia do Cliente !"));
}

// The statement and the display formats are set at the first call, known by the empty text; later
// calls only bind the load again and reopen.
void TF_Faturamento_Detalhe_Romaneio::abreTotalItem() {
  if (Q_TotalItem.sql().text().isEmpty()) {
    Q_TotalItem.sql().setText(sqlr::totalItem());
    Q_TotalItem.afterOpen = [](zorda::data::DataSet& ds) {
      ds.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral(",0.00"));
      ds.fieldByName(QStringLiteral("QUANTIDADE_QUILOS")).setDisplayFormat(QStringLiteral(",0.000"));
      ds.fieldByName(QStringLiteral("QUANTIDADE_QUILOS_BRUTO")).setDisplayFormat(QStringLiteral(",0.000"));
    };
  }
  Q_TotalItem.close();
  Q_TotalItem.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_TotalItem.open();
}

void TF_Faturamento_Detalhe_Romaneio::Q_Item_PedidoAfterPost(zorda::data::DataSet&) {
  abreTotalItem();
  // Cleared before the reopening below, which then refreshes the replicated history with the
  // posted item.
  vExecutouAtualizacaoLimiteCredCliente = false;
  // AbreCreditoCliente can return early without closing the query; closing it here keeps figures
  // from before the post from staying on screen.
  Q_Credito_Cliente.close();
  AbreCreditoCliente();
}

}  // namespace zorda::billing
