// The Gorvant plant forms of the standalone invoice: the fixture invoice with five titles on the
// Sorvalde form (fifth title alone on line 19, bottom section) and on the Quintaro form (four titles),
// compared with the pages the position tables describe.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant.h"

using namespace zorda::layouts::avulsa;

namespace {

// Builds the expected page of the two plant forms from one table of positions per form and
// compares it with the captured print of a single fixture invoice. The forms carry mostly the same
// data in different places, so paginaDaPlanta takes the positions from a Form and adds the bottom
// section on request. The fixture's amounts and the literals in paginaDaPlanta describe the same
// invoice and have to be changed together.
QString esq(const QString& t, int largura) { return t.leftJustified(largura); }
// Writes an entry the way pagina() gives it: em(55, 5, "X") is "55,5 [normal] X". Font and text go
// into one arg call, so a percent sign in the text is not taken for a placeholder.
QString em(int linha, int coluna, const QString& texto, const char* fonte = "normal") {
  return QStringLiteral("%1,%2 [%3] %4").arg(linha).arg(coluna).arg(QLatin1String(fonte), texto);
}

// Where the two forms place what they share (line, column), from their position table.
struct Form {
  // Each pair is {line, column}.
  int xx[2], numero[2], natureza[2], cfop[2], nome[2], cnpj[2], emissao[2], endereco[2], bairro[2], cep[2], saida[2],
      cidade[2], fone[2], uf[2], hora[2], ie[2];
  // Title slots on the form; at most five, the number of rows in the slot table of paginaDaPlanta.
  int titulos;
  // The first is a line, the rest are the columns of the item fields.
  int primeiroItem, qtd, cst, un, peso, unitario, total, icms;
  int totais1, totais2, transp[2], tipoPlaca, endTransp, volumes, pesos;
  // First lines of blocks whose columns are the same on both forms.
  int produzido, resumo, classif, canhoto;
};
// Values are matched to the fields by position and are all integers, so a field moved or added in
// Form shifts the rest without a compile error unless both tables follow.
const Form kSorvalde = {{3, 87}, {3, 120}, {8, 5}, {8, 48}, {11, 5}, {11, 92}, {11, 123}, {13, 5}, {13, 81}, {13, 104},
                        {13, 123}, {15, 5}, {15, 61}, {15, 83}, {15, 123}, {15, 92}, 5, 22, 68, 78, 82, 91, 104, 122, 134,
                        43, 45, {48, 5}, 48, 50, 52, 52, 55, 55, 62, 66};
// Besides being higher up, this form sets apart some things that share a line on Sorvalde: the
// weights are one line below the volumes (49 and 48), and the tax summary starts one line below
// the produced-by text (52 and 51).
const Form kQuintaro = {{2, 85}, {2, 120}, {7, 5}, {7, 47}, {10, 5}, {11, 88}, {11, 123}, {12, 5}, {13, 81}, {13, 103},
                        {13, 123}, {14, 5}, {15, 61}, {15, 81}, {15, 123}, {15, 92}, 4, 21, 72, 83, 87, 91, 100, 118, 133,
                        39, 41, {44, 5}, 45, 46, 48, 49, 51, 52, 59, 64};

QStringList paginaDaPlanta(const Form& f, bool comSecao) {
  QStringList p = {
      em(f.xx[0], f.xx[1], "XX"),
      em(f.numero[0], f.numero[1], "001234", "comp12"),
      em(f.natureza[0], f.natureza[1], "VENDA PRODUCAO DO ESTABELECIMENTO"),
      em(f.cfop[0], f.cfop[1], "5.101"),
      em(f.nome[0], f.nome[1], "1 - MERCADO BOM PRECO LTDA"),
      em(f.cnpj[0], f.cnpj[1], "12.345.678/0001-95"),
      em(f.emissao[0], f.emissao[1], "04/03/2024"),
      em(f.endereco[0], f.endereco[1], "RUA DAS FLORES 100"),
      em(f.bairro[0], f.bairro[1], "CENTRO"),
      em(f.cep[0], f.cep[1], "86000-000"),
      em(f.saida[0], f.saida[1], "04/03/2024"),
      em(f.cidade[0], f.cidade[1], "LONDRINA"),
      em(f.fone[0], f.fone[1], "(43) 3333-4444"),
      em(f.uf[0], f.uf[1], "PR"),
      em(f.hora[0], f.hora[1], "10:00:00"),
      em(f.ie[0], f.ie[1], "9012345678"),
  };
  // Title slots: 1 and 2 on line 17, 3 and 4 on line 18, the fifth in the right-hand slot of line 19.
  const int vagas[5][4] = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}, {19, 79, 104, 123}};
  // Each slot gives the line and the columns of number, due date and amount. Stopping at f.titulos
  // leaves the fifth title out for Quintaro, so the comparison fails if that form prints it.
  for (int t = 0; t < f.titulos; ++t) {
    p << em(vagas[t][0], vagas[t][1], QStringLiteral("123-%1").arg(t + 1))
      << em(vagas[t][0], vagas[t][2], QStringLiteral("0%1/04/2024").arg(t + 1)) << em(vagas[t][0], vagas[t][3], "    900,00");
  }
  const char* const pecas[] = {"001", "002", "003", "004", "005", "006", "007", "008", "009"};
  for (int i = 0; i < 9; ++i) {
    const int l = f.primeiroItem + i;
    p << em(l, 6, QStringLiteral("    10%1").arg(i + 1)) << em(l, 16, QStringLiteral("PRODUTO %1").arg(i + 1))
      << em(l, f.qtd, QStringLiteral("    ") + pecas[i]) << em(l, f.cst, "000") << em(l, f.un, "KG")
      << em(l, f.peso, QStringLiteral(" %1,00").arg(10 * (i + 1))) << em(l, f.unitario, "     10,0000")
      << em(l, f.total, QStringLiteral("    %1,00").arg(100 * (i + 1))) << em(l, f.icms, "12,0");
  }
  // Both rows of totals use the same five columns; only their lines differ between the forms.
  p << em(f.totais1, 21, "4.500,00") << em(f.totais1, 46, "480,00") << em(f.totais1, 75, "0,00") << em(f.totais1, 101, "0,00")
    << em(f.totais1, 126, "4.500,00") << em(f.totais2, 21, "0,00") << em(f.totais2, 46, "0,00") << em(f.totais2, 75, "0,00")
    << em(f.totais2, 101, "0,00") << em(f.totais2, 126, "4.500,00");
  // comSecao also tells the forms apart here: the plate is in column 92 on Sorvalde, which has the
  // bottom section, and in 91 on Quintaro.
  p << em(f.transp[0], f.transp[1], "O PROPRIO") << em(f.tipoPlaca, 89, "2")
    << em(f.tipoPlaca, comSecao ? 92 : 91, "ABC1234", "comp12") << em(f.volumes, 11, "10") << em(f.volumes, 32, "CAIXAS")
    << em(f.pesos, 100, "110,50") << em(f.pesos, 120, "100,00");
  // Produced-by in slices of 48, the additional observation below it, the tax summary beside them.
  p << em(f.produzido, 5, "MERCADORIA PRODUZIDA POR GORVANT ALIMENTOS 1 SIF") << em(f.produzido + 1, 5, " 121")
    << em(f.produzido + 2, 5, "PEDIDO DO CLIENTE 77");
  // The bases add up to 4.500,00 and the tax to 480,00, the figures in the totals rows above.
  const char* const resumo[3][5] = {{"   5101", "    3.000,00", "ICMS NORMAL", "      360,00", "12,00"},
                                    {"   5102", "    1.000,00", "ICMS REVENDA", "      120,00", "12,00"},
                                    {"   5405", "      500,00", "ICMS ST", "        0,00", "0,00"}};
  for (int r = 0; r < 3; ++r)
    p << em(f.resumo + r, 54, resumo[r][0]) << em(f.resumo + r, 63, resumo[r][1]) << em(f.resumo + r, 76, esq(resumo[r][2], 22))
      << em(f.resumo + r, 95, resumo[r][3]) << em(f.resumo + r, 111, resumo[r][4]);
  // Four classifications to a line, 16 columns apart: c = 5 gives the second line, column 70,
  // "A6-02010006".
  for (int c = 0; c < 8; ++c)
    p << em(f.classif + c / 4, 54 + 16 * (c % 4), QStringLiteral("A%1-0201000%1").arg(c + 1));
  p << em(f.canhoto, 20, "04/03/2024") << em(f.canhoto, 36, "Cliente: 1 - MERCADO BOM PRECO LTDA")
    << em(f.canhoto, 90, "Valor Total: 4.500,00") << em(f.canhoto, 118, "001234", "comp12");
  if (comSecao) {
    p << em(70, 11, "1 - MERCADO BOM PRECO LTDA") << em(70, 75, "001234") << em(70, 114, "04/03/2024");
    for (int i = 0; i < 9; ++i)
      p << em(72 + i, 9, QStringLiteral("    10%1").arg(i + 1)) << em(72 + i, 17, QStringLiteral("PRODUTO %1").arg(i + 1))
        << em(72 + i, 101, QStringLiteral(" %1,00").arg(10 * (i + 1))) << em(72 + i, 108, "     10,0000")
        << em(72 + i, 122, QStringLiteral("    %1,00").arg(100 * (i + 1)));
  }
  // pagina() is compared as an ordered list, so the expected entries need the same text order, in
  // which "11,5" comes before "3,87".
  std::sort(p.begin(), p.end());
  return p;
}

class Plantas : public AvulsaTest {
 public:
  // Sets up the same invoice for each test. The base has to be ready first, and the invoice goes
  // in before the items, titles and taxes that refer to it.
  void SetUp() override {
    AvulsaTest::SetUp();
    nota(7001, 1234);
    // Product i has i pieces, 10 i kg and a total of 100 i, so the nine totals make 4500. These
    // are the values paginaDaPlanta computes from its own index.
    for (int i = 1; i <= 9; ++i)
      linha(7001, i, i, 10 * i, 100 * i);
    // Five titles of 900: as many as Sorvalde has slots, and one more than Quintaro.
    for (int t = 1; t <= 5; ++t)
      titulo(70010 + t, 7001, QStringLiteral("123-%1").arg(t), QStringLiteral("0%1/04/2024").arg(t), 900);
    imposto(7001, 1, 5101, 3000, 12, 360, QStringLiteral("ICMS NORMAL"));
    imposto(7001, 2, 5102, 1000, 12, 120, QStringLiteral("ICMS REVENDA"));
    imposto(7001, 3, 5405, 500, 0, 0, QStringLiteral("ICMS ST"));
    // Needs no WHERE, as the fixture has a single invoice.
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77'"));
  }
};

TEST_F(Plantas, Sorvalde) {
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantSorvalde, {7001}));
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(captura.documents().at(0).document.pages.at(0).lines, 96);
  EXPECT_EQ(captura.documents().at(0).document.pages.at(0).columns, 150);
  EXPECT_EQ(pagina(), paginaDaPlanta(kSorvalde, true));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("I"));
}

TEST_F(Plantas, Quintaro) {
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantQuintaro, {7001}));
  ASSERT_EQ(paginas(), 1);
  // Same invoice without the section; equality also proves that the fifth title was left out.
  EXPECT_EQ(pagina(), paginaDaPlanta(kQuintaro, false));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("1234"));
}

// A client's name longer than the stub: the plants' forms cut "Cliente: " and the name to 52
// characters together, where the general Gorvant form keeps 60.
TEST_F(Plantas, NomeLongoNoCanhotoCortadoEm52) {
  const QString nome = QStringLiteral("SUPERMERCADO BOM PRECO COMERCIO DE ALIMENTOS E CARNES DO NORTE DO PARANA LTDA");
  exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET NOME = :n"), {{QStringLiteral("n"), nome}});
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = :n"), {{QStringLiteral("n"), nome}});
  // Pairs each layout with its stub line, the same 66 and 64 as canhoto in the position tables.
  // The trace shows the line, and so the form, when a check fails.
  for (const auto& [layout, linha] : {std::pair{&ImprimeNotaAvulsaGorvantSorvalde, 66},
                                      std::pair{&ImprimeNotaAvulsaGorvantQuintaro, 64}}) {
    SCOPED_TRACE(linha);
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    ASSERT_TRUE(imprime(layout, {7001}));
    // After "Cliente: 1 - ", 13 characters, 39 remain for the name, which ends in the middle of
    // "ALIMENTOS".
    EXPECT_TRUE(pagina().contains(em(linha, 36, "Cliente: 1 - SUPERMERCADO BOM PRECO COMERCIO DE ALIM")));
  }
}

// Without a SIF the additional observation starts at the produced-by block's first line.
TEST_F(Plantas, SemSifAObservacaoAdicionalComecaNaLinhaDoBloco) {
  // With a SIF the observation is two lines lower, at 57 and 53, below the two slices of the
  // produced-by text. Without it that text takes no lines, and the observation moves up to 55 and
  // 51.
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET SIF = NULL"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantSorvalde, {7001}));
  EXPECT_TRUE(pagina().contains(em(55, 5, "PEDIDO DO CLIENTE 77")));
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaGorvantQuintaro, {7001}));
  EXPECT_TRUE(pagina().contains(em(51, 5, "PEDIDO DO CLIENTE 77")));
}

}  // namespace
