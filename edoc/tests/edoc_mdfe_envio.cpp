// The MDF-e tab's actions against the stub middleware: "Envia" (one batch, the answers applied, the
// answer log), "Resolve" (back to typing with the middleware's copy discarded, or what the middleware
// now reports), "Encerra", "Cancela" through the dialog, and "Reenvia Email".
#include "edoc/tests/edoctest.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDoc_LeituraMDFe.h"

#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/ui/scripted.h"

#include <QRegularExpression>

#include <ctime>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
const QString kResolveAviso = u("Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe "
                                "em Digitação.");
}  // namespace

class EdocMDFeEnvioTest : public EdocTest {
 protected:
  void SetUp() override {
    // The plant's time zone: Brasília, three hours behind UTC.
    fusoAnterior = qgetenv("TZ");
    qputenv("TZ", "<-03>3");
    tzset();
    EdocTest::SetUp();
  }
  void TearDown() override {
    EdocTest::TearDown();
    if (fusoAnterior.isEmpty())
      qunsetenv("TZ");
    else
      qputenv("TZ", fusoAnterior);
    tzset();
  }
  // A manifest of company 1 issued on 18/12/2026 in the normal form; its key, unless given, made of
  // its row as the authority rebuilds it (cMDF is the manifest's id).
  void mdfe(int id, int numero, const QString& situacao, const QString& chave = QString(), int romaneio = 0) {
    const QString k = chave.isEmpty() ? zorda::rotinas::MontaChaveAcesso({QStringLiteral("35"), QDate(2026, 12, 18),
                                                                          QStringLiteral("11222333000181"), 58, 1, numero, 1,
                                                                          QString::number(id)})
                                      : chave;
    chaves_.insert(numero, k);
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, SITUACAO_FECHAMENTO,"
                        " FORMA_EMISSAO, TIPO_EMITENTE, MODELO_CODIGO_DOCUMENTO, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, DATA_EMISSAO,"
                        " EMITENTE_CNPJ, EMITENTE_RAZAO_SOCIAL,"
                        " EMITENTE_ID_ENTIDADE, VEICULO1_PLACA, TOTAL_VALOR_MERCADORIA_TRANSP, EMITENTE_UF_CODIGO_IBGE,"
                        " EMITENTE_MUNICIPIO_CODIGO, NUMERO_PROTOCOLO, SEQUENCIAL_ROMANEIO, TIPO_AMBIENTE)"
                        " VALUES (:i, 1, :n, '1', :s, 'F', 1, 2, '58', :k, SUBSTR(:k, 44, 1),"
                        " TO_DATE('18/12/2026 09:00:00', 'DD/MM/YYYY HH24:MI:SS'), '11222333000181', 'Empresa 1', 500, 'ABC1D23', 12345.6,"
                        " 35, 3550308, '135260000000777', :r, 2)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), numero}, {QStringLiteral("s"), situacao},
          {QStringLiteral("k"), k},
          {QStringLiteral("r"), romaneio ? QVariant(romaneio) : QVariant()}});
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, :i)"), {{QStringLiteral("i"), id}});
  }
  // A manifest the middleware knows as authorised.
  void autorizadoNoManager(int numero) {
    auto& d = stub.documentos[chaveMDFe(numero)];
    d[QStringLiteral("situacao")] = QStringLiteral("AUTORIZADA");
    d[QStringLiteral("cstat")] = QStringLiteral("100");
    d[QStringLiteral("motivo")] = QStringLiteral("Autorizado o uso do MDF-e");
    d[QStringLiteral("nmdf")] = QString::number(numero);
  }
  QString valor(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  QString situacao(int id) {
    return valor(QStringLiteral("SELECT SITUACAO_MDFE || '/' || FORMA_EMISSAO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = %1").arg(id));
  }
  void marca(const QList<int>& ids) {
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    for (int id : ids) {
      ASSERT_TRUE(form->Q_MDFe.locate(QStringLiteral("ID_MDFE"), id));
      form->Q_MDFe.edit();
      form->Q_MDFe.fieldByName(QStringLiteral("SEL")).setValue(1);
      form->Q_MDFe.post();
    }
  }
  QList<zorda::net::testing::RecordedRequest> pedidos(const char* caminho) {
    QList<zorda::net::testing::RecordedRequest> l;
    for (const auto& r : stub.requisicoes())
      if (r.path == QLatin1String("/ManagerAPIWeb/") + QLatin1String(caminho))
        l << r;
    return l;
  }
  QString campo(const zorda::net::testing::RecordedRequest& r, const QString& nome) {
    for (const auto& [n, v] : StubManagerEdoc::camposForm(r))
      if (n == nome)
        return v;
    return QStringLiteral("<ausente>");
  }
  QStringList log() const { return form->RichProgresso->Lines(); }
  // Runs f on the open manager, the status button enabled so that each action queries the status.
  template <typename F>
  void naTela(F&& f) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { f(script); });
    abre()->gerenciarMDFe();
    EXPECT_EQ(script.verify(), QString());
  }
  // The key manifest numero was inserted with.
  QString chaveMDFe(int numero) const { return chaves_.value(numero); }
  QHash<int, QString> chaves_;
  QByteArray fusoAnterior;
};

TEST_F(EdocMDFeEnvioTest, ABatchIsPostedOnceAndItsAnswersApplied) {
  mdfe(1, 91, QStringLiteral("D"));
  mdfe(2, 92, QStringLiteral("D"));
  stub.respostaPorChave[chaveMDFe(92)] = {StubManagerEdoc::Desfecho::Rejeitada, QStringLiteral("Rejeicao: RNTRC invalido")};
  naTela([&](ScriptedMessages& script) {
    stub.limparRequisicoes();
    form->btnEnvia->Click();
    // One batch: "Formato=tx2", then both manifests, each with the same batch number.
    const auto envios = pedidos("mdfe/envia");
    ASSERT_EQ(envios.size(), 1);
    const QString arquivo = campo(envios.first(), QStringLiteral("arquivo"));
    EXPECT_TRUE(arquivo.startsWith(QStringLiteral("Formato=tx2\r\nincluirenviMDFe\r\nidLote="))) << arquivo.left(80).toStdString();
    EXPECT_EQ(arquivo.count(QStringLiteral("incluirenviMDFe\r\n")), 2);
    const QRegularExpression lote(QStringLiteral("\r\nidLote=(\\d+)\r\n"));
    QStringList lotes;
    for (auto it = lote.globalMatch(arquivo); it.hasNext();)
      lotes << it.next().captured(1);
    ASSERT_EQ(lotes.size(), 2);
    EXPECT_EQ(lotes[0], lotes[1]);
    // Each manifest the answer names is consulted once.
    EXPECT_EQ(pedidos("mdfe/consulta").size(), 4);  // the two answers, and the XML of each
    EXPECT_EQ(situacao(1), QStringLiteral("A/1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_PROTOCOLO || ' ' || TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') || ' ' ||"
                                   " ARQUIVO_MDFE || ' ' || USUARIO_TRANSMISSAO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 1")),
              QStringLiteral("135260000000001 18/12/2026 10:00:00 <mdfeProc versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe") +
                  chaveMDFe(91) + QStringLiteral("\"/></MDFe></mdfeProc> ") + valor(QStringLiteral("SELECT TRIM(USER) FROM DUAL")));
    // The rejected one stays in processing.
    EXPECT_EQ(situacao(2), QStringLiteral("P/1"));
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe: 91 : Resultado: 100  Autorizado o uso do MDF-e")));
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe: 92 : Resultado: 539  Rejeicao: RNTRC invalido")));
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe 92 adicionado ao lote.")));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE FORM = 'F_eDoc' AND ACTION = 'insert'"
                                   " AND OBSERVACAO LIKE 'Retorno MDFE - 92 - 135260000000001,%'")),
              QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE OBSERVACAO LIKE 'Consulta MDFE - 92 - %'")),
              QStringLiteral("2"));

    // "Resolve" of the rejected one: the consult says rejected, so back to typing and the copy discarded.
    marca({2});
    stub.limparRequisicoes();
    form->btnResolve->Click();
    EXPECT_EQ(situacao(2), QStringLiteral("D/1"));
    ASSERT_EQ(pedidos("mdfe/descarta").size(), 1);
    EXPECT_EQ(campo(pedidos("mdfe/descarta").first(), QStringLiteral("chaveNota")), chaveMDFe(92));
    EXPECT_TRUE(pedidos("mdfe/resolve").isEmpty());
    EXPECT_FALSE(stub.documentos.contains(chaveMDFe(92)));

    // In typing now: "Resolve" refuses and sends nothing; "Envia" of an issued one refuses.
    stub.limparRequisicoes();
    script.expectMessage(TMsgDlgType::mtWarning, kResolveAviso);
    form->btnResolve->Click();
    marca({1});
    script.expectMessage(TMsgDlgType::mtWarning,
                         u("Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em "
                           "Processamento."));
    form->btnEnvia->Click();
    EXPECT_TRUE(pedidos("mdfe/envia").isEmpty());
    EXPECT_TRUE(pedidos("mdfe/resolve").isEmpty());
  });
}

TEST_F(EdocMDFeEnvioTest, ResolveAppliesWhatTheMiddlewareNowReports) {
  struct Caso {
    const char* nome;
    StubManagerEdoc::Desfecho desfecho;
    const char* motivo;
    const char* excecao;  // the resolve request's exception, if any
    const char* depois;
    int resolves, descartes;
  } casos[] = {
      // Still processing at the authority: resolved and authorised by the middleware.
      {"lote em processamento", StubManagerEdoc::Desfecho::LoteEmProcessamento, "", nullptr, "A/1", 1, 0},
      // A date after the reception, in mixed case, counts as processing: resolved, nothing discarded.
      {"posterior", StubManagerEdoc::Desfecho::Rejeitada, "Rejeicao: Data de emissao Posterior A Data/Hora de recebimento", nullptr,
       "P/1", 1, 0},
      // A failing resolve puts the manifest back in typing and discards the middleware's copy ...
      {"falha", StubManagerEdoc::Desfecho::LoteEmProcessamento, "", "EspdManTimeoutException", "D/1", 1, 1},
      // ... unless the middleware does not know it (the MDF-e's own exception or the CT-e's).
      {"desconhecido", StubManagerEdoc::Desfecho::LoteEmProcessamento, "", "EspdManMDFeHandleNotFoundException", "D/1", 1, 0},
      {"desconhecido cte", StubManagerEdoc::Desfecho::LoteEmProcessamento, "", "EspdManCTeHandleNotFoundException", "D/1", 1, 0},
  };
  int numero = 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++numero;
    mdfe(numero, numero, QStringLiteral("D"));
  }
  naTela([&](ScriptedMessages&) {
    int n = 100;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      ++n;
      stub.respostaPorChave[chaveMDFe(n)] = {c.desfecho, QString::fromUtf8(c.motivo)};
      marca({n});
      form->btnEnvia->Click();
      ASSERT_EQ(situacao(n), QStringLiteral("P/1"));
      if (c.excecao)
        stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"), QString::fromLatin1(c.excecao), QStringLiteral("falhou"));
      stub.limparRequisicoes();
      marca({n});  // the reopened list of the hand-over starts all ticked
      form->btnResolve->Click();
      stub.normalizar(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"));
      EXPECT_EQ(situacao(n), QString::fromLatin1(c.depois));
      EXPECT_EQ(pedidos("mdfe/resolve").size(), c.resolves);
      EXPECT_EQ(pedidos("mdfe/descarta").size(), c.descartes);
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE OBSERVACAO LIKE 'Resolve MDFE - %'")),
              QStringLiteral("5"));
    // Two resolved in one action, the list standing on a third, the middleware's consult answering no
    // number: each answer log row names its own manifest.
    mdfe(110, 110, QStringLiteral("P"));
    mdfe(111, 111, QStringLiteral("P"));
    mdfe(112, 112, QStringLiteral("P"));
    for (int n : {110, 111})
      stub.documentos[chaveMDFe(n)][QStringLiteral("situacao")] = QStringLiteral("ENVIADA");
    form->Q_MDFe.close();
    form->Q_MDFe.open();
    marca({110, 111});
    ASSERT_TRUE(form->Q_MDFe.locate(QStringLiteral("ID_MDFE"), 112));
    form->btnResolve->Click();
    for (const char* numero : {"110", "111"})
      EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.LOG_ZORDA WHERE OBSERVACAO LIKE 'Resolve MDFE - %1 - %'")
                          .arg(QLatin1String(numero))),
                QStringLiteral("1"))
          << numero;
  });
}

TEST_F(EdocMDFeEnvioTest, ContingencySendIsRegisteredAndKeptInProcessing) {
  // Key and protocol digits "999" do not make a line a contingency line.
  mdfe(1, 999000121, QStringLiteral("D"));
  mdfe(2, 122, QStringLiteral("D"));
  naTela([&](ScriptedMessages& script) {
    marca({1});
    form->btnEnvia->Click();
    EXPECT_EQ(situacao(1), QStringLiteral("A/1"));

    stub.modoMDFe = QStringLiteral("CONTINGENCIA");
    form->comboModo->setItemIndex(1);
    marca({2});
    // Without a reason the send refuses.
    form->ComboBoxMotivoContingencia->setText(QString());
    script.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Informe o motivo da Contingência para prosseguir! "));
    stub.limparRequisicoes();
    form->btnEnvia->Click();
    EXPECT_TRUE(pedidos("mdfe/envia").isEmpty());
    form->ComboBoxMotivoContingencia->setText(QStringLiteral("Sem internet"));
    form->btnAtualizaStatus->setEnabled(true);
    form->btnEnvia->Click();
    EXPECT_EQ(situacao(2), QStringLiteral("P/2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT CONTINGENCIA_JUSTIFICATIVA || '/' || NVL2(CONTINGENCIA_DATA, 'data', '-')"
                                   " FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 2")),
              QStringLiteral("Sem internet/data"));
    EXPECT_TRUE(log().contains(u("MDFe: 122 : Resultado: MDFe emitido em Contingência"))) << log().join(u'\n').toStdString();
    EXPECT_EQ(form->RichProgresso->lineColor(log().indexOf(u("MDFe: 122 : Resultado: MDFe emitido em Contingência"))), clGreen);
    // "Resolve" only in the normal mode.
    script.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    form->btnResolve->Click();
  });
}

// The emission form is part of the key: a manifest sent in contingency carries a key with 2 in it
// and its own check digit (the text's tpEmis and cDV); back in typing the key has form 1 again.
TEST_F(EdocMDFeEnvioTest, TheEmissionFormGoesIntoTheKey) {
  const QString normal = zorda::rotinas::MontaChaveAcesso({QStringLiteral("35"), QDate(2026, 12, 18), QStringLiteral("11222333000181"),
                                                           58, 1, 181, 1, QStringLiteral("1")});
  mdfe(1, 181, QStringLiteral("D"), normal);
  naTela([&](ScriptedMessages&) {
    form->comboModo->setItemIndex(1);
    form->ComboBoxMotivoContingencia->setText(QStringLiteral("Sem internet"));
    TMDFe m;
    m.id_mdfe = 1;
    form->setarFormaEmissaoMDFe(m);
    const QString contingencia = valor(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 1"));
    EXPECT_EQ(contingencia.left(34) + u'|' + contingencia.mid(34, 9), normal.left(34) + QStringLiteral("|2") + normal.mid(35, 8));
    EXPECT_TRUE(zorda::rotinas::ChaveAcessoValida(contingencia)) << contingencia.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT FORMA_EMISSAO || '/' || CHAVE_ACESSO_DIGITO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 1")),
              QStringLiteral("2/") + contingencia.right(1));
    form->setarSituacaoMDFeDigitacao(1);
    EXPECT_EQ(valor(QStringLiteral("SELECT FORMA_EMISSAO || '/' || CHAVE_ACESSO || '/' || CHAVE_ACESSO_DIGITO FROM ZORDA_FIS.MDFE"
                                   " WHERE ID_MDFE = 1")),
              QStringLiteral("1/") + normal + u'/' + normal.right(1));
  });
}

TEST_F(EdocMDFeEnvioTest, ALoadWithAPendingNoteIsNotSent) {
  nota(11, QStringLiteral("A"));
  nota(12, QStringLiteral("D"), 1, 2);  // in contingency: allowed
  romaneio(700, {11, 12});
  mdfe(1, 131, QStringLiteral("D"), QString(), 700);
  naTela([&](ScriptedMessages& script) {
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 12"));
    script.expectMessage(TMsgDlgType::mtWarning,
                         u("Atenção! Não foi possível transmitir MDFe: Documento 131\rPossui nota(s) em que a situação não está "
                           "Autorizada, Cancelada ou Contingência."));
    stub.limparRequisicoes();
    form->btnEnvia->Click();
    EXPECT_TRUE(pedidos("mdfe/envia").isEmpty());
    EXPECT_EQ(situacao(1), QStringLiteral("D/1"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 2 WHERE ID_NOTA_FISCAL = 12"));
    form->btnEnvia->Click();
    EXPECT_EQ(situacao(1), QStringLiteral("A/1"));
  });
}

TEST_F(EdocMDFeEnvioTest, ClosingAndCancellation) {
  mdfe(1, 141, QStringLiteral("A"));
  mdfe(2, 142, QStringLiteral("C"));
  mdfe(3, 143, QStringLiteral("A"));
  mdfe(4, 144, QStringLiteral("A"));
  mdfe(5, 145, QStringLiteral("P"));
  for (int n : {141, 143, 144})
    autorizadoNoManager(n);
  stub.encerramentoSemEfeito.insert(chaveMDFe(143));
  naTela([&](ScriptedMessages& script) {
    // An authorised and a cancelled one: the first closed, the second warned.
    marca({1, 2});
    stub.limparRequisicoes();
    script.expectMessage(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mrYes);
    script.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"));
    form->btnEncerra->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO_MDFE || ' ' || TO_CHAR(DATA_ENCERRAMENTO, 'DD/MM/YYYY HH24:MI:SS') || ' ' ||"
                                   " NUMERO_PROTOCOLO_ENCERRAMENTO || ' ' || USUARIO_ENCERRAMENTO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 1")),
              QStringLiteral("E 20/12/2026 18:00:00 8") + chaveMDFe(141).right(14) + u' ' + valor(QStringLiteral("SELECT USER FROM DUAL")));
    EXPECT_EQ(situacao(2), QStringLiteral("C/1"));
    const auto encerra = pedidos("mdfe/encerra");
    ASSERT_EQ(encerra.size(), 1);
    const QList<QPair<QString, QString>> campos = StubManagerEdoc::camposForm(encerra.first());
    QStringList nomes;
    for (const auto& c : campos)
      nomes << c.first;
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("ChaveNota"), QStringLiteral("DHEvento"), QStringLiteral("NumProtocolo"),
                                  QStringLiteral("SequenciaEvento"), QStringLiteral("DataEncerramento"),
                                  QStringLiteral("CodUfEncerramento"), QStringLiteral("CodMunicipioEncerramento")}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-03:00$"))
                    .match(campo(encerra.first(), QStringLiteral("DHEvento")))
                    .hasMatch())
        << campo(encerra.first(), QStringLiteral("DHEvento")).toStdString();
    // The line goes as it was built: the event time with its colons, the key as stored.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ChaveNota=") + chaveMDFe(141) +
                                   QStringLiteral("&DHEvento=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-03:00&NumProtocolo="))
                    .match(QString::fromUtf8(encerra.first().body))
                    .hasMatch())
        << encerra.first().body.toStdString();
    EXPECT_EQ(campo(encerra.first(), QStringLiteral("NumProtocolo")), QStringLiteral("135260000000777"));
    EXPECT_EQ(campo(encerra.first(), QStringLiteral("DataEncerramento")), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(campo(encerra.first(), QStringLiteral("CodUfEncerramento")), QStringLiteral("35"));
    EXPECT_EQ(campo(encerra.first(), QStringLiteral("CodMunicipioEncerramento")), QStringLiteral("3550308"));
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe: 141 : Resultado: 135  Evento registrado e vinculado a MDF-e")));

    // Accepted, but the consult still says authorised: it stays so.
    marca({3});
    script.expectMessage(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), mrYes);
    form->btnEncerra->Click();
    EXPECT_EQ(situacao(3), QStringLiteral("A/1"));

    // A closed one in the selection refuses the cancellation before the dialog, naming it.
    marca({1, 4});
    stub.limparRequisicoes();
    script.expectMessage(TMsgDlgType::mtWarning,
                         u("Não é permitido o cancelamento da(s) MDFe(s) 141 pois somente é permitido o cancelamento de MDFe "
                           "Autorizadas! "));
    form->btnCancela->Click();
    EXPECT_TRUE(stub.requisicoes().isEmpty());

    const auto cancela = [&](const QString& justificativa, const QStringList& depois) {
      script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?"), mrYes);
      script.expectModal(QStringLiteral("TF_eDocCancelamento"), [justificativa](TForm& f) {
        auto& d = static_cast<TF_eDocCancelamento&>(f);
        d.MemoJustificativaCancelamento->setText(justificativa);
        d.B_Sair->click();
      });
      for (const QString& m : depois)
        script.expectMessage(m);
      form->btnCancela->Click();
    };
    // 217: the answer's message, the manifest left in processing.
    marca({4});
    stub.codigoCancelamentoMDFe[chaveMDFe(144)] = QStringLiteral("217");
    cancela(QStringLiteral("Viagem desmarcada pelo cliente"), {});
    EXPECT_EQ(situacao(4), QStringLiteral("P/1"));
    EXPECT_TRUE(log().contains(QStringLiteral("Rejeicao: MDF-e nao consta na base de dados da SEFAZ")))
        << log().join(u'\n').toStdString();
    // 135: protocol, justification and user with 'C', in the cancellation's one commit; nothing more is
    // asked of the middleware.
    exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 4"));
    stub.codigoCancelamentoMDFe.remove(chaveMDFe(144));
    marca({4});
    stub.limparRequisicoes();
    cancela(QStringLiteral("Viagem desmarcada&Justificativa=x"), {});
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO_MDFE || '|' || NUMERO_PROTOCOLO_CANCELAMENTO || '|' || JUSTIFICATIVA_CANCELAMENTO"
                                   " || '|' || USUARIO_CANCELAMENTO || '|' || NVL(TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY'), '-')"
                                   " || '|' || NVL(XML_CANCELAMENTO, '-') FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 4")),
              QStringLiteral("C|9") + chaveMDFe(144).right(14) + QStringLiteral("|Viagem desmarcada&Justificativa=x|") +
                  valor(QStringLiteral("SELECT TRIM(USER) FROM DUAL")) + QStringLiteral("|-|-"));
    EXPECT_TRUE(pedidos("mdfe/consulta").isEmpty());
    const auto pedido = pedidos("mdfe/cancela");
    ASSERT_EQ(pedido.size(), 1);
    // The justification is one form value: its "&" adds no field; the key and the event time go as they stand.
    const auto campos2 = StubManagerEdoc::camposForm(pedido.first());
    ASSERT_EQ(campos2.size(), 3);
    EXPECT_EQ(campos2[1], (QPair<QString, QString>{QStringLiteral("Justificativa"), QStringLiteral("Viagem desmarcada&Justificativa=x")}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ChaveNota=") + chaveMDFe(144) +
                                   QStringLiteral("&Justificativa=[^&]+&DHEvento=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-03:00$"))
                    .match(QString::fromUtf8(pedido.first().body))
                    .hasMatch())
        << pedido.first().body.toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("Evento registrado e vinculado a MDF-e")));

    // One the middleware reports cancelled (here through "Resolve"): its date and cancellation XML.
    auto& d = stub.documentos[chaveMDFe(145)];
    d[QStringLiteral("situacao")] = QStringLiteral("CANCELADA");
    d[QStringLiteral("cstat")] = QStringLiteral("135");
    d[QStringLiteral("motivo")] = QStringLiteral("Evento registrado e vinculado a MDF-e");
    d[QStringLiteral("nmdf")] = QStringLiteral("145");
    d[QStringLiteral("dtCancelamento")] = QStringLiteral("20/12/2026 10:30:00");
    d[QStringLiteral("xmlcancdestinatario")] = QStringLiteral("<![CDATA[<procCancMDFe versao=\"3.00\"><chMDFe>") + chaveMDFe(145) +
                                               QStringLiteral("</chMDFe></procCancMDFe>]]>");
    marca({5});
    form->btnResolve->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO_MDFE || '|' || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')"
                                   " FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 5")),
              QStringLiteral("C|20/12/2026 10:30:00"));
    const QString xml = valor(QStringLiteral("SELECT XML_CANCELAMENTO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = 5"));
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<procCancMDFe"))) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</procCancMDFe>"))) << xml.toStdString();
  });
}

// A manifest the middleware reports closed is written closed with the closing's date and protocol the
// consult answers: found so by "Resolve", and by the consult that follows a send.
TEST_F(EdocMDFeEnvioTest, AManifestReportedClosedKeepsItsClosingDateAndProtocol) {
  mdfe(1, 171, QStringLiteral("P"));
  mdfe(2, 172, QStringLiteral("D"));
  for (int n : {171, 172}) {
    autorizadoNoManager(n);
    auto& d = stub.documentos[chaveMDFe(n)];
    d[QStringLiteral("situacao")] = QStringLiteral("ENCERRADA");
    d[QStringLiteral("dtencerramento")] = QStringLiteral("21/12/2026 09:15:00");
    d[QStringLiteral("nprotenc")] = QStringLiteral("8352600000001%1").arg(n - 100);
  }
  const auto encerramento = [this](int id) {
    return valor(QStringLiteral("SELECT SITUACAO_MDFE || '|' || TO_CHAR(DATA_ENCERRAMENTO, 'DD/MM/YYYY HH24:MI:SS') || '|' ||"
                                " NUMERO_PROTOCOLO_ENCERRAMENTO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = %1")
                     .arg(id));
  };
  naTela([&](ScriptedMessages&) {
    marca({1});
    form->btnResolve->Click();
    EXPECT_EQ(encerramento(1), QStringLiteral("E|21/12/2026 09:15:00|835260000000171")) << log().join(u'\n').toStdString();
    // The send's answer names the manifest; its consult reports it closed.
    stub.responderCom(QStringLiteral("/ManagerAPIWeb/mdfe/envia"), QStringLiteral("1,") + chaveMDFe(172) + QStringLiteral(",103,Lote recebido"));
    marca({2});
    form->btnEnvia->Click();
    stub.normalizar(QStringLiteral("/ManagerAPIWeb/mdfe/envia"));
    EXPECT_EQ(encerramento(2), QStringLiteral("E|21/12/2026 09:15:00|835260000000172")) << log().join(u'\n').toStdString();
  });
}

TEST_F(EdocMDFeEnvioTest, EmailResendPostsOneRequestPerRecipient) {
  mdfe(1, 151, QStringLiteral("A"));
  mdfe(2, 152, QStringLiteral("D"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (500, 'Empresa 1')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (600, 'Cliente')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES"
                      " (1, 500, 'fiscal@zorda.com', 'FA')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES"
                      " (2, 600, 'compras@cliente.com', 'FA')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, EMAIL, TIPO_MAIL) VALUES"
                      " (3, 600, 'outro@cliente.com', 'CO')"));
  nota(21, QStringLiteral("A"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 600 WHERE ID_NOTA_FISCAL = 21"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_NOTA_FISCAL) VALUES (1, 1, 21)"));
  naTela([&](ScriptedMessages& script) {
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    script.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Selecione uma MDFe para prosseguir! "));
    EXPECT_THROW(form->btnReenvia->Click(), EAbort);
    marca({1, 2});
    script.expectMessage(TMsgDlgType::mtWarning,
                         u("Para a(s) mdfe(s) 152 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                           "de MDFes Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->btnReenvia->Click(), EAbort);
    marca({1});
    stub.limparRequisicoes();
    script.expectMessage(QStringLiteral("Deseja reenviar o email da MDFe?"), mrYes);
    form->btnReenvia->Click();
    const auto emails = pedidos("mdfe/email");
    ASSERT_EQ(emails.size(), 2);
    QStringList destinatarios;
    for (const auto& r : emails) {
      const QString texto = QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(r.body).replace('+', ' ')));
      const QStringList linhas = texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
      ASSERT_EQ(linhas.size(), 7) << texto.toStdString();
      destinatarios << linhas[0];
      EXPECT_EQ(linhas.mid(1), (QStringList{QStringLiteral("ChaveNota=") + chaveMDFe(151), QStringLiteral("EmailCCo="),
                                            QStringLiteral("EmailCC="),
                                            u("Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"),
                                            u("Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"),
                                            QStringLiteral("AnexaPDF=1")}));
    }
    EXPECT_EQ(destinatarios, (QStringList{QStringLiteral("EmailDestinatario=fiscal@zorda.com"),
                                          QStringLiteral("EmailDestinatario=compras@cliente.com")}));
    EXPECT_TRUE(log().contains(u("Recebido! MDFe: 151 ! Destinatário :compras@cliente.com"))) << log().join(u'\n').toStdString();
  });
}

// A manifest whose download fails or is no PDF is a red line naming it and is left out of the merge;
// the others still open.
TEST_F(EdocMDFeEnvioTest, AFailedManifestDownloadIsARedLineNamingItAndNeverMerged) {
  mdfe(1, 161, QStringLiteral("E"));
  mdfe(2, 162, QStringLiteral("A"));
  mdfe(3, 163, QStringLiteral("A"));
  stub.downloadPorChave.insert(chaveMDFe(162), zorda::net::testing::StubAnswer::text(200, "<html>erro</html>", "text/html"));
  stub.downloadPorChave.insert(chaveMDFe(163), zorda::net::testing::StubAnswer::text(404, "nada", "text/plain"));
  naTela([&](ScriptedMessages&) {
    marca({1, 2, 3});
    zorda::printing::RecordingLauncher launcher;
    ScriptedMessages script;
    form->RichProgresso->Clear();
    form->btnPreview->Click();
    const QStringList linhas = log();
    const auto vermelha = [&](const QString& inicio) {
      for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(inicio))
          return form->RichProgresso->lineColor(i) == clRed;
      return false;
    };
    EXPECT_TRUE(vermelha(QStringLiteral("Falha no download do documento MDF-e 162: o arquivo recebido não é um PDF.")))
        << linhas.join(u'|').toStdString();
    EXPECT_TRUE(vermelha(QStringLiteral("Falha no download do documento MDF-e 163"))) << linhas.join(u'|').toStdString();
    // 161 alone is merged and opened.
    ASSERT_EQ(launcher.requests.size(), 1);
    EXPECT_TRUE(script.messages.isEmpty());
    EXPECT_TRUE(form->btnPreview->isEnabled());
  });
}

TEST_F(EdocMDFeEnvioTest, PrintAndPreviewRenderClosedAuthorisedAndCancelledManifests) {
  mdfe(1, 161, QStringLiteral("E"));
  mdfe(2, 162, QStringLiteral("A"));
  mdfe(3, 163, QStringLiteral("C"));
  mdfe(4, 164, QStringLiteral("D"));
  zorda::framework::relogioLocal = [] { return QDateTime(QDate(2026, 12, 18), QTime(9, 8, 7)); };
  const QString recusa = u(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  const auto impressora = [this](int n) {
    return QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + chaveMDFe(n) +
           QStringLiteral("&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0");
  };
  const auto pdf = [this](int n) { return QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + chaveMDFe(n) + QStringLiteral("&Url=1"); };
  const auto baixa = [this](int n) { return QStringLiteral("/arquivos/danfe.pdf?chave=") + chaveMDFe(n); };
  const QString aberto = zorda::framework::PastaTemporariaPrivada() + QStringLiteral("MDFe18122026090807.pdf");
  struct Caso {
    const char* nome;
    bool preview;
    QList<int> ids;
    QStringList pedidos;
    QStringList mensagens;
    QStringList abertos;
  } casos[] = {
      {"print closed and typed", false, {1, 4}, {impressora(161)},
       {QStringLiteral("Os Documentos 164") + recusa + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")}, {}},
      {"print authorised and cancelled", false, {2, 3}, {impressora(162), impressora(163)},
       {u("Documentos impressos na impressora padrão!")}, {}},
      {"print typed only", false, {4}, {}, {QStringLiteral("Os Documentos 164") + recusa}, {}},
      {"preview closed and typed", true, {1, 4}, {pdf(161), baixa(161)},
       {QStringLiteral("Os Documentos 164") + recusa + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")},
       {aberto}},
      {"preview authorised and cancelled", true, {2, 3}, {pdf(162), baixa(162), pdf(163), baixa(163)}, {}, {aberto}},
      {"preview typed only", true, {4}, {}, {QStringLiteral("Os Documentos 164") + recusa}, {}},
  };
  naTela([&](ScriptedMessages&) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      marca(c.ids);
      stub.limparRequisicoes();
      zorda::printing::RecordingLauncher launcher;
      ScriptedMessages script;
      (c.preview ? form->btnPreview : form->btnImprime)->Click();
      QStringList pedidos, mensagens, abertos;
      for (const auto& r : stub.requisicoes())
        if (r.path.endsWith(QLatin1String("/imprime")) || r.path.endsWith(QLatin1String("/danfe.pdf")))
          pedidos << QString::fromLatin1(r.target);
      for (const auto& m : script.messages)
        mensagens << m.text;
      for (const auto& r : launcher.requests)
        abertos << r.fileName;
      EXPECT_EQ(pedidos, c.pedidos);
      EXPECT_EQ(mensagens, c.mensagens);
      EXPECT_EQ(abertos, c.abertos);
      EXPECT_TRUE(form->btnImprime->isEnabled());
    }
    // A middleware exception: printing stops at that manifest and reaches the caller; the preview
    // writes it to the log in red. The buttons come back.
    stub.excecaoImpressaoPorChave.insert(chaveMDFe(162), QStringLiteral("Impressora desligada"));
    marca({2, 3});
    stub.limparRequisicoes();
    {
      ScriptedMessages semMensagem;
      EXPECT_THROW(form->btnImprime->Click(), std::exception);
      EXPECT_TRUE(semMensagem.messages.isEmpty());
    }
    EXPECT_EQ(pedidos("mdfe/imprime").size(), 1);
    EXPECT_TRUE(form->btnImprime->isEnabled());
    form->RichProgresso->Clear();
    form->btnPreview->Click();
    const QStringList linhas = log();
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.last().contains(QStringLiteral("Impressora desligada"))) << linhas.join(u'|').toStdString();
    EXPECT_EQ(form->RichProgresso->lineColor(int(linhas.size()) - 1), clRed);
    EXPECT_TRUE(form->btnPreview->isEnabled());
  });
  zorda::framework::relogioLocal = [] { return QDateTime::currentDateTime(); };
}

TEST(LeituraMDFe, KeysOfTheSendAnswerAndTheCancellationXml) {
  struct Caso {
    const char* retorno;
    QStringList chaves;
  } casos[] = {
      {"135,K1,100,Autorizado\r\nK2,999,MDFe REGISTRADA em Contingência\r\n\r\n", {QStringLiteral("K1"), QStringLiteral("K2")}},
      {"K3,105,Em CONTINGÊNCIA", {QStringLiteral("K3")}},
      {"1999,K4,100,ok", {QStringLiteral("K4")}},
      {"sem delimitador", {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(lerChavesEnvioMDFe(QString::fromUtf8(c.retorno), QStringLiteral(",")), c.chaves) << c.retorno;
  EXPECT_EQ(lerXMLCancelamentoMDFe(QStringLiteral("<![CDATA[<procCancMDFe>x</procCancMDFe>]]>rodape")),
            QStringLiteral("<procCancMDFe>x</procCancMDFe>"));
  EXPECT_EQ(lerXMLCancelamentoMDFe(QStringLiteral("curto")), QString());
}

EDOC_TEST_MAIN
