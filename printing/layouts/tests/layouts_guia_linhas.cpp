// The Dravonne, product-line and compact transit guides: product lines, "CONTINUA..." marks, the end
// of the list, the observation shapes and the page blocks (the layout's own or the form's routine),
// pages written out from the tables.

#include "guiatest.h"

using namespace guiatest;

namespace {

// A run of `n` asterisks: the line that closes the product list, or the filling of unused space in
// the observation area, depending on the layout.
QString estrelas(int n) { return QString(n, u'*'); }

// Fixture for guides compared line by line: guia() prints one guide with a given number of
// products, and the tests compare the captured pages with lists built by the bloco... and
// produtos... functions.
class Linhas : public Guia {
 public:
  // A guide of `produtos` rows (product 101) with the memo `obs`, printed on a new form.
  TF_Rel_Nota_Avulsa_Certificado_Inspecao* guia(const char* nome, int produtos, const QString& obs,
                                                const QString& marca = QString()) {
    configura(nome);
    // Empties the capture, so that paginas() and pagina() speak of this guide alone when a test
    // prints several.
    captura.clear();
    // A new invoice key on each call lets one test make several guides without a clash; the first
    // is 9001. Tests that write 9001 themselves therefore do not call guia() as well.
    ++seq;
    nota(seq, 1234, produtos, 101, 1, marca);
    auto* f = formulario(seq, 1234);
    // With an empty `obs` the memo is left as the form set it up, not overwritten with an empty
    // text.
    if (!obs.isEmpty())
      f->Memo1->setText(obs);
    // EXPECT and not ASSERT: ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_TRUE(imprime(f));
    // The caller owns the form and deletes it; the captured pages stay readable afterwards.
    return f;
  }
  int seq = 9000;
};

// ---- Dravonne

QStringList blocoDravonne(int n) {
  // The totals block for a page with `n` products, each of 10 kilos and one box: n = 3 gives
  // 30,000 and 3,00. This layout adds up each page by itself, so the second page of 16 products is
  // blocoDravonne(1).
  return {"27,18 1234", "27,58 1", "27,76 " + direita(QStringLiteral("%1,000").arg(10 * n), 15),
          "27,96 " + direita(QStringLiteral("%1,00").arg(n), 9), "27,122 0 GRAUS", "29,28 LONDRINA - PR",
          "29,84 GORVANT ALIMENTOS 1", "31,28 CARIMBO OFICIAL", "31,84 MERCADO BOM PRECO LTDA", "32,35 EST",
          "32,86 GORVANT ALIMENTOS 1", "34,84 MARINGA - PR", "35,35 00:00:00", "35,84  / S.I.F 1234", "37,74 03",
          "39,72 LONDRINA", "39,98 [normal] 04", "39,110 [normal] Marco", "39,128 [normal] 2024"};
}
QStringList produtoDravonne(int linha, const QString& descricao) {
  const QString l = QString::number(linha);
  return {l + ",5 " + descricao, l + ",76 " + direita("10,000", 15), l + ",96 " + direita("1,00", 9), l + ",115 CAIXAS"};
}
// `linha` is where the first of these products stands and moves down with each one; it is separate
// from the item number, so (12, 16, 16) puts item 16 on the first line of a new page.
QStringList produtosDravonne(int linha, int primeiro, int ultimo) {
  QStringList r;
  for (int i = primeiro; i <= ultimo; ++i)
    r << produtoDravonne(linha++, QStringLiteral("ITEM ") + dois(i));
  return r;
}

TEST_F(Linhas, DravonnePaginas) {
  const QString m50(50, u'M');
  // Observation lines are 126 characters wide and padded with X: "Obs:" is 4, the memo 50, the
  // padding 72.
  const QString obs50 = QStringLiteral("Obs:") + m50 + QString(72, u'X');
  struct Caso {
    const char* nome;
    int produtos;
    QString memo;
    std::vector<QStringList> paginas;
  };
  const Caso casos[] = {
      {"3 produtos", 3, {}, {blocoDravonne(3) + produtosDravonne(12, 1, 3) + QStringList{"15,5 " + estrelas(126)}}},
      {"15 produtos", 15, {}, {blocoDravonne(15) + produtosDravonne(12, 1, 15)}},
      {"16 produtos",
       16,
       {},
       {blocoDravonne(15) + produtosDravonne(12, 1, 15), blocoDravonne(1) + produtosDravonne(12, 16, 16) + QStringList{"13,5 " + estrelas(126)}}},
      {"memo de 50: 13 produtos por pagina",
       14,
       m50,
       {blocoDravonne(13) + produtosDravonne(12, 1, 13) + QStringList{"25,5 " + estrelas(126), "26,5 " + obs50},
        [&] {
          QStringList p = blocoDravonne(1) + produtosDravonne(12, 14, 14) + QStringList{"13,5 " + estrelas(126), "14,5 " + obs50};
          for (int l = 15; l <= 26; ++l)
            p << QString::number(l) + ",5 " + QString(126, u'X');
          return p;
        }()}},
      {"um caractere", 1, QStringLiteral("Z"),
       {[&] {
         // "Obs:Z" is 5 characters, so 121 X complete the 126. Even a memo of a single character
         // prints its line in this layout.
         QStringList p = blocoDravonne(1) + produtosDravonne(12, 1, 1) +
                         QStringList{"13,5 " + estrelas(126), "14,5 Obs:Z" + QString(121, u'X')};
         for (int l = 15; l <= 26; ++l)
           p << QString::number(l) + ",5 " + QString(126, u'X');
         return p;
       }()}},
      // fifteen observation lines or more never fit the loop: after the products, as far as line 26
      {"observacao de 15 linhas", 3, QString(1700, u'M'),
       {[&] {
         QStringList p = blocoDravonne(3) + produtosDravonne(12, 1, 3) +
                         QStringList{"15,5 " + estrelas(126), "16,5 Obs:" + QString(122, u'M')};
         for (int l = 17; l <= 26; ++l)
           p << QString::number(l) + ",5 " + QString(126, u'M');
         return p;
       }()}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    delete guia("ex_impressao_guia_transito_dravonne", c.produtos, c.memo);
    // Must be an ASSERT: the loop below indexes c.paginas by the number of captured pages and
    // would run past its end if there were more.
    ASSERT_EQ(paginas(), int(c.paginas.size()));
    // ordena() brings the expected texts into the order pagina() returns them in, so the lists may
    // be written block first and products after.
    for (int p = 0; p < paginas(); ++p)
      EXPECT_EQ(pagina(p), ordena(c.paginas.at(size_t(p)))) << p;
  }
}

// The products by code, the report text wrapped once for the form's life, the same pages on every
// print.
TEST_F(Linhas, DravonnePorCodigoEDuasImpressoes) {
  configura("ex_impressao_guia_transito_dravonne");
  // No other order gives the expected 201, 202, 203: the products are registered as 203, 201, 202,
  // and the items are added as 202, 203, 201, which is also their order by description.
  produto(203, "CAIXAS", 1);
  produto(201, "CAIXAS", 1);
  produto(202, "CAIXAS", 1);
  // No products from the helper itself: the three items are added by hand, to choose their codes
  // and descriptions.
  nota(9001, 1234, 0);
  item(9001, 202, QStringLiteral("AA SEGUNDO"));
  item(9001, 203, QStringLiteral("MM TERCEIRO"));
  item(9001, 201, QStringLiteral("ZZ PRIMEIRO"));
  auto* f = formulario(9001, 1234);
  ASSERT_TRUE(imprime(f));
  // The same form prints a second time without being set up again, so anything the first print
  // left changed in it would show in the second document.
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(captura.documents().size(), 2);
  const QStringList esperado = ordena(blocoDravonne(3) + produtoDravonne(12, "ZZ PRIMEIRO") + produtoDravonne(13, "AA SEGUNDO") +
                                      produtoDravonne(14, "MM TERCEIRO") + QStringList{"15,5 " + estrelas(126)});
  // The second argument is the document: page 0 of the first print, then page 0 of the second.
  EXPECT_EQ(pagina(0, 0), esperado);
  EXPECT_EQ(pagina(0, 1), esperado);
  // The print wraps the report query's text in an outer SELECT and leaves it there. Wrapping it
  // again on the second print would make this count 2.
  EXPECT_EQ(f->Q_Relatorio->sql().text().count(QStringLiteral("SELECT * FROM ( ")), 1);
  delete f;
}

// The plant word as sender: company 3's legal name and the plant's firm as shipper, on every page.
TEST_F(Linhas, DravonnePalavraDaPlanta) {
  configura("ex_impressao_guia_transito_dravonne");
  // The legal name of company 1 is what switches the sender: with this word in it, 29,84 shows
  // company 3 and 32,86 the plant's firm, where other guides show company 1 twice.
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'DRAVONNE' WHERE CODIGO_EMPRESA = 1"));
  // Sixteen products, one more than a page holds, so that the second page is checked too.
  nota(9001, 1234, 16);
  auto* f = formulario(9001, 1234);
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 2);
  for (int p = 0; p < 2; ++p) {
    EXPECT_TRUE(pagina(p).contains(QStringLiteral("29,84 GORVANT ALIMENTOS 3"))) << p;
    EXPECT_TRUE(pagina(p).contains(QStringLiteral("32,86 DRAVONNE INDUSTRIA DE ALIMENTOS S.A."))) << p;
  }
  delete f;
}

// ---- Saventi

QStringList blocoSaventi(int n) {
  // Unlike Dravonne's block, `n` is not always the number of products on the page: a page that
  // holds the observation alone repeats the totals of the page before it.
  return {"23,32 1234", "23,60 1", "23,76 " + direita(QStringLiteral("%1,000").arg(10 * n), 15),
          "23,97 " + direita(QStringLiteral("%1,00").arg(n), 10), "23,113 0 GRAUS", "27,33 SAVENTI",
          "27,103 MERCADO BOM PRECO LTDA", "29,96 MARINGA - PR", "30,47 00:00:00", "31,87 03",
          "34,94 [normal] 04", "34,106 [normal] Marco", "34,135 [normal] 2024"};
}
// `d` moves all four columns sideways: with -5 the columns 15, 76, 97 and 113 become 10, 71, 92
// and 108, as the METODO_C design needs.
QStringList produtosSaventi(int linha, int primeiro, int ultimo, int d = 0) {
  QStringList r;
  for (int i = primeiro; i <= ultimo; ++i, ++linha) {
    const QString l = QString::number(linha) + u',';
    r << l + QString::number(d + 15) + " ITEM " + dois(i) << l + QString::number(d + 76) + " " + direita("10,000", 15)
      << l + QString::number(d + 97) + " " + direita("1,00", 10) << l + QString::number(d + 113) + " CAIXAS";
  }
  return r;
}

TEST_F(Linhas, Saventi) {
  // Two full lines of 126 and one character over. The letters change where the lines break, so a
  // cut in the wrong place shows.
  const QString m253 = QString(126, u'A') + QString(126, u'B') + QStringLiteral("C");
  struct Caso {
    const char* nome;
    int produtos;
    QString memo;
    std::vector<QStringList> paginas;
  };
  const Caso casos[] = {
      {"5 produtos", 5, {}, {blocoSaventi(5) + produtosSaventi(12, 1, 5) + QStringList{"17,15 [normal] " + estrelas(70)}}},
      {"12 produtos: sem asteriscos", 12, {}, {blocoSaventi(12) + produtosSaventi(12, 1, 12)}},
      // the page is full: its block, the mark on the twelfth product, the memo on the next page, whose
      // block repeats the totals stored last
      {"12 produtos e memo de 20",
       12,
       QString(20, u'M'),
       {blocoSaventi(12) + produtosSaventi(12, 1, 12) + QStringList{"23,125 CONTINUA..."},
        blocoSaventi(12) + QStringList{"12,15 " + QString(20, u'M')}}},
      {"253 caracteres: tres linhas",
       1,
       m253,
       {blocoSaventi(1) + produtosSaventi(12, 1, 1) +
        QStringList{"13,15 [normal] " + estrelas(70), "14,15 " + QString(126, u'A'), "15,15 " + QString(126, u'B'), "16,15 C"}}},
      {"um caractere: nenhuma linha", 1, QStringLiteral("Z"),
       {blocoSaventi(1) + produtosSaventi(12, 1, 1) + QStringList{"13,15 [normal] " + estrelas(70)}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    delete guia("ex_impressaoGuiaTransitoSaventi", c.produtos, c.memo);
    ASSERT_EQ(paginas(), int(c.paginas.size()));
    for (int p = 0; p < paginas(); ++p)
      EXPECT_EQ(pagina(p), ordena(c.paginas.at(size_t(p)))) << p;
  }
}

TEST_F(Linhas, SaventiMetodoC) {
  // This setting chooses another design of the same guide, so it is stored before guia() prints:
  // the products start one line higher, at 11, and the block has its own places.
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_C'"));
  delete guia("ex_impressaoGuiaTransitoSaventi", 5, {});
  QStringList e = {"23,25 1234", "23,55 1", "23,71 " + direita("50,000", 15), "23,92 " + direita("5,00", 10),
                   "23,107 0 GRAUS", "24,31 LONDRINA - PR", "24,95 GORVANT ALIMENTOS 1", "26,97 GORVANT ALIMENTOS 1",
                   "26,41 EST- S.I.F ", "25,28 SAVENTI", "25,98 MERCADO BOM PRECO LTDA", "27,92 MARINGA - PR",
                   "28,40 00:00:00", "29,80 03", "32,25 [normal] " + direita("LONDRINA", 24) + ",", "32,77 [normal] 04",
                   "32,95 [normal] Marco", "32,126 [normal] 2024", "16,10 [normal] " + estrelas(70)};
  e << produtosSaventi(11, 1, 5, -5);
  EXPECT_EQ(pagina(0), ordena(e));
}

// Saventi Lorquema's own block with the company's data: the issuing company, "Rodoviário - " and the plate.
TEST_F(Linhas, SaventiLorquemaComDadosDaEmpresa) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_DADOS_CERTIFICADO = 1"));
  configura("ex_impressao_guia_transito_saventi_lorquema");
  nota(9001, 1234, 3);
  auto* f = formulario(9001, 1234);
  // The text typed here is expected nowhere on the page: in this layout the transport line is
  // "Rodoviario - " followed by the plate, and the seal number goes to 30,82.
  f->edMeioTransporte->setText(QStringLiteral("CAMINHAO"));
  f->edPlaca->setText(QStringLiteral("ABC1234"));
  f->edNumeroLacre->setText(QStringLiteral("L-1"));
  ASSERT_TRUE(imprime(f));
  QStringList e = {"24,20 1234", "24,50 1", "24,68 " + direita("30,000", 15), "24,91 " + direita("3,00", 10),
                   "24,107 0 GRAUS", "26,21 LONDRINA - PR", "26,84 GORVANT ALIMENTOS 1", "28,84 GORVANT ALIMENTOS 1",
                   "28,22 EST- S.I.F ", "28,32 LONDRINA - PR", "27,20 SAVENTI", "27,85 MERCADO BOM PRECO LTDA",
                   "28,22 GORVANT ALIMENTOS EMISSORA", "29,21 Rodoviario - ABC1234", "29,82 MARINGA - PR",
                   "30,31 00:00:00", "30,82 L-1", "31,55 03", "34,20 [normal] " + direita("LONDRINA", 24) + ",",
                   "34,70 [normal] 04", "34,90 [normal] Marco", "34,115 [normal] 24", "14,3 [normal] " + estrelas(70)};
  for (int i = 1; i <= 3; ++i) {
    const QString l = QString::number(10 + i);
    e << l + ",2 ITEM " + dois(i) << l + ",68 " + direita("10,000", 15) << l + ",92 " + direita("1,00", 10) << l + ",108 CAIXAS";
  }
  EXPECT_EQ(pagina(0), ordena(e));
  delete f;
}

// ---- Pellaris

QStringList blocoPellaris(int n) {
  return {"24,25 1234", "24,55 1", "24,71 " + direita(QStringLiteral("%1,000").arg(10 * n), 15),
          "24,89 " + direita(QStringLiteral("%1,00").arg(n), 10), "24,107 0 GRAUS", "27,28 LONDRINA - PR",
          "27,88 GORVANT ALIMENTOS 1", "29,90 GORVANT ALIMENTOS 1", "29,36 EST- S.I.F ", "28,26 PELLARIS - S.I.F.: ",
          "28,90 MERCADO BOM PRECO LTDA", "30,87 MARINGA - PR", "31,38 00:00:00", "32,78 03",
          "35,28 [normal] " + direita("LONDRINA", 24) + ",", "35,73 [normal] 04", "35,96 [normal] Marco", "35,121 [normal] 2024"};
}
QStringList produtosPellaris(int primeiro, int ultimo) {
  QStringList r;
  int linha = 14;
  for (int i = primeiro; i <= ultimo; ++i, ++linha) {
    const QString l = QString::number(linha);
    r << l + ",5 ITEM " + dois(i) << l + ",70 " + direita("10,000", 15) << l + ",86 " + direita("1,00", 10) << l + ",110 CAIXAS";
  }
  return r;
}

// 120 characters: characters 1 to 119, then the 120th alone; the marks of the end of the list (60)
// and of the first slice (97).
TEST_F(Linhas, Pellaris) {
  // One character more than a line of 119 takes, so the second line holds just the B.
  const QString memo = QString(119, u'A') + QStringLiteral("B");
  delete guia("ex_impressao_guia_transito_pellaris", 10, memo);
  ASSERT_EQ(paginas(), 2);
  // The products fill the area, so there is no line of asterisks: the mark stands on the tenth
  // product's line, 23, at column 60.
  EXPECT_EQ(pagina(0), ordena(blocoPellaris(10) + produtosPellaris(1, 10) + QStringList{"23,60 CONTINUA..."}));
  EXPECT_EQ(pagina(1), ordena(blocoPellaris(10) + QStringList{"14,12 " + QString(119, u'A'), "15,12 B"}));

  delete guia("ex_impressao_guia_transito_pellaris", 9, memo);
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(blocoPellaris(9) + produtosPellaris(1, 9) +
                              QStringList{"23,5 [normal] " + estrelas(74), "22,97 CONTINUA..."}));
  EXPECT_EQ(pagina(1), ordena(blocoPellaris(9) + QStringList{"14,12 " + QString(119, u'A'), "15,12 B"}));
}

// ---- Derquino

QStringList blocoDerquino() {
  // No parameter: this block prints neither weight nor boxes, so it is the same for any number of
  // products.
  return {"38,25 1234", "38,83 1", "38,135 0 GRAUS", "41,34 LONDRINA - PR", "41,101 GORVANT ALIMENTOS 1",
          "42,103 MERCADO BOM PRECO LTDA", "43,41 EST- S.I.F ", "43,100 GORVANT ALIMENTOS 1", "44,98 MARINGA - PR",
          "45,48 00:00:00", "47,99 03", "51,68 [normal] " + direita("LONDRINA", 24) + ",", "51,114 [normal] 04",
          "51,125 [normal] Marco", "51,151 [normal] 2024"};
}
QStringList produtosDerquino(int primeiro, int ultimo) {
  QStringList r;
  int linha = 15;
  for (int i = primeiro; i <= ultimo; ++i, ++linha) {
    const QString l = QString::number(linha);
    r << l + ",7 ITEM " + dois(i) << l + ",93 " + direita("10,000", 15) << l + ",113 " + direita("1,00", 10) << l + ",130 CAIXAS";
  }
  return r;
}

TEST_F(Linhas, Derquino) {
  delete guia("ex_impressao_guia_transito_derquino", 3, {});
  ASSERT_EQ(paginas(), 1);
  EXPECT_EQ(documento().pages.at(0).lines, 64);
  QStringList um = blocoDerquino() + produtosDerquino(1, 3);
  // Without an observation the rest of the area is filled with full lines of 150 asterisks, here
  // the 19 lines from 18 to 36.
  for (int l = 18; l <= 36; ++l)
    um << QString::number(l) + ",7 " + estrelas(150);
  EXPECT_EQ(pagina(0), ordena(um));

  // "OBS: " and 200 characters: the second line goes to a new page, without a mark
  const QString memo = QString(145, u'A') + QString(55, u'B');
  delete guia("ex_impressao_guia_transito_derquino", 21, memo);
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(blocoDerquino() + produtosDerquino(1, 21) + QStringList{"36,7 OBS: " + QString(145, u'A')}));
  QStringList segunda = blocoDerquino() + QStringList{"15,7 " + QString(55, u'B') + estrelas(95)};
  for (int l = 16; l <= 36; ++l)
    segunda << QString::number(l) + ",7 " + estrelas(150);
  EXPECT_EQ(pagina(1), ordena(segunda));

  delete guia("ex_impressao_guia_transito_derquino", 1, QStringLiteral("Z"));  // "OBS: Z" padded
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("16,7 OBS: Z") + estrelas(144)));
}

// ---- compact

QStringList blocoZentaro(int n) {
  return {"26,19 1234", "26,52 1", "26,76 " + direita(QStringLiteral("%1,000").arg(10 * n), 15),
          "26,96 " + direita(QStringLiteral("%1,00").arg(n), 10), "26,113 0 GRAUS", "28,33 LONDRINA - PR",
          "28,89 GORVANT ALIMENTOS 1", "29,33 S.I.F. 0000", "29,89 MERCADO BOM PRECO LTDA", "30,33 EST- S.I.F ",
          "30,89 GORVANT ALIMENTOS 1", "31,89 MARINGA - PR", "34,69 03", "36,94 [normal] 04", "36,107 [normal] Marco",
          "36,130 [normal] 24"};
}
QStringList produtosZentaro(int primeiro, int ultimo) {
  QStringList r;
  int linha = 15;
  for (int i = primeiro; i <= ultimo; ++i, ++linha) {
    const QString l = QString::number(linha);
    r << l + ",4 ITEM " + dois(i) << l + ",76 " + direita("10,000", 15) << l + ",96 " + direita("1,00", 10) << l + ",113 CAIXAS";
  }
  return r;
}

TEST_F(Linhas, Zentaro) {
  delete guia("ex_ImpressaoGuiaTransitoZentaro", 4, {});
  ASSERT_EQ(paginas(), 1);
  QStringList um = blocoZentaro(4) + produtosZentaro(1, 4);
  for (int l = 19; l <= 24; ++l)
    um << QString::number(l) + ",4 " + estrelas(133);
  EXPECT_EQ(pagina(0), ordena(um));

  // the end-of-list mark stands at 139, past the 136 columns: the printer drops it
  delete guia("ex_ImpressaoGuiaTransitoZentaro", 10, QStringLiteral("OBSERVACAO"));
  ASSERT_EQ(paginas(), 2);
  EXPECT_EQ(pagina(0), ordena(blocoZentaro(10) + produtosZentaro(1, 10)));
  EXPECT_FALSE(pagina(0).join(QLatin1Char('\n')).contains(QLatin1String("CONTINUA")));
  // "OBS: OBSERVACAO" is 15 characters, so 118 asterisks complete the line of 133. The totals are
  // those of the ten products on the first page, though this page has none.
  QStringList segunda = blocoZentaro(10) + QStringList{"15,4 OBS: OBSERVACAO" + estrelas(133 - 15)};
  for (int l = 16; l <= 24; ++l)
    segunda << QString::number(l) + ",4 " + estrelas(133);
  EXPECT_EQ(pagina(1), ordena(segunda));
}

TEST_F(Linhas, ZentaroEMerquilaSemProdutosCadastrados) {
  for (const char* nome : {"ex_ImpressaoGuiaTransitoZentaro", "ex_impressao_guia_transito_merquila"}) {
    SCOPED_TRACE(nome);
    // Set up by hand and not through guia(), which expects the print to succeed.
    configura(nome);
    captura.clear();
    ++seq;
    // One item, with product 555 in place of the usual 101: the invoice has a line, yet the report
    // finds nothing to print.
    nota(seq, 777, 1, 555);
    auto* f = formulario(seq, 777);
    // Created anew for each layout, so a message left over from one cannot count for the other.
    zorda::ui::ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não há produtos para imprimir!"));
    // The refusal comes before anything is drawn: the print returns false, the one message is
    // shown and the capture stays empty.
    EXPECT_FALSE(imprime(f));
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(paginas(), 0);
    delete f;
  }
}

TEST_F(Linhas, MerquilaObservacaoDe300) {
  delete guia("ex_impressao_guia_transito_merquila", 1, QString(295, u'M'), QStringLiteral("BOI FORTE"));
  ASSERT_EQ(paginas(), 1);
  // Caption and memo make 300 characters. At 132 to a line that is 132, 132 and 36, and 96
  // asterisks complete the third line.
  const QString obs = QStringLiteral("OBS: ") + QString(295, u'M');
  QStringList e = {"31,22 1234", "31,53 1", "31,76 " + direita("10,000", 15), "31,97 " + direita("1,00", 10),
                   "31,110 0 GRAUS", "34,34 LONDRINA - PR", "34,90 GORVANT ALIMENTOS 1", "35,34 BOI FORTE",
                   "35,90 MERCADO BOM PRECO LTDA", "36,34 EST- S.I.F ", "36,90 GORVANT ALIMENTOS 1", "38,90 MARINGA - PR",
                   "40,61 03", "44,39 [normal] " + direita("LONDRINA", 24) + ",", "44,84 [normal] 04",
                   "44,105 [normal] Marco", "44,130 [normal] 24", "14,5 ITEM 01", "14,76 " + direita("10,000", 15),
                   "14,97 " + direita("1,00", 10), "14,110 CAIXAS", "15,5 " + obs.mid(0, 132), "16,5 " + obs.mid(132, 132),
                   "17,5 " + obs.mid(264) + estrelas(132 - 36)};
  for (int l = 18; l <= 29; ++l)
    e << QString::number(l) + ",5 " + estrelas(132);
  EXPECT_EQ(pagina(0), ordena(e));
}

// Malvotta's second design (layout_comestivel 0): an observation of twelve lines after three products
// breaks the page without a mark; the block repeats the totals of the page before.
TEST_F(Linhas, MalvottaDesenhoZero) {
  // Caption and memo make 1500 characters, at 128 to a line eleven full lines and 92 over. The
  // brand passed last is what the block shows at 28,30.
  delete guia("ex_impressao_guia_transito_avulso_malvottino", 3, QString(1495, u'M'), QStringLiteral("BOI FORTE"));
  ASSERT_EQ(paginas(), 2);
  // One block for both pages, with the totals of three products, although the second page has
  // none.
  auto bloco = [] {
    return QStringList{"25,25 1234", "25,57 1", "25,70 " + direita("30,000", 15), "25,90 " + direita("3,00", 10),
                       "25,110 0 GRAUS", "27,32 LONDRINA - PR", "27,92 GORVANT ALIMENTOS 1", "28,30 BOI FORTE",
                       "28,97 MERCADO BOM PRECO LTDA", "29,37 EST- S.I.F ", "29,95 GORVANT ALIMENTOS 1", "31,90 MARINGA - PR",
                       "34,78 03", "36,50 [normal] " + direita("LONDRINA", 24) + ",", "36,95 [normal] 04",
                       "36,108 [normal] Marco", "36,134 [normal] 24"};
  };
  const QString obs = QStringLiteral("OBS: ") + QString(1495, u'M');
  QStringList um = bloco();
  for (int i = 1; i <= 3; ++i) {
    const QString l = QString::number(14 + i);
    um << l + ",8 ITEM " + dois(i) << l + ",70 " + direita("10,000", 15) << l + ",90 " + direita("1,00", 10) << l + ",110 CAIXAS";
  }
  for (int i = 0; i < 6; ++i)
    um << QString::number(18 + i) + ",8 " + obs.mid(128 * i, 128);
  EXPECT_EQ(pagina(0), ordena(um));
  QStringList segunda = bloco();
  for (int i = 6; i < 11; ++i)
    segunda << QString::number(9 + i) + ",8 " + obs.mid(128 * i, 128);
  // The twelfth line holds the last 92 characters; 1536 less 1500 leaves 36 asterisks to complete
  // it.
  segunda << "20,8 " + obs.mid(128 * 11) + estrelas(128 * 12 - int(obs.size()));
  for (int l = 21; l <= 23; ++l)
    segunda << QString::number(l) + ",8 " + estrelas(128);
  EXPECT_EQ(pagina(1), ordena(segunda));
}

// Malvotta's first design (layout_comestivel set): twelve products from line 16, the block from 29.
TEST_F(Linhas, MalvottaPrimeiroDesenho) {
  configura("ex_impressao_guia_transito_avulso_malvottino");
  nota(9001, 1234, 1, 101, 1, QStringLiteral("BOI FORTE"));
  auto* f = formulario(9001, 1234);
  // Set between creating the form and printing it, which is why this test does not use guia():
  // that prints straight away.
  f->layout_comestivel = 1;
  // This design prints the time, at 39,36; the expected block of the other design has none.
  f->AdrockDateTimeEdit3->setTime(QTime(8, 15));
  ASSERT_TRUE(imprime(f));
  QStringList e = {"29,32 1234", "29,63 1", "29,70 " + direita("10,000", 15), "29,90 " + direita("1,00", 10),
                   "29,114 0 GRAUS", "31,27 LONDRINA - PR", "31,98 GORVANT ALIMENTOS 1", "33,26 BOI FORTE",
                   "33,103 MERCADO BOM PRECO LTDA", "35,35 EST- S.I.F ", "35,102 GORVANT ALIMENTOS 1", "37,97 MARINGA - PR",
                   "39,36 08:15:00", "41,75 03", "49,50 [normal] " + direita("LONDRINA", 24) + ",", "49,92 [normal] 04",
                   "49,103 [normal] Marco", "49,134 [normal] 24", "16,8 ITEM 01", "16,70 " + direita("10,000", 15),
                   "16,90 " + direita("1,00", 10), "16,114 CAIXAS"};
  // Twelve lines from 16 to 27: one product and eleven lines of asterisks.
  for (int l = 17; l <= 27; ++l)
    e << QString::number(l) + ",8 " + estrelas(128);
  EXPECT_EQ(pagina(0), ordena(e));
  delete f;
}

// The demo plant: the configured Gorvant guide prints invoice 3401 on the edible form and 3402 on the
// inedible one.
class GuiaDemo : public Guia {
 public:
  bool demoData() const override { return true; }
  void SetUp() override {
    // Calls LibraryTest's set-up directly, not Guia's; what this fixture needs is registered in
    // the lines that follow.
    LibraryTest::SetUp();
    g_app = &app;
    // dlopen with a null name returns a handle to the running program itself, so the layout
    // function linked into this test can be registered as a library export. It is the one name
    // registered, and has to be the one configured in the demo data.
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::GuiaTransito>("ex_impressao_guia_transito_gorvant",
                                                                          &zorda::layouts::guia::ImprimeGuiaTransitoGorvant)}});
  }
  void TearDown() override {
    // The exports are emptied while the application object they were registered with is still set
    // up, then the base class tears down.
    setLibraryExports(&app, {});
    LibraryTest::TearDown();
  }
};

TEST_F(GuiaDemo, NotasComestivelENaoComestivel) {
  for (int seq : {7401, 7402}) {
    SCOPED_TRACE(seq);
    captura.clear();
    auto q = novaQuery(QStringLiteral("SELECT NOTA_SAIDA, CODIGO_EMPRESA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S"));
    q->paramByName(QStringLiteral("S")).setValue(seq);
    q->open();
    ASSERT_FALSE(q->eof());
    auto* f = zorda::ui::create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(&app);
    // Number and company come from the stored invoice, so the test depends on the sequence alone
    // and not on the demo data's numbers.
    f->defineNota(seq, q->fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat(), q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // The form is never shown on screen, so its show handler is called by hand, before the memo is
    // filled and the guide printed.
    f->FormShow(f);
    // 130 characters: one line of 120 and one of 10.
    f->Memo1->setText(QString(130, u'O'));
    ASSERT_TRUE(imprime(f));
    // The edible form stands one line lower than the other: the block starts at 36 instead of 35,
    // and the observation at 33 instead of 32.
    const bool comestivel = seq == 7401;
    // seventeen products on 3401: sixteen and the observation on the first page, one on the second
    ASSERT_EQ(paginas(), comestivel ? 2 : 1);
    const QString nota = q->fieldByName(QStringLiteral("NOTA_SAIDA")).asString();
    const QStringList p = pagina(0);
    // the block's first line and the two observation lines at the foot of the product area
    EXPECT_TRUE(p.contains(QStringLiteral("%1,30 %2").arg(comestivel ? 36 : 35).arg(nota))) << p.join(u'\n').toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("%1,8 ").arg(comestivel ? 33 : 32) + QString(120, u'O')));
    EXPECT_TRUE(p.contains(QStringLiteral("%1,8 OOOOOOOOOO").arg(comestivel ? 34 : 33)));
    // The observation is repeated on the second page at the same lines, although just one product
    // is left there.
    if (comestivel)
      EXPECT_TRUE(pagina(1).contains(QStringLiteral("34,8 OOOOOOOOOO")));
    delete f;
  }
}

TEST_F(Linhas, OstraviaConsignatarioDe34) {
  // 50 characters with a change of letter after the 34th: the page must hold the C's and none of
  // the D's.
  const QString nome = QString(34, u'C') + QString(16, u'D');
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = :n"), {{QStringLiteral("n"), nome}});
  delete guia("ex_impressao_guia_transito_ostravia", 1, {}, QStringLiteral("BOI FORTE"));
  ASSERT_EQ(paginas(), 1);
  QStringList e = {"24,33 1234", "24,64 1", "24,75 " + direita("10,000", 15), "24,95 " + direita("1,00", 10),
                   "24,119 0 GRAUS", "25,36 LONDRINA - PR", "25,100 GORVANT ALIMENTOS 1", "26,34 BOI FORTE",
                   "26,104 " + QString(34, u'C'), "27,44 EST- S.I.F ", "27,102 GORVANT ALIMENTOS 1", "28,97 MARINGA - PR",
                   "30,87 03", "33,38 [normal] " + direita("LONDRINA", 24) + ",", "33,84 [normal] 04", "33,95 [normal] Marco",
                   "33,132 [normal] 24", "12,13 ITEM 01", "12,75 " + direita("10,000", 15), "12,95 " + direita("1,00", 10),
                   "12,119 CAIXAS"};
  for (int l = 13; l <= 23; ++l)
    e << QString::number(l) + ",13 " + estrelas(125);
  EXPECT_EQ(pagina(0), ordena(e));
}

}  // namespace

int main(int argc, char** argv) {
  // The forms are widgets: the application object must be there before the first one is created
  // and last until the tests have run.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
