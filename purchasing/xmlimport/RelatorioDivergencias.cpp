// The divergence report both import generations preview ("&Imprimir Divergencias").

#include "purchasing/xmlimport/RelatorioDivergencias.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "platform/printing/report.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QDate>

namespace zorda::purchasing::xmlimport {

// Title, column captions and field names are fixed here; the caller lends the query, the logo
// image and its loaded flag, so those three must outlive the call and are reused by the next
// preview.
void PreviewDivergenciasImportacao(data::Query& Q_Divergencia, double CodigoEmpresa, QImage& logotipo_, bool& logotipoCarregado_) {
  using printing::ReportItem;
  // The query may still be open from an earlier preview, so it is closed before its SQL and
  // parameters change; opening it again also picks up rows written since.
  Q_Divergencia.close();
  Q_Divergencia.setConnection(&framework::DataModule_Library->Database1);
  Q_Divergencia.sql().setText(sql::Q_Divergencia);
  Q_Divergencia.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
  Q_Divergencia.paramByName(QStringLiteral("DATA")).setValue(QDate::currentDate());
  Q_Divergencia.open();
  // The flag is set after a failed load too, so a missing logo is tried once and not at each
  // preview. The null image left by the failure makes the header skip the picture further down.
  if (!logotipoCarregado_) {
    try {
      logotipo_ = framework::CarregaLogotipo();
    } catch (const std::exception&) {
      logotipo_ = QImage();
    }
    logotipoCarregado_ = true;
  }
  printing::Report r;
  r.title = QStringLiteral("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA");
  // The report reads its rows through this wrapper and holds only a pointer to it, so both the
  // wrapper and the open query have to last until preview() returns.
  data::DataSetRowSource linhas(Q_Divergencia);
  r.data = &linhas;
  r.pageHeader.height = 24;
  if (!logotipo_.isNull()) r.pageHeader.add(ReportItem::picture(QStringLiteral("Logo"), QRectF(0, 0, 30, 15), logotipo_));
  r.pageHeader.add(ReportItem::label(QStringLiteral("Titulo"), QRectF(40, 0, 150, 6), r.title));
  r.pageHeader.add(ReportItem::label(QStringLiteral("LEmpresa"), QRectF(40, 10, 18, 5), QStringLiteral("Empresa:")));
  r.pageHeader.add(ReportItem::dataField(QStringLiteral("Empresa"), QRectF(58, 10, 120, 5), QStringLiteral("RAZAO_SOCIAL")));
  // Each column starts where the one before ends: 0+30=30, 30+25=55, 55+25=80, 80+60=140, and the
  // last ends at 200. A changed width moves every x after it.
  const struct {
    const char *titulo, *campo;
    double x, largura;
  } colunas[] = {{"Data Importação", "DATA_IMPORTACAO", 0, 30},
                 {"Usuário", "USUARIO", 30, 25},
                 {"Cód. Divergencia", "CODIGO_RETORNO", 55, 25},
                 {"Descrição Divergencia", "DESCRICAO", 80, 60},
                 {"Chave NFe", "CHAVE_NFE", 140, 60}};
  r.columnHeader.height = 6;
  r.detail.height = 5;
  for (const auto& c : colunas) {
    const QString campo = QLatin1String(c.campo);
    // Caption and value share position and width; "DATA_IMPORTACAO" gives the header item
    // "T_DATA_IMPORTACAO" and the detail item "DATA_IMPORTACAO", which keeps the item names
    // distinct.
    r.columnHeader.add(ReportItem::label(QStringLiteral("T_") + campo, QRectF(c.x, 0, c.largura, 5), QString::fromUtf8(c.titulo)));
    r.detail.add(ReportItem::dataField(campo, QRectF(c.x, 0, c.largura, 5), campo));
  }
  r.pageFooter.height = 6;
  r.pageFooter.add(ReportItem::label(QStringLiteral("Sistema"), QRectF(0, 0, 55, 5), QStringLiteral("Sistemas Corporativos - ZORDA")));
  r.pageFooter.add(ReportItem::label(QStringLiteral("Usuario"), QRectF(56, 0, 50, 5),
                                     QStringLiteral("Usuário: ") + framework::RetornaUsuario()));
  r.pageFooter.add(ReportItem::label(QStringLiteral("LEmissao"), QRectF(108, 0, 16, 5), QStringLiteral("Emissão:")));
  r.pageFooter.add(ReportItem::system(QStringLiteral("Emissao"), QRectF(124, 0, 40, 5), printing::SystemField::DateTime));
  r.pageFooter.add(ReportItem::system(QStringLiteral("Paginas"), QRectF(166, 0, 30, 5), printing::SystemField::PageNofM));
  r.preview();
  Q_Divergencia.close();
}

}  // namespace zorda::purchasing::xmlimport
