#include "printing/forms/U_Relatorio_Recibo_Nota.h"

#include "framework/DataModule_Library.h"
#include "platform/data/field.h"

namespace zorda::layouts::entrada {

ui::LibraryGlobal<TF_Relatorio_Recibo_Nota> F_Relatorio_Recibo_Nota;

using printing::ReportBand;
using printing::ReportItem;

namespace {

const char* const kRecibo =
    "SELECT N.NOTA_ENTRADA, N.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, N.DATA_ENTRADA, I.CODIGO_MATERIAL, M.NOME, I.UNIDADE_ENTRADA,"
    "       I.QUANTIDADE_UND, I.QUANTIDADE_CONFERIDA"
    "  FROM ZORDA_MAT.NOTA_ENTRADA N, ZORDA_MAT.FORNECEDOR F, ZORDA_MAT.ITEM_ENTRADA I, ZORDA_MAT.MATERIAL M"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"
    "   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR"
    "   AND I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
    "   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
    " ORDER BY M.NOME";
const char* const kOrdemCompra =
    "SELECT ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE"
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA";
const char* const kAutorizante =
    "SELECT DISTINCT A.USUARIO FROM ("
    "  SELECT U.USUARIO FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE O, ZORDA_MAT.USUARIO_ALCADA_ESPECIAL U"
    "   WHERE O.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"
    "     AND ZORDA_MAT.TIPO_ALCADA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) = 'E'"
    "     AND U.SEQUENCIAL_ALCADA = ZORDA_MAT.SEQUENCIAL_ALCADA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)"
    "  UNION"
    "  SELECT U.USUARIO FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE O, ZORDA_MAT.USUARIO_ALCADA U"
    "   WHERE O.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"
    "     AND ZORDA_MAT.TIPO_ALCADA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) = 'N'"
    "     AND U.SEQUENCIAL_ALCADA = ZORDA_MAT.SEQUENCIAL_ALCADA(O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA)) A,"
    "  ALL_USERS AU"
    " WHERE AU.USERNAME = A.USUARIO"
    " ORDER BY A.USUARIO";
const char* const kExecutor =
    "SELECT DISTINCT I.USUARIO FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE O, ZORDA_MAT.ITEM_COMPRA I"
    " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota"
    "   AND I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA"
    "   AND I.USUARIO IS NOT NULL"
    " ORDER BY I.USUARIO";

QRectF mm(double x, double y, double w, double h) { return QRectF(x, y, w, h); }

}  // namespace

TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota(TComponent* owner)
    : framework::TF_Relatorio_Default(owner, QStringLiteral("F_Relatorio_Recibo_Nota")) {
  zorda::data::Connection* db = framework::DataModule_Library ? &framework::DataModule_Library->Database1 : nullptr;
  const std::pair<data::Query*, const char*> consultas[] = {
      {&Q_Recibo, kRecibo}, {&Q_Ordem_Compra, kOrdemCompra}, {&Q_Autorizante, kAutorizante}, {&Q_Executor, kExecutor}};
  for (auto [q, sql] : consultas) {
    q->setConnection(db);
    q->sql().setText(QString::fromUtf8(sql));
  }
  Report.title = QStringLiteral("Recibo Materiais");
  Report.orientation = QPageLayout::Landscape;
  Report.margins = QMarginsF(10, 10, 10, 10);
  alignToBand();
  QRLabel1().text = QStringLiteral("Recibo Materiais");

  ReportBand& cabecalho = Report.columnHeader;  // on every page
  cabecalho.name = QStringLiteral("QRBand1");
  cabecalho.height = 48;
  auto rotulo = [&](const char* nome, double x, double y, const char* texto) {
    cabecalho.add(ReportItem::label(QString::fromLatin1(nome), mm(x, y, 30, 5), QString::fromUtf8(texto)));
  };
  auto campo = [&](const char* nome, double x, double y, double w, Qt::Alignment a) {
    cabecalho.add(ReportItem::dataField(QString::fromLatin1(nome), mm(x, y, w, 5), QString::fromLatin1(nome))).alignment = a | Qt::AlignTop;
  };
  rotulo("QRLabel2", 0, 0, "Nota:");
  campo("NOTA_ENTRADA", 32, 0, 25, Qt::AlignRight);
  rotulo("QRLabel3", 0, 6, "Fornecedor:");
  campo("CODIGO_FORNECEDOR", 32, 6, 20, Qt::AlignHCenter);
  rotulo("QRLabel4", 53, 6, "-");
  campo("RAZAO_SOCIAL", 57, 6, 120, Qt::AlignLeft);
  rotulo("QRLabel5", 0, 12, "Dt. Entrada:");
  campo("DATA_ENTRADA", 32, 12, 25, Qt::AlignHCenter);
  rotulo("QRLabel6", 0, 18, "O.C.:");
  cabecalho.add(ReportItem::label(QStringLiteral("QRLabel9"), mm(32, 18, 240, 5), QString()));
  rotulo("QRLabel7", 0, 24, "Autorizante Compra:");
  cabecalho.add(ReportItem::label(QStringLiteral("QRLabel20"), mm(32, 24, 240, 5), QString()));
  rotulo("QRLabel8", 0, 30, "Executor Compra:");
  cabecalho.add(ReportItem::label(QStringLiteral("QRLabel21"), mm(32, 30, 240, 5), QString()));
  rotulo("QRLabel10", 0, 36, "Receptor Compra:");
  cabecalho.add(ReportItem::label(QStringLiteral("QRLabel22"), mm(32, 36, 240, 5), QString()));
  ReportItem& itens = cabecalho.add(ReportItem::label(QStringLiteral("QRLabel11"), mm(0, 42, 30, 5), QStringLiteral("Itens")));
  itens.font.setItalic(true);
  const struct {
    const char* nome;
    const char* texto;
    double x, w;
  } colunas[] = {{"QRLabel12", "Código", 40, 20}, {"QRLabel13", "Material", 62, 110}, {"QRLabel14", "Und.", 174, 15},
                 {"QRLabel15", "Qtd. Nota", 190, 35}, {"QRLabel16", "Qtd. Conferida", 227, 40}};
  for (const auto& c : colunas)
    cabecalho.add(ReportItem::label(QString::fromLatin1(c.nome), mm(c.x, 42, c.w, 5), QString::fromUtf8(c.texto)));
  cabecalho.beforePrint = [this](ReportBand&) { QRBand1BeforePrint(); };

  ReportBand& detalhe = Report.detail;
  detalhe.name = QStringLiteral("QRBand3");
  detalhe.height = 5;
  detalhe.add(ReportItem::dataField(QStringLiteral("CODIGO_MATERIAL"), mm(40, 0, 20, 5), QStringLiteral("CODIGO_MATERIAL")));
  detalhe.add(ReportItem::dataField(QStringLiteral("NOME"), mm(62, 0, 110, 5), QStringLiteral("NOME")));
  detalhe.add(ReportItem::dataField(QStringLiteral("UNIDADE_ENTRADA"), mm(174, 0, 15, 5), QStringLiteral("UNIDADE_ENTRADA")));
  detalhe.add(ReportItem::dataField(QStringLiteral("QUANTIDADE_UND"), mm(190, 0, 35, 5), QStringLiteral("QUANTIDADE_UND"),
                                    QStringLiteral("###,###,##0.00")))
      .alignment = Qt::AlignRight | Qt::AlignTop;
  detalhe.add(ReportItem::dataField(QStringLiteral("QUANTIDADE_CONFERIDA"), mm(227, 0, 40, 5), QStringLiteral("QUANTIDADE_CONFERIDA"),
                                    QStringLiteral("###,###,##0.00")))
      .alignment = Qt::AlignRight | Qt::AlignTop;
  linhas_ = std::make_unique<data::DataSetRowSource>(Q_Recibo);
  Report.data = linhas_.get();
}

void TF_Relatorio_Recibo_Nota::QRBand1BeforePrint() {
  QString ordens, autorizantes, executores;
  for (Q_Ordem_Compra.first(); !Q_Ordem_Compra.eof(); Q_Ordem_Compra.next())
    ordens += Q_Ordem_Compra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString() + u'/' +
              Q_Ordem_Compra.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asString() + QStringLiteral("; ");
  for (Q_Autorizante.first(); !Q_Autorizante.eof(); Q_Autorizante.next())
    autorizantes += Q_Autorizante.fieldByName(QStringLiteral("USUARIO")).asString().trimmed() + QStringLiteral("; ");
  for (Q_Executor.first(); !Q_Executor.eof(); Q_Executor.next())
    executores += Q_Executor.fieldByName(QStringLiteral("USUARIO")).asString().trimmed() + QStringLiteral("; ");
  QRLabel9().text = ordens;
  QRLabel20().text = autorizantes;
  QRLabel21().text = executores;
}

}  // namespace zorda::layouts::entrada
