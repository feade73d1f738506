// The checks and the handler swap of an unattended Multi CTe import, shared by the inbound list's
// "Multi CTe" page and the freight platform's "Resolve", and the seam of the unseen inbound list.

#include "purchasing/xmlimport/ImportacaoMultiCTe.h"

#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"

#include <QDateTime>

#include <utility>

namespace zorda::purchasing::xmlimport {

namespace {

// Holds the one registered list; an empty optional means that no list can be run.
std::optional<ListaNotasEntradaOculta>& listaOculta() {
  static std::optional<ListaNotasEntradaOculta> lista;
  return lista;
}

}  // namespace

// Stops at the first failure, so the order decides which message the user sees. `parametros` is
// called at most once, and not at all when the tax rules already refuse the CT-e.
QString ConfereImportacaoMultiCTe(const QDate& emissao, const std::function<ParametrosImportacaoMultiCTe()>& parametros) {
  if (!ImpostoEntradaAutomaticoAtivo())
    return QStringLiteral("É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte");
  // A null start sets no lower limit. Only the day counts: with a start on the 10th at 14:00, a
  // CT-e of the 10th passes and one of the 9th is refused.
  if (const QVariant inicio = InicioImpostoEntradaAutomatico(); !inicio.isNull() && emissao < inicio.toDateTime().date())
    return QStringLiteral("Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
  const ParametrosImportacaoMultiCTe p = parametros();
  if (p.Categoria == 0)
    return QStringLiteral("Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                          "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\".");
  if (p.ContaContabil == 0)
    return QStringLiteral("Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\r"
                          "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
                          "Financeira -> \"Conta Contábil\".");
  // A missing cost object matters only for an account with cost centres; otherwise 0 is accepted.
  if (p.PossuiCentroCusto && p.ObjetoCusto == 0)
    return QStringLiteral("Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\r"
                          "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
                          "Financeira -> \"Objeto de Custo\".");
  return QString();
}

void ExecutaImportacaoMultiCTe(const ui::TExceptionEvent& notifica, const std::function<void()>& importa) {
  ui::TApplication* app = ui::TApplication::current();
  // Its destructor puts the handler back on a normal return and while an exception unwinds. The
  // old handler must be captured before the assignment below overwrites it; nested runs therefore
  // restore in reverse order.
  struct Devolve {
    ui::TApplication* app;
    ui::TExceptionEvent anterior;
    ~Devolve() { app->OnException = anterior; }
  } devolve{app, app->OnException};
  app->OnException = notifica;
  importa();
}

// Handing back the replaced entry lets a caller register its own list for a while and then put the
// earlier one back.
std::optional<ListaNotasEntradaOculta> RegistraListaNotasEntradaOculta(std::optional<ListaNotasEntradaOculta> lista) {
  return std::exchange(listaOculta(), std::move(lista));
}

bool ListaNotasEntradaOcultaRegistrada() { return listaOculta().has_value(); }

QString ListaNotasEntradaIndisponivel() {
  return QStringLiteral("Importação do Multi CTe não realizada: a tela \"Notas Entrada\" (TF_Nota_Entrada_Novo) não está "
                        "disponível.");
}

void ComListaNotasEntrada(ui::TComponent* owner, const std::function<void()>& importa) {
  // Tested before anything runs, so a refusal leaves `importa` uncalled. Callers that prefer to
  // avoid the exception can ask ListaNotasEntradaOcultaRegistrada first.
  if (!listaOculta()) throw ui::Error(ListaNotasEntradaIndisponivel());
  (*listaOculta())(owner, importa);
}

}  // namespace zorda::purchasing::xmlimport
