#include "finance/receivables/U_Instrucao_Titulo.h"

#include "framework/U_ZORDA.h"
#include "platform/data/query.h"

namespace zorda::finance::receivables {

using zorda::framework::novaQuery;

void TContaCorrente::carregaDados(double sequencial) {
  auto q = novaQuery(QStringLiteral("SELECT C.NUMERO_CONTA, C.NOME, B.CODIGO_BANCO, B.NOME NOME_BANCO, A.NUMERO_AGENCIA, A.NOME NOME_AGENCIA"
                                    " FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.AGENCIA A, ZORDA_FIN.BANCO B"
                                    " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO"
                                    " AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL"));
  q->paramByName(QStringLiteral("SEQUENCIAL")).setValue(sequencial);
  q->open();
  if (q->isEmpty()) {
    limpaDados();
    return;
  }
  sequencialContaCorrente = sequencial;
  numeroConta = q->field(0).asFloat();
  descricaoConta = q->field(1).asString();
  codigoBanco = q->field(2).asFloat();
  nomeBanco = q->field(3).asString();
  codigoAgencia = q->field(4).asString();
  nomeAgencia = q->field(5).asString();
}

void TContaCorrente::limpaDados() {
  sequencialContaCorrente = numeroConta = codigoBanco = 0;
  descricaoConta.clear();
  nomeBanco.clear();
  codigoAgencia.clear();
  nomeAgencia.clear();
}

QString mensagemPermissaoInstrucao(const QString& usuario, const QString& descricao) {
  return QStringLiteral("Operação não permitida! Usuário: \"") + usuario + QStringLiteral("\", não tem permissão na instrução de cobrança: \"") +
         descricao + QStringLiteral("\".  Por favor, verifique");
}

bool permissaoInstrucao(double codigo) {
  auto q = novaQuery(QStringLiteral("SELECT ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(:CODIGO) FROM DUAL"));
  q->paramByName(QStringLiteral("CODIGO")).setValue(codigo);
  q->open();
  return !q->isEmpty() && q->field(0).asInteger() == 1;
}

const QStringList& operadoresPesquisa() {
  static const QStringList operadores = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                         QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                         QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
  return operadores;
}

LinhaPesquisa linhaPesquisa(const QStringList& colunas, const QString& coluna, const QString& operador, const QString& caixa,
                            const QString& texto) {
  LinhaPesquisa r;
  if (!colunas.contains(coluna) || !operadoresPesquisa().contains(operador))
    return r;
  QString valor = texto;
  if (caixa == QStringLiteral("Maiúsculas"))
    valor = valor.toUpper();
  else if (caixa == QStringLiteral("Minúsculas"))
    valor = valor.toLower();
  valor = valor.trimmed();
  QString predicado = QStringLiteral("LIKE :VALOR_PESQUISA");
  if (operador == QStringLiteral("Contendo"))
    valor = QLatin1Char('%') + valor + QLatin1Char('%');
  else if (operador == QStringLiteral("Iniciado"))
    valor += QLatin1Char('%');
  else if (operador == QStringLiteral("Finalizado"))
    valor.prepend(QLatin1Char('%'));
  else
    predicado = operador + QStringLiteral(" :VALOR_PESQUISA");
  QString nome = coluna;
  nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  r.linha = QStringLiteral("WHERE \"") + nome + QStringLiteral("\" ") + predicado;
  r.valor = valor;
  return r;
}

MultaMora multaMoraDaEspecie(double valor, double percentualMoraDiaria, double multa, const QString& calculoMora,
                             const QString& calculoMulta) {
  MultaMora r;
  r.mora = calculoMora.toUpper() == QStringLiteral("METODO_C") ? percentualMoraDiaria : valor * percentualMoraDiaria / 100;
  r.multa = calculoMulta.toUpper() == QStringLiteral("METODO_C") ? valor * multa / 100 : multa;
  return r;
}

}  // namespace zorda::finance::receivables
