#pragma once
// Walkers over a screen's controls: enabling and disabling the editing controls of a container,
// the look of one editing field, the deferral field, lining up toolbar buttons and bringing a field
// into view. Controls are matched by their original class name (className()), as the screens'
// designs name them; classes the screen kit does not have yet simply never match.

#include "framework/globallib/zorda_globallib_export.h"

#include <QColor>
#include <QString>
#include <initializer_list>

class QWidget;

namespace zorda::data {
class Query;
}

namespace zorda::framework {

// The background of an editing field that is not editable (the system's menu colour).
ZORDA_GLOBALLIB_EXPORT QColor CorCampoBloqueado();

// Every control inside the container, at any depth: edits (TEdit, TDBEdit) become read-only or
// writable; the other editing controls, buttons, radio groups, check boxes and grids are disabled or
// enabled.
ZORDA_GLOBALLIB_EXPORT void HabilitaControles(QWidget* Container, bool Habilita);
// The same walk with a memory: disabling marks with Tag every control that was enabled; enabling
// enables again only the controls whose Tag is Tag. Disabling and enabling with the same Tag
// restores exactly the controls that were enabled.
ZORDA_GLOBALLIB_EXPORT void HabilitaControlesTag(QWidget* Container, bool Habilita, int Tag);
// Mode 1: the container's editing controls become editable; any other mode locks them.
ZORDA_GLOBALLIB_EXPORT void HabilitaCamposEdicao(QWidget* Container, int Modo);
// An editing field of exactly one of the known classes: editable (Habilita <> 0: enabled, writable,
// in the tab order, white) or locked (read-only, out of the tab order, CorCampoBloqueado()).
ZORDA_GLOBALLIB_EXPORT void AjustaCampoEdicao(QWidget* Controle, int Habilita);
ZORDA_GLOBALLIB_EXPORT void HabilitaCampo(QWidget* Controle, bool Habilita);
// The deferred-ICMS field: enabled and white when the tax situation defers the tax (Diferimento 1;
// -1 looks it up by Codigo in ZORDA_FIS.SITUACAO_TRIBUTARIA), otherwise disabled, CorCampoBloqueado()
// and its field set to 0. A code without a row raises the conversion error.
ZORDA_GLOBALLIB_EXPORT void HabilitaDiferimento(const QString& Codigo, QWidget* Campo, int Diferimento);
// Lines the toolbar's buttons up from the left in the order of their Tag (0, 1, ...); hidden ones
// take no room, controls whose Tag has no place keep theirs.
ZORDA_GLOBALLIB_EXPORT void AlinhaBotoes(QWidget* ToolBar);
// Shows every tab sheet the field sits on and gives it the focus.
ZORDA_GLOBALLIB_EXPORT void MostraCampo(QWidget* Campo);
// Closes the form's queries that are open. The form passes the queries it owns (its members).
ZORDA_GLOBALLIB_EXPORT void FechaQueries(std::initializer_list<zorda::data::Query*> Queries);

}  // namespace zorda::framework
