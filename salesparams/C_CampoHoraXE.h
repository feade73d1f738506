#pragma once
// The hour edit of PatchVendas' screens: a time of day typed as "hh:mm" (mask "!90:00;1;_") over a
// column that stores it as a fraction of a day. Leaving the edit reads blanks ("_") as zeros, refuses
// hours above 23 or minutes above 59 with "Atenção! Hora Inválida. Por favor verifique." (the focus
// stays in the edit) and writes the column only when the hour differs from the stored one; the text
// column the row query shows the hour through (ZORDA.CONVERTE_NUMERO_EM_HORAS) follows it.

#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "salesparams/zorda_salesparams_export.h"

#include <QString>
#include <optional>

namespace zorda::salesparams {

// "hh:mm" with every "_" (and blank) read as "0"; nullopt when the hours pass 23 or the minutes 59.
ZORDA_SALESPARAMS_EXPORT std::optional<QString> HoraNormalizada(const QString& Texto);
// The fraction of a day as "hh:mm" (rounded to the minute); empty for a null value.
ZORDA_SALESPARAMS_EXPORT QString FracaoDiaParaHora(const QVariant& Fracao);

extern ZORDA_SALESPARAMS_EXPORT const QString kMensagemHoraInvalida;

struct ZORDA_SALESPARAMS_EXPORT TCampoHoraXE {
  zorda::data::DataSet* DataSet = nullptr;
  QString CampoHora;   // the fraction of a day
  QString CampoTexto;  // the row query's "hh:mm" text of it (optional)
  zorda::ui::TMaskEdit* Edit = nullptr;
  // A date-time column of which only the time of day counts, instead of a fraction of a day.
  bool DataHora = false;

  // Sets the mask and binds the edit's exit.
  void Liga();
  // Shows the row's hour in the edit.
  void Mostra();
  // The exit: refuses an invalid hour (message, focus kept, silent abort), else writes it.
  void EditExit();
};

}  // namespace zorda::salesparams
