#include "sales/orders/U_DigitacaoPedidoConsultaSaldo.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"
#include "sales/orders/U_DigitacaoPedido.h"

#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::printing::Report;
using zorda::printing::ReportItem;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

QString saldo(bool regiao) {
  QString s = QStringLiteral("SELECT /*PRG# 0263*/ USER USUARIO, DV.DATA, ");
  s += regiao ? QStringLiteral("TO_CHAR(DR.SEQUENCIAL_REGIAO_VENDA, '000') || ' - ' || RV.NOME REGIAO_VENDA,")
              : QStringLiteral("EQ.CODIGO_EQUIPE_VENDA || ' - ' || EQ.DESCRICAO EQUIPE_VENDA,");
  s += QStringLiteral(
      " SUBSTR(TO_CHAR(PR.CODIGO_PRODUTO, '000000') || '-' || SUBSTR(PR.DESCRICAO, 1, 200), 1, 210) DESCRICAO_PRODUTO,"
      " NVL(DR.QUANTIDADE_INICIAL, 0) + NVL(DR.QUANTIDADE_REALOCADA, 0) ESTOQUE, NVL(DR.VENDIDO, 0) VENDIDOS,"
      " NVL(DR.QUANTIDADE_INICIAL, 0) + NVL(DR.QUANTIDADE_REALOCADA, 0) - NVL(DR.VENDIDO, 0) DISPONIVEL"
      " FROM ZORDA_VEN.DISPONIBILIDADE_VENDA DV, ZORDA_VEN.DISPONIBILIDADE_PRODUTO DP, ZORDA_VEN.PRODUTO PR, ");
  s += regiao ? QStringLiteral("ZORDA_VEN.DISPONIBILIDADE_REGIAO DR, ZORDA_FIN.REGIAO_VENDA RV"
                               " WHERE RV.SEQUENCIAL_REGIAO_VENDA = DR.SEQUENCIAL_REGIAO_VENDA AND DR.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA")
              : QStringLiteral("ZORDA_VEN.DISPONIBILIDADE_EQUIPE_VENDA DR, ZORDA_VEN.EQUIPE_VENDA EQ"
                               " WHERE EQ.ID_EQUIPE_VENDA = DR.ID_EQUIPE_VENDA AND EQ.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA");
  s += QStringLiteral(
      " AND DR.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO AND DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA"
      " AND PR.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO AND DV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRUNC(DV.DATA) = TRUNC(:DATA)"
      " AND DR.QUANTIDADE_INICIAL > 0 ORDER BY DESCRICAO_PRODUTO");
  return s;
}

TColumn coluna(const char* campo, const char* titulo) {
  TColumn c;
  c.FieldName = QLatin1String(campo);
  c.Title = texto(titulo);
  c.ReadOnly = true;
  return c;
}

}  // namespace

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_DigitacaoPedidoConsultaSaldo")) {
  setCaption(QStringLiteral("Consulta Saldo Estoque"));
  B_Imprime = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
  ToolBar1->addControl(B_Imprime, 0);
  auto* layout = new QVBoxLayout(ClientArea);
  cxGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("cxGrid1"));
  cxGrid1->setDataSource(&DS_Saldo);
  cxGrid1->ReadOnly = true;
  cxGrid1->setColumns({coluna("DESCRICAO_PRODUTO", "Descrição Produto"), coluna("ESTOQUE", "Alocado "), coluna("VENDIDOS", "Vendidos"),
                       coluna("DISPONIVEL", "Saldo p/ Venda")});
  cxGrid1->OnDrawColumnCell = [](TComponent*, TGridCell& cell) {
    if (cell.ColumnInfo && cell.ColumnInfo->FieldName == QStringLiteral("DISPONIVEL") && !cell.Selected)
      cell.Background = QColor(190, 222, 222);
  };
  layout->addWidget(cxGrid1);
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Regiao.setConnection(db);
  Q_Equipe.setConnection(db);
  Q_Regiao.sql().setText(saldo(true));
  Q_Equipe.sql().setText(saldo(false));
  B_Imprime->OnClick = [this](TComponent* s) { B_ImprimeClick(s); };
  resize(760, 480);
}

TF_DigitacaoPedidoConsultaSaldo::~TF_DigitacaoPedidoConsultaSaldo() { destroyComponents(); }

void TF_DigitacaoPedidoConsultaSaldo::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  TF_DigitacaoPedido& l = *F_DigitacaoPedido;
  const double empresa = l.empresaSelecionada();
  filtro = RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("FILTRO_DIGITACAO_PEDIDO"), QStringLiteral("CODIGO_EMPRESA"),
                        QString(), empresa)
               .toString();
  zorda::data::Query* q = filtro == QStringLiteral("R") ? &Q_Regiao : filtro == QStringLiteral("E") ? &Q_Equipe : nullptr;
  DS_Saldo.setDataSet(q);
  if (!q)
    return;
  q->close();
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  q->paramByName(QStringLiteral("DATA")).setAsDateTime(l.Data->Date().startOfDay());
  if (q == &Q_Regiao)
    q->paramByName(QStringLiteral("REGIAO_VENDA")).setAsInteger(l.RegVenda().toInt());
  else
    q->paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setValue(l.EqpVenda().trimmed());
  q->open();
}

std::unique_ptr<Report> TF_DigitacaoPedidoConsultaSaldo::relatorio() {
  const bool regiao = filtro == QStringLiteral("R");
  auto r = std::make_unique<Report>();
  r->title = QStringLiteral("Saldo Estoque");
  if (!logoCarregado_) {
    logoCarregado_ = true;
    try {
      logo_ = CarregaLogotipo();
    } catch (...) {
      logo_ = QImage();  // printed without the logo
    }
  }
  QFont titulo(QStringLiteral("Arial"), 14, QFont::Bold), negrito(QStringLiteral("Arial"), 9, QFont::Bold), normal(QStringLiteral("Arial"), 9);
  auto com = [](ReportItem i, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
    i.font = f;
    i.alignment = a;
    return i;
  };
  r->pageHeader.height = 30;
  if (!logo_.isNull())
    r->pageHeader.add(ReportItem::picture(QStringLiteral("logo"), QRectF(0, 0, 30, 15), logo_));
  r->pageHeader.add(com(ReportItem::label(QStringLiteral("titulo"), QRectF(60, 2, 80, 8), QStringLiteral("Saldo Estoque")), titulo,
                        Qt::AlignHCenter | Qt::AlignTop));
  r->pageHeader.add(com(ReportItem::label(QStringLiteral("divisao"), QRectF(0, 16, 30, 5),
                                          regiao ? texto("Região de Venda:") : QStringLiteral("Equipe de Venda:")),
                        negrito));
  r->pageHeader.add(com(ReportItem::dataField(QStringLiteral("divisaoValor"), QRectF(31, 16, 110, 5),
                                              regiao ? QStringLiteral("REGIAO_VENDA") : QStringLiteral("EQUIPE_VENDA")),
                        normal));
  r->pageHeader.add(com(ReportItem::label(QStringLiteral("dataRotulo"), QRectF(150, 16, 12, 5), QStringLiteral("Data:")), negrito));
  r->pageHeader.add(com(ReportItem::dataField(QStringLiteral("data"), QRectF(162, 16, 35, 5), QStringLiteral("DATA"), QStringLiteral("dd/mm/yyyy")), normal));
  const std::pair<const char*, double> titulos[] = {{"Produto", 0}, {"Alocado", 120}, {"Vendido", 145}, {"Saldo para Venda", 170}};
  for (const auto& [t, x] : titulos)
    r->pageHeader.add(com(ReportItem::label(QLatin1String(t), QRectF(x, 24, x == 0 ? 115 : 27, 5), QLatin1String(t)), negrito,
                          x == 0 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignTop));
  r->detail.height = 5;
  ReportItem fundo = ReportItem::box(QStringLiteral("fundo"), QRectF(0, 0, 197, 5), 0);
  fundo.fill = QColor(0xDB, 0xDB, 0xDB);
  r->detail.add(fundo);
  r->detail.add(com(ReportItem::dataField(QStringLiteral("produto"), QRectF(0, 0, 118, 5), QStringLiteral("DESCRICAO_PRODUTO")), normal));
  const std::pair<const char*, double> numeros[] = {{"ESTOQUE", 120}, {"VENDIDOS", 145}, {"DISPONIVEL", 170}};
  for (const auto& [f, x] : numeros)
    r->detail.add(com(ReportItem::dataField(QLatin1String(f), QRectF(x, 0, 27, 5), QLatin1String(f), QStringLiteral(",0.000")), normal,
                      Qt::AlignRight | Qt::AlignTop));
  // The band's background alternates line by line between grey and white.
  r->detail.beforePrint = [linha = 0](zorda::printing::ReportBand& b) mutable {
    if (auto* f = b.item(QStringLiteral("fundo")))
      f->visible = (linha++ % 2) == 0;
  };
  r->pageFooter.height = 6;
  r->pageFooter.add(com(ReportItem::label(QStringLiteral("sistema"), QRectF(0, 0, 60, 5), QStringLiteral("Norvalis - ZORDA")), normal));
  r->pageFooter.add(com(ReportItem::label(QStringLiteral("emissaoRotulo"), QRectF(62, 0, 17, 5), texto("Emissão:")), normal));
  auto emissao = ReportItem::system(QStringLiteral("emissao"), QRectF(80, 0, 35, 5), zorda::printing::SystemField::DateTime,
                                    QStringLiteral("dd/mm/yyyy hh:nn"));
  r->pageFooter.add(com(emissao, normal));
  r->pageFooter.add(com(ReportItem::label(QStringLiteral("pagRotulo"), QRectF(117, 0, 10, 5), QStringLiteral("Pag.:")), normal));
  r->pageFooter.add(com(ReportItem::system(QStringLiteral("pagina"), QRectF(127, 0, 10, 5), zorda::printing::SystemField::PageNumber), normal));
  r->pageFooter.add(com(ReportItem::label(QStringLiteral("usuarioRotulo"), QRectF(140, 0, 17, 5), texto("Usuário:")), normal));
  r->pageFooter.add(com(ReportItem::dataField(QStringLiteral("usuario"), QRectF(157, 0, 40, 5), QStringLiteral("USUARIO")), normal));
  return r;
}

void TF_DigitacaoPedidoConsultaSaldo::B_ImprimeClick(TComponent*) {
  if (filtro != QStringLiteral("R") && filtro != QStringLiteral("E"))
    return;
  zorda::data::Query& q = filtro == QStringLiteral("R") ? Q_Regiao : Q_Equipe;
  auto r = relatorio();
  zorda::data::DataSetRowSource fonte(q);
  r->data = &fonte;
  r->preview();
}

}  // namespace zorda::sales::orders
