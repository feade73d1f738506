#include "framework/ModeloRelatorio.h"

#include "framework/U_ZORDA.h"

#include <QRegularExpression>
#include <stdexcept>

namespace zorda::framework {

namespace {

void verificaNome(const QString& s) {
  static const QRegularExpression id(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
  if (!id.match(s).hasMatch()) throw std::invalid_argument("report template source is not an identifier");
}

void verifica(const OrigemModeloRelatorio& o) {
  verificaNome(o.Tabela);
  verificaNome(o.CampoNome);
  verificaNome(o.CampoModelo);
}

}  // namespace

std::optional<QByteArray> LeModeloRelatorio(const OrigemModeloRelatorio& Origem, const QString& Nome) {
  verifica(Origem);
  auto q = novaQuery(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :NOME").arg(Origem.CampoModelo, Origem.Tabela, Origem.CampoNome));
  q->paramByName(QStringLiteral("NOME")).setAsString(Nome);
  q->open();
  if (q->isEmpty()) return std::nullopt;
  if (q->field(0).isNull()) return QByteArray("");
  return q->field(0).asBytes();
}

bool GravaModeloRelatorio(const OrigemModeloRelatorio& Origem, const QString& Nome, const QByteArray& Modelo) {
  verifica(Origem);
  auto q = novaQuery(QStringLiteral("UPDATE %1 SET %2 = :MODELO WHERE %3 = :NOME").arg(Origem.Tabela, Origem.CampoModelo, Origem.CampoNome));
  q->paramByName(QStringLiteral("MODELO")).setAsBlob(Modelo);
  q->paramByName(QStringLiteral("NOME")).setAsString(Nome);
  q->execSql();
  return q->rowsAffected() > 0;
}

std::unique_ptr<zorda::printing::Report> CarregaModeloRelatorio(const OrigemModeloRelatorio& Origem, const QString& Nome,
                                                                const zorda::printing::ReportPipelines& Pipelines) {
  using zorda::printing::ReportTemplateError;
  const std::optional<QByteArray> bytes = LeModeloRelatorio(Origem, Nome);
  if (!bytes)
    throw ReportTemplateError(ReportTemplateError::Kind::Malformed, QStringLiteral("Modelo \"%1\" não encontrado.").arg(Nome));
  auto report = zorda::printing::readReportTemplate(*bytes);
  if (report->title.isEmpty()) report->title = Nome;
  zorda::printing::bindPipelines(*report, Pipelines);
  return report;
}

}  // namespace zorda::framework
