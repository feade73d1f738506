// After authorisation: the selection check of the document buttons, the boletos generated right
// after a send through the boleto form's seam, and the certificates through the certificate form's.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/scripted.h"

namespace {
// The boleto form as a test installs it: what the manager handed over, and a scripted answer.
struct BoletoTeste : FormularioBoletoEDoc {
  static inline QStringList chamadas;
  static inline int resposta = 1;  // 1 true, 0 false, -1 raises
  bool GerenciarGeracaoBoleto(TOperacaoBoleto op, bool automatico, bool mensagem) override {
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 9"));
    q->open();
    chamadas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                    .arg(int(op))
                    .arg(Empresa)
                    .arg(EnviaBoletoApenasSeNaoExistir)
                    .arg(automatico)
                    .arg(mensagem)
                    .arg(q->field(0).asString());
    if (resposta < 0)
      throw Error(QStringLiteral("Banco fora do ar"));
    return resposta == 1;
  }
};
}  // namespace

class EdocDocumentosTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    BoletoTeste::chamadas.clear();
    BoletoTeste::resposta = 1;
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, DIGITO, TIPO_REMESSA)"
                        " VALUES (7, '1234', '5', NULL)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES (341, 'Banco', 7)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO, CODIGO_BANCO) VALUES (2, 'CO', 341)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO) VALUES (1, 'CA')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (2, 7)"));
    for (int id : {81, 82}) {
      nota(id, QStringLiteral("A"));
      faturada(id, 2);
    }
  }
  void TearDown() override {
    fabricaFormularioBoleto = nullptr;
    formularioCertificado = nullptr;
    EdocTest::TearDown();
  }
  // The note's invoice with one open title of the species.
  void faturada(int id, int especie, int empresa = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (:i, :e)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("e"), especie}});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                        " ID_NOTA_FISCAL) VALUES (:i, :i, :i, :c, :i)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("c"), empresa}});
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = :i WHERE ID_NOTA_FISCAL = :i"), {{QStringLiteral("i"), id}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ID_ESPECIE_COBRANCA,"
                        " CODIGO_BANCO, VALOR) VALUES (:i, :n, :e, 341, 100)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), QStringLiteral("%1-1").arg(id)}, {QStringLiteral("e"), especie}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
                        " VALUES (:i, :i)"),
         {{QStringLiteral("i"), id}});
  }
  void seleciona(const QList<int>& ids) {
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1"));
    for (int id : ids)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :n)"), {{QStringLiteral("n"), id}});
    form->Q_NFeSelecionada.close();
    form->Q_NFeSelecionada.open();
  }
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  QStringList apos(const QList<int>& ids) {
    form->TabSheetRomaneio->setTabVisible(false);
    form->TabSheetNFe->setTabVisible(true);
    seleciona(ids);
    form->RichProgresso->Clear();
    form->gerenciarBoletosAposEnvio(form->Q_NFeSelecionada);
    return form->RichProgresso->Lines();
  }
  void instala() {
    fabricaFormularioBoleto = [] { return std::make_unique<BoletoTeste>(); };
  }
};

TEST_F(EdocDocumentosTest, BoletosAfterTheSend) {
  abreNaNota(81)->configurarConexao();
  const QString recusa = QStringLiteral("A operação \"Envia\" do Gerenciador e-Doc ainda não está disponível: a tela "
                                        "\"Detalhe Nota Faturada\" (TF_eDocImpressaoBoleto) não está instalada.");
  // Without the boleto form: said in red, nothing raised, the keys empty.
  EXPECT_EQ(apos({81, 82}), QStringList{recusa});
  EXPECT_EQ(form->RichProgresso->lineColor(0), clRed);
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (7, 9)")), QStringLiteral("0"));

  instala();
  EXPECT_EQ(apos({81, 82}), (QStringList{QString(), QStringLiteral("Iniciando geração e envio dos Boletos..."),
                                         QStringLiteral("Geração dos Boletos Concluída...")}));
  EXPECT_EQ(form->RichProgresso->lineColor(2), clGreen);
  // opEnviar, company 1, only when missing, automatic, for both invoices.
  EXPECT_EQ(BoletoTeste::chamadas, QStringList{QStringLiteral("1|1|1|1|0|81,82")});
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (7, 9)")), QStringLiteral("0"));

  // A first note with a digitable line resends the whole list.
  BoletoTeste::chamadas.clear();
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET LINHA_DIGITAVEL = '34191.09008' WHERE ID_NOTA_FISCAL = 81"));
  apos({81, 82});
  EXPECT_EQ(BoletoTeste::chamadas, QStringList{QStringLiteral("2|1|1|1|0|81,82")});

  BoletoTeste::resposta = 0;
  EXPECT_EQ(apos({82}).last(), QStringLiteral("Falha no Envio dos Boletos!"));
  BoletoTeste::resposta = -1;
  EXPECT_EQ(apos({82}).last(), QStringLiteral("Banco fora do ar"));
  EXPECT_EQ(form->RichProgresso->lineColor(int(form->RichProgresso->Lines().size()) - 1), clRed);
}

TEST_F(EdocDocumentosTest, BoletoRunsThatDoNothingOrAreRefused) {
  abreNaNota(81)->configurarConexao();
  instala();
  // Invoices collected in wallet take duplicates: no boleto run.
  nota(83, QStringLiteral("A"));
  faturada(83, 1);
  EXPECT_TRUE(apos({83}).isEmpty());
  // A remittance type of the PlugBoleto service, and one the manager does not know.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PM'"));
  EXPECT_EQ(apos({81}), QStringList{QStringLiteral("A operação \"Envia\" do Gerenciador e-Doc ainda não está disponível: a rotina do "
                                                   "PlugBoleto (gerarBoletosPlugBoleto) não está instalada.")});
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'XX'"));
  EXPECT_TRUE(apos({81}).isEmpty());
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'SM'"));
  // Invoices of two companies are not composed with one company's payee.
  nota(84, QStringLiteral("A"), 2);
  faturada(84, 2, 2);
  EXPECT_EQ(apos({81, 84}), QStringList{QStringLiteral("Atenção! Boletos de notas de empresas diferentes (2, 1) não podem ser "
                                                       "gerados juntos. Gere os boletos de cada empresa separadamente.")});
  EXPECT_TRUE(BoletoTeste::chamadas.isEmpty());
}

TEST_F(EdocDocumentosTest, SelectionOfTheDocumentButtons) {
  nota(85, QStringLiteral("P"), 1, 5);
  nota(86, QStringLiteral("P"), 1, 1);
  nota(87, QStringLiteral("C"));
  abreNaNota(81)->configurarConexao();
  struct Caso {
    QList<int> notas;
    QString mensagem;
  } casos[] = {
      {{81}, QString()},
      {{85}, QString()},
      {{81, 86, 87}, QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 86,87 pois somente é permitido a "
                                    "impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ")},
      {{}, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
  };
  for (const Caso& c : casos) {
    seleciona(c.notas);
    ScriptedMessages script;
    bool abortou = false;
    try {
      form->verificaSelecaoAutorizada(form->Q_NFeSelecionada);
    } catch (const EAbort&) {
      abortou = true;
    }
    EXPECT_EQ(abortou, !c.mensagem.isEmpty());
    EXPECT_EQ(script.messages.isEmpty() ? QString() : script.messages.first().text, c.mensagem);
  }
}

TEST_F(EdocDocumentosTest, CertificatesShowTheirFormOncePerInvoice) {
  abreNaNota(81)->configurarConexao();
  try {
    form->BtnCertificados->Click();
    ADD_FAILURE() << "no refusal";
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("A operação \"Certificados\" do Gerenciador e-Doc ainda não está disponível: a tela "
                                       "\"Parâmetros de Impressão do Certificado / Guia\" (TF_Rel_Nota_Avulsa_Certificado_Inspecao)"
                                       " não está instalada."));
  }
  QStringList vistas;
  formularioCertificado = [&] {
    vistas << form->Q_NFeSelecionada.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asString();
  };
  form->BtnCertificados->Click();
  EXPECT_EQ(vistas, QStringList{QStringLiteral("81")});
}

EDOC_TEST_MAIN
