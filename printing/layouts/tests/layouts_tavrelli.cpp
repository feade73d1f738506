// Tavrelli's form: the fixture invoice's page compared with the page its table describes; the count of
// 15 lines with product observations of 55 and 56 characters and rows that print nothing; the drawn
// number recorded at once with the lots stamped after the page, all in one commit; a reprint's stored
// number; the operator's numbers with series "U"; the instalments by the titles' index; the load-list
// item kinds.

#include "layoutstest.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Tavrelli.h"
#include "platform/printing/rdprint.h"

#include <QApplication>

using namespace zorda::layouts::saida;

namespace {

QString brancos(int n) { return QString(n, u' '); }

// The fixture invoice on Tavrelli's form, from its position table: number 5000 drawn (not printed),
// the titles renumbered after it, product 101 with an observation of 18 characters, the ICMS group's
// note a row of the item query that prints nothing and an observation row from line 34.
QStringList paginaTavrelli() {
  return {
      "2,63 [normal] XX",
      "7,2 [normal] VENDA PRODUCAO DO ESTABELECIMENTO",
      "7,34 [normal] 5101",
      "10,2 [normal] Cliente Um Ltda",
      "10,64 [normal] 12.345.678/0001-95",
      "10,87 [normal] 04/03/2024",
      "12,2 [normal] RUA DAS FLORES, 100 ",
      "12,48 [normal] CENTRO",
      "12,73 [normal] 86000-000",
      "12,87 [normal] 04/03/2024",
      "14,2 [normal] LONDRINA",
      "14,60 [normal] PR",
      "14,64 [normal] 9012345678",
      "17,2 [normal] 5000-1",
      "17,17 [normal] 03/04/2024",
      "17,31 [normal] " + brancos(9) + "750,00",
      "18,2 [normal] 5000-2",
      "18,17 [normal] 03/05/2024",
      "18,31 [normal] " + brancos(9) + "750,00",
      "21,2 [normal] 101",
      "21,8 [comp17] PICANHA BOVINA RESFRIADA/",
      "21,48 [normal] 000",
      "21,52 [normal] KG",
      "21,55 [normal]  10,00",
      "21,65 [normal]    25,000000",
      "21,79 [normal] " + brancos(6) + "1.000,00",
      "21,92 [normal]   12%",
      "22,7 [comp17] MANTER REFRIGERADO",
      "23,2 [normal] 202",
      "23,8 [comp17] CONTRA FILE/",
      "23,48 [normal] 000",
      "23,52 [normal] KG",
      "23,55 [normal]   5,00",
      "23,65 [normal]    20,000000",
      "23,79 [normal] " + brancos(8) + "500,00",
      "23,92 [normal]   12%",
      "34,2 [normal] (G1) CARNES COM ICMS DIFERIDO",
      "39,8 [normal] Nr. Pedido: 1",
      "40,78 [normal] ",
      "42,3 [normal] 1.500,00",
      "42,22 [normal] 180,00",
      "42,50 [normal] 0,00",
      "42,70 [normal] 0,00",
      "42,82 [normal] 1.500,00",
      "44,3 [normal] 0,00",
      "44,22 [normal] 0,00",
      "44,50 [normal] 0,00",
      "44,70 [normal] 0,00",
      "44,82 [normal] 1.500,00",
      // no carrier: "O PROPRIO", the load list's driver, the separators of the company mask
      "47,4 [comp17] O PROPRIO - JOSE DA SILVA",
      "47,58 [normal] 1",
      "47,60 [normal] ABC1234",
      "47,75 [normal] ../-",
      "49,4 [normal]  ",
      "49,48 [normal] ",
      "49,71 [normal] ",
      "49,75 [normal] ",
      "51,10 [normal] 10",
      "51,20 [normal] CAIXAS",
      "51,72 [normal]   110,500",
      "51,85 [normal]   100,000",
      "53,2 [comp17] Declaramos que o(s) produto(s) esta(ao) adequadamente embala",
      "54,2 [comp17] do(s) e acondicionado(s) para suportar os riscos de carregam",
      "54,10 [normal] ",
      "55,2 [comp17] ento, transporte, descarga e transbordo conf. Legislacao em ",
      "56,2 [comp17] vigor.Siga as instrucoes contidas no rotulo e bula. LOCAL DE",
      "57,2 [comp17]  DEVOLUCAO DE EMBALAGEM VAZIA:",
      "58,2 [comp17] ",
      "59,2 [comp17] ",
  };
}

class Tavrelli : public SaidaTest {
 protected:
  void SetUp() override {
    SaidaTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'CARNES COM ICMS DIFERIDO'"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (1, 'G1')"));
    // One lot of the order's item, taken from current-account entry 77.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE, SEQUENCIAL_PRODUTO) VALUES (77, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_CONTA_CORRENTE)"
                        " VALUES (1, 1, 77)"));
  }
  QStringList pagina(int n = 0) { return captura.documents().value(0).document.pages.value(n).placedTexts(); }
  int paginas() { return int(captura.documents().value(0).document.pages.size()); }
  void carregada(int nota, const QString& tipo = QStringLiteral("GE")) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO,"
                        " TIPO_ITEM) VALUES (:n, 100, :n, 1, :t)"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("t"), tipo}});
    // a second goods row of the same invoice: it is still selected once
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_ROMANEIO (ID_ITEM_ROMANEIO, SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO,"
                        " TIPO_ITEM) VALUES (:n + 1000, 100, :n, 1, :t)"),
         {{QStringLiteral("n"), nota}, {QStringLiteral("t"), tipo}});
  }
  // `n` products of quantity, price and weight 1; product k's observation from `observacoes`.
  void produtos(int seq, int n, const std::map<int, int>& observacoes = {}) {
    for (int i = criados; i < n; ++i)
      produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(1001 + i));
    criados = std::max(criados, n);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = NULL"));
    for (const auto& [k, tamanho] : observacoes)
      exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = :o WHERE SEQUENCIAL_PRODUTO = :p"),
           {{QStringLiteral("o"), QString(tamanho, u'X')}, {QStringLiteral("p"), 1100 + k}});
    notaSaida(seq, seq);
    carregada(seq);
    for (int i = 0; i < n; ++i)
      item(seq, 1101 + i, 1, 1, 1);
  }
  bool imprimeLista(const QString& notas) {
    if (!zorda::billing::F_Nota_Faturada)
      lista();
    zorda::billing::F_Nota_Faturada->clausula_in = notas;
    try {
      ImprimeNotaSaidaTavrelli(&zorda::billing::F_Nota_Faturada);
    } catch (const zorda::ui::EAbort&) {
      return false;
    }
    return true;
  }
  void limpa() {
    for (const char* t : {"ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER", "ZORDA_FIN.TITULO_RECEBER", "ZORDA_VEN.ITEM_ROMANEIO",
                          "ZORDA_FIS.TRIBUTACAO_SAIDA", "ZORDA_VEN.ITEM_SAIDA_PRODUTO", "ZORDA_MAT.NOTA_SAIDA"})
      exec(QStringLiteral("DELETE ") + QLatin1String(t));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CONTA_CORRENTE_PRODUTO SET DOCUMENTO = NULL"));
    exec(QStringLiteral("COMMIT"));
    captura.clear();
  }
  // Situation, series and number of each invoice by its id.
  QString notas() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || SERIE || ':' || NOTA_SAIDA, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  QString lote() { return committed(QStringLiteral("SELECT NVL(TO_CHAR(DOCUMENTO), '-') FROM ZORDA_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQ_CONTA_CORRENTE = 77")); }
  QString sequencia() { return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")); }
  int criados = 0;
};

}  // namespace

TEST_F(Tavrelli, PaginaComoATabelaDescreve) {
  notaDaPagina();
  carregada(10);
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = 'MANTER REFRIGERADO' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(paginas(), 1);
  const auto& p = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(p.lines, 66);
  EXPECT_EQ(p.columns, 80);
  EXPECT_EQ(p.pitch, zorda::printing::TSize::S12cpp);
  EXPECT_EQ(emOrdem(pagina()), emOrdem(paginaTavrelli())) << diferencas(pagina(), paginaTavrelli()).toStdString();
  // The drawn number recorded by the number block (series "1", titles, sequence), the lots stamped.
  EXPECT_EQ(notas(), QStringLiteral("10:I1:5000"));
  EXPECT_EQ(sequencia(), QStringLiteral("5000"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY NUMERO_TITULO) FROM ZORDA_FIN.TITULO_RECEBER")),
            QStringLiteral("5000-1,5000-2"));
  EXPECT_EQ(lote(), QStringLiteral("5000"));
  EXPECT_EQ(zorda::billing::F_Nota_Faturada->numero_nota_inicial, 5000);

  // The set-up cancelled: nothing printed, nothing recorded.
  limpa();
  produtos(11, 1);
  exec(QStringLiteral("COMMIT"));
  dialogos.setupAnswers = {false};
  EXPECT_FALSE(imprimeLista(QStringLiteral("11")));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(notas(), QStringLiteral("11:G1:11"));
}

// The sheet holds 15 counted lines and breaks after the row that passes them while rows remain: a
// product observation of up to 55 characters counts one more, a longer one two; the rows that are no
// product (the ICMS group's note) count and print nothing.
TEST_F(Tavrelli, QuinzeLinhas) {
  struct Caso {
    const char* nome;
    int produtos;
    std::map<int, int> observacoes;  // product -> length
    bool nota;                       // the group's note as a row
    int paginas;
    std::vector<std::pair<int, QString>> presentes;
    bool st = false;  // the first product with ICMS retained by substitution: a row of its own
  } casos[] = {
      {"14 e 55", 14, {{1, 55}}, false, 1,
       {{0, "22,7 [comp17] " + QString(55, u'X')}, {0, "35,2 [normal] 1014"}, {0, "42,82 [normal] 1.500,00"}}},
      // 16 counted lines on the first sheet: nothing remains after the last, no break
      {"14 e 56", 14, {{1, 56}}, false, 1,
       {{0, "22,7 [comp17] " + QString(55, u'X')}, {0, "23,7 [comp17] X"}, {0, "36,2 [normal] 1014"}}},
      {"15 e 56", 15, {{1, 56}}, false, 2,
       {{0, "36,2 [normal] 1014"}, {0, "38,28 [normal] A TRANSPORTAR....    14,00"}, {0, "42,8 [normal] ******"},
        {0, "39,8 [normal] Nr. Pedido: 1"}, {1, "2,63 [normal] XX"}, {1, "22,1 [normal] DE TRANSPORTE .....  14,00"},
        {1, "23,2 [normal] 1015"}, {1, "42,82 [normal] 1.500,00"}}},
      {"15 e nota", 15, {}, true, 1, {{0, "35,2 [normal] 1015"}, {0, "34,2 [normal] (G1) CARNES COM ICMS DIFERIDO"}}},
      // the note makes the 17th line: the sheet breaks before it, the next sheet carries it unprinted
      {"16 e nota", 16, {}, true, 2,
       {{0, "36,2 [normal] 1016"}, {0, "38,28 [normal] A TRANSPORTAR....    16,00"},
        {1, "22,1 [normal] DE TRANSPORTE .....  16,00"}, {1, "34,2 [normal] (G1) CARNES COM ICMS DIFERIDO"}}},
      // the retained ICMS line makes the 17th row, after the note: the sheet breaks before it
      {"15, nota e ST", 15, {}, true, 2,
       {{0, "37,28 [normal] A TRANSPORTAR....    15,00"}, {1, "22,1 [normal] DE TRANSPORTE .....  15,00"}},
       true},
      // 16 on the first sheet, 15 after the carry-in on the second: full with the last row, no third sheet
      {"31", 31, {}, false, 2,
       {{1, "22,1 [normal] DE TRANSPORTE .....  16,00"}, {1, "37,2 [normal] 1031"}, {1, "42,82 [normal] 1.500,00"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = :o"),
         {{QStringLiteral("o"), c.nota ? QStringLiteral("CARNES COM ICMS DIFERIDO") : QString()}});
    produtos(10, c.produtos, c.observacoes);
    if (c.st)
      exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET BASE_CALCULO_ICMS_ST = 100, VALOR_ICMS_ST = 10"
                          " WHERE SEQUENCIAL_PRODUTO = 1101"));
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
    ASSERT_EQ(paginas(), c.paginas);
    for (const auto& [n, t] : c.presentes)
      EXPECT_TRUE(pagina(n).contains(t)) << n << ": " << t.toStdString() << diferencas(pagina(n), {}).toStdString();
    if (c.paginas > 1) {
      // the continued sheet carries no titles; the first no observation rows
      const QStringList segunda = pagina(1), primeira = pagina(0);
      EXPECT_FALSE(std::any_of(segunda.begin(), segunda.end(), [](const QString& t) { return t.startsWith(QLatin1String("17,")); }));
      EXPECT_FALSE(std::any_of(primeira.begin(), primeira.end(), [](const QString& t) { return t.startsWith(QLatin1String("53,")); }));
    }
    limpa();
  }
}

// A reprint takes no number and stamps the lots with its stored one; a drawn 2000000 becomes 2000001.
TEST_F(Tavrelli, ReimpressaoESeisDigitos) {
  produtos(10, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = 777"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  EXPECT_EQ(notas(), QStringLiteral("10:I1:777"));
  EXPECT_EQ(lote(), QStringLiteral("777"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));

  limpa();
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 1999999"));
  produtos(10, 1);
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  EXPECT_EQ(notas(), QStringLiteral("10:I1:2000001"));
  EXPECT_EQ(sequencia(), QStringLiteral("2000001"));
  EXPECT_EQ(lote(), QStringLiteral("2000001"));
}

// A preview chosen in the set-up shows the page and records nothing: no number, no stamp.
TEST_F(Tavrelli, PreviewNadaGrava) {
  produtos(10, 1);
  exec(QStringLiteral("COMMIT"));
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = true; };
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  EXPECT_EQ(dialogos.matrixPreviews.size(), 1);
  EXPECT_EQ(notas(), QStringLiteral("10:G1:10"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
  EXPECT_EQ(lote(), QStringLiteral("-"));
}

// The preview offers no print button: what reaches paper is always drawn and recorded, a look at the
// page never is (an operator pressing print there sends nothing).
TEST_F(Tavrelli, PreviewSemBotaoDeImprimir) {
  produtos(10, 1);
  exec(QStringLiteral("COMMIT"));
  dialogos.onSetup = [](zorda::printing::MatrixSetupChoice& c) { c.preview = true; };
  dialogos.pressPrintInPreview = true;
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  EXPECT_EQ(dialogos.matrixPreviewButtons, QList<zorda::printing::TStatBut>{zorda::printing::TStatBut::Inativo});
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().at(0).destination.toString(), QStringLiteral("preview"));
  EXPECT_EQ(notas(), QStringLiteral("10:G1:10"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
  EXPECT_EQ(lote(), QStringLiteral("-"));
}

// The list's header query keeps the layout's statement: the invoice as N, selected by the key text and
// ordered by its number.
TEST_F(Tavrelli, ConsultaDoCabecalho) {
  produtos(10, 1);
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  const QString sql = zorda::billing::F_Nota_Faturada->Q_Imprime_Nota.sql().text();
  EXPECT_TRUE(sql.startsWith(QLatin1String("SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA,"))) << sql.toStdString();
  EXPECT_TRUE(sql.contains(QLatin1String("FROM ZORDA_MAT.NOTA_SAIDA N,"))) << sql.toStdString();
  EXPECT_TRUE(sql.contains(QLatin1String(" AND N.SEQUENCIAL_NOTA_SAIDA IN (10)"))) << sql.toStdString();
  EXPECT_TRUE(sql.trimmed().endsWith(QLatin1String(" ORDER BY N.NOTA_SAIDA"))) << sql.toStdString();
}

// The draw, the number block and the lots are one commit: a failing lots block leaves nothing of the
// invoice recorded, the sequence where it was.
TEST_F(Tavrelli, UmCommitDepoisDaPagina) {
  produtos(10, 1);
  exec(QStringLiteral("COMMIT"));
  exec(QStringLiteral("DROP TABLE ZORDA_VEN.CONTA_CORRENTE_PRODUTO"));
  lista();
  try {
    imprimeLista(QStringLiteral("10"));
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("ORA-00942"))) << e.what();
  }
  EXPECT_EQ(notas(), QStringLiteral("10:G1:10"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
}

// The operator's numbers: controla_formulario 1 stamps 500 and 501 with series "U" and leaves the
// invoices' numbers and the sequence; 2 moves on by two. An invoice without a load-list item of kind
// GE or EX is not selected.
TEST_F(Tavrelli, NumerosDoOperador) {
  produtos(1, 1);
  produtos(2, 1);
  produtos(3, 1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_ROMANEIO SET TIPO_ITEM = 'VA' WHERE SEQUENCIAL_NOTA_SAIDA = 3"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = 1"));
  exec(QStringLiteral("COMMIT"));
  auto* l = lista();
  l->controla_formulario = 1;
  l->numero_nota_inicial = 500;
  ASSERT_TRUE(imprimeLista(QStringLiteral("1,2,3")));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(l->numero_nota_inicial, 502);
  EXPECT_EQ(notas(), QStringLiteral("1:IU:1,2:IU:2,3:G1:3"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
  EXPECT_EQ(lote(), QStringLiteral("501"));  // the lots of order 1 stamped by each invoice, the last one's stays

  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 2"));
  exec(QStringLiteral("COMMIT"));
  captura.clear();
  ASSERT_TRUE(imprimeLista(QStringLiteral("1,2")));
  EXPECT_EQ(lote(), QStringLiteral("504"));
  EXPECT_EQ(l->numero_nota_inicial, 506);
}

// The instalments by the index of the titles at the emission date: an index named "real" in any case
// leaves them, another multiplies them by its value; titles without an index, or with one that has
// no value at that date, keep their values.
TEST_F(Tavrelli, IndiceDosTitulos) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'real')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'DOLAR')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (1, DATE '2024-03-01', 3)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, DATE '2024-03-01', 5.25)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, DATE '2024-03-05', 9)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (3, 'EURO')"));  // no value at the date
  struct Caso {
    const char* indice;
    const char* valor;
  } casos[] = {{"1", "750,00"}, {"2", "3.937,50"}, {"NULL", "750,00"}, {"3", "750,00"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.indice);
    notaDaPagina();
    carregada(10);
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_INDICE = ") + QLatin1String(c.indice));
    exec(QStringLiteral("COMMIT"));
    ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
    const QString v = QLatin1String(c.valor);
    EXPECT_TRUE(pagina().contains("17,31 [normal] " + brancos(15 - int(v.size())) + v)) << diferencas(pagina(), {}).toStdString();
    limpa();
  }
}

// An invoice naming a rural property takes its name and address, a blank district, its city, state,
// postal code and registration; the carrier's document by its entity; the observation rows: the group's note, the invoice's observations,
// the advance PIS/COFINS note and the retained ICMS line, one a line from 34.
TEST_F(Tavrelli, PropriedadeRuralEObservacoes) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 2, 'RIO VERDE', 'GO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, CODIGO_CLIENTE, NOME, ENDERECO, CEP, ID_CIDADE,"
                      " INSCRICAO_ESTADUAL, FONE) VALUES (5, 1, 'FAZENDA BOA VISTA', 'ROD GO 174 KM 12', '75900-000', 2, '110022', '6436')"));
  produtos(10, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 5, OBSERVACOES = 'ENTREGAR NA SEDE'"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET SUBSTITUICAO_PIS_COFINS = 1 WHERE SEQUENCIAL_PRODUTO = 1101"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET BASE_CALCULO_ICMS_ST = 1234.5, VALOR_ICMS_ST = 22.22"));
  // The invoice's carrier, a natural person by its entity; the driver typed on the load list.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, TIPO_ENTIDADE, CPF_CNPJ) VALUES (770, 'F', '12345678909')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, CGC)"
                      " VALUES (77, 'TRANSPORTES CERRADO', 770, '11.222.333/0001-81')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_TRANSPORTADORA = 77"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET NOME_MOTORISTA = 'CARLOS PEREIRA'"));
  exec(QStringLiteral("COMMIT"));
  ASSERT_TRUE(imprimeLista(QStringLiteral("10")));
  const QStringList p = pagina();
  for (const char* t : {"12,2 [normal] FAZENDA BOA VISTA-ROD GO 174 KM 12", "12,48 [normal]  ", "12,73 [normal] 75900-000",
                        "14,2 [normal] RIO VERDE", "14,60 [normal] GO", "14,64 [normal] 110022",
                        "34,2 [normal] (G1) CARNES COM ICMS DIFERIDO", "35,2 [normal] ENTREGAR NA SEDE",
                        "36,2 [normal] * Pis e Cofins recolhido antecipado conf. Lei 10.147/00",
                        "37,2 [normal] PRODUTO 1001PRODUTO 1001  B.C.S.T.: 1.234,50    ICMS ST RETIDO: 22,22",
                        "47,4 [comp17] TRANSPORTES CERRADO - CARLOS PEREIRA", "47,75 [normal] 123.456.789-09"})
    EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t << diferencas(p, {}).toStdString();
  EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("38,2 ")); }));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
