// The list of NF-e in EPEC contingency waiting for authorisation: only the ticked notes go to the
// resolve, the counter of a run, the handled notes kept in the list, the regeneration of a note from
// its source document (both item kinds of a cattle settlement) and a regeneration that fails.
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

#include <QAbstractButton>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
QString chave(int id) { return QStringLiteral("3520121122233300018155001%1%2").arg(id, 9, 10, QChar(u'0')).arg(4000000000 + id); }
}  // namespace

class EdocEpecTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (501, 77, 'Frigorifico Sul')"));
    notaEpec(21, QStringLiteral("P"));
    notaEpec(22, QStringLiteral("P"));
    // Authorised, not handled here: outside the list.
    notaEpec(23, QStringLiteral("A"));
    abreNaNota(21);
    form->TabSheetNFe->setTabVisible(true);
    form->configurarConexao();
  }
  void notaEpec(int id, const QString& situacao) {
    nota(id, situacao, 1, 4, chave(id));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 501, TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = %1").arg(id));
    auto& d = stub.documentos[chave(id)];
    d[QStringLiteral("nprotenvio")] = QStringLiteral("13500000000%1").arg(id);
    d[QStringLiteral("cstat")] = QStringLiteral("100");
    d[QStringLiteral("motivo")] = QStringLiteral("Autorizado o uso da NF-e");
    d[QStringLiteral("situacao")] = QStringLiteral("AUTORIZADA");
    d[QStringLiteral("dtAutorizacao")] = QStringLiteral("18/12/2026 10:00:00");
    d[QStringLiteral("numero")] = QString::number(id);
    d[QStringLiteral("serie")] = QStringLiteral("1");
    d[QStringLiteral("xml")] = QStringLiteral("<nfeProc/>");
  }
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  QString situacao(int id) {
    return scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id));
  }
  bool consultada(int id) {
    for (const auto& r : stub.requisicoes())
      if (QString::fromUtf8(QByteArray::fromPercentEncoding(r.rawQuery + r.body)).contains(chave(id)))
        return true;
    return false;
  }
  // Opens the list from the EPEC alert and runs `acao` on it.
  void naLista(ScriptedMessages& script, std::function<void(TF_eDocContingenciaEPEC&)> acao) {
    script.expectModal(QStringLiteral("TF_eDocContingenciaEPEC"), [acao](TForm& f) {
      auto& d = static_cast<TF_eDocContingenciaEPEC&>(f);
      acao(d);
      d.Close();
    });
    form->btnContingencia->Click();
  }
  static QStringList ids(TF_eDocContingenciaEPEC& d) {
    QStringList l;
    for (int row = 0; row < d.GridNotas->rowCount(); ++row)
      l << d.GridNotas->rowValue(row, QStringLiteral("ID_NOTA_FISCAL")).toString() + u':' +
               d.GridNotas->rowValue(row, QStringLiteral("SEL")).toString();
    return l;
  }
};

TEST_F(EdocEpecTest, OnlyTheTickedNotesAreResolvedAndStayListedOnceAuthorised) {
  ScriptedMessages script;
  naLista(script, [this](TF_eDocContingenciaEPEC& d) {
    EXPECT_EQ(d.Caption(), u("Documentos em Contingência EPEC não Autorizados"));
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("21:1"), QStringLiteral("22:1")}));
    EXPECT_EQ(d.lblEnviados->text(), QStringLiteral("Documentos Enviados: 0 / 2"));
    EXPECT_EQ(d.lblErros->text(), QStringLiteral("Com Erro: 2"));
    d.GridNotas->toggleCheck(1, 0);
    stub.limparRequisicoes();
    d.B_Grava->click();
    EXPECT_EQ(situacao(21), QStringLiteral("A"));
    EXPECT_EQ(situacao(22), QStringLiteral("P"));
    EXPECT_TRUE(consultada(21));
    EXPECT_FALSE(consultada(22));
    // The counter counts the handed notes only, however often the resolve walks them.
    EXPECT_EQ(d.lblEnviados->text(), QStringLiteral("Documentos Enviados: 1 / 2"));
    const QStringList linhas = d.RichProgresso->Lines();
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(), QStringLiteral("Aguarde o processamento em vermelho"));
    EXPECT_EQ(d.RichProgresso->lineColor(0), clRed);
    EXPECT_EQ(linhas.last(), u("Processo Concluído"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Consultando NFe ...")));
    EXPECT_TRUE(d.B_Grava->isEnabled());
    EXPECT_FALSE(d.vEnviandoSefaz);
    // "Localiza": the authorised note is still listed, and counted.
    d.b_localiza->click();
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("21:0"), QStringLiteral("22:1")}));
    EXPECT_EQ(d.lblAutorizados->text(), QStringLiteral("Autorizados: 1"));
    EXPECT_EQ(d.lblEnviados->text(), QStringLiteral("Documentos Enviados: 1 / 2"));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocEpecTest, ToolbarShowsTransmitResolveLocateThenLeave) {
  ScriptedMessages script;
  naLista(script, [](TF_eDocContingenciaEPEC& d) {
    QStringList botoes;
    for (QWidget* w : d.ToolBar1->controls())
      if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->isHidden())
        botoes << b->text() + u'|' + b->toolTip();
    EXPECT_EQ(botoes, (QStringList{QStringLiteral("&Transmitir|Transmitir NFe"), QStringLiteral("&Resolver|Resolver NFe"),
                                   QStringLiteral("&Localiza|Localizar NFe"), QStringLiteral("&Sair|Fechar a janela")}));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocEpecTest, SelectionButtonsTickClearAndInvert) {
  ScriptedMessages script;
  naLista(script, [](TF_eDocContingenciaEPEC& d) {
    d.b_DesmarcarTodos->click();
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("21:0"), QStringLiteral("22:0")}));
    d.GridNotas->toggleCheck(0, 0);
    d.b_InverterSelecao->click();
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("21:0"), QStringLiteral("22:1")}));
    d.b_SelecionarTodos->click();
    EXPECT_EQ(ids(d), (QStringList{QStringLiteral("21:1"), QStringLiteral("22:1")}));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocEpecTest, NothingTickedReachesTheResolveCheckOnly) {
  ScriptedMessages script;
  naLista(script, [&](TF_eDocContingenciaEPEC& d) {
    d.b_DesmarcarTodos->click();
    stub.limparRequisicoes();
    script.expectMessage(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    d.B_Grava->click();
    EXPECT_FALSE(consultada(21));
    EXPECT_FALSE(consultada(22));
    EXPECT_EQ(d.lblEnviados->text(), QStringLiteral("Documentos Enviados: 0 / 2"));
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(situacao(21), QStringLiteral("P"));
}

TEST_F(EdocEpecTest, ResolverRegeneratesACattleSettlementWithBothItemKinds) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ORIGEM = 'FE', TIPO_DOCUMENTO = 0, SEQUENCIAL_NOTA = 900,"
                      " VALOR_TOTAL = 1, VALOR_PRODUTOS = 1 WHERE ID_NOTA_FISCAL = 21"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, TOTAL_PRODUTOS, VALOR_TOTAL)"
                      " VALUES (900, 1, 10450, 10500)"));
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO) VALUES (9001, 21, '0', 'velho')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (101, 'BOI GORDO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ESPECIE_GADO (ID_ESPECIE_GADO, DESCRICAO) VALUES (102, 'VACA')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, UNIDADE,"
                      " QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (2, 900, 101, 'CB', 20, 400, 8000)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, ID_ESPECIE_GADO, UNIDADE,"
                      " QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (1, 900, 102, 'CB', 5, 350, 1750)"));
  // The description line shares id 1 with a species line.
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ITEM_DESCRICAO_NOTA (ID_ITEM_DESCRICAO_NOTA, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, QUANTIDADE,"
                      " VALOR_UNITARIO, VALOR_TOTAL) VALUES (1, 900, 'FRETE DO GADO', 1, 700, 700)"));
  // Another note's items stay.
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO) VALUES (9002, 22, '5', 'outra')"));
  ScriptedMessages script;
  naLista(script, [](TF_eDocContingenciaEPEC& d) {
    d.GridNotas->toggleCheck(1, 0);
    d.b_Resolver->click();
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_PRODUTO || ':' || DESCRICAO || ':' || UNIDADE || ':' || QUANTIDADE || ':'"
                                  " || VALOR_UNITARIO || ':' || VALOR_PRODUTO || ':' || CFOP, ',') WITHIN GROUP (ORDER BY ID_ITEM_NOTA)"
                                  " FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 21")),
            QStringLiteral("102:VACA:CB:5:350:1750:1101,101:BOI GORDO:CB:20:400:8000:1101,1:FRETE DO GADO:KG:1:700:700:1101"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_PRODUTOS || ':' || VALOR_TOTAL || ':' || SITUACAO || ':' || CHAVE_ACESSO"
                                  " FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 21")),
            QStringLiteral("10450:10500:A:") + chave(21));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 22")), QStringLiteral("1"));
}

TEST_F(EdocEpecTest, ResolverRegeneratesABilledInvoiceFromItsInvoice) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, UF) VALUES (9, 'Sul', 'Frigorifico Sul', 501, 'SP')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, SERIE,"
                      " TOTAL_PRODUTOS, VALOR_TOTAL, PESO_BRUTO, ID_NOTA_FISCAL, ORIGEM) VALUES (600, 21, 1, 9, '1', 300, 320, 55, 21, 'A')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, QUANTIDADE,"
                      " VALOR_UNITARIO, VALOR_TOTAL) VALUES (61, 600, 44, 10, 30, 300)"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ORIGEM = 'F', SEQUENCIAL_NOTA = 600, VALOR_TOTAL = 1 WHERE ID_NOTA_FISCAL = 21"));
  ScriptedMessages script;
  naLista(script, [](TF_eDocContingenciaEPEC& d) {
    d.GridNotas->toggleCheck(1, 0);
    d.b_Resolver->click();
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT VALOR_PRODUTOS || ':' || VALOR_TOTAL || ':' || PESO_BRUTO || ':' || NOME_DEST || ':' || FORMA_EMISSAO"
                                  " || ':' || CHAVE_ACESSO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 21")),
            QStringLiteral("300:320:55:Frigorifico Sul:4:") + chave(21));
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(ID_ITEM_SAIDA_PRODUTO || ':' || CODIGO_PRODUTO || ':' || VALOR_PRODUTO || ':' || CFOP, ',')"
                                  " WITHIN GROUP (ORDER BY ID_ITEM_NOTA) FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 21")),
            QStringLiteral("61:44:300:5101"));
}

TEST_F(EdocEpecTest, AFailingRegenerationEndsTheRunBeforeTheResolve) {
  // A note whose origin the generation does not know.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ORIGEM = 'ZZ' WHERE ID_NOTA_FISCAL = 21"));
  exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO) VALUES (9001, 21, '0', 'velho')"));
  ScriptedMessages script;
  QString erro;
  naLista(script, [&](TF_eDocContingenciaEPEC& d) {
    stub.limparRequisicoes();
    try {
      d.b_Resolver->Click();
    } catch (const std::exception& e) {
      erro = exceptionText(e);
    }
    EXPECT_TRUE(d.B_Grava->isEnabled());
    EXPECT_TRUE(d.b_Resolver->isEnabled());
    EXPECT_FALSE(d.vEnviandoSefaz);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(erro.contains(QStringLiteral("Origem de NF-e desconhecida: ZZ"))) << erro.toStdString();
  EXPECT_FALSE(consultada(21));
  EXPECT_FALSE(consultada(22));
  // The block rolled back: the old item is still there, the note untouched.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = 21")), QStringLiteral("1"));
  EXPECT_EQ(situacao(21), QStringLiteral("P"));
}

TEST_F(EdocEpecTest, TheAlertRefusesTheListOutsideTheNormalMode) {
  const int epec = form->comboModo->findText(QStringLiteral("EPEC"), Qt::MatchContains);
  if (epec < 0)
    GTEST_SKIP() << "no EPEC entry in the mode box";
  form->comboModo->setCurrentIndex(epec);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
  form->btnContingencia->Click();
  EXPECT_EQ(script.verify(), QString());
}

EDOC_TEST_MAIN
