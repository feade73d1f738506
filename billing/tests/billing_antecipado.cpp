// Early container billing, the dashboard's document lists with "Exibir Notas", and the orders
// consultation before billing.
#include "billingtest.h"

#include "billing/screen/U_DocumentosInconsistentes.h"
#include "billing/screen/U_FaturamentoAntecipadoContainer.h"
#include "billing/screen/U_Faturamento_Consulta_Pedidos.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QTest>

using zorda::framework::F_PesquisaGlobal5;
using zorda::framework::TF_PesquisaGlobal5;

namespace {

// Runs early container billing, the dashboard's document lists and the orders consultation against
// seeded loads and invoices. The base fixture supplies an export load, invoices that may or may
// not be chosen for it, and the global lookup form that the dialogs search with; a derived fixture
// adds one invoice per document status. Dialogs are modal, so a test queues a callback first,
// types and clicks inside it, and checks the form and the database once the call returns. Loads
// inserted while a dialog is open act as markers: they show up only if the billing list was
// reopened afterwards.
class Antecipado : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    // Client 2 gets an order on the export load; client 3 stays off it, to own an invoice that
    // must be refused.
    for (int c : {2, 3})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL) VALUES (:c, :n, :n)"),
           {{QStringLiteral("c"), c}, {QStringLiteral("n"), QStringLiteral("Cliente %1").arg(c)}});
    // The lookup is reached through a global pointer, so it has to exist before a dialog searches,
    // and each test gets a fresh one.
    F_PesquisaGlobal5 = zorda::ui::create<TF_PesquisaGlobal5>(&app);
  }
  void TearDown() override {
    if (form)
      form->Free();
    // Cleared because the pointer belongs to the base fixture, whose TearDown still runs and must
    // not meet a freed form.
    form = nullptr;
    if (F_PesquisaGlobal5)
      F_PesquisaGlobal5->Free();
    BillingTest::TearDown();
  }

  // The load 301 of client 1 (two orders) and client 2, apt to bill.
  void cargaDeExportacao() {
    // Three orders are created for one client, then 3013 is moved to client 2. Billing client 1
    // must therefore touch 3011 and 3012 and leave 3013 alone.
    romaneio(301, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"});
    pedido(3011, 301, QStringLiteral("A"));
    pedido(3012, 301, QStringLiteral("A"));
    pedido(3013, 301, QStringLiteral("A"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 2 WHERE SEQUENCIAL_PEDIDO = 3013"));
    // Only order 3011 has a container marked for early billing, and it is the order the chosen
    // invoice gets tied to.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, FATURAMENTO_ANTECIPADO)"
                        " VALUES (1, 3011, 1)"));
  }
  // An invoice issued earlier (number, client, NF-e situation and emission form, departure day), on
  // an order of its own outside the load unless `ped` is given.
  void emitida(int seq, int numero, int cliente, const QString& nfe, int forma, const QDate& saida, int ped = 0) {
    // Without `ped`, the invoice number in the table doubles as its order number: invoice 9001
    // sits on order 9001, which is not part of load 301.
    nota(seq, ped ? ped : seq, 0, QStringLiteral("I"), nfe, forma, 1, saida);
    // nota() takes neither the printed number nor the client, so both are set afterwards. The load
    // is emptied as well, to make the invoice one that was issued without a load.
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = NULL, NOTA_SAIDA = :n, CODIGO_CLIENTE = :c"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("n"), numero}, {QStringLiteral("c"), cliente}, {QStringLiteral("s"), seq}});
  }
  // The eligible and ineligible invoices of the load 301.
  void notasEmitidas() {
    // Only 9001 and 9002 may be found. Each of the others misses on a single point, so a search
    // that dropped one condition would let exactly one extra invoice through.
    emitida(9001, 501, 1, QStringLiteral("A"), 1, hoje.addDays(-10));  // authorised
    emitida(9002, 502, 2, QStringLiteral("D"), 2, hoje.addDays(-3));   // typed in contingency
    emitida(9003, 503, 1, QStringLiteral("D"), 1, hoje.addDays(-3));   // typed, normal emission
    emitida(9004, 504, 1, QStringLiteral("P"), 1, hoje.addDays(-3));   // processing
    emitida(9005, 505, 3, QStringLiteral("A"), 1, hoje.addDays(-3));   // client not on the load
    emitida(9006, 506, 1, QStringLiteral("A"), 1, hoje.addDays(-3));   // already tied
    // An invoice counts as tied as soon as this column is filled; the later count of tied invoices
    // includes this one.
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 9006"));
    emitida(9007, 507, 1, QStringLiteral("A"), 1, hoje.addDays(-3), 3011);  // an export order's own invoice
  }
  // Opens the billing screen and stands on the given load, since the actions under test work on
  // the current row. The statuses are switched on before the search, as locate() can only find a
  // listed load; a failed search is reported but does not stop the test.
  TF_Faturamento* abreNaCarga(int carga) {
    abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
    EXPECT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), carga));
    return form;
  }
  // The format in which the dialog shows dates in its caption and accepts them in its date edits.
  QString diaTexto(const QDate& d) const { return d.toString(QStringLiteral("dd/MM/yyyy")); }
};

}  // namespace

// Each number is typed into the same open dialog, so a case also shows that nothing remains from
// the one before it.
TEST_F(Antecipado, TypedNumberFindsOnlyEligibleInvoices) {
  cargaDeExportacao();
  notasEmitidas();
  abreNaCarga(301);
  auto* d = zorda::ui::create<TF_FaturamentoAntecipadoContainer>(form);
  EXPECT_EQ(d->lblEmpresa->Caption(), form->Q_Empresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
  const struct {
    const char* digitado;
    double sequencial;  // 0: not found
    QString rotulo;
  } cases[] = {
      {"501", 9001, QStringLiteral("501-") + diaTexto(hoje.addDays(-10))},
      {"502", 9002, QStringLiteral("502-") + diaTexto(hoje.addDays(-3))},
      {"503", 0, {}}, {"504", 0, {}}, {"505", 0, {}}, {"506", 0, {}}, {"507", 0, {}}, {"", 0, {}}, {"999", 0, {}},
  };
  for (const auto& c : cases) {
    ScriptedMessages script;
    // A made-up earlier choice. With "503" it must drop to 0, which proves that a failed search
    // forgets the old invoice instead of keeping it; with "501" it must become 9001.
    d->SequencialNotaFiscalAntecipada = 1234;
    if (c.sequencial == 0)
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("ATENÇÃO! Nota Fiscal não localizada. Por favor verifique."));
    d->edtNotaFiscal->setText(QString::fromLatin1(c.digitado));
    // Called directly, because setting the text moves no focus and so raises no exit event.
    d->edtNotaFiscalExit(d->edtNotaFiscal);
    EXPECT_EQ(d->SequencialNotaFiscalAntecipada, c.sequencial) << c.digitado;
    EXPECT_EQ(d->txtNotaFiscal->Caption(), c.rotulo) << c.digitado;
    // A number that was found stays in the edit; one that was not is wiped, so the edit never
    // shows a number without an invoice behind it.
    EXPECT_EQ(d->edtNotaFiscal->Text(), c.sequencial ? QString::fromLatin1(c.digitado) : QString());
    EXPECT_EQ(script.verify(), QString()) << c.digitado;
  }
  d->Free();
}

TEST_F(Antecipado, LookupBindsTheLoadAndThePeriod) {
  cargaDeExportacao();
  notasEmitidas();
  abreNaCarga(301);
  auto* d = zorda::ui::create<TF_FaturamentoAntecipadoContainer>(form);
  ScriptedMessages script;
  // "Período" ticked without dates.
  script.expectMessage(TMsgDlgType::mtWarning,
                       QStringLiteral("ATENÇÃO! É necessário preencher a Data Inicial e a Data Final. Por favor verifique."));
  // No lookup is scripted here: the missing dates must stop the search before it opens.
  d->btnNotaFiscalClick(d->btnNotaFiscal);
  EXPECT_EQ(script.verify(), QString());

  // A period that only the invoice of three days ago falls in: the only row closes the lookup.
  d->edtDataInicial->setText(diaTexto(hoje.addDays(-5)));
  // From five days ago until today: invoice 502 left three days ago and fits, 501 left ten days
  // ago and does not.
  d->edtDataFinal->setText(diaTexto(hoje));
  QString texto;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    // The statement is copied while the lookup is open, to be examined after it has closed.
    texto = F_PesquisaGlobal5->Query.sql().text();
    EXPECT_EQ(F_PesquisaGlobal5->Query.recordCount(), 1);
    F_PesquisaGlobal5->B_OK->Click();
  });
  d->btnNotaFiscalClick(d->btnNotaFiscal);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(d->SequencialNotaFiscalAntecipada, 9002);
  EXPECT_EQ(d->edtNotaFiscal->Text(), QStringLiteral("502"));
  EXPECT_EQ(d->txtNotaFiscal->Caption(), QStringLiteral("502-") + diaTexto(hoje.addDays(-3)));
  // Neither the load number nor the date may appear in the statement's text, which shows that they
  // travel as bound parameters.
  EXPECT_FALSE(texto.contains(QStringLiteral("301"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(diaTexto(hoje))) << texto.toStdString();
  // The lookup form is one object shared by its callers, so a hook left on its query would run on
  // the next caller's search too.
  EXPECT_FALSE(F_PesquisaGlobal5->Query.beforeOpen);  // the lookup is left as it was

  // Unticked: both dates cleared and read-only, every date listed, newest first; the user picks the
  // older one.
  d->ckbPeriodo->setChecked(false);
  EXPECT_TRUE(d->edtDataInicial->isReadOnly());
  // An invalid date is how dataDe() reports an empty edit.
  EXPECT_FALSE(TF_FaturamentoAntecipadoContainer::dataDe(d->edtDataFinal).isValid());
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    auto& q = F_PesquisaGlobal5->Query;
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("Nota Saída")).asString(), QStringLiteral("502"));
    // OK takes the current row, so moving to the last one selects 501, the older invoice, over
    // 502, which is listed first.
    q.last();
    F_PesquisaGlobal5->B_OK->Click();
  });
  d->btnNotaFiscalClick(d->btnNotaFiscal);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(d->SequencialNotaFiscalAntecipada, 9001);

  // Cancelling the lookup keeps the invoice chosen before; F3 in the number edit opens it.
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) { F_PesquisaGlobal5->B_Cancela->Click(); });
  int f3 = VK_F3;
  // F3 goes through the same lookup as the button; the scripted cancel must leave 9001 as chosen.
  d->edtNotaFiscalKeyDown(d->edtNotaFiscal, f3, Qt::NoModifier);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(d->SequencialNotaFiscalAntecipada, 9001);
  d->Free();
}

TEST_F(Antecipado, ConfirmTiesTheLoadToTheInvoiceThroughThePackage) {
  cargaDeExportacao();
  notasEmitidas();
  abreNaCarga(301);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [&](TForm& f) {
    auto& d = static_cast<TF_FaturamentoAntecipadoContainer&>(f);
    // The dialog starts without an invoice, so the value seen after the exit handler comes from
    // the typed number.
    EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0);
    d.edtNotaFiscal->setText(QStringLiteral("501"));
    d.edtNotaFiscalExit(d.edtNotaFiscal);
    // Inserted after the list was opened, this load can be seen later only if the list was read
    // again.
    romaneio(302, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L2'"});
    pedido(3021, 302, QStringLiteral("A"));
    d.B_Confirma->Click();
  });
  form->faturamentoAntecipado();
  EXPECT_EQ(script.verify(), QString());
  // Invoice 501 belongs to client 1, and of that client's two orders the one with the container
  // receives the tie.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9001")),
            QStringLiteral("3011"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                                  " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 301")),
            QStringLiteral("F,F,A"));  // client 1's orders
  EXPECT_TRUE(linhas().contains(QStringLiteral("302:A")));  // the list was reopened
  // The tie is committed: it outlives the screen.
  form->Free();
  // TearDown frees the form whenever the pointer is set, so leaving it would free the same form
  // twice.
  form = nullptr;
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9001")),
            QStringLiteral("3011"));
}

TEST_F(Antecipado, CancelOrNoInvoiceCallsNothing) {
  cargaDeExportacao();
  notasEmitidas();
  abreNaCarga(301);
  // Adds a marker load with an order ready to bill; load 303 gets order 3030. Each use needs a new
  // number.
  const auto novaCarga = [&](int seq) {
    romaneio(seq, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L2'"});
    pedido(seq * 10, seq, QStringLiteral("A"));
  };
  ScriptedMessages script;
  // The exit button: nothing billed, the list not reopened, the chosen invoice forgotten.
  script.expectModal(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [&](TForm& f) {
    auto& d = static_cast<TF_FaturamentoAntecipadoContainer&>(f);
    d.edtNotaFiscal->setText(QStringLiteral("501"));
    d.edtNotaFiscalExit(d.edtNotaFiscal);
    novaCarga(303);
    d.B_Sair->Click();
    // The dialog object still exists after the button has closed it, so the cleared choice can be
    // read here, as the caller does after ShowModal.
    EXPECT_EQ(d.SequencialNotaFiscalAntecipada, 0);
  });
  form->faturamentoAntecipado();
  EXPECT_FALSE(linhas().contains(QStringLiteral("303:A")));
  // Confirming without an invoice: the abort error, no package call, but the list is reopened.
  script.expectModal(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [&](TForm& f) {
    novaCarga(304);
    // Confirmed with no number typed, so the choice is still 0 when the caller looks at it.
    static_cast<TF_FaturamentoAntecipadoContainer&>(f).B_Confirma->Click();
  });
  script.expectMessage(TMsgDlgType::mtError,
                       QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."));
  form->faturamentoAntecipado();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(linhas().contains(QStringLiteral("304:A")));
  // All orders of the load were seeded as "A", so a single "F" would mean that the package had
  // been called.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SITUACAO = 'F'")), QStringLiteral("0"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO_FATURADO IS NOT NULL")),
            QStringLiteral("1"));  // only the invoice tied beforehand
}

TEST_F(Antecipado, RefusalOfThePackageReachesTheCallerAndTheListStays) {
  cargaDeExportacao();
  notasEmitidas();
  // Order 3013 is client 2's only order on the load. With it billed beforehand, invoice 502 still
  // passes the search, and the refusal comes only when the billing itself runs.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 3013"));  // client 2: nothing to bill
  abreNaCarga(301);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_FaturamentoAntecipadoContainer"), [&](TForm& f) {
    auto& d = static_cast<TF_FaturamentoAntecipadoContainer&>(f);
    d.edtNotaFiscal->setText(QStringLiteral("502"));
    d.edtNotaFiscalExit(d.edtNotaFiscal);
    romaneio(305, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L2'"});
    pedido(3051, 305, QStringLiteral("A"));
    d.B_Confirma->Click();
  });
  // The error is not swallowed by the form. It leaves the method before the list is reopened,
  // which is why marker load 305 must stay unseen below.
  EXPECT_ANY_THROW(form->faturamentoAntecipado());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(linhas().contains(QStringLiteral("305:A")));
  // A column that is still null reads as an empty string: the failed call left no tie.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_PEDIDO_FATURADO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 9002")),
            QString());
}

namespace {

// Adds eleven invoices that differ in order status, document status, emission form, departure day
// and company, so that each dashboard panel has its own expected set of numbers.
class Documentos : public Antecipado {
 protected:
  void SetUp() override {
    Antecipado::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (1, '55')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO) VALUES (2, '65')"));
    // Gives each order category model '55', the value to fall back on when the electronic document
    // names no model itself.
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET ID_MODELO_DOCUMENTO_EFD = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (7, 77, 'Destino')"));
    // Loads of three days; each invoice on an order and load of its own.
    const struct {
      int seq;
      const char* pedido;  // order situation
      const char* nfe;
      int forma;
      int dias;  // departure: days before today
      int emp;
    } notas[] = {
        {1, "F", "A", 1, 0, 1}, {2, "A", "A", 1, 0, 1}, {3, "F", "D", 1, 0, 1}, {4, "F", "P", 1, 0, 1},
        {5, "F", "P", 2, 0, 1}, {6, "F", "P", 3, 1, 1}, {7, "F", "G", 1, 0, 1}, {8, "F", "C", 1, 0, 1},
        {9, "F", "A", 1, 1, 1}, {10, "F", "A", 1, 0, 2}, {11, "F", "P", 4, 0, 1},
    };
    for (const auto& n : notas) {
      const int carga = 600 + n.seq;
      // Spreads the load dates over three days: load 601 is dated yesterday, 602 two days ago and
      // 603 today. The period test below depends on these dates.
      romaneio(carga, n.emp, hoje.addDays(-(n.seq % 3)));
      pedido(6000 + n.seq, carga, QString::fromLatin1(n.pedido));
      // One number serves throughout: document 9 is load 609, order 6009 and invoice 6009, and it
      // prints as number 9.
      nota(6000 + n.seq, 6000 + n.seq, carga, QStringLiteral("G"), QString::fromLatin1(n.nfe), n.forma, n.emp,
           hoje.addDays(-n.dias));
      exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = :n, ID_ENTIDADE_DEST = 7, NOME_DEST = 'Destino'"
                          " WHERE ID_NOTA_FISCAL = :s"),
           {{QStringLiteral("n"), n.seq}, {QStringLiteral("s"), 6000 + n.seq}});
    }
    // Document 1 names model '65' itself, which must win over the category's '55'.
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_MODELO_DOCUMENTO_EFD = 2 WHERE ID_NOTA_FISCAL = 6001"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = 6002"));
    abre();
    F_Faturamento = form;
    // Signals are held back so that the edit's change handlers do not run while the dashboard day
    // is only being prepared.
    form->AdrockDateTimeEdit3_new->blockSignals(true);
    form->AdrockDateTimeEdit3_new->setDate(hoje);
    form->AdrockDateTimeEdit3_new->blockSignals(false);
  }
  // NUMERO_DOCUMENTO of every listed row, in order.
  static QStringList documentos(TF_DocumentosInconsistentes& l) {
    QStringList out;
    auto& q = l.Q_DocumentosInconsistentes;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    // Returns to the first row, so that the caller finds the list positioned as it was on opening.
    q.first();
    return out;
  }
};

}  // namespace

TEST_F(Documentos, EachPanelListsItsDocuments) {
  // Documents 9 and 10 belong to no panel although both are authorised: 9 left yesterday and 10 is
  // of company 2. Were the day or company filter lost, they would appear under "F" and "A".
  const struct {
    const char* codigo;
    const char* documentos;
  } cases[] = {
      {"F", "1,2,3,4,7,8"},  // every invoice of normal emission of the day, billed order or not
      {"A", "1,2"}, {"DI", "3"}, {"P", "4"}, {"CO", "5,11"},
      {"COA", "6"},  // contingencies still processing before the day
      {"D", "7"}, {"C", "8"},
  };
  for (const auto& c : cases) {
    ScriptedMessages script;
    QStringList lista;
    script.expectModal(QStringLiteral("TF_DocumentosInconsistentes"), [&](TForm& f) {
      // The rows have to be copied while the list is open; the comparison waits until the modal
      // call has returned.
      lista = documentos(static_cast<TF_DocumentosInconsistentes&>(f));
      f.Close();
    });
    form->ExibeDocumentosPainel(QString::fromLatin1(c.codigo));
    EXPECT_EQ(script.verify(), QString()) << c.codigo;
    EXPECT_EQ(lista.join(u','), QString::fromLatin1(c.documentos)) << c.codigo;
  }
}

TEST_F(Documentos, ColumnsOfTheList) {
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_DocumentosInconsistentes"), [&](TForm& f) {
    auto& l = static_cast<TF_DocumentosInconsistentes&>(f);
    EXPECT_EQ(l.B_Localiza->Caption(), QStringLiteral("Exibir Notas"));
    // isHidden() asks whether the button itself was hidden, whereas isVisible() would also depend
    // on its parents being shown.
    EXPECT_TRUE(l.b_detalhe->isHidden());
    EXPECT_TRUE(l.b_imprime->isHidden());
    auto& q = l.Q_DocumentosInconsistentes;
    const auto v = [&](const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); };
    q.first();  // document 1: its NF-e's model, an ordinary order
    EXPECT_EQ(v("MODELO"), QStringLiteral("65"));
    EXPECT_EQ(v("SITUACAO_NOTA"), QStringLiteral("Autorizada"));
    EXPECT_EQ(v("MODO"), QStringLiteral("Normal"));
    EXPECT_EQ(v("REENTREGA"), QStringLiteral("Não"));
    EXPECT_EQ(v("CODIGO_ENTIDADE_DEST"), QStringLiteral("77"));
    EXPECT_EQ(v("SEQUENCIAL_ROMANEIO"), QStringLiteral("601"));
    // The number of documents in the panel, 1 and 2, repeated on the row; none of them has been
    // printed.
    EXPECT_EQ(v("NOTAS_FISCAIS"), QStringLiteral("2"));
    EXPECT_EQ(v("NOTAS_IMPRESSAS"), QStringLiteral("0"));
    // The earliest and latest load dates of the whole list, not of this row: document 1's own load
    // 601 is only the later of the two.
    EXPECT_EQ(q.fieldByName(QStringLiteral("MENOR_DATA")).asDateTime().date(), hoje.addDays(-2));  // load 602
    EXPECT_EQ(q.fieldByName(QStringLiteral("MAIOR_DATA")).asDateTime().date(), hoje.addDays(-1));  // load 601
    q.next();  // document 2: the category's model, a redelivery
    EXPECT_EQ(v("MODELO"), QStringLiteral("55"));
    EXPECT_EQ(v("REENTREGA"), QStringLiteral("Sim"));
    f.Close();
  });
  form->ExibeDocumentosPainel(QStringLiteral("A"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Documentos, EmptyPanelShowsNoList) {
  // Document 7 is the only one behind panel "D", so removing it leaves that panel empty.
  exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 6007"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Sem dados para exibir!"));
  try {
    form->ExibeDocumentosPainel(QStringLiteral("D"));
    // Reached only if the call returns normally. After the message it must end in a silent abort,
    // and any other exception fails the check in the handler.
    ADD_FAILURE() << "no abort";
  } catch (...) {
    EXPECT_TRUE(zorda::ui::isSilentAbort(std::current_exception()));
  }
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(Documentos, ClickingAPanelOrItsCountOpensItsList) {
  // The label covers part of its panel, so a click on either of them has to open the same list.
  for (QWidget* alvo : {static_cast<QWidget*>(form->DBTXT_Anteriores), form->DBTXT_Anteriores->parentWidget()}) {
    ScriptedMessages script;
    QStringList lista;
    script.expectModal(QStringLiteral("TF_DocumentosInconsistentes"), [&](TForm& f) {
      lista = documentos(static_cast<TF_DocumentosInconsistentes&>(f));
      f.Close();
    });
    QTest::mouseClick(alvo, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(lista, QStringList{QStringLiteral("6")});
  }
}

TEST_F(Documentos, ExibirNotasTakesTheLoadsToTheBillingList) {
  // Starts unticked, so that finding it ticked afterwards proves the button did it.
  form->cbPendentes->setChecked(false);
  form->ComboPeriodo->setItemIndex(0);  // "Hoje"
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_DocumentosInconsistentes"), [&](TForm& f) {
    static_cast<TF_DocumentosInconsistentes&>(f).B_Localiza->Click();
    // Taking the loads over also closes the document list.
    EXPECT_FALSE(f.isModalRunning());
  });
  form->ExibeDocumentosPainel(QStringLiteral("A"));
  EXPECT_EQ(script.verify(), QString());
  // The loads of documents 1 and 2, the two rows of panel "A", handed over through the key table.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 99")),
            QStringLiteral("601,602"));
  for (TCheckBox* cb : {form->cbPendentes, form->cbAptosFaturar, form->cbFaturados, form->cbAutorizados})
    EXPECT_TRUE(cb->Checked());
  EXPECT_EQ(form->exibindoNotasPaineis(), 1);
  // The period comes from the earliest and latest load dates of the list, those of loads 602 and
  // 601.
  EXPECT_EQ(form->DataInicial->date(), hoje.addDays(-2));
  EXPECT_EQ(form->DataFinal->date(), hoje.addDays(-1));
  // The list was refreshed for the chosen period ("Hoje"), not for the documents' dates.
  EXPECT_TRUE(form->Q_Romaneio.isActive());
  // Joined into one text so that load 601 is noticed under any status. It is dated yesterday, so a
  // list for today cannot contain it.
  EXPECT_FALSE(linhas().join(u',').contains(QStringLiteral("601:")));

  // From now on the timer leaves the list alone (company 1 is "FRIG").
  romaneio(700, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L7'"});
  pedido(7000, 700, QStringLiteral("A"));
  // The handler is called directly instead of waiting for the interval. While the panel flag is 1
  // the list must not be read again, so the new load stays unseen; with the flag back at 0 the
  // same call brings it in.
  form->Timer1Timer(form->Timer1);
  EXPECT_FALSE(linhas().contains(QStringLiteral("700:A")));
  form->setExibindoNotasPaineis(0);
  form->Timer1Timer(form->Timer1);
  EXPECT_TRUE(linhas().contains(QStringLiteral("700:A")));
}

TEST_F(Antecipado, OrdersConsultationListsTheLoadAndItsChildLoads) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (5, 'Agente Cinco')"));
  romaneio(401, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"});
  // Load 402 is a child of 401 and its orders must be listed with it; load 403 is unrelated, so
  // its order 4030 must stay out.
  romaneio(402, 1, hoje, {"SEQUENCIAL_ROMANEIO_MESTRE=401"});
  romaneio(403, 1, hoje);
  const char* situacoes[] = {"P", "A", "F", "C", "R"};
  int seq = 4010;
  for (const char* s : situacoes) {
    ++seq;
    // The counter is raised before use, giving orders 4011 to 4015. Odd ones go to the master load
    // and even ones to the child, so 4012 and 4014 can only be listed through the child.
    pedido(seq, seq % 2 ? 401 : 402, QString::fromLatin1(s));
  }
  pedido(4030, 403, QStringLiteral("A"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 5, DATA_EMISSAO = TRUNC(SYSDATE)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Cliente Um Ltda' WHERE CODIGO_CLIENTE = 1"));
  auto* c = zorda::ui::create<TF_Faturamento_Consulta_Pedidos>(&app);
  // The load is handed over as a query parameter before the form is shown; the test itself never
  // opens the query.
  c->Q_Pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(401);
  ScriptedMessages script;
  QStringList linhasPedidos;
  script.expectModal(QStringLiteral("TF_Faturamento_Consulta_Pedidos"), [&](TForm& f) {
    auto& q = c->Q_Pedidos;
    for (q.first(); !q.eof(); q.next())
      linhasPedidos << q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString() + u' ' +
                           q.fieldByName(QStringLiteral("SITUACAO")).asString() + u' ' +
                           q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString() + u' ' +
                           q.fieldByName(QStringLiteral("RAZAO_SOCIAL_AGENTE")).asString();
    // Either a query that cannot be modified or a read-only grid is enough; the check fails only
    // when both would allow editing.
    EXPECT_FALSE(c->Q_Pedidos.canModify() && !c->DBTVRomaneio->ReadOnly);
    c->B_Sair->Click();  // closing bills nothing
    EXPECT_FALSE(f.isModalRunning());
  });
  c->ShowModal();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhasPedidos, (QStringList{QStringLiteral("4011 Pendente Cliente Um Ltda Agente Cinco"),
                                        QStringLiteral("4012 Aprovado Cliente Um Ltda Agente Cinco"),
                                        QStringLiteral("4013 Faturado Cliente Um Ltda Agente Cinco"),
                                        QStringLiteral("4014 Cancelado Cliente Um Ltda Agente Cinco"),
                                        QStringLiteral("4015 Reprovado Cliente Um Ltda Agente Cinco")}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA")), QStringLiteral("0"));
  // Owned by the application and not by a test form, so the test has to free it itself.
  c->Free();
}

TEST_F(Antecipado, OrdersConsultationBillsThenCloses) {
  romaneio(401, 1, hoje, {"PLACA_VEICULO='ABC1D23'", "UF_PLACA='MT'", "NUMERO_LACRE='L1'"});
  pedido(4011, 401, QStringLiteral("A"));
  abreNaCarga(401);
  auto* c = zorda::ui::create<TF_Faturamento_Consulta_Pedidos>(&app);
  c->Q_Pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(401);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Faturamento_Consulta_Pedidos"), [&](TForm& f) {
    // Queued inside the callback because both messages appear while the consultation is still
    // open.
    script.expectMessage(QStringLiteral("Confirma a geração do Faturamento ?"), mrYes);
    script.expectMessage(QStringLiteral("Processamento Concluído!"));
    c->b_faturar->Click();
    EXPECT_FALSE(f.isModalRunning());  // closed by its exit button
    // The query is still readable after the form has closed and already shows the new status, so
    // it was read again after billing.
    EXPECT_EQ(c->Q_Pedidos.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Faturado"));
  });
  c->ShowModal();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 4011")), QStringLiteral("F"));
  c->Free();
}

int main(int argc, char** argv) {
  // Declared first, so it outlives the forms that the tests create and is destroyed after the last
  // TearDown.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
