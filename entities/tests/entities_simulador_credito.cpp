// The credit simulator: a value in the quantity of a crop at a base date, in hectares and kilograms,
// opened from a credit request of an agribusiness company.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Credito_Editores.h"
#include "entities/customer/U_Simulador_Credito.h"
#include "entities/tests/entitiestest.h"

#include <QApplication>

namespace {

// Decodes the literal as UTF-8, so an accented message compares equal to the program's text
// whatever the platform's own encoding is.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;
using zorda::ui::mrNo;

// Three crops cover the cases of the calculation: crop 10 has yield and price, crop 20 a yield of
// 0, crop 30 no price row. The tests type CODIGO_CULTURA (10, 20, 30), never ID_CULTURA (1, 2, 3),
// which only joins the price rows.
class Simulador : public EntidadeTest {
 protected:
  // The base SetUp comes first, because app and the database that exec writes to come from it.
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_AGR.CULTURA (ID_CULTURA, CODIGO_CULTURA, DESCRICAO, CODIGO_UNIDADE_MEDIDA, MEDIA_PRODUTIVIDADE_HA,"
         " FATOR_CONVERSAO_KG) VALUES (1, 10, 'Soja', 'SC', 60, 60)");
    exec("INSERT INTO ZORDA_AGR.CULTURA (ID_CULTURA, CODIGO_CULTURA, DESCRICAO, CODIGO_UNIDADE_MEDIDA, MEDIA_PRODUTIVIDADE_HA,"
         " FATOR_CONVERSAO_KG) VALUES (2, 20, 'Milho sem média', 'SC', 0, 60)");
    exec("INSERT INTO ZORDA_AGR.CULTURA (ID_CULTURA, CODIGO_CULTURA, DESCRICAO, CODIGO_UNIDADE_MEDIDA, MEDIA_PRODUTIVIDADE_HA,"
         " FATOR_CONVERSAO_KG) VALUES (3, 30, 'Sorgo sem preço', 'SC', 50, 60)");
    // Prices start in 2020, so they are in force on the base date, which the simulator sets to
    // today. Crop 3 must stay without a row here: the failing lookup further down depends on it.
    exec("INSERT INTO ZORDA_AGR.CULTURA_PRECO (ID_CULTURA_PRECO, ID_CULTURA, DATA_INICIAL, PRECO_UNIDADE) VALUES (1, 1, DATE '2020-01-01', 125)");
    exec("INSERT INTO ZORDA_AGR.CULTURA_PRECO (ID_CULTURA_PRECO, ID_CULTURA, DATA_INICIAL, PRECO_UNIDADE) VALUES (2, 2, DATE '2020-01-01', 50)");
  }
  // Writes the field directly, without going through its edit control. No exit handler runs, so a
  // test has to call the handler itself when it wants a recalculation.
  static void poe(zorda::data::DataSet& q, const char* c, const QVariant& v) { q.fieldByName(QLatin1String(c)).setValue(v); }
  static double num(const zorda::data::DataSet& q, const char* c) { return q.fieldByName(QLatin1String(c)).asFloat(); }
};

TEST_F(Simulador, AValueBecomesACropQuantityHectaresAndKilograms) {
  auto* s = zorda::ui::create<TF_Simulador_Credito>(&app);
  // valor works both ways: it is the amount on entry and, after OK, the amount chosen.
  s->valor = 150000;
  ScriptedMessages msgs;
  // The script has to be queued before ShowModal, which returns only once the form is closed; the
  // lambda does its work while the form is open.
  msgs.expectModal(QStringLiteral("TF_Simulador_Credito"), [&](TForm&) {
    EXPECT_EQ(num(s->Campos, "VALOR"), 150000);
    EXPECT_EQ(s->Campos.fieldByName(QStringLiteral("DATA_BASE")).value().toDate(), QDate::currentDate());
    EXPECT_EQ(num(s->Campos, "QUANTIDADE"), 0) << "nothing computed before a crop";
    poe(s->Campos, "CODIGO_CULTURA", 10);
    s->edCulturaExit(s->edCultura);
    EXPECT_EQ(s->lbCultura->Caption(), QStringLiteral("Soja"));
    // 150000 / 125 per unit = 1200 units.
    EXPECT_EQ(num(s->Campos, "QUANTIDADE"), 1200);
    EXPECT_EQ(s->lbUnidade->Caption(), QStringLiteral("SC"));
    // 1200 units / 60 units per hectare = 20 ha.
    EXPECT_EQ(num(s->Campos, "QUANTIDADE_HA"), 20);
    // 1200 units * 60 kg per unit = 72000 kg. Yield and conversion factor are both 60 for this
    // crop, so only the operation tells them apart.
    EXPECT_EQ(num(s->Campos, "QUANTIDADE_KG"), 72000);
    // Leaving the value recomputes nothing; a typed quantity recomputes hectares (halves away from zero).
    poe(s->Campos, "VALOR", 1);
    // With VALOR at 1, a recalculation would have given 1 / 125 instead of 1200.
    EXPECT_EQ(num(s->Campos, "QUANTIDADE"), 1200);
    poe(s->Campos, "QUANTIDADE", 90);
    s->edQuantidadeExit(s->edQuantidade);
    EXPECT_EQ(num(s->Campos, "QUANTIDADE_HA"), 2) << "1.5 ha rounds to 2";
    // 90 * 60 = 5400: the kilograms follow the typed quantity, not the rounded 2 ha.
    EXPECT_EQ(num(s->Campos, "QUANTIDADE_KG"), 5400);
    // A crop without yield: 0 ha, the kilograms still computed.
    poe(s->Campos, "VALOR", 1000);
    poe(s->Campos, "CODIGO_CULTURA", 20);
    s->edCulturaExit(s->edCultura);
    // 1000 / 50 = 20 units, and 20 * 60 = 1200 kg. The yield of 0 must give 0 ha instead of being
    // divided by.
    EXPECT_EQ(num(s->Campos, "QUANTIDADE"), 20);
    EXPECT_EQ(num(s->Campos, "QUANTIDADE_HA"), 0);
    EXPECT_EQ(num(s->Campos, "QUANTIDADE_KG"), 1200);
    // No price at the base date: the database's error, the fields as they were.
    poe(s->Campos, "CODIGO_CULTURA", 30);
    EXPECT_ANY_THROW(s->edCulturaExit(s->edCultura));
    // Still the 20 of crop 20, so the handler has to obtain the price before it writes any result.
    EXPECT_EQ(num(s->Campos, "QUANTIDADE"), 20);
    // An unknown crop: empty label and quantities 0.
    poe(s->Campos, "CODIGO_CULTURA", 99);
    // Unlike a crop without a price, an unknown code raises nothing; it only clears the label and
    // the result.
    s->edCulturaExit(s->edCultura);
    EXPECT_EQ(s->lbCultura->Caption(), QString());
    EXPECT_EQ(num(s->Campos, "QUANTIDADE"), 0);
    s->B_Cancela->Click();
  });
  s->ShowModal();
  // The VALOR field held 1000 when Cancel was clicked, so the field must not reach valor on that
  // path.
  EXPECT_EQ(s->valor, 150000) << "Cancel keeps the value";
  // The same form object is shown a second time, so closing it must not destroy it.
  msgs.expectModal(QStringLiteral("TF_Simulador_Credito"), [&](TForm&) {
    poe(s->Campos, "VALOR", 98000);
    s->B_OK->Click();
  });
  s->ShowModal();
  // No crop was entered this time: OK hands over the amount without needing one.
  EXPECT_EQ(s->valor, 98000) << "OK returns what the value field holds";
  s->Free();
  EXPECT_EQ(msgs.verify(), QString());
}

// Four windows open inside each other: registry editor, customer form, credit request and
// simulator. Each callback queues the next window just before the click that opens it, and that
// click returns only when the inner window has closed.
TEST_F(Simulador, TheRequestEditorOpensItForAgribusinessAndTakesTheValueOnlyOnANewRequest) {
  exec("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'AGRI' WHERE CODIGO_EMPRESA = 1");
  // The UPDATE above changes nothing when company 1 does not exist yet, so the row is inserted
  // here in that case; either way the company ends up as 'AGRI', which makes the simulator button
  // visible.
  if (numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")) == 0)
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_MORA_DIARIA) VALUES (1, 0.33)");
  exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')");
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA) VALUES (11, 'VAR', 'Varejo', 0, 0)");
  exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'Sudoeste Goiano')");
  exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, CEP_COBRANCA = '75901-000', ID_TIPO_CADASTRO = 11,"
       " SEQUENCIAL_REGIAO_VENDA = 3 WHERE CODIGO_CLIENTE = 8501");
  // The existing request, with its value of 1000, is the one reopened below to show that an old
  // request is not changed.
  exec("INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO)"
       " VALUES (900, 8501, DATE '2026-01-05', 'ZORDA', 1000, 'A')");
  direito(1, 1);
  config(QStringLiteral("VALIDAR_CNPJ_CPF = 0, APROVACAO_LIMITE_CREDITO = 1"));
  abre(8501);
  editor->Radio(PapelEntidade::Cliente)->setChecked(true);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& e) {
    // The cast is unchecked; it relies on the class name given to expectModal.
    auto& f = static_cast<TF_Entidade2_Cliente&>(e);
    // An old request: the simulator's OK disabled, the value not copied back.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Solicitacao_Credito"), [&](TForm& r) {
      auto& s = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(r);
      EXPECT_TRUE(s.b_simulador->isVisible());
      msgs.expectModal(QStringLiteral("TF_Simulador_Credito"), [&](TForm& d) {
        auto& sim = static_cast<TF_Simulador_Credito&>(d);
        EXPECT_FALSE(sim.B_OK->isEnabled());
        EXPECT_EQ(num(sim.Campos, "VALOR"), 1000);
        sim.B_Cancela->Click();
      });
      s.b_simulador->Click();
      // Read after the simulator has closed. Q_Limite belongs to the customer form, and the
      // request window works on that same dataset.
      EXPECT_EQ(num(f.Q_Limite, "VALOR_SOLICITADO"), 1000);
      s.B_Sair->Click();
    });
    f.b_modifica_solicitacao->Click();
    // A new request takes the simulator's value.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Solicitacao_Credito"), [&](TForm& r) {
      auto& s = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(r);
      msgs.expectModal(QStringLiteral("TF_Simulador_Credito"), [&](TForm& d) {
        auto& sim = static_cast<TF_Simulador_Credito&>(d);
        EXPECT_TRUE(sim.B_OK->isEnabled());
        poe(sim.Campos, "VALOR", 4200);
        sim.B_OK->Click();
      });
      s.b_simulador->Click();
      EXPECT_EQ(num(f.Q_Limite, "VALOR_SOLICITADO"), 4200);
      // Writes the request on its own, before the customer is saved or dropped.
      s.B_Grava->Click();
    });
    f.b_adiciona_solicitacao->Click();
    // Puts the customer in edit so that leaving asks about saving. The answer No drops the
    // customer's change, yet the new request must remain.
    f.qryCliente.edit();
    msgs.expectMessage(u("Deseja gravar os dados?"), mrNo);
    f.B_Sair->Click();
  });
  editor->bbEditTipoEntidade->click();
  // Exactly one row: the new request was stored once, with the simulator's value and status 'P'.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE VALOR_SOLICITADO = 4200 AND SITUACAO = 'P'")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

}  // namespace

// QApplication must exist before any widget is created. Being built first, it also removes Qt's
// own options from argv before GoogleTest reads the rest.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
