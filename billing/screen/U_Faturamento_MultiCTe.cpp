// "&Multi CTe" of the billing screen: exactly one ticked load whose invoices are authorised goes to
// the freight platform's screen.
#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_RomaneioAutorizado.h"

#include "platform/ui/messages.h"
#include "transport/integrations/U_MultiCTe.h"

namespace zorda::billing {

// Opens the freight screen for a single load. The ticks are counted first because
// ultimoRomaneioAutorizado hands back one load at most and would not show that several were
// ticked. The load number is set before ShowModal, so the screen has it when it appears.
void TF_Faturamento::b_MultiCTeClick(TComponent*) {
  const int selecionados = ContaRomaneiosSelecionados();
  if (selecionados == 0) {
    MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar a integração Multi CTe."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (selecionados > 1) {
    MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  const std::optional<double> romaneio = ultimoRomaneioAutorizado(*this);
  if (!romaneio)
    return;
  if (!b_MultiCTe->isEnabled())
    return;
  using zorda::transport::integrations::TF_MultiCTe;
  auto* tela = zorda::ui::create<TF_MultiCTe>(this);
  try {
    tela->setSequencialRomaneio(*romaneio);
    tela->ShowModal();
  } catch (...) {
    // Releases the screen before the exception goes on; the normal path has its own call below, so
    // one of the two runs.
    tela->Release();
    throw;
  }
  tela->Release();
}

}  // namespace zorda::billing
