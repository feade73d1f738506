// "G&erar Parcelas": the numbers, due dates and values of the instalments, the copy of the cost lines,
// the refusals that end a run and the list standing on the last instalment.
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "payablestest.h"

#include "framework/tests/varredura.h"

#include <QApplication>

namespace {

TEST(NumerosDasParcelas, ContinuamOTitulo) {
  struct Caso {
    const char* numero;
    int quantidade;
    QStringList esperados;
  } casos[] = {
      {"123-1", 2, {QStringLiteral("123-2"), QStringLiteral("123-3")}},
      {"123/1/A", 1, {QStringLiteral("123-2/A")}},
      {"NF-10-20-30", 1, {QStringLiteral("NF-11/20-30")}},
      {"55-1", 1, {QStringLiteral("55-2")}},
      {"12345", 1, {QStringLiteral("-12346")}},
      {"ABC", 2, {QStringLiteral("-1"), QStringLiteral("-2")}},
      {"77-", 1, {QStringLiteral("77-2")}},  // an empty instalment part counts as 1
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(proximosNumeros(QLatin1String(c.numero), c.quantidade), c.esperados);
  }
}

TEST(DiaFixo, SegueARegraDoAddMonths) {
  const QDate base(2025, 1, 31);
  EXPECT_EQ(adicionaMeses(base, 1), QDate(2025, 2, 28));
  EXPECT_EQ(adicionaMeses(base, 2), QDate(2025, 3, 31));
  EXPECT_EQ(adicionaMeses(base, 3), QDate(2025, 4, 30));
  EXPECT_EQ(adicionaMeses(QDate(2024, 1, 31), 1), QDate(2024, 2, 29));
  EXPECT_EQ(adicionaMeses(QDate(2025, 2, 28), 1), QDate(2025, 3, 31));  // a month's last day stays the last
  EXPECT_EQ(adicionaMeses(QDate(2025, 1, 15), 13), QDate(2026, 2, 15));
}

class Parcelas : public PayablesTest {
 protected:
  void SetUp() override {
    PayablesTest::SetUp();
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Despesas', 'D')");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (5, 'Fretes', 1)");
    titulo(1, {QStringLiteral("NUMERO_TITULO='123-1'"), QStringLiteral("VALOR=300"),
               QStringLiteral("DATA_VENCIMENTO_ORIGINAL=TO_DATE('10/01/2025', 'DD/MM/YYYY')")});
    criaLista();
    abre(0, 1);
    editor = lista->editor();
    editor->AtivaOuDesativa = true;
  }
  void custo(int id, double valor, int titulo = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, VALOR,"
                        " OBSERVACAO) VALUES (%1, %2, 5, %3, 'nao copiada')")
             .arg(id)
             .arg(titulo)
             .arg(valor));
  }
  // The generator as "G&erar Parcelas" shows it; preparar sets its fields before "&OK".
  void gera(const std::function<void(TF_GerarParcelasContasPagar&)>& preparar, const std::function<void(ScriptedMessages&)>& respostas) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_GerarParcelasContasPagar"), [&](TForm& f) {
      auto& g = static_cast<TF_GerarParcelasContasPagar&>(f);
      EXPECT_EQ(g.Edit1->Text(), QStringLiteral("1"));
      EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 2);
      EXPECT_EQ(g.cxRadioGroup1->ItemIndex(), 0);
      EXPECT_FALSE(g.Panel2->isVisibleTo(&g));
      preparar(g);
      ScriptedMessages dentro;
      respostas(dentro);
      try {
        g.B_OK->Click();
      } catch (const EAbort&) {
      }
      EXPECT_EQ(dentro.verify(), QString());
      g.setModalResult(mrOk);
    });
    editor->b_parcelaClick(editor->b_parcela);
    EXPECT_EQ(msgs.verify(), QString());
  }
  static void confirmaEConclui(ScriptedMessages& m) {
    m.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Confirma a criação das parcelas?"), mrYes);
    m.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Parcelas geradas com sucesso !"));
  }
  // NUMERO_TITULO | due date | VALOR | ORIGEM of the instalments (keys above the fixture's).
  QStringList parcelas() {
    const QString s = scalar(QStringLiteral(
        "SELECT LISTAGG(NUMERO_TITULO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '|' || TO_CHAR(VALOR, 'FM99990.00') || '|' || ORIGEM"
        " || '|' || TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM/YYYY'), ';') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_PAGAR)"
        " FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 1"));
    return s.isEmpty() ? QStringList() : s.split(u';');
  }
  TF_Titulo_Pagar_Detalhe* editor = nullptr;
};

TEST_F(Parcelas, ProjecaoDiasCriaTresParcelasEAListaFicaNaUltima) {
  custo(901, 100);
  custo(902, 200);
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("3")); }, confirmaEConclui);
  EXPECT_EQ(parcelas(), (QStringList{QStringLiteral("123-2|09/02/2025|300.00|D|09/02/2025"), QStringLiteral("123-3|11/03/2025|300.00|D|11/03/2025"),
                                     QStringLiteral("123-4|10/04/2025|300.00|D|10/04/2025")}));
  zorda::data::Query& q = lista->Q_TituloPagar;
  EXPECT_EQ(q.recordCount(), 1);
  EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("123-4"));
  EXPECT_EQ(q.state(), zorda::data::DataSetState::Edit);
  EXPECT_EQ(editor->gerou_parcela, 1);
  // The cost lines went with each instalment, without their observation.
  EXPECT_EQ(editor->Q_Custo_Titulo_Pagar.recordCount(), 2);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || SUM(VALOR) || '/' || COUNT(OBSERVACAO) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR > 1")),
            QStringLiteral("6/900/0"));
  lista->Q_TituloPagar.cancel();
}

TEST_F(Parcelas, FecharDepoisDasParcelasVoltaAListaDosAbertos) {
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) + 10");
  abre(0, 1);
  lista->CheckBox2->setChecked(true);
  lista->CheckBox3->setChecked(true);
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("2")); }, confirmaEConclui);
  ASSERT_EQ(lista->Q_TituloPagar.recordCount(), 1);  // on the last instalment
  TCloseAction acao = TCloseAction::caHide;
  editor->FormClose(editor, acao);
  EXPECT_EQ(acao, TCloseAction::caHide);
  EXPECT_TRUE(lista->CheckBox1->Checked());
  EXPECT_FALSE(lista->CheckBox2->Checked());
  EXPECT_FALSE(lista->CheckBox3->Checked());
  EXPECT_EQ(chaves().size(), 3);  // the title and its two instalments, open and not yet due
}

TEST_F(Parcelas, CadastroDeContratoContaAsParcelasDoValor) {
  lista->v_CadastroContrato = true;
  lista->v_ValorContrato = 900;
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_GerarParcelasContasPagar"), [](TForm& f) {
    auto& g = static_cast<TF_GerarParcelasContasPagar&>(f);
    EXPECT_EQ(g.Edit1->Text(), QStringLiteral("3"));  // 900 / 300
    EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(g.cxDateEdit1->Date(), QDate(2025, 1, 10));
    EXPECT_TRUE(g.Label5->isVisibleTo(&g));
    EXPECT_EQ(g.Label7->Caption(), QStringLiteral("300,00"));
    g.setModalResult(mrCancel);
  });
  editor->b_parcelaClick(editor->b_parcela);
  EXPECT_EQ(msgs.verify(), QString());
  lista->v_CadastroContrato = false;
}

TEST_F(Parcelas, DiaFixoEDataFixa) {
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = TO_DATE('31/01/2025', 'DD/MM/YYYY')");
  abre(0, 1);
  gera(
      [](TF_GerarParcelasContasPagar& g) {
        g.Edit1->setText(QStringLiteral("3"));
        g.AdrockRadioGroup1->setItemIndex(1);
        g.AdrockRadioGroup1Click(g.AdrockRadioGroup1);
        EXPECT_TRUE(g.edtDiaFixo->isVisibleTo(&g));
        EXPECT_FALSE(g.Edit2->isVisibleTo(&g));
      },
      confirmaEConclui);
  QStringList datas;
  for (const QString& p : parcelas())
    datas << p.section(u'|', 1, 1);
  EXPECT_EQ(datas, (QStringList{QStringLiteral("28/02/2025"), QStringLiteral("31/03/2025"), QStringLiteral("30/04/2025")}));
  exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 1");
  abre(0, 1);
  gera(
      [](TF_GerarParcelasContasPagar& g) {
        g.Edit1->setText(QStringLiteral("2"));
        g.AdrockRadioGroup1->setItemIndex(0);
        g.AdrockRadioGroup1Click(g.AdrockRadioGroup1);
        EXPECT_EQ(g.cxDateEdit1->Date(), QDate(2025, 1, 31));  // the title's first due date
        g.cxDateEdit1->setDate(QDate(2025, 5, 5));
      },
      confirmaEConclui);
  datas.clear();
  for (const QString& p : parcelas())
    datas << p.section(u'|', 1, 1);
  EXPECT_EQ(datas, (QStringList{QStringLiteral("05/05/2025"), QStringLiteral("05/05/2025")}));
  lista->Q_TituloPagar.cancel();
}

TEST_F(Parcelas, UltimaParcelaLevaORestoDaNota) {
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (9001, 1, 1000)");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9001");
  abre(0, 1);
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("2")); }, confirmaEConclui);
  QStringList valores;
  for (const QString& p : parcelas())
    valores << p.section(u'|', 2, 2);
  // 1000 − (300 + 300) after the first instalment.
  EXPECT_EQ(valores, (QStringList{QStringLiteral("300.00"), QStringLiteral("400.00")}));
  EXPECT_EQ(lista->editor()->MainTable->fieldByName(QStringLiteral("VALOR")).asFloat(), 400);
  // Covered already: the last keeps the title's value.
  exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 1");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 300");
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET NUMERO_TITULO = '200-1'");
  abre(0, 1);
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("1")); }, confirmaEConclui);
  EXPECT_EQ(parcelas().value(0).section(u'|', 2, 2), QStringLiteral("300.00"));
  lista->Q_TituloPagar.cancel();
}

// The instalments of a title of an inbound invoice, as a table of amounts: every instalment but the
// last is the title's value, the last what the invoice still lacks, to the cent.
TEST_F(Parcelas, ParcelasSomamONotaAoCentavo) {
  struct Caso {
    const char* nota;
    const char* valor;
    const char* parcelas;
    QStringList valores;
  } casos[] = {
      {"1000.10", "333.37", "2", {"333.37", "333.36"}},
      {"0.57", "0.19", "2", {"0.19", "0.19"}},
      {"1000.10", "250.03", "3", {"250.03", "250.03", "250.01"}},
      {"4.35", "1.13", "3", {"1.13", "1.13", "0.96"}},
      {"2.01", "0.67", "2", {"0.67", "0.67"}},
  };
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (9001, 1, 0)");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nota) + " / " + c.valor);
    lista->Q_TituloPagar.cancel();
    exec("DELETE FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 1");
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = %1").arg(QLatin1String(c.nota)));
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = 9001, NUMERO_TITULO = '123-1', VALOR = %1")
             .arg(QLatin1String(c.valor)));
    abre(0, 1);
    const QString n = QString::fromLatin1(c.parcelas);
    gera([&n](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(n); }, confirmaEConclui);
    QStringList valores;
    for (const QString& p : parcelas())
      valores << p.section(u'|', 2, 2);
    EXPECT_EQ(valores, c.valores);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(VALOR) - %1 FROM ZORDA_FIN.TITULO_PAGAR").arg(QLatin1String(c.nota))), QStringLiteral("0"));
  }
  lista->Q_TituloPagar.cancel();
}

TEST_F(Parcelas, NumeroRepetidoEncerraMantendoAsAnteriores) {
  titulo(50, {QStringLiteral("NUMERO_TITULO='123-4'")});
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("3")); },
       [](ScriptedMessages& m) {
         m.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Confirma a criação das parcelas?"), mrYes);
         m.expectMessage(TMsgDlgType::mtWarning,
                         QString::fromUtf8("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"));
       });
  QStringList numeros;
  for (const QString& p : parcelas())
    numeros << p.section(u'|', 0, 0);
  EXPECT_EQ(numeros, (QStringList{QStringLiteral("123-4"), QStringLiteral("123-2"), QStringLiteral("123-3")}));
  lista->Q_TituloPagar.cancel();
}

TEST_F(Parcelas, CustosCopiadosComADiferencaNaLinhaMaisNova) {
  // The instalment of 300 from lines adding up to 350: the newest line (key 9) absorbs the 50.
  custo(9, 150);
  custo(3, 200);
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("1")); }, confirmaEConclui);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(TO_CHAR(VALOR, 'FM99990.00'), ' ') WITHIN GROUP (ORDER BY ID_CUSTO_TITULO_PAGAR)"
                                   " FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 1")),
            QStringLiteral("200.00 100.00"));
  lista->Q_TituloPagar.cancel();
}

TEST_F(Parcelas, RateioDivergenteInterrompe) {
  exec("UPDATE ZORDA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1 WHERE SEQUENCIAL_ESPECIE_TITULO = 2");
  custo(901, 100);
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("2")); },
       [](ScriptedMessages& m) {
         m.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Confirma a criação das parcelas?"), mrYes);
         m.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("O total do rateio custo ( 100,00 ) não confere com o \r\nvalor do título ( 300,00 ) !"));
       });
  EXPECT_EQ(parcelas(), QStringList());
  EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger(), 1);
  lista->Q_TituloPagar.cancel();
}

TEST_F(Parcelas, PrevisaoPedeEmpresaEEmissao) {
  struct Caso {
    const char* empresa;
    bool emissao;
    const char* mensagem;
  } casos[] = {{"", true, "É necessário informar a Empresa Local!  "}, {"1", false, "É necessário informar data de Emissão!  "}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    gera(
        [&c](TF_GerarParcelasContasPagar& g) {
          g.cxRadioGroup1->setItemIndex(1);
          g.cxRadioGroup1Click(g.cxRadioGroup1);
          EXPECT_TRUE(g.Panel2->isVisibleTo(&g));
          EXPECT_EQ(g.EditEmpresaLocal->Text(), QStringLiteral("1"));  // from the title
          g.EditEmpresaLocal->setText(QLatin1String(c.empresa));
          if (!c.emissao)
            g.cxDateEdit2->setDate(g.cxDateEdit2->minimumDate());  // emptied
        },
        [&c](ScriptedMessages& m) {
          m.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Confirma a criação das parcelas?"), mrYes);
          m.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
        });
    EXPECT_EQ(parcelas(), QStringList());
  }
  // With both: the instalment is a forecast of the chosen company.
  gera(
      [](TF_GerarParcelasContasPagar& g) {
        g.cxRadioGroup1->setItemIndex(1);
        g.cxRadioGroup1Click(g.cxRadioGroup1);
        g.EditEmpresaLocal->setText(QStringLiteral("2"));
        g.cxDateEdit2->setDate(QDate(2025, 1, 2));
      },
      confirmaEConclui);
  EXPECT_EQ(parcelas().value(0).section(u'|', 3, 3), QStringLiteral("P"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL || ' ' || TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY') FROM ZORDA_FIN.TITULO_PAGAR"
                                   " WHERE SEQUENCIAL_TITULO_PAGAR > 1")),
            QStringLiteral("2 02/01/2025"));
  lista->Q_TituloPagar.cancel();
}

// A forecast title kept as it is ("Manter  Origem") has no emission date or company typed in the
// dialog: its instalments keep the title's own, and no remainder of an invoice is looked for.
TEST_F(Parcelas, PrevisaoMantidaGuardaEmissaoELocalDoTitulo) {
  exec("UPDATE ZORDA_FIN.TITULO_PAGAR SET ORIGEM = 'P', CODIGO_EMPRESA_LOCAL = 2, DATA_EMISSAO = TO_DATE('03/01/2025', 'DD/MM/YYYY')");
  abre(0, 1);
  gera([](TF_GerarParcelasContasPagar& g) { g.Edit1->setText(QStringLiteral("2")); }, confirmaEConclui);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(ORIGEM || ' ' || CODIGO_EMPRESA_LOCAL || ' ' || TO_CHAR(DATA_EMISSAO, 'DD/MM/YYYY'), ';')"
                                   " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_PAGAR) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR > 1")),
            QStringLiteral("P 2 03/01/2025;P 2 03/01/2025"));
  lista->Q_TituloPagar.cancel();
}

}  // namespace

// The helper process of the sweep below: two instalments of a title with two cost lines.
TEST_F(Parcelas, DISABLED_TresParcelasParaAVarredura) {
  custo(901, 100);
  custo(902, 200);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_GerarParcelasContasPagar"), [&](TForm& f) {
    auto& g = static_cast<TF_GerarParcelasContasPagar&>(f);
    g.Edit1->setText(QStringLiteral("2"));
    ScriptedMessages dentro;
    confirmaEConclui(dentro);
    varredura::arma(path);
    g.B_OK->Click();
    g.setModalResult(mrOk);
  });
  editor->b_parcelaClick(editor->b_parcela);
  varredura::termina();
}

// A kill at every write of the generation leaves whole instalments only: each with its two cost lines
// adding up to its value, the earlier ones of the run kept (each instalment is committed by itself).
TEST_F(Parcelas, UmaMorteEmCadaEscritaDeixaSoParcelasInteiras) {
  const auto estado = [](const QString& base) {
    return committedValue(base, QStringLiteral(
                                    "SELECT LISTAGG(T.NUMERO_TITULO || '|' || TO_CHAR(T.VALOR, 'FM99990.00') || '|' ||"
                                    " (SELECT COUNT(*) || '|' || TO_CHAR(NVL(SUM(C.VALOR), 0), 'FM99990.00') FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C"
                                    " WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), ';')"
                                    " WITHIN GROUP (ORDER BY T.NUMERO_TITULO) FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR > 1"));
  };
  const auto inteiras = [](const QString& visto, const QString&, const QString& depois) {
    const QStringList todas = depois.split(u';');
    const QStringList vistas = visto.isEmpty() ? QStringList() : visto.split(u';');
    return vistas == todas.mid(0, vistas.size());
  };
  const long escritas =
      varredura::varre(QStringLiteral("Parcelas.DISABLED_TresParcelasParaAVarredura"), estado, inteiras);
  EXPECT_GT(escritas, 3);
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
