// The three Tavrelli standalone-invoice forms: the fixture invoice's page of each written out from
// the forms' tables (company 3's and 7's one line higher on the page), the number drawn under the
// sequence lock and recorded with the printed state before the form, the redirect of companies 3
// and 7, company 3's services, ISS and withheld taxes, company 7's type-11 totals, the packaging
// declaration of a lot-controlled product, the carry from page to page.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tavrelli.h"
#include "platform/data/connection.h"
#include "platform/engine/engine.h"
#include "platform/printing/displayformat.h"

#include <QRegularExpression>

using namespace zorda::layouts::avulsa;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// The time of the local clock that company 3's and 7's forms print (left out of the comparison).
const QRegularExpression kHora(QStringLiteral("^\\d+,(85|86) \\[normal\\] \\d\\d:\\d\\d:\\d\\d$"));

// The fixture invoice: three lines (the first in 'UN' of a product weighed in KG, the second in unit
// '0'), CIF freight of 50, two titles, one ICMS line, the body and additional observations; drawn
// number 1000 (the sequence at 999).
QStringList paginaPrincipal() {
  return {
      "2,63 [normal] XX",
      "7,1 [normal] VENDA PRODUCAO DO ESTABEL",
      "7,33 [normal] 5101",
      "10,2 [normal] MERCADO BOM PRECO LTDA",
      "10,63 [normal] 12.345.678/0001-95",
      "10,86 [normal] 04/03/2024",
      "12,2 [normal] RUA DAS FLORES 100",
      "12,48 [normal] CENTRO",
      "12,73 [normal] 86000-000",
      "12,86 [normal] 04/03/2024",
      "14,2 [normal] LONDRINA",
      "14,45 [normal] (43) 3333-4444",
      "14,59 [normal] PR",
      "14,63 [normal] 90123456-78",
      "17,2 [normal] 1000-1",
      "17,17 [normal] 03/04/2024",
      "17,31 [normal]          350,00",
      "18,2 [normal] 1000-2",
      "18,17 [normal] 03/05/2024",
      "18,31 [normal]          250,00",
      // The line's own quantity, unit and total, whatever its unit.
      "22,1 [normal]   101",
      "22,48 [normal] 000",
      "22,52 [normal] UN",
      "22,53 [normal]     001",
      "22,65 [normal]  10,0000",
      "22,79 [normal]     100,00",
      "22,94 [normal] 12",
      "22,7 [normal] PRODUTO 1",
      "23,1 [normal]   102",
      "23,48 [normal] 000",
      "23,52 [normal] 0",
      "23,53 [normal]     000",
      "23,65 [normal]   0,0000",
      "23,79 [normal]     200,00",
      "23,94 [normal] 12",
      "23,7 [normal] PRODUTO 2",
      "24,1 [normal]   103",
      "24,48 [normal] 000",
      "24,52 [normal] KG",
      "24,53 [normal]     003",
      "24,65 [normal]  10,0000",
      "24,79 [normal]     300,00",
      "24,94 [normal] 12",
      "24,7 [normal] PRODUTO 3",
      "36,7 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "42,8 [normal] 600,00",
      "42,24 [normal] 72,00",
      "42,50 [normal] 0,00",
      "42,70 [normal] 0,00",
      "42,82 [normal] 600,00",
      "44,8 [normal] 50,00",
      "44,24 [normal] 0,00",
      "44,50 [normal] 0,00",
      "44,70 [normal] 0,00",
      "44,82 [normal] 600,00",
      "47,4 [normal] O PROPRIO",
      "47,58 [normal] 1",
      "47,60 [normal] ABC1234",
      "51,10 [normal] 10",
      "51,20 [normal] CAIXAS",
      "51,72 [normal] 110,500",
      "51,85 [normal] 100,000",
      "54,1 [normal] ENTREGA AGENDADA",
  };
}

// Company 3's form, a line higher: the goods in the item area, the service in its block, the ISS,
// the services total, the goods total, the withheld IRRF.
QStringList paginaEmpresa3() {
  return {
      "1,63 [normal] XX",
      "6,1 [normal] VENDA PRODUCAO DO ESTABEL",
      "6,33 [normal] 5101",
      "9,2 [normal] MERCADO BOM PRECO LTDA",
      "9,63 [normal] 12.345.678/0001-95",
      "9,85 [normal] 04/03/2024",
      "11,2 [normal] RUA DAS FLORES 100",
      "11,48 [normal] CENTRO",
      "11,73 [normal] 86000-000",
      "11,85 [normal] 04/03/2024",
      "13,2 [normal] LONDRINA",
      "13,45 [normal] (43) 3333-4444",
      "13,59 [normal] PR",
      "13,63 [normal] 90123456-78",
      "16,2 [normal] 1000-1",
      "16,17 [normal] 03/04/2024",
      "16,31 [normal]          350,00",
      "17,2 [normal] 1000-2",
      "17,17 [normal] 03/05/2024",
      "17,31 [normal]          250,00",
      "21,1 [normal]   101",
      "21,48 [normal] 000",
      "21,52 [normal] UN",
      "21,53 [normal]     001",
      "21,65 [normal]  10,0000",
      "21,79 [normal]     100,00",
      "21,94 [normal] 12",
      "21,7 [normal] PRODUTO 1",
      "22,1 [normal]   102",
      "22,48 [normal] 000",
      "22,52 [normal] 0",
      "22,53 [normal]     000",
      "22,65 [normal]   0,0000",
      "22,79 [normal]     200,00",
      "22,94 [normal] 12",
      "22,7 [normal] PRODUTO 2",
      "23,1 [normal]   103",
      "23,48 [normal] 000",
      "23,52 [normal] KG",
      "23,53 [normal]     003",
      "23,65 [normal]  10,0000",
      "23,79 [normal]     300,00",
      "23,94 [normal] 12",
      "23,7 [normal] PRODUTO 3",
      "29,7 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "33,2 [normal] DESOSSA DE CARCACAS",
      "36,82 [normal] 15,00",
      "38,82 [normal] 300,00",
      "41,8 [normal] 600,00",
      "41,24 [normal] 72,00",
      "41,50 [normal] 0,00",
      "41,70 [normal] 0,00",
      "41,82 [normal] 600,00",
      "43,8 [normal] 50,00",
      "43,24 [normal] 0,00",
      "43,50 [normal] 0,00",
      "43,70 [normal] 0,00",
      "43,82 [normal] 600,00",
      "46,4 [normal] O PROPRIO",
      "46,58 [normal] 1",
      "46,60 [normal] ABC1234",
      "50,10 [normal] 10",
      "50,20 [normal] CAIXAS",
      "50,72 [normal] 110,500",
      "50,85 [normal] 100,000",
      "53,2 [normal] RETENCAO CONFORME LEI 10833/2003",
      "54,2 [normal] IRRF",
      "54,14 [normal] 1,50%",
      "54,22 [normal]       4,50",
  };
}

// Company 7's form, a line higher: no number, no titles; quantity, unit value, total and the
// description; the type-11 totals and the invoice's total.
QStringList paginaEmpresa7() {
  return {
      "8,2 [normal] VENDA PRODUCAO DO ESTABEL",
      "8,30 [normal] 5101",
      "11,2 [normal] MERCADO BOM PRECO LTDA",
      "11,62 [normal] 12.345.678/0001-95",
      "11,85 [normal] 04/03/2024",
      "13,2 [normal] RUA DAS FLORES 100",
      "13,53 [normal] CENTRO",
      "13,71 [normal] 86000-000",
      "13,85 [normal] 04/03/2024",
      "15,2 [normal] LONDRINA",
      "15,39 [normal] (43) 3333-4444",
      "15,58 [normal] PR",
      "15,63 [normal] 90123456-78",
      "18,57 [normal]     001",
      "18,69 [normal]  10,0000",
      "18,81 [normal]     100,00",
      "18,14 [normal] PRODUTO 1",
      "19,57 [normal]     000",
      "19,69 [normal]   0,0000",
      "19,81 [normal]     200,00",
      "19,14 [normal] PRODUTO 2",
      "20,57 [normal]     003",
      "20,69 [normal]  10,0000",
      "20,81 [normal]     300,00",
      "20,14 [normal] PRODUTO 3",
      "38,5 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "43,6 [normal] 600,00",
      "43,21 [normal] 12,00",
      "43,75 [normal] 600,00",
      "46,2 [normal] O PROPRIO",
      "46,56 [normal] 1",
      "46,59 [normal] ABC1234",
      "50,6 [normal] 10",
      "50,15 [normal] CAIXAS",
      "50,71 [normal] 110,500",
      "50,86 [normal] 100,000",
      "52,2 [normal] ENTREGA AGENDADA",
  };
}

class Tavrelli : public AvulsaTest {
 public:
  void SetUp() override {
    AvulsaTest::SetUp();
    for (int e : {3, 7})
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (:c, 999)"),
           {{QStringLiteral("c"), e}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (6, 'IRRF')"));
  }
  QString valor(const QString& sql) { return committed(sql); }
  QString notaGravada(int seq) {
    return valor(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA || ':' || UF FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1")
                     .arg(seq));
  }
  QString titulos(int seq) {
    return valor(QStringLiteral("SELECT LISTAGG(T.NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY T.NUMERO_TITULO)"
                                "  FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                                " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA = %1")
                     .arg(seq));
  }
  QString sequencia(int empresa = 1) {
    return valor(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa));
  }
  void poeSequencia(double n, int empresa = 1) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :n WHERE CODIGO_EMPRESA = :e"),
         {{QStringLiteral("n"), n}, {QStringLiteral("e"), empresa}});
  }
  void tipos(int seq, const QString& tipo) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET TIPO = :t WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("t"), tipo}, {QStringLiteral("s"), seq}});
  }
  // A service line of the invoice (no product), of `total` at the ISS rate `iss`.
  void servico(int seq, const QString& descricao, double total, double iss = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,"
                        " QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, TIPO, ISS)"
                        " VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, :s, :d, 1, :t, :t, 'SV', 'S', :i)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("d"), descricao}, {QStringLiteral("t"), total}, {QStringLiteral("i"), iss}});
  }
  void tributo(int seq, int contador, int tipo, double base, double aliquota, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
                        " BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO) VALUES (:s, :c, :t, 1, :b, :a, :v)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("c"), contador}, {QStringLiteral("t"), tipo}, {QStringLiteral("b"), base},
          {QStringLiteral("a"), aliquota}, {QStringLiteral("v"), valor}});
  }
  // The fixture invoice of the pages, of company `emp`.
  void notaDaFolha(int seq, int emp) {
    nota(seq, 0, emp, QStringLiteral("G"), 600, 50);
    for (int i = 1; i <= 3; ++i)
      linha(seq, i, i, 10 * i, 100 * i);
    tipos(seq, QStringLiteral("P"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_PESO = 'KG'"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE CODIGO_PRODUTO = 101"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_NOTA_SERVICO SET CODIGO_UNIDADE_MEDIDA = '0' WHERE CODIGO_PRODUTO = 102"));
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 250);
    titulo(seq * 10 + 1, seq, QStringLiteral("123-1"), QStringLiteral("03/04/2024"), 350);
    imposto(seq, 1, 5101, 600, 12, 72, QStringLiteral("ICMS NORMAL"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :c, OBSERVACOES_ADICIONAIS = 'ENTREGA AGENDADA'"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("c"), QStringLiteral("ENTREGAR PELA MANHA\r\nPORTARIA 2")}, {QStringLiteral("s"), seq}});
  }
  // A product with an observation, its material lot-controlled or not.
  void observacaoDoProduto(int produto, const QString& observacao, const QString& lote) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UTILIZA_LOTE_VALIDADE) VALUES (:m, 'MATERIAL', :l)"),
         {{QStringLiteral("m"), 900 + produto}, {QStringLiteral("l"), lote}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = :o, CODIGO_MATERIAL = :m WHERE CODIGO_PRODUTO = :p"),
         {{QStringLiteral("o"), observacao}, {QStringLiteral("m"), 900 + produto}, {QStringLiteral("p"), 100 + produto}});
  }
  QStringList semHora(int p = 0) {
    QStringList r = pagina(0, p);
    r.removeIf([](const QString& t) { return kHora.match(t).hasMatch(); });
    return r;
  }
  QStringList comTexto(int p, const QString& parte) {
    QStringList r;
    for (const QString& t : semHora(p))
      if (t.contains(parte))
        r << t;
    return r;
  }
  QStringList daLinha(int p, int linha) {
    return semHora(p).filter(QRegularExpression(QStringLiteral("^%1,").arg(linha)));
  }
};

TEST_F(Tavrelli, AsFolhasDasTresFormas) {
  struct Caso {
    const char* nome;
    int empresa;
    QStringList esperada;
  };
  const Caso casos[] = {{"principal", 1, paginaPrincipal()}, {"empresa 3", 3, paginaEmpresa3()}, {"empresa 7", 7, paginaEmpresa7()}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    notaDaFolha(++seq, c.empresa);
    if (c.empresa == 3) {
      servico(seq, QStringLiteral("DESOSSA DE CARCAÇAS"), 300, 5);
      tributo(seq, 2, 6, 300, 1.5, 4.5);
      exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = 900 WHERE SEQUENCIAL_NOTA_SAIDA = :s"), {{QStringLiteral("s"), seq}});
    }
    if (c.empresa == 7)
      tributo(seq, 2, 11, 600, 2, 12);
    // The main form hands the companies 3 and 7 to their own forms and ends quietly.
    EXPECT_EQ(imprime(ImprimeNotaAvulsaTavrelli, {seq}), c.empresa == 1);
    ASSERT_EQ(paginas(), 1);
    const auto& pg = captura.documents().at(0).document.pages.at(0);
    EXPECT_EQ(pg.lines, 66);
    EXPECT_EQ(pg.columns, 166);
    EXPECT_EQ(pg.pitch, zorda::printing::TSize::S12cpp);
    EXPECT_EQ(semHora(), ordena(c.esperada));
    if (c.empresa != 1) {
      EXPECT_EQ(pagina().size() - semHora().size(), 1);  // the time of printing
    }
    EXPECT_EQ(notaGravada(seq), QStringLiteral("I:1000:PR"));
    if (c.empresa != 7) {
      EXPECT_EQ(titulos(seq), QStringLiteral("1000-1,1000-2"));
    }
    EXPECT_EQ(sequencia(c.empresa), QStringLiteral("1000"));
    EXPECT_EQ(rd.lineOffset, 0);  // the host's printer as it was
  }
}

// The main form's number by controla_formulario; companies 3 and 7 always draw. A drawn number
// longer than six digits never ends in six zeros; a reprint writes nothing; under the form control
// the stored number stays and the invoice is only marked printed.
TEST_F(Tavrelli, Numeracao) {
  struct Caso {
    const char* nome;
    int empresa;
    QVariant controle;
    const char* situacao;
    double sequencia;
    QString gravada, sequenciaDepois, titulos;
  };
  const QVariant nulo = QVariant(QMetaType::fromType<double>());
  const Caso casos[] = {
      {"controle nulo", 1, nulo, "G", 999, "I:1234:", "999", "123-2"},
      {"controle 1", 1, 1, "G", 999, "I:1234:", "999", "123-2"},
      {"reimpressao", 1, 0, "I", 999, "I:1234:", "999", "123-2"},
      {"sorteado", 1, 0, "G", 999, "I:1000:PR", "1000", "1000-2"},
      {"seis zeros pulados", 1, 0, "G", 1999999, "I:2000001:PR", "2000001", "2000001-2"},
      {"tres digitos", 1, 0, "G", 122, "I:123:PR", "123", "123-2"},
      {"empresa 3 sob controle", 3, 1, "G", 999, "I:1000:PR", "1000", "1000-2"},
      {"empresa 7 sob controle", 7, 1, "G", 999, "I:1000:PR", "1000", "1000-2"},
      {"empresa 7 reimpressao", 7, 0, "I", 999, "I:1234:", "999", "123-2"},
  };
  int seq = 7100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = :c"), {{QStringLiteral("c"), c.controle}});
    poeSequencia(c.sequencia, c.empresa);
    nota(++seq, 1234, c.empresa, QString::fromUtf8(c.situacao));
    linha(seq, 1, 1, 1, 100);
    tipos(seq, QStringLiteral("P"));
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 50);
    imprime(ImprimeNotaAvulsaTavrelli, {seq});
    ASSERT_EQ(paginas(), 1);
    EXPECT_EQ(notaGravada(seq), c.gravada);
    EXPECT_EQ(sequencia(c.empresa), c.sequenciaDepois);
    EXPECT_EQ(titulos(seq), c.titulos);
  }
}

// Under the form control the main form prints the invoice's own number where it prints one (the
// continuation page's top and foot), never 0 or the previous invoice's; the invoice is marked.
TEST_F(Tavrelli, SobControleONumeroDaNota) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 1"));
  for (int seq : {7001, 7002}) {
    nota(seq, seq == 7001 ? 1234 : 5678);
    for (int i = 1; i <= 14; ++i)
      linha(seq, 1, 1, 1, i);
  }
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTavrelli, {7001, 7002}));
  ASSERT_EQ(paginas(), 4);
  EXPECT_EQ(comTexto(0, QStringLiteral("63,5 ")), QStringList{"63,5 [normal] 1234"});
  EXPECT_EQ(daLinha(1, 2).filter(QStringLiteral("2,86 ")), QStringList{"2,86 [normal] 001234"});
  EXPECT_EQ(comTexto(2, QStringLiteral("63,5 ")), QStringList{"63,5 [normal] 5678"});
  EXPECT_EQ(daLinha(3, 2).filter(QStringLiteral("2,86 ")), QStringList{"2,86 [normal] 005678"});
  EXPECT_EQ(notaGravada(7001), QStringLiteral("I:1234:"));
  EXPECT_EQ(notaGravada(7002), QStringLiteral("I:5678:"));
  EXPECT_EQ(sequencia(), QStringLiteral("999"));
}

// A drawn number past six digits: the continuation page's top shows it whole in its "000000" mask,
// the foot of the page carried on only its last six digits.
TEST_F(Tavrelli, NumeroLongoNaContinuacao) {
  for (int empresa : {1, 3}) {
    SCOPED_TRACE(empresa);
    captura.clear();
    poeSequencia(1999999, empresa);
    const int seq = 7000 + empresa;
    nota(seq, 0, empresa);
    for (int i = 1; i <= 14; ++i)
      linha(seq, 1, 1, 1, i);
    tipos(seq, QStringLiteral("P"));
    imprime(ImprimeNotaAvulsaTavrelli, {seq});
    ASSERT_EQ(paginas(), 2);
    const int d = empresa == 1 ? 0 : 1;  // company 3's form stands a line higher
    EXPECT_EQ(comTexto(0, QStringLiteral("%1,5 ").arg(63 - d)), QStringList{QStringLiteral("%1,5 [normal] 000001").arg(63 - d)});
    EXPECT_EQ(daLinha(1, 2 - d).filter(QStringLiteral(",86 ")), QStringList{QStringLiteral("%1,86 [normal] 2000001").arg(2 - d)});
    EXPECT_EQ(notaGravada(seq), QStringLiteral("I:2000001:PR"));
  }
}

// The invoice's rural property (of the agricultural schema): its address without number (the main
// form with the property's name in front), its town and state through its postal code, its own
// state registration; the state goes onto the invoice with the number, a property without one
// keeps the invoice's.
TEST_F(Tavrelli, PropriedadeRural) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (1, 'JOINVILLE', 'SC')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (2, 'SEM ESTADO', NULL)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('89000000', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('89999999', 2)"));
  exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CEP, INSCRICAO_ESTADUAL)"
                      " VALUES (5, 'FAZENDA BOA VISTA', 'ESTRADA D''AVILA KM 3', '89000000', 'IE-55')"));
  exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CEP, INSCRICAO_ESTADUAL)"
                      " VALUES (6, 'SITIO', 'LINHA 9', '89999999', 'IE-66')"));
  struct Caso {
    int empresa, propriedade;
    QStringList linhaEndereco, linhaCidade;
    QString gravada;
  };
  const Caso casos[] = {
      {1, 5, {"12,2 [normal] FAZENDA BOA VISTA-ESTRADA D'AVILA KM 3", "12,73 [normal] 89000000", "12,86 [normal] 04/03/2024"},
       {"14,2 [normal] JOINVILLE", "14,59 [normal] SC", "14,63 [normal] IE-55"}, "I:1000:SC"},
      {3, 5, {"11,2 [normal] ESTRADA D AVILA KM 3", "11,73 [normal] 89000000", "11,85 [normal] 04/03/2024"},
       {"13,2 [normal] JOINVILLE", "13,59 [normal] SC", "13,63 [normal] IE-55"}, "I:1000:SC"},
      {1, 6, {"12,2 [normal] SITIO-LINHA 9", "12,73 [normal] 89999999", "12,86 [normal] 04/03/2024"},
       {"14,2 [normal] SEM ESTADO", "14,63 [normal] IE-66"}, "I:1001:RS"},
  };
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.empresa << " " << c.propriedade);
    captura.clear();
    nota(++seq, 0, c.empresa);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = :p, UF = 'RS' WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("p"), c.propriedade}, {QStringLiteral("s"), seq}});
    linha(seq, 1, 1, 1, 100);
    tipos(seq, QStringLiteral("P"));
    imprime(ImprimeNotaAvulsaTavrelli, {seq});
    ASSERT_EQ(paginas(), 1);
    const int l = c.empresa == 1 ? 12 : 11;
    EXPECT_EQ(daLinha(0, l), ordena(c.linhaEndereco));
    EXPECT_EQ(daLinha(0, l + 2).filter(QRegularExpression(QStringLiteral("^\\d+,(2|59|63) "))), ordena(c.linhaCidade));
    EXPECT_EQ(notaGravada(seq), c.gravada);
  }
}

// Two invoices of one call draw consecutive numbers, their titles read renumbered; a page failing
// after the draw rolls back number, mark, state, titles and sequence; the earlier one is kept.
TEST_F(Tavrelli, DuasNotasEUmaFolhaQueFalha) {
  for (int seq : {7001, 7002, 7003}) {
    nota(seq, 0);
    linha(seq, 1, 1, 1, 100);
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 50);
  }
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaTavrelli, {7001, 7002}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(1, QStringLiteral("17,2 ")), QStringList{"17,2 [normal] 1001-2"});
  EXPECT_EQ(titulos(7001), QStringLiteral("1000-2"));
  EXPECT_EQ(titulos(7002), QStringLiteral("1001-2"));

  LayoutAvulsa l = layoutTavrelli();
  l.secaoPropria = [](ContextoAvulsa&) { throw zorda::ui::Error(QStringLiteral("falha da folha")); };
  EXPECT_THROW(imprime([&l](zorda::ui::TComponent* o, zorda::printing::TRDprint* r) { executa(l, o, r); }, {7003}),
               zorda::ui::Error);
  EXPECT_EQ(notaGravada(7003), QStringLiteral("G:0:"));
  EXPECT_EQ(titulos(7003), QStringLiteral("123-2"));
  EXPECT_EQ(sequencia(), QStringLiteral("1001"));
}

// A company without a sequence row: the message, nothing placed, nothing recorded (no "0-2").
TEST_F(Tavrelli, SemSequencia) {
  for (int empresa : {1, 3}) {
    SCOPED_TRACE(empresa);
    captura.clear();
    const int seq = 7000 + empresa;
    nota(seq, 0, empresa);
    linha(seq, 1, 1, 1, 100);
    tipos(seq, QStringLiteral("P"));
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 50);
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = :e"), {{QStringLiteral("e"), empresa}});
    try {
      imprime(ImprimeNotaAvulsaTavrelli, {seq});
      FAIL() << "printed without a sequence";
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não existe sequência de notas de saída para a empresa %1.").arg(empresa));
    }
    EXPECT_TRUE(captura.documents().isEmpty());
    EXPECT_EQ(notaGravada(seq), QStringLiteral("G:0:"));
    EXPECT_EQ(titulos(seq), QStringLiteral("123-2"));
    EXPECT_EQ(rd.lineOffset, 0);
  }
}

// A refused printer set-up: the silent abort, nothing printed, nothing drawn or recorded.
TEST_F(Tavrelli, SetupRecusado) {
  for (int empresa : {1, 3, 7}) {
    SCOPED_TRACE(empresa);
    captura.clear();
    const int seq = 7000 + empresa;
    nota(seq, 0, empresa);
    linha(seq, 1, 1, 1, 100);
    dialogos.setupAnswers = {false};
    EXPECT_FALSE(imprime(ImprimeNotaAvulsaTavrelli, {seq}));
    EXPECT_TRUE(captura.documents().isEmpty());
    EXPECT_EQ(notaGravada(seq), QStringLiteral("G:0:"));
    EXPECT_EQ(sequencia(empresa), QStringLiteral("999"));
  }
}

// The highest company of the selection decides for all of it: 3 or 7 send every invoice to that
// company's form (those of other companies too); any other stays on the main form.
TEST_F(Tavrelli, Redirecionamento) {
  struct Caso {
    int outra;
    bool principal;
    QString marca;  // where the first page's "XX" stands (none on company 7's form)
  };
  const Caso casos[] = {{3, false, "1,63 [normal] XX"}, {7, false, ""}, {4, true, "2,63 [normal] XX"}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.outra);
    captura.clear();
    const int a = ++seq, b = ++seq;
    nota(a, 0, 1);
    linha(a, 1, 1, 1, 100);
    nota(b, 0, c.outra);
    linha(b, 1, 1, 1, 100);
    tipos(a, QStringLiteral("P"));
    tipos(b, QStringLiteral("P"));
    EXPECT_EQ(imprime(ImprimeNotaAvulsaTavrelli, {a, b}), c.principal);
    ASSERT_EQ(paginas(), 2);
    for (int p : {0, 1})
      EXPECT_EQ(comTexto(p, QStringLiteral("XX")), c.marca.isEmpty() ? QStringList{} : QStringList{c.marca});
  }
}

// While the form holds the lock from its draw to its record, another workstation cannot lock the
// table to draw (refused, ORA-00054 on the embedded engine), so it never gets the same number.
TEST_F(Tavrelli, OutraEstacaoNaoSorteiaEnquantoOLockEstaPreso) {
  nota(7001, 0);
  linha(7001, 1, 1, 1, 100);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path);
  const int espera = db->lockWaitMs();
  db->setLockWaitMs(50);
  QString recusa;
  LayoutAvulsa l = layoutTavrelli();
  l.secaoPropria = [&](ContextoAvulsa&) {
    zorda::data::Connection outra(QStringLiteral("OUTRA"), QStringLiteral("outra"));
    outra.setParams({QStringLiteral("SERVER NAME=") + path});
    outra.open();
    try {
      outra.execute(QStringLiteral("BEGIN LOCK TABLE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE; END;"));
    } catch (const std::exception& x) {
      recusa = QString::fromUtf8(x.what());
    }
  };
  const bool impresso = imprime([&l](zorda::ui::TComponent* o, zorda::printing::TRDprint* r) { executa(l, o, r); }, {7001});
  db->setLockWaitMs(espera);
  ASSERT_TRUE(impresso);
  EXPECT_TRUE(recusa.contains(QStringLiteral("ORA-00054"))) << recusa.toStdString();
  EXPECT_EQ(notaGravada(7001), QStringLiteral("I:1000:PR"));
}

QString saida(int linha, double v) {
  return QString::number(linha) + ",28 [normal] A TRANSPORTAR....    " + zorda::printing::formatNumber(v, QStringLiteral("##,###,##0.00"));
}
QString entrada(int linha, int coluna, double v) {
  return QString::number(linha) + u',' + QString::number(coluna) + " [normal] DE TRANSPORTE ..... " +
         zorda::printing::formatNumber(v, kValor);
}

// The breaks of the three forms (items of totals 1 .. n): the page's capacity fits; one more item
// turns it: the carry line under the last line, the masks, the number at the foot (not on company
// 7's), the continuation header with the number, the brought-forward line and the next item below
// it. On the main form a product observation is a line of its own; a lot-controlled one brings the
// packaging declaration at line 54 in place of the additional observations.
TEST_F(Tavrelli, Quebras) {
  struct Caso {
    const char* nome;
    int empresa, itens;
    bool observacao;  // the first item's product has an observation of a lot-controlled material
    int paginas;
    QStringList transporte0, transporte1;
    int mascaras;
    QStringList numeroTopo, numeroRodape, primeiraDaSegunda;
  };
  const std::vector<Caso> casos = {
      {"principal 13", 1, 13, false, 1, {}, {}, 0, {}, {}, {}},
      {"principal 14", 1, 14, false, 2, {saida(35, 91)}, {entrada(22, 1, 91)}, 22, {"2,86 [normal] 001000"}, {"63,5 [normal] 1000"},
       {"23,7 [normal] PRODUTO 1"}},
      {"principal 13 com observacao", 1, 13, true, 2, {saida(35, 78)}, {entrada(22, 1, 78)}, 22, {"2,86 [normal] 001000"},
       {"63,5 [normal] 1000"}, {"23,7 [normal] PRODUTO 1"}},
      {"empresa 3 8", 3, 8, false, 1, {}, {}, 0, {}, {}, {}},
      {"empresa 3 9", 3, 9, false, 2, {saida(29, 36)}, {entrada(21, 1, 36)}, 24, {"1,86 [normal] 001000"}, {"62,5 [normal] 1000"},
       {"22,7 [normal] PRODUTO 1"}},
      {"empresa 7 19", 7, 19, false, 1, {}, {}, 0, {}, {}, {}},
      {"empresa 7 20", 7, 20, false, 2, {saida(37, 190)}, {entrada(18, 28, 190)}, 15, {}, {}, {"19,14 [normal] PRODUTO 1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.MATERIAL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = NULL, CODIGO_MATERIAL = NULL"));
    poeSequencia(999, c.empresa);
    nota(7001, 0, c.empresa);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ENTREGA AGENDADA'"));
    if (c.observacao)
      observacaoDoProduto(2, QStringLiteral("MANTER REFRIGERADO"), QStringLiteral("S"));
    for (int i = 1; i <= c.itens; ++i)
      linha(7001, i == 1 && c.observacao ? 2 : 1, 1, 1, i);
    tipos(7001, QStringLiteral("P"));
    imprime(ImprimeNotaAvulsaTavrelli, {7001});
    ASSERT_EQ(paginas(), c.paginas);
    const int ultima = c.paginas - 1;
    EXPECT_EQ(comTexto(0, QStringLiteral("TRANSPORT")), c.transporte0);
    if (c.observacao) {
      EXPECT_EQ(comTexto(0, QStringLiteral("[comp17]")), QStringList{"23,7 [comp17] MANTER REFRIGERADO"});
      // The declaration in one text at line 54, the additional observations left out.
      const QStringList declaracao = comTexto(ultima, QStringLiteral("54,2 [comp17] Declaramos que o(s) produto(s)"));
      ASSERT_EQ(declaracao.size(), 1);
      EXPECT_EQ(declaracao.at(0).count(QStringLiteral("\r\n ")), 6);
      // (the return point, a setting, is empty here: the last two pieces are empty)
      EXPECT_TRUE(declaracao.at(0).endsWith(QStringLiteral(" DEVOLUCAO DE EMBALAGEM VAZIA:\r\n \r\n \r\n")));
      EXPECT_EQ(comTexto(ultima, QStringLiteral("ENTREGA AGENDADA")), QStringList{});
    } else {  // (company 3's form has none)
      EXPECT_EQ(comTexto(ultima, QStringLiteral("ENTREGA AGENDADA")).size(), c.empresa == 3 ? 0 : 1);
    }
    if (c.paginas > 1) {
      EXPECT_EQ(comTexto(1, QStringLiteral("TRANSPORT")), c.transporte1);
      EXPECT_EQ(comTexto(0, QStringLiteral("*")).size(), c.mascaras);
      EXPECT_EQ(comTexto(1, QStringLiteral("*")).size(), 0);
      EXPECT_EQ(comTexto(0, QStringLiteral(",86 [normal] 00")), QStringList{});  // the first page carries no number
      EXPECT_EQ(comTexto(1, QStringLiteral(",86 [normal] 00")), c.numeroTopo);
      EXPECT_EQ(comTexto(0, QStringLiteral(",5 [normal] 1000")), c.numeroRodape);
      const int primeira = c.empresa == 1 ? 23 : c.empresa == 3 ? 22 : 19;
      EXPECT_EQ(comTexto(1, QStringLiteral("PRODUTO")).filter(QRegularExpression(QStringLiteral("^%1,").arg(primeira))),
                c.primeiraDaSegunda);
      // Company 7 repeats its whole header, state registration and time included; the others print
      // the continuation header without the state registration.
      EXPECT_EQ(c.empresa == 7 ? pagina(0, 1).filter(QRegularExpression(QStringLiteral("^15,"))).size()
                               : daLinha(1, c.empresa == 1 ? 14 : 13).size(),
                c.empresa == 7 ? 5 : 3);
    }
  }
}

// Company 3's services: five fill the block's lines 34 to 38 (printer 33 to 37) and turn the page
// even with room in the item area; the sixth goes on from form line 36 under the brought-forward
// line. A description of 68 characters prints as stored on one line, one of 69 without accents on
// three (the third empty); a service with a product observation still takes its line, so the next
// one does not print over it: here it fills the block and the last service goes to the next page.
TEST_F(Tavrelli, ServicosDaEmpresa3) {
  nota(7001, 0, 3);
  linha(7001, 1, 1, 1, 10);
  tipos(7001, QStringLiteral("P"));
  for (int i = 1; i <= 6; ++i)
    servico(7001, QStringLiteral("SERVICO %1").arg(i), i, 10);
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaTavrelli, {7001}));
  ASSERT_EQ(paginas(), 2);
  QStringList servicos0;
  for (int i = 1; i <= 5; ++i)
    servicos0 << QStringLiteral("%1,2 [normal] SERVICO %2").arg(32 + i).arg(i);
  EXPECT_EQ(comTexto(0, QStringLiteral("SERVICO")), ordena(servicos0));
  EXPECT_EQ(comTexto(0, QStringLiteral("TRANSPORT")), QStringList{saida(22, 25)});
  EXPECT_EQ(comTexto(1, QStringLiteral("TRANSPORT")), QStringList{entrada(21, 1, 25)});
  EXPECT_EQ(comTexto(1, QStringLiteral("SERVICO")), QStringList{"35,2 [normal] SERVICO 6"});
  // The ISS of every service, the services and the goods apart (the goods on the first line).
  EXPECT_EQ(daLinha(1, 36), QStringList{"36,82 [normal] 2,10"});
  EXPECT_EQ(daLinha(1, 38), QStringList{"38,82 [normal] 21,00"});
  EXPECT_EQ(comTexto(1, QStringLiteral("41,82 ")), QStringList{"41,82 [normal] 10,00"});

  captura.clear();
  exec(QStringLiteral("DELETE ZORDA_MAT.ITEM_NOTA_SERVICO"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"));
  observacaoDoProduto(3, QStringLiteral("SERVICO COM OBSERVACAO"), QStringLiteral("N"));
  servico(7001, QString(68, u'A'), 1);
  servico(7001, QStringLiteral("Ç") + QString(67, u'B') + QStringLiteral("C"), 1);
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
                      " DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, TIPO)"
                      " VALUES (ZORDA_MAT.SQ_ITEM_NOTA_SERVICO.NEXTVAL, 7001, 103, 'MONTAGEM', 1, 1, 1, 'SV', 'S')"));
  servico(7001, QStringLiteral("ULTIMO"), 1);
  EXPECT_FALSE(imprime(ImprimeNotaAvulsaTavrelli, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(0, QStringLiteral(",2 [normal] ")).filter(QRegularExpression(QStringLiteral("^3[3-9],"))),
            ordena({"33,2 [normal] " + QString(68, u'A'), "34,2 [normal] C" + QString(67, u'B'), "35,2 [normal] C",
                    "37,2 [normal] MONTAGEM"}));
  EXPECT_EQ(comTexto(1, QStringLiteral("ULTIMO")), QStringList{"35,2 [normal] ULTIMO"});
  // The product's observation of the service in the item area, without accents, in comp17.
  EXPECT_EQ(comTexto(0, QStringLiteral("[comp17]")), QStringList{"21,7 [comp17] SERVICO COM OBSERVACAO"});
}

// The additional observations of company 7's form: up to 41 characters whole in the default font,
// 42 in comp12; a lot-controlled product with an observation leaves them out.
TEST_F(Tavrelli, ObservacaoAdicionalDaEmpresa7) {
  struct Caso {
    int tamanho;
    bool lote;
    QStringList esperado;
  };
  const Caso casos[] = {
      {41, false, {"52,2 [normal] " + QString(41, u'X')}},
      {42, false, {"52,2 [comp12] " + QString(42, u'X')}},
      {43, false, {"52,2 [comp12] " + QString(42, u'X'), "53,2 [comp12] X"}},
      {41, true, {}},
  };
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.tamanho << " " << c.lote);
    captura.clear();
    exec(QStringLiteral("DELETE ZORDA_MAT.MATERIAL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = NULL, CODIGO_MATERIAL = NULL"));
    if (c.lote)
      observacaoDoProduto(1, QStringLiteral("LOTE 55"), QStringLiteral("S"));
    nota(++seq, 0, 7);
    linha(seq, 1, 1, 1, 100);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = :o WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("o"), QString(c.tamanho, u'X')}, {QStringLiteral("s"), seq}});
    EXPECT_FALSE(imprime(ImprimeNotaAvulsaTavrelli, {seq}));
    EXPECT_EQ(comTexto(0, QStringLiteral("] X")), c.esperado);

  }
}

}  // namespace
