#pragma once
// The global routine library, database part: one-value and one-row lookups, configuration
// switches, the connection's user, company and clock, named sequences, the hand-over table
// ZORDA.CLAUSULA_IN and a few one-query lookups. Every routine runs one statement with a query of its
// own on the library's "Data_Base", inside the caller's transaction; none commits.

#include "platform/data/param.h"
#include "platform/data/query.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <memory>

namespace zorda::framework {

QVariant RetornaValor(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                      const QVariant& Valor);
std::unique_ptr<zorda::data::Params> RetornaRegistro(const QString& Tabela, const QString& Campos,
                                                     const QString& Chave, const QString& Condicao,
                                                     const QVariant& Valor);
QVariant RetornaConfig(const QString& Campo);
QVariant RetornaEmpresa();
QString RetornaUsuario();
int RetornaUid();
QDateTime RetornaDataServidor();
double ProximoSequencial(const QString& Sequencia);
void LimpaClausulaIn(int Chave);
void InsereClausulaIn(int Chave, const QVariant& Dado);
// The opened query (also stored in Query); the caller frees it.
zorda::data::Query* CriaQuery(std::unique_ptr<zorda::data::Query>& Query, const QString& Sql);
QString RetornaMensagemPkg(const QString& Mensagem);
QString RetornaNomeEmpresa(double Empresa);
// The current company's logo, or a null image.
QImage CarregaLogotipo();
QString RetornaRamoAtividade(double Empresa);
QString RetornaNomeInstalacao();
int EntidadeAtiva(double IdEntidade);
QVariant RetornaOperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto);
int VerificaLiberacaoVencimento(const QString& NumeroTitulo, const QString& UsuarioLiberado, double Empresa,
                                double Fornecedor, const QDateTime& DataVencimento);
QString FormataNumeroTitulo(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                            double Empresa, double Parcela);

// The host's hand-over rows of ZORDA.ZORDA_SESSION as "KEY=value" lines (consumed: the rows are
// deleted). Called only by DBSync.
QString CarregaParametrosSessao();

// A query of its own on the library's "Data_Base".
std::unique_ptr<zorda::data::Query> novaQuery(const QString& sql = QString());

}  // namespace zorda::framework
