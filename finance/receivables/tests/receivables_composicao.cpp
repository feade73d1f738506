// The composition of one boleto from its title, account and bank: wallets, bank codes, values by
// billing method and value option, instruction lines and what is stored of the observation; and the
// standard duplicate report.
#include "finance/receivables/tests/receivablestest.h"
#include "platform/printing/report.h"

#include <QBuffer>
#include <QImage>

namespace {

class ComposicaoTest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE, TIPO_NUMERACAO_BOLETO)"
                        " VALUES (741, 'Banco 741', 2371, 'C')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE, TIPO_NUMERACAO_BOLETO)"
                        " VALUES (107, 'Banco 107', 2371, 'C')"));
    for (int banco : {741, 107})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO,"
                          " SEQUENCIAL_CONTA_CORRENTE, CODIGO_CARTEIRA, ESPECIE_BOLETO) VALUES (%1, 'Boleto %1', 'CO', %1, 2371, 9, 'DMI')")
               .arg(banco));
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CALCULO_FATURAMENTO) SELECT NULL FROM DUAL WHERE NOT EXISTS"
                        " (SELECT 1 FROM ZORDA.CONFIG_ZORDA)"));
  }
  // One title of `valor` on `especie`, generated alone; the form is kept for inspection.
  TF_eDocImpressaoBoleto* gera(double valor, int especie, int opcaoValor) {
    notaComTitulos(9901, {valor}, especie);
    zorda::framework::LimpaClausulaIn(9);
    zorda::framework::InsereClausulaIn(9, 9901);
    auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
    f->Faturamento = 1;
    f->GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), opcaoValor, QDate(2027, 2, 1), QString(), true, false, false);
    return f;
  }

 public:
  QString mensagemGuardada() {
    return scalar(QStringLiteral("SELECT MENSAGEM_COMPLETA FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  }
  QString linhasGuardadas() {
    return scalar(QStringLiteral("SELECT LINHA_INSTRUCAO_1 || '|' || LINHA_INSTRUCAO_2 || '|' || LINHA_INSTRUCAO_3"
                                 " FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
  }
};

TEST_F(ComposicaoTest, Cases) {
  struct Caso {
    const char* nome;
    QString preparo;
    double valor;
    int especie, opcaoValor;
    std::function<void(const TgbTitulo&, ComposicaoTest&)> confere;
  };
  const QString observacao3 = QStringLiteral(
      "UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Primeira frase.' || CHR(13) || CHR(10) ||"
      " 'Segunda frase com multa <valor multa>. Terceira sem ponto', UTILIZA_OBSERVACAO_BOLETO = 1,"
      " GERAR_OBS_PADRAO_VARIAVEIS = 0");
  const Caso casos[] = {
      {"bank 741 prints 237 and wallet 19", QString(), 100, 741, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo, u"237");
         EXPECT_EQ(b.Carteira, u"19");
         EXPECT_EQ(b.CodigoBarra.Codigo.left(3), u"237");
         EXPECT_EQ(b.EspecieDocumento, TEspecieDocumento::edDuplicataMercantialIndicacao);
       }},
      {"bank 107 prints 237 with its wallet", QString(), 100, 107, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo, u"237");
         EXPECT_EQ(b.Carteira, u"9");
       }},
      {"the wallet's printed form", QStringLiteral("UPDATE ZORDA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '09' WHERE CODIGO_CARTEIRA = 9"),
       100, 237, 0, [](const TgbTitulo& b, ComposicaoTest&) { EXPECT_EQ(b.Carteira, u"09"); }},
      {"bank 741 prints 19 over the wallet's printed form",
       QStringLiteral("UPDATE ZORDA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = '25' WHERE CODIGO_CARTEIRA = 9"), 100, 741, 0,
       [](const TgbTitulo& b, ComposicaoTest&) { EXPECT_EQ(b.Carteira, u"19"); }},
      {"METODO_B at 300.00", QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_B'"), 300.00, 237, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_TRUE(b.Instrucoes.contains(QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))) << b.Instrucoes.join(u'|').toStdString();
       }},
      {"METODO_B at 300.01", QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_B'"), 300.01, 237, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_TRUE(b.Instrucoes.contains(QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"))) << b.Instrucoes.join(u'|').toStdString();
       }},
      // The fixed block belongs to local company 1: a title with no local company has none.
      {"METODO_B without a local company",
       QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_B';"
                      "UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = NULL"),
       300.00, 237, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         for (const QString& l : b.Instrucoes)
           EXPECT_FALSE(l.startsWith(QStringLiteral("PROTESTAR APOS")) || l.startsWith(QStringLiteral("C.N.P.J./CEDENTE")))
               << l.toStdString();
       }},
      {"value option 2", QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DESCONTO = 10, MORA_DIARIA = 1"), 100, 237, 2,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_EQ(b.ValorDesconto, 0);
         EXPECT_EQ(b.ValorMoraJuros, 0);
         EXPECT_EQ(b.DataVencimento, QDate(2027, 2, 1));
         ASSERT_GE(b.Instrucoes.size(), 2);
         EXPECT_EQ(b.Instrucoes.mid(b.Instrucoes.size() - 2),
                   (QStringList{QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO."),
                                QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.")}));
       }},
      {"three sentences of the observation", observacao3, 100, 237, 0,
       [](const TgbTitulo&, ComposicaoTest& t) {
         EXPECT_EQ(t.linhasGuardadas(), u"Primeira frase.|Segunda frase com multa 0,00.|");
       }},
      // The observation's figures take the mask's two places from the decimal: a daily interest of
      // 1,0050 is 1,01 and one of 2,6750 is 2,68 (in binary 1,00499… and 2,67499…, which gave 1,00 and 2,67).
      {"the observation's daily interest on its decimals",
       QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Mora de <valor mora diaria> ao dia. Ou <valor mora diaria>.',"
                      " UTILIZA_OBSERVACAO_BOLETO = 1, GERAR_OBS_PADRAO_VARIAVEIS = 0;"
                      "UPDATE ZORDA_FIN.TITULO_RECEBER SET MORA_DIARIA = 1.005"),
       100, 237, 0,
       [](const TgbTitulo&, ComposicaoTest& t) { EXPECT_EQ(t.linhasGuardadas(), u"Mora de 1,01 ao dia.|Ou 1,01.|"); }},
      {"the observation's daily interest of 2,675",
       QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Mora de <valor mora diaria> ao dia.',"
                      " UTILIZA_OBSERVACAO_BOLETO = 1, GERAR_OBS_PADRAO_VARIAVEIS = 0;"
                      "UPDATE ZORDA_FIN.TITULO_RECEBER SET MORA_DIARIA = 2.675"),
       100, 237, 0,
       [](const TgbTitulo&, ComposicaoTest& t) { EXPECT_EQ(t.linhasGuardadas(), u"Mora de 2,68 ao dia.||"); }},
      // The daily interest of METODO_C is the value's percentage on the decimals, its cents rounded once:
      // 750,00 at 0,018 % is 0,135 a day (the double product 0,13499… gave 0,13).
      {"METODO_C's daily interest on the decimals",
       QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_MORA = 'METODO_C';"
                      "UPDATE ZORDA_FIN.TITULO_RECEBER SET MORA_DIARIA = 0.018"),
       750, 237, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_TRUE(b.Pagina().instrucoes.contains(QStringLiteral("Após o vencimento cobrar juros de mora de R$ 0,14 por dia de atraso.")))
             << b.Pagina().instrucoes.join(u'|').toStdString();
       }},
      // The interest is held as the boleto's money, to four places, before its cents are stated:
      // 999,99 at 0,0135 % is 0,13499865, held 0,1350, stated 0,14.
      {"METODO_C's daily interest held to four places",
       QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_MORA = 'METODO_C';"
                      "UPDATE ZORDA_FIN.TITULO_RECEBER SET MORA_DIARIA = 0.0135"),
       999.99, 237, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_EQ(b.ValorMoraJuros, 0.135);
         EXPECT_TRUE(b.Pagina().instrucoes.contains(QStringLiteral("Após o vencimento cobrar juros de mora de R$ 0,14 por dia de atraso.")))
             << b.Pagina().instrucoes.join(u'|').toStdString();
       }},
      // METODO_H at bank 107 states the value times the species' fine, the exact product through ",0.00": 22,50 × 0,03
      // is 0,675, 0,68 (the double product 0,67499… gave 0,67).
      {"METODO_H's daily charge on the decimals",
       QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_H';"
                      "UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET MULTA = 0.03 WHERE ID_ESPECIE_COBRANCA = 107"),
       22.50, 107, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_TRUE(b.Instrucoes.contains(QStringLiteral("Após o vencimento cobrar R$0,68 diários, referentes a mora.")))
             << b.Instrucoes.join(u'|').toStdString();
       }},
      // What depends on the day of payment is stated, not printed in the boxes; the stored complete
      // message is what the page prints.
      {"discount until its date and daily interest as instructions",
       QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DESCONTO = 10, DATA_DESCONTO = DATE '2027-01-10', MORA_DIARIA = 0.5"), 100,
       237, 0,
       [](const TgbTitulo& b, ComposicaoTest& t) {
         const PaginaBoleto p = b.Pagina();
         EXPECT_EQ(p.desconto, 0);
         EXPECT_EQ(p.abatimento, 0);
         EXPECT_EQ(p.moraJuros, 0);
         const QStringList condicoes = {QStringLiteral("Conceder desconto de R$ 10,00 para pagamento até 10/01/2027."),
                                        QStringLiteral("Após o vencimento cobrar juros de mora de R$ 0,50 por dia de atraso.")};
         EXPECT_EQ(p.instrucoes.mid(0, 2), condicoes);
         EXPECT_EQ(t.mensagemGuardada(), p.instrucoes.join(u'\n'));
       }},
      {"METODO_E's abatement until its date as an instruction",
       QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_E';"
                      "UPDATE ZORDA_FIN.TITULO_RECEBER SET DESCONTO = 10, DATA_DESCONTO = DATE '2027-01-10'"),
       100, 237, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_EQ(b.ValorAbatimento, 10);
         const PaginaBoleto p = b.Pagina();
         EXPECT_EQ(p.abatimento, 0);
         ASSERT_FALSE(p.instrucoes.isEmpty());
         EXPECT_EQ(p.instrucoes.first(), u"Conceder abatimento de R$ 10,00 para pagamento até 10/01/2027.");
       }},
      {"<valor abatimento> zeroes the abatement",
       QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 1 WHERE CODIGO_EMPRESA = 1;"
                      "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
                      " TIPO_COMPLEMENTO) VALUES (501, 'Abatimento', 'A', 'N');"
                      "UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Abater <valor abatimento>.'"),
       100, 237, 0,
       [](const TgbTitulo& b, ComposicaoTest&) {
         EXPECT_EQ(b.ValorDescontoAbatimento, 0);
         EXPECT_TRUE(b.Instrucoes.contains(QStringLiteral("Abater 12,50."))) << b.Instrucoes.join(u'|').toStdString();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER_BOLETO"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.INSTRUCAO_TITULO"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = 501"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 9901"));
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 99011"));
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9901"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9901"));
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = NULL"));
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_MORA = NULL WHERE CALCULO_MORA = 'METODO_C'"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET MULTA = NULL WHERE ID_ESPECIE_COBRANCA = 107"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CARTEIRA SET CARTEIRA_IMPRESSAO = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 0"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = NULL, UTILIZA_OBSERVACAO_BOLETO = 1"
                        " WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
    const QStringList preparo = c.preparo.split(u';', Qt::SkipEmptyParts);
    // The title exists before the updates that name it.
    notaComTitulos(9901, {c.valor}, c.especie);
    for (const QString& s : preparo) exec(s);
    if (c.preparo.contains(QStringLiteral("Abatimento"))) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO)"
                          " VALUES (99011, 501, ' 12.50 ')"));
    }
    zorda::framework::LimpaClausulaIn(9);
    zorda::framework::InsereClausulaIn(9, 9901);
    auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
    f->Faturamento = 1;
    ScriptedMessages script;
    try {
      f->GerarBoleto(QStringLiteral("A"), QStringLiteral("I"), c.opcaoValor, QDate(2027, 2, 1), QString(), true, false, false);
      c.confere(f->gbBoleto, *this);
    } catch (const std::exception& e) {
      ADD_FAILURE() << exceptionText(e).toStdString() << " " << script.verify().toStdString();
    }
    f->Free();
  }
}

// Each invoice's duplicates print in two copies per band; a title related only to the invoice's order
// is valued at the invoice total.
TEST_F(ComposicaoTest, DuplicateReport) {
  notaComTitulos(9901, {400, 600});
  exec(QStringLiteral("UPDATE ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_NOTA_SAIDA = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 99012"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CGC = '31827465000144' WHERE CODIGO_CLIENTE = 9001"));
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::darkGreen);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  {
    zorda::data::Query u(&host);
    u.sql().setText(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET LOGOTIPO = :LOGO WHERE CODIGO_EMPRESA = 1"));
    u.paramByName(QStringLiteral("LOGO")).setAsBlob(png);
    u.execSql();
  }
  zorda::framework::LimpaClausulaIn(8);
  zorda::framework::InsereClausulaIn(8, 9901);
  auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
  f->Q_Duplicata.open();
  zorda::printing::ReportCapture captura;
  auto r = f->ppRpDuplicata();
  r->print();
  ASSERT_EQ(captura.jobs.size(), 1);
  QStringList duplicatas, valores, vias;
  int logotipos = 0;
  for (const auto& page : captura.jobs.at(0).pages.pages)
    for (const auto& item : page.items) {
      // Each copy carries the logo of the title's company.
      if (item.name.startsWith(QStringLiteral("logotipo_"))) {
        EXPECT_EQ(item.image.convertToFormat(QImage::Format_RGB32), logo) << item.name.toStdString();
        ++logotipos;
      }
      if (item.name.startsWith(QStringLiteral("numero_duplicata_"))) duplicatas << item.text;
      if (item.name.startsWith(QStringLiteral("valor_duplicata_"))) valores << item.text;
      if (item.name.startsWith(QStringLiteral("via_"))) vias << item.text;
      if (item.name == QLatin1String("cnpj_1")) {
        EXPECT_EQ(item.text, u"31.827.465/0001-44");
      }
    }
  EXPECT_EQ(duplicatas, (QStringList{QStringLiteral("9901/1"), QStringLiteral("9901/1"), QStringLiteral("9901/2"), QStringLiteral("9901/2")}));
  EXPECT_EQ(valores, (QStringList{QStringLiteral("400,00"), QStringLiteral("400,00"), QStringLiteral("1.000,00"), QStringLiteral("1.000,00")}));
  EXPECT_EQ(vias, (QStringList{QStringLiteral("1ª Via"), QStringLiteral("2ª Via"), QStringLiteral("1ª Via"), QStringLiteral("2ª Via")}));
  EXPECT_EQ(logotipos, vias.size());
  f->Free();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
