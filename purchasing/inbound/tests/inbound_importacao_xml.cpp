// The supplier-XML import handing its invoice to the list: while the list exists, a posted import is
// closed through the header editor's close-and-check on the list's record and then shown in the editor.
#include "inboundtest.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/xmlimport/EntregaNotaImportada.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"

#include <QApplication>
#include <QFile>

namespace {

namespace xml = zorda::purchasing::xmlimport;

class ImportacaoXmlTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    // The carrier of the CT-e, in the company's state; its freight line booked on material 590 under the
    // freight service category 3.
    categoria(3, "Fretes sobre compras", {QStringLiteral("SERVICOS=1")});
    fornecedor(30, "Transportes Serra Azul Ltda", "33669912000100", 1);
    exec("UPDATE ZORDA_VEN.ENTIDADE SET UF = 'GO' WHERE ID_ENTIDADE = 930");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, APLICACAO_DIRETA)"
         " VALUES (590, 'Frete sobre compras', 'UN', 3, 1)");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, 590)");
    exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, CST_PIS_COFINS) VALUES"
         " (1, 3, 'FRETE', 590, 'UN', '090', 0, '049', '70')");
    fiscalDoFrete();
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('049', 'E', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO) VALUES ('70', 'E', 2, 0)");
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (1, 3, '5353', '1353')");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'Goiânia', 'GO', 5208707)");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, 'Aparecida de Goiânia', 'GO', 5201405)");
    // Both invoices the CT-e carries are posted and closed.
    nota(9001, {QStringLiteral("SITUACAO='F'"), QStringLiteral("CHAVE_ACESSO_NFE='52261258147036000182550010000123451482135774'")});
    nota(9002, {QStringLiteral("SITUACAO='F'"), QStringLiteral("CHAVE_ACESSO_NFE='52261258147036000182550010000123461482135780'")});
  }

  static QByteArray cte() {
    QFile f(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/purchasing/xmlimport/tests/fixtures/cte400_frete.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
};

TEST_F(ImportacaoXmlTest, AnUnattendedCteImportEndsAsAClosedInvoiceShownInTheEditor) {
  abreLista();
  ScriptedMessages script;
  double mostrada = 0;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm&) {
    mostrada = editor()->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  });
  const double nota = xml::ImportaMultiCTe(&app, {cte(), QStringLiteral("cte400_frete.xml"), QString(), 1, QStringLiteral("GO")}, 3,
                                           {4100, 77, QStringLiteral("Fretes"), QStringLiteral("Compras")});
  EXPECT_EQ(script.verify(), QString());
  ASSERT_GT(nota, 0);
  // Closed by the header's close-and-check: no divergence, its items' unit costs recomputed.
  EXPECT_EQ(coluna(int(nota), "SITUACAO"), QStringLiteral("F"));
  // The freight item's unit cost recomputed by the close: its net cost over its stock quantity.
  EXPECT_NE(scalar(QStringLiteral("SELECT NVL(MAX(VALOR_UNITARIO), 0) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                       .arg(nota)),
            QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE TIPO = 'O'")), QStringLiteral("0"));
  EXPECT_EQ(coluna(int(nota), "IMPORTADA"), QStringLiteral("1"));
  EXPECT_EQ(mostrada, nota);
  EXPECT_FALSE(xml::ImportadaComInconsistencia());
  EXPECT_EQ(editor()->SequenceNotaEntradaImportacao, nota);
}

// A posting that leaves its invoice open (generation 2) hands it to the list's change action: the list
// on that invoice whatever its date, the header editor shown on it on the items page, the import mark
// cleared before it shows; the list's next search lists its criteria again.
TEST_F(ImportacaoXmlTest, AnInvoiceLeftOpenIsShownThroughTheListsChangeAction) {
  abreLista();
  nota(9003, {QStringLiteral("DATA_ENTRADA=TRUNC(SYSDATE) - 400")});
  setImportandoXML(true);
  ScriptedMessages script;
  double mostrada = 0;
  bool naPaginaItens = false, importando = true;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm&) {
    mostrada = editor()->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
    naPaginaItens = editor()->PageControl1->ActivePage() == editor()->TS_Itens;
    importando = ImportandoXML();
  });
  lista->alteraNotaImportada(9003);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(mostrada, 9003);
  EXPECT_TRUE(naPaginaItens);
  EXPECT_FALSE(importando);
  EXPECT_EQ(editor()->SequenceNotaEntradaImportacao, 9003);
  EXPECT_TRUE(q().paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull());
}

TEST_F(ImportacaoXmlTest, WithoutTheListThePostingEndsAtItsCommit) {
  abreLista();
  lista->Free();
  lista = nullptr;
  F_Nota_Entrada_Novo = nullptr;
  ScriptedMessages script;
  const double nota = xml::ImportaMultiCTe(&app, {cte(), QStringLiteral("cte400_frete.xml"), QString(), 1, QStringLiteral("GO")}, 3,
                                           {4100, 77, QStringLiteral("Fretes"), QStringLiteral("Compras")});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(coluna(int(nota), "SITUACAO"), QStringLiteral("A"));
}

// The unit-cost pass after an import, on an invoice of 300.00 of products and a 200.00 discount whose
// one item is worth 100.00 after a 10.00 item discount: generation 1's pass costs it in the imports'
// form (the 110.00 before the item discount, its share cut to 36.66 %: 110.00 − 73.32), generation 2's
// by the item editor (an unrounded 33.33...% share of the 100.00: 100.00 − 66.67).
TEST_F(ImportacaoXmlTest, GenerationOnesUnitCostPassCostsItsItemsInTheImportsForm) {
  exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
       " VALUES (1353, 'Aquisição de serviço de transporte', 'E', 'DE')");
  for (int seq : {9101, 9102}) {
    nota(seq, {QStringLiteral("TOTAL_PRODUTOS=300"), QStringLiteral("DESCONTOS=200"), QStringLiteral("VALOR_TOTAL=100"),
               QStringLiteral("IMPORTADA=1")});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE, QUANTIDADE_CONVERSAO, QUANTIDADE_UND,"
                        " VALOR_UNITARIO_ITEM, VALOR_DESCONTO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO,"
                        " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, VALOR_UNITARIO)"
                        " VALUES (%1, %1, 590, 3, 'UN', 'UN', 1, 1, 1, 110, 10, 100, 100, 1353, '090', '049', '70', 0)")
             .arg(seq));
  }
  abreLista();
  const auto custo = [this](int seq) {
    return scalar(QStringLiteral("SELECT VALOR_UNITARIO FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(seq));
  };
  ScriptedMessages script;
  try {
    lista->custoUnitarioNotaImportada(9101, true);
    lista->custoUnitarioNotaImportada(9102, false);
  } catch (...) {
    ADD_FAILURE() << script.verify().toStdString();
    throw;
  }
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(custo(9101), QStringLiteral("36,68"));
  EXPECT_EQ(custo(9102), QStringLiteral("33,33"));
  // The imports' form lasts only as long as its pass.
  EXPECT_FALSE(editor()->custoUnitarioSemClasse);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
