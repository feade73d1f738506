// "&Duplicata" on the billed-invoice list with a member of each path registered as an export: the
// selected invoices' titles print (port bytes, captured pages) and are marked; a configured name
// that no export answers shows the failure text; the base statement is chosen at each showing.

#include "duplicatastest.h"

#include "framework/PrintDispatch.h"

#include <QApplication>
#include <dlfcn.h>

using namespace zorda::billing;
using namespace zorda::framework;

namespace {
TApplication* g_app = nullptr;
void ImprimeDuplicataArquivo(dpl::FormaLista* f) { dpl::executa(membroArquivo(), f); }
void ImprimeDuplicataImpressora(dpl::FormaLista* f) { dpl::executa(membroImpressora(), f); }
}  // namespace

ZORDA_PRINT_EXPORT(g_app, Duplicata, ex_impressao_duplicata_arquivo, ImprimeDuplicataArquivo)
ZORDA_PRINT_EXPORT(g_app, Duplicata, ex_impressao_duplicata_impressora, ImprimeDuplicataImpressora)

namespace {

class ListaDuplicata : public DuplicataTest {
 protected:
  void SetUp() override {
    DuplicataTest::SetUp();
    g_app = &app;
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_arquivo", &ImprimeDuplicataArquivo),
                              entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_impressora",
                                                                       &ImprimeDuplicataImpressora)}});
    notaSaida(12, 20, 750);
    notaSaida(11, 10, 1234.56);
    titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
    titulo(121, 12, QStringLiteral("20-1"), QStringLiteral("04/03/2024"), 750);
  }
  void TearDown() override {
    setLibraryExports(&app, {});
    DuplicataTest::TearDown();
  }
  void configura(const QString& nome) {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_DUPLICATA = :n"), {{QStringLiteral("n"), nome}});
  }
  // The list on load 100 with the given invoices selected, "&Duplicata" pressed.
  void pressiona(const QList<int>& notas) {
    TF_Nota_Faturada* l = lista();
    l->DBGrid1->ClearSelection();
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      if (notas.contains(l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt()))
        l->DBGrid1->selectRow(row);
    l->b_imprime_duplicata->click();
  }
};

}  // namespace

TEST_F(ListaDuplicata, ArquivoTextoPelaLista) {
  ScriptedMessages script;
  pressiona({11, 12});
  EXPECT_EQ(script.verify(), QString());
  const QByteArray bytes = bytesDaPorta();
  EXPECT_EQ(bytes.count("\x1b\x0f\r\n"), 2);
  EXPECT_TRUE(bytes.endsWith("\x1b\x12\r\n"));
  EXPECT_TRUE(bytes.contains("000010" + QByteArray(17, ' ') + "1.234,56" + QByteArray(17, ' ') + "10-1"));
  EXPECT_TRUE(bytes.contains("000020" + QByteArray(17, ' ') + "750,00" + QByteArray(17, ' ') + "20-1"));
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:I,121:I"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CHAVE || ':' || NUMERO, ',') WITHIN GROUP (ORDER BY CHAVE, NUMERO)"
                                  " FROM ZORDA.CLAUSULA_IN")),
            QStringLiteral("0:11,0:12,1:11,1:12"));
}

TEST_F(ListaDuplicata, ImpressoraPelaLista) {
  configura(QStringLiteral("ex_impressao_duplicata_impressora"));
  ScriptedMessages script;
  script.expectInput(QString(), QStringLiteral("3,00%"));
  pressiona({11, 12});
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 2);
  for (const auto& d : captura.documents()) {
    EXPECT_EQ(d.destination.kind, zorda::printing::MatrixDestination::Kind::Spooler);
    EXPECT_EQ(d.document.pages.at(0).lines, 36);
    EXPECT_TRUE(d.document.pages.at(0).placedTexts().contains(
        QStringLiteral("14,38 [comp17] APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,00% AO MES")));
  }
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:I,121:I"));
}

TEST_F(ListaDuplicata, NomeSemExportacaoMostraAFalha) {
  configura(QStringLiteral("ex_impressao_duplicata_solvenna"));
  ScriptedMessages script;
  // The name as configured, in the case the library does not export it under.
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!\nMotivo: a "
                                                            "biblioteca não tem o layout \"ex_impressao_duplicata_solvenna\" para esta impressão."));
  pressiona({11});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(bytesDaPorta(), QByteArray("<nada>"));
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:G,121:G"));
}

// sql_impressao_duplicata at each showing: the design statement for business lines other than
// "FRIG"/"SOAP"; for those, the entity method's titles, the invoices without titles on loads with
// commission-type-3 agents, and one duplicate per invoice on loads to be distributed.
TEST_F(ListaDuplicata, BaseEscolhidaAoMostrar) {
  const struct {
    const char* nome;
    const char* preparo;
  } casos[] = {
      {"FRIG", ""},
      {"FRIG, representante tipo 3",
       "INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_TIPO_COMISSAO) VALUES (9, 3);"
       "UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 9"},
      {"FRIG, carga a distribuir", "UPDATE ZORDA_VEN.ROMANEIO SET DISTRIBUIR = 'C'"},
      {"AGRI", "UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3"},
  };
  TF_Nota_Faturada* l = nullptr;
  for (size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].nome);
    for (const QString& s : QString::fromLatin1(casos[i].preparo).split(u';', Qt::SkipEmptyParts))
      exec(s);
    if (l)
      l->Close();
    l = lista();
    const QString textos[] = {l->Q_Impressao_Duplicata_MetodoC.sql().text(), l->Q_DuplicataSemTitulo.sql().text(),
                              l->Q_Duplicata_Zudozira.sql().text(), l->Q_Impressao_Duplicata.sql().text()};
    EXPECT_EQ(l->sql_impressao_duplicata, textos[i]);
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
