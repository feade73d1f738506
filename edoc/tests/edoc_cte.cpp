// The trip and CT-e tabs: which CT-e the lists hold, the selection under key 1, the buttons by the
// last ticked CT-e's species, the CT-e modes and service status, and "Desfazer Manifestação".
#include "edoc/tests/edoctest.h"

#include <functional>

#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/testing/stubaverbacao.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocObservacao.h"

#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "framework/tests/outrasessao.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"
#include "platform/ui/scripted.h"

namespace {
const QString kCnpjEmitente = QStringLiteral("11222333000181");
}

class EdocCTeTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    entidade(100, kCnpjEmitente);
    entidade(101, QStringLiteral("99888777000100"));  // another issuer
    entidade(102, kCnpjEmitente);                       // another record of the same issuer
    for (const char* v : {"1, 'Normal', 0, 0", "2, 'Manual', 1, 0", "3, 'Fora', 0, 1"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CATEGORIA_CTE (ID_CATEGORIA_CTE, DESCRICAO, DOCUMENTO_MANUAL,"
                          " DOCUMENTO_EMITIDO_FORA_SISTEMA) VALUES (%1)").arg(QLatin1String(v)));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, ID_EMITENTE) VALUES (10, 100)"));
    // Trip 10 carries invoice 700 (load 900) on order 1000; order 1001 names CT-e 5 itself.
    nota(700, QStringLiteral("A"));
    romaneio(900, {700});
    for (const char* v : {"1000, 10, NULL, 700", "1001, 10, 5, NULL"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE_VIAGEM, ID_CTE, SEQUENCIAL_NOTA_SAIDA)"
                          " VALUES (%1)").arg(QLatin1String(v)));
    cte(1, 31, QStringLiteral("D"), 1, QStringLiteral("CTe"), 1, 100, 1000);
    cte(2, 32, QStringLiteral("D"), 1, QStringLiteral("CTe"), 1, 101, 1000);  // issued by another CNPJ
    cte(3, 33, QStringLiteral("D"), 0, QStringLiteral("CTe"), 1, 100, 1000);  // still open
    cte(4, 34, QStringLiteral("P"), 1, QStringLiteral("CTe"), 2, 102, 1000);  // manual category
    cte(5, 35, QStringLiteral("A"), 1, QStringLiteral("CT"), 3, 100, 0);      // reached through order 1001
    for (const char* v : {"7, 1, 0, 'X', 'C'", "8, 1, 4, 'AV-1', 'A'", "9, 1, 4, 'AV-2', 'P'"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, NUMERO_AVERBACAO,"
                          " SITUACAO_AVERBACAO) VALUES (%1)").arg(QLatin1String(v)));
  }
  void entidade(int id, const QString& cnpj) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (:i, :n, :c)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), QStringLiteral("Entidade %1").arg(id)}, {QStringLiteral("c"), cnpj}});
  }
  void cte(int id, int numero, const QString& situacao, int fechado, const QString& especie, int categoria, int emitente,
           int pedido) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ESPECIE, SERIE, NUMERO_DOCUMENTO,"
                        " FORMA_EMISSAO, ID_CATEGORIA_CTE, EMITENTE_ID_ENTIDADE, EMITENTE_CNPJ, ID_CTE_VIAGEM_PEDIDO,"
                        " VALOR_PRESTACAO_SERVICO_TOTAL, DESTINATARIO_RAZAO_SOCIAL, TOMADOR_PAPEL, DATA_EMISSAO)"
                        " VALUES (:i, 1, :s, :f, :e, '1', :n, 1, :c, :em, :cnpj, :p, 1234.5, 'Destino', 3,"
                        " TO_DATE('2026-12-18 10:00:00', 'YYYY-MM-DD HH24:MI:SS'))"),
         {{QStringLiteral("i"), id}, {QStringLiteral("s"), situacao}, {QStringLiteral("f"), fechado},
          {QStringLiteral("e"), especie}, {QStringLiteral("n"), numero}, {QStringLiteral("c"), categoria},
          {QStringLiteral("em"), emitente}, {QStringLiteral("cnpj"), emitente == 101 ? QStringLiteral("99888777000100") : kCnpjEmitente},
          {QStringLiteral("p"), pedido == 0 ? QVariant() : QVariant(pedido)}});
  }
  void chave(int chave, const QList<int>& numeros) {
    for (int n : numeros)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:c, :n)"),
           {{QStringLiteral("c"), chave}, {QStringLiteral("n"), n}});
  }
  // The documents of the list, in order, with their tick.
  static QStringList linhas(zorda::data::Query& q) {
    QStringList l;
    for (q.first(); !q.eof(); q.next())
      l << QStringLiteral("%1:%2").arg(q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                                      q.fieldByName(QStringLiteral("SEL")).asString());
    return l;
  }
  QString valor(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  int pedidos(const QString& path) {
    int n = 0;
    for (const auto& r : stub.requisicoes())
      n += r.path == path;
    return n;
  }
  QStringList habilitados() {
    QStringList l;
    for (TButton* b : {form->btnEnvia, form->btnResolve, form->btnCancela, form->btnImprime, form->btnPreview, form->btnReenvia,
                       form->btnExporta, form->btnInutiliza, form->btnDocumentos})
      if (b->isEnabled())
        l << b->Caption();
    return l;
  }
  // CT-e 1 authorised under the key k in the middleware, the one CT-e with a key.
  void cte1Autorizado(const QString& k) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, FUSO_HORARIO) VALUES ('SP', 'São Paulo', '-03:00')"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'A', CHAVE_ACESSO = :k WHERE ID_CTE = 1"), {{QStringLiteral("k"), k}});
    stub.documentos[k] = {{QStringLiteral("situacao"), QStringLiteral("AUTORIZADA")}, {QStringLiteral("cstat"), QStringLiteral("100")},
                          {QStringLiteral("numero"), QStringLiteral("31")}};
    chave(15, {1});
  }
  // "Cancela" on CT-e 1 alone with a justification; the messages `depois` come after the dialog.
  void cancelaCTe1(ScriptedMessages& script, const QStringList& depois) {
    script.expectModal(QStringLiteral("TF_eDoc"), [&script, depois, this](TForm&) {
      form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
      ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), 1));
      form->Q_Cte.edit();
      form->Q_Cte.fieldByName(QStringLiteral("SEL")).setValue(1);
      form->Q_Cte.post();
      script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mrYes);
      script.expectModal(QStringLiteral("TF_eDocCancelamento"), [](TForm& f) {
        auto& d = static_cast<TF_eDocCancelamento&>(f);
        d.MemoJustificativaCancelamento->setText(QStringLiteral("Frete cobrado em duplicidade"));
        d.B_Sair->click();
      });
      for (const QString& m : depois)
        script.expectMessage(m);
      form->btnCancela->Click();
    });
    abre()->gerenciarCTe();
  }
};

TEST_F(EdocCTeTest, TripListHoldsTheClosedCTeOfTheTripIssuer) {
  chave(14, {10});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    EXPECT_TRUE(form->viagemVisivel());
    EXPECT_FALSE(form->TabSheetRomaneio->TabVisible());
    // Another CNPJ's CT-e and the open one are left out; the manual category is not ticked; the
    // paper CT of order 1001 comes first by its species.
    EXPECT_EQ(linhas(form->Q_Viagem), (QStringList{QStringLiteral("35:0"), QStringLiteral("31:1"), QStringLiteral("34:0")}));
    ASSERT_TRUE(form->Q_Viagem.locate(QStringLiteral("ID_CTE"), 1));
    EXPECT_EQ(form->Q_Viagem.fieldByName(QStringLiteral("NUMERO_AVERBACAO")).asString(), QStringLiteral("AV-1"));
    EXPECT_EQ(form->Q_Viagem.fieldByName(QStringLiteral("DESCRICAO_AVERBACAO")).asString(), QStringLiteral("Aut"));
    EXPECT_EQ(form->Q_Viagem.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("Digitação"));
    EXPECT_EQ(form->Q_Viagem.fieldByName(QStringLiteral("VALOR_PRESTACAO_SERVICO_TOTAL")).displayText(), QStringLiteral("1.234,50"));
    EXPECT_EQ(form->LblDanfeDacte->text(), QStringLiteral("DACTE"));
    EXPECT_EQ(form->comboModo->Items(), (QStringList{QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"),
                                                      QStringLiteral("SVC-SP")}));
    EXPECT_TRUE(form->exibindoCTe());
    EXPECT_EQ(form->listaAtual(), &form->Q_Viagem);
  });
  abre()->gerenciarViagem();
  EXPECT_EQ(script.verify(), QString());
  // The mode at show came from the CT-e configuration, with the issuer's CNPJ in the cookie.
  bool cookie = false;
  for (const auto& r : stub.requisicoes())
    if (r.path == QLatin1String("/ManagerAPIWeb/cte/modo"))
      cookie = cookie || r.header("Cookie").contains(kCnpjEmitente.toLatin1());
  EXPECT_TRUE(cookie);
}

TEST_F(EdocCTeTest, EmptyListsWarnAndDoNotShow) {
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nenhum documento eletrônico a ser gerenciado"));
  abre()->gerenciarViagem();
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
  chave(15, {3});  // only an open CT-e
  form->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(script.modalForms.isEmpty());
}

TEST_F(EdocCTeTest, CTeListAndButtonsFollowTheLastTickedSpecies) {
  chave(15, {1, 2, 3, 4, 5});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    EXPECT_TRUE(form->TabSheetCTe->TabVisible());
    EXPECT_FALSE(form->TabSheetViagem->TabVisible());
    // The CT-e tab lists every issuer's closed CT-e (issuer check is the trip's), by number.
    EXPECT_EQ(linhas(form->Q_Cte),
              (QStringList{QStringLiteral("31:1"), QStringLiteral("32:1"), QStringLiteral("34:0"), QStringLiteral("35:0")}));
    TcxGridDBTableView* g = form->cxGridDBTCTeAvulso;
    const int sel = g->columnOfField(QStringLiteral("SEL"));
    const QStringList todos{QStringLiteral("Envia"), QStringLiteral("Resolve"), QStringLiteral("Cancela"),
                            QStringLiteral("Imprime"), QStringLiteral("Preview"), QStringLiteral("Reenvia Email"),
                            QStringLiteral("Exporta XML"), QStringLiteral("Inutiliza"), QStringLiteral("Documentos")};
    // Rows 31 and 32 ticked: electronic, every button.
    g->toggleCheck(2, sel);  // 34 ticked
    g->toggleCheck(2, sel);  // and unticked
    EXPECT_EQ(habilitados(), todos);
    EXPECT_EQ(form->selecionarCTe().recordCount(), 2);
    // The paper CT of a category issued outside the system as the last ticked row: print, preview and cancel.
    g->toggleCheck(3, sel);
    EXPECT_EQ(habilitados(), (QStringList{QStringLiteral("Cancela"), QStringLiteral("Imprime"), QStringLiteral("Preview")}));
    EXPECT_FALSE(form->btnTermoCompromisso->isVisible());
    // Unticking every row disables them all.
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    EXPECT_EQ(habilitados(), QStringList());
    EXPECT_EQ(linhas(form->Q_Cte),
              (QStringList{QStringLiteral("31:0"), QStringLiteral("32:0"), QStringLiteral("34:0"), QStringLiteral("35:0")}));
    form->b_InverterSelecaoClick(form->b_InverterSelecao);
    EXPECT_EQ(form->selecionarCTe().recordCount(), 4);
    // Re-marking after an action ticks the processed CT-e again on the reopened list.
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    exec(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1"));
    chave(1, {4, 5});
    form->Q_CTeSelecionado.close();
    form->Q_CTeSelecionado.open();
    form->remarcarCTe(form->Q_CTeSelecionado);
    // (the reopened list ticks its typed CT-e by itself)
    EXPECT_EQ(linhas(form->Q_Cte),
              (QStringList{QStringLiteral("31:1"), QStringLiteral("32:1"), QStringLiteral("34:1"), QStringLiteral("35:1")}));
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, LoadVariantShowsTheTripBesideTheLoad) {
  chave(14, {900});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    EXPECT_TRUE(form->TabSheetRomaneio->TabVisible());
    EXPECT_TRUE(form->TabSheetViagem->TabVisible());
    EXPECT_FALSE(form->exibindoCTe());  // the load's tab is the one showing
    EXPECT_EQ(form->v_id_viagem_romaneio, 10);
    EXPECT_EQ(form->v_sequencial_romaneio_viagem, 900);
    // The load variant lists the open CT-e too, every CT-e of the load's invoices (the CT-e of
    // order 1001 carries no invoice of the load).
    QStringList numeros = linhas(form->Q_Viagem);
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("31:1"), QStringLiteral("32:1"), QStringLiteral("33:1"), QStringLiteral("34:0")}));
    // Turning to the trip tab: CT-e modes and the CT-e service status.
    stub.modoCTe = QStringLiteral("SVCSP");
    form->PageControl1->setActivePage(form->TabSheetViagem);
    form->PageControl1Change(form->PageControl1);
    EXPECT_TRUE(form->exibindoCTe());
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/status")), 1);
    EXPECT_EQ(form->comboModo->Text(), QStringLiteral("SVC-SP"));
    EXPECT_EQ(form->formaEmissaoCTe().codigo, 8);
    EXPECT_FALSE(form->btnTermoCompromisso->isVisible());
    EXPECT_TRUE(form->btnInutiliza->isVisible());
  });
  abre()->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, CTeStatusSelectsOnlyCTeModes) {
  struct Caso {
    const char* modo;
    int antes, depois;
    bool motivo;
  } casos[] = {{"Normal", 2, 0, false}, {"FSDA", 0, 1, true}, {"SVCRS", 0, 2, false}, {"SVCSP", 0, 3, false},
               {"SVCAN", 2, 2, false},  {"EPEC", 3, 3, false}, {"normal", 1, 1, true}};
  chave(15, {1});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.modo);
      form->comboModo->setItemIndex(c.antes);
      form->validarStatusCTe(QStringLiteral("[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=%1|\r\nSCAN=107|Contingência ok|\r\n"
                                            "NORMAL=107|Serviço em Operação|\r\n[Estatística]\r\n")
                                 .arg(QLatin1String(c.modo)));
      EXPECT_EQ(form->comboModo->ItemIndex(), c.depois);
      EXPECT_EQ(form->GroupBoxMotivoContingencia->isVisibleTo(form), c.motivo);
      EXPECT_EQ(form->lblAmbiente->text(), QStringLiteral("Homologação"));
      EXPECT_EQ(form->lblSefaz->text(), QStringLiteral("Serviço em Operação"));
    }
    // The codes of the box.
    const int codigos[] = {1, 5, 7, 8};
    for (int i = 0; i < 4; ++i) {
      form->comboModo->setItemIndex(i);
      EXPECT_EQ(form->formaEmissaoCTe().codigo, codigos[i]);
    }
    // The configuration answer: FS-DA in any case, the environment digit after "AMBIENTE=".
    stub.responderCom(QStringLiteral("/ManagerAPIWeb/cte/modo"), QStringLiteral("modooperacao=fsda\r\nambiente=1|\r\n"));
    form->comboModo->setItemIndex(0);
    EXPECT_EQ(form->retornaModoCTe(), QStringLiteral("CONTINGENCIA"));
    EXPECT_EQ(form->comboModo->ItemIndex(), 1);
    EXPECT_EQ(form->lblAmbiente->text(), QStringLiteral("Produção"));
    stub.responderCom(QStringLiteral("/ManagerAPIWeb/cte/modo"), QStringLiteral("ModoOperacao=Normal\r\nAmbiente=2\r\n"));
    EXPECT_EQ(form->retornaModoCTe(), QStringLiteral("NORMAL"));
    EXPECT_EQ(form->lblAmbiente->text(), QStringLiteral("Produção"));  // left as it was
    stub.normalizar(QStringLiteral("/ManagerAPIWeb/cte/modo"));
    // "Atualiza" in the CT-e context asks the CT-e status.
    form->btnAtualizaStatus->setEnabled(true);
    stub.modoCTe = QStringLiteral("SVCRS");
    form->btnAtualizaStatusClick(form->btnAtualizaStatus);
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/status")), 1);
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/nfe/status")), 0);
    EXPECT_EQ(form->comboModo->ItemIndex(), 2);
    EXPECT_FALSE(form->btnAtualizaStatus->isEnabled());
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, CTeModeChange) {
  chave(15, {1});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    // FS-DA: no status refresh, the reason group shows.
    form->comboModo->setItemIndex(1);
    script.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    script.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."));
    form->comboModoCloseUp(form->comboModo);
    EXPECT_EQ(stub.modoCTe, QStringLiteral("FSDA"));
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/status")), 0);
    EXPECT_TRUE(form->GroupBoxMotivoContingencia->isVisibleTo(form));
    // SVC-SP: the status follows.
    form->btnAtualizaStatus->setEnabled(true);
    form->comboModo->setItemIndex(3);
    script.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    script.expectMessage(QStringLiteral("Modo de Emissão alterado com sucesso para SVC-SP"));
    form->comboModoCloseUp(form->comboModo);
    EXPECT_EQ(stub.modoCTe, QStringLiteral("SVCSP"));
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/status")), 1);
    EXPECT_EQ(form->comboModo->ItemIndex(), 3);
    // A refused change puts the box back on the middleware's mode, so no CT-e is stamped with it.
    stub.falharComExcecao(QStringLiteral("/ManagerAPIWeb/cte/modo"), QStringLiteral("EspdManModoException"),
                          QStringLiteral("Modo recusado"));
    form->comboModo->setItemIndex(2);
    script.expectMessage(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), mrYes);
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                                        "EspdManModoException Modo recusado"));
    form->comboModoCloseUp(form->comboModo);
    EXPECT_EQ(form->comboModo->ItemIndex(), 3);
    EXPECT_EQ(form->formaEmissaoCTe().codigo, 8);
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/status")), 1);
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, UndoingTheBillingOfTripCTe) {
  chave(14, {10});
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SEQUENCIAL_NOTA_SAIDA = 700"));
  exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CTE_PERMITIR_FATURAR)"
                      " VALUES (1, 'Operador', 'ZORDA', 1)"));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    // Only CT-e 31 (typing) is ticked. "No" changes nothing and says nothing more.
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    ASSERT_TRUE(form->Q_Viagem.locate(QStringLiteral("NUMERO_DOCUMENTO"), 31));
    form->Q_Viagem.edit();
    form->Q_Viagem.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_Viagem.post();
    script.expectMessage(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrNo);
    form->btnDesfazerFaturamentoCTeClick(form->btnDesfazerFaturamentoCTe);
    EXPECT_EQ(valor(QStringLiteral("SELECT FECHADO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")), QStringLiteral("1"));
    script.expectMessage(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), mrYes);
    script.expectMessage(QStringLiteral("Processamento Concluído!"));
    form->btnDesfazerFaturamentoCTeClick(form->btnDesfazerFaturamentoCTe);
    EXPECT_EQ(valor(QStringLiteral("SELECT FECHADO || '/' || NVL(SEQUENCIAL_NOTA_SAIDA, 0) FROM ZORDA_FIS.CTE"
                                             " WHERE ID_CTE = 1")),
              QStringLiteral("0/0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZORDA_FIS.CTE WHERE ID_CTE = 4")), QStringLiteral("700"));
    // The reopened list no longer holds the CT-e, now open again.
    EXPECT_EQ(linhas(form->Q_Viagem), (QStringList{QStringLiteral("35:0"), QStringLiteral("34:0")}));
    // A CT-e in processing may not have its billing undone.
    ASSERT_TRUE(form->Q_Viagem.locate(QStringLiteral("NUMERO_DOCUMENTO"), 34));
    form->Q_Viagem.edit();
    form->Q_Viagem.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_Viagem.post();
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"));
    EXPECT_THROW(form->btnDesfazerFaturamentoCTeClick(form->btnDesfazerFaturamentoCTe), EAbort);
  });
  abre()->gerenciarViagem();
  EXPECT_EQ(script.verify(), QString());
}

// ---------------------------------------------------------------- resolve

TEST_F(EdocCTeTest, ResolveAgainstTheMiddleware) {
  const QString chaveCTe = QStringLiteral("35261211222333000181570010000000311000000316");
  struct Caso {
    const char* nome;
    const char* situacaoManager;  // the consult's word
    QString resolve;              // the answer of "cte/resolve" (empty: the stub's own)
    QString esperado;             // SITUACAO/FORMA_EMISSAO/NUMERO_PROTOCOLO afterwards
    bool descarta;
    QString linha;                // a log line that must be there
    const char* protocolo = "135260000000031";  // the consult's protocol and authorisation date
    const char* dataAutorizacao = "19/12/2026 10:00:00";
    const char* dataGravada = "19/12/2026 10:00:00";  // DATA_AUTORIZACAO afterwards ("" for none)
  } casos[] = {
      {"autorizado", "AUTORIZADA", QString(), QStringLiteral("A/8/135260000000031"), false,
       QStringLiteral("CTe: 31 : Resultado: 100  Autorizado o uso do CT-e")},
      // An authorised answer that lacks its protocol or whose date does not read is still authorised.
      {"autorizado sem protocolo", "AUTORIZADA", QString(), QStringLiteral("A/8/"), false,
       QStringLiteral("CTe: 31 : Autorizada sem número de protocolo no retorno do Manager eDoc para a chave "
                      "35261211222333000181570010000000311000000316"),
       ""},
      {"autorizado com data ilegível", "AUTORIZADA", QString(), QStringLiteral("A/8/135260000000031"), false,
       QStringLiteral("CTe: 31 : Data de autorização inválida no retorno do Manager eDoc (\"2026-12-19T10:00:00\") para a chave "
                      "35261211222333000181570010000000311000000316"),
       "135260000000031", "2026-12-19T10:00:00", ""},
      {"rejeitado", "REJEITADA", QString(), QStringLiteral("D/1/"), true,
       QStringLiteral("CTe: 31 : Resultado: 539  Rejeicao: CFOP invalido")},
      {"desconhecido", "ENVIADA",
       QStringLiteral("EXCEPTION,EspdManCTeHandleNotFoundException,CTe nao encontrado"), QStringLiteral("D/1/"), false,
       QStringLiteral("EspdManCTeHandleNotFoundException CTe nao encontrado")},
      {"paralisado", "ENVIADA", QStringLiteral("108,Servico PARALISADO momentaneamente"), QStringLiteral("D/1/"), true,
       QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente")},
  };
  chave(15, {1});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'P', FORMA_EMISSAO = 8, CHAVE_ACESSO = :k, NUMERO_PROTOCOLO = NULL, DATA_AUTORIZACAO = NULL,"
                          " ARQUIVO_CTE = NULL WHERE ID_CTE = 1"),
           {{QStringLiteral("k"), chaveCTe}});
      stub.documentos[chaveCTe] = {{QStringLiteral("nprotenvio"), QString::fromLatin1(c.protocolo)},
                                {QStringLiteral("chave"), chaveCTe},
                                {QStringLiteral("cstat"), QStringLiteral("100")},
                                {QStringLiteral("motivo"), QStringLiteral("Autorizado o uso do CT-e")},
                                {QStringLiteral("situacao"), QString::fromLatin1(c.situacaoManager)},
                                {QStringLiteral("dtAutorizacao"), QString::fromLatin1(c.dataAutorizacao)},
                                {QStringLiteral("numero"), QStringLiteral("31")},
                                {QStringLiteral("serie"), QStringLiteral("1")},
                                {QStringLiteral("xml"), QStringLiteral("<cteProc>31</cteProc>")}};
      if (QLatin1String(c.nome) == QLatin1String("rejeitado")) {
        stub.documentos[chaveCTe][QStringLiteral("cstat")] = QStringLiteral("539");
        stub.documentos[chaveCTe][QStringLiteral("motivo")] = QStringLiteral("Rejeicao: CFOP invalido");
      }
      if (c.resolve.isEmpty())
        stub.normalizar(QStringLiteral("/ManagerAPIWeb/cte/resolve"));
      else
        stub.responderCom(QStringLiteral("/ManagerAPIWeb/cte/resolve"), c.resolve);
      stub.limparRequisicoes();
      form->RichProgresso->Clear();
      form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
      form->b_SelecionarTodosClick(form->b_SelecionarTodos);
      form->comboModo->setItemIndex(0);
      form->btnResolveClick(form->btnResolve);
      EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '/' || FORMA_EMISSAO || '/' || NUMERO_PROTOCOLO FROM ZORDA_FIS.CTE"
                                     " WHERE ID_CTE = 1")),
                c.esperado);
      EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/descarta")), c.descarta ? 1 : 0);
      if (QLatin1String(c.situacaoManager) == QLatin1String("AUTORIZADA"))
        EXPECT_EQ(valor(QStringLiteral("SELECT NVL(TO_CHAR(DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS'), ' ') FROM ZORDA_FIS.CTE"
                                       " WHERE ID_CTE = 1")).trimmed(),
                  QString::fromUtf8(c.dataGravada));
      if (QLatin1String(c.nome) == QLatin1String("autorizado")) {
        EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO_CTE FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")), QStringLiteral("<cteProc>31</cteProc>"));
      }
      EXPECT_TRUE(form->RichProgresso->Lines().contains(c.linha)) << form->RichProgresso->Lines().join(u'\n').toStdString();
      // The resolved CT-e is ticked again on the reopened list.
      ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), 1));
      EXPECT_EQ(form->Q_Cte.fieldByName(QStringLiteral("SEL")).asInteger(), 1);
    }
    // A selection mixing typed and processing CT-e is refused; so is resolving outside Normal.
    cte(6, 36, QStringLiteral("D"), 1, QStringLiteral("CTe"), 1, 100, 0);
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (15, 6)"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'P' WHERE ID_CTE = 1"));
    form->b_SelecionarTodosClick(form->b_SelecionarTodos);
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso "
                                        "tenha CTe em Digitação."));
    form->btnResolveClick(form->btnResolve);
    form->comboModo->setItemIndex(2);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    form->btnResolveClick(form->btnResolve);
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")), QStringLiteral("P"));
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, SendByBatchAndOneByOne) {
  const QString k1 = QStringLiteral("35261211222333000181570010000000311000000316");
  const QString k2 = QStringLiteral("35261299888777000100570010000000321000000328");
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k, CODIGO_NUMERICO = SUBSTR(:k, 36, 8), VERSAO_MODAL = '4.00' WHERE ID_CTE = 1"), {{QStringLiteral("k"), k1}});
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k, CODIGO_NUMERICO = SUBSTR(:k, 36, 8), VERSAO_MODAL = '4.00' WHERE ID_CTE = 2"), {{QStringLiteral("k"), k2}});
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, UF) VALUES (1, 1, 'ABC1D23', 'sp')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, UF) VALUES (2, 2, 'XYZ9W87', 'SP')"));
  const auto situacoes = [&] {
    return valor(QStringLiteral("SELECT SITUACAO || '/' || NUMERO_PROTOCOLO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")) + u' ' +
           valor(QStringLiteral("SELECT SITUACAO || '/' || NUMERO_PROTOCOLO FROM ZORDA_FIS.CTE WHERE ID_CTE = 2"));
  };
  const auto enviados = [&] {
    QStringList l;
    for (const auto& r : stub.requisicoes())
      if (r.path == QLatin1String("/ManagerAPIWeb/cte/envia"))
        for (const auto& [nome, v] : StubManagerEdoc::camposForm(r))
          if (nome == QLatin1String("arquivo"))
            l << v;
    return l;
  };
  const auto reinicia = [&] {
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'D', NUMERO_PROTOCOLO = NULL, ARQUIVO_CTE = NULL WHERE ID_CTE IN (1, 2)"));
    stub.documentos.clear();
    stub.limparRequisicoes();
    form->RichProgresso->Clear();
    form->Q_Cte.close();
    form->Q_Cte.open();
  };
  parametro(QStringLiteral("VERSAO_CTE_MODAL"), QStringLiteral("'3.00'"));
  chave(15, {1, 2, 4, 5});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    // One batch: the first CT-e authorised, the second rejected and left in processing for "Resolve".
    stub.respostaPorChave[k2] = {StubManagerEdoc::Desfecho::Rejeitada, QStringLiteral("Rejeicao: CFOP invalido")};
    form->btnEnviaClick(form->btnEnvia);
    EXPECT_EQ(situacoes(), QStringLiteral("A/135260000000001 P/"));
    ASSERT_EQ(enviados().size(), 1);
    const QString lote = valor(QStringLiteral("SELECT ZORDA_FIS.SQ_CTE_NUMERO_LOTE.CURRVAL FROM DUAL"));
    EXPECT_TRUE(enviados().at(0).startsWith(QStringLiteral("incluirenviCTe\r\nidLote=") + lote +
                                           QStringLiteral("\r\nversao=3.00\r\nsalvarenviCTe\r\nFormato=tx2\r\nincluirCTe\r\n")));
    EXPECT_EQ(enviados().at(0).count(QStringLiteral("\r\nincluirCTe\r\n")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO_CTE FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
              QStringLiteral("<cteProc versao=\"4.00\"><CTe><infCte Id=\"CTe") + k1 + QStringLiteral("\"/></CTe></cteProc>"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_FIS.CTE WHERE ID_CTE = 2")).startsWith(QStringLiteral("incluirCTe")));
    const QStringList log = form->RichProgresso->Lines();
    for (const char* l : {"Montando lote de envio CTe...", "CTe 31 adicionado ao lote.", "CTe 32 adicionado ao lote.",
                          "Enviando Lote...aguardando retorno da SEFAZ", "CTe: 31 : Resultado: 100  Autorizado o uso do CT-e",
                          "CTe: 32 : Resultado: 539  Rejeicao: CFOP invalido"})
      EXPECT_TRUE(log.contains(QString::fromUtf8(l))) << l << "\n" << log.join(u'\n').toStdString();

    // One request per CT-e: the second still in processing at the consult stays so, without a result line.
    reinicia();
    parametro(QStringLiteral("VERSAO_CTE_MODAL"), QStringLiteral("'4.00'"));
    form->Q_Parametros.close();
    form->Q_Parametros.open();
    stub.respostaPorChave[k2] = {StubManagerEdoc::Desfecho::LoteEmProcessamento, QString()};
    form->btnEnviaClick(form->btnEnvia);
    EXPECT_EQ(situacoes(), QStringLiteral("A/135260000000001 P/"));
    ASSERT_EQ(enviados().size(), 2);
    EXPECT_TRUE(enviados().at(0).startsWith(QStringLiteral("Formato=tx2\r\nincluirCTe\r\nversao_2=4.00\r\nid_3=CTe") + k1));
    EXPECT_TRUE(enviados().at(1).startsWith(QStringLiteral("Formato=tx2\r\nincluirCTe\r\nversao_2=4.00\r\nid_3=CTe") + k2));
    EXPECT_TRUE(form->RichProgresso->Lines().contains(QStringLiteral("CTe 32 aguardando retorno da SEFAZ")));
    EXPECT_FALSE(form->RichProgresso->Lines().join(u'\n').contains(QStringLiteral("CTe: 32 : Resultado")));

    // Refused tags: that CT-e is neither changed nor posted (its text alone would be no document).
    reinicia();
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET VERSAO_MODAL = '2.00', ICMS_CST = '20', PERCENTUAL_REDUCAO_BC = 0,"
                        " VALOR_BC_ICMS = 100, ALIQUOTA_ICMS = 12, VALOR_ICMS = 12 WHERE ID_CTE = 2"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE_VEICULO SET CAPACIDADE_KG = 1234567, UF = 'ex' WHERE ID_CTE = 2"));
    form->btnEnviaClick(form->btnEnvia);
    EXPECT_EQ(situacoes(), QStringLiteral("A/135260000000001 D/"));
    ASSERT_EQ(enviados().size(), 1);
    const QStringList recusa = form->RichProgresso->Lines();
    const int i = int(recusa.indexOf(QStringLiteral("ERRO TAG CTe ") + k2 +
                                     QStringLiteral(".O campo Capacidade (KG) do Veículo XYZ9W87 ultrapassou 6 caracteres.")));
    ASSERT_GT(i, 0) << recusa.join(u'\n').toStdString();
    EXPECT_EQ(recusa.at(i - 1), QString());
    EXPECT_EQ(recusa.mid(i + 1, 2),
              (QStringList{QStringLiteral("ERRO TAG CTe ") + k2 + QStringLiteral(".O campo UF Placa do Veículo XYZ9W87 está incorreto."),
                           QStringLiteral("ERRO TAG CTe ") + k2 +
                               QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido.")}));

    // Nothing passes: the batch number is drawn, nothing is posted.
    reinicia();
    parametro(QStringLiteral("VERSAO_CTE_MODAL"), QStringLiteral("'3.00'"));
    form->Q_Parametros.close();
    form->Q_Parametros.open();
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 1"));
    form->Q_Cte.close();
    form->Q_Cte.open();
    const QString antes = valor(QStringLiteral("SELECT ZORDA_FIS.SQ_CTE_NUMERO_LOTE.CURRVAL FROM DUAL"));
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), 2));
    form->Q_Cte.edit();
    form->Q_Cte.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_Cte.post();
    form->btnEnviaClick(form->btnEnvia);
    EXPECT_TRUE(enviados().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT ZORDA_FIS.SQ_CTE_NUMERO_LOTE.CURRVAL FROM DUAL")).toInt(), antes.toInt() + 1);

    // Automatic numbering in the middleware stops the send before anything is written.
    reinicia();
    stub.numeroAutomatico = QStringLiteral("1");
    form->btnEnviaClick(form->btnEnvia);
    EXPECT_EQ(situacoes(), QStringLiteral("D/ D/"));
    EXPECT_TRUE(form->RichProgresso->Lines().join(u'\r').contains(
        QStringLiteral("Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no ManagerEdoc.")))
        << form->RichProgresso->Lines().join(u'|').toStdString();
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, OneRequestPerCTeFollowsTheTripGrid) {
  // Trip 10 lists series 1 before series 2, so CT-e 31 comes before CT-e 30 (the selection's own
  // order is by number); the paper CT 35 and the manual 34 are not ticked.
  const QString k1 = QStringLiteral("35261211222333000181570010000000311000000316");
  const QString k6 = QStringLiteral("35261211222333000181570020000000301000000307");
  cte(6, 30, QStringLiteral("D"), 1, QStringLiteral("CTe"), 1, 100, 1000);
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SERIE = '2' WHERE ID_CTE = 6"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k, CODIGO_NUMERICO = SUBSTR(:k, 36, 8), VERSAO_MODAL = '4.00' WHERE ID_CTE = 1"), {{QStringLiteral("k"), k1}});
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k, CODIGO_NUMERICO = SUBSTR(:k, 36, 8), VERSAO_MODAL = '4.00' WHERE ID_CTE = 6"), {{QStringLiteral("k"), k6}});
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, UF) VALUES (1, 1, 'ABC1D23', 'SP')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, UF) VALUES (2, 6, 'XYZ9W87', 'SP')"));
  parametro(QStringLiteral("VERSAO_CTE_MODAL"), QStringLiteral("'4.00'"));
  chave(14, {10});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    ASSERT_EQ(form->PageControl1->ActivePage(), form->TabSheetViagem);
    EXPECT_EQ(linhas(form->Q_Viagem), (QStringList{QStringLiteral("35:0"), QStringLiteral("31:1"), QStringLiteral("34:0"),
                                                    QStringLiteral("30:1")}));
    stub.limparRequisicoes();
    form->btnEnviaClick(form->btnEnvia);
    QStringList enviados;
    for (const auto& r : stub.requisicoes())
      if (r.path == QLatin1String("/ManagerAPIWeb/cte/envia"))
        for (const auto& [nome, v] : StubManagerEdoc::camposForm(r))
          if (nome == QLatin1String("arquivo"))
            enviados << v.section(QStringLiteral("\r\n"), 0, 3);
    EXPECT_EQ(enviados, (QStringList{QStringLiteral("Formato=tx2\r\nincluirCTe\r\nversao_2=4.00\r\nid_3=CTe") + k1,
                                     QStringLiteral("Formato=tx2\r\nincluirCTe\r\nversao_2=4.00\r\nid_3=CTe") + k6}));
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(SITUACAO, '') WITHIN GROUP (ORDER BY ID_CTE) FROM ZORDA_FIS.CTE"
                                   " WHERE ID_CTE IN (1, 4, 5, 6)")),
              QStringLiteral("APAA"));
    const QStringList log = form->RichProgresso->Lines();
    const auto pos = [&](const char* l) { return log.indexOf(QString::fromUtf8(l)); };
    EXPECT_GE(pos("CTe 31 enviado a SEFAZ."), 0) << log.join(u'\n').toStdString();
    EXPECT_LT(pos("CTe 31 enviado a SEFAZ."), pos("CTe 31 aguardando retorno da SEFAZ"));
    EXPECT_LT(pos("CTe 31 aguardando retorno da SEFAZ"), pos("CTe: 31 : Resultado: 100  Autorizado o uso do CT-e"));
    EXPECT_LT(pos("CTe: 31 : Resultado: 100  Autorizado o uso do CT-e"), pos("CTe 30 enviado a SEFAZ."));
    EXPECT_LT(pos("CTe 30 enviado a SEFAZ."), pos("CTe: 30 : Resultado: 100  Autorizado o uso do CT-e"));
    // The trip tab's own "Averbar Seguro" starts a run (no insurer here: nothing more is logged).
    ASSERT_TRUE(form->btnAverbarSeguro->isVisible());
    EXPECT_EQ(form->btnAverbarSeguro->Caption(), QStringLiteral("Averbar Seguro"));
    form->btnAverbarSeguro->Click();
    EXPECT_EQ(form->RichProgresso->Lines(), QStringList{QStringLiteral("Iniciando processo de Averbação Seguro CTe...")});
  });
  abre()->gerenciarViagem();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, CancellationOfAuthorisedCTe) {
  const QString k[] = {QStringLiteral("35261211222333000181570010000000311000000316"),
                       QStringLiteral("35261299888777000100570010000000321000000328"),
                       QStringLiteral("35261211222333000181570010000000361000000363")};
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, FUSO_HORARIO) VALUES ('SP', 'São Paulo', '-03:00')"));
  cte(6, 36, QStringLiteral("A"), 1, QStringLiteral("CTe"), 1, 100, 0);
  const int ids[] = {1, 2, 6};
  for (int i = 0; i < 3; ++i) {
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'A', CHAVE_ACESSO = :k WHERE ID_CTE = :i"),
         {{QStringLiteral("k"), k[i]}, {QStringLiteral("i"), ids[i]}});
    stub.documentos[k[i]] = {{QStringLiteral("situacao"), QStringLiteral("AUTORIZADA")}, {QStringLiteral("cstat"), QStringLiteral("100")},
                             {QStringLiteral("numero"), QString::number(30 + ids[i])}};
  }
  const auto situacao = [&](int id) {
    return valor(QStringLiteral("SELECT SITUACAO || '/' || NUMERO_PROTOCOLO_CANCELAMENTO || '/' ||"
                                " TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') FROM ZORDA_FIS.CTE WHERE ID_CTE = %1")
                     .arg(id));
  };
  const auto marca = [&](const QList<int>& marcados) {
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    for (int id : marcados) {
      ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), id));
      form->Q_Cte.edit();
      form->Q_Cte.fieldByName(QStringLiteral("SEL")).setValue(1);
      form->Q_Cte.post();
    }
  };
  // CT-e 37, cancelled, waits for its endorsement's cancellation (an insurer outside the service).
  cte(7, 37, QStringLiteral("C"), 1, QStringLiteral("CTe"), 1, 100, 0);
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET DATA_EMISSAO = SYSDATE WHERE ID_CTE = 7"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, BO_ENVIAR_AVERBACAO_PENDENTE,"
                      " NUMERO_DIA_ENVIO) VALUES (1, 'Seguradora', 0, 1, 30)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA, SITUACAO_AVERBACAO,"
                      " XML_RETORNO_AVERBACAO) VALUES (70, 7, 4, 1, 'P', '<Response/>')"));
  chave(15, {1, 2, 6, 7});
  ScriptedMessages script;
  const auto cancela = [&](const QString& justificativa, const QStringList& depois) {
    script.expectMessage(QStringLiteral("Deseja realmente Cancelar esta(s) CTe(s)?"), mrYes);
    script.expectModal(QStringLiteral("TF_eDocCancelamento"), [justificativa](TForm& f) {
      auto& d = static_cast<TF_eDocCancelamento&>(f);
      d.MemoJustificativaCancelamento->setText(justificativa);
      d.B_Sair->click();
    });
    for (const QString& m : depois)
      script.expectMessage(m);
    form->btnCancela->Click();
  };
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    // Three CT-e, the second refused by the tax authority: the first is cancelled, the second stays
    // in processing with the package rolled back, the third is not tried.
    stub.codigoCancelamentoCTe[k[1]] = QStringLiteral("155");
    marca({1, 2, 6});
    cancela(QStringLiteral("Frete cobrado em duplicidade&Grupo=X"),
            {QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no campo "
                            "\"Progresso\" !")});
    EXPECT_EQ(situacao(1), QStringLiteral("C/9") + k[0].right(14) + QStringLiteral("/20/12/2026 10:30:00"));
    EXPECT_EQ(situacao(2), QStringLiteral("P//"));
    EXPECT_EQ(situacao(6), QStringLiteral("A//"));
    // The failure ticks the user's CT-e again; the pending cancellation of 37 is not added to them.
    QStringList ticados;
    for (form->Q_Cte.first(); !form->Q_Cte.eof(); form->Q_Cte.next())
      if (form->Q_Cte.fieldByName(QStringLiteral("SEL")).asInteger() == 1)
        ticados << form->Q_Cte.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
    EXPECT_EQ(ticados, (QStringList{QStringLiteral("31"), QStringLiteral("32"), QStringLiteral("36")}));
    EXPECT_EQ(valor(QStringLiteral("SELECT XML_CANCELAMENTO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
              QStringLiteral("<procEventoCTe versao=\"4.00\"><chCTe>") + k[0] + QStringLiteral("</chCTe><nProt>9") +
                  k[0].right(14) + QStringLiteral("</nProt></procEventoCTe>"));
    EXPECT_EQ(valor(QStringLiteral("SELECT JUSTIFICATIVA_CANCELAMENTO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
              QStringLiteral("Frete cobrado em duplicidade&Grupo=X"));
    QList<QPair<QString, QString>> campos;
    for (const auto& r : stub.requisicoes())
      if (r.path == QLatin1String("/ManagerAPIWeb/cte/cancela") && campos.isEmpty())
        campos = StubManagerEdoc::camposForm(r);
    // The justification is one form value: its "&" adds no field.
    EXPECT_EQ(campos, (QList<QPair<QString, QString>>{{QStringLiteral("ChaveNota"), k[0]},
                                                     {QStringLiteral("Justificativa"), QStringLiteral("Frete cobrado em duplicidade&Grupo=X")},
                                                     {QStringLiteral("fuso"), QStringLiteral("-03:00")},
                                                     {QStringLiteral("CNPJ"), kCnpjEmitente},
                                                     {QStringLiteral("Grupo"), QStringLiteral("G1")}}));
    EXPECT_TRUE(form->RichProgresso->Lines().contains(QStringLiteral("Rejeicao: Prazo de cancelamento superior ao previsto na Legislacao")));
    EXPECT_TRUE(form->RichProgresso->Lines().contains(QStringLiteral("Evento registrado e vinculado a CT-e")));

    // "101" is accepted like "135".
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'A', JUSTIFICATIVA_CANCELAMENTO = 'Valor do frete incorreto' WHERE ID_CTE = 2"));
    stub.codigoCancelamentoCTe[k[1]] = QStringLiteral("101");
    form->Q_Cte.close();
    form->Q_Cte.open();
    marca({2});
    cancela(QStringLiteral("Valor do frete incorreto"), {});
    EXPECT_TRUE(situacao(2).startsWith(QStringLiteral("C/9"))) << situacao(2).toStdString();

    // An MDF-e in typing allows it; an issued one refuses naming its situation. A partly received
    // title refuses too.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (1, 'A')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE) VALUES (1, 1, 6)"));
    form->Q_Cte.close();
    form->Q_Cte.open();
    marca({6});
    cancela(QStringLiteral("Frete cobrado em duplicidade"),
            {QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"") +
             valor(QStringLiteral("SELECT ZORDA_NFE.DESCRICAO_SITUACAO('A') FROM DUAL")) + QStringLiteral("\"!")});
    EXPECT_EQ(situacao(6), QStringLiteral("A//"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.MDFE SET SITUACAO_MDFE = 'D'"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (77, 500)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_CTE) VALUES (1, 77, 6)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TRANSACAO_RECEBIMENTO (ID_TRANSACAO_RECEBIMENTO, ID_TRANSACAO, SEQUENCIAL_TITULO_RECEBER,"
                        " VALOR_LIQUIDO) VALUES (1, 1, 77, 100)"));
    marca({6});
    cancela(QStringLiteral("Frete cobrado em duplicidade"),
            {QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa "
                            "do Titulo se quiser continuar o Cancelamento!")});
    EXPECT_EQ(situacao(6), QStringLiteral("A//"));

    // Issued by another system: cancelled in the database alone, without asking the middleware.
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.TRANSACAO_RECEBIMENTO"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET ID_CATEGORIA_CTE = 3 WHERE ID_CTE = 6"));
    stub.limparRequisicoes();
    marca({6});
    cancela(QStringLiteral("Frete cobrado em duplicidade"), {});
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/cancela")), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT TO_CHAR(DATA_CANCELAMENTO, 'YYYY') FROM ZORDA_FIS.CTE WHERE ID_CTE = 6")).size() == 4);
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO FROM ZORDA_FIS.CTE WHERE ID_CTE = 6")), QStringLiteral("P"));

    // Only authorised CT-e may be cancelled.
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'D' WHERE ID_CTE = 1"));
    form->Q_Cte.close();
    form->Q_Cte.open();
    marca({1});
    script.expectMessage(TMsgDlgType::mtWarning,
                         QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) 31 pois somente é permitido o cancelamento de "
                                        "CTe Autorizadas! "));
    form->btnCancela->Click();
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

// No transaction of the CT-e cancellation is held while the middleware cancels, nor while it is
// consulted for the date and the cancellation XML: another workstation's write goes through at once.
TEST_F(EdocCTeTest, AnotherSessionWritesWhileTheMiddlewareCancelsACTe) {
  const QString k = QStringLiteral("35261211222333000181570010000000311000000316");
  cte1Autorizado(k);
  OutraSessao outra(path);
  QStringList escritas;
  for (const char* op : {"cancela", "consulta"})
    stub.duranteRequisicao[QStringLiteral("/ManagerAPIWeb/cte/") + QLatin1String(op)] = [&escritas, &outra, op] {
      escritas << QLatin1String(op) + QStringLiteral(":") + outra.escreve(QLatin1String(op));
    };
  ScriptedMessages script;
  cancelaCTe1(script, {});
  EXPECT_EQ(script.verify(), QString());
  ASSERT_FALSE(escritas.isEmpty());
  EXPECT_EQ(escritas.first(), QStringLiteral("cancela:"));
  for (const QString& e : escritas)
    EXPECT_TRUE(e.endsWith(u':')) << e.toStdString();
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT SITUACAO || '/' || NUMERO_PROTOCOLO_CANCELAMENTO FROM ZORDA_FIS.CTE"
                                                " WHERE ID_CTE = 1")),
            QStringLiteral("C/9") + k.right(14));
}

// An accepted answer whose record fails (a protocol longer than its column) is shown once the
// transaction that ran the package again is rolled back: another workstation writes while the user
// reads the error, and the CT-e stays in processing for "Resolve".
TEST_F(EdocCTeTest, TheErrorOfAFailingRecordIsShownWithNothingHeld) {
  const QString k = QStringLiteral("35261211222333000181570010000000311000000316");
  cte1Autorizado(k);
  stub.responderCom(QStringLiteral("/ManagerAPIWeb/cte/cancela"), QStringLiteral("1352612345678901234567890") + stub.delimitador +
                                                                      QStringLiteral("135") + stub.delimitador +
                                                                      QStringLiteral("Evento registrado e vinculado a CT-e"));
  OutraSessao outra(path);
  QString escrita = QStringLiteral("o erro não foi mostrado");
  const QString erro = QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho no"
                                      " campo \"Progresso\" !");
  ScriptComAcao script;
  script.duranteMensagem(erro, [&] { escrita = outra.escreve(QStringLiteral("erro")); });
  cancelaCTe1(script, {erro});
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(escrita, QString());
  EXPECT_EQ(committedValue(path, QStringLiteral("SELECT SITUACAO || '/' || NUMERO_PROTOCOLO_CANCELAMENTO FROM ZORDA_FIS.CTE"
                                                " WHERE ID_CTE = 1")),
            QStringLiteral("P/"));
}

TEST_F(EdocCTeTest, CargoInsuranceEndorsement) {
  zorda::edoc::testing::StubAverbacaoATM atm;
  qputenv("ZORDA_ATM_ENDERECO", atm.endereco().toUtf8());
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.SEGURADORA (ID_SEGURADORA, NOME, UTILIZA_WEB_SERVICE, CODIGO_ATM, USUARIO_WEB_SERVICE,"
                      " SENHA_WEB_SERVICE, BO_ENVIAR_AVERBACAO_PENDENTE, NUMERO_DIA_ENVIO) VALUES (1, 'Seguradora', 1, '77', 'atm',"
                      " 'senha-atm', 1, 30)"));
  // CT-e 36 to 39 authorised today, 40 cancelled with its endorsement's cancellation pending.
  const auto chaveSeguro = [](int n) {
    return zorda::rotinas::MontaChaveAcesso(
        {QStringLiteral("35"), QDate::currentDate(), QStringLiteral("11222333000181"), 57, 1, n, 1, QString::number(n)});
  };
  for (int n = 36; n <= 40; ++n) {
    const QString k = chaveSeguro(n);
    cte(n, n, n == 40 ? QStringLiteral("C") : QStringLiteral("A"), 1, QStringLiteral("CTe"), 1, 100, 0);
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k, ARQUIVO_CTE = :x, XML_CANCELAMENTO = :c, DATA_EMISSAO = SYSDATE"
                        " WHERE ID_CTE = :i"),
         {{QStringLiteral("k"), k}, {QStringLiteral("x"), QStringLiteral("<cteProc><infCte Id=\"CTe") + k + QStringLiteral("\"/></cteProc>")},
          {QStringLiteral("c"), QStringLiteral("<procEventoCTe><chCTe>") + k + QStringLiteral("</chCTe></procEventoCTe>")},
          {QStringLiteral("i"), n}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, ID_SEGURADORA, SITUACAO_AVERBACAO,"
                        " XML_RETORNO_AVERBACAO) VALUES (:i, :i, 4, 1, 'P', :x)"),
         {{QStringLiteral("i"), n}, {QStringLiteral("x"), n == 40 ? QVariant(QStringLiteral("<Response/>")) : QVariant()}});
  }
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE (ID_MDFE, SITUACAO_MDFE) VALUES (1, 'A')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, ID_CTE) VALUES (1, 1, 36)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE) VALUES (1, 1)"));
  atm.desfechoPorNumero = {{37, zorda::edoc::testing::StubAverbacaoATM::Desfecho::Teste},
                           {38, zorda::edoc::testing::StubAverbacaoATM::Desfecho::ErroJaAverbado},
                           {39, zorda::edoc::testing::StubAverbacaoATM::Desfecho::Erro}};
  const auto seguro = [&](int id) {
    return valor(QStringLiteral("SELECT SITUACAO_AVERBACAO || '/' || NUMERO_AVERBACAO || '/' || TO_CHAR(DATA_AVERBACAO,"
                                " 'DD/MM/YYYY HH24:MI:SS') FROM ZORDA_FIS.CTE_SEGURO WHERE ID_CTE = %1").arg(id));
  };
  const auto marca = [&](const QList<int>& marcados) {
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    for (int id : marcados) {
      ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), id));
      form->Q_Cte.edit();
      form->Q_Cte.fieldByName(QStringLiteral("SEL")).setValue(1);
      form->Q_Cte.post();
    }
  };
  chave(15, {36, 37, 38, 39, 40});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    marca({36, 37, 38, 39});
    form->btnAverbarSeguroManual->Click();
    EXPECT_EQ(seguro(36), QStringLiteral("A/AV00000036/20/12/2026 11:15:00"));
    EXPECT_EQ(seguro(37), QStringLiteral("A/AV00000037/20/12/2026 11:15:00"));
    EXPECT_EQ(seguro(38), QStringLiteral("A/AV00000038/20/12/2026 11:15:00"));
    EXPECT_EQ(seguro(39), QStringLiteral("P//"));
    // The pending cancellation of CT-e 40 went too, and is stored as the endorsement's cancellation.
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO_AVERBACAO FROM ZORDA_FIS.CTE_SEGURO WHERE ID_CTE = 40")), QStringLiteral("C"));
    const QStringList log = form->RichProgresso->Lines();
    for (const char* l : {"Iniciando processo de Averbação Seguro CTe...",
                          "Averbação Seguro. CTe 36 Averbado com Sucesso! Protocolo Averbação: AV00000036",
                          "Averbação Seguro. CTe 37 Averbado com Sucesso! Protocolo Averbação: AV00000037",
                          "Averbação Seguro. CTe 39. Erro: 104 | Usuario sem permissao para averbar",
                          "Averbação Seguro. CTe 40 Cancelamento Averbação com Sucesso! Protocolo Averbação: AV00000040"})
      EXPECT_TRUE(log.contains(QString::fromUtf8(l))) << l << "\n" << log.join(u'\n').toStdString();
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("senha-atm")));
    // The envelope: RPC call of averbaCTe20 with the login and the authorised XML.
    ASSERT_EQ(atm.requisicoes().size(), 5);
    const auto primeiro = atm.requisicoes().first();  // a copy: the list is returned by value
    EXPECT_EQ(primeiro.header("SOAPAction"), QByteArray("\"urn:ATMWebSvr#averbaCTe20\""));
    EXPECT_EQ(primeiro.header("Content-Type"), QByteArray("text/xml; charset=ISO-8859-1"));
    EXPECT_TRUE(primeiro.body.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")) << primeiro.body.toStdString();
    const QString corpo = QString::fromLatin1(primeiro.body);
    for (const char* parte : {"averbaCTe20", "urn:ATMWebSvr", ">atm</usuario>", ">senha-atm</senha>", ">77</codatm>",
                              "&lt;cteProc&gt;&lt;infCte Id="})
      EXPECT_TRUE(corpo.contains(QString::fromUtf8(parte))) << parte << "\n" << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("CTe") + chaveSeguro(36))) << corpo.toStdString();
    // The MDF-e carrying CT-e 36 declares its number once; the CT-e the run was given are ticked, 40 is not.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) || '/' || MAX(NUMERO_AVERBACAO) FROM ZORDA_FIS.MDFE_SEGURO_AVERBACAO")),
              QStringLiteral("1/AV00000036"));
    ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), 40));
    EXPECT_EQ(form->Q_Cte.fieldByName(QStringLiteral("SEL")).asInteger(), 0);
    ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), 36));
    EXPECT_EQ(form->Q_Cte.fieldByName(QStringLiteral("SEL")).asInteger(), 1);
    marca({36});
    form->btnAverbarSeguroManual->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.MDFE_SEGURO_AVERBACAO")), QStringLiteral("1"));

    // Cancelled: the endorsement is cancelled and leaves the MDF-e; a blank answer date stores the server's.
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'C' WHERE ID_CTE = 36"));
    atm.data.clear();
    atm.hora.clear();
    form->Q_Cte.close();
    form->Q_Cte.open();
    marca({36});
    form->btnAverbarSeguroManual->Click();
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO_AVERBACAO FROM ZORDA_FIS.CTE_SEGURO WHERE ID_CTE = 36")), QStringLiteral("C"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.MDFE_SEGURO_AVERBACAO")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT TO_CHAR(DATA_CANCELAMENTO, 'YYYY') FROM ZORDA_FIS.CTE_SEGURO WHERE ID_CTE = 36")).size(), 4);
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
  qunsetenv("ZORDA_ATM_ENDERECO");
}

TEST_F(EdocCTeTest, VoidingARangeOfTheIssuer) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET CODIGO_ENTIDADE = ID_ENTIDADE + 5000"));
  for (int e : {100, 101})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE,"
                        " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (:e, 'Transp', :e, 1)"),
         {{QStringLiteral("e"), e}});
  chave(15, {1});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    script.expectModal(QStringLiteral("TF_Inutilizacao_CTe"), [&](TForm& f) {
      auto& d = static_cast<TF_Inutilizacao_CTe&>(f);
      // The company's own issuer is preset (entity 100 has the company's CNPJ).
      EXPECT_EQ(d.edtEmitente->Text(), QStringLiteral("5100"));
      EXPECT_EQ(d.lblEmitente->text(), QStringLiteral("Entidade 100"));
      const double primeiro = d.idInutilizacao();
      EXPECT_GT(primeiro, 0);
      const auto digita = [&](const QString& ini, const QString& fim, const QString& motivo) {
        d.edtSerie->setText(QStringLiteral("1"));
        d.edtFaixaInicial->setText(ini);
        d.edtFaixaFinal->setText(fim);
        d.edtMotivo->setText(motivo);
        script.expectMessage(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), mrYes);
      };
      // Fourteen characters are refused; equal numbers are a range.
      digita(QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("quatorze chars"));
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
      d.B_Grava->click();
      EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/inutiliza")), 0);
      digita(QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("Numeracao pulada na serie"));
      script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Inutilizacao de numero homologado,Faixa de numeracao inutilizada"));
      d.B_Grava->click();
      EXPECT_EQ(valor(QStringLiteral("SELECT ID_CTE_INUTILIZACAO || '/' || SERIE || '/' || NUMERO_INICIAL || '/' || NUMERO_FINAL ||"
                                     " '/' || CODIGO_EMPRESA || '/' || ID_ENTIDADE_EMIT || '/' || NUMERO_PROTOCOLO FROM ZORDA_FIS.CTE_INUTILIZACAO")),
                QString::number(qint64(primeiro)) + QStringLiteral("/1/40/40/1/100/135260000054321"));
      EXPECT_EQ(d.Q_Inutilizacoes.recordCount(), 1);
      // The form the middleware received: every value encoded, and the six lines again as "arquivo".
      QList<QPair<QString, QString>> campos;
      QByteArray cookie;
      for (const auto& r : stub.requisicoes())
        if (r.path == QLatin1String("/ManagerAPIWeb/cte/inutiliza")) {
          campos = StubManagerEdoc::camposForm(r);
          cookie = r.header("Cookie");
        }
      const QString ano = QString::number(QDate::currentDate().year() % 100);
      EXPECT_EQ(campos, (QList<QPair<QString, QString>>{
                            {QStringLiteral("Ano"), ano},
                            {QStringLiteral("cnpj"), kCnpjEmitente},
                            {QStringLiteral("Serie"), QStringLiteral("1")},
                            {QStringLiteral("CTIni"), QStringLiteral("40")},
                            {QStringLiteral("CTFin"), QStringLiteral("40")},
                            {QStringLiteral("Justificativa"), QStringLiteral("Numeracao pulada na serie")},
                            {QStringLiteral("arquivo"), QStringLiteral("Ano=") + ano + QStringLiteral("\r\ncnpj=") + kCnpjEmitente +
                                                            QStringLiteral("\r\nSerie=1\r\nCTIni=40\r\nCTFin=40\r\n"
                                                                           "Justificativa=Numeracao pulada na serie\r\n")}}));
      EXPECT_TRUE(cookie.contains("cnpj=" + kCnpjEmitente.toLatin1())) << cookie.toStdString();
      // A second voiding needs the issuer confirmed again.
      EXPECT_EQ(d.emitente(), 0);
      digita(QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("Numeracao pulada na serie"));
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("O Emitente deve ser preenchido!"));
      d.B_Grava->click();
      d.Close();
    });
    form->btnInutiliza->Click();
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, FSDABatchAndACancellationFoundByResolve) {
  // The CT-e made in normal emission goes out in FS-DA under the key with its emission form 5, the
  // text's tpEmis.
  const QString k0 = QStringLiteral("35261211222333000181570010000000311000000316");
  QString base = k0.left(43);
  base[34] = u'5';
  const QString k1 = base + zorda::rotinas::DigitoChaveAcesso(base);
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k, CODIGO_NUMERICO = SUBSTR(:k, 36, 8), VERSAO_MODAL = '4.00' WHERE ID_CTE = 1"), {{QStringLiteral("k"), k0}});
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE = 2"));
  chave(15, {1, 2});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    // FS-DA: the text carries the contingency, the answer "REGISTRADA" with 999 leaves the CT-e in
    // processing with the reason and date written, and the log line is green.
    form->ComboBoxMotivoContingencia->setItems({QStringLiteral("Falha SEFAZ")});
    form->ComboBoxMotivoContingencia->setItemIndex(0);
    form->comboModo->setItemIndex(1);
    stub.respostaPorChave[k1] = {StubManagerEdoc::Desfecho::FsdaRegistrada, QString()};
    form->btnEnviaClick(form->btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '/' || FORMA_EMISSAO || '/' || CONTINGENCIA_JUSTIFICATIVA || '/' ||"
                                   " DECODE(CONTINGENCIA_DATA, NULL, 'sem data', 'com data') FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
              QStringLiteral("P/5/Falha SEFAZ/com data"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")).contains(
        QStringLiteral("\r\ntpEmis_15=5\r\n")));
    EXPECT_TRUE(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")).contains(
        QStringLiteral("\r\nxJust_603=Falha SEFAZ\r\n")));
    EXPECT_TRUE(form->RichProgresso->Lines().contains(QStringLiteral("CTe: 31 : Resultado: NFe emitida em Contingência FS-DA")))
        << form->RichProgresso->Lines().join(u'\n').toStdString();

    // The middleware says the CT-e was cancelled: "Resolve" records it with the package's cancellation.
    stub.documentos[k1][QStringLiteral("situacao")] = QStringLiteral("CANCELADA");
    stub.documentos[k1][QStringLiteral("dtCancelamento")] = QStringLiteral("20/12/2026 09:00:00");
    stub.documentos[k1][QStringLiteral("xmlctecancelamento")] =
        QStringLiteral("<![CDATA[<procEventoCTe><chCTe>") + k1 + QStringLiteral("</chCTe></procEventoCTe>]]>");
    form->comboModo->setItemIndex(0);
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    ASSERT_TRUE(form->Q_Cte.locate(QStringLiteral("ID_CTE"), 1));
    form->Q_Cte.edit();
    form->Q_Cte.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_Cte.post();
    form->btnResolveClick(form->btnResolve);
    EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO || '/' || TO_CHAR(DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') || '/' ||"
                                   " XML_CANCELAMENTO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
              QStringLiteral("C/20/12/2026 09:00:00/<procEventoCTe><chCTe>") + k1 + QStringLiteral("</chCTe></procEventoCTe>"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ZORDA.PKG_RPL.IS_REPLICATION_MODE FROM DUAL")), QStringLiteral("0"));
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, DenialAndTheFSDAContingencyColumns) {
  abre();
  // A denial commits 'G' inside the replication calls, then the package's denial.
  form->setarSituacaoCTeDenegado(1);
  EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")), QStringLiteral("G"));
  EXPECT_EQ(valor(QStringLiteral("SELECT ZORDA.PKG_RPL.IS_REPLICATION_MODE FROM DUAL")), QStringLiteral("0"));
  // A failing denial reports the database's own message, with the replication mode off again.
  try {
    form->setarSituacaoCTeDenegado(99);
    ADD_FAILURE() << "denial of an unknown CT-e passed";
  } catch (const std::exception& e) {
    EXPECT_TRUE(exceptionText(e).startsWith(QStringLiteral("ORA-20001"))) << exceptionText(e).toStdString();
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT ZORDA.PKG_RPL.IS_REPLICATION_MODE FROM DUAL")), QStringLiteral("0"));
  // FS-DA stamps the server's date and the reason; another mode clears both.
  form->carregarModosCTe();
  form->ComboBoxMotivoContingencia->setItems({QStringLiteral("Falha SEFAZ")});
  form->ComboBoxMotivoContingencia->setItemIndex(0);
  form->comboModo->setItemIndex(1);
  form->setarFormaEmissaoCTe(1, form->formaEmissaoCTe());
  EXPECT_EQ(valor(QStringLiteral("SELECT FORMA_EMISSAO || '/' || CONTINGENCIA_JUSTIFICATIVA || '/' ||"
                                 " DECODE(CONTINGENCIA_DATA, NULL, 'sem data', 'com data') FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
            QStringLiteral("5/Falha SEFAZ/com data"));
  form->comboModo->setItemIndex(2);
  form->setarFormaEmissaoCTe(1, form->formaEmissaoCTe());
  EXPECT_EQ(valor(QStringLiteral("SELECT FORMA_EMISSAO || '/' || CONTINGENCIA_JUSTIFICATIVA || '/' ||"
                                 " DECODE(CONTINGENCIA_DATA, NULL, 'sem data', 'com data') FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
            QStringLiteral("7//sem data"));
}

// The emission form is part of the key: a CT-e sent in FS-DA carries a key with 5 in it (and its own
// check digit), as its text's tpEmis, and the key comes back to form 1 when it returns to typing.
TEST_F(EdocCTeTest, TheEmissionFormGoesIntoTheKey) {
  const QString normal = zorda::rotinas::MontaChaveAcesso({QStringLiteral("51"), QDate(2026, 12, 18), QStringLiteral("48291357000100"),
                                                           57, 1, 31, 1, QStringLiteral("95011")});
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k WHERE ID_CTE = 1"), {{QStringLiteral("k"), normal}});
  abre();
  form->carregarModosCTe();
  form->ComboBoxMotivoContingencia->setItems({QStringLiteral("Falha SEFAZ")});
  form->ComboBoxMotivoContingencia->setItemIndex(0);
  form->comboModo->setItemIndex(1);
  form->setarFormaEmissaoCTe(1, form->formaEmissaoCTe());
  const QString fsda = valor(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1"));
  EXPECT_EQ(fsda.left(34), normal.left(34));
  EXPECT_EQ(fsda.mid(34, 9), QStringLiteral("5") + normal.mid(35, 8));
  EXPECT_TRUE(zorda::rotinas::ChaveAcessoValida(fsda)) << fsda.toStdString();
  form->setarSituacaoCTeDigitacao(1);
  EXPECT_EQ(valor(QStringLiteral("SELECT FORMA_EMISSAO || '/' || CHAVE_ACESSO FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")),
            QStringLiteral("1/") + normal);
}

TEST_F(EdocCTeTest, ExportAndResendOnTheCTeTabCheckTheTickedCTe) {
  chave(15, {1, 2});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    // Both ticked CT-e are still in typing: the CT-e checks refuse them by number.
    script.expectMessage(QStringLiteral("A(s) CTe(s) 31,32 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML "
                                        "de CTes Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->exportarXmlFacade(), EAbort);
    script.expectMessage(QStringLiteral("Para a(s) cte(s) 31,32 selecionada(s) não é permitido envio de email! Somente é permitido "
                                        "enviar e-mail de CTes Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->reenviarEmailFacade(), EAbort);
    // Authorised, the resend asks for the CT-e and, answered No, sends nothing.
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET SITUACAO = 'A' WHERE ID_CTE IN (1, 2)"));
    stub.limparRequisicoes();
    script.expectMessage(QStringLiteral("Deseja reenviar o email da CTe?"), mrNo);
    form->reenviarEmailFacade();
    EXPECT_EQ(pedidos(QStringLiteral("/ManagerAPIWeb/cte/email")), 0);
    EXPECT_TRUE(form->btnReenvia->isEnabled());
  });
  abre()->gerenciarCTe();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(EdocCTeTest, TripRemarksAreCheckedAndStoredOnTheSelectedCTe) {
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET OBSERVACOES_GERAIS = 'Antes ' || ID_CTE"));
  chave(14, {10});
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    ASSERT_TRUE(form->btnObservacoesViagem->isVisibleTo(form));
    EXPECT_FALSE(form->btnObservacoesRomaneio->isVisibleTo(form));
    // CT-e 4 is in 'P': ticked beside CT-e 1 the selection is refused.
    ASSERT_TRUE(form->Q_Viagem.locate(QStringLiteral("ID_CTE"), 4));
    form->Q_Viagem.edit();
    form->Q_Viagem.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_Viagem.post();
    script.expectMessage(TMsgDlgType::mtWarning,
                         QString::fromUtf8("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!"));
    EXPECT_THROW(form->btnObservacoesViagem->Click(), EAbort);
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Selecione um conhecimento para prosseguir!"));
    EXPECT_THROW(form->btnObservacoesViagem->Click(), EAbort);
    ASSERT_TRUE(form->Q_Viagem.locate(QStringLiteral("ID_CTE"), 1));
    form->Q_Viagem.edit();
    form->Q_Viagem.fieldByName(QStringLiteral("SEL")).setValue(1);
    form->Q_Viagem.post();
    script.expectModal(QStringLiteral("TF_eDocObservacao"), [&](TForm& f) {
      auto& dialogo = static_cast<TF_eDocObservacao&>(f);
      EXPECT_EQ(form->Q_Observacoes.recordCount(), 1);
      EXPECT_EQ(form->Q_Observacoes.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("ct"));
      EXPECT_EQ(dialogo.DBMemo1->Text(), QStringLiteral("Antes 1"));
      dialogo.DBMemo1->setText(QStringLiteral("Frete CIF"));
      dialogo.B_Grava->Click();
    });
    form->btnObservacoesViagem->Click();
  });
  abre()->gerenciarViagem();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT OBSERVACOES_GERAIS FROM ZORDA_FIS.CTE WHERE ID_CTE = 1")), QStringLiteral("Frete CIF"));
  EXPECT_EQ(valor(QStringLiteral("SELECT OBSERVACOES_GERAIS FROM ZORDA_FIS.CTE WHERE ID_CTE = 4")), QStringLiteral("Antes 4"));
}

TEST_F(EdocCTeTest, RemarksOfTheLoadAndOfItsTripShowEachDocumentAlone) {
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = 700"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'Da nota' WHERE ID_NOTA_FISCAL = 700"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET OBSERVACOES_GERAIS = 'Do CTe'"));
  chave(14, {900});
  ScriptedMessages script;
  const auto mostra = [&](TButton* botao, const QString& tipo, const QString& texto) {
    script.expectModal(QStringLiteral("TF_eDocObservacao"), [&, tipo, texto](TForm& f) {
      auto& dialogo = static_cast<TF_eDocObservacao&>(f);
      EXPECT_EQ(form->Q_Observacoes.recordCount(), 1);
      EXPECT_EQ(form->Q_Observacoes.fieldByName(QStringLiteral("TIPO")).asString(), tipo);
      EXPECT_EQ(dialogo.DBMemo1->Text(), texto);
      dialogo.B_Sair->Click();
    });
    botao->Click();
  };
  script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
    mostra(form->btnObservacoesRomaneio, QStringLiteral("ns"), QStringLiteral("Da nota"));
    form->PageControl1->setActivePage(form->TabSheetViagem);
    form->PageControl1Change(form->PageControl1);
    // Only CT-e 1 ticked.
    for (int id : {2, 3}) {
      ASSERT_TRUE(form->Q_Viagem.locate(QStringLiteral("ID_CTE"), id));
      form->Q_Viagem.edit();
      form->Q_Viagem.fieldByName(QStringLiteral("SEL")).setValue(0);
      form->Q_Viagem.post();
    }
    mostra(form->btnObservacoesViagem, QStringLiteral("ct"), QStringLiteral("Do CTe"));
    form->PageControl1->setActivePage(form->TabSheetRomaneio);
    form->PageControl1Change(form->PageControl1);
    EXPECT_TRUE(form->btnObservacoesRomaneio->isVisibleTo(form));
    mostra(form->btnObservacoesRomaneio, QStringLiteral("ns"), QStringLiteral("Da nota"));
  });
  abre()->gerenciarRomaneio();
  EXPECT_EQ(script.verify(), QString());
}


namespace {
QString chaveCTe(int numero) { return QStringLiteral("3520121122233300018157001%1").arg(numero, 19, 10, QLatin1Char('0')); }
const QString kRecusaCTe = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
}  // namespace

// "Imprime" and "Preview" on the CT-e tab: what the middleware receives, the files opened, the
// messages and the hand-over to the conference reports.
class EdocCTeImpressaoTest : public EdocCTeTest {
 protected:
  void SetUp() override {
    EdocCTeTest::SetUp();
    for (int id : {1, 2, 4, 5})
      exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET CHAVE_ACESSO = :k WHERE ID_CTE = :i"),
           {{QStringLiteral("k"), chaveCTe(30 + id)}, {QStringLiteral("i"), id}});
    // 32 typed in paper contingency (FS-DA).
    exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET FORMA_EMISSAO = 5 WHERE ID_CTE = 2"));
    zorda::framework::relogioLocal = [] { return QDateTime(QDate(2026, 12, 18), QTime(9, 8, 7)); };
  }
  void TearDown() override {
    zorda::framework::relogioLocal = [] { return QDateTime::currentDateTime(); };
    EdocCTeTest::TearDown();
  }
  // The CT-e tab with every row ticked (31 typed, 32 FS-DA, 34 manual in processing, 35 authorised);
  // acao runs on it and its messages are kept.
  void naAba(const std::function<void()>& acao) {
    chave(15, {1, 2, 4, 5});
    ScriptedMessages modal;
    modal.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      form->b_SelecionarTodosClick(form->b_SelecionarTodos);
      stub.limparRequisicoes();
      ScriptedMessages script;
      acao();
      for (const auto& m : script.messages)
        mensagens << m.text;
      log = form->RichProgresso->Lines();
      habilitado = form->btnImprime->isEnabled();
    });
    abre()->gerenciarCTe();
    EXPECT_EQ(modal.verify(), QString());
  }
  QStringList impressoes() const {
    QStringList r;
    for (const auto& q : stub.requisicoes())
      if (q.path.endsWith(QLatin1String("/imprime")) || q.path.endsWith(QLatin1String("/danfe.pdf")))
        r << QString::fromLatin1(q.target);
    return r;
  }
  QString chaveIn(int c) {
    QStringList l;
    auto q = zorda::framework::novaQuery(QStringLiteral("SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = %1 ORDER BY NUMERO").arg(c));
    for (q->open(); !q->eof(); q->next())
      l << q->field(0).asString();
    return l.join(u',');
  }
  QStringList mensagens, log;
  bool habilitado = false;
};

TEST_F(EdocCTeImpressaoTest, PrintSendsRenderedCTeWithoutPrinterNameAndNamesTheOthers) {
  zorda::printing::RecordingLauncher launcher;
  naAba([&] { form->btnImprime->Click(); });
  const auto pedido = [](int n) {
    return QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + chaveCTe(n) +
           QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");
  };
  EXPECT_EQ(impressoes(), (QStringList{pedido(32), pedido(35)}));
  EXPECT_EQ(mensagens, QStringList{QStringLiteral("Os Documentos 31, 34") + kRecusaCTe +
                                   QStringLiteral("\rOS outros Documentos Selecionados foram impressos!")});
  EXPECT_TRUE(launcher.requests.isEmpty());
  EXPECT_TRUE(habilitado);
}

TEST_F(EdocCTeImpressaoTest, AMiddlewareExceptionEndsThePrintAtThatCTeWithoutResultMessage) {
  stub.excecaoImpressaoPorChave.insert(chaveCTe(32), QStringLiteral("Impressora desligada"));
  QString erro;
  naAba([&] {
    try {
      form->btnImprime->Click();
    } catch (const std::exception& e) {
      erro = exceptionText(e);
    }
  });
  EXPECT_TRUE(erro.contains(QStringLiteral("Impressora desligada"))) << erro.toStdString();
  EXPECT_EQ(impressoes().size(), 1);  // 35 is never asked for
  EXPECT_TRUE(mensagens.isEmpty());
  EXPECT_TRUE(habilitado);
}

TEST_F(EdocCTeImpressaoTest, PreviewDownloadsRenderedCTeAndHandsTypedOnesToTheConferenceByCategory) {
  zorda::printing::RecordingLauncher launcher;
  naAba([&] { form->btnPreview->Click(); });
  const auto pdf = [](int n) { return QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + chaveCTe(n) + QStringLiteral("&url=1"); };
  const auto baixa = [](int n) { return QStringLiteral("/arquivos/danfe.pdf?chave=") + chaveCTe(n); };
  EXPECT_EQ(impressoes(), (QStringList{pdf(32), baixa(32), pdf(35), baixa(35)}));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("open"));
  EXPECT_EQ(launcher.requests[0].fileName, zorda::framework::PastaTemporariaPrivada() + QStringLiteral("Dactes18122026090807.pdf"));
  // 31 (electronic) under key 5, 34 (manual category) under key 25.
  EXPECT_EQ(chaveIn(5), QStringLiteral("1"));
  EXPECT_EQ(chaveIn(25), QStringLiteral("4"));
  EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
  EXPECT_TRUE(habilitado);
  EXPECT_EQ(form->contadorFolhaDacte, 0);
}

TEST_F(EdocCTeImpressaoTest, AFailedDownloadIsARedLineNamingTheCTeAndNothingIsMerged) {
  stub.downloadPorChave.insert(chaveCTe(35), zorda::net::testing::StubAnswer::text(200, "<html>erro</html>", "text/html"));
  zorda::printing::RecordingLauncher launcher;
  naAba([&] { form->btnPreview->Click(); });
  EXPECT_TRUE(log.contains(QStringLiteral("Falha no download do documento CT-e 35: o arquivo recebido não é um PDF.")))
      << log.join(u'|').toStdString();
  ASSERT_EQ(launcher.requests.size(), 1);  // 32 alone
}

TEST_F(EdocCTeImpressaoTest, TypedCTeShowTheDacteConferencePerDriverAndManualOnesTheFreightBill) {
  // CT-e 1 (31): two drivers, two components, cargo in unit 01, an NF-e and a paper note, two vehicles;
  // CT-e 4 (34, manual category): one driver, one component, no cargo.
  const char* motoristas[] = {"1, 1, 'Joao Motorista', '12345678909'", "2, 1, 'Jose Segundo', '98765432100'",
                              "3, 4, 'Carlos Manual', '11122233396'"};
  for (const char* m : motoristas)
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (%1)").arg(QLatin1String(m)));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME) VALUES (900, 'Frete peso', 'FRETE PESO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, NOME) VALUES (901, 'Pedagio', 'PEDAGIO')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_COMPONENTE_TRANSPORTE (ID_CTE_COMPONENTE_TRANSPORTE, CODIGO_MATERIAL) VALUES (1, 900)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_COMPONENTE_TRANSPORTE (ID_CTE_COMPONENTE_TRANSPORTE, CODIGO_MATERIAL) VALUES (2, 901)"));
  const char* componentes[] = {"1, 1, 1, 100", "2, 1, 2, 50", "3, 4, 1, 80"};
  for (const char* c : componentes)
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_SERVICO_COMPONENTE (ID_CTE_SERVICO_COMPONENTE, ID_CTE, ID_CTE_COMPONENTE_TRANSPORTE, VALOR)"
                        " VALUES (%1)").arg(QLatin1String(c)));
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET TIPO_CTE = 0 WHERE ID_CTE IN (1, 4)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE, TIPO_MEDIDA, QUANTIDADE)"
                      " VALUES (1, 1, '01', 'PESO BRUTO', 2000)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, SERIE, NUMERO, CHAVE_ACESSO)"
                      " VALUES (1, 1, '1', '81', '35201211222333000181550010000000811123456788')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, SERIE, NUMERO, CNPJ_RETIRADA)"
                      " VALUES (2, 1, '2', '123', '22333444000181')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, UF, TIPO_RODADO, PROPRIETARIO_RNTRC)"
                      " VALUES (1, 1, 'ABC1D23', 'SP', '03', '12345678')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA, UF, TIPO_RODADO, PROPRIETARIO_RNTRC)"
                      " VALUES (2, 1, 'XYZ9K87', 'SP', '00', '12345678')"));
  zorda::printing::RecordingLauncher launcher;
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&] { form->btnPreview->Click(); });
  ASSERT_EQ(dialogos.reportPreviews.size(), 2);
  const auto textos = [](const zorda::printing::ReportPage& p, const char* nome) {
    QStringList l;
    for (const auto* i : p.findAll(QString::fromLatin1(nome)))
      l << i->text;
    return l;
  };
  const auto& dacte = dialogos.reportPreviews[0]->pages;
  ASSERT_EQ(dacte.size(), 2);  // one page per driver
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(textos(dacte[p], "ppLabelDacte"), QStringList{QStringLiteral("DACTE")});
    EXPECT_EQ(textos(dacte[p], "ppDBTextNumero"), QStringList{QStringLiteral("31")});
    EXPECT_EQ(textos(dacte[p], "ppLabelPagina"), QStringList{QStringLiteral("1/%1").arg(p + 1)});
    EXPECT_EQ(textos(dacte[p], "ppLabelTitulo3"), QStringList{QStringLiteral("Valor Fiscal")});
    EXPECT_EQ(textos(dacte[p], "ppDBTextComponente"),
              (QStringList{QStringLiteral("FRETE PESO"), QStringLiteral("PEDAGIO"), QStringLiteral("TARIFA")}));
    // 150,00 over 2 thousand units of "01".
    EXPECT_EQ(textos(dacte[p], "ppDBTextValorComponente"),
              (QStringList{QStringLiteral("100,00"), QStringLiteral("50,00"), QStringLiteral("75,00")}));
    EXPECT_EQ(textos(dacte[p], "ppDBTextQCarga"), QStringList{QStringLiteral("2000,0000")});
    // The NF-e by its key, the paper note by series and number with its CNPJ.
    EXPECT_EQ(textos(dacte[p], "ppDBTextDescDocNFe"),
              QStringList{QStringLiteral("CHAVE: 35201211222333000181550010000000811123456788 NF 000000081")});
    EXPECT_EQ(textos(dacte[p], "ppDBTextDescNF"), QStringList{QStringLiteral("2/123")});
    EXPECT_EQ(textos(dacte[p], "ppDBTextTIPO_VEICULO"), (QStringList{QStringLiteral("Tração"), QStringLiteral("Reboque")}));
  }
  EXPECT_EQ(textos(dacte[0], "ppDBTextMotorista"), QStringList{QStringLiteral("Joao Motorista")});
  EXPECT_EQ(textos(dacte[0], "ppDBTextCpfMotorista"), QStringList{QStringLiteral("123.456.789-09")});
  EXPECT_EQ(textos(dacte[1], "ppDBTextMotorista"), QStringList{QStringLiteral("Jose Segundo")});
  // The manual bill after the conference; its header is the preview's third: "1/3".
  const auto& rct = dialogos.reportPreviews[1]->pages;
  ASSERT_EQ(rct.size(), 1);
  EXPECT_EQ(textos(rct[0], "ppLabelCT"), QStringList{QStringLiteral("CT")});
  EXPECT_EQ(textos(rct[0], "ppDBTextNumero"), QStringList{QStringLiteral("34")});
  EXPECT_EQ(textos(rct[0], "ppLabelPagina"), QStringList{QStringLiteral("1/3")});
  EXPECT_EQ(textos(rct[0], "ppDBTextValorComponente"), (QStringList{QStringLiteral("80,00"), QStringLiteral("0,00")}));
  EXPECT_TRUE(textos(rct[0], "ppDBTextQCarga").join(QString()).isEmpty());
  EXPECT_EQ(form->contadorFolhaDacte, 3);
  // A page laid out again (as the preview window does while the user browses) counts on until the next
  // preview resets the counter.
  const auto denovo = form->ppRCT->generate();
  ASSERT_EQ(denovo.pages.size(), 1);
  EXPECT_EQ(textos(denovo.pages[0], "ppLabelPagina"), QStringList{QStringLiteral("1/4")});
}

TEST_F(EdocCTeImpressaoTest, TheDacteConferenceNamesThePartiesDocumentsAndTheTakerByItsRole) {
  // CT-e 1 (31): a company sends to a person; the taker (role 3, the recipient) has a registry row of
  // its own, whose place the taker block keeps while the party data are the recipient's.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (1, 1, 'Joao Motorista', '12345678909')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, INSCRICAO_ESTADUAL, CIDADE, UF, CEP)"
                      " VALUES (9101, 'Frigorifico Remetente', 'J', '11222333000181', '111222333', 'Jundiai', 'SP', '13200-000')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, INSCRICAO_ESTADUAL, FONE, ENDERECO,"
                      " NUMERO, BAIRRO, CIDADE, UF, CEP)"
                      " VALUES (9102, 'Maria Destinataria', 'F', '98765432100', 'ISENTO', '1133334444', 'Rua Um', '10', 'Centro',"
                      " 'Campinas', 'SP', '13010-000')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, INSCRICAO_ESTADUAL, CIDADE, UF, CEP)"
                      " VALUES (9103, 'Tomador Proprio', 'J', '55666777000181', '999888777', 'Santos', 'SP', '11010-000')"));
  exec(QStringLiteral("UPDATE ZORDA_FIS.CTE SET REMETENTE_ID_ENTIDADE = 9101, DESTINATARIO_ID_ENTIDADE = 9102,"
                      " TOMADOR_ID_ENTIDADE = 9103, TOMADOR_PAPEL = 3, ICMS_CST = '00' WHERE ID_CTE = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO) VALUES ('000', 'Tributada integralmente')"));
  zorda::printing::RecordingLauncher launcher;
  zorda::printing::ScriptedPrintDialogs dialogos;
  naAba([&] { form->btnPreview->Click(); });
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  ASSERT_EQ(dialogos.reportPreviews[0]->pages.size(), 1);
  const auto& p = dialogos.reportPreviews[0]->pages[0];
  const auto texto = [&](const char* nome) {
    const auto itens = p.findAll(QString::fromLatin1(nome));
    return itens.size() == 1 ? itens[0]->text : QStringLiteral("<%1 itens>").arg(itens.size());
  };
  EXPECT_EQ(texto("ppDBTextRemetenteCnpj"), QStringLiteral("11.222.333/0001-81"));
  EXPECT_EQ(texto("ppDBTextDestinatarioCnpj"), QStringLiteral("987.654.321-00"));
  // Role 3: the taker's own document and place, the recipient's registration, phone and street.
  EXPECT_EQ(texto("ppDBTextTomadorCnpj"), QStringLiteral("55.666.777/0001-81"));
  EXPECT_EQ(texto("ppDBTextTomadorIe"), QStringLiteral("ISENTO"));
  EXPECT_EQ(texto("ppDBTextTomadorFone"), QStringLiteral("1133334444"));
  EXPECT_EQ(texto("ppDBTextTomadorEndereco"), QStringLiteral("Rua Um"));
  EXPECT_EQ(texto("ppDBTextTomadorBairro"), QStringLiteral("Centro"));
  EXPECT_EQ(texto("ppDBTextTomadorMunicipio"), QStringLiteral("Santos"));
  EXPECT_EQ(texto("ppDBTextTomadorCep"), QStringLiteral("11010-000"));
  EXPECT_EQ(texto("ppDBTextCst"), QStringLiteral("(00) Tributada integralmente"));
}

// The CT-e screens read the company's certificate as the load's manager does: its expiry date beside
// "Data Certificado", no warning for a far date.
TEST_F(EdocCTeTest, CTeAndTripScreensShowTheCertificatesExpiry) {
  chave(14, {10});
  chave(15, {1});
  abre();
  const std::pair<const char*, std::function<void()>> entradas[] = {{"gerenciarViagem", [this] { form->gerenciarViagem(); }},
                                                                    {"gerenciarCTe", [this] { form->gerenciarCTe(); }}};
  for (const auto& [nome, entrada] : entradas) {
    SCOPED_TRACE(nome);
    stub.server().clearRequests();
    form->lblInfoDataCertificado->setText(QString());
    ScriptedMessages script;
    QString data, aviso;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) {
      data = form->lblInfoDataCertificado->text();
      aviso = form->lblInfoCertificado->text();
    });
    entrada();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(data, QStringLiteral("31/12/2099 23:59:59"));
    EXPECT_EQ(aviso, QString());
    bool pedido = false;
    for (const auto& r : stub.requisicoes())
      pedido = pedido || r.target.startsWith("/ManagerAPIWeb/cte/modo?GETVENCIMENTOCERTIFICADO&Grupo=");
    EXPECT_TRUE(pedido);
  }
}

EDOC_TEST_MAIN
