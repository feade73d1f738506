// Halvisca's two forms: the fixture invoice's page compared with the page their tables describe (one
// test, the forms as rows), the sheets checked after each row, the number recorded before the page,
// the reprint, the rural property's tax id and the item statement's totals by billing type.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaHalviscaNovo.h"
#include "platform/printing/printerports.h"
#include "platform/printing/rdprint.h"

#include <QTemporaryDir>

#include <QApplication>
#include <algorithm>

using namespace zorda::layouts::saida;

namespace {

// The lines both forms print alike.
const char* const kComum[] = {
    "3,130 [normal] 5000",
    "3,104 [normal] X",
    "8,24 [normal] VENDA PRODUCAO DO ESTABEL",
    "8,50 [normal] 5101",
    "11,24 [normal] 1- Cliente Um Ltda",
    "11,101 [normal] 12.345.678/0001-95",
    "11,126 [normal] 04/03/2024",
    "13,24 [normal] RUA DAS FLORES, 100",
    "13,81 [normal] CENTRO",
    "13,109 [normal] 86000-000",
    "13,126 [normal] 04/03/2024",
    "15,24 [normal] LONDRINA",
    "15,75 [normal] (43) 3333-4444",
    "15,92 [normal] PR",
    "15,102 [normal] 9012345678",
    "15,126 [normal] ",
    "16,45 [normal] Titulo : 5000-1  VENC : 03/04/2024 Valor : 750",
    "19,20 [normal] ",
    "19,24 [normal]     101",
    "19,33 [normal] PICANHA BOVINA RESFRIADA",
    "19,60 [normal]  10",
    "19,65 [normal] PC",
    "20,20 [normal] ",
    "20,24 [normal]     202",
    "20,33 [normal] CONTRA FILE",
    "20,60 [normal]   5",
    "20,65 [normal] PC",
    "41,24 [normal]        1.500,00",
    "41,41 [normal]          180,00",
    "41,72 [normal]            0,00",
    "41,94 [normal]            0,00",
    "41,105 [normal]              1.500,00",
    "43,24 [normal]            0,00",
    "43,52 [normal] 0,00",
    "43,94 [normal] 0,00",
    "43,105 [normal]              1.500,00",
    "46,24 [normal] O PROPRIO",
    "46,91 [normal] 1",
    "46,95 [normal] ABC1234",
    "46,109 [normal] ",
    "46,114 [normal] ",
    "48,24 [normal] ",
    "48,81 [normal] ",
    "48,114 [normal] ",
    "50,30 [normal] 10",
    "50,46 [normal] CAIXAS",
    "50,64 [normal] DIVERSAS",
    "50,83 [normal] 1",
    "50,102 [normal]   110,500",
    "50,119 [normal]   100,000",
    "53,78 [normal] CODIGO DO POSTO FISCAL: ",
    "59,78 [normal] ",
    "64,124 [normal] 5000",
};
// Halvisca's item columns from the tax code on.
const char* const kHalvisca[] = {
    "19,89 [normal] 000", "19,93 [normal] KG", "19,95 [normal]     40,000", "19,107 [normal]      25,00",
    "19,122 [normal]    1.000,00", "19,133 [normal]   12%",
    "20,89 [normal] 000", "20,93 [normal] KG", "20,95 [normal]     25,000", "20,107 [normal]      20,00",
    "20,122 [normal]      500,00", "20,133 [normal]   12%",
};
// The Novo's: moved, the ICMS rate narrower, the IPI pair.
const char* const kNovo[] = {
    "19,80 [normal] 000", "19,88 [normal] KG", "19,89 [normal]     40,000", "19,96 [normal]      25,00",
    "19,111 [normal]    1.000,00", "19,123 [normal] 12%", "19,127 [normal]  0%", "19,129 [normal]      0,00",
    "20,80 [normal] 000", "20,88 [normal] KG", "20,89 [normal]     25,000", "20,96 [normal]      20,00",
    "20,111 [normal]      500,00", "20,123 [normal] 12%", "20,127 [normal]  0%", "20,129 [normal]      0,00",
};

bool comeca(const QStringList& textos, const QString& inicio) {
  return std::any_of(textos.begin(), textos.end(), [&](const QString& t) { return t.startsWith(inicio); });
}

class Halvisca : public SaidaTest {
 protected:
  // Runs a form over the invoices of `clausula_in`.
  void imprimeNotas(ProcedimentoLayout layout, const QString& notas) {
    if (!zorda::billing::F_Nota_Faturada)
      lista();
    zorda::billing::F_Nota_Faturada->clausula_in = notas;
    layout(&zorda::billing::F_Nota_Faturada);
  }
  QStringList pagina(int n, int documento = 0) {
    return captura.documents().value(documento).document.pages.value(n).placedTexts();
  }
  int paginas(int documento = 0) { return int(captura.documents().value(documento).document.pages.size()); }
  // An invoice of `n` products of 1,00 each (products 1001 on).
  void produtos(int seq, int n) {
    for (int i = produtosCriados; i < n; ++i)
      produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    produtosCriados = std::max(produtosCriados, n);
    notaSaida(seq, seq);
    for (int i = 0; i < n; ++i)
      item(seq, 1101 + i, 1, 1, 1);
  }
  int produtosCriados = 0;
  QTemporaryDir porta;
};

}  // namespace

TEST_F(Halvisca, PaginaDeCadaFormularioComoATabelaDescreve) {
  struct Caso {
    ProcedimentoLayout layout;
    const char* const* colunas;
    size_t quantas;
    bool spooler;
  } casos[] = {{ImprimeNotaSaidaHalvisca, kHalvisca, std::size(kHalvisca), false},
               {ImprimeNotaSaidaHalviscaNovo, kNovo, std::size(kNovo), true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.spooler ? "Novo" : "Halvisca");
    notaDaPagina();
    if (!zorda::billing::F_Nota_Faturada)
      lista();
    zorda::billing::F_Nota_Faturada->RDprint1.UsaGerenciadorImpr = false;
    zorda::printing::PrinterPorts::setTarget(QStringLiteral("LPT1"), porta.filePath(QStringLiteral("LPT1")));  // Halvisca leaves it as the component holds it
    imprimeNotas(c.layout, QStringLiteral("10"));
    ASSERT_EQ(captura.documents().size(), 1);
    ASSERT_EQ(paginas(), 1);
    const auto& p = captura.documents().at(0).document.pages.at(0);
    EXPECT_EQ(p.lines, 68);
    EXPECT_EQ(p.columns, 80);
    EXPECT_EQ(p.lpp, zorda::printing::TLinha::Oito);
    EXPECT_EQ(p.pitch, zorda::printing::TSize::S17cpp);
    EXPECT_EQ(zorda::billing::F_Nota_Faturada->RDprint1.UsaGerenciadorImpr, c.spooler);
    QStringList esperado;
    for (const char* t : kComum)
      esperado << QString::fromUtf8(t);
    for (size_t i = 0; i < c.quantas; ++i)
      esperado << QString::fromUtf8(c.colunas[i]);
    EXPECT_EQ(emOrdem(p.placedTexts()), emOrdem(esperado));
    // Recorded before the page: printed, numbered, the titles renumbered, the sequence moved on.
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE FROM ZORDA_MAT.NOTA_SAIDA")),
              QStringLiteral("I/5000/1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT MIN(NUMERO_TITULO) FROM ZORDA_FIN.TITULO_RECEBER")), QStringLiteral("5000-1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("5000"));
    // Back to the fixture for the other form.
    exec(QStringLiteral("DELETE ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
    exec(QStringLiteral("DELETE ZORDA_FIN.TITULO_RECEBER"));
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4999"));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
}

// Sheets of 20 counted lines, checked after each row; the carry-in line takes one of them.
TEST_F(Halvisca, TransporteDepoisDaLinha) {
  struct Caso {
    int linhas;
    int paginas;
    std::vector<const char*> presentes;
  } casos[] = {
      {20, 1, {"38,24 [normal]    1020"}},
      {21, 2, {"39,32 [normal] A TRANSPORTAR....    20,00", "19,32 [normal] DE TRANSPORTE .....  20,00", "20,24 [normal]    1021"}},
      // Page 2 holds the carry-in line and rows 21-39; the totals go on a third sheet of their own.
      {39, 3, {"38,24 [normal]    1039", "39,32 [normal] A TRANSPORTAR....    39,00"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas);
    produtos(10, c.linhas);
    imprimeNotas(ImprimeNotaSaidaHalvisca, QStringLiteral("10"));
    ASSERT_EQ(paginas(), c.paginas);
    QStringList todas;
    for (int i = 0; i < c.paginas; ++i)
      todas += pagina(i);
    for (const char* t : c.presentes)
      EXPECT_TRUE(todas.contains(QString::fromUtf8(t))) << t;
    const QStringList ultima = pagina(c.paginas - 1);
    EXPECT_TRUE(ultima.contains(QStringLiteral("41,105 [normal]              1.500,00")));
    EXPECT_FALSE(comeca(ultima, QStringLiteral("41,115 ")));
    if (c.paginas > 1) {
      const QStringList primeira = pagina(0);
      EXPECT_TRUE(primeira.contains(QStringLiteral("41,115 [normal] ******")));
      EXPECT_TRUE(primeira.contains(QStringLiteral("50,64 [normal] DIVERSAS")));
      EXPECT_TRUE(primeira.contains(QStringLiteral("64,124 [normal] 5000")));
      EXPECT_FALSE(comeca(primeira, QStringLiteral("41,105 ")));
      // The continuation header repeats the header rows, not the title line.
      EXPECT_TRUE(pagina(1).contains(QStringLiteral("11,24 [normal] 1- Cliente Um Ltda")));
      EXPECT_FALSE(comeca(pagina(1), QStringLiteral("16,45 ")));
    }
    if (c.linhas == 39)
      EXPECT_FALSE(comeca(pagina(2), QStringLiteral("19,32 ")));  // no row follows: no carry-in line
    exec(QStringLiteral("DELETE ZORDA_VEN.ITEM_SAIDA_PRODUTO"));
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4999"));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
}

// A discount row counts two lines and takes one; an observation row counts two and takes two.
TEST_F(Halvisca, DescontoEObservacaoContamDuas) {
  produtos(10, 19);
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, VALOR) VALUES (10, 'PR', 3)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (1, '07')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'DIFERIDO' || CHR(13) || CHR(10) || 'CONFORME RICMS'"));
  imprimeNotas(ImprimeNotaSaidaHalvisca, QStringLiteral("10"));
  ASSERT_EQ(paginas(), 2);
  const QStringList primeira = pagina(0), segunda = pagina(1);
  EXPECT_TRUE(primeira.contains(QStringLiteral("37,20 [normal] (07)")));
  EXPECT_TRUE(primeira.contains(QStringLiteral("38,33 [normal] DESCONTO PROMOCIONAL")));
  EXPECT_TRUE(primeira.contains(QStringLiteral("38,101 [normal]        3,00")));
  // 19 products and the discount count 21: the sheet breaks after the discount; the total is the products'.
  EXPECT_TRUE(primeira.contains(QStringLiteral("39,32 [normal] A TRANSPORTAR....    19,00")));
  EXPECT_TRUE(segunda.contains(QStringLiteral("19,32 [normal] DE TRANSPORTE .....  19,00")));
  EXPECT_TRUE(segunda.contains(QStringLiteral("20,24 [normal] (07) DIFERIDO CONFORME RICMS")));
}

TEST_F(Halvisca, ReimpressaoImprimeONumeroGuardadoENadaGrava) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 1234567, SERIE = 'U'"));
  exec(QStringLiteral("COMMIT"));
  imprimeNotas(ImprimeNotaSaidaHalvisca, QStringLiteral("10"));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("3,130 [normal] 234567")));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("16,45 [normal] Titulo : 1234567-1  VENC : 03/04/2024 Valor : 750")));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA || '/' || SERIE FROM ZORDA_MAT.NOTA_SAIDA")),
            QStringLiteral("I/1234567/U"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA")), QStringLiteral("4999"));
}

// Two invoices of two sheets each: one document of four pages, each invoice its own number.
TEST_F(Halvisca, DuasNotasDeDuasFolhasNumDocumento) {
  produtos(10, 21);
  produtos(11, 21);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET NOTA_SAIDA = SEQUENCIAL_NOTA_SAIDA"));
  imprimeNotas(ImprimeNotaSaidaHalvisca, QStringLiteral("10,11"));
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(paginas(), 4);
  EXPECT_TRUE(pagina(1).contains(QStringLiteral("64,124 [normal] 5000")));
  EXPECT_TRUE(pagina(2).contains(QStringLiteral("19,24 [normal]    1001")));
  EXPECT_TRUE(pagina(3).contains(QStringLiteral("64,124 [normal] 5001")));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NOTA_SAIDA, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
            QStringLiteral("5000,5001"));
}

// The rural property's address and CNPJ; the Novo masks that CNPJ for a natural person.
TEST_F(Halvisca, PropriedadeRuralDaNota) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'F', CGC = '123.456.789-09'"));
  exec(QStringLiteral("INSERT INTO ZORDA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, UF, INSCRICAO_PRODUTOR, CNPJ)"
                      " VALUES (3, 'ESTRADA DO SITIO, KM 4', 'ROLANDIA', 'PR', '55.555', '11.222.333/0001-81')"));
  imprimeNotas(ImprimeNotaSaidaHalviscaNovo, QStringLiteral("10"));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("11,101 [normal] 123.456.789-09")));  // no property on the invoice yet
  captura.clear();
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 3"));
  exec(QStringLiteral("COMMIT"));
  imprimeNotas(ImprimeNotaSaidaHalviscaNovo, QStringLiteral("10"));
  const QStringList t = pagina(0);
  EXPECT_TRUE(t.contains(QStringLiteral("11,101 [normal] 11.222.333/0001-81")));
  EXPECT_TRUE(t.contains(QStringLiteral("13,24 [normal] ESTRADA DO SITIO, KM 4")));
  EXPECT_TRUE(t.contains(QStringLiteral("15,24 [normal] ROLANDIA")));
  EXPECT_TRUE(t.contains(QStringLiteral("15,102 [normal] 55.555")));
}

// An item billed by the unit totals its quantity, one billed by weight its weight, whatever the product's unit.
TEST_F(Halvisca, TotalDoItemPeloTipoDeFaturamento) {
  notaSaida(10, 10);
  item(10, 1, 4, 25, 40);
  item(10, 2, 5, 20, 25);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P', DESCONTO = 10 WHERE SEQUENCIAL_PRODUTO = 2"));
  imprimeNotas(ImprimeNotaSaidaHalvisca, QStringLiteral("10"));
  const QStringList t = pagina(0);
  EXPECT_TRUE(t.contains(QStringLiteral("19,122 [normal]      100,00")));   // 4 x 25
  EXPECT_TRUE(t.contains(QStringLiteral("20,107 [normal]      18,00")));    // 20 less 10%
  EXPECT_TRUE(t.contains(QStringLiteral("20,122 [normal]      450,00")));   // 25 kg x 18
}

TEST_F(Halvisca, ReferenciaDoPedidoEIcmsDoFrete) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET PEDIDO_CLIENTE = 'OC-77', OBSERVACAO_NOTA = 'ENTREGAR' || CHR(13) || 'NA DOCA 2'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET FRETE = 200, ALIQUOTA_FRETE = 12, OBSERVACOES = 'OBS DA NOTA'"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET TIPO_TRANSPORTE = 'PR'"));
  imprimeNotas(ImprimeNotaSaidaHalvisca, QStringLiteral("10"));
  const QStringList t = pagina(0);
  EXPECT_TRUE(t.contains(QStringLiteral("51,55 [normal] Ref. Pedido No OC-77")));
  EXPECT_TRUE(t.contains(QStringLiteral("58,24 [normal] ICMS do Frete R$ 24,00 , a ser recolhido em conta")));
  EXPECT_TRUE(t.contains(QStringLiteral("59,24 [normal]  grafica.")));
  EXPECT_TRUE(t.contains(QStringLiteral("44,65 [normal] CARGA PROPRIA")));
  EXPECT_FALSE(comeca(t, QStringLiteral("46,91 ")));
  EXPECT_TRUE(t.contains(QStringLiteral("39,45 [normal] OBS DA NOTA")));
  EXPECT_TRUE(t.contains(QStringLiteral("21,24 [normal] ENTREGAR NA DOCA 2")));
  captura.clear();
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET PEDIDO_CLIENTE = 'S/N'"));
  imprimeNotas(ImprimeNotaSaidaHalvisca, QStringLiteral("10"));
  EXPECT_FALSE(comeca(pagina(0), QStringLiteral("51,55 ")));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
