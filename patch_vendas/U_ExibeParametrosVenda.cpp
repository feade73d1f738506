/*
 * Reads the server's time before touching the form, then either shows the form and leaves it open,
 * or runs it modally under the clock check and frees it. After a modal call or an exception the
 * caller's pointer is dead.
 */
#include "patch_vendas/U_ExibeParametrosVenda.h"

#include "platform/ui/messages.h"
#include "salesparams/U_ZORDA7.h"

namespace zorda::patch_vendas {

std::function<QDateTime()> relogioLocal = [] { return QDateTime::currentDateTime(); };

bool ExibeParametrosVenda(ui::TForm* form, bool modal) {
  QDateTime servidor;
  try {
    servidor = salesparams::RetornaDataServidor();
  } catch (...) {
    // Nothing is shown: the form the entry made goes with the error.
    if (form)
      form->Free();
    throw;
  }
  const QDateTime local = relogioLocal();
  if (!modal) {
    if (form)
      form->Show();
    return true;
  }
  constexpr qint64 tresHoras = 3 * 3600 * 1000LL;  // 0.125 day
  // Both limits are strict: with local 12:00:00, a server at 15:00:00 gives 12:00:00 > 12:00:00,
  // false, so it opens; 15:00:05 does not.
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

}  // namespace zorda::patch_vendas
