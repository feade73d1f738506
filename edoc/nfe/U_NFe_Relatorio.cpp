/*
 * Lays out the conference report in code and ties its bands to three queries of the form. Building
 * it places items and installs hooks; the statements run later, while the report prints. The main
 * query is reopened before printing, then the group header's hook reloads the titles and the
 * detail's hook reloads the items, both with the ID_NOTA_FISCAL of the main query's current row.
 * Titles and items are nested reports inside those two bands. The hooks and row sources work on
 * the form's own queries, so the form must outlive the report.
 */
#include "edoc/nfe/U_NFe_Relatorio.h"

#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "edoc/nfe/U_NFe.h"

namespace zorda::printing::nfe {

using zorda::printing::Report;
using zorda::printing::ReportBand;
using zorda::printing::ReportItem;

namespace {

// The row sources live as long as the report: they are kept in a holder the report's last band owns.
struct Fontes {
  // Reports hold plain pointers to these sources, so something must keep them alive; the hooks
  // that capture the shared holder do that.
  std::unique_ptr<zorda::data::DataSetRowSource> nota, itens, fatura;
};

QFont fonte(int pontos, bool negrito = false) {
  QFont f(QStringLiteral("Arial"), pontos);
  f.setBold(negrito);
  return f;
}

// Takes the item by value and returns it, so a font can be set around a factory call within a
// single add.
ReportItem comFonte(ReportItem i, const QFont& f) {
  i.font = f;
  return i;
}

// A caption with its value below it, as the DANFE's boxes.
void caixa(ReportBand& b, const char* rotulo, const char* campo, double x, double y, double w, const char* formato = "") {
  // Caption 3 high plus value 4 high makes a box of 7, which is the step between neighbouring rows
  // of boxes (4, 11, 18, 25). Item names are built from the column name.
  b.add(comFonte(ReportItem::label(QStringLiteral("ppLabel") + QLatin1String(campo), QRectF(x, y, w, 3), QString::fromUtf8(rotulo)), fonte(5)));
  b.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBText") + QLatin1String(campo), QRectF(x, y + 3, w, 4), QLatin1String(campo),
                                       QLatin1String(formato)),
                 fonte(8)));
}

// Closing before the new key is set makes open run the statement again; otherwise the rows of the
// previous invoice would remain. The query must have a parameter named "nota".
void reabre(zorda::data::Query& q, const QVariant& nota) {
  q.close();
  q.paramByName(QStringLiteral("nota")).setValue(nota);
  q.open();
}

}  // namespace

std::unique_ptr<Report> montaRelatorio(TF_NFe& form) {
  auto r = std::make_unique<Report>();
  // Shared rather than unique because the hooks are copyable function objects that hold it
  // together.
  auto fontes = std::make_shared<Fontes>();
  fontes->nota = std::make_unique<zorda::data::DataSetRowSource>(form.Q_Relatorio);
  fontes->itens = std::make_unique<zorda::data::DataSetRowSource>(form.Q_RelatorioItens);
  fontes->fatura = std::make_unique<zorda::data::DataSetRowSource>(form.Q_RelatorioFatura);
  r->title = QStringLiteral("Relatorio");
  r->margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
  r->data = fontes->nota.get();
  zorda::data::Query* nota = &form.Q_Relatorio;
  // Reopening picks up the rows as they stand at print time, so one built report can serve several
  // runs. Capturing fontes looks unused but keeps the row sources alive as long as the hook.
  r->beforePrint = [nota, fontes] {
    nota->close();
    nota->open();
  };

  // Page header: logo, issuer, number and series, outgoing/inbound.
  ReportBand& ph = r->pageHeader;
  ph.height = 26;
  // The picture starts with a null image; only its place and name are settled here.
  ph.add(ReportItem::picture(QStringLiteral("ppImageLogo"), QRectF(0, 0, 40, 24), QImage()));
  ph.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextFantasia"), QRectF(42, 0, 100, 6), QStringLiteral("FANTASIA_EMIT")), fonte(12, true)));
  ph.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEndereco"), QRectF(42, 7, 100, 5), QStringLiteral("ENDERECO_REMETENTE")), fonte(10)));
  ph.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextMunicipio"), QRectF(42, 12, 100, 5), QStringLiteral("MUNICIPIO_EMIT")), fonte(10)));
  ph.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextFone"), QRectF(42, 17, 100, 5), QStringLiteral("FONE_EMITENTE")), fonte(10)));
  ph.add(comFonte(ReportItem::label(QStringLiteral("ppLabelNo"), QRectF(150, 0, 10, 5), QStringLiteral("No.")), fonte(10, true)));
  ph.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextNumero"), QRectF(160, 0, 36, 5), QStringLiteral("NUMERO_DOCUMENTO")), fonte(10, true)));
  ph.add(comFonte(ReportItem::label(QStringLiteral("ppLabelSerie"), QRectF(150, 6, 12, 5), QStringLiteral("Série:")), fonte(10)));
  ph.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextSerie"), QRectF(162, 6, 34, 5), QStringLiteral("SERIE")), fonte(10)));
  ph.add(comFonte(ReportItem::label(QStringLiteral("ppLabelSaida"), QRectF(150, 12, 20, 4), QStringLiteral("Saída: 1")), fonte(7)));
  ph.add(comFonte(ReportItem::label(QStringLiteral("ppLabelEntrada"), QRectF(150, 16, 20, 4), QStringLiteral("Entrada: 2")), fonte(7)));
  // Prints TIPO_NOTA as it comes from the statement, beside the two legend lines.
  ph.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextTipoNota"), QRectF(172, 13, 10, 6), QStringLiteral("TIPO_NOTA")), fonte(12, true)));

  // One group per document, each on a new page: recipient, taxes, carrier and the duplicates.
  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroup1");
  // A change of this value starts the next group, so the main statement must return the rows of
  // one invoice next to each other.
  g.field = QStringLiteral("ID_NOTA_FISCAL");
  g.newPage = true;
  // h refers to the band inside the local g, which is added to the report at the end; the header
  // has to be complete by then.
  ReportBand& h = g.header;
  // The lowest item, the titles' nested report, ends at 78 + 10 = 88, inside the 92.
  h.height = 92;
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDestinatario"), QRectF(0, 0, 80, 4), QStringLiteral("Destinatário/Remetente")), fonte(8, true)));
  // Arguments after the column are left, top and width. Rows are laid out to a right edge of 197,
  // for example 159 + 38 in this one.
  caixa(h, "NOME/RAZÂO SOCIAL", "NOME_DEST", 0, 4, 110);
  caixa(h, "CNPJ/CPF", "CNPJ_CPF_DESTINATARIO", 112, 4, 45);
  caixa(h, "DATA DA EMISSÂO", "DATA_EMISSAO_NOTA", 159, 4, 38, "dd/mm/yyyy");
  caixa(h, "ENDEREÇO", "ENDERECO_DESTINATARIO", 0, 11, 90);
  caixa(h, "BAIRRO/ DISTRITO", "BAIRRO_DEST", 92, 11, 40);
  caixa(h, "CEP", "CEP_DEST", 134, 11, 23);
  caixa(h, "DATA DE SAÍDA/ENTRADA", "DATA_SAIDA_ENTRADA_NOTA", 159, 11, 38, "dd/mm/yyyy");
  caixa(h, "MINICIPIO", "MUNICIPIO_DEST", 0, 18, 70);
  caixa(h, "FONE/FAX", "TELEFONE_DEST", 72, 18, 30);
  caixa(h, "UF", "UF_DEST", 104, 18, 8);
  caixa(h, "INSCRIÇÃO ESTADUAL", "INSCRICAO_ESTADUAL_DEST", 114, 18, 43);
  caixa(h, "HORA DE SAÍDA", "HORA_SAIDA", 159, 18, 38);
  caixa(h, "INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO", "IEST", 0, 25, 70);
  // Has no caption, so it is placed at 28 to line up with the value of the box beside it, which
  // starts at 25 + 3.
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextFaturamento"), QRectF(72, 28, 60, 4), QStringLiteral("DESCRICAO_FATURAMENTO")), fonte(8, true)));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelCalculo"), QRectF(0, 33, 80, 4), QStringLiteral("Cálculo do Imposto")), fonte(8, true)));
  // Boxes start 40 apart and are 38 wide, leaving a gap of 2; the fifth is 37 wide to end at 197.
  caixa(h, "BASE DE CALCULO ICMS", "BASE_CALCULO_ICMS", 0, 37, 38, ",0.00");
  caixa(h, "VALOR DO ICMS", "VALOR_ICMS", 40, 37, 38, ",0.00");
  caixa(h, "BASE DE CALCULO DE ICMS SUBSTITUIÇÂO", "BASE_CALCULO_ICMS_ST", 80, 37, 38, ",0.00");
  caixa(h, "VALOR DO ICMS SUBSTITUIÇÂO", "VALOR_ICMS_ST", 120, 37, 38, ",0.00");
  caixa(h, "VALOR TOTAL DOS PRODUTOS", "TOTAL_PRODUTOS", 160, 37, 37, ",0.00");
  caixa(h, "VALOR DO FRETE", "VALOR_FRETE", 0, 44, 30, ",0.00");
  caixa(h, "VALOR DO SEGURO", "VALOR_SEGURO", 32, 44, 30, ",0.00");
  caixa(h, "DESCONTO", "VALOR_DESCONTO", 64, 44, 30, ",0.00");
  caixa(h, "OUTRAS DESPESAS ACESSORIAS", "DESPESAS_ACESSORIAS", 96, 44, 30, ",0.00");
  caixa(h, "VALOR IPI", "VALOR_IPI", 128, 44, 30, ",0.00");
  caixa(h, "VALOR TOTAL DA NOTA", "VALOR_TOTAL", 160, 44, 37, ",0.00");
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTransportador"), QRectF(0, 52, 90, 4),
                                   QStringLiteral("Transportador / Volumes Transportados")),
                 fonte(8, true)));
  caixa(h, "RAZÂO SOCIAL", "XNOME_TRANS", 0, 56, 70);
  // Built by hand instead of with caixa because the space under the caption holds a two-line
  // legend, and the value stands to its right at 94.
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelFretePorConta"), QRectF(72, 56, 30, 3), QStringLiteral("FRETE POR CONTA")), fonte(5)));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelEmitente"), QRectF(72, 59, 20, 2), QStringLiteral("1-Emitente")), fonte(5)));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDestinatarioFrete"), QRectF(72, 61, 20, 2), QStringLiteral("2-Destinatario")), fonte(5)));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextModalidade"), QRectF(94, 59, 8, 4), QStringLiteral("MODALIDADE_FRETES")), fonte(8)));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelANTT"), QRectF(104, 56, 22, 3), QStringLiteral("CODIGO ANTT")), fonte(5)));
  caixa(h, "PLACA DO VEICULO", "PLACA", 128, 56, 22);
  caixa(h, "UF", "UF_PLACA", 152, 56, 8);
  caixa(h, "CNPJ / CPF", "CPF_CNPJ_TRANSPORTADORA", 162, 56, 35);
  caixa(h, "ENDEREÇO", "XENDER_TRANS", 0, 63, 70);
  // The carrier's town has no caption; 66 is the value line of the row that starts at 63.
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextMunTrans"), QRectF(72, 66, 54, 4), QStringLiteral("XMUN_TRANS")), fonte(8)));
  caixa(h, "UF", "UF", 128, 63, 8);
  caixa(h, "INSCRIÇÂO ESTADUAL", "IE_TRANS", 138, 63, 59);
  caixa(h, "QUANTIDADE", "QUANTIDADE_VOLUMES", 0, 70, 25);
  caixa(h, "ESPECIE", "ESPECIE_VOLUMES", 27, 70, 35);
  caixa(h, "MARCA", "MARCA", 64, 70, 35);
  caixa(h, "NUMERAÇÂO", "NUMERO_DOCUMENTO", 101, 70, 30);
  caixa(h, "PESO BRUTO", "PESO_BRUTO", 133, 70, 30, ",0.000");
  caixa(h, "PESO LIQUIDO", "PESO_LIQUIDO", 165, 70, 32, ",0.000");
  // The titles form a report of their own, with captions in its title band and one detail line of
  // height 4 for each row of the titles query.
  auto duplicatas = std::make_shared<Report>();
  duplicatas->data = fontes->fatura.get();
  duplicatas->titleBand.height = 9;
  duplicatas->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelFatura"), QRectF(0, 0, 40, 4), QStringLiteral("Fatura")), fonte(8, true)));
  duplicatas->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelNDup"), QRectF(0, 5, 40, 4), QStringLiteral("Fatura")), fonte(6)));
  duplicatas->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelVenc"), QRectF(42, 5, 30, 4), QStringLiteral("Data Vencimento")), fonte(6)));
  duplicatas->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelVDup"), QRectF(74, 5, 30, 4), QStringLiteral("Valor")), fonte(6)));
  duplicatas->detail.height = 4;
  duplicatas->detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextNDup"), QRectF(0, 0, 40, 4), QStringLiteral("NDUP")), fonte(7)));
  duplicatas->detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextVenc"), QRectF(42, 0, 30, 4), QStringLiteral("DATA_VENCIMENTO"),
                                                        QStringLiteral("dd/mm/yyyy")),
                                  fonte(7)));
  duplicatas->detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextVDup"), QRectF(74, 0, 30, 4), QStringLiteral("VDUP"),
                                                        QStringLiteral(",0.00")),
                                  fonte(7)));
  h.add(ReportItem::sub(QStringLiteral("ppSubReportFatura"), QRectF(0, 78, 197, 10), duplicatas));
  zorda::data::Query* fatura = &form.Q_RelatorioFatura;
  // Runs before the header is printed, so the nested titles belong to the invoice whose header it
  // is. It relies on the main query already standing on that invoice's row.
  h.beforePrint = [nota, fatura](ReportBand&) { reabre(*fatura, nota->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).value()); };

  // Detail: the items.
  auto itens = std::make_shared<Report>();
  itens->data = fontes->itens.get();
  itens->titleBand.height = 10;
  itens->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelProdutos"), QRectF(0, 0, 80, 4), QStringLiteral("Dados do Produto/Serviço")),
                                fonte(8, true)));
  // One entry describes a whole item column: name part, caption, second caption line, data column,
  // format, left, width and whether the text wraps. Entries must not overlap: the description
  // takes 15 + 50 = 65 and NCM starts at 66.
  const struct {
    const char *nome, *titulo, *titulo2, *campo, *formato;
    double x, w;
    bool memo;
  } colunas[] = {{"Codigo", "Cod. Prod.", "", "CODIGO_PRODUTO", "", 0, 14, false},
                 {"Descricao", "Descriçao do Produto/Serviço", "", "DESCRICAO", "", 15, 50, true},
                 {"NCM", "NCM/SH", "", "NCM", "", 66, 13, false},
                 {"CST", "CST", "", "CST_ICMS", "", 80, 7, false},
                 {"CFOP", "CFOP", "", "CFOP", "", 88, 8, false},
                 {"Unidade", "Unid.", "", "UNIDADE_MEDIDA", "", 97, 8, false},
                 {"Quantidade", "Qtd.", "", "QUANTIDADE", ",0.000", 106, 14, false},
                 {"Unitario", "Vlr. Unit.", "", "VALOR_UNITARIO_NUMERICO", "#,####0.0000", 121, 14, false},
                 {"Total", "Vlr. Total", "", "TOTAL_ITEM", ",0.00", 136, 14, false},
                 {"BCICMS", "BC. ICMS", "", "BASE_CALCULO_ICMS", ",0.00", 151, 12, false},
                 {"ICMS", "Vlr. ICMS", "", "VALOR_ICMS", ",0.00", 164, 10, false},
                 {"IPI", "Vlr. IPI", "", "VALOR_IPI", ",0.00", 175, 8, false},
                 {"AliqICMS", "Aliq.", "ICMS", "ALIQUOTA_ICMS", ",0.00", 184, 6, false},
                 {"AliqIPI", "Aliq.", "IPI", "ALIQUOTA_IPI", ",0.00", 191, 6, false}};
  itens->detail.height = 4;
  // Caption and value take left and width from the same entry, so they stay aligned when a column
  // is moved.
  for (const auto& c : colunas) {
    itens->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelItem") + QLatin1String(c.nome), QRectF(c.x, 5, c.w, 2.5),
                                                    QString::fromUtf8(c.titulo)),
                                  fonte(5)));
    // An empty second line adds no label. For the rates, "Aliq." stands at 5 and "ICMS" or "IPI"
    // below it at 7.5, ending at the band's height of 10.
    if (*c.titulo2)
      itens->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelItem2") + QLatin1String(c.nome), QRectF(c.x, 7.5, c.w, 2.5),
                                                      QString::fromUtf8(c.titulo2)),
                                    fonte(5)));
    // A memo is created with fixed text, empty here, and has no column yet; a data field gets
    // column and format at once.
    ReportItem i = c.memo ? ReportItem::memo(QStringLiteral("ppDBMemoItem") + QLatin1String(c.nome), QRectF(c.x, 0, c.w, 4), QString())
                          : ReportItem::dataField(QStringLiteral("ppDBTextItem") + QLatin1String(c.nome), QRectF(c.x, 0, c.w, 4),
                                                  QLatin1String(c.campo), QLatin1String(c.formato));
    if (c.memo) {
      // Binds the memo to its column and lets a long description continue on further lines instead
      // of being held to a width of 50.
      i.field = QLatin1String(c.campo);
      i.wordWrap = true;
    }
    itens->detail.add(comFonte(i, fonte(7)));
  }
  r->detail.height = 10;
  // The item table fills the detail band of the main report, so its rows come from the nested
  // report and not from the main statement.
  r->detail.add(ReportItem::sub(QStringLiteral("ppSubReportItens"), QRectF(0, 0, 197, 10), itens));
  zorda::data::Query* qItens = &form.Q_RelatorioItens;
  // Loads the items of the current invoice before the band prints. Here too the captured fontes
  // keeps alive the sources that the nested reports point to.
  r->detail.beforePrint = [nota, qItens, fontes](ReportBand&) {
    reabre(*qItens, nota->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).value());
  };

  // Group footer: the additional data.
  ReportBand& f = g.footer;
  // The memos start at 7 and are 16 high, so they end at 23, within the 24.
  f.height = 24;
  f.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDadosAdicionais"), QRectF(0, 0, 80, 4), QStringLiteral("Dados Adicionais")), fonte(8, true)));
  f.add(comFonte(ReportItem::label(QStringLiteral("ppLabelInfCompl"), QRectF(0, 4, 130, 3), QStringLiteral("INFORMAÇÔES COMPLEMENTARES")), fonte(5)));
  f.add(comFonte(ReportItem::label(QStringLiteral("ppLabelFisco"), QRectF(132, 4, 65, 3), QStringLiteral("RESERVADO AO FISCO")), fonte(5)));
  ReportItem infCompl = ReportItem::memo(QStringLiteral("ppDBMemoInfCompl"), QRectF(0, 7, 130, 16), QString());
  // Like the description column, both memos are created empty and draw their text from the bound
  // column.
  infCompl.field = QStringLiteral("INFORMACOES_COMPLEMENTARES");
  infCompl.wordWrap = true;
  ReportItem fisco = ReportItem::memo(QStringLiteral("ppDBMemoFisco"), QRectF(132, 7, 65, 16), QString());
  fisco.field = QStringLiteral("INFORMACOES_ADICIONAIS_FISCO");
  fisco.wordWrap = true;
  f.add(comFonte(infCompl, fonte(7)));
  f.add(comFonte(fisco, fonte(7)));
  // The list receives a copy of g, so a change made through h or f after this line would not reach
  // the report.
  r->groups << g;
  return r;
}

}  // namespace zorda::printing::nfe
