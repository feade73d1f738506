#pragma once
// The roles an entity takes: their fixed codes, the column of each in the role-key query, the caption
// of its radio, its form and its delete question; and the save every role form runs (the role-form
// protocol): the role row's cached changes written, the link row in ZORDA_VEN.RELACIONAMENTO_ENTIDADE
// added when missing, nothing committed (the master editor commits once the role form closes).

#include "entities/master/U_Entidade2_Registro.h"
#include "entities/zorda_entities_export.h"
#include "platform/data/query.h"

#include <array>
#include <variant>
#include <vector>

namespace zorda::entities {

// The fixed codes of ZORDA_VEN.TIPO_ENTIDADE.CODIGO_TIPO_ENTIDADE (there is no code 8).
enum class PapelEntidade {
  Cliente = 1,
  Representante = 2,
  Fornecedor = 3,
  Transportadora = 4,
  Pecuarista = 5,
  Assessor = 6,
  Funcionario = 7,
  Cooperado = 9,
  Terceiro = 10
};

struct ZORDA_ENTITIES_EXPORT InfoPapel {
  PapelEntidade Papel;
  const char* Coluna;      // column of the role-key query (Q_Parametro_Setup)
  const char* Radio;       // caption of the role's radio on the master editor
  const char* Formulario;  // class of the role form
  const char* Titulo;      // the role form's caption
  const char* Pergunta;    // the question before the role is deleted
};

// The nine roles in code order.
ZORDA_ENTITIES_EXPORT const std::array<InfoPapel, 9>& Papeis();
ZORDA_ENTITIES_EXPORT const InfoPapel& Info(PapelEntidade Papel);
// Position of the role in Papeis().
ZORDA_ENTITIES_EXPORT int IndicePapel(PapelEntidade Papel);

// The role-form protocol's save: writes Papel's cached changes, then inserts the link row of the
// entity and the role type's key (IdTipoEntidade, never the code) when there is none. Commits
// nothing. On any error the role row is put back in edit (its change still pending) and the error
// goes on to the caller.
ZORDA_ENTITIES_EXPORT bool GravaPapelEntidade(zorda::data::Query& Papel, double IdEntidade, double IdTipoEntidade);

// A column of a role row that repeats the master data, and the member of `TEntidade` it takes.
struct ZORDA_ENTITIES_EXPORT ColunaMestre {
  QString Coluna;
  std::variant<int TEntidade::*, QString TEntidade::*, QDateTime TEntidade::*> Membro;
};

// The same save for a role form that repeats master data in its row: Colunas of Papel take their
// members of Dados (an empty text or date as null; the row is put in edit when it is not), then the
// row and the link of entity Dados.ID are written as above.
ZORDA_ENTITIES_EXPORT bool GravaPapelEntidade(zorda::data::Query& Papel, const TEntidade& Dados,
                                              const std::vector<ColunaMestre>& Colunas, double IdTipoEntidade);

}  // namespace zorda::entities
