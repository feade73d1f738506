/*
 * Carries the master entity's data into the tables of its roles in two stages. PegaDadosEntidade
 * reads the current master row into a plain struct, where null text becomes empty text;
 * CopiaEntidadeParaPapeis then runs one fixed UPDATE for each flagged role, turning empty text
 * back into NULL. The statements name their parameters after the struct's fields, so a single list
 * of values serves all of them. The struct must be filled first, because its ID selects the rows
 * to rewrite.
 */
#include "entities/master/U_Entidade2_Registro.h"

#include "framework/DataModule_Library.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"

namespace zorda::entities {

namespace {
// A column the dataset lacks gives the same empty text as a null one, so a master query that
// selects fewer columns can still be read.
QString texto(const zorda::data::DataSet& d, const char* campo) {
  const auto* f = d.findField(QLatin1String(campo));
  return f == nullptr || f->isNull() ? QString() : f->asString();
}
// A field cleared in the master must clear the role's column too, so empty text is bound as a null
// variant.
QVariant nuloSeVazio(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }
}  // namespace

// Both numeric keys pass through a double and are cut to int, so they have to fit its range.
void PegaDadosEntidade(const zorda::data::DataSet& e, TEntidade& d) {
  d.ID = int(e.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat());
  d.CodigoEntidade = int(e.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asFloat());
  d.TipoPessoa = texto(e, "TIPO_ENTIDADE").left(1);
  d.CGC = texto(e, "CPF_CNPJ");
  d.IE = texto(e, "RG_INSCRICAO");
  d.Nome = texto(e, "NOME");
  const auto& nasc = e.fieldByName(QStringLiteral("DATA_NASCIMENTO"));
  // The invalid date stands for null; copia tests isValid to bind NULL again.
  d.DataNascimento = nasc.isNull() ? QDateTime() : nasc.asDateTime();
  d.Fantasia = texto(e, "FANTASIA");
  d.CEP = texto(e, "CEP");
  d.Endereco = texto(e, "ENDERECO");
  d.Numero = texto(e, "NUMERO");
  d.Bairro = texto(e, "BAIRRO");
  d.Cidade = texto(e, "CIDADE");
  d.UF = texto(e, "UF");
  d.CaixaPostal = texto(e, "CAIXA_POSTAL");
  d.EMail = texto(e, "E_MAIL");
  d.Fone = texto(e, "FONE");
  d.FAX = texto(e, "FAX");
  d.Obs = texto(e, "OBSERVACAO");
  d.Celular = texto(e, "CELULAR");
}

namespace {

struct Copia {
  const char* papel;  // as the user knows the role
  const char* sql;
};

// One statement per role; every parameter is a field of TEntidade under its own name.
const Copia kCliente = {
    "Cliente",
    "UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = :TipoPessoa, CGC = :CGC, INSCRICAO_ESTADUAL = :IE,"
    " RAZAO_SOCIAL = :Nome, NOME_FANTAZIA = :Fantasia, CEP = :CEP, ENDERECO = :Endereco, NUMERO = :Numero,"
    " BAIRRO = :Bairro, CIDADE = :Cidade, UF = :UF, CAIXA_POSTAL = :CaixaPostal, E_MAIL = :EMail, FONE = :Fone,"
    " FAX = :FAX, CODIGO_CIDADE = (SELECT C.ID_CIDADE FROM ZORDA_FIN.CEP CEP, ZORDA_FIN.CIDADE C"
    " WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE AND CEP.CEP = :CEP)"
    " WHERE ID_ENTIDADE = :ID"};
// Differs from the customer statement in two ways: it looks up no city code from the CEP, and the
// trade name column is spelled NOME_FANTASIA, not NOME_FANTAZIA.
const Copia kFornecedor = {
    "Fornecedor",
    "UPDATE ZORDA_MAT.FORNECEDOR SET TIPO_PESSOA = :TipoPessoa, CGC = :CGC, INSCRICAO_ESTADUAL = :IE,"
    " RAZAO_SOCIAL = :Nome, NOME_FANTASIA = :Fantasia, CEP = :CEP, ENDERECO = :Endereco, NUMERO = :Numero,"
    " BAIRRO = :Bairro, CIDADE = :Cidade, UF = :UF, CAIXA_POSTAL = :CaixaPostal, E_MAIL = :EMail, FONE = :Fone,"
    " FAX = :FAX WHERE ID_ENTIDADE = :ID"};
// Only rows with TIPO 'PR' are rewritten; an employee row of another TIPO keeps its name and birth
// date.
const Copia kFuncionario = {
    "Funcionário",
    "UPDATE ZORDA_RH.FUNCIONARIO SET NOME = :Nome, DATA_NASCIMENTO = :DataNascimento"
    " WHERE ID_ENTIDADE = :ID AND TIPO = 'PR'"};
// The one statement that takes Celular.
const Copia kRepresentante = {
    "Representante",
    "UPDATE ZORDA_FIN.REPRESENTANTE SET TIPO_PESSOA = :TipoPessoa, CGC_CPF = :CGC, INSCRICAO_ESTADUAL_RG = :IE,"
    " RAZAO_SOCIAL = :Nome, NOME_FANTASIA = :Fantasia, CEP = :CEP, ENDERECO = :Endereco, NUMERO = :Numero,"
    " BAIRRO = :Bairro, CIDADE = :Cidade, UF = :UF, CAIXA_POSTAL = :CaixaPostal, E_MAIL = :EMail, FONE = :Fone,"
    " FAX = :FAX, FONE_CELULAR = :Celular WHERE ID_ENTIDADE = :ID"};
// Has no person type, trade name, mailbox or e-mail parameter; copia leaves those values unbound.
const Copia kTransportadora = {
    "Transportadora",
    "UPDATE ZORDA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = :Nome, ENDERECO = :Endereco, NUMERO = :Numero,"
    " BAIRRO = :Bairro, CIDADE = :Cidade, CEP = :CEP, UF = :UF, CGC = :CGC, INSCRICAO_ESTADUAL = :IE,"
    " TELEFONE = :Fone, FAX = :FAX WHERE ID_ENTIDADE = :ID"};

// Only a DatabaseError becomes a warning; any other exception leaves the function and the roles
// after this one are not written. The callback must be set, since calling an empty std::function
// raises in its turn.
void copia(const Copia& c, const TEntidade& d, const std::function<void(const QString&)>& aviso) {
  zorda::data::Query q(&zorda::framework::DataModule_Library->Database1);
  q.sql().setText(QString::fromUtf8(c.sql));
  // The names must match the parameters in the SQL texts. A new field needs an entry here as well
  // as in each statement that uses it.
  const std::pair<const char*, QVariant> valores[] = {
      {"ID", d.ID},
      {"TipoPessoa", nuloSeVazio(d.TipoPessoa)},
      {"CGC", nuloSeVazio(d.CGC)},
      {"IE", nuloSeVazio(d.IE)},
      {"Nome", nuloSeVazio(d.Nome)},
      {"DataNascimento", d.DataNascimento.isValid() ? QVariant(d.DataNascimento) : QVariant()},
      {"Fantasia", nuloSeVazio(d.Fantasia)},
      {"CEP", nuloSeVazio(d.CEP)},
      {"Endereco", nuloSeVazio(d.Endereco)},
      {"Numero", nuloSeVazio(d.Numero)},
      {"Bairro", nuloSeVazio(d.Bairro)},
      {"Cidade", nuloSeVazio(d.Cidade)},
      {"UF", nuloSeVazio(d.UF)},
      {"CaixaPostal", nuloSeVazio(d.CaixaPostal)},
      {"EMail", nuloSeVazio(d.EMail)},
      {"Fone", nuloSeVazio(d.Fone)},
      {"FAX", nuloSeVazio(d.FAX)},
      {"Celular", nuloSeVazio(d.Celular)}};
  try {
    auto& params = q.params();
    // find gives null for a name the statement does not use, and that value is skipped: the
    // employee statement takes just ID, Nome and DataNascimento from the list.
    for (const auto& [nome, valor] : valores)
      if (auto* p = params.find(QLatin1String(nome)))
        p->setValue(valor);
    q.execSql();
  } catch (const zorda::data::DatabaseError& e) {
    // The role row keeps its old data; the user must know that it now differs from the master.
    aviso(QStringLiteral("Os dados do cadastro de %1 não foram atualizados com os da entidade.\r%2")
              .arg(QString::fromUtf8(c.papel), e.text()));
  }
}

}  // namespace

void CopiaEntidadeParaPapeis(const TEntidade& Dados, const PapeisCopiados& Papeis,
                             const std::function<void(const QString&)>& Aviso) {
  // The flags are independent, so an entity with several roles gets one UPDATE for each, in this
  // fixed order.
  if (Papeis.Cliente)
    copia(kCliente, Dados, Aviso);
  if (Papeis.Fornecedor)
    copia(kFornecedor, Dados, Aviso);
  if (Papeis.Funcionario)
    copia(kFuncionario, Dados, Aviso);
  if (Papeis.Representante)
    copia(kRepresentante, Dados, Aviso);
  if (Papeis.Transportadora)
    copia(kTransportadora, Dados, Aviso);
}

}  // namespace zorda::entities
