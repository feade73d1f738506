// Speed of the inbound list's received-document queue (the "Importação XML" page's statement), printed
// as a ratio against a baseline (not part of the tests). The plant: a month of 3 000 queue rows of
// company 1, 1 000 of them CT-e with about 8 KB of stored XML each and no emitter name or value in the
// row, so the statement reads them from the XML.
//   BM_FilaComXml      the page's statement over the month
//   BM_FilaColunas     baseline: the same statement reading the CT-e's CNPJ, name and value from the
//                      row's plain columns
//   BM_FilaDocumentos  the statement reaching each stored document without reading it as XML (its
//                      length in place of each read), reported: what the XML reading adds, apart
// Aim: at most 4x the baseline (each stored document parsed once per row).

#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "platform/engine/engine.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo_Importacao_sql.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kLinhas = 3000;
constexpr int kCTe = 1000;

QString chave(int i, bool cte) {
  return QStringLiteral("5126123366991200010%1001%2").arg(cte ? 57 : 55).arg(i, 21, 10, QLatin1Char('0'));
}

// A CT-e of about 8 KB: the emitter, the value and a long list of carried NF-e.
QString documentoCTe(int i) {
  QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\">"
                             "<CTe><infCte Id=\"CTe%1\" versao=\"3.00\"><ide><nCT>%2</nCT><serie>1</serie></ide>"
                             "<emit><CNPJ>33669912000100</CNPJ><IE>108765431</IE><xNome>Transportes Serra Azul Ltda</xNome></emit>"
                             "<vPrest><vTPrest>%3.50</vTPrest><vRec>%3.50</vRec></vPrest><infCTeNorm><infDoc>")
                  .arg(chave(i, true))
                  .arg(i)
                  .arg(100 + i % 900);
  for (int n = 0; n < 95; ++n)
    t += QStringLiteral("<infNFe><chave>5226125814703600018255001%1</chave></infNFe>").arg(n, 19, 10, QLatin1Char('0'));
  t += QStringLiteral("</infDoc></infCTeNorm></infCte></CTe></cteProc>");
  return t;
}

struct Plant {
  QTemporaryDir dir;
  std::shared_ptr<ora::Database> db;
  std::unique_ptr<ora::Session> s;
  QString comXml, colunas, documentos;

  Plant() {
    zorda::database::registerStandins();
    db = ora::Database::open(dir.filePath(QStringLiteral("plant.db")));
    s = db->connectOwner();
    zorda::database::createSchema(*s);
    s->startTransaction();
    s->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, UF, RAMO_ATIVIDADE) VALUES (1, 'Frigorífico', 'GO', 'FRIG')"));
    auto fila = s->prepare(QStringLiteral(
        "INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (ID_MDECONSULTARETORNO, CODIGO_EMPRESA, CHAVE, DHEMI, TIPO_CONSULTA, SERIE, NNF,"
        " SITUACAO_NFE, VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD)"
        " VALUES (:1, 1, :2, :3, :4, 1, :1, 'AUTORIZADA', :5, '33669912000100', 'Transportes Serra Azul Ltda', 'S', 'S')"));
    auto xml = s->prepare(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ID_MDECONSULTARETORNO, ARQUIVO_XML) VALUES (:1, :2, :3)"));
    for (int i = 1; i <= kLinhas; ++i) {
      const bool cte = i % 3 == 0;
      const QString k = chave(i, cte);
      fila->bind(0, ora::Value::integer(i));
      fila->bind(1, ora::Value::text(k));
      fila->bind(2, ora::Value::date(ora::makeDateTime(2026, 11, 1 + (i % 30), 10, 0, 0)));
      fila->bind(3, ora::Value::text(cte ? QStringLiteral("CTE") : QStringLiteral("NFE")));
      fila->bind(4, cte ? ora::Value() : ora::Value::integer(100 + i % 900));
      fila->execute();
      fila->reset();
      if (cte) {
        xml->bind(0, ora::Value::text(k));
        xml->bind(1, ora::Value::integer(i));
        xml->bind(2, ora::Value::text(documentoCTe(i)));
        xml->execute();
        xml->reset();
      }
    }
    s->commit();
    comXml = QString::fromUtf8(zorda::purchasing::inbound::sql::kImportaXML);
    // The baseline: each XML read replaced by the row's own column, in the statement's order.
    static const QRegularExpression leitura(QStringLiteral(R"(\(SELECT (TO_NUMBER\()?EXTRACTVALUE.*?ROWNUM = 1\))"),
                                            QRegularExpression::DotMatchesEverythingOption);
    colunas = comXml;
    for (const char* coluna : {"MDE.CNPJ_EMITENTE", "MDE.NOME_EMITENTE", "MDE.VALOR_TOTAL"}) {
      const QRegularExpressionMatch m = leitura.match(colunas);
      if (m.hasMatch())
        colunas.replace(m.capturedStart(), m.capturedLength(), QLatin1String(coluna));
    }
    // Reaching the stored documents without reading them as XML: their length in place of each read.
    documentos = comXml;
    for (int i = 0; i < 3; ++i) {
      const qsizetype inicio = documentos.indexOf(QStringLiteral("(SELECT "), documentos.indexOf(QStringLiteral("EXTRACTVALUE")) - 40);
      const qsizetype de = documentos.indexOf(QStringLiteral("FROM ZORDA_FIS.MDE_XMLNFE X"), inicio);
      if (inicio < 0 || de < 0)
        break;
      documentos.replace(inicio, de - inicio, QStringLiteral("(SELECT TO_CHAR(DBMS_LOB.GETLENGTH(X.ARQUIVO_XML)) "));
    }
  }

  qint64 abre(const QString& sql) {
    auto st = s->prepare(QString(sql).replace(QStringLiteral("/*FILTRO*/"), QString()));
    st->bind(QStringLiteral("CODIGO_EMPRESA"), ora::Value::integer(1));
    st->bind(QStringLiteral("DATA_INICIAL"), ora::Value::date(ora::makeDateTime(2026, 11, 1, 0, 0, 0)));
    st->bind(QStringLiteral("DATA_FINAL"), ora::Value::date(ora::makeDateTime(2026, 11, 30, 0, 0, 0)));
    st->bind(QStringLiteral("ELIMINAR_FILTRO_DATA"), ora::Value::integer(0));
    st->bind(QStringLiteral("IGNORAR_IMPORTACAO"), ora::Value::integer(0));
    st->execute();
    qint64 n = 0;
    while (st->next()) ++n;
    return n;
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_FilaComXml(benchmark::State& state) {
  Plant& p = plant();
  qint64 n = 0;
  for (auto _ : state) n = p.abre(p.comXml);
  state.counters["linhas"] = double(n);
}
BENCHMARK(BM_FilaComXml)->Unit(benchmark::kMillisecond);

void BM_FilaColunas(benchmark::State& state) {
  Plant& p = plant();
  qint64 n = 0;
  for (auto _ : state) n = p.abre(p.colunas);
  state.counters["linhas"] = double(n);
}
BENCHMARK(BM_FilaColunas)->Unit(benchmark::kMillisecond);

void BM_FilaDocumentos(benchmark::State& state) {
  Plant& p = plant();
  qint64 n = 0;
  for (auto _ : state) n = p.abre(p.documentos);
  state.counters["linhas"] = double(n);
}
BENCHMARK(BM_FilaDocumentos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  const SummaryReporter& rep = program.run();
  printRatio(rep, "queue with the CT-e read from the stored XML vs plain columns", "BM_FilaComXml", "BM_FilaColunas", "4x");
  printRatio(rep, "queue reaching the stored documents unread vs plain columns", "BM_FilaDocumentos", "BM_FilaColunas", "reported");
  program.finish();
  shared.reset();
  return 0;
}
