// "Pe&didos" of the billing screen and its dialog "Detalhe do Romaneio".

#include "billing/screen/U_Faturamento_Detalhe.h"

#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_Detalhe_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

// ---------------------------------------------------------------- the billing screen's side

void TF_Faturamento::b_PedidosClick(TComponent*) {
  const int marcados = ContaRomaneiosSelecionados();
  if (marcados == 0) {
    MessageDlg(QStringLiteral("Não foi selecionado um romaneio para exibir os pedidos."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  if (marcados > 1) {
    MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para exibir os pedidos ."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  // Stays invalid until the ticked row is found, and becoming valid also ends the loop. The count
  // above has already made sure that exactly one load is ticked.
  QVariant romaneio;
  for (int row = 0; row < cxGrid1DBTableView1->rowCount() && !romaneio.isValid(); ++row)
    if (cxGrid1DBTableView1->rowValue(row, QStringLiteral("SELECAO_EDOC")).toString() == QLatin1String("1"))
      romaneio = cxGrid1DBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO"));
  // Timers keep firing while a modal dialog runs, so the automatic search is stopped first. The
  // destructor of Fim sets the timer again on each way out of the method, an exception from the
  // query or the dialog included.
  Timer1->setEnabled(false);
  struct Fim {
    TF_Faturamento* f;
    ~Fim() { f->religaPesquisaAutomatica(); }
  } fim{this};
  auto* dialogo = zorda::ui::create<TF_Faturamento_Detalhe>(this);
  try {
    // The dialog's FormShow does not open this query, so the parameter has to be set and the query
    // opened before ShowModal().
    dialogo->Q_Pedido.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio.toDouble());
    dialogo->Q_Pedido.open();
    dialogo->ShowModal();
  } catch (...) {
    // The dialog is released here on failure and after the block on success, so exactly one
    // Release() runs on either path.
    dialogo->Release();
    throw;
  }
  dialogo->Release();
}

// Sets the timer from the parameter and not from its earlier state: a value other than 1 leaves it
// off.
void TF_Faturamento::religaPesquisaAutomatica() { Timer1->setEnabled(parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1); }

// ---------------------------------------------------------------- the dialog

TF_Faturamento_Detalhe::TF_Faturamento_Detalhe(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Faturamento_Detalhe")),
      Q_Pedido(&DataModule_Library->Database1),
      DS_Pedido(&Q_Pedido) {
  setCaption(QStringLiteral("Detalhe do Romaneio"));
  Q_Pedido.name = QStringLiteral("Q_Pedido");
  Q_Pedido.sql().setText(sql::pedidosDoRomaneio());
  Q_Pedido.afterScroll = [this](zorda::data::DataSet& d) { Q_PedidoAfterScroll(d); };
  // Copies the handler assigned just above, so that assignment must come first. Opening has to
  // evaluate the button too, since the first row or an empty result decides it without the user
  // scrolling.
  Q_Pedido.afterOpen = Q_Pedido.afterScroll;

  b_volta_expedicao =
      new TSpeedButton(this, ToolBar1, QStringLiteral("b_volta_expedicao"), QStringLiteral("&Voltar para Expedição"));
  b_volta_expedicao->setHint(QStringLiteral("Continuar Expedição"));
  b_volta_expedicao->setGlyphAbove(true);
  b_volta_expedicao->Tag = 1;
  ToolBar1->addControl(b_volta_expedicao);
  b_volta_expedicao->OnClick = bindHandler<TF_Faturamento_Detalhe>(this, &TF_Faturamento_Detalhe::b_volta_expedicaoClick);

  auto* layout = new QVBoxLayout(ClientArea);
  cxGridPedidos = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridPedidos"));
  const auto col = readOnlyColumn;
  cxGridPedidos->setColumns({col("SEQUENCIAL_ROMANEIO", "Romaneio", 70), col("NUMERO_PEDIDO", "Número Pedido", 95),
                             col("ORDEM_CARREGAMENTO", "Sequência", 70), col("DATA_EMISSAO", "Data Emissão", 90),
                             col("DATA_CHEGADA", "Data Chegada", 90), col("CODIGO_CLIENTE", "Cliente", 60),
                             col("RAZAO_SOCIAL_CLIENTE", "Razão Social", 220), col("CODIGO_REPRESENTANTE", "Agente", 60),
                             col("RAZAO_SOCIAL_REPRESENTANTE", "Razão Social", 200),
                             col("DESCRICAO_SITUACAO", "Situação", 90)});
  cxGridPedidos->ReadOnly = true;
  cxGridPedidos->setDataSource(&DS_Pedido);
  layout->addWidget(cxGridPedidos);
  resize(1000, 420);
}

// The query was opened before the form is shown, so its events ran before the button's visibility
// was settled. Visibility is therefore set first and the scroll handler called by hand afterwards,
// since it returns early for a hidden button.
void TF_Faturamento_Detalhe::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  v_forma_faturamento = zorda::framework::RetornaConfig(QStringLiteral("forma_faturamento")).toString();
  b_volta_expedicao->setVisible(v_forma_faturamento == QLatin1String("P"));
  Q_PedidoAfterScroll(Q_Pedido);
}

void TF_Faturamento_Detalhe::Q_PedidoAfterScroll(zorda::data::DataSet&) {
  // In Qt isHidden() reports the widget's own hidden state, while isVisible() is also false as
  // long as the parent window is not on screen, which would skip the update made during FormShow.
  if (b_volta_expedicao->isHidden())
    return;
  // The activity and emptiness tests come first so that no field is read without a row. A billed
  // order ('F') with EXPEDIDO 1 still enables the button; the click then explains that the billing
  // must be undone first.
  const bool volta = Q_Pedido.isActive() && !Q_Pedido.isEmpty() &&
                     Q_Pedido.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("C") &&
                     Q_Pedido.fieldByName(QStringLiteral("EXPEDIDO")).asFloat() != 0;
  b_volta_expedicao->setEnabled(volta);
}

void TF_Faturamento_Detalhe::b_volta_expedicaoClick(TComponent*) {
  if (!Q_Pedido.isActive() || Q_Pedido.isEmpty())
    return;
  if (Q_Pedido.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F")) {
    MessageDlg(QStringLiteral("ATENÇÃO: É necessário desfazer o faturamento deste pedido antes de voltar para expedição.!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // The key is copied before the query is closed, because it is needed afterwards to put the
  // cursor back on the same order.
  const QVariant pedido = Q_Pedido.fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO"));
  auto bloco = novaQuery(sql::continuarExpedicao());
  bloco->name = QStringLiteral("Q_ContinuarExpedicao");
  bloco->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
  bloco->execSql();
  // The block has committed EXPEDIDO = 0, and reopening reads it back. When the cursor is on this
  // order again, the scroll handler finds 0 and disables the button.
  Q_Pedido.close();
  Q_Pedido.open();
  Q_Pedido.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
}

namespace {

// As "Pe&didos" opens it, over the billing screen with the demo load ticked.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Detalhe"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("3301")},
                                   [](const QStringList& k) {
                                     sobreFaturamentoNoRomaneio(screenKeyNumber(k[0]), [](TF_Faturamento& f) {
                                       f.Q_Romaneio.edit();
                                       f.Q_Romaneio.fieldByName(QStringLiteral("SELECAO_EDOC")).setValue(1);
                                       // The tick has to be posted before the click, because
                                       // b_PedidosClick() counts the ticked loads and reads the
                                       // mark from the grid rows.
                                       f.Q_Romaneio.post();
                                       f.b_PedidosClick(&f);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
