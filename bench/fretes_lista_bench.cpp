// Speed of the own freight bill list, printed as a ratio against a baseline (not part of the tests).
// The plant: 20 000 bills of company 1 in one month (and 2 000 of company 2), each with its sender,
// addressee, consignee, cargo nature, cities, carrier, driver and vehicle.
//   BM_ListaFretes        "Conhecimento de Transportes Rodoviário de Cargas": FiltrarTipo over every
//                         situation (Q_Fretes closed, bound and opened, its display formats, the buttons)
//   BM_ListaFretesSqlite  baseline: Q_Fretes translated once by the engine, prepared once on raw SQLite
//                         over the same file, bound and stepped to its end
// Aim: under 1.3x the baseline.

#include "bench/linhassqlite.h"
#include "bench/planta.h"
#include "bench/program.h"
#include "bench/sessaohost.h"
#include "bench/summary.h"
#include "platform/engine/engine.h"
#include "platform/engine/session_internal.h"
#include "transport/integrations/U_Fretes_CTRC.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;
using zorda::transport::integrations::TF_Fretes_CTRC;

constexpr int kFretes = 20000;
constexpr int kOutraEmpresa = 2000;
const QDate kInicio(2026, 3, 1);

struct Plant : zorda::bench::Planta {
  TF_Fretes_CTRC* lista = nullptr;
  sqlite3_stmt* bruto = nullptr;
  QStringList nomes;

  Plant() : Planta(QStringLiteral("fretes.db"), [](ora::Session& s) { generate(s); }) {
    lista = zorda::ui::create<TF_Fretes_CTRC>(&app);
    lista->Show();
    lista->DateEdit1->setDate(kInicio);
    lista->DateEdit2->setDate(kInicio.addMonths(1).addDays(-1));
    for (zorda::ui::TCheckBox* c : {lista->CheckBox_Pendentes, lista->CheckBox_Impressos, lista->CheckBox_Cancelados})
      c->setChecked(true);
    // On the host's own session, as the list runs (same connection, NLS and company).
    auto& es = ora::EngineSession::of(*zorda::bench::sessaoDoHost(host));
    const auto t = es.translate(lista->Q_Fretes.sql().text());
    nomes = t->parameterNames;
    sqlite3_prepare_v2(es.connection(), t->sqlite.back().toUtf8().constData(), -1, &bruto, nullptr);
  }
  ~Plant() { sqlite3_finalize(bruto); }

  // The list's own binding: every situation, company 1, the month.
  int executaBruto() {
    sqlite3_reset(bruto);
    const QDate ultimo = kInicio.addMonths(1).addDays(-1);
    // Dates go to SQLite as the engine binds them: ISO text.
    const QByteArray inicio = ora::isoText(ora::makeDateTime(kInicio.year(), kInicio.month(), kInicio.day())).toLatin1();
    const QByteArray fim = ora::isoText(ora::makeDateTime(ultimo.year(), ultimo.month(), ultimo.day())).toLatin1();
    for (int i = 0; i < nomes.size(); ++i) {
      const QString n = nomes.at(i).toUpper();
      if (n == QLatin1String("PENDENTES"))
        sqlite3_bind_text(bruto, i + 1, "P", -1, SQLITE_STATIC);
      else if (n == QLatin1String("IMPRESSOS"))
        sqlite3_bind_text(bruto, i + 1, "I", -1, SQLITE_STATIC);
      else if (n == QLatin1String("CANCELADOS"))
        sqlite3_bind_text(bruto, i + 1, "C", -1, SQLITE_STATIC);
      else if (n == QLatin1String("EMPRESA"))
        sqlite3_bind_int64(bruto, i + 1, 1);
      else if (n == QLatin1String("DATA_INICIAL"))
        sqlite3_bind_text(bruto, i + 1, inicio.constData(), int(inicio.size()), SQLITE_TRANSIENT);
      else if (n == QLatin1String("DATA_FINAL"))
        sqlite3_bind_text(bruto, i + 1, fim.constData(), int(fim.size()), SQLITE_TRANSIENT);
      else
        sqlite3_bind_null(bruto, i + 1);
    }
    return zorda::bench::leLinhasSqlite(bruto);
  }

  static void generate(ora::Session& s) {
    s.startTransaction();
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CIDADE, UF) VALUES (1, 'Frigorifico', '11.111.111/0001-91',"
               " 'Marilia', 'SP')",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CIDADE, UF) VALUES (2, 'Transportes', '22.222.222/0001-91',"
               " 'Marilia', 'SP')",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, ENDERECO, NUMERO, CIDADE, UF) VALUES"
               " (900, 900, 'Transportes', '22.222.222/0001-91', 'Rua', '1', 'Marilia', 'SP')",
               "INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (900, 'Transportes', 900)",
               "INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, FORNECEDOR_FRETE, FORNECEDOR_TITULO_FRETE) VALUES (1, 900, 900)",
               "INSERT INTO ZORDA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO) VALUES (1, 'CARNE BOVINA')",
               "INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (7, 'Rapido Oeste')",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (800, 800, 'Motorista')",
               "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (5, 'Motorista', 800)",
               "INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, UF_PLACA) VALUES (40, 'ABC1D23', 'SP')",
           });
    for (int c = 1; c <= 50; ++c)
      s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (%1, 'Cidade %1', 'SP')").arg(c));
    for (int e = 1; e <= 200; ++e)
      s.execute(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, ENDERECO, NUMERO, CIDADE, UF,"
                               " RG_INSCRICAO) VALUES (%1, %1, 'Entidade %1 Ltda', '33.333.%1/0001-33', 'Rua %1', '10', 'Cidade', 'PR', 'ISENTO')")
                    .arg(e));
    auto frete = s.prepare(QStringLiteral(
        "INSERT INTO ZORDA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, SITUACAO, LIBERADO,"
        " SITUACAO_CTE, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_ENTIDADE_CONSIGNATARIO, ID_NATUREZA_CARGA,"
        " ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, ID_CIDADE_PLACA, TRANSPORTADORA, CODIGO_MOTORISTA, CODIGO_VEICULO, PESO_FRETE,"
        " VALOR_SUBTOTAL, VALOR_TOTAL, BASE_CALCULO, CODIGO_NATUREZA_OPERACAO, UNIDADE_MEDIDA, OBSERVACAO)"
        " VALUES (:1, :2, :3, 'U', :4, :5, 0, 'D', :6, :7, :8, :9, 1, :10, :11, :10, 7, 5, 40, :12, :13, :13, :13, 6352, 1,"
        " 'FRETE CONFORME CONTRATO')"));
    const char* situacoes[] = {"P", "I", "C"};
    for (int i = 1; i <= kFretes + kOutraEmpresa; ++i) {
      const bool outra = i > kFretes;
      const QDate dia = kInicio.addDays(i % 28);
      zorda::bench::executaPreparado(
          frete, {ora::Value::integer(i), ora::Value::integer(outra ? 2 : 1), ora::Value::integer(i),
                  ora::Value::date(ora::makeDateTime(dia.year(), dia.month(), dia.day())),
                  ora::Value::text(QString::fromLatin1(situacoes[i % 3])), ora::Value::integer(i % 2),
                  ora::Value::integer(1 + i % 200), ora::Value::integer(1 + (i + 7) % 200), ora::Value::integer(1 + (i + 13) % 200),
                  ora::Value::integer(1 + i % 50), ora::Value::integer(1 + (i + 3) % 50), ora::Value::real(1000 + i % 7000),
                  ora::Value::real(87.5 + i % 300)});
    }
    s.commit();
  }
};

zorda::bench::Shared<Plant> shared;
Plant& plant() { return shared.get(); }

void BM_ListaFretes(benchmark::State& state) {
  Plant& p = plant();
  for (auto _ : state) {
    p.lista->FiltrarTipo();
    benchmark::DoNotOptimize(p.lista->Q_Fretes.recordCount());
  }
  if (p.lista->Q_Fretes.recordCount() != kFretes)
    state.SkipWithError("wrong bill count");
  state.counters["rows"] = double(p.lista->Q_Fretes.recordCount());
}

void BM_ListaFretesSqlite(benchmark::State& state) {
  Plant& p = plant();
  int rows = 0;
  for (auto _ : state)
    rows = p.executaBruto();
  if (rows != kFretes)
    state.SkipWithError("wrong bill count");
  state.counters["rows"] = double(rows);
}

BENCHMARK(BM_ListaFretes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListaFretesSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zorda::bench::runProgram(argc, argv, shared, [](const SummaryReporter& reporter) {
    printRatio(reporter, "freight bill list of 20 000 bills: FiltrarTipo / Q_Fretes on raw SQLite", "BM_ListaFretes",
               "BM_ListaFretesSqlite", "< 1.3x");
  });
}
