// The header's lookups as a user meets them on a new invoice: F3 or the button beside the CFOP, the
// company, the partner, the currency and the requester; what each lists, and what the choice fills.
// Also the commission account a partner typed over drops.
#include "framework/C_PesquisaGlobal.h"
#include "inboundtest.h"

#include <QApplication>
#include <QTest>

namespace {

using zorda::data::DataSetState;
using namespace zorda::framework;

class PesquisasTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    F_PesquisaGlobal = zorda::ui::create<TF_PesquisaGlobal>(&app);
    F_PesquisaGlobal2 = zorda::ui::create<TF_PesquisaGlobal2>(&app);
    F_PesquisaGlobal5 = zorda::ui::create<TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
         " VALUES (1102, 'Compra para comercialização', 'E', 'DE')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
         " VALUES (2102, 'Compra de outro estado', 'E', 'FE')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
         " VALUES (3102, 'Compra do exterior', 'E', 'EI')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
         " VALUES (5102, 'Venda de mercadoria', 'S', 'DE')");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'Real')");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'Dólar')");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (805, 5, 'Ana Compradora', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (806, 6, 'Bruno Desligado', 0)");
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (5, 'ANA COMPRADORA', 805)");
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (6, 'BRUNO DESLIGADO', 806)");
    abreLista();
  }
  void TearDown() override {
    if (q().state() != DataSetState::Browse)
      q().cancel();
    for (TForm* p : std::initializer_list<TForm*>{F_PesquisaGlobal.get(), F_PesquisaGlobal2.get(), F_PesquisaGlobal5.get()})
      if (p)
        p->Free();
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    InboundTest::TearDown();
  }
  zorda::data::Field& f(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  TF_Nota_Entrada_Detalhe_Novo* d() { return editor(); }
  void novaNota() {
    q().insert();
    d()->MainTable = &q();
    d()->HabilitaFornecedorOuCliente(0);
    d()->FormShow(d());
  }
  void digitaESai(TDBEdit* e, const QString& texto) {
    e->setText(texto);
    e->UpdateRecord();
    if (e->OnExit)
      e->OnExit(e);
  }
  // The rows a lookup dialog lists, each column of `coluna` as text.
  static QStringList listados(zorda::data::Query& lista, const QString& coluna) {
    QStringList out;
    for (lista.first(); !lista.eof(); lista.next()) out << lista.fieldByName(coluna).asString();
    return out;
  }
  static QStringList colunas(zorda::data::Query& lista) {
    QStringList out;
    for (int i = 0; i < lista.fieldCount(); ++i) out << lista.field(i).fieldName();
    return out;
  }
};

// F3 in the CFOP offers the entry CFOPs of the partner's state (within the state for a supplier of
// the company's state, abroad for "EX"); a freight invoice is offered every entry CFOP. The one chosen
// is put into the field with its name.
TEST_F(PesquisasTest, CfopPorF3ConformeOEstadoDoParceiro) {
  struct Caso {
    const char* uf;
    int frete;
    QStringList listados;
  } casos[] = {
      {"GO", 0, {QStringLiteral("1102")}},
      {"SP", 0, {QStringLiteral("2102")}},
      {"EX", 0, {QStringLiteral("3102")}},
      {"SP", 1, {QStringLiteral("1102"), QStringLiteral("2102"), QStringLiteral("3102")}},
  };
  novaNota();
  f("UF_EMPRESA").setAsString(QStringLiteral("GO"));
  for (const Caso& c : casos) {
    f("UF_CLIENTE_FORNECEDOR").setAsString(QLatin1String(c.uf));
    f("EH_FRETE").setAsFloat(c.frete);
    QStringList vistos, cols;
    {
      ScriptedMessages script;
      script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
        auto& lista = F_PesquisaGlobal2->Query;
        cols = colunas(lista);
        vistos = listados(lista, QStringLiteral("Código"));
        ASSERT_TRUE(lista.locate(QStringLiteral("Código"), c.listados.first()));
        F_PesquisaGlobal2->B_OK->Click();
      });
      QTest::keyClick(d()->cbNaturezaOperacao, Qt::Key_F3);
      EXPECT_EQ(script.verify(), QString()) << c.uf;
    }
    vistos.sort();
    EXPECT_EQ(cols, QStringList({QStringLiteral("Descrição"), QStringLiteral("Código")}));
    EXPECT_EQ(vistos, c.listados) << c.uf << c.frete;
    EXPECT_EQ(d()->cbNaturezaOperacao->Text(), c.listados.first());
  }
  EXPECT_EQ(d()->lblDescricaoNatureza->text(), QStringLiteral("Compra para comercialização"));
  EXPECT_TRUE(d()->b_gera_tributacao->isEnabled());
}

// A cancelled CFOP lookup leaves the field as it was.
TEST_F(PesquisasTest, CfopPesquisaCanceladaNaoMuda) {
  novaNota();
  d()->cbNaturezaOperacao->setText(QStringLiteral("1102"));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) { F_PesquisaGlobal2->B_Cancela->Click(); });
  d()->SpeedButton1->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(d()->cbNaturezaOperacao->Text(), QStringLiteral("1102"));
}

// The company's lookup lists the permitted companies; the one chosen is checked as if typed.
TEST_F(PesquisasTest, EmpresaPelaPesquisa) {
  novaNota();
  f("CODIGO_EMPRESA").clear();
  QStringList cols;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      cols = colunas(F_PesquisaGlobal->Query);
      ASSERT_TRUE(F_PesquisaGlobal->Query.locate(QStringLiteral("Código Empresa"), 1));
      F_PesquisaGlobal->B_OK->Click();
    });
    QTest::keyClick(d()->DBEdtCodigoEmpresa, Qt::Key_F3);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(cols, QStringList({QStringLiteral("Código Empresa"), QStringLiteral("Razão Social")}));
  EXPECT_EQ(f("CODIGO_EMPRESA").asString(), QStringLiteral("1"));
  EXPECT_EQ(f("RAZAO_SOCIAL_EMPRESA").asString(), QStringLiteral("Frigorífico Vale Verde"));
  EXPECT_EQ(f("UF_EMPRESA").asString(), QStringLiteral("GO"));
}

// The partner's lookup: suppliers (or, on a return, customers) by name; the chosen one is looked up
// as if typed, even with the same code shown.
TEST_F(PesquisasTest, ParceiroPelaPesquisa) {
  novaNota();
  digitaESai(d()->DBEdtCategoria, QStringLiteral("1"));
  QStringList cols, nomes;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      cols = colunas(F_PesquisaGlobal5->Query);
      nomes = listados(F_PesquisaGlobal5->Query, QStringLiteral("Razão Social"));
      ASSERT_TRUE(F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), 10));
      F_PesquisaGlobal5->B_OK->Click();
    });
    d()->b_fornecedor->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(cols, QStringList({QStringLiteral("Razão Social"), QStringLiteral("Código"), QStringLiteral("CGC"), QStringLiteral("Fantasia")}));
  EXPECT_EQ(nomes, QStringList({QStringLiteral("Agropecuária Boa Vista Ltda"), QStringLiteral("Rações Inativas Ltda")}));
  EXPECT_EQ(f("CODIGO_FORNECEDOR").asString(), QStringLiteral("10"));
  EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));
  EXPECT_EQ(f("CGC_FORNECEDOR").asString(), QStringLiteral("44555666000107"));
  EXPECT_EQ(f("ID_ENTIDADE").asString(), QStringLiteral("910"));

  // Chosen again: looked up again (the name typed over comes back).
  f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("x"));
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      ASSERT_TRUE(F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), 10));
      F_PesquisaGlobal5->B_OK->Click();
    });
    QTest::keyClick(d()->DBEdtCodigoParceiro, Qt::Key_F3);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));

  // An inactive supplier chosen is refused as if typed.
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      ASSERT_TRUE(F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), 11));
      F_PesquisaGlobal5->B_OK->Click();
    });
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(d()->b_fornecedor->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(f("CODIGO_FORNECEDOR").isNull());
}

TEST_F(PesquisasTest, ClientePelaPesquisaNaDevolucao) {
  novaNota();
  digitaESai(d()->DBEdtCategoria, QStringLiteral("2"));
  ASSERT_EQ(d()->lblParceiro->text(), QStringLiteral("Cliente"));
  QStringList nomes;
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    nomes = listados(F_PesquisaGlobal5->Query, QStringLiteral("Razão Social"));
    ASSERT_TRUE(F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), 20));
    F_PesquisaGlobal5->B_OK->Click();
  });
  d()->b_fornecedor->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(nomes, QStringList({QStringLiteral("Mercado Central")}));
  EXPECT_EQ(f("CODIGO_CLIENTE").asString(), QStringLiteral("20"));
  EXPECT_EQ(f("ID_ENTIDADE").asString(), QStringLiteral("920"));
}

// The currency: chosen in its lookup (descriptions and codes), its description filled; a code
// without a currency leaves none.
TEST_F(PesquisasTest, MoedaPelaPesquisaEDigitada) {
  novaNota();
  QStringList cols;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      cols = colunas(F_PesquisaGlobal->Query);
      ASSERT_TRUE(F_PesquisaGlobal->Query.locate(QStringLiteral("Código"), 2));
      F_PesquisaGlobal->B_OK->Click();
    });
    QTest::keyClick(d()->DBEdtMoeda, Qt::Key_F3);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(cols, QStringList({QStringLiteral("Descrição"), QStringLiteral("Código")}));
  EXPECT_EQ(f("CODIGO_INDICE").asString(), QStringLiteral("2"));
  EXPECT_EQ(f("DESCRICAO_INDICE").asString(), QStringLiteral("Dólar"));
  digitaESai(d()->DBEdtMoeda, QStringLiteral("99"));
  EXPECT_TRUE(f("DESCRICAO_INDICE").isNull());
  digitaESai(d()->DBEdtMoeda, QStringLiteral("1"));
  EXPECT_EQ(f("DESCRICAO_INDICE").asString(), QStringLiteral("Real"));
}

// The requester: searched by name, its name filled; an inactive one is refused with its name kept.
TEST_F(PesquisasTest, SolicitantePelaPesquisaEInativo) {
  novaNota();
  QStringList nomes;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      F_PesquisaGlobal->Word_Search->setText(QStringLiteral("ana"));
      F_PesquisaGlobal->B_Pesquisa->Click();
      nomes = listados(F_PesquisaGlobal->Query, QStringLiteral("Nome"));
      ASSERT_TRUE(F_PesquisaGlobal->Query.locate(QStringLiteral("Código"), 5));
      F_PesquisaGlobal->B_OK->Click();
    });
    d()->btnPesquisaSolicitante->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(nomes, QStringList({QStringLiteral("ANA COMPRADORA")}));
  EXPECT_EQ(f("CODIGO_FUNCIONARIO").asString(), QStringLiteral("5"));
  EXPECT_EQ(f("NOME").asString(), QStringLiteral("ANA COMPRADORA"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(digitaESai(d()->DBEdtSolicitante, QStringLiteral("6")), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(f("NOME").asString(), QStringLiteral("BRUNO DESLIGADO"));
  digitaESai(d()->DBEdtSolicitante, QStringLiteral("77"));
  EXPECT_TRUE(f("NOME").isNull());
}

// Typing over the partner's code drops the commission account of the closing chosen for the old one;
// a partner only looked at keeps it.
TEST_F(PesquisasTest, ParceiroDigitadoLimpaContaDaComissao) {
  categoria(3, "Comissões", {QStringLiteral("VALIDA_COMISSAO=1"), QStringLiteral("VALIDA_COMISSAO_COMPRA=1")});
  novaNota();
  digitaESai(d()->DBEdtCategoria, QStringLiteral("3"));
  f("ID_CONTA_CORRENTE_AGENTE").setAsFloat(7);
  f("ID_CONTA_CORRENTE_ENTIDADE").setAsFloat(8);
  d()->Show();
  QApplication::setActiveWindow(d());
  d()->DBEdtCNPJParceiro->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(d()->DBEdtCNPJParceiro, QStringLiteral("1"));
  EXPECT_EQ(f("ID_CONTA_CORRENTE_AGENTE").asString(), QStringLiteral("7"));
  d()->DBEdtCodigoParceiro->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(d()->DBEdtCodigoParceiro->hasFocus());
  QTest::keyClicks(d()->DBEdtCodigoParceiro, QStringLiteral("1"));
  EXPECT_EQ(d()->DBEdtCodigoParceiro->text(), QStringLiteral("1"));
  EXPECT_TRUE(f("ID_CONTA_CORRENTE_AGENTE").isNull());
  EXPECT_TRUE(f("ID_CONTA_CORRENTE_ENTIDADE").isNull());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
