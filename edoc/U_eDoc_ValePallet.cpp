// The pallet voucher "Vale Palete": for a note whose order went out on PBR pallets, four copies (two
// for the customer, two for the carrier) with the responsibility terms, two copies to an A4 page,
// previewed after the send and from "Documentos". A failure here never stops the calling action.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"

namespace zorda::edoc {

namespace {

// Four rows, one per copy, for the note when it is not cancelled, its order belongs to a permitted
// company and has a pallet control row. CODBARRA carries the note's access key.
const char* const kSqlValePallet =
    "SELECT V.VIA, V.ORDEM, C.CGC AS CNPJ_CLIENTE, NVL(C.RAZAO_SOCIAL, C.NOME) AS RAZAO_SOCIAL_CLIENTE,"
    "       C.CIDADE AS CIDADE_CLIENTE, C.FONE AS FONE_CLIENTE, P.SEQUENCIAL_ROMANEIO, N.CHAVE_ACESSO AS CODBARRA,"
    "       E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CIDADE AS CIDADE_EMPRESA,"
    "       T.RAZAO_SOCIAL AS RAZAO_SOCIAL_TRANSPORTADORA, TO_CHAR(P.DATA_EMBARQUE, 'DD/MM/YYYY') AS DATA_EMBARQUE,"
    "       N.NUMERO_DOCUMENTO, CP.QUANTIDADE_PALLET,"
    "       'Declaro que recebi do fornecedor ' || SUBSTR(E.RAZAO_SOCIAL, 1, INSTR(E.RAZAO_SOCIAL, ' ')) ||"
    "       ' a quantidade de paletes aqui informada e que me comprometo a devolvê-los mediante a apresentação deste Vale Pelete"
    " assinado e carimbado por nós.** E que somente assinarei este documento no caso de receber e ficar em posse dos paletes"
    " aqui descarregados na data da descarga. Caso tenhamos Vale Palete próprio, este não perde a validade desde que assinado"
    " e carimbado por nós.' AS TEXTO_CLIENTE,"
    "       'É dever do transportador entregar este VALE PELETE devidamente assinado e carimbado pelo responsável do Recebimento"
    " do Cliente ficando este ciente que, caso os mesmo não devolva, devolva faltando assinatura, carimbo do cliente ou o vale"
    " próprio do cliente anexado a este, que a quantidade de paletes descritas aqui será cobrada a indenização no valor de"
    " Paletes Novos. O prazo máximo para Devolução do VALE PALETE é de 35 dias após o embarque.' AS TEXTO_FORNECEDOR,"
    "       USER AS USUARIO"
    "  FROM ZORDA_NFE.NOTA_FISCAL N"
    "  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"
    "  JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    "  JOIN ZORDA_VEN.CONTROLE_PALLET CP ON CP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
    "  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
    "  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"
    "  CROSS JOIN (SELECT 1 AS ORDEM, '1º Via: Cliente' AS VIA FROM DUAL UNION ALL"
    "              SELECT 2, '2º Via: Cliente' FROM DUAL UNION ALL"
    "              SELECT 3, '1º Via: Transportadora' FROM DUAL UNION ALL"
    "              SELECT 4, '2º Via: Transportadora' FROM DUAL) V"
    " WHERE N.ID_NOTA_FISCAL = :P_ID_NOTA_FISCAL AND NVL(NS.SITUACAO, ' ') <> 'C'"
    "   AND P.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS)"
    " ORDER BY N.NUMERO_DOCUMENTO, V.ORDEM";

using zorda::printing::ReportItem;

ReportItem comFonte(ReportItem i, int pontos, bool negrito = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  i.font = QFont(QStringLiteral("Arial"), pontos);
  i.font.setBold(negrito);
  i.alignment = a;
  return i;
}

}  // namespace

void TF_eDoc::montarValePallet() {
  if (ValePallet)
    return;
  Q_ValePallet = zorda::framework::novaQuery(QString::fromUtf8(kSqlValePallet));
  fonteValePallet_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_ValePallet);
  ValePallet = std::make_shared<zorda::printing::Report>();
  ValePallet->title = QStringLiteral("Vale Palete");
  ValePallet->data = fonteValePallet_.get();
  // A4 less 6.35 mm margins holds two copies of 138.9 mm.
  auto& d = ValePallet->detail;
  d.name = QStringLiteral("ppDetailBand1");
  d.height = 138.9;
  d.add(ReportItem::picture(QStringLiteral("ppImage9"), QRectF(2, 2, 40, 18), QImage()));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTitulo"), QRectF(60, 6, 77, 8), QStringLiteral("Vale Palete PBR")), 14, true,
                 Qt::AlignCenter));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextVia"), QRectF(140, 2, 55, 6), QStringLiteral("VIA")), 10, true,
                 Qt::AlignRight | Qt::AlignVCenter));
  // Left: company, customer and carrier.
  const std::pair<const char*, const char*> esquerda[] = {{"Empresa:", "RAZAO_SOCIAL_EMPRESA"},
                                                          {"Cidade:", "CIDADE_EMPRESA"},
                                                          {"Cliente:", "RAZAO_SOCIAL_CLIENTE"},
                                                          {"Cidade:", "CIDADE_CLIENTE"},
                                                          {"Transportador:", "RAZAO_SOCIAL_TRANSPORTADORA"}};
  double y = 24;
  int n = 1;
  for (const auto& [rotulo, campo] : esquerda) {
    d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelEsq%1").arg(n), QRectF(2, y, 26, 5), QString::fromUtf8(rotulo)), 9, true));
    d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBText%1").arg(QString::fromLatin1(campo)), QRectF(28, y, 100, 5),
                                         QString::fromLatin1(campo)),
                   9));
    y += 6;
    ++n;
  }
  // Right: the load, the note, the date, the document and the pallets, with the bar code.
  const std::pair<const char*, const char*> direita[] = {{"Romaneio:", "SEQUENCIAL_ROMANEIO"},
                                                         {"Nota Fiscal: ", "NUMERO_DOCUMENTO"},
                                                         {"Data de Embarque:", "DATA_EMBARQUE"},
                                                         {"Nº Documento:", "CODBARRA"},
                                                         {"Quantidade Pallet: ", "QUANTIDADE_PALLET"}};
  y = 24;
  n = 1;
  for (const auto& [rotulo, campo] : direita) {
    d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDir%1").arg(n), QRectF(130, y, 32, 5), QString::fromUtf8(rotulo)), 9, true));
    d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextDir%1").arg(QString::fromLatin1(campo)), QRectF(130, y + 5, 67, 5),
                                         QString::fromLatin1(campo)),
                   8));
    y += 10;
    ++n;
  }
  d.add(ReportItem::barcode(QStringLiteral("ppDBBarCode1"), QRectF(130, 76, 67, 10), zorda::printing::BarcodeType::Code128,
                            QStringLiteral("CODBARRA")));
  // The terms.
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTermo"), QRectF(2, 90, 193, 6), QStringLiteral("TERMO DE RESPOMSABILIDADE")),
                 11, true, Qt::AlignCenter));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelAoCliente"), QRectF(2, 96, 95, 5), QStringLiteral("Ao Cliente")), 10, true));
  ReportItem cliente = ReportItem::memo(QStringLiteral("ppDBMemoCliente"), QRectF(2, 101, 95, 22), QString(), false);
  cliente.field = QStringLiteral("TEXTO_CLIENTE");
  cliente.wordWrap = true;
  d.add(comFonte(cliente, 10, false, Qt::AlignLeft | Qt::AlignTop));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelAoTransportador"), QRectF(100, 96, 95, 5), QStringLiteral("Ao Transportador")),
                 10, true));
  ReportItem fornecedor = ReportItem::memo(QStringLiteral("ppDBMemoFornecedor"), QRectF(100, 101, 95, 22), QString(), false);
  fornecedor.field = QStringLiteral("TEXTO_FORNECEDOR");
  fornecedor.wordWrap = true;
  d.add(comFonte(fornecedor, 10, false, Qt::AlignLeft | Qt::AlignTop));
  // Signature and date.
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelAssinatura"), QRectF(2, 127, 22, 5), QStringLiteral("Assinatura:")), 9));
  d.add(ReportItem::line(QStringLiteral("ppLineAssinatura"), QRectF(24, 131, 80, 0)));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelResponsavel"), QRectF(24, 132, 80, 5), QStringLiteral("Responsável Recebimento")),
                 8, false, Qt::AlignCenter));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelDataRecebimento"), QRectF(110, 127, 38, 5), QStringLiteral("Data do Recebimento:")),
                 9));
  d.add(ReportItem::line(QStringLiteral("ppLineData"), QRectF(148, 131, 47, 0)));
  // ValePalletBeforePrint: the company logo, loaded once per screen; a failure leaves it empty.
  ValePallet->beforePrint = [this] {
    ReportItem* logo = ValePallet->detail.item(QStringLiteral("ppImage9"));
    if (!logo || !logo->visible || logoValePallet_)
      return;
    logoValePallet_ = true;
    try {
      logo->image = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
  };
}

void TF_eDoc::exibirValePallet(double id_nota_fiscal) {
  try {
    montarValePallet();
    Q_ValePallet->close();
    Q_ValePallet->paramByName(QStringLiteral("P_ID_NOTA_FISCAL")).setAsFloat(id_nota_fiscal);
    Q_ValePallet->open();
    if (!Q_ValePallet->isEmpty())
      ValePallet->preview();
  } catch (const std::exception&) {
    // The voucher never stops the send or the documents step.
  }
}

}  // namespace zorda::edoc
