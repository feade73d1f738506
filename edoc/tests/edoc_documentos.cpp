// After authorisation: the selection check of the document buttons, the documents step with its
// reports, the boletos generated right after a send through the boleto form's seam, and the
// certificates through the certificate form's.
#include "platform/printing/officedocument.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printdialogs.h"
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"
#include "platform/ui/scripted.h"

#include <QBuffer>
#include <QImage>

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
  static inline int duplicatas = 0;
  void visualizarDuplicatas() override { ++duplicatas; }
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
  static QByteArray png(int lado) {
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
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
  EXPECT_EQ(BoletoTeste::chamadas, QStringList{QStringLiteral("0|1|1|1|0|81,82")});
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (7, 9)")), QStringLiteral("0"));

  // A first note with a digitable line resends the whole list.
  BoletoTeste::chamadas.clear();
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET LINHA_DIGITAVEL = '34191.09008' WHERE ID_NOTA_FISCAL = 81"));
  apos({81, 82});
  EXPECT_EQ(BoletoTeste::chamadas, QStringList{QStringLiteral("1|1|1|1|0|81,82")});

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
  EXPECT_EQ(apos({81}), QStringList{QStringLiteral("A operação \"PlugBoleto\" do Gerenciador e-Doc ainda não está disponível: a rotina "
                                                   "de registro de boletos (IncluirBoletosPlugBoleto) não está instalada.")});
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

TEST_F(EdocDocumentosTest, DocumentsOfTheSelectionDuplicatesBoletosVoucherAndPendingReceipts) {
  // 81 pays by boleto, 83 by trade duplicate; 83 is a coupon returned for credit and the client of
  // load 900 has an invoice of 40 days whose stub never came back.
  nota(83, QStringLiteral("A"));
  faturada(83, 1);
  nota(88, QStringLiteral("A"), 1, 1, QStringLiteral("35201211222333000181550010000047111123456780"));
  exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (IMPRIME_DUPLICATA) VALUES ('padrao')"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET LOGOTIPO = :l WHERE CODIGO_EMPRESA = 1"), {{QStringLiteral("l"), png(2)}});
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, VALOR_TOTAL, VOUCHER_UTILIZADO)"
                      " VALUES (555, 9001, '2', 1234.5, 0)"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SEQUENCIAL_NOTA = 555 WHERE ID_NOTA_FISCAL = 83"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, OPCAO_DEVOLUCAO, SEQUENCIAL_NOTA_ENTRADA,"
                      " SEQUENCIAL_NOTA_SAIDA) VALUES (1, 'C', 555, 81)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SERIE = '1'"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, CGC) VALUES (9, 'Cliente Nove', '22.333.444/0001-81')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO) VALUES (900, 1, 'ABC1D23')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO) VALUES (901, 1, 900)"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                      " CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, DATA_SAIDA, VALOR_TOTAL, ORIGEM, ID_NOTA_FISCAL)"
                      " VALUES (901, 4711, '1', 901, 900, 1, 9, SYSDATE - 40, SYSDATE - 40, -12.5, 'A', 88)"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = 30"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  abreNaNota(81)->configurarConexao();
  form->TabSheetRomaneio->setTabVisible(false);
  form->TabSheetNFe->setTabVisible(true);

  // Without the boleto form both the standard duplicates and the boletos are refused by name.
  const QString recusa = QStringLiteral("A operação \"Documentos\" do Gerenciador e-Doc ainda não está disponível: a tela "
                                        "\"Detalhe Nota Faturada\" (TF_eDocImpressaoBoleto) não está instalada.");
  const auto documentos = [&](const QList<int>& notas) {
    // The screen's selection: the NF-e tab's note is the one Q_NFe stands on; the step reads key 1.
    form->Q_NFe.close();
    form->Q_NFe.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(notas.first());
    form->Q_NFe.open();
    zorda::printing::ScriptedPrintDialogs dialogos;
    ScriptedMessages script;
    form->btnDocumentos->Click();
    QStringList t;
    for (const auto& m : script.messages)
      t << m.text;
    return std::pair{t, dialogos.reportPreviews};
  };
  auto [mensagens, previews] = documentos({83});
  EXPECT_EQ(mensagens, QStringList{recusa});
  ASSERT_EQ(previews.size(), 2);
  // The return voucher: 127 x 297 mm, the inbound invoice's numbers and value, the coupon.
  const auto& voucher = previews[0]->pages.first();
  EXPECT_EQ(voucher.size, QSizeF(127, 297));
  EXPECT_TRUE(voucher.texts().contains(QStringLiteral("VOUCHER")));
  EXPECT_EQ(voucher.find(QStringLiteral("ppDBTextVoucher"))->text, QStringLiteral("555"));
  EXPECT_EQ(voucher.find(QStringLiteral("ppDBTextEntrada"))->text, QStringLiteral("9001"));
  EXPECT_EQ(voucher.find(QStringLiteral("ppDBTextCupom"))->text, QStringLiteral("81"));
  EXPECT_EQ(voucher.find(QStringLiteral("ppDBTextValor"))->text, QStringLiteral("R$ 1.234,50"));
  // The pending receipts: one group per client, the key as Code 128, pages "n/m".
  const auto& canhotos = previews[1]->pages.first();
  EXPECT_EQ(canhotos.find(QStringLiteral("ppDBTextCliente"))->text, QStringLiteral("Cliente Nove"));
  EXPECT_EQ(canhotos.find(QStringLiteral("ppDBTextNumero"))->text, QStringLiteral("4711"));
  EXPECT_EQ(canhotos.find(QStringLiteral("ppDBTextValor"))->text, QStringLiteral("-12,50"));
  EXPECT_EQ(canhotos.find(QStringLiteral("ppDBBarCode1"))->text, QStringLiteral("35201211222333000181550010000047111123456780"));
  EXPECT_EQ(canhotos.find(QStringLiteral("ppSystemPagina"))->text, QStringLiteral("1/1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)")), QStringLiteral("0"));
  // The company logo, loaded into both reports.
  ASSERT_NE(voucher.find(QStringLiteral("ppImage7")), nullptr);
  EXPECT_EQ(voucher.find(QStringLiteral("ppImage7"))->image.size(), QSize(2, 2));
  EXPECT_EQ(canhotos.find(QStringLiteral("ppImage3"))->image.size(), QSize(2, 2));

  // The logo is read once per screen: a new one shows on the next screen only.
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET LOGOTIPO = :l WHERE CODIGO_EMPRESA = 1"), {{QStringLiteral("l"), png(3)}});
  std::tie(mensagens, previews) = documentos({83});
  ASSERT_EQ(previews.size(), 2);
  EXPECT_EQ(previews[0]->pages.first().find(QStringLiteral("ppImage7"))->image.size(), QSize(2, 2));

  // With the form installed: the duplicates through it, and the boletos of 81 shown.
  instala();
  BoletoTeste::duplicatas = 0;
  std::tie(mensagens, previews) = documentos({81});
  EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
  EXPECT_EQ(BoletoTeste::chamadas, QStringList{QStringLiteral("2|1|0|1|0|81")});

  // A layout a library exports for the manager receives its instance.
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_DUPLICATA = 'ex_edoc_impressao_duplicata_halvisca '"));
  QString recebido;
  exportacoesDuplicataEDoc()[QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_HALVISCA")] = [&](LibraryGlobal<TF_eDoc>* f) {
    EXPECT_EQ(f, &F_eDoc);
    recebido = QString::fromLatin1((*f)->className()) + u'|' + (*f)->sql_impressao_duplicata.section(u'\n', 0, 0);
  };
  documentos({83});
  exportacoesDuplicataEDoc().clear();
  EXPECT_EQ(recebido, QStringLiteral("TF_eDoc|-- Q_Impressao_Duplicata_MetodoC"));

  // A layout nobody exports, and one not homologated.
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_DUPLICATA = 'Ex_Impressao_Duplicata_Solvenna'"));
  std::tie(mensagens, previews) = documentos({83});
  EXPECT_EQ(mensagens.first(), QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!\nMotivo: a biblioteca "
                                              "não tem o layout \"EX_IMPRESSAO_DUPLICATA_SOLVENNA\" para esta impressão."));
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET IMPRIME_DUPLICATA = 'OUTRO'"));
  try {
    documentos({83});
  } catch (const EAbort&) {
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)")), QStringLiteral("0"));
  EXPECT_TRUE(form->btnDocumentos->isEnabled());
}

TEST_F(EdocDocumentosTest, DocumentsBoletoChecks) {
  abreNaNota(81)->configurarConexao();
  form->TabSheetRomaneio->setTabVisible(false);
  form->TabSheetNFe->setTabVisible(true);
  instala();
  const auto documentos = [&] {
    zorda::printing::ScriptedPrintDialogs dialogos;
    ScriptedMessages script;
    form->btnDocumentos->Click();
    QStringList t;
    for (const auto& m : script.messages)
      t << m.text;
    return t;
  };
  // A remittance type the manager does not know: nothing at all.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'XX'"));
  EXPECT_TRUE(documentos().isEmpty());
  EXPECT_TRUE(BoletoTeste::chamadas.isEmpty());
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = NULL"));
  // Titles all settled: the warning and no boletos.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_BAIXA = SYSDATE"));
  EXPECT_EQ(documentos(), QStringList{QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser "
                                                     "feito direto no programa de Títulos a Receber.")});
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_BAIXA = NULL"));
  // An account and species not homologated: the homologation warning and no boletos.
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.HOMOLOGACAO_BOLETO"));
  const QStringList avisos = documentos();
  ASSERT_EQ(avisos.size(), 1);
  EXPECT_TRUE(avisos.first().startsWith(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ")));
  EXPECT_TRUE(BoletoTeste::chamadas.isEmpty());
  // Titles authorised by Supplier Pay need no homologation.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'SP-1'"));
  EXPECT_TRUE(documentos().isEmpty());
  EXPECT_EQ(BoletoTeste::chamadas.size(), 1);
}

TEST_F(EdocDocumentosTest, DuplicateQueryByBusinessLineAndLoad) {
  abreNaNota(81)->configurarConexao();
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (900, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 900, CODIGO_CLIENTE = 9"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE) VALUES (9, 'Açougue', 70)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (3, 'N')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (5, 'R')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (1, 70, 5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, ID_TIPO_COMISSAO) VALUES (2, 71, 3)"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, 81)"));
  struct Caso {
    const char* ramo;
    const char* distribuir;
    int representante;  // the agent of the load's order (0: none)
    const char* consulta;
  } casos[] = {
      {"AGRI", "C", 1, "-- Q_Impressao_Duplicata"},
      {"FRIG", "N", 1, "-- Q_Duplicata_Zudozira"},  // the client's own entity buys for resale
      {"SOAP", "C", 0, "-- Q_Duplicata_Zudozira"},
      {"FRIG", "N", 2, "-- Q_DuplicataSemTitulo"},
      {"FRIG", "N", 0, "-- Q_Impressao_Duplicata_MetodoC"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.consulta);
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAMO_ATIVIDADE = :r"), {{QStringLiteral("r"), QString::fromLatin1(c.ramo)}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET DISTRIBUIR = :d"), {{QStringLiteral("d"), QString::fromLatin1(c.distribuir)}});
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 900, CODIGO_REPRESENTANTE = :p"),
         {{QStringLiteral("p"), c.representante ? QVariant(c.representante) : QVariant()}});
    auto docs = form->abrirDocumentosFinanceiros();
    form->escolherSqlDuplicata(*docs);
    EXPECT_EQ(form->sql_impressao_duplicata.section(u'\n', 0, 0), QString::fromLatin1(c.consulta));
    // The chosen query runs on the invoices of key 8.
    auto q = zorda::framework::novaQuery(form->sql_impressao_duplicata);
    EXPECT_NO_THROW(q->open());
  }
}

TEST_F(EdocDocumentosTest, CommitmentTermNeedsItsDocument) {
  abreNaNota(81)->configurarConexao();
  {
    ScriptedMessages script;
    script.expectMessage(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
                                        "Comerciais aba Faturamento. Verifique!"));
    EXPECT_THROW(form->btnTermoCompromisso->Click(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_DOCUMENTO_TERMO_COMPROMISSO = 3"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 900"));
  // The commitment term: an office template whose list parameter carries the loads under its order.
  exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO (ID_GRUPO_DOCUMENTO, DESCRICAO) VALUES (1, 'Faturamento')"));
  exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_USUARIO (ID_GRUPO_DOCUMENTO, USUARIO) VALUES (1, USER)"));
  exec(QStringLiteral("INSERT INTO ZORDA.GRUPO_DOCUMENTO_PASTA (ID_GRUPO_DOCUMENTO_PASTA, ID_GRUPO_DOCUMENTO) VALUES (10, 1)"));
  const QByteArray termo = zorda::printing::writeZip(
      {{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", true},
       {QStringLiteral("content.xml"), "<office:text><text:p>Carga &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt;</text:p></office:text>", false}});
  exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO (ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, MODELO, ID_GRUPO_DOCUMENTO_PASTA)"
                      " VALUES (3, 'Termo', 'O', 'termo-teste.odt', :m, 10)"),
       {{QStringLiteral("m"), termo}});
  exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO_QUERY (ID_MODELO_DOCUMENTO_QUERY, ID_MODELO_DOCUMENTO, NOME, COMANDO_SQL)"
                      " VALUES (31, 3, 'Cargas', 'SELECT CARACTER AS SEQUENCIAL_ROMANEIO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5')"));
  exec(QStringLiteral("INSERT INTO ZORDA.MODELO_DOCUMENTO_PARAMETRO (ID_MODELO_DOCUMENTO, NOME, LABEL, TIPO, TAMANHO, ORDEM)"
                      " VALUES (3, 'SEQUENCIAL_ROMANEIO', 'Cargas', 'Lista de Valores', 100, 5)"));
  zorda::printing::RecordingLauncher launcher;
  zorda::printing::RecordingOfficeProgram office;
  zorda::printing::ScriptedPrintDialogs dialogs;
  dialogs.printerDialogAnswers = {false};
  ScriptedMessages script;
  form->btnTermoCompromisso->Click();
  EXPECT_EQ(script.verify(), QString());
  // Printed with the preview button as sender: the copy is shown, then the printer is asked for.
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_TRUE(launcher.requests.first().fileName.endsWith(QStringLiteral("termo-teste.odt")));
  EXPECT_EQ(dialogs.printerDialogCalls, 1);
  EXPECT_TRUE(office.prints.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CARACTER, ',') WITHIN GROUP (ORDER BY CARACTER) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5")),
            QStringLiteral("900"));
}

TEST_F(EdocDocumentosTest, PlugBoletoNumbersRegistersAndPrintsTheTitlesInView) {
  QStringList chamadas;
  const auto chave = [&](int c) {
    return scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = %1").arg(c));
  };
  plugBoletoEDoc.incluir = [&](zorda::data::DataSet& titulos, zorda::data::Query* observacao, TRichEdit*) {
    QStringList t;
    for (titulos.first(); !titulos.eof(); titulos.next()) {
      observacao->close();
      observacao->open();
      t << titulos.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asString() + QLatin1Char('=') +
               titulos.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString() + QLatin1Char('/') +
               observacao->fieldByName(QStringLiteral("OBSERVACAO_BOLETO")).asString();
    }
    chamadas << QStringLiteral("inclui %1 [9:%2] [10:%3]").arg(t.join(u' '), chave(9), chave(10));
  };
  plugBoletoEDoc.gerarPdf = [&](zorda::data::DataSet& titulos, const QString& origem, const QString& texto, const QString& tela) {
    chamadas << QStringLiteral("pdf %1 %2 [%3] %4").arg(titulos.recordCount()).arg(origem, texto, tela);
  };
  plugBoletoEDoc.imprimirLote = [&](zorda::data::DataSet& titulos, const QString& acao, const QString& pasta, TRichEdit* log) {
    chamadas << QStringLiteral("imprime %1 %2 [%3] %4 [12:%5]").arg(titulos.recordCount()).arg(acao, pasta).arg(log == nullptr).arg(chave(12));
  };
  struct Limpa {
    ~Limpa() { plugBoletoEDoc = {}; }
  } limpa;
  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET TIPO_REMESSA = 'PA'"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.BANCO SET OBSERVACAO_BOLETO = 'Não receber após o vencimento'"));
  abreNaNota(81)->configurarConexao();

  // The NF-e tab: the titles of the note in view (key 10), numbered since the first has no number.
  form->TabSheetRomaneio->setTabVisible(false);
  form->TabSheetNFe->setTabVisible(true);
  form->btnDocumentos->Click();
  EXPECT_EQ(chamadas, (QStringList{QStringLiteral("inclui 81=1/Não receber após o vencimento [9:] [10:81]"),
                                   QStringLiteral("pdf 1 GESTAO_VENDAS [] E-DOC"), QStringLiteral("imprime 1 Print [] 1 [12:81]")}));
  EXPECT_EQ(form->RichProgresso->Lines().last(), QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."));
  for (int c : {9, 10, 12, 13})
    EXPECT_EQ(chave(c), QString()) << c;

  // The load tab: every load of the list (key 13) gives its invoices (key 9). The first title has a
  // number now, so none is renumbered; a title without a number stays so.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (900, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 900"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  form->Q_NFe.close();
  form->Q_Romaneio.open();
  form->TabSheetNFe->setTabVisible(false);
  form->TabSheetRomaneio->setTabVisible(true);
  chamadas.clear();
  form->btnDocumentos->Click();
  EXPECT_EQ(chamadas.value(0), QStringLiteral("inclui 81=1/Não receber após o vencimento 82=/Não receber após o vencimento [9:81,82] [10:]"));

  // Numbering: a title the package refuses (no bank nor account) is skipped, the next is numbered.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = NULL"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_BANCO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 81"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET CODIGO_BANCO = NULL"));
  chamadas.clear();
  form->gerarBoletosPlugBoleto();
  ASSERT_FALSE(chamadas.isEmpty());
  EXPECT_TRUE(chamadas.first().startsWith(QStringLiteral("inclui 81=/ 82=2/"))) << chamadas.first().toStdString();
  EXPECT_FALSE(host.inTransaction());
}

// The PlugBoleto queries fill their keys in their own before-open hooks, whoever opens them; the
// title query's text is put back before each opening, so its ordering line appears once.
TEST_F(EdocDocumentosTest, PlugBoletoQueriesFillTheirKeysWhenOpened) {
  const auto chave = [&](int c) {
    return scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = %1").arg(c));
  };
  abreNaNota(81)->configurarConexao();
  form->TabSheetRomaneio->setTabVisible(false);
  form->TabSheetNFe->setTabVisible(true);
  form->Q_NotaSaidaPlugBoleto.close();
  form->Q_NotaSaidaPlugBoleto.open();
  EXPECT_EQ(form->Q_NotaSaidaPlugBoleto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asString(), QStringLiteral("81"));
  for (int vez = 0; vez < 2; ++vez)
    form->restaurarSQLPlugBoleto();
  EXPECT_EQ(chave(10), QStringLiteral("81"));
  EXPECT_EQ(form->Q_ParametrosPlugBoleto.sql().text().count(QStringLiteral("ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER")), 1);
  EXPECT_EQ(form->Q_ParametrosPlugBoleto.recordCount(), 1);
  // The load of every row of the load list (one per invoice), selected or not, under key 13.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (900, 1)"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 900"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (14, 900)"));
  form->Q_Romaneio.open();
  form->Q_NotasPlugBoleto.close();
  form->Q_NotasPlugBoleto.open();
  EXPECT_EQ(chave(13), QStringLiteral("900,900"));
  // Neither tab shown: the keys keep what they hold.
  form->TabSheetNFe->setTabVisible(false);
  form->restaurarSQLPlugBoleto();
  EXPECT_EQ(chave(10), QStringLiteral("81"));
  EXPECT_EQ(chave(9), QString());
}

EDOC_TEST_MAIN
