#pragma once
// Order entry on a fresh schema: one company with its parameters, the user's employee row, the
// reference rows every order joins (representative, client, price table, payment condition, category,
// charge species, region) and small builders of orders and items. The server's clock is pinned to a
// Friday.

#include "framework/globallib/BlocoSQL.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include <QDate>
#include <memory>

using namespace zorda::sales::orders;
using namespace zorda::ui;

class OrdersTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // A message no test expected is a failure, never a dialog waiting for a click.
    inesperadas = std::make_unique<ScriptedMessages>();
    pinClock(QDateTime(hoje, QTime(10, 0)));
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA) VALUES (1, 55)");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Um')");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, FILTRO_DIGITACAO_PEDIDO, FRETE_PADRAO) VALUES (1, 'R', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES (1, 501, 'Agente Um', 'Agente')");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA) VALUES (2, 900, 'Cliente Um Ltda', 'Cliente')");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (3, 502, 'Agente Dois')");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (1, 'Agente Um', 1)");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (2, 'Agente Dois', 3)");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (900, 'Cliente Um', 2, 'MT', 1)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_QTDE_NEGOCIADA,"
         " VARIACAO_UNIDADE_VENDIDA) VALUES (1, 11, 'Tabela', 'I', 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_QTDE_NEGOCIADA,"
         " VARIACAO_UNIDADE_VENDIDA) VALUES (2, 12, 'Mix', 'P', 1)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_QTDE_NEGOCIADA) VALUES (3, 13, 'Sem variação', 'I')");
    exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, '30', '30 dias')");
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Boleto', 'BO')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (900, 1)");
    exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Norte')");
    exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (2, 'Sul')");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO) VALUES (1, 101, 'Alcatra', 2)");
    // What an order's save checks: addresses, the client's agent, the condition and its instalments,
    // the table's pricing, the agent's species and category, the region's agent.
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 1, 'Cuiabá', 'MT', 5103403)");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('78000-000', 1)");
    exec("UPDATE ZORDA_VEN.ENTIDADE SET CEP = '78000-000' WHERE ID_ENTIDADE = 2");
    exec("UPDATE ZORDA_FIN.CLIENTE SET CEP = '78000-000' WHERE CODIGO_CLIENTE = 900");
    exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (900, 1)");
    exec("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (1, 1, 30)");
    exec("UPDATE ZORDA_VEN.TABELA_PRECO SET TIPO_PRECO = 'UN'");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, PEDIDO_MINIMO) VALUES (1, 1, 0)");
    exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (1, USER)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE)"
         " SELECT SEQUENCIAL_TABELA_PRECO, 1 FROM ZORDA_VEN.TABELA_PRECO");
    funcionario();
  }
  void TearDown() override {
    EXPECT_EQ(inesperadas->verify(), QString());
    inesperadas.reset();
    if (detalhe)
      detalhe->Free();
    if (lista)
      lista->Free();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }

  void pinClock(const QDateTime& t) {
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(
        ora::makeDateTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), 0));
  }
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  // The database user's employee row; columns as "COLUMN=value" fragments.
  void funcionario(const QStringList& colunas = {}) {
    exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
    QString cols = QStringLiteral("CODIGO_FUNCIONARIO, NOME, USERNAME"), vals = QStringLiteral("1, 'Usuario', USER");
    for (const QString& c : colunas) {
      const int eq = int(c.indexOf(u'='));
      cols += QStringLiteral(", ") + c.left(eq);
      vals += QStringLiteral(", ") + c.mid(eq + 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)").arg(cols, vals));
  }
  // An order of company 1 emitted today; extra columns as "COLUMN=value" fragments.
  void pedido(int seq, const QStringList& colunas = {}) {
    QStringList cols = QStringLiteral("SEQUENCIAL_PEDIDO NUMERO_PEDIDO CODIGO_EMPRESA CODIGO_CLIENTE CODIGO_REPRESENTANTE"
                                      " SEQUENCIAL_TABELA_PRECO SEQUENCIAL_CONDICAO_PAGAMENTO SEQUENCIAL_CATEGORIA_PEDIDO"
                                      " ID_ESPECIE_COBRANCA SEQUENCIAL_REGIAO_VENDA DATA_EMISSAO SITUACAO").split(u' ');
    QStringList vals = QStringLiteral("%1|%1|1|900|1|1|1|1|1|1|TRUNC(SYSDATE)|'A'").arg(seq).split(u'|');
    for (const QString& x : colunas) {
      const int eq = int(x.indexOf(u'='));
      const int i = int(cols.indexOf(x.left(eq)));
      if (i >= 0) {
        vals[i] = x.mid(eq + 1);
      } else {
        cols << x.left(eq);
        vals << x.mid(eq + 1);
      }
    }
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (%1) VALUES (%2)").arg(cols.join(u','), vals.join(u',')));
  }
  void item(int seq, int pedidoSeq, const QStringList& colunas = {}) {
    QStringList cols = QStringLiteral("SEQUENCIAL_ITEM_PEDIDO SEQUENCIAL_PEDIDO SEQUENCIAL_PRODUTO QUANTIDADE VALOR_UNITARIO"
                                      " TIPO_UNIDADE_MEDIDA").split(u' ');
    QStringList vals = QStringLiteral("%1|%2|1|10|5|'P'").arg(seq).arg(pedidoSeq).split(u'|');
    for (const QString& x : colunas) {
      const int eq = int(x.indexOf(u'='));
      const int i = int(cols.indexOf(x.left(eq)));
      if (i >= 0) {
        vals[i] = x.mid(eq + 1);
      } else {
        cols << x.left(eq);
        vals << x.mid(eq + 1);
      }
    }
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (%1) VALUES (%2)").arg(cols.join(u','), vals.join(u',')));
  }

  // The list created unseen; its master dataset opened for company 1 and the whole period, or
  // narrowed to one order as billing narrows it.
  TF_DigitacaoPedido* criaLista() {
    lista = zorda::ui::create<TF_DigitacaoPedido>(&app);
    F_DigitacaoPedido = lista;
    lista->origem = QStringLiteral("CA");
    return lista;
  }
  void abreLista(double pedido = 0, int consulta = 0) {
    auto* m = lista->MainTable;
    if (pedido != 0) {
      zorda::framework::SubstituiSQL(*m, QStringLiteral("/*FILTRO_DATA*/"), QStringLiteral(" AND PEDIDO.DATA_EMISSAO = :DATA "));
      zorda::framework::SubstituiSQL(*m, QStringLiteral("/*FILTRO_PEDIDO*/"), QStringLiteral(" AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "));
      m->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    }
    for (const char* p : {"SOMENTE_AGUARDANDO_LIBERACAO", "REGIAO_VENDA", "CODIGO_EQUIPE_VENDA"})
      m->paramByName(QString::fromLatin1(p)).setValue(0);
    m->paramByName(QStringLiteral("CONSULTA")).setValue(consulta);
    m->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
    m->paramByName(QStringLiteral("DATA")).setValue(QDateTime(hoje, QTime(0, 0)));
    m->paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(hoje, QTime(0, 0)));
    m->close();
    m->open();
  }
  // The editor on the list's row, as billing opens it (the row in edit), its opening run.
  TF_DigitacaoPedidoDetalhe* abreEditor(const QString& origem = QStringLiteral("CA")) {
    lista->origem = origem;
    detalhe = zorda::ui::create<TF_DigitacaoPedidoDetalhe>(&app);
    F_DigitacaoPedidoDetalhe = detalhe;
    detalhe->MainTable = lista->MainTable;
    lista->MainTable->edit();
    detalhe->FEdicaoDoRomaneio = true;
    detalhe->FormShow(detalhe);
    return detalhe;
  }
  // Values of one column over the list's rows, keyed by order.
  QMap<int, QString> coluna(const char* nome) {
    QMap<int, QString> out;
    auto* m = lista->MainTable;
    for (m->first(); !m->eof(); m->next())
      out[m->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asInteger()] = m->fieldByName(QString::fromLatin1(nome)).asString();
    return out;
  }

  std::unique_ptr<ScriptedMessages> inesperadas;
  const QDate hoje{2024, 3, 8};  // a Friday
  TF_DigitacaoPedido* lista = nullptr;
  TF_DigitacaoPedidoDetalhe* detalhe = nullptr;
};
