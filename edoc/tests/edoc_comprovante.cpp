// "Comprovantes" on a load: which notes may have receipts, the receipt pages with their two copies,
// one size for every receipt, the totals on the note's last page, and the stub list.
#include "edoc/tests/edoctest.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "framework/U_ZORDA.h"
#include "platform/printing/report.h"
#include "platform/ui/scripted.h"

namespace {
const QString k81 = QStringLiteral("35201211222333000181550010000000811123456788");
const QString k82 = QStringLiteral("35201211222333000181550010000000821123456785");
}  // namespace

class EdocComprovanteTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE)"
                        " VALUES (800, 'Mercado Bom Preco', '22333444000181', 'Rua A', '10', 'Centro', '16010000', 'Aracatuba', 'SP',"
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
    if (form) {
      form->Free();
      form = nullptr;
    }
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14"));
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
  // The receipt pages of one note alone, each page's first copy.
  QList<const zorda::printing::ReportPage*> receberUmaNota(int id) {
    captura.jobs.clear();
    comprovantes({id}, true, false);
    QList<const zorda::printing::ReportPage*> r;
    if (captura.jobs.size() == 1)
      for (const auto& pg : captura.jobs[0].pages.pages)
        r << &pg;
    return r;
  }
  // A note of the load with its outgoing note (order 5000 + id) and n items.
  void notaDaCarga(int id, int n, const QString& origem = QStringLiteral("A")) {
    nota(id, QStringLiteral("A"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ORIGEM, ID_NOTA_FISCAL,"
                        " CODIGO_CLIENTE, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO, DATA_EMISSAO)"
                        " VALUES (:i, 600, 1, :o, :i, 800, :i, :p, 50, DATE '2026-12-18')"),
         {{QStringLiteral("i"), id}, {QStringLiteral("o"), origem},
          {QStringLiteral("p"), origem == QLatin1String("M") ? QVariant() : QVariant(5000 + id)}});
    if (origem == QLatin1String("M")) {
      for (int i = 1; i <= n; ++i)
        exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, QUANTIDADE) VALUES (:i, :n, 1, 1)"),
             {{QStringLiteral("i"), id * 100 + i}, {QStringLiteral("n"), id}});
    } else {
      itens(id, n);
    }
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
  EXPECT_EQ(p1.find(QStringLiteral("ppDBTextCnpj"))->text, QStringLiteral("22.333.444/0001-81"));
  ASSERT_NE(p1.find(QStringLiteral("ppLabelReciboDados")), nullptr);
  EXPECT_EQ(p1.find(QStringLiteral("ppLabelReciboDados"))->text,
            QStringLiteral("Recebemos de Mercado Bom Preco (22.333.444/0001-81) a importância de R$ 756,00"));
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

// The traceability of the goods: the batches of the receipts' orders traced through their boxes and
// quarters to the slaughter, on a page of their own after the receipts, only for companies that ask
// for it; the payment receipt leaves the last page when the traceability takes it.
TEST_F(EdocComprovanteTest, TraceabilityTakesItsOwnPageOnlyWhereTheCompanyAsksForIt) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (5081, 800)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, VALOR_UNITARIO)"
                      " VALUES (7001, 5081, 1, 20)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (1, 'Bovino')"));
  // Two boxes of the item, each from a quarter of its own animal (slaughter sequences 15 and 9).
  const char* rastros[][4] = {{"1", "10.5", "15", "DATE '2026-12-10'"}, {"2", "12.25", "9", "DATE '2026-12-11'"}};
  for (const auto& r : rastros) {
    const QString n = QLatin1String(r[0]);
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO,"
                        " QUANTIDADE, ID_LOTE_ENTRADA) VALUES (%1, 7001, 1, %2, 1, %1)").arg(n, QLatin1String(r[1])));
    exec(QStringLiteral("INSERT INTO ZORDA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO) VALUES (%1, 1)").arg(n));
    exec(QStringLiteral("INSERT INTO ZORDA_PCP.QUARTEIO (ID_QUARTEIO, ID_LOTE_ENTRADA, ID_REGISTRO_ABATE) VALUES (%1, %1, %1)").arg(n));
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.REGISTRO_ABATE (ID_REGISTRO_ABATE, CODIGO_EMPRESA, SEQUENCIA_ABATE, ID_ESPECIE_GADO,"
                        " DATA_ABATE) VALUES (%1, 1, %2, 1, %3)").arg(n, QLatin1String(r[2]), QLatin1String(r[3])));
  }
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = 1 WHERE CODIGO_EMPRESA = 1"));
  struct Caso {
    const char* nome;
    int rastreabilidade;
  } casos[] = {{"the company prints traceability", 1}, {"the company does not", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMP_RASTREAB_COMPROV_ENTREGA = %1 WHERE CODIGO_EMPRESA = 1").arg(c.rastreabilidade));
    const auto paginas = receberUmaNota(81);
    ASSERT_EQ(paginas.size(), c.rastreabilidade ? 4 : 3);
    // Every receipt page keeps its payment receipt.
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(paginas[p]->findAll(QStringLiteral("ppLabelReciboDados")).size(), 1) << p;
    for (int p = 0; p < 3; ++p)
      EXPECT_TRUE(textos(*paginas[p], QStringLiteral("ppLabelRastreabilidade")).isEmpty()) << p;
    if (!c.rastreabilidade)
      continue;
    const auto& r = *paginas[3];
    EXPECT_EQ(textos(r, QStringLiteral("ppLabelRastreabilidade")), QStringList{QStringLiteral("Comprovante de entrega de mercadorias")});
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastFatura")), QStringList{QStringLiteral("81")});
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastCliente")), QStringList{QStringLiteral("800 - Mercado Bom Preco")});
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastCidade")), QStringList{QStringLiteral("Aracatuba - SP - CEP: 16010000")});
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastPedido")), QStringList{QStringLiteral("5081")});
    EXPECT_EQ(textos(r, QStringLiteral("ppLabelRastSEQUENCIA_ABATE")), QStringList{QStringLiteral("Cab.")});
    // By slaughter sequence.
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastSEQUENCIA_ABATE")), (QStringList{QStringLiteral("9"), QStringLiteral("15")}));
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastESPECIE")), QStringList(2, QStringLiteral("Bovino")));
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastDATA_ABATE")),
              (QStringList{QStringLiteral("11/12/2026"), QStringLiteral("10/12/2026")}));
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastPESO")), (QStringList{QStringLiteral("12,250"), QStringLiteral("10,500")}));
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastVALOR_TOTAL")), (QStringList{QStringLiteral("245,00"), QStringLiteral("210,00")}));
    EXPECT_EQ(textos(r, QStringLiteral("ppDBTextRastDESCRICAO_PRODUTO")), QStringList(2, QStringLiteral("Corte 1")));
    EXPECT_EQ(textos(r, QStringLiteral("ppLabelRastSomaPeso")), QStringList{QStringLiteral("22,750")});
    EXPECT_EQ(textos(r, QStringLiteral("ppLabelRastSomaTotal")), QStringList{QStringLiteral("455,00")});
    EXPECT_EQ(textos(r, QStringLiteral("ppLabelRecebemos")), QStringList{QStringLiteral("Recebi (emos) a Mercadoria em Perfeito Estado")});
    EXPECT_EQ(textos(r, QStringLiteral("ppLabelRastAssinatura2")), QStringList{QStringLiteral("Cliente Assinatura e Carimbo")});
    EXPECT_EQ(r.find(QStringLiteral("ppLabelReciboDados")), nullptr);
  }
}

// A manual note (ORIGEM 'M') lists its typed lines; its representative and collection species come
// from its receivable title when it has no order, and it names no driver.
TEST_F(EdocComprovanteTest, AManualNoteListsItsTypedLinesWithTheTitlesAgentAndNoDriver) {
  notaDaCarga(85, 2, QStringLiteral("M"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
                      " DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA) VALUES (1, 85, 501, 'Costela avulsa', 5.5, NULL,"
                      " 10, 'KG')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
                      " DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, CODIGO_UNIDADE_MEDIDA) VALUES (2, 85, 502, 'Caixa termica', 3, 1.2,"
                      " 7, 'UN')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (31, 'Agente Norte')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (4, 'Boleto')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (9, '28 dias')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CONDICAO_PAGAMENTO = 9 WHERE ID_NOTA_FISCAL = 85"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, NUMERO_TITULO, VALOR,"
                      " DATA_VENCIMENTO, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (1, 85, '85-1', 76, DATE '2027-01-15', 31, 4)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,"
                      " SEQUENCIAL_NOTA_SAIDA) VALUES (1, 1, 85)"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (77, 'Motorista da Carga')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET CODIGO_MOTORISTA = 77 WHERE SEQUENCIAL_ROMANEIO = 600"));
  const auto paginas = receberUmaNota(85);
  ASSERT_EQ(paginas.size(), 1);
  const auto& p = *paginas[0];
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextProduto")),
            (QStringList{QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("501"), QStringLiteral("502")}));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextDescricao")).mid(0, 2), (QStringList{QStringLiteral("Costela avulsa"), QStringLiteral("Caixa termica")}));
  // "KG": one volume and the quantity as weight; otherwise the quantity and the typed weight.
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextQtde")).mid(0, 2), (QStringList{QStringLiteral("1,000"), QStringLiteral("3,000")}));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextPeso")).mid(0, 2), (QStringList{QStringLiteral("5,500"), QStringLiteral("1,200")}));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextTotal")).mid(0, 2), (QStringList{QStringLiteral("55,00"), QStringLiteral("21,00")}));
  EXPECT_EQ(textos(p, QStringLiteral("ppLabelTotalGeral")), QStringList(2, QStringLiteral("76,00")));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextAgente")), QStringList(2, QStringLiteral("31 - Agente Norte")));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextEspecieCobranca")), QStringList(2, QStringLiteral("Boleto")));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextCondicaoPagto")), QStringList(2, QStringLiteral("28 dias")));
  EXPECT_EQ(textos(p, QStringLiteral("ppDBTextMotorista")), QStringList(2, QString()));
  // A billed note of the same load names the load's driver.
  const auto billed = receberUmaNota(81);
  ASSERT_FALSE(billed.isEmpty());
  EXPECT_EQ(textos(*billed[0], QStringLiteral("ppDBTextMotorista")), QStringList(2, QStringLiteral("77 - Motorista da Carga")));
}

// With EXIBE_PROD_PAI_COMPOSICAO on, an item whose boxes are products of a composition shows the
// composed product with the boxes' summed quantity and weight; the totals follow the lines.
TEST_F(EdocComprovanteTest, TheParentOfACompositionStandsForItsBoxesWhereTheCompanyAsksForIt) {
  notaDaCarga(86, 2);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA)"
                      " VALUES (40, 2040, 'Traseiro Completo', 'KG')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
                      " VALUES (1, 40, 1, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = ID_ITEM_SAIDA_PRODUTO"
                      " WHERE SEQUENCIAL_NOTA_SAIDA = 86"));
  // Item 1 (product 1, a component) went out as two boxes; item 2 (product 2) has a box too but is no component.
  const char* caixas[] = {"1, 8601, 1, 4.5, 2", "2, 8601, 1, 5.5, 3", "3, 8602, 2, 2, 1"};
  for (const char* c : caixas)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO,"
                        " QUANTIDADE) VALUES (%1)").arg(QLatin1String(c)));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO_LOTE SET ID_ITEM_SAIDA_PRODUTO = SEQUENCIAL_ITEM_PEDIDO"));
  struct Caso {
    const char* nome;
    int exibe;
    QStringList codigos, descricoes, qtdes, pesos, totais;
    QString geral;
  } casos[] = {
      {"own products", 0, {QStringLiteral("1001"), QStringLiteral("1002")}, {QStringLiteral("Corte 1"), QStringLiteral("Corte 2")},
       {QStringLiteral("1,000"), QStringLiteral("1,000")}, {QStringLiteral("1,000"), QStringLiteral("2,000")},
       {QStringLiteral("2,00"), QStringLiteral("4,00")}, QStringLiteral("6,00")},
      {"the composed product", 1, {QStringLiteral("2040"), QStringLiteral("1002")},
       {QStringLiteral("Traseiro Completo"), QStringLiteral("Corte 2")}, {QStringLiteral("5,000"), QStringLiteral("1,000")},
       {QStringLiteral("10,000"), QStringLiteral("2,000")}, {QStringLiteral("20,00"), QStringLiteral("4,00")}, QStringLiteral("24,00")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET EXIBE_PROD_PAI_COMPOSICAO = %1 WHERE CODIGO_EMPRESA = 1").arg(c.exibe));
    const auto paginas = receberUmaNota(86);
    ASSERT_EQ(paginas.size(), 1);
    const auto& p = *paginas[0];
    EXPECT_EQ(textos(p, QStringLiteral("ppDBTextProduto")).mid(0, 2), c.codigos);
    EXPECT_EQ(textos(p, QStringLiteral("ppDBTextDescricao")).mid(0, 2), c.descricoes);
    EXPECT_EQ(textos(p, QStringLiteral("ppDBTextQtde")).mid(0, 2), c.qtdes);
    EXPECT_EQ(textos(p, QStringLiteral("ppDBTextPeso")).mid(0, 2), c.pesos);
    EXPECT_EQ(textos(p, QStringLiteral("ppDBTextTotal")).mid(0, 2), c.totais);
    EXPECT_EQ(textos(p, QStringLiteral("ppLabelTotalGeral")), QStringList(2, c.geral));
  }
}

// The client's phone: its entity's phones of kinds 'PR' and 'CO', else the entity's phone and mobile,
// else (no entity) the client's own phone.
TEST_F(EdocComprovanteTest, ThePhoneLineTakesTheEntitysPRAndCOPhonesFirst) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FONE, CELULAR) VALUES (900, 'Mercado Bom Preco', '1833334444',"
                      " '18999990000')"));
  struct Caso {
    const char* nome;
    const char* preparo;
    QString fone;
  } casos[] = {
      {"no entity", "UPDATE ZORDA_FIN.CLIENTE SET ID_ENTIDADE = NULL", QStringLiteral("Fone:1836420000")},
      {"entity without typed phones", "UPDATE ZORDA_FIN.CLIENTE SET ID_ENTIDADE = 900",
       QStringLiteral("Fone:1833334444 / 18999990000")},
      {"entity with 'PR', 'CO' and other phones",
       "INSERT INTO ZORDA_VEN.TELEFONE_ENTIDADE (ID_TELEFONE_ENTIDADE, ID_ENTIDADE, TIPO_TELEFONE, DDD, NUMERO_TELEFONE)"
       " SELECT 1, 900, 'PR', 18, 36420000 FROM DUAL UNION ALL SELECT 2, 900, 'RS', 18, 30000000 FROM DUAL"
       " UNION ALL SELECT 3, 900, 'CO', NULL, 997001234 FROM DUAL",
       QStringLiteral("Fone:(18) 36420000 / 997001234")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QString::fromUtf8(c.preparo));
    const auto paginas = receberUmaNota(81);
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_EQ(textos(*paginas[0], QStringLiteral("ppDBTextTelefone")), QStringList(2, c.fone));
  }
}

EDOC_TEST_MAIN
