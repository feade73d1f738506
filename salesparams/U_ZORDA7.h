#pragma once
// PatchVendas' database and workstation routines, all on DBXConnection: each runs one statement on a
// query of its own (freed also when the statement fails), sees the connection's company context and
// works inside whatever transaction the calling screen has open; none commits. The text routines
// SubstituiTexto, RetornaNomeEstacao and TextoParaValor are framework/rotinas' (one copy).

#include "salesparams/zorda_salesparams_export.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace zorda::data {
class DataSet;
}

namespace zorda::salesparams {

// "select user" of the connection.
ZORDA_SALESPARAMS_EXPORT QString RetornaUsuario();
// "SELECT column FROM table WHERE key = :1" with "AND (condition)" as a second line when a condition is
// given; the key bound with the value's own type (a number compares numerically). The first column of
// the first row as text (an empty text for a null column), Null when there is no row. The extra
// condition comes before the key value.
ZORDA_SALESPARAMS_EXPORT QVariant RetornaValor(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                      const QVariant& Valor);
// That column of the first row of ZORDA.CONFIG_ZORDA with its own type; Null when the table is empty.
ZORDA_SALESPARAMS_EXPORT QVariant RetornaConfig(const QString& Campo);
// The company of the connection (ZORDA.PKG_ZORDA.Get_Empresa).
ZORDA_SALESPARAMS_EXPORT QVariant RetornaEmpresa();
// NEXTVAL of the sequence, its name trimmed; every failure is "Sequence " + name + " não existe!".
ZORDA_SALESPARAMS_EXPORT double ProximoSequencial(const QString& Sequencia);
// The server's SYSDATE.
ZORDA_SALESPARAMS_EXPORT QDateTime RetornaDataServidor();
// Whether the query's current record shows a change (framework's rule, one copy).
ZORDA_SALESPARAMS_EXPORT bool RegistroAlterado(const zorda::data::DataSet* Query);
// Code 0: true without a query. No row: "Categoria não cadastrada!"; ATIVA = 0: "Atenção! Esta categoria
// está desativada!" (both titled "Atenção"); false then.
ZORDA_SALESPARAMS_EXPORT bool CategoriaPedidoAtiva(double Categoria);
// ATIVA of the entity, 0 when there is no row.
ZORDA_SALESPARAMS_EXPORT int EntidadeAtiva(double IdEntidade);
// ATIVO of the export layout, 0 when there is no row.
ZORDA_SALESPARAMS_EXPORT double LayoutExportacaoAtivo(double IdLayout);

}  // namespace zorda::salesparams
