#pragma once
// The global routine library, database part: one-value and one-row lookups, configuration
// switches, the connection's user, company and clock, named sequences, the hand-over table
// ZORDA.CLAUSULA_IN and a few one-query lookups. Every routine runs one statement with a query of its
// own on the library's "Data_Base", inside the caller's transaction; none commits.

#include "framework/zorda_framework_export.h"
#include "platform/data/param.h"
#include "platform/data/query.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>

namespace zorda::framework {

ZORDA_FRAMEWORK_EXPORT QVariant RetornaValor(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                      const QVariant& Valor);
ZORDA_FRAMEWORK_EXPORT std::unique_ptr<zorda::data::Params> RetornaRegistro(const QString& Tabela, const QString& Campos,
                                                     const QString& Chave, const QString& Condicao,
                                                     const QVariant& Valor);
ZORDA_FRAMEWORK_EXPORT QVariant RetornaConfig(const QString& Campo);
ZORDA_FRAMEWORK_EXPORT QVariant RetornaEmpresa();
ZORDA_FRAMEWORK_EXPORT QString RetornaUsuario();
ZORDA_FRAMEWORK_EXPORT int RetornaUid();
ZORDA_FRAMEWORK_EXPORT QDateTime RetornaDataServidor();
ZORDA_FRAMEWORK_EXPORT double ProximoSequencial(const QString& Sequencia);
ZORDA_FRAMEWORK_EXPORT void LimpaClausulaIn(int Chave);
ZORDA_FRAMEWORK_EXPORT void InsereClausulaIn(int Chave, const QVariant& Dado);
// The opened query (also stored in Query); the caller frees it.
ZORDA_FRAMEWORK_EXPORT zorda::data::Query* CriaQuery(std::unique_ptr<zorda::data::Query>& Query, const QString& Sql);
ZORDA_FRAMEWORK_EXPORT QString RetornaMensagemPkg(const QString& Mensagem);
ZORDA_FRAMEWORK_EXPORT QString RetornaNomeEmpresa(double Empresa);
// The current company's logo, or a null image.
ZORDA_FRAMEWORK_EXPORT QImage CarregaLogotipo();
ZORDA_FRAMEWORK_EXPORT QString RetornaRamoAtividade(double Empresa);
ZORDA_FRAMEWORK_EXPORT QString RetornaNomeInstalacao();
ZORDA_FRAMEWORK_EXPORT int EntidadeAtiva(double IdEntidade);
ZORDA_FRAMEWORK_EXPORT QVariant RetornaOperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto);
ZORDA_FRAMEWORK_EXPORT int VerificaLiberacaoVencimento(const QString& NumeroTitulo, const QString& UsuarioLiberado, double Empresa,
                                double Fornecedor, const QDateTime& DataVencimento);
ZORDA_FRAMEWORK_EXPORT QString FormataNumeroTitulo(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                            double Empresa, double Parcela);

// The host's hand-over rows of ZORDA.ZORDA_SESSION as "KEY=value" lines (consumed: the rows are
// deleted). Called only by DBSync.
ZORDA_FRAMEWORK_EXPORT QString CarregaParametrosSessao();

// A query of its own on the library's "Data_Base".
ZORDA_FRAMEWORK_EXPORT std::unique_ptr<zorda::data::Query> novaQuery(const QString& sql = QString());

}  // namespace zorda::framework
