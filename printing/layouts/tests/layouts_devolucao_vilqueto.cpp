// The Vilqueto return form: the page against the one written from its table (line totals by the
// returned line's billing type, the freight slot showing FRETE), the item limit with the inbound
// invoice's observation slices, the discount rows and the reprint of a printed return.

#include "devolucaotest.h"

#include "platform/ui/messages.h"
#include "printing/layouts/return/devolucao_gorvant.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoVilqueto : public Devolucao {
 public:
  bool imprimeAs(const QList<int>& ids) { return Devolucao::imprimeAs(ImprimeNotaDevolucaoVilqueto, ids); }
  void observacao(const QString& texto) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET OBSERVACOES = :o"), {{QStringLiteral("o"), texto}});
  }
};

TEST_F(DevolucaoVilqueto, Pagina) {
  // a product weighed in kilograms sold by the unit, one counted in units billed by weight
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 1, 3, 4, 25.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (101, 1, 2, 2, 5, 7.25)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'PR', 2.5, 2.55)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'ES', 1, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET FRETE = 15.5, TIPO_FRETE = 'C'"));
  observacao(QStringLiteral("DEVOLUCAO PARCIAL"));
  ASSERT_TRUE(imprimeAs({1}));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 86);
  EXPECT_EQ(page.columns, 160);
  const QStringList esperado = ordena({
      em(1, 127, "000555", "expandido"),
      em(11, 12, "DEVOLUCAO DE VENDA"),
      em(11, 59, "1201"),
      em(15, 12, "1 - MERCADO BOM PRECO LTDA"),
      em(15, 114, "12.345.678/0001-95"),
      em(15, 149, "04/03/2024"),
      em(17, 12, "RUA DAS FLORES 100"),
      em(17, 89, "CENTRO"),
      em(17, 121, "86000-000"),
      em(17, 149, "05/03/2024"),
      em(20, 12, "LONDRINA"),
      em(20, 66, "(43) 3333-4444"),
      em(20, 98, "PR"),
      em(20, 106, "9012345678"),
      // 3 x 4,00 by the unit although in KG; 7,250 x 5,00 by weight although in UN
      em(26, 11, "    101"), em(26, 21, "PRODUTO 1"), em(26, 79, "    003"), em(26, 91, "000"), em(26, 99, "KG"),
      em(26, 109, " 25,500"), em(26, 124, "      4,00"), em(26, 145, "     12,00"), em(26, 157, "12,0"),
      em(27, 11, "    102"), em(27, 21, "PRODUTO 2"), em(27, 79, "    002"), em(27, 91, "000"), em(27, 99, "UN"),
      em(27, 109, "  7,250"), em(27, 124, "      5,00"), em(27, 145, "     36,25"), em(27, 157, "12,0"),
      em(28, 20, "DESCONTO PROMOCIONAL.....:  2.50%"), em(28, 133, "      2,55"),
      // a blank line, then the inbound invoice's observation
      em(30, 22, "DEVOLUCAO PARCIAL"),
      em(58, 23, "0,00"), em(58, 52, "0,00"), em(58, 83, "0,00"), em(58, 111, "0,00"), em(58, 141, "100,00"),
      em(61, 23, "15,50"), em(61, 52, "0,00"), em(61, 83, "0,00"), em(61, 111, "0,00"), em(61, 141, "100,00"),
      em(65, 12, "O PROPRIO"), em(65, 102, "1"),
      em(70, 15, "5"), em(70, 28, "CAIXAS"), em(70, 120, "   12,000"), em(70, 141, "   10,000"),
      em(74, 12, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(75, 12, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

// The limit counts the rows and the observation's slices of 133: more than 20 stop the call before
// the totals, nothing of the return printed or recorded.
struct CasoLimiteVilqueto {
  const char* nome;
  int linhas, observacao;
  bool imprime;
};

class DevolucaoVilquetoLimite : public DevolucaoVilqueto, public ::testing::WithParamInterface<CasoLimiteVilqueto> {};

TEST_P(DevolucaoVilquetoLimite, LinhasContadas) {
  const CasoLimiteVilqueto& c = GetParam();
  itens(c.linhas);
  observacao(QString(c.observacao, u'A'));
  zorda::ui::ScriptedMessages script;
  if (!c.imprime)
    script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_EQ(imprimeAs({1}), c.imprime);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(devolucao(), c.imprime ? QStringLiteral("I:555") : QStringLiteral("G:"));
  EXPECT_EQ(captura.documents().size(), c.imprime ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Limites, DevolucaoVilquetoLimite,
                         ::testing::Values(CasoLimiteVilqueto{"Dezoito_e_200", 18, 200, true},
                                           CasoLimiteVilqueto{"Dezoito_e_400", 18, 400, false},
                                           CasoLimiteVilqueto{"Vinte", 20, 0, true},
                                           CasoLimiteVilqueto{"VinteEUm", 21, 0, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Twenty rows take lines 26 to 45.
TEST_F(DevolucaoVilqueto, VinteLinhasDe26a45) {
  itens(20);
  ASSERT_TRUE(imprimeAs({1}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(26, 21, "PRODUTO 1")));
  EXPECT_TRUE(p.contains(em(45, 21, "PRODUTO 9")));  // rows by product code: the last of product 9
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("46,")); }));
}

// A discount of 0 prints its text alone; 12,50 right-aligned in 10 from column 133. A weight over 7
// characters prints unaligned.
TEST_F(DevolucaoVilqueto, DescontosEPesoLongo) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 1, 1, 1, 1234.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'CO', 0, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8002, 'PR', 5, 12.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                      " SEQUENCIAL_NOTA_SAIDA) VALUES (2, 1, 8002)"));
  ASSERT_TRUE(imprimeAs({1}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(26, 109, "1.234,500"))) << p.join(u'\n').toStdString();
  const auto linhaDe = [&](const QString& texto) {
    const auto it = std::find_if(p.begin(), p.end(), [&](const QString& t) { return t.endsWith(texto); });
    return it == p.end() ? QString() : it->section(u',', 0, 0);
  };
  const QString zero = linhaDe(QStringLiteral("DESCONTO CONCEDIDO.......:  0.00%"));
  const QString doze = linhaDe(QStringLiteral("DESCONTO PROMOCIONAL.....:  5.00%"));
  ASSERT_FALSE(zero.isEmpty());
  ASSERT_FALSE(doze.isEmpty());
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [&](const QString& t) { return t.startsWith(zero + QStringLiteral(",133 ")); }));
  EXPECT_TRUE(p.contains(em(doze.toInt(), 133, "     12,50")));
}

// A return already printed reprints with its inbound invoice's number and writes nothing, even when
// the inbound invoice is neither 'I' nor 'C'.
TEST_F(DevolucaoVilqueto, ReimpressaoNaoGrava) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = 555"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 1500"));
  ASSERT_TRUE(imprimeAs({1}));
  EXPECT_TRUE(pagina().contains(em(1, 127, "001500", "expandido")));
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
}

// A row without product code carrying an observation with carriage returns: one line a piece at
// column 8, counted once; the next row on the line after the last piece.
TEST_F(DevolucaoVilqueto, ObservacaoDoItemEmLinhas) {
  itens(3);
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_PRODUTO = NULL WHERE SEQUENCIAL_PRODUTO IN (1, 2)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :o"),
       {{QStringLiteral("o"), QStringLiteral("PRIMEIRA\r\nSEGUNDA ÁREA\r\nTERCEIRA")}});
  ASSERT_TRUE(imprimeAs({1}));
  const QStringList p = pagina();
  // product 3 (the one with a code) first, then the two rows without a code by item
  EXPECT_TRUE(p.contains(em(26, 21, "PRODUTO 3"))) << p.join(u'\n').toStdString();
  for (int primeira : {27, 30}) {
    EXPECT_TRUE(p.contains(em(primeira, 8, "PRIMEIRA"))) << p.join(u'\n').toStdString();
    EXPECT_TRUE(p.contains(em(primeira + 1, 8, "SEGUNDA AREA")));
    EXPECT_TRUE(p.contains(em(primeira + 2, 8, "TERCEIRA")));
  }
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("33,")); }));
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

// Thirteen outgoing invoices: the first eleven on lines 75 to 85, in the query's order.
TEST_F(DevolucaoVilqueto, OnzeNotasReferidas) {
  itens(1);
  for (int n = 5; n <= 13; ++n)
    nota(8000 + n, 700 + n);
  for (int n = 2; n <= 13; ++n)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:i, 1, :s)"),
         {{QStringLiteral("i"), n}, {QStringLiteral("s"), 8000 + n}});
  ASSERT_TRUE(imprimeAs({1}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(74, 12, "ENTRADA DEVOLUCAO REFERENTE A:")));
  for (int i = 0; i < 11; ++i)
    EXPECT_TRUE(p.contains(em(75 + i, 12, QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 04/03/2024").arg(701 + i))))
        << p.join(u'\n').toStdString();
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("86,")); }));
}

// The client's tax id by position: a person's (and a foreign client's) eleven characters as
// 3.3.3-2, every digit once and in order.
TEST_F(DevolucaoVilqueto, DocumentoDePessoaEEstrangeiro) {
  itens(1);
  for (const char* tipo : {"F", "E"}) {
    SCOPED_TRACE(tipo);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = :t, CGC = '12345678909'"), {{QStringLiteral("t"), QLatin1String(tipo)}});
    const int antes = captura.documents().size();
    ASSERT_TRUE(imprimeAs({1}));
    EXPECT_TRUE(pagina(antes).contains(em(15, 114, "123.456.789-09"))) << pagina(antes).join(u'\n').toStdString();
  }
}

// A return over the limit after one that fits: the first stays printed and recorded, nothing of the
// second is printed or recorded.
TEST_F(DevolucaoVilqueto, LimiteNaSegundaDevolucao) {
  itens(1);
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                      " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO) VALUES (9002, 556, 1, 1,"
                      " DATE '2024-03-05', DATE '2024-03-04', 0, 0, 'G')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                      " VALUES (2, 9002, 'G')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                      " SEQUENCIAL_NOTA_SAIDA) VALUES (2, 2, 8001)"));
  for (int i = 0; i < 21; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                        " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (:i, 2, :p, 1, 10, 1)"),
         {{QStringLiteral("i"), 200 + i}, {QStringLiteral("p"), 1 + i % 9}});
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_FALSE(imprimeAs({1, 2}));
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(paginas(), 1);
  EXPECT_TRUE(pagina(0, 0).contains(em(1, 127, "000555", "expandido")));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_DEVOLUCAO_CLIENTE || ':' || SITUACAO || ':' || NUMERO_NOTA_ENTRADA, ',')"
                                     " WITHIN GROUP (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE")),
            QStringLiteral("1:I:555,2:G:"));
}

}  // namespace
