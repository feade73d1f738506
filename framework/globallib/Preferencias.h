#pragma once
// A user's check-box choices per form, kept in ZORDA.PREFERENCIA_USUARIO as INI text: one section per
// check box (its component name) with the key "Checked" = "True" or "False". The text is built and
// read in memory; no file is written.

#include "framework/globallib/zorda_globallib_export.h"

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

namespace zorda::framework {

// Every check box inside the box, at any depth. Database errors propagate; no commit.
ZORDA_GLOBALLIB_EXPORT void GravaPreferenciaUsuario(const QString& NomeForm, QWidget* Caixa);
// Sets every check box inside the box from the user's row (its current state when the row, the
// section or the key is missing); a value that is not a Boolean leaves that check box as it was.
ZORDA_GLOBALLIB_EXPORT void LePreferenciaUsuario(const QString& NomeForm, QWidget* Caixa);

// The INI text of (check box name, checked) pairs, as stored.
ZORDA_GLOBALLIB_EXPORT QString TextoPreferencia(const QList<QPair<QString, bool>>& Marcas);
// The "Checked" value of a section of an INI text: 1 true, 0 false, -1 missing or not a Boolean.
ZORDA_GLOBALLIB_EXPORT int LeMarcaPreferencia(const QString& TextoIni, const QString& Secao);

}  // namespace zorda::framework
