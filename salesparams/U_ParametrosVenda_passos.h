#pragma once
// What every save step of the parameter row shares (U_ParametrosVenda*.cpp only).

#include "platform/data/dataerror.h"
#include "platform/data/field.h"
#include "platform/ui/messages.h"

namespace zorda::salesparams::passos {

// A column "is 1" when its numeric value is 1; a null reads as 0.
inline double numero(const zorda::data::Field& f) { return f.isNull() ? 0 : f.asFloat(); }
// Not null and, for a text, not empty.
inline bool preenchido(const zorda::data::Field& f) { return !f.isNull() && !f.asString().isEmpty(); }

// Shows the refusal of a save step and stops the post; the row keeps what earlier steps wrote.
[[noreturn]] inline void recusa(const QString& texto, TMsgDlgType tipo = TMsgDlgType::mtError) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  zorda::data::abortSilently();
}

}  // namespace zorda::salesparams::passos
