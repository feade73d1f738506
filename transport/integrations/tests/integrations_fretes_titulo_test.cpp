// The titles of a printed freight bill: which tests make them due, the groups of "Informações para o
// Título", its checks and what GERA_NOTA receives for each side.

#include "fretesfixture.h"

#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_Fretes_CTRC_Titulo.h"

#include <QApplication>

using namespace zorda::framework;
using namespace zorda::transport::integrations;

namespace {

class FretesTituloTest : public testes::FretesTest {
 protected:
  void SetUp() override {
    FretesTest::SetUp();
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (31, 'Fretes a pagar')");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (32, 'Fretes a receber')");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (5, 'Logistica', 1)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, 'Boleto')");
    exec("UPDATE ZORDA_PEC.NATUREZA_CARGA SET INCLUI_TITULO_PAGAR = 1 WHERE ID_NATUREZA_CARGA = 1");
    if (valor("SELECT COUNT(*) FROM ZORDA.CONFIG_ZORDA") == u"0")
      exec("INSERT INTO ZORDA.CONFIG_ZORDA (GERAR_TITULO_FRETE_CTRC) VALUES (0)");
  }
  void TearDown() override {
    if (lista_)
      lista_->Free();
    impressaoFretes() = {};
    FretesTest::TearDown();
  }
  TF_Fretes_CTRC* lista() {
    lista_ = zorda::ui::create<TF_Fretes_CTRC>(&app);
    F_Fretes_CTRC = lista_;
    lista_->Show();
    lista_->DBGrid1->selectRow(0);
    impressaoFretes().layoutFrete = [](TF_Fretes_CTRC&) {};
    return lista_;
  }
  // GERA_NOTA's arguments with the dates as their day only ("today" for the server's day).
  QStringList argumentos() {
    const QString hoje = valor("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY') FROM DUAL");
    QString a = valor("SELECT ARGUMENTOS FROM ZORDA_PEC.FRETE_CTRC_CHAMADA WHERE ROTINA = 'GERA_NOTA'");
    QStringList partes = a.split(u'|');
    for (QString& p : partes)
      if (p.size() == 19 && p[2] == u'/' && p[13] == u':')
        p = p.left(10) == hoje ? QStringLiteral("today") : p.left(10);
    return partes;
  }
  TF_Fretes_CTRC* lista_ = nullptr;
};

TEST_F(FretesTituloTest, TheTitleTestsChooseTheGroupsAndTheSidesGeneraNotaReceives) {
  struct Caso {
    const char* nome;
    int config;
    int destinatario;  // 502 a customer outside the group, 503 the group's carrier company
    int terceiros;     // GERAR_RECEBER_FRETE_TERCEIRO
    bool pagarVisivel, receberVisivel, vencimentoPagar;
    const char* tituloPagar;
    QStringList args;  // GERA_NOTA after OK with cost object 5, collection kind 1 and both accounts
  };
  const QString emDezDias = QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"));
  const QString emVinteDias = QDate::currentDate().addDays(20).toString(QStringLiteral("dd/MM/yyyy"));
  const Caso casos[] = {
      {"group company", 0, 503, 0, true, false, false, "Nota de Entrada",
       {"1", "5", "pagar", "today", "0", "0", "today", "", "0", "31"}},
      {"config, outside the group", 1, 502, 0, true, true, true, "Título a Pagar",
       {"1", "5", "pagar", emDezDias, "0", "0", "today", "", "0", "31"}},
      {"config, group company", 1, 503, 0, true, true, true, "Título a Pagar",
       {"1", "5", "pagar", emDezDias, "5", "1", emVinteDias, "receber", "32", "31"}},
      {"outside payer", 0, 502, 1, false, true, true, "Título a Pagar",
       {"1", "0", "", "today", "5", "1", emVinteDias, "receber", "32", "0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_PEC.FRETE_CTRC");
    exec("DELETE FROM ZORDA_PEC.FRETE_CTRC_CHAMADA");
    exec("DELETE FROM ZORDA_MAT.NOTA_SAIDA");
    exec("UPDATE ZORDA.CONFIG_ZORDA SET GERAR_TITULO_FRETE_CTRC = :c", {{"c", c.config}});
    exec("UPDATE ZORDA_VEN.PARAMETROS SET GERAR_RECEBER_FRETE_TERCEIRO = :t", {{"t", c.terceiros}});
    frete(1, 1, "P");
    exec("UPDATE ZORDA_PEC.FRETE_CTRC SET ID_ENTIDADE_DESTINATARIO = :d", {{"d", c.destinatario}});
    if (lista_) {
      lista_->Free();
      lista_ = nullptr;
    }
    TF_Fretes_CTRC* l = lista();
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Fretes_CTRC_Titulo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Fretes_CTRC_Titulo&>(f);
      EXPECT_EQ(d.GroupPagar->isVisibleTo(&d), c.pagarVisivel);
      EXPECT_EQ(d.GroupReceber->isVisibleTo(&d), c.receberVisivel);
      if (c.pagarVisivel) {
        EXPECT_EQ(d.GroupPagar->title(), QString::fromUtf8(c.tituloPagar));
        EXPECT_EQ(d.Vencimento_Pagar->isVisibleTo(&d), c.vencimentoPagar);
      }
      EXPECT_EQ(d.lbTituloContaReceber->Caption(), u"Empenho");
      d.Edit1->setText(QStringLiteral("5"));
      d.Edit1Exit(d.Edit1);
      EXPECT_EQ(d.lbObjetoPagar->Caption(), u"Logistica");
      d.Edit2->setText(QStringLiteral("5"));
      d.Edit3->setText(QStringLiteral("1"));
      d.Edit4->setText(QStringLiteral("32"));
      d.Edit5->setText(QStringLiteral("31"));
      d.Memo1->setText(QStringLiteral("pagar"));
      d.Memo2->setText(QStringLiteral("receber"));
      d.Vencimento_Pagar->setDateTime(QDateTime(QDate::currentDate().addDays(10), QTime(12, 0)));
      d.Vencimento_Receber->setDateTime(QDateTime(QDate::currentDate().addDays(20), QTime(12, 0)));
      d.B_OK->Click();
    });
    l->B_Print->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(argumentos(), c.args);
    EXPECT_EQ(fretes(), u"1:I:0:0");
  }
}

TEST_F(FretesTituloTest, CancelAndTheRequiredFieldsStopThePrinting) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET GERAR_TITULO_FRETE_CTRC = 1");
  frete(1, 1, "P");
  TF_Fretes_CTRC* l = lista();
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Fretes_CTRC_Titulo"), [&](TForm& f) {
      dynamic_cast<TF_Fretes_CTRC_Titulo&>(f).B_Cancela->Click();
    });
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processo Cancelado!\rO frete não será impresso."));
    l->B_Print->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Fretes_CTRC_Titulo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Fretes_CTRC_Titulo&>(f);
      d.Edit3->setText(QString());
      d.B_OK->Click();
    });
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Dados para o Titulo a Receber não informados!\rO frete não será impresso."));
    l->B_Print->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // A cargo nature that fixes the accounts locks them.
  exec("UPDATE ZORDA_PEC.NATUREZA_CARGA SET CODIGO_EMPENHO_PAGAR = 31, OBJETO_CUSTO_RECEBER = 5 WHERE ID_NATUREZA_CARGA = 1");
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Fretes_CTRC_Titulo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Fretes_CTRC_Titulo&>(f);
      EXPECT_EQ(d.Edit5->Text(), u"31");
      EXPECT_FALSE(d.Edit5->isEnabled());
      EXPECT_FALSE(d.SpeedButton4->isEnabled());
      EXPECT_EQ(d.Edit2->Text(), u"5");
      EXPECT_FALSE(d.SpeedButton1->isEnabled());
      EXPECT_TRUE(d.Edit1->isEnabled());
      d.Edit1->setText(QStringLiteral("x"));
      d.Edit3->setText(QStringLiteral("1"));
      d.B_OK->Click();
    });
    // A cost object that is no number is named before anything is generated.
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("O campo Objeto de Custo do Título a Pagar deve ser numérico!"));
    EXPECT_THROW(l->B_Print->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  // An empty payable account is named too: the package would get no account at all.
  exec("UPDATE ZORDA_PEC.NATUREZA_CARGA SET CODIGO_EMPENHO_PAGAR = NULL WHERE ID_NATUREZA_CARGA = 1");
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Fretes_CTRC_Titulo"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Fretes_CTRC_Titulo&>(f);
      ASSERT_TRUE(d.Edit5->isEnabled());
      d.Edit1->setText(QStringLiteral("7"));
      d.Edit5->setText(QString());
      d.Edit3->setText(QStringLiteral("1"));
      d.B_OK->Click();
    });
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("O campo Conta Contábil do Título a Pagar deve ser numérico!"));
    EXPECT_THROW(l->B_Print->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(chamadas(), QString());
  EXPECT_EQ(fretes(), u"1:P:0:0");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
