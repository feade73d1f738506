// Speed of the supplier form's "Adiciona" on the supplied materials (not part of the tests): a group
// of 2 000 materials, none yet linked to the supplier, added in one press with one commit each.
//   BM_AdicionaTela       the supplier form's button (the question answered Yes), reached through the
//                         master editor's "Fornecedor" radio as a user opens it
//   BM_AdicionaSqlite     baseline: the same inserts (the link's key from the same sequence) and the
//                         same commits, translated by the engine, on raw SQLite over the same file in
//                         the same run
// Aim: at most 1.5x.

#include "bench/planta.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "platform/engine/session_internal.h"
#include "platform/ui/scripted.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>

using namespace zorda::entities;

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kMateriais = 2000;

struct Fornecedor : zorda::bench::Planta {
  Fornecedor() : Planta(QStringLiteral("fornecedor.db"), [](ora::Session& s) { generate(s); }) {}

  static void generate(ora::Session& s) {
    s.startTransaction();
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, VALIDAR_CNPJ_CPF) VALUES (55, 1)",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')",
               "INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO, ATIVADO) VALUES (303, 3, 'Fornecedor', 1)",
               "INSERT INTO ZORDA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (1, USER)",
               "INSERT INTO ZORDA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE, PERMISSAO_CADASTRO, PERMISSAO_FULL,"
               " ALTERA_CPF_CNPJ) VALUES (1, 303, 1, 0, 0)",
               "INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (7, '55', 'Brasil')",
               "INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'Rio Verde', 'GO')",
               "INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('75901-000', 'Rua Goiás', 1, 'Centro')",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, FONE, CEP,"
               " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, ATIVA, DATA_CADASTRO, USUARIO, DOCUMENTO_TEMPORARIO) VALUES (8502, 8502,"
               " 'Embalagens Cerrado S.A.', 'J', '11.444.777/0001-61', 'ISENTO', '(64) 3621-4455', '75901-000', 'Rua Goiás', '120',"
               " 'Centro', 'Rio Verde', 'GO', 1, DATE '2026-01-10', 'ZORDA', 0)",
               "INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ID_ENTIDADE, SITUACAO,"
               " FORMA_LANCAMENTO) VALUES (8502, 'Embalagens Cerrado S.A.', 'J', '11.444.777/0001-61', 8502, 'A', 'B')",
               "INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
               " VALUES (1, 8502, 303)",
               "INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('UN', 'Unidade')",
               "INSERT INTO ZORDA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (5, 'Embalagens')",
               "INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) VALUES (5, 1, 'Caixas', 1)",
               "INSERT INTO ZORDA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (8502, 5, 1)",
           });
    auto material = s.prepare(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO,"
                                             " CODIGO_UNIDADE_MEDIDA) VALUES (:1, :2, 5, 1, 'UN')"));
    for (int m = 1; m <= kMateriais; ++m)
      zorda::bench::executaPreparado(material, {ora::Value::integer(100000 + m), ora::Value::text(QStringLiteral("Caixa %1").arg(m))});
    s.commit();
  }
  void limpa() {
    host.execute(QStringLiteral("BEGIN DELETE FROM ZORDA_MAT.MATERIAL_FORNECEDOR; COMMIT; END;"));
  }
  int links() {
    zorda::data::Query q(&host);
    q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.MATERIAL_FORNECEDOR"));
    q.open();
    return q.field(0).asInteger();
  }
};

zorda::bench::Shared<Fornecedor> shared;
Fornecedor& fornecedor() { return shared.get(); }

// The supplier form opened from the master editor; act runs while it is shown.
void comFormulario(const std::function<void(TF_Entidade2_Fornecedor&)>& act) {
  Fornecedor& p = fornecedor();
  auto* editor = zorda::ui::create<TF_Entidade2_Detalhe>(&p.app);
  F_Entidade2_Detalhe = editor;
  editor->PreparaDetalhe(8502, false);
  editor->situacao = QStringLiteral("A");
  editor->Show();
  editor->Radio(PapelEntidade::Fornecedor)->setChecked(true);
  {
    zorda::ui::ScriptedMessages s;
    s.expectModal(QStringLiteral("TF_Entidade2_Fornecedor"), [&](zorda::ui::TForm& f) {
      act(static_cast<TF_Entidade2_Fornecedor&>(f));
      f.setModalResult(zorda::ui::mrCancel);
    });
    editor->bbEditTipoEntidade->click();
    if (!s.verify().isEmpty())
      std::printf("supplier form: %s\n", qPrintable(s.verify()));
  }
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
}

void BM_AdicionaTela(benchmark::State& state) {
  Fornecedor& p = fornecedor();
  int links = 0;
  comFormulario([&](TF_Entidade2_Fornecedor& f) {
    f.PageControl1->setActivePage(f.tsFornecimento);
    f.qryGrupoFornecedor.first();
    f.qryGrupoFornecedor.afterScroll(f.qryGrupoFornecedor);
    for (auto _ : state) {
      state.PauseTiming();
      p.limpa();
      f.AtualizaGridMaterial(8502, -1);
      zorda::ui::ScriptedMessages pergunta;
      pergunta.expectMessage(QStringLiteral("Deseja incluir todos os materiais pertencentes a família Embalagens e grupo Caixas ?"),
                             zorda::ui::mrYes);
      state.ResumeTiming();
      f.sbInsMaterialFornecedor->Click();
      state.PauseTiming();
      if (!pergunta.verify().isEmpty()) {
        std::printf("Adiciona: %s\n", qPrintable(pergunta.verify()));
        state.SkipWithError("the question was not asked as expected");
      }
      links = p.links();
      state.ResumeTiming();
    }
  });
  if (links != kMateriais)
    state.SkipWithError("the button did not link every material");
  state.SetItemsProcessed(state.iterations() * kMateriais);
}

void BM_AdicionaSqlite(benchmark::State& state) {
  Fornecedor& p = fornecedor();
  auto& es = p.sessaoSqlite();
  sqlite3* db = es.connection();
  const auto prepara = [&](const QString& oracle) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, es.translate(oracle)->sqlite.back().toUtf8().constData(), -1, &st, nullptr);
    return st;
  };
  sqlite3_stmt* seq = prepara(QStringLiteral("SELECT ZORDA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL FROM DUAL"));
  sqlite3_stmt* ins = prepara(QStringLiteral(
      "INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA,"
      " CODIGO_MATERIAL_FORNECEDOR) VALUES (:SEQUENCIAL, :FORNECEDOR, :MATERIAL, :UNIDADE, :PROPRIO)"));
  if (!seq || !ins) {
    state.SkipWithError("SQLite refused the statements");
    return;
  }
  int links = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.limpa();
    state.ResumeTiming();
    for (int m = 1; m <= kMateriais; ++m) {
      sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
      sqlite3_reset(seq);
      sqlite3_step(seq);
      const sqlite3_int64 chave = sqlite3_column_int64(seq, 0);
      sqlite3_reset(ins);
      sqlite3_bind_int64(ins, 1, chave);
      sqlite3_bind_int64(ins, 2, 8502);
      sqlite3_bind_int64(ins, 3, 100000 + m);
      sqlite3_bind_text(ins, 4, "UN", -1, SQLITE_STATIC);
      const QByteArray proprio = QByteArray::number(100000 + m);
      sqlite3_bind_text(ins, 5, proprio.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(ins);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.PauseTiming();
    links = p.links();
    state.ResumeTiming();
  }
  sqlite3_finalize(seq);
  sqlite3_finalize(ins);
  if (links != kMateriais)
    state.SkipWithError("SQLite did not link every material");
  state.SetItemsProcessed(state.iterations() * kMateriais);
}

BENCHMARK(BM_AdicionaTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdicionaSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  fornecedor();
  std::printf("Supplier 8502: one group of %d materials, generated in %.1f s\n\n", kMateriais, t.elapsed() / 1000.0);
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "supplier materials: \"Adiciona\" of 2 000 / the same inserts and commits on SQLite", "BM_AdicionaTela",
             "BM_AdicionaSqlite", "<= 1.5x");
  program.finish();
  shared.reset();
  return 0;
}
