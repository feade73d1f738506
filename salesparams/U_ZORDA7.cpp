#include "salesparams/U_ZORDA7.h"

#include "framework/globallib/DataSetRotinas.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"

namespace zorda::salesparams {

using zorda::data::Query;

namespace {

std::unique_ptr<Query> novaQuery(const QString& sql) {
  auto q = std::make_unique<Query>(&DBXConnection());
  q->sql().setText(sql);
  return q;
}

QVariant primeiroValor(Query& q) {
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

}  // namespace

QString RetornaUsuario() {
  auto q = novaQuery(QStringLiteral("SELECT USER \"USER\" FROM DUAL"));
  return primeiroValor(*q).toString();
}

QVariant RetornaValor(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                      const QVariant& Valor) {
  auto q = novaQuery(QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ") + Tabela + QStringLiteral(" WHERE ") +
                     Chave + QStringLiteral(" = :1"));
  if (!Condicao.isEmpty())
    q->sql().add(QStringLiteral("AND (") + Condicao + u')');
  q->paramByName(QStringLiteral("1")).setValue(Valor);
  q->open();
  if (q->isEmpty())
    return {};
  const zorda::data::Field& f = q->field(0);
  return f.isNull() ? QString() : f.asString();
}

QVariant RetornaConfig(const QString& Campo) {
  auto q = novaQuery(QStringLiteral("SELECT ") + Campo + QStringLiteral(" FROM ZORDA.CONFIG_ZORDA"));
  return primeiroValor(*q);
}

QVariant RetornaEmpresa() {
  auto q = novaQuery(QStringLiteral("select ZORDA.PKG_ZORDA.Get_Empresa EMPRESA from dual"));
  const QVariant v = primeiroValor(*q);
  return v.isNull() ? v : QVariant(int(v.toDouble()));
}

double ProximoSequencial(const QString& Sequencia) {
  const QString nome = Sequencia.trimmed();
  try {
    auto q = novaQuery(QStringLiteral("SELECT ") + nome + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL"));
    q->open();
    return q->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
  } catch (const std::exception&) {
    throw ui::Error(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
  }
}

QDateTime RetornaDataServidor() {
  auto q = novaQuery(QStringLiteral("SELECT SYSDATE Data FROM DUAL"));
  q->open();
  return q->field(0).asDateTime();
}

bool RegistroAlterado(const zorda::data::DataSet* Query) { return framework::RegistroAlterado(Query); }

bool CategoriaPedidoAtiva(double Categoria) {
  if (Categoria == 0)
    return true;
  auto q = novaQuery(QStringLiteral(" Select Ativa \n   from zorda_ven.categoria_pedido \n"
                                    "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"));
  q->paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(Categoria);
  q->open();
  if (q->isEmpty()) {
    ui::MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    return false;
  }
  if (q->field(0).asFloat() == 0) {
    ui::MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"), ui::MB_ICONERROR);
    return false;
  }
  return true;
}

int EntidadeAtiva(double IdEntidade) {
  auto q = novaQuery(QStringLiteral(" select ativa \n   from zorda_ven.entidade \n  where id_entidade = :id_entidade "));
  q->paramByName(QStringLiteral("id_entidade")).setAsFloat(IdEntidade);
  q->open();
  return q->isEmpty() ? 0 : int(q->field(0).asFloat());
}

double LayoutExportacaoAtivo(double IdLayout) {
  auto q = novaQuery(QStringLiteral("SELECT ativo FROM zorda_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"));
  q->paramByName(QStringLiteral("id_layout_exp")).setAsFloat(IdLayout);
  q->open();
  return q->isEmpty() ? 0 : q->field(0).asFloat();
}

}  // namespace zorda::salesparams
