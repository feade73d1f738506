// Speed of the employee form's "Selecionar Todos" on its cost-object tab (not part of the tests):
// 2 000 active cost objects, none allowed yet, each ticked with its own insert-and-commit block.
//   BM_SelecionarTodosTela   the button pressed on the employee form, reached through the master
//                            editor's "Funcionário" radio as a user opens it
//   BM_SelecionarTodosMotor  baseline: the same 2 000 blocks (insert from the same sequence, commit)
//                            run bare on the engine's session over the same file in the same run
// Aim: at most 1.5x.

#include "bench/planta.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "platform/ui/scripted.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace zorda::entities;

namespace {

using zorda::bench::printRatio;
using zorda::bench::SummaryReporter;

constexpr int kObjetos = 2000;

struct Objetos : zorda::bench::Planta {
  Objetos() : Planta(QStringLiteral("objetos_custo.db"), [](ora::Session& s) { generate(s); }) {}

  static void generate(ora::Session& s) {
    s.startTransaction();
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, VALIDAR_CNPJ_CPF, CODIGO_RE_FUNCIONARIO) VALUES (55, 1, 'E')",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'FRIG')",
               "INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO, ATIVADO)"
               " VALUES (307, 7, 'Funcionário', 1)",
               "INSERT INTO ZORDA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (1, USER)",
               "INSERT INTO ZORDA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE, PERMISSAO_CADASTRO, PERMISSAO_FULL,"
               " ALTERA_CPF_CNPJ) VALUES (1, 307, 1, 0, 0)",
               "INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (7, '55', 'Brasil')",
               "INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'Rio Verde', 'GO')",
               "INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('75901-000', 'Rua Goiás', 1, 'Centro')",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, FONE, CEP,"
               " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, ATIVA, DATA_CADASTRO, USUARIO, DOCUMENTO_TEMPORARIO) VALUES (8700, 8700,"
               " 'Marta Almoxarife', 'F', '529.982.247-25', 'ISENTO', '(64) 3621-4455', '75901-000', 'Rua Goiás', '120',"
               " 'Centro', 'Rio Verde', 'GO', 1, DATE '2026-01-10', 'ZORDA', 0)",
               "INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, CODIGO_EMPRESA, TIPO, SITUACAO, CODIGO_RE,"
               " DIAS_PRIMEIRO_PERIODO) VALUES (8700, 'Marta Almoxarife', 8700, 1, 'PR', 'A', 8700, 30)",
               "INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
               " VALUES (1, 8700, 307)",
           });
    auto objeto = s.prepare(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO, CLASSIFICACAO)"
                                           " VALUES (:1, :2, 1, :3)"));
    for (int c = 1; c <= kObjetos; ++c)
      zorda::bench::executaPreparado(objeto, {ora::Value::integer(c), ora::Value::text(QStringLiteral("Objeto %1").arg(c)),
                                              ora::Value::text(QStringLiteral("%1.%2").arg(1 + c / 100).arg(c % 100, 3, 10,
                                                                                                            QLatin1Char('0')))});
    s.commit();
  }
  void limpa() { host.execute(QStringLiteral("BEGIN DELETE FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO; COMMIT; END;")); }
  int permitidos() {
    zorda::data::Query q(&host);
    q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 8700"));
    q.open();
    return q.field(0).asInteger();
  }
};

zorda::bench::Shared<Objetos> shared;
Objetos& objetos() { return shared.get(); }

void BM_SelecionarTodosTela(benchmark::State& state) {
  Objetos& p = objetos();
  auto* editor = zorda::ui::create<TF_Entidade2_Detalhe>(&p.app);
  F_Entidade2_Detalhe = editor;
  editor->PreparaDetalhe(8700, false);
  editor->situacao = QStringLiteral("A");
  editor->Show();
  editor->Radio(PapelEntidade::Funcionario)->setChecked(true);
  bool mostrado = false;
  int permitidos = 0;
  {
    zorda::ui::ScriptedMessages s;
    s.expectModal(QStringLiteral("TF_Entidade2_Funcionario"), [&](zorda::ui::TForm& f) {
      auto& e = static_cast<TF_Entidade2_Funcionario&>(f);
      mostrado = true;
      if (!e.qryFuncionario.isActive())
        std::printf("employee row not open at show\n"), std::fflush(stdout);
      else if (e.qryFuncionario.state() != zorda::data::DataSetState::Browse)
        e.qryFuncionario.cancel();
      e.PageControl1->setActivePage(e.tsObjetosCusto);
      for (auto _ : state) {
        state.PauseTiming();
        p.limpa();
        e.AbreQuery(8700, 0, 0);
        if (e.qryFuncionario.state() != zorda::data::DataSetState::Browse)
          e.qryFuncionario.cancel();
        state.ResumeTiming();
        e.btnSelecionarTodos->Click();
        state.PauseTiming();
        permitidos = p.permitidos();
        state.ResumeTiming();
      }
      f.setModalResult(zorda::ui::mrCancel);
    });
    editor->bbEditTipoEntidade->click();
    if (!s.verify().isEmpty())
      std::printf("employee form: %s\n", qPrintable(s.verify())), std::fflush(stdout);
  }
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  if (!mostrado) {
    state.SkipWithError("the employee form was not shown");
    for (auto _ : state) {}
    return;
  }
  if (permitidos != kObjetos)
    state.SkipWithError("not every cost object was allowed");
  state.SetItemsProcessed(state.iterations() * kObjetos);
}

void BM_SelecionarTodosMotor(benchmark::State& state) {
  Objetos& p = objetos();
  auto sessao = zorda::data::ConnectionRegistry::instance().engineDatabase(p.path)->connectOwner();
  auto bloco = sessao->prepare(QStringLiteral(
      "BEGIN INSERT INTO ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO (SEQUENCIAL_OBJETO_FUNCIONARIO, CODIGO_OBJETO_CUSTO,"
      " CODIGO_FUNCIONARIO) VALUES (ZORDA_GER.SQ_OBJETO_FUNCIONARIO.NEXTVAL, :CODIGO_OBJETO_CUSTO, :CODIGO_FUNCIONARIO);"
      " COMMIT; END;"));
  int permitidos = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.limpa();
    state.ResumeTiming();
    for (int c = 1; c <= kObjetos; ++c) {
      bloco->bind(QStringLiteral("CODIGO_OBJETO_CUSTO"), ora::Value::integer(c));
      bloco->bind(QStringLiteral("CODIGO_FUNCIONARIO"), ora::Value::integer(8700));
      bloco->execute();
      bloco->reset();
    }
    state.PauseTiming();
    permitidos = p.permitidos();
    state.ResumeTiming();
  }
  if (permitidos != kObjetos)
    state.SkipWithError("the engine did not allow every cost object");
  state.SetItemsProcessed(state.iterations() * kObjetos);
}

BENCHMARK(BM_SelecionarTodosTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelecionarTodosMotor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  objetos();
  std::printf("Employee 8700: %d active cost objects, generated in %.1f s\n\n", kObjetos, t.elapsed() / 1000.0);
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "employee cost objects: \"Selecionar Todos\" of 2 000 / the same blocks bare on the engine",
             "BM_SelecionarTodosTela", "BM_SelecionarTodosMotor", "<= 1.5x");
  program.finish();
  shared.reset();
  return 0;
}
