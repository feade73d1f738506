// "Monitoramento" of the billing screen: the last ticked load, every ticked load authorised, goes to
// the trip-monitoring screen of the company's service.
#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_RomaneioAutorizado.h"

#include "platform/ui/messages.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"

namespace zorda::billing {

// Passes the last authorised ticked load to the monitoring screen and refreshes the billing list
// once that screen has closed. The steps before the screen are ways out that open nothing: no
// tick, no load returned by ultimoRomaneioAutorizado, or a button that is disabled by then.
// LAYOUT_INTEGRACAO then decides what is prepared: a status reset in the database for T, a changed
// look of the screen for X, nothing more otherwise.
void TF_Faturamento::b_MonitoramentoClick(TComponent*) {
  if (ContaRomaneiosSelecionados() == 0) {
    MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar o monitoramento."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  const std::optional<double> romaneio = ultimoRomaneioAutorizado(*this);
  if (!romaneio)
    return;
  if (!b_Monitoramento->isEnabled())
    return;
  using zorda::transport::integrations::F_IntegracaoMonitoramentoViagens;
  using zorda::transport::integrations::TF_IntegracaoMonitoramentoViagens;
  auto* tela = zorda::ui::create<TF_IntegracaoMonitoramentoViagens>(TApplication::current());
  F_IntegracaoMonitoramentoViagens = tela;
  struct Libera {
    // The destructor clears the global pointer and releases the screen on the way out, also when
    // the query or ShowModal throws, so the pointer is not left on a released screen.
    TF_IntegracaoMonitoramentoViagens* tela;
    ~Libera() {
      F_IntegracaoMonitoramentoViagens = nullptr;
      tela->Release();
    }
  } libera{tela};
  tela->vCodigoEmpresa = int(CodigoEmpresaLista());
  tela->vSequencialRomaneio = *romaneio;
  const QString layout = Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                             ? Q_Parametros.fieldByName(QStringLiteral("LAYOUT_INTEGRACAO")).asString()
                             : QString();
  if (layout == QLatin1String("T")) {
    zorda::data::Query q(Q_Parametros.connection());
    // Only a load whose status is 'P' goes back to 0; with another status the update matches no
    // row.
    q.sql().setText(QStringLiteral("update zorda_ven.romaneio set status_monitoramento = 0 where status_monitoramento = 'P' "
                                   "and sequencial_romaneio = :sequencial_romaneio"));
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(*romaneio);
    q.execSql();
  } else if (layout == QLatin1String("X")) {
    tela->vForm = QStringLiteral("Faturamento");
    tela->btnCorrige->setVisible(false);
    tela->btnCancela->move(81, tela->btnCancela->y());
  }
  tela->ShowModal();
  B_Localiza->Click();
}

}  // namespace zorda::billing
