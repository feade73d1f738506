// NF-e issue: the TX2 writer, the batch number, the technical responsible's hash, the answer
// lines read into records and their log lines, the numbering check.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"

#include <QFile>
#include <QUrl>

namespace {
const QString kChave = QStringLiteral("35201211222333000181550010000000101000000105");
const QString kChaveEpec = QStringLiteral("35201211222333000181550010000000104000000100");
}  // namespace

class EdocEnvioTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(10, QStringLiteral("P"), 1, 1, kChave);
    abreNaNota(10)->configurarConexao();
    ASSERT_EQ(form->delimitador(), QStringLiteral(","));
  }
  static QStringList tags(const QString& select) {
    auto q = zorda::framework::novaQuery(select);
    q->open();
    QStringList l;
    TF_eDoc::adicionarTags(l, *q);
    return l;
  }
};

TEST_F(EdocEnvioTest, WriterSkipsNullsAndTheLastColumnAndJoinsLines) {
  struct Caso {
    const char* nome;
    QString select;
    QStringList linhas;
  } casos[] = {
      {"null and empty text write nothing", QStringLiteral("SELECT NULL AS \"nNF_B08\", '' AS \"serie_B07\", 1 AS id_nota FROM DUAL"), {}},
      {"blanks give an empty value", QStringLiteral("SELECT '   ' AS \"xCpl_C08\", 1 AS id_nota FROM DUAL"), {QStringLiteral("xCpl_C08=")}},
      {"lines joined by blanks",
       QStringLiteral("SELECT 'a' || CHR(13) || CHR(10) || CHR(13) || CHR(10) || 'b' AS \"infCpl_Z03\", 1 AS chave FROM DUAL"),
       {QStringLiteral("infCpl_Z03=a  b")}},
      {"values trimmed, nothing escaped, names as spelled",
       QStringLiteral("SELECT '  x=1&y  ' AS \"indIntermed_b25c\", 7 AS \"mod_B06\", 'k' AS CHAVE FROM DUAL"),
       {QStringLiteral("indIntermed_b25c=x=1&y"), QStringLiteral("mod_B06=7")}},
      {"the last column is never written", QStringLiteral("SELECT 'v' AS A_01, 'w' AS nNF_B08 FROM DUAL"), {QStringLiteral("A_01=v")}},
      {"one column writes nothing", QStringLiteral("SELECT 'v' AS A_01 FROM DUAL"), {}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(tags(c.select), c.linhas) << c.nome;
}

TEST_F(EdocEnvioTest, BatchNumbersComeFromTheSequenceAndAreNeverReused) {
  QStringList l;
  const QString a = TF_eDoc::gerarNumeroLote(l);
  const QString b = TF_eDoc::gerarNumeroLote(l);
  EXPECT_EQ(b.toLongLong(), a.toLongLong() + 1);
  EXPECT_EQ(l, QStringList({QStringLiteral("NumLote=") + a, QStringLiteral("NumLote=") + b}));
}

TEST_F(EdocEnvioTest, HashCsrtIsTheLayoutsPublishedExample) {
  EXPECT_EQ(TF_eDoc::hashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                              QStringLiteral("41180678393592000146558900000006041028190697")),
            QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
}

TEST_F(EdocEnvioTest, HashCsrtReadsTheCompanysSecretFromTheEnvironment) {
  qputenv("ZORDA_EDOC_CSRT_1", " G8063 ");
  EXPECT_EQ(TF_eDoc::csrtEmpresa(1), QStringLiteral("G8063"));
  EXPECT_EQ(TF_eDoc::csrtEmpresa(2), QString());
  qunsetenv("ZORDA_EDOC_CSRT_1");
}

TEST_F(EdocEnvioTest, HashCsrtFromTheSettingsFileOnlyWhenOwnerOnly) {
  const QString ini = dir.filePath(QStringLiteral("zorda.ini"));
  {
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[edoc]\ncsrt_2=G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO\n");
  }
  const QByteArray antes = qgetenv("ZORDA_SETTINGS");
  qputenv("ZORDA_SETTINGS", ini.toUtf8());
  QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(TF_eDoc::csrtEmpresa(2), QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"));
  EXPECT_EQ(TF_eDoc::csrtEmpresa(3), QString());
  // A file others can read is refused, as for the role password.
  QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
  try {
    TF_eDoc::csrtEmpresa(2);
    ADD_FAILURE() << "read from a file others can read";
  } catch (const std::exception& e) {
    EXPECT_EQ(zorda::ui::exceptionText(e), QStringLiteral("O arquivo de configuração %1 pode ser lido por outros usuários; "
                                                          "restrinja-o ao dono (chmod 600).").arg(ini));
  }
  if (antes.isEmpty())
    qunsetenv("ZORDA_SETTINGS");
  else
    qputenv("ZORDA_SETTINGS", antes);
}

// One answer line as the batch query gives it (13 fields, the recipient XML last).
static QString linha(const QString& situacao, const QString& motivo, const QString& chave = kChave,
                     const QString& xml = QString()) {
  return QStringLiteral("135200000000001,") + chave + QStringLiteral(",100,") + motivo + u',' + situacao +
         QStringLiteral(",Sim,a@b.com,,18/12/2020 10:11:12,10,1,,") + xml;
}

TEST_F(EdocEnvioTest, AnswerLinesGiveTheSituationLetter) {
  struct Caso {
    const char* nome;
    QString linha;
    QString situacao;
  } casos[] = {
      {"authorised", linha(QStringLiteral("AUTORIZADA"), QStringLiteral("Autorizado o uso da NF-e")), QStringLiteral("A")},
      {"lower-case word", linha(QStringLiteral("autorizada"), QStringLiteral("Autorizado")), QStringLiteral("A")},
      {"cancelled", linha(QStringLiteral("CANCELADA"), QStringLiteral("Cancelamento homologado")), QStringLiteral("C")},
      {"denied", linha(QStringLiteral("DENEGADA"), QStringLiteral("Uso Denegado")), QStringLiteral("G")},
      {"closed", linha(QStringLiteral("ENCERRADA"), QStringLiteral("Encerrado")), QStringLiteral("E")},
      {"rejected", linha(QStringLiteral("REJEITADA"), QStringLiteral("Rejeicao: CNPJ invalido")), QStringLiteral("D")},
      {"voided", linha(QStringLiteral("INUTILIZADA"), QStringLiteral("Inutilizacao homologada")), QStringLiteral("D")},
      {"rejected as already authorised", linha(QStringLiteral("REJEITADA"), QStringLiteral("Duplicidade: ja autorizado")),
       QStringLiteral("P")},
      {"rejected in EPEC by the key's emission digit", linha(QStringLiteral("REJEITADA"), QStringLiteral("Rejeicao"), kChaveEpec),
       QStringLiteral("P")},
      {"received and authorised", linha(QStringLiteral("RECEBIDA"), QStringLiteral("autorizado")), QStringLiteral("P")},
      {"received keeps the word", linha(QStringLiteral("RECEBIDA"), QStringLiteral("Lote recebido")), QStringLiteral("RECEBIDA")},
      {"batch in processing", linha(QStringLiteral("ENVIADA"), QStringLiteral("Lote em processamento")), QStringLiteral("P")},
      {"authorised but duplicate", linha(QStringLiteral("AUTORIZADA"), QStringLiteral("Duplicidade de NF-e")), QStringLiteral("P")},
      {"undue", linha(QStringLiteral("CANCELADA"), QStringLiteral("Evento indevido")), QStringLiteral("P")},
      {"later date only on MDF-e", linha(QStringLiteral("REJEITADA"), QStringLiteral("Posterior a data/hora")), QStringLiteral("D")},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(form->interpretarRetorno(c.linha).situacao, c.situacao) << c.nome;
}

TEST_F(EdocEnvioTest, AnswerFieldsAndTheRecipientXml) {
  const QString xml = QStringLiteral("<xml ver><nfeProc><NFe/></nfeProc>lixo");
  const TRetornoManager r =
      form->interpretarRetorno(linha(QStringLiteral("AUTORIZADA"), QStringLiteral("Autorizado o uso da NF-e"), kChave, xml));
  EXPECT_EQ(r.protocolo, QStringLiteral("135200000000001"));
  EXPECT_EQ(r.chaveAcesso, kChave);
  EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("5"));
  EXPECT_EQ(r.formaEmissao, QStringLiteral("1"));
  EXPECT_EQ(r.modeloDocumento, QStringLiteral("55"));
  EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
  EXPECT_EQ(r.eMailEnviado, QStringLiteral("Sim"));
  EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com"));
  EXPECT_EQ(r.dataAutorizacao, QStringLiteral("18/12/2020 10:11:12"));
  EXPECT_EQ(r.numero_documento, QStringLiteral("10"));
  EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
  EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<nfeProc><NFe/></nfeProc>"));
  EXPECT_FALSE(r.EPEC);
  EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Autorizada"));
}

TEST_F(EdocEnvioTest, ALineEndingBeforeItsSeriesIsAnError) {
  try {
    form->interpretarRetorno(QStringLiteral("1,") + kChave + QStringLiteral(",100,ok,AUTORIZADA,Sim,a@b,,18/12/2020 10:11:12,10"));
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_TRUE(zorda::ui::exceptionText(e).startsWith(
        QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")));
  }
}

TEST_F(EdocEnvioTest, ContingencyRegistrationsStayInProcessing) {
  struct Caso {
    QString modo, retorno, codigo, motivo;
  } casos[] = {
      {QStringLiteral("FS-DA"), linha(QStringLiteral("REGISTRADA"), QStringLiteral("999 registrada")), QStringLiteral("999"),
       QStringLiteral("NFe emitida em Contingência FS-DA")},
      {QStringLiteral("EPEC"), linha(QStringLiteral("RECEBIDA"), QStringLiteral("124 EPEC recebido")), QStringLiteral("124"),
       QStringLiteral("NFe emitida em Contingência EPEC")},
  };
  for (const Caso& c : casos) {
    const TRetornoManager r = form->tratarRetornoEnvio(10, kChave, false, c.modo, c.retorno);
    EXPECT_EQ(r.id_documento, 10);
    EXPECT_EQ(r.situacao, QStringLiteral("P")) << c.modo.toStdString();
    EXPECT_EQ(r.codigoRetorno, c.codigo);
    EXPECT_EQ(r.descricaoRetorno, c.motivo);
    EXPECT_EQ(r.descricaoFormaEmissao, c.modo);
    form->exibirRetorno(r, QStringLiteral("NFe"));
    EXPECT_EQ(form->RichProgresso->Lines().last(), QStringLiteral("NFe: 10 : ") + c.motivo);
    EXPECT_EQ(form->RichProgresso->lineColor(form->RichProgresso->Lines().size() - 1), clGreen);
  }
}

TEST_F(EdocEnvioTest, LogLineAndColourPerSituation) {
  struct Caso {
    QString situacao, texto;
    QColor cor;
  } casos[] = {
      {QStringLiteral("A"), QStringLiteral("NFe: 10 : Autorizado"), clGreen},
      {QStringLiteral("C"), QStringLiteral("NFe: 10 : Autorizado"), clGreen},
      {QStringLiteral("D"), QStringLiteral("NFe: 10 : Código 539  Autorizado"), clRed},
      {QStringLiteral("P"), QStringLiteral("NFe: 10 : Código 539  Autorizado"), clRed},
      {QStringLiteral("G"), QStringLiteral("NFe: 10 : Código 539  Autorizado"), clRed},
      {QStringLiteral("RECEBIDA"), QStringLiteral("NFe: 10 : Código 539  Autorizado"), clBlack},
  };
  for (const Caso& c : casos) {
    TRetornoManager r;
    r.situacao = c.situacao;
    r.numero_documento = QStringLiteral("10");
    r.codigoRetorno = QStringLiteral(" 539 ");
    r.descricaoRetorno = QStringLiteral("Autorizado");
    form->exibirRetorno(r, QStringLiteral("NFe"));
    const int n = int(form->RichProgresso->Lines().size()) - 1;
    EXPECT_EQ(form->RichProgresso->Lines().at(n), c.texto) << c.situacao.toStdString();
    EXPECT_EQ(form->RichProgresso->lineColor(n), c.cor) << c.situacao.toStdString();
  }
}

TEST_F(EdocEnvioTest, NumberingCheckReadsTheMiddlewaresConfiguration) {
  EXPECT_EQ(form->verificarNumeracaoAutomatica(QStringLiteral("NFE")), QStringLiteral("0"));
  stub.numeroAutomatico = QStringLiteral("1");
  EXPECT_EQ(form->verificarNumeracaoAutomatica(QStringLiteral("NFE")), QStringLiteral("1"));
  const int pedidos = int(stub.requisicoes().size());
  EXPECT_EQ(form->verificarNumeracaoAutomatica(QStringLiteral("nfe")), QString());
  EXPECT_EQ(int(stub.requisicoes().size()), pedidos);
  EXPECT_EQ(stub.requisicoes().last().path, QStringLiteral("/ManagerAPIWeb/nfe/modo"));
}

class EdocSituacaoTest : public EdocEnvioTest {
 protected:
  QVariant coluna(const QString& c) {
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT ") + c + QStringLiteral(" AS V FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 10"));
    q->open();
    return q->fieldByName(QStringLiteral("V")).isNull() ? QVariant() : QVariant(q->fieldByName(QStringLiteral("V")).asString());
  }
  TRetornoManager autorizada() {
    TRetornoManager r;
    r.id_documento = 10;
    r.situacao = QStringLiteral("A");
    r.chaveAcesso = kChave;
    r.protocolo = QStringLiteral("135200000000001");
    r.dataAutorizacao = QStringLiteral("18/12/2020 10:11:12");
    return r;
  }
  int pedidos(const QString& path) {
    int n = 0;
    for (const auto& q : stub.requisicoes())
      n += q.path == path;
    return n;
  }
};

TEST_F(EdocSituacaoTest, AuthorisedStoresProtocolDateAndXml) {
  struct Caso {
    const char* nome;
    QString xmlDaLinha, xmlDoManager, gravado;
    int pedidosXml;
  } casos[] = {
      {"XML from the answer line", QStringLiteral("<nfeProc/>"), QString(), QStringLiteral("<nfeProc/>"), 0},
      {"XML asked by key", QString(), QStringLiteral("<nfeProc>x</nfeProc>"), QStringLiteral("<nfeProc>x</nfeProc>"), 1},
      {"an exception answer stored as two blanks", QString(), QString(), QStringLiteral("  "), 1},
  };
  for (const Caso& c : casos) {
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P', ARQUIVO_NFE = NULL"));
    stub.documentos.clear();
    if (!c.xmlDoManager.isEmpty())
      stub.documentos[kChave][QStringLiteral("xml")] = c.xmlDoManager;
    const int antes = pedidos(QStringLiteral("/ManagerAPIWeb/nfe/xml"));
    TRetornoManager r = autorizada();
    r.xmlDestinatario = c.xmlDaLinha;
    form->atualizarSituacaoNFe(r, true);
    EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("A")) << c.nome;
    EXPECT_EQ(coluna(QStringLiteral("NUMERO_PROTOCOLO")), QStringLiteral("135200000000001")) << c.nome;
    EXPECT_EQ(coluna(QStringLiteral("TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS')")), QStringLiteral("18/12/2020 10:11:12"));
    EXPECT_EQ(coluna(QStringLiteral("ARQUIVO_NFE")), c.gravado) << c.nome;
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/xml")) - antes, c.pedidosXml) << c.nome;
  }
}

TEST_F(EdocSituacaoTest, AnIncompleteAuthorisationAuthorisesNothing) {
  struct Caso {
    const char* nome;
    std::function<void(TRetornoManager&)> estraga;
  } casos[] = {
      {"no protocol", [](TRetornoManager& r) { r.protocolo.clear(); }},
      {"short key", [](TRetornoManager& r) { r.chaveAcesso.chop(1); }},
      {"date without time", [](TRetornoManager& r) { r.dataAutorizacao = QStringLiteral("18/12/2020"); }},
      {"no date", [](TRetornoManager& r) { r.dataAutorizacao.clear(); }},
  };
  for (const Caso& c : casos) {
    TRetornoManager r = autorizada();
    c.estraga(r);
    try {
      form->atualizarSituacaoNFe(r, true);
      ADD_FAILURE() << c.nome;
    } catch (const std::exception& e) {
      EXPECT_TRUE(zorda::ui::exceptionText(e).startsWith(QStringLiteral("Problemas ao setar a NFe para Autorizada\r"))) << c.nome;
    }
    EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("P")) << c.nome;
    EXPECT_EQ(coluna(QStringLiteral("NUMERO_PROTOCOLO")), QVariant()) << c.nome;
  }
}

TEST_F(EdocSituacaoTest, RejectedIsDiscardedAndBackToTypingInNormalEmission) {
  form->setarFormaEmissao(10, 5, QStringLiteral("Falha SEFAZ"));
  const QString chaveContingencia = coluna(QStringLiteral("CHAVE_ACESSO")).toString();
  TRetornoManager r;
  r.id_documento = 10;
  r.situacao = QStringLiteral("D");
  r.chaveAcesso = chaveContingencia;
  form->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("D"));
  EXPECT_EQ(coluna(QStringLiteral("FORMA_EMISSAO")), QStringLiteral("1"));
  EXPECT_EQ(coluna(QStringLiteral("CHAVE_ACESSO")), kChave);
  bool achou = false;
  for (const auto& q : stub.requisicoes())
    if (q.path == QLatin1String("/ManagerAPIWeb/nfe/descarta")) {
      EXPECT_EQ(q.body, QByteArray("chaveNota=") + chaveContingencia.toLatin1());
      achou = true;
    }
  EXPECT_TRUE(achou);
}

TEST_F(EdocSituacaoTest, DeniedAndPendingAnswers) {
  TRetornoManager r;
  r.id_documento = 10;
  r.situacao = QStringLiteral("G");
  form->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("G"));
  r.situacao = QStringLiteral("P");
  form->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("P"));
  EXPECT_FALSE(coluna(QStringLiteral("USUARIO_TRANSMISSAO")).toString().isEmpty());
  r.situacao = QStringLiteral("RECEBIDA");
  form->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("P"));
}

TEST_F(EdocSituacaoTest, EmissionModeRewritesTheEmissionAndCheckDigits) {
  form->setarFormaEmissao(10, 5, QStringLiteral("Falha SEFAZ"));
  const QString k = coluna(QStringLiteral("CHAVE_ACESSO")).toString();
  ASSERT_EQ(k.size(), 44);
  QString semDigitos = k, original = kChave;
  semDigitos.remove(43, 1).remove(34, 1);
  original.remove(43, 1).remove(34, 1);
  EXPECT_EQ(semDigitos, original);
  EXPECT_EQ(k.at(34), u'5');
  EXPECT_NE(k.at(43), kChave.at(43));
  EXPECT_EQ(zorda::framework::ValidaChaveAcesso(k, 35, QString(), QDate(), 55, 1, 10), QString());
  EXPECT_EQ(coluna(QStringLiteral("FORMA_EMISSAO")), QStringLiteral("5"));
  EXPECT_EQ(coluna(QStringLiteral("JUSTIFICATIVA_CONTINGENCIA")), QStringLiteral("Falha SEFAZ"));
}


class EdocVerificacaoTest : public EdocEnvioTest {
 protected:
  void selecao(const QList<int>& ids) {
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 1"));
    for (int id : ids)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :n)"), {{QStringLiteral("n"), id}});
  }
  // The check's answer and the one message it showed ("" when none).
  std::pair<bool, QString> seleciona(const QString& operacao) {
    ScriptedMessages script;
    const bool ok = form->verificaSelecaoOperacao(operacao);
    return {ok, script.messages.isEmpty() ? QString() : script.messages.first().text};
  }
};

TEST_F(EdocVerificacaoTest, SelectionChecksOfSendAndResolve) {
  for (int id = 11; id <= 61; ++id)
    nota(id, QStringLiteral("D"));
  QList<int> cinquenta, cinquentaEUma;
  for (int id = 11; id <= 60; ++id)
    cinquenta << id;
  cinquentaEUma = cinquenta;
  cinquentaEUma << 61;
  const QString soDigitacao = QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\r"
                                             "Utilize o botão resolver caso tenha NFe em Processamento.");
  const QString soProcessamento = QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\r"
                                                 "Utilize o botão enviar caso tenha NFe em Digitação.");
  struct Caso {
    const char* nome;
    QList<int> notas;
    QString operacao;
    bool ok;
    QString mensagem;
  } casos[] = {
      {"nothing selected", {}, QStringLiteral("E"), false, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
      {"50 notes go", cinquenta, QStringLiteral("E"), true, QString()},
      {"51 notes do not", cinquentaEUma, QStringLiteral("E"), false,
       QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s")},
      {"'D' with 'P' is no send", {11, 10}, QStringLiteral("E"), false, soDigitacao},
      {"'P' resolves", {10}, QStringLiteral("R"), true, QString()},
      {"'D' does not resolve", {11}, QStringLiteral("R"), false, soProcessamento},
  };
  for (const Caso& c : casos) {
    selecao(c.notas);
    const auto [ok, mensagem] = seleciona(c.operacao);
    EXPECT_EQ(ok, c.ok) << c.nome;
    EXPECT_EQ(mensagem, c.mensagem) << c.nome;
  }
}

TEST_F(EdocVerificacaoTest, BillingDayCheck) {
  romaneio(1021, {10});
  // The note leaves on the 18th; its invoice's own date says the 17th and is not the one checked.
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET DATA_SAIDA_ENTRADA = TO_DATE('18/12/2026 08:30', 'DD/MM/YYYY HH24:MI')"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET DATA_SAIDA = TO_DATE('17/12/2026', 'DD/MM/YYYY')"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 1021)"));
  form->Q_Romaneio.open();
  ASSERT_EQ(form->Q_Romaneio.recordCount(), 1);
  form->vParametroDataFaturamento = 1;
  form->vCodigoEmpresa = 1;
  struct Caso {
    const char* nome;
    QString situacaoDia;  // empty: no row
    QString dia;
    bool ok;
    QString mensagem;
  } casos[] = {
      {"no row", QString(), QStringLiteral("18/12/2026"), false,
       QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ")},
      {"not opened", QStringLiteral("P"), QStringLiteral("18/12/2026"), false,
       QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ")},
      {"closed", QStringLiteral("F"), QStringLiteral("18/12/2026"), false,
       QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
      {"note earlier than the day", QStringLiteral("A"), QStringLiteral("19/12/2026"), false,
       QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
                      "principal! (Data Saída Nota: 18/12/2026 Data de Faturamento: 19/12/2026)")},
      {"note later than the day", QStringLiteral("A"), QStringLiteral("17/12/2026"), false,
       QStringLiteral("A Data Movimento 18/12/2026 maior que a Data do Faturamento 17/12/2026")},
      {"same day", QStringLiteral("A"), QStringLiteral("18/12/2026"), true, QString()},
  };
  for (const Caso& c : casos) {
    exec(QStringLiteral("DELETE ZORDA_FIS.CONTROLE_DATA_FATURAMENTO"));
    if (!c.situacaoDia.isEmpty())
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA,"
                          " DATA_FATURAMENTO, SITUACAO) VALUES (1, 1, TO_DATE(:d, 'DD/MM/YYYY'), :s)"),
           {{QStringLiteral("d"), c.dia}, {QStringLiteral("s"), c.situacaoDia}});
    form->vDataFaturamento = form->Q_Romaneio.connection()->settings()->dateToText(
        QDate::fromString(c.dia, QStringLiteral("dd/MM/yyyy")).startOfDay());
    ScriptedMessages script;
    EXPECT_EQ(form->verificarDataFaturamento(), c.ok) << c.nome;
    EXPECT_EQ(script.messages.isEmpty() ? QString() : script.messages.first().text, c.mensagem) << c.nome;
  }
  // Off: nothing is checked.
  form->vParametroDataFaturamento = 0;
  exec(QStringLiteral("DELETE ZORDA_FIS.CONTROLE_DATA_FATURAMENTO"));
  ScriptedMessages script;
  EXPECT_TRUE(form->verificarDataFaturamento());
  EXPECT_TRUE(script.messages.isEmpty());
}

class EdocEmailTest : public EdocEnvioTest {
 protected:
  void SetUp() override {
    EdocEnvioTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (501, 'Cliente')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (502, 'Transportes')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE)"
                        " VALUES (7, 'Transportes', 502)"));
  }
  void email(int entidade, const QString& tipo, const QString& endereco) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
                        " VALUES (ZORDA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :e, :t, :m)"),
         {{QStringLiteral("e"), entidade}, {QStringLiteral("t"), tipo}, {QStringLiteral("m"), endereco}});
  }
  QStringList linhas() {
    QStringList l;
    TF_eDoc::adicionarEmailNFe(l, 10);
    return l;
  }
};

TEST_F(EdocEmailTest, EmailLinesOfTheTx2) {
  const QStringList fixas{QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 10"),
                          QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "),
                          QStringLiteral("AnexaPDF=1")};
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_ENTIDADE_DEST = 501, SEQUENCIAL_TRANSPORTADORA = 7"));
  EXPECT_EQ(linhas(), QStringList()) << "no address, no line";
  email(502, QStringLiteral("FA"), QStringLiteral("frete@t.com"));
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("EmailDestinatario=frete@t.com")} + fixas);
  email(501, QStringLiteral("FA"), QStringLiteral("a@c.com\r\nb@c.com"));
  email(501, QStringLiteral("FA"), QStringLiteral("d@c.com"));
  email(501, QStringLiteral("CO"), QStringLiteral("compras@c.com"));
  EXPECT_EQ(linhas(), QStringList({QStringLiteral("EmailDestinatario=a@c.com b@c.com,d@c.com"),
                                   QStringLiteral("EmailCCo=frete@t.com")}) +
                          fixas);
}

TEST_F(EdocEmailTest, ResendPostsEachAddressEncoded) {
  email(501, QStringLiteral("FA"), QStringLiteral("a+b@c.com"));
  form->enviarEmailNFe(kChave, QStringLiteral("Cliente"), QStringLiteral("10"), 501);
  const auto r = stub.requisicoes().last();
  EXPECT_EQ(r.path, QStringLiteral("/ManagerAPIWeb/nfe/email"));
  // The whole name=value text in the form encoding, as one line: its "=", line breaks and "+" as %XX,
  // its blanks as "+".
  EXPECT_EQ(r.body, QByteArray("EmailDestinatario%3Da%2Bb%40c.com%0D%0AChaveNota%3D") + kChave.toLatin1() +
                        QByteArray("%0D%0AAssunto%3DNOTA+FISCAL+ELETR%C3%94NICA+%3A+10"
                                   "%0D%0ATexto%3DSegue+em+anexo+o+XML+e+o+PDF+da+Nota+Fiscal+Eletr%C3%B4nica"
                                   "%0D%0AAnexaPDF%3D1%0D%0A"));
  EXPECT_EQ(form->RichProgresso->Lines().last(), QStringLiteral("OK,Recebido! Nota: 10 ! Destinatário :Cliente"));
  EXPECT_EQ(form->RichProgresso->lineColor(form->RichProgresso->Lines().size() - 1), clGreen);

  form->enviarEmailNFe(kChave, QStringLiteral("Outro"), QStringLiteral("11"), 502);
  EXPECT_EQ(form->RichProgresso->Lines().last(),
            QStringLiteral("Não  existe email cadastrado para destinatário: Outro, nota :11"));
  EXPECT_EQ(form->RichProgresso->lineColor(form->RichProgresso->Lines().size() - 1), clRed);
}


class EdocLoteTest : public EdocEnvioTest {
 protected:
  const QString kChave11 = QStringLiteral("35201211222333000181550010000000111000000102");
  const QString kChave12 = QStringLiteral("35201211222333000181550010000000121000000100");
  void SetUp() override {
    EdocEnvioTest::SetUp();
    nota(11, QStringLiteral("P"), 1, 1, kChave11);
    nota(12, QStringLiteral("P"), 1, 1, kChave12);
    for (int id : {10, 11, 12})
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :n)"), {{QStringLiteral("n"), id}});
    form->Q_NFeSelecionada.open();
  }
  // A note's text with the fields its key is made of (the key's own, issued on the 18th of its
  // month), its number and its recipient.
  static QString documento(const QString& chave, const QString& numero, const QString& cnpj) {
    const QString campos = QStringLiteral("\r\ncUF_B02=%1\r\ncNF_B03=%2\r\nmod_B06=%3\r\ndhEmi_B09=20%4-%5-18T10:00:00-03:00"
                                          "\r\ntpEmis_B22=%6\r\ncDV_B23=%7\r\nCNPJ_C02=%8")
                               .arg(chave.mid(0, 2), chave.mid(35, 8), chave.mid(20, 2), chave.mid(2, 2), chave.mid(4, 2),
                                    chave.mid(34, 1), chave.mid(43, 1), chave.mid(6, 14));
    return QStringLiteral("INCLUIR\r\nID_A03=NFe") + chave + campos + QStringLiteral("\r\nnNF_B08=") + numero +
           QStringLiteral("\r\nserie_B07=1\r\nCNPJ_E02=") + cnpj +
           QStringLiteral("\r\nINCLUIRPARTE=Nref\r\nrefNFe_BA02=1\r\nSALVARPARTE=Nref\r\nINCLUIRITEM\r\nnItem_H02=1\r\n"
                          "INCLUIRPARTE=DI\r\nINCLUIRPARTE=ADI\r\nnAdicao_I26=1\r\nSALVARPARTE=ADI\r\nSALVARPARTE=DI\r\n"
                          "SALVARITEM\r\nSALVAR\r\n");
  }
  QString envia(const QString& texto) {
    return form->requisitarPost(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                                {QStringLiteral("arquivo=") + QString::fromLatin1(QUrl::toPercentEncoding(texto))});
  }
  QString situacao(int id) {
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :I"));
    q->paramByName(QStringLiteral("I")).setAsFloat(id);
    q->open();
    return q->fieldByName(QStringLiteral("SITUACAO")).asString();
  }
};

TEST_F(EdocLoteTest, BatchAnswersAreAppliedNoteByNote) {
  stub.respostaPorDestinatario[QStringLiteral("99888777000100")] = {StubManagerEdoc::Desfecho::Rejeitada,
                                                                    QStringLiteral("Rejeicao: IE do destinatario nao cadastrada")};
  const QString retorno = envia(QStringLiteral("NumLote=77\r\nFormato=tx2\r\n") +
                                documento(kChave, QStringLiteral("10"), QStringLiteral("11222333000181")) +
                                documento(kChave11, QStringLiteral("11"), QStringLiteral("99888777000100")));
  form->validaException(retorno);
  ASSERT_EQ(stub.documentosRecebidos.size(), 2);
  EXPECT_EQ(stub.documentosRecebidos.first().first(), QStringLiteral("INCLUIR"));
  EXPECT_EQ(stub.documentosRecebidos.first().last(), QStringLiteral("SALVAR"));

  form->RichProgresso->Clear();
  const TRetornoManager ultimo = form->processarRetornoLote(QStringLiteral("77"), QStringLiteral("Normal"));
  EXPECT_EQ(situacao(10), QStringLiteral("A"));
  EXPECT_EQ(situacao(11), QStringLiteral("D"));
  EXPECT_EQ(situacao(12), QStringLiteral("P"));
  auto xml = zorda::framework::novaQuery(QStringLiteral("SELECT ARQUIVO_NFE, NUMERO_PROTOCOLO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 10"));
  xml->open();
  EXPECT_EQ(xml->fieldByName(QStringLiteral("ARQUIVO_NFE")).asString(),
            QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe") + kChave + QStringLiteral("\"/></NFe></nfeProc>"));
  EXPECT_FALSE(xml->fieldByName(QStringLiteral("NUMERO_PROTOCOLO")).asString().isEmpty());

  const QStringList log = form->RichProgresso->Lines();
  EXPECT_TRUE(log.contains(QStringLiteral("NFe: 10 : Autorizado o uso da NF-e")));
  const int rejeitada = int(log.indexOf(QStringLiteral("NFe: 11 : Código 539  Rejeicao: IE do destinatario nao cadastrada")));
  ASSERT_GE(rejeitada, 0);
  EXPECT_EQ(form->RichProgresso->lineColor(rejeitada), clRed);
  EXPECT_EQ(log.last(), QStringLiteral("NFe sem retorno do Manager eDoc, continua em Processamento: 12"));
  EXPECT_EQ(form->RichProgresso->lineColor(int(log.size()) - 1), clRed);
  EXPECT_TRUE(ultimo.id_documento == 10 || ultimo.id_documento == 11);

  bool descartada = false;
  for (const auto& r : stub.requisicoes())
    descartada |= r.path == QLatin1String("/ManagerAPIWeb/nfe/descarta") && r.body == "chaveNota=" + kChave11.toLatin1();
  EXPECT_TRUE(descartada);
  for (const auto& r : stub.requisicoes()) {
    if (r.path != QLatin1String("/ManagerAPIWeb/nfe/consulta"))
      continue;
    EXPECT_EQ(r.target, QByteArray("/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
                                     "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=77"));
  }
}

TEST_F(EdocLoteTest, TheStubRefusesMalformedBatches) {
  const QString doc = documento(kChave, QStringLiteral("10"), QStringLiteral("1"));
  const QString casos[] = {
      doc,                                                                              // no NumLote/Formato
      QStringLiteral("NumLote=1\r\nFormato=tx2\r\n") + QString(doc).replace(QStringLiteral("SALVARPARTE=DI\r\n"), QString()),
      QStringLiteral("NumLote=1\r\nFormato=tx2\r\n") + QString(doc).replace(QStringLiteral("SALVAR\r\n"), QString()),
      QStringLiteral("NumLote=1\r\nFormato=tx2\r\n") + QString(doc).replace(QStringLiteral("ID_A03=NFe"), QStringLiteral("ID_A03=X")),
  };
  for (const QString& texto : casos) {
    const QString retorno = envia(texto);
    EXPECT_TRUE(form->validaExceptionSemRetornarExcecao(retorno)) << retorno.toStdString();
  }
  EXPECT_TRUE(stub.documentosRecebidos.isEmpty());
}

TEST_F(EdocLoteTest, ABadPeerAuthorisesNothing) {
  envia(QStringLiteral("NumLote=78\r\nFormato=tx2\r\n") + documento(kChave, QStringLiteral("10"), QStringLiteral("1")));
  const QString consulta = QStringLiteral("/ManagerAPIWeb/nfe/consulta");
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
  } casos[] = {
      {"HTTP 500", [&] { stub.falharComStatus(consulta, 500); }},
      {"cut answer", [&] { stub.desligarNoMeio(consulta); }},
      {"no answer", [&] { stub.desligarSemResposta(consulta); }},
      {"exception", [&] { stub.falharComExcecao(consulta, QStringLiteral("EspdManException"), QStringLiteral("falhou")); }},
      {"line without its series",
       [&] {
         stub.responderCom(consulta, QStringLiteral("1,") + kChave +
                                         QStringLiteral(",100,Autorizado o uso da NF-e,AUTORIZADA,Sim,,,18/12/2026 10:00:00,10"));
       }},
      {"authorised without protocol",
       [&] {
         stub.normalizar(consulta);
         stub.documentos[kChave][QStringLiteral("nprotenvio")] = QString();
       }},
  };
  for (const Caso& c : casos) {
    c.prepara();
    bool erro = false;
    try {
      form->processarRetornoLote(QStringLiteral("78"), QStringLiteral("Normal"));
    } catch (const std::exception&) {
      erro = true;
    }
    EXPECT_EQ(situacao(10), QStringLiteral("P")) << c.nome;
    EXPECT_TRUE(erro) << c.nome;
  }
}


TEST_F(EdocSituacaoTest, CancelledAnswerRecordsTheCancellation) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P'"));
  stub.documentos[kChave][QStringLiteral("xmlcancdestinatario")] =
      QStringLiteral("<![CDATA[<procCancNFe><x/></procCancNFe>]]>");
  TRetornoManager r;
  r.id_documento = 10;
  r.situacao = QStringLiteral("C");
  r.chaveAcesso = kChave;
  r.protocoloCancelamento = QStringLiteral("135260000099999");
  r.dataCancelamento = QStringLiteral("18/12/2026 11:12:13");
  form->atualizarSituacaoNFe(r, true);
  EXPECT_EQ(coluna(QStringLiteral("SITUACAO")), QStringLiteral("C"));
  EXPECT_EQ(coluna(QStringLiteral("NUMERO_PROTOCOLO_CANCELAMENTO")), QStringLiteral("135260000099999"));
  EXPECT_EQ(coluna(QStringLiteral("TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS')")), QStringLiteral("18/12/2026 11:12:13"));
  EXPECT_EQ(coluna(QStringLiteral("XML_CANCELAMENTO")), QStringLiteral("<procCancNFe><x/></procCancNFe>"));
  EXPECT_EQ(coluna(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")), QStringLiteral("Erro na Digitação da Nota Fiscal"));

  // The replication mode is off again after the block.
  auto q = zorda::framework::novaQuery(QStringLiteral("SELECT ZORDA.PKG_RPL.IS_REPLICATION_MODE AS M FROM DUAL"));
  q->open();
  EXPECT_EQ(q->fieldByName(QStringLiteral("M")).asString(), QStringLiteral("0"));
}

TEST_F(EdocSituacaoTest, PendingAnswerChecksTheCarrierAgain) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (2, 'Sem')"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SEQUENCIAL_TRANSPORTADORA = 2"));
  TRetornoManager r;
  r.id_documento = 10;
  r.situacao = QStringLiteral("P");
  try {
    form->atualizarSituacaoNFe(r, true);
    ADD_FAILURE() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(zorda::ui::exceptionText(e),
              QStringLiteral("Problemas na Validação\rORA-20120: Transportadora 2 sem CNPJ cadastrado! Verifique o cadastro da transportadora da nota."));
  }
}

TEST_F(EdocEnvioTest, NaturalPersonIssuerSeries) {
  const QString sql = QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET TIPO_PESSOA = :t WHERE CODIGO_EMPRESA = 1");
  exec(sql, {{QStringLiteral("t"), QStringLiteral("F")}});
  struct Caso {
    QString serie;
    bool aceita;
  } casos[] = {{QStringLiteral("919"), false}, {QStringLiteral("920"), true}, {QStringLiteral("969"), true},
               {QStringLiteral("970"), false}, {QStringLiteral("1"), false}};
  for (const Caso& c : casos) {
    try {
      TF_eDoc::validarSeriePessoaFisica(1, c.serie);
      EXPECT_TRUE(c.aceita) << c.serie.toStdString();
    } catch (const std::exception& e) {
      EXPECT_FALSE(c.aceita) << c.serie.toStdString();
      EXPECT_EQ(zorda::ui::exceptionText(e), QStringLiteral("Atenção! Série ") + c.serie +
                                                 QStringLiteral(" não permitida para emitente Pessoa Física. Para este "
                                                                "tipo de emitente utilize série entre 920 e 969"));
    }
  }
  exec(sql, {{QStringLiteral("t"), QStringLiteral("J")}});
  EXPECT_NO_THROW(TF_eDoc::validarSeriePessoaFisica(1, QStringLiteral("1")));
}

TEST_F(EdocEnvioTest, HashParameterNeedsTheCompanysCsrtWhenSwitchedOn) {
  const QString chave = QStringLiteral("41180678393592000146558900000006041028190697");
  EXPECT_EQ(TF_eDoc::parametroHashCSRT(1, chave), QString());
  parametro(QStringLiteral("ENVIA_HASH_RESP_TECNICO"), QStringLiteral("1"));
  qunsetenv("ZORDA_EDOC_CSRT_1");
  try {
    TF_eDoc::parametroHashCSRT(1, chave);
    ADD_FAILURE() << "built without a CSRT";
  } catch (const std::exception& e) {
    EXPECT_EQ(zorda::ui::exceptionText(e),
              QStringLiteral("Atenção! O envio do hash do Responsável Técnico está ativo, mas o CSRT da empresa 1 não está "
                             "configurado nesta instalação!"));
  }
  qputenv("ZORDA_EDOC_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
  EXPECT_EQ(TF_eDoc::parametroHashCSRT(1, chave), QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
  qunsetenv("ZORDA_EDOC_CSRT_1");
}

TEST_F(EdocLoteTest, TheBatchTextArrivesByteForByte) {
  const QStringList texto{QStringLiteral("NumLote=79"), QStringLiteral("Formato=tx2"), QStringLiteral("INCLUIR"),
                          QStringLiteral("ID_A03=NFe") + kChave, QStringLiteral("nNF_B08=10"),
                          QStringLiteral("infCpl_Z03=a=b&c+d 100% Ação ç"), QStringLiteral("SALVAR")};
  form->enviarTextoLote(texto);
  const auto r = stub.requisicoes().last();
  EXPECT_EQ(r.path, QStringLiteral("/ManagerAPIWeb/nfe/envia"));
  ASSERT_TRUE(r.body.startsWith("arquivo="));
  EXPECT_FALSE(r.body.mid(8).contains('&'));
  // Blanks go as "+", a "+" of the text as %2B.
  EXPECT_FALSE(r.body.contains("%20"));
  EXPECT_TRUE(r.body.contains("infCpl_Z03%3Da%3Db%26c%2Bd+100%25+A%C3%A7%C3%A3o+%C3%A7"));
  QByteArray valor = r.body.mid(8);
  valor.replace('+', ' ');
  EXPECT_EQ(QString::fromUtf8(QByteArray::fromPercentEncoding(valor)),
            QStringLiteral("NumLote=79\r\nFormato=tx2\r\nINCLUIR\r\nID_A03=NFe") + kChave +
                QStringLiteral("\r\nnNF_B08=10\r\ninfCpl_Z03=a=b&c+d 100% Ação ç\r\nSALVAR\r\n"));
  ASSERT_EQ(stub.documentosRecebidos.size(), 1);
  EXPECT_EQ(stub.documentosRecebidos.first().at(3), QStringLiteral("infCpl_Z03=a=b&c+d 100% Ação ç"));
  EXPECT_EQ(form->RichProgresso->Lines().last(), QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));

  // A refused batch is an error.
  EXPECT_THROW(form->enviarTextoLote({QStringLiteral("INCLUIR"), QStringLiteral("SALVAR")}), std::exception);
}

EDOC_TEST_MAIN
