/*
 * Binds the link's edits, periodicity group and day combos to the customer form's
 * DS_ClienteRepresentante, and the handlers read and write the same link through MainTable.
 * Leaving an edit looks the agent up within the customer's region and then reads its latest block
 * record. The periodicity decides which day controls are visible, and on saving ValidaVisita
 * empties the days it doesn't use, both in the row and directly in the table. Saving, starting a
 * new link and closing first try reativa, which asks the customer form to restore an older link;
 * when that succeeds, the base class's own step is skipped.
 */
#include "entities/customer/U_Entidade2_Cliente_Agente.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
// Sunday first. The combos bind these names to the DESC_ fields as text, while ValidaVisita passes
// on the separate DIA_VISITA and DIA_VISITA2.
const char* const kDias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};

// The agents of a sales region (only region links with their own key count).
const char* const kAgentesDaRegiao =
    "SELECT /*PRG#4358*/ R.CODIGO_REPRESENTANTE \"Código\", R.NOME_FANTASIA \"Fantasia\", R.CGC_CPF \"CPF/CNPJ\""
    " FROM ZORDA_FIN.REPRESENTANTE R JOIN ZORDA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
    " JOIN ZORDA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
    " WHERE RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO AND NVL(RR.SEQUENCIAL_REGIAO_REPRESENTANT, 0) > 0";
}  // namespace

TF_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Agente")) {
  setCaption(QStringLiteral("Detalhes Agente"));
  resize(560, 360);
  // The owner must be a TF_Entidade2_Cliente, because neither this cast nor the one in cliente()
  // checks it.
  auto* ds = &static_cast<TF_Entidade2_Cliente*>(owner)->DS_ClienteRepresentante;
  auto* g = new QGridLayout(ClientArea);
  edtAgente = editRotulado(this, ClientArea, g, 0, ds, "Agente", "edtAgente", "CODIGO_REPRESENTANTE");
  b_agente = new TSpeedButton(this, ClientArea, QStringLiteral("b_agente"), QStringLiteral("..."));
  g->addWidget(b_agente, 0, 2);
  txtFantasia = new TDBEdit(this, ClientArea, QStringLiteral("txtFantasia"));
  txtFantasia->setDataSource(ds);
  txtFantasia->setDataField(QStringLiteral("FANTASIA"));
  // Filled by edtAgenteExit from the agent found, so it is neither typed in nor reached by Tab.
  txtFantasia->setReadOnly(true);
  txtFantasia->setFocusPolicy(Qt::NoFocus);
  g->addWidget(txtFantasia, 0, 3);
  edtRota = editRotulado(this, ClientArea, g, 1, ds, "Rota", "edtRota", "ROTA_VISITA");
  edtSequencia = editRotulado(this, ClientArea, g, 2, ds, "Sequencia Visita", "edtSequencia", "SEQUENCIA_VISITA");
  edtMediaCompra = editRotulado(this, ClientArea, g, 3, ds, "Média Compra", "edtMediaCompra", "MEDIA_COMPRA");
  edtLimitePedido = editRotulado(this, ClientArea, g, 4, ds, "Limite Pedido", "edtLimitePedido", "LIMITE_PEDIDO");
  rgPeriodicidade = new TDBRadioGroup(this, ClientArea, QStringLiteral("rgPeriodicidade"), QStringLiteral("Periodicidade"));
  rgPeriodicidade->setItems({QStringLiteral("Semanal"), QStringLiteral("Bi-Semanal"), QStringLiteral("Quinzenal"),
                             QStringLiteral("Mensal"), t("Diário")});
  // Parallel to the items above: position 1 shows "Bi-Semanal" and stores B. rgPeriodicidadeClick
  // uses one index for both lists, so they must be reordered together.
  rgPeriodicidade->Values = {QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("Q"), QStringLiteral("M"), QStringLiteral("D")};
  rgPeriodicidade->setDataSource(ds);
  rgPeriodicidade->setDataField(QStringLiteral("PERIODICIDADE_VISITA"));
  g->addWidget(rgPeriodicidade, 5, 0, 1, 4);
  QStringList dias;
  for (const char* d : kDias)
    dias << t(d);
  QStringList diasMes;
  for (int i = 1; i <= 31; ++i)
    diasMes << QString::number(i);
  const auto combo = [&](const char* nome, const char* campo, const QStringList& itens) {
    auto* c = new TDBComboBox(this, ClientArea, QLatin1String(nome));
    c->setItems(itens);
    c->setDataSource(ds);
    c->setDataField(QLatin1String(campo));
    return c;
  };
  lblDiaSemana = new TLabel(this, ClientArea, QStringLiteral("lblDiaSemana"), QStringLiteral("Dia Semana"));
  lblDiaMes = new TLabel(this, ClientArea, QStringLiteral("lblDiaMes"), t("Dia do Mês"));
  cbDiaSemana = combo("cbDiaSemana", "DESC_DIA_VISITA", dias);
  cbDiaSemana2 = combo("cbDiaSemana2", "DESC_DIA_VISITA2", dias);
  cbDiaMes = combo("cbDiaMes", "DIA_MES_VISITA", diasMes);
  // Rows 6 and 7 hold alternatives; rgPeriodicidadeClick decides which of them is seen.
  g->addWidget(lblDiaSemana, 6, 0);
  g->addWidget(cbDiaSemana, 6, 1);
  g->addWidget(cbDiaSemana2, 6, 2);
  g->addWidget(lblDiaMes, 7, 0);
  g->addWidget(cbDiaMes, 7, 1);
  g->setRowStretch(8, 1);
  FirstTabField = edtAgente;
  b_agente->OnClick = [this](TComponent* s) { b_agenteClick(s); };
  rgPeriodicidade->OnClick = [this](TComponent* s) { rgPeriodicidadeClick(s); };
  // The five edits share the agent's exit check and its F3 search, so leaving the route or the
  // order limit checks the agent again too.
  for (TDBEdit* e : {edtAgente, edtRota, edtSequencia, edtMediaCompra, edtLimitePedido}) {
    e->OnExit = [this](TComponent* s) { edtAgenteExit(s); };
    e->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
      // FormShow disables the button for a link being altered, and F3 has to respect that as well.
      // The key is passed by reference and zeroed to mark it as used.
      if (key == zorda::ui::VK_F3 && b_agente->isEnabled()) {
        key = 0;
        b_agente->Click();
      }
    };
  }
}

TF_Entidade2_Cliente& TF_Entidade2_Cliente_Agente::cliente() const { return *static_cast<TF_Entidade2_Cliente*>(Owner()); }

void TF_Entidade2_Cliente_Agente::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // Only the Edit state locks the agent, so an existing link keeps the one it was made for; an
  // inserted row leaves it open.
  const bool alterando = MainTable && MainTable->state() == DataSetState::Edit;
  edtAgente->setEnabled(!alterando);
  b_agente->setEnabled(!alterando);
  QPalette p = edtAgente->palette();
  p.setColor(QPalette::Base, alterando ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
  edtAgente->setPalette(p);
  // With ATIVA at 0 the link can only be looked at. B_Sair is enabled last, so that disabling the
  // toolbar can't take away the way out.
  if (F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ATIVA")).asFloat() == 0) {
    HabilitaControles(ClientArea, false);
    HabilitaControles(Panel_ToolBar, false);
    B_Sair->setEnabled(true);
  }
}

void TF_Entidade2_Cliente_Agente::FormActivate(TComponent* Sender) {
  TF_DetailGrid2::FormActivate(Sender);
  // Called without a click, so that the day controls match the periodicity the row already has.
  rgPeriodicidadeClick(rgPeriodicidade);
}

void TF_Entidade2_Cliente_Agente::rgPeriodicidadeClick(TComponent*) {
  const int i = rgPeriodicidade->ItemIndex();
  // Without a choice the day controls and the description stay as they are.
  if (i < 0)
    return;
  // The description follows the choice only while the row is being inserted or edited; activating
  // the form over a browsed row writes nothing.
  if (MainTable && MainTable->state() != DataSetState::Browse)
    MainTable->fieldByName(QStringLiteral("DESCRICAO_PERIODICIDADE")).setValue(rgPeriodicidade->Items().value(i));
  const QString p = rgPeriodicidade->Values.value(i);
  // S, Q and B need a weekday, B a second one as well, M a day of the month and D none. With B,
  // both weekday combos show and cbDiaMes is hidden.
  const bool semana = p == u"S" || p == u"Q" || p == u"B";
  cbDiaSemana->setVisible(semana);
  cbDiaSemana2->setVisible(p == u"B");
  cbDiaMes->setVisible(p == u"M");
  lblDiaSemana->setVisible(semana);
  lblDiaMes->setVisible(p == u"M");
}

void TF_Entidade2_Cliente_Agente::b_agenteClick(TComponent*) {
  const auto& regiao = cliente().qryCliente.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"));
  if (regiao.isNull() || regiao.asString().trimmed().isEmpty()) {
    MessageDlg(t("Informe a Região de Venda para o Cliente!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Leaves the handler here, since the agent list can't be asked for without its region.
    Abort();
  }
  TCampoCodigo::Foca(edtAgente);
  // The list comes from the same SELECT edtAgenteExit checks with, so an agent offered here passes
  // the region check there.
  const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kAgentesDaRegiao), {{QStringLiteral("REGIAO"), regiao.value()}}, 1, 2, 1,
                                             pgWordSearch);
  if (v.isNull())
    return;
  TCampoCodigo::Escreve(*MainTable, QStringLiteral("CODIGO_REPRESENTANTE"), v);
  // Run directly so that the chosen code gets its name and its block check at once, before the
  // focus moves to the route.
  edtAgenteExit(edtAgente);
  TCampoCodigo::Foca(edtRota);
}

void TF_Entidade2_Cliente_Agente::edtAgenteExit(TComponent*) {
  if (!MainTable)
    return;
  const auto& agente = MainTable->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"));
  // A missing agent draws the focus back without a message, whichever of the five edits was left.
  if (agente.isNull() || agente.asString().trimmed().isEmpty()) {
    TCampoCodigo::Foca(edtAgente);
    return;
  }
  Query q(&DataModule_Library->Database1);
  // The condition can be appended because the shared SELECT ends inside its WHERE clause; an ORDER
  // BY added there would break this statement.
  q.sql().setText(QString::fromUtf8(kAgentesDaRegiao) + QStringLiteral(" AND R.CODIGO_REPRESENTANTE = :AGENTE"));
  // The region is read from the customer's row at each exit. A null region equals nothing in SQL,
  // so the agent is then reported as outside the region.
  q.paramByName(QStringLiteral("REGIAO")).setValue(cliente().qryCliente.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value());
  q.paramByName(QStringLiteral("AGENTE")).setValue(agente.value());
  q.open();
  // The checks and messages also run over a browsed row, but FANTASIA is written only when the row
  // accepts changes.
  const bool editando = MainTable->state() != DataSetState::Browse;
  if (q.isEmpty()) {
    MessageDlg(t("O agente não pertence a região desse cliente!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // The old name goes so that it can't stand beside a code it doesn't belong to; the code stays
    // for the user to correct.
    if (editando)
      MainTable->fieldByName(QStringLiteral("FANTASIA")).clear();
    TCampoCodigo::Foca(edtAgente);
    return;
  }
  // Field 1 is the second column of kAgentesDaRegiao, the name, so the column order of that SELECT
  // matters here.
  if (editando)
    MainTable->fieldByName(QStringLiteral("FANTASIA")).setValue(q.field(1).value());
  Query b(&DataModule_Library->Database1);
  // Only the record with the highest id counts: a B followed by a later record of another type is
  // no block, and neither is an agent without records.
  b.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ TIPO FROM ZORDA_FIN.HIST_BLOQUEIO_REPRESENTANTE WHERE ID_HISTORICO_BLOQUEIO ="
                                 " (SELECT MAX(ID_HISTORICO_BLOQUEIO) FROM ZORDA_FIN.HIST_BLOQUEIO_REPRESENTANTE"
                                 " WHERE CODIGO_REPRESENTANTE = :AGENTE)"));
  b.paramByName(QStringLiteral("AGENTE")).setValue(agente.value());
  b.open();
  if (!b.isEmpty() && b.field(0).asString() == u"B") {
    MessageDlg(t("Não é possível realizar esta operação com um agente bloqueado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    TCampoCodigo::Foca(edtAgente);
  }
}

// Needs a MainTable standing on the link; it is used without a test.
void TF_Entidade2_Cliente_Agente::ValidaVisita() {
  auto& q = *MainTable;
  if (q.state() == DataSetState::Browse)
    q.edit();
  // A periodicity outside S, Q, B, M and D matches no branch below and leaves both the row and the
  // table untouched.
  const QString p = q.fieldByName(QStringLiteral("PERIODICIDADE_VISITA")).asString();
  auto& d1 = q.fieldByName(QStringLiteral("DIA_VISITA"));
  auto& d2 = q.fieldByName(QStringLiteral("DIA_VISITA2"));
  auto& dm = q.fieldByName(QStringLiteral("DIA_MES_VISITA"));
  // One weekday is kept. A link changed from M with day 15 to S with DIA_VISITA 2 loses the 15 in
  // the row, and the table gets 2, null and null.
  if (p == u"S" || p == u"Q") {
    d2.clear();
    q.fieldByName(QStringLiteral("DESC_DIA_VISITA2")).clear();
    dm.clear();
    LimpaDadosVisita(d1.value(), QVariant(), QVariant());
  } else if (p == u"B") {
    dm.clear();
    // The only periodicity that keeps both weekdays; just the day of the month goes.
    LimpaDadosVisita(d1.value(), d2.value(), QVariant());
  } else if (p == u"M") {
    d1.clear();
    d2.clear();
    q.fieldByName(QStringLiteral("DESC_DIA_VISITA")).clear();
    q.fieldByName(QStringLiteral("DESC_DIA_VISITA2")).clear();
    LimpaDadosVisita(QVariant(), QVariant(), dm.value());
  } else if (p == u"D") {
    // Daily visits have no fixed day, so the numbers and their descriptions all go.
    for (const char* c : {"DIA_VISITA", "DIA_VISITA2", "DIA_MES_VISITA", "DESC_DIA_VISITA", "DESC_DIA_VISITA2"})
      q.fieldByName(QLatin1String(c)).clear();
    LimpaDadosVisita(QVariant(), QVariant(), QVariant());
  }
}

// Writes the three day columns by the link's key in a statement of its own, at the moment of the
// call and not when MainTable is posted. An id that isn't in the table yet matches no row, so
// nothing happens then.
void TF_Entidade2_Cliente_Agente::LimpaDadosVisita(const QVariant& D1, const QVariant& D2, const QVariant& DM) {
  Query u(&DataModule_Library->Database1);
  u.sql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.CLIENTE_REPRESENTANTE SET DIA_VISITA = :D1, DIA_VISITA2 = :D2,"
                                 " DIA_MES_VISITA = :DM WHERE ID_CLIENTE_REPRESENTANTE = :ID"));
  const auto poe = [&](const char* n, const QVariant& v) {
    auto& p = u.paramByName(QLatin1String(n));
    if (v.isNull() || v.toString().trimmed().isEmpty()) {
      // The type is set before clearing, so that the null still reaches the statement as a number.
      p.setDataType(zorda::data::FieldType::Float);
      p.clear();
    } else
      p.setValue(v);
  };
  poe("D1", D1);
  poe("D2", D2);
  poe("DM", DM);
  u.paramByName(QStringLiteral("ID")).setValue(MainTable->fieldByName(QStringLiteral("ID_CLIENTE_REPRESENTANTE")).value());
  u.execSql();
}

bool TF_Entidade2_Cliente_Agente::reativa() {
  // Only an inserted row can stand for a link the customer had before; in every other state the
  // customer form isn't asked.
  if (!MainTable || MainTable->state() != DataSetState::Insert)
    return false;
  // Kept in the member as well as returned, so that FormClose knows the restoration is already
  // done.
  reativou_ = cliente().AtualizaDataExclusaoAgente(MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat(),
                                                   MainTable->fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).asFloat());
  return reativou_;
}

void TF_Entidade2_Cliente_Agente::B_GravaClick(TComponent* Sender) {
  // The exit handlers come first, as they may still change the row ValidaVisita works on.
  ExecutaOnExit();
  ValidaVisita();
  if (reativa()) {
    // The restored link takes the inserted row's place, so the form closes as saved without the
    // base class's save.
    setModalResult(mrOk);
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Entidade2_Cliente_Agente::B_NovoClick(TComponent* Sender) {
  if (reativa()) {
    // The restored link counts as saved, and the table goes straight on to the next new one.
    MainTable->insert();
    return;
  }
  TF_DetailGrid2::B_NovoClick(Sender);
}

// The flag is tested before reativa, so a link restored on saving isn't asked for again; closing
// over an inserted row still tries it here.
void TF_Entidade2_Cliente_Agente::FormClose(TComponent* Sender, TCloseAction& Action) {
  // A link given back needs no question: the list was read again.
  if (reativou_ || reativa()) {
    // Reset so that the next closing is judged afresh. Action keeps the value it came with.
    reativou_ = false;
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
}

}  // namespace zorda::entities
