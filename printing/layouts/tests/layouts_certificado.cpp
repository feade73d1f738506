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
                                                                    &ImprimeCertificadoSanitarioFerrasko)}});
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
    zorda::ui::ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("A impressão de guias de trânsito ainda não está instalada."));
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
