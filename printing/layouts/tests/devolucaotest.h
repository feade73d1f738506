#pragma once
// The return layouts on the standalone-invoice schema: the host's return screen (print dialog, rural
// property), one outgoing invoice of order 1 (8001, number 701) with three more (702-704), the
// products' ICMS rule, inbound invoice 9001 (number 555) and return 1 referring to invoice 8001.

#include "avulsatest.h"

#include "framework/PrintDialog.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"

inline QString em(int linha, int coluna, const QString& texto, const char* fonte = "normal") {
  return QStringLiteral("%1,%2 [%3] %4").arg(linha).arg(coluna).arg(QLatin1String(fonte), texto);
}

// The host's return screen: its print dialog and the rural property chosen on it.
class TelaDevolucao : public zorda::ui::TComponent {
 public:
  TelaDevolucao() : zorda::ui::TComponent(nullptr, QStringLiteral("F_Devolucao")) {
    dialogo = new zorda::framework::TPrintDialog(this);
    objeto.setProperty("id_propriedade", 0.0);
  }
  const char* className() const override { return "TF_Devolucao"; }
  QObject* qobject() override { return &objeto; }
  QObject objeto;
  zorda::framework::TPrintDialog* dialogo;
};

class Devolucao : public AvulsaTest {
 public:
  void SetUp() override {
    AvulsaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_MAT.NATUREZA_OPERACAO SET CODIGO_NATUREZA_REVERSA = 1201"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO)"
                        " VALUES (1201, 'DEVOLUCAO DE VENDA', 'E')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('PR', 'Parana', 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES (1, 'CARNES')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, CODIGO_NATUREZA_OPERACAO, OBSERVACAO)"
                        " VALUES (1, 1, 1, 3, '000', 12, 5101, :o)"),
         {{QStringLiteral("o"), QString(150, u'O')}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1, DESCRICAO_FATURAMENTO = DESCRICAO,"
                        " CODIGO_UNIDADE_MEDIDA = 'CX'"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENDERECO = 'RUA DAS FLORES', NUMERO = '100', BAIRRO = 'CENTRO',"
                        " CIDADE = 'LONDRINA', CEP = '86000-000', INSCRICAO_ESTADUAL = '9012345678', FONE = '(43) 3333-4444'"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (1, 1, 1, 1, 1)"));
    for (int p = 1; p <= 9; ++p)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO)"
                          " VALUES (:p, 1, :p)"),
           {{QStringLiteral("p"), p}});
    // Four outgoing invoices of order 1; the first carries every product.
    for (int n = 1; n <= 4; ++n) {
      nota(8000 + n, 700 + n);
      exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 1, ORIGEM = 'A' WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
           {{QStringLiteral("s"), 8000 + n}});
    }
    imposto(8001, 1, 5101, 1000, 12, 120, QStringLiteral("ICMS NORMAL"));
    for (int p = 1; p <= 9; ++p)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                          " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO, DESCONTO) VALUES (:p, 8001, :p, 100 + :p, 1, 10, 1, 0)"),
           {{QStringLiteral("p"), p}});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, DESPESAS_ACESSORIAS, SITUACAO,"
                        " ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, TIPO_FRETE) VALUES (9001, 555, 1, 1, DATE '2024-03-05',"
                        " DATE '2024-03-04', 100, 100, 0, 0, 'G', 'CAIXAS', 12, 10, 'F')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                        " VALUES (1, 9001, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (1, 1, 8001)"));
  }
  // n returned rows: product 1 + i % 9, i + 1 boxes of 10 each.
  void itens(int n) {
    for (int i = 0; i < n; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                          " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (:i, 1, :p, 1, 10, 1)"),
           {{QStringLiteral("i"), 100 + i}, {QStringLiteral("p"), 1 + i % 9}});
  }
  template <class Layout>
  bool imprimeDevolucao(Layout layout) {
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)"));
    zorda::framework::F_Devolucao_Corrente = &tela;
    try {
      layout(&tela, &rd);
    } catch (const zorda::ui::EAbort&) {
      zorda::framework::F_Devolucao_Corrente = nullptr;
      return false;
    }
    zorda::framework::F_Devolucao_Corrente = nullptr;
    return true;
  }
  QString devolucao() {
    return committed(QStringLiteral("SELECT SITUACAO || ':' || NUMERO_NOTA_ENTRADA FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"));
  }
  bool tem(const QStringList& p, const QString& t) { return p.contains(t); }
  // The returns ids handed over under key 0 and the layout called as its export does; false when
  // the call ended by the silent abort.
  template <class Layout>
  bool imprimeAs(Layout layout, const QList<int>& ids = {1}) {
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int id : ids)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :n)"), {{QStringLiteral("n"), id}});
    try {
      layout(&tela, &rd);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  QString sequenciaDaEmpresa1() {
    return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  }
  // The return open on the host's screen (its Q_Devolucao), for the layouts that ask its confirmation.
  void abreDevolucaoCorrente() {
    corrente = zorda::framework::novaQuery(QStringLiteral("SELECT ID_DEVOLUCAO_CLIENTE FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"));
    new zorda::framework::TDataSetDaTela(&tela, QStringLiteral("Q_Devolucao"), corrente.get());
    corrente->open();
  }
  std::unique_ptr<zorda::data::Query> corrente;

  TelaDevolucao tela;
};
