// "&Importar": the loaded and resolved document becomes an inbound invoice in one transaction (header,
// items grouped per material, learned mappings, distribution, payables, the XML whole) and is handed
// to the header close; any failure inside rolls everything back and names the document.
#include "platform/ui/scripted.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QApplication>
#include <functional>
#include <utility>
#include <vector>

namespace {

const QString kInfo = QStringLiteral(".:: Informação ::.");
// The NF-e fixture is document 12345, so this text serves the tests that load it. The CT-e tests
// spell out their own, with 772 for the version 4.00 fixture and 771 for the 3.00 one.
const QString kSucesso = QStringLiteral("Documento 12345 - Dados Importados com sucesso.");

// Drives the real import form against the test database. SetUp registers the reference rows,
// carrega loads a document into the form, linha and titulos replace what its grids hold, importa
// presses the button and returns the error text, and valores, conta and escritas read back what
// was stored. The form keeps state from a posting, so a test that imports several times frees it
// and creates another for each pass.
class Gravacao : public XmlImportTest {
 protected:
  // The reference rows go in before the form is created, so whatever the form reads from then on
  // finds them. The base SetUp comes first because exec and the form both depend on what it
  // prepares.
  void SetUp() override {
    XmlImportTest::SetUp();
    cadastros();
    // KG is the unit of the three materials below and of the default row. CX is left unregistered,
    // and one failure case relies on that to be told that the unit does not exist.
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')");
    // One arg call fills both %1 markers, so 501 becomes material 501 named "Material 501". Each
    // material is allowed in warehouse 3, the warehouse of the default row; the case that asks for
    // warehouse 9 is refused because of this.
    for (int m : {501, 502, 590}) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES (%1, 'Material %1', 'KG')")
               .arg(m));
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (3, %1)").arg(m));
    }
    // ICMS 090 and IPI 049 not taxed; 000 taxed with substitution; PIS/COFINS 50 taxed, 70 zero rate.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('090', 3, 0)");
    // Situation 010 is of type 1 with the substitution flag set. An item under it is expected with
    // CREDITA_ICMS and CREDITA_ICMS_ST both 1, while one under 090 gets 0 in both.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('010', 1, 1)");
    // The codes are registered with three digits, while the rows carry "49" or "0". The item keeps
    // the short form and the learned mapping the padded one, so both spellings have to reach the
    // same situation: 49 gives no IPI credit, 0 gives it.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO) VALUES ('049', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1)");
    // Both PIS/COFINS situations are of type 1 and differ in the zero-rate flag alone. That flag
    // decides the outcome: 50 credits PIS, while 70 does not, and its PIS value stays 0 even on a
    // row with a rate of 1.65.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO) VALUES ('50', 1, 0)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, CODIGO_TIPO_TRIBUTACAO,"
         " TRIBUTADO_ALIQUOTA_ZERO) VALUES ('70', 1, 1)");
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  }
  // The registered callbacks outlive a test body, and one test's callbacks hold references to its
  // local variables. They are dropped before the form and the base fixture go, so that neither the
  // teardown nor the next test can call into variables that no longer exist.
  void TearDown() override {
    RegistraEntregaNotaImportada(std::nullopt);
    form->Free();
    XmlImportTest::TearDown();
  }

  // Loads a fixture as the interactive driver does, confirms category 1 for entry on 15/12/2026 and
  // replaces the grid with the given rows ("Column=value" pairs over a complete default row).
  void carrega(const QString& arquivo, const QString& especie) { carregaXml(fixture(arquivo), arquivo, especie); }
  // The order matters. Company, state and document are set before ExecutaWS, and the species
  // before CarregaDadosNotaFiscal. Setting date and category from code is followed by an explicit
  // call of the change and exit handlers, which stand for the user's typing. Emptying the product
  // grid comes last, because the load fills it. The titles are kept: a test whose rows do not add
  // up to the document total has to empty RxMTitulos or replace it.
  void carregaXml(const QByteArray& xml, const QString& arquivo, const QString& especie) {
    form->CodigoEmpresa = 1;
    form->UfEmpresa = QStringLiteral("GO");
    form->XMLDocument1 = {xml, arquivo};
    form->ExecutaWS(especie);
    form->nEspecie = especie;
    form->CarregaDadosNotaFiscal();
    form->edt_Data->setDate(QDate(2026, 12, 15));
    form->edt_Data->OnChange(form->edt_Data);
    form->edt_CategoriaEntrada->setValue(1);
    form->edt_CategoriaEntradaExit();
    form->RxMemoryData.emptyTable();
  }
  // Adds one row that is complete enough to post: 10 KG of material 501 for 100.00, going to
  // warehouse 3. A test names only the columns it is about. The fields ending in "De" are the
  // document's side and those ending in "Para" the company's.
  void linha(const QStringList& pares) {
    // The counter is static and runs on through all the tests of the process. It keeps id_item
    // distinct among the added rows, but its value depends on which tests ran before, so no test
    // may expect a particular number from it.
    static int id = 0;
    QMap<QString, QVariant> v{{"ProdutoDe", "SAL-25"},         {"ProdutoPara", "501"},      {"ProdutoDescricao", "Sal grosso"},
                              {"DescricaoProdutoPara", "Sal"}, {"ProdutoQtde", 10},         {"QuantidadeConvertida", 10},
                              {"FatorConversao", 1},           {"ProdutoValor", 100},       {"ProdutoValorLiquido", 100},
                              {"CfopDe", "5102"},              {"CfopPara", "1102"},        {"IcmsDe", "000"},
                              {"IcmsPara", "090"},             {"IpiDe", "50"},             {"IpiPara", "49"},
                              {"CofinsDe", "01"},              {"CofinsPara", "50"},        {"UnidadeMedida", "SC"},
                              {"UnidadeMaterial", "KG"},       {"UnidadeEstoque", "KG"},    {"CodigoAlmoxarifado", 3},
                              {"AplicacaoDireta", 0},          {"id_item", ++id},           {"AgruparMaterial", ""}};
    for (const QString& p : pares) {
      // The split is at the first "=", so a value may contain further ones, and "IcmsDe=" gives an
      // empty text. A name outside the defaults adds a column to the row, as "ValorIcms=17" does.
      const auto i = p.indexOf(QLatin1Char('='));
      v[p.left(i)] = p.mid(i + 1);
    }
    auto& t = form->RxMemoryData;
    t.append();
    // Fields are assigned in the alphabetical order of the map, not in the order of the pairs
    // given, so a row cannot rely on one field being set before another.
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
      const QString texto = it.value().toString();
      // The text "null" clears the field, which differs from an empty text: that one is assigned
      // as a value.
      if (texto == QLatin1String("null")) t.fieldByName(it.key()).clear();
      else t.fieldByName(it.key()).setValue(it.value());
    }
    t.post();
  }
  // Replaces the document's titles with approved ones of supplier 10, the sender of the NF-e. They
  // are added in the order given, which lets a test pass them out of date order. A null QTime next
  // to a valid date gives midnight, so the stored due date has no time part.
  void titulos(const QList<std::pair<QDate, double>>& lista) {
    form->RxMTitulos.emptyTable();
    for (const auto& [vencimento, valor] : lista) {
      form->RxMTitulos.append();
      form->RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(10);
      form->RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setAsDateTime(QDateTime(vencimento, QTime()));
      form->RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(valor);
      form->RxMTitulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(1);
      form->RxMTitulos.post();
    }
  }

  // Presses "&Importar"; the error text raised, "" when none.
  QString importa() {
    // The handler is called directly, so an exception it raises arrives here and becomes the
    // returned text. A stop that has already shown its own message box arrives as "Operation
    // aborted"; the box itself is checked by the test's ScriptedMessages.
    try {
      form->B_GravaClick(form->B_Grava);
    } catch (const std::exception& e) {
      return zorda::ui::exceptionText(e);
    }
    return QString();
  }
  int conta(const QString& sql) { return scalar(sql).toInt(); }
  // Rows as "a,b,c" joined by ";", values as the database gives them (decimal point), null as "null".
  QString valores(const QString& sql) {
    // A query without rows gives "", which is how a test states that nothing was written. Queries
    // that can return several rows need an ORDER BY, since the joined text is compared as a whole.
    zorda::data::Query q(&host);
    q.sql().setText(sql);
    q.open();
    QStringList out;
    for (; !q.eof(); q.next()) {
      QStringList c;
      // The null check comes before the conversion: a null value would otherwise turn into an
      // empty text and could not be told from one.
      for (int i = 0; i < q.fieldCount(); ++i) c << (q.field(i).isNull() ? QStringLiteral("null") : q.field(i).value().toString());
      out << c.join(QLatin1Char(','));
    }
    return out.join(QLatin1Char(';'));
  }
  // Rows in six of the tables a posting writes to, added up. Zero proves all six empty; where
  // earlier imports left rows behind, tests compare the sum before and after. The distribution
  // lines and the tax situation mappings are not part of it and need a query of their own.
  int escritas() {
    return conta("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA") + conta("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA") +
           conta("SELECT COUNT(*) FROM ZORDA_MAT.DEPARA_NATUREZA_OPERACAO") + conta("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR") +
           conta("SELECT COUNT(*) FROM ZORDA_MAT.MATERIAL_FORNECEDOR") + conta("SELECT COUNT(*) FROM ZORDA_MAT.CONVERSAO_UNIDADE");
  }

  // Created in SetUp and freed in TearDown. A test may free it and assign a new one at any point,
  // but has to leave a live form here, since TearDown calls Free on it without a check.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* form = nullptr;
};

// The rows add up to the document: 100 + 50.5 + 1601.7 = 1752.20, the same as the three titles
// 584.07 + 584.07 + 584.06. The titles are therefore left as loaded, and this is the test that
// covers the whole path without replacing them.
TEST_F(Gravacao, AnNfeBecomesAnInvoiceWithGroupedItemsLearnedMappingsAndTitles) {
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  // Two rows of 501 make one item; 502 with no ICMS, IPI or COFINS situation in the document.
  linha({"ProdutoValor=100", "ProdutoQtde=10", "QuantidadeConvertida=10", "ValorIcms=17", "BaseCalculoIcms=100", "AliquotaIcms=17"});
  // Grouped with the row above, since both are material 501: quantity 10 + 5 = 15, value 100 +
  // 50.5 = 150.5, and unit value 150.5 / 15 = 10.033333, taken from the sums and not averaged from
  // the rows' own unit values.
  linha({"ProdutoValor=50.5", "ProdutoQtde=5", "QuantidadeConvertida=5", "ValorIcms=8.59", "BaseCalculoIcms=50.5", "AliquotaIcms=17"});
  // Three empty "De" situations next to filled "Para" ones: the document states nothing, and the
  // company's choice still has to be learned where a default code exists. The quantity stays at
  // the default 10, so the unit value is 1601.7 / 10 = 160.17.
  linha({"ProdutoDe=EMB-VAC", "ProdutoPara=502", "IcmsDe=", "IcmsPara=010", "IpiDe=", "IpiPara=0", "CofinsDe=", "CofinsPara=70",
         "CfopDe=5401", "CfopPara=1401", "ProdutoValor=1601.7", "AliquotaIcms=12", "ValorIcms=192.2", "AliquotaPis=1.65"});
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());

  // The form holds the new invoice's number after a successful posting and 0 before one or after a
  // failed one. Other tests use it to find the invoice of the current pass.
  const double nota = form->SequencialNotaEntrada;
  ASSERT_GT(nota, 0);
  // The last column compares the stored length with the size of the fixture in bytes. The two
  // agree as long as each character of that file takes one byte; an accented character in a UTF-8
  // fixture would break the comparison although the text was stored whole.
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_FORNECEDOR, NOTA_ENTRADA, SERIE, ESPECIE, VALOR_TOTAL, TIPO_FRETE, IMPORTADA,"
                                   " SITUACAO, CONFERIDA, CODIGO_INDICE, ID_MODELO_DOCUMENTO_EFD, LENGTH(ARQUIVO_XML)"
                                   " FROM ZORDA_MAT.NOTA_ENTRADA")),
            QStringLiteral("10,12345,1,NFe,1752.2,C,1,A,N,1,55,%1").arg(fixture(QStringLiteral("nfe400_insumos.xml")).size()));
  // VALOR_ICMS is expected null for both materials although the rows carry ICMS values of 17, 8.59
  // and 192.2. The credit flags follow the company's situations: 501 under 090 and 49 credits
  // neither ICMS nor IPI, and 502 under 010 and 0 credits both, with its PIS at zero rate.
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, QUANTIDADE, VALOR_MERCADORIA, VALOR_UNITARIO_ITEM, VALOR_ICMS,"
                                   " CREDITA_ICMS, CREDITA_ICMS_ST, SITUACAO_TRIBUTARIA_IPI, CREDITA_IPI, CREDITA_PIS,"
                                   " VALOR_PIS_NFE FROM ZORDA_MAT.ITEM_ENTRADA ORDER BY CODIGO_MATERIAL")),
            QStringLiteral("501,15,150.5,10.033333,null,0,0,49,0,1,0;502,10,1601.7,160.17,null,1,1,0,1,0,0"));
  // Learned: "50" as "050", the empty IPI under "049", the empty ICMS under "000"; no COFINS without one.
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_SITUACAO_IPI_DE, CODIGO_SITUACAO_IPI_PARA FROM ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI"
                                   " ORDER BY 1")),
            QStringLiteral("049,000;050,049"));
  // Two different choices compete for one key here. The rows of 501 map 000 to 090, and the row of
  // 502, whose empty situation is filed under 000 as well, maps it to 010. One mapping is kept,
  // and it is that of 502, the last row.
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_ST_DE, CODIGO_ST_PARA FROM ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA ORDER BY 1")),
            QStringLiteral("000,010"));
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_ST_PIS_COFINS_DE, CODIGO_ST_PIS_COFINS_PARA FROM ZORDA_MAT.DEPARA_ST_PIS_COFINS")),
            QStringLiteral("01,50"));
  // The supplier's code SAL-25 is expected as 25. EMB-VAC, which has no digit in it, gets no row,
  // so material 502 is absent from the result.
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR, CODIGO_UNIDADE_MEDIDA"
                                   " FROM ZORDA_MAT.MATERIAL_FORNECEDOR ORDER BY 1")),
            QStringLiteral("501,25,KG"));
  // The document's three titles, numbered by due date, not approved.
  EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO_TITULO, VALOR, SITUACAO_APROVACAO, CODIGO_EMPRESA_LOCAL FROM ZORDA_FIN.TITULO_PAGAR"
                                   " ORDER BY DATA_VENCIMENTO")),
            QStringLiteral("12345-1,584.07,null,1;12345-2,584.07,null,1;12345-3,584.06,null,1"));
  // Reports the outcome to callers outside the form. It is read right after the posting, before
  // the second press below, which is refused by the form itself: the form still holds the number
  // of the invoice it created.
  EXPECT_TRUE(NotaImportadaXML());
  // The form does not post the same document twice.
  EXPECT_EQ(importa(), QStringLiteral("Documento 12345 já importado (nota de entrada %1).").arg(nota));
}

TEST_F(Gravacao, TheStoredXmlKeepsTheAccentsOfALatin1Document) {
  QByteArray bytes = fixture(QStringLiteral("nfe400_insumos.xml"));
  // The declaration and the bytes have to change together. The two accented letters below are
  // single Latin-1 bytes, which are not valid UTF-8, so a reader that ignored the declaration
  // could not produce them.
  bytes.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
  bytes.replace("<infAdic><infCpl>", "<infAdic><infCpl>Ra\xE7\xE3o animal ");
  form->CodigoEmpresa = 1;
  form->UfEmpresa = QStringLiteral("GO");
  form->XMLDocument1 = {bytes, QStringLiteral("nfe400_latin1.xml")};
  form->ExecutaWS(QStringLiteral("NFE"));
  form->nEspecie = QStringLiteral("NFE");
  form->CarregaDadosNotaFiscal();
  form->edt_Data->setDate(QDate(2026, 12, 15));
  form->edt_Data->OnChange(form->edt_Data);
  form->edt_CategoriaEntrada->setValue(1);
  form->edt_CategoriaEntradaExit();
  form->RxMemoryData.emptyTable();
  // The single default row is worth 100.00 while the document totals 1752.20. Without titles the
  // import goes through with such a difference, and for that reason many tests empty this table.
  form->RxMTitulos.emptyTable();
  linha({});
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  const QString guardado = scalar(QStringLiteral("SELECT ARQUIVO_XML FROM ZORDA_MAT.NOTA_ENTRADA"));
  EXPECT_TRUE(guardado.contains(QStringLiteral("<infCpl>Ração animal "))) << guardado.left(200).toStdString();
  // In Latin-1 one byte is one character, so the decoded text has as many characters as the file
  // has bytes. A lost or doubled character shows up here even when it lies far from the inserted
  // words.
  EXPECT_EQ(guardado.size(), bytes.size());
}

// The two rows differ in each field so that the result tells where it came from: 41.18, 18 and 20
// stand in the last row only, 30 is 10 + 20 and 3 is 1 + 2. The expected form 1 is in neither row,
// and 2 is the first row's, not the last one's 3.
TEST_F(Gravacao, AGroupTakesItsLastRowsWithheldStRatesAndReductionAndItsFormFromTheMode) {
  const struct {
    bool automatico;
    const char* item;  // reduction, the two withheld-ST rates, summed base and value, form
  } casos[] = {
      {false, "41.18,18,20,30,3,1"},  // learned mappings: 1 since the group carries ICMS-ST
      {true, "41.18,18,20,30,3,2"},   // automatic rules: the rule's form of the group's first row
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.automatico);
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    form->RxMTitulos.emptyTable();
    linha({"ReducaoIcms=5", "ALIQUOTA_ICMS_ST_RETIDO=12", "ALIQUOTA_RED_ICMS_ST_RETIDO=10", "BASE_CALCULO_ICMS_ST_RETIDO=10",
           "VALOR_ICMS_ST_RETIDO=1", "ValorIcmsST=1.2", "FORMATO_ICMS_ST_RETIDO=2"});
    linha({"ReducaoIcms=41.18", "ALIQUOTA_ICMS_ST_RETIDO=18", "ALIQUOTA_RED_ICMS_ST_RETIDO=20", "BASE_CALCULO_ICMS_ST_RETIDO=20",
           "VALOR_ICMS_ST_RETIDO=2", "ValorIcmsST=0.8", "FORMATO_ICMS_ST_RETIDO=3"});
    // The mode is switched after the load and after the rows were added, so it acts on the posting
    // and cannot have altered the values the rows start from.
    form->vImpostoEntradaAutomatico = c.automatico;
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(kSucesso);
    // Both passes post the same document under the same access key, and the invoice of the first
    // one is still in the table. The call comes right before the import in tests that repeat a
    // fixture; the CT-e test further down leaves it out and gets the refusal.
    liberaChaveDosLancados();
    EXPECT_EQ(importa(), QString());
    EXPECT_EQ(msgs.verify(), QString());
    // The filter on the invoice is needed because the items of the previous pass remain in the
    // table.
    EXPECT_EQ(valores(QStringLiteral("SELECT REDUCAO_ICMS, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO,"
                                     " BASE_CALCULO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO, FORMATO_ICMS_ST_RETIDO"
                                     " FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                          .arg(form->SequencialNotaEntrada)),
              QLatin1String(c.item));
  }
}

// The base is put together from the row's parts: 10 - 1 + 0.5 + 2 = 11.5. ProdutoValorLiquido
// still holds the default 100, so a base read from that column would be noticed. The taxes follow
// from it: 5 % is 0.575, stored as 0.58, and 1.65 % is 0.18975, stored as 0.19.
TEST_F(Gravacao, BasesOfAnNfeItemWithoutXmlBasesAreTheRoundedNetValue) {
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  linha({"ProdutoValor=10", "DescontoItem=1", "DespesasAcessorias=0.5", "ValorFrete=2", "IcmsPara=010", "IpiPara=000",
         "AliquotaIcms=12", "AliquotaIPI=5", "AliquotaPis=1.65", "AliquotaCofins=7.6"});
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT BASE_CALCULO_ICMS, BASE_CALCULO_IPI, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, VALOR_IPI_NFE,"
                                   " VALOR_PIS_NFE FROM ZORDA_MAT.ITEM_ENTRADA")),
            QStringLiteral("11.5,11.5,11.5,11.5,0.58,0.19"));
}

// Values whose binary form lies just below their decimal, over quantities that make the exact
// quotient end in a half at the seventh place: the unit values are that quotient cut once to the
// columns' six places, halves away from zero (in double 0.57 / 0.256 came out 2.2265624999..., stored
// 2.226562). Two rows of one material divide their summed value by their summed quantity.
TEST_F(Gravacao, UnitValuesAreTheExactQuotientOfValueAndQuantity) {
  const struct {
    std::vector<std::pair<double, double>> linhas;  // value and quantity of each row of material 501
    const char* esperado;                           // VALOR_UNITARIO,VALOR_UNITARIO_ITEM
  } casos[] = {
      {{{0.57, 0.256}}, "2.226563,2.226563"},
      {{{1.13, 1.28}}, "0.882813,0.882813"},
      {{{1.14, 0.512}}, "2.226563,2.226563"},
      {{{2.01, 0.768}}, "2.617188,2.617188"},
      {{{4.35, 6.4}}, "0.679688,0.679688"},
      {{{0.57, 3.2}, {1.14, 3.2}}, "0.267188,0.267188"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    form->RxMTitulos.emptyTable();
    for (const auto& [valor, quantidade] : c.linhas) {
      linha({});
      // linha leaves the row it posted current, so edit works on that row. The numbers are
      // assigned as doubles here, to hand the posting the binary values this test is about, and
      // both value and both quantity columns are replaced because the defaults 100 and 10 would
      // otherwise remain in one of each pair.
      auto& t = form->RxMemoryData;
      t.edit();
      for (const char* n : {"ProdutoValor", "ProdutoValorLiquido"}) t.fieldByName(QString::fromLatin1(n)).setAsFloat(valor);
      for (const char* n : {"ProdutoQtde", "QuantidadeConvertida"}) t.fieldByName(QString::fromLatin1(n)).setAsFloat(quantidade);
      t.post();
    }
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(kSucesso);
    liberaChaveDosLancados();
    EXPECT_EQ(importa(), QString());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(valores(QStringLiteral("SELECT VALOR_UNITARIO, VALOR_UNITARIO_ITEM FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") +
                      QString::number(form->SequencialNotaEntrada, 'g', 15)),
              QString::fromLatin1(c.esperado));
  }
}

// A row's net value is the decimal it is: 16.49 less a discount of 0.99 is 15.50 (in double
// 15.499999999999998). Under the company's cumulative regime the packaging's COFINS takes the
// situation's 3 % on it, and the posted value, 0.465 in the column's cents, is 0.47 (was 0.46).
TEST_F(Gravacao, TheCofinsOnANetValueIsTakenFromItsDecimal) {
  exec("UPDATE ZORDA_FIS.EMPRESA SET INCIDENCIA_TRIB_PIS_COFINS = 2");
  exec("UPDATE ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS SET ALIQ_PIS_CUMULATIVO = 0.65, ALIQ_COFINS_CUMULATIVO = 3"
       " WHERE CODIGO_SITUACAO_PIS_COFINS = '50'");
  exec("INSERT INTO ZORDA_MAT.DEPARA_ST_PIS_COFINS (ID_DEPARA_ST_PIS_COFINS, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_ST_PIS_COFINS_DE,"
       " CODIGO_ST_PIS_COFINS_PARA) VALUES (1, 1, '06', '50')");
  QByteArray xml = fixture(QStringLiteral("nfe400_insumos.xml"));
  // Quantity 4 at 4.1225 gives 16.49, so the altered item stays consistent in itself. A replace
  // that finds nothing changes nothing and reports nothing; if the fixture's text moved, the
  // expected 15.5 at the end would reveal it.
  xml.replace("<qCom>4</qCom><vUnCom>100</vUnCom><vProd>400.00</vProd>", "<qCom>4</qCom><vUnCom>4.1225</vUnCom><vProd>16.49</vProd>");
  xml.replace("<vUnTrib>100</vUnTrib><indTot>1</indTot><xPed>OC-7781</xPed>",
              "<vUnTrib>4.1225</vUnTrib><vDesc>0.99</vDesc><indTot>1</indTot><xPed>OC-7781</xPed>");
  form->CodigoEmpresa = 1;
  form->UfEmpresa = QStringLiteral("GO");
  // The steps of carregaXml are repeated here without its last one, since emptying the product
  // grid would discard the row under test.
  form->XMLDocument1 = {xml, QStringLiteral("nfe400_insumos.xml")};
  form->ExecutaWS(QStringLiteral("NFE"));
  form->nEspecie = QStringLiteral("NFE");
  form->CarregaDadosNotaFiscal();
  form->edt_Data->setDate(QDate(2026, 12, 15));
  form->edt_Data->OnChange(form->edt_Data);
  form->edt_CategoriaEntrada->setValue(1);
  form->edt_CategoriaEntradaExit();
  // The packaging alone, its company side typed in.
  auto& t = form->RxMemoryData;
  // Leaves the item numbered 2. The numbers are those given by the load, not by linha, and the
  // count asserted afterwards catches a fixture that gained or lost an item.
  for (int item : {1, 3, 4, 5, 6})
    if (t.locate(QStringLiteral("id_item"), item)) t.deleteRecord();
  ASSERT_EQ(t.recordCount(), 1);
  t.first();
  t.edit();
  const QList<std::pair<const char*, QVariant>> empresa{
      {"ProdutoPara", "501"},  {"CfopPara", "1102"},    {"IcmsPara", "090"},       {"IpiPara", "49"},
      {"CofinsPara", "50"},    {"UnidadeMaterial", "KG"}, {"UnidadeEstoque", "KG"}, {"CodigoAlmoxarifado", 3},
      {"FatorConversao", 1},   {"QuantidadeConvertida", 4}, {"AplicacaoDireta", 0}};
  for (const auto& [campo, valor] : empresa) t.fieldByName(QString::fromLatin1(campo)).setValue(valor);
  t.post();
  form->RxMTitulos.emptyTable();
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT VALOR_MERCADORIA, BASE_CALCULO_COFINS, ALIQUOTA_COFINS, VALOR_COFINS_NFE"
                                   " FROM ZORDA_MAT.ITEM_ENTRADA")),
            QStringLiteral("15.5,15.5,3,0.47"));
}

// The sum is compared in cents: 60.00 + 40.004 = 100.004 counts as 100.00 and passes, with the
// title stored as 40, while 60.00 + 40.01 = 100.01 is one cent over and stops the import.
TEST_F(Gravacao, TitlesMustMatchTheDocumentTotalToTheCent) {
  const struct {
    double segundo;
    bool passa;
  } casos[] = {{40.004, true}, {40.01, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.segundo);
    // Titles and items go before the invoice they belong to. Deleting the previous pass's invoice
    // also frees its access key, so this loop can post the same document again without a further
    // step.
    exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR");
    exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA");
    exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    // The document's total is overwritten after the load to match the one row of 100.00, which
    // leaves the titles as the only amount that can disagree.
    form->ValorTotal = QStringLiteral("100.00");
    linha({});
    // The later due date is given first on purpose: the title of 10/01/2027 is expected as 12345-1
    // and that of 20/01/2027 as 12345-2, which shows that the numbers follow the dates and not the
    // order of entry.
    titulos({{QDate(2027, 1, 20), 60.00}, {QDate(2027, 1, 10), c.segundo}});
    zorda::ui::ScriptedMessages msgs;
    // Counted anew in each pass instead of assumed zero: the deletes above do not touch the
    // mappings and the supplier's product code that the passing case taught.
    const int antes = escritas();
    if (c.passa) {
      msgs.expectMessage(kSucesso);
      EXPECT_EQ(importa(), QString());
      // Numbered by due date; approved rows approved.
      EXPECT_EQ(valores(QStringLiteral("SELECT NUMERO_TITULO, VALOR, DATA_VENCIMENTO, SITUACAO_APROVACAO FROM ZORDA_FIN.TITULO_PAGAR"
                                       " ORDER BY NUMERO_TITULO")),
                QStringLiteral("12345-1,40,2027-01-10T00:00:00.000,A;12345-2,60,2027-01-20T00:00:00.000,A"));
      // Approved with the replication mode switched on around the update only.
      EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA.PKG_RPL.IS_REPLICATION_MODE FROM DUAL")), QStringLiteral("0"));
    } else {
      msgs.expectMessage(QStringLiteral("Valor dos Títulos não confere com os itens da nota."));
      EXPECT_EQ(importa(), QStringLiteral("Erro ao importar nota 12345 - Operation aborted"));
      EXPECT_EQ(escritas(), antes);
    }
    EXPECT_EQ(msgs.verify(), QString());
  }
}

// Each case spoils one column of an otherwise postable row. Some stops show a box and then abort,
// others raise their text directly; both come back with the prefix naming the document, and in
// both nothing may remain in the tables.
TEST_F(Gravacao, AFailureInsideTheTransactionLeavesNothingWritten) {
  const struct {
    QStringList linha;
    const char* mensagem;  // message box before the stop, or ""
    const char* erro;      // the text after "Erro ao importar nota 12345 - "
  } casos[] = {
      {{"CfopPara="}, "Existe campo Para do CFOP que deve ser informado.", "Operation aborted"},
      {{"CofinsPara="}, "Existe campo Para do Pis/Cofins que deve ser informado.", "Operation aborted"},
      {{"CfopPara=2102"}, "",
       " - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização "
       "Dentro do Estado! Por favor, verifique!"},
      {{"QuantidadeConvertida=0"}, "",
       "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja preenchida! "
       "Por Favor Verifique os itens!"},
      {{"UnidadeMaterial=CX"}, "", "Unidade de Medida informada não existe! Por Favor verifique!"},
      {{"CodigoAlmoxarifado=9"},
       "ATENÇÃO: O almoxarifado 9 não está permitido para o material/produto 501!\r\nVerifique no Cadastro de Materiais, aba "
       "Estoque, os almoxarifados permitidos.",
       "Operation aborted"},
      {{"AplicacaoDireta=1"}, "", " - Valor da Distribuição Financeira 0 não confere com os itens da nota. Item:501 = 100"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    form->RxMTitulos.emptyTable();
    // A postable row of another material goes first, so that there is something to leave behind if
    // the rollback were incomplete.
    linha({"ProdutoDe=OUTRO-1", "ProdutoPara=502"});
    linha(c.linha);
    zorda::ui::ScriptedMessages msgs;
    if (*c.mensagem) msgs.expectMessage(QString::fromUtf8(c.mensagem));
    EXPECT_EQ(importa(), QStringLiteral("Erro ao importar nota 12345 - ") + QString::fromUtf8(c.erro));
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(escritas(), 0);
    // The number has to return to 0 with the rollback. A form that kept it would answer the next
    // press with "já importado" for an invoice that does not exist.
    EXPECT_EQ(form->SequencialNotaEntrada, 0);
  }
  // An inactive sender: the same, with the partner text.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 910");
  // The sender is deactivated before the new form loads the document. The row is a plain default
  // one, so the partner check is the single reason for this stop.
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  linha({});
  EXPECT_EQ(importa(), QStringLiteral("Erro ao importar nota 12345 -  - Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                      "Verificar o Cadastro de Entidades!"));
  EXPECT_EQ(escritas(), 0);
}

// These stops come back as a bare "Operation aborted", without the "Erro ao importar nota" prefix
// that failures inside the transaction carry. The difference tells on which side of the
// transaction start a check ran.
TEST_F(Gravacao, ChecksBeforeTheTransactionStopWithTheirMessage) {
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  linha({});
  form->edt_Data->setDate(QDate::currentDate().addDays(1));
  {
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("Operação não realizada! Data Entrada não pode ser superior a data atual."));
    EXPECT_EQ(importa(), QStringLiteral("Operation aborted"));
    EXPECT_EQ(msgs.verify(), QString());
  }
  // The date is put back first; otherwise the date check would stop the second attempt as well and
  // the supplier question would never be asked.
  form->edt_Data->setDate(QDate(2026, 12, 15));
  // Answering No to the title-supplier question writes nothing.
  form->RxMTitulos.first();
  // One title is moved to supplier 30 while the document's supplier is 10. The other titles stay
  // as loaded, so a single differing title is enough to raise the question.
  form->RxMTitulos.edit();
  form->RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(30);
  form->RxMTitulos.post();
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(QStringLiteral("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
                                    "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?"),
                     zorda::ui::IDNO);
  msgs.expectMessage(QStringLiteral("Operação não realizada!"));
  EXPECT_EQ(importa(), QStringLiteral("Operation aborted"));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(escritas(), 0);
}

TEST_F(Gravacao, AFailedHeaderCloseReportsInconsistenciesForTheCommittedInvoice) {
  QList<double> fechadas, abertas;
  QString painel;
  // The first callback closes the invoice and the second opens it for the user. The close throws,
  // and by then the invoice is committed: the import reports inconsistencies instead of an error,
  // keeps the invoice and opens that same number. The lambdas refer to this test's locals, which
  // is why TearDown unregisters them.
  RegistraEntregaNotaImportada(EntregaNotaImportada{
      [&](double nota, bool) {
        fechadas << nota;
        // The shown posting says it is creating the invoice while the list closes it.
        if (form->pnlGerandoNota->isVisibleTo(form)) painel = form->pnlGerandoNota->Caption();
        throw zorda::ui::Error(QStringLiteral("Nota com divergências"));
      },
      [&](double nota) { abertas << nota; }});
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  linha({});
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(QStringLiteral("Documento 12345 - Importado com inconsistências!"));
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(fechadas, QList<double>{form->SequencialNotaEntrada});
  EXPECT_EQ(abertas, QList<double>{form->SequencialNotaEntrada});
  EXPECT_TRUE(ImportadaComInconsistencia());
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), 1);
  EXPECT_EQ(painel, QStringLiteral("Aguarde, criando nota!"));
  EXPECT_FALSE(form->pnlGerandoNota->isVisibleTo(form));
}

// CFOP 1102 has two credit types, registered as 102 and then 101, and the item takes 101: the
// lower code, not the first one inserted. CFOP 1401 has neither a type nor a base, so the item of
// 502 keeps nulls, and its material's flag stays 0.
TEST_F(Gravacao, ItemsTakeTheCreditTypeAndBaseOfTheirCfopAndTheMaterialsIpiInIcmsBaseFlag) {
  exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '102')");
  exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '101')");
  exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, '01')");
  exec("UPDATE ZORDA_MAT.MATERIAL SET DESTACA_IPI_BASE_CALCULO_ICMS = 1 WHERE CODIGO_MATERIAL = 501");
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  linha({});
  linha({"ProdutoDe=EMB-VAC", "ProdutoPara=502", "CfopPara=1401"});
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, DESTACA_IPI_BASE_CALCULO_ICMS"
                                   " FROM ZORDA_MAT.ITEM_ENTRADA ORDER BY CODIGO_MATERIAL")),
            QStringLiteral("501,101,01,1;502,null,null,0"));
}

// The two invoices the CT-e fixture carries, posted and closed: 9001, and 9002 (1000.00: 600.00 of
// 501 and 400.00 of 502, groups 1/1 and 1/2 with stock accounts 311 and 312).
const char* const kChave1 = "52261258147036000182550010000123451482135774";
const char* const kChave2 = "52261258147036000182550010000123461482135780";

// The freight of 250.00 goes to the category's own account 4200 and cost object 55, or is split
// over the stock accounts of the invoice carried. Invoice 9002 holds 600 and 400 of its 1000, so
// the shares are 250 x 600 / 1000 = 150 on 311 and 250 x 400 / 1000 = 100 on 312. When the current
// related document is an outgoing one, no line is written.
TEST_F(Gravacao, AFreightCategoryDistributesTheNetTotalOnItsAccountOrOnTheReferencedInvoicesAccounts) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                      " CHAVE_ACESSO_NFE, VALOR_TOTAL) VALUES (9001, 1, 12345, 'F', '%1', 500)").arg(QLatin1String(kChave1)));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                      " CHAVE_ACESSO_NFE, VALOR_TOTAL) VALUES (9002, 1, 12346, 'F', '%1', 1000)").arg(QLatin1String(kChave2)));
  // Subtracting 500 puts material 501 in group 1 and 502 in group 2 of family 1. These are the
  // groups tied to account codes 70 and 71 below, and each leads to a different account number.
  exec("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_FAMILIA = 1, CODIGO_GRUPO = CODIGO_MATERIAL - 500 WHERE CODIGO_MATERIAL IN (501, 502)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL)"
       " VALUES (8001, 9002, 501, 600)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, VALOR_TOTAL)"
       " VALUES (8002, 9002, 502, 400)");
  // The path runs from the material's group to account code 70 and from there to account number
  // 311. The distribution line stores the number, not the code, so the expected rows show 311 and
  // 312.
  exec("INSERT INTO ZORDA_MAT.GRUPO_CONTA_CONTABIL VALUES (1, 1, 1, 70)");
  exec("INSERT INTO ZORDA_MAT.GRUPO_CONTA_CONTABIL VALUES (1, 1, 2, 71)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (70, 'Insumos', 311, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (71, 'Embalagens', 312, 1)");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1, EMPENHO_FRETE = 4200, OBJETO_CUSTO_FRETE = 55");
  const struct {
    int contaReferenciada;  // OBTER_CONTA_DOC_REFERENCIADO
    const char* tipoDoc;    // the kind of the current (last) related document
    const char* linhas;
  } casos[] = {{0, "Entrada", "590,4200,55,250"},
               {1, "Saída", ""},
               {1, "Entrada", "590,311,55,150;590,312,55,100"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    // The result is read without a filter on the invoice, so the lines of the previous pass have
    // to be gone.
    exec("DELETE FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA");
    exec(QStringLiteral("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET OBTER_CONTA_DOC_REFERENCIADO = %1").arg(c.contaReferenciada));
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carrega(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"));
    form->RxMTitulos.emptyTable();
    // The checks before posting leave the last related document current.
    auto& docs = form->RxMemoryDocRelacionados;
    // locate also makes the found record current, and the edit and post below leave it so. The
    // posting looks at the kind of the current related document, which makes the position as
    // important as the value written.
    ASSERT_TRUE(docs.locate(QStringLiteral("chaveacesso"), QLatin1String(kChave2)));
    docs.edit();
    docs.fieldByName(QStringLiteral("tipo_doc")).setAsString(QString::fromUtf8(c.tipoDoc));
    docs.post();
    linha({"ProdutoDe=", "ProdutoPara=590", "ProdutoDescricao=Frete", "ProdutoValor=250", "ProdutoValorLiquido=250",
           "CfopDe=5353", "CfopPara=1353"});
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("Documento 772 - Dados Importados com sucesso."));
    liberaChaveDosLancados();
    EXPECT_EQ(importa(), QString());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR"
                                     " FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_EMPENHO")),
              QString::fromLatin1(c.linhas));
  }
}

// A supplier numbers each series once: the carrier's CT-e 772 of series 1 under another valid key is
// refused before anything is written, naming the invoice that has it; under its own key again it is
// refused the same way, where the database's unique key would otherwise answer in its own words.
TEST_F(Gravacao, ACteWhoseNumberOrKeyIsAlreadyPostedIsRefusedBeforeAnythingIsWritten) {
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                      " CHAVE_ACESSO_NFE, VALOR_TOTAL) VALUES (9001, 1, 12345, 'F', '%1', 500)").arg(QLatin1String(kChave1)));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                      " CHAVE_ACESSO_NFE, VALOR_TOTAL) VALUES (9002, 1, 12346, 'F', '%1', 1000)").arg(QLatin1String(kChave2)));
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1, EMPENHO_FRETE = 4200, OBJETO_CUSTO_FRETE = 55");
  // Frees the form before each load, so a refusal cannot come from the form's own memory of having
  // posted the document: it has to be found in the database. It takes bytes and not a file name
  // because one of the documents is altered in memory.
  const auto prepara = [&](const QByteArray& xml) {
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carregaXml(xml, QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"));
    form->RxMTitulos.emptyTable();
    linha({"ProdutoDe=", "ProdutoPara=590", "ProdutoDescricao=Frete", "ProdutoValor=250", "ProdutoValorLiquido=250",
           "CfopDe=5353", "CfopPara=1353"});
  };
  const QByteArray xml = fixture(QStringLiteral("cte400_frete.xml"));
  prepara(xml);
  {
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("Documento 772 - Dados Importados com sucesso."));
    EXPECT_EQ(importa(), QString());
    EXPECT_EQ(msgs.verify(), QString());
  }
  const QString lancada = QString::number(qint64(form->SequencialNotaEntrada));
  const QString chave = QStringLiteral("52261233669912000100570010000007721305712490");
  const int antes = escritas();

  // The same number, series and carrier under another key (its own code and check digit).
  QByteArray outra = xml;
  // The access key and the two elements that repeat its parts change together, so the document
  // stays consistent. The check digit follows the modulo 11 rule: the changed digit has weight 9,
  // so raising it from 3 to 4 moves the remainder from 0 to 9, and the digit becomes 11 - 9 = 2.
  outra.replace("CTe52261233669912000100570010000007721305712490", "CTe52261233669912000100570010000007721405712492");
  outra.replace("<cCT>30571249</cCT>", "<cCT>40571249</cCT>");
  outra.replace("<cDV>0</cDV>", "<cDV>2</cDV>");
  const struct {
    const char* nome;
    QByteArray documento;
    QString recusa;
  } casos[] = {
      {"another key", outra,
       QStringLiteral("Documento 772 não importado: o documento 772 da série 1 deste fornecedor já está lançado na nota de entrada %1"
                      " (entrada em 15/12/2026, chave de acesso %2).")
           .arg(lancada, chave)},
      {"the same key", xml,
       QStringLiteral("Documento 772 não importado: a chave de acesso %1 já está lançada na nota de entrada %2 (entrada em 15/12/2026).")
           .arg(chave, lancada)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    prepara(c.documento);
    // A script without expectations: the refusal arrives as an exception text and no box may be
    // shown. liberaChaveDosLancados is left out here, as the stored key has to be met.
    zorda::ui::ScriptedMessages nenhuma;
    EXPECT_EQ(importa(), c.recusa);
    EXPECT_EQ(nenhuma.verify(), QString());
    EXPECT_EQ(escritas(), antes);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 772"), 1);
  }
}

// The kind of each related document comes from the electronic documents table, not from the
// inbound invoices: both keys have an inbound invoice, yet the second is recorded as "I" with no
// number until an electronic document with its key exists. The header's type then changes from NE
// to NS.
TEST_F(Gravacao, TheRelatedDocumentsOfACategoryThatRelatesThemAreWrittenWithTheInvoice) {
  int seq = 9000;
  // The counter is raised before use, giving 9001 and 9002, and fills both the internal number and
  // the invoice number, since %1 occurs twice.
  for (const char* chave : {kChave1, kChave2})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO,"
                        " CHAVE_ACESSO_NFE) VALUES (%1, 1, %1, 'F', '%2')").arg(++seq).arg(QLatin1String(chave)));
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1");
  // The first key is an inbound e-document of the company; the second, first none, then an outgoing one.
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, SEQUENCIAL_NOTA, CHAVE_ACESSO)"
                      " VALUES (1, 1, 0, 9001, '%1')").arg(QLatin1String(kChave1)));
  const struct {
    bool saida;
    const char* linhas;
    const char* tipo;
  } casos[] = {{false, "E,9001,null,NFE;I,null,null,null", "NE"}, {true, "E,9001,null,NFE;S,null,777,NFE", "NS"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    // The outgoing document added here stays for the rest of the test, so the case without it has
    // to come first in the list.
    if (c.saida)
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, SEQUENCIAL_NOTA,"
                          " CHAVE_ACESSO) VALUES (2, 1, 1, 777, '%1')").arg(QLatin1String(kChave2)));
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carrega(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"));
    form->RxMTitulos.emptyTable();
    linha({"ProdutoDe=", "ProdutoPara=590", "ProdutoDescricao=Frete", "CfopDe=5353", "CfopPara=1353"});
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("Documento 772 - Dados Importados com sucesso."));
    liberaChaveDosLancados();
    EXPECT_EQ(importa(), QString());
    EXPECT_EQ(msgs.verify(), QString());
    const double nota = form->SequencialNotaEntrada;
    EXPECT_EQ(valores(QStringLiteral("SELECT TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, MODELO"
                                     " FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = %1"
                                     " ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS").arg(nota)),
              QString::fromLatin1(c.linhas));
    EXPECT_EQ(valores(QStringLiteral("SELECT TIPO_DOCUMENTOS_RELACIONADOS FROM ZORDA_MAT.NOTA_ENTRADA"
                                     " WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(nota)),
              QString::fromLatin1(c.tipo));
  }
}

// Order 2026/15 of material 501: two items of 1.00 and 799.00 on cost objects 77 and 78: the row's
// 100.00 splits into 100 / 800 = 0.125 and 100 x 799 / 800 = 99.875, each share to the cent with its
// half going to the even cent, the two adding up to the row's value (in cents below).
TEST_F(Gravacao, PurchaseOrderSharesRoundTheirHalvesToTheEvenCent) {
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (4100, 'Insumos')");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO) VALUES (40, 15, 2026)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
       " CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (1, 40, 2026, 15, 501, 1, 1)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
       " CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (2, 40, 2026, 15, 501, 799, 799)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
       " VALUES (1, 1, 4100, 77)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
       " VALUES (2, 2, 4100, 78)");
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15")});
  form->ordemCompraDireta = 0;
  // A direct-application row needs its whole value distributed. No line is typed here, so the
  // shares have to come from the order listed above; without an order the import would stop, as
  // the failure test shows with a distribution of 0 against 100.
  linha({"AplicacaoDireta=1"});
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  liberaChaveDosLancados();
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR * 100"
                                   " FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_OBJETO_CUSTO")),
            QStringLiteral("501,4100,77,12;501,4100,78,9988"));
}

// Order 2026/15 of material 501: two items (700.00 and 300.00) whose purchase requests name cost
// objects 77 and 78 of commitment 4100; as a direct order, cost lines of commitment 4200 half on cost
// object 79 and half on none.
TEST_F(Gravacao, PurchaseOrdersListedShareTheCostOfDirectApplicationRowsAndAreDelivered) {
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (4100, 'Insumos')");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO) VALUES (40, 15, 2026)");
  // This order is registered but not listed in the form. It checks that the delivery records order
  // 40 alone.
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO) VALUES (41, 16, 2026)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
       " CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (1, 40, 2026, 15, 501, 20, 700)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
       " CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL) VALUES (2, 40, 2026, 15, 501, 10, 300)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
       " VALUES (1, 1, 4100, 77)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
       " VALUES (2, 2, 4100, 78)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, VALOR) VALUES (1, 1, 4200, 500)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA_CUSTO (ID_ITEM_COMPRA_CUSTO, ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
       " VALUES (2, 2, 4200, 79, 500)");
  const struct {
    // The received quantities depend on the start date in the configuration. With none set, both
    // items of the material receive the row's 10; with a start of 01/12/2026, before the entry
    // date of 15/12/2026, the posting leaves them at 0. The delivery of the order is recorded in
    // either case.
    int direta;               // ordemCompraDireta
    const char* inicioBaixa;  // CONFIG_ZORDA.INICIO_BAIXA_OC_FECHAMENTO
    const char* distribuicao;
    const char* recebidas;    // the order items' received quantities after posting
  } casos[] = {{0, "NULL", "501,4100,77,70;501,4100,78,30", "10;10"},
               {0, "DATE '2026-12-01'", "501,4100,77,70;501,4100,78,30", "0;0"},
               {1, "NULL", "501,4200,null,50;501,4200,79,50", "10;10"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.distribuicao);
    exec("DELETE FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA");
    exec("DELETE FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE");
    // The quantities add to what is already stored, and the order items are shared by the passes,
    // so they start again from 0 each time.
    exec("UPDATE ZORDA_MAT.ITEM_COMPRA SET QUANTIDADE_RECEBIDA = 0");
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_BAIXA_OC_FECHAMENTO = %1").arg(QLatin1String(c.inicioBaixa)));
    form->Free();
    form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
    carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
    form->RxMTitulos.emptyTable();
    // The empty second line is there on purpose: a blank line in the order list has to be passed
    // over and not looked up as an order.
    form->Memo_OrdemCompra->setLines({QStringLiteral("2026/15"), QString()});
    form->ordemCompraDireta = c.direta;
    linha({"AplicacaoDireta=1"});
    zorda::ui::ScriptedMessages msgs;
    msgs.expectMessage(kSucesso);
    liberaChaveDosLancados();
    EXPECT_EQ(importa(), QString());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR"
                                     " FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY CODIGO_OBJETO_CUSTO NULLS FIRST")),
              QString::fromLatin1(c.distribuicao));
    EXPECT_EQ(valores(QStringLiteral("SELECT ID_ORDEM_COMPRA FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE")), QStringLiteral("40"));
    EXPECT_EQ(valores(QStringLiteral("SELECT QUANTIDADE_RECEBIDA FROM ZORDA_MAT.ITEM_COMPRA ORDER BY ID_ITEM_COMPRA")),
              QString::fromLatin1(c.recebidas));
  }
}

// What typing into the titles and distribution grids does (the grids' columns in order: supplier,
// name, due date, value; account, its description, cost object, its description, value).
TEST_F(Gravacao, TitlesAndDistributionLinesAreTypedIntoTheirGrids) {
  // Runs one typing step and returns the text it raised, or "" when it went through. An edit that
  // raised is left pending in the table, which is why cancel follows some of these checks.
  const auto erro = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return zorda::ui::exceptionText(e);
    }
    return QString();
  };
  carrega(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"));
  auto* titulos = form->grdTitulos;
  ASSERT_EQ(form->RxMTitulos.recordCount(), 1);  // the CT-e's billing
  EXPECT_TRUE(form->sbInserirTitulo->isEnabled());
  // A new title starts with the document's supplier, here the carrier. Typing supplier 10
  // afterwards replaces the name shown beside it, so the name follows the code and cannot be typed
  // by itself.
  form->sbInserirTituloClick(form->sbInserirTitulo);
  ASSERT_EQ(form->RxMTitulos.recordCount(), 2);
  EXPECT_EQ(form->RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).asString(), QStringLiteral("Transportes Serra Azul Ltda"));
  EXPECT_TRUE(titulos->setCellText(1, 3, QStringLiteral("100")));
  EXPECT_TRUE(titulos->setCellText(1, 0, QStringLiteral("10")));
  EXPECT_EQ(titulos->rowText(1, 1), QStringLiteral("Distribuidora Campo Limpo Ltda"));
  EXPECT_EQ(erro([&] { titulos->setCellText(1, 0, QStringLiteral("99")); }), QStringLiteral("Fornecedor não existe!"));
  form->RxMTitulos.cancel();
  EXPECT_FALSE(titulos->setCellText(1, 1, QStringLiteral("Outro nome")));  // the name is not typed
  // An advance title keeps what it was taken in with.
  form->RxMTitulos.append();
  form->RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(30);
  form->RxMTitulos.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(1);
  form->RxMTitulos.post();
  // The edit is refused and the amount stays at 30, but the advance can still be removed as a
  // whole: the delete button brings the count from three back to two.
  EXPECT_EQ(erro([&] { titulos->setCellText(2, 3, QStringLiteral("31")); }), QStringLiteral("Operation aborted"));
  EXPECT_EQ(form->RxMTitulos.fieldByName(QStringLiteral("Valor")).asFloat(), 30);
  form->sbExcluirTituloClick(form->sbExcluirTitulo);
  EXPECT_EQ(form->RxMTitulos.recordCount(), 2);

  // A distribution line of the current product row.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (70, 'Fretes', 4100, 1)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (55, 'Compras')");
  form->RxMemoryData.emptyTable();
  linha({"ProdutoDe=", "ProdutoPara=590", "AplicacaoDireta=1"});
  form->BIncluirDistribuicaoClick(form->BIncluirDistribuicao);
  auto* distribuicao = form->grdDistribuicao;
  ASSERT_EQ(form->RxMDistribuicaoCusto.recordCount(), 1);
  EXPECT_EQ(form->RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).asString(), QStringLiteral("590"));
  // The account is typed before the value and the line is refused. There is no cancel after it:
  // the account remains in the pending edit, and once the value of 250 is in, the line is accepted
  // and shows the description of account 4100. The number typed is that of the account, not its
  // code 70.
  EXPECT_EQ(erro([&] { distribuicao->setCellText(0, 0, QStringLiteral("4100")); }), QStringLiteral("É necessário informar o Valor! "));
  EXPECT_TRUE(distribuicao->setCellText(0, 4, QStringLiteral("250")));
  EXPECT_EQ(distribuicao->rowText(0, 1), QStringLiteral("Fretes"));
  EXPECT_EQ(erro([&] { distribuicao->setCellText(0, 0, QStringLiteral("4999")); }), QStringLiteral("Conta Contábil não existe!"));
  form->RxMDistribuicaoCusto.cancel();
  EXPECT_TRUE(distribuicao->setCellText(0, 2, QStringLiteral("55")));
  EXPECT_EQ(distribuicao->rowText(0, 3), QStringLiteral("Compras"));
  EXPECT_EQ(erro([&] { distribuicao->setCellText(0, 2, QStringLiteral("56")); }), QStringLiteral("Objeto de Custo não existe!"));
  form->RxMDistribuicaoCusto.cancel();
  form->BExcluirDistribuicaoClick(form->BExcluirDistribuicao);
  EXPECT_TRUE(form->RxMDistribuicaoCusto.isEmpty());

  // A carrier's fixed instalment plan leaves the titles as made; an NF-e has no manual titles.
  form->habilitaEdicaoTitulos(false);
  // With editing switched off the cell refuses the text by returning false, without an exception.
  // On an NF-e the insert button likewise does nothing and raises nothing, so the unchanged count
  // is the only sign.
  EXPECT_FALSE(titulos->setCellText(0, 3, QStringLiteral("1")));
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  const int antes = form->RxMTitulos.recordCount();
  form->sbInserirTituloClick(form->sbInserirTitulo);
  EXPECT_EQ(form->RxMTitulos.recordCount(), antes);
}

// The distribution box follows the product row: shown for direct-application rows only, with the lines
// of the row's material; posting still writes every line.
TEST_F(Gravacao, TheDistributionBoxFollowsTheProductRowAndPostingWritesEveryLine) {
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (4100, 'Insumos')");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA) VALUES (70, 'Insumos', 4100, 1)");
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  form->RxMemoryData.emptyTable();
  linha({"ProdutoPara=501", "AplicacaoDireta=1", "ProdutoValor=60", "ProdutoValorLiquido=60"});
  linha({"ProdutoPara=590", "ProdutoDe=FRETE", "AplicacaoDireta=1", "ProdutoValor=40", "ProdutoValorLiquido=40"});
  linha({"ProdutoPara=501", "ProdutoDe=SAL-50", "AplicacaoDireta=0"});
  auto& d = form->RxMDistribuicaoCusto;
  // The ASSERT inside the lambda leaves the lambda alone, not the test, and it requires the lambda
  // to return nothing. Moving the current row is what refreshes the distribution box and the lines
  // it shows.
  const auto vaiPara = [this](const char* produtoDe) {
    ASSERT_TRUE(form->RxMemoryData.locate(QStringLiteral("ProdutoDe"), QString::fromLatin1(produtoDe)));
  };
  // The line is created through the button, which ties it to the current product row. Called on
  // the wrong row, it would give its amount to another material, so vaiPara goes before it.
  const auto distribui = [&](double valor) {
    form->BIncluirDistribuicao->Click();
    d.edit();
    d.fieldByName(QStringLiteral("CodigoContaContabil")).setAsFloat(4100);
    d.fieldByName(QStringLiteral("Valor")).setAsFloat(valor);
    d.post();
  };
  vaiPara("SAL-25");
  EXPECT_TRUE(form->grpDistribuicao->isVisibleTo(form));
  distribui(60);
  vaiPara("FRETE");
  EXPECT_TRUE(form->grpDistribuicao->isVisibleTo(form));
  EXPECT_TRUE(d.isEmpty());  // the first row's line is not shown here
  distribui(40);
  EXPECT_EQ(d.recordCount(), 1);
  EXPECT_EQ(d.fieldByName(QStringLiteral("ProdutoPara")).asString(), QStringLiteral("590"));
  vaiPara("SAL-50");
  EXPECT_FALSE(form->grpDistribuicao->isVisibleTo(form));
  vaiPara("SAL-25");
  ASSERT_EQ(d.recordCount(), 1);
  EXPECT_EQ(d.fieldByName(QStringLiteral("Valor")).asFloat(), 60);
  // SAL-50 carries another 100.00 of material 501 without any distribution. It is removed so that
  // the posting has just the two distributed amounts, 60 and 40, to account for.
  form->RxMemoryData.locate(QStringLiteral("ProdutoDe"), QStringLiteral("SAL-50"));
  form->RxMemoryData.deleteRecord();
  // The row of 501 is made current again, so the grid shows one line when the posting starts.
  // Finding the line of 590 in the table proves that the posting does not stop at the lines being
  // shown.
  vaiPara("SAL-25");
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(kSucesso);
  liberaChaveDosLancados();
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_EMPENHO, VALOR FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA"
                                   " ORDER BY CODIGO_MATERIAL")),
            QStringLiteral("501,4100,60;590,4100,40"));
}

// In the unattended mode the distribution comes from the account and cost object set on the form,
// with the warehouse taken from the row. A close with inconsistencies is raised to the caller
// instead of being shown, and the invoice stays posted even so.
TEST_F(Gravacao, UnattendedCteAddsItsDistributionLineAndRaisesInconsistencies) {
  RegistraEntregaNotaImportada(EntregaNotaImportada{
      [](double, bool multi) {
        // The callback objects to unattended postings alone, so the second import in this test,
        // made by an ordinary form, ends with the success message under the same registration.
        if (multi) throw zorda::ui::Error(QStringLiteral("Nota com divergências"));
      },
      {}});
  carrega(QStringLiteral("cte400_frete.xml"), QStringLiteral("CTE"));
  // The invoices this CT-e refers to are not registered in this test, so its related documents are
  // removed; the next test shows how the import stops on such a reference.
  form->RxMemoryDocRelacionados.emptyTable();
  form->RxMTitulos.emptyTable();
  form->ImportacaoMultiCTe = true;
  form->MultiCte_CONTA = 4100;
  form->MultiCte_OBJETO_CUSTO = 77;
  // The row takes the document's own total, so the expected ICMS base and the distributed amount
  // can be stated without repeating the fixture's figure.
  linha({"ProdutoDe=", "ProdutoPara=590", "ProdutoDescricao=Frete sobre compras", "AplicacaoDireta=1", "ProdutoValor=" + form->ValorTotal,
         "ProdutoValorLiquido=" + form->ValorTotal, "IcmsPara=090", "IpiPara=49", "CofinsPara=50", "AliquotaIcms=12"});
  zorda::ui::ScriptedMessages msgs;  // nothing shown
  EXPECT_EQ(importa(), QStringLiteral("Multi CTe importado com inconsistências"));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_ALMOXARIFADO"
                                   " FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
                QStringLiteral("590,4100,77,3"));
  EXPECT_EQ(valores(QStringLiteral("SELECT ESPECIE, TIPO_FRETE FROM ZORDA_MAT.NOTA_ENTRADA")), QStringLiteral("CTe,C"));
  // The CT-e's ICMS base is the document total; the freight line's parameter is learned once.
  EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA WHERE BASE_CALCULO_ICMS = ") + form->ValorTotal), 1);
  // The description is stored in capitals: "Frete sobre compras" becomes FRETE SOBRE COMPRAS. The
  // second posting has a description of its own and adds a second parameter, leaving this one in
  // place.
  EXPECT_EQ(valores(QStringLiteral("SELECT MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, CST_ICMS FROM ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE")),
            QStringLiteral("FRETE SOBRE COMPRAS,590,090"));
  EXPECT_TRUE(ParametroCteGravado());

  // The next CT-e posting, shown this time, teaches the parameter of its own line's description.
  form->Free();
  form = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(&app);
  carrega(QStringLiteral("cte300_frete.xml"), QStringLiteral("CTE"));
  form->RxMemoryDocRelacionados.emptyTable();
  form->RxMTitulos.emptyTable();
  linha({"ProdutoDe=", "ProdutoPara=590", "ProdutoDescricao=Frete carreteiro", "IcmsPara=090", "IpiPara=49", "CofinsPara=50"});
  msgs.expectMessage(QStringLiteral("Documento 771 - Dados Importados com sucesso."));
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT MATERIAL_DESCRICAO_DE FROM ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE ORDER BY 1")),
            QStringLiteral("FRETE CARRETEIRO;FRETE SOBRE COMPRAS"));
}

// Runs the unattended driver itself and not the fixture's form. Of the two invoices the CT-e
// carries, 12346 is closed and 12345 is unknown, so the stop depends on each reference being
// checked and not just on one being found.
TEST_F(Gravacao, TheUnattendedDriverStopsOnAnInvoiceTheCteCarriesThatIsNotPostedYet) {
  // The carried invoice 12346 is closed; 12345 is not in the system: the error box, then the stop,
  // nothing written and the form released.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SITUACAO, CHAVE_ACESSO_NFE)"
       " VALUES (9001, 1, 12346, 'F', '52261258147036000182550010000123461482135780')");
  // The parameter for the freight line is registered, so the driver can resolve the product
  // without a user and the stop cannot come from an unresolved row.
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,"
       " MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS) VALUES"
       " (1, 1, 'FRETE', 590, 'UN', '090', '049', '50')");
  zorda::ui::ScriptedMessages msgs;
  msgs.expectMessage(QStringLiteral("Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
                                    "\"Documentos Referenciados\"!\rChave de acesso: 52261258147036000182550010000123451482135774\r"
                                    "É necessário lança-la primeiro."));
  DocumentoParaImportar doc{fixture(QStringLiteral("cte400_frete.xml")), QStringLiteral("cte400_frete.xml"), QString(), 1,
                            QStringLiteral("GO"), QDate()};
  QString erro;
  try {
    ImportaMultiCTe(&app, doc, 1, ContaMultiCte{4100, 77, QStringLiteral("Fretes"), QStringLiteral("Compras")});
  } catch (const std::exception& e) {
    erro = zorda::ui::exceptionText(e);
  }
  EXPECT_EQ(erro, QStringLiteral("Operation aborted"));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(conta("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA"), 1);
  // The driver has to release the form it created even when it stops by exception. The fixture's
  // own form is alive at this point, but it was made directly with new and is not the one this
  // lookup answers for.
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.getIn(&app), nullptr);
}

// Orders carry a document number of their own (order 2026/5041 is "OC-5041"), as the registered ones
// do. The order the user chooses in the lookup joins the order list with its commitment, the
// direct-application row of its material takes its cost lines from the order's purchase request, and
// the posting stores those lines and delivers the order.
TEST_F(Gravacao, AnOrderWithItsOwnDocumentNumberIsFollowedFromTheLookupToThePosting) {
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (4100, 'Insumos')");
  exec("UPDATE ZORDA_MAT.MATERIAL SET APLICACAO_DIRETA = 1, CODIGO_ALMOXARIFADO = 3 WHERE CODIGO_MATERIAL = 501");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO, NUMERO_ORDEM, ENVIADA, APROVADO, CODIGO_EMPRESA,"
       " CODIGO_FORNECEDOR, DATA_EMISSAO, VALOR_TOTAL, CODIGO_EMPENHO, DIRETA)"
       " VALUES (5041, 5041, 2026, 'OC-5041', 1, 'S', 1, 10, DATE '2026-12-01', 1000, 4100, 0)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
       " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO)"
       " VALUES (1, 5041, 2026, 5041, 501, 100, 0, 10, 1000, 1)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
       " VALUES (1, 1, 4100, 77)");
  carrega(QStringLiteral("nfe400_insumos.xml"), QStringLiteral("NFE"));
  form->RxMTitulos.emptyTable();
  linha({"AplicacaoDireta=0"});
  zorda::ui::ScriptedMessages msgs;
  QStringList oferecidas;
  // The expected dialog is scripted before the click, since the lookup opens inside it. The helper
  // notes the orders offered and picks one, so the list can be checked after the dialog has
  // closed.
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), escolheOrdem(oferecidas));
  form->b_add_ordem->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(oferecidas, QStringList{QStringLiteral("2026/5041|OC-5041")});
  EXPECT_EQ(linhasMostradas(form->view_OC), QStringList{QStringLiteral("2026|5041|4100|")});
  // The row follows its material's direct application and takes its cost line from the order's
  // purchase request.
  EXPECT_EQ(form->RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger(), 1);
  EXPECT_EQ(form->RxMemoryData.fieldByName(QStringLiteral("CodigoAlmoxarifado")).asInteger(), 3);
  // The fourth cell is empty because cost object 77 has no description registered in this test,
  // while commitment 4100 has one.
  EXPECT_EQ(linhasMostradas(form->grdDistribuicao), QStringList{QStringLiteral("4100|Insumos|77||100")});

  msgs.expectMessage(kSucesso);
  liberaChaveDosLancados();
  EXPECT_EQ(importa(), QString());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(valores(QStringLiteral("SELECT CODIGO_MATERIAL, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR"
                                   " FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA")),
            QStringLiteral("501,4100,77,100"));
  // Formatted without decimals or exponent, so that the number in the query is the full invoice
  // number whatever its size.
  EXPECT_EQ(valores(QStringLiteral("SELECT ID_ORDEM_COMPRA FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                        .arg(form->SequencialNotaEntrada, 0, 'f', 0)),
            QStringLiteral("5041"));
  EXPECT_EQ(valores(QStringLiteral("SELECT QUANTIDADE_RECEBIDA FROM ZORDA_MAT.ITEM_COMPRA WHERE ID_ITEM_COMPRA = 1")),
            QStringLiteral("10"));
}

}  // namespace

// The application object has to exist before the first form is created in SetUp, as Qt widgets
// cannot be built without it. Qt takes its own arguments out of argv first and the test library
// reads what is left.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
