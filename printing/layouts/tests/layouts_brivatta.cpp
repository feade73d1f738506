// Brivatta's form: the fixture invoice's page compared with the page its tables describe, the
// carry-forward checked before every line as one table, two invoices of two sheets, a foreign
// client's closing block, the dialog, and what a print, a preview and a reprint record.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Brivatta.h"
#include "platform/printing/rdprint.h"

#include <QApplication>
#include <algorithm>

using namespace zorda::layouts::saida;
using zorda::printing::TLinha;
using zorda::printing::TSize;

namespace {

const char* const kPagina[] = {
    "3,103 [comp12] XX",
    "3,144 [expandido] 000010",
    "8,1 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
    "8,56 [normal] 5.101",
    "11,1 [normal] 1 - Cliente Um",
    "11,104 [normal] 12.345.678/0001-95",
    "11,146 [normal] 04/03/2024",
    "13,1 [normal] RUA DAS FLORES, 100",
    "13,80 [normal] CENTRO",
    "13,124 [normal] 86000-000",
    "13,146 [normal] 04/03/2024",
    "15,1 [normal] LONDRINA",
    "15,66 [normal] (43) 3333-4444",
    "15,97 [normal] PR",
    "15,106 [normal] 9012345678",
    "19,2 [normal]     101",
    "19,14 [normal] PICANHA BOVINA RESFRIADA - 010",
    "19,70 [normal] A",
    "19,77 [normal] 000",
    "19,85 [normal] KG",
    "19,91 [normal]       40,000",
    "19,106 [normal]    25,0000",
    "19,126 [normal]   1.000,00",
    "19,140 [normal] 12,0",
    "20,2 [normal]     202",
    "20,14 [normal] CONTRA FILE - 005",
    "20,70 [normal] A",
    "20,77 [normal] 000",
    "20,85 [normal] KG",
    "20,91 [normal]       25,000",
    "20,106 [normal]    20,0000",
    "20,126 [normal]     500,00",
    "20,140 [normal] 12,0",
    "42,12 [normal] 1.500,00",
    "42,44 [normal] 180,00",
    "42,80 [normal] 0,00",
    "42,110 [normal] 0,00",
    "42,138 [normal] 1.500,00",
    "44,12 [normal] 0,00",
    "44,44 [normal] 0,00",
    "44,80 [normal] 0,00",
    "44,110 [normal] 0,00",
    "44,138 [normal] 1.500,00",
    "47,1 [normal] O PROPRIO",
    "47,94 [normal] 1",
    "47,102 [comp12] ABC1234",
    "47,128 [normal] ",
    "49,1 [normal] ",
    "49,82 [normal] ",
    "49,120 [normal] ",
    "49,128 [normal] ",
    "51,5 [normal] 10",
    "51,20 [normal] CAIXAS",
    "51,54 [normal] GORVANT",
    "51,116 [normal] 110,50",
    "51,142 [normal] 100,00",
    "52,30 [normal] Pedido No. - 1",
    "54,1 [normal] Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota",
    "55,1 [normal]    5101",
    "55,10 [normal]     1.500,00",
    "55,23 [normal] ICMS NORMAL           ",
    "55,48 [normal]       180,00",
    "55,65 [normal] 12,00",
    "56,1 [normal] A-02023000",
    "63,40 [normal] Cliente: 1 - Cliente Um",
    "63,105 [normal] Valor Total: 1.500,00",
    "63,144 [expandido] 000010",
};

// One product of its own for each of `n` rows of the invoice (codes 1001...), each at 1,00.
void linhasDeProduto(SaidaTest& t, int nota, int n, int primeiro = 0) {
  for (int i = primeiro; i < primeiro + n; ++i) {
    t.produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    t.item(nota, 1101 + i, 1, 1, 1);
  }
}

class Brivatta : public SaidaTest {
 protected:
  QStringList textos(int documento = 0, int pagina = 0) {
    return captura.documents().value(documento).document.pages.value(pagina).placedTexts();
  }
  QString notas() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA || ':' || SERIE, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  QString dataImpressao() {
    return committed(QStringLiteral("SELECT NVL2(DATA_IMPRESSAO_NOTA, 'S', 'N') FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"));
  }
};

}  // namespace

TEST_F(Brivatta, PaginaDaNotaComoAsTabelasDescrevem) {
  notaDaPagina();
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  EXPECT_EQ(dialogos.printerDialogCalls, 1);
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 1);
  const auto& pagina = doc.pages.at(0);
  EXPECT_EQ(pagina.lines, 66);
  EXPECT_EQ(pagina.columns, 160);
  EXPECT_EQ(pagina.lpp, TLinha::Seis);
  EXPECT_EQ(pagina.pitch, TSize::S20cpp);
  QStringList esperado;
  for (const char* t : kPagina)
    esperado << QString::fromUtf8(t);
  EXPECT_EQ(emOrdem(pagina.placedTexts()), emOrdem(esperado));
  // Recorded as printed with its own number and the series "1" of a company without number control.
  EXPECT_EQ(notas(), QStringLiteral("10:I:10:1"));
  EXPECT_EQ(dataImpressao(), QStringLiteral("S"));
}

TEST_F(Brivatta, DialogoCanceladoNadaImprimeNemGrava) {
  notaDaPagina();
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(), QStringLiteral("10:G:10:1"));
  EXPECT_EQ(dataImpressao(), QStringLiteral("N"));
}

TEST_F(Brivatta, SerieDaEmpresaQuandoControlaANumeracao) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1, SERIE = '3'"));
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  EXPECT_EQ(notas(), QStringLiteral("10:I:10:3"));
}

TEST_F(Brivatta, PreviewNaoGravaNada) {
  notaDaPagina();
  lista()->RDprint.OpcoesPreview.Preview = true;
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  EXPECT_TRUE(textos().contains(QStringLiteral("3,144 [expandido] 000010")));
  EXPECT_EQ(notas(), QStringLiteral("10:G:10:1"));
  EXPECT_EQ(dataImpressao(), QStringLiteral("N"));
}

TEST_F(Brivatta, ReimpressaoImprimeONumeroGuardadoENadaGrava) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 4321, SERIE = '7'"));
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  EXPECT_TRUE(textos().contains(QStringLiteral("3,144 [expandido] 004321")));
  EXPECT_TRUE(textos().contains(QStringLiteral("63,144 [expandido] 004321")));
  EXPECT_EQ(notas(), QStringLiteral("10:I:4321:7"));
  EXPECT_EQ(dataImpressao(), QStringLiteral("N"));
}

TEST_F(Brivatta, ClienteEstrangeiroContratoENotaDoPedido) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E', UF = 'EX'"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_CONTRATO = 4455, OBSERVACAO_NOTA = :o"),
       {{QStringLiteral("o"), QStringLiteral("Exportação ") + QString(80, u'A') + QString(79, u'B') + QString(100, u'C')}});
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  const QStringList t = textos();
  for (const char* esperado : {"11,104 [normal] 00.000.000/0000-00", "15,106 [normal] ISENTO", "52,60 [normal] 4455"})
    EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
  const QString nota = QStringLiteral("Exportacao ") + QString(80, u'A') + QString(79, u'B') + QString(100, u'C');
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(t.contains(QStringLiteral("%1,1 [normal] ").arg(54 + i) + nota.mid(79 * i, 79))) << i;
  EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString& x) { return x.contains(QStringLiteral("Nat. Op.")); }));
  // The NCM codes on the line after the note's last line.
  EXPECT_TRUE(t.contains(QStringLiteral("59,1 [normal] A-02023000")));
}

TEST_F(Brivatta, ObservacoesFiscaisSoQuandoOTotalNaoEABase) {
  notaDaPagina();
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :o"), {{QStringLiteral("o"), QString(160, u'X')}});
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  const QStringList iguais = textos();
  EXPECT_FALSE(std::any_of(iguais.begin(), iguais.end(), [](const QString& x) { return x.startsWith(QStringLiteral("37,1 ")); }));
  captura.clear();
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.TRIBUTACAO_SAIDA SET BASE_CALCULO = 1000"));
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  EXPECT_TRUE(textos().contains(QStringLiteral("37,1 [normal] ") + QString(152, u'X')));
  EXPECT_TRUE(textos().contains(QStringLiteral("38,1 [normal] ") + QString(8, u'X')));
}

namespace {

// One carry case: the invoice's rows, the sheets they take, texts each sheet must hold and texts that
// must not print on it.
struct Caso {
  const char* nome;
  std::function<void(SaidaTest&)> prepara;
  int folhas;
  std::vector<QStringList> presentes;  // per sheet
  std::vector<QStringList> ausentes;   // per sheet: a text's beginning that must not print
};

std::function<void(SaidaTest&)> produtos(int n, const QString& corpo = QString()) {
  return [n, corpo](SaidaTest& t) {
    t.notaSaida(10, 10);
    linhasDeProduto(t, 10, n);
    if (!corpo.isEmpty())
      t.exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = ") + corpo);
  };
}

const std::vector<Caso>& casos() {
  static const std::vector<Caso> v = {
      {"Brivatta_17", produtos(17), 1, {{"35,2 [normal]    1017"}}, {{"A TRANSPORTAR", "Folha", "EMISSAO AUTORIZADA", "36,"}}},
      {"Brivatta_18", produtos(18), 2,
       {{"35,2 [normal]    1017", "36,28 [normal] A TRANSPORTAR....    17,00", "39,12 [normal] EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32",
         "42,12 [normal] ******", "44,138 [normal] ******", "47,2 [normal] ****************", "47,94 [normal] **",
         "49,120 [normal] ***", "51,142 [normal] *******", "59,2 [normal] Folha 01 / 02 - Continua...",
         "63,144 [expandido] 000010", "11,146 [normal] 04/03/2024"},
        {"19,10 [normal] DE TRANSPORTE .....  17,00", "20,2 [normal]    1018", "11,148 [normal] 04/03/2024",
         "39,12 [normal] EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32", "42,138 [normal] 1.500,00",
         "55,2 [normal] Folha 02 / 02", "3,144 [expandido] 000010"}},
       {{"Pedido No.", "42,138 [normal] 1.500,00"}, {"A TRANSPORTAR", "******", "11,146", "21,"}}},
      // The second sheet holds 16 rows besides the carry-in line: 33 rows take two sheets, 34 three.
      {"Brivatta_33", produtos(33), 2, {{}, {"35,2 [normal]    1033"}}, {{}, {"A TRANSPORTAR"}}},
      {"Brivatta_34", produtos(34), 3,
       {{"59,2 [normal] Folha 01 / 03 - Continua..."},
        {"35,2 [normal]    1033", "36,28 [normal] A TRANSPORTAR....    33,00", "59,2 [normal] Folha 02 / 03 - Continua..."},
        {"19,10 [normal] DE TRANSPORTE .....  33,00", "20,2 [normal]    1034", "55,2 [normal] Folha 03 / 03"}},
       {}},
      // A text row's pieces on consecutive lines; its last piece takes no check of its own.
      {"Brivatta_texto_na_ultima_linha", produtos(16, QStringLiteral("'PRIMEIRA' || CHR(13) || CHR(10) || 'SEGUNDA'")), 1,
       {{"35,1 [normal] PRIMEIRA", "36,1 [normal] SEGUNDA"}}, {{"A TRANSPORTAR"}}},
      {"Brivatta_texto_na_quebra", produtos(17, QStringLiteral("'PRIMEIRA' || CHR(13) || CHR(10) || 'SEGUNDA'")), 2,
       {{"36,28 [normal] A TRANSPORTAR....    17,00"},
        {"19,10 [normal] DE TRANSPORTE .....  17,00", "20,1 [normal] PRIMEIRA", "21,1 [normal] SEGUNDA"}},
       {}},
  };
  return v;
}

class TransporteBrivatta : public SaidaTest, public ::testing::WithParamInterface<size_t> {};

}  // namespace

TEST_P(TransporteBrivatta, FolhasVerificadasAntesDeCadaLinha) {
  const Caso& c = casos().at(GetParam());
  SCOPED_TRACE(c.nome);
  c.prepara(*this);
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& paginas = captura.documents().at(0).document.pages;
  ASSERT_EQ(paginas.size(), c.folhas);
  for (int i = 0; i < c.folhas; ++i) {
    const QStringList textos = paginas.at(i).placedTexts();
    if (i < int(c.presentes.size())) {
      for (const QString& t : c.presentes.at(i))
        EXPECT_TRUE(textos.contains(t)) << "folha " << i + 1 << ": " << t.toStdString();
    }
    if (i < int(c.ausentes.size())) {
      for (const QString& a : c.ausentes.at(i))
        for (const QString& t : textos) {
          EXPECT_FALSE(t.startsWith(a) || t.section(u' ', 2, -1).startsWith(a)) << "folha " << i + 1 << ": " << t.toStdString();
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, TransporteBrivatta, ::testing::Range<size_t>(0, casos().size()),
                         [](const auto& info) { return std::string(casos().at(info.param).nome); });

TEST_F(Brivatta, DuasNotasDeDuasFolhasCadaUmaUmDocumento) {
  notaSaida(10, 10);
  notaSaida(11, 11);
  linhasDeProduto(*this, 10, 18);
  linhasDeProduto(*this, 11, 18, 18);
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaBrivatta, {10, 11}));
  ASSERT_EQ(captura.documents().size(), 2);
  for (int d = 0; d < 2; ++d) {
    SCOPED_TRACE(d);
    ASSERT_EQ(captura.documents().at(d).document.pages.size(), 2);
    const QString numero = d == 0 ? QStringLiteral("000010") : QStringLiteral("000011");
    EXPECT_TRUE(textos(d, 0).contains(QStringLiteral("59,2 [normal] Folha 01 / 02 - Continua...")));
    EXPECT_TRUE(textos(d, 0).contains(QStringLiteral("3,144 [expandido] ") + numero));
    EXPECT_TRUE(textos(d, 1).contains(QStringLiteral("19,10 [normal] DE TRANSPORTE .....  17,00")));
    EXPECT_TRUE(textos(d, 1).contains(QStringLiteral("55,2 [normal] Folha 02 / 02")));
  }
  EXPECT_EQ(notas(), QStringLiteral("10:I:10:1,11:I:11:1"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
