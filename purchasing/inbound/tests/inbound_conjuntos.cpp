// The header editor's data sets of the tabs: what each lists for an invoice when the editor's show or
// the tab change opens it, and the lookups the category and transport fields will open.
#include "inboundtest.h"

#include <QApplication>

namespace {

class ConjuntosTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    // Invoice 1 (freight invoice of supplier 10) is the one edited; 2 is carried by it and related
    // to it; 3's supplier is unknown.
    nota(1, {QStringLiteral("SEQUENCIAL_CARTA_FRETE=5")});
    nota(2);
    nota(3, {QStringLiteral("CODIGO_FORNECEDOR=99")});
  }
  // The values of one column, in the data set's order.
  static QStringList coluna(zorda::data::Query& d, const char* nome) {
    EXPECT_TRUE(d.isActive()) << nome;
    QStringList out;
    if (!d.isActive())
      return out;
    for (d.first(); !d.eof(); d.next()) out << d.fieldByName(QLatin1String(nome)).asString();
    d.first();
    return out;
  }
  void abreEditor() {
    abreLista();
    posiciona(1);
    preparaEditor();
  }
  void entra(TTabSheet* aba) {
    editor()->PageControl1->setActivePage(aba);
    editor()->PageControl1Change(editor()->PageControl1);
  }
};

TEST_F(ConjuntosTest, AbertosPeloShow) {
  // Attachments: the invoice's own, a title of the invoice (no instalments, no settlement), and a
  // settlement's payment form; a title that is a payment form is listed once, by its settlement.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO)"
       " VALUES (1, 1, 'Canhoto', 'canhoto.pdf')");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, SEQUENCIAL_NOTA_ENTRADA) VALUES (500, '1/1', 1)");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, SEQUENCIAL_NOTA_ENTRADA) VALUES (501, 'AC-7', 1)");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)"
       " VALUES (8, 500, 'Boleto', 'boleto.pdf')");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)"
       " VALUES (9, 501, 'Recibo', 'recibo.pdf')");
  exec("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO, CODIGO_EMPRESA) VALUES (7, 1)");
  exec("INSERT INTO ZORDA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, ID_NOTA_FISCAL, SEQUENCIAL_NOTA_ENTRADA) VALUES (7, 1, 1)");
  exec("INSERT INTO ZORDA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR)"
       " VALUES (1, 7, 501)");
  // Freight apportioned over 2 (listed) and 3 (supplier unknown: left out).
  exec("INSERT INTO ZORDA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)"
       " VALUES (1, 1, 2)");
  exec("INSERT INTO ZORDA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)"
       " VALUES (2, 1, 3)");
  // Export invoices: 70 with its order, 71 without one (left out).
  exec("INSERT INTO ZORDA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, DESCRICAO, CODIGO_EMPRESA) VALUES (700, 'Embarque Hong Kong', 1)");
  exec("INSERT INTO ZORDA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (70, 700, 'INV-070')");
  exec("INSERT INTO ZORDA_VEN.INVOICE (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE) VALUES (71, 799, 'INV-071')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)"
       " VALUES (1, 1, 70, 40)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, VALOR)"
       " VALUES (2, 1, 71, 60)");
  // Return reports: 1 by its order, 2 by the outgoing invoice it names (credit), 3 a redelivery.
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (300, 4500, 100)");
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO) VALUES (301, 4501, 101)");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, SEQUENCIAL_NOTA_ENTRADA,"
       " GERA_RECEPCAO_FISICA) VALUES (1, 100, 'I', 1, 1)");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, SEQUENCIAL_NOTA_ENTRADA,"
       " GERA_RECEPCAO_FISICA, OPCAO_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (2, 999, 'P', 1, 0, 'C', 301)");
  exec("INSERT INTO ZORDA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, SEQUENCIAL_NOTA_ENTRADA)"
       " VALUES (3, 100, 'R', 1)");
  // A fuel order of the invoice and one of another invoice.
  exec("INSERT INTO ZORDA_FIS.CTE_VIAGEM (ID_CTE_VIAGEM, DATA_EMISSAO) VALUES (40, DATE '2026-01-02')");
  exec("INSERT INTO ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, CODIGO_ORDEM_ABASTECIMENTO, ID_CTE_VIAGEM,"
       " SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 77, 40, 1)");
  exec("INSERT INTO ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, CODIGO_ORDEM_ABASTECIMENTO, ID_CTE_VIAGEM,"
       " SEQUENCIAL_NOTA_ENTRADA) VALUES (2, 78, 40, 2)");
  // The freight letter 5 and its CT-e.
  exec("INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SERIE, NUMERO_DOCUMENTO, VALOR_PRESTACAO_SERVICO_TOTAL)"
       " VALUES (50, 1, '1', 123, 900)");
  exec("INSERT INTO ZORDA_FIS.CTE_CARTA_FRETE (SEQUENCIAL_CARTA_FRETE, ID_CTE, VALOR_SUBCONTRATACAO) VALUES (5, 50, 750)");
  // Related documents: invoice 2 (which has cost lines, so the accounts narrow), a CT-e, a producer
  // note typed by hand and a key nothing was found for.
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, VALOR) VALUES (1, 2, 100)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,"
       " NOTA_ENTRADA_RELACIONADA, VALOR_RATEIO) VALUES (1, 1, 'N', 2, 25)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, ID_CTE)"
       " VALUES (2, 1, 'C', 50)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,"
       " NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_ESPECIE, NP_ID_ENTIDADE, VALOR_RATEIO) VALUES (3, 1, 'P', 321, 'NFP', 910, 15)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO, MODELO,"
       " NUMERO_DOCUMENTO) VALUES (4, 1, 'N', 'NFP', 654)");
  // The model's series format, and offset receivables switched on for the company.
  exec("UPDATE ZORDA_FIS.MODELO_DOCUMENTO_EFD SET ESPECIE_PADRAO = 'NF', SERIE_PADRAO = '1', FORMATO_SERIE = '000' WHERE CODIGO = '01'");
  exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_COMPENSACAO_FINANCEIRA) VALUES (1, 1)");
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')");
  exec("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, VALOR, CODIGO_INDICE,"
       " DATA_VENCIMENTO) VALUES (600, 1, 'R-600', 100, 1, DATE '2026-02-10')");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA,"
       " SEQUENCIAL_TITULO_RECEBER, ID_TRANSACAO) VALUES (1, 1, 600, 9)");
  exec("INSERT INTO ZORDA_FIN.TRANSACAO_RECEBIMENTO (ID_TRANSACAO_RECEBIMENTO, ID_TRANSACAO, SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO)"
       " VALUES (1, 9, 600, 30)");
  abreEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();

  const struct {
    zorda::data::Query* conjunto;
    const char* coluna;
    QStringList esperado;
  } casos[] = {
      {&d->Q_NotaEntradaAnexos, "ORIGEM", {QStringLiteral("Nota Entrada"), QStringLiteral("Título - 1/1"), QStringLiteral("Título - AC-7")}},
      {&d->Q_NotaEntradaAnexos, "ID_ANEXO", {QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("9")}},
      {&d->Q_Frete_Nota, "NOTA_ENTRADA", {QStringLiteral("2")}},
      {&d->Q_Frete_Nota, "RAZAO_SOCIAL", {QStringLiteral("Agropecuária Boa Vista Ltda")}},
      {&d->Q_NotaEntradaInvoice, "NUMERO_INVOICE", {QStringLiteral("INV-070")}},
      {&d->Q_NotaEntradaInvoice, "DESCRICAO", {QStringLiteral("Embarque Hong Kong")}},
      {&d->Q_BO, "NF", {QStringLiteral("4500"), QStringLiteral("4501")}},
      {&d->Q_BO, "TIPO_DEVOLUCAO", {QStringLiteral("Integral"), QStringLiteral("Parcial")}},
      {&d->Q_BO, "DESC_RECEPCAO_FISICA", {QStringLiteral("Sim"), QStringLiteral("Não")}},
      {&d->Q_OrdemAbastecimento, "CODIGO_ORDEM_ABASTECIMENTO", {QStringLiteral("77")}},
      {&d->Q_CartaFrete, "CARTA_FRETE", {QStringLiteral("1123")}},
      {&d->Q_CartaFrete, "VALOR_SUBCONTRATACAO", {QStringLiteral("750")}},
      {&d->Q_VerificaNotasReferenciadas, "VERIFICA", {QStringLiteral("1")}},
      {&d->q_DocumentosRelacionados, "TIPO",
       {QStringLiteral("Entrada"), QStringLiteral("Recebimento"), QStringLiteral("Nota Fiscal Produtor"), QStringLiteral("CT-e")}},
      {&d->q_DocumentosRelacionados, "DESCRICAO_FORNECEDOR",
       {QStringLiteral("Agropecuária Boa Vista Ltda"), QStringLiteral("NFP não encontrada"), QString(), QString()}},
      {&d->q_DocumentosRelacionados, "VALOR_RATEIO", {QStringLiteral("25"), QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("0")}},
      {&d->Q_EspecieSerie, "FORMATO_SERIE", {QStringLiteral("000")}},
      {&d->Q_Titulo_Compensacao, "VALOR_ABERTO", {QStringLiteral("70")}},
      {&d->Q_Titulo_Compensacao, "VALOR_COMPENSADO", {QStringLiteral("30")}},
      {&d->Q_Titulo_Compensacao, "CIFRA", {QStringLiteral("R$")}},
      {&d->Q_TipoDocRelacionados, "DESCRICAO",
       {QStringLiteral("Nota Entrada"), QStringLiteral("Nota Saída"), QStringLiteral("Recebimento de Gado"),
        QStringLiteral("Nota Fiscal Produtor"), QStringLiteral("CT-e")}},
      {&d->qryTipoLigacao, "DESCRICAO", {QStringLiteral("Monofásico"), QStringLiteral("Bifásico"), QStringLiteral("Trifásico")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.coluna);
    EXPECT_EQ(coluna(*c.conjunto, c.coluna), c.esperado);
  }
  EXPECT_EQ(d->qryGrupoTensao.recordCount(), 14);
  EXPECT_TRUE(d->grpCartaFrete->isVisibleTo(d));
}

// The list's own texts reach the screen as written (accented captions included).
TEST_F(ConjuntosTest, TextosDaLista) {
  nota(4, {QStringLiteral("SITUACAO='D'")});
  nota(5, {QStringLiteral("SITUACAO='O'")});
  abreLista();
  posiciona(4);
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), QStringLiteral("DIVERGÊNCIAS"));
  posiciona(5);
  EXPECT_EQ(q().fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), QStringLiteral("AG. ANÁLISE"));
  EXPECT_EQ(q().fieldByName(QStringLiteral("IMPORTADA_D")).asString(), QStringLiteral("Não"));
}

TEST_F(ConjuntosTest, SemCartaFreteNemCompensacao) {
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CARTA_FRETE = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  abreEditor();
  EXPECT_FALSE(editor()->Q_CartaFrete.isActive());
  EXPECT_FALSE(editor()->grpCartaFrete->isVisibleTo(editor()));
  // The company does not offset receivables.
  EXPECT_FALSE(editor()->Q_Titulo_Compensacao.isActive());
  EXPECT_EQ(coluna(editor()->Q_VerificaNotasReferenciadas, "VERIFICA"), QStringList{QStringLiteral("0")});
}

TEST_F(ConjuntosTest, AbertosAoEntrarNaAba) {
  // Other taxes: in Brazil only the taxed lines of the types without a grid of their own.
  exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (1, 'ICMS')");
  exec("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, RETENCAO_FONTE) VALUES (6, 'IRRF', 1)");
  const char* linhas[][3] = {{"1", "1", "1"}, {"2", "6", "1"}, {"3", "6", "2"}};
  for (const auto& l : linhas)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM)"
                        " VALUES (%1, 1, %2, %3, 100, 1.5, 1.5, 'M')")
             .arg(QLatin1String(l[0]), QLatin1String(l[1]), QLatin1String(l[2])));
  // Equipment history with an observation longer than the grid's 50 characters.
  exec("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO) VALUES (3, 'TR-01', 'Trator')");
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM, SEQUENCIAL_NOTA_ENTRADA,"
                      " OBSERVACOES) VALUES (1, 3, 1, '%1')")
           .arg(QString(60, u'x')));
  // The reception counted 12 of material 5 (invoiced 10), by product 51 (in KG).
  exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO) VALUES (5, 'Sal mineral')");
  exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL)"
       " VALUES (51, 51, 'Sal mineral 25 kg', 'KG', 5)");
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO) VALUES (8)");
  exec("INSERT INTO ZORDA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_MATERIAL, QUANTIDADE,"
       " SEQUENCIAL_PRODUTO, PESO) VALUES (1, 8, 5, 12, 51, 300)");
  exec("INSERT INTO ZORDA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL,"
       " CODIGO_ALMOXARIFADO) VALUES (1, 1, 5, 10, 100, 1)");
  exec("UPDATE ZORDA_MAT.NOTA_ENTRADA SET ID_RECEPCAO_PRODUTO = 8 WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  abreEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  EXPECT_EQ(coluna(d->Q_Outra_Tributacao, "NOME_IMPOSTO"), QStringList{QStringLiteral("IRRF")});
  EXPECT_FALSE(d->Q_HistoricoEquip.isActive());

  entra(d->TS_HistoricoBem);
  EXPECT_EQ(coluna(d->Q_HistoricoEquip, "CODIGO_BEM"), QStringList{QStringLiteral("TR-01")});
  EXPECT_EQ(coluna(d->Q_HistoricoEquip, "OBSERVACAO"), QStringList{QString(50, u'x')});

  entra(d->TS_Conferencia);
  EXPECT_EQ(coluna(d->Q_DivergenciaRecepcaoFisica, "DESCRICAO_MATERIAL"), QStringList{QStringLiteral("Sal mineral")});
  EXPECT_EQ(coluna(d->Q_DivergenciaRecepcaoFisica, "DIFERENCA_QTDE"), QStringList{QStringLiteral("2")});
  EXPECT_EQ(coluna(d->Q_DivergenciaRecepcaoFisicaDet, "PESO_RECEPCAO"), QStringList{QStringLiteral("300")});

  // A line added while elsewhere shows when "Imp&ostos" is entered again.
  exec("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,"
       " CODIGO_TIPO_TRIBUTACAO, ORIGEM) VALUES (4, 1, 6, 1, 'M')");
  entra(d->TS_Impostos);
  EXPECT_EQ(coluna(d->Q_Outra_Tributacao, "SEQUENCIAL_TRIBUTACAO_ENTRADA"), (QStringList{QStringLiteral("2"), QStringLiteral("4")}));
}

TEST_F(ConjuntosTest, OutrosImpostosPorPaisEFrete) {
  // Types 1 (ICMS), 11 and 6 (IRRF), all taxed.
  for (int tipo : {1, 6, 11}) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO) VALUES (%1, 'T%1')").arg(tipo));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO) VALUES (%1, 1, %1, 1)")
             .arg(tipo));
  }
  abreEditor();
  zorda::data::Query& o = editor()->Q_Outra_Tributacao;
  const struct {
    QVariant pais;
    int frete;
    QStringList tipos;
  } casos[] = {{55, 0, {QStringLiteral("6")}},
               {55, 1, {QStringLiteral("11"), QStringLiteral("6")}},
               {5860, 0, {QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("6")}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais.toString().toStdString() + "/" + std::to_string(c.frete));
    o.close();
    o.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(1);
    o.paramByName(QStringLiteral("CODIGO_PAIS")).setValue(c.pais);
    o.paramByName(QStringLiteral("FRETE")).setAsFloat(c.frete);
    o.open();
    QStringList tipos = coluna(o, "CODIGO_TIPO_IMPOSTO");
    tipos.sort();  // as text
    EXPECT_EQ(tipos, c.tipos);
  }
}

TEST_F(ConjuntosTest, ImpostosDaNotaPorFrete) {
  // ICMS taxed, IPI exempt, ISS, IRRF (an other tax) and an ICMS line of no known treatment.
  const char* linhas[][3] = {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "11", "1"}, {"4", "6", "1"}, {"5", "1", "9"}};
  for (const auto& l : linhas)
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                        " CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO) VALUES (%1, 1, %2, %3)")
             .arg(QLatin1String(l[0]), QLatin1String(l[1]), QLatin1String(l[2])));
  abreEditor();
  zorda::data::Query& g = editor()->Q_Grid_Tributacao;
  EXPECT_EQ(coluna(g, "TIPO_IMPOSTO"), (QStringList{QStringLiteral("ICMS"), QStringLiteral("IPI"), QStringLiteral("ISS")}));
  EXPECT_EQ(coluna(g, "TRIBUTACAO"), (QStringList{QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Tributado")}));
  // A freight invoice leaves its ISS to the other taxes; a company of country 5860 reads ICMS as IVA.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
  g.close();
  g.paramByName(QStringLiteral("FRETE")).setAsFloat(1);
  g.open();
  EXPECT_EQ(coluna(g, "TIPO_IMPOSTO"), (QStringList{QStringLiteral("IPI"), QStringLiteral("IVA")}));
}

TEST_F(ConjuntosTest, ListasDaCategoriaEDoTransporte) {
  for (int m : {0, 1, 2, 3, 4, 5, 9})
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (%1, 'Modalidade %1')")
             .arg(m));
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('MT', 'Mato Grosso')");
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('.', 'Exterior')");
  exec("UPDATE ZORDA_MAT.CATEGORIA_NOTA_ENTRADA SET TIPO_FRETE = 'F', ID_MODALIDADE_TRANSPORTE = 2 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1");
  abreEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  const struct {
    const char* versao;
    int modalidades;
    const char* ultima;
  } versoes[] = {{"3.10", 6, "9 - Modalidade 9"}, {"4.00", 7, "9 - Modalidade 9"}};
  for (const auto& v : versoes) {
    SCOPED_TRACE(v.versao);
    d->Q_ModalidadeFrete.close();
    d->Q_ModalidadeFrete.paramByName(QStringLiteral("VERSAO_XML_NFE")).setAsString(QLatin1String(v.versao));
    d->Q_ModalidadeFrete.open();
    const QStringList descricoes = coluna(d->Q_ModalidadeFrete, "DESCRICAO");
    EXPECT_EQ(descricoes.size(), v.modalidades);
    EXPECT_EQ(descricoes.value(descricoes.size() - 1), QLatin1String(v.ultima));
  }
  for (int categoria : {1, 2}) {
    d->Q_ModalidadeTransporte.close();
    d->Q_ModalidadeTransporte.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsFloat(categoria);
    d->Q_ModalidadeTransporte.open();
    EXPECT_EQ(coluna(d->Q_ModalidadeTransporte, "TIPO_FRETE"), categoria == 1 ? QStringList{QStringLiteral("F")} : QStringList{});
  }
  d->Q_UF.close();
  d->Q_UF.open();
  EXPECT_EQ(coluna(d->Q_UF, "UF"), (QStringList{QString(), QStringLiteral("GO"), QStringLiteral("MT")}));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
