// Collection instructions: who may issue one and the refusal's text, the bank account of a species
// change, the search line built only from the list's columns and the combo's operators, and the fine
// and daily interest a species change gives a title.
#include "finance/receivables/U_Instrucao_Titulo.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"

using namespace zorda::finance::receivables;

TEST(Instrucao, MensagemDePermissao) {
  EXPECT_EQ(mensagemPermissaoInstrucao(QStringLiteral("CAIXA"), QStringLiteral("PROTESTAR")),
            QString::fromUtf8("Operação não permitida! Usuário: \"CAIXA\", não tem permissão na instrução de cobrança: \"PROTESTAR\".  Por favor, verifique"));
}

// Operator x value -> predicate and bound value; a column or operator not offered gives no line.
TEST(Instrucao, LinhaDePesquisa) {
  const QStringList colunas = {QStringLiteral("Chave"), QStringLiteral("Numero"), QStringLiteral("Favorecido")};
  struct Caso {
    const char* coluna;
    const char* operador;
    const char* caixa;
    const char* texto;
    const char* linha;
    const char* valor;
  };
  const Caso casos[] = {
      {"Favorecido", "Contendo", "Maiúsculas", " abc ", "WHERE \"Favorecido\" LIKE :VALOR_PESQUISA", "%ABC%"},
      {"Favorecido", "Contendo", "Maiúsculas", "", "WHERE \"Favorecido\" LIKE :VALOR_PESQUISA", "%%"},
      {"Favorecido", "Iniciado", "Minúsculas", "AbC", "WHERE \"Favorecido\" LIKE :VALOR_PESQUISA", "abc%"},
      {"Numero", "Finalizado", "Idêntico", "Ab1", "WHERE \"Numero\" LIKE :VALOR_PESQUISA", "%Ab1"},
      {"Chave", ">=", "Idêntico", " 12 ", "WHERE \"Chave\" >= :VALOR_PESQUISA", "12"},
      {"Chave", "<>", "Idêntico", "x' OR 1=1 --", "WHERE \"Chave\" <> :VALOR_PESQUISA", "x' OR 1=1 --"},
      {"Chave\" OR 1=1 --", "=", "Idêntico", "1", "", ""},
      {"Chave", "= 1 OR", "Idêntico", "1", "", ""},
  };
  for (const Caso& c : casos) {
    const LinhaPesquisa l = linhaPesquisa(colunas, QString::fromUtf8(c.coluna), QString::fromUtf8(c.operador), QString::fromUtf8(c.caixa),
                                          QString::fromUtf8(c.texto));
    EXPECT_EQ(l.linha, QString::fromUtf8(c.linha)) << c.coluna << ' ' << c.operador;
    EXPECT_EQ(l.valor, QString::fromUtf8(c.valor)) << c.coluna << ' ' << c.operador;
  }
}

// METODO_C 0.33 -> 0.33 a day, else 0.33 % of VALOR; fine 2 on 1000 -> 20 under METODO_C, else 2.
TEST(Instrucao, MultaEMoraDaEspecie) {
  const MultaMora c = multaMoraDaEspecie(1000, 0.33, 2, QStringLiteral("metodo_c"), QStringLiteral("METODO_C"));
  EXPECT_DOUBLE_EQ(c.mora, 0.33);
  EXPECT_DOUBLE_EQ(c.multa, 20);
  const MultaMora o = multaMoraDaEspecie(1000, 0.33, 2, QString(), QStringLiteral("METODO_A"));
  EXPECT_DOUBLE_EQ(o.mora, 3.3);
  EXPECT_DOUBLE_EQ(o.multa, 2);
}

class InstrucaoBanco : public LibraryTest {};

// The permission follows ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO: an instruction without users is
// everyone's; one listing others refuses; the account loads with its bank and branch, an unknown key
// leaves it empty.
TEST_F(InstrucaoBanco, PermissaoEContaCorrente) {
  for (const char* sql : {
           "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (1, 'ABATIMENTO')",
           "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (2, 'PROTESTAR')",
           "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA, USUARIO) VALUES (2, 'OUTRO')",
           "INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')",
           "INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME) VALUES (1, 237, '1234', 'Centro')",
           "INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
           " VALUES (71, 1, '7100', 'Bradesco Cobranca', 1)",
       })
    host.execute(QString::fromUtf8(sql));
  EXPECT_TRUE(permissaoInstrucao(1));
  EXPECT_FALSE(permissaoInstrucao(2));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA_USUARIO (CODIGO_INSTRUCAO_COBRANCA, USUARIO) SELECT 2, USER FROM DUAL"));
  EXPECT_TRUE(permissaoInstrucao(2));

  TContaCorrente conta;
  conta.carregaDados(71);
  EXPECT_EQ(conta.getSequencialContaCorrente(), 71);
  EXPECT_EQ(conta.numero(), 7100);
  EXPECT_EQ(conta.banco(), 237);
  EXPECT_EQ(conta.descricao(), QStringLiteral("Bradesco Cobranca"));
  EXPECT_EQ(conta.banco_nome(), QStringLiteral("Bradesco"));
  EXPECT_EQ(conta.agencia(), QStringLiteral("1234"));
  EXPECT_EQ(conta.agencia_nome(), QStringLiteral("Centro"));
  conta.carregaDados(99);
  EXPECT_EQ(conta.getSequencialContaCorrente(), 0);
  EXPECT_EQ(conta.numero(), 0);
  EXPECT_TRUE(conta.descricao().isEmpty());
  EXPECT_TRUE(conta.agencia_nome().isEmpty());
}
