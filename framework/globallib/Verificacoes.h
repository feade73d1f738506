#pragma once
// Business checks that answer yes or no, reading the database on a query of their own.

#include <QString>

namespace zorda::framework {

// zorda_mat.cnpj answers other than "N", and the text is not the empty mask "99.999.999/9999-99".
bool CNPJValido(const QString& CNPJ);
// Category 0 is always active (no query). A switched-off category shows the error box "Atenção! Esta
// categoria está desativada!", an unknown one the warning box "Categoria não cadastrada!" (caption
// "Atenção"); both give false.
bool CategoriaPedidoAtiva(double Categoria);
// A resource registered for the API (name containing the text, any case) with an address.
bool RecursoIntegracaoHabilitado(const QString& Api, const QString& Recurso);

}  // namespace zorda::framework
