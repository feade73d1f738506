/*
 * Ties a library to its host: one routine takes over the host's connection, parameters and
 * language, the other guards and shows the entry screen. SincronizaBiblioteca comes first, since
 * the screen's clock check asks the server for its time.
 */
#include "framework/EntradaBiblioteca.h"

#include "framework/DataModule_Library.h"
#include "framework/U_Erro.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/language.h"
#include "platform/ui/messages.h"

namespace zorda::framework {

void SincronizaBiblioteca(ui::TApplication* app, std::uintptr_t handle) {
  app->OnException = [](ui::TComponent* sender, const std::exception& e) { F_Erro->Translate(sender, e); };
  zorda::data::Connection& db = DataModule_Library->Database1;
  db.close();
  db.adopt(handle);
  // The parameters are read over the adopted connection, so it is adopted once for this, closed to
  // take the new lines, and adopted again.
  const QString params = CarregaParametrosSessao();
  db.close();
  db.setParamsText(params);
  db.adopt(handle);
  // The host's own driver, so that whatever connects with these parameters reaches its server.
  db.setDriverName(db.driver()->name());
  bool ok = false;
  const int language = db.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
  app->language().setActiveLanguage(ok ? language : ui::Portuguese);
  // Qt's own dialogs and standard buttons in the same language as the screens.
  ui::installQtTranslations(app->language().ActiveLanguage());
}

std::function<QDateTime()> relogioLocal = [] { return QDateTime::currentDateTime(); };

bool ExibeFormularioEntrada(ui::TForm* form, bool modal) {
  if (!modal) {
    if (form)
      form->Show();
    return true;
  }
  const QDateTime servidor = RetornaDataServidor();
  const QDateTime local = relogioLocal();
  constexpr qint64 tresHoras = 3 * 3600 * 1000LL;  // 0.125 day
  // For a server at 12:00, a local 09:00 opens, as 09:00 > 09:00 is false; 08:59 is refused.
  const bool aberto = !(servidor.addMSecs(-tresHoras) > local || servidor.addMSecs(tresHoras) < local);
  if (!aberto)
    ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                   ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
  else if (form)
    form->ShowModal();
  // The caller must not use form after a modal call, whatever the result.
  if (form)
    form->Free();
  return aberto;
}

}  // namespace zorda::framework
