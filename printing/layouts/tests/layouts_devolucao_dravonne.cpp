// The DravonneNorte return form: the page against the one written from its table, the current
// return's confirmation, the number drawn only for a return that will be recorded, the observation's
// two lines and the ICMS summary.

#include "devolucaotest.h"

#include "framework/U_ZORDA.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_DravonneNorte.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoDravonne : public Devolucao {
 public:
  void SetUp() override {
    Devolucao::SetUp();
    abreDevolucaoCorrente();
  }
  bool imprimeAs(const QList<int>& ids) { return Devolucao::imprimeAs(ImprimeNotaDevolucaoDravonneNorte, ids); }
};

TEST_F(DevolucaoDravonne, Pagina) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 1, 3, 4, 25.5)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P'"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO_DESCONTO, PERCENTUAL, VALOR)"
                      " VALUES (8001, 'PR', 2.5, 2.55)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'AVARIA NO TRANSPORTE'"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,"
                      " IMPOSTO_CREDITADO, OBSERVACOES) VALUES (1, 9001, 1, 3, 1201, 1234.5, 12, 148.14,"
                      " 'OUTRAS ENTRADAS DE DEVOLUCAO')"));
  // another taxation, another tax: not in the summary
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO) VALUES (2, 9001, 1, 1, 5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO) VALUES (3, 9001, 2, 3, 6)"));
  ASSERT_TRUE(imprimeAs({1}));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 66);
  EXPECT_EQ(page.columns, 166);
  // controla_formulario 0, the inbound invoice 'G': the company's next number, 1000
  const QStringList esperado = ordena({
      em(2, 101, "XX"),
      em(2, 145, "1000", "expandido"),
      em(7, 2, "DEVOLUCAO DE VENDA", "comp17"),
      em(7, 51, "1201"),
      em(10, 2, "1 - MERCADO BOM PRECO LTDA"),
      em(10, 110, "12.345.678/0001-95"),
      em(10, 145, "04/03/2024"),
      em(12, 2, "RUA DAS FLORES 100"),
      em(12, 90, "CENTRO"),
      em(12, 123, "86000-000"),
      em(12, 145, "05/03/2024"),
      em(14, 2, "LONDRINA"),
      em(14, 64, "(43) 3333-4444"),
      em(14, 94, "PR"),
      em(14, 110, "9012345678"),
      // the item alone: no discount rows on this form
      em(22, 2, "    101"), em(22, 11, "PRODUTO 1"), em(22, 86, "000"), em(22, 91, "CX"), em(22, 97, "    003"),
      em(22, 105, "      25,500"), em(22, 117, "      4,00"), em(22, 138, "    102,00"), em(22, 157, "12,0"),
      em(36, 11, "AVARIA NO TRANSPORTE"),
      em(40, 12, "0,00"), em(40, 44, "0,00"), em(40, 80, "0,00"), em(40, 110, "0,00"), em(40, 138, "100,00"),
      em(42, 12, "0,00"), em(42, 44, "0,00"), em(42, 80, "0,00"), em(42, 110, "0,00"), em(42, 138, "100,00"),
      em(45, 4, "O PROPRIO"), em(45, 94, "2"),
      em(49, 15, "0"), em(49, 34, "CAIXAS"), em(49, 116, "12,000"), em(49, 142, "10,000"),
      em(52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
      em(53, 4, "   1201"), em(53, 13, "    1.234,50"), em(53, 26, "OUTRAS ENTRADAS DE D  "), em(53, 51, "      148,14"),
      em(53, 68, "12,00"),
      em(61, 142, "1000", "expandido"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:1000"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1000"));
}

// The number by controla_formulario and the inbound invoice's state; what is recorded.
struct CasoNumeroDravonne {
  const char* nome;
  const char* controle;
  const char* situacao;  // the inbound invoice's
  const char *impresso, *gravado, *sequencia;
};

class DevolucaoDravonneNumeros : public DevolucaoDravonne, public ::testing::WithParamInterface<CasoNumeroDravonne> {};

TEST_P(DevolucaoDravonneNumeros, NumeroEGravacao) {
  const CasoNumeroDravonne& c = GetParam();
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = %1").arg(QLatin1String(c.controle)));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = :s"), {{QStringLiteral("s"), QLatin1String(c.situacao)}});
  ASSERT_TRUE(imprimeAs({1}));
  EXPECT_TRUE(pagina().contains(em(2, 145, QLatin1String(c.impresso), "expandido"))) << pagina().join(u'\n').toStdString();
  EXPECT_EQ(devolucao(), QLatin1String(c.gravado));
  EXPECT_EQ(sequenciaDaEmpresa1(), QLatin1String(c.sequencia));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, DevolucaoDravonneNumeros,
    ::testing::Values(CasoNumeroDravonne{"sorteado_e_gravado", "0", "G", "1000", "I:1000", "1000"},
                      // a 'C' inbound invoice is not recorded: its stored number, nothing drawn
                      CasoNumeroDravonne{"cancelada_numero_guardado", "0", "C", "555", "G:", "999"},
                      CasoNumeroDravonne{"impressa_numero_guardado", "0", "I", "555", "G:", "999"},
                      // not 0: the stored number, recorded; the sequence is past it and stays
                      CasoNumeroDravonne{"sem_controle", "1", "G", "555", "I:555", "999"},
                      CasoNumeroDravonne{"controle_nulo", "NULL", "G", "555", "I:555", "999"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Two unprinted returns: the second number is drawn after the first was recorded.
TEST_F(DevolucaoDravonne, DuasDevolucoesNumerosSeguidos) {
  itens(1);
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                      " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO) VALUES (9002, 556, 1, 1,"
                      " DATE '2024-03-05', DATE '2024-03-04', 0, 0, 'G')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                      " VALUES (2, 9002, 'G')"));
  ASSERT_TRUE(imprimeAs({1, 2}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 0).contains(em(61, 142, "1000", "expandido")));
  EXPECT_TRUE(pagina(0, 1).contains(em(61, 142, "1001", "expandido")));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1001"));
}

// An inbound invoice without ICMS credit lines: the summary's title alone on line 52, nothing under it
// down to the foot's number.
TEST_F(DevolucaoDravonne, ResumoDoIcmsSemLinhasSoOTitulo) {
  itens(1);
  ASSERT_TRUE(imprimeAs({1}));
  QStringList pe;
  for (const QString& t : pagina())
    if (t.section(u',', 0, 0).toInt() >= 50)
      pe << t;
  EXPECT_EQ(pe, QStringList({em(52, 4, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
                             em(61, 142, "1000", "expandido")}));
}

// The observation: up to 120 characters on line 36; longer, 150 there and the rest (to 300) on 37.
TEST_F(DevolucaoDravonne, ObservacaoEmDuasLinhas) {
  itens(1);
  for (int n : {120, 121, 150, 200, 320}) {
    SCOPED_TRACE(n);
    exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'G', OBSERVACAO = :o"), {{QStringLiteral("o"), QString(n, u'A')}});
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = 'I'"));
    const int antes = captura.documents().size();
    ASSERT_TRUE(imprimeAs({1}));
    const QStringList p = pagina(antes);
    EXPECT_TRUE(p.contains(em(36, 11, QString(std::min(n, 150), u'A'))));
    const auto linha37 = std::find_if(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("37,11 ")); });
    if (n <= 150)
      EXPECT_EQ(linha37, p.end());
    else
      EXPECT_EQ(*linha37, em(37, 11, QString(std::min(n - 150, 150), u'A')));
  }
}

// Without a current return on the host's screen: the warning, nothing printed or recorded; a declined
// confirmation: nothing at all.
TEST_F(DevolucaoDravonne, SemDevolucaoCorrenteOuConfirmacaoRecusada) {
  itens(1);
  corrente->close();
  {
    zorda::ui::ScriptedMessages script;
    script.expectMessage(zorda::ui::TMsgDlgType::mtWarning, QStringLiteral("Nota Fiscal não encontrada para impressão."));
    EXPECT_TRUE(imprimeAs({1}));
    EXPECT_EQ(script.verify(), QString());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages.at(0).caption, QStringLiteral(".:: Advertência ::."));
  }
  corrente->open();
  dialogos.printerDialogAnswers = {false};
  EXPECT_TRUE(imprimeAs({1}));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
}

// A failure after the number was drawn rolls the drawing back: nothing recorded, the lock released.
TEST_F(DevolucaoDravonne, FalhaDepoisDoSorteioNaoGrava) {
  itens(1);
  exec(QStringLiteral("DROP TABLE ZORDA_MAT.TRIBUTACAO_ENTRADA"));
  EXPECT_ANY_THROW(imprimeAs({1}));
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
  EXPECT_EQ(captura.documents().size(), 0);
}

}  // namespace
