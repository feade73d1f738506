// Boleto generation: billing the demo load 1025 from the billing screen, and the generation form's runs
// over invoices handed over under key 9: what is drawn, stored, printed or refused.
#include "billing/screen/U_Faturamento.h"
#include "finance/receivables/tests/receivablestest.h"
#include "framework/globallib/Sistema.h"
#include "framework/tests/outrasessao.h"
#include "platform/printing/pdfmerge.h"
#include "platform/ui/screenregistry.h"

#include <QFileInfo>

namespace {

class GeracaoTest : public ReceivablesTest {
 protected:
  // One run over the invoices, as billing or the e-document manager calls it.
  bool gera(const QList<int>& notas, TOperacaoBoleto op = TOperacaoBoleto::opVisualizar, bool enviar = false,
            const std::function<void(TF_eDocImpressaoBoleto&)>& prepara = {}) {
    zorda::framework::LimpaClausulaIn(9);
    for (int n : notas) zorda::framework::InsereClausulaIn(9, n);
    auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
    struct Libera {
      TF_eDocImpressaoBoleto* f;
      ~Libera() { f->Free(); }
    } libera{f};
    if (prepara) prepara(*f);
    return f->GerenciarGeracaoBoleto(op, enviar, false);
  }
  QString guardados() {
    return scalar(QStringLiteral("SELECT LISTAGG(T.NUMERO_TITULO || ':' || T.NUMERO_TITULO_BANCO || ':' || B.ORIGEM || ':' || B.VALOR_BOLETO, ',')"
                                 " WITHIN GROUP (ORDER BY T.SEQUENCIAL_TITULO_RECEBER, B.ID_TITULO_RECEBER_BOLETO)"
                                 " FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.TITULO_RECEBER_BOLETO B"
                                 " WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"));
  }
  // The billing screen with the demo load 1025 ticked.
  zorda::billing::TF_Faturamento* carga1025() {
    auto* form = zorda::ui::create<zorda::billing::TF_Faturamento>(&app);
    form->Show();
    form->cbAptosFaturar->setChecked(true);
    form->b_executaClick(form);
    auto* grid = form->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == 1025) grid->toggleCheck(row, 0);
    return form;
  }
  QString ultimoNumero() {
    return scalar(QStringLiteral("SELECT NUMERO_BOLETO FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  }
};

// The demo load with boletos bills from the screen: its title is numbered, its boleto stored, and the
// digitable line the engine composes is on the title and in the NF-e; nothing is opened or printed.
TEST_F(GeracaoTest, TheDemoLoadBillsWithItsBoletos) {
  zorda::printing::RecordingLauncher launcher;
  auto* form = carga1025();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
    form->b_faturar->click();
    EXPECT_EQ(script.verify(), QString());
  }
  form->Free();
  const QString titulo = scalar(QStringLiteral(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R,"
      " ZORDA_MAT.NOTA_SAIDA N WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
      " AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = 1025"));
  ASSERT_FALSE(titulo.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + titulo),
            u"501");
  const QDate vencimento =
      QDate::fromString(scalar(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ZORDA_FIN.TITULO_RECEBER"
                                              " WHERE SEQUENCIAL_TITULO_RECEBER = ") + titulo),
                        QStringLiteral("dd/MM/yyyy"));
  const double valor = scalar(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + titulo).toDouble();
  const QString linha = linhaBradesco(QStringLiteral("501"), valor, vencimento);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LINHA_DIGITAVEL_BOLETO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + titulo),
            linha);
  EXPECT_EQ(scalar(QStringLiteral("SELECT NF.LINHA_DIGITAVEL FROM ZORDA_NFE.NOTA_FISCAL NF, ZORDA_MAT.NOTA_SAIDA NS"
                                  " WHERE NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 1025")),
            linha);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || ':' || MAX(ORIGEM) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = ") + titulo),
            u"1:A");
  const QString pdf = textoPdf(titulo);
  EXPECT_TRUE(pdf.contains(FormataLinhaDigitavel(linha))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("09/00000000501-"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("Recibo do Pagador")));
  EXPECT_TRUE(launcher.requests.isEmpty());
}

// A load on a bank without a layout is refused by the generation with nothing drawn and nothing billed.
TEST_F(GeracaoTest, ALoadOnAnUnsupportedBankIsRefusedWithNothingDrawn) {
  // The demo's Banco do Brasil (its text slips), here with the plant's account as its default.
  exec(QStringLiteral("UPDATE ZORDA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 2371, TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET CODIGO_BANCO = 1 WHERE ID_ESPECIE_COBRANCA = 237"));
  auto* form = carga1025();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Título 5251-1: Banco 001: geração de boleto não disponível."));
    form->b_faturar->click();
    EXPECT_EQ(script.verify(), QString());
  }
  form->Free();
  EXPECT_EQ(ultimoNumero(), u"500");
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1025")), u"0");
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER_BOLETO")), u"0");
}

// The generation's refusal inside the billing run is shown once the billing is rolled back: while the
// user reads it, another workstation's write goes through at once.
TEST_F(GeracaoTest, AnotherSessionWritesWhileTheRefusalOfTheGenerationIsRead) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.BANCO SET SEQUENCIAL_CONTA_CORRENTE = 2371, TIPO_NUMERACAO_BOLETO = 'C' WHERE CODIGO_BANCO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET CODIGO_BANCO = 1 WHERE ID_ESPECIE_COBRANCA = 237"));
  auto* form = carga1025();
  const QString recusa = QStringLiteral("Título 5251-1: Banco 001: geração de boleto não disponível.");
  OutraSessao outra(path);
  QString escrita = QStringLiteral("a recusa não foi mostrada");
  {
    ScriptComAcao script;
    script.duranteMensagem(recusa, [&] { escrita = outra.escreve(QStringLiteral("recusa")); });
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    script.expectMessage(TMsgDlgType::mtError, recusa);
    form->b_faturar->click();
    EXPECT_EQ(script.verify(), QString());
  }
  form->Free();
  EXPECT_EQ(escrita, QString());
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE OBSERVACAO = 'recusa'")), u"1");
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 1025")), u"0");
}

// Runs over invoice 9901 (titles 99011 of 1.500,00 and 99012 of 300,00) and what each leaves behind.
TEST_F(GeracaoTest, RunsOverHandedOverInvoices) {
  struct Caso {
    const char* nome;
    QString preparo;                                     // SQL before the run (";"-separated)
    std::function<void(TF_eDocImpressaoBoleto&)> campos;  // fields set by the caller
    TOperacaoBoleto op;
    bool enviar;
    QString mensagem;   // error box of the run, empty: none
    QString stored;     // stored boletos afterwards
    QString numero;     // last nosso número of the account afterwards
    QString pedido;     // "open"/"print" of the merged file, empty: none
    bool faixa = false; // the range warning of billing is shown
  };
  const QString ambos = QStringLiteral("9901/1:501:A:1500,9901/2:502:A:300");
  const auto faturamento = [](TF_eDocImpressaoBoleto& f) { f.Faturamento = 1; };
  const Caso casos[] = {
      {"printed", QString(), {}, TOperacaoBoleto::opVisualizar, false, QString(), ambos, QStringLiteral("502"), QStringLiteral("print")},
      {"billing prints nothing", QString(), faturamento, TOperacaoBoleto::opVisualizar, false, QString(), ambos,
       QStringLiteral("502"), QString()},
      {"viewer of documents",
       QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = 'V' WHERE TRIM(USERNAME) = TRIM(USER)"),
       {}, TOperacaoBoleto::opVisualizar, false, QString(), ambos, QStringLiteral("502"), QStringLiteral("open")},
      {"Imprimir 0 opens", QString(), [](TF_eDocImpressaoBoleto& f) { f.Imprimir = 0; }, TOperacaoBoleto::opVisualizar, false,
       QString(), ambos, QStringLiteral("502"), QStringLiteral("open")},
      {"species without billing boletos", QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET NAO_EMITE_BOLETO_FATURAMENTO = 1"),
       {}, TOperacaoBoleto::opVisualizar, true, QString(), ambos, QStringLiteral("502"), QString()},
      {"approval pending", QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 99012"),
       {}, TOperacaoBoleto::opVisualizar, false,
       QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!"),
       QStringLiteral("9901/1:501:A:1500"), QStringLiteral("501"), QString()},
      {"bad account: nothing drawn", QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = '12345678' WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"),
       {}, TOperacaoBoleto::opVisualizar, false,
       QStringLiteral("Título 9901/1: banco 237, conta \"12345678\" tem mais de 7 dígitos."), QString(), QStringLiteral("500"), QString()},
      {"first row without bank", QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL"), {},
       TOperacaoBoleto::opVisualizar, false, QStringLiteral("O título referente a nota 9901 não esta relacionado a nenhum banco!"),
       QString(), QStringLiteral("500"), QString()},
      {"first row without account", QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET NUMERO_CONTA = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"),
       {}, TOperacaoBoleto::opVisualizar, false,
       QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"), QString(),
       QStringLiteral("500"), QString()},
      {"COM component account", QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET UTILIZA_COBREBEMX = 1"), {},
       TOperacaoBoleto::opVisualizar, false,
       QStringLiteral("A conta 0012345 imprime boletos pelo componente COM (UTILIZA_COBREBEMX = 1), que não existe nesta versão."
                      " Nenhum boleto foi gerado."),
       QString(), QStringLiteral("500"), QString()},
      // Without a sender nor financial addresses the e-mails are not queued: the boletos stay stored,
      // the run reports the failure and prints nothing.
      {"e-mail wanted, no addresses", QStringLiteral("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO) VALUES (1, 1)"), {},
       TOperacaoBoleto::opEnviar, true, QString(), ambos, QStringLiteral("502"), QString()},
      {"range exhausted ends the run", QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET NOSSO_NUMERO_FIM = 501"), {},
       TOperacaoBoleto::opVisualizar, false, QString(), QStringLiteral("9901/1:501:A:1500"), QStringLiteral("501"), QString(), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Each case on a fresh copy of the invoice.
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER_BOLETO"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 9901"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (99011, 99012)"));
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9901"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9901"));
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET MODO_EMISSAO_DOCUMENTO_EDOC = NULL"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET NAO_EMITE_BOLETO_FATURAMENTO = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET NUMERO_BOLETO = 500, NUMERO_CONTA = '0012345', UTILIZA_COBREBEMX = 0,"
                        " NOSSO_NUMERO_FIM = 99999999999 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
    notaComTitulos(9901, {1500, 300});
    for (const QString& s : c.preparo.split(u';', Qt::SkipEmptyParts)) exec(s);
    zorda::printing::RecordingLauncher launcher;
    ScriptedMessages script;
    if (c.faixa) script.expectModal(QStringLiteral("TF_MensagemNossoNumero"), [](TForm&) {});
    if (!c.mensagem.isEmpty()) script.expectMessage(TMsgDlgType::mtError, c.mensagem);
    try {
      gera({9901}, c.op, c.enviar, c.campos);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(guardados(), c.stored);
    EXPECT_EQ(ultimoNumero(), c.numero);
    EXPECT_EQ(launcher.requests.isEmpty() ? QString() : launcher.requests.last().verb, c.pedido);
    if (!c.pedido.isEmpty()) {
      EXPECT_EQ(launcher.requests.size(), 1);
      EXPECT_TRUE(launcher.requests.last().fileName.endsWith(QStringLiteral("/Merge.pdf")));
    }
  }
}

// Two views in a row (the receivables list shows the boletos of two titles one after the other): each
// view's merged file is its own, so the viewer of the first still reads the first view's boletos when
// the second is merged.
// The generation form is a routine its callers run on their invoices or titles, never a window of its
// own: the screens a user opens directly (the launcher's list, the host's menu) do not offer it, where
// it could only draw an empty form.
TEST_F(GeracaoTest, TheGenerationFormIsNoScreenOfItsOwn) {
  EXPECT_EQ(zorda::ui::ScreenRegistry::instance().find(QStringLiteral("TF_eDocImpressaoBoleto")), nullptr);
  EXPECT_NE(zorda::ui::ScreenRegistry::instance().find(QStringLiteral("TF_Titulo_Receber_Novo")), nullptr);
}

TEST_F(GeracaoTest, EachViewOpensAMergedFileOfItsOwn) {
  notaComTitulos(9901, {1500, 300});
  notaComTitulos(9902, {700});
  zorda::printing::RecordingLauncher launcher;
  const auto visualiza = [](TF_eDocImpressaoBoleto& f) { f.Imprimir = 0; };
  EXPECT_TRUE(gera({9901}, TOperacaoBoleto::opVisualizar, false, visualiza));
  EXPECT_TRUE(gera({9902}, TOperacaoBoleto::opVisualizar, false, visualiza));
  ASSERT_EQ(launcher.requests.size(), 2);
  const QString primeiro = launcher.requests[0].fileName, segundo = launcher.requests[1].fileName;
  EXPECT_EQ(launcher.requests[0].verb, u"open");
  EXPECT_EQ(launcher.requests[1].verb, u"open");
  EXPECT_TRUE(primeiro.endsWith(QStringLiteral("/Merge.pdf")));
  EXPECT_TRUE(segundo.endsWith(QStringLiteral("/Merge.pdf")));
  EXPECT_NE(primeiro, segundo);
  EXPECT_EQ(zorda::printing::PdfMerge::pageCount(primeiro), 2);
  EXPECT_EQ(zorda::printing::PdfMerge::pageCount(segundo), 1);
}

// A second run over invoices whose boletos are stored generates nothing and prints the stored ones; with
// the property at 1 the stored boletos stay out of the final print.
TEST_F(GeracaoTest, StoredBoletosAreTakenFromTheDatabase) {
  notaComTitulos(9901, {1500, 300});
  gera({9901}, TOperacaoBoleto::opVisualizar, false, [](TF_eDocImpressaoBoleto& f) { f.Faturamento = 1; });
  zorda::printing::RecordingLauncher launcher;
  EXPECT_TRUE(gera({9901}));
  EXPECT_EQ(guardados(), QStringLiteral("9901/1:501:A:1500,9901/2:502:A:300"));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests.last().verb, u"print");
  launcher.requests.clear();
  gera({9901}, TOperacaoBoleto::opVisualizar, false, [](TF_eDocImpressaoBoleto& f) { f.setEnviaBoletoApenasSeNaoExistir(1); });
  EXPECT_TRUE(launcher.requests.isEmpty());
  EXPECT_EQ(ultimoNumero(), u"502");
  // A title financed by a partner is never generated again, even when the caller asks for it.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'AUT-1' WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  zorda::framework::LimpaClausulaIn(10);
  zorda::framework::InsereClausulaIn(10, 99011);
  zorda::framework::InsereClausulaIn(10, 99012);
  auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
  f->Faturamento = 1;
  EXPECT_TRUE(f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2026, 12, 18), QString(), true, false, false));
  f->Free();
  EXPECT_EQ(guardados(), QStringLiteral("9901/1:501:A:1500,9901/2:502:A:300"));
}

TEST_F(GeracaoTest, RefusalsBeforeAnything) {
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não há boletos a serem impressos!"));
    EXPECT_THROW(gera({}), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
}

// A stored boleto comes back under its stored file name cut to its last part, or under the default
// "Tit" + key + digits + ".pdf" when it has none; a title without one gives nothing.
TEST_F(GeracaoTest, CarregarBoletoNames) {
  notaComTitulos(9901, {1500, 300});
  gera({9901}, TOperacaoBoleto::opVisualizar, false, [](TF_eDocImpressaoBoleto& f) { f.Faturamento = 1; });
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = '..\\..\\outro\\boleto.pdf' WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER_BOLETO SET NOME_ARQUIVO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 99012"));
  auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
  const QString um = f->carregarBoleto(99011);
  const QString dois = f->carregarBoleto(99012);
  EXPECT_EQ(QFileInfo(um).fileName(), u"boleto.pdf");
  EXPECT_EQ(QFileInfo(um).absolutePath(), QFileInfo(zorda::framework::PastaTemporariaPrivada() + QStringLiteral("/x")).absolutePath());
  EXPECT_TRUE(QFileInfo(dois).fileName().startsWith(QStringLiteral("Tit99012"))) << dois.toStdString();
  EXPECT_TRUE(QFileInfo(dois).fileName().endsWith(QStringLiteral(".pdf")));
  EXPECT_EQ(f->carregarBoleto(12345), QString());
  zorda::printing::RecordingLauncher launcher;
  EXPECT_TRUE(f->ImprimeBoletoGerado(99011, true));
  EXPECT_FALSE(f->ImprimeBoletoGerado(12345, false));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests.at(0).verb, u"open");
  f->Free();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
