/*
 * Shows the invoices in a grid where only the volume count takes typing. The grid has no query of
 * its own: it is bound to the list's DS_Nota_Fiscal, so it shares the current row with the list,
 * and a posted change runs the list query's own post events.
 */
#include "billing/invoices/U_Nota_Faturada_Volumes.h"

#include "billing/invoices/U_nota_faturada.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TComponent* owner, TF_Nota_Faturada* lista)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Faturada_Volumes")) {
  setCaption(QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
  B_Novo->setVisible(false);
  Novo1->Visible = false;
  auto* corpo = new QVBoxLayout(ClientArea);
  corpo->setContentsMargins(0, 0, 0, 0);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  // lista is used without a test, so it must not be null.
  DBGrid1->setDataSource(&lista->DS_Nota_Fiscal);
  // The flags set below unlock this one column; the other three stay as readOnlyColumn made them.
  TColumn volume = readOnlyColumn("QUANTIDADE_VOLUMES", "Volume", 60);
  volume.ReadOnly = false;
  volume.Editable = true;
  DBGrid1->setColumns({readOnlyColumn("NUMERO_PEDIDO", "No. Pedido", 70), readOnlyColumn("NOTA_SAIDA", "No. Nota", 70),
                       readOnlyColumn("RAZAO_SOCIAL", "Razão Social Cliente", 260), volume});
  corpo->addWidget(DBGrid1);
  resize(520, 320);
}

void TF_Nota_Faturada_Volumes::FormShow(TComponent* Sender) {
  // Set before the inherited handler, so that handler already finds the grid as first field.
  FirstTabField = DBGrid1;
  TF_DetailGrid2::FormShow(Sender);
}

namespace {

// As "&Alterar Volumes" opens it: over the billed-invoice list of the load, changing its rows.
const ScreenRegistration registro({QStringLiteral("TF_Nota_Faturada_Volumes"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada& l) {
                                       l.Show();
                                       l.b_altera_volumeClick(&l);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
