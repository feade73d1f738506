// The boleto registration service client against a stub service on 127.0.0.1: the JSON documents of
// the titles, the requests as the stub records them, what is written for each answer, the PDFs
// stored and printed, and the credential kept out of every message.
#include "finance/receivables/PlugBoleto.h"
#include "finance/receivables/PlugBoletoJSON.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/tests/librarytest.h"
#include "platform/net/charset.h"
#include "platform/net/json.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/net/testing/testcertificates.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/ui/controls.h"

#include <QApplication>
#include <QFile>

using namespace zorda::receivables;
using namespace zorda::ui;
using zorda::net::JsonValue;
using zorda::net::testing::RecordedRequest;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

// The credential configura puts in the environment and the token-sh header must carry. semToken
// searches messages for it literally, so it has to be a text that no ordinary message could
// contain by chance.
const QByteArray kToken = "0123456789abcdef0123456789abcdef";
// The stub's rendering answer. Its size is compared with the stored blob and its bytes with the
// file handed to the launcher, so the line breaks count too.
const QByteArray kPdf = "%PDF-1.4\n% boleto\n%%EOF\n";

// Fixture for the service client. Its settings travel through process environment variables and
// its clock through a global function, so SetUp installs both and TearDown must undo both. Tests
// drive the client through two queries: titulos, which picks the titles up to :ATE, and
// observacao, which reads the message text of the account.
class PlugBoletoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // No test creates this file. Pointing at it keeps a settings file of the workstation from
    // supplying values, so what configura sets is what counts.
    qputenv("ZORDA_SETTINGS", dir.filePath(QStringLiteral("nenhum.ini")).toUtf8());
    configura(stub.url(QStringLiteral("/")).toString());
    // Waits of zero keep the tests from sleeping between polls. The two attempts set below are
    // what the download count in WhatIsNotRenderedOrNotAPdfIsNeverStored relies on.
    qputenv("ZORDA_PLUGBOLETO_ESPERA_PDF_MS", "0");
    qputenv("ZORDA_PLUGBOLETO_ESPERA_LOTE_MS", "0");
    qputenv("ZORDA_PLUGBOLETO_TENTATIVAS_PDF", "2");
    // The global clock is saved before it is replaced; in the other order TearDown would restore
    // the fixed clock.
    relogio = zorda::framework::relogioLocal;
    // The fixed day shows up in the stored file names, as in pb_16-12-2026_id1.pdf.
    zorda::framework::relogioLocal = [] { return QDateTime(QDate(2026, 12, 16), QTime(14, 5)); };
    // Account 10 is the one the titles query names as SEQ_CONTA_CORRENTE_DEFAULT. The titles are
    // inserted without TIPO_REMESSA, so a 'PM' on a title later shows that registration wrote it.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, DIGITO, TIPO_REMESSA)"
                        " VALUES (10, '55123', '4', 'PM')"));
    // The first arg() fills every %1 and the second the remaining %2. Title 2 thus becomes
    // 'NF-77/2' with bank number '102' and value 300; title 1 alone has 1234.5, which needs both a
    // thousands separator and a padded decimal.
    for (int t = 1; t <= 3; ++t)
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR,"
                          " DATA_EMISSAO, DATA_VENCIMENTO) VALUES (%1, 'NF-77/%1', '10%1', %2, DATE '2026-12-16', DATE '2027-01-15')")
               .arg(t)
               .arg(t == 1 ? QStringLiteral("1234.5") : QStringLiteral("300")));
    titulos.setConnection(&dm->Database1);
    observacao.setConnection(&dm->Database1);
    // Literal columns replace the joins a real title query would need. Document fields without a
    // column here come out as empty strings, which the expected documents rely on. Adding a column
    // can therefore change the expected body of TheRegistrationRequestByteForByte.
    titulos.sql().setText(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO, T.NUMERO_TITULO, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO,"
        " T.DATA_VENCIMENTO, 10 SEQ_CONTA_CORRENTE_DEFAULT, '55123' CONTA_CORRENTE_DEFAULT, 'Açougue São João Ágil' NOME_CLIENTE,"
        " 'Brasil' SacadoEnderecoPais, 2.5 VALOR_MULTA, 0 DESCONTO_ABATIMENTO, 0 DIAS_PROTESTO"
        " FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER <= :ATE ORDER BY T.SEQUENCIAL_TITULO_RECEBER"));
    // One title is the default. Tests that need two or three raise the limit before they open the
    // query.
    titulos.paramByName(QStringLiteral("ATE")).setAsInteger(1);
    // No test binds this parameter. It has the name of a column of titulos, so its value has to
    // come from the title row being processed.
    observacao.sql().setText(QStringLiteral(
        "SELECT OBSERVACAO_BOLETO FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT"));
  }
  void TearDown() override {
    // The clock is process-wide; left replaced, it would fix the date for whatever test runs next.
    zorda::framework::relogioLocal = relogio;
    // Environment variables outlive the fixture object. The list also holds those that single
    // tests set, such as the read timeout and the CA file; unsetting one that was never set does
    // no harm. A test that sets a new variable needs it added here.
    for (const char* v : {"ZORDA_SETTINGS", "ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_URL_DOWNLOAD", "ZORDA_PLUGBOLETO_CNPJ_SH",
                          "ZORDA_PLUGBOLETO_TOKEN_SH", "ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "ZORDA_PLUGBOLETO_ESPERA_PDF_MS",
                          "ZORDA_PLUGBOLETO_ESPERA_LOTE_MS", "ZORDA_PLUGBOLETO_TENTATIVAS_PDF", "ZORDA_PLUGBOLETO_READ_TIMEOUT_MS",
                          "ZORDA_SERVICES_CA_FILE"})
      qunsetenv(v);
    LibraryTest::TearDown();
  }
  // Points the client at a server and fills in the identifying settings. It may be called again in
  // the middle of a test, because the client reads the settings at each call: tests use this to
  // move from a closed port to the stub, or to a TLS server.
  void configura(QString base) {
    if (base.endsWith(u'/')) base.chop(1);
    qputenv("ZORDA_PLUGBOLETO_URL_BASE", base.toUtf8());
    // Downloads use the same base, so one stub serves both the requests and the PDFs.
    qputenv("ZORDA_PLUGBOLETO_URL_DOWNLOAD", base.toUtf8());
    qputenv("ZORDA_PLUGBOLETO_CNPJ_SH", "11222333000181");
    qputenv("ZORDA_PLUGBOLETO_TOKEN_SH", kToken);
    qputenv("ZORDA_PLUGBOLETO_CNPJ_CEDENTE", "44555666000181");
  }
  void exec(const QString& sql) { host.execute(sql); }
  // The column goes into the SQL as text, so an expression works as well, such as two columns
  // joined by ':'. A NULL column compares equal to QString().
  QString campo(const QString& coluna, int titulo) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %2").arg(coluna).arg(titulo));
  }
  // Everything a user or a log could have seen must be free of the token.
  void semToken(const ScriptedMessages& script, const QString& outros = QString()) {
    for (const auto& m : script.messages) EXPECT_FALSE(m.text.contains(QString::fromLatin1(kToken))) << m.text.toStdString();
    // Callers pass the joined log lines here; without that argument just the message boxes are
    // checked.
    EXPECT_FALSE(outros.contains(QString::fromLatin1(kToken)));
  }

  // GoogleTest builds a new fixture object for each test, so each starts with its own server,
  // without recorded requests or leftover answers.
  StubHttpServer stub;
  zorda::data::Query titulos;
  zorda::data::Query observacao;
  // Holds the clock found in SetUp until TearDown puts it back.
  std::function<QDateTime()> relogio;
};

// Returns the document of the first title. The query is closed and opened again so that rows
// changed through exec are read afresh and the cursor starts at the first row.
JsonValue documento(zorda::data::Query& titulos, zorda::data::Query* obs) {
  titulos.close();
  titulos.open();
  // The titles are written as a JSON array even when there is just one, hence the at(0).
  return JsonValue::parse(MontaJSONTitulos(&titulos, CamposJSONTitulo(), obs)).at(0);
}

// ---------------------------------------------------------------- the documents

TEST_F(PlugBoletoTest, RegistrationDocument) {
  struct Caso {
    const char* nome;
    QString observacao;
    QStringList mensagens;  // TituloMensagem01.. present, in order
  };
  // 99 letters and a point make one sentence of 100 characters. The expected message holds the
  // first 70 characters, so the closing point is cut off with the rest.
  const QString cem = QString(99, u'x') + u'.';
  // The observation is split into messages at its points. Text with no point gives no message at
  // all, not one unfinished message. Accents are dropped, and <valor_multa> becomes the row's 2.5
  // written as 2,50.
  const Caso casos[] = {
      {"two sentences", QStringLiteral("Não receber após o vencimento. Multa de <valor_multa> ao dia."),
       {QStringLiteral("Nao receber apos o vencimento."), QStringLiteral("Multa de 2,50 ao dia.")}},
      {"no point", QStringLiteral("Sem ponto final <valor_multa>"), {}},
      {"a long sentence", cem, {QString(70, u'x')}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = '%1'").arg(c.observacao));
    const JsonValue d = documento(titulos, &observacao);
    QStringList mensagens;
    for (int i = 1; i <= 8; ++i) {
      // The keys run from TituloMensagem01 to TituloMensagem08. A missing key is skipped while a
      // present but empty one would be collected, so the comparison tells the two apart.
      const QString chave = QStringLiteral("TituloMensagem0%1").arg(i);
      if (d.contains(chave)) mensagens << d.value(chave).toString();
    }
    EXPECT_EQ(mensagens, c.mensagens);
  }
  // The observation of the last case is still in the database, so this document carries exactly
  // one message.
  const JsonValue d = documento(titulos, &observacao);
  // 58 fixed fields plus that one message. The fixed fields are written even when the query has no
  // such column, as the empty SacadoEnderecoNumero shows.
  EXPECT_EQ(d.members().size(), size_t(58 + 1));
  EXPECT_EQ(d.members().front().first, u"TituloLocalPagamento");
  EXPECT_EQ(d.value(QStringLiteral("SacadoEnderecoNumero")), JsonValue(QString()));
  // 1234.5 goes out as text, with a point for the thousands, a comma for the decimals and two
  // decimal places.
  EXPECT_EQ(d.value(QStringLiteral("TituloValor")), JsonValue(QStringLiteral("1.234,50")));
  // The name is not treated like the messages: here ç and ã stay and just the capital Á loses its
  // accent, while the messages above lose theirs throughout.
  EXPECT_EQ(d.value(QStringLiteral("SacadoNome")), JsonValue(QStringLiteral("Açougue São João Agil")));
  EXPECT_EQ(d.value(QStringLiteral("SacadoEnderecoPais")), JsonValue(QStringLiteral("Brasil")));
  EXPECT_EQ(d.value(QStringLiteral("TituloDataVencimento")), JsonValue(QStringLiteral("15/01/2027")));

  // Four hexadecimal digits make one character here, whereas StringToHex below writes two for each
  // of its characters: 'A' is 41 and 'é' is E9. Its output is therefore not in the form this call
  // takes.
  EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("00E9")), QStringLiteral("é"));
  EXPECT_EQ(TFMXUtils::ReplaceHexToString(QStringLiteral("S\\u00e3o \\u20ac")), QStringLiteral("São €"));
  EXPECT_EQ(TFMXUtils::StringToHex(QStringLiteral("Aé")), QStringLiteral("41E9"));
  // The euro sign has no unaccented letter to fall back on and becomes a question mark.
  EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("Ação Ünica €")), QStringLiteral("Acao Unica ?"));
  // Opened again so that the query stands at its first row after the document was built from it.
  titulos.close();
  titulos.open();
  // An identifier made of digits is written as a bare number, any other as a quoted string: 12
  // against "ab-1".
  EXPECT_EQ(MontaJSONImpressao(&titulos, CamposJSONImpressao(), {QStringLiteral("12"), QStringLiteral("ab-1")}),
            QStringLiteral("{\"TipoImpressao\":0,\"Boletos\":[12,\"ab-1\"]}"));
}

// Amounts are written through their masks from the decimal the row holds, halves away from zero,
// with the workstation's separators: a binary rounding of 1,005 (stored just below its decimal)
// wrote 1,00.
TEST_F(PlugBoletoTest, AmountsAreTheirDecimalsThroughTheMasks) {
  // The figures are kept as text and placed in the SQL as literals, so the database holds the
  // exact decimal. Passing them through a double would bring in the very error this test looks
  // for.
  struct Caso {
    const char* valor;
    const char* valorJson;   // TituloValor, "#,##0.00"
    const char* mensagem;    // "<valor abatimento>" ",0.00" and "<valor_multa>" "####0.00" on the same figure
  };
  // Four figures end in half a cent and must go up, as 2.675 does to 2,68. 1.13 needs no rounding
  // and must stay 1,13, which catches code that cuts a product falling just under 113.
  const Caso casos[] = {
      {"1.005", "1,01", "Conceder Abatimento de R$1,01 sobre o Valor do Titulo e multa 1,01."},
      {"4.355", "4,36", "Conceder Abatimento de R$4,36 sobre o Valor do Titulo e multa 4,36."},
      {"2.675", "2,68", "Conceder Abatimento de R$2,68 sobre o Valor do Titulo e multa 2,68."},
      {"0.575", "0,58", "Conceder Abatimento de R$0,58 sobre o Valor do Titulo e multa 0,58."},
      {"1.13", "1,13", "Conceder Abatimento de R$1,13 sobre o Valor do Titulo e multa 1,13."},
  };
  // <valor abatimento> expands to a whole phrase, <valor_multa> to the number alone. The finished
  // sentence has 67 characters, within the 70 at which a message is cut, and its figures use
  // commas, so the final point is the one place it can be split.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = '<valor abatimento> e multa <valor_multa>.'"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    // The statement is closed before its text is replaced. One arg() fills every %1, giving the
    // value, the penalty and the discount the same figure, and the limit is bound anew for the new
    // text.
    titulos.close();
    titulos.sql().setText(QStringLiteral(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO, T.NUMERO_TITULO, %1 VALOR, T.ID_INTEGRACAO_PLUGBOLETO,"
        " T.DATA_VENCIMENTO, 10 SEQ_CONTA_CORRENTE_DEFAULT, '55123' CONTA_CORRENTE_DEFAULT, 'Açougue São João Ágil' NOME_CLIENTE,"
        " 'Brasil' SacadoEnderecoPais, %1 VALOR_MULTA, %1 DESCONTO_ABATIMENTO, 0 DIAS_PROTESTO"
        " FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER <= :ATE ORDER BY T.SEQUENCIAL_TITULO_RECEBER")
                              .arg(QLatin1String(c.valor)));
    titulos.paramByName(QStringLiteral("ATE")).setAsInteger(1);
    const JsonValue d = documento(titulos, &observacao);
    EXPECT_EQ(d.value(QStringLiteral("TituloValor")).toString(), QString::fromUtf8(c.valorJson));
    EXPECT_EQ(d.value(QStringLiteral("TituloMensagem01")).toString(), QString::fromUtf8(c.mensagem));
  }
}

// ---------------------------------------------------------------- registration

// One registration request as it goes over the wire: path, headers and a Windows-1252 body.
TEST_F(PlugBoletoTest, TheRegistrationRequestByteForByte) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Cobrança até o vencimento.'"));
  stub.setAnswer(QStringLiteral("/api/v1/boletos/lote"),
                 StubAnswer::json(200, "{\"_status\":\"sucesso\",\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"Hk2-9x_1\"}],\"_falha\":[]}}"));
  // The caller opens the titles; the observation query is handed over unopened and left to the
  // client.
  titulos.open();
  ScriptedMessages script;
  // Without a log control, problems would come up as message boxes, which is why the empty script
  // is checked at the end.
  IncluirBoletosPlugBoleto(titulos, &observacao, nullptr);
  // Fatal on failure, because the checks below read the last recorded request and need one to
  // exist.
  ASSERT_EQ(stub.requestCount(), 1);
  const RecordedRequest r = stub.lastRequest();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/api/v1/boletos/lote");
  EXPECT_EQ(r.header("Content-Type"), "application/json");
  EXPECT_EQ(r.header("cnpj-sh"), "11222333000181");
  EXPECT_EQ(r.header("token-sh"), kToken);
  EXPECT_EQ(r.header("cnpj-cedente"), "44555666000181");
  // The credential travels in the service's own header, not as HTTP authorization.
  EXPECT_FALSE(r.hasHeader("Authorization"));
  // The comparison is of the whole body, so it also fixes the order of the fields and the absence
  // of spaces. The bank number 101 becomes TituloNossoNumero and NF-77/1 becomes
  // TituloNumeroDocumento. A zero DIAS_PROTESTO is written as "0", while fields without a column
  // stay "".
  QString esperado = QStringLiteral("[{\"TituloLocalPagamento\":\"\",\"CedenteContaNumero\":\"55123\",\"CedenteContaNumeroDV\":\"\","
                                    "\"CedenteConvenioNumero\":\"\",\"CedenteContaCodigoBanco\":\"\",\"SacadoCPFCNPJ\":\"\",\"SacadoEmail\":\"\","
                                    "\"SacadoEnderecoNumero\":\"\",\"SacadoEnderecoBairro\":\"\",\"SacadoEnderecoCep\":\"\","
                                    "\"SacadoEnderecoCidade\":\"\",\"SacadoEnderecoComplemento\":\"\",\"SacadoEnderecoLogradouro\":\"\","
                                    "\"SacadoEnderecoPais\":\"Brasil\",\"SacadoEnderecoUf\":\"\",\"SacadoNome\":\"Açougue São João Agil\","
                                    "\"SacadoTelefone\":\"\",\"SacadoCelular\":\"\",\"TituloDataEmissao\":\"\","
                                    "\"TituloDataVencimento\":\"15/01/2027\",\"TituloNossoNumero\":\"101\","
                                    "\"TituloNumeroDocumento\":\"NF-77/1\",\"TituloValor\":\"1.234,50\",\"TituloAceite\":\"\","
                                    "\"TituloDocEspecie\":\"\",\"TituloCodDesconto\":\"\",\"TituloDataDesconto\":\"\","
                                    "\"TituloValorDescontoTaxa\":\"\",\"TituloCodDesconto2\":\"\",\"TituloDataDesconto2\":\"\","
                                    "\"TituloValorDescontoTaxa2\":\"\",\"TituloCodigoJuros\":\"\",\"TituloDataJuros\":\"\","
                                    "\"TituloValorJuros\":\"\",\"TituloCodigoMulta\":\"\",\"TituloDataMulta\":\"\","
                                    "\"TituloValorMultaTaxa\":\"\",\"TituloCodProtesto\":\"\",\"TituloPrazoProtesto\":\"0\","
                                    "\"TituloCodBaixaDevolucao\":\"\",\"TituloPrazoBaixa\":\"\",\"TituloSacadorAvalista\":\"\","
                                    "\"TituloSacadorAvalistaEndereco\":\"\",\"TituloSacadorAvalistaCidade\":\"\","
                                    "\"TituloSacadorAvalistaCEP\":\"\",\"TituloSacadorAvalistaUF\":\"\","
                                    "\"TituloInscricaoSacadorAvalista\":\"\",\"TituloEmissaoBoleto\":\"\",\"TituloCategoria\":\"\","
                                    "\"TituloPostagemBoleto\":\"\",\"TituloCodEmissaoBloqueto\":\"\",\"TituloOutrosAcrescimos\":\"\","
                                    "\"TituloInformacoesAdicionais\":\"\",\"TituloInstrucoes\":\"\",\"TituloParcela\":\"\","
                                    "\"TituloVariacaoCarteira\":\"\",\"TituloCodigoReferencia\":\"\",\"TituloTipoCobranca\":\"\","
                                    "\"TituloMensagem01\":\"Cobranca ate o vencimento.\"}]");
  // In Windows-1252 an accented letter is one byte; in UTF-8 the same letter takes two, so a body
  // in the wrong encoding differs here.
  EXPECT_EQ(r.body, zorda::net::encodeText(esperado, zorda::net::Charset::Windows1252));
  // Checks two letters by their bytes, independently of encodeText, which built the expected body
  // above. Each hex escape ends because the next letter, 'o', is not a hexadecimal digit; a letter
  // from a to f there would be swallowed by the escape.
  EXPECT_TRUE(r.body.contains("A\xe7ougue S\xe3o"));
  // Registration writes two columns on the title: the service's identifier and the TIPO_REMESSA of
  // account 10.
  EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO || ':' || TIPO_REMESSA"), 1), u"Hk2-9x_1:PM");
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(PlugBoletoTest, RegistrationOutcomes) {
  // One service answer and what must follow from it on the title, in the log and in message boxes.
  struct Caso {
    const char* nome;
    StubAnswer resposta;
    // Decides whether the call gets a log control; without one, the reports turn into boxes.
    bool comLog;
    QString registrado;   // ID_INTEGRACAO_PLUGBOLETO afterwards
    QStringList log;      // lines of the log
    QStringList caixas;   // message boxes
  };
  const QString naoIncluido = QStringLiteral("Boleto com título nosso número 101 não foi incluído. ");
  const QString aviso400 = QStringLiteral(" Boleto 101 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou"
                                          " Cedente Convenio Número. Campos Obrigatórios.");
  // The reasons are an object inside the failure entry. The report shows its content as JSON text
  // without the outer braces, so the key and its quotation marks appear in the message.
  const QByteArray falha = "{\"_dados\":{\"_sucesso\":[],\"_falha\":[{\"_erro\":{\"erros\":{\"SacadoCPFCNPJ\":\"Número inválido\"}}}]}}";
  // With a log the reports go there and no box appears, except for status 400, which adds a box to
  // its log line and without a log shows two boxes. Statuses 400 and 403 have texts of their own;
  // 401, 500 and unusable answers share the prefix naoIncluido followed by the reason. A status of
  // 200 is not enough: without a valid identifier the title stays unregistered.
  const Caso casos[] = {
      {"success", StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"abc123\"}],\"_falha\":[]}}"), true,
       QStringLiteral("abc123"), {QStringLiteral("Boleto com título nosso número 101 foi incluído.")}, {}},
      {"refused by the service", StubAnswer::json(200, falha), true, QString(),
       {QStringLiteral("Ocorreu um erro:\"SacadoCPFCNPJ\":\"Número inválido\"")}, {}},
      {"refused, its accents escaped on the wire",
       StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[],\"_falha\":[{\"_erro\":{\"erros\":{\"SacadoCPFCNPJ\":"
                             "\"N\\u00famero inv\\u00e1lido\"}}}]}}"),
       true, QString(), {QStringLiteral("Ocorreu um erro:\"SacadoCPFCNPJ\":\"Número inválido\"")}, {}},
      {"refused, no log", StubAnswer::json(200, falha), false, QString(), {},
       {QStringLiteral("Ocorreu um erro:\"SacadoCPFCNPJ\":\"Número inválido\"")}},
      {"400 with log", StubAnswer::json(400, "{}"), true, QString(),
       {QStringLiteral("Boleto com o título nosso número 101 não foi incluído. \nVerifique os campos Cedente Conta Número, Cedente"
                       " Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ")},
       {aviso400}},
      {"400 without log", StubAnswer::json(400, "{}"), false, QString(), {}, {QStringLiteral("HTTP/1.1 400 Bad Request"), aviso400}},
      {"403 with log", StubAnswer::json(403, "{}"), true, QString(),
       {naoIncluido + QStringLiteral("\nNúmero do Banco, Conta e/ou Dígito Verificador Inválidos. ")}, {}},
      {"403 without log", StubAnswer::json(403, "{}"), false, QString(), {},
       {QStringLiteral(" Boleto 101 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")}},
      {"401", StubAnswer::json(401, "{}"), false, QString(), {},
       {naoIncluido + QStringLiteral("O serviço de registro de boletos respondeu com o status 401.")}},
      {"500", StubAnswer::json(500, "{}"), true, QString(),
       {naoIncluido + QStringLiteral("O serviço de registro de boletos respondeu com o status 500.")}, {}},
      {"not JSON", StubAnswer::text(200, "<html>ok</html>"), false, QString(), {},
       {naoIncluido + QStringLiteral("A resposta do serviço de registro não é um JSON válido.")}},
      {"no id", StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{}]}}"), false, QString(), {},
       {naoIncluido + QStringLiteral("A resposta do serviço de registro não traz o identificador do boleto.")}},
      {"bad id", StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"../x\"}]}}"), false, QString(), {},
       {naoIncluido + QStringLiteral("O identificador devolvido pelo serviço de registro é inválido.")}},
      {"an id as a huge number", StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":1e400}]}}"), true, QString(),
       {naoIncluido + QStringLiteral("O identificador devolvido pelo serviço de registro é inválido.")}, {}},
      {"an id as a negative number", StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":-5}]}}"), false, QString(),
       {}, {naoIncluido + QStringLiteral("O identificador devolvido pelo serviço de registro é inválido.")}},
      {"refused without its reasons", StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[],\"_falha\":[{\"_erro\":{}}]}}"), true,
       QString(), {naoIncluido + QStringLiteral("O serviço de registro de boletos recusou o boleto sem informar o motivo.")}, {}},
      {"refused with null reasons", StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[],\"_falha\":[{\"_erro\":{\"erros\":null}}]}}"),
       false, QString(), {}, {naoIncluido + QStringLiteral("O serviço de registro de boletos recusou o boleto sem informar o motivo.")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The cases share title 1. Without this reset the identifier from the "success" case would
    // still be there when the next cases expect none.
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL, TIPO_REMESSA = NULL"));
    stub.setAnswer(QStringLiteral("/api/v1/boletos/lote"), c.resposta);
    TRichEdit log(nullptr, nullptr, QStringLiteral("log"));
    // Reopened to read the row as just reset and to start from the first title again.
    titulos.close();
    titulos.open();
    ScriptedMessages script;
    // The boxes have to be scripted before the call, in the order they will appear.
    for (const QString& m : c.caixas) script.expectMessage(m);
    IncluirBoletosPlugBoleto(titulos, &observacao, c.comLog ? &log : nullptr);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), 1), c.registrado);
    // The 400 entry contains a line break of its own. Joining both sides makes the comparison
    // independent of whether the control counts that entry as one line or two.
    EXPECT_EQ(log.Lines().join(u'\n'), c.log.join(u'\n'));
    // A line is looked at just when one is expected. Green marks a registered title and red a
    // failure, matching whether an identifier was stored.
    if (!c.log.isEmpty()) {
      EXPECT_EQ(log.lineColor(0), c.registrado.isEmpty() ? QColor(255, 0, 0) : QColor(0, 128, 0));
    }
    semToken(script, log.Lines().join(u'\n'));
  }
}

// A refused connection and a silent service leave the title unregistered, each reported, and the
// next title still goes.
TEST_F(PlugBoletoTest, ADeadServiceIsReportedAndTheNextTitleGoesOn) {
  titulos.paramByName(QStringLiteral("ATE")).setAsInteger(2);
  {
    // This server exists to obtain a port and is then destroyed, so a connection to its address is
    // refused. The address is copied first, since the object is gone afterwards.
    auto fechado = std::make_unique<StubHttpServer>();
    const QString url = fechado->url(QStringLiteral("/")).toString();
    fechado.reset();
    configura(url);
    titulos.open();
    ScriptedMessages script;
    // One box for each title: the refusal for 101 must not keep 102 from being tried.
    for (const char* n : {"101", "102"})
      script.expectMessage(QStringLiteral("Boleto com título nosso número %1 não foi incluído. Serviço de registro de boletos"
                                          " indisponível: conexão recusada.").arg(QString::fromLatin1(n)));
    IncluirBoletosPlugBoleto(titulos, &observacao, nullptr);
    EXPECT_EQ(script.verify(), QString());
    semToken(script);
  }
  configura(stub.url(QStringLiteral("/")).toString());
  // The client gives up after 200 ms while the stub stays silent for 2000, so the timeout is sure
  // to come first. Raising this value towards the silence would make the test unreliable.
  qputenv("ZORDA_PLUGBOLETO_READ_TIMEOUT_MS", "200");
  // The answers are used in the order of the requests: the silence meets title 101 and the
  // identifier B2 title 102.
  stub.setAnswers(QStringLiteral("/api/v1/boletos/lote"),
                  {StubAnswer::silence(2000), StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"B2\"}]}}")});
  titulos.close();
  titulos.open();
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Boleto com título nosso número 101 não foi incluído. Serviço de registro de boletos indisponível:"
                                      " tempo de espera esgotado."));
  IncluirBoletosPlugBoleto(titulos, &observacao, nullptr);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), 1), QString());
  EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), 2), u"B2");
}

// One title's trouble stays that title's: an identifier the title cannot hold, or a database error
// storing it, is logged for that title as it happens, and the titles after it are still sent,
// registered and logged.
TEST_F(PlugBoletoTest, ATitleThatCannotBeStoredIsLoggedAndTheBatchGoesOn) {
  // Builds the answer for a registered title around the given identifier.
  const auto sucesso = [](const QByteArray& id) {
    return StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"" + id + "\"}],\"_falha\":[]}}");
  };
  const QString naoIncluido = QStringLiteral("Boleto com título nosso número 102 não foi incluído. ");
  // id2 is what the service returns for the second title. prepara is a statement run before the
  // case, or null when the database needs no change. falha is the log line expected between the
  // two successes.
  const struct {
    const char* nome;
    QByteArray id2;
    const char* prepara;
    QString falha;
  } casos[] = {
      {"an identifier longer than its column", QByteArray(10000, 'A'), nullptr,
       naoIncluido + QStringLiteral("O identificador devolvido pelo serviço de registro é inválido.")},
      {"the update refused by the database", "B2",
       "ALTER TABLE ZORDA_FIN.TITULO_RECEBER ADD CONSTRAINT CK_TESTE_ID_PLUGBOLETO CHECK (ID_INTEGRACAO_PLUGBOLETO <> 'B2')",
       naoIncluido + QStringLiteral("O registro do serviço (identificador B2) não pôde ser gravado no título: ORA-02290: check"
                                    " constraint (ZORDA_FIN.CK_TESTE_ID_PLUGBOLETO) violated")},
  };
  titulos.paramByName(QStringLiteral("ATE")).setAsInteger(3);
  // Sixty characters, the column's size, are still stored.
  const QByteArray sessenta(60, 'C');
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL, TIPO_REMESSA = NULL"));
    // A check constraint lets NULL pass, so it can be added to the rows just reset. The test does
    // not drop it, so a case added after this one would run with it still in place.
    if (c.prepara) exec(QString::fromUtf8(c.prepara));
    // Clears the requests of the previous case, so that the count of three below belongs to this
    // one.
    stub.clearRequests();
    stub.setAnswers(QStringLiteral("/api/v1/boletos/lote"), {sucesso("A1"), sucesso(c.id2), sucesso(sessenta)});
    TRichEdit log(nullptr, nullptr, QStringLiteral("log"));
    titulos.close();
    titulos.open();
    ScriptedMessages script;
    IncluirBoletosPlugBoleto(titulos, &observacao, &log);
    EXPECT_EQ(script.verify(), QString());
    // Title 102 fails after its request was answered, and 103 is still sent. In the constraint
    // case the service has already registered the boleto although the title holds nothing, so the
    // log line has to name the identifier B2.
    EXPECT_EQ(stub.requestCount(), 3);
    EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO || ':' || TIPO_REMESSA"), 1), u"A1:PM");
    EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), 2), QString());
    EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), 3), QString::fromLatin1(sessenta));
    // Each title's line in the order the titles were sent, in its colour.
    EXPECT_EQ(log.Lines(), (QStringList{QStringLiteral("Boleto com título nosso número 101 foi incluído."), c.falha,
                                        QStringLiteral("Boleto com título nosso número 103 foi incluído.")}));
    EXPECT_EQ(log.lineColor(0), QColor(0, 128, 0));
    EXPECT_EQ(log.lineColor(1), QColor(255, 0, 0));
    EXPECT_EQ(log.lineColor(2), QColor(0, 128, 0));
    semToken(script, log.Lines().join(u'\n'));
  }
}

// Missing configuration stops the whole call with an exception, unlike the trouble of a single
// title, which is reported while the batch goes on.
TEST_F(PlugBoletoTest, AMissingSettingIsRefusedBeforeAnyRequest) {
  for (const char* v : {"ZORDA_PLUGBOLETO_URL_BASE", "ZORDA_PLUGBOLETO_TOKEN_SH", "ZORDA_PLUGBOLETO_CNPJ_CEDENTE"}) {
    SCOPED_TRACE(v);
    // The value is kept and put back at the end of the round, so that exactly one setting is
    // missing each time.
    const QByteArray antes = qgetenv(v);
    qunsetenv(v);
    titulos.close();
    titulos.open();
    try {
      IncluirBoletosPlugBoleto(titulos, &observacao, nullptr);
      ADD_FAILURE() << "no refusal";
    } catch (const Error& e) {
      // The message names the setting, not the environment variable, so each variable is mapped to
      // the name the user will read.
      const QString nome = QString::fromLatin1(v) == QLatin1String("ZORDA_PLUGBOLETO_URL_BASE")   ? QStringLiteral("UrlBasePlugBoleto")
                           : QString::fromLatin1(v) == QLatin1String("ZORDA_PLUGBOLETO_TOKEN_SH") ? QStringLiteral("TokenSoftwareHouse")
                                                                                                 : QStringLiteral("CnpjCedente");
      EXPECT_EQ(e.text(), QStringLiteral("Registro de boletos não configurado: ") + nome + QStringLiteral(" não informado."));
    }
    qputenv(v, antes);
  }
  EXPECT_EQ(stub.requestCount(), 0);
  // A settings file others can read holds no token.
  qunsetenv("ZORDA_PLUGBOLETO_TOKEN_SH");
  // With the variable gone, the file is the one remaining source of the token.
  const QString ini = dir.filePath(QStringLiteral("zorda.ini"));
  QFile f(ini);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[plugboleto]\ntoken_software_house=" + kToken + "\n");
  f.close();
  // Read permission for other users is what brings the refusal. It is set explicitly, so the
  // outcome does not depend on the umask of the process.
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  qputenv("ZORDA_SETTINGS", ini.toUtf8());
  try {
    IncluirBoletosPlugBoleto(titulos, &observacao, nullptr);
    ADD_FAILURE() << "no refusal";
  } catch (const Error& e) {
    EXPECT_TRUE(e.text().contains(QStringLiteral("pode ser lido por outros usuários")));
    // The refusal may say what is wrong with the file but must not quote what is in it.
    EXPECT_FALSE(e.text().contains(QString::fromLatin1(kToken)));
  }
  EXPECT_EQ(stub.requestCount(), 0);
}

// ---------------------------------------------------------------- PDFs

class PdfTest : public PlugBoletoTest {
 protected:
  // Starts from three titles already registered as id1 to id3 and a stub that plays the rendering
  // steps: the state of the boletos, the request that returns a protocol, and the download under
  // that protocol.
  void SetUp() override {
    PlugBoletoTest::SetUp();
    titulos.paramByName(QStringLiteral("ATE")).setAsInteger(3);
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = 'id' || SEQUENCIAL_TITULO_RECEBER"));
    // Answers with one entry for each identifier asked for. With "id1,id2" the first is added
    // while the text is just "[" and gets no comma; the second gets one. An empty list gives an
    // empty array, since empty parts are skipped.
    stub.setHandler(QStringLiteral("/api/v1/boletos"), [](const RecordedRequest& r) {
      QByteArray dados = "[";
      for (const QString& id : r.queryValue(QStringLiteral("IdIntegracao")).split(u',', Qt::SkipEmptyParts))
        dados += (dados.size() > 1 ? "," : "") + ("{\"idintegracao\":\"" + id.toUtf8() + "\",\"situacao\":\"SALVO\",\"motivo\":\"\"}");
      return StubAnswer::json(200, "{\"_dados\":" + dados + "]}");
    });
    stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote"), StubAnswer::json(200, "{\"_dados\":{\"protocolo\":\"P-77\"}}"));
    // The path ends in the protocol the rendering request returned; the two must be changed
    // together.
    stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote/P-77"), StubAnswer::text(200, kPdf, "application/pdf"));
  }
  // Lists the stored PDFs in the order they were written, as title:file:origin:value. The value
  // uses a decimal comma, so "1234,5,2:" is the value 1234,5 followed by the row of title 2.
  QString guardados() {
    return scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || NOME_ARQUIVO || ':' || ORIGEM || ':' || VALOR_BOLETO, ',')"
                                 " WITHIN GROUP (ORDER BY ID_TITULO_RECEBER_BOLETO) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO"));
  }
};

TEST_F(PdfTest, EachRegisteredTitleIsRenderedAndStored) {
  // Without an identifier title 3 has nothing to ask the service for, and the list below must
  // leave it out.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 3"));
  titulos.open();
  GerarPdfBoletosPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QStringLiteral("2ª via"));
  // The query is not reopened between the calls, yet both titles are stored twice: each call works
  // from the first row, and this origin stores a new PDF every time.
  GerarPdfBoletosPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
  EXPECT_EQ(guardados(), QStringLiteral("1:pb_16-12-2026_id1.pdf:M:1234,5,2:pb_16-12-2026_id2.pdf:M:300,"
                                        "1:pb_16-12-2026_id1.pdf:M:1234,5,2:pb_16-12-2026_id2.pdf:M:300"));
  // Any row will do, because the stub returns the same PDF for each title.
  EXPECT_EQ(scalar(QStringLiteral("SELECT DBMS_LOB.GETLENGTH(BOLETO_IMPRESSO) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE ROWNUM = 1")),
            QString::number(kPdf.size()));
  // The e-document flow stores once: title 1 already has its PDF, 3 now registered gets one.
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 2"));
  // Together with the deletion before it, this leaves the first stored row, which belongs to title
  // 1 and has origin M.
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE ID_TITULO_RECEBER_BOLETO > 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = 'id3' WHERE SEQUENCIAL_TITULO_RECEBER = 3"));
  titulos.close();
  titulos.open();
  GerarPdfBoletosPlugBoleto(titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
  // The second call must add nothing, as by now the three titles have a PDF.
  GerarPdfBoletosPlugBoleto(titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
  // Title 1 keeps its earlier row with origin M; those the e-document flow added have origin A.
  EXPECT_EQ(guardados(), QStringLiteral("1:pb_16-12-2026_id1.pdf:M:1234,5,2:pb_16-12-2026_id2.pdf:A:300,3:pb_16-12-2026_id3.pdf:A:300"));
}

TEST_F(PdfTest, WhatIsNotRenderedOrNotAPdfIsNeverStored) {
  titulos.paramByName(QStringLiteral("ATE")).setAsInteger(1);
  titulos.open();
  // "_dados" empty: skipped.
  stub.setHandler(QStringLiteral("/api/v1/boletos"), [](const RecordedRequest&) { return StubAnswer::json(200, "{\"_dados\":[]}"); });
  GerarPdfBoletosPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
  // Just the question about the state was sent; without an entry in the answer no rendering is
  // asked for.
  EXPECT_EQ(stub.requests().size(), 1);
  // An HTML page answered with 200 is fetched again and then refused, naming the boleto and status.
  stub.setHandler(QStringLiteral("/api/v1/boletos"), [](const RecordedRequest&) {
    return StubAnswer::json(200, "{\"_dados\":[{\"idintegracao\":\"id1\",\"situacao\":\"SALVO\"}]}");
  });
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote/P-77"), StubAnswer::text(200, "<html>aguarde</html>", "text/html"));
  // Clears the record so that the downloads counted below belong to this call.
  stub.clearRequests();
  try {
    GerarPdfBoletosPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString());
    ADD_FAILURE() << "no refusal";
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("O PDF do boleto 101 não foi obtido do serviço de registro (status 200)."));
  }
  // Downloads are told apart by the protocol at the end of their path. Two is the number of
  // attempts set in SetUp.
  int downloads = 0;
  for (const auto& r : stub.requests()) downloads += r.path.endsWith(QStringLiteral("/P-77")) ? 1 : 0;
  EXPECT_EQ(downloads, 2);
  EXPECT_EQ(guardados(), QString());
  // "FALHA" in the rendering answer: the warning, the reason, and the silent end.
  stub.setHandler(QStringLiteral("/api/v1/boletos"), [](const RecordedRequest&) {
    return StubAnswer::json(200, "{\"_dados\":[{\"idintegracao\":\"id1\",\"situacao\":\"SALVO\",\"motivo\":\"CEP do sacado inválido\"}]}");
  });
  stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote"), StubAnswer::json(200, "{\"_dados\":{\"situacao\":\"FALHA\"}}"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."));
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("CEP do sacado inválido"));
  // EAbort ends the operation without another message, the two boxes having already told the user.
  // The unusable PDF above raises an Error with a text instead.
  EXPECT_THROW(GerarPdfBoletosPlugBoleto(titulos, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), QString()), EAbort);
  EXPECT_EQ(script.verify(), QString());
  // The rendering answer says FALHA without a reason, so the client asks for the state once more
  // and takes the reason from "motivo". That is why the last request is this question.
  EXPECT_EQ(stub.lastRequest().target, "/api/v1/boletos?idIntegracao=id1");
  semToken(script);
}

TEST_F(PdfTest, TheBatchIsPrintedOrOpened) {
  titulos.open();
  for (const char* acao : {"Print", "Open"}) {
    // Records what would be printed or opened instead of starting a program. A new one in each
    // round keeps the count at one.
    zorda::printing::RecordingLauncher launcher;
    ImprimirLoteBoletosPlugBoleto(titulos, QString::fromLatin1(acao), nullptr, QString());
    ASSERT_EQ(launcher.requests.size(), 1);
    EXPECT_EQ(launcher.requests.at(0).verb, QString::fromLatin1(acao).toLower());
    EXPECT_TRUE(launcher.requests.at(0).fileName.endsWith(QStringLiteral("/NORVALISPlugBoleto.pdf")));
    // The launcher gets a file name, not the content, so the file must still exist when the call
    // returns.
    QFile f(launcher.requests.at(0).fileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kPdf);
  }
  const auto pedidos = stub.requests();
  // The batch asks once for its three identifiers together, and the next request has them rendered
  // as one PDF.
  EXPECT_EQ(pedidos.at(0).target, "/api/v1/boletos?IdIntegracao=id1,id2,id3");
  EXPECT_EQ(pedidos.at(1).body, "{\"TipoImpressao\":0,\"Boletos\":[\"id1\",\"id2\",\"id3\"]}");
}

TEST_F(PdfTest, ABatchWithoutIdsOrRefusedByTheService) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = NULL"));
  titulos.open();
  TRichEdit log(nullptr, nullptr, QStringLiteral("log"));
  zorda::printing::RecordingLauncher launcher;
  // The folder is passed with its closing slash, and the file goes there instead of to the default
  // place used when the text is empty.
  ImprimirLoteBoletosPlugBoleto(titulos, QStringLiteral("Print"), &log, dir.path() + u'/');
  // Having no identifiers is logged but does not end the call: the rendering is still requested,
  // with an empty list, and its answer still reaches the launcher.
  EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("Não foi possível solicitar os Boletos")});
  EXPECT_EQ(stub.requests().at(1).body, "{\"TipoImpressao\":0,\"Boletos\":[]}");
  EXPECT_EQ(launcher.requests.at(0).fileName, dir.filePath(QStringLiteral("NORVALISPlugBoleto.pdf")));
  for (int status : {400, 401, 403, 404}) {
    SCOPED_TRACE(status);
    stub.setAnswer(QStringLiteral("/api/v1/boletos/impressao/lote"), StubAnswer::json(status, "{}"));
    // Forgets the print of the earlier call, so that the empty list below proves nothing was
    // launched for this status.
    launcher.requests.clear();
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "));
    // Each of these statuses gives the same warning and then the silent end.
    EXPECT_THROW(ImprimirLoteBoletosPlugBoleto(titulos, QStringLiteral("Print"), nullptr, QString()), EAbort);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(launcher.requests.isEmpty());
  }
}

// HTTPS: the service behind a certificate of the configured CA works; without that CA it is refused.
TEST_F(PlugBoletoTest, HttpsIsVerified) {
  // A second server, because this one speaks TLS; the fixture's own stub is not used in this test.
  StubHttpServer seguro;
  seguro.useTls(zorda::net::testing::testServerCertificate(), zorda::net::testing::testServerKey());
  seguro.setAnswer(QStringLiteral("/api/v1/boletos/lote"),
                   StubAnswer::json(200, "{\"_dados\":{\"_sucesso\":[{\"idintegracao\":\"T1\"}]}}"));
  configura(seguro.url(QStringLiteral("/")).toString());
  titulos.open();
  {
    ScriptedMessages script;
    // No CA file is configured yet, so the certificate is not accepted. The title is reported like
    // one whose service cannot be reached, and the call does not throw.
    script.expectMessage(QStringLiteral("Boleto com título nosso número 101 não foi incluído. Serviço de registro de boletos"
                                        " indisponível: falha na conexão segura."));
    IncluirBoletosPlugBoleto(titulos, &observacao, nullptr);
    EXPECT_EQ(script.verify(), QString());
  }
  const QString ca = dir.filePath(QStringLiteral("ca.pem"));
  QFile f(ca);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(zorda::net::testing::testCaCertificate().toPem());
  f.close();
  // The CA is picked up at the next call, with the server and its certificate unchanged, so the CA
  // file is what makes the difference.
  qputenv("ZORDA_SERVICES_CA_FILE", ca.toUtf8());
  titulos.close();
  titulos.open();
  ScriptedMessages script;
  IncluirBoletosPlugBoleto(titulos, &observacao, nullptr);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(campo(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), 1), u"T1");
}

}  // namespace

int main(int argc, char** argv) {
  // Created before any fixture and alive until the tests have finished, since Qt's widgets and
  // event-driven classes need an application object.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
