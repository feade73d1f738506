// Freight letters of subcontracted CT-e (first prints recorded, reprints marked "Sem Valor" or
// confirmed with "Modo Rascunho."), the trips' fuel orders and the letters' inbound invoices.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"
#include "platform/ui/controls.h"
#include "platform/ui/scripted.h"

namespace {
const QString kCnpjEmitente = QStringLiteral("11222333000181");

QStringList textos(const zorda::printing::ReportPage& p, const char* nome) {
  QStringList l;
  for (const auto* i : p.findAll(QString::fromLatin1(nome)))
    l << i->text;
  return l;
}
QString texto(const zorda::printing::ReportPage& p, const char* nome) { return textos(p, nome).join(u'|'); }
}  // namespace

class EdocCartaFreteTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    entidade(100, QStringLiteral("Transportes Emitente"), kCnpjEmitente);
    entidade(200, QStringLiteral("Joaquim Agregado"), QStringLiteral("12345678901"));
    entidade(201, QStringLiteral("Frota Propria"), kCnpjEmitente);
    entidade(300, QStringLiteral("Mercado Destino"), QStringLiteral("55666777000181"));
    entidade(310, QStringLiteral("Frigorifico Coleta"), QStringLiteral("66777888000181"));
    entidade(320, QStringLiteral("Deposito Entrega"), QStringLiteral("77888999000181"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET ENDERECO = 'Rua ' || ID_ENTIDADE, NUMERO = '10', CIDADE = 'Cidade',"
                        " UF = 'SP', CEP = '01000-000'"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (1, 'Frota', 201)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL, DOCUMENTO_EMITIDO_FORA_SISTEMA)"
                        " VALUES (1, 'Normal', 0, 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL, DOCUMENTO_EMITIDO_FORA_SISTEMA)"
                        " VALUES (2, 'Manual', 1, 0)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_EMITENTE) VALUES (10, 100)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE, VALOR_SEGURO_CARTA_FRETE,"
                        " VALOR_PEDAGIO_CARTA_FRETE) VALUES (1000, 10, 1, 10, 20)"));
    // 345 authorised with two drivers; 346 typed (refused); 347 of the own fleet; 348 typed in
    // contingency (printed in any situation).
    cte(1, 345, QStringLiteral("A"), 1, 200, 1000);
    cte(2, 346, QStringLiteral("D"), 1, 200, 0);
    cte(3, 347, QStringLiteral("A"), 1, 201, 0);
    cte(4, 348, QStringLiteral("D"), 5, 200, 0);
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SUBCONTRATADO_VALOR_INSS = 30, SUBCONTRATADO_VALOR_SESTSENAT = 5,"
                        " SUBCONTRATADO_VALOR_IRRF = 15, SUBCONTRATADO_ADIANTAMENTO = 400, EXPEDIDOR_ID_ENTIDADE = 310,"
                        " RECEBEDOR_ID_ENTIDADE = 320, PRODUTO_PREDOMINANTE = 'CARNE BOVINA', VALOR_TOTAL_CARGA = 25000 WHERE ID_CTE = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (1, 1, 'Joao Motorista', '11122233396')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (2, 1, 'Jose Segundo', '55566677720')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (3, 4, 'Pedro Terceiro', '99988877714')"));
    carta(501, 1, QStringLiteral("1000, 1000, 50"));
    carta(502, 2, QStringLiteral("700, 700, NULL"));
    carta(503, 3, QStringLiteral("800, 800, NULL"));
    carta(504, 4, QStringLiteral("500, 500, NULL"));
    usuario = valor(QStringLiteral("SELECT USER FROM DUAL"));
  }
  void entidade(int id, const QString& nome, const QString& cnpj) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (:i, :n, :c)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), nome}, {QStringLiteral("c"), cnpj}});
  }
  void cte(int id, int numero, const QString& situacao, int forma, int subcontratado, int pedido) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ESPECIE, SERIE, NUMERO_DOCUMENTO,"
                        " FORMA_EMISSAO, ID_CATEGORIA_CTE, EMITENTE_ID_ENTIDADE, EMITENTE_CNPJ, ID_CTE_VIAGEM_PEDIDO,"
                        " VALOR_PRESTACAO_SERVICO_TOTAL, DESTINATARIO_ID_ENTIDADE, DESTINATARIO_RAZAO_SOCIAL, TOMADOR_PAPEL,"
                        " SUBCONTRATADO_ID_ENTIDADE)"
                        " VALUES (:i, 1, :s, 1, 'CTe', '1', :n, :f, 1, 100, :cnpj, :p, 1234.5, 300, 'Mercado Destino', 3, :sub)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("s"), situacao}, {QStringLiteral("n"), numero}, {QStringLiteral("f"), forma},
          {QStringLiteral("cnpj"), kCnpjEmitente}, {QStringLiteral("p"), pedido == 0 ? QVariant() : QVariant(pedido)},
          {QStringLiteral("sub"), subcontratado}});
  }
  void carta(int seq, int cte, const QString& valores) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, TOTAL_SUBCONTRATACAO,"
                        " VALOR_SUBCONTRATACAO, OUTROS_DESCONTOS) VALUES (%1, %2, %3)")
             .arg(seq)
             .arg(cte)
             .arg(valores));
  }
  QString valor(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  // The CT-e tab with every row ticked; acao runs on it with its own script.
  void naAba(const std::function<void(ScriptedMessages&)>& acao) {
    for (int n : {1, 2, 3, 4})
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (15, %1)").arg(n));
    ScriptedMessages modal;
    modal.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      form->b_SelecionarTodosClick(form->b_SelecionarTodos);
      ScriptedMessages script;
      acao(script);
      EXPECT_EQ(script.verify(), QString());
      mensagens = QStringList();
      for (const auto& m : script.messages)
        mensagens << m.text;
      habilitado = form->btnImprime->isEnabled();
    });
    abre()->gerenciarCTe();
    EXPECT_EQ(modal.verify(), QString());
  }
  QString emissoes() {
    return valor(QStringLiteral("SELECT LISTAGG(ID_CTE_CARTA_FRETE || '/' || USUARIO, ',') WITHIN GROUP (ORDER BY ID_CTE_CARTA_FRETE_EMISSAO)"
                                " FROM ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO"));
  }
  static constexpr const char* kRecusa346 = "O CT-e 346 Não esta com situação Autorizada! Por favor Verifique.";
  QString usuario;
  QStringList mensagens;
  bool habilitado = false;
};

TEST_F(EdocCartaFreteTest, AFirstPreviewRecordsEachLetterAndTheNextIsAReprintMarkedSemValor) {
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&](ScriptedMessages& s) {
    s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
    form->imprimeCartaFrete(false);
  });
  EXPECT_TRUE(habilitado);
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& p = dialogos.reportPreviews[0]->pages;
  // 345 twice (two drivers), 348 in contingency once; 346 refused, 347 of the own fleet absent.
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(texto(p[0], "ppDBTextNumeroCarta"), QStringLiteral("0000000001345"));
  EXPECT_EQ(texto(p[1], "ppDBTextNumeroCarta"), QStringLiteral("0000000001345"));
  EXPECT_EQ(texto(p[2], "ppDBTextNumeroCarta"), QStringLiteral("0000000001348"));
  EXPECT_EQ(texto(p[0], "ppDBTextMotoristaNome"), QStringLiteral("Joao Motorista"));
  EXPECT_EQ(texto(p[1], "ppDBTextMotoristaNome"), QStringLiteral("Jose Segundo"));
  EXPECT_EQ(texto(p[0], "ppDBTextMotoristaCpf"), QStringLiteral("111.222.333-96"));
  EXPECT_EQ(texto(p[0], "ppDBTextSubcontratadoNome"), QStringLiteral("Joaquim Agregado"));
  EXPECT_EQ(texto(p[0], "ppDBTextExpedidor"), QStringLiteral("Frigorifico Coleta - Rua 310"));
  EXPECT_EQ(texto(p[0], "ppDBTextRecebedor"), QStringLiteral("Deposito Entrega - Rua 320"));
  EXPECT_EQ(texto(p[0], "ppDBTextTomador"), QStringLiteral("Mercado Destino"));
  // The deductions, "( - ) Outros" among them, and a balance that deducts it:
  // 1000 - 10 seguro - 5 SEST/SENAT - 20 pedagio - 50 outros - 15 IRRF - 30 INSS - 400 adiantamento.
  const QStringList rotulos = {QStringLiteral("( - ) Seguro"), QStringLiteral("( - ) SEST/SENAT"), QStringLiteral("( - ) Pedagio"),
                               QStringLiteral("( - ) Outros"), QStringLiteral("( - ) IRRF"),     QStringLiteral("( - ) INSS")};
  const QStringList valores = {QStringLiteral("10,00"), QStringLiteral("5,00"),  QStringLiteral("20,00"),
                               QStringLiteral("50,00"), QStringLiteral("15,00"), QStringLiteral("30,00")};
  for (int i = 0; i < 6; ++i) {
    const QByteArray n = QByteArray("ppLabelDeducao") + QByteArray::number(i + 1);
    const QByteArray v = QByteArray("ppDBTextDeducao") + QByteArray::number(i + 1);
    EXPECT_EQ(texto(p[0], n.constData()), rotulos[i]);
    EXPECT_EQ(texto(p[0], v.constData()), valores[i]) << rotulos[i].toStdString();
  }
  EXPECT_EQ(texto(p[0], "ppDBTextDeducao8"), QStringLiteral("400,00"));
  EXPECT_EQ(texto(p[0], "ppDBTextSaldoReceber"), QStringLiteral("470,00"));
  EXPECT_EQ(texto(p[2], "ppDBTextSaldoReceber"), QStringLiteral("500,00"));
  EXPECT_EQ(texto(p[0], "ppLabelDeducaoMotorista4"), QStringLiteral("(-) Outros"));
  EXPECT_EQ(texto(p[0], "ppLabelDeducaoMotorista5"), QStringLiteral("(-) Imp Renda na Fonte"));
  EXPECT_TRUE(textos(p[0], "pplblSemValor1").isEmpty());
  // Without CIOT: a freight letter.
  EXPECT_EQ(texto(p[0], "pplblcontrato"), QStringLiteral("CARTA FRETE"));
  EXPECT_EQ(texto(p[0], "ppMemo3"), QStringLiteral("A T E N Ç Ã O\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO"));
  EXPECT_EQ(texto(p[0], "ppMemo1"),
            QStringLiteral("A T E N Ç Ã O\nNO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,\nPLACA E DADOS DO MOTORISTA"));
  EXPECT_EQ(texto(p[0], "ppMemo2"), QStringLiteral("A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE"));
  EXPECT_EQ(emissoes(), QStringLiteral("501/%1,504/%1").arg(usuario));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE DATA IS NULL")), QStringLiteral("0"));

  // Again: both letters are reprints; without the second-copy right, no question, no record.
  exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
  form->Free();
  form = nullptr;
  naAba([&](ScriptedMessages& s) {
    s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
    form->imprimeCartaFrete(false);
  });
  ASSERT_EQ(dialogos.reportPreviews.size(), 2);
  const auto& r = dialogos.reportPreviews[1]->pages;
  ASSERT_EQ(r.size(), 3);
  for (const char* m : {"pplblSemValor1", "pplblSemValor2", "pplblSemValor3"})
    EXPECT_EQ(texto(r[0], m), QStringLiteral("Sem Valor"));
  EXPECT_EQ(emissoes(), QStringLiteral("501/%1,504/%1").arg(usuario));
}

TEST_F(EdocCartaFreteTest, NewLettersComeFirstThenTheReprintQuestionWithItsDraftBox) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETROS_USUARIO_2VIA (USUARIO) VALUES (:u)"), {{QStringLiteral("u"), usuario}});
  // 348 printed before; 345 is new.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE,"
                      " SEQUENCIAL_CARTA_FRETE, USUARIO) VALUES (900, 504, 504, 'OUTRO')"));
  struct Caso {
    const char* nome;
    int resposta;
    bool rascunho;
    int previews;      // reports shown
    bool marcas;       // "Sem Valor" on the reprint
    QString registros;  // prints recorded after the run (by record id; 900 was there before)
  };
  const QString u = usuario;
  const Caso casos[] = {
      {"rascunho", mrYes, true, 2, true, QStringLiteral("501/%1,504/OUTRO").arg(u)},
      {"sem rascunho", mrYes, false, 2, false, QStringLiteral("501/%1,504/%1,504/OUTRO").arg(u)},
      {"não", mrNo, true, 1, false, QStringLiteral("501/%1,504/OUTRO").arg(u)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("DELETE FROM ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO WHERE ID_CTE_CARTA_FRETE_EMISSAO <> 900"));
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
    if (form) {
      form->Free();
      form = nullptr;
    }
    zorda::printing::ScriptedPrintDialogs dialogos;
    QString legenda, pergunta;
    bool marcadaPorPadrao = false;
    naAba([&](ScriptedMessages& s) {
      s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
      s.expectModal(QStringLiteral("dlgReimpressaoCartaFrete"), [&](TForm& f) {
        legenda = f.Caption();
        pergunta = f.findChild<TLabel*>(QStringLiteral("Message"))->Caption();
        auto* caixa = f.findChild<TCheckBox*>(QStringLiteral("chkRascunho"));
        EXPECT_EQ(caixa->Caption(), QStringLiteral("Modo Rascunho."));
        marcadaPorPadrao = caixa->Checked();
        caixa->setChecked(c.rascunho);
        f.findChild<TButton*>(c.resposta == mrYes ? QStringLiteral("Yes") : QStringLiteral("No"))->Click();
      });
      form->imprimeCartaFrete(false);
    });
    EXPECT_EQ(legenda, QStringLiteral("Reimpressão de Carta frete"));
    EXPECT_EQ(pergunta, QStringLiteral("Carta Frete  Nº [1348] já impressa.\rDeseja reimprimir?"));
    EXPECT_TRUE(marcadaPorPadrao);
    ASSERT_EQ(dialogos.reportPreviews.size(), c.previews);
    // The new letter first, without marks.
    EXPECT_EQ(texto(dialogos.reportPreviews[0]->pages[0], "ppDBTextNumeroCarta"), QStringLiteral("0000000001345"));
    EXPECT_TRUE(textos(dialogos.reportPreviews[0]->pages[0], "pplblSemValor2").isEmpty());
    if (c.previews == 2) {
      const auto& r = dialogos.reportPreviews[1]->pages;
      ASSERT_EQ(r.size(), 1);
      EXPECT_EQ(texto(r[0], "ppDBTextNumeroCarta"), QStringLiteral("0000000001348"));
      EXPECT_EQ(texto(r[0], "pplblSemValor2"), c.marcas ? QStringLiteral("Sem Valor") : QString());
    }
    EXPECT_EQ(emissoes(), c.registros);
  }
}

TEST_F(EdocCartaFreteTest, PrintingSendsTheLettersToThePrinterWithoutDialog) {
  zorda::printing::ReportCapture captura;
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&](ScriptedMessages& s) {
    s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
    form->imprimeCartaFrete(true);
  });
  ASSERT_EQ(captura.jobs.size(), 1);
  EXPECT_EQ(captura.jobs[0].pages.pages.size(), 3);
  EXPECT_TRUE(dialogos.reportPreviews.isEmpty());
}

TEST_F(EdocCartaFreteTest, NothingSelectedIsAWarning) {
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&](ScriptedMessages& s) {
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    s.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
    form->imprimeCartaFrete(false);
  });
  EXPECT_EQ(emissoes(), QString());
  EXPECT_TRUE(dialogos.reportPreviews.isEmpty());
  EXPECT_TRUE(habilitado);
}

TEST_F(EdocCartaFreteTest, TheCurrentLettersCiotGivesTheContractTextsAndTheHeaderRuleFollowsIt) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 100 WHERE CODIGO_EMPRESA = 1"));
  struct Caso {
    const char* ciot;
    int retirar;
    const char* titulo;  // nullptr: hidden
    bool cabecalho;
  };
  const Caso casos[] = {{"123456789012", 0, "CONTRATO DE TRANSPORTES", true},
                        {"123456789012", 1, nullptr, true},
                        {nullptr, 1, nullptr, false},
                        {nullptr, 0, "CARTA FRETE", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.ciot ? c.ciot : "sem CIOT")).arg(c.retirar).toStdString());
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET RETIRAR_CABECALHO_CARTA_FRETE = %1").arg(c.retirar));
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE_VIAGEM_PEDIDO SET REGISTRO_CIOT = :c"),
         {{QStringLiteral("c"), c.ciot ? QVariant(QString::fromLatin1(c.ciot)) : QVariant()}});
    exec(QStringLiteral("DELETE FROM ZORDA_FIS.CTE_CARTA_FRETE_EMISSAO"));
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
    if (form) {
      form->Free();
      form = nullptr;
    }
    zorda::printing::ScriptedPrintDialogs dialogos;
    naAba([&](ScriptedMessages& s) {
      s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
      form->imprimeCartaFrete(false);
    });
    ASSERT_EQ(dialogos.reportPreviews.size(), 1);
    const auto& p = dialogos.reportPreviews[0]->pages;
    ASSERT_EQ(p.size(), 3);
    // The letter 348 has no CIOT of its own but follows the report's current letter (345).
    for (int i : {0, 2}) {
      EXPECT_EQ(textos(p[i], "pplblcontrato"), c.titulo ? QStringList{QString::fromUtf8(c.titulo)} : QStringList());
      for (const char* n : {"ppImageLogo1", "ppDBTextEmitenteNome2", "ppLabelCnpj3", "ppDBTextEmitenteCep1", "ppLabelMotoristaVia",
                            "ppLabelAdiantamentoFrete"})
        EXPECT_EQ(p[i].findAll(QString::fromLatin1(n)).isEmpty(), !c.cabecalho) << n;
      if (c.ciot) {
        const QString linhas = QStringLiteral("A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\nREGISTRO NO CIOT: 123456789012");
        for (const char* m : {"ppMemo1", "ppMemo2", "ppMemo3"})
          EXPECT_EQ(texto(p[i], m), linhas);
        EXPECT_EQ(texto(p[i], "ppLabel278"), QStringLiteral("RODOVIÁRIO DE BENS"));
      }
    }
  }
}

TEST_F(EdocCartaFreteTest, WithoutTheHeaderRuleTheHeaderPrintsAsDesigned) {
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&](ScriptedMessages& s) {
    s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
    form->imprimeCartaFrete(false);
  });
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& p = dialogos.reportPreviews[0]->pages[0];
  EXPECT_EQ(texto(p, "ppDBTextEmitenteNome1"), QStringLiteral("Transportes Emitente"));
  EXPECT_EQ(texto(p, "ppLabelInscricao2"), QStringLiteral("Inscr. Estadual"));
  EXPECT_EQ(texto(p, "ppLabelMotoristaVia"), QStringLiteral("MOTORISTA"));
}

TEST_F(EdocCartaFreteTest, EachLetterGetsOneInboundInvoiceAndAReprintNoSecond) {
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&](ScriptedMessages& s) {
    s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
    form->imprimeCartaFrete(false);
    form->geraNotaEntradaCartaFrete();
  });
  const QString notas = QStringLiteral("SELECT LISTAGG(SEQUENCIAL_CARTA_FRETE || ':' || VALOR_TOTAL, ',') WITHIN GROUP"
                                       " (ORDER BY SEQUENCIAL_CARTA_FRETE) FROM ZORDA_MAT.NOTA_ENTRADA");
  EXPECT_EQ(valor(notas), QStringLiteral("501:1000,504:500"));
  exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN"));
  form->Free();
  form = nullptr;
  naAba([&](ScriptedMessages& s) {
    s.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(kRecusa346));
    form->imprimeCartaFrete(false);
    form->geraNotaEntradaCartaFrete();
  });
  EXPECT_EQ(valor(notas), QStringLiteral("501:1000,504:500"));
}

// Fuel orders: three of trip 10 print (the divider under the 1st and 3rd), a cancelled, an
// invoiced one and the orders of a trip of a manual CT-e do not.
TEST_F(EdocCartaFreteTest, TheFuelOrdersOfTheSelectedTripsPrintOnePerBandWithTheDividerOnOddRows) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_EMITENTE) VALUES (11, 100)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE) VALUES (1001, 11, 3)"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET ID_CATEGORIA_CTE = 2 WHERE ID_CTE = 3"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CIDADE, UF) VALUES (70, 'Posto Estrada', 'Lins', 'SP')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME) VALUES (800, 'Oleo diesel S10', 'DIESEL S10')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, CODIGO_MATERIAL) VALUES (5, 'ABC1D23', 800)"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE_VIAGEM SET CODIGO_VEICULO = 5 WHERE ID_CTE_VIAGEM = 10"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CPF) VALUES (40, 'Joao Motorista', '11122233396')"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CPF) VALUES (41, 'Jose Segundo', '55566677720')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_MOTORISTA (ID_CTE_VIAGEM_MOTORISTA, ID_CTE_VIAGEM, CODIGO_FUNCIONARIO) VALUES (8, 10, 41)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_MOTORISTA (ID_CTE_VIAGEM_MOTORISTA, ID_CTE_VIAGEM, CODIGO_FUNCIONARIO) VALUES (7, 10, 40)"));
  const char* ordens[] = {"1, 103, 10, 70, 1, NULL, NULL, NULL", "2, 101, 10, 70, 0, 150, NULL, NULL",
                          "3, 102, 10, 70, 0, 80.5, NULL, NULL", "4, 104, 10, 70, 0, 10, DATE '2026-12-01', NULL",
                          "5, 105, 10, 70, 0, 10, NULL, 9", "6, 106, 11, 70, 0, 10, NULL, NULL"};
  for (const char* o : ordens)
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, CODIGO_ORDEM_ABASTECIMENTO,"
                        " ID_CTE_VIAGEM, CODIGO_FORNECEDOR, COMPLETAR_TANQUE, QUANTIDADE, DATA_CANCELAMENTO, SEQUENCIAL_NOTA_ENTRADA)"
                        " VALUES (%1)").arg(QLatin1String(o)));
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&](ScriptedMessages&) { form->previewAbastecimentoViagem(false); });
  EXPECT_TRUE(habilitado);
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const auto& p = dialogos.reportPreviews[0]->pages;
  ASSERT_EQ(p.size(), 3);
  const QStringList numeros = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")};
  const QStringList quantidades = {QStringLiteral("150 LITROS"), QStringLiteral("80,5 LITROS"), QStringLiteral("COMPLETAR O TANQUE")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(texto(p[i], "ppLabelTitulo"), QStringLiteral("ORDEM DE ABASTECIMENTO"));
    EXPECT_EQ(texto(p[i], "ppDBTextNumero"), numeros[i]);
    EXPECT_EQ(texto(p[i], "ppDBTextQuantidade"), quantidades[i]);
    EXPECT_EQ(texto(p[i], "ppDBTextPosto"), QStringLiteral("Posto Estrada"));
    EXPECT_EQ(texto(p[i], "ppDBTextLocal"), QStringLiteral("Lins - SP"));
    EXPECT_EQ(texto(p[i], "ppDBTextPlaca"), QStringLiteral("ABC1D23"));
    EXPECT_EQ(texto(p[i], "ppDBTextMotorista"), QStringLiteral("Joao Motorista"));  // the trip's first driver
    EXPECT_EQ(texto(p[i], "ppDBTextDescCpfMotorista"), QStringLiteral("CPF: 111.222.333-96"));
    EXPECT_EQ(texto(p[i], "ppDBTextCombustivel"), QStringLiteral("DIESEL S10"));
    EXPECT_EQ(texto(p[i], "ppDBTextEndereco"), QStringLiteral("Rua 100, 10, , Cidade - SP."));
    EXPECT_EQ(p[i].findAll(QStringLiteral("ppLinhaDivisoria")).isEmpty(), i == 1) << i;
  }
  EXPECT_DOUBLE_EQ(p[0].size.height(), 148.5);
}

TEST_F(EdocCartaFreteTest, WithoutFuelOrdersTheReportWarns) {
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&](ScriptedMessages& s) {
    s.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
    form->previewAbastecimentoViagem(false);
  });
  EXPECT_TRUE(habilitado);
}

EDOC_TEST_MAIN
