#pragma once
// A company issuing its own freight bills: its sender entity, a customer in another city, a billed
// load with orders and invoices, a cargo nature, the freight parameters and the bills the list shows.

#include "framework/tests/librarytest.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

#include <QDate>

namespace zorda::transport::integrations::testes {

class FretesTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CIDADE, UF) VALUES"
         " (1, 'Frigorifico Modelo', '11.111.111/0001-91', 'Marilia', 'SP')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CIDADE, UF) VALUES"
         " (2, 'Transportes Modelo', '22.222.222/0001-91', 'Marilia', 'SP')");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (10, 'Marilia', 'SP')");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (20, 'Londrina', 'PR')");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('17500-000', 10)");
    entidade(501, "Frigorifico Modelo", "11.111.111/0001-91", "SP");
    entidade(502, "Mercado Londrina", "33.333.333/0001-91", "PR");
    entidade(503, "Transportes Modelo", "22.222.222/0001-91", "SP");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, ID_CIDADE, CEP) VALUES (1, 'Frigorifico Modelo', 501, 10,"
         " '17500-000')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, ID_CIDADE) VALUES (2, 'Mercado Londrina', 502, 20)");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (900, 'Transportes Modelo', 503)");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, FORNECEDOR_FRETE, FORNECEDOR_TITULO_FRETE, ESPECIE_NOTA_FRETE,"
         " SERIE_NOTA_FRETE, OBSERVACAO_CTRC) VALUES (1, 900, 900, 'CTR', 'U', 'FRETE CONFORME CONTRATO')");
    exec("INSERT INTO ZORDA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO) VALUES (1, 'CARNE BOVINA', 'A')");
    exec("INSERT INTO ZORDA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO, SITUACAO) VALUES (2, 'MIUDOS', 'A')");
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ACEITA_OBS_SUBCONTRATO) VALUES"
         " (7, 'Rapido Oeste', 1)");
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ACEITA_OBS_SUBCONTRATO) VALUES"
         " (8, 'Carga Pesada', 0)");
  }

  void exec(const char* sql, const QVariantHash& binds = {}) { host.execute(QString::fromUtf8(sql), binds); }
  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }

  void entidade(int id, const char* nome, const char* cnpj, const char* uf) {
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, ENDERECO, NUMERO, CIDADE, UF, TIPO_ENTIDADE)"
         " VALUES (:i, :i, :n, :c, 'Rua Um', '10', 'Cidade', :u, 'J')",
         {{"i", id}, {"n", QString::fromUtf8(nome)}, {"c", QString::fromUtf8(cnpj)}, {"u", QString::fromUtf8(uf)}});
  }

  // Load 1031 of company 1 with its orders and invoices (one per order).
  void romaneio(const QString& frete = QStringLiteral("E")) {
    exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, FRETE, MARCA_VEICULO,"
         " PLACA_VEICULO, UF_PLACA) VALUES (1031, 1, 7, :f, 'VOLVO', 'ABC1D23', 'SP')",
         {{"f", frete}});
  }
  void pedido(int seq, double valorFrete) {
    exec("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, VALOR_FRETE)"
         " VALUES (:p, 1, 1031, 2, :v)",
         {{"p", seq}, {"v", valorFrete}});
  }
  void nota(int seq, int numero, int ped, const char* situacao = "I") {
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SERIE,"
         " DATA_EMISSAO, VALOR_TOTAL, SITUACAO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE) VALUES (:s, :n, :p, 1, '1', TRUNC(SYSDATE), 1000,"
         " :sit, 1031, 2)",
         {{"s", seq}, {"n", numero}, {"p", ped}, {"sit", QString::fromUtf8(situacao)}});
  }
  void itemNota(int id, int nota, double quantidade, double peso) {
    exec("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, QUANTIDADE, PESO)"
         " VALUES (:i, :n, :q, :p)",
         {{"i", id}, {"n", nota}, {"q", quantidade}, {"p", peso}});
  }

  // A bill as the list shows it: sender 501, addressee 502, nature 1, Marilia to Londrina.
  void frete(int id, int numero, const char* situacao, int liberado = 0, const char* cte = "D", int empresa = 1,
             int quemPaga = 1) {
    exec("INSERT INTO ZORDA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, SITUACAO, LIBERADO,"
         " SITUACAO_CTE, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA,"
         " ID_CIDADE_ENTREGA, PESO_FRETE, VALOR_TOTAL, SEQUENCIAL_NOTA_SAIDA) VALUES (:i, :e, :n, 'U', TRUNC(SYSDATE), :s, :l, :c,"
         " :q, 501, 502, 1, 10, 20, 1000, 100, :nota)",
         {{"i", id},
          {"e", empresa},
          {"n", numero},
          {"s", QString::fromUtf8(situacao)},
          {"l", liberado},
          {"c", QString::fromUtf8(cte)},
          {"q", quemPaga},
          {"nota", 100 + id}});
  }
  void cte(int utiliza, int ambiente, int empresa = 1) {
    exec("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_CTE = :u, IDENTIFICACAO_AMBIENTE_CTE = :a WHERE CODIGO_EMPRESA = :e",
         {{"u", utiliza}, {"a", ambiente}, {"e", empresa}});
  }

  QString valor(const QString& sql) { return scalar(sql); }
  QString valor(const char* sql) { return scalar(QString::fromUtf8(sql)); }
  // "number:situation" of the bills by number.
  QString fretes() {
    return valor("SELECT LISTAGG(NUMERO_CTRC || ':' || SITUACAO || ':' || LIBERADO || ':' || NVL(ALTERADO, 0), ',')"
                 " WITHIN GROUP (ORDER BY NUMERO_CTRC) FROM ZORDA_PEC.FRETE_CTRC");
  }
  // What the package was called with, in order ("ROUTINE(arguments)").
  QString chamadas() {
    return valor("SELECT LISTAGG(ROTINA || '(' || ARGUMENTOS || ')', ';') WITHIN GROUP (ORDER BY ID_FRETE_CTRC_CHAMADA)"
                 " FROM ZORDA_PEC.FRETE_CTRC_CHAMADA");
  }
};

}  // namespace zorda::transport::integrations::testes
