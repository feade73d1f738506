// The Pandrosa return form: the page against the one written from its table (line totals by the
// returned line's billing type), the carry-forward by units over further forms, the form number by
// controla_formulario and the mark without a number.

#include "devolucaotest.h"

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Pandrosae.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoPandrosa : public Devolucao {
 public:
  bool imprime() { return imprimeAs(ImprimeNotaDevolucaoPandrosa); }
  void semObservacao() { exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL")); }
  // The item lines of a page: "line:code" of every cell at column 1.
  QStringList codigos(int pagina) {
    QStringList out;
    for (const QString& t : Devolucao::pagina(0, pagina))
      if (t.contains(QLatin1String(",1 [normal] ")))
        out << t.section(u',', 0, 0) + u':' + t.section(QLatin1String("] "), 1).trimmed();
    return out;
  }
  QString em(int pagina, int linha, int coluna) {
    const QString prefixo = QStringLiteral("%1,%2 ").arg(linha).arg(coluna);
    for (const QString& t : Devolucao::pagina(0, pagina))
      if (t.startsWith(prefixo))
        return t.section(QLatin1String("] "), 1);
    return {};
  }
};

TEST_F(DevolucaoPandrosa, Pagina) {
  // a product weighed in kilograms sold by the unit, and one counted in units billed by weight: the
  // line total follows the returned line's billing type
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO'"));
  // given in the opposite order: the rows print by product code
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 2, 2, 5, 7.25)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (101, 1, 1, 3, 4, 25.5)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'AVARIA NO TRANSPORTE'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET FRETE = 7.5"));
  ASSERT_TRUE(imprime());
  EXPECT_EQ(dialogos.setupCalls, 0);  // no set-up
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 66);
  EXPECT_EQ(page.columns, 140);
  const QStringList esperado = ordena({
      ::em(2, 109, "X"),
      ::em(3, 124, "555"),
      ::em(7, 2, "DEVOLUCAO DE VENDA"),
      ::em(7, 47, "1201"),
      ::em(10, 2, "MERCADO BOM PRECO LTDA"),
      ::em(10, 90, "12.345.678/0001-95"),
      ::em(10, 125, "04/03/2024"),
      ::em(12, 2, "RUA DAS FLORES 100"),
      ::em(12, 65, "CENTRO"),
      ::em(12, 104, "86000-000"),
      ::em(12, 125, "05/03/2024"),
      ::em(14, 2, "LONDRINA"),
      ::em(14, 84, "PR"),
      ::em(14, 90, "9012345678"),
      ::em(14, 126, "10:00:00"),
      // 3 x 4,00 by the unit although the product is in KG, each with its observation below
      ::em(21, 1, "     101"), ::em(21, 10, "PRODUTO 1"), ::em(21, 62, "A1"), ::em(21, 67, "000"), ::em(21, 74, "KG"),
      ::em(21, 84, "     3,000"), ::em(21, 95, "      4,00"), ::em(21, 115, "      12,00"), ::em(21, 132, "  12%"),
      ::em(22, 15, "ICMS DIFERIDO"),
      // 7,250 x 5,00 by weight although in UN
      ::em(23, 1, "     102"), ::em(23, 10, "PRODUTO 2"), ::em(23, 62, "A2"), ::em(23, 67, "000"), ::em(23, 74, "UN"),
      ::em(23, 84, "     2,000"), ::em(23, 95, "      5,00"), ::em(23, 115, "      36,25"), ::em(23, 132, "  12%"),
      ::em(24, 15, "ICMS DIFERIDO"),
      ::em(36, 30, "AVARIA NO TRANSPORTE"),
      ::em(42, 10, "           0,00"), ::em(42, 35, "           0,00"), ::em(42, 72, "0,00"), ::em(42, 99, "0,00"),
      ::em(42, 114, "               100,00"),
      ::em(44, 10, "           7,50"), ::em(44, 72, "0,00"), ::em(44, 91, "           0,00"),
      ::em(44, 114, "               100,00"),
      ::em(47, 2, "O PROPRIO"), ::em(47, 81, "2"),
      ::em(51, 4, "10"), ::em(51, 21, "CAIXAS"), ::em(51, 103, "   12,000"), ::em(51, 126, "   10,000"),
      ::em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:"),
      ::em(54, 23, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
      ::em(62, 124, "555"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  // marked, no number written, the sequence untouched
  EXPECT_EQ(devolucao(), QStringLiteral("I:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
}

TEST_F(DevolucaoPandrosa, FormaContinuada) {
  semObservacao();
  itens(20);
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CEP = '86000000'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET DATA_ENTRADA = TIMESTAMP '2024-03-05 14:25:36'"));
  ASSERT_TRUE(imprime());
  ASSERT_EQ(paginas(), 2);
  // the full form: 18 rows on 21-38, the carried total below, its fields voided, numbered at 63
  EXPECT_EQ(em(0, 38, 1), QStringLiteral("     108"));  // by product code: 101-102 thrice, then twice
  EXPECT_EQ(em(0, 39, 28), QStringLiteral("A TRANSPORTAR....    180,00"));
  const QStringList primeira = pagina(0, 0);
  for (const char* vazio : {"42,14 [normal] ******", "42,123 [normal] ******", "44,93 [normal] ******",
                            "47,6 [normal] ****************", "47,114 [normal] ********", "49,65 [normal] ****************",
                            "49,114 [normal] *********", "51,6 [normal] ***", "51,28 [normal] *****", "51,103 [normal] *******",
                            "51,127 [normal] *******", "63,124 [normal] 555", "12,104 [normal] 86000000",
                            "14,126 [normal] 10:00:00"})
    EXPECT_TRUE(primeira.contains(QLatin1String(vazio))) << vazio;
  EXPECT_EQ(em(0, 42, 114), QString());  // no totals on the full form
  EXPECT_EQ(em(0, 62, 124), QString());
  // the next: the header with the postal code 5-3 and the entry's time, the carried total, rows 19-20
  EXPECT_EQ(em(1, 12, 104), QStringLiteral("86000-000"));
  EXPECT_EQ(em(1, 14, 126), QStringLiteral("14:25:36"));
  EXPECT_EQ(em(1, 12, 125), QStringLiteral("05/03/2024"));
  EXPECT_EQ(em(1, 3, 124), QStringLiteral("555"));
  EXPECT_EQ(em(1, 21, 10), QStringLiteral("DE TRANSPORTE .....  180,00"));
  EXPECT_EQ(codigos(1), (QStringList{QStringLiteral("22:109"), QStringLiteral("23:109")}));
  EXPECT_EQ(em(1, 42, 114), QStringLiteral("               100,00"));
  EXPECT_EQ(em(1, 62, 124), QStringLiteral("555"));
  EXPECT_EQ(em(1, 63, 124), QString());
}

// The rows that fill a form: where the carried total goes and what each form lists.
struct CasoFormas {
  const char* nome;
  int linhas;           // item rows
  int comObservacao;    // the first rows that carry an observation (products 1-9 of group 2)
  int formas;
  const char* transporte;  // line of "A TRANSPORTAR" on the first form; "" none
  int itensSegunda;        // item lines on the second form
  const char* deTransporte;  // line of "DE TRANSPORTE" on the second form; "" none
};

class DevolucaoPandrosaFormas : public DevolucaoPandrosa, public ::testing::WithParamInterface<CasoFormas> {};

TEST_P(DevolucaoPandrosaFormas, Quebra) {
  const CasoFormas& c = GetParam();
  semObservacao();
  if (c.comObservacao > 0) {
    // a second ICMS group with an observation for products 1..comObservacao
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (2, 'OBS')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, CODIGO_NATUREZA_OPERACAO, OBSERVACAO)"
                        " VALUES (2, 2, 1, 3, '000', 12, 5101, 'OBSERVACAO DO ITEM')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 2 WHERE SEQUENCIAL_PRODUTO <= :n"),
         {{QStringLiteral("n"), c.comObservacao}});
  }
  itens(c.linhas);
  ASSERT_TRUE(imprime());
  ASSERT_EQ(paginas(), c.formas);
  EXPECT_EQ(em(0, QString::fromLatin1(c.transporte).toInt(), 28).left(17),
            *c.transporte ? QStringLiteral("A TRANSPORTAR....") : QString());
  // nothing below the item area on any form but the last's totals
  for (int f = 0; f < c.formas; ++f)
    for (const QString& t : codigos(f))
      EXPECT_LE(t.section(u':', 0, 0).toInt(), 39) << t.toStdString();
  if (c.formas > 1) {
    EXPECT_EQ(int(codigos(1).size()), c.itensSegunda);
    EXPECT_EQ(em(1, QString::fromLatin1(c.deTransporte).toInt(), 10).left(13),
              *c.deTransporte ? QStringLiteral("DE TRANSPORTE") : QString());
  }
  EXPECT_FALSE(em(c.formas - 1, 42, 114).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Formas, DevolucaoPandrosaFormas,
    ::testing::Values(CasoFormas{"dezessete_numa_forma", 17, 0, 1, "", 0, ""},
                      // the break after the 18th row: the second form without item line nor carried total
                      CasoFormas{"dezoito", 18, 0, 2, "39", 0, ""},
                      CasoFormas{"vinte", 20, 0, 2, "39", 2, "21"},
                      // observations count: 9 items with theirs fill 18 units
                      // (all products) the next form turns again after 9 items and its carried total
                      CasoFormas{"nove_com_observacao", 20, 9, 3, "39", 9, "21"},
                      // 17 rows whose first 9 carry observations (26 units): the form turns, never
                      // printing over the totals
                      CasoFormas{"dezessete_com_observacoes_vira", 17, 9, 2, "39", 8, "21"},
                      // 18, then 17 after the carried total, then the rest
                      CasoFormas{"quarenta_linhas", 40, 0, 3, "39", 17, "21"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The form number by controla_formulario, the inbound invoice's state and what is marked.
struct CasoNumeroPandrosa {
  const char* nome;
  const char* controle;
  int notaEntrada;
  const char* situacao;  // the inbound invoice's
  const char *impresso, *gravado;
};

class DevolucaoPandrosaNumeros : public DevolucaoPandrosa, public ::testing::WithParamInterface<CasoNumeroPandrosa> {};

TEST_P(DevolucaoPandrosaNumeros, NumeroEMarca) {
  const CasoNumeroPandrosa& c = GetParam();
  semObservacao();
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = %1").arg(QLatin1String(c.controle)));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = :s, NOTA_ENTRADA = :n"),
       {{QStringLiteral("s"), QLatin1String(c.situacao)}, {QStringLiteral("n"), c.notaEntrada}});
  ASSERT_TRUE(imprime());
  EXPECT_EQ(em(0, 3, 124), QLatin1String(c.impresso));
  EXPECT_EQ(em(0, 62, 124), QLatin1String(c.impresso));
  EXPECT_EQ(devolucao(), QLatin1String(c.gravado));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, DevolucaoPandrosaNumeros,
    ::testing::Values(CasoNumeroPandrosa{"nota_entrada", "0", 555, "G", "555", "I:"},
                      CasoNumeroPandrosa{"ultimos_seis", "0", 1234567, "G", "234567", "I:"},
                      CasoNumeroPandrosa{"sem_controle_zero", "1", 555, "G", "0", "I:"},
                      CasoNumeroPandrosa{"controle_nulo_zero", "NULL", 555, "G", "0", "I:"},
                      // a cancelled inbound invoice prints, unmarked; a printed one is marked again
                      CasoNumeroPandrosa{"cancelada_sem_marca", "0", 555, "C", "555", "G:"},
                      CasoNumeroPandrosa{"impressa_marcada", "0", 555, "I", "555", "I:"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DevolucaoPandrosa, AliquotaNulaEZero) {
  semObservacao();
  itens(2);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (2, 'ISENTO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                      " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, CODIGO_NATUREZA_OPERACAO) VALUES (2, 2, 1, 3, '040', 0, 5101)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 2 WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA_ICMS = NULL WHERE ID_ITEM_GRUPO_ICMS = 1"));
  ASSERT_TRUE(imprime());
  EXPECT_EQ(em(0, 21, 132), QStringLiteral("    %"));
  EXPECT_EQ(em(0, 22, 132), QStringLiteral("   0%"));
}

}  // namespace
