// "Comprovantes" on a load: which notes may have receipts, the receipt pages with their two copies,
// one size for every receipt, the totals on the note's last page, and the stub list.
#include "edoc/tests/edoctest.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "framework/U_ZORDA.h"
#include "platform/printing/report.h"
#include "platform/ui/scripted.h"

namespace {
const QString k81 = QStringLiteral("35201211222333000181550010000000811123456780");
const QString k82 = QStringLiteral("35201211222333000181550010000000821123456781");
}  // namespace

class EdocComprovanteTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE)"
                        " VALUES (800, 'Mercado Bom Preco', '22333444000155', 'Rua A', '10', 'Centro', '16010000', 'Aracatuba', 'SP',"
                        " '1836420000')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_DOC_SEM_VALIDADE_FISCAL)"
                        " VALUES (50, 'Venda', 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, GERA_DOC_SEM_VALIDADE_FISCAL)"
                        " VALUES (51, 'Bonificacao sem valor', 1)"));
    for (int p = 1; p <= 27; ++p)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
                          " VALUES (:p, :c, :d, 'KG')"),
           {{QStringLiteral("p"), p}, {QStringLiteral("c"), 1000 + p}, {QStringLiteral("d"), QStringLiteral("Corte %1").arg(p)}});
    nota(81, QStringLiteral("A"), 1, 1, k81);
    nota(82, QStringLiteral("D"), 1, 1, k82);
    nota(83, QStringLiteral("A"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ESPECIE = 'NFSE' WHERE ID_NOTA_FISCAL = 83"));
    romaneio(600, {81, 82, 83});
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 800, NOTA_SAIDA = ID_NOTA_FISCAL, SEQUENCIAL_PEDIDO = 5000 + ID_NOTA_FISCAL,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO = 50, DATA_EMISSAO = DATE '2026-12-18'"));
    itens(81, 27);
    itens(82, 2);
    itens(83, 1);
  }
  // n items of a note: item i weighs i kg at 2,00 a kg.
  void itens(int nota, int n) {
    for (int i = 1; i <= n; ++i) {
      const int id = nota * 100 + i;
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, QUANTIDADE) VALUES (:i, :n, :c, :q)"),
           {{QStringLiteral("i"), id}, {QStringLiteral("n"), nota}, {QStringLiteral("c"), 1000 + i}, {QStringLiteral("q"), i}});
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                          " QUANTIDADE, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_VOLUMES, PESO)"
                          " VALUES (:i, :n, :p, :q, 2, 'KG', 1, :q)"),
           {{QStringLiteral("i"), id}, {QStringLiteral("n"), nota}, {QStringLiteral("p"), i}, {QStringLiteral("q"), i}});
    }
  }
  // The load on the manager with these notes ticked; the options dialog answers with the choice.
  void comprovantes(const QList<int>& notas, bool entrega, bool canhotos, bool dialogo = true) {
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 600)"));
    ScriptedMessages modal;
    modal.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
      for (int id : notas) {
        ASSERT_TRUE(form->Q_Romaneio.locate(QStringLiteral("ID_NOTA_FISCAL"), id));
        form->Q_Romaneio.edit();
        form->Q_Romaneio.fieldByName(QStringLiteral("SEL")).setValue(1);
        form->Q_Romaneio.post();
      }
      ScriptedMessages script;
      if (dialogo)
        script.expectModal(QStringLiteral("TF_eDoc_Impressao_Comprovantes"), [&](TForm& f) {
          auto& d = static_cast<zorda::edoc::TF_eDoc_Impressao_Comprovantes&>(f);
          EXPECT_TRUE(d.cbxComprovanteEntrega->Checked());
          EXPECT_TRUE(d.cbxRelacaoCanhotos->Checked());
          d.cbxComprovanteEntrega->setChecked(entrega);
          d.cbxRelacaoCanhotos->setChecked(canhotos);
          d.B_ImprimeClick(nullptr);
        });
      ASSERT_TRUE(form->btnComprovante->isVisible());
      form->btnComprovante->Click();
      for (const auto& m : script.messages)
        mensagens << m.text;
      if (dialogo)
        EXPECT_EQ(script.pending(), 0);
    });
    abre()->gerenciarRomaneio();
    EXPECT_EQ(modal.verify(), QString());
  }
  static QStringList textos(const zorda::printing::ReportPage& p, const QString& nome) {
    QStringList l;
    for (const auto* i : p.findAll(nome))
      l << i->text;
    return l;
  }
  QString valor(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  zorda::printing::ReportCapture captura;
  QStringList mensagens;
};

TEST_F(EdocComprovanteTest, TwentySevenItemsGiveThreePagesOfTwoCopiesOfOneSize) {
  comprovantes({81}, true, false);
  EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
  ASSERT_EQ(captura.jobs.size(), 1);
  const auto& paginas = captura.jobs[0].pages.pages;
  ASSERT_EQ(paginas.size(), 3);
  QList<double> alturas;
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p + 1);
    const auto& pg = paginas[p];
    EXPECT_EQ(textos(pg, QStringLiteral("ppLabelVia")), (QStringList{QStringLiteral("1a. Via"), QStringLiteral("2a. Via")}));
    EXPECT_EQ(textos(pg, QStringLiteral("ppLabelQuebra")), QStringList(2, QString::number(p + 1)));
    EXPECT_EQ(textos(pg, QStringLiteral("ppLabelQuebraFinal")), QStringList(2, QStringLiteral("3")));
    EXPECT_EQ(textos(pg, QStringLiteral("ppDBTextDocumento")), QStringList(2, QStringLiteral("NFE 81")));
    // 13 lines a copy on the first two pages, the last line on the third.
    EXPECT_EQ(pg.findAll(QStringLiteral("ppDBTextProduto")).size(), p < 2 ? 26 : 2);
    // The totals only on the note's last page; the dotted line elsewhere.
    EXPECT_EQ(textos(pg, QStringLiteral("ppLabelTotalGeral")), p < 2 ? QStringList() : QStringList(2, QStringLiteral("756,00")));
    EXPECT_EQ(textos(pg, QStringLiteral("ppLabelPontilhado")), p < 2 ? QStringList(2, QStringLiteral("...............")) : QStringList());
    // Every receipt is as tall: title to signatures.
    const auto titulos = pg.findAll(QStringLiteral("ppLabelTitulo"));
    const auto assinaturas = pg.findAll(QStringLiteral("ppLabelAssinatura1"));
    ASSERT_EQ(titulos.size(), 2);
    ASSERT_EQ(assinaturas.size(), 2);
    for (int c = 0; c < 2; ++c)
      alturas << assinaturas[c]->rect.top() - titulos[c]->rect.top();
  }
  for (double a : alturas)
    EXPECT_NEAR(a, alturas.first(), 0.01);
  // The line of the first item and the payment receipt.
  const auto& p1 = paginas[0];
  EXPECT_EQ(p1.find(QStringLiteral("ppDBTextDescricao"))->text, QStringLiteral("Corte 1"));
  EXPECT_EQ(p1.find(QStringLiteral("ppDBTextPeso"))->text, QStringLiteral("1,000"));
  EXPECT_EQ(p1.find(QStringLiteral("ppDBTextTotal"))->text, QStringLiteral("2,00"));
  EXPECT_EQ(p1.find(QStringLiteral("ppDBTextCliente"))->text, QStringLiteral("800 - Mercado Bom Preco"));
  EXPECT_EQ(p1.find(QStringLiteral("ppDBTextCnpj"))->text, QStringLiteral("22.333.444/0001-55"));
  ASSERT_NE(p1.find(QStringLiteral("ppLabelReciboDados")), nullptr);
  EXPECT_EQ(p1.find(QStringLiteral("ppLabelReciboDados"))->text,
            QStringLiteral("Recebemos de Mercado Bom Preco (22.333.444/0001-55) a importância de R$ 756,00"));
  // Without the company's switch the last page carries no payment receipt.
  EXPECT_EQ(paginas[2].find(QStringLiteral("ppLabelReciboDados")), nullptr);
  // Every receipt page put its note's order under key 13.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 13 AND NUMERO = 5081")), QStringLiteral("6"));
}

TEST_F(EdocComprovanteTest, OneTypedNoteWithFiscalValueBlocksTheWholeSelection) {
  comprovantes({81, 82}, true, true, false);
  EXPECT_EQ(mensagens, QStringList{QStringLiteral("Os Documentos 82 não serão impressos pois não se encontram Autorizados, Cancelados "
                                                  "ou Denegados!")});
  EXPECT_TRUE(captura.jobs.isEmpty());
}

TEST_F(EdocComprovanteTest, ACategoryWithoutFiscalValueLetsATypedNotePrintAndTheStubListHoldsOnlyNFe) {
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 51 WHERE ID_NOTA_FISCAL = 82"));
  comprovantes({81, 82, 83}, false, true);
  EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
  ASSERT_EQ(captura.jobs.size(), 1);  // the stub list alone
  const auto& paginas = captura.jobs[0].pages.pages;
  ASSERT_EQ(paginas.size(), 1);
  const auto& p = paginas[0];
  EXPECT_EQ(textos(p, QStringLiteral("ppLabelTitulo")), QStringList{QStringLiteral("Relação de Canhotos")});
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextRomaneio")), QStringList{QStringLiteral("600")});
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextNumero")), (QStringList{QStringLiteral("No. 81"), QStringLiteral("No. 82")}));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextSerie")), QStringList(2, QStringLiteral("SÉRIE : 1")));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBBarCode1")), (QStringList{k81, k82}));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextTotal")), QStringList(2, QStringLiteral("100,00")));
  // Key 13 holds the selected notes after the stub list.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 13")), QStringLiteral("3"));
}

EDOC_TEST_MAIN
