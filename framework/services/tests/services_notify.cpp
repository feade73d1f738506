// The notification composer and queue: address checks, size texts, placeholders, queued rows.

#include "framework/services/U_Notify.h"
#include "servicestest.h"

#include <QFile>

using namespace zorda::framework::services;
using namespace zorda::ui;

// Tests how notification mails are checked, filled in and queued as database rows with their
// attachments. The rule tests call static functions of TF_Notify and need no database. The others
// build mails in code and pass them to notificar, or drive the composer form from filling its grid
// to the send button. Queued rows are mostly counted over a second connection, so a mail counts
// only once it has been committed.
class NotifyTest : public ServicesTest {
 protected:
  // The form is created with the application as its parent, and the tests do not free it
  // themselves.
  void SetUp() override {
    ServicesTest::SetUp();
    notify = create<TF_Notify>(&app);
  }
  // Writes a file into the test's temporary folder and returns its path. The local QFile closes on
  // return, so the bytes are on disk before anyone reads them.
  QString arquivo(const QString& nome, const QByteArray& bytes) {
    const QString p = dir.filePath(nome);
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return p;
  }
  // A mail as a silent caller builds it; the list owns it.
  TNotificacoes* mail(TObjectStrings<TNotificacoes>& lista, int entidade, const QString& destinatario) {
    auto* n = new TNotificacoes;
    n->chave = QString::number(entidade);
    n->tabela = QStringLiteral("ZORDA_FIN.TITULO");
    n->remetente = QStringLiteral("cobranca@frigo.com.br");
    n->destinatario = destinatario;
    // The tag is in lower case here and in upper case in the tag list, so a filled-in subject also
    // proves that case is ignored.
    n->assunto = QStringLiteral("Boleto <cliente_razao_social>");
    n->mensagem = QStringLiteral("Prezado <CLIENTE_RAZAO_SOCIAL>, seguem: <LISTA_ANEXO>.");
    n->nome = QStringLiteral("Cliente %1").arg(entidade);
    n->codigoEmpresa = 1;
    n->idProcesso = 1;
    n->Entidade->idEntidade = entidade;
    n->Entidade->adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Cliente %1").arg(entidade));
    // Added with an empty value; notificar puts in the names of the attachments that really go
    // with this mail.
    n->Entidade->adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    lista.AddObject(n->chave.toString(), n);
    owned.emplace_back(n);
    return n;
  }
  // Adds an attachment to one mail. entidade limits it to the mail of that entity, and 0 lets it
  // go with whichever mail lists it.
  TAnexo* anexo(TNotificacoes* n, const QString& nome, const QString& caminho, int entidade) {
    auto* a = new TAnexo;
    a->nomeArquivo = nome;
    a->caminhoArquivo = caminho;
    a->idEntidade = entidade;
    n->ListaAnexos.AddObject(nome, a);
    return a;
  }
  // What another workstation sees: only committed rows.
  int committed(const QString& sql) {
    // A new session is opened for each call. The host's own connection would also see its
    // uncommitted rows and could not prove a commit.
    zorda::data::Connection other{QStringLiteral("OTHER"), QStringLiteral("other")};
    other.setParams({QStringLiteral("SERVER NAME=") + path});
    other.open();
    zorda::data::Query q(&other);
    q.sql().setText(sql);
    q.open();
    return q.field(0).asInteger();
  }
  TF_Notify* notify = nullptr;
  // Deletes the mails made by mail() when the fixture is destroyed, after the lists local to the
  // test body have gone.
  std::vector<std::unique_ptr<TNotificacoes>> owned;
};

// Each refused address breaks one rule or more: at least 8 characters, exactly one "@", a dot
// somewhere but not at either end or next to the "@", and no accents or signs such as ; # ( ) and
// +. Underscore and hyphen are accepted.
TEST(NotifyRules, Addresses) {
  struct Case {
    const char* email;
    bool valid;
  } cases[] = {
      {"a@bc.com", true},            // exactly 8 characters
      {"a@b.com", false},            // 7
      {"joao.silva@frigo.com.br", true},
      {"joao@@frigo.com", false},    // two "@"
      {"joao@frigocom", false},      // no "."
      {".joao@frigo.com", false},    // starts with "."
      {"joao@frigo.com.", false},    // ends with "."
      {"@joaofrigo.com", false},
      {"joao.@frigo.com", false},    // "." right before "@"
      {"joao@.frigo.com", false},    // "." right after "@"
      {"joão@frigo.com", false},     // accented letter
      {"joao@frigo.com;", false},
      {"jo ao#x@frigo.com", false},  // "#"
      {"joao(x)@frigo.com", false},
      {"joao+x@frigo.com", false},
      {"joao_x-y@frigo.com", true},
      {"", false},
  };
  // The table is UTF-8, where an accented letter takes two bytes. It has to be decoded as such for
  // the check to see "ã" as one character.
  for (const Case& c : cases)
    EXPECT_EQ(TF_Notify::validarEmail(QString::fromUtf8(c.email)), c.valid) << c.email;
}

// A size moves to the next unit only when it is above 1024, not at 1024 itself: 1024 stays in
// bytes, while 1025 / 1024 is about 1.001 and shows as 1 Kb. In the same way 1048576 is still 1024
// Kb. Decimals use a comma, so 1536 / 1024 reads 1,5 Kb.
TEST(NotifyRules, SizeTexts) {
  struct Case {
    // Needs 64 bits: the last case is 2684354560 bytes, more than a 32-bit int can hold.
    qint64 bytes;
    const char* text;
  } cases[] = {
      {0, " bytes"},  // "#.##" writes no digit for zero
      {1, "1 bytes"},
      {1024, "1024 bytes"},
      {1025, "1 Kb"},
      {1536, "1,5 Kb"},
      {2048, "2 Kb"},
      {1048576, "1024 Kb"},
      {1048577, "1 Mb"},
      {1572864, "1,5 Mb"},
      {1073741824, "1024 Mb"},
      {1073741825, "1 Gb"},
      {qint64(1073741824) * 5 / 2, "2,5 Gb"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TF_Notify::formataTamanho(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

// A missing file gives -1, which keeps it apart from an empty file of size 0.
TEST_F(NotifyTest, FileSizeOfAFileOrMinusOne) {
  EXPECT_EQ(TF_Notify::TamanhoArquivoBytes(arquivo(QStringLiteral("a.pdf"), QByteArray(2048, 'x'))), 2048);
  EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(dir.filePath(QStringLiteral("a.pdf"))), QStringLiteral("2 Kb"));
  EXPECT_EQ(TF_Notify::TamanhoArquivoBytes(dir.filePath(QStringLiteral("nao_existe.pdf"))), -1);
}

// Tags are replaced one after another in list order, over the whole text. The due date's value
// itself contains <EMPRESA_CNPJ>, and this is filled in because that tag comes later in the list;
// the other way round it would stay in the text. A tag that is not in the list is left as it
// stands.
TEST(NotifyRules, PlaceholdersAnyCaseInOrderAndChained) {
  TEntidade e;
  e.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Açougue Boi Bom"));
  e.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), QStringLiteral("10/01/2027 (<EMPRESA_CNPJ>)"));
  e.adicionarTag(QStringLiteral("<EMPRESA_CNPJ>"), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem(
                e.ListaTags, QStringLiteral("<cliente_razao_social>: vence <TITULO_DATA_VENCIMENTO>; <Cliente_Razao_Social>.")),
            QStringLiteral("Açougue Boi Bom: vence 10/01/2027 (11.222.333/0001-81); Açougue Boi Bom."));
  EXPECT_EQ(TF_Notify::SubstituiVariavelMensagem(e.ListaTags, QStringLiteral("<OUTRA>")), QStringLiteral("<OUTRA>"));
}

// Each case spoils one field of mail 13, between a good mail 12 and a mail 14 with no address.
// Exactly one warning is expected, so the check has to stop at 13. Fields of blanks count as
// empty, and a trailing ";" makes the whole address list invalid.
TEST_F(NotifyTest, ChecksStopAtTheFirstFailingMail) {
  struct Case {
    std::function<void(TNotificacoes&)> change;
    QString warning;
  } cases[] = {
      {[](TNotificacoes& n) { n.mensagem = QStringLiteral("  "); },
       QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: 13 - Cliente 13!")},
      {[](TNotificacoes& n) { n.remetente = QString(); },
       QStringLiteral("É Necessário Informar o Remetente para a Entidade: 13 - Cliente 13!")},
      {[](TNotificacoes& n) { n.assunto = QStringLiteral(" "); },
       QStringLiteral("É Necessário Informar o Assunto para a Entidade: 13 - Cliente 13!")},
      {[](TNotificacoes& n) { n.destinatario = QStringLiteral(" "); },
       QStringLiteral("É Necessário informar o Email para a Entidade: 13 - Cliente 13!")},
      {[](TNotificacoes& n) { n.destinatario = QStringLiteral("a@frigo.com.br;b@frigo.com.br;"); },
       QStringLiteral("Email Inválido para a Entidade: 13 - Cliente 13!")},
      {[](TNotificacoes& n) { n.destinatario = QStringLiteral("a@frigo.com.br;joão@frigo.com.br"); },
       QStringLiteral("Email Inválido para a Entidade: 13 - Cliente 13!")},
  };
  for (const Case& k : cases) {
    TObjectStrings<TNotificacoes> lista;
    mail(lista, 12, QStringLiteral("a@frigo.com.br;b@frigo.com.br"));
    // mail() returns the mail it has just added, so the change reaches the one in the list.
    k.change(*mail(lista, 13, QStringLiteral("c@frigo.com.br")));
    mail(lista, 14, QStringLiteral(""));  // never reached
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, k.warning);
    EXPECT_FALSE(notify->validarListaDeEmail(lista)) << k.warning.toStdString();
    EXPECT_EQ(script.verify(), QString());
  }
  // The counterpart: two good addresses in one mail pass without a message.
  TObjectStrings<TNotificacoes> boas;
  mail(boas, 12, QStringLiteral("a@frigo.com.br;b@frigo.com.br"));
  ScriptedMessages script;
  EXPECT_TRUE(notify->validarListaDeEmail(boas));
  EXPECT_EQ(script.verify(), QString());
}

// Queues two mails that are given the same two attachments, and checks that each mail takes only
// its own and that text, fields and bytes arrive unchanged.
TEST_F(NotifyTest, MailsAreQueuedWithTheirAttachmentsAndCommitted) {
  // The length is given because the content holds a zero byte: 14 readable characters plus 3
  // binary ones make 17. Without it the array would end at the zero.
  const QString boleto12 = arquivo(QStringLiteral("boleto12.pdf"), QByteArray("%PDF boleto 12\0\x01\x02", 17));
  const QString aviso = arquivo(QStringLiteral("aviso.txt"), QByteArray("aviso a todos"));
  TObjectStrings<TNotificacoes> lista;
  TNotificacoes* m12 = mail(lista, 12, QStringLiteral("a@cliente12.com.br"));
  TNotificacoes* m13 = mail(lista, 13, QStringLiteral("b@cliente13.com.br;c@cliente13.com.br"));
  for (TNotificacoes* n : {m12, m13}) {  // the caller's attachment list, shared by both mails
    // Both mails list this file, but it is meant for entity 12, so mail 13 must leave it out. The
    // next one, with entity 0, goes to both.
    anexo(n, QStringLiteral("boleto12.pdf"), boleto12, 12);
    anexo(n, QStringLiteral("aviso.txt"), aviso, 0);
  }
  ScriptedMessages script;
  EXPECT_TRUE(notify->notificar(lista));
  EXPECT_EQ(script.verify(), QString());

  // Another workstation sees every mail with its attachments: each mail ended with a commit.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), 2);
  // Mail 12 takes two attachments and mail 13 takes one, which makes 3 and not 4.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO_ANEXO")), 3);
  // The attachment list in the text holds only the files that go with this mail, joined by "; ".
  EXPECT_EQ(scalar(QStringLiteral("SELECT MENSAGEM FROM ZORDA.NOTIFICACAO WHERE CHAVE = '12'")),
            QStringLiteral("Prezado Cliente 12, seguem: boleto12.pdf; aviso.txt."));
  EXPECT_EQ(scalar(QStringLiteral("SELECT MENSAGEM FROM ZORDA.NOTIFICACAO WHERE CHAVE = '13'")),
            QStringLiteral("Prezado Cliente 13, seguem: aviso.txt."));
  // Reads the stored fields as one text. A new row has type E and ENVIADO 0, keeps both addresses
  // in a single DESTINATARIO, and records the connected user as its creator.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ASSUNTO || '|' || DESTINATARIO || '|' || TIPO || '|' || ENVIADO || '|' || TABELA || '|' || "
                                  "REMETENTE || '|' || ID_PROCESSO_NOTIFICACAO || '|' || CODIGO_EMPRESA || '|' || "
                                  "CASE WHEN USUARIO_CRIACAO = TRIM(USER) THEN 'U' END FROM ZORDA.NOTIFICACAO WHERE CHAVE = '13'")),
            QStringLiteral("Boleto Cliente 13|b@cliente13.com.br;c@cliente13.com.br|E|0|ZORDA_FIN.TITULO|cobranca@frigo.com.br|1|1|U"));
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO_ANEXO A, ZORDA.NOTIFICACAO N WHERE "
                                  "A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = '13' AND A.NOME_ARQUIVO = 'boleto12.pdf'")),
            0) << "an attachment for entity 12 goes only to its mail";
  zorda::data::Query q(&host);
  q.sql().setText(QStringLiteral("SELECT A.ANEXO FROM ZORDA.NOTIFICACAO_ANEXO A WHERE A.NOME_ARQUIVO = 'boleto12.pdf'"));
  q.open();
  // Compares the whole content, so a write that stopped at the zero byte would show here.
  EXPECT_EQ(q.field(0).value().toByteArray(), QByteArray("%PDF boleto 12\0\x01\x02", 17));
}

// The first attachment of mail 12 cannot be opened, so the mail is withdrawn with everything
// belonging to it, and mail 13 is still queued.
TEST_F(NotifyTest, AFailedMailIsReportedAndNotQueued) {
  const QString aviso = arquivo(QStringLiteral("aviso.txt"), QByteArray("aviso"));
  // Only the path is built; the file is never created.
  const QString sumiu = dir.filePath(QStringLiteral("boleto.pdf"));
  TObjectStrings<TNotificacoes> lista;
  TNotificacoes* m12 = mail(lista, 12, QStringLiteral("a@cliente12.com.br"));
  anexo(m12, QStringLiteral("boleto.pdf"), sumiu, 0);
  // This file can be read, yet it must not be stored either, because its mail is withdrawn.
  anexo(m12, QStringLiteral("aviso.txt"), aviso, 0);
  mail(lista, 13, QStringLiteral("b@cliente13.com.br"));  // the last mail succeeds
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Erro ao gerar Anexo Notificação. Erro: Não foi possível abrir o arquivo \"") +
                                                 sumiu + QStringLiteral("\"."));
  EXPECT_FALSE(notify->notificar(lista)) << "a failure is not hidden by a later success";
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO WHERE CHAVE = '12'")), 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO_ANEXO")), 0) << "no attachment of a withdrawn mail";
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO WHERE CHAVE = '13'")), 1);
}

// With nothing to send the result is false, and no message is shown.
TEST_F(NotifyTest, AnEmptyListIsNotASuccess) {
  ScriptedMessages script;
  EXPECT_FALSE(notify->notificar(TObjectStrings<TNotificacoes>()));
  EXPECT_EQ(script.verify(), QString());
}

// Follows the composer through one session: filling the recipients, refusing a duplicate
// attachment, two sends that fail and keep it open, and one that succeeds and closes it.
TEST_F(NotifyTest, ComposerFillsRecipientsQueuesTheMarkedOnesAndStoresNewAddresses) {
  // The FUNCIONARIO row below is made for the user who is really connected. Through it the
  // composer finds entity 99 and offers that entity's address as a second sender.
  const QString usuario = scalar(QStringLiteral("SELECT TRIM(USER) FROM DUAL"));
  host.execute(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, REMETENTE_DEFAULT) "
                              "VALUES (1, 'Cobrança', 'cobranca@frigo.com.br')"));
  for (const char* e : {"12, 1012, 'Açougue Doze'", "13, 1013, 'Mercado Treze'", "99, 1099, 'Operador'"})
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (%1)").arg(QLatin1String(e)));
  // Only the FI addresses suit this process. Entity 12 has two of them beside a PE one, and entity
  // 13 has only a CO one.
  for (const char* e : {"1, 12, 'FI', 'fin1@doze.com.br'", "2, 12, 'PE', 'pessoal@doze.com.br'", "3, 12, 'FI', 'fin2@doze.com.br'",
                        "4, 13, 'CO', 'co@treze.com.br'", "5, 99, NULL, 'eu@frigo.com.br'"})
    host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (%1)")
                     .arg(QLatin1String(e)));
  host.execute(QStringLiteral("DROP SEQUENCE ZORDA_VEN.SQ_ENTIDADE_EMAIL"));
  // Starting at 100 sets the addresses stored by the composer apart from the seeded ids 1 to 5.
  host.execute(QStringLiteral("CREATE SEQUENCE ZORDA_VEN.SQ_ENTIDADE_EMAIL START WITH 100"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE) VALUES (1, 'Operador', '%1', 99)").arg(usuario));
  TEntidade e12, e13;
  e12.idEntidade = 12;
  e12.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Açougue Doze"));
  e13.idEntidade = 13;
  e13.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Mercado Treze"));
  TObjectStrings<TEntidade> entidades;
  // The list is given the addresses of local objects, so e12 and e13 have to live as long as it is
  // used.
  entidades.AddObject(QStringLiteral("12"), &e12);
  entidades.AddObject(QStringLiteral("13"), &e13);

  notify->gerenciarNotificacoes(1, QStringLiteral("ZORDA_FIN.TITULO"), entidades, 1, true);
  EXPECT_EQ(notify->cmbRemetente->Items(), QStringList({"cobranca@frigo.com.br", "eu@frigo.com.br"}));
  EXPECT_EQ(notify->cmbRemetente->Text(), QStringLiteral("cobranca@frigo.com.br"));
  auto& grid = *notify->mtDestinatario;
  ASSERT_EQ(grid.recordCount(), 2);
  grid.first();
  // The two FI addresses are joined with ";" and the PE one is left out.
  EXPECT_EQ(grid.fieldByName(QStringLiteral("EMAIL")).asString(), QStringLiteral("fin1@doze.com.br;fin2@doze.com.br"));
  EXPECT_EQ(grid.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger(), 1012);
  EXPECT_EQ(grid.fieldByName(QStringLiteral("SELECIONADO")).asInteger(), 1);
  grid.next();
  EXPECT_EQ(grid.fieldByName(QStringLiteral("EMAIL")).asString(), QString()) << "no address of the process's kind";

  const QString boleto = arquivo(QStringLiteral("boleto.pdf"), QByteArray("pdf"));
  TAnexo anexo;
  anexo.nomeArquivo = QStringLiteral("boleto.pdf");
  anexo.caminhoArquivo = boleto;
  // 0 stands for no particular entity, so the file goes with both mails.
  EXPECT_TRUE(notify->adicionarAnexo(anexo, 0));
  {
    ScriptedMessages script;
    // Picks the file that is already attached. It has to be refused with a warning, not added a
    // second time.
    script.expectFile(QStringList{boleto});
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("ATENÇÃO: O Arquivo\" boleto.pdf\" já foi anexado. Por favor verifique."));
    notify->btnAnexarArquivo->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  notify->edtAssunto->setText(QStringLiteral("Boleto <CLIENTE_RAZAO_SOCIAL>"));
  notify->meMensagens->setText(QStringLiteral("Prezado <cliente_razao_social>"));

  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Notify"), [&](TForm& f) {
    auto& n = static_cast<TF_Notify&>(f);
    // A recipient without an address stops the send.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Enviar as Notificações?"), mrYes);
    // The grid row of entity 13 still has no address, and the check runs after the user has
    // confirmed the send.
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É Necessário informar o Email para a Entidade: 13 - Mercado Treze!"));
    n.btnEnviar->Click();
    EXPECT_EQ(n.ModalResult(), 0);
    // A mail whose attachment cannot be read is reported and not queued; the composer stays open.
    grid.last();
    grid.edit();
    // One address that is known under another kind and written here in mixed case, and one that is
    // new.
    grid.fieldByName(QStringLiteral("EMAIL")).setAsString(QStringLiteral("Co@Treze.com.br;novo@treze.com.br"));
    grid.post();
    grid.first();
    grid.edit();
    // Differs from the stored fin1 address in case only, so it must not be stored again.
    grid.fieldByName(QStringLiteral("EMAIL")).setAsString(QStringLiteral("FIN1@doze.com.br;fin2@doze.com.br"));
    grid.post();
    // Moving the file away makes the attachment unreadable at the moment of sending.
    QFile::rename(boleto, boleto + QStringLiteral(".x"));
    const QString falha = QStringLiteral("Erro ao gerar Anexo Notificação. Erro: Não foi possível abrir o arquivo \"") + boleto +
                          QStringLiteral("\".");
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Enviar as Notificações?"), mrYes);
    script.expectMessage(TMsgDlgType::mtError, falha);
    // A second error is expected because both mails carry the file: the failure of the first does
    // not stop the second.
    script.expectMessage(TMsgDlgType::mtError, falha);
    n.btnEnviar->Click();
    EXPECT_EQ(n.ModalResult(), 0);
    // Counted on the host's own connection, so not even an uncommitted row was left behind.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), 0);
    // The file is back: both mails are queued and the composer closes.
    QFile::rename(boleto + QStringLiteral(".x"), boleto);
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja Enviar as Notificações?"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Notificações Geradas com Sucesso!"));
    n.btnEnviar->Click();
  });
  notify->ShowModal();
  EXPECT_EQ(script.verify(), QString());

  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO")), 2);
  // One file for each of two mails; the refused duplicate would have made it 4.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA.NOTIFICACAO_ANEXO")), 2);
  // The mail keeps the address as it was typed, capitals included; only the stored address book
  // entry is put in lower case.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ASSUNTO || '|' || MENSAGEM || '|' || REMETENTE || '|' || DESTINATARIO || '|' || TABELA "
                                  "FROM ZORDA.NOTIFICACAO WHERE CHAVE = '13'")),
            QStringLiteral("Boleto Mercado Treze|Prezado Mercado Treze|cobranca@frigo.com.br|Co@Treze.com.br;novo@treze.com.br|"
                           "ZORDA_FIN.TITULO"));
  // New addresses are stored in lower case under the process's kind; one known in another case is not.
  zorda::data::Query q(&host);
  q.sql().setText(QStringLiteral("SELECT ID_ENTIDADE || ' ' || TIPO_MAIL || ' ' || EMAIL FROM ZORDA_VEN.ENTIDADE_EMAIL "
                                 "WHERE ID_ENTIDADE_EMAIL >= 100 ORDER BY ID_ENTIDADE_EMAIL"));
  q.open();
  QStringList novos;
  for (; !q.eof(); q.next())
    novos << q.field(0).asString();
  EXPECT_EQ(novos, QStringList({"13 FI co@treze.com.br", "13 FI novo@treze.com.br"}));
}

SERVICES_TEST_MAIN
