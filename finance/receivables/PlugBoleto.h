#pragma once
// The client of the boleto registration service: registering titles, rendering and storing each
// registered title's PDF, and the batch PDF printed or opened on the workstation.
//
// Settings come from framework/services (ServiceSettings); a missing address or identity refuses the
// call before any request ("Registro de boletos não configurado: <nome> não informado."). The token
// travels only in its header and appears in no message, log line or error. A title counts as
// registered only when the service answered 200 with an "idintegracao" in "_sucesso"; every other
// outcome leaves it unregistered and is reported, and the next title goes on. Values of the service
// that go into a URL or a file name must be letters, digits, "-" or "_". A rendered PDF that is not
// one ("%PDF-") is fetched again up to the attempts setting and never stored or opened.

#include "finance/receivables/zorda_receivables_export.h"
#include "platform/data/dataset.h"
#include "platform/data/query.h"

#include <QString>

namespace zorda::ui {
class TRichEdit;
}

namespace zorda::receivables {

struct ZORDA_RECEIVABLES_EXPORT TDadosBoleto {
  double sequencialTitulo = 0;
  double valorBoleto = 0;
  QString nomeArquivo;
  QString origem;
  QString justificativa;
  QByteArray arquivoBoleto;
};

// How the registration service's 200 answer to one title reads: Registrado with the boleto's id
// (letters, digits, "-" or "_", at most 60, given as a JSON text), Recusado with the service's reasons
// (empty when it gave none), or a fault of the answer itself.
struct ZORDA_RECEIVABLES_EXPORT RespostaRegistro {
  enum class Tipo { JsonInvalido, Recusado, SemIdentificador, IdentificadorInvalido, Registrado } tipo = Tipo::JsonInvalido;
  QString id;
  QString motivo;
};
ZORDA_RECEIVABLES_EXPORT RespostaRegistro LeRespostaRegistro(const QString& corpo);

ZORDA_RECEIVABLES_EXPORT void IncluirBoletosPlugBoleto(zorda::data::DataSet& titulos, zorda::data::Query* observacao,
                                                      zorda::ui::TRichEdit* log);
ZORDA_RECEIVABLES_EXPORT void GerarPdfBoletosPlugBoleto(zorda::data::DataSet& titulos, const QString& origem,
                                                       const QString& tela, const QString& justificativa);
ZORDA_RECEIVABLES_EXPORT void ImprimirLoteBoletosPlugBoleto(zorda::data::DataSet& titulos, const QString& acao,
                                                           zorda::ui::TRichEdit* log, const QString& pasta);

}  // namespace zorda::receivables
