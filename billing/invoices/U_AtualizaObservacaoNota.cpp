/*
 * Takes one text from the user and writes it into the invoices selected in the grid of the calling
 * list. FormShow seeds the memo from the row the list is on; B_OKClick walks the selection and
 * sends an UPDATE per accepted row, leaving the list's own dataset unedited. Both handlers read
 * the list through lista_, so the list must outlive the dialog. The registration at the end opens
 * the dialog over a list already placed on one invoice.
 */
#include "billing/invoices/U_AtualizaObservacaoNota.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

namespace {

const char* kAtualizaObservacao = R"(UPDATE /*PRG#6320*/ ZORDA_MAT.NOTA_SAIDA
   SET OBSERVACOES_CORPO = :OBSERVACOES_CORPO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)";

}  // namespace

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TComponent* owner, TF_Nota_Faturada* lista)
    : TFilter(owner, QStringLiteral("F_AtualizaObservacaoNota")), lista_(lista) {
  setCaption(QStringLiteral("Atualizar Observação das Notas "));
  auto* corpo = new QVBoxLayout(ClientArea);
  GroupBox1 = new TGroupBox(this, ClientArea, QStringLiteral("GroupBox1"), QStringLiteral("Opção"));
  auto* opcoes = new QHBoxLayout(GroupBox1);
  AdrockRadioButton1 = new TRadioButton(this, GroupBox1, QStringLiteral("AdrockRadioButton1"), QStringLiteral("Sobrepor"));
  AdrockRadioButton2 = new TRadioButton(this, GroupBox1, QStringLiteral("AdrockRadioButton2"), QStringLiteral("Acrescentar"));
  // One button must start checked, because B_OKClick takes an unchecked AdrockRadioButton1 to mean
  // "Acrescentar".
  AdrockRadioButton1->setChecked(true);
  opcoes->addWidget(AdrockRadioButton1);
  opcoes->addWidget(AdrockRadioButton2);
  GroupBox2 = new TGroupBox(this, ClientArea, QStringLiteral("GroupBox2"), QStringLiteral("Observação Corpo"));
  QFont negrito = GroupBox2->font();
  negrito.setBold(true);
  GroupBox2->setFont(negrito);
  auto* memo = new QVBoxLayout(GroupBox2);
  Memo1 = new TMemo(this, GroupBox2, QStringLiteral("Memo1"));
  Memo1->setFont(QFont());
  memo->addWidget(Memo1);
  corpo->addWidget(GroupBox1);
  corpo->addWidget(GroupBox2, 1);
  resize(460, 300);
}

void TF_AtualizaObservacaoNota::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  // The text comes from the list's current row alone, whatever else is selected; a null
  // observation leaves the memo as it was.
  const zorda::data::Field& obs = lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("OBSERVACOES_CORPO"));
  if (!obs.isNull())
    Memo1->setText(obs.asString());
}

void TF_AtualizaObservacaoNota::B_OKClick(TComponent* Sender) {
  lista_->DBGrid1->forEachSelected([this] {
    zorda::data::Query& linha = lista_->Q_Nota_Fiscal;
    // The return leaves the lambda, not B_OKClick, so it passes over this row alone.
    if (linha.fieldByName(QStringLiteral("SITUACAO")).asString() != u"G")
      return;
    // With "A" stored and "B" in the memo, "Sobrepor" gives "B" and "Acrescentar" gives "A B"; the
    // stored part is taken from the selected row being visited.
    const QString texto = AdrockRadioButton1->Checked()
                              ? Memo1->Text()
                              : linha.fieldByName(QStringLiteral("OBSERVACOES_CORPO")).asString() + u' ' + Memo1->Text();
    // The text travels as a parameter, so quotes in an observation need no escaping.
    auto q = zorda::framework::novaQuery(QString::fromUtf8(kAtualizaObservacao));
    q->paramByName(QStringLiteral("OBSERVACOES_CORPO")).setAsString(texto);
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(linha.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
    q->execSql();
  });
  // The inherited handler comes after the updates, so an exception in one of them skips it.
  TFilter::B_OKClick(Sender);
}

}  // namespace zorda::billing

namespace zorda::billing {

namespace {

// As "Alterar Obs" opens it: over the billed-invoice list of the load, on a generated invoice.
const ScreenRegistration registro({QStringLiteral("TF_AtualizaObservacaoNota"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA")},
                                   {QStringLiteral("1031"), QStringLiteral("53101")},
                                   [](const QStringList& k) {
                                     const double nota = screenKeyNumber(k[1]);
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [nota](TF_Nota_Faturada& l) {
                                       l.Show();
                                       // The list must be on the invoice before the dialog opens,
                                       // because FormShow reads the current row.
                                       l.Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota);
                                       showModalAndFree(zorda::ui::create<TF_AtualizaObservacaoNota>(&l, &l));
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
