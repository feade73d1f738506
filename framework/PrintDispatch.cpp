/*
 * Finds the layout behind a configured name and handles what surrounds its call. Each
 * application's exports sit in one table, which setLibraryExports fills and LocalizaExportacao
 * searches for the current application, so registration has to come first. OrigemNomeLayout
 * supplies the name and FalhaImpressao reports a failed lookup. TelaCorrenteDoHost publishes the
 * host's screen while a host-called layout runs, and callFromHost absorbs whatever the wrapped
 * call throws.
 */
#include "framework/PrintDispatch.h"

#include "framework/PrintDialog.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <cstdio>
#include <dlfcn.h>

namespace zorda::framework {

namespace {
// Built on first use, so an export set registered while the library loads does not depend on the
// order of static initialisation.
QHash<const ui::TApplication*, LibraryExports>& table() {
  static QHash<const ui::TApplication*, LibraryExports> t;
  return t;
}
}  // namespace

// An empty set (no module, no entries) removes the application's record; any other set replaces
// the earlier one.
void setLibraryExports(ui::TApplication* app, LibraryExports exports) {
  if (exports.module == nullptr && exports.entries.empty())
    table().remove(app);
  else
    table().insert(app, std::move(exports));
}

// The pointer leads into the table itself, so take it afresh after a setLibraryExports call rather
// than keeping it.
const LibraryExports* libraryExports(ui::TApplication* app) {
  auto it = table().constFind(app);
  return it == table().constEnd() ? nullptr : &it.value();
}

const PrintEntry& LocalizaExportacao(const QString& name, PrintFamily family) {
  const LibraryExports* ex = libraryExports(ui::TApplication::current());
  if (name.isEmpty())
    throw ErroCarregandoDll(QStringLiteral("nenhum layout de impressão foi informado"));
  if (!ex || !ex->module)
    throw ErroCarregandoDll(QStringLiteral("a biblioteca de impressão não está carregada"));
  // The comparison is byte for byte: case counts, and so do stray spaces. A bank's name stored as
  // "Boleto " does not match an entry "Boleto", since le() trims only the configuration column.
  const QByteArray wanted = name.toUtf8();
  for (const PrintEntry& e : ex->entries) {
    if (e.family != family || wanted != e.name)
      continue;
    // The entry counts only while the library really exports it under that name.
    if (e.layout && dlsym(ex->module, e.name))
      return e;
    throw ErroCarregandoDll(QStringLiteral("a biblioteca não exporta o layout \"") + name + QStringLiteral("\""));
  }
  // A name known only under another family also ends here, which keeps ExecutaImpressao from
  // casting a layout to the wrong signature.
  throw ErroCarregandoDll(QStringLiteral("a biblioteca não tem o layout \"") + name + QStringLiteral("\" para esta impressão"));
}

OrigemNomeLayout OrigemNomeLayout::configuracao(const QString& coluna) {
  OrigemNomeLayout o;
  o.coluna_ = coluna;
  return o;
}

OrigemNomeLayout OrigemNomeLayout::banco(const QVariant& codigoBanco) {
  OrigemNomeLayout o;
  o.banco_ = codigoBanco;
  // The flag, not the bank code, picks the source, so a null code still means the bank table.
  o.doBanco_ = true;
  return o;
}

QString OrigemNomeLayout::onde() const {
  if (doBanco_)
    return QStringLiteral("ZORDA_FIN.BANCO.PROCEDURE_IMPRIME_BOLETO do banco ") + banco_.toString();
  return QStringLiteral("ZORDA.CONFIG_ZORDA.") + coluna_.toUpper();
}

QString OrigemNomeLayout::le() const {
  if (doBanco_)
    return RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("PROCEDURE_IMPRIME_BOLETO"),
                        QStringLiteral("CODIGO_BANCO"), QString(), banco_)
        .toString();
  return RetornaConfig(coluna_).toString().trimmed();
}

FalhaImpressao FalhaImpressao::erro(const QString& texto) {
  FalhaImpressao f;
  f.texto_ = texto;
  return f;
}

FalhaImpressao FalhaImpressao::avisoBoleto(const QString& texto) {
  FalhaImpressao f;
  f.texto_ = texto;
  f.aviso_ = true;
  return f;
}

void FalhaImpressao::mostra(const QString& motivo) const {
  const QString texto = motivo.isEmpty() ? texto_ : texto_ + QStringLiteral("\nMotivo: ") + motivo + QLatin1Char('.');
  if (aviso_)
    ui::MessageBox(texto, QStringLiteral("Erro na impressão"), ui::MB_OK | ui::MB_ICONWARNING);
  else
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
}

ui::LibraryGlobal<ui::TComponent> F_Nota_Avulsa_Corrente;
ui::LibraryGlobal<ui::TComponent> F_Devolucao_Corrente;

namespace detail {

void exigeArgumento(const char* exportName, const void* argumento) {
  if (!argumento)
    throw ui::Error(QString::fromUtf8(exportName) + QStringLiteral(": argumento não informado."));
}

void abandonaImpressoes() { printing::TRDprint::abandonOpenJobs(); }

// firstArgument must have been a ui::TComponent pointer before it became void, because the cast
// back makes no adjustment. For families without a case here global_ stays null and the destructor
// changes nothing.
TelaCorrenteDoHost::TelaCorrenteDoHost(std::optional<PrintFamily> family, const void* firstArgument) {
  if (!family)
    return;
  switch (*family) {
    case PrintFamily::NotaSaidaAvulsaServico:
    case PrintFamily::NotaAvulsa:
      global_ = &F_Nota_Avulsa_Corrente;
      break;
    case PrintFamily::NotaDevolucao:
      global_ = &F_Devolucao_Corrente;
      break;
    default:
      return;
  }
  *global_ = static_cast<ui::TComponent*>(const_cast<void*>(firstArgument));
}

TelaCorrenteDoHost::~TelaCorrenteDoHost() {
  if (global_ && ui::TApplication::current())
    *global_ = nullptr;
}

}  // namespace detail

namespace {
[[noreturn]] void membroAusente(ui::TComponent* tela, const QString& nome) {
  throw ui::Error(QStringLiteral("%1 não encontrado em %2").arg(nome, tela ? tela->Name() : QStringLiteral("(nenhuma tela)")));
}
}  // namespace

TPrintDialog& PrintDialogDaTela(ui::TComponent* tela) {
  auto* d = tela ? dynamic_cast<TPrintDialog*>(tela->FindComponent(QStringLiteral("PrintDialog1"))) : nullptr;
  if (!d)
    membroAusente(tela, QStringLiteral("PrintDialog1"));
  return *d;
}

double IdPropriedadeDaTela(ui::TComponent* tela) {
  QObject* o = tela ? tela->qobject() : nullptr;
  const QVariant v = o ? o->property("id_propriedade") : QVariant();
  // Only an invalid variant counts as missing. A property that exists but holds null or
  // non-numeric text passes and becomes 0.
  if (!v.isValid())
    membroAusente(tela, QStringLiteral("id_propriedade"));
  return v.toDouble();
}

data::DataSet& DataSetDaTela(ui::TComponent* tela, const QString& nome) {
  auto* c = tela ? dynamic_cast<TDataSetDaTela*>(tela->FindComponent(nome)) : nullptr;
  if (!c || !c->DataSet)
    membroAusente(tela, nome);
  return *c->DataSet;
}

void callFromHost(ui::TApplication* app, const std::function<void()>& body) noexcept {
  // The exception is kept here so that the handler runs after the catch block has ended but with
  // the application still in scope.
  std::exception_ptr failure;
  {
    ui::TApplication::Scope scope(app ? app : ui::TApplication::current());
    try {
      body();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure && app) {
      try {
        app->HandleException(app, failure);
        // Clearing it marks the error as shown; if the handler throws, its own exception takes
        // over and goes on to the code below.
        failure = nullptr;
      } catch (...) {
        failure = std::current_exception();
      }
    }
  }
  // No application to show it, or showing it failed: the host's standard error is what is left.
  if (!failure || ui::isSilentAbort(failure))
    return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", ui::exceptionText(e).toLocal8Bit().constData());
  } catch (...) {
    std::fputs("Erro desconhecido\n", stderr);
  }
}

ui::TApplication* aplicacaoDaExportacao(void (*inicializa)(), ui::TApplication* (*aplicacao)()) noexcept {
  try {
    inicializa();
  } catch (...) {
    // Passing no application makes callFromHost skip the exception handler, even when an
    // application is current.
    callFromHost(nullptr, [failure = std::current_exception()] { std::rethrow_exception(failure); });
  }
  return aplicacao();
}

}  // namespace zorda::framework
