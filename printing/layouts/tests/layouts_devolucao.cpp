// The Rusdanne and Nuvalta return layouts: the forms a return takes by its rows (carry-forward), the
// rows of discounts and Suframa, the reference block, the rural property's address, the print
// dialog, and what the closing block records; compared with the position tables.

#include "devolucaotest.h"

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Rusdanne.h"

#include <stdexcept>

using namespace zorda::layouts::devolucao;

namespace {

// Rows, forms, and where the carried amount and the counters print.
struct CasoFolhas {
  bool nuvalta;
  int linhas;
  int folhas;
  QStringList primeira, ultima;  // texts of the first and of the last form
};

class DevolucaoFolhas : public Devolucao, public ::testing::WithParamInterface<CasoFolhas> {};

TEST_P(DevolucaoFolhas, CarryForward) {
  const CasoFolhas c = GetParam();
  itens(c.linhas);
  ASSERT_TRUE(imprimeDevolucao(c.nuvalta ? ImprimeNotaDevolucaoNuvalta : ImprimeNotaDevolucaoRusdanne));
  ASSERT_EQ(paginas(), c.folhas);
  const QStringList p1 = pagina(0, 0), pn = pagina(0, c.folhas - 1);
  for (const QString& t : c.primeira)
    EXPECT_TRUE(p1.contains(t)) << t.toStdString() << "\n" << p1.join(u'\n').toStdString();
  for (const QString& t : c.ultima)
    EXPECT_TRUE(pn.contains(t)) << t.toStdString() << "\n" << pn.join(u'\n').toStdString();
  const auto semTransporte = [](const QStringList& p) {
    return std::none_of(p.begin(), p.end(), [](const QString& t) { return t.contains(QStringLiteral("TRANSPORT")); });
  };
  if (c.folhas == 1) {
    EXPECT_TRUE(semTransporte(p1));
    EXPECT_FALSE(std::any_of(p1.begin(), p1.end(), [](const QString& t) { return t.contains(QStringLiteral("Folha")); }));
  }
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

const QString kDots = QString(43, u'.');
INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucaoFolhas,
    ::testing::Values(
        CasoFolhas{false, 11, 1, {em(35, 65, "     10,00", "comp12"), em(35, 8, "PRODUTO 9", "comp12")}, {}},  // by product code
        CasoFolhas{false, 12, 2,
                   {em(36, 8, "A TRANSPORTAR" + kDots), em(36, 66, "   110,00"), em(65, 13, "Folha 01 / 02 - Continua..."),
                    em(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"), em(47, 2, "**********")},
                   {em(25, 8, "DE TRANSPORTE" + kDots), em(25, 65, "    110,00"), em(26, 65, "     10,00", "comp12"),
                    em(65, 13, "Folha 02 / 02"), em(47, 70, "    100,00")}},
        CasoFolhas{false, 22, 2, {em(65, 13, "Folha 01 / 02 - Continua...")},
                   {em(37, 8, "A TRANSPORTAR" + kDots), em(37, 66, "   220,00"), em(65, 13, "Folha 02 / 02")}},
        CasoFolhas{false, 23, 3, {}, {em(25, 8, "DE TRANSPORTE" + kDots), em(25, 65, "    220,00"), em(65, 13, "Folha 03 / 03")}},
        CasoFolhas{true, 15, 1, {em(46, 145, "     10,00")}, {}},
        CasoFolhas{true, 16, 2,
                   {em(47, 8, "A TRANSPORTAR" + kDots), em(89, 153, "01 / 02"), em(90, 151, "000555"), em(60, 3, "**********")},
                   {em(32, 8, "DE TRANSPORTE" + kDots), em(89, 153, "02 / 02"), em(90, 151, "000555")}}));

// The 23-row return: form 2 holds rows 12 to 22 on lines 26 to 36 and carries on line 37.
TEST_F(Devolucao, VinteETresLinhasNaSegundaFolha) {
  itens(23);
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoRusdanne));
  const QStringList p = pagina(0, 1);
  for (int l = 26; l <= 36; ++l)
    EXPECT_TRUE(p.contains(em(l, 65, "     10,00", "comp12"))) << l;
  EXPECT_TRUE(p.contains(em(37, 8, "A TRANSPORTAR" + kDots)));
  EXPECT_TRUE(p.contains(em(37, 8, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")));
  EXPECT_TRUE(p.contains(em(65, 13, "Folha 02 / 03 - Continua...")));
}

// The Rusdanne form of one return: header, a 'KG' row, discounts, Suframa, references, ICMS
// observations, stub.
TEST_F(Devolucao, PaginaRusdanne) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG'"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM SET QUANTIDADE = 3, PESO = 25.5, VALOR_UNITARIO = 4"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET UNIDADE_MEDIDA_FATURAMENTO = 'KG'"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'SF', 7, 7.14)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'PR', 2.5, 2.55)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '200123456', DATA_VALIDADE_SUFRAMA = DATE '2024-12-31'"));
  for (int n = 2; n <= 4; ++n)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:n, 1, 8000 + :n)"),
         {{QStringLiteral("n"), n}});
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL,"
                      " BASE_CALCULO_ICMS, VALOR_ICMS, ALIQUOTA_ICMS) VALUES (1, 9001, 100, 90, 10.8, 12)"));
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoRusdanne));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 72);
  EXPECT_EQ(page.columns, 83);
  QStringList esperado = {
      em(6, 61, "XX"),
      em(6, 70, "000555", "expandido"),
      em(11, 2, "DEVOLUCAO DE VENDA", "comp17"),
      em(11, 28, "1.201", "comp20"),
      em(14, 2, "1 - MERCADO BOM PRECO LTDA", "comp17"),
      em(14, 53, "12.345.678/0001-95"),
      em(14, 73, "04/03/2024"),
      em(16, 2, "RUA DAS FLORES 100", "comp17"),
      em(16, 49, "CENTRO", "comp17"),
      em(16, 62, "86000-000"),
      em(16, 73, "05/03/2024"),
      em(18, 2, "LONDRINA"),
      em(18, 38, "(43) 3333-4444", "comp17"),
      em(18, 49, "PR"),
      em(18, 53, "9012345678"),
      // the product by 'KG': its weight, its pieces in the description; no rate with a SUFRAMA code
      em(25, 2, "  101", "comp12"),
      em(25, 8, "PRODUTO 1 - 003", "comp12"),
      em(25, 31, "1201", "comp12"),
      em(25, 36, "A1", "comp12"),
      em(25, 40, "000", "comp12"),
      em(25, 44, "KG", "comp12"),
      em(25, 45, "      25,500", "comp12"),
      em(25, 55, "     4,00", "comp12"),
      em(25, 65, "    102,00", "comp12"),
      // discounts and the Suframa note, after the products
      em(26, 8, "DESCONTO PROMOCIONAL.....:  2.50%", "comp12"),
      em(26, 65, "      2,55", "comp12"),
      em(27, 8, "DESCONTO DE 7.00% (Art. 84 do anexo I do RICMS)", "comp12"),
      em(27, 65, "      7,14", "comp12"),
      // one Suframa note for each of the four outgoing invoices
      em(28, 8, "Cod. Suframa: 200123456", "comp12"),
      em(29, 8, "Cod. Suframa: 200123456", "comp12"),
      em(30, 8, "Cod. Suframa: 200123456", "comp12"),
      em(31, 8, "Cod. Suframa: 200123456", "comp12"),
      em(47, 3, "     90,00"),
      em(47, 20, "     10,80"),
      em(47, 70, "    100,00"),
      em(49, 3, "      0,00"),
      em(49, 36, "      0,00"),
      em(49, 50, "      0,00"),
      em(49, 70, "    100,00"),
      em(52, 2, "O PROPRIO"),
      em(52, 50, "2"),
      em(56, 6, "3"),
      em(56, 19, "CAIXAS"),
      em(56, 70, "     10,00"),
      // three of the four references, a blank line, the ICMS observation in slices of 70
      em(59, 2, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(60, 2, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
      em(61, 2, "NOTA FISCAL Nro. 702 EMITIDA EM: 04/03/2024"),
      em(62, 2, "NOTA FISCAL Nro. 703 EMITIDA EM: 04/03/2024"),
      em(64, 2, QString(70, u'O'), "comp17"),
      em(65, 2, QString(70, u'O'), "comp17"),
      em(66, 2, QString(10, u'O'), "comp17"),
      em(69, 24, "1 - MERCADO BOM PRECO LTDA", "comp17"),
      em(69, 57, "    100,00"),
      em(69, 71, "000555", "expandido"),
  };
  // Rows without product print their classification columns too (empty here, so invisible).
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(pagina(), esperado);
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("999"));  // 555 is below it: the sequence stays
}

TEST_F(Devolucao, NuvaltaListaAsQuatroReferenciasEMarcaEmPreview) {
  itens(1);
  for (int n = 2; n <= 4; ++n)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:n, 1, 8000 + :n)"),
         {{QStringLiteral("n"), n}});
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoNuvalta));
  ASSERT_EQ(dialogos.matrixPreviews.size(), 1);
  const QStringList p = dialogos.matrixPreviews.at(0).pages.value(0).placedTexts();
  EXPECT_TRUE(p.contains(em(50, 2, "ENTRADA DEVOLUCAO REFERENTE A:")));
  EXPECT_TRUE(p.contains(em(54, 2, "NOTA FISCAL Nro. 704 EMITIDA EM: 04/03/2024")));
  EXPECT_TRUE(p.contains(em(4, 155, "000555")));
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));  // marked under the preview
}

// The rural property's values are bound, so an apostrophe prints as stored; no row: the client's.
TEST_F(Devolucao, PropriedadeRural) {
  itens(1);
  exec(QStringLiteral("INSERT INTO ZORDA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, BAIRRO, CIDADE, CEP, UF,"
                      " INSCRICAO_PRODUTOR) VALUES (5, 'ESTRADA D''AVILA KM 3', NULL, 'TAMARANA', '86125-000', 'PR', 'P-778')"));
  tela.objeto.setProperty("id_propriedade", 5.0);
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoRusdanne));
  QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(16, 2, "ESTRADA D'AVILA KM 3", "comp17")));
  EXPECT_TRUE(p.contains(em(16, 49, "0", "comp17")));  // an empty field prints "0"
  EXPECT_TRUE(p.contains(em(18, 2, "TAMARANA")));
  EXPECT_TRUE(p.contains(em(18, 53, "P-778")));
  captura.clear();
  tela.objeto.setProperty("id_propriedade", 6.0);
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoRusdanne));
  p = pagina();
  EXPECT_TRUE(p.contains(em(16, 2, "RUA DAS FLORES 100", "comp17")));
}

TEST_F(Devolucao, PaginaNuvalta) {
  itens(1);
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoNuvalta));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 96);
  EXPECT_EQ(page.columns, 175);
  EXPECT_EQ(page.pitch, zorda::printing::TSize::S20cpp);
  QStringList esperado = {
      em(4, 125, "XX"),
      em(4, 155, "000555"),
      em(11, 2, "DEVOLUCAO DE VENDA"),
      em(11, 62, "1.201"),
      em(15, 2, "1 - MERCADO BOM PRECO LTDA"),
      em(15, 110, "12.345.678/0001-95"),
      em(15, 151, "04/03/2024"),
      em(17, 2, "RUA DAS FLORES 100"),
      em(17, 90, "CENTRO"),
      em(17, 130, "86000-000"),
      em(17, 151, "05/03/2024"),
      em(20, 2, "LONDRINA"),
      em(20, 75, "(43) 3333-4444"),
      em(20, 103, "PR"),
      em(20, 115, "9012345678"),
      em(32, 1, "  101"),
      em(32, 11, "PRODUTO 1"),
      em(32, 69, "       1,000"),
      em(32, 87, "A1"),
      em(32, 93, "000"),
      em(32, 100, "CX"),
      em(32, 103, "       1,000"),
      em(32, 122, "    10,00"),
      em(32, 145, "     10,00"),
      em(32, 160, "12"),
      em(50, 2, "ENTRADA DEVOLUCAO REFERENTE A:"),
      em(51, 2, "NOTA FISCAL Nro. 701 EMITIDA EM: 04/03/2024"),
      em(60, 3, "      0,00"),
      em(60, 40, "      0,00"),
      em(60, 145, "    100,00"),
      em(63, 3, "      0,00"),
      em(63, 40, "      0,00"),
      em(63, 110, "      0,00"),
      em(63, 145, "    100,00"),
      em(67, 2, "O PROPRIO"),
      em(67, 89, "2"),
      em(72, 6, "1"),
      em(72, 30, "CAIXAS"),
      em(72, 150, "     10,00"),
      em(90, 151, "000555"),
  };
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(pagina(), esperado);
}

// A foreign client: the zeroed tax id, "ISENTO", and the gross weight, which no other client prints.
TEST_F(Devolucao, ClienteEstrangeiro) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = 'E'"));
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoRusdanne));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(14, 53, "00.000.000/0000-00")));
  EXPECT_TRUE(p.contains(em(18, 53, "ISENTO")));
  EXPECT_TRUE(p.contains(em(56, 56, "     12,00")));
}

TEST_F(Devolucao, DialogoCanceladoNaoImprimeNemGrava) {
  itens(1);
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoRusdanne));
  EXPECT_EQ(paginas(), 0);
  EXPECT_EQ(dialogos.setupCalls, 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
}

// A refused printer set-up drops the job: no page goes out and the return stays unmarked.
TEST_F(Devolucao, SetupCanceladoNaoImprimeNemGrava) {
  itens(1);
  for (auto* layout : {&ImprimeNotaDevolucaoRusdanne, &ImprimeNotaDevolucaoNuvalta}) {
    captura.clear();
    dialogos.setupAnswers = {false};
    EXPECT_FALSE(imprimeDevolucao(layout));
    EXPECT_EQ(paginas(), 0);
    EXPECT_TRUE(dialogos.matrixPreviews.isEmpty());
    EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  }
}

TEST_F(Devolucao, NotaDeEntradaImpressaOuCanceladaNaoGrava) {
  itens(1);
  for (const char* s : {"I", "C"}) {
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = :s"), {{QStringLiteral("s"), QString::fromLatin1(s)}});
    exec(QStringLiteral("COMMIT"));
    captura.clear();
    ASSERT_TRUE(imprimeDevolucao(ImprimeNotaDevolucaoRusdanne));
    EXPECT_EQ(paginas(), 1) << s;
    EXPECT_EQ(devolucao(), QStringLiteral("G:")) << s;
  }
}

TEST_F(Devolucao, CnpjDaTransportadora) {
  EXPECT_EQ(cnpjDaTransportadora(QString()), QString());
  EXPECT_EQ(cnpjDaTransportadora(QStringLiteral("12345678000195")), QStringLiteral("12.345.678/0001-95"));
  EXPECT_EQ(cnpjDaTransportadora(QStringLiteral("ISENTO")), QStringLiteral("ISENTO"));
  EXPECT_EQ(cnpjDaTransportadora(QStringLiteral("123456789012345")), QStringLiteral("123456789012345"));
}

// ---- The variation points of the return frame, through a small described layout.

// Prints, on one page of 20 x 80: the form number (line 1), the observation, the client's name and
// tax id (2 to 4), and on line 5 which of the optional columns the return query brought.
LayoutDevolucao descrito() {
  using namespace zorda::layouts::celulas;
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoDescrita";
  l.linhas = 20;
  l.colunas = 80;
  l.itensPorPagina = 10;
  l.linhaBase = 6;
  l.cabecalho = {
      calculo(1, 1, [](const zorda::layouts::Registro& r) { return QString::number(r.numero(QStringLiteral("NUMERO_FORMULARIO"))); }),
      campo(2, 1, "OBSERVACAO"),
      campo(3, 1, "RAZAO_SOCIAL_CLIENTE"),
      campo(4, 1, "CGC_CLIENTE"),
      calculo(5, 1,
              [](const zorda::layouts::Registro& r) {
                QStringList tem;
                for (const char* c : {"QUANTIDADE_VOLUMES", "ENDERECO_COBRANCA", "CEP_COBRANCA", "DATA_VALIDADE_SUFRAMA",
                                       "TIPO_NOTA", "BASE_ICMS_SUBSTITUICAO", "IMPOSTO_ICMS_SUBSTITUICAO"})
                  if (auto* f = r.dataSet()->findField(QLatin1String(c)))
                    tem << QLatin1String(c) + QLatin1Char('=') + f->asString();
                return tem.join(QLatin1Char(' '));
              }),
  };
  return l;
}

class DevolucaoDescrita : public Devolucao {
 public:
  void SetUp() override {
    Devolucao::SetUp();
    itens(2);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'FRIGORIFICO CLIENTE LTDA', CGC = '12345678000195'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'DA DEVOLUCAO', TIPO_NOTA = 'D'"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'DA NOTA DE ENTRADA'"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                        " BASE_CALCULO_ICMS_ST_RETIDO, VALOR_ICMS_ST_RETIDO) VALUES (1, 9001, 80, 9.6)"));
    exec(QStringLiteral("COMMIT"));
  }
  bool imprime(const LayoutDevolucao& l) {
    return imprimeDevolucao([&l](zorda::ui::TComponent* o, zorda::printing::TRDprint* rd) { executa(l, o, rd); });
  }
  QString linha(int n) {
    for (const QString& t : pagina())
      if (t.startsWith(QStringLiteral("%1,1 [normal] ").arg(n)))
        return t.mid(QStringLiteral("%1,1 [normal] ").arg(n).size());
    return {};
  }
  QString sequencia() {
    return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  }
};

struct CasoConsulta {
  const char* nome;
  VariacoesDevolucao v;
  const char *observacao, *cliente, *cgc, *colunas;
};

class DevolucaoConsultas : public DevolucaoDescrita, public ::testing::WithParamInterface<CasoConsulta> {};

TEST_P(DevolucaoConsultas, ColunasDaConsulta) {
  const CasoConsulta c = GetParam();
  LayoutDevolucao l = descrito();
  l.consulta = c.v;
  ASSERT_TRUE(imprime(l));
  EXPECT_EQ(linha(2), QLatin1String(c.observacao));
  EXPECT_EQ(linha(3), QLatin1String(c.cliente));
  EXPECT_EQ(linha(4), QLatin1String(c.cgc));
  EXPECT_EQ(linha(5), QLatin1String(c.colunas));
}

// The full statement names the client by its entity; without entity it is the client's own name.
INSTANTIATE_TEST_SUITE_P(
    Variantes, DevolucaoConsultas,
    ::testing::Values(
        CasoConsulta{"completa", {}, "DA DEVOLUCAO", "1 - MERCADO BOM PRECO LTDA", "12345678000195",
                     "QUANTIDADE_VOLUMES=2 ENDERECO_COBRANCA=  CEP_COBRANCA= DATA_VALIDADE_SUFRAMA="},
        CasoConsulta{"vilqueto", {.observacaoDaNotaEntrada = true, .semValidadeSuframa = true}, "DA NOTA DE ENTRADA",
                     "1 - MERCADO BOM PRECO LTDA", "12345678000195", "QUANTIDADE_VOLUMES=2 ENDERECO_COBRANCA=  CEP_COBRANCA="},
        CasoConsulta{"pandrosa",
                     {.semValidadeSuframa = true, .semCobrancaNemVolumes = true, .clienteSemEntidade = true,
                      .ordem = " ORDER BY NE.NOTA_ENTRADA"},
                     "DA DEVOLUCAO", "FRIGORIFICO CLIENTE LTDA", "12345678000195", ""},
        CasoConsulta{"tavrelli",
                     {.semValidadeSuframa = true, .semCobrancaNemVolumes = true, .clienteSemEntidade = true,
                      .tipoNota = true, .ordem = " ORDER BY NE.NOTA_ENTRADA"},
                     "DA DEVOLUCAO", "FRIGORIFICO CLIENTE LTDA", "12345678000195", "TIPO_NOTA=D"},
        CasoConsulta{"crestiva",
                     {.semValidadeSuframa = true, .volumesZero = true, .entidadeExterna = true, .substituicao = true},
                     "DA DEVOLUCAO", "1 - MERCADO BOM PRECO LTDA", "12345678000195",
                     "QUANTIDADE_VOLUMES=0 ENDERECO_COBRANCA=  CEP_COBRANCA= BASE_ICMS_SUBSTITUICAO=80 "
                     "IMPOSTO_ICMS_SUBSTITUICAO=9,6"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The client outer-joined to its entity: a return whose client has no entity still prints.
TEST_F(DevolucaoDescrita, ClienteSemEntidadeSoNaConsultaComJuncaoExterna) {
  exec(QStringLiteral("DELETE ZORDA_VEN.ENTIDADE"));
  exec(QStringLiteral("COMMIT"));
  LayoutDevolucao l = descrito();
  ASSERT_TRUE(imprime(l));
  EXPECT_EQ(linha(2), QString());
  captura.clear();
  l.consulta.entidadeExterna = true;
  ASSERT_TRUE(imprime(l));
  EXPECT_EQ(linha(2), QStringLiteral("DA DEVOLUCAO"));
}

TEST_F(DevolucaoDescrita, SemSetupImprimeSemPerguntar) {
  LayoutDevolucao l = descrito();
  l.setup = false;
  dialogos.setupAnswers = {false};
  ASSERT_TRUE(imprime(l));
  EXPECT_EQ(dialogos.setupCalls, 0);
  EXPECT_EQ(paginas(), 1);
  EXPECT_EQ(devolucao(), QStringLiteral("I:555"));
}

// Two returns in one call: each on its own page with its own number, each recorded. A failure on
// the second leaves it unmarked and unprinted; the first, committed before, prints and stays marked.
class DevolucaoDuas : public DevolucaoDescrita {
 public:
  void SetUp() override {
    DevolucaoDescrita::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, FRETE, DESPESAS_ACESSORIAS, SITUACAO,"
                        " ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, TIPO_FRETE) VALUES (9002, 556, 1, 1, DATE '2024-03-05',"
                        " DATE '2024-03-04', 100, 100, 0, 0, 'G', 'CAIXAS', 12, 10, 'F')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                        " VALUES (2, 9002, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (2, 2, 8002)"));
    exec(QStringLiteral("COMMIT"));
  }
  void imprimeDuas(const LayoutDevolucao& l) {
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int n : {1, 2})
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :n)"), {{QStringLiteral("n"), n}});
    executa(l, &tela, &rd);
  }
  QString gravadas() {
    return committed(QStringLiteral("SELECT LISTAGG(ID_DEVOLUCAO_CLIENTE || ':' || SITUACAO || ':' || NUMERO_NOTA_ENTRADA, ',')"
                                    " WITHIN GROUP (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"));
  }
  QStringList numeros() {
    QStringList n;
    for (int p = 0; p < paginas(); ++p)
      for (const QString& t : pagina(0, p))
        if (t.startsWith(QStringLiteral("1,1 [normal] ")))
          n << t.mid(13);
    return n;
  }
};

TEST_F(DevolucaoDuas, CadaUmaNaSuaFolhaComSeuNumero) {
  imprimeDuas(descrito());
  EXPECT_EQ(numeros(), (QStringList{QStringLiteral("555"), QStringLiteral("556")}));
  EXPECT_EQ(gravadas(), QStringLiteral("1:I:555,2:I:556"));
  EXPECT_EQ(sequencia(), QStringLiteral("999"));  // both below the company's sequence
}

TEST_F(DevolucaoDuas, FalhaNaSegundaImprimeEGravaSoAPrimeira) {
  LayoutDevolucao l = descrito();
  l.fim = {zorda::layouts::celulas::calculo(19, 1, [](const zorda::layouts::Registro& r) -> QString {
    if (r.numero(QStringLiteral("ID_DEVOLUCAO_CLIENTE")) == 2)
      throw std::runtime_error("falha de conversao");
    return QStringLiteral("FIM");
  })};
  EXPECT_THROW(imprimeDuas(l), std::runtime_error);
  EXPECT_EQ(numeros(), QStringList{QStringLiteral("555")});
  EXPECT_EQ(gravadas(), QStringLiteral("1:I:555,2:G:"));
  EXPECT_EQ(sequencia(), QStringLiteral("999"));
}

// Form number and closing blocks: the number printed, then the return and the company's sequence
// (999 before) as committed.
struct CasoNumero {
  const char* nome;
  NumeroFormulario numero;
  std::vector<Fechamento> fechamentos;
  const char* controle;  // CONTROLA_FORMULARIO: "0", "1" or "NULL"
  const char *notaEntrada, *devolucao, *tipoNota;  // SITUACAO of both, TIPO_NOTA
  const char *impresso, *gravado, *sequencia;
};

class DevolucaoNumeros : public DevolucaoDescrita, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(DevolucaoNumeros, NumeroEFechamento) {
  const CasoNumero c = GetParam();
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = %1").arg(QLatin1String(c.controle)));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = :s"), {{QStringLiteral("s"), QLatin1String(c.notaEntrada)}});
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = :s, TIPO_NOTA = :t"),
       {{QStringLiteral("s"), QLatin1String(c.devolucao)}, {QStringLiteral("t"), QLatin1String(c.tipoNota)}});
  exec(QStringLiteral("COMMIT"));
  LayoutDevolucao l = descrito();
  l.consulta.tipoNota = true;
  l.numero = c.numero;
  l.fechamentos = c.fechamentos;
  ASSERT_TRUE(imprime(l));
  EXPECT_EQ(linha(1), QLatin1String(c.impresso));
  EXPECT_EQ(devolucao(), QLatin1String(c.gravado));
  EXPECT_EQ(sequencia(), QLatin1String(c.sequencia));
}

const NumeroFormulario kPorControle{.porControle = true, .zeroSemControle = true};
const NumeroFormulario kSorteiaSeNaoImpressa{.porControle = true, .sorteia = true, .novo = Condicao::NotaEntradaNaoI};
const NumeroFormulario kSorteiaEmTransacao{.porControle = true, .zeroSemControle = true, .sorteia = true,
                                           .novo = Condicao::DevolucaoNemITipoT, .seisDigitos = true, .transacao = true};
const std::vector<Fechamento> kCompleto{{}};
const std::vector<Fechamento> kPelaDevolucao{{Bloco::Completo, Condicao::DevolucaoNemIC}};
const std::vector<Fechamento> kSeNaoImpressa{{Bloco::Completo, Condicao::NotaEntradaNaoI}};
const std::vector<Fechamento> kSoMarca{{Bloco::MarcaDevolucao, Condicao::NotaEntradaNaoC}};
const std::vector<Fechamento> kAoSortearEContaProduto{{Bloco::Completo, Condicao::NotaEntradaNemIC, Momento::AoSortear},
                                                      {Bloco::ContaProduto, Condicao::DevolucaoNaoI}};

INSTANTIATE_TEST_SUITE_P(
    Variantes, DevolucaoNumeros,
    ::testing::Values(
        // the inbound invoice's own number; a number below the sequence leaves it where it was
        CasoNumero{"nota_entrada", {}, kCompleto, "0", "G", "G", "D", "555", "I:555", "999"},
        // the return's own state decides
        CasoNumero{"pela_devolucao_impressa", {}, kPelaDevolucao, "0", "G", "I", "D", "555", "I:", "999"},
        CasoNumero{"pela_devolucao_cancelada_nota_impressa", {}, kPelaDevolucao, "0", "I", "G", "D", "555", "I:555", "999"},
        // by the configuration, never drawn: 0 without control, marked only, no commit of its own
        CasoNumero{"controle_zero", kPorControle, kSoMarca, "0", "G", "G", "D", "555", "I:", "999"},
        CasoNumero{"controle_um", kPorControle, kSoMarca, "1", "G", "G", "D", "0", "I:", "999"},
        CasoNumero{"controle_nulo_nota_cancelada", kPorControle, kSoMarca, "NULL", "C", "G", "D", "0", "G:", "999"},
        // drawn under the lock when not yet printed; a 'C' inbound invoice is drawn and recorded too
        CasoNumero{"sorteio", kSorteiaSeNaoImpressa, kSeNaoImpressa, "0", "G", "G", "D", "1000", "I:1000", "1000"},
        CasoNumero{"sorteio_nota_cancelada", kSorteiaSeNaoImpressa, kSeNaoImpressa, "0", "C", "G", "D", "1000", "I:1000",
                   "1000"},
        CasoNumero{"reimpressao_sem_sorteio", kSorteiaSeNaoImpressa, kSeNaoImpressa, "0", "I", "G", "D", "555", "G:", "999"},
        CasoNumero{"sem_controle_nota_entrada", kSorteiaSeNaoImpressa, kSeNaoImpressa, "1", "G", "G", "D", "555",
                   "I:555", "999"},
        // drawn in a transaction of its own and recorded at once; then the return and its lots
        CasoNumero{"sorteio_em_transacao", kSorteiaEmTransacao, kAoSortearEContaProduto, "0", "G", "G", "D", "1000",
                   "I:1000", "1000"},
        CasoNumero{"transferencia_sem_sorteio", kSorteiaEmTransacao, kAoSortearEContaProduto, "0", "G", "G", "T", "555",
                   "I:", "999"},
        CasoNumero{"ja_impressa", kSorteiaEmTransacao, kAoSortearEContaProduto, "0", "G", "I", "D", "555", "I:", "999"},
        CasoNumero{"sem_controle_zero", kSorteiaEmTransacao, kAoSortearEContaProduto, "NULL", "G", "G", "D", "0", "I:",
                   "999"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The product-account block gives the form number to the ledger entries of the return's lots only.
TEST_F(DevolucaoDescrita, ContaProdutoRecebeONumero) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE) VALUES (71)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE) VALUES (72)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM_LOTE,"
                      " ID_DEVOLUCAO_CLIENTE_ITEM, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 100, 71)"));
  exec(QStringLiteral("COMMIT"));
  LayoutDevolucao l = descrito();
  l.consulta.tipoNota = true;
  l.numero = kSorteiaEmTransacao;
  l.fechamentos = kAoSortearEContaProduto;
  ASSERT_TRUE(imprime(l));
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQ_CONTA_CORRENTE || ':' || DOCUMENTO FROM ZORDA_VEN.CONTA_CORRENTE_PRODUTO"
                                     " ORDER BY 1")),
            QStringLiteral("71:1000"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CONTA_CORRENTE_PRODUTO WHERE DOCUMENTO IS NULL")),
            QStringLiteral("1"));
}

}  // namespace
