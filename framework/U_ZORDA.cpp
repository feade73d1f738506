#include "framework/U_ZORDA.h"

#include "framework/ConsultaGuardada.h"
#include "framework/DataModule_Library.h"
#include "framework/FalhaSequencia.h"
#include "platform/data/dataerror.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/component.h"

#include <map>
#include <memory>
#include <utility>

namespace zorda::framework {

using zorda::data::Query;

std::unique_ptr<Query> novaQuery(const QString& sql) {
  auto q = std::make_unique<Query>(&DataModule_Library->Database1);
  if (!sql.isEmpty())
    q->sql().setText(sql);
  return q;
}

namespace {
QVariant firstValue(Query& q) {
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

QString valueText(const QVariant& v) {
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
    return DataModule_Library->Database1.settings()->floatToText(v.toDouble());
  if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
    return DataModule_Library->Database1.settings()->dateTimeToText(v.toDateTime());
  return v.toString();
}
}  // namespace

std::unique_ptr<zorda::data::Params> RetornaRegistro(const QString& Tabela, const QString& Campos,
                                                     const QString& Chave, const QString& Condicao,
                                                     const QVariant& Valor) {
  auto q = novaQuery(QStringLiteral("SELECT ") + Campos + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") +
                     Chave + QStringLiteral(" = :1"));
  if (!Condicao.isEmpty())
    q->sql().add(QStringLiteral("AND (") + Condicao + QLatin1Char(')'));
  q->paramByName(QStringLiteral("1")).setValue(Valor);
  q->open();
  if (q->isEmpty())
    return nullptr;
  auto out = std::make_unique<zorda::data::Params>(q->settingsPtr());
  for (zorda::data::Field* f : q->fields()) {
    auto& p = out->createParam(f->fieldName(), f->dataType(), zorda::data::ParamDirection::InputOutput);
    p.setAsString(f->isNull() ? QString() : f->asString());
  }
  return out;
}

namespace {
// A statement the helpers below run again and again (InsereClausulaIn's inserts, RetornaConfig's
// reads: screens call them in loops), prepared once per connection and kept by its text. A query
// whose connection went is made again. The caller leaves it closed.
Query& consultaMantida(const QString& sql) {
  static std::map<std::pair<const zorda::data::Connection*, QString>, std::unique_ptr<Query>> mantidas;
  zorda::data::Connection* c = &DataModule_Library->Database1;
  const auto chave = std::make_pair(static_cast<const zorda::data::Connection*>(c), sql);
  auto it = mantidas.find(chave);
  if (it != mantidas.end() && it->second->connection() != c) {
    mantidas.erase(it);
    it = mantidas.end();
  }
  if (it == mantidas.end()) {
    // The helpers' texts are a handful; a bound all the same.
    if (mantidas.size() >= 64)
      mantidas.clear();
    auto q = std::make_unique<Query>(c);
    q->sql().setText(sql);
    it = mantidas.emplace(chave, std::move(q)).first;
  }
  return *it->second;
}

// The first value of a kept statement, read anew on every call with the values `liga` binds, and
// closed again: no read is left open between calls.
template <class Liga>
QVariant primeiroValorMantido(const QString& sql, Liga&& liga) {
  Query& q = consultaMantida(sql);
  q.close();
  try {
    liga(q);
    q.open();
    const QVariant v = q.isEmpty() ? QVariant() : q.field(0).value();
    q.close();
    return v;
  } catch (...) {
    q.close();
    throw;
  }
}
}  // namespace

QVariant RetornaConfig(const QString& Campo) {
  return primeiroValorMantido(QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ZORDA.CONFIG_ZORDA"), [](Query&) {});
}

// Called per row and per field by the screens' checks: each text (table, column, key and condition)
// is kept prepared.
QVariant RetornaValor(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                      const QVariant& Valor) {
  QString sql = QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") + Chave +
                QStringLiteral(" = :1");
  if (!Condicao.isEmpty())
    sql += QStringLiteral("\nAND (") + Condicao + QLatin1Char(')');
  const QString texto = valueText(Valor);
  return primeiroValorMantido(sql, [&texto](Query& q) { q.paramByName(QStringLiteral("1")).setAsString(texto); });
}

QVariant RetornaEmpresa() {
  auto q = novaQuery(QStringLiteral("select ZORDA.PKG_ZORDA.Get_Empresa EMPRESA from dual"));
  const QVariant v = firstValue(*q);
  return v.isNull() ? v : QVariant(int(v.toDouble()));
}

QString RetornaUsuario() {
  auto q = novaQuery(QStringLiteral("select user \"USER\" from dual"));
  return firstValue(*q).toString();
}

int RetornaUid() {
  auto q = novaQuery(QStringLiteral("select uid CODIGO_USER from dual"));
  return int(firstValue(*q).toDouble());
}

QDateTime RetornaDataServidor() {
  auto q = novaQuery(QStringLiteral("SELECT SYSDATE Data FROM DUAL"));
  q->open();
  return q->fieldByName(QStringLiteral("Data")).asDateTime();
}

double ProximoSequencial(const QString& Sequencia) {
  const QString name = Sequencia.trimmed();
  try {
    // Insert loops draw a value per row: the statement is kept prepared.
    ConsultaGuardada q = TomaConsulta((QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")).toUtf8());
    q->open();
    return q->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
  } catch (const std::exception& e) {
    throw ui::Error(falhaSequencia(name, e));
  }
}

QString falhaSequencia(const QString& nome, const std::exception& e) {
  // ORA-02289; a name that is no sequence name at all reads the same.
  const auto* banco = dynamic_cast<const data::DatabaseError*>(&e);
  if (!banco || banco->code() == 2289 || banco->code() == 904 || (banco->code() >= 900 && banco->code() < 1000))
    return QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!");
  return QStringLiteral("Não foi possível obter o próximo número da sequence ") + nome +
         QStringLiteral(": o banco de dados recusou a leitura (") + banco->text() + QStringLiteral(").");
}

void LimpaClausulaIn(int Chave) {
  auto q = novaQuery(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = :Chave"));
  q->paramByName(QStringLiteral("Chave")).setAsInteger(Chave);
  q->execSql();
}

void InsereClausulaIn(int Chave, const QVariant& Dado) {
  // Screens call it once per row they hand over: the three texts are made once.
  static const QString kNumero = QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN ( CHAVE , NUMERO ) \nVALUES ( :CHAVE , :DADOS )");
  static const QString kData = QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN ( CHAVE , DATA ) \nVALUES ( :CHAVE , :DADOS )");
  static const QString kCaracter = QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN ( CHAVE , CARACTER ) \nVALUES ( :CHAVE , :DADOS )");
  const QString* insere = nullptr;
  QString texto;
  switch (Dado.isNull() ? QMetaType::UnknownType : Dado.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::UChar:
    case QMetaType::Float:
    case QMetaType::Double: {
      insere = &kNumero;
      // The workstation's form of the number: the library's decimal separator, set at start.
      zorda::data::FormatSettings fs = *DataModule_Library->Database1.settings();
      fs.decimalSeparator = DataModule_Library->application()->settings()->decimalSeparator;
      texto = fs.floatToText(Dado.toDouble());
      break;
    }
    case QMetaType::QDateTime:
    case QMetaType::QDate:
      insere = &kData;
      texto = DataModule_Library->Database1.settings()->dateTimeToText(Dado.toDateTime());
      break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
      insere = &kCaracter;
      texto = Dado.toString();
      break;
    default:
      throw ui::Error(QStringLiteral("Tipo de dado inválido!"));
  }
  Query& q = consultaMantida(*insere);
  q.paramByName(QStringLiteral("CHAVE")).setAsInteger(Chave);
  q.paramByName(QStringLiteral("DADOS")).setAsString(texto);
  q.execSql();
}

zorda::data::Query* CriaQuery(std::unique_ptr<Query>& query, const QString& Sql) {
  query = novaQuery();
  query->sql().clear();
  query->sql().add(Sql);
  query->open();
  return query.get();
}

QString RetornaMensagemPkg(const QString& Mensagem) {
  auto q = novaQuery(QStringLiteral("select zorda.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"));
  q->paramByName(QStringLiteral("mensagem")).setAsString(Mensagem);
  const QString v = firstValue(*q).toString();
  return v.trimmed().isEmpty() ? Mensagem : v;
}

QString RetornaNomeEmpresa(double Empresa) {
  if (Empresa <= 0)
    return QStringLiteral("<Todas>");
  auto q = novaQuery(QStringLiteral("select RAZAO_SOCIAL NOME from ZORDA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
  q->paramByName(QStringLiteral("empresa")).setAsFloat(Empresa);
  return firstValue(*q).toString().toUpper();
}

QImage CarregaLogotipo() {
  try {
    auto q = novaQuery(QStringLiteral("SELECT LOGOTIPO FROM ZORDA_FIS.EMPRESA"));
    q->sql().add(QStringLiteral(" WHERE CODIGO_EMPRESA = ZORDA.PKG_ZORDA.GET_EMPRESA"));
    q->open();
    if (q->isEmpty() || q->field(0).isNull())
      return {};
    QImage img;
    img.loadFromData(q->field(0).asBytes());
    return img;
  } catch (...) {
    return {};
  }
}

QString RetornaRamoAtividade(double Empresa) {
  auto q = novaQuery(QStringLiteral("SELECT RAMO_ATIVIDADE FROM ZORDA_FIS.EMPRESA "));
  q->sql().add(QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa);
  return firstValue(*q).toString();
}

QString RetornaNomeInstalacao() {
  auto q = novaQuery(QStringLiteral("select UPPER(min(name)) NAME from ZORDA.parameters"));
  return firstValue(*q).toString();
}

int EntidadeAtiva(double IdEntidade) {
  const QVariant v = primeiroValorMantido(QStringLiteral(" select ativa \n   from zorda_ven.entidade \n  where id_entidade = :id_entidade "),
                                          [IdEntidade](Query& q) { q.paramByName(QStringLiteral("id_entidade")).setAsFloat(IdEntidade); });
  return int(v.toDouble());
}

QVariant RetornaOperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto) {
  auto q = novaQuery(QStringLiteral(
                         " SELECT decode(:p_valorImposto, 0, o.operacao_st_dief_sem, o.operacao_st_dief) operacao_st_dief "
                         "FROM zorda_mat.natureza_operacao o WHERE o.tipo_natureza in (") +
                     TiposNatureza + QLatin1Char(')'));
  q->sql().add(QStringLiteral(" AND o.codigo_natureza_operacao = :p_codigo_natureza"));
  q->paramByName(QStringLiteral("p_valorImposto")).setAsFloat(ValorImposto);
  q->paramByName(QStringLiteral("p_codigo_natureza")).setAsFloat(CodigoNatureza);
  return firstValue(*q);
}

int VerificaLiberacaoVencimento(const QString& NumeroTitulo, const QString& UsuarioLiberado, double Empresa,
                                double Fornecedor, const QDateTime& DataVencimento) {
  auto q = novaQuery(QStringLiteral(
      "select ZORDA_FIN.pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa, :codigo_fornecedor, :numero_titulo, "
      ":usuario_liberado, :data_vencimento) as \"liberacao\" from ZORDA.dual"));
  q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(Empresa);
  q->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(Fornecedor);
  q->paramByName(QStringLiteral("numero_titulo")).setAsString(NumeroTitulo);
  q->paramByName(QStringLiteral("usuario_liberado")).setAsString(UsuarioLiberado);
  q->paramByName(QStringLiteral("data_vencimento")).setAsDateTime(DataVencimento);
  return int(firstValue(*q).toDouble());
}

QString FormataNumeroTitulo(const QString& NumeroTitulo, const QString& Separador, const QString& Formato,
                            double Empresa, double Parcela) {
  auto q = novaQuery(QStringLiteral(
      "select ZORDA_FIN.pkg_titulo_receber.formatanumerotituloreceber(:p_codigo_empresa, :p_numero_titulo, "
      ":p_parcela, :p_separador, :p_formato) as \"retorno\" from ZORDA.CONFIG_ZORDA"));
  q->paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(Empresa);
  q->paramByName(QStringLiteral("p_numero_titulo")).setAsString(NumeroTitulo);
  q->paramByName(QStringLiteral("p_parcela")).setAsFloat(Parcela);
  q->paramByName(QStringLiteral("p_separador")).setAsString(Separador);
  q->paramByName(QStringLiteral("p_formato")).setAsString(Formato);
  return firstValue(*q).toString();
}

QString CarregaParametrosSessao() {
  auto q = novaQuery(QStringLiteral("select * from zorda.zorda_session where name like '*BDE*%' order by n_value"));
  q->open();
  QStringList lines;
  for (q->first(); !q->eof(); q->next())
    lines << q->fieldByName(QStringLiteral("NAME")).asString().remove(QStringLiteral("*BDE*")) + QLatin1Char('=') +
                 q->fieldByName(QStringLiteral("C_VALUE")).asString();
  q->close();
  q->sql().setText(QStringLiteral("delete zorda.zorda_session where name like '*BDE*%'"));
  q->execSql();
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace zorda::framework
