// "Documentos Relacionados" and its dialog: a typed inbound invoice identified (never the invoice
// itself, never a cancelled one, one match only), a whole shipping list related (the placeholder
// removed, nothing left the second time), the freight-category conflict, the manual apportionment,
// an "Inconsistência" row, the dialog's tab change and the producer note's key check.
#include "framework/C_PesquisaGlobal.h"
#include "inboundtest.h"
#include "purchasing/inbound/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <QApplication>

namespace {

using zorda::data::DataSetState;

class DocumentosTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
    categoria(5, "Frete sobre vendas", {QStringLiteral("FRETE=1"), QStringLiteral("RELACIONAR_DOCUMENTOS=1"), QStringLiteral("PERMITIR_DIGITACAO_MANUAL=1")});
    // 1702 and 1704 share number 77 of supplier 10 in two species; 1703 is cancelled.
    nota(1702, {QStringLiteral("NOTA_ENTRADA=77")});
    nota(1703, {QStringLiteral("NOTA_ENTRADA=78"), QStringLiteral("SITUACAO='C'")});
    nota(1704, {QStringLiteral("NOTA_ENTRADA=77"), QStringLiteral("ESPECIE='NFe'")});
    nota(1705, {QStringLiteral("NOTA_ENTRADA=79"), QStringLiteral("SERIE='2'")});
  }
  void TearDown() override {
    if (auto* p = zorda::framework::F_PesquisaGlobal2.get()) {
      zorda::framework::F_PesquisaGlobal2 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  TF_Nota_Entrada_Detalhe_Novo* abre(int seq, const QStringList& colunas) {
    nota(seq, colunas);
    abreLista();
    posiciona(seq);
    q().edit();
    preparaEditor();
    return editor();
  }
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo& dialogo() { return *F_Nota_entrada_Detalhe_Documento_Referenciados_Novo; }
  zorda::data::Field& linha(const char* c) { return editor()->q_DocumentosRelacionados.fieldByName(QLatin1String(c)); }
  // "Adiciona registro " with the dialog's work.
  void adiciona(const std::function<void(ScriptedMessages&)>& noDialogo) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo"), [&](TForm&) { noDialogo(script); });
    ASSERT_TRUE(editor()->b_addDocumentosRelacionados->isEnabled());
    editor()->b_addDocumentosRelacionados->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // The row's document fields and "Grava"; a refusal is expected with its text.
  void grava(ScriptedMessages& script, const QString& recusa = QString()) {
    if (!recusa.isEmpty()) {
      script.expectMessage(recusa);
      EXPECT_THROW(dialogo().B_Grava->Click(), EAbort) << recusa.toStdString();
    } else {
      dialogo().B_Grava->Click();
    }
  }
  // A search of the dialog answered: the first column of every row offered is kept in `oferecidos`;
  // the row whose first column is `escolhe` is chosen, none (cancel) when it is empty. `coluna`, when
  // given, keeps that column of every row in `outra`.
  void pesquisa(ScriptedMessages& script, QStringList& oferecidos, const QString& escolhe, const char* coluna = nullptr,
                QStringList* outra = nullptr) {
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&oferecidos, escolhe, coluna, outra](TForm&) {
      auto& p = zorda::framework::F_PesquisaGlobal2->Query;
      for (p.first(); !p.eof(); p.next()) {
        oferecidos << p.field(0).asString();
        if (coluna && outra)
          *outra << p.fieldByName(QString::fromUtf8(coluna)).asString();
      }
      if (escolhe.isEmpty() || !p.locate(p.field(0).fieldName(), escolhe))
        zorda::framework::F_PesquisaGlobal2->B_Cancela->Click();
      else
        zorda::framework::F_PesquisaGlobal2->B_OK->Click();
    });
  }
  QString relacionadas(int seq) {
    return scalar(QStringLiteral("SELECT LISTAGG(NVL(TIPO, '-') || NVL(TO_CHAR(NOTA_ENTRADA_RELACIONADA), '') || NVL(TO_CHAR(NOTA_SAIDA_RELACIONADA), ''),"
                                 " ',') WITHIN GROUP (ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS) FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                      .arg(seq));
  }
};

TEST_F(DocumentosTest, NotaEntradaIdentificada) {
  abre(1701, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NE'"),
              QStringLiteral("NOTA_ENTRADA=701")});
  ASSERT_TRUE(editor()->TS_DocumentosRelacionados->TabVisible());
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_NotaEntrada);
    EXPECT_FALSE(dialogo().TS_NotaSaida->TabVisible());
    const struct {
      const char* cgc;
      const char* numero;
      const char* serie;
      const char* especie;
      const char* mensagem;
    } casos[] = {
        {"", "", "", "", "Operação não permitida! Uma nota de entrada deve ser informada!"},
        {"44555666000181", "99", "1", "NF", "A nota de entrada informada não foi localizada. Por favor, verifique os dados!"},
        {"", "701", "1", "NF", "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"},
        {"44555666000181", "78", "1", "NF", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
        {"", "79", "2", "NF", nullptr},
    };
    for (const auto& c : casos) {
      for (auto [campo, valor] : {std::pair{"CODIGO_FORNECEDOR", c.cgc}, {"NUMERO_DOCUMENTO", c.numero}, {"SERIE", c.serie}, {"ESPECIE", c.especie}})
        linha(campo).setValue(*valor ? QVariant(QString::fromUtf8(valor)) : QVariant());
      grava(script, c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    }
  });
  EXPECT_EQ(relacionadas(1701), QStringLiteral("E1705"));
  // The same invoice again is a duplicate.
  adiciona([&](ScriptedMessages& script) {
    for (auto [campo, valor] : {std::pair{"NUMERO_DOCUMENTO", "79"}, {"SERIE", "2"}, {"ESPECIE", "NF"}})
      linha(campo).setValue(QString::fromUtf8(valor));
    grava(script, QStringLiteral("Documento já relacionado!"));
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  // The type is fixed while rows exist.
  EXPECT_FALSE(editor()->dbcomboTipo->isEnabled());
  q().cancel();
}

// Switching the dialog's tab forgets what was identified and clears the row's document fields.
TEST_F(DocumentosTest, TrocaDeAbaEsquece) {
  // Without a document type a new row offers three kinds.
  abre(1706, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS=NULL")});
  adiciona([&](ScriptedMessages&) {
    EXPECT_TRUE(dialogo().TS_NotaEntrada->TabVisible());
    EXPECT_TRUE(dialogo().TS_RecebimentoGado->TabVisible());
    EXPECT_TRUE(dialogo().TS_NotaSaida->TabVisible());
    dialogo().nota_entrada_relacionada = 1702;
    linha("NUMERO_DOCUMENTO").setAsString(QStringLiteral("77"));
    linha("ESPECIE").setAsString(QStringLiteral("NF"));
    dialogo().PageControl1->setActivePage(dialogo().TS_NotaSaida);
    if (dialogo().PageControl1->OnChange)
      dialogo().PageControl1->OnChange(dialogo().PageControl1);
    EXPECT_FALSE(dialogo().nota_entrada_relacionada.isValid());
    EXPECT_TRUE(linha("NUMERO_DOCUMENTO").isNull());
    EXPECT_TRUE(linha("ESPECIE").isNull());
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  q().cancel();
}

// A shipping list related whole: a row per available outbound invoice (the cancelled one and the one
// another freight bill holds left out), the placeholder removed; a second time nothing is left. A
// typed outbound invoice another freight bill holds is refused with that bill named.
TEST_F(DocumentosTest, RomaneioEConflitoDeFrete) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, TRANSBORDO_CARGA) VALUES (80, TRUNC(SYSDATE), 0)");
  for (const char* v : {"801, 20, 9001, 'F', 80", "802, 20, 9002, 'F', 80", "803, 20, 9003, 'C', 80", "804, 20, 9004, 'F', 80"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_CLIENTE, NOTA_SAIDA, SITUACAO, SEQUENCIAL_ROMANEIO)"
                        " VALUES (%1)")
             .arg(QLatin1String(v)));
  nota(1799, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("NOTA_ENTRADA=555"), QStringLiteral("ESPECIE='CTe'")});
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, NOTA_SAIDA_RELACIONADA)"
       " VALUES (9000, 1799, 'S', 804)");
  abre(1707, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NS'")});
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_NotaSaida);
    grava(script, QStringLiteral("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"));
    linha("SEQUENCIAL_ROMANEIO").setAsString(QStringLiteral("80"));
    grava(script);
  });
  EXPECT_EQ(relacionadas(1707), QStringLiteral("S801,S802"));
  EXPECT_EQ(editor()->q_DocumentosRelacionados.recordCount(), 2);
  adiciona([&](ScriptedMessages& script) {
    linha("SEQUENCIAL_ROMANEIO").setAsString(QStringLiteral("80"));
    script.expectMessage(QStringLiteral("Não existem notas disponíveis para o romaneio informado!"));
    EXPECT_THROW(dialogo().B_Grava->Click(), EAbort);
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  adiciona([&](ScriptedMessages& script) {
    dialogo().nota_saida_relacionada = 804;
    linha("NUMERO_DOCUMENTO").setAsString(QStringLiteral("9004"));
    grava(script, QStringLiteral("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada no "
                                 "documento CTe-555-1 do dia ") +
                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('!'));
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  EXPECT_EQ(relacionadas(1707), QStringLiteral("S801,S802"));
  q().cancel();
}

// A typed outbound invoice: an empty shipping list, series or species matches only invoices that
// have one; two matches, a cancelled match and no match are refused; one match is related.
TEST_F(DocumentosTest, NotaSaidaDigitada) {
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, TRANSBORDO_CARGA) VALUES (81, TRUNC(SYSDATE), 0)");
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, TRANSBORDO_CARGA) VALUES (82, TRUNC(SYSDATE), 0)");
  for (const char* v : {"811, 20, 9101, 'F', NULL", "812, 20, 9102, 'F', 81", "813, 20, 9102, 'F', 82", "814, 20, 9103, 'C', 81",
                        "815, 20, 9104, 'F', 81"})
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_CLIENTE, NOTA_SAIDA, SITUACAO, SEQUENCIAL_ROMANEIO)"
                        " VALUES (%1)")
             .arg(QLatin1String(v)));
  exec("UPDATE ZORDA_MAT.NOTA_SAIDA SET SERIE = '1', ESPECIE = 'NFe' WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN 811 AND 815");
  abre(1708, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NS'")});
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_NotaSaida);
    const struct {
      const char* numero;
      const char* recusa;
    } casos[] = {
        {"9101", "A nota de saída informada não foi localizada. Por favor, verifique os dados!"},
        {"9102", "Existe mais de uma nota de saída cadastrada com os parametros informados. \rPor favor, localize a nota desejada pelo botão "
                 "de pesquisa!"},
        {"9103", "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
        {"9104", nullptr},
    };
    for (const auto& c : casos) {
      linha("NUMERO_DOCUMENTO").setAsString(QLatin1String(c.numero));
      grava(script, c.recusa ? QString::fromUtf8(c.recusa) : QString());
    }
  });
  EXPECT_EQ(relacionadas(1708), QStringLiteral("S815"));
  q().cancel();
}

// Manual apportionment: a new row proposes what is left; exactly the invoice's value passes, a cent
// more is refused, and so is 0.
TEST_F(DocumentosTest, RateioManual) {
  abre(1708, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NE'"),
              QStringLiteral("RATEIO_MANUAL=1"), QStringLiteral("VALOR_TOTAL=100")});
  adiciona([&](ScriptedMessages& script) {
    EXPECT_EQ(linha("VALOR_RATEIO").asFloat(), 100);
    dialogo().nota_entrada_relacionada = 1702;
    linha("VALOR_RATEIO").setAsFloat(0);
    grava(script, QStringLiteral("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório "
                                 "preencher o Valor de Rateio!"));
    linha("VALOR_RATEIO").setAsFloat(60);
    grava(script);
  });
  adiciona([&](ScriptedMessages& script) {
    EXPECT_EQ(linha("VALOR_RATEIO").asFloat(), 40);
    dialogo().nota_entrada_relacionada = 1704;
    linha("VALOR_RATEIO").setAsFloat(40.01);
    grava(script, QStringLiteral("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 100,01 ultrapassou o valor da nota "
                                 "Fiscal R$ 100! Por Favor Verifique!"));
    linha("VALOR_RATEIO").setAsFloat(40);
    grava(script);
  });
  EXPECT_EQ(scalar("SELECT SUM(VALOR_RATEIO) FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1708"), QStringLiteral("100"));
  q().cancel();
}

// The refusal writes both amounts with every digit of their decimals, in the general form (decimal comma).
TEST_F(DocumentosTest, RateioAcimaDaNotaEscreveOsDecimais) {
  abre(1708, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NE'"),
              QStringLiteral("RATEIO_MANUAL=1"), QStringLiteral("VALOR_TOTAL=1234567.89")});
  adiciona([&](ScriptedMessages& script) {
    dialogo().nota_entrada_relacionada = 1702;
    linha("VALOR_RATEIO").setAsFloat(1234567.9);
    grava(script,
          QStringLiteral(
              "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 1234567,9 ultrapassou o valor da "
              "nota Fiscal R$ 1234567,89! Por Favor Verifique!"));
    linha("VALOR_RATEIO").setAsFloat(12345.67);
    grava(script);
  });
  EXPECT_EQ(
      scalar("SELECT SUM(VALOR_RATEIO) FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1708"),
      QStringLiteral("12345,67"));
  q().cancel();
}

// An "Inconsistência" row cannot be changed while the invoice is edited; it can be deleted, at once.
TEST_F(DocumentosTest, InconsistenciaSoSeExclui) {
  nota(1709, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, MODELO, NUMERO_DOCUMENTO)"
       " VALUES (9100, 1709, 'I', 'NFe', 123)");
  abreLista();
  posiciona(1709);
  q().edit();
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  ASSERT_EQ(d->q_DocumentosRelacionados.recordCount(), 1);
  EXPECT_EQ(d->q_DocumentosRelacionados.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("Inconsistência"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Operação Não Permitida! Não é possível alterar este registro pois não foi "
                                                                "encontrado no sistema após a importação!Por favor, exclua e lance-o novamente!"));
    d->B_modificaRef->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Confirma exclusão do registro?"), mrYes);
    d->b_delDocumentosRelacionados->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(relacionadas(1709), QString());
  EXPECT_TRUE(d->dbcomboTipo->isEnabled());
  q().cancel();
}

// A typed producer note: the property must be the rancher's, then each field in turn; an NF-e's key
// must carry the property's CNPJ.
TEST_F(DocumentosTest, NotaProdutorDigitada) {
  exec("INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) VALUES (5, 5, 'Pecuarista')");
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (960, 60, 'Maria Pecuarista', 1, '98765432000198')");
  exec("INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (961, 960, 5)");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, DESCRICAO, UF, CNPJ_PROPRIEDADE)"
       " VALUES (61, 960, 'Sítio Alegre', 'GO', '98765432000198')");
  abre(1710, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NP'")});
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_NotaProdutor);
    EXPECT_EQ(linha("ESPECIE").asString(), QStringLiteral("NFP"));
    EXPECT_EQ(linha("NP_MODELO_DOCUMENTO_FISCAL").asFloat(), 4);
    linha("CODIGO_ENTIDADE").setAsFloat(60);
    linha("NP_ID_PROPRIEDADE_RURAL").setAsFloat(99);
    grava(script, QStringLiteral("Propriedade Rural inválida para o Pecuarista informado ! "));
    EXPECT_TRUE(linha("NP_ID_PROPRIEDADE_RURAL").isNull());
    linha("NP_ID_PROPRIEDADE_RURAL").setAsFloat(61);
    linha("NP_ID_ENTIDADE").setAsFloat(960);
    grava(script, QStringLiteral("O número do documento fiscal deve ser informado ! "));
    linha("NUMERO_DOCUMENTO").setAsString(QStringLiteral("321"));
    linha("SERIE").setAsString(QStringLiteral("1"));
    linha("NP_MODELO_DOCUMENTO_FISCAL").setAsFloat(5);
    dialogo().ModeloExit();
    EXPECT_EQ(linha("ESPECIE").asString(), QStringLiteral("NFe"));
    grava(script, QStringLiteral("A chave de acesso deve ser informada quando espécie for NFe! "));
    linha("CHAVE_ACESSO").setAsString(QStringLiteral("52261211222333000181550010000003211000003211"));
    script.expectMessage(QStringLiteral("O CNPJ 11222333000181 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural "
                                        "ou Entidade 98765432000198 !"));
    EXPECT_THROW(dialogo().B_Grava->Click(), EAbort);
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  EXPECT_EQ(relacionadas(1710), QString());
  q().cancel();
}


// "Recebimento de Gado": the receipts of freight-paid cattle orders that have a producer note, the
// suppliers after "<Todos>", the producer notes of the supplier and receipt chosen; a note fills the
// row and locks the receipt; a cancelled supplier search clears the supplier.
TEST_F(DocumentosTest, PesquisasDoRecebimentoDeGado) {
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, VALOR_TOTAL, TIPO_FRETE) VALUES (71, 9000, 'C')");
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, VALOR_TOTAL, TIPO_FRETE) VALUES (72, 9000, 'F')");
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, VALOR_TOTAL, TIPO_FRETE) VALUES (73, 9000, 'C')");
  // 81 of supplier 10's entity, 82 of supplier 11's, 83 of a buyer-paid order, 84 of an order without receipt.
  for (const char* v : {"81, 71, 910, 501, DATE '2026-03-10'", "82, 71, 911, 502, DATE '2026-03-11'", "83, 72, 910, 503, DATE '2026-03-12'",
                        "84, 73, 910, 504, DATE '2026-03-13'"})
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ID_ORDEM_COMPRA_GADO, ID_ENTIDADE, NUMERO_NOTA,"
                        " DATA_EMISSAO, SERIE, ESPECIE, VALOR_TOTAL) VALUES (%1, '1', 'NFP', 4500)")
             .arg(QLatin1String(v)));
  exec("INSERT INTO ZORDA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, VALOR_FRETE) VALUES (91, 71, 250)");
  exec("INSERT INTO ZORDA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, VALOR_FRETE) VALUES (92, 71, 300)");
  exec("INSERT INTO ZORDA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO, VALOR_FRETE) VALUES (93, 72, 100)");
  abre(1711, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='RG'")});
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_RecebimentoGado);
    QStringList recebimentos, fornecedores, razoes, notas;
    pesquisa(script, recebimentos, QStringLiteral("92"));
    dialogo().btnRecebimentoRG->Click();
    EXPECT_EQ(recebimentos, (QStringList{"92", "91"}));
    EXPECT_EQ(linha("ID_RECEBIMENTO_GADO").asString(), QStringLiteral("92"));
    EXPECT_EQ(linha("VALOR_FRETE").asFloat(), 300);
    pesquisa(script, fornecedores, QStringLiteral("10"), "Razão Social", &razoes);
    dialogo().btnFornecedorRG->Click();
    EXPECT_EQ(fornecedores, (QStringList{"0", "10", "11"}));
    EXPECT_EQ(razoes.value(0), QStringLiteral("<Todos>"));
    EXPECT_EQ(linha("DESCRICAO_FORNECEDOR").asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));
    pesquisa(script, notas, QStringLiteral("81"));
    dialogo().btnNotaRG->Click();
    EXPECT_EQ(notas, QStringList{"81"});
    EXPECT_EQ(linha("ID_NOTA_FISCAL_PRODUTOR").asString(), QStringLiteral("81"));
    EXPECT_EQ(linha("DESCRICAO_NOTA").asString(), QStringLiteral("501 - 10/03/2026"));
    EXPECT_EQ(linha("VALOR_TOTAL").asFloat(), 4500);
    // The receipt chosen first stays; the note locks its search.
    EXPECT_EQ(linha("ID_RECEBIMENTO_GADO").asString(), QStringLiteral("92"));
    EXPECT_FALSE(dialogo().btnRecebimentoRG->isEnabled());
    // A cancelled supplier search clears the supplier.
    fornecedores.clear();
    pesquisa(script, fornecedores, QString());
    dialogo().btnFornecedorRG->Click();
    EXPECT_TRUE(linha("CODIGO_FORNECEDOR").isNull());
    EXPECT_EQ(script.verify(), QString());
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  q().cancel();
}

// "Nota Fiscal Produtor": the rancher search offers the cattle ranchers and its choice brings the
// first property; the property search lists the rancher's properties with their telephone; a
// cancelled rancher search keeps the rancher.
TEST_F(DocumentosTest, PesquisasDoPecuaristaEDaPropriedade) {
  exec("INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO) VALUES (5, 5, 'Pecuarista')");
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, CPF_CNPJ) VALUES (960, 60, 'Maria Pecuarista', 1, '98765432000198')");
  exec("INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (961, 960, 5)");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, UF, DESCRICAO, TELEFONE)"
       " VALUES (61, 960, 'GO', 'Sítio Alegre', '62 3333-4444')");
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, UF, DESCRICAO, TELEFONE)"
       " VALUES (62, 960, 'GO', 'Fazenda Recanto', '62 5555-6666')");
  abre(1712, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NP'")});
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_NotaProdutor);
    QStringList pecuaristas, propriedades, telefones;
    pesquisa(script, pecuaristas, QStringLiteral("60"));
    dialogo().btnPecuarista->Click();
    EXPECT_EQ(pecuaristas, QStringList{"60"});
    EXPECT_EQ(linha("CLIENTE_FORNECEDOR").asString(), QStringLiteral("Maria Pecuarista"));
    EXPECT_EQ(linha("NP_ID_ENTIDADE").asFloat(), 960);
    EXPECT_EQ(linha("NP_ID_PROPRIEDADE_RURAL").asFloat(), 61);
    pesquisa(script, propriedades, QStringLiteral("62"), "Telefone", &telefones);
    dialogo().btnPropriedade->Click();
    EXPECT_EQ(propriedades, (QStringList{"61", "62"}));
    EXPECT_EQ(telefones, (QStringList{"62 3333-4444", "62 5555-6666"}));
    EXPECT_EQ(linha("DESC_PROPRIEDADE_RURAL").asString(), QStringLiteral("Fazenda Recanto"));
    pecuaristas.clear();
    pesquisa(script, pecuaristas, QString());
    dialogo().btnPecuarista->Click();
    EXPECT_EQ(linha("CODIGO_ENTIDADE").asFloat(), 60);
    EXPECT_EQ(script.verify(), QString());
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  q().cancel();
}

// "CT-e": the search offers the authorised CT-e in which the invoice's supplier takes part and that
// no other invoice relates; the choice fills the row as a CT-e.
TEST_F(DocumentosTest, PesquisaDoCTe) {
  nota(1798, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5")});
  // 31 emitted and 32 taken by supplier 10's entity; 33 related by invoice 1798; 34 cancelled; 35 of another entity.
  for (const char* v : {"31, 'A', 910, NULL", "32, 'A', NULL, 910", "33, 'A', 910, NULL", "34, 'C', 910, NULL", "35, 'A', 911, NULL"})
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, SITUACAO, EMITENTE_ID_ENTIDADE, TOMADOR_ID_ENTIDADE, NUMERO_DOCUMENTO, SERIE,"
                        " ESPECIE, CHAVE_ACESSO, DATA_EMISSAO) VALUES (%1, 700, '1', 'CTe', '5226034455566600010757001000000700100000700',"
                        " DATE '2026-03-05')")
             .arg(QLatin1String(v)));
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, ID_CTE)"
       " VALUES (9200, 1798, 'C', 33)");
  abre(1713, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='CT'")});
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_CTe);
    QStringList ctes, nomes;
    pesquisa(script, ctes, QStringLiteral("32"), "Fornecedor/Cliente", &nomes);
    dialogo().btnCTe->Click();
    ctes.sort();
    EXPECT_EQ(ctes, (QStringList{"31", "32"}));
    EXPECT_EQ(nomes.value(0), QStringLiteral("Agropecuária Boa Vista Ltda"));
    EXPECT_EQ(linha("ID_CTE").asString(), QStringLiteral("32"));
    EXPECT_EQ(linha("TIPO").asString(), QStringLiteral("C"));
    EXPECT_EQ(linha("NUMERO_DOCUMENTO").asString() + QLatin1Char(' ') + linha("ESPECIE").asString() + QLatin1Char(' ') +
                  linha("CLIENTE_FORNECEDOR").asString(),
              QStringLiteral("700 CTe Agropecuária Boa Vista Ltda"));
    EXPECT_EQ(script.verify(), QString());
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  q().cancel();
}


// "Nota Entrada" and "Nota Saída": the partner search offers the customers and suppliers that have an
// inbound invoice and gives the CNPJ with its name (a cancel keeps it); the shipping-list search offers
// the lists carried by the supplier or carrying an invoice of its customer register, newest first; a
// typed list tied to neither is refused.
TEST_F(DocumentosTest, PesquisaDoParceiro) {
  nota(1714, {QStringLiteral("CODIGO_FORNECEDOR=NULL"), QStringLiteral("CODIGO_CLIENTE=20")});
  abre(1715, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS=NULL")});
  adiciona([&](ScriptedMessages& script) {
    QStringList nomes, cnpjs;
    pesquisa(script, nomes, QStringLiteral("Agropecuária Boa Vista Ltda"), "CNPJ", &cnpjs);
    dialogo().btnParceiroNE->Click();
    cnpjs.sort();
    EXPECT_EQ(cnpjs, (QStringList{"12345678000195", "44555666000181"}));
    EXPECT_EQ(linha("CODIGO_FORNECEDOR").asString(), QStringLiteral("44555666000181"));
    EXPECT_EQ(linha("CLIENTE_FORNECEDOR").asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));
    nomes.clear();
    pesquisa(script, nomes, QString());
    dialogo().btnParceiroNE->Click();
    EXPECT_EQ(linha("CODIGO_FORNECEDOR").asString(), QStringLiteral("44555666000181"));
    EXPECT_EQ(script.verify(), QString());
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  q().cancel();
}

TEST_F(DocumentosTest, PesquisaDoRomaneio) {
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE)"
       " VALUES (7, 'Agropecuária Boa Vista Ltda', '44555666000181', 'GO', 910)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE)"
       " VALUES (21, 'Agropecuária Boa Vista', 'Agropecuária Boa Vista Ltda', '44555666000181', 'GO', 910)");
  // 83 carried by the supplier as carrier, 84 carrying an invoice to its customer register, 85 neither.
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, TRANSBORDO_CARGA, SEQUENCIAL_TRANSPORTADORA, PLACA_VEICULO, UF_PLACA)"
       " VALUES (83, TRUNC(SYSDATE) - 2, 0, 7, 'ABC1D23', 'GO')");
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, TRANSBORDO_CARGA, PLACA_VEICULO, UF_PLACA)"
       " VALUES (84, TRUNC(SYSDATE) - 1, 0, 'XYZ9K87', 'MT')");
  exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA, TRANSBORDO_CARGA) VALUES (85, TRUNC(SYSDATE), 0)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_CLIENTE, NOTA_SAIDA, SITUACAO, SEQUENCIAL_ROMANEIO)"
       " VALUES (841, 21, 9841, 'F', 84)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_CLIENTE, NOTA_SAIDA, SITUACAO, SEQUENCIAL_ROMANEIO)"
       " VALUES (851, 20, 9851, 'F', 85)");
  abre(1716, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=5"), QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS='NS'")});
  adiciona([&](ScriptedMessages& script) {
    ASSERT_EQ(dialogo().PageControl1->ActivePage(), dialogo().TS_NotaSaida);
    QStringList romaneios, placas;
    pesquisa(script, romaneios, QStringLiteral("83"), "Placa / U.F.", &placas);
    dialogo().btnRomaneio->Click();
    EXPECT_EQ(romaneios, (QStringList{"84", "83"}));
    EXPECT_EQ(placas, (QStringList{"XYZ9K87 / MT", "ABC1D23 / GO"}));
    EXPECT_EQ(linha("SEQUENCIAL_ROMANEIO").asString(), QStringLiteral("83"));
    dialogo().edtRomaneio->setText(QStringLiteral("85"));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("O Romaneio informado não foi transportado pela transportadora informada na nota "
                                                              "\rou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor "
                                                              "verifique!"));
    EXPECT_THROW(dialogo().RomaneioExit(), EAbort);
    EXPECT_TRUE(linha("SEQUENCIAL_ROMANEIO").isNull());
    EXPECT_EQ(script.verify(), QString());
    dialogo().MainTable->cancel();
    dialogo().B_Sair->Click();
  });
  q().cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
