// The middleware's status and emission modes on the NF-e side, the EPEC control and the
// certificate warning.
#include "edoc/tests/edoctest.h"

#include "platform/engine/engine.h"

class EdocStatusTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(10, QStringLiteral("A"));
  }
  void TearDown() override {
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    EdocTest::TearDown();
  }
  void hoje(const QDate& d) {
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(
        ora::makeDateTime(d.year(), d.month(), d.day(), 10, 0, 0));
  }
  // The manager shown on note 10; act runs while it is open.
  void naTela(ScriptedMessages& script, const std::function<void()>& act) {
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { act(); });
    abre()->gerenciarNFe(10);
  }
  int statusPedidos() {
    int n = 0;
    for (const auto& r : stub.requisicoes())
      n += r.path == QLatin1String("/ManagerAPIWeb/nfe/status");
    return n;
  }
};

TEST_F(EdocStatusTest, StatusTextsFillTheGroup) {
  struct Caso {
    const char* nome;
    QString texto;
    int indiceAntes;
    QString ambiente, scan, sefaz, modo;
    int indice;
  } casos[] = {
      {"completo",
       QStringLiteral("[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=SVCAN|\r\nSCAN=107|Serviço SVC em Operação|\r\n"
                      "NORMAL=108|Serviço Paralisado|\r\n[Estatística]\r\nEnviadas=3"),
       0, QStringLiteral("Homologação"), QStringLiteral("Serviço SVC em Operação"), QStringLiteral("Serviço Paralisado"),
       QStringLiteral("SVCAN"), 2},
      {"modo fora da lista", QStringLiteral("AMBIENTE=Produção|MODOATUAL=CONTINGENCIA|SCAN=107|a|NORMAL=107|b|[Estatística]"), 1,
       QStringLiteral("Produção"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("CONTINGENCIA"), 1},
      {"caixa do modo exata", QStringLiteral("AMBIENTE=Produção|MODOATUAL=NORMAL|SCAN=107|a|NORMAL=107|b|[Estatística]"), 3,
       QStringLiteral("Produção"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("NORMAL"), 3},
  };
  abreNaNota(10);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    form->comboModo->setItemIndex(c.indiceAntes);
    EXPECT_EQ(form->validarStatus(c.texto), c.modo);
    EXPECT_EQ(form->lblAmbiente->text(), c.ambiente);
    EXPECT_EQ(form->lblScan->text(), c.scan);
    EXPECT_EQ(form->lblSefaz->text(), c.sefaz);
    EXPECT_EQ(form->comboModo->ItemIndex(), c.indice);
  }
  // Without "MODOATUAL" the captions shift and the box keeps its index.
  form->comboModo->setItemIndex(0);
  form->validarStatus(QStringLiteral("AMBIENTE=Produção|SCAN=107|a|NORMAL=107|b|[Estatística]"));
  EXPECT_EQ(form->comboModo->ItemIndex(), 0);
}

TEST_F(EdocStatusTest, AtualizaReadsTheStatusAndTheModeEpecStopsTheTimer) {
  ScriptedMessages script;
  naTela(script, [&] {
    form->btnAtualizaStatus->setEnabled(true);
    form->TimerAtualizaStatus->setEnabled(false);
    form->btnAtualizaStatusClick(form->btnAtualizaStatus);
    EXPECT_EQ(form->lblAmbiente->text(), QStringLiteral("Homologação"));
    EXPECT_EQ(form->lblSefaz->text(), QStringLiteral("Serviço em Operação"));
    EXPECT_FALSE(form->btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(form->TimerAtualizaStatus->Enabled());
    EXPECT_TRUE(form->RichProgresso->Lines().isEmpty());
    // The SVC entry of a company in SP.
    EXPECT_EQ(form->comboModo->Items(), (QStringList{QStringLiteral("Normal"), QStringLiteral("FS-DA"),
                                                     QStringLiteral("SVC-AN"), QStringLiteral("EPEC")}));
    form->TimerAtualizaStatus->tick();
    EXPECT_TRUE(form->btnAtualizaStatus->isEnabled());
    stub.modo = QStringLiteral("EPEC");
    form->btnAtualizaStatusClick(form->btnAtualizaStatus);
    EXPECT_EQ(form->comboModo->ItemIndex(), 3);
    EXPECT_FALSE(form->TimerAtualizaStatus->Enabled());
    EXPECT_FALSE(form->btnAtualizaStatus->isEnabled());
    // In EPEC (and FS-DA) the NF-e status is not asked.
    const int antes = statusPedidos();
    form->btnAtualizaStatus->setEnabled(true);
    form->btnAtualizaStatusClick(form->btnAtualizaStatus);
    EXPECT_EQ(statusPedidos(), antes);
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocStatusTest, ExpiredCertificateInTheStatusShowsThePanel) {
  stub.statusTexto = QStringLiteral("AMBIENTE=2|MODOATUAL=Normal|Erro: Certificado Vencido em 01/01/2024 - renove o certificado digital da empresa");
  ScriptedMessages script;
  naTela(script, [&] {
    form->btnAtualizaStatus->setEnabled(true);
    form->atualizarStatusNFe();
    EXPECT_TRUE(form->pnlStatusComunicacaoManager->isVisibleTo(form));
    EXPECT_TRUE(form->MemoMensagemFalhaComunicacao->Text().endsWith(
        QStringLiteral("Atenção! Certificado Vencido em 01/01/2024 - renove ")));
    EXPECT_FALSE(form->btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(form->btnDocumentos->isEnabled());
    EXPECT_FALSE(form->btnEnvia->isEnabled());
    // A later answer without the phrase hides it.
    stub.statusTexto.clear();
    form->btnAtualizaStatus->setEnabled(true);
    form->atualizarStatusNFe();
    EXPECT_FALSE(form->pnlStatusComunicacaoManager->isVisibleTo(form));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocStatusTest, SvcEntryFollowsTheCompanysState) {
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET UF = 'BA' WHERE CODIGO_EMPRESA = 1"));
  abreNaNota(10)->configurarConexao();
  form->carregarModos();
  EXPECT_EQ(form->comboModo->itemText(2), QStringLiteral("SVC-RS"));
}

TEST_F(EdocStatusTest, FsdaNotAllowedIsMarkedAndRefused) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1"));
  ScriptedMessages script;
  naTela(script, [&] {
    EXPECT_FALSE(form->permiteFSDA());
    form->btnAtualizaStatus->setEnabled(true);
    form->atualizarStatusNFe();
    EXPECT_EQ(form->comboModo->itemText(1), QStringLiteral("FS-DA (Desabilitado)"));
    EXPECT_TRUE(form->comboModo->ItemDisabledMark(1));
    EXPECT_EQ(form->comboModo->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    // Once only.
    form->btnAtualizaStatus->setEnabled(true);
    form->atualizarStatusNFe();
    EXPECT_EQ(form->comboModo->itemText(1), QStringLiteral("FS-DA (Desabilitado)"));
    form->comboModo->setItemIndex(1);
    EXPECT_EQ(form->comboModo->ItemIndex(), 0);  // the change went back to the entry before
    script.expectMessage(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."));
    {
      const QSignalBlocker semTroca(form->comboModo);
      form->comboModo->setItemIndex(1);
    }
    form->comboModoCloseUp(form->comboModo);
    EXPECT_EQ(form->comboModo->ItemIndex(), 0);
  });
  EXPECT_EQ(script.verify(), QString());
  for (const auto& r : stub.requisicoes())
    EXPECT_FALSE(r.target.contains("Modo=")) << r.target.constData();
}

// The middleware went over to FS-DA from elsewhere while this company may not choose it: the box
// still shows the middleware's mode, the entry marked disabled.
TEST_F(EdocStatusTest, AModeTheCompanyMayNotChooseIsStillShown) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERMITE_CONTIGENCIA_FSDA = 0 WHERE CODIGO_EMPRESA = 1"));
  ScriptedMessages script;
  naTela(script, [&] {
    EXPECT_EQ(form->comboModo->ItemIndex(), 0);
    stub.modo = QStringLiteral("FSDA");
    form->btnAtualizaStatus->setEnabled(true);
    form->atualizarStatusNFe();
    EXPECT_EQ(form->comboModo->ItemIndex(), 1);
    EXPECT_EQ(form->comboModo->Text(), QStringLiteral("FS-DA (Desabilitado)"));
    EXPECT_EQ(form->formaEmissaoSelecionada().codigo, 5);
    EXPECT_TRUE(form->GroupBoxMotivoContingencia->isVisibleTo(form));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocStatusTest, ModeChangeAndRefusal) {
  ScriptedMessages script;
  naTela(script, [&] {
    script.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    script.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."));
    form->comboModo->setItemIndex(1);
    form->comboModoCloseUp(form->comboModo);
    EXPECT_EQ(stub.server().lastRequest().target, "/ManagerAPIWeb/nfe/modo?Modo=FSDA");
    EXPECT_EQ(stub.modo, QStringLiteral("FSDA"));
    EXPECT_EQ(form->RichProgresso->Lines(),
              (QStringList{QStringLiteral("Solicitando alteração de modo ..."), QStringLiteral("recuperando retorno ..."),
                           QStringLiteral("Modo alterado para FSDA")}));
    EXPECT_TRUE(form->GroupBoxMotivoContingencia->isVisibleTo(form));

    script.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para Normal"));
    form->alterarModoNFe(QStringLiteral("Normal"));
    EXPECT_FALSE(form->GroupBoxMotivoContingencia->isVisibleTo(form));

    // Refused: the middleware's words in the box, then the real state is read again.
    stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/nfe/modo"), QStringLiteral("EspdManModoException"),
                          QStringLiteral("SVC indisponível"));
    script.expectMessage(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                                        "EspdManModoException SVC indisponível"));
    form->comboModo->setItemIndex(0);
    form->btnAtualizaStatus->setEnabled(true);
    const int antes = statusPedidos();
    form->alterarModoNFe(QStringLiteral("SVC-AN"));
    EXPECT_EQ(statusPedidos(), antes + 1);
  });
  EXPECT_EQ(script.verify(), QString());
}

// A refused switch leaves the middleware in its mode: the box returns to it, so that nothing is
// stamped with the refused mode, whether or not the status can be read again at once.
TEST_F(EdocStatusTest, ARefusedSwitchToFsdaLeavesTheBoxOnTheMiddlewaresMode) {
  ScriptedMessages script;
  naTela(script, [&] {
    ASSERT_EQ(form->comboModo->ItemIndex(), 0);
    stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/nfe/modo"), QStringLiteral("EspdManModoException"),
                          QStringLiteral("Contingência não permitida"));
    for (const bool atualizaLivre : {true, false}) {
      SCOPED_TRACE(atualizaLivre);
      form->btnAtualizaStatus->setEnabled(atualizaLivre);
      const int antes = statusPedidos();
      script.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
      script.expectMessage(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                                          "EspdManModoException Contingência não permitida"));
      form->comboModo->setItemIndex(1);
      form->comboModoCloseUp(form->comboModo);
      EXPECT_EQ(stub.modo, QStringLiteral("Normal"));
      EXPECT_EQ(form->comboModo->Text(), QStringLiteral("Normal"));
      EXPECT_EQ(form->formaEmissaoSelecionada().codigo, 1);
      EXPECT_FALSE(form->GroupBoxMotivoContingencia->isVisibleTo(form));
      EXPECT_EQ(statusPedidos(), antes + (atualizaLivre ? 1 : 0));
    }
  });
  EXPECT_EQ(script.verify(), QString());
}

// A switch the user does not confirm is never asked for: the box stays on the middleware's mode.
TEST_F(EdocStatusTest, AnUnconfirmedSwitchLeavesTheBoxOnTheMiddlewaresMode) {
  ScriptedMessages script;
  naTela(script, [&] {
    ASSERT_EQ(form->comboModo->ItemIndex(), 0);
    script.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrNo);
    form->comboModo->setItemIndex(1);
    form->comboModoCloseUp(form->comboModo);
    EXPECT_EQ(stub.modo, QStringLiteral("Normal"));
    EXPECT_EQ(form->comboModo->Text(), QStringLiteral("Normal"));
    EXPECT_EQ(form->formaEmissaoSelecionada().codigo, 1);
    EXPECT_FALSE(form->GroupBoxMotivoContingencia->isVisibleTo(form));
  });
  EXPECT_EQ(script.verify(), QString());
  for (const auto& r : stub.requisicoes())
    EXPECT_FALSE(r.target.contains("Modo=")) << r.target.constData();
}

TEST_F(EdocStatusTest, EpecAlertCountsPendingNotes) {
  parametro(QStringLiteral("ATIVA_CONTROLE_EPEC"), QStringLiteral("1"));
  parametro(QStringLiteral("CONTROLE_EPEC_INTERVALO"), QStringLiteral("5"));
  const QString chave = QStringLiteral("35240311222333000181550010000000101000000103");
  for (int id : {21, 22, 23})
    nota(id, QStringLiteral("P"), 1, 4, chave);
  nota(24, QStringLiteral("A"), 1, 4, chave);
  ScriptedMessages script;
  naTela(script, [&] {
    EXPECT_EQ(form->lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 3 (Transmitir)"));
    EXPECT_TRUE(form->pnlAlerta->isVisibleTo(form));
    EXPECT_TRUE(form->TimerStandBy->Enabled());
    EXPECT_EQ(form->TimerStandBy->Interval(), 5 * 60000);
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
    form->TimerStandBy->tick();
    EXPECT_EQ(form->lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 0 (Transmitir)"));
    EXPECT_FALSE(form->pnlAlerta->isVisibleTo(form));
  });
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocStatusTest, EpecControlWithoutIntervalWarnsAndStops) {
  parametro(QStringLiteral("ATIVA_CONTROLE_EPEC"), QStringLiteral("1"));
  abreNaNota(10)->configurarConexao();
  form->TimerStandBy->setEnabled(true);
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
  EXPECT_THROW(form->HabilitarControleContingenciaEPEC(true), EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(form->TimerStandBy->Enabled());
}

TEST_F(EdocStatusTest, CertificateDaysLeft) {
  hoje(QDate(2024, 3, 4));
  struct Caso {
    const char* nome;
    QString data;
    QString limite;  // QTD_DIAS_NOTIFICACAO
    QString texto;
  } casos[] = {
      {"49 dias sem limite", QStringLiteral("22/04/2024 08:00:00"), QStringLiteral("NULL"),
       QStringLiteral("Faltam 49 Dia(s) para vencer o Certificado Digital!")},
      {"50 dias sem limite", QStringLiteral("23/04/2024 08:00:00"), QStringLiteral("NULL"), QString()},
      {"10 dias com limite 5", QStringLiteral("14/03/2024 08:00:00"), QStringLiteral("5"), QString()},
      {"hoje", QStringLiteral("04/03/2024 23:00:00"), QStringLiteral("NULL"), QStringLiteral("O Certificado Digital Vence Hoje!")},
      {"ontem", QStringLiteral("03/03/2024 23:00:00"), QStringLiteral("NULL"), QStringLiteral("O Certificado Digital expirou!")},
      {"sem data", QString(), QStringLiteral("NULL"), QStringLiteral("Data de Validade do Certificado não encontrada!")},
  };
  abreNaNota(10)->configurarConexao();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    parametro(QStringLiteral("QTD_DIAS_NOTIFICACAO"), c.limite);
    form->Q_Parametros.close();
    form->Q_Parametros.open();
    form->lblInfoDataCertificado->setText(QStringLiteral("antes"));
    stub.vencimentoCertificado = c.data;
    form->VerificaVencimentoCertificado(QStringLiteral("nfe"));
    EXPECT_EQ(form->lblInfoCertificado->text(), c.texto);
    EXPECT_EQ(form->lblInfoDataCertificado->text(), c.data.isEmpty() ? QStringLiteral("antes") : c.data);
  }
  EXPECT_EQ(stub.server().lastRequest().target,
            "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=G1&CNPJ=11222333000181");
  // A failure is a box; the entry goes on.
  stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/nfe/modo"), QStringLiteral("EspdManCertificadoException"),
                        QStringLiteral("Certificado não cadastrado"));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"
                                      "EspdManCertificadoException Certificado não cadastrado"));
  form->VerificaVencimentoCertificado(QStringLiteral("nfe"));
  EXPECT_EQ(script.verify(), QString());
}

EDOC_TEST_MAIN
