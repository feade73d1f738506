#pragma once
// The master data of an entity as its role rows repeat it: `TEntidade`, filled from the master row
// by `PegaDadosEntidade`, and the copy into the row of each role the entity has, run after every
// write of the master row.

#include "entities/zorda_entities_export.h"
#include "platform/data/dataset.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorda::entities {

struct ZORDA_ENTITIES_EXPORT TEntidade {
  int ID = 0;
  int CodigoEntidade = 0;
  QString Aprovacao;      // not filled from the master row
  QString TipoPessoa;     // first character of TIPO_ENTIDADE, empty when null
  QString CGC;
  QString IE;
  QString Nome;
  QDateTime DataNascimento;
  QString Fantasia;
  QString CEP;
  QString Endereco;
  QString Numero;
  QString Bairro;
  QString Cidade;
  QString UF;
  QString CaixaPostal;
  QString EMail;
  QString Fone;
  QString FAX;
  QString Obs;
  QString Celular;
  QDateTime DataValidade; // not filled from the master row
};

// Copies the current master row (ZORDA_VEN.ENTIDADE columns) into Dados; Aprovacao and
// DataValidade are left as they are.
ZORDA_ENTITIES_EXPORT void PegaDadosEntidade(const zorda::data::DataSet& Entidade, TEntidade& Dados);

// The roles whose rows repeat the master data.
struct ZORDA_ENTITIES_EXPORT PapeisCopiados {
  bool Cliente = false;
  bool Fornecedor = false;
  bool Funcionario = false;
  bool Representante = false;
  bool Transportadora = false;
};

// Rewrites the rows of the entity's roles with the master data. A failing role never stops the
// master's write: its database message goes to Aviso with the role's name, and the other roles
// are still written. Runs inside the caller's transaction and commits nothing.
ZORDA_ENTITIES_EXPORT void CopiaEntidadeParaPapeis(const TEntidade& Dados, const PapeisCopiados& Papeis,
                                                   const std::function<void(const QString&)>& Aviso);

}  // namespace zorda::entities
