// The demo titles opened as the inbound-invoice editor opens them (the list unseen on one title, then
// "Altera"): each shows its situation and opens for editing or only for viewing; a picture of each is
// left in the build directory.
#include "database/database.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/printing/desktoplauncher.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using namespace zorda::finance::payables;
using namespace zorda::ui;

class PayablesDemo : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
};

TEST_F(PayablesDemo, CadaTituloDeDemonstracaoAbreNoSeuEstado) {
  struct Caso {
    int chave;
    const char* situacao;
    bool edita;
  };
  const Caso casos[] = {{700001, "Pendente", true}, {700002, "Vistado", false}, {700003, "Aprovado", false},
                        {700004, "Aprovado", false}, {700005, "Não Aprovado", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    auto* lista = zorda::ui::create<TF_Titulo_Pagar>(&app);
    F_Titulo_Pagar = lista;
    lista->Q_Empresa.open();
    zorda::data::Query& q = lista->Q_TituloPagar;
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
      q.paramByName(QString::fromLatin1(s)).setValue(QStringLiteral("S"));
    q.paramByName(QStringLiteral("CHAVE")).setValue(c.chave);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName(QStringLiteral("SITUACAO")).asString(), QString::fromUtf8(c.situacao));
    ScriptedMessages msgs;
    bool ativa = false;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      auto& e = static_cast<TF_Titulo_Pagar_Detalhe&>(f);
      ativa = e.AtivaOuDesativa;
      QApplication::processEvents();
      EXPECT_TRUE(e.grab().save(QDir::current().filePath(QStringLiteral("payables_demo_%1.png").arg(c.chave))));
      e.MainTable->cancel();
      e.MainTable->cancelUpdates();
      e.setModalResult(mrCancel);
    });
    lista->B_AlteraClick(lista->B_Altera);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ativa, c.edita);
    F_Titulo_Pagar = nullptr;
    lista->Free();
  }
}

// The demo's document fields: the blocked supplier's box, the dollar title's quotation, the favoured
// party of supplier 700, and "G&erar Parcelas" on the title numbered "…-1" due on 31 January.
TEST_F(PayablesDemo, CamposDoDocumentoNaDemonstracao) {
  auto* lista = zorda::ui::create<TF_Titulo_Pagar>(&app);
  F_Titulo_Pagar = lista;
  lista->Q_Empresa.open();
  zorda::data::Query& q = lista->Q_TituloPagar;
  auto abre = [&q](int chave) {
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
      q.paramByName(QString::fromLatin1(s)).setValue(QStringLiteral("S"));
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    q.edit();
  };
  TF_Titulo_Pagar_Detalhe* e = lista->editor();
  abre(700001);
  q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(703);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(QString::fromUtf8("Não é possível realizar esta operação com um fornecedor bloqueado"));
    EXPECT_THROW(e->DBEdit2Exit(e->DBEdit2), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  q.cancel();
  abre(700012);
  e->DBEdit4Exit(e->DBEdit4);
  EXPECT_FALSE(e->lblCotacaoDia->isHidden());
  EXPECT_TRUE(q.fieldByName(QStringLiteral("COTACAO_DIA")).asString().endsWith(QStringLiteral(" - 5,432")));
  q.cancel();
  abre(700003);
  q.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).setValue(701);
  e->edtFavorecidoExit(e->edtFavorecido);
  EXPECT_EQ(q.fieldByName(QStringLiteral("RAZAO_FAVORECIDO")).asString(), QStringLiteral("Transportes Vale Verde Ltda"));
  q.cancel();
  abre(700013);
  e->AtivaOuDesativa = true;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_GerarParcelasContasPagar"), [](TForm& f) {
    auto* g = f.findChild<QObject*>(QStringLiteral("Edit1"));
    ASSERT_NE(g, nullptr);
    static_cast<QLineEdit*>(qobject_cast<QWidget*>(g))->setText(QStringLiteral("3"));
    auto* modo = f.findChild<TRadioGroup*>(QStringLiteral("AdrockRadioGroup1"));
    ASSERT_NE(modo, nullptr);
    modo->setItemIndex(1);
    ScriptedMessages dentro;
    dentro.expectMessage(QString::fromUtf8("Confirma a criação das parcelas?"), mrYes);
    dentro.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"));
    f.findChild<TSpeedButton*>(QStringLiteral("B_OK"))->Click();
    EXPECT_EQ(dentro.verify(), QString());
    f.setModalResult(mrOk);
  });
  e->b_parcelaClick(e->b_parcela);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("PC3301-4"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO || ' ' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM') || ' ' || "
                                  "(SELECT COUNT(*) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), ', ')"
                                  " WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR T WHERE NUMERO_TITULO LIKE 'PC3301-%'")),
            QString::fromUtf8("PC3301-1 31/01 1, PC3301-2 %1 1, PC3301-3 31/03 1, PC3301-4 30/04 1")
                .arg(QDate(QDate::currentDate().year() + 1, 2, 1).daysInMonth() == 29 ? QStringLiteral("29/02") : QStringLiteral("28/02")));
  q.cancel();
  F_Titulo_Pagar = nullptr;
  lista->Free();
}

// The demo's occurrences and attachments: title 700001's tab lists its three occurrences and refuses the
// older instruction and the logistics one; title 700002's files open under their name part only; the
// inbound invoice 1001 shows its own file and its split due dates.
TEST_F(PayablesDemo, OcorrenciasEAnexosNaDemonstracao) {
  host.execute(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1 WHERE USERNAME = USER"));
  auto* lista = zorda::ui::create<TF_Titulo_Pagar>(&app);
  F_Titulo_Pagar = lista;
  lista->Q_Empresa.open();
  zorda::data::Query& q = lista->Q_TituloPagar;
  auto abre = [&q](int chave) {
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
      q.paramByName(QString::fromLatin1(s)).setValue(QStringLiteral("S"));
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
  };
  TF_Titulo_Pagar_Detalhe* e = lista->editor();
  abre(700001);
  e->reabreOcorrencias();
  QStringList tipos;
  for (e->Q_HistoricoOcorrencia.first(); !e->Q_HistoricoOcorrencia.eof(); e->Q_HistoricoOcorrencia.next())
    tipos << e->Q_HistoricoOcorrencia.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).asString();
  EXPECT_EQ(tipos.join(u' '), QStringLiteral("901 902 909"));
  for (int linha : {9001, 9003}) {
    ASSERT_TRUE(e->Q_HistoricoOcorrencia.locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), linha));
    ScriptedMessages msgs;
    if (linha == 9001) {
      msgs.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrNo);
    } else {
      msgs.expectMessage(TMsgDlgType::mtInformation,
                         QString::fromUtf8("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (41). Por favor, efetue a"
                                           " exclusão pela tela de Ocorrência de Logística."));
    }
    e->b_del_ocorrencia->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  q.cancel();
  abre(700002);
  e->reabreAnexos();
  EXPECT_EQ(e->Q_TituloPagarAnexos.recordCount(), 2);
  zorda::printing::RecordingLauncher launcher;
  e->cxGridAnexos->clickCellButton(1, 1);
  ASSERT_EQ(launcher.requests.size(), 1);
  QFile aberto(launcher.requests[0].fileName);
  EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("comprovante.txt"));
  ASSERT_TRUE(aberto.open(QIODevice::ReadOnly));
  EXPECT_EQ(aberto.readAll(), QByteArray("Entregue em ordem"));
  // Its payment history: six rows (the reversal twice, the one awaiting approval not counted).
  e->reabreBaixas();
  QStringList baixas;
  for (e->Q_Baixa.first(); !e->Q_Baixa.eof(); e->Q_Baixa.next())
    baixas << e->Q_Baixa.fieldByName(QStringLiteral("DOCUMENTO")).asString() + u'=' + e->Q_Baixa.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asString();
  EXPECT_EQ(baixas.join(u' '),
            QStringLiteral("(TED) 88301=300 (TED) 88302=250 (EST) E-88302=250 (DUP) FR-1188=120 (DEV-NF: 880412)=80 (DUP) FR-1188=50"));
  EXPECT_EQ(e->Q_Baixa.fieldByName(QStringLiteral("VALOR_LIQUIDADO")).asFloat(), 500.0);
  // Its electronic-payment cancellation.
  e->reabreCancelamentoPagFor();
  ASSERT_EQ(e->Q_HistoricoCancelamentoPagFor.recordCount(), 1);
  EXPECT_EQ(e->Q_HistoricoCancelamentoPagFor.fieldByName(QStringLiteral("RETORNO")).asString(), QStringLiteral("Rejeitado"));
  // Title 700001 was paid in part by the advance 700020; 700005 was converted into 700021.
  abre(700001);
  // Its modality rows: credit on Banco do Brasil, PIX on Itaú, a tax on Bradesco, a TED the bank rejected.
  e->reabreModalidades(false);
  {
    QStringList linhas;
    for (e->Q_Titulo_Modalidade.first(); !e->Q_Titulo_Modalidade.eof(); e->Q_Titulo_Modalidade.next())
      linhas << e->Q_Titulo_Modalidade.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asString() + u'/' +
                    e->Q_Titulo_Modalidade.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    EXPECT_EQ(linhas.join(u' '), QStringLiteral("1/01 341/45 237/16 341/41"));
    EXPECT_EQ(e->Q_Titulo_Modalidade.fieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).asFloat(), 400.0);
  }
  e->reabreAdiantamentos();
  EXPECT_EQ(e->lblTotalPago->text(), QStringLiteral("Total Pago: 200,00"));
  q.cancel();
  // The advance's compensation: the 200 it paid.
  abre(700020);
  e->reabreCompensacao();
  EXPECT_EQ(e->lblCompensado->text(), QStringLiteral("200,00"));
  EXPECT_EQ(e->lblSaldo->text(), QStringLiteral("400,00"));
  q.cancel();
  abre(700005);
  e->reabreConversao();
  ASSERT_EQ(e->Q_ConversaoDestino.recordCount(), 1);
  EXPECT_EQ(e->Q_ConversaoDestino.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("CV-0001"));
  q.cancel();
  auto* nota = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(&app);
  EXPECT_TRUE(nota->abre(1001));
  EXPECT_EQ(nota->Q_NotaEntradaAnexos.recordCount(), 2);  // the invoice's file and that of its split title 700005
  nota->Free();
  auto* vencimentos = zorda::ui::create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(&app);
  vencimentos->pb_Sequencial_Nota_Entrada = 1001;
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Pagar_Vencimentos_Notas_Entrada"), [](TForm&) {});
    vencimentos->ShowModal();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(vencimentos->Q_VencimentosNotaEntrada.recordCount(), 2);
  vencimentos->Free();
  F_Titulo_Pagar = nullptr;
  lista->Free();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
