// The inbound invoice header editor: the screen by situation, Grava closing only open invoices, the
// editor opened by the list's Novo and Altera, the audit row of a number change, the cost distribution
// of "Fin&anceiro".
#include "inboundtest.h"

#include <QApplication>

namespace {

class EditorTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    abreLista();
  }
  // Entry CFOPs of the three kinds; supplier 12 of another state (SP), 13 from abroad.
  void naturezas() {
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
         " VALUES (1102, 'Compra para comercialização', 'E', 'DE')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
         " VALUES (2102, 'Compra de outro estado', 'E', 'FE')");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, TIPO_NATUREZA)"
         " VALUES (3102, 'Compra do exterior', 'E', 'EI')");
    fornecedor(12, "Granja Paulista Ltda", "22333444000181", 1);
    fornecedor(13, "Importadora Andina SA", "00000000000000", 1);
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET UF = 'SP' WHERE CODIGO_FORNECEDOR = 12");
    exec("UPDATE ZORDA_MAT.FORNECEDOR SET UF = 'EX' WHERE CODIGO_FORNECEDOR = 13");
  }
  // One typed tax line of the invoice with the CFOP.
  // The item grid's tax value column as its header reads ("band / title").
  QString tituloValorImposto() {
    auto* g = editor()->grdItens;
    return g->model()->headerData(g->columnOfField(QStringLiteral("VALOR_ICMS_NFE")), Qt::Horizontal, Qt::DisplayRole).toString();
  }
  void linhaTributacao(int id, int seq, int cfop) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,"
                        " IMPOSTO_CREDITADO, ORIGEM) VALUES (%1, %2, 1, 3, %3, 100, 0, 0, 'M')")
             .arg(id).arg(seq).arg(cfop));
  }
};

TEST_F(EditorTest, TelaPorSituacao) {
  const struct {
    const char* situacao;
    const char* legenda;
    bool botaoFecha;
    bool protocolo;
    bool grava;
  } casos[] = {{"A", "&Fechar Nota", true, false, true}, {"D", "&Fechar Nota", true, false, true},
               {"V", "&Fechar Nota", true, false, true}, {"F", "&Reabrir Nota", true, true, true},
               {"C", "&Reabrir Nota", false, false, true}, {"R", "&Reabrir Nota", false, false, true},
               {"O", "&Fechar Nota", false, false, false}};
  int seq = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.situacao);
    nota(++seq, {QStringLiteral("SITUACAO='%1'").arg(QLatin1String(c.situacao))});
    posiciona(seq);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    EXPECT_EQ(d->b_conferir_nota->Caption(), QLatin1String(c.legenda));
    EXPECT_EQ(d->b_conferir_nota->isEnabled(), c.botaoFecha);
    EXPECT_EQ(d->b_Protocolo->isEnabled(), c.protocolo);
    EXPECT_EQ(d->B_Grava->isEnabled(), c.grava);
    EXPECT_EQ(d->b_baixar->isEnabled(), QLatin1String(c.situacao) == QLatin1String("V"));
    const bool aberta = QLatin1String(c.legenda) == QLatin1String("&Fechar Nota") && QLatin1String(c.situacao) != QLatin1String("O");
    EXPECT_EQ(d->DBEdtEspecie->isReadOnly(), !aberta);
    // Awaiting analysis: only items and the conference stay reachable.
    const bool analise = QLatin1String(c.situacao) == QLatin1String("O");
    for (TTabSheet* t : {d->TS_Impostos, d->TS_Financeiro, d->TS_Anexos})
      EXPECT_EQ(d->PageControl1->isTabEnabled(d->PageControl1->indexOf(t)), !analise) << t->Caption().toStdString();
    for (TTabSheet* t : {d->TS_Itens, d->TS_Conferencia})
      EXPECT_TRUE(d->PageControl1->isTabEnabled(d->PageControl1->indexOf(t)));
    if (analise) {
      EXPECT_TRUE(d->b_EnviarAnalise->isEnabled());
    }
  }
}

// The number row by the system settings: the complement number, the document field and the "a"
// between them, which shows only when both do.
TEST_F(EditorTest, NumeroDocumentoEComplementoPelasConfiguracoes) {
  nota(15);
  const struct {
    int complemento, documento;
    bool campoComplemento, rotulo, campoDocumento;
  } casos[] = {{0, 0, false, false, false}, {1, 0, true, false, false}, {0, 1, false, false, true}, {1, 1, true, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.complemento).arg(c.documento).toStdString());
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET VISUALIZA_NUMERO_COMPLEMENTO = %1, DOCUMENTO_NOTA_ENTRADA = %2")
             .arg(c.complemento).arg(c.documento));
    posiciona(15);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    EXPECT_EQ(d->DBEdtNumeroComplemento->isVisibleTo(d), c.campoComplemento);
    EXPECT_EQ(d->lblA->isVisibleTo(d), c.rotulo);
    EXPECT_EQ(d->DBEdtDocumento->isVisibleTo(d), c.campoDocumento);
  }
}

TEST_F(EditorTest, GravaFechaSoNotasAbertas) {
  // 21 open with a mandatory divergence: the check and then the close run before the save.
  nota(21, {QStringLiteral("VALOR_TOTAL=150")});
  posiciona(21);
  preparaEditor();
  q().edit();
  q().fieldByName(QStringLiteral("OBSERVACOES")).setAsString(QStringLiteral("conferida"));
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) {});
    script.expectModal(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) {});
    script.expectMessage(TMsgDlgType::mtConfirmation,
                         QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"), mrYes);
    editor()->B_GravaClick(editor()->B_Grava);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(coluna(21, "SITUACAO") + coluna(21, "OBSERVACOES"), QStringLiteral("Dconferida"));
  EXPECT_EQ(editor()->Tipo_Operacao, QStringLiteral("I"));

  // 22 closed: saved as it is, no close.
  nota(22, {QStringLiteral("SITUACAO='F'")});
  posiciona(22);
  preparaEditor();
  q().edit();
  q().fieldByName(QStringLiteral("OBSERVACOES")).setAsString(QStringLiteral("arquivada"));
  editor()->Tipo_Operacao = QStringLiteral("N");
  {
    ScriptedMessages script;
    editor()->B_GravaClick(editor()->B_Grava);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(coluna(22, "SITUACAO") + coluna(22, "OBSERVACOES"), QStringLiteral("Farquivada"));
  EXPECT_EQ(editor()->Tipo_Operacao, QStringLiteral("N"));
}

// Divergences found while importing make the next show open on "Conferência"; that show clears the
// flag, so the show after it opens on the items again.
TEST_F(EditorTest, DivergenciaDaImportacaoAbreConferenciaUmaVez) {
  nota(23);
  posiciona(23);
  editor()->encontrouDivergencia = true;
  preparaEditor();
  EXPECT_EQ(editor()->PageControl1->ActivePage(), editor()->TS_Conferencia);
  EXPECT_FALSE(editor()->encontrouDivergencia);
  preparaEditor();
  EXPECT_EQ(editor()->PageControl1->ActivePage(), editor()->TS_Itens);
}

TEST_F(EditorTest, NovoEAlteraPelaLista) {
  nota(31, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2"), QStringLiteral("CODIGO_CLIENTE=20"), QStringLiteral("CODIGO_FORNECEDOR=NULL")});
  posiciona(31);
  setImportandoXML(true);
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
      // A return: the partner field is the client's; the company and entry date are locked.
      EXPECT_EQ(d.lblParceiro->text(), QStringLiteral("Cliente"));
      EXPECT_EQ(d.DBEdtCodigoParceiro->Text(), QStringLiteral("20"));
      EXPECT_FALSE(d.DBEdtCodigoEmpresa->isEnabled());
      EXPECT_EQ(d.PageControl1->ActivePage(), d.TS_Itens);
      d.PageControl1->setActivePage(d.TS_Conferencia);
      d.PageControl1Change(d.PageControl1);
      EXPECT_TRUE(d.Q_DivergenciaRecepcaoFisica.isActive());
    });
    lista->B_Altera->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  // Leaving the editor closes the item and reception-conference queries.
  for (const zorda::data::Query* q : {&editor()->Q_Item_Entrada, &editor()->Q_DivergenciaRecepcaoFisica,
                                      &editor()->Q_DivergenciaRecepcaoFisicaDet})
    EXPECT_FALSE(q->isActive());
  EXPECT_FALSE(ImportandoXML());

  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f);
    EXPECT_EQ(d.MainTable->state(), zorda::data::DataSetState::Insert);
    EXPECT_EQ(d.lblParceiro->text(), QStringLiteral("Fornecedor"));
    EXPECT_TRUE(d.DBEdtCodigoEmpresa->isEnabled());
    EXPECT_TRUE(d.DBEdtCategoria->isEnabled());
    EXPECT_EQ(d.DBTextSituacao->Caption(), QStringLiteral("ABERTA"));
  });
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  lista->B_Novo->Click();
  EXPECT_EQ(script.verify(), QString());
  // Left without saving: nothing written.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA")), QStringLiteral("1"));
}

TEST_F(EditorTest, DistribuicaoCustoNoFinanceiro) {
  // Category 3 bills freight; invoice 61 of it names commitment 7; 62 is a plain purchase with a line
  // typed earlier.
  categoria(3, "Frete sobre compras", {QStringLiteral("EH_FRETE=1")});
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (7, 'Fretes de compra')");
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO) VALUES (8, 'Insumos')");
  nota(61, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=3"), QStringLiteral("CODIGO_EMPENHO=7")});
  nota(62);
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR, ORIGEM)"
       " VALUES (900, 62, 8, 40, 'M')");
  struct Caso {
    const char* nome;
    const char* inicioCusto;  // CONFIG_ZORDA.DATA_SISTEMA_CUSTO_NE
    int nota;
    bool grupo;
    QStringList linhas;  // CODIGO_EMPENHO:VALOR:ORIGEM
    const char* rodape;
  };
  const Caso casos[] = {
      {"sem data de custo", "NULL", 61, false, {}, "Valor Nota 100,00|Distribuído 0,00|A Distribuir 100,00"},
      {"custo depois da entrada", "TRUNC(SYSDATE) + 1", 61, false, {}, "Valor Nota 100,00|Distribuído 0,00|A Distribuir 100,00"},
      {"frete gera a sua linha", "TRUNC(SYSDATE) - 10", 61, true, {QStringLiteral("7:100:A")},
       "Valor Nota 100,00|Distribuído 100,00|A Distribuir 0,00"},
      {"compra com linha digitada", "TRUNC(SYSDATE) - 10", 62, true, {QStringLiteral("8:40:M")},
       "Valor Nota 100,00|Distribuído 40,00|A Distribuir 60,00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET DATA_SISTEMA_CUSTO_NE = %1").arg(QLatin1String(c.inicioCusto)));
    posiciona(c.nota);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    ScriptedMessages script;
    d->PageControl1->setActivePage(d->TS_Financeiro);
    d->PageControl1Change(d->PageControl1);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(d->grpDistribuicaoCusto->isVisibleTo(d), c.grupo);
    QStringList linhas;
    for (int row = 0; row < d->grdDistribuicaoCusto->rowCount(); ++row)
      linhas << QStringLiteral("%1:%2:%3")
                    .arg(d->grdDistribuicaoCusto->rowValue(row, QStringLiteral("CODIGO_EMPENHO")).toString(),
                         d->grdDistribuicaoCusto->rowValue(row, QStringLiteral("VALOR")).toString(),
                         d->grdDistribuicaoCusto->rowValue(row, QStringLiteral("ORIGEM")).toString());
    EXPECT_EQ(linhas, c.linhas);
    EXPECT_EQ(QStringList({d->lblValorNota->text(), d->lblDistribuido->text(), d->lblADistribuir->text()}).join(u'|'),
              QString::fromUtf8(c.rodape));
    // What the grid shows is what is stored: the generated line was committed.
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(c.nota)),
              QString::number(c.linhas.size()));
  }
  // The unified chart: the commitment column reads "Conta Contábil" and the account columns hide.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET PLANO_CONTAS_UNIFICADO = 1");
  preparaEditor();
  const std::vector<TColumn>& colunas = editor()->grdDistribuicaoCusto->Columns;
  EXPECT_EQ(colunas[1].Title, QStringLiteral("Conta Contábil"));
  EXPECT_FALSE(colunas[4].Visible);
  EXPECT_FALSE(colunas[5].Visible);
}

// The set-up on show and the tax tab: the tax lines by CFOP and their generation for an invoice
// without any, the tax group's title by country, the discount field open only while the items carry
// no discount.
TEST_F(EditorTest, ImpostosDescontoEOrigemNaAbertura) {
  // 51 comes from another state, as its CFOP 2102 asks.
  naturezas();
  nota(51, {QStringLiteral("CODIGO_FORNECEDOR=12")});
  nota(52);
  nota(53);
  // 51: two typed lines of CFOPs 2102 (ICMS) and 1102 (IPI); 52: items with ICMS and PIS and no line;
  // 53: an item with its own discount.
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM)"
       " VALUES (501, 51, 1, 3, 2102, 100, 0, 0, 'M')");
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM)"
       " VALUES (502, 51, 2, 2, 1102, 100, 0, 0, 'M')");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL, VALOR_ICMS, VALOR_PIS)"
       " VALUES (521, 52, 100, 12, 1.65)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL, VALOR_DESCONTO_ITEM)"
       " VALUES (531, 53, 100, 5)");
  struct Caso {
    int nota;
    QStringList cfops;      // the CFOP selector's list after entering "Imp&ostos"
    const char* cfop;       // its text
    int linhas;             // stored tax lines of the invoice afterwards
    bool desconto;          // the header's discount field enabled
  };
  const Caso casos[] = {
      {51, {QStringLiteral("1102"), QStringLiteral("2102")}, "2102", 2, true},
      {52, {}, "", 2, true},
      {53, {}, "", 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    posiciona(c.nota);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    EXPECT_EQ(d->grpTributacao->title(), QStringLiteral("ICMS/IPI/PIS/COFINS/ISS"));
    EXPECT_EQ(tituloValorImposto(), QStringLiteral("ICMS / Valor Imposto"));
    EXPECT_EQ(d->DBEdtDescontos->isEnabled(), c.desconto);
    ScriptedMessages script;
    d->PageControl1->setActivePage(d->TS_Impostos);
    d->PageControl1Change(d->PageControl1);
    EXPECT_EQ(script.verify(), QString());
    // The tax lines' buttons hidden; the grid's menu still reaches them.
    EXPECT_FALSE(d->pnlBotoesTributacao->isVisibleTo(d->grpTributacao));
    ASSERT_NE(d->view_Tributacao->PopupMenu, nullptr);
    EXPECT_NE(d->view_Tributacao->PopupMenu->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_INSERT)), nullptr);
    EXPECT_EQ(d->cbNaturezaOperacao->Items(), c.cfops);
    EXPECT_EQ(d->cbNaturezaOperacao->Text(), QLatin1String(c.cfop));
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(c.nota)),
              QString::number(c.linhas));
    if (!c.cfops.isEmpty()) {
      EXPECT_TRUE(d->b_gera_tributacao->isEnabled());
      EXPECT_EQ(d->view_Tributacao->rowCount(), 2);
      EXPECT_EQ(d->view_Tributacao->rowValue(0, QStringLiteral("TIPO_IMPOSTO")).toString(), QStringLiteral("ICMS"));
    }
    d->PageControl1->setActivePage(d->TS_Itens);
  }
  // A company of country code 5860 names the tax group and the item grid's tax value "IVA".
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
  lista->Q_ConfigZorda.close();
  posiciona(51);
  preparaEditor();
  EXPECT_EQ(editor()->grpTributacao->title(), QStringLiteral("IVA"));
  EXPECT_EQ(tituloValorImposto(), QStringLiteral("ICMS / IVA"));
}

// An invoice of origin "R" as the editor shows it: no instalments of its own (buttons and the payables
// grid's menu items), no "Ordem Compra", no items added or deleted; its payables stay browsable while
// it is open. Any other origin keeps them all.
TEST_F(EditorTest, OrigemRSemParcelasNemOrdens) {
  nota(61, {QStringLiteral("ORIGEM='R'")});
  nota(62, {QStringLiteral("ORIGEM='R'"), QStringLiteral("SITUACAO='F'")});
  nota(63);
  const auto estado = [this] {
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    QStringList r;
    for (TSpeedButton* b : {d->b_add_vencimento, d->b_modifica_vencimento, d->b_exclui_vencimento})
      r << (b->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    for (zorda::ui::TMenuItem* m : {d->AdicionaTitulo1, d->ModificaTitulo1, d->ExcluiTitulo1})
      r << (m->Enabled ? QStringLiteral("1") : QStringLiteral("0"));
    r << QStringLiteral("|") << (d->grdTitulosPagar->isEnabled() ? QStringLiteral("grade") : QStringLiteral("-"));
    r << QStringLiteral("|") << (d->grpOrdemCompra->isEnabled() ? QStringLiteral("ordens") : QStringLiteral("-"));
    r << QStringLiteral("|") << (d->b_AdicionaItem->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"))
      << (d->b_ExcluiItem->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    return r.join(QString());
  };
  struct Caso {
    int nota;
    const char* esperado;
  };
  for (const Caso& c : {Caso{61, "000000|grade|-|00"}, Caso{62, "000000|-|-|00"}, Caso{63, "111111|grade|ordens|11"}}) {
    SCOPED_TRACE(c.nota);
    posiciona(c.nota);
    q().edit();
    preparaEditor();
    EXPECT_EQ(estado(), QLatin1String(c.esperado));
    q().cancel();
  }
}

// Entering "I&tens": the item grid's "Nota Remessa" only for a category recording returns against
// shipment notes.
TEST_F(EditorTest, NotaRemessaNaGradeDeItensPelaCategoria) {
  categoria(3, "Retorno de armazenagem", {QStringLiteral("REALIZAR_APONTAMENTO_RET_REM=1")});
  nota(64);
  nota(65, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=3")});
  for (const auto& [seq, visivel] : {std::pair{64, false}, std::pair{65, true}}) {
    SCOPED_TRACE(seq);
    posiciona(seq);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->PageControl1->setActivePage(d->TS_Itens);
    d->PageControl1Change(d->PageControl1);
    EXPECT_EQ(d->grdItens->columnOfField(QStringLiteral("NOTA_REMESSA")) >= 0, visivel);
  }
}

// The CFOP of "Imp&ostos" checked when the tab is entered: it must exist and, for a goods invoice of
// a company outside country 5860, suit the partner's state. A refusal is shown, marks the invoice
// for "Conferência" and, with the selector on screen, keeps the user there; its name is shown.
TEST_F(EditorTest, CfopConferidaPeloEstadoDoParceiro) {
  naturezas();
  categoria(3, "Frete sobre compras", {QStringLiteral("EH_FRETE=1")});
  struct Caso {
    const char* nome;
    int fornecedor;
    int categoria;
    int cfop;
    const char* mensagem;  // empty: accepted
    const char* descricao;
  };
  const Caso casos[] = {
      {"dentro do estado", 10, 1, 1102, "", "Compra para comercialização"},
      {"fora do estado no mesmo estado", 10, 1, 2102, "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!", ""},
      {"dentro do estado de outro estado", 12, 1, 1102, "Não pode utilizar esta CFOP, pois não é Fora do Estado!", ""},
      {"de outro estado", 12, 1, 2102, "", "Compra de outro estado"},
      {"do exterior sem importação", 13, 1, 2102, "Não pode utilizar esta CFOP, pois não é Exportação/Importação !", ""},
      {"importação", 13, 1, 3102, "", "Compra do exterior"},
      {"inexistente", 10, 1, 5999, "CFOP inexistente !", ""},
      {"frete aceita qualquer entrada", 10, 3, 3102, "", "Compra do exterior"},
  };
  int seq = 70;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++seq;
    nota(seq, {QStringLiteral("CODIGO_FORNECEDOR=%1").arg(c.fornecedor), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=%1").arg(c.categoria)});
    linhaTributacao(seq * 10, seq, c.cfop);
    posiciona(seq);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    d->encontrouDivergencia = false;
    const bool recusa = *c.mensagem != 0;
    ScriptedMessages script;
    if (recusa)
      script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(c.mensagem));
    d->PageControl1->setActivePage(d->TS_Impostos);
    bool abortou = false;
    try {
      d->PageControl1Change(d->PageControl1);
    } catch (const EAbort&) {
      abortou = true;
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(abortou, recusa);
    EXPECT_EQ(d->encontrouDivergencia, recusa);
    EXPECT_EQ(d->PageControl1->ActivePage(), d->TS_Impostos);
    EXPECT_EQ(d->cbNaturezaOperacao->Text(), QString::number(c.cfop));
    if (!recusa) {
      EXPECT_EQ(d->lblDescricaoNatureza->text(), QString::fromUtf8(c.descricao));
      EXPECT_TRUE(d->b_gera_tributacao->isEnabled());
      EXPECT_EQ(d->view_Tributacao->rowCount(), 1);
    }
    d->PageControl1->setActivePage(d->TS_Itens);
  }

  // Off screen (the selector's tab not shown) a refusal is shown and the exit goes on: the name is
  // shown and the tax lines reopened.
  posiciona(72);
  preparaEditor();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"));
    editor()->cbNaturezaOperacao->setText(QStringLiteral("2102"));
    editor()->Edit1Exit(editor()->cbNaturezaOperacao);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(editor()->lblDescricaoNatureza->text(), QStringLiteral("Compra de outro estado"));
  EXPECT_TRUE(editor()->Q_Grid_Tributacao.isActive());
  EXPECT_EQ(editor()->PageControl1->ActivePage(), editor()->TS_Itens);

  // An empty selector checks nothing and leaves "Processar" off.
  editor()->cbNaturezaOperacao->setText(QString());
  editor()->Edit1Exit(editor()->cbNaturezaOperacao);
  EXPECT_FALSE(editor()->b_gera_tributacao->isEnabled());

  // A company of country code 5860 skips the state checks.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
  lista->Q_ConfigZorda.close();
  posiciona(72);
  preparaEditor();
  {
    ScriptedMessages script;
    editor()->PageControl1->setActivePage(editor()->TS_Impostos);
    editor()->PageControl1Change(editor()->PageControl1);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(editor()->lblDescricaoNatureza->text(), QStringLiteral("Compra de outro estado"));

  // The show of an invoice being changed, with the selector on screen, checks its CFOP at once.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = NULL");
  lista->Q_ConfigZorda.close();
  posiciona(72);
  q().edit();
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"));
    EXPECT_THROW(preparaEditor(), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  q().cancel();
}

// An expense-contract invoice being imported takes the instalment number the list read from the XML
// and resolves it to the contract's open title: number, value, due date and the title's own key (so
// that no other invoice can take it); the title chosen before
// wins over the number; a settled title or one taken by another invoice resolves to nothing.
TEST_F(EditorTest, ParcelaDoContratoNaImportacao) {
  categoria(4, "Despesas de contrato", {QStringLiteral("CONTRATO_DESPESA=1")});
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES (5, 'Manutenção de câmaras', 10)");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES (6, 'Limpeza', 10)");
  // Contract 5: "3" open, "4" settled, "5" taken by invoice 89, "6" open later; contract 6: its own "3".
  for (const char* titulo : {"501, 5, '3', TRUNC(SYSDATE) + 30, 250, NULL", "502, 6, '3', TRUNC(SYSDATE) + 10, 99, NULL",
                             "503, 5, '4', TRUNC(SYSDATE) + 40, 70, TRUNC(SYSDATE)", "504, 5, '5', TRUNC(SYSDATE) + 50, 60, NULL",
                             "505, 5, '6', TRUNC(SYSDATE) + 60, 80, NULL"})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, NUMERO_TITULO, DATA_VENCIMENTO,"
                        " VALOR, DATA_BAIXA) VALUES (%1)").arg(QLatin1String(titulo)));
  nota(89, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=4"), QStringLiteral("ID_CONTRATO=5"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR=504")});
  struct Caso {
    const char* nome;
    int nota;
    const char* contrato;
    const char* tituloEscolhido;
    const char* numeroLido;
    const char* mensagem;  // warning that stops the show
    const char* numero;    // NUMERO_TITULO afterwards
    int diasVencimento;    // VENCIMENTO_PARCELA - today; -1: none
    const char* valor;     // the value label
    const char* chave;     // SEQUENCIAL_TITULO_PAGAR afterwards (the resolved title's own key)
  };
  const Caso casos[] = {
      {"parcela aberta", 81, "5", "NULL", "3", "", "3", 30, "250", "501"},
      {"sem contrato", 82, "NULL", "NULL", "3", "É necessário informar o contrato!", "", -1, "", ""},
      {"parcela baixada", 83, "5", "NULL", "4", "", "4", -1, "", ""},
      {"parcela de outra nota", 84, "5", "NULL", "5", "", "5", -1, "", ""},
      {"o título escolhido vale", 85, "5", "505", "3", "", "6", 60, "80", "505"},
      {"sem número", 86, "5", "501", "", "", "", -1, "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    nota(c.nota, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=4"), QStringLiteral("ID_CONTRATO=%1").arg(QLatin1String(c.contrato)),
                  QStringLiteral("SEQUENCIAL_TITULO_PAGAR=%1").arg(QLatin1String(c.tituloEscolhido))});
    posiciona(c.nota);
    editor()->txtValor->clear();
    lista->v_numero_titulo = QLatin1String(c.numeroLido);
    setImportandoXML(true);
    ScriptedMessages script;
    const bool recusa = *c.mensagem != 0;
    if (recusa) {
      script.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8(c.mensagem));
      EXPECT_THROW(preparaEditor(), EAbort);
    } else {
      preparaEditor();
    }
    EXPECT_EQ(script.verify(), QString());
    setImportandoXML(false);
    EXPECT_EQ(q().fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QLatin1String(c.numero));
    const zorda::data::Field& vencimento = q().fieldByName(QStringLiteral("VENCIMENTO_PARCELA"));
    if (c.diasVencimento < 0) {
      EXPECT_TRUE(vencimento.isNull());
    } else {
      EXPECT_EQ(vencimento.asDateTime().date(), QDate::currentDate().addDays(c.diasVencimento));
    }
    EXPECT_EQ(editor()->txtValor->text(), QLatin1String(c.valor));
    if (*c.valor) {
      EXPECT_EQ(q().fieldByName(QStringLiteral("VALOR_TITULO")).asString(), QLatin1String(c.valor));
    }
    if (recusa || !*c.numeroLido) {
      EXPECT_TRUE(q().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).isNull());
    }
    EXPECT_EQ(q().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString(), QLatin1String(c.chave));
    if (q().state() != zorda::data::DataSetState::Browse)
      q().cancel();
  }
  // Outside an import the record keeps the number it has.
  posiciona(81);
  lista->v_numero_titulo = QStringLiteral("3");
  preparaEditor();
  EXPECT_EQ(q().fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QString());
  EXPECT_EQ(q().state(), zorda::data::DataSetState::Browse);
}

// Entering "I&tens" on an invoice without items generates those of its purchase orders: approved
// order items not yet received, for the quantity still to receive, once; an open invoice is stored
// first, a closed one as it is; nothing without the system setting.
TEST_F(EditorTest, ItensGeradosDasOrdensAoEntrarNaAba) {
  struct Caso {
    const char* nome;
    int nota;
    const char* situacao;
    int gerar;  // CONFIG_ZORDA.GERAR_ITEM_ENTRADA
    bool gera;
    const char* observacoes;  // stored after the tab is entered (typed "conferida" before)
  };
  const Caso casos[] = {
      {"aberta", 41, "A", 1, true, "conferida"},
      {"fechada", 42, "F", 1, true, ""},
      {"sem a configuração", 43, "A", 0, false, ""},
  };
  // Company 1's warehouses: 3, and 4, which keeps material 9; 2 belongs to another company.
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (2, 'Outra empresa', 2)");
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (3, 'Insumos', 1)");
  exec("INSERT INTO ZORDA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (4, 'Aditivos', 1)");
  exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (2, 9)");
  exec("INSERT INTO ZORDA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (4, 9)");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET GERAR_ITEM_ENTRADA = %1").arg(c.gerar));
    nota(c.nota, {QStringLiteral("SITUACAO='%1'").arg(QLatin1String(c.situacao))});
    // Order 2024/n: one item partly received, one not approved, one received, one never received;
    // order 2025/n: one item. Order 2026/n is not delivered on the invoice.
    const int n = c.nota;
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA,"
                        " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (%1, %2, 2025, %2)").arg(n * 10 + 1).arg(n));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA,"
                        " ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) VALUES (%1, %2, 2024, %2)").arg(n * 10 + 2).arg(n));
    for (const QString& item : {QStringLiteral("1, 2024, 5, 10, 4, 2.5, 1"), QStringLiteral("2, 2024, 6, 3, 0, 1.25, 0"),
                                QStringLiteral("3, 2024, 7, 2, 2, 9, 1"), QStringLiteral("4, 2024, 8, 3, NULL, 0.333, 1"),
                                QStringLiteral("5, 2025, 9, 1, 0, 7, 1"), QStringLiteral("6, 2026, 5, 1, 0, 1, 1")}) {
      const QStringList v = item.split(QStringLiteral(", "));
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, CODIGO_MATERIAL,"
                          " QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, APROVADO) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
               .arg(n * 10 + v[0].toInt()).arg(v[1]).arg(n).arg(v[2], v[3], v[4], v[5], v[6]));
    }
    posiciona(c.nota);
    preparaEditor();
    TF_Nota_Entrada_Detalhe_Novo* d = editor();
    q().edit();
    q().fieldByName(QStringLiteral("OBSERVACOES")).setAsString(QStringLiteral("conferida"));
    const auto itens = [d] {
      QStringList out;
      zorda::data::Query& i = d->Q_Item_Entrada;
      for (i.first(); !i.eof(); i.next())
        out << QStringList({i.fieldByName(QStringLiteral("SEQUENCIA")).asString(), i.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString(),
                            i.fieldByName(QStringLiteral("QUANTIDADE")).asString(), i.fieldByName(QStringLiteral("VALOR_UNITARIO")).asString(),
                            i.fieldByName(QStringLiteral("VALOR_TOTAL")).asString(), i.fieldByName(QStringLiteral("ID_ITEM_COMPRA")).asString(),
                            i.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asString()})
                   .join(u':');
      return out;
    };
    const QStringList esperados =
        c.gera ? QStringList{QStringLiteral("1:5:6:2,5:15:%1:3").arg(n * 10 + 1), QStringLiteral("2:8:3:0,333:1:%1:3").arg(n * 10 + 4),
                             QStringLiteral("3:9:1:7:7:%1:4").arg(n * 10 + 5)}
               : QStringList{};
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      ScriptedMessages script;
      d->PageControl1->setActivePage(d->TS_Conferencia);
      d->PageControl1->setActivePage(d->TS_Itens);
      d->PageControl1Change(d->PageControl1);
      EXPECT_EQ(script.verify(), QString());
      EXPECT_EQ(itens(), esperados);
    }
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(n)),
              QString::number(esperados.size()));
    EXPECT_EQ(committed(QStringLiteral("SELECT NVL(OBSERVACOES, '') FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(n)),
              QLatin1String(c.observacoes));
    // The order items delivered are received in full; the others keep what they had.
    EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(NVL(QUANTIDADE_RECEBIDA, -1), ',') WITHIN GROUP (ORDER BY ID_ITEM_COMPRA)"
                                       " FROM ZORDA_MAT.ITEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = %1").arg(n)),
              c.gera ? QStringLiteral("10,0,2,3,1,0") : QStringLiteral("4,0,2,-1,0,0"));
    if (q().state() != zorda::data::DataSetState::Browse)
      q().cancel();
  }
}

class EditorAuditoriaTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET ATIVA_LOG_AUDITORIA = 0");  // 0 switches the log on
    // Warnings (its items add up to less than the products) released: it stays open and is saved
    // without running the close.
    nota(41, {QStringLiteral("SITUACAO='V'"), QStringLiteral("DATA_BAIXA_DIVERGENCIA=SYSDATE"), QStringLiteral("NOTA_ENTRADA=500")});
    exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL, CODIGO_MATERIAL)"
         " VALUES (41, 41, 90, 1)");
    conectaComo(QStringLiteral("CONFERENTE"), QStringLiteral("conf2024"));
    abreLista();
    posiciona(41);
    preparaEditor();
  }
  void grava(const QString& numero) {
    q().edit();
    q().fieldByName(QStringLiteral("NOTA_ENTRADA")).setAsString(numero);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Consulta_Divergencia_Detalhe_Novo"), [](TForm&) {});
    editor()->B_GravaClick(editor()->B_Grava);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(coluna(41, "SITUACAO"), QStringLiteral("V"));
  }
  QStringList auditoria() {
    QStringList linhas;
    zorda::data::Query l(&host);
    l.sql().setText(QStringLiteral("SELECT USUARIO || '|' || FORM || '|' || ACTION || '|' || OBSERVACAO FROM ZORDA.LOG_ZORDA"
                                   " ORDER BY OBSERVACAO"));
    l.open();
    for (; !l.eof(); l.next()) linhas << l.field(0).asString();
    return linhas;
  }
};

TEST_F(EditorAuditoriaTest, UmaLinhaPorMudancaDeNumero) {
  const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  const auto linha = [&hoje](const char* antigo, const char* novo) {
    return QStringLiteral("CONFERENTE|F_Nota_Entrada_Detalhe|update|(Alteração) Numero Antigo da Nota: %1 - Numero Novo da Nota: %2"
                          " - Usuário: CONFERENTE - Data: %3")
        .arg(QLatin1String(antigo), QLatin1String(novo), hoje);
  };
  grava(QStringLiteral("501"));
  EXPECT_EQ(coluna(41, "NOTA_ENTRADA"), QStringLiteral("501"));
  EXPECT_EQ(auditoria(), QStringList{linha("500", "501")});
  // Saved again with the same number: no new row; a second change: one row, from the number just saved.
  grava(QStringLiteral("501"));
  EXPECT_EQ(auditoria().size(), 1);
  grava(QStringLiteral("502"));
  EXPECT_EQ(auditoria(), (QStringList{linha("500", "501"), linha("501", "502")}));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
