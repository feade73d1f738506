// The header's entry category and document model as a user meets them on a new invoice: the category
// typed and left (partner kind, own number, locked values, groups and tabs, model and series), the
// model typed and left (Transporte, Energia, the series format) and the key panel they refresh.
#include "framework/C_PesquisaGlobal.h"
#include "inboundtest.h"

#include <QApplication>
#include <tuple>

namespace {

using zorda::data::DataSetState;

class CategoriaTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO)"
         " VALUES (6, '06', 'Nota Fiscal/Conta de Energia Elétrica', 0)");
    exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO, SERIE_PADRAO,"
         " FORMATO_SERIE) VALUES (4, '04', 'Nota Fiscal de Produtor', 0, '1', '000')");
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    abreLista();
  }
  void TearDown() override {
    if (auto* p = zorda::framework::F_PesquisaGlobal5.get()) {
      zorda::framework::F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
    InboundTest::TearDown();
  }
  zorda::data::Field& f(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  TF_Nota_Entrada_Detalhe_Novo* d() { return editor(); }
  // "&Novo" on the list as the editor sees it: a new row, the editor set up on it.
  void novaNota() {
    q().insert();
    d()->MainTable = &q();
    d()->HabilitaFornecedorOuCliente(0);
    d()->FormShow(d());
  }
  // Types into a field of the editor and leaves it.
  void digitaESai(TDBEdit* e, const QString& texto) {
    e->setText(texto);
    e->UpdateRecord();
    if (e->OnExit)
      e->OnExit(e);
  }
  void escolhe(int categoria) { digitaESai(d()->DBEdtCategoria, QString::number(categoria)); }
  bool visivel(QWidget* w) { return w->isVisibleTo(d()); }
  // Shown on its tab (the tab itself need not be the current one).
  bool noTab(QWidget* w) { return !w->isHidden(); }
  void descarta() {
    if (q().state() != DataSetState::Browse)
      q().cancel();
  }
};

// Choosing a return category switches the partner to the customer and drops a typed supplier;
// choosing a purchase again drops the customer.
TEST_F(CategoriaTest, DevolucaoTrocaOParceiroParaCliente) {
  novaNota();
  f("CODIGO_FORNECEDOR").setAsFloat(10);
  escolhe(2);
  EXPECT_EQ(d()->lblParceiro->text(), QStringLiteral("Cliente"));
  EXPECT_EQ(d()->DBEdtCodigoParceiro->DataField(), QStringLiteral("CODIGO_CLIENTE"));
  EXPECT_TRUE(f("CODIGO_FORNECEDOR").isNull());
  EXPECT_EQ(f("NOME_CATEGORIA").asString(), QStringLiteral("Devolução de venda"));
  f("CODIGO_CLIENTE").setAsFloat(20);
  escolhe(1);
  EXPECT_EQ(d()->lblParceiro->text(), QStringLiteral("Fornecedor"));
  EXPECT_EQ(d()->DBEdtCodigoParceiro->DataField(), QStringLiteral("CODIGO_FORNECEDOR"));
  EXPECT_TRUE(f("CODIGO_CLIENTE").isNull());
  descarta();
}

// A new own-issued return under the company's own numbering: 1 + the highest number of the species
// and series among outgoing notes and own-issued entries; the first is 1.
TEST_F(CategoriaTest, NumeracaoPropriaDaDevolucao) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET CONTROLA_NUMERACAO_NOTA = 1, SERIE_MATERIA_PRIMA = '2', ESPECIE_MATERIA_PRIMA = 'NFD'");
  lista->utiliza_nfe = 0;
  novaNota();
  escolhe(2);
  EXPECT_EQ(f("NOTA_ENTRADA").asString(), QStringLiteral("1"));
  EXPECT_EQ(f("SERIE").asString(), QStringLiteral("2"));
  EXPECT_EQ(f("ESPECIE").asString(), QStringLiteral("NFD"));
  EXPECT_EQ(f("ORIGEM").asString(), QStringLiteral("M"));
  descarta();

  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE)"
       " VALUES (1, 1, 57, 'NFD', '2')");
  // Another series and a typed entry do not count.
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE)"
       " VALUES (2, 1, 90, 'NFD', '3')");
  nota(70, {QStringLiteral("NOTA_ENTRADA=60"), QStringLiteral("ESPECIE='NFD'"), QStringLiteral("SERIE='2'"),
            QStringLiteral("ORIGEM='D'")});
  nota(71, {QStringLiteral("NOTA_ENTRADA=80"), QStringLiteral("ESPECIE='NFD'"), QStringLiteral("SERIE='2'")});
  novaNota();
  escolhe(2);
  EXPECT_EQ(f("NOTA_ENTRADA").asString(), QStringLiteral("61"));
  descarta();
}

// With NF-e in use the company's own number is drawn by type ("DS" for a return) and the number
// fields are locked.
TEST_F(CategoriaTest, NumeroNfeProprioTravaANumeracao) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET SERIE_DEVOLUCAO_SAIDA = '5', ESPECIE_DEVOLUCAO_SAIDA = 'NFe'");
  nota(72, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2"), QStringLiteral("NOTA_ENTRADA=14"), QStringLiteral("CODIGO_CLIENTE=20"),
            QStringLiteral("CODIGO_FORNECEDOR=NULL")});
  lista->utiliza_nfe = 1;
  novaNota();
  escolhe(2);
  EXPECT_EQ(f("NOTA_ENTRADA").asString(), QStringLiteral("15"));
  EXPECT_EQ(f("ORIGEM").asString(), QStringLiteral("D"));
  EXPECT_EQ(f("SERIE").asString(), QStringLiteral("5"));
  EXPECT_EQ(f("ESPECIE").asString(), QStringLiteral("NFe"));
  for (QWidget* w : std::initializer_list<QWidget*>{d()->DBEdtNumero, d()->DBEdtSerie, d()->DBEdtEspecie})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // A purchase category gives the fields back.
  escolhe(1);
  EXPECT_TRUE(d()->DBEdtNumero->isEnabled());
  EXPECT_EQ(f("ORIGEM").asString(), QStringLiteral("M"));
  descarta();
}

// The category lookup lists the active categories under "Descrição" and "Código"; the one chosen is
// applied as if typed.
TEST_F(CategoriaTest, PesquisaDaCategoria) {
  using zorda::framework::F_PesquisaGlobal;
  F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
  categoria(10, "Categoria inativa", {QStringLiteral("ATIVA=0")});
  novaNota();
  QStringList colunas;
  bool inativaListada = true;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      auto& lista = F_PesquisaGlobal->Query;
      for (int i = 0; i < lista.fieldCount(); ++i)
        colunas << lista.field(i).fieldName();
      inativaListada = lista.locate(QStringLiteral("Código"), 10);
      ASSERT_TRUE(lista.locate(QStringLiteral("Código"), 2));
      F_PesquisaGlobal->B_OK->Click();
    });
    d()->btnPesquisaCategoria->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(colunas, QStringList({QStringLiteral("Descrição"), QStringLiteral("Código")}));
  EXPECT_FALSE(inativaListada);
  EXPECT_EQ(f("SEQUENCIAL_CATEGORIA_ENTRADA").asString(), QStringLiteral("2"));
  EXPECT_EQ(d()->lblParceiro->text(), QStringLiteral("Cliente"));
  descarta();
  auto* p = F_PesquisaGlobal.get();
  F_PesquisaGlobal = nullptr;
  p->Free();
}

// The layout a category gives, as a table of categories and what the screen then shows.
TEST_F(CategoriaTest, CategoriaDefineATela) {
  categoria(3, "Crédito ICMS ativo imobilizado", {QStringLiteral("CREDITO_ICMS_ATIVO_PERMANENTE=1")});
  categoria(4, "Frete sobre compras", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57")});
  categoria(5, "Complemento de preço", {QStringLiteral("NOTA_COMPLEMENTO=1")});
  categoria(6, "Energia elétrica", {QStringLiteral("ID_MODELO_DOCUMENTO_EFD=6"), QStringLiteral("LIVRO_FISCAL=1")});
  categoria(7, "Contrato de despesa", {QStringLiteral("CONTRATO_DESPESA=1"), QStringLiteral("CONTA_DEBITO=1")});
  categoria(8, "Produtor rural", {QStringLiteral("ID_MODELO_DOCUMENTO_EFD=4"), QStringLiteral("INFORMAR_EQUIPAMENTO_ITEM=1"),
                                  QStringLiteral("RELACIONAR_DOCUMENTOS=1")});
  categoria(9, "Compra NF-e", {QStringLiteral("ID_MODELO_DOCUMENTO_EFD=55")});
  categoria(10, "Categoria inativa", {QStringLiteral("ATIVA=0")});
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO) VALUES (1, 2, 3)");

  novaNota();
  f("TOTAL_PRODUTOS").setAsFloat(250);
  f("VALOR_TOTAL").setAsFloat(250);
  // The instalment buttons and the payables grid's menu items; the grid itself stays browsable.
  const auto parcelas = [this] {
    QStringList r;
    for (TSpeedButton* b : {d()->b_add_vencimento, d()->b_modifica_vencimento, d()->b_exclui_vencimento})
      r << (b->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
    for (zorda::ui::TMenuItem* m : {d()->AdicionaTitulo1, d()->ModificaTitulo1, d()->ExcluiTitulo1})
      r << (m->Enabled ? QStringLiteral("1") : QStringLiteral("0"));
    r << (d()->grdTitulosPagar->isEnabled() ? QStringLiteral("grade") : QStringLiteral("-"));
    return r.join(QString());
  };
  escolhe(3);
  for (TDBEdit* e : {d()->DBEdtTotalProdutos, d()->DBEdtDescontos, d()->DBEdtDespesas, d()->DBEdtValorServico, d()->DBEdtValorTotal}) {
    EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    EXPECT_EQ(e->Field()->asFloat(), 0) << e->objectName().toStdString();
  }
  EXPECT_EQ(parcelas(), QStringLiteral("000000grade"));
  EXPECT_FALSE(d()->TS_Impostos->TabVisible());

  escolhe(4);
  EXPECT_EQ(parcelas(), QStringLiteral("111111grade"));
  EXPECT_TRUE(d()->DBEdtTotalProdutos->isEnabled());
  EXPECT_TRUE(visivel(d()->DBEdtUFDestino));
  EXPECT_EQ(f("EH_FRETE").asFloat(), 1);
  EXPECT_EQ(f("CODIGO_MODELO_DOCUMENTO").asString(), QStringLiteral("57"));
  EXPECT_TRUE(d()->TS_Transporte->TabVisible());
  EXPECT_TRUE(visivel(d()->pnlInferior));
  f("UF_DESTINO").setAsString(QStringLiteral("GO"));

  escolhe(5);
  EXPECT_FALSE(visivel(d()->DBEdtUFDestino));
  EXPECT_TRUE(f("UF_DESTINO").isNull());
  EXPECT_TRUE(visivel(d()->DBEdtNotaComplemento));
  EXPECT_TRUE(visivel(d()->DBEdtSerieComplemento));
  f("NOTA_COMPLEMENTO").setAsFloat(77);
  f("SERIE_COMPLEMENTO").setAsString(QStringLiteral("1"));
  // The same complement category again leaves the origin invoice as it was.
  escolhe(5);
  EXPECT_EQ(f("NOTA_COMPLEMENTO").asString(), QStringLiteral("77"));

  escolhe(6);
  EXPECT_FALSE(visivel(d()->DBEdtNotaComplemento));
  EXPECT_TRUE(f("NOTA_COMPLEMENTO").isNull());
  EXPECT_TRUE(f("SERIE_COMPLEMENTO").isNull());
  EXPECT_TRUE(d()->TS_Energia->TabVisible());
  EXPECT_FALSE(d()->TS_Transporte->TabVisible());
  EXPECT_EQ(f("CODIGO_TIPO_LIGACAO").asString(), QStringLiteral("2"));
  EXPECT_EQ(f("CODIGO_GRUPO_TENSAO").asString(), QStringLiteral("3"));
  EXPECT_TRUE(d()->TS_Impostos->TabVisible());
  EXPECT_TRUE(noTab(d()->grpTributacao));
  EXPECT_FALSE(noTab(d()->grpOutrosImpostos));

  escolhe(7);
  EXPECT_TRUE(visivel(d()->grpContratoDespesas));
  EXPECT_FALSE(visivel(d()->grpOrdemCompra));
  EXPECT_FALSE(d()->TS_Energia->TabVisible());
  EXPECT_EQ(f("CODIGO_TIPO_LIGACAO").asFloat(), 0);
  EXPECT_TRUE(noTab(d()->grpOutrosImpostos));
  EXPECT_FALSE(noTab(d()->grpTributacao));

  escolhe(8);
  EXPECT_FALSE(visivel(d()->grpContratoDespesas));
  EXPECT_TRUE(visivel(d()->grpOrdemCompra));
  // The model's series in its format.
  EXPECT_EQ(f("SERIE").asString(), QStringLiteral("001"));
  EXPECT_TRUE(d()->TS_HistoricoBem->TabVisible());
  EXPECT_TRUE(d()->TS_DocumentosRelacionados->TabVisible());

  escolhe(9);
  EXPECT_EQ(f("ESPECIE").asString(), QStringLiteral("NFe"));
  EXPECT_TRUE(d()->DBEdtChaveAcesso->isEnabled());
  EXPECT_FALSE(d()->TS_HistoricoBem->TabVisible());

  // An inactive category is taken without its name: the save refuses it.
  escolhe(10);
  EXPECT_EQ(f("NOME_CATEGORIA").asString(), QString());
  descarta();
}

// The return reports' buttons: only on a stored invoice being changed, of a category asking for reports
// (after the category edit, one that no cattle-order requirement overrides).
TEST_F(CategoriaTest, BotoesDosBoletinsPelaCategoriaENaNotaEmAlteracao) {
  categoria(11, "Devolução com boletim", {QStringLiteral("DEVOLUCAO=1"), QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA=1")});
  categoria(12, "Devolução de animais", {QStringLiteral("DEVOLUCAO=1"), QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA=1"),
                                        QStringLiteral("EXIGE_ORDEM_COMPRA_ANIMAIS=1")});
  const auto botoes = [this] {
    return QString::number(int(d()->SpeedButton8->isEnabled())) + QString::number(int(d()->SpeedButton9->isEnabled()));
  };
  // A new invoice: choosing a category that asks for reports offers them (the first report tied
  // stores the invoice); one that does not, or asks for cattle orders, takes them away again.
  novaNota();
  escolhe(11);
  EXPECT_TRUE(visivel(d()->grpBoletimOcorrencia));
  EXPECT_EQ(botoes(), QStringLiteral("11"));
  escolhe(12);
  EXPECT_EQ(botoes(), QStringLiteral("00"));
  escolhe(11);
  EXPECT_EQ(botoes(), QStringLiteral("11"));
  escolhe(1);
  EXPECT_EQ(botoes(), QStringLiteral("00"));
  descarta();
  // The stored invoice opened for a change.
  nota(60, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=11")});
  nota(61, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=12")});
  // The show reads the category's own flag; leaving the category edit applies the exit's, which the
  // cattle-order requirement turns off.
  for (const auto& [nota, aberta, saida] : {std::tuple{60, "11", "11"}, std::tuple{61, "11", "00"}}) {
    SCOPED_TRACE(nota);
    posiciona(nota);
    q().edit();
    preparaEditor();
    EXPECT_EQ(botoes(), QLatin1String(aberta));
    escolhe(nota == 60 ? 11 : 12);
    EXPECT_EQ(botoes(), QLatin1String(saida));
    descarta();
  }
}

// The purchase-order obligation of a category without one (null) stays that of the category before;
// the requester shows while the workflow is on and no order is required.
TEST_F(CategoriaTest, ObrigacaoDeOrdemNulaMantemAAnterior) {
  exec("INSERT INTO ZORDA_GER.GRUPO_WORKFLOW (ID_GRUPO_WORKFLOW, ID_TABELA_BASE, ATIVO) VALUES (1, 1, 1)");
  categoria(3, "Sem ordem", {QStringLiteral("OBRIGATORIO_ORDEM_COMPRA=0")});
  categoria(4, "Com ordem", {QStringLiteral("OBRIGATORIO_ORDEM_COMPRA=1")});
  categoria(5, "Indiferente", {QStringLiteral("OBRIGATORIO_ORDEM_COMPRA=NULL")});
  novaNota();
  escolhe(3);
  EXPECT_TRUE(visivel(d()->pnlSolicitante));
  escolhe(5);
  EXPECT_TRUE(visivel(d()->pnlSolicitante));
  escolhe(4);
  EXPECT_FALSE(visivel(d()->pnlSolicitante));
  escolhe(5);
  EXPECT_FALSE(visivel(d()->pnlSolicitante));
  descarta();
}

// Commission categories show their closing's account panel with its caption.
TEST_F(CategoriaTest, PaineisDeComissao) {
  categoria(3, "Comissão de venda", {QStringLiteral("VALIDA_COMISSAO=1")});
  categoria(4, "Comissão de compra", {QStringLiteral("VALIDA_COMISSAO_COMPRA=1")});
  categoria(5, "Frete de compra", {QStringLiteral("VALIDA_FECHAMENTO_FRETE_COMPRA=1")});
  const struct {
    int categoria;
    bool venda, compra;
    const char* titulo;
  } casos[] = {{3, true, false, nullptr}, {4, false, true, "Fechamento Comissão Compra"}, {5, false, true, "Fechamento Frete Compra"},
               {1, false, false, nullptr}};
  novaNota();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.categoria);
    escolhe(c.categoria);
    EXPECT_EQ(visivel(d()->grpComissaoVenda), c.venda);
    EXPECT_EQ(visivel(d()->grpComissaoCompra), c.compra);
    if (c.titulo)
      EXPECT_EQ(d()->grpComissaoCompra->title(), QString::fromUtf8(c.titulo));
  }
  descarta();
}

// The model typed and left: 57 to 55 drops the freight type; an unknown code is refused; 06 fills
// the company's energy defaults; a series takes the model's format, a letter fails in the database.
TEST_F(CategoriaTest, ModeloDigitado) {
  exec("INSERT INTO ZORDA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO) VALUES (1, 2, 3)");
  categoria(4, "Frete sobre compras", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57"),
                                       QStringLiteral("TIPO_FRETE='1'")});
  novaNota();
  escolhe(4);
  EXPECT_EQ(f("TIPO_FRETE").asString(), QStringLiteral("1"));
  EXPECT_TRUE(d()->TS_Transporte->TabVisible());
  digitaESai(d()->DBEdtModelo, QStringLiteral("55"));
  EXPECT_FALSE(d()->TS_Transporte->TabVisible());
  EXPECT_TRUE(f("TIPO_FRETE").isNull());
  EXPECT_EQ(f("ID_MODELO_DOCUMENTO_EFD").asString(), QStringLiteral("55"));
  EXPECT_EQ(f("DESCRICAO_MODELO_DOCUMENTO").asString(), QStringLiteral("Nota Fiscal Eletrônica"));

  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Modelo do Documento inválido ou não cadastrado!"));
    EXPECT_THROW(digitaESai(d()->DBEdtModelo, QStringLiteral("99")), EAbort);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(f("ID_MODELO_DOCUMENTO_EFD").isNull());
  }

  digitaESai(d()->DBEdtModelo, QStringLiteral("06"));
  EXPECT_TRUE(d()->TS_Energia->TabVisible());
  EXPECT_EQ(f("CODIGO_TIPO_LIGACAO").asString(), QStringLiteral("2"));
  digitaESai(d()->DBEdtModelo, QStringLiteral("55"));
  EXPECT_FALSE(d()->TS_Energia->TabVisible());
  EXPECT_EQ(f("CODIGO_TIPO_LIGACAO").asFloat(), 0);

  digitaESai(d()->DBEdtModelo, QStringLiteral("04"));
  digitaESai(d()->DBEdtSerie, QStringLiteral("1"));
  EXPECT_EQ(f("SERIE").asString(), QStringLiteral("001"));
  EXPECT_EQ(d()->DBEdtSerie->Text(), QStringLiteral("001"));
  EXPECT_ANY_THROW(digitaESai(d()->DBEdtSerie, QStringLiteral("A")));
  descarta();
}

// The key panel shows for a new NF-e typed by hand when the company asks for the check; never for
// another model, without the switch, or for an invoice being changed.
TEST_F(CategoriaTest, PainelDaChaveDeAcesso) {
  categoria(9, "Compra NF-e", {QStringLiteral("ID_MODELO_DOCUMENTO_EFD=55")});
  novaNota();
  escolhe(9);
  EXPECT_FALSE(visivel(d()->PnConsultaChaveAcesso));
  descarta();
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET CONSULTA_CHAVE_ACESSO_SEFAZ = 1");
  novaNota();
  escolhe(9);
  EXPECT_TRUE(visivel(d()->PnConsultaChaveAcesso));
  EXPECT_TRUE(d()->TimerSefaz->Enabled());
  escolhe(1);
  EXPECT_FALSE(visivel(d()->PnConsultaChaveAcesso));
  EXPECT_FALSE(d()->TimerSefaz->Enabled());
  descarta();
}

// The partner fields as typed: an unchanged code looks nothing up; a code fills name, CNPJ and
// state; suppliers sharing a CNPJ are offered for a choice (the CNPJ bound, not pasted), and a
// cancelled choice leaves the supplier empty; an inactive supplier is refused.
TEST_F(CategoriaTest, ParceiroPorCodigoECnpj) {
  fornecedor(14, "Frigorífico Irmão Ltda", "44555666000181", 1);
  novaNota();
  escolhe(1);
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("Agropecuária Boa Vista Ltda"));
  EXPECT_EQ(f("CGC_FORNECEDOR").asString(), QStringLiteral("44555666000181"));
  EXPECT_EQ(f("UF_CLIENTE_FORNECEDOR").asString(), QStringLiteral("GO"));
  // Left again unchanged: the name typed over stays (no lookup).
  f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("x"));
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("x"));

  // Emptying the code clears the CNPJ; the CNPJ then typed finds two suppliers: the choice.
  digitaESai(d()->DBEdtCodigoParceiro, QString());
  EXPECT_TRUE(f("CGC_FORNECEDOR").isNull());
  QString sql;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      sql = zorda::framework::F_PesquisaGlobal5->Query.sql().text();
      EXPECT_EQ(zorda::framework::F_PesquisaGlobal5->Query.recordCount(), 2);
      ASSERT_TRUE(zorda::framework::F_PesquisaGlobal5->Query.locate(QStringLiteral("Código"), 14));
      zorda::framework::F_PesquisaGlobal5->B_OK->Click();
    });
    digitaESai(d()->DBEdtCNPJParceiro, QStringLiteral("44555666000181"));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_FALSE(sql.contains(QStringLiteral("44555666000107"))) << sql.toStdString();
  EXPECT_EQ(f("CODIGO_FORNECEDOR").asString(), QStringLiteral("14"));
  EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR").asString(), QStringLiteral("Frigorífico Irmão Ltda"));

  digitaESai(d()->DBEdtCodigoParceiro, QString());
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) { zorda::framework::F_PesquisaGlobal5->B_Cancela->Click(); });
    digitaESai(d()->DBEdtCNPJParceiro, QStringLiteral("44555666000181"));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(f("CODIGO_FORNECEDOR").isNull());

  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("11")), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(f("CODIGO_FORNECEDOR").isNull());
  descarta();
}

// The invoice number's mask follows the supplier: a foreign one (entity type "E") has none, a
// domestic one chosen afterwards takes the company's mask again.
TEST_F(CategoriaTest, MascaraDoNumeroPeloTipoDoFornecedor) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA_PARAMETROS SET MASCARA_NUMERO_DOCUMENTO = '999-999-9999999'");
  lista->Q_NotaEntradaParametro.close();
  lista->Q_NotaEntradaParametro.open();
  fornecedor(16, "Embalajes del Plata SA", "00000000000000", 1);
  exec("UPDATE ZORDA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'E' WHERE ID_ENTIDADE = 916");
  exec("UPDATE ZORDA_VEN.ENTIDADE SET TIPO_ENTIDADE = 'J' WHERE ID_ENTIDADE = 910");
  novaNota();
  escolhe(1);
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("16"));
  ASSERT_EQ(f("CODIGO_FORNECEDOR").asString(), QStringLiteral("16"));
  EXPECT_EQ(f("NOTA_ENTRADA").editMask(), QString());
  EXPECT_EQ(f("NOTA_ENTRADA").displayFormat(), QString());
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  ASSERT_EQ(f("CODIGO_FORNECEDOR").asString(), QStringLiteral("10"));
  EXPECT_EQ(f("NOTA_ENTRADA").editMask(), QStringLiteral("999-999-9999999"));
  EXPECT_EQ(f("NOTA_ENTRADA").displayFormat(), QStringLiteral("999-999-9999999"));
  descarta();
}

// A return's customer by CNPJ; the company refused when the user may not use it.
TEST_F(CategoriaTest, ClienteEEmpresa) {
  novaNota();
  escolhe(2);
  digitaESai(d()->DBEdtCNPJParceiro, QStringLiteral("12345678000195"));
  EXPECT_EQ(f("CODIGO_CLIENTE").asString(), QStringLiteral("20"));
  EXPECT_EQ(f("RAZAO_SOCIAL_CLIENTE").asString(), QStringLiteral("Mercado Central"));
  EXPECT_EQ(f("NOME_CLIENTE_FORNECEDOR").asString(), QStringLiteral("Mercado Central"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Empresa não permitida ou não cadastrada!"));
    EXPECT_THROW(digitaESai(d()->DBEdtCodigoEmpresa, QStringLiteral("7")), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(f("CODIGO_EMPRESA").isNull());
  digitaESai(d()->DBEdtCodigoEmpresa, QStringLiteral("1"));
  EXPECT_EQ(f("RAZAO_SOCIAL_EMPRESA").asString(), QStringLiteral("Frigorífico Vale Verde"));
  descarta();
}

// A CT-e whose issuer is also a registered carrier takes that carrier; another issuer that is no
// carrier clears it.
TEST_F(CategoriaTest, TransportadoraDoEmitenteDoCte) {
  categoria(4, "Frete sobre compras", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57")});
  fornecedor(15, "Transportes Araguaia Ltda", "66777888000181", 1);
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE)"
       " VALUES (7, 'Transportes Araguaia Ltda', '66.777.888/0001-81', 'GO', 915)");
  novaNota();
  escolhe(4);
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("15"));
  EXPECT_EQ(f("SEQUENCIAL_TRANSPORTADORA").asString(), QStringLiteral("7"));
  EXPECT_EQ(f("RAZAO_SOCIAL").asString(), QStringLiteral("Transportes Araguaia Ltda"));
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  EXPECT_TRUE(f("SEQUENCIAL_TRANSPORTADORA").isNull());
  descarta();
}

// The expense contract: the lookup offers the supplier's contracts with open instalments; a contract
// of another supplier typed by hand keeps its description; the instalment chosen puts its key, number,
// value and due date; a due date before the entry is refused.
TEST_F(CategoriaTest, ContratoDeDespesa) {
  categoria(4, "Despesas de contrato", {QStringLiteral("CONTRATO_DESPESA=1")});
  fornecedor(16, "Serviços Gerais Ltda", "11999888000134", 1);
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES (5, 'Manutenção de câmaras', 10)");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES (6, 'Limpeza (quitado)', 10)");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES (7, 'Vigilância', 16)");
  for (const char* t : {"501, 5, '1', TRUNC(SYSDATE) + 30, 250, NULL", "502, 5, '2', TRUNC(SYSDATE) + 60, 250, NULL",
                        "503, 6, '1', TRUNC(SYSDATE) + 10, 99, TRUNC(SYSDATE)", "504, 7, '1', TRUNC(SYSDATE) - 5, 80, NULL"})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, NUMERO_TITULO, DATA_VENCIMENTO,"
                        " VALOR, DATA_BAIXA) VALUES (%1)").arg(QLatin1String(t)));
  novaNota();
  escolhe(4);
  f("SITUACAO").setAsString(QStringLiteral("A"));
  f("DATA_ENTRADA").setValue(QDate::currentDate().startOfDay());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("É necessário informar o fornecedor!"));
    EXPECT_THROW(d()->btnContratoClick(d()->btnContrato), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  f("CODIGO_FORNECEDOR").setAsFloat(10);
  QStringList oferecidos;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& q = zorda::framework::F_PesquisaGlobal5->Query;
      for (q.first(); !q.eof(); q.next())
        oferecidos << q.field(0).asString() + QLatin1Char('|') + q.fieldByName(QStringLiteral("Valor Pendente")).asString();
      q.first();
      zorda::framework::F_PesquisaGlobal5->B_OK->Click();
    });
    d()->btnContratoClick(d()->btnContrato);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(oferecidos, QStringList{QStringLiteral("5|500,00")});
  EXPECT_EQ(f("ID_CONTRATO").asString(), QStringLiteral("5"));
  EXPECT_EQ(d()->txtContrato->text(), QStringLiteral("Manutenção de câmaras"));
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& q = zorda::framework::F_PesquisaGlobal5->Query;
      EXPECT_EQ(q.field(0).asString(), QStringLiteral("502"));  // latest due first
      q.next();
      zorda::framework::F_PesquisaGlobal5->B_OK->Click();
    });
    d()->btnParcelaClick(d()->btnParcela);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(f("SEQUENCIAL_TITULO_PAGAR").asString(), QStringLiteral("501"));
  EXPECT_EQ(f("NUMERO_TITULO").asString(), QStringLiteral("1"));
  EXPECT_EQ(f("VALOR_TITULO").asString(), QStringLiteral("250"));
  EXPECT_EQ(f("VENCIMENTO_PARCELA").asDateTime().date(), QDate::currentDate().addDays(30));
  EXPECT_NO_THROW(d()->edtDataVencimentoExit(d()->edtDataVencimento));

  // Another supplier's contract typed by hand: kept, with its description; its overdue instalment
  // fails the due-date check.
  digitaESai(d()->edtContrato, QStringLiteral("7"));
  EXPECT_EQ(d()->txtContrato->text(), QStringLiteral("Vigilância"));
  f("SEQUENCIAL_TITULO_PAGAR").clear();
  digitaESai(d()->edtParcela, QStringLiteral("1"));
  EXPECT_EQ(f("SEQUENCIAL_TITULO_PAGAR").asString(), QStringLiteral("504"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de"
                                                              " vencimento da parcela do título do contrato!"));
    EXPECT_THROW(d()->edtDataVencimentoExit(d()->edtDataVencimento), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  descarta();
}

// The instalment's title goes with its contract: another contract typed drops it (its number then
// resolves under the new contract), and so does another supplier.
TEST_F(CategoriaTest, ParcelaSegueOContrato) {
  categoria(4, "Despesas de contrato", {QStringLiteral("CONTRATO_DESPESA=1")});
  fornecedor(16, "Serviços Gerais Ltda", "11999888000134", 1);
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES (5, 'Manutenção de câmaras', 10)");
  exec("INSERT INTO ZORDA_FIN.CONTRATO (ID_CONTRATO, DESCRICAO, CODIGO_FORNECEDOR) VALUES (7, 'Vigilância', 10)");
  for (const char* t : {"501, 5, '1', TRUNC(SYSDATE) + 30, 250", "504, 7, '1', TRUNC(SYSDATE) + 20, 80"})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, ID_CONTRATO, NUMERO_TITULO, DATA_VENCIMENTO,"
                        " VALOR) VALUES (%1)").arg(QLatin1String(t)));
  novaNota();
  escolhe(4);
  f("SITUACAO").setAsString(QStringLiteral("A"));
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("10"));
  digitaESai(d()->edtContrato, QStringLiteral("5"));
  digitaESai(d()->edtParcela, QStringLiteral("1"));
  ASSERT_EQ(f("SEQUENCIAL_TITULO_PAGAR").asString(), QStringLiteral("501"));

  digitaESai(d()->edtContrato, QStringLiteral("7"));
  EXPECT_TRUE(f("SEQUENCIAL_TITULO_PAGAR").isNull());
  EXPECT_TRUE(f("NUMERO_TITULO").isNull());
  EXPECT_TRUE(f("VALOR_TITULO").isNull());
  digitaESai(d()->edtParcela, QStringLiteral("1"));
  EXPECT_EQ(f("SEQUENCIAL_TITULO_PAGAR").asString(), QStringLiteral("504"));
  EXPECT_EQ(f("VALOR_TITULO").asString(), QStringLiteral("80"));
  // The same contract left again keeps its instalment.
  digitaESai(d()->edtContrato, QStringLiteral("7"));
  EXPECT_EQ(f("SEQUENCIAL_TITULO_PAGAR").asString(), QStringLiteral("504"));

  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("16"));
  EXPECT_TRUE(f("ID_CONTRATO").isNull());
  EXPECT_TRUE(f("SEQUENCIAL_TITULO_PAGAR").isNull());
  EXPECT_EQ(d()->txtContrato->text(), QString());
  descarta();
}

}  // namespace

// ---------------------------------------------------------------- rural property and transport

namespace {

class TransporteTest : public CategoriaTest {
 protected:
  void SetUp() override {
    CategoriaTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (2, '249', 'Estados Unidos')");
    exec("UPDATE ZORDA_VEN.ENTIDADE SET ID_PAIS = 1 WHERE ID_ENTIDADE = 910");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (3, 'Uberlândia', 'MG')");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (4, 'Rio Verde', 'GO')");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('38400-000', 3)");
    // Supplier 12 farms in Minas Gerais; customer 20 has a property too.
    fornecedor(12, "Fazenda Santa Luzia", "12312312000110", 1);
    exec("UPDATE ZORDA_VEN.ENTIDADE SET ID_PAIS = 1 WHERE ID_ENTIDADE = 912");
    exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, INSCRICAO_PRODUTOR, ENDERECO, CEP, ID_ENTIDADE)"
         " VALUES (31, 'Fazenda Santa Luzia - Sede', '0012345', 'Rod. BR-050, km 80', '38400-000', 912)");
    exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, ID_ENTIDADE) VALUES (32, 'Sítio do Cliente', 920)");
    // A foreign supplier.
    fornecedor(13, "Meat Traders Inc", "00000000000000", 1);
    exec("UPDATE ZORDA_VEN.ENTIDADE SET ID_PAIS = 2 WHERE ID_ENTIDADE = 913");
    exec("INSERT INTO ZORDA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, CODIGO_MODALIDADE_TRANSPORTE,"
         " DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (1, 'ROD', 'Rodoviário', 1)");
    exec("INSERT INTO ZORDA_MAT.MODALIDADE_TRANSPORTE (ID_MODALIDADE_TRANSPORTE, CODIGO_MODALIDADE_TRANSPORTE,"
         " DESCRICAO_MODALIDADE_TRANSP, UTILIZA_PLACA) VALUES (2, 'FER', 'Ferroviário', 0)");
    for (int m : {0, 1, 2, 3, 4, 5, 9})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (%1, 'Modalidade %1')")
               .arg(m));
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, PLACA_VEICULO, UF_PLACA)"
         " VALUES (8, 'Rápido Cerrado Ltda', 910, 'ABC1D23', 'GO')");
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, PLACA_VEICULO, UF_PLACA)"
         " VALUES (9, 'Transportes Parados Ltda', 911, 'XYZ9A87', 'MT')");
    categoria(5, "Importação", {QStringLiteral("IMPORTACAO=1")});
  }
  void parceiro(int codigo) {
    d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
    digitaESai(d()->DBEdtCodigoParceiro, QString::number(codigo));
  }
  bool propriedadeVisivel() { return !d()->DBEdtPropriedadeRural->isHidden() && !d()->btnPropriedadeRural->isHidden(); }
};

}  // namespace

// The property row shows only for a partner that has one; leaving a property puts its name and the
// state of its postal code's city; another partner without one clears it.
TEST_F(TransporteTest, PropriedadeRuralDoParceiro) {
  novaNota();
  escolhe(1);
  parceiro(10);
  EXPECT_FALSE(propriedadeVisivel());
  parceiro(12);
  ASSERT_TRUE(propriedadeVisivel());
  EXPECT_TRUE(d()->btnPropriedadeRural->isEnabled());
  EXPECT_EQ(f("UF_CLIENTE_FORNECEDOR").asString(), QStringLiteral("GO"));
  digitaESai(d()->DBEdtPropriedadeRural, QStringLiteral("31"));
  EXPECT_EQ(f("DESC_PROPRIEDADE_RURAL").asString(), QStringLiteral("Fazenda Santa Luzia - Sede"));
  EXPECT_EQ(f("UF_CLIENTE_FORNECEDOR").asString(), QStringLiteral("MG"));
  // The partner left again takes the property's state, not the supplier's.
  parceiro(12);
  EXPECT_EQ(f("UF_CLIENTE_FORNECEDOR").asString(), QStringLiteral("MG"));
  digitaESai(d()->DBEdtPropriedadeRural, QString());
  EXPECT_TRUE(f("DESC_PROPRIEDADE_RURAL").isNull());
  digitaESai(d()->DBEdtPropriedadeRural, QStringLiteral("31"));
  parceiro(10);
  EXPECT_FALSE(propriedadeVisivel());
  EXPECT_TRUE(f("ID_PROPRIEDADE_RURAL").isNull());
  EXPECT_TRUE(f("DESC_PROPRIEDADE_RURAL").isNull());
  // A return's customer with a property shows the row too.
  escolhe(2);
  digitaESai(d()->DBEdtCodigoParceiro, QStringLiteral("20"));
  EXPECT_TRUE(propriedadeVisivel());
  descarta();
}

// A database failure while the partner's fields are refreshed reaches the caller as an error (the
// application's error form), never ending the program.
TEST_F(TransporteTest, FalhaAoAtualizarOParceiroChegaComoErro) {
  novaNota();
  escolhe(1);
  exec("DROP VIEW ZORDA_VEN.V_PROPRIEDADE_RURAL");
  d()->ParceiroEnter(d()->DBEdtCodigoParceiro);
  d()->DBEdtCodigoParceiro->setText(QStringLiteral("10"));
  d()->DBEdtCodigoParceiro->UpdateRecord();
  EXPECT_ANY_THROW(d()->DBEdtCodigoParceiro->OnExit(d()->DBEdtCodigoParceiro));
  descarta();
}

// A property whose postal code is not registered gives no state: the partner's stays.
TEST_F(TransporteTest, PropriedadeSemCepMantemOEstadoDoParceiro) {
  exec("INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, CEP, ID_ENTIDADE) VALUES (33, 'Retiro', '99999-999', 912)");
  novaNota();
  escolhe(1);
  parceiro(12);
  ASSERT_EQ(f("UF_CLIENTE_FORNECEDOR").asString(), QStringLiteral("GO"));
  digitaESai(d()->DBEdtPropriedadeRural, QStringLiteral("33"));
  EXPECT_EQ(f("DESC_PROPRIEDADE_RURAL").asString(), QStringLiteral("Retiro"));
  EXPECT_EQ(f("UF_CLIENTE_FORNECEDOR").asString(), QStringLiteral("GO"));
  parceiro(12);
  EXPECT_EQ(f("UF_CLIENTE_FORNECEDOR").asString(), QStringLiteral("GO"));
  descarta();
}

// The property lookup lists only the partner's properties, the partner's code bound as a value.
TEST_F(TransporteTest, PesquisaDaPropriedade) {
  novaNota();
  escolhe(1);
  parceiro(12);
  QString sql;
  int linhas = -1;
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& l = zorda::framework::F_PesquisaGlobal5->Query;
      sql = l.sql().text();
      linhas = l.recordCount();
      ASSERT_TRUE(l.locate(QStringLiteral("Código"), 31));
      zorda::framework::F_PesquisaGlobal5->B_OK->Click();
    });
    d()->btnPropriedadeRural->Click();
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(linhas, 1);
  EXPECT_FALSE(sql.contains(QStringLiteral("12"))) << sql.toStdString();
  EXPECT_EQ(f("ID_PROPRIEDADE_RURAL").asString(), QStringLiteral("31"));
  EXPECT_EQ(f("DESC_PROPRIEDADE_RURAL").asString(), QStringLiteral("Fazenda Santa Luzia - Sede"));
  descarta();
}

// The plate's mask: the tab shown by the category masks it; the supplier's country then decides
// (55 masked, any other not).
TEST_F(TransporteTest, MascaraDaPlacaPeloPais) {
  novaNota();
  escolhe(5);
  EXPECT_TRUE(d()->TS_Transporte->TabVisible());
  EXPECT_EQ(f("PLACA_VEICULO").editMask(), QStringLiteral("LLL 0A00"));
  EXPECT_TRUE(noTab(d()->pnlVolumes));
  parceiro(13);
  EXPECT_EQ(f("PLACA_VEICULO").editMask(), QString());
  parceiro(10);
  EXPECT_EQ(f("PLACA_VEICULO").editMask(), QStringLiteral("LLL 0A00"));
  escolhe(1);
  EXPECT_FALSE(d()->TS_Transporte->TabVisible());
  EXPECT_EQ(f("PLACA_VEICULO").editMask(), QString());
  descarta();
}

// The freight modality list by the company's XML version; modality 0 stores "C", 1 "F".
TEST_F(TransporteTest, ModalidadesDeFretePelaVersaoDoXml) {
  const struct {
    const char* versao;
    int opcoes;
  } casos[] = {{"3.10", 6}, {"4.00", 7}};
  for (const auto& c : casos) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_XML_NFE = '%1'").arg(QLatin1String(c.versao)));
    novaNota();
    escolhe(5);
    EXPECT_EQ(d()->DBLookupModalidadeFrete->Items().size(), c.opcoes) << c.versao;
    d()->DBLookupModalidadeFrete->setKeyValue(QStringLiteral("C"));
    d()->DBLookupModalidadeFrete->UpdateRecord();
    EXPECT_EQ(f("TIPO_FRETE").asString(), QStringLiteral("C"));
    EXPECT_EQ(d()->DBLookupModalidadeFrete->Text(), QStringLiteral("0 - Modalidade 0"));
    d()->DBLookupModalidadeFrete->setKeyValue(QStringLiteral("F"));
    d()->DBLookupModalidadeFrete->UpdateRecord();
    EXPECT_EQ(f("TIPO_FRETE").asString(), QStringLiteral("F"));
    descarta();
  }
}

// Transport modality: its plate switch shows or hides the plate; an unknown code is refused; an
// emptied one clears the modality without showing the plate again.
TEST_F(TransporteTest, ModalidadeDeTransporte) {
  novaNota();
  escolhe(5);
  digitaESai(d()->DBEdtModalidadeTransporte, QStringLiteral("FER"));
  EXPECT_EQ(f("ID_MODALIDADE_TRANSPORTE").asString(), QStringLiteral("2"));
  EXPECT_EQ(f("DESCRICAO_MODALIDADE_TRANSP").asString(), QStringLiteral("Ferroviário"));
  EXPECT_TRUE(d()->DBEdtPlaca->isHidden());
  EXPECT_TRUE(d()->lblPlaca->isHidden());
  digitaESai(d()->DBEdtModalidadeTransporte, QString());
  EXPECT_TRUE(f("ID_MODALIDADE_TRANSPORTE").isNull());
  EXPECT_EQ(f("UTILIZA_PLACA").asString(), QStringLiteral("0"));
  EXPECT_TRUE(d()->DBEdtPlaca->isHidden());
  digitaESai(d()->DBEdtModalidadeTransporte, QStringLiteral("ROD"));
  EXPECT_FALSE(d()->DBEdtPlaca->isHidden());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Modalidade de Transporte não encontrada!"));
    EXPECT_THROW(digitaESai(d()->DBEdtModalidadeTransporte, QStringLiteral("AER")), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  descarta();
}

// A CT-e category's transport modality: its code, name and plate switch come as the modality's exit
// fills them.
TEST_F(TransporteTest, ModalidadeDaCategoriaDeFrete) {
  categoria(7, "Frete ferroviário", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57"),
                                     QStringLiteral("ID_MODALIDADE_TRANSPORTE=2")});
  novaNota();
  escolhe(7);
  ASSERT_TRUE(d()->TS_Transporte->TabVisible());
  EXPECT_EQ(f("ID_MODALIDADE_TRANSPORTE").asString(), QStringLiteral("2"));
  EXPECT_EQ(d()->DBEdtModalidadeTransporte->Text(), QStringLiteral("FER"));
  EXPECT_EQ(f("DESCRICAO_MODALIDADE_TRANSP").asString(), QStringLiteral("Ferroviário"));
  EXPECT_TRUE(d()->DBEdtPlaca->isHidden());
  descarta();
}

// A CT-e category's defaults lock the transport fields: its freight modality locks the list; without
// its transport modality only that modality stays to be typed; with it everything is free again.
TEST_F(TransporteTest, TravaDosPadroesDeTransporte) {
  categoria(7, "Frete CIF", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57"), QStringLiteral("TIPO_FRETE='C'")});
  categoria(8, "Frete CIF rodoviário", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57"),
                                        QStringLiteral("TIPO_FRETE='C'"), QStringLiteral("ID_MODALIDADE_TRANSPORTE=1")});
  categoria(9, "Frete livre", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57")});
  const struct {
    int categoria;
    bool frete, modalidade, transportadora;
  } casos[] = {{7, false, true, false}, {8, true, true, true}, {9, true, true, true}};
  novaNota();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.categoria);
    escolhe(c.categoria);
    ASSERT_TRUE(d()->TS_Transporte->TabVisible());
    EXPECT_EQ(d()->DBLookupModalidadeFrete->isEnabled(), c.frete);
    EXPECT_EQ(d()->DBEdtModalidadeTransporte->isEnabled(), c.modalidade);
    EXPECT_EQ(d()->DBEdtTransportadora->isEnabled(), c.transportadora);
    EXPECT_EQ(d()->btnTransportadora->isEnabled(), c.transportadora);
    EXPECT_EQ(d()->DBEdtOrigemFrete->isEnabled(), c.transportadora);
  }
  descarta();
}

// A CT-e's carrier taken from its issuer goes through the carrier's exit: its plate comes with it.
TEST_F(TransporteTest, TransportadoraDoEmitenteDoCte) {
  categoria(8, "Frete rodoviário", {QStringLiteral("FRETE=1"), QStringLiteral("ID_MODELO_DOCUMENTO_EFD=57"),
                                    QStringLiteral("ID_MODALIDADE_TRANSPORTE=1")});
  novaNota();
  escolhe(8);
  ASSERT_TRUE(d()->btnTransportadora->isEnabled());
  parceiro(10);
  EXPECT_EQ(f("SEQUENCIAL_TRANSPORTADORA").asString(), QStringLiteral("8"));
  EXPECT_EQ(f("RAZAO_SOCIAL").asString(), QStringLiteral("Rápido Cerrado Ltda"));
  EXPECT_EQ(f("PLACA_VEICULO").asString(), QStringLiteral("ABC1D23"));
  EXPECT_EQ(f("UF_PLACA").asString(), QStringLiteral("GO"));
  descarta();
}

// Carrier: found fills plate and name; not found refused; inactive keeps what was copied and is
// refused; with its button disabled nothing is checked.
TEST_F(TransporteTest, Transportadora) {
  novaNota();
  escolhe(5);
  digitaESai(d()->DBEdtTransportadora, QStringLiteral("8"));
  EXPECT_EQ(f("RAZAO_SOCIAL").asString(), QStringLiteral("Rápido Cerrado Ltda"));
  EXPECT_EQ(f("PLACA_VEICULO").asString(), QStringLiteral("ABC1D23"));
  EXPECT_EQ(f("UF_PLACA").asString(), QStringLiteral("GO"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Tranportadora não encontrada ou não cadastrada!"));
    EXPECT_THROW(digitaESai(d()->DBEdtTransportadora, QStringLiteral("77")), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_THROW(digitaESai(d()->DBEdtTransportadora, QStringLiteral("9")), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(f("RAZAO_SOCIAL").asString(), QStringLiteral("Transportes Parados Ltda"));
  EXPECT_EQ(f("PLACA_VEICULO").asString(), QStringLiteral("XYZ9A87"));
  d()->btnTransportadora->setEnabled(false);
  digitaESai(d()->DBEdtTransportadora, QStringLiteral("77"));  // no message expected
  digitaESai(d()->DBEdtTransportadora, QString());
  EXPECT_EQ(f("RAZAO_SOCIAL").asString(), QStringLiteral("Transportes Parados Ltda"));
  d()->btnTransportadora->setEnabled(true);
  digitaESai(d()->DBEdtTransportadora, QString());
  EXPECT_TRUE(f("RAZAO_SOCIAL").isNull());
  descarta();
}

// The freight's cities: the description of a known city, empty for an unknown one, no message.
TEST_F(TransporteTest, MunicipiosDoFrete) {
  novaNota();
  escolhe(5);
  digitaESai(d()->DBEdtOrigemFrete, QStringLiteral("3"));
  digitaESai(d()->DBEdtDestinoFrete, QStringLiteral("4"));
  EXPECT_EQ(f("CID_ORIG_DESC").asString(), QStringLiteral("Uberlândia"));
  EXPECT_EQ(f("CID_DEST_DESC").asString(), QStringLiteral("Rio Verde"));
  digitaESai(d()->DBEdtDestinoFrete, QStringLiteral("99"));
  EXPECT_TRUE(f("CID_DEST_DESC").isNull());
  descarta();
}

// A reception of the supplier no invoice uses is accepted; one another invoice holds, of another
// supplier or unknown, is refused and cleared; an invoice saved again keeps its own.
TEST_F(TransporteTest, RecepcaoDoProduto) {
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE, NUMERO_NOTA_ENTRADA, SERIE)"
       " VALUES (41, 1, 910, 5001, '1')");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE) VALUES (42, 1, 910)");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, ID_ENTIDADE) VALUES (43, 1, 912)");
  nota(80, {QStringLiteral("ID_RECEPCAO_PRODUTO=42")});
  novaNota();
  escolhe(1);
  parceiro(10);
  digitaESai(d()->DBEdtRecepcao, QStringLiteral("41"));
  EXPECT_EQ(f("ID_RECEPCAO_PRODUTO").asString(), QStringLiteral("41"));
  for (const char* recusada : {"42", "43", "99"}) {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Recepção do Produto não informada no Sistema!"));
    EXPECT_THROW(digitaESai(d()->DBEdtRecepcao, QLatin1String(recusada)), EAbort) << recusada;
    EXPECT_EQ(script.verify(), QString()) << recusada;
    EXPECT_TRUE(f("ID_RECEPCAO_PRODUTO").isNull()) << recusada;
  }
  descarta();
  // Invoice 80 edited keeps reception 42.
  posiciona(80);
  preparaEditor();
  q().edit();
  digitaESai(d()->DBEdtRecepcao, QStringLiteral("42"));
  EXPECT_EQ(f("ID_RECEPCAO_PRODUTO").asString(), QStringLiteral("42"));
  descarta();
}

// The header is taller while "Contrato Despesas" shows.
TEST_F(TransporteTest, AlturaDoCabecalhoComContrato) {
  categoria(6, "Contrato de despesa", {QStringLiteral("CONTRATO_DESPESA=1")});
  novaNota();
  escolhe(1);
  const int sem = d()->pnlCabecalho->height();
  EXPECT_GE(sem, 220);
  escolhe(6);
  EXPECT_GE(d()->pnlCabecalho->height(), 320);
  EXPECT_GT(d()->pnlCabecalho->height(), sem);
  escolhe(1);
  EXPECT_EQ(d()->pnlCabecalho->height(), sem);
  descarta();
}

// Closing the entry date's calendar runs the entry date's exit: "Regra Financeira" follows the date.
TEST_F(TransporteTest, CalendarioDaEntradaFechado) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-01-01'");
  ASSERT_TRUE(d()->DBDataEntrada->OnCloseUp);
  novaNota();
  escolhe(2);
  d()->DBDataEntrada->setDate(QDate(2023, 12, 31));
  d()->DBDataEntrada->OnCloseUp(d()->DBDataEntrada);
  EXPECT_TRUE(d()->rgRegraFinanceira->isHidden());
  d()->DBDataEntrada->setDate(QDate(2024, 1, 2));
  d()->DBDataEntrada->OnCloseUp(d()->DBDataEntrada);
  EXPECT_FALSE(d()->rgRegraFinanceira->isHidden());
  descarta();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
