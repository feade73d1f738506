#pragma once
// The print dispatch by export name: a configured name (a column of ZORDA.CONFIG_ZORDA such as
// "imprime_nota_saida", or ZORDA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO) names an export of the library;
// it is found by exact name in the library's own export table and must belong to the family the
// caller prints. Anything else raises ErroCarregandoDll ("erro tratado"), which the same caller
// catches by exact class to report its own print failure.
//
// A print export is a C function for the host; inside the library the dispatch calls the layout
// procedure behind it (a C++ call), so a layout's error or silent abort reaches the calling screen
// unchanged. The export itself lets nothing cross the C boundary (callFromHost).

#include "framework/zorda_framework_export.h"
#include "platform/ui/component.h"

#include <QString>
#include <functional>
#include <vector>

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT ErroCarregandoDll : public ui::Error {
 public:
  ErroCarregandoDll() : ui::Error(QStringLiteral("erro tratado")) {}
};

enum class PrintFamily {
  NotaSaida, NotaSaidaAvulsaServico, NotaAvulsa, NotaDevolucao, CertificadoSanitario, GuiaTransito, Duplicata,
  BoletoCliente, BoletosBanco, ExportacaoFaturamento
};

// A layout procedure of any family's signature, stored without its type; LocalizaEntrada gives it
// back with the type the caller's family uses.
using LayoutProcedure = void (*)();

struct ZORDA_FRAMEWORK_EXPORT PrintEntry {
  const char* name;  // the export's name
  PrintFamily family;
  LayoutProcedure layout;  // the procedure the export forwards to
};

// An entry of the table for the layout procedure behind export name.
template <class... Args>
PrintEntry printEntry(const char* name, PrintFamily family, void (*layout)(Args...)) {
  return {name, family, reinterpret_cast<LayoutProcedure>(layout)};
}

// What a library publishes for the dispatch: its module (dlopen handle of itself) and its print entries.
struct ZORDA_FRAMEWORK_EXPORT LibraryExports {
  void* module = nullptr;
  std::vector<PrintEntry> entries;
};

// The exports of the library whose code runs now (set by the library at load).
ZORDA_FRAMEWORK_EXPORT void setLibraryExports(ui::TApplication* app, LibraryExports exports);
ZORDA_FRAMEWORK_EXPORT const LibraryExports* libraryExports(ui::TApplication* app);

// The print entry exported as name, of family; ErroCarregandoDll when the name is empty, the
// library has no module handle, the name is not one of its print entries of that family, or the
// module does not export it.
ZORDA_FRAMEWORK_EXPORT const PrintEntry& LocalizaExportacao(const QString& name, PrintFamily family);

// The layout procedure behind the export name (Fn: the family's signature, as the entry was made).
template <class Fn>
Fn* LocalizaEntrada(const QString& name, PrintFamily family) {
  return reinterpret_cast<Fn*>(LocalizaExportacao(name, family).layout);
}

// Runs body for an export the host calls: nothing thrown crosses the C boundary. An error is shown
// as the library shows every error nobody caught (its application's exception handler, TF_Erro once
// DBSync installed it); a silent abort shows nothing. Without an application the text goes to the
// standard error.
ZORDA_FRAMEWORK_EXPORT void callFromHost(ui::TApplication* app, const std::function<void()>& body) noexcept;

namespace detail {
template <class... Params, class... Values>
void forwardToLayout(void (*layout)(Params...), Values... values) {
  layout(static_cast<Params>(values)...);
}
}  // namespace detail

}  // namespace zorda::framework

// Defines the C export of a print entry with one or two pointer-sized arguments: it only forwards
// them to the layout procedure, inside callFromHost(app).
#define ZORDA_PRINT_EXPORT_1(app, exportName, layout)                                      \
  extern "C" __attribute__((visibility("default"))) void exportName(void* a1) {            \
    ::zorda::framework::callFromHost((app), [&] { ::zorda::framework::detail::forwardToLayout(&layout, a1); }); \
  }
#define ZORDA_PRINT_EXPORT_2(app, exportName, layout)                                      \
  extern "C" __attribute__((visibility("default"))) void exportName(void* a1, void* a2) {  \
    ::zorda::framework::callFromHost((app), [&] { ::zorda::framework::detail::forwardToLayout(&layout, a1, a2); }); \
  }
