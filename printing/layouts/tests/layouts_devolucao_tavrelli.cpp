// The Tavrelli return form: the page against the one written from its table (the rural property of
// the first outgoing invoice, items with their product observation and lots, the ICMS observation and
// reference rows), the carry-forward by estimated lines, the number drawn under the sequence lock and
// recorded with the pages, and the lots' product-account entries.

#include "devolucaotest.h"

#include "platform/ui/messages.h"
#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Tavrelli.h"

using namespace zorda::layouts::devolucao;

namespace {

class DevolucaoTavrelli : public Devolucao {
 public:
  void SetUp() override {
    Devolucao::SetUp();
    // every product its material's unit product, of line BOVINOS
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'CARNES')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (1, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO) VALUES (1, 'BOVINOS')"));
    for (int p = 1; p <= 9; ++p)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_UNIDADE_MEDIDA)"
                          " VALUES (:p, 1, 1, 'CX')"),
           {{QStringLiteral("p"), p}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_MATERIAL = SEQUENCIAL_PRODUTO, QUANTIDADE_CAIXA = 1,"
                        " SEQUENCIAL_LINHA_PRODUTO = 1"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = NULL"));
    dialogos.setupAnswers = {};
  }
  bool imprime(const QList<int>& ids = {1}) { return imprimeAs(ImprimeNotaDevolucaoTavrelli, ids); }
  QString em(int pagina, int linha, int coluna) {
    const QString prefixo = QStringLiteral("%1,%2 ").arg(linha).arg(coluna);
    for (const QString& t : Devolucao::pagina(0, pagina))
      if (t.startsWith(prefixo))
        return t.section(QLatin1String("] "), 1);
    return {};
  }
  QString documento() {
    return committed(QStringLiteral("SELECT NVL(TO_CHAR(DOCUMENTO), '-') FROM ZORDA_VEN.CONTA_CORRENTE_PRODUTO WHERE SEQ_CONTA_CORRENTE = 5001"));
  }
  // the first returned row came back in lot 5001
  void lote() {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTA_CORRENTE_PRODUTO (SEQ_CONTA_CORRENTE, SEQUENCIAL_PRODUTO) VALUES (5001, 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM_LOTE, ID_DEVOLUCAO_CLIENTE_ITEM,"
                        " SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 100, 5001)"));
  }
};

// The declaration as the form's text gives it, in its seven pieces, as the matrix printer prints it
// (plain letters for the accented ones).
QString declaracao() {
  const QString texto = QStringLiteral(
      "Declaramos que o(s) produto(s) esta(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
      "os riscos de carregamento, transporte, descarga e transbordo conf. Legislacao em vigor."
      "Siga as instrucoes contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:");
  QString out;
  for (int i = 0; i < 6; ++i)
    out += texto.mid(60 * i, 60) + QStringLiteral("\r\n ");
  return out + texto.mid(360, 40) + QStringLiteral("\r\n");
}

TEST_F(DevolucaoTavrelli, Pagina) {
  // a product weighed in kilograms sold by the unit, and one counted in units billed by weight
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_UNIDADE_MEDIDA = 'KG' WHERE CODIGO_MATERIAL = 1"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.MATERIAL SET CODIGO_UNIDADE_MEDIDA = 'UN' WHERE CODIGO_MATERIAL = 2"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'U' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET TIPO_UNIDADE_MEDIDA = 'P' WHERE SEQUENCIAL_PRODUTO = 2"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = 'MANTER REFRIGERADO' WHERE SEQUENCIAL_PRODUTO = 1"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO CONFORME REGULAMENTO'"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (100, 1, 1, 3, 4, 25.5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA,"
                      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO) VALUES (101, 1, 2, 2, 5, 7.25)"));
  lote();
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET OBSERVACAO = 'AVARIA NO TRANSPORTE'"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET FRETE = 7.5"));
  exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE, CEP, UF,"
                      " INSCRICAO_ESTADUAL) VALUES (1, 'FAZENDA BOA VISTA', 'ESTRADA DO CAFE KM 5', 'ROLANDIA', '86600-000',"
                      " 'PR', '9087654321')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 8001"));
  ASSERT_TRUE(imprime());
  EXPECT_EQ(dialogos.setupCalls, 1);
  ASSERT_EQ(paginas(), 1);
  const auto& page = captura.documents().at(0).document.pages.at(0);
  EXPECT_EQ(page.lines, 66);
  EXPECT_EQ(page.columns, 140);
  // controla_formulario 0, a new return: the company's next number, 1000
  const QStringList esperado = ordena({
      ::em(2, 75, "XX"),
      ::em(7, 2, "DEVOLUCAO DE VENDA"),
      ::em(7, 34, "1201"),
      ::em(10, 2, "MERCADO BOM PRECO LTDA"),
      ::em(10, 64, "12.345.678/0001-95"),
      ::em(10, 87, "04/03/2024"),
      // the property in place of the client's address; its district a blank
      ::em(12, 2, "FAZENDA BOA VISTA-ESTRADA DO CAFE KM 5"),
      ::em(12, 73, "86600-000"),
      ::em(12, 87, "05/03/2024"),
      ::em(14, 2, "ROLANDIA"),
      ::em(14, 60, "PR"),
      ::em(14, 64, "9087654321"),
      // 3 x 4,00 by the unit although the product is in KG; its observation and lot below
      ::em(22, 2, "101"), ::em(22, 8, "PRODUTO 1/BOVINOS"), ::em(22, 48, "000"), ::em(22, 53, "KG"),
      ::em(22, 53, "     3,000"), ::em(22, 65, "      4,00"), ::em(22, 79, "      12,00"), ::em(22, 94, "12%"),
      ::em(23, 8, "MANTER REFRIGERADO     Lotes: 5001", "comp17"),
      // 7,250 x 5,00 by weight although in UN
      ::em(24, 2, "102"), ::em(24, 8, "PRODUTO 2/BOVINOS"), ::em(24, 48, "000"), ::em(24, 53, "UN"),
      ::em(24, 53, "     2,000"), ::em(24, 65, "      5,00"), ::em(24, 79, "      36,25"), ::em(24, 94, "12%"),
      // the observation rows one line below their own: a blank line after the items
      ::em(26, 2, "ICMS DIFERIDO CONFORME REGULAMENTO", "comp17"),
      ::em(27, 2, "DEVOLUCAO REFERENTE NF(s): 701", "comp17"),
      ::em(36, 2, "AVARIA NO TRANSPORTE", "comp17"),
      ::em(42, 8, "0,00"), ::em(42, 24, "0,00"), ::em(42, 50, "0,00"), ::em(42, 70, "0,00"), ::em(42, 82, "100,00"),
      ::em(44, 8, "7,50"), ::em(44, 24, "0,00"), ::em(44, 50, "0,00"), ::em(44, 70, "0,00"), ::em(44, 82, "100,00"),
      ::em(47, 4, "O PROPRIO"), ::em(47, 58, "2"),
      ::em(51, 10, "10"), ::em(51, 20, "CAIXAS"), ::em(51, 72, "   12,000"), ::em(51, 85, "   10,000"),
      ::em(53, 2, declaracao(), "comp17"),
      ::em(61, 5, "001000"),
  });
  EXPECT_EQ(pagina().join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_EQ(devolucao(), QStringLiteral("I:1000"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1000"));
  EXPECT_EQ(documento(), QStringLiteral("1000"));
}

// The number and what is recorded by controla_formulario, the return's state and type and the inbound
// invoice's state.
struct CasoNumeroTavrelli {
  const char* nome;
  const char* controle;
  const char* devolucao;  // SET clause of the return before the call
  const char* situacao;   // the inbound invoice's
  int sequencia;
  const char *rodape, *gravado, *sequenciaDepois, *documento;
};

class DevolucaoTavrelliNumeros : public DevolucaoTavrelli, public ::testing::WithParamInterface<CasoNumeroTavrelli> {};

TEST_P(DevolucaoTavrelliNumeros, NumeroEGravacao) {
  const CasoNumeroTavrelli& c = GetParam();
  itens(1);
  lote();
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_FORMULARIO = %1").arg(QLatin1String(c.controle)));
  exec(QStringLiteral("UPDATE ZORDA_VEN.DEVOLUCAO_CLIENTE SET %1").arg(QLatin1String(c.devolucao)));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SITUACAO = :s"), {{QStringLiteral("s"), QLatin1String(c.situacao)}});
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :s WHERE CODIGO_EMPRESA = 1"),
       {{QStringLiteral("s"), c.sequencia}});
  ASSERT_TRUE(imprime());
  EXPECT_EQ(em(0, 61, 5), QLatin1String(c.rodape));
  EXPECT_EQ(devolucao(), QLatin1String(c.gravado));
  EXPECT_EQ(sequenciaDaEmpresa1(), QLatin1String(c.sequenciaDepois));
  EXPECT_EQ(documento(), QLatin1String(c.documento));
}

INSTANTIATE_TEST_SUITE_P(
    Numeros, DevolucaoTavrelliNumeros,
    ::testing::Values(
        CasoNumeroTavrelli{"sorteado", "0", "SITUACAO = 'G'", "G", 999, "001000", "I:1000", "1000", "1000"},
        // six printed zeros never: 1000000 moves on to 1000001
        CasoNumeroTavrelli{"seis_zeros", "0", "SITUACAO = 'G'", "G", 999999, "1000001", "I:1000001", "1000001", "1000001"},
        // a cancelled inbound invoice: the number printed, not recorded, the sequence kept
        CasoNumeroTavrelli{"cancelada", "0", "SITUACAO = 'G'", "C", 999, "001000", "I:", "999", "1000"},
        // type 'T': the inbound invoice's own number, nothing drawn; its lots get it
        CasoNumeroTavrelli{"tipo_t", "0", "SITUACAO = 'G', TIPO_NOTA = 'T'", "G", 999, "000555", "I:", "999", "555"},
        CasoNumeroTavrelli{"sem_controle", "1", "SITUACAO = 'G'", "G", 999, "000000", "I:", "999", "0"},
        // recorded before: its own number again, nothing written
        CasoNumeroTavrelli{"gravada", "0", "SITUACAO = 'I', NUMERO_NOTA_ENTRADA = 1234", "G", 999, "001234", "I:1234", "999", "-"},
        CasoNumeroTavrelli{"impressa_sem_numero", "0", "SITUACAO = 'I'", "G", 999, "000555", "I:", "999", "-"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The estimate: rows, and a product observation one line more up to 30 characters, two above; the
// reference row counts one.
struct CasoFormasTavrelli {
  const char* nome;
  int itens;
  const char* observacao;  // of every product; "" none
  int formas;
  int linhaTransporte;  // on the first form; 0 none
};

class DevolucaoTavrelliFormas : public DevolucaoTavrelli, public ::testing::WithParamInterface<CasoFormasTavrelli> {};

TEST_P(DevolucaoTavrelliFormas, Quebra) {
  const CasoFormasTavrelli& c = GetParam();
  if (*c.observacao)
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET OBSERVACAO = :o"), {{QStringLiteral("o"), QLatin1String(c.observacao)}});
  itens(c.itens);
  ASSERT_TRUE(imprime());
  ASSERT_EQ(paginas(), c.formas);
  EXPECT_EQ(em(0, c.linhaTransporte, 28).left(17), c.linhaTransporte ? QStringLiteral("A TRANSPORTAR....") : QString());
  if (*c.observacao)  // one line below its item however the estimate counted it
    EXPECT_EQ(em(0, 23, 8), QLatin1String(c.observacao));
  if (c.formas > 1) {
    EXPECT_EQ(em(0, 63, 5), QStringLiteral("1000"));  // the voided form's number, plain
    EXPECT_EQ(em(0, 42, 82), QStringLiteral("******"));
    EXPECT_EQ(em(0, 61, 5), QString());
    EXPECT_EQ(em(1, 22, 1), QStringLiteral("DE TRANSPORTE .....  150,00"));
    EXPECT_EQ(em(1, 24, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 701"));
    EXPECT_EQ(em(1, 2, 75), QStringLiteral("XX"));
  }
  EXPECT_EQ(em(c.formas - 1, 61, 5), QStringLiteral("001000"));
}

INSTANTIATE_TEST_SUITE_P(
    Formas, DevolucaoTavrelliFormas,
    ::testing::Values(CasoFormasTavrelli{"quinze_linhas", 14, "", 1, 0},
                      // 15 items and the reference row: 16 lines, the break after the 15th item
                      CasoFormasTavrelli{"dezesseis_linhas", 15, "", 2, 37},
                      // 40 characters: two more lines in the estimate (19 lines, two forms counted), one
                      // printed: 13 units fit the form
                      CasoFormasTavrelli{"observacao_de_quarenta", 6, "OBSERVACAO DO PRODUTO COM QUARENTA CARAC", 1, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

// Without outgoing invoices: the reference text is empty and its row prints as an item of zeros.
TEST_F(DevolucaoTavrelli, SemNotaReferida) {
  exec(QStringLiteral("DELETE ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA"));
  ASSERT_TRUE(imprime());
  EXPECT_EQ(em(0, 22, 65), QStringLiteral("      0,00"));
  EXPECT_EQ(em(0, 22, 94), QStringLiteral("0%"));
}

// The property found through the first return's first invoice is every return's address; each return
// draws its own number.
TEST_F(DevolucaoTavrelli, PropriedadeEmTodasAsDevolucoes) {
  itens(1);
  exec(QStringLiteral("INSERT INTO ZORDA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO) VALUES (1, 'SITIO', NULL)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_PROPRIEDADE_RURAL = 1 WHERE SEQUENCIAL_NOTA_SAIDA = 8001"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                      " DATA_ENTRADA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO) VALUES (9002, 556, 1, 1,"
                      " DATE '2024-03-05', DATE '2024-03-04', 0, 0, 'G')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO)"
                      " VALUES (2, 9002, 'G')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE,"
                      " SEQUENCIAL_NOTA_SAIDA) VALUES (2, 2, 8002)"));
  ASSERT_TRUE(imprime({1, 2}));
  ASSERT_EQ(paginas(), 2);
  for (int f = 0; f < 2; ++f) {
    SCOPED_TRACE(f);
    // the property's missing fields read '0'
    EXPECT_EQ(em(f, 12, 2), QStringLiteral("SITIO-0"));
    EXPECT_EQ(em(f, 12, 73), QStringLiteral("0"));
    EXPECT_EQ(em(f, 14, 2), QStringLiteral("0"));
  }
  EXPECT_EQ(em(0, 61, 5), QStringLiteral("001000"));
  EXPECT_EQ(em(1, 61, 5), QStringLiteral("001001"));
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(ID_DEVOLUCAO_CLIENTE || ':' || SITUACAO || ':' || NUMERO_NOTA_ENTRADA, ',')"
                                     " WITHIN GROUP (ORDER BY ID_DEVOLUCAO_CLIENTE) FROM ZORDA_VEN.DEVOLUCAO_CLIENTE")),
            QStringLiteral("1:I:1000,2:I:1001"));
}

// The set-up refused: nothing printed, nothing numbered.
TEST_F(DevolucaoTavrelli, RecusaDoSetup) {
  itens(1);
  dialogos.setupAnswers = {false};
  EXPECT_FALSE(imprime());
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
}

// No sequence row for the company: refused before anything of the return is placed, nothing recorded.
TEST_F(DevolucaoTavrelli, SemSequenciaDaEmpresa) {
  itens(1);
  lote();
  exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  try {
    imprime();
    ADD_FAILURE() << "no refusal";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Não existe sequência de notas de saída para a empresa 1."));
  }
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(documento(), QStringLiteral("-"));
}

// A page that fails after the drawing rolls the number back: nothing printed or recorded, the
// sequence and the lots' entries where they were.
TEST_F(DevolucaoTavrelli, FalhaDaPaginaNaoQueimaNumero) {
  itens(1);
  lote();
  exec(QStringLiteral("DROP TABLE ZORDA_MAT.FAMILIA"));
  EXPECT_ANY_THROW(imprime());
  EXPECT_EQ(captura.documents().size(), 0);
  EXPECT_EQ(devolucao(), QStringLiteral("G:"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("999"));
  EXPECT_EQ(documento(), QStringLiteral("-"));
}

// Another station holding the sequence lock: the drawing is refused (ORA-00054), nothing printed or
// recorded; once that station is done the number is drawn as usual.
TEST_F(DevolucaoTavrelli, LockDeOutraEstacaoRecusaOSorteio) {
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
      imprime();
    } catch (const std::exception& x) {
      recusa = QString::fromUtf8(x.what());
    }
    EXPECT_TRUE(recusa.contains(QStringLiteral("ORA-00054"))) << recusa.toStdString();
    EXPECT_EQ(captura.documents().size(), 0);
    EXPECT_EQ(devolucao(), QStringLiteral("G:"));
    outra.rollback();
  }
  db->setLockWaitMs(espera);
  ASSERT_TRUE(imprime());
  EXPECT_EQ(devolucao(), QStringLiteral("I:1000"));
  EXPECT_EQ(sequenciaDaEmpresa1(), QStringLiteral("1000"));
}

// The statement that draws the number carries the form's tag.
TEST_F(DevolucaoTavrelli, SorteioComMarca) {
  EXPECT_EQ(textoDoSorteio(layoutTavrelli()),
            QStringLiteral("Select /*PRG #6470*/ Max(sequencia_nota) + 1 proxima_nota \n  from zorda_mat.nota_saida_sequencia \n"
                           " where codigo_empresa = :empresa "));
}

// An observation row that fills the form: the carried total goes below the observation, never over it.
TEST_F(DevolucaoTavrelli, TransporteAbaixoDaLinhaDeObservacao) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_GRUPO_ICMS SET OBSERVACAO = 'ICMS DIFERIDO'"));
  itens(14);  // 14 units on lines 22-35; the ICMS observation the 15th, printed on 37
  ASSERT_TRUE(imprime());
  ASSERT_EQ(paginas(), 2);
  EXPECT_FALSE(em(0, 35, 2).isEmpty());  // the 14th item
  EXPECT_EQ(em(0, 37, 2), QStringLiteral("ICMS DIFERIDO"));
  EXPECT_EQ(em(0, 37, 28), QString());
  EXPECT_EQ(em(0, 38, 28), QStringLiteral("A TRANSPORTAR....    140,00"));
  EXPECT_EQ(em(1, 22, 1), QStringLiteral("DE TRANSPORTE .....  140,00"));
  EXPECT_EQ(em(1, 24, 2), QStringLiteral("DEVOLUCAO REFERENTE NF(s): 701"));
}

}  // namespace
