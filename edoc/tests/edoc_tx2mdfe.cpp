// The MDF-e text against a file written by hand from the layout, byte for byte, and the fields the
// technical notes in force switch on.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/engine/tests/buildfolder.h"

#include <QFile>

#include <ctime>

namespace {
// Made up of state 35, year and month 2612, the issuer's CNPJ, model 58, series 001, number
// 000000015, emission form 1, numeric code 00000070 and check digit 7. The weighted sum is 378,
// remainder 4 by 11, and 11 - 4 = 7. The number and CNPJ must stay equal to those in the MDF-e row
// of SetUp().
const QString kChave = QStringLiteral("35261211222333000181580010000000151000000707");

QByteArray golden(const char* nome) {
  QFile f(zorda::testing::sourceFolder() + QStringLiteral("/edoc/tests/golden/") + QString::fromLatin1(nome));
  // Binary reading keeps the CRLF pairs, which the comparisons count as part of the text.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
  return f.readAll();
}
}  // namespace

// Fixture around a single MDF-e, id 70, complete enough to build as it stands. Tests add or change
// rows of that id and call linhas(), which can be repeated within a test to compare the text
// before and after a change. The time zone is process-wide state: SetUp() replaces it and
// TearDown() puts it back.
class EdocTx2MdfeTest : public EdocTest {
 protected:
  void SetUp() override {
    // The session's time zone is the plant's: Brasília, three hours behind UTC.
    fusoAnterior = qgetenv("TZ");
    // POSIX counts the offset westwards, so the 3 after the name <-03> means three hours behind
    // UTC; a minus sign there would put the zone ahead of it.
    qputenv("TZ", "<-03>3");
    // Makes the C library take up the new TZ value now, before the base set-up and the build work
    // with local times.
    tzset();
    EdocTest::SetUp();
    // The ids 1 and 3 are what documento() takes as the unloading city. Campinas, the loading
    // city, needs no row here because its code and name are written in the loading rows
    // themselves.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'São Paulo', 'SP', 3550308)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (3, 'Rio de Janeiro', 'RJ', 3304557)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) VALUES (5, '0201.30.00')"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET CNPJ_RESP_TECNICO = '99888777000100', NOME_RESP_TECNICO = 'Suporte',"
                        " EMAIL_RESP_TECNICO = 'rt@x.com', FONE_RESP_TECNICO = '1140040000', ENVIA_HASH_RESP_TECNICO = 0,"
                        " ID_CSRT_RESP_TECNICO = '01'"));
    // Just the first vehicle is filled in, as the issuer's own, and no seal, driver or payment
    // exists yet. The totals, one CT-e and two NF-e, agree with the three documents added below,
    // so a test that adds a document has to update them.
    exec(QStringLiteral(
        "INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, FORMA_EMISSAO, TIPO_TRANSPORTADOR,"
        " DATA_EMISSAO, MODELO_CODIGO_DOCUMENTO, TIPO_EMITENTE, CHAVE_ACESSO, EMITENTE_CNPJ, EMITENTE_RAZAO_SOCIAL, VEICULO1_PLACA,"
        " TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_QUANTIDADE_CTE, TOTAL_QUANTIDADE_CT, TOTAL_QUANTIDADE_NFE, TOTAL_QUANTIDADE_NF,"
        " TIPO_AMBIENTE, CHAVE_ACESSO_DIGITO, MODALIDADE_TRANSPORTE, PROCESSO_EMISSAO, PROCESSO_EMISSAO_VERSAO,"
        " UF_CARREGAMENTO_INICIAL, UF_DESCARREGAMENTO_FINAL, EMITENTE_UF_CODIGO_IBGE, EMITENTE_INSCRICAO_ESTADUAL,"
        " EMITENTE_LOGRADOURO, EMITENTE_NUMERO, EMITENTE_BAIRRO, EMITENTE_MUNICIPIO_CODIGO, EMITENTE_MUNICIPIO_NOME, EMITENTE_CEP,"
        " EMITENTE_UF, EMITENTE_FONE, TOTAL_UNIDADE_MEDIDA_CARGA, TOTAL_PESO_BRUTO_CARGA, TIPO_CARGA, PRODUTO_PREDOMINANTE,"
        " ID_CLASSIFICACAO_FISCAL, CEP_INICIAL, CEP_FINAL, RNTRC, VEICULO1_CODIGO, VEICULO1_TARA, VEICULO1_CAPACIDADE_KG,"
        " VEICULO1_CAPACIDADE_M3, VEICULO1_OUTRO_PROPRIETARIO, VEICULO1_TIPO_RODADO, VEICULO1_TIPO_CARROCERIA, VEICULO1_UF)"
        " VALUES (70, 1, 15, '1', 'D', 1, 'TAC', TO_DATE('18/12/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS'), '58', 2, :k,"
        " '11222333000181', 'Frigorifico Zorda', 'ABC1D23', 12345.6, 1, 0, 2, 0, 2, 4, 1, 0, '3.00', 'SP', 'RJ', 35,"
        " '111222333444', 'Rua A', '10', 'Centro', 3550308, 'São Paulo', '01001-000', 'SP', '1133334444', '01', 1000, 3,"
        " 'CARNE BOVINA', 5, '01001-000', '20000-000', '1234567', '10', 8000, 30000, 80, 0, '03', '02', 'SP')"),
        {{QStringLiteral("k"), kChave}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_LOCAL_CARREGAMENTO (ID_MDFE_LOCAL_CARREGAMENTO, ID_MDFE, MUNICIPIO_CODIGO,"
                        " MUNICIPIO_NOME) VALUES (1, 70, 3509502, 'Campinas')"));
    // Repeats the city of row 1 under another id, so the golden text also shows what becomes of a
    // loading city entered twice.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_LOCAL_CARREGAMENTO (ID_MDFE_LOCAL_CARREGAMENTO, ID_MDFE, MUNICIPIO_CODIGO,"
                        " MUNICIPIO_NOME) VALUES (2, 70, 3509502, 'Campinas')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_UF_PERCURSO (ID_MDFE_UF_PERCURSO, ID_MDFE, UF) VALUES (1, 70, 'MG')"));
    // Type 3 goes with NF-e keys, model 55, and type 1 with a CT-e key, model 57. The first
    // document unloads in city 3 and the other two in city 1, so the text covers two unloading
    // cities, one of them with both kinds of document.
    documento(1, 3, 3, "33261211222333000181550010000001011000001015");
    documento(2, 3, 1, "35261211222333000181550010000001021000001025");
    documento(3, 1, 1, "35261211222333000181570010000000301000000300");
    abre();
  }
  void TearDown() override {
    // The base is torn down while the test's zone still applies; the old one returns afterwards.
    EdocTest::TearDown();
    // A null value means TZ was not set at all, which differs from set but empty, so the variable
    // is removed rather than written back as an empty text.
    if (fusoAnterior.isNull())
      qunsetenv("TZ");
    else
      qputenv("TZ", fusoAnterior);
    // Without this the C library could go on using the test's zone after the variable has changed.
    tzset();
  }
  void documento(int id, int tipo, int cidade, const char* chave) {
    // The MDF-e id 70 is fixed in the statement, so these rows can't be attached to another one.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID,"
                        " CHAVE_ACESSO) VALUES (:i, 70, :t, :c, :k)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("t"), tipo}, {QStringLiteral("c"), cidade},
          {QStringLiteral("k"), QString::fromLatin1(chave)}});
  }
  // Starts from a fresh record with just the id, so a second call in the same test carries nothing
  // over from the first. When the build throws, the exception goes through to the test and chave
  // keeps its former value.
  QStringList linhas() {
    TMDFe m;
    m.id_mdfe = 70;
    form->gerarTX2MDFe(m, 7);
    chave = m.chave_acesso;
    return m.MDFe;
  }
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  // Null when TZ was unset before the test; TearDown() depends on telling that from an empty
  // value.
  QByteArray fusoAnterior;
  QString chave;
};

TEST_F(EdocTx2MdfeTest, MunicipalitiesRouteAndDocumentsOnlyGiveTheMainLoadingRouteUnloadingAndRoadGroups) {
  const QStringList l = linhas();
  const QByteArray t = (l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  // Compared as std::string, so a failure is printed as text instead of as a Qt byte array.
  EXPECT_EQ(t.toStdString(), golden("mdfe_municipios_documentos.tx2").toStdString());
  EXPECT_EQ(chave, kChave);
  // The stored text ends without the last line break, so it is added here before comparing with t,
  // which has one.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 70")).toUtf8() + "\r\n", t);
}

TEST_F(EdocTx2MdfeTest, WithoutAKeyTheTextIsRefused) {
  exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET CHAVE_ACESSO = NULL WHERE ID_MDFE = 70"));
  try {
    linhas();
    FAIL() << "no error";
  } catch (const std::exception& e) {
    // The message has accented letters, so what() is decoded as UTF-8 before the comparison.
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
  }
}

// The freight payment with a PIX key and the toll voucher's vehicle combination, with the note of
// 2021 in force or not.
TEST_F(EdocTx2MdfeTest, TechnicalNoteSwitchesThePixKeyAndTheVehicleCombination) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE) VALUES (300, 'Pagador', '44555666000181', 'J')"));
  // The row holds both a PIX key and bank details, so the choice between them is left to the
  // build. Bank 1 is expected as 001, and branch '1234' with digit '5' as 12345.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_PAGAMENTO_FRETE (ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, ID_RESPONSAVEL_PAGAMENTO,"
                      " VALOR_CONTRATO, TIPO_PAGAMENTO, CHAVE_PIX, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, VALOR_ADIANTAMENTO)"
                      " VALUES (1, 70, 300, 2500, 1, 'pix@zorda.com.br', 1, '1234', '5', 500)"));
  // Ids and due dates run in opposite directions: instalment 1 falls due on 30/12 and instalment 2
  // on 20/12. Ordering by id would therefore be noticed.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_PAGAMENTO_PRAZO (ID_MDFE_PAGAMENTO_PRAZO, ID_MDFE_PAGAMENTO_FRETE, DATA_VENCIMENTO,"
                      " VALOR_CONTRATO) VALUES (1, 1, TO_DATE('30/12/2026', 'DD/MM/YYYY'), 1250)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_PAGAMENTO_PRAZO (ID_MDFE_PAGAMENTO_PRAZO, ID_MDFE_PAGAMENTO_FRETE, DATA_VENCIMENTO,"
                      " VALOR_CONTRATO) VALUES (2, 1, TO_DATE('20/12/2026', 'DD/MM/YYYY'), 1250)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_VALE_PEDAGIO (ID_MDFE_VALE_PEDAGIO, ID_MDFE, VALE_PEDAGIO_FORNECEDOR_CNPJ,"
                      " VALOR, TIPO, COMBINACAO_VEICULAR) VALUES (1, 70, '12345678000195', 35.5, 1, 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_CONTRATANTE (ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ_CONTRATANTE, NOME)"
                      " VALUES (1, 70, '44555666000181', 'Pagador')"));
  // Built while this test has entered no technical note; the second build further down uses the
  // same MDF-e rows.
  const QStringList semNota = linhas();
  // contains() on a list compares whole lines, so each entry has to match a full line of the text,
  // name and value, and not just a part of one.
  for (const char* l : {"codBanco_191=001", "codAgencia_192=12345", "vValePed_rodo_71=35.50", "vContrato_189=2500.00",
                        "CNPJ_187=44555666000181", "incluirinfPrazo"})
    EXPECT_TRUE(semNota.contains(QString::fromLatin1(l))) << l;
  // The rows do hold a PIX key, a vehicle combination, a voucher type and an advance; without the
  // notes they stay out of the text.
  for (const char* l : {"PIX_215=pix@zorda.com.br", "CATEGCOMBVEIC_RODO_213=07", "tpValePed_rodo_212=1", "vAdiant_216=500.00",
                        "INCLUIRINFCONTRATANTE"})
    EXPECT_FALSE(semNota.contains(QString::fromLatin1(l))) << l;
  // The instalments by due date, numbered in that order.
  const int prazo = int(semNota.indexOf(QStringLiteral("incluirinfPrazo")));
  // Stops the test when no instalment group exists, since mid() with -1 would compare lines from
  // the wrong place.
  ASSERT_GE(prazo, 0);
  // Two groups of five lines each. The instalment with id 2, due on 20/12, comes out as 001 and
  // the one with id 1 as 002.
  EXPECT_EQ(semNota.mid(prazo, 10),
            (QStringList{"incluirinfPrazo", "nParcela_197=001", "dVenc_198=2026-12-20", "vParcela_199=1250.00", "salvarinfPrazo",
                         "incluirinfPrazo", "nParcela_197=002", "dVenc_198=2026-12-30", "vParcela_199=1250.00", "salvarinfPrazo"}));

  // Both notes are entered before the next build, so the test shows their joint effect and not
  // which of the two switches which field. Their date lies years before the MDF-e's issue date of
  // 18/12/2026.
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA) VALUES"
                      " ('2021.001', TO_DATE('01/06/2021', 'DD/MM/YYYY'))"));
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA) VALUES"
                      " ('2021.002', TO_DATE('01/06/2021', 'DD/MM/YYYY'))"));
  const QStringList comNota = linhas();
  for (const char* l : {"PIX_215=pix@zorda.com.br", "CATEGCOMBVEIC_RODO_213=07", "tpValePed_rodo_212=1", "vAdiant_216=500.00"})
    EXPECT_TRUE(comNota.contains(QString::fromLatin1(l))) << l;
  // With the notes in force the PIX key takes the place of the bank and branch, which are still
  // filled in on the row. The contracting party is absent in both builds, although it has a row.
  for (const char* l : {"codBanco_191=001", "codAgencia_192=12345", "INCLUIRINFCONTRATANTE"})
    EXPECT_FALSE(comNota.contains(QString::fromLatin1(l))) << l;
}

// The tests that follow still run, because TEST_F registers each one through a static object that
// is initialised before main starts, wherever it stands in the file.
EDOC_TEST_MAIN

// Every group, the three technical notes in force: seals, CIOT, drivers, a trailer of another owner,
// a toll voucher, insurance with its endorsements, a freight payment with a component and its
// instalment; the contracting party stays out (CIOT and toll voucher present).
TEST_F(EdocTx2MdfeTest, EveryGroupWithTheNotesInForce) {
  for (const char* nota : {"2021.001", "2021.002", "2022.001"})
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA) VALUES"
                        " (:n, TO_DATE('01/06/2022', 'DD/MM/YYYY'))"),
         {{QStringLiteral("n"), QString::fromLatin1(nota)}});
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_LACRE (ID_MDFE_LACRE, ID_MDFE, NUMERO_LACRE) VALUES (1, 70, 'L-001')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_CIOT (ID_MDFE_CIOT, ID_MDFE, REGISTRO_CIOT, CNPJ_RESPONSAVEL_CIOT)"
                      " VALUES (1, 70, '123456789', '11222333000181')"));
  // The second CIOT has no responsible CNPJ, unlike the first, so the golden text covers both
  // forms.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_CIOT (ID_MDFE_CIOT, ID_MDFE, REGISTRO_CIOT) VALUES (2, 70, '999')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, NOME, CPF) VALUES (1, 70, 'JOSE DA SILVA', '12345678909')"));
  // The trailer belongs to a person, type 'F' with an 11-digit CPF, whereas vehicle 1 of SetUp()
  // is the issuer's own. The text thus has one vehicle with owner data and one without.
  exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET VEICULO2_CODIGO = '20', VEICULO2_PLACA = 'XYZ9W87', VEICULO2_TARA = 6000,"
                      " VEICULO2_CAPACIDADE_KG = 25000, VEICULO2_CAPACIDADE_M3 = 70, VEICULO2_OUTRO_PROPRIETARIO = 1,"
                      " VEICULO2_PROPRIETARIO_TIPO = 'F', VEICULO2_PROPRIETARIO_CPF_CNPJ = '98765432100',"
                      " VEICULO2_PROPRIETARIO_RNTRC = '765432', VEICULO2_PROPRIETARIO_NOME = 'ANTONIO', VEICULO2_PROPRIETARIO_IE = 'ISENTO',"
                      " VEICULO2_PROPRIETARIO_UF = 'MG', VEICULO2_TIPO_CARROCERIA = '02', VEICULO2_UF = 'MG' WHERE ID_MDFE = 70"));
  // This voucher also has a responsible CNPJ and a receipt number, which the one in the previous
  // test lacks.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_VALE_PEDAGIO (ID_MDFE_VALE_PEDAGIO, ID_MDFE, VALE_PEDAGIO_FORNECEDOR_CNPJ,"
                      " VALE_PEDAGIO_RESPONSAVEL_CNPJ, VALE_PEDAGIO_NUM_COMPROVANTE, VALOR, TIPO, COMBINACAO_VEICULAR)"
                      " VALUES (1, 70, '12345678000195', '11222333000181', 'VP-1', 35.5, 1, 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_CONTRATANTE (ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ_CONTRATANTE, NOME)"
                      " VALUES (1, 70, '44555666000181', 'Pagador')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL_SEGURO, CNPJ_RESPONSAVEL,"
                      " NOME_SEGURADORA, CNPJ_SEGURADORA, NUMERO_APOLICE) VALUES (1, 70, 4, '11222333000181', 'Seguradora X',"
                      " '55666777000181', 'AP-9')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"
                      " VALUES (1, 1, 'AV-1')"));
  // The endorsement number is two blanks, which Oracle does not treat as NULL, so the row differs
  // from a missing one. The golden text settles how it is handled beside the proper 'AV-1'.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"
                      " VALUES (2, 1, '  ')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE) VALUES (300, 'Pagador', '44555666000181', 'J')"));
  // With no PIX key on the row, this covers the payment by bank and branch while the notes are in
  // force, the counterpart of the previous test. The amounts fit together: the contract's 2500
  // less the advance of 500 leaves the 2000 of the component and the instalment.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_PAGAMENTO_FRETE (ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, ID_RESPONSAVEL_PAGAMENTO,"
                      " VALOR_CONTRATO, TRANSPORTE_ALTO_DESEMPENHO, TIPO_PAGAMENTO, CODIGO_BANCO, AGENCIA, VALOR_ADIANTAMENTO,"
                      " PERMITE_ANTECIPAR_ADIANTAMENTO, ANTECIPACAO_PARCELA) VALUES (1, 70, 300, 2500, 1, 1, 237, '0001', 500, 1, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_COMPONENTES_PAG_FRETE (ID_MDFE_COMPONENTES_PAG_FRETE, ID_MDFE_PAGAMENTO_FRETE,"
                      " TIPO_COMPONENTE, VALOR_COMPONENTE) VALUES (1, 1, 4, 2000)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_PAGAMENTO_PRAZO (ID_MDFE_PAGAMENTO_PRAZO, ID_MDFE_PAGAMENTO_FRETE, DATA_VENCIMENTO,"
                      " VALOR_CONTRATO) VALUES (1, 1, TO_DATE('30/12/2026', 'DD/MM/YYYY'), 2000)"));
  const QByteArray t = (linhas().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  EXPECT_EQ(t.toStdString(), golden("mdfe_todos_os_grupos.tx2").toStdString());
}

// An NF-e issued in FS-DA contingency (form 5) carries its contingency code beside its key; one in the
// normal form does not.
TEST_F(EdocTx2MdfeTest, AnNFeInFSDAContingencyCarriesItsContingencyCode) {
  const QString chaveNota = QStringLiteral("33261222333444000181550010000009001000009004");
  // The row says form 5 while the emission digit inside its key is 1. The code expected below
  // therefore depends on the FORMA_EMISSAO column and not on the key.
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, CHAVE_ACESSO,"
                      " DEST_CNPJ, VALOR_TOTAL, VALOR_ICMS, VALOR_ST, DATA_EMISSAO) VALUES (900, 1, 'A', 5, :k, '22333444000181',"
                      " 1234.56, 100, 0, TO_DATE('18/12/2026', 'DD/MM/YYYY'))"),
       {{QStringLiteral("k"), chaveNota}});
  // Document 1 keeps its own key from SetUp(), which differs from the note's. The search below is
  // for the note's key, so the linked note is expected to supply it.
  exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 900 WHERE ID_MDFE_DOCUMENTO = 1"));
  QStringList l = linhas();
  qsizetype i = l.indexOf(QStringLiteral("chNFe_58=") + chaveNota);
  ASSERT_GE(i, 0) << l.join(u'\n').toStdString();
  // 33 5 22333444000181 00000000123456 1 2 18, then the check digit modulo 11.
  EXPECT_EQ(l.value(i + 1), QStringLiteral("SegCodBarra_59=335223334440001810000000012345612180"));
  EXPECT_EQ(l.value(i + 2), QStringLiteral("salvarinfNFe"));

  // Only the form changes; the note stays linked and its key stays in the text.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 900"));
  l = linhas();
  i = l.indexOf(QStringLiteral("chNFe_58=") + chaveNota);
  ASSERT_GE(i, 0);
  // The group closes right after the key, so the contingency field is left out entirely rather
  // than written empty.
  EXPECT_EQ(l.value(i + 1), QStringLiteral("salvarinfNFe"));
}
