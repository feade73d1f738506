// The MDF-e tab: the authorised loads listed by the status switches, "&Gerar MDFe" with its refusals
// and the own-CNPJ carrier rule, and "e&Doc"'s checks.
#include "billingtest.h"
#include "edoc/U_eDoc.h"

#include "platform/ui/scripted.h"

#include <QApplication>

class MDFeTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    // Each company a branch of one firm, each CNPJ with its own check digits.
    const char* cnpjs[] = {"11.111.111/0001-91", "11.111.111/0002-72", "11.111.111/0003-53"};
    for (int emp = 1; emp <= 3; ++emp)
      exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CGC = :cgc WHERE CODIGO_EMPRESA = :e"),
           {{QStringLiteral("cgc"), QString::fromLatin1(cnpjs[emp - 1])}, {QStringLiteral("e"), emp}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
                        " VALUES (30, 'Transportes Sul', '22.222.222/0001-91')"));
    autorizado(1, 1);  // without MDF-e
    autorizado(2, 1);
    mdfe(2, QStringLiteral("A"));
    autorizado(3, 1);
    mdfe(3, QStringLiteral("E"));
    autorizado(4, 2);  // another company, without MDF-e
    romaneio(5, 1, hoje, {QStringLiteral("SEQUENCIAL_TRANSPORTADORA=30")});  // billed, not authorised
    pedido(51, 5, QStringLiteral("F"));
    nota(5051, 51, 5, QStringLiteral("G"), QStringLiteral("P"));
  }
  // A load of today with a carrier and one authorised invoice.
  void autorizado(int load, int emp) {
    romaneio(load, emp, hoje, {QStringLiteral("SEQUENCIAL_TRANSPORTADORA=30")});
    pedido(load * 10 + 1, load, QStringLiteral("F"));
    nota(5000 + load, load * 10 + 1, load, QStringLiteral("I"), QStringLiteral("A"), 1, emp);
  }
  void mdfe(int load, const QString& situacao) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SERIE,"
                        " SITUACAO_MDFE) VALUES (:l + 100, 1, :l, :l, '1', :s)"),
         {{QStringLiteral("l"), load}, {QStringLiteral("s"), situacao}});
  }
  void abreAba(bool sem, bool emitidos = false, bool encerrados = false) {
    abre();
    form->pgcPrincipal->setCurrentWidget(form->tbsMDFe);  // as the user picks the tab
    form->cbMDFeEmitidos->setChecked(emitidos);
    form->cbMDFeEncerrados->setChecked(encerrados);
    form->cbSemMDFe->setChecked(sem);
    form->b_executaClick(form);
  }
  QStringList lista() {
    QStringList out;
    for (int row = 0; row < form->grdMDFeDBTableView1->rowCount(); ++row)
      out << form->grdMDFeDBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toString();
    return out;
  }
  void marca(const QList<int>& loads) {
    auto* g = form->grdMDFeDBTableView1;
    for (int load : loads)
      for (int row = 0; row < g->rowCount(); ++row)
        if (g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          g->toggleCheck(row, 0);
  }
  QString manifestos() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_ROMANEIO || ':' || SITUACAO_MDFE, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_ROMANEIO) FROM ZORDA_FIS.MDFE"));
  }
};

TEST_F(MDFeTest, ListsByTheSwitches) {
  abreAba(true);
  EXPECT_EQ(lista(), QStringList{QStringLiteral("1")});
  form->setCodigoEmpresaLista(0);  // "<Todas>": every company
  form->b_executaClick(form);
  EXPECT_EQ(lista(), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
  form->cbSemMDFe->setChecked(false);
  form->cbMDFeEmitidos->setChecked(true);
  form->b_executaClick(form);
  EXPECT_EQ(lista(), QStringList{QStringLiteral("2")});
  form->cbMDFeEncerrados->setChecked(true);
  form->b_executaClick(form);
  EXPECT_EQ(lista(), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
  // Row colours follow the situation boxes.
  auto* g = form->grdMDFeDBTableView1;
  g->setCurrentIndex(QModelIndex());
  EXPECT_EQ(g->cellStyle(1, 1).TextColor, form->cbMDFeEncerrados->palette().color(QPalette::WindowText));
  EXPECT_EQ(form->cbMDFeEncerrados->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

TEST_F(MDFeTest, GenerationRefusalsAndTheOwnCnpjCarrier) {
  abreAba(true, true);
  ASSERT_EQ(lista(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  const struct {
    QList<int> marcar;  // toggled before the press
    QString mensagem;
  } cases[] = {
      {{}, QStringLiteral("Não foi selecionado um Romaneio para gerar o MDFe.")},
      {{1, 2}, QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar o MDFe.")},
      {{1}, QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".")},  // 2 only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mensagem.toStdString());
    marca(c.marcar);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
    form->btnGerarMDFe->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(manifestos(), QStringLiteral("2:A,3:E"));
  }
  // The load's carrier issues no freight documents: the manifest goes out in the company's name.
  exec(QStringLiteral("UPDATE ZORDA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0"));
  form->b_executaClick(form);  // the search clears the ticks
  marca({1});
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"30 - Transportes Sul\" está"
                                        " configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada"
                                        " uma transportadora com o mesmo CNPJ cadastrado."));
    form->btnGerarMDFe->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(manifestos(), QStringLiteral("2:A,3:E"));
  }
  // The company's own carrier exists: the manifest is opened and the list searched again.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC)"
                      " VALUES (31, 'Frota Própria', '11.111.111/0001-91')"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Operação concluída."));
  form->btnGerarMDFe->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(manifestos(), QStringLiteral("1:D,2:A,3:E"));
  EXPECT_EQ(lista(), QStringList{QStringLiteral("2")});  // 1 has a manifest in typing now: not "Sem MDFe", not issued
}

TEST_F(MDFeTest, EDocHandsTheTickedManifestsToTheManager) {
  abreAba(true, true, true);
  ASSERT_EQ(lista(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, 999)"));
  const QString nenhum = QStringLiteral("Selecione um romaneio para continuar!");
  const QString semMdfe =
      QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\".");
  struct Caso {
    QList<int> marcar;  // toggled, on top of the previous case's ticks
    QString mensagem;
    QString chave16;
  };
  const Caso cases[] = {
      {{}, nenhum, QStringLiteral("999")},
      {{1, 2}, semMdfe, QString()},
      // Loads 2 and 3 ticked: their manifests go under key 16 and the manager opens on them; neither
      // is complete yet, so the manager has nothing to show.
      {{1, 3}, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), QStringLiteral("102,103")},
  };
  for (const Caso& c : cases) {
    SCOPED_TRACE(c.mensagem.toStdString());
    marca(c.marcar);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
    form->b_eDocMDFe->click();  // as the user presses it
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN"
                                    " WHERE CHAVE = 16")),
              c.chave16);
    EXPECT_EQ(zorda::edoc::F_eDoc, nullptr);  // released
  }
}

// A redelivery order counts its billed deliveries of the load, not its original invoice; the
// manifest brings its vehicles.
TEST_F(MDFeTest, RedeliveriesAndTheManifestsVehicles) {
  romaneio(6, 1, hoje, {QStringLiteral("SEQUENCIAL_TRANSPORTADORA=30")});
  pedido(61, 6, QStringLiteral("F"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET REENTREGA = 1 WHERE SEQUENCIAL_PEDIDO = 61"));
  nota(5061, 61, 6, QStringLiteral("G"), QStringLiteral("P"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, SEQUENCIAL_PEDIDO,"
                      " SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (1, 61, 6, 'F')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, DESCRICAO, NUMERO_PLACA, RENAVAM)"
                      " VALUES (7, 'Cavalo mecânico Scania R450 com baú frigorífico', 'ABC1D23', '12345678901')"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET CODIGO_VEICULO1 = 7 WHERE SEQUENCIAL_ROMANEIO = 2"));
  abreAba(true, true);
  EXPECT_EQ(lista(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6")}));
  auto* g = form->grdMDFeDBTableView1;
  EXPECT_EQ(g->rowValue(1, QStringLiteral("DESCRICAO_VEICULO1")).toString(), QStringLiteral("Cavalo mecânico Scania R450 co"));
  EXPECT_EQ(g->rowValue(1, QStringLiteral("PLACA_VEICULO1")).toString(), QStringLiteral("ABC1D23"));
  EXPECT_EQ(g->rowValue(1, QStringLiteral("RENAVAM_VEICULO1")).toString(), QStringLiteral("12345678901"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
