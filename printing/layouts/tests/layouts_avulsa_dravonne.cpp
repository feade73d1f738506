// The Dravonne, DravonneNorte and Solvenna standalone-invoice forms: the fixture invoice's page of
// each written out from the forms' tables, the number drawn under the sequence lock (and what it
// writes), the carry from form to form.

#include "avulsatest.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Dravonne.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_DravonneNorte.h"
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Solvenna.h"
#include "platform/data/connection.h"
#include "platform/engine/engine.h"
#include "platform/printing/displayformat.h"

using namespace zorda::layouts::avulsa;

namespace {

// The fixture invoice (company 1, sequence at 999: drawn 1000): nine lines, the first in 'UN' of a
// product weighed in KG, the second in unit '0'; CIF freight of 50; the body observation of two
// lines; the additional observation.
QStringList paginaDravonne() {
  QStringList p = {
      "3,60 [normal] XX",
      "3,86 [normal] 001000",
      "8,2 [normal] 5101-VENDA PRODUCAO DO ES",
      "8,30 [normal] 5101",
      "11,2 [normal] MERCADO BOM PRECO LTDA",
      "11,62 [normal] 12.345.678/0001-95",
      "11,85 [normal] 04/03/2024",
      "13,2 [normal] RUA DAS FLORES 100",
      "13,53 [normal] CENTRO",
      "13,73 [normal] 86000-000",
      "13,85 [normal] 04/03/2024",
      "14,86 [normal] 10:00",
      "15,2 [normal] LONDRINA",
      "15,38 [normal] (43) 3333-4444",
      "15,57 [normal] PR",
      "15,62 [normal] 90123456-78",
      "34,7 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "41,8 [normal] 4.500,00",
      "41,24 [normal] 480,00",
      "41,50 [normal] 0,00",
      "41,70 [normal] 0,00",
      "41,82 [normal] 4.500,00",
      "43,8 [normal] 50,00",
      "43,24 [normal] 0,00",
      "43,50 [normal] 0,00",
      "43,70 [normal] 0,00",
      "43,82 [normal] 4.500,00",
      "46,2 [normal] O PROPRIO",
      "46,56 [normal] 1",
      "46,59 [normal] ABC1234",
      "50,10 [normal] 10",
      "50,20 [normal] CAIXAS",
      "50,67 [normal] 110,500",
      "50,84 [normal] 100,000",
      "53,1 [comp12] PEDIDO DO CLIENTE 77",
      "61,86 [normal] 001000",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(18 + i);
    const QString n = QString::number(i);
    p << l + ",1 [comp12]   10" + n << l + ",7 [comp12] PRODUTO " + n << l + ",51 [comp12] 000"
      << l + ",65 [comp12]  " + n + "0,00" << l + ",83 [comp12]     " + n + "00,00" << l + ",94 [comp12] 12";
    // The line's own unit; unit '0' zeroes the quantity and the unit price.
    p << l + ",55 [comp12] " + (i == 1 ? "UN" : i == 2 ? "0" : "KG")
      << l + ",57 [comp12]     " + (i == 2 ? QStringLiteral("000") : "00" + n)
      << l + ",72 [comp12] " + (i == 2 ? QStringLiteral("    0,00") : QStringLiteral("   10,00"));
  }
  return p;
}

// The same invoice on the 166-column forms, which print everything in the default font.
QStringList paginaNorte() {
  QStringList p = {
      "2,61 [normal] XX",
      "2,88 [normal] 001000",
      "7,2 [normal] VENDA PRODUCAO DO ESTABELECI",
      "7,31 [normal] 5101",
      "10,2 [normal] MERCADO BOM PRECO LTDA",
      "10,62 [normal] 12.345.678/0001-95",
      "10,86 [normal] 04/03/2024",
      "12,2 [normal] RUA DAS FLORES 100",
      "12,53 [normal] CENTRO",
      "12,73 [normal] 86000-000",
      "12,86 [normal] 04/03/2024",
      "14,86 [normal] 10:00",
      "14,2 [normal] LONDRINA",
      "14,37 [normal] (43) 3333-4444",
      "14,57 [normal] PR",
      "14,62 [normal] 90123456-78",
      "34,7 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "40,14 [normal] 4.500,00",
      "40,30 [normal] 480,00",
      "40,55 [normal] 0,00",
      "40,70 [normal] 0,00",
      "40,82 [normal] 4.500,00",
      "42,14 [normal] 50,00",
      "42,30 [normal] 0,00",
      "42,55 [normal] 0,00",
      "42,70 [normal] 0,00",
      "42,82 [normal] 4.500,00",
      "45,4 [normal] O PROPRIO",
      "45,57 [normal] 1",
      "45,59 [normal] ABC1234",
      "49,10 [normal] 10",
      "49,20 [normal] CAIXAS",
      "49,67 [normal] 110,500",
      "49,84 [normal] 100,000",
      "53,2 [normal] PEDIDO DO CLIENTE 77",
      "61,86 [normal] 001000",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(21 + i);
    const QString n = QString::number(i);
    p << l + ",1 [normal]   10" + n << l + ",7 [normal] PRODUTO " + n << l + ",51 [normal] 000"
      << l + ",65 [normal]  " + n + "0,00" << l + ",83 [normal]     " + n + "00,00" << l + ",94 [normal] 12"
      << l + ",55 [normal] " + (i == 1 ? "UN" : i == 2 ? "0" : "KG")
      << l + ",57 [normal]     " + (i == 2 ? QStringLiteral("000") : "00" + n)
      << l + ",72 [normal] " + (i == 2 ? QStringLiteral("    0,00") : QStringLiteral("   10,00"));
  }
  return p;
}

QStringList paginaSolvenna() {
  QStringList p = {
      "4,60 [normal] XX",
      "4,86 [normal] 001000",
      "9,2 [normal] VENDA PRODUCAO DO ESTABELECI",
      "9,30 [normal] 5101",
      "12,2 [normal] MERCADO BOM PRECO LTDA",
      "12,62 [normal] 12.345.678/0001-95",
      "12,86 [normal] 04/03/2024",
      "14,2 [normal] RUA DAS FLORES 100",
      "14,52 [normal] CENTRO",
      "14,73 [normal] 86000-000",
      "14,86 [normal] 04/03/2024",
      "16,2 [normal] LONDRINA",
      "16,37 [normal] (43) 3333-4444",
      "16,56 [normal] PR",
      "16,62 [normal] 90123456-78",
      "33,7 [normal] ENTREGAR PELA MANHA PORTARIA 2",
      "42,8 [normal] 4.500,00",
      "42,24 [normal] 480,00",
      "42,50 [normal] 0,00",
      "42,70 [normal] 0,00",
      "42,82 [normal] 4.500,00",
      "44,8 [normal] 50,00",
      "44,24 [normal] 0,00",
      "44,50 [normal] 0,00",
      "44,70 [normal] 0,00",
      "44,82 [normal] 4.500,00",
      "47,4 [normal] O PROPRIO",
      "47,55 [normal] 1",
      "47,59 [normal] ABC1234",
      "51,10 [normal] 10",
      "51,20 [normal] CAIXAS",
      "51,67 [normal] 110,500",
      "51,84 [normal] 100,000",
      "54,1 [normal] PEDIDO DO CLIENTE 77",
      "63,86 [normal] 001000",
  };
  for (int i = 1; i <= 9; ++i) {
    const QString l = QString::number(19 + i);
    const QString n = QString::number(i);
    p << l + ",1 [normal]   10" + n << l + ",7 [normal] PRODUTO " + n << l + ",50 [normal] 000"
      << l + ",64 [normal]   " + n + "0,0" << l + ",83 [normal]     " + n + "00,00" << l + ",94 [normal] 12"
      << l + ",54 [normal] " + (i == 1 ? "UN" : i == 2 ? "0" : "KG")
      << l + ",56 [normal]     " + (i == 2 ? QStringLiteral("000") : "00" + n)
      << l + ",72 [normal] " + (i == 2 ? QStringLiteral("    0,00") : QStringLiteral("   10,00"));
  }
  return p;
}

class Dravonne : public AvulsaComDialogoTest {
 public:
  QString valor(const QString& sql) { return committed(sql); }
  QString notaGravada(int seq) {
    return valor(QStringLiteral("SELECT SITUACAO || ':' || NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(seq));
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
  void poeSequencia(double n) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :n WHERE CODIGO_EMPRESA = 1"),
         {{QStringLiteral("n"), n}});
  }
  // The number on the first form's header.
  QStringList numeroNaPagina(const QString& posicao) { return comTexto(0, posicao); }
};

TEST_F(Dravonne, AsFolhasDasTresFormas) {
  struct Caso {
    ProcedimentoAvulsa layout;
    int colunas;
    QStringList pagina;
  };
  const Caso casos[] = {{ImprimeNotaAvulsaDravonne, 96, paginaDravonne()},
                        {ImprimeNotaAvulsaDravonneNorte, 166, paginaNorte()},
                        {ImprimeNotaAvulsaSolvenna, 166, paginaSolvenna()}};
  int seq = 7000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.colunas);
    captura.clear();
    poeSequencia(999);
    notaDoFormulario(++seq, QStringLiteral("ENTREGAR PELA MANHA\r\nPORTARIA 2"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'PEDIDO DO CLIENTE 77' WHERE SEQUENCIAL_NOTA_SAIDA = :s"),
         {{QStringLiteral("s"), seq}});
    ASSERT_TRUE(imprime(c.layout, {seq}));
    ASSERT_EQ(paginas(), 1);
    const auto& pg = captura.documents().at(0).document.pages.at(0);
    EXPECT_EQ(pg.lines, 66);
    EXPECT_EQ(pg.columns, c.colunas);
    EXPECT_EQ(pagina(), ordena(c.pagina));
    // The drawn number is the invoice's, its titles' and the company's.
    EXPECT_EQ(notaGravada(seq), QStringLiteral("I:1000"));
    EXPECT_EQ(titulos(seq), QStringLiteral("1000-1,1000-2"));
    EXPECT_EQ(sequencia(), QStringLiteral("1000"));
  }
}

// A refused print dialog touches neither the printer nor the database.
TEST_F(Dravonne, DialogoRecusado) {
  notaDoFormulario(7001, QString());
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaDravonne, {7001}));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(notaGravada(7001), QStringLiteral("G:1234"));
  EXPECT_EQ(sequencia(), QStringLiteral("999"));
}

// The number by controla_formulario, the invoice's state and the company's sequence.
TEST_F(Dravonne, Numeracao) {
  struct Caso {
    const char* nome;
    ProcedimentoAvulsa layout;
    QVariant controle;
    const char* situacao;
    double sequencia;
    QString impresso, gravada, sequenciaDepois;
  };
  const QVariant nulo = QVariant(QMetaType::fromType<double>());
  const Caso casos[] = {
      {"controle nulo: o numero guardado", ImprimeNotaAvulsaDravonne, nulo, "G", 999, "001234", "I:1234", "1234"},
      {"controle 1: o numero guardado", ImprimeNotaAvulsaDravonne, 1, "G", 999, "001234", "I:1234", "1234"},
      {"guardado abaixo da sequencia: ela nao desce", ImprimeNotaAvulsaDravonne, 1, "G", 5000, "001234", "I:1234", "5000"},
      {"reimpressao: nada sorteado, nada gravado", ImprimeNotaAvulsaDravonne, 0, "I", 999, "001234", "I:1234", "999"},
      {"seis zeros pulados", ImprimeNotaAvulsaDravonne, 0, "G", 999999, "000001", "I:1000001", "1000001"},
      {"os ultimos seis", ImprimeNotaAvulsaDravonne, 0, "G", 1234566, "234567", "I:1234567", "1234567"},
      {"curto", ImprimeNotaAvulsaDravonne, 0, "G", 11, "000012", "I:12", "12"},
      {"Norte inteiro, sem pulo", ImprimeNotaAvulsaDravonneNorte, 0, "G", 1234566, "1234567", "I:1234567", "1234567"},
      {"Norte sem pulo", ImprimeNotaAvulsaDravonneNorte, 0, "G", 999999, "1000000", "I:1000000", "1000000"},
      {"Solvenna inteiro", ImprimeNotaAvulsaSolvenna, 0, "G", 1234566, "1234567", "I:1234567", "1234567"},
  };
  int seq = 7100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = :c"), {{QStringLiteral("c"), c.controle}});
    poeSequencia(c.sequencia);
    nota(++seq, 1234, 1, QString::fromUtf8(c.situacao));
    linha(seq, 1, 1, 1, 100);
    ASSERT_TRUE(imprime(c.layout, {seq}));
    ASSERT_EQ(paginas(), 1);
    const QString numeroDoTopo = c.layout == ImprimeNotaAvulsaDravonne ? QStringLiteral("3,86 ")
                                 : c.layout == ImprimeNotaAvulsaSolvenna ? QStringLiteral("4,86 ")
                                                                         : QStringLiteral("2,88 ");
    QStringList topo;
    for (const QString& t : pagina())
      if (t.startsWith(numeroDoTopo))
        topo << t;
    ASSERT_EQ(topo.size(), 1);
    EXPECT_TRUE(topo.at(0).endsWith(u' ' + c.impresso)) << topo.at(0).toStdString();
    EXPECT_EQ(notaGravada(seq), c.gravada);
    EXPECT_EQ(sequencia(), c.sequenciaDepois);
  }
}

// Two invoices of one call draw consecutive numbers, each on its own form, each renumbering its titles.
TEST_F(Dravonne, DuasNotasNumerosSeguidos) {
  for (int seq : {7001, 7002}) {
    nota(seq, 0);
    linha(seq, 1, 1, 1, 100);
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 50);
  }
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaDravonne, {7001, 7002}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(0, QStringLiteral("3,86 ")), QStringList{"3,86 [normal] 001000"});
  EXPECT_EQ(comTexto(1, QStringLiteral("3,86 ")), QStringList{"3,86 [normal] 001001"});
  EXPECT_EQ(notaGravada(7001), QStringLiteral("I:1000"));
  EXPECT_EQ(notaGravada(7002), QStringLiteral("I:1001"));
  EXPECT_EQ(titulos(7001), QStringLiteral("1000-2"));
  EXPECT_EQ(titulos(7002), QStringLiteral("1001-2"));
  EXPECT_EQ(sequencia(), QStringLiteral("1001"));
}

// A company without a sequence row: the message, nothing placed, nothing recorded (no "0-2").
TEST_F(Dravonne, SemSequencia) {
  notaDoFormulario(7001, QString());
  exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  try {
    imprime(ImprimeNotaAvulsaDravonne, {7001});
    FAIL() << "printed without a sequence";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não existe sequência de notas de saída para a empresa 1."));
  }
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notaGravada(7001), QStringLiteral("G:1234"));
  EXPECT_EQ(titulos(7001), QStringLiteral("123-1,123-2"));
}

// A page failing after the number was drawn: number, mark, titles and sequence all rolled back, the
// invoice printed before it committed and on paper, the lock gone.
TEST_F(Dravonne, FolhaQueFalhaDesfazTudo) {
  for (int seq : {7001, 7002}) {
    nota(seq, 0);
    linha(seq, 1, 1, 1, 100);
    titulo(seq * 10 + 2, seq, QStringLiteral("123-2"), QStringLiteral("03/05/2024"), 50);
  }
  LayoutAvulsa l = layoutDravonne();
  l.secaoPropria = [](ContextoAvulsa& c) {
    if (c.nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")) == 7002)
      throw zorda::ui::Error(QStringLiteral("falha da folha"));
  };
  EXPECT_THROW(imprime([&l](zorda::ui::TComponent* o, zorda::printing::TRDprint* r) { executa(l, o, r); }, {7001, 7002}),
               zorda::ui::Error);
  EXPECT_EQ(notaGravada(7001), QStringLiteral("I:1000"));
  EXPECT_EQ(notaGravada(7002), QStringLiteral("G:0"));
  EXPECT_EQ(titulos(7002), QStringLiteral("123-2"));
  EXPECT_EQ(sequencia(), QStringLiteral("1000"));
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_EQ(captura.documents().at(0).document.pages.size(), 1);
  // The next print draws the number the failed one did not use.
  captura.clear();
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaDravonne, {7002}));
  EXPECT_EQ(notaGravada(7002), QStringLiteral("I:1001"));
  EXPECT_EQ(titulos(7002), QStringLiteral("1001-2"));
}

// While one workstation holds the lock from its draw to its record, another cannot lock the table
// to draw (refused, ORA-00054 on the embedded engine), so it never gets the same number.
TEST_F(Dravonne, OutraEstacaoNaoSorteiaEnquantoOLockEstaPreso) {
  nota(7001, 0);
  linha(7001, 1, 1, 1, 100);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path);
  const int espera = db->lockWaitMs();
  db->setLockWaitMs(50);
  QString recusa;
  LayoutAvulsa l = layoutDravonne();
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
  EXPECT_EQ(notaGravada(7001), QStringLiteral("I:1000"));
  // Once recorded, the other workstation draws the next number.
  zorda::data::Connection outra(QStringLiteral("OUTRA2"), QStringLiteral("outra2"));
  outra.setParams({QStringLiteral("SERVER NAME=") + path});
  outra.open();
  outra.execute(QStringLiteral("BEGIN LOCK TABLE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE; END;"));
}

QString saida(int linha, double v) {
  return QString::number(linha) + ",28 [normal] A TRANSPORTAR....    " + zorda::printing::formatNumber(v, QStringLiteral("##,###,##0.00"));
}
QString entrada(int linha, double v) {
  return QString::number(linha) + ",10 [normal] DE TRANSPORTE .....  " +
         zorda::printing::formatNumber(v, QStringLiteral("###,###,##0.00"));
}

// The carry from form to form: items of total 1 .. n; the carried totals, the brought-forward line,
// the last item's line, the masks on every form but the last, the number at every foot.
TEST_F(Dravonne, Transporte) {
  struct Caso {
    const char* nome;
    ProcedimentoAvulsa layout;
    int itens, folhas;
    QStringList saidas, entradas;  // per form (empty: none)
    QString ultimoItem;            // the last item's code cell
    int mascaras;
    int folhaDoUltimo = -1;        // the form it stands on (-1: the last)
  };
  const Caso casos[] = {
      {"Dravonne 14", ImprimeNotaAvulsaDravonne, 14, 1, {""}, {""}, "32,1 [comp12]   101", 0},
      {"Dravonne 15", ImprimeNotaAvulsaDravonne, 15, 2, {saida(33, 105), ""}, {"", entrada(19, 105)}, "20,1 [comp12]   101", 22},
      {"Dravonne 27", ImprimeNotaAvulsaDravonne, 27, 3, {saida(33, 105), saida(33, 378), ""},
       {"", entrada(19, 105), entrada(19, 378)}, "32,1 [comp12]   101", 22, 1},
      {"DravonneNorte 12", ImprimeNotaAvulsaDravonneNorte, 12, 2, {saida(33, 66), ""}, {"", entrada(22, 66)},
       "23,1 [normal]   101", 22},
      {"Solvenna 15", ImprimeNotaAvulsaSolvenna, 15, 2, {saida(34, 105), ""}, {"", entrada(20, 105)}, "21,1 [normal]   101", 22},
  };
  int seq = 7200;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    nota(++seq, 0);
    for (int i = 1; i <= c.itens; ++i)
      linha(seq, 1, 1, 1, i);
    ASSERT_TRUE(imprime(c.layout, {seq}));
    ASSERT_EQ(paginas(), c.folhas);
    for (int p = 0; p < c.folhas; ++p) {
      SCOPED_TRACE(p);
      const bool ultima = p == c.folhas - 1;
      const QString s = c.saidas.value(p), e = c.entradas.value(p);
      EXPECT_EQ(comTexto(p, QStringLiteral("A TRANSPORTAR")), s.isEmpty() ? QStringList{} : QStringList{s});
      EXPECT_EQ(comTexto(p, QStringLiteral("DE TRANSPORTE")), e.isEmpty() ? QStringList{} : QStringList{e});
      EXPECT_EQ(comTexto(p, QStringLiteral("] *")).size(), ultima ? 0 : c.mascaras);
      EXPECT_EQ(comTexto(p, QStringLiteral("XX")).size(), 1);  // the header on every form
      EXPECT_EQ(comTexto(p, QStringLiteral("O PROPRIO")).size(), ultima ? 1 : 0);
    }
    const int folha = c.folhaDoUltimo < 0 ? c.folhas - 1 : c.folhaDoUltimo;
    EXPECT_EQ(comTexto(folha, QStringLiteral("   101")).value(comTexto(folha, QStringLiteral("   101")).size() - 1), c.ultimoItem);
    EXPECT_EQ(notaGravada(seq).section(u':', 0, 0), QStringLiteral("I"));
  }
}

// A description of 41 to 80 characters takes two lines; the continuation counts toward the form
// and may open the next form under the brought-forward line.
TEST_F(Dravonne, ContinuacaoDaDescricaoNaProximaFolha) {
  nota(7001, 0);
  for (int i = 1; i <= 13; ++i)
    linha(7001, 1, 1, 1, 10);
  linha(7001, 1, 1, 1, 10, QString(40, u'A') + QStringLiteral("CONTINUA"));
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaDravonne, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(0, QStringLiteral("A TRANSPORTAR")), QStringList{saida(33, 140)});
  EXPECT_EQ(comTexto(1, QStringLiteral("DE TRANSPORTE")), QStringList{entrada(19, 140)});
  EXPECT_EQ(comTexto(1, QStringLiteral("CONTINUA")), QStringList{"20,7 [comp12] CONTINUA"});
}

}  // namespace

namespace {

// Solvenna: an invoice of a rural property prints the property's description and district in place
// of the client's street and district; a quote in them prints as stored.
TEST_F(Dravonne, SolvennaComPropriedade) {
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, BAIRRO)"
                      " VALUES (31, 'FAZENDA D''AVILA', 'ZONA RURAL')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO) VALUES (32, 'SITIO BOA VISTA')"));
  for (int seq : {7001, 7002, 7003}) {
    nota(seq, 0);
    linha(seq, 1, 1, 1, 100);
  }
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 31 WHERE SEQUENCIAL_NOTA_SAIDA = 7001"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 32 WHERE SEQUENCIAL_NOTA_SAIDA = 7002"));
  struct Caso {
    int seq;
    QStringList endereco;
  };
  const Caso casos[] = {{7001, {"14,2 [normal] FAZENDA D'AVILA", "14,52 [normal] ZONA RURAL"}},
                        {7002, {"14,2 [normal] SITIO BOA VISTA", "14,52 [normal] CENTRO"}},
                        {7003, {"14,2 [normal] RUA DAS FLORES 100", "14,52 [normal] CENTRO"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.seq);
    captura.clear();
    ASSERT_TRUE(imprime(ImprimeNotaAvulsaSolvenna, {c.seq}));
    QStringList endereco;
    for (const QString& t : pagina())
      if (t.startsWith(QLatin1String("14,2 ")) || t.startsWith(QLatin1String("14,52 ")))
        endereco << t;
    EXPECT_EQ(endereco, c.endereco);
  }
}

// Items of zero value: the full form carries 0,00 but no brought-forward line follows, so the next
// form takes its items from its first item line.
TEST_F(Dravonne, TotalZeroSemDeTransporte) {
  nota(7001, 0);
  for (int i = 1; i <= 16; ++i)
    linha(7001, 1, 1, 1, 0);
  ASSERT_TRUE(imprime(ImprimeNotaAvulsaDravonne, {7001}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(comTexto(0, QStringLiteral("A TRANSPORTAR")), QStringList{saida(33, 0)});
  EXPECT_EQ(comTexto(1, QStringLiteral("DE TRANSPORTE")), QStringList{});
  EXPECT_EQ(comTexto(1, QStringLiteral("   101")), (QStringList{"19,1 [comp12]   101", "20,1 [comp12]   101"}));
}

}  // namespace

namespace {

// A form that always draws does so also while the system controls forms; a reprint still locks
// nothing and keeps its number.
TEST_F(Dravonne, SorteiaSempre) {
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = 1"));
  nota(7001, 1234);
  linha(7001, 1, 1, 1, 100);
  LayoutAvulsa l = layoutDravonne();
  l.numeracao.sempre = true;
  auto layout = [&l](zorda::ui::TComponent* o, zorda::printing::TRDprint* r) { executa(l, o, r); };
  ASSERT_TRUE(imprime(layout, {7001}));
  EXPECT_EQ(notaGravada(7001), QStringLiteral("I:1000"));
  ASSERT_TRUE(imprime(layout, {7001}));
  EXPECT_EQ(comTexto(0, QStringLiteral("3,86 ")), QStringList{"3,86 [normal] 001000"});
  EXPECT_EQ(sequencia(), QStringLiteral("1000"));
}

}  // namespace
