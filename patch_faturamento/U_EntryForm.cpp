/*
 * Puts a clock comparison in front of the modal path, so that only a modal call can be refused,
 * and reports to the caller whether the screen was let through.
 */
#include "patch_faturamento/U_EntryForm.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

namespace zorda::patch_faturamento {

std::function<QDateTime()> relogioLocal = [] { return QDateTime::currentDateTime(); };

bool ExibeFormularioEntrada(ui::TForm* form, bool modal) {
  if (!modal) {
    if (form)
      form->Show();
    return true;
  }
  const QDateTime servidor = framework::RetornaDataServidor();
  const QDateTime local = relogioLocal();
  constexpr qint64 tresHoras = 3 * 3600 * 1000LL;  // 0.125 day
  // With the server at 12:00:00, local times from 09:00:00 to 15:00:00 pass: both comparisons are
  // strict, so the two ends are let in.
  const bool aberto = !(servidor.addMSecs(-tresHoras) > local || servidor.addMSecs(tresHoras) < local);
  if (!aberto)
    ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                   ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
  else if (form)
    form->ShowModal();
  if (form)
    form->Free();
  return aberto;
}

}  // namespace zorda::patch_faturamento
