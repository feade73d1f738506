// The Gorvant plant design's other forms: Quintaro and Gorvant's general form, each compared with the
// page its tables describe, and the redirect of Gorvant's runs by the companies of the invoices.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Quintaro.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <algorithm>

using namespace zorda::layouts::saida;
using zorda::printing::TLinha;
using zorda::printing::TSize;

namespace {

// The fixture invoice (number 5000 drawn) on Quintaro's form.
const char* const kQuintaro[] = {
    "2,85 [normal] XX",
    "2,120 [expandido] 005000",
    "7,5 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
    "7,47 [normal] 5.101",
    "10,5 [normal] 1 - Cliente Um",
    "11,88 [normal] 12.345.678/0001-95",
    "11,123 [normal] 04/03/2024",
    "12,5 [normal] RUA DAS FLORES, 100",
    "13,81 [normal] CENTRO",
    "13,103 [normal] 86000-000",
    "13,123 [normal] 04/03/2024",
    "14,5 [normal] LONDRINA",
    "15,61 [normal] (43) 3333-4444",
    "15,81 [normal] PR",
    "15,92 [normal] 9012345678",
    "15,123 [normal] 10:00:00",
    "17,12 [normal] 5000-1",
    "17,38 [normal] 03/04/2024",
    "17,57 [normal]     750,00",
    "17,79 [normal] 5000-2",
    "17,104 [normal] 03/05/2024",
    "17,123 [normal]     750,00",
    "21,6 [normal]     101",
    "21,16 [normal] PICANHA BOVINA RESFRIADA",
    "21,72 [normal]     010",
    "21,83 [normal] 000",
    "21,87 [normal] KG",
    "21,91 [normal]   40,00",
    "21,100 [normal]      25,00",
    "21,118 [normal]   1.000,00",
    "21,133 [normal] 12,0",
    "22,6 [normal]     202",
    "22,16 [normal] CONTRA FILE",
    "22,72 [normal]     005",
    "22,83 [normal] 000",
    "22,87 [normal] KG",
    "22,91 [normal]   25,00",
    "22,100 [normal]      20,00",
    "22,118 [normal]     500,00",
    "22,133 [normal] 12,0",
    "39,21 [normal] 1.500,00",
    "39,46 [normal] 180,00",
    "39,75 [normal] 0,00",
    "39,101 [normal] 0,00",
    "39,126 [normal] 1.500,00",
    "41,21 [normal] 0,00",
    "41,46 [normal] 0,00",
    "41,75 [normal] 0,00",
    "41,101 [normal] 0,00",
    "41,126 [normal] 1.500,00",
    "45,5 [normal] O PROPRIO",
    "45,89 [normal] 1",
    "45,92 [normal] ABC1234",
    "45,120 [normal] ",
    "46,5 [normal] ",
    "47,74 [normal] ",
    "47,102 [normal] ",
    "47,120 [normal] ",
    "48,11 [normal] 10",
    "48,32 [normal] CAIXAS",
    "48,52 [normal] GORVANT",
    "49,100 [normal] 110,50",
    "49,120 [normal] 100,00",
    "50,30 [normal] Pedido No. - 1",
    "51,5 [normal] MERCADORIA PRODUZIDA POR Empresa 1 SIF 1234",
    "51,54 [normal]    5101",
    "51,63 [normal]     1.500,00",
    "51,76 [normal] ICMS NORMAL       ",
    "51,95 [normal]       180,00",
    "51,111 [normal] 12,00",
    "59,5 [normal] Pauta Fiscal:",
    "59,54 [normal] A-02023000",
    "60,5 [normal] Produto   Valor Pauta",
    "61,5 [normal]     101",
    "61,14 [normal]        30,00",
    "61,5 [normal] Motorista: JOSE DA SILVA",
    "64,20 [normal] 04/03/2024",
    "64,36 [normal] Cliente: 1 - Cliente Um",
    "64,90 [normal] Valor Total: 1.500,00",
    "64,118 [expandido] 005000",
};

// The same invoice on Gorvant's general form.
const char* const kGorvant[] = {
    "4,98 [expandido] 005000",
    "6,98 [normal] XX",
    "12,1 [comp17] VENDA PRODUCAO DO ESTABELECIMENTO",
    "12,51 [normal] 5.101",
    "16,1 [normal] 1 - Cliente Um",
    "16,96 [normal] 12.345.678/0001-95",
    "16,140 [normal] 04/03/2024",
    "19,1 [normal] RUA DAS FLORES, 100",
    "19,83 [normal] CENTRO",
    "19,112 [normal] 86000-000",
    "19,140 [normal] 04/03/2024",
    "21,1 [normal] LONDRINA",
    "21,61 [normal] (43) 3333-4444",
    "21,89 [normal] PR",
    "21,96 [normal] 9012345678",
    "21,140 [normal] 10:00:00",
    "25,14 [normal] MIL E QUINHENTOS REAIS",
    "25,101 [normal] 5000-1",
    "25,123 [normal] 03/04/2024",
    "25,145 [normal]     750,00",
    "26,101 [normal] 5000-2",
    "26,123 [normal] 03/05/2024",
    "26,145 [normal]     750,00",
    "33,1 [normal]     101",
    "33,11 [normal] PICANHA BOVINA RESFRIADA",
    "33,60 [normal]     010",
    "33,69 [normal] A",
    "33,76 [normal] 000",
    "33,84 [normal] KG",
    "33,97 [normal]   40,00",
    "33,113 [normal]      25,00",
    "33,135 [normal]   1.000,00",
    "33,149 [normal] 12,0",
    "34,1 [normal]     202",
    "34,11 [normal] CONTRA FILE",
    "34,60 [normal]     005",
    "34,69 [normal] A",
    "34,76 [normal] 000",
    "34,84 [normal] KG",
    "34,97 [normal]   25,00",
    "34,113 [normal]      20,00",
    "34,135 [normal]     500,00",
    "34,149 [normal] 12,0",
    "56,19 [normal] 1.500,00",
    "56,50 [normal] 180,00",
    "56,85 [normal] 0,00",
    "56,115 [normal] 0,00",
    "56,145 [normal] 1.500,00",
    "59,19 [normal] 0,00",
    "59,50 [normal] 0,00",
    "59,85 [normal] 0,00",
    "59,115 [normal] 0,00",
    "59,145 [normal] 1.500,00",
    "63,2 [normal] O PROPRIO",
    "63,95 [normal] 1",
    "63,100 [comp12] ABC1234",
    "63,126 [normal] ",
    "65,2 [normal] ",
    "65,90 [normal] ",
    "65,120 [normal] ",
    "65,126 [normal] ",
    "68,11 [normal] 10",
    "68,20 [normal] CAIXAS",
    "68,51 [normal] GORVANT",
    "68,120 [normal] 110,50",
    "68,146 [normal] 100,00",
    "70,23 [normal] Pedido No. - 1",
    "71,2 [normal] MERCADORIA PRODUZIDA POR Empresa 1 SIF 1234",
    "72,2 [normal] Pauta Fiscal:",
    "72,81 [normal]    5101",
    "72,90 [normal]     1.500,00",
    "72,103 [normal] ICMS NORMAL           ",
    "72,128 [normal]       180,00",
    "72,145 [normal] 12,00",
    "73,2 [normal] Produto   Valor Pauta",
    "74,2 [normal]     101",
    "74,11 [normal]        30,00",
    "77,84 [normal] A-02023000",
    "78,2 [normal] Motorista: JOSE DA SILVA",
    "86,36 [normal] Cliente: 1 - Cliente Um",
    "86,104 [normal] Valor Total: 1.500,00",
};

struct Forma {
  const char* nome;
  ProcedimentoLayout layout;
  int linhas, colunas;
  const char* const* pagina;
  size_t tamanho;
};

class Plantas : public SaidaTest, public ::testing::WithParamInterface<Forma> {};

// A company of the Gorvant group with its parameters and its sequence at 4999.
void novaEmpresa(SaidaTest& t, int codigo) {
  const QVariantHash c{{QStringLiteral("c"), codigo}};
  t.exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) SELECT :c, 'Planta ' || :c, 'FRIG'"
                        " FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :c)"),
         c);
  t.exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) SELECT :c FROM DUAL"
                        " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :c)"),
         c);
  t.exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:c, 4999)"), c);
}

}  // namespace

TEST_P(Plantas, PaginaDaNotaComoAsTabelasDescrevem) {
  const Forma& forma = GetParam();
  notaDaPagina();
  ASSERT_TRUE(imprime(forma.layout, {10}));
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 1);
  const auto& pagina = doc.pages.at(0);
  EXPECT_EQ(pagina.lines, forma.linhas);
  EXPECT_EQ(pagina.columns, forma.colunas);
  EXPECT_EQ(pagina.lpp, TLinha::Oito);
  EXPECT_EQ(pagina.pitch, TSize::S20cpp);
  QStringList esperado;
  for (size_t i = 0; i < forma.tamanho; ++i)
    esperado << QString::fromUtf8(forma.pagina[i]);
  EXPECT_EQ(emOrdem(pagina.placedTexts()), emOrdem(esperado));
  EXPECT_EQ(umValor(QStringLiteral("SELECT SITUACAO || '/' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 10")),
            QStringLiteral("I/5000"));
}

INSTANTIATE_TEST_SUITE_P(Formas, Plantas,
                         ::testing::Values(Forma{"Quintaro", &ImprimeNotaSaidaGorvantQuintaro, 96, 150, kQuintaro, std::size(kQuintaro)},
                                           Forma{"Gorvant", &ImprimeNotaSaidaGorvant, 86, 160, kGorvant, std::size(kGorvant)}),
                         [](const auto& info) { return std::string(info.param.nome); });

class Gorvant : public SaidaTest {};

TEST_F(Gorvant, QuintaroImprimeQuatroDeCincoTitulos) {
  notaSaida(10, 10);
  for (int i = 1; i <= 5; ++i)
    titulo(100 + i, 10, QStringLiteral("1-%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), i);
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaGorvantQuintaro, {10}));
  const QStringList textos = captura.documents().at(0).document.pages.at(0).placedTexts();
  EXPECT_TRUE(textos.contains(QStringLiteral("17,12 [normal] 5000-1")));
  EXPECT_TRUE(textos.contains(QStringLiteral("17,79 [normal] 5000-2")));
  EXPECT_TRUE(textos.contains(QStringLiteral("18,12 [normal] 5000-3")));
  EXPECT_TRUE(textos.contains(QStringLiteral("18,79 [normal] 5000-4")));
  EXPECT_FALSE(std::any_of(textos.begin(), textos.end(), [](const QString& t) { return t.contains(QStringLiteral("5000-5")); }));
}

TEST_F(Gorvant, ExtensoEmTresFatiasDesceOsTitulosEGuardaOTextoNaLista) {
  notaSaida(10, 10);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 777777777777.77"));
  for (int i = 1; i <= 6; ++i)
    titulo(100 + i, 10, QStringLiteral("1-%1").arg(i), QStringLiteral("0%1/04/2024").arg(i), i);
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaGorvant, {10}));
  // The words in upper case kept in the list; printed without accents, 80 characters a line.
  EXPECT_EQ(zorda::billing::F_Nota_Faturada->extenso,
            QStringLiteral("SETECENTOS E SETENTA E SETE BILHÕES, SETECENTOS E SETENTA E SETE MILHÕES, SETECENTOS E SETENTA E SETE"
                           " MIL, SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CENTAVOS"));
  const QStringList textos = captura.documents().at(0).document.pages.at(0).placedTexts();
  EXPECT_TRUE(textos.contains(
      QStringLiteral("25,14 [normal] SETECENTOS E SETENTA E SETE BILHOES, SETECENTOS E SETENTA E SETE MILHOES, SETECE")));
  EXPECT_TRUE(textos.contains(
      QStringLiteral("26,14 [normal] NTOS E SETENTA E SETE MIL, SETECENTOS E SETENTA E SETE REAIS E SETENTA E SETE CE")));
  EXPECT_TRUE(textos.contains(QStringLiteral("27,14 [normal] NTAVOS")));
  // The first title beside the last slice, five of the six.
  EXPECT_TRUE(textos.contains(QStringLiteral("27,101 [normal] 5000-1")));
  EXPECT_TRUE(textos.contains(QStringLiteral("31,101 [normal] 5000-5")));
  EXPECT_FALSE(std::any_of(textos.begin(), textos.end(), [](const QString& t) { return t.contains(QStringLiteral("5000-6")); }));
}

TEST_F(Gorvant, UnidadeDeFaturamentoImprimeAQuantidadeMesmoZeroESemPeso) {
  notaSaida(10, 10);
  item(10, 1, 0, 25, 40);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'UN'"));
  ASSERT_TRUE(imprime(&ImprimeNotaSaidaGorvant, {10}));
  const QStringList textos = captura.documents().at(0).document.pages.at(0).placedTexts();
  EXPECT_TRUE(textos.contains(QStringLiteral("33,60 [normal]     000"))) << textos.join(u'\n').toStdString();
  EXPECT_FALSE(std::any_of(textos.begin(), textos.end(), [](const QString& t) { return t.startsWith(QStringLiteral("33,97 ")); }));
}

// The companies of the invoices handed over choose the form; two forms in one run are refused.
struct CasoRedirecao {
  const char* nome;
  QList<int> empresas;  // one invoice of each, sequential 10, 11 ...
  int linhas, colunas;  // the form printed; 0: refused
  const char* marca;    // where the form puts its exit mark
};

class GorvantRedireciona : public SaidaTest, public ::testing::WithParamInterface<CasoRedirecao> {};

TEST_P(GorvantRedireciona, PelasEmpresasDasNotas) {
  const CasoRedirecao& r = GetParam();
  QList<int> notas;
  for (int i = 0; i < r.empresas.size(); ++i) {
    if (r.empresas.at(i) != 1 && !r.empresas.mid(0, i).contains(r.empresas.at(i)))
      novaEmpresa(*this, r.empresas.at(i));
    notaSaida(10 + i, 10 + i, QStringLiteral("G"), r.empresas.at(i));
    item(10 + i, 1, 10, 25, 40);
    notas << 10 + i;
  }
  lista();
  zorda::ui::ScriptedMessages script;
  if (r.linhas == 0)
    script.expectMessage(zorda::ui::TMsgDlgType::mtWarning,
                         QStringLiteral("As notas selecionadas são de empresas impressas em formulários diferentes (4, 7);"
                                        " imprima-as separadamente."));
  const bool terminou = imprime(&ImprimeNotaSaidaGorvant, notas);
  EXPECT_EQ(script.verify(), QString());
  if (r.linhas == 0) {
    EXPECT_FALSE(terminou);
    EXPECT_TRUE(captura.documents().isEmpty());
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'")), QStringLiteral("0"));
    return;
  }
  // A sibling's run ends in the silent abort; Gorvant's own returns.
  EXPECT_EQ(terminou, r.linhas == 86);
  ASSERT_EQ(captura.documents().size(), r.empresas.size());
  for (const auto& d : captura.documents()) {
    const auto& p = d.document.pages.at(0);
    EXPECT_EQ(p.lines, r.linhas);
    EXPECT_EQ(p.columns, r.colunas);
    EXPECT_TRUE(p.placedTexts().contains(QString::fromUtf8(r.marca)));
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'")),
            QString::number(r.empresas.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Selecoes, GorvantRedireciona,
    ::testing::Values(CasoRedirecao{"empresa4_Sorvalde", {4}, 96, 150, "3,87 [normal] XX"},
                      CasoRedirecao{"empresa5_Quintaro", {5, 5}, 96, 150, "2,85 [normal] XX"},
                      CasoRedirecao{"empresa7_Gorvant", {7}, 86, 160, "6,98 [normal] XX"},
                      CasoRedirecao{"empresas1e7_Gorvant", {1, 7}, 86, 160, "6,98 [normal] XX"},
                      CasoRedirecao{"empresas4e7_recusadas", {4, 7}, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
