#include "transport/integrations/ImportacaoCTeMultiCTe.h"

#include "transport/integrations/U_MultiCTe_Erro.h"

#include <utility>

namespace zorda::transport::integrations {

namespace {

std::optional<ImportacaoCTeMultiCTe>& registrada() {
  static std::optional<ImportacaoCTeMultiCTe> importacao;
  return importacao;
}

}  // namespace

std::optional<ImportacaoCTeMultiCTe> RegistraImportacaoCTeMultiCTe(std::optional<ImportacaoCTeMultiCTe> importacao) {
  return std::exchange(registrada(), std::move(importacao));
}

void ImportaCTeMultiCTe(zorda::ui::TComponent* owner, zorda::data::Connection* database, const LogImportacaoMultiCTe& log,
                        zorda::data::DataSet& notas, double codigoEmpresa) {
  if (!registrada())
    throw EMultiCTe(ImportacaoCTeIndisponivel());
  (*registrada())(owner, database, log, notas, codigoEmpresa);
}

QString ImportacaoCTeIndisponivel() {
  return QStringLiteral("Importação do Multi CTe não realizada: a tela \"Notas Entrada\" (TF_Nota_Entrada_Novo) não está "
                        "disponível.");
}

}  // namespace zorda::transport::integrations
