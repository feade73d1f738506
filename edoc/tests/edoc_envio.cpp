// NF-e issue: the TX2 writer, the batch number, the technical responsible's hash, the answer
// lines read into records and their log lines, the numbering check.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"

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

EDOC_TEST_MAIN
