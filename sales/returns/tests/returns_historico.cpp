// The card transaction history of an order: the texts of every operation and status, date order, the
// reason's meaning, an order without history.

#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "sales/returns/U_HistoricoTransacaoPagamento.h"

#include <QApplication>

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

// Each test inserts its rows through exec, then calls mostra, which opens the real form modally
// for one order and returns the grid as text, so expectations compare what the user would read
// rather than raw column values.
class HistoricoTest : public LibraryTest {
 protected:
  void exec(const QString& sql) { host.execute(sql); }
  // The grid's lines as shown, one per row: operation|status|value|reason.
  QString mostra(double pedido) {
    ScriptedMessages msgs;
    QStringList linhas;
    auto* h = zorda::ui::create<TF_HistoricoTransacaoPagamento>(&app);
    h->SetSequencialPedido(pedido);
    // The handler has to be registered before ShowModal, since it reads the grid while the form is
    // open. It captures h and linhas by reference, so Free comes only after the modal call has
    // returned.
    msgs.expectModal(QStringLiteral("TF_HistoricoTransacaoPagamento"), [&](TForm&) {
      TcxGridDBTableView* g = h->cxGridDBTableView1;
      for (int r = 0; r < g->rowCount(); ++r) {
        QStringList c;
        for (const char* f : {"OPERACAO", "STATUS", "VALOR", "MOTIVO"})
          c << g->rowText(r, g->columnOfField(QLatin1String(f)));
        linhas << c.join(u'|');
      }
    });
    h->ShowModal();
    // An empty result alone cannot tell an empty grid from a handler that never ran. A grid with
    // one blank row would give "|||", not an empty string.
    EXPECT_EQ(msgs.verify(), QString());
    h->Free();
    return linhas.join(u'\n');
  }
};

TEST_F(HistoricoTest, TextosDasOperacoesEStatus) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (77)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (78)"));
  exec(QString::fromUtf8("INSERT INTO ZORDA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (CODIGO_RESPOSTA, SIGNIFICADO) VALUES ('51', 'Saldo insuficiente.')"));
  struct Linha {
    int hora;
    const char* operacao;
    const char* status;  // SQL literal
    const char* motivo;
  } linhas[] = {{9, "'C'", "5", "NULL"}, {1, "'A'", "1", "NULL"}, {2, "'P'", "2", "'51'"}, {3, "'F'", "3", "'99'"},
                {4, "'V'", "4", "NULL"}, {5, "'A'", "6", "NULL"},  {6, "'A'", "7", "NULL"},  {7, "'X'", "8", "NULL"},
                {8, "'A'", "NULL", "NULL"}};
  int id = 0;
  for (const Linha& l : linhas)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,"
                        " DATA, DATA_EVENTO, VALOR, STATUS, MOTIVO) VALUES (%1, 77, %2, DATE '2024-03-08' + %3 / 24,"
                        " DATE '2024-03-08' + %3 / 24, 1234.5, %4, %5)")
             .arg(++id)
             .arg(QLatin1String(l.operacao))
             .arg(l.hora)
             .arg(QLatin1String(l.status))
             .arg(QLatin1String(l.motivo)));
  // This row belongs to order 78 and must not appear in the listing for 77.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO, DATA,"
                      " STATUS) VALUES (99, 78, 'A', DATE '2024-03-08', 1)"));
  EXPECT_EQ(mostra(77), QString::fromUtf8("Pré-Autorização Crédito|Pendente|1.234,50|\n"
                                          "Consulta Pré-Autorização|Pago|1.234,50|Saldo insuficiente.\n"
                                          "Consulta Faturamento|Negado|1.234,50|\n"
                                          "Captura de Valor|Expirado|1.234,50|\n"
                                          "Pré-Autorização Crédito|Não Finalizado|1.234,50|\n"
                                          "Pré-Autorização Crédito|Autorizado|1.234,50|\n"
                                          "|Chargeback|1.234,50|\n"
                                          "Pré-Autorização Crédito|Chargeback|1.234,50|\n"
                                          "Cancelamento|Cancelado|1.234,50|"));
  EXPECT_EQ(mostra(79), QString()) << "an order without history shows an empty grid";
}

}  // namespace

int main(int argc, char** argv) {
  // Qt needs the application object before any widget is created, and it must outlive the tests
  // that open forms.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
