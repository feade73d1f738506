#pragma once
// The standalone-invoice layouts on a fresh schema: companies 1 (SIF 1234), 4, 5 and 15, one client
// of Londrina with its entity, nine products each of its own classification, the sequences of the
// companies, and helpers for standalone invoices, their lines, titles and tax lines. Every document
// goes to the capture; the set-up and message dialogs are scripted.

#include "framework/tests/librarytest.h"

#include "framework/U_ZORDA.h"
#include "framework/PrintDialog.h"
#include "framework/PrintDispatch.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/component.h"

#include <QDate>
#include <algorithm>

// The host's standalone-invoice screen as the layouts see it: the owner of the call.
class TelaAvulsa : public zorda::ui::TComponent {
 public:
  using zorda::ui::TComponent::TComponent;
  const char* className() const override { return "TF_Nota_Avulsa"; }
};

class AvulsaTest : public LibraryTest {
 public:
  void SetUp() override {
    LibraryTest::SetUp();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2024, 3, 4, 10, 0, 0));
    app.settings()->shortDateFormat = QStringLiteral("dd/mm/yyyy");
    for (int e : {1, 4, 5, 15}) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, SIF) VALUES (:c, :n, 'FRIG', :s)"),
           {{QStringLiteral("c"), e}, {QStringLiteral("n"), QStringLiteral("GORVANT ALIMENTOS %1").arg(e)},
            {QStringLiteral("s"), QStringLiteral("12%1").arg(e)}});
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:c, 999)"),
           {{QStringLiteral("c"), e}});
    }
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO) VALUES ('R', 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ENDERECO, NUMERO, BAIRRO, CIDADE, UF,"
                        " CEP, RG_INSCRICAO, FONE) VALUES (1, 1, 'MERCADO BOM PRECO LTDA', 'RUA DAS FLORES', '100', 'CENTRO',"
                        " 'LONDRINA', 'PR', '86000-000', '9012345678', '(43) 3333-4444')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, CGC, TIPO_PESSOA, UF)"
                        " VALUES (1, 'MERCADO', 'MERCADO BOM PRECO LTDA', 1, '12345678000195', 'J', 'PR')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO)"
                        " VALUES (5101, 'VENDA PRODUCAO DO ESTABELECIMENTO', 'S')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO) VALUES (1, 'DUPLICATA')"));
    for (int i = 1; i <= 9; ++i) {
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM)"
                          " VALUES (:i, :c, :n)"),
           {{QStringLiteral("i"), i}, {QStringLiteral("c"), QStringLiteral("A%1").arg(i)},
            {QStringLiteral("n"), QStringLiteral("0201000%1").arg(i)}});
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
                          " ID_CLASSIFICACAO_FISCAL) VALUES (:i, :c, :d, 'KG', :i)"),
           {{QStringLiteral("i"), i}, {QStringLiteral("c"), 100 + i}, {QStringLiteral("d"), QStringLiteral("PRODUTO %1").arg(i)}});
    }
  }

  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }

  // A standalone invoice of company `emp`, number `numero`, CIF freight `frete` (0: FOB), no lines.
  void nota(int seq, int numero, int emp = 1, const QString& situacao = QStringLiteral("G"), double total = 4500,
            double frete = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO, ORIGEM,"
                        " CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE, SERIE, DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS,"
                        " VALOR_TOTAL, FRETE, TIPO_FRETE, DESPESAS_ACESSORIAS, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, PESO_BRUTO,"
                        " PESO_LIQUIDO, PLACA_VEICULO) VALUES (:s, :n, :e, :x, 'M', 1, 1, 'NF', '1', DATE '2024-03-04',"
                        " DATE '2024-03-04', :t, :t, :f, :tf, 0, 10, 'CAIXAS', 110.5, 100, 'ABC1234')"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), emp}, {QStringLiteral("x"), situacao},
          {QStringLiteral("t"), total}, {QStringLiteral("f"), frete},
          {QStringLiteral("tf"), frete > 0 ? QStringLiteral("C") : QStringLiteral("F")}});
  }
  // A line of product `produto` (1-9; 0: a text line without product).
  void linha(int nota, int produto, double qtd, double peso, double total, const QString& descricao = QString()) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA,"
                        " CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, PESO, VALOR_UNITARIO, VALOR_TOTAL, ICMS, CODIGO_SITUACAO_TRIBUTARIA,"
                        " CODIGO_UNIDADE_MEDIDA) VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :n, :p, :d, :q, :w, 10, :t, 12,"
                        " '000', 'KG')"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("p"), produto > 0 ? QVariant(100 + produto) : QVariant()},
          {QStringLiteral("d"), descricao.isEmpty() ? QStringLiteral("PRODUTO %1").arg(produto) : descricao},
          {QStringLiteral("q"), qtd}, {QStringLiteral("w"), peso}, {QStringLiteral("t"), total}});
  }
  void titulo(int seq, int nota, const QString& numero, const QString& vencimento, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
                        " DATA_VENCIMENTO, VALOR, SEQUENCIAL_ESPECIE_TITULO) VALUES (:s, 1, :t, TO_DATE(:d, 'DD/MM/YYYY'), :v, 1)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("t"), numero}, {QStringLiteral("d"), vencimento}, {QStringLiteral("v"), valor}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                        " VALUES (:s, :n)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), nota}});
  }
  void imposto(int nota, int contador, int cfop, double base, double aliquota, double valor, const QString& obs) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                        " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES)"
                        " VALUES (:s, :c, 1, 1, :n, :b, :a, :v, :o)"),
         {{QStringLiteral("s"), nota}, {QStringLiteral("c"), contador}, {QStringLiteral("n"), cfop}, {QStringLiteral("b"), base},
          {QStringLiteral("a"), aliquota}, {QStringLiteral("v"), valor}, {QStringLiteral("o"), obs}});
  }
  // The fixture invoice: nine lines (product i: i pieces, 10 i kg, 100 i), two titles, three tax rows.
  void notaDaPagina(int seq, int numero, int emp = 1) {
    nota(seq, numero, emp);
    for (int i = 1; i <= 9; ++i)
      linha(seq, i, i, 10 * i, 100 * i);
    titulo(seq * 10 + 1, seq, QStringLiteral("123-1"), QStringLiteral("03/04/2024"), 2250);
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 2250);
    imposto(seq, 1, 5101, 3000, 12, 360, QStringLiteral("ICMS NORMAL"));
    imposto(seq, 2, 5102, 1000, 12, 120, QStringLiteral("ICMS REVENDA"));
    imposto(seq, 3, 5405, 500, 0, 0, QStringLiteral("ICMS ST"));
  }

  // The invoice of the forms' pages: number 1234, CIF freight of 50, nine lines (the first in 'UN' of a
  // product weighed in KG, the second in unit '0'), two titles, three tax rows, the body observation.
  void notaDoFormulario(int seq, const QString& observacaoCorpo) {
    nota(seq, 1234, 1, QStringLiteral("G"), 4500, 50);
    for (int i = 1; i <= 9; ++i)
      linha(seq, i, i, 10 * i, 100 * i);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG'"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE CODIGO_PRODUTO = 101"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = '0' WHERE CODIGO_PRODUTO = 102"));
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 2250);
    titulo(seq * 10 + 1, seq, QStringLiteral("123-1"), QStringLiteral("03/04/2024"), 2250);
    imposto(seq, 1, 5101, 3000, 12, 360, QStringLiteral("ICMS NORMAL"));
    imposto(seq, 2, 5102, 1000, 12, 120, QStringLiteral("ICMS REVENDA"));
    imposto(seq, 3, 5405, 500, 0, 0, QStringLiteral("ICMS ST"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :c WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("c"), observacaoCorpo}, {QStringLiteral("s"), seq}});
  }

  // Hands the invoices over under key 0 and calls the layout as its export does; false when it
  // ended by the silent abort.
  template <class Layout>
  bool imprime(Layout layout, const QList<int>& notas) {
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int n : notas)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :n)"), {{QStringLiteral("n"), n}});
    try {
      layout(&owner, &rd);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  // The visible texts of a captured page as "line,column [font] text", sorted (blank texts leave no mark).
  QStringList pagina(int documento = 0, int pagina = 0) {
    if (documento >= captura.documents().size())
      return {};
    QStringList out;
    for (const auto& t : captura.documents().at(documento).document.pages.value(pagina).texts)
      if (!t.text.trimmed().isEmpty())
        out << QStringLiteral("%1,%2 [%3] %4").arg(t.line).arg(t.column).arg(zorda::printing::stylesName(t.styles), t.text);
    std::sort(out.begin(), out.end());
    return out;
  }
  int paginas(int documento = 0) {
    return documento < captura.documents().size() ? int(captura.documents().at(documento).document.pages.size()) : 0;
  }
  static QStringList ordena(QStringList l) {
    std::sort(l.begin(), l.end());
    return l;
  }

  TelaAvulsa owner{nullptr, QStringLiteral("F_Nota_Avulsa")};
  zorda::printing::TRDprint rd;
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};

// The forms that ask the host's standalone-invoice screen for its print dialog first: the screen with
// its PrintDialog1 is the current one for the test (answered by `dialogos`).
class AvulsaComDialogoTest : public AvulsaTest {
 public:
  struct Tela : zorda::ui::TComponent {
    Tela() : zorda::ui::TComponent(nullptr, QStringLiteral("F_Nota_Avulsa")) { new zorda::framework::TPrintDialog(this); }
    const char* className() const override { return "TF_Nota_Avulsa"; }
  };
  void SetUp() override {
    AvulsaTest::SetUp();
    zorda::framework::F_Nota_Avulsa_Corrente = &tela;
  }
  void TearDown() override {
    zorda::framework::F_Nota_Avulsa_Corrente = nullptr;
    AvulsaTest::TearDown();
  }
  // The texts of a captured page that hold `parte`.
  QStringList comTexto(int p, const QString& parte) {
    QStringList r;
    for (const QString& t : pagina(0, p))
      if (t.contains(parte))
        r << t;
    return r;
  }
  Tela tela;
};
