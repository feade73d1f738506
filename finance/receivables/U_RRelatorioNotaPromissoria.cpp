/*
 * Prints promissory notes for a list of receivable titles, each with the settled titles linked to
 * it below. The entry function stores the title keys in a database table that the main query
 * reads, creates the form, opens the query and shows the preview. The constructor only lays out
 * the bands and hooks the print events. Before each note prints, its handler reruns the
 * linked-title query for that note and writes the due date and amount in words. The two queries,
 * the row sources over them and the label names are the state that layout and handler share.
 */
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/connection.h"
#include "platform/printing/extenso.h"
#include "platform/ui/form.h"

#include <QFontMetricsF>
#include <QImage>

namespace zorda::finance::receivables {

using zorda::printing::ReportBand;
using zorda::printing::ReportItem;

zorda::ui::LibraryGlobal<TF_RRelatorioNotaPromissoria> F_RRelatorioNotaPromissoria;

namespace {

// Literals with accents go through here to be read as UTF-8; QStringLiteral serves the plain ones.
QString texto(const char* s) { return QString::fromUtf8(s); }

// The client's city and state come from its city row (ZORDA_FIN.CIDADE).
const char* const kRelatorio =
    "SELECT t.sequencial_titulo_receber, to_char(t.data_vencimento, 'DD') DIA_VENCIMENTO,\n"
    "       RTRIM(TO_CHAR(t.data_vencimento,'Month','NLS_DATE_LANGUAGE=PORTUGUESE')) MES_VENCIMENTO,\n"
    "       to_char(t.data_vencimento, 'YYYY') ANO_VENCIMENTO, t.numero_titulo, t.valor, e.razao_social RAZAO_SOCIAL_EMPRESA,\n"
    "       e.cgc CGC_EMPRESA, e.cidade || '/' || e.uf CIDADE_UF, c.razao_social RAZAO_SOCIAL_CLIENTE, c.cgc CGC_CLIENTE,\n"
    "       'RG: ' || c.inscricao_estadual RG_CLIENTE,\n"
    "       c.endereco || ' ' || c.numero || ' - ' || c.bairro || ' - ' || cc.descricao || '/' || cc.uf ENDERECO_CLIENTE,\n"
    "       e.cidade || '/' || e.uf || ', ' || to_char(t.data_emissao, 'DD/MM/YYYY') DATA_EMISSAO\n"
    "  FROM zorda_fin.titulo_receber t, zorda_fin.cliente c, zorda_fis.empresa e, zorda_fin.cidade cc\n"
    " WHERE c.codigo_cliente = t.codigo_cliente\n"
    "   AND e.codigo_empresa = t.codigo_empresa\n"
    "   AND cc.id_cidade (+) = c.id_cidade\n"
    "   AND t.sequencial_titulo_receber IN (SELECT numero FROM zorda.clausula_in WHERE chave = 0)\n";

// The link table is searched by the note's own key and leads to receipts; the number and amounts
// come from the titles those receipts settled, not from the note. A note without links gives no
// rows.
const char* const kTitulos =
    "select t.numero_titulo, t.valor, r.valor_liquido\n"
    "  from zorda_fin.titulo_receber t, zorda_fin.recebimento_titulo r, zorda_fin.link_recebimento_nota lr\n"
    " where lr.sequencial_titulo_receber = :sequencial_titulo_receber\n"
    "   and r.id_recebimento_titulo = lr.id_recebimento_titulo\n"
    "   and t.sequencial_titulo_receber = r.sequencial_titulo_receber\n";

QFont arial(double pontos, bool negrito = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(pontos);
  f.setBold(negrito);
  return f;
}

// Takes top before left, the reverse of QRectF, so the coordinates must not be swapped when an
// item is added. Sizes are in millimetres and the height is fixed at 5. The returned reference
// lets the caller change the alignment.
ReportItem& rotulo(ReportBand& b, const char* nome, double top, double left, double largura, const QString& t, const QFont& f = arial(10)) {
  ReportItem& i = b.add(ReportItem::label(QLatin1String(nome), QRectF(left, top, largura, 5), t));
  i.font = f;
  return i;
}

// Works like `rotulo`, but the text comes from column `dado` of the band's current row, so that
// name must match a column or alias of the query.
ReportItem& campo(ReportBand& b, const char* nome, double top, double left, double largura, const char* dado, const QString& mascara = QString(),
                  const QFont& f = arial(10)) {
  ReportItem& i = b.add(ReportItem::dataField(QLatin1String(nome), QRectF(left, top, largura, 5), QLatin1String(dado), mascara));
  i.font = f;
  return i;
}

}  // namespace

// Greedy word wrap: words join the current line while it still fits. Repeated spaces collapse to
// one, and empty text gives an empty list.
QStringList quebraLinhas(const QString& t, const QFont& fonte, double larguraMm) {
  // Measured in points: an image at 72 dots per inch makes a pixel one point.
  QImage dispositivo(1, 1, QImage::Format_ARGB32);
  // 72 / 0.0254 rounds to 2835 dots per metre, which is 72 dots per inch.
  dispositivo.setDotsPerMeterX(qRound(72 / 0.0254));
  dispositivo.setDotsPerMeterY(qRound(72 / 0.0254));
  const QFontMetricsF m(fonte, &dispositivo);
  // Millimetres to points: 171.7 mm becomes about 486.7 points.
  const double largura = larguraMm * 72 / 25.4;
  QStringList linhas;
  QString atual;
  for (const QString& palavra : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString tentativa = atual.isEmpty() ? palavra : atual + QLatin1Char(' ') + palavra;
    // The empty test comes first so that a word wider than the line is still accepted, alone on
    // its line and uncut; without it an empty line would be emitted before that word.
    if (atual.isEmpty() || m.horizontalAdvance(tentativa) <= largura) {
      atual = tentativa;
      continue;
    }
    linhas << atual;
    atual = palavra;
  }
  // The loop stores a line only when the next word overflows it, so the last one is added here.
  if (!atual.isEmpty())
    linhas << atual;
  return linhas;
}

// Builds the whole layout once and opens no query; the caller must open `Q_Relatorio` before the
// preview.
TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(zorda::ui::TComponent* owner)
    : TF_Relatorio_Default(owner, QStringLiteral("F_RRelatorioNotaPromissoria")) {
  zorda::data::Connection* db = zorda::framework::DataModule_Library ? &zorda::framework::DataModule_Library->Database1 : nullptr;
  Q_Relatorio.setConnection(db);
  Q_Titulos.setConnection(db);
  Q_Relatorio.sql().setText(QLatin1String(kRelatorio));
  Q_Titulos.sql().setText(QLatin1String(kTitulos));
  Report.title = texto("Nota Promissória");
  // With the 10 mm margins the printable width is 190.08 mm, which the 190 mm frame and list rely
  // on.
  Report.setCustomPaper(210.08, 137.58);
  Report.margins = QMarginsF(10, 10, 10, 10);
  // Only notes on the page: the inherited title and footer bands are off.
  for (ReportBand* b : {&Report.titleBand, &Report.pageHeader, &Report.pageFooter, &Report.columnHeader}) {
    b->visible = false;
    b->items.clear();
    b->height = 0;
  }
  Report.detailWithoutData = false;

  ReportBand& d = Report.detail;
  d.name = QStringLiteral("QRBandDetalhe");
  d.items.clear();
  // The same 79.1 is the frame's height and the top of the linked-title list added further down;
  // change them together.
  d.height = 79.1;
  d.add(ReportItem::box(QStringLiteral("QRShape1"), QRectF(0, 0, 190, 79.1)));
  rotulo(d, "QRLabelVencimento", 3.2, 106.9, 20, QStringLiteral("Vencimento"));
  campo(d, "DIA_VENCIMENTO", 3.2, 128, 8, "DIA_VENCIMENTO");
  rotulo(d, "QRLabelDe1", 3.2, 137, 5, QStringLiteral("de"));
  campo(d, "MES_VENCIMENTO", 3.2, 143, 25, "MES_VENCIMENTO");
  rotulo(d, "QRLabelDe2", 3.2, 169, 5, QStringLiteral("de"));
  campo(d, "ANO_VENCIMENTO", 3.2, 175, 12, "ANO_VENCIMENTO");
  rotulo(d, "QRLabelNumero", 11.9, 3.7, 8, texto("Nº"), arial(11, true));
  campo(d, "NUMERO_TITULO", 11.9, 12, 60, "NUMERO_TITULO", QString(), arial(11, true));
  campo(d, "VALOR", 11.9, 150.3, 36, "VALOR", QStringLiteral("R$,0.00"), arial(11, true)).alignment = Qt::AlignRight | Qt::AlignTop;
  rotulo(d, "QRLabelAos", 19.8, 3.7, 10, QStringLiteral("Ao (s)"));
  // Placeholder text, as in the other date and amount lines: `QRBandDetalheBeforePrint` finds
  // these labels by name and replaces it for each note, so a renamed label must be renamed there
  // too.
  rotulo(d, "QRLabelDataLinha1", 19.8, 14.3, 171.7, texto("linha1 do extenso do dia"));
  d.add(ReportItem::line(QStringLiteral("QRShapeDataLinha1"), QRectF(14.3, 24.3, 171.7, 0)));
  rotulo(d, "QRLabelDataLinha2", 25.4, 3.7, 100.5, QStringLiteral("************"));
  d.add(ReportItem::line(QStringLiteral("QRShapeDataLinha2"), QRectF(3.7, 29.9, 100.5, 0)));
  rotulo(d, "QRLabelPagarei", 25.7, 105.8, 80, texto("pagarei por esta única via de NOTA PROMISSÓRIA")).alignment = Qt::AlignRight | Qt::AlignTop;
  rotulo(d, "QRLabelAo", 31.0, 3.7, 6, QStringLiteral("ao"));
  campo(d, "RAZAO_SOCIAL_EMPRESA", 31.0, 10, 110, "RAZAO_SOCIAL_EMPRESA");
  rotulo(d, "QRLabelCnpjEmpresa", 31.0, 121, 18, QStringLiteral("CPF/CNPJ"));
  campo(d, "CGC_EMPRESA", 31.0, 140, 46, "CGC_EMPRESA");
  rotulo(d, "QRLabelQuantia", 38.1, 3.7, 47, QStringLiteral("ou à sua ordem, a quantia de"));
  rotulo(d, "QRLabelValorLinha1", 38.1, 50.8, 135.7, QStringLiteral("************"));
  rotulo(d, "QRLabelValorLinha2", 43.7, 3.7, 182.8, QStringLiteral("************"));
  rotulo(d, "QRLabelMoeda", 50.0, 3.7, 70, texto("em moeda corrente deste país, pagável em "));
  campo(d, "CIDADE_UF", 50.0, 74, 80, "CIDADE_UF");
  rotulo(d, "QRLabelEmitente", 59.5, 3.7, 17, QStringLiteral("Emitente:"));
  campo(d, "RAZAO_SOCIAL_CLIENTE", 59.5, 21, 92, "RAZAO_SOCIAL_CLIENTE");
  campo(d, "DATA_EMISSAO", 59.5, 115.1, 72, "DATA_EMISSAO");
  rotulo(d, "QRLabelCnpjCliente", 64.6, 3.7, 18, QStringLiteral("CPF/CNPJ:"));
  campo(d, "CGC_CLIENTE", 64.6, 22, 45, "CGC_CLIENTE");
  campo(d, "RG_CLIENTE", 64.6, 68, 45, "RG_CLIENTE");
  d.add(ReportItem::line(QStringLiteral("QRShapeAssinatura"), QRectF(115.4, 69.6, 70.1, 0)));
  rotulo(d, "QRLabelEndereco", 70.1, 3.7, 17, texto("Endereço:"));
  // The city is outer-joined, so a client without a city row still gets a note; the address then
  // ends in " - /".
  campo(d, "ENDERECO_CLIENTE", 70.1, 21, 92, "ENDERECO_CLIENTE");

  // The settled titles linked to the note, printed even when there are none.
  lista_ = std::make_shared<zorda::printing::Report>();
  // The list keeps only a raw pointer to this row source, so `titulos_` must live as long as the
  // list is used.
  titulos_ = std::make_unique<zorda::data::DataSetRowSource>(Q_Titulos);
  lista_->data = titulos_.get();
  ReportBand& cab = lista_->titleBand;
  cab.name = QStringLiteral("QRSubDetailHeader");
  cab.height = 5;
  rotulo(cab, "QRLabelNumeroTitulo", 0, 76.2, 38, texto("Número Título"));
  rotulo(cab, "QRLabelValorTitulo", 0, 116.4, 36, texto("Valor Título"));
  rotulo(cab, "QRLabelValorLiquidado", 0, 154.5, 35, texto("Valor Liquidado"));
  // `referente_` makes the introductory label print once per list: the header sets it, the row
  // reads it to show the label, and the row's end clears it. With three linked titles only the
  // first row carries the label.
  cab.beforePrint = [this](ReportBand&) { referente_ = true; };
  ReportBand& linha = lista_->detail;
  linha.name = QStringLiteral("QRSubDetail1");
  linha.height = 5;
  rotulo(linha, "QRLabelReferente", 0, 5.3, 70, texto("Nota Promissória referente ao(s) Título(s) :"));
  campo(linha, "NUMERO_TITULO", 0, 76.2, 38, "NUMERO_TITULO");
  campo(linha, "VALOR", 0, 116.4, 36, "VALOR", QStringLiteral(",0.00"));
  campo(linha, "VALOR_LIQUIDO", 0, 154.5, 35, "VALOR_LIQUIDO", QStringLiteral(",0.00"));
  linha.beforePrint = [this](ReportBand& b) { b.item(QStringLiteral("QRLabelReferente"))->visible = referente_; };
  linha.afterPrint = [this] { referente_ = false; };
  ReportBand& rodape = lista_->summary;
  rodape.name = QStringLiteral("QRSubDetailFooter");
  rodape.height = 2;
  rodape.add(ReportItem::line(QStringLiteral("QRShapeRodape"), QRectF(0, 1, 190, 0)));
  d.add(ReportItem::sub(QStringLiteral("QRSubDetailTitulos"), QRectF(0, 79.1, 190, 5), lista_));
  d.beforePrint = [this](ReportBand&) { QRBandDetalheBeforePrint(); };

  notas_ = std::make_unique<zorda::data::DataSetRowSource>(Q_Relatorio);
  Report.data = notas_.get();
}

TF_RRelatorioNotaPromissoria::~TF_RRelatorioNotaPromissoria() { destroyComponents(); }

// Runs before each note's detail band, while `Q_Relatorio` stands on that note's row.
void TF_RRelatorioNotaPromissoria::QRBandDetalheBeforePrint() {
  ReportBand& d = Report.detail;
  // Closed and reopened so that the list below shows this note's titles and not the previous
  // note's.
  Q_Titulos.close();
  Q_Titulos.paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(Q_Relatorio.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
  Q_Titulos.open();
  ReportItem* data1 = d.item(QStringLiteral("QRLabelDataLinha1"));
  ReportItem* data2 = d.item(QStringLiteral("QRLabelDataLinha2"));
  ReportItem* valor1 = d.item(QStringLiteral("QRLabelValorLinha1"));
  ReportItem* valor2 = d.item(QStringLiteral("QRLabelValorLinha2"));
  data1->text.clear();
  data2->text.clear();
  zorda::printing::TExtenso semMoeda;
  // Without currency names the same converter can spell the day and the year as bare numbers.
  semMoeda.MoedaSingular = semMoeda.MoedaPlural = semMoeda.CentavoSingular = semMoeda.CentavoPlural = QString();
  // The query returns the day as two-digit text, so "05" becomes 5 before it is spelled out.
  semMoeda.Value = Q_Relatorio.fieldByName(QStringLiteral("DIA_VENCIMENTO")).asString().toDouble();
  QString data = semMoeda.Text() + texto("dia(s) do mês de ") + Q_Relatorio.fieldByName(QStringLiteral("MES_VENCIMENTO")).asString() +
                 QStringLiteral(" do ano de ");
  semMoeda.Value = Q_Relatorio.fieldByName(QStringLiteral("ANO_VENCIMENTO")).asString().toDouble();
  data += semMoeda.Text();
  const QString padding = zorda::rotinas::ReplicaTexto(QStringLiteral(" *"), 80);
  // The long run of asterisks makes the wrapped text spill past the first line, so the blank space
  // after the words is filled. Only the first two lines are used; the rest is surplus filler.
  // Wrapping uses the label's own font and width, so a layout change carries over.
  QStringList l = quebraLinhas(data + zorda::rotinas::ReplicaTexto(QStringLiteral(" *"), 300), data1->font, data1->rect.width());
  // `value` gives an empty string when the line does not exist, leaving just the padding.
  data1->text = l.value(0) + padding;
  data2->text = l.value(1) + padding;
  // This converter keeps its currency names, since it spells the amount.
  zorda::printing::TExtenso moeda;
  moeda.Value = Q_Relatorio.fieldByName(QStringLiteral("VALOR")).asFloat();
  l = quebraLinhas(moeda.Text() + zorda::rotinas::ReplicaTexto(QStringLiteral(" *"), 300), valor1->font, valor1->rect.width());
  valor1->text = l.value(0) + padding;
  valor2->text = l.value(1) + padding;
}

// An empty list leaves the key set empty, so the query finds no notes.
void imprimeNotasPromissorias(zorda::ui::TComponent* owner, const QList<QVariant>& titulos) {
  // Key set 0 is the one the main query reads. Keys left from an earlier call would print their
  // notes too, so it is cleared first. The keys are matched with IN, so a repeated title still
  // gives one note, and the list's order is not kept.
  zorda::framework::LimpaClausulaIn(0);
  for (const QVariant& t : titulos)
    zorda::framework::InsereClausulaIn(0, t);
  auto* r = zorda::ui::create<TF_RRelatorioNotaPromissoria>(owner);
  F_RRelatorioNotaPromissoria = r;
  // Clears the global pointer and then frees the form on every exit, including an exception from
  // the query or the preview.
  struct Libera {
    TF_RRelatorioNotaPromissoria* r;
    ~Libera() {
      F_RRelatorioNotaPromissoria = nullptr;
      r->Free();
    }
  } libera{r};
  // Must follow the inserts above, because the query picks up the keys when it opens.
  r->Q_Relatorio.close();
  r->Q_Relatorio.open();
  r->Preview();
}

}  // namespace zorda::finance::receivables
