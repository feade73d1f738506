#pragma once
// What the inbound list's "Multi CTe" page and the freight platform's "Resolve" do alike around the
// unattended import of one CT-e: the checks before it (in their order, with their texts) and the
// import run with the application's exception handler pointed at the caller's, the previous handler
// given back afterwards, also on failure. The freight platform runs its import inside the inbound
// invoice list, created for it and never shown: the inbound library registers that list here when it
// loads (it links this library, never the reverse).

#include "platform/ui/component.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace zorda::purchasing::xmlimport {

// The company's Multi CTe parameters as the caller read them (null read as 0).
struct ParametrosImportacaoMultiCTe {
  double Categoria = 0;
  double ContaContabil = 0;
  double ObjetoCusto = 0;
  bool PossuiCentroCusto = false;
};

// The checks of a CT-e emitted on `emissao`: the automatic inbound tax rules are on, the emission is
// not before their start, a category, an account and (for an account with cost centres) a cost
// object are set. Returns the text of the first that fails, empty when all pass. `parametros` is read
// only once the rules' checks passed.
ZORDA_XMLIMPORT_EXPORT QString ConfereImportacaoMultiCTe(const QDate& emissao,
                                                       const std::function<ParametrosImportacaoMultiCTe()>& parametros);

// Runs `importa` with the application's exception handler set to `notifica`; the previous handler is
// put back afterwards, whatever `importa` raised (which reaches the caller).
ZORDA_XMLIMPORT_EXPORT void ExecutaImportacaoMultiCTe(const ui::TExceptionEvent& notifica, const std::function<void()>& importa);

// The inbound invoice list run unseen around an import: created under the owner, its FormShow run,
// `importa` run (the imported invoice is closed through it), the list released, also on failure.
using ListaNotasEntradaOculta = std::function<void(ui::TComponent* owner, const std::function<void()>& importa)>;
// Registered by the inbound library while it is loaded; returns the registration it replaces.
ZORDA_XMLIMPORT_EXPORT std::optional<ListaNotasEntradaOculta> RegistraListaNotasEntradaOculta(
    std::optional<ListaNotasEntradaOculta> lista);
ZORDA_XMLIMPORT_EXPORT bool ListaNotasEntradaOcultaRegistrada();
// `importa` inside the registered list. Without one nothing is imported: the import needs the list
// (its transaction and the close of the imported invoice), so the refusal names the missing screen.
ZORDA_XMLIMPORT_EXPORT void ComListaNotasEntrada(ui::TComponent* owner, const std::function<void()>& importa);
// The refusal's text.
ZORDA_XMLIMPORT_EXPORT QString ListaNotasEntradaIndisponivel();

}  // namespace zorda::purchasing::xmlimport
