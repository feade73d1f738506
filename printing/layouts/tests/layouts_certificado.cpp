// The sanitary certificate: the print form (defaults, checks, page by configured name, dispatch) and
// the Gorvant-family layouts' pages, written out from their tables.

#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Gorvant.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <algorithm>

using namespace zorda::framework;
using namespace zorda::layouts::certificado;
using zorda::ui::TMsgDlgType;

namespace {
zorda::ui::TApplication* g_app = nullptr;
}

ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_gorvant,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvant)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_gorvant_pentrova,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantPentrova)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_gorvant_belvosta,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantBelvosta)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_ImpressaoCertificadoSanitarioGorvantAmbrezo,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioGorvantAmbrezo)
ZORDA_PRINT_EXPORT(g_app, CertificadoSanitario, ex_impressao_certificado_sanitario_ferrasko,
                   zorda::layouts::certificado::ImprimeCertificadoSanitarioFerrasko)

namespace {
// What the test guide found when the form called it: the printer's page and the edible result.
struct GuiaVista {
  int chamadas = 0, linhas = 0, colunas = 0, comestivel = -1;
  zorda::printing::TLinha lpp{};
  zorda::printing::TSize cpp{};
};
GuiaVista g_guia;
// A small guide layout: notes the page it was given, then prints the Saventi block of the first row.
void GuiaDeTeste(zorda::ui::TComponent** formulario) {
  auto& f = dynamic_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao&>(**formulario);
  ++g_guia.chamadas;
  g_guia.linhas = f.RDprint1->TamanhoQteLinhas;
  g_guia.colunas = f.RDprint1->TamanhoQteColunas;
  g_guia.lpp = f.RDprint1->TamanhoQteLPP;
  g_guia.cpp = f.RDprint1->FonteTamanhoPadrao;
  g_guia.comestivel = f.layout_comestivel;
  f.Consignatario_Ini = f.Q_Relatorio->fieldByName(QStringLiteral("CONSIGNATARIO")).asString();
  f.Destino_Ini = f.Q_Relatorio->fieldByName(QStringLiteral("DESTINO")).asString();
  f.VerificaDiversos();
  f.ImprimeTotaisGuiaTransitoSaventi();
}
}  // namespace

ZORDA_PRINT_EXPORT(g_app, GuiaTransito, ex_impressao_guia_transito_gorvant, GuiaDeTeste)
ZORDA_PRINT_EXPORT(g_app, GuiaTransito, ex_impressao_guia_transito_ostravia, GuiaDeTeste)
ZORDA_PRINT_EXPORT(g_app, GuiaTransito, ex_impressao_guia_transito_ambrezo, GuiaDeTeste)
ZORDA_PRINT_EXPORT(g_app, GuiaTransito, ex_ImpressaoGuiaTransitoZentaro, GuiaDeTeste)

namespace {

const char* const kGorvant = "ex_impressao_certificado_sanitario_gorvant";

class Certificado : public LibraryTest {
 public:
  void SetUp() override {
    LibraryTest::SetUp();
    g_app = &app;
    setLibraryExports(
        &app, {dlopen(nullptr, RTLD_NOW),
               {entradaImpressao<PrintFamily::CertificadoSanitario>(kGorvant, &ImprimeCertificadoSanitarioGorvant),
                entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_gorvant_pentrova",
                                                                    &ImprimeCertificadoSanitarioGorvantPentrova),
                entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_gorvant_belvosta",
                                                                    &ImprimeCertificadoSanitarioGorvantBelvosta),
                entradaImpressao<PrintFamily::CertificadoSanitario>("ex_ImpressaoCertificadoSanitarioGorvantAmbrezo",
                                                                    &ImprimeCertificadoSanitarioGorvantAmbrezo),
                entradaImpressao<PrintFamily::CertificadoSanitario>("ex_impressao_certificado_sanitario_ferrasko",
                                                                    &ImprimeCertificadoSanitarioFerrasko),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_gorvant", &GuiaDeTeste),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_ostravia", &GuiaDeTeste),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_ambrezo", &GuiaDeTeste),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_ImpressaoGuiaTransitoZentaro", &GuiaDeTeste)}});
    g_guia = {};
    relogio = relogioLocal;
    relogioLocal = [] { return QDateTime(QDate(2024, 3, 4), QTime(15, 30)); };
    for (int e : {1, 2}) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, RAMO_ATIVIDADE, SIF)"
                          " VALUES (:c, :n, 'LONDRINA', 'PR', 'FRIG', :s)"),
           {{QStringLiteral("c"), e}, {QStringLiteral("n"), QStringLiteral("GORVANT ALIMENTOS %1").arg(e)},
            {QStringLiteral("s"), QString::number(e) + QStringLiteral("234")}});
    }
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, IMPRIME_CERTIFICADO_INSPECAO) VALUES ('R', :n)"),
         {{QStringLiteral("n"), QString::fromLatin1(kGorvant)}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ENDERECO, NUMERO, CIDADE, UF)"
                        " VALUES (1, 1, 'MERCADO BOM PRECO LTDA', 'RUA A', '10', 'MARINGA', 'PR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF)"
                        " VALUES (1, 'MERCADO', 'MERCADO BOM PRECO LTDA', 1, 'PR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE_CERTIFICADO, GRAUS_CERTIFICADO, VIAS_CERTIFICADO)"
                        " VALUES (1, '1', 0, 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                        " COMESTIVEL, ESPECIE_VOLUME) VALUES (1, 101, 'CARNE', 'KG', 1, 'CAIXAS')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                        " COMESTIVEL, ESPECIE_VOLUME) VALUES (2, 102, 'SEBO', 'KG', 0, 'TAMBOR')"));
  }
  void TearDown() override {
    relogioLocal = relogio;
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }

  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }
  // A printed invoice of `linhas` rows of product `produto`, each of 10 kg and 1 piece.
  void nota(int seq, int numero, int linhas, int produto = 101, int empresa = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, ORIGEM,"
                        " CODIGO_CLIENTE, DATA_EMISSAO) VALUES (:s, :n, :e, 'I', 'M', 1, DATE '2024-03-04')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa}});
    for (int i = 1; i <= linhas; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
                          " CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA)"
                          " VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :s, :p, :d, 1, 10, 1, 1, 'KG')"),
           {{QStringLiteral("s"), seq}, {QStringLiteral("p"), produto}, {QStringLiteral("d"), QStringLiteral("ITEM %1").arg(i, 2, 10, QLatin1Char('0'))}});
  }
  TF_Rel_Nota_Avulsa_Certificado_Inspecao* formulario(int seq, int numero, int empresa = 1) {
    auto* f = zorda::ui::create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&app);
    f->defineNota(seq, numero, empresa);
    f->FormShow(f);
    return f;
  }
  // The certificate on the form: false when it ended by the silent abort.
  bool imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao* f) {
    f->rgTipoDocumento->setItemIndex(1);
    try {
      f->B_VisualizaClick(f->B_Imprime);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  QStringList pagina(int p) {
    QStringList out;
    if (captura.documents().isEmpty())
      return out;
    for (const auto& t : captura.documents().at(0).document.pages.value(p).texts)
      if (!t.text.trimmed().isEmpty())
        out << QStringLiteral("%1,%2 %3").arg(t.line).arg(t.column).arg(t.text);
    std::sort(out.begin(), out.end());
    return out;
  }
  int paginas() { return captura.documents().isEmpty() ? 0 : int(captura.documents().at(0).document.pages.size()); }
  static QStringList ordena(QStringList l) {
    std::sort(l.begin(), l.end());
    return l;
  }

  std::function<QDateTime()> relogio;
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

QString direita(const QString& t, int n) { return t.rightJustified(n); }
QString xs() { return QString(120, u'x'); }

// The Gorvant edible page block with the given totals (number 1234, the form's defaults).
QStringList blocoGorvant(const QString& peso, const QString& quantidade) {
  return {"35,30 1234",  "35,60 1",  "35,80 " + direita(peso, 15), "35,103 " + direita(quantidade, 10), "37,37 LONDRINA - PR",
          "37,106 GORVANT ALIMENTOS 1", "39,37 GORVANT", "39,106 MERCADO BOM PRECO LTDA", "41,49 SIF - 1234",
          "41,106 GORVANT ALIMENTOS 1", "43,36 ROD: ", "43,106 MARINGA - PR", "47,99 03",
          "50,64 " + direita("LONDRINA - PR", 30), "50,101 04", "50,115 Marco", "50,150 2024"};
}
QStringList itemGorvant(int linha, int n) {
  const QString l = QString::number(linha);
  return {l + ",8 ITEM " + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), l + ",80 " + direita("10,000", 15),
          l + ",103 " + direita("1,00", 10), l + ",122 CAIXAS"};
}

TEST_F(Certificado, VinteLinhasEObservacaoCurtaEmDuasPaginas) {
  nota(9001, 1234, 20);
  auto* f = formulario(9001, 1234);
  const QString obs = QString(50, u'O');
  f->Memo1->setText(obs);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  const auto& pg = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(pg.lines, 57);
  EXPECT_EQ(pg.columns, 155);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S20cpp);
  for (const auto& t : pg.texts)
    EXPECT_EQ(t.styles, zorda::printing::TTiposFonte(zorda::printing::TTipoFonte::comp17)) << t.text.toStdString();
  QStringList um = blocoGorvant("170,000", "17,00");
  for (int i = 1; i <= 17; ++i)
    um << itemGorvant(15 + i, i);
  um << "33,8 " + obs;
  EXPECT_EQ(pagina(0), ordena(um));
  QStringList dois = blocoGorvant("30,000", "3,00");
  for (int i = 18; i <= 20; ++i)
    dois << itemGorvant(i - 2, i);
  for (int l = 19; l <= 32; ++l)
    dois << QString::number(l) + ",8 " + xs();
  dois << "33,8 " + obs;
  EXPECT_EQ(pagina(1), ordena(dois));
}

TEST_F(Certificado, TrintaECincoLinhasTerceiraPaginaSemTotais) {
  nota(9001, 1234, 35);
  auto* f = formulario(9001, 1234);
  f->Memo1->setText(QString(50, u'O'));
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 3);
  EXPECT_TRUE(pagina(1).contains(QStringLiteral("35,80 ") + direita("180,000", 15)));
  f->Q_Relatorio->first();  // the report rows carry their count and total weight
  EXPECT_EQ(f->Q_Relatorio->fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asFloat(), 35);
  EXPECT_EQ(f->Q_Relatorio->fieldByName(QStringLiteral("PESO_TOTAL")).asFloat(), 350);
  QStringList tres = blocoGorvant("0,000", "0,00");
  for (int l = 16; l <= 32; ++l)
    tres << QString::number(l) + ",8 " + xs();
  tres << "33,8 " + QString(50, u'O');
  EXPECT_EQ(pagina(2), ordena(tres));
}

// The bottom band and the page block's conditions, one page each (three rows of the edible form).
TEST_F(Certificado, FaixaInferiorECamposDoBloco) {
  struct Caso {
    const char* nome;
    std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&)> prepara;
    QStringList presentes, ausentes;
  };
  const Caso casos[] = {
      {"observacao vazia", [](auto&) {}, {"19,8 " + xs(), "33,8 " + xs()}, {}},
      {"120 caracteres na ultima linha",
       [](auto& f) { f.Memo1->setText(QString(120, u'O')); },
       {"32,8 " + xs(), "33,8 " + QString(120, u'O')},
       {"33,8 " + xs()}},
      {"mais de 960 caracteres: oito fatias, o resto cai",
       [](auto& f) { f.Memo1->setText(QString(960, u'O') + QStringLiteral("RESTO")); },
       {"25,8 " + xs(), "26,8 " + QString(120, u'O'), "33,8 " + QString(120, u'O')},
       {"26,8 " + xs()}},
      {"quebras de linha em branco",
       [](auto& f) { f.Memo1->setLines({QStringLiteral("  AB"), QStringLiteral("CD  ")}); },
       {"33,8 AB  CD"},
       {}},
      {"graus zero", [](auto& f) { f.edGrau1->setText(QStringLiteral("0")); }, {}, {"35,122 0 GRAUS"}},
      {"graus vazio", [](auto& f) { f.edGrau1->setText(QString()); }, {"35,122  GRAUS"}, {}},
      {"sif digitado", [](auto& f) { f.EdtSif->setText(QStringLiteral(" 77")); }, {"41,49 SIF -  77"}, {}},
      {"sif em branco", [](auto& f) { f.EdtSif->setText(QStringLiteral("   ")); }, {"41,49 SIF - 1234"}, {}},
      {"meio de transporte",
       [](auto& f) {
         f.edMeioTransporte->setText(QStringLiteral("RODOVIARIO"));
         f.edPlaca->setText(QStringLiteral("ABC1234"));
       },
       {"43,36 RODOVIARIO"},
       {}},
      {"placa", [](auto& f) { f.edPlaca->setText(QStringLiteral("ABC1234")); }, {"43,36 ROD: ABC1234"}, {}},
      {"lacre", [](auto& f) {
         f.AdrockDateTimeEdit3->setTime(QTime(14, 5));
         f.edNumeroLacre->setText(QStringLiteral("L-99"));
         f.edVias->setValue(2);
       },
       {"45,49 14:05:00", "45,106 L-99", "47,99 02"},
       {}},
  };
  nota(9001, 1234, 3);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    auto* f = formulario(9001, 1234);
    f->edGrau1->setText(QStringLiteral("5"));
    c.prepara(*f);
    ASSERT_TRUE(imprime(f));
    ASSERT_EQ(paginas(), 1);
    const QStringList p = pagina(0);
    for (const QString& t : c.presentes)
      EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.join(u'\n').toStdString();
    for (const QString& t : c.ausentes)
      EXPECT_FALSE(p.contains(t)) << t.toStdString();
    if (f->AdrockDateTimeEdit3->time() == QTime(0, 0)) {  // a seal time of zero prints nothing
      EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QStringLiteral("45,49 ")); }));
    }
    delete f;
  }
}

// One row on each variant: the item columns, the block's first line and its date line.
TEST_F(Certificado, VariantesDasCincoCamadas) {
  struct Caso {
    const char* exportacao;
    int produto;  // 101 edible, 102 inedible
    int s;
    std::vector<int> item;  // weight, quantity, volume kind columns
    QStringList bloco;
  };
  const QString peso = direita("10,000", 15), qtd = direita("1,00", 10);
  const Caso casos[] = {
      {"ex_impressao_certificado_sanitario_gorvant", 101, 16, {80, 103, 122}, {"35,30 1234", "50,150 2024", "47,99 03"}},
      {"ex_impressao_certificado_sanitario_gorvant", 102, 19, {78, 100, 119},
       {"34,30 1234", "34,78 " + peso, "38,37 GORVANT", "47,95 03", "49,62 " + direita("LONDRINA - PR", 30), "49,150 2024"}},
      {"ex_impressao_certificado_sanitario_ferrasko", 101, 18, {80, 103, 122},
       {"35,30 1234", "49,53 " + direita("LONDRINA - PR", 30), "49,92 04", "49,108 Marco", "49,142 2024"}},
      {"ex_impressao_certificado_sanitario_ferrasko", 102, 18, {78, 100, 119}, {"34,30 1234", "49,150 2024"}},
      {"ex_impressao_certificado_sanitario_gorvant_pentrova", 102, 17, {85, 106, 130},
       {"29,30 1234", "29,85 " + peso, "37,40 SIF - 1234", "39,34 ROD: ", "43,85 03", "47,117 Marco"}},
      {"ex_impressao_certificado_sanitario_gorvant_belvosta", 101, 20, {77, 100, 130},
       {"38,30 1234", "40,115 GORVANT ALIMENTOS 1", "48,49 XXXXXX", "50,90 03", "53,117 Marco", "53,150 24"}},
      {"ex_ImpressaoCertificadoSanitarioGorvantAmbrezo", 102, 16, {80, 103, 122}, {"35,30 1234", "50,150 2024"}},
  };
  int seq = 9000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.exportacao) + " " + std::to_string(c.produto));
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_CERTIFICADO_INSPECAO = :n"),
         {{QStringLiteral("n"), QString::fromLatin1(c.exportacao)}});
    ++seq;
    nota(seq, 1234, 1, c.produto);
    auto* f = formulario(seq, 1234);
    ASSERT_TRUE(imprime(f));
    const QStringList p = pagina(0);
    const QString l = QString::number(c.s);
    QStringList esperados = {l + ",8 ITEM 01", l + QStringLiteral(",%1 ").arg(c.item.at(0)) + peso,
                             l + QStringLiteral(",%1 ").arg(c.item.at(1)) + qtd,
                             l + QStringLiteral(",%1 ").arg(c.item.at(2)) + (c.produto == 101 ? "CAIXAS" : "TAMBOR")};
    esperados << c.bloco;
    for (const QString& t : esperados)
      EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.join(u'\n').toStdString();
    delete f;
  }
}

// The edible flag is read for the certified invoice only: another company's invoice of the same number
// neither decides the variant nor stands in for a missing one.
TEST_F(Certificado, MesmoNumeroEmOutraEmpresa) {
  nota(9001, 1234, 1, 102, 2);  // inedible, company 2, first in the table
  nota(9002, 1234, 1, 101, 1);  // edible, the certified one
  auto* f = formulario(9002, 1234);
  ASSERT_TRUE(imprime(f));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("16,8 ITEM 01")));
}

TEST_F(Certificado, SemProdutosCadastrados) {
  nota(9001, 1234, 1, 555);  // a line whose product is not registered
  nota(9002, 1234, 1, 101, 2);  // the same number in another company
  auto* f = formulario(9001, 1234);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não há produtos para imprimir!"));
  EXPECT_FALSE(imprime(f));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(paginas(), 0);
}

TEST_F(Certificado, FormularioPadroesDaEmpresa) {
  exec(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(2); END;"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SERIE_CERTIFICADO = 'B', GRAUS_CERTIFICADO = 4, VIAS_CERTIFICADO = 2,"
                      " INFORMAR_NUMERO_SIF = 1 WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (2)"));
  auto* f = formulario(9001, 1234, 1);
  EXPECT_EQ(f->edSerie->Text(), QStringLiteral("B"));
  EXPECT_EQ(f->edGrau1->Text(), QStringLiteral("4"));
  EXPECT_EQ(f->edVias->Value(), 2);
  EXPECT_FALSE(f->EdtSif->isHidden());
  EXPECT_EQ(f->EdtSif->Text(), QStringLiteral("2234"));  // the connection's company, not the invoice's
  auto* g = formulario(9001, 1234, 2);
  EXPECT_EQ(g->edSerie->Text(), QStringLiteral("1"));
  EXPECT_EQ(g->edGrau1->Text(), QStringLiteral("0"));
  EXPECT_EQ(g->edVias->Value(), 3);
  EXPECT_TRUE(g->EdtSif->isHidden());
  EXPECT_EQ(g->EdtSif->Text(), QString());
  auto* h = formulario(9001, 1234, 3);  // no row: empty edits
  EXPECT_EQ(h->edSerie->Text(), QString());
  EXPECT_TRUE(h->EdtSif->isHidden());
}

TEST_F(Certificado, RecusasDoFormulario) {
  nota(9001, 1234, 1);
  auto* f = formulario(9001, 1234);
  {
    zorda::ui::ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Informe o tipo de Documento para imprimir!"));
    f->B_VisualizaClick(f->B_Visualiza);
    EXPECT_EQ(script.verify(), QString());
  }
  {
    // no guide configured: the guide dispatch's failure
    zorda::ui::ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!\n"
                                                              "Motivo: nenhum layout de impressão está configurado em "
                                                              "ZORDA.CONFIG_ZORDA.IMPRIME_GUIA_TRANSITO."));
    f->rgTipoDocumento->setItemIndex(0);
    f->B_VisualizaClick(f->B_Visualiza);
    EXPECT_EQ(script.verify(), QString());
  }
  {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_CERTIFICADO_INSPECAO = 'ex_impressao_certificado_sanitario_nenhum'"));
    zorda::ui::ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!\n"
                                                              "Motivo: a biblioteca não tem o layout \"ex_impressao_certificado_sanitario_nenhum\" "
                                                              "para esta impressão."));
    EXPECT_TRUE(imprime(f));
    EXPECT_EQ(script.verify(), QString());
  }
  auto* g = formulario(9999, 1);  // an invoice without report rows
  zorda::ui::ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não há produtos para imprimir!"));
  EXPECT_FALSE(imprime(g));
  EXPECT_EQ(script.verify(), QString());
}

// The guide's page by configured name: 44 x 136 first, then the row's values; 0 keeps what the
// printer holds.
// Line breaks become blanks within the length of the text trimmed of blanks and control characters
// at both ends (a no-break space is no blank); what lies past it stays.
TEST(RemoveChar, SoDentroDoComprimentoAparado) {
  const struct {
    const char* passo;
    QString texto, esperado;
  } casos[] = {
      {"dois brancos, A, CR, LF, B", QStringLiteral("  A\r\nB"), QStringLiteral("  A \nB")},
      {"sem brancos a esquerda", QStringLiteral("A\r\nB\r"), QStringLiteral("A  B\r")},
      {"vazio", QString(), QString()},
      {"um controle no fim", QStringLiteral("  A\r\n") + QChar(1), QStringLiteral("  A\r\n") + QChar(1)},
      {"um espaco rigido no fim", QStringLiteral("  A\r\n") + QChar(0xA0), QStringLiteral("  A \n") + QChar(0xA0)},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(c.texto), c.esperado) << c.passo;
}

TEST(PaginaDaGuia, PorNomeExato) {
  struct Caso {
    const char* nome;
    int resultado;
    PaginaCertificado pagina;
    bool comestivel;
  };
  const Caso casos[] = {
      {"ex_impressao_guia_transito_yastren_ulmar", 0, {51, 136, 0, 0}, false},
      {"ex_impressao_guia_transito_gorvant", 0, {57, 155, 8, 20}, false},
      {"ex_ImpressaoGuiaTransitoGorvantAmbrezo", 0, {57, 155, 8, 20}, false},
      {"ex_impressao_guia_transito_gorvant_pentrova", 0, {57, 155, 8, 20}, false},
      {"ex_impressao_guia_transito_ambrezo", 0, {44, 136, 6, 20}, false},
      {"ex_impressao_guia_transito_derquino", 0, {64, 160, 8, 17}, false},
      {"ex_impressao_guia_transito_pellaris", 0, {51, 136, 6, 17}, false},
      {"ex_ImpressaoGuiaTransitoZenTaro", 0, {48, 133, 6, 17}, false},
      {"ex_ImpressaoGuiaTransitoZentaro", 0, {44, 136, 0, 0}, false},
      {"ex_impressao_guia_transito_merquila", 0, {64, 133, 8, 17}, false},
      {"ex_impressao_guia_transito_saventi_lorquema", 0, {48, 136, 0, 0}, false},
      {"ex_impressao_guia_transito_malvotta", 0, {44, 136, 6, 17}, true},
      {"ex_impressao_guia_transito_malvotta", 1, {63, 140, 8, 17}, true},
      {"ex_impressao_guia_transito_ostravia", 0, {44, 136, 6, 17}, true},
      {"ex_impressao_guia_transito_ostravia", 1, {44, 136, 6, 17}, true},
      {"ex_impressao_guia_transito_avulso_malvottino", 0, {44, 136, 0, 0}, false},
      {"EX_IMPRESSAO_GUIA_TRANSITO_GORVANT", 0, {44, 136, 0, 0}, false},
  };
  for (const Caso& c : casos) {
    const PaginaGuia g = paginaDaGuia(QString::fromLatin1(c.nome), c.resultado);
    EXPECT_EQ(std::tuple(g.pagina.linhas, g.pagina.colunas, g.pagina.lpp, g.pagina.cpp, g.comestivel),
              std::tuple(c.pagina.linhas, c.pagina.colunas, c.pagina.lpp, c.pagina.cpp, c.comestivel))
        << c.nome << " " << c.resultado;
  }
}

// A Gorvant guide, then a certificate of a name without a row: the certificate keeps the guide's
// columns, pitch and line spacing, with 44 lines.
TEST_F(Certificado, GuiaGorvantEDepoisCertificadoSemLinha) {
  nota(9001, 1234, 1);
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_GUIA_TRANSITO = ' ex_impressao_guia_transito_gorvant ',"
                      " IMPRIME_CERTIFICADO_INSPECAO = 'ex_impressao_certificado_sanitario_nenhum'"));
  auto* f = formulario(9001, 1234);
  f->rgTipoDocumento->setItemIndex(0);
  f->B_VisualizaClick(f->B_Imprime);
  EXPECT_EQ(g_guia.chamadas, 1);
  EXPECT_EQ(std::tuple(g_guia.linhas, g_guia.colunas, g_guia.lpp, g_guia.cpp),
            std::tuple(57, 155, zorda::printing::TLinha::Oito, zorda::printing::TSize::S20cpp));
  EXPECT_EQ(g_guia.comestivel, 0);
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_TRUE(captura.documents().at(0).document.pages.at(0).placedTexts().contains(QStringLiteral("23,32 [comp17] 1234")));
  zorda::ui::ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!\n"
                                                            "Motivo: a biblioteca não tem o layout \"ex_impressao_certificado_sanitario_nenhum\" "
                                                            "para esta impressão."));
  EXPECT_TRUE(imprime(f));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(std::tuple(f->RDprint1->TamanhoQteLinhas, f->RDprint1->TamanhoQteColunas, f->RDprint1->TamanhoQteLPP,
                       f->RDprint1->FonteTamanhoPadrao),
            std::tuple(44, 155, zorda::printing::TLinha::Oito, zorda::printing::TSize::S20cpp));
}

// The Ambrezo guide's report text is taken even when a certificate prints, and stays.
TEST_F(Certificado, RelatorioDaGuiaAmbrezoTambemNoCertificado) {
  nota(9001, 1234, 2);
  auto* f = formulario(9001, 1234);
  ASSERT_TRUE(imprime(f));
  EXPECT_EQ(f->Q_Relatorio->findField(QStringLiteral("CODIGO_PRODUTO_SIF")), nullptr);
  EXPECT_NE(f->Q_Relatorio->findField(QStringLiteral("DATA_EMISSAO")), nullptr);
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_ambrezo'"));
  ASSERT_TRUE(imprime(f));
  ASSERT_NE(f->Q_Relatorio->findField(QStringLiteral("CODIGO_PRODUTO_SIF")), nullptr);
  EXPECT_EQ(f->Q_Relatorio->fields().at(0)->fieldName(), QStringLiteral("CODIGO_PRODUTO_SIF"));
  EXPECT_EQ(f->Q_Relatorio->fieldByName(QStringLiteral("CODIGO_PRODUTO_SIF")).asString(), QStringLiteral("101/1234"));
  EXPECT_EQ(f->Q_Relatorio->findField(QStringLiteral("DATA_EMISSAO")), nullptr);
  EXPECT_EQ(f->Q_Relatorio->fieldByName(QStringLiteral("PESO")).asFloat(), 10.0);  // one row per item description
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_gorvant'"));
  f->rgTipoDocumento->setItemIndex(0);
  f->B_VisualizaClick(f->B_Visualiza);
  EXPECT_NE(f->Q_Relatorio->findField(QStringLiteral("CODIGO_PRODUTO_SIF")), nullptr);  // for the form's life
  EXPECT_EQ(g_guia.chamadas, 1);
}

// The edible check of the Malvotta and Ostravia names runs before the printer opens: it keys the
// invoice itself, a mix reads edible, no product stops with the message; the Malvotta name finds no
// export.
TEST_F(Certificado, ComestivelDasGuiasMalvottaEOstravia) {
  nota(9001, 1234, 1, 102);  // inedible
  nota(9002, 1234, 1, 101, 2);  // another company's invoice of the same number, edible
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_ostravia'"));
  auto* f = formulario(9001, 1234);
  f->rgTipoDocumento->setItemIndex(0);
  f->B_VisualizaClick(f->B_Imprime);
  EXPECT_EQ(g_guia.comestivel, 0);
  EXPECT_EQ(std::tuple(g_guia.linhas, g_guia.colunas, g_guia.lpp), std::tuple(44, 136, zorda::printing::TLinha::Seis));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
                      " DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA)"
                      " VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, 9001, 101, 'CARNE', 1, 10, 1, 1, 'KG')"));
  f->B_VisualizaClick(f->B_Imprime);
  EXPECT_EQ(g_guia.comestivel, 1);  // the mix
  EXPECT_EQ(f->VerificaProdutoComestivelNaoComestivel(), 1);

  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_malvotta'"));
  {
    zorda::ui::ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!\n"
                                                              "Motivo: a biblioteca não tem o layout \"ex_impressao_guia_transito_malvotta\" "
                                                              "para esta impressão."));
    f->B_VisualizaClick(f->B_Imprime);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(f->layout_comestivel, 1);
  EXPECT_EQ(std::tuple(f->RDprint1->TamanhoQteLinhas, f->RDprint1->TamanhoQteColunas, f->RDprint1->TamanhoQteLPP),
            std::tuple(63, 140, zorda::printing::TLinha::Oito));

  // items whose product has no row: the report has rows, the check none
  nota(9003, 77, 1, 555);
  auto* g = formulario(9003, 77);
  g->rgTipoDocumento->setItemIndex(0);
  const int documentos = int(captura.documents().size());
  zorda::ui::ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não há produtos para imprimir!"));
  EXPECT_THROW(g->B_VisualizaClick(g->B_Imprime), zorda::ui::EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(int(captura.documents().size()), documentos);
  EXPECT_EQ(g_guia.chamadas, 2);
}

// A name differing from the export in case: its page row applies, the dispatch fails.
TEST_F(Certificado, GuiaComNomeDeOutraCaixa) {
  nota(9001, 1234, 1);
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_GUIA_TRANSITO = 'ex_ImpressaoGuiaTransitoZenTaro'"));
  auto* f = formulario(9001, 1234);
  f->rgTipoDocumento->setItemIndex(0);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!\n"
                                                            "Motivo: a biblioteca não tem o layout \"ex_ImpressaoGuiaTransitoZenTaro\" "
                                                            "para esta impressão."));
  f->B_VisualizaClick(f->B_Imprime);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_guia.chamadas, 0);
  EXPECT_EQ(std::tuple(f->RDprint1->TamanhoQteLinhas, f->RDprint1->TamanhoQteColunas), std::tuple(48, 133));
}

// ---- the totals blocks, each set written out by hand from its position table

using Rotina = void (TF_Rel_Nota_Avulsa_Certificado_Inspecao::*)();

struct CasoBloco {
  const char* nome;
  Rotina rotina;
  bool metodoC, dados;
  QStringList esperado;
};

QString c17(int l, int c, const QString& t) { return QStringLiteral("%1,%2 [comp17] %3").arg(l).arg(c).arg(t); }
QString nor(int l, int c, const QString& t) { return QStringLiteral("%1,%2 [normal] %3").arg(l).arg(c).arg(t); }

const QString kPeso = QString(9, u' ') + QStringLiteral("20,000");
const QString kQtde = QString(6, u' ') + QStringLiteral("2,00");
const QString kLugar = QString(16, u' ') + QStringLiteral("LONDRINA,");
const QString kOrigem = QStringLiteral("FRIGORIFICO 1- S.I.F ");
const QString kEmpresa = QStringLiteral("GORVANT ALIMENTOS 1");
const QString kConsig = QStringLiteral("MERCADO BOM PRECO LTDA");
const QString kDestino = QStringLiteral("MARINGA - PR");

std::vector<CasoBloco> casosDosBlocos() {
  using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
  return {
      {"certificado, outro", &F::ImprimeTotaisCertificadoSanitario, false, false,
       {c17(23, 32, "1234"), c17(23, 60, "1"), c17(23, 76, kPeso), c17(23, 97, kQtde), c17(23, 113, "0 GRAUS"),
        c17(27, 33, "SAVENTI"), c17(26, 95, kConsig), c17(29, 35, "CAMINHAO"), c17(29, 96, kDestino),
        c17(30, 47, "08:15:00"), c17(30, 100, "L-77"), c17(31, 87, "03"), nor(34, 94, "04"), nor(34, 106, "Marco"),
        nor(34, 135, "2024")}},
      {"certificado, METODO_C", &F::ImprimeTotaisCertificadoSanitario, true, false,
       {c17(23, 24, "1234"), c17(23, 44, "1"), c17(23, 66, kPeso), c17(23, 87, kQtde), c17(23, 103, "0 GRAUS"),
        c17(26, 31, "LONDRINA - PR"), c17(26, 95, kEmpresa), c17(28, 97, kEmpresa), c17(27, 25, "SAVENTI"),
        c17(27, 99, kConsig), c17(29, 28, "CAMINHAO"), c17(29, 92, kDestino), c17(30, 38, "08:15:00"), c17(30, 89, "L-77"),
        c17(31, 79, "03"), nor(34, 87, "04"), nor(34, 97, "Marco"), nor(34, 122, "2024")}},
      {"certificado, outro, dados da empresa", &F::ImprimeTotaisCertificadoSanitario, false, true,
       {c17(23, 32, "1234"), c17(23, 60, "1"), c17(23, 76, kPeso), c17(23, 97, kQtde), c17(23, 113, "0 GRAUS"),
        c17(26, 37, "CAMPO VERDE - MT"), c17(26, 103, "GORVANT MATRIZ S.A."), c17(27, 33, "SAVENTI"), c17(26, 95, kConsig),
        c17(28, 47, "S.I.F. 2937"), c17(28, 103, "GORVANT MATRIZ S.A."), c17(29, 39, "Rodoviario - CAMINHAO"),
        c17(29, 96, kDestino), c17(30, 47, "08:15:00"), c17(30, 100, "L-77"), c17(31, 87, "03"), nor(34, 94, "04"),
        nor(34, 106, "Marco"), nor(34, 135, "2024")}},
      {"Saventi, outro", &F::ImprimeTotaisGuiaTransitoSaventi, false, false,
       {c17(23, 32, "1234"), c17(23, 60, "1"), c17(23, 76, kPeso), c17(23, 97, kQtde), c17(23, 113, "0 GRAUS"),
        c17(27, 33, "SAVENTI"), c17(27, 103, kConsig), c17(28, 35, "CAMINHAO"), c17(29, 96, kDestino),
        c17(30, 47, "08:15:00"), c17(30, 100, "L-77"), c17(31, 87, "03"), nor(34, 94, "04"), nor(34, 106, "Marco"),
        nor(34, 135, "2024")}},
      {"Saventi, METODO_C", &F::ImprimeTotaisGuiaTransitoSaventi, true, false,
       {c17(23, 25, "1234"), c17(23, 55, "1"), c17(23, 71, kPeso), c17(23, 92, kQtde), c17(23, 107, "0 GRAUS"),
        c17(24, 31, "LONDRINA - PR"), c17(24, 95, kEmpresa), c17(26, 97, kEmpresa), c17(26, 41, kOrigem),
        c17(25, 28, "SAVENTI"), c17(25, 98, kConsig), c17(27, 30, "CAMINHAO"), c17(27, 92, kDestino),
        c17(28, 40, "08:15:00"), c17(28, 96, "L-77"), c17(29, 80, "03"), nor(32, 25, kLugar), nor(32, 77, "04"),
        nor(32, 95, "Marco"), nor(32, 126, "2024")}},
      {"Saventi Lorquema, outro", &F::ImprimeTotaisGuiaTransitoSaventiLorquema, false, false,
       {c17(24, 25, "1234"), c17(24, 55, "1"), c17(24, 71, kPeso), c17(24, 92, kQtde), c17(24, 107, "0 GRAUS"),
        c17(27, 26, "SAVENTI"), c17(27, 87, kConsig), c17(29, 26, "CAMINHAO"), c17(29, 87, kDestino),
        c17(30, 50, "08:15:00"), c17(30, 87, "L-77"), c17(31, 60, "03"), nor(34, 75, "04"), nor(34, 95, "Marco"),
        nor(34, 120, "2024")}},
      {"Saventi Lorquema, METODO_C", &F::ImprimeTotaisGuiaTransitoSaventiLorquema, true, false,
       {c17(24, 25, "1234"), c17(24, 55, "1"), c17(24, 71, kPeso), c17(24, 92, kQtde), c17(24, 107, "0 GRAUS"),
        c17(26, 26, "LONDRINA - PR"), c17(26, 87, kEmpresa), c17(28, 87, kEmpresa), c17(28, 27, kOrigem),
        c17(27, 26, "SAVENTI"), c17(27, 87, kConsig), c17(29, 26, "CAMINHAO"), c17(29, 87, kDestino),
        c17(30, 30, "08:15:00"), c17(30, 87, "L-77"), c17(31, 56, "03"), nor(34, 23, kLugar), nor(34, 70, "04"),
        nor(34, 93, "Marco"), nor(34, 117, "24")}},
      {"Derquino", &F::ImprimeTotaisCertificadoSanitarioDerquino, false, false,
       {c17(38, 25, "1234"), c17(38, 83, "1"), c17(38, 135, "0 GRAUS"), c17(41, 34, "LONDRINA - PR"), c17(41, 101, kEmpresa),
        c17(42, 103, kConsig), c17(43, 41, kOrigem), c17(43, 100, kEmpresa), c17(44, 33, "CAMINHAO"), c17(44, 98, kDestino),
        c17(45, 48, "08:15:00"), c17(46, 30, "L-77"), c17(47, 99, "03"), nor(51, 68, kLugar), nor(51, 114, "04"),
        nor(51, 125, "Marco"), nor(51, 151, "2024")}},
      {"Derquino, dados da empresa", &F::ImprimeTotaisCertificadoSanitarioDerquino, true, true,
       {c17(38, 25, "1234"), c17(38, 83, "1"), c17(38, 135, "0 GRAUS"), c17(41, 34, "LONDRINA - PR"), c17(41, 101, kEmpresa),
        c17(42, 103, kConsig), c17(43, 41, "S.I.F. 2937"), c17(43, 103, "GORVANT MATRIZ S.A."), c17(43, 100, kEmpresa),
        c17(44, 33, "Rodoviario - CAMINHAO"), c17(44, 98, kDestino), c17(45, 48, "08:15:00"), c17(46, 30, "L-77"),
        c17(47, 99, "03"), nor(51, 68, kLugar), nor(51, 114, "04"), nor(51, 125, "Marco"), nor(51, 151, "2024")}},
      {"Pellaris (data de emissão)", &F::ImprimeTotaisGuiaTransitoPellaris, true, false,
       {c17(24, 25, "1234"), c17(24, 55, "1"), c17(24, 71, kPeso), c17(24, 89, kQtde), c17(24, 107, "0 GRAUS"),
        c17(27, 28, "LONDRINA - PR"), c17(27, 88, kEmpresa), c17(29, 90, kEmpresa), c17(29, 36, kOrigem),
        c17(28, 26, "PELLARIS - S.I.F.: 4410"), c17(28, 90, kConsig), c17(30, 27, "CAMINHAO"), c17(30, 87, kDestino),
        c17(31, 38, "08:15:00"), c17(31, 89, "L-77"), c17(32, 78, "03"), nor(35, 28, kLugar), nor(35, 73, "15"),
        nor(35, 96, "Fevereiro"), nor(35, 121, "2023")}},
  };
}

class BlocosDeTotais : public Certificado {
 public:
  void SetUp() override {
    Certificado::SetUp();
    ini = dir.filePath(QStringLiteral("zorda.ini"));
    QFile arquivo(ini);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("[layouts]\nsif_certificado_sanitario=2937\nsif_derquino=2937\nsif_guia_transito_pellaris=4410\n");
    arquivo.close();
    anterior = qgetenv("ZORDA_SETTINGS");
    qputenv("ZORDA_SETTINGS", ini.toLocal8Bit());
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET ESTABELECIMENTO_ORIGEM = 'FRIGORIFICO 1' WHERE CODIGO_EMPRESA = 1"));
    nota(9001, 1234, 2);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET DATA_EMISSAO = DATE '2023-02-15' WHERE SEQUENCIAL_NOTA_SAIDA = 9001"));
  }
  void TearDown() override {
    if (anterior.isNull())
      qunsetenv("ZORDA_SETTINGS");
    else
      qputenv("ZORDA_SETTINGS", anterior);
    Certificado::TearDown();
  }
  // The block the routine prints on the report's first row with the layout's totals and the form's edits.
  QStringList bloco(Rotina rotina, bool metodoC, bool dados) {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = :m"),
         {{QStringLiteral("m"), metodoC ? QStringLiteral("METODO_C") : QString()}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = :d WHERE CODIGO_EMPRESA = 1"),
         {{QStringLiteral("d"), dados ? 1 : 0}});
    std::unique_ptr<TF_Rel_Nota_Avulsa_Certificado_Inspecao> f(formulario(9001, 1234));
    f->defineDocumento(QStringLiteral("GORVANT MATRIZ S.A."), QStringLiteral("CAMPO VERDE - MT"));
    f->edMeioTransporte->setText(QStringLiteral("CAMINHAO"));
    f->edNumeroLacre->setText(QStringLiteral("L-77"));
    f->AdrockDateTimeEdit3->setDateTime(QDateTime(QDate(1899, 12, 30), QTime(8, 15)));
    f->Q_Relatorio->paramByName(QStringLiteral("NOTA_SAIDA")).setValue(9001);
    f->Q_Relatorio->open();
    f->Total_Peso = 20;
    f->Total_Quantidade = 2;
    f->Consignatario_Ini = f->Q_Relatorio->fieldByName(QStringLiteral("CONSIGNATARIO")).asString();
    f->Destino_Ini = f->Q_Relatorio->fieldByName(QStringLiteral("DESTINO")).asString();
    f->VerificaDiversos();
    captura.clear();
    f->RDprint1->Abrir();
    ((*f).*rotina)();
    f->RDprint1->Fechar();
    if (captura.documents().isEmpty())
      return {};
    return captura.documents().at(0).document.pages.at(0).placedTexts();
  }
  QTemporaryDir dir;
  QString ini;
  QByteArray anterior;
};

TEST_F(BlocosDeTotais, CadaRotinaECadaConjunto) {
  for (const CasoBloco& c : casosDosBlocos()) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(bloco(c.rotina, c.metodoC, c.dados), c.esperado);
  }
}

// With calculo_faturamento empty the other set prints; the Derquino guide block is the certificate's.
TEST_F(BlocosDeTotais, DerquinoIgualEMetodoVazio) {
  using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
  for (bool dados : {false, true})
    EXPECT_EQ(bloco(&F::ImprimeTotaisGuiaTransitoDerquino, false, dados), bloco(&F::ImprimeTotaisCertificadoSanitarioDerquino, true, dados));
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_A'"));
  const QStringList a = bloco(&F::ImprimeTotaisGuiaTransitoSaventi, false, false);
  EXPECT_TRUE(a.contains(c17(23, 32, "1234"))) << a.join(u'\n').toStdString();
}

// "DIVERSOS" takes the consignee's and destination's places when both ends differ; one side
// differing keeps the names; the decision is not revised.
TEST_F(BlocosDeTotais, DiversosSoComOsDoisLadosDiferentes) {
  auto* f = formulario(9001, 1234);
  f->Q_Relatorio->paramByName(QStringLiteral("NOTA_SAIDA")).setValue(9001);
  f->Q_Relatorio->open();
  f->Consignatario_Ini = QStringLiteral("OUTRO");
  f->Destino_Ini = f->Q_Relatorio->fieldByName(QStringLiteral("DESTINO")).asString();
  f->VerificaDiversos();
  EXPECT_FALSE(f->ImprimeDiversos);
  EXPECT_TRUE(f->ChecouDiversos);
  f->Destino_Ini = QStringLiteral("OUTRO");
  f->VerificaDiversos();
  EXPECT_FALSE(f->ImprimeDiversos);
  auto* g = formulario(9001, 1234);
  g->Q_Relatorio->paramByName(QStringLiteral("NOTA_SAIDA")).setValue(9001);
  g->Q_Relatorio->open();
  g->Consignatario_Ini = g->Destino_Ini = QStringLiteral("OUTRO");
  g->VerificaDiversos();
  EXPECT_TRUE(g->ImprimeDiversos);
  g->RDprint1->Abrir();
  g->ImprimeTotaisGuiaTransitoSaventi();
  g->RDprint1->Fechar();
  const QStringList p = captura.documents().at(0).document.pages.at(0).placedTexts();
  EXPECT_TRUE(p.contains(c17(27, 103, "DIVERSOS")));
  EXPECT_TRUE(p.contains(c17(27, 92, "DIVERSOS")));
  EXPECT_FALSE(p.contains(c17(29, 96, kDestino)));
}

// The screen's demo row is the demo's printed invoice with edible products: the configured Gorvant
// certificate prints its items on the edible form.
class CertificadoDemo : public LibraryTest {
 public:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    g_app = &app;
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::CertificadoSanitario>(kGorvant, &ImprimeCertificadoSanitarioGorvant)}});
  }
  void TearDown() override {
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

TEST_F(CertificadoDemo, ATelaAbreNaNotaComestivelDaDemonstracao) {
  const zorda::ui::ScreenEntry* tela =
      zorda::ui::ScreenRegistry::instance().find(QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"));
  ASSERT_NE(tela, nullptr);
  ASSERT_EQ(tela->demoKeys.size(), 1);
  const double seq = zorda::ui::screenKeyNumber(tela->demoKeys.at(0));
  auto q = novaQuery(QStringLiteral("SELECT NOTA_SAIDA, CODIGO_EMPRESA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S"));
  q->paramByName(QStringLiteral("S")).setValue(seq);
  q->open();
  ASSERT_FALSE(q->eof());
  auto* f = zorda::ui::create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&app);
  f->defineNota(seq, q->fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat(), q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  f->FormShow(f);
  f->rgTipoDocumento->setItemIndex(1);
  f->B_VisualizaClick(f->B_Imprime);
  ASSERT_EQ(captura.documents().size(), 1);
  QStringList itens;
  for (const auto& t : captura.documents().at(0).document.pages.value(0).texts)
    if (t.column == 8 && t.line < 33)
      itens << QStringLiteral("%1 %2").arg(t.line).arg(t.text);
  EXPECT_EQ(itens.mid(0, 2), QStringList({QStringLiteral("16 CARNE BOVINA RESFRIADA - FRALDINHA"),
                                          QStringLiteral("17 CARNE BOVINA RESFRIADA - PICANHA")}));
  delete f;
}

TEST(PaginaDoCertificado, PorNomeExato) {
  for (const char* nome : {"ex_impressao_certificado_sanitario_gorvant", "ex_impressao_certificado_sanitario_gorvant_pentrova",
                           "ex_impressao_certificado_sanitario_gorvant_belvosta", "ex_ImpressaoCertificadoSanitarioGorvantAmbrezo",
                           "ex_impressao_certificado_sanitario_ferrasko"}) {
    const PaginaCertificado p = paginaDoCertificado(QString::fromLatin1(nome));
    EXPECT_EQ(std::tuple(p.linhas, p.colunas, p.lpp, p.cpp), std::tuple(57, 155, 8, 20)) << nome;
  }
  const PaginaCertificado outro = paginaDoCertificado(QStringLiteral("EX_IMPRESSAO_CERTIFICADO_SANITARIO_GORVANT"));
  EXPECT_EQ(std::tuple(outro.linhas, outro.colunas, outro.lpp, outro.cpp), std::tuple(44, 0, 0, 0));
}

TEST(SqlComestivel, MarcaLogoAposSelect) {
  EXPECT_TRUE(sqlComestivel(QStringLiteral("/*PRG#8276*/")).startsWith(QStringLiteral("SELECT /*PRG#8276*/ DISTINCT NVL")));
  EXPECT_TRUE(sqlComestivel(QString()).startsWith(QStringLiteral("SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ")));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
