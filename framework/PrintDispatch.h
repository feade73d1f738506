#pragma once
// The print dispatch by export name: a configured name (a column of ZORDA.CONFIG_ZORDA such as
// "imprime_nota_saida", or ZORDA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO) names an export of the library;
// it is found by exact name in the library's own export table and must belong to the family the
// caller prints. Anything else raises ErroCarregandoDll ("erro tratado"), which the same caller
// catches by exact class to report its own print failure.

#include "framework/zorda_framework_export.h"
#include "platform/ui/component.h"

#include <QString>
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

struct ZORDA_FRAMEWORK_EXPORT PrintEntry {
  const char* name;
  PrintFamily family;
};

// What a library publishes for the dispatch: its module (dlopen handle of itself) and its print entries.
struct ZORDA_FRAMEWORK_EXPORT LibraryExports {
  void* module = nullptr;
  std::vector<PrintEntry> entries;
};

// The exports of the library whose code runs now (set by the library at load).
ZORDA_FRAMEWORK_EXPORT void setLibraryExports(ui::TApplication* app, LibraryExports exports);
ZORDA_FRAMEWORK_EXPORT const LibraryExports* libraryExports(ui::TApplication* app);

// The address of the export name of family; ErroCarregandoDll when the name is empty, the library
// has no module handle, the name is not one of its print entries of that family, or the module does
// not export it.
ZORDA_FRAMEWORK_EXPORT void* LocalizaExportacao(const QString& name, PrintFamily family);

template <class Fn>
Fn* LocalizaEntrada(const QString& name, PrintFamily family) {
  return reinterpret_cast<Fn*>(LocalizaExportacao(name, family));
}

}  // namespace zorda::framework
