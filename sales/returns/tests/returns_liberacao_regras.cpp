// The rules of a price release: the user's authority ranges in both forms, the payment conditions a
// client may have with a table, and the table price a release departs from.

#include "framework/tests/librarytest.h"
#include "sales/returns/U_RegrasLiberacaoPreco.h"

#include <QApplication>

using namespace zorda::sales::returns;

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
const char* nome(Alcada a) {
  return a == Alcada::Recusada ? "recusada" : a == Alcada::DentroDasFaixas ? "dentro" : "fora";
}
}  // namespace

TEST(RegrasLiberacao, AlcadaNasDuasFormas) {
  const QList<FaixaLiberacao> duasFaixas = {{0, 5, QStringLiteral("P")}, {10, 15, QStringLiteral("P")}};
  const QList<FaixaLiberacao> percentualEValor = {{0, 10, QStringLiteral("P")}, {20, 30, QStringLiteral("V")}};
  struct Caso {
    const char* nome;
    QList<FaixaLiberacao> faixas;
    bool permite;
    double anterior, liberado;
    const char* porFaixa;  // "dentro", "fora" or the refusal's text
    const char* agrupada;
  } casos[] = {
      {"7 % between the ranges", duasFaixas, false, 100, 93, "Usuário não tem permissão de liberação de preço de 7%", "dentro"},
      {"7 % between the ranges, allowed outside", duasFaixas, true, 100, 93, "fora", "dentro"},
      {"lower bound", duasFaixas, false, 100, 90, "dentro", "dentro"},
      {"upper bound", duasFaixas, false, 100, 95, "dentro", "dentro"},
      {"beyond every range", duasFaixas, false, 100, 84, "Usuário não tem permissão de liberação de preço de 16%",
       "Usuário não tem permissão de liberação de preço de 16%"},
      {"fraction", duasFaixas, false, 100, 92.5, "Usuário não tem permissão de liberação de preço de 7,5%", "dentro"},
      {"price 0 is 100 %", duasFaixas, false, 40, 0, "Usuário não tem permissão de liberação de preço de 100%",
       "Usuário não tem permissão de liberação de preço de 100%"},
      {"no discount", duasFaixas, false, 100, 110, "dentro", "dentro"},
      {"the value group decides the grouped form", percentualEValor, false, 100, 95, "dentro",
       "Usuário não tem permissão de liberação de preço de R$ 95,0000"},
      {"the value group, allowed outside", percentualEValor, true, 100, 95, "dentro", "fora"},
      {"no ranges", {}, false, 100, 99, "Usuário não tem permissão para liberação de preço.",
       "Usuário não tem permissão para liberação de preço."},
      {"no ranges, allowed outside", {}, true, 100, 99, "fora", "fora"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const DecisaoAlcada p = verificaAlcada(c.faixas, c.permite, c.anterior, c.liberado);
    const DecisaoAlcada g = verificaAlcadaAgrupada(c.faixas, c.permite, c.anterior, c.liberado);
    EXPECT_EQ(p.alcada == Alcada::Recusada ? p.mensagem : u(nome(p.alcada)), u(c.porFaixa));
    EXPECT_EQ(g.alcada == Alcada::Recusada ? g.mensagem : u(nome(g.alcada)), u(c.agrupada));
  }
  // Exact halves of a cent go to the even cent; in double 1.0002 − 0.9252 lies below 0.075 and
  // 0.0007 off 2 gives a percentage above 99.965.
  struct Medida {
    double anterior, liberado, percentual, valor;
  } medidas[] = {{3, 2, 33.33, 1}, {1.0002, 0.9252, 7.5, 0.08}, {2, 0.0007, 99.96, 2}, {2, 0.0009, 99.96, 2},
                 {1.13, 1.13, 0, 0}, {1, 1.5, 0, 0}};
  for (const Medida& c : medidas) {
    const MedidasDesconto m = medidasDesconto(c.anterior, c.liberado);
    EXPECT_EQ(m.percentual, c.percentual) << c.anterior << " " << c.liberado;
    EXPECT_EQ(m.valor, c.valor) << c.anterior << " " << c.liberado;
  }
}

class RegrasLiberacaoBanco : public LibraryTest {
 protected:
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
};

TEST_F(RegrasLiberacaoBanco, FaixasDoUsuario) {
  exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA)"
       " VALUES (1, 10, 15, 'P')");
  exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA)"
       " VALUES (2, 0, 5, 'P')");
  exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA)"
       " VALUES (3, 0, 50, 'P')");
  exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) SELECT 1, ' ' || USER || ' ' FROM DUAL");
  exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) SELECT 2, USER FROM DUAL");
  exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) VALUES (3, 'OUTRO')");
  const QList<FaixaLiberacao> f = faixasDoUsuario(host);
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[0].maximo, 5);
  EXPECT_EQ(f[1].minimo, 10);
  EXPECT_FALSE(permiteForaDasFaixas(host));
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_PREC_FORA_FX_LIBERACAO) SELECT 1, 'Usuario', USER, 1 FROM DUAL");
  EXPECT_TRUE(permiteForaDasFaixas(host));
}

TEST_F(RegrasLiberacaoBanco, CondicoesPorTipoDeTabela) {
  exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (900, 'Cliente', 1)");
  for (const char* c : {"(1, '30', '30 dias')", "(2, '60', '60 dias')", "(3, 'AV', 'À vista')"})
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)"
                                " VALUES %1").arg(u(c)));
  exec("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (2, 1)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, TIPO_PRECO) VALUES (10, 'UN')");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, TIPO_PRECO) VALUES (11, 'CA')");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, TIPO_PRECO) VALUES (12, 'CO')");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (11, 2)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (11, 3)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (12, 1, 5, 1)");
  struct Caso {
    double tabela;
    const char* codigos;
  } casos[] = {{10, "30,60"}, {11, "60"}, {12, "30"}, {13, ""}};
  for (const Caso& c : casos) {
    QStringList codigos;
    for (const CondicaoPermitida& p : condicoesPermitidas(host, 900, c.tabela)) codigos << p.codigo;
    EXPECT_EQ(codigos.join(QLatin1Char(',')), u(c.codigos)) << c.tabela;
  }
  EXPECT_TRUE(condicaoPermitida(host, 900, 11, 2));
  EXPECT_FALSE(condicaoPermitida(host, 900, 11, 1));
  EXPECT_FALSE(condicaoPermitida(host, 900, 11, 3));  // not in the client's situation
}

TEST_F(RegrasLiberacaoBanco, PrecoDaTabela) {
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) VALUES (1, 'CA', 1)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) VALUES (2, 'UN', 0)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 1, 20)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (2, 1, 20)");
  const char* variacao = "(SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PERMITE_DESCONTO, DESCONTO, PRECO_CUSTO, VENDA_LIBERADA,"
                         " FAIXA1, FAIXA2, FAIXA3, VLR_DESCONTO_FAIXA, VLR_DESCONTO_FAIXA2, VLR_DESCONTO_FAIXA3, VLR_DESCONTO_FAIXA6)";
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO %1 VALUES (1, 1, 1, 10, 12.5, 1, 10, 20, NULL, 0, -1, -2, -9)").arg(u(variacao)));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO %1 VALUES (2, 1, 1, 10, NULL, 0, 10, 20, NULL, 0, -1, -2, -9)").arg(u(variacao)));
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ACRESCIMO, PRECISAO,"
       " LIMITE_DESCONTO) VALUES (1, 7, 3.333, 2, 1.111)");
  struct Caso {
    double tabela, condicao, quantidade;
    double preco;
  } casos[] = {
      // Bands over 18 (20 less 10 %): the first band takes quantity 0 and its bound; the second ends the list.
      {1, 0, 0, 18}, {1, 0, 10, 18}, {1, 0, 10.5, 17}, {1, 0, 500, 17},
      // Mark-up 3,333 % and discount 1,111 % of 18, each rounded to cents: 18 + 0,60 - 0,20.
      {1, 7, 0, 18.4},
      // Not priced by bands: the table price as it is.
      {2, 0, 0, 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.tabela).arg(c.condicao).arg(c.quantidade).toStdString());
    const auto p = precoTabela(host, c.tabela, 1, c.condicao, c.quantidade);
    ASSERT_TRUE(p && p->preco);
    EXPECT_NEAR(*p->preco, c.preco, 1e-9);
  }
  const auto p = precoTabela(host, 1, 1, 0, 0);
  EXPECT_EQ(p->precoCusto, 12.5);
  EXPECT_EQ(p->vendaLiberada.toInt(), 1);
  EXPECT_EQ(precoTabela(host, 2, 1, 0, 0)->precoCusto, 0);
  EXPECT_FALSE(precoTabela(host, 1, 2, 0, 0).has_value());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
