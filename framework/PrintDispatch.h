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
#include <QVariant>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace zorda::billing {
class TF_Nota_Faturada;
}
namespace zorda::transport::integrations {
class TF_Fretes_CTRC;
}
namespace zorda::data {
class DataSet;
class Query;
}
namespace zorda::printing {
class TRDprint;
}

namespace zorda::framework {

class ZORDA_FRAMEWORK_EXPORT ErroCarregandoDll : public ui::Error {
 public:
  // motivo: why the entry cannot be called, for the user (the text stays "erro tratado").
  explicit ErroCarregandoDll(const QString& motivo = QString())
      : ui::Error(QStringLiteral("erro tratado")), motivo_(motivo) {}
  const QString& motivo() const { return motivo_; }

 private:
  QString motivo_;
};

enum class PrintFamily {
  NotaSaida, NotaSaidaAvulsaServico, NotaAvulsa, NotaDevolucao, CertificadoSanitario, GuiaTransito, Duplicata,
  BoletoCliente, BoletosBanco, ExportacaoFaturamento, NotaEntrada, FreteCTRC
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

// ---- the entry of each print family, as the export receives it and the layout procedure takes it

// Outgoing invoice and trade duplicate: the address of the reference to the billed-invoice list.
using TImpressaoNotaFaturada = void(ui::LibraryGlobal<billing::TF_Nota_Faturada>* F_Nota_Faturada);
// Sanitary certificate and transit guide: the address of the reference to the print form.
using TImpressaoCertificado = void(ui::TComponent** formulario);
// Boleto slips: the print form's titles query and its matrix printer.
using TImpressaoBoleto = void(data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint);
// Service, standalone and customer-return invoices, called by the host: its current screen (owner
// of what the layout creates) and the matrix printer.
using TImpressaoHost = void(ui::TComponent* owner, printing::TRDprint* impressora);

template <PrintFamily F>
struct AssinaturaFamilia;
template <> struct AssinaturaFamilia<PrintFamily::NotaSaida> { using type = TImpressaoNotaFaturada; };
template <> struct AssinaturaFamilia<PrintFamily::Duplicata> { using type = TImpressaoNotaFaturada; };
template <> struct AssinaturaFamilia<PrintFamily::CertificadoSanitario> { using type = TImpressaoCertificado; };
template <> struct AssinaturaFamilia<PrintFamily::GuiaTransito> { using type = TImpressaoCertificado; };
template <> struct AssinaturaFamilia<PrintFamily::BoletoCliente> { using type = TImpressaoBoleto; };
template <> struct AssinaturaFamilia<PrintFamily::BoletosBanco> { using type = TImpressaoBoleto; };
template <> struct AssinaturaFamilia<PrintFamily::NotaSaidaAvulsaServico> { using type = TImpressaoHost; };
template <> struct AssinaturaFamilia<PrintFamily::NotaAvulsa> { using type = TImpressaoHost; };
template <> struct AssinaturaFamilia<PrintFamily::NotaDevolucao> { using type = TImpressaoHost; };
// Inbound invoice ("imprime_nota_entrada"): the inbound invoice list, its matrix printer and the
// address of the invoice's key. No export of the library is of this family yet.
using TImpressaoNotaEntrada = void(ui::TComponent* lista, printing::TRDprint* RDprint, double* sequencial_nota_entrada);
template <> struct AssinaturaFamilia<PrintFamily::NotaEntrada> { using type = TImpressaoNotaEntrada; };
// Own road freight bills ("imprime_ctrc"): the address of the reference to the freight bill list
// (its selected rows, queries and print components). No export of the library is of this family.
using TImpressaoFreteCTRC = void(ui::LibraryGlobal<transport::integrations::TF_Fretes_CTRC>* F_Fretes_CTRC);
template <> struct AssinaturaFamilia<PrintFamily::FreteCTRC> { using type = TImpressaoFreteCTRC; };

// The print entry of a layout of family F (the layout must take the family's arguments).
template <PrintFamily F>
PrintEntry entradaImpressao(const char* name, typename AssinaturaFamilia<F>::type* layout) {
  return printEntry(name, F, layout);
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

// Where a print screen reads the name of its layout.
class ZORDA_FRAMEWORK_EXPORT OrigemNomeLayout {
 public:
  // A column of ZORDA.CONFIG_ZORDA ("imprime_nota_saida"...), trimmed; NULL or no row: empty.
  static OrigemNomeLayout configuracao(const QString& coluna);
  // ZORDA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO of a bank, as stored (untrimmed); no row: empty.
  static OrigemNomeLayout banco(const QVariant& codigoBanco);
  QString le() const;
  // Where the name is read, for a user told that no layout is set there.
  QString onde() const;

 private:
  QString coluna_;
  QVariant banco_;
  bool doBanco_ = false;
};

// How a print screen says that no layout answers its name.
class ZORDA_FRAMEWORK_EXPORT FalhaImpressao {
 public:
  // An error box with OK.
  static FalhaImpressao erro(const QString& texto);
  // The boleto form's warning box captioned "Erro na impressão".
  static FalhaImpressao avisoBoleto(const QString& texto);
  // The text, and on a line of its own "Motivo: " and motivo when one is known.
  void mostra(const QString& motivo = QString()) const;
  QString texto() const { return texto_; }

 private:
  QString texto_;
  bool aviso_ = false;
};

namespace detail {
// A null argument of an export: "<export>: argumento não informado.".
ZORDA_FRAMEWORK_EXPORT void exigeArgumento(const char* exportName, const void* argumento);
// A layout failed: the matrix jobs it left open are dropped (committed documents still go out).
ZORDA_FRAMEWORK_EXPORT void abandonaImpressoes();
// The host's current screen for a host-called family, for the call only.
class ZORDA_FRAMEWORK_EXPORT TelaCorrenteDoHost {
 public:
  // family: none for an entry outside the print families.
  TelaCorrenteDoHost(std::optional<PrintFamily> family, const void* firstArgument);
  ~TelaCorrenteDoHost();
  TelaCorrenteDoHost(const TelaCorrenteDoHost&) = delete;
  TelaCorrenteDoHost& operator=(const TelaCorrenteDoHost&) = delete;

 private:
  ui::LibraryGlobal<ui::TComponent>* global_ = nullptr;
};

// Calls a layout as its export does, whoever called: every argument given, the host's screen made
// current for the host-called families, open matrix jobs dropped when the layout fails.
template <class... Params, class... Values>
void chamaLayout(const char* exportName, std::optional<PrintFamily> family, void (*layout)(Params...), Values... values) {
  static_assert(sizeof...(Params) == sizeof...(Values), "a print entry takes its family's arguments");
  (exigeArgumento(exportName, static_cast<const void*>(values)), ...);
  const void* args[] = {static_cast<const void*>(values)...};
  TelaCorrenteDoHost corrente(family, args[0]);
  try {
    layout(static_cast<Params>(values)...);
  } catch (...) {
    abandonaImpressoes();
    throw;
  }
}
}  // namespace detail

// The dispatch step of a print screen: reads the name, finds the export of family F and calls its
// layout with args. Only a failed lookup (ErroCarregandoDll) is caught, and shown as falha with the
// reason the lookup gives; any other error of the layout or the database, and a silent abort, reach
// the caller unchanged.
template <PrintFamily F, class... Args>
void ExecutaImpressao(const OrigemNomeLayout& origem, const FalhaImpressao& falha, Args... args) {
  const QString nome = origem.le();
  try {
    const PrintEntry& e = LocalizaExportacao(nome, F);
    detail::chamaLayout(e.name, F, reinterpret_cast<typename AssinaturaFamilia<F>::type*>(e.layout), args...);
  } catch (const ErroCarregandoDll& e) {
    falha.mostra(nome.isEmpty() ? QStringLiteral("nenhum layout de impressão está configurado em ") + origem.onde()
                                : e.motivo());
  }
}

// The host's current standalone invoice (standalone and service layouts) and current customer return
// (return layouts): the screen the host passed as owner, set for the duration of the call only.
extern ZORDA_FRAMEWORK_EXPORT ui::LibraryGlobal<ui::TComponent> F_Nota_Avulsa_Corrente;
extern ZORDA_FRAMEWORK_EXPORT ui::LibraryGlobal<ui::TComponent> F_Devolucao_Corrente;

// What a host-called layout reads of the host's current screen, found on it by name; a missing
// member is an error naming it.
class TPrintDialog;
ZORDA_FRAMEWORK_EXPORT TPrintDialog& PrintDialogDaTela(ui::TComponent* tela);   // its PrintDialog1
ZORDA_FRAMEWORK_EXPORT double IdPropriedadeDaTela(ui::TComponent* tela);         // its rural property id, id_propriedade
ZORDA_FRAMEWORK_EXPORT data::DataSet& DataSetDaTela(ui::TComponent* tela, const QString& nome);

// A dataset of a screen published under its name for the layouts the screen is handed to.
class ZORDA_FRAMEWORK_EXPORT TDataSetDaTela : public ui::TComponent {
 public:
  TDataSetDaTela(ui::TComponent* owner, const QString& name, data::DataSet* dataSet)
      : ui::TComponent(owner, name), DataSet(dataSet) {}
  const char* className() const override { return "TDataSetDaTela"; }
  data::DataSet* DataSet;
};

// Runs body for an export the host calls: nothing thrown crosses the C boundary. An error is shown
// as the library shows every error nobody caught (its application's exception handler, TF_Erro once
// DBSync installed it); a silent abort shows nothing. Without an application the text goes to the
// standard error.
ZORDA_FRAMEWORK_EXPORT void callFromHost(ui::TApplication* app, const std::function<void()>& body) noexcept;

// The library's application for an export: inicializa makes it at the first call after a LibExit,
// aplicacao answers it. A failure to make it is left to callFromHost, which then has no application
// and writes to the standard error.
ZORDA_FRAMEWORK_EXPORT ui::TApplication* aplicacaoDaExportacao(void (*inicializa)(), ui::TApplication* (*aplicacao)()) noexcept;

namespace detail {
// The arguments of a C export as the layout takes them.
template <class... Params, class... Values>
void forwardToLayout(const char* exportName, std::optional<PrintFamily> family, void (*layout)(Params...), Values... values) {
  chamaLayout(exportName, family, layout, values...);
}
}  // namespace detail

}  // namespace zorda::framework

// Defines the C export of an entry with one or two pointer-sized arguments: it only forwards them to
// the procedure (detail::chamaLayout), inside callFromHost(app).
#define ZORDA_PRINT_EXPORT_1(app, exportName, layout)                                                   \
  extern "C" __attribute__((visibility("default"))) void exportName(void* a1) {                         \
    ::zorda::framework::callFromHost(                                                                   \
        (app), [&] { ::zorda::framework::detail::forwardToLayout(#exportName, std::nullopt, &layout, a1); }); \
  }
#define ZORDA_PRINT_EXPORT_2(app, exportName, layout)                                                   \
  extern "C" __attribute__((visibility("default"))) void exportName(void* a1, void* a2) {               \
    ::zorda::framework::callFromHost(                                                                   \
        (app), [&] { ::zorda::framework::detail::forwardToLayout(#exportName, std::nullopt, &layout, a1, a2); }); \
  }
// The export of a layout of a print family (the PrintFamily enumerator's name), checked against the
// family's entry: one argument for the list, form and certificate families, two for the others.
#define ZORDA_PRINT_EXPORT(app, family, exportName, layout)                                             \
  static_assert(std::is_same_v<decltype(layout),                                                        \
                               ::zorda::framework::AssinaturaFamilia<::zorda::framework::PrintFamily::family>::type>, \
                "the layout of " #exportName " does not take its family's arguments");                   \
  extern "C" __attribute__((visibility("default"))) void exportName(void* a1) {                         \
    ::zorda::framework::callFromHost((app), [&] {                                                       \
      ::zorda::framework::detail::forwardToLayout(#exportName, ::zorda::framework::PrintFamily::family, &layout, a1); \
    });                                                                                                 \
  }
#define ZORDA_PRINT_EXPORT2(app, family, exportName, layout)                                            \
  static_assert(std::is_same_v<decltype(layout),                                                        \
                               ::zorda::framework::AssinaturaFamilia<::zorda::framework::PrintFamily::family>::type>, \
                "the layout of " #exportName " does not take its family's arguments");                   \
  extern "C" __attribute__((visibility("default"))) void exportName(void* a1, void* a2) {               \
    ::zorda::framework::callFromHost((app), [&] {                                                       \
      ::zorda::framework::detail::forwardToLayout(#exportName, ::zorda::framework::PrintFamily::family, &layout, a1, a2); \
    });                                                                                                 \
  }
