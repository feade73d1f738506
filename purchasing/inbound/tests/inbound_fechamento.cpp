// Close and reopen of an inbound invoice (b_conferir_notaClick) as the editor and the XML imports run
// it: the checks, the situation reached, the webhook post at commit to a stub on 127.0.0.1, and the
// sending to analysis.
#include "framework/services/Webhooks_API_Reclassificacao.h"
#include "inboundtest.h"
#include "purchasing/inbound/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchasing/xmlimport/EntregaNotaImportada.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QApplication>
#include <functional>

namespace {

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

class FechamentoTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    abreLista();
  }
  // Closes or reopens invoice seq as the button does; the messages are the script's.
  void conferir(int seq) {
    posiciona(seq);
    preparaEditor();
    editor()->b_conferir_notaClick(editor()->b_conferir_nota);
  }
  QString situacao(int seq) { return coluna(seq, "SITUACAO"); }
  // Closing shows the open divergences; this checks how many the dialog lists.
  static std::function<void(TForm&)> divergencias(int quantas) {
    return [quantas](TForm& f) {
      auto& d = dynamic_cast<TF_Consulta_Divergencia_Detalhe_Novo&>(f);
      EXPECT_EQ(d.Q_Divergencias.recordCount(), quantas);
    };
  }
};

TEST_F(FechamentoTest, FechaEReabre) {
  const QString origemA = QStringLiteral("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta."
                                         " Por favor Verifique.");
  const QString api = QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção"
                                     " utilizar o cadastro de Manutenção Nota Entrada! ");
  struct Caso {
    const char* nome;
    QStringList colunas;
    std::vector<std::pair<TMsgDlgType, QString>> mensagens;
    int dialogo;  // rows of the divergence dialog; -1 none shown
    const char* situacao;
  };
  const std::vector<Caso> casos = {
      {"sem divergência", {}, {}, -1, "F"},
      {"obrigatória", {QStringLiteral("VALOR_TOTAL=150")}, {}, 1, "D"},
      {"só advertência", {}, {}, 1, "V"},
      {"origem A", {QStringLiteral("ORIGEM='A'")}, {{TMsgDlgType::mtWarning, origemA}}, -1, "A"},
      {"importada pela API", {QStringLiteral("IMPORTACAO_NORVALIS_API=7")}, {{TMsgDlgType::mtError, api}}, -1, "A"},
      {"sem emissão", {QStringLiteral("DATA_EMISSAO=NULL")},
       {{TMsgDlgType::mtError, QStringLiteral("Data de Emissão deve ser preenchida! ")}}, -1, "A"},
      {"reabre fechada", {QStringLiteral("SITUACAO='F'"), QStringLiteral("DATA_BAIXA_DIVERGENCIA=SYSDATE"),
                          QStringLiteral("USUARIO_BAIXA_DIVERGENCIA='ANA'"), QStringLiteral("VALOR_RESSARCIMENTO=5")},
       {}, -1, "A"},
      {"reabre origem A", {QStringLiteral("SITUACAO='F'"), QStringLiteral("ORIGEM='A'")}, {{TMsgDlgType::mtWarning, origemA}}, -1, "F"},
  };
  int seq = 900;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++seq;
    nota(seq, c.colunas);
    if (seq == 903)  // its items add up to less than the products total
      exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL, CODIGO_MATERIAL,"
           " CODIGO_ALMOXARIFADO) VALUES (1, 903, 90, 1, 1)");
    ScriptedMessages script;
    for (const auto& m : c.mensagens)
      script.expectMessage(m.first, m.second);
    if (c.dialogo >= 0)
      script.expectModal(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), divergencias(c.dialogo));
    try {
      conferir(seq);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(seq), QLatin1String(c.situacao));
    EXPECT_FALSE(host.inTransaction());
  }
  EXPECT_EQ(coluna(907, "DATA_BAIXA_DIVERGENCIA") + coluna(907, "USUARIO_BAIXA_DIVERGENCIA") + coluna(907, "VALOR_RESSARCIMENTO"),
            QStringLiteral("0"));
  EXPECT_EQ(editor()->Tipo_Operacao, QStringLiteral("N"));
}

TEST_F(FechamentoTest, SituacaoNaSefaz) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1");
  const QString chave = QStringLiteral("52240344555666000181550010000005001000005000");
  const auto texto = [&chave](int numero, const QString& s) {
    return QStringLiteral("Nota de Entrada %1, Chave de Acesso %2 não pode ser fechada, pois encontra-se com a situação na sefaz de: %3!")
        .arg(numero).arg(chave, s);
  };
  const struct {
    const char* resposta;  // stored consultation; null: never consulted
    const char* mensagem;  // situation shown; null: closes
  } casos[] = {{"101|CANCELADA", "CANCELADA"}, {"DENEGADA", ""}, {nullptr, "NÃO LOCALIZADA"}, {"100|AUTORIZADA", nullptr}};
  int seq = 950;
  for (const auto& c : casos) {
    SCOPED_TRACE(seq);
    ++seq;
    exec("DELETE FROM ZORDA_FIS.MDE_CONSULTARETORNO");
    if (c.resposta)
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, SITUACAO_NFE)"
                          " VALUES (1, 1, '%1', '%2')").arg(chave, QString::fromUtf8(c.resposta)));
    // One invoice per key and company: the case's invoice takes the key from the earlier case's.
    exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL");
    nota(seq, {QStringLiteral("ESPECIE='nfe'"), QStringLiteral("CHAVE_ACESSO_NFE='%1'").arg(chave)});
    ScriptedMessages script;
    if (c.mensagem)
      script.expectMessage(TMsgDlgType::mtError, texto(seq, QString::fromUtf8(c.mensagem)));
    try {
      conferir(seq);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(seq), QLatin1String(c.mensagem ? "A" : "F"));
  }
  // The authorised key got its confirmation once; reopening and closing again sends no second one.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) || '/' || MAX(EVENTO) FROM ZORDA_NFE.HISTORICO_MANIFESTO")), QStringLiteral("1/1"));
  {
    ScriptedMessages script;
    conferir(seq);  // reopen
    conferir(seq);  // close
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(situacao(seq), QStringLiteral("F"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.HISTORICO_MANIFESTO")), QStringLiteral("1"));

  // In import mode the refusal is an exception for the importer, nothing is shown.
  exec("UPDATE ZORDA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = '101|CANCELADA'");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL");
  nota(960, {QStringLiteral("ESPECIE='NFE'"), QStringLiteral("CHAVE_ACESSO_NFE='%1'").arg(chave)});
  posiciona(960);
  preparaEditor();
  setImportandoXML(true);
  editor()->SequenceNotaEntradaImportacao = 960;
  ScriptedMessages script;
  try {
    editor()->b_conferir_notaClick(editor()->b_conferir_nota);
    ADD_FAILURE() << "no exception";
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), texto(960, QStringLiteral("CANCELADA")));
  }
  EXPECT_EQ(script.verify(), QString());
}

// An imported invoice whose close is refused: the importer gets the refusal, and the list and the
// header editor hear their data again, showing the invoice and what a routine writes after.
TEST_F(FechamentoTest, ARefusedImportCloseLeavesTheListAndTheEditorShowingTheData) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1");
  const QString chave = QStringLiteral("52240344555666000107550010000005001000005005");
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, SITUACAO_NFE)"
                      " VALUES (1, 1, '%1', '101|CANCELADA')").arg(chave));
  nota(961, {QStringLiteral("ESPECIE='NFE'"), QStringLiteral("CHAVE_ACESSO_NFE='%1'").arg(chave)});
  posiciona(961);
  preparaEditor();
  zorda::purchasing::xmlimport::setNotaImportadaXML(true);
  ScriptedMessages script;
  QString erro;
  try {
    lista->fechaNotaImportada(961, false);
  } catch (const Error& e) {
    erro = e.text();
  }
  zorda::purchasing::xmlimport::setNotaImportadaXML(false);
  setImportandoXML(false);
  EXPECT_EQ(erro, QStringLiteral("Nota de Entrada 961, Chave de Acesso %1 não pode ser fechada, pois encontra-se com a situação na"
                                 " sefaz de: CANCELADA!").arg(chave));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(situacao(961), QStringLiteral("A"));
  EXPECT_FALSE(q().controlsDisabled());
  EXPECT_FALSE(editor()->Q_Item_Entrada.controlsDisabled());
  ASSERT_EQ(lista->view_NotasEntrada->rowCount(), 1);
  EXPECT_EQ(lista->view_NotasEntrada->rowValue(0, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).toInt(), 961);
  q().edit();
  q().fieldByName(QStringLiteral("FRETE")).setAsFloat(7.5);
  EXPECT_EQ(editor()->DBEdtFrete->Text(), q().fieldByName(QStringLiteral("FRETE")).displayText());
  EXPECT_NE(editor()->DBEdtFrete->Text().indexOf(QStringLiteral("7,5")), -1) << editor()->DBEdtFrete->Text().toStdString();
  q().cancel();
}

TEST_F(FechamentoTest, InventarioEApuracao) {
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Central', 1)");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (20, 20, 'Sal', 7)");
  exec("INSERT INTO ZORDA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_DATA_BASE_INVENTARIO) VALUES (1, 1)");
  // Invoice entered 2024-03-10; inventory 4 finished, base date and counting end the same day.
  exec("INSERT INTO ZORDA_PCP.INVENTARIO (ID_INVENTARIO, SITUACAO, DATA_BASE_ESTOQUE, DATA_FIM_CONTAGEM, DATA_CRIACAO)"
       " VALUES (4, 2, DATE '2024-03-10', DATE '2024-03-10', DATE '2024-03-01')");
  exec("INSERT INTO ZORDA_PCP.INVENTARIO_PRODUTO (ID_INVENTARIO_PRODUTO, ID_INVENTARIO, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO)"
       " VALUES (1, 4, 20, 3)");
  const auto bloqueio = [](const char* acao) {
    return QStringLiteral("Atenção! Não é possível %1 a Nota pois existe o Inventário 4 finalizado com data posterior a data de"
                          " Entrada da Nota.").arg(QLatin1String(acao));
  };
  const struct {
    int dataBase;            // UTILIZA_DATA_BASE_INVENTARIO
    const char* situacao;    // before
    const char* mensagem;    // null: goes through
  } casos[] = {{1, "A", nullptr}, {1, "F", "Reabrir"}, {0, "A", nullptr}, {0, "F", nullptr}};
  int seq = 970;
  for (const auto& c : casos) {
    SCOPED_TRACE(seq);
    ++seq;
    exec(QStringLiteral("UPDATE ZORDA_PCP.PARAMETROS SET UTILIZA_DATA_BASE_INVENTARIO = %1").arg(c.dataBase));
    nota(seq, {QStringLiteral("DATA_ENTRADA=DATE '2024-03-10'"), QStringLiteral("SITUACAO='%1'").arg(QLatin1String(c.situacao))});
    categoria(50 + seq, "Sem estoque", {QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA='N'")});
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = %1 WHERE SEQUENCIAL_NOTA_ENTRADA = %2")
             .arg(50 + seq).arg(seq));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL,"
                        " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (%1, %1, 100, 7, 3)").arg(seq));
    ScriptedMessages script;
    if (c.mensagem)
      script.expectMessage(TMsgDlgType::mtError, bloqueio(c.mensagem));
    try {
      conferir(seq);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(seq), QLatin1String(c.mensagem ? c.situacao : (QLatin1String(c.situacao) == QLatin1String("A") ? "F" : "A")));
  }

  // Reopening inside a closed assessment: each text by the assessments closed.
  exec("INSERT INTO ZORDA_FIS.APURACAO_ICMS (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO)"
       " VALUES (1, 1, DATE '2023-01-01', DATE '2023-01-31', DATE '2023-02-05')");
  exec("INSERT INTO ZORDA_FIS.APURACAO_PIS_COFINS (ID_APURACAO_PIS_COFINS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_FECHAMENTO)"
       " VALUES (1, 1, DATE '2023-01-01', DATE '2023-01-31', DATE '2023-02-05')");
  const struct {
    const char* impostos;
    const char* mensagem;
  } apuracoes[] = {
      {"VALOR_ICMS=10", "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra"
                        " a apuração para prosseguir com a reabertura da Nota!"},
      {"VALOR_PIS=1", "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra"
                      " a apuração para prosseguir com a reabertura da Nota!"},
      {"VALOR_IPI=1, VALOR_COFINS=2", "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já"
                                      " estão fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!"},
      {"VALOR_ICMS=NULL", nullptr},
  };
  for (const auto& a : apuracoes) {
    SCOPED_TRACE(a.impostos);
    ++seq;
    nota(seq, {QStringLiteral("DATA_ENTRADA=DATE '2023-01-15'"), QStringLiteral("SITUACAO='F'")});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL,"
                        " CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (%1, %1, 100, 8, 3)").arg(seq));
    exec(QStringLiteral("UPDATE ZORDA_MAT.ITEM_ENTRADA SET %1 WHERE SEQUENCIAL_ITEM_ENTRADA = %2").arg(QLatin1String(a.impostos)).arg(seq));
    ScriptedMessages script;
    if (a.mensagem)
      script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(a.mensagem));
    try {
      conferir(seq);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(seq), QLatin1String(a.mensagem ? "F" : "A"));
  }
}

TEST_F(FechamentoTest, DevolucaoEAprovacaoFinanceira) {
  // Invoice 990 entered the goods of return note 1, whose NF-e 8 is authorised.
  exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES (8, 1, 'A')");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (1, 1, 1, 8)");
  exec("INSERT INTO ZORDA_MAT.NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA) VALUES (1, 1, 1)");
  nota(990, {QStringLiteral("SITUACAO='F'"), QStringLiteral("IMPORTADA=0")});
  exec("INSERT INTO ZORDA_MAT.ENTRADA_NOTA_DEVOLUCAO (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_NOTA_DEVOLUCAO) VALUES (990, 1)");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a"
                                                              " uma Nota de Devolução. \rPor favor, verifique!"));
    EXPECT_THROW(conferir(990), EAbort);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(990), QStringLiteral("F"));
  }
  // A cancelled return NF-e lets it reopen and clears IMPORTADA.
  exec("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'C'");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET IMPORTADA = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 990");
  {
    ScriptedMessages script;
    conferir(990);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(990) + coluna(990, "IMPORTADA"), QStringLiteral("A0"));
  }

  // Payables already approved block the reopen with the financial approval on.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET APROVACAO_PAGAMENTO = 1");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, APROVA_TITULO_FECHAMENTO_NOTA, PERMITE_APROVACAO_CRIADOR) VALUES (1, 0, 0)");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO, CODIGO_ESPECIE, NECESSITA_APROVACAO) VALUES (1, 'Duplicata', 'DUP', 0)");
  const QString aprovados = QStringLiteral("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o"
                                           " cancelamento da aprovação para depois reabrir a nota!");
  const struct {
    const char* aprovacao;
    bool bloqueia;
  } casos[] = {{"A", true}, {"V", true}, {"C", false}, {"", false}};
  int seq = 991;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.aprovacao);
    nota(seq, {QStringLiteral("SITUACAO='F'")});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, CODIGO_FORNECEDOR,"
                        " VALOR, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO, SITUACAO_APROVACAO, ORIGEM)"
                        " VALUES (%1, 1, '%1', 10, 100, %1, 1, '%2', 'M')").arg(seq).arg(QLatin1String(c.aprovacao)));
    ScriptedMessages script;
    if (c.bloqueia)
      script.expectMessage(TMsgDlgType::mtError, aprovados);
    try {
      conferir(seq);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(seq), QLatin1String(c.bloqueia ? "F" : "A"));
    ++seq;
  }
}

TEST_F(FechamentoTest, DevolucaoQuebraDePesoERegraFinanceira) {
  // Weight-loss reason 1, plain reason 2; a weight-loss limit for the company; reception 50 counted
  // the material 1 of the invoices that point to it.
  exec("UPDATE ZORDA_VEN.PARAMETROS SET LIMITE_QUEBRA_PESO = 2");
  exec("INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO) VALUES (1, 'Quebra de peso', 1)");
  exec("INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO) VALUES (2, 'Avaria', 0)");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA) VALUES (50, 1)");
  const QString quebra =
      QStringLiteral("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!");
  const QString regra = QStringLiteral("Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
  struct Caso {
    const char* nome;
    bool grupo;           // the return-report group shown (the entry category does it)
    int motivo;           // reason of the invoice's return report (0: none)
    double recebido;      // what the reception counted of the 100 invoiced
    const char* regraFinanceira;
    const char* situacaoInicial;
    bool importacao;
    QString mensagem;
    TMsgDlgType tipo;
    const char* situacao;
  };
  const Caso casos[] = {
      {"faltam 5 na recepção", true, 1, 95, "NULL", "A", false, quebra, TMsgDlgType::mtError, "A"},
      {"diferença abaixo de 1", true, 1, 99.5, "'R'", "A", false, QString(), {}, "F"},
      {"motivo sem quebra", true, 2, 95, "'R'", "A", false, QString(), {}, "F"},
      {"grupo oculto", false, 1, 95, "NULL", "A", false, QString(), {}, "F"},
      {"importação registra", true, 1, 95, "'C'", "A", true, QString(), {}, "F"},
      {"sem regra financeira", true, 2, 100, "NULL", "A", false, regra, TMsgDlgType::mtWarning, "A"},
      {"sem regra, ao reabrir", true, 2, 100, "NULL", "F", false, regra, TMsgDlgType::mtWarning, "F"},
      {"sem boletim", true, 0, 100, "NULL", "A", false, QString(), {}, "F"},
  };
  int seq = 1100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++seq;
    nota(seq, {QStringLiteral("ID_RECEPCAO_PRODUTO=50"), QStringLiteral("REGRA_FINANCEIRA_DEVOLUCAO=%1").arg(QLatin1String(c.regraFinanceira)),
               QStringLiteral("SITUACAO='%1'").arg(QLatin1String(c.situacaoInicial))});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL, CODIGO_MATERIAL,"
                        " QUANTIDADE) VALUES (%1, %1, 100, 1, 100)").arg(seq));
    exec("DELETE FROM ZORDA_VEN.ITEM_RECEPCAO_PRODUTO");
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL,"
                        " QUANTIDADE) VALUES (%1, 50, 1, %2)").arg(seq).arg(c.recebido));
    if (c.motivo != 0)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA, OPERACAO,"
                          " CODIGO_MOTIVO, GERA_RECEPCAO_FISICA) VALUES (%1, %1, 'D', %2, 0)").arg(seq).arg(c.motivo));
    posiciona(seq);
    preparaEditor();
    editor()->grpBoletimOcorrencia->setVisible(c.grupo);
    editor()->encontrouDivergencia = false;
    if (c.importacao) {
      setImportandoXML(true);
      editor()->SequenceNotaEntradaImportacao = seq;
    }
    ScriptedMessages script;
    if (!c.mensagem.isEmpty())
      script.expectMessage(c.tipo, c.mensagem);
    try {
      editor()->b_conferir_notaClick(editor()->b_conferir_nota);
    } catch (const EAbort&) {
    }
    setImportandoXML(false);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(seq), QLatin1String(c.situacao));
    EXPECT_EQ(editor()->encontrouDivergencia, c.importacao);
  }
}

class WebhookTest : public FechamentoTest {
 protected:
  void SetUp() override {
    FechamentoTest::SetUp();
    qputenv("ZORDA_ROLE_PASSWORD", "papel");
    host.execute(QStringLiteral("CREATE ROLE ZORDA_USER IDENTIFIED BY papel"));
    host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA)"
                                " VALUES (1, 'NorvalisWebhooks', '%1', 'api', 'segredo')")
                     .arg(stub.url(QStringLiteral("/hooks/")).toString()));
    host.execute(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                                " STORED_PROCEDURE) VALUES (7, 1, 'Reclassificacao', 'reclassificacao')"));
    dm->Database1.setParams({QStringLiteral("SERVER NAME=") + path});
    // Material 7 of a fiscal item type, composed of material 500 with a stock account.
    exec("INSERT INTO ZORDA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO, DESCRICAO) VALUES (1, '04', 'Produto acabado')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_TIPO_ITEM_EFD) VALUES (500, 'Costela', 1)");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, ID_TIPO_ITEM_EFD) VALUES (7, 'Dianteiro', 1)");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (20, 20, 'Costela', 500)");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (10, 10, 'Dianteiro', 7)");
    exec("INSERT INTO ZORDA_MAT.CONTA_CORRENTE_ESTOQUE (ID_CONTA_CORRENTE_ESTOQUE, SEQUENCIAL_ESTOQUE) VALUES (1, 33)");
    // Invoice 900 (entered 2024-03-04) with one composed item; a return report whose stock batch 5
    // the close ends.
    nota(900, {QStringLiteral("DATA_ENTRADA=DATE '2024-03-04'"), QStringLiteral("ID_RECEPCAO_PRODUTO=90")});
    // Received as two boxes (24.5 kg) of product 20, one of the two product 10 is composed of.
    exec("INSERT INTO ZORDA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE)"
         " VALUES (1, 10, 1, 20, 2)");
    exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA) VALUES (90, 1)");
    exec("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
         " SEQUENCIAL_PRODUTO, PESO) VALUES (1, 90, 500, 2, 20, 24.5)");
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL, CODIGO_MATERIAL,"
         " CODIGO_ALMOXARIFADO) VALUES (1, 900, 100, 7, 3)");
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_COMPOSTO (ID_ITEM_ENTRADA_COMPOSTO, SEQUENCIAL_ITEM_ENTRADA, CODIGO_MATERIAL,"
         " SEQUENCIAL_ESTOQUE, QUANTIDADE) VALUES (1, 1, 500, 33, 2)");
    exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO) VALUES (3, 3, 1, 77)");
    exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA)"
         " VALUES (4, 77, 900)");
    exec("INSERT INTO ZORDA_VEN.LOTE_DEVOLUCAO (ID_LOTE_DEVOLUCAO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (5, 4, 77)");
  }
  void TearDown() override {
    FechamentoTest::TearDown();
    qunsetenv("ZORDA_ROLE_PASSWORD");
  }
  QString fimLote() { return committed(QStringLiteral("SELECT NVL2(DATA_FIM_PROCESSO, 'fim', 'aberto') FROM ZORDA_VEN.LOTE_DEVOLUCAO")); }
  StubHttpServer stub;
};

TEST_F(WebhookTest, FechamentoPostaUmaVezEFalhaDesfazTudo) {
  const QByteArray erro = "{\"status\":\"Erro\",\"message\":\"produto sem saldo\"}";
  stub.setAnswers(QStringLiteral("/hooks/reclassificacao"),
                  {StubAnswer::json(500, erro), StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"gravado\"}"), StubAnswer::json(200, "{\"status\":\"OK\",\"message\":\"gravado\"}")});
  // A failed post: the invoice stays open, the batch is not ended, the error names the answer.
  {
    ScriptedMessages script;
    try {
      conferir(900);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.text(), QStringLiteral("Erro ao comunicar com o WebHooks ") + QString::fromUtf8(erro));
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 900")),
              QStringLiteral("A"));
    EXPECT_EQ(fimLote(), QStringLiteral("aberto"));
    EXPECT_EQ(stub.requestCount(), 1);
  }
  // Closed: one post, the batch ended; a later save posts nothing.
  {
    ScriptedMessages script;
    conferir(900);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(committed(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 900")),
              QStringLiteral("F"));
    EXPECT_EQ(fimLote(), QStringLiteral("fim"));
    EXPECT_EQ(stub.requestCount(), 2);
    editor()->Grava();
    EXPECT_EQ(stub.requestCount(), 2);
  }
  // Reopened: the "delete" post, the batch open again.
  {
    ScriptedMessages script;
    conferir(900);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(900), QStringLiteral("A"));
    EXPECT_EQ(fimLote(), QStringLiteral("aberto"));
  }
  const auto pedidos = stub.requests();
  ASSERT_EQ(pedidos.size(), 3);
  for (int i : {0, 1})
    EXPECT_EQ(pedidos[i].body, QByteArray("{\"documento\":\"Reclassificacao\",\"operacao\":\"insert\",\"id_integracao\":900,\"dados\":"
                                          "{\"codigo_empresa\":1,\"data\":\"2024-03-04 00:00:00\",\"documento\":\"NE900\",\"itens\":"
                                          "[{\"codigo_produto_origem\":7,\"codigo_almoxarifado_origem\":3,\"id_endereco_origem\":\" \","
                                          "\"codigo_produto_destino\":500,\"codigo_almoxarifado_destino\":3,\"id_endereco_destino\":\" \","
                                          "\"quantidade\":1,\"peso\":24.5}]}}"));
  EXPECT_TRUE(pedidos[2].body.startsWith("{\"documento\":\"Reclassificacao\",\"operacao\":\"delete\",\"id_integracao\":900,"))
      << pedidos[2].body.toStdString();
  EXPECT_EQ(pedidos[0].path, QStringLiteral("/hooks/reclassificacao"));
}

TEST_F(FechamentoTest, EnviarParaAnaliseEDesfazer) {
  nota(980, {QStringLiteral("SITUACAO='D'")});
  posiciona(980);
  preparaEditor();
  editor()->b_EnviarAnalise->setCaption(QStringLiteral("Enviar para Análise"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"), mrYes);
    editor()->b_EnviarAnaliseClick(editor()->b_EnviarAnalise);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(situacao(980) + coluna(980, "SITUACAO_ANTERIOR"), QStringLiteral("OD"));
  EXPECT_EQ(editor()->b_EnviarAnalise->Caption(), QStringLiteral("Desfazer Envio"));
  EXPECT_EQ(editor()->b_conferir_nota->Caption(), QStringLiteral("&Fechar Nota"));
  EXPECT_FALSE(editor()->B_Grava->isEnabled());
  EXPECT_TRUE(editor()->b_EnviarAnalise->isEnabled());

  const QString desfazer = QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?");
  // A divergence already handled in the console refuses the undo.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO)"
       " VALUES (1, 980, 'O', 'R')");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, desfazer, mrYes);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("É necessário desfazer a Resolução no Console de Divergências Compras"
                                                              " Suprimentos antes de Desfazer o Envio!"));
    EXPECT_THROW(editor()->b_EnviarAnaliseClick(editor()->b_EnviarAnalise), EAbort);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(situacao(980), QStringLiteral("O"));
  }
  exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA");
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, desfazer, mrYes);
    editor()->b_EnviarAnaliseClick(editor()->b_EnviarAnalise);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(situacao(980) + coluna(980, "SITUACAO_ANTERIOR"), QStringLiteral("D"));
  EXPECT_EQ(editor()->b_EnviarAnalise->Caption(), QStringLiteral("Enviar para Análise"));
}

// Reopening refreshes the partner's rural property: a supplier whose property left the registry
// meanwhile no longer shows the property row, and the invoice's property is cleared.
TEST_F(FechamentoTest, ReabrirAtualizaAPropriedadeDoParceiro) {
  fornecedor(12, "Fazenda Santa Luzia", "12312312000110", 1);
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_ENTIDADE) VALUES (31, 'Sede', 912)");
  nota(990, {QStringLiteral("SITUACAO='F'"), QStringLiteral("CODIGO_FORNECEDOR=12"), QStringLiteral("ID_PROPRIEDADE_RURAL=31")});
  posiciona(990);
  preparaEditor();
  ASSERT_FALSE(editor()->DBEdtPropriedadeRural->isHidden());
  exec("UPDATE ZORDA_PEC.PROPRIEDADE_RURAL SET ID_ENTIDADE = 910 WHERE ID_PROPRIEDADE_RURAL = 31");
  {
    ScriptedMessages script;
    editor()->b_conferir_notaClick(editor()->b_conferir_nota);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(situacao(990), QStringLiteral("A"));
  EXPECT_TRUE(editor()->DBEdtPropriedadeRural->isHidden());
  EXPECT_TRUE(editor()->btnPropriedadeRural->isHidden());
  EXPECT_TRUE(q().fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).isNull());
  q().cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
