// Printing the listed orders: the hand-over of the ticked orders (or the current one), the dialog's
// choices, the matrix layout character by character, the page layouts and the printed mark.
#include "sales/orders/tests/orderstest.h"
#include "sales/orders/U_DigitacaoPedidoParametroRelatorio.h"

#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using zorda::printing::MatrixCapture;
using zorda::printing::ReportCapture;

// A page grid as the expectation is written: the given lines (1-based) with their texts, the others empty.
QStringList pagina(int linhas, const QMap<int, QString>& texto) {
  QStringList g;
  for (int l = 1; l <= linhas; ++l)
    g << texto.value(l);
  return g;
}

QString colunas(std::initializer_list<std::pair<int, QString>> partes) {
  QString s;
  for (const auto& [c, t] : partes) {
    if (s.size() < c - 1)
      s += QString(c - 1 - int(s.size()), u' ');
    s += t;
  }
  return s;
}

// The grid of a page without the trailing empty lines.
QStringList semFinal(QStringList g) {
  while (!g.isEmpty() && g.last().isEmpty())
    g.removeLast();
  return g;
}

}  // namespace

class OrdersImpressaoTest : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    exec("UPDATE ZORDA_VEN.ENTIDADE SET ENDERECO = 'Rua A', NUMERO = '10', BAIRRO = 'Centro', CIDADE = 'Cuiaba', UF = 'MT',"
         " FONE = '6533334444' WHERE ID_ENTIDADE = 2");
    exec("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG', PESO_BRUTO = 2.5");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, CODIGO_UNIDADE_PESO)"
         " VALUES (2, 202, 'Picanha', 1, 'KG')");
  }
  // Ticks the orders in the list's "Imprime" column as the user does.
  void marca(std::initializer_list<int> pedidos) {
    const int col = lista->view_Pedido->columnOfField(QStringLiteral("SELECIONA"));
    ASSERT_GE(col, 0);
    for (int p : pedidos)
      for (int r = 0; r < lista->view_Pedido->rowCount(); ++r)
        if (lista->view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == p)
          lista->view_Pedido->toggleCheck(r, col);
  }
  // "&Imprime" of the list, then the dialog set and one of its buttons pressed.
  void imprime(int layout, int formato, bool visualiza = false, bool naoImpressos = false) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_DigitacaoPedidoParametroRelatorio&>(f);
      d.RadioGroup1->setItemIndex(layout);
      d.RadioGroup2->setItemIndex(formato);
      d.cbNaoImpressos->setChecked(naoImpressos);
      (visualiza ? d.B_Visualiza : d.B_Imprime)->Click();
      d.Close();
    });
    lista->B_Print->Click();
    EXPECT_EQ(msgs.verify(), QString());
  }
  void busca() {
    lista->ComboPeriodo->setItemIndex(0);
    lista->B_Localiza->Click();
  }
};

// Two orders ticked of three, two per page: ascending order numbers, the second order's header on
// line 36 and its closing lines on 63 and 64.
TEST_F(OrdersImpressaoTest, MatricialDoisPorPagina) {
  for (int p : {3, 1, 2}) {
    pedido(p, {"FECHADO=1", "DATA_ENTREGA=TRUNC(SYSDATE) + 1"});
    item(p * 10, p, {"QUANTIDADE=12.5", "VALOR_UNITARIO=18.9"});
    item(p * 10 + 1, p, {"SEQUENCIAL_PRODUTO=2", "QUANTIDADE=3", "VALOR_UNITARIO=45", "TIPO_UNIDADE_MEDIDA='U'"});
  }
  criaLista();
  busca();
  marca({3, 1});
  MatrixCapture captura;
  imprime(1, 2);
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 1);
  EXPECT_EQ(doc.pages.at(0).lines, 66);
  const QString regua(80, u'-');
  auto pedidoEm = [&](int s, int n) {
    QMap<int, QString> t;
    t[s + 1] = colunas({{2, QStringLiteral("PEDIDO %1").arg(n)}, {66, QStringLiteral("DATA 08/03/2024")}});
    t[s + 2] = regua;
    t[s + 3] = colunas({{2, QStringLiteral("CLIENTE    900 - Cliente Um")}, {50, QStringLiteral("VENDEDOR Agente")}});
    t[s + 4] = colunas({{2, QStringLiteral("ENDERECO   Rua A, 10")}, {50, QStringLiteral("BAIRRO   Centro")}});
    t[s + 5] = colunas({{2, QStringLiteral("CIDADE     Cuiaba-MT")}, {50, QStringLiteral("FONE     6533334444")}});
    t[s + 6] = colunas({{2, QStringLiteral("COND PAGTO 30 dias - Boleto")}});
    t[s + 7] = regua;
    t[s + 8] = colunas({{2, QStringLiteral("PRODUTO")}, {10, QStringLiteral("DESCRICAO")}, {52, QStringLiteral("UNID.")},
                        {60, QStringLiteral("QTDE")}, {73, QStringLiteral("UNITARIO")}});
    t[s + 9] = regua;
    t[s + 10] = colunas({{2, QStringLiteral("101")}, {10, QStringLiteral("Alcatra")}, {52, QStringLiteral("KG")},
                         {60, QStringLiteral("12,50")}, {76, QStringLiteral("18,90")}});
    t[s + 11] = colunas({{2, QStringLiteral("202")}, {10, QStringLiteral("Picanha")}, {52, QStringLiteral("CX")},
                         {60, QStringLiteral("3,00")}, {76, QStringLiteral("45,00")}});
    t[s + 28] = colunas({{3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA")}});
    t[s + 29] = colunas({{3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES")}});
    return t;
  };
  QMap<int, QString> esperado = pedidoEm(1, 1);
  esperado.insert(pedidoEm(35, 3));
  EXPECT_EQ(semFinal(doc.pages.at(0).grid()), semFinal(pagina(66, esperado)));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2"), QStringLiteral("2")) << "key 2 stays";
  EXPECT_EQ(scalar("SELECT SUM(NVL(IMPRESSO, 0)) FROM ZORDA_VEN.PEDIDO"), QStringLiteral("0")) << "the matrix print marks nothing";
}

// 25 items, one per page (33 lines): items on lines 11 to 29, "**Continua**" on line 27, the rest from
// line 12 of the next page and the closing lines on 29 and 30 there. No tick: the current order alone.
TEST_F(OrdersImpressaoTest, MatricialContinuaEQuatroDecimais) {
  pedido(1, {"FECHADO=1"});
  pedido(2, {"FECHADO=1"});
  for (int i = 1; i <= 25; ++i)
    item(100 + i, 1, {QStringLiteral("QUANTIDADE=%1").arg(i), i == 25 ? QStringLiteral("VALOR_UNITARIO=2.125") : QStringLiteral("VALOR_UNITARIO=3")});
  criaLista();
  busca();
  lista->MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 1);
  MatrixCapture captura;
  imprime(1, 1);
  ASSERT_EQ(captura.documents().size(), 1);
  const auto& doc = captura.documents().at(0).document;
  ASSERT_EQ(doc.pages.size(), 2);
  EXPECT_EQ(doc.pages.at(0).lines, 33);
  const QStringList p1 = doc.pages.at(0).grid(), p2 = doc.pages.at(1).grid();
  auto linhaItem = [](int q, const QString& unitario) {
    return colunas({{2, QStringLiteral("101")}, {10, QStringLiteral("Alcatra")}, {52, QStringLiteral("KG")},
                    {60, QStringLiteral("%1,00").arg(q)}, {81 - int(unitario.size()), unitario}});
  };
  // Four decimals on every item of the order, since one price has three.
  for (int q = 1; q <= 19; ++q) {
    QString esperado = linhaItem(q, QStringLiteral("3,0000"));
    if (q == 17)  // line 27: the item, then "**Continua**" ending at column 80 over its price
      esperado = esperado.left(68) + QStringLiteral("**Continua**");
    EXPECT_EQ(p1.value(q + 9), esperado) << "line " << q + 10;
  }
  EXPECT_EQ(p1.value(29), QString()) << "no closing lines on the first page";
  for (int q = 20; q <= 25; ++q)
    EXPECT_EQ(p2.value(q - 20 + 11), linhaItem(q, q == 25 ? QStringLiteral("2,1250") : QStringLiteral("3,0000"))) << q;
  EXPECT_EQ(p2.value(28), colunas({{3, QStringLiteral("FAVOR CONFERIR A MERCADORIA NO ATO DA ENTREGA")}}));
  EXPECT_EQ(p2.value(29), colunas({{3, QStringLiteral("NAO ACEITAREMOS RECLAMACOES POSTERIORES")}}));
  EXPECT_EQ(p2.value(0), QString()) << "the next page goes on without a header";
}

// The dialog's rules: the matrix layout takes two per page and refuses "Contínuo"; "Somente Pedidos
// não Impressos" only for "Distribuição"; model "B" locks both choices.
TEST_F(OrdersImpressaoTest, EscolhasDoDialogo) {
  pedido(1, {"FECHADO=1"});
  item(10, 1);
  criaLista();
  busca();
  auto* d = zorda::ui::create<TF_DigitacaoPedidoParametroRelatorio>(&app);
  d->FormShow(d);
  EXPECT_FALSE(d->cbNaoImpressos->isEnabled());
  EXPECT_EQ(d->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(d->RadioGroup2->ItemIndex(), 0);
  d->RadioGroup1->setItemIndex(1);
  EXPECT_EQ(d->RadioGroup2->ItemIndex(), 2);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(QStringLiteral("Opção não permitida para \"Venda (Matricial)\""));
    d->RadioGroup2->setItemIndex(0);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(d->RadioGroup2->ItemIndex(), 2);
  d->RadioGroup1->setItemIndex(2);
  EXPECT_TRUE(d->cbNaoImpressos->isEnabled());
  d->RadioGroup1->setItemIndex(0);
  EXPECT_FALSE(d->cbNaoImpressos->isEnabled());
  d->Free();
  exec("UPDATE ZORDA_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B'");
  busca();
  d = zorda::ui::create<TF_DigitacaoPedidoParametroRelatorio>(&app);
  d->RadioGroup1->setItemIndex(2);
  d->FormShow(d);
  EXPECT_EQ(d->RadioGroup1->ItemIndex(), 0);
  EXPECT_FALSE(d->RadioGroup1->isEnabled());
  EXPECT_EQ(d->RadioGroup2->ItemIndex(), 1);
  EXPECT_FALSE(d->RadioGroup2->isEnabled());
  d->Free();
}

// "Venda" two per page: orders 1 and 2 on page 1, order 3 on page 2; the notice only under the order
// with a product without an ICMS rule; the printed mark only after printing, not on preview.
TEST_F(OrdersImpressaoTest, VendaDoisPorPaginaAvisoEMarcaImpresso) {
  exec("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (7, 'G7')");
  exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO) VALUES (3, 'A')");
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 7, ID_CLASSIFICACAO_FISCAL = 3");
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MT', 5)");
  exec("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO)"
       " VALUES (1, 7, 1, 5)");
  for (int p : {1, 2, 3}) {
    pedido(p, {"FECHADO=1", "OBSERVACAO_PEDIDO='Entregar cedo'"});
    item(p * 10, p, {"VALOR_UNITARIO=1.5"});
  }
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = NULL WHERE SEQUENCIAL_PRODUTO = 2");
  item(21, 2, {"SEQUENCIAL_PRODUTO=2"});  // order 2 has a product without a rule
  criaLista();
  busca();
  marca({1, 2, 3});
  ReportCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  imprime(0, 2, true);
  EXPECT_EQ(captura.jobs.size(), 0);
  EXPECT_EQ(scalar("SELECT SUM(NVL(IMPRESSO, 0)) FROM ZORDA_VEN.PEDIDO"), QStringLiteral("0")) << "a preview marks nothing";
  imprime(0, 2);
  ASSERT_EQ(captura.jobs.size(), 1);
  const auto& paginas = captura.jobs.at(0).pages.pages;
  ASSERT_EQ(paginas.size(), 2);
  const QStringList t1 = paginas.at(0).texts(), t2 = paginas.at(1).texts();
  const QString aviso = QStringLiteral("* Divergência: Favor Verificar ! Produto com problemas cadastrais (Ex: Grupo de ICMS)");
  EXPECT_EQ(t1.count(QStringLiteral("Pedidos de Venda")), 1);
  EXPECT_EQ(t1.count(QStringLiteral("Número Pedido:")), 2);
  EXPECT_EQ(t2.count(QStringLiteral("Número Pedido:")), 1);
  EXPECT_EQ(t1.count(aviso), 1) << "only order 2 shows the notice";
  EXPECT_EQ(t2.count(aviso), 0);
  EXPECT_TRUE(t1.contains(QStringLiteral("PEDIDO: Entregar cedo\r\r\r\r"))) << t1.join(u'|').toStdString();
  EXPECT_TRUE(t1.contains(QStringLiteral("1,50")));
  EXPECT_TRUE(t1.contains(QStringLiteral("TOTAL")));
  EXPECT_EQ(scalar("SELECT SUM(NVL(IMPRESSO, 0)) FROM ZORDA_VEN.PEDIDO"), QStringLiteral("3"));
}

// "Distribuição" with "Somente Pedidos não Impressos" leaves out the orders already printed; the
// model "B" report prints the item number, IPI and totals with four decimals where a price has three.
TEST_F(OrdersImpressaoTest, DistribuicaoNaoImpressosEModeloB) {
  pedido(1, {"FECHADO=1", "IMPRESSO=1"});
  pedido(2, {"FECHADO=1", "IMPRESSO=0"});
  item(10, 1);
  item(20, 2, {"VALOR_UNITARIO=2.125", "ALIQUOTA_IPI=20"});
  item(21, 2, {"SEQUENCIAL_PRODUTO=2", "QUANTIDADE=4", "VALOR_UNITARIO=3"});
  criaLista();
  busca();
  marca({1, 2});
  ReportCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  imprime(2, 0, false, true);
  // "&Imprime" asks for the printer, with printing to a file offered.
  ASSERT_EQ(dialogos.printerDialogChoices.size(), 1);
  EXPECT_TRUE(dialogos.printerDialogChoices.first().allowPrintToFile);
  ASSERT_EQ(captura.jobs.size(), 1);
  QStringList textos;
  for (const auto& p : captura.jobs.at(0).pages.pages)
    textos += p.texts();
  EXPECT_EQ(textos.count(QStringLiteral("Número Pedido:")), 1);
  EXPECT_TRUE(textos.contains(QStringLiteral("2")));
  EXPECT_TRUE(textos.contains(QStringLiteral("Qtde. Solicitada")));
  EXPECT_TRUE(textos.contains(QStringLiteral("14,000"))) << "the sum of quantities: " << textos.join(u'|').toStdString();
  exec("UPDATE ZORDA_VEN.PARAMETROS SET MODELO_IMPRESSAO_PEDIDO = 'B'");
  busca();
  marca({2});
  imprime(0, 1);
  ASSERT_EQ(captura.jobs.size(), 2);
  textos.clear();
  for (const auto& p : captura.jobs.at(1).pages.pages)
    textos += p.texts();
  EXPECT_TRUE(textos.contains(QStringLiteral("Tabela de Preço:"))) << "model B whatever the layout chosen";
  EXPECT_TRUE(textos.contains(QStringLiteral("01")));
  EXPECT_TRUE(textos.contains(QStringLiteral("02")));
  EXPECT_TRUE(textos.contains(QStringLiteral("2,1250")));
  EXPECT_TRUE(textos.contains(QStringLiteral("3,0000")));
  EXPECT_TRUE(textos.contains(QStringLiteral("4,25"))) << "IPI: 21,25 x 20 %: " << textos.join(u'|').toStdString();
}

// "&Imprime" of a page layout asks where to print: the printers and "PDF" with its file; the orders
// printed to the file are marked printed.
TEST_F(OrdersImpressaoTest, ImprimeOfereceAsImpressorasEOArquivo) {
  pedido(1, {"FECHADO=1"});
  pedido(2, {"FECHADO=1"});
  item(10, 1);
  item(20, 2);
  criaLista();
  busca();
  marca({2});
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("pedidos.pdf"));
  zorda::printing::QtPrintDialogs qt;
  zorda::printing::PrintDialogs* anterior = zorda::printing::PrintDialogs::install(&qt);
  QStringList entradas;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_DigitacaoPedidoParametroRelatorio"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_DigitacaoPedidoParametroRelatorio&>(f);
    QTimer::singleShot(0, [&] {
      auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialogo, nullptr);
      auto* impressoras = dialogo->findChild<QComboBox*>(QStringLiteral("impressoras"));
      ASSERT_NE(impressoras, nullptr);
      for (int i = 0; i < impressoras->count(); ++i)
        entradas << impressoras->itemText(i);
      impressoras->setCurrentIndex(impressoras->count() - 1);
      QTest::keyClicks(dialogo->findChild<QLineEdit*>(QStringLiteral("arquivo")), arquivo);
      dialogo->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    d.B_Imprime->Click();
    d.Close();
  });
  lista->B_Print->Click();
  zorda::printing::PrintDialogs::install(anterior);
  EXPECT_EQ(msgs.verify(), QString());
  ASSERT_GE(entradas.size(), 2);
  EXPECT_EQ(entradas.first(), QString::fromUtf8("(Impressora padrão)"));
  EXPECT_EQ(entradas.last(), QStringLiteral("PDF"));
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished());
  const QString texto = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(texto.contains(QStringLiteral("Pedidos de Venda"))) << texto.toStdString();
  EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || NVL(IMPRESSO, 0), ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                   " FROM ZORDA_VEN.PEDIDO"),
            QStringLiteral("1:0 2:1"));
}

// A page layout printed from its preview window marks the orders printed, as "&Imprime" does.
TEST_F(OrdersImpressaoTest, ImpressoPelaJanelaDaPrevia) {
  pedido(1, {"FECHADO=1"});
  pedido(2, {"FECHADO=1"});
  item(10, 1);
  item(20, 2);
  criaLista();
  busca();
  marca({2});
  ReportCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  dialogos.pressPrintInPreview = true;
  imprime(0, 0, true);
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  ASSERT_EQ(captura.jobs.size(), 1);
  EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || NVL(IMPRESSO, 0), ' ') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                   " FROM ZORDA_VEN.PEDIDO"),
            QStringLiteral("1:0 2:1"));
}

// "&Visualiza" on the matrix layout opens the preview; nothing goes to a printer and nothing is marked.
TEST_F(OrdersImpressaoTest, MatricialVisualizaNaPrevia) {
  pedido(1, {"FECHADO=1"});
  item(10, 1);
  criaLista();
  busca();
  MatrixCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  imprime(1, 2, true);
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().at(0).destination.kind, zorda::printing::MatrixDestination::Kind::Preview);
  EXPECT_EQ(scalar("SELECT NVL(IMPRESSO, 0) FROM ZORDA_VEN.PEDIDO"), QStringLiteral("0"));
}

// The items as the print reads them: a freight share of 0 when the order's items total nothing (no
// division by zero), two decimals for prices such as 12,34, and the mark of a product without an ICMS
// rule, which needs the product's ICMS group with its item for the category and the client's region,
// and the product's fiscal classification.
TEST_F(OrdersImpressaoTest, ItensFreteDecimaisEProblemaCadastral) {
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('MT', 5)");
  exec("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (7, 'G7')");
  exec("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO)"
       " VALUES (1, 7, 1, 5)");
  exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO) VALUES (3, 'A')");
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 7, ID_CLASSIFICACAO_FISCAL = 3 WHERE SEQUENCIAL_PRODUTO = 1");
  exec("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 7 WHERE SEQUENCIAL_PRODUTO = 2");  // no fiscal classification
  pedido(1, {"FECHADO=1", "TIPO_FRETE='C'", "VALOR_FRETE=10"});
  item(10, 1, {"VALOR_UNITARIO=0"});
  item(11, 1, {"SEQUENCIAL_PRODUTO=2", "VALOR_UNITARIO=0"});
  pedido(2, {"FECHADO=1", "TIPO_FRETE='C'", "VALOR_FRETE=10"});
  item(20, 2, {"VALOR_UNITARIO=12.34", "TIPO_UNIDADE_MEDIDA='U'", "QUANTIDADE=1"});
  item(21, 2, {"VALOR_UNITARIO=7.1", "TIPO_UNIDADE_MEDIDA='U'", "QUANTIDADE=3"});
  auto* d = zorda::ui::create<TF_DigitacaoPedidoParametroRelatorio>(TApplication::current());
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{d};
  struct Caso {
    int pedido;
    QStringList frete, problema;
    double qtdeDecimal;
  };
  for (const Caso& c : {Caso{1, {"0", "0"}, {"", "*"}, 1}, Caso{2, {"7.34", "12.66"}, {"", ""}, 2}}) {
    d->Q_ItemPedido.close();
    d->Q_ItemPedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(c.pedido);
    d->Q_ItemPedido.open();
    QStringList frete, problema;
    for (d->Q_ItemPedido.first(); !d->Q_ItemPedido.eof(); d->Q_ItemPedido.next()) {
      frete << QString::number(d->Q_ItemPedido.fieldByName(QStringLiteral("FRETE_ITEM")).asFloat());
      problema << d->Q_ItemPedido.fieldByName(QStringLiteral("PROBLEMA_CADASTRAL")).asString();
      EXPECT_EQ(d->Q_ItemPedido.fieldByName(QStringLiteral("QTDE_DECIMAL")).asFloat(), c.qtdeDecimal) << c.pedido;
    }
    EXPECT_EQ(frete, c.frete) << c.pedido;
    EXPECT_EQ(problema, c.problema) << c.pedido;
  }
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
