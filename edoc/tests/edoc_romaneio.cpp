// The load tab after and around a send: the trips handed to route monitoring, traceability and the
// trip-monitoring screen (through the transport integrations' seams), the pallet voucher, and the
// undoing of a load's billing.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "framework/services/Webhooks_API_Reclassificacao.h"
#include "framework/services/tests/reclassificacaocarga.h"
#include "framework/tests/outrasessao.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/scripted.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {
QByteArray png(int lado) {
  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "PNG");
  return b;
}
}  // namespace

class EdocRomaneioTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(50, QStringLiteral("A"));
    chave50 = chaveDaNota(50);
    itemDoValor(50);
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CIDADE, FONE, CGC) VALUES (9, 'Cliente Nove', 'Bauru',"
                        " '1433334444', '22.333.444/0001-81')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, UTILIZA_SISTEMA_MONITORAMENTO)"
                        " VALUES (8, 'Transportes Rapidos', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA)"
                        " VALUES (900, 1, 8)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " DATA_EMBARQUE) VALUES (800, 1800, 1, 9, 900, DATE '2026-12-18')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_CLIENTE, CODIGO_EMPRESA, SITUACAO, ID_NOTA_FISCAL) VALUES (700, 50, 800, 900, 9, 1, 'I', 50)"));
    abreNaNota(50)->configurarConexao();
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 50)"));
    form->Q_NFeSelecionada.open();
  }
  void TearDown() override {
    setIntegracoesTransporte(&app, {});
    setIntegracaoMonitoramentoViagem(&app, {});
    EdocTest::TearDown();
  }
  QString chave50;
};

// ---------------------------------------------------------------- monitoring

class EdocMonitoramentoTest : public EdocRomaneioTest {
 protected:
  void SetUp() override {
    EdocRomaneioTest::SetUp();
    TIntegracoesTransporte t;
    t.enviarViagem = [this](double empresa, double romaneio, bool grava) {
      chamadas << QStringLiteral("envio %1 %2 %3").arg(empresa).arg(romaneio).arg(grava);
      TRetornoMonitoramento r;
      r.codigo = codigo;
      r.mensagem = QStringLiteral("%1 - Viagem registrada").arg(codigo);
      return r;
    };
    t.cancelarViagem = [this](const QString& protocolo, const QString& romaneio, const QString& motivo, bool grava, double empresa) {
      chamadas << QStringLiteral("cancela %1 %2 [%3] %4 %5").arg(protocolo, romaneio, motivo).arg(grava).arg(empresa);
      TRetornoMonitoramento r;
      r.codigo = codigo;
      r.mensagem = QStringLiteral("%1 - Viagem cancelada").arg(codigo);
      return r;
    };
    t.enviarSafeTrace = [this](double, double romaneio, bool) {
      chamadas << QStringLiteral("safetrace %1").arg(romaneio);
      if (falhaSafeTrace)
        throw Error(QStringLiteral("Falha no envio do XML. Erro: recusado"));
    };
    setIntegracoesTransporte(&app, t);
  }
  QStringList chamadas;
  int codigo = 4711;
  bool falhaSafeTrace = false;
};

TEST_F(EdocMonitoramentoTest, RouteMonitoringRegistersQualifyingLoadsOnce) {
  struct Caso {
    const char* nome;
    const char* preparo;
    bool envia;
  } casos[] = {
      {"pending registration", "UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = NULL", true},
      {"registered already", "UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A'", false},
      {"registered by hand", "UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'M'", false},
      {"a note not invoiced yet", "BEGIN UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'P';"
                                  " INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA)"
                                  " VALUES (701, 900, 1); END;",
       false},
      {"carrier without monitoring", "BEGIN DELETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 701;"
                                     " UPDATE ZORDA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = NULL; END;",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QString::fromUtf8(c.preparo));
    chamadas.clear();
    form->RichProgresso->Clear();
    form->enviarXMLViagemMonitoramento();
    EXPECT_EQ(chamadas, c.envia ? QStringList{QStringLiteral("envio 1 900 1")} : QStringList());
    EXPECT_EQ(form->RichProgresso->Lines(),
              c.envia ? (QStringList{QStringLiteral(" "), QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 900"),
                                     QStringLiteral("Envio do XML Concluído!"), QStringLiteral("4711 - Viagem registrada")})
                      : QStringList());
  }
  // A refused registration is one red line; the load stays for the next send.
  exec(QStringLiteral("UPDATE ZORDA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1"));
  codigo = -1;
  form->RichProgresso->Clear();
  form->enviarXMLViagemMonitoramento();
  EXPECT_EQ(form->RichProgresso->Lines().last(), QStringLiteral("Erro: -1 - Viagem registrada"));
  EXPECT_EQ(form->RichProgresso->lineColor(2), clRed);
}

TEST_F(EdocMonitoramentoTest, ATranshipmentGoesUnderItsMasterLoad) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, POSSUI_ROMANEIO_TRANSBORDO)"
                      " VALUES (890, 1, 8, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET TRANSBORDO_CARGA = 1, SEQUENCIAL_ROMANEIO_MESTRE = 890 WHERE SEQUENCIAL_ROMANEIO = 900"));
  form->enviarXMLViagemMonitoramento();
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("envio 1 890 1")});
}

TEST_F(EdocMonitoramentoTest, ARegisteredTripIsCancelledWhenNoInvoiceIsLeft) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'A', PROTOCOLO_ENVIO_MONI = '4711'"));
  form->cancelarIntegracaoViagem();
  EXPECT_TRUE(chamadas.isEmpty());  // its invoice is still valid
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'C'"));
  form->cancelarIntegracaoViagem();
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("cancela 4711 900 [] 1 1")});
  EXPECT_EQ(form->RichProgresso->Lines(),
            (QStringList{QString(), QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."),
                         QStringLiteral("Integração Viagem Cancelada! 4711 - Viagem cancelada"), QStringLiteral("4711 - Viagem cancelada")}));
}

TEST_F(EdocMonitoramentoTest, ASafeTraceFailureWritesNoLine) {
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1"));
  form->enviarXMLSafeTrace();
  EXPECT_EQ(form->RichProgresso->Lines(),
            (QStringList{QStringLiteral(" "), QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 900"),
                         QStringLiteral("Envio do XML Concluído!")}));
  falhaSafeTrace = true;
  form->RichProgresso->Clear();
  form->enviarXMLSafeTrace();
  EXPECT_EQ(form->RichProgresso->Lines(),
            (QStringList{QStringLiteral(" "), QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: 900")}));
  EXPECT_EQ(chamadas, (QStringList{QStringLiteral("safetrace 900"), QStringLiteral("safetrace 900")}));
}

TEST_F(EdocMonitoramentoTest, ASafeTraceSendWithoutTheIntegrationSaysSo) {
  // No integration installed records nothing of its own: the log says what is missing, once.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1"));
  TIntegracoesTransporte semSafeTrace = integracoesTransporte();
  semSafeTrace.enviarSafeTrace = nullptr;
  setIntegracoesTransporte(&app, semSafeTrace);
  form->enviarXMLSafeTrace();
  EXPECT_EQ(form->RichProgresso->Lines(),
            QStringList{QStringLiteral("A operação \"Envia\" do Gerenciador e-Doc ainda não está disponível: a integração de "
                                       "monitoramento de viagens (PatchFaturamento) não está instalada.")});
  EXPECT_EQ(form->RichProgresso->lineColor(0), clRed);
  EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(EdocMonitoramentoTest, RouteMonitoringIsTheSwitchWithTheRavexLayout) {
  struct Caso {
    const char* parametros;
    bool rota;
  } casos[] = {
      {"UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R'", true},
      {"UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'T'", false},
      {"UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'A'", false},
      {"UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = NULL", false},
      {"UTILIZA_MONITORAMENTO_VIAGEM = 0, LAYOUT_INTEGRACAO = 'R'", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parametros);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET %1").arg(QString::fromUtf8(c.parametros)));
    form->setarMonitoramento();
    EXPECT_EQ(form->utilizaSistemaMonitoramento, c.rota);
  }
}

TEST_F(EdocMonitoramentoTest, TheSendHandsItsLoadOnAfterTheAnswers) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D', TIPO_DOCUMENTO = 1, NOME_DEST = 'Cliente Nove',"
                      " DEST_CNPJ = '22333444000181', SEQUENCIAL_NOTA = 700, DATA_EMISSAO = SYSDATE"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R', INTEGRA_SAFE_TRACE = 1"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1"));
  form->setarMonitoramento();  // as the entry reads them
  form->Q_NFeSelecionada.close();
  form->Q_NFeSelecionada.open();
  form->enviarNFeFacade(form->Q_NFeSelecionada);
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")), QStringLiteral("A"));
  // Route monitoring, then traceability; the screen's layouts are not this company's.
  EXPECT_EQ(chamadas, (QStringList{QStringLiteral("envio 1 900 1"), QStringLiteral("safetrace 900")}));
  const QStringList log = form->RichProgresso->Lines();
  EXPECT_LT(log.indexOf(QStringLiteral("NFe: 50 : Autorizado o uso da NF-e")),
            log.indexOf(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 900")));
  EXPECT_EQ(log.last(), QStringLiteral("Envio do XML Concluído!"));
}

TEST_F(EdocMonitoramentoTest, TheTripMonitoringScreenTakesTheLoadsOfItsLayouts) {
  QStringList telas;
  setIntegracaoMonitoramentoViagem(&app, [&](TComponent* owner, int empresa, double romaneio) {
    telas << QStringLiteral("%1 %2 %3").arg(owner == form).arg(empresa).arg(romaneio);
    TEnvioMonitoramentoViagem e;
    e.vViagemFaturada = romaneio == 900;
    e.memoRetorno = QStringLiteral("Viagem %1 integrada").arg(romaneio);
    return e;
  });
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  for (const char* layout : {"R", "T", "A"}) {
    SCOPED_TRACE(layout);
    telas.clear();
    form->RichProgresso->Clear();
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = '%1'").arg(QLatin1String(layout)));
    const bool tela = qstrcmp(layout, "R") != 0;
    EXPECT_EQ(form->monitoramentoViagemIntegrado(), tela);
    form->integrarMonitoramentoViagem();
    EXPECT_EQ(telas, tela ? QStringList{QStringLiteral("1 1 900")} : QStringList());
    EXPECT_EQ(form->RichProgresso->Lines(),
              tela ? (QStringList{QStringLiteral("Iniciando Integração"), QStringLiteral(" "),
                                  QStringLiteral("Envio da Integração Concluída!"), QStringLiteral("Viagem 900 integrada")})
                   : QStringList());
  }
  // A numeric status 0 counts as not integrated; another one does not.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '0'"));
  telas.clear();
  form->integrarMonitoramentoViagem();
  EXPECT_EQ(telas.size(), 1);
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '2'"));
  telas.clear();
  form->integrarMonitoramentoViagem();
  EXPECT_TRUE(telas.isEmpty());
}

// ---------------------------------------------------------------- pallet voucher

class EdocValePalletTest : public EdocRomaneioTest {
 protected:
  void SetUp() override {
    EdocRomaneioTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Frigorifico Estrela Ltda', LOGOTIPO = :l WHERE CODIGO_EMPRESA = 1"),
         {{QStringLiteral("l"), png(2)}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) VALUES (1, 800, 6)"));
  }
  std::shared_ptr<zorda::printing::ReportPages> vale() {
    zorda::printing::ScriptedPrintDialogs dialogos;
    form->exibirValePallet(50);
    return dialogos.reportPreviews.isEmpty() ? nullptr : dialogos.reportPreviews.first();
  }
};

TEST_F(EdocValePalletTest, FourCopiesOnTwoPages) {
  const auto v = vale();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->pages.size(), 2);
  const auto vias = [](const zorda::printing::ReportPage& p) {
    QStringList r;
    for (const auto* i : p.findAll(QStringLiteral("ppDBTextVia")))
      r << i->text;
    return r;
  };
  EXPECT_EQ(vias(v->pages.at(0)), (QStringList{QStringLiteral("1º Via: Cliente"), QStringLiteral("2º Via: Cliente")}));
  EXPECT_EQ(vias(v->pages.at(1)), (QStringList{QStringLiteral("1º Via: Transportadora"), QStringLiteral("2º Via: Transportadora")}));
  const auto& p = v->pages.at(0);
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextRAZAO_SOCIAL_EMPRESA"))->text, QStringLiteral("1 - Frigorifico Estrela Ltda"));
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextRAZAO_SOCIAL_TRANSPORTADORA"))->text, QStringLiteral("Transportes Rapidos"));
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextDirDATA_EMBARQUE"))->text, QStringLiteral("18/12/2026"));
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextDirQUANTIDADE_PALLET"))->text, QStringLiteral("6"));
  // The document number and its bar code carry the note's access key.
  EXPECT_EQ(p.find(QStringLiteral("ppDBTextDirCODBARRA"))->text, chave50);
  EXPECT_EQ(p.find(QStringLiteral("ppDBBarCode1"))->text, chave50);
  // The customer's declaration names the supplier up to its first blank.
  EXPECT_TRUE(p.find(QStringLiteral("ppDBMemoCliente"))->text.startsWith(
      QStringLiteral("Declaro que recebi do fornecedor Frigorifico  a quantidade de paletes aqui informada")));
  EXPECT_EQ(p.find(QStringLiteral("ppImage9"))->image.size(), QSize(2, 2));
  // The customer's columns as registered (the CGC is not printed).
  ASSERT_TRUE(form->Q_ValePallet && form->Q_ValePallet->isActive());
  EXPECT_EQ(form->Q_ValePallet->fieldByName(QStringLiteral("CNPJ_CLIENTE")).asString(), QStringLiteral("22.333.444/0001-81"));
  EXPECT_EQ(form->Q_ValePallet->fieldByName(QStringLiteral("FONE_CLIENTE")).asString(), QStringLiteral("1433334444"));
}

TEST_F(EdocValePalletTest, NoPalletsNoVoucherAndALogoLoadedOnce) {
  ASSERT_NE(vale(), nullptr);
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Estrela', LOGOTIPO = :l"), {{QStringLiteral("l"), png(3)}});
  const auto v = vale();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->pages.at(0).find(QStringLiteral("ppImage9"))->image.size(), QSize(2, 2));
  EXPECT_TRUE(v->pages.at(0).find(QStringLiteral("ppDBMemoCliente"))->text.startsWith(
      QStringLiteral("Declaro que recebi do fornecedor  a quantidade")));
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.CONTROLE_PALLET"));
  EXPECT_EQ(vale(), nullptr);
  // A cancelled invoice has none either.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, QUANTIDADE_PALLET) VALUES (2, 800, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'C'"));
  EXPECT_EQ(vale(), nullptr);
}

// ---------------------------------------------------------------- undoing the billing

class EdocDesfazerTest : public EdocRomaneioTest {
 protected:
  void SetUp() override {
    EdocRomaneioTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D'"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  }
  // A second load of the list, 910 in the given situation, with its order 810 and invoice 710 of
  // note 51 (number 99, after load 900's note in the list's order).
  void segundaCarga(const QString& situacao) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SITUACAO) VALUES (910, 1, %1)").arg(situacao));
    nota(51, QStringLiteral("D"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 99 WHERE ID_NOTA_FISCAL = 51"));
    chaveDaNota(51);
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO) VALUES (810, 1, 910)"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA,"
                        " SITUACAO, ID_NOTA_FISCAL) VALUES (710, 810, 910, 1, 'G', 51)"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 910)"));
  }
  int notas() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO IN (900, 910)")).toInt(); }
  // "Desfazer Faturamento" on the load tab as the billing run opens it; the error it raises, if any.
  // mensagens: what the click is expected to ask and show, registered after the screen's show.
  QString desfaz(ScriptedMessages& script, const std::function<void()>& mensagens, const std::function<void()>& antes = {}) {
    QString erro;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      if (antes)
        antes();
      mensagens();
      try {
        form->btnDesfazer->Click();
      } catch (const EAbort&) {
        erro = QStringLiteral("abort");
      } catch (const std::exception& e) {
        erro = exceptionText(e);
      }
    });
    form->Q_NFe.close();  // the billing run's entry lists only the loads
    form->gerenciarRomaneio();
    return erro;
  }
};

TEST_F(EdocDesfazerTest, UndoTakesBackTheLoadAndGivesTheIcmsStUnitsBack) {
  // Inbound item 600/77 supplied 10 units: 4 to this invoice, 5 to another one.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (600, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
                      " VALUES (1, 600, 77, 10)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA,"
                      " CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (1, 690, 600, 77, 5, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA,"
                      " CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (2, 700, 600, 77, 4, 1)"));
  ScriptedMessages script;
  bool habilitado = false;
  EXPECT_EQ(desfaz(script, [&] {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"), mrOk);
  }), QString());
  habilitado = form->btnEnvia->isEnabled();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(habilitado);
  EXPECT_EQ(notas(), 0);
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")), QStringLiteral("0"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT LISTAGG(ID_CONTROLE_ICMSST_RETIDO || '=' || UNIDADES_DISPONIVEIS, ',')"
                                                " WITHIN GROUP (ORDER BY 1) FROM ZORDA_VEN.CONTROLE_ICMSST_RETIDO")),
            QStringLiteral("1=5"));
}

TEST_F(EdocDesfazerTest, SentNotesAndUnselectedRedeliveriesAreAskedAbout) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
  {
    // The list pre-selects only notes in typing or processing: tick the sent one.
    ScriptedMessages script;
    EXPECT_EQ(desfaz(
                  script,
                  [&] {
                    script.expectMessage(TMsgDlgType::mtWarning,
                                         QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"), mrOk);
                  },
                  [&] { form->b_SelecionarTodosClick(form->b_SelecionarTodos); }),
              QStringLiteral("abort"));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(notas(), 1);
  // A re-delivery order of the load not selected: the question, and No leaves everything.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D'"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, REENTREGA) VALUES (801, 1, 900, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA)"
                      " VALUES (702, 801, 900, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  ScriptedMessages script;
  EXPECT_EQ(desfaz(script, [&] {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?"),
                         mrNo);
  }), QStringLiteral("abort"));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(notas(), 2);
}

TEST_F(EdocDesfazerTest, AFailureOnTheSecondLoadKeepsTheFirstUndone) {
  // Load 910's undo is refused by the package (a cancelled load): it stays billed, 900 is undone.
  segundaCarga(QStringLiteral("'C'"));
  ScriptedMessages script;
  bool habilitado = false;
  EXPECT_EQ(desfaz(script, [&] {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
  }), QStringLiteral("ORA-20001: Romaneio 910 está cancelado."));
  habilitado = form->btnEnvia->isEnabled();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(habilitado);
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 900")),
            QStringLiteral("0"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 910")),
            QStringLiteral("1"));
  EXPECT_FALSE(host.inTransaction());
}

TEST_F(EdocDesfazerTest, AFailureOnTheSecondLoadRollsBackItsGiveBack) {
  // Load 910's invoice 710 consumed units of inbound item 601/78, as invoice 790 did; its control
  // row is still referenced elsewhere, so deleting it fails after the units were given back.
  segundaCarga(QStringLiteral("NULL"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (600, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA) VALUES (601, 2)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
                      " VALUES (1, 600, 77, 10)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE)"
                      " VALUES (2, 601, 78, 20)"));
  for (const char* linha : {"1, 690, 600, 77, 5, 1", "2, 700, 600, 77, 4, 1", "3, 790, 601, 78, 6, 2", "4, 710, 601, 78, 12, 2"})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO, SEQUENCIAL_NOTA_SAIDA,"
                        " SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADES_UTILIZADAS, UNIDADES_DISPONIVEIS) VALUES (%1)")
             .arg(QLatin1String(linha)));
  exec(QStringLiteral("CREATE TABLE ZORDA_VEN.USO_CONTROLE_TESTE (ID NUMBER(10), ID_CONTROLE_ICMSST_RETIDO NUMBER(10),"
                      " CONSTRAINT FK_USO_CONTROLE_TESTE FOREIGN KEY (ID_CONTROLE_ICMSST_RETIDO)"
                      " REFERENCES ZORDA_VEN.CONTROLE_ICMSST_RETIDO (ID_CONTROLE_ICMSST_RETIDO))"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.USO_CONTROLE_TESTE (ID, ID_CONTROLE_ICMSST_RETIDO) VALUES (1, 4)"));
  ScriptedMessages script;
  const QString erro = desfaz(script, [&] {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
  });
  EXPECT_TRUE(erro.startsWith(QLatin1String("ORA-02292"))) << erro.toStdString();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(host.inTransaction());
  // Load 900 undone with its give-back (row 1: 10 - 5); load 910 billed as it was, row 3 untouched.
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 900")),
            QStringLiteral("0"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 910")),
            QStringLiteral("1"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT LISTAGG(ID_CONTROLE_ICMSST_RETIDO || '=' || UNIDADES_DISPONIVEIS, ',')"
                                                " WITHIN GROUP (ORDER BY 1) FROM ZORDA_VEN.CONTROLE_ICMSST_RETIDO")),
            QStringLiteral("1=5,3=2,4=2"));
}

// A load with reclassified items, the webhooks integration serving reclassifications, and a
// webhook that does not answer "OK": the load stays billed.
TEST_F(EdocDesfazerTest, AWebhookAnswerOtherThanOkLeavesTheLoadBilled) {
  qputenv("ZORDA_ROLE_PASSWORD", "papel");
  produtoReclassificado([&](const QString& sql) { exec(sql); });
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                      " SEQ_CONTA_CORRENTE_ENTRADA) VALUES (8001, 800, 20, 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO)"
                      " VALUES (1, 8001, 10, 5.5)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET DATA_EMISSAO = TIMESTAMP '2024-03-04 08:00:00' WHERE SEQUENCIAL_PEDIDO = 800"));
  StubHttpServer webhooks;
  webhooks.setAnswer(QStringLiteral("/hooks/reclassificacao"),
                     StubAnswer::json(500, "{\"status\":\"Erro\",\"message\":\"produto sem saldo\"}"));
  exec(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
                      " VALUES (1, 'NorvalisWebhooks', '%1', 'api', 'segredo')")
           .arg(webhooks.url(QStringLiteral("/hooks/")).toString()));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                      " STORED_PROCEDURE) VALUES (7, 1, 'Reclassificacao', 'reclassificacao')"));
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  ScriptedMessages script;
  const QString erro = desfaz(script, [&] {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
  });
  qunsetenv("ZORDA_ROLE_PASSWORD");
  EXPECT_EQ(erro, QStringLiteral("Erro ao comunicar com o WebHooks \r{\"status\":\"Erro\",\"message\":\"produto sem saldo\"}"));
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(webhooks.requestCount(), 1);
  // The load's document, announced as taken back.
  EXPECT_EQ(webhooks.lastRequest().body,
            QByteArray("{\"documento\":\"Reclassificacao\",\"operacao\":\"delete\",\"id_integracao\":900,\"dados\":"
                       "{\"codigo_empresa\":1,\"data\":\"2024-03-04 08:00:00\",\"documento\":\"ROM900\",\"itens\":"
                       "[{\"codigo_produto_origem\":10,\"codigo_almoxarifado_origem\":3,\"id_endereco_origem\":\" \","
                       "\"codigo_produto_destino\":20,\"codigo_almoxarifado_destino\":3,\"id_endereco_destino\":\" \","
                       "\"quantidade\":1,\"peso\":5.5}]}}"));
  EXPECT_FALSE(host.inTransaction());
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 900")),
            QStringLiteral("1"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 50")),
            QStringLiteral("1"));
}

// The webhook is told of the undo before its transaction starts: while the peer takes its time to
// answer, another workstation's write goes through at once, and the load is undone after the "OK".
TEST_F(EdocDesfazerTest, AnotherSessionWritesWhileTheWebhookPeerAnswers) {
  qputenv("ZORDA_ROLE_PASSWORD", "papel");
  produtoReclassificado([&](const QString& sql) { exec(sql); });
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                      " SEQ_CONTA_CORRENTE_ENTRADA) VALUES (8001, 800, 20, 7)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO)"
                      " VALUES (1, 8001, 10, 5.5)"));
  OutraSessao outra(path);
  QString escrita = QStringLiteral("o webhook não foi chamado");
  StubHttpServer webhooks;
  webhooks.setHandler(QStringLiteral("/hooks/reclassificacao"), [&](const zorda::net::testing::RecordedRequest&) {
    escrita = outra.escreve(QStringLiteral("desfazer"));
    return StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"gravado\"}");
  });
  exec(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
                      " VALUES (1, 'NorvalisWebhooks', '%1', 'api', 'segredo')")
           .arg(webhooks.url(QStringLiteral("/hooks/")).toString()));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                      " STORED_PROCEDURE) VALUES (7, 1, 'Reclassificacao', 'reclassificacao')"));
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  ScriptedMessages script;
  const QString erro = desfaz(script, [&] {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"), mrOk);
  });
  qunsetenv("ZORDA_ROLE_PASSWORD");
  EXPECT_EQ(erro, QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(escrita, QString());
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE OBSERVACAO = 'desfazer'")), QStringLiteral("1"));
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 900")),
            QStringLiteral("0"));
}

// Two selected invoices of one load with reclassified items: the load's undo is announced to the
// webhook once, not once per invoice row.
TEST_F(EdocDesfazerTest, ALoadIsAnnouncedToTheWebhookOnceHoweverManyOfItsInvoicesAreSelected) {
  qputenv("ZORDA_ROLE_PASSWORD", "papel");
  produtoReclassificado([&](const QString& sql) { exec(sql); });
  // A second order of load 900 with its invoice 701 of note 51, both orders drawing on account 7.
  nota(51, QStringLiteral("D"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 99 WHERE ID_NOTA_FISCAL = 51"));
  chaveDaNota(51);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO)"
                      " VALUES (801, 1, 9, 900)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE,"
                      " CODIGO_EMPRESA, SITUACAO, ID_NOTA_FISCAL) VALUES (701, 801, 900, 9, 1, 'G', 51)"));
  for (int item : {8001, 8002}) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                        " SEQ_CONTA_CORRENTE_ENTRADA) VALUES (%1, %2, 20, 7)")
             .arg(item)
             .arg(item == 8001 ? 800 : 801));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, PESO)"
                        " VALUES (%1, %1, 10, 5.5)")
             .arg(item));
  }
  StubHttpServer webhooks;
  webhooks.setAnswer(QStringLiteral("/hooks/reclassificacao"), StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"gravado\"}"));
  exec(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
                      " VALUES (1, 'NorvalisWebhooks', '%1', 'api', 'segredo')")
           .arg(webhooks.url(QStringLiteral("/hooks/")).toString()));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                      " STORED_PROCEDURE) VALUES (7, 1, 'Reclassificacao', 'reclassificacao')"));
  dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
  ScriptedMessages script;
  const QString erro = desfaz(script, [&] {
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"), mrOk);
  });
  qunsetenv("ZORDA_ROLE_PASSWORD");
  EXPECT_EQ(erro, QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(webhooks.requestCount(), 1);
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 900")),
            QStringLiteral("0"));
}

// "Monitoramento" on the manager as the billing run opens it: shown with route monitoring, asks
// first; No sends nothing, Yes registers the loads of the last selection.
TEST_F(EdocMonitoramentoTest, TheMonitoringButtonAsksAndRegisters) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = 'R'"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  const QString pergunta = QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?");
  ScriptedMessages script;
  bool visivel = false;
  QStringList depoisDoNao;
  QStringList log;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    visivel = !form->BtnMonitoramento->isHidden();
    form->BtnMonitoramento->click();
    depoisDoNao = chamadas;
    form->BtnMonitoramento->click();
    log = form->RichProgresso->Lines();
  });
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo).expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  form->Q_NFe.close();
  form->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(visivel);
  EXPECT_TRUE(depoisDoNao.isEmpty());
  EXPECT_EQ(chamadas, QStringList{QStringLiteral("envio 1 900 1")});
  EXPECT_TRUE(log.contains(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 900"))) << log.join(u'\n').toStdString();
}

// "Exportar para Excel" under the load list: the grid to the file the user names; with the list
// closed nothing is asked.
TEST_F(EdocRomaneioTest, TheLoadListIsExportedToASpreadsheet) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath(QStringLiteral("romaneio.xlsx"));
  ScriptedMessages script;
  bool visivel = false;
  int linhas = 0;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    visivel = !form->btnExportaRomaneioExcel->isHidden();
    linhas = form->GridRomaneio->rowCount();
    form->btnExportaRomaneioExcel->click();
    form->Q_Romaneio.close();
    form->btnExportaRomaneioExcel->click();
  });
  script.expectFile(QStringList{arquivo}).expectMessage(QStringLiteral("Exportação do grid concluída."));
  form->Q_NFe.close();
  form->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(visivel);
  EXPECT_EQ(linhas, 1);
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(2) == "PK");  // an XLSX package
}

EDOC_TEST_MAIN
