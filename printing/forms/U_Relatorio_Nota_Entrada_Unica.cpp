#include "printing/forms/U_Relatorio_Nota_Entrada_Unica.h"

#include "framework/blocos/blocos.h"
#include "framework/U_ZORDA.h"
#include "framework/DataModule_Library.h"
#include "platform/data/field.h"
#include "platform/printing/displayformat.h"

namespace zorda::layouts::entrada {

using printing::ReportBand;
using printing::ReportItem;

namespace {

const char* const kItemEntrada =
    "SELECT /*PRG #1922*/ I.CODIGO_MATERIAL, MATERIAL.NOME NOME_MATERIAL, I.CODIGO_ALMOXARIFADO, I.QUANTIDADE_UND,"
    " I.UNIDADE_ENTRADA, I.VALOR_TOTAL,"
    " ZORDA_MAT.CUSTO_MEDIO(MATERIAL.CODIGO_MATERIAL,SYSDATE, N.CODIGO_EMPRESA) CUSTO_MEDIO"
    "  FROM ZORDA_MAT.ITEM_ENTRADA I, ZORDA_MAT.NOTA_ENTRADA N, ZORDA_MAT.MATERIAL MATERIAL, ZORDA_MAT.ALMOXARIFADO ALMOXARIFADO"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
    "   AND MATERIAL.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
    "   AND ALMOXARIFADO.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
    "   AND I.CODIGO_ALMOXARIFADO > 0 AND I.CODIGO_MATERIAL > 0"
    " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA";

QRectF mm(double x, double y, double w, double h) { return QRectF(x, y, w, h); }

ReportItem negrito(ReportItem i) {
  i.font.setBold(true);
  return i;
}

}  // namespace

TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(TComponent* owner, const data::DataSet* nota)
    : framework::TF_Relatorio_Default(owner, QStringLiteral("F_Relatorio_Nota_Entrada_Unica")), nota_(nota) {
  Q_Item_Entrada.setConnection(framework::DataModule_Library ? &framework::DataModule_Library->Database1 : nullptr);
  Q_Item_Entrada.sql().setText(QString::fromUtf8(kItemEntrada));
  Report.title = QStringLiteral("Nota de Entrada");
  Report.margins = QMarginsF(10, 5, 10, 10);
  Report.detailWithoutData = true;  // the body once
  QRLabel1().text = QStringLiteral("Nota de Entrada");
  // Its own handler in place of the default's: no logo.
  Report.beforePrint = [this] { antesDeImprimir(); };

  ReportBand& corpo = Report.detail;
  corpo.name = QStringLiteral("Corpo");
  // The body starts the report's page: once, on a page of its own (the report has nothing before it).
  corpo.height = 62;
  const struct {
    const char* rotulo;
    const char* valor;
    double x, y;
  } campos[] = {{"Número", "NotaEntradaID", 0, 2},         {"Empresa Origem", "EmpresaOrigemID", 60, 2},
                {"Empresa Destino", "EmpresaDestinoID", 120, 2}, {"Entrada", "DataEntrada", 0, 14},
                {"Emissão", "DataEmissao", 40, 14},         {"Total dos Itens", "TotalItens", 80, 14},
                {"Total da Nota", "TotalGeral", 130, 14}};
  for (const auto& c : campos) {
    corpo.add(ReportItem::label(QStringLiteral("Rotulo") + QString::fromLatin1(c.valor), mm(c.x, c.y, 40, 5), QString::fromUtf8(c.rotulo)));
    corpo.add(negrito(ReportItem::label(QString::fromLatin1(c.valor), mm(c.x, c.y + 5, 40, 5), QString())));
  }
  corpo.add(negrito(ReportItem::label(QStringLiteral("QRLabelMateriais"), mm(0, 30, 190, 6), QStringLiteral("M A T E R I A I S"))));
  const struct {
    const char* rotulo;
    double x, w;
  } colunas[] = {{"Item", 0, 15}, {"Material", 16, 70}, {"Almox.", 88, 14}, {"Qtde.", 103, 22},
                 {"Unid.", 126, 12}, {"Total", 139, 25}, {"C.Médio (R$)", 165, 25}};
  for (const auto& c : colunas)
    corpo.add(ReportItem::label(QStringLiteral("Coluna") + QString::fromUtf8(c.rotulo), mm(c.x, 38, c.w, 5), QString::fromUtf8(c.rotulo)));

  // The materials: a sub-detail over Q_Item_Entrada.
  auto materiais = std::make_shared<printing::Report>();
  materiais->detail.name = QStringLiteral("Materiais");
  materiais->detail.height = 5;
  materiais->detail.add(ReportItem::dataField(QStringLiteral("CODIGO_MATERIAL"), mm(0, 0, 15, 5), QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("00000")));
  materiais->detail.add(ReportItem::dataField(QStringLiteral("NOME_MATERIAL"), mm(16, 0, 70, 5), QStringLiteral("NOME_MATERIAL")));
  materiais->detail.add(ReportItem::dataField(QStringLiteral("CODIGO_ALMOXARIFADO"), mm(88, 0, 14, 5), QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("000")));
  materiais->detail.add(ReportItem::dataField(QStringLiteral("QUANTIDADE_UND"), mm(103, 0, 22, 5), QStringLiteral("QUANTIDADE_UND"), QStringLiteral("###,##0.00")));
  materiais->detail.add(ReportItem::dataField(QStringLiteral("UNIDADE_ENTRADA"), mm(126, 0, 12, 5), QStringLiteral("UNIDADE_ENTRADA")));
  materiais->detail.add(ReportItem::dataField(QStringLiteral("VALOR_TOTAL"), mm(139, 0, 25, 5), QStringLiteral("VALOR_TOTAL"), QStringLiteral("###,##0.00")));
  materiais->detail.add(ReportItem::dataField(QStringLiteral("CUSTO_MEDIO"), mm(165, 0, 25, 5), QStringLiteral("CUSTO_MEDIO"), QStringLiteral("###,##0.00")));
  itens_ = std::make_unique<data::DataSetRowSource>(Q_Item_Entrada);
  materiais->data = itens_.get();
  corpo.add(ReportItem::sub(QStringLiteral("Materiais"), mm(0, 44, 190, 5), materiais));
}

void TF_Relatorio_Nota_Entrada_Unica::antesDeImprimir() {
  auto campo = [&](const char* nome) -> const data::Field& { return nota_->fieldByName(QString::fromLatin1(nome)); };
  Q_Item_Entrada.close();
  Q_Item_Entrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsInteger(int(campo("SEQUENCIAL_NOTA_ENTRADA").asFloat()));
  Q_Item_Entrada.open();
  ReportBand& corpo = Report.detail;
  corpo.item(QStringLiteral("NotaEntradaID"))->text = campo("NOTA_ENTRADA").asString();
  corpo.item(QStringLiteral("EmpresaOrigemID"))->text = campo("CODIGO_EMPRESA").asString();
  corpo.item(QStringLiteral("DataEntrada"))->text = campo("DATA_ENTRADA").asString();
  corpo.item(QStringLiteral("DataEmissao"))->text = campo("DATA_EMISSAO").asString();
  corpo.item(QStringLiteral("TotalItens"))->text = zorda::layouts::ValorPelaMascara(campo("TOTAL_PRODUTOS").value(), QStringLiteral("###,##0.00"));
  corpo.item(QStringLiteral("TotalGeral"))->text = zorda::layouts::ValorPelaMascara(campo("VALOR_TOTAL").value(), QStringLiteral("###,##0.00"));
  corpo.item(QStringLiteral("EmpresaDestinoID"))->text = FEmpresaDestinoID;
}

}  // namespace zorda::layouts::entrada
