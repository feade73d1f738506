// The manager's small dialogs: the number check of the pre-printed forms and the receipt choice.
#include "edoc/tests/edoctest.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "platform/ui/scripted.h"

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

class EdocDialogosTest : public EdocTest {};

TEST_F(EdocDialogosTest, NumberCheckComparesNumbersAndKeepsTheDialogOnAMismatch) {
  const struct {
    QString digitado;
    QString erro;  // empty: the dialog closes with OK
  } casos[] = {
      {QStringLiteral("0123"), QString()},
      {QStringLiteral("123"), QString()},
      {QStringLiteral("124"),
       u("O Número de Documento informado (124) não corresponde com a Sequencia correta de Numeração das Notas (123). "
         "Por favor, verifique!")},
      {QString(), u("É necessário informar o número da Nota!")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado.toStdString());
    ScriptedMessages script;
    auto* dialogo = zorda::ui::create<TF_eDocValidaNumeroNota>(&app);
    dialogo->v_numero_nota = 123;
    script.expectModal(QStringLiteral("TF_eDocValidaNumeroNota"), [&](TForm&) {
      dialogo->Edit1->setText(c.digitado);
      if (!c.erro.isEmpty())
        script.expectMessage(TMsgDlgType::mtError, c.erro);
      dialogo->SpeedButton2->Click();
      EXPECT_EQ(dialogo->ModalResult(), c.erro.isEmpty() ? mrOk : 0);
      if (!c.erro.isEmpty())
        dialogo->SpeedButton1->Click();
    });
    const int resultado = dialogo->ShowModal();
    EXPECT_EQ(resultado, c.erro.isEmpty() ? mrOk : mrCancel);
    EXPECT_EQ(script.verify(), QString());
    dialogo->Free();
  }
}

TEST_F(EdocDialogosTest, ReceiptsStartTickedAndNeedOneBox) {
  const struct {
    bool entrega, canhotos, visualiza;
    int resultado;
  } casos[] = {
      {true, true, false, mrOk}, {true, false, true, mrOk}, {false, true, false, mrOk}, {false, false, false, mrCancel},
      {false, false, true, mrCancel},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(::testing::Message() << c.entrega << c.canhotos << c.visualiza);
    ScriptedMessages script;
    auto* dialogo = zorda::ui::create<TF_eDoc_Impressao_Comprovantes>(&app);
    script.expectModal(QStringLiteral("TF_eDoc_Impressao_Comprovantes"), [&](TForm&) {
      EXPECT_TRUE(dialogo->cbxComprovanteEntrega->Checked());
      EXPECT_TRUE(dialogo->cbxRelacaoCanhotos->Checked());
      EXPECT_EQ(dialogo->B_Imprime->Caption(), QStringLiteral("Im&prime"));
      dialogo->cbxComprovanteEntrega->setChecked(c.entrega);
      dialogo->cbxRelacaoCanhotos->setChecked(c.canhotos);
      TSpeedButton* botao = c.visualiza ? dialogo->B_Visualiza : dialogo->B_Imprime;
      if (c.resultado == mrCancel) {
        script.expectMessage(TMsgDlgType::mtWarning, u("Não foi selecionado uma opção para impressão!"));
        EXPECT_THROW(botao->Click(), EAbort);
        EXPECT_TRUE(dialogo->isModalRunning());
        dialogo->B_Sair->Click();
      } else {
        botao->Click();
      }
    });
    EXPECT_EQ(dialogo->ShowModal(), c.resultado);
    EXPECT_EQ(dialogo->vVisualiza, c.resultado == mrOk && c.visualiza);
    EXPECT_EQ(script.verify(), QString());
    dialogo->Free();
  }
}

EDOC_TEST_MAIN
