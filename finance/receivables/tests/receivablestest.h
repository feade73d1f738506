#pragma once
// Boleto generation on the demo plant: the demo's Bradesco account 2371 (agency 1234, account
// 0012345, wallet 09, species 237, numbering per account from 500) and the library's own boleto
// generation installed into billing, as the library does when it loads.
#include "finance/receivables/Boleto.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/printing/desktoplauncher.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

using namespace zorda::receivables;
using namespace zorda::ui;

class ReceivablesTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    InstalaGeracaoBoletosFaturamento(&app);
  }
  void TearDown() override {
    RemoveGeracaoBoletosFaturamento(&app);
    LibraryTest::TearDown();
  }
  void exec(const QString& sql) { host.execute(sql); }

  // An authorised invoice `nota` of client 9001 with one open title per value, on species 237, due on
  // 15/01/2027, numbered "<nota>/<n>".
  void notaComTitulos(int nota, const QList<double>& valores, int especie = 237) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                        " CODIGO_CLIENTE, VALOR_TOTAL) VALUES (%1, %1, %1, 1, 9001, 1000)").arg(nota));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO)"
                        " VALUES (%1, %1, 1, 9001, 'F')").arg(nota));
    int n = 0;
    for (double v : valores) {
      ++n;
      const int seq = nota * 10 + n;
      // Billed titles carry the local company of the invoice's company, as production's do.
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                          " NUMERO_TITULO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, DATA_EMISSAO,"
                          " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR) SELECT %1, 1, 1, '%2/%3', 9001, %5, E.CODIGO_BANCO,"
                          " E.SEQUENCIAL_CONTA_CORRENTE, DATE '2026-12-18', DATE '2027-01-15', DATE '2027-01-15', %4"
                          " FROM ZORDA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = %5")
               .arg(seq).arg(nota).arg(n).arg(v, 0, 'f', 2).arg(especie));
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                          " SEQUENCIAL_NOTA_SAIDA) VALUES (%1, %2, %2)").arg(seq).arg(nota));
    }
  }
  // The boleto the engine makes for a Bradesco title of the demo account.
  static QString linhaBradesco(const QString& nossoNumero, double valor, const QDate& vencimento) {
    DadosBancoBoleto d;
    d.banco = QStringLiteral("237");
    d.agencia = QStringLiteral("1234");
    d.conta = QStringLiteral("0012345");
    d.carteira = QStringLiteral("9");
    d.nossoNumero = nossoNumero;
    const NossoNumeroBoleto nn = CalculaNossoNumero(d, QString());
    return MontaLinhaDigitavel(
        MontaCodigoBarras(d.banco, FatorVencimento(vencimento), CentavosBoleto(valor, QString(), d.banco), nn.campoLivre));
  }
  // The text of a stored boleto PDF.
  QString textoPdf(const QString& titulo) {
    zorda::data::Query q(&host);
    q.sql().setText(QStringLiteral("SELECT BOLETO_IMPRESSO FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = ")
                    + titulo + QStringLiteral(" ORDER BY DATA_CRIACAO DESC"));
    q.open();
    if (q.isEmpty()) return QString();
    const QString arquivo = dir.filePath(QStringLiteral("boleto.pdf"));
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(q.field(0).asBytes());
    f.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
  }
};
