/*
 * Edits the amounts, discount and surcharge accounts and note of one title in the settlement's
 * query. The user types either the gross or the net amount and recalcula derives the other, both
 * when an amount edit is left and again on saving. FormShow opens or locks the fields by the
 * company's parameters, and B_GravaClick completes the totals and insists on an account for each
 * positive surcharge or discount. In returns mode the row is only posted in the query's cache;
 * otherwise the base class does the saving.
 */
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "finance/receivables/U_Recebimento_Titulo.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <tuple>

namespace zorda::finance::receivables {

using namespace zorda::framework;

LibraryGlobal<TF_Recebimento_Titulo_Banco_Detalhe> F_Recebimento_Titulo_Banco_Detalhe;

namespace {
QString texto(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe")) {
  setCaption(texto("Detalhes Recebimento Título"));
  // The edits show the row through ds_, while recalcula and B_GravaClick work on MainTable. Both
  // have to be the same query, which is why the bank dialog passes Q_Recebimento_Titulo to
  // AlteraRegistro.
  if (F_Recebimento_Titulo)
    ds_.setDataSet(&F_Recebimento_Titulo->Q_Recebimento_Titulo);
  auto* g = new QGridLayout(ClientArea);
  int linha = 0;
  // Adds one display-only row. The trailing underscore keeps the name from hiding texto(), which
  // the lambda calls for the label.
  auto texto_ = [&](const char* rotulo, const char* campo) {
    auto* t = new TDBText(this, ClientArea, QStringLiteral("txt_%1").arg(QLatin1String(campo)));
    t->setDataSource(&ds_);
    t->setDataField(QLatin1String(campo));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(campo)), texto(rotulo)), linha, 0);
    g->addWidget(t, linha++, 1);
  };
  texto_("Espécie", "CODIGO_ESPECIE");
  texto_("Título", "NUMERO_TITULO");
  texto_("Vencimento", "DATA_VENCIMENTO");
  texto_("Valor", "VALOR");
  texto_("Valor Aberto", "VALOR_ABERTO");
  RB_Bruto = new TRadioButton(this, ClientArea, QStringLiteral("RB_Bruto"), QStringLiteral("&Bruto"));
  RB_Liquido = new TRadioButton(this, ClientArea, QString::fromUtf8("RB_Liquido"), texto("&Líquido"));
  // Starts in gross mode: the gross amount is typed and the net amount computed.
  RB_Bruto->setChecked(true);
  g->addWidget(RB_Bruto, linha, 0);
  g->addWidget(RB_Liquido, linha++, 1);
  // Adds a bound edit with its label and moves to the next row. The account edits also pass the
  // addresses of two members, which receive the description label and the lookup button of the
  // same row; for the other edits both stay null and nothing more is created.
  auto edit = [&](const char* nome, const char* campo, const char* rotulo, TLabel** conta = nullptr, TSpeedButton** botao = nullptr) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&ds_);
    e->setDataField(QLatin1String(campo));
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_%1").arg(QLatin1String(nome)), texto(rotulo)), linha, 0);
    g->addWidget(e, linha, 1);
    if (conta) {
      *conta = new TLabel(this, ClientArea, QStringLiteral("lbl_desc_%1").arg(QLatin1String(nome)), QString());
      g->addWidget(*conta, linha, 3);
    }
    if (botao) {
      *botao = new TSpeedButton(this, ClientArea, QStringLiteral("b_%1").arg(QLatin1String(nome)), QStringLiteral("..."));
      g->addWidget(*botao, linha, 2);
    }
    ++linha;
    return e;
  };
  edBruto = edit("edBruto", "VALOR_BRUTO", "Bruto");
  edAcrescimo1 = edit("edAcrescimo1", "ACRESCIMO1", "Acréscimo 1");
  edContaCa1 = edit("edContaCa1", "CONTA_CA1", "Conta Acréscimo 1", &lblContaCa1, &b_contaCa1);
  edAcrescimo2 = edit("edAcrescimo2", "ACRESCIMO2", "Acréscimo 2");
  edContaCa2 = edit("edContaCa2", "CONTA_CA2", "Conta Acréscimo 2", &lblContaCa2, &b_contaCa2);
  edDesconto1 = edit("edDesconto1", "DESCONTO1", "Desconto 1");
  edContaCd1 = edit("edContaCd1", "CONTA_CD1", "Conta Desconto 1", &lblContaCd1, &b_contaCd1);
  edDesconto2 = edit("edDesconto2", "DESCONTO2", "Desconto 2");
  edContaCd2 = edit("edContaCd2", "CONTA_CD2", "Conta Desconto 2", &lblContaCd2, &b_contaCd2);
  edLiquido = edit("edLiquido", "VALOR_LIQUIDO", "Líquido");
  edData = new TDBDateEdit(this, ClientArea, QStringLiteral("edData"));
  edData->setDataSource(&ds_);
  edData->setDataField(QStringLiteral("DATA"));
  edData->setEnabled(false);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbl_edData"), QStringLiteral("Data")), linha, 0);
  g->addWidget(edData, linha++, 1);
  edObservacao = edit("edObservacao", "OBSERVACAO", "Observação");
  // These handlers and the loops below copy the control pointers, so they have to come after the
  // edits, labels and buttons are created.
  for (TDBEdit* e : {edBruto, edLiquido, edAcrescimo1, edAcrescimo2, edDesconto1, edDesconto2})
    e->OnExit = [this](TComponent*) { recalcula(); };
  for (auto [e, l] : std::initializer_list<std::pair<TDBEdit*, TLabel*>>{
           {edContaCa1, lblContaCa1}, {edContaCa2, lblContaCa2}, {edContaCd1, lblContaCd1}, {edContaCd2, lblContaCd2}})
    e->OnExit = [this, e = e, l = l](TComponent*) { rotuloConta(e, l); };
  // The accounting-account lookups: accounts of the local company or of a company it is a branch of;
  // F3 in the account edit presses its button while enabled.
  for (auto [e, l, b] : std::initializer_list<std::tuple<TDBEdit*, TLabel*, TSpeedButton*>>{
           {edContaCa1, lblContaCa1, b_contaCa1}, {edContaCa2, lblContaCa2, b_contaCa2},
           {edContaCd1, lblContaCd1, b_contaCd1}, {edContaCd2, lblContaCd2, b_contaCd2}}) {
    b->OnClick = [this, e = e, l = l](TComponent*) { pesquisaConta(e, l); };
    e->OnKeyDown = [b = b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3 && b->isEnabled()) {
        key = 0;
        b->Click();
      }
    };
  }
  // Switching the mode only changes which amount can be typed; the amounts stay as they are until
  // the next recalcula.
  RB_Bruto->OnClick = [this](TComponent*) { aplicaModo(); };
  RB_Liquido->OnClick = [this](TComponent*) { aplicaModo(); };
  // No new rows here: the dialog works on titles that are already in the settlement.
  B_Novo->setEnabled(false);
}

// Serves all four account edits: the edit itself tells through DataField() which field receives
// the chosen account. Without the settlement screen the company is 0.
void TF_Recebimento_Titulo_Banco_Detalhe::pesquisaConta(TDBEdit* e, TLabel* l) {
  // The local company is a key read from the database, written as a number.
  const qint64 local = F_Recebimento_Titulo ? qint64(F_Recebimento_Titulo->empresaLocal().toDouble()) : 0;
  F_PesquisaGlobal->Query.sql().setText(
      texto("SELECT DESCRICAO \"Descrição\", CONTA \"Conta Contábil\" FROM ZORDA_FIS.CONTA_CONTABIL WHERE DESCRICAO LIKE :wordsearch"
            " AND (CODIGO_EMPRESA = %1 OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))")
          .arg(local));
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (e->isVisible())
    e->setFocus();
  if (v.isNull() || !MainTable)
    return;
  // A field can be written only in Edit or Insert state, and the lookup may be used before
  // anything was typed in the row.
  if (MainTable->state() != zorda::data::DataSetState::Edit && MainTable->state() != zorda::data::DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(e->DataField()).setValue(v);
  // Comes after the field is set, because rotuloConta reads the account from the text of the bound
  // edit.
  rotuloConta(e, l);
}

TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe() { destroyComponents(); }

bool TF_Recebimento_Titulo_Banco_Detalhe::devolucao() const { return F_Recebimento_Titulo && F_Recebimento_Titulo->devolucao; }

// Call it before the form is shown if the date is to be the first field: aplicaModo reads the
// enabled state of edData to choose FirstTabField, and this method does not run it again.
void TF_Recebimento_Titulo_Banco_Detalhe::habilitaData(bool sim) {
  edData->setEnabled(sim);
  AjustaCampoEdicao(edData, sim ? 1 : 0);
}

// Keeps exactly one of gross and net open, since the other is computed. The first tab stop is the
// date if enabled, otherwise the open amount. The casts give both branches of the conditional a
// common pointer type.
void TF_Recebimento_Titulo_Banco_Detalhe::aplicaModo() {
  const bool bruto = RB_Bruto->Checked();
  edBruto->setEnabled(bruto);
  edLiquido->setEnabled(!bruto);
  FirstTabField = edData->isEnabled() ? static_cast<QWidget*>(edData) : bruto ? static_cast<QWidget*>(edBruto) : edLiquido;
}

// Derives one amount from the other, and the two formulas are inverse. In net mode 99,54 with
// surcharges of 0,57 and discounts of 1,13 gives 99,54 - 0,57 + 1,13 = 100,10 gross, and gross
// mode leads from there back to 99,54.
void TF_Recebimento_Titulo_Banco_Detalhe::recalcula() {
  if (!MainTable)
    return;
  zorda::data::Query& q = *MainTable;
  // On the decimals: 100,10 + 0,57 - 1,13 is 99,54.
  auto v = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asCurrency(); };
  // Outside Edit and Insert nothing is computed, so just tabbing through the amounts does not
  // change a row that is being viewed.
  if (q.state() != zorda::data::DataSetState::Edit && q.state() != zorda::data::DataSetState::Insert)
    return;
  const zorda::data::Currency acrescimos = v("ACRESCIMO1") + v("ACRESCIMO2"), descontos = v("DESCONTO1") + v("DESCONTO2");
  if (RB_Bruto->Checked())
    q.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setAsCurrency(v("VALOR_BRUTO") + acrescimos - descontos);
  else
    q.fieldByName(QStringLiteral("VALOR_BRUTO")).setAsCurrency(v("VALOR_LIQUIDO") - acrescimos + descontos);
}

// Shows the description of the account beside its edit. An empty or unknown account clears the
// label without a message; B_GravaClick tests only that an account is present, not that it exists
// here.
void TF_Recebimento_Titulo_Banco_Detalhe::rotuloConta(TDBEdit* e, TLabel* l) {
  QString descricao;
  const QString conta = e->text().trimmed();
  if (!conta.isEmpty() && F_Recebimento_Titulo) {
    auto q = novaQuery(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND (CODIGO_EMPRESA = :C"
                                      " OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :C))"));
    q->paramByName(QStringLiteral("CONTA")).setValue(conta.toDouble());
    q->paramByName(QStringLiteral("C")).setValue(F_Recebimento_Titulo->empresaLocal());
    q->open();
    if (!q->isEmpty())
      descricao = q->field(0).asString();
  }
  l->setCaption(descricao);
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // Tag stays 0 until B_GravaClick gets through and sets it to 1, so a dialog left without saving
  // still has 0.
  Tag = 0;
  if (F_Recebimento_Titulo) {
    auto q = novaQuery(QStringLiteral("SELECT REC_ACRESCIMO1_PERMITE_CONTA, REC_ACRESCIMO2_PERMITE_CONTA, REC_DESCONTO1_PERMITE_CONTA,"
                                      " REC_DESCONTO2_PERMITE_CONTA, REC_ACRESCIMO1_PERMITE_VALOR, REC_ACRESCIMO2_PERMITE_VALOR,"
                                      " REC_DESCONTO1_PERMITE_VALOR, REC_DESCONTO2_PERMITE_VALOR FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E"));
    q->paramByName(QStringLiteral("E")).setValue(F_Recebimento_Titulo->empresaLocal());
    q->open();
    // The order has to match the SELECT, because field(i) is paired with the i-th control: column
    // 5, REC_ACRESCIMO2_PERMITE_VALOR, governs edAcrescimo2. The four account edits come first so
    // that i = 0 to 3 also addresses their buttons, such as b_contaCd1 for i = 2.
    const std::initializer_list<TDBEdit*> campos = {edContaCa1, edContaCa2, edContaCd1, edContaCd2,
                                                    edAcrescimo1, edAcrescimo2, edDesconto1, edDesconto2};
    int i = 0;
    const std::initializer_list<TSpeedButton*> botoes = {b_contaCa1, b_contaCa2, b_contaCd1, b_contaCd2};
    for (TDBEdit* e : campos) {
      // Only the value 1 opens a field; if the company has no parameter row, all eight are locked.
      const bool permite = !q->isEmpty() && q->field(i).asInteger() == 1;
      e->setEnabled(permite);
      if (i < int(botoes.size()))
        botoes.begin()[i]->setEnabled(permite);
      ++i;
    }
  }
  aplicaModo();
  // Follows aplicaModo on purpose, which has just enabled the gross or the net edit; the other way
  // round that edit would be open again.
  if (valoresSomenteLeitura)
    for (TDBEdit* e : {edBruto, edLiquido, edAcrescimo1, edAcrescimo2, edDesconto1, edDesconto2})
      e->setEnabled(false);
  // The labels are not bound to the data, so they are loaded here for the row being shown.
  for (auto [e, l] : std::initializer_list<std::pair<TDBEdit*, TLabel*>>{
           {edContaCa1, lblContaCa1}, {edContaCa2, lblContaCa2}, {edContaCd1, lblContaCd1}, {edContaCd2, lblContaCd2}})
    rotuloConta(e, l);
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(TComponent* Sender) {
  ExecutaOnExit();
  // Needed before recalcula, which returns without effect in Browse state, and before the totals
  // below are written.
  if (MainTable->state() == zorda::data::DataSetState::Browse)
    MainTable->edit();
  recalcula();
  zorda::data::Query& q = *MainTable;
  auto v = [&q](const char* n) { return q.fieldByName(QLatin1String(n)).asCurrency(); };
  // Fills the combined columns that the bank dialog's grid shows: surcharges of 0,50 and 0,07 are
  // stored as 0,57.
  q.fieldByName(QStringLiteral("ACRESCIMOS")).setAsCurrency(v("ACRESCIMO1") + v("ACRESCIMO2"));
  q.fieldByName(QStringLiteral("DESCONTOS")).setAsCurrency(v("DESCONTO1") + v("DESCONTO2"));
  for (auto [valor, conta, msg] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
           {"ACRESCIMO1", "CONTA_CA1", "Falta Conta Acréscimo 1 !"},
           {"ACRESCIMO2", "CONTA_CA2", "Falta Conta Acréscimo 2 !"},
           {"DESCONTO1", "CONTA_CD1", "Falta Conta Desconto 1 !"},
           {"DESCONTO2", "CONTA_CD2", "Falta Conta Desconto 2 !"}}) {
    // Null and 0 both count as a missing account, while an amount of zero needs none. Abort()
    // comes before the post, so the row stays in edit and the user can add the account.
    if (v(valor) > zorda::data::Currency() && (q.fieldByName(QLatin1String(conta)).isNull() || q.fieldByName(QLatin1String(conta)).asFloat() == 0)) {
      MessageDlg(texto(msg), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  if (devolucao()) {
    // The row stays with the settlement screen: posted in its cache, nothing applied here.
    q.post();
    Tag = 1;
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
  // Set after the base class has saved; if that raises an exception, Tag remains 0.
  Tag = 1;
}

// The derived amount is brought up to date before leaving. In returns mode the dialog then simply
// closes and the base handler is not called.
void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(TComponent* Sender) {
  recalcula();
  if (devolucao()) {
    Close();
    return;
  }
  TF_DetailGrid2::B_SairClick(Sender);
}

// In returns mode the base handler is skipped and Action keeps the value it came with, so closing
// does no more with the row than the buttons already did.
void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  if (!devolucao())
    TF_DetailGrid2::FormClose(Sender, Action);
}

}  // namespace zorda::finance::receivables
