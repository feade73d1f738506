// Point-of-sale coupons through the manager on a second connection to the same file: the NFC-e's
// life at the stub middleware, its TX2 text, cancellation, voiding, prints, status, emission types and
// the CF-e SAT through the SAT stub.
#include "edoc/U_SAT.h"
#include "edoc/testing/stubsat.h"
#include "edoctest.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "framework/tests/outrasessao.h"

#include "platform/printing/desktoplauncher.h"
#include "platform/ui/messages.h"

#include "framework/globallib/Sistema.h"
#include "platform/engine/tests/buildfolder.h"

#include <QFile>

using zorda::edoc::testing::StubSAT;

namespace {

// The key of a coupon of company 1 issued on 18/12/2026, made of its row as the authority rebuilds
// it: the model, series and number it is sent with, its emission form and its code (its id).
QString chaveCupom(int modelo, int serie, int numero, int tpEmis) {
  // The number doubles as the key's code, and every other part repeats what the fixture writes:
  // the CNPJ is the digits of company 1's '11.222.333/0001-81', and the date is the day of
  // cupom()'s DATA_EMISSAO. Change either place alone and the key no longer matches the row it
  // stands for.
  return zorda::rotinas::MontaChaveAcesso({QStringLiteral("35"), QDate(2026, 12, 18), QStringLiteral("11222333000181"), modelo, serie,
                                           numero, tpEmis, QString::number(numero)});
}
// Coupon 1 as an NFC-e (series 1); coupon 2 as an NF-e (series 2); coupon 1 keyed offline (form 9).
const QString kChave = chaveCupom(65, 1, 1, 1);
// Model 55 with series 2 matches what cupom(2, ..., "NFE", 2) stores: id 2 as the document number,
// SERIE_NFE '2' and model code '55'.
const QString kChave2 = chaveCupom(55, 2, 2, 1);
// Differs from kChave in the emission form (9 instead of 1), so a coupon that carries it must also
// have TIPO_EMISSAO_NFCE set to 9; cupom() writes 1.
const QString kChave9 = chaveCupom(65, 1, 1, 9);

// Fixture for the point-of-sale tests. It opens a second connection, pdv, on the base fixture's
// database file and registers it as the point of sale's connection, then fills the ZORDA_PDV
// tables with one company whose parameters point at two local stubs: the middleware (stub) and the
// SAT (sat). A test adds a coupon with cupom() and recebimento(), calls prepara() so the form
// reads the parameters, runs an operation on the form, and checks the row, the tape and the
// requests the stubs recorded.
class NFCeTest : public EdocTest {
 protected:
  // The order matters: the base SetUp comes first because path is needed for the second
  // connection, pdv is open before it is registered, the data exist before abre(), and the tape
  // comes last because it is built on form.
  void SetUp() override {
    EdocTest::SetUp();
    // The same file as the base fixture's connection, so rows written by exec() and rows written
    // by the form through pdv meet in one database.
    pdv.setParams({QStringLiteral("SERVER NAME=") + path});
    pdv.open();
    // Registers a raw pointer to a fixture member. TearDown() must clear it, because pdv dies with
    // the fixture.
    setConexaoPDV(&pdv);
    dadosPDV();
    abre();
    tape = new TRichEdit(form, nullptr, QStringLiteral("mmFita"));
    // Takes the place of the message boxes for the whole test: texts shown are kept in
    // scripted->messages, and expectMessage() gives the answer for a question that is to come.
    scripted = std::make_unique<zorda::ui::ScriptedMessages>();
  }
  void TearDown() override {
    // Clears the registered pointer while pdv is still alive; otherwise code run by the base
    // tear-down or by the next test could reach a destroyed connection.
    setConexaoPDV(nullptr);
    EdocTest::TearDown();
  }
  // Base data shared by every test. Many expectations depend on exact values here (the golden TX2
  // files, the cookie, the payment codes), so a change to a row shows up in tests far away. Rows
  // needed by one test alone are inserted in that test.
  void dadosPDV() {
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CIDADE (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (1, 'SAO PAULO', 'SP', '3550308')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CIDADE (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE) VALUES (2, 'CAMPINAS', 'SP', '3509502')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CEP (CEP, CODIGO_CIDADE, UF) VALUES ('01001-000', 1, 'SP')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CEP (CEP, CODIGO_CIDADE, UF) VALUES ('13010-000', 2, 'SP')"));
    // The CNPJ and the state registration are stored with punctuation, the address has a leading
    // blank and the number is NULL, so the text builder has something to normalise. TIPO_PESSOA
    // 'J' is what makes the company appear as receiver of the payments; one test switches it to
    // 'F' to see the receiver vanish.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, INSCRICAO_ESTADUAL, ENDERECO,"
                        " NUMERO, BAIRRO, CEP, TELEFONE, UF, REGIME_TRIBUTARIO, TIPO_PESSOA) VALUES (1, 'Frigorifico Um Ltda', 'Casa de Carnes',"
                        " '11.222.333/0001-81', '110.042.490.114', ' Rua das Flores ', NULL, 'Centro', '01001-000', '(11) 3333-4444', 'SP', 3, 'J')"));
    // The user differs from the one in the system's own parameters, so the cookie tells which of
    // the two rows was read. The contingency reasons hold an empty piece, outer blanks and a
    // closing separator on purpose, for MotivosDeContingencia. The port is that of the running
    // stub, known only at run time.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA,"
                        " EDOC_DELIMITADOR, EDOC_MOTIVOS_CONTINGENCIA, VERSAO_XML, VERSAO_XML_NFCE, IDENTIFICACAO_AMBIENTE_NFCE, SAT_DELIMITADOR,"
                        " CNPJ_SOFTWARE_HOUSE) VALUES (1, '127.0.0.1', :p, 'G1', 'pdv', 'pdvs3cr3t', ',', 'Sem internet;; Falha SEFAZ ;',"
                        " '4.00', '4.00', 1, '|', '99888777000100')"),
         {{QStringLiteral("p"), int(stub.port())}});
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.PARAMETROS_VENDA (CODIGO_EMPRESA, SERIE) VALUES (1, '2')"));
    // Refers to the MODELO_DOCUMENTO_EFD row with id 3 inserted below, whose code is '59'.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA, SAT_ID_MODELO_DOCUMENTO) VALUES (1, 3)"));
    // Point of sale 1 starts with printing form 'E' and a named printer; the printing tests change
    // these two columns. The series '900123456' comes back later as SERIE_NFE of a coupon
    // authorised by the SAT.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, DESCRICAO, ATIVO, MODO_INTEGRACAO, FORMA_IMPRESSAO,"
                        " NFCE_IMPRESSORA, SAT_IP, SAT_PORTA, SAT_SERIE, SAT_VERSAO, SAT_SIGN_AC) VALUES (1, 1, 'Caixa 1', 1, 'ONLINE', 'E',"
                        " 'Bematech', '127.0.0.1', :s, '900123456', '0.07', 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT')"),
         {{QStringLiteral("s"), int(sat.port())}});
    // The ids 1, 2 and 3 are not the model codes: the modelo argument of cupom() is this id, so 1
    // means code '65' and 2 means code '55'.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (1, '65', 'NFC-e')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (2, '55', 'NF-e')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES (3, '59', 'CF-e SAT')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) VALUES (5102, 'VENDA DE MERCADORIA')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, DESCRICAO) VALUES (5405, 'VENDA COM ST')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CLASSIFICACAO_FISCAL (CODIGO_CLASSIFICACAO, CODIGO_NCM, CODIGO_CEST) VALUES (1, '0201.30.00', '17.084.00')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.PRODUTO (CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_BARRA, CODIGO_CLASSIFICACAO)"
                        " VALUES (101, 'PICANHA BOVINA', 'KG', '7891234567895', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.PRODUTO (CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_BARRA, CODIGO_CLASSIFICACAO)"
                        " VALUES (102, 'LINGUIÇA TOSCANA', 'KG', '7891234567901', 1)"));
    // Tests name a payment form by this row's code, while the TX2 carries the SEFAZ code: form 1
    // becomes TPAG_YA02=01, form 2 becomes 03 and form 3 becomes 17.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (1, 'DINHEIRO', '01', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (2, 'CARTAO CREDITO', '03', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, CODIGO_FORMA_PGTO_SEFAZ, ATIVO) VALUES (3, 'PIX', '17', 1)"));
    // Last link of the chain a card receipt follows: recebimento(..., tef = true) stores operator
    // 1, operator 1 points at entity 900, and the entity gives the payer's CNPJ and state.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.ENTIDADE (SEQUENCIAL_ENTIDADE, CPF_CNPJ, UF) VALUES (900, '01.027.058/0001-91', 'SP')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.REDE_CARTAO (ID_REDE_CARTAO, DESCRICAO) VALUES (1, 'REDE')"));
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CARTAO_OPERADORA (ID_CARTAO_OPERADORA, ID_REDE_CARTAO, DESCRICAO, SEQUENCIAL_ENTIDADE) VALUES (1, 1, 'MASTERCARD CREDITO', 900)"));
    // Recipient of every coupon that cupom() creates. Its CEP leads to city 2, not the company's
    // city 1. TIPO_CLIENTE and CONTRIBUINTE_ICMS are left unset, and tests fill them where the
    // recipient's indicator matters.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CLIENTE (SEQUENCIAL_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CEP, TELEFONE) VALUES"
                        " (50, 'João da Silva', 'Av. Brasil', '100', 'Jardim', '13010-000', '19 98765-4321')"));
  }
  // A coupon of point of sale 1 in 'D' with two items and the given receipts (form, value, origin).
  void cupom(int id, const QString& chave, const QString& cpf = QStringLiteral("12345678909"), const QString& tipoNota = QStringLiteral("NFCE"),
             int modelo = 1) {
    // The id serves as ID_CUPOM, NUMERO_CUPOM and NUMERO_DOCUMENTO, so the key passed in must have
    // been built with the same number. An empty key or CPF is stored as NULL. The issue date is
    // fixed at 18/12/2026 09:30:00, the day inside the keys, and the change is 5.5. Receipts are
    // not created here; recebimento() adds them.
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, SEQUENCIAL_PDV, SITUACAO, TIPO_NOTA, CHAVE_ACESSO, NUMERO_CUPOM,"
                        " NUMERO_DOCUMENTO, SERIE, SERIE_NFE, CODIGO_MODELO_DOCUMENTO, ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CLIENTE, CPF, EMAIL,"
                        " VALOR_TROCO, CRIACAO_USER, CRIACAO_DATA, TIPO_EMISSAO_NFCE, DATA_EMISSAO) VALUES (:i, 1, 1, 'D', :t, :k, :i, :i, '1', '2',"
                        " :m, :me, 50, :c, NULL, 5.5, 'CAIXA1', TO_DATE('18/12/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS'), 1,"
                        " TO_DATE('18/12/2026 09:30:00', 'DD/MM/YYYY HH24:MI:SS'))"),
         {{QStringLiteral("i"), id}, {QStringLiteral("t"), tipoNota}, {QStringLiteral("k"), chave.isEmpty() ? QVariant() : QVariant(chave)},
          {QStringLiteral("m"), modelo == 2 ? QStringLiteral("55") : QStringLiteral("65")}, {QStringLiteral("me"), modelo},
          {QStringLiteral("c"), cpf.isEmpty() ? QVariant() : QVariant(cpf)}});
    // Item ids are derived from the coupon's: coupon 1 gets 11 and 12, coupon 3 gets 31 and 32, so
    // several coupons can live in one test. The gross values are 2.5 x 59.9 = 149.75 and 1 x 24.5
    // = 24.50.
    item(id * 10 + 1, id, 1, 101, 2.5, 59.9, QStringLiteral("000"));
    item(id * 10 + 2, id, 2, 102, 1, 24.5, QStringLiteral("060"));
  }
  // Computes the tax columns in SQL from quantity and price. With CST '000' the item has an ICMS
  // base equal to its gross value and an 18% rate; any other CST gets zeros in all three ICMS
  // columns. PIS and COFINS apply to both: for 149.75 they are 2.47 (1.65%) and 11.38 (7.6%). CST
  // '060' also selects operation 5405 instead of 5102.
  void item(int idItem, int id, int seq, int produto, double qtd, double unit, const QString& cst) {
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, SEQUENCIAL_INS, CODIGO_PRODUTO, CODIGO_NATUREZA_OPERACAO,"
                        " QUANTIDADE, VALOR_UNITARIO, VALOR_BRUTO, ORIGEM, ICMS_CST, ICMS_BASE_CALCULO, ICMS_ALIQUOTA, ICMS_VALOR, PIS_CST,"
                        " PIS_BASE_CALCULO, PIS_ALIQUOTA, PIS_VALOR, COFINS_CST, COFINS_BASE_CALCULO, COFINS_ALIQUOTA, COFINS_VALOR,"
                        " VALOR_APROXIMADO_TRIBUTOS) VALUES (:ii, :i, :s, :p, :n, :q, :u, ROUND(:q * :u, 2), 0, :cst,"
                        " CASE WHEN :cst = '000' THEN ROUND(:q * :u, 2) ELSE 0 END, CASE WHEN :cst = '000' THEN 18 ELSE 0 END,"
                        " CASE WHEN :cst = '000' THEN ROUND(:q * :u * 0.18, 2) ELSE 0 END, '01', ROUND(:q * :u, 2), 1.65,"
                        " ROUND(:q * :u * 0.0165, 2), '01', ROUND(:q * :u, 2), 7.6, ROUND(:q * :u * 0.076, 2), ROUND(:q * :u * 0.3, 2))"),
         {{QStringLiteral("ii"), idItem}, {QStringLiteral("i"), id}, {QStringLiteral("s"), seq}, {QStringLiteral("p"), produto},
          {QStringLiteral("n"), cst == u"060" ? 5405 : 5102}, {QStringLiteral("q"), qtd}, {QStringLiteral("u"), unit},
          {QStringLiteral("cst"), cst}});
  }
  // Adds one receipt to a coupon. An empty origin is stored as NULL. With tef the receipt also
  // gets card operator 1 and an authorisation code, which the card data of the TX2 depend on;
  // without it both stay NULL, as for cash. idRec is the primary id, so it must differ between the
  // receipts of a test.
  void recebimento(int idRec, int id, int forma, double valor, const QString& origem = QString(), bool tef = false) {
    exec(QStringLiteral("INSERT INTO ZORDA_PDV.CUPOM_RECEBIMENTO (ID_CUPOM_RECEBIMENTO, ID_CUPOM, CODIGO_FORMA_PAGAMENTO, ORIGEM, VALOR,"
                        " ID_CARTAO_OPERADORA, PROTOCOLO_AUTORIZACAO) VALUES (:r, :i, :f, :o, :v, :op, :pa)"),
         {{QStringLiteral("r"), idRec}, {QStringLiteral("i"), id}, {QStringLiteral("f"), forma},
          {QStringLiteral("o"), origem.isEmpty() ? QVariant() : QVariant(origem)}, {QStringLiteral("v"), valor},
          {QStringLiteral("op"), tef ? QVariant(1) : QVariant()}, {QStringLiteral("pa"), tef ? QVariant(QStringLiteral("AUT123")) : QVariant()}});
    // The TEF row takes the receipt's id for its own id too, which keeps it unique as long as
    // idRec is.
    if (tef)
      exec(QStringLiteral("INSERT INTO ZORDA_PDV.TEF_OPERACAO (ID_TEF_OPERACAO, ID_CUPOM_RECEBIMENTO, TEF_TIPO) VALUES (:r, :r, 'CRT')"),
           {{QStringLiteral("r"), idRec}});
  }
  // Makes the form read the parameters of company 1 through the point of sale's connection. Call
  // it after changing PARAMETROS, since the form works with what it read here. It may be called
  // again in the same test to change the origin.
  void prepara(TOrigemEnvio_Log origem = TOrigemEnvio_Log::oePDV) {
    form->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, origem);
  }
  // The column text is spliced into the SELECT, so an expression works as well as a name, for
  // example TO_CHAR(DATA_AUTORIZACAO, ...).
  QString cupomCampo(int id, const QString& coluna) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = %2").arg(coluna).arg(id));
  }
  QStringList linhasTX2(int id) { return cupomCampo(id, QStringLiteral("TXT2")).split(QStringLiteral("\r\n")); }
  // Counts requests whose target contains the text, query string included. A short piece such as
  // "/envia" therefore covers both /nfce/envia and /nfe/envia. The count runs from the last
  // limparRequisicoes() or, without one, from the start of the test.
  int requisicoesA(const QString& trecho) {
    int n = 0;
    for (const auto& r : stub.requisicoes())
      n += QString::fromUtf8(r.target).contains(trecho) ? 1 : 0;
    return n;
  }

  // A member, so it is already listening when dadosPDV() writes its port into the PDV row.
  StubSAT sat;
  zorda::data::Connection pdv{QStringLiteral("DBX"), QStringLiteral("pdv")};
  TRichEdit* tape = nullptr;
  // Held by pointer so that a test can drop it and put its own script in its place.
  std::unique_ptr<zorda::ui::ScriptedMessages> scripted;
};

// ---------------------------------------------------------------- set-up and the connection seam

TEST_F(NFCeTest, SemConexaoDoPontoDeVendaRecusaComMensagem) {
  // Undoes the registration made by SetUp(), leaving the form without a point-of-sale connection
  // although pdv itself is still open.
  setConexaoPDV(nullptr);
  try {
    prepara();
    // FAIL() returns from the test, so the catch block is not what reports a missing exception.
    FAIL() << "no refusal";
  } catch (const std::exception& e) {
    EXPECT_EQ(exceptionText(e), QStringLiteral("A conexão do ponto de venda (DBXConnection) não está conectada."));
  }
}

TEST_F(NFCeTest, ParametrosRecusadosNaOrdemEPreenchemOCookie) {
  // Two parameters are broken at once. The message expected below is the one about the group,
  // which shows both that a group of blanks counts as missing and that the group is checked before
  // the delimiter.
  exec(QStringLiteral("UPDATE ZORDA_PDV.PARAMETROS SET EDOC_GRUPO = '  ', EDOC_DELIMITADOR = NULL"));
  try {
    prepara();
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_EQ(exceptionText(e), QStringLiteral("Atenção! Grupo não configurado!"));
  }
  // After a refusal the same form can be configured again; nothing of the failed attempt stands in
  // the way.
  exec(QStringLiteral("UPDATE ZORDA_PDV.PARAMETROS SET EDOC_GRUPO = 'G1', EDOC_DELIMITADOR = ','"));
  prepara();
  EXPECT_EQ(form->ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(stub.port()));
  // The CNPJ goes into the cookie as bare digits although the company row stores it with
  // punctuation.
  EXPECT_EQ(form->cliente().cookieHeader(), QByteArray("ManagerAPIWeb=cnpj=11222333000181&grupo=G1&usuario=pdv&senha=pdvs3cr3t;"));
  EXPECT_EQ(form->tipoConexao(), TTipoConexao::tcDBE);
  EXPECT_EQ(form->origemEnvioNota(), TOrigemEnvio_Log::oePDV);
  // The parameter query stays open after the set-up. Later operations read the point of sale's row
  // from it, which is why ImpressaoPorForma closes it after each change to the PDV table.
  EXPECT_TRUE(form->Q_Parametros_NFCe_DBE.isActive());
}

// Company 7 has no parameter row: the call returns without an error, the address stays empty and
// the origin keeps the form's initial value instead of the oePDV that was passed.
TEST_F(NFCeTest, EmpresaSemLinhaNaoConfiguraNada) {
  form->setarParametrosEDocNFCe(7, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
  EXPECT_TRUE(form->ServerURL().isEmpty());
  EXPECT_EQ(form->origemEnvioNota(), TOrigemEnvio_Log::oeGerenciadoreDOC);
}

TEST_F(NFCeTest, ParametrosPelaBaseDoSistemaSemConexaoDoPontoDeVenda) {
  // With the system's own database the company's e-document parameters serve; the point of sale's
  // connection is neither needed nor touched.
  setConexaoPDV(nullptr);
  // tcBDE selects the system's own parameters. The proof is in the cookie, which names user "edoc"
  // where the point of sale's row has "pdv", and in the point-of-sale query, which stays closed.
  form->setarParametrosEDocNFCe(1, TTipoConexao::tcBDE, 1, TOrigemEnvio_Log::oeThreadEnvio);
  EXPECT_EQ(form->ServerURL(), QStringLiteral("http://127.0.0.1:%1").arg(stub.port()));
  EXPECT_EQ(form->cliente().cookieHeader(), QByteArray("ManagerAPIWeb=cnpj=11222333000181&grupo=G1&usuario=edoc&senha=s3cr3t;"));
  EXPECT_EQ(form->tipoConexao(), TTipoConexao::tcBDE);
  EXPECT_EQ(form->origemEnvioNota(), TOrigemEnvio_Log::oeThreadEnvio);
  EXPECT_FALSE(form->Q_Parametros_NFCe_DBE.isActive());

  // Refusals come from that row, in the order of the fields.
  parametro(QStringLiteral("EDOC_USUARIO"), QStringLiteral("' '"));
  // User and delimiter are both unusable now, and the user's message is the one that comes: the
  // checks stop at the first refusal.
  parametro(QStringLiteral("EDOC_DELIMITADOR"), QStringLiteral("NULL"));
  try {
    form->setarParametrosEDocNFCe(1, TTipoConexao::tcBDE, 1, TOrigemEnvio_Log::oePDV);
    FAIL() << "no refusal";
  } catch (const std::exception& e) {
    EXPECT_EQ(exceptionText(e), QStringLiteral("Atenção! Usuario não configurado!"));
  }
  // The refused call was given oePDV but the earlier origin is still there, so the origin is not
  // taken over unless the parameters pass.
  EXPECT_EQ(form->origemEnvioNota(), TOrigemEnvio_Log::oeThreadEnvio);

  // A company without a row sets nothing.
  form->setarParametrosEDocNFCe(2, TTipoConexao::tcBDE, 1, TOrigemEnvio_Log::oePDV);
  EXPECT_EQ(form->origemEnvioNota(), TOrigemEnvio_Log::oeThreadEnvio);
}

// ---------------------------------------------------------------- stored answers and the log

TEST_F(NFCeTest, ExtrairXMLRetornoTiraCDATAEMarcador) {
  // The doubled escapes stand for two backslashes in the text itself: the marker to be cut off is
  // \\linedelimiter, just before the end of the CDATA wrapper. The next two cases cover a wrapper
  // without the marker and a text with neither, which comes back as it went in.
  EXPECT_EQ(TF_eDoc::extrairXMLRetorno(QStringLiteral("<![CDATA[<nfeProc><a/></nfeProc>\\\\linedelimiter]]>")),
            QStringLiteral("<nfeProc><a/></nfeProc>"));
  EXPECT_EQ(TF_eDoc::extrairXMLRetorno(QStringLiteral("<![CDATA[<x/>]]>")), QStringLiteral("<x/>"));
  EXPECT_EQ(TF_eDoc::extrairXMLRetorno(QStringLiteral("<x/>")), QStringLiteral("<x/>"));
}

TEST_F(NFCeTest, GravarXMLRetornoERegistraLog) {
  cupom(1, kChave);
  prepara();
  // The first text is stored without its CDATA wrapper, in XML_SEFAZ; the second goes unchanged
  // into RETORNO_SEFAZ.
  form->GravarXMLRetornoSefaz(QStringLiteral("<![CDATA[<nfeProc/>]]>"), QStringLiteral("bruto"), 1);
  EXPECT_EQ(cupomCampo(1, QStringLiteral("XML_SEFAZ")), QStringLiteral("<nfeProc/>"));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("RETORNO_SEFAZ")), QStringLiteral("bruto"));
  form->GravarXMLRetornoSefaz(QStringLiteral("<x/>"), QStringLiteral("y"), 999);  // no such coupon: nothing, no error
  // The quotation marks are the point here: the text must reach the log table unharmed, which
  // would fail if it were placed in the statement without escaping or binding.
  form->Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"), QStringLiteral("Retorno MDFE - 1 - it's 'quoted'"));
  EXPECT_EQ(committed(QStringLiteral("SELECT OBSERVACAO FROM ZORDA.LOG_ZORDA WHERE FORM = 'F_eDoc'")),
            QStringLiteral("Retorno MDFE - 1 - it's 'quoted'"));
}

TEST_F(NFCeTest, RegistrarLogPorOrigem) {
  cupom(1, kChave);
  prepara(TOrigemEnvio_Log::oePDV);
  // With the oePDV origin and a tape, each call first stores the tape as it stands and then adds
  // the new line, indented by three blanks. After two calls the tape has both lines and the column
  // has just "   linha um".
  form->RegistrarLogNFCe(QStringLiteral("linha um"), tape, 1);
  form->RegistrarLogNFCe(QStringLiteral("linha dois"), tape, 1);
  EXPECT_EQ(tape->Lines(), (QStringList{QStringLiteral("   linha um"), QStringLiteral("   linha dois")}));
  // The stored log is the tape before the line being logged.
  EXPECT_EQ(cupomCampo(1, QStringLiteral("LOG_OPERACAO_VENDA")), QStringLiteral("   linha um"));
  // Without a tape the line goes to another column, LOG_OPERACAO_ENVIO, and is stored without the
  // indent.
  form->RegistrarLogNFCe(QStringLiteral("sem fita"), nullptr, 1);
  EXPECT_EQ(cupomCampo(1, QStringLiteral("LOG_OPERACAO_ENVIO")), QStringLiteral("sem fita"));

  prepara(TOrigemEnvio_Log::oeThreadEnvio);
  form->RegistrarLogNFCe(QStringLiteral("thread"), nullptr, 1);
  EXPECT_EQ(cupomCampo(1, QStringLiteral("LOG_OPERACAO_ENVIO")), QStringLiteral("thread"));

  // With the manager's origin a line goes to the tape alone. The stored log is left as it was
  // until the special text "Gravar" arrives.
  prepara(TOrigemEnvio_Log::oeGerenciadoreDOC);
  tape->Clear();
  form->RegistrarLogNFCe(QStringLiteral("do gerenciador"), tape, 1);
  EXPECT_EQ(cupomCampo(1, QStringLiteral("LOG_OPERACAO_VENDA")), QStringLiteral("   linha um"));
  // "Gravar" is a command, not a line: the tape's content is appended to the stored log after a
  // line break, and the tape does not show the word itself.
  form->RegistrarLogNFCe(QStringLiteral("Gravar"), tape, 1);
  EXPECT_EQ(cupomCampo(1, QStringLiteral("LOG_OPERACAO_VENDA")), QStringLiteral("   linha um\r\n   do gerenciador"));
  EXPECT_EQ(tape->Lines(), QStringList{QStringLiteral("   do gerenciador")});
}

// ---------------------------------------------------------------- answers

TEST_F(NFCeTest, InterpretarRetornoMapeiaSituacaoEMotivo) {
  cupom(1, kChave);
  prepara();
  // One case for each way an answer is mapped. The reason can outweigh the situation: a REJEITADA
  // becomes 'P' instead of 'D' when the reason speaks of a batch in processing or of a duplicate.
  // A reason of NULL does not disturb the three final situations, an empty situation with "Nota
  // enviada" gives 'P', and a situation outside the table is passed on unchanged.
  struct Caso {
    const char* situacao;
    const char* motivo;
    const char* esperado;
  } casos[] = {
      {"AUTORIZADA", "Autorizado o uso da NF-e", "A"},
      {"CANCELADA", "Cancelamento homologado", "C"},
      {"DENEGADA", "Uso denegado", "G"},
      {"REJEITADA", "Rejeicao: CNPJ invalido", "D"},
      {"INUTILIZADA", "Inutilizada", "D"},
      {"REJEITADA", "lote em processamento", "P"},
      {"REJEITADA", "Rejeicao: Duplicidade de NF-e", "P"},
      {"AUTORIZADA", "motivo NULL", "A"},
      {"CANCELADA", "NULL", "C"},
      {"DENEGADA", "null", "G"},
      {"REGISTRADA", "NULL", "P"},
      {"", "Nota enviada", "P"},
      {"RECEBIDA", "Recebido", "RECEBIDA"},
  };
  for (const Caso& c : casos) {
    // The answer has 13 fields split by the ',' set as EDOC_DELIMITADOR, with the situation in
    // fifth place. The reasons in the table must not contain a comma, or every later field would
    // shift.
    const QString linha = QStringLiteral("135,%1,100,%2,%3,Não,,,,1,1,,").arg(kChave, QString::fromUtf8(c.motivo), QString::fromUtf8(c.situacao));
    const TRetornoManager r = form->interpretarRetornoCupom(linha, 1);
    EXPECT_EQ(r.situacao, QString::fromUtf8(c.esperado)) << c.situacao << " / " << c.motivo;
  }
  // The same layout with the later fields filled: the tenth is the document number, 7, and the
  // thirteenth is the recipient's XML.
  const TRetornoManager a = form->interpretarRetornoCupom(QStringLiteral("135,%1,100,ok,AUTORIZADA,Sim,a@b.c,,18/12/2026 10:00:00,7,1,,<x/>").arg(kChave), 1);
  EXPECT_EQ(a.descricaoSituacao, QStringLiteral("Autorizada"));
  EXPECT_EQ(a.digitoChaveAcesso, QStringLiteral("0"));
  EXPECT_EQ(a.xmlDestinatario, QStringLiteral("<x/>"));
  EXPECT_EQ(a.numero_documento, QStringLiteral("7"));
}

TEST_F(NFCeTest, ConsultaCodigo150AutorizadaForaDoPrazo) {
  cupom(1, kChave);
  prepara();
  // Puts a document straight into the stub, as if it had been sent earlier. The consultation thus
  // finds the key with code 150, for which the form uses a text of its own instead of the answer's
  // reason.
  stub.documentos.insert(kChave, {{QStringLiteral("nprotenvio"), QStringLiteral("135")}, {QStringLiteral("cstat"), QStringLiteral("150")},
                                   {QStringLiteral("xmotivo"), QStringLiteral("Autorizado fora de prazo")},
                                   {QStringLiteral("situacao"), QStringLiteral("AUTORIZADA")}});
  const TRetornoManager r = form->ConsultarNFCe(1, kChave, tape, TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo"));
  EXPECT_TRUE(tape->Lines().contains(QStringLiteral("      Autorizado o uso da NFCe, Autorização Fora Do Prazo")));
}

// ---------------------------------------------------------------- the coupon's life

TEST_F(NFCeTest, EnvioAutorizado) {
  // The plain successful send, against which the later tests of refusals can be read: the coupon
  // moves from 'D' to 'A', and protocol, date, XML and TX2 are stored in its row.
  cupom(1, kChave);
  recebimento(1, 1, 1, 100);
  prepara();
  // A default TFormaEmissao stands for normal emission; here just its description is filled.
  TFormaEmissao forma;
  forma.descricao = QStringLiteral("Normal");
  EXPECT_TRUE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("SITUACAO")), QStringLiteral("A"));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("NUMERO_PROTOCOLO")), QStringLiteral("135260000000001"));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')")), QStringLiteral("18/12/2026 10:00:00"));
  EXPECT_TRUE(cupomCampo(1, QStringLiteral("XML_SEFAZ")).startsWith(QLatin1String("<nfeProc")));
  const QStringList tx2 = linhasTX2(1);
  ASSERT_GE(tx2.size(), 3);
  EXPECT_EQ(tx2.at(0), QStringLiteral("Formato=tx2"));
  EXPECT_EQ(tx2.at(1), QStringLiteral("NumLote=1"));
  EXPECT_EQ(tx2.at(2), QStringLiteral("INCLUIR"));
  EXPECT_TRUE(tx2.contains(QStringLiteral("Impressora=Bematech")));
  const QStringList fita = tape->Lines();
  ASSERT_FALSE(fita.isEmpty());
  EXPECT_TRUE(fita.contains(QStringLiteral("   Início do Envio da NFCe a SEFAZ")));
  // The position is kept because colour and weight are read by line number. Results are indented
  // by six blanks and steps by three, so the search text must include the blanks.
  const int autorizado = int(fita.indexOf(QStringLiteral("      Autorizado o uso da NFCe")));
  ASSERT_GE(autorizado, 0);
  EXPECT_EQ(tape->lineColor(autorizado).rgb(), clGreen.rgb());
  EXPECT_TRUE(tape->lineBold(autorizado));
  EXPECT_EQ(fita.last(), QStringLiteral("   ") + QString(40, u'-'));
  EXPECT_EQ(stub.documentosRecebidos.size(), 1);
  // Each request of the send reaches the middleware once.
  QStringList caminhos;
  for (const auto& r : stub.requisicoes())
    caminhos << r.path;
  // The exact list also fixes the order: the mode is set and the service status asked before the
  // document is sent, and the result is taken from a consultation afterwards.
  EXPECT_EQ(caminhos, (QStringList{QStringLiteral("/ManagerAPIWeb/nfce/modo"), QStringLiteral("/ManagerAPIWeb/nfce/status"),
                                   QStringLiteral("/ManagerAPIWeb/nfce/envia"), QStringLiteral("/ManagerAPIWeb/nfce/consulta")}));
}

TEST_F(NFCeTest, RejeitadoDescartaEVoltaADigitacao) {
  cupom(1, kChave);
  recebimento(1, 1, 1, 100);
  prepara();
  // Programmes the stub's answer for this key alone. A real rejection has three effects checked
  // below: the coupon returns to 'D' so that it can be corrected and sent again, the middleware is
  // told once to discard its copy, and the reason appears in red.
  stub.respostaPorChave.insert(kChave, {StubManagerEdoc::Desfecho::Rejeitada, QStringLiteral("Rejeicao: IE do destinatario invalida")});
  TFormaEmissao forma;
  EXPECT_FALSE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("SITUACAO")), QStringLiteral("D"));
  EXPECT_EQ(requisicoesA(QStringLiteral("/nfce/descarta")), 1);
  const int linha = int(tape->Lines().indexOf(QStringLiteral("      Rejeicao: IE do destinatario invalida")));
  ASSERT_GE(linha, 0);
  EXPECT_EQ(tape->lineColor(linha).rgb(), clRed.rgb());
}

TEST_F(NFCeTest, LoteEmProcessamentoMinusculoFicaEmProcessamento) {
  cupom(1, kChave);
  recebimento(1, 1, 1, 100);
  prepara();
  // The stub's outcome is the same Rejeitada as in the test above; the reason is what makes the
  // difference. The batch may still be authorised, so the coupon waits in 'P' and the middleware's
  // copy must not be discarded.
  stub.respostaPorChave.insert(kChave, {StubManagerEdoc::Desfecho::Rejeitada, QStringLiteral("lote em processamento")});
  TFormaEmissao forma;
  EXPECT_FALSE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("SITUACAO")), QStringLiteral("P"));
  EXPECT_EQ(requisicoesA(QStringLiteral("/nfce/descarta")), 0);
}

TEST_F(NFCeTest, CupomEmProcessamentoRecusado) {
  cupom(1, kChave);
  // A coupon in 'P' may already be at the authority. Sending it is refused with a message before
  // any send request leaves.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET SITUACAO = 'P'"));
  prepara();
  TFormaEmissao forma;
  EXPECT_FALSE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  ASSERT_EQ(scripted->messages.size(), 1u);
  EXPECT_EQ(scripted->messages.at(0).text,
            QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em Processamento."));
  EXPECT_EQ(requisicoesA(QStringLiteral("/envia")), 0);
}

TEST_F(NFCeTest, ContingenciaComChaveOfflineLevaIgnorarModo) {
  cupom(1, kChave9);
  // Keyed and handed over offline: the coupon keeps the form its key was made in.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = 9, ID_TRANSMITIDO = 1 WHERE ID_CUPOM = 1"));
  recebimento(1, 1, 1, 100);
  prepara();
  TFormaEmissao forma;  // normal mode again, the key keyed offline
  EXPECT_TRUE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  // The marker must be the last but one entry of the stored text, so its place is checked and not
  // just its presence.
  EXPECT_EQ(linhasTX2(1).at(linhasTX2(1).size() - 2), QStringLiteral("ignorarmodo=true"));
}

TEST_F(NFCeTest, StandByMarcaExcecao) {
  cupom(1, kChave);
  recebimento(1, 1, 1, 100);
  prepara();
  // The exception's class name decides here: the form recognises the stand-by class, raises its
  // exceptionStandBy flag and returns false instead of letting the error through.
  stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/nfce/envia"), QStringLiteral("EspdManNFCeStandByException"),
                        QStringLiteral("Manager em stand-by"));
  TFormaEmissao forma;
  EXPECT_FALSE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  EXPECT_TRUE(form->exceptionStandBy);
  // The middleware holds nothing for the key: the answer without situation puts the coupon back to 'D'.
  EXPECT_EQ(cupomCampo(1, QStringLiteral("SITUACAO")), QStringLiteral("D"));
}

TEST_F(NFCeTest, CupomComoNFe) {
  // The coupon's note type, model id, key and the send type used below have to agree: 'NFE', id 2
  // (code 55), a model 55 key and TeNFE.
  cupom(2, kChave2, QStringLiteral("12345678909"), QStringLiteral("NFE"), 2);
  recebimento(2, 2, 1, 200);
  prepara();
  TFormaEmissao forma;
  EXPECT_TRUE(form->EnviarNFCe(2, tape, forma, TTipoEnvioNFCe::TeNFE));
  EXPECT_EQ(cupomCampo(2, QStringLiteral("SITUACAO")), QStringLiteral("A"));
  EXPECT_EQ(requisicoesA(QStringLiteral("/nfe/envia")), 1);
  // The twin's consult asks no cstat.
  bool viu = false;
  for (const auto& r : stub.requisicoes())
    if (QString::fromUtf8(r.target).contains(QLatin1String("/nfe/consulta"))) {
      viu = true;
      EXPECT_FALSE(QString::fromUtf8(r.target).contains(QLatin1String("cstat")));
    }
  // Without this check the loop above would pass even if no consultation had been made at all.
  EXPECT_TRUE(viu);
  const QStringList tx2 = linhasTX2(2);
  EXPECT_TRUE(tx2.contains(QStringLiteral("ID_A03=NFE") + kChave2));
  EXPECT_TRUE(tx2.contains(QStringLiteral("TPIMP_B21=1")));
}

// ---------------------------------------------------------------- TX2

TEST_F(NFCeTest, TextoNFCeConsumidorIdentificado) {
  // Compares the complete text with a golden file, so the order of the fields and of the parts is
  // fixed as well. The coupon has an e-mail, a card receipt through TEF and a cash receipt, to
  // bring in the recipient and both kinds of payment.
  cupom(1, kChave);
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET EMAIL = 'joao@exemplo.com.br'"));
  recebimento(1, 1, 2, 100, QStringLiteral("T"), true);
  recebimento(2, 1, 1, 79.25);
  prepara();
  TNFCe doc;
  doc.id_NFCe = 1;
  form->gerarTX2NFCe(doc);
  QFile f(zorda::testing::sourceFolder() + QStringLiteral("/edoc/tests/golden/nfce_identificado.tx2"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString esperado = QString::fromUtf8(f.readAll());
  // The document keeps its lines without line ends; they are joined with CR LF and given a final
  // one to equal the file. The file is opened without text translation, so it must keep its CR LF
  // line ends on every platform.
  EXPECT_EQ(doc.NFCe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), esperado);
}

TEST_F(NFCeTest, TextoCupomComoNFe400) {
  cupom(2, kChave2, QStringLiteral("12345678909"), QStringLiteral("NFE"), 2);
  recebimento(1, 2, 1, 180);
  // The address is stored with blanks around it on purpose; the golden text shows how the builder
  // writes it.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET EMAIL = ' compras@cliente.com.br '"));
  prepara();
  TNFCe doc;
  doc.id_NFCe = 2;
  doc.TipoEnvio = TTipoEnvioNFCe::TeNFE;
  form->gerarTX2NFCe(doc);
  QFile f(zorda::testing::sourceFolder() + QStringLiteral("/edoc/tests/golden/nfce_como_nfe.tx2"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(doc.NFCe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), QString::fromUtf8(f.readAll()));
  // The recipient's indicator: a natural person or a non-contributor is "9", a registration "1".
  const auto indicador = [&] {
    // A fresh document for each call, so that lines from an earlier build cannot be found by the
    // search. The builder reads the coupon again, so updates made between two calls take effect.
    TNFCe d;
    d.id_NFCe = 2;
    d.TipoEnvio = TTipoEnvioNFCe::TeNFE;
    form->gerarTX2NFCe(d);
    // Returns what follows the 15 characters of "INDIEDEST_E16A=". If the line is missing the
    // result is an empty string, which fails the comparison at the caller.
    for (const QString& l : d.NFCe)
      if (l.startsWith(QLatin1String("INDIEDEST_E16A=")))
        return l.mid(15);
    return QString();
  };
  exec(QStringLiteral("UPDATE ZORDA_PDV.CLIENTE SET TIPO_CLIENTE = 'F'"));
  EXPECT_EQ(indicador(), QStringLiteral("9"));
  exec(QStringLiteral("UPDATE ZORDA_PDV.CLIENTE SET TIPO_CLIENTE = 'J', CONTRIBUINTE_ICMS = 0"));
  EXPECT_EQ(indicador(), QStringLiteral("9"));
  exec(QStringLiteral("UPDATE ZORDA_PDV.CLIENTE SET CONTRIBUINTE_ICMS = 1"));
  // The indicator turns to "1" once the client is a contributor and the coupon has a state
  // registration; the cases before it each lack one of the two.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET INSCRICAO_ESTADUAL = '123.456.789'"));
  EXPECT_EQ(indicador(), QStringLiteral("1"));
}

TEST_F(NFCeTest, ConsumidorNaoIdentificadoEHomologacao) {
  // A CPF of eleven zeros counts as no CPF. Coupon 1 still points at client 50 with a full name
  // and address, so the checks below show that none of the client's data reach the text.
  cupom(1, kChave, QStringLiteral("00000000000"));
  exec(QStringLiteral("UPDATE ZORDA_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 2"));
  recebimento(1, 1, 1, 200);
  prepara();
  TNFCe doc;
  doc.id_NFCe = 1;
  form->gerarTX2NFCe(doc);
  for (const QString& l : doc.NFCe) {
    EXPECT_FALSE(l.startsWith(QLatin1String("CPF_E03="))) << l.toStdString();
    EXPECT_FALSE(l.startsWith(QLatin1String("CNPJ_E02="))) << l.toStdString();
    EXPECT_FALSE(l.startsWith(QLatin1String("XNOME_E04="))) << l.toStdString();
    EXPECT_FALSE(l.startsWith(QLatin1String("XLGR_E06="))) << l.toStdString();
    EXPECT_FALSE(l.startsWith(QLatin1String("EmailDestinatario="))) << l.toStdString();
  }
  // In environment 2 the fixed sentence replaces the description of the first item alone: it
  // occurs once, and the second item keeps its own description, accent included.
  EXPECT_EQ(doc.NFCe.count(QStringLiteral("XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")), 1);
  EXPECT_TRUE(doc.NFCe.contains(QStringLiteral("XPROD_I04=LINGUIÇA TOSCANA")));
}

TEST_F(NFCeTest, CodigoPagamento17AntesDaVigenciaAborta) {
  // Form 3 carries SEFAZ code 17, one of the codes tied to the technical note whose start date is
  // inserted next, far after the coupon's date.
  cupom(1, kChave);
  recebimento(1, 1, 3, 200);
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA) VALUES ('2020.006', TO_DATE('01/01/2099 00:00:00', 'DD/MM/YYYY HH24:MI:SS'))"));
  prepara();
  TFormaEmissao forma;
  EXPECT_FALSE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  // The refusal is written to the form's own progress box, not to the tape passed in.
  const QStringList log = form->RichProgresso->Lines();
  ASSERT_FALSE(log.isEmpty());
  EXPECT_EQ(log.last(), QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "
                                       "01/01/2099 00:00:00 para o ambiente de H."));
  EXPECT_EQ(requisicoesA(QStringLiteral("/envia")), 0);
  // The coupon is left in 'P' even though no send request was made.
  EXPECT_EQ(cupomCampo(1, QStringLiteral("SITUACAO")), QStringLiteral("P"));
}

TEST_F(NFCeTest, NotasTecnicasEmVigorPagadorRecebedorEIntermediador) {
  cupom(1, kChave);
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, UTILIZA_INTERMEDIADOR, CNPJ_INTERMEDIADOR,"
                      " IDENTIFICACAO_PERFIL) VALUES (7, 'LOJA VIRTUAL', 1, '08561701000101', 'loja-frigorifico')"));
  // No WHERE is needed because the test has one coupon. The category is what connects the coupon
  // to its intermediary.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET SEQUENCIAL_CATEGORIA_PEDIDO = 7"));
  // The payer is the operator's entity of the registry (its point-of-sale copy is stale here).
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CPF_CNPJ, UF) VALUES (900, '01.027.058/0002-72', 'RJ')"));
  recebimento(1, 1, 2, 100, QStringLiteral("T"), true);
  recebimento(2, 1, 1, 79.25);
  prepara();
  // Builds the text anew each time, so that the three states of the data (no note in force, both
  // in force, changed company and category) can be compared in one test.
  const auto texto = [&] {
    TNFCe doc;
    doc.id_NFCe = 1;
    form->gerarTX2NFCe(doc);
    return doc.NFCe;
  };
  // Neither note in force: no intermediary, payer or receiver.
  QStringList tx2 = texto();
  // The category and the card operator are already in place, so it is the missing start dates that
  // keep these lines out. Payment code 17 behaves the other way round: without a stored date it is
  // accepted, as CodigoPagamento17SemVigenciaCadastradaSegue shows.
  for (const QString& l : tx2) {
    EXPECT_FALSE(l.startsWith(QLatin1String("INDINTERMED_B25C="))) << l.toStdString();
    EXPECT_FALSE(l.startsWith(QLatin1String("CNPJPAG_YA03C="))) << l.toStdString();
    EXPECT_FALSE(l.startsWith(QLatin1String("CNPJRECEB_YA07A="))) << l.toStdString();
  }
  EXPECT_FALSE(tx2.contains(QStringLiteral("INCLUIRPARTE=YB")));

  // Both start dates, 01/04/2021 here and 01/03/2024 in the next row, lie before the coupon's
  // issue date, so both notes apply to it.
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA) VALUES ('2020.006', TO_DATE('01/04/2021 00:00:00', 'DD/MM/YYYY HH24:MI:SS'))"));
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.VIGENCIA_NOTA_TECNICA (NOTA_TECNICA, DATA_VIGENCIA) VALUES ('2023.004', TO_DATE('01/03/2024 00:00:00', 'DD/MM/YYYY HH24:MI:SS'))"));
  tx2 = texto();
  EXPECT_TRUE(tx2.contains(QStringLiteral("INDINTERMED_B25C=1")));
  // The card's part: the intermediary's CNPJ, the operator's entity as payer, the company as receiver.
  const int ya = int(tx2.indexOf(QStringLiteral("INCLUIRPARTE=YA")));
  ASSERT_GE(ya, 0);
  // The search for the closing line starts at ya so that the slice covers this payment alone. The
  // slice includes both the opening and the closing line, hence the + 1.
  const int fimYa = int(tx2.indexOf(QStringLiteral("SALVARPARTE=YA"), ya));
  const QStringList cartao = tx2.mid(ya, fimYa - ya + 1);
  EXPECT_TRUE(cartao.contains(QStringLiteral("TPAG_YA02=03")));
  EXPECT_TRUE(cartao.contains(QStringLiteral("CNPJ_YA05=08561701000101")));
  // Tells the two copies of entity 900 apart: ZORDA_VEN has branch 0002-72 in RJ, the point of
  // sale's table has 0001-91 in SP. The digits and the state checked here are those of ZORDA_VEN.
  EXPECT_TRUE(cartao.contains(QStringLiteral("CNPJPAG_YA03C=01027058000272")));
  EXPECT_TRUE(cartao.contains(QStringLiteral("UFPAG_YA03D=RJ")));
  EXPECT_TRUE(cartao.contains(QStringLiteral("CNPJRECEB_YA07A=11222333000181")));
  // Cash has no operator: the receiver only.
  const int ya2 = int(tx2.indexOf(QStringLiteral("INCLUIRPARTE=YA"), fimYa));
  // Starting the search at fimYa skips the card's part. Without it indexOf() would find the first
  // payment again and the cash checks would read the card's lines.
  ASSERT_GT(ya2, fimYa);
  const QStringList dinheiro = tx2.mid(ya2, int(tx2.indexOf(QStringLiteral("SALVARPARTE=YA"), ya2)) - ya2 + 1);
  EXPECT_TRUE(dinheiro.contains(QStringLiteral("TPAG_YA02=01")));
  EXPECT_TRUE(dinheiro.contains(QStringLiteral("CNPJRECEB_YA07A=11222333000181")));
  for (const QString& l : dinheiro)
    EXPECT_FALSE(l.startsWith(QLatin1String("CNPJPAG_YA03C=")) || l.startsWith(QLatin1String("UFPAG_YA03D="))) << l.toStdString();
  // The intermediary's part follows the payments.
  const int yb = int(tx2.indexOf(QStringLiteral("INCLUIRPARTE=YB")));
  ASSERT_GT(yb, ya2);
  // Four consecutive lines, so the part has exactly these two fields in this order.
  EXPECT_EQ(tx2.mid(yb, 4), (QStringList{QStringLiteral("INCLUIRPARTE=YB"), QStringLiteral("CNPJ_YB02=08561701000101"),
                                         QStringLiteral("IDCADINTTRAN_YB03=loja-frigorifico"), QStringLiteral("SALVARPARTE=YB")}));

  // A company of a natural person names no receiver; a category without intermediary has no YB part.
  exec(QStringLiteral("UPDATE ZORDA_PDV.EMPRESA SET TIPO_PESSOA = 'F'"));
  exec(QStringLiteral("UPDATE ZORDA_PDV.CATEGORIA_PEDIDO SET UTILIZA_INTERMEDIADOR = 0"));
  tx2 = texto();
  // The indicator does not disappear with the intermediary: it stays and changes from 1 to 0. The
  // payer also stays, because it depends on the card operator and not on the company or the
  // category.
  EXPECT_TRUE(tx2.contains(QStringLiteral("INDINTERMED_B25C=0")));
  EXPECT_FALSE(tx2.contains(QStringLiteral("INCLUIRPARTE=YB")));
  EXPECT_TRUE(tx2.contains(QStringLiteral("CNPJPAG_YA03C=01027058000272")));
  for (const QString& l : tx2)
    EXPECT_FALSE(l.startsWith(QLatin1String("CNPJRECEB_YA07A="))) << l.toStdString();
}

TEST_F(NFCeTest, CodigoPagamento17SemVigenciaCadastradaSegue) {
  // The counterpart of CodigoPagamento17AntesDaVigenciaAborta: the same receipt with code 17, but
  // with no start date stored. A missing row does not block the code, and the coupon is sent.
  cupom(1, kChave);
  recebimento(1, 1, 3, 200);
  prepara();
  TFormaEmissao forma;
  EXPECT_TRUE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
  EXPECT_TRUE(linhasTX2(1).contains(QStringLiteral("TPAG_YA02=17")));
}

TEST_F(NFCeTest, ReenvioDeCupomIgnoradoDesconhecidoFicaNaoTransmitido) {
  cupom(1, kChave);
  // An ignored coupon whose fate is open. The stub has never received its key, so the consultation
  // finds nothing and the coupon ends in 'B' without being sent.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET SITUACAO = 'I', SITUACAO_CUPOM_IGNORADO = 'N'"));
  prepara();
  TFormaEmissao forma;
  EXPECT_FALSE(form->ReenviarNFCe(1, tape, forma, QStringLiteral("OP"), TTipoEnvioNFCe::teNFCE, 0));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("SITUACAO")), QStringLiteral("B"));
  EXPECT_TRUE(tape->Lines().contains(QStringLiteral("   Documento Não encontrado. Cupom foi ANULADA")));
  EXPECT_EQ(requisicoesA(QStringLiteral("/envia")), 0);
  // Without a key nothing is asked.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET CHAVE_ACESSO = NULL"));
  // The first call left its consultation in the record; it has to go before the record can be
  // checked for being empty.
  stub.limparRequisicoes();
  EXPECT_FALSE(form->ReenviarNFCe(1, tape, forma, QStringLiteral("OP"), TTipoEnvioNFCe::teNFCE, 0));
  EXPECT_TRUE(stub.requisicoes().isEmpty());
}

TEST_F(NFCeTest, TabelaDeBandeiras) {
  cupom(1, kChave);
  // The tef argument is needed: it links the receipt to operator 1, whose description is what gets
  // translated into a card brand.
  recebimento(1, 1, 2, 100, QStringLiteral("T"), true);
  prepara();
  // The names overlap: "HIPERCARD" begins with "HIPER", yet they have different codes, 07 and 17.
  // Code that searches for names inside the description must therefore try the longer one first. A
  // description with no known brand gives 99.
  const std::pair<const char*, const char*> casos[] = {{"VISA ELECTRON", "01"}, {"MASTERCARD CREDITO", "02"}, {"AMERICAN EXPRESS", "03"},
                                                       {"HIPERCARD", "07"},     {"HIPER", "17"},              {"ELO DEBITO", "06"},
                                                       {"CARTAO QUALQUER", "99"}};
  for (const auto& [descricao, codigo] : casos) {
    exec(QStringLiteral("UPDATE ZORDA_PDV.CARTAO_OPERADORA SET DESCRICAO = :d"), {{QStringLiteral("d"), QString::fromUtf8(descricao)}});
    TNFCe doc;
    doc.id_NFCe = 1;
    form->gerarTX2NFCe(doc);
    EXPECT_TRUE(doc.NFCe.contains(QStringLiteral("TBAND_YA06=") + QString::fromLatin1(codigo))) << descricao;
  }
}

// ---------------------------------------------------------------- cancellation and the rest

class NFCeAutorizadoTest : public NFCeTest {
 protected:
  // Starts each test of the derived fixture with coupon 1 already authorised by a real send, so
  // the stub knows kChave and the row has its protocol. ASSERT_TRUE is fatal in SetUp, so the test
  // body does not run on a coupon that failed to be sent.
  void SetUp() override {
    NFCeTest::SetUp();
    cupom(1, kChave);
    recebimento(1, 1, 1, 100);
    prepara();
    TFormaEmissao forma;
    ASSERT_TRUE(form->EnviarNFCe(1, tape, forma, TTipoEnvioNFCe::teNFCE));
    // The tape is emptied but the stub's recorded requests are not: a test that checks exact
    // requests has to call limparRequisicoes() itself.
    tape->Clear();
  }
};

TEST_F(NFCeAutorizadoTest, CancelamentoConfirmadoGravaProtocolo) {
  // Drops the requests of the send made in SetUp(), so that the two requests of the cancellation
  // can be checked by position.
  stub.limparRequisicoes();
  form->CancelarNFCe(1, kChave, QStringLiteral("Cliente desistiu da compra"), tape, QStringLiteral("OPERADOR"), TTipoEnvioNFCe::teNFCE);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 1")), QStringLiteral("C"));
  // The stub forms the cancellation protocol as "9" followed by the last 14 digits of the key, 15
  // digits in all, so the expected value can be derived from the key.
  EXPECT_EQ(committed(QStringLiteral("SELECT CANCELAMENTO_PROTOCOLO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 1")), QStringLiteral("9") + kChave.right(14));
  EXPECT_EQ(committed(QStringLiteral("SELECT CANCELAMENTO_USER || '/' || CANCELAMENTO_MOTIVO || '/' || SITUACAO_WS_OFFLINE FROM ZORDA_PDV.CUPOM")),
            QStringLiteral("OPERADOR/Cliente desistiu da compra/P"));
  EXPECT_TRUE(tape->Lines().contains(QStringLiteral("      Evento Registrado e Vinculado a NFCe!")));
  // The cancellation must end its own transaction; one left open would keep the coupon's row from
  // other workstations.
  EXPECT_FALSE(pdv.inTransaction());
  // One cancel request with the stored key, then one query of the key.
  ASSERT_EQ(stub.requisicoes().size(), 2);
  EXPECT_EQ(stub.requisicoes().at(0).path, QStringLiteral("/ManagerAPIWeb/nfce/cancela"));
  EXPECT_TRUE(stub.requisicoes().at(0).body.startsWith(QByteArray("ChaveNota=") + kChave.toLatin1() + "&Justificativa="));
  EXPECT_EQ(stub.requisicoes().at(1).path, QStringLiteral("/ManagerAPIWeb/nfce/consulta"));
}

// Nothing of the point of sale is held while the middleware cancels and is consulted: another
// workstation's write goes through at once, and the cancellation is recorded after the answers.
TEST_F(NFCeAutorizadoTest, OutraEstacaoGravaEnquantoOMiddlewareCancela) {
  OutraSessao outra(path);
  QStringList escritas;
  // Installs a hook for each of the two requests, which writes from the other session while the
  // form waits for the answer. The hooks hold references to escritas and outra, so no request to
  // these paths may come after the test body ends.
  for (const char* op : {"cancela", "consulta"})
    stub.duranteRequisicao[QStringLiteral("/ManagerAPIWeb/nfce/") + QLatin1String(op)] = [&escritas, &outra, op] {
      escritas << QLatin1String(op) + QStringLiteral(":") + outra.escreve(QLatin1String(op));
    };
  form->CancelarNFCe(1, kChave, QStringLiteral("Cliente desistiu da compra"), tape, QStringLiteral("OPERADOR"), TTipoEnvioNFCe::teNFCE);
  // escreve() returns an error text, empty on success. Nothing after the colon means that the
  // write went through at once; a lock held by the cancellation would leave its error there.
  EXPECT_EQ(escritas, (QStringList{QStringLiteral("cancela:"), QStringLiteral("consulta:")}));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || CANCELAMENTO_PROTOCOLO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 1")),
            QStringLiteral("C/9") + kChave.right(14));
  EXPECT_FALSE(pdv.inTransaction());
}

// A cancellation whose record fails (a protocol longer than its column) is rolled back before its
// error is shown: another workstation writes while the operator reads it, and the coupon stays as it was.
TEST_F(NFCeAutorizadoTest, OErroDeUmRegistroQueFalhaEMostradoSemNadaPreso) {
  // Runs an action at the very moment a message is shown, before the scripted answer is given.
  // This is the only point at which one can see whether the database is free while the operator is
  // still reading the error.
  struct ComAcao : zorda::ui::ScriptedMessages {
    std::function<void(const QString&)> acao;
    int message(const zorda::ui::MessageRequest& r) override {
      if (acao)
        acao(r.text);
      return ScriptedMessages::message(r);
    }
  };
  // The fixture's script goes first, so that messages reach the test's own script instead.
  scripted.reset();
  ComAcao script;
  OutraSessao outra(path);
  // The starting text is not empty on purpose: if no error were ever shown, the later check for an
  // empty result would fail instead of passing by accident.
  QString texto, escrita = QStringLiteral("o erro não foi mostrado");
  script.acao = [&](const QString& t) {
    texto = t;
    escrita = outra.escreve(QStringLiteral("erro"));
  };
  // Changes the stored document when the consultation arrives, that is, after the cancel request
  // has been answered. The cancellation is therefore confirmed, and what fails is the recording of
  // its 25-digit protocol.
  stub.duranteRequisicao[QStringLiteral("/ManagerAPIWeb/nfce/consulta")] = [this] {
    stub.documentos[kChave][QStringLiteral("nprotcanc")] = QStringLiteral("1352612345678901234567890");
  };
  // Showing the message does not swallow the error: the exception still reaches the caller
  // afterwards.
  EXPECT_ANY_THROW(form->CancelarNFCe(1, kChave, QStringLiteral("Cliente desistiu da compra"), tape, QStringLiteral("OPERADOR"),
                                      TTipoEnvioNFCe::teNFCE));
  EXPECT_TRUE(texto.startsWith(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! "))) << texto.toStdString();
  EXPECT_EQ(escrita, QString());
  // The protocol is still NULL, and NULL joined with || adds nothing, so 'A/' stands for an
  // authorised coupon without a cancellation protocol.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || '/' || CANCELAMENTO_PROTOCOLO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 1")),
            QStringLiteral("A/"));
  EXPECT_FALSE(pdv.inTransaction());
}

TEST_F(NFCeAutorizadoTest, CancelamentoNaoConfirmadoDesfaz) {
  // The stub answers the cancel request but leaves the document authorised. The consultation then
  // does not confirm the cancellation, and what was prepared in the coupon's row must be undone,
  // the user included.
  stub.cancelamentoSemEfeito.insert(kChave);
  form->CancelarNFCe(1, kChave, QStringLiteral("Cliente desistiu da compra"), tape, QStringLiteral("OPERADOR"), TTipoEnvioNFCe::teNFCE);
  // NVL makes the undone user visible: 'A-' means situation 'A' with CANCELAMENTO_USER still NULL.
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO || NVL(CANCELAMENTO_USER, '-') FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 1")), QStringLiteral("A-"));
  const int linha = int(tape->Lines().indexOf(QStringLiteral("      Evento registrado e vinculado a NF-e")));
  ASSERT_GE(linha, 0);
  EXPECT_EQ(tape->lineColor(linha).rgb(), clRed.rgb());
  EXPECT_FALSE(pdv.inTransaction());
}

TEST_F(NFCeAutorizadoTest, CancelamentoNaoConfirmadoGuardaOLogDaFita) {
  // The point of sale's log lines written inside the undone cancellation are written again by the
  // next line: the stored log still tells what happened.
  stub.cancelamentoSemEfeito.insert(kChave);
  form->CancelarNFCe(1, kChave, QStringLiteral("Cliente desistiu da compra"), tape, QStringLiteral("OPERADOR"), TTipoEnvioNFCe::teNFCE);
  const QString log = committed(QStringLiteral("SELECT LOG_OPERACAO_VENDA FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 1"));
  EXPECT_TRUE(log.contains(QStringLiteral("   Cancelando NFCe...")));
  EXPECT_TRUE(log.contains(QStringLiteral("      Evento registrado e vinculado a NF-e")));
  // The stored log lacks the tape's last line because each call stores the tape before adding its
  // own line; see RegistrarLogPorOrigem. Everything before that line must be there, even what was
  // first written inside the transaction that was undone.
  EXPECT_EQ(log, tape->Lines().mid(0, tape->Lines().size() - 1).join(QStringLiteral("\r\n")));
}

TEST_F(NFCeAutorizadoTest, FechamentoDeCaixaRecusaCancelamento) {
  // The till of point of sale 1 is closed at 20:00 on the coupon's day, after its issue at 09:30.
  // From then on the cancellation is refused before the middleware is asked, so both sides keep
  // the document authorised.
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO) VALUES (1, 1, TO_DATE('18/12/2026 20:00:00', 'DD/MM/YYYY HH24:MI:SS'))"));
  EXPECT_THROW(form->CancelarNFCe(1, kChave, QStringLiteral("Cliente desistiu da compra"), tape, QStringLiteral("OP"), TTipoEnvioNFCe::teNFCE),
               EAbort);
  EXPECT_EQ(scripted->messages.back().text, QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 1")), QStringLiteral("A"));
  EXPECT_EQ(requisicoesA(QStringLiteral("/cancela")), 0);
}

TEST_F(NFCeAutorizadoTest, ImpressaoPorForma) {
  // Records print and open requests instead of handing files to the desktop, for as long as it
  // exists.
  zorda::printing::RecordingLauncher launcher;
  stub.limparRequisicoes();
  // E with a printer, then without.
  form->ImprimirNFCe(kChave, tape);
  exec(QStringLiteral("UPDATE ZORDA_PDV.PDV SET NFCE_IMPRESSORA = NULL"));
  // The form keeps the PDV row in an open query. Closing it makes the next print read the changed
  // row; without this line the old printer would still be used. The same step follows each later
  // change of FORMA_IMPRESSAO.
  form->Q_Parametros_NFCe_DBE.close();
  form->ImprimirNFCe(kChave, tape);
  QStringList alvos;
  for (const auto& r : stub.requisicoes())
    alvos << QString::fromUtf8(r.target);
  ASSERT_EQ(alvos.size(), 2);
  EXPECT_EQ(alvos.at(0), QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + kChave +
                             QStringLiteral("&Url=0&ModoImpressao=impressora&Impressora=Bematech&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
  // With no printer stored, the Impressora parameter is left out altogether instead of being sent
  // empty.
  EXPECT_EQ(alvos.at(1), QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + kChave +
                             QStringLiteral("&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA"));
  // P: the print manager.
  stub.limparRequisicoes();
  exec(QStringLiteral("UPDATE ZORDA_PDV.PDV SET FORMA_IMPRESSAO = 'P'"));
  form->Q_Parametros_NFCe_DBE.close();
  form->ImprimirNFCe(kChave, tape);
  ASSERT_EQ(stub.requisicoes().size(), 1);
  EXPECT_EQ(stub.requisicoes().at(0).path, QStringLiteral("/ManagerAPIWeb/printmanager"));
  EXPECT_EQ(stub.requisicoes().at(0).body, QByteArray("chave=") + kChave.toLatin1() + "&Visao=TspdNFCe&sincronizadopm=0&cnpj=11222333000181&grupo=G1");
  // L: the PDF, second copy.
  stub.limparRequisicoes();
  exec(QStringLiteral("UPDATE ZORDA_PDV.PDV SET FORMA_IMPRESSAO = 'L'"));
  form->Q_Parametros_NFCe_DBE.close();
  form->ImprimirNFCe(kChave, tape);
  // At least one, since just the first request is of interest here; fetching the PDF can add
  // another.
  ASSERT_GE(stub.requisicoes().size(), 1);
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(0).target),
            QStringLiteral("/ManagerAPIWeb/nfce/imprime?chavenota=") + kChave + QStringLiteral("&url=1&TextoLivre=SEGUNDA%20VIA"));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests.at(0).verb, QStringLiteral("print"));
  EXPECT_TRUE(launcher.requests.at(0).fileName.endsWith(kChave + QStringLiteral(".pdf")));
}

TEST_F(NFCeAutorizadoTest, XMLRecuperadoEEmailEnviado) {
  // The answer must be in place before the call, because the question is asked inside
  // RecuperarXMLNFCe(). mrNo means that the file is written but not opened.
  scripted->expectMessage(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº 1?"), mrNo);
  form->RecuperarXMLNFCe(kChave, tape, 1, TTipoEnvioNFCe::teNFCE);
  QFile xml(zorda::framework::PastaTemporariaPrivada() + kChave + QStringLiteral(".xml"));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  EXPECT_EQ(xml.readAll(), QByteArray("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe") + kChave.toLatin1() + "\"/></NFe></nfeProc>");
  EXPECT_TRUE(tape->Lines().contains(QStringLiteral("      Arquivo xml gerado em: ") + xml.fileName()));
  stub.limparRequisicoes();
  form->EnviarEmailNFCe(1, QString(), kChave, tape, TTipoEnvioNFCe::teNFCE);  // no address: nothing
  EXPECT_TRUE(stub.requisicoes().isEmpty());
  form->EnviarEmailNFCe(1, QStringLiteral("a@b.com.br"), kChave, tape, TTipoEnvioNFCe::teNFCE);
  ASSERT_EQ(stub.requisicoes().size(), 1);
  EXPECT_EQ(stub.requisicoes().at(0).path, QStringLiteral("/ManagerAPIWeb/nfce/email"));
  EXPECT_EQ(stub.requisicoes().at(0).body, QByteArray("EmailDestinatario%3Da%40b.com.br%0D%0AChaveNota%3D") + kChave.toLatin1());
  EXPECT_TRUE(tape->Lines().contains(QStringLiteral("      E-mail enviado para: a@b.com.br")));
}

TEST_F(NFCeAutorizadoTest, InutilizacaoComESemMostrarExcecao) {
  // The two calls of this test differ only in the flag. With false the middleware's answer comes
  // back for the caller to read; with true the call ends in an Error.
  const TRetornoManager r = form->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"),
                                                 QStringLiteral("Falha no sistema do caixa"), false, TTipoEnvioNFCe::teNFCE);
  EXPECT_TRUE(r.retorno_completo.contains(QLatin1String("|102|")));
  EXPECT_THROW(form->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("Falha no sistema do caixa"),
                                    true, TTipoEnvioNFCe::teNFCE),
               Error);
}

TEST_F(NFCeAutorizadoTest, ReenviarAutorizadoNaoReenvia) {
  // Puts the row back to 'P' while the stub still holds the document as authorised, as after a
  // send whose answer was lost. The consultation settles it: the coupon becomes 'A' and is not
  // sent a second time.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET SITUACAO = 'P'"));
  stub.limparRequisicoes();
  TFormaEmissao forma;
  EXPECT_TRUE(form->ReenviarNFCe(1, tape, forma, QStringLiteral("OP"), TTipoEnvioNFCe::teNFCE, 0));
  EXPECT_EQ(cupomCampo(1, QStringLiteral("SITUACAO")), QStringLiteral("A"));
  EXPECT_EQ(requisicoesA(QStringLiteral("/envia")), 0);
}

TEST_F(NFCeAutorizadoTest, PreviewPedeOPdfDaNFeEAbre) {
  zorda::printing::RecordingLauncher launcher;
  stub.limparRequisicoes();
  form->PreviewNFCe(kChave, tape);
  EXPECT_EQ(requisicoesA(QStringLiteral("/imprime")), 1);
  // The preview asks the NF-e path although the key belongs to an NFC-e, and the file is opened,
  // not printed as in form 'L'.
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(0).target),
            QStringLiteral("/ManagerAPIWeb/nfe/imprime?chavenota=") + kChave + QStringLiteral("&url=1&ModoImpressao=PDF"));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests.at(0).verb, QStringLiteral("open"));
  EXPECT_EQ(launcher.requests.at(0).fileName, zorda::framework::PastaTemporariaPrivada() + kChave + QStringLiteral(".pdf"));
  const QString linha = QStringLiteral("   ") + QString(40, u'-');
  EXPECT_EQ(tape->Lines(), (QStringList{linha, QStringLiteral("     Gerando PDF..."), linha}));
  // No key: nothing is asked.
  stub.limparRequisicoes();
  // A key of blanks counts as no key, and a null tape is accepted.
  form->PreviewNFCe(QStringLiteral("  "), nullptr);
  EXPECT_EQ(requisicoesA(QStringLiteral("/imprime")), 0);
}

// ---------------------------------------------------------------- status and emission types

TEST_F(NFCeTest, StatusParsers) {
  // Mixes the forms a value can take: closed by '|' or ';', or preceded by a four-digit code, as
  // in "1234Fora de operação". The parsers must return the bare text.
  const QString texto = QStringLiteral("[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=SVCAN;\r\nSCAN=1234Fora de operação\r\n"
                                       "NORMAL=5678Serviço em Operação\r\n[Estatística]\r\nx=1");
  const TStatusNFCe a = TF_eDoc::ValidarStatusNFCe(texto);
  EXPECT_EQ(a.Ambiente, QStringLiteral("Homologação"));
  EXPECT_EQ(a.Modo, 0);
  EXPECT_EQ(a.SitScan, QStringLiteral("Fora de operação"));
  EXPECT_EQ(a.SitSefaz, QStringLiteral("Serviço em Operação"));
  // The same text gives two mode numbers: SVCAN is 0 for ValidarStatusNFCe and 4 for
  // ValidarStatusNFeParametros. The two parsers have their own tables and cannot replace each
  // other.
  const TStatusNFCe b = TF_eDoc::ValidarStatusNFeParametros(texto);
  EXPECT_EQ(b.Modo, 4);
  const TStatusNFCe c = TF_eDoc::ValidarStatusNFCe(QStringLiteral("AMBIENTE=Produção MODOATUAL=FSDA NORMAL=1234ok [Estatística]"));
  EXPECT_EQ(c.Modo, 1);
}

TEST_F(NFCeTest, ModosDaNFCe) {
  prepara();
  stub.limparRequisicoes();
  form->SetarModoManagerNFCe(QStringLiteral("9"));
  form->SetarModoManagerNFCe(QStringLiteral("7"));
  form->SetarModoManagerNFCe(QStringLiteral("5"));
  ASSERT_EQ(stub.requisicoes().size(), 3);
  // The form's numbers are translated before they are sent: '9' becomes 10 and '5' becomes FSDA.
  // '7' has no translation and goes out as an empty value, but the request is still made.
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(0).target), QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=10"));
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(1).target), QStringLiteral("/ManagerAPIWeb/nfce/modo?modo="));
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(2).target), QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=FSDA"));
  EXPECT_TRUE(form->verificarManagerAtivoNFCe());
}

TEST_F(NFCeTest, StatusEModosDaNFe) {
  prepara();
  // Here the situations carry the prefix "Status: 107 - ", which is cut off in the results below,
  // unlike the bare code in StatusParsers.
  stub.statusTexto = QStringLiteral("[Status]\r\nAMBIENTE=Produção|\r\nMODOATUAL=EPEC|\r\nSCAN=Status: 107 - Em operação\r\n"
                                    "NORMAL=Status: 107 - Serviço em Operação\r\n[Estatística]\r\nEnviadas=0");
  stub.limparRequisicoes();
  const TStatusNFCe s = form->ConsultarStatusNFe(tape);
  EXPECT_EQ(s.Ambiente, QStringLiteral("Produção"));
  EXPECT_EQ(s.Modo, 4);
  EXPECT_EQ(s.SitScan, QStringLiteral("Em operação"));
  EXPECT_EQ(s.SitSefaz, QStringLiteral("Serviço em Operação"));
  // The raw answer goes to the tape with the indent in front of its first line alone; joining the
  // tape's lines with CR LF gives the answer back.
  EXPECT_EQ(tape->Lines().join(QStringLiteral("\r\n")), QStringLiteral("      ") + stub.statusTexto);
  EXPECT_EQ(form->ConsultarStatusNFeParametros(), stub.statusTexto);
  ASSERT_EQ(stub.requisicoes().size(), 2);
  EXPECT_EQ(stub.requisicoes().at(0).path, QStringLiteral("/ManagerAPIWeb/nfe/status"));
  EXPECT_EQ(stub.requisicoes().at(1).path, QStringLiteral("/ManagerAPIWeb/nfe/status"));

  // A middleware exception reaches the caller with its message only.
  stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/nfe/status"), QStringLiteral("EspdManException"), QStringLiteral("Serviço parado"));
  try {
    form->ConsultarStatusNFe(tape);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(exceptionText(e), QStringLiteral("EspdManException Serviço parado"));
  }
  // The failure programmed above is still in force for this second request; it lasts until
  // responderCom() replaces it.
  EXPECT_THROW(form->ConsultarStatusNFeParametros(), Error);
  // An expired certificate is not parsed and raises nothing.
  stub.responderCom(QStringLiteral("/ManagerAPIWeb/nfe/status"), QStringLiteral("EXCEPTION,Certificado vencido em 01/12/2026 AMBIENTE=x"));
  const TStatusNFCe v = form->ConsultarStatusNFe(nullptr);
  EXPECT_TRUE(v.Ambiente.isEmpty());
  EXPECT_EQ(form->ConsultarStatusNFeParametros(), QStringLiteral("EXCEPTION,Certificado vencido em 01/12/2026 AMBIENTE=x"));
  // Returns the path to the stub's normal answer, so that the remaining steps do not work with the
  // expired certificate.
  stub.normalizar(QStringLiteral("/ManagerAPIWeb/nfe/status"));

  // The modes' configuration, as the middleware gives it.
  stub.limparRequisicoes();
  EXPECT_TRUE(form->ConsultaFormaEmissaoNFCE().startsWith(QLatin1String("ModoOperacao=")));
  EXPECT_TRUE(form->ConsultaFormaEmissaoNFE().startsWith(QLatin1String("ModoOperacao=")));
  ASSERT_EQ(stub.requisicoes().size(), 2);
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(0).target), QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1"));
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(1).target), QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1"));

  // Switching the NF-e mode by its name.
  stub.limparRequisicoes();
  scripted->messages.clear();
  // An empty mode name is ignored silently: no request and no message.
  form->AlterarModoNFeParametros(QString());
  EXPECT_TRUE(stub.requisicoes().isEmpty());
  EXPECT_TRUE(scripted->messages.isEmpty());
  form->AlterarModoNFeParametros(QStringLiteral("FS-DA"));
  form->AlterarModoNFeParametros(QStringLiteral("Normal"));
  ASSERT_EQ(stub.requisicoes().size(), 2);
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(0).target), QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=FSDA"));
  EXPECT_EQ(QString::fromUtf8(stub.requisicoes().at(1).target), QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=Normal"));
  ASSERT_EQ(scripted->messages.size(), 2);
  // The name shown and the name sent differ: the operator reads "Contingência FS-DA", while the
  // request carries FSDA. The contingency text ends with a carriage return, the one for the normal
  // mode does not.
  EXPECT_EQ(scripted->messages.at(0).text, QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r"));
  EXPECT_EQ(scripted->messages.at(1).text, QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
  // For this method a failing request ends in a message instead of an exception, so the call below
  // needs no try block.
  stub.falharComStatus(QStringLiteral("/ManagerAPIWeb/nfe/modo"), 500);
  form->AlterarModoNFeParametros(QStringLiteral("SVCAN"));
  ASSERT_EQ(scripted->messages.size(), 3);
  EXPECT_TRUE(scripted->messages.at(2).text.startsWith(QStringLiteral("Problemas ao alterar Modo!\r"))) << scripted->messages.at(2).text.toStdString();
}

TEST_F(NFCeTest, TipoEmissaoELogDosPontosDeVenda) {
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO) VALUES (2, 1, 1, 'ONLINE')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO) VALUES (3, 1, 1, 'ONLINE')"));
  // Inactive, so it must be left out of everything that follows. With points of sale 1, 2 and 3
  // active, each count expected below is 3.
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, MODO_INTEGRACAO) VALUES (4, 1, 0, 'ONLINE')"));
  prepara();
  form->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcDBE, 1, QStringLiteral("Sem internet"),
                                 QDateTime(QDate(2026, 12, 18), QTime(11, 0)));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PDV.PDV WHERE TIPO_EMISSAO = '9' AND CONTINGENCIA_MOTIVO = 'Sem internet'"
                                     " AND TO_CHAR(CONTINGENCIA_DATA, 'DD/MM/YYYY HH24:MI') = '18/12/2026 11:00'")),
            QStringLiteral("3"));
  // One call made for point of sale 2 writes a log row for each active one. Point of sale 2 gets
  // the plain reason; the others get a text that names 2 as the origin of the change.
  form->InserirLogTipoEmissao(2, 9, 77, 1, QStringLiteral("Sem internet"), QStringLiteral("OPERADOR"), QStringLiteral("AUTOMATICA"),
                              TTipoConexao::tcDBE);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PDV.PDV_LOG_TIPO_EMISSAO")), QStringLiteral("3"));
  EXPECT_EQ(committed(QStringLiteral("SELECT MOTIVO FROM ZORDA_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 2")), QStringLiteral("Sem internet"));
  EXPECT_EQ(committed(QStringLiteral("SELECT MOTIVO FROM ZORDA_PDV.PDV_LOG_TIPO_EMISSAO WHERE SEQUENCIAL_PDV = 3")),
            QStringLiteral("Tipo Emissão Alterado pelo PDV:  2 Motivo: Sem internet"));
  // Back to the normal type, this time through the system's own database. The null QDateTime must
  // clear the contingency date and not leave the earlier one standing.
  form->AtualizarTipoEmissaoPDVs(QStringLiteral("1"), TTipoConexao::tcBDE, 1, QString(), QDateTime());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PDV.PDV WHERE TIPO_EMISSAO = '1' AND CONTINGENCIA_DATA IS NULL")), QStringLiteral("3"));
}

TEST_F(NFCeTest, MotivosDeContingencia) {
  prepara();
  TComboBox combo(form, nullptr, QStringLiteral("combo"));
  // An item from before, to show that loading replaces the list instead of adding to it.
  combo.addItem(QStringLiteral("antigo"));
  form->CarregarMotivosContingenciaNFCe(&combo);
  // The stored text is "Sem internet;; Falha SEFAZ ;". Its two reasons land at positions 1 and 2
  // with the outer blanks removed, and the empty pieces add no further items, so the list has
  // three in all. No item is selected at the end.
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(1), QStringLiteral("Sem internet"));
  EXPECT_EQ(combo.itemText(2), QStringLiteral("Falha SEFAZ"));
  EXPECT_EQ(combo.currentIndex(), -1);
}

// ---------------------------------------------------------------- CF-e SAT

TEST_F(NFCeTest, ReplaceCaracteresTabela) {
  // The table is not a general removal of accents: Ú becomes U, but Ñ stays as it is, and the
  // signs º and ª both become a full stop.
  EXPECT_EQ(TF_SAT::ReplaceCaracteres(QStringLiteral("açúcar ÑANDÚ ë Ë nº 1ª")), QStringLiteral("acucar ÑANDU e E n. 1."));
}

TEST_F(NFCeTest, SATRecusasNaOrdem) {
  // No key is given: for a CF-e it is the SAT that supplies it, not the system.
  cupom(3, QString());
  // Both parameters are missing, so the first message shows which check comes first. Each step
  // below repairs what was just refused and uncovers the next check.
  exec(QStringLiteral("UPDATE ZORDA_PDV.PARAMETROS SET SAT_DELIMITADOR = NULL, CNPJ_SOFTWARE_HOUSE = NULL"));
  // Builds a TSAT for coupon 3 and returns the text of its refusal, or an empty string if it is
  // accepted. The checks are made in the constructor, so nothing else has to be called. The local
  // name sat hides the fixture's stub inside the block.
  const auto mensagem = [this] {
    try {
      TSAT sat(3, TTipoConexao::tcDBE);
      return QString();
    } catch (const std::exception& e) {
      return exceptionText(e);
    }
  };
  EXPECT_EQ(mensagem(), QStringLiteral("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
                                       "zorda_pdv.parametros campo sat_delimitador."));
  exec(QStringLiteral("UPDATE ZORDA_PDV.PARAMETROS SET SAT_DELIMITADOR = '|'"));
  EXPECT_EQ(mensagem(), QStringLiteral("O CNPJ da Software House não está parametrizado."));
  exec(QStringLiteral("UPDATE ZORDA_PDV.PARAMETROS SET CNPJ_SOFTWARE_HOUSE = '99888777000100'"));
  exec(QStringLiteral("UPDATE ZORDA_PDV.CLIENTE SET BAIRRO = NULL"));
  EXPECT_EQ(mensagem(), QStringLiteral("O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."));
  // With the zero CPF the buyer is not identified, so the client's missing district no longer
  // matters and the coupon is accepted.
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET CPF = '00000000000'"));
  EXPECT_EQ(mensagem(), QString());
}

TEST_F(NFCeTest, SATDoPontoDeVendaImprimeNaImpressoraOuPeloPdf) {
  using zorda::net::testing::RecordedRequest;
  using zorda::net::testing::StubAnswer;
  const QString chaveCFe = QStringLiteral("CFe35261211222333000181599001234560000010000010");
  // By point of sale: its address and printing only; a point of sale without address is refused.
  exec(QStringLiteral("INSERT INTO ZORDA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, ATIVO, SAT_IP) VALUES (2, 1, 1, '127.0.0.1')"));
  try {
    // The argument must be a double: one floating-point value selects the constructor for a point
    // of sale, while an integer with a connection type selects the one for a coupon. Point of sale
    // 2 has an address but no port, which is enough to be refused.
    TSAT semPorta(2.0);
    FAIL() << "no refusal";
  } catch (const std::exception& e) {
    EXPECT_EQ(exceptionText(e), QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
  }
  {
    TSAT sat1(1.0);
    EXPECT_EQ(sat1.NomeImpressora(), QStringLiteral("Bematech"));
    EXPECT_EQ(sat1.Serie(), QStringLiteral("900123456"));
    EXPECT_EQ(sat1.ImprimirCFE(chaveCFe), QStringLiteral("OK"));
  }
  // One request in all, so the refused point of sale above asked the SAT for nothing.
  ASSERT_EQ(sat.requisicoes().size(), 1);
  EXPECT_EQ(QString::fromUtf8(sat.requisicoes().at(0).target),
            QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveCFe +
                QStringLiteral("&Url=0&ModoImpressao=impressora&Impressora=Bematech&quantidade=1"));

  // Form "L": the PDF's address is downloaded into the private folder and printed.
  exec(QStringLiteral("UPDATE ZORDA_PDV.PDV SET FORMA_IMPRESSAO = 'L' WHERE SEQUENCIAL_PDV = 1"));
  const QString endereco = QStringLiteral("http://127.0.0.1:%1/arquivos/cfe.pdf").arg(sat.port());
  // Replaces the stub's usual print answer with the address of a PDF on the same server; the next
  // handler serves that file. The print call thus leads to a second request, the download.
  sat.server().setHandler(QStringLiteral("/ManagerAPIWeb/nfce/imprime"),
                          [endereco](const RecordedRequest&) { return StubAnswer::text(200, endereco.toUtf8()); });
  sat.server().setHandler(QStringLiteral("/arquivos/cfe.pdf"),
                          [](const RecordedRequest&) { return StubAnswer::text(200, "%PDF-1.4\n%%EOF\n", "application/pdf"); });
  zorda::printing::RecordingLauncher launcher;
  {
    TSAT sat1(1.0);
    EXPECT_EQ(sat1.ImprimirCFE(chaveCFe), endereco);
  }
  // The record was not cleared: one request from the direct print, then the request for the
  // address and the download.
  ASSERT_EQ(sat.requisicoes().size(), 3);
  EXPECT_EQ(QString::fromUtf8(sat.requisicoes().at(1).target),
            QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveCFe + QStringLiteral("&Url=1&ModoImpressao=PDF"));
  EXPECT_EQ(sat.requisicoes().at(2).path, QStringLiteral("/arquivos/cfe.pdf"));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests.at(0).verb, QStringLiteral("print"));
  EXPECT_EQ(launcher.requests.at(0).fileName, zorda::framework::PastaTemporariaPrivada() + chaveCFe + QStringLiteral(".pdf"));
}

TEST_F(NFCeTest, CFeEnviadoConsultadoECancelado) {
  cupom(3, QString());
  // A card receipt of 100 and a cash receipt of 79.25. With the coupon's change of 5.5 the cash
  // goes to the SAT as 79.25 + 5.5 = 84.75, the amount handed over.
  recebimento(31, 3, 2, 100, QStringLiteral("M"));
  recebimento(32, 3, 1, 79.25);
  exec(QStringLiteral("UPDATE ZORDA_PDV.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFCE = 2"));
  prepara();
  TFormaEmissao forma;
  const TRetornoManager r = form->EnviarCFeSAT(3, tape, forma, TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(r.situacao, QStringLiteral("A"));
  EXPECT_EQ(cupomCampo(3, QStringLiteral("SITUACAO")), QStringLiteral("A"));
  // cupom() had stored '2' here; the authorisation replaces it with the series of the SAT device.
  EXPECT_EQ(cupomCampo(3, QStringLiteral("SERIE_NFE")), QStringLiteral("900123456"));
  EXPECT_EQ(cupomCampo(3, QStringLiteral("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')")), QStringLiteral("18/12/2026 10:15:00"));
  ASSERT_EQ(sat.recebidos.size(), 1);
  const QStringList tx2 = sat.recebidos.at(0).split(QStringLiteral("\r\n"));
  EXPECT_EQ(tx2.mid(0, 3), (QStringList{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=3"), QStringLiteral("INCLUIR")}));
  // In environment 2 the text carries these fixed numbers, not the digits of company 1's own CNPJ
  // and state registration.
  EXPECT_TRUE(tx2.contains(QStringLiteral("CNPJ_B11=22222222222222")));
  EXPECT_TRUE(tx2.contains(QStringLiteral("CNPJ_C02=11111111111111")));
  EXPECT_TRUE(tx2.contains(QStringLiteral("IE_C12=111111111111")));
  // The product is stored as "LINGUIÇA TOSCANA"; the texts for the SAT go through the replacement
  // of accented letters, unlike the NFC-e text, which keeps them.
  EXPECT_TRUE(tx2.contains(QStringLiteral("xProd_I04=LINGUICA TOSCANA")));
  EXPECT_TRUE(tx2.contains(QStringLiteral("vMP_WA04=84.75")));  // cash with the change
  EXPECT_EQ(tx2.last(), QStringLiteral("SALVAR"));
  EXPECT_TRUE(tape->Lines().contains(QStringLiteral("      Autorizado o uso da CFe")));
  // A second consultation keeps the first authorisation date.
  sat.horaEmissao = QStringLiteral("23:59:59");
  exec(QStringLiteral("UPDATE ZORDA_PDV.CUPOM SET SITUACAO = 'P'"));
  EXPECT_TRUE(form->ReenviarCFe(3, tape, forma, QStringLiteral("OP"), TTipoEnvioNFCe::TeCFE));
  EXPECT_EQ(cupomCampo(3, QStringLiteral("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')")), QStringLiteral("18/12/2026 10:15:00"));
  // Still one document: the coupon was known to the SAT, so the resend consulted it and did not
  // send it again.
  EXPECT_EQ(sat.recebidos.size(), 1);
  // A cancellation the SAT refuses keeps the coupon authorised; the next one cancels it.
  sat.statusCancelamento = QStringLiteral("06001");
  // Read from the row because the key was not known beforehand; it was filled in by the
  // authorisation.
  const QString chave = cupomCampo(3, QStringLiteral("CHAVE_ACESSO"));
  form->CancelarCFe(3, chave, QStringLiteral("Cliente desistiu"), tape, QStringLiteral("OP"), TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 3")), QStringLiteral("A"));
  const QString fita = tape->Lines().join(u'\n');
  // The text shown keeps the separator in front of the description, since the description is taken
  // from the answer together with the '|' before it.
  EXPECT_TRUE(fita.contains(QStringLiteral("Problema ao Cancelar CFe pelo SAT. ")) && fita.contains(QStringLiteral("06001: |Erro no cancelamento")))
      << fita.toStdString();
  sat.statusCancelamento = QStringLiteral("07000");
  form->CancelarCFe(3, chave, QStringLiteral("Cliente desistiu"), tape, QStringLiteral("OP"), TTipoEnvioNFCe::TeCFE);
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 3")), QStringLiteral("C"));
  EXPECT_FALSE(pdv.inTransaction());
}

TEST_F(NFCeTest, CFeRecusadoFicaEmProcessamentoEReenvioDesconhecidoEnviaDeNovo) {
  cupom(3, QString(), QStringLiteral("00000000000"));
  recebimento(31, 3, 1, 200);
  prepara();
  // The SAT refuses the send. Unlike a rejected NFC-e, which returns to 'D', the coupon stays in
  // 'P' with its TX2 stored, and it is for ReenviarCFe() to find out what became of it.
  sat.statusEnvio = QStringLiteral("06001");
  TFormaEmissao forma;
  const TRetornoManager r = form->EnviarCFeSAT(3, tape, forma, TTipoEnvioNFCe::TeCFE);
  EXPECT_TRUE(r.descricaoRetorno.contains(QLatin1String("Problema ao Enviar CFe ao SAT: ")));
  EXPECT_EQ(cupomCampo(3, QStringLiteral("SITUACAO")), QStringLiteral("P"));
  EXPECT_TRUE(cupomCampo(3, QStringLiteral("TXT2")).startsWith(QLatin1String("Formato=tx2")));
  // Unknown to the SAT: back to 'D' and sent again.
  sat.statusEnvio = QStringLiteral("06000");
  EXPECT_TRUE(form->ReenviarCFe(3, tape, forma, QStringLiteral("OP"), TTipoEnvioNFCe::TeCFE));
  // Two documents, since the stub also counts the one it refused. The second send was possible
  // because the SAT did not know the coupon.
  EXPECT_EQ(sat.recebidos.size(), 2);
  EXPECT_EQ(cupomCampo(3, QStringLiteral("SITUACAO")), QStringLiteral("A"));
}

TEST_F(NFCeTest, RespostasDoSATSemSeparador) {
  // An answer without the configured separator cannot be split into fields. Each of the three
  // readers must raise an error rather than return a half-filled result.
  EXPECT_THROW(RetornoSAT::envio(QStringLiteral("000001 chave 06000"), QStringLiteral("|")), std::exception);
  EXPECT_THROW(RetornoSAT::cancelamento(QStringLiteral("x"), QStringLiteral("|")), std::exception);
  EXPECT_THROW(RetornoSAT::consulta(QStringLiteral("x"), QStringLiteral("|")), std::exception);
  // The description is everything from the third separator on, separator included, so a
  // description that itself contains '|' is not cut short.
  const RetornoSAT e = RetornoSAT::envio(QStringLiteral("1|K|06000|ok|mais"), QStringLiteral("|"));
  EXPECT_EQ(e.descricao, QStringLiteral("|ok|mais"));
  // Ten fields: the date is the fifth and is turned from 2026-12-18 into 18/12/2026, the coupon's
  // number is the seventh and the description is the last.
  const RetornoSAT c = RetornoSAT::consulta(QStringLiteral("K|3|06000|SAT|2026-12-18|10:15:00|42|1|0|emitido"), QStringLiteral("|"));
  EXPECT_EQ(c.dataEmissao, QStringLiteral("18/12/2026"));
  EXPECT_EQ(c.numeroCupom, QStringLiteral("42"));
  EXPECT_EQ(c.descricao, QStringLiteral("emitido"));
}

}  // namespace

// Stands outside the unnamed namespace because the program's entry point has to be in the global
// one.
EDOC_TEST_MAIN
