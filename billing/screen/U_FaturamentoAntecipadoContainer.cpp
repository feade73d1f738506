/*
 * Lets the user pick one eligible invoice for the billing screen's current load and hands its key
 * back in SequencialNotaFiscalAntecipada, where 0 means no choice. A number can be typed, which is
 * looked up when the edit loses focus, or the button or F3 opens the global search. Both ways end
 * in edtNotaFiscalExit, which applies the eligibility conditions and sets edit, label and key
 * together. The dialog itself only reads from the database; the caller takes the key after mrOk,
 * before releasing the dialog.
 */
#include "billing/screen/U_FaturamentoAntecipadoContainer.h"

#include "billing/screen/U_Faturamento.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QGuiApplication>

namespace zorda::billing {

using zorda::framework::F_PesquisaGlobal5;

namespace {

// The conditions every eligible invoice meets; the load is bound as :SEQUENCIAL_ROMANEIO.
const char* const kElegiveis = R"(  FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))
   AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM ZORDA_VEN.PEDIDO P
                              WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
   AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL
   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.CONTAINER C WHERE C.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))";

const QColor kNavy(0, 0, 128);

void setTextColor(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

// The owner comes first so that a dialog opened over a particular billing screen reads that
// screen's data; the global one is only a fallback. The result can be null, which is why both
// callers test it before use.
TF_Faturamento* telaFaturamento(TComponent* owner) {
  if (auto* f = dynamic_cast<TF_Faturamento*>(owner))
    return f;
  return F_Faturamento.get();
}

// Binds the caller's values into the lookup's statement for as long as the lookup runs (each search
// reopens it), and gives the lookup its own before-open handler back afterwards.
class BindsDaPesquisa {
 public:
  // The previous handler is copied before it is overwritten, and the new one calls it first, so
  // its work still happens and these values are set last. The handler captures this, so the object
  // has to stay alive and in place while the query can open; a local variable around Open does
  // that.
  BindsDaPesquisa(zorda::data::Query& q, QVariantHash binds) : q_(q), anterior_(q.beforeOpen) {
    q_.beforeOpen = [this, binds = std::move(binds)](zorda::data::DataSet& ds) {
      if (anterior_)
        anterior_(ds);
      for (auto it = binds.begin(); it != binds.end(); ++it)
        if (zorda::data::Param* p = q_.params().find(it.key()))
          p->setValue(it.value());
    };
  }
  ~BindsDaPesquisa() { q_.beforeOpen = anterior_; }

 private:
  zorda::data::Query& q_;
  decltype(q_.beforeOpen) anterior_;
};

}  // namespace

TF_FaturamentoAntecipadoContainer::TF_FaturamentoAntecipadoContainer(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_FaturamentoAntecipadoContainer")) {
  setCaption(QStringLiteral("Faturamento Antecipado"));
  B_Confirma = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Confirma"), QStringLiteral("&Confirmar"));
  B_Confirma->setHint(QStringLiteral("Confirmar Faturamento Antecipado"));
  B_Confirma->setGlyphAbove(true);
  ToolBar1->addControl(B_Confirma, 0);

  auto* grade = new QGridLayout(ClientArea);
  lblEmpresa = new TLabel(this, ClientArea, QStringLiteral("lblEmpresa"));
  setTextColor(lblEmpresa, kNavy);
  QFont negrito = lblEmpresa->font();
  negrito.setBold(true);
  lblEmpresa->setFont(negrito);
  grade->addWidget(lblEmpresa, 0, 0, 1, 4);
  ckbPeriodo = new TCheckBox(this, ClientArea, QStringLiteral("ckbPeriodo"), QStringLiteral("Período"));
  ckbPeriodo->setChecked(true);
  grade->addWidget(ckbPeriodo, 1, 0);
  edtDataInicial = new TMaskEdit(this, ClientArea, QStringLiteral("edtDataInicial"));
  edtDataFinal = new TMaskEdit(this, ClientArea, QStringLiteral("edtDataFinal"));
  for (TMaskEdit* e : {edtDataInicial, edtDataFinal})
    e->setEditMask(QStringLiteral("!99/99/9999;1;_"));
  grade->addWidget(edtDataInicial, 1, 1);
  grade->addWidget(edtDataFinal, 1, 2);
  grade->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblNotaFiscal"), QStringLiteral("Nota Fiscal")), 2, 0);
  edtNotaFiscal = new zorda::framework::TNumEdit(this, ClientArea, QStringLiteral("edtNotaFiscal"));
  // The number is an identifier, not an amount: without decimals or a thousands separator, 12345
  // stays 12345 in the text that the lookup binds.
  edtNotaFiscal->setDecimals(0);
  edtNotaFiscal->setShowSeparator(false);
  edtNotaFiscal->setText(QString());
  grade->addWidget(edtNotaFiscal, 2, 1);
  btnNotaFiscal = new TSpeedButton(this, ClientArea, QStringLiteral("btnNotaFiscal"), QStringLiteral("..."));
  grade->addWidget(btnNotaFiscal, 2, 2);
  txtNotaFiscal = new TLabel(this, ClientArea, QStringLiteral("txtNotaFiscal"));
  setTextColor(txtNotaFiscal, kNavy);
  grade->addWidget(txtNotaFiscal, 3, 1, 1, 3);
  grade->setRowStretch(4, 1);

  ckbPeriodo->OnClick = bindHandler<TF_FaturamentoAntecipadoContainer>(this, &TF_FaturamentoAntecipadoContainer::ckbPeriodoClick);
  btnNotaFiscal->OnClick = bindHandler<TF_FaturamentoAntecipadoContainer>(this, &TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick);
  edtNotaFiscal->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { edtNotaFiscalKeyDown(s, k, m); };
  // Leaving the edit for another control of this dialog looks the number up; the lookup dialog
  // taking the focus does not.
  edtNotaFiscal->OnExit = [this](TComponent* s) {
    if (isActiveWindow())
      edtNotaFiscalExit(s);
  };
  B_Confirma->OnClick = bindHandler<TF_FaturamentoAntecipadoContainer>(this, &TF_FaturamentoAntecipadoContainer::B_ConfirmaClick);

  if (TF_Faturamento* f = telaFaturamento(owner); f && f->Q_Empresa.isActive() && !f->Q_Empresa.isEmpty())
    lblEmpresa->setCaption(f->Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
  resize(520, 200);
}

// Read from the billing screen on every call, not stored, so the searches follow whatever row is
// current there. Gives 0 when there is no screen or its query is closed or empty.
double TF_FaturamentoAntecipadoContainer::romaneio() const {
  TF_Faturamento* f = telaFaturamento(Owner());
  if (!f || !f->Q_Romaneio.isActive() || f->Q_Romaneio.isEmpty())
    return 0;
  return f->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
}

QDate TF_FaturamentoAntecipadoContainer::dataDe(const TMaskEdit* edit) {
  // The text has to match the pattern in full: 05/03/2024 gives 5 March, while 31/02/2024 or a
  // half-filled mask gives an invalid date, not an error.
  return QDate::fromString(edit->Text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void TF_FaturamentoAntecipadoContainer::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Each showing starts without a choice, so a key left from an earlier one cannot be confirmed by
  // mistake.
  SequencialNotaFiscalAntecipada = 0;
}

void TF_FaturamentoAntecipadoContainer::ckbPeriodoClick(TComponent*) {
  const bool periodo = ckbPeriodo->Checked();
  for (TMaskEdit* e : {edtDataInicial, edtDataFinal}) {
    e->setReadOnly(!periodo);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QGuiApplication::palette().color(periodo ? QPalette::Base : QPalette::Button));
    e->setPalette(p);
    // Clearing matters beyond looks: btnNotaFiscalClick adds its date condition whenever both
    // dates are valid, without asking the check box again, so dates left here would still filter
    // the search. Ticking the box again does not bring them back.
    if (!periodo)
      e->clear();
  }
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F3)
    btnNotaFiscal->Click();
}

void TF_FaturamentoAntecipadoContainer::btnNotaFiscalClick(TComponent*) {
  if (!btnNotaFiscal->isEnabled())
    return;
  const QDate inicial = dataDe(edtDataInicial);
  const QDate final_ = dataDe(edtDataFinal);
  if (ckbPeriodo->Checked() && (!inicial.isValid() || !final_.isValid())) {
    MessageDlg(QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    edtDataInicial->setFocus();
    return;
  }
  // The load and the dates are bound, never written into the statement.
  QString sql = QStringLiteral("SELECT NS.ROWID, NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"\n") +
                QString::fromUtf8(kElegiveis);
  QVariantHash binds{{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio()}};
  if (inicial.isValid() && final_.isValid()) {
    sql += QStringLiteral("\n   AND NS.DATA_SAIDA BETWEEN :DATA_INICIAL AND :DATA_FINAL");
    binds.insert(QStringLiteral("DATA_INICIAL"), inicial.startOfDay());
    binds.insert(QStringLiteral("DATA_FINAL"), final_.startOfDay());
  }
  sql += QStringLiteral("\n ORDER BY NS.DATA_SAIDA DESC");
  edtNotaFiscal->setFocus();
  QVariant rowid;
  {
    // The inner block ends the guard as soon as Open returns or throws, so the shared search form
    // has its own handler back before anything else runs.
    BindsDaPesquisa guarda(F_PesquisaGlobal5->Query, binds);
    rowid = F_PesquisaGlobal5->Open(sql, 1, 2, 3, zorda::framework::pgWordSearch, QString());
  }
  if (rowid.isNull() || !rowid.isValid())
    return;
  SequencialNotaFiscalAntecipada =
      zorda::framework::RetornaValor(QStringLiteral("ZORDA_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
                                     QStringLiteral("ROWID"), QString(), rowid)
          .toDouble();
  // Passing the button as Sender selects the lookup by key, so the text still standing in the
  // edit, possibly an older number, is ignored and then replaced.
  edtNotaFiscalExit(btnNotaFiscal);
}

void TF_FaturamentoAntecipadoContainer::edtNotaFiscalExit(TComponent* Sender) {
  // The sender decides what :CHAVE means: the invoice key after the search, or the typed invoice
  // number. The period is not applied here, so a typed number outside the dates is still found if
  // it meets the other conditions.
  const bool doBotao = Sender == btnNotaFiscal;
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.NOTA_SAIDA || '-' || NS.DATA_SAIDA DESCRICAO\n") +
      QString::fromUtf8(kElegiveis));
  if (doBotao)
    q->sql().add(QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :CHAVE"));
  else
    q->sql().add(QStringLiteral("   AND NS.NOTA_SAIDA = :CHAVE"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio());
  // An empty edit binds null, and in SQL equality with null is never true, so leaving the field
  // blank ends in the not-found branch below, message included.
  const QString digitado = edtNotaFiscal->Text().trimmed();
  if (doBotao)
    q->paramByName(QStringLiteral("CHAVE")).setAsFloat(SequencialNotaFiscalAntecipada);
  else if (digitado.isEmpty())
    q->paramByName(QStringLiteral("CHAVE")).setValue(QVariant());
  else
    q->paramByName(QStringLiteral("CHAVE")).setAsString(digitado);
  q->open();
  if (!q->isEmpty()) {
    edtNotaFiscal->setText(q->fieldByName(QStringLiteral("NOTA_SAIDA")).asString());
    SequencialNotaFiscalAntecipada = q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
    txtNotaFiscal->setCaption(q->fieldByName(QStringLiteral("DESCRICAO")).asString());
    return;
  }
  // All three are cleared together so that no number or description stays on screen for a key that
  // is gone.
  SequencialNotaFiscalAntecipada = 0;
  edtNotaFiscal->setText(QString());
  txtNotaFiscal->setCaption(QString());
  MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."), TMsgDlgType::mtWarning,
             TMsgDlgBtn::mbOK);
}

// No check for a chosen invoice is made here; faturamentoAntecipado tests the key after mrOk and
// refuses 0.
void TF_FaturamentoAntecipadoContainer::B_ConfirmaClick(TComponent*) { setModalResult(mrOk); }

void TF_FaturamentoAntecipadoContainer::B_SairClick(TComponent* Sender) {
  // Zeroed before the inherited handler runs, so leaving by this button hands no key back.
  SequencialNotaFiscalAntecipada = 0;
  TF_Single_Form5::B_SairClick(Sender);
}

namespace {

// Over the billing screen on a load with an early-billing container.
const ScreenRegistration registro({QStringLiteral("TF_FaturamentoAntecipadoContainer"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1024")},
                                   [](const QStringList& k) {
                                     sobreFaturamentoNoRomaneio(screenKeyNumber(k[0]), [](TF_Faturamento& f) {
                                       showModalAndFree(zorda::ui::create<TF_FaturamentoAntecipadoContainer>(&f));
                                     });
                                   }});

}  // namespace


}  // namespace zorda::billing
