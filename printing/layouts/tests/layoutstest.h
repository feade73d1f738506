#pragma once
// The outgoing-invoice layouts on a fresh schema: the billed-invoice list of load 100 of company 1
// ("FRIG", SIF 1234), one client in Londrina, two products, the sequence of company 1 at 4999, and
// helpers for invoices, items, titles, tax lines and text rows. Every document goes to the capture;
// the dialogs are scripted.

#include "billing/tests/billingtest.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"

#include <algorithm>
#include <tuple>

// Placed texts ("line,column [styles] text") in page order: by line, then column, then text.
inline QStringList emOrdem(QStringList textos) {
  auto chave = [](const QString& t) {
    const int virgula = t.indexOf(u','), espaco = t.indexOf(u' ');
    return std::make_tuple(t.left(virgula).toInt(), t.mid(virgula + 1, espaco - virgula - 1).toInt(), t);
  };
  std::stable_sort(textos.begin(), textos.end(), [&](const QString& a, const QString& b) { return chave(a) < chave(b); });
  return textos;
}

// What a page lacks and what it has beyond the expected texts, for a readable failure.
inline QString diferencas(const QStringList& pagina, const QStringList& esperado) {
  QString d;
  for (const QString& t : esperado)
    if (!pagina.contains(t))
      d += QStringLiteral("\n  falta: ") + t;
  for (const QString& t : pagina)
    if (!esperado.contains(t))
      d += QStringLiteral("\n  sobra: ") + t;
  return d;
}

class SaidaTest : public BillingTest {
 public:
  using BillingTest::exec;
  void SetUp() override {
    BillingTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO, IMPRIME_NOTA_SAIDA, TABELA_PAUTA)"
                        " VALUES ('R', 0, 'ex_impressao_nota_saida_gorvant_sorvalde', 7)"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) SELECT 1, 'Faturista', USER FROM DUAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (2, 'JOSE DA SILVA')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0, IMPRIME_FRETE_NOTA = 0, PERCENTUAL_BASE = 0"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (55, '55', 'Brasil')"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 55, SIF = '1234'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET SERIE = '1', ESPECIE = 'NF'"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'LONDRINA', 'PR')"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Cliente Um Ltda', CGC = '12.345.678/0001-95',"
                        " INSCRICAO_ESTADUAL = '9012345678', UF = 'PR', TIPO_PESSOA = 'J', ENDERECO = 'RUA DAS FLORES, 100',"
                        " BAIRRO = 'CENTRO', CEP = '86000-000', ID_CIDADE = 1, FONE = '(43) 3333-4444'"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO)"
                        " VALUES (5101, 'VENDA PRODUCAO DO ESTABELECIMENTO', 'S')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 4999)"));
    romaneio(100, 1, hoje, {QStringLiteral("CODIGO_MOTORISTA=2"), QStringLiteral("PLACA_VEICULO='ABC1234'")});
    pedido(1, 100, QStringLiteral("F"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM)"
                        " VALUES (1, 'A', '02023000')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('PR', 'Parana', 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS) VALUES (1, 1, 1, 3, '000', 12)"));
    produto(1, 101, QStringLiteral("PICANHA BOVINA RESFRIADA"));
    produto(2, 202, QStringLiteral("CONTRA FILE"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (7, 1, 30)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (7, 2, 15)"));
  }
  void TearDown() override {
    zorda::billing::liberaNotaFaturada(&app);
    BillingTest::TearDown();
  }

  void produto(int seq, int codigo, const QString& descricao, int classificacao = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                        " SEQUENCIAL_GRUPO_ICMS, ID_CLASSIFICACAO_FISCAL) VALUES (:s, :c, :d, 'KG', 1, :f)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("c"), codigo}, {QStringLiteral("d"), descricao}, {QStringLiteral("f"), classificacao}});
  }
  // An invoice of load 100, order 1, company `emp`, billed today, totals 1500.
  void notaSaida(int seq, int numero, const QString& situacao = QStringLiteral("G"), int emp = 1, double frete = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE, SERIE, DATA_EMISSAO,"
                        " DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, DESPESAS_ACESSORIAS, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES,"
                        " MARCA, PESO_BRUTO, PESO_LIQUIDO, TIPO_FRETE) VALUES (:s, :n, 1, 100, :e, :x, 'A', 1, 1, 'NF', '1',"
                        " DATE '2024-03-04', DATE '2024-03-04', 1500, 1500, :f, 0, 10, 'CAIXAS', 'GORVANT', 110.5, 100, 'C')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), emp}, {QStringLiteral("x"), situacao},
          {QStringLiteral("f"), frete}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                        " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES)"
                        " VALUES (:s, 1, 1, 1, 5101, 1500, 12, 180, 'ICMS NORMAL')"),
         {{QStringLiteral("s"), seq}});
  }
  void item(int nota, int produto, double qtd, double preco, double peso) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                        " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) SELECT ZORDA_VEN.SQ_ITEM_SAIDA_PRODUTO.NEXTVAL, :n, :p,"
                        " CODIGO_PRODUTO, :q, :v, :w FROM ZORDA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :p"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("p"), produto}, {QStringLiteral("q"), qtd}, {QStringLiteral("v"), preco},
          {QStringLiteral("w"), peso}});
  }
  void titulo(int seq, int nota, const QString& numero, const QString& vencimento, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
                        " DATA_VENCIMENTO, VALOR) VALUES (:s, 1, :t, TO_DATE(:d, 'DD/MM/YYYY'), :v)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("t"), numero}, {QStringLiteral("d"), vencimento}, {QStringLiteral("v"), valor}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:s, 1, :n)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), nota}});
  }
  // The invoice of the captured page: two products, two titles, one ICMS line.
  void notaDaPagina(int seq = 10) {
    notaSaida(seq, 10);
    item(seq, 1, 10, 25, 40);
    item(seq, 2, 5, 20, 25);
    titulo(seq * 10 + 1, seq, QStringLiteral("1-1"), QStringLiteral("03/04/2024"), 750);
    titulo(seq * 10 + 2, seq, QStringLiteral("1-2"), QStringLiteral("03/05/2024"), 750);
  }

  // The list shown on load 100.
  zorda::billing::TF_Nota_Faturada* lista() {
    abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
    EXPECT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    zorda::billing::TF_Nota_Faturada* l = zorda::billing::F_Nota_Faturada;
    l->Show();
    return l;
  }
  // Hands the invoices over under key 0 and runs the layout; false when it aborted silently.
  template <class Layout>
  bool imprime(Layout layout, const QList<int>& notas) {
    if (!zorda::billing::F_Nota_Faturada)
      lista();
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int n : notas)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :n)"), {{QStringLiteral("n"), n}});
    try {
      layout(&zorda::billing::F_Nota_Faturada);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  QString umValor(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->eof() ? QStringLiteral("<sem linha>") : q->fields().at(0)->asString();
  }

  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};
