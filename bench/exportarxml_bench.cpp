// Speed of "Exportar XML" (TF_Nota_Entrada_ExportarXml) writing the stored supplier XML of 1 000
// ticked inbound invoices into their company and month folders, printed as a ratio against a
// baseline (not part of the tests). The plant: 1 000 invoices of company 1 over two months, each with
// one stored NF-e of about 6 KB.
//   BM_ExportaXml      "&Exportar" on the dialog with every row ticked, into an empty base folder
//   BM_GravaDireto     baseline: the same 1 000 files (same folders, names and contents, held in
//                      memory) written straight with QDir::mkpath and QFile
// Aim: the export at most 1.5x the baseline.

#include "bench/host.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "database/database.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/ui/scripted.h"
#include "purchasing/inbound/U_Nota_Entrada_ExportarXml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

using namespace zorda::purchasing::inbound;

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kNotas = 1000;

QString chave(int seq) { return QStringLiteral("5226034455566600010755001%1").arg(seq, 19, 10, QLatin1Char('0')); }

QString documento(int seq) {
  QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                             "<NFe><infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><nNF>%2</nNF></ide>"
                             "<emit><CNPJ>44555666000181</CNPJ><xNome>Agropecuária Boa Vista Ltda</xNome></emit>")
                  .arg(chave(seq))
                  .arg(seq);
  for (int i = 1; i <= 20; ++i)
    t += QStringLiteral("<det nItem=\"%1\"><prod><cProd>SAL-%1</cProd><xProd>Sal mineral para bovinos %1</xProd><NCM>25010090</NCM>"
                        "<CFOP>5102</CFOP><uCom>KG</uCom><qCom>25.0000</qCom><vUnCom>3.20</vUnCom><vProd>80.00</vProd></prod>"
                        "<imposto><ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>80.00</vBC><pICMS>12.00</pICMS>"
                        "<vICMS>9.60</vICMS></ICMS00></ICMS></imposto></det>")
             .arg(i);
  t += QStringLiteral("<total><ICMSTot><vNF>1600.00</vNF></ICMSTot></total></infNFe></NFe></nfeProc>");
  return t;
}

struct Plant {
  QTemporaryDir dir;
  QString path, base;
  zorda::data::Connection host{QStringLiteral("HOST"), QStringLiteral("host")};
  zorda::ui::TApplication app{QStringLiteral("Bench")};
  std::unique_ptr<zorda::ui::TApplication::Scope> scope;
  TF_Nota_Entrada_ExportarXml* form = nullptr;
  std::vector<std::pair<QString, QByteArray>> arquivos;  // the baseline's folder + file and content

  Plant() {
    zorda::database::registerStandins();
    path = dir.filePath(QStringLiteral("plant.db"));
    base = dir.filePath(QStringLiteral("xml"));
    auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path, true);
    {
      auto s = db->connectOwner();
      zorda::database::createSchema(*s);
      s->startTransaction();
      s->execute(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, RAMO_ATIVIDADE)"
                                " VALUES (1, 'Frigorífico', '11.222.333/0001-81', 'GO', 'FRIG')"));
      auto caminho = s->prepare(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_LIVROS (CODIGO_EMPRESA, CAMINHO_BASE) VALUES (1, :1)"));
      caminho->bind(0, ora::Value::text(base));
      caminho->execute();
      auto nota = s->prepare(QStringLiteral(
          "INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO,"
          " DATA_ENTRADA, VALOR_TOTAL, SITUACAO, ORIGEM, CHAVE_ACESSO_NFE) VALUES (:1, 1, :1, '1', 'NF', :2, :2, 1600, 'F', 'M', :3)"));
      auto xml = s->prepare(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES (:1, :2)"));
      for (int i = 1; i <= kNotas; ++i) {
        const QDate entrada = QDate(2026, 3, 1).addDays(i % 60);
        nota->bind(0, ora::Value::integer(i));
        nota->bind(1, ora::Value::date(ora::makeDateTime(entrada.year(), entrada.month(), entrada.day(), 0, 0, 0)));
        nota->bind(2, ora::Value::text(chave(i)));
        nota->execute();
        nota->reset();
        const QString texto = documento(i);
        xml->bind(0, ora::Value::text(chave(i)));
        xml->bind(1, ora::Value::text(texto));
        xml->execute();
        xml->reset();
        arquivos.emplace_back(base + QStringLiteral("/11222333000181/") + entrada.toString(QStringLiteral("yyyy-MM")) + QStringLiteral("/NF") +
                                  chave(i) + QStringLiteral(".xml"),
                              texto.toUtf8());
      }
      s->commit();
    }
    zorda::bench::conectaHost(host, path, app, scope);
    form = zorda::ui::create<TF_Nota_Entrada_ExportarXml>(&app);
    form->DataInicial->setDate(QDate(2026, 3, 1));
    form->DataFinal->setDate(QDate(2026, 4, 30));
    form->empresaLista = 1;
    form->AtualizaDados();
  }
  void limpa() { QDir(base).removeRecursively(); }
};

std::unique_ptr<Plant> shared;
Plant& plant() {
  if (!shared)
    shared = std::make_unique<Plant>();
  return *shared;
}

void BM_ExportaXml(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    state.PauseTiming();
    p.limpa();
    p.form->btnSelecionarTodos->Click();
    auto respostas = std::make_unique<zorda::ui::ScriptedMessages>();
    respostas->expectMessage(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), zorda::ui::mrYes);
    respostas->expectMessage(QStringLiteral("Arquivos exportados com sucesso no caminho \"") + p.base + QStringLiteral("\"!"));
    state.ResumeTiming();
    p.form->B_Grava->Click();
    state.PauseTiming();
    if (!respostas->verify().isEmpty())
      state.SkipWithError(qPrintable(respostas->verify()));
    respostas.reset();
    state.ResumeTiming();
  }
  state.counters["arquivos"] = double(QDir(p.base + QStringLiteral("/11222333000181/2026-03")).entryList(QDir::Files).size() +
                                      QDir(p.base + QStringLiteral("/11222333000181/2026-04")).entryList(QDir::Files).size());
}
BENCHMARK(BM_ExportaXml)->Unit(benchmark::kMillisecond);

void BM_GravaDireto(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    state.PauseTiming();
    p.limpa();
    state.ResumeTiming();
    for (const auto& [arquivo, conteudo] : p.arquivos) {
      const QString pasta = arquivo.left(arquivo.lastIndexOf(QLatin1Char('/')));
      QDir().mkpath(pasta);
      if (QFile::exists(arquivo))
        continue;
      QFile f(arquivo);
      if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        f.write(conteudo);
    }
  }
}
BENCHMARK(BM_GravaDireto)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  plant();
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "\"Exportar XML\", 1 000 stored XML: the export / the same files written directly", "BM_ExportaXml",
             "BM_GravaDireto", "<= 1.5x");
  program.finish();
  shared->form->Free();
  shared.reset();
  return 0;
}
