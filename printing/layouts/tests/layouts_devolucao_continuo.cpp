// The Gorvant continuous return forms (Pentrova, Belvosta): Pentrova's page against the one written
// from its table, the carry-forward table of both forms, the redirect of companies 4 and 5, and the
// reference blocks.

#include "devolucaotest.h"

#include "printing/layouts/return/devolucao_continuo.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoContinuo : public Devolucao {
 public:
  void semObservacao() { exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL")); }
};

TEST_F(DevolucaoContinuo, PaginaPentrova) {
  itens(1);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoGorvantPentrova));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 88);
  EXPECT_EQ(page.columns, 165);
  const QStringList esperado = ordena({
      em(1, 147, "000555", "expandido"),
      em(81, 147, "000555", "expandido"),
      em(3, 112, "XX"),
      em(9, 2, "DEVOLUCAO DE VENDA", "comp20"),
      em(9, 48, "1201"),
      em(13, 3, "1 - MERCADO BOM PRECO LTDA"),
      em(13, 104, "12.345.678/0001-95"),
      em(13, 150, "04/03/2024"),
      em(16, 3, "RUA DAS FLORES 100"),
      em(16, 90, "CENTRO"),
      em(16, 119, "86000-000"),
      em(16, 150, "05/03/2024"),
      em(19, 3, "LONDRINA"),
      em(19, 66, "(43) 3333-4444"),
      em(19, 95, "PR"),
      em(19, 103, "9012345678"),
      em(19, 150, "10:00:00"),
      em(28, 1, "    101"), em(28, 10, "PRODUTO 1"), em(28, 53, "     001"), em(28, 70, "000"), em(28, 75, "CX"),
      em(28, 79, "     1,000"), em(28, 88, "     10,00"), em(28, 110, "     10,00"), em(28, 132, "12,0"),
      em(53, 18, "0,00"), em(53, 45, "0,00"), em(53, 80, "0,00"), em(53, 110, "0,00"), em(53, 145, "100,00"),
      em(56, 19, "0,00"), em(56, 45, "0,00"), em(56, 80, "0,00"), em(56, 110, "0,00"), em(56, 145, "100,00"),
      em(60, 3, "O PROPRIO"), em(60, 92, "2"),
      em(65, 11, "1"), em(65, 23, "CAIXAS"), em(65, 117, "   12,000"), em(65, 145, "   10,000"),
      em(68, 3, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(69, 3, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

struct CasoContinuo {
  const char* nome;
  bool belvosta;
  int linhas;
  int observacao;  // characters of the inbound invoice's observation
  int folhas;
  QStringList primeira, ultima;
};

class DevolucaoContinuoFolhas : public DevolucaoContinuo, public ::testing::WithParamInterface<CasoContinuo> {};

TEST_P(DevolucaoContinuoFolhas, Transporte) {
  const CasoContinuo& c = GetParam();
  semObservacao();
  itens(c.linhas);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET OBSERVACOES = :o"), {{QStringLiteral("o"), QString(c.observacao, u'A')}});
  ASSERT_TRUE(imprimeAs(c.belvosta ? ImprimeNotaDevolucaoGorvantBelvosta : ImprimeNotaDevolucaoGorvantPentrova));
  ASSERT_EQ(paginas(), c.folhas);
  const QStringList primeira = pagina(0, 0), ultima = pagina(0, c.folhas - 1);
  for (const QString& t : c.primeira)
    EXPECT_TRUE(primeira.contains(t)) << t.toStdString() << "\n" << primeira.join(u'\n').toStdString();
  for (const QString& t : c.ultima)
    EXPECT_TRUE(ultima.contains(t)) << t.toStdString() << "\n" << ultima.join(u'\n').toStdString();
}

const QString kDez = QStringLiteral("     10,00");

INSTANTIATE_TEST_SUITE_P(
    Folhas, DevolucaoContinuoFolhas,
    ::testing::Values(
        CasoContinuo{"pentrova_24", false, 24, 0, 1, {em(51, 110, kDez), em(53, 145, "100,00")}, {}},
        CasoContinuo{"pentrova_25",
                     false,
                     25,
                     0,
                     2,
                     {em(51, 110, kDez), em(52, 10, "A TRANSPORTAR....           240,00"), em(53, 18, "********"),
                      em(65, 145, "********")},
                     {em(1, 147, "000555", "expandido"), em(28, 10, "DE TRANSPORTE....           240,00"),
                      em(29, 110, kDez), em(53, 145, "100,00")}},
        // the last row and its five slices do not fit: they go to the next form together
        CasoContinuo{"pentrova_20_com_5_fatias",
                     false,
                     20,
                     141 * 4 + 1,
                     2,
                     {em(46, 110, kDez), em(47, 10, "A TRANSPORTAR....           190,00")},
                     {em(28, 10, "DE TRANSPORTE....           190,00"), em(29, 110, kDez), em(30, 10, QString(141, u'A')),
                      em(34, 10, "A")}},
        CasoContinuo{"belvosta_25", true, 25, 0, 1, {em(51, 140, kDez), em(52, 145, "100,00")}, {}},
        CasoContinuo{"belvosta_26",
                     true,
                     26,
                     0,
                     2,
                     {em(52, 10, "A TRANSPORTAR....           250,00"), em(52, 19, "********")},
                     {em(3, 147, "000555", "expandido"), em(27, 10, "DE TRANSPORTE....           250,00"),
                      em(28, 140, kDez), em(52, 145, "100,00"), em(69, 108, "000555")}}),
    [](const auto& info) { return std::string(info.param.nome); });

// Company 4 prints on Sorvalde's form, 5 on Quintaro's, then the silent abort; 6 prints here.
TEST_F(DevolucaoContinuo, RedirecaoDaEmpresa) {
  itens(1);
  const std::tuple<int, bool, int> casos[] = {{4, false, 96}, {5, false, 96}, {6, true, 88}};
  int documentos = 0;
  for (const auto& [empresa, retorna, linhas] : casos)
    for (auto layout : {&ImprimeNotaDevolucaoGorvantPentrova, &ImprimeNotaDevolucaoGorvantBelvosta}) {
      SCOPED_TRACE(empresa);
      exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = :e WHERE SEQUENCIAL_NOTA_SAIDA = 8001"),
           {{QStringLiteral("e"), empresa}});
      EXPECT_EQ(imprimeAs(layout), retorna);
      ASSERT_EQ(captura.documents().size(), ++documentos);
      EXPECT_EQ(captura.documents().last().document.pages.at(0).lines, linhas);
    }
}

// Twelve referenced invoices: Pentrova lists 9, Belvosta 12.
TEST_F(DevolucaoContinuo, ReferenciasPorFormulario) {
  itens(1);
  for (int n = 5; n <= 12; ++n)
    nota(8000 + n, 700 + n);
  for (int n = 2; n <= 12; ++n)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:n, 1, 8000 + :n)"),
         {{QStringLiteral("n"), n}});
  const auto conta = [&](int documento) {
    const QStringList p = pagina(documento);
    return std::count_if(p.begin(), p.end(), [](const QString& t) { return t.contains(QLatin1String("NOTA FISCAL Nro.")); });
  };
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoGorvantPentrova));
  EXPECT_EQ(conta(0), 9);
  ASSERT_TRUE(imprimeAs(ImprimeNotaDevolucaoGorvantBelvosta));
  EXPECT_EQ(conta(1), 12);
  EXPECT_TRUE(pagina(1).contains(em(64, 3, "ENTRADA DEVOLUCAO REFERENTE A:")));
}

}  // namespace
