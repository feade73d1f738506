#pragma once
// The texts of the freight platform's answers that the screen turns into its columns: the platform's
// dates and the letters its situations are kept as. Qt Core only, so the readers are fuzzed alone.

#include "transport/integrations/U_MultiCTe_Erro.h"

#include <QDateTime>
#include <QString>

namespace zorda::transport::integrations {

// A date and time as the platform writes it: ISO 8601 (with or without its offset, taken to local
// time) or "dd/MM/yyyy hh:mm:ss". Anything else raises EMultiCTe naming the text.
QDateTime LeDataHoraPlataforma(const QString& texto);

// The state SITUACAO_CANCELAMENTO keeps for the platform's `RetornoSolicitacaoCancelamento` value
// name: 'C' for "Cancelada", 'E' for "EmCancelamento" and "AguardandoAprovacao", 'R' for
// "CancelamentoRejeitado"; empty for any other.
QString SituacaoCancelamento(const QString& valor);

// The letter CTE_SITUACAO keeps for the platform's `SituacaoCTeSefaz` value name ("" for none).
QString SituacaoCTe(const QString& valor);
// The letter MDFE_SITUACAO keeps for the platform's `StatusMDFe` value name ("" for none).
QString SituacaoMDFe(const QString& valor);

}  // namespace zorda::transport::integrations
