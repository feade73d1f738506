// "Observações" on the load tab: the selection check, the remarks of the first selected invoice in
// the dialog, one confirmation for several invoices and one write to each of them.
#include "edoc/tests/edoctest.h"
#include "edoc/U_eDocObservacao.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
const QString kConfirmaNFe = u("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
                               "selecionadas.\rCofirma a operação?");
}  // namespace

class EdocObservacoesTest : public EdocTest {
 protected:
  // Load 900 with one invoice per situation, in this order; each keeps "Antiga <id>" as its remarks.
  void carga(const QStringList& situacoes) {
    QList<int> ids;
    for (int i = 0; i < situacoes.size(); ++i) {
      nota(i + 1, situacoes[i]);
      ids << i + 1;
    }
    romaneio(900, ids);
    for (int id : ids)
      exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'Antiga ' || ID_NOTA_FISCAL WHERE ID_NOTA_FISCAL = :i"),
           {{QStringLiteral("i"), id}});
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  }
  void marca(int id) {
    ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("ID_NOTA_FISCAL"), id));
    form->Q_Romaneio.edit();
    form->Q_Romaneio.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_Romaneio.post();
  }
  QStringList gravadas() {
    QStringList l;
    auto q = zorda::framework::novaQuery(
        QStringLiteral("SELECT ID_NOTA_FISCAL || '=' || OBSERVACOES_CORPO FROM ZORDA_MAT.NOTA_SAIDA ORDER BY ID_NOTA_FISCAL"));
    for (q->open(); !q->eof(); q->next())
      l << q->field(0).asString();
    return l;
  }
};

TEST_F(EdocObservacoesTest, SeveralInvoicesAreAskedOnceAndWrittenAllOrNone) {
  carga({QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("D")});
  const QStringList antigas{QStringLiteral("1=Antiga 1"), QStringLiteral("2=Antiga 2"), QStringLiteral("3=Antiga 3"),
                            QStringLiteral("4=Antiga 4"), QStringLiteral("5=Antiga 5")};
  ScriptedMessages script;
  const auto grava = [&](int resposta) {
    script.expectModal(QStringLiteral("TF_eDocObservacao"), [&, resposta](TForm& f) {
      auto& dialogo = static_cast<TF_eDocObservacao&>(f);
      // The first selected invoice's remarks, as an outgoing invoice.
      EXPECT_EQ(form->Q_Observacoes.recordCount(), 1);
      EXPECT_EQ(form->Q_Observacoes.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("ns"));
      EXPECT_EQ(dialogo.DBMemo1->Text(), QStringLiteral("Antiga 1"));
      EXPECT_FALSE(dialogo.DBMemo1->isReadOnly());
      EXPECT_FALSE(dialogo.B_Novo->isVisibleTo(&dialogo));
      dialogo.DBMemo1->setText(u("Entregar até as 10h"));
      script.expectMessage(kConfirmaNFe, resposta);
      dialogo.B_Grava->Click();
    });
    form->btnObservacoesRomaneio->Click();
    EXPECT_EQ(F_eDocObservacao, nullptr);
  };
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    ASSERT_TRUE(form->btnObservacoesRomaneio->isVisibleTo(form));
    grava(IDNO);
    EXPECT_EQ(gravadas(), antigas);
    grava(IDYES);
  });
  abre()->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
  QStringList esperado;
  for (int id = 1; id <= 5; ++id)
    esperado << QStringLiteral("%1=").arg(id) + u("Entregar até as 10h");
  EXPECT_EQ(gravadas(), esperado);
}

TEST_F(EdocObservacoesTest, OneInvoiceIsWrittenWithoutQuestion) {
  carga({QStringLiteral("D"), QStringLiteral("A")});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    script.expectModal(QStringLiteral("TF_eDocObservacao"), [&](TForm& f) {
      auto& dialogo = static_cast<TF_eDocObservacao&>(f);
      dialogo.DBMemo1->setText(QStringLiteral("Nova"));
      dialogo.B_Grava->Click();
    });
    form->btnObservacoesRomaneio->Click();
  });
  abre()->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(gravadas(), (QStringList{QStringLiteral("1=Nova"), QStringLiteral("2=Antiga 2")}));
}

TEST_F(EdocObservacoesTest, SelectionCheckRefusesInvoicesOutOfTyping) {
  carga({QStringLiteral("A"), QStringLiteral("D")});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    // Nothing ticked (an authorised invoice is not ticked at open): none selected.
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Selecione uma nota para prosseguir!"));
    EXPECT_THROW(form->btnObservacoesRomaneio->Click(), EAbort);
    marca(1);
    marca(2);
    script.expectMessage(TMsgDlgType::mtWarning, u("Somente é permitido alterar observações de notas fiscais em digitaçao!"));
    EXPECT_THROW(form->btnObservacoesRomaneio->Click(), EAbort);
  });
  abre()->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(script.modalForms.size() == 1);
  EXPECT_EQ(gravadas(), (QStringList{QStringLiteral("1=Antiga 1"), QStringLiteral("2=Antiga 2")}));
}

TEST_F(EdocObservacoesTest, ACancelledFirstInvoicePassesTheCheckButCannotBeEdited) {
  carga({QStringLiteral("C"), QStringLiteral("A")});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    marca(1);
    marca(2);
    script.expectModal(QStringLiteral("TF_eDocObservacao"), [&](TForm& f) {
      auto& dialogo = static_cast<TF_eDocObservacao&>(f);
      EXPECT_EQ(dialogo.DBMemo1->Text(), QStringLiteral("Antiga 1"));
      EXPECT_TRUE(dialogo.DBMemo1->isReadOnly());
      dialogo.B_Sair->Click();
    });
    form->btnObservacoesRomaneio->Click();
  });
  abre()->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocObservacoesTest, AFailingWriteRollsBackAndTellsWhy) {
  carga({QStringLiteral("D"), QStringLiteral("D")});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    script.expectModal(QStringLiteral("TF_eDocObservacao"), [&](TForm& f) {
      auto& dialogo = static_cast<TF_eDocObservacao&>(f);
      // Longer than the column: the second update fails after the first one ran.
      dialogo.DBMemo1->setText(QString(4001, QLatin1Char('x')));
      script.expectMessage(kConfirmaNFe, IDYES);
      dialogo.B_Grava->Click();
    });
    form->btnObservacoesRomaneio->Click();
  });
  abre()->gerenciarRomaneio();
  ASSERT_EQ(script.messages.size() >= 2, true);
  EXPECT_TRUE(script.messages.last().text.startsWith(u("Problemas ao gravar Observações!\r")));
  EXPECT_FALSE(zorda::framework::DataModule_Library->Database1.inTransaction());
  EXPECT_EQ(gravadas(), (QStringList{QStringLiteral("1=Antiga 1"), QStringLiteral("2=Antiga 2")}));
}

EDOC_TEST_MAIN
