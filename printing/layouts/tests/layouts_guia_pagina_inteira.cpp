// The full-page transit guides: the bottom band (products, "x" rows, the observation at the foot of
// the product area), the edible and inedible variants, the page block of every page with its own
// totals, and the positions that follow how a page was closed. Pages written out from the tables.

#include "guiatest.h"

using namespace guiatest;

namespace {

QString xs(int w = 120) { return QString(w, u'x'); }

// The Gorvant block: inedible from line 35, edible a line lower (transport one column right).
QStringList blocoGorvant(bool comestivel, const QString& peso, const QString& quantidade) {
  const int d = comestivel ? 1 : 0;
  const QString n = QString::number(35 + d), o = QString::number(37 + d), e = QString::number(39 + d),
                v = QString::number(48 + d), l = QString::number(50 + d);
  return {n + ",30 1234",
          n + ",60 3",
          n + ",80 " + direita(peso, 15),
          n + ",103 " + direita(quantidade, 10),
          o + ",37 LONDRINA - PR",
          o + ",107 GORVANT ALIMENTOS 1",
          e + ",37 GORVANT",
          e + ",107 MERCADO BOM PRECO LTDA",
          "42,49 SIF - 1234",
          "42,107 GORVANT ALIMENTOS 1",
          QStringLiteral("44,%1 ROD: ").arg(36 + d),
          "44,107 MARINGA - PR",
          v + ",104 03",
          l + ",64 " + direita("LONDRINA - PR", 30),
          l + ",101 04",
          l + ",115 Marco",
          l + ",150 2024"};
}
QStringList linhaProduto(int linha, int n, bool comestivel) {
  const QString l = QString::number(linha);
  return {l + ",8 ITEM " + dois(n), l + ",80 " + direita("10,000", 15), l + ",103 " + direita("1,00", 10),
          l + (comestivel ? ",122 CAIXAS" : ",122 TAMBOR")};
}
QString totalPeso(int n) { return QStringLiteral("%1,000").arg(10 * n); }
QString totalQtde(int n) { return QStringLiteral("%1,00").arg(n); }

class PaginaInteira : public Guia {
 public:
  // A Gorvant guide of `produtos` rows with the memo `obs`, printed on a new form.
  void gorvant(int produtos, bool comestivel, const QStringList& obs) {
    configura("ex_impressao_guia_transito_gorvant");
    captura.clear();
    ++seq;
    nota(seq, 1234, produtos, comestivel ? 101 : 102);
    auto* f = formulario(seq, 1234);
    f->Memo1->setLines(obs);
    ASSERT_TRUE(imprime(f));
    delete f;
  }
  int seq = 9000;
};

// The bottom band over the Gorvant inedible form (F 17, A 17, W 120): one page of products per
// product area, the observation at its foot, "x" rows between; each page its own totals.
TEST_F(PaginaInteira, FaixaInferiorDoGorvant) {
  const QString o50(50, u'O');
  struct Pagina {
    int primeiro, ultimo;  // products on the page (0: none)
    int xDe, xAte;         // "x" rows (xDe > xAte: none)
    QStringList obs;       // "line,8 text" of the observation lines
  };
  struct Caso {
    const char* nome;
    int produtos;
    QStringList memo;
    std::vector<Pagina> paginas;
  };
  const QString w(120, u'W');
  const Caso casos[] = {
      {"sem observacao: x ate o fim da area", 3, {}, {{1, 3, 20, 33, {}}}},
      {"sem observacao, area cheia: pagina seguinte", 18, {}, {{1, 17, 1, 0, {}}, {18, 18, 18, 33, {}}}},
      {"A - k - 1 produtos", 15, {o50}, {{1, 15, 32, 32, {"33,8 " + o50}}}},
      {"A - k produtos: nenhuma linha x", 16, {o50}, {{1, 16, 1, 0, {"33,8 " + o50}}}},
      {"A - k + 1 produtos: a observacao nas duas paginas", 17, {o50},
       {{1, 16, 1, 0, {"33,8 " + o50}}, {17, 17, 18, 32, {"33,8 " + o50}}}},
      {"W caracteres: uma linha", 3, {w}, {{1, 3, 20, 32, {"33,8 " + w}}}},
      {"W + 1 caracteres: duas linhas", 3, {w + "Z"}, {{1, 3, 20, 31, {"32,8 " + w, "33,8 Z"}}}},
      {"um caractere", 3, {"Z"}, {{1, 3, 20, 32, {"33,8 Z"}}}},
      // past 8W characters the first eight lines print, the rest is dropped
      {"mais de 8W caracteres", 3, {QString(960, u'W') + "RESTO"},
       {{1, 3, 20, 25, {"26,8 " + w, "27,8 " + w, "28,8 " + w, "29,8 " + w, "30,8 " + w, "31,8 " + w, "32,8 " + w, "33,8 " + w}}}},
      {"quebras de linha contam e saem em branco", 3, {"  AB", "CD  "}, {{1, 3, 20, 32, {"33,8 AB  CD"}}}},
      // the last page over A - k: the observation under the last product, the rest at the foot of a
      // page of its own, with zero totals
      {"ultima pagina alem de A - k", 31, {w + "Z"},
       {{1, 15, 1, 0, {"32,8 " + w, "33,8 Z"}}, {16, 31, 1, 0, {"33,8 " + w}}, {0, 0, 17, 31, {"32,8 Z"}}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    gorvant(c.produtos, false, c.memo);
    ASSERT_EQ(paginas(), int(c.paginas.size()));
    for (int p = 0; p < int(c.paginas.size()); ++p) {
      SCOPED_TRACE(p);
      const Pagina& e = c.paginas.at(size_t(p));
      const int n = e.primeiro ? e.ultimo - e.primeiro + 1 : 0;
      QStringList esperado = blocoGorvant(false, totalPeso(n), totalQtde(n));
      for (int i = 0; i < n; ++i)
        esperado << linhaProduto(17 + i, e.primeiro + i, false);
      for (int l = e.xDe; l <= e.xAte; ++l)
        esperado << QString::number(l) + ",8 " + xs();
      esperado << e.obs;
      EXPECT_EQ(pagina(p), ordena(esperado));
    }
  }
}

// The full-page guides make no "DIVERSOS" comparison of their own: the form's decision stays open for
// the documents printed after them.
TEST_F(PaginaInteira, SemDecisaoDeDiversos) {
  configura("ex_impressao_guia_transito_gorvant");
  nota(9001, 1234, 2, 102);
  auto* f = formulario(9001, 1234);
  ASSERT_TRUE(imprime(f));
  EXPECT_FALSE(f->ChecouDiversos);
  EXPECT_FALSE(f->ImprimeDiversos);
  delete f;
}

TEST_F(PaginaInteira, VarianteComestivelDoGorvant) {
  gorvant(19, true, {QStringLiteral("OBS")});
  ASSERT_EQ(paginas(), 2);
  const auto& pg = documento().pages.at(0);
  EXPECT_EQ(pg.lines, 57);
  EXPECT_EQ(pg.columns, 155);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
  EXPECT_EQ(pg.pitch, zorda::printing::TSize::S20cpp);
  QStringList um = blocoGorvant(true, "170,000", "17,00");
  for (int i = 1; i <= 17; ++i)
    um << linhaProduto(16 + i, i, true);
  um << "34,8 OBS";
  EXPECT_EQ(pagina(0), ordena(um));
  QStringList segunda = blocoGorvant(true, "20,000", "2,00");
  segunda << linhaProduto(17, 18, true) << linhaProduto(18, 19, true);
  for (int l = 19; l <= 33; ++l)
    segunda << QString::number(l) + ",8 " + xs();
  segunda << "34,8 OBS";
  EXPECT_EQ(pagina(1), ordena(segunda));
}

// The block's fields by what the form holds (one page of three inedible products).
TEST_F(PaginaInteira, CamposDoBloco) {
  struct Caso {
    const char* nome;
    std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&)> prepara;
    QStringList trocas;  // expected texts replacing the default ones that start the same "line,column "
  };
  const Caso casos[] = {
      {"serie 1 sai 3", [](auto& f) { f.edSerie->setText(QStringLiteral("1")); }, {"35,60 3"}},
      {"serie 01 como digitada", [](auto& f) { f.edSerie->setText(QStringLiteral("01")); }, {"35,60 01"}},
      {"serie  1 como digitada", [](auto& f) { f.edSerie->setText(QStringLiteral(" 1")); }, {"35,60  1"}},
      {"temperatura 00", [](auto& f) { f.edGrau1->setText(QStringLiteral("00")); }, {"35,122 00 GRAUS"}},
      {"temperatura 5 com unidade",
       [](auto& f) {
         f.edGrau1->setText(QStringLiteral("5"));
         f.edGrau2->setText(QStringLiteral("C"));
       },
       {"35,122 5 C"}},
      {"sif digitado", [](auto& f) { f.EdtSif->setText(QStringLiteral(" 77")); }, {"42,49 SIF -  77"}},
      {"sif em branco", [](auto& f) { f.EdtSif->setText(QStringLiteral("   ")); }, {"42,49 SIF - 1234"}},
      {"placa sem meio", [](auto& f) { f.edPlaca->setText(QStringLiteral("ABC1234")); }, {"44,36 ROD: ABC1234"}},
      {"meio de transporte",
       [](auto& f) {
         f.edMeioTransporte->setText(QStringLiteral("CAMINHAO"));
         f.edPlaca->setText(QStringLiteral("ABC1234"));
       },
       {"44,36 CAMINHAO"}},
      {"lacre e vias",
       [](auto& f) {
         f.AdrockDateTimeEdit3->setTime(QTime(14, 5));
         f.edNumeroLacre->setText(QStringLiteral("L-99"));
         f.edVias->setValue(2);
       },
       {"46,49 14:05:00", "46,107 L-99", "48,104 02"}},
  };
  configura("ex_impressao_guia_transito_gorvant");
  nota(9001, 1234, 3, 102);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    captura.clear();
    auto* f = formulario(9001, 1234);
    c.prepara(*f);
    ASSERT_TRUE(imprime(f));
    QStringList esperado = blocoGorvant(false, "30,000", "3,00");
    for (const QString& t : c.trocas) {
      const QString lugar = t.left(t.indexOf(u' ') + 1);
      esperado.erase(std::remove_if(esperado.begin(), esperado.end(), [&](const QString& s) { return s.startsWith(lugar); }),
                     esperado.end());
      esperado << t;
    }
    for (int i = 1; i <= 3; ++i)
      esperado << linhaProduto(16 + i, i, false);
    for (int l = 20; l <= 33; ++l)
      esperado << QString::number(l) + ",8 " + xs();
    EXPECT_EQ(pagina(0), ordena(esperado));
    delete f;
  }
}

// The variant comes from the invoice printed: another company's invoice of the same number neither
// decides it nor stands in for missing products.
TEST_F(PaginaInteira, VarianteDaPropriaNota) {
  configura("ex_impressao_guia_transito_gorvant");
  nota(9002, 1234, 1, 101, 2);  // edible, same number, company 2, first in the table
  nota(9001, 1234, 1, 102, 1);  // inedible, the one printed
  auto* f = formulario(9001, 1234);
  ASSERT_TRUE(imprime(f));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("35,30 1234")));
  EXPECT_TRUE(pagina(0).contains(QStringLiteral("17,122 TAMBOR")));

  nota(9003, 777, 1, 555);  // a product that is not registered
  nota(9004, 777, 1, 101, 2);
  captura.clear();
  auto* g = formulario(9003, 777);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não há produtos para imprimir!"));
  EXPECT_FALSE(imprime(g));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(paginas(), 0);
}

// A configured name that differs from an export only in letter case reaches no guide.
TEST_F(PaginaInteira, NomeComOutraCaixaNaoImprime) {
  nota(9001, 1234, 1);
  for (const char* nome : {"ex_ImpressaoGuiaTransitoZenTaro", "EX_IMPRESSAO_GUIA_TRANSITO_GORVANT"}) {
    SCOPED_TRACE(nome);
    configura(nome);
    captura.clear();
    auto* f = formulario(9001, 1234);
    zorda::ui::ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!\n"
                                                              "Motivo: a biblioteca não tem o layout \"%1\" para esta impressão.")
                                                   .arg(QString::fromLatin1(nome)));
    EXPECT_TRUE(imprime(f));
    EXPECT_EQ(script.verify(), QString());
    for (int p = 0; p < paginas(); ++p)
      EXPECT_EQ(pagina(p), QStringList());
    delete f;
  }
}

// Kelvasc: 8 lines per inch and 48 lines on the open job, W 131 at column 1, the date row 49 kept
// where the table puts it.
TEST_F(PaginaInteira, Kelvasc) {
  configura("ex_impressao_guia_transito_kelvasc");
  nota(9001, 1234, 2, 102);
  const QString w(131, u'W');
  auto* f = formulario(9001, 1234);
  f->Memo1->setText(w + QStringLiteral("Z"));
  ASSERT_TRUE(imprime(f));
  ASSERT_EQ(paginas(), 1);
  const auto& pg = documento().pages.at(0);
  EXPECT_EQ(pg.lines, 48);
  EXPECT_EQ(pg.columns, 136);
  EXPECT_EQ(pg.lpp, zorda::printing::TLinha::Oito);
  QStringList e = {"33,18 1234", "33,41 1", "33,68 " + direita("20,000", 15), "33,86 " + direita("2,00", 10),
                   "36,22 LONDRINA - PR", "36,83 GORVANT ALIMENTOS 1", "38,22 MORVELASCO", "38,83 MERCADO BOM PRECO LTDA",
                   "40,32 SIF - 1234", "40,83 GORVANT ALIMENTOS 1", "42,25 ROD: ", "42,83 MARINGA - PR", "46,81 03",
                   "49,33 " + direita("LONDRINA - PR", 30), "49,73 04", "49,83 Marco", "49,123 2024"};
  for (int i = 1; i <= 2; ++i) {
    const QString l = QString::number(16 + i);
    e << l + ",1 ITEM " + dois(i) << l + ",68 " + direita("10,000", 15) << l + ",86 " + direita("1,00", 10) << l + ",108 TAMBOR";
  }
  for (int l = 19; l <= 28; ++l)
    e << QString::number(l) + ",1 " + xs(131);
  e << "29,1 " + w << "30,1 Z";
  EXPECT_EQ(pagina(0), ordena(e));
}

TEST_F(PaginaInteira, GorvantPentrova) {
  configura("ex_impressao_guia_transito_gorvant_pentrova");
  nota(9001, 1234, 1, 101);
  auto* f = formulario(9001, 1234);
  ASSERT_TRUE(imprime(f));
  QStringList e = {"29,30 1234", "29,60 3", "29,85 " + direita("10,000", 15), "29,106 " + direita("1,00", 10),
                   "33,37 LONDRINA - PR", "33,107 GORVANT ALIMENTOS 1", "35,37 GORVANT", "35,107 MERCADO BOM PRECO LTDA",
                   "37,40 SIF - 1234", "37,107 GORVANT ALIMENTOS 1", "39,34 ROD: ", "39,107 MARINGA - PR", "43,85 03",
                   "47,62 " + direita("LONDRINA - PR", 30), "47,101 04", "47,117 Marco", "47,150 2024",
                   "17,8 ITEM 01", "17,85 " + direita("10,000", 15), "17,106 " + direita("1,00", 10), "17,130 CAIXAS"};
  for (int l = 18; l <= 28; ++l)
    e << QString::number(l) + ",8 " + xs();
  EXPECT_EQ(pagina(0), ordena(e));
}

// Gorvant Ambrezo: a page closed within the product run moves the consignee to 107, and in the
// inedible variant the sender too; the last page keeps them at 106.
TEST_F(PaginaInteira, GorvantAmbrezoPelaQuebra) {
  configura("ex_ImpressaoGuiaTransitoGorvantAmbrezo");
  for (bool comestivel : {false, true}) {
    SCOPED_TRACE(comestivel);
    captura.clear();
    ++seq;
    nota(seq, 1234, 19, comestivel ? 101 : 102);
    auto* f = formulario(seq, 1234);
    f->edSerie->setText(QStringLiteral("1"));
    ASSERT_TRUE(imprime(f));
    ASSERT_EQ(paginas(), 2);
    auto bloco = [&](bool quebra, int n) {
      return QStringList{"35,30 1234", "35,60 1", "35,80 " + direita(totalPeso(n), 15), "35,103 " + direita(totalQtde(n), 10),
                         "37,37 LONDRINA - PR",
                         QStringLiteral("37,%1 GORVANT ALIMENTOS 1").arg(quebra && !comestivel ? 107 : 106),
                         "39,37 GORVANT", QStringLiteral("39,%1 MERCADO BOM PRECO LTDA").arg(quebra ? 107 : 106),
                         "41,49 SIF - 1234", "41,106 GORVANT ALIMENTOS 1", "43,36 ROD: ", "43,106 MARINGA - PR", "47,99 03",
                         "50,64 " + direita("LONDRINA - PR", 30), "50,101 04", "50,115 Marco", "50,150 2024"};
    };
    auto linha = [&](int l, int n) {
      const QString s = QString::number(l);
      return QStringList{s + ",8 ITEM " + dois(n), s + ",80 " + direita("10,000", 15), s + ",103 " + direita("1,00", 10),
                         s + (comestivel ? ",122 CAIXAS" : ",122 TAMBOR")};
    };
    QStringList um = bloco(true, 18);
    for (int i = 1; i <= 18; ++i)
      um << linha(15 + i, i);
    EXPECT_EQ(pagina(0), ordena(um));
    QStringList segunda = bloco(false, 1) + linha(16, 19);
    for (int l = 17; l <= 33; ++l)
      segunda << QString::number(l) + ",8 " + xs();
    EXPECT_EQ(pagina(1), ordena(segunda));
    delete f;
  }
}

// Ambrezo: the report with the product code and SIF in front, the brand as establishment, always the
// report's SIF, "YY" at column 143 of 136 (dropped by the printer); copies and the
// place line's pitch by the variant and by how the page was closed.
TEST_F(PaginaInteira, AmbrezoPorFechoDaPagina) {
  struct Caso {
    bool comestivel;
    int produtos;
    std::vector<int> porPagina;
    std::vector<QString> fechos;  // "I" product run, "O" observation, "U" last
  };
  const Caso casos[] = {
      {false, 13, {11, 2}, {"I", "U"}},
      {true, 13, {11, 2}, {"I", "U"}},
      {false, 23, {11, 12, 0}, {"I", "O", "U"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.comestivel) + " " + std::to_string(c.produtos));
    configura("ex_impressao_guia_transito_ambrezo");
    captura.clear();
    ++seq;
    nota(seq, 1234, c.produtos, c.comestivel ? 101 : 102, 1, QStringLiteral("BOI FORTE"));
    auto* f = formulario(seq, 1234);
    f->EdtSif->setText(QStringLiteral("999"));  // not printed: the report's SIF is
    f->Memo1->setText(QStringLiteral("OBSERVACAO"));
    ASSERT_TRUE(imprime(f));
    ASSERT_EQ(paginas(), int(c.porPagina.size()));
    EXPECT_EQ(documento().pages.at(0).columns, 136);
    EXPECT_EQ(documento().pages.at(0).pitch, zorda::printing::TSize::S20cpp);
    int produto = 0;
    for (int p = 0; p < int(c.porPagina.size()); ++p) {
      SCOPED_TRACE(p);
      const int n = c.porPagina.at(size_t(p));
      const QString fecho = c.fechos.at(size_t(p));
      const bool vias104 = !c.comestivel && fecho != QLatin1String("I");
      const bool condensado = c.comestivel ? fecho == QLatin1String("I") : fecho == QLatin1String("U");
      const QString data = condensado ? QString() : QStringLiteral("[normal] ");
      QStringList e = {"27,26 1234", "27,53 3", "27,80 " + direita(totalPeso(n), 15), "27,101 " + direita(totalQtde(n), 10),
                       "29,40 LONDRINA - PR", "29,104 GORVANT ALIMENTOS 1", "30,40 BOI FORTE", "30,104 MERCADO BOM PRECO LTDA",
                       "31,40 SIF - 1234", "31,104 GORVANT ALIMENTOS 1", "32,40 ROD: ", "32,104 MARINGA - PR",
                       QStringLiteral("34,%1 03").arg(vias104 ? 104 : 89), "40,49 " + data + direita("LONDRINA - PR", 30),
                       "40,99 " + data + "04", "40,113 " + data + "Marco"};
      int linha = 15;
      for (int i = 0; i < n; ++i, ++linha) {
        ++produto;
        const QString l = QString::number(linha);
        e << l + (c.comestivel ? ",7 101/1234" : ",7 102/1234") << l + ",20 ITEM " + dois(produto)
          << l + ",80 " + direita("10,000", 15) << l + ",101 " + direita("1,00", 10) << l + (c.comestivel ? ",122 CAIXAS" : ",122 TAMBOR");
      }
      if (fecho != QLatin1String("I"))
        for (; linha <= 25; ++linha)
          e << QString::number(linha) + ",8 " + xs();
      if (p == 0 || fecho == QLatin1String("U"))
        e << "26,8 OBSERVACAO";
      EXPECT_EQ(pagina(p), ordena(e));
    }
    delete f;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
