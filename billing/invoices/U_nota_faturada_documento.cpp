// The billed-invoice list's document report `ppReport_Doc`: the invoices without fiscal validity
// handed over under key 0, one group per invoice with the issuer, the recipient, the carrier, the
// items and the titles; when printing completes those invoices become printed ('I').

#include "billing/invoices/U_nota_faturada.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

namespace zorda::billing {

namespace {

using zorda::printing::ReportBand;
using zorda::printing::ReportItem;

// The aliases here are the field names that the header items of the report ask for, so renaming
// one means renaming the item's field too. The inner joins require a category and a company, while
// the left joins keep an invoice that has no client, carrier or load and leave those columns null.
// The number is padded to eight digits, so 123 prints as 00000123. A freight type of 'F' gives "2
// - Destinatário", and any other value, null included, gives "1 - Emitente".
const char* kDoc = R"(SELECT NS.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(NS.NOTA_SAIDA, 'FM00000000') NUMERO, NS.SERIE,
       NS.DATA_EMISSAO, NS.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CGC CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA,
       E.ENDERECO || ', ' || E.NUMERO ENDERECO_EMPRESA, E.BAIRRO BAIRRO_EMPRESA, E.CIDADE CIDADE_EMPRESA, E.UF UF_EMPRESA,
       E.CEP CEP_EMPRESA, E.FONE FONE_EMPRESA,
       C.NOME RAZAO_SOCIAL, C.CGC CNPJ, C.ENDERECO, C.BAIRRO, C.CEP, CI.DESCRICAO CIDADE, C.UF, C.FONE,
       C.INSCRICAO_ESTADUAL,
       T.RAZAO_SOCIAL TRANSPORTADORA, DECODE(NS.TIPO_FRETE, 'F', '2 - Destinatário', '1 - Emitente') FRETE_POR_CONTA,
       R.PLACA_VEICULO, NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.TOTAL_PRODUTOS
  FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.ID_CIDADE
  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
 WHERE NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 1
   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)
 ORDER BY NS.NOTA_SAIDA)";

// The invoice's items: the weight is the quantity for the units "m2" and "lt".
const char* kItem = R"(SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.QUANTIDADE,
       DECODE(LOWER(P.CODIGO_UNIDADE_MEDIDA), 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO,
       P.CODIGO_UNIDADE_MEDIDA UNIDADE, I.VALOR_UNITARIO,
       ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', NVL(I.QUANTIDADE, 0), NVL(I.PESO, 0))
             * (NVL(I.VALOR_UNITARIO, 0) - NVL(I.VALOR_UNITARIO, 0) * NVL(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL
  FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I
  LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY I.ID_ITEM_SAIDA_PRODUTO)";

// The invoice's titles, their value in the national currency of the emission day (factor 1 without index).
const char* kTit = R"(SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO,
       T.VALOR * DECODE(T.CODIGO_INDICE, NULL, 1, NVL(ZORDA_FIN.VALOR_INDICE(T.CODIGO_INDICE, T.DATA_EMISSAO), 1)) VALOR
  FROM ZORDA_FIN.TITULO_RECEBER T
  JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
 WHERE RT.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY T.NUMERO_TITULO)";

// Printed: the key-0 invoices of categories without fiscal validity.
const char* kMarcaImpressas = R"(UPDATE ZORDA_MAT.NOTA_SAIDA NS
   SET NS.SITUACAO = 'I'
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)
   AND EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO CP
                WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
                  AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) = 1))";

QFont fonte(int pontos, bool negrito = false) {
  QFont f(QStringLiteral("Arial"), pontos);
  f.setBold(negrito);
  return f;
}

// Takes the item by value, so the result of a ReportItem factory can be passed straight in and the
// changed copy handed to add(). It also sets left alignment, which therefore holds for the numeric
// columns as well; an item that needs another alignment must get it after this call.
ReportItem comFonte(ReportItem i, const QFont& f) {
  i.font = f;
  i.alignment = Qt::AlignLeft | Qt::AlignVCenter;
  return i;
}

}  // namespace

// Wires queries, row sources and bands together without opening a query; the data is read when the
// report runs. The callbacks capture this and the reports hold plain pointers to row sources owned
// by the form, so the report must not run after the form is gone.
void TF_Nota_Faturada::buildDocumentReport() {
  zorda::data::Connection* db = &zorda::framework::DataModule_Library->Database1;
  for (zorda::data::Query* q : {&Q_Doc, &Q_Item, &Q_Tit})
    q->setConnection(db);
  // The statement holds accented text ("Destinatário"), so it has to be decoded as UTF-8.
  Q_Doc.sql().setText(QString::fromUtf8(kDoc));
  Q_Item.sql().setText(QString::fromUtf8(kItem));
  Q_Tit.sql().setText(QString::fromUtf8(kTit));
  fonteDoc_ = std::make_unique<zorda::data::DataSetRowSource>(Q_Doc);
  fonteItem_ = std::make_unique<zorda::data::DataSetRowSource>(Q_Item);
  fonteTit_ = std::make_unique<zorda::data::DataSetRowSource>(Q_Tit);

  ppReport_Doc = std::make_shared<zorda::printing::Report>();
  zorda::printing::Report& r = *ppReport_Doc;
  r.title = QStringLiteral("Documento");
  r.data = fonteDoc_.get();
  // The key-0 list can differ from one print to the next, so the invoices are queried again at the
  // start of each run.
  r.beforePrint = [this] {
    Q_Doc.close();
    Q_Doc.open();
  };
  // The update picks its invoices by key 0 and category again, not from the rows that were
  // printed. The key-0 list must therefore stay unchanged from the opening of Q_Doc until this
  // callback, or the invoices marked would not be the ones on paper.
  r.onPrinted = [] { zorda::framework::novaQuery(QString::fromUtf8(kMarcaImpressas))->execSql(); };
  const QFont rotulo = fonte(7), valor = fonte(9), titulo = fonte(11, true);
  // Puts a caption 3 high at y and its value 5 high right below, so a pair takes 8; rows set 9
  // apart (25, 34, 43) keep a gap of 1. The suffix names both items: "CNPJ" at y 25 gives
  // ppLabelCNPJ at 25 and ppDBTextCNPJ at 28, so a suffix should be used once per band.
  auto campo = [&](ReportBand& b, const char* nome, const char* texto, double x, double y, double w, const char* field,
                   const char* formato = "") {
    b.add(comFonte(ReportItem::label(QStringLiteral("ppLabel") + QLatin1String(nome), QRectF(x, y, w, 3), QString::fromUtf8(texto)),
                   rotulo));
    b.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBText") + QLatin1String(nome), QRectF(x, y + 3, w, 5), QLatin1String(field),
                                         QLatin1String(formato)),
                   valor));
  };
  // One group per invoice: issuer, number, recipient and carrier.
  zorda::printing::ReportGroup nota;
  nota.name = QStringLiteral("ppGroupNota");
  // The break is on the invoice's key and not on its printed number, so two invoices with the same
  // number, say in different series, still get a group each.
  nota.field = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
  nota.newPage = true;
  ReportBand& h = nota.header;
  h.height = 96;
  // Starts as an empty image. The header's beforePrint finds this item by its name to fill it, so
  // the name must be the same in both places.
  h.add(ReportItem::picture(QStringLiteral("ppImageLogo"), QRectF(0, 0, 30, 18), QImage()));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEmpresa"), QRectF(32, 0, 120, 6), QStringLiteral("RAZAO_SOCIAL_EMPRESA")),
                 titulo));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEnderecoEmpresa"), QRectF(32, 6, 120, 4),
                                       QStringLiteral("ENDERECO_EMPRESA")),
                 rotulo));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextCidadeEmpresa"), QRectF(32, 10, 120, 4), QStringLiteral("CIDADE_EMPRESA")),
                 rotulo));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextCNPJEmpresa"), QRectF(32, 14, 120, 4), QStringLiteral("CNPJ_EMPRESA")),
                 rotulo));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelNo"), QRectF(155, 2, 10, 6), QStringLiteral("No.")), titulo));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextNumero"), QRectF(165, 2, 32, 6), QStringLiteral("NUMERO")), titulo));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelSerie"), QRectF(155, 9, 12, 5), QStringLiteral("Série")), rotulo));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextSerie"), QRectF(167, 9, 30, 5), QStringLiteral("SERIE")), valor));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDestinatario"), QRectF(0, 20, 80, 4), QStringLiteral("Destinatário")),
                 fonte(8, true)));
  // The frame runs from 24 to 58 and holds three rows of fields, the last one from 43 to 51.
  h.add(ReportItem::box(QStringLiteral("ppShapeDestinatario"), QRectF(0, 24, 197, 34)));
  campo(h, "RazaoSocial", "Nome / Razão Social", 1, 25, 110, "RAZAO_SOCIAL");
  campo(h, "CNPJ", "C N P J / C P F", 112, 25, 45, "CNPJ");
  campo(h, "Emissao", "Data da emissão", 158, 25, 38, "DATA_EMISSAO", "dd/mm/yyyy");
  campo(h, "Endereco", "Endereço", 1, 34, 90, "ENDERECO");
  campo(h, "Bairro", "Bairro / Distrito", 92, 34, 45, "BAIRRO");
  campo(h, "CEP", "CEP", 138, 34, 19, "CEP");
  campo(h, "Saida", "Data saída", 158, 34, 38, "DATA_SAIDA", "dd/mm/yyyy");
  campo(h, "Municipio", "Município", 1, 43, 70, "CIDADE");
  campo(h, "Fone", "Fone / Fax", 72, 43, 35, "FONE");
  campo(h, "UF", "U. F.", 108, 43, 10, "UF");
  campo(h, "Inscricao", "Inscrição Estadual", 119, 43, 38, "INSCRICAO_ESTADUAL");
  campo(h, "Hora", "Hora da saída", 158, 43, 38, "HORA_SAIDA");
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTransportador"), QRectF(0, 60, 120, 4),
                                   QStringLiteral("Transportador / Volumes Transportados")),
                 fonte(8, true)));
  h.add(ReportItem::box(QStringLiteral("ppShapeTransportador"), QRectF(0, 64, 197, 20)));
  campo(h, "Transportadora", "Nome / Razão Social", 1, 65, 100, "TRANSPORTADORA");
  campo(h, "FretePorConta", "Frete por conta", 102, 65, 40, "FRETE_POR_CONTA");
  campo(h, "Placa", "Placa", 143, 65, 25, "PLACA_VEICULO");
  campo(h, "Volumes", "Quantidade", 1, 74, 30, "QUANTIDADE_VOLUMES", ",0");
  campo(h, "Especie", "Espécie", 32, 74, 50, "ESPECIE_VOLUMES");
  campo(h, "PesoBruto", "Peso Bruto", 102, 74, 40, "PESO_BRUTO", ",0.000");
  campo(h, "PesoLiquido", "Peso Líquido", 143, 74, 40, "PESO_LIQUIDO", ",0.000");
  // Runs as each invoice's header is about to print. It points the item and title queries at that
  // invoice, which has to happen before the group footers print, because the sub-reports there
  // read those two queries.
  h.beforePrint = [this](ReportBand& b) {
    // The logo once per form; a failure leaves it empty.
    if (ReportItem* logo = b.item(QStringLiteral("ppImageLogo")); logo && !logoDoc_) {
      // Set before the attempt, so a logo that fails to load is not tried again for each following
      // invoice.
      logoDoc_ = true;
      try {
        logo->image = zorda::framework::CarregaLogotipo();
      } catch (const std::exception&) {
      }
    }
    // Relies on Q_Doc standing on the row of the invoice whose header is being printed.
    const QVariant nota = Q_Doc.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
    // Both statements name their parameter alike, which lets one loop serve them; each is closed
    // before its parameter changes and then reopened, so no rows of the previous invoice remain.
    for (zorda::data::Query* q : {&Q_Item, &Q_Tit}) {
      q->close();
      q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(nota);
      q->open();
    }
  };
  // Items and titles.
  auto itens = std::make_shared<zorda::printing::Report>();
  itens->data = fonteItem_.get();
  // The section heading takes 0 to 4 and the column captions 5 to 9, which fills this height
  // exactly.
  itens->titleBand.height = 9;
  itens->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDadosProduto"), QRectF(0, 0, 80, 4),
                                                  QStringLiteral("Dados do Produto")),
                                fonte(8, true)));
  // One row per printed column: name suffix, caption, column of kItem, number format, left edge
  // and width. Each column starts 1 after the previous one ends (0 + 18, then 19; 19 + 70, then
  // 90) and the last ends at 172 + 25 = 197, the full width of the frames, so widening one column
  // means shifting those after it.
  const struct {
    const char *nome, *titulo, *campo, *formato;
    double x, w;
  } colunas[] = {{"Codigo", "Código", "CODIGO_PRODUTO", "", 0, 18},        {"Descricao", "Descrição", "DESCRICAO", "", 19, 70},
                 {"Quantidade", "Quantidade", "QUANTIDADE", ",0.000", 90, 20}, {"Peso", "Peso", "PESO", ",0.000", 111, 20},
                 {"Unidade", "Unidade", "UNIDADE", "", 132, 14},            {"Unitario", "Valor Unitário", "VALOR_UNITARIO", ",0.00", 147, 24},
                 {"Total", "Valor Total", "VALOR_TOTAL", ",0.00", 172, 25}};
  itens->detail.height = 5;
  // Caption and value share x and width, so the heading stays aligned with its column.
  for (const auto& c : colunas) {
    itens->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelItem") + QLatin1String(c.nome), QRectF(c.x, 5, c.w, 4),
                                                    QString::fromUtf8(c.titulo)),
                                  rotulo));
    itens->detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextItem") + QLatin1String(c.nome), QRectF(c.x, 0, c.w, 5),
                                                     QLatin1String(c.campo), QLatin1String(c.formato)),
                               fonte(8)));
  }
  auto titulos = std::make_shared<zorda::printing::Report>();
  titulos->data = fonteTit_.get();
  titulos->titleBand.height = 5;
  titulos->titleBand.add(comFonte(ReportItem::label(QStringLiteral("ppLabelFatura"), QRectF(0, 0, 40, 4), QStringLiteral("Fatura")),
                                  fonte(8, true)));
  titulos->detail.height = 5;
  titulos->detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextTitulo"), QRectF(0, 0, 40, 5), QStringLiteral("NUMERO_TITULO")),
                               fonte(8)));
  titulos->detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextVencimento"), QRectF(42, 0, 30, 5),
                                                     QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("dd/mm/yyyy")),
                               fonte(8)));
  titulos->detail.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextValorTitulo"), QRectF(74, 0, 30, 5), QStringLiteral("VALOR"),
                                                     QStringLiteral(",0.00")),
                               fonte(8)));
  r.detailWithoutData = false;
  // The list receives a copy of the group, callback included. From here on h still refers to the
  // local nota and changes made through it would not reach the report, hence the references taken
  // from r.groups.last() below.
  r.groups << nota;
  // The sub-reports hang under the invoice's header, in its footer band.
  ReportBand& f = r.groups.last().footer;
  f.height = 6;
  f.add(ReportItem::sub(QStringLiteral("ppSubReportItens"), QRectF(0, 0, 197, 6), itens));
  // Despite its name this is the group's header. It grows from 96 to 102, and the products' total
  // sits at 90 to 95, below the carrier's frame that ends at 84.
  ReportBand& rodape = r.groups.last().header;
  rodape.height += 6;
  rodape.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTotalProdutos"), QRectF(120, 90, 50, 5),
                                        QStringLiteral("Valor Total de Produtos")),
                      rotulo));
  rodape.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextTotalProdutos"), QRectF(172, 90, 25, 5), QStringLiteral("TOTAL_PRODUTOS"),
                                            QStringLiteral(",0.00")),
                      fonte(8, true)));
  // The titles after the items.
  zorda::printing::ReportGroup fatura;
  fatura.name = QStringLiteral("ppGroupFatura");
  fatura.field = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");
  fatura.footer.height = 6;
  fatura.footer.add(ReportItem::sub(QStringLiteral("ppSubReportTitulos"), QRectF(0, 0, 197, 6), titulos));
  // Index 0 makes this the outer group. Both groups break on the same key, and an outer footer
  // prints after the inner one, which puts the titles below the items. Inserting can move the
  // list's elements, so f and rodape must not be used after this line.
  r.groups.insert(0, fatura);
}

}  // namespace zorda::billing
