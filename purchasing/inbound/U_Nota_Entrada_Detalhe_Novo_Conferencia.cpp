// The header's "Conferência" besides its buttons: under the invoice's divergences the reception
// conference ("Detalhes da Recepção Física": the materials in bands, the products counted for each
// under them, how to resolve a difference), and with the divergence console the divergences sent to
// an occurrence and the occurrence items that resolved them; the inner page reloads what it shows.
#include "framework/DataModule_Library.h"
#include "purchasing/inbound/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "platform/data/currency.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSet;

namespace {

TColumn banda(const char* campo, const char* titulo, const char* band, int largura) {
  TColumn c = readOnlyColumn(campo, titulo, largura);
  c.Band = QString::fromUtf8(band);
  return c;
}

void formata(DataSet& d, std::initializer_list<const char*> campos, const char* formato) {
  for (const char* c : campos)
    if (auto* f = d.findField(QLatin1String(c)))
      f->setDisplayFormat(QString::fromLatin1(formato));
}

// Fitted with the grid's redraw suspended.
void ajustaColunas(TCustomDBGrid* g) {
  g->setUpdatesEnabled(false);
  g->resizeColumnsToContents();
  g->setUpdatesEnabled(true);
}

bool um(std::initializer_list<const char*> campos, const QString& campo) {
  for (const char* c : campos)
    if (campo == QLatin1String(c))
      return true;
  return false;
}

// The piece counts a reception of materials has no use for, and every weight of the conference.
constexpr std::initializer_list<const char*> kPecasSemMaterial = {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO",
                                                                   "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"};
constexpr std::initializer_list<const char*> kPesosRecepcao = {"PESO_NOTA",      "PESO_RECEPCAO",       "PESO_REFATURAMENTO",
                                                                "AJUSTE_ENTRADA", "AJUSTE_SAIDA",        "PESO_SAIDA",
                                                                "PESO_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"};

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::montaConferencia(QVBoxLayout* divergenciasNota, QVBoxLayout* divergenciasCompra,
                                                    QVBoxLayout* divergenciasResolvidas) {
  for (zorda::data::Query* q : {&Q_DivergenciaCompra, &Q_ItensOcorencias})
    q->setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_DivergenciaCompra.sql().setText(QString::fromUtf8(sql::kDivergenciaCompra));
  Q_ItensOcorencias.sql().setText(QString::fromUtf8(sql::kItensOcorrencias));

  // "Divergências Nota": the reception conference under the divergences.
  grpRecepcaoFisica = new TGroupBox(this, TS_DivergenciasNota, QStringLiteral("grpRecepcaoFisica"), QStringLiteral("Detalhes da Recepção Física"));
  auto* lr = new QVBoxLayout(grpRecepcaoFisica);
  grdRecepcaoFisica = new TcxGridDBBandedTableView(this, grpRecepcaoFisica, QStringLiteral("grdRecepcaoFisica"));
  grdRecepcaoFisica->ReadOnly = true;
  grdRecepcaoFisica->setColumns({banda("CODIGO_MATERIAL", "Código", "Produto", 60), banda("DESCRICAO_MATERIAL", "Descrição", "Produto", 200),
                                 banda("UNIDADE_ENTRADA", "Und", "Produto", 40), banda("TOLERANCIA_DESC", "Tolerância", "Produto", 70),
                                 banda("QTDE_NOTA", "Peças", "Nota Fiscal", 70), banda("PESO_NOTA", "Kg", "Nota Fiscal", 90),
                                 banda("QTDE_RECEPCAO", "Peças", "Recepção", 70), banda("PESO_RECEPCAO", "Kg", "Recepção", 90),
                                 banda("QTDE_REFATURAMENTO", "Peças", "Refaturamento", 70),
                                 banda("PESO_REFATURAMENTO", "Kg", "Refaturamento", 90),
                                 banda("AJUSTE_ENTRADA", "Kg", "Ajus.Entrada(-)", 90),
                                 banda("AJUSTE_ENTRADA_PC", "Peças", "Ajus.Entrada(-)", 70),
                                 banda("AJUSTE_SAIDA", "Kg", "Ajus.Saída(+)", 90), banda("AJUSTE_SAIDA_PC", "Peças", "Ajus.Saída(+)", 70),
                                 banda("QUANTIDADE_SAIDA", "Peças", "NF Saída", 70), banda("PESO_SAIDA", "Kg", "NF Saída", 90),
                                 banda("QTDE_NF_COMPLEMENTO", "Peças", "NF Compl.", 70),
                                 banda("PESO_NF_COMPLEMENTO", "Kg", "NF Compl.", 90),
                                 banda("QTDE_NF_DEVOLUCAO", "Peças", "NF Dev.", 70), banda("PESO_NF_DEVOLUCAO", "Kg", "NF Dev.", 90),
                                 banda("DIFERENCA_QTDE", "Peças", "Diferença", 70), banda("DIFERENCA_PESO", "Kg", "Diferença", 90)});
  grdRecepcaoFisica->setDataSource(&DS_DivergenciaRecepcaoFisica);
  grdRecepcaoFisica->OnCustomDrawCell = [](TComponent*, TGridCell& c) {
    if (c.Field && c.Field->fieldName() == QLatin1String("DIFERENCA_PESO"))
      desenhaDiferencaPeso(c);
  };
  lr->addWidget(grdRecepcaoFisica, 2);
  // Under each material, the products whose parent material it is.
  detalheRecepcaoFisica.DataSource = &DS_DivergenciaRecepcaoFisicaDet;
  detalheRecepcaoFisica.MasterKeyFields = {QStringLiteral("CODIGO_MATERIAL")};
  detalheRecepcaoFisica.DetailKeyFields = {QStringLiteral("CODIGO_MATERIAL_PAI")};
  detalheRecepcaoFisica.Columns = {
      readOnlyColumn("CODIGO_PRODUTO", "Produto", 70), readOnlyColumn("DESCRICAO_PRODUTO", "Descrição", 200),
      readOnlyColumn("UNIDADE", "Und", 40), banda("QTDE_NOTA", "Peças", "Nota Fiscal", 70), banda("PESO_NOTA", "Peso", "Nota Fiscal", 90),
      banda("QTDE_RECEPCAO", "Peças", "Recepção", 70), banda("PESO_RECEPCAO", "Peso", "Recepção", 90),
      banda("QTDE_REFATURAMENTO", "Peças", "Refaturamento", 70), banda("PESO_REFATURAMENTO", "Peso", "Refaturamento", 90),
      banda("QTDE_COMPLEMENTO", "Peças", "NF Compl.", 70), banda("PESO_COMPLEMENTO", "Peso", "NF Compl.", 90),
      banda("QTDE_DEVOLUCAO", "Peças", "NF Dev.", 70), banda("PESO_DEVOLUCAO", "Peso", "NF Dev.", 90),
      banda("QTDE_AJUSTE_ENTRADA", "Qtde", "Ajus.Entrada(-)", 80), banda("QTDE_AJUSTE_SAIDA", "Qtde", "Ajus.Saída(+)", 80)};
  grdRecepcaoFisica->setDetail(detalheRecepcaoFisica);
  auto* grpResolucao =
      new TGroupBox(this, grpRecepcaoFisica, QStringLiteral("grpResolucaoDivergencia"), QStringLiteral("Resolução da Divergência"));
  DBMemoComoResolver = new TDBMemo(this, grpResolucao, QStringLiteral("DBMemoComoResolver"));
  DBMemoComoResolver->setDataSource(&DS_DivergenciaRecepcaoFisica);
  DBMemoComoResolver->setDataField(QStringLiteral("COMO_RESOLVER"));
  DBMemoComoResolver->setReadOnly(true);
  (new QVBoxLayout(grpResolucao))->addWidget(DBMemoComoResolver);
  grpResolucao->setFixedHeight(80);
  lr->addWidget(grpResolucao);
  divergenciasNota->addWidget(grpRecepcaoFisica, 1);
  Q_DivergenciaRecepcaoFisica.afterOpen = [this](DataSet&) { formataRecepcaoFisica(); };
  Q_DivergenciaRecepcaoFisicaDet.afterOpen = [this](DataSet&) { formataRecepcaoFisica(); };

  // "Divergências Compra": the grid above the occurrence of its current row and the send button.
  grdDivergenciasCompra = new TcxGridDBTableView(this, TS_DivergenciasCompra, QStringLiteral("grdDivergenciasCompra"));
  grdDivergenciasCompra->ReadOnly = true;
  grdDivergenciasCompra->setColumns({readOnlyColumn("TIPO", "Tipo", 40), readOnlyColumn("DESCRICAO", "Ocorrência", 420),
                                     readOnlyColumn("VALOR_A", "Valor A", 110), readOnlyColumn("VALOR_B", "Valor B", 110)});
  grdDivergenciasCompra->setDataSource(&DS_DivergenciaCompra);
  grdDivergenciasCompra->OnCustomDrawCell = [](TComponent*, TGridCell& c) { desenhaDivergencia(c); };
  divergenciasCompra->insertWidget(0, grdDivergenciasCompra, 1);
  auto* lo = new QHBoxLayout();
  lo->addWidget(new TLabel(this, TS_DivergenciasCompra, QStringLiteral("lblOcorrencia"), QStringLiteral("ID Ocorrência:")));
  DBTextOcorrencia = new TDBText(this, TS_DivergenciasCompra, QStringLiteral("DBTextOcorrencia"));
  DBTextOcorrencia->setDataSource(&DS_DivergenciaCompra);
  DBTextOcorrencia->setDataField(QStringLiteral("ID_NOTA_ENTRADA_OCORRENCIA"));
  DBTextSituacaoOcorrencia = new TDBText(this, TS_DivergenciasCompra, QStringLiteral("DBTextSituacaoOcorrencia"));
  DBTextSituacaoOcorrencia->setDataSource(&DS_DivergenciaCompra);
  DBTextSituacaoOcorrencia->setDataField(QStringLiteral("DESCRICAO_SITUACAO_OCORRENCIA"));
  lo->addWidget(DBTextOcorrencia);
  lo->addWidget(DBTextSituacaoOcorrencia, 1);
  divergenciasCompra->insertLayout(1, lo);

  // "Divergências Resolvidas".
  grdItensOcorrencias = new TcxGridDBBandedTableView(this, TS_DivergenciasResolvidas, QStringLiteral("grdItensOcorrencias"));
  grdItensOcorrencias->ReadOnly = true;
  grdItensOcorrencias->setColumns(
      {banda("DESCRICAO_TIPO_DIVERGENCIA", "Tipo", "Divergência", 160), banda("DESCRICAO_DIVERGENCIA", "Divergência", "Divergência", 260),
       banda("ID_OCORRENCIAS_COMPRAS", "Ocorrência", "Ocorrência de Resolução", 70),
       banda("DESCRICAO_OCORRENCIA", "Descrição", "Ocorrência de Resolução", 200),
       banda("JUSTIFICATIVA", "Justificativa", "Ocorrência de Resolução", 220),
       banda("DESCRICAO_SITUACAO", "Situação", "Ocorrência de Resolução", 130), banda("USUARIO_CRIACAO", "Usuário", "Criação", 90),
       banda("DATA_CRIACAO", "Data", "Criação", 110), banda("USUARIO_APROVACAO", "Usuário", "Aprovação", 90),
       banda("DATA_APROVACAO", "Data", "Aprovação", 110)});
  grdItensOcorrencias->setDataSource(&DS_ItensOcorencias);
  divergenciasResolvidas->addWidget(grdItensOcorrencias, 1);

  PageControl2->OnChange = [this](TComponent* s) { PageControl2Change(s); };
  arrumaBandasRecepcaoFisica();
}

bool TF_Nota_Entrada_Detalhe_Novo::consoleDivergencia() const {
  TF_Nota_Entrada_Novo* l = lista();
  return l && l->Q_NotaEntradaParametro.isActive() && !l->Q_NotaEntradaParametro.isEmpty() &&
         l->Q_NotaEntradaParametro.fieldByName(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).asFloat() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl2Change(TComponent*) {
  if (!MainTable || !consoleDivergencia())
    return;
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  TTabSheet* ativa = PageControl2->ActivePage();
  if (ativa == TS_DivergenciasNota) {
    if (Q_Compra.isActive()) {
      Q_Compra.close();
      Q_Compra.open();
    }
  } else if (ativa == TS_DivergenciasCompra) {
    reabre(Q_DivergenciaCompra, "SEQUENCIAL_NOTA_ENTRADA", chave);
    b_EnviarAnalise->setEnabled(!Q_DivergenciaCompra.isEmpty());
    b_EnviarAnalise->setCaption(situacao() == QLatin1String("O") ? QStringLiteral("Desfazer Envio") : QStringLiteral("Enviar para Análise"));
  } else if (ativa == TS_DivergenciasResolvidas) {
    reabre(Q_ItensOcorencias, "SEQUENCIAL_NOTA_ENTRADA", chave);
    ajustaColunas(grdItensOcorrencias);
    grdItensOcorrencias->FullExpand();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::formataRecepcaoFisica() {
  if (Q_DivergenciaRecepcaoFisica.isActive()) {
    formata(Q_DivergenciaRecepcaoFisica,
            {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO", "PESO_NF_COMPLEMENTO", "AJUSTE_ENTRADA",
             "AJUSTE_SAIDA", "DIFERENCA_PESO"},
            "#,###,###,##0.0000");
    formata(Q_DivergenciaRecepcaoFisica, {"PESO_SAIDA"}, "#,###,###,##0.000");
    formata(Q_DivergenciaRecepcaoFisica,
            {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO", "QTDE_NF_COMPLEMENTO", "DIFERENCA_QTDE",
             "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC", "AJUSTE_ENTRADA_PC"},
            "#,###,###,##0.00");
    ajustaColunas(grdRecepcaoFisica);
  }
  if (Q_DivergenciaRecepcaoFisicaDet.isActive()) {
    formata(Q_DivergenciaRecepcaoFisicaDet,
            {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO", "QTDE_AJUSTE_ENTRADA",
             "QTDE_AJUSTE_SAIDA"},
            "#,###,###,##0.000");
    formata(Q_DivergenciaRecepcaoFisicaDet, {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"}, "#,###,###,##0.00");
    formata(Q_DivergenciaRecepcaoFisicaDet, {"QTDE_REFATURAMENTO"}, "#,###,###,##0");
    if (!Q_DivergenciaRecepcaoFisicaDet.isEmpty()) {
      grdRecepcaoFisica->FullExpand();
      if (Q_DivergenciaRecepcaoFisica.isActive())
        Q_DivergenciaRecepcaoFisica.first();
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::exibeRecepcaoFisica(bool fisica, bool boletim, bool material) {
  grpRecepcaoFisica->setVisible(fisica || boletim || material);
  recepcaoPorMaterial = material;
  for (TColumn& c : grdRecepcaoFisica->Columns)
    if (um(kPesosRecepcao, c.FieldName))
      c.Title = material ? QStringLiteral("Quantidade") : QStringLiteral("Kg");
  arrumaBandasRecepcaoFisica();
}

void TF_Nota_Entrada_Detalhe_Novo::arrumaBandasRecepcaoFisica() {
  // On an occurrence-report invoice's conference what went out replaces the complement and the
  // return, and the product takes the tolerance's room.
  const bool boletim = solicita_boletim_ocorrencia == 1 && PageControl1->ActivePage() == TS_Conferencia;
  int tolerancia = 0;
  for (const TColumn& c : grdRecepcaoFisica->Columns)
    if (c.FieldName == QLatin1String("TOLERANCIA_DESC"))
      tolerancia = c.Width;
  for (TColumn& c : grdRecepcaoFisica->Columns) {
    bool visivel = true;
    if (c.Band == QStringLiteral("NF Saída"))
      visivel = boletim;
    else if (c.Band == QLatin1String("NF Compl.") || c.Band == QLatin1String("NF Dev.") ||
             c.FieldName == QLatin1String("TOLERANCIA_DESC"))
      visivel = !boletim;
    if (recepcaoPorMaterial && um(kPecasSemMaterial, c.FieldName))
      visivel = false;
    c.Visible = visivel;
    if (c.FieldName == QLatin1String("DESCRICAO_MATERIAL"))
      c.Width = v_larguracoluna + (boletim ? tolerancia : 0);
  }
  grdRecepcaoFisica->setColumns(grdRecepcaoFisica->Columns);
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaRecepcaoFisica() {
  for (zorda::data::Query* q : {&Q_DivergenciaRecepcaoFisica, &Q_DivergenciaRecepcaoFisicaDet})
    if (q->isActive()) {
      q->close();
      q->open();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::desenhaDiferencaPeso(TGridCell& Cell) {
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    Cell.Background = QColor(10, 36, 106);
    Cell.Bold = false;
    return;
  }
  // Halves to even, as the figure is taken to its nearest whole number.
  using zorda::data::Currency;
  const bool falta =
      Currency::fromNumber(Cell.Value(QStringLiteral("DIFERENCA_PESO")).toDouble(), Currency::Rounding::HalfEven, 0).isNegative();
  Cell.TextColor = falta ? QColor(255, 0, 0) : QColor(Qt::black);
  Cell.Bold = falta;
}

}  // namespace zorda::purchasing::inbound
