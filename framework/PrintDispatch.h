#pragma once
// The print dispatch by export name: a configured name (a column of ZORDA.CONFIG_ZORDA such as
// "imprime_nota_saida", or ZORDA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO) names an export of the library;
// it is found by exact name in the library's own export table and must belong to the family the
// caller prints. Anything else raises ErroCarregandoDll ("erro tratado"), which the same caller
// catches by exact class to report its own print failure.

#include "platform/ui/component.h"

#include <QString>
#include <vector>

namespace zorda::framework {

class ErroCarregandoDll : public ui::Error {
 public:
  ErroCarregandoDll() : ui::Error(QStringLiteral("erro tratado")) {}
};

enum class PrintFamily {
  NotaSaida, NotaSaidaAvulsaServico, NotaAvulsa, NotaDevolucao, CertificadoSanitario, GuiaTransito, Duplicata,
  BoletoCliente, BoletosBanco, ExportacaoFaturamento
};

struct PrintEntry {
  const char* name;
  PrintFamily family;
};

// What a library publishes for the dispatch: its module (dlopen handle of itself) and its print entries.
struct LibraryExports {
  void* module = nullptr;
  std::vector<PrintEntry> entries;
};

// The exports of the library whose code runs now (set by the library at load).
void setLibraryExports(ui::TApplication* app, LibraryExports exports);
const LibraryExports* libraryExports(ui::TApplication* app);

// The address of the export name of family; ErroCarregandoDll when the name is empty, the library
// has no module handle, the name is not one of its print entries of that family, or the module does
// not export it.
void* LocalizaExportacao(const QString& name, PrintFamily family);

template <class Fn>
Fn* LocalizaEntrada(const QString& name, PrintFamily family) {
  return reinterpret_cast<Fn*>(LocalizaExportacao(name, family));
}

}  // namespace zorda::framework
