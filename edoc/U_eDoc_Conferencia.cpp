// The conference stages of the print runs: the documents under key 5 (and 25 for manual CT-e) go
// to the manager's own reports, titled as documents without fiscal value.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"

namespace zorda::edoc {

namespace {
void recusa(TF_eDoc* f, const QString& operacao, const QString& relatorio) {
  f->exibirLog(QStringLiteral("A operação \"%1\" do Gerenciador e-Doc ainda não está disponível: a rotina dos relatórios de "
                              "conferência (%2) não está instalada.")
                   .arg(operacao, relatorio),
               clRed);
}
}  // namespace

void TF_eDoc::exibirDanfeConferencia(bool /*cancelado*/, bool imprimir) {
  recusa(this, imprimir ? QStringLiteral("Imprime") : QStringLiteral("Preview"), QStringLiteral("Q_DanfeConferencia"));
}

void TF_eDoc::exibirNFSeConferencia() { recusa(this, QStringLiteral("Preview"), QStringLiteral("Q_DanfeConferenciaNFSe")); }

void TF_eDoc::exibirDacteConferencia(int manual) {
  recusa(this, QStringLiteral("Preview"), manual == 0 ? QStringLiteral("DacteConferencia") : QStringLiteral("ppRCT"));
}

}  // namespace zorda::edoc
