#pragma once
// What the employee and the third party forms share beside the pictures: the small statement helpers
// on the library's connection, the edits' backgrounds and the dependants list's buttons. Both forms
// keep their rows on ZORDA_RH.FUNCIONARIO and their dependants on ZORDA_RH.DEPENDENTE.

#include "platform/data/dataset.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"

#include <QPalette>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace zorda::entities::funcionario {

// `q` on the library's connection.
zorda::data::Query& banco(zorda::data::Query& q);

// The first column of the first row of `sql`, or a null value when it returns none.
QVariant um(const QString& sql, const std::vector<std::pair<QString, QVariant>>& params);

// NVL(MAX(CODIGO_RE)+1, 1) of the whole table, or of one company.
QVariant proximoRE(const QVariant* empresa);

// The edit's background: the window colour when it takes input, else the menu's or the inactive border's.
void pinta(QWidget* w, QPalette::ColorRole papel);

bool vazio(const zorda::data::Field& f);

// The dependants list's add (0), change (1) and delete (2) buttons of a form whose record is
// `qryFuncionario` and whose list is `qryFuncDependente`. `Entidade` names the calling form to the
// dependant's editor; the other arguments are the form's own list refresh, editing test and save.
void AcaoDependente(zorda::ui::TComponent* dono, int Modo, zorda::ui::TButton* botao, zorda::data::Query& qryFuncionario,
                    zorda::data::Query& qryFuncDependente, const std::function<void(double)>& AtualizaGridDependente,
                    const std::function<bool()>& editando, const std::function<bool()>& GravaDados,
                    const QString& Entidade);

// The companies list's delete: asks about the selected row by its name and removes it from
// ZORDA_RH.FUNCIONARIO_EMPRESA; the list is read again whatever happens. Nothing when it is empty.
void ExcluiEmpresa(zorda::data::Query& qryFuncEmpresa, const std::function<void(double)>& AtualizaGridEmpresa);

// Before the record's save: the registries' ids by the codes shown (a code without a row gives none).
void IdsPorCodigo(zorda::data::DataSet& ds);

// A new row's CODIGO_FUNCIONARIO (the entity's id, or the entities' sequence when the entity already
// has a row) and its CODIGO_RE as the CODIGO_RE_FUNCIONARIO setting says: "E" the same code, "R" the
// next of the whole table, else the RE sequence.
void NumeraNovo(zorda::data::DataSet& ds, const QVariant& idEntidade);

// After the record's save: the row applied inside the connection's transaction (opened here when
// the master has none), then committed together with what the master applied; a failure rolls back.
void GravaNaTransacao(zorda::data::Query& qryFuncionario);

// The employee's detail dialogs (company, dependant, subordinate), each on its own row `q`.
// Whether the row is being typed in.
bool EditandoDetalhe(const zorda::data::Query& q);
// Posts and applies the row. A refusal (its message already shown) leaves the row in edit for the
// user to mend and goes on up; else the change is committed.
void AplicaDetalhe(zorda::data::Query& q);
// The dialog's closing while the row is being typed in: "Deseja gravar os dados?"; yes saves through
// `grava` (closing only when it succeeds), no drops the typing, cancel stays.
void PerguntaGravaDetalhe(zorda::data::Query& q, bool& CanClose, const std::function<bool()>& grava);

}  // namespace zorda::entities::funcionario
