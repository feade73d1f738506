// The CT-e text against files written by hand from the layout, byte for byte, and the groups whose
// presence depends on the version, the CT-e's kind and its rows.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/engine/tests/buildfolder.h"

#include <QCryptographicHash>
#include <QFile>

namespace {
// The keys read as state 35, year and month 2612, the issuer's CNPJ, model 57, series 001, number
// 000000123, emission form 1, numeric code 00000123 and a modulo 11 check digit. Here the weighted
// sum is 369, remainder 6, so the digit is 11 - 6 = 5. A change to the number, date or CNPJ that
// cte() writes has to be matched here.
const QString kChave = QStringLiteral("35261211222333000181570010000001231000001235");
// Same key for number 124: the weighted sum is 374, which divides by 11 without remainder, and
// that gives check digit 0. The complement test also uses it as the key of the CT-e being
// complemented.
const QString kChaveAntiga = QStringLiteral("35261211222333000181570010000001241000001240");

QByteArray golden(const char* nome) {
  QFile f(zorda::testing::sourceFolder() + QStringLiteral("/edoc/tests/golden/") + QString::fromLatin1(nome));
  // Opened without the Text flag, so the CRLF line ends reach the comparison untouched. A file
  // that can't be opened marks the test as failed but doesn't stop it; the empty result then fails
  // the comparison as well.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
  return f.readAll();
}
}  // namespace

// Fixture for the CT-e builds. SetUp() loads the rows common to the tests and calls abre(); each
// test then adds its CT-e with cte(), hangs child rows on it by the same id, and builds. Since
// those rows arrive after abre(), the tests rely on the build reading the tables when it is
// called.
class EdocTx2CteTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, FUSO_HORARIO) VALUES ('SP', 'São Paulo', '-03:00')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'São Paulo', 'SP', 3550308)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, 'Campinas', 'SP', 3509502)"));
    entidade(100, "Transportes Zorda", "11.222.333/0001-81", "111.222.333.444", "Rua A", "10", "Centro", "São Paulo", "01001-000",
             "(11) 3333-4444");
    entidade(110, "Frigorifico Remetente", "22.333.444/0001-81", "222333444555", "Rua B", "20", "Vila", "Campinas", "13010-000",
             "19 3222-1111");
    // The recipient has no phone, and ISENTO in place of a state registration number, where the
    // two entities above have both.
    entidade(111, "Mercado Destino", "33.444.555/0001-81", "ISENTO", "Rua C", "30", "Centro", "São Paulo", "01002-000", nullptr);
    // The recipient has two addresses of type FA and one of type CO, so the build has to choose
    // among several. Sender 110 gets none at all, and the progress messages checked in the
    // older-layout test depend on that.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES"
                        " (1, 111, 'FA', 'compras@destino.com.br')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES"
                        " (2, 111, 'FA', 'fiscal@destino.com.br')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES"
                        " (3, 111, 'CO', 'comercial@destino.com.br')"));
    // An UPDATE relies on the parameter row being there already; with no row, SQL would change
    // nothing. The hash stays switched off while its id '01' is filled in, so the hash test has
    // just the switch to turn.
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET REGIME_TRIBUTARIO = 3, CNPJ_RESP_TECNICO = '99888777000100',"
                        " NOME_RESP_TECNICO = 'Suporte', EMAIL_RESP_TECNICO = 'rt@x.com', FONE_RESP_TECNICO = '1140040000',"
                        " ENVIA_HASH_RESP_TECNICO = 0, ID_CSRT_RESP_TECNICO = '01'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_PROCESSO_EMISSAO_NFE = 'Zorda 1.0' WHERE CODIGO_EMPRESA = 1"));
    abre();
  }
  void entidade(int id, const char* nome, const char* cnpj, const char* ie, const char* rua, const char* numero, const char* bairro,
                const char* cidade, const char* cep, const char* fone) {
    // Type 'J' and state 'SP' are fixed in the statement, so an entity of another state needs an
    // UPDATE afterwards, as 120 does. A null fone is bound as SQL NULL rather than as an empty
    // text.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE, INSCRICAO_ESTADUAL, ENDERECO, NUMERO,"
                        " BAIRRO, CIDADE, UF, CEP, FONE) VALUES (:i, :n, :c, 'J', :ie, :r, :nr, :b, :ci, 'SP', :cep, :f)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("c"), QString::fromUtf8(cnpj)},
          {QStringLiteral("ie"), QString::fromUtf8(ie)}, {QStringLiteral("r"), QString::fromUtf8(rua)},
          {QStringLiteral("nr"), QString::fromUtf8(numero)}, {QStringLiteral("b"), QString::fromUtf8(bairro)},
          {QStringLiteral("ci"), QString::fromUtf8(cidade)}, {QStringLiteral("cep"), QString::fromUtf8(cep)},
          {QStringLiteral("f"), fone ? QVariant(QString::fromUtf8(fone)) : QVariant()}});
  }
  // A normal CT-e of company 1 from Campinas to São Paulo, sender 110 to recipient 111 (the taker).
  void cte(int id, const QString& chave, int numero, const QString& versao, int ambiente) {
    // The caller must pass a chave that agrees with numero, because nothing here derives one from
    // the other. The numeric code is numero padded to eight digits, 123 giving 00000123 as in the
    // key. The issue date is a constant, which keeps the text identical from run to run, and the
    // tax adds up: 12% of 1500 is 180. TOMADOR_PAPEL 3 makes the recipient the taker; a test that
    // needs the sender sets it to 0.
    exec(QStringLiteral(
             "INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ESPECIE, SERIE, NUMERO_DOCUMENTO, FORMA_EMISSAO,"
             " CHAVE_ACESSO, DATA_EMISSAO, MODELO_DOCUMENTO_FISCAL, TIPO_CTE, TIPO_SERVICO, EMITENTE_ID_ENTIDADE, EMITENTE_CNPJ,"
             " ID_CATEGORIA_CTE, REMETENTE_ID_ENTIDADE, DESTINATARIO_ID_ENTIDADE, TOMADOR_PAPEL, VALOR_TOTAL_CARGA,"
             " VALOR_PRESTACAO_SERVICO_TOTAL, VALOR_RECEBER, VERSAO_MODAL, TIPO_AMBIENTE, CODIGO_NUMERICO, CFOP, NATUREZA_OPERACAO,"
             " FORMA_PAGAMENTO, CODIGO_MUNICIPIO_ENVIO, MUNICIPIO_ENVIO, UF_ENVIO, CODIGO_MUNICIPIO_INICIO, MUNICIPIO_INICIO, UF_INICIO,"
             " CODIGO_MUNICIPIO_FIM, MUNICIPIO_FIM, UF_FIM, ICMS_CST, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
             " PRODUTO_PREDOMINANTE, RNTRC)"
             " VALUES (:i, 1, 'D', 1, 'CTe', '1', :n, 1, :k, TO_DATE('18/12/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS'), '57', 0, 0,"
             " 100, '11222333000181', 1, 110, 111, 3, 50000, 1500, 1500, :v, :a, :cct, '5353', 'PRESTACAO DE SERVICO DE TRANSPORTE',"
             " 0, '3550308', 'São Paulo', 'SP', '3509502', 'Campinas', 'SP', '3550308', 'São Paulo', 'SP', '00', 1500, 12, 180,"
             " 'CARNE BOVINA', '12345678')"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), numero}, {QStringLiteral("k"), chave}, {QStringLiteral("v"), versao},
          {QStringLiteral("a"), ambiente}, {QStringLiteral("cct"), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))}});
  }
  void veiculo(int id, int cte, const QString& colunas, const QString& valores) {
    // Both texts are pasted into the statement, so valores must hold finished SQL literals, quotes
    // included, in the order of colunas. Columns left out are not set by the statement. Because
    // the arg() calls are chained, a % marker inside colunas would be taken for a placeholder by
    // the next call.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, %1) VALUES (%2, %3, %4)")
             .arg(colunas).arg(id).arg(cte).arg(valores));
  }
  void motorista(int id, int cte, const QString& nome, const QString& cpf) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (:i, :c, :n, :p)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("c"), cte}, {QStringLiteral("n"), nome}, {QStringLiteral("p"), cpf}});
  }
  // Builds from a record that holds nothing but the id, so the rest has to come from the database.
  // The lines are joined with CRLF and one more is added at the end, the form in which the golden
  // files are compared.
  QByteArray texto(int id) {
    TCTe c;
    c.id_cte = id;
    form->gerarTX2CTe(c);
    // Kept for the caller because the record itself dies with this method; the member is
    // meaningful only after a build that didn't throw.
    chave = c.chave_acesso;
    return (c.CTe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  }
  QString scalar(const QString& sql) {
    // Reads the first column of the first row, so the SQL passed in should select one value.
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  QString chave;
};

TEST_F(EdocTx2CteTest, LayoutFourInHomologationWritesVehiclesAndDriverAsObservations) {
  cte(50, kChave, 123, QStringLiteral("4.00"), 2);
  // The two vehicles differ in their columns: this one has no TIPO_RODADO, the next has '03'. The
  // golden text therefore covers a row with the value and a row without it.
  veiculo(1, 50, QStringLiteral("PLACA, CAPACIDADE_KG, UF, TIPO_PROPRIEDADE_VEICULO"), QStringLiteral("'ABC1D23', 30000, 'SP', 'P'"));
  veiculo(2, 50, QStringLiteral("PLACA, CAPACIDADE_KG, UF, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO"),
          QStringLiteral("'XYZ9W87', 25000, 'SP', 'P', '03'"));
  motorista(1, 50, QStringLiteral("JOSE DA SILVA"), QStringLiteral("123.456.789-09"));
  const QByteArray t = texto(50);
  EXPECT_EQ(t, golden("cte_400_homologacao.tx2"));
  // texto() handed over a record without a key, so this shows that the build filled it in from the
  // CT-e's row.
  EXPECT_EQ(chave, kChave);
  // The text sent is kept with the CT-e.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_FIS.CTE WHERE ID_CTE = 50")).toUtf8() + "\r\n", t);
}

TEST_F(EdocTx2CteTest, OlderLayoutInProductionWritesEveryGroup) {
  cte(60, kChaveAntiga, 124, QStringLiteral("2.00"), 1);
  // Turns the recipient's CT-e of cte() into one taken by the sender, 110, who has no e-mail row.
  // That change is what brings up the three messages checked at the end.
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET TOMADOR_PAPEL = 0, DATA_PREVISTA_ENTREGA = TO_DATE('20/12/2026', 'DD/MM/YYYY'),"
                      " LOTACAO = 1, CIOT = '123456789012' WHERE ID_CTE = 60"));
  entidade(120, "Transportadora Anterior", "55.666.777/0001-81", "555.666.777", "Rua D", "1", "Centro", "Curitiba", "80000-000",
           nullptr);
  // entidade() writes 'SP' for everyone, and Curitiba lies in PR.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET UF = 'PR' WHERE ID_ENTIDADE = 120"));
  // One row for each way of describing a document: model 55 by its key and PIN, model 1 by series,
  // number, taxes and CFOP, and model 99 by number and date alone. The values must follow the
  // column list of the INSERT below, where the closing 60 is the CT-e's id.
  const char* documentos[] = {
      "1, 55, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '35261222333444000181550010000045671000045671', '123456789', NULL",
      "2, 1, '1', '4568', TO_DATE('17/12/2026', 'DD/MM/YYYY'), 1000, 120, 0, 0, 1000, 1000, NULL, NULL, '5101'",
      "3, 99, NULL, 'OUT-1', TO_DATE('16/12/2026', 'DD/MM/YYYY'), NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"};
  for (const char* d : documentos)
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, MODELO, SERIE, NUMERO, DATA_EMISSAO, VALOR_BC_ICMS,"
                        " VALOR_ICMS, VALOR_BC_ST, VALOR_ST, VALOR_PRODUTOS, VALOR_NOTA, CHAVE_ACESSO, PIN, CFOP, ID_CTE)"
                        " VALUES (%1, 60)").arg(QLatin1String(d)));
  // VALOR_DOCUMENTO is not in the shared column list, so the model 99 row gets its value
  // separately.
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE_DOCUMENTO SET VALOR_DOCUMENTO = 250 WHERE ID_CTE_DOCUMENTO = 3"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (501, 'FRETE PESO')"));
  // This name has 27 characters against the 10 of 'FRETE PESO', so the golden text also settles
  // how a long component name is written.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (502, 'PEDAGIO RODOVIARIO ESTADUAL')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_COMPONENTE_TRANSPORTE (ID_CTE_COMPONENTE_TRANSPORTE, CODIGO_MATERIAL) VALUES (1, 501)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_COMPONENTE_TRANSPORTE (ID_CTE_COMPONENTE_TRANSPORTE, CODIGO_MATERIAL) VALUES (2, 502)"));
  // A component's name is reached in two steps, from this row to CTE_COMPONENTE_TRANSPORTE and
  // from there to MATERIAL. The two values, 1200 and 300, add up to the 1500 that cte() writes as
  // the service total.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_SERVICO_COMPONENTE (ID_CTE_SERVICO_COMPONENTE, ID_CTE, ID_CTE_COMPONENTE_TRANSPORTE,"
                      " VALOR) VALUES (1, 60, 1, 1200)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_SERVICO_COMPONENTE (ID_CTE_SERVICO_COMPONENTE, ID_CTE, ID_CTE_COMPONENTE_TRANSPORTE,"
                      " VALOR) VALUES (2, 60, 2, 300)"));
  // One quantity has a fraction and the next is whole, so the comparison covers the number format
  // for both.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE, TIPO_MEDIDA, QUANTIDADE)"
                      " VALUES (1, 60, '01', 'PESO', 20000.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE, TIPO_MEDIDA, QUANTIDADE)"
                      " VALUES (2, 60, '99', 'CAIXAS', 800)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, NOME_SEGURADORA, NUMERO_APOLICE,"
                      " NUMERO_AVERBACAO, VALOR_CARGA) VALUES (1, 60, 4, 'Seguradora X', 'AP-1', 'AV-9', 50000)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VALE_PEDAGIO (ID_CTE_VALE_PEDAGIO, ID_CTE, CNPJ_FORNECEDOR, NUMERO_COMPRA, CNPJ_PAGADOR)"
                      " VALUES (1, 60, '44.555.666/0001-81', '778899', '22.333.444/0001-81')"));
  // The row names no entity. Digits 7 to 20 of the key, 55666777000181, are the CNPJ of entity
  // 120, and that is the one thing the two rows share.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_DOCANTERIOR (ID_CTE_DOCANTERIOR, ID_CTE, CHAVE_ACESSO)"
                      " VALUES (1, 60, '35261155666777000181570010000000991000000998')"));
  // The third party's trailer comes first by id; the towing vehicle is written first.
  veiculo(1, 60,
          QStringLiteral("PLACA, RENAVAM, TARA, CAPACIDADE_KG, CAPACIDADE_M3, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO, TIPO_CARROCERIA, UF,"
                         " PROPRIETARIO_TIPO_PESSOA, PROPRIETARIO_CPF_CNPJ, PROPRIETARIO_RNTRC, PROPRIETARIO_NOME, PROPRIETARIO_IE,"
                         " PROPRIETARIO_UF"),
          QStringLiteral("'XYZ9W87', '987654321', 7000, 25000, 60, 'T', '03', '02', 'PR', 'J', '66.777.888/0001-81', '123456',"
                         " 'Agregado Ltda', 'isento', 'PR'"));
  // Unlike the trailer, this row has an equipment code and property type 'P', and it leaves the
  // owner columns, the body type and the volume unset.
  veiculo(2, 60, QStringLiteral("CODIGO_EQUIPAMENTO, PLACA, RENAVAM, TARA, CAPACIDADE_KG, TIPO_PROPRIEDADE_VEICULO, UF"),
          QStringLiteral("'V10', 'ABC1D23', '12345678', 8000, 30000, 'P', 'SP'"));
  motorista(1, 60, QStringLiteral("JOSE DA SILVA"), QStringLiteral("123.456.789-09"));
  // The build has to run before the check below, which reads the last three lines it left in the
  // progress box; whatever came before them is not compared.
  EXPECT_EQ(texto(60), golden("cte_anterior_producao.tx2"));
  // The sender takes the service and has no billing address: the text goes without, and says so.
  EXPECT_EQ(form->RichProgresso->Lines().mid(form->RichProgresso->Lines().size() - 3),
            (QStringList{QStringLiteral("Email não enviado ao Remetente"),
                         QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""),
                         QStringLiteral("Remetente: 110 - Frigorifico Remetente")}));
}

TEST_F(EdocTx2CteTest, FiveVehiclesGiveFourGroups) {
  cte(61, kChaveAntiga, 124, QStringLiteral("2.00"), 1);
  // Gives plates PLA0001 to PLA0005, so each vehicle can be told apart in the text by its last
  // digit.
  for (int i = 1; i <= 5; ++i)
    veiculo(i, 61, QStringLiteral("PLACA, UF"), QStringLiteral("'PLA000%1', 'SP'").arg(i));
  const QString t = QString::fromUtf8(texto(61));
  // The CRLF in the search ties the count to the end of a line, so a longer command that merely
  // starts the same way isn't counted.
  EXPECT_EQ(t.count(QStringLiteral("incluirveic\r\n")), 4);
  EXPECT_TRUE(t.contains(QStringLiteral("placa_334=PLA0004")));
  // The fifth vehicle is dropped without an error, and the next check shows that it doesn't turn
  // up as an observation either.
  EXPECT_FALSE(t.contains(QStringLiteral("PLA0005")));
  EXPECT_FALSE(t.contains(QStringLiteral("ObsCont")));
}

TEST_F(EdocTx2CteTest, ComplementOfLayoutFourNamesTheComplementedKeyOnce) {
  cte(62, kChave, 123, QStringLiteral("4.00"), 2);
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET TIPO_CTE = 1, CHAVE_ACESSO_COMPLEMENTO = :k WHERE ID_CTE = 62"),
       {{QStringLiteral("k"), kChaveAntiga}});
  veiculo(1, 62, QStringLiteral("PLACA, UF"), QStringLiteral("'ABC1D23', 'SP'"));
  const QString t = QString::fromUtf8(texto(62));
  // The text is matched as one run of lines, which fixes the position as well as the content: the
  // group opens right after salvarCTe, holds the key alone, and closes right before the
  // recipient's e-mail, whose value is left open.
  EXPECT_TRUE(t.contains(QStringLiteral("salvarCTe\r\nincluirinfCTeComp\r\nchCTE_1414=") + kChaveAntiga +
                         QStringLiteral("\r\nsalvarinfCTeComp\r\nemaildestinatario=")))
      << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("compComp")));
  // A complement carries no vehicles, components, nor the main group's complement field of "3.00".
  EXPECT_FALSE(t.contains(QStringLiteral("ObsCont")));
  // The same field with the same key is expected once, inside the complement group, so a plain
  // search for it would always succeed. Adding the line that would follow it in the main group
  // limits the check to that place.
  EXPECT_FALSE(t.contains(QStringLiteral("\r\nchCTE_1414=") + kChaveAntiga + QStringLiteral("\r\nprocEmi_19")));
}

TEST_F(EdocTx2CteTest, MissingKeyStopsTheBuild) {
  cte(63, kChave, 125, QStringLiteral("4.00"), 2);
  // cte() writes a key in every case, so it is removed afterwards.
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = NULL WHERE ID_CTE = 63"));
  TCTe c;
  c.id_cte = 63;
  try {
    form->gerarTX2CTe(c);
    FAIL() << "built without a key";
  } catch (const std::exception& e) {
    // The exact message is compared, so an exception raised for some other reason fails the test
    // too.
    EXPECT_EQ(exceptionText(e), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
  }
  // In Oracle the LENGTH of an empty CLOB may be 0 and that of NULL is NULL; NVL brings both to 0.
  // The check shows that the refused build stored no text.
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(LENGTH(ARQUIVO_TX2), 0) FROM ZORDA_FIS.CTE WHERE ID_CTE = 63")), QStringLiteral("0"));
}

TEST_F(EdocTx2CteTest, TechnicalResponsibleHashIsTheBase64DigestOfTheCompanyCSRTAndTheKey) {
  cte(64, kChave, 123, QStringLiteral("4.00"), 2);
  exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1"));
  // The variable's name ends in the company code, 1 here as in cte(). It belongs to the whole
  // process, so it is removed right after the build; the last check of this test depends on its
  // absence.
  qputenv("ZORDA_EDOC_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
  const QString t = QString::fromUtf8(texto(64));
  qunsetenv("ZORDA_EDOC_CSRT_1");
  // The digest covers the CSRT followed directly by the key, with no separator. It is the 20 raw
  // bytes of SHA-1 that go into base64, not their hexadecimal form, which gives 28 characters.
  const QByteArray esperado =
      QCryptographicHash::hash(QByteArrayLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + kChave.toLatin1(), QCryptographicHash::Sha1)
          .toBase64();
  // Also fixes the place of the two fields, as the last ones before salvarCTe. The id 01 comes
  // from the parameters written in SetUp().
  EXPECT_TRUE(t.contains(QStringLiteral("\r\nidCSRT_475=01\r\nhashCSRT_476=") + QString::fromLatin1(esperado) +
                         QStringLiteral("\r\nsalvarCTe\r\n")))
      << t.toStdString();
  // Without the company's CSRT the text is not built.
  TCTe c;
  c.id_cte = 64;
  // This CT-e was built a moment ago from the same rows; the environment variable is the one thing
  // that has changed, so the exception comes from its absence.
  EXPECT_THROW(form->gerarTX2CTe(c), std::exception);
}

EDOC_TEST_MAIN
