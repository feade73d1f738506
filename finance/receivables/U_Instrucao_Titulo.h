#pragma once
// Collection instructions issued for open receivable titles: the pieces of the batch screen
// "Instruções" that stand on their own. `TContaCorrente` holds the bank account chosen for an
// instruction that changes a title's collection species; the rest are the rules the screen applies:
// who may issue an instruction (and the message when not), the search line the user builds from the
// list's columns and the operator combo (the value always bound), and the fine and daily interest a
// species change writes back to a manual title.

#include "finance/receivables/zorda_receivables_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zorda::finance::receivables {

// The bank account of a species-change instruction: ZORDA_FIN.CONTA_CORRENTE with its branch and bank
// (the branch code is AGENCIA.NUMERO_AGENCIA).
class ZORDA_RECEIVABLES_EXPORT TContaCorrente {
 public:
  // Loads the account of the key; an unknown key leaves the numbers 0 and the texts empty.
  void carregaDados(double sequencial);
  void limpaDados();
  double getSequencialContaCorrente() const { return sequencialContaCorrente; }

  double numero() const { return numeroConta; }
  double banco() const { return codigoBanco; }
  QString descricao() const { return descricaoConta; }
  QString banco_nome() const { return nomeBanco; }
  QString agencia() const { return codigoAgencia; }
  QString agencia_nome() const { return nomeAgencia; }

 private:
  double sequencialContaCorrente = 0;
  double numeroConta = 0;
  double codigoBanco = 0;
  QString descricaoConta;
  QString nomeBanco;
  QString codigoAgencia;
  QString nomeAgencia;
};

// The refusal shown when the user may not issue the instruction (its DESCRICAO).
ZORDA_RECEIVABLES_EXPORT QString mensagemPermissaoInstrucao(const QString& usuario, const QString& descricao);

// True when the connected user may issue the instruction (ZORDA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO).
ZORDA_RECEIVABLES_EXPORT bool permissaoInstrucao(double codigo);

// The operators of the search combo, in its order.
ZORDA_RECEIVABLES_EXPORT const QStringList& operadoresPesquisa();

// The search line of the title list: "WHERE \"<coluna>\" <predicate>" with the value as the parameter
// :VALOR_PESQUISA, trimmed and cased as the case option says ("Maiúsculas", "Minúsculas",
// "Idêntico"). The column must be one of the list's fields and the operator one of the combo's;
// anything else gives no line (empty `linha`), so neither ever reaches the SQL text.
struct ZORDA_RECEIVABLES_EXPORT LinhaPesquisa {
  QString linha;
  QString valor;
};
ZORDA_RECEIVABLES_EXPORT LinhaPesquisa linhaPesquisa(const QStringList& colunas, const QString& coluna, const QString& operador,
                                                     const QString& caixa, const QString& texto);

// The fine and daily interest a title of VALOR gets from its new collection species: with
// CALCULO_MORA "METODO_C" the species' daily percentage itself, else that percentage of VALOR; with
// CALCULO_MULTA "METODO_C" the species' fine as a percentage of VALOR, else the fine itself.
struct ZORDA_RECEIVABLES_EXPORT MultaMora {
  double multa = 0;
  double mora = 0;
};
ZORDA_RECEIVABLES_EXPORT MultaMora multaMoraDaEspecie(double valor, double percentualMoraDiaria, double multa, const QString& calculoMora,
                                                     const QString& calculoMulta);

}  // namespace zorda::finance::receivables
