// The text boleto slips against pages written by hand: each member's captured page, the slip
// numbers stored with 'I' in the order of the titles, the Bradesco tax line, the cooperative's
// observation block, and the numbering undone by a cancelled set-up or a failure.

#include "billing/tests/billingtest.h"

#include "framework/DataModule_Library.h"
#include "platform/data/query.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/rdprint.h"
#include "printing/layouts/boleto/U_Imprime_Boletos_Nota_Saida.h"

#include <QApplication>

namespace bol = zorda::layouts::boleto;

namespace {

// The titles statement with the columns the slips read, over the stored titles by title number.
const char* const kTitulos =
    "SELECT :numero_primeiro_boleto NUMERO_PRIMEIRO_BOLETO, tr.SEQUENCIAL_TITULO_RECEBER, tr.DATA_EMISSAO, tr.NUMERO_TITULO,"
    " tr.DATA_VENCIMENTO, tr.VALOR, tr.MORA_DIARIA, 'RUA DAS FLORES 100' ENDERECO, 'CENTRO' BAIRRO, '01000-000' CEP,"
    " 'SAO PAULO' CIDADE, 'SP' UF, 'Cliente Um Ltda, 12.345.678/0001-95' NOME_CGC_CLIENTE, 'Cliente Um Ltda' RAZAO_SOCIAL,"
    " '12.345.678/0001-95' CNPJ_CLIENTE, '11.222.333/0001-81' CNPJ, '1/9' CODIGO_CLIENTE_REPRESENTANTE, 1 CODIGO_CLIENTE,"
    " 9 CODIGO_REPRESENTANTE, ROUND(tr.VALOR * tr.DESCONTO / 100, 2) VALOR_DESCONTO, tr.DATA_DESCONTO,"
    " 200 VALOR_MINIMO_BOLETO, 7.5 TAXA_ADICIONAL, ' ' OBSERVACAO_ESPECIE, 0.001 MORA"
    "  FROM ZORDA_FIN.TITULO_RECEBER tr ORDER BY tr.NUMERO_TITULO";

}  // namespace

class BoletoTextoTest : public BillingTest {
 public:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO) VALUES ('R')"));
    q.setConnection(&zorda::framework::DataModule_Library->Database1);
    q.sql().setText(QString::fromLatin1(kTitulos));
    // The print form's printer as designed.
    rd.TamanhoQteLinhas = 24;
    rd.TamanhoQteColunas = 82;
    rd.FonteTamanhoPadrao = zorda::printing::TSize::S12cpp;
  }
  void titulo(int seq, const QString& numero, double valor, double mora = 1.5) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, MORA_DIARIA, DESCONTO, DATA_DESCONTO, SITUACAO)"
                        " VALUES (:s, 1, 1, :n, DATE '2024-03-04', DATE '2024-04-03', :v, :m, 2, DATE '2024-03-20', 'G')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("v"), valor}, {QStringLiteral("m"), mora}});
  }
  void imprime(void (*layout)(zorda::data::Query*, zorda::printing::TRDprint*), double primeiro) {
    q.close();
    q.paramByName(QStringLiteral("numero_primeiro_boleto")).setValue(primeiro);
    layout(&q, &rd);
  }
  // "key:number:situation" of every title, as committed.
  QString numeros() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || NUMERO_TITULO_BANCO || ':' || SITUACAO, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"));
  }
  QStringList pagina(int documento = 0, int p = 0) { return captura.documents().at(documento).document.pages.at(p).placedTexts(); }

  zorda::data::Query q;
  zorda::printing::TRDprint rd;
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

// Banco do Brasil: three titles from 500, one page each, numbered 500 to 502 with 'I' in the
// titles' order; the page as the form wants it.
TEST_F(BoletoTextoTest, BancoDoBrasilNumeraNaOrdem) {
  titulo(3, QStringLiteral("10-3"), 30);
  titulo(1, QStringLiteral("10-1"), 1234.5);
  titulo(2, QStringLiteral("10-2"), 20);
  dialogos.setupAnswers = {true};
  imprime(&bol::ImprimeBoletosNotaSaidaBancoDoBrasil, 500);
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(captura.documents().at(0).document.pages.size(), 3);
  EXPECT_EQ(pagina(0, 0), (QStringList{
                              QStringLiteral("2,67 [negrito+comp12] 03/04/2024"),
                              QStringLiteral("5,2 [normal] 04/03/2024"),
                              QStringLiteral("5,14 [normal] 10-1"),
                              QStringLiteral("5,38 [normal] DM"),
                              QStringLiteral("5,47 [normal] N"),
                              QStringLiteral("5,51 [normal] 04/03/2024"),
                              QStringLiteral("6,73 [normal] 1.234,50"),
                              QStringLiteral("8,2 [normal] 500"),
                              QStringLiteral("9,2 [normal] Permanencia por dia: R$ 1,50"),
                              QStringLiteral("10,2 [normal] Apos o vencimento pagar somente no Banco do Brasil."),
                              QStringLiteral("11,2 [normal] CNPJ cedente : 11.222.333/0001-81"),
                              QStringLiteral("12,2 [normal] PROTESTAR 05 DIAS APOS O VENCIMENTO"),
                              QStringLiteral("15,6 [normal] Cliente Um Ltda, 12.345.678/0001-95"),
                              QStringLiteral("16,6 [normal] RUA DAS FLORES 100 - CENTRO"),
                              QStringLiteral("17,6 [normal] 01000-000 - SAO PAULO"),
                              QStringLiteral("17,78 [normal] 1/9"),
                          }));
  EXPECT_TRUE(pagina(0, 1).contains(QStringLiteral("8,2 [normal] 501")));
  EXPECT_TRUE(pagina(0, 2).contains(QStringLiteral("8,2 [normal] 502")));
  EXPECT_EQ(numeros(), QStringLiteral("1:500:I,2:501:I,3:502:I"));
  EXPECT_EQ(rd.TamanhoQteLinhas, 24);
}

// An eleven-digit first number prints with the thousands separators.
TEST_F(BoletoTextoTest, NumeroDeOnzeDigitos) {
  titulo(1, QStringLiteral("10-1"), 10);
  dialogos.setupAnswers = {true};
  imprime(&bol::ImprimeBoletosNotaSaidaBancoDoBrasil, 12345678901.0);
  EXPECT_TRUE(pagina().contains(QStringLiteral("8,2 [normal] 12.345.678.901")));
  EXPECT_EQ(numeros(), QStringLiteral("1:12345678901:I"));
}

// Bradesco: the page, the tax line only under the species' minimum (150 and 200 against 200), a
// million-sized value ending in column 77.
TEST_F(BoletoTextoTest, BradescoLinhaDeTaxa) {
  titulo(1, QStringLiteral("10-1"), 150);
  titulo(2, QStringLiteral("10-2"), 200);
  titulo(3, QStringLiteral("10-3"), 1234567.89);
  dialogos.setupAnswers = {true};
  imprime(&bol::ImprimeBoletosNotaSaidaBradesco, 7);
  ASSERT_EQ(captura.documents().at(0).document.pages.size(), 3);
  EXPECT_EQ(pagina(0, 0), (QStringList{
                              QStringLiteral("1,68 [negrito+comp12] 03/04/2024"),
                              QStringLiteral("2,1 [normal] SAO PAULO"),
                              QStringLiteral("5,1 [normal] 04/03/2024"),
                              QStringLiteral("5,13 [normal] 10-1"),
                              QStringLiteral("5,43 [normal] 04/03/2024"),
                              QStringLiteral("6,72 [normal] 150,00"),
                              QStringLiteral("8,1 [normal] R$ 3,00"),
                              QStringLiteral("8,23 [normal] 20/03/2024"),
                              QStringLiteral("8,35 [normal] R$ 1,50"),
                              QStringLiteral("10,1 [normal] 7"),
                              QStringLiteral("11,1 [normal] CNPJ cedente: 11.222.333/0001-81"),
                              QStringLiteral("12,1 [normal] PROTESTAR 05 DIAS APOS O VENCIMENTO"),
                              QStringLiteral("13,1 [normal] Taxa Adicional: 7,50"),
                              QStringLiteral("14,1 [normal]  "),
                              QStringLiteral("15,5 [normal] Cliente Um Ltda - 12.345.678/0001-95"),
                              QStringLiteral("16,5 [normal] RUA DAS FLORES 100 - CENTRO"),
                              QStringLiteral("17,5 [normal] 01000-000 - SAO PAULO - SP"),
                              QStringLiteral("17,75 [normal] 1/9"),
                          }));
  for (const QString& t : pagina(0, 1))
    EXPECT_FALSE(t.startsWith(QStringLiteral("13,"))) << t.toStdString();
  EXPECT_TRUE(pagina(0, 2).contains(QStringLiteral("6,66 [normal] 1.234.567,89")));
}

// Credinosp and Real: the observation block only under a cooperative code; "Nota Fiscal: " and
// the observations joined by "/"; 55 characters, then the next 111, the rest dropped.
TEST_F(BoletoTextoTest, BlocoDeObservacaoDaCooperativa) {
  titulo(1, QStringLiteral("10-1"), 10);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (1, '1234')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (1, '1240')"));
  const struct {
    const char* nome;
    void (*layout)(zorda::data::Query*, zorda::printing::TRDprint*);
    int linha, linhaNome, colunaNome;
  } membros[] = {{"Credinosp", &bol::ImprimeBoletosNotaSaidaCredinosp, 15, 21, 3}, {"Real", &bol::ImprimeBoletosNotaSaidaReal, 12, 15, 5}};
  for (const auto& m : membros) {
    SCOPED_TRACE(m.nome);
    for (int cooperativa : {0, 3}) {
      SCOPED_TRACE(cooperativa);
      exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_COOPERATIVA = :c"), {{QStringLiteral("c"), cooperativa}});
      captura.clear();
      dialogos.setupAnswers = {true};
      imprime(m.layout, 1);
      const QStringList p = pagina();
      const QString bloco = QStringLiteral("%1,1 [comp20] Nota Fiscal: 1234/1240").arg(m.linha);
      EXPECT_EQ(p.contains(bloco), cooperativa > 0);
      EXPECT_TRUE(p.contains(QStringLiteral("%1,%2 [comp20] Cliente Um Ltda - 12.345.678/0001-95").arg(m.linhaNome).arg(m.colunaNome)));
    }
  }
  // 200 characters: 55 on the first line, the 111 after them on the second.
  exec(QStringLiteral("DELETE ZORDA_FIN.TITULO_RECEBER_OBSERVACAO"));
  QString obs;
  for (int i = 0; i < 93; ++i)
    obs += QChar(u'a' + i % 26);
  for (const QString& o : {obs, obs.toUpper()})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (1, :o)"),
         {{QStringLiteral("o"), o}});
  const QString texto = QStringLiteral("Nota Fiscal: ") + obs + u'/' + obs.toUpper();
  ASSERT_EQ(texto.size(), 200);
  captura.clear();
  dialogos.setupAnswers = {true};
  imprime(&bol::ImprimeBoletosNotaSaidaCredinosp, 1);
  EXPECT_TRUE(pagina().contains(QStringLiteral("15,1 [comp20] ") + texto.mid(0, 55)));
  EXPECT_TRUE(pagina().contains(QStringLiteral("16,1 [comp20] ") + texto.mid(55, 111)));
}

// Crestiva: the page on the caller's geometry (36 lines stay 36), the late charge per day.
TEST_F(BoletoTextoTest, CrestivaNaGeometriaDoChamador) {
  titulo(1, QStringLiteral("10-1"), 1000);
  rd.TamanhoQteLinhas = 36;
  dialogos.setupAnswers = {true};
  imprime(&bol::ImprimeBoletoCrestiva, 1);
  EXPECT_EQ(pagina(), (QStringList{
                          QStringLiteral("2,2 [normal] SAO PAULO"),
                          QStringLiteral("2,62 [normal] 03/04/2024"),
                          QStringLiteral("6,2 [normal] 04/03/2024"),
                          QStringLiteral("6,14 [normal] 10-1"),
                          QStringLiteral("6,30 [normal] DUPL."),
                          QStringLiteral("6,39 [normal] N"),
                          QStringLiteral("7,64 [normal] 1.000,00"),
                          QStringLiteral("9,36 [normal] R$ 1,00"),
                          QStringLiteral("11,2 [normal] PROTESTAR APOS 03 DIAS DO VENCIMENTO"),
                          QStringLiteral("12,2 [normal] NAO EFETUAR DEPOSITOS"),
                          QStringLiteral("16,9 [normal] Cliente Um Ltda, 12.345.678/0001-95"),
                          QStringLiteral("17,9 [normal] RUA DAS FLORES 100 - CENTRO"),
                          QStringLiteral("18,9 [normal] 01000-000 - SAO PAULO"),
                      }));
  EXPECT_EQ(rd.TamanhoQteLinhas, 36);
  EXPECT_EQ(captura.documents().at(0).document.pages.size(), 1);
}

// Crestiva's late charge per day is the exact product of rate and amount, rounded once to the
// cents half away from zero; a product of more digits than a double keeps is not rounded twice.
TEST_F(BoletoTextoTest, CrestivaMoraPorDiaNosCentavosExatos) {
  const struct {
    double valor;
    const char* mora;
    const char* linha;
  } casos[] = {
      {544591000.06, "0.033333", "9,36 [normal] R$ 18.152.851,80"},
      {1.13, "0.5", "9,36 [normal] R$ 0,57"},
      {4.35, "0.1", "9,36 [normal] R$ 0,44"},
      {1000.10, "0.00025", "9,36 [normal] R$ 0,25"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mora);
    exec(QStringLiteral("DELETE ZORDA_FIN.TITULO_RECEBER"));
    titulo(1, QStringLiteral("10-1"), c.valor);
    q.close();
    q.sql().setText(QString::fromLatin1(kTitulos).replace(QStringLiteral("0.001 MORA"), QLatin1String(c.mora) + QStringLiteral(" MORA")));
    captura.clear();
    dialogos.setupAnswers = {true};
    imprime(&bol::ImprimeBoletoCrestiva, 1);
    EXPECT_EQ(pagina().filter(QStringLiteral("9,36 ")), QStringList{QLatin1String(c.linha)});
  }
}

// No title: the job opens and closes without a page, nothing numbered.
TEST_F(BoletoTextoTest, SemTitulosNenhumaPagina) {
  dialogos.setupAnswers = {true};
  imprime(&bol::ImprimeBoletosNotaSaidaBancoDoBrasil, 500);
  for (const auto& d : captura.documents())
    EXPECT_TRUE(d.document.pages.isEmpty());
  EXPECT_FALSE(host.inTransaction());
}

// A cancelled set-up prints nothing and leaves every title as it was; so does a failure at the
// second title (a column the statement lacks); the caller's connection holds no transaction after.
TEST_F(BoletoTextoTest, SetupCanceladoOuFalhaDesfazANumeracao) {
  titulo(1, QStringLiteral("10-1"), 10);
  titulo(2, QStringLiteral("10-2"), 20);
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '77' WHERE SEQUENCIAL_TITULO_RECEBER = 2"));
  dialogos.setupAnswers = {false};
  imprime(&bol::ImprimeBoletosNotaSaidaBancoDoBrasil, 500);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("1::G,2:77:G"));
  EXPECT_FALSE(host.inTransaction());

  q.sql().setText(QString::fromLatin1(kTitulos).replace(QStringLiteral("'1/9' CODIGO_CLIENTE_REPRESENTANTE"),
                                                        QStringLiteral("TO_CHAR(TO_NUMBER(DECODE(tr.SEQUENCIAL_TITULO_RECEBER, 1, '1', 'x')))"
                                                                       " CODIGO_CLIENTE_REPRESENTANTE")));
  dialogos.setupAnswers = {true};
  EXPECT_ANY_THROW(imprime(&bol::ImprimeBoletosNotaSaidaBancoDoBrasil, 500));
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(numeros(), QStringLiteral("1::G,2:77:G"));
  EXPECT_FALSE(host.inTransaction());
}

// Inside a transaction the caller holds: a cancelled set-up or a failure takes back the numbering
// only; the caller's pending work stays pending and the transaction stays the caller's.
TEST_F(BoletoTextoTest, NaTransacaoDoChamadorDesfazSoANumeracao) {
  titulo(1, QStringLiteral("10-1"), 10);
  titulo(2, QStringLiteral("10-2"), 20);
  auto situacao = [this] {
    zorda::data::Query c;
    c.setConnection(&zorda::framework::DataModule_Library->Database1);
    c.sql().setText(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || NUMERO_TITULO_BANCO || ':' || SITUACAO || ':' ||"
                                   " NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) S FROM ZORDA_FIN.TITULO_RECEBER"));
    c.open();
    return c.fieldByName(QStringLiteral("S")).asString();
  };
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  db.startTransaction();
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '99-1' WHERE SEQUENCIAL_TITULO_RECEBER = 1"));
  dialogos.setupAnswers = {false};
  imprime(&bol::ImprimeBoletosNotaSaidaBancoDoBrasil, 500);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_TRUE(db.inTransaction());
  EXPECT_EQ(situacao(), QStringLiteral("1::G:99-1,2::G:10-2"));

  q.sql().setText(QString::fromLatin1(kTitulos).replace(QStringLiteral("'1/9' CODIGO_CLIENTE_REPRESENTANTE"),
                                                        QStringLiteral("TO_CHAR(TO_NUMBER(DECODE(tr.SEQUENCIAL_TITULO_RECEBER, 1, '1', 'x')))"
                                                                       " CODIGO_CLIENTE_REPRESENTANTE")));
  dialogos.setupAnswers = {true};
  EXPECT_ANY_THROW(imprime(&bol::ImprimeBoletosNotaSaidaBancoDoBrasil, 500));
  EXPECT_TRUE(db.inTransaction());
  EXPECT_EQ(situacao(), QStringLiteral("1::G:99-1,2::G:10-2"));
  db.rollback();
  EXPECT_EQ(numeros(), QStringLiteral("1::G,2::G"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
