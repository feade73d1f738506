// The master editor's lookups: the CEP exit in table and service mode (stub postal-code service on
// 127.0.0.1), the CEP, country and existing-document searches, and the taxpayer-registry lookup in
// its modes against a stub middleware.

#include "entities/tests/entitiestest.h"
#include "framework/services/U_CEP.h"
#include "framework/services/U_SEFAZ.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>

using zorda::framework::services::TF_SEFAZ;
using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const QString kSoapPath = QStringLiteral("/WS/ConsultaCepWS.dll/soap/IQBZCep");
const QString kConscad = QStringLiteral("/ManagerAPIWeb/nfe/conscad");

// The postal-code service's answer with zero or one address.

// A registry answer (cStat 111) with one registration; `uf` empty leaves the registration's UF out.
QByteArray registro(const QString& cSit, const QString& regime, const QString& cep, const QString& uf = QStringLiteral("GO")) {
  return QStringLiteral(
             "<retConsCad versao=\"2.00\"><infCons><cStat>111</cStat><xMotivo>Consulta+cadastro</xMotivo>"
             "<infCad><IE>104567890</IE><CNPJ>33445566000186</CNPJ>%1<cSit>%2</cSit>"
             "<xNome>A%C3%A7ougue+Bom+Corte+Ltda</xNome><xFant>Bom+Corte</xFant><xRegApur>%3</xRegApur><CNAE>4722901</CNAE>"
             "<ender><xLgr>Avenida+Presidente+Vargas</xLgr><nro>455</nro><xBairro>Setor+Central</xBairro>"
             "<xMun>Rio+Verde</xMun>%4</ender></infCad></infCons></retConsCad>")
      .arg(uf.isEmpty() ? QString() : QStringLiteral("<UF>%1</UF>").arg(uf), cSit, regime,
           cep.isEmpty() ? QString() : QStringLiteral("<CEP>%1</CEP>").arg(cep))
      .toUtf8();
}

class Consultas : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (8, '249', 'Estados Unidos')");
    // A postal code whose city key has no city row, and one of another city.
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (2, 2, 'Jataí', 'GO')");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('75800-000', 'Rua Riachuelo', 2)");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES ('75700-000', 'Rua Sem Cidade', NULL)");
  }
  void TearDown() override {
    if (lista) {
      F_Entidade2 = nullptr;
      lista->Free();
    }
    EntidadeTest::TearDown();
    zorda::framework::F_PesquisaGlobal2->Free();
    qunsetenv("ZORDA_CEP_SERVER");
    qunsetenv("ZORDA_CEP_HASH_AUT");
  }
  void servicoCep(StubHttpServer& stub) {
    qputenv("ZORDA_CEP_SERVER", stub.url(QStringLiteral("/")).toString().toUtf8());
    qputenv("ZORDA_CEP_HASH_AUT", "hash");
  }
  void middleware(StubHttpServer& stub) {
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES (1, 'Frigorífico Teste', '11.222.333/0001-81')");
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO,"
                        " EDOC_SENHA) VALUES (1, '127.0.0.1', %1, 'G1', 'manager', 'senha')").arg(stub.port()));
  }
  // The CEP typed and its edit left.
  void saiCep(const QString& cep) {
    campo("CEP").setValue(cep);
    editor->edtCepExit(editor->edtCep);
  }
  QString focado() const {
    QWidget* w = editor->focusWidget();
    return w ? w->objectName() : QString();
  }
  TF_Entidade2* lista = nullptr;
};

}  // namespace

// Table mode: each case a CEP typed into 8501 (or a new entity), the messages in order and the
// address as it stands afterwards.
TEST_F(Consultas, CepExitInTableMode) {
  struct Caso {
    const char* nome;
    bool novo, aprovacao, comLista;
    QString cep, endereco;
    QStringList mensagens;
    QString enderecoFinal, cidade, uf;
  } casos[] = {
      {"known, address empty", false, false, false, QStringLiteral("75800-000"), QString(), {},
       QStringLiteral("Rua Riachuelo"), u("Jataí"), QStringLiteral("GO")},
      {"known, address typed", false, false, false, QStringLiteral("75800-000"), QStringLiteral("Rua Nova"), {},
       QStringLiteral("Rua Nova"), u("Jataí"), QStringLiteral("GO")},
      {"missing", false, false, false, QStringLiteral("75999-999"), QStringLiteral("Rua Nova"),
       {u("O CEP 75999-999 não está cadastrado."), u("CEP Inválido!!")}, QStringLiteral("Rua Nova"), QString(), QString()},
      {"without city row", false, false, false, QStringLiteral("75700-000"), QString(), {u("CEP Inválido!!")},
       QStringLiteral("Rua Sem Cidade"), QString(), QString()},
      {"credit approval, missing, no list", false, true, false, QStringLiteral("75999-999"), QStringLiteral("Rua Nova"),
       {u("O CEP 75999-999 não está cadastrado."), u("CEP Inválido!!")}, QStringLiteral("Rua Nova"), QStringLiteral("Rio Verde"),
       QStringLiteral("GO")},
      {"credit approval, missing, the list's row", false, true, true, QStringLiteral("75999-999"), QStringLiteral("Rua Nova"),
       {u("O CEP 75999-999 não está cadastrado."), u("CEP Inválido!!")}, QStringLiteral("Rua Nova"), u("Goiânia"), QStringLiteral("GO")},
      {"credit approval, known", false, true, false, QStringLiteral("75800-000"), QStringLiteral("Rua Nova"), {},
       QStringLiteral("Rua Nova"), u("Jataí"), QStringLiteral("GO")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    config(QStringLiteral("APROVACAO_LIMITE_CREDITO = %1").arg(c.aprovacao ? 1 : 0));
    if (c.comLista) {
      entidade(8700, "Lista Goiânia", "J", "44.555.666/0001-81", {QStringLiteral("CIDADE='Goiânia'")});
      lista = zorda::ui::create<TF_Entidade2>(&app);
      F_Entidade2 = lista;
      lista->qryEntidades.sql().setText(QStringLiteral("SELECT * FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8700"));
      lista->qryEntidades.params().clear();
      lista->qryEntidades.open();
    }
    ScriptedMessages msgs;
    for (const QString& m : c.mensagens) msgs.expectMessage(m);
    abre(8501);
    editor->qryEntidade.edit();
    campo("ENDERECO").setValue(c.endereco.isEmpty() ? QVariant() : QVariant(c.endereco));
    saiCep(c.cep);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(campo("ENDERECO").asString(), c.enderecoFinal);
    EXPECT_EQ(campo("CIDADE").asString(), c.cidade);
    EXPECT_EQ(campo("UF").asString(), c.uf);
    editor->qryEntidade.cancel();
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    if (lista) {
      F_Entidade2 = nullptr;
      lista->Free();
      lista = nullptr;
      exec("DELETE FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8700");
    }
    dm->Database1.rollback();
  }
}

// A new entity's missing CEP returns the focus to the CEP edit; a foreign one is not checked at all.
TEST_F(Consultas, CepExitFocusAndTheForeignKind) {
  ScriptedMessages msgs;
  abre(0, true);
  preencheNovo();
  editor->edtNome->setFocus();
  msgs.expectMessage(u("O CEP 75999-999 não está cadastrado."));
  msgs.expectMessage(u("CEP Inválido!!"));
  saiCep(QStringLiteral("75999-999"));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(focado(), QStringLiteral("edtCep"));
  editor->rgTipoPessoa->setItemIndex(2);
  campo("CIDADE").setValue(QStringLiteral("Asunción"));
  saiCep(QStringLiteral("75999-999"));
  EXPECT_EQ(campo("CIDADE").asString(), u("Asunción"));
  EXPECT_EQ(msgs.verify(), QString()) << "no message for kind E";
}

// Service mode against the stub: not found and a hang-up keep the focus on the CEP and abort; a found
// CEP fills the address, asking first when one is typed.
TEST_F(Consultas, CepExitInServiceMode) {
  StubHttpServer stub;
  servicoCep(stub);
  config(QStringLiteral("UTILIZA_WEBSERVICE_CEP = 1"));
  const QByteArray achado = cepResposta(QStringLiteral("75901010"), QStringLiteral("Rua Costa Gomes"), QStringLiteral("Centro"),
                                        QStringLiteral("Rio Verde"), QStringLiteral("GO"));
  struct Caso {
    const char* nome;
    StubAnswer resposta;
    QString endereco;
    int resposta_pergunta;  // 0: no question
    QString mensagem;
    bool aborta;
    QString enderecoFinal, bairroFinal, foco;
  } casos[] = {
      {"not found", StubAnswer::xml(200, cepResposta()), QStringLiteral("Rua A"), 0, u("CEP não encontrado!"), true,
       QStringLiteral("Rua A"), QStringLiteral("Centro"), QStringLiteral("edtCep")},
      {"hang-up", StubAnswer::hangUp(), QStringLiteral("Rua A"), 0, u("Falha na Comunicação!"), true, QStringLiteral("Rua A"),
       QStringLiteral("Centro"), QStringLiteral("edtCep")},
      {"found, address empty", StubAnswer::xml(200, achado), QString(), 0, QString(), false, QStringLiteral("Rua Costa Gomes"),
       QStringLiteral("Centro"), QStringLiteral("edtNumero")},
      {"found, Yes", StubAnswer::xml(200, achado), QStringLiteral("Rua A"), mrYes, QString(), false,
       QStringLiteral("Rua Costa Gomes"), QStringLiteral("Centro"), QStringLiteral("edtNumero")},
      {"found, No", StubAnswer::xml(200, achado), QStringLiteral("Rua A"), mrNo, QString(), false, QStringLiteral("Rua A"),
       QStringLiteral("Bairro Velho"), QStringLiteral("edtNome")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    stub.setAnswer(kSoapPath, c.resposta);
    ScriptedMessages msgs;
    abre(8501);
    editor->qryEntidade.edit();
    campo("ENDERECO").setValue(c.endereco.isEmpty() ? QVariant() : QVariant(c.endereco));
    if (c.resposta_pergunta)
      campo("BAIRRO").setValue(QStringLiteral("Bairro Velho"));
    if (!c.mensagem.isEmpty())
      msgs.expectMessage(TMsgDlgType::mtError, c.mensagem);
    if (c.resposta_pergunta)
      msgs.expectMessage(TMsgDlgType::mtConfirmation,
                         u("Atualizar o campos?\rEndereço: Rua Costa Gomes\rBairro: Centro\rCidade: Rio Verde-GO"),
                         c.resposta_pergunta);
    editor->edtNome->setFocus();
    campo("CEP").setValue(QStringLiteral("75901-010"));
    bool abortou = false;
    try {
      editor->edtCepExit(editor->edtCep);
    } catch (const zorda::ui::EAbort&) {
      abortou = true;
    }
    EXPECT_EQ(abortou, c.aborta);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(campo("ENDERECO").asString(), c.enderecoFinal);
    EXPECT_EQ(campo("BAIRRO").asString(), c.bairroFinal);
    EXPECT_EQ(focado(), c.foco);
    editor->qryEntidade.cancel();
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    dm->Database1.rollback();
  }
}

// The CEP search in table mode: the dialog's rows are the CEPs with a city; the chosen one runs the exit.
TEST_F(Consultas, CepSearchInTableMode) {
  ScriptedMessages msgs;
  abre(8501);
  QStringList ceps;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
    auto& p = *zorda::framework::F_PesquisaGlobal2;
    EXPECT_EQ(p.Query.field(0).displayLabel(), QStringLiteral("CEP"));
    EXPECT_EQ(p.Query.field(3).displayLabel(), QStringLiteral("Estado"));
    for (p.Query.first(); !p.Query.eof(); p.Query.next()) ceps << p.Query.field(0).asString();
    p.Query.first();
    while (p.Query.field(0).asString() != QLatin1String("75800-000")) p.Query.next();
    p.B_OK->Click();
  });
  int f3 = 114;
  editor->edtCep->OnKeyDown(editor->edtCep, f3, Qt::NoModifier);
  EXPECT_EQ(msgs.verify(), QString());
  ceps.sort();
  EXPECT_EQ(ceps, (QStringList{QStringLiteral("75800-000"), QStringLiteral("75901-000")}));
  EXPECT_EQ(campo("CEP").asString(), QStringLiteral("75800-000"));
  EXPECT_EQ(campo("CIDADE").asString(), u("Jataí"));
  editor->qryEntidade.cancel();
}

// Country: the search writes the code and the exit its description; an unknown code clears it.
TEST_F(Consultas, CountrySearchAndExit) {
  ScriptedMessages msgs;
  abre(0, true);
  editor->rgTipoPessoa->setItemIndex(2);
  ASSERT_TRUE(editor->btnPais->isEnabled());
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
    auto& p = *zorda::framework::F_PesquisaGlobal2;
    EXPECT_EQ(p.Query.field(1).displayLabel(), u("País"));
    for (p.Query.first(); p.Query.field(0).asString() != QLatin1String("249"); p.Query.next()) {}
    p.B_OK->Click();
  });
  int f3 = 114;
  editor->edtCodigoPais->OnKeyDown(editor->edtCodigoPais, f3, Qt::NoModifier);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(campo("CODIGO_PAIS").asString(), QStringLiteral("249"));
  EXPECT_EQ(campo("DESCRICAO_PAIS").asString(), QStringLiteral("Estados Unidos"));
  EXPECT_EQ(editor->lblDescricaoPais->Caption(), QStringLiteral("Estados Unidos"));
  campo("CODIGO_PAIS").setValue(QStringLiteral("999"));
  editor->edtCodigoPaisExit(editor->edtCodigoPais);
  EXPECT_TRUE(campo("DESCRICAO_PAIS").isNull());
  // A disabled button does not open the lookup, not even by F3.
  editor->rgTipoPessoa->setItemIndex(0);
  ASSERT_FALSE(editor->btnPais->isEnabled());
  editor->edtCodigoPais->OnKeyDown(editor->edtCodigoPais, f3, Qt::NoModifier);
  editor->btnPaisClick(editor->btnPais);
  EXPECT_EQ(msgs.verify(), QString());
}

// The existing-document search: the document column's title by the home country and the kind; the
// chosen document runs the document exit (here: a duplicate).
TEST_F(Consultas, DocumentSearchTitle) {
  config(QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR = 'RUC', EXTERIOR_NOMENCLATURA_FISICA = 'CI'"));
  struct Caso {
    int pais, tipo;
    const char* titulo;
  } casos[] = {{55, 1, "CPF/CNPJ"}, {586, 0, "RUC"}, {586, 1, "CPF/CNPJ"}, {586, 2, "CPF/CNPJ"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(QString::fromUtf8(c.titulo).toStdString() + std::to_string(c.tipo));
    config(QStringLiteral("CODIGO_PAIS_EMPRESA = %1, VALIDAR_CNPJ_CPF = 0").arg(c.pais));
    ScriptedMessages msgs;
    abre(0, true);
    editor->rgTipoPessoa->setItemIndex(c.tipo);
    QString titulo;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      titulo = p.Query.field(1).displayLabel();
      for (p.Query.first(); p.Query.field(2).asInteger() != 8502; p.Query.next()) {}
      p.B_OK->Click();
    });
    if (c.pais == 55)
      msgs.expectMessage(TMsgDlgType::mtError, u("Este Documento já existe! "));
    // Outside Brazil the document is not checked, and a new legal person goes on to the registry.
    if (c.tipo == 0)
      msgs.expectModal(QStringLiteral("TF_SEFAZ"), [](TForm&) {});
    bool abortou = false;
    try {
      editor->btnPesquisaDocumentoClick(editor->btnPesquisaDocumento);
    } catch (const zorda::ui::EAbort&) {
      abortou = true;
    }
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(titulo, QLatin1String(c.titulo));
    EXPECT_EQ(campo("CPF_CNPJ").asString(), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(abortou, c.pais == 55);
    editor->qryEntidade.cancel();
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    dm->Database1.rollback();
  }
  // No foreign label: the legal person's column falls back to the natural person's label.
  config(QStringLiteral("CODIGO_PAIS_EMPRESA = 586, NOMENCLATURA_REGISTRO_EXTERIOR = NULL"));
  ScriptedMessages msgs;
  abre(0, true);
  QString titulo;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
    titulo = zorda::framework::F_PesquisaGlobal2->Query.field(1).displayLabel();
    zorda::framework::F_PesquisaGlobal2->B_Cancela->Click();
  });
  editor->btnPesquisaDocumentoClick(editor->btnPesquisaDocumento);
  EXPECT_EQ(titulo, QStringLiteral("CI"));
  EXPECT_EQ(msgs.verify(), QString());
  editor->qryEntidade.cancel();
}

// Cadastro from a new legal person's document exit: 0 fills the row and locks the document, 3 also
// warns about the CEP, a failure (9) changes nothing and unlocks it.
TEST_F(Consultas, CadastroFromTheDocumentExit) {
  StubHttpServer stub;
  middleware(stub);
  servicoCep(stub);
  struct Caso {
    const char* nome;
    StubAnswer registro;
    StubAnswer cep;
    int resultado;
  } casos[] = {
      {"answered", StubAnswer::xml(200, registro(QStringLiteral("1"), QStringLiteral("SIMPLES+NACIONAL"), QStringLiteral("75901010"))),
       StubAnswer::xml(200, cepResposta(QStringLiteral("75901010"), QStringLiteral("Avenida Presidente Vargas"),
                                        QStringLiteral("Setor Central"), QStringLiteral("Rio Verde"), QStringLiteral("GO"))),
       0},
      // Found but not enabled: a "SIMPLES" regime of a registration in situation "0" is not Simples Nacional.
      {"not enabled", StubAnswer::xml(200, registro(QStringLiteral("0"), QStringLiteral("SIMPLES+NACIONAL"), QStringLiteral("75901010"))),
       StubAnswer::xml(200, cepResposta(QStringLiteral("75901010"), QStringLiteral("Avenida Presidente Vargas"),
                                        QStringLiteral("Setor Central"), QStringLiteral("Rio Verde"), QStringLiteral("GO"))),
       1},
      {"invalid CEP", StubAnswer::xml(200, registro(QStringLiteral("1"), QStringLiteral("NORMAL"), QStringLiteral("75901010"))),
       StubAnswer::xml(200, cepResposta()), 3},
      {"no answer", StubAnswer::text(500, "erro"), StubAnswer::xml(200, cepResposta()), 9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA.CACHE_CADASTRO");
    stub.setAnswer(kConscad, c.registro);
    stub.setAnswer(kSoapPath, c.cep);
    ScriptedMessages msgs;
    abre(0, true);
    preencheNovo();
    campo("NOME").clear();
    int visto = -100;
    msgs.expectModal(QStringLiteral("TF_SEFAZ"), [&](TForm& f) {
      auto& s = static_cast<TF_SEFAZ&>(f);
      s.cmbUF->setText(QStringLiteral("GO"));
      if (c.resultado == 9)
        msgs.expectMessage(TMsgDlgType::mtConfirmation, u("Deseja efetuar nova consulta?"), mrNo);
      s.cxButton1->Click();
      visto = s._Resultado;
      if (c.resultado != 9)
        s.b_confirmar->Click();
    });
    if (c.resultado == 3)
      msgs.expectMessage(TMsgDlgType::mtWarning,
                         u("A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir essa informação."));
    editor->edtCpfCnpjExit(editor->edtCpfCnpj);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(visto, c.resultado);
    if (c.resultado == 9) {
      EXPECT_TRUE(campo("NOME").isNull());
      EXPECT_EQ(campo("CIDADE").asString(), QStringLiteral("Rio Verde"));
      EXPECT_FALSE(editor->edtCpfCnpj->isReadOnly());
      EXPECT_TRUE(editor->rgTipoPessoa->isEnabled());
    } else {
      EXPECT_EQ(campo("NOME").asString(), u("Açougue Bom Corte Ltda"));
      EXPECT_EQ(campo("FANTASIA").asString(), QStringLiteral("Bom Corte"));
      EXPECT_EQ(campo("RG_INSCRICAO").asString(), QStringLiteral("104567890"));
      EXPECT_EQ(campo("ENDERECO").asString(), QStringLiteral("Avenida Presidente Vargas"));
      EXPECT_EQ(campo("NUMERO").asString(), QStringLiteral("455"));
      EXPECT_EQ(campo("BAIRRO").asString(), QStringLiteral("Setor Central"));
      EXPECT_EQ(campo("CEP").asString(), QStringLiteral("75901-010"));
      EXPECT_EQ(campo("UF").asString(), QStringLiteral("GO"));
      EXPECT_EQ(campo("CODIGO_CNAE").asString(), QStringLiteral("4722901"));
      EXPECT_EQ(campo("SIMPLES_NACIONAL").asInteger(), c.resultado == 0 ? 1 : 0);
      EXPECT_TRUE(editor->edtCpfCnpj->isReadOnly());
      EXPECT_FALSE(editor->rgTipoPessoa->isEnabled());
    }
    // Leaving the document again with the same text asks nothing: the registry's answer is for it.
    if (c.resultado != 9) {
      campo("CPF_CNPJ").setValue(QStringLiteral("33.445.566/0001-86"));
      editor->edtCpfCnpjExit(editor->edtCpfCnpj);
      EXPECT_EQ(msgs.verify(), QString());
    }
    editor->qryEntidade.cancel();
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    dm->Database1.rollback();
  }
}

// Consulta: two calls for one CNPJ ask the registry twice; each answered call records the consultation
// (and the block of a registration not enabled) inside the caller's transaction; no answer, no rows.
TEST_F(Consultas, ConsultaRecordsInTheCallersTransaction) {
  StubHttpServer stub;
  middleware(stub);
  ScriptedMessages msgs;
  abre(8501);
  const QString cnpj = QStringLiteral("33.445.566/0001-86");
  stub.setAnswer(kConscad, StubAnswer::xml(200, registro(QStringLiteral("0"), QStringLiteral("NORMAL"), QString())));
  ASSERT_TRUE(dm->Database1.inTransaction());
  editor->ConsultarDadosSefaz(cnpj, QStringLiteral("GO"), 1, 8501, TTipoConsulta::Consulta);
  EXPECT_TRUE(editor->Sefaz()->_Documento.isEmpty()) << "the remembered CNPJ is cleared";
  exec("DELETE FROM ZORDA.CACHE_CADASTRO");
  editor->ConsultarDadosSefaz(cnpj, QStringLiteral("GO"), 1, 8501, TTipoConsulta::Consulta);
  EXPECT_EQ(stub.requestCount(), 2);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE WHERE CODIGO_CLIENTE = 8501"
                                  " AND TIPO_CONSULTA = 'Z' AND TIPO_OCORRENCIA = 0 AND HISTORICO = 'Consulta Automática Sefaz'"
                                  " AND USUARIO = USER AND NOME_ARQUIVO = '%1' || TO_CHAR(SYSDATE, 'DDMMYYYY') || '.xml'"
                                  " AND ARQUIVO LIKE '%<cSit>0</cSit>%'").arg(cnpj)),
            2);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = 8501"
                                  " AND MOTIVO = 'NEGATIVADO - INATIVO NA SEFAZ' AND TIPO = 'B' AND TIPO_MOTIVO = 7 AND USUARIO = USER")),
            2);
  // An enabled registration records the consultation only.
  exec("DELETE FROM ZORDA.CACHE_CADASTRO");
  stub.setAnswer(kConscad, StubAnswer::xml(200, registro(QStringLiteral("1"), QStringLiteral("NORMAL"), QString())));
  editor->ConsultarDadosSefaz(cnpj, QStringLiteral("GO"), 1, 8501, TTipoConsulta::Consulta);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE")), 3);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE")), 2);
  // No answer: nothing; Pesquisa: nothing at all.
  exec("DELETE FROM ZORDA.CACHE_CADASTRO");
  stub.setAnswer(kConscad, StubAnswer::text(500, "erro"));
  editor->ConsultarDadosSefaz(cnpj, QStringLiteral("GO"), 1, 8501, TTipoConsulta::Consulta);
  editor->ConsultarDadosSefaz(cnpj, QStringLiteral("GO"), 1, 8501, TTipoConsulta::Pesquisa);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE")), 3);
  EXPECT_EQ(msgs.verify(), QString());
  dm->Database1.rollback();
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE")), 0);
}

// The recorded file is named by the workstation's date, while the rows carry the server's.
TEST_F(Consultas, ConsultaNamesTheFileByTheWorkstationsDate) {
  StubHttpServer stub;
  middleware(stub);
  zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2024, 3, 8, 10, 0, 0));
  abre(8501);
  const QString cnpj = QStringLiteral("33.445.566/0001-86");
  stub.setAnswer(kConscad, StubAnswer::xml(200, registro(QStringLiteral("1"), QStringLiteral("NORMAL"), QString())));
  editor->ConsultarDadosSefaz(cnpj, QStringLiteral("GO"), 1, 8501, TTipoConsulta::Consulta);
  EXPECT_EQ(scalar(QStringLiteral("SELECT NOME_ARQUIVO || '/' || TO_CHAR(DATA, 'DD/MM/YYYY') FROM ZORDA_FIN.OCORRENCIA_CLIENTE"
                                  " WHERE CODIGO_CLIENTE = 8501")),
            cnpj + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".xml/08/03/2024"));
  dm->Database1.rollback();
}

// "Obter dados na SEFAZ e atualizar": the summary of the answer and Yes/No; an answer without UF
// keeps the typed one; no answer leaves the CNAE empty and says so.
TEST_F(Consultas, SefazButtonPartialConsultation) {
  StubHttpServer stub;
  middleware(stub);
  const QString pergunta = u("Atualizar Dados?\rNome: Açougue Bom Corte Ltda\rFantasia: Bom Corte\rI.E.: 104567890"
                             "\rEndereço: Avenida Presidente Vargas\rNúmero: 455\rBairro: Setor Central\rCidade: Rio Verde"
                             "\rCEP: 75901-010");
  struct Caso {
    const char* nome;
    StubAnswer resposta;
    int responde;  // 0: no question
    bool semCnae;
  } casos[] = {
      {"Yes", StubAnswer::xml(200, registro(QStringLiteral("1"), QStringLiteral("SIMPLES"), QStringLiteral("75901010"), QString())),
       mrYes, false},
      {"No", StubAnswer::xml(200, registro(QStringLiteral("1"), QStringLiteral("SIMPLES"), QStringLiteral("75901010"), QString())),
       mrNo, false},
      {"no answer", StubAnswer::text(500, "erro"), 0, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA.CACHE_CADASTRO");
    stub.setAnswer(kConscad, c.resposta);
    ScriptedMessages msgs;
    abre(8501);
    EXPECT_EQ(editor->btnSefaz->Hint(), QStringLiteral("Obter dados na SEFAZ e atualizar"));
    if (c.responde)
      msgs.expectMessage(TMsgDlgType::mtConfirmation, pergunta, c.responde);
    if (c.semCnae)
      msgs.expectMessage(TMsgDlgType::mtInformation, u("A consulta não retonou os dados, favor inserir manualmente!"));
    editor->btnSefaz->Click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_FALSE(editor->pnlAguardeSefaz->isVisible());
    EXPECT_TRUE(editor->qryEntidade.state() == zorda::data::DataSetState::Edit);
    EXPECT_EQ(campo("CODIGO_CNAE").asString(), c.semCnae ? QString() : QStringLiteral("4722901"));
    EXPECT_EQ(campo("SIMPLES_NACIONAL").asInteger(), c.semCnae ? 0 : 1);
    const bool copiou = c.responde == mrYes;
    EXPECT_EQ(campo("NOME").asString(), copiou ? u("Açougue Bom Corte Ltda") : u("Casa de Carnes Boi Gordo Ltda"));
    EXPECT_EQ(campo("ENDERECO").asString(), copiou ? QStringLiteral("Avenida Presidente Vargas") : u("Rua Goiás"));
    EXPECT_EQ(campo("CEP").asString(), copiou ? QStringLiteral("75901-010") : QStringLiteral("75901-000"));
    EXPECT_EQ(campo("UF").asString(), QStringLiteral("GO")) << "no UF in the answer: the typed one stays";
    editor->qryEntidade.cancel();
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    dm->Database1.rollback();
  }
}

// The button on a new entity: only a row being edited is posted first, so a new one is neither run
// through the save checks nor stored half filled; it stays being inserted with the answer copied.
TEST_F(Consultas, SefazButtonOnANewEntity) {
  StubHttpServer stub;
  middleware(stub);
  stub.setAnswer(kConscad, StubAnswer::xml(200, registro(QStringLiteral("1"), QStringLiteral("NORMAL"), QStringLiteral("75901010"))));
  ScriptedMessages msgs;
  abre(0, true);
  campo("CPF_CNPJ").setValue(QStringLiteral("33.445.566/0001-86"));
  campo("UF").setValue(QStringLiteral("GO"));
  msgs.expectMessage(TMsgDlgType::mtConfirmation,
                     u("Atualizar Dados?\rNome: Açougue Bom Corte Ltda\rFantasia: Bom Corte\rI.E.: 104567890"
                       "\rEndereço: Avenida Presidente Vargas\rNúmero: 455\rBairro: Setor Central\rCidade: Rio Verde"
                       "\rUF: GO\rCEP: 75901-010"),
                     mrYes);
  editor->btnSefaz->Click();
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(editor->qryEntidade.state() == zorda::data::DataSetState::Insert);
  EXPECT_EQ(campo("NOME").asString(), u("Açougue Bom Corte Ltda"));
  EXPECT_EQ(campo("CODIGO_CNAE").asString(), QStringLiteral("4722901"));
  EXPECT_EQ(campo("SIMPLES_NACIONAL").asInteger(), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE WHERE CPF_CNPJ = '33.445.566/0001-86'")), 0);
  editor->qryEntidade.cancel();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
