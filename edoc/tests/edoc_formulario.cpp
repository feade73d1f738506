// Invoices of a company without NF-e on pre-printed forms: the selection checks, the number check,
// the layout of the order category printed and the note marked printed, the failures in red.

#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/tests/edoctest.h"
#include "framework/ModeloRelatorio.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/paperforms.h"
#include "platform/printing/report.h"
#include "platform/printing/reporttemplate.h"
#include "platform/ui/scripted.h"

using namespace zorda::printing;

namespace {

QByteArray layoutFatura() {
  Report r;
  r.pipeline = QStringLiteral("RBpp_ItemNota");
  r.setCustomPaper(180, 180);
  r.pageHeader.height = 20;
  ReportItem numero = ReportItem::dataField(QStringLiteral("numero"), QRectF(120, 5, 40, 5), QStringLiteral("NUMERO_DOCUMENTO"));
  numero.pipeline = QStringLiteral("RBpp_NotaFiscal");
  r.pageHeader.add(numero);
  ReportItem nome = ReportItem::dataField(QStringLiteral("nome"), QRectF(10, 12, 100, 5), QStringLiteral("NOME_DEST"));
  nome.pipeline = QStringLiteral("RBpp_NotaFiscal");
  r.pageHeader.add(nome);
  r.detail.height = 5;
  r.detail.add(ReportItem::dataField(QStringLiteral("item"), QRectF(10, 0, 100, 5), QStringLiteral("DESC_ITEM")));
  r.detail.add(ReportItem::dataField(QStringLiteral("total"), QRectF(120, 0, 30, 5), QStringLiteral("TOTAL_ITEM")));
  r.summary.height = 5;
  ReportItem extenso = ReportItem::dataField(QStringLiteral("extenso"), QRectF(10, 0, 160, 5), QStringLiteral("VALOR_TOTAL_EXTENSO"));
  extenso.pipeline = QStringLiteral("RBpp_NotaFiscal");
  r.summary.add(extenso);
  return writeReportTemplate(r);
}

}  // namespace

class EdocFormularioTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT) VALUES (1, 'FACTURA', :l)"),
         {{QStringLiteral("l"), layoutFatura()}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ID_LAYOUT_NOTA_FISCAL)"
                        " VALUES (5, 'VENTA CONTADO', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (6, 'SIN LAYOUT')"));
    qputenv("ZORDA_IMPRESSORA_PADRAO", "Matricial");
  }
  void TearDown() override {
    qunsetenv("ZORDA_IMPRESSORA_PADRAO");
    EdocTest::TearDown();
  }
  // A typed note of company 2 with two items.
  void notaFormulario(int id, int categoria = 5, const QString& situacao = QStringLiteral("D")) {
    nota(id, situacao, 2);
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET CATEGORIA = :c, NOME_DEST = 'SUPERMERCADO LA ESQUINA', VALOR_TOTAL = 110000.5"
                        " WHERE ID_NOTA_FISCAL = :i"),
         {{QStringLiteral("c"), categoria}, {QStringLiteral("i"), id}});
    for (int k = 1; k <= 2; ++k)
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, DESCRICAO, QUANTIDADE, VALOR_PRODUTO, ALIQUOTA_ICMS)"
                          " VALUES (:k, :i, :d, :q, :v, 10)"),
           {{QStringLiteral("k"), id * 10 + k}, {QStringLiteral("i"), id}, {QStringLiteral("d"), k == 1 ? QStringLiteral("PICANHA") : QStringLiteral("COSTELA")},
            {QStringLiteral("q"), k * 5}, {QStringLiteral("v"), k * 1000}});
  }
  std::unique_ptr<zorda::data::Query> selecao(const QString& onde) {
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT * FROM ZORDA_NFE.NOTA_FISCAL WHERE ") + onde +
                                         QStringLiteral(" ORDER BY ID_NOTA_FISCAL"));
    q->open();
    return q;
  }
  void confirmaNumero(ScriptedMessages& script, const QString& digitado, const QString& esperado = QString()) {
    const bool ok = esperado.isEmpty();
    script.expectModal(QStringLiteral("TF_eDocValidaNumeroNota"), [&script, digitado, ok, esperado](TForm& f) {
      auto& d = static_cast<TF_eDocValidaNumeroNota&>(f);
      d.Edit1->setText(digitado);
      if (!ok)
        script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("O Número de Documento informado (") + digitado +
                                                       QString::fromUtf8(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                                                       esperado + QString::fromUtf8("). Por favor, verifique!"));
      d.SpeedButton2->Click();
      if (!ok) d.SpeedButton1->Click();
    });
  }
};

TEST_F(EdocFormularioTest, SelectionChecks) {
  abre();
  for (int i = 1; i <= 51; ++i) nota(1000 + i, QStringLiteral("D"), 2);
  {
    ScriptedMessages script;
    auto cinquenta = selecao(QStringLiteral("ID_NOTA_FISCAL <= 1050"));
    EXPECT_TRUE(form->validarSelecaoImpressao(*cinquenta));
    script.expectMessage(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"));
    auto todas = selecao(QStringLiteral("ID_NOTA_FISCAL > 1000"));
    EXPECT_FALSE(form->validarSelecaoImpressao(*todas));
    script.expectMessage(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    auto nenhuma = selecao(QStringLiteral("1 = 0"));
    EXPECT_FALSE(form->validarSelecaoImpressao(*nenhuma));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 1003"));
    script.expectMessage(QString::fromUtf8("Atenção! Somente é permitido imprimir Notas em Digitação!"));
    auto umaImpressa = selecao(QStringLiteral("ID_NOTA_FISCAL BETWEEN 1001 AND 1005"));
    EXPECT_FALSE(form->validarSelecaoImpressao(*umaImpressa));
    EXPECT_EQ(script.verify(), QString());
  }
}

TEST_F(EdocFormularioTest, PrintsTheCategoryLayoutAndMarksTheNotePrinted) {
  notaFormulario(71);
  abre();
  ReportCapture capture;
  ScriptedMessages script;
  confirmaNumero(script, QStringLiteral("71"));
  auto sel = selecao(QStringLiteral("ID_NOTA_FISCAL = 71"));
  form->imprimirNotaFormulario(*sel);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(capture.jobs.size(), 1);
  const ReportPage& page = capture.jobs.first().pages.pages.first();
  EXPECT_EQ(page.size, QSizeF(180, 180));
  EXPECT_EQ(page.texts(), (QStringList{QStringLiteral("71"), QStringLiteral("SUPERMERCADO LA ESQUINA"), QStringLiteral("5 UNID. PICANHA"),
                                       QStringLiteral("1000,00000"), QStringLiteral("10 UNID. COSTELA"), QStringLiteral("2000,00000"),
                                       QStringLiteral("CIENTO DIEZ MIL CON 50/100")}));
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 71")), QStringLiteral("A"));
  // The 18 x 18 cm form made on the default printer, once however often it is made.
  form->AtribuiPropriedadesImpressora();
  int custom = 0;
  for (const PaperForm& f : paperForms(QStringLiteral("Matricial"))) custom += f.name == QStringLiteral("Custom");
  EXPECT_EQ(custom, 1);
  EXPECT_EQ(selectedPaperForm(QStringLiteral("Matricial")), QStringLiteral("Custom"));
}

TEST_F(EdocFormularioTest, AWrongNumberPrintsNothingAndACategoryWithoutLayoutStopsInRed) {
  notaFormulario(72);
  notaFormulario(73, 6);
  notaFormulario(74);
  abre();
  ReportCapture capture;
  {
    ScriptedMessages script;
    confirmaNumero(script, QStringLiteral("99"), QStringLiteral("72"));
    auto sel = selecao(QStringLiteral("ID_NOTA_FISCAL = 72"));
    form->imprimirNotaFormulario(*sel);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(capture.jobs.isEmpty());
  }
  ScriptedMessages script;
  confirmaNumero(script, QStringLiteral("72"));
  auto sel = selecao(QStringLiteral("ID_NOTA_FISCAL IN (72, 73, 74)"));
  form->imprimirNotaFormulario(*sel);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(capture.jobs.size(), 1);
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SITUACAO, ',') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL) FROM ZORDA_NFE.NOTA_FISCAL"
                                     " WHERE ID_NOTA_FISCAL IN (72, 73, 74)")),
            QStringLiteral("A,D,D"));
  const QStringList linhas = form->RichProgresso->Lines();
  ASSERT_FALSE(linhas.isEmpty());
  EXPECT_EQ(linhas.last(), QStringLiteral("Nota 73: Layout não cadastrado na Categoria SIN LAYOUT! Por favor, verifique!"));
  EXPECT_EQ(form->RichProgresso->lineColor(int(linhas.size()) - 1), clRed);
}
TEST_F(EdocFormularioTest, OnlyAPrintedNoteIsCancelled) {
  notaFormulario(75);
  abre();
  ScriptedMessages script;
  script.expectMessage(QString::fromUtf8("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"));
  form->cancelarNotaImpressa(75);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 75")), QStringLiteral("D"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO")), QStringLiteral("0"));
}

EDOC_TEST_MAIN
