// Invoices of a company without NF-e on pre-printed forms: the selection checks, the number check,
// the layout of the order category printed and the note marked printed, the failures in red.

#include "edoc/U_eDocCancelamento.h"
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
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, DESCRICAO, QUANTIDADE, VALOR_PRODUTO, ALIQUOTA_ICMS,"
                          " UNIDADE_MEDIDA, QUANTIDADE_VOLUMES) VALUES (:k, :i, :d, :q, :v, 10, 'KG', :k - :i * 10)"),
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
  // Items sold by the kilogram: the volume count as the quantity, the weight after the description.
  EXPECT_EQ(page.texts(), (QStringList{QStringLiteral("71"), QStringLiteral("SUPERMERCADO LA ESQUINA"), QStringLiteral("1 UNID. PICANHA 5,00 KG."),
                                       QStringLiteral("1000,00000"), QStringLiteral("2 UNID. COSTELA 10,00 KG."), QStringLiteral("2000,00000"),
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

// The load, driver, vehicle, carrier, payment condition, export order and advance of a billed note
// reach the layout through the invoice data; a unit item prints its quantity with the volumes as
// the weight.
TEST_F(EdocFormularioTest, TheInvoiceDataCarriesLoadCarrierConditionExportAndAdvance) {
  notaFormulario(76);
  for (const char* sql : {
           "INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ENDERECO, CIDADE, UF, INSCRICAO_ESTADUAL)"
           " VALUES (7, 'TRANSPORTES DEL CHACO SA', '80012345-6', 'RUTA 9 KM 20', 'MARIANO ROQUE ALONSO', 'EX', '12345')",
           "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ENDERECO, NUMERO, CIDADE, NUMERO_RG) VALUES (70, 'JUAN BENITEZ',"
           " 'CALLE PALMA', '120', 'ASUNCION', '4.321.987')",
           "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (71, 'JUAN BENITEZ', 70)",
           "INSERT INTO ZORDA_FRO.MARCA (CODIGO_MARCA, DESCRICAO) VALUES (3, 'SCANIA')",
           "INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, CODIGO_MARCA) VALUES (5, 'AAB123', 3)",
           "INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA_SAIDA, PLACA_VEICULO, CODIGO_MOTORISTA)"
           " VALUES (760, 2, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'AAB123', 71)",
           "INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, TIPO_CONDICAO) VALUES (4, '30/60', 1)",
           "INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (4, 1, 30)",
           "INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (4, 2, 60)",
           "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_CONDICAO_PAGAMENTO)"
           " VALUES (7601, 5501, 2, 4)",
           "INSERT INTO ZORDA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, NUMERO_ORDEM_VENDA, NUMERO_REFERENCIA_CLIENTE, DESCRICAO, VALOR_ADIANTAMENTO,"
           " NOME_NAVIO, CODIGO_INCOTERMS, DESCRICAO_INCOTERMS, NUMERO_CONTAINER) VALUES (8, 'OV-88', 'PO-4471', 'CORTES CONGELADOS',"
           " 10000.5, 'MSC ARIANE', 'FOB', 'FREE ON BOARD', 'MSCU1234565')",
           "INSERT INTO ZORDA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (9, 8, 'INV-2026-031')",
           "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, ID_ORDEM_VENDA) VALUES (76011, 7601, 8)",
           "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (7600, 7601, 2)",
           "UPDATE ZORDA_NFE.NOTA_FISCAL SET ORIGEM = 'F', TIPO_DOCUMENTO = 1, SEQUENCIAL_NOTA = 7600, SEQUENCIAL_ROMANEIO = 760,"
           " SEQUENCIAL_TRANSPORTADORA = 7 WHERE ID_NOTA_FISCAL = 76",
           "UPDATE ZORDA_NFE.ITEM_NOTA SET UNIDADE_MEDIDA = 'CX', QUANTIDADE_VOLUMES = 3 WHERE ID_ITEM_NOTA = 762"})
    exec(QString::fromUtf8(sql));
  Report r;
  r.pipeline = QStringLiteral("RBpp_ItemNota");
  r.setCustomPaper(180, 180);
  r.pageHeader.height = 60;
  const char* campos[] = {"CONDICAO_VENDA", "PRAZO", "DATA_SAIDA_ROMANEIO", "DESC_MARCA_VEICULO", "NOME_MOTORISTA", "RG_MOTORISTA",
                          "ENDERECO_MOTORISTA", "RAZAO_SOCIAL_TRANSP", "CNPJ_TRANSP", "UF_TRANSP", "RODAPE", "VALOR_LIQUIDO",
                          "REFERENCIA_ORDEM_VENDA", "NOME_NAVIO", "CODIGO_INCOTERMS", "NUMERO_CONTAINER", "NUMERO_INVOICE"};
  int y = 0;
  for (const char* c : campos) {
    ReportItem i = ReportItem::dataField(QString::fromLatin1(c), QRectF(10, y, 160, 3), QString::fromLatin1(c));
    i.pipeline = QStringLiteral("RBpp_NotaFiscal");
    if (QByteArray(c) == "DATA_SAIDA_ROMANEIO") i.displayFormat = QStringLiteral("dd/mm/yyyy");
    r.pageHeader.add(i);
    y += 3;
  }
  r.detail.height = 5;
  r.detail.add(ReportItem::dataField(QStringLiteral("qtd"), QRectF(10, 0, 20, 5), QStringLiteral("QUANTIDADE")));
  r.detail.add(ReportItem::dataField(QStringLiteral("peso"), QRectF(40, 0, 20, 5), QStringLiteral("PESO")));
  r.detail.add(ReportItem::dataField(QStringLiteral("item"), QRectF(70, 0, 100, 5), QStringLiteral("DESC_ITEM")));
  exec(QStringLiteral("UPDATE ZORDA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :l WHERE ID_LAYOUT_NOTA_FISCAL = 1"),
       {{QStringLiteral("l"), writeReportTemplate(r)}});
  abre();
  ReportCapture capture;
  ScriptedMessages script;
  confirmaNumero(script, QStringLiteral("76"));
  auto sel = selecao(QStringLiteral("ID_NOTA_FISCAL = 76"));
  form->imprimirNotaFormulario(*sel);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(capture.jobs.size(), 1);
  // The advance of 10,000.50 leaves 100,000.00 of the note's 110,000.50; the longest term is 60 days.
  EXPECT_EQ(capture.jobs.first().pages.pages.first().texts(),
            (QStringList{QStringLiteral("CREDITO"), QStringLiteral("60"), QStringLiteral("14/12/2026"), QStringLiteral("SCANIA"),
                         QStringLiteral("JUAN BENITEZ"), QStringLiteral("4.321.987"), QStringLiteral("CALLE PALMA, 120 - ASUNCION"),
                         QStringLiteral("TRANSPORTES DEL CHACO SA"), QStringLiteral("80012345-6"), QStringLiteral("EX"),
                         QStringLiteral("EMBARQUE No.: 760 Pedido: 5501 NF: 76"), QStringLiteral("100000"), QStringLiteral("PO-4471"),
                         QStringLiteral("MSC ARIANE"), QStringLiteral("FOB"), QStringLiteral("MSCU1234565"), QStringLiteral("INV-2026-031"),
                         QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1 UNID. PICANHA 5,00 KG."),
                         QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("10 UNID. COSTELA 3,00 KG.")}));
}

// The recipient's number and the amounts print formatted under the note's own column names, and every
// other column of the note is still there.
TEST_F(EdocFormularioTest, TheFormattedFiguresKeepTheNotesColumnNames) {
  notaFormulario(79);
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET CNPJ_CPF_DEST = '800123456', VALOR_ICMS = 1234.5, VALOR_FRETE = 80,"
                      " VALOR_SEGURO = 0, PESO_BRUTO = 10.255, PESO_LIQUIDO = 9.5, PROTOCOLO = '135260000012345'"
                      " WHERE ID_NOTA_FISCAL = 79"));
  Report r;
  r.pipeline = QStringLiteral("RBpp_ItemNota");
  r.setCustomPaper(180, 180);
  r.pageHeader.height = 30;
  const char* campos[] = {"CNPJ_CPF_DEST", "VALOR_ICMS", "VALOR_FRETE", "VALOR_SEGURO", "PESO_BRUTO", "PESO_LIQUIDO", "PROTOCOLO", "NOME_DEST"};
  int y = 0;
  for (const char* c : campos) {
    ReportItem i = ReportItem::dataField(QString::fromLatin1(c), QRectF(10, y, 160, 3), QString::fromLatin1(c));
    i.pipeline = QStringLiteral("RBpp_NotaFiscal");
    r.pageHeader.add(i);
    y += 3;
  }
  exec(QStringLiteral("UPDATE ZORDA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :l WHERE ID_LAYOUT_NOTA_FISCAL = 1"),
       {{QStringLiteral("l"), writeReportTemplate(r)}});
  abre();
  ReportCapture capture;
  ScriptedMessages script;
  confirmaNumero(script, QStringLiteral("79"));
  auto sel = selecao(QStringLiteral("ID_NOTA_FISCAL = 79"));
  form->imprimirNotaFormulario(*sel);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(capture.jobs.size(), 1);
  EXPECT_EQ(capture.jobs.first().pages.pages.first().texts().mid(0, 8),
            (QStringList{QStringLiteral("80012345-6"), QStringLiteral("1234,50"), QStringLiteral("80,00"), QStringLiteral("0,00"),
                         QStringLiteral("10,26"), QStringLiteral("9,50"), QStringLiteral("135260000012345"),
                         QStringLiteral("SUPERMERCADO LA ESQUINA")}));
}

// The note's quantity and weight totals add up the printed columns (a kilogram item counts its
// volumes as quantity and its quantity as weight), the commercial quantity is the item's quantity, and
// the carrier's name and number are the load's.
TEST_F(EdocFormularioTest, TheItemTotalsAndCommercialQuantityAndTheLoadsCarrier) {
  notaFormulario(77);
  for (const char* sql : {
           "INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF) VALUES (7, 'TRANSPORTES DEL CHACO SA',"
           " '80012345-6', 'EX')",
           "INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF) VALUES (8, 'FLETES DEL SUR SRL',"
           " '80099887-1', 'EX')",
           "INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA) VALUES (770, 2, 8)",
           "UPDATE ZORDA_NFE.NOTA_FISCAL SET SEQUENCIAL_ROMANEIO = 770, SEQUENCIAL_TRANSPORTADORA = 7 WHERE ID_NOTA_FISCAL = 77",
           "UPDATE ZORDA_NFE.ITEM_NOTA SET UNIDADE_MEDIDA = 'CX', QUANTIDADE_VOLUMES = 3 WHERE ID_ITEM_NOTA = 772",
           "UPDATE ZORDA_NFE.ITEM_NOTA SET QUANTIDADE_TRIBUTAVEL = 99 WHERE ID_NOTA_FISCAL = 77"})
    exec(QString::fromUtf8(sql));
  Report r;
  r.pipeline = QStringLiteral("RBpp_ItemNota");
  r.setCustomPaper(180, 180);
  r.pageHeader.height = 10;
  int x = 10;
  for (const char* c : {"RAZAO_SOCIAL_TRANSP", "CNPJ_TRANSP"}) {
    ReportItem i = ReportItem::dataField(QString::fromLatin1(c), QRectF(x, 0, 60, 5), QString::fromLatin1(c));
    i.pipeline = QStringLiteral("RBpp_NotaFiscal");
    r.pageHeader.add(i);
    x += 70;
  }
  r.detail.height = 5;
  r.detail.add(ReportItem::dataField(QStringLiteral("qtd"), QRectF(10, 0, 20, 5), QStringLiteral("QUANTIDADE")));
  r.detail.add(ReportItem::dataField(QStringLiteral("peso"), QRectF(40, 0, 20, 5), QStringLiteral("PESO")));
  // The commercial quantity is the item's own, whatever its taxable quantity.
  r.detail.add(ReportItem::dataField(QStringLiteral("qcom"), QRectF(70, 0, 20, 5), QStringLiteral("QUANTIDADECOMERCIAL")));
  r.summary.height = 5;
  r.summary.add(ReportItem::dataField(QStringLiteral("qtdTotal"), QRectF(10, 0, 20, 5), QStringLiteral("QUANTIDADE_TOTAL")));
  r.summary.add(ReportItem::dataField(QStringLiteral("pesoTotal"), QRectF(40, 0, 20, 5), QStringLiteral("PESO_TOTAL")));
  exec(QStringLiteral("UPDATE ZORDA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :l WHERE ID_LAYOUT_NOTA_FISCAL = 1"),
       {{QStringLiteral("l"), writeReportTemplate(r)}});
  abre();
  ReportCapture capture;
  ScriptedMessages script;
  confirmaNumero(script, QStringLiteral("77"));
  auto sel = selecao(QStringLiteral("ID_NOTA_FISCAL = 77"));
  form->imprimirNotaFormulario(*sel);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(capture.jobs.size(), 1);
  EXPECT_EQ(capture.jobs.first().pages.pages.first().texts(),
            (QStringList{QStringLiteral("FLETES DEL SUR SRL"), QStringLiteral("80099887-1"), QStringLiteral("1"), QStringLiteral("5"),
                         QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("11"),
                         QStringLiteral("8")}));
}

// A printed note cancelled whole ("Integral") is cancelled; as a spoiled form ("Formulário") it goes
// back to typing to be printed again: the dialog hands the reprint flag 0 or 1 to the cancellation.
TEST_F(EdocFormularioTest, IntegralAndFormularioCancellationsHandTheirReprintFlag) {
  struct Caso {
    int id;
    bool formulario;
    const char* situacao;
    const char* reimprime;
  } casos[] = {{77, false, "C", "0"}, {78, true, "D", "1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.id);
    notaFormulario(c.id, 5, QStringLiteral("A"));
    abreNaNota(c.id);
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mrYes);
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [](TForm& f) {
      auto& d = static_cast<TF_eDocCancelamento&>(f);
      d.MemoJustificativaCancelamento->setText(QString::fromUtf8("Formulário rasgado na impressora"));
      d.B_Sair->click();
    });
    (c.formulario ? form->btnFormulario : form->btnIntegral)->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(committed(QStringLiteral("SELECT N.SITUACAO || ' ' || C.REIMPRIME_NOTA || ' ' || N.JUSTIFICATIVA_CANCELAMENTO"
                                       " FROM ZORDA_NFE.NOTA_FISCAL N JOIN ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO C"
                                       " ON C.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL WHERE N.ID_NOTA_FISCAL = %1").arg(c.id)),
              QString::fromUtf8(c.situacao) + u' ' + QString::fromUtf8(c.reimprime) + QString::fromUtf8(" Formulário rasgado na impressora"));
    form->Free();
    form = nullptr;
  }
}

// A company of country 5860 is told to read the red line when the cancellation fails; elsewhere only
// the red line says it. The note stays printed either way, the cancellation undone.
TEST_F(EdocFormularioTest, AFailedCancellationBoxesOnlyForA5860Company) {
  // The cancellation's own record cannot be written: the database call fails.
  exec(QStringLiteral("DROP TABLE ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO"));
  for (const bool paraguai : {false, true}) {
    SCOPED_TRACE(paraguai);
    const int id = paraguai ? 80 : 79;
    notaFormulario(id, 5, QStringLiteral("A"));
    if (paraguai) exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA) VALUES (5860)"));
    abreNaNota(id);
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mrYes);
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [](TForm& f) {
      auto& d = static_cast<TF_eDocCancelamento&>(f);
      d.MemoJustificativaCancelamento->setText(QStringLiteral("Nota duplicada por engano"));
      d.B_Sair->click();
    });
    const QString falha = QStringLiteral("ORA-00942: table or view does not exist");
    if (paraguai) {
      script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Ocorreu um erro durante o cancelamento da Nota.") + QStringLiteral("\r") +
                                                     QString::fromUtf8("Verifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !"));
      // The red line itself is boxed too in that country.
      script.expectMessage(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r") + falha);
    }
    form->btnIntegral->Click();
    EXPECT_EQ(script.verify(), QString());
    const QStringList linhas = form->RichProgresso->Lines();
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.last(), falha);
    EXPECT_EQ(form->RichProgresso->lineColor(int(linhas.size()) - 1), clRed);
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id)), QStringLiteral("A"));
    form->Free();
    form = nullptr;
  }
}

EDOC_TEST_MAIN
