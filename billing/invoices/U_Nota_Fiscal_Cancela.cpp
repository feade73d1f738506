/*
 * Asks for a reason and cancels the current invoice of the billed-invoice list. B_OKClick asks for
 * confirmation and opens the transaction; cancela then runs the statements inside it, the reason
 * first, next the package call or a direct mark on the invoice, and last, where it applies, the
 * order. The company's business line and the billing method choose between the two paths. The
 * list's current row says which invoice is meant, so it must not move while the dialog is open.
 */
#include "billing/invoices/U_Nota_Fiscal_Cancela.h"

#include "billing/invoices/U_Nota_Fiscal_Cancela_sql.h"
#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

namespace {

namespace sql = sql_nota_fiscal_cancela;

QString metodo() { return zorda::framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString(); }

}  // namespace

TF_Nota_Fiscal_Cancela::TF_Nota_Fiscal_Cancela(TComponent* owner, TF_Nota_Faturada* lista)
    : TFilter(owner, QStringLiteral("F_Nota_Fiscal_Cancela")), lista_(lista) {
  setCaption(QStringLiteral("Cancelamento de Nota Fiscal de Saída"));
  auto* corpo = new QVBoxLayout(ClientArea);
  Label1 = new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Motivo do Cancelamento"));
  Edit1 = new TEdit(this, ClientArea, QStringLiteral("Edit1"));
  Edit1->setMaxLength(40);
  CheckBox1 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox1"),
                            QStringLiteral("Gerar uma nova nota para re-impressão"));
  corpo->addWidget(Label1);
  corpo->addWidget(Edit1);
  corpo->addWidget(CheckBox1);
  Q_Nota.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_Nota.sql().setText(QString::fromUtf8(sql::nota()));
  resize(380, 150);
}

void TF_Nota_Fiscal_Cancela::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  const QString m = metodo();
  // A new invoice for reprinting can be asked for only on a printed one ("I") and under a method
  // other than METODO_B and METODO_H. On a generated invoice ("G") the box is disabled.
  CheckBox1->setEnabled(lista_->Q_Nota_Fiscal.fieldByName(QStringLiteral("SITUACAO")).asString() == u"I" &&
                        m != u"METODO_B" && m != u"METODO_H");
}

void TF_Nota_Fiscal_Cancela::FormClose(TComponent* Sender, TCloseAction& Action) {
  TFilter::FormClose(Sender, Action);
  // The rows are fetched again, so the situation written by cancela shows in the list.
  lista_->Q_Nota_Fiscal.close();
  lista_->Q_Nota_Fiscal.open();
}

void TF_Nota_Fiscal_Cancela::B_OKClick(TComponent* Sender) {
  TFilter::B_OKClick(Sender);
  if (MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  zorda::data::Connection* db = lista_->Q_Nota_Fiscal.connection();
  // A transaction that is already open is joined, and the commit or rollback below then ends that
  // one.
  if (!db->inTransaction())
    db->startTransaction();
  try {
    cancela();
    if (db->inTransaction())
      db->commit();
  } catch (...) {
    // A failing step rolls the transaction back and the exception goes on, so the completion
    // message shows only when cancela has returned normally.
    if (db->inTransaction())
      db->rollback();
    throw;
  }
  MessageDlg(QStringLiteral("Cancelamento Concluído!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

void TF_Nota_Fiscal_Cancela::cancela() {
  zorda::data::Query& linha = lista_->Q_Nota_Fiscal;
  const QVariant nota = linha.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
  const QVariant pedido = linha.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  const int reimprimir = CheckBox1->Checked() ? 1 : 0;
  // Runs one statement with its own query. Each key of valores must be the name of a parameter in
  // texto.
  auto executa = [](const char* texto, const QVariantHash& valores) {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(texto));
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
      q->paramByName(it.key()).setValue(it.value());
    q->execSql();
  };
  // The reason is written whichever path follows, even when it is empty, and replaces what the
  // column held.
  executa(sql::motivo(), {{QStringLiteral("MOTIVO"), Edit1->Text()}, {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota}});

  const QString ramo = zorda::framework::RetornaRamoAtividade(linha.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  // A company of line "OUTR" takes the package path only under METODO_B, while the three lines
  // named here take it under every method.
  const bool pacote = ramo == u"FRIG" || ramo == u"SOAP" || ramo == u"AGRI" || metodo() == u"METODO_B";
  bool distribuida = false;
  if (TF_Faturamento* fat = F_Faturamento.get(); fat && fat->Q_Romaneio.isActive() && !fat->Q_Romaneio.isEmpty())
    distribuida = fat->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
                  fat->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == u"C";

  if (pacote) {
    executa(sql::cancelaPacote(), {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido},
                                   {QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota},
                                   {QStringLiteral("REIMPRIMIR_NOTA"), reimprimir}});
    // When a reprint was asked for, this step leaves the batches tied to the invoice's items.
    if (!CheckBox1->Checked() && distribuida)
      executa(sql::liberaLotes(), {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota}});
  } else {
    // Outside the package the invoice itself is marked here, in the same transaction as its order.
    executa(sql::cancelaNota(), {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota}});
  }
  // Outside the package, on a load that is not distributed, the order is cancelled at once.
  // Otherwise it is cancelled only when Q_Nota finds no uncancelled invoice left: of two invoices,
  // the first cancellation keeps the order and the second one takes it along. The lookup has to
  // follow the statements above, because they change what it finds.
  bool cancelaPedido = !pacote && !distribuida;
  if (!cancelaPedido) {
    Q_Nota.close();
    Q_Nota.paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
    Q_Nota.open();
    cancelaPedido = Q_Nota.isEmpty();
  }
  if (cancelaPedido)
    executa(sql::cancelaPedido(), {{QStringLiteral("REIMPRIMIR_NOTA"), reimprimir}, {QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
}

}  // namespace zorda::billing

namespace zorda::billing {

namespace {

// As "&Cancela" opens it: over the billed-invoice list of the load, on a printed invoice.
const ScreenRegistration registro({QStringLiteral("TF_Nota_Fiscal_Cancela"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA")},
                                   {QStringLiteral("1031"), QStringLiteral("53102")},
                                   [](const QStringList& k) {
                                     const double nota = screenKeyNumber(k[1]);
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [nota](TF_Nota_Faturada& l) {
                                       l.Show();
                                       // The dialog works on the current row, so the requested
                                       // invoice is located before it is created.
                                       l.Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota);
                                       showModalAndFree(zorda::ui::create<TF_Nota_Fiscal_Cancela>(&l, &l));
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
