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
  EXPECT_EQ(f("CGC_FORNECEDOR").asString(), QStringLiteral("44555666000181"));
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

// On a complement, a partner chosen other than the one shown drops the origin invoice, with the
// warning that it is not that partner's.
TEST_F(PesquisasTest, ParceiroPelaPesquisaLimpaANotaDeOrigem) {
  fornecedor(14, "Frigorífico Irmão Ltda", "44555666000181", 1);
  categoria(6, "Complemento de preço", {QStringLiteral("NOTA_COMPLEMENTO=1")});
  novaNota();
  digitaESai(d()->DBEdtCategoria, QStringLiteral("6"));
  ASSERT_FALSE(d()->DBEdtNotaComplemento->isHidden());
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  f("NOTA_COMPLEMENTO").setAsString(QStringLiteral("123"));
  f("SERIE_COMPLEMENTO").setAsString(QStringLiteral("1"));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    ASSERT_TRUE(F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), 14));
    F_PesquisaGlobal5->B_OK->Click();
  });
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("A Nota Fiscal de origem informada não pertence a esse fornecedor!"), mrYes);
  d()->b_fornecedor->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(f("CODIGO_FORNECEDOR").asString(), QStringLiteral("14"));
  EXPECT_TRUE(f("NOTA_COMPLEMENTO").isNull());
  EXPECT_TRUE(f("SERIE_COMPLEMENTO").isNull());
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


// A return entry's dates and product value follow its customer-return report: locked while one is
// tied (the category printing the invoice), the value zeroed to be filled from a report otherwise.
// The financial rule shows from the system's start day on.
TEST_F(PesquisasTest, DatasEValoresDaDevolucaoComBoletim) {
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (300, 4500, 100)");
  nota(600, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2")});
  nota(601, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2")});
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, SEQUENCIAL_NOTA_ENTRADA,"
       " GERA_RECEPCAO_FISICA) VALUES (1, 100, 'I', 600, 0)");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_NOVA_DEV_FINANCEIRA = TRUNC(SYSDATE) - 5");
  const auto abre = [this](int seq) {
    posiciona(seq);
    preparaEditor();
    q().edit();
    d()->SetsolicitarBoletimOcorrencia(1);
  };
  abre(600);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "));
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "));
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "));
    d()->DBDataEntrada->OnEnter(d()->DBDataEntrada);
    d()->DBDataEmissao->OnEnter(d()->DBDataEmissao);
    EXPECT_THROW(d()->DBEdtTotalProdutos->OnEnter(d()->DBEdtTotalProdutos), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(d()->DBDataEntrada->ReadOnly());
  EXPECT_TRUE(d()->DBDataEmissao->ReadOnly());
  EXPECT_EQ(f("TOTAL_PRODUTOS").asFloat(), 100);
  q().cancel();

  abre(601);
  {
    ScriptedMessages script;
    d()->DBDataEntrada->OnEnter(d()->DBDataEntrada);
    d()->DBEdtTotalProdutos->OnEnter(d()->DBEdtTotalProdutos);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_FALSE(d()->DBDataEntrada->ReadOnly());
  EXPECT_EQ(d()->old_total_produtos, 100);
  EXPECT_EQ(f("TOTAL_PRODUTOS").asFloat(), 0);
  // The financial rule by the entry date shown.
  d()->DBDataEntrada->setDate(QDate::currentDate().addDays(-6));
  d()->DBDataEntrada->OnExit(d()->DBDataEntrada);
  EXPECT_TRUE(d()->rgRegraFinanceira->isHidden());
  d()->DBDataEntrada->setDate(QDate::currentDate().addDays(-5));
  d()->DBDataEntrada->OnExit(d()->DBDataEntrada);
  EXPECT_FALSE(d()->rgRegraFinanceira->isHidden());
}

// The partner's fields show grey "Código" and "CNPJ" while both are empty; entering one gives the
// real field; a partner keeps the real fields in front.
TEST_F(PesquisasTest, MarcadoresDoParceiro) {
  novaNota();
  d()->Show();
  QApplication::processEvents();
  const auto naFrente = [this](QWidget* campo) {
    QWidget* pai = campo->parentWidget();
    return pai->childAt(campo->geometry().center());
  };
  // The show focuses the partner's code; the user moves on to the company.
  EXPECT_EQ(naFrente(d()->DBEdtCodigoParceiro), d()->DBEdtCodigoParceiro);
  d()->DBEdtCodigoEmpresa->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(naFrente(d()->DBEdtCodigoParceiro), d()->edtPlaceholderCodigo);
  EXPECT_EQ(naFrente(d()->DBEdtCNPJParceiro), d()->edtPlaceholderCNPJ);
  EXPECT_EQ(d()->edtPlaceholderCNPJ->Text(), QStringLiteral("CNPJ"));
  d()->edtPlaceholderCodigo->OnEnter(d()->edtPlaceholderCodigo);
  EXPECT_EQ(naFrente(d()->DBEdtCodigoParceiro), d()->DBEdtCodigoParceiro);
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  EXPECT_EQ(naFrente(d()->DBEdtCodigoParceiro), d()->DBEdtCodigoParceiro);
  EXPECT_EQ(naFrente(d()->DBEdtCNPJParceiro), d()->DBEdtCNPJParceiro);
  // Emptied and left: the marks again.
  d()->DBEdtCodigoParceiro->setFocus();
  QApplication::processEvents();
  d()->DBEdtCodigoParceiro->setText(QString());
  d()->DBEdtCodigoParceiro->UpdateRecord();
  d()->DBEdtCodigoEmpresa->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(naFrente(d()->DBEdtCodigoParceiro), d()->edtPlaceholderCodigo);
}

// The closings an invoice pays: the process started ten days ago at noon; supplier 10's entity is
// agent 30's, supplier 11's agent 31's.
class FechamentosTest : public PesquisasTest {
 protected:
  void SetUp() override {
    PesquisasTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_FECHAMENTO_COMISSAO = TRUNC(SYSDATE) - 10 + 12 / 24,"
         " INI_FECHAMENTO_COMISSAO_COMPRA = TRUNC(SYSDATE) - 10 + 12 / 24");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA, ID_ENTIDADE) VALUES (30, 'Agente Boa Vista', 910)");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA, ID_ENTIDADE) VALUES (31, 'Agente Inativo', 911)");
    // id, agent, created (days after the start day, as a fraction), calculated
    agente(100, 30, "1", "1");
    agente(101, 30, "8 / 24", "1");  // the start day, before noon
    agente(102, 30, "1", "NULL");
    agente(103, 30, "1", "1");
    agente(104, 31, "1", "1");
    nota(500, {QStringLiteral("ID_CONTA_CORRENTE_AGENTE=103"), QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE=203")});
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, GERAR_TITULO) VALUES (1, 'Sem título', 0)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, GERAR_TITULO) VALUES (2, 'Com título', 1)");
    // id, entity, type, species, payable, calculated, origin
    entidade(200, 910, "CG", 1, "NULL", "1", "NULL");
    entidade(201, 910, "FG", 1, "NULL", "1", "NULL");
    entidade(202, 910, "CG", 2, "NULL", "1", "NULL");
    entidade(203, 910, "CG", 1, "NULL", "1", "NULL");
    entidade(204, 910, "CG", 1, "NULL", "NULL", "'E'");
    entidade(205, 911, "CG", 1, "NULL", "1", "NULL");
    entidade(206, 910, "CG", 1, "9", "1", "NULL");
    categoria(3, "Comissão de venda", {QStringLiteral("VALIDA_COMISSAO=1")});
    categoria(4, "Comissão de compra", {QStringLiteral("VALIDA_COMISSAO_COMPRA=1")});
    categoria(5, "Frete de compra", {QStringLiteral("VALIDA_FECHAMENTO_FRETE_COMPRA=1")});
  }
  void agente(int id, int representante, const char* dias, const char* historico) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, CODIGO_REPRESENTANTE, VALOR,"
                        " DATA_CRIACAO, ID_HISTORICO_CALCULO_COMISSAO) VALUES (%1, %2, 50, TRUNC(SYSDATE) - 10 + %3, %4)")
             .arg(id).arg(representante).arg(QLatin1String(dias), QLatin1String(historico)));
  }
  void entidade(int id, int ent, const char* tipo, int especie, const char* titulo, const char* historico, const char* origem) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, VALOR, TIPO,"
                        " SEQUENCIAL_ESPECIE_COMISSAO, SEQUENCIAL_TITULO_PAGAR, DATA_CRIACAO, ID_HISTORICO_COMISSAO_ENTIDADE, ORIGEM)"
                        " VALUES (%1, %2, 75, '%3', %4, %5, TRUNC(SYSDATE) - 9, %6, %7)")
             .arg(id).arg(ent).arg(QLatin1String(tipo)).arg(especie).arg(QLatin1String(titulo), QLatin1String(historico),
                                                                         QLatin1String(origem)));
  }
  void notaDoFornecedor(int categoriaNota) {
    novaNota();
    digitaESai(d()->DBEdtCategoria, QString::number(categoriaNota));
    d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
    digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  }
  // The closings the lookup behind `botao` offers, the first of `escolha` chosen (none: cancelled).
  QStringList oferecidos(TSpeedButton* botao, int escolha = 0) {
    QStringList out;
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      out = listados(F_PesquisaGlobal5->Query, QStringLiteral("Código Fechamento Comissão"));
      if (escolha && F_PesquisaGlobal5->Query.locate(QStringLiteral("Código Fechamento Comissão"), escolha))
        F_PesquisaGlobal5->B_OK->Click();
      else
        F_PesquisaGlobal5->B_Cancela->Click();
    });
    botao->Click();
    EXPECT_EQ(script.verify(), QString());
    out.sort();
    return out;
  }
  // A closing typed into `e` and left: what differs from the warning expected (empty: none).
  QString recusa(TDBEdit* e, const QString& codigo, const QString& mensagem) {
    ScriptedMessages script;
    if (!mensagem.isEmpty())
      script.expectMessage(TMsgDlgType::mtWarning, mensagem);
    digitaESai(e, codigo);
    return script.verify();
  }
};

TEST_F(FechamentosTest, FechamentoDoAgente) {
  novaNota();
  digitaESai(d()->DBEdtCategoria, QStringLiteral("3"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Informe o Fornecedor!"));
    d()->SbtContaCorrente->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  // Offered by the start day (101 too), never one without calculation or held by another invoice.
  EXPECT_EQ(oferecidos(d()->SbtContaCorrente, 100), QStringList({QStringLiteral("100"), QStringLiteral("101")}));
  EXPECT_EQ(f("ID_CONTA_CORRENTE_AGENTE").asString(), QStringLiteral("100"));
  struct Caso {
    const char* codigo;
    const char* mensagem;
  } casos[] = {
      {"100", ""},
      {"101", "Comissão de Fechamento inválida ou não foi fechada a comissão!"},  // before the start's hour
      {"102", "Comissão de Fechamento inválida ou não foi fechada a comissão!"},
      {"103", "Comissão de Fechamento inválida ou não foi fechada a comissão!"},
      {"104", "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(recusa(d()->DBContaCorrente, QLatin1String(c.codigo), QString::fromUtf8(c.mensagem)), QString()) << c.codigo;
    EXPECT_EQ(f("ID_CONTA_CORRENTE_AGENTE").asString(), *c.mensagem ? QString() : QLatin1String(c.codigo)) << c.codigo;
  }
}

TEST_F(FechamentosTest, FechamentoDaEntidadeComissaoEFrete) {
  const QString naoLocalizado = QStringLiteral(
      "Código de Fechamento não Localizado!\rVerifique se %1\rSe este fechamento já foi relacionado a um outra Nota Entrada ou \r"
      "Se está setado a Data de Início do Processo de Fechamento de %2 no Config do Sistema ou \r"
      "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!");
  const QString comissao = naoLocalizado.arg(QStringLiteral("a Comissão Compra foi fechada ou "), QStringLiteral("Comissão de Compra"));
  const QString frete = naoLocalizado.arg(QStringLiteral("o Frete Compra foi fechado ou "), QStringLiteral("Frete Compra"));
  notaDoFornecedor(4);
  EXPECT_EQ(oferecidos(d()->b_comissaoentidade, 204), QStringList({QStringLiteral("200"), QStringLiteral("204")}));
  EXPECT_EQ(f("ID_CONTA_CORRENTE_ENTIDADE").asString(), QStringLiteral("204"));
  struct Caso {
    const char* codigo;
    QString mensagem;
  } casos[] = {
      {"200", QString()},
      {"201", comissao},  // a freight closing
      {"202", comissao},  // its species makes its own payable
      {"203", comissao},  // held by another invoice
      {"206", comissao},  // has a payable
      {"205", QStringLiteral("Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!")},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(recusa(d()->DBE_ComissaoEntidade, QLatin1String(c.codigo), c.mensagem), QString()) << c.codigo;
    EXPECT_EQ(f("ID_CONTA_CORRENTE_ENTIDADE").asString(), c.mensagem.isEmpty() ? QLatin1String(c.codigo) : QString()) << c.codigo;
  }
  q().cancel();
  notaDoFornecedor(5);
  EXPECT_EQ(oferecidos(d()->b_comissaoentidade), QStringList({QStringLiteral("201")}));
  EXPECT_EQ(recusa(d()->DBE_ComissaoEntidade, QStringLiteral("200"), frete), QString());
  EXPECT_EQ(recusa(d()->DBE_ComissaoEntidade, QStringLiteral("201"), QString()), QString());
  EXPECT_EQ(f("ID_CONTA_CORRENTE_ENTIDADE").asString(), QStringLiteral("201"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
