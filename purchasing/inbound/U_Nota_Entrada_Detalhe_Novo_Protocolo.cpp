// The payment protocol of an inbound invoice ("Protocolo"): one A4 block per payable title of the
// invoice (its own titles and those its instalments use, advances left out), with the title, the
// supplier, the invoice, the signature captions and the payee's bank data and seller (the title's
// favoured supplier, else its supplier), previewed on the report
// layer. The separator under a block is hidden for the second block of a page; a company of country
// 5860 prints its invoice and title numbers with their masks.
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/data/editmask.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/report.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

namespace zorda::purchasing::inbound {

using zorda::printing::Report;
using zorda::printing::ReportBand;
using zorda::printing::ReportItem;

namespace {

// The supplier, category, instalment and bank are outer joined, so a title lacking one of them
// still prints. NVL on ORIGEM matters because a null compared with 'A' is not true in Oracle and
// the title would drop out. The amount is the instalment's VALOR_PAGO, or the title's VALOR when
// that is null: 80 paid on a title of 100 prints 80. A favoured supplier that is null or 0 falls
// back to the title's supplier.
constexpr const char* kProtocolo = R"(SELECT /*PRG #1754*/ X.* FROM (
  SELECT T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE ESPECIE_TITULO, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_EMISSAO, T.CODIGO_EMPRESA,
    T.CODIGO_EMPRESA_LOCAL, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO, F.CGC CGC_FORNECEDOR,
    F.CODIGO_FORNECEDOR || ' - ' || F.RAZAO_SOCIAL FORNECEDOR, F.NOME_FANTASIA,
    F.ENDERECO || DECODE(F.NUMERO, NULL, '', ', ' || F.NUMERO) ENDERECO1,
    F.BAIRRO || DECODE(F.CIDADE, NULL, '', ' - ' || F.CIDADE) || DECODE(F.UF, NULL, '', '/' || F.UF) ENDERECO2,
    N.ESPECIE ESPECIE_NOTA, N.NOTA_ENTRADA, N.DATA_ENTRADA,
    C.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA, NVL(V.VALOR_PAGO, T.VALOR) VALOR_TITULO, N.VALOR_TOTAL VALOR_NOTA,
    T.OBSERVACAO, PG.NOME_VENDEDOR VENDEDOR, DECODE(B.CODIGO_BANCO, NULL, NULL, B.CODIGO_BANCO || ' - ' || B.NOME) BANCO_FAVORECIDO,
    PG.CODIGO_AGENCIA, PG.DIGITO_AGENCIA, PG.CONTA_CORRENTE_FORNECEDOR, PG.DIGITO_CONTA_CORRENTE
  FROM ZORDA_MAT.NOTA_ENTRADA N
    JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
      OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V2.SEQUENCIAL_TITULO_PAGAR FROM ZORDA_MAT.VENCIMENTOS_NOTA V2
                                       WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
    LEFT JOIN ZORDA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
      AND V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
    LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
    LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
    LEFT JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
    LEFT JOIN ZORDA_MAT.FORNECEDOR PG ON PG.CODIGO_FORNECEDOR = DECODE(NVL(T.CODIGO_FAVORECIDO, 0), 0, T.CODIGO_FORNECEDOR, T.CODIGO_FAVORECIDO)
    LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = PG.CODIGO_BANCO
  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND NVL(T.ORIGEM, 'M') <> 'A'
) X ORDER BY X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_PAGAR)";

// The second section serves negative amounts, which print in parentheses instead of with a minus
// sign.
const QString kValor = QStringLiteral("#,0.00;(#,0.00)");

// The CNPJ of 14 digits with its punctuation, anything else as it is.
QString cnpj(const QString& s) {
  // Only the digits are gathered, so a number stored with or without punctuation comes out the
  // same: 12345678000199 becomes 12.345.678/0001-99.
  QString d;
  for (QChar c : s)
    if (c.isDigit())
      d += c;
  // The original text is returned, not the digits, so a shorter or foreign registration keeps its
  // own letters and punctuation.
  if (d.size() != 14)
    return s;
  return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

}  // namespace

// Lays out one detail band, lets the report repeat it for each row of the query, and fills in
// beforePrint what depends on the row. The dataset, the row source and the counters are locals
// used by reference, which holds because preview is called before the method returns.
void TF_Nota_Entrada_Detalhe_Novo::b_ProtocoloClick(TComponent*) {
  auto q = consulta::abre(kProtocolo, {{"SEQUENCIAL_NOTA", chaveNota()}});
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("Não existe Protocolo a ser impresso!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // Used twice: while the band is laid out, to choose the kind of item for the title number, and
  // again for each block, to apply the masks.
  const bool paraguai = codigoPaisEmpresa() == 5860;
  Report r;
  r.title = QStringLiteral("Protocolo de Pagamento");
  zorda::data::DataSetRowSource linhas(*q);
  r.data = &linhas;
  QFont normal(QStringLiteral("Arial"), 8), negrito(QStringLiteral("Arial"), 8);
  negrito.setBold(true);
  ReportBand& b = r.detail;
  b.name = QStringLiteral("bloco");
  // In millimetres, like all the positions below. The lowest item, the separator, lies at 89, so
  // anything added further down needs a greater height, which also changes how many blocks fit on
  // a page.
  b.height = 92;
  const auto rotulo = [&](const QString& nome, double x, double y, double w, const QString& t) {
    b.add(ReportItem::label(nome, QRectF(x, y, w, 4.5), t)).font = negrito;
  };
  // The column's name is also the item's name. beforePrint finds items by that name to hide them,
  // so renaming a column in the query means changing it there too.
  const auto campo = [&](const char* nome, double x, double y, double w, const QString& formato = QString(),
                         Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
    ReportItem& i = b.add(ReportItem::dataField(QLatin1String(nome), QRectF(x, y, w, 4.5), QLatin1String(nome), formato));
    i.font = normal;
    i.alignment = a;
  };
  // An empty label whose text is set for each row in beforePrint, for values that need formatting
  // a plain data field does not give.
  const auto texto = [&](const QString& nome, double x, double y, double w) {
    b.add(ReportItem::label(nome, QRectF(x, y, w, 4.5), QString())).font = normal;
  };
  rotulo(QStringLiteral("lblVencimento"), 0, 2, 22, QStringLiteral("Vencimento:"));
  campo("DATA_VENCIMENTO", 22, 2, 25, QStringLiteral("dd/mm/yyyy"));
  rotulo(QStringLiteral("lblChave"), 55, 2, 12, QStringLiteral("Chave:"));
  campo("SEQUENCIAL_TITULO_PAGAR", 67, 2, 22);
  // The title number goes through the number mask: a numeric number prints without leading zeros or
  // sign and a zero one prints blank; any other text prints as it is. Country 5860 has its own mask.
  if (paraguai)
    texto(QStringLiteral("txtNumeroTitulo"), 95, 2, 50);
  else
    b.add(ReportItem::dataField(QStringLiteral("txtNumeroTitulo"), QRectF(95, 2, 50, 4.5), QStringLiteral("NUMERO_TITULO"),
                                QStringLiteral("#;0;")))
        .font = normal;
  // Ends at 150 + 47 = 197, the same right edge as the invoice amount at 157 + 40, so the two
  // amounts line up.
  campo("VALOR_TITULO", 150, 2, 47, kValor, Qt::AlignRight | Qt::AlignTop);
  rotulo(QStringLiteral("lblCNPJ"), 0, 8, 22, QStringLiteral("CNPJ:"));
  texto(QStringLiteral("txtCNPJ"), 22, 8, 50);
  rotulo(QStringLiteral("lblFornecedor"), 0, 13, 22, QStringLiteral("Fornecedor:"));
  campo("FORNECEDOR", 22, 13, 120);
  campo("NOME_FANTASIA", 22, 18, 120);
  campo("ENDERECO1", 22, 23, 120);
  campo("ENDERECO2", 22, 28, 120);
  rotulo(QStringLiteral("lblEmissao"), 0, 34, 22, QStringLiteral("Emissão:"));
  campo("DATA_EMISSAO", 22, 34, 25, QStringLiteral("dd/mm/yyyy"));
  rotulo(QStringLiteral("lblEmpresa"), 55, 34, 18, QStringLiteral("Empresa:"));
  campo("CODIGO_EMPRESA", 73, 34, 15);
  rotulo(QStringLiteral("lblEmpresaLocal"), 95, 34, 25, QStringLiteral("Empresa Local"));
  campo("CODIGO_EMPRESA_LOCAL", 120, 34, 15);
  rotulo(QStringLiteral("lblBanco"), 0, 39, 22, QStringLiteral("Banco:"));
  // The bank recorded on the title itself; the payee's bank is a separate column printed further
  // down.
  campo("CODIGO_BANCO", 22, 39, 20);
  rotulo(QStringLiteral("lblNumeroBoleto"), 55, 39, 30, QStringLiteral("Número Boleto:"));
  campo("NUMERO_TITULO_BANCO", 85, 39, 60);
  rotulo(QStringLiteral("lblNotaEntrada"), 0, 45, 25, QStringLiteral("Nota Entrada:"));
  campo("ESPECIE_NOTA", 25, 45, 12);
  texto(QStringLiteral("txtNotaEntrada"), 37, 45, 40);
  rotulo(QStringLiteral("lblDataEntrada"), 80, 45, 25, QStringLiteral("Data Entrada:"));
  campo("DATA_ENTRADA", 105, 45, 25, QStringLiteral("dd/mm/yyyy"));
  rotulo(QStringLiteral("lblCategoria"), 0, 50, 22, QStringLiteral("Categoria:"));
  campo("CATEGORIA", 22, 50, 110);
  rotulo(QStringLiteral("lblValorNota"), 135, 50, 22, QStringLiteral("Valor Nota:"));
  campo("VALOR_NOTA", 157, 50, 40, kValor, Qt::AlignRight | Qt::AlignTop);
  rotulo(QStringLiteral("lblObservacoes"), 0, 56, 30, QStringLiteral("Observações"));
  campo("OBSERVACAO", 30, 56, 167);
  rotulo(QStringLiteral("lblVendedor"), 0, 61, 22, QStringLiteral("Vendedor:"));
  campo("VENDEDOR", 22, 61, 100);
  // The payee's bank data.
  rotulo(QStringLiteral("lblBancoFavorecido"), 0, 66, 15, QStringLiteral("Banco:"));
  campo("BANCO_FAVORECIDO", 15, 66, 60);
  rotulo(QStringLiteral("lblAgencia"), 80, 66, 17, QStringLiteral("Agência:"));
  campo("CODIGO_AGENCIA", 97, 66, 20);
  rotulo(QStringLiteral("lblDigitoAgencia"), 118, 66, 13, QStringLiteral("Dígito:"));
  campo("DIGITO_AGENCIA", 131, 66, 8);
  rotulo(QStringLiteral("lblConta"), 140, 66, 13, QStringLiteral("Conta:"));
  campo("CONTA_CORRENTE_FORNECEDOR", 153, 66, 25);
  rotulo(QStringLiteral("lblDigitoConta"), 179, 66, 13, QStringLiteral("Dígito:"));
  campo("DIGITO_CONTA_CORRENTE", 192, 66, 6);
  // Each line starts 5 mm before its caption and is 10 mm wider, which centres the caption under
  // it: for "Conferência" the line runs from 75 to 120 and the caption from 80 to 115. The
  // captions go through fromUtf8 because of their accents, while the names are plain ASCII.
  for (const auto& [nome, x, t] : {std::tuple{"lblRecepcao", 10.0, "Recepção"}, std::tuple{"lblConferencia", 80.0, "Conferência"},
                                   std::tuple{"lblAutorizacao", 150.0, "Autorização"}}) {
    b.add(ReportItem::line(QStringLiteral("ass") + QLatin1String(nome), QRectF(x - 5, 79, 45, 0)));
    b.add(ReportItem::label(QLatin1String(nome), QRectF(x, 80, 35, 4.5), QString::fromUtf8(t))).alignment = Qt::AlignHCenter | Qt::AlignTop;
  }
  b.add(ReportItem::line(QStringLiteral("linhaSeparador"), QRectF(0, 89, 197, 0), 0.4));
  // Per block: the masked numbers, the bank data and the seller only when there are some, and the
  // separator of the second block of a page hidden.
  int naPagina = 0;
  double paginaAtual = -1;
  // The height left for blocks once the top and bottom margins are taken off, used below to follow
  // the page breaks.
  const double altura = r.pageSize.size(QPageSize::Millimeter).height() - r.margins.top() - r.margins.bottom();
  double usado = 0;
  // Runs before each block, with the dataset on that block's row. The same items serve all the
  // blocks, so every text and visibility has to be set each time; a value set only in one case
  // would carry over to the next block.
  b.beforePrint = [&](ReportBand& band) {
    const auto v = [&q](const char* c) -> zorda::data::Field& { return q->fieldByName(QLatin1String(c)); };
    // Keeps its own account of the space used, so it must agree with the way the report breaks
    // pages. With 250 mm usable, for example, two blocks take 184, and a third would need 276 and
    // so starts a new page with the count back at zero. The small tolerance keeps rounding from
    // pushing out a block that fits exactly. The negative paginaAtual only marks the first call.
    if (usado + band.height > altura + 1e-6 || paginaAtual < 0) {
      usado = 0;
      naPagina = 0;
      paginaAtual = 1;
    }
    usado += band.height;
    ++naPagina;
    band.item(QStringLiteral("linhaSeparador"))->visible = naPagina != 2;
    const QString nota = v("NOTA_ENTRADA").asString();
    if (paraguai)
      band.item(QStringLiteral("txtNumeroTitulo"))->text =
          zorda::data::EditMask(QStringLiteral("000-###-#######-#;0;")).formatText(v("NUMERO_TITULO").asString());
    // The mask splits the number into groups of 3, 3 and 7, so 0010010001234 prints as
    // 001-001-0001234. For other countries the number prints as stored.
    band.item(QStringLiteral("txtNotaEntrada"))->text =
        paraguai ? zorda::data::EditMask(QStringLiteral("000-###-#######;0;_")).formatText(nota) : nota;
    band.item(QStringLiteral("txtCNPJ"))->text = cnpj(v("CGC_FORNECEDOR").asString());
    // The bank's name stands for the whole group: a payee with no registered bank hides the
    // agency, the account and their captions as well, even if those columns hold something.
    const bool banco = !v("BANCO_FAVORECIDO").isNull();
    for (const char* n : {"lblBancoFavorecido", "BANCO_FAVORECIDO", "lblAgencia", "CODIGO_AGENCIA", "lblDigitoAgencia", "DIGITO_AGENCIA",
                          "lblConta", "CONTA_CORRENTE_FORNECEDOR", "lblDigitoConta", "DIGITO_CONTA_CORRENTE"})
      band.item(QLatin1String(n))->visible = banco;
    // A seller made only of blanks counts as none, so that no caption prints beside an empty
    // space.
    const bool vendedor = !v("VENDEDOR").asString().trimmed().isEmpty();
    band.item(QStringLiteral("lblVendedor"))->visible = vendedor;
    band.item(QStringLiteral("VENDEDOR"))->visible = vendedor;
  };
  // Comes last because the data source, the band's items and the callback must all be in place
  // before the blocks are produced.
  r.preview();
}

}  // namespace zorda::purchasing::inbound
