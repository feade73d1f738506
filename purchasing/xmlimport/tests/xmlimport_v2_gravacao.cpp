// "&Importar" on the generation-2 import form: the NF-e 3.10 and CT-e 2.00 fixtures become inbound
// invoices (header, items merged per material, learned conversions and mappings, cost objects,
// payables, related documents, the XML whole) handed to the header editor; every failure before the
// commit rolls back, writes nothing and raises "Importação não realizada!" with its cause.
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Dados_XML_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;
using Form = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// The two names serve twice in prepara: fixture() turns them into the bytes to read, and they
// stand beside those bytes in XMLDocument1 as the document's file name.
const QString kNFe = QStringLiteral("nfe310_insumos.xml");
const QString kCTe = QStringLiteral("cte200_frete.xml");
// The success texts carry the document's own number, 4567 for the NF-e and 312 for the CT-e, so a
// save that handled the wrong document fails on the message alone.
const QString kSucessoNFe = QStringLiteral("Documento 4567 - Dados Importados com sucesso.");
const QString kSucessoCTe = QStringLiteral("Documento 312 - Dados Importados com sucesso.");
// The text of a save stopped by a check that has already shown its own message: "Operation
// aborted" takes the place of the cause. When something else throws, that exception's text follows
// the two \r instead, as with "custo recusado" in the unit cost test.
const QString kNaoRealizada = QStringLiteral("Importação não realizada!\r\rOperation aborted");

// Each test starts from registers that let both fixtures be saved without a question, plus one
// unused form. A test that saves or prepares several times frees the form and builds another at
// the end of the round, so that a live form is left for TearDown to free.
class GravacaoGeracao2 : public XmlImportTest {
 protected:
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    materiaisArmazem();
    // Links of supplier 10: SAL-25 is material 501 and LUVA-M is 502, the two items of the NF-e.
    // The save may rewrite the supplier's code, so tests read this table back: it stays as seeded
    // when the document's code is the same and becomes 123 when the row says AB-123.
    exec("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
         " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (1, 10, 'SAL-25', 501)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,"
         " CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL) VALUES (2, 10, 'LUVA-M', 502)");
    // The category's learned mappings of both fixtures.
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (101, 1, '5102', '1102')");
    // The first digit carries the state border: 5 and 1 are sale and entry inside the state, 6 and
    // 2 across it. The NF-e has one item on each side, which is why tests that need both inside
    // replace 6102 in the XML.
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (102, 1, '6102', '2102')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_NATUREZA_OPERACAO VALUES (103, 1, '5353', '1353')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (101, 1, '000', '000')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (102, 1, '120', '090')");
    // The two-character code is the CT-e's. Without the automatic rules it makes the freight 090,
    // not credited, although import parameter 1 below names 000 for the same charge; the CT-e
    // tests expect the mapping's 090.
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA VALUES (103, 1, '00', '090')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (101, 1, '050', '000')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (102, 1, '000', '049')");
    // DE codes are kept in three characters. The learning test reads the whole table back and
    // expects these three rows untouched beside the two it teaches, 005 and 049, so a row added
    // here changes that expected list.
    exec("INSERT INTO ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI VALUES (103, 1, '053', '049')");
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (101, 1, '02', '50')");
    // These two PIS/COFINS rows are the last figure of escrito(): "0 0 0 0 0 2 2" means nothing
    // written on top of the seeds. Adding or removing one here moves that expected text in every
    // test that spells it out.
    exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS VALUES (102, 1, '06', '70')");
    // ICMS 000 taxed, 090 not; IPI 000 taxed, 049 not; PIS/COFINS 50 taxed, 70 zero rate.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('000', 1, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('090', 3, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('000', 1, 'E')");
    // OPERACAO 'E' marks the situations registered for entries. The typed-code tests use 99, 777
    // and 98 because none of them is among the situations inserted here.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO, OPERACAO) VALUES ('049', 3, 'E')");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('50', 1, 0, 'E')");
    // Situation 70 has the same taxation type as 50; the zero-rate flag alone separates them. A
    // credit decided by the type without the flag would credit the glove, which the NF-e test
    // expects with CREDITA_PIS 0.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO, OPERACAO) VALUES ('70', 1, 1, 'E')");
    // The CT-e's charges as freight lines of category 1.
    exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS,"
         " ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (1, 1, 'FRETE PESO', 590, 'UN', '000', 12, '049', 0, '50', 1.65, 7.6)");
    // With the row before it, two import parameters are seeded: the sixth figure of escrito().
    // MATERIAL_DESCRICAO_DE is the charge's name in the CT-e, and it decides which material, 590
    // or 591, the charge becomes.
    exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
         " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI, CST_PIS_COFINS,"
         " ALIQUOTA_PIS, ALIQUOTA_COFINS) VALUES (2, 1, 'PEDAGIO', 591, 'UN', '090', 0, '049', 0, '70', 0, 0)");
    // Both charge materials convert from UN to UN by 1, so the quantity of a freight line is the
    // same before and after conversion.
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (590, 'UN', 1, 1)");
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT)"
         " VALUES (591, 'UN', 1, 1)");
    // Two of the five callbacks are filled: one notes the invoice handed over, the other stands
    // for the unit cost pass. The transaction state is sampled during the pass, because by the
    // time a test can look the save has ended its transaction. The number is noted before the
    // throw, so a refused pass leaves an entry in custos as well.
    RegistraEntregaNotaImportada(EntregaNotaImportada{{}, {}, [this](double nota) { entregues << nota; }, {}, [this](double nota) {
      custos << nota;
      custoNaTransacao = host.inTransaction();
      if (custoFalha) throw std::runtime_error("custo recusado");
    }});
    form = new Form(&app);
  }
  void TearDown() override {
    // The registration goes first: its callbacks hold this fixture's address and write into its
    // lists, so one left behind would reach a destroyed object in the next test.
    RegistraEntregaNotaImportada(std::nullopt);
    form->Free();
    XmlImportTest::TearDown();
  }

  // The invisible drivers' sequence up to the save: the document, ExecutaWS, FormShow, the dates and
  // the category.
  void prepara(const QString& arquivo, const QString& especie, QDate entrada = QDate(2016, 11, 10), const char* categoria = "1",
               const QByteArray& xml = {}) {
    // The company, its state, the kind and the document are all in place before ExecutaWS reads
    // the XML; FormShow, the entry date and the category follow in that order. A test that changes
    // mappings, rules or materials does so before calling prepara, so that the rows are built from
    // the changed registers.
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->nEspecie = especie;
    // A caller may hand over altered bytes; the fixture's name is kept beside them, and the
    // fixture itself is read when xml is empty.
    form->XMLDocument1 = {xml.isEmpty() ? fixture(arquivo) : xml, arquivo};
    form->ExecutaWS(especie);
    form->FormShow(form);
    if (entrada.isValid()) {  // else the entry date is left empty
      form->edt_Data->setDate(entrada);
      // The date's handler is called by hand so that whatever depends on the entry date runs with
      // the new value. An invalid QDate skips both steps, which is how the tests reach the "Data
      // Entrada deve ser informada" check.
      form->edt_Data->OnChange(form->edt_Data);
    }
    form->edt_CategoriaEntrada->setText(QString::fromLatin1(categoria));
    // The category works through its exit handler, not through the text alone. "0" stands for a
    // category not given and is refused by the save.
    form->edt_CategoriaEntradaExit();
  }
  // A CT-e whose carrier's plan makes its titles (40 % and 60 %).
  void planoDoTransportador() {
    // The carrier's CGC is the issuer's number inside the CT-e's access key, so the row belongs to
    // the fixture's issuer. Without this carrier and its plan the same CT-e makes one title of
    // 100.01 instead of two.
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE,"
         " ID_TRANSP_PARAMETROS_REGRAS) VALUES (7, 'Transportes Serra Azul Ltda', '33669912000100', 'GO', 930, 1)");
    // On the CT-e's 100.01 the plan gives 40.004, kept as 40.00, and 60.01 for the rest; together
    // they are the document again, without a lost cent.
    exec("INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (7, 1, 40, 30)");
    exec("INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS VALUES (7, 2, 60, 60)");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
    // The update has no filter, so every category becomes a freight category that relates
    // documents. Both tests that expect rows in NOTA_ENTRADA_DOCUMENTOS call planoDoTransportador
    // first for that reason.
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1, EH_FRETE = 1, RELACIONAR_DOCUMENTOS = 1");
  }
  // Every table the save writes, counted.
  QString escrito() {
    // The counts come back as one text, in the order invoice, items, titles, cost objects, related
    // documents, CT-e parameters, PIS/COFINS mappings. "1 2 2 0 0 2 2" is thus one invoice with
    // two items and two titles over the seeds. ORDEM_COMPRA_ENTREGUE is not in the list; the tests
    // on listed orders count it apart.
    QStringList n;
    for (const char* t : {"ZORDA_MAT.NOTA_ENTRADA", "ZORDA_MAT.ITEM_ENTRADA", "ZORDA_FIN.TITULO_PAGAR", "ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA",
                          "ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS", "ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE", "ZORDA_MAT.DEPARA_ST_PIS_COFINS"})
      n << scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
    return n.join(QLatin1Char(' '));
  }
  // The default condition takes the table whole, which suits a test that saves one invoice. Tests
  // that save several pass the invoice's own number, or they would read another round's row.
  QString linhaNota(const QString& colunas, const QString& onde = QStringLiteral("1 = 1")) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_MAT.NOTA_ENTRADA WHERE %2").arg(colunas, onde));
  }
  // The row is found by material alone, so the helper fits tests with a single saved invoice.
  // Numbers joined in SQL come back as text with a decimal comma and no leading zero: 0.4 reads
  // ",4" and 219.50 reads "219,5".
  QString item(const QString& material, const QString& colunas) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = %2").arg(colunas, material));
  }
  // Replaces one column of every grid row of the material.
  void altera(const char* material, const char* campo, const QVariant& valor) {
    auto& t = form->RxMemoryData;
    for (t.first(); !t.eof(); t.next())
      if (t.fieldByName(QStringLiteral("ProdutoPara")).asString() == QLatin1String(material)) {
        t.edit();
        t.fieldByName(QString::fromLatin1(campo)).setValue(valor);
        t.post();
      }
  }

  // Owned by the fixture and released with Free(). Tests that replace it must assign the new form
  // to this member, since TearDown frees whatever it points to.
  Form* form = nullptr;
  QList<double> entregues;
  QList<double> custos;
  // Whether the host was inside a transaction at the last call of the unit cost pass; it says
  // nothing while custos is empty.
  bool custoNaTransacao = false;
  // Set by a test to make the unit cost pass throw, which is how a failure after the save has
  // started writing is produced.
  bool custoFalha = false;
};

// An item that took a tax credit has the unit cost of the invoice's items recomputed by the inbound
// list's pass, inside the save's transaction: a pass that fails leaves nothing of the invoice.
TEST_F(GravacaoGeracao2, ACreditTakenRunsTheUnitCostPassInsideTheSave) {
  prepara(kNFe, QStringLiteral("NFE"));
  // Taken after prepara, so that the comparison below covers the save alone and not what reading
  // the document may have done.
  const QString antes = escrito();
  custoFalha = true;
  {
    ScriptedMessages script;
    try {
      form->B_GravaClick(form->B_Grava);
      ADD_FAILURE() << "the save went through";
    } catch (const zorda::ui::Error& e) {
      // The pass throws a plain std::runtime_error, yet the caller gets a zorda::ui::Error with
      // that text after the fixed heading. The script expects no message here: the cause travels
      // in the exception only.
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Importação não realizada!\r\rcusto recusado"));
    }
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(escrito(), antes);
  // Nothing may be handed to the header editor after a failure, or it would open an invoice number
  // that the rollback has taken away.
  EXPECT_TRUE(entregues.isEmpty());
  EXPECT_FALSE(host.inTransaction());
  custoFalha = false;
  // The refused pass had already noted its number. Without clearing, custos would hold two entries
  // after the second press and the size check would fail.
  custos.clear();
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  // The same form is pressed again without reading the document anew, so the failed save must have
  // left its rows and titles usable.
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(custos.size(), 1);
  EXPECT_EQ(custos[0], form->SequencialNotaEntrada);
  EXPECT_TRUE(custoNaTransacao);
  // Both lists hold the same single number: the invoice whose costs were recomputed is the one
  // handed over.
  EXPECT_EQ(entregues, custos);
}

// A CT-e whose charges have no import parameter (any more) teaches one per save: the first item
// written, under its own charge's description, not another charge's.
TEST_F(GravacaoGeracao2, ACTeTeachesOneParameterUnderItsOwnChargesDescription) {
  planoDoTransportador();
  prepara(kCTe, QStringLiteral("CTE"));
  ASSERT_EQ(form->RxMemoryData.recordCount(), 2);
  // The parameters are deleted after prepara: the two rows already have their materials from them,
  // while the save finds none and has something to teach.
  exec("DELETE FROM ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE");
  ScriptedMessages script;
  script.expectMessage(kSucessoCTe);
  liberaChaveDosLancados();
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  // One row is expected, not two: the toll teaches nothing in this save. The situation learned is
  // 090, the one the row carries from the ICMS mapping, and not the 000 of the deleted parameter.
  // A second learned row would be appended to the text and break the comparison.
  EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_CATEGORIA_ENTRADA || ',' || MATERIAL_DESCRICAO_DE || ',' || CODIGO_MATERIAL || ',' ||"
                   " UNIDADE_MEDIDA || ',' || CST_ICMS, ' ') WITHIN GROUP (ORDER BY 1) FROM ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE"),
            QStringLiteral("1,FRETE PESO,590,UN,090"));
}

// The XML text is kept with the invoice only below 5000 characters.
TEST_F(GravacaoGeracao2, TheXmlIsKeptWholeHoweverLong) {
  // The lengths stand just below 5000, on it and far above, and all three must come back whole.
  for (const int tamanho : {4999, 5000, 20000}) {
    SCOPED_TRACE(tamanho);
    QString texto = QString::fromUtf8(fixture(kNFe));
    // The seven characters are the marks around the filler, four for <!-- and three for -->. The
    // fixture must be shorter than the smallest length by more than that, or the filler's count
    // below would not be positive.
    ASSERT_LT(texto.size() + 7, tamanho);
    // An XML comment after the root element makes the text longer without changing the document. A
    // text of 3000 characters brought to 4999 gets 1992 x: 4999 - 3000 - 7. The size is read
    // before the append takes effect.
    texto += QStringLiteral("<!--") + QString(tamanho - texto.size() - 7, QLatin1Char('x')) + QStringLiteral("-->");
    ASSERT_EQ(texto.size(), tamanho);
    // One document is saved in several rounds here, and a document already posted is refused by
    // its key or number, as the last test shows. Hence this call stands before the save wherever a
    // loop saves the same fixture again.
    liberaChaveDosLancados();
    prepara(kNFe, QStringLiteral("NFE"), QDate(2016, 11, 10), "1", texto.toUtf8());
    ScriptedMessages script;
    script.expectMessage(kSucessoNFe);
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    // NVL turns a missing text into 0, so a text that was dropped shows as a wrong length rather
    // than as an empty result.
    EXPECT_EQ(linhaNota("NVL(LENGTH(ARQUIVO_XML), 0)", QStringLiteral("SEQUENCIAL_NOTA_ENTRADA = ") +
                                                             QString::number(form->SequencialNotaEntrada, 'g', 15)),
              QString::number(tamanho));
    // A new form per round keeps rows, titles and the invoice number of one save out of the next.
    form->Free();
    form = new Form(&app);
  }
}

// With the three mappings turned to situations that give no credit, the save goes through but must
// leave the unit cost pass alone. It is the counterpart of the first test, where one credited item
// is enough to run it.
TEST_F(GravacaoGeracao2, NoCreditTakenRunsNoUnitCostPass) {
  // All DE codes are changed, whichever the fixture uses, and before prepara, because the rows
  // take their situations from these tables while they are built.
  exec("UPDATE ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA SET CODIGO_ST_PARA = '090'");
  exec("UPDATE ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI SET CODIGO_SITUACAO_IPI_PARA = '049'");
  exec("UPDATE ZORDA_MAT.DEPARA_ST_PIS_COFINS SET CODIGO_ST_PIS_COFINS_PARA = '70'");
  prepara(kNFe, QStringLiteral("NFE"));
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  // Without this check an invoice that was not saved at all would also leave custos empty and let
  // the test pass.
  EXPECT_GT(form->SequencialNotaEntrada, 0);
  EXPECT_TRUE(custos.isEmpty());
  EXPECT_EQ(scalar("SELECT SUM(CREDITA_ICMS + CREDITA_IPI + CREDITA_PIS) FROM ZORDA_MAT.ITEM_ENTRADA"), "0");
}

TEST_F(GravacaoGeracao2, TheNFeBecomesAnInvoiceHandedToTheHeaderEditor) {
  prepara(kNFe, QStringLiteral("NFE"));
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(entregues.size(), 1);
  // The callback gets the same number the form keeps after the save, so the header editor opens
  // the invoice just written.
  EXPECT_EQ(entregues[0], form->SequencialNotaEntrada);
  EXPECT_TRUE(NotaImportadaXML());
  // The total of 219,5 is the two titles of 109,75 checked further down, and products of 200 plus
  // IPI of 20 account for it together with the items' discount, expenses and freight, 0.50 less in
  // all. Freight mode 0 of the XML is kept as "C".
  EXPECT_EQ(linhaNota("ESPECIE || ' ' || NOTA_ENTRADA || ' ' || SERIE || ' ' || TO_CHAR(DATA_ENTRADA, 'YYYY-MM-DD') || ' ' ||"
                      " CODIGO_FORNECEDOR || ' ' || VALOR_TOTAL || ' ' || TOTAL_PRODUTOS || ' ' || VALOR_IPI || ' ' ||"
                      " TIPO_FRETE || ' ' || PESO_BRUTO || ' ' || ESPECIE_VOLUMES || ' ' || CHAVE_ACESSO_NFE || ' ' || IMPORTADA"),
            "NFe 4567 2 2016-11-10 10 219,5 200 20 C 310,75 PALETE 52161158147036000182550010000045671200456782 1");
  // LENGTH counts characters and size() counts bytes, so the comparison holds as long as the
  // fixture has single-byte characters only. A fixture with accented UTF-8 text would need its
  // decoded length here.
  EXPECT_EQ(linhaNota("LENGTH(ARQUIVO_XML)"), QString::number(fixture(kNFe).size()));
  // 10 SC of 25 KG: quantity 250, the document's 10; IPI 000 credited on the document's base.
  EXPECT_EQ(item("501", "QUANTIDADE || ' ' || QUANTIDADE_CONVERSAO || ' ' || QUANTIDADE_UND || ' ' || CODIGO_UNIDADE_MEDIDA || ' ' ||"
                        " VALOR_TOTAL || ' ' || VALOR_UNITARIO || ' ' || CODIGO_NATUREZA_OPERACAO || ' ' || CREDITA_IPI || ' ' ||"
                        " BASE_CALCULO_IPI || ' ' || VALOR_IPI_NFE || ' ' || CREDITA_ICMS || ' ' || CREDITA_PIS || ' ' ||"
                        " SITUACAO_TRIBUTARIA_COFINS || ' ' || LIBERADO_VALOR_PIS_NFE"),
            "250 10 250 SC 90 ,4 1102 1 100 20 1 1 50 1");
  // The glove: ICMS 090 and PIS/COFINS 70 not credited, bases filled from the value.
  EXPECT_EQ(item("502", "CREDITA_ICMS || ' ' || ICMS || ' ' || CREDITA_PIS || ' ' || ALIQUOTA_PIS || ' ' || BASE_CALCULO_PIS || ' ' ||"
                        " SITUACAO_TRIBUTARIA_IPI || ' ' || CREDITA_IPI"),
            "0 0 0 0 100 049 0");
  // Titles in due-date order, numbered from 1.
  EXPECT_EQ(scalar("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR || '@' || TO_CHAR(DATA_VENCIMENTO, 'YYYY-MM-DD'), ' ')"
                   " WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR"),
            "4567-1=109,75@2016-12-08 4567-2=109,75@2017-01-09");
  // The supplier-material links stand as they were: their codes equal the document's.
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_MATERIAL_FORNECEDOR, ' ') WITHIN GROUP (ORDER BY CODIGO_MATERIAL)"
                   " FROM ZORDA_MAT.MATERIAL_FORNECEDOR"),
            "SAL-25 LUVA-M");
  // The hand-over happens with the save's transaction already ended or ending with it; none may
  // stay open once the click returns, or the host would keep collecting unrelated work in it.
  EXPECT_FALSE(host.inTransaction());
}

// The CT-e driven invisibly as the inbound list and the freight platform drive it, in both tax modes.
TEST_F(GravacaoGeracao2, TheInvisibleCTeSequenceInBothModes) {
  planoDoTransportador();
  // The rules are registered for both rounds and lie unused in the first: whether they apply
  // depends on the start date in CONFIG_ZORDA, not on their existence.
  regraIcms(1, 1, {"CODIGO_NATUREZA_OPERACAO=1353", "CODIGO_SITUACAO_TRIBUTARIA='000'", "ALIQUOTA=12"});
  regraIpi(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='049'", "ALIQUOTA=0"});
  // Situation 50 with these rates on the CT-e's 100.01 gives 1.650165 and 7.60076, expected below
  // as 1,65 and 7,6. The import parameter names the same rates, so the freight line comes out
  // alike in both modes.
  regraPisCofins(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='50'", "ALIQUOTA_PIS=1.65", "ALIQUOTA_COFINS=7.6"});
  for (const bool automatico : {false, true}) {
    SCOPED_TRACE(automatico);
    // The start date of 1 November lies before prepara's entry date of 10 November, so the rules
    // apply; NULL switches them off. A start date after the entry date would not reach the
    // automatic branch.
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = %1")
             .arg(automatico ? QStringLiteral("DATE '2016-11-01'") : QStringLiteral("NULL")));
    prepara(kCTe, QStringLiteral("CTE"));
    EXPECT_EQ(form->vImpostoEntradaAutomatico, automatico);
    // The rule viewer's button is offered only when there are rules behind the rows, so its
    // visibility follows the mode.
    EXPECT_EQ(form->btnVisualizaRegrasImpostos->isVisibleTo(form), automatico);
    if (automatico) {
      // The rule viewer's button opens the viewer on the current row's three rules.
      ScriptedMessages viewer;
      // Filled inside the modal's handler, while the viewer and its three grids exist, and
      // compared after the dialog has closed.
      QString regras;
      viewer.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), [&](zorda::ui::TForm& f) {
        // The cast is to a reference: should another form open under this name, it throws
        // std::bad_cast instead of handing on a null pointer.
        auto& tela = dynamic_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto&>(f);
        regras = tela.vgICMS->rowText(0) + QLatin1Char('/') + tela.vgIPI->rowText(0) + QLatin1Char('/') + tela.vgPISCOFINS->rowText(0);
        // The handler must close the viewer itself; the button's click ends the modal call that
        // the test is waiting in.
        tela.B_Sair->click();
      });
      form->btnVisualizaRegrasImpostos->OnClick(form->btnVisualizaRegrasImpostos);
      EXPECT_EQ(viewer.verify(), QString());
      EXPECT_EQ(regras, "1/1/1");
    }
    ScriptedMessages script;
    script.expectMessage(kSucessoCTe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    // Fifteen significant digits keep the number whole. With the default of six, a value such as
    // 1234567 would become 1.23457e+06 in the SQL.
    const QString nota = QString::number(form->SequencialNotaEntrada, 'g', 15);
    const QString onde = QStringLiteral("SEQUENCIAL_NOTA_ENTRADA = ") + nota;
    EXPECT_EQ(linhaNota("ESPECIE || ' ' || CODIGO_FORNECEDOR || ' ' || VALOR_TOTAL || ' ' || VALOR_SERVICO || ' ' || TIPO_FRETE", onde),
              "CTe 30 100,01 100,01 C");
    // The CT-e's bases are the document total; ICMS 000 of the rule credited, 090 of the mapping not; the
    // rules' ids only in automatic mode.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BASE_CALCULO_ICMS || ' ' || CREDITA_ICMS || ' ' || LIBERADO_VALOR_ICMS_NFE || ' ' ||"
                                    " NVL(ID_PARAMETRO_IMP_ENT_ICMS, 0) FROM ZORDA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 590 AND ") + onde),
              automatico ? "100,01 1 0 1" : "100,01 0 1 0");
    // The CT-e carries no PIS/COFINS: the credited rates of situation 50 apply to the document total;
    // the toll's zero-rate situation of the mapping takes nothing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BASE_CALCULO_PIS || ' ' || VALOR_PIS_NFE || ' ' || BASE_CALCULO_COFINS || ' ' ||"
                                    " VALOR_COFINS_NFE || ' ' || CREDITA_PIS FROM ZORDA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = 590 AND ") + onde),
              "100,01 1,65 100,01 7,6 1");
    // The toll is checked without the automatic rules only. With them its situation would come
    // from the one PIS/COFINS rule, which is 50, and the zeros would not hold.
    if (!automatico)
      EXPECT_EQ(scalar(QStringLiteral("SELECT BASE_CALCULO_PIS || ' ' || VALOR_PIS_NFE || ' ' || CREDITA_PIS FROM ZORDA_MAT.ITEM_ENTRADA"
                                      " WHERE CODIGO_MATERIAL = 591 AND ") + onde),
                "0 0 0");
    // The first title is approved at once and the second is not. NVL puts "-" in place of the
    // empty approval, since Oracle joins a null as nothing and the difference would be hard to see
    // in the text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR || ':' || NVL(SITUACAO_APROVACAO, '-'), ' ')"
                                    " WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR WHERE ") + onde),
              "312-1=40:A 312-2=60,01:-");
    // The related documents: a producer invoice not found (its own number, series and date), a paper
    // note of another model (only its key row), two keys unknown here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(TIPO || NVL(MODELO, '-'), ' ') WITHIN GROUP (ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS)"
                                    " FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ") + onde),
              "INFP - I- I-");
    form->Free();
    form = new Form(&app);
  }
  // The list is not cleared between the rounds, so two entries mean one hand-over per mode.
  ASSERT_EQ(entregues.size(), 2);
}

// A CT-e taken from a folder by the XML source dialog: saved from the form the dialog shows, then its
// file, bytes unchanged, moved to the backup folder; a save that fails leaves the file where it was.
TEST_F(GravacaoGeracao2, AFolderCTeSavedFromTheDialogMovesItsFile) {
  planoDoTransportador();
  exec("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, XML_USUARIO, XML_SENHA, EDOC_DELIMITADOR)"
       " VALUES (1, '127.0.0.1', 9, 'G', 'u', 's', ';')");
  const QString chave = QStringLiteral("52161133669912000100570010000003121003120017");
  // Only the source folder is created here. The backup folder is left for the import to make, and
  // opening the moved file below proves that it did.
  const QString pasta = dir.filePath(QStringLiteral("entrada")), backup = dir.filePath(QStringLiteral("feitos"));
  QDir().mkpath(pasta);
  const QString arquivo = pasta + QStringLiteral("/CTe") + chave + QStringLiteral(".xml");
  {
    // The inner block closes the file, which flushes its bytes to disk before the dialog looks for
    // it.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fixture(kCTe));
  }
  auto* dialogo = zorda::ui::create<TF_Dados_XML_Novo>(&app);
  ScriptedMessages script;
  // One round through the dialog. Expectations are queued before the action that sets them off:
  // the import form and the message are announced inside the dialog's handler, ahead of B_Importa,
  // because that click does not return until both have come and gone.
  const auto importa = [&](bool comData, const QString& mensagem) {
    script.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&, comData, mensagem](zorda::ui::TForm& f) {
      auto& d = dynamic_cast<TF_Dados_XML_Novo&>(f);
      d.RGPTIPO->setItemIndex(1);
      // The handlers of the two radio groups are called explicitly after the choice is set, the
      // document kind first and the source second, before the folder and the key are filled in.
      d.rdgTipoDocumentoClick(d.RGPTIPO);
      d.RGTipoImportacao->setItemIndex(1);
      d.RGTipoImportacaoClick(d.RGTipoImportacao);
      // The two fields differ by one underscore: edt_ChaveAcesso takes the folder to read from,
      // while edtChaveAcesso takes the access key that picks the file.
      d.edt_ChaveAcesso->setText(pasta);
      d.edtCaminhoBackup->setText(backup);
      d.edtChaveAcesso->setText(chave);
      script.expectModal(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&, comData](zorda::ui::TForm& g) {
        auto& v2 = dynamic_cast<Form&>(g);
        // Leaving the date out is the one difference between the failing and the successful round;
        // the category is given in both.
        if (comData) {
          v2.edt_Data->setDate(QDate(2016, 11, 10));
          v2.edt_Data->OnChange(v2.edt_Data);
        }
        v2.edt_CategoriaEntrada->setText(QStringLiteral("1"));
        v2.edt_CategoriaEntradaExit();
        v2.B_Grava->click();
      });
      script.expectMessage(mensagem);
      d.B_Importa->click();
    });
    dialogo->ImportaXML(dialogo, 1);
  };
  // Without an entry date the save stops: the file stays.
  importa(false, QStringLiteral(" - Operação não realizada! Data Entrada deve ser informada"));
  // Moving the file before the save had succeeded would lose the document from the folder, and the
  // user could not import it again from there.
  EXPECT_TRUE(QFile::exists(arquivo));
  importa(true, kSucessoCTe);
  EXPECT_EQ(script.verify(), QString());
  // One invoice after two attempts: the attempt without a date has written nothing and the second
  // has written once.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), QStringLiteral("1"));
  EXPECT_FALSE(QFile::exists(arquivo));
  QFile movido(backup + QStringLiteral("/CTe") + chave + QStringLiteral(".xml"));
  ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
  // The moved file is compared byte by byte with the fixture, so it must not be re-encoded or
  // written anew from the parsed document.
  EXPECT_EQ(movido.readAll(), fixture(kCTe));
  dialogo->Free();
}

// The NF-e's purchase orders: listed by year and number, delivered with the invoice, and the cost of a
// direct-application row distributed from them when it has no lines of its own.
TEST_F(GravacaoGeracao2, ListedOrdersAreDeliveredAndDistributeTheDirectRows) {
  contaDespesa(41, "Limpeza");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Desossa')");
  // The order's chain: order 61 has item 611 for the glove, and request 611 ties that item to
  // account 41 and cost object 81. The save can follow it from the order down to the accounts when
  // a direct row has no lines. The item's 100 equals the glove's value on the NF-e, so the
  // distribution agrees with the invoice.
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, DIRETA) VALUES (61, 2016, 61, 'OC-61', 1, 'S', 1, 10, DATE '2016-11-01', 100, 0)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,"
       " QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (611, 61, 2016, 61, 502, 10, 0, 10, 100, 1)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
       " VALUES (611, 611, 2, 41, 81)");
  // Set before prepara, so that the glove's row is built as a direct application.
  exec("UPDATE ZORDA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 502");
  prepara(kNFe, QStringLiteral("NFE"));
  // An order is listed as year and number, the ANO and NUMERO columns, not by its NUMERO_ORDEM
  // "OC-61".
  form->Memo_OrdemCompra->setLines({QStringLiteral("2016/61")});
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  const QString nota = QString::number(form->SequencialNotaEntrada, 'g', 15);
  EXPECT_EQ(scalar("SELECT LISTAGG(ID_ORDEM_COMPRA || '@' || SEQUENCIAL_NOTA_ENTRADA, ' ') WITHIN GROUP (ORDER BY ID_ORDEM_COMPRA)"
                   " FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE"),
            QStringLiteral("61@") + nota);
  // The test types no distribution line, so the one row found here can only have come from the
  // order.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"), QStringLiteral("1"));
}

// The lines taken from the listed orders pass the distribution's checks: an account the company does
// not have, or an unregistered cost object, stops the saving with nothing written and no line left, so
// once registered the next saving takes the orders' distribution whole.
TEST_F(GravacaoGeracao2, AnUnknownAccountOrCostObjectOfTheOrdersStopsTheSave) {
  // Account 41 is put in EMPENHO but not in CONTA_CONTABIL, and cost object 81 is registered
  // nowhere. These are the two gaps the cases below meet and then fill.
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (41, 'Limpeza')");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, DIRETA) VALUES (61, 2016, 61, 'OC-61', 1, 'S', 1, 10, DATE '2016-11-01', 100, 0)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,"
       " QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES (611, 61, 2016, 61, 502, 10, 0, 10, 100, 1)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
       " VALUES (611, 611, 2, 41, 81)");
  exec("UPDATE ZORDA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 502");
  // The order of the cases matters. The account is checked before the cost object, and each round
  // ends by registering what was missing, so the second round gets past the account and stops at
  // the object. Swapped, the first round would still report the account.
  const struct {
    const char* caso;
    const char* mensagem;
    const char* registra;
  } casos[] = {
      {"account", " - Conta Contábil não existe!",
       "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (41, 'Limpeza', 41, 1)"},
      {"cost object", " - Objeto de Custo não existe!",
       "INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Desossa')"},
  };
  // One form goes through all three presses, so a line left over from a refused save would still
  // be there at the next one.
  prepara(kNFe, QStringLiteral("NFE"));
  form->Memo_OrdemCompra->setLines({QStringLiteral("2016/61")});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8(c.mensagem));
    try {
      form->B_GravaClick(form->B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), kNaoRealizada);
    }
    EXPECT_EQ(script.verify(), QString());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages.first().caption, QString::fromUtf8("Distribuição de Custo"));
    EXPECT_EQ(escrito(), "0 0 0 0 0 2 2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE"), QStringLiteral("0"));
    EXPECT_FALSE(host.inTransaction());
    // The filter is lifted before counting, as a filtered dataset would hide lines that belong to
    // other materials.
    form->RxMDistribuicaoCusto.setFiltered(false);
    EXPECT_EQ(form->RxMDistribuicaoCusto.recordCount(), 0);
    // Browse shows that the refused save has not left a line half entered, which the next press
    // would stumble over or post.
    EXPECT_EQ(form->RxMDistribuicaoCusto.state(), zorda::data::DataSetState::Browse);
    exec(QString::fromUtf8(c.registra));
  }
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  // With both gaps filled the third press writes exactly the order's distribution: one line, not
  // one for each earlier attempt as well.
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_MATERIAL || ' ' || CODIGO_EMPENHO || ' ' || CODIGO_OBJETO_CUSTO, ';')"
                   " WITHIN GROUP (ORDER BY CODIGO_MATERIAL) FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            QStringLiteral("502 41 81"));
}

// The saving's copy of the distribution checks each line's cost object again: one gone from the
// register since it was typed stops the saving with nothing written.
TEST_F(GravacaoGeracao2, TheSavesCopyOfTheDistributionChecksTheCostObjectAgain) {
  contaDespesa(4101, "Insumos");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Desossa')");
  prepara(kNFe, QStringLiteral("NFE"));
  auto& t = form->RxMemoryData;
  // Row 1 is made a direct application with a net value of 100.10, and the line typed below
  // carries the same 100.10. The value check therefore agrees and the save gets as far as the cost
  // object.
  ASSERT_TRUE(t.locate(QStringLiteral("id_item"), 1));
  t.edit();
  t.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
  t.fieldByName(QStringLiteral("ProdutoValorLiquido")).setAsFloat(100.10);
  t.post();
  auto& d = form->RxMDistribuicaoCusto;
  d.append();
  d.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
  d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(4101);
  d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QStringLiteral("81"));
  d.fieldByName(QStringLiteral("Valor")).setAsFloat(100.10);
  d.post();
  // Deleted after the line has been posted, so the object was registered when it was entered and
  // only the save can notice that it is gone.
  exec("DELETE FROM ZORDA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = 81");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8(" - Objeto de Custo não existe!"));
  EXPECT_THROW(form->B_GravaClick(form->B_Grava), zorda::ui::Error);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(escrito(), "0 0 0 0 0 2 2");
  EXPECT_FALSE(host.inTransaction());
  d.setFiltered(false);
  // A typed line is the user's own work and stays after the refusal, unlike the lines taken from
  // orders, of which the previous test expects none to be left.
  EXPECT_EQ(d.recordCount(), 1);
}

// Two direct-application materials of the listed order: each keeps its own lines through the save's
// check, whichever row the grid stands on.
TEST_F(GravacaoGeracao2, TwoDirectMaterialsEachCarryTheirDistributionIntoTheSave) {
  contaDespesa(41, "Limpeza");
  contaDespesa(42, "Cozinha");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, DIRETA) VALUES (61, 2016, 61, 'OC-61', 1, 'S', 1, 10, DATE '2016-11-01', 200, 0)");
  // The items are listed against the order of the materials, and the accounts are crossed as well:
  // 502 has account 41 and 501 has 42. Lines given to the wrong material would show in the final
  // text.
  for (const char* i : {"(611, 61, 2016, 61, 502, 10, 0, 10, 100, 1)", "(612, 61, 2016, 61, 501, 10, 0, 10, 100, 1)"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                        " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO) VALUES %1")
             .arg(QLatin1String(i)));
  // The requests name no cost object, which the save accepts; an account alone is enough for a
  // distribution line.
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO) VALUES (611, 611, 2, 41)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, TIPO, CODIGO_EMPENHO) VALUES (612, 612, 2, 42)");
  exec("UPDATE ZORDA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL IN (501, 502)");
  // The salt's freight stays out of the distribution's comparison (the net value leaves it out too).
  const auto semFrete = [this] {
    // ASSERT_TRUE returns from the lambda only, and only because the lambda returns void. A
    // failure here is recorded, but the test around it goes on.
    ASSERT_TRUE(form->RxMemoryData.locate(QStringLiteral("ProdutoPara"), QStringLiteral("501")));
    form->RxMemoryData.edit();
    form->RxMemoryData.fieldByName(QStringLiteral("ValorFrete")).setAsFloat(0);
    form->RxMemoryData.post();
  };
  prepara(kNFe, QStringLiteral("NFE"));
  semFrete();
  form->Memo_OrdemCompra->setLines({QStringLiteral("2016/61")});
  // The loop varies the row the grid stands on when the save starts. The expected lines are the
  // same both times, so the result must not depend on the cursor.
  for (const char* material : {"501", "502"}) {
    SCOPED_TRACE(material);
    ASSERT_TRUE(form->RxMemoryData.locate(QStringLiteral("ProdutoPara"), QString::fromLatin1(material)));
    ScriptedMessages script;
    script.expectMessage(kSucessoNFe);
    liberaChaveDosLancados();
    EXPECT_NO_THROW(form->B_GravaClick(form->B_Grava));
    EXPECT_EQ(script.verify(), QString());
    const QString nota = QString::number(form->SequencialNotaEntrada, 'g', 15);
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || '=' || CODIGO_EMPENHO, ' ') WITHIN GROUP (ORDER BY CODIGO_MATERIAL)"
                                    " FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + nota),
              QStringLiteral("501=42 502=41"));
    form->Free();
    form = new Form(&app);
    // The next round's form is prepared at the end of this one. The last one prepared is not
    // saved; TearDown frees it.
    prepara(kNFe, QStringLiteral("NFE"));
    semFrete();
    form->Memo_OrdemCompra->setLines({QStringLiteral("2016/61")});
  }
}

// Checks before the transaction: a message with its focus, nothing written, no transaction.
TEST_F(GravacaoGeracao2, EntryChecksStopBeforeAnyWrite) {
  // Today's date is used for the entries, since the checks compare with the current date and a
  // fixed date could not stand for tomorrow.
  const QDate hoje = QDate::currentDate();
  const struct {
    QDate entrada;
    QDate emissao;  // invalid: the document's
    const char* categoria;
    const char* mensagem;
  } casos[] = {
      {QDate(), QDate(), "1", "4567 - Operação não realizada! Data Entrada deve ser informada"},
      {hoje.addDays(1), QDate(), "1", "4567 - Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {hoje, hoje.addDays(1), "1",
       "4567 - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
      {hoje, QDate(), "0", "4567 - Operação não realizada! Categoria de Entrada deve ser informada."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    prepara(kNFe, QStringLiteral("NFE"), c.entrada, c.categoria);
    // The document's own issue date lies in the past, so the third case has to overwrite it with
    // tomorrow to reach the check.
    if (c.emissao.isValid()) {
      form->edt_DataEmi->setDate(c.emissao);
      form->edt_DataEmi->OnChange(form->edt_DataEmi);
    }
    // The checks' messages begin with nNF. Where it is not set they start with a bare " - ", as
    // the folder test expects.
    form->nNF = QStringLiteral("4567");
    ScriptedMessages script;
    script.expectMessage(QString::fromUtf8(c.mensagem));
    // The abort comes out as it is: no "Importação não realizada!" around it, because these checks
    // run before the transaction that the heading belongs to.
    EXPECT_THROW(form->B_GravaClick(form->B_Grava), zorda::ui::EAbort);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(escrito(), "0 0 0 0 0 2 2");
    form->Free();
    form = new Form(&app);
  }
}

// Checks inside the transaction: their own message, then the rollback and "Importação não realizada!".
TEST_F(GravacaoGeracao2, ChecksInsideTheTransactionRollBack) {
  const struct {
    const char* caso;
    std::function<void(Form&)> prepara;
    const char* mensagem;
  } casos[] = {
      {"CFOP of three characters", [](Form& f) {
         f.RxMemoryData.first();
         // With Confere off the field handlers let the bad code into the row. With it on, the
         // field would refuse the code at once, as the typed-code test shows, and the save's own
         // check would not be reached.
         f.Confere = false;
         f.RxMemoryData.edit();
         f.RxMemoryData.fieldByName(QStringLiteral("CfopPara")).setAsString(QStringLiteral("110"));
         f.RxMemoryData.post();
       },
       " - O Campo CFOP Para 110 não pode ser menor que 4 dígitos."},
      {"CFOP outside the state for a sale inside it", [](Form& f) {
         f.Confere = false;
         // All rows get 2102, so the message is the same whichever row the save looks at first.
         for (f.RxMemoryData.first(); !f.RxMemoryData.eof(); f.RxMemoryData.next()) {
           f.RxMemoryData.edit();
           f.RxMemoryData.fieldByName(QStringLiteral("CfopPara")).setAsString(QStringLiteral("2102"));
           f.RxMemoryData.post();
         }
       },
       "O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização "
       "Dentro do Estado! Por favor, verifique!"},
      {"titles 1001.50 against 1000.00", [](Form& f) {
         // The totals are compared in whole units: 1001.50 becomes 1002 and does not match 1000.
         // The document's titles are emptied first so that the one added is the whole sum.
         f.ValorTotal = QStringLiteral("1000.00");
         f.RxMTitulos.emptyTable();
         f.RxMTitulos.append();
         f.RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(1001.50);
         f.RxMTitulos.post();
       },
       " - Valor dos Títulos não confere com os itens da nota."},
      {"direct application 100.60 against 100.10", [](Form& f) {
         f.RxMemoryData.first();
         f.RxMemoryData.edit();
         f.RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
         f.RxMemoryData.fieldByName(QStringLiteral("ProdutoValorLiquido")).setAsFloat(100.10);
         f.RxMemoryData.post();
         f.RxMDistribuicaoCusto.append();
         f.RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).setAsString(
             f.RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString());
         // In whole units 100.60 is 101 against 100 for 100.10, so it is refused. The later test
         // with 100.40 shows the side that passes. The line has no account either, but the value
         // is what gets reported.
         f.RxMDistribuicaoCusto.fieldByName(QStringLiteral("Valor")).setAsFloat(100.60);
         f.RxMDistribuicaoCusto.post();
       },
       "Valor da Distribuição Financeira não confere com os itens da nota. Item:501"},
      {"a direct row after another row of its material", [](Form& f) {
         f.Confere = false;
         auto& t = f.RxMemoryData;
         t.locate(QStringLiteral("id_item"), 2);
         t.edit();
         t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
         // Setting the material may leave the dataset out of edit mode; it is then entered again,
         // as the fields below can be set only while editing.
         if (t.state() == zorda::data::DataSetState::Browse) t.edit();
         t.fieldByName(QStringLiteral("AgruparMaterial")).setAsString(QStringLiteral("S"));
         t.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
         t.fieldByName(QStringLiteral("ProdutoValorLiquido")).setAsFloat(100.10);
         t.post();
         t.locate(QStringLiteral("id_item"), 1);
         t.edit();
         // The first row of the material is turned to not direct, and the direct one comes second.
         // A check that looked only at the first row of a run would miss the distribution of
         // 100.60 against 100.10.
         t.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(0);
         t.post();
         f.RxMDistribuicaoCusto.append();
         f.RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
         f.RxMDistribuicaoCusto.fieldByName(QStringLiteral("Valor")).setAsFloat(100.60);
         f.RxMDistribuicaoCusto.post();
       },
       "Valor da Distribuição Financeira não confere com os itens da nota. Item:501"},
      {"a return category whose issuer is no client", [this](Form& f) {
         exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 1");
         // The form opened this query during prepara and still holds the old DEVOLUCAO; closing
         // and opening it brings in the updated category.
         f.q_CategoriaEntrada.close();
         f.q_CategoriaEntrada.open();
       },
       " - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."},
      {"an inactive issuer", [this](Form&) { exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 910"); },
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    prepara(kNFe, QStringLiteral("NFE"));
    // This is the case's own member, not the fixture's method of the same name. It runs after the
    // form has been filled, because it spoils rows that must exist by then.
    c.prepara(*form);
    ScriptedMessages script;
    script.expectMessage(QString::fromUtf8(c.mensagem));
    try {
      form->B_GravaClick(form->B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), kNaoRealizada);
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(escrito(), "0 0 0 0 0 2 2");
    EXPECT_FALSE(host.inTransaction());
    // The last cases change shared registers, so both are put back after each round; otherwise a
    // later case would be stopped by an earlier one's cause.
    exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 0");
    exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 1");
    form->Free();
    form = new Form(&app);
  }
}

// Whole-unit comparison of the titles: 1000.49 and 1000.50 pass against 1000.00 (halves to even).
TEST_F(GravacaoGeracao2, TitlesTotalComparedInWholeUnits) {
  for (const double valor : {1000.49, 1000.50}) {
    SCOPED_TRACE(valor);
    prepara(kNFe, QStringLiteral("NFE"));
    form->ValorTotal = QStringLiteral("1000.00");
    form->RxMTitulos.emptyTable();
    form->RxMTitulos.append();
    form->RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(valor);
    // Unlike the refused title of the previous test, this one is really written, so it needs its
    // supplier and due date.
    form->RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(10);
    form->RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(QDate(2016, 12, 1));
    form->RxMTitulos.post();
    ScriptedMessages script;
    script.expectMessage(kSucessoNFe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    form->Free();
    form = new Form(&app);
  }
  // Whole units serve the comparison only: the stored titles keep their cents. In the comparison
  // 1000.50 goes to the even 1000, while 1001.50 in the test above goes to 1002.
  EXPECT_EQ(scalar("SELECT LISTAGG(VALOR, ' ') WITHIN GROUP (ORDER BY VALOR) FROM ZORDA_FIN.TITULO_PAGAR"), "1000,49 1000,5");
}

// Rows of one material make one item: quantities 2 + 3 (converted 10 + 15), values 10 + 15; a ticked
// row's own quantity stands for the run.
TEST_F(GravacaoGeracao2, RowsOfOneMaterialMergeIntoOneItem) {
  // The expected text lists document quantity, converted quantity, value, and value over each
  // quantity. Unticked: 2 + 3 = 5 and 10 + 15 = 25, so 25 / 25 = 1 and 25 / 5 = 5. With "S" on row
  // 2 its own 3 and 15 count while the value stays summed: 25 / 15 = 1.6667 and 25 / 3 = 8.3333.
  const struct {
    const char* marcado;
    const char* esperado;
  } casos[] = {
      {"", "5 25 25 1 5"},
      {"S", "3 15 25 1,6667 8,3333"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.marcado);
    prepara(kNFe, QStringLiteral("NFE"));
    auto& t = form->RxMemoryData;
    form->Confere = false;
    const double qtde[] = {2, 3}, convertida[] = {10, 15}, valor[] = {10, 15};
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(t.locate(QStringLiteral("id_item"), i + 1));
      t.edit();
      t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
      if (t.state() == zorda::data::DataSetState::Browse) t.edit();
      t.fieldByName(QStringLiteral("ProdutoQtde")).setAsFloat(qtde[i]);
      t.fieldByName(QStringLiteral("QuantidadeConvertida")).setAsFloat(convertida[i]);
      t.fieldByName(QStringLiteral("ProdutoValor")).setAsFloat(valor[i]);
      // Discount, expenses and freight are cleared so that the item's value is the plain sum of
      // the two rows.
      for (const char* n : {"DescontoItem", "DespesasAcessorias", "ValorFrete"}) t.fieldByName(QString::fromLatin1(n)).setAsFloat(0);
      // Both rows have a reduction of 10 and the item is expected with 10: a rate is carried over,
      // not added up like the values.
      t.fieldByName(QStringLiteral("ReducaoIcms")).setAsFloat(10);
      // In the ticked case row 2 has no warehouse, yet the item must have 3. The warehouse then
      // comes from row 1, although the quantities come from row 2.
      t.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setAsFloat(i == 1 && *c.marcado ? 0 : 3);
      t.fieldByName(QStringLiteral("AgruparMaterial")).setAsString(i == 1 ? QString::fromLatin1(c.marcado) : QString());
      t.post();
    }
    // The document's titles add up to 219.50, which no longer belongs to the values just put in
    // the rows, so they are dropped.
    form->RxMTitulos.emptyTable();
    ScriptedMessages script;
    script.expectMessage(kSucessoNFe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    const QString onde = QStringLiteral("SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(form->SequencialNotaEntrada, 'g', 15);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA WHERE ") + onde), "1");
    EXPECT_EQ(scalar(QStringLiteral("SELECT QUANTIDADE_CONVERSAO || ' ' || QUANTIDADE || ' ' || VALOR_TOTAL || ' ' ||"
                                    " ROUND(VALOR_UNITARIO, 4) || ' ' || ROUND(VALOR_UNITARIO_ITEM, 4) || ' ' || CODIGO_ALMOXARIFADO || ' ' || REDUCAO_ICMS"
                                    " FROM ZORDA_MAT.ITEM_ENTRADA WHERE ") + onde),
              QString::fromLatin1(c.esperado) + QStringLiteral(" 3 10"));
    form->Free();
    form = new Form(&app);
  }
}

// Values whose binary form lies just below their decimal, over quantities that make the exact
// quotient end in a half at the seventh place: the unit values are that quotient cut once to the
// columns' six places, halves away from zero (in double 1.13 / 1.28 came out 0.88281249..., stored
// 0.882812). Two rows of one material divide their summed value by their summed quantity.
TEST_F(GravacaoGeracao2, UnitValuesAreTheExactQuotientOfValueAndQuantity) {
  const struct {
    std::vector<std::pair<double, double>> linhas;  // value and quantity of rows 1 (and 2), material 501
    // Worked by hand, 0.57 / 0.256 is 2.2265625 and becomes 2.226563. In the last case (0.57 +
    // 1.14) / (3.2 + 3.2) = 1.71 / 6.4 = 0.2671875 becomes 0.267188. Rounding each row before
    // adding, or cutting first to seven places and then to six, is not the same rule.
    const char* esperado;                           // VALOR_UNITARIO VALOR_UNITARIO_ITEM
  } casos[] = {
      {{{0.57, 0.256}}, "2,226563 2,226563"},
      {{{1.13, 1.28}}, ",882813 ,882813"},
      {{{1.14, 0.512}}, "2,226563 2,226563"},
      {{{2.01, 0.768}}, "2,617188 2,617188"},
      {{{4.35, 6.4}}, ",679688 ,679688"},
      {{{0.57, 3.2}, {1.14, 3.2}}, ",267188 ,267188"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    prepara(kNFe, QStringLiteral("NFE"));
    form->Confere = false;
    auto& t = form->RxMemoryData;
    for (size_t i = 0; i < c.linhas.size(); ++i) {
      ASSERT_TRUE(t.locate(QStringLiteral("id_item"), int(i) + 1));
      t.edit();
      t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
      if (t.state() == zorda::data::DataSetState::Browse) t.edit();
      t.fieldByName(QStringLiteral("ProdutoQtde")).setAsFloat(c.linhas[i].second);
      // The converted quantity equals the document's, so both unit values divide by the same
      // number and must come out alike.
      t.fieldByName(QStringLiteral("QuantidadeConvertida")).setAsFloat(c.linhas[i].second);
      t.fieldByName(QStringLiteral("ProdutoValor")).setAsFloat(c.linhas[i].first);
      for (const char* n : {"DescontoItem", "DespesasAcessorias", "ValorFrete"}) t.fieldByName(QString::fromLatin1(n)).setAsFloat(0);
      // The mark is cleared so that two rows of one material add up their quantities; a marked row
      // would put its own in place of the sum.
      t.fieldByName(QStringLiteral("AgruparMaterial")).setAsString(QString());
      t.post();
    }
    form->RxMTitulos.emptyTable();
    ScriptedMessages script;
    script.expectMessage(kSucessoNFe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_UNITARIO || ' ' || VALOR_UNITARIO_ITEM FROM ZORDA_MAT.ITEM_ENTRADA"
                                    " WHERE CODIGO_MATERIAL = 501 AND SEQUENCIAL_NOTA_ENTRADA = ") +
                     QString::number(form->SequencialNotaEntrada, 'g', 15)),
              QString::fromLatin1(c.esperado));
    form->Free();
    form = new Form(&app);
  }
}

// A failed save draws new numbers when pressed again and writes nothing twice; a caller's transaction
// is committed with the save or rolled back with its failure.
TEST_F(GravacaoGeracao2, ASecondPressAndTheCallersTransaction) {
  prepara(kNFe, QStringLiteral("NFE"));
  // Run before the transaction is opened, so the rollback does not undo it and the test has to set
  // ATIVA back itself.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 910");
  host.startTransaction();
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(form->B_GravaClick(form->B_Grava), zorda::ui::Error);
    EXPECT_EQ(script.verify(), QString());
  }
  // The save takes over a transaction that was already open and ends it on failure too. A caller
  // must not expect its own earlier work to survive a refused save.
  EXPECT_FALSE(host.inTransaction());
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 1");
  // Asking for NEXTVAL uses up a number itself. An invoice number above it must therefore have
  // been drawn by the second press, not kept from the first.
  const QString antes = scalar("SELECT ZORDA_MAT.SQ_NOTA_ENTRADA.NEXTVAL FROM DUAL");
  host.startTransaction();
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(host.inTransaction());
  EXPECT_GT(form->SequencialNotaEntrada, antes.toDouble());
  // Read through committed(), so that the check is about what the commit has made lasting, not
  // about what the open session can see.
  EXPECT_EQ(committed("SELECT COUNT(*) || ' ' || MAX(NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA"), "1 4567");
  EXPECT_EQ(escrito(), "1 2 2 0 0 2 2");
}

// The item's taxes and what the save learns: padded IPI codes, "049" and "000" for empty DE codes, no
// PIS/COFINS mapping without a DE code, bases from the rounded parts, the IPI value recomputed from its
// base while VALOR_IPI keeps the document's, the digits of the supplier's code.
TEST_F(GravacaoGeracao2, ItemTaxesAndLearnedCodes) {
  prepara(kNFe, QStringLiteral("NFE"));
  form->Confere = false;
  auto& t = form->RxMemoryData;
  // Sets several fields of one row in the order given and posts them together. The lambda returns
  // void, as ASSERT_TRUE needs.
  const auto linha = [&t](int id, const QList<std::pair<const char*, QVariant>>& valores) {
    ASSERT_TRUE(t.locate(QStringLiteral("id_item"), id));
    t.edit();
    for (const auto& [campo, valor] : valores) t.fieldByName(QString::fromLatin1(campo)).setValue(valor);
    t.post();
  };
  // The value 100.004 becomes 100.00 and the expenses 0.016 become 0.02, so the four bases left at
  // 0 are filled with 100.02. The IPI codes 5 and 0 are padded to 005 and 000, and AB-123 is
  // learned as 123.
  linha(1, {{"ProdutoDe", "AB-123"}, {"IpiDe", "5"}, {"IpiPara", "0"}, {"AliquotaIPI", 0}, {"ProdutoValor", 100.004},
            {"DescontoItem", 0}, {"DespesasAcessorias", 0.016}, {"ValorFrete", 0}, {"BaseCalculoIPI", 0},
            {"BaseCalculoIcms", 0}, {"BaseCalculoPIS", 0}, {"BaseCalculoCofins", 0}});
  // The empty IPI code is learned as 049 and the empty ICMS code as 000, while the empty
  // PIS/COFINS code teaches nothing. The rate gives 10 % of 200 = 20 for VALOR_IPI_NFE, and
  // VALOR_IPI keeps the document's 19.99.
  linha(2, {{"IpiDe", ""}, {"IcmsDe", ""}, {"CofinsDe", ""}, {"IpiPara", "000"}, {"AliquotaIPI", 10}, {"BaseCalculoIPI", 200},
            {"ValorIPI", 19.99}});
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(item("501", "BASE_CALCULO_IPI || ' ' || BASE_CALCULO_ICMS || ' ' || BASE_CALCULO_PIS || ' ' || BASE_CALCULO_COFINS"),
            "100,02 100,02 100,02 100,02");
  EXPECT_EQ(item("502", "VALOR_IPI || ' ' || VALOR_IPI_NFE || ' ' || ALIQUOTA_IPI_NFE || ' ' || BASE_CALCULO_IPI"), "19,99 20 10 200");
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_SITUACAO_IPI_DE || '>' || CODIGO_SITUACAO_IPI_PARA, ' ')"
                   " WITHIN GROUP (ORDER BY CODIGO_SITUACAO_IPI_DE) FROM ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI"),
            "000>049 005>000 049>000 050>000 053>049");
  // The seed mapped 000 to 000. Row 2, which now counts as 000 and carries 090, is learned over
  // it, so a later import would take 090.
  EXPECT_EQ(scalar("SELECT CODIGO_ST_PARA FROM ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA WHERE CODIGO_ST_DE = '000'"), "090");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.DEPARA_ST_PIS_COFINS"), "2");
  EXPECT_EQ(scalar("SELECT LISTAGG(CODIGO_MATERIAL_FORNECEDOR, ' ') WITHIN GROUP (ORDER BY CODIGO_MATERIAL)"
                   " FROM ZORDA_MAT.MATERIAL_FORNECEDOR"),
            "123 LUVA-M");
}

// A base the document left at 0 is the exact sum of its rounded parts, and the recomputed IPI is the
// rate's share of that decimal: 10 % of 4.35 less 0.20 is 0.415, kept as 0.42.
TEST_F(GravacaoGeracao2, TheBaseFromRoundedPartsIsTheirExactSum) {
  prepara(kNFe, QStringLiteral("NFE"));
  form->Confere = false;
  auto& t = form->RxMemoryData;
  ASSERT_TRUE(t.locate(QStringLiteral("id_item"), 2));
  t.edit();
  // With doubles, 4.35 - 0.2 falls just below 4.15 and a tenth of it just below 0.415, which would
  // round to 0.41. The expected 0.42 needs decimal arithmetic on the rounded parts.
  const QList<std::pair<const char*, QVariant>> valores{{"IpiDe", ""},         {"IcmsDe", ""},           {"CofinsDe", ""},
                                                        {"IpiPara", "000"},    {"AliquotaIPI", 10},      {"BaseCalculoIPI", 0},
                                                        {"ProdutoValor", 4.35}, {"DescontoItem", 0.2},    {"DespesasAcessorias", 0},
                                                        {"ValorFrete", 0}};
  for (const auto& [campo, valor] : valores) t.fieldByName(QString::fromLatin1(campo)).setValue(valor);
  t.post();
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(item("502", "VALOR_IPI_NFE || ' ' || BASE_CALCULO_IPI"), ",42 4,15");
}

// The header by the document: freight mode 9 is "F"; a model 28 takes the company's energy fields.
TEST_F(GravacaoGeracao2, HeaderFreightModeAndEnergyModel) {
  exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (28, '28', 'Energia')");
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO) VALUES (1, 2, 7)");
  QByteArray xml = fixture(kNFe);
  // QByteArray::replace changes nothing when the tag is not found. The fixture must keep this
  // exact spelling, or the freight mode would stay "C" and the check fail.
  xml.replace("<modFrete>0</modFrete>", "<modFrete>9</modFrete>");
  const struct {
    const char* modelo;
    const char* esperado;
  } casos[] = {{"55", "F NFe - -"}, {"28", "F NF 2 7"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modelo);
    prepara(kNFe, QStringLiteral("NFE"), QDate(2016, 11, 10), "1", xml);
    // The model is overwritten after the document has been read. Model 55 gives kind NFe and
    // leaves the energy fields empty, shown as "-"; model 28 gives NF with the 2 and 7 of the
    // company's parameters.
    form->Especie = QString::fromLatin1(c.modelo);
    ScriptedMessages script;
    script.expectMessage(kSucessoNFe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(linhaNota("TIPO_FRETE || ' ' || ESPECIE || ' ' || NVL(TO_CHAR(CODIGO_TIPO_LIGACAO), '-') || ' ' ||"
                        " NVL(TO_CHAR(CODIGO_GRUPO_TENSAO), '-')",
                        QStringLiteral("SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(form->SequencialNotaEntrada, 'g', 15)),
              QString::fromLatin1(c.esperado));
    form->Free();
    form = new Form(&app);
  }
}

// Titles numbered in due-date order; a direct-application material whose distribution (100.40) rounds
// to its items' 100.10 passes, and its cost object row takes the item's warehouse.
TEST_F(GravacaoGeracao2, TitlesByDueDateAndADistributionWithinAUnit) {
  contaDespesa(4101, "Insumos");
  prepara(kNFe, QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  // Entered out of order, with due days 10, 5 and 20, to show that the numbers follow the dates
  // and not the entry. The values add up to 219.50, the document's total, so the titles' check
  // passes.
  for (const auto& [dia, valor] : {std::pair{10, 73.17}, std::pair{5, 73.17}, std::pair{20, 73.16}}) {
    form->RxMTitulos.append();
    form->RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(10);
    form->RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(valor);
    form->RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(QDate(2016, 12, dia));
    form->RxMTitulos.post();
  }
  auto& t = form->RxMemoryData;
  ASSERT_TRUE(t.locate(QStringLiteral("id_item"), 1));
  t.edit();
  t.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(1);
  t.fieldByName(QStringLiteral("ProdutoValorLiquido")).setAsFloat(100.10);
  t.post();
  form->RxMDistribuicaoCusto.append();
  form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("501"));
  form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(4101);
  // In whole units 100.40 and 100.10 are both 100, so the distribution passes. What is stored is
  // the typed 100.40, not the item's value.
  form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("Valor")).setAsFloat(100.40);
  form->RxMDistribuicaoCusto.post();
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar("SELECT LISTAGG(TO_CHAR(DATA_VENCIMENTO, 'DD') || '=' || NUMERO_TITULO, ' ') WITHIN GROUP (ORDER BY DATA_VENCIMENTO)"
                   " FROM ZORDA_FIN.TITULO_PAGAR"),
            "05=4567-1 10=4567-2 20=4567-3");
  EXPECT_EQ(scalar("SELECT CODIGO_MATERIAL || ' ' || CODIGO_ALMOXARIFADO || ' ' || NVL(TO_CHAR(CODIGO_OBJETO_CUSTO), '-') || ' ' ||"
                   " CODIGO_EMPENHO || ' ' || VALOR FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"),
            "501 3 - 4101 100,4");
}

// The related documents by their own kind: the producer note found by date, kind, number, series and
// value only while it has no access key; the keys among the company's inbound and outgoing NF-e.
TEST_F(GravacaoGeracao2, RelatedDocumentsFoundByTheirKind) {
  planoDoTransportador();
  // Two of the CT-e's keys are made known: one as an inbound document, TIPO_DOCUMENTO 0 with note
  // 444, the other as outbound, 1 with note 555. They then come out as ENFE and SNFE, where the
  // test without these rows gets "I-" for both.
  exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, CHAVE_ACESSO)"
       " VALUES (1, 1, 0, 444, '52161111222333000181550010000099011000990114')");
  exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, CHAVE_ACESSO)"
       " VALUES (2, 1, 1, 555, '52161158147036000182550010000045671200456782')");
  // With no access key the producer note 71 is found and related as RNFP. Once it has a key, the
  // same date, number, series and value are not enough and the document is kept as INFP without an
  // id.
  const struct {
    const char* chaveProdutor;
    const char* esperado;
  } casos[] = {
      {"NULL", "RNFP:71:0:0 -:0:0:0 ENFE:0:444:0 SNFE:0:0:555"},
      {"'52161100000000000000040010000077811000077819'", "INFP:0:0:0 -:0:0:0 ENFE:0:444:0 SNFE:0:0:555"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chaveProdutor);
    // Both rounds insert the note under the same id 71, so the previous round's row has to go
    // first.
    exec("DELETE FROM ZORDA_PEC.NOTA_FISCAL_PRODUTOR");
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ESPECIE, SERIE,"
                        " NUMERO_NOTA_FISCAL_PRODUTOR, DATA_EMISSAO, VALOR_TOTAL, CHAVE_ACESSO)"
                        " VALUES (71, 'NFP', '1', 7781, DATE '2016-11-07', 1500, %1)")
             .arg(QLatin1String(c.chaveProdutor)));
    prepara(kCTe, QStringLiteral("CTE"));
    ScriptedMessages script;
    script.expectMessage(kSucessoCTe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    // The zeros stand for empty links, so each entry shows which of the three columns, producer,
    // inbound or outbound, has been filled.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(TIPO || NVL(MODELO, '-') || ':' || NVL(ID_NOTA_FISCAL_PRODUTOR, 0) || ':' ||"
                                    " NVL(NOTA_ENTRADA_RELACIONADA, 0) || ':' || NVL(NOTA_SAIDA_RELACIONADA, 0), ' ')"
                                    " WITHIN GROUP (ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS) FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = ") +
                     QString::number(form->SequencialNotaEntrada, 'g', 15)),
              QString::fromLatin1(c.esperado));
    form->Free();
    form = new Form(&app);
  }
}

// With the automatic rules the item's ICMS base and value come from the rule's rate and reduction over
// its value less discount plus expenses and freight: 99.50 less 10 % at 12 %, and 100 less 10 % at 12 %.
TEST_F(GravacaoGeracao2, AutomaticRulesWorkOutTheItemsIcms) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_IMPOSTO_ENTRADA_AUTO = DATE '2016-11-01'");
  regraIcms(1, 1, {"CODIGO_NATUREZA_OPERACAO=1102", "CODIGO_SITUACAO_TRIBUTARIA='000'", "ALIQUOTA=12", "ALIQUOTA_REDUCAO=10"});
  regraIpi(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='049'", "ALIQUOTA=0"});
  regraPisCofins(1, 1, {"CODIGO_SITUACAO_TRIBUTARIA='50'", "ALIQUOTA_PIS=1.65", "ALIQUOTA_COFINS=7.6"});
  QByteArray xml = fixture(kNFe);
  // The second item is brought inside the state like the first, since the ICMS rule registered
  // here is for entry operation 1102.
  xml.replace("<CFOP>6102</CFOP>", "<CFOP>5102</CFOP>");
  prepara(kNFe, QStringLiteral("NFE"), QDate(2016, 11, 10), "1", xml);
  // If the rules were off, the figures below would come from the mappings and point at the wrong
  // cause, so the test stops here.
  ASSERT_TRUE(form->vImpostoEntradaAutomatico);
  ScriptedMessages script;
  script.expectMessage(kSucessoNFe);
  form->B_GravaClick(form->B_Grava);
  EXPECT_EQ(script.verify(), QString());
  // For 501, 99.50 less 10 % is 89.55, and 12 % of that is 10.746, kept as 10.75. For 502, 100
  // gives 90 and 10.80.
  const QString colunas = QStringLiteral("BASE_CALCULO_ICMS || ' ' || VALOR_ICMS_NFE || ' ' || ALIQUOTA_ICMS_NFE || ' ' || CREDITA_ICMS");
  EXPECT_EQ(item("501", colunas), "89,55 10,75 12 1");
  EXPECT_EQ(item("502", colunas), "90 10,8 12 1");
}

// The titles' collecting company: the user's own row for the company, else the company's collecting
// company of payables, else the company itself.
TEST_F(GravacaoGeracao2, TitlesTakeTheCollectingCompany) {
  const struct {
    const char* caso;
    const char* usuario;  // the user's row, or none
    const char* parametro;  // ZORDA_FIN.PARAMETROS' column, or none
    const char* esperado;
  } casos[] = {
      {"nothing set", nullptr, nullptr, "1"},
      {"the company's parameter", nullptr, "4", "4"},
      {"the user's row first", "6", "4", "6"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Both tables are emptied at the start of a round, so a level set by the case before cannot
    // answer for this one.
    exec("DELETE FROM ZORDA_FIN.PARAMETRO_LOCAL_COBRANCA");
    exec("DELETE FROM ZORDA_FIN.PARAMETROS");
    if (c.usuario)
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.PARAMETRO_LOCAL_COBRANCA (CODIGO_EMPRESA, USUARIO, CODIGO_EMPRESA_LOCAL)"
                          " SELECT 1, USER, %1 FROM DUAL").arg(QLatin1String(c.usuario)));
    if (c.parametro)
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL_TIT_PAGAR) VALUES (1, %1)")
               .arg(QLatin1String(c.parametro)));
    // A row of another company with its own value of 9. A lookup that forgot to filter by company
    // could return it in any of the three cases.
    exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL_TIT_PAGAR) VALUES (2, 9)");
    prepara(kNFe, QStringLiteral("NFE"));
    ScriptedMessages script;
    script.expectMessage(kSucessoNFe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    // Equal minimum and maximum with a count of 2 show that both titles have the company, not just
    // the first. QString::arg fills both %1 marks of the expected text with the one value.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(CODIGO_EMPRESA_LOCAL) || ' ' || MAX(CODIGO_EMPRESA_LOCAL) || ' ' || COUNT(*)"
                                    " FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = ") +
                     QString::number(form->SequencialNotaEntrada, 'g', 15)),
              QStringLiteral("%1 %1 2").arg(QLatin1String(c.esperado)));
    form->Free();
    form = new Form(&app);
  }
}

// A CT-e billed without a carrier's plan: its fat makes the one title; the dups carry no vOrig and
// make none, so the CT-e imports with the fat's value. A title added by hand whose value is then
// emptied still stops the save with nothing written.
TEST_F(GravacaoGeracao2, ACTeBilledWithDupsImportsItsValuedTitles) {
  prepara(kCTe, QStringLiteral("CTE"));
  auto& t = form->RxMTitulos;
  ASSERT_EQ(t.recordCount(), 1);
  EXPECT_EQ(t.fieldByName(QStringLiteral("Valor")).asFloat(), 100.01);
  // The button adds a row and leaves the dataset standing on it, so the edit below empties the new
  // title and not the document's.
  form->sbInserirTitulo->Click();
  ASSERT_EQ(t.recordCount(), 2);
  t.edit();
  t.fieldByName(QStringLiteral("Valor")).setValue(QVariant());
  t.post();
  {
    ScriptedMessages script;
    try {
      form->B_GravaClick(form->B_Grava);
      ADD_FAILURE() << "saved";
    } catch (const zorda::ui::Error& e) {
      // No check has spoken here, hence no message is scripted: the cause is the failed conversion
      // of the empty value to a number, and its text follows the heading.
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Importação não realizada!\r\r'' não é um valor numérico válido"));
    }
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(escrito(), "0 0 0 0 0 2 2");
  // Removes the title added by hand, on which the dataset still stands. The remaining one must be
  // the document's, as the 100,01 at the end confirms.
  form->sbExcluirTitulo->Click();
  ASSERT_EQ(t.recordCount(), 1);
  {
    ScriptedMessages script;
    script.expectMessage(kSucessoCTe);
    liberaChaveDosLancados();
    form->B_GravaClick(form->B_Grava);
    EXPECT_EQ(script.verify(), QString());
  }
  const QString onde = QStringLiteral("SEQUENCIAL_NOTA_ENTRADA = ") + QString::number(form->SequencialNotaEntrada, 'g', 15);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO || '=' || VALOR, ' ') WITHIN GROUP (ORDER BY NUMERO_TITULO)"
                                  " FROM ZORDA_FIN.TITULO_PAGAR WHERE ") + onde),
            "312-1=100,01");
}

// The reader's refusals reach the caller before anything is read into the form or written.
TEST_F(GravacaoGeracao2, HostileDocumentsAreRefusedWithNothingWritten) {
  for (const char* arquivo : {"hostil_entidade_externa.xml", "hostil_entidades_aninhadas.xml", "hostil_latin1_em_utf8.xml",
                              "hostil_raiz_errada.xml", "hostil_truncado.xml"}) {
    SCOPED_TRACE(arquivo);
    // The document goes straight to ExecutaWS without prepara, because the refusal must come from
    // reading it. One form takes all five files in turn, so a refused document must not stop the
    // next from being read.
    form->XMLDocument1 = {fixture(QString::fromLatin1(arquivo)), QString::fromLatin1(arquivo)};
    EXPECT_THROW(form->ExecutaWS(QStringLiteral("CTE")), ErroDocumentoFornecedor);
    EXPECT_EQ(escrito(), "0 0 0 0 0 2 2");
  }
}

// The material reaction: an available material completes the row, a blocked one is refused.
TEST_F(GravacaoGeracao2, TheMaterialOfARow) {
  prepara(kNFe, QStringLiteral("NFE"));
  auto& t = form->RxMemoryData;
  ASSERT_TRUE(t.locate(QStringLiteral("id_item"), 1));
  EXPECT_EQ(t.fieldByName(QStringLiteral("DescricaoProdutoPara")).asString(), "Sal grosso");
  EXPECT_EQ(t.fieldByName(QStringLiteral("UnidadeMaterial")).asString(), "SC");
  EXPECT_EQ(t.fieldByName(QStringLiteral("UnidadeEstoque")).asString(), "KG");
  // Ten sacks of 25 kg make the converted 250, so factor and quantity are both taken from the
  // material's unit when the row is built.
  EXPECT_EQ(t.fieldByName(QStringLiteral("FatorConversao")).asFloat(), 25);
  EXPECT_EQ(t.fieldByName(QStringLiteral("QuantidadeConvertida")).asFloat(), 250);
  EXPECT_EQ(t.fieldByName(QStringLiteral("CodigoAlmoxarifado")).asFloat(), 3);
  // A factor of 0.3333 on 3: 1.000.
  t.edit();
  t.fieldByName(QStringLiteral("ProdutoQtde")).setAsFloat(3);
  // The converted quantity follows the field change at once, without a post: 3 x 0.3333 = 0.9999,
  // which is 1.000 at three places.
  t.fieldByName(QStringLiteral("FatorConversao")).setAsFloat(0.3333);
  EXPECT_EQ(t.fieldByName(QStringLiteral("QuantidadeConvertida")).asFloat(), 1.0);
  exec("UPDATE ZORDA_MAT.MATERIAL SET SITUACAO = 'B' WHERE CODIGO_MATERIAL = 502");
  ScriptedMessages script;
  script.expectMessage(QStringLiteral(" - Material não existe ou está bloqueado!"));
  t.edit();
  t.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QStringLiteral("502"));
  EXPECT_EQ(script.verify(), QString());
  // A refused material is cleared with a message and no exception, unlike the typed tax codes of
  // the next test, which abort and keep their old value.
  EXPECT_TRUE(t.fieldByName(QStringLiteral("ProdutoPara")).isNull() || t.fieldByName(QStringLiteral("ProdutoPara")).asString().isEmpty());
}

// The typed codes' checks once the rows are built.
TEST_F(GravacaoGeracao2, TypedCodesAreChecked) {
  prepara(kNFe, QStringLiteral("NFE"));
  auto& t = form->RxMemoryData;
  ASSERT_TRUE(t.locate(QStringLiteral("id_item"), 1));
  // The first three codes are in no register at all. The CFOP does exist in the mappings, but it
  // is an entry from outside the state on an item sold inside it.
  const struct {
    const char* campo;
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {"IpiPara", "99", " - IPI inválido."},
      {"IcmsPara", "777", " - ICMS inválido."},
      {"CofinsPara", "98", " - PIS/Cofins inválido."},
      {"CfopPara", "2102", "O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada "
                           "para utilização Dentro do Estado! Por favor, verifique!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    ScriptedMessages script;
    script.expectMessage(QString::fromUtf8(c.mensagem));
    t.edit();
    const QString antes = t.fieldByName(QString::fromLatin1(c.campo)).asString();
    EXPECT_THROW(t.fieldByName(QString::fromLatin1(c.campo)).setAsString(QString::fromLatin1(c.valor)), zorda::ui::EAbort);
    // The abort must put the old code back, not leave the rejected one or an empty field in the
    // row.
    EXPECT_EQ(t.fieldByName(QString::fromLatin1(c.campo)).asString(), antes);
    // Leaves edit mode before the next case, which then starts from the row as it was built.
    t.cancel();
    EXPECT_EQ(script.verify(), QString());
  }
  // An empty IPI code passes; an entry CFOP of the document passes any.
  t.edit();
  t.fieldByName(QStringLiteral("IpiPara")).setAsString(QString());
  t.cancel();
}

// Typing into the item grid's cells fires the same handlers: a material completes its row, an IPI
// situation not registered for entries is refused.
TEST_F(GravacaoGeracao2, TypingIntoTheGridFiresTheFieldHandlers) {
  prepara(kNFe, QStringLiteral("NFE"));
  auto* grade = form->cxGrid1DBBandedTableView1;
  // Finds a column by its field, so the test does not depend on the grid's column order. An
  // unknown field gives -1.
  const auto coluna = [grade](const char* campo) {
    for (int i = 0; i < int(grade->Columns.size()); ++i)
      if (grade->Columns[i].FieldName == QLatin1String(campo)) return i;
    return -1;
  };
  auto& t = form->RxMemoryData;
  // Rows count from 0, so the second row, the glove, becomes 501. The checks that follow read the
  // dataset's current record, which shows that typing in a cell has moved the dataset to that row.
  EXPECT_TRUE(grade->setCellText(1, coluna("ProdutoPara"), QStringLiteral("501")));
  EXPECT_EQ(t.fieldByName(QStringLiteral("DescricaoProdutoPara")).asString(), "Sal grosso");
  EXPECT_EQ(t.fieldByName(QStringLiteral("UnidadeEstoque")).asString(), "KG");
  EXPECT_EQ(t.fieldByName(QStringLiteral("CodigoAlmoxarifado")).asFloat(), 3);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral(" - IPI inválido."));
  // Whether the abort leaves the grid or is swallowed by its cell editor is left open. What counts
  // is the message and that no row ends up with the refused code.
  try {
    grade->setCellText(0, coluna("IpiPara"), QStringLiteral("99"));
  } catch (const zorda::ui::EAbort&) {
  }
  EXPECT_EQ(script.verify(), QString());
  // A cell refused halfway may leave the row in edit mode; it is cancelled before the walk, as
  // moving on could otherwise post the pending value.
  if (t.state() != zorda::data::DataSetState::Browse) t.cancel();
  QStringList ipi;
  for (t.first(); !t.eof(); t.next()) ipi << t.fieldByName(QStringLiteral("IpiPara")).asString();
  EXPECT_FALSE(ipi.contains(QStringLiteral("99"))) << ipi.join(u' ').toStdString();
}

}  // namespace

// A document the company already has is refused before anything is written: under its access key,
// and, when the posted one lost its key (typed by hand without it), as the carrier's same number and
// series; a document of another series is not.
TEST_F(GravacaoGeracao2, ADocumentAlreadyPostedUnderItsKeyOrItsNumberIsRefusedBeforeAnythingIsWritten) {
  planoDoTransportador();
  // The document is posted once through the normal path. No liberaChaveDosLancados() is called in
  // this test, since the posted document standing in the way is what it is about.
  prepara(kCTe, QStringLiteral("CTE"));
  {
    ScriptedMessages script;
    script.expectMessage(kSucessoCTe);
    form->B_GravaClick(form->B_Grava);
    ASSERT_EQ(script.verify(), QString());
  }
  // Number, key and series are read now because the form is freed in each round below, while the
  // expected refusals are built from them.
  const QString lancada = QString::number(qint64(form->SequencialNotaEntrada));
  const QString chave = form->ChaveAcessoNFe;
  const QString serie = form->Serie;
  const auto escritas = [&] {
    return scalar("SELECT (SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA) || '/' || (SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA)"
                  " || '/' || (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR) FROM DUAL");
  };
  // The cases build on one another. The second empties the posted invoice's key, and it stays
  // empty in the third, which then changes the series. In the third neither the key nor the number
  // with its series matches, so the import goes through.
  const struct {
    const char* nome;
    const char* antes;  // SQL run on the posted invoice before the second import
    QString recusa;     // "" when the second import goes through
  } casos[] = {
      {"the same key", nullptr,
       QStringLiteral("Documento 312 não importado: a chave de acesso %1 já está lançada na nota de entrada %2 (entrada em 10/11/2016).")
           .arg(chave, lancada)},
      {"the same number and series without a key", "UPDATE ZORDA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL",
       QStringLiteral("Documento 312 não importado: o documento 312 da série %1 deste fornecedor já está lançado na nota de entrada %2"
                      " (entrada em 10/11/2016, chave de acesso não informada).")
           .arg(serie, lancada)},
      {"another series", "UPDATE ZORDA_MAT.NOTA_ENTRADA SET SERIE = '977'", QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.antes)
      exec(QString::fromLatin1(c.antes));
    form->Free();
    form = new Form(&app);
    prepara(kCTe, QStringLiteral("CTE"));
    // Counted after the case's SQL and after prepara, so that a difference can come only from the
    // refused save.
    const QString antes = escritas();
    ScriptedMessages script;
    if (c.recusa.isEmpty())
      script.expectMessage(kSucessoCTe);
    // Stays empty when nothing is thrown, which is also what the case that goes through expects.
    // One comparison thus covers both outcomes.
    QString erro;
    try {
      form->B_GravaClick(form->B_Grava);
    } catch (const zorda::ui::Error& e) {
      erro = e.text();
    }
    // The refusal arrives with its own text, without the "Importação não realizada!" heading and
    // without a message box. The 10/11/2016 in it is the entry date that prepara gave the posted
    // invoice.
    EXPECT_EQ(erro, c.recusa);
    EXPECT_EQ(script.verify(), QString());
    if (!c.recusa.isEmpty())
      EXPECT_EQ(escritas(), antes);
  }
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is built, and the forms are created in each
  // test's SetUp, so it is made before the tests run and outlives them.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
