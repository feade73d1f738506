// "Impressão a &Laser" of the billed-invoice boleto form on the demo plant's Bradesco account 2371
// (agency 1234, account 0012345, wallet 09, numbering per account from 500): the pages printed on
// the page printer, the nosso números drawn and stored, and the runs refused before anything is drawn.

#include "finance/receivables/Boleto.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/printing/report.h"
#include "platform/ui/scripted.h"
#include "printing/forms/U_Nota_Faturada_Detalhe_Impressao.h"

#include <QApplication>

using zorda::layouts::boleto::TF_Nota_Faturada_Detalhe_Impressao;
using namespace zorda::receivables;

namespace {

class BoletoLaserTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO) VALUES (7001, 1, TRUNC(SYSDATE), 'F')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " SITUACAO, ID_ESPECIE_COBRANCA) VALUES (7001, 7701, 1, 9001, 7001, 'F', 237)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, VALOR_TOTAL) VALUES (7001, 77001, 7001, 7001, 1, 9001,"
                        " DATE '2026-12-18', 1250.5)"));
    titulo(70011, QStringLiteral("77001/1"), 1000);
    titulo(70012, QStringLiteral("77001/2"), 250.5);
    exec(QStringLiteral("UPDATE ZORDA_FIN.PARAMETROS SET IMPRIME_BOLETO_LASER = 1 WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) SELECT 1, 1 FROM DUAL"
                        " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1)"));
  }
  void TearDown() override {
    if (formulario) formulario->Free();
    formulario = nullptr;
    LibraryTest::TearDown();
  }
  void exec(const QString& sql) { host.execute(sql); }
  void titulo(int seq, const QString& numero, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                        " NUMERO_TITULO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, DATA_EMISSAO,"
                        " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO) VALUES (%1, 1, 1, '%2', 9001, 237, 237, 2371,"
                        " DATE '2026-12-18', DATE '2027-01-15', DATE '2027-01-15', %3, 'G')")
             .arg(seq)
             .arg(numero)
             .arg(valor, 0, 'f', 2));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (%1, 7001, 7001)")
             .arg(seq));
  }
  TF_Nota_Faturada_Detalhe_Impressao* abre() {
    formulario = zorda::ui::create<TF_Nota_Faturada_Detalhe_Impressao>(&app);
    formulario->abre(1, 7001, false);
    formulario->Show();
    return formulario;
  }
  // Clicks the laser button as the user does; an abort ends the click.
  void laser(TF_Nota_Faturada_Detalhe_Impressao* f) {
    EXPECT_TRUE(f->B_ImpressaoLaser->isVisible());
    try {
      f->B_ImpressaoLaserClick(f->B_ImpressaoLaser);
    } catch (const zorda::ui::EAbort&) {
    }
  }
  QString numeros() {
    return scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || NUMERO_TITULO_BANCO, ',')"
                                 " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"
                                 " WHERE SEQUENCIAL_TITULO_RECEBER IN (70011, 70012)"));
  }
  static QString item(const zorda::printing::ReportPage& p, const char* nome) {
    const zorda::printing::ReportPageItem* i = p.find(QString::fromLatin1(nome));
    return i ? i->text : QStringLiteral("<sem %1>").arg(QString::fromLatin1(nome));
  }
  static DadosBancoBoleto bradesco(const QString& nossoNumero) {
    DadosBancoBoleto d;
    d.banco = QStringLiteral("237");
    d.agencia = QStringLiteral("1234");
    d.conta = QStringLiteral("0012345");
    d.carteira = QStringLiteral("9");
    d.nossoNumero = nossoNumero;
    return d;
  }
  static QString linhaBradesco(const QString& nossoNumero, double valor) {
    const DadosBancoBoleto d = bradesco(nossoNumero);
    const NossoNumeroBoleto nn = CalculaNossoNumero(d, QString());
    return FormataLinhaDigitavel(MontaLinhaDigitavel(
        MontaCodigoBarras(d.banco, FatorVencimento(QDate(2027, 1, 15)), CentavosBoleto(valor, QString(), d.banco), nn.campoLivre)));
  }
  TF_Nota_Faturada_Detalhe_Impressao* formulario = nullptr;
  zorda::printing::ReportCapture captura;
};

// Each open title of the selected invoice is numbered in the account's range and printed on its own
// A4 page, in the invoice's order, with the digitable line of its drawn number; the list then shows
// the titles again.
TEST_F(BoletoLaserTest, ImprimeUmaPaginaPorTituloComONossoNumeroSorteado) {
  TF_Nota_Faturada_Detalhe_Impressao* f = abre();
  EXPECT_EQ(f->CurrencyEdit1->Value(), 237);
  zorda::ui::ScriptedMessages script;
  laser(f);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(script.messages.isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("70011:501,70012:502"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_BOLETO FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 2371")),
            QStringLiteral("502"));
  ASSERT_EQ(captura.jobs.size(), 2);
  const struct {
    const char* numero;
    double valor;
    const char* documento;
  } esperados[] = {{"501", 1000, "77001/1"}, {"502", 250.5, "77001/2"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& job = captura.jobs.at(i);
    EXPECT_EQ(job.printerName, QString());  // the default page printer
    ASSERT_EQ(job.pages.pages.size(), 1);
    const auto& page = job.pages.pages.at(0);
    EXPECT_EQ(item(page, "ficha_linha"), linhaBradesco(QString::fromLatin1(esperados[i].numero), esperados[i].valor));
    EXPECT_EQ(item(page, "ficha_nosso_numero"),
              CalculaNossoNumero(bradesco(QString::fromLatin1(esperados[i].numero)), QString()).impresso);
    EXPECT_TRUE(page.texts().join(u'|').contains(QStringLiteral("Número do Documento|") + QString::fromLatin1(esperados[i].documento)))
        << page.texts().join(u'|').toStdString();
    EXPECT_TRUE(page.texts().join(u'|').contains(QStringLiteral("Açougue Boa Carne Ltda")));
  }
  EXPECT_TRUE(f->Q_Nota.isActive());
}

// A title the engine cannot compose (a value over 99.999.999,99) refuses the run before the first
// number is drawn: no title numbered, nothing printed.
TEST_F(BoletoLaserTest, UmTituloRecusadoParaAntesDeQualquerNumero) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 100000000 WHERE SEQUENCIAL_TITULO_RECEBER = 70012"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abre();
  zorda::ui::ScriptedMessages script;
  laser(f);
  ASSERT_EQ(script.messages.size(), 1);
  EXPECT_EQ(script.messages.at(0).type, zorda::ui::TMsgDlgType::mtError);
  EXPECT_TRUE(script.messages.at(0).text.startsWith(QStringLiteral("Título 77001/2"))) << script.messages.at(0).text.toStdString();
  EXPECT_EQ(numeros(), QStringLiteral("70011:,70012:"));
  EXPECT_TRUE(captura.jobs.isEmpty());
}

// An account that prints through the COM component is refused at the pre-check with the engine's
// text; an account whose layout is not homologated is warned about and prints nothing. Neither draws a number.
TEST_F(BoletoLaserTest, ContaComponenteCOMEHomologacaoNaoSorteiamNada) {
  {
    exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
    TF_Nota_Faturada_Detalhe_Impressao* f = abre();
    zorda::ui::ScriptedMessages script;
    script.expectMessage(zorda::ui::TMsgDlgType::mtError,
                         QStringLiteral("A conta 0012345 imprime boletos pelo componente COM (UTILIZA_COBREBEMX = 1), que não existe"
                                        " nesta versão. Nenhum boleto foi gerado."));
    laser(f);
    EXPECT_EQ(script.verify(), QString());
    exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 0 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
    formulario->Free();
    formulario = nullptr;
  }
  {
    exec(QStringLiteral("DELETE ZORDA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
    TF_Nota_Faturada_Detalhe_Impressao* f = abre();
    zorda::ui::ScriptedMessages script;
    laser(f);
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages.at(0).text.startsWith(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta")));
  }
  EXPECT_EQ(numeros(), QStringLiteral("70011:,70012:"));
  EXPECT_TRUE(captura.jobs.isEmpty());
}

// A bank other than the field's has no titles to print.
TEST_F(BoletoLaserTest, BancoSemTitulos) {
  TF_Nota_Faturada_Detalhe_Impressao* f = abre();
  f->CurrencyEdit1->setValue(341);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtError, QStringLiteral("Não há boletos a serem impressos para este banco!"));
  laser(f);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(numeros(), QStringLiteral("70011:,70012:"));
  EXPECT_TRUE(captura.jobs.isEmpty());
}

// The form's instruction lines by billing method and the observation's markers, read on the printed
// pages of the two titles (1st and 2nd page).
TEST_F(BoletoLaserTest, InstrucoesPorMetodoEMarcadores) {
  const QString semObservacao =
      QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = NULL, UTILIZA_OBSERVACAO_BOLETO = 0"
                     " WHERE SEQUENCIAL_CONTA_CORRENTE = 2371");
  const struct {
    const char* nome;
    QStringList preparo;
    QString pagina1, pagina2;
  } casos[] = {
      {"METODO_E sem observação",
       {semObservacao, QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_E'")},
       QStringLiteral("Apos o vencimento cobrar 2%|Sujeito a protesto apos 03 dias do vencimento|"
                      "***Ordem de pagamento nao quita o boleto***"),
       QStringLiteral("Apos o vencimento cobrar 2%|Sujeito a protesto apos 03 dias do vencimento|"
                      "***Ordem de pagamento nao quita o boleto***")},
      {"METODO_B em 300,01 e 300",
       {QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_B'"),
        QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 300.01 WHERE SEQUENCIAL_TITULO_RECEBER = 70011"),
        QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 300 WHERE SEQUENCIAL_TITULO_RECEBER = 70012")},
       QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - "),
       QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - ")},
      {"marcadores duas vezes",
       {QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'NF <numero nota> e <numero nota>, pedido"
                       " <numero pedido>, cliente <codigo cliente>.<valor abatimento>', UTILIZA_OBSERVACAO_BOLETO = 1"
                       " WHERE SEQUENCIAL_CONTA_CORRENTE = 2371")},
       QStringLiteral("|  |NF 77001 e 77001, pedido 7701, cliente 9001.|"), QStringLiteral("|  |NF 77001 e 77001, pedido 7701, cliente 9001.|")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The draw commits what the connection holds, so each case starts from the plain method.
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = NULL"));
    for (const QString& sql : c.preparo)
      exec(sql);
    TF_Nota_Faturada_Detalhe_Impressao* f = abre();
    captura.jobs.clear();
    zorda::ui::ScriptedMessages script;
    laser(f);
    EXPECT_TRUE(script.messages.isEmpty());
    ASSERT_EQ(captura.jobs.size(), 2);
    const QString p1 = captura.jobs.at(0).pages.pages.at(0).texts().join(u'|');
    const QString p2 = captura.jobs.at(1).pages.pages.at(0).texts().join(u'|');
    EXPECT_TRUE(p1.contains(c.pagina1)) << p1.toStdString();
    EXPECT_TRUE(p2.contains(c.pagina2)) << p2.toStdString();
    formulario->Free();
    formulario = nullptr;
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER IN (70011, 70012)"));
  }
}

// Each title is composed on a fresh boleto: the second title's account does not print its payee
// address, so its slip carries none, not the first title's.
TEST_F(BoletoLaserTest, EnderecoDoCedenteNaoPassaParaOProximoTitulo) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET IMPRIME_ENDERECO_CEDENTE = 1, ENDERECO = 'Rua do Frigorífico',"
                      " NUMERO_ENDERECO = '77', BAIRRO = 'Distrito', CIDADE = 'Cuiabá', UF = 'MT', CEP = '78000000'"
                      " WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO, NOME,"
                      " NUMERO_BOLETO, NOSSO_NUMERO_INI, NOSSO_NUMERO_FIM, FLAG_MENSAGEM, QUANTIDADE_RESTA_MSG, CODIGO_EMPRESA,"
                      " NOME_CEDENTE, CODIGO_CEDENTE, DIGITO_CEDENTE, ACEITE_COBRANCA, IMPRIME_ENDERECO_CEDENTE)"
                      " VALUES (2372, 237, '0054321', '0', 'Bradesco segunda', 700, 1, 99999999999, 1, 100, 1,"
                      " 'Frigorífico Vale do Capim Ltda', '12345', '6', 'N', 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (237, 2372, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET SEQUENCIAL_CONTA_CORRENTE = 2372 WHERE SEQUENCIAL_TITULO_RECEBER = 70012"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abre();
  zorda::ui::ScriptedMessages script;
  laser(f);
  EXPECT_TRUE(script.messages.isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("70011:501,70012:701"));
  ASSERT_EQ(captura.jobs.size(), 2);
  const QString p1 = captura.jobs.at(0).pages.pages.at(0).texts().join(u'|');
  const QString p2 = captura.jobs.at(1).pages.pages.at(0).texts().join(u'|');
  EXPECT_TRUE(p1.contains(QStringLiteral("Rua do Frigorífico,77 - Distrito - Cuiabá - MT - CEP: 78000000"))) << p1.toStdString();
  EXPECT_FALSE(p2.contains(QStringLiteral("Rua do Frigorífico"))) << p2.toStdString();
  EXPECT_TRUE(p2.contains(QStringLiteral("1234-5/0054321-0"))) << p2.toStdString();
}

// A title numbered by a correspondent account prints that account's observation (under the title's
// own bank), not the observation of the account it belongs to; a title without one prints its own.
TEST_F(BoletoLaserTest, ObservacaoDaContaCorrespondente) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'OBS DA CONTA PROPRIA', UTILIZA_OBSERVACAO_BOLETO = 1"
                      " WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, DIGITO, NOME,"
                      " NUMERO_BOLETO, NOSSO_NUMERO_INI, NOSSO_NUMERO_FIM, FLAG_MENSAGEM, QUANTIDADE_RESTA_MSG, CODIGO_EMPRESA,"
                      " NOME_CEDENTE, CODIGO_CEDENTE, DIGITO_CEDENTE, ACEITE_COBRANCA, OBSERVACAO_BOLETO, UTILIZA_OBSERVACAO_BOLETO)"
                      " VALUES (2373, 237, '0077777', '0', 'Bradesco correspondente', 800, 1, 99999999999, 1, 100, 1,"
                      " 'Frigorífico Vale do Capim Ltda', '12345', '6', 'N', 'OBS DA CONTA CORRESPONDENTE', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (237, 2373, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET BANCO_CORRESPONDENTE = 237, SEQ_CONTA_CORRESPONDENTE = 2373"
                      " WHERE SEQUENCIAL_TITULO_RECEBER = 70011"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abre();
  zorda::ui::ScriptedMessages script;
  laser(f);
  EXPECT_TRUE(script.messages.isEmpty()) << (script.messages.isEmpty() ? std::string() : script.messages.at(0).text.toStdString());
  ASSERT_EQ(captura.jobs.size(), 2);
  const QString p1 = captura.jobs.at(0).pages.pages.at(0).texts().join(u'|');
  const QString p2 = captura.jobs.at(1).pages.pages.at(0).texts().join(u'|');
  EXPECT_TRUE(p1.contains(QStringLiteral("OBS DA CONTA CORRESPONDENTE"))) << p1.toStdString();
  EXPECT_FALSE(p1.contains(QStringLiteral("OBS DA CONTA PROPRIA"))) << p1.toStdString();
  EXPECT_TRUE(p2.contains(QStringLiteral("OBS DA CONTA PROPRIA"))) << p2.toStdString();
}

// An index-linked title prints its value times the index of the Data Base; a title without an
// index prints its value.
TEST_F(BoletoLaserTest, TituloIndexadoValeOIndiceDaDataBase) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (5, DATE '2026-12-01', 1.5)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 5 WHERE SEQUENCIAL_TITULO_RECEBER = 70012"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abre();
  f->AdrockDateTimeEdit1->setDate(QDate(2026, 12, 19));
  zorda::ui::ScriptedMessages script;
  laser(f);
  EXPECT_TRUE(script.messages.isEmpty());
  ASSERT_EQ(captura.jobs.size(), 2);
  EXPECT_EQ(item(captura.jobs.at(0).pages.pages.at(0), "ficha_linha"), linhaBradesco(QStringLiteral("501"), 1000));
  EXPECT_EQ(item(captura.jobs.at(1).pages.pages.at(0), "ficha_linha"), linhaBradesco(QStringLiteral("502"), 375.75));
  EXPECT_TRUE(captura.jobs.at(1).pages.pages.at(0).texts().join(u'|').contains(QStringLiteral("Valor do Documento|375,75")));
}

// The demo's laser company: load 1051 of the main plant offers only the laser button, and its two
// Bradesco titles print numbered from the account's last number.
TEST_F(BoletoLaserTest, CargaDemoDaEmpresaLaser) {
  formulario = zorda::ui::create<TF_Nota_Faturada_Detalhe_Impressao>(&app);
  formulario->abre(1, 1051, false);
  formulario->Show();
  EXPECT_FALSE(formulario->b_imprime->isEnabled());
  zorda::ui::ScriptedMessages script;
  laser(formulario);
  EXPECT_TRUE(script.messages.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO_BANCO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                  " FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (55101, 55102)")),
            QStringLiteral("501,502"));
  ASSERT_EQ(captura.jobs.size(), 2);
  EXPECT_EQ(item(captura.jobs.at(1).pages.pages.at(0), "ficha_nosso_numero"),
            CalculaNossoNumero(bradesco(QStringLiteral("502")), QString()).impresso);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
