// The header's order groups: purchase orders of the supplier family through the order editor (the
// lookup, the typed order, the link check, the items generated and the totals taken), cattle orders
// and fuel orders linked from a lookup, and the order-item history.
#include "framework/C_PesquisaGlobal.h"
#include "inboundtest.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include <QApplication>

namespace {

using zorda::data::DataSetState;
using zorda::framework::F_PesquisaGlobal;
using zorda::framework::F_PesquisaGlobal5;

class OrdensTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
    F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("UPDATE ZORDA.CONFIG_ZORDA SET GERAR_ITEM_ENTRADA = 1");
    // 12 is a branch of supplier 10's head office; 11 is of another family.
    fornecedor(12, "Agropecuária Boa Vista Filial", "44555666000262", 1);
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET CGC_MATRIZ = '44555666000181' WHERE CODIGO_FORNECEDOR = 12");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES (101, 'Ração', 'M', 'KG')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES (102, 'Frete', 'S', 'UN')");
    exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Almoxarifado central', 1)");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (7, 'Dólar')");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (8, 'Euro')");
    exec("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (7, TRUNC(SYSDATE) - 30, 2)");
    exec("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (8, TRUNC(SYSDATE) - 30, 0)");
    // 1: goods of supplier 10 (50.00, IPI 3, discount 2, surcharge 1); 2: a service of the branch in
    // dollars (30.00); 3 fully received, 4 not sent, 5 not approved, 6 closed by hand, 7 of another
    // family, 8 of the branch in an index without value.
    ordem(1, "OC-1", 10, "ENVIADA=1", "APROVADO='S'", 1, 101, 10, 0, 5);
    exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET IPI = 3, VALOR_DESCONTOS = 2, VALOR_ACRESCIMOS = 1 WHERE NUMERO = 1");
    ordem(2, "OC-2", 12, "ENVIADA=1", "APROVADO='S'", 7, 102, 1, 0, 30);
    ordem(3, "OC-3", 10, "ENVIADA=1", "APROVADO='S'", 1, 101, 4, 4, 5);
    ordem(4, "OC-4", 10, "ENVIADA=0", "APROVADO='S'", 1, 101, 4, 0, 5);
    ordem(5, "OC-5", 10, "ENVIADA=1", "APROVADO='N'", 1, 101, 4, 0, 5);
    ordem(6, "OC-6", 10, "ENVIADA=1", "APROVADO='S'", 1, 101, 4, 0, 5);
    exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET DATA_BAIXA = TRUNC(SYSDATE) WHERE NUMERO = 6");
    ordem(7, "OC-7", 11, "ENVIADA=1", "APROVADO='S'", 1, 101, 4, 0, 5);
    ordem(8, "OC-8", 12, "ENVIADA=1", "APROVADO='S'", 8, 101, 2, 0, 10);
  }
  void TearDown() override {
    if (auto* p = F_PesquisaGlobal.get()) {
      F_PesquisaGlobal = nullptr;
      p->Free();
    }
    if (auto* p = F_PesquisaGlobal5.get()) {
      F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  // An order of 2026 with one approved item; its total is the item's.
  void ordem(int numero, const char* documento, int fornecedor, const char* enviada, const char* aprovado, int indice, int material,
             double quantidade, double recebida, double unitario) {
    const double total = quantidade * unitario;
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, ANO, NUMERO, NUMERO_ORDEM, CODIGO_EMPRESA, CODIGO_FORNECEDOR,"
                        " %1, %2, CODIGO_INDICE, DATA_EMISSAO, VALOR_TOTAL, CODIGO_EMPENHO)"
                        " VALUES (%3, 2026, %3, '%4', 1, %5, %6, %7, %8, TRUNC(SYSDATE) - 2, %9, 300)")
             .arg(QString::fromLatin1(enviada).section(u'=', 0, 0), QString::fromLatin1(aprovado).section(u'=', 0, 0))
             .arg(numero)
             .arg(QLatin1String(documento))
             .arg(fornecedor)
             .arg(QString::fromLatin1(enviada).section(u'=', 1), QString::fromLatin1(aprovado).section(u'=', 1))
             .arg(indice)
             .arg(total));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,"
                        " CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO)"
                        " VALUES (%1, %2, 2026, %2, %3, %4, %5, %6, %7, 1)")
             .arg(numero * 10)
             .arg(numero)
             .arg(material)
             .arg(quantidade)
             .arg(recebida)
             .arg(unitario)
             .arg(total));
  }
  TF_Nota_Entrada_Detalhe_Novo* abre(int seq, const QStringList& colunas = {}) {
    nota(seq, colunas);
    abreLista();
    posiciona(seq);
    q().edit();
    preparaEditor();
    return editor();
  }
  TF_Nota_Entrada_Detalhe_Ordem_Novo& ordemEditor() { return *F_Nota_Entrada_Detalhe_Ordem_Novo; }
  // The "Documento" values the editor's lookup offers.
  QStringList oferecidas(const QString& escolhe = QString(), QStringList* valores = nullptr) {
    QStringList docs;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      auto& p = F_PesquisaGlobal->Query;
      for (p.first(); !p.eof(); p.next()) {
        docs << p.fieldByName(QStringLiteral("Documento")).asString();
        if (valores)
          *valores << p.fieldByName(QStringLiteral("Valor")).asString().trimmed() + QLatin1Char('|') +
                          p.fieldByName(QStringLiteral("Vr.Pendente")).asString().trimmed() + QLatin1Char('|') +
                          p.fieldByName(QStringLiteral("Índice")).asString();
      }
      if (escolhe.isEmpty()) {
        F_PesquisaGlobal->B_Cancela->Click();
        return;
      }
      EXPECT_TRUE(p.locate(QStringLiteral("Documento"), escolhe));
      F_PesquisaGlobal->B_OK->Click();
    });
    ordemEditor().btnOrdem->Click();
    EXPECT_EQ(script.verify(), QString());
    return docs;
  }
  // "Adiciona" of the purchase-order group; inside, `noEditor` acts on the order editor.
  void adiciona(const std::function<void(ScriptedMessages&)>& noEditor, bool comItens = false, int resposta = mrYes) {
    ScriptedMessages script;
    if (comItens)
      script.expectMessage(TMsgDlgType::mtConfirmation,
                           QStringLiteral("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), resposta);
    if (resposta == mrYes)
      script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Ordem_Novo"), [&](TForm&) { noEditor(script); });
    ASSERT_TRUE(editor()->b_add_ordem->isEnabled());
    editor()->b_add_ordem->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  void digita(const QString& documento) {
    ordemEditor().DBEdtOrdem->setText(documento);
    ordemEditor().DBEdtOrdemExit(ordemEditor().DBEdtOrdem);
  }
  QString links(int seq) {
    return scalar(QStringLiteral("SELECT LISTAGG(NUMERO_ORDEM_COMPRA, ',') WITHIN GROUP (ORDER BY NUMERO_ORDEM_COMPRA)"
                                 " FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                      .arg(seq));
  }
  QString itens(int seq) {
    return scalar(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || 'x' || QUANTIDADE, ',') WITHIN GROUP (ORDER BY SEQUENCIA)"
                                 " FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                      .arg(seq));
  }
  QString totais() {
    const auto v = [this](const char* c) { return QString::number(q().fieldByName(QLatin1String(c)).asFloat()); };
    return v("TOTAL_PRODUTOS") + QLatin1Char('/') + v("VALOR_SERVICO") + QLatin1Char('/') + v("VALOR_IPI") + QLatin1Char('/') +
           v("DESCONTOS") + QLatin1Char('/') + v("DESPESAS_ACESSORIAS");
  }
};

// Only the open orders of the invoice's company and supplier family are offered, in the invoice's
// currency: the dollar order at twice its value, the order of an index without value at its own.
TEST_F(OrdensTest, LookupOfereceAsOrdensAbertasDaFamilia) {
  abre(1400);
  QStringList docs, valores;
  adiciona([&](ScriptedMessages&) {
    docs = oferecidas(QString(), &valores);
    ordemEditor().MainTable->cancel();
    ordemEditor().B_Sair->Click();
  });
  EXPECT_EQ(docs, (QStringList{QStringLiteral("OC-1"), QStringLiteral("OC-2"), QStringLiteral("OC-8")}));
  EXPECT_EQ(valores, (QStringList{QStringLiteral("50,00|50,00|Real"), QStringLiteral("60,00|60,00|Dólar"),
                                  QStringLiteral("20,00|20,00|Euro")}));
  EXPECT_EQ(links(1400), QString());
  q().cancel();
}

// The order field left with each refused document warns and empties it; a good one fills the labels.
TEST_F(OrdensTest, CampoDaOrdemRecusaAsNaoAbertas) {
  abre(1401);
  QStringList avisos;
  adiciona([&](ScriptedMessages& script) {
    for (const char* d : {"OC-3", "OC-4", "OC-5", "OC-6", "OC-7", ""}) {
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Ordem de Compra não cadastrada ou já baixada!"));
      digita(QLatin1String(d));
      avisos << ordemEditor().MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).asString();
    }
    digita(QStringLiteral(" OC-2 "));
    EXPECT_EQ(ordemEditor().lblValor->Caption(), QStringLiteral("60,00"));
    EXPECT_EQ(ordemEditor().lblData->Caption(), QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy")));
    // The value in reais is the product's decimal to the cent, half away from zero.
    exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET VALOR_TOTAL = 1.13 WHERE NUMERO = 2");
    exec("UPDATE ZORDA_FIN.COTACAO_INDICE SET VALOR = 0.5 WHERE CODIGO_INDICE = 7");
    digita(QStringLiteral("OC-2"));
    EXPECT_EQ(ordemEditor().lblValor->Caption(), QStringLiteral("0,57"));
    ordemEditor().MainTable->cancel();
    ordemEditor().B_Sair->Click();
  });
  EXPECT_EQ(avisos, QStringList(6, QString()));
  EXPECT_EQ(links(1401), QString());
  q().cancel();
}

// "Grava" with item generation on: the link is stored, the order's items become the invoice's and
// the totals are taken from the orders (the discount only where the company lets it pass).
TEST_F(OrdensTest, GravaGeraItensETotais) {
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CONSIDERA_DESC_OC_NE) VALUES (1, 1)");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 1");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1402, {QStringLiteral("TOTAL_PRODUTOS=0"), QStringLiteral("VALOR_TOTAL=0")});
  adiciona([&](ScriptedMessages&) {
    oferecidas(QStringLiteral("OC-1"));
    ordemEditor().B_Grava->Click();
  });
  EXPECT_EQ(links(1402), QStringLiteral("1"));
  EXPECT_EQ(itens(1402), QStringLiteral("101x10"));
  EXPECT_EQ(totais(), QStringLiteral("50/0/3/2/1"));
  EXPECT_EQ(d->Q_Ordem_Compra_Entregue.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString(), QStringLiteral("300"));
  // A second order asks because of the items; the service order overwrites discount and expenses
  // with the orders' sums.
  adiciona(
      [&](ScriptedMessages&) {
        digita(QStringLiteral("OC-2"));
        ordemEditor().B_Grava->Click();
      },
      true);
  EXPECT_EQ(links(1402), QStringLiteral("1,2"));
  EXPECT_EQ(itens(1402), QStringLiteral("101x10,102x1"));
  EXPECT_EQ(totais(), QStringLiteral("50/30/3/2/1"));
  EXPECT_EQ(coluna(1402, "TOTAL_PRODUTOS || '/' || VALOR_SERVICO"), QStringLiteral("50/30"));
  // No to the question changes nothing.
  adiciona([](ScriptedMessages&) {}, true, mrNo);
  EXPECT_EQ(links(1402), QStringLiteral("1,2"));
  // Removing an order keeps its items and the totals.
  ASSERT_TRUE(d->Q_Ordem_Compra_Entregue.locate(QStringLiteral("NUMERO_ORDEM_COMPRA"), 2));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    d->b_del_ordem->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(links(1402), QStringLiteral("1"));
  EXPECT_EQ(itens(1402), QStringLiteral("101x10,102x1"));
  EXPECT_EQ(totais(), QStringLiteral("50/30/3/2/1"));
  // The totals taken again count the orders linked now only.
  ordemEditor().atualizaDados();
  EXPECT_EQ(totais(), QStringLiteral("50/0/3/2/1"));
  q().cancel();
}

// GERAR_ITEM_ENTRADA 0: "Grava" stores nothing by itself and the close asks; "Novo" generates the
// items of the link it saves all the same.
TEST_F(OrdensTest, SemGeracaoGravaPerguntaENovoGera) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET GERAR_ITEM_ENTRADA = 0");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 1");
  abre(1403);
  adiciona([&](ScriptedMessages& script) {
    digita(QStringLiteral("OC-1"));
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
    ordemEditor().B_Grava->Click();
  });
  EXPECT_EQ(links(1403), QStringLiteral("1"));
  EXPECT_EQ(itens(1403), QString());
  adiciona([&](ScriptedMessages&) {
    digita(QStringLiteral("OC-8"));
    ordemEditor().B_Novo->Click();
    EXPECT_EQ(ordemEditor().MainTable->state(), DataSetState::Insert);
    ordemEditor().MainTable->cancel();
    ordemEditor().B_Sair->Click();
  });
  EXPECT_EQ(links(1403), QStringLiteral("1,8"));
  EXPECT_EQ(itens(1403), QStringLiteral("101x2"));
  q().cancel();
}

// One order per invoice where the company says so: refused before the editor opens and in the link
// check; an empty field on "Grava" keeps the editor open.
TEST_F(OrdensTest, UmaOrdemSoEGravaVazio) {
  const QString umaSo = QStringLiteral(
      "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra para a mesma nota"
      " fiscal. Por favor verifique.");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1404);
  adiciona([&](ScriptedMessages& script) {
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Ordem de Compra inválida!"));
    ordemEditor().B_Grava->Click();
    EXPECT_TRUE(ordemEditor().MainTable->state() == DataSetState::Insert);
    digita(QStringLiteral("OC-1"));
    ordemEditor().B_Grava->Click();
  });
  EXPECT_EQ(links(1404), QStringLiteral("1"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), mrYes);
    script.expectMessage(TMsgDlgType::mtError, umaSo);
    d->b_add_ordem->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // The link check refuses it too, when a link is posted past the group's own check.
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, umaSo);
    d->Q_Ordem_Compra_Entregue.insert();
    d->Q_Ordem_Compra_Entregue.fieldByName(QStringLiteral("NUMERO_ORDEM")).setAsString(QStringLiteral("OC-2"));
    EXPECT_THROW(d->Q_Ordem_Compra_Entregue.post(), EAbort);
    d->Q_Ordem_Compra_Entregue.cancel();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(links(1404), QStringLiteral("1"));
  q().cancel();
}

// The link check: an order of another family is refused; with the category's issue check an order
// issued after the invoice is refused with both dates, one of the same day accepted. An order another
// open invoice holds is accepted when typed.
TEST_F(OrdensTest, ChecagemDoVinculo) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 1");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  nota(1499);
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA) VALUES (900, 1499, 8, 2026, 8)");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1405, {QStringLiteral("DATA_EMISSAO=TRUNC(SYSDATE) - 3")});
  zorda::data::Query& l = d->Q_Ordem_Compra_Entregue;
  const QString dia = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
  const QString nota = QDate::currentDate().addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
  const struct {
    const char* documento;
    QString mensagem;
  } casos[] = {{"OC-7", QStringLiteral("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !")},
               {"OC-1", QStringLiteral("A emissão da ordem compra (") + dia + QStringLiteral(") não pode ser maior que a emissão da nota (") +
                            nota + QStringLiteral(") !")}};
  for (const auto& c : casos) {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, c.mensagem);
    l.insert();
    l.fieldByName(QStringLiteral("NUMERO_ORDEM")).setAsString(QLatin1String(c.documento));
    EXPECT_THROW(l.post(), EAbort) << c.documento;
    l.cancel();
    EXPECT_EQ(script.verify(), QString()) << c.documento;
  }
  q().fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(QDate::currentDate().addDays(-2), QTime()));
  for (const char* doc : {"OC-1", "OC-8"}) {
    l.insert();
    l.fieldByName(QStringLiteral("NUMERO_ORDEM")).setAsString(QLatin1String(doc));
    l.post();
    l.applyUpdates();
    l.commitUpdates();
  }
  EXPECT_EQ(links(1405), QStringLiteral("1,8"));
  q().cancel();
}

// Cattle orders: only those with a value not yet on this invoice; fuel orders: the supplier's free
// ones, and one taken by another invoice meanwhile is refused.
TEST_F(OrdensTest, GadoEAbastecimento) {
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (950, 50, 'João Pecuarista', 1)");
  exec("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (951, 950)");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO) VALUES (60, 950, 'Fazenda Boa Vista')");
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_ORDEM)"
       " VALUES (70, 60, 1500, TRUNC(SYSDATE) - 1)");
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_ORDEM)"
       " VALUES (71, 60, 0, TRUNC(SYSDATE))");
  exec("INSERT INTO ZORDA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, DATA_EMISSAO) VALUES (80, TRUNC(SYSDATE))");
  for (const char* v : {"81, 1, 80, 10, NULL, NULL", "82, 2, 80, 10, TRUNC(SYSDATE), NULL", "83, 3, 80, 11, NULL, NULL",
                        "84, 4, 80, 10, NULL, 1499", "85, 5, 80, 10, NULL, NULL"})
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, CODIGO_ORDEM_ABASTECIMENTO,"
                        " ID_CTE_VIAGEM, CODIGO_FORNECEDOR, DATA_CANCELAMENTO, SEQUENCIAL_NOTA_ENTRADA) VALUES (%1)")
             .arg(QLatin1String(v)));
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1406);
  const auto escolhe = [&](ScriptedMessages& script, const QString& valor, QStringList& vistos, const std::function<void()>& antes = {}) {
    // The search runs after this call returns: the value and the step before it are kept by copy.
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&vistos, valor, antes](TForm&) {
      auto& p = F_PesquisaGlobal5->Query;
      for (p.first(); !p.eof(); p.next()) vistos << p.field(0).asString();
      if (antes)
        antes();
      EXPECT_TRUE(p.locate(p.field(0).fieldName(), valor));
      F_PesquisaGlobal5->B_OK->Click();
    });
  };
  {
    QStringList vistos;
    ScriptedMessages script;
    escolhe(script, QStringLiteral("70"), vistos);
    d->b_add_animais->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(vistos, QStringList{QStringLiteral("70")});
  }
  EXPECT_EQ(d->qryOrdCompAnimais.recordCount(), 1);
  EXPECT_EQ(d->qryOrdCompAnimais.fieldByName(QStringLiteral("PECUARISTA")).asString(), QStringLiteral("João Pecuarista"));
  {
    QStringList vistos;
    ScriptedMessages script;
    escolhe(script, QStringLiteral("1"), vistos);
    d->b_add_abastecimento->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
  }
  EXPECT_EQ(scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 81"),
            QStringLiteral("1406"));
  // Order 5 is taken by another invoice while the lookup is open.
  {
    QStringList vistos;
    ScriptedMessages script;
    escolhe(script, QStringLiteral("5"), vistos, [this] {
      exec("UPDATE ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = 1499 WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 85");
    });
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("A ordem de abastecimento já está vinculada a outra nota."));
    EXPECT_THROW(d->b_add_abastecimento->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 85"),
            QStringLiteral("1499"));
  EXPECT_EQ(d->Q_OrdemAbastecimento.recordCount(), 1);
  // Removing it frees it for others.
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), mrYes);
    d->b_del_abastecimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), '-') FROM ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO"
                   " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 81"),
            QStringLiteral("-"));
  q().cancel();
}

// The link's payment terms: the quotation supplier's condition where the order's process has one for
// its supplier, else the order's payment forms joined, each once, by their days.
TEST_F(OrdensTest, PrazoPagamentoDoVinculo) {
  exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 1 WHERE NUMERO = 1");
  exec("UPDATE ZORDA_MAT.ORDEM_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 2 WHERE NUMERO = 8");
  exec("INSERT INTO ZORDA_MAT.CONDICAO_PAGAMENTO_COMPRA (CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, '28 DDL')");
  exec("INSERT INTO ZORDA_MAT.COTACAO_COMPRA (ID_COTACAO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO) VALUES (1, 2026, 1)");
  exec("INSERT INTO ZORDA_MAT.COTACAO_COMPRA_FORNECEDOR (ID_COTACAO_COMPRA_FORNECEDOR, ID_COTACAO_COMPRA, CODIGO_FORNECEDOR,"
       " CODIGO_CONDICAO_PAGAMENTO) VALUES (1, 1, 10, 1)");
  exec("INSERT INTO ZORDA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (1, '60 dias', 60)");
  exec("INSERT INTO ZORDA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (2, '30 dias', 30)");
  for (const char* v : {"1, 2026, 2, 12, 1", "2, 2026, 2, 12, 2", "3, 2026, 2, 12, 1", "4, 2026, 2, 10, 2"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, ANO_PROCESSO, NUMERO_PROCESSO, CODIGO_FORNECEDOR,"
                        " CODIGO_FORMA_PAGAMENTO) VALUES (%1)")
             .arg(QLatin1String(v)));
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 1");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1408);
  for (const char* doc : {"OC-1", "OC-8"})
    adiciona([&](ScriptedMessages&) {
      digita(QLatin1String(doc));
      ordemEditor().B_Grava->Click();
    }, QLatin1String(doc) == QLatin1String("OC-8"));
  QStringList prazos;
  for (d->Q_Ordem_Compra_Entregue.first(); !d->Q_Ordem_Compra_Entregue.eof(); d->Q_Ordem_Compra_Entregue.next())
    prazos << d->Q_Ordem_Compra_Entregue.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).asString();
  prazos.sort();
  EXPECT_EQ(prazos, (QStringList{QStringLiteral("28 DDL"), QStringLiteral("30 dias / 60 dias")}));
  q().cancel();
}

// "Histórico OC": the order item of the current material with the invoices linked to its order.
TEST_F(OrdensTest, HistoricoDoItem) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 1");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1407);
  adiciona([&](ScriptedMessages&) {
    digita(QStringLiteral("OC-1"));
    ordemEditor().B_Grava->Click();
  });
  EXPECT_EQ(itens(1407), QStringLiteral("101x10"));
  d->PageControl1->setActivePage(d->TS_Itens);
  d->PageControl1Change(d->PageControl1);
  d->VerificaHistoricoOC();
  EXPECT_EQ(d->Q_Item_Entrada.recordCount(), 1);
  EXPECT_EQ(d->Q_Ordem_Compra_Entregue.recordCount(), 1);
  ASSERT_TRUE(d->b_HistoricoOC->isVisibleTo(d));
  QString material, saldo, quantidade, rodape;
  QStringList notas, titulos;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_OC_Novo"), [&](TForm& f) {
    auto& h = static_cast<TF_Nota_Entrada_Detalhe_OC_Novo&>(f);
    material = h.lblMaterial->Caption();
    saldo = h.lblComprada->Caption();
    for (int c = 0; c < h.grdNotas->columnCount(); ++c)
      titulos << h.grdNotas->column(c)->Title;
    quantidade = h.grdNotas->rowText(0, h.grdNotas->columnOfField(QStringLiteral("QUANTIDADE")));
    rodape = h.grdNotas->footerTextOf(QStringLiteral("QUANTIDADE"));
    for (h.Q_Notas.first(); !h.Q_Notas.eof(); h.Q_Notas.next())
      notas << h.Q_Notas.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + QLatin1Char(' ') +
                   h.Q_Notas.fieldByName(QStringLiteral("SITUACAO")).asString() + QLatin1Char(' ') +
                   h.Q_Notas.fieldByName(QStringLiteral("QUANTIDADE")).asString();
    h.B_Sair->Click();
  });
  d->b_HistoricoOC->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(material, QStringLiteral("101 - Ração"));
  EXPECT_EQ(saldo, QStringLiteral("10,0000 UN"));
  EXPECT_EQ(notas, QStringList{QStringLiteral("1407 ABERTA 10")});
  EXPECT_EQ(titulos, (QStringList{"Mod.", "Esp.", "Série", "Documento", "Emissão", "Entrada", "Situação", "Remetente", "Razão Social",
                                  "Quantidade", "Unid.", "Unitário", "Valor Total"}));
  EXPECT_EQ(quantidade, QStringLiteral("10,0000"));
  EXPECT_EQ(rodape, QStringLiteral("10,0000"));
  q().cancel();
}

// The top of "Histórico OC" shows the order item's unit value as its mask rounds the stored decimal:
// 1.005 is 1,01 (its binary form lies below the half and showed 1,00).
TEST_F(OrdensTest, OHistoricoMostraOUnitarioArredondadoDoDecimal) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET PERMITE_VARIAS_ORDENS_COMPRA = 1");
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1407);
  adiciona([&](ScriptedMessages&) {
    digita(QStringLiteral("OC-1"));
    ordemEditor().B_Grava->Click();
  });
  d->PageControl1->setActivePage(d->TS_Itens);
  d->PageControl1Change(d->PageControl1);
  d->VerificaHistoricoOC();
  const struct {
    const char* unitario;
    const char* mostrado;
  } casos[] = {{"1.005", "1,01"}, {"0.565", "0,57"}, {"2.675", "2,68"}, {"1000.105", "1.000,11"}, {"4.35", "4,35"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unitario);
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_COMPRA SET VALOR_UNITARIO = %1").arg(QLatin1String(c.unitario)));
    QString unitario;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_OC_Novo"), [&](TForm& f) {
      auto& h = static_cast<TF_Nota_Entrada_Detalhe_OC_Novo&>(f);
      unitario = h.lblUnitario->Caption();
      h.B_Sair->Click();
    });
    d->b_HistoricoOC->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(unitario, QLatin1String(c.mostrado));
  }
  q().cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
