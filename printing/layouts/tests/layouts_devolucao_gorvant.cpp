// The one-page return forms of the Gorvant plants, Quorvel and Calvetto, and the continuous-form
// entry: GorvantSorvalde's page against the page written from its tables, the other members' places
// as rows of one table, the item limit with the observation slices, the redirect by the companies of
// the returns handed over, and the company sequence that a stored number never moves back.

#include "devolucaotest.h"

#include "printing/layouts/return/devolucao_gorvant.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoGorvant : public Devolucao {
 public:
  void SetUp() override {
    Devolucao::SetUp();
    for (int e : {6, 7})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (:c, 'OUTRA', 'FRIG')"),
           {{QStringLiteral("c"), e}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CLASSIFICACAO_FISCAL = '02013000'"));
  }
  // Returns handed over under key 0; false when the call ended by the silent abort.
  void observacao(const QString& texto) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET OBSERVACOES = :o"), {{QStringLiteral("o"), texto}});
  }
  void empresaDaNota(int nota, int empresa) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = :e WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("e"), empresa}, {QStringLiteral("s"), nota}});
  }
  // A second return (2, inbound invoice 9002 number 556) referring to outgoing invoice 8002.
  void segundaDevolucao() {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO) VALUES (9002, 556, 1, 1,"
                        " DATE '2024-03-05', DATE '2024-03-04', 0, 0, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                        " VALUES (2, 9002, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (2, 2, 8002)"));
  }
  QPair<int, int> geometria(int documento = 0) {
    const auto& page = captura.documents().at(documento).document.pages.at(0);
    return {page.lines, page.columns};
  }
};

// GorvantSorvalde: two products (one billed by weight, one by the unit), a discount, the inbound
// invoice's observation in one slice, seven referenced invoices (the block holds five), the number
// twice, the lower item list.
TEST_F(DevolucaoGorvant, PaginaGorvantSorvalde) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 1, 3, 4, 25.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (101, 1, 2, 2, 10, 1.2)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'PR', 2.5, 2.55)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'ES', 1, 1)"));
  for (int n = 5; n <= 7; ++n)
    nota(8000 + n, 700 + n);
  for (int n = 2; n <= 7; ++n)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:n, 1, 8000 + :n)"),
         {{QStringLiteral("n"), n}});
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL,"
                      " BASE_CALCULO_ICMS, VALOR_ICMS, ALIQUOTA_ICMS) VALUES (1, 9001, 100, 90, 10.8, 12)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET FRETE = 15.5, TIPO_FRETE = 'C'"));
  observacao(QStringLiteral("DEVOLUCAO PARCIAL\r\nAVARIA  "));

  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoGorvantSorvalde, {1}));
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(geometria(), qMakePair(96, 150));
  const QString nf = QStringLiteral("NOTA FISCAL Nro. %1 EMITIDA EM: 04/03/2024");
  const QStringList esperado = ordena({
      em(3, 100, "XX"),
      em(3, 120, "000555", "expandido"),
      em(8, 5, "DEVOLUCAO DE VENDA"),
      em(8, 48, "1201"),
      em(11, 5, "1 - MERCADO BOM PRECO LTDA"),
      em(11, 92, "12.345.678/0001-95"),
      em(11, 123, "04/03/2024"),
      em(13, 5, "RUA DAS FLORES 100"),
      em(13, 81, "CENTRO"),
      em(13, 104, "86000-000"),
      em(13, 123, "05/03/2024"),
      em(15, 5, "LONDRINA"),
      em(15, 61, "(43) 3333-4444"),
      em(15, 83, "PR"),
      em(15, 92, "9012345678"),
      em(15, 123, "10:00:00"),
      // by weight: 25,5 x 4,00; by the unit: 2 x 10,00
      em(22, 6, "    101"), em(22, 16, "PRODUTO 1"), em(22, 68, "    003"), em(22, 78, "000"), em(22, 82, "CX"),
      em(22, 91, " 25,500"), em(22, 104, "      4,00"), em(22, 122, "    102,00"), em(22, 134, "12,0"),
      em(23, 6, "    102"), em(23, 16, "PRODUTO 2"), em(23, 68, "    002"), em(23, 78, "000"), em(23, 82, "CX"),
      em(23, 91, "  1,200"), em(23, 104, "     10,00"), em(23, 122, "     20,00"), em(23, 134, "12,0"),
      // the discount after the items (ES is not a discount of the return)
      em(24, 16, "DESCONTO PROMOCIONAL.....:  2.50%"), em(24, 122, "      2,55"),
      // a blank line, then the observation on one line
      em(26, 16, "DEVOLUCAO PARCIAL AVARIA"),
      em(43, 21, "90,00"), em(43, 46, "10,80"), em(43, 75, "0,00"), em(43, 101, "0,00"), em(43, 126, "100,00"),
      em(45, 21, "15,50"), em(45, 46, "0,00"), em(45, 75, "0,00"), em(45, 101, "0,00"), em(45, 126, "100,00"),
      em(48, 5, "O PROPRIO"), em(48, 89, "1"),
      em(52, 11, "5"), em(52, 32, "CAIXAS"), em(52, 100, "   12,000"), em(52, 120, "   10,000"),
      em(55, 5, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(56, 5, nf.arg(701)), em(57, 5, nf.arg(702)), em(58, 5, nf.arg(703)), em(59, 5, nf.arg(704)), em(60, 5, nf.arg(705)),
      em(66, 118, "000555", "expandido"),
      // the lower list: products only, the discount's line left empty
      em(72, 9, "    101"), em(72, 17, "PRODUTO 1"), em(72, 101, " 25,500"), em(72, 108, "      4,00"), em(72, 122, "    102,00"),
      em(73, 9, "    102"), em(73, 17, "PRODUTO 2"), em(73, 101, "  1,200"), em(73, 108, "     10,00"), em(73, 122, "     20,00"),
  });
  EXPECT_EQ(pagina(), esperado);
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
  // the company's sequence is past the stored number: it stays where it was
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("999"));
}

// A stored number above the sequence moves it up to that number.
TEST_F(DevolucaoGorvant, NumeroAcimaDaSequenciaAvancaASequencia) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 1042"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoGorvantSorvalde, {1}));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("1042"));
  EXPECT_TRUE(pagina().contains(em(3, 120, "001042", "expandido")));
}

// A reprint prints the stored number and records nothing; a discount of value 0 prints its text alone.
TEST_F(DevolucaoGorvant, ReimpressaoEDescontoZero) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'I', NUMERO_NOTA_ENTRADA = 555"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = 42"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'CO', 0, 0)"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoGorvantQuintaro, {1}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(2, 120, "000042", "expandido")));
  EXPECT_TRUE(p.contains(em(22, 16, "DESCONTO CONCEDIDO.......:  0.00%")));
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("22,122 ")); }));
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

// The other members' places for one product row of 10,00 on inbound invoice 555.
struct CasoMembro {
  const char* nome;
  void (*layout)(zorda::ui::TComponent*, zorda::printing::TRDprint*);
  int linhas, colunas;
  QStringList textos;  // found on the page
  QStringList ausentes;  // prefixes "line,column " that must not print
};

class DevolucaoMembros : public DevolucaoGorvant, public ::testing::WithParamInterface<CasoMembro> {};

TEST_P(DevolucaoMembros, PosicoesDoMembro) {
  const CasoMembro& c = GetParam();
  itens(1);
  ASSERT_TRUE(imprimeAs(c.layout, {1}));
  EXPECT_EQ(geometria(), qMakePair(c.linhas, c.colunas));
  const QStringList p = pagina();
  for (const QString& t : c.textos)
    EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.join(u'\n').toStdString();
  for (const QString& a : c.ausentes)
    EXPECT_FALSE(std::any_of(p.begin(), p.end(), [&](const QString& t) { return t.startsWith(a); })) << a.toStdString();
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

const QString kRef = QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:");
const QString kNf = QStringLiteral("NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024");

INSTANTIATE_TEST_SUITE_P(
    Membros, DevolucaoMembros,
    ::testing::Values(
        CasoMembro{"Quintaro", &ImprimeNotaDevolucaoGorvantQuintaro, 96, 150,
                   {em(2, 85, "XX"), em(2, 120, "000555", "expandido"), em(7, 5, "DEVOLUCAO DE VENDA"), em(7, 47, "1201"),
                    em(10, 5, "1 - MERCADO BOM PRECO LTDA"), em(11, 88, "12.345.678/0001-95"), em(14, 5, "LONDRINA"),
                    em(15, 123, "10:00:00"), em(21, 6, "    101"), em(21, 72, "    001"), em(21, 118, "     10,00"),
                    em(21, 133, "12,0"), em(39, 75, "0,00"), em(39, 101, "0,00"), em(39, 126, "100,00"),
                    em(41, 126, "100,00"), em(44, 5, "O PROPRIO"), em(45, 89, "2"), em(48, 11, "1"),
                    em(49, 100, "   12,000"), em(51, 5, kRef), em(52, 5, kNf), em(66, 118, "000555", "expandido")},
                   {QStringLiteral("72,")}},
        CasoMembro{"Quorvel", &ImprimeNotaDevolucaoQuorvel, 66, 160,
                   {em(4, 96, "XX"), em(4, 128, "000555", "expandido"), em(9, 1, "DEVOLUCAO DE VENDA", "comp17"),
                    em(9, 52, "1201"), em(12, 96, "12.345.678/0001-95"), em(16, 96, "9012345678"), em(22, 1, "  101"),
                    em(22, 9, "PRODUTO 1"), em(22, 76, "02013"), em(22, 84, "000"), em(22, 93, "CX"),
                    em(22, 127, "     10,00"), em(22, 145, "12,0"), em(41, 85, "0,00"), em(41, 140, "100,00"),
                    em(43, 54, "0,00"), em(46, 2, "O PROPRIO"), em(50, 138, "   10,000")},
                   {QStringLiteral("16,138 "), QStringLiteral("66,118 ")}},
        CasoMembro{"Gorvant", &ImprimeNotaDevolucaoGorvant, 86, 160,
                   {em(6, 116, "XX"), em(4, 117, "000555", "expandido"), em(12, 1, "DEVOLUCAO DE VENDA", "comp17"),
                    em(16, 96, "12.345.678/0001-95"), em(21, 140, "10:00:00"), em(33, 1, "    101"), em(33, 11, "PRODUTO 1"),
                    em(33, 60, "    001"), em(33, 69, "02013"), em(33, 135, "     10,00"), em(33, 148, "12,0"),
                    em(56, 85, "0,00"), em(56, 145, "100,00"), em(59, 54, "0,00"), em(59, 145, "100,00"),
                    em(63, 2, "O PROPRIO"), em(68, 146, "   10,000"), em(72, 2, kRef), em(73, 2, kNf)},
                   {}},
        CasoMembro{"Calvetto", &ImprimeNotaDevolucaoCalvetto, 86, 160,
                   {em(6, 113, "000555", "expandido"), em(14, 12, "DEVOLUCAO DE VENDA"), em(18, 101, "12.345.678/0001-95"),
                    em(23, 98, "9012345678"), em(29, 12, "    101"), em(29, 22, "PRODUTO 1"), em(29, 73, "    001"),
                    em(29, 133, "     10,00"), em(29, 147, "12,0"), em(57, 83, "0,00"), em(57, 141, "100,00"),
                    em(59, 52, "0,00"), em(63, 12, "O PROPRIO"), em(68, 15, "1"), em(68, 141, "   10,000"),
                    em(72, 12, kRef), em(73, 12, kNf)},
                   {QStringLiteral("20,140 05"), QStringLiteral("23,140 ")}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The limit counts every row and every observation slice, not the blank line before the slices.
struct CasoLimite {
  const char* nome;
  void (*layout)(zorda::ui::TComponent*, zorda::printing::TRDprint*);
  int linhas;
  int observacao;  // characters of the inbound invoice's observation
  bool imprime;
};

class DevolucaoLimite : public DevolucaoGorvant, public ::testing::WithParamInterface<CasoLimite> {};

TEST_P(DevolucaoLimite, LinhasContadas) {
  const CasoLimite& c = GetParam();
  itens(c.linhas);
  observacao(QString(c.observacao, u'A'));
  zorda::ui::ScriptedMessages script;
  if (!c.imprime)
    script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_EQ(imprimeAs(c.layout, {1}), c.imprime);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(devolucao(), c.imprime ? QStringLiteral("I:555") : QStringLiteral("G:"));
}

INSTANTIATE_TEST_SUITE_P(
    Limites, DevolucaoLimite,
    ::testing::Values(CasoLimite{"Sorvalde20SemObservacao", &ImprimeNotaDevolucaoGorvantSorvalde, 20, 0, true},
                      CasoLimite{"Sorvalde20ComUmCaractere", &ImprimeNotaDevolucaoGorvantSorvalde, 20, 1, false},
                      CasoLimite{"Sorvalde19Com122", &ImprimeNotaDevolucaoGorvantSorvalde, 19, 122, true},
                      CasoLimite{"Sorvalde19Com123", &ImprimeNotaDevolucaoGorvantSorvalde, 19, 123, false},
                      CasoLimite{"Quintaro20", &ImprimeNotaDevolucaoGorvantQuintaro, 20, 0, true},
                      CasoLimite{"Quorvel13", &ImprimeNotaDevolucaoQuorvel, 13, 0, true},
                      CasoLimite{"Quorvel14", &ImprimeNotaDevolucaoQuorvel, 14, 0, false},
                      CasoLimite{"Calvetto21", &ImprimeNotaDevolucaoCalvetto, 21, 0, false}),
    [](const auto& info) { return std::string(info.param.nome); });

// An observation of 123 characters takes two slices: 122, then 1.
TEST_F(DevolucaoGorvant, ObservacaoEmDuasFatias) {
  itens(1);
  observacao(QString(122, u'A') + QStringLiteral("B"));
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoGorvantSorvalde, {1}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(24, 16, QString(122, u'A'))));
  EXPECT_TRUE(p.contains(em(25, 16, "B")));
}

// The tag comment goes after the statement's first keyword; no tag leaves the statement.
TEST(ComMarca, DepoisDaPrimeiraPalavra) {
  EXPECT_EQ(comMarca(QStringLiteral(" SELECT NS.NOTA_SAIDA"), "/*PRG#7920*/"), QStringLiteral(" SELECT /*PRG#7920*/ NS.NOTA_SAIDA"));
  EXPECT_EQ(comMarca(QStringLiteral("BEGIN\n  UPDATE X;"), "/*PRG #7956*/"), QStringLiteral("BEGIN /*PRG #7956*/\n  UPDATE X;"));
  EXPECT_EQ(comMarca(QStringLiteral("select a from dual"), "/*PRG#6214*/"), QStringLiteral("select /*PRG#6214*/ a from dual"));
  EXPECT_EQ(comMarca(QStringLiteral("SELECT 1"), ""), QStringLiteral("SELECT 1"));
}

// Where the companies of the returns send the call.
struct CasoRedirecao {
  const char* nome;
  void (*layout)(zorda::ui::TComponent*, zorda::printing::TRDprint*);
  int empresa;  // of outgoing invoice 8001; 0: the return has no referenced invoice
  bool retorna;  // false: the silent abort after the sibling
  int linhas, colunas;  // of the page printed
};

class DevolucaoRedirecao : public DevolucaoGorvant, public ::testing::WithParamInterface<CasoRedirecao> {};

TEST_P(DevolucaoRedirecao, FormularioDaEmpresa) {
  const CasoRedirecao& c = GetParam();
  itens(1);
  if (c.empresa == 0)
    exec(QStringLiteral("DELETE ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA"));
  else
    empresaDaNota(8001, c.empresa);
  EXPECT_EQ(imprimeAs(c.layout, {1}), c.retorna);
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(geometria(), qMakePair(c.linhas, c.colunas));
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

INSTANTIATE_TEST_SUITE_P(
    Redirecoes, DevolucaoRedirecao,
    ::testing::Values(CasoRedirecao{"Gorvant4", &ImprimeNotaDevolucaoGorvant, 4, false, 96, 150},
                      CasoRedirecao{"Gorvant5", &ImprimeNotaDevolucaoGorvant, 5, false, 96, 150},
                      CasoRedirecao{"Gorvant7", &ImprimeNotaDevolucaoGorvant, 7, true, 86, 160},
                      CasoRedirecao{"GorvantSemNota", &ImprimeNotaDevolucaoGorvant, 0, true, 86, 160},
                      CasoRedirecao{"Continuo4", &ImprimeNotaDevolucaoGorvantContinuo, 4, true, 96, 150},
                      CasoRedirecao{"Continuo5", &ImprimeNotaDevolucaoGorvantContinuo, 5, true, 96, 150},
                      CasoRedirecao{"Continuo6", &ImprimeNotaDevolucaoGorvantContinuo, 6, true, 96, 150},
                      CasoRedirecao{"ContinuoSemNota", &ImprimeNotaDevolucaoGorvantContinuo, 0, true, 96, 150}),
    [](const auto& info) { return std::string(info.param.nome); });

// Company 4 goes to Sorvalde's form, company 5 to Quintaro's: told apart by the mark's place.
TEST_F(DevolucaoGorvant, GorvantQuatroECincoEmFormulariosDasPlantas) {
  itens(1);
  empresaDaNota(8001, 4);
  EXPECT_FALSE(imprimeAs(ImprimeNotaDevolucaoGorvant, {1}));
  EXPECT_TRUE(pagina().contains(em(3, 100, "XX")));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'G'"));
  empresaDaNota(8001, 5);
  EXPECT_FALSE(imprimeAs(ImprimeNotaDevolucaoGorvant, {1}));
  EXPECT_TRUE(pagina(1).contains(em(2, 85, "XX")));
}

// Returns that would print on different forms are refused before anything prints.
TEST_F(DevolucaoGorvant, EmpresasEmFormulariosDiferentesRecusadas) {
  itens(1);
  segundaDevolucao();
  empresaDaNota(8001, 4);
  empresaDaNota(8002, 7);
  for (auto layout : {&ImprimeNotaDevolucaoGorvant, &ImprimeNotaDevolucaoGorvantContinuo}) {
    zorda::ui::ScriptedMessages script;
    script.expectMessage(zorda::ui::TMsgDlgType::mtWarning,
                         QStringLiteral("As devoluções selecionadas são de empresas impressas em formulários diferentes (4, 7);"
                                        " imprima-as separadamente."));
    EXPECT_FALSE(imprimeAs(layout, {1, 2}));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE WHERE SITUACAO = 'I'")), QStringLiteral("0"));
}

// Two returns of companies on one form: one page each, each recorded.
TEST_F(DevolucaoGorvant, DuasDevolucoesNoMesmoFormulario) {
  itens(1);
  segundaDevolucao();
  empresaDaNota(8001, 4);
  empresaDaNota(8002, 4);
  EXPECT_FALSE(imprimeAs(ImprimeNotaDevolucaoGorvant, {1, 2}));
  EXPECT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 1).contains(em(3, 120, "000556", "expandido")));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE WHERE SITUACAO = 'I'")), QStringLiteral("2"));
}

}  // namespace
