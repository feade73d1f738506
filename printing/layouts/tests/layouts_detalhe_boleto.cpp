// "Detalhe Nota Faturada", the boleto print form of the billed-invoice list: what it shows by the
// company's laser switch, the refusals of "&Imprimir" with their texts, the bank whose export prints
// (the bank field, else the one bank of the selected invoices), the slips printed and numbered.

#include "billing/tests/billingtest.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/PrintDispatch.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/scripted.h"
#include "printing/forms/U_Nota_Faturada_Detalhe_Impressao.h"
#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"

#include <QApplication>
#include <dlfcn.h>

using namespace zorda::framework;
using zorda::layouts::boleto::TF_Nota_Faturada_Detalhe_Impressao;

namespace {
zorda::ui::TApplication* g_app = nullptr;
}

ZORDA_PRINT_EXPORT2(g_app, BoletosBanco, ex_imprime_boletos_nota_saida_banco_do_brasil,
                    zorda::layouts::boleto::ImprimeBoletosNotaSaidaBancoDoBrasil)
ZORDA_PRINT_EXPORT2(g_app, BoletosBanco, ex_imprime_boletos_nota_saida_bradesco, zorda::layouts::boleto::ImprimeBoletosNotaSaidaBradesco)

class DetalheBoletoTest : public BillingTest {
 public:
  void SetUp() override {
    BillingTest::SetUp();
    g_app = &app;
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::BoletosBanco>("ex_imprime_boletos_nota_saida_banco_do_brasil",
                                                                          &zorda::layouts::boleto::ImprimeBoletosNotaSaidaBancoDoBrasil),
                              entradaImpressao<PrintFamily::BoletosBanco>("ex_imprime_boletos_nota_saida_bradesco",
                                                                          &zorda::layouts::boleto::ImprimeBoletosNotaSaidaBradesco)}});
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO) VALUES ('R')"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) SELECT 1, 'Faturista', USER FROM DUAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, PROCEDURE_IMPRIME_BOLETO)"
                        " VALUES (1, 'BANCO DO BRASIL', 'ex_imprime_boletos_nota_saida_banco_do_brasil')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, PROCEDURE_IMPRIME_BOLETO)"
                        " VALUES (237, 'BRADESCO', 'ex_imprime_boletos_nota_saida_bradesco')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'SAO PAULO', 'SP')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01000-000', 1)"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Cliente Um Ltda', CGC = '12345678000195', ENDERECO = 'RUA DAS FLORES',"
                        " NUMERO = '100', BAIRRO = 'CENTRO', CEP = '01000-000', ID_CIDADE = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO) VALUES (2, 'BB', 'CO', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO) VALUES (3, 'BRA', 'CO', 237)"));
    romaneio(100, 1, hoje, {QStringLiteral("CODIGO_MOTORISTA=2")});
    pedido(1, 100, QStringLiteral("F"));
    pedido(2, 100, QStringLiteral("F"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1 + SEQUENCIAL_PEDIDO"));
    nota(11, 10, 1);
    nota(12, 20, 2);
    titulo(111, 11, 1, QStringLiteral("10-1"), 1, 100);
    titulo(112, 11, 1, QStringLiteral("10-2"), 1, 200);
    titulo(121, 12, 2, QStringLiteral("20-1"), 237, 300);
    laser(0);
  }
  void TearDown() override {
    setLibraryExports(&app, {});
    g_app = nullptr;
    BillingTest::TearDown();
  }
  void nota(int seq, int numero, int pedido) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE, SERIE, DATA_EMISSAO,"
                        " DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL) VALUES (:s, :n, :p, 100, 1, 'I', 'A', 1, 1, 'NF', '1',"
                        " DATE '2024-03-04', DATE '2024-03-04', 1000, 1000)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("p"), pedido}});
  }
  void titulo(int seq, int nota, int pedido, const QString& numero, int banco, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, NUMERO_TITULO,"
                        " CODIGO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SITUACAO) VALUES (:s, 1, 1, :t, :b, DATE '2024-03-04',"
                        " DATE '2024-04-03', :v, 'G')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("t"), numero}, {QStringLiteral("b"), banco}, {QStringLiteral("v"), valor}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:s, :p, :n)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("p"), pedido}, {QStringLiteral("n"), nota}});
  }
  void laser(int valor) {
    exec(QStringLiteral("DELETE ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) VALUES (1, :l)"),
         {{QStringLiteral("l"), valor}});
  }
  // The form opened on load 100 as the list opens it, and shown.
  TF_Nota_Faturada_Detalhe_Impressao* abreFormulario() {
    auto* f = zorda::ui::create<TF_Nota_Faturada_Detalhe_Impressao>(&app);
    f->abre(1, 100, false);
    f->Show();
    formulario = f;
    return f;
  }
  QString numeros() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || NUMERO_TITULO_BANCO || ':' || SITUACAO, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"));
  }
  // Clicks "&Imprimir" as the user does; an abort ends the click.
  void imprime(TF_Nota_Faturada_Detalhe_Impressao* f) {
    ASSERT_TRUE(f->b_imprime->isEnabled());
    try {
      f->b_imprimeClick(f->b_imprime);
    } catch (const zorda::ui::EAbort&) {
    }
  }
  void TearDownForm() {
    if (formulario)
      formulario->Free();
    formulario = nullptr;
  }
  TF_Nota_Faturada_Detalhe_Impressao* formulario = nullptr;
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

// What the form shows by IMPRIME_BOLETO_LASER: 0 proposes the number after the highest 11-character
// slip number; 1 shows only the laser button; 2 keeps "&Imprimir" with the numbers greyed at 0.
// The Data Base edit follows the load's index-linked price tables.
TEST_F(DetalheBoletoTest, OQueMostraPelaChaveLaser) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '00000000499' WHERE SEQUENCIAL_TITULO_RECEBER = 111"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '9999' WHERE SEQUENCIAL_TITULO_RECEBER = 112"));
  const struct {
    int laser;
    bool botaoLaser, imprime, numeros;
    double numero;
  } casos[] = {{0, false, true, true, 500}, {1, true, false, false, 0}, {2, false, true, false, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.laser);
    laser(c.laser);
    TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
    EXPECT_EQ(f->Caption(), QStringLiteral("Detalhe Nota Faturada"));
    EXPECT_EQ(f->B_ImpressaoLaser->isVisible(), c.botaoLaser);
    EXPECT_EQ(f->b_imprime->isEnabled(), c.imprime);
    EXPECT_EQ(f->boleto_1->isEnabled(), c.numeros);
    EXPECT_EQ(f->boleto_1->Value(), c.numero);
    EXPECT_EQ(f->boleto_2->Value(), c.numero);
    EXPECT_EQ(f->CurrencyEdit1->Value(), 1);  // the first row's bank
    EXPECT_EQ(f->DBGrid1->SelectedRowCount(), 2);
    EXPECT_FALSE(f->AdrockDateTimeEdit1->isEnabled());
    // Without index-linked values the base date is left empty, and shown so.
    EXPECT_EQ(f->AdrockDateTimeEdit1->text().trimmed(), QString());
    EXPECT_TRUE(f->AdrockDateTimeEdit1->Date().isNull());
    EXPECT_EQ(f->RamoAtividade, QStringLiteral("FRIG"));
    TearDownForm();
  }
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, CODIGO_INDICE) VALUES (9, 5)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_TABELA_PRECO = 9 WHERE SEQUENCIAL_PEDIDO = 2"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  EXPECT_TRUE(f->AdrockDateTimeEdit1->isEnabled());
  EXPECT_EQ(f->AdrockDateTimeEdit1->Date(), hoje);
  TearDownForm();
}

// The slip numbers read as numbers, as the slip prints them: no thousands groups, no decimals.
TEST_F(DetalheBoletoTest, ONumeroDoBoletoSeLeComoNumero) {
  laser(0);
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '10000004820' WHERE SEQUENCIAL_TITULO_RECEBER = 111"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  EXPECT_EQ(f->boleto_1->Value(), 10000004821.0);
  EXPECT_EQ(f->boleto_1->displayText(), QStringLiteral("10000004821"));
  EXPECT_EQ(f->boleto_2->displayText(), QStringLiteral("10000004821"));
  TearDownForm();
}

// "&Imprimir" refuses with the system's texts before anything is handed over or printed.
TEST_F(DetalheBoletoTest, RecusasDoImprimir) {
  const struct {
    const char* nome;
    double n1, n2;
    bool nenhuma;
    double banco;
    zorda::ui::TMsgDlgType tipo;
    const char* texto;
  } casos[] = {
      {"sem número", 0, 0, false, 1, zorda::ui::TMsgDlgType::mtError, "Digite o número do primeiro boleto!"},
      {"números diferentes", 500, 501, false, 1, zorda::ui::TMsgDlgType::mtWarning, "Número do boleto não confere! Digite novamente!"},
      {"doze dígitos", 123456789012.0, 123456789012.0, false, 1, zorda::ui::TMsgDlgType::mtError, "Número de Boleto inválido!"},
      {"nada selecionado", 500, 500, true, 1, zorda::ui::TMsgDlgType::mtWarning, "Selecione alguma Nota para poder imprimir o boleto!!!"},
      {"dois bancos", 500, 500, false, 0, zorda::ui::TMsgDlgType::mtWarning,
       "As notas selecionadas têm títulos de mais de um banco (1, 237); informe o banco."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
    f->boleto_1->setValue(c.n1);
    f->boleto_2->setValue(c.n2);
    f->CurrencyEdit1->setValue(c.banco);
    if (c.nenhuma)
      f->DBGrid1->ClearSelection();
    zorda::ui::ScriptedMessages script;
    script.expectMessage(c.tipo, QString::fromUtf8(c.texto));
    imprime(f);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(captura.documents().isEmpty());
    EXPECT_EQ(numeros(), QStringLiteral("111::G,112::G,121::G"));
    TearDownForm();
  }
}

// "Impressão a &Laser" (IMPRIME_BOLETO_LASER = 1): the bank field at 0, an empty selection and
// a bank without collection titles are refused with the system's texts. Nothing is numbered,
// nothing prints.
TEST_F(DetalheBoletoTest, RecusasDoLaser) {
  laser(1);
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  ASSERT_TRUE(f->B_ImpressaoLaser->isVisible());
  auto clica = [f] {
    try {
      f->B_ImpressaoLaserClick(f->B_ImpressaoLaser);
    } catch (const zorda::ui::EAbort&) {
    }
  };
  {
    f->CurrencyEdit1->setValue(0);
    zorda::ui::ScriptedMessages script;
    script.expectMessage(zorda::ui::TMsgDlgType::mtCustom, QStringLiteral("Não é possível imprimir os boletos para o banco 000!!!"));
    clica();
    EXPECT_EQ(script.verify(), QString());
  }
  f->CurrencyEdit1->setValue(1);
  {
    f->DBGrid1->ClearSelection();
    zorda::ui::ScriptedMessages script;
    script.expectMessage(zorda::ui::TMsgDlgType::mtWarning, QStringLiteral("Selecione alguma Nota para poder imprimir o boleto!!!"));
    clica();
    EXPECT_EQ(script.verify(), QString());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages.at(0).caption, QStringLiteral(".:: Advertência ::."));
  }
  {
    f->DBGrid1->SelectAll();
    zorda::ui::ScriptedMessages script;
    script.expectMessage(zorda::ui::TMsgDlgType::mtError, QStringLiteral("Não há boletos a serem impressos para este banco!"));
    clica();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("111::G,112::G,121::G"));
  TearDownForm();
}

// The bank field 1 prints the bank-1 titles through Banco do Brasil's export, numbered from 500
// with 'I'; with the field at 0 and only the bank-237 invoice selected, its bank's export prints it
// (not the export of the list's last row); the list then shows the new situation.
TEST_F(DetalheBoletoTest, ImprimeOsTitulosPeloBancoDasNotas) {
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  f->boleto_1->setValue(500);
  f->boleto_2->setValue(500);
  dialogos.setupAnswers = {true, true};
  imprime(f);
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(captura.documents().at(0).document.pages.size(), 2);
  EXPECT_TRUE(captura.documents().at(0).document.pages.at(0).placedTexts().contains(QStringLiteral("8,2 [normal] 500")));
  EXPECT_TRUE(captura.documents().at(0).document.pages.at(0).placedTexts().contains(
      QStringLiteral("15,6 [normal] Cliente Um Ltda, 12.345.678/0001-95")));
  EXPECT_EQ(numeros(), QStringLiteral("111:500:I,112:501:I,121::G"));
  EXPECT_EQ(f->banco, 1);
  ASSERT_TRUE(f->Q_Nota.locate(QStringLiteral("NOTA_SAIDA"), 10));
  EXPECT_EQ(f->Q_Nota.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Impresso"));

  f->CurrencyEdit1->setValue(0);
  f->DBGrid1->ClearSelection();
  f->DBGrid1->selectRow(1);
  f->boleto_1->setValue(700);
  f->boleto_2->setValue(700);
  imprime(f);
  ASSERT_EQ(captura.documents().size(), 2);
  EXPECT_TRUE(captura.documents().at(1).document.pages.at(0).placedTexts().contains(QStringLiteral("10,1 [normal] 700")));
  EXPECT_EQ(numeros(), QStringLiteral("111:500:I,112:501:I,121:700:I"));
  TearDownForm();
}

// The bank field at 0 and one row of an invoice whose titles go to two banks selected: the
// invoice's titles of both banks would print on one bank's slips, so the selection is refused.
TEST_F(DetalheBoletoTest, NotaComTitulosDeDoisBancosRecusada) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 237 WHERE SEQUENCIAL_TITULO_RECEBER = 112"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  ASSERT_EQ(f->DBGrid1->rowCount(), 3);
  f->CurrencyEdit1->setValue(0);
  f->DBGrid1->ClearSelection();
  f->DBGrid1->selectRow(0);  // invoice 10 under bank 1
  f->boleto_1->setValue(500);
  f->boleto_2->setValue(500);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtWarning,
                       QStringLiteral("As notas selecionadas têm títulos de mais de um banco (1, 237); informe o banco."));
  imprime(f);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("111::G,112::G,121::G"));
  TearDownForm();
}

// An order billed in two invoices of the load, both selected: each of its titles prints once and
// gets one number.
TEST_F(DetalheBoletoTest, PedidoDeDuasNotasImprimeCadaTituloUmaVez) {
  nota(13, 30, 1);
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  EXPECT_EQ(f->DBGrid1->SelectedRowCount(), 3);
  f->boleto_1->setValue(500);
  f->boleto_2->setValue(500);
  dialogos.setupAnswers = {true};
  imprime(f);
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().at(0).document.pages.size(), 2);
  EXPECT_EQ(numeros(), QStringLiteral("111:500:I,112:501:I,121::G"));
  TearDownForm();
}

// A cancelled set-up of the slips through the form: nothing prints and every title stays as it
// was, also after the form's hand-over of the invoices; the host keeps no pending numbering.
TEST_F(DetalheBoletoTest, SetupCanceladoNaoNumera) {
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  f->boleto_1->setValue(500);
  f->boleto_2->setValue(500);
  dialogos.setupAnswers = {false};
  imprime(f);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("111::G,112::G,121::G"));
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(f->Q_Nota.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Gerado"));
  TearDownForm();
  // What the host commits next carries no slip number.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_ROMANEIO = SEQUENCIAL_ROMANEIO WHERE 1 = 0"));
  host.execute(QStringLiteral("COMMIT"));
  EXPECT_EQ(numeros(), QStringLiteral("111::G,112::G,121::G"));
}

// A bank whose row names no export: the form's failure box, the list refreshed, no title changed.
TEST_F(DetalheBoletoTest, BancoSemLayout) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET CODIGO_BANCO = 341 WHERE ID_ESPECIE_COBRANCA = 2"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_BANCO = 341 WHERE CODIGO_BANCO = 1"));
  TF_Nota_Faturada_Detalhe_Impressao* f = abreFormulario();
  f->CurrencyEdit1->setValue(341);
  f->boleto_1->setValue(500);
  f->boleto_2->setValue(500);
  zorda::ui::ScriptedMessages script;
  imprime(f);
  ASSERT_EQ(script.messages.size(), 1);
  EXPECT_TRUE(script.messages.at(0).text.startsWith(QStringLiteral("Não foi possível executar a impressão de boletos do banco")));
  EXPECT_EQ(script.messages.at(0).caption, QStringLiteral("Erro na impressão"));
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("111::G,112::G,121::G"));
  TearDownForm();
}

// "&Boleto" of the billed-invoice list opens the form once it is installed.
TEST_F(DetalheBoletoTest, BotaoBoletoDaLista) {
  zorda::billing::formularioBoleto = &zorda::layouts::boleto::MostraBoletosDaLista;
  QString caption;
  double empresa = -1;
  int linhas = -1;
  {
    zorda::ui::ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Faturada_Detalhe_Impressao"), [&](zorda::ui::TForm& form) {
      auto& f = static_cast<TF_Nota_Faturada_Detalhe_Impressao&>(form);
      caption = f.Caption();
      empresa = f.Empresa;
      linhas = f.DBGrid1->rowCount();
    });
    abre();
    zorda::billing::F_Faturamento = form;
    situacoes(true, true, true, true);
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    zorda::billing::F_Nota_Faturada->Show();
    zorda::billing::F_Nota_Faturada->b_imprime_boleto->click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(caption, QStringLiteral("Detalhe Nota Faturada"));
  EXPECT_EQ(empresa, 1);
  EXPECT_EQ(linhas, 2);
  zorda::billing::formularioBoleto = nullptr;
  zorda::billing::liberaNotaFaturada(&app);
  zorda::billing::F_Faturamento = nullptr;
}

// The demo plant: company 4's load 1041 in "Notas Faturadas"; "&Boleto" proposes the number after
// the last eleven-digit slip number and "&Imprimir" prints the Banco do Brasil slips, numbers stored.
class DemoBoletoTexto : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    g_app = &app;
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(4); END;"));
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::BoletosBanco>("ex_imprime_boletos_nota_saida_banco_do_brasil",
                                                                          &zorda::layouts::boleto::ImprimeBoletosNotaSaidaBancoDoBrasil)}});
    zorda::billing::formularioBoleto = &zorda::layouts::boleto::MostraBoletosDaLista;
  }
  void TearDown() override {
    zorda::billing::formularioBoleto = nullptr;
    setLibraryExports(&app, {});
    zorda::billing::liberaNotaFaturada(&app);
    g_app = nullptr;
    LibraryTest::TearDown();
  }
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

TEST_F(DemoBoletoTexto, BoletoDaCargaPeloBancoDoBrasil) {
  double proposto = 0;
  dialogos.setupAnswers = {true};
  {
    zorda::ui::ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Faturada_Detalhe_Impressao"), [&](zorda::ui::TForm& form) {
      auto& f = static_cast<TF_Nota_Faturada_Detalhe_Impressao&>(form);
      proposto = f.boleto_1->Value();
      f.b_imprimeClick(f.b_imprime);
    });
    zorda::billing::sobreFaturamentoNoRomaneio(1041, [&](zorda::billing::TF_Faturamento&) {
      zorda::billing::TF_Nota_Faturada* l = zorda::billing::F_Nota_Faturada;
      l->Show();
      l->b_imprime_boleto->click();
    });
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(proposto, 10000004821.0);
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().at(0).document.pages.size(), 2);
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || NUMERO_TITULO_BANCO || ':' || SITUACAO, ',')"
                                     " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"
                                     " WHERE SEQUENCIAL_TITULO_RECEBER IN (54101, 54102)")),
            QStringLiteral("54101:10000004821:I,54102:10000004822:I"));
  // The numbers stored keep eleven characters: the next run proposes the one after the last printed.
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_TITULO_BANCO + 1 FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER ="
                                     " (SELECT MAX(SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"
                                     "   WHERE LENGTH(NUMERO_TITULO_BANCO) = 11)")),
            QStringLiteral("10000004823"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
