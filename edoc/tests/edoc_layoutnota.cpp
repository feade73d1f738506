// The invoice layouts: the list and its editor, the designer window over the layout's template text,
// and the printer's named paper forms.

#include "edoc/U_LayoutNotaFiscal.h"
#include "edoc/tests/edoctest.h"
#include "platform/printing/paperforms.h"
#include "platform/printing/reporttemplate.h"
#include "platform/ui/scripted.h"

using namespace zorda::printing;

class EdocLayoutNotaTest : public EdocTest {
 protected:
  TF_LayoutNotaFiscal* lista() {
    auto* l = zorda::ui::create<TF_LayoutNotaFiscal>(&app);
    l->FormShow(l);
    return l;
  }
};

TEST_F(EdocLayoutNotaTest, RenamedLayoutIsDesignedAndStoredUnderItsNewName) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (1, 'ANTIGO')"));
  auto* l = lista();
  auto* d = l->F_LayoutNotaFiscalDetalhe;
  const QByteArray texto = writeReportTemplate(Report());
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_LayoutNotaFiscalDetalhe"), [&](TForm&) {
    d->DBEditDescricao->setText(QStringLiteral("factura nueva"));
    d->DBEditDescricao->clearFocus();
    d->MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("FACTURA NUEVA"));
    script.expectModal(QStringLiteral("TF_GeradorRelatorios"), [&](TForm& f) {
      auto& g = static_cast<TF_GeradorRelatorios&>(f);
      // A layout never designed opens as an empty report.
      EXPECT_NO_THROW(readReportTemplate(g.memoModelo->Text().toUtf8()));
      EXPECT_TRUE(g.listaCampos->findItems(QStringLiteral("RBpp_ItemNota.DESC_ITEM"), Qt::MatchExactly).size() == 1);
      EXPECT_TRUE(g.listaCampos->findItems(QStringLiteral("RBpp_NotaFiscal.VALOR_TOTAL_EXTENSO"), Qt::MatchExactly).size() == 1);
      // The invoice's load and export data, and the IVA withholding receipt's own fields.
      for (const char* campo : {"RBpp_NotaFiscal.NOME_MOTORISTA", "RBpp_NotaFiscal.VALOR_LIQUIDO", "RBpp_NotaFiscal.CONDICAO_VENDA",
                                "RBpp_Imprime_Comprovante_Retencao.TITULOS", "RBpp_Imprime_Comprovante_Retencao.TOTAL_RETENCAO_EXTENSO",
                                "RBpp_Imprime_Comprovante_Retencao.CIFRA"})
        EXPECT_EQ(g.listaCampos->findItems(QString::fromLatin1(campo), Qt::MatchExactly).size(), 1) << campo;
      g.memoModelo->setText(QString::fromUtf8(texto));
      // Cancel keeps the window open; Yes saves and closes.
      script.expectMessage(QString::fromUtf8("Deseja salvar as alterações?"), mrCancel);
      EXPECT_FALSE(g.CloseQuery());
      script.expectMessage(QString::fromUtf8("Deseja salvar as alterações?"), mrYes);
      g.Close();
    });
    d->B_AbrirArquivo->Click();
    d->Close();
  });
  d->AlteraRegistro(l->MainTable);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = 1")),
            QStringLiteral("FACTURA NUEVA"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LENGTH(LAYOUT) FROM ZORDA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = 1")),
            QString::number(texto.size()));
  l->Free();
}

TEST_F(EdocLayoutNotaTest, CustomFormTwiceLeavesOneOfTheLastSize) {
  qputenv("ZORDA_IMPRESSORA_PADRAO", "Laser-Teste");
  auto* l = lista();
  l->SetCustomForm(QStringLiteral("Fatura"), 18, 18);
  l->SetCustomForm(QStringLiteral("Fatura"), 20, 15);
  int n = 0;
  for (const PaperForm& f : paperForms(QStringLiteral("Laser-Teste")))
    if (f.name == QStringLiteral("Fatura")) {
      ++n;
      EXPECT_EQ(f.sizeMm, QSizeF(200, 150));
    }
  EXPECT_EQ(n, 1);
  l->SetFormToPrinter(QStringLiteral("Fatura"));
  EXPECT_EQ(selectedPaperForm(QStringLiteral("Laser-Teste")), QStringLiteral("Fatura"));
  qunsetenv("ZORDA_IMPRESSORA_PADRAO");
  l->Free();
}

EDOC_TEST_MAIN
