// Checks reading the database, and the dataset routines.
#include "framework/globallib/DataSetRotinas.h"
#include "framework/globallib/Verificacoes.h"
#include "platform/data/memtable.h"
#include "platform/ui/scripted.h"
#include "testbase.h"

using namespace zorda::framework;

class Verificacoes : public zorda::globallib::testing::BaseTest {};

TEST_F(Verificacoes, Cnpj) {
  EXPECT_TRUE(CNPJValido(QStringLiteral("12.345.678/0001-95")));
  EXPECT_FALSE(CNPJValido(QStringLiteral("12.345.678/0001-96")));
  EXPECT_FALSE(CNPJValido(QString()));
}

TEST_F(Verificacoes, IntegrationResource) {
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'Webhooks Norvalis', 'http://127.0.0.1:1')"));
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (2, 'Sem endereco')"));
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (1, 1, 'Romaneio')"));
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (2, 2, 'Romaneio')"));
  EXPECT_TRUE(RecursoIntegracaoHabilitado(QStringLiteral("webhooks"), QStringLiteral("ROMANEIO")));
  EXPECT_FALSE(RecursoIntegracaoHabilitado(QStringLiteral("webhooks"), QStringLiteral("Pedido")));
  EXPECT_FALSE(RecursoIntegracaoHabilitado(QStringLiteral("sem endereco"), QStringLiteral("Romaneio")));
  // Every call reads the tables as they are then.
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (3, 1, 'Pedido')"));
  EXPECT_TRUE(RecursoIntegracaoHabilitado(QStringLiteral("webhooks"), QStringLiteral("Pedido")));
  sql(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_API SET URL = NULL WHERE ID_INTEGRACAO_API = 1"));
  EXPECT_FALSE(RecursoIntegracaoHabilitado(QStringLiteral("webhooks"), QStringLiteral("Pedido")));
  EXPECT_FALSE(RecursoIntegracaoHabilitado(QStringLiteral("webhooks"), QStringLiteral("ROMANEIO")));
}

// A library connection made again (each test's own) gets the statement prepared on it.
TEST_F(Verificacoes, IntegrationResourceOnTheNextConnection) {
  EXPECT_FALSE(RecursoIntegracaoHabilitado(QStringLiteral("webhooks"), QStringLiteral("ROMANEIO")));
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'Webhooks', 'http://127.0.0.1:1')"));
  sql(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (1, 1, 'Romaneio')"));
  EXPECT_TRUE(RecursoIntegracaoHabilitado(QStringLiteral("webhooks"), QStringLiteral("ROMANEIO")));
}

TEST_F(Verificacoes, OrderCategory) {
  sql(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (1, 1)"));
  sql(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, ATIVA) VALUES (2, 0)"));
  zorda::ui::ScriptedMessages mensagens;
  mensagens.expectMessage(QStringLiteral("Atenção! Esta categoria está desativada!"))
      .expectMessage(QStringLiteral("Categoria não cadastrada!"));
  EXPECT_TRUE(CategoriaPedidoAtiva(0));
  EXPECT_TRUE(CategoriaPedidoAtiva(1));
  EXPECT_TRUE(mensagens.messages.isEmpty());
  EXPECT_FALSE(CategoriaPedidoAtiva(2));
  EXPECT_FALSE(CategoriaPedidoAtiva(3));
  EXPECT_EQ(mensagens.verify(), QString());
  ASSERT_EQ(mensagens.messages.size(), 2);
  EXPECT_EQ(mensagens.messages[0].caption, QStringLiteral("Atenção"));
  EXPECT_EQ(mensagens.messages[0].boxFlags & 0xF0, int(zorda::ui::MB_ICONERROR));
  EXPECT_EQ(mensagens.messages[1].caption, QStringLiteral("Atenção"));
  EXPECT_EQ(mensagens.messages[1].boxFlags & 0xF0, int(zorda::ui::MB_ICONWARNING));
}

TEST_F(Verificacoes, RegistroAlteradoAndRefresh) {
  zorda::data::MemTable t;
  t.addField(zorda::data::FieldType::String, QStringLiteral("NOME"), 20);
  t.addField(zorda::data::FieldType::Memo, QStringLiteral("OBS"));
  EXPECT_FALSE(RegistroAlterado(nullptr));
  EXPECT_FALSE(RegistroAlterado(&t));
  t.open();
  EXPECT_FALSE(RegistroAlterado(&t));
  t.insert();
  EXPECT_FALSE(RegistroAlterado(&t));  // a new row with every field null
  t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("abc"));
  EXPECT_TRUE(RegistroAlterado(&t));
  t.post();
  EXPECT_FALSE(RegistroAlterado(&t));
  t.edit();
  EXPECT_FALSE(RegistroAlterado(&t));
  t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Abc"));  // letter case counts
  EXPECT_TRUE(RegistroAlterado(&t));
  t.cancel();
  t.edit();
  t.fieldByName(QStringLiteral("OBS")).setAsString(QStringLiteral("nota"));
  EXPECT_TRUE(RegistroAlterado(&t));
  t.cancel();

  for (int i = 1; i <= 3; ++i)
    base_->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, %1)").arg(i));
  zorda::data::Query q(base_.get());
  q.sql().setText(QStringLiteral("SELECT NUMERO FROM ZORDA.CLAUSULA_IN ORDER BY NUMERO"));
  q.open();
  q.next();
  base_->execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 4)"));
  AtualizaMantendoPosicao(q);
  EXPECT_EQ(q.recordCount(), 4);
  EXPECT_EQ(q.field(0).asInteger(), 2);
}
