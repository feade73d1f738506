// The return details' "&Título Receber" through the opener the library installs: the approval list's
// title in the receivable editor, nothing in it editable but "Sair", the list freed and the approval
// list's refresh running again afterwards.
#include "finance/receivables/U_Titulo_Receber_Consulta.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/U_ZORDA.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "sales/returns/TituloReceberConsulta.h"
#include "sales/returns/U_AprovacaoTituloPagarDetalhe.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>

using namespace zorda::finance::receivables;
using namespace zorda::ui;

namespace {

// The two titles differ in company, number and value: 1000 belongs to company 2 and 1001 to
// company 1. The screen asks for 1000 under company 2, so an opener that ignored the key or the
// company would show a second record or the wrong number.
class TituloConsulta : public LibraryTest {
 protected:
  // The base SetUp comes first because the inserts run through its host connection. The opener is
  // installed last, once the rows it will read exist.
  void SetUp() override {
    LibraryTest::SetUp();
    // Each list element is one statement; the long title inserts are adjacent literals that join
    // into one, so a comma slipped between them would cut the SQL in two. USER is resolved by the
    // database, which makes the employee and the creator of the titles the connected user.
    for (const char* s : {
             "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, PLANO_CONTAS_UNIFICADO) VALUES (55, 1, 2, 0)",
             "INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')",
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico Um', 1)",
             "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, 'Filial Dois', 1)",
             "INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (2)",
             "INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'Duplicata')",
             "INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Receitas', 'R')",
             "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (300, 'Vendas Diversas', 1)",
             "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (50, 10, 'Cliente Ativo', 1)",
             "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (10, 'Cliente Ativo Abc', 50)",
             "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_TITULO_RECEBER) VALUES (1, 'Usuario', USER, 1)",
             // A manual title, which the editor would otherwise open for editing; and one of the other company.
             "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,"
             " NUMERO_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ORIGEM,"
             " CODIGO_INDICE, USUARIO_CRIACAO, MANUAL) VALUES (1000, 2, 2, 1, 'DEV-1000', 10, 300, DATE '2026-12-01', DATE '2027-01-15',"
             " DATE '2027-01-15', 180.4, 'D', 1, USER, 1)",
             "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO,"
             " NUMERO_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, ORIGEM,"
             " CODIGO_INDICE, USUARIO_CRIACAO, MANUAL) VALUES (1001, 1, 1, 1, 'OUTRA-1001', 10, 300, DATE '2026-12-01', DATE '2027-01-15',"
             " DATE '2027-01-15', 99, 'D', 1, USER, 1)",
         })
      host.execute(QString::fromUtf8(s));
    InstalaTituloReceberConsulta(true);
  }
  // The opener is withdrawn before the base fixture goes, so the hook does not outlive the test's
  // database. After SemOAbridorNadaFicaInstalado this is the second withdrawal in a row, so
  // uninstalling has to bear repetition.
  void TearDown() override {
    InstalaTituloReceberConsulta(false);
    LibraryTest::TearDown();
  }
  // Enabled alone is not enough for a text or spin field, which may be enabled and still
  // read-only. Buttons and other widgets have no such state, so for them isEnabled decides; Qt
  // also reports it false when a parent is disabled.
  static bool editavel(QWidget* w) {
    if (!w->isEnabled())
      return false;
    if (auto* e = dynamic_cast<QLineEdit*>(w))
      return !e->isReadOnly();
    if (auto* d = dynamic_cast<QAbstractSpinBox*>(w))
      return !d->isReadOnly();
    return true;
  }
};

TEST_F(TituloConsulta, TituloReceberAbreOTituloSomenteLeitura) {
  using zorda::sales::returns::TF_AprovacaoTituloPagarDetalhe;
  auto* tela = zorda::ui::create<TF_AprovacaoTituloPagarDetalhe>(&app);
  int atualizacoes = 0;
  tela->aprovacao.codigo_empresa = 2;
  tela->aprovacao.sequencial_titulo_receber = 1000;
  // The lambda holds a reference to the local counter, so the screen must not call it after this
  // test ends. The count is read as 0 while the editor is open and as 1 after it closes, which
  // fixes the moment of the refresh.
  tela->aprovacao.reativaAtualizacao = [&] { ++atualizacoes; };
  ScriptedMessages msgs;
  // Set by the modal handler and checked afterwards: an ASSERT inside the handler leaves just the
  // lambda, and expectations in a handler that never ran would fail nothing.
  bool visto = false;
  msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [&](TForm& f) {
    auto& ed = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
    visto = true;
    ASSERT_NE(F_Titulo_Receber_Novo.get(), nullptr);
    EXPECT_EQ(F_Titulo_Receber_Novo->Owner(), tela);
    EXPECT_EQ(ed.MainTable->recordCount(), 1);
    EXPECT_EQ(ed.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("DEV-1000"));
    EXPECT_EQ(ed.edNumero->text(), QStringLiteral("DEV-1000"));
    EXPECT_EQ(atualizacoes, 0);
    // The element type is spelled out because the pointers are of different widget classes, from
    // which a braced list could not deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{ed.edNumero, ed.edCliente, ed.edValor, ed.edVencimento, ed.edEmpenho, ed.b_cliente,
                                                      ed.B_Grava, ed.B_Novo, ed.btnAprovacao})
      EXPECT_FALSE(editavel(w)) << w->objectName().toStdString();
    EXPECT_TRUE(ed.RG_Origem->ReadOnly() || !ed.RG_Origem->isEnabled());
    // isHidden tells the widget's own state, whereas isVisible would also be false for a widget
    // whose parent is not shown.
    EXPECT_TRUE(ed.b_parcela->isHidden());
    EXPECT_FALSE(ed.Novo1->Visible);
    EXPECT_FALSE(ed.Grava1->Visible);
    EXPECT_TRUE(ed.B_Sair->isEnabled());
    // The handler has to end the modal itself, and does so by the one button the test expects to
    // be enabled.
    ed.B_Sair->Click();
  });
  tela->b_detalhe->Click();
  EXPECT_TRUE(visto);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(atualizacoes, 1);
  // The list is gone with its editor; the title is as it was.
  EXPECT_EQ(F_Titulo_Receber_Novo.get(), nullptr);
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1000")),
            QStringLiteral("DEV-1000|180.4"));
  // Freed while the counter captured by its refresh callback is still in scope.
  tela->Free();
}

// Once the library is gone the return details refuse again.
TEST_F(TituloConsulta, SemOAbridorNadaFicaInstalado) {
  EXPECT_TRUE(bool(zorda::sales::returns::abreTituloReceberConsulta));
  InstalaTituloReceberConsulta(false);
  EXPECT_FALSE(bool(zorda::sales::returns::abreTituloReceberConsulta));
}

}  // namespace

// The test needs its own main because Qt requires a QApplication before the first widget is
// created, and the fixtures create forms.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
