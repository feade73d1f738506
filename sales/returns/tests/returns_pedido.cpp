// The re-billing order record of the goods-return wizard: the defaults of a new order, the numbering
// occurrence, each check of the header's post with its message, the sales-team filter and the
// commercial section, and the hand-over of the order under key 0.
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"

#include <QApplication>
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/tests/pedidodevolucao.h"

#include <QDate>

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class PedidoDevolucao : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    cadastroPedidoDevolucao(host);
    devolucao.empresa_devolucao = 1;
    devolucao.modalidade_devolucao = 1;
    w = zorda::ui::create<TF_DevolucaoMercadoriaAssistente>(&app, &devolucao);
    w->abrePedido(0);
    usuario = scalar(QStringLiteral("SELECT USER FROM DUAL"));
  }
  void TearDown() override {
    w->Free();
    LibraryTest::TearDown();
  }
  zorda::data::Field& campo(const char* c) { return w->Q_Pedido.fieldByName(QLatin1String(c)); }
  // A new order typed as the re-billing order editor leaves it before posting.
  void novo() {
    w->Q_Pedido.insert();
    campo("CODIGO_CLIENTE").setValue(900);
    campo("CODIGO_ENTIDADE_CLIENTE").setValue(5001);
    campo("CODIGO_REPRESENTANTE").setValue(90);
    campo("CODIGO_ENTIDADE_REPRESENTANTE").setValue(5002);
    campo("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(1);
    campo("NUMERO_TABELA").setValue(100);
    campo("CODIGO_CONDICAO_PAGAMENTO").setValue(200);
    campo("ID_ESPECIE_COBRANCA").setValue(30);
  }
  // Posts; true when the post went through.
  bool grava() {
    try {
      w->Q_Pedido.post();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  QString chaveZero() {
    // How many rows, and the orders they carry.
    return scalar(QStringLiteral("SELECT COUNT(*) || ':' || MIN(NUMERO) || '-' || MAX(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
  }
  DevolucaoEmAndamento devolucao;
  TF_DevolucaoMercadoriaAssistente* w = nullptr;
  QString usuario;
};

}  // namespace

// A new order takes its key from the system's order sequence (or the company's own), the return's
// company and the entry defaults; posting fills the agent's way of selling, the customer's region,
// the table and condition keys, lists the order under key 0, and the apply writes the row.
TEST_F(PedidoDevolucao, NovoPedidoComPadroes) {
  novo();
  EXPECT_EQ(w->pedido, 300001);
  EXPECT_EQ(campo("SEQUENCIAL_PEDIDO").asFloat(), 300001);
  EXPECT_EQ(campo("NUMERO_PEDIDO").asString(), QStringLiteral("300001"));
  EXPECT_EQ(campo("CODIGO_EMPRESA").asInteger(), 1);
  EXPECT_EQ(campo("USUARIO_DIGITACAO").asString(), usuario);
  EXPECT_EQ(campo("MERCADO").asString(), QStringLiteral("I"));
  EXPECT_EQ(campo("SITUACAO").asString(), QStringLiteral("A"));
  EXPECT_EQ(campo("DATA_EMISSAO").asDateTime().date(), QDate::currentDate());
  EXPECT_EQ(campo("DATA_CHEGADA").asDateTime().date(), QDate::currentDate());
  EXPECT_EQ(campo("ORDEM_CARREGAMENTO").asInteger(), 0);
  ScriptedMessages msgs;
  ASSERT_TRUE(grava());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(campo("FORMA_PEDIDO").asString(), QStringLiteral("T"));
  EXPECT_EQ(campo("SEQUENCIAL_REGIAO_VENDA").asInteger(), 7);
  EXPECT_EQ(campo("SEQUENCIAL_TABELA_PRECO").asInteger(), 10);
  EXPECT_EQ(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").asInteger(), 20);
  EXPECT_TRUE(campo("ID_EQUIPE_VENDA").isNull());
  EXPECT_EQ(chaveZero(), QStringLiteral("1:300001-300001"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.OCORRENCIA_PEDIDO")), QStringLiteral("0"));
  w->Q_Pedido.applyUpdates();
  w->Q_Pedido.commitUpdates();
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO_PEDIDO || '|' || CODIGO_EMPRESA || '|' || SITUACAO || '|' || MERCADO || '|' || PEDIDO_CLIENTE"
                                     " || '|' || DESCONTO_ESPECIAL || '|' || SEQUENCIAL_REGIAO_VENDA || '|' || FORMA_PEDIDO"
                                     " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 300001")),
            QStringLiteral("300001|1|A|I|S/N|0|7|T"));
  // A second post of the same order lists it twice.
  w->Q_Pedido.edit();
  ASSERT_TRUE(grava());
  EXPECT_EQ(chaveZero(), QStringLiteral("2:300001-300001"));
}

TEST_F(PedidoDevolucao, SequenciaDaEmpresaEOcorrencia) {
  host.execute(QStringLiteral("CREATE SEQUENCE ZORDA_VEN.SQ_PEDIDO_EMPRESA1 START WITH 7001 INCREMENT BY 1 NOCACHE"));
  host.execute(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SQ_PEDIDO = 'ZORDA_VEN.SQ_PEDIDO_EMPRESA1' WHERE CODIGO_EMPRESA = 1"));
  host.execute(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_NUMERACAO_PEDIDO = 1"));
  novo();
  EXPECT_EQ(w->pedido, 7001);
  // The occurrence is written with the insert, before the order row.
  EXPECT_EQ(scalar(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || '|' || CODIGO_EMPRESA || '|' || STATUS_PEDIDO || '|' || STATUS_FATURAMENTO || '|' ||"
                                  " USUARIO_ULT_ALT_PEDIDO FROM ZORDA_VEN.OCORRENCIA_PEDIDO")),
            QStringLiteral("7001|1|0|0|") + usuario);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO")), QStringLiteral("0"));
  w->Q_Pedido.cancel();
}

// Each check of the post, broken alone: its message and kind; the row stays being inserted and
// nothing goes under key 0.
TEST_F(PedidoDevolucao, CadaVerificacaoComSuaMensagem) {
  struct Caso {
    const char* quebra;
    const char* desfaz;
    const char* campo;  // a value typed into the row instead
    int valor;
    TMsgDlgType tipo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (1, SYSDATE - 2, 'D', 900)",
       nullptr, nullptr, 0, TMsgDlgType::mtError, nullptr},
      {"INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (2, SYSDATE - 1, 'B', 900)",
       "DELETE FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE", nullptr, 0, TMsgDlgType::mtError,
       "Não é possível realizar esta operação com um Cliente Bloqueado!"},
      {"DELETE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE", "INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (900, 90)",
       nullptr, 0, TMsgDlgType::mtError, "Esse Cliente não é desse Representante!"},
      {"UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = NULL", "UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 7", "SEQUENCIAL_REGIAO_VENDA",
       0, TMsgDlgType::mtInformation,
       " Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela de seleção de pedidos."},
      {"DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
       "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (1, 90)", nullptr, 0,
       TMsgDlgType::mtInformation, "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
      {"UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1", "UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 0", nullptr, 0,
       TMsgDlgType::mtInformation, "Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!"},
      {"DELETE FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE",
       "INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (10, 90)", nullptr, 0,
       TMsgDlgType::mtError, "Essa Tabela de Preço não pertence a este Representante!"},
      {"DELETE FROM ZORDA_FIN.CONDICAO_SITUACAO",
       "INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (20, 1)", nullptr, 0,
       TMsgDlgType::mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
      {"DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES",
       "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA) VALUES (90, 30)", nullptr, 0,
       TMsgDlgType::mtError, "Essa Espécie de Pagamento não é desse Representante!"},
      {nullptr, nullptr, "CODIGO_ENTIDADE_CLIENTE", 5999, TMsgDlgType::mtInformation, "Este Cliente não pertence ao Agente informado! "},
      {"INSERT INTO ZORDA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE) VALUES (1, 900)",
       "DELETE FROM ZORDA_VEN.SECAO_COMERCIAL_CLIENTE", "ID_SECAO_COMERCIAL", 2, TMsgDlgType::mtError, "Seção inválida para o cliente informado !"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem ? c.mensagem : "histórico sem bloqueio");
    if (c.quebra)
      host.execute(u(c.quebra));
    novo();
    if (c.campo)
      campo(c.campo).setValue(c.valor);
    ScriptedMessages msgs;
    if (c.mensagem)
      msgs.expectMessage(c.tipo, u(c.mensagem));
    EXPECT_EQ(grava(), c.mensagem == nullptr);
    EXPECT_EQ(msgs.verify(), QString());
    if (c.mensagem) {
      EXPECT_EQ(w->Q_Pedido.state(), zorda::data::DataSetState::Insert);
      // The order goes under key 0 before the section is checked.
      EXPECT_EQ(chaveZero().startsWith(QStringLiteral("0:")), QByteArray(c.campo ? c.campo : "") != "ID_SECAO_COMERCIAL");
      w->Q_Pedido.cancel();
    } else {
      w->Q_Pedido.cancelUpdates();
    }
    host.execute(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
    if (c.desfaz)
      host.execute(u(c.desfaz));
  }
}

// The checks that follow the company's category filter and the editor's fields: the customer's and
// either's categories, the customer's own species, and under the region filter the agent of the
// order's region (one of the user's regions unless he sees every order).
TEST_F(PedidoDevolucao, VerificacoesPorFiltroEEditor) {
  struct Caso {
    const char* quebra;  // statements separated by ";"
    const char* desfaz;
    int especieCliente;
    const char* filtro;
    int visualizar;
    TMsgDlgType tipo;
    const char* mensagem;  // nullptr: passes
  };
  const Caso casos[] = {
      {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1", "UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0", 0, "", 0,
       TMsgDlgType::mtInformation, "Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!"},
      {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1;INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO,"
       " CODIGO_CLIENTE) VALUES (1, 900)",
       "UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0;DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE", 0, "", 0,
       TMsgDlgType::mtInformation, nullptr},
      {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 2;DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
       "UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0;INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"
       " (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (1, 90)",
       0, "", 0, TMsgDlgType::mtInformation, "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"},
      {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 3;DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
       "UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0;INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"
       " (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (1, 90)",
       0, "", 0, TMsgDlgType::mtInformation, "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!"},
      {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 2", "UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 0", 0, "", 0,
       TMsgDlgType::mtInformation, nullptr},
      {nullptr, nullptr, 1, "", 0, TMsgDlgType::mtError, "Essa Espécie de Pagamento não é autorizada para este Cliente!"},
      {"INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (900, 30)",
       "DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE", 1, "", 0, TMsgDlgType::mtError, nullptr},
      {nullptr, nullptr, 0, "R", 1, TMsgDlgType::mtInformation, "Este não é um agente válido! "},
      {"INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (7, 90);"
       "INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (7, 'OUTRO')",
       nullptr, 0, "R", 1, TMsgDlgType::mtInformation, nullptr},
      {nullptr, nullptr, 0, "R", 0, TMsgDlgType::mtInformation, "Este não é um agente válido! "},
      {"INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) SELECT 7, USER FROM DUAL",
       "DELETE FROM ZORDA_FIN.REGIAO_USUARIO;DELETE FROM ZORDA_FIN.REGIAO_REPRESENTANTE", 0, "R", 0, TMsgDlgType::mtInformation, nullptr},
  };
  auto executa = [this](const char* sql) {
    if (sql)
      for (const QString& s : u(sql).split(QLatin1Char(';')))
        host.execute(s);
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.mensagem ? c.mensagem : "passa") + " " + (c.quebra ? c.quebra : ""));
    EditorPedidoDevolucao editor;
    editor.especie_pagamento_cliente = c.especieCliente;
    editor.vFiltro_digitacao_pedido = QLatin1String(c.filtro);
    editor.visualizar_pedidos = c.visualizar;
    w->editorPedido = &editor;
    executa(c.quebra);
    novo();
    ScriptedMessages msgs;
    if (c.mensagem)
      msgs.expectMessage(c.tipo, u(c.mensagem));
    EXPECT_EQ(grava(), c.mensagem == nullptr);
    EXPECT_EQ(msgs.verify(), QString());
    if (c.mensagem)
      w->Q_Pedido.cancel();
    else
      w->Q_Pedido.cancelUpdates();
    host.execute(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
    executa(c.desfaz);
    w->editorPedido = nullptr;
  }
}

// Another order of the customer today: asked only for a new order; No stops the post.
TEST_F(PedidoDevolucao, MesmoDiaSoNaInclusao) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                              " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA,"
                              " SEQUENCIAL_REGIAO_VENDA, SITUACAO, DATA_EMISSAO) VALUES (555, 1, 900, 90, 1, 10, 20, 30, 7, 'A', SYSDATE)"));
  const QString pergunta = u("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
  novo();
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
    EXPECT_FALSE(grava());
    EXPECT_EQ(msgs.verify(), QString());
  }
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
    EXPECT_TRUE(grava());
    EXPECT_EQ(msgs.verify(), QString());
  }
  w->Q_Pedido.cancelUpdates();
  // The existing order, edited: no question.
  w->abrePedido(555);
  ASSERT_EQ(w->Q_Pedido.recordCount(), 1);
  EXPECT_EQ(campo("CODIGO_ENTIDADE_CLIENTE").asInteger(), 5001);
  EXPECT_EQ(campo("NUMERO_TABELA").asInteger(), 100);
  ScriptedMessages msgs;
  w->Q_Pedido.edit();
  EXPECT_TRUE(grava());
  EXPECT_EQ(msgs.verify(), QString());
  w->Q_Pedido.cancelUpdates();
}

// Under the sales-team filter: no team of the user, one (filled in), two (choose one), a typed team
// that is not his; without the filter the team is cleared.
TEST_F(PedidoDevolucao, FiltroDeEquipe) {
  EditorPedidoDevolucao editor;
  editor.vFiltro_digitacao_pedido = QStringLiteral("E");
  int focos = 0;
  editor.focaEquipeVenda = [&focos] { ++focos; };
  w->editorPedido = &editor;
  const QString prefixo = u("O usuário \"") + usuario + QLatin1Char('"');
  {
    novo();
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       prefixo + u(" não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. Complemente o cadastro de"
                                   " Equipe de Vendas por usuários."));
    EXPECT_FALSE(grava());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(focos, 0);
    w->Q_Pedido.cancel();
  }
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (41, USER)"));
  {
    novo();
    ScriptedMessages msgs;
    EXPECT_TRUE(grava());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(campo("ID_EQUIPE_VENDA").asInteger(), 41);
    EXPECT_EQ(campo("CODIGO_EQUIPE_VENDA").asInteger(), 4);
    EXPECT_EQ(campo("DESCRICAO_EQUIPE_VENDA").asString(), QStringLiteral("Equipe Quatro"));
    w->Q_Pedido.cancelUpdates();
  }
  {
    novo();
    campo("CODIGO_EQUIPE_VENDA").setValue(5);
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       prefixo + u(" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de venda não existe."
                                   "\r\rInforme uma Equipe de Venda válida!"));
    EXPECT_FALSE(grava());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(focos, 1);
    w->Q_Pedido.cancel();
  }
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (51, USER)"));
  {
    novo();
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation,
                       prefixo + u(" possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."));
    EXPECT_FALSE(grava());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(focos, 2);
    w->Q_Pedido.cancel();
  }
  editor.vFiltro_digitacao_pedido = QStringLiteral("R");
  {
    novo();
    campo("ID_EQUIPE_VENDA").setValue(51);
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (7, 90)"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (7, USER)"));
    ScriptedMessages msgs;
    EXPECT_TRUE(grava());
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_TRUE(campo("ID_EQUIPE_VENDA").isNull());
    w->Q_Pedido.cancelUpdates();
  }
}

// A customer without commercial sections posts with the section cleared, whatever was typed.
TEST_F(PedidoDevolucao, SecaoLimpaSemSecoesDoCliente) {
  novo();
  campo("ID_SECAO_COMERCIAL").setValue(3);
  ScriptedMessages msgs;
  EXPECT_TRUE(grava());
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(campo("ID_SECAO_COMERCIAL").isNull());
  w->Q_Pedido.cancelUpdates();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
