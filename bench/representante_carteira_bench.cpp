// Speed of the sales-agent portfolio's "Todos" (not part of the tests): 5 000 customers in 20 regions
// of the agent, none linked yet, added by the "Adiciona Cliente" dialog in one press with one commit
// per link.
//   BM_TodosTela     the agent form's "Adiciona" and the dialog's "&OK" in mode "Todos", reached through
//                    the master editor's "Agente" radio as a user opens it
//   BM_TodosSqlite   baseline: the same inserts (the link's key from the same sequence) and the same
//                    commits, translated by the engine, on raw SQLite over the same file in the same run
// Aim: at most 1.5x.

#include "bench/planta.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/salesagent/U_Entidade2_Representante.h"
#include "entities/salesagent/U_Entidade2_Representante_Adiciona_Cliente.h"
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

constexpr int kClientes = 5000;
// Customers are dealt out by 1 + c % kRegioes, so the 5 000 fall evenly, 250 to a region. The
// region keys run from 1 to 20, and that formula stays within them.
constexpr int kRegioes = 20;

// The plant both benchmarks work on. Generation leaves the agent, regions and customers in place
// but no link between a customer and the agent; limpa() brings that state back before a measured
// round, and links() tells how many links the round made.
struct Carteira : zorda::bench::Planta {
  Carteira() : Planta(QStringLiteral("carteira.db"), [](ora::Session& s) { generate(s); }) {}

  static void generate(ora::Session& s) {
    s.startTransaction();
    // The order matters where a row refers to another: the entity type and the setup come before
    // the setup's item, the city before its CEP, and entity 8700 before its agent row and its
    // relation to type 302.
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, VALIDAR_CNPJ_CPF) VALUES (55, 1)",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')",
               "INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO, ATIVADO) VALUES (302, 2, 'Agente', 1)",
               "INSERT INTO ZORDA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (1, USER)",
               "INSERT INTO ZORDA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE, PERMISSAO_CADASTRO, PERMISSAO_FULL,"
               " ALTERA_CPF_CNPJ) VALUES (1, 302, 1, 0, 0)",
               "INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (7, '55', 'Brasil')",
               "INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'Rio Verde', 'GO')",
               "INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('75901-000', 'Rua Goiás', 1, 'Centro')",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, FONE, CEP,"
               " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, ATIVA, DATA_CADASTRO, USUARIO, DOCUMENTO_TEMPORARIO) VALUES (8700, 8700,"
               " 'Marcos Vendedor', 'F', '529.982.247-25', 'ISENTO', '(64) 3621-4455', '75901-000', 'Rua Goiás', '120',"
               " 'Centro', 'Rio Verde', 'GO', 1, DATE '2026-01-10', 'ZORDA', 0)",
               "INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
               " VALUES (8700, 'Marcos Vendedor', 8700, 'V')",
               "INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
               " VALUES (1, 8700, 302)",
               "INSERT INTO ZORDA_FIN.SETOR_VENDA (SEQUENCIAL_SETOR_VENDA, DESCRICAO, NOME) VALUES (1, 'Sudoeste', 'Sudoeste')",
           });
    auto regiao = s.prepare(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME, SEQUENCIAL_SETOR_VENDA)"
                                           " VALUES (:1, :2, 1)"));
    // Ties a region to agent 8700. The loop below gives the region's number as the link's own key
    // too, so region 3 has link 3.
    auto vinculo = s.prepare(QStringLiteral("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE,"
                                            " SEQUENCIAL_REGIAO_REPRESENTANT) VALUES (:1, 8700, :2)"));
    for (int r = 1; r <= kRegioes; ++r) {
      zorda::bench::executaPreparado(regiao, {ora::Value::integer(r), ora::Value::text(QStringLiteral("Região %1").arg(r))});
      zorda::bench::executaPreparado(vinculo, {ora::Value::integer(r), ora::Value::integer(r)});
    }
    auto cliente = s.prepare(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, SEQUENCIAL_REGIAO_VENDA,"
                                            " ID_CIDADE) VALUES (:1, :2, :3, 1)"));
    // Codes run from 100001 to 105000; customer 1 goes to region 2 and customer 20 to region 1.
    // BM_TodosSqlite builds the same codes from 100000 + c, so a change of the base must be made
    // in both places.
    for (int c = 1; c <= kClientes; ++c)
      zorda::bench::executaPreparado(cliente, {ora::Value::integer(100000 + c), ora::Value::text(QStringLiteral("Cliente %1").arg(c)),
                                               ora::Value::integer(1 + c % kRegioes)});
    s.commit();
  }
  // Deletes and commits in one block, so the next round starts from a committed empty table. The
  // link sequence is not set back: keys go on rising from round to round.
  void limpa() { host.execute(QStringLiteral("BEGIN DELETE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE; COMMIT; END;")); }
  int links() {
    zorda::data::Query q(&host);
    q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_REPRESENTANTE"));
    q.open();
    return q.field(0).asInteger();
  }
};

// get() makes the plant on its first call, which main() does before the run. A call to carteira()
// after reset() would generate a whole new one.
zorda::bench::Shared<Carteira> shared;
Carteira& carteira() { return shared.get(); }

// The agent form opened from the master editor; act runs while it is shown.
void comFormulario(const std::function<void(TF_Entidade2_Representante&)>& act) {
  Carteira& p = carteira();
  auto* editor = zorda::ui::create<TF_Entidade2_Detalhe>(&p.app);
  F_Entidade2_Detalhe = editor;
  editor->PreparaDetalhe(8700, false);
  editor->situacao = QStringLiteral("A");
  editor->Show();
  editor->Radio(PapelEntidade::Representante)->setChecked(true);
  {
    zorda::ui::ScriptedMessages s;
    // Must be registered before the click, which does not come back until the form closes. The
    // cast below rests on the class name expected here.
    s.expectModal(QStringLiteral("TF_Entidade2_Representante"), [&](zorda::ui::TForm& f) {
      auto& r = static_cast<TF_Entidade2_Representante&>(f);
      act(r);
      if (r.Contrato.Editando())
        r.Q_Representante.cancel();  // the press put the row in edit; nothing to save
      // Ends the modal form, which lets the click below return.
      f.setModalResult(zorda::ui::mrCancel);
    });
    editor->bbEditTipoEntidade->click();
    // If the form never came, act has not run either. This only prints the reason; the caller has
    // to notice for itself, as BM_TodosTela does with mostrado.
    if (!s.verify().isEmpty())
      std::printf("agent form: %s\n", qPrintable(s.verify())), std::fflush(stdout);
  }
  // Cleared before the editor is freed, so the global never points to a dead form.
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
}

// The whole measuring loop runs inside the agent form's modal handler, so opening the editor and
// the form is paid once and stays out of the times. Only the press of sbAdicionaCliente is timed,
// with the dialog it opens and the commits.
void BM_TodosTela(benchmark::State& state) {
  Carteira& p = carteira();
  int links = 0;
  bool mostrado = false;
  comFormulario([&](TF_Entidade2_Representante& f) {
    mostrado = true;
    f.PageControl1->setCurrentWidget(f.tsClientes);
    for (auto _ : state) {
      state.PauseTiming();
      p.limpa();
      if (f.Contrato.Editando())
        f.Q_Representante.cancel();  // the previous press left the row in edit: not saved again
      // Comes after limpa(), so what the form reads here is the table without the last round's
      // links.
      f.AbreClientes();
      zorda::ui::ScriptedMessages dialogo;
      // A second script for the dialog that opens over the agent form. It too must be in place
      // before the press, since the press waits for the dialog to close.
      dialogo.expectModal(QStringLiteral("TF_Entidade2_Representante_Adiciona_Cliente"), [](zorda::ui::TForm& d) {
        static_cast<TF_Entidade2_Representante_Adiciona_Cliente&>(d).B_OK->Click();
      });
      state.ResumeTiming();
      f.sbAdicionaCliente->Click();
      state.PauseTiming();
      if (!dialogo.verify().isEmpty()) {
        std::printf("Adiciona: %s\n", qPrintable(dialogo.verify()));
        state.SkipWithError("the dialog was not shown as expected");
      }
      links = p.links();
      state.ResumeTiming();
    }
  });
  if (!mostrado) {
    state.SkipWithError("the agent form was not shown");
    // The skip is set first, so this loop makes no iteration; it only takes the library through
    // its loop's start and end.
    for (auto _ : state) {}
    return;
  }
  if (links != kClientes)
    state.SkipWithError("the dialog did not link every customer");
  state.SetItemsProcessed(state.iterations() * kClientes);
}

void BM_TodosSqlite(benchmark::State& state) {
  Carteira& p = carteira();
  auto& es = p.sessaoSqlite();
  sqlite3* db = es.connection();
  // Takes the last statement of the translation and prepares it on the raw connection. When SQLite
  // refuses the text the result is null, which is what the check below looks for.
  const auto prepara = [&](const QString& oracle) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, es.translate(oracle)->sqlite.back().toUtf8().constData(), -1, &st, nullptr);
    return st;
  };
  sqlite3_stmt* seq = prepara(QStringLiteral("SELECT ZORDA_FIN.SQ_CLIENTE_REPRESENTANTE.NEXTVAL FROM DUAL"));
  sqlite3_stmt* ins = prepara(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE,"
                                             " CODIGO_REPRESENTANTE) VALUES (:ID, :CLIENTE, :AGENTE)"));
  if (!seq || !ins) {
    state.SkipWithError("SQLite refused the statements");
    return;
  }
  int links = 0;
  for (auto _ : state) {
    state.PauseTiming();
    p.limpa();
    state.ResumeTiming();
    for (int c = 1; c <= kClientes; ++c) {
      // One transaction per link, as the dialog commits. A single one around the 5 000 inserts
      // would leave out the cost of the commits and make the ratio meaningless.
      sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
      sqlite3_reset(seq);
      sqlite3_step(seq);
      const sqlite3_int64 chave = sqlite3_column_int64(seq, 0);
      // SQLite refuses new values on a statement that has been stepped and not reset, so the reset
      // comes before the binds. The positions 1, 2 and 3 follow the order of :ID, :CLIENTE and
      // :AGENTE in the text.
      sqlite3_reset(ins);
      sqlite3_bind_int64(ins, 1, chave);
      sqlite3_bind_int64(ins, 2, 100000 + c);
      sqlite3_bind_int64(ins, 3, 8700);
      // The result is not looked at here: an insert that fails shows up as a count below kClientes
      // after the loop.
      sqlite3_step(ins);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.PauseTiming();
    // Counted with the clock stopped and before the next round's limpa(); the check after the loop
    // sees the last round's count.
    links = p.links();
    state.ResumeTiming();
  }
  sqlite3_finalize(seq);
  sqlite3_finalize(ins);
  if (links != kClientes)
    state.SkipWithError("SQLite did not link every customer");
  state.SetItemsProcessed(state.iterations() * kClientes);
}

// printRatio in main() finds the two results by these function names, given there as text, so a
// rename must be made in both places.
BENCHMARK(BM_TodosTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodosSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  // Generated here, after the arguments are accepted and before the run, so that its time goes
  // into the line below and not into the first benchmark.
  carteira();
  std::printf("Agent 8700: %d customers in %d regions, generated in %.1f s\n\n", kClientes, kRegioes, t.elapsed() / 1000.0);
  const SummaryReporter& reporter = program.run();
  // The title spells out 5 000 by hand and does not follow kClientes.
  printRatio(reporter, "agent portfolio: \"Todos\" of 5 000 / the same inserts and commits on SQLite", "BM_TodosTela",
             "BM_TodosSqlite", "<= 1.5x");
  program.finish();
  shared.reset();
  return 0;
}
