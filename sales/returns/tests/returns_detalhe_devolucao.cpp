// The return details of a receivable title: header, instructions, returned items and the agent's
// account in both modes; the read-only receivable title and the read-only re-billing order.
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include <stdexcept>
#include "sales/returns/TituloReceberConsulta.h"
#include "sales/returns/U_AprovacaoTituloPagarDetalhe.h"
#include "sales/returns/U_DevolucaoDigitacaoPedido.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/tests/pedidodevolucao.h"

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

// Decodes the literals as UTF-8, so accented captions and messages compare equal to the texts of
// the screens whatever the machine's locale.
QString u(const char* s) { return QString::fromUtf8(s); }

// Holds one details screen per test. Google Test builds a new fixture for each TEST_F, so the
// refresh counter starts at 0 every time, while the opener hook is global and has to be put back
// by TearDown.
class DetalheDevolucao : public LibraryTest {
 protected:
  // The base SetUp comes first because host and app are used right after it. The rows are inserted
  // before the screen exists, and the screen is left unshown so that each test can choose its mode
  // first.
  void SetUp() override {
    LibraryTest::SetUp();
    // Has to run before the inserts below, which refer to client 900, agent 90 and category 1
    // without creating them.
    cadastroPedidoDevolucao(host);
    // One order, 500, hangs on title 1000, with rows chosen to catch wrong queries. Invoice 4712
    // is inserted before 4711, so the sorted header cannot come from insertion order. The title's
    // relation to the order is inserted twice, so a join that repeats rows would show up. Item 3
    // has discount 0 and must stay out of the returned items. Account entry 3 has neither a
    // commission kind nor a release type.
    for (const char* s : {
             "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
             " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
             " SEQUENCIAL_REGIAO_VENDA, SITUACAO, DATA_EMISSAO) VALUES (500, '500', 1, 900, 90, 1, 10, 20, 30, 7, 'A', DATE '2026-12-01')",
             "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (1, 4712, 500)",
             "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (2, 4711, 500)",
             "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, CODIGO_REPRESENTANTE)"
             " VALUES (1000, 1, '4711-001', 90)",
             "INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (1000, 500)",
             "INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (1000, 500)",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (6, 'Abatimento')",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (9, 'Baixa')",
             "INSERT INTO ZORDA_FIN.REMESSA (SEQUENCIAL_REMESSA, NUMERO_REMESSA, DATA_REMESSA) VALUES (3, 41, DATE '2026-12-03')",
             "INSERT INTO ZORDA_FIN.RETORNO (SEQUENCIAL_RETORNO, DATA_RETORNO) VALUES (4, DATE '2026-12-04')",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
             " DATA, USUARIO_CRIACAO, COMPLEMENTO, OBSERVACAO, SEQUENCIAL_REMESSA, SEQUENCIAL_RETORNO)"
             " VALUES (1, 1000, 6, DATE '2026-12-02', 'ANA', '12,50', 'Devolvidas duas caixas', 3, 4)",
             "INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
             " DATA, USUARIO_CRIACAO) VALUES (2, 1000, 9, DATE '2026-12-05', 'BRUNO')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (11, 110, 'Costela')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (12, 120, 'Alcatra')",
             "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (13, 130, 'Picanha')",
             "INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO) VALUES (3, 'Avaria')",
             "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_DEVOLVIDA,"
             " DESCONTO, TIPO_DEVOLUCAO, CODIGO_MOTIVO_DEVOLUCAO_VENDA) VALUES (1, 500, 11, 10, 2, 234.5, 'D', 3)",
             "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_DEVOLVIDA,"
             " DESCONTO, TIPO_DEVOLUCAO) VALUES (2, 500, 12, 5, 1, 2, 'O')",
             "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, DESCONTO)"
             " VALUES (3, 500, 13, 4, 0)",
             "INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) VALUES (1, 'Venda', 'C')",
             "INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, OPERACAO) VALUES (2, 'Estorno', 'D')",
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_ESPECIE_COMISSAO, DATA_CRIACAO,"
             " DOCUMENTO, VALOR_BASE, VALOR, ALIQUOTA_COMISSAO, TIPO_LIBERACAO, USUARIO) VALUES (1, 500, 1, DATE '2026-12-01', 'NF 4711', 12000, 360, 3, 'C', 'ANA')",
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, SEQUENCIAL_ESPECIE_COMISSAO, DATA_CRIACAO,"
             " DOCUMENTO, VALOR_BASE, VALOR, ALIQUOTA_COMISSAO, TIPO_LIBERACAO) VALUES (2, 500, 2, DATE '2026-12-02', 'DEV 1', 1000, -30, 3, 'D')",
             "INSERT INTO ZORDA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, DATA_CRIACAO, DOCUMENTO, VALOR_BASE, VALOR)"
             " VALUES (3, 500, DATE '2026-12-03', 'AJ', 500, -10)",
         })
      host.execute(u(s));
    // Only created here. The tests fill in its mode fields and then call FormShow themselves, so
    // those fields are set by the time the screen reads them.
    tela = zorda::ui::create<TF_AprovacaoTituloPagarDetalhe>(&app);
  }
  void TearDown() override {
    // The tests store lambdas here that capture their own locals by reference. Left in place, the
    // hook would point at dead variables and the next test would not start without an opener.
    abreTituloReceberConsulta = nullptr;
    // Freed before the base TearDown, because the screen was created on the base's app and its
    // queries may still be open.
    tela->Free();
    LibraryTest::TearDown();
  }
  // The rows of a grid's dataset as "a|b|c" lines of the shown texts.
  static QString linhas(zorda::data::DataSet& d, std::initializer_list<const char*> campos) {
    QStringList out;
    // A closed dataset gets its own text, so it cannot pass for an open one without rows, which
    // gives an empty string.
    if (!d.isActive())
      return QStringLiteral("<fechado>");
    d.first();
    while (!d.eof()) {
      QStringList l;
      // Takes the formatted text and not the stored value, so the expectations also pin the
      // display format: 12000 is compared as "12.000,00".
      for (const char* c : campos)
        l << d.fieldByName(QString::fromUtf8(c)).displayText();
      out << l.join(u'|');
      d.next();
    }
    // Leaves the cursor on the first row again. The walk moves the screen's own dataset, not a
    // copy.
    d.first();
    return out.join(u'\n');
  }
  // Order, invoices, title and agent in that order, joined by bars. Four empty captions therefore
  // read "|||".
  QString cabecalho() const {
    return QStringList{tela->DBText_Pedido->Caption(), tela->DBText_NotaFiscal->Caption(), tela->DBText_Titulo->Caption(),
                       tela->DBText_Agente->Caption()}
        .join(u'|');
  }
  // Puts the screen in list mode on a title of company 1 and loads it. It may be called again in
  // the same test to load another title into the same screen.
  void listaDoTitulo(double titulo) {
    tela->aprovacao.codigo_empresa = 1;
    tela->aprovacao.sequencial_titulo_receber = titulo;
    // Stands for the approval list's refresh and just counts its runs. Showing the screen does not
    // run it: the count is still 1 after the first click in the list mode test.
    tela->aprovacao.reativaAtualizacao = [this] { ++atualizacoes; };
    tela->FormShow(tela);
  }
  TF_AprovacaoTituloPagarDetalhe* tela = nullptr;
  int atualizacoes = 0;
};

}  // namespace

// List mode: the approval list's title shows its order, invoices, number and agent; the instructions
// with user, description, complement and observation; the items with a discount (kind "O" without a
// kind text), their reason and the commission discounts; the account with its totals.
TEST_F(DetalheDevolucao, ModoListaMostraODetalheDoTitulo) {
  listaDoTitulo(1000);
  EXPECT_EQ(tela->Caption(), u("Detalhes da Devolução"));
  // The invoices come in ascending order and once each despite the doubled relation row, and agent
  // 90 is padded to eight digits.
  EXPECT_EQ(cabecalho(), u("500|4711, 4712|4711-001|00000090 - Agente Dois"));
  EXPECT_EQ(tela->PageControl1->ActivePage(), tela->TabInstrucoes);
  EXPECT_TRUE(tela->b_imprime->isEnabled());
  EXPECT_EQ(tela->b_detalhe->Caption(), u("&Título Receber"));
  // The second instruction has no complement, observation, remittance or return file, yet it must
  // still be listed. Its last four columns are empty, hence the four closing bars.
  EXPECT_EQ(linhas(tela->Q_Instrucao, {"USERNAME", "DESCRICAO", "COMPLEMENTO", "OBSERVACAO_MOSTRAR", "NUMERO_REMESSA", "SEQUENCIAL_RETORNO"}),
            u("ANA|Abatimento|12,50|Devolvidas duas caixas|41|4\nBRUNO|Baixa||||"));
  // The total 236,5 is 234.5 + 2 and repeats on both rows. The commission discount of -40 equals
  // the account's two negative entries, -30 and -10, and is also the same on both rows. Picanha is
  // absent because its discount is 0.
  EXPECT_EQ(linhas(tela->Q_Comissao, {"Produto", "Qtd Devolvida", "Desconto", "DESCONTO_TOTAL", "Motivo", "Desc. Comissão", "TIPO_DEVOLUÇÃO"}),
            u("Costela|2,00|234,50|236,5|Avaria|-40,00|Devolução\nAlcatra|1,00|2,00|236,5||-40,00|"));
  // The entry without a commission kind is shown as "C" even though its value is negative, which
  // decides where it counts in the totals below.
  EXPECT_EQ(linhas(tela->Q_ContaCorrente, {"TIPO", "DOCUMENTO", "VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "USUARIO"}),
            u("C|NF 4711|360,00|12.000,00|3,00|ANA\nD|DEV 1|-30,00|1.000,00|3,00|\nC|AJ|-10,00|500,00||"));
  // The totals follow the shown kind, not the sign. The "C" entries give a base of 12000 + 500 =
  // 12500 and a commission of 360 - 10 = 350. The "D" entry gives the reversal of -30, and its
  // base of 1000 is left out of the order's value.
  EXPECT_EQ(QStringList({tela->DBText_ValorPedido->Caption(), tela->DBText_ValorComissao->Caption(), tela->DBText_ExtornoComissao->Caption()})
                .join(u'|'),
            u("12.500,00|350,00|-30,00"));
}

// A title without agent gives an empty header and, in list mode, empty tabs; a title related to no
// order shows the title with the order's parts empty.
TEST_F(DetalheDevolucao, TituloSemAgenteOuSemPedido) {
  // Title 1001 gets an order and an instruction of its own, so the empty tabs below can only come
  // from the absent agent and not from a lack of rows.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO) VALUES (1001, 1, 'X-1')"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO) VALUES (1001, 500)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
                              " CODIGO_INSTRUCAO_COBRANCA, DATA) VALUES (3, 1001, 6, DATE '2026-12-02')"));
  listaDoTitulo(1001);
  EXPECT_EQ(cabecalho(), u("|||"));
  EXPECT_TRUE(tela->Q_Instrucao.isEmpty());
  EXPECT_TRUE(tela->Q_Comissao.isEmpty());
  EXPECT_TRUE(tela->Q_ContaCorrente.isEmpty());

  // The opposite case: an agent but no relation to an order. It is loaded into the screen that has
  // just shown 1001, so the header must be replaced as well.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, CODIGO_REPRESENTANTE)"
                              " VALUES (1002, 1, 'Y-1', 90)"));
  listaDoTitulo(1002);
  EXPECT_EQ(cabecalho(), u("||Y-1|00000090 - Agente Dois"));
  EXPECT_TRUE(tela->Q_Comissao.isEmpty());
  EXPECT_TRUE(tela->Q_ContaCorrente.isEmpty());
}

// History mode reads the caller's title and the editor's order, and "&Pedido" stays disabled.
TEST_F(DetalheDevolucao, ModoHistorico) {
  // Order 777 exists only as this account entry, while title 1000 belongs to order 500. The two
  // sources can thus be told apart: header and instructions must follow the title, items and
  // account the order.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_PEDIDO, VALOR_BASE, VALOR)"
                              " VALUES (9, 777, 10, 1)"));
  tela->titulo_historico = true;
  tela->titulo_caller = 1000;
  tela->pedido_historico = 777;
  tela->FormShow(tela);
  EXPECT_FALSE(tela->b_imprime->isEnabled());
  EXPECT_EQ(cabecalho(), u("500|4711, 4712|4711-001|00000090 - Agente Dois"));
  EXPECT_EQ(tela->Q_Instrucao.recordCount(), 2);
  EXPECT_TRUE(tela->Q_Comissao.isEmpty());
  EXPECT_EQ(linhas(tela->Q_ContaCorrente, {"VALOR_BASE", "VALOR"}), u("10,00|1,00"));
  ScriptedMessages msgs;
  tela->b_imprime->Click();  // disabled: nothing opens
  EXPECT_EQ(msgs.verify(), QString());
}

// "&Título Receber" in list mode: the approval list's company and title reach the opener, and the
// list's refresh runs again afterwards, also when the opener fails or no receivable screen is installed.
TEST_F(DetalheDevolucao, TituloReceberModoLista) {
  listaDoTitulo(1000);
  {
    // No opener is set at this point, so the click must end in the error message. The refresh is
    // still expected to run once.
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError,
                       u("Título Receber ainda não está disponível: a tela \"Títulos a Receber\" (TF_Titulo_Receber_Novo) não está instalada."));
    tela->b_detalhe->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(atualizacoes, 1);
  }
  QStringList chamadas;
  abreTituloReceberConsulta = [&](TComponent* owner, double empresa, double titulo) {
    // The last number is the refresh count at the moment of the call. It is still 1 from the
    // earlier click, which proves that the refresh runs after the opener and not before it.
    chamadas << QStringLiteral("%1 %2 %3 %4").arg(owner == tela).arg(empresa).arg(titulo).arg(atualizacoes);
  };
  // The menu entry must take the same path as the button.
  tela->TituloReceber1->Click();
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("1 1 1000 1")});
  EXPECT_EQ(atualizacoes, 2);
  EXPECT_EQ(tela->TituloReceber1->ShortCut, ShortCut('T', Qt::ControlModifier));
  // The exception has to reach the caller of Click, and the refresh must run all the same, taking
  // the count from 2 to 3.
  abreTituloReceberConsulta = [](TComponent*, double, double) { throw std::runtime_error("falhou"); };
  EXPECT_THROW(tela->b_detalhe->Click(), std::runtime_error);
  EXPECT_EQ(atualizacoes, 3);
}

// History mode: the connection's company and the caller's title; no refresh is touched.
TEST_F(DetalheDevolucao, TituloReceberModoHistorico) {
  tela->titulo_historico = true;
  tela->titulo_caller = 1000;
  tela->pedido_historico = 500;
  // Set on purpose although history mode should ignore it: a count of 0 then means it was not
  // called, not that there was nothing to call.
  tela->aprovacao.reativaAtualizacao = [this] { ++atualizacoes; };
  tela->FormShow(tela);
  QStringList chamadas;
  abreTituloReceberConsulta = [&](TComponent* owner, double empresa, double titulo) {
    chamadas << QStringLiteral("%1 %2 %3").arg(owner == tela).arg(empresa).arg(titulo);
  };
  tela->b_detalhe->Click();
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("1 1 1000")});
  EXPECT_EQ(atualizacoes, 0);
}

// "&Pedido" shows the title's order read-only in the re-billing order editor: every control disabled
// but "Sair"; leaving writes nothing (the items here have no price, which would offer to delete the
// order when a re-billing order is left) and frees the editor and the wizard that held the order.
TEST_F(DetalheDevolucao, PedidoSomenteLeitura) {
  listaDoTitulo(1000);
  ScriptedMessages msgs;
  // The handler runs while the modal editor is open, inside the Click further down, so it has to
  // be registered first.
  msgs.expectModal(QStringLiteral("TF_DevolucaoDigitacaoPedido"), [&](TForm& f) {
    auto& editor = static_cast<TF_DevolucaoDigitacaoPedido&>(f);
    // Checked before the wizard is dereferenced. Inside a lambda an ASSERT leaves only the lambda,
    // so the checks after the Click still run.
    ASSERT_NE(F_DevolucaoMercadoriaAssistente.get(), nullptr);
    zorda::data::Query& p = F_DevolucaoMercadoriaAssistente->Q_Pedido;
    EXPECT_EQ(p.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asString(), QStringLiteral("500"));
    EXPECT_EQ(F_DevolucaoMercadoriaAssistente->devolucao()->empresa_devolucao, 1);
    EXPECT_TRUE(editor.DBEdit4->isReadOnly());
    EXPECT_TRUE(editor.DBGrid1->ReadOnly);
    EXPECT_FALSE(editor.b_adiciona->isEnabled());
    EXPECT_TRUE(editor.B_Sair->isEnabled());
    editor.B_Sair->Click();
  });
  tela->b_imprime->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(F_DevolucaoDigitacaoPedido.get(), nullptr);
  EXPECT_EQ(F_DevolucaoMercadoriaAssistente.get(), nullptr);
  // The counts are those of the SetUp rows, one order and three items, so leaving the editor has
  // neither deleted nor added any.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO")), QStringLiteral("1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO")), QStringLiteral("3"));
}

// The re-billing order editor's "&Devolução" (shown when a caller sets Historico_Pedido) opens the
// details in history mode on its order and the caller's title.
TEST_F(DetalheDevolucao, DevolucaoDoEditorAbreOHistorico) {
  // The wizard receives the address of this local, so it has to be freed before the test returns.
  DevolucaoEmAndamento devolucao;
  devolucao.empresa_devolucao = 1;
  auto* w = zorda::ui::create<TF_DevolucaoMercadoriaAssistente>(&app, &devolucao);
  auto* editor = zorda::ui::create<TF_DevolucaoDigitacaoPedido>(&app, w);
  w->abrePedido(500);
  // Both history fields are set before FormShow, after which the button's state is checked.
  editor->Historico_Pedido = true;
  editor->titulo_receber_historico = 1000;
  editor->FormShow(editor);
  // The editor is never really shown here, and isVisible() would be false for a button in an
  // unshown window. isHidden() tells whether the button itself was hidden.
  EXPECT_FALSE(editor->b_devolucao->isHidden());
  EXPECT_TRUE(editor->b_devolucao->isEnabled());
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_AprovacaoTituloPagarDetalhe"), [&](TForm& f) {
    auto& d = static_cast<TF_AprovacaoTituloPagarDetalhe&>(f);
    EXPECT_EQ(F_AprovacaoTituloPagarDetalhe.get(), &d);
    EXPECT_TRUE(d.titulo_historico);
    EXPECT_FALSE(d.b_imprime->isEnabled());
    EXPECT_EQ(d.DBText_Titulo->Caption(), QStringLiteral("4711-001"));
    EXPECT_EQ(d.Q_Comissao.recordCount(), 2);
    d.Close();
  });
  editor->b_devolucao->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(F_AprovacaoTituloPagarDetalhe.get(), nullptr);
  // The editor was created on top of the wizard, so it goes first.
  editor->Free();
  w->Free();
}

int main(int argc, char** argv) {
  // Qt picks its platform plugin when QApplication is constructed, so this must be set before.
  // With "offscreen" the tests need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication a(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
