// The release sheet: its key built from the client, the rows it lists (default products with and
// without a release, added products), what a saved row writes for the chosen company and dates, the
// delete and the default-products dialog.

#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"
#include "sales/returns/U_LiberacaoPrecoProduto.h"
#include "sales/returns/U_LiberacaoPrecoProdutoPadrao.h"

#include <QApplication>
#include <QTest>
#include <functional>

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class PlanilhaTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    mensagens = std::make_unique<ScriptedMessages>();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2024, 3, 3, 9, 0, 0));
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    for (int e = 1; e <= 2; ++e) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (%1, 'Frigorifico %1')").arg(e));
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, LIBERAR_PRECO_ACORDO_QTDE_NEG) VALUES (%1, 1)").arg(e));
    }
    // Agent 501 (representative 1) and client 900, linked; an inactive client 902.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (1, 501, 'Agente Um', 'Agente', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (2, 900, 'Cliente Um', 'Cliente', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (4, 902, 'Cliente Dois', 'Dois', 0)");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (1, 'Agente Um', 1)");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_TABELA_PRECO)"
         " VALUES (900, 'Cliente Um', 2, 1, 2)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (902, 'Cliente Dois', 4, 1)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (900, 1)");
    exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, '30', '30 dias')");
    exec("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (1, 1)");
    // Table 11 by condition (company 1), 12 by unit (company 1, the client's own), 21 of company 2.
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO)"
         " VALUES (1, 11, 'Tabela CA', 1, 'CA')");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO)"
         " VALUES (2, 12, 'Tabela UN', 1, 'UN')");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO)"
         " VALUES (3, 21, 'Tabela da dois', 2, 'UN')");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (3, 1)");
    // Products 101 and 102 are default products; 103 is not.
    for (int p = 1; p <= 3; ++p) {
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (%1, %2, 'Produto %2')")
               .arg(p).arg(100 + p));
      for (int t = 1; t <= 3; ++t)
        exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (%1, %2, %3)")
                 .arg(t).arg(p).arg(10 * p + t));
    }
    for (int p = 1; p <= 2; ++p)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO_PRODUTO (ID_LIBERACAO_PRECO_PRODUTO, SEQUENCIAL_PRODUTO)"
                          " VALUES (ZORDA_VEN.SQ_LIBERACAO_PRECO_PRODUTO.NEXTVAL, %1)").arg(p));
    // The user releases up to 10 %.
    exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (1, 0, 10, 'P')");
    exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) SELECT 1, USER FROM DUAL");
    permissao(0);
    planilha = zorda::ui::create<TF_LiberacaoPrecoProduto>(&app);
    planilha->FormShow(planilha);
  }
  void TearDown() override {
    EXPECT_EQ(mensagens->verify(), QString());
    planilha->Free();
    mensagens.reset();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  void permissao(int fora) {
    exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_PREC_FORA_FX_LIBERACAO)"
                        " SELECT 1, 'Usuario', USER, %1 FROM DUAL").arg(fora));
  }
  // The client typed (and left), as the user builds the key.
  void cliente(double entidade) {
    planilha->NumEdit2->setValue(entidade);
    planilha->NumEdit2Exit(planilha->NumEdit2);
  }
  void periodo(int de, int ate) {
    planilha->AdrockDateTimeEdit1->setDate(QDate(2024, 3, de));
    planilha->AdrockDateTimeEdit2->setDate(QDate(2024, 3, ate));
    planilha->b_executeClick(planilha->b_execute);
  }
  int linha(int codigo) {
    TcxGridDBTableView* g = planilha->DTVProduto;
    for (int r = 0; r < g->rowCount(); ++r)
      if (g->rowValue(r, QStringLiteral("CODIGO_PRODUTO")).toInt() == codigo)
        return r;
    return -1;
  }
  // Types into a cell as the user does (the row is posted at once).
  bool digita(int codigo, const char* campo, const QString& texto) {
    const int r = linha(codigo);
    EXPECT_GE(r, 0) << codigo;
    return digitaNaLinha(r, campo, texto);
  }
  // Through the event dispatch, as the grid's editor does: a refusal shows and stops only the typing.
  bool digitaNaLinha(int r, const char* campo, const QString& texto) {
    bool ok = false;
    const bool sem_erro = zorda::ui::dispatchEvent(planilha->DTVProduto, [&] {
      ok = planilha->DTVProduto->setCellText(r, planilha->DTVProduto->columnOfField(QLatin1String(campo)), texto);
    });
    return sem_erro && ok;
  }
  QString linhas() {
    QStringList out;
    TcxGridDBTableView* g = planilha->DTVProduto;
    for (int r = 0; r < g->rowCount(); ++r)
      out << g->rowValue(r, QStringLiteral("CODIGO_PRODUTO")).toString() + u':' + g->rowText(r, g->columnOfField(QStringLiteral("PRECO_ANTERIOR"))) +
                 u'/' + g->rowText(r, g->columnOfField(QStringLiteral("PRECO_LIBERADO"))) + u'/' +
                 g->rowValue(r, QStringLiteral("PADRAO")).toString();
    return out.join(u' ');
  }
  QString liberacoes() {
    return scalar(QStringLiteral(
        "SELECT LISTAGG(CODIGO_EMPRESA || '|' || SEQUENCIAL_PRODUTO || '|' || NVL(TO_CHAR(SEQUENCIAL_CONDICAO_PAGAMENTO), '-') || '|' ||"
        " PRECO_ANTERIOR || '|' || PRECO_LIBERADO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD') || '-' || TO_CHAR(DATA_VENCIMENTO_FINAL, 'DD')"
        " || '|' || NVL(TO_CHAR(PESO_MINIMO_LIBERACAO), 'nulo') || '|' || REDE || '|' || LIBERADO_PRECO_FORA_ALCADA, ' ')"
        " WITHIN GROUP (ORDER BY ID_LIBERACAO_PRECO) FROM ZORDA_VEN.LIBERACAO_PRECO"));
  }

  std::unique_ptr<ScriptedMessages> mensagens;
  TF_LiberacaoPrecoProduto* planilha = nullptr;
};

TEST_F(PlanilhaTest, SemChaveSoOsProdutosPadrao) {
  EXPECT_EQ(planilha->v_codigo_empresa, 1);
  EXPECT_EQ(planilha->AdrockDateTimeEdit1->Date(), QDate(2024, 3, 3));
  EXPECT_EQ(linhas(), QStringLiteral("101:/0,00/1 102:/0,00/1"));
  EXPECT_FALSE(planilha->DTVProduto->isEnabled());
  EXPECT_FALSE(planilha->B_Adiciona->isEnabled());
  EXPECT_FALSE(planilha->B_Exclui->isEnabled());
}

TEST_F(PlanilhaTest, OClienteMontaAChave) {
  cliente(900);
  EXPECT_EQ(planilha->NumEdit1->Value(), 501);
  EXPECT_EQ(planilha->NumEdit3->text(), QStringLiteral("11"));
  EXPECT_EQ(planilha->NumEdit4->text(), QStringLiteral("30"));
  EXPECT_EQ(planilha->lblCondicao->Caption(), QStringLiteral("30 dias"));
  EXPECT_EQ(planilha->v_codigo_cliente, 900);
  EXPECT_EQ(planilha->v_codigo_representante, 1);
  EXPECT_EQ(planilha->v_sequencial_tabela_preco, 1);
  EXPECT_EQ(planilha->v_sequencial_condicao_pagamento, 1);
  // A default product without release: the table's minimum price and nothing released.
  EXPECT_EQ(linhas(), QStringLiteral("101:11,00/0,00/1 102:21,00/0,00/1"));
  EXPECT_TRUE(planilha->DTVProduto->isEnabled());
  EXPECT_TRUE(planilha->B_Adiciona->isEnabled());
  EXPECT_FALSE(planilha->B_Exclui->isEnabled()) << "a default product's row cannot be deleted";
  // The bottom bar explains "Forçar Venda Liberada" while its column has the focus.
  TcxGridDBTableView* g = planilha->DTVProduto;
  g->setSelectedIndex(g->columnOfField(QStringLiteral("VENDA_LIBERADA")));
  EXPECT_EQ(planilha->lblRodape->Caption(), u("* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar "
                                              "bloqueada na tabela de preço"));
  g->setSelectedIndex(g->columnOfField(QStringLiteral("PRECO_LIBERADO")));
  EXPECT_EQ(planilha->lblRodape->Caption(), QString());
  // Leaving it at 0 stores nothing.
  digita(101, "COMISSAO", QStringLiteral("2"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("0"));
}

TEST_F(PlanilhaTest, ClienteRecusado) {
  struct Caso {
    double entidade;
    const char* mensagem;
  } casos[] = {{902, "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
               {999, "Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!"}};
  for (const Caso& c : casos) {
    mensagens->expectMessage(TMsgDlgType::mtError, u(c.mensagem));
    EXPECT_THROW(cliente(c.entidade), zorda::ui::EAbort);
    EXPECT_EQ(mensagens->verify(), QString());
    EXPECT_EQ(planilha->v_codigo_cliente, 0);
  }
}

// Saving a row twice for the same key and dates rewrites the release, with or without a condition.
TEST_F(PlanilhaTest, GravarDuasVezesAtualiza) {
  cliente(900);
  ASSERT_TRUE(digita(101, "PRECO_LIBERADO", QStringLiteral("10,5")));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("1"));
  ASSERT_TRUE(digita(101, "PRECO_LIBERADO", QStringLiteral("10,2")));
  EXPECT_EQ(liberacoes(), QStringLiteral("1|1|1|11|10,2|03-03|0|0|0"));
  // Without condition: the unit table (no condition) by its number.
  planilha->NumEdit3->setText(QStringLiteral("12"));
  planilha->NumEdit3Exit(planilha->NumEdit3);
  planilha->b_executeClick(planilha->b_execute);
  EXPECT_FALSE(planilha->NumEdit4->isEnabled());
  ASSERT_TRUE(digita(102, "PRECO_LIBERADO", QStringLiteral("21")));
  ASSERT_TRUE(digita(102, "PRECO_LIBERADO", QStringLiteral("20")));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) || '/' || MAX(PRECO_LIBERADO) || '/' || NVL(MAX(SEQUENCIAL_CONDICAO_PAGAMENTO), 0)"
                                     " FROM ZORDA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_TABELA_PRECO = 2")),
            QStringLiteral("1/20/0"));
  // The sheet lists what it saved.
  EXPECT_EQ(linhas(), QStringLiteral("101:12,00/0,00/1 102:22,00/20,00/1"));
}

// A release of the 1st to the 10th shows for the 3rd to the 5th and is rewritten with those dates.
TEST_F(PlanilhaTest, PeriodoDentroDaLiberacao) {
  exec("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO,"
       " DATA_VENCIMENTO_FINAL, REDE, VENDA_LIBERADA) VALUES (50, 1, 900, 1, 1, 1, 3, 31, 30, DATE '2024-03-01', DATE '2024-03-10', 0, 0)");
  cliente(900);
  periodo(3, 5);
  EXPECT_EQ(linhas(), QStringLiteral("101:11,00/0,00/1 102:21,00/0,00/1 103:31,00/30,00/0"));
  EXPECT_TRUE(planilha->B_Exclui->isEnabled() == false);
  planilha->Q_Produtos.locate(QStringLiteral("CODIGO_PRODUTO"), 103);
  EXPECT_TRUE(planilha->B_Exclui->isEnabled()) << "an added product's row can be deleted";
  ASSERT_TRUE(digita(103, "PRECO_LIBERADO", QStringLiteral("29")));
  EXPECT_EQ(liberacoes(), QStringLiteral("1|3|1|31|29|03-05|nulo|0|0"));
  // Outside the range it is not listed.
  periodo(6, 8);
  EXPECT_EQ(linha(103), -1);
}

TEST_F(PlanilhaTest, RedeGravaQuantidadeNula) {
  cliente(900);
  planilha->CheckBox1->setChecked(true);
  planilha->CheckBox1Click(planilha->CheckBox1);
  EXPECT_TRUE(planilha->DTVProduto->columnReadOnly(QStringLiteral("PESO_MINIMO_LIBERACAO")));
  ASSERT_TRUE(digita(101, "PRECO_LIBERADO", QStringLiteral("11")));
  EXPECT_EQ(liberacoes(), QStringLiteral("1|1|1|11|11|03-03|nulo|1|0"));
}

// The table number this company has no table for falls back to the client's own table.
TEST_F(PlanilhaTest, TabelaDesconhecidaUsaADoCliente) {
  cliente(900);
  planilha->NumEdit3->setText(QStringLiteral("77"));
  planilha->NumEdit3Exit(planilha->NumEdit3);
  EXPECT_EQ(planilha->NumEdit3->text(), QStringLiteral("12"));
  EXPECT_EQ(planilha->lblTabela->Caption(), QStringLiteral("Tabela UN"));
  EXPECT_EQ(planilha->v_sequencial_tabela_preco, 2);
}

// The grouped authority check: beyond the ranges refused, or flagged when the user may go beyond.
TEST_F(PlanilhaTest, AlcadaDaPlanilha) {
  cliente(900);
  mensagens->expectMessage(TMsgDlgType::mtWarning, u("Usuário não tem permissão de liberação de preço de 18,18%"));
  EXPECT_FALSE(digita(101, "PRECO_LIBERADO", QStringLiteral("9")));
  EXPECT_EQ(mensagens->verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("0"));
  planilha->Q_Produtos.cancel();
  permissao(1);
  ASSERT_TRUE(digita(101, "PRECO_LIBERADO", QStringLiteral("9")));
  ASSERT_TRUE(digita(102, "PRECO_LIBERADO", QStringLiteral("20")));
  EXPECT_EQ(liberacoes(), QStringLiteral("1|1|1|11|9|03-03|0|0|1 1|2|1|21|20|03-03|0|0|0"));
}

// The sheet writes for the company it shows; "<Todas>" leaves nothing to type.
TEST_F(PlanilhaTest, EmpresaEscolhida) {
  planilha->dblEmpresa->setKeyValue(2);
  planilha->dblEmpresaClick(planilha->dblEmpresa);
  cliente(900);
  EXPECT_EQ(planilha->NumEdit3->text(), QStringLiteral("21"));
  planilha->b_executeClick(planilha->b_execute);  // a unit table takes no condition, so no refresh came by itself
  ASSERT_TRUE(digita(101, "PRECO_LIBERADO", QStringLiteral("12")));
  EXPECT_EQ(liberacoes(), QStringLiteral("2|1|-|13|12|03-03|0|0|0"));
  planilha->dblEmpresa->setKeyValue(0);
  planilha->dblEmpresaClick(planilha->dblEmpresa);
  EXPECT_FALSE(planilha->DTVProduto->isEnabled());
  EXPECT_FALSE(planilha->B_Adiciona->isEnabled());
}

// An added product: typed on the new row, priced, saved, then deleted after the question.
TEST_F(PlanilhaTest, AdicionaEExclui) {
  cliente(900);
  TcxGridDBTableView* g = planilha->DTVProduto;
  planilha->B_AdicionaClick(planilha->B_Adiciona);
  ASSERT_TRUE(g->pendingRowShown());
  mensagens->expectMessage(TMsgDlgType::mtError, u("Produto não encontrado!"));
  digitaNaLinha(g->rowCount(), "CODIGO_PRODUTO", QStringLiteral("999"));
  EXPECT_EQ(mensagens->verify(), QString());
  // The row without a product is dropped at once.
  EXPECT_EQ(planilha->Q_Produtos.state(), zorda::data::DataSetState::Browse);
  EXPECT_FALSE(g->pendingRowShown());
  EXPECT_EQ(linha(999), -1);
  EXPECT_EQ(g->rowCount(), 2);
  planilha->b_executeClick(planilha->b_execute);
  EXPECT_EQ(g->rowCount(), 2);
  planilha->B_AdicionaClick(planilha->B_Adiciona);
  ASSERT_TRUE(digitaNaLinha(g->rowCount(), "CODIGO_PRODUTO", QStringLiteral("103")));
  EXPECT_EQ(g->pendingText(g->columnOfField(QStringLiteral("PRECO_ANTERIOR"))), QStringLiteral("31,00"));
  ASSERT_TRUE(digitaNaLinha(g->rowCount(), "PRECO_LIBERADO", QStringLiteral("30")));
  ASSERT_TRUE(digitaNaLinha(g->rowCount(), "COMISSAO", QStringLiteral("1")));
  // Enter on "Comissão" saves the row and starts another.
  int enter = VK_RETURN;
  planilha->quickEntry(g->columnOfField(QStringLiteral("COMISSAO")), enter);
  EXPECT_EQ(committed(QStringLiteral("SELECT PRECO_LIBERADO || '/' || COMISSAO FROM ZORDA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 3")),
            QStringLiteral("30/1"));
  EXPECT_EQ(planilha->Q_Produtos.state(), zorda::data::DataSetState::Insert);
  planilha->b_executeClick(planilha->b_execute);
  ASSERT_TRUE(planilha->Q_Produtos.locate(QStringLiteral("CODIGO_PRODUTO"), 103));
  mensagens->expectMessage(u("Deseja excluir registro?"), mrYes);
  planilha->B_ExcluiClick(planilha->B_Exclui);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("0"));
  EXPECT_EQ(linha(103), -1);
}

// The new-item row stands after the rows, always there: without a key the grid takes no click; with
// one, a click on "Clique aqui para incluir um novo registro" starts an added product on that line,
// where its code is typed; saved, the line comes back under the rows.
TEST_F(PlanilhaTest, LinhaDeNovoRegistroSempreVisivel) {
  TcxGridDBTableView* g = planilha->DTVProduto;
  g->resize(900, 300);
  const auto clicaLinha = [g](int linha) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(linha, 1)).center());
  };
  ASSERT_EQ(g->newItemLine(), 2);
  EXPECT_EQ(g->lineTexts(2), QStringList{QStringLiteral("Clique aqui para incluir um novo registro")});
  clicaLinha(2);
  EXPECT_EQ(planilha->Q_Produtos.state(), zorda::data::DataSetState::Browse);  // the grid is disabled
  cliente(900);
  ASSERT_TRUE(g->isEnabled());
  ASSERT_EQ(g->newItemLine(), 2);
  clicaLinha(2);
  ASSERT_EQ(planilha->Q_Produtos.state(), zorda::data::DataSetState::Insert);
  EXPECT_EQ(g->pendingLine(), 2);
  EXPECT_EQ(planilha->Q_Produtos.fieldByName(QStringLiteral("PADRAO")).asInteger(), 0);
  ASSERT_TRUE(digitaNaLinha(g->rowCount(), "CODIGO_PRODUTO", QStringLiteral("103")));
  EXPECT_EQ(g->lineTexts(2).value(g->columnOfField(QStringLiteral("PRECO_ANTERIOR"))), QStringLiteral("31,00"));
  ASSERT_TRUE(digitaNaLinha(g->rowCount(), "PRECO_LIBERADO", QStringLiteral("30")));
  // Back to the first row: the added product is saved and the new-item row follows it.
  clicaLinha(0);
  EXPECT_EQ(committed(QStringLiteral("SELECT PRECO_LIBERADO FROM ZORDA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_PRODUTO = 3")),
            QStringLiteral("30"));
  EXPECT_EQ(planilha->Q_Produtos.state(), zorda::data::DataSetState::Browse);
  EXPECT_EQ(g->newItemLine(), 3);
  EXPECT_EQ(g->lineTexts(3), QStringList{QStringLiteral("Clique aqui para incluir um novo registro")});
}

TEST_F(PlanilhaTest, ProdutosPadrao) {
  mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoProdutoPadrao"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_LiberacaoPrecoProdutoPadrao&>(f);
    EXPECT_EQ(d.Q_Produtos.recordCount(), 2);
    mensagens->expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& q = zorda::framework::F_PesquisaGlobal5->Query;
      EXPECT_EQ(q.recordCount(), 1) << "only products that are not default ones";
      zorda::framework::F_PesquisaGlobal5->B_OK->Click();
    });
    d.B_AdicionaClick(d.B_Adiciona);
    EXPECT_EQ(d.Q_Produtos.recordCount(), 3);
    ASSERT_TRUE(d.Q_Produtos.locate(QStringLiteral("CODIGO_PRODUTO"), 101));
    mensagens->expectMessage(u("Deseja excluir registro?"), mrYes);
    d.B_ExcluiClick(d.B_Exclui);
    EXPECT_EQ(d.Q_Produtos.recordCount(), 2);
  });
  planilha->b_produtosClick(planilha->b_produtos);
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PRODUTO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PRODUTO)"
                                     " FROM ZORDA_VEN.LIBERACAO_PRECO_PRODUTO")),
            QStringLiteral("2,3"));
  EXPECT_EQ(linhas(), QStringLiteral("102:/0,00/1 103:/0,00/1"));
}


// A table priced by quantity: the column reads "Qtde Prevista" and the typed quantity prices the row
// from the table's bands.
TEST_F(PlanilhaTest, QuantidadePrecificaPelaFaixa) {
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO,"
       " VARIACAO_UNIDADE_VENDIDA) VALUES (4, 14, 'Tabela por faixa', 1, 'UN', 1)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (4, 1, 50)");
  exec("INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, FAIXA1, FAIXA2, VLR_DESCONTO_FAIXA,"
       " VLR_DESCONTO_FAIXA2) VALUES (4, 1, 10, 20, -1, -3)");
  cliente(900);
  planilha->NumEdit3->setText(QStringLiteral("14"));
  planilha->NumEdit3Exit(planilha->NumEdit3);
  planilha->b_executeClick(planilha->b_execute);
  TcxGridDBTableView* g = planilha->DTVProduto;
  const int col = g->columnOfField(QStringLiteral("PESO_MINIMO_LIBERACAO"));
  EXPECT_EQ(g->column(col)->Title, QStringLiteral("Qtde Prevista"));
  EXPECT_FALSE(g->columnReadOnly(QStringLiteral("PESO_MINIMO_LIBERACAO")));
  ASSERT_TRUE(digita(101, "PESO_MINIMO_LIBERACAO", QStringLiteral("15")));
  EXPECT_EQ(planilha->Q_Produtos.fieldByName(QStringLiteral("PRECO_ANTERIOR")).asFloat(), 47);
  ASSERT_TRUE(digita(101, "PRECO_LIBERADO", QStringLiteral("46")));
  EXPECT_EQ(liberacoes(), QStringLiteral("1|1|-|47|46|03-03|15|0|0"));
}


// The code column's lookup offers the products that are not default ones and loads the chosen one.
TEST_F(PlanilhaTest, PesquisaDeProdutoNaLinha) {
  cliente(900);
  planilha->B_AdicionaClick(planilha->B_Adiciona);
  int oferecidos = -1;
  mensagens->expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    oferecidos = zorda::framework::F_PesquisaGlobal5->Query.recordCount();
    zorda::framework::F_PesquisaGlobal5->B_OK->Click();
  });
  planilha->DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(planilha->DTVProduto);
  EXPECT_EQ(oferecidos, 1);
  EXPECT_EQ(planilha->Q_Produtos.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asInteger(), 103);
  EXPECT_EQ(planilha->Q_Produtos.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Produto 103"));
  EXPECT_EQ(planilha->Q_Produtos.fieldByName(QStringLiteral("PRECO_ANTERIOR")).asFloat(), 31);
  EXPECT_EQ(planilha->Q_Produtos.fieldByName(QStringLiteral("PADRAO")).asInteger(), 0);
  planilha->Q_Produtos.cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
