#pragma once
// The load a button of the billing screen sends on to another screen: the last ticked load of the list,
// provided every ticked load has its invoices authorised.

#include "billing/screen/U_Faturamento.h"

#include "platform/ui/messages.h"

#include <optional>

namespace zorda::billing {

// The sequential of the last ticked load; none, after the warning, when a ticked load is not authorised.
inline std::optional<double> ultimoRomaneioAutorizado(TF_Faturamento& tela) {
  TcxGridDBTableView* grade = tela.cxGrid1DBTableView1;
  double romaneio = 0;
  for (int row = 0; row < grade->rowCount(); ++row) {
    if (grade->rowValue(row, QStringLiteral("SELECAO_EDOC")).toString() != QLatin1String("1"))
      continue;
    if (grade->rowValue(row, QStringLiteral("TIPO_ROMANEIO")).toString() != QLatin1String("I")) {
      MessageDlg(QStringLiteral("Para continuar todas as NFes devem estar na situação \"Autorizado\"."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return std::nullopt;
    }
    romaneio = grade->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toDouble();
  }
  return romaneio;
}

}  // namespace zorda::billing
