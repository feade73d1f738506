#pragma once
// The transit guides' test bench: a printed invoice of the Gorvant plant, the certificate and guide
// print form on it, the fourteen guides behind the form's dispatch, and the captured pages written as
// "line,column text" (font sets other than comp17 in brackets) for comparison with pages written by
// hand from the layouts' tables.

#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoDerquino.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoGorvantAmbrezo.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoMalvotta.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoMerquila.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoOstravia.h"
#include "printing/layouts/guide/U_ImpressaoGuiaTransitoAvulsoZentaro.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Ambrezo.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Dravonne.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Gorvant.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Gorvant_Pentrova.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Kelvasc.h"
#include "printing/layouts/guide/U_Impressao_Guia_Transito_Avulso_Pellaris.h"
#include "printing/layouts/guide/U_impressaoGuiaTransitoAvulsoSaventi.h"
#include "printing/layouts/guide/U_impressaoGuiaTransitoAvulsoSaventiLorquema.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <dlfcn.h>
#include <algorithm>

// The guides exported by the test program as the library exports them (the dispatch finds a name
// among the program's own exports). One test program includes this header once.
namespace guiatest {
inline zorda::ui::TApplication* g_app = nullptr;
}
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_dravonne, zorda::layouts::guia::ImprimeGuiaTransitoDravonne)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_kelvasc, zorda::layouts::guia::ImprimeGuiaTransitoKelvasc)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_ImpressaoGuiaTransitoZentaro, zorda::layouts::guia::ImprimeGuiaTransitoZentaro)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_gorvant, zorda::layouts::guia::ImprimeGuiaTransitoGorvant)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_gorvant_pentrova, zorda::layouts::guia::ImprimeGuiaTransitoGorvantPentrova)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_ImpressaoGuiaTransitoGorvantAmbrezo, zorda::layouts::guia::ImprimeGuiaTransitoGorvantAmbrezo)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_pellaris, zorda::layouts::guia::ImprimeGuiaTransitoPellaris)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressaoGuiaTransitoSaventi, zorda::layouts::guia::ImprimeGuiaTransitoSaventi)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_saventi_lorquema, zorda::layouts::guia::ImprimeGuiaTransitoSaventiLorquema)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_ambrezo, zorda::layouts::guia::ImprimeGuiaTransitoAmbrezo)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_derquino, zorda::layouts::guia::ImprimeGuiaTransitoDerquino)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_merquila, zorda::layouts::guia::ImprimeGuiaTransitoMerquila)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_avulso_malvottino, zorda::layouts::guia::ImprimeGuiaTransitoMalvotta)
ZORDA_PRINT_EXPORT(guiatest::g_app, GuiaTransito, ex_impressao_guia_transito_ostravia, zorda::layouts::guia::ImprimeGuiaTransitoOstravia)

namespace guiatest {

using namespace zorda::framework;
using zorda::layouts::certificado::TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using zorda::ui::TMsgDlgType;

inline QString direita(const QString& t, int n) { return t.rightJustified(n); }
inline QString dois(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
inline QStringList ordena(QStringList l) {
  std::sort(l.begin(), l.end());
  return l;
}

class Guia : public LibraryTest {
 public:
  void SetUp() override {
    LibraryTest::SetUp();
    g_app = &app;
    namespace g = zorda::layouts::guia;
    setLibraryExports(
        &app, {dlopen(nullptr, RTLD_NOW),
               {entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_dravonne", &g::ImprimeGuiaTransitoDravonne),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_kelvasc", &g::ImprimeGuiaTransitoKelvasc),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_ImpressaoGuiaTransitoZentaro", &g::ImprimeGuiaTransitoZentaro),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_gorvant", &g::ImprimeGuiaTransitoGorvant),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_gorvant_pentrova",
                                                            &g::ImprimeGuiaTransitoGorvantPentrova),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_ImpressaoGuiaTransitoGorvantAmbrezo",
                                                            &g::ImprimeGuiaTransitoGorvantAmbrezo),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_pellaris", &g::ImprimeGuiaTransitoPellaris),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressaoGuiaTransitoSaventi", &g::ImprimeGuiaTransitoSaventi),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_saventi_lorquema",
                                                            &g::ImprimeGuiaTransitoSaventiLorquema),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_ambrezo", &g::ImprimeGuiaTransitoAmbrezo),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_derquino", &g::ImprimeGuiaTransitoDerquino),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_merquila", &g::ImprimeGuiaTransitoMerquila),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_avulso_malvottino",
                                                            &g::ImprimeGuiaTransitoMalvotta),
                entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_ostravia", &g::ImprimeGuiaTransitoOstravia)}});
    relogio = zorda::layouts::certificado::relogioLocal;
    zorda::layouts::certificado::relogioLocal = [] { return QDateTime(QDate(2024, 3, 4), QTime(15, 30)); };
    for (int e : {1, 2, 3}) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CIDADE, UF, RAMO_ATIVIDADE, SIF,"
                          " ESTABELECIMENTO_ORIGEM) VALUES (:c, :n, 'LONDRINA', 'PR', 'FRIG', :s, 'EST')"),
           {{QStringLiteral("c"), e}, {QStringLiteral("n"), QStringLiteral("GORVANT ALIMENTOS %1").arg(e)},
            {QStringLiteral("s"), QString::number(e) + QStringLiteral("234")}});
    }
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO) VALUES ('R')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ENDERECO, NUMERO, CIDADE, UF)"
                        " VALUES (1, 1, 'MERCADO BOM PRECO LTDA', 'RUA A', '10', 'MARINGA', 'PR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF)"
                        " VALUES (1, 'MERCADO', 'MERCADO BOM PRECO LTDA', 1, 'PR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, SERIE_CERTIFICADO, GRAUS_CERTIFICADO, VIAS_CERTIFICADO)"
                        " VALUES (1, '1', 0, 3)"));
    produto(101, "CAIXAS", 1);
    produto(102, "TAMBOR", 0);
  }
  void TearDown() override {
    zorda::layouts::certificado::relogioLocal = relogio;
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }

  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }
  void produto(int codigo, const char* volume, int comestivel) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                        " COMESTIVEL, ESPECIE_VOLUME) VALUES (:c, :c, 'P', 'KG', :e, :v)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("e"), comestivel}, {QStringLiteral("v"), QString::fromLatin1(volume)}});
  }
  void configura(const char* guia) {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_GUIA_TRANSITO = :n"), {{QStringLiteral("n"), QString::fromLatin1(guia)}});
  }
  // A printed invoice of `linhas` rows "ITEM 01" ... of product `produto`, each of 10 kg and 1 piece.
  void nota(int seq, int numero, int linhas, int produto = 101, int empresa = 1, const QString& marca = QString()) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, ORIGEM,"
                        " CODIGO_CLIENTE, DATA_EMISSAO, MARCA) VALUES (:s, :n, :e, 'I', 'M', 1, DATE '2024-03-04', :m)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), empresa},
          {QStringLiteral("m"), marca.isEmpty() ? QVariant() : QVariant(marca)}});
    for (int i = 1; i <= linhas; ++i)
      item(seq, produto, QStringLiteral("ITEM ") + dois(i));
  }
  void item(int seq, int produto, const QString& descricao) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
                        " CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA)"
                        " VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :s, :p, :d, 1, 10, 1, 1, 'KG')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("p"), produto}, {QStringLiteral("d"), descricao}});
  }
  TF_Rel_Nota_Avulsa_Certificado_Inspecao* formulario(int seq, int numero, int empresa = 1) {
    auto* f = zorda::ui::create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&app);
    f->defineNota(seq, numero, empresa);
    f->defineDocumento(QStringLiteral("GORVANT ALIMENTOS EMISSORA"), QStringLiteral("LONDRINA - PR"));
    f->FormShow(f);
    return f;
  }
  // The guide on the form ("Guia Trânsito", print button): false when it ended by the silent abort.
  bool imprime(TF_Rel_Nota_Avulsa_Certificado_Inspecao* f) {
    f->rgTipoDocumento->setItemIndex(0);
    try {
      f->B_VisualizaClick(f->B_Imprime);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  const zorda::printing::MatrixDocument& documento(int d = 0) { return captura.documents().at(d).document; }
  int paginas(int d = 0) { return captura.documents().size() <= d ? 0 : int(documento(d).pages.size()); }
  // The texts of a page that are not blank, sorted: "line,column text", "[normal] " in front of the
  // text for a font set other than comp17.
  QStringList pagina(int p, int d = 0) {
    QStringList out;
    if (captura.documents().size() <= d)
      return out;
    for (const auto& t : documento(d).pages.value(p).texts) {
      if (t.text.trimmed().isEmpty())
        continue;
      const bool comp17 = t.styles == zorda::printing::TTiposFonte(zorda::printing::TTipoFonte::comp17);
      out << QStringLiteral("%1,%2 %3%4")
                 .arg(t.line)
                 .arg(t.column)
                 .arg(comp17 ? QString() : QStringLiteral("[") + zorda::printing::stylesName(t.styles) + QStringLiteral("] "), t.text);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  std::function<QDateTime()> relogio;
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

}  // namespace guiatest
