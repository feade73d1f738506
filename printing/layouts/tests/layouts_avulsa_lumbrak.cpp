// The Lumbrak text file: the bytes of "Nota.txt" and of the port "PRN" against pages written out
// from the form's table; the page turn after the twelfth row-area line, the carried page sums, the
// discount and due-date rows, the number under form control and a refused port.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Lumbrak.h"
#include "platform/printing/printerports.h"
#include "platform/printing/printerror.h"

#include <QDir>
#include <QFile>

using namespace zorda::layouts::avulsa;
using zorda::printing::PrinterPorts;

namespace {

QString brancos(int n) { return QString(n, u' '); }

// The 16 header lines of invoice 1234.
QStringList cabecalho(const QString& numero = QStringLiteral("    1234")) {
  return {"\x1b" "0",
          "\x1b" "2",
          "\x1b" "G",
          "\x1b\x12" + brancos(69) + numero,
          "\x1b" "H",
          "",
          brancos(60) + "5101   ",
          brancos(60) + "04/03/2024",
          "",
          "",
          brancos(8) + QStringLiteral("MERCADO BOM PRECO LTDA").leftJustified(44) + brancos(4) + "86000-000",
          brancos(8) + QStringLiteral("RUA DAS FLORES 100").leftJustified(35) + brancos(13) + "CENTRO" + brancos(11),
          brancos(8) + QStringLiteral("LONDRINA").leftJustified(27) + brancos(21) + "PR",
          brancos(8) + QStringLiteral("12.345.678/0001-95").leftJustified(23) + brancos(24) + "9012345678" + brancos(6),
          "",
          ""};
}

// An item row: quantity, description, unit price and value as the form formats them.
QString item(const QString& qtd, const QString& descricao, const QString& unitario, const QString& valor) {
  return " " + qtd.rightJustified(8) + " " + descricao.leftJustified(38) + " " + unitario.rightJustified(9) + "  " +
         valor.rightJustified(10);
}
QString transportar(const QString& soma) { return "\x1b\x12" + brancos(5) + "A TRANSPORTAR" + brancos(40) + soma.rightJustified(12); }
QString deTransporte(const QString& soma) { return brancos(7) + "DE TRANSPORTE" + brancos(40) + soma.rightJustified(12); }
QStringList vazias(int n) { return QStringList(n, QString()); }
QStringList rodapeSemObservacao(const QString& total = QStringLiteral("4.500,00")) {
  return QStringList{"", "", brancos(58) + total.rightJustified(12), "", "", ""};
}

class Lumbrak : public AvulsaTest {
 public:
  void SetUp() override {
    AvulsaTest::SetUp();
    anterior = QDir::currentPath();
    QDir::setCurrent(dir.path());
    porta = dir.filePath(QStringLiteral("porta-prn.bin"));
    PrinterPorts::setTarget(QStringLiteral("PRN"), porta);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO = 'RUA DAS FLORES', NUMERO = '100', BAIRRO = 'CENTRO',"
                        " CIDADE = 'LONDRINA', CEP = '86000-000', INSCRICAO_ESTADUAL = '9012345678'"));
  }
  void TearDown() override {
    PrinterPorts::setTarget(QStringLiteral("PRN"), QString());
    QDir::setCurrent(anterior);
    AvulsaTest::TearDown();
  }
  // An invoice with its nature of operation.
  void notaLumbrak(int seq, int numero = 1234) {
    nota(seq, numero);
    imposto(seq, 1, 5101, 3000, 12, 360, QStringLiteral("ICMS NORMAL"));
  }
  void desconto(int seq, const QString& tipo, double percentual, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO,"
                        " PERCENTUAL, VALOR) VALUES (ZORDA_MAT.SQ_NOTA_SAIDA_DESCONTO.NEXTVAL, :s, :t, :p, :v)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("t"), tipo}, {QStringLiteral("p"), percentual}, {QStringLiteral("v"), valor}});
  }
  // A title of the invoice (the form reads the title's own invoice key); an empty date: none.
  void vencimento(int seqTitulo, int seq, const QString& data, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
                        " DATA_VENCIMENTO, VALOR, SEQUENCIAL_ESPECIE_TITULO, SEQUENCIAL_NOTA_SAIDA)"
                        " VALUES (:t, 1, 'X', TO_DATE(:d, 'DD/MM/YYYY'), :v, 1, :s)"),
         {{QStringLiteral("t"), seqTitulo}, {QStringLiteral("d"), data.isEmpty() ? QVariant() : QVariant(data)},
          {QStringLiteral("v"), valor}, {QStringLiteral("s"), seq}});
  }
  QByteArray arquivo() {
    QFile f(dir.filePath(QStringLiteral("Nota.txt")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
  }
  QByteArray enviado() {
    QFile f(porta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nada enviado)");
  }
  // The file as lines (CR LF ends every line).
  QStringList linhas() {
    const QString t = QString::fromLatin1(arquivo());
    if (!t.endsWith(QStringLiteral("\r\n")))
      return {QStringLiteral("(sem CR LF no fim)")};
    QStringList l = t.left(t.size() - 2).split(QStringLiteral("\r\n"));
    return l;
  }
  QString situacao(int seq) {
    return committed(QStringLiteral("SELECT SITUACAO || '/' || SERIE || '/' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA"
                                    " WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
  }

  QString anterior, porta;
};

TEST_F(Lumbrak, CincoItensUmDescontoEDoisVencimentosNumaPagina) {
  notaLumbrak(7001);
  for (int i = 1; i <= 5; ++i)
    linha(7001, i, i, 10 * i, 100 * i);
  desconto(7001, QStringLiteral("PR"), 5, 225);
  vencimento(1, 7001, QStringLiteral("03/04/2024"), 2250);
  vencimento(2, 7001, QStringLiteral("03/05/2024"), 2250);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {7001}));
  QStringList esperado = cabecalho();
  for (int i = 1; i <= 5; ++i)
    esperado << item(QString::number(i), QStringLiteral("PRODUTO %1").arg(i), QStringLiteral("10,0000"),
                     QStringLiteral("%1,00").arg(100 * i));
  esperado << "  " + QStringLiteral("DESCONTO PROMOCIONAL (  5,00% )").leftJustified(40) + brancos(16) +
                  QStringLiteral("225,00").rightJustified(12)
           << brancos(12) + "VENCIMENTO(s):" << brancos(13) + "03/04/2024  -      2.250,00"
           << brancos(13) + "03/05/2024  -      2.250,00";
  esperado << vazias(5) << rodapeSemObservacao();
  EXPECT_EQ(linhas(), esperado);
  EXPECT_EQ(enviado(), arquivo());
  EXPECT_EQ(situacao(7001), QStringLiteral("I/1/1234"));
  // Printed again: the file again, the update again, nothing else changes.
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {7001}));
  EXPECT_EQ(linhas(), esperado);
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("999"));
}

// Thirty items worth 1 to 30: 12, 11 and 7 a page, each page carrying its own items' sum.
TEST_F(Lumbrak, TrintaLinhasComASomaDeCadaPagina) {
  notaLumbrak(7001);
  for (int i = 1; i <= 30; ++i)
    linha(7001, 1, 1, 1, i);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {7001}));
  auto itens = [](int de, int ate) {
    QStringList l;
    for (int i = de; i <= ate; ++i)
      l << item(QStringLiteral("1"), QStringLiteral("PRODUTO 1"), QStringLiteral("10,0000"), QStringLiteral("%1,00").arg(i));
    return l;
  };
  QStringList esperado = cabecalho() + itens(1, 12) + QStringList{transportar(QStringLiteral("78,00"))} + vazias(7);
  esperado << cabecalho() << deTransporte(QStringLiteral("78,00")) << itens(13, 23) << transportar(QStringLiteral("198,00"))
           << vazias(7);
  esperado << cabecalho() << deTransporte(QStringLiteral("198,00")) << itens(24, 30) << vazias(6) << rodapeSemObservacao();
  EXPECT_EQ(linhas(), esperado);
  EXPECT_EQ(linhas().size(), 3 * 36);
}

// Exactly twelve rows turn the page: the second holds the header and the footer only. A caption in
// the twelfth place turns it too: the due date opens the next page after the brought-forward line.
TEST_F(Lumbrak, AViradaDepoisDaDecimaSegundaLinha) {
  struct Caso {
    int itens;
    bool titulo;
    QStringList segunda;  // the second page's row area and footer
  };
  const QString t = brancos(13) + "03/04/2024  -        100,00";
  const Caso casos[] = {
      {12, false, vazias(14) + rodapeSemObservacao()},
      {11, true, QStringList{deTransporte(QStringLiteral("11,00")), t} + vazias(12) + rodapeSemObservacao()},
  };
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.itens);
    ++seq;
    notaLumbrak(seq);
    for (int i = 0; i < c.itens; ++i)
      linha(seq, 1, 1, 1, 1);
    if (c.titulo)
      vencimento(seq, seq, QStringLiteral("03/04/2024"), 100);
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {seq}));
    const QStringList l = linhas();
    ASSERT_EQ(l.size(), 72);
    EXPECT_EQ(l.at(27), c.titulo ? brancos(12) + "VENCIMENTO(s):" : item("1", "PRODUTO 1", "10,0000", "1,00"));
    EXPECT_EQ(l.at(28), transportar(QStringLiteral("%1,00").arg(c.itens)));
    EXPECT_EQ(l.mid(36, 16), cabecalho());
    EXPECT_EQ(l.mid(52), c.segunda);
  }
}

// More page turns than the rows alone announce (the brought-forward lines take places too): 156
// items need 14 turns where 13 pages would be counted from the rows. Every page turns on the lines
// it holds: each is 36 lines long, its row area never past line 28, the footer's total on line 33 of
// the last.
TEST_F(Lumbrak, CadaPaginaViraPelasLinhasEscritas) {
  notaLumbrak(7001);
  for (int i = 1; i <= 156; ++i)
    linha(7001, 1, 1, 1, 1);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {7001}));
  const QStringList l = linhas();
  ASSERT_EQ(l.size(), 15 * 36);
  for (int p = 0; p < 15; ++p) {
    SCOPED_TRACE(p);
    const QStringList pagina = l.mid(p * 36, 36);
    EXPECT_EQ(pagina.mid(0, 16), cabecalho());
    // Lines 17-28: the brought-forward line (after the first page) and the items; 29 the carry line.
    const int itens = p == 0 ? 12 : p < 14 ? 11 : 156 - 12 - 13 * 11;
    EXPECT_EQ(pagina.filter(QStringLiteral("PRODUTO 1")).size(), itens);
    EXPECT_EQ(pagina.at(16).contains(QLatin1String("DE TRANSPORTE")), p > 0);
    if (p < 14) {
      EXPECT_EQ(pagina.at(28), transportar(QStringLiteral("%1,00").arg(itens)));
    } else {
      EXPECT_EQ(pagina.mid(30), rodapeSemObservacao());
    }
  }
}

// 'TR' and a type outside the four; a title without due date; two titles of one date and value as
// one row; an observation over the footer's three lines.
TEST_F(Lumbrak, DescontosVencimentosEObservacao) {
  notaLumbrak(7001);
  linha(7001, 1, 1, 1, 10, QString(50, u'D'));
  desconto(7001, QStringLiteral("TR"), 12.5, 1.25);
  desconto(7001, QStringLiteral("XX"), 0, 0);
  vencimento(1, 7001, QString(), 5);
  vencimento(2, 7001, QStringLiteral("10/04/2024"), 2.5);
  vencimento(3, 7001, QStringLiteral("10/04/2024"), 2.5);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :o"),
       {{QStringLiteral("o"), QString(55, u'A') + QString(55, u'B') + QString(60, u'C')}});
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {7001}));
  const QStringList l = linhas();
  ASSERT_EQ(l.size(), 36);
  EXPECT_EQ(l.at(16), item("1", QString(38, u'D'), "10,0000", "10,00"));
  EXPECT_EQ(l.at(17), "  " + QStringLiteral("DESCONTO PROMOCIONAL ** ( 12,50% )") + brancos(6) + brancos(16) +
                          QStringLiteral("1,25").rightJustified(12));
  EXPECT_EQ(l.at(18), "  " + QStringLiteral(" (  0,00% )").leftJustified(40) + brancos(16) + QStringLiteral("0,00").rightJustified(12));
  EXPECT_EQ(l.at(19), brancos(12) + "VENCIMENTO(s):");
  QStringList vencimentos = l.mid(20, 2);
  std::sort(vencimentos.begin(), vencimentos.end());
  EXPECT_EQ(vencimentos, (QStringList{brancos(13) + "10/04/2024  -          2,50", brancos(13) + "C/APRES  -          5,00"}));
  EXPECT_EQ(l.at(22), QString());
  EXPECT_EQ(l.at(30), " " + QString(55, u'A'));
  EXPECT_EQ(l.at(31), " " + QString(55, u'B'));
  EXPECT_EQ(l.at(32), " " + QString(55, u'C') + " " + QStringLiteral("4.500,00").rightJustified(12));  // total at 58
}

// A foreign client: the tax id by its digits like any other non-company client, no stand-in text.
TEST_F(Lumbrak, ClienteEstrangeiroPeloCgc) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E', CGC = '98765432100'"));
  notaLumbrak(7001);
  linha(7001, 1, 1, 1, 1);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {7001}));
  const QStringList l = linhas();
  ASSERT_EQ(l.size(), 36);
  EXPECT_EQ(l.at(13), brancos(8) + QStringLiteral("987.654.321-00").leftJustified(23) + brancos(24) + "9012345678" + brancos(6));
}

// Form control on: the invoice's own number printed and stored with series 'U'. Two invoices
// selected: the first alone is written and marked.
TEST_F(Lumbrak, ControleDeFormularioESoAPrimeiraNota) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 1"));
  notaLumbrak(7001, 4321);
  linha(7001, 1, 1, 1, 1);
  notaLumbrak(7002, 4322);
  linha(7002, 1, 1, 1, 1);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {7001, 7002}));
  const QStringList l = linhas();
  ASSERT_EQ(l.size(), 36);
  const int escolhida = l.at(3).endsWith(QStringLiteral("4321")) ? 7001 : 7002;
  EXPECT_EQ(situacao(escolhida), QStringLiteral("I/U/%1").arg(escolhida == 7001 ? 4321 : 4322));
  EXPECT_EQ(situacao(escolhida == 7001 ? 7002 : 7001), QStringLiteral("G/1/%1").arg(escolhida == 7001 ? 4322 : 4321));
}

// A port this station has not configured: the message reaches the caller and nothing is marked.
// Nothing selected: an empty file still goes to the port.
TEST_F(Lumbrak, PortaRecusadaNaoMarcaANota) {
  notaLumbrak(7001);
  linha(7001, 1, 1, 1, 1);
  PrinterPorts::setTarget(QStringLiteral("PRN"), QString());
  qputenv("ZORDA_PORTA_PRN", QByteArray());
  try {
    imprime(ImprimeNotaAvulsaLumbrak, {7001});
    ADD_FAILURE() << "the refused port went unseen";
  } catch (const zorda::printing::PrintError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Porta de impressão não configurada nesta estação: PRN"));
  }
  EXPECT_EQ(situacao(7001), QStringLiteral("G/1/1234"));
  EXPECT_EQ(linhas().size(), 36);  // the file stays for the operator

  PrinterPorts::setTarget(QStringLiteral("PRN"), porta);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaLumbrak, {}));
  EXPECT_EQ(arquivo(), QByteArray());
  EXPECT_EQ(enviado(), QByteArray());
}

}  // namespace
