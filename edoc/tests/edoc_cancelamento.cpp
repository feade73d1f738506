// "Cancela" and "Resolve" on the NF-e lists and the cancellation dialog: what stops a cancellation
// before anything is written, one database cancellation per note inside the request's transaction,
// the bytes the middleware receives, the reason dialog's ways out, and the resolution of notes left
// in processing.
#include "edoc/U_eDocCancelamento.h"
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "framework/tests/outrasessao.h"
#include "platform/ui/scripted.h"

namespace {
const QString kChave = QStringLiteral("35201211222333000181550010000000101000000105");
const QString kCancela = QStringLiteral("/ManagerAPIWeb/nfe/cancela");
const QString kResolve = QStringLiteral("/ManagerAPIWeb/nfe/resolve");
const QString kDescarta = QStringLiteral("/ManagerAPIWeb/nfe/descarta");
QString u(const char* s) { return QString::fromUtf8(s); }
}  // namespace

class EdocCancelamentoTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(10, QStringLiteral("A"), 1, 1, kChave);
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 1, NUMERO_PROTOCOLO = '135000000000001'"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ID_NOTA_FISCAL)"
                        " VALUES (700, 800, 1, 10)"));
    documento(kChave, QStringLiteral("AUTORIZADA"));
    abreNaNota(10);
    form->TabSheetNFe->setTabVisible(true);
    form->configurarConexao();
  }
  void documento(const QString& chave, const QString& situacao) {
    auto& d = stub.documentos[chave];
    d[QStringLiteral("nprotenvio")] = QStringLiteral("135000000000001");
    d[QStringLiteral("cstat")] = QStringLiteral("100");
    d[QStringLiteral("motivo")] = QStringLiteral("Autorizado o uso da NF-e");
    d[QStringLiteral("situacao")] = situacao;
    d[QStringLiteral("dtAutorizacao")] = QStringLiteral("18/12/2026 10:00:00");
    d[QStringLiteral("numero")] = QStringLiteral("10");
    d[QStringLiteral("serie")] = QStringLiteral("1");
    d[QStringLiteral("xml")] = QStringLiteral("<nfeProc/>");
  }
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  QString coluna(const QString& c, int id = 10) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %2").arg(c).arg(id));
  }
  int cancelamentosBanco() {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO")).toInt();
  }
  QList<zorda::net::testing::RecordedRequest> pedidos(const QString& path) {
    QList<zorda::net::testing::RecordedRequest> l;
    for (const auto& r : stub.requisicoes())
      if (r.path == path)
        l << r;
    return l;
  }
  // Presses "Cancela", confirms and gives the justification in the dialog.
  // Presses "Cancela", confirms and gives the justification in the dialog; `depois`: the messages
  // the cancellation shows after the dialog.
  void cancela(ScriptedMessages& script, const QString& justificativa, const QStringList& depois = {}) {
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [justificativa](TForm& f) {
      auto& d = static_cast<TF_eDocCancelamento&>(f);
      d.MemoJustificativaCancelamento->setText(justificativa);
      d.B_Sair->click();
    });
    for (const QString& m : depois)
      script.expectMessage(m);
    form->btnCancela->Click();
  }
};

TEST_F(EdocCancelamentoTest, AcceptedCancellationRunsThePackageOnceAndRecordsTheCancellation) {
  const QString justificativa = u("Cliente & desistiu: preço errado");
  ScriptedMessages script;
  cancela(script, justificativa);
  EXPECT_EQ(script.verify(), QString());

  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("C"));
  EXPECT_EQ(coluna(QStringLiteral("NUMERO_PROTOCOLO_CANCELAMENTO")), QStringLiteral("9") + kChave.right(14));
  EXPECT_EQ(coluna(QStringLiteral("XML_CANCELAMENTO")),
            QStringLiteral("<procCancNFe versao=\"1.00\"><chNFe>") + kChave + QStringLiteral("</chNFe><nProt>9") +
                kChave.right(14) + QStringLiteral("</nProt></procCancNFe>"));
  EXPECT_EQ(coluna(QStringLiteral("TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')")), QStringLiteral("20/12/2026 10:30:00"));
  EXPECT_EQ(coluna(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")), justificativa);
  // One database cancellation: reason "D" (the default), reprint 0 (UTILIZA_NFE = 1), no destination.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '|' || MAX(MOTIVO_CANCELAMENTO) || '|' || MAX(REIMPRIME_NOTA) || '|' ||"
                                  " NVL(MAX(ID_RECEPCAO_FISICA), -1) || '|' || NVL(MAX(SEQUENCIAL_PEDIDO_DESTINO), -1)"
                                  " FROM ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO")),
            QStringLiteral("1|D|0|-1|-1"));

  // One request; the justification is one form value whose "&" and accents cannot add a field.
  const auto enviados = pedidos(kCancela);
  ASSERT_EQ(enviados.size(), 1);
  EXPECT_EQ(enviados[0].body, QByteArray("ChaveNota=") + kChave.toLatin1() +
                                  "&Justificativa=Cliente+%26+desistiu%3A+pre%C3%A7o+errado&CNPJ=11222333000181&Grupo=G1");
  EXPECT_TRUE(form->RichProgresso->Lines().contains(QStringLiteral("Evento registrado e vinculado a NF-e")));
}

// No transaction of the cancellation is held while the middleware cancels, while it is consulted
// and while it hands over the cancellation XML: another workstation's write goes through at once,
// and the cancellation is recorded after the answers.
TEST_F(EdocCancelamentoTest, AnotherSessionWritesWhileTheMiddlewareAnswers) {
  OutraSessao outra(path);
  QStringList escritas;
  stub.duranteRequisicao[kCancela] = [&] { escritas << QStringLiteral("cancela:") + outra.escreve(QStringLiteral("cancela")); };
  stub.duranteRequisicao[QStringLiteral("/ManagerAPIWeb/nfe/consulta")] = [&] {
    escritas << QStringLiteral("consulta:") + outra.escreve(QStringLiteral("consulta"));
  };
  ScriptedMessages script;
  cancela(script, QStringLiteral("Justificativa de quinze"));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(escritas, (QStringList{QStringLiteral("cancela:"), QStringLiteral("consulta:"), QStringLiteral("consulta:")}));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE USUARIO = 'OUTRA'")), QStringLiteral("3"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 10")),
            QStringLiteral("C"));
  EXPECT_EQ(cancelamentosBanco(), 1);
  EXPECT_EQ(pedidos(kCancela).size(), 1);
}

// What the database cancellation refuses is refused before the middleware is asked: nothing is sent
// and the note stays in processing with nothing of the package left.
TEST_F(EdocCancelamentoTest, ARefusalOfTheDatabaseCancellationSendsNothing) {
  exec(QStringLiteral("DROP TABLE ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO"));
  ScriptedMessages script;
  cancela(script, QStringLiteral("Justificativa de quinze"),
          {u("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no "
             "campo \"Progresso\" !")});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(pedidos(kCancela).size(), 0);
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("P"));
  EXPECT_EQ(coluna(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")), QString());
}

TEST_F(EdocCancelamentoTest, FailedCancellationsRollBackAndLeaveTheNoteInProcessing) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    bool caixaErro;
  } casos[] = {
      {"consult still authorised", [&] { stub.cancelamentoSemEfeito << kChave; }, false},
      {"middleware exception",
       [&] { stub.falharComExcecao(kCancela, QStringLiteral("EspdManNFeException"), QStringLiteral("Rejeicao: prazo vencido")); },
       true},
      {"HTTP 500", [&] { stub.falharComStatus(kCancela, 500); }, true},
  };
  for (const Caso& c : casos) {
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A', JUSTIFICATIVA_CANCELAMENTO = NULL"));
    stub.normalizar(kCancela);
    stub.cancelamentoSemEfeito.clear();
    stub.limparRequisicoes();
    c.prepara();
    ScriptedMessages script;
    QStringList depois;
    if (c.caixaErro)
      depois << u("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no "
                  "campo \"Progresso\" !");
    cancela(script, QStringLiteral("Justificativa de quinze"), depois);
    EXPECT_EQ(script.verify(), QString()) << c.nome;
    EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("P")) << c.nome;
    EXPECT_EQ(coluna(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")), QString()) << c.nome;
    EXPECT_EQ(cancelamentosBanco(), 0) << c.nome;
    EXPECT_EQ(pedidos(kCancela).size(), 1) << c.nome;
    if (c.caixaErro) {
      const int ultima = int(form->RichProgresso->Lines().size()) - 1;
      EXPECT_EQ(form->RichProgresso->lineColor(ultima), clRed) << c.nome;
    }
  }
}

TEST_F(EdocCancelamentoTest, FailingRecordOfTheCancellationRollsThePackageBack) {
  // The middleware cancels, but its date cannot be stored: the database side must not stay done
  // on a note left in processing (a later "Resolve" would run it a second time).
  stub.dataCancelamento = QStringLiteral("sem data");
  ScriptedMessages script;
  cancela(script, QStringLiteral("Justificativa de quinze"),
          {u("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em vermelho no "
             "campo \"Progresso\" !")});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("P"));
  EXPECT_EQ(coluna(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")), QString());
  EXPECT_EQ(cancelamentosBanco(), 0);
  EXPECT_EQ(pedidos(kCancela).size(), 1);
}

TEST_F(EdocCancelamentoTest, SelectionChecksStopBeforeAnythingIsWritten) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    QStringList mensagens;
  } casos[] = {
      {"note not authorised", [&] { exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P'")); },
       {u("Não é permitido o cancelamento da(s) nota(s) 10 pois somente é permitido o cancelamento de notas fiscais Autorizadas! ")}},
      {"return occurrence",
       [&] {
         exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, SEQUENCIAL_PEDIDO)"
                             " VALUES (1, 800)"));
       },
       {u("Nota fiscal [00000010] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"),
        QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}},
      {"issued in SCAN", [&] { exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 3")); },
       {u("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em Contigência SCAN ")}},
  };
  for (const Caso& c : casos) {
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A', FORMA_EMISSAO = 1"));
    exec(QStringLiteral("DELETE FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM"));
    c.prepara();
    form->Q_NFe.close();
    form->Q_NFe.open();
    ScriptedMessages script;
    for (const QString& m : c.mensagens)
      script.expectMessage(m);
    form->btnCancela->Click();
    EXPECT_EQ(script.verify(), QString()) << c.nome;
    EXPECT_EQ(pedidos(kCancela).size(), 0) << c.nome;
    EXPECT_EQ(cancelamentosBanco(), 0) << c.nome;
  }
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("A"));
}

TEST_F(EdocCancelamentoTest, ManifestInForceBlocksTheCancellation) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_MDFE) VALUES (1, 1, 'D')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA_FISCAL) VALUES (1, 1, 10)"));
  struct Caso {
    const char* situacao;
    bool cancela;
  } casos[] = {{"A", false}, {"E", false}, {"D", true}, {"C", true}};
  for (const Caso& c : casos) {
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
    exec(QStringLiteral("DELETE FROM ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO"));
    documento(kChave, QStringLiteral("AUTORIZADA"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = :s"), {{QStringLiteral("s"), QString::fromLatin1(c.situacao)}});
    form->Q_NFe.close();
    form->Q_NFe.open();
    ScriptedMessages script;
    QStringList depois;
    if (!c.cancela)
      depois << u("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"") +
                    scalar(QStringLiteral("SELECT ZORDA_NFE.DESCRICAO_SITUACAO(SITUACAO_MDFE) FROM ZORDA_FIS.MDFE")) +
                    QStringLiteral("\"!");
    cancela(script, QStringLiteral("Justificativa de quinze"), depois);
    EXPECT_EQ(script.verify(), QString()) << c.situacao;
    EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), c.cancela ? QStringLiteral("C") : QStringLiteral("A")) << c.situacao;
    EXPECT_EQ(cancelamentosBanco(), c.cancela ? 1 : 0) << c.situacao;
  }
}

TEST_F(EdocCancelamentoTest, JustificationNeedsFifteenCharactersAndLeavingCancelsNothing) {
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"), mrYes);
  script.expectModal(QStringLiteral("TF_eDocCancelamento"), [&script](TForm& f) {
    auto& d = static_cast<TF_eDocCancelamento&>(f);
    // Outside the billing run only the justification shows.
    EXPECT_TRUE(d.pnlMotivoCancelamento->isHidden());
    EXPECT_TRUE(d.pnlRecepcaoFisica->isHidden());
    EXPECT_TRUE(d.pnlPedidoDestino->isHidden());
    EXPECT_TRUE(d.pnlDocumentosItensLeitor->isHidden());
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("A justificativa deve conter mais de 15 caracteres!"));
    d.MemoJustificativaCancelamento->setText(QStringLiteral("quatorze chars"));
    d.B_Sair->click();
    EXPECT_FALSE(d.isHidden());
    d.SpeedButton3->click();
  });
  form->btnCancela->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("A"));
  EXPECT_EQ(pedidos(kCancela).size(), 0);
  EXPECT_EQ(cancelamentosBanco(), 0);
}

// The billing run's cancellation of an invoice whose order was shipped with the reader.
class EdocCancelamentoLeitorTest : public EdocCancelamentoTest {
 protected:
  void SetUp() override {
    EdocCancelamentoTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = 700"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO) VALUES (800, 1, 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, MODO_EMBARQUE)"
                        " VALUES (1, 800, 5, 'L')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPEDIDO) VALUES (40, 1, 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_ROMANEIO)"
                        " VALUES (900, 1, 'A', 40)"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 40 WHERE SEQUENCIAL_PEDIDO = 800"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 10)"));
    form->TabSheetNFe->setTabVisible(false);
    form->TabSheetRomaneio->setTabVisible(true);
    form->Q_NFeSelecionada.open();
  }
  void TearDown() override {
    transferenciaExpedicao = {};
    EdocCancelamentoTest::TearDown();
  }
  // Shows the dialog as gerenciaCancelamento does and hands it to the script.
  void dialogo(ScriptedMessages& script, std::function<void(TF_eDocCancelamento&)> acao) {
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [acao](TForm& f) { acao(static_cast<TF_eDocCancelamento&>(f)); });
    zorda::edoc::F_eDocCancelamento = zorda::ui::create<TF_eDocCancelamento>(form, form);
    form->gerenciaCancelamento(form->Q_NFeSelecionada);
    zorda::edoc::F_eDocCancelamento->Free();
    zorda::edoc::F_eDocCancelamento = nullptr;
  }
};

TEST_F(EdocCancelamentoLeitorTest, NewBillingNeedsTheTransferWhichIsRefusedUntilItsScreenIsInstalled) {
  ScriptedMessages script;
  dialogo(script, [&script](TF_eDocCancelamento& d) {
    EXPECT_FALSE(d.pnlMotivoCancelamento->isHidden());
    EXPECT_FALSE(d.pnlPedidoDestino->isHidden());
    d.MemoJustificativaCancelamento->setText(QStringLiteral("Faturar de novo no pedido 900"));
        d.rdbNovoFaturamento->click();
    EXPECT_FALSE(d.btnTranferenciaExpedicao->isHidden());
    d.edtPedidoDestino->setText(QStringLiteral("900"));
    script.expectMessage(QString::fromUtf8(
        "A operação \"Transferir Expedição\" do Gerenciador e-Doc ainda não está disponível: a tela \"Exportação de Produtos "
        "Expedidos\" (TF_ExportacaoProdutosExpedidos) não está instalada."));
    d.btnTranferenciaExpedicao->click();
    script.expectMessage(QString::fromUtf8(
        "ATENÇÃO!\nNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
        "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição."));
    d.B_Sair->click();
    d.SpeedButton3->click();
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(pedidos(kCancela).size(), 0);
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("A"));
}

TEST_F(EdocCancelamentoLeitorTest, TransferThenCancelCarriesTheDestinationAndLeavingUndoesIt) {
  QStringList chamadas;
  bool desfazOk = true;
  transferenciaExpedicao.transferir = [&chamadas](TComponent*, double o, double d) {
    chamadas << QStringLiteral("transfere %1>%2").arg(o).arg(d);
    return true;
  };
  transferenciaExpedicao.desfazer = [&](TComponent*, double o, double d) {
    chamadas << QStringLiteral("desfaz %1>%2").arg(o).arg(d);
    return desfazOk;
  };
  // Leaving after a transfer undoes it; a failed undo keeps the dialog open.
  {
    ScriptedMessages script;
    dialogo(script, [&](TF_eDocCancelamento& d) {
      d.MemoJustificativaCancelamento->setText(QStringLiteral("Faturar de novo no pedido 900"));
            d.rdbNovoFaturamento->click();
      d.edtPedidoDestino->setText(QStringLiteral("800"));
      script.expectMessage(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "));
      d.edtPedidoDestinoExit(d.edtPedidoDestino);
      d.edtPedidoDestino->setText(QStringLiteral("900"));
      d.edtPedidoDestinoExit(d.edtPedidoDestino);
      script.expectMessage(u("Transferência Concluída"));
      d.btnTranferenciaExpedicao->click();
      EXPECT_TRUE(d.ckbRealizaTransferencia->Checked());
      desfazOk = false;
      d.SpeedButton3->click();
      EXPECT_FALSE(d.isHidden());
      desfazOk = true;
      d.SpeedButton3->click();
    });
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(chamadas, (QStringList{QStringLiteral("transfere 800>900"), QStringLiteral("desfaz 800>900"),
                                   QStringLiteral("desfaz 800>900")}));
  EXPECT_EQ(pedidos(kCancela).size(), 0);
  // Confirmed after the transfer: the destination goes to the database cancellation.
  chamadas.clear();
  {
    ScriptedMessages script;
    dialogo(script, [&](TF_eDocCancelamento& d) {
      d.MemoJustificativaCancelamento->setText(QStringLiteral("Faturar de novo no pedido 900"));
            d.rdbNovoFaturamento->click();
      d.edtPedidoDestino->setText(QStringLiteral("900"));
      script.expectMessage(u("Transferência Concluída"));
      d.btnTranferenciaExpedicao->click();
      d.B_Sair->click();
    });
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("transfere 800>900")});
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("C"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT MOTIVO_CANCELAMENTO || '|' || SEQUENCIAL_PEDIDO_DESTINO || '|' || NVL(ID_RECEPCAO_FISICA, -1)"
                                  " FROM ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO")),
            QStringLiteral("N|900|-1"));
}

TEST_F(EdocCancelamentoTest, CancelledNFSeIsRecordedCancelledWithoutProtocol) {
  form->TabSheetNFSe->setTabVisible(true);
  form->PageControl1->setActivePage(form->TabSheetNFSe);
  ScriptedMessages script;
  cancela(script, u("Serviço não prestado ao cliente"));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(pedidos(kCancela).isEmpty());
  const auto nfse = pedidos(QStringLiteral("/ManagerAPIWeb/nfse/cancela"));
  ASSERT_EQ(nfse.size(), 1);
  QStringList campos;
  for (const auto& [nome, valor] : StubManagerEdoc::camposForm(nfse[0]))
    if (nome != QLatin1String("CNPJ"))
      campos << nome + u'=' + valor;
  EXPECT_EQ(campos, (QStringList{QStringLiteral("NomeCidade=Cidade"), QStringLiteral("SerieRPS=1"), QStringLiteral("NumRPS=10"),
                                 QStringLiteral("IDIntegracao=10"), QStringLiteral("Grupo=G1")}));
  // The middleware's answer is taken as a cancellation: 'C' with the server's date, no protocol, the
  // package run once.
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("C"));
  EXPECT_EQ(coluna(QStringLiteral("NUMERO_PROTOCOLO_CANCELAMENTO")), QString());
  EXPECT_EQ(coluna(QStringLiteral("TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI')")),
            scalar(QStringLiteral("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY HH24:MI') FROM DUAL")));
  EXPECT_EQ(cancelamentosBanco(), 1);
  EXPECT_EQ(form->RichProgresso->Lines().last(), QStringLiteral("Cancelamento de NFSe feito com sucesso!"));
}

// ---------------------------------------------------------------- Resolve

class EdocResolveTest : public EdocCancelamentoTest {
 protected:
  void SetUp() override {
    EdocCancelamentoTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P', NUMERO_PROTOCOLO = NULL"));
    form->Q_NFe.close();
    form->Q_NFe.open();
  }
};

TEST_F(EdocResolveTest, NoteWithoutKeyReturnsToTypingWithoutAskingTheMiddleware) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = NULL"));
  form->Q_NFe.close();
  form->Q_NFe.open();
  stub.limparRequisicoes();
  form->btnResolve->Click();
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("D"));
  EXPECT_EQ(form->RichProgresso->Lines().mid(0, 2), (QStringList{QStringLiteral("Resolvendo NFe..."), QStringLiteral("NFe Resolvida!!")}));
  for (const auto& r : stub.requisicoes())
    EXPECT_FALSE(r.path.contains(QLatin1String("/nfe/"))) << r.path.toStdString();
}

TEST_F(EdocResolveTest, AuthorisedInTheMiddlewareSkipsTheResolveRequest) {
  form->btnResolve->Click();
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("A"));
  EXPECT_EQ(coluna(QStringLiteral("NUMERO_PROTOCOLO")), QStringLiteral("135000000000001"));
  EXPECT_EQ(coluna(QStringLiteral("ARQUIVO_NFE")), QStringLiteral("<nfeProc/>"));
  EXPECT_EQ(pedidos(kResolve).size(), 0);
}

TEST_F(EdocResolveTest, FailingResolveDiscardsTheNoteAndReturnsItToTyping) {
  documento(kChave, QStringLiteral("RECEBIDA"));
  stub.falharComExcecao(kResolve, QStringLiteral("EspdManNFeException"), QStringLiteral("falhou"));
  form->btnResolve->Click();
  EXPECT_EQ(pedidos(kResolve).size(), 1);
  const auto descartes = pedidos(kDescarta);
  ASSERT_EQ(descartes.size(), 1);
  EXPECT_EQ(descartes[0].body, QByteArray("chaveNota=") + kChave.toLatin1());
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("D"));
  const int ultima = int(form->RichProgresso->Lines().size()) - 2;
  EXPECT_EQ(form->RichProgresso->Lines().at(ultima), QStringLiteral("EspdManNFeException falhou"));
  EXPECT_EQ(form->RichProgresso->lineColor(ultima), clRed);
}

TEST_F(EdocResolveTest, ResolveIsRefusedOutsideTheNormalMode) {
  const int fsda = form->comboModo->findText(QStringLiteral("FS-DA"), Qt::MatchContains);
  if (fsda < 0)
    GTEST_SKIP() << "no FS-DA entry in the mode box";
  form->comboModo->setCurrentIndex(fsda);
  ScriptedMessages script;
  script.expectMessage(u("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
  form->resolverNFeFacade(form->selecionarNFe());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("P"));
  EXPECT_TRUE(stub.requisicoes().isEmpty() || pedidos(kResolve).isEmpty());
}

EDOC_TEST_MAIN
