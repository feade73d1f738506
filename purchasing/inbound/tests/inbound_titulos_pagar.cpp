// The header's payables: the carrier's instalment plan (its shares, the withheld taxes deducted once,
// the first instalment approved, stored whole), a carrier rule without plan rows, the refusals of the
// add, the removal of a plan (whole) and the untying of advance and contract titles, the withheld-tax
// set-up check, the DIFAL payables and what the payable editor reads of the header.
#include "finance/payables/NotaEntradaEmUso.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "inboundtest.h"
#include "purchasing/inbound/ParcelasTransportadora.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

TEST(ParcelasTransportadora, PercentuaisRetidoEResto) {
  struct Caso {
    const char* nome;
    std::vector<ParcelaPlano> plano;
    double disponivel, retido;
    std::vector<double> esperado;
  } casos[] = {
      {"30/30/40 de 1000", {{1, 30, 30}, {2, 30, 60}, {3, 40, 90}}, 1000, 0, {300, 300, 400}},
      {"33,33/33,33/33,34 de 100", {{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.34, 90}}, 100, 0, {33.33, 33.33, 33.34}},
      {"retido 100 de 1000 deduzido uma vez", {{1, 30, 30}, {2, 30, 60}, {3, 40, 90}}, 1000, 100, {270, 270, 360}},
      {"retido com meio centavo", {{1, 50, 30}, {2, 50, 60}}, 100, 0.004, {50, 50}},
      {"meio centavo para o par", {{1, 50, 30}, {2, 50, 60}}, 0.25, 0, {0.12, 0.13}},
      {"sem parcelas", {}, 1000, 100, {900}},
      {"parcela única", {{1, 100, 30}}, 250.5, 0, {250.5}},
      // Double gives 1.0149999… for half of 2.03 and 33.37000000000001 for the last of 100.11.
      {"meio centavo exato para o par", {{1, 50, 30}, {2, 50, 60}}, 2.03, 0, {1.02, 1.01}},
      {"resto exato", {{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.34, 90}}, 100.11, 0, {33.37, 33.37, 33.37}},
  };
  for (const Caso& c : casos) {
    const std::vector<double> v = ValoresParcelasTransportadora(c.plano, c.disponivel, c.retido);
    ASSERT_EQ(v.size(), c.esperado.size()) << c.nome;
    double soma = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      // The very NUMBER of the cents, not a neighbour of it.
      EXPECT_EQ(v[i], c.esperado[i]) << c.nome << " " << i;
      soma += v[i];
    }
    EXPECT_NEAR(soma, c.disponivel - std::round(c.retido * 100) / 100, 1e-9) << c.nome;
  }
}

class TitulosPagarTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_FECHAMENTO_FIN_FRETE = 1");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (5, 'DUP', 'Duplicata')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) SELECT 5, USER FROM DUAL");
    exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_DEFAULT) VALUES (1, 5)");
    // The national currency the invoices carry, as every installation has it.
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) SELECT 1, 'Real', 'R$', ',0.00' FROM DUAL"
         " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.INDICE WHERE CODIGO_INDICE = 1)");
    // A freight category (FRETE): a carrier's invoices of it get the plan, whatever EH_FRETE says.
    categoria(5, "Frete sobre compras", {QStringLiteral("FRETE=1"), QStringLiteral("EH_FRETE=0"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO=5")});
    // Supplier 10 is the carrier 77 with rule 1 and a 30/30/40 plan, the first approved at once.
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, ID_TRANSP_PARAMETROS_REGRAS,"
         " CRITERIO_APROVACAO_PARCELAS) VALUES (77, 910, 1, 'S')");
    for (const char* p : {"1, 30, 30", "2, 30, 60", "3, 40, 90"})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS (SEQUENCIAL_TRANSPORTADORA, NUMERO, PERCENTUAL, DIAS_VENCIMENTO)"
                          " VALUES (77, %1)")
               .arg(QLatin1String(p)));
  }
  TF_Nota_Entrada_Detalhe_Novo* abreFinanceiro(int seq) {
    abreLista();
    posiciona(seq);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->PageControl1->setActivePage(d->TS_Financeiro);
    d->PageControl1Change(d->PageControl1);
    return d;
  }
  // "Adiciona" on invoice `nota`: its one title through the payable editor, left without saving; the
  // list is freed after. What the add showed besides the editor, "" when nothing.
  QString adicionaTituloUnico(int nota) {
    TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(nota);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      f.Close();
    });
    d->b_add_vencimento->Click();
    const QString resto = script.verify();
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
    return resto;
  }
  QStringList titulos(int nota) {
    QStringList out;
    auto q = QStringLiteral("SELECT VALOR || '/' || (TRUNC(DATA_VENCIMENTO) - TRUNC(DATA_EMISSAO)) || '/' || NVL(SITUACAO_APROVACAO, '-')"
                            " || '/' || ORIGEM FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %1 ORDER BY DATA_VENCIMENTO")
                 .arg(nota);
    for (const QString& l : coluna(q))
      out << l;
    return out;
  }
  QStringList coluna(const QString& sql) {
    QStringList out;
    const int n = scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(sql)).toInt();
    for (int i = 1; i <= n; ++i)
      out << scalar(QStringLiteral("SELECT X FROM (SELECT ROWNUM R, Y.* FROM (SELECT (%1) X FROM DUAL) Y) WHERE R = 1").arg(sql));
    return out;
  }
};

// The plan of a carrier's freight invoice: three titles of 30/30/40 % due by their days from the entry,
// the first approved; removing one of them removes the plan.
TEST_F(TitulosPagarTest, PlanoDaTransportadoraGravadoERemovidoInteiro) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  ASSERT_TRUE(d->b_add_vencimento->isEnabled());
  {
    ScriptedMessages script;
    d->b_add_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"), QStringLiteral("3"));
  EXPECT_EQ(scalar("SELECT LISTAGG(VALOR || '/' || (TRUNC(DATA_VENCIMENTO) - TRUNC(DATA_EMISSAO)) || '/' || NVL(SITUACAO_APROVACAO, '-')"
                   " || '/' || ORIGEM || '/' || NUMERO_TITULO, ';') WITHIN GROUP (ORDER BY DATA_VENCIMENTO)"
                   " FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            QStringLiteral("300/30/A/M/1;300/60/-/M/1;400/90/-/M/1"));
  EXPECT_EQ(d->Q_Titulo_Pagar.recordCount(), 3);
  // Any title of the plan takes the whole plan with it, without a question.
  d->Q_Titulo_Pagar.first();
  ASSERT_TRUE(d->b_exclui_vencimento->isEnabled());
  {
    ScriptedMessages script;
    d->b_exclui_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"), QStringLiteral("0"));
}

// A carrier rule without plan rows gives one title of the whole due on entry; withheld taxes equal to
// what is left give none; a zero invoice is refused.
TEST_F(TitulosPagarTest, RegraSemParcelasRetidoIgualEValorZero) {
  exec("DELETE FROM ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS");
  exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, RETENCAO_FONTE) VALUES (6, 'IRRF', 1, 1)");
  nota(1, {QStringLiteral("VALOR_TOTAL=500"), QStringLiteral("TOTAL_PRODUTOS=500"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  nota(2, {QStringLiteral("VALOR_TOTAL=200"), QStringLiteral("TOTAL_PRODUTOS=200"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " IMPOSTO_CREDITADO, ORIGEM) VALUES (900, 2, 6, 200.004, 'M')");
  nota(3, {QStringLiteral("VALOR_TOTAL=0"), QStringLiteral("TOTAL_PRODUTOS=0"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  abreLista();
  struct Caso {
    int nota;
    const char* mensagem;
    const char* titulos;
  } casos[] = {{1, nullptr, "500/0/-/M"},
               {2, nullptr, ""},
               {3, "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!", ""}};
  for (const Caso& c : casos) {
    posiciona(c.nota);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->PageControl1->setActivePage(d->TS_Financeiro);
    d->PageControl1Change(d->PageControl1);
    ScriptedMessages script;
    if (c.mensagem) {
      script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
      EXPECT_ANY_THROW(d->b_add_vencimento->Click()) << c.nota;
    } else {
      d->b_add_vencimento->Click();
    }
    EXPECT_EQ(script.verify(), QString()) << c.nota;
    EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(LISTAGG(VALOR || '/' || (TRUNC(DATA_VENCIMENTO) - TRUNC(DATA_EMISSAO)) || '/'"
                                    " || NVL(SITUACAO_APROVACAO, '-') || '/' || ORIGEM, ';') WITHIN GROUP (ORDER BY DATA_VENCIMENTO), '')"
                                    " FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                         .arg(c.nota)),
              QLatin1String(c.titulos))
        << c.nota;
  }
}

// A withheld tax that makes its own payable but has no set-up for the company refuses the add with the
// types listed.
TEST_F(TitulosPagarTest, ImpostoRetidoSemConfiguracao) {
  exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, RETENCAO_FONTE, GERA_TITULO_PAGAR)"
       " VALUES (6, 'IRRF', 1, 1, 1)");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " IMPOSTO_CREDITADO, ORIGEM) VALUES (900, 1, 6, 15, 'M')");
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  {
    ScriptedMessages script;
    script.expectMessage(QString::fromUtf8("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!"
                                           "\rTipo Imposto: \r6-IRRF"));
    d->b_add_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("0"));
  // With its set-up the plan is made, less the withheld tax once.
  exec("UPDATE ZORDA_FIS.TIPO_IMPOSTO SET CONSIDERA_VALOR_FINANCEIRO = 1 WHERE CODIGO_TIPO_IMPOSTO = 6");
  exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO_TITULO (ID_TIPO_IMPOSTO_TITULO, CODIGO_TIPO_IMPOSTO, CODIGO_EMPRESA) VALUES (1, 6, 1)");
  d->b_add_vencimento->Click();
  EXPECT_EQ(scalar("SELECT LISTAGG(VALOR, ';') WITHIN GROUP (ORDER BY DATA_VENCIMENTO) FROM ZORDA_FIN.TITULO_PAGAR"),
            QStringLiteral("295,5;295,5;394"));
}

// Borrowed titles are only untied: a contract title at once, an advance after its question.
TEST_F(TitulosPagarTest, ContratoDesvinculadoAdiantamentoPerguntado) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR,"
       " DATA_VENCIMENTO, ORIGEM) VALUES (71, 1, 1, 10, 400, TRUNC(SYSDATE) + 10, 'T')");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR,"
       " DATA_VENCIMENTO, ORIGEM) VALUES (72, 1, 1, 10, 600, TRUNC(SYSDATE) + 20, 'A')");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, VALOR_PAGO)"
       " VALUES (1, 71, 10, 400)");
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  zorda::data::Query& t = d->Q_Titulo_Pagar;
  ASSERT_TRUE(t.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 71));
  {
    ScriptedMessages script;
    d->b_exclui_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), '-') FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 71"),
            QStringLiteral("-"));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.VENCIMENTOS_NOTA"), QStringLiteral("0"));
  ASSERT_TRUE(t.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 72));
  for (int resposta : {mrNo, mrYes}) {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), resposta);
    if (resposta == mrNo)
      EXPECT_ANY_THROW(d->b_exclui_vencimento->Click());
    else
      d->b_exclui_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"), QStringLiteral("0"));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("2"));
}

// An own title is removed through the editor's delete protocol after its question; the invoice's open
// withheld-tax title then falls due with the earliest title left, and the grid is read again.
TEST_F(TitulosPagarTest, TituloProprioExcluidoEImpostoReajustado) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, RETENCAO_FONTE) VALUES (6, 'IRRF', 1, 1)");
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, IMPOSTO_CREDITADO, ORIGEM) VALUES (901, 1, 6, 1, 30, 'A')");
  const struct {
    int chave;
    double valor;
    int dias;
    const char* tributacao;
  } linhas[] = {{74, 500, 5, "NULL"}, {75, 470, 40, "NULL"}, {76, 30, 6, "901"}};
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) SELECT 1, 'Real', 'R$', ',0.00' FROM DUAL"
       " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.INDICE WHERE CODIGO_INDICE = 1)");
  for (const auto& t : linhas)
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA,"
                        " CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, VALOR, DATA_EMISSAO, DATA_VENCIMENTO, ORIGEM, SEQUENCIAL_ESPECIE_TITULO,"
                        " SEQUENCIAL_TRIBUTACAO_ENTRADA, USUARIO_CRIACAO, CODIGO_INDICE)"
                        " SELECT %1, 1, 1, 1, 10, %2, TRUNC(SYSDATE), TRUNC(SYSDATE) + %3, 'M', 5, %4, USER, 1 FROM DUAL")
             .arg(t.chave)
             .arg(t.valor)
             .arg(t.dias)
             .arg(QLatin1String(t.tributacao)));
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  ASSERT_TRUE(d->Q_Titulo_Pagar.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 74));
  ASSERT_TRUE(d->b_exclui_vencimento->isEnabled());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
    d->b_exclui_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_TITULO_PAGAR || '/' || (TRUNC(DATA_VENCIMENTO) - TRUNC(SYSDATE)), ';')"
                   " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_PAGAR) FROM ZORDA_FIN.TITULO_PAGAR"),
            QStringLiteral("75/40;76/40"));
  EXPECT_EQ(d->Q_Titulo_Pagar.recordCount(), 2);
}

// A row the list stores itself is a manual title nothing was paid of, its empty charges 0; a change
// keeps it manual and leaves what was paid.
TEST_F(TitulosPagarTest, ListaGravaEAlteraTituloManual) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  zorda::data::Query& q = d->Q_Titulo_Pagar;
  q.append();
  const int chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger();
  q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDate::currentDate().addDays(30));
  q.fieldByName(QStringLiteral("MULTA")).clear();
  q.fieldByName(QStringLiteral("MORA_DIARIA")).setAsFloat(1.5);
  q.post();
  q.applyUpdates();
  q.commitUpdates();
  const auto linha = [this, chave] {
    return scalar(QStringLiteral("SELECT VALOR || '/' || VALOR_PAGO || '/' || ORIGEM || '/' || MULTA || '/' || MORA_DIARIA || '/' ||"
                                 " DESCONTO || '/' || ABATIMENTO || '/' || DESPESAS || '/' || SEQUENCIAL_NOTA_ENTRADA || '/' ||"
                                 " SEQUENCIAL_ESPECIE_TITULO || '/' || (TRUNC(DATA_VENCIMENTO) - TRUNC(SYSDATE))"
                                 " FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = %1")
                      .arg(chave));
  };
  EXPECT_EQ(linha(), QStringLiteral("1000/0/M/0/1,5/0/0/0/1/5/30"));

  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET ORIGEM = 'A', VALOR_PAGO = 5 WHERE SEQUENCIAL_TITULO_PAGAR = %1").arg(chave));
  q.close();
  q.open();
  ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave));
  q.edit();
  q.fieldByName(QStringLiteral("VALOR")).setAsFloat(900);
  q.fieldByName(QStringLiteral("MORA_DIARIA")).clear();
  q.post();
  q.applyUpdates();
  q.commitUpdates();
  EXPECT_EQ(linha(), QStringLiteral("900/5/M/0/0/0/0/0/1/5/30"));
}

// The payables' grid offers "Adiciona" (Ins), "Modifica" (Enter) and "Exclui" (Ctrl+Del) on its pop-up.
TEST_F(TitulosPagarTest, MenuDaGrade) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  ASSERT_EQ(d->grdTitulosPagar->PopupMenu, d->PopupTitulos);
  EXPECT_EQ(d->PopupTitulos->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_INSERT)), d->AdicionaTitulo1);
  EXPECT_EQ(d->PopupTitulos->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_RETURN)), d->ModificaTitulo1);
  EXPECT_EQ(d->PopupTitulos->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier)), d->ExcluiTitulo1);
}

// The DIFAL payables of the invoice go when the company makes them; the payable screens read the
// header's flag.
TEST_F(TitulosPagarTest, TitulosDifalEEditorLendoOCabecalho) {
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000")});
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, DIFERENCIAL_ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES (900, 1, 1, 4, 1, 30, 'A')");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR,"
       " DATA_VENCIMENTO, ORIGEM, SEQUENCIAL_TRIBUTACAO_ENTRADA) VALUES (73, 1, 1, 10, 30, TRUNC(SYSDATE) + 10, 'M', 900)");
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  // A withheld-tax title cannot be removed here.
  ASSERT_TRUE(d->Q_Titulo_Pagar.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 73));
  EXPECT_FALSE(d->b_exclui_vencimento->isEnabled());
  d->ExcluiTitulosDifal(1, 1);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("1"));
  exec("UPDATE ZORDA_MAT.PARAMETRO_MATERIAIS SET GERAR_TITULO_PAGAR_DIFAL = 1");
  d->ExcluiTitulosDifal(1, 1);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("0"));
  d->flag = QStringLiteral("Adiciona");
  zorda::finance::payables::NotaEntradaEmUso* emUso = zorda::finance::payables::notaEntradaEmUso();
  ASSERT_NE(emUso, nullptr);
  EXPECT_EQ(emUso->flag(), QStringLiteral("Adiciona"));
  EXPECT_DOUBLE_EQ(emUso->nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat(), 1);
}


// One title through the payable editor: prepared from the invoice (value, creditor, due date by the
// minimum days), the header's flag read by the editor; with "insere_titulo_automatico_nf" the title is
// stored before the editor opens and stays when the editor is left unsaved.
TEST_F(TitulosPagarTest, TituloUnicoPeloEditor) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INSERE_TITULO_AUTOMATICO_NF = 1");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO) VALUES (1, 15)");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 5 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  nota(1, {QStringLiteral("VALOR_TOTAL=800"), QStringLiteral("TOTAL_PRODUTOS=800")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  QString lido;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      auto& e = static_cast<zorda::finance::payables::TF_Titulo_Pagar_Detalhe&>(f);
      zorda::finance::payables::NotaEntradaEmUso* emUso = zorda::finance::payables::notaEntradaEmUso();
      lido = emUso ? emUso->flag() : QString();
      EXPECT_FALSE(e.B_Novo->isVisible());
      EXPECT_FALSE(e.RG_Origem->isEnabled());
      // Left without saving what the editor changed.
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      e.Close();
    });
    d->b_add_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(lido, QStringLiteral("Adiciona"));
  EXPECT_EQ(scalar("SELECT VALOR || '/' || (TRUNC(DATA_VENCIMENTO) - TRUNC(DATA_EMISSAO)) || '/' || CODIGO_FORNECEDOR || '/' || ORIGEM"
                   " || '/' || NUMERO_TITULO FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            QStringLiteral("800/15/10/M/1"));
  EXPECT_EQ(d->Q_Titulo_Pagar.recordCount(), 1);
}


// With the automatic storing, an invoice whose currency the index table does not hold, or that has
// none, gets no title: the add refuses "Moeda Inválida" before storing one that no list reads back
// (which opened the payable editor on an empty row).
TEST_F(TitulosPagarTest, TituloUnicoRecusaMoedaSemIndice) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INSERE_TITULO_AUTOMATICO_NF = 1");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 5 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  int n = 0;
  for (const char* moeda : {"9", "NULL"}) {
    ++n;
    nota(n, {QStringLiteral("VALOR_TOTAL=800"), QStringLiteral("TOTAL_PRODUTOS=800"), QStringLiteral("CODIGO_INDICE=%1").arg(QLatin1String(moeda))});
    TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(n);
    {
      ScriptedMessages script;
      script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Moeda Inválida"));
      EXPECT_ANY_THROW(d->b_add_vencimento->Click()) << moeda;
      EXPECT_EQ(script.verify(), QString()) << moeda;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(n)), QStringLiteral("0"))
        << moeda;
    EXPECT_EQ(d->Q_Titulo_Pagar.recordCount(), 0) << moeda;
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
}

// The contractual discount of the invoice's returned orders goes on the single title when its amount,
// rate × total / 100 to the cent with halves to even, is above 0: 0.2 % of 2.50 is 0.005 and gives
// none (double made it 0.005000000000000000104 and gave one), 0.25 % of 2.01 is 0.005025 and gives one.
TEST_F(TitulosPagarTest, DescontoContratualPeloValorExato) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INSERE_TITULO_AUTOMATICO_NF = 1");
  exec("UPDATE ZORDA_VEN.PARAMETROS SET GERA_DESC_TIT_ACORDO_COMERCIAL = 1 WHERE CODIGO_EMPRESA = 1");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 5 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  const struct {
    const char* total;
    const char* taxa;
    const char* titulo;  // VALOR/DESCONTO/with a discount date
  } casos[] = {
      {"2.50", "0.2", "2,5/0/-"},           {"0.50", "1", ",5/0/-"},           {"1.00", "0.5", "1/0/-"},
      {"2.01", "0.25", "2,01/,25/D"},        {"1.13", "1.5", "1,13/1,5/D"},     {"1000.10", "0.5", "1000,1/,5/D"},
      {"0.57", "0.8", ",57/0/-"},          {"0.57", "0.877193", ",57/,88/D"},
  };
  int n = 0;
  for (const auto& c : casos) {
    ++n;
    nota(n, {QStringLiteral("VALOR_TOTAL=%1").arg(QLatin1String(c.total)), QStringLiteral("TOTAL_PRODUTOS=%1").arg(QLatin1String(c.total))});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_CLIENTE) VALUES (%1, 20)").arg(900 + n));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE,"
                        " DESCONTO_CONTRATUAL) VALUES (%1, %1, 1, 1, %2)")
             .arg(900 + n)
             .arg(QLatin1String(c.taxa)));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_EMPRESA) VALUES (%1, %1, %2, 1)")
             .arg(900 + n)
             .arg(n));
    EXPECT_EQ(adicionaTituloUnico(n), QString()) << c.total << " " << c.taxa;
    EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR || '/' || NVL(DESCONTO, 0) || '/' || NVL2(DATA_DESCONTO, 'D', '-') FROM ZORDA_FIN.TITULO_PAGAR"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                         .arg(n)),
              QLatin1String(c.titulo))
        << c.total << " " << c.taxa;
  }
}

// Under the cost system the stored title's cost row is the delivered order's share of the title, from
// the exact quotient to the cent with halves to even: an order of 1.00 on an invoice of 2.00 whose title
// is 1.99 (0.01 withheld) gets 0.995, so 1.00 (double made it 0.99499… and gave 0.99).
TEST_F(TitulosPagarTest, CustoDoTituloPelaParteExataDaOrdem) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INSERE_TITULO_AUTOMATICO_NF = 1, DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 30");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 5 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  exec("UPDATE ZORDA_FIS.EMPRESA SET CODIGO_OBJETO_CUSTO = 50 WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA, RETENCAO_FONTE) VALUES (6, 'IRRF', 1, 1)");
  // The currency of the titles, so that the list reads the stored title back.
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) SELECT 1, 'Real', 'R$', ',0.00' FROM DUAL"
       " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.INDICE WHERE CODIGO_INDICE = 1)");
  const struct {
    const char* total;
    const char* retido;
    const char* ordem;
    const char* custo;  // the title's VALOR / its cost row
  } casos[] = {
      {"2", "0.01", "1", "1,99/1"},          {"2.28", "0.57", "1.14", "1,71/,86"}, {"3", "0.5", "0.57", "2,5/,48"},
      {"1000.10", "0.57", "400", "999,53/399,77"},
  };
  int n = 0;
  for (const auto& c : casos) {
    ++n;
    nota(n, {QStringLiteral("VALOR_TOTAL=%1").arg(QLatin1String(c.total)), QStringLiteral("TOTAL_PRODUTOS=%1").arg(QLatin1String(c.total))});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
                        " IMPOSTO_CREDITADO, ORIGEM) VALUES (%1, %2, 6, %3, 'M')")
             .arg(900 + n)
             .arg(n)
             .arg(QLatin1String(c.retido)));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO, CODIGO_FORNECEDOR, CODIGO_EMPENHO, VALOR_TOTAL,"
                        " CODIGO_INDICE) VALUES (%1, %1, 2026, 10, 60, %2, 1)")
             .arg(70 + n)
             .arg(QLatin1String(c.ordem)));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA,"
                        " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (%1, %1, %2, 2026, %2)")
             .arg(n)
             .arg(70 + n));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,"
                        " CODIGO_OBJETO_CUSTO, VALOR) VALUES (%1, %1, 71, 51, %2)")
             .arg(n)
             .arg(QLatin1String(c.total)));
    EXPECT_EQ(adicionaTituloUnico(n), QString()) << c.total;
    EXPECT_EQ(scalar(QStringLiteral("SELECT T.VALOR || '/' || C.VALOR FROM ZORDA_FIN.TITULO_PAGAR T JOIN ZORDA_FIN.CUSTO_TITULO_PAGAR C"
                                    " ON C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR WHERE T.SEQUENCIAL_NOTA_ENTRADA = %1"
                                    " AND C.CODIGO_EMPENHO = 60")
                         .arg(n)),
              QLatin1String(c.custo))
        << c.total;
  }
}

// A category that is not a freight category (FRETE 0) gets no plan even when EH_FRETE is set: the
// carrier's invoice gets one title through the payable editor.
TEST_F(TitulosPagarTest, SemFreteNaCategoriaUmTituloPeloEditor) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INSERE_TITULO_AUTOMATICO_NF = 1");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO) VALUES (1, 15)");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 0, EH_FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 5");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
      script.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
      f.Close();
    });
    d->b_add_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(titulos(1), QStringList{QStringLiteral("1000/15/-/M")});
  EXPECT_EQ(d->Q_Titulo_Pagar.recordCount(), 1);
}


// With delivered purchase orders the proposal is the issue date plus the days of the earliest-due
// payment agreed in the order's purchase process (payments before the invoice left out), taken when
// later than the minimum days; without agreed payments the minimum from the issue date loses to the
// one from the entry. Under the cost system the stored title gets the order's share as its cost row.
TEST_F(TitulosPagarTest, VencimentoPropostoPelaCompraECustoDoTitulo) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INSERE_TITULO_AUTOMATICO_NF = 1, DATA_SISTEMA_CUSTO_NE = TRUNC(SYSDATE) - 30");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, DIAS_MINIMO_VENCIMENTO) VALUES (1, 15)");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 5 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  exec("UPDATE ZORDA_FIS.EMPRESA SET CODIGO_OBJETO_CUSTO = 50 WHERE CODIGO_EMPRESA = 1");
  for (const char* f : {"1, 'Antecipado', -5", "2, '20 dias', 20", "3, '40 dias', 40"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (%1)").arg(QLatin1String(f)));
  // Order 2026/7 of process 2026/3 (commitment 60, 400.00) delivered on invoice 1; order 2026/8 of
  // process 2026/4, without agreed payments, on invoice 2.
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO,"
       " CODIGO_EMPENHO, VALOR_TOTAL, CODIGO_INDICE) VALUES (70, 7, 2026, 10, 2026, 3, 60, 400, 1)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA (ID_ORDEM_COMPRA, NUMERO, ANO, CODIGO_FORNECEDOR, ANO_PROCESSO, NUMERO_PROCESSO)"
       " VALUES (71, 8, 2026, 10, 2026, 4)");
  // Process 2026/3 with supplier 10: paid in advance 10 days ago, then due in 19 and 39 days.
  for (const char* p : {"1, 1, TRUNC(SYSDATE) - 10", "2, 2, TRUNC(SYSDATE) + 19", "3, 3, TRUNC(SYSDATE) + 39"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO, ANO_PROCESSO,"
                        " NUMERO_PROCESSO, CODIGO_FORNECEDOR) VALUES (%1, 2026, 3, 10)")
             .arg(QLatin1String(p)));
  // Another supplier's payment in the same process proposes nothing.
  exec("INSERT INTO ZORDA_MAT.PAGAMENTO_COMPRA (ID_PAGAMENTO_COMPRA, CODIGO_FORMA_PAGAMENTO, ANO_PROCESSO, NUMERO_PROCESSO,"
       " CODIGO_FORNECEDOR, DATA_VENCIMENTO) VALUES (4, 3, 2026, 3, 11, TRUNC(SYSDATE))");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA) VALUES (1, 1, 70, 2026, 7)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA) VALUES (2, 2, 71, 2026, 8)");
  nota(1, {QStringLiteral("VALOR_TOTAL=800"), QStringLiteral("TOTAL_PRODUTOS=800")});
  nota(2, {QStringLiteral("VALOR_TOTAL=300"), QStringLiteral("TOTAL_PRODUTOS=300")});
  // Both distributed whole: the payable buttons are open under the cost system.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
       " VALUES (1, 1, 71, 51, 800)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR)"
       " VALUES (2, 2, 71, 51, 300)");
  for (int n : {1, 2}) {
    TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(n);
    ASSERT_TRUE(d->b_add_vencimento->isEnabled()) << n;
    QString marca;
    {
      ScriptedMessages script;
      script.expectModal(QStringLiteral("TF_Titulo_Pagar_Detalhe"), [&](TForm& f) {
        zorda::finance::payables::NotaEntradaEmUso* emUso = zorda::finance::payables::notaEntradaEmUso();
        marca = emUso ? emUso->insereDataVencimentoTitulo() : QString();
        // The stored title, read back and unchanged: leaving asks nothing.
        f.Close();
      });
      d->b_add_vencimento->Click();
      EXPECT_EQ(script.verify(), QString()) << n;
    }
    EXPECT_EQ(marca, QStringLiteral("S")) << n;
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
  // Issued yesterday: 20 days from the issue beat 15 from the entry; 15 from the issue do not.
  EXPECT_EQ(scalar("SELECT (TRUNC(DATA_VENCIMENTO) - TRUNC(DATA_EMISSAO)) || '/' || VALOR FROM ZORDA_FIN.TITULO_PAGAR"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            QStringLiteral("19/800"));
  EXPECT_EQ(scalar("SELECT (TRUNC(DATA_VENCIMENTO) - TRUNC(DATA_EMISSAO)) || '/' || VALOR FROM ZORDA_FIN.TITULO_PAGAR"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 2"),
            QStringLiteral("15/300"));
  EXPECT_EQ(scalar("SELECT LISTAGG(C.CODIGO_OBJETO_CUSTO || '/' || C.CODIGO_EMPENHO || '/' || C.VALOR, ';') WITHIN GROUP (ORDER BY C.ID_CUSTO_TITULO_PAGAR)"
                   " FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"
                   " WHERE T.SEQUENCIAL_NOTA_ENTRADA = 1 AND C.CODIGO_EMPENHO = 60"),
            QStringLiteral("50/60/400"));
  // The order of invoice 2 has no commitment: no cost row of this kind.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C JOIN ZORDA_FIN.TITULO_PAGAR T"
                   " ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR WHERE T.SEQUENCIAL_NOTA_ENTRADA = 2 AND C.CODIGO_OBJETO_CUSTO = 50"),
            QStringLiteral("0"));
}

// A row added to the payables list takes the invoice's defaults; with a delivered order the commitment
// is that of the order's purchase request, 0 when it has none.
TEST_F(TitulosPagarTest, LinhaNovaComPadroesDaNota) {
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET SEQUENCIAL_ESPECIE_TITULO = 5 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  exec("UPDATE ZORDA_MAT.FORNECEDOR SET CODIGO_EMPENHO = 61 WHERE CODIGO_FORNECEDOR = 10");
  exec("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (81, 2026, 7)");
  exec("INSERT INTO ZORDA_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO) VALUES (91, 81, 62)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " VALUES (1, 2, 2026, 7)");
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)"
       " VALUES (2, 3, 2026, 9)");
  nota(1, {QStringLiteral("VALOR_TOTAL=450"), QStringLiteral("TOTAL_PRODUTOS=450"), QStringLiteral("NUMERO_COMPLEMENTO=3")});
  nota(2, {QStringLiteral("VALOR_TOTAL=450"), QStringLiteral("TOTAL_PRODUTOS=450")});
  nota(3, {QStringLiteral("VALOR_TOTAL=450"), QStringLiteral("TOTAL_PRODUTOS=450")});
  const char* esperado[] = {"1/1/10/M/450/1 a 3/1/61/5", "2/1/10/M/450/2/2/62/5", "3/1/10/M/450/3/3/0/5"};
  for (int n : {1, 2, 3}) {
    TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(n);
    zorda::data::Query& t = d->Q_Titulo_Pagar;
    t.insert();
    QStringList v;
    for (const char* c : {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_INDICE", "CODIGO_FORNECEDOR", "ORIGEM", "VALOR", "NUMERO_TITULO",
                          "NUMERO_TITULO_BANCO", "CODIGO_EMPENHO", "SEQUENCIAL_ESPECIE_TITULO"})
      v << t.fieldByName(QLatin1String(c)).asString();
    EXPECT_EQ(v.join(u'/'), QLatin1String(esperado[n - 1])) << n;
    EXPECT_GT(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat(), 0) << n;
    EXPECT_EQ(t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime(), q().fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime());
    t.cancel();
    lista->Free();
    lista = nullptr;
    F_Nota_Entrada_Novo = nullptr;
  }
}

// Offsets: the partner's open receivables offered, "Inverter Seleção", the rows stored at once; an add
// that made no title leaves them without a payable, the next add's title fills them; a return never
// offers them.
TEST_F(TitulosPagarTest, CompensacaoDeTitulosAReceber) {
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_COMPENSACAO_FINANCEIRA) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, UF) VALUES (10, 'Agropecuária Boa Vista',"
       " 'Agropecuária Boa Vista Ltda', '44555666000181', 'GO')");
  for (int r : {81, 82, 83})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_INDICE,"
                        " NUMERO_TITULO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO) VALUES (%1, 10, 1, 1, '%1', 50, TRUNC(SYSDATE), TRUNC(SYSDATE) + %2)")
             .arg(r).arg(r - 80));
  // A carrier rule without a species the user may use: the add fails after the offsets were chosen.
  exec("DELETE FROM ZORDA_FIN.ESPECIE_TITULO_USUARIO");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), mrYes);
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulos_Compensacao"), [](TForm& f) {
      auto& c = static_cast<TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(f);
      EXPECT_ANY_THROW(c.B_OK->Click());
      ASSERT_TRUE(c.Q_Titulo_Compensacao.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 82));
      c.Q_Titulo_Compensacao.edit();
      c.Q_Titulo_Compensacao.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(1);
      c.Q_Titulo_Compensacao.post();
      c.btnInverterSelecao->Click();
      c.B_OK->Click();
    });
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Não há Títulos selecionados!"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
    EXPECT_ANY_THROW(d->b_add_vencimento->Click());
    EXPECT_EQ(script.verify(), QString());
  }
  const QString linhas = QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || NVL(TO_CHAR(SEQUENCIAL_TITULO_PAGAR), '-'), ';')"
                                        " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO");
  EXPECT_EQ(scalar(linhas), QStringLiteral("81:-;83:-"));
  // The next add makes the plan; its last title takes the rows.
  exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) SELECT 5, USER FROM DUAL");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), mrNo);
    d->b_add_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  const QString ultimo = scalar("SELECT MAX(SEQUENCIAL_TITULO_PAGAR) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  EXPECT_EQ(scalar(linhas), QStringLiteral("81:%1;83:%1").arg(ultimo));
  // The payables sit without caption on the inner tab beside the offset receivables.
  EXPECT_TRUE(d->PageControlTitulos->isVisibleTo(d->TS_Financeiro));
  EXPECT_EQ(d->grpTitulosPagar->parentWidget(), d->TS_TitulosPagar);
  EXPECT_EQ(d->grpTitulosPagar->Caption(), QString());
  EXPECT_EQ(d->TS_TitulosCompensados->Caption(), QStringLiteral(" Título a Receber Compensados "));
  ASSERT_EQ(d->grdTitulosCompensados->rowCount(), 2);
  EXPECT_EQ(d->grdTitulosCompensados->rowValue(0, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toInt(), 81);
  EXPECT_EQ(d->grdTitulosCompensados->footerTextOf(QStringLiteral("VALOR")), QStringLiteral("100,00"));
  // A return invoice is never asked, and its payables sit on "Fin&anceiro" itself with their caption.
  nota(2, {QStringLiteral("VALOR_TOTAL=100"), QStringLiteral("TOTAL_PRODUTOS=100"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2"),
           QStringLiteral("CODIGO_FORNECEDOR=NULL"), QStringLiteral("CODIGO_CLIENTE=20")});
  posiciona(2);
  preparaEditor();
  EXPECT_EQ(d->ofereceCompensacao(), 1);
  EXPECT_FALSE(d->PageControlTitulos->isVisibleTo(d->TS_Financeiro));
  EXPECT_EQ(d->grpTitulosPagar->parentWidget(), d->TS_Financeiro);
  EXPECT_EQ(d->grpTitulosPagar->Caption(), QStringLiteral(" Títulos a Pagar "));
}


// Removing a carrier plan shows the offset receivables as the database holds them after the removal,
// not as they were when the plan was made.
TEST_F(TitulosPagarTest, PlanoRemovidoReabreOsCompensados) {
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_COMPENSACAO_FINANCEIRA) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, UF) VALUES (10, 'Agropecuária Boa Vista',"
       " 'Agropecuária Boa Vista Ltda', '44555666000181', 'GO')");
  for (int r : {81, 82})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_INDICE,"
                        " NUMERO_TITULO, VALOR, DATA_EMISSAO, DATA_VENCIMENTO) VALUES (%1, 10, 1, 1, '%1', 50, TRUNC(SYSDATE), TRUNC(SYSDATE) + %2)")
             .arg(r).arg(r - 80));
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), mrYes);
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulos_Compensacao"), [](TForm& f) {
      auto& c = static_cast<TF_Nota_Entrada_Detalhe_Titulos_Compensacao&>(f);
      c.btnInverterSelecao->Click();
      c.B_OK->Click();
    });
    d->b_add_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(d->Q_Titulo_Pagar.recordCount(), 3);
  ASSERT_EQ(d->grdTitulosCompensados->rowCount(), 2);
  EXPECT_EQ(d->grdTitulosCompensados->footerTextOf(QStringLiteral("VALOR_ABERTO")), QStringLiteral("100,00"));
  // Meanwhile the finance module settles one receivable and undoes the other's offset.
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_BAIXA = TRUNC(SYSDATE) WHERE SEQUENCIAL_TITULO_RECEBER = 81");
  exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO WHERE SEQUENCIAL_TITULO_RECEBER = 82");
  d->Q_Titulo_Pagar.last();
  ASSERT_TRUE(d->b_exclui_vencimento->isEnabled());
  {
    ScriptedMessages script;
    d->b_exclui_vencimento->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1"), QStringLiteral("0"));
  EXPECT_EQ(d->Q_Titulo_Pagar.recordCount(), 0);
  ASSERT_EQ(d->grdTitulosCompensados->rowCount(), 1);
  EXPECT_EQ(d->grdTitulosCompensados->rowValue(0, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toInt(), 81);
  EXPECT_EQ(d->grdTitulosCompensados->footerTextOf(QStringLiteral("VALOR_ABERTO")), QStringLiteral("0,00"));
}


// The supplier's advances offered before the payable: an unsettled one is refused, a settled one is
// tied to the invoice.
TEST_F(TitulosPagarTest, AdiantamentoNaoLiquidadoRecusado) {
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, NUMERO_TITULO,"
       " DATA_VENCIMENTO, ORIGEM) VALUES (75, 1, 10, 200, 'AD-75', TRUNC(SYSDATE), 'A')");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, NUMERO_TITULO,"
       " DATA_VENCIMENTO, ORIGEM, DATA_BAIXA) VALUES (76, 1, 10, 100, 'AD-76', TRUNC(SYSDATE), 'A', TRUNC(SYSDATE))");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Titulo_Adiantamento"), [](TForm& f) {
    auto& a = static_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento&>(f);
    ASSERT_EQ(a.Q_Titulo_Adiantamento.recordCount(), 2);
    EXPECT_ANY_THROW(a.btnAdicionaVencimento->Click());
    a.grdAdiantamentos->selectRow(0);
    EXPECT_ANY_THROW(a.btnAdicionaVencimento->Click());
    a.grdAdiantamentos->ClearSelection();
    a.grdAdiantamentos->selectRow(1);
    a.btnAdicionaVencimento->Click();
    f.Close();
  });
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"));
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (AD-75) para"
                                                            " poder inclui-lo nos Vencimentos desta Nota!"));
  d->b_add_vencimento->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar("SELECT LISTAGG(SEQUENCIAL_TITULO_PAGAR || ':' || NVL(TO_CHAR(SEQUENCIAL_NOTA_ENTRADA), '-'), ';')"
                   " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_PAGAR) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN (75, 76)"),
            QStringLiteral("75:-;76:1"));
}

// The settled advance raised from the invoice's purchase order is tied at once: the database takes
// what the invoice lacks of it into an instalment, and the message tells that value.
TEST_F(TitulosPagarTest, AdiantamentoDaOrdemVinculadoComValorCompensado) {
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, NUMERO_TITULO,"
       " DATA_VENCIMENTO, ORIGEM, DATA_BAIXA) VALUES (76, 1, 10, 1500, 'AD-76', TRUNC(SYSDATE), 'A', TRUNC(SYSDATE))");
  exec("INSERT INTO ZORDA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, CODIGO_FORNECEDOR, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA, VALOR, SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO, VALOR_RESSARCIDO) VALUES (1, 10, 2026, 7, 1500, 76, 1500, 100)");
  // 300 of it already went to another invoice; 100 was paid back.
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, VALOR_PAGO)"
       " VALUES (9, 76, 10, 300)");
  nota(1, {QStringLiteral("VALOR_TOTAL=1000"), QStringLiteral("TOTAL_PRODUTOS=1000"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  exec("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,"
       " NUMERO_ORDEM_COMPRA) VALUES (1, 1, 2026, 7)");
  TF_Nota_Entrada_Detalhe_Novo* d = abreFinanceiro(1);
  auto* a = zorda::ui::create<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr);
  a->vSequencialNotaEntrada = 1;
  a->abre(d->MainTable->fieldByName(QStringLiteral("CGC_FORNECEDOR")).value(), QVariant(1));
  d->Q_Ordem_Compra_Entregue.close();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("Atenção! Adiantamento gerado a partir da Ordem de Compra 2026/7 incluído automaticamente.\r"
                                        "Título: AD-76 Valor Compensado: 1000,00"));
    d->VinculaAdiantamentosOrdemCompra(*a, 1000, 1);
    EXPECT_EQ(script.verify(), QString());
  }
  a->Free();
  // 1500 - 300 - 100 open, but the invoice lacks only 1000.
  EXPECT_EQ(scalar("SELECT SEQUENCIAL_TITULO_PAGAR || '/' || CODIGO_FORNECEDOR || '/' || VALOR_PAGO FROM ZORDA_MAT.VENCIMENTOS_NOTA"
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = 1"),
            QStringLiteral("76/10/1000"));
  // Tying it again or untying it writes nothing more.
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 76");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = 76");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.VENCIMENTOS_NOTA"), QStringLiteral("2"));
  // A manual title moved to the invoice is no instalment.
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, VALOR, ORIGEM)"
       " VALUES (77, 1, 10, 50, 'M')");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_TITULO_PAGAR = 77");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.VENCIMENTOS_NOTA"), QStringLiteral("2"));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
