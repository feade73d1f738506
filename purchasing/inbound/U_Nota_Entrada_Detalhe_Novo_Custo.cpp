// The header's cost distribution on "Fin&anceiro" (add, modify with its permission and approval
// checks, delete, the line check before a line is stored, the apportionment table), the gate its
// balance puts on the payable buttons, the invoice-level commitment and cost object of "Contábil",
// and the equipment history of "Histórico do Bem".
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::framework::novaQuery;
using zorda::framework::RetornaConfig;
using zorda::framework::RetornaValor;

namespace {

// Background of a locked field: verifica_conta_contabil paints DBEdtObjetoCustoNota with it on top
// of setReadOnly, and returns to kBranco when the user may type again.
const QString kMenu = QStringLiteral("background-color: #f0f0f0");
const QString kBranco = QStringLiteral("background-color: white");

// Shows the message and leaves through Abort(), so a caller needs no return after it: whatever
// follows the call in a handler runs only if the check passed. A check must therefore stand before
// any step it is meant to prevent.
[[noreturn]] void recusa(const QString& texto, TMsgDlgType tipo = TMsgDlgType::mtWarning) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Test to make before setFocus(). A null pointer is accepted, because the line check passes
// nullptr when there is no editor or no field to point at.
bool focavel(QWidget* w) { return w && w->isEnabled() && w->isVisible(); }

// The connected user's employee flag (0 without an employee row).
double flagFuncionario(const char* coluna) {
  // The column name is spliced into the text, since a bind variable can carry a value but not a
  // column name. The callers pass literals; text typed by a user must not reach this argument. MAX
  // without GROUP BY returns one row even when no employee matches, so field(0) is read without an
  // isEmpty() test.
  auto q = novaQuery(QStringLiteral("SELECT /*PRG #1754*/ NVL(MAX(%1), 0) FROM ZORDA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(USER)")
                         .arg(QLatin1String(coluna)));
  q->open();
  return q->field(0).asFloat();
}

// Tells "no employee row" apart from "row with the flag at 0", which flagFuncionario reports
// alike. titulosAprovadosPermitidos needs the difference because it refuses only users who do have
// a row.
bool existeFuncionario() {
  auto q = novaQuery(QStringLiteral("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(USER)"));
  q->open();
  return q->field(0).asFloat() > 0;
}

}  // namespace

// Builds the button bar, the "Contábil" tab and the "Histórico do Bem" tab, then connects the
// buttons, menus, keys and dataset events to their handlers. The group box, both tabs and the cost
// grid are used as parents or targets, so they must exist before the call. It creates components
// with fixed names and installs layouts on the tabs, so it is meant to run once per form.
void TF_Nota_Entrada_Detalhe_Novo::montaDistribuicaoCusto(QVBoxLayout* grupo) {
  auto* barra = new QHBoxLayout();
  b_add_custo = new TSpeedButton(this, grpDistribuicaoCusto, QStringLiteral("b_add_custo"), QStringLiteral("Adiciona"));
  b_modifica_custo = new TSpeedButton(this, grpDistribuicaoCusto, QStringLiteral("b_modifica_custo"), QStringLiteral("Modifica"));
  b_exclui_custo = new TSpeedButton(this, grpDistribuicaoCusto, QStringLiteral("b_exclui_custo"), QStringLiteral("Exclui"));
  b_add_custo->setToolTip(QStringLiteral("Adiciona registro "));
  b_modifica_custo->setToolTip(QStringLiteral("Modifica registro "));
  b_exclui_custo->setToolTip(QStringLiteral("Exclui registro "));
  for (TSpeedButton* b : {b_add_custo, b_modifica_custo, b_exclui_custo})
    barra->addWidget(b);
  barra->addSpacing(20);
  pnlTabelaRateio = new TPanel(this, grpDistribuicaoCusto, QStringLiteral("pnlTabelaRateio"));
  auto* lt = new QHBoxLayout(pnlTabelaRateio);
  lt->addWidget(new TLabel(this, pnlTabelaRateio, QStringLiteral("lblTabela"), QStringLiteral("Tabela")));
  edtTabelaRateio = new TEdit(this, pnlTabelaRateio, QStringLiteral("edtTabelaRateio"));
  lt->addWidget(edtTabelaRateio);
  btnTabelaRateio = new TSpeedButton(this, pnlTabelaRateio, QStringLiteral("btnTabelaRateio"), QStringLiteral("..."));
  lt->addWidget(btnTabelaRateio);
  lblTabelaRateio = new TLabel(this, pnlTabelaRateio, QStringLiteral("lblTabelaRateio"), QString());
  lt->addWidget(lblTabelaRateio, 1);
  btnAplicaTabelaRateio = new TSpeedButton(this, pnlTabelaRateio, QStringLiteral("btnAplicaTabelaRateio"), QStringLiteral("Aplicar"));
  lt->addWidget(btnAplicaTabelaRateio);
  // The apportionment panel starts hidden. Its handlers are connected below regardless, so making
  // it visible is enough to put it to use.
  pnlTabelaRateio->setVisible(false);
  barra->addWidget(pnlTabelaRateio, 1);
  barra->addStretch();
  // Index 0 puts the bar above whatever the group's layout already holds.
  grupo->insertLayout(0, barra);

  b_add_custo->OnClick = [this](TComponent* s) { b_add_custoClick(s); };
  b_modifica_custo->OnClick = [this](TComponent* s) { b_modifica_custoClick(s); };
  b_exclui_custo->OnClick = [this](TComponent* s) { b_exclui_custoClick(s); };
  // No enabled test is needed here: b_modifica_custoClick looks at the button itself, and before
  // that explains why a line that comes from the items cannot be changed.
  grdDistribuicaoCusto->OnDblClick = [this](TComponent* s) { b_modifica_custoClick(s); };
  // The lines' pop-up acts through the buttons, each only while its button is enabled.
  {
    using zorda::ui::ShortCut;
    auto* menu = new TPopupMenu(this, QStringLiteral("PopupCusto"));
    auto* adiciona = new TMenuItem(this, menu, QStringLiteral("AdicionaCusto1"), QStringLiteral("Adiciona"), ShortCut(zorda::ui::VK_INSERT));
    auto* modifica = new TMenuItem(this, menu, QStringLiteral("ModificaCusto1"), QStringLiteral("Modifica"), ShortCut(zorda::ui::VK_RETURN));
    // The name "ExcluiCusto1" is also a lookup key: Q_DistribuicaoCustoAfterScroll finds this item
    // through FindComponent to disable it together with the button. If the name changes in one
    // place only, the lookup yields null and the item is silently left as it was.
    auto* exclui = new TMenuItem(this, menu, QStringLiteral("ExcluiCusto1"), QStringLiteral("Exclui"),
                                 ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier));
    adiciona->OnClick = [this](TComponent* s) { b_add_custoClick(s); };
    modifica->OnClick = [this](TComponent* s) { b_modifica_custoClick(s); };
    exclui->OnClick = [this](TComponent* s) { b_exclui_custoClick(s); };
    // The menu is attached to the grid, and its items call the same handlers as the buttons, so
    // the checks live in one place whichever way the user acts.
    grdDistribuicaoCusto->PopupMenu = menu;
  }
  btnTabelaRateio->OnClick = [this](TComponent* s) { btnTabelaRateioClick(s); };
  btnAplicaTabelaRateio->OnClick = [this](TComponent* s) { btnAplicaTabelaRateioClick(s); };
  edtTabelaRateio->OnExit = [this](TComponent* s) { edtTabelaRateioExit(s); };
  edtTabelaRateio->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    // Key 114 stands in for the "..." button and obeys its enabled state. The same pattern serves
    // the commitment and cost object fields below.
    if (tecla == 114 && btnTabelaRateio->isEnabled())
      btnTabelaRateioClick(btnTabelaRateio);
  };
  // The editor form works directly on Q_DistribuicaoCusto, so these three events are where this
  // form gets its say: defaults on insert, the check before a post, and totals and delete state on
  // each row change.
  Q_DistribuicaoCusto.afterInsert = [this](DataSet& d) { Q_DistribuicaoCustoAfterInsert(d); };
  Q_DistribuicaoCusto.beforePost = [this](DataSet& d) { Q_DistribuicaoCustoBeforePost(d); };
  Q_DistribuicaoCusto.afterScroll = [this](DataSet& d) { Q_DistribuicaoCustoAfterScroll(d); };

  // "Contábil": the invoice-level commitment (or account) and cost object.
  auto* lc = new QHBoxLayout(TS_Contabil);
  lblEmpenhoNota = new TLabel(this, TS_Contabil, QStringLiteral("lblEmpenhoNota"), QStringLiteral("Empenho"));
  lc->addWidget(lblEmpenhoNota);
  // Makes an edit bound to one column of ds_. The exit handlers rely on that binding: they look at
  // the edit's text to see whether it is blank, but take the value from the MainTable field.
  const auto campo = [this](QWidget* pai, const char* nome, const char* coluna) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds_);
    e->setDataField(QLatin1String(coluna));
    return e;
  };
  DBEdtEmpenhoNota = campo(TS_Contabil, "DBEdtEmpenhoNota", "CODIGO_EMPENHO");
  lc->addWidget(DBEdtEmpenhoNota);
  btnEmpenhoNota = new TSpeedButton(this, TS_Contabil, QStringLiteral("btnEmpenhoNota"), QStringLiteral("..."));
  lc->addWidget(btnEmpenhoNota);
  DBTextEmpenhoNota = new TDBText(this, TS_Contabil, QStringLiteral("DBTextEmpenhoNota"));
  // Shows DESCRICAO_EMPENHO from the record, which DBEdtEmpenhoNotaExit refills whenever the code
  // is left; the description of the cost object below works the same way.
  DBTextEmpenhoNota->setDataSource(ds_);
  DBTextEmpenhoNota->setDataField(QStringLiteral("DESCRICAO_EMPENHO"));
  lc->addWidget(DBTextEmpenhoNota, 1);
  lc->addWidget(new TLabel(this, TS_Contabil, QStringLiteral("lblObjetoCustoNota"), QStringLiteral("Código Objeto Custo")));
  DBEdtObjetoCustoNota = campo(TS_Contabil, "DBEdtObjetoCustoNota", "CODIGO_OBJETO_CUSTO");
  lc->addWidget(DBEdtObjetoCustoNota);
  btnObjetoCustoNota = new TSpeedButton(this, TS_Contabil, QStringLiteral("btnObjetoCustoNota"), QStringLiteral("..."));
  lc->addWidget(btnObjetoCustoNota);
  DBTextObjetoCustoNota = new TDBText(this, TS_Contabil, QStringLiteral("DBTextObjetoCustoNota"));
  DBTextObjetoCustoNota->setDataSource(ds_);
  DBTextObjetoCustoNota->setDataField(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
  lc->addWidget(DBTextObjetoCustoNota, 1);
  DBEdtEmpenhoNota->OnExit = [this](TComponent* s) { DBEdtEmpenhoNotaExit(s); };
  DBEdtObjetoCustoNota->OnExit = [this](TComponent* s) { DBEdtObjetoCustoNotaExit(s); };
  btnEmpenhoNota->OnClick = [this](TComponent* s) { btnEmpenhoNotaClick(s); };
  btnObjetoCustoNota->OnClick = [this](TComponent* s) { btnObjetoCustoNotaClick(s); };
  DBEdtEmpenhoNota->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114 && btnEmpenhoNota->isEnabled())
      btnEmpenhoNotaClick(btnEmpenhoNota);
  };
  DBEdtObjetoCustoNota->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114 && btnObjetoCustoNota->isEnabled())
      btnObjetoCustoNotaClick(btnObjetoCustoNota);
  };

  // "Histórico do Bem".
  auto* lh = new QVBoxLayout(TS_HistoricoBem);
  auto* bh = new QHBoxLayout();
  b_add_historico = new TSpeedButton(this, TS_HistoricoBem, QStringLiteral("b_add_historico"), QStringLiteral("Adiciona"));
  b_modifica_historico = new TSpeedButton(this, TS_HistoricoBem, QStringLiteral("b_modifica_historico"), QStringLiteral("Modifica"));
  b_exclui_historico = new TSpeedButton(this, TS_HistoricoBem, QStringLiteral("b_exclui_historico"), QStringLiteral("Exclui"));
  b_add_historico->setToolTip(QStringLiteral("Adiciona registro "));
  b_modifica_historico->setToolTip(QStringLiteral("Modifica registro "));
  b_exclui_historico->setToolTip(QStringLiteral("Exclui registro "));
  for (TSpeedButton* b : {b_add_historico, b_modifica_historico, b_exclui_historico})
    bh->addWidget(b);
  bh->addStretch();
  lh->addLayout(bh);
  grdHistoricoEquip = new TcxGridDBTableView(this, TS_HistoricoBem, QStringLiteral("grdHistoricoEquip"));
  // Rows are changed through the editor form and not in the cells, so that insert defaults and the
  // asset check go with the editor's flow.
  grdHistoricoEquip->ReadOnly = true;
  // The "Observação" column shows the shortened copy, at most 40 characters, that
  // Q_HistoricoEquipBeforePost makes of OBSERVACOES.
  grdHistoricoEquip->setColumns({readOnlyColumn("CODIGO_BEM", "Bem", 90), readOnlyColumn("DESCRICAO", "Descrição", 260),
                                 readOnlyColumn("OBSERVACAO", "Observação", 360)});
  grdHistoricoEquip->setDataSource(&DS_HistoricoEquip);
  lh->addWidget(grdHistoricoEquip, 1);
  b_add_historico->OnClick = [this](TComponent* s) { b_add_historicoClick(s); };
  b_modifica_historico->OnClick = [this](TComponent* s) { b_modifica_historicoClick(s); };
  b_exclui_historico->OnClick = [this](TComponent* s) { b_exclui_historicoClick(s); };
  grdHistoricoEquip->OnDblClick = [this](TComponent* s) {
    if (b_modifica_historico->isEnabled())
      b_modifica_historicoClick(s);
  };
  {
    using zorda::ui::ShortCut;
    auto* menu = new TPopupMenu(this, QStringLiteral("PopupHistoricoBem"));
    auto* adiciona =
        new TMenuItem(this, menu, QStringLiteral("AdicionaHistoricoBem1"), QStringLiteral("Adiciona"), ShortCut(zorda::ui::VK_INSERT));
    auto* modifica =
        new TMenuItem(this, menu, QStringLiteral("ModificaHistoricoBem1"), QStringLiteral("Modifica"), ShortCut(zorda::ui::VK_RETURN));
    auto* exclui = new TMenuItem(this, menu, QStringLiteral("ExcluiHistoricoBem1"), QStringLiteral("Exclui"),
                                 ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier));
    adiciona->OnClick = [this](TComponent* s) { b_add_historicoClick(s); };
    modifica->OnClick = [this](TComponent* s) { b_modifica_historicoClick(s); };
    exclui->OnClick = [this](TComponent* s) { b_exclui_historicoClick(s); };
    grdHistoricoEquip->PopupMenu = menu;
  }
  // As with the cost lines, the editor form writes straight into this query, and these events
  // supply the keys and the check on the asset.
  Q_HistoricoEquip.afterInsert = [this](DataSet& d) { Q_HistoricoEquipAfterInsert(d); };
  Q_HistoricoEquip.beforePost = [this](DataSet& d) { Q_HistoricoEquipBeforePost(d); };
}

// ---- the cost-system date and the balance

bool TF_Nota_Entrada_Detalhe_Novo::custoAntesDaEntrada() const {
  // True when the configured start of the cost system falls after the invoice's entry, which is
  // when adding lines and applying a table are refused. With the start on day 10, an entry on day
  // 9 gives true and one on day 10 at the same time or later gives false. The time of day takes
  // part in the comparison. If either date is missing the answer is false, so nothing is refused.
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  const Field& entrada = MainTable->fieldByName(QStringLiteral("DATA_ENTRADA"));
  return inicio.isValid() && !inicio.isNull() && !entrada.isNull() && inicio.toDateTime() > entrada.asDateTime();
}

// Not the plain negation of custoAntesDaEntrada: with a missing date both return false. In that
// case lines can be added, yet the balance does not gate the payables. Equal moments count as
// under the cost system.
bool TF_Nota_Entrada_Detalhe_Novo::sobCustoDoSistema() const {
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  const Field& entrada = MainTable->fieldByName(QStringLiteral("DATA_ENTRADA"));
  return inicio.isValid() && !inicio.isNull() && !entrada.isNull() && inicio.toDateTime() <= entrada.asDateTime();
}

// A closed or empty query reads as 0, the same as a true zero. A caller that must know whether
// anything was distributed has to look at a second column, as b_add_custoClick does with
// VALOR_DISTRIBUIDO.
double TF_Nota_Entrada_Detalhe_Novo::totalCusto(const char* coluna) {
  if (!Q_Total_Custo.isActive() || Q_Total_Custo.isEmpty())
    return 0;
  return Q_Total_Custo.fieldByName(QLatin1String(coluna)).asFloat();
}

// Reads the totals again for the current invoice, then redraws the footer and the payable buttons
// from them. Call it after any step that can change the cost lines or the invoice total; otherwise
// the labels and the gate keep showing the earlier balance.
void TF_Nota_Entrada_Detalhe_Novo::releTotalCusto() {
  reabre(Q_Total_Custo, "SEQUENCIAL_NOTA_ENTRADA", MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
  abreRodapeCusto();
}

// Does two jobs: writes the three footer labels, then sets the payable buttons from the balance.
// When the cost system does not apply, it stops after the labels and leaves those buttons in the
// state they already had.
void TF_Nota_Entrada_Detalhe_Novo::abreRodapeCusto() {
  // Without a total row the label shows a fixed zero, since there would be no field value to
  // format.
  const auto valor = [this](const char* campo) {
    if (Q_Total_Custo.isEmpty())
      return QStringLiteral("0,00");
    Field& f = Q_Total_Custo.fieldByName(QLatin1String(campo));
    f.setDisplayFormat(QStringLiteral(",0.00"));
    return f.displayText();
  };
  lblValorNota->setText(QStringLiteral("Valor Nota ") + valor("VALOR_TOTAL"));
  lblDistribuido->setText(QStringLiteral("Distribuído ") + valor("VALOR_DISTRIBUIDO"));
  lblADistribuir->setText(QStringLiteral("A Distribuir ") + valor("A_DISTRIBUIR"));
  // The balance still to distribute gates the payables while the cost system applies to the invoice.
  if (!sobCustoDoSistema())
    return;
  const double aDistribuir = totalCusto("A_DISTRIBUIR");
  const bool ativoPermanente = v_credito_icms_ativo_permanente != 0;
  // The grid itself stays usable whatever the balance, so the titles can still be browsed while
  // the buttons are off. The pointer may be null.
  if (grdTitulosPagar)
    grdTitulosPagar->setEnabled(true);
  // The comparison is with exactly zero and covers both signs: a balance of 0.01 and one of -0.01
  // both lock the payables.
  if (aDistribuir != 0) {
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->setEnabled(false);
    for (TMenuItem* m : {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1})
      m->Enabled = false;
  } else if (situacao() != QLatin1String("F") && vObrigatorioTituloPagar != 2) {
    // Balance at zero, invoice not in situation "F" and vObrigatorioTituloPagar other than 2: all
    // three actions are open, unless v_credito_icms_ativo_permanente is non-zero, which closes
    // them together.
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->setEnabled(!ativoPermanente);
  } else {
    // Reached with a zero balance when the invoice is in situation "F" or vObrigatorioTituloPagar
    // is 2. The set of titles is then fixed: none can be added or removed, and changing one
    // depends only on the permanent asset flag.
    b_add_vencimento->setEnabled(false);
    b_exclui_vencimento->setEnabled(false);
    b_modifica_vencimento->setEnabled(!ativoPermanente);
  }
}

// ---- the cost lines

void TF_Nota_Entrada_Detalhe_Novo::b_add_custoClick(TComponent*) {
  // The pop-up item calls this handler too, so the enabled state is tested here and not left to
  // the button.
  if (!b_add_custo->isEnabled() || !F_Nota_Entrada_Detalhe_Custo_Novo)
    return;
  // 1.
  if (custoAntesDaEntrada())
    recusa(QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!"));
  // 2.
  if (editando()) {
    // The header is stored before the balance is read, because Q_Total_Custo is computed by the
    // database and would not see values still pending in MainTable. edit() then puts the header
    // back in the state the user left it in.
    Grava();
    MainTable->edit();
  }
  // 3.
  releTotalCusto();
  // A zero balance alone is not enough to refuse. An invoice of 500 with 500 distributed is
  // refused, while one with a total of 0 and nothing distributed still accepts its first line.
  if (totalCusto("A_DISTRIBUIR") == 0 && totalCusto("VALOR_DISTRIBUIDO") > 0)
    recusa(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"));
  // 4, 5.
  zorda::data::Query* linhas = &Q_DistribuicaoCusto;
  // The editor is a shared form object, so it is pointed at this query before each use. This sets
  // the editor's own MainTable; the header's MainTable is not touched.
  F_Nota_Entrada_Detalhe_Custo_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Custo_Novo->NovoRegistro(linhas);
  // The new line changes the balance, and with it the footer and possibly the payable buttons.
  releTotalCusto();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterInsert(DataSet& d) {
  // The key is drawn from the sequence at insert time, so an insert that is cancelled leaves a gap
  // in the numbers.
  d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_CUSTO")).setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA_CUSTO")));
  d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
  // "M" marks lines made through this dataset. "A" is the other origin handled here: such lines
  // cannot be modified, and the delete button is disabled on them.
  d.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
  // The whole remaining balance is proposed.
  auto t = novaQuery(Q_Total_Custo.sql().text());
  t->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
  t->open();
  d.fieldByName(QStringLiteral("VALOR")).setAsFloat(t->isEmpty() ? 0.0 : t->fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat());
}

// Runs on each move between lines. Every move queries the totals again and so also refreshes the
// payable gate, which makes long loops over this dataset costly. In situation "F" it leaves at
// once, and the delete button and menu item keep the state set elsewhere.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoAfterScroll(DataSet& d) {
  if (situacao() == QLatin1String("F") || !MainTable)
    return;
  releTotalCusto();
  // A closed or empty list counts as not automatic, so the delete button stays enabled there;
  // b_exclui_custoClick does its own test for an empty list.
  const bool automatica = d.isActive() && !d.isEmpty() && d.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A");
  b_exclui_custo->setEnabled(!automatica);
  // The menu item is a local of montaDistribuicaoCusto and not a member, hence the search by name.
  // The cast gives null if nothing of that name and type is found.
  if (auto* exclui = dynamic_cast<TMenuItem*>(FindComponent(QStringLiteral("ExcluiCusto1"))))
    exclui->Enabled = !automatica;
}

// Serves the button, the grid's double click and the pop-up. The two refusals based on origin come
// before the enabled test, so a double click on such a line gives the reason even while the button
// is off. Changing a line depends on the same employee flag as deleting one,
// PERMITE_EXCLUIR_DISTRIB_FIN.
void TF_Nota_Entrada_Detalhe_Novo::b_modifica_custoClick(TComponent*) {
  if (!Q_DistribuicaoCusto.isActive() || Q_DistribuicaoCusto.isEmpty())
    return;
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  // 1. A commitment the items' distribution also uses changes through the items.
  {
    // The match is on invoice and commitment, not on the single line: a line typed by hand is
    // refused as well if some item of the invoice uses the same commitment. A null commitment
    // equals nothing in SQL, so the count is 0 and the line goes on to the next check.
    auto q = consulta::abre(R"(SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO C
WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND C.CODIGO_EMPENHO = :EMPENHO
  AND EXISTS (SELECT 1 FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA
              AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO))",
                            {{"NOTA", chave}, {"EMPENHO", Q_DistribuicaoCusto.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value()}});
    if (q->field(0).asFloat() > 0)
      recusa(QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por favor,"
                            " altere a distribuição pelo item !"),
             TMsgDlgType::mtInformation);
  }
  // 2.
  if (Q_DistribuicaoCusto.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A"))
    recusa(QStringLiteral("Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item.\n"
                          "Caso deseje alterá-lo, verifique as configurações de Conta Contábil e Objeto de Custo do Material!"),
           TMsgDlgType::mtInformation);
  if (!b_modifica_custo->isEnabled() || !F_Nota_Entrada_Detalhe_Custo_Novo)
    return;
  // 3.
  setImportandoXML(false);
  // 4.
  if (flagFuncionario("PERMITE_EXCLUIR_DISTRIB_FIN") == 0)
    recusa(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira !"));
  // 5. Every title of the invoice is walked from the first, so that a second Modifica checks them all
  // again.
  if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 && !titulosAprovadosPermitidos(false))
    recusa(QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"));
  // The editor is aimed at the list once, ahead of the try, so the second attempt in the catch
  // block works on the same rows.
  zorda::data::Query* linhas = &Q_DistribuicaoCusto;
  F_Nota_Entrada_Detalhe_Custo_Novo->MainTable = linhas;
  try {
    // 6.
    if (editando() && situacao() != QLatin1String("F")) {
      // An invoice in situation "F" is not stored again here; its line goes to the editor with the
      // header left alone.
      Grava();
      MainTable->edit();
    }
    // 7.
    F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
    F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(linhas);
  } catch (const EAbort&) {
    // An abort means that the user has already been told or has given up. This handler has to come
    // before the general one, so that an abort is neither shown as an error nor answered by
    // opening the editor again.
    throw;
  } catch (const std::exception& e) {
    // 8.
    MessageBox(QString::fromUtf8(e.what()), QStringLiteral("Atenção"), MB_ICONWARNING);
    // cancel() drops the header changes that were still pending and edit() opens the record afresh
    // for the second attempt. That attempt is outside the try: if it fails too, the exception
    // leaves the method and the totals are not read again.
    MainTable->cancel();
    MainTable->edit();
    F_Nota_Entrada_Detalhe_Custo_Novo->vchecaFormShow = false;
    F_Nota_Entrada_Detalhe_Custo_Novo->AlteraRegistro(linhas);
  }
  releTotalCusto();
}

// Tells whether the connected user may touch the cost lines in view of the approval state of the
// titles. With soAtual only the current title counts, as deleting asks; without it one refused
// title among all of them is enough, as modifying asks. A closed or empty list of titles allows
// the change.
bool TF_Nota_Entrada_Detalhe_Novo::titulosAprovadosPermitidos(bool soAtual) {
  if (!Q_Titulo_Pagar.isActive() || Q_Titulo_Pagar.isEmpty())
    return true;
  // Both facts concern the user and not the title, so they are read once before the walk instead
  // of querying for each row.
  const bool existe = existeFuncionario();
  const double pode = flagFuncionario("ALTERAR_DISTRIBUICAO");
  // A title blocks when its approval is "A" or "V", its origin is not "P", and the user has an
  // employee row with the flag at 0. For such a user a title with "V" and origin "M" blocks, while
  // the same title with origin "P" does not.
  const auto recusaTitulo = [&]() {
    const QString s = Q_Titulo_Pagar.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    return (s == QLatin1String("A") || s == QLatin1String("V")) &&
           Q_Titulo_Pagar.fieldByName(QStringLiteral("ORIGEM")).asString() != QLatin1String("P") && existe && pode == 0;
  };
  if (soAtual)
    return !recusaTitulo();
  // The walk moves the cursor of the list the user is looking at, so the position is kept here and
  // restored at the end.
  const auto marca = Q_Titulo_Pagar.recNo();
  bool ok = true;
  for (Q_Titulo_Pagar.first(); !Q_Titulo_Pagar.eof(); Q_Titulo_Pagar.next())
    if (recusaTitulo()) {
      // Leaves the loop with break and not with return, so that the restore below also runs when a
      // title blocks.
      ok = false;
      break;
    }
  Q_Titulo_Pagar.setRecNo(marca);
  return ok;
}

// Needs the permission flag first, then, where payment approval is configured, looks only at the
// current title. Lines with origin "A" are held back through the button state that
// Q_DistribuicaoCustoAfterScroll maintains, so that state has to be current when this runs.
void TF_Nota_Entrada_Detalhe_Novo::b_exclui_custoClick(TComponent*) {
  if (!b_exclui_custo->isEnabled() || !Q_DistribuicaoCusto.isActive() || Q_DistribuicaoCusto.isEmpty())
    return;
  // 1.
  if (flagFuncionario("PERMITE_EXCLUIR_DISTRIB_FIN") == 0)
    recusa(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
  // 2.
  if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1 && !titulosAprovadosPermitidos(true))
    recusa(QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"));
  // 3, 4.
  zorda::data::Query* linhas = &Q_DistribuicaoCusto;
  F_Nota_Entrada_Detalhe_Custo_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Custo_Novo->ExcluiRegistro(linhas);
  // Deleting returns the line's value to the balance, which can close the payable buttons again.
  releTotalCusto();
}

// Last gate before a cost line is stored, run on each post of the list. Four checks follow one
// another and the first refusal aborts the post, so the later ones may take the earlier ones as
// passed. It is not a pure check: the third step also writes CODIGO_CONTA_CONTABIL into the row.
// The editor may be absent, in which case settings and profile are read directly and no field gets
// the focus.
void TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCustoBeforePost(DataSet& d) {
  TF_Nota_Entrada_Detalhe_Custo_Novo* ed = F_Nota_Entrada_Detalhe_Custo_Novo;
  const double empresa = MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  const double nota = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  // First column of the referenced invoices query, or 0 when that query is closed or empty. It
  // only serves the REFERENCIADA bind of the account scope used with the unified chart of
  // accounts.
  const int referenciada = Q_VerificaNotasReferenciadas.isActive() && !Q_VerificaNotasReferenciadas.isEmpty()
                               ? int(Q_VerificaNotasReferenciadas.field(0).asFloat())
                               : 0;
  // The editor's own copy of the setting wins when there is an editor, so form and check follow
  // the same chart of accounts.
  const int unificado = ed ? ed->plano_contas_unificado : RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  // References to the row's fields, not copies: if a later step changes the row, the tests after
  // it see the new value.
  const Field& empenho = d.fieldByName(QStringLiteral("CODIGO_EMPENHO"));
  const Field& objeto = d.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
  // Refusal for this check: message, focus on the field concerned if it can take it, then abort.
  // The focus has to be set before Abort(), since nothing after it runs.
  const auto recusaNo = [](const QString& texto, TMsgDlgType tipo, QWidget* campo) {
    MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
    if (focavel(campo))
      campo->setFocus();
    Abort();
  };
  // 1.
  if (!empenho.isNull() && !objeto.isNull()) {
    // Both texts ask whether the cost object is linked to the connected user's employee row. With
    // the unified chart the object must also be active, and the commitment code is compared with
    // an account number (CC.CONTA) inside the allowed scope. Otherwise an EMPENHO_CONTA row must
    // join company, commitment and object. If either code is null the check is skipped.
    QString texto;
    if (unificado == 1)
      texto = QStringLiteral("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO"
                             " AND O.ATIVO = 1 AND EXISTS (SELECT 1 FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN ZORDA_RH.FUNCIONARIO FU"
                             " ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                             " AND UPPER(FU.USERNAME) = UPPER(USER))"
                             " AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :EMPENHO AND ") +
              escopoContaContabil() + QStringLiteral(")");
    else
      texto = QStringLiteral("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO"
                             " AND EXISTS (SELECT 1 FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN ZORDA_RH.FUNCIONARIO FU"
                             " ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
                             " AND UPPER(FU.USERNAME) = UPPER(USER))"
                             " AND EXISTS (SELECT 1 FROM ZORDA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_EMPRESA = :EMPRESA"
                             " AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)");
    auto q = novaQuery(texto);
    q->paramByName(QStringLiteral("OBJETO")).setAsFloat(objeto.asFloat());
    q->paramByName(QStringLiteral("EMPENHO")).setAsFloat(empenho.asFloat());
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
    // These two binds belong to the text that escopoContaContabil() adds, so they are set only
    // when that text is part of the query.
    if (unificado == 1) {
      q->paramByName(QStringLiteral("NOTA")).setAsFloat(nota);
      q->paramByName(QStringLiteral("REFERENCIADA")).setAsFloat(referenciada);
    }
    q->open();
    // Without the unified chart a count of 0 is refused outright. With it, the line is refused
    // only if the account has more than one cost object: a possuiObjetoCusto of 3 refuses, 1 lets
    // the line pass on to the checks below.
    if (q->field(0).asFloat() == 0) {
      if (unificado != 1)
        recusaNo(QStringLiteral("Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"), TMsgDlgType::mtWarning,
                 ed ? ed->DBEdtObjetoCusto : nullptr);
      // The line's own account decides whether the cost object had a choice to make.
      else if (LePerfilContaContabil(empenho.asFloat(), empresa).possuiObjetoCusto > 1)
        recusaNo(QStringLiteral("Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!"), TMsgDlgType::mtWarning,
                 ed ? ed->DBEdtObjetoCusto : nullptr);
    }
  }
  // 2.
  if (!empenho.isNull()) {
    // The inner join makes an unknown commitment, or one without a group, count 0, so it is
    // refused with the same message as a group of another type.
    auto q = consulta::abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_GER.EMPENHO E JOIN ZORDA_GER.GRUPO_EMPENHO G"
                            " ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I')",
                            {{"EMPENHO", empenho.asFloat()}});
    if (q->field(0).asFloat() == 0)
      recusaNo(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"),
               TMsgDlgType::mtError, nullptr);
  }
  // 3.
  if (!d.fieldByName(QStringLiteral("CONTA")).isNull()) {
    // Turns the typed account number into the account's key. It looks in the invoice's company and
    // in the companies that list it as a branch; if several rows match, the lowest key is used,
    // and the test for child accounts looks at that row alone. With CONTA null the step is skipped
    // and CODIGO_CONTA_CONTABIL keeps its value.
    auto q = consulta::abre("SELECT /*PRG #1754*/ CC.CODIGO_CONTA_CONTABIL, ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL)"
                            " FILHOS FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = :CONTA AND (CC.CODIGO_EMPRESA = :EMPRESA OR"
                            " CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                            " ORDER BY CC.CODIGO_CONTA_CONTABIL",
                            {{"CONTA", d.fieldByName(QStringLiteral("CONTA")).asFloat()}, {"EMPRESA", empresa}});
    QWidget* campo = ed ? static_cast<QWidget*>(ed->DBEdtConta) : nullptr;
    if (q->isEmpty())
      recusaNo(QStringLiteral("Conta Contábil inválida !"), TMsgDlgType::mtWarning, campo);
    if (q->fieldByName(QStringLiteral("FILHOS")).asFloat() == 1)
      recusaNo(QStringLiteral("Conta Contábil não é do último nível !"), TMsgDlgType::mtWarning, campo);
    // Written before the post completes, so number and key are stored together in the same row.
    d.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(q->field(0).value());
  }
  // 4.
  if (unificado == 1) {
    // The profile decides which cost object rules apply below. With an editor open, its
    // verifica_conta_contabil must run before Q_ContaContabil is read, so that the profile belongs
    // to this line's commitment and not to one looked at earlier.
    PerfilContaContabil perfil;
    if (ed) {
      ed->verifica_conta_contabil(empenho.asFloat());
      perfil = ed->Q_ContaContabil;
    } else {
      perfil = LePerfilContaContabil(empenho.asFloat(), empresa);
    }
    if (perfil.possuiObjetoCusto >= 1) {
      // An account that has cost objects needs one of its own, and an active one. A null object is
      // bound as null and matches nothing, so leaving it blank is refused as well: with
      // possuiObjetoCusto at 1 or more and no object, the count is 0.
      auto q = consulta::abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN ZORDA_GER.OBJETO_CUSTO O"
                              " ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO WHERE X.CODIGO_CONTA_CONTABIL = :CONTA"
                              " AND X.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1",
                              {{"CONTA", perfil.codigoContaContabil}, {"OBJETO", objeto.isNull() ? QVariant() : QVariant(objeto.asFloat())}});
      if (q->field(0).asFloat() == 0)
        recusaNo(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                 TMsgDlgType::mtWarning, nullptr);
    }
    // The opposite rule: an account without a cost centre must not carry a cost object, so a
    // filled one is refused here.
    if (perfil.possuiCentroCusto == 0 && !objeto.isNull())
      recusaNo(QStringLiteral("Objeto de Custo não Permitido! A Conta Contábil ") + empenho.asString() +
                   QStringLiteral(" não requer Objeto de Custo! Verifique o Cadastro de Plano de Contas !"),
               TMsgDlgType::mtWarning, nullptr);
    // The commitment itself must be active, enabled for the financial module, and share its number
    // with an account inside the allowed scope. One count covers all these conditions, which is
    // why the message names several possible causes.
    if (!empenho.isNull()) {
      auto q = novaQuery(QStringLiteral("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :EMPENHO"
                                        " AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL CC"
                                        " WHERE CC.CONTA = E.CODIGO_EMPENHO AND ") +
                         escopoContaContabil() + QStringLiteral(")"));
      q->paramByName(QStringLiteral("EMPENHO")).setAsFloat(empenho.asFloat());
      q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
      q->paramByName(QStringLiteral("NOTA")).setAsFloat(nota);
      q->paramByName(QStringLiteral("REFERENCIADA")).setAsFloat(referenciada);
      q->open();
      if (q->field(0).asFloat() == 0)
        recusaNo(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário"
                                " configurá-la no cadastro de Plano de Contas! "),
                 TMsgDlgType::mtWarning, nullptr);
    }
  }
}

// ---- the apportionment table

void TF_Nota_Entrada_Detalhe_Novo::btnTabelaRateioClick(TComponent*) {
  // The search form is a global that may be null, and key 114 in the edit leads here as well as
  // the button.
  if (!btnTabelaRateio->isEnabled() || !zorda::framework::F_PesquisaGlobal5)
    return;
  const QVariant v = zorda::framework::F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT /*PRG #1754*/ ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\" FROM ZORDA_GER.TABELA_RATEIO"), 1, 2, 1,
      zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v))
    return;
  edtTabelaRateio->setText(v.toString());
  // Setting the text from code does not make the edit lose focus, so the exit handler is called
  // directly to load the description.
  edtTabelaRateioExit(edtTabelaRateio);
}

// Refreshes the description beside the table code. Blank or non-numeric text fails the conversion
// and clears the label, so no name from an earlier code stays next to it.
void TF_Nota_Entrada_Detalhe_Novo::edtTabelaRateioExit(TComponent*) {
  bool ok = false;
  const double id = edtTabelaRateio->Text().trimmed().toDouble(&ok);
  lblTabelaRateio->setText(ok ? RetornaValor(QStringLiteral("ZORDA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                             QStringLiteral("ID_TABELA_RATEIO"), QString(), id)
                                    .toString()
                              : QString());
}

// Adds cost lines from an apportionment table. The date check comes first, then the header is
// stored so that the database procedure works on saved values. This happens before the test for a
// blank code, so a click without a table still stores a header under edit.
void TF_Nota_Entrada_Detalhe_Novo::btnAplicaTabelaRateioClick(TComponent*) {
  if (!btnAplicaTabelaRateio->isEnabled())
    return;
  if (custoAntesDaEntrada())
    recusa(QStringLiteral("Data de Entrada menor que a Data do Sistema de Custo!!!"));
  if (editando()) {
    Grava();
    MainTable->edit();
  }
  if (edtTabelaRateio->Text().trimmed().isEmpty())
    return;
  // The question quotes the label, which edtTabelaRateioExit fills, so the user confirms the table
  // by name and not by number.
  if (MessageDlg(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ") + lblTabelaRateio->text() + QStringLiteral("?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  bool ok = false;
  const double id = edtTabelaRateio->Text().trimmed().toDouble(&ok);
  // Text that is not a number stops here with an exception, before anything is sent to the
  // database.
  if (!ok)
    throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(edtTabelaRateio->Text()).toStdString());
  // The lines are created by the database package and committed in the same block. The commit ends
  // the session's transaction, so cancelling the invoice afterwards does not remove them.
  consulta::executa(R"(BEGIN
  zorda_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, :p_sequencial_nota_entrada);
  COMMIT;
END;)",
                    {{"p_id_tabela_rateio", id}, {"p_sequencial_nota_entrada", MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()}});
  // The rows were written behind the dataset's back, so the list is opened again to show them. For
  // the same reason the insert defaults and the check before posting in this form do not run for
  // them.
  abreDistribuicaoCusto(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
}

// ---- "Contábil"

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(double codigo_empenho) {
  // 1.
  const PerfilContaContabil perfil = LePerfilContaContabil(codigo_empenho, MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  // 2.
  if (!editando())
    MainTable->edit();
  // Locks or frees the cost object and its search button together. The profile leads to three
  // outcomes: centre 1 with object 1 fills in the single object and locks it; any other non-zero
  // centre, such as 1 with 4 objects, leaves the choice to the user; centre 0 clears the object
  // and locks it.
  const auto trava = [this](bool travado) {
    DBEdtObjetoCustoNota->setReadOnly(travado);
    DBEdtObjetoCustoNota->setStyleSheet(travado ? kMenu : kBranco);
    btnObjetoCustoNota->setEnabled(!travado);
  };
  // 3.
  if (perfil.possuiCentroCusto == 1 && perfil.possuiObjetoCusto == 1) {
    // Code and description are set together, because no exit event fires for a value assigned from
    // code. The assignment needs the record in edit state, which the step above ensures.
    MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(perfil.codigoObjetoCusto);
    MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(perfil.descricaoObjetoCusto);
    trava(true);
    return;
  }
  // 4.
  if (perfil.possuiCentroCusto != 0) {
    // Any object already chosen is kept. In situation "F" the lock is not lifted, so the field
    // stays as it was.
    if (situacao() != QLatin1String("F"))
      trava(false);
    return;
  }
  // 5.
  consulta::limpa(MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")));
  consulta::limpa(MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")));
  trava(true);
}

// Runs when the user leaves the commitment field and again, called directly, after a search. The
// description is refreshed first, so clearing the code also clears the name before the method
// returns on blank text.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtEmpenhoNotaExit(TComponent*) {
  if (!editando())
    return;
  Field& empenho = MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO"));
  MainTable->fieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
      .setValue(empenho.isNull() ? QVariant()
                                 : RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("CODIGO_EMPENHO"), QString(), empenho.asFloat()));
  if (DBEdtEmpenhoNota->Text().trimmed().isEmpty())
    return;
  // With the unified chart the cost object is adjusted before the commitment is known to be
  // active, so a refusal further down can leave it already changed.
  const bool unificado = plano_contas_unificado == 1;
  if (unificado)
    verifica_conta_contabil(empenho.asFloat());
  // NVL turns a missing flag into 0, so a commitment without a value counts as inactive or as not
  // enabled for the financial module.
  auto q = consulta::abre("SELECT /*PRG #1754*/ NVL(ATIVO, 0) ATIVO, NVL(TIPO_EMPENHO_FINANCEIRO, 0) FINANCEIRO FROM ZORDA_GER.EMPENHO"
                          " WHERE CODIGO_EMPENHO = :EMPENHO",
                          {{"EMPENHO", empenho.asFloat()}});
  if (q->isEmpty())
    return;
  // Sends the user back to the field and then aborts, so the code that started the exit does not
  // carry on with a refused commitment.
  const auto recusaFoco = [this](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (focavel(DBEdtEmpenhoNota))
      DBEdtEmpenhoNota->setFocus();
    Abort();
  };
  if (q->fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
    recusaFoco(unificado ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"));
  if (q->fieldByName(QStringLiteral("FINANCEIRO")).asFloat() == 0)
    recusaFoco(unificado ? QStringLiteral("Conta Contábil não ativada para Financeiro!!") : QStringLiteral("Empenho não ativado para Financeiro!!"));
}

// Loads the description and refuses an object that cannot be used. A null code is bound as null,
// finds no row and so clears the description; the blank text then ends the method without a
// message.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtObjetoCustoNotaExit(TComponent*) {
  if (!editando())
    return;
  Field& objeto = MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
  auto q = consulta::abre("SELECT /*PRG #1754*/ DESCRICAO, NVL(ATIVO, 0) ATIVO FROM ZORDA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO",
                          {{"OBJETO", objeto.isNull() ? QVariant() : QVariant(objeto.asFloat())}});
  MainTable->fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  if (DBEdtObjetoCustoNota->Text().trimmed().isEmpty())
    return;
  // An unknown code and an inactive object are treated alike and get the same message.
  if (q->isEmpty() || q->fieldByName(QStringLiteral("ATIVO")).asFloat() == 0) {
    MessageDlg(QStringLiteral("Objeto de Custo não esta Ativo!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (focavel(DBEdtObjetoCustoNota))
      DBEdtObjetoCustoNota->setFocus();
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::btnEmpenhoNotaClick(TComponent*) {
  if (!btnEmpenhoNota->isEnabled() || !zorda::framework::F_PesquisaGlobal)
    return;
  zorda::framework::TF_PesquisaGlobal* p = zorda::framework::F_PesquisaGlobal;
  // The search form is shared, so its query is closed and its text, result column and search mode
  // are set again before each opening; otherwise settings from another search would remain.
  p->Query.close();
  QString texto = QStringLiteral("SELECT /*PRG #1754*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ZORDA_GER.EMPENHO E"
                                 " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1");
  const bool unificado = plano_contas_unificado == 1;
  // With the unified chart only commitments that match an account of the company without child
  // accounts are offered. EMPRESA exists only in this added text, so its value is set under the
  // same condition.
  if (unificado)
    texto += QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO AND"
                            " (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI"
                            " WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                            " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)");
  p->Query.sql().setText(texto + QStringLiteral(" ORDER BY E.DESCRICAO"));
  if (unificado)
    p->Query.paramByName(QStringLiteral("EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  // Columns count from 0: the description is 0 and the code is 1, and the code is what is stored
  // below.
  p->ResultField = 1;
  p->WordSearch = false;
  const QVariant v = p->Open();
  if (!consulta::escolhido(v))
    return;
  // A cancelled search has already returned, so the header enters edit state only when there is a
  // value to store.
  if (!editando())
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(v);
  // A code picked from the list goes through the same steps as a typed one, including the
  // description and the cost object rules.
  DBEdtEmpenhoNotaExit(DBEdtEmpenhoNota);
}

void TF_Nota_Entrada_Detalhe_Novo::btnObjetoCustoNotaClick(TComponent*) {
  if (!btnObjetoCustoNota->isEnabled() || !zorda::framework::F_PesquisaGlobal)
    return;
  const bool unificado = plano_contas_unificado == 1;
  PerfilContaContabil perfil;
  if (unificado) {
    // Applies the account's rules to the cost object field before searching. This puts the header
    // in edit state and may fill in or clear the object even if the user then picks nothing. The
    // profile is read again because that method does not return it.
    verifica_conta_contabil(MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat());
    perfil = LePerfilContaContabil(MainTable->fieldByName(QStringLiteral("CODIGO_EMPENHO")).asFloat(),
                                   MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  }
  zorda::framework::TF_PesquisaGlobal* p = zorda::framework::F_PesquisaGlobal;
  p->Query.close();
  QString texto = QStringLiteral("SELECT /*PRG #1754*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O"
                                 " WHERE O.ATIVO = 1");
  // The list is narrowed to the account's own objects only when there are at least two. With 0 or
  // 1, or without the unified chart, all active objects are offered.
  const bool restringe = unificado && perfil.possuiObjetoCusto > 1;
  if (restringe)
    texto += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                            " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA)");
  p->Query.sql().setText(texto + QStringLiteral(" ORDER BY O.DESCRICAO"));
  if (restringe)
    p->Query.paramByName(QStringLiteral("CONTA")).setValue(perfil.codigoContaContabil);
  p->ResultField = 1;
  p->WordSearch = false;
  const QVariant v = p->Open();
  if (!consulta::escolhido(v))
    return;
  if (!editando())
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(v);
  // Loads the description and checks that the chosen object is active, as when the code is typed.
  DBEdtObjetoCustoNotaExit(DBEdtObjetoCustoNota);
}

// ---- "Histórico do Bem"

void TF_Nota_Entrada_Detalhe_Novo::b_add_historicoClick(TComponent*) {
  if (!b_add_historico->isEnabled() || !F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo)
    return;
  // Unlike the cost lines, history rows store the header even if it was not being edited: it is
  // put in edit state first, so Grava() runs on a record under edit in either case, and edit()
  // reopens it afterwards.
  if (!editando())
    MainTable->edit();
  Grava();
  MainTable->edit();
  zorda::data::Query* linhas = &Q_HistoricoEquip;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->NovoRegistro(linhas);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_historicoClick(TComponent*) {
  if (!b_modifica_historico->isEnabled() || !F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo || !Q_HistoricoEquip.isActive() ||
      Q_HistoricoEquip.isEmpty())
    return;
  zorda::data::Query* linhas = &Q_HistoricoEquip;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->AlteraRegistro(linhas);
  // Reads the list again so that the grid shows the rows as the database now holds them.
  reabre(Q_HistoricoEquip, "SEQUENCIAL_NOTA_ENTRADA", MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_historicoClick(TComponent*) {
  if (!b_exclui_historico->isEnabled() || !F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo || !Q_HistoricoEquip.isActive() ||
      Q_HistoricoEquip.isEmpty())
    return;
  zorda::data::Query* linhas = &Q_HistoricoEquip;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->MainTable = linhas;
  F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo->ExcluiRegistro(linhas);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipAfterInsert(DataSet& d) {
  // Ties the row to the invoice in the header. The check before posting takes the invoice from the
  // same place, so both refer to the same record.
  d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
  d.fieldByName(QStringLiteral("ID_HISTORICO_NOTA_EQUIPAMENTO"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO")));
}

// A history row is accepted only for an asset that the items' cost distribution of this invoice
// already mentions, so the distribution has to be stored first. A null ID_BEM matches nothing and
// is refused like an unknown asset.
void TF_Nota_Entrada_Detalhe_Novo::Q_HistoricoEquipBeforePost(DataSet& d) {
  auto q = consulta::abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                          " AND ID_BEM = :ID_BEM",
                          {{"NOTA", MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()},
                           {"ID_BEM", d.fieldByName(QStringLiteral("ID_BEM")).isNull() ? QVariant()
                                                                                          : QVariant(d.fieldByName(QStringLiteral("ID_BEM")).asFloat())}});
  if (q->field(0).asFloat() == 0) {
    MessageDlg(QStringLiteral("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* ed = F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
    // The focus goes to the asset field only if the editor exists and the field can take it; the
    // abort that follows keeps the row from being stored.
    if (ed && focavel(ed->DBEdtBem))
      ed->DBEdtBem->setFocus();
    Abort();
  }
  // Keeps the short text in step with the long one on each accepted post: 55 characters become the
  // first 40, and a shorter text is copied whole. A value put directly into OBSERVACAO is
  // overwritten here.
  d.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(d.fieldByName(QStringLiteral("OBSERVACOES")).asString().left(40));
}

}  // namespace zorda::purchasing::inbound
