// The header's checks of an item row posted into its item row set: which rows post, which are refused
// and with which text, what an accepted row stores, the unattended batch's error, the defaults of a
// new row, select all and the deletion of ticked rows.
#include "inboundtest.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"

#include <QApplication>
#include <QTest>
#include <array>
#include <functional>

namespace {

using zorda::data::Field;
using zorda::data::Query;

// Fixture for item rows of invoice 80. SetUp seeds the tables; a test then opens the invoice with
// abre, starts a row the checks accept with novoItem, spoils or completes a few fields and posts
// through posta. ScriptedMessages holds the message texts expected meanwhile, and item reads back
// what reached the table.
class ItensTest : public InboundTest {
 public:
  // Rows go in parent before child: unit, then material, then its conversion and stock rows.
  // Category 1, the default of abre, isn't created here and has to come from the base set-up, as
  // does company 1, to which both warehouses belong.
  void SetUp() override {
    InboundTest::SetUp();
    // One category for each rule set: 3 and 4 let a stock quantity of 0 through, 5 turns on the
    // import declaration checks and 6 the CIAP checks.
    categoria(3, "Complemento de preço", {QStringLiteral("NOTA_COMPLEMENTO=1")});
    categoria(4, "Transferência de ICMS", {QStringLiteral("NOTA_TRANSFERENCIA_ICMS=1")});
    categoria(5, "Importação", {QStringLiteral("IMPORTACAO=1")});
    categoria(6, "Ativo imobilizado", {QStringLiteral("CONTROLE_PATRIMONIAL=1"), QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL='T'")});
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KG', 'Quilograma')");
    exec("INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('CX', 'Caixa')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (1, 'Central', 1)");
    // Warehouse 2 belongs to company 1 and has a stock row for material 7, so the only thing that
    // can refuse it is ATIVO = 0 in that stock row. Warehouse 9, used for the other warehouse
    // refusal, must stay out of the table.
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (2, 'Fechado', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL)"
         " VALUES (7, 'Sal mineral', 'KG', 1, 'M')");
    // One box holds 25 kg, so the 4 boxes of novoItem are 4 x 25 = 100 kg, the QUANTIDADE_UND it
    // sets.
    exec("INSERT INTO ZORDA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES (7, 'CX', 25)");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (1, 7, 1)");
    exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, ATIVO) VALUES (2, 7, 0)");
    // The two ST codes differ on purpose of the assertion on them: 11 is for an item with an ST
    // value, 10 for one without, so a row that took the wrong one shows it.
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA, OPERACAO_ST_DIEF,"
         " OPERACAO_ST_DIEF_SEM) VALUES (1102, 'Compra', 'E', 'DE', 11, 10)");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.BASE_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_BASE_CREDITO) VALUES (1102, '0')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_PIS_COFINS (CODIGO_CREDITO, DESCRICAO) VALUES ('0', 'Sem crédito')");
    exec("INSERT INTO ZORDA_FIS.TIPO_CREDITO_CFOP (CODIGO_NATUREZA_OPERACAO, CODIGO_TIPO_CREDITO) VALUES (1102, '0')");
    // 090 carries no extra demand, 070 has a reduction type and 060 tax substitution; the last two
    // drive their own refusals in the table of cases. 099 has to stay unregistered for the unknown
    // situation case.
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('090', 3)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, CODIGO_TIPO_REDUCAO)"
         " VALUES ('070', 3, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)"
         " VALUES ('060', 3, 1)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'E', 2)");
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, OPERACAO, CODIGO_TIPO_TRIBUTACAO)"
         " VALUES ('70', 'E', 2)");
  }
  void TearDown() override {
    // Clears the flag even when a failed ASSERT ended the test before its own reset; left on, it
    // would turn later refusals from messages into errors.
    setImportacaoMultiCTe(false);
    InboundTest::TearDown();
  }

  // Looks the editor up at each call, so it stays right after a test has closed one editor and
  // opened another. It needs an open editor, that is, a call after abre or preparaEditor.
  Query& itens() { return editor()->Q_Item_Entrada; }
  // Gives the field of the current row, so the same name means another item after a locate, next
  // or append.
  Field& f(const char* nome) { return itens().fieldByName(QLatin1String(nome)); }
  // Invoice 80 of the category open in the header, its items tab shown.
  void abre(int categoria = 1, const QStringList& colunas = {}) {
    // The columns are passed as COLUMN=value texts, the category first and the caller's after it.
    QStringList cols{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=%1").arg(categoria)};
    nota(80, cols + colunas);
    abreLista();
    posiciona(80);
    preparaEditor();
    // The header goes into edit here, which lets a test write header fields such as FRETE later
    // without another edit call. The tests that open the invoice without abre leave it in browse.
    q().edit();
    editor()->PageControl1->setActivePage(editor()->TS_Itens);
    // The handler is called by hand because it loads the items: tests that insert items by SQL
    // with the editor already open call it again to see them.
    editor()->PageControl1Change(editor()->PageControl1);
    editor()->Estoque = 1;
  }
  // Imported invoice 80 open on its items, with three stored items of 4 boxes of material 7 (50.00 of
  // goods each, freights 2, 3 and 5, ICMS 000 at 12 %), each with the given unit cost and use (SQL
  // literals).
  void notaDeTresItensTributados(const QString& valorUnitario, const std::array<QString, 3>& usos) {
    // The header starts with freight 0, so a freight of 10 found after the pass can only be the
    // sum of the items.
    abre(1, {QStringLiteral("IMPORTADA=1"), QStringLiteral("FRETE=0")});
    exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1)");
    // Three different freights give three different unit costs, (50 + 2) / 100 = 0.52, then 0.53
    // and 0.55, so a cost stored on the wrong row shows.
    const double fretes[] = {2, 3, 5};
    // The rows go straight into the table, which skips the row checks and gives known keys, 810 to
    // 812. The ICMS values agree with each other: 12 % of a base of 50 is 6. The item row set
    // isn't reloaded here; callers reach the rows through the unit-cost pass.
    for (int k = 0; k < 3; ++k)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                          " CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND,"
                          " VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_FRETE, VALOR_ICMS_ST, CODIGO_NATUREZA_OPERACAO,"
                          " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, ICMS, VALOR_ICMS_NFE, VALOR_ICMS,"
                          " BASE_CALCULO_ICMS, VALOR_UNITARIO, UTILIZACAO) VALUES (%1, 80, 7, 1, 'CX', 'KG', 4, 100, 12.5, 50, 50, %2, 0,"
                          " 1102, '000', '03', '70', 12, 6, 6, 50, %3, %4)")
               .arg(810 + k)
               .arg(fretes[k])
               .arg(valorUnitario, usos[k]));
  }
  // A new item of 4 boxes of material 7 at 12.50 each, in warehouse 1, CFOP 1102, situations 090/03/70.
  void novoItem() {
    // The row is appended but not posted, so the caller can still change fields before posta.
    // Whatever a case doesn't touch keeps a value the checks accept, which ties a refusal to the
    // field that was changed.
    itens().append();
    f("CODIGO_MATERIAL").setAsFloat(7);
    f("CODIGO_ALMOXARIFADO").setAsFloat(1);
    f("CODIGO_UNIDADE_MEDIDA").setAsString(QStringLiteral("CX"));
    f("UNIDADE_ENTRADA").setAsString(QStringLiteral("KG"));
    // The figures have to agree: 4 boxes of 25 kg are 100 units in stock, and 4 x 12.50 is 50 of
    // goods. A test that changes one of them changes the unit cost too.
    f("QUANTIDADE_CONVERSAO").setAsFloat(4);
    f("QUANTIDADE_UND").setAsFloat(100);
    f("VALOR_UNITARIO_ITEM").setAsFloat(12.5);
    f("VALOR_MERCADORIA").setAsFloat(50);
    f("VALOR_TOTAL").setAsFloat(50);
    f("CODIGO_NATUREZA_OPERACAO").setAsFloat(1102);
    f("CODIGO_SITUACAO_TRIBUTARIA").setAsString(QStringLiteral("090"));
    f("SITUACAO_TRIBUTARIA_IPI").setAsString(QStringLiteral("03"));
    f("SITUACAO_TRIBUTARIA_PIS").setAsString(QStringLiteral("70"));
  }
  // Posts the row: "" when it posted or was refused with a message, else the error raised.
  QString posta() {
    // A refusal shown as a message ends in EAbort, which is swallowed because the script already
    // accounts for its text. The result is therefore empty both for a stored and for a refused
    // row; callers tell them apart by the script and by counting stored rows.
    try {
      itens().post();
    } catch (const zorda::ui::EAbort&) {
    } catch (const std::exception& e) {
      // The error texts hold accented letters in UTF-8, so they are converted as such before the
      // comparison.
      return QString::fromUtf8(e.what());
    }
    return QString();
  }
  // Reads the table and not the row set, so it shows what was really written. The query has no
  // item key: it suits an invoice with one item, or an aggregate such as COUNT(*). Numbers come
  // back as text with a decimal comma, and a NULL column compares equal to QString().
  QString item(const char* coluna) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80").arg(QLatin1String(coluna)));
  }
};

// One row of the check table: a category, a change to an otherwise valid item and the message it
// must bring.
struct Caso {
  // Goes into the trace of a failed expectation, which is how a failing case is told from the
  // others in the loop.
  const char* nome;
  int categoria;
  // Runs after novoItem and before the post. A nullptr in the table gives an empty function, which
  // the loop tests for before calling, and leaves the item valid.
  std::function<void(ItensTest&)> prepara;
  const char* mensagem;  // nullptr: the row posts
};

}  // namespace

// Runs the whole table in one test, with a new invoice and editor for each case. Each case starts
// from the same valid item, so the expected message can be traced to the change the case makes.
TEST_F(ItensTest, RowChecksOfAnItemPost) {
  // Builds a change of one numeric field. The closure copies the name's pointer, not its
  // characters, which holds because the names are string literals; a name built at run time would
  // dangle by the time the loop calls it.
  const auto poe = [](const char* c, double v) { return [c, v](ItensTest& t) { t.f(c).setAsFloat(v); }; };
  // The same for a text field, read as UTF-8.
  const auto texto = [](const char* c, const char* v) { return [c, v](ItensTest& t) { t.f(c).setAsString(QString::fromUtf8(v)); }; };
  const char* kQuantidade =
      "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de conversão(Cadastro do Material) "
      "da unidade de medida informada!";
  // Pairs of cases mark the limits of a rule: a deferral of 0 and of 100 posts, -0.01 and 100.01
  // don't; quantity 0 is refused in category 1 and accepted in 3 and 4; equal CIAP values are
  // refused with 47 instalments and accepted with 48. A change to a limit should keep both sides
  // covered.
  const std::vector<Caso> casos = {
      {"valid item", 1, nullptr, nullptr},
      {"stock quantity 0 on a stock category", 1, poe("QUANTIDADE_UND", 0), kQuantidade},
      {"stock quantity 0 on a complement", 3, poe("QUANTIDADE_UND", 0), nullptr},
      {"stock quantity 0 on an ICMS transfer", 4, poe("QUANTIDADE_UND", 0), nullptr},
      {"deferral 100", 1, poe("ICMS_DIFERIDO", 100), nullptr},
      {"deferral 0", 1, poe("ICMS_DIFERIDO", 0), nullptr},
      {"deferral 100.01", 1, poe("ICMS_DIFERIDO", 100.01),
       "Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
      {"deferral -0.01", 1, poe("ICMS_DIFERIDO", -0.01),
       "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"},
      {"CFOP not registered", 1, poe("CODIGO_NATUREZA_OPERACAO", 1949), "É necessário informar um CFOP válido! Por favor verifique!"},
      {"clearance state EX", 1, texto("UF_DESEMBARACO", "EX"), "UF do desembaraço deve ser diferente de EX!"},
      {"negative unit cost", 1, poe("VALOR_MERCADORIA", -5),
       "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não está maior que o "
       "Total de Produtos/Serviços!"},
      {"book observation incomplete", 1, poe("IMPRIME_OBS_LIVROS", 1),
       "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da nota do fornecedor!"},
      {"warehouse of another material", 1, poe("CODIGO_ALMOXARIFADO", 9),
       "ATENÇÃO: O almoxarifado 9 não pertence a empresa 1, ou não pertence ao material 7! Por favor, verifique! "},
      {"warehouse switched off", 1, poe("CODIGO_ALMOXARIFADO", 2),
       "Operação não permitida! Almoxarifado 2 desativado para o Material 7! Verifique o cadastro de Materiais!"},
      {"intermediary missing", 1, poe("IMPORT_TIPO_INTERMEDIADOR", 2),
       "Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"},
      {"unknown ICMS situation", 1, texto("CODIGO_SITUACAO_TRIBUTARIA", "099"),
       "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"},
      {"reduction situation without a reduction", 1, texto("CODIGO_SITUACAO_TRIBUTARIA", "070"),
       "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de Redução."},
      {"double-base DIFAL without the internal rate", 1,
       [](ItensTest& t) {
         // Both fields are needed to reach the rule: form D together with a differential rate. The
         // internal rate is the one left out.
         t.f("FORMA_CALCULO_DIFAL").setAsString(QStringLiteral("D"));
         t.f("DIFERENCIAL_ALIQUOTA").setAsFloat(5);
       },
       "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial de Alíquota."},
      {"ST situation without its base", 1, texto("CODIGO_SITUACAO_TRIBUTARIA", "060"), "Informe Base Calculo ICMS ST "},
      {"ST value without a format", 1, poe("VALOR_ICMS_ST", 3),
       "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o Formato!"},
      {"format 2 without the retained base", 1,
       [](ItensTest& t) {
         // Format 2 asks for base, rate and value together; giving the value alone shows that it
         // doesn't suffice.
         t.f("FORMATO_ICMS_ST_RETIDO").setAsFloat(2);
         t.f("VALOR_ICMS_ST_RETIDO").setAsFloat(3);
       },
       "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no Estabecimento, é Obrigatório "
       "Informar Base de Calculo, Aliquota e Valor!"},
      {"format 1 without the retained value", 1, poe("FORMATO_ICMS_ST_RETIDO", 1),
       "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor de ICMS ST!"},
      {"CIAP transfer without the original value", 6, poe("GERAR_CIAP_BEM", 1), "Por Favor Informe o Valor Original do CIAP!"},
      {"CIAP 47 instalments, original not above base", 6,
       [](ItensTest& t) {
         // Base and original value are both 100. Below 48 instalments the original must be
         // strictly greater, so equality is refused.
         t.f("GERAR_CIAP_BEM").setAsFloat(1);
         t.f("NUMERO_PARCELA_CIAP_BEM").setAsFloat(47);
         t.f("VALOR_BASE_CIAP_BEM").setAsFloat(100);
         t.f("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(100);
       },
       "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é menor que 48. Por Favor "
       "Verifique!"},
      {"CIAP 48 instalments, original not above base", 6,
       [](ItensTest& t) {
         // The same equal values as in the case before, with 48 instalments: the comparison no
         // longer applies and the row posts.
         t.f("GERAR_CIAP_BEM").setAsFloat(1);
         t.f("NUMERO_PARCELA_CIAP_BEM").setAsFloat(48);
         t.f("VALOR_BASE_CIAP_BEM").setAsFloat(100);
         t.f("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(100);
       },
       nullptr},
      {"import declaration: a new row has type 0, its number missing", 5, nullptr,
       "Para nota de importação é necessário informar o Número DI!"},
      {"import declaration without its type", 5, [](ItensTest& t) { t.f("TIPO_DI").clear(); },
       "Para nota de importação é necessário informar o Tipo DI!"},
      {"import declaration complete but for the IOF", 5,
       [](ItensTest& t) {
         // Fills the declaration so that the post gets past the earlier demands and stops at the
         // IOF. Leaving out one of these fields could bring another message first.
         t.f("NUMERO_DI").setAsString(QStringLiteral("2412345678"));
         t.f("DATA_REGISTRO_DI").setValue(QDate(2026, 12, 1));
         t.f("ID_ENTIDADE_EXPORTADOR").setAsFloat(910);
         t.f("UF_DESEMBARACO").setAsString(QStringLiteral("SP"));
         t.f("LOCAL_DESEMBARACO").setAsString(QStringLiteral("Santos"));
         t.f("DATA_DESEMBARACO").setValue(QDate(2026, 12, 5));
         t.f("BASE_CALCULO_IMPORTACAO").setAsFloat(50);
         t.f("DESPESAS_ADUANEIRAS").setAsFloat(0);
         // clear() makes the field null, which differs from the 0 given to DESPESAS_ADUANEIRAS
         // above: 0 is a value, null is none.
         t.f("IOF").clear();
       },
       "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Invoice and editor are opened anew for each case, since the category that selects the rules
    // belongs to the invoice.
    abre(c.categoria);
    novoItem();
    if (c.prepara) c.prepara(*this);
    // The script starts after the row is prepared, so it covers the messages of the post and not
    // those of filling fields.
    ScriptedMessages script;
    // A case without a message expects nothing, so a message during its post counts against it in
    // verify.
    if (c.mensagem) script.expectMessage(QString::fromUtf8(c.mensagem));
    // Empty for both outcomes; what this excludes is a refusal that leaves as an error, the way of
    // the unattended batch.
    EXPECT_EQ(posta(), QString());
    EXPECT_EQ(script.verify(), QString());
    // A refused row stays in edit, unwritten; an accepted one is written at once.
    EXPECT_EQ(item("COUNT(*)"), c.mensagem ? QStringLiteral("0") : QStringLiteral("1"));
    // The refused row is still pending in the row set and has to be dropped before its form is
    // freed.
    if (c.mensagem) itens().cancel();
    // Ends the case's list; both pointers are cleared so that nothing later uses a freed form and
    // the next turn's abre starts afresh.
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
    // Items go before their invoice. Both must be gone before the next turn, which inserts invoice
    // 80 again and counts its items from 0.
    exec("DELETE FROM ZORDA_MAT.ITEM_ENTRADA");
    exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");
  }
}

// The creditable rates stored with a credited item: the CFOP's rate, 60 % of it under the material's
// presumed credit; 0 for a contribution not credited.
TEST_F(ItensTest, CreditedPisCofinsRatesFromTheCfop) {
  // The presumed credit of 60 reaches the item through two links, material to classification and
  // classification to percentage, both in place before the invoice opens.
  exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, CREDITO_PRESUMIDO_PIS_COFINS)"
       " VALUES (3, '25010090', 60)");
  exec("UPDATE ZORDA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = 3 WHERE CODIGO_MATERIAL = 7");
  // Type 3 supplies the PIS rate and type 4 the COFINS rate. The 7.6 is registered although no
  // COFINS is credited, so that the 0 expected for it comes from the item's flag and not from a
  // missing rate; with the flag on it would be 7.6 x 0.6 = 4.56.
  exec("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, ALIQUOTA)"
       " VALUES (1, 1102, 3, 1.65)");
  exec("INSERT INTO ZORDA_MAT.OBSERVACAO_IMPOSTO (ID_OBSERVACAO_IMPOSTO, SEQUENCIAL_NATUREZA_OPERACAO, CODIGO_TIPO_IMPOSTO, ALIQUOTA)"
       " VALUES (2, 1102, 4, 7.6)");
  abre();
  novoItem();
  f("CODIGO_EMPRESA").setAsFloat(1);
  f("CREDITA_PIS").setAsFloat(1);
  f("CREDITA_COFINS").setAsFloat(0);
  ScriptedMessages script;
  EXPECT_EQ(posta(), QString());
  EXPECT_EQ(script.verify(), QString());
  // 1.65 x 60 / 100 = 0.99, in text with a decimal comma.
  EXPECT_EQ(item("ALIQUOTA_PIS"), QStringLiteral("0,99"));
  EXPECT_EQ(item("ALIQUOTA_COFINS"), QStringLiteral("0"));
}

TEST_F(ItensTest, AnAcceptedRowStoresItsDerivedValues) {
  abre();
  novoItem();
  f("CODIGO_NATUREZA_OPERACAO").setAsFloat(1102);
  f("SITUACAO_TRIBUTARIA_PIS").setAsString(QStringLiteral("70"));
  // A rate is given on purpose although situation 70 brings no credit: the 0 expected in
  // ALIQUOTA_PIS below then shows that the post cleared it and not that nothing was there.
  f("ALIQUOTA_PERCENTUAL_PIS").setAsFloat(1.65);
  f("BASE_CALCULO_PIS").setAsFloat(50);
  ScriptedMessages script;
  EXPECT_EQ(posta(), QString());
  EXPECT_EQ(script.verify(), QString());
  // The stock quantity in the material's unit, the ST code of the CFOP (no ST value: the "without"
  // code; only a change stores it), the PIS copies (a situation without credit clears the rate), the
  // use "C", the stored ICMS situation copy.
  EXPECT_EQ(item("QUANTIDADE"), QStringLiteral("100"));
  // Row set and table are read separately because they differ here: the open row shows 10 while
  // the column is still NULL, seen as an empty text.
  EXPECT_EQ(f("OPERACAO_ST_DIEF").asString(), QStringLiteral("10"));
  EXPECT_EQ(item("OPERACAO_ST_DIEF"), QString());
  EXPECT_EQ(item("SITUACAO_TRIBUTARIA_COFINS"), QStringLiteral("70"));
  EXPECT_EQ(item("ALIQUOTA_PIS"), QStringLiteral("0"));
  EXPECT_EQ(item("BASE_CALCULO_COFINS"), QStringLiteral("50"));
  EXPECT_EQ(item("UTILIZACAO"), QStringLiteral("C"));
  EXPECT_EQ(item("SITUACAO_TRIBUTARIA_ICMS"), QStringLiteral("090"));
  // A second item takes the CFOP and ICMS situation of the last stored one, PIS/COFINS 70.
  itens().append();
  // Read right after the append, before anything is set, so these are the defaults themselves.
  EXPECT_EQ(f("CODIGO_NATUREZA_OPERACAO").asString(), QStringLiteral("1102"));
  EXPECT_EQ(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), QStringLiteral("090"));
  EXPECT_EQ(f("SITUACAO_TRIBUTARIA_PIS").asString(), QStringLiteral("70"));
  // Type 1 is the default, which is why the case of the missing intermediary has to set type 2
  // first.
  EXPECT_EQ(f("IMPORT_TIPO_INTERMEDIADOR").asString(), QStringLiteral("1"));
  itens().cancel();
}

// The tick has to be the only field changed in the edit; that is what separates this post from the
// ones the checks examine.
TEST_F(ItensTest, ATickAlonePostsWithoutChecks) {
  abre();
  // Inserted by SQL, since a post could not store such a row: deferral 150, stock quantity 0 and
  // the switched-off warehouse 2.
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
       " QUANTIDADE_UND, ICMS_DIFERIDO) VALUES (801, 80, 7, 2, 0, 150)");
  editor()->PageControl1Change(editor()->PageControl1);
  // Stops the test if the reload didn't bring the row, as there would be nothing to edit.
  ASSERT_EQ(itens().recordCount(), 1);
  // Everything about this row is refused by the checks (deferral, stock quantity, warehouse off),
  // but ticking it asks nothing.
  ScriptedMessages script;
  itens().edit();
  f("SELECIONADO").setAsFloat(1);
  EXPECT_EQ(posta(), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(f("SELECIONADO").asString(), QStringLiteral("1"));
}

TEST_F(ItensTest, TheUnattendedBatchRaisesItsOwnError) {
  abre();
  novoItem();
  // 101 is just above the limit of 100; in attended work the same value brings the deferral
  // message shown in the table of cases.
  f("ICMS_DIFERIDO").setAsFloat(101);
  // With the flag on, the refusal leaves post as an ordinary exception with one general text.
  // posta returns that text because it isn't an EAbort, and the empty script confirms that no
  // message box came with it.
  setImportacaoMultiCTe(true);
  ScriptedMessages script;
  EXPECT_EQ(posta(), QStringLiteral("Multi CTe importado com inconsistências."));
  EXPECT_EQ(script.verify(), QString());
  itens().cancel();
}

TEST_F(ItensTest, AForeignCompanySkipsTheFiscalRules) {
  exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (2, '249', 'Paraguai')");
  // No WHERE, so the company of the invoice is sure to be among those changed. It is done before
  // abre, so the editor opens with the foreign country already in place.
  exec("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 2");
  abre();
  novoItem();
  // An unregistered CFOP and a deferral of 150 pass outside Brazil.
  f("CODIGO_NATUREZA_OPERACAO").setAsFloat(1949);
  // Above the 100 that a Brazilian company's item may have; together with the unregistered CFOP it
  // would be refused there.
  f("ICMS_DIFERIDO").setAsFloat(150);
  ScriptedMessages script;
  EXPECT_EQ(posta(), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(item("COUNT(*)"), QStringLiteral("1"));
}

TEST_F(ItensTest, HeaderFlagsAskForBoxesAndTheRemittanceInvoice) {
  abre();
  // The flags are set on the editor itself, so they must come after abre, which opens a new one.
  editor()->utilizaQuantidadeCaixa = 1;
  novoItem();
  {
    // Each refusal has a script in its own block, so one script is checked and gone before the
    // next begins.
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"));
    EXPECT_EQ(posta(), QString());
    EXPECT_EQ(script.verify(), QString());
  }
  // The refused row is still in edit, so the test goes on with the same row: this meets the first
  // demand and the next post reaches the second.
  f("QUANTIDADE_CAIXA").setAsFloat(4);
  editor()->vRealizaApontamentoRetornoNotaRemessa = 1;
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
                                        "Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!"));
    EXPECT_EQ(posta(), QString());
    EXPECT_EQ(script.verify(), QString());
  }
  f("SEQUENCIAL_NOTA_SAIDA").setAsFloat(5);
  // With both demands met, the script expects nothing and the same row is stored on its third
  // post.
  ScriptedMessages script;
  EXPECT_EQ(posta(), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(item("SEQUENCIAL_NOTA_SAIDA"), QStringLiteral("5"));
}

TEST_F(ItensTest, TickedItemsOfAnImportedInvoiceGoAllOrNone) {
  abre(1, {QStringLiteral("IMPORTADA=1")});
  for (int i : {811, 812})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " CODIGO_ALMOXARIFADO) VALUES (%1, 80, 7, 1)").arg(i));
  // An import addition hangs on item 811; it shows that deleting the items takes their dependent
  // rows along.
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO) VALUES (1, 811, 1)");
  editor()->PageControl1Change(editor()->PageControl1);
  ASSERT_EQ(itens().recordCount(), 2);
  // One of the two rows is ticked, the partial selection that the deletion must refuse. The post
  // goes through although the rows lack CFOP and tax situations, because only the tick changed.
  itens().first();
  itens().edit();
  f("SELECIONADO").setAsFloat(1);
  itens().post();
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens "
                                        "individuais quando a Nota Fiscal for importada por XML"));
    // Called directly and not through posta, so the EAbort that follows the message reaches the
    // test and has to be expected here.
    EXPECT_THROW(editor()->excluiItensSelecionados(), zorda::ui::EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  // Called without a sender; it completes the selection, so the deletion now gets as far as its
  // question, answered with yes.
  editor()->b_MarcarTodosClick(nullptr);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Deseja excluir todos os registros selecionados?"), mrYes);
  editor()->excluiItensSelecionados();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(item("COUNT(*)"), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_ADICAO")), QStringLiteral("0"));
}

TEST_F(ItensTest, TheUnitCostPassLeavesTheTotalsAndTaxLinesOfAllItsItems) {
  // Three taxed items of one invoice, each with its own freight, ICMS-ST and unit cost still to compute.
  notaDeTresItensTributados(QStringLiteral("0"), {QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL")});
  ScriptedMessages script;
  editor()->atualizaDadosCustoMedioUnitario();
  EXPECT_EQ(script.verify(), QString());
  // Every item's unit cost written, and the header's freight the items' sum.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80 AND VALOR_UNITARIO > 0")),
            QStringLiteral("3"));
  // 2 + 3 + 5 = 10, against the 0 with which the header was created.
  EXPECT_EQ(coluna(80, "FRETE"), QStringLiteral("10"));
  // What the pass left is what one refresh over the stored items gives: the tax lines and the totals.
  const auto linhas = [this] {
    // Puts number of lines, summed base and summed credit into one text to compare. NVL covers an
    // invoice without lines, for which SUM gives NULL and the text becomes 0/0/0.
    return scalar(QStringLiteral("SELECT COUNT(*) || '/' || NVL(SUM(BASE_CALCULO), 0) || '/' || NVL(SUM(IMPOSTO_CREDITADO), 0)"
                                 " FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80"));
  };
  // Lines and total are both read before the refresh below, which rebuilds the lines and could
  // otherwise hide what the pass itself had left.
  const QString depoisDoPasse = linhas();
  const QString total = coluna(80, "VALOR_TOTAL");
  // Removes the lines of origin A, a NULL origin counting as A, and generates them again from the
  // stored items. Both statements go in one block; lines of another origin stay untouched.
  exec("BEGIN DELETE ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80 AND NVL(ORIGEM, 'A') = 'A';"
       " ZORDA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(80); END;");
  EXPECT_EQ(linhas(), depoisDoPasse);
  // Guards the comparison above: two empty sets would also be equal, so at least one line is
  // demanded.
  EXPECT_NE(depoisDoPasse.left(2), QStringLiteral("0/"));
  EXPECT_EQ(total, QStringLiteral("110"));
}

// The pass's post keeps the cost the pass just computed only for a row its check finds as the pass
// left it: each stored cost is what a post of the row on its own computes, and a value changed after
// the pass's computation is costed again by the check.
TEST_F(ItensTest, TheUnitCostPassStoresWhatAPostOfEachRowComputesAndAChangedRowIsCostedAgain) {
  // Two items without a use (the check gives them "C") and one with it; a stale unit cost on each.
  notaDeTresItensTributados(QStringLiteral("9.99"), {QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("'C'")});
  // One text with cost and use of each item in key order, such as 0.52:C. The format mask writes a
  // plain point, unlike the decimal comma that the other tests read.
  const auto custos = [this] {
    return scalar(QStringLiteral("SELECT LISTAGG(TO_CHAR(VALOR_UNITARIO, 'FM0.00') || ':' || UTILIZACAO, ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_ENTRADA)"
                                 " FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 80"));
  };
  {
    ScriptedMessages script;
    editor()->atualizaDadosCustoMedioUnitario();
    EXPECT_EQ(script.verify(), QString());
  }
  // The goods and the row's freight over the 100 units in stock (no tax credited).
  EXPECT_EQ(custos(), QStringLiteral("0.52:C 0.53:C 0.55:C"));
  // Each row posted on its own: its check computes the cost again and finds the same.
  ScriptedMessages script;
  // Nothing is changed between edit and post. The stale 9.99 is gone by now, so equal results
  // before and after mean that pass and single post agree.
  for (itens().first(); !itens().eof(); itens().next()) {
    itens().edit();
    EXPECT_EQ(posta(), QString());
  }
  EXPECT_EQ(custos(), QStringLiteral("0.52:C 0.53:C 0.55:C"));
  // The pass's result held for the first row, whose freight then changes before the post.
  ASSERT_TRUE(itens().locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 810));
  itens().edit();
  // Repeats by hand what the pass does for a row: compute the cost, then keep a snapshot of the
  // row in custoDoPasse. The order matters, since the snapshot has to describe the row with its
  // new cost.
  editor()->recalculaValorUnitarioItem();
  editor()->custoDoPasse = editor()->retratoDoCusto();
  // The change comes after the snapshot, so the row no longer matches it and the check computes
  // again: (50 + 20) / 100 = 0.70. Trusting the snapshot would have stored 0.52.
  f("VALOR_FRETE").setAsFloat(20);
  EXPECT_EQ(posta(), QString());
  // The post has used up the snapshot, so it can't be taken for the next row's.
  EXPECT_TRUE(editor()->custoDoPasse.empty());
  EXPECT_EQ(custos(), QStringLiteral("0.70:C 0.53:C 0.55:C"));
  EXPECT_EQ(script.verify(), QString());
}

// An item refused in the middle of the unit-cost pass: the error reaches the caller, and the item grid
// and the header's controls hear the data again, showing the rows and what a routine writes after.
TEST_F(ItensTest, AFailedUnitCostPassLeavesTheItemGridAndTheHeadersControlsShowingTheData) {
  abre(1, {QStringLiteral("IMPORTADA=1"), QStringLiteral("FRETE=0")});
  exec("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1)");
  // Item 820 has a deferral of 0 and passes; 821 has 101 and is refused, so the pass fails with
  // one row good and one bad.
  for (int k = 0; k < 2; ++k)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND,"
                        " VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_FRETE, VALOR_ICMS_ST, CODIGO_NATUREZA_OPERACAO,"
                        " CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, ICMS, VALOR_ICMS_NFE, VALOR_ICMS,"
                        " BASE_CALCULO_ICMS, VALOR_UNITARIO, ICMS_DIFERIDO) VALUES (%1, 80, 7, 1, 'CX', 'KG', 4, 100, 12.5, 50, 50, 0,"
                        " 0, 1102, '000', '03', '70', 12, 6, 6, 50, 0, %2)")
             .arg(820 + k)
             .arg(k == 1 ? 101 : 0));
  // Makes the refusal an error with a text, which can then be followed out of the pass to the
  // caller.
  setImportacaoMultiCTe(true);
  ScriptedMessages script;
  QString erro;
  // Caught by hand because the text is needed below, not just the fact that something was thrown.
  try {
    editor()->atualizaDadosCustoMedioUnitario();
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  }
  EXPECT_EQ(erro, QStringLiteral("Multi CTe importado com inconsistências."));
  EXPECT_EQ(script.verify(), QString());
  setImportacaoMultiCTe(false);
  // A row set with its controls still disabled would leave grid and edits frozen, so both the
  // items and the header are checked after the error.
  EXPECT_FALSE(itens().controlsDisabled());
  EXPECT_FALSE(q().controlsDisabled());
  TcxGridDBTableView* grade = editor()->grdItens;
  // The rows are read by position below, so their number must be right first.
  ASSERT_EQ(grade->rowCount(), 2);
  EXPECT_EQ(grade->rowValue(0, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).toInt(), 820);
  EXPECT_EQ(grade->rowValue(1, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).toInt(), 821);
  // Still listening: a value a routine writes shows at once in the grid and in the header's edit.
  ASSERT_TRUE(itens().locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 820));
  itens().edit();
  // 9 differs from the stored 4, so the grid can show it only by following the row set. The row
  // isn't posted, and the cancel below drops the value.
  f("QUANTIDADE_CONVERSAO").setAsFloat(9);
  const int coluna = grade->columnOfField(QStringLiteral("QUANTIDADE_CONVERSAO"));
  // A negative index would mean that the grid has no such column and the text comparison would be
  // meaningless.
  ASSERT_GE(coluna, 0);
  EXPECT_EQ(grade->rowText(0, coluna), f("QUANTIDADE_CONVERSAO").displayText());
  itens().cancel();
  // Possible without a new edit call, because abre left the header in edit.
  q().fieldByName(QStringLiteral("FRETE")).setAsFloat(7.5);
  EXPECT_EQ(editor()->DBEdtFrete->Text(), q().fieldByName(QStringLiteral("FRETE")).displayText());
  // The comparison above would also hold if both texts were empty; this one requires the new value
  // itself.
  EXPECT_NE(editor()->DBEdtFrete->Text().indexOf(QStringLiteral("7,5")), -1) << editor()->DBEdtFrete->Text().toStdString();
}

TEST_F(ItensTest, UnderTheItemGridTheDeliveredOrdersLinesOfTheCurrentMaterial) {
  nota(80, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=1")});
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL)"
       " VALUES (8, 'Embalagem', 'KG', 1, 'M')");
  // Item 801 gets material 7 and item 802 material 8. Only material 8 has order lines, so one row
  // shows the expand button and the other doesn't.
  for (int i : {801, 802})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                        " CODIGO_ALMOXARIFADO, VALOR_MERCADORIA, VALOR_TOTAL) VALUES (%1, 80, %2, 1, 40, 40)").arg(i).arg(i == 801 ? 7 : 8));
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA) VALUES (1, 80, 2026, 15)");
  // Two lines of material 8 on the delivered order, one on an order this invoice did not deliver.
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE,"
       " QUANTIDADE_RECEBIDA, VALOR_UNITARIO, FRETE, VALOR_ICMS_ST, VALOR_IPI, DESCONTO_VALOR, ACRESCIMO_VALOR, VALOR_TOTAL)"
       " VALUES (5, 2026, 15, 8, 10, 4, 2.5, 1, 0.5, 0.25, 0, 0, 25)");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL)"
       " VALUES (6, 2026, 15, 8, 2, 6)");
  // Same material on order 2026/16, which isn't in ORDEM_COMPRA_ENTREGUE for this invoice; it must
  // not appear under the item.
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL)"
       " VALUES (7, 2026, 16, 8, 3, 9)");
  abreLista();
  posiciona(80);
  preparaEditor();
  editor()->PageControl1->setActivePage(editor()->TS_Itens);
  editor()->PageControl1Change(editor()->PageControl1);
  TcxGridDBTableView* g = editor()->grdItens;
  // Gives the grid a fixed size, since the clicks below go to rectangles computed inside its
  // viewport.
  g->resize(1200, 400);
  // Finds a row by the item's key, so the test doesn't depend on the order of the rows; -1 when
  // the item isn't there.
  const auto linhaDoItem = [g](int item) {
    for (int r = 0; r < g->rowCount(); ++r)
      if (g->rowValue(r, QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).toInt() == item)
        return r;
    return -1;
  };
  // Material 7 has no line on the delivered orders: no expand button.
  const int r801 = linhaDoItem(801), r802 = linhaDoItem(802);
  ASSERT_GE(r801, 0);
  ASSERT_GE(r802, 0);
  EXPECT_FALSE(g->masterHasButton(r801));
  ASSERT_TRUE(g->masterHasButton(r802));
  // Lines count what the grid displays, opened details included; rows count items. With nothing
  // opened both are 2.
  EXPECT_EQ(g->lineCount(), 2);
  // The user clicks the item's expand button: its material's two lines of order 2026/15 under it.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->expandButtonRect(r802).center());
  const int titulo = g->lineOfRow(r802) + 1;
  EXPECT_EQ(g->lineTexts(titulo).join(QLatin1Char('|')), QString::fromUtf8("Ano/OC|Ítem OC|Material|Nome|Qtd. Solicitada|Qtd. Recebida|Und.|"
                                                                            "Vl. Unitário|Frete|Impostos|Desconto|Acréscimo|Total"));
  ASSERT_TRUE(g->isDetailRowLine(titulo + 1));
  ASSERT_TRUE(g->isDetailRowLine(titulo + 2));
  // Only two details: the line of order 2026/16 was left out.
  EXPECT_FALSE(g->isDetailRowLine(titulo + 3));
  const QStringList primeira = g->lineTexts(titulo + 1);
  EXPECT_EQ(primeira.value(0), QStringLiteral("2026/15"));
  EXPECT_EQ(primeira.value(1), QStringLiteral("5"));
  EXPECT_EQ(primeira.value(3), QStringLiteral("Embalagem"));
  EXPECT_EQ(primeira.value(6), QStringLiteral("KG"));
  EXPECT_EQ(primeira.value(5), QStringLiteral("4"));
  // Taxes are ICMS-ST plus IPI, 0.50 + 0.25 = 0.75; the freight of 1 has its own column and isn't
  // part of it.
  EXPECT_EQ(primeira.value(9), QStringLiteral("0,75"));
  const QStringList segunda = g->lineTexts(titulo + 2);
  EXPECT_EQ(segunda.value(1), QStringLiteral("6"));
  EXPECT_EQ(segunda.value(12), QStringLiteral("6"));
  // "-" on the item's row folds them away.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(g->lineOfRow(r802), 2)).center());
  // The key acts on the current line, hence the click on the item's row just before.
  QTest::keyClick(g, Qt::Key_Minus);
  EXPECT_EQ(g->lineCount(), 2);
  // "Histórico OC" follows the lines: the item's expand button makes it current and shows the button
  // for its material; closing the lines hides it; a click on one of its lines shows it again; moving
  // to another item closes every opened item's lines first.
  editor()->Q_Ordem_Compra_Entregue.close();
  // Closed and opened again to read the delivered orders anew before the button's visibility is
  // tested.
  editor()->Q_Ordem_Compra_Entregue.open();
  ASSERT_TRUE(itens().locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 801));
  EXPECT_FALSE(editor()->b_HistoricoOC->isVisibleTo(editor()));
  const auto clicaBotao = [g](int row) { QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->expandButtonRect(row).center()); };
  const auto clicaLinha = [g](int line) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(line, 2)).center());
  };
  clicaBotao(r802);
  // The current item was 801, so the click on the button also moved the row set to 802.
  EXPECT_EQ(itens().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asInteger(), 802);
  ASSERT_TRUE(g->masterExpanded(r802));
  EXPECT_TRUE(editor()->b_HistoricoOC->isVisibleTo(editor()));
  clicaBotao(r802);
  EXPECT_FALSE(g->masterExpanded(r802));
  EXPECT_FALSE(editor()->b_HistoricoOC->isVisibleTo(editor()));
  clicaBotao(r802);
  clicaLinha(g->lineOfRow(r802) + 3);
  EXPECT_EQ(editor()->Q_LinhasOrdemCompraItem.fieldByName(QStringLiteral("ID_ITEM_COMPRA")).asInteger(), 6);
  EXPECT_TRUE(editor()->b_HistoricoOC->isVisibleTo(editor()));
  // The other item: the lines of 802 close before the move.
  clicaLinha(g->lineOfRow(r801));
  EXPECT_EQ(itens().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asInteger(), 801);
  // The line is asked for again after the click, because closing the details of 802 can move the
  // lines after it.
  EXPECT_EQ(g->currentIndex().row(), g->lineOfRow(r801));
  EXPECT_FALSE(g->masterExpanded(r802));
  EXPECT_EQ(g->lineCount(), 2);
  EXPECT_FALSE(editor()->b_HistoricoOC->isVisibleTo(editor()));
}

TEST_F(ItensTest, TheHeadersItemServices) {
  nota(80, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=1")});
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, TIPO_MATERIAL)"
       " VALUES (8, 'Embalagem', 'KG', 1, 'M')");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
       " VALOR_MERCADORIA, VALOR_TOTAL, APLICACAO_DIRETA) VALUES (801, 80, 7, 1, 100, 100, 1)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
       " VALOR_MERCADORIA, VALOR_TOTAL, APLICACAO_DIRETA) VALUES (802, 80, 8, 1, 40, 40, 1)");
  // 100 distributed against the 100 of goods of item 801, so material 7 balances, while the 40 of
  // item 802 has no distribution yet.
  exec("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
       " SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (1, 7, 1, 80, 100)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA) VALUES (1, 80, 2026, 15)");
  // The delivered order holds material 8 and not 7, which is what the button test further down
  // relies on.
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL) VALUES (1, 2026, 15, 8)");
  abreLista();
  posiciona(80);
  preparaEditor();
  editor()->PageControl1->setActivePage(editor()->TS_Itens);
  editor()->PageControl1Change(editor()->PageControl1);
  // The grid's bands over the items, the row set's formats.
  const QStringList bandas = editor()->grdItens->bands();
  for (const char* b : {"Produto", "ICMS", "ST", "IPI", "DIFAL", "PIS/PASEP", "COFINS"})
    EXPECT_TRUE(bandas.contains(QString::fromUtf8(b))) << b;
  EXPECT_EQ(f("VALOR_UNITARIO").displayFormat(), QStringLiteral("###,##0.0000000"));
  EXPECT_EQ(f("QUANTIDADE_CAIXA").displayFormat(), QStringLiteral(",0"));
  // Material 7's distribution adds up; material 8 has none.
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Existem os itens (8) com divergência de rateio de custo. Necessário ajustar antes de adicionar os "
                                      "títulos a pagar!"));
  // The message names the divergent materials and the EAbort then stops the caller's next step.
  EXPECT_THROW(editor()->verificaDivergenciaRateioItem(), zorda::ui::EAbort);
  exec("INSERT INTO ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO,"
       " SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (2, 8, 1, 80, 40)");
  // With 40 distributed for material 8 both items balance, so the second call must return without
  // a message or an exception.
  editor()->verificaDivergenciaRateioItem();
  EXPECT_EQ(script.verify(), QString());
  // "Histórico OC" only on the item whose material the delivered order holds.
  editor()->Q_Ordem_Compra_Entregue.close();
  editor()->Q_Ordem_Compra_Entregue.open();
  // Moving the current row is enough to change the button; no click is needed.
  ASSERT_TRUE(itens().locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 802));
  EXPECT_TRUE(editor()->b_HistoricoOC->isVisibleTo(editor()));
  ASSERT_TRUE(itens().locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 801));
  EXPECT_FALSE(editor()->b_HistoricoOC->isVisibleTo(editor()));
  // Clicking a row's tick posts it at once, without the row checks.
  editor()->grdItens->toggleCheck(0, 0);
  // Browse state shows that the tick was posted and not left pending in an edit.
  EXPECT_EQ(itens().state(), zorda::data::DataSetState::Browse);
  EXPECT_EQ(f("SELECIONADO").asString(), QStringLiteral("1"));
  EXPECT_EQ(script.verify(), QString());
  // A composed product among the items.
  EXPECT_FALSE(editor()->existemItensCompostos());
  // Links a product with ROMANEIO_COMPOSICAO = 1 to material 8, which is on the invoice; that
  // alone turns the answer from false to true.
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL, ROMANEIO_COMPOSICAO) VALUES (1, 81, 8, 1)");
  EXPECT_TRUE(editor()->existemItensCompostos());
  // Having a composed item isn't the same as having its composition moved, so this stays false.
  EXPECT_FALSE(editor()->possuiComposicaoMovimentada(80));
}

int main(int argc, char** argv) {
  // The forms and grids under test are widgets, which need an application object before the first
  // one is created and until the last test ends.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
