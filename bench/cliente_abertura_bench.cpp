// Speed of opening the customer form (not part of the tests): customer 8501 with 200 rows in each of
// its lists (owners, blocks, price tables, credit requests and documents, label models, order
// categories, CNAE codes, accounts per company and per order category).
//   BM_AberturaTela    "&Detalhe" with the customer radio on the master editor (open for the run), until
//                      the form is shown on "Dados pessoais", then "Sair" (the lists of the other
//                      sheets are read when a sheet is first shown: the first opening checks each)
//   BM_AberturaSqlite  baseline: the statements the opening's steps run (the customer row and every
//                      list query the show reads, as the form holds them, also those the form now reads
//                      on a sheet's first show) and the master editor's reading of the entity, its
//                      roles and rights after the form is left, translated by the engine and stepped to
//                      their end on raw SQLite over the same file in the same run
// Aim: at most 1.5x. Under callgrind with --collect-atstart=no only the two timed loops are counted.

#include "bench/contagem.h"
#include "bench/linhassqlite.h"
#include "bench/planta.h"
#include "bench/program.h"
#include "bench/summary.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/master/U_Entidade2_Detalhe_sql.h"
#include "framework/C_PesquisaGlobal.h"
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

constexpr int kLinhas = 200;

struct Cliente : zorda::bench::Planta {
  Cliente() : Planta(QStringLiteral("cliente.db"), [](ora::Session& s) { generate(s); }) {}

  static void generate(ora::Session& s) {
    s.startTransaction();
    zorda::bench::executaTodos(
        s, {
               "INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, VALIDAR_CNPJ_CPF, APROVACAO_LIMITE_CREDITO) VALUES (55, 0, 1)",
               "INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'FRIG')",
               "INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)",
               "INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_MORA_DIARIA) VALUES (1, 0.33)",
               "INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO, ATIVADO) VALUES (301, 1, 'Cliente', 1)",
               "INSERT INTO ZORDA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (1, USER)",
               "INSERT INTO ZORDA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE, PERMISSAO_CADASTRO, PERMISSAO_FULL,"
               " ALTERA_CPF_CNPJ) VALUES (1, 301, 1, 0, 0)",
               "INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (7, '55', 'Brasil')",
               "INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'Rio Verde', 'GO')",
               "INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('75901-000', 'Rua Goiás', 1, 'Centro')",
               "INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')",
               "INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
               " VALUES (11, 'VAR', 'Varejo', 0, 0)",
               "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, FONE, CEP,"
               " ENDERECO, NUMERO, BAIRRO, CIDADE, UF, ATIVA, DATA_CADASTRO, USUARIO, DOCUMENTO_TEMPORARIO) VALUES (8501, 8501,"
               " 'Casa de Carnes Boi Gordo Ltda', 'J', '12.345.678/0001-95', 'ISENTO', '(64) 3621-4455', '75901-000', 'Rua Goiás',"
               " '120', 'Centro', 'Rio Verde', 'GO', 1, DATE '2026-01-10', 'ZORDA', 0)",
               "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, ID_ENTIDADE, ORIGEM, SEQUENCIAL_SITUACAO_CLIENTE,"
               " CEP_COBRANCA, ID_TIPO_CADASTRO) VALUES (8501, 'Casa de Carnes Boi Gordo Ltda', 'Casa de Carnes Boi Gordo Ltda',"
               " '12.345.678/0001-95', 8501, 'C', 5, '75901-000', 11)",
               "INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (1, 8501, 301)",
               "INSERT INTO ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO (ID_TIPO_CADASTRO_DOCUMENTO, DESCRICAO, PRAZO_ENTREGA) VALUES (1, 'Balanço', 30)",
           });
    const auto lote = [&](const char* sql, const std::function<std::vector<ora::Value>(int)>& valores) {
      auto st = s.prepare(QString::fromUtf8(sql));
      for (int i = 1; i <= kLinhas; ++i) {
        const auto v = valores(i);
        for (size_t k = 0; k < v.size(); ++k)
          st->bind(int(k), v[k]);
        st->execute();
        st->reset();
      }
    };
    using V = ora::Value;
    const auto texto = [](const char* f, int i) { return V::text(QString::fromUtf8(f).arg(i)); };
    lote("INSERT INTO ZORDA_FIN.CLIENTE_PROPRIETARIO (ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME, CPF, PERCENTUAL)"
         " VALUES (:1, 8501, :2, '52998224725', 0.5)",
         [&](int i) { return std::vector<V>{V::integer(i), texto("Sócio %1", i)}; });
    lote("INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO)"
         " VALUES (:1, DATE '2026-01-01' + :1, 'Atraso', 'B', 8501, 'ZORDA')",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO)"
         " VALUES (:1, :1, :2, 1, 0)",
         [&](int i) { return std::vector<V>{V::integer(i), texto("Tabela %1", i)}; });
    lote("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)"
         " VALUES (:1, 8501, :1, 0)",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO,"
         " SEQUENCIAL_SITUACAO_CLIENTE) VALUES (:1, 8501, DATE '2026-01-01', 'ZORDA', 1000 + :1, 'A', 5)",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_FIN.CLIENTE_DOCUMENTOS (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO, DATA_VENCIMENTO)"
         " VALUES (:1, 8501, 1, DATE '2026-03-01')",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, DESTINO) VALUES (:1, :2, 1, 'ET')",
         [&](int i) { return std::vector<V>{V::integer(i), texto("Etiqueta %1", i)}; });
    lote("INSERT INTO ZORDA_FIN.CLIENTE_ETIQUETA (ID_CLIENTE_ETIQUETA, CODIGO_CLIENTE, ID_LAYOUT_EXP) VALUES (:1, 8501, :1)",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (:1, :2, 1)",
         [&](int i) { return std::vector<V>{V::integer(i), texto("Categoria %1", i)}; });
    lote("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (ID_CATEGORIA_PEDIDO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
         " \"DEFAULT\") VALUES (:1, :1, 8501, 0)",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_VEN.CNAE (ID_CNAE, CODIGO_CNAE, DESCRICAO, REVENDA) VALUES (:1, :2, 'Atividade', 0)",
         [&](int i) { return std::vector<V>{V::integer(i), texto("%1-0/01", 1000 + i)}; });
    lote("INSERT INTO ZORDA_VEN.CNAE_CLIENTE (ID_CNAE_CLIENTE, CODIGO_CLIENTE, ID_CNAE) VALUES (:1, 8501, :1)",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (:1 + 1, :2, 'FRIG')",
         [&](int i) { return std::vector<V>{V::integer(i), texto("Empresa %1", i + 1)}; });
    lote("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, ATIVA) VALUES (:1, :2, :1, :1 + 1, 1)",
         [&](int i) { return std::vector<V>{V::integer(i), texto("Clientes %1", i)}; });
    lote("INSERT INTO ZORDA_FIS.PARAMETRO_CLIENTE (ID_PARAMETRO_CLIENTE, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL)"
         " VALUES (:1, 8501, :1 + 1, :1)",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    lote("INSERT INTO ZORDA_VEN.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,"
         " CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA) VALUES (:1, :1, 8501, :1, :1 + 1)",
         [&](int i) { return std::vector<V>{V::integer(i)}; });
    s.commit();
  }
};

zorda::bench::Shared<Cliente> shared;
Cliente& cliente() { return shared.get(); }

// The statements the form held when it was shown, each with the names of its parameters.
QStringList statements;

// The master editor on the entity, open for the whole run as a user keeps it open.
TF_Entidade2_Detalhe* editor = nullptr;

void abreMestre() {
  Cliente& p = cliente();
  editor = zorda::ui::create<TF_Entidade2_Detalhe>(&p.app);
  F_Entidade2_Detalhe = editor;
  editor->PreparaDetalhe(8501, false);
  editor->situacao = QStringLiteral("A");
  editor->Show();
  editor->Radio(PapelEntidade::Cliente)->setChecked(true);
}

void fechaMestre() {
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  if (cliente().host.inTransaction())
    cliente().host.rollback();
}

// The lists a sheet shows, with the sheet (and the sheet holding it) a user chooses to see them.
struct ListaDaAba {
  zorda::data::Query TF_Entidade2_Cliente::*lista;
  TTabSheet* TF_Entidade2_Cliente::*aba;
  TTabSheet* TF_Entidade2_Cliente::*sub;
};
const ListaDaAba kListasDasAbas[] = {
    {&TF_Entidade2_Cliente::Q_Bloqueio, &TF_Entidade2_Cliente::TsHitorico_Bloqueio, nullptr},
    {&TF_Entidade2_Cliente::Q_TabelaPreco, &TF_Entidade2_Cliente::tsPreferencias, &TF_Entidade2_Cliente::TabSheet4},
    {&TF_Entidade2_Cliente::Q_Limite, &TF_Entidade2_Cliente::TbSCredito, nullptr},
    {&TF_Entidade2_Cliente::Q_Documentacao, &TF_Entidade2_Cliente::TbSCredito, nullptr},
    {&TF_Entidade2_Cliente::Q_Modelo_Etiqueta, &TF_Entidade2_Cliente::tsPreferencias, &TF_Entidade2_Cliente::TabSheet2},
    {&TF_Entidade2_Cliente::Q_Categoria_Pedido_Cliente, &TF_Entidade2_Cliente::tsPreferencias, &TF_Entidade2_Cliente::TabSheet3},
    {&TF_Entidade2_Cliente::Q_CNAECliente, &TF_Entidade2_Cliente::tsPreferencias, &TF_Entidade2_Cliente::TabSheet6},
    {&TF_Entidade2_Cliente::Q_ParametroConta, &TF_Entidade2_Cliente::TbsContabilidade, nullptr},
    {&TF_Entidade2_Cliente::Q_CategoriaSaida, &TF_Entidade2_Cliente::TbsContabilidade, nullptr},
};

// The customer form opened from the master editor as "&Detalhe" opens it, then left. The first
// opening also takes the statements and chooses every sheet with a list, which must then show its
// 200 rows.
bool abre(bool guarda) {
  bool mostrado = false;
  {
    zorda::ui::ScriptedMessages s;
    s.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](zorda::ui::TForm& f) {
      auto& c = static_cast<TF_Entidade2_Cliente&>(f);
      mostrado = c.qryCliente.recordCount() == 1 && c.Q_Entidade2_Proprietario.recordCount() == kLinhas;
      if (guarda) {
        // Every statement the opening's steps run for the lists and the row, whether the form runs it
        // at show or when the list's sheet is first shown.
        statements.clear();
        for (zorda::data::Query* q : {&c.qryCliente, &c.Q_Bloqueio, &c.Q_TabelaPreco, &c.Q_Limite, &c.Q_Documentacao, &c.Q_Modelo_Etiqueta,
                                      &c.Q_Categoria_Pedido_Cliente, &c.Q_CNAECliente, &c.Q_ParametroConta, &c.Q_CategoriaSaida,
                                      &c.Q_Entidade2_Proprietario, &c.qryLocalEntrega, &c.qryGrupoCliente, &c.Q_Instrucao_Cliente,
                                      &c.Q_Especie_Cobranca, &c.Q_Ocorrencia, &c.qryContatoCliente, &c.Q_Secao, &c.Q_ValidaPanel,
                                      &c.Q_ModalidadeFrete, &c.Q_HorarioRecebimento, &c.qryMatriz, &c.qryFilial, &c.qryCND,
                                      &c.Q_Cliente_Linha, &c.Q_Entidade2_Fornecedor})
          statements << q->sql().text();
        // The master editor reads the entity, its roles and the user's rights again once the form is
        // left: the same click runs them.
        statements << editor->qryEntidade.sql().text();
        for (const auto& papel : editor->qryPapeis)
          statements << papel->sql().text();
        statements << QString::fromUtf8(zorda::entities::sql::kDireitos);
        for (const ListaDaAba& l : kListasDasAbas) {
          c.PageControl1->setActivePage(c.*l.aba);
          if (l.sub)
            c.PgCtrl_Preferencias->setActivePage(c.*l.sub);
          mostrado = mostrado && (c.*l.lista).recordCount() == kLinhas;
        }
      }
      if (c.qryCliente.state() != zorda::data::DataSetState::Browse)
        c.qryCliente.cancel();
      f.setModalResult(zorda::ui::mrCancel);
    });
    editor->bbEditTipoEntidade->click();
    if (!s.verify().isEmpty())
      std::printf("customer form: %s\n", qPrintable(s.verify())), std::fflush(stdout);
  }
  return mostrado;
}

void BM_AberturaTela(benchmark::State& state) {
  zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&cliente().app);
  abreMestre();
  bool ok = abre(true);
  zorda::bench::conta(true);
  for (auto _ : state)
    ok = abre(false) && ok;
  zorda::bench::conta(false);
  fechaMestre();
  if (!ok)
    state.SkipWithError("the form or a sheet did not show its lists of 200 rows");
  state.SetItemsProcessed(state.iterations());
}

void BM_AberturaSqlite(benchmark::State& state) {
  Cliente& p = cliente();
  if (statements.isEmpty()) {
    state.SkipWithError("the form's statements were not taken");
    for (auto _ : state) {}
    return;
  }
  auto& es = p.sessaoSqlite();
  sqlite3* db = es.connection();
  std::vector<sqlite3_stmt*> sts;
  for (const QString& oracle : statements) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, es.translate(oracle)->sqlite.back().toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK || !st) {
      state.SkipWithError("SQLite refused a statement");
      for (auto _ : state) {}
      return;
    }
    sts.push_back(st);
  }
  int linhas = 0;
  zorda::bench::conta(true);
  for (auto _ : state) {
    linhas = 0;
    for (sqlite3_stmt* st : sts) {
      sqlite3_reset(st);
      for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i) {
        const char* nome = sqlite3_bind_parameter_name(st, i);
        const bool empresa = nome && QString::fromUtf8(nome).contains(QLatin1String("EMPRESA"), Qt::CaseInsensitive);
        sqlite3_bind_int64(st, i, empresa ? 1 : 8501);
      }
      linhas += zorda::bench::leLinhasSqlite(st);
    }
  }
  zorda::bench::conta(false);
  for (sqlite3_stmt* st : sts)
    sqlite3_finalize(st);
  if (linhas < 10 * kLinhas)
    state.SkipWithError("SQLite did not read the lists");
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_AberturaTela)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AberturaSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  zorda::bench::Program program(argc, argv);
  if (program.badArguments())
    return 1;
  QElapsedTimer t;
  t.start();
  cliente();
  std::printf("Customer 8501: %d rows in each of ten lists, generated in %.1f s\n\n", kLinhas, t.elapsed() / 1000.0);
  const SummaryReporter& reporter = program.run();
  printRatio(reporter, "customer form: opening with 200 rows per list / its statements on SQLite", "BM_AberturaTela",
             "BM_AberturaSqlite", "<= 1.5x");
  program.finish();
  shared.reset();
  return 0;
}
