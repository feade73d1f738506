// "Conferência" of the header: the reception conference under the invoice's divergences (the
// materials with their bands and formats, the products counted for each expanded under them, the
// weight difference drawn red and bold when it rounds below zero) and, with the divergence console,
// the divergences sent to an occurrence and the items of the resolved occurrences.
#include "inboundtest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace {

class ConferenciaTest : public InboundTest {
 protected:
  TF_Nota_Entrada_Detalhe_Novo* abreConferencia(int seq) {
    abreLista();
    posiciona(seq);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->PageControl1->setActivePage(d->TS_Conferencia);
    d->PageControl1Change(d->PageControl1);
    return d;
  }
  void pagina(TF_Nota_Entrada_Detalhe_Novo* d, TTabSheet* p) {
    d->PageControl2->setActivePage(p);
    d->PageControl2Change(d->PageControl2);
  }
  static int colunaDe(TCustomDBGrid* g, const char* campo) { return g->columnOfField(QLatin1String(campo)); }
  // The product lines shown under the materials, in the order they show.
  static std::vector<int> linhasProduto(TCustomDBGrid* g) {
    std::vector<int> out;
    for (int l = 0; l < g->lineCount(); ++l)
      if (g->isDetailRowLine(l))
        out.push_back(l);
    return out;
  }
  // What the i-th product line shows under the column of a field.
  static QString produto(TCustomDBGrid* g, int i, const char* campo) {
    const std::vector<int> linhas = linhasProduto(g);
    if (i >= int(linhas.size()))
      return QStringLiteral("(sem linha)");
    for (int c = 0; c < g->detailColumnCount(); ++c)
      if (g->detailColumn(c)->FieldName == QLatin1String(campo))
        return g->detailText(linhas[size_t(i)], c);
    return QStringLiteral("(sem coluna)");
  }
  // The material a product line shows under.
  static QString materialDe(TCustomDBGrid* g, int i) {
    const std::vector<int> linhas = linhasProduto(g);
    return i < int(linhas.size()) ? g->rowValue(g->masterRowOfLine(linhas[size_t(i)]), QStringLiteral("CODIGO_MATERIAL")).toString()
                                  : QString();
  }
};

// Invoice 1 entered 10 kg of material 100 and 5 kg of 200; the reception weighed 9.6 and 4.4 of their
// products 5001 and 5002.
TEST_F(ConferenciaTest, RecepcaoFisicaPorMaterialEProduto) {
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, TOLERANCIA_RECEPCAO) VALUES (100, 'Picanha', 2.5)");
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (200, 'Alcatra')");
  nota(1, {QStringLiteral("ID_RECEPCAO_PRODUTO=1")});
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, UNIDADE_ENTRADA,"
       " VALOR_TOTAL) VALUES (1, 1, 100, 10, 'KG', 60)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, UNIDADE_ENTRADA,"
       " VALOR_TOTAL) VALUES (2, 1, 200, 5, 'KG', 40)");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA) VALUES (1, 1)");
  // Packed by composition: the products counted show under each material.
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL,"
       " ROMANEIO_COMPOSICAO) VALUES (501, 5001, 'Picanha peça', 'KG', 100, 1)");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL)"
       " VALUES (502, 5002, 'Alcatra peça', 'KG', 200)");
  // A product without a parent material stays out of the detail.
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES (503, 5003, 'Avulso', 'UN')");
  for (const char* r : {"1, 100, 9.6, 501, 9.6", "2, 200, 4.4, 502, 4.4", "3, NULL, 2, 503, 0"})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
                        " SEQUENCIAL_PRODUTO, PESO, ID_RECEPCAO_PRODUTO) VALUES (%1, 1)")
             .arg(QLatin1String(r)));
  TF_Nota_Entrada_Detalhe_Novo* d = abreConferencia(1);
  TcxGridDBBandedTableView* g = d->grdRecepcaoFisica;
  ASSERT_EQ(g->rowCount(), 2);
  EXPECT_EQ(g->bands().first(), QStringLiteral("Produto"));
  EXPECT_TRUE(g->bands().contains(QStringLiteral("Ajus.Entrada(-)")));
  EXPECT_TRUE(g->bands().contains(QStringLiteral("Diferença")));
  const int tol = colunaDe(g, "TOLERANCIA_DESC"), qtde = colunaDe(g, "QTDE_NOTA"), peso = colunaDe(g, "PESO_RECEPCAO"),
            dif = colunaDe(g, "DIFERENCA_PESO"), saida = colunaDe(g, "PESO_SAIDA");
  EXPECT_EQ(g->rowText(0, colunaDe(g, "DESCRICAO_MATERIAL")), QStringLiteral("Picanha"));
  EXPECT_EQ(g->rowText(0, tol), QStringLiteral("    2,50%"));
  EXPECT_EQ(g->rowText(1, tol), QStringLiteral("    0,00%"));
  EXPECT_EQ(g->rowText(0, qtde), QStringLiteral("10,00"));
  EXPECT_EQ(g->rowText(0, peso), QStringLiteral("9,6000"));
  // What went out shows only on an occurrence-report invoice; its format still applies.
  EXPECT_EQ(saida, -1);
  EXPECT_EQ(d->Q_DivergenciaRecepcaoFisica.fieldByName(QStringLiteral("PESO_SAIDA")).displayText(), QStringLiteral("0,000"));
  EXPECT_EQ(g->rowText(0, dif), QStringLiteral("-0,4000"));
  EXPECT_EQ(g->rowText(1, dif), QStringLiteral("-0,6000"));
  EXPECT_EQ(d->DBMemoComoResolver->Text(), QStringLiteral("Ajustar o estoque ou emitir nota complementar."));
  // The first material is current again after the expansion: white on the highlight; -0.6 rounds to
  // -1, red and bold.
  EXPECT_EQ(d->Q_DivergenciaRecepcaoFisica.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 100);
  TGridCell c = g->cellStyle(0, dif);
  EXPECT_EQ(c.TextColor, QColor(Qt::white));
  EXPECT_EQ(c.Background, QColor(10, 36, 106));
  EXPECT_FALSE(c.Bold);
  c = g->cellStyle(1, dif);
  EXPECT_EQ(c.TextColor, QColor(255, 0, 0));
  EXPECT_TRUE(c.Bold);
  // -0.4 rounds to 0: black, plain.
  d->Q_DivergenciaRecepcaoFisica.last();
  c = g->cellStyle(0, dif);
  EXPECT_EQ(c.TextColor, QColor(Qt::black));
  EXPECT_FALSE(c.Bold);
  // Other cells keep the grid's own colours.
  EXPECT_FALSE(g->cellStyle(1, qtde).Bold);

  // Every material expanded, its product on the line under its title line.
  ASSERT_TRUE(g->hasDetail());
  EXPECT_TRUE(g->masterExpanded(0));
  EXPECT_TRUE(g->masterExpanded(1));
  ASSERT_EQ(linhasProduto(g).size(), 2u);
  EXPECT_EQ(materialDe(g, 0), QStringLiteral("100"));
  EXPECT_EQ(materialDe(g, 1), QStringLiteral("200"));
  EXPECT_EQ(g->lineTexts(g->lineOfRow(0) + 1).mid(0, 4).join(QLatin1Char('|')),
            QString::fromUtf8("Produto|Descrição|Und|Nota Fiscal / Peças"));
  EXPECT_EQ(produto(g, 0, "DESCRICAO_PRODUTO"), QString::fromUtf8("Picanha peça"));
  EXPECT_EQ(produto(g, 0, "PESO_RECEPCAO"), QStringLiteral("9,600"));
  EXPECT_EQ(produto(g, 0, "QTDE_RECEPCAO"), QStringLiteral("9,60"));
  EXPECT_EQ(produto(g, 1, "QTDE_REFATURAMENTO"), QStringLiteral("0"));
  // The user folds the first material with its button.
  g->resize(1400, 400);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->expandButtonRect(0).center());
  EXPECT_FALSE(g->masterExpanded(0));
  ASSERT_EQ(linhasProduto(g).size(), 1u);
  EXPECT_EQ(materialDe(g, 0), QStringLiteral("200"));
}

// Every source of the conference on material 100: the reception by product (2 pieces of 5001 and 3
// of 5004, sold by unit) and by material (4 of 5001 declared, 7.5 kg weighed), a re-invoiced report
// item and what that report's reception counted, a complement invoice, an issued return (a cancelled
// one left out), an entry and an exit adjustment and the outgoing invoice the reception's goods came
// back from.
TEST_F(ConferenciaTest, RecepcaoFisicaTodasAsFontes) {
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (100, 'Picanha')");
  nota(1, {QStringLiteral("ID_RECEPCAO_PRODUTO=1")});
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, UNIDADE_ENTRADA,"
       " VALOR_TOTAL) VALUES (1, 1, 100, 10, 'KG', 60)");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL,"
       " ROMANEIO_COMPOSICAO) VALUES (501, 5001, 'Picanha peça', 'KG', 100, 1)");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL)"
       " VALUES (504, 5004, 'Picanha bandeja', 'UN', 100)");
  exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (800)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (900, 800, 'I')");
  exec("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_PESO)"
       " VALUES (801, 800, 501, 3, 12)");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 1, 900)");
  exec("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
       " SEQUENCIAL_PRODUTO, PESO) VALUES (1, 1, 100, 2, 501, 2)");
  exec("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
       " SEQUENCIAL_PRODUTO, PESO) VALUES (2, 1, 100, 3, 504, 3)");
  exec("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_MATERIAL (ID_ITEM_RECEPCAO_MATERIAL, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, SEQUENCIAL_PRODUTO,"
       " QUANTIDADE_NOTA, PESO_NOTA, QUANTIDADE, PESO) VALUES (1, 1, 100, 501, 4, 8, 4, 7.5)");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA, OPERACAO) VALUES (61, 1, 'P')");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_PEDIDO_REFATURADO, SEQUENCIAL_PEDIDO, ID_BOLETIM_OCORRENCIA_DEV)"
       " VALUES (1, 810, 61)");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO,"
       " QUANTIDADE, PESO) VALUES (1, 61, 501, 1, 1.5)");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_RECEPCAO (ID_BOLETIM_OCORRENCIA_RECEPCAO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO,"
       " QUANTIDADE, PESO) VALUES (1, 61, 501, 1, 0.5)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_COMPLEMENTO_ITEM (ID_NOTA_ENTRADA_COMPL_ITEM, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_PRODUTO,"
       " QUANTIDADE, PESO) VALUES (1, 1, 501, 2, 1.25)");
  for (const char* r : {"901, 'I', 71, 1, 0.75", "902, 'C', 72, 5, 5"}) {
    const QStringList v = QString::fromLatin1(r).split(QStringLiteral(", "));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SITUACAO) VALUES (%1, %2)").arg(v[0], v[1]));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (%1, %2)").arg(v[2], v[0]));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_NOTA_DEVOLUCAO) VALUES (1, %1)")
             .arg(v[2]));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_DEVOLUCAO (SEQUENCIAL_ITEM_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_DEVOLUCAO,"
                        " CODIGO_MATERIAL, SEQUENCIAL_PRODUTO, PECAS, PESO) VALUES (%1, %1, 100, 501, %2, %3)")
             .arg(v[2], v[3], v[4]));
  }
  exec("INSERT INTO ZORDA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_PRODUTO,"
       " TIPO_AJUSTE, QUANTIDADE, PECAS) VALUES (1, 1, 100, 501, 'E', 0.5, 1)");
  exec("INSERT INTO ZORDA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_PRODUTO,"
       " TIPO_AJUSTE, QUANTIDADE, PECAS) VALUES (2, 1, 100, 504, 'S', 2, 2)");
  // An adjustment of no kind is the item editor's own and counts nowhere here.
  exec("INSERT INTO ZORDA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_PRODUTO,"
       " QUANTIDADE, PECAS) VALUES (3, 1, 100, 501, 9, 9)");

  TF_Nota_Entrada_Detalhe_Novo* d = abreConferencia(1);
  TcxGridDBBandedTableView* g = d->grdRecepcaoFisica;
  ASSERT_EQ(g->rowCount(), 1);
  // Came in 10 pieces + 1 re-invoiced - 1 + 2 adjusted against 10 + 2 - 1 invoiced; 13 + 1.5 - 0.5 + 2
  // kg against 10 + 1.25 - 0.75.
  const QList<std::pair<const char*, const char*>> mestre{
      {"QTDE_NOTA", "10,00"},          {"PESO_NOTA", "10,0000"},          {"QTDE_RECEPCAO", "10,00"},  {"PESO_RECEPCAO", "13,0000"},
      {"QTDE_REFATURAMENTO", "1,00"},  {"PESO_REFATURAMENTO", "1,5000"},  {"AJUSTE_ENTRADA", "0,5000"}, {"AJUSTE_ENTRADA_PC", "1,00"},
      {"AJUSTE_SAIDA", "2,0000"},      {"AJUSTE_SAIDA_PC", "2,00"},       {"QUANTIDADE_SAIDA", "3,00"}, {"PESO_SAIDA", "12,000"},
      {"QTDE_NF_COMPLEMENTO", "2,00"}, {"PESO_NF_COMPLEMENTO", "1,2500"}, {"QTDE_NF_DEVOLUCAO", "1,00"}, {"PESO_NF_DEVOLUCAO", "0,7500"},
      {"DIFERENCA_QTDE", "1,00"},      {"DIFERENCA_PESO", "5,5000"}};
  // What went out shows instead of the complement, the return and the tolerance on an
  // occurrence-report invoice's conference; every other band shows on any.
  const auto saida = [](const char* campo) {
    return QLatin1String(campo) == QLatin1String("QUANTIDADE_SAIDA") || QLatin1String(campo) == QLatin1String("PESO_SAIDA");
  };
  const auto soSemBoletim = [](const char* campo) {
    return QLatin1String(campo).contains(QLatin1String("NF_COMPLEMENTO")) || QLatin1String(campo).contains(QLatin1String("NF_DEVOLUCAO"));
  };
  for (const auto& [campo, texto] : mestre)
    if (!saida(campo))
      EXPECT_EQ(g->rowText(0, colunaDe(g, campo)), QString::fromLatin1(texto)) << campo;
  EXPECT_EQ(colunaDe(g, "QUANTIDADE_SAIDA"), -1);
  EXPECT_EQ(colunaDe(g, "PESO_SAIDA"), -1);
  d->solicita_boletim_ocorrencia = 1;
  d->arrumaBandasRecepcaoFisica();
  for (const auto& [campo, texto] : mestre)
    if (soSemBoletim(campo))
      EXPECT_EQ(colunaDe(g, campo), -1) << campo;
    else
      EXPECT_EQ(g->rowText(0, colunaDe(g, campo)), QString::fromLatin1(texto)) << campo;
  EXPECT_EQ(colunaDe(g, "TOLERANCIA_DESC"), -1);
  EXPECT_TRUE(g->bands().contains(QStringLiteral("NF Saída")));
  EXPECT_FALSE(g->bands().contains(QStringLiteral("NF Compl.")));
  EXPECT_FALSE(g->bands().contains(QStringLiteral("NF Dev.")));

  ASSERT_EQ(linhasProduto(g).size(), 2u);
  EXPECT_EQ(materialDe(g, 1), QStringLiteral("100"));
  const QList<std::tuple<int, const char*, const char*>> produtos{
      {0, "CODIGO_PRODUTO", "5001"},   {0, "QTDE_NOTA", "4,00"},         {0, "PESO_NOTA", "8,000"},
      {0, "QTDE_RECEPCAO", "7,00"},    {0, "PESO_RECEPCAO", "10,000"},   {0, "QTDE_REFATURAMENTO", "1"},
      {0, "PESO_REFATURAMENTO", "1,500"}, {0, "QTDE_COMPLEMENTO", "2,00"}, {0, "PESO_COMPLEMENTO", "1,250"},
      {0, "QTDE_DEVOLUCAO", "1,00"},   {0, "PESO_DEVOLUCAO", "0,750"},   {0, "QTDE_AJUSTE_ENTRADA", "0,500"},
      {0, "QTDE_AJUSTE_SAIDA", "0,000"},
      // Sold by unit: its weight does not count.
      {1, "CODIGO_PRODUTO", "5004"},   {1, "QTDE_RECEPCAO", "3,00"},     {1, "PESO_RECEPCAO", "0,000"},
      {1, "QTDE_AJUSTE_ENTRADA", "0,000"}, {1, "QTDE_AJUSTE_SAIDA", "2,000"}};
  for (const auto& [linha, campo, texto] : produtos)
    EXPECT_EQ(produto(g, linha, campo), QString::fromLatin1(texto)) << linha << " " << campo;
}

// The category decides the conference: without a reception it stays hidden; a reception of
// materials counts quantities (no piece columns, the weights read "Quantidade"); an occurrence-report
// category shows what went out in place of the complement, the return and the tolerance while
// "Conferência" is the tab. Products without a composition show no detail.
TEST_F(ConferenciaTest, CategoriaDecideARecepcao) {
  categoria(5, "Devolução com boletim", {QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA=1"), QStringLiteral("POSSUI_RECEPCAO_MATERIAL=1")});
  categoria(6, "Recepção física", {QStringLiteral("POSSUI_RECEPCAO_FISICA=1")});
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (100, 'Picanha')");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL)"
       " VALUES (501, 5001, 'Picanha peça', 'KG', 100)");
  const struct {
    int categoria;
    bool grupo, pecas;
    const char* titulo;
    bool saida;
  } casos[] = {{1, false, true, "Kg", false}, {5, true, false, "Quantidade", true}, {6, true, true, "Kg", false}};
  int seq = 0;
  for (const auto& c : casos) {
    ++seq;
    nota(seq, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=%1").arg(c.categoria)});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE,"
                        " UNIDADE_ENTRADA, VALOR_TOTAL) VALUES (%1, %1, 100, 10, 'KG', 100)")
             .arg(seq));
  }
  abreLista();
  seq = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.categoria);
    ++seq;
    posiciona(seq);
    q().edit();
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->PageControl1->setActivePage(d->TS_Conferencia);
    d->PageControl1Change(d->PageControl1);
    TcxGridDBBandedTableView* g = d->grdRecepcaoFisica;
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(!d->grpRecepcaoFisica->isHidden(), c.grupo);
    EXPECT_FALSE(g->hasDetail());
    for (const char* pecas : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
      EXPECT_EQ(colunaDe(g, pecas) >= 0, c.pecas && !(c.saida && QLatin1String(pecas).contains(QLatin1String("_NF_")))) << pecas;
    EXPECT_EQ(colunaDe(g, "QTDE_REFATURAMENTO") >= 0, true);
    for (const char* peso : {"PESO_NOTA", "PESO_RECEPCAO", "AJUSTE_ENTRADA", "DIFERENCA_PESO"})
      EXPECT_EQ(g->column(colunaDe(g, peso))->Title, QString::fromLatin1(c.titulo)) << peso;
    EXPECT_EQ(g->bands().contains(QStringLiteral("NF Saída")), c.saida);
    EXPECT_EQ(colunaDe(g, "PESO_SAIDA") >= 0, c.saida);
    EXPECT_EQ(g->bands().contains(QStringLiteral("NF Compl.")), !c.saida);
    EXPECT_EQ(g->bands().contains(QStringLiteral("NF Dev.")), !c.saida);
    EXPECT_EQ(colunaDe(g, "TOLERANCIA_DESC") >= 0, !c.saida);
    // Away from "Conferência" the occurrence-report bands go.
    d->PageControl1->setActivePage(d->TS_Itens);
    d->PageControl1Change(d->PageControl1);
    EXPECT_FALSE(g->bands().contains(QStringLiteral("NF Saída")));
    EXPECT_TRUE(g->bands().contains(QStringLiteral("NF Compl.")));
    q().cancel();
  }
}

// Closing the invoice refreshes the reception conference on screen.
TEST_F(ConferenciaTest, FecharAtualizaARecepcao) {
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (100, 'Picanha')");
  nota(1, {QStringLiteral("ID_RECEPCAO_PRODUTO=1")});
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, UNIDADE_ENTRADA,"
       " VALOR_TOTAL) VALUES (1, 1, 100, 10, 'KG', 100)");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE, PESO, ID_RECEPCAO_PRODUTO)"
       " VALUES (1, 100, 9.6, 9.6, 1)");
  TF_Nota_Entrada_Detalhe_Novo* d = abreConferencia(1);
  TcxGridDBBandedTableView* g = d->grdRecepcaoFisica;
  ASSERT_EQ(g->rowCount(), 1);
  EXPECT_EQ(g->rowText(0, colunaDe(g, "PESO_RECEPCAO")), QStringLiteral("9,6000"));
  // The rest of the goods is weighed meanwhile.
  exec("UPDATE ZORDA_VEN.ITEM_RECEPCAO_PRODUTO SET QUANTIDADE = 10, PESO = 10");
  ScriptedMessages script;
  d->b_conferir_notaClick(d->b_conferir_nota);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(coluna(1, "SITUACAO"), QStringLiteral("F"));
  EXPECT_EQ(g->rowText(0, colunaDe(g, "PESO_RECEPCAO")), QStringLiteral("10,0000"));
  EXPECT_EQ(g->rowText(0, colunaDe(g, "DIFERENCA_PESO")), QStringLiteral("0,0000"));
}

// Without the console the purchase tabs stay hidden and changing the inner page reloads nothing.
TEST_F(ConferenciaTest, SemConsoleSoDivergenciasNota) {
  nota(1);
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, TIPO, SITUACAO)"
       " VALUES (11, 1, 'Preço acima da ordem', 'O', 'P')");
  TF_Nota_Entrada_Detalhe_Novo* d = abreConferencia(1);
  EXPECT_FALSE(d->TS_DivergenciasCompra->TabVisible());
  EXPECT_FALSE(d->TS_DivergenciasResolvidas->TabVisible());
  EXPECT_EQ(d->grdDivergencias->rowCount(), 1);
  EXPECT_EQ(d->grdDivergencias->cellStyle(0, 0).TextColor, QColor(Qt::white));
  d->PageControl2Change(d->PageControl2);
  EXPECT_FALSE(d->Q_DivergenciaCompra.isActive());
}

// With the console: a divergence not yet sent, one sent to a pending occurrence and one whose
// occurrence resolved it.
TEST_F(ConferenciaTest, ConsoleDeDivergencias) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET UTILIZA_CONSOLE_DIVERGENCIA = 1");
  nota(1);
  for (const char* v : {"11, 'Preço acima da ordem', 'O', 'NO'", "12, 'Quantidade menor que a ordem', 'A', 'NO'",
                        "13, 'Peso menor que o físico', 'O', 'NF'"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, DESCRICAO, TIPO, TIPO_DIVERGENCIA,"
                        " SEQUENCIAL_NOTA_ENTRADA, SITUACAO) VALUES (%1, 1, 'P')")
             .arg(QString::fromUtf8(v)));
  exec("INSERT INTO ZORDA_MAT.OCORRENCIAS_COMPRAS (ID_OCORRENCIAS_COMPRAS, DESCRICAO) VALUES (7, 'Nota complementar do fornecedor')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) VALUES (31, 1, 'A')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) VALUES (32, 1, 'R')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA,"
       " SITUACAO) VALUES (41, 31, 12, 'N')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA,"
       " TIPO_DIVERGENCIA, ID_OCORRENCIAS_COMPRAS, JUSTIFICATIVA, SITUACAO, USUARIO_CRIACAO, USUARIO_APROVACAO)"
       " VALUES (42, 32, 13, 'NF', 7, 'Fornecedor emite o complemento', 'A', 'COMPRAS', 'GERENTE')");
  // A physical-reception divergence resolved by the same occurrence: its kind has no description.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, DESCRICAO, TIPO, TIPO_DIVERGENCIA,"
       " SEQUENCIAL_NOTA_ENTRADA, SITUACAO) VALUES (14, 'Peso recebido menor', 'A', 'RF', 1, 'P')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA,"
       " TIPO_DIVERGENCIA, ID_OCORRENCIAS_COMPRAS, SITUACAO) VALUES (43, 32, 14, 'RF', 7, 'A')");
  TF_Nota_Entrada_Detalhe_Novo* d = abreConferencia(1);
  EXPECT_TRUE(d->TS_DivergenciasCompra->TabVisible());
  EXPECT_TRUE(d->TS_DivergenciasResolvidas->TabVisible());
  // Only the divergence not attached to an occurrence item.
  ASSERT_EQ(d->grdDivergencias->rowCount(), 1);
  EXPECT_EQ(d->grdDivergencias->rowValue(0, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Preço acima da ordem"));

  pagina(d, d->TS_DivergenciasCompra);
  TcxGridDBTableView* g = d->grdDivergenciasCompra;
  ASSERT_EQ(g->rowCount(), 1);
  EXPECT_EQ(g->rowValue(0, QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Quantidade menor que a ordem"));
  EXPECT_EQ(d->DBTextOcorrencia->Caption(), QStringLiteral("31"));
  EXPECT_EQ(d->DBTextSituacaoOcorrencia->Caption(), QStringLiteral("Aguardando Aprovação"));
  EXPECT_TRUE(d->b_EnviarAnalise->isEnabled());
  EXPECT_EQ(d->b_EnviarAnalise->Caption(), QStringLiteral("Enviar para Análise"));

  pagina(d, d->TS_DivergenciasResolvidas);
  TcxGridDBBandedTableView* r = d->grdItensOcorrencias;
  ASSERT_EQ(r->rowCount(), 2);
  EXPECT_EQ(r->rowText(1, 0), QString());
  EXPECT_EQ(r->rowText(1, 1), QStringLiteral("Peso recebido menor"));
  EXPECT_TRUE(r->bands().contains(QStringLiteral("Ocorrência de Resolução")));
  const QStringList esperado{QStringLiteral("Nota Entrada x Físico"), QStringLiteral("Peso menor que o físico"), QStringLiteral("7"),
                             QStringLiteral("Nota complementar do fornecedor"), QStringLiteral("Fornecedor emite o complemento"),
                             QStringLiteral("Aprovada"), QStringLiteral("COMPRAS")};
  for (int i = 0; i < esperado.size(); ++i)
    EXPECT_EQ(r->rowText(0, i), esperado[i]) << i;
  EXPECT_EQ(r->rowText(0, r->columnOfField(QStringLiteral("USUARIO_APROVACAO"))), QStringLiteral("GERENTE"));

  // Once the occurrence is resolved too, nothing is left to send.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_OCORRENCIA SET SITUACAO = 'R' WHERE ID_NOTA_ENTRADA_OCORRENCIA = 31");
  pagina(d, d->TS_DivergenciasCompra);
  EXPECT_EQ(g->rowCount(), 0);
  EXPECT_FALSE(d->b_EnviarAnalise->isEnabled());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
