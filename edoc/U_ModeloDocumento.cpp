// The document templates' shared run machinery.

#include "edoc/U_ModeloDocumento.h"

#include "framework/U_ZORDA.h"
#include "platform/printing/officedocument.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zorda::edoc {

using zorda::data::FieldType;
using zorda::data::Query;

const char* const kProblemasModelo = "Problemas ao buscar o modelo. Verifique o cadastro de modelos!";
const char* const kTituloAdvertencia = ".:: Advertência ::.";
const char* const kTituloAviso = ".:: Aviso ::.";

bool consultaDeModeloPermitida(const QString& sql) {
  // The statement's words outside literals and comments.
  QString palavras;
  bool fim = false;  // a ';' was seen: only blanks and comments may follow
  const int n = int(sql.size());
  for (int i = 0; i < n; ++i) {
    const QChar c = sql.at(i);
    if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
      while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
      palavras += QLatin1Char(' ');
      continue;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
      const int e = int(sql.indexOf(QStringLiteral("*/"), i + 2));
      if (e < 0) return false;
      i = e + 1;
      palavras += QLatin1Char(' ');
      continue;
    }
    if (c.isSpace()) {
      palavras += QLatin1Char(' ');
      continue;
    }
    if (fim) return false;
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      int j = i + 1;
      while (j < n) {
        if (sql.at(j) == c) {
          if (c == QLatin1Char('\'') && j + 1 < n && sql.at(j + 1) == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      if (j >= n) return false;
      i = j;
      palavras += QStringLiteral(" x ");
      continue;
    }
    if (c == QLatin1Char(';')) {
      fim = true;
      continue;
    }
    palavras += c;
  }
  const QString primeira = palavras.simplified().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('('), 0, 0).toUpper();
  return primeira == QStringLiteral("SELECT") || primeira == QStringLiteral("WITH");
}

namespace {

void tipar(zorda::data::Param& p, const QString& tipo) {
  if (tipo == QStringLiteral("Caracter"))
    p.setDataType(FieldType::String);
  else if (tipo == QString::fromUtf8("Numérico"))
    p.setDataType(FieldType::Float);
  else if (tipo == QStringLiteral("Data"))
    p.setDataType(FieldType::DateTime);
}

void valorPadrao(zorda::data::Param& p, const QString& tipo, const QVariant& valor) {
  if (valor.isNull()) return;
  const QString texto = valor.toString();
  if (tipo == QString::fromUtf8("Numérico")) {
    bool ok = false;
    const double d = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok) p.setAsFloat(d);
    return;
  }
  if (tipo == QStringLiteral("Data")) {
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (d.isValid()) p.setAsDateTime(QDateTime(d, QTime(0, 0)));
    return;
  }
  p.setAsString(texto);
}

}  // namespace

void ComponentesModelo::criar(double idModelo, bool pipelines, bool ligarMestres) {
  destruir();
  auto q = framework::novaQuery(QStringLiteral(
      "SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, NVL(Q.ID_QUERY_MASTER,0) AS ID_QUERY_MASTER"
      "  FROM ZORDA.MODELO_DOCUMENTO_QUERY Q"
      " WHERE Q.ID_MODELO_DOCUMENTO = :ID AND NVL(Q.PESQUISA,0) = 0"
      " ORDER BY NVL(Q.ID_QUERY_MASTER,0), Q.ID_MODELO_DOCUMENTO_QUERY"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(idModelo);
  q->open();
  auto parametros = framework::novaQuery(QStringLiteral(
      "SELECT P.NOME, P.TIPO, P.VALOR_DEFAULT FROM ZORDA.MODELO_DOCUMENTO_PARAMETRO P WHERE P.ID_MODELO_DOCUMENTO = :ID"));
  parametros->paramByName(QStringLiteral("ID")).setAsFloat(idModelo);
  parametros->open();
  for (q->first(); !q->eof(); q->next()) {
    const QString nome = q->fieldByName(QStringLiteral("NOME")).asString().trimmed();
    const QString sql = q->fieldByName(QStringLiteral("COMANDO_SQL")).asString();
    if (!consultaDeModeloPermitida(sql)) {
      destruir();
      throw ErroModeloDocumento(QString::fromUtf8(kProblemasModelo) + QStringLiteral("\nConsulta: ") + nome);
    }
    auto c = std::make_unique<ComponenteModelo>();
    c->id = q->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_QUERY")).asFloat();
    c->nome = nome;
    c->master = q->fieldByName(QStringLiteral("ID_QUERY_MASTER")).asFloat();
    c->query = framework::novaQuery(sql);
    for (parametros->first(); !parametros->eof(); parametros->next()) {
      const QString tipo = parametros->fieldByName(QStringLiteral("TIPO")).asString();
      zorda::data::Param* p = c->query->params().find(parametros->fieldByName(QStringLiteral("NOME")).asString());
      if (!p) continue;
      // Internal parameters are never shown, so their default is the only value they can have.
      try {
        tipar(*p, tipo);
        valorPadrao(*p, tipo, parametros->fieldByName(QStringLiteral("VALOR_DEFAULT")).value());
      } catch (const std::exception&) {
      }
    }
    c->dataSource = std::make_unique<zorda::data::DataSource>(c->query.get());
    if (pipelines) c->pipeline = std::make_unique<zorda::data::DataSetRowSource>(*c->query);
    if (ligarMestres && c->master > 0) {
      for (const auto& m : itens_)
        if (m->id == c->master) c->query->setDataSource(m->dataSource.get());
    }
    itens_.push_back(std::move(c));
  }
}

void ComponentesModelo::destruir() {
  // Details first: they point at their masters' data sources.
  while (!itens_.empty()) itens_.pop_back();
}

ComponenteModelo* ComponentesModelo::porNome(const QString& nome) const {
  for (const auto& c : itens_)
    if (c->nome.compare(nome, Qt::CaseInsensitive) == 0) return c.get();
  return nullptr;
}

QList<ComponenteModelo*> ComponentesModelo::principais() const {
  QList<ComponenteModelo*> out;
  for (const auto& c : itens_)
    if (c->master <= 0) out << c.get();
  return out;
}

zorda::printing::ReportPipelines ComponentesModelo::pipelines() const {
  zorda::printing::ReportPipelines out;
  for (const auto& c : itens_)
    if (c->pipeline) out.insert(c->nome, c->pipeline.get());
  return out;
}

void ComponentesModelo::abrir() {
  for (const auto& c : itens_)
    if (!c->query->isActive()) c->query->open();
}

QString verificarSoftwareInstalado() {
  return zorda::printing::OfficeProgram::instance().isInstalled() ? QStringLiteral("OPENOFFICE") : QStringLiteral("NENHUM");
}

QMap<QString, QString> valoresDaLinha(zorda::data::DataSet& ds) {
  QMap<QString, QString> out;
  for (zorda::data::Field* f : ds.fields()) out.insert(f->fieldName().toUpper(), f->isNull() ? QString() : f->asString());
  return out;
}

namespace {
void gravar(const QString& arquivo, const QByteArray& bytes) {
  QSaveFile f(arquivo);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw zorda::printing::OfficeDocumentError(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
}
}  // namespace

QStringList preencherDocumentoOffice(const QString& arquivo, const QByteArray& modelo, Query* principal, bool copiasAnteriores) {
  gravar(arquivo, modelo);
  if (!principal) return {arquivo};
  zorda::printing::OfficeTemplate documento(modelo);
  if (!principal->isActive()) principal->open();
  QStringList copias;
  int linhas = 0;
  for (principal->first(); !principal->eof(); principal->next()) ++linhas;
  int r = 0;
  for (principal->first(); !principal->eof(); principal->next(), ++r) {
    const QByteArray cheio = documento.fill(valoresDaLinha(*principal));
    if (copiasAnteriores && r < linhas - 1) {
      const QString nome = arquivo + QString::number(r) + QStringLiteral(".doc");
      gravar(nome, cheio);
      copias << nome;
    } else {
      gravar(arquivo, cheio);
      if (!copias.contains(arquivo)) copias << arquivo;
    }
  }
  return copias;
}

void imprimirCopiasOffice(const QStringList& arquivos, const QString& impressora, int copias) {
  zorda::printing::OfficeProgram& office = zorda::printing::OfficeProgram::instance();
  for (const QString& a : arquivos) {
    try {
      office.print(a, impressora, std::max(1, copias));
    } catch (const std::exception&) {
      continue;
    }
    zorda::printing::waitForSpooler(office, impressora);
  }
}

QString diretorioTemporario() {
  QString d = QDir::toNativeSeparators(QDir::tempPath());
  if (!d.endsWith(QDir::separator())) d += QDir::separator();
  return d;
}

std::unique_ptr<zorda::printing::Report> carregarRelatorioModelo(const QByteArray& modelo, const QString& descricao,
                                                                const ComponentesModelo& componentes) {
  try {
    auto r = zorda::printing::readReportTemplate(modelo);
    if (r->title.isEmpty()) r->title = descricao;
    zorda::printing::bindPipelines(*r, componentes.pipelines());
    return r;
  } catch (const zorda::printing::ReportTemplateError& e) {
    throw ErroModeloDocumento(QString::fromUtf8(kProblemasModelo) + QStringLiteral("\nModelo: ") + descricao + QStringLiteral("\n") +
                              e.detail());
  }
}

}  // namespace zorda::edoc
