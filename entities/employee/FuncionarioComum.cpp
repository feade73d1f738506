/*
 * Holds the steps that the forms keeping ZORDA_RH.FUNCIONARIO rows have in common: one-value
 * lookups, numbering, deletes from the child lists, and saving. The functions keep no state of
 * their own; they work on the queries and callbacks the caller passes and on the library's shared
 * connection. For a record, ids and numbers are written into the row first and GravaNaTransacao
 * then applies and commits it. The detail dialogs use AplicaDetalhe to save and
 * PerguntaGravaDetalhe when they close.
 */
#include "entities/employee/FuncionarioComum.h"

#include "entities/employee/U_Entidade2_Funcionario_Dependente.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QWidget>

namespace zorda::entities::funcionario {

using namespace zorda::framework;
using zorda::data::DataSetState;
using zorda::data::Query;

Query& banco(Query& q) {
  q.setConnection(&DataModule_Library->Database1);
  return q;
}

// Each pair is a parameter name without its colon and its value. A null result can mean no row or
// a null first column; callers that must tell them apart need another query.
QVariant um(const QString& sql, const std::vector<std::pair<QString, QVariant>>& params) {
  Query q;
  banco(q).sql().setText(sql);
  for (const auto& [n, v] : params) q.paramByName(n).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// A null pointer means the whole table. With 41 as the highest code the result is 42; with no rows
// MAX is null and NVL turns it into 1. The number is only read, not reserved, so two users asking
// before either saves get the same one.
QVariant proximoRE(const QVariant* empresa) {
  if (!empresa)
    return um(QStringLiteral("SELECT NVL(MAX(CODIGO_RE) + 1, 1) FROM ZORDA_RH.FUNCIONARIO"), {});
  return um(QStringLiteral("SELECT NVL(MAX(CODIGO_RE) + 1, 1) FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_EMPRESA = :EMPRESA"),
            {{QStringLiteral("EMPRESA"), *empresa}});
}

void pinta(QWidget* w, QPalette::ColorRole papel) {
  // Works on a copy of the widget's palette and replaces only Base, so its other colours stay. The
  // colour comes from the application's palette and so follows the theme.
  QPalette p = w->palette();
  p.setColor(QPalette::Base, QApplication::palette().color(papel));
  w->setPalette(p);
}

// A text of blanks only counts as empty too.
bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

void AcaoDependente(zorda::ui::TComponent* dono, int Modo, zorda::ui::TButton* botao, Query& qryFuncionario,
                    Query& qryFuncDependente, const std::function<void(double)>& AtualizaGridDependente,
                    const std::function<bool()>& editando, const std::function<bool()>& GravaDados,
                    const QString& Entidade) {
  // The button's state decides even when the action arrives by another way than a click on it.
  if (!botao->isEnabled())
    return;
  if (Modo == 2) {
    if (!qryFuncDependente.isActive() || qryFuncDependente.isEmpty())
      return;
    const QString nome = qryFuncDependente.fieldByName(QStringLiteral("NOME")).asString().trimmed();
    if (zorda::ui::MessageBox(QStringLiteral("Deseja excluir esta linha (%1)?").arg(nome), QStringLiteral("Mensagem"),
                              zorda::ui::MB_YESNO | zorda::ui::MB_ICONQUESTION) == zorda::ui::IDYES) {
      Query d;
      banco(d).sql().setText(QStringLiteral(
          "DELETE FROM ZORDA_RH.DEPENDENTE WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND ID_DEPENDENTE = :ID_DEPENDENTE"));
      d.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(qryFuncDependente.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
      d.paramByName(QStringLiteral("ID_DEPENDENTE")).setValue(qryFuncDependente.fieldByName(QStringLiteral("ID_DEPENDENTE")).value());
      // The list is read again before the error goes on up, so it shows what the table really
      // holds.
      try {
        d.execSql();
      } catch (...) {
        AtualizaGridDependente(-1);
        throw;
      }
    }
    // Reached after a "no" as well, so the list is refreshed whatever the answer.
    AtualizaGridDependente(-1);
    return;
  }
  if (Modo == 1 && (!qryFuncDependente.isActive() || qryFuncDependente.isEmpty()))
    return;
  // An empty query has no record for the dependant to belong to, so one is started, unless an
  // insert is already under way.
  if (qryFuncionario.isEmpty() && qryFuncionario.state() != DataSetState::Insert)
    qryFuncionario.insert();
  // A dependant is stored under the employee's code, so a record being edited is saved first. When
  // the save is refused the dependant's editor does not open.
  if (editando() && !GravaDados())
    return;
  auto* f = zorda::ui::create<TF_Entidade2_Funcionario_Dependente>(dono);
  F_Entidade2_Funcionario_Dependente = f;
  try {
    // Read after the save above, so it is the code the record was saved with.
    const double codigo = qryFuncionario.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
    if (Modo == 0)
      f->PreparaDetalhe(codigo, -1, true);
    else
      f->PreparaDetalheAltera(codigo, qryFuncDependente.fieldByName(QStringLiteral("ID_DEPENDENTE")).asFloat(), true, -1);
    // Set before ShowModal, so the editor already knows its caller while it is in use.
    f->Entidade = Entidade;
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

void ExcluiEmpresa(Query& qryFuncEmpresa, const std::function<void(double)>& AtualizaGridEmpresa) {
  if (!qryFuncEmpresa.isActive() || qryFuncEmpresa.isEmpty())
    return;
  const QString nome = qryFuncEmpresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString().trimmed();
  if (zorda::ui::MessageBox(QStringLiteral("Deseja excluir esta linha (%1)?").arg(nome), QStringLiteral("Mensagem"),
                            zorda::ui::MB_YESNO | zorda::ui::MB_ICONQUESTION) == zorda::ui::IDYES) {
    Query d;
    // Both codes are needed: the employee's alone would remove every company of that employee.
    banco(d).sql().setText(QStringLiteral(
        "DELETE FROM ZORDA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    d.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(qryFuncEmpresa.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).value());
    d.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(qryFuncEmpresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    try {
      d.execSql();
    } catch (...) {
      AtualizaGridEmpresa(-1);
      throw;
    }
  }
  AtualizaGridEmpresa(-1);
}

void IdsPorCodigo(zorda::data::DataSet& ds) {
  const auto campo = [&ds](const char* c) -> zorda::data::Field& { return ds.fieldByName(QLatin1String(c)); };
  // Looks up `coluna` in `tabela` where `chave` equals the value of the field `codigo`, and writes
  // it to `destino`. A null code clears the id without a query, so an id never outlives the code
  // it came from.
  const auto id = [&](const char* destino, const char* tabela, const char* coluna, const char* chave, const char* codigo) {
    const auto& c = campo(codigo);
    campo(destino).setValue(c.isNull() ? QVariant()
                                       : RetornaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave),
                                                      QString(), c.value()));
  };
  id("ID_FPAS", "ZORDA_RH.FPAS", "ID_FPAS", "CODIGO_FPAS", "CODIGO_FPAS");
  id("ID_ESTADO_CIVIL", "ZORDA_RH.ESTADO_CIVIL", "ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL");
  id("ID_NACIONALIDADE", "ZORDA_RH.NACIONALIDADE", "ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE");
  // The parents' nationalities use the same registry, so the key column there differs from the
  // field read here: CODIGO_NACIONALIDADE_PAI is matched against CODIGO_NACIONALIDADE.
  id("ID_NACIONALIDADE_PAI", "ZORDA_RH.NACIONALIDADE", "ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE_PAI");
  id("ID_NACIONALIDADE_MAE", "ZORDA_RH.NACIONALIDADE", "ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE_MAE");
  id("ID_COR_RACA", "ZORDA_RH.COR_RACA", "ID_COR_RACA", "CODIGO_COR_RACA", "CODIGO_COR_RACA");
  id("ID_VINCULO_EMPREGATICIO", "ZORDA_RH.VINCULO_EMPREGATICIO", "ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO",
     "CODIGO_VINCULO_EMPREGATICIO");
  id("ID_GRAU_INSTRUCAO", "ZORDA_RH.GRAU_INSTRUCAO", "ID_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO");
}

void NumeraNovo(zorda::data::DataSet& ds, const QVariant& idEntidade) {
  const auto escreve = [&ds](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
  // COUNT always returns a row, so `existe` is 0 and not null for an entity without employee rows.
  const QVariant existe = um(QStringLiteral("SELECT COUNT(*) FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                             {{QStringLiteral("ID_ENTIDADE"), idEntidade}});
  // Entity 120 gets code 120 for its first row; from the second on, the code comes from the
  // sequence because 120 is already taken.
  const QVariant codigo =
      existe.toDouble() > 0 ? QVariant(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ENTIDADE"))) : idEntidade;
  escreve("CODIGO_FUNCIONARIO", codigo);
  const QString modo = RetornaConfig(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString();
  if (modo == QLatin1String("E"))
    escreve("CODIGO_RE", codigo);
  else if (modo == QLatin1String("R"))
    escreve("CODIGO_RE", proximoRE(nullptr));
  else
    escreve("CODIGO_RE", ProximoSequencial(QStringLiteral("ZORDA_RH.SQ_CODIGO_RE")));
}

void GravaNaTransacao(Query& qryFuncionario) {
  auto& db = DataModule_Library->Database1;
  // A transaction already open is joined, not nested. The commit or rollback below therefore also
  // decides the work that was done in it before this call.
  if (!db.inTransaction())
    db.startTransaction();
  try {
    qryFuncionario.applyUpdates();
    // Clears the cached changes only once they were applied; after a failure they stay pending in
    // the query.
    qryFuncionario.commitUpdates();
  } catch (...) {
    db.rollback();
    throw;
  }
  db.commit();
}

bool EditandoDetalhe(const Query& q) {
  return q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert);
}

void AplicaDetalhe(Query& q) {
  try {
    if (EditandoDetalhe(q))
      q.post();
    q.applyUpdates();
  } catch (...) {
    // When post itself failed the row is still in edit. When post passed and applyUpdates failed,
    // the row is back in browse and has to be put in edit again.
    if (!EditandoDetalhe(q))
      q.edit();
    throw;
  }
  // Reached only when everything was applied, so a refused change is never dropped from the cache.
  q.commitUpdates();
}

void PerguntaGravaDetalhe(Query& q, bool& CanClose, const std::function<bool()>& grava) {
  CanClose = true;
  if (!EditandoDetalhe(q))
    return;
  switch (zorda::ui::MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                zorda::ui::MB_YESNOCANCEL | zorda::ui::MB_ICONQUESTION)) {
    case zorda::ui::IDYES:
      // An EAbort from the save just keeps the dialog open; other exceptions go on to the caller.
      // A save that returns false keeps it open too.
      try {
        CanClose = grava();
      } catch (const zorda::ui::EAbort&) {
        CanClose = false;
      }
      break;
    case zorda::ui::IDNO:
      q.cancel();
      break;
    // Anything but yes or no, such as the cancel button, leaves the typing untouched and the
    // dialog open.
    default:
      CanClose = false;
  }
}

}  // namespace zorda::entities::funcionario
