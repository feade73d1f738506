// Building a load on the " Romaneio " tab: the load number drawn once, the butcher orders left out,
// the loading order, and the save in one transaction with its refusals.
#include "billingtest.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "framework/tests/outrasessao.h"
#include "framework/tests/varredura.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"

#include <QAbstractItemView>
#include <QApplication>

#include <QTabWidget>

class RomaneioTest : public BillingTest {
 public:
  using BillingTest::exec;

 protected:
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 1, UTILIZA_ORDEM_ENTREGA = 0"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0, CODIGO_OBJETO_CUSTO = 77"
                        " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (2, 'Cliente Dois')"));
    for (int m : {0, 1, 9})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (:m, 'Mod')"),
           {{QStringLiteral("m"), m}});
  }
  // An approved order whose expedition is concluded, on no load.
  void expedido(int seq, int cliente = 1, int modalidade = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " SITUACAO, EXPEDIDO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_MODALIDADE_FRETE, DATA_EMISSAO)"
                        " VALUES (:s, :s + 1000, 1, :c, 'A', 1, 1, :m, TRUNC(SYSDATE))"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("c"), cliente}, {QStringLiteral("m"), modalidade}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE,"
                        " QUANTIDADE_FATURAR, QUANTIDADE_PESO, VALOR_UNITARIO, EXPEDIDO) VALUES (:s, :s, 10, 10, 100, 2.5, 1)"),
         {{QStringLiteral("s"), seq}});
  }
  // Makes an order a butcher's own order (agent of composition 'R' buying for his entity).
  void acougue(int seq) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (5, 'R')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, ID_TIPO_COMISSAO)"
                        " VALUES (9, 'Açougue', 900, 5)"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ID_ENTIDADE = 900 WHERE CODIGO_CLIENTE = 2"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 9, CODIGO_CLIENTE = 2 WHERE SEQUENCIAL_PEDIDO = :s"),
         {{QStringLiteral("s"), seq}});
  }
  void abreAba() {
    abre();
    form->pgcPrincipal->setCurrentWidget(form->tbsRomaneio);  // as the user picks the tab
  }
  void marca(TcxGridDBTableView* g, const QList<int>& pedidos) {
    for (int p : pedidos)
      for (int row = 0; row < g->rowCount(); ++row)
        if (g->rowValue(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt() == p)
          g->toggleCheck(row, 0);
  }
  void adiciona(const QList<int>& pedidos) {
    marca(form->grdPedidosExpedidos, pedidos);
    form->btnAdicionar->Click();
  }
  // "order:position" of the load being built, by position.
  QStringList carga() {
    QStringList out;
    auto* g = form->grdPedidosRomaneio;
    for (int row = 0; row < g->rowCount(); ++row)
      out << g->rowValue(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toString() + u':' +
                 g->rowValue(row, QStringLiteral("ORDEM_CARREGAMENTO")).toString();
    return out;
  }
  QStringList expedidos() {
    QStringList out;
    for (int row = 0; row < form->grdPedidosExpedidos->rowCount(); ++row)
      out << form->grdPedidosExpedidos->rowValue(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toString();
    return out;
  }
  // Saves with "Sim"; `depois` expects what the save shows after that question.
  void grava(ScriptedMessages& script, const std::function<void(ScriptedMessages&)>& depois = {}) {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), mrYes);
    if (depois)
      depois(script);
    form->btnGravaRomaneio->click();  // as the user presses it: a refusal ends the press
  }
  // "order:load:position" of every order, committed.
  QString vinculos() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || NVL(TO_CHAR(SEQUENCIAL_ROMANEIO), '-') || ':' ||"
                                    " NVL(TO_CHAR(ORDEM_CARREGAMENTO), '-'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                                    " FROM ZORDA_VEN.PEDIDO"));
  }
};

TEST_F(RomaneioTest, NewLoadDrawsOneNumberAcrossTwoAdds) {
  expedido(1);
  expedido(2);
  expedido(3);
  abreAba();
  EXPECT_EQ(expedidos(), (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
  EXPECT_FALSE(form->btnGravaRomaneio->isEnabled());
  adiciona({2});
  EXPECT_EQ(form->lblNumeroRomaneio->Caption(), QStringLiteral("&Romaneio  - 900001"));
  adiciona({1, 3});
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("2:1"), QStringLiteral("3:2"), QStringLiteral("1:3")}));
  EXPECT_EQ(expedidos(), QStringList());
  EXPECT_EQ(form->Q_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString(), QStringLiteral("900001"));
  EXPECT_EQ(form->Q_RomaneioTMP.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString(), QStringLiteral("77"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_VEN.SQ_ROMANEIO.NEXTVAL FROM DUAL")), QStringLiteral("900002"));
  EXPECT_TRUE(form->btnGravaRomaneio->isEnabled());
  // Nothing is in the database before "&Grava".
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("0"));

  // Up and down move the current order and its neighbour; the ends stay.
  auto& t = form->Q_Pedido_RomaneioTMP;
  ASSERT_TRUE(t.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), 1));
  form->btnOrdemUp->Click();
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("2:1"), QStringLiteral("1:2"), QStringLiteral("3:3")}));
  EXPECT_EQ(t.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger(), 1);
  form->btnOrdemUp->Click();
  form->btnOrdemUp->Click();
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("1:1"), QStringLiteral("2:2"), QStringLiteral("3:3")}));
  form->btnOrdemDown->Click();
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("2:1"), QStringLiteral("1:2"), QStringLiteral("3:3")}));

  // Removing puts the order back in the list; the rest is renumbered.
  marca(form->grdPedidosRomaneio, {1});
  form->btnRemover->Click();
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("2:1"), QStringLiteral("3:2")}));
  EXPECT_EQ(expedidos(), QStringList{QStringLiteral("1")});

  ScriptedMessages script;
  grava(script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vinculos(), QStringLiteral("1:-:-,2:900001:1,3:900001:2"));
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_EMPRESA || '|' || EXPEDIDO || '|' || CODIGO_OBJETO_CUSTO || '|' ||"
                                     " CODIGO_MODALIDADE_FRETE FROM ZORDA_VEN.ROMANEIO")),
            QStringLiteral("1|1|77|0"));
  EXPECT_EQ(form->edtRomaneio->Text(), QStringLiteral("Novo"));
  EXPECT_FALSE(form->btnGravaRomaneio->isEnabled());
}

// Whether the user may change orders is read from his own row only, by the trimmed name compared
// as it is: a user may record the typed freight text (FRETE) of a new load, the others not.
TEST_F(RomaneioTest, RightsAreReadFromTheUsersOwnRow) {
  struct Caso {
    const char* username;  // SQL expression over USER
    const char* frete;     // FRETE of the saved load
  };
  const Caso casos[] = {{"USER", "0"}, {"' ' || USER || ' '", "0"}, {"LOWER(USER)", ""}, {"'OUTRO'", ""}};
  expedido(1);
  expedido(2);
  expedido(3);
  expedido(4);
  abreAba();
  int pedido = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.username);
    exec(QStringLiteral("DELETE FROM ZORDA_RH.FUNCIONARIO"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ALTERAR_PEDIDOS)"
                        " VALUES (60, 'Expedidor', ") + QString::fromLatin1(c.username) + QStringLiteral(", 1)"));
    adiciona({++pedido});
    const QString romaneio = form->Q_RomaneioTMP.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString();
    ScriptedMessages script;
    grava(script);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(committed(QStringLiteral("SELECT NVL(FRETE, '') FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ") + romaneio),
              QString::fromLatin1(c.frete));
  }
}

// An existing unbilled load: its orders come into the memory load, and every add and remove is
// written at once; a cancel leaves those links, "&Grava" writes the load's data.
TEST_F(RomaneioTest, ExistingLoadLinksAtOnce) {
  romaneio(7, 1, hoje, {QStringLiteral("OBSERVACOES='Rota leste'")});
  pedido(70, 7, QStringLiteral("A"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 1, CODIGO_MODALIDADE_FRETE = 0 WHERE SEQUENCIAL_PEDIDO = 70"));
  expedido(1);
  expedido(2);
  abreAba();
  const QStringList itens = form->ComboRomaneio->Items();
  ASSERT_EQ(itens.size(), 2);
  EXPECT_EQ(itens[0], QStringLiteral("Novo"));
  ASSERT_TRUE(itens[1].startsWith(QStringLiteral("7 - "))) << itens[1].toStdString();
  // Entering the combo drops its list down.
  form->ComboRomaneio->OnEnter(form->ComboRomaneio);
  EXPECT_TRUE(form->ComboRomaneio->view()->isVisible());
  form->ComboRomaneio->hidePopup();
  form->ComboRomaneio->setItemIndex(1);
  form->ComboRomaneioPropertiesCloseUp(form->ComboRomaneio);
  EXPECT_EQ(form->edtRomaneio->Text(), QStringLiteral("7"));
  EXPECT_EQ(carga(), QStringList{QStringLiteral("70:1")});
  EXPECT_EQ(form->Q_RomaneioTMP.fieldByName(QStringLiteral("OBSERVACOES")).asString(), QStringLiteral("Rota leste"));

  adiciona({2});
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("70:1"), QStringLiteral("2:2")}));
  EXPECT_EQ(vinculos(), QStringLiteral("1:-:-,2:7:2,70:7:1"));
  marca(form->grdPedidosRomaneio, {70});
  form->btnRemover->Click();
  EXPECT_EQ(vinculos(), QStringLiteral("1:-:-,2:7:2,70:-:1"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja cancelar a liberação do Romaneio?"), mrYes);
    form->btnCancelaRomaneio->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(form->edtRomaneio->Text(), QStringLiteral("Novo"));
  EXPECT_EQ(vinculos(), QStringLiteral("1:-:-,2:7:2,70:-:1"));

  // Chosen again and saved: the load is released with its data, no new number drawn.
  form->ComboRomaneio->setItemIndex(1);
  form->ComboRomaneioPropertiesCloseUp(form->ComboRomaneio);
  EXPECT_EQ(carga(), QStringList{QStringLiteral("2:2")});
  form->Q_RomaneioTMP.edit();
  form->Q_RomaneioTMP.fieldByName(QStringLiteral("NUMERO_LACRE")).setValue(QStringLiteral("LAC-1"));
  form->Q_RomaneioTMP.fieldByName(QStringLiteral("PLACA_VEICULO")).setValue(QStringLiteral("abc1d23"));
  form->Q_RomaneioTMP.post();
  ScriptedMessages script;
  grava(script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT EXPEDIDO || '|' || NUMERO_LACRE || '|' || PLACA_VEICULO || '|' || OBSERVACOES"
                                     " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 7")),
            QStringLiteral("1|LAC-1|ABC1D23|Rota leste"));
  EXPECT_EQ(vinculos(), QStringLiteral("1:-:-,2:7:2,70:-:1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("1"));
}

TEST_F(RomaneioTest, ButcherOrdersAreLeftOut) {
  expedido(1);
  expedido(2);
  expedido(3);
  acougue(2);
  abreAba();
  {
    // Ticked alone: nothing can be added and no number is drawn.
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."));
    adiciona({2});
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(carga(), QStringList());
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZORDA_VEN.SQ_ROMANEIO.NEXTVAL FROM DUAL")), QStringLiteral("900001"));
  }
  const QString pergunta = QStringLiteral(
      "É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira. Ao continuar, os pedidos 1002"
      " não serão incluidos no romaneio. Deseja Continuar?");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
    adiciona({1, 3});  // 2 stays ticked
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(carga(), QStringList());
  }
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  form->btnAdicionar->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("3:1"), QStringLiteral("1:2")}));
  EXPECT_EQ(expedidos(), QStringList{QStringLiteral("2")});
}

TEST_F(RomaneioTest, DeliveryOrderReversesTheLoadingOrder) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 1"));
  for (int p : {1, 2, 3})
    expedido(p);
  abreAba();
  adiciona({1});
  adiciona({2});
  adiciona({3});
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("1:1"), QStringLiteral("2:2"), QStringLiteral("3:3")}));
  ScriptedMessages script;
  grava(script);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vinculos(), QStringLiteral("1:900001:3,2:900001:2,3:900001:1"));
}

// Each refusal leaves nothing in the database and the load on the screen as it was.
struct CasoRecusa {
  const char* nome;
  std::function<void(RomaneioTest&)> prepara;
  std::function<void(ScriptedMessages&)> espera;
};

const CasoRecusa kRecusas[] = {
    {"MixedModalities",
     [](RomaneioTest& t) { t.exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1")); },
     [](ScriptedMessages& s) {
       s.expectMessage(QStringLiteral("Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de"
                                      " Frete diferentes. Verifique!"));
     }},
    {"NoParameters",
     [](RomaneioTest& t) { t.exec(QStringLiteral("DELETE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")); },
     [](ScriptedMessages& s) {
       s.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno"
                                                              " programa de parâmetros de vendas. "));
     }},
    {"BlockedClient",
     [](RomaneioTest& t) {
       t.exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1"));
       t.exec(QStringLiteral("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO,"
                             " CODIGO_CLIENTE) VALUES (1, SYSDATE, 'B', 2)"));
     },
     [](ScriptedMessages& s) {
       s.expectModal(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [](TForm& f) {
         f.OnActivate(&f);
         static_cast<zorda::framework::TF_Single_Form5&>(f).B_Sair->Click();
       });
       s.expectMessage(TMsgDlgType::mtError, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (900001) possui Cliente(s)"
                                                            " Bloqueado(s). \r2"));
     }},
};

class RecusaTest : public RomaneioTest, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaTest, SavesNothingAndKeepsTheLoad) {
  expedido(1, 1, 0);
  expedido(2, 2, 1);
  GetParam().prepara(*this);
  abreAba();
  adiciona({1, 2});
  ScriptedMessages script;
  grava(script, GetParam().espera);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("0"));
  EXPECT_EQ(vinculos(), QStringLiteral("1:-:-,2:-:-"));
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("2:1"), QStringLiteral("1:2")}));
  EXPECT_TRUE(form->btnGravaRomaneio->isEnabled());
  EXPECT_EQ(form->lblNumeroRomaneio->Caption(), QStringLiteral("&Romaneio  - 900001"));
  // Corrected, the same load saves.
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 0"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 0"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_ORDEM_ENTREGA)"
                      " SELECT 1, 0 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1)"));
  ScriptedMessages again;
  grava(again);
  EXPECT_EQ(again.verify(), QString());
  EXPECT_EQ(vinculos(), QStringLiteral("1:900001:2,2:900001:1"));
}

INSTANTIATE_TEST_SUITE_P(Romaneio, RecusaTest, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

class InadimplenteTest : public RomaneioTest {
 protected:
  void SetUp() override {
    RomaneioTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO) VALUES (1, 'CO')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA,"
                        " DATA_VENCIMENTO, CODIGO_EMPRESA_LOCAL) VALUES (1, 2, 1, DATE '2024-02-20', 1)"));
    expedido(1, 1);
    expedido(2, 2);
  }
  const QString pergunta = QStringLiteral("O cliente \"2 - Cliente Dois\" possui título vencido desde 20/02/2024. Confirma a"
                                          " inclusão deste pedido no Romaneio?");
  const QString semConsulta = QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o"
                                             " Romaneio para Expedição?");
  // The client registry of the middleware does not answer; orders 1 and 2 on the screen.
  void registroIndisponivel(zorda::net::testing::StubHttpServer& middleware) {
    middleware.setAnswer(QStringLiteral("/ManagerAPIWeb/nfe/conscad"), zorda::net::testing::StubAnswer::text(500, "indisponível"));
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO,"
                        " EDOC_SENHA) VALUES (1, '127.0.0.1', :p, 'G', 'u', 'p')"),
         {{QStringLiteral("p"), middleware.port()}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET CONSULTA_SIT_CLIENTE_SEFAZ = 1"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CGC = '12.345.678/0001-95', UF = 'SP', TIPO_PESSOA = 'J' WHERE CODIGO_CLIENTE = 1"));
    abreAba();
    adiciona({1, 2});
  }
};

TEST_F(InadimplenteTest, AnsweredNoLeavesTheOrderOut) {
  abreAba();
  adiciona({1, 2});
  ScriptedMessages script;
  grava(script, [this](ScriptedMessages& s) { s.expectMessage(pergunta, IDNO); });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vinculos(), QStringLiteral("1:900001:2,2:-:-"));
  EXPECT_EQ(committed(QStringLiteral("SELECT USUARIO_INCLUSAO_ROMANEIO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")),
            scalar(QStringLiteral("SELECT USER FROM DUAL")));
}

TEST_F(InadimplenteTest, SecondUserWithoutTheRight) {
  exec(QStringLiteral("CREATE USER SUPERVISOR IDENTIFIED BY \"chefe123\""));
  exec(QStringLiteral("GRANT CREATE SESSION TO SUPERVISOR"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO)"
                      " VALUES (50, 'Supervisor', 'SUPERVISOR', :p)"),
       {{QStringLiteral("p"), 0}});
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  const auto login = [](ScriptedMessages& s) {
    s.expectModal(QStringLiteral("TF_Login_Confirmacao"), [](TForm& f) {
      auto& d = static_cast<zorda::framework::services::TF_Login_Confirmacao&>(f);
      d.Usuario->setText(QStringLiteral("SUPERVISOR"));
      d.Senha->setText(QStringLiteral("chefe123"));
      d.B_OK->Click();
    });
  };
  abreAba();
  adiciona({1, 2});
  {
    ScriptedMessages script;
    grava(script, [&](ScriptedMessages& s) {
      s.expectMessage(pergunta, IDYES);
      login(s);
      s.expectMessage(QStringLiteral("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem"
                                     " de Romaneio!"));
    });
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(vinculos(), QStringLiteral("1:900001:2,2:-:-"));
  }
  // With the right, the order goes on the load in the second user's name.
  exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_CLIENTE_DEV_ROMANEIO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, ORDEM_CARREGAMENTO = NULL"));
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO"));
  form->pgcPrincipal->setCurrentWidget(form->tbsFaturamento);
  form->pgcPrincipal->setCurrentWidget(form->tbsRomaneio);
  adiciona({1, 2});
  ScriptedMessages script;
  grava(script, [&](ScriptedMessages& s) {
    s.expectMessage(pergunta, IDYES);
    login(s);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vinculos(), QStringLiteral("1:900002:2,2:900002:1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT USUARIO_INCLUSAO_ROMANEIO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 2")),
            QStringLiteral("SUPERVISOR"));
}

// No write lock is held while the user answers the overdue customer's question, while the client
// registry is consulted and while the user answers that some orders could not be consulted: another
// workstation's write goes through each time. "Não" then abandons the save: the links committed before
// the consultation are taken back and the load stays on the screen.
TEST_F(InadimplenteTest, AnotherSessionWritesWhileTheUserAnswersAndTheRegistryIsConsulted) {
  zorda::net::testing::StubHttpServer middleware;
  registroIndisponivel(middleware);
  OutraSessao outra(path);
  QStringList escritas;
  ScriptComAcao script;
  script.duranteMensagem(pergunta, [&] { escritas << QStringLiteral("pergunta:") + outra.escreve(QStringLiteral("pergunta")); });
  script.duranteMensagem(semConsulta, [&] { escritas << QStringLiteral("sefaz:") + outra.escreve(QStringLiteral("sefaz")); });
  grava(script, [&](ScriptedMessages& s) {
    s.expectMessage(pergunta, IDNO);
    s.expectModal(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [&](TForm& f) {
      f.OnActivate(&f);
      escritas << QStringLiteral("consulta:") + outra.escreve(QStringLiteral("consulta"));
      static_cast<zorda::framework::TF_Single_Form5&>(f).B_Sair->Click();
    });
    s.expectMessage(TMsgDlgType::mtConfirmation, semConsulta, mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(escritas, (QStringList{QStringLiteral("pergunta:"), QStringLiteral("consulta:"), QStringLiteral("sefaz:")}));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE USUARIO = 'OUTRA'")), QStringLiteral("3"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("0"));
  EXPECT_EQ(vinculos(), QStringLiteral("1:-:-,2:-:-"));
  EXPECT_EQ(carga(), (QStringList{QStringLiteral("2:1"), QStringLiteral("1:2")}));
  EXPECT_TRUE(form->btnGravaRomaneio->isEnabled());
}

// An abandoned save takes back only the links that are still its own: an order another workstation
// moved to a load of its own while the user answered stays there.
TEST_F(InadimplenteTest, AnAbandonedSaveTakesBackOnlyTheLinksStillItsOwn) {
  zorda::net::testing::StubHttpServer middleware;
  registroIndisponivel(middleware);
  ScriptComAcao script;
  script.duranteMensagem(semConsulta, [&] {
    auto outra = zorda::data::ConnectionRegistry::instance().engineDatabase(path)->connectOwner();
    outra->execute(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA) VALUES (800001, 1, SYSDATE)"));
    outra->execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 800001, ORDEM_CARREGAMENTO = 1"
                                  " WHERE SEQUENCIAL_PEDIDO = 1"));
  });
  grava(script, [&](ScriptedMessages& s) {
    s.expectMessage(pergunta, IDNO);
    s.expectModal(QStringLiteral("TF_ExpedicaoNovoConsultaClienteSefaz"), [&](TForm& f) {
      f.OnActivate(&f);
      static_cast<zorda::framework::TF_Single_Form5&>(f).B_Sair->Click();
    });
    s.expectMessage(TMsgDlgType::mtConfirmation, semConsulta, mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(vinculos(), QStringLiteral("1:800001:1,2:-:-"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ROMANEIO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_ROMANEIO)"
                                     " FROM ZORDA_VEN.ROMANEIO")),
            QStringLiteral("800001"));
}

// The helper process of the sweep below: a new load of two orders released.
TEST_F(RomaneioTest, DISABLED_ANewLoadReleasedForTheSweep) {
  expedido(1);
  expedido(2);
  abreAba();
  adiciona({1, 2});
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), mrYes);
  varredura::arma(path);
  form->btnGravaRomaneio->click();
  varredura::termina();
}

// A kill at every write of the release leaves the database as before, the load released, or the load
// with its orders linked and not yet released: a load the combo offers, to be released or cancelled.
TEST_F(RomaneioTest, AKillAtEveryWriteOfTheReleaseLeavesNothingTheScreenCannotTakeUp) {
  const auto estado = [](const QString& base) {
    return committedValue(base, QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ROMANEIO || ':' || NVL(EXPEDIDO, 0), ',')"
                                               " WITHIN GROUP (ORDER BY SEQUENCIAL_ROMANEIO) FROM ZORDA_VEN.ROMANEIO")) +
           QStringLiteral(" / ") +
           committedValue(base, QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || NVL(TO_CHAR(SEQUENCIAL_ROMANEIO), '-') || ':'"
                                               " || NVL(TO_CHAR(ORDEM_CARREGAMENTO), '-'), ',') WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO)"
                                               " FROM ZORDA_VEN.PEDIDO"));
  };
  const auto aceito = [](const QString& visto, const QString& antes, const QString& depois) {
    QString pendente = depois;
    pendente.replace(QStringLiteral("900001:1 /"), QStringLiteral("900001:0 /"));
    return visto == antes || visto == depois || visto == pendente;
  };
  const long escritas = varredura::varre(QStringLiteral("RomaneioTest.DISABLED_ANewLoadReleasedForTheSweep"), estado, aceito);
  EXPECT_GT(escritas, 2);
}

// F3 in each code field opens the lookup of that field; the chosen code is written and checked.
TEST_F(RomaneioTest, F3OpensTheFieldsOwnLookup) {
  expedido(1);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (300, 'Transportes Sul')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                      " VALUES (30, 'Transportes Sul', 300)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (400, 'Joao')"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (40, 'Joao', 400)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, UF_PLACA, ATIVO_INATIVO,"
                      " CAPACIDADE_CARGA) VALUES (60, 'Truck', 'ABC-1234', 'PR', 'A', 12000)"));
  abreAba();
  adiciona({1});
  struct Caso {
    TDBEdit* campo;
    const char* dialogo;
    QVariant escolhido;
    const char* nomeCampo;
    QString nome;
  };
  const Caso casos[] = {
      {form->DBEdit2, "TF_PesquisaGlobal", 30, "RAZAO_SOCIAL", QStringLiteral("Transportes Sul")},
      {form->DBEdit8, "TF_PesquisaGlobal", 40, "MOTORISTA_NOME", QStringLiteral("Joao")},
      {form->DBEdit9, "TF_PesquisaGlobal", 40, "ENTREGADOR_NOME", QStringLiteral("Joao")},
      {form->DBE_Entregador2, "TF_PesquisaGlobal", 40, "ENTREGADOR_NOME2", QStringLiteral("Joao")},
      {form->DBEdit7, "TF_PesquisaGlobal5", 60, "VEICULO_DESCRICAO", QStringLiteral("Truck")},
  };
  using zorda::framework::F_PesquisaGlobal;
  using zorda::framework::F_PesquisaGlobal5;
  F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nomeCampo);
    ScriptedMessages script;
    script.expectModal(QString::fromLatin1(c.dialogo), [&c](TForm& f) {
      if (auto* p = dynamic_cast<zorda::framework::TF_PesquisaGlobal*>(&f)) {
        p->Word_Search->setText(c.nome);
        p->B_Pesquisa->Click();
        ASSERT_EQ(p->Query.recordCount(), 1);
        p->B_OK->Click();
      } else {
        auto& b = dynamic_cast<zorda::framework::TF_PesquisaGlobal5&>(f);
        b.Word_Search->setText(c.nome);
        b.B_Localiza->Click();  // one row: the dialog closes with it
      }
    });
    int key = VK_F3;
    c.campo->OnKeyDown(c.campo, key, Qt::NoModifier);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(c.campo->Field()->asString(), c.escolhido.toString());
    EXPECT_EQ(form->Q_RomaneioTMP.fieldByName(QString::fromLatin1(c.nomeCampo)).asString(), c.nome);
  }
  EXPECT_EQ(form->Q_RomaneioTMP.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).asString(), QStringLiteral("12000"));
  F_PesquisaGlobal->Free();
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal = nullptr;
  F_PesquisaGlobal5 = nullptr;
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
