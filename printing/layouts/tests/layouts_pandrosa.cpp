// Pandrosa's form: the fixture invoice's page compared with the page its table describes; 17 rows on
// a sheet and a sheet after a full last row (18); observation rows on the next line and counted
// twice; the operator's numbers with series "U" and the extra advance; the load-list item kinds.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Pandrosa.h"
#include "platform/printing/rdprint.h"

#include <QApplication>
#include <QRegularExpression>

using namespace zorda::layouts::saida;

namespace {

QString brancos(int n) { return QString(n, u' '); }

// The fixture invoice (stored number 10) on Pandrosa's form, from its position table; the time of
// line 14 is the workstation's and is checked apart.
QStringList paginaPandrosa() {
  return {
      "2,90 [normal] XX",
      "3,124 [normal] 10",
      "7,2 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "7,47 [normal] 5101",
      "10,2 [normal] Cliente Um Ltda",
      "10,90 [normal] 12.345.678/0001-95",
      "10,125 [normal] 04/03/2024",
      "12,2 [normal] RUA DAS FLORES, 100 ",
      "12,65 [normal] CENTRO",
      "12,104 [normal] 86000-000",
      "12,125 [normal] 04/03/2024",
      "14,2 [normal] LONDRINA",
      "14,84 [normal] PR",
      "14,90 [normal] 9012345678",
      "17,2 [normal] 10-1",
      "17,24 [normal] 03/04/2024",
      "17,44 [normal] " + brancos(15) + "750,00",
      "17,66 [normal] 10-2",
      "17,88 [normal] 03/05/2024",
      "17,108 [normal] " + brancos(15) + "750,00",
      "21,1 [normal]      101",
      "21,10 [normal] PICANHA BOVINA RESFRIADA",
      "21,62 [normal] 02023000",
      "21,67 [normal] 000",
      "21,74 [normal] KG",
      "21,84 [normal]  10,00",
      "21,95 [normal] " + brancos(7) + "25,00",
      "21,119 [normal] " + brancos(6) + "1.000,00",
      "21,132 [normal]   12%",
      "22,1 [normal]      202",
      "22,10 [normal] CONTRA FILE",
      "22,62 [normal] 02023000",
      "22,67 [normal] 000",
      "22,74 [normal] KG",
      "22,84 [normal]   5,00",
      "22,95 [normal] " + brancos(7) + "20,00",
      "22,119 [normal] " + brancos(8) + "500,00",
      "22,132 [normal]   12%",
      // the group's note: its own line (23) empty, the text on the next
      "24,15 [normal] (G1) CARNES COM ICMS DIFERIDO",
      "42,10 [normal] " + brancos(7) + "1.500,00",
      "42,35 [normal] " + brancos(9) + "180,00",
      "42,72 [normal] 0,00",
      "42,99 [normal] 0,00",
      "42,114 [normal] " + brancos(13) + "1.500,00",
      "44,10 [normal] " + brancos(11) + "0,00",
      "44,72 [normal] 0,00",
      "44,91 [normal] " + brancos(8) + "0,00",
      "44,114 [normal] " + brancos(13) + "1.500,00",
      "47,2 [normal] O PROPRIO",
      "47,81 [normal] 1",
      "47,85 [normal] ABC1234",
      // no carrier: the separators of the company mask
      "47,107 [normal] ../-",
      "49,2 [normal]  ",
      "49,64 [normal] ",
      "49,101 [normal] ",
      "49,107 [normal] ",
      "51,4 [normal] 10",
      "51,21 [normal] CAIXAS",
      "51,103 [normal]   110,500",
      "51,126 [normal]   100,000",
      "54,10 [normal] ",
      "63,124 [normal] 10",
  };
}

class Pandrosa : public SaidaTest {
 protected:
  void SetUp() override {
    SaidaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'CARNES COM ICMS DIFERIDO'"));
  }
  QStringList pagina(int n = 0) {
    QStringList p = captura.documents().value(0).document.pages.value(n).placedTexts();
    p.erase(std::remove_if(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("14,126 ")); }), p.end());
    return p;
  }
  int paginas() { return int(captura.documents().value(0).document.pages.size()); }
  void carregada(int nota, const QString& tipo = QStringLiteral("GE")) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO,"
                        " TIPO_ITEM) VALUES (:n, 100, :n, 1, :t)"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("t"), tipo}});
  }
  void produtos(int seq, int n) {
    for (int i = criados; i < n; ++i)
      produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    criados = std::max(criados, n);
    notaSaida(seq, seq);
    carregada(seq);
    for (int i = 0; i < n; ++i)
      item(seq, 1101 + i, 1, 1, 1);
  }
  bool imprimeLista(const QString& notas) {
    if (!zorda::billing::F_Nota_Faturada)
      lista();
    zorda::billing::F_Nota_Faturada->clausula_in = notas;
    try {
      ImprimeNotaSaidaPandrosa(&zorda::billing::F_Nota_Faturada);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  void limpa() {
    for (const char* t : {"ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER", "ZORDA_FIN.TITULO_RECEBER", "ZORDA_VEN.ITEM_ROMANEIO", "ZORDA_FIS.TRIBUTACAO_SAIDA", "ZORDA_VEN.ITEM_SAIDA_PRODUTO", "ZORDA_MAT.NOTA_SAIDA"})
      exec(QStringLiteral("DELETE ") + QLatin1String(t));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
  int criados = 0;
};

}  // namespace

TEST_F(Pandrosa, PaginaComoATabelaDescreve) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (1, 'G1')"));
  notaDaPagina();
  carregada(10);
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO = REPLACE(NUMERO_TITULO, '1-', '10-')"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& p = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(p.lines, 66);
  EXPECT_EQ(p.columns, 80);
  EXPECT_EQ(p.pitch, zorda::printing::TSize::S17cpp);
  EXPECT_EQ(emOrdem(pagina()), emOrdem(paginaPandrosa())) << diferencas(pagina(), paginaPandrosa()).toStdString();
  const QStringList todos = p.placedTexts();
  EXPECT_TRUE(std::any_of(todos.begin(), todos.end(),
                          [](const QString& t) { return t.contains(QRegularExpression(QStringLiteral("^14,126 \\[normal\\] \\d\\d:\\d\\d:\\d\\d$"))); }));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || SERIE FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("I1"));
  // The set-up cancelled: nothing printed, nothing recorded.
  limpa();
  produtos(11, 1);
  exec(QStringLiteral("COMMIT"));
  dialogos.setupAnswers = {false};
  EXPECT_FALSE(imprimeLista(QStringLiteral("11")));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("G"));
}

// 17 rows on one sheet; 18 break after the last row (the second sheet has no carry-in); an
// observation row counts two.
TEST_F(Pandrosa, DezoitoLinhas) {
  struct Caso {
    int produtos;
    bool observacao;
    int paginas;
    std::vector<std::pair<int, QString>> presentes;
  } casos[] = {
      {17, false, 1, {{0, "37,1 [normal]     1017"}, {0, "42,114 [normal] " + brancos(13) + "1.500,00"}}},
      {18, false, 2,
       {{0, "39,28 [normal] A TRANSPORTAR....    18,00"}, {0, "42,14 [normal] ******"}, {0, "63,124 [normal] 10"},
        {1, "42,114 [normal] " + brancos(13) + "1.500,00"}, {1, "3,124 [normal] 10"}}},
      // 17 products and the note: 18 rows, the note counting two fills the sheet; its text on the
      // line after its own
      {17, true, 2, {{0, "39,15 [normal] (G1) CARNES COM ICMS DIFERIDO"}, {0, "40,28 [normal] A TRANSPORTAR....    17,00"}}},
      // 16 products and the note: 17 rows, one sheet whatever the note counts
      {16, true, 1, {{0, "38,15 [normal] (G1) CARNES COM ICMS DIFERIDO"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.produtos);
    exec(QStringLiteral("DELETE ZORDA_VEN.GRUPO_ICMS"));
    if (c.observacao)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (1, 'G1')"));
    produtos(10, c.produtos);
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
    ASSERT_EQ(paginas(), c.paginas);
    for (const auto& [n, t] : c.presentes)
      EXPECT_TRUE(pagina(n).contains(t)) << n << ": " << t.toStdString();
    if (c.paginas > 1) {
      const QStringList segunda = pagina(1);
      EXPECT_FALSE(std::any_of(segunda.begin(), segunda.end(), [](const QString& t) { return t.contains(QLatin1String("DE TRANSPORTE")); }));
    }
    limpa();
  }
}

// The operator's numbers: controla_formulario 1 prints 500, 501 and records series "U"; 2 moves on by
// two. An invoice without a load-list item of kind GE or EX is not selected.
TEST_F(Pandrosa, NumerosDoOperador) {
  produtos(1, 1);
  produtos(2, 1);
  produtos(3, 1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_ROMANEIO SET TIPO_ITEM = 'VA' WHERE SEQUENCIAL_NOTA_SAIDA = 3"));
  exec(QStringLiteral("COMMIT"));
  auto* l = lista();
  l->controla_formulario = 1;
  l->numero_nota_inicial = 500;
  ASSERT_TRUE(imprimeLista(QStringLiteral("1,2,3")));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("3,124 [normal] 500")));
  EXPECT_TRUE(pagina(1).contains(QStringLiteral("3,124 [normal] 501")));
  EXPECT_EQ(l->numero_nota_inicial, 502);
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO || SERIE, ',') WITHIN GROUP (ORDER BY NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
            QStringLiteral("IU,IU,G1"));
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 2"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  ASSERT_TRUE(imprimeLista(QStringLiteral("1")));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("3,124 [normal] 502")));
  EXPECT_EQ(l->numero_nota_inicial, 504);
  // A seven-digit stored number prints its last six digits.
  l->controla_formulario = 0;
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1234567 WHERE SEQUENCIAL_NOTA_SAIDA = 1"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  ASSERT_TRUE(imprimeLista(QStringLiteral("1")));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("3,124 [normal] 234567")));
}

// The rate column: a rate of zero prints "0%"; a null rate (no ICMS group row) goes through "##%",
// which writes the sign without a digit.
TEST_F(Pandrosa, AliquotaZeroOuNula) {
  const struct {
    const char* ajuste;
    QString esperado;
  } casos[] = {
      {"UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET ALIQUOTA_ICMS = 0", "21,132 [normal]    0%"},
      {"DELETE ZORDA_VEN.ITEM_GRUPO_ICMS", "21,132 [normal]     %"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ajuste);
    produtos(10, 1);
    exec(QLatin1String(c.ajuste));
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
    EXPECT_TRUE(pagina(0).contains(c.esperado)) << pagina(0).filter(QStringLiteral("21,132")).join(u'|').toStdString();
    limpa();
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
