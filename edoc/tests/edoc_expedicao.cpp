// What the load tab queues after a send: the customers' shipment files in each layout kind (as
// attachments of ZORDA.NOTIFICACAO, byte for byte) and the carriers' messages listing their loads'
// invoices.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"

#include <QDir>
#include <QFile>

namespace {
const QString kChave = QStringLiteral("35201211222333000181550010000000501123456781");
}  // namespace

class EdocExpedicaoTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    nota(50, QStringLiteral("A"), 1, 1, kChave);
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET NOME_DEST = 'Cliente', ID_ENTIDADE_DEST = 500 WHERE ID_NOTA_FISCAL = 50"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (500, 'Cliente')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE) VALUES (9, 'Cliente', 500)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (900, 1, 'ABC1D23')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " OBSERVACAO_PEDIDO) VALUES (800, 1800, 1, 9, 900, '1,5')"));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_CLIENTE, CODIGO_EMPRESA, DATA_EMISSAO, PESO_BRUTO, VALOR_TOTAL, ID_NOTA_FISCAL)"
                        " VALUES (700, 50, 800, 900, 9, 1, DATE '2026-12-18', 10.5, 100, 50)"));
    abreNaNota(50)->configurarConexao();
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 50)"));
    form->Q_NFeSelecionada.open();
  }
  int contagem(const char* sql) { return scalar(QString::fromUtf8(sql)).toInt(); }
  void email(int entidade, const QString& endereco, const char* tipo = "FA") {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
                        " VALUES ((SELECT NVL(MAX(ID_ENTIDADE_EMAIL), 0) + 1 FROM ZORDA_VEN.ENTIDADE_EMAIL), :e, :t, :m)"),
         {{QStringLiteral("e"), entidade}, {QStringLiteral("t"), QString::fromLatin1(tipo)}, {QStringLiteral("m"), endereco}});
  }
};

// ---------------------------------------------------------------- shipment files

class EdocArquivoExpedicaoTest : public EdocExpedicaoTest {
 protected:
  void SetUp() override {
    EdocExpedicaoTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT)"
                        " VALUES (7, 'Expedição', 'expedicao@empresa.test')"));
    exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO)"
                        " VALUES (70, 'Expedição do pedido <Numero_Pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.', 7)"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = 70 WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ENVIAR_ARQUIVO_EXPEDICAO_EMAIL = 1, ID_LAYOUT_ARQUIVO_EXP_REC = 1"));
    email(500, QStringLiteral("compras@cliente.test"));
    // Two boxes read for the order's item: the first without a quantity.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE) VALUES (1, 800, 2)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO, QUANTIDADE)"
                        " VALUES (1, 1, 12.5, NULL)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO, QUANTIDADE)"
                        " VALUES (2, 1, 7, 3)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, EXPEDICAO, FORMATO)"
                        " VALUES (1, 'Cliente', 1, 1, 'F')"));
    const char* campos[][3] = {{"DATA_EMISSAO", "Data Emissao", "yyyymmdd"}, {"QUANTIDADE", "Qtde", "99999"},
                               {"NUMERO_NOTA", "Nota", "000000"},            {"OBSERVACAO", "Obs", "XXXXXX"},
                               {"TEXTO_FIXO", "Texto Fixo", "A;B"},          {"PESO", "Peso", "9990,00"}};
    int ordem = 1;
    for (const auto& c : campos)
      campo(ordem++, c[0], c[1], c[2]);
  }
  void campo(int ordem, const char* coluna, const QString& nome, const char* mascara) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS (ID_LAYOUT_EXP_REC_CAMPOS, ID_LAYOUT_ARQUIVO_EXP_REC, ORDEM, CAMPO,"
                        " DESCRICAO, FORMATO) VALUES (:o, 1, :o, :c, :d, :f)"),
         {{QStringLiteral("o"), ordem}, {QStringLiteral("c"), QString::fromLatin1(coluna)}, {QStringLiteral("d"), nome},
          {QStringLiteral("f"), QString::fromLatin1(mascara)}});
  }
  void formato(const char* f) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC SET FORMATO = :f"), {{QStringLiteral("f"), QString::fromLatin1(f)}});
  }
  // The attachments queued (name and bytes), oldest first.
  QList<std::pair<QString, QByteArray>> anexos() {
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT NOME_ARQUIVO, ANEXO FROM ZORDA.NOTIFICACAO_ANEXO ORDER BY ID_NOTIFICACAO_ANEXO"));
    q->open();
    QList<std::pair<QString, QByteArray>> r;
    for (q->first(); !q->eof(); q->next())
      r.append({q->field(0).asString(), q->field(1).asBytes()});
    return r;
  }
  void limpa() {
    exec(QStringLiteral("DELETE FROM ZORDA.NOTIFICACAO_ANEXO"));
    exec(QStringLiteral("DELETE FROM ZORDA.NOTIFICACAO"));
    form->RichProgresso->Clear();
  }
};

TEST_F(EdocArquivoExpedicaoTest, EachKindWritesItsFile) {
  struct Caso {
    const char* formato;
    const char* arquivo;
    QByteArray bytes;
  } casos[] = {
      {"F", "EXPEDICAO_NF50.txt", "20261218 0000501,5   A;B12,50\r\n2026121830000501,5   A;B7,00\r\n"},
      {"P", "EXPEDICAO_NF50.txt", "20261218;;000050;1.5;A B;12,50\r\n20261218;3;000050;1.5;A B;7,00\r\n"},
      {"T", "EXPEDICAO_NF50.txt", "18/12/2026,0,000050,1.5,A;B,12.50\r\n18/12/2026,3,000050,1.5,A;B,7.00\r\n"},
      {"I", "EXPEDICAO_NF50.txt", "20261218||000050|1.5|A;B|12,50\r\n20261218|3|000050|1.5|A;B|7,00\r\n"},
      {"E", "EXPEDICAO_NF50.csv",
       "Data Emissao;Qtde;Nota;Obs;Texto Fixo;Peso\r\n20261218; ;000050;1,5;A;B;12,50\r\n20261218;3;000050;1,5;A;B;7,00\r\n"},
      {"J", "EXPEDICAO_NF50.json",
       R"([{"Data Emissao":"20261218","Qtde":null,"Nota":50,"Obs":"1,5","Texto Fixo":"A;B","Peso":12.5},)"
       R"({"Data Emissao":"20261218","Qtde":3,"Nota":50,"Obs":"1,5","Texto Fixo":"A;B","Peso":7}])"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formato);
    limpa();
    formato(c.formato);
    form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
    const auto a = anexos();
    ASSERT_EQ(a.size(), 1) << form->RichProgresso->Lines().join(u'\n').toStdString();
    EXPECT_EQ(a.first().first, QString::fromLatin1(c.arquivo));
    EXPECT_EQ(a.first().second, c.bytes);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_PROCESSO_NOTIFICACAO || '|' || TIPO || '|' || REMETENTE || '|' || DESTINATARIO || '|' ||"
                                    " ASSUNTO || '|' || MENSAGEM || '|' || ENVIADO || '|' || TABELA || '|' || CHAVE || '|' ||"
                                    " CODIGO_EMPRESA FROM ZORDA.NOTIFICACAO")),
              QStringLiteral("7|E|expedicao@empresa.test|compras@cliente.test|Expedição do pedido 1800|Segue o arquivo do pedido 1800.|0|"
                             "ZORDA_NFE.NOTA_FISCAL|50|1"));
    EXPECT_EQ(form->RichProgresso->Lines(),
              (QStringList{QStringLiteral("Configurando Layout Da Expedição para envio de email..."), QStringLiteral("Carregando parâmetros..."),
                           QStringLiteral("Envio de email com o Layout da Expedição finalizado.")}));
    // The file lived only until it was queued.
    EXPECT_FALSE(QFile::exists(QDir(zorda::framework::PastaTemporariaPrivada()).filePath(QString::fromLatin1(c.arquivo))));
  }
  // An unknown kind writes nothing and queues nothing.
  limpa();
  formato("X");
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  EXPECT_TRUE(anexos().isEmpty());
  EXPECT_EQ(contagem("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), 0);
}

TEST_F(EdocArquivoExpedicaoTest, TwoAddressesTwoNotificationsEachWithItsFile) {
  email(500, QStringLiteral("fiscal@cliente.test"));
  email(500, QStringLiteral("outro@cliente.test"), "CO");
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(N.DESTINATARIO || '=' || A.NOME_ARQUIVO, ',') WITHIN GROUP (ORDER BY N.ID_NOTIFICACAO)"
                                  " FROM ZORDA.NOTIFICACAO N, ZORDA.NOTIFICACAO_ANEXO A WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO")),
            QStringLiteral("compras@cliente.test=EXPEDICAO_NF50.txt,fiscal@cliente.test=EXPEDICAO_NF50.txt"));
}

TEST_F(EdocArquivoExpedicaoTest, LayoutsThatAreNotActiveShipmentLayoutsAreReported) {
  struct Caso {
    const char* preparo;
    QString linha;
  } casos[] = {
      {"UPDATE ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = 0",
       QStringLiteral("Arquivo Expedição não enviado porque o Layout 1 parametrizado nas Preferências do Cliente 500 não está Ativo.")},
      {"UPDATE ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC SET ATIVO = 1, EXPEDICAO = 0",
       QStringLiteral("Arquivo Expedição não enviado porque o Layout 1 parametrizado nas Preferências do Cliente 500 não é do tipo "
                      "Expedição.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.preparo);
    limpa();
    exec(QString::fromUtf8(c.preparo));
    form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
    EXPECT_EQ(form->RichProgresso->Lines(), QStringList{c.linha});
    EXPECT_EQ(form->RichProgresso->lineColor(0), clRed);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), 0);
  }
}

TEST_F(EdocArquivoExpedicaoTest, AFieldNameThatCannotBeQuotedIsAFormatProblem) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS SET DESCRICAO = 'Obs\" FROM DUAL --' WHERE ORDEM = 4"));
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  const QStringList log = form->RichProgresso->Lines();
  ASSERT_EQ(log.size(), 3);
  EXPECT_EQ(log.at(2), QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado "
                                      "possui o campo 4 - Obs\" FROM DUAL -- com problema de formato. Por favor, verifique o Cadastro "
                                      "de Layout de Arquivo Expedição/Recepção! Nome ou coluna do campo inválido."));
  EXPECT_EQ(contagem("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), 0);
}

TEST_F(EdocArquivoExpedicaoTest, ATextUnderANumberMaskGoesThroughTheDatabasesNumberFormat) {
  // The order's remark under a numeric mask: a number text is formatted, any other text is the
  // field's format problem and queues nothing.
  formato("F");
  exec(QStringLiteral("UPDATE ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS SET FORMATO = '0000' WHERE ORDEM = 4"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET OBSERVACAO_PEDIDO = '12'"));
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  auto a = anexos();
  ASSERT_EQ(a.size(), 1) << form->RichProgresso->Lines().join(u'\n').toStdString();
  EXPECT_EQ(a.first().second, QByteArray("20261218 0000500012A;B12,50\r\n2026121830000500012A;B7,00\r\n"));

  limpa();
  exec(QStringLiteral("UPDATE ZORDA_VEN.LAYOUT_EXP_REC_CAMPOS SET FORMATO = '9999' WHERE ORDEM = 4"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET OBSERVACAO_PEDIDO = 'abc'"));
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  const QStringList log = form->RichProgresso->Lines();
  ASSERT_EQ(log.size(), 3) << log.join(u'\n').toStdString();
  EXPECT_EQ(log.at(2), QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado "
                                      "possui o campo 4 - Obs com problema de formato. Por favor, verifique o Cadastro "
                                      "de Layout de Arquivo Expedição/Recepção! 'abc' não é um valor de ponto flutuante válido"));
  EXPECT_EQ(form->RichProgresso->lineColor(2), clRed);
  EXPECT_EQ(contagem("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), 0);
}

TEST_F(EdocArquivoExpedicaoTest, AFailingAttachmentQueuesNoMail) {
  // The attachment's insert fails (its sequence is gone): its notification goes back with it.
  exec(QStringLiteral("DROP SEQUENCE ZORDA.SQ_NOTIFICACAO_ANEXO"));
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  const QStringList log = form->RichProgresso->Lines();
  ASSERT_GE(log.size(), 3);
  EXPECT_TRUE(log.at(2).startsWith(
      QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")))
      << log.at(2).toStdString();
  EXPECT_EQ(form->RichProgresso->lineColor(2), clRed);
  EXPECT_EQ(contagem("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), 0);
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), QStringLiteral("0"));
  EXPECT_FALSE(QFile::exists(QDir(zorda::framework::PastaTemporariaPrivada()).filePath(QStringLiteral("EXPEDICAO_NF50.txt"))));

  // No mail without its template: the red line, and nothing queued.
  form->RichProgresso->Clear();
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = NULL"));
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  EXPECT_TRUE(form->RichProgresso->Lines().contains(
      QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, "
                     "verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!")));
  EXPECT_EQ(contagem("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), 0);
}

TEST_F(EdocArquivoExpedicaoTest, AFailingAttachmentQueuesNoMailInsideTheCallersTransaction) {
  // A transaction already open: the mail without its file does not stay in it either.
  exec(QStringLiteral("DROP SEQUENCE ZORDA.SQ_NOTIFICACAO_ANEXO"));
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  db.startTransaction();
  form->gerenciarArquivosExpedicao(form->Q_NFeSelecionada);
  const QStringList log = form->RichProgresso->Lines();
  ASSERT_GE(log.size(), 3);
  EXPECT_TRUE(log.at(2).startsWith(
      QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ")))
      << log.at(2).toStdString();
  EXPECT_TRUE(db.inTransaction());
  EXPECT_EQ(contagem("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO"), 0);
  db.rollback();
}

TEST_F(EdocArquivoExpedicaoTest, DatabaseFormatters) {
  EXPECT_EQ(TF_eDoc::formatarNumero(QStringLiteral("9990,00"), 12.5), QStringLiteral("12,50"));
  EXPECT_EQ(TF_eDoc::formatarNumero(QStringLiteral("9990.00"), 12.5), QStringLiteral("12.50"));
  EXPECT_EQ(TF_eDoc::formatarNumero(QStringLiteral("000000"), 50), QStringLiteral("000050"));
  EXPECT_EQ(TF_eDoc::completarTamanho(QStringLiteral("XXX"), QStringLiteral("ABCDE")), QStringLiteral("ABC"));
  EXPECT_EQ(TF_eDoc::completarTamanho(QStringLiteral("XXXX"), QString()), QStringLiteral("    "));
  EXPECT_EQ(TF_eDoc::formatarData(QStringLiteral("18/12/2026 14:35:00"), QStringLiteral("HH24MI")), QStringLiteral("1435"));
}

// ---------------------------------------------------------------- carrier messages

class EdocTransportadoraTest : public EdocExpedicaoTest {
 protected:
  void SetUp() override {
    EdocExpedicaoTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (5, 'Transportadora')"));
    exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO) VALUES (30,"
                        " 'Carga <SEQUENCIAL_ROMANEIO> placa <placa_veiculo>', '<razao_social_transportadora>, notas da"
                        " <Razao_Social_Empresa>:<lista_dados_notas>', 5)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (600, 'Transportes')"));
    email(600, QStringLiteral("frota@transp.test"), "CO");
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, ENVIAR_EMAIL_TRANSPORTADORA,"
                        " ID_AUTO_TEXTO) VALUES (8, 'Transportes Rapidos', 600, 1, 30)"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET MAIL_FATURAMENTO_SAIDA = 'faturamento@empresa.test' WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 8"));
  }
  // n more invoices on load rom (numbers from primeira).
  void notas(int rom, int primeira, int n) {
    for (int i = 0; i < n; ++i)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                          " CODIGO_EMPRESA, DATA_EMISSAO, PESO_BRUTO, VALOR_TOTAL) VALUES (:s, :s, 800, :r, 1, DATE '2026-12-18', 1, 2)"),
           {{QStringLiteral("s"), primeira + i}, {QStringLiteral("r"), rom}});
  }
  QStringList mensagens() {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "SELECT DESTINATARIO || '|' || REMETENTE || '|' || ASSUNTO || '|' || ID_PROCESSO_NOTIFICACAO || '|' || CHAVE || '|' ||"
        " CODIGO_EMPRESA || '|' || TO_CHAR(DATA_CRIACAO, 'HH24:MI'), MENSAGEM FROM ZORDA.NOTIFICACAO ORDER BY ID_NOTIFICACAO"));
    q->open();
    QStringList r;
    for (q->first(); !q->eof(); q->next())
      r << q->field(0).asString() + QStringLiteral("\n") + q->field(1).asString();
    return r;
  }
};

TEST_F(EdocTransportadoraTest, TwelveNotesOfALoadGoInTwoMessages) {
  notas(900, 51, 11);
  form->EnviarEmailTransportadora(form->Q_NFeSelecionada);
  const QStringList m = mensagens();
  ASSERT_EQ(m.size(), 2);
  const QString cabeca = QStringLiteral("frota@transp.test|faturamento@empresa.test|Carga 900 placa ABC1D23|5|50|1|00:00\n"
                                        "Transportes Rapidos, notas da Empresa 1:");
  const auto nota = [](int n) {
    return QStringLiteral("     Pedido: 800\r\n     Nota: %1\r\n     Data: 18/12/2026\r\n     Chave de Acesso: %2\r\n"
                          "     Peso Bruto: %3 Kg \r\n     Valor Total: R$ %4\r\n\r\n")
        .arg(n)
        .arg(n == 50 ? kChave : QString())
        .arg(n == 50 ? QStringLiteral("10,5") : QStringLiteral("1"))
        .arg(n == 50 ? QStringLiteral("100") : QStringLiteral("2"));
  };
  QString primeira = cabeca, segunda = cabeca;
  for (int n = 50; n < 60; ++n)
    primeira += nota(n);
  primeira += QStringLiteral("CONTINUE...");
  segunda += nota(60) + nota(61);
  EXPECT_EQ(m.at(0), primeira);
  EXPECT_EQ(m.at(1), segunda);
  EXPECT_EQ(form->RichProgresso->Lines(),
            (QStringList{QStringLiteral("Enviando e-mail para Transportadora ..."),
                         QStringLiteral("E-mail do Romaneio (900) enviado para Transportadora (Transportes Rapidos)."),
                         QStringLiteral("E-mail do Romaneio (900) enviado para Transportadora (Transportes Rapidos)."),
                         QStringLiteral("Envio de email para Transportadora finalizado.")}));
}

TEST_F(EdocTransportadoraTest, TwoLoadsTheHigherFirstAndEverySendQueuesAgain) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, SEQUENCIAL_TRANSPORTADORA)"
                      " VALUES (950, 1, 'XYZ9K87', 8)"));
  nota(51, QStringLiteral("A"), 1, 1, QStringLiteral("35201211222333000181550010000000511123456789"));
  notas(950, 51, 1);
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 51 WHERE SEQUENCIAL_NOTA_SAIDA = 51"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 51)"));
  form->Q_NFeSelecionada.close();
  form->Q_NFeSelecionada.open();
  form->EnviarEmailTransportadora(form->Q_NFeSelecionada);
  QStringList m = mensagens();
  ASSERT_EQ(m.size(), 2);
  EXPECT_TRUE(m.at(0).contains(QStringLiteral("|Carga 950 placa XYZ9K87|"))) << m.at(0).toStdString();
  EXPECT_TRUE(m.at(1).contains(QStringLiteral("|Carga 900 placa ABC1D23|"))) << m.at(1).toStdString();
  form->EnviarEmailTransportadora(form->Q_NFeSelecionada);
  EXPECT_EQ(mensagens().size(), 4);
}

TEST_F(EdocTransportadoraTest, NothingForCarriersThatDoNotAskOrNotesNotAuthorised) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P'"));
  form->Q_NFeSelecionada.close();
  form->Q_NFeSelecionada.open();
  form->EnviarEmailTransportadora(form->Q_NFeSelecionada);
  EXPECT_TRUE(mensagens().isEmpty());
  EXPECT_TRUE(form->RichProgresso->Lines().isEmpty());
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A'"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 0"));
  form->Q_NFeSelecionada.close();
  form->Q_NFeSelecionada.open();
  form->EnviarEmailTransportadora(form->Q_NFeSelecionada);
  EXPECT_TRUE(mensagens().isEmpty());
  // A carrier without template or addresses is named in the log.
  exec(QStringLiteral("UPDATE ZORDA_VEN.TRANSPORTADORA SET ENVIAR_EMAIL_TRANSPORTADORA = 1, ID_AUTO_TEXTO = 99"));
  form->EnviarEmailTransportadora(form->Q_NFeSelecionada);
  EXPECT_TRUE(form->RichProgresso->Lines().contains(QStringLiteral("Texto de E-mail da Transportadora (Transportes Rapidos) não configurado!")));
  exec(QStringLiteral("UPDATE ZORDA_VEN.TRANSPORTADORA SET ID_AUTO_TEXTO = 30"));
  exec(QStringLiteral("DELETE FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = 600"));
  form->EnviarEmailTransportadora(form->Q_NFeSelecionada);
  EXPECT_TRUE(form->RichProgresso->Lines().contains(QStringLiteral("Nenhum e-mail da Transportadora (Transportes Rapidos) configurado!")));
  EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(EdocTransportadoraTest, ASequenceFailureReachesTheCaller) {
  // Only a failing insert is logged and skipped; the sequence's failure leaves the routine.
  exec(QStringLiteral("DROP SEQUENCE ZORDA.SQ_NOTIFICACAO"));
  EXPECT_ANY_THROW(form->EnviarEmailTransportadora(form->Q_NFeSelecionada));
  EXPECT_FALSE(form->RichProgresso->Lines().contains(
      QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário")));
  EXPECT_FALSE(form->RichProgresso->Lines().contains(QStringLiteral("Envio de email para Transportadora finalizado.")));
  EXPECT_TRUE(mensagens().isEmpty());
}

EDOC_TEST_MAIN
