/*
 * Edits one additional tax line of an inbound invoice: its type, withholding code, base, rate and
 * amount. FormShow sets what can be edited from the invoice's status and the record's state, and
 * the exit handlers then check each entry and move the focus on. DBEdit4Exit decides whether the
 * rate is fixed and whether a withholding code is asked for. The amount is computed from base and
 * rate until chkLiberadoImposto is checked, which opens it for typing; a later change of base or
 * rate closes it again. The old and new copies of base and rate exist to detect that change.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo> F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;

namespace {

// The rate in percent of the base, the exact product of the two decimals; the column keeps its cents
// (15 % of 11.50 is 1.725, kept 1.73).
double impostoDaBase(double aliquota, double base) {
  // The factor fromUnits(1, 2) is 0.01, so the percentage is taken by one more exact
  // multiplication and the result becomes a double only at the end.
  return (ora::Exact::fromNumber(aliquota) * ora::Exact::fromNumber(base) * ora::Exact::fromUnits(1, 2)).toDouble();
}

// White marks a field that is enabled, grey one that is disabled or computed, and yellow the
// amount while it may be typed.
const QString kJanela = QStringLiteral("background-color: white");
const QString kMenu = QStringLiteral("background-color: #f0f0f0");
const QString kLiberado = QStringLiteral("background-color: rgb(255, 255, 128); color: black");

// Creates a data control already bound to its source and column. T needs a constructor taking
// owner, parent and name, plus both setters.
template <class T>
T* dbControl(TComponent* owner, QWidget* parent, const char* name, zorda::data::DataSource* ds, const char* field) {
  auto* c = new T(owner, parent, QLatin1String(name));
  c->setDataSource(ds);
  c->setDataField(QLatin1String(field));
  return c;
}

// Only edit fields change colour; buttons and the check box are just enabled or disabled.
void estado(QWidget* w, bool ligado) {
  w->setEnabled(ligado);
  if (dynamic_cast<TDBEdit*>(w)) w->setStyleSheet(ligado ? kJanela : kMenu);
}

// In Qt a widget inside a hidden parent is not visible, so this also rejects the code field while
// its panel is hidden.
bool podeFocar(QWidget* w) { return w->isEnabled() && w->isVisible(); }

// The codes kept out of the other taxes: ICMS and IPI on a freight invoice; the five of the tax
// lines and type 8 on any other.
constexpr const char* kExclusao = "((:FRETE <> 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2))"
                                  " OR (:FRETE = 0 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)))";

}  // namespace

// The header must not be null and must outlive this form: its query supplies the record, and its
// MainTable is asked later for the status, category and freight flag.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TComponent* owner,
                                                                                             TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Detalhes Imposto"));
  resize(560, 260);
  DS_Outra_Tributacao.setDataSet(&cabecalho_->Q_Outra_Tributacao);
  zorda::data::DataSource* ds = &DS_Outra_Tributacao;
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout;
  raiz->addLayout(g);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblImposto"), QStringLiteral("Imposto")), 0, 0);
  DBEdit4 = dbControl<TDBEdit>(this, ClientArea, "DBEdit4", ds, "CODIGO_TIPO_IMPOSTO");
  g->addWidget(DBEdit4, 0, 1);
  b_imposto = new TSpeedButton(this, ClientArea, QStringLiteral("b_imposto"), QStringLiteral("..."));
  g->addWidget(b_imposto, 0, 2);
  DBTextNomeImposto = dbControl<TDBText>(this, ClientArea, "DBTextNomeImposto", ds, "NOME_IMPOSTO");
  g->addWidget(DBTextNomeImposto, 0, 3);
  // The code, its button and its description share one panel, so DBEdit4Exit shows or hides them
  // together.
  PanelCodigoRetencao = new TPanel(this, ClientArea, QStringLiteral("PanelCodigoRetencao"));
  g->addWidget(PanelCodigoRetencao, 1, 0, 1, 4);
  auto* lr = new QHBoxLayout(PanelCodigoRetencao);
  lr->addWidget(new TLabel(this, PanelCodigoRetencao, QStringLiteral("lblCodigoRetencao"), QStringLiteral("Código Retenção")));
  DBEdit5 = dbControl<TDBEdit>(this, PanelCodigoRetencao, "DBEdit5", ds, "CODIGO_RETENCAO");
  lr->addWidget(DBEdit5);
  b_CodigoRetencao = new TSpeedButton(this, PanelCodigoRetencao, QStringLiteral("b_CodigoRetencao"), QStringLiteral("..."));
  lr->addWidget(b_CodigoRetencao);
  DBTextDescricaoRetencao = dbControl<TDBText>(this, PanelCodigoRetencao, "DBTextDescricaoRetencao", ds, "DESCRICAO_CODIGO_RETENCAO");
  lr->addWidget(DBTextDescricaoRetencao, 1);
  // Puts a title in row 2 and its field in row 3 of the same column, so the amounts line up side
  // by side.
  const auto edita = [&](int col, const char* nome, const char* coluna, const char* rotulo) {
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl") + QLatin1String(nome), QString::fromUtf8(rotulo)), 2, col);
    auto* e = dbControl<TDBEdit>(this, ClientArea, nome, ds, coluna);
    g->addWidget(e, 3, col);
    return e;
  };
  DBEdit1 = edita(0, "DBEdit1", "BASE_CALCULO", "Base Cálculo");
  DBEdit2 = edita(1, "DBEdit2", "ALIQUOTA", "Alíquota %");
  DBEdit3 = edita(2, "DBEdit3", "IMPOSTO_CREDITADO", "Valor");
  chkLiberadoImposto = dbControl<TDBCheckBox>(this, ClientArea, "chkLiberadoImposto", ds, "LIBERADO_IMPOSTO_CREDITADO");
  // These texts agree with the 1 and 0 that chkLiberadoImpostoClick writes to the same column;
  // change them together.
  chkLiberadoImposto->ValueChecked = QStringLiteral("1");
  chkLiberadoImposto->ValueUnchecked = QStringLiteral("0");
  chkLiberadoImposto->setToolTip(QStringLiteral("Alterar o valor do imposto"));
  g->addWidget(chkLiberadoImposto, 3, 3);
  FirstTabField = DBEdit4;

  b_imposto->OnClick = [this](TComponent* s) { b_impostoClick(s); };
  b_CodigoRetencao->OnClick = [this](TComponent* s) { b_CodigoRetencaoClick(s); };
  DBEdit4->OnExit = [this](TComponent* s) { DBEdit4Exit(s); };
  DBEdit5->OnExit = [this](TComponent* s) { DBEdit5Exit(s); };
  DBEdit1->OnExit = [this](TComponent* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TComponent* s) { DBEdit2Exit(s); };
  chkLiberadoImposto->OnClick = [this](TComponent* s) { chkLiberadoImpostoClick(s); };
  // F3 works like the button and only while the button is enabled, so a closed invoice or an
  // existing line opens no lookup from the keyboard.
  DBEdit4->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114 && b_imposto->isEnabled()) b_imposto->Click();
  };
  DBEdit5->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114 && b_CodigoRetencao->isEnabled()) b_CodigoRetencao->Click();
  };
}

bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::editando() const {
  return MainTable && (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert);
}

// Gives 0 for a missing table, a missing column and a null alike, so callers can't tell an empty
// rate or type from a zero one.
double TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::campo(const char* nome) const {
  const Field* f = MainTable ? MainTable->findField(QLatin1String(nome)) : nullptr;
  return f && !f->isNull() ? f->asFloat() : 0.0;
}

// A missing or null EH_FRETE counts as no freight.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::frete() const {
  const Field* f = cabecalho_->MainTable->findField(QStringLiteral("EH_FRETE"));
  return f && !f->isNull() && f->asFloat() != 0;
}

// Only the first letter is kept, so a status spelled in full, such as FECHADA, compares like F.
QString TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::situacaoNota() const {
  return cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow(TComponent* Sender) {
  // 2.
  if (campo("CODIGO_TIPO_IMPOSTO") > 0) DBEdit4Exit(DBEdit4);
  // 3, 4.
  const bool fechada = situacaoNota() == QLatin1String("F") || situacaoNota() == QLatin1String("C");
  // Statuses F and C close the line for changes: the menu items and buttons go off here and the
  // fields just below.
  for (TMenuItem* m : {Adiciona1, Novo1, Grava1, Modifica1}) m->Enabled = !fechada;
  for (TSpeedButton* b : {B_Novo, B_Grava}) b->setEnabled(!fechada);
  if (fechada) {
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, DBEdit1, DBEdit2, DBEdit3, DBEdit5, b_imposto, b_CodigoRetencao,
                                                      chkLiberadoImposto})
      estado(w, false);
  } else {
    // Overrides the rate state DBEdit4Exit may have set at the start. Base, rate, amount and
    // release can be changed on any open invoice, while the type and the withholding code can be
    // chosen only on a new line.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3, chkLiberadoImposto}) estado(w, true);
    const bool inserindo = MainTable && MainTable->state() == DataSetState::Insert;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit4, DBEdit5, b_imposto, b_CodigoRetencao}) estado(w, inserindo);
    const Field* fixa = MainTable ? MainTable->findField(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")) : nullptr;
    // The loop above enabled the rate again, so an existing line with a fixed rate has it locked
    // here. On a new line DBEdit4Exit does this when the type is known.
    if (!inserindo && fixa && fixa->asString() == QLatin1String("F")) estado(DBEdit2, false);
  }
  TF_DetailGrid2::FormShow(Sender);
  // 5.
  if (podeFocar(DBEdit4)) DBEdit4->setFocus();
  else if (podeFocar(DBEdit1)) DBEdit1->setFocus();
  // 6.
  baseCalculo_Old = campo("BASE_CALCULO");
  // Taken again at each showing, so that the exits compare with this line's values and not with
  // those of the line edited before. Leaving a field unchanged then keeps a released amount.
  aliquota_Old = campo("ALIQUOTA");
  baseCalculo_New = aliquota_New = 0;
  // Brings the amount field in line with the check box of this record. While editing with the box
  // unchecked it also computes the amount again.
  chkLiberadoImpostoClick(chkLiberadoImposto);
}

// Offers the tax types valid for entries that belong to the country, are allowed for the invoice's
// category and are not in the excluded codes. The choice goes through DBEdit4Exit like a typed
// code.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick(TComponent*) {
  if (!b_imposto->isEnabled()) return;
  if (podeFocar(DBEdit4)) DBEdit4->setFocus();
  zorda::framework::TF_PesquisaGlobal* p = zorda::framework::F_PesquisaGlobal;
  if (!p) return;
  p->Query.close();
  p->Query.sql().setText(QStringLiteral(R"(SELECT /*PRG #1754*/ T.CODIGO_TIPO_IMPOSTO "Código", T.DESCRICAO "Nome"
FROM ZORDA_FIS.TIPO_IMPOSTO T
WHERE T.ENTRADA = 1
  AND EXISTS (SELECT 1 FROM ZORDA_FIS.PAIS_TIPO_IMPOSTO PT JOIN ZORDA_FIS.PAIS P ON P.ID_PAIS = PT.ID_PAIS
              WHERE PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND P.CODIGO_PAIS = :PAIS)
  AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1
       OR EXISTS (SELECT 1 FROM ZORDA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
                  WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))
  AND )") + QLatin1String(kExclusao) + QStringLiteral("\nORDER BY T.CODIGO_TIPO_IMPOSTO"));
  // The country is borrowed from the parameter the header's tax query was opened with, so both
  // work on the same one.
  p->Query.paramByName(QStringLiteral("PAIS")).setValue(
      cabecalho_->Q_Outra_Tributacao.paramByName(QStringLiteral("CODIGO_PAIS")).value().toString().trimmed());
  p->Query.paramByName(QStringLiteral("CATEGORIA")).setValue(cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value());
  // Picks the half of kExclusao that applies: code 3 passes with 1 and is refused with 0, while
  // code 1 is refused in both cases.
  p->Query.paramByName(QStringLiteral("FRETE")).setAsFloat(frete() ? 1 : 0);
  p->ResultField = 1;
  p->WordSearch = false;
  const QVariant v = p->Open();
  // A choice made while the record is only being browsed is dropped, because the field can't be
  // written then.
  if (!consulta::escolhido(v) || !editando()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(v);
  DBEdit4Exit(DBEdit4);
}

// Reads the type from the field, fills its name, checks it against the invoice's category and sets
// up the rate and the withholding panel to match.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit(TComponent*) {
  if (!MainTable) return;
  auto t = abre((QStringLiteral(R"(SELECT /*PRG #1754*/ T.DESCRICAO, NVL(T.RETENCAO_FONTE, 0) RETENCAO_FONTE, NVL(T.INCLUIR_DIRF, 0) INCLUIR_DIRF,
  T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO, NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,
  (SELECT COUNT(*) FROM ZORDA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C
    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA) LISTADA
FROM ZORDA_FIS.TIPO_IMPOSTO T WHERE T.CODIGO_TIPO_IMPOSTO = :TIPO AND )") +
                 QLatin1String(kExclusao))
                    .toUtf8()
                    .constData(),
                {{"TIPO", campo("CODIGO_TIPO_IMPOSTO")},
                 {"CATEGORIA", cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()},
                 {"FRETE", frete() ? 1 : 0}});
  // Stays 0 when the type is not found or is among the excluded codes, so those cases hide the
  // withholding panel without a message.
  int dirf = 0;
  if (!t->isEmpty()) {
    // 1.
    if (editando()) MainTable->fieldByName(QStringLiteral("NOME_IMPOSTO")).setValue(t->fieldByName(QStringLiteral("DESCRICAO")).value());
    // 2.
    if (t->fieldByName(QStringLiteral("PERMITIR_TODAS_CATEGORIAS")).asFloat() == 0 && t->fieldByName(QStringLiteral("LISTADA")).asFloat() == 0) {
      // Reached when the type is limited to listed categories and this invoice's category is not
      // listed. A null PERMITIR_TODAS_CATEGORIAS is read as 1, so such a type is open to all of
      // them. Abort ends the handler before the rate and the panel are touched.
      MessageDlg(QStringLiteral("Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de Tipo Imposto!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    // 3.
    if (t->fieldByName(QStringLiteral("TIPO_ALIQUOTA_IMP_RETENCAO")).asString() != QLatin1String("F")) {
      // A type without a fixed rate frees the field, except on a closed invoice, where FormShow
      // keeps it locked.
      if (situacaoNota() != QLatin1String("F") && situacaoNota() != QLatin1String("C")) estado(DBEdit2, true);
    } else {
      // A fixed rate comes from the type and can't be typed over. Only the rate is set here; the
      // amount follows when DBEdit1Exit or DBEdit2Exit runs.
      estado(DBEdit2, false);
      if (editando()) MainTable->fieldByName(QStringLiteral("ALIQUOTA")).setValue(t->fieldByName(QStringLiteral("ALIQUOTA_FIXA_IMP_RETENCAO")).value());
    }
    dirf = int(t->fieldByName(QStringLiteral("INCLUIR_DIRF")).asFloat());
  }
  // A type that asks for no withholding code keeps none.
  if (dirf != 1) {
    PanelCodigoRetencao->setVisible(false);
    if (editando())
      if (Field* f = MainTable->findField(QStringLiteral("CODIGO_RETENCAO"))) f->clear();
    if (podeFocar(DBEdit1)) DBEdit1->setFocus();
  } else {
    // The panel is shown before the focus test, because the code field can't take the focus while
    // its parent is hidden.
    PanelCodigoRetencao->setVisible(true);
    if (podeFocar(DBEdit5)) DBEdit5->setFocus();
  }
}

// Lists only the codes permitted for the current type, the same pairing DBEdit5Exit checks, so a
// code picked here passes that check.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick(TComponent*) {
  if (!b_CodigoRetencao->isEnabled()) return;
  if (podeFocar(DBEdit5)) DBEdit5->setFocus();
  zorda::framework::TF_PesquisaGlobal* p = zorda::framework::F_PesquisaGlobal;
  if (!p) return;
  p->Query.close();
  p->Query.sql().setText(QStringLiteral(R"(SELECT /*PRG #1754*/ R.CODIGO_RETENCAO "Código Retenção", R.DESCRICAO "Descrição"
FROM ZORDA_FIS.TIPO_RETENCAO_IRRF R JOIN ZORDA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF
WHERE P.CODIGO_TIPO_IMPOSTO = :TIPO ORDER BY R.CODIGO_RETENCAO)"));
  p->Query.paramByName(QStringLiteral("TIPO")).setAsFloat(campo("CODIGO_TIPO_IMPOSTO"));
  p->ResultField = 1;
  p->WordSearch = false;
  const QVariant v = p->Open();
  if (!consulta::escolhido(v) || !editando()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_RETENCAO")).setValue(v);
  DBEdit5Exit(DBEdit5);
}

// Checks the withholding code only while its panel is shown; a type that needs no code skips all
// of this.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit(TComponent*) {
  if (!MainTable || !PanelCodigoRetencao->isVisible()) return;
  const Field* codigo = MainTable->findField(QStringLiteral("CODIGO_RETENCAO"));
  const QString texto = codigo && !codigo->isNull() ? codigo->asString().trimmed() : QString();
  if (texto.toDouble() <= 0) {
    MessageDlg(QStringLiteral("Atenção! Código Retenção não localizado. Por favor verifique."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  auto c = abre(R"(SELECT /*PRG #1754*/ R.DESCRICAO FROM ZORDA_FIS.TIPO_RETENCAO_IRRF R
  JOIN ZORDA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF
WHERE R.CODIGO_RETENCAO = :CODIGO AND P.CODIGO_TIPO_IMPOSTO = :TIPO)",
                {{"CODIGO", codigo->value()}, {"TIPO", campo("CODIGO_TIPO_IMPOSTO")}});
  // No row means the code doesn't exist or is not paired with this type; both end in the same
  // message.
  if (c->isEmpty()) {
    MessageDlg(QStringLiteral("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (editando())
    if (Field* d = MainTable->findField(QStringLiteral("DESCRICAO_CODIGO_RETENCAO"))) d->setValue(c->field(0).value());
  if (podeFocar(DBEdit1)) DBEdit1->setFocus();
}

// Leaving the base recomputes the amount. With a rate of 10, changing the base from 200 to 300
// gives 30.00. If 25.00 had been typed as a released amount, the changed base withdraws the
// release and 30.00 replaces it; an unchanged base keeps the 25.00.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit(TComponent*) {
  if (!editando()) return;
  baseCalculo_New = campo("BASE_CALCULO");
  if (baseCalculo_New != baseCalculo_Old && chkLiberadoImposto->isChecked()) {
    // The box is cleared before the handler is called, because the handler reads the box to decide
    // the flag, the lock and the new amount.
    chkLiberadoImposto->setChecked(false);
    chkLiberadoImpostoClick(chkLiberadoImposto);
  }
  // A rate of 0 leaves the amount as it is instead of setting it to zero, and a released amount is
  // not overwritten.
  if (campo("ALIQUOTA") != 0 && !chkLiberadoImposto->isChecked())
    MainTable->fieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .setAsFloat(impostoDaBase(campo("ALIQUOTA"), campo("BASE_CALCULO")));
  baseCalculo_Old = baseCalculo_New;
}

// The same rule for the rate. It also serves chkLiberadoImpostoClick as the way to compute the
// amount again.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit(TComponent*) {
  if (!editando()) return;
  aliquota_New = campo("ALIQUOTA");
  if (aliquota_New != aliquota_Old && chkLiberadoImposto->isChecked()) {
    // The handler called next comes back into this method. The box is already cleared by then, so
    // the inner call skips this branch, computes the amount and returns, and the two don't keep
    // calling each other.
    chkLiberadoImposto->setChecked(false);
    chkLiberadoImpostoClick(chkLiberadoImposto);
  }
  if (campo("ALIQUOTA") != 0 && !chkLiberadoImposto->isChecked())
    MainTable->fieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .setAsFloat(impostoDaBase(campo("ALIQUOTA"), campo("BASE_CALCULO")));
  aliquota_Old = aliquota_New;
}

// Opens the amount for typing when the box is checked and returns it to the computed value when it
// is not. Outside edit and insert nothing changes.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick(TComponent*) {
  if (!editando()) return;
  const bool marcado = chkLiberadoImposto->isChecked();
  // Written here explicitly because the method is also called from code, and the flag then has to
  // follow the box.
  MainTable->fieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO")).setAsFloat(marcado ? 1 : 0);
  // Read-only instead of disabled: the field stays enabled and its colour tells whether the amount
  // is typed or computed.
  DBEdit3->setReadOnly(!marcado);
  DBEdit3->setStyleSheet(marcado ? kLiberado : kMenu);
  if (marcado) {
    if (podeFocar(DBEdit3)) DBEdit3->setFocus();
  } else {
    // Removing the release discards the typed amount: with base 200 and rate 10, a typed 25.00
    // goes back to 20.00. With a rate of 0 the typed amount remains.
    DBEdit2Exit(DBEdit2);
  }
}

}  // namespace zorda::purchasing::inbound
