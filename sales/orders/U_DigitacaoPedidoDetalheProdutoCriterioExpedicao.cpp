/*
 * Builds a small entry form over the criteria query of the item dialog and checks the row before
 * the base class saves it. The form keeps no copy of the data: its controls write into the current
 * row of that query, reached through the owner. The owner's radio buttons decide whether the dates
 * are shown, and that in turn decides which checks the save runs. The query has to be in insert
 * state before the form is shown, or the default dates are not filled in.
 */
#include "sales/orders/U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao")) {
  setCaption(u("Detalhes Critério Expedição"));
  auto* l = new QVBoxLayout(ClientArea);
  pnlData = new TPanel(this, ClientArea, QStringLiteral("pnlData"));
  edtDataInicial = new TDBDateEdit(this, pnlData, QStringLiteral("edtDataInicial"));
  edtDataFinal = new TDBDateEdit(this, pnlData, QStringLiteral("edtDataFinal"));
  {
    auto* h = new QHBoxLayout(pnlData);
    h->addWidget(new TLabel(this, pnlData, QStringLiteral("lblDataInicial"), QStringLiteral("Data Inicial")));
    h->addWidget(edtDataInicial);
    h->addWidget(new TLabel(this, pnlData, QStringLiteral("lblDataFinal"), QStringLiteral("Data Final")));
    h->addWidget(edtDataFinal);
  }
  pnlLote = new TPanel(this, ClientArea, QStringLiteral("pnlLote"));
  edtNumeroLote = new TDBEdit(this, pnlLote, QStringLiteral("edtNumeroLote"));
  {
    auto* h = new QHBoxLayout(pnlLote);
    h->addWidget(new TLabel(this, pnlLote, QStringLiteral("lblNumeroLote"), u("Número do Lote")));
    h->addWidget(edtNumeroLote);
  }
  auto* quantidade = new QWidget(ClientArea);
  edtQuantidade = new TDBEdit(this, quantidade, QStringLiteral("edtQuantidade"));
  {
    auto* h = new QHBoxLayout(quantidade);
    h->addWidget(new TLabel(this, quantidade, QStringLiteral("lblQuantidade"), QStringLiteral("Quantidade")));
    h->addWidget(edtQuantidade);
  }
  l->addWidget(pnlData);
  l->addWidget(pnlLote);
  l->addWidget(quantidade);
  l->addStretch();
  // This data source is a member of the item dialog, so that dialog has to outlive the controls
  // bound here.
  zorda::data::DataSource* ds = &itemDialogo().DS_CriterioExpedicao;
  edtDataInicial->setDataField(QStringLiteral("DATA_INICIAL"));
  edtDataFinal->setDataField(QStringLiteral("DATA_FINAL"));
  edtNumeroLote->setDataField(QStringLiteral("NUMERO_LOTE"));
  edtQuantidade->setDataField(QStringLiteral("QUANTIDADE"));
  for (TDBDateEdit* e : {edtDataInicial, edtDataFinal})
    e->setDataSource(ds);
  for (TDBEdit* e : {edtNumeroLote, edtQuantidade})
    e->setDataSource(ds);
  FirstTabField = edtDataInicial;
  resize(420, 200);
}

// The constructor already calls this, so an owner of another class stops the form at creation
// rather than at the first save.
TF_DigitacaoPedidoDetalheProduto& TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::itemDialogo() const {
  auto* d = dynamic_cast<TF_DigitacaoPedidoDetalheProduto*>(Owner());
  if (!d)
    throw Error(u("O critério de expedição não pertence a um detalhe de item."));
  return *d;
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_DigitacaoPedidoDetalheProduto& d = itemDialogo();
  // Only a new row gets today at both ends of the range; a row being altered keeps its own dates.
  if (d.Q_CriterioExpedicao.state() == DataSetState::Insert) {
    const QDate hoje = QDate::currentDate();
    d.Q_CriterioExpedicao.fieldByName(QStringLiteral("DATA_INICIAL")).setValue(hoje);
    d.Q_CriterioExpedicao.fieldByName(QStringLiteral("DATA_FINAL")).setValue(hoje);
  }
  // With neither date button checked, only the lot number and the quantity remain.
  pnlData->setVisible(d.RBDataProducao->Checked() || d.RbDataValidade->Checked());
  pnlLote->setVisible(true);
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(TComponent* Sender) {
  ExecutaOnExit();
  zorda::data::Query& q = itemDialogo().Q_CriterioExpedicao;
  // Abort raises, so nothing after a call to recusa runs. The checks below rely on this: the dates
  // are compared only once both are known not to be null.
  auto recusa = [](const QString& mensagem, QWidget* foco) {
    MessageDlg(mensagem, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    if (foco->isVisible() && foco->isEnabled())
      foco->setFocus();
    Abort();
  };
  const auto& inicial = q.fieldByName(QStringLiteral("DATA_INICIAL"));
  const auto& final_ = q.fieldByName(QStringLiteral("DATA_FINAL"));
  // isHidden reads the panel's own flag as FormShow set it, whereas isVisible would also depend on
  // the parents being on screen.
  if (!pnlData->isHidden()) {
    if (inicial.isNull())
      recusa(QStringLiteral("Data Inicial Deve Ser Preenchida."), edtDataInicial);
    if (final_.isNull())
      recusa(QStringLiteral("Data Final Deve Ser Preenchida."), edtDataFinal);
    // Only an end before the start is refused: 10 May to 9 May stops here, while 10 May to 10 May
    // passes as a one-day range.
    if (final_.asDateTime().date() < inicial.asDateTime().date())
      recusa(QStringLiteral("Data Inicial Deve Ser Menor Que a Data Final"), edtDataInicial);
  } else if (!pnlLote->isHidden() && q.fieldByName(QStringLiteral("NUMERO_LOTE")).asString().trimmed().isEmpty()) {
    // Reached only when the dates are hidden, so beside a date range the lot number is optional.
    // Blanks alone count as empty.
    recusa(u("Número do Lote dev ser Preenchido."), edtNumeroLote);
  }
  TF_DetailGrid5::B_GravaClick(Sender);
}

}  // namespace zorda::sales::orders
