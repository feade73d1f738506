// The NF-e text against files written by hand from the layout, byte for byte, and the builder's
// refusals.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/engine/tests/buildfolder.h"

#include <QFile>

namespace {
// Access key stored with note 20 and expected back from the builder. It agrees with that row: the
// digits 000000020 match NUMERO_DOCUMENTO 20 and 12345678 match CODIGO_NUMERICO. Changing the
// number or the code of the note means changing this key too. Note 41 borrows it just to have a
// key.
const QString kChaveA = QStringLiteral("35201211222333000181550010000000201123456782");
// Access key of note 30, whose issuer is a natural person: the 14 positions of the issuer hold
// company 3's 11-digit CPF behind three zeros. Series 920, number 30 and code 87654321 of the row
// appear in it as well.
const QString kChaveB = QStringLiteral("35201200012345678909559200000000301876543211");

// Reads an expected text as raw bytes. The file is opened without QIODevice::Text, so its CRLF
// line ends survive and take part in the comparison. A file that cannot be opened fails the
// expectation under its own name and yields an empty array, so the caller's comparison then fails
// too instead of the test stopping here.
QByteArray golden(const char* nome) {
  QFile f(zorda::testing::sourceFolder() + QStringLiteral("/edoc/tests/golden/") + QString::fromLatin1(nome));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
  return f.readAll();
}
}  // namespace

// Fixture for the builder of the NF-e text. A test first stores a note through one of the nota
// helpers, then opens the form on it with abreNaNota and configures the connection, and then calls
// texto, which runs the builder through the inherited form. Rows may still be changed between
// opening and building, and several tests do so. Refusals come out of texto as Error exceptions.
class EdocTx2NfeTest : public EdocTest {
 protected:
  // Builds the text of one note and returns it as a file would hold it: lines joined by CRLF, with
  // one more CRLF after the last, in UTF-8. The form must already be open. When the builder
  // refuses the note its Error passes straight through, and chave keeps the value it had before.
  QByteArray texto(int id) {
    TNFe nfe;
    nfe.id_nota = id;
    form->gerarTX2NFe(nfe);
    chave = nfe.chave_acesso;
    // join puts separators only between lines, so the closing CRLF is added by hand; without it
    // the result would differ from the golden files by two bytes.
    return (nfe.NFe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  }
  // Returns the first column of the first row as a string. It does not check that a row came back,
  // so the SQL has to select a row that exists.
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  // Registers a technical note as in force from 01/01/2020. The notes built here are issued on
  // 18/12/2020, so the rules tied to the technical note apply to them by date.
  void vigencia(const QString& nota) {
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA)"
                        " VALUES (:n, TO_DATE('01/01/2020', 'DD/MM/YYYY'))"),
         {{QStringLiteral("n"), nota}});
  }

  // A layout-4 note of company 1 with every group the text has.
  void notaCompleta() {
    // Issuer data that the base fixture's company 1 does not have to provide. CEP and phone are
    // stored with punctuation, so the comparison with the golden file also pins how they are
    // written out.
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET NOME_FANTASIA = 'Frigo', ENDERECO = 'Rua A', NUMERO = '10', BAIRRO = 'Centro',"
                        " CEP = '01001-000', FONE = '(11) 3333-4444', INSCRICAO_ESTADUAL = '111.222.333.444' WHERE CODIGO_EMPRESA = 1"));
    // CRT 3 makes the items carry a CST; the tax-situation test later switches it to 1 to obtain
    // the CSOSN lines. The technical contact is complete and its hash is switched on, which goes
    // together with the environment variable set below.
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET CODIGO_MUNICIPIO = '3550308', CRT = 3, REGIME_TRIBUTARIO = 3,"
                        " CNPJ_RESP_TECNICO = '99888777000100', NOME_RESP_TECNICO = 'Suporte', EMAIL_RESP_TECNICO = 'rt@x.com',"
                        " FONE_RESP_TECNICO = '1140040000', ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = '01'"
                        " WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00', IDENTIFICACAO_AMBIENTE_NFE = 2,"
                        " VERSAO_PROCESSO_EMISSAO_NFE = 'Zorda 1.0' WHERE CODIGO_EMPRESA = 1"));
    vigencia(QStringLiteral("2020.005"));
    vigencia(QStringLiteral("2020.006"));
    // The secret behind the technical contact's hash comes from the process environment and not
    // from a table. It has to be set before the text is built, and TearDown removes it again.
    qputenv("ZORDA_EDOC_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");

    // Category 7 is the one note 20 names in its CATEGORIA column.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, IDENTIFICACAO_PERFIL)"
                        " VALUES (7, 'Venda', 'LOJA1')"));
    // The people around the note: 500 is the recipient, 501 and 502 are allowed to fetch the XML,
    // and 600 is the carrier. Entity 502 has a CPF and the others a CNPJ, so both kinds of
    // document pass through the builder. They are stored punctuated, while the note's own
    // DEST_CNPJ holds digits only.
    for (const auto& [id, doc] : {std::pair{500, "22.333.444/0001-81"}, std::pair{501, "44.555.666/0001-81"},
                                  std::pair{502, "123.456.789-09"}, std::pair{600, "33.444.555/0001-81"}})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (:i, 'E', :d)"),
           {{QStringLiteral("i"), id}, {QStringLiteral("d"), QString::fromLatin1(doc)}});
    // One address for the recipient and, in the next insert, one for the carrier, both of type
    // 'FA'.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (1, 500, 'FA', 'cliente@x.com')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (2, 600, 'FA', 'transp@x.com')"));
    // The carrier repeats entity 600's CNPJ and links to it through ID_ENTIDADE, which is the way
    // to its e-mail.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE, ENDERECO,"
                        " CIDADE, INSCRICAO_ESTADUAL) VALUES (8, 'Transp', '33.444.555/0001-81', 'SP', 600, 'Rod 1', 'Campinas', '987')"));
    // The load's trailer plate is written without a hyphen here and with one in EQUIPAMENTO, so a
    // plain comparison of the two columns would not match. The state 'MG' stands only in the
    // equipment row.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_CARRETA) VALUES (900, 1, 'CAR1234')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, CODIGO_GRUPO, NUMERO_PLACA, UF_PLACA)"
                        " VALUES (1, 1, 'CAR-1234', 'MG')"));
    // Start of a chain that has to stay consistent: order 800 belongs to outgoing note 700, which
    // points back to fiscal note 20, and note 20 names 700 in SEQUENCIAL_NOTA. The receivable
    // titles hang on 700 too, so changing one of these ids breaks the links to the others.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, OBS_CONT) VALUES (800, 'pedido filial')"));
    // The header's figures are the sums of the two items added further down: ICMS base 600 + 400 =
    // 1000, ICMS 72 + 48 = 120, taxes 90 + 60 = 150. The remarks contain an empty line between two
    // texts, so the golden file also settles what becomes of line breaks inside a field.
    exec(QStringLiteral(
        "INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, ESPECIE, SERIE, NUMERO_DOCUMENTO,"
        " DATA_EMISSAO, DATA_SAIDA_ENTRADA, CHAVE_ACESSO, CODIGO_NUMERICO, NATUREZA_OPERACAO, TIPO_DOCUMENTO, ORIGEM, FINALIDADE,"
        " CONSUMIDOR_FINAL, DESTINO_OPERACAO, INDICADOR_INTERMEDIADOR, CNPJ_INTERMEDIADOR, CATEGORIA, NOME_DEST, ID_ENTIDADE_DEST,"
        " DEST_CNPJ, DEST_IND_IE, DEST_IE, DEST_LOGRADOURO, DEST_NUMERO, DEST_BAIRRO, DEST_COD_MUNICIPIO, DEST_MUNICIPIO, DEST_UF,"
        " DEST_CEP, DEST_COD_PAIS, DEST_PAIS, VALOR_BC_ICMS, VALOR_ICMS, VALOR_PRODUTOS, VALOR_TOTAL, VALOR_TRIBUTOS,"
        " MODALIDADE_FRETE, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, UF_PLACA, SEQUENCIAL_ROMANEIO, QUANTIDADE_VOLUMES,"
        " ESPECIE_VOLUMES, MARCA_VOLUMES, PESO_LIQUIDO, PESO_BRUTO, INFORMACOES_COMPLEMENTARES, UF_EMBARQUE, LOCAL_EMBARQUE,"
        " SEQUENCIAL_NOTA)"
        " VALUES (20, 1, 'D', 1, 'NFE', '1', 20, TO_DATE('18/12/2020 10:00:00', 'DD/MM/YYYY HH24:MI:SS'),"
        " TO_DATE('18/12/2020 11:00:00', 'DD/MM/YYYY HH24:MI:SS'), :k, '12345678', 'VENDA', 1, 'F', 1, 0, 2, 1, '55666777000181',"
        " 7, 'Cliente Um', 500, '22333444000181', 1, '123456789', 'Av B', '200', 'Bairro', '3304557', 'Rio de Janeiro', 'RJ',"
        " '20000000', '1058', 'BRASIL', 1000, 120, 1000, 1000, 150, 0, 8, 'ABC1D23', 'SP', 900, 10, 'CAIXA', 'ZORDA', 900.5,"
        " 950, 'Obs' || CHR(13) || CHR(10) || CHR(13) || CHR(10) || 'linha 2', 'SP', 'Santos', 700)"),
         {{QStringLiteral("k"), kChaveA}});
    // Joins the order, the company and the fiscal note; without this row neither the order's
    // remarks nor the titles could be reached from note 20.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ID_NOTA_FISCAL)"
                        " VALUES (700, 800, 1, 20)"));
    // Listed out of order: the duplicates are numbered by title number.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR)"
                        " VALUES (2, '800-2', TO_DATE('16/02/2021', 'DD/MM/YYYY'), 400)"));
    // The second insert holds the title that comes first by number, 800-1, due in January for 600.
    // With 800-2 for 400 the two add up to the note's total of 1000.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO, VALOR)"
                        " VALUES (1, '800-1', TO_DATE('17/01/2021', 'DD/MM/YYYY'), 600)"));
    // Ties both titles to outgoing note 700, not to the fiscal note directly.
    for (int t : {1, 2})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                          " VALUES (:t, 700)"),
           {{QStringLiteral("t"), t}});
    // References: a returned note, a related outgoing document, a fiscal-printer coupon, a producer's note.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_REFERENCIA (ID_NOTA_FISCAL, SEQUENCIA, TIPO, CHAVE_ACESSO)"
                        " VALUES (20, 1, 'D', '35201299888777000100550010000001231000001233')"));
    // Notes 19 and 18 exist to be referenced. They differ in status, 'A' against 'C', as well as
    // in key, so the golden file fixes how a reference to each of them is treated.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO)"
                        " VALUES (19, 1, 'A', '35201211222333000181550010000000191000000194')"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, CHAVE_ACESSO)"
                        " VALUES (18, 1, 'C', '35201211222333000181550010000000181000000189')"));
    // This kind of reference stores the id of another note instead of a key, so the key has to be
    // looked up in the row of note 19.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_REFERENCIA (ID_NOTA_FISCAL, SEQUENCIA, TIPO, ID_NOTA_REFERENCIADA)"
                        " VALUES (20, 2, 'S', 19)"));
    // The same kind of reference, this time to note 18, whose status is 'C'.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_REFERENCIA (ID_NOTA_FISCAL, SEQUENCIA, TIPO, ID_NOTA_REFERENCIADA)"
                        " VALUES (20, 3, 'S', 18)"));
    // A coupon has no access key; it is identified by the printer's number and the coupon's
    // number.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_REFERENCIA (ID_NOTA_FISCAL, SEQUENCIA, TIPO, NUMERO_ECF, NUMERO_COO)"
                        " VALUES (20, 4, 'F', '5', '123456')"));
    // A producer's note has no key either and is described field by field. The issuer is given by
    // CPF, and the state registration is the word ISENTO instead of a number.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_REFERENCIA (ID_NOTA_FISCAL, SEQUENCIA, TIPO, UF_IBGE, ANO_MES, CPF,"
                        " INSCRICAO_ESTADUAL, MODELO, SERIE, NUMERO) VALUES (20, 5, 'R', '35', '2012', '12345678909', 'ISENTO', '04', '1', 77)"));
    // Entity 502 goes in before 501, so order of insertion and order of id differ and the golden
    // file tells them apart. One is written as a CPF, the other as a CNPJ.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_AUTORIZA_XML (ID_NOTA_FISCAL, ID_ENTIDADE) VALUES (20, 502)"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_AUTORIZA_XML (ID_NOTA_FISCAL, ID_ENTIDADE) VALUES (20, 501)"));
    // Two card payments, 600 + 400 = 1000, equal to the note's total. The first is of integration
    // type 1 and names the acquirer's CNPJ; the second is of type 2 and leaves it NULL, which
    // covers the text with and without that field.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_PAGAMENTO (ID_NOTA_FISCAL, SEQUENCIA, TIPO_PAGAMENTO, VALOR, TIPO_INTEGRACAO,"
                        " CNPJ_CREDENCIADORA, BANDEIRA, AUTORIZACAO) VALUES (20, 1, '03', 600, 1, '01027058000191', '01', 'A1')"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_PAGAMENTO (ID_NOTA_FISCAL, SEQUENCIA, TIPO_PAGAMENTO, VALOR, TIPO_INTEGRACAO,"
                        " BANDEIRA, AUTORIZACAO) VALUES (20, 2, '04', 400, 2, '02', 'A2')"));
    // Item 1: an import declaration with two additions and a drawback; item 2: a fuel of two origins.
    exec(QStringLiteral(
        "INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, DESCRICAO_CLIENTE, NCM, CFOP,"
        " UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, ORIGEM_MERCADORIA, CST_ICMS, MODALIDADE_BC_ICMS, VALOR_BC_ICMS,"
        " ALIQUOTA_ICMS, VALOR_ICMS, CST_PIS, VALOR_BC_PIS, ALIQUOTA_PIS, VALOR_PIS, CST_COFINS, VALOR_BC_COFINS, ALIQUOTA_COFINS,"
        " VALOR_COFINS, VALOR_TRIBUTOS, NUMERO_DRAWNBACK, PEDIDO_COMPRA, ITEM_PEDIDO_COMPRA)"
        " VALUES (1001, 20, '10', 'Carne', 'Carne Cliente', '02013000', '6101', 'KG', 100, 6, 600, 0, '000', 3, 600, 12, 72,"
        " '01', 600, 1.65, 9.9, '01', 600, 7.6, 45.6, 90, '20200001234', 'PC-1', 1)"));
    // Item 2 differs from item 1 where the text has optional parts: it has an EAN and the fuel
    // columns, but no PIS, COFINS, customer description or purchase order. Its figures are 50 x 8
    // = 400 and 400 x 12% = 48.
    exec(QStringLiteral(
        "INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, EAN, NCM, CFOP, UNIDADE,"
        " QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, ORIGEM_MERCADORIA, CST_ICMS, MODALIDADE_BC_ICMS, VALOR_BC_ICMS,"
        " ALIQUOTA_ICMS, VALOR_ICMS, VALOR_TRIBUTOS, CODIGO_ANP, DESCRICAO_ANP, UF_CONSUMO)"
        " VALUES (1002, 20, '20', 'Oleo', '7891234567895', '27101921', '6101', 'L', 50, 8, 400, 0, '000', 3, 400, 12, 48, 60,"
        " '210203001', 'OLEO DIESEL', 'RJ')"));
    // The declaration belongs to item 1001 and its additions are found by the same item id.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA_DI (ID_ITEM_NOTA, NUMERO_DI, DATA_DI, LOCAL_DESEMBARACO, UF_DESEMBARACO,"
                        " DATA_DESEMBARACO, VIA_TRANSPORTE, VALOR_AFRMM, TIPO_INTERMEDIO, CODIGO_EXPORTADOR) VALUES (1001, '2012345678',"
                        " TO_DATE('01/12/2020', 'DD/MM/YYYY'), 'Santos', 'SP', TO_DATE('02/12/2020', 'DD/MM/YYYY'), 1, 10.5, 1, 'EXP1')"));
    // The first addition has a discount of 0 and the second one of 5, so both a zero and a real
    // discount reach the builder.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA_DI_ADICAO (ID_ITEM_NOTA, SEQUENCIA, NUMERO_ADICAO, CODIGO_FABRICANTE,"
                        " VALOR_DESCONTO) VALUES (1001, 1, 1, 'FAB1', 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA_DI_ADICAO (ID_ITEM_NOTA, SEQUENCIA, NUMERO_ADICAO, CODIGO_FABRICANTE,"
                        " VALOR_DESCONTO) VALUES (1001, 2, 2, 'FAB2', 5)"));
    // The shares of the two origins add up to 100: 60 from state 35, not imported, and 40 from
    // state 41, imported.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL (ID_ITEM_NOTA, SEQUENCIA, INDICADOR_IMPORTACAO, UF_ORIGEM,"
                        " PERCENTUAL) VALUES (1002, 1, 0, '35', 60)"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA_ORIGEM_COMBUSTIVEL (ID_ITEM_NOTA, SEQUENCIA, INDICADOR_IMPORTACAO, UF_ORIGEM,"
                        " PERCENTUAL) VALUES (1002, 2, 1, '41', 40)"));
  }

  // A layout-2 note of a natural-person issuer (company 3) whose carrier is not sent.
  void notaPessoaFisica(const QString& serie = QStringLiteral("920")) {
    // Company 3 has to exist before the updates below. An UPDATE that matches no row is no SQL
    // error, so without these two calls the settings could be lost silently and the note built
    // with other ones.
    empresa(3, QStringLiteral("123.456.789-09"), QStringLiteral("SP"), 1);
    parametrosNFe(3);
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Produtor Rural' WHERE CODIGO_EMPRESA = 3"));
    // These settings select the branches under test: layout 2.00, an issuer of type 'F', and the
    // switch that holds the carrier back. The note still names carrier 8 and a plate, so their
    // absence from the text comes from the switch and not from missing data.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_XML_NFE = '2.00', IDENTIFICACAO_AMBIENTE_NFE = 2, TIPO_PESSOA = 'F',"
                        " NAO_ENVIAR_TRANSP_OP_INTERMUN = 1 WHERE CODIGO_EMPRESA = 3"));
    // The carrier really exists, so leaving it out cannot be the result of a failed lookup.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF)"
                        " VALUES (8, 'Transp', '33.444.555/0001-81', 'SP')"));
    // The series is a parameter but the key is fixed, and the key contains 920. With another
    // series the row and its key no longer agree.
    exec(QStringLiteral(
        "INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, ESPECIE, SERIE, NUMERO_DOCUMENTO,"
        " DATA_EMISSAO, DATA_SAIDA_ENTRADA, CHAVE_ACESSO, CODIGO_NUMERICO, NATUREZA_OPERACAO, INDICADOR_PAGAMENTO, TIPO_DOCUMENTO,"
        " ORIGEM, FINALIDADE, MUNICIPIO_FATO_GERADOR, NOME_DEST, DEST_CPF, DEST_UF, VALOR_PRODUTOS, VALOR_TOTAL, MODALIDADE_FRETE,"
        " SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, UF_PLACA)"
        " VALUES (30, 3, 'D', 1, 'NFE', :s, 30, TO_DATE('18/12/2020 10:00:00', 'DD/MM/YYYY HH24:MI:SS'),"
        " TO_DATE('18/12/2020 11:00:00', 'DD/MM/YYYY HH24:MI:SS'), :k, '87654321', 'REMESSA', 2, 1, 'A', 1, '3550308',"
        " 'Comprador', '98765432100', 'SP', 50, 50, 0, 8, 'ABC1D23', 'SP')"),
         {{QStringLiteral("k"), kChaveB}, {QStringLiteral("s"), serie}});
    // The same kind of reference as the first one of note 20, a key given directly, now in the
    // older layout.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_REFERENCIA (ID_NOTA_FISCAL, SEQUENCIA, TIPO, CHAVE_ACESSO)"
                        " VALUES (30, 1, 'D', '35201299888777000100550010000001231000001233')"));
    // A single item of 5 x 10 = 50, the note's whole total. Its CST is 041 and no tax column is
    // filled, so the text is built from NULL bases, rates and values.
    exec(QStringLiteral(
        "INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, CFOP, UNIDADE, QUANTIDADE,"
        " VALOR_UNITARIO, VALOR_PRODUTO, ORIGEM_MERCADORIA, CST_ICMS, PEDIDO_COMPRA, ITEM_PEDIDO_COMPRA)"
        " VALUES (3001, 30, '30', 'Couro', '5101', 'UN', 5, 10, 50, 0, '041', 'PC-9', 3)"));
  }

  // Environment variables belong to the process, not to the test, so the one set by notaCompleta
  // would otherwise remain visible to the next test. Removing it is harmless when it was never
  // set.
  void TearDown() override {
    qunsetenv("ZORDA_EDOC_CSRT_1");
    EdocTest::TearDown();
  }

  // Access key reported by the last texto call that returned; empty until then.
  QString chave;
};

// Compares the whole text with its golden file and checks two further results of the same build:
// the key handed back in the structure and the copy kept in the database. The query must come
// after texto, because building is what stores the copy.
TEST_F(EdocTx2NfeTest, Layout4NoteWithEveryGroupMatchesItsFile) {
  notaCompleta();
  abreNaNota(20)->configurarConexao();
  EXPECT_EQ(texto(20), golden("nfe_layout4.tx2"));
  EXPECT_EQ(chave, kChaveA);
  // The text is kept with the note as it was built.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 20")).toUtf8() + "\r\n",
            golden("nfe_layout4.tx2"));
}

// The counterpart with little data: an older layout, a CPF as issuer, and a carrier that is on the
// note but must not appear in the text.
TEST_F(EdocTx2NfeTest, Layout2NaturalPersonIssuerWithoutCarrierMatchesItsFile) {
  notaPessoaFisica();
  abreNaNota(30)->configurarConexao();
  EXPECT_EQ(texto(30), golden("nfe_layout2_pessoa_fisica.tx2"));
}

// Tries the limits from both sides: 919 and 970 are refused, 920 and 969 accepted. For an accepted
// series it is enough that the builder returns; the text itself is not compared.
TEST_F(EdocTx2NfeTest, NaturalPersonIssuerIssuesSeries920To969Only) {
  notaPessoaFisica();
  abreNaNota(30)->configurarConexao();
  struct Caso {
    const char* serie;
    bool aceita;
  } casos[] = {{"919", false}, {"920", true}, {"969", true}, {"970", false}};
  // The form is opened once and the series changed in the table before each build. The cases can
  // give different results only because the builder reads the note again on each call.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.serie);
    // Only the series changes. The stored key stays as it was, so the outcome depends on the SERIE
    // column.
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SERIE = :s WHERE ID_NOTA_FISCAL = 30"),
         {{QStringLiteral("s"), QString::fromLatin1(c.serie)}});
    try {
      texto(30);
      // Reached only when the builder did not throw, so a series that should have been refused
      // fails here. The catch block checks the opposite case and the exact message with the series
      // filled in.
      EXPECT_TRUE(c.aceita);
    } catch (const Error& e) {
      EXPECT_FALSE(c.aceita);
      EXPECT_EQ(e.text(), QStringLiteral("Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de emitente "
                                         "utilize série entre 920 e 969")
                              .arg(QString::fromLatin1(c.serie)));
    }
  }
}

// The note is created without an access key. The refusal must be an Error with this text; an
// exception of another type is not caught here and reaches the test framework as a failure.
TEST_F(EdocTx2NfeTest, NoteWithoutKeyIsRefused) {
  nota(40, QStringLiteral("D"));
  abreNaNota(40)->configurarConexao();
  try {
    texto(40);
    // ADD_FAILURE records the failure without throwing, so it does not end up in the catch block
    // below.
    ADD_FAILURE() << "no refusal";
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
  }
}

// An inbound note whose category lacks the movement type needed for a reversal must be refused,
// with a message naming the category as number and description: 12 and 'Compra de gado' give
// "12-Compra de gado".
TEST_F(EdocTx2NfeTest, InboundNoteOfACategoryWithoutReversalMovementIsRefused) {
  // This note does get a key. Without one it could be stopped by the missing-key refusal, and the
  // category would not be tested.
  nota(41, QStringLiteral("D"), 1, 1, kChaveA);
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 0, ORIGEM = 'ES' WHERE ID_NOTA_FISCAL = 41"));
  // The insert leaves the reversal movement out, and that gap is the condition under test. Filling
  // the column in here would take away the reason for the refusal.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATUALIZA_ESTOQUE_ENTRADA)"
                      " VALUES (12, 'Compra de gado', 'N')"));
  // Connects fiscal note 41 to category 12; the category is reached through the inbound note, not
  // from the fiscal note itself.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_ENTRADA)"
                      " VALUES (77, 41, 12)"));
  abreNaNota(41)->configurarConexao();
  try {
    texto(41);
    ADD_FAILURE() << "no refusal";
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                                       "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: 12-Compra de gado"));
  }
  // Exactly one progress line shows that the builder had got as far as validating the category and
  // had announced no further step when it refused.
  EXPECT_EQ(form->RichProgresso->Lines(), QStringList{QStringLiteral("Validando Categoria da Nota de Entrada")});
}

// The tax groups of an item, one case per tax situation: the item's stored figures (worked out by
// hand in each comment) and the lines the item carries, in the order of its fields.
TEST_F(EdocTx2NfeTest, EachTaxSituationWritesItsGroupsFromTheItemsFigures) {
  // The complete note supplies a valid header for every case; just its items are replaced inside
  // the loop.
  notaCompleta();
  abreNaNota(20)->configurarConexao();
  struct Caso {
    const char* nome;
    // Tax regime written to the parameters before the build. With 3 the last two digits of
    // CST_ICMS go out as the CST, '010' giving 10; with 1 the whole value goes out as the CSOSN,
    // '101' giving 101.
    int crt;
    // Pasted into the INSERT as it stands, so it must agree with valores in number and order. A
    // column left out here is not set, and the expected lines then have to do without it.
    const char* colunas;  // columns of the item besides the common ones
    const char* valores;
    // Written with bare line feeds, in the order the builder emits them, which is not always the
    // order of the field codes: in CST 10 the FCP-ST lines, N23a to N23d, come before N18.
    // Decimals count as well: amounts have two, single-phase quantities and rates four.
    const char* linhas;   // the lines between orig_N11 and vTotTrib_M02
  } casos[] = {
      // ICMS-ST with FCP-ST, SP to a substitution state: own 600 x 12% = 72.00; ST base 600 x (1 + 40%)
      // = 840.00; ST 840 x 18% - 72 = 151.20 - 72 = 79.20; FCP-ST 840 x 2% = 16.80.
      {"CST 10", 3,
       "CST_ICMS, MODALIDADE_BC_ICMS, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, MODBCST, PMVAST, VBCST, PICMSST, VICMSST,"
       " VBCFCPST, PFCPST, VFCPST",
       "'010', 3, 600, 12, 72, 4, 40, 840, 18, 79.2, 840, 2, 16.8",
       "CST_N12=10\nmodBC_N13=3\nvBC_N15=600.00\npICMS_N16=12.00\nvICMS_N17=72.00\nvBCFCPST_N23a=840.00\npFCPST_N23b=2.00\n"
       "vFCPST_N23d=16.80\nmodBCST_N18=4\npMVAST_N19=40.00\nvBCST_N21=840.00\npICMSST_N22=18.00\nvICMSST_N23=79.20\n"},
      // Reduced base with own FCP and a desonerated share: 600 x (1 - 33.33%) = 400.02; ICMS 400.02 x 12%
      // = 48.0024 -> 48.00; FCP 400.02 x 2% = 8.0004 -> 8.00; desonerated 72.00 - 48.00 = 24.00 (reason 9).
      {"CST 20", 3,
       "CST_ICMS, MODALIDADE_BC_ICMS, PERCENTUAL_REDUCAO_BC, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VBCFCP, PFCP, VFCP,"
       " VICMSDESON, MOTDESICMS, INDDEDUZDESON",
       "'020', 3, 33.33, 400.02, 12, 48, 400.02, 2, 8, 24, 9, 0",
       "CST_N12=20\nmodBC_N13=3\nvBC_N15=400.02\npICMS_N16=12.00\nvICMS_N17=48.00\nvBCFCP_N17a=400.02\npFCP_N17b=2.00\n"
       "vFCP_N17c=8.00\nvICMSDeson_N28a=24.00\npRedBC_N14=33.33\nmotDesICMS_N28=9\nindDeduzDeson_N28b=0\n"},
      // Deferral: operation 600 x 12% = 72.00; deferred 33.3333% of it = 24.00; due 72.00 - 24.00 = 48.00.
      {"CST 51", 3, "CST_ICMS, MODALIDADE_BC_ICMS, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VICMSOP, PDIF, VICMSDIF",
       "'051', 3, 600, 12, 48, 72, 33.3333, 24",
       "CST_N12=51\nmodBC_N13=3\nvBC_N15=600.00\npICMS_N16=12.00\nvICMS_N17=48.00\nVICMSOP_N16A=72.00\nPDIF_N16B=33.3333\n"
       "VICMSDIF_N16C=24.00\n"},
      // ST withheld earlier: base 500.00, final-consumer rate 18% with FCP 2% (10.00), substitute's own
      // 50.00, withheld 500 x 18% - 50 = 40.00.
      {"CST 60", 3, "CST_ICMS, VBCSTRET, PST, VICMSSUBSTITUTO, VICMSSTRET, VBCFCPSTRET, PFCPSTRET, VFCPSTRET",
       "'060', 500, 18, 50, 40, 500, 2, 10",
       "CST_N12=60\npST_N26a=18.00\nvICMSSubstituto_N26b=50.00\nvBCFCPSTRet_N27a=500.00\npFCPSTRet_N27b=2.00\n"
       "vFCPSTRet_N27d=10.00\nvBCSTRet_N26=500.00\nvICMSSTRet_N27=40.00\n"},
      // Single-phase fuel: 100 units x ad rem 1.2200 = 122.00.
      {"CST 02", 3, "CST_ICMS, QBCMONO, ADREMICMS, VICMSMONO", "'002', 100, 1.22, 122",
       "CST_N12=02\nqBCMono_N37a=100.0000\nadRemICMS_N38=1.2200\nvICMSMono_N39=122.00\n"},
      // Single-phase own and withheld: 100 x 1.2200 = 122.00 and 100 x 0.9500 = 95.00.
      {"CST 15", 3, "CST_ICMS, QBCMONO, ADREMICMS, VICMSMONO, QBCMONORETEN, ADREMICMSRETEN, VICMSMONORETEN",
       "'015', 100, 1.22, 122, 100, 0.95, 95",
       "CST_N12=15\nqBCMono_N37a=100.0000\nadRemICMS_N38=1.2200\nvICMSMono_N39=122.00\nqBCMonoReten_N39a=100.0000\n"
       "adRemICMSReten_N40=0.9500\nvICMSMonoReten_N41=95.00\n"},
      // Single-phase deferred: operation 100 x 1.2200 = 122.00, 40% deferred = 48.80, due 73.20.
      {"CST 53", 3, "CST_ICMS, QBCMONO, ADREMICMS, VICMSMONO, VICMSMONOOP, PDIFMONO, VICMSMONODIF",
       "'053', 100, 1.22, 73.2, 122, 40, 48.8",
       "CST_N12=53\nqBCMono_N37a=100.0000\nadRemICMS_N38=1.2200\nvICMSMono_N39=73.20\nvICMSMonoOP_N41a=122.00\n"
       "pDif_n42=40.0000\nvICMSMonoDif_N43=48.80\n"},
      // Single-phase withheld earlier: 100 x 1.2200 = 122.00.
      {"CST 61", 3, "CST_ICMS, QBCMONORET, ADREMICMSRET, VICMSMONORET", "'061', 100, 1.22, 122",
       "CST_N12=61\nqBCMonoRet_N43a=100.0000\nadRemICMSRet_N44=1.2200\nvICMSMonoRet_N45=122.00\n"},
      // Simple regime with credit: 600 x 2.56% = 15.36; no CST, the CSOSN instead.
      {"CSOSN 101", 1, "CST_ICMS, PCREDSN, VCREDICMSSN", "'101', 2.56, 15.36",
       "CSOSN_N12a=101\npCredSN_N29=2.56\nvCredICMSSN_N30=15.36\n"},
      {"CSOSN 102", 1, "CST_ICMS", "'102'", "CSOSN_N12a=102\n"},
      // Simple regime, others: own 600 x 12% = 72.00, credit 600 x 1.5% = 9.00.
      {"CSOSN 900", 1, "CST_ICMS, MODALIDADE_BC_ICMS, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, PCREDSN, VCREDICMSSN",
       "'900', 3, 600, 12, 72, 1.5, 9",
       "modBC_N13=3\nvBC_N15=600.00\npICMS_N16=12.00\nvICMS_N17=72.00\nCSOSN_N12a=900\npCredSN_N29=1.50\n"
       "vCredICMSSN_N30=9.00\n"},
      // Simple regime with ST: ST base 600 x 1.40 = 840.00; ST 840 x 18% - 600 x 12% = 151.20 - 72.00 = 79.20.
      {"CSOSN 201", 1, "CST_ICMS, MODBCST, PMVAST, VBCST, PICMSST, VICMSST, PCREDSN, VCREDICMSSN",
       "'201', 4, 40, 840, 18, 79.2, 1.5, 9",
       "modBCST_N18=4\npMVAST_N19=40.00\nvBCST_N21=840.00\npICMSST_N22=18.00\nvICMSST_N23=79.20\nCSOSN_N12a=201\n"
       "pCredSN_N29=1.50\nvCredICMSSN_N30=9.00\n"},
      // Interstate sale to a non-taxpayer final consumer (DIFAL) SP -> RJ: base 600.00; FCP 600 x 2% = 12.00;
      // destination 600 x (18% - 12%) = 36.00; origin share 0.00.
      {"CST 00 DIFAL", 3,
       "CST_ICMS, MODALIDADE_BC_ICMS, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VBCUFDEST, VBCFCPUFDEST, PFCPUFDEST,"
       " PICMSUFDEST, PICMSINTER, PICMSINTERPART, VFCPUFDEST, VICMSUFDEST, VICMSUFREMET",
       "'000', 3, 600, 12, 72, 600, 600, 2, 18, 12, 100, 12, 36, 0",
       "CST_N12=00\nmodBC_N13=3\nvBC_N15=600.00\npICMS_N16=12.00\nvICMS_N17=72.00\n@vTotTrib_M02=0.00\n"
       "vBCUFDest_NA03=600.00\nvBCFCPUfDest_NA04=600.00\npFCPUFDest_NA05=2.00\npICMSUFDest_NA07=18.00\n"
       "pICMSInter_NA09=12.00\npICMSInterPart_NA11=100.00\nvFCPUFDest_NA13=12.00\nvICMSUFDest_NA15=36.00\n"
       "vICMSUFRemet_NA17=0.00\n"},
      // Import: customs value 600.00 plus expenses 15.00; II 600 x 14% = 84.00; no IOF.
      {"II", 3, "CST_ICMS, VBC_II, VDESPADU, VII, VIOF", "'100', 600, 15, 84, 0",
       "CST_N12=00\nvBC_P02=600.00\nvDespAdu_P03=15.00\nvII_P04=84.00\nvIOF_P05=0.00\n"},
      // PIS and COFINS by quantity: 100 x 0.1000 = 10.00 and 100 x 0.4600 = 46.00.
      {"PIS/COFINS 03", 3,
       "CST_ICMS, CST_PIS, QBCPROD_PIS, VALIQPROD_PIS, VALOR_PIS, CST_COFINS, QBCPROD_COFINS, VALIQPROD_COFINS, VALOR_COFINS",
       "'041', '03', 100, 0.1, 10, '03', 100, 0.46, 46",
       "CST_N12=41\nCST_Q06=03\nvPIS_Q09=10.00\nqBCProd_Q10=100.0000\nvAliqProd_Q11=0.1000\nCST_S06=03\nvcofins_S11=46.00\n"
       "qBCProd_S09=100.0000\nvAliqProd_S10=0.4600\n"},
  };
  // The lines shared by all cases, from the start of the item to its origin. They follow from the
  // fixed part of the INSERT: 100 x 6 = 600.00, with both EAN fields empty because no EAN is
  // stored. The origin comes from ORIGEM_MERCADORIA, so it stays 0 even in the import case, where
  // CST_ICMS is '100'.
  const QString inicio = QStringLiteral(
      "INCLUIRITEM\nnItem_H02=1\ncProd_I02=10\ncEAN_I03=\nxProd_I04=Carne\nNCM_I05=02013000\nCFOP_I08=6101\nuCom_I09=KG\n"
      "qCom_I10=100.0000\nvUnCom_I10a=6.0000\nvProd_I11=600.00\ncEANTrib_I12=\nuTrib_I13=KG\nqTrib_I14=100.0000\n"
      "vUnTrib_I14a=6.0000\nindTot_I17b=1\norig_N11=0\n");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Removes the item of the previous case, or the two original ones on the first pass, so that
    // the text has a single item. The new one gets id 2001, which keeps the declaration and fuel
    // rows stored under 1001 and 1002 away from it.
    exec(QStringLiteral("DELETE FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 20"));
    // Set in each pass, because the regime of the previous case is still in the table.
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET CRT = %1 WHERE CODIGO_EMPRESA = 1").arg(c.crt));
    // Both strings go into one arg call, which fills %1 and %2 in a single pass, so nothing inside
    // the first can be mistaken for a placeholder of the second. They are spliced in as SQL
    // because column names cannot be bound.
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO, NCM, CFOP,"
                        " UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, ORIGEM_MERCADORIA, %1)"
                        " VALUES (2001, 20, '10', 'Carne', '02013000', '6101', 'KG', 100, 6, 600, 0, %2)")
             .arg(QString::fromLatin1(c.colunas), QString::fromLatin1(c.valores)));
    // Brings the line ends to the form used in the table above.
    const QString texto20 = QString::fromUtf8(texto(20)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Cuts out the stretch from INCLUIRITEM up to, but not including, SALVARITEM. The first match
    // of each is the right one, as the note has one item.
    const qsizetype a = texto20.indexOf(QStringLiteral("INCLUIRITEM\n"));
    const qsizetype b = texto20.indexOf(QStringLiteral("SALVARITEM\n"));
    // A missing marker would give -1 and a meaningless slice. ASSERT leaves the whole test at this
    // point, so the remaining cases are not run.
    ASSERT_TRUE(a >= 0 && b > a);
    // The DIFAL group stands after the item's total of taxes; "@" marks where that total falls.
    QString linhas = QString::fromLatin1(c.linhas);
    // Without a marker the total closes the item: CSOSN 102 expects "CSOSN_N12a=102" followed by
    // "vTotTrib_M02=0.00". It is zero because the INSERT sets no VALOR_TRIBUTOS. The DIFAL case
    // already contains the line, so adding it again would duplicate it.
    if (!linhas.contains(u'@')) linhas += QStringLiteral("vTotTrib_M02=0.00\n");
    linhas.remove(u'@');
    EXPECT_EQ(texto20.mid(a, b - a), inicio + linhas);
  }
}

// The header's totals of single-phase ICMS, FCP-ST withheld earlier and DIFAL are the note's own
// totals; beside a single-phase item the taxed item's ICMS totals stay, and the ST and desoneration
// totals are the note's sums.
TEST_F(EdocTx2NfeTest, HeaderCarriesTheNotesSinglePhaseAndDifalTotals) {
  notaCompleta();
  abreNaNota(20)->configurarConexao();
  // The items hold none of these quantities or values, so they can reach the header only from the
  // note's own columns. A header that summed the items could not produce 150 and 183.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET QBCMONO = 150, VICMSMONO = 183, QBCMONORETEN = 100, VICMSMONORETEN = 95,"
                      " QBCMONORET = 20, VICMSMONORET = 24.4, VALOR_FCP_ST_RET = 10, VFCPUFDEST = 12, VICMSUFDEST = 36,"
                      " VICMSUFREMET = 0, VALOR_IPI_DEVOLVIDO = 3.5 WHERE ID_NOTA_FISCAL = 20"));
  // The single-phase item carries no ICMS base of its own.
  exec(QStringLiteral("UPDATE ZORDA_NFE.ITEM_NOTA SET CST_ICMS = '015', MODALIDADE_BC_ICMS = NULL, VALOR_BC_ICMS = NULL,"
                      " ALIQUOTA_ICMS = NULL, VALOR_ICMS = NULL WHERE ID_ITEM_NOTA = 1002"));
  // With item 2 out of the ICMS base, only item 1 remains: base 600 and ICMS 600 x 12% = 72. The
  // totals set by notaCompleta, 1000 and 120, would no longer fit.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_BC_ICMS = 600, VALOR_ICMS = 72 WHERE ID_NOTA_FISCAL = 20"));
  const QString t = QString::fromUtf8(texto(20));
  // Three fragments, each searched as one block, so a fragment also proves that its lines follow
  // one another without a gap. The first stops at "vProd_W07=" to pin what comes right after the
  // single-phase totals without fixing its value. Totals the note does not have are expected as
  // 0.00, not left out.
  for (const char* linha : {"vBC_W03=600.00\r\nvICMS_W04=72.00\r\nvICMSDeson_W04a=0.00\r\nvBCST_W05=0.00\r\nvST_W06=0.00\r\n"
                            "vFCPST_W06a=0.00\r\n"
                            "vFCPSTRet_W06b=10.00\r\nqBCMono_W06b1=150.00\r\nvICMSMono_W06c=183.00\r\nqBCMonoReten_W06c1=100.00\r\n"
                            "vICMSMonoReten_W06d=95.00\r\nqBCMonoRet_W06d1=20.00\r\nvICMSMonoRet_W06e=24.40\r\nvProd_W07=",
                            "vIPIDevol_W12a=3.50\r\n",
                            "vFCPUFDest_W04c=12.00\r\nvICMSUFDest_W04e=36.00\r\nvICMSUFRemet_W04g=0.00\r\n"})
    EXPECT_TRUE(t.contains(QString::fromLatin1(linha))) << linha;
}

// Builds the same note twice, first with all columns of the withheld freight ICMS and then without
// one of them, and looks at the place where the group stands, between vFCP_W04h and CNPJ_ZD02.
TEST_F(EdocTx2NfeTest, FreightIcmsWithheldGoesOutAsAWholeGroupOrNotAtAll) {
  notaCompleta();
  abreNaNota(20)->configurarConexao();
  // A freight service of 1500.00 with ICMS withheld by the recipient at 12%: 1500.00 x 12% = 180.00.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VSERV_TRANSP = 1500, VBCRET_TRANSP = 1500, PICMSRET_TRANSP = 12,"
                      " VICMSRET_TRANSP = 180, CFOP_RET_TRANSP = '5353', CMUNFG_RET_TRANSP = '3509502' WHERE ID_NOTA_FISCAL = 20"));
  QString t = QString::fromUtf8(texto(20));
  // The neighbours are part of the searched text, so this checks the position and completeness of
  // the group as well as its values.
  EXPECT_TRUE(t.contains(QStringLiteral("vFCP_W04h=0.00\r\nvServ_X12=1500.00\r\nvBCRet_X13=1500.00\r\npICMSRet_X14=12.00\r\n"
                                        "vICMSRet_X15=180.00\r\nCFOP_X16=5353\r\ncMunFG_X17=3509502\r\nCNPJ_ZD02=")))
      << t.toStdString();
  // Without the municipality the group cannot be valid: none of its fields is written.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET CMUNFG_RET_TRANSP = NULL WHERE ID_NOTA_FISCAL = 20"));
  t = QString::fromUtf8(texto(20));
  // The two neighbours now touch, so nothing is left at the group's place. The loop after this
  // makes sure that its fields have not turned up elsewhere in the text.
  EXPECT_TRUE(t.contains(QStringLiteral("vFCP_W04h=0.00\r\nCNPJ_ZD02="))) << t.toStdString();
  for (const char* campo : {"vServ_X12", "vBCRet_X13", "pICMSRet_X14", "vICMSRet_X15", "CFOP_X16", "cMunFG_X17"})
    EXPECT_FALSE(t.contains(QString::fromLatin1(campo))) << campo;
}

EDOC_TEST_MAIN
