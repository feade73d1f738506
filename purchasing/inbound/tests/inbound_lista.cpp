// The inbound invoice list: Localiza by every field of the criterion bar, the situation boxes and
// colours, the hidden analysis boxes, delete refused with delivered purchase orders, the MDe cell
// button, the supplier lookup and the upper-case content box, e&Doc.
#include "inboundtest.h"

#include "edoc/U_eDoc.h"
#include "framework/C_PesquisaGlobal.h"

#include <QApplication>
#include <QTest>

using zorda::framework::F_PesquisaGlobal5Report;
using zorda::framework::TF_PesquisaGlobal5Report;

namespace {

class ListaTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    // 1 open today; 2 closed and 3 cancelled 200 days ago; 4 with released divergences (V); 5
    // awaiting analysis; 6 of the client 20 with an apostrophe in a supplier's name search.
    nota(1, {QStringLiteral("NOTA_ENTRADA=1234"), QStringLiteral("CHAVE_ACESSO_NFE='52240344555666000181550010000012341000012347'")});
    nota(2, {QStringLiteral("NOTA_ENTRADA=2000"), QStringLiteral("SITUACAO='F'"), QStringLiteral("DATA_ENTRADA=TRUNC(SYSDATE) - 200"),
             QStringLiteral("CHAVE_ACESSO_NFE='52240344555666000181550010000020001000020000'")});
    nota(3, {QStringLiteral("NOTA_ENTRADA=3000"), QStringLiteral("SITUACAO='C'"), QStringLiteral("DATA_ENTRADA=TRUNC(SYSDATE) - 200"),
             QStringLiteral("CHAVE_ACESSO_NFE='52240344555666000181550010000030001000030000'")});
    nota(4, {QStringLiteral("NOTA_ENTRADA=4000"), QStringLiteral("SITUACAO='V'"), QStringLiteral("DATA_BAIXA_DIVERGENCIA=SYSDATE")});
    nota(5, {QStringLiteral("NOTA_ENTRADA=5000"), QStringLiteral("SITUACAO='O'")});
    fornecedor(13, "Laticínios D''Oeste", "22333444000181", 1);
    nota(6, {QStringLiteral("NOTA_ENTRADA=6000"), QStringLiteral("CODIGO_FORNECEDOR=13")});
    abreLista();
  }
  void localiza(int campo, const QString& operador, const QString& conteudo) {
    lista->ComboCampo->setItemIndex(campo);
    lista->ComboOperador->setText(operador);
    lista->Word_Search->setText(conteudo);
    lista->btnLocaliza->Click();
  }
};

TEST_F(ListaTest, AbreComOsPadroes) {
  EXPECT_EQ(lista->Caption(), QStringLiteral("Notas Entrada"));
  // Open, warnings and awaiting analysis within 60 days; the released one counts as closed.
  EXPECT_EQ(listadas(), (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
  EXPECT_EQ(lista->cbFechadas->text(), QStringLiteral("* Fechadas"));
  EXPECT_EQ(lista->cbDivergentes->text(), QStringLiteral("* Divergentes"));
  // Without the divergence console the analysis boxes hide, and their invoices are still listed.
  EXPECT_TRUE(lista->cbAgAnalise->isHidden());
  EXPECT_TRUE(lista->cbAnalisado->isHidden());
}

TEST_F(ListaTest, Localiza) {
  const struct {
    int campo;
    const char* operador;
    const char* conteudo;
    QStringList notas;
  } casos[] = {
      {0, "=", "1234", {QStringLiteral("1")}},
      {0, ">=", "5000", {QStringLiteral("5"), QStringLiteral("6")}},
      // A key finds an invoice whatever its situation and date; dots, dashes and blanks are dropped.
      {1, "=", "5224 0344.5556-6600 0181 5500 1000 0030 0010 0003 0000", {QStringLiteral("3")}},
      {1, "=", "52240344555666000181550010000020001000020000", {QStringLiteral("2")}},
      {1, "Iniciado", "522403445556660001815500100000200", {QStringLiteral("2")}},
      {2, "=", "13", {QStringLiteral("6")}},
      {3, "Finalizado", "4000181", {QStringLiteral("6")}},
      {4, "Contendo", "D'OESTE", {}},
      {4, "Contendo", "D'Oeste", {QStringLiteral("6")}},
      {4, "Contendo", "Boa Vista", {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5")}},
      // The same criteria again, in another order, after the list's text changed between them.
      {1, "=", "52240344555666000181550010000012341000012347", {QStringLiteral("1")}},
      {0, "=", "1234", {QStringLiteral("1")}},
      {0, "=", "", {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}},
      {1, "Iniciado", "522403445556660001815500100000300", {QStringLiteral("3")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.conteudo);
    ScriptedMessages script;
    localiza(c.campo, QString::fromUtf8(c.operador), QString::fromUtf8(c.conteudo));
    EXPECT_EQ(listadas(), c.notas);
    EXPECT_EQ(script.verify(), QString());
  }
  // Non-numeric content for a number field: the box, and the list stays closed.
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."));
  EXPECT_THROW(localiza(0, QStringLiteral("="), QStringLiteral("12A")), EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(q().isActive());
}

// The header editor is bound to the list: after each search its controls show the invoice found,
// and after a refused criterion (the list closed) they are empty.
TEST_F(ListaTest, EditorLigadoAListaMostraANotaLocalizada) {
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Conteúdo digitado é inválido para pesquisar o campo \"Documento\"."));
  const struct {
    int campo;
    const char* conteudo;
    const char* numero;
  } casos[] = {{1, "52240344555666000181550010000030001000030000", "3000"}, {0, "1234", "1234"}, {0, "12A", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.conteudo);
    try {
      localiza(c.campo, QStringLiteral("="), QString::fromUtf8(c.conteudo));
    } catch (const EAbort&) {
    }
    EXPECT_EQ(editor()->DBEdtNumero->text(), QString::fromUtf8(c.numero));
  }
  EXPECT_FALSE(q().isActive());
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(ListaTest, FechadasECores) {
  lista->cbFechadas->setChecked(true);
  lista->btnLocaliza->Click();
  EXPECT_EQ(listadas(), (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
  lista->DataInicialEd->setDate(QDate(2000, 1, 1));
  lista->btnLocaliza->Click();
  EXPECT_EQ(listadas(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"),
                                     QStringLiteral("6")}));
  // Each row takes the colour of its own situation's box: the released "V" keeps the warnings' one.
  EXPECT_EQ(lista->corSituacao(QStringLiteral("F")), QColor(0, 0, 255));
  EXPECT_EQ(lista->corSituacao(QStringLiteral("V")), QColor(128, 128, 0));
  const struct {
    const char* situacao;
    QColor cor;
  } celulas[] = {{"F", QColor(0, 0, 255)}, {"V", QColor(128, 128, 0)}, {"D", QColor(255, 0, 0)}, {"A", QColor(Qt::black)}};
  for (const auto& c : celulas) {
    SCOPED_TRACE(c.situacao);
    nota(100 + c.situacao[0], {QStringLiteral("SITUACAO='%1'").arg(QLatin1String(c.situacao))});
  }
  lista->cbDivergentes->setChecked(true);
  lista->btnLocaliza->Click();
  for (const auto& c : celulas) {
    SCOPED_TRACE(c.situacao);
    bool achou = false;
    lista->view_NotasEntrada->forEachRow([&] {
      if (q().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat() != 100 + c.situacao[0])
        return;
      achou = true;
    });
    ASSERT_TRUE(achou);
    ASSERT_TRUE(q().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 100 + c.situacao[0]));
    TGridCell cell;
    cell.Grid = lista->view_NotasEntrada;
    cell.Row = q().recNo() - 1;
    cell.Selected = false;
    lista->view_NotasEntradaCustomDrawCell(lista, cell);
    EXPECT_EQ(cell.TextColor, c.cor);
  }
  // Back to the default period: the invoice closed 200 days ago leaves the list.
  lista->DataInicialEd->setDate(QDate::currentDate().addDays(-60));
  lista->btnLocaliza->Click();
  EXPECT_FALSE(listadas().contains(QStringLiteral("2")));
  EXPECT_TRUE(listadas().contains(QStringLiteral("1")));
}

TEST_F(ListaTest, ExcluiRecusadaComOrdemDeCompra) {
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA) VALUES (1, 1, 77)");
  ASSERT_TRUE(q().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1));
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A"
                                                              " ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"));
    try {
      lista->B_Exclui->Click();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1")), QStringLiteral("1"));
  // Without orders the invoice goes.
  ASSERT_TRUE(q().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 6));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
  lista->B_Exclui->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 6")), QStringLiteral("0"));
}

TEST_F(ListaTest, ConteudoEmMaiusculas) {
  lista->Word_Search->clear();
  QTest::keyClicks(lista->Word_Search, QStringLiteral("boa vista"));
  EXPECT_EQ(lista->Word_Search->text(), QStringLiteral("BOA VISTA"));
}

TEST_F(ListaTest, BotaoMDe) {
  // 1 imported; 4 with a confirmed manifest as its latest event; 6 whose latest event is an
  // acknowledgement; 5 with nothing.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '52240344555666000181550010000040001000040000'"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = 4");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = '52240344555666000181550010000060001000060000'"
       " WHERE SEQUENCIAL_NOTA_ENTRADA = 6");
  exec("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO)"
       " VALUES (1, '52240344555666000181550010000040001000040000', 'CC')");
  exec("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO)"
       " VALUES (2, '52240344555666000181550010000040001000040000', 'CO')");
  exec("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO)"
       " VALUES (3, '52240344555666000181550010000060001000060000', 'CC')");
  lista->btnLocaliza->Click();
  TcxGridDBTableView* g = lista->view_NotasEntrada;
  const int coluna = g->columnOfField(QStringLiteral("ULTIMO_EVENTO"));
  ASSERT_GE(coluna, 0);
  const QHash<int, bool> esperado{{1, true}, {4, true}, {5, false}, {6, false}};
  ASSERT_EQ(g->rowCount(), esperado.size());
  for (int row = 0; row < g->rowCount(); ++row) {
    const int nota = g->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).toInt();
    SCOPED_TRACE(nota);
    EXPECT_EQ(g->cellHasButton(row, coluna), esperado.value(nota));
    EXPECT_EQ(g->model()->data(g->model()->index(row, coluna), Qt::ToolTipRole).toString(),
              esperado.value(nota) ? QStringLiteral("Histórico de Manifesto") : QString());
    ScriptedMessages script;
    if (esperado.value(nota)) {
      // The manifest history of the row's key opens.
      QString titulo;
      script.expectModal(QStringLiteral("TF_HistoricoManifesto"), [&titulo](TForm& f) {
        titulo = f.windowTitle();
        f.Close();
      });
      g->clickCellButton(row, coluna);
      EXPECT_EQ(titulo, QStringLiteral("Histórico de Manifestação do Destinatário"));
      EXPECT_EQ(q().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger(), nota);
    } else {
      g->clickCellButton(row, coluna);
    }
    EXPECT_EQ(script.verify(), QString());
  }
}

TEST_F(ListaTest, PesquisaEmitente) {
  F_PesquisaGlobal5Report = zorda::ui::create<TF_PesquisaGlobal5Report>(&app);
  lista->ComboCampo->setItemIndex(2);
  lista->ComboCampoCloseUp(lista->ComboCampo);
  ScriptedMessages script;
  int fornecedores = 0;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5Report"), [&](TForm&) {
    TF_PesquisaGlobal5Report* p = F_PesquisaGlobal5Report;
    fornecedores = p->Query.recordCount();
    for (p->Query.first(); !p->Query.eof(); p->Query.next())
      if (p->Query.field(1).asInteger() == 13) {
        p->Query.edit();
        p->Query.field(0).setAsString(QStringLiteral("1"));
        p->Query.post();
        break;
      }
    p->B_OK->Click();
  });
  lista->btnPesquisaEmitente->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(fornecedores, 3);
  EXPECT_EQ(lista->Word_Search->text(), QStringLiteral("13"));
  EXPECT_EQ(lista->lblNomeEmitente->text(), QStringLiteral("Laticínios D'Oeste"));
  lista->btnLocaliza->Click();
  EXPECT_EQ(listadas(), QStringList{QStringLiteral("6")});
  F_PesquisaGlobal5Report->Free();
  F_PesquisaGlobal5Report = nullptr;
}

TEST_F(ListaTest, EDoc) {
  // Without an electronic document nothing opens.
  ASSERT_TRUE(q().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
    EXPECT_THROW(lista->BtneDoc->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  // With one, the manager runs on it as the inbound list's caller (here a document it does not
  // manage) and is released; the list is reopened.
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 777 WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  lista->btnLocaliza->Click();
  ASSERT_TRUE(q().locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 1));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
  lista->BtneDoc->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(zorda::edoc::F_eDoc.get(), nullptr);
  EXPECT_TRUE(q().isActive());
  EXPECT_EQ(listadas().size(), 4);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
