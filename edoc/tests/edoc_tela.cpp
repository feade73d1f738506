// The manager's frame: the entries, the progress log, selection and the print preferences.
#include "edoc/tests/edoctest.h"

#include "platform/engine/engine.h"

class EdocTelaTest : public EdocTest {
 protected:
  QString chave14() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14")); }
  void carga(int rom) { exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, %1)").arg(rom)); }
  // Load 500 with n notes in 'D' (ticked as the list opens).
  void cargaCom(int n) {
    QList<int> ids;
    for (int i = 0; i < n; ++i) {
      nota(1000 + i, QStringLiteral("D"));
      ids << 1000 + i;
    }
    romaneio(500, ids);
    carga(500);
  }
  int marcadas() {
    int n = 0;
    for (int row = 0; row < form->GridRomaneio->rowCount(); ++row)
      n += form->GridRomaneio->rowValue(row, QStringLiteral("SEL")).toInt();
    return n;
  }
};

TEST_F(EdocTelaTest, LogLinesInTheirColours) {
  abreNaNota(10);
  form->exibirLog(QStringLiteral("passo"), clBlack);
  form->exibirLog(QStringLiteral("autorizada"), clGreen);
  form->exibirLog(QString(), clBlack);
  form->exibirLog(QStringLiteral("rejeitada"), clRed);
  EXPECT_EQ(form->RichProgresso->Lines(),
            (QStringList{QStringLiteral("passo"), QStringLiteral("autorizada"), QString(), QStringLiteral("rejeitada")}));
  EXPECT_EQ(form->RichProgresso->lineColor(0), clBlack);
  EXPECT_FALSE(form->RichProgresso->lineBold(0));
  EXPECT_EQ(form->RichProgresso->lineColor(1), clGreen);
  EXPECT_TRUE(form->RichProgresso->lineBold(1));
  EXPECT_EQ(form->RichProgresso->lineColor(3), clRed);
  EXPECT_TRUE(form->RichProgresso->lineBold(3));

  // Country 5860: every non-empty line is also a box.
  exec(QStringLiteral("DELETE FROM ZORDA.CONFIG_ZORDA"));
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA) VALUES (5860)"));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r"
                                      "Nota rejeitada"));
  form->exibirLog(QStringLiteral("Nota rejeitada"), clRed);
  form->exibirLog(QString(), clBlack);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocTelaTest, NothingToManage) {
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
  const TNFe r = abre()->gerenciarNFe(77);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(r.id_nota, 0);
  EXPECT_TRUE(r.situacao.isEmpty());
  EXPECT_EQ(stub.server().requestCount(), 0);
}

// A note the user may not see (VISUALIZAR 0 in the view) is not managed, except in country 5860.
TEST_F(EdocTelaTest, InvisibleNoteIsNotManagedOutsideCountry5860) {
  nota(11, QStringLiteral("A"), 2);
  // The test's session owns the schema and sees every company: the view says company 2 is not its.
  exec(QStringLiteral("CREATE OR REPLACE VIEW ZORDA_NFE.VW_NFE2 AS"
                      " SELECT N.ID_NOTA_FISCAL, N.CODIGO_EMPRESA, ZORDA.SO_NUMERO(E.CGC) AS EMITENTE_CNPJ,"
                      " CASE WHEN N.CODIGO_EMPRESA = 2 THEN 0 ELSE 1 END AS VISUALIZAR"
                      " FROM ZORDA_NFE.NOTA_FISCAL N, ZORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"));
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    const TNFe r = abre()->gerenciarNFe(11);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(r.id_nota, 0);
    EXPECT_TRUE(r.situacao.isEmpty());
    EXPECT_TRUE(r.descricao_situacao.isEmpty());
    form->Free();
    form = nullptr;
  }
  exec(QStringLiteral("DELETE FROM ZORDA.CONFIG_ZORDA"));
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA) VALUES (5860)"));
  ScriptedMessages script;
  bool aberta = false;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { aberta = true; });
  const TNFe r = abre()->gerenciarNFe(11);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(aberta);
  EXPECT_EQ(r.id_nota, 11);
  EXPECT_EQ(stub.server().requestCount(), 0);
}

// What a user who may not see the company's notes gets from the view the list reads.
TEST_F(EdocTelaTest, VisibleNotesFollowTheCompaniesAUserMaySee) {
  nota(10, QStringLiteral("A"), 1);
  nota(11, QStringLiteral("A"), 2);
  exec(QStringLiteral("CREATE USER RESTRITO IDENTIFIED BY senha2"));
  exec(QStringLiteral("INSERT INTO ZORDA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('RESTRITO', 2)"));
  auto restrito = zorda::data::ConnectionRegistry::instance().engineDatabase(path)->connect(QStringLiteral("RESTRITO"),
                                                                                          QStringLiteral("senha2"));
  auto st = restrito->prepare(QStringLiteral(
      "SELECT LISTAGG(ID_NOTA_FISCAL || ':' || VISUALIZAR, ',') WITHIN GROUP (ORDER BY ID_NOTA_FISCAL) FROM ZORDA_NFE.VW_NFE2"));
  st->execute();
  ASSERT_TRUE(st->next());
  EXPECT_EQ(st->value(0).debugText(), QStringLiteral("10:0,11:1"));
  st->reset();
  EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(VISUALIZAR) FROM ZORDA_NFE.VW_NFE2")), QStringLiteral("1"));
}

TEST_F(EdocTelaTest, NoteOfACompanyWithoutNFeGetsThePrintPanel) {
  nota(11, QStringLiteral("A"), 2);
  ScriptedMessages script;
  bool impressao = false, operacoes = true;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    impressao = form->Pnl_Impressao->isVisibleTo(form);
    operacoes = form->Panel1->isVisibleTo(form);
    EXPECT_FALSE(form->btnFormulario->isEnabled());
  });
  const TNFe r = abre()->gerenciarNFe(11);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(impressao);
  EXPECT_FALSE(operacoes);
  EXPECT_EQ(stub.server().requestCount(), 0);
  EXPECT_EQ(r.id_nota, 11);
  EXPECT_EQ(r.situacao, QStringLiteral("A"));
  EXPECT_EQ(r.descricao_situacao, QStringLiteral("Autorizada"));
}

TEST_F(EdocTelaTest, ReceivedDocumentShowsOnlyItsThreeButtons) {
  nota(12, QStringLiteral("A"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ESPECIE,"
                      " NOTA_ENTRADA, IMPORTADA, SITUACAO_IMPORTACAO) VALUES (1, 1, 12, 'nfe', 4455, 1, 'L')"));
  ScriptedMessages script;
  QStringList visiveis;
  bool grupo = true;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    for (TButton* b : {form->btnEnvia, form->btnResolve, form->btnCancela, form->btnImprime, form->btnPreview, form->btnReenvia,
                       form->btnExporta, form->btnInutiliza, form->btnDocumentos, form->BtnCertificados, form->btnComprovante,
                       form->btnEncerra, form->BtnMonitoramento, form->btnTermoCompromisso})
      if (b->isVisibleTo(form))
        visiveis << b->Name();
    grupo = form->GroupBoxEdoc->isVisibleTo(form);
    EXPECT_EQ(form->LblDanfeDacte->text(), QStringLiteral("DANFE"));
    EXPECT_EQ(form->Q_NotasDestinadas.fieldByName(QStringLiteral("SITUACAO_NOTA")).asString(), QStringLiteral("Análisado"));
  });
  abre();
  form->vIdentificador = QStringLiteral("Ex_F_Nota_Entrada_Novo");
  form->gerenciarNFe(12);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(visiveis, (QStringList{QStringLiteral("btnImprime"), QStringLiteral("btnPreview"), QStringLiteral("btnExporta")}));
  EXPECT_FALSE(grupo);
}

TEST_F(EdocTelaTest, PurchaseOrderFlags) {
  nota(30, QStringLiteral("A"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, TIPO, ENCERRADO) VALUES (1, 900, 1, 'F', 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, ID_NOTA_FISCAL, TIPO_NOTA) VALUES (1, 30, 'E')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS (ID_ORDEM_COMPRA_GADO, NUMERO_GUIA) VALUES (900, 'G-1')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.LOTE_ABATE (ID_LOTE_ABATE, DATA_ABATE) VALUES (7, TO_DATE('01/03/2024', 'DD/MM/YYYY'))"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.ACERTO_LOTE (ID_ACERTO, ID_LOTE_ABATE) VALUES (1, 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.SIGSIF_APURACAO_ABATE (ID_SIGSIF_APURACAO_ABATE, DATA_ABATE, FECHAMENTO_DATA, SITUACAO)"
                      " VALUES (3, TO_DATE('01/03/2024', 'DD/MM/YYYY'), TO_DATE('02/03/2024', 'DD/MM/YYYY'), 'F')"));
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.SIGSIF_APURACAO_ABATE_LOTE (ID_SIGSIF_APURACAO_ABATE, ID_LOTE_ABATE) VALUES (3, 7)"));
  struct Caso {
    const char* nome;
    QString parametro;  // INFORMAR_GUIA_RECOLHIMENTO
    QString situacaoApuracao;
    bool guia, apuracao;
  } casos[] = {
      {"sem parametro, apuracao fechada", QStringLiteral("NULL"), QStringLiteral("F"), false, true},
      {"parametro 0", QStringLiteral("0"), QStringLiteral("F"), false, true},
      {"parametro 1, apuracao aberta", QStringLiteral("1"), QStringLiteral("A"), true, false},
  };
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO (CODIGO_EMPRESA) VALUES (1)"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET INFORMAR_GUIA_RECOLHIMENTO = ") + c.parametro);
    exec(QStringLiteral("UPDATE ZORDA_PCP.SIGSIF_APURACAO_ABATE SET SITUACAO = :s"), {{QStringLiteral("s"), c.situacaoApuracao}});
    ScriptedMessages script;
    bool guia = !c.guia, apuracao = !c.apuracao;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      guia = form->existGuiaRecolhimento();
      apuracao = form->validaSigSifApuracaoFechamentoAbate();
      EXPECT_EQ(form->Q_OrdemCompra.recordCount(), 1);
    });
    abre()->gerenciarOrdemCompra(900);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(guia, c.guia);
    EXPECT_EQ(apuracao, c.apuracao);
    EXPECT_FALSE(form->existGuiaRecolhimento());
    EXPECT_FALSE(form->validaSigSifApuracaoFechamentoAbate());
    form->Free();
    form = nullptr;
  }
}

TEST_F(EdocTelaTest, LoadEntryClearsKey14AlsoAfterAnError) {
  cargaCom(2);
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      EXPECT_EQ(form->Q_Romaneio.recordCount(), 2);
      EXPECT_EQ(form->v_sequencial_romaneio_selecionado, 500);
    });
    abre()->gerenciarRomaneio();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(chave14(), QStringLiteral("0"));
    EXPECT_FALSE(form->Q_Romaneio.isActive());
  }
  // The parameters cannot be read: the error reaches the caller and key 14 is cleared all the same.
  carga(500);
  exec(QStringLiteral("DROP TABLE ZORDA_FIN.PARAMETROS"));
  EXPECT_ANY_THROW(form->gerenciarRomaneio());
  EXPECT_EQ(chave14(), QStringLiteral("0"));
  EXPECT_FALSE(form->Q_Romaneio.isActive());
}

TEST_F(EdocTelaTest, SelectAllAsksAboutTheFirstFifty) {
  struct Caso {
    int linhas;
    std::optional<int> resposta;  // the 50-row question, when asked
    int marcadas;
  } casos[] = {{51, mrYes, 50}, {51, mrNo, 51}, {50, std::nullopt, 50}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linhas);
    exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA"));
    exec(QStringLiteral("DELETE FROM ZORDA_NFE.NOTA_FISCAL"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.ROMANEIO"));
    cargaCom(c.linhas);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
      EXPECT_EQ(marcadas(), 0);
      if (c.resposta)
        script.expectMessage(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), *c.resposta == mrYes ? IDYES : IDNO);
      form->b_SelecionarTodosClick(form->b_SelecionarTodos);
      EXPECT_EQ(marcadas(), c.marcadas);
      if (c.linhas == 51 && c.marcadas == 50) {
        EXPECT_EQ(form->GridRomaneio->rowValue(50, QStringLiteral("SEL")).toInt(), 0);
      }
      // Inverting twice gives the selection back.
      form->b_InverterSelecaoClick(form->b_InverterSelecao);
      EXPECT_EQ(marcadas(), c.linhas - c.marcadas);
      form->b_InverterSelecaoClick(form->b_InverterSelecao);
      EXPECT_EQ(marcadas(), c.marcadas);
      // The ticked notes reach the actions under key 1.
      EXPECT_EQ(form->selecionarNFe().recordCount(), c.marcadas);
    });
    abre()->gerenciarRomaneio();
    EXPECT_EQ(script.verify(), QString());
    form->Free();
    form = nullptr;
  }
}

TEST_F(EdocTelaTest, PrinterListAndPreferences) {
  nota(10, QStringLiteral("A"));
  abreNaNota(10)->configurarConexao();
  form->CheckUtilizaImpressaoEdoc->setChecked(false);
  form->carregarImpressorasEdoc(QStringLiteral("Padrao;;Laser 2"), QStringLiteral("Laser 2"));
  EXPECT_EQ(form->ComboBoxImpressoras->Items(), (QStringList{QStringLiteral("Padrao"), QStringLiteral("Laser 2")}));
  EXPECT_EQ(form->ComboBoxImpressoras->ItemIndex(), 1);
  EXPECT_EQ(form->impressoraSelecionada(), QString());  // the box is unchecked
  form->CheckUtilizaImpressaoEdoc->setChecked(true);     // fills the box from the parameters
  form->ComboBoxImpressoras->setItemIndex(1);
  EXPECT_EQ(form->impressoraSelecionada(), QStringLiteral("Laser 2"));
  form->ComboBoxImpressoras->setItemIndex(0);
  EXPECT_EQ(form->impressoraSelecionada(), QString());  // the first entry is the middleware's default
  form->carregarImpressorasEdoc(QStringLiteral("A;B"), QStringLiteral("c"));
  EXPECT_EQ(form->ComboBoxImpressoras->ItemIndex(), 0);

  // A user without an employee row keeps a row with entity 0, saved when the screen closes.
  form->carregarPreferenciasImpressao();
  form->CheckUtilizaImpressaoEdoc->setChecked(true);
  form->ComboBoxImpressoras->setItemIndex(1);
  form->gravarPreferenciasImpressao();
  EXPECT_EQ(committed(QStringLiteral("SELECT UTILIZA_IMPRESSAO_EDOC || ':' || IMPRESSORA || ':' || ID_ENTIDADE"
                                     " FROM ZORDA.USUARIO_PREFERENCIAS")),
            QStringLiteral("1:Laser 2:0"));
  // The next screen of the user starts from it; unchecking empties the printer.
  form->Free();
  form = nullptr;
  abreNaNota(10)->configurarConexao();
  form->carregarPreferenciasImpressao();
  EXPECT_TRUE(form->CheckUtilizaImpressaoEdoc->Checked());
  EXPECT_EQ(form->ComboBoxImpressoras->Text(), QStringLiteral("Laser 2"));
  form->CheckUtilizaImpressaoEdoc->setChecked(false);
  form->gravarPreferenciasImpressao();
  EXPECT_EQ(committed(QStringLiteral("SELECT UTILIZA_IMPRESSAO_EDOC || ':' || IMPRESSORA || ':' || COUNT(*) OVER ()"
                                     " FROM ZORDA.USUARIO_PREFERENCIAS")),
            QStringLiteral("0::1"));
}

TEST_F(EdocTelaTest, AccessKeyGoesToTheClipboard) {
  nota(10, QStringLiteral("A"), 1, 1, QStringLiteral("35240311222333000181550010000000101000000103"));
  abreNaNota(10);
  ScriptedMessages script;
  form->CopiarChaveAcesso1->Click();
  EXPECT_EQ(script.clipboard, QStringLiteral("35240311222333000181550010000000101000000103"));
}

TEST_F(EdocTelaTest, EpecControlWithoutIntervalAtShowStopsOnlyTheShow) {
  nota(10, QStringLiteral("A"));
  parametro(QStringLiteral("ATIVA_CONTROLE_EPEC"), QStringLiteral("1"));
  ScriptedMessages script;
  bool aberta = false;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { aberta = true; });
  script.expectMessage(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
  abre()->gerenciarNFe(10);
  EXPECT_TRUE(aberta);
  EXPECT_FALSE(form->TimerStandBy->Enabled());
}

TEST_F(EdocTelaTest, PendingOperationsRefuseWithTheMissingPiece) {
  nota(10, QStringLiteral("A"));
  abreNaNota(10)->configurarConexao();
  const auto recusa = [](const QString& operacao, const QString& falta) {
    return QStringLiteral("A operação \"%1\" do Gerenciador e-Doc ainda não está disponível: %2 não está instalada.")
        .arg(operacao, falta);
  };
  struct Caso {
    TButton* botao;
    QString texto;
  } casos[] = {
      {form->BtnCertificados, recusa("Certificados", "a tela \"Parâmetros de Impressão do Certificado / Guia\" (TF_Rel_Nota_Avulsa_Certificado_Inspecao)")},
  };
  const int pedidos = stub.server().requestCount();
  const QString preferencias = scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.USUARIO_PREFERENCIAS"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao->Name().toStdString());
    const bool habilitado = c.botao->isEnabled();
    try {
      c.botao->Click();
      ADD_FAILURE() << "no refusal";
    } catch (const Error& e) {
      EXPECT_EQ(e.text(), c.texto);
    }
    // Nothing else: no request, no log line, no button changed, nothing written.
    EXPECT_EQ(stub.server().requestCount(), pedidos);
    EXPECT_TRUE(form->RichProgresso->Lines().isEmpty());
    EXPECT_EQ(c.botao->isEnabled(), habilitado);
    EXPECT_TRUE(form->btnEnvia->isEnabled());
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.USUARIO_PREFERENCIAS")), preferencias);
  // The print panel's buttons run their own flows now: a printed note is not printed again, and a
  // cancellation starts with its question.
  ScriptedMessages script;
  script.expectMessage(QString::fromUtf8("Atenção! Somente é permitido imprimir Notas em Digitação!"));
  EXPECT_THROW(form->btnImprimeSemNFe->Click(), EAbort);
  for (TButton* b : {form->btnIntegral, form->btnFormulario}) {
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), mrNo);
    b->Click();
  }
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(stub.server().requestCount(), pedidos);
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 10")), QStringLiteral("A"));
}

EDOC_TEST_MAIN
