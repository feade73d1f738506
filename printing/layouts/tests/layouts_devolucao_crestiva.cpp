// The Crestiva return form: the page against the one written from its table (line totals by the
// returned line's billing type), the number by controla_formulario under the sequence lock, a return
// recorded once, the thirteen-row form, the observation's two lines and the ICMS credit lines.

#include "devolucaotest.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Crestiva.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoCrestiva : public Devolucao {
 public:
  void SetUp() override {
    Devolucao::SetUp();
    zorda::framework::F_Devolucao_Corrente = &tela;
  }
  void TearDown() override {
    zorda::framework::F_Devolucao_Corrente = nullptr;
    Devolucao::TearDown();
  }
  bool imprimeAs(const QList<int>& ids) { return Devolucao::imprimeAs(ImprimeNotaDevolucaoCrestiva, ids); }
  // A second return (id 2) of inbound invoice 9002 (number 556) on invoice 8001, with n rows.
  void segundaDevolucao(int n) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO) VALUES (9002, 556, 1, 1,"
                        " DATE '2024-03-05', DATE '2024-03-04', 0, 0, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                        " VALUES (2, 9002, 'G')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (2, 2, 8001)"));
    for (int i = 0; i < n; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                          " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (:i, 2, :p, 1, 10, 1)"),
           {{QStringLiteral("i"), 200 + i}, {QStringLiteral("p"), 1 + i % 9}});
  }
  QString devolucoes() {
    return committed(QStringLiteral("SELECT LISTAGG(ID_DEVOLUCAO_CLIENTE || ':' || SITUACAO || ':' || NUMERO_NOTA_ENTRADA, ',')"
                                    " WITHIN GROUP (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE"));
  }
};

TEST_F(DevolucaoCrestiva, Pagina) {
  // a product weighed in kilograms sold by the unit, and one counted in units billed by weight: the
  // line total follows the returned line's billing type
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 1, 3, 4, 25.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (101, 1, 2, 2, 5, 7.25)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'AVARIA NO TRANSPORTE'"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,"
                      " IMPOSTO_CREDITADO, OBSERVACOES) VALUES (1, 9001, 1, 3, 1201, 1234.5, 12, 148.14,"
                      " 'OUTRAS ENTRADAS DE DEVOLUCAO')"));
  // another taxation: not a credit line
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                      " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO) VALUES (2, 9001, 1, 1, 5)"));
  ASSERT_TRUE(imprimeAs({1}));
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 72);
  EXPECT_EQ(page.columns, 170);
  // controla_formulario 0, the inbound invoice 'G': the company's next number, 1000
  const QStringList esperado = ordena({
      em(7, 144, "1000", "expandido"),
      em(8, 119, "XX"),
      em(14, 8, "DEVOLUCAO DE VENDA"),
      em(14, 52, "1201"),
      em(17, 9, "1 - MERCADO BOM PRECO LTDA"),
      em(17, 115, "12.345.678/0001-95"),
      em(17, 150, "04/03/2024"),
      em(19, 9, "RUA DAS FLORES 100"),
      em(19, 89, "CENTRO"),
      em(19, 128, "86000-000"),
      em(19, 150, "05/03/2024"),
      em(21, 9, "LONDRINA"),
      em(21, 70, "(43) 3333-4444"),
      em(21, 98, "PR"),
      em(21, 120, "9012345678"),
      // 3 x 4,00 by the unit although the product is in KG; 7,250 x 5,00 by weight although in UN
      em(28, 18, "PRODUTO 1"), em(28, 70, "      25,500"), em(28, 91, "000"), em(28, 97, "KG"), em(28, 100, "    003"),
      em(28, 108, "      4,00"), em(28, 135, "     12,00"), em(28, 156, "12,00"),
      em(29, 18, "PRODUTO 2"), em(29, 70, "       7,250"), em(29, 91, "000"), em(29, 97, "UN"), em(29, 100, "    002"),
      em(29, 108, "      5,00"), em(29, 135, "     36,25"), em(29, 156, "12,00"),
      em(41, 9, "AVARIA NO TRANSPORTE"),
      em(45, 26, "0,00"), em(45, 60, "0,00"), em(45, 90, "0,00"), em(45, 120, "0,00"), em(45, 148, "100,00"),
      em(47, 26, "0,00"), em(47, 60, "0,00"), em(47, 90, "0,00"), em(47, 120, "0,00"), em(47, 148, "100,00"),
      em(50, 9, "O PROPRIO"), em(50, 92, "2"),
      em(54, 20, "0"), em(54, 34, "CAIXAS"), em(54, 130, "12,000"), em(54, 152, "10,000"),
      em(57, 10, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
      em(58, 10, "   1201"), em(58, 19, "    1.234,50"), em(58, 32, "OUTRAS ENTRADAS DE D  "), em(58, 57, "      148,14"),
      em(58, 74, "12,00"),
      em(68, 107, "1000", "expandido"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:1000"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1000"));
}

// The number by controla_formulario, the inbound invoice's and the return's states; what is recorded.
struct CasoNumeroCrestiva {
  const char* nome;
  const char* controle;
  const char* situacao;    // the inbound invoice's
  const char* devolucao;   // the return's state and recorded number before the call
  int sequencia;           // the company's sequence before the call
  const char *impresso, *gravado, *sequenciaDepois;
};

class DevolucaoCrestivaNumeros : public DevolucaoCrestiva, public ::testing::WithParamInterface<CasoNumeroCrestiva> {};

TEST_P(DevolucaoCrestivaNumeros, NumeroEGravacao) {
  const CasoNumeroCrestiva& c = GetParam();
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = %1").arg(QLatin1String(c.controle)));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = :s"), {{QStringLiteral("s"), QLatin1String(c.situacao)}});
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :s WHERE CODIGO_EMPRESA = 1"),
       {{QStringLiteral("s"), c.sequencia}});
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET %1").arg(QLatin1String(c.devolucao)));
  ASSERT_TRUE(imprimeAs({1}));
  const QStringList p = pagina();
  EXPECT_TRUE(p.contains(em(7, 144, QLatin1String(c.impresso), "expandido"))) << p.join(u'\n').toStdString();
  EXPECT_TRUE(p.contains(em(68, 107, QLatin1String(c.impresso), "expandido"))) << p.join(u'\n').toStdString();
  EXPECT_EQ(devolucao(), QLatin1String(c.gravado));
  EXPECT_EQ(sequenciaDaEmpresa1(), QLatin1String(c.sequenciaDepois));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, DevolucaoCrestivaNumeros,
    ::testing::Values(
        CasoNumeroCrestiva{"sorteado_e_gravado", "0", "G", "SITUACAO = 'G'", 999, "1000", "I:1000", "1000"},
        // a 'C' inbound invoice does not stop the numbering
        CasoNumeroCrestiva{"cancelada_sorteada", "0", "C", "SITUACAO = 'G'", 999, "1000", "I:1000", "1000"},
        CasoNumeroCrestiva{"impressa_numero_guardado", "0", "I", "SITUACAO = 'G'", 999, "555", "G:", "999"},
        // the return recorded before: its number again, nothing drawn, nothing written
        CasoNumeroCrestiva{"gravada_reimpressa", "0", "G", "SITUACAO = 'I', NUMERO_NOTA_ENTRADA = 1234", 999, "1234",
                           "I:1234", "999"},
        // the plain number, no six-digit rule
        CasoNumeroCrestiva{"sem_regra_de_seis_digitos", "0", "G", "SITUACAO = 'G'", 999999, "1000000", "I:1000000",
                           "1000000"},
        // not 0: the stored number, recorded; the sequence past it stays
        CasoNumeroCrestiva{"sem_controle", "1", "G", "SITUACAO = 'G'", 999, "555", "I:555", "999"},
        CasoNumeroCrestiva{"sem_controle_sobe_a_sequencia", "1", "G", "SITUACAO = 'G'", 100, "555", "I:555", "555"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Two new returns in one call: consecutive numbers, the second drawn after the first was recorded.
TEST_F(DevolucaoCrestiva, DuasDevolucoesNumerosSeguidos) {
  itens(1);
  segundaDevolucao(1);
  ASSERT_TRUE(imprimeAs({1, 2}));
  ASSERT_EQ(paginas(), 2);
  EXPECT_TRUE(pagina(0, 0).contains(em(68, 107, "1000", "expandido")));
  EXPECT_TRUE(pagina(0, 1).contains(em(68, 107, "1001", "expandido")));
  EXPECT_EQ(devolucoes(), QStringLiteral("1:I:1000,2:I:1001"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1001"));
}

// A fourteenth row: that return is rolled back and dropped before the message; the one before it
// prints and stays recorded; the next call draws the number the refused return did not keep.
TEST_F(DevolucaoCrestiva, MaisDeTrezeLinhasRecusaADevolucao) {
  itens(13);
  segundaDevolucao(14);
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtInformation, QStringLiteral("A nota possui mais itens que o permitido!"));
  EXPECT_FALSE(imprimeAs({1, 2}));
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  ASSERT_EQ(paginas(), 1);
  EXPECT_TRUE(pagina(0, 0).contains(em(40, 18, "PRODUTO 4")));  // the thirteenth row of the first return
  EXPECT_EQ(devolucoes(), QStringLiteral("1:I:1000,2:G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1000"));
}

// An inbound invoice without ICMS credit lines: the title alone on line 57, nothing under it down to
// the foot's number.
TEST_F(DevolucaoCrestiva, CreditosDeIcmsSemLinhasSoOTitulo) {
  itens(1);
  ASSERT_TRUE(imprimeAs({1}));
  QStringList pe;
  for (const QString& t : pagina())
    if (t.section(u',', 0, 0).toInt() >= 55)
      pe << t;
  EXPECT_EQ(pe, QStringList({em(57, 10, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"),
                             em(68, 107, "1000", "expandido")}));
}

// The observation: up to 120 characters on line 41; longer, 150 there and the rest (to 300) on 42.
TEST_F(DevolucaoCrestiva, ObservacaoEmDuasLinhas) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = 'I'"));
  for (int n : {120, 121, 150, 151, 320}) {
    SCOPED_TRACE(n);
    exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = :o"), {{QStringLiteral("o"), QString(n, u'A')}});
    const int antes = captura.documents().size();
    ASSERT_TRUE(imprimeAs({1}));
    const QStringList p = pagina(antes);
    EXPECT_TRUE(p.contains(em(41, 9, QString(std::min(n, 150), u'A'))));
    const auto linha42 = std::find_if(p.begin(), p.end(), [](const QString& t) { return t.startsWith(QLatin1String("42,9 ")); });
    if (n <= 150)
      EXPECT_EQ(linha42, p.end());
    else
      EXPECT_EQ(*linha42, em(42, 9, QString(std::min(n - 150, 150), u'A')));
  }
}

// A declined print dialog: no job, nothing drawn or recorded.
TEST_F(DevolucaoCrestiva, DialogoRecusado) {
  itens(1);
  dialogos.printerDialogAnswers = {false};
  EXPECT_TRUE(imprimeAs({1}));
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
}

// No sequence row for the company: refused before anything of the return is placed, nothing recorded.
TEST_F(DevolucaoCrestiva, SemSequenciaDaEmpresa) {
  itens(1);
  exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  try {
    imprimeAs({1});
    ADD_FAILURE() << "no refusal";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Não existe sequência de notas de saída para a empresa 1."));
  }
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
}

// A failure after the drawing rolls it back: nothing printed or recorded, the sequence unchanged.
TEST_F(DevolucaoCrestiva, FalhaDaPaginaNaoQueimaNumero) {
  itens(1);
  exec(QStringLiteral("DROP TABLE ZORDA_MAT.TRIBUTACAO_ENTRADA"));
  EXPECT_ANY_THROW(imprimeAs({1}));
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
  EXPECT_EQ(captura.documents().size(), 0);
}

// Another station holding the sequence lock: the drawing is refused (ORA-00054), nothing
// printed or recorded; once that station is done the number is drawn as usual.
TEST_F(DevolucaoCrestiva, LockDeOutraEstacaoRecusaOSorteio) {
  itens(1);
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path);
  const int espera = db->lockWaitMs();
  db->setLockWaitMs(50);
  {
    zorda::data::Connection outra(QStringLiteral("OUTRA"), QStringLiteral("outra"));
    outra.setParams({QStringLiteral("SERVER NAME=") + path});
    outra.open();
    outra.startTransaction();
    outra.execute(QStringLiteral("BEGIN LOCK TABLE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE; END;"));
    QString recusa;
    try {
      imprimeAs({1});
    } catch (const std::exception& x) {
      recusa = QString::fromUtf8(x.what());
    }
    EXPECT_TRUE(recusa.contains(QStringLiteral("ORA-00054"))) << recusa.toStdString();
    EXPECT_EQ(captura.documents().size(), 0);
    EXPECT_EQ(devolucao(), QStringLiteral("G:"));
    outra.rollback();
  }
  db->setLockWaitMs(espera);
  ASSERT_TRUE(imprimeAs({1}));
  EXPECT_EQ(devolucao(), QStringLiteral("I:1000"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1000"));
}

// The client's tax id: a company's as 2.3.3/4-2; a person's and a foreign client's as 3.3.3-2, the
// state registration as stored.
TEST_F(DevolucaoCrestiva, DocumentoDoCliente) {
  itens(1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = 'I'"));
  for (const char* tipo : {"F", "E"}) {
    SCOPED_TRACE(tipo);
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET TIPO_PESSOA = :t, CGC = '12345678909'"), {{QStringLiteral("t"), QLatin1String(tipo)}});
    const int antes = captura.documents().size();
    ASSERT_TRUE(imprimeAs({1}));
    const QStringList p = pagina(antes);
    EXPECT_TRUE(p.contains(em(17, 115, "123.456.789-09"))) << p.join(u'\n').toStdString();
    EXPECT_TRUE(p.contains(em(21, 120, "9012345678")));
  }
}

}  // namespace
