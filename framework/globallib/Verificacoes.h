#pragma once
// Business checks that answer yes or no, reading the database on a query of their own.

#include "framework/globallib/zorda_globallib_export.h"

#include <QString>

namespace zorda::framework {

// zorda_mat.cnpj answers other than "N", and the text is not the empty mask "99.999.999/9999-99".
ZORDA_GLOBALLIB_EXPORT bool CNPJValido(const QString& CNPJ);
// Category 0 is always active (no query). A switched-off category shows the error box "Atenção! Esta
// categoria está desativada!", an unknown one the warning box "Categoria não cadastrada!" (caption
// "Atenção"); both give false.
ZORDA_GLOBALLIB_EXPORT bool CategoriaPedidoAtiva(double Categoria);
// Whether a weighing may be used on a load: the messages found, each followed by a line break (the
// last, about the weighing category, without one); empty when the weighing is valid. Only weighings
// created from three days before today's midnight up to today's midnight are accepted.
ZORDA_GLOBALLIB_EXPORT QString ValidaPesagemRomaneio(double IdPesagem, double SequencialRomaneio);
// Returns when the connected user's employee record allows billing a CT-e (no record forbids it);
// otherwise warns and aborts the caller's action silently (EAbort).
ZORDA_GLOBALLIB_EXPORT void PermiteFaturarCTe();
// A resource registered for the API (name containing the text, any case) with an address.
ZORDA_GLOBALLIB_EXPORT bool RecursoIntegracaoHabilitado(const QString& Api, const QString& Recurso);

}  // namespace zorda::framework
