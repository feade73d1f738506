// The payable editor's history printout: one A4 report over the payment history rows, with the
// title in the header and the summary panel's values at the end, shown in the preview.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/report.h"
#include "platform/ui/messages.h"

#include <QApplication>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::printing::Report;
using zorda::printing::ReportBand;
using zorda::printing::ReportItem;
using zorda::printing::SystemField;
using zorda::data::DataSet;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The columns of the printed history: field, title, left edge and width (mm), right-aligned amount.
struct ColunaHistorico {
  const char* campo;
  const char* titulo;
  double x, largura;
  bool valor;
};
constexpr ColunaHistorico kColunas[] = {
    {"CONCILIADO", "Conc.", 0, 6, false},         {"DATA", "Data", 7, 16, false},
    {"CODIGO_TIPO_BAIXA", "Tipo", 24, 8, false},  {"CIFRA", "Moeda", 33, 9, false},
    {"VALOR_BRUTO", "Bruto", 43, 18, true},       {"ACRESCIMOS", "Acréscimos", 62, 16, true},
    {"DESCONTOS", "Descontos", 79, 16, true},     {"VALOR_LIQUIDO", "Líquido", 96, 18, true},
    {"CODIGO_BANCO", "Banco", 115, 9, false},     {"CODIGO_AGENCIA", "Agência", 125, 11, false},
    {"NUMERO_CONTA", "Conta", 137, 16, false},    {"DOCUMENTO", "Documento", 154, 28, false},
    {"USUARIO", "Usuário", 183, 14, false}};

// The summary's lines, a sixth of an inch apart (the second "Liquidado" line at 0.8646 inch).
constexpr double kLinhaOriginal = 9.26, kLinhaAtualizado = 13.49, kLinhaNacional = 17.73, kLinhaEstrangeira = 21.96,
                 kLinhaEmAberto = 26.19;

const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");

}  // namespace

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(TComponent*) {
  // 1.
  if (!Q_Baixa.isActive() || Q_Baixa.isEmpty()) {
    MessageDlg(texto("Não há Dados para Imprimir! "), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // 4. The logo once per editor; a failure leaves it empty.
  if (logoHistoricoTag == 0) {
    try {
      logoHistorico = CarregaLogotipo();
    } catch (const std::exception&) {
      logoHistorico = QImage();
    }
    logoHistoricoTag = 1;
  }
  DataSet& t = *MainTable;
  auto s = [&t](const char* nome) {
    zorda::data::Field* f = t.findField(QLatin1String(nome));
    return f ? f->asString() : QString();
  };
  auto v = [&t](const char* nome) {
    zorda::data::Field* f = t.findField(QLatin1String(nome));
    return f ? f->asFloat() : 0.0;
  };
  auto valor = [](double x) { return zorda::printing::formatNumber(x, kFormatoValor); };

  // 2.
  Report r;
  r.title = QStringLiteral("Histórico Pagamento");
  r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
  zorda::data::DataSetRowSource linhas(Q_Baixa);
  r.data = &linhas;
  QFont pequena(QStringLiteral("Arial"), 7), negrito(QStringLiteral("Arial"), 8);
  negrito.setBold(true);
  auto rotulo = [](ReportBand& b, const QString& nome, const QRectF& rect, const QString& t, const QFont& fonte,
                   Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) -> ReportItem& {
    ReportItem& i = b.add(ReportItem::label(nome, rect, t));
    i.font = fonte;
    i.alignment = a;
    return i;
  };

  ReportBand& cab = r.pageHeader;
  cab.name = QStringLiteral("cabecalho");
  cab.height = 40;
  if (!logoHistorico.isNull())
    cab.add(ReportItem::picture(QStringLiteral("imgLogo"), QRectF(0, 0, 35, 14), logoHistorico));
  {
    QFont titulo(QStringLiteral("Arial"), 14);
    titulo.setBold(true);
    rotulo(cab, QStringLiteral("lblTitulo"), QRectF(60, 2, 80, 7), QStringLiteral("Histórico Pagamento"), titulo, Qt::AlignHCenter | Qt::AlignTop);
  }
  auto par = [&](const char* nome, double x, double y, const QString& r1, double largura, const QString& t1) {
    rotulo(cab, QStringLiteral("lbl") + QLatin1String(nome), QRectF(x, y, 20, 4.5), r1, negrito);
    rotulo(cab, QStringLiteral("txt") + QLatin1String(nome), QRectF(x + 20, y, largura, 4.5), t1, negrito);
  };
  par("Empresa", 0, 17, QStringLiteral("Empresa:"), 120, s("RAZAO_SOCIAL_EMPRESA"));
  par("NumeroTitulo", 0, 22, texto("N° Título:"), 50, s("NUMERO_TITULO"));
  par("Vencimento", 75, 22, QStringLiteral("Vencimento:"), 30,
      zorda::printing::formatDateTime(t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime(), QStringLiteral("dd/mm/yyyy")));
  par("Fornecedor", 0, 27, QStringLiteral("Fornecedor:"), 120, s("RAZAO_SOCIAL_FORNECEDOR"));
  par("Valor", 145, 27, QStringLiteral("Valor:"), 30, valor(v("VALOR")));
  cab.add(ReportItem::line(QStringLiteral("linhaCabecalho"), QRectF(0, 33, 197, 0)));
  for (const ColunaHistorico& c : kColunas)
    rotulo(cab, QStringLiteral("tit") + QLatin1String(c.campo), QRectF(c.x, 34.5, c.largura, 4), texto(c.titulo), negrito,
           (c.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);

  r.detail.name = QStringLiteral("detalhe");
  r.detail.height = 4;
  for (const ColunaHistorico& c : kColunas) {
    const bool data = QLatin1String(c.campo) == QLatin1String("DATA");
    ReportItem& i = r.detail.add(ReportItem::dataField(QLatin1String(c.campo), QRectF(c.x, 0, c.largura, 4), QLatin1String(c.campo),
                                                       c.valor ? QStringLiteral("##,###,##0.00")
                                                       : data  ? QStringLiteral("dd/mm/yyyy")
                                                               : QString()));
    i.font = pequena;
    i.alignment = (c.valor ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
  }

  // The summary: the title's values, the screen's liquidated lines and the history's open value.
  ReportBand& res = r.summary;
  res.name = QStringLiteral("resumo");
  res.height = 31;
  res.add(ReportItem::line(QStringLiteral("linhaResumo"), QRectF(0, 1, 197, 0)));
  auto linha = [&](const char* nome, double y, const QString& legenda, double x) {
    rotulo(res, QStringLiteral("lbl") + QLatin1String(nome), QRectF(110, y, 45, 4), legenda, negrito);
    rotulo(res, QStringLiteral("txt") + QLatin1String(nome), QRectF(160, y, 37, 4), valor(x), negrito, Qt::AlignRight | Qt::AlignTop);
  };
  linha("Original", kLinhaOriginal, QStringLiteral("Original"), v("VALOR"));
  linha("Atualizado", kLinhaAtualizado, QStringLiteral("Atualizado"), v("VALOR_LIQUIDO"));
  linha("LiquidadoNacional", kLinhaNacional, QStringLiteral("Liquidado"), liquidadoNacional);
  linha("LiquidadoEstrangeira", kLinhaEstrangeira, QStringLiteral("Liquidado"), liquidadoEstrangeira);
  linha("EmAberto", kLinhaEmAberto, QStringLiteral("Em Aberto"), Q_Baixa.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat());
  // 3.
  auto move = [&res](const char* nome, double y) {
    for (const char* p : {"lbl", "txt"})
      res.item(QLatin1String(p) + QLatin1String(nome))->rect.moveTop(y);
  };
  auto esconde = [&res](const char* nome) {
    for (const char* p : {"lbl", "txt"})
      res.item(QLatin1String(p) + QLatin1String(nome))->visible = false;
  };
  if (LbEstrangeira1->isHidden() && valorNacional[3]->isHidden()) {
    esconde("LiquidadoEstrangeira");
    move("EmAberto", kLinhaEstrangeira);
    res.item(QStringLiteral("lblLiquidadoNacional"))->text = LbNacional->text();
  } else if (LbNacional->isHidden() && valorNacional[2]->isHidden()) {
    esconde("LiquidadoNacional");
    move("LiquidadoEstrangeira", kLinhaNacional);
    res.item(QStringLiteral("lblLiquidadoEstrangeira"))->text = LbEstrangeira1->text();
    move("EmAberto", kLinhaEstrangeira);
  }

  ReportBand& rod = r.pageFooter;
  rod.name = QStringLiteral("rodape");
  rod.height = 6;
  rod.add(ReportItem::line(QStringLiteral("linhaRodape"), QRectF(0, 0.5, 197, 0)));
  rotulo(rod, QStringLiteral("lblSistema"), QRectF(0, 1.5, 70, 4), QApplication::applicationDisplayName(), pequena);
  rotulo(rod, QStringLiteral("lblEmissao"), QRectF(80, 1.5, 14, 4), texto("Emissão :"), pequena);
  rod.add(ReportItem::system(QStringLiteral("txtEmissao"), QRectF(94, 1.5, 35, 4), SystemField::DateTime, QStringLiteral("dd/mm/yyyy hh:nn")))
      .font = pequena;
  ReportItem& pagina = rod.add(ReportItem::system(QStringLiteral("txtPagina"), QRectF(157, 1.5, 40, 4), SystemField::PageNofM,
                                                  texto("Página %1 de %2")));
  pagina.font = pequena;
  pagina.alignment = Qt::AlignRight | Qt::AlignTop;

  // 5. The preview window is released by the report layer, also when it fails.
  const int registro = Q_Baixa.recNo();
  struct Volta {
    zorda::data::Query& q;
    int rec;
    ~Volta() {
      if (q.isActive() && rec > 0)
        q.setRecNo(rec);
    }
  } volta{Q_Baixa, registro};
  r.preview();
}

}  // namespace zorda::finance::payables
