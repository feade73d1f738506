/*
 * Keeps the fixed table of entity roles and writes a role's row together with its link to the
 * entity. Lookups by role walk the table, so its order decides the positions used elsewhere. The
 * longer save first copies master data into the role row, then hands over to the shorter one,
 * which posts the row, sends the cached changes and adds the link if it finds none. Failure is
 * reported by exception, and the transaction is left open for the caller.
 */
#include "entities/master/U_Entidade2_Papeis.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

#include <type_traits>

namespace zorda::entities {

// Built at the first call and kept until the program ends, so references into it stay valid. The
// master editor's arrays qryPapeis, indicadores and radios have nine places indexed through
// IndicePapel, so a new role needs a row here and a larger size there too.
const std::array<InfoPapel, 9>& Papeis() {
  static const std::array<InfoPapel, 9> papeis = {{
      {PapelEntidade::Cliente, "Cliente", "Cliente", "TF_Entidade2_Cliente", "Entidade Cliente",
       "Deseja excluir os dados de cliente?"},
      {PapelEntidade::Representante, "Representante", "Agente", "TF_Entidade2_Representante", "Agente",
       "Deseja excluir os dados de representante?"},
      {PapelEntidade::Fornecedor, "Fornecedor", "Fornecedor", "TF_Entidade2_Fornecedor", "Fornecedor",
       "Deseja excluir os dados de fornecedor?"},
      {PapelEntidade::Transportadora, "Transportadora", "Transportadora", "TF_Entidade2_Transportadora",
       "Detalhes Transportadora", "Deseja excluir os dados de transportadora?"},
      {PapelEntidade::Pecuarista, "Pecuarista", "Pecuarista", "TF_Entidade2_Pecuarista", "Entidade Pecuarista",
       "Deseja excluir os dados de pecuarista?"},
      {PapelEntidade::Assessor, "Assessor", "Assessor Pecuário", "TF_Entidade2_AssessorPecuario",
       "Entidade Assessor Pecuário", "Deseja excluir os dados de assessor pecuário?"},
      {PapelEntidade::Funcionario, "Funcionario", "Funcionário", "TF_Entidade2_Funcionario", "Funcionário",
       "Deseja excluir os dados de funcionario?"},
      {PapelEntidade::Cooperado, "Cooperado", "Cooperado", "TF_Entidade2_Cooperado", "Detalhes Cooperado",
       "Deseja excluir os dados do Cooperado?"},
      {PapelEntidade::Terceiro, "Terceiro", "Terceiro", "TF_Entidade2_Terceiro", "Terceiro",
       "Deseja excluir os dados de Terceiro?"},
  }};
  return papeis;
}

// Searches rather than computing from the code, because the codes have a gap: Fornecedor, code 3,
// is at position 2, but Cooperado, code 9, is at 7. A value that is not in the table gives 0, the
// position of Cliente.
int IndicePapel(PapelEntidade Papel) {
  const auto& p = Papeis();
  for (int i = 0; i < int(p.size()); ++i)
    if (p[size_t(i)].Papel == Papel)
      return i;
  return 0;
}

const InfoPapel& Info(PapelEntidade Papel) { return Papeis()[size_t(IndicePapel(Papel))]; }

bool GravaPapelEntidade(zorda::data::Query& Papel, double IdEntidade, double IdTipoEntidade) {
  using zorda::data::DataSetState;
  try {
    // An open edit has to be posted before the cached changes are sent, or it would not be among
    // them.
    if (Papel.state() == DataSetState::Edit || Papel.state() == DataSetState::Insert)
      Papel.post();
    Papel.applyUpdates();
    zorda::data::Query vinculo(&zorda::framework::DataModule_Library->Database1);
    vinculo.sql().setText(QStringLiteral(
        "SELECT ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE"
        " WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"));
    vinculo.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(IdEntidade);
    vinculo.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setValue(IdTipoEntidade);
    vinculo.open();
    // Saving the same role again finds its link and adds nothing; a sequence number is drawn just
    // for a missing link.
    if (vinculo.isEmpty()) {
      const double id = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_RELACIONAMENTO_ENTIDADE"));
      zorda::data::Query insere(&zorda::framework::DataModule_Library->Database1);
      insere.sql().setText(QStringLiteral(
          "INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
          " VALUES (:ID_RELACIONAMENTO_ENTIDADE, :ID_ENTIDADE, :ID_TIPO_ENTIDADE)"));
      insere.paramByName(QStringLiteral("ID_RELACIONAMENTO_ENTIDADE")).setValue(id);
      insere.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(IdEntidade);
      insere.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setValue(IdTipoEntidade);
      insere.execSql();
    }
  } catch (...) {
    // If the post itself failed, the row is still in Edit or Insert and needs nothing. Browse
    // means a later step failed, so the edit is reopened and the role form still counts as
    // editing. An empty result has no row to reopen.
    if (Papel.isActive() && Papel.state() == DataSetState::Browse && !Papel.isEmpty())
      Papel.edit();
    throw;
  }
  // The cached changes are marked as done after the link step too, so a failed link insert leaves
  // them pending for another try.
  Papel.commitUpdates();
  return true;
}

bool GravaPapelEntidade(zorda::data::Query& Papel, const TEntidade& Dados, const std::vector<ColunaMestre>& Colunas,
                        double IdTipoEntidade) {
  using zorda::data::DataSetState;
  // Fields can be set just in Edit or Insert. With no columns to copy, an unchanged row stays in
  // Browse and is not posted.
  if (!Colunas.empty() && Papel.state() != DataSetState::Edit && Papel.state() != DataSetState::Insert)
    Papel.edit();
  for (const ColunaMestre& c : Colunas) {
    // The branch is chosen by the member's type: an empty text becomes null, while a number is
    // stored as it is, so 0 stays 0.
    const QVariant valor = std::visit(
        [&Dados](auto membro) -> QVariant {
          const auto& v = Dados.*membro;
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, QString>)
            return v.isEmpty() ? QVariant() : QVariant(v);
          else if constexpr (std::is_same_v<T, QDateTime>)
            return v.isValid() ? QVariant(v) : QVariant();
          else
            return QVariant(v);
        },
        c.Membro);
    Papel.fieldByName(c.Coluna).setValue(valor);
  }
  return GravaPapelEntidade(Papel, Dados.ID, IdTipoEntidade);
}

}  // namespace zorda::entities
