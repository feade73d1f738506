/*
 * Edits one tax line on the row that the header editor's Q_Grid_Tributacao holds, and decides
 * which of its fields may be typed in. The dataset state steers the methods: HabilitaDesabilita
 * unlocks fields for a new or hand-entered line, cxExit fills in the observation during an insert,
 * and PnlTributacaoExit saves while a line is pending. The last two run from a watch on the
 * application's focus. The header editor supplies the freight flag, the company and the nature of
 * operation, so it must exist as long as this form is used.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "purchasing/inbound/OutraTributacaoEntrada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Tributacao_Novo> F_Nota_Entrada_Detalhe_Tributacao_Novo;

namespace {

const QString kJanela = QStringLiteral("background-color: white");
const QString kMenu = QStringLiteral("background-color: #f0f0f0");

// Edits also change colour so that a locked one looks grey. Other widgets, such as the radio
// groups passed in by the locked branch, change only their enabled flag.
void estado(QWidget* w, bool ligado) {
  w->setEnabled(ligado);
  if (dynamic_cast<TDBEdit*>(w)) w->setStyleSheet(ligado ? kJanela : kMenu);
}

}  // namespace

TF_Nota_Entrada_Detalhe_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Tributacao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Tributacao_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Nota Entrada Tributação Detalhe "));
  resize(560, 330);
  DS_Grid_Tributacao.setDataSet(&cabecalho_->Q_Grid_Tributacao);
  zorda::data::DataSource* ds = &DS_Grid_Tributacao;
  auto* raiz = new QVBoxLayout(ClientArea);
  PnlTributacao = new TPanel(this, ClientArea, QStringLiteral("PnlTributacao"));
  raiz->addWidget(PnlTributacao);
  auto* g = new QGridLayout(PnlTributacao);
  // Puts the label in row linha and its edit in the row below. The calls with row 3 therefore take
  // rows 3 and 4, which is why the observations start in row 5.
  const auto edita = [&](int linha, int col, const char* nome, const char* coluna, const char* rotulo) {
    g->addWidget(new TLabel(this, PnlTributacao, QStringLiteral("lbl") + QLatin1String(nome), QString::fromUtf8(rotulo)), linha, col);
    auto* e = new TDBEdit(this, PnlTributacao, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(coluna));
    g->addWidget(e, linha + 1, col);
    return e;
  };
  DBEditBase = edita(0, 0, "DBEditBase", "BASE_CALCULO", "Base Cálculo");
  DBEditBase->setEnabled(false);
  rtipoimposto = new TDBRadioGroup(this, PnlTributacao, QStringLiteral("rtipoimposto"), QStringLiteral("Tipo Imposto"));
  rtipoimposto->setItems({QStringLiteral("ICMS"), QStringLiteral("IPI")});
  rtipoimposto->Values = {QStringLiteral("1"), QStringLiteral("2")};
  rtipoimposto->setDataSource(ds);
  rtipoimposto->setDataField(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
  g->addWidget(rtipoimposto, 2, 0);
  cx = new TDBRadioGroup(this, PnlTributacao, QStringLiteral("cx"), QStringLiteral("Tipo"));
  cx->setItems({QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"), QString::fromUtf8("Diferença"),
                QString::fromUtf8("Substituição Tributária")});
  cx->Values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
  cx->setDataSource(ds);
  cx->setDataField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
  g->addWidget(cx, 2, 1, 1, 2);
  DBEditAliquota = edita(3, 0, "DBEditAliquota", "ALIQUOTA", "Alíquota %");
  DBEditValor = edita(3, 1, "DBEditValor", "IMPOSTO_CREDITADO", "Valor Imposto");
  DBEditAliquotaCorresp = edita(3, 2, "DBEditAliquotaCorresp", "ALIQUOTA_ICMS_CORRESP", "Alíquota Correspondente %");
  g->addWidget(new TLabel(this, PnlTributacao, QStringLiteral("lblObservacoes"), QStringLiteral("Observações")), 5, 0);
  DBMemoObservacoes = new TDBMemo(this, PnlTributacao, QStringLiteral("DBMemoObservacoes"));
  DBMemoObservacoes->setDataSource(ds);
  DBMemoObservacoes->setDataField(QStringLiteral("OBSERVACOES"));
  g->addWidget(DBMemoObservacoes, 6, 0, 1, 3);
  FirstTabField = DBEditBase;
  rtipoimposto->OnClick = [this](TComponent* s) { rtipoimpostoClick(s); };
  // Leaving the treatment choice: the focus goes from one of its buttons to a control outside it.
  QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
    // cx lies inside the panel, so one focus change can leave both. This test comes first so that
    // the observation written by cxExit is in the row before PnlTributacaoExit saves it.
    if (antes && cx->isAncestorOf(antes) && !(depois && cx->isAncestorOf(depois))) cxExit(cx);
    // Leaving the panel for another control of this editor saves the line and closes; another
    // window coming to the front (a message) leaves nothing.
    if (antes && depois && PnlTributacao->isAncestorOf(antes) && !PnlTributacao->isAncestorOf(depois) &&
        depois->window() == PnlTributacao->window())
      PnlTributacaoExit(PnlTributacao);
  });
}

// A hidden form or a line in browse state has nothing to store, so focus changes around the
// closing do not save again.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::PnlTributacaoExit(TComponent* Sender) {
  if (!isVisible() || !MainTable || MainTable->state() == DataSetState::Browse) return;
  B_GravaClick(Sender);
}

// A missing table, a missing column and a null all read as 0, which is neither tax type, so
// FormShow can treat them alike.
double TF_Nota_Entrada_Detalhe_Tributacao_Novo::campo(const char* nome) const {
  const Field* f = MainTable ? MainTable->findField(QLatin1String(nome)) : nullptr;
  return f && !f->isNull() ? f->asFloat() : 0.0;
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::FormShow(TComponent* Sender) {
  if (MainTable && MainTable->state() != DataSetState::Browse) {
    // A line without a tax type reads as 0 here and gets 1 in both codes. On an editable insert
    // HabilitaDesabilita then moves the treatment from 1 to 2, so these defaults have to be
    // written before it runs.
    const double tipo = campo("CODIGO_TIPO_IMPOSTO");
    if (tipo != 1 && tipo != 2) {
      MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setAsFloat(1);
      MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).setAsFloat(1);
    }
  }
  HabilitaDesabilita();
  TF_DetailGrid2::FormShow(Sender);
  if (DBEditBase->isEnabled() && DBEditBase->isVisible()) DBEditBase->setFocus();
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::HabilitaDesabilita() {
  if (!MainTable) return;
  const Field* freteCampo = cabecalho_->MainTable->findField(QStringLiteral("EH_FRETE"));
  const bool frete = freteCampo && !freteCampo->isNull() && freteCampo->asFloat() != 0;
  const Field* origem = MainTable->findField(QStringLiteral("ORIGEM"));
  const bool inserindo = MainTable->state() == DataSetState::Insert;
  // An insert is editable, an edit only when ORIGEM is "M", and a freight invoice locks both. A
  // line in edit with ORIGEM "A", for example, goes to the else branch, as does a line in browse.
  const bool editavel = !frete && (inserindo || (MainTable->state() == DataSetState::Edit && origem && origem->asString() == QLatin1String("M")));
  if (editavel) {
    estado(DBEditBase, true);
    rtipoimposto->setEnabled(true);
    cx->setEnabled(true);
    cx->setReadOnly(false);
    // This runs at each call during an insert, also after a click on the tax type, and puts the
    // treatment back to 2, "Isentas".
    if (inserindo) MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).setAsFloat(2);
    // Positions count from 0 while the stored codes count from 1: items 1 and 2 are "Isentas" and
    // "Outras", codes 2 and 3.
    for (int i = 0; i < 5; ++i) cx->setItemEnabled(i, i == 1 || i == 2);
    estado(DBEditAliquota, false);
    estado(DBEditValor, false);
    estado(DBEditAliquotaCorresp, true);
    DBMemoObservacoes->setEnabled(true);
    DBMemoObservacoes->setStyleSheet(kJanela);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditBase, rtipoimposto, cx, DBEditAliquota, DBEditValor, DBEditAliquotaCorresp})
      estado(w, false);
  }
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::rtipoimpostoClick(TComponent*) { HabilitaDesabilita(); }

// Stored lines keep their observations, since this stops unless the line is being inserted. During
// an insert the text from Observacao_Imposto replaces what was typed before, and an empty result
// sets the field to null.
void TF_Nota_Entrada_Detalhe_Tributacao_Novo::cxExit(TComponent*) {
  if (!MainTable || MainTable->state() != DataSetState::Insert) return;
  const QString observacao = Observacao_Imposto(cabecalho_->cbNaturezaOperacao->Text().trimmed().toDouble(), campo("CODIGO_TIPO_IMPOSTO"),
                                                campo("CODIGO_TIPO_TRIBUTACAO"),
                                                cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  Field& f = MainTable->fieldByName(QStringLiteral("OBSERVACOES"));
  if (observacao.isEmpty()) f.clear();
  else f.setAsString(observacao);
}

void TF_Nota_Entrada_Detalhe_Tributacao_Novo::B_NovoClick(TComponent* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  // A locked line shown earlier may have left the group disabled.
  rtipoimposto->setEnabled(true);
}

}  // namespace zorda::purchasing::inbound
