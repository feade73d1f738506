// The receivable titles list and its editor as other screens use them: which titles the query lists,
// the search's statement and binds, the ordering, the derived values, the defaults and checks of a
// new or changed title, the account check, the editability rule and the approval panel.
#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "finance/receivables/U_GerarParcelasContasReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "billing/invoices/U_nota_faturada.h"
#include "sales/returns/TituloReceberDevolucao.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "framework/tests/librarytest.h"
#include "platform/data/connectionregistry.h"
#include "platform/data/dataerror.h"
#include "platform/data/memtable.h"
#include "platform/engine/engine.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/scripted.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>

using namespace zorda::finance::receivables;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {
using L = QList<int>;
}

// The common data and helpers of the list tests, and the base of Editor, Abas and Instrucoes
// below. Every test starts from four titles of 100 each, keyed 1 to 4 and numbered R1 to R4; many
// expected values, such as the listing's total of 400, follow from these rows, so a change here
// reaches far down the file.
class Receber : public LibraryTest {
 protected:
  // The base SetUp must run first, since the engine's clock is looked up by the path it provides
  // and the inserts use its connection. The clock is pinned before any row goes in because many
  // values are computed from SYSDATE.
  void SetUp() override {
    LibraryTest::SetUp();
    // SYSDATE is fixed at ten in the morning of the workstation's own date. Tests compare database
    // dates with QDate::currentDate, as in the issue window and the reopening, and relative dates
    // such as TRUNC(SYSDATE) - 10 stay whole days apart however long a test runs.
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(
        ora::makeDateTime(hoje.year(), hoje.month(), hoje.day(), 10, 0, 0));
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL, MOEDA_ESTRANGEIRA1, PLANO_CONTAS_UNIFICADO)"
         " VALUES (55, 1, 2, 0)");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'Real', 'R$')");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dolar', 'US$')");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (3, 'Euro', 'EUR')");
    // The single quotation of currency 3 is 6, dated thirty days back, so whoever needs today's
    // rate has to accept the latest earlier one. It explains the later results: 10 becomes 60 in
    // ValoresDerivados and 100 becomes 600 in the gain or loss.
    exec("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (3, TRUNC(SYSDATE) - 30, 6)");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico Um', 1)");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, 'Filial Dois', 1)");
    exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, OBRIG_APROV_RECEBER_MANUAIS) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DUP', 'Duplicata')");
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (1, 'Receitas', 'R')");
    // Group 1 is revenue and group 2 expense. Account 300 of the first is accepted on a title,
    // while account 400 of the second exists so that the account check has something to refuse.
    exec("INSERT INTO ZORDA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (2, 'Despesas', 'D')");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (300, 'Vendas Diversas', 1)");
    exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (400, 'Aluguel', 2)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (50, 10, 'Cliente Ativo', 1)");
    // Customer 11 hangs on this inactive entity, which is what makes it refused; the customer row
    // itself carries no active flag here.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (51, 11, 'Cliente Inativo', 0)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ID_ENTIDADE) VALUES (10, 'Cliente Ativo Abc', 'Ativo', 50)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (11, 'Cliente Inativo', 51)");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (237, 'Bradesco')");
    exec("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, BANCO_CORRESPONDENTE) VALUES (341, 'Itau Correspondente', 1)");
    exec("INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME) VALUES (1, 237, '1234', 'Centro')");
    exec("INSERT INTO ZORDA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, NOME) VALUES (2, 341, '5678', 'Sul')");
    // The three accounts serve ContaCorrenteDoTitulo: 71 is a plain account of bank 237 and
    // company 1, 72 sits at bank 341 and points to 71 as its correspondent, and 73 is at the same
    // bank as 71 but belongs to company 2.
    exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
         " VALUES (71, 1, '7100', 'Bradesco Cobranca', 1)");
    exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA,"
         " SEQ_CONTA_CORRESPONDENTE) VALUES (72, 2, '7200', 'Itau via Bradesco', 1, 71)");
    exec("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, NUMERO_CONTA, NOME, CODIGO_EMPRESA)"
         " VALUES (73, 1, '7300', 'Bradesco Filial', 2)");
    // With this right the user sees titles of every creator. Without it the list narrows to the
    // user's own, as ChaveSobrepoeSituacaoEUsuarioVeSoOsSeus shows.
    funcionario({QStringLiteral("VISUALIZAR_TITULO_RECEBER=1")});
    titulo(1);                                                                        // open, due later
    titulo(2, {QStringLiteral("DATA_VENCIMENTO=DATE '2026-12-14'")});                 // open, overdue
    titulo(3, {QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 1")});                     // settled, due later
    titulo(4, {QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE) - 5"), QStringLiteral("DATA_VENCIMENTO=DATE '2026-12-14'")});  // settled, overdue
  }
  // lista is null when a test created no list or freed it itself, and then nothing is freed here.
  // The global is cleared before the form goes so that nothing reads a freed list through it.
  void TearDown() override {
    if (lista) {
      F_Titulo_Receber_Novo = nullptr;
      lista->Free();
    }
    // The pinned clock belongs to the engine database found by path, so it is released while that
    // database is still registered, before the base fixture ends.
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }
  // The text is read as UTF-8, so literals with accents reach the database correctly; the QString
  // overload takes statements put together at run time.
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  // Replaces the whole employee table with one row for the connected user. Each entry is
  // COLUMN=expression with the right side pasted into the SQL as it stands, so a text needs its
  // own quotes: ALTERAR_TITULO='1' appends the column and the literal '1'. The single entry "-"
  // leaves the table empty, the case of a user who is no employee.
  void funcionario(const QStringList& colunas = {}) {
    exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
    if (colunas == QStringList{QStringLiteral("-")})
      return;
    QString cols = QStringLiteral("CODIGO_FUNCIONARIO, NOME, USERNAME"), vals = QStringLiteral("1, 'Usuario', USER");
    for (const QString& c : colunas) {
      // The cut is at the first equals sign, so the expression may contain others, but an entry
      // without one is not supported.
      const int eq = int(c.indexOf(u'='));
      cols += QStringLiteral(", ") + c.left(eq);
      vals += QStringLiteral(", ") + c.mid(eq + 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)").arg(cols, vals));
  }
  // A receivable title of company 1, client 10, account 300, species DUP, open and due on 15/01/2027.
  void titulo(int seq, const QStringList& colunas = {}) {
    // Column names and values are two parallel lists, matched by position. An addition to one
    // needs its counterpart at the same place in the other.
    QStringList cols = QStringLiteral("SEQUENCIAL_TITULO_RECEBER CODIGO_EMPRESA CODIGO_EMPRESA_LOCAL SEQUENCIAL_ESPECIE_TITULO NUMERO_TITULO"
                                      " CODIGO_CLIENTE CODIGO_EMPENHO DATA_EMISSAO DATA_VENCIMENTO DATA_VENCIMENTO_ORIGINAL VALOR ORIGEM"
                                      " CODIGO_INDICE USUARIO_CRIACAO MANUAL")
                           .split(u' ');
    // The values are parted by a bar and not by a space, since expressions such as TRUNC(SYSDATE)
    // - 10 contain spaces. arg fills both places of %1, so title 5 gets key 5 and number 'R5'.
    QStringList vals = QStringLiteral("%1|1|1|1|'R%1'|10|300|TRUNC(SYSDATE) - 10|DATE '2027-01-15'|DATE '2027-01-15'|100|'D'|1|USER|1")
                           .arg(seq)
                           .split(u'|');
    // A named column that the defaults already have is replaced in place, any other is appended to
    // both lists. For VALOR=10 the default 100 gives way; for DATA_BAIXA=TRUNC(SYSDATE) - 1, which
    // has no default, the column and its value go to the end, making the title a settled one.
    for (const QString& x : colunas) {
      const int eq = int(x.indexOf(u'='));
      const int i = int(cols.indexOf(x.left(eq)));
      if (i >= 0) {
        vals[i] = x.mid(eq + 1);
      } else {
        cols << x.left(eq);
        vals << x.mid(eq + 1);
      }
    }
    // Both texts go in with one arg call. Two chained calls would search the text already inserted
    // for place marks, which a percent sign in a value could upset.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (%1) VALUES (%2)").arg(cols.join(u','), vals.join(u',')));
  }
  // Creates the list without opening its query and publishes it in the global through which other
  // screens reach it. Tests call abre or the search afterwards; calling this twice would leave the
  // first form to nobody, since lista keeps the latest alone.
  TF_Titulo_Receber_Novo* criaLista() {
    lista = zorda::ui::create<TF_Titulo_Receber_Novo>(&app);
    F_Titulo_Receber_Novo = lista;
    return lista;
  }
  // The query is closed first so that the new parameters take effect on a fresh open. Zero as
  // company or key means no restriction, as the tests use it, and "S" or "N" turn each situation
  // on or off; by default every situation is wanted.
  void abre(double empresa, double chave, const QString& aberto = QStringLiteral("S"), const QString& liquidado = QStringLiteral("S"),
            const QString& vencido = QStringLiteral("S")) {
    zorda::data::Query& q = lista->Q_Titulo_Receber;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.paramByName(QStringLiteral("ABERTO")).setValue(aberto);
    q.paramByName(QStringLiteral("LIQUIDADO")).setValue(liquidado);
    q.paramByName(QStringLiteral("VENCIDO")).setValue(vencido);
    q.open();
  }
  // The keys are sorted, so a comparison says which titles are listed and nothing about their
  // order; tests of the ordering walk the query themselves. The walk leaves the query past its
  // last row, so whoever needs a current row must position it again.
  QList<int> chaves() {
    QList<int> out;
    zorda::data::Query& q = lista->Q_Titulo_Receber;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("CHAVE")).asInteger();
    std::sort(out.begin(), out.end());
    return out;
  }
  // Reads committed data by the database path. Set against ve, it tells whether a change was
  // committed or merely written in the host's open transaction.
  QString valor(const QString& sql) { return committedValue(path, sql); }
  // What the host's own connection sees (inside the running transaction).
  QVariant ve(const QString& sql) {
    // An empty result gives an invalid QVariant, which turns into 0 or an empty text when
    // converted; a count or concatenation is therefore the clearer thing to ask for.
    zorda::data::Query q(&host);
    q.sql().setText(sql);
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
  }
  // A new title of the list, as the editor's fields would fill it.
  zorda::data::Query& novoTitulo() {
    // Returns the list's own query in insert state with a title that passes every check, so a test
    // can spoil one field and know what was refused. The species goes in by its code DUP, not by
    // its key, and both due dates are the same. The caller must post or cancel the row before
    // asking for another.
    zorda::data::Query& q = lista->Q_Titulo_Receber;
    // Reused when already open, so a second new title in the same test does not throw away the
    // rows or pending updates of the first.
    if (!q.isActive())
      abre(0, 0);
    q.insert();
    auto f = [&q](const char* n, const QVariant& v) { q.fieldByName(QLatin1String(n)).setValue(v); };
    f("NUMERO_TITULO", QStringLiteral("NOVO-1"));
    f("CODIGO_CLIENTE", 10);
    f("RAZAO_SOCIAL_CLIENTE", QStringLiteral("Cliente Ativo Abc"));
    f("CODIGO_EMPENHO", 300);
    f("CODIGO_ESPECIE", QStringLiteral("DUP"));
    f("VALOR", 250.0);
    f("DATA_VENCIMENTO", QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
    f("DATA_VENCIMENTO_ORIGINAL", QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
    return q;
  }

  // Read once when the test's fixture is built, so the pinned clock and the expected texts use the
  // same day even if midnight passes during the test.
  const QDate hoje = QDate::currentDate();
  // Null until criaLista. TearDown frees whatever it points to, so a test that frees the list
  // itself must set it back to null.
  TF_Titulo_Receber_Novo* lista = nullptr;
};

// The flags do not simply add up. With "settled" and "overdue" both on and "open" off, the settled
// title 3 drops out and 2 and 4 stay; with "open" and "settled" on, title 4 is listed though its
// due date is the early one. None at all lists everything, as does text that is neither "S" nor
// "N".
TEST_F(Receber, SituacoesEscolhemOsTitulos) {
  criaLista();
  struct Caso {
    const char *aberto, *liquidado, *vencido;
    L esperado;
  };
  const Caso casos[] = {
      {"S", "N", "N", {1}},          {"S", "S", "N", {1, 3, 4}},       {"S", "N", "S", {1, 2}},    {"N", "S", "N", {3, 4}},
      {"N", "S", "S", {2, 4}},       {"N", "N", "S", {2}},          {"S", "S", "S", {1, 2, 3, 4}}, {"N", "N", "N", {1, 2, 3, 4}},
      {"'S'", "'S'", "'S'", {1, 2, 3, 4}},  // the form definition's quoted text matches no combination
  };
  for (const Caso& c : casos) {
    // The three flags joined, for example SNS, name the failing combination in the report.
    SCOPED_TRACE(std::string(c.aberto) + c.liquidado + c.vencido);
    abre(0, 0, QLatin1String(c.aberto), QLatin1String(c.liquidado), QLatin1String(c.vencido));
    EXPECT_EQ(chaves(), c.esperado);
  }
}

// Opens the query with the parameter values the form itself carries. No company of the fixture
// matches them, so the first result is empty; a company 43 with a settled title then makes a row
// appear, which shows both the company and that no situation is filtered out.
TEST_F(Receber, CriadorSemParametrosVeSoAEmpresa43ETodasAsSituacoes) {
  criaLista();
  lista->Q_Titulo_Receber.open();
  EXPECT_TRUE(lista->Q_Titulo_Receber.isEmpty());
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (43, 'Quarenta e Tres', 1)");
  titulo(5, {QStringLiteral("CODIGO_EMPRESA=43"), QStringLiteral("DATA_BAIXA=TRUNC(SYSDATE)")});
  // An open query keeps the rows it read, so it has to be closed and opened to find the new title.
  lista->Q_Titulo_Receber.close();
  lista->Q_Titulo_Receber.open();
  EXPECT_EQ(chaves(), L{5});
}

// Title 4 is settled and the flags ask for open titles alone, yet its key brings it up. The
// restriction to the user's own titles is stronger: once 4 belongs to another creator, even asking
// by key returns nothing.
TEST_F(Receber, ChaveSobrepoeSituacaoEUsuarioVeSoOsSeus) {
  criaLista();
  abre(0, 4, QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("N"));
  EXPECT_EQ(chaves(), L{4});
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET USUARIO_CRIACAO = 'OUTRO' WHERE SEQUENCIAL_TITULO_RECEBER IN (2, 4)");
  // An employee row with the right at 0 and no employee row at all must behave alike. The second
  // pass goes through "-", which empties the table.
  for (const QStringList& f : {QStringList{QStringLiteral("VISUALIZAR_TITULO_RECEBER=0")}, QStringList{QStringLiteral("-")}}) {
    SCOPED_TRACE(f.join(u',').toStdString());
    funcionario(f);
    abre(0, 0);
    EXPECT_EQ(chaves(), (L{1, 3}));
    abre(0, 4);
    EXPECT_EQ(chaves(), L{});
  }
}

// Each case sets up the search as a user would, presses the button and looks at three things: the
// line added to the statement, the value bound and the titles found. The typed text must reach the
// query as a parameter, with the operator alone in the SQL.
TEST_F(Receber, PesquisaColocaOperadorEValorComoParametro) {
  criaLista();
  struct Caso {
    int campo;
    const char* operador;
    const char* texto;
    int caixa;  // 0 upper, 1 lower, 2 identical
    const char* linha;
    const char* parametro;
    QVariant valor;
    L esperado;
  };
  // The wildcard and the case change are applied to the bound value: "ab" searched as contained
  // and in upper case binds %AB%, which misses "Cliente Ativo Abc" because LIKE tells cases apart.
  // "r1" as an ending binds %R1 and finds title 1. A bordero number that is no number binds 0, and
  // "nao" is taken as "Não".
  const Caso casos[] = {
      {1, "<", "3", 0, "AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER < :CHAVE", "CHAVE", 3.0, {1, 2}},
      {4, "Contendo", "ab", 0, "AND CLIENTE.RAZAO_SOCIAL LIKE :FAVORECIDO", "FAVORECIDO", QStringLiteral("%AB%"), {}},
      {4, "Iniciado", "Cliente", 2, "AND CLIENTE.RAZAO_SOCIAL LIKE :FAVORECIDO", "FAVORECIDO", QStringLiteral("Cliente%"), {1, 2, 3, 4}},
      {0, "Finalizado", "r1", 0, "AND TITULO_RECEBER.NUMERO_TITULO LIKE :NUMERO_TITULO", "NUMERO_TITULO", QStringLiteral("%R1"), {1}},
      {11, ">=", "100", 0, "AND TITULO_RECEBER.VALOR >= :VALOR", "VALOR", 100.0, {1, 2, 3, 4}},
      {8, "=", "14/12/2026", 0, "AND TITULO_RECEBER.DATA_VENCIMENTO = :DATA_VENCIMENTO", "DATA_VENCIMENTO",
       QDateTime(QDate(2026, 12, 14), QTime(0, 0)), {2, 4}},
      {14, "=", "abc", 0, "AND BO.SEQUENCIAL_BORDERO = :BORDERO", "BORDERO", 0.0, {}},
      {20, "=", "nao", 0, "AND TR_BOLETO.GERADO = :GERADO", "GERADO", QString::fromUtf8("Não"), {1, 2, 3, 4}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha);
    // Ticked again at every pass, so the situation filter hides nothing and the expected keys
    // depend on the searched field alone.
    for (TCheckBox* b : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
      b->setChecked(true);
    lista->ComboBox1->setItemIndex(c.campo);
    // The change handler runs before the operator is chosen because it fills the operator list
    // according to the field; looking the operator up earlier could give the position of another
    // field's list.
    lista->ComboBox1Change(lista->ComboBox1);
    lista->ComboBox2->setItemIndex(lista->ComboBox2->Items().indexOf(QLatin1String(c.operador)));
    lista->Word_Search->setText(QString::fromUtf8(c.texto));
    (c.caixa == 0 ? lista->RadioMaiuscula : c.caixa == 1 ? lista->RadioMinuscula : lista->RadioIdentico)->setChecked(true);
    lista->B_PesquisaClick(lista->B_Pesquisa);
    EXPECT_TRUE(lista->Q_Titulo_Receber.sql().text().contains(QLatin1String(c.linha)));
    EXPECT_EQ(lista->Q_Titulo_Receber.paramByName(QLatin1String(c.parametro)).value(), c.valor);
    EXPECT_EQ(chaves(), c.esperado);
  }
  // Text that is no number or date for those fields: the conversion error, before the query opens.
  for (int campo : {1, 7}) {
    // The search closes the query before it converts the text, so after the error the list is
    // empty and closed, and does not go on showing the result of the search before.
    lista->ComboBox1->setItemIndex(campo);
    lista->ComboBox1Change(lista->ComboBox1);
    lista->Word_Search->setText(QStringLiteral("x1"));
    EXPECT_THROW(lista->B_PesquisaClick(lista->B_Pesquisa), zorda::data::DataError);
    EXPECT_FALSE(lista->Q_Titulo_Receber.isActive());
  }
}

// Field 21 turns the search into a period: one operator, no word field, two dates. Both ends are
// the same day and titles 2 and 4 fall on it, so the period includes its limits.
TEST_F(Receber, PeriodoListaVencimentosEntreAsDatas) {
  criaLista();
  for (TCheckBox* b : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
    b->setChecked(true);
  lista->ComboBox1->setItemIndex(21);
  lista->ComboBox1Change(lista->ComboBox1);
  EXPECT_EQ(lista->ComboBox2->Items(), QStringList{QStringLiteral("Entre")});
  // isVisibleTo asks whether the field would show if the form did. The form is not on screen here,
  // where isVisible would be false for any field.
  EXPECT_FALSE(lista->Word_Search->isVisibleTo(lista));
  lista->edtDataInicial->setDate(QDate(2026, 12, 14));
  lista->edtDataFinal->setDate(QDate(2026, 12, 14));
  lista->B_PesquisaClick(lista->B_Pesquisa);
  EXPECT_EQ(chaves(), (L{2, 4}));
}

// The sort text is built from column names, which cannot be bound as parameters, so each one must
// be in the list of known fields; a name outside it raises an error and never enters the SQL.
TEST_F(Receber, OrdenacaoDasColunasEUltimoOrderByFica) {
  // The second value of each pair means descending. A descending column leaves a blank after DESC,
  // an ascending one leaves none, and the comparisons in this file count on that blank.
  EXPECT_EQ(ordenacaoGrid({{QStringLiteral("DATA_VENCIMENTO"), false}, {QStringLiteral("VALOR"), true}},
                          {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("VALOR")}),
            QStringLiteral("DATA_VENCIMENTO ASC,VALOR DESC "));
  EXPECT_THROW(ordenacaoGrid({{QStringLiteral("1; DROP"), false}}, {QStringLiteral("VALOR")}), Error);
  criaLista();
  for (TCheckBox* b : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
    b->setChecked(true);
  lista->B_PesquisaClick(lista->B_Pesquisa);
  // Due date ascending puts 2 and 4 before 1 and 3, and key descending decides within each pair,
  // which gives 4, 2, 3, 1.
  lista->ordenacaoMudou({{QStringLiteral("DATA_VENCIMENTO"), false}, {QStringLiteral("CHAVE"), true}});
  QList<int> ordem;
  for (lista->Q_Titulo_Receber.first(); !lista->Q_Titulo_Receber.eof(); lista->Q_Titulo_Receber.next())
    ordem << lista->Q_Titulo_Receber.fieldByName(QStringLiteral("CHAVE")).asInteger();
  EXPECT_EQ(ordem, (L{4, 2, 3, 1}));
  // An empty sort does not take the ORDER BY away: the next search, which builds its statement
  // anew, must still carry the last one.
  lista->ordenacaoMudou({});  // no column sorted any more: the last ORDER BY stays
  lista->B_PesquisaClick(lista->B_Pesquisa);
  EXPECT_TRUE(lista->Q_Titulo_Receber.sql().text().contains(QStringLiteral(" ORDER BY DATA_VENCIMENTO ASC,CHAVE DESC ")));
}

// Unticking the last box ticks another, so a search has at least one situation. Box 1 gone brings
// box 2, and box 2 gone brings box 1. The click handler is called by hand after setChecked to
// stand for the user's click.
TEST_F(Receber, StatusSempreComUmaCaixaMarcada) {
  criaLista();
  lista->CheckBox1->setChecked(false);
  lista->CheckBoxClick(lista->CheckBox1);
  EXPECT_TRUE(lista->CheckBox2->Checked());
  lista->CheckBox2->setChecked(false);
  lista->CheckBoxClick(lista->CheckBox2);
  EXPECT_TRUE(lista->CheckBox1->Checked());
}

TEST_F(Receber, ValoresDerivados) {
  // Ten units of currency 3 with nothing received: (10 - 0) x 6 = 60 in the national currency,
  // while the foreign column keeps the 10.
  titulo(5, {QStringLiteral("CODIGO_INDICE=3"), QStringLiteral("VALOR=10")});  // a currency outside the configured three
  // Without a customer the description falls back to the account's, here that of account 300.
  titulo(6, {QStringLiteral("CODIGO_CLIENTE=NULL")});
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 2");
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N', USUARIO_APROVACAO = 'CHEFE' WHERE SEQUENCIAL_TITULO_RECEBER = 3");
  criaLista();
  abre(0, 0);
  zorda::data::Query& q = lista->Q_Titulo_Receber;
  // Puts the query on the wanted title and reads one column of it. The locate is checked with
  // EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns one.
  auto em = [&q](int chave, const char* coluna) {
    EXPECT_TRUE(q.locate(QStringLiteral("CHAVE"), chave));
    return q.fieldByName(QLatin1String(coluna)).value();
  };
  EXPECT_DOUBLE_EQ(em(5, "VALOR_ABERTO").toDouble(), 60.0);       // (10 - 0) x 6
  EXPECT_DOUBLE_EQ(em(5, "VALOR_ABERTO_DOLAR").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(em(1, "VALOR_ABERTO").toDouble(), 100.0);      // the package's
  EXPECT_EQ(em(6, "DESCRICAO_TITULO").toString(), QStringLiteral("Vendas Diversas"));
  EXPECT_EQ(em(1, "DESCRICAO_TITULO").toString(), QStringLiteral("Cliente Ativo Abc"));
  // A title with no approval state counts as approved, with its creator as the approver and a
  // date. "P" has no approver yet, and "N" shows whoever is recorded on the title even while it
  // waits.
  EXPECT_EQ(em(1, "DESCRICAO_SITUACAO_APROVACAO").toString(), QStringLiteral("Aprovado"));
  EXPECT_EQ(em(1, "USUARIO_APROVA").toString(), em(1, "USUARIO_CRIACAO").toString());
  EXPECT_FALSE(em(1, "DATA_APROVA").isNull());
  EXPECT_EQ(em(2, "DESCRICAO_SITUACAO_APROVACAO").toString(), QStringLiteral("Pendente"));
  EXPECT_TRUE(em(2, "USUARIO_APROVA").isNull());
  EXPECT_EQ(em(3, "DESCRICAO_SITUACAO_APROVACAO").toString(), QString::fromUtf8("Aguardando Aprovação"));
  EXPECT_EQ(em(3, "USUARIO_APROVA").toString(), QStringLiteral("CHEFE"));
  EXPECT_EQ(em(1, "GERADO").toString(), QString::fromUtf8("Não"));
}

// The defaults come with the insert, before anything is posted: origin D, state P, a dot as bank
// number and currency 1. The stored row is then compared as one text, so a wrong column stands out
// in the message.
TEST_F(Receber, NovoTituloGravadoPelaListaComOsPadroes) {
  criaLista();
  zorda::data::Query& q = novoTitulo();
  EXPECT_EQ(q.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString(), QStringLiteral("P"));
  EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString(), QStringLiteral("."));
  EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger(), 1);
  // The key is already there on insert, so it can be read before the post and used to find the row
  // later.
  const int chave = q.fieldByName(QStringLiteral("CHAVE")).asInteger();
  // The agent is emptied on purpose: it must be stored as null and not as 0.
  q.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(QVariant());
  // The steps belong in this order: post keeps the row in the query, applyUpdates writes it inside
  // the transaction, commit makes it last, and only then does commitUpdates forget the pending
  // change. Dropped before the commit, the change could not be sent again if the commit failed.
  host.startTransaction();
  q.post();
  q.applyUpdates();
  host.commit();
  q.commitUpdates();
  const QString k = QString::number(chave);
  // Reads 1|nulo|0|1|D: marked as manual, no agent, a fine of 0, species key 1 found from the code
  // DUP, and origin D.
  EXPECT_EQ(valor(QStringLiteral("SELECT MANUAL || '|' || NVL(TO_CHAR(CODIGO_REPRESENTANTE), 'nulo') || '|' || MULTA || '|' ||"
                                 " SEQUENCIAL_ESPECIE_TITULO || '|' || ORIGEM FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") +
                  k),
            QStringLiteral("1|nulo|0|1|D"));
  // A change never writes the settlement, rebate, contract, load or MANUAL.
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET ABATIMENTO = 7, MANUAL = 0 WHERE SEQUENCIAL_TITULO_RECEBER = ") + k);
  // The row was changed in the database behind the query, which still holds the old rebate and
  // manual mark. Saving a new value must write 300 and leave the 7 and the 0 alone; an update that
  // sent every column would put the stale ones back.
  q.edit();
  q.fieldByName(QStringLiteral("VALOR")).setValue(300.0);
  host.startTransaction();
  q.post();
  q.applyUpdates();
  host.commit();
  q.commitUpdates();
  EXPECT_EQ(valor(QStringLiteral("SELECT VALOR || '|' || ABATIMENTO || '|' || MANUAL FROM ZORDA_FIN.TITULO_RECEBER"
                                 " WHERE SEQUENCIAL_TITULO_RECEBER = ") + k),
            QStringLiteral("300|7|0"));
}

// Each case makes a good title bad in one respect. The refusal is a message followed by EAbort
// from the post, and the row must remain in insert state so that the user can correct it.
TEST_F(Receber, ChecagensAntesDeGravar) {
  // The advance is worth 500 and its payable title 900 has 350 compensated against it, which
  // leaves room for refunds of 150 in total.
  exec("INSERT INTO ZORDA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, VALOR_ADIANTAMENTO, DATA_CRIACAO, SEQUENCIAL_TITULO_PAGAR)"
       " VALUES (5, 500, DATE '2026-12-01', 900)");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (1, 900, 350)");
  criaLista();
  struct Caso {
    const char* nome;
    std::function<void(zorda::data::Query&)> prepara;
    TMsgDlgType tipo;
    const char* mensagem;
  };
  auto campo = [](zorda::data::Query& q, const char* n, const QVariant& v) { q.fieldByName(QLatin1String(n)).setValue(v); };
  const Caso casos[] = {
      {"origem F", [&](auto& q) { campo(q, "ORIGEM", QStringLiteral("F")); }, TMsgDlgType::mtInformation,
       "Não é possível incluir títulos com a Origem Faturamento!"},
      {"conta de despesa", [&](auto& q) { campo(q, "CODIGO_EMPENHO", 400); }, TMsgDlgType::mtError,
       "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"},
      {"cliente inativo",
       [&](auto& q) {
         campo(q, "CODIGO_CLIENTE", 11);
         campo(q, "RAZAO_SOCIAL_CLIENTE", QStringLiteral("Cliente Inativo"));
       },
       TMsgDlgType::mtError, "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"ressarcimento acima do adiantamento",
       [&](auto& q) {
         // Title 7 is an existing refund of 60 against advance 5, and the new one asks for 100: 60
         // + 100 = 160, and with the 350 compensated 510, more than 500. The list learns which
         // advance is meant from id_adiantamento_fornecedor.
         titulo(7, {QStringLiteral("VALOR=60")});
         exec("INSERT INTO ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO (SEQUENCIAL_TITULO_RECEBER, ID_ADIANTAMENTO_FORNECEDOR) VALUES (7, 5)");
         lista->id_adiantamento_fornecedor = 5;
         campo(q, "VALOR", 100.0);
       },
       TMsgDlgType::mtCustom,
       "Este título pertence a um Adiantamento de Fornecedores do dia 01/12/2026.A somatória dos ressarcimentos: 160,00 com valor compensado"
       " :350,00, ultrapassa o valor do adiantamento:500,00. Por Favor, verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ScriptedMessages msgs;
    msgs.expectMessage(QString::fromUtf8(c.mensagem));
    zorda::data::Query& q = novoTitulo();
    c.prepara(q);
    EXPECT_THROW(q.post(), EAbort);
    EXPECT_EQ(q.state(), DataSetState::Insert);
    EXPECT_EQ(msgs.verify(), QString());
    // The refused row is cancelled because novoTitulo inserts into the same query at the next
    // pass.
    q.cancel();
  }
  // Other refunds of 50.00: exactly 500.00, stored.
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 50 WHERE SEQUENCIAL_TITULO_RECEBER = 7");
  // With the other refund lowered to 50 the sum is 50 + 100 + 350 = 500, and reaching the limit
  // exactly is allowed. The advance is named again because it applies to one title: the successful
  // post sets it back to 0.
  lista->id_adiantamento_fornecedor = 5;
  zorda::data::Query& q = novoTitulo();
  q.fieldByName(QStringLiteral("VALOR")).setValue(100.0);
  q.post();
  EXPECT_EQ(lista->id_adiantamento_fornecedor, 0);
  // The row was posted but not written, so the pending insert is simply dropped.
  q.cancelUpdates();
}

// With three days configured, an issue date four days back is refused and one three days back
// accepted, so the first day of the window counts. The message names both limits and takes today's
// from the workstation date.
TEST_F(Receber, JanelaDeEmissaoNoRelogioDaEstacao) {
  exec("INSERT INTO ZORDA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 3)");
  criaLista();
  zorda::data::Query& q = novoTitulo();
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(hoje.addDays(-4), QTime(0, 0)));
  ScriptedMessages msgs;
  msgs.expectMessage(QString::fromUtf8("Data de Emissão não permitida!\r Informe uma data entre ") +
                     hoje.addDays(-3).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") +
                     hoje.toString(QStringLiteral("dd/MM/yyyy")));
  EXPECT_THROW(q.post(), EAbort);
  EXPECT_EQ(msgs.verify(), QString());
  // The refused row is still in insert state, so it is corrected and posted again without a new
  // insert.
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(QDateTime(hoje.addDays(-3), QTime(0, 0)));
  q.post();
  q.cancelUpdates();
}

// Title 1 is given an expense account that an ordinary post would refuse. Ticking must pass all
// the same, since the mark is a matter of the list and not a change of the title.
TEST_F(Receber, MarcasDeSelecaoGravamSemRegras) {
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = 400 WHERE SEQUENCIAL_TITULO_RECEBER = 1");  // would fail the account check
  criaLista();
  abre(0, 0);
  ScriptedMessages msgs;
  lista->marcaTodos(1);
  for (lista->Q_Titulo_Receber.first(); !lista->Q_Titulo_Receber.eof(); lista->Q_Titulo_Receber.next())
    EXPECT_EQ(lista->Q_Titulo_Receber.fieldByName(QStringLiteral("check")).asInteger(), 1);
  // Any value passed as -1 clears the marks; the column then reads 0, not -1.
  lista->marcaTodos(-1);
  lista->Q_Titulo_Receber.first();
  EXPECT_EQ(lista->Q_Titulo_Receber.fieldByName(QStringLiteral("check")).asInteger(), 0);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(msgs.messages.isEmpty());
}

// A due date on a Saturday moves to the Monday, two days later, when the title is saved. The
// stored value is read from the database because the move is made on the way there.
TEST_F(Receber, VencimentoProrrogadoReescrito) {
  criaLista();
  zorda::data::Query& q = novoTitulo();
  q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(QDate(2027, 1, 16), QTime(0, 0)));  // a Saturday
  const int chave = q.fieldByName(QStringLiteral("CHAVE")).asInteger();
  host.startTransaction();
  q.post();
  q.applyUpdates();
  host.commit();
  q.commitUpdates();
  EXPECT_EQ(valor(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") +
                  QString::number(chave)),
            QStringLiteral("18/01/2027"));
}

// Freeing the list ties the titles noted under key 33 to the invoice. Title 1 already has a link
// and must not get a second, title 2 gets a new one, and 999 is no title and is passed over.
TEST_F(Receber, ChaveTrintaETresAmarraParcelasANota) {
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) VALUES (800, 800, 1)");
  exec("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
       " VALUES (1, NULL, 800)");
  criaLista();
  exec("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (33, 1)");
  exec("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (33, 2)");
  exec("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (33, 999)");  // no title
  // The list is told the invoice and no order; the 0 must end up as null in the links.
  lista->vSeqNotaSaida = 800;
  lista->vSeqPedido = 0;
  // The form is freed here because the linking happens on its way out. Both pointers are cleared
  // so that TearDown does not free it again.
  F_Titulo_Receber_Novo = nullptr;
  lista->Free();
  lista = nullptr;
  // Two links in all, none with an order, and one with an id: the link inserted by the test has no
  // id, so the one that has it is the link the list created for title 2.
  EXPECT_EQ(ve(QStringLiteral("SELECT COUNT(*) || '|' || COUNT(SEQUENCIAL_PEDIDO) || '|' || COUNT(ID_RELACIONAMENTO_TITULO_RECEB)"
                              " FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 800"))
                .toString(),
            QStringLiteral("2|0|1"));
}

// The check corrects or refuses the account in the row under edit. The cases build on the same
// row, and each script lives in its own block so that its expected message cannot be answered by a
// later step.
TEST_F(Receber, ContaCorrenteDoTitulo) {
  criaLista();
  TF_Titulo_Receber_Novo_Detalhe* ed = lista->editor();
  abre(0, 1);
  zorda::data::Query& q = lista->Q_Titulo_Receber;
  // Stands for the user filling bank, account key and number. The row goes into edit just once, as
  // a refused check leaves it there.
  auto poe = [&](int banco, int conta, const char* numero) {
    if (q.state() == DataSetState::Browse)
      q.edit();
    q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta);
    q.fieldByName(QStringLiteral("NUMERO_CONTA")).setValue(QLatin1String(numero));
  };
  // An account of another bank.
  poe(341, 71, "7100");
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Conta corrente inválida ou não pertence ao banco informado!"));
    EXPECT_THROW(ed->ValidaContaCorrente(), EAbort);
    // A refusal also empties the account key and flags the account for a new search, so a wrong
    // key cannot be saved by ignoring the message.
    EXPECT_TRUE(q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull());
    EXPECT_TRUE(ed->PesquisarConta);
  }
  // An account of another company under the local-company rule.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_EMPRESA_LOCAL = 1");
  // The editor exists already and holds its own value of the setting, so the change in the
  // configuration table is repeated on it by hand.
  ed->nUtilizaEmpresaLocal = 1;
  // Account 73 does belong to bank 237, so the bank check lets it through and the company is what
  // stops it.
  poe(237, 73, "7300");
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"));
    EXPECT_THROW(ed->ValidaContaCorrente(), EAbort);
  }
  // An account behind a correspondent: the title moves to the correspondent, the chosen one on its side.
  poe(341, 72, "7200");
  // The user chose 72 at bank 341, which points to 71. The title therefore moves to 71 at bank 237
  // with number 7100, and 72, 341 and 7200 are kept in the correspondent fields.
  ed->ValidaContaCorrente();
  auto v = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
  EXPECT_EQ(v("SEQUENCIAL_CONTA_CORRENTE") + u'|' + v("CODIGO_BANCO") + u'|' + v("NUMERO_CONTA") + u'|' + v("SEQ_CONTA_CORRESPONDENTE") +
                u'|' + v("BANCO_CORRESPONDENTE") + u'|' + v("NUMERO_CONTA_CORRES"),
            QStringLiteral("71|237|7100|72|341|7200"));
  // A second check without changes keeps it.
  ed->ValidaContaCorrente();
  // The second check finds account 71, which has no correspondent of its own; it must not take
  // this for a fresh choice and lose the 72.
  EXPECT_EQ(v("SEQUENCIAL_CONTA_CORRENTE") + u'|' + v("SEQ_CONTA_CORRESPONDENTE"), QStringLiteral("71|72"));
  // Without an account number, an inactive account behind a correspondent is refused, an active one kept.
  exec("UPDATE ZORDA_FIN.CONTA_CORRENTE SET ATIVA = 'N' WHERE SEQUENCIAL_CONTA_CORRENTE = 73");
  // Without a number the account has to prove itself by its key. Account 73 was just made
  // inactive, so the key is not accepted either.
  poe(237, 73, "");
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Número da conta inválido! Verifique!"));
    EXPECT_THROW(ed->ValidaContaCorrente(), EAbort);
  }
  poe(237, 71, "");
  // A correspondent bank is set while account 71 has none behind it: the check passes and clears
  // the correspondent account left from before.
  q.fieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).setValue(341);
  ed->ValidaContaCorrente();
  EXPECT_TRUE(q.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).isNull());
  q.cancel();
}

TEST_F(Receber, AprovacaoCoresERecusas) {
  struct Caso {
    const char* situacao;
    QColor texto, fundo;
    const char* rotulo;
  };
  // "P" and an empty state share colours and label, so a title that never entered approval looks
  // like a pending one. Only "R" has a label of its own.
  const Caso casos[] = {{"N", Qt::black, Qt::yellow, "Aprovação"},
                        {"A", Qt::white, QColor(0, 158, 15), "Aprovação"},
                        {"R", Qt::white, Qt::red, "Reprovação"},
                        {"P", Qt::white, QColor(43, 120, 228), "Aprovação"},
                        {"", Qt::white, QColor(43, 120, 228), "Aprovação"}};
  for (const Caso& c : casos) {
    const CoresAprovacao r = coresAprovacao(QLatin1String(c.situacao));
    EXPECT_EQ(r.texto, c.texto) << c.situacao;
    EXPECT_EQ(r.fundo, c.fundo) << c.situacao;
    EXPECT_EQ(r.rotulo, QString::fromUtf8(c.rotulo)) << c.situacao;
  }
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'N' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
  criaLista();
  TF_Titulo_Receber_Novo_Detalhe* ed = lista->editor();
  // The editor is not shown here; its button handler works straight on the row the list has open,
  // so opening another key changes the title under test.
  abre(0, 1);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar"
                                                               " pelo processo de Aprovação para Reabrir e realizar novas alterações!."));
    // The message must be followed by EAbort, which stops the handler before it writes anything.
    EXPECT_THROW(ed->btnAprovacaoClick(ed->btnAprovacao), EAbort);
    EXPECT_EQ(msgs.verify(), QString());
  }
  abre(0, 3);  // settled
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Operação não permitida! O Título já foi baixado."));
    EXPECT_THROW(ed->btnAprovacaoClick(ed->btnAprovacao), EAbort);
  }
  // Return to editing of an approved title: committed, the row shows "Pendente".
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'A', USUARIO_APROVACAO = 'CHEFE' WHERE SEQUENCIAL_TITULO_RECEBER = 2");
  abre(0, 2);
  // The caption that the editor's show would give an approved title is set by hand, as this test
  // does not go through the show; PainelDeAprovacaoDoTituloManual sees the show set it.
  ed->btnAprovacao->setCaption(QString::fromUtf8("Retornar Edição"));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?"), mrYes);
    ed->btnAprovacaoClick(ed->btnAprovacao);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // Going back to editing clears the approver along with the state. Both are read as committed
  // data, since this step does not wait for the editor's save.
  EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO_APROVACAO || '|' || NVL(USUARIO_APROVACAO, 'nulo') FROM ZORDA_FIN.TITULO_RECEBER"
                                 " WHERE SEQUENCIAL_TITULO_RECEBER = 2")),
            QStringLiteral("P|nulo"));
  // The row on screen follows too, without the list being opened again.
  EXPECT_EQ(lista->Q_Titulo_Receber.fieldByName(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).asString(), QStringLiteral("Pendente"));
  lista->Q_Titulo_Receber.cancel();
}

// The value is changed in the database while the list has the title open. The refresh must bring
// 555 into the row and leave nothing pending, or the next save would write back what was merely
// read.
TEST_F(Receber, AtualizacaoDoTituloNaoGravaNada) {
  criaLista();
  abre(0, 1);
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = 555 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
  lista->editor()->AtualizaTituloReceber();
  zorda::data::Query& q = lista->Q_Titulo_Receber;
  EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 555.0);
  EXPECT_FALSE(q.updatesPending());
  // The refresh names its title under key 43 of the work table; one entry means no remains of
  // other titles.
  EXPECT_EQ(ve(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 43")).toInt(), 1);
  // The statement that saves a title must be in place after the refresh, so that later changes are
  // written as usual. Its first 34 characters are enough to recognise it.
  EXPECT_EQ(lista->Upd_Titulo_Receber.modifySql().text().left(34), QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SE"));
  q.cancel();
}

// The tests further down run too although main stands before them: each TEST_F registers itself
// while the program's static objects are built, before main is entered. QApplication comes first
// because the forms need it.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// Adds the editor to the list's fixture. The tests look at the editor from inside a callback,
// while the title is in edit and the show has set up its fields.
class Editor : public Receber {
 protected:
  // The editor's show on title `chave` put in edit, then `olha` while it is as the user would find it.
  void mostra(int chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe&)>& olha) {
    // Made once and reused, so a test may call this for several titles; flags set on the list stay
    // from one call to the next.
    if (!lista)
      criaLista();
    abre(0, chave);
    zorda::data::Query* t = &lista->Q_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe* ed = lista->editor();
    // Runs the editor's preparation of a title without putting the window up, calls the lambda
    // while it would be open and returns after closing. What the lambda sees must be checked in
    // it, as the editor is no longer in that state afterwards.
    ed->AlteraRegistroSemMostrar(t, [&] { olha(*ed); });
  }
  // Enabled is not enough for text and spin fields, which may be read-only; for any other widget,
  // such as a button, enabled decides.
  static bool editavel(QWidget* w) {
    if (!w->isEnabled())
      return false;
    if (auto* e = dynamic_cast<QLineEdit*>(w))
      return !e->isReadOnly();
    if (auto* d = dynamic_cast<QAbstractSpinBox*>(w))
      return !d->isReadOnly();
    return true;
  }
};

// The origin of the title decides which fields open, and for some origins the user's rights do.
// The fixture's employee has no right to change titles until the last step grants it.
TEST_F(Editor, EdicaoPorOrigemEUsuario) {
  titulo(5, {QStringLiteral("ORIGEM='F'"), QStringLiteral("MANUAL=0")});
  titulo(6, {QStringLiteral("ORIGEM='P'"), QStringLiteral("MANUAL=0")});
  titulo(7, {QStringLiteral("ORIGEM='T'"), QStringLiteral("MANUAL=0")});
  // Billing title without the invoice form: number, customer, value and dates locked, bank open; no origin.
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_FALSE(editavel(ed.edNumero));
    EXPECT_FALSE(editavel(ed.edCliente));
    EXPECT_FALSE(editavel(ed.edValor));
    EXPECT_FALSE(editavel(ed.edVencimento));
    EXPECT_TRUE(editavel(ed.edBanco));
    // A billing title keeps its origin, so no option of the group can be chosen; the index tells
    // which one failed.
    for (int i = 0; i < ed.RG_Origem->Items().size(); ++i)
      EXPECT_FALSE(ed.RG_Origem->ItemEnabled(i)) << i;
  });
  // With the billing run's invoice form the value opens.
  lista->faturamentoNotaSaida = true;
  // The flag sits on the list and not on the editor, so the same title 5 is opened again and now
  // has its value free.
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) { EXPECT_TRUE(editavel(ed.edValor)); });
  // Put back because the list is reused; the cases that follow are titles outside the billing run.
  lista->faturamentoNotaSaida = false;
  // Forecast: the customer alone is locked.
  mostra(6, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_FALSE(editavel(ed.edCliente));
    EXPECT_TRUE(editavel(ed.edValor));
    EXPECT_TRUE(editavel(ed.edNumero));
  });
  // Other origins: open for a user with ALTERAR_TITULO '1', locked otherwise.
  mostra(7, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_FALSE(editavel(ed.edValor));
    EXPECT_FALSE(editavel(ed.edCliente));
  });
  // The employee row is replaced between two openings of title 7 and the second one already obeys
  // it, so the right is read as the editor opens and not once for the list.
  funcionario({QStringLiteral("VISUALIZAR_TITULO_RECEBER=1"), QStringLiteral("ALTERAR_TITULO='1'")});
  mostra(7, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_TRUE(editavel(ed.edValor));
    EXPECT_TRUE(editavel(ed.edCliente));
  });
}

// The caption of the approval button is what tells the user the next step: sending while the title
// is pending, returning to editing once it is rejected or sent.
TEST_F(Editor, PainelDeAprovacaoDoTituloManual) {
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'R' WHERE SEQUENCIAL_TITULO_RECEBER = 2");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_FALSE(ed.btnAprovacao->isHidden());
    EXPECT_EQ(ed.btnAprovacao->Caption(), QString::fromUtf8("Enviar Aprovação"));
    EXPECT_FALSE(editavel(ed.edValor));  // an existing title, and the user may not change every field
    EXPECT_TRUE(editavel(ed.edBanco));
  });
  // A rejected manual title opens with the invoice lock and offers the return to editing.
  mostra(2, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_EQ(ed.btnAprovacao->Caption(), QString::fromUtf8("Retornar Edição"));
    EXPECT_EQ(ed.lblSituacao->Caption(), QString::fromUtf8("Reprovação"));
    EXPECT_FALSE(editavel(ed.edValor));
    EXPECT_FALSE(editavel(ed.edNumero));
  });
  // Sending: the title waits for approval, committed, with its approval record stored.
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    // The script is set up within the callback because the question comes from the click there.
    // After the answer the row and the caption must change at once, with the editor still open.
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8("Deseja Enviar para Aprovação o Título à Receber?"), mrYes);
    ed.btnAprovacaoClick(ed.btnAprovacao);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(ed.MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO")).asString(), QString::fromUtf8("Aguardando Aprovação"));
    EXPECT_EQ(ed.btnAprovacao->Caption(), QString::fromUtf8("Retornar Edição"));
  });
  EXPECT_EQ(valor(QStringLiteral("SELECT SITUACAO_APROVACAO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("N"));
  // Sending stores one approval record with the title; opening and looking at it before must not
  // have stored any.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER_ANEXO WHERE SEQUENCIAL_TITULO_RECEBER = 1")), QStringLiteral("1"));
}

TEST_F(Editor, EspecieDeCobrancaCOTrazBancoMoraEMulta) {
  // The species brings bank 237, a daily interest of 0.5 and a fine of 2. What the last two mean
  // depends on the calculation method, which the test switches halfway.
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA)"
       " VALUES (2, 'Boleto', 'CO', 237, 0.5, 2)");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    zorda::data::Query& q = lista->Q_Titulo_Receber;
    // Account 71 is filled in first so that its disappearance can be seen: with the bank dictated
    // by the species, the account chosen earlier no longer stands, and the bank field is locked.
    q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(71);
    q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(2);
    ed.RG_Origem->setItemIndex(0);
    ed.especieCobrancaExit();
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_BANCO")).asInteger(), 237);
    EXPECT_TRUE(q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull());
    EXPECT_FALSE(editavel(ed.edBanco));
    ed.valorExit();
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat(), 0.5);  // 100 x 0.5 / 100
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("MULTA")).asFloat(), 2.0);
    // The method is read again at each calculation, so the change acts on the open editor. The
    // fine's method is written in lower case on purpose and must be recognised all the same.
    exec("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_MORA = 'METODO_C', CALCULO_MULTA = 'metodo_c'");
    ed.valorExit();
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat(), 0.5);
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("MULTA")).asFloat(), 2.0);  // 100 x 2 / 100
    // At a value of 100 a fine of 2 and a fine of 2 % are the same number. With 300 they part: 300
    // x 2 / 100 = 6 shows that the percentage is in use.
    q.fieldByName(QStringLiteral("VALOR")).setValue(300.0);
    ed.valorExit();
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("MULTA")).asFloat(), 6.0);
  });
}

// A bank-collection species' daily interest is a percentage of the value on the decimals, kept to the
// column's four places halves up (2.01 at 0.5 % is 0.01005: 0.0101; the binary product lay below the
// half and was kept 0.0100).
TEST_F(Editor, AMoraDaEspecieEhOPercentualExatoDoValor) {
  exec(
      "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, "
      "PERCENTUAL_MORA_DIARIA, MULTA)"
      " VALUES (2, 'Boleto', 'CO', 237, 0.5, 2)");
  // The first, second, fourth and later cases fall exactly on half a ten-thousandth: 0.57 at 0.5 %
  // is 0.00285 and is kept as 0.0029, 10.10 at 0.15 % is 0.01515 and is kept as 0.0152. The third,
  // 1.14, gives 0.0057 without rounding and guards against rounding up what is already exact.
  const struct {
    double valor;
    const char* mora;
    const char* guardada;  // MORA_DIARIA in ten-thousandths
  } casos[] = {
      {0.57, "0.5", "29"},  {1.13, "0.5", "57"},    {1.14, "0.5", "57"},        {2.01, "0.5", "101"},
      {4.35, "0.5", "218"}, {10.10, "0.15", "152"}, {1000.10, "0.15", "15002"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    // The percentage is passed as text, so the database receives the decimal as written and no
    // binary approximation of it.
    exec(QStringLiteral(
             "UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET PERCENTUAL_MORA_DIARIA = %1 WHERE ID_ESPECIE_COBRANCA = 2")
             .arg(QLatin1String(c.mora)));
    // Every case goes through the same title 1, which is saved each time; the next opening starts
    // from the value stored before and overwrites it.
    mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      zorda::data::Query& q = lista->Q_Titulo_Receber;
      q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(2);
      ed.RG_Origem->setItemIndex(0);
      ed.especieCobrancaExit();
      q.fieldByName(QStringLiteral("VALOR")).setValue(c.valor);
      ed.valorExit();
      q.post();
      q.applyUpdates();
    });
    // Multiplied by ten thousand the four decimal places become a whole number, so the comparison
    // does not depend on how decimals are printed.
    EXPECT_EQ(valor(QStringLiteral(
                  "SELECT MORA_DIARIA * 10000 FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
              QLatin1String(c.guardada));
  }
}

// The account button offers the accounts of the title's bank, under the local-company rule only those
// of the title's local company, and writes the chosen key, number and name.
TEST_F(Editor, PesquisaDaContaCorrenteDoBancoDaEmpresaLocal) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CONTA_CORRENTE_TITULO_RECEBER = 1, UTILIZA_EMPRESA_LOCAL = 1");
  // The lookup form is a global that the editor's buttons use, so it must exist before the first
  // click. It is freed at the end of the test, after the editor is done with it.
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    zorda::data::Query& q = lista->Q_Titulo_Receber;
    q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(237);
    // Set on the editor directly, next to the same setting in the configuration, so that the
    // lookup filters by the title's local company.
    ed.nUtilizaEmpresaLocal = 1;
    ed.PesquisarConta = true;
    ASSERT_FALSE(ed.b_conta_corrente->isHidden());
    ScriptedMessages script;
    QStringList oferecidas;
    // The handler stands for the user: it notes the offered accounts, then goes back to the first
    // row and confirms. Without that return the walk would leave no current row for OK to take.
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&oferecidas](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal2;
      for (p.Query.first(); !p.Query.eof(); p.Query.next())
        oferecidas << p.Query.field(0).asString();
      p.Query.first();
      p.B_OK->Click();
    });
    ed.b_conta_corrente->setEnabled(true);
    // OnKeyDown takes the key as a variable it may change, hence a named int and not the constant;
    // it is set again before the second press.
    int key = VK_F3;  // F3 on the account number presses the button
    ed.edContaCorrente->OnKeyDown(ed.edContaCorrente, key, Qt::NoModifier);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(oferecidas, QStringList{QStringLiteral("7100")});  // 7300 belongs to company 2
    auto v = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
    // Key, number and name are written together, so the title cannot show the name of one account
    // with the key of another.
    EXPECT_EQ(v("SEQUENCIAL_CONTA_CORRENTE") + u'|' + v("NUMERO_CONTA") + u'|' + v("NOME_CONTA_CORRENTE"),
              QStringLiteral("71|7100|Bradesco Cobranca"));
    // The account now comes from the lookup, so no further search is due.
    EXPECT_FALSE(ed.PesquisarConta);
    ed.b_conta_corrente->setEnabled(false);
    // A script that expects nothing: with the button disabled, F3 must not open the lookup by the
    // back door.
    ScriptedMessages nada;
    key = VK_F3;
    ed.edContaCorrente->OnKeyDown(ed.edContaCorrente, key, Qt::NoModifier);
    EXPECT_EQ(nada.verify(), QString());
  });
  zorda::framework::F_PesquisaGlobal2->Free();
}

// The assignor button puts the cursor on the assignor code before it offers the customers, so a
// cancelled lookup leaves the user on that field.
TEST_F(Editor, PesquisaDoCedenteFocaOCodigo) {
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    // The focus starts on another field, so finding it on the assignor code proves that the button
    // moved it.
    ed.edCliente->setFocus();
    ScriptedMessages script;
    // Read while the lookup is open and compared after it is cancelled. focusWidget gives the
    // form's focused child even when the window is not active, which hasFocus would not.
    QWidget* focado = nullptr;
    script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&](TForm&) {
      focado = ed.focusWidget();
      zorda::framework::F_PesquisaGlobal2->setModalResult(mrCancel);
    });
    ed.btnCedente->setEnabled(true);
    ed.btnCedente->Click();
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(focado, ed.edCedente);
  });
  zorda::framework::F_PesquisaGlobal2->Free();
}

// The agent lookup offers only the customer's agents when the configuration filters them; the account
// lookup, with the unified chart, only accounts of the title's company without child accounts.
TEST_F(Editor, PesquisasDeAgenteEContaSeguemOTitulo) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET FILTRA_AGENTE_TITULO_RECEBER = 1");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (20, 'Agente do Cliente', 50)");
  // The second agent belongs to the same entity as the first and differs from it just in having no
  // link to customer 10, so the link must be what filters.
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (21, 'Outro Agente', 50)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (10, 20)");
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (301, 'Vendas da Filial', 1)");
  exec("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, CODIGO_GRUPO_EMPENHO) VALUES (302, 'Receitas Sinteticas', 1)");
  // Of the accounts, 300 is the one that should remain: 301 is tied to company 2, and 302 is the
  // parent of 1303, so it has a child account and takes no entries itself.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA) VALUES (1300, 300, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA) VALUES (1301, 301, 2)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA) VALUES (1302, 302, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR) VALUES (1303, 303, 1, 1302)");
  zorda::framework::F_PesquisaGlobal2 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal2>(&app);
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ed.plano_contas_unificado = 1;
    struct Caso {
      TSpeedButton* botao;
      // The agent lookup depends on the configuration set above, the account lookup on the unified
      // chart; each is expected to leave exactly one row.
      QStringList oferecidos;
    } casos[] = {{ed.b_representante, {QStringLiteral("20")}}, {ed.b_empenho, {QStringLiteral("300")}}};
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.botao->objectName().toStdString());
      ScriptedMessages script;
      QStringList oferecidos;
      script.expectModal(QStringLiteral("TF_PesquisaGlobal2"), [&oferecidos](TForm&) {
        auto& p = *zorda::framework::F_PesquisaGlobal2;
        for (p.Query.first(); !p.Query.eof(); p.Query.next())
          oferecidos << p.Query.field(1).asString();
        // The lookup is cancelled, so the title keeps its agent and account and the second lookup
        // works on the same title as the first.
        p.setModalResult(mrCancel);
      });
      c.botao->setEnabled(true);
      c.botao->Click();
      EXPECT_EQ(script.verify(), QString());
      EXPECT_EQ(oferecidos, c.oferecidos);
    }
  });
  zorda::framework::F_PesquisaGlobal2->Free();
}

// The cost-object lookup offers the active cost objects; with the unified chart and an account with
// several, only those of the account; the chosen one is written with its description.
TEST_F(Editor, PesquisaDoObjetoDeCusto) {
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (81, 'Abate', 1)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (82, 'Desossa', 1)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (83, 'Expedicao', 1)");
  // Inactive, and therefore missing from both expected lists.
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (84, 'Desativado', 0)");
  // Account 300 is marked as having cost centres and is linked to 81 and 82; 83 is active but not
  // linked. Without the unified chart 81, 82 and 83 are offered, with it 81 and 82.
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (1300, 300, 1, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (1300, 81)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (1300, 82)");
  zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    for (int unificado : {0, 1}) {
      SCOPED_TRACE(unificado);
      ed.plano_contas_unificado = unificado;
      ScriptedMessages script;
      QStringList oferecidos;
      script.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&oferecidos](TForm&) {
        auto& p = *zorda::framework::F_PesquisaGlobal5;
        for (p.Query.first(); !p.Query.eof(); p.Query.next())
          oferecidos << p.Query.field(1).asString();
        // Sorted so that the test states which objects are offered and leaves their order open.
        std::sort(oferecidos.begin(), oferecidos.end());
        p.Query.first();
        p.B_OK->Click();
      });
      ed.b_objeto_custo->setEnabled(true);
      ed.b_objeto_custo->Click();
      EXPECT_EQ(script.verify(), QString());
      EXPECT_EQ(oferecidos, unificado ? QStringList({QStringLiteral("81"), QStringLiteral("82")})
                                      : QStringList({QStringLiteral("81"), QStringLiteral("82"), QStringLiteral("83")}));
      // The first row is confirmed, whichever it is, so the check asks for a code and a
      // description and not for particular ones.
      zorda::data::Query& q = lista->Q_Titulo_Receber;
      EXPECT_FALSE(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull());
      EXPECT_FALSE(q.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).asString().isEmpty());
    }
  });
  zorda::framework::F_PesquisaGlobal5->Free();
}

TEST_F(Receber, DetalheDaNotaAdicionaEModificaTitulos) {
  // The species carries bank and account, so the new title must get them without the handler
  // filling either.
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE)"
       " VALUES (2, 'Boleto', 'CO', 237, 71)");
  // Installs the function through which the invoice screen reaches this editor. It is withdrawn at
  // the end, so that the hook does not stay set for the tests that follow.
  InstalaTitulosReceberNota(true);
  // What the invoice hands over: company, customer, species and issue date. The handler supplies
  // the rest, as the user would, so the stored row shows which values came from the invoice.
  zorda::billing::TituloReceberNota t;
  t.empresa = 1;
  t.cliente = 10;
  t.especieCobranca = 2;
  t.emissao = hoje;
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [](TForm& f) {
      auto& ed = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
      // Called from an invoice, the editor makes one title and its origin is fixed, so neither a
      // further new title nor another origin is offered.
      EXPECT_TRUE(ed.B_Novo->isHidden());
      EXPECT_FALSE(ed.RG_Origem->isEnabled());
      zorda::data::Query& q = *ed.MainTable;
      q.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("NF-9"));
      q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(300);
      q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(QStringLiteral("DUP"));
      q.fieldByName(QStringLiteral("VALOR")).setValue(75.5);
      q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
      ed.B_GravaClick(ed.B_Grava);
    });
    zorda::billing::titulosReceberNota(t);
    EXPECT_EQ(msgs.verify(), QString());
  }
  // The origin is F and MANUAL is 0, unlike a title entered by hand in the list, where
  // NovoTituloGravadoPelaListaComOsPadroes finds D and 1.
  EXPECT_EQ(valor(QStringLiteral("SELECT ORIGEM || '|' || CODIGO_CLIENTE || '|' || CODIGO_BANCO || '|' || SEQUENCIAL_CONTA_CORRENTE || '|' ||"
                                 " VALOR || '|' || MANUAL FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'NF-9'")),
            QStringLiteral("F|10|237|71|75.5|0"));
  // Everything from the first call is cleared, so the change has to work from company and key
  // alone.
  t = {};
  t.modifica = true;
  t.empresa = 1;
  t.chave = valor(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'NF-9'")).toDouble();
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [](TForm& f) {
      auto& ed = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
      ed.MainTable->fieldByName(QStringLiteral("VALOR")).setValue(80.0);
      ed.B_GravaClick(ed.B_Grava);
    });
    zorda::billing::titulosReceberNota(t);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'NF-9'")), QStringLiteral("80"));
  InstalaTitulosReceberNota(false);
}

// The "Documento" tab: the invoice behind a billing title, the national symbol and the day's quotation of
// a foreign title with the amounts in the value's format, the inbound note's panel; "Lucros e Perdas".
TEST_F(Editor, DocumentoOrigemMoedaELucrosEPerdas) {
  titulo(5, {QStringLiteral("ORIGEM='F'"), QStringLiteral("MANUAL=0")});
  // The invoice's key 800 and its number 4521 differ on purpose: the field must show the number a
  // user knows.
  exec("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA) VALUES (800, 4521, 1)");
  exec("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA)"
       " VALUES (5, NULL, 800)");
  titulo(6, {QStringLiteral("CODIGO_INDICE=3")});
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_FALSE(ed.edDocumentoOrigem->isHidden());
    EXPECT_EQ(ed.edDocumentoOrigem->text(), QStringLiteral("4521"));
    EXPECT_TRUE(ed.lblCifraValor->isHidden());
    EXPECT_TRUE(ed.pnlCotacaoDia->isHidden());
    EXPECT_FALSE(ed.tsLucrosPerdas->TabVisible());
    EXPECT_EQ(ed.PageControl1->ActivePage(), ed.tsDocumento);
  });
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_TRUE(ed.edDocumentoOrigem->isHidden());
    EXPECT_EQ(ed.edDocumentoOrigem->text(), QString());
  });
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CONTROLA_LUCRO_PERDA = 1");
  // Title 6 is in currency 3 with a value of 100, which turns on the parts a national title hides:
  // the symbol beside the value, the day's quotation and, with the configuration just changed, the
  // gain or loss tab.
  mostra(6, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    zorda::data::Query& q = lista->Q_Titulo_Receber;
    EXPECT_FALSE(ed.lblCifraValor->isHidden());
    EXPECT_EQ(ed.lblCifraValor->Caption(), QStringLiteral("R$"));
    EXPECT_FALSE(ed.pnlCotacaoDia->isHidden());
    EXPECT_TRUE(ed.tsLucrosPerdas->TabVisible());
    for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
      EXPECT_EQ(q.fieldByName(QLatin1String(c)).displayFormat(), q.fieldByName(QStringLiteral("VALOR")).displayFormat()) << c;
    // The gain or loss in the chosen currency: what is open times that currency's value on the due date.
    ed.cbIndiceLucroPerda->setKeyValue(3);
    // Nothing has been received, so the whole 100 is open, and at 6 for currency 3 the result is
    // 600.
    ed.indiceLucroPerdaExit();
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_LUCRO_PERDA")).asFloat(), 600.0);
    // The inbound note's panel follows the row at every activation.
    ed.FormActivate(&ed);
    EXPECT_TRUE(ed.pnlNotaEntrada->isHidden());
    q.fieldByName(QStringLiteral("NOTA_ENTRADA")).setValue(77);
    ed.FormActivate(&ed);
    EXPECT_FALSE(ed.pnlNotaEntrada->isHidden());
    // Back to the national currency: no symbol, no day's quotation.
    q.fieldByName(QStringLiteral("CODIGO_INDICE")).setValue(1);
    // Leaving the currency field applies the same display rules as opening the editor does. The
    // field is set straight in the row, so the exit handler has to be called.
    ed.moedaExit();
    EXPECT_TRUE(ed.lblCifraValor->isHidden());
    EXPECT_TRUE(ed.pnlCotacaoDia->isHidden());
    // And a foreign one again: the quotation of the day in the row.
    q.fieldByName(QStringLiteral("CODIGO_INDICE")).setValue(3);
    ed.moedaExit();
    EXPECT_FALSE(ed.pnlCotacaoDia->isHidden());
    // The text is compared by its end because what precedes the rate is not under test; five
    // decimal places and the national symbol are.
    EXPECT_TRUE(q.fieldByName(QStringLiteral("COTACAO_DIA")).asString().endsWith(QStringLiteral(" - R$ 6,00000")))
        << q.fieldByName(QStringLiteral("COTACAO_DIA")).asString().toStdString();
  });
}

// The goods-return wizard's "&Título a Receber": a new title on the first company's list, its editor in
// the wizard's transaction (saved without a commit), the list freed afterwards.
TEST_F(Receber, AssistenteDeDevolucaoLancaTituloNaTransacaoDele) {
  InstalaTituloReceberDevolucao(true);
  ASSERT_TRUE(bool(zorda::sales::returns::abreTituloReceberDevolucao));
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (3, 'Carteira', 'CA')");
  // The transaction belongs to the wizard and is opened before the editor, which has to notice it
  // and leave the commit to its owner.
  host.startTransaction();
  bool tituloDevolucao = true;
  {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [](TForm& f) {
      auto& ed = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
      zorda::data::Query& q = *ed.MainTable;
      EXPECT_EQ(q.state(), DataSetState::Insert);
      // The editor is reached through a list that the opener made for the wizard, so the global
      // points to that list while the modal is open and is empty afterwards.
      EXPECT_TRUE(F_Titulo_Receber_Novo->modoDevolucao());
      EXPECT_TRUE(ed.b_parcela->isEnabled());
      q.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("DEV-1"));
      q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(10);
      q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(300);
      q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(QStringLiteral("DUP"));
      q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(3);
      q.fieldByName(QStringLiteral("VALOR")).setValue(40.0);
      q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
      q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setValue(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
      ed.B_GravaClick(ed.B_Grava);
    });
    // Returns after the modal has been closed, with the title written but the wizard's transaction
    // still open.
    zorda::sales::returns::abreTituloReceberDevolucao(&tituloDevolucao);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_FALSE(F_Titulo_Receber_Novo);
  EXPECT_TRUE(host.inTransaction());
  // The two reads tell the state apart: the host's own connection sees the 40, while the committed
  // data has no such title yet. Undoing the wizard would therefore undo the title with it.
  EXPECT_EQ(ve(QStringLiteral("SELECT VALOR FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'DEV-1'")).toDouble(), 40.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'DEV-1'")), QStringLiteral("0"));
  host.rollback();
  InstalaTituloReceberDevolucao(false);
  EXPECT_FALSE(bool(zorda::sales::returns::abreTituloReceberDevolucao));
}

// The CSV as a table: a name with a comma or a quote stays in its column, 1234.5 is 1234.50 under a
// decimal comma, a settlement date is written and an open title's is empty, a time of day follows
// the date.
TEST(ListaAcoes, CsvDosTitulos) {
  // The export needs a data set and nothing of the list, so it is tested on rows in memory,
  // without a database.
  zorda::data::MemTable m;
  using zorda::data::FieldType;
  // The order in which the fields are added is the order in which appendRecord takes its values,
  // hence the several short loops in place of one per type.
  for (const char* n : {"CODIGO_EMPRESA", "CHAVE"})
    m.addField(FieldType::Float, QLatin1String(n));
  for (const char* n : {"CODIGO_ESPECIE", "NUMERO_TITULO", "DESCRICAO_TITULO"})
    m.addField(FieldType::String, QLatin1String(n), 40);
  for (const char* n : {"CODIGO_CLIENTE", "CODIGO_EMPENHO"})
    m.addField(FieldType::Float, QLatin1String(n));
  for (const char* n : {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL"})
    m.addField(FieldType::DateTime, QLatin1String(n));
  m.addField(FieldType::Float, QStringLiteral("VALOR"));
  m.addField(FieldType::DateTime, QStringLiteral("DATA_BAIXA"));
  m.addField(FieldType::Float, QStringLiteral("VALOR_RECEBIDO"));
  m.addField(FieldType::Float, QStringLiteral("CODIGO_TIPO_BAIXA"));
  m.addField(FieldType::String, QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), 40);
  m.createDataSet();
  // An invalid time beside a valid date means midnight in Qt, and midnight is written without a
  // time. The third date has 8:30, which appears after the date.
  const QDateTime d1(QDate(2027, 1, 5), QTime()), d2(QDate(2027, 2, 5), QTime()), d3(QDate(2027, 2, 6), QTime(8, 30));
  // The open title has null for the settlement date and its type, and both come out as empty
  // columns, while the received value 0 is written as 0.00.
  m.appendRecord({1, 10, "DUP", "R10", "Silva, Souza & Cia", 20, 300, d1, d2, d2, 1234.5, QVariant(), 0.0, QVariant(), "Carteira"});
  m.appendRecord({1, 11, "DUP", "R11", "Casa \"Boa\"", 21, 300, d1, d2, d2, 100, d3, 100, 3, "Banco, Itau"});
  // The last column is preceded by a blank that stands outside the quotes, and a quote inside a
  // name is doubled. Numbers keep a decimal point even under Brazilian settings, since a decimal
  // comma would split the column.
  const QString esperado = QString::fromUtf8(
      "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,"
      "Tipo Baixa, Espécie Cobrança \r\n"
      "1,10,DUP,R10,\"Silva, Souza & Cia\",20,300,05/01/2027,05/02/2027,05/02/2027,1234.50,,0.00,, Carteira\r\n"
      "1,11,DUP,R11,\"Casa \"\"Boa\"\"\",21,300,05/01/2027,05/02/2027,05/02/2027,100.00,06/02/2027 08:30:00,100.00,3, \"Banco, Itau\"\r\n");
  EXPECT_EQ(textoCsvTitulos(m, zorda::data::FormatSettings::brazilian()), esperado);
  EXPECT_TRUE(m.eof() || m.recNo() == 2);
}

// The CSV's values take the mask "0.00" on their decimals, halves away from zero: 1.005, 2.675 and
// 1000.105 (whose binary forms lie below them) are 1.01, 2.68 and 1000.11; 0.125 is 0.13.
TEST(ListaAcoes, CsvDosValoresArredondaOsDecimais) {
  // The values are chosen so that rounding their binary form would go wrong: 1.005 is stored
  // slightly below itself and would come out as 1.00. The negative one shows that halves go away
  // from zero, -4.355 to -4.36.
  const struct {
    double valor;
    const char* escrito;
  } casos[] = {{1.005, "1.01"}, {2.675, "2.68"}, {1000.105, "1000.11"}, {0.125, "0.13"}, {-4.355, "-4.36"}, {1.13, "1.13"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito);
    zorda::data::MemTable m;
    m.addField(zorda::data::FieldType::Float, QStringLiteral("VALOR"));
    m.addField(zorda::data::FieldType::Float, QStringLiteral("VALOR_RECEBIDO"));
    m.createDataSet();
    m.appendRecord({c.valor, c.valor});
    const QStringList linhas = textoCsvTitulos(m, zorda::data::FormatSettings::brazilian()).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 2);
    // The data set has two of the fifteen columns. The missing ones are left empty but keep their
    // separators, ten commas before the value, so the columns stay under their headings.
    EXPECT_EQ(linhas.at(1), QStringLiteral(",,,,,,,,,,%1,,%1,, ").arg(QLatin1String(c.escrito)));
  }
}

// "E&xportar": cancelled, no name, the file in Windows-1252 under the name + ".csv"; "&Boleto":
// nothing checked, the singular and plural questions, and the refusal naming the missing dialog with
// nothing written.
TEST_F(Receber, ExportarEBoleto) {
  criaLista();
  abre(0, 0);
  // A directory of the test's own, removed with everything in it when the object goes out of
  // scope.
  const QTemporaryDir saida;
  ASSERT_TRUE(saida.isValid());
  const QString base = saida.filePath(QStringLiteral("lista_titulos_export"));
  QFile::remove(base + QStringLiteral(".csv"));
  {
    ScriptedMessages msgs;
    // The three answers to the file dialog: cancelled, which ends without a message; confirmed
    // with an empty name, which is an error; and a proper name, to which the extension is added.
    msgs.expectFile(std::nullopt);
    lista->B_Exportar->Click();
    msgs.expectFile(QStringList{QString()});
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("ATENÇÃO: Escolha um arquivo de saída válido !"));
    lista->B_Exportar->Click();
    msgs.expectFile(QStringList{base});
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Arquivo gerado !"));
    // The last export goes through the menu item, which must do the same as the button.
    lista->Permisses1->OnClick(lista->Permisses1);
    EXPECT_EQ(msgs.verify(), QString());
  }
  QFile f(base + QStringLiteral(".csv"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The literal is cut after \xe9 because a hexadecimal escape takes every hexadecimal digit that
  // follows, and the c of "cie" is one. The single byte shows that the text is not written as
  // UTF-8, where the letter takes two.
  EXPECT_TRUE(bytes.startsWith(QByteArray("Empresa ,Chave ,Esp\xe9" "cie ,")));
  EXPECT_EQ(bytes.count("\r\n"), 5);  // header and four titles
  EXPECT_EQ(lista->Permisses1->Caption, QStringLiteral("Exportar"));

  // Counted before, so that the later check is on the two rows added and not on a total.
  const QString inconsistencias = scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA"));
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Nenhum título foi selecionado."));
  lista->B_Boleto->Click();
  lista->Q_Titulo_Receber.first();
  // Ticks the current row. One tick brings the question in the singular, answered No; with the
  // second title ticked as well it comes in the plural and is answered Yes.
  lista->marcaTitulo(true);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8("Confirma a geração do boleto do Título selecionado?"), mrNo);
  lista->B_Boleto->Click();
  lista->Q_Titulo_Receber.next();
  lista->marcaTitulo(true);
  msgs.expectMessage(TMsgDlgType::mtConfirmation, QString::fromUtf8("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes);
  lista->B_Boleto->Click();
  EXPECT_EQ(msgs.verify(), QString());
  // Titles without a collection species get no boleto: each one's inconsistency says why.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA")).toInt(), inconsistencias.toInt() + 2);
  // MAX picks one text from the rows; with both titles refused for the same reason it is the
  // message of either.
  EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(MENSAGEM) FROM ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA")),
            QString::fromUtf8("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
}

// "&Imprime": the listing previewed with the filters, the company chosen, the rows and the totals.
TEST_F(Receber, ListagemDosTitulos) {
  criaLista();
  // The report prints the company chosen on the form, so the query behind that choice has to be
  // open.
  lista->Q_Empresa.open();
  abre(0, 0);
  zorda::printing::ScriptedPrintDialogs dialogos;
  // The handler looks at which control called it. The export button is passed first to show that
  // no preview comes from it.
  lista->B_PrintClick(lista->B_Exportar);  // another sender prints nothing
  EXPECT_TRUE(dialogos.reportPreviews.isEmpty());
  lista->B_Print->Click();
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const QStringList textos = dialogos.reportPreviews.at(0)->pages.at(0).texts();
  // abre loaded all four titles, yet the report marks "Abertos" alone: it prints the state of the
  // boxes and not the parameters of the query. The total of 400,00 is the four values of 100.
  for (const char* t : {"Listagem de Títulos a Receber", "[X] Abertos", "[ ] Liquidados", "[ ] Vencidos", "Empresa:", "<Todas>", "Emp.", "Chave",
                        "Vr. Original", "Vr. Recebido", "Vr. Atualizado", "R1", "R4", "Total", "400,00", "ZORDA - Sistemas Corporativos", "Emissão:"})
    EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(textos.contains(zorda::framework::RetornaUsuario().trimmed()));
}

// "&Reabertura" (hidden and disabled on the form): a new manual title copying settled title 3, its
// number + "-1", the old title as its predecessor, today's dates, in the editor.
TEST_F(Receber, ReaberturaCopiaOTituloBaixado) {
  criaLista();
  abre(0, 3);
  // The button is out of reach for the user, so the handler is called directly further down.
  EXPECT_FALSE(lista->B_Reabertura->isVisible());
  EXPECT_FALSE(lista->B_Reabertura->isEnabled());
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), [](TForm& f) {
    auto& ed = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(f);
    zorda::data::Query& q = *ed.MainTable;
    EXPECT_EQ(q.state(), DataSetState::Insert);
    // The copy takes customer and value from title 3 and adds -1 to its number, so R3 becomes
    // R3-1. What belongs to the life of the old title, such as the discount date, is not taken
    // along.
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("R3-1"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR")).asInteger(), 3);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asFloat(), 100);
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger(), 10);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date(), QDate::currentDate());
    EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_REABERTURA")).asDateTime().date(), QDate::currentDate());
    EXPECT_FALSE(q.fieldByName(QStringLiteral("USUARIO_REABERTURA")).isNull());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("DATA_DESCONTO")).isNull());
    // A second script inside the handler answers the question that comes up while the modal is
    // open. Refusing to save ends the reopening with nothing stored, which the count after it
    // confirms.
    ScriptedMessages dentro;
    dentro.expectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    ed.B_SairClick(ed.B_Sair);
    EXPECT_EQ(dentro.verify(), QString());
  });
  lista->B_ReaberturaClick(lista->B_Reabertura);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'R3-1'")), QStringLiteral("0"));
}

// The approval record: previewed (GeraArquivo 0) with the title's data; no title: the message when
// previewing, nothing when storing; stored twice, one row holds the last PDF, committed, and the
// file written on the way is gone.
TEST_F(Receber, RelatorioDeAprovacaoGuardadoUmaVez) {
  criaLista();
  {
    zorda::printing::ScriptedPrintDialogs dialogos;
    // The last argument chooses between previewing, 0, and storing the document, 1.
    lista->GeraRelatorio(1, QDate::currentDate(), 0);
    ASSERT_EQ(dialogos.reportPreviews.size(), 1);
    const QStringList textos = dialogos.reportPreviews.at(0)->pages.at(0).texts();
    for (const char* t : {"Título a Receber Manual", "Chave", "Número", "R1", "Vencimento Original", "%        Até", "Valor Atualizado",
                          "Observação", "Emissão:"})
      EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Usuário: ") + zorda::framework::RetornaUsuario()));
    // Two calls for a title that does not exist, but one message expected: the preview says that
    // there is nothing to print, and storing stays silent.
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Não Existe dados para ser impresso."));
    lista->GeraRelatorio(99, QDate::currentDate(), 0);
    lista->GeraRelatorio(99, QDate::currentDate(), 1);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(dialogos.reportPreviews.size(), 1);
  }
  // Stored twice in a row to show that the second replaces the first; a title sent for approval
  // again must not collect records.
  lista->GeraRelatorio(1, QDate::currentDate(), 1);
  lista->GeraRelatorio(1, QDate::currentDate(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER_ANEXO WHERE SEQUENCIAL_TITULO_RECEBER = 1")), QStringLiteral("1"));
  const QString nome = valor(QStringLiteral("SELECT NOME_RELATORIO FROM ZORDA_FIN.TITULO_RECEBER_ANEXO"));
  // The name starts with the title's key, so it can be told whose document it is.
  EXPECT_TRUE(nome.startsWith(QStringLiteral("TR1_")) && nome.endsWith(QStringLiteral(".PDF"))) << nome.toStdString();
  // The first four bytes mark a PDF, which shows that the document itself was stored and not its
  // name or an empty value.
  EXPECT_EQ(valor(QStringLiteral("SELECT DBMS_LOB.SUBSTR(RELATORIO_APROVACAO, 4, 1) FROM ZORDA_FIN.TITULO_RECEBER_ANEXO")).left(4),
            QStringLiteral("%PDF"));
  // The document passes through the private temporary directory under a name ending in the stored
  // one, hence the leading wildcard.
  const QStringList restos = QDir(zorda::framework::PastaTemporariaPrivada()).entryList({QStringLiteral("*") + nome});
  EXPECT_TRUE(restos.isEmpty()) << restos.join(u',').toStdString();
}

// The grid as the user works it: a header click sorts by the query (Shift adds a column, a second
// click turns it descending, the check column does not sort); a tick in the check column posts without
// the rules; the "Gerado" cell of a title without boleto and with inconsistencies opens them.
TEST_F(Receber, GradeOrdenaMarcaEMostraInconsistencias) {
  // With this account an ordinary post of title 1 would be refused, so a tick that goes through
  // shows that the rules were left out.
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_EMPENHO = 400 WHERE SEQUENCIAL_TITULO_RECEBER = 1");  // would fail the account check
  criaLista();
  abre(0, 0);
  TDBGrid* g = lista->view_TituloReceber;
  // Finds a column by its field, so the test does not depend on the order of the columns. An
  // unknown field gives -1, which no column has.
  auto coluna = [&](const char* campo) {
    for (size_t i = 0; i < g->Columns.size(); ++i)
      if (g->Columns[i].FieldName == QLatin1String(campo))
        return int(i);
    return -1;
  };
  // A click alone makes the column the only one sorted by, and the second argument of
  // tituloClicado stands for Shift, which adds to the sort. Clicking an added column again turns
  // its direction, so CHAVE ends descending.
  g->OnTitleClick(g, coluna("DATA_VENCIMENTO"));
  EXPECT_EQ(lista->ordenacao(), QStringLiteral("DATA_VENCIMENTO ASC"));
  lista->tituloClicado(coluna("CHAVE"), true);
  lista->tituloClicado(coluna("CHAVE"), true);
  EXPECT_EQ(lista->ordenacao(), QStringLiteral("DATA_VENCIMENTO ASC,CHAVE DESC "));
  EXPECT_EQ(chaves(), (L{1, 2, 3, 4}));
  QList<int> ordem;
  for (lista->Q_Titulo_Receber.first(); !lista->Q_Titulo_Receber.eof(); lista->Q_Titulo_Receber.next())
    ordem << lista->Q_Titulo_Receber.fieldByName(QStringLiteral("CHAVE")).asInteger();
  EXPECT_EQ(ordem, (L{4, 2, 3, 1}));
  // A click on the check column changes nothing, since the mark lives in the list and is no field
  // the query could sort by.
  lista->tituloClicado(coluna("check"), false);
  EXPECT_EQ(lista->ordenacao(), QStringLiteral("DATA_VENCIMENTO ASC,CHAVE DESC "));
  lista->tituloClicado(coluna("VALOR"), false);
  EXPECT_EQ(lista->ordenacao(), QStringLiteral("VALOR ASC"));
  // With every row loaded the view shows the sort too.
  lista->ToggleSwitchFiltros->setChecked(true);
  // In this mode the arrow appears on the sorted column, and it goes when the mode is left, though
  // the sort itself stays with the query.
  lista->aplicaModoGrade();
  EXPECT_EQ(g->sortOrder(coluna("VALOR")), TSortOrder::soAscending);
  lista->ToggleSwitchFiltros->setChecked(false);
  lista->aplicaModoGrade();
  EXPECT_EQ(g->sortOrder(coluna("VALOR")), TSortOrder::soNone);
  // A tick in the grid: posted at once, no check of the title's rules.
  {
    ScriptedMessages msgs;
    // The grid works by row and the query by record, so the title is located first and its record
    // number turned into the row to click.
    const int linha = g->rowOfRecNo(lista->Q_Titulo_Receber.locate(QStringLiteral("CHAVE"), 1) ? lista->Q_Titulo_Receber.recNo() : 1);
    g->toggleCheck(linha, coluna("check"));
    // Back in browse state without a further step: the tick was posted on the spot and does not
    // wait for the user to leave the row.
    EXPECT_EQ(lista->Q_Titulo_Receber.state(), DataSetState::Browse);
    EXPECT_EQ(lista->Q_Titulo_Receber.fieldByName(QStringLiteral("check")).asInteger(), 1);
    EXPECT_TRUE(msgs.messages.isEmpty());
  }
  // Inconsistencies of title 2, which has no boleto.
  lista->InsereInconsistencia(2, QStringLiteral("Primeira: sem conta"));
  // The list is opened again after this, since whether a title has inconsistencies is read with
  // its row.
  lista->InsereInconsistencia(2, QStringLiteral("Segunda: sem CEP"));
  abre(0, 0);
  ASSERT_TRUE(lista->Q_Titulo_Receber.locate(QStringLiteral("CHAVE"), 2));
  const int linha2 = g->rowOfRecNo(lista->Q_Titulo_Receber.recNo());
  // Titles 1 and 2 both lack a boleto. Just 2 has something to show, so just its cell gets the
  // button.
  EXPECT_TRUE(g->cellHasButton(linha2, coluna("GERADO")));
  ASSERT_TRUE(lista->Q_Titulo_Receber.locate(QStringLiteral("CHAVE"), 1));
  EXPECT_FALSE(g->cellHasButton(g->rowOfRecNo(lista->Q_Titulo_Receber.recNo()), coluna("GERADO")));
  ScriptedMessages msgs;
  QStringList linhas;
  msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Inconsistencias"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Titulo_Receber_Inconsistencias&>(f);
    EXPECT_EQ(d.Caption(), QString::fromUtf8("Detalhes Inconsistência"));
    for (d.Q_Inconsistencia.first(); !d.Q_Inconsistencia.eof(); d.Q_Inconsistencia.next())
      linhas << d.Q_Inconsistencia.fieldByName(QStringLiteral("MENSAGEM")).asString();
    // Only the message shows, odd rows grey and even rows white.
    auto* m = d.cxGridInconsistencia->model();
    EXPECT_EQ(m->columnCount(), 1);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Inconsistência"));
    // Rows of the model count from zero: index 0, the first line the user sees, is white, and
    // index 1 is grey.
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0xF1, 0xF0, 0xED));
  });
  g->clickCellButton(linha2, coluna("GERADO"));
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(linhas, (QStringList{QStringLiteral("Primeira: sem conta"), QStringLiteral("Segunda: sem CEP")}));
}

// The instalment number cut at the separator: the prefix, the instalment (1 when empty) and the
// suffix, "/" read as "-".
TEST(GerarParcelas, DivideONumero) {
  struct Caso {
    const char *numero, *separador, *prefixo, *parcela, *sufixo;
  };
  // The slash counts as the dash, so "1234/2" and "1234-2" split alike. A number without a
  // separator is all instalment and has no prefix, and one that ends in the separator starts at 1.
  // An empty separator falls back to the dash, and blanks around the instalment are dropped.
  const Caso casos[] = {
      {"1234-2", "-", "1234", "2", ""},  {"1234/2", "-", "1234", "2", ""}, {"A-1-X", "-", "A", "1", "X"},
      {"NF77", "-", "", "NF77", ""},     {"1234-", "-", "1234", "1", ""},  {"1234/ 3 ", ".", "1234", "3", ""},
      {"55-2", "", "55", "2", ""},
  };
  for (const Caso& c : casos) {
    const PartesNumeroTitulo p = divideNumeroTitulo(QLatin1String(c.numero), QLatin1String(c.separador));
    EXPECT_EQ(p.prefixo, QLatin1String(c.prefixo)) << c.numero;
    EXPECT_EQ(p.parcela, QLatin1String(c.parcela)) << c.numero;
    EXPECT_EQ(p.sufixo, QLatin1String(c.sufixo)) << c.numero;
  }
}

// "G&erar Parcelas": 3 instalments 30 days apart from 10/01/2027 (09/02, 11/03, 10/04), numbered after
// 1234-2, each with the title's value, committed, their keys under 33; a second run stops at the
// duplicate number with its warning; No creates nothing; "Fixo" keeps the original due date and a
// number that is no instalment starts at 1.
TEST_F(Editor, GerarParcelasNumeraECopia) {
  titulo(5, {QStringLiteral("NUMERO_TITULO='1234-2'"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL=DATE '2027-01-10'"),
             QStringLiteral("VALOR=250")});
  titulo(6, {QStringLiteral("NUMERO_TITULO='A-X'"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL=DATE '2027-01-10'")});
  // Opens the editor on a title, runs the instalment dialog from it and checks the questions in
  // order. regra is the position in the radio group, 0 for a fixed due date and 1 for an interval;
  // depois lists the messages expected after the confirmation.
  auto gera = [&](int chave, const char* parcelas, int regra, bool sim, std::vector<std::pair<TMsgDlgType, QString>> depois) {
    mostra(chave, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      ScriptedMessages msgs;
      msgs.expectModal(QStringLiteral("TF_GerarParcelasContasReceber"), [&](TForm& f) {
        auto& d = dynamic_cast<TF_GerarParcelasContasReceber&>(f);
        // Before anything is typed the dialog must offer one instalment, the interval rule and the
        // title's own due date.
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("1"));
        EXPECT_EQ(d.AdrockRadioGroup1->ItemIndex(), 1);
        EXPECT_EQ(d.Label3->text(), QStringLiteral("10/01/2027"));
        d.Edit1->setText(QLatin1String(parcelas));
        d.AdrockRadioGroup1->setItemIndex(regra);
        // Setting the position does not stand for the user's click, so the handler that adapts the
        // dialog to the rule is called as well.
        d.AdrockRadioGroup1Click();
        // The dialog's questions are answered by a script of their own, because the outer one is
        // busy with the modal at that moment.
        ScriptedMessages dentro;
        dentro.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a criação das parcelas?"), sim ? mrYes : mrNo);
        for (auto& [tipo, texto] : depois)
          dentro.expectMessage(tipo, texto);
        d.B_OKClick(d.B_OK);
        EXPECT_EQ(dentro.verify(), QString());
        // The dialog is closed by the handler whatever the outcome, as a run that was refused or
        // stopped may leave it open.
        d.setModalResult(mrCancel);
      });
      ed.b_parcelaClick(ed.b_parcela);
      EXPECT_EQ(msgs.verify(), QString());
    });
  };
  const QString sucesso = QStringLiteral("Parcelas geradas com sucesso !");
  gera(5, "3", 1, true, {{TMsgDlgType::mtWarning, sucesso}});
  // The instalments as committed, by key: number, due date, original due date, value.
  auto parcelas = [&] {
    // A second connection sees committed rows alone, so the instalments found by it did not depend
    // on the editor's transaction. Keys above 6 leave out the titles made by the test itself.
    zorda::data::Connection outra(QStringLiteral("OUTRA"), QStringLiteral("outra"));
    outra.setParams({QStringLiteral("SERVER NAME=") + path});
    outra.open();
    zorda::data::Query q(&outra);
    q.sql().setText(QStringLiteral("SELECT NUMERO_TITULO || ' ' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM') || ' ' || TO_CHAR(DATA_VENCIMENTO_ORIGINAL, 'DD/MM')"
                                   " || ' ' || VALOR FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 6 ORDER BY SEQUENCIAL_TITULO_RECEBER"));
    q.open();
    QStringList out;
    for (; !q.eof(); q.next())
      out << q.field(0).asString();
    return out.join(u';');
  };
  EXPECT_EQ(parcelas(), QStringLiteral("1234-03 09/02 09/02 250;1234-04 11/03 11/03 250;1234-05 10/04 10/04 250"));
  // One entry for each instalment. These are the keys that the list ties to the invoice when it is
  // freed, as ChaveTrintaETresAmarraParcelasANota shows.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 33")), QStringLiteral("3"));
  // The same again: instalment 3 exists already.
  gera(5, "2", 1, true,
       {{TMsgDlgType::mtWarning, QString::fromUtf8("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão,"
                                                   " espécie e empresa!")}});
  gera(5, "2", 1, false, {});
  // Six titles and three instalments make nine: neither the run stopped by the duplicate nor the
  // one answered with No has added any.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER")), QStringLiteral("9"));
  gera(6, "2", 0, true, {{TMsgDlgType::mtWarning, sucesso}});
  // The first three pieces are those of the earlier run. "X" is no number, so the count starts at
  // 1, and under the fixed rule both instalments keep the same due date.
  EXPECT_EQ(parcelas().section(u';', 3), QStringLiteral("A-01 10/01 10/01 100;A-02 10/01 10/01 100"));
}

// A run stopped by an existing number hands back the last instalment it created (none: 0), so the
// editor goes on showing a title that exists; days that are no number fail after the question.
TEST_F(Editor, GerarParcelasParadaDevolveAUltimaCriada) {
  titulo(5, {QStringLiteral("NUMERO_TITULO='1234-2'"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL=DATE '2027-01-10'")});
  // The duplicate rule compares number, customer, issue date, species and company, so the blocking
  // title copies the issue date of title 5; the other fields agree by default.
  titulo(6, {QStringLiteral("NUMERO_TITULO='1234-04'"), QStringLiteral("DATA_EMISSAO=(SELECT DATA_EMISSAO FROM ZORDA_FIN.TITULO_RECEBER"
                                                                        " WHERE SEQUENCIAL_TITULO_RECEBER = 5)")});
  const QString duplicado = QString::fromUtf8(
      "Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie e empresa!");
  auto gera = [&](const char* parcelas, const char* prazo, std::vector<std::pair<TMsgDlgType, QString>> depois, bool falha) {
    // Both results start at -1, which neither a run without instalments, 0, nor a real key can be,
    // so a dialog that never opened would not pass.
    double novo = -1;
    int chaveMostrada = -1;
    mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      ScriptedMessages msgs;
      msgs.expectModal(QStringLiteral("TF_GerarParcelasContasReceber"), [&](TForm& f) {
        auto& d = dynamic_cast<TF_GerarParcelasContasReceber&>(f);
        d.Edit1->setText(QLatin1String(parcelas));
        d.Edit2->setText(QLatin1String(prazo));
        ScriptedMessages dentro;
        dentro.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a criação das parcelas?"), mrYes);
        for (auto& [tipo, texto] : depois)
          dentro.expectMessage(tipo, texto);
        // The conversion error of the days leaves the handler as an exception, whereas a duplicate
        // number ends in a message and a normal return.
        if (falha)
          EXPECT_ANY_THROW(d.B_OKClick(d.B_OK));
        else
          d.B_OKClick(d.B_OK);
        EXPECT_EQ(dentro.verify(), QString());
        // The dialog hands back its last instalment here, and the editor moves to it once the
        // dialog has closed, which is why the title shown is read after b_parcelaClick.
        novo = d.v_new_sequencial;
        d.setModalResult(mrCancel);
      });
      ed.b_parcelaClick(ed.b_parcela);
      EXPECT_EQ(msgs.verify(), QString());
      chaveMostrada = lista->Q_Titulo_Receber.isEmpty() ? 0 : lista->Q_Titulo_Receber.fieldByName(QStringLiteral("CHAVE")).asInteger();
    });
    return std::make_pair(novo, chaveMostrada);
  };
  const QString antes = committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER"));
  // Days that are no number: asked first, then the conversion error; nothing created.
  EXPECT_EQ(gera("2", "trinta", {}, true).first, 0);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER")), antes);
  // 1234-03 is created, 1234-04 exists: the run stops on it and hands back 1234-03.
  const double terceira = committed(QStringLiteral("SELECT NVL(MAX(SEQUENCIAL_TITULO_RECEBER), 0) FROM ZORDA_FIN.TITULO_RECEBER")).toDouble();
  // Counting from 1234-2, the first of three is 1234-03 and goes in, and the second meets the
  // existing 1234-04. The run keeps what it has and stops; the third is not tried.
  const auto [novo, mostrada] = gera("3", "30", {{TMsgDlgType::mtWarning, duplicado}}, false);
  const QString criada = committed(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '1234-03'"));
  ASSERT_FALSE(criada.isEmpty());
  EXPECT_GT(criada.toDouble(), terceira);
  EXPECT_EQ(novo, criada.toDouble());
  EXPECT_EQ(mostrada, criada.toInt());
  // Again: 1234-03 exists now, nothing is created and the editor stays on its title.
  const auto [nada, mesma] = gera("1", "30", {{TMsgDlgType::mtWarning, duplicado}}, false);
  // Zero means that no instalment was created, and the editor must take it as staying where it is
  // rather than as a key to open.
  EXPECT_EQ(nada, 0);
  EXPECT_EQ(mesma, 5);
}

// Under the goods-return wizard the instalments stay in its transaction: nothing committed, all
// undone with it.
TEST_F(Editor, GerarParcelasNaDevolucaoNaoComita) {
  titulo(5, {QStringLiteral("NUMERO_TITULO='77-1'"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL=DATE '2027-01-10'")});
  const QString antes = committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER"));
  // The dialog is used without the editor, so the test fills in what it needs to know about title
  // 5: the fields below decide the duplicate check and the data of the copies.
  auto* d = zorda::ui::create<TF_GerarParcelasContasReceber>(&app);
  d->devolucao = true;
  d->chave = 5;
  d->empresa = scalar(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 5")).toDouble();
  d->especie = scalar(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 5")).toDouble();
  d->cliente = scalar(QStringLiteral("SELECT CODIGO_CLIENTE FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 5")).toDouble();
  d->emissao = QDate(2027, 1, 1);
  d->numeroTitulo = QStringLiteral("77-1");
  d->vencimentoOriginal = QDate(2027, 1, 10);
  d->Edit1->setText(QStringLiteral("2"));
  d->AdrockRadioGroup1->setItemIndex(0);
  d->AdrockRadioGroup1Click();
  // Opened by the test in the place of the wizard. With devolucao set, the dialog must work inside
  // it and leave it open.
  host.startTransaction();
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma a criação das parcelas?"), mrYes);
    msgs.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Parcelas geradas com sucesso !"));
    d->B_OKClick(d->B_OK);
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_TRUE(host.inTransaction());
  // After 77-1 the two instalments are numbered 02 and 03. The host's connection sees them, the
  // committed count is unchanged, and the rollback takes both away.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO IN ('77-02', '77-03')")), QStringLiteral("2"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER")), antes);
  host.rollback();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO IN ('77-02', '77-03')")), QStringLiteral("0"));
  d->Free();
}

// The tabs that show what surrounds a title, as the user finds them on opening the editor and
// on choosing a tab.
class Abas : public Editor {
 protected:
  // Turns a query into rows of texts so that a whole grid compares at once. Nulls show up as
  // whatever the field gives as text, mostly an empty one. The cursor ends past the last row, so
  // position it again before relying on a current one.
  static QList<QStringList> linhas(zorda::data::Query& q, const QStringList& campos) {
    QList<QStringList> out;
    for (q.first(); !q.eof(); q.next()) {
      QStringList l;
      for (const QString& c : campos)
        l << q.fieldByName(c).asString();
      out << l;
    }
    return out;
  }
  static void escolhe(TF_Titulo_Receber_Novo_Detalhe& ed, TTabSheet* aba) {
    // A change of tab is what makes the editor read that tab's data. Choosing the tab that is
    // already open would change nothing, so a test that needs the data read again goes through
    // another tab first.
    ed.PageControl1->setCurrentIndex(ed.PageControl1->indexOf(aba));  // as the user's click
  }
};

TEST_F(Abas, HistoricoDeRecebimentoDasCincoOrigens) {
  // The settled title without receipts: one "BAI" line with its settlement data.
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 100, USUARIO_BAIXA = 'CAIXA1', CODIGO_TIPO_BAIXA = 1"
       " WHERE SEQUENCIAL_TITULO_RECEBER = 3");
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (1, 'Baixa Banco', 'B')");
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (2, 'Cheque Pre', 'C')");
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO) VALUES (3, 'Fatura', 'D')");
  mostra(3, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    // The single line takes its date, user and type from the title itself, because no receipt
    // exists to take them from.
    EXPECT_EQ(linhas(ed.Q_Baixa, {"ESPECIE", "DOCUMENTO", "TIPO_BAIXA", "DESCRICAO_BAIXA", "USUARIO", "VALOR", "VALOR_LIQUIDO", "SITUACAO",
                                  "DESCRICAO_ORIGEM_LANCAMENTO", "CIFRA"}),
              (QList<QStringList>{{"BAI", "R3", "1", "Baixa Banco", "CAIXA1", "100", "100", QString::fromUtf8("Aprovação"), "Receber", "R$"}}));
  });
  // Title 1 received by a bank movement, a cheque, an invoice settlement entered here and one from
  // payables, and an invoice settlement awaiting approval (one approved is not listed).
  exec("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO, DATA,"
       " CODIGO_ESPECIE_MOVIMENTO) VALUES (900, 71, 'DOC9', DATE '2026-12-02', 'DEP')");
  // The net value follows from the parts: 10 plus the two increases of 1 less the discount of 0.5
  // is 11.5. The receipt is dated a day before the bank movement, and the settlement date shown is
  // the movement's.
  exec("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DATA, MOEDA_RECEBIMENTO, USUARIO) VALUES (900, 1, 1, 10, 11.5, 1, 1, 0.5,"
       " DATE '2026-12-01', 1, 'BANCO1')");
  exec("INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, NUMERO_CHEQUE, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA)"
       " VALUES (77, 77, '000123', 341, '5678', '998')");
  exec("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA,"
       " VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (5, 1, 2, 20, 20, DATE '2026-12-03')");
  exec("INSERT INTO ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)"
       " VALUES (1, 5, 77)");
  // The cheque's line gets its transaction, 4400, by way of these two tables; the receipt by
  // cheque itself names none.
  exec("INSERT INTO ZORDA_FIN.TRANSACAO_TIPO_BAIXA (ID_TRANSACAO_TIPO_BAIXA, ID_TRANSACAO_LIQUIDACAO, CODIGO_TIPO_BAIXA) VALUES (1, 4400, 2)");
  exec("INSERT INTO ZORDA_FIN.TRANSACAO_BAIXAS_EFETUADAS (ID_TRANSACAO_BAIXAS_EFETUADAS, ID_TRANSACAO_TIPO_BAIXA, SEQUENCIAL_CHEQUE_PRE)"
       " VALUES (1, 1, 77)");
  exec("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, DATA, ID_TRANSACAO_LIQUIDACAO, NUMERO_FATURA, OBSERVACAO) VALUES (1, 1, 3, 5, 5, DATE '2026-12-04', 3300, 'FT-1', 'Acerto')");
  exec("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, DATA, ORIGEM_LANCAMENTO) VALUES (2, 1, 3, 6, 6, DATE '2026-12-05', 'LTP')");
  // Of the two settlements in the approval table, the one in state P is listed as waiting. The
  // approved one is left out: its lasting form is a row among the ordinary settlements, and
  // showing both would count it twice.
  exec("INSERT INTO ZORDA_GER.RECEBIMENTO_FATURA_WF (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, DATA, SITUACAO) VALUES (1, 1, 3, 7, 7, DATE '2026-12-06', 'P')");
  exec("INSERT INTO ZORDA_GER.RECEBIMENTO_FATURA_WF (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, DATA, SITUACAO) VALUES (2, 1, 3, 8, 8, DATE '2026-12-07', 'A')");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    // Each source fills the same columns in its own way: bank, branch and account come from the
    // movement's account or from the cheque, and are 0 or empty for an invoice settlement. The
    // entry made from payables is told apart by its origin, "Pagar".
    EXPECT_EQ(linhas(ed.Q_Baixa, {"ESPECIE", "DOCUMENTO", "BANCO", "AGENCIA", "CONTA", "DATA_LIQUIDACAO", "ACRESCIMOS", "DESCONTOS",
                                  "VALOR_LIQUIDO", "SITUACAO", "DESCRICAO_ORIGEM_LANCAMENTO", "ID_TRANSACAO_LIQUIDACAO", "NUMERO_FATURA",
                                  "OBSERVACAO"}),
              (QList<QStringList>{
                  {"DEP", "DOC9", "237", "1234", "7100", "02/12/2026", "2", "0,5", "11,5", QString::fromUtf8("Aprovação"), "Receber", "", " ", " "},
                  {"PRE", "000123", "341", "5678", "998", "", "0", "0", "20", QString::fromUtf8("Aprovação"), "Receber", "4400", " ", " "},
                  {"FAT", "R1", "0", "", "0", "", "0", "0", "5", QString::fromUtf8("Aprovação"), "Receber", "3300", "FT-1", "Acerto"},
                  {"FAT", "R1", "0", "", "0", "", "0", "0", "6", QString::fromUtf8("Aprovação"), "Pagar", "3300", " ", " "},
                  {"FAT", "R1", "0", "", "0", "", "0", "0", "7", QString::fromUtf8("Aguardando Aprovação"), "Receber", "3300", " ", " "}}));
    EXPECT_EQ(ed.DBGrid_Baixa->column(0)->Title, QStringLiteral("Recebimento"));
  });
}

TEST_F(Abas, NegociacaoSoComBorderoECarteiraAtual) {
  exec("INSERT INTO ZORDA_FIN.CARTEIRA (CODIGO_CARTEIRA, DESCRICAO) VALUES (4, 'Descontada')");
  exec("INSERT INTO ZORDA_FIN.FACTORING (CODIGO_FACTORING, RAZAO_SOCIAL) VALUES (8, 'Fomento Sul')");
  exec("INSERT INTO ZORDA_FIN.PRODUTO_FINANCEIRO (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (5, 'Desconto de Duplicatas')");
  exec("INSERT INTO ZORDA_FIN.BORDERO (SEQUENCIAL_BORDERO, CODIGO_FACTORING, TAXA, DATA, CUSTO_REGISTRO, SEQUENCIAL_CONTA_CORRENTE,"
       " ID_PRODUTO_FINANCEIRO, VALOR_BRUTO, VALOR_JUROS) VALUES (60, 8, 2.5, DATE '2026-12-10', 1234.5, 71, 5, 200, 3)");
  // This bordero has a bank and an associated company at once, the case in which neither of the
  // two options may be ticked.
  exec("INSERT INTO ZORDA_FIN.BORDERO (SEQUENCIAL_BORDERO, CODIGO_BANCO, CODIGO_EMPRESA_COLIGADA) VALUES (61, 237, 2)");
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = 60, CODIGO_CARTEIRA = 4, RETORNADO_CARTEIRA_COBRANCA = 1"
       " WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2)");
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = 60 WHERE SEQUENCIAL_TITULO_RECEBER = 3");  // no portfolio
  exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET SEQUENCIAL_BORDERO = 61, CODIGO_CARTEIRA = 4 WHERE SEQUENCIAL_TITULO_RECEBER = 4");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_TRUE(ed.tsNegociacao->TabVisible());
    EXPECT_EQ(ed.DBTextCarteira->text(), QStringLiteral("4 Descontada"));
    // Titles 1, 2 and 3 are on bordero 60. The count includes title 3 even though its own tab
    // stays hidden for want of a portfolio.
    EXPECT_EQ(ed.DBTextQuantidadeTitulos->text(), QStringLiteral("3"));
    EXPECT_EQ(ed.DBTextFactoring->text(), QStringLiteral("8 Fomento Sul"));
    EXPECT_EQ(ed.DBTextContaBordero->text(), QString::fromUtf8("Agência: 1234 Bradesco Cobranca"));
    EXPECT_EQ(ed.DBTextProdutoFinanceiro->text(), QStringLiteral("5 - Desconto de Duplicatas"));
    EXPECT_EQ(ed.DBTextCustoRegistro->text(), QStringLiteral("1.234,50"));
    // The bordero was inserted without a tariff, and the empty amount is shown as 0,00, while a
    // missing bank leaves its text empty.
    EXPECT_EQ(ed.DBTextTarifa->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(ed.DBTextBancoBordero->text().isEmpty());
    EXPECT_FALSE(ed.rbBanco->Checked());
    EXPECT_TRUE(ed.rbFactoring->Checked());
    EXPECT_TRUE(ed.cbRetornadoCarteira->Checked());
  });
  mostra(3, [&](TF_Titulo_Receber_Novo_Detalhe& ed) { EXPECT_FALSE(ed.tsNegociacao->TabVisible()); });
  // This test creates no title 5, so the editor has an empty row before it; the tab must be hidden
  // and not keep what it showed for title 1.
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) { EXPECT_FALSE(ed.tsNegociacao->TabVisible()); });
  // A bordero of an associated company: neither counterpart is ticked.
  mostra(4, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_TRUE(ed.tsNegociacao->TabVisible());
    EXPECT_FALSE(ed.rbBanco->Checked());
    EXPECT_FALSE(ed.rbFactoring->Checked());
    EXPECT_FALSE(ed.cbRetornadoCarteira->Checked());
  });
}

TEST_F(Abas, ConversaoDeTituloNosDoisPapeis) {
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (9, 'Conversao', 'V', 1)");
  for (int t : {5, 6, 7, 8})
    titulo(t);
  // Title 1 plays both parts: in conversion 11 it is the result of 5 and 6, and in 12 it is the
  // source of 7 and 8.
  exec("INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_CLIENTE) VALUES (11, 10)");
  exec("INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_CLIENTE) VALUES (12, 10)");
  // Titles 5 and 6 were converted into title 1; title 1 was then converted into 7 and 8.
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 11, 5)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (2, 11, 6)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (3, 11, 1)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (4, 12, 1)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (5, 12, 7)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (6, 12, 8)");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsConversao);
    // The conversions of the title are first noted under key 50 of the work table, and both grids
    // read from that list.
    EXPECT_EQ(ve(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 50")).toString(),
              QStringLiteral("11,12"));
    // All sources of both conversions are shown, title 1 among them, so the footer adds up three
    // values of 100. On the other side title 1 is left out and the footer shows 200.
    EXPECT_EQ(linhas(ed.Q_ConversaoOrigem, {"SEQUENCIAL_TITULO_ORIGEM", "NUMERO_TITULO", "DESCRICAO_INDICE"}),
              (QList<QStringList>{{"1", "R1", "Real"}, {"5", "R5", "Real"}, {"6", "R6", "Real"}}));
    EXPECT_EQ(linhas(ed.Q_ConversaoDestino, {"SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO"}),
              (QList<QStringList>{{"7", "R7"}, {"8", "R8"}}));
    EXPECT_EQ(ed.DBGrid_ConversaoOrigem->footerTextOf(QStringLiteral("VALOR")), QStringLiteral("300,00"));
    EXPECT_EQ(ed.DBGrid_ConversaoDestino->footerTextOf(QStringLiteral("VALOR")), QStringLiteral("200,00"));
  });
  // A title in no conversion: nothing on either grid, key 50 emptied.
  mostra(2, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsConversao);
    // Title 2 is opened after title 1 in the same session, so entries left under key 50 would
    // bring the other title's conversions onto its grids.
    EXPECT_EQ(ve(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 50")).toInt(), 0);
    EXPECT_TRUE(ed.Q_ConversaoOrigem.isEmpty());
    EXPECT_TRUE(ed.Q_ConversaoDestino.isEmpty());
  });
}

TEST_F(Abas, ComissaoTransferidaECancelamentos) {
  for (int t : {7, 8})
    titulo(t);
  // The commission is passed on by the type of settlement: this one has the value 2 for its
  // reversal, and title 1 is converted with it. The panel then names the resulting titles as those
  // that carry the commission.
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, GERAR_ESTORNO_COMISSAO) VALUES (9, 'Conversao', 'V', 1, 2)");
  exec("INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_CLIENTE) VALUES (12, 10)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, TIPO_BAIXA)"
       " VALUES (4, 12, 1, 9)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (5, 12, 7)");
  exec("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (6, 12, 8)");
  exec("INSERT INTO ZORDA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE (ID_CONTA_CORRENTE_AGENTE, SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
       " VALOR_BASE, VALOR_COMISSAO) VALUES (31, 1, 1, 100, 3)");
  exec("INSERT INTO ZORDA_FIN.V_CANCELAMENTO_TIT_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, USUARIO, VALOR)"
       " VALUES (1, 'R1', 'CAIXA1', 40)");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    // These columns are found by the headings the query gives them, accents included, hence the
    // conversion from UTF-8.
    EXPECT_EQ(linhas(ed.Q_Comissao, {QString::fromUtf8("Conta Corrente Agente"), QString::fromUtf8("Comissão")}),
              (QList<QStringList>{{"31", "3"}}));
    EXPECT_EQ(linhas(ed.Q_Cancelamento, {"USUARIO", "VALOR"}), (QList<QStringList>{{"CAIXA1", "40"}}));
    EXPECT_EQ(ed.DBGrid_Cancelamento->column(0)->Title, QStringLiteral("Cancelamento"));  // the title number is hidden
    escolhe(ed, ed.tsComissao);
    // The panel is opened and closed through its maximum height, 0 being closed, so its visible
    // flag would not tell the state.
    EXPECT_GT(ed.pnlComissaoTransferida->maximumHeight(), 0);
    EXPECT_EQ(ed.lblComissaoTransferida->Caption(), QStringLiteral("R7, chave 7\rR8, chave 8\r"));
    // Leaving the tab collapses the panel again.
    escolhe(ed, ed.tsDocumento);
    EXPECT_EQ(ed.pnlComissaoTransferida->maximumHeight(), 0);
  });
  // Without a conversion that hands the commission on the panel stays collapsed and empty.
  mostra(2, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsComissao);
    EXPECT_EQ(ed.pnlComissaoTransferida->maximumHeight(), 0);
    EXPECT_EQ(ed.lblComissaoTransferida->Caption(), QString());
    EXPECT_TRUE(ed.Q_Comissao.isEmpty());
  });
}

TEST_F(Abas, BotoesDoBoletoPelaEspecieEOrigem) {
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (81, 'Cobranca', 'CO')");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (82, 'Carteira', 'CA')");
  titulo(5, {QStringLiteral("ID_ESPECIE_COBRANCA=81")});
  titulo(6, {QStringLiteral("ID_ESPECIE_COBRANCA=82")});
  titulo(7, {QStringLiteral("ORIGEM='F'"), QStringLiteral("MANUAL=0")});
  struct Caso {
    int titulo;
    const char* calculo;
    bool habilitado;
  };
  // A collection species allows the boleto under either method. A wallet species allows it under
  // METODO_A alone, a billing title needs no species, and title 1, entered by hand and without
  // one, is refused even under METODO_A.
  for (const Caso& c : {Caso{5, "METODO_B", true}, Caso{6, "METODO_B", false}, Caso{6, "METODO_A", true}, Caso{7, "METODO_B", true},
                        Caso{1, "METODO_A", false}}) {
    // Changed between openings of the editor, which must take the method anew every time.
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = '%1'").arg(QString::fromUtf8(c.calculo)));
    mostra(c.titulo, [&](TF_Titulo_Receber_Novo_Detalhe& ed) { EXPECT_EQ(ed.botoesBoletoHabilitados(), c.habilitado) << c.titulo << c.calculo; });
  }
}

TEST_F(Abas, ResumoPorMoedaECotacao) {
  // National title, no foreign currency of the company, no foreign receipt: no foreign lines; the
  // quotation and foreign panels hidden.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = NULL");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_EQ(ed.lblMoedaNacional->Caption(), QStringLiteral("Moeda Nacional (R$) "));
    EXPECT_TRUE(ed.lblLiquidadoE1->isHidden());
    EXPECT_TRUE(ed.lblLiquidadoE2->isHidden());
    EXPECT_TRUE(ed.pnlCotacao->isHidden());
    EXPECT_TRUE(ed.pnlMoedaEstrangeira->isHidden());
  });
  // With the company's foreign currencies both lines show them.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = 2, MOEDA_ESTRANGEIRA2 = 3");
  // Now both configured currencies have a line, in the order of the configuration, though nothing
  // has been received in either.
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_FALSE(ed.lblLiquidadoE1->isHidden());
    EXPECT_EQ(ed.lblLiquidadoE1->Caption(), QStringLiteral("Liquidado (US$) "));
    EXPECT_EQ(ed.lblLiquidadoE2->Caption(), QStringLiteral("Liquidado (EUR) "));
  });
  // A receipt in euros: one line, the currency received. Received in full, the day's quotation goes
  // to 0 on a tab change.
  exec("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (1, 'Banco', 'B', 1)");
  exec("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA) VALUES (900, 71, SYSDATE)");
  exec("INSERT INTO ZORDA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA) VALUES (901, 71, SYSDATE)");
  exec("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, DATA, MOEDA_RECEBIMENTO) VALUES (900, 1, 1, 60, 60, SYSDATE, 1)");
  exec("INSERT INTO ZORDA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, DATA, MOEDA_RECEBIMENTO) VALUES (901, 1, 1, 40, 40, SYSDATE, 3)");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    // The receipt in currency 3 takes the place of the configured pair: the first line shows that
    // currency and the second is hidden. Its hidden label still carries the 40, since currency 3
    // is the company's second.
    EXPECT_EQ(ed.resumo.moedaInternacional1.toInt(), 3);
    EXPECT_FALSE(ed.lblLiquidadoE1->isHidden());
    EXPECT_TRUE(ed.lblLiquidadoE2->isHidden());
    EXPECT_EQ(ed.lblLiquidadoE1->Caption(), QStringLiteral("Liquidado (EUR) "));
    EXPECT_EQ(ed.lblValorLiquidadoN->Caption(), QStringLiteral("60,00"));
    EXPECT_EQ(ed.lblValorLiquidadoE2->Caption(), QStringLiteral("40,00"));  // the company's second currency
    // The national title starts with a rate of 1. The receipts of 60 and 40 cover its 100, so
    // nothing is left to convert, and the change of tab puts the rate at 0.
    EXPECT_EQ(ed.MainTable->fieldByName(QStringLiteral("COTACAO_HOJE")).asFloat(), 1);
    escolhe(ed, ed.tsHistorico);
    EXPECT_EQ(ed.MainTable->fieldByName(QStringLiteral("COTACAO_HOJE")).asFloat(), 0);
  });
}

// A settlement of a title in another currency counts in that currency as its net value over the
// settlement's rate, the decimal quotient shown to the cent: 21.513.215,06 at 5,719697 is
// 3.761.250,824999995… (a binary quotient at fifteen digits read 3.761.250,825 and showed ,83).
TEST_F(Abas, OLiquidadoNaMoedaDoTituloEhOQuocienteDecimal) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = NULL, MOEDA_ESTRANGEIRA2 = NULL");
  titulo(5, {QStringLiteral("CODIGO_INDICE=3"), QStringLiteral("VALOR=21513215.06")});
  exec("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"
       " VALOR_LIQUIDO, VALOR_COTACAO, DATA) VALUES (1, 5, 3, 21513215.06, 21513215.06, 5.719697, DATE '2026-12-04')");
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_EQ(ed.lblLiquidadoEstrangeiro->Caption(), QStringLiteral("3.761.250,82"));
    // The national figure is the net value as it was received; the division by the rate affects
    // the other label alone.
    EXPECT_EQ(ed.lblValorLiquidadoN->Caption(), QStringLiteral("21.513.215,06"));
  });
}

// Three settlements at three rates: the exact sum of the quotients is 6.883,65499999999999999999993…,
// a hair below the half cent, shown ,65 as the database's sum of NUMBER quotients is; quotients cut to
// twenty places each summed to 6.883,655 and showed ,66.
TEST_F(Abas, ASomaDosQuocientesGuardaOsDigitosDoNumber) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET MOEDA_ESTRANGEIRA1 = NULL, MOEDA_ESTRANGEIRA2 = NULL");
  titulo(5, {QStringLiteral("CODIGO_INDICE=3"), QStringLiteral("VALOR=30841.44")});
  // Kept as text so that value and rate arrive in the SQL digit for digit. The net values add up
  // to 30841.44, the value of the title.
  const char* const baixas[][3] = {{"1", "12094.98", "5.335583"}, {"2", "6402.59", "2.824719"}, {"3", "12343.87", "5.252323"}};
  for (const auto& b : baixas)
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA,"
                        " VALOR_BRUTO, VALOR_LIQUIDO, VALOR_COTACAO, DATA) VALUES (%1, 5, 3, %2, %2, %3, DATE '2026-12-04')")
             .arg(QLatin1String(b[0]), QLatin1String(b[1]), QLatin1String(b[2])));
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_EQ(ed.lblLiquidadoEstrangeiro->Caption(), QStringLiteral("6.883,65"));
    EXPECT_EQ(ed.lblValorLiquidadoN->Caption(), QStringLiteral("30.841,44"));
  });
}

TEST_F(Abas, CambioDoTituloFaturadoEOIndiceDoDia) {
  // Title 5 was billed at a rate of its own, 5.5, which goes before the day's 6. Title 6 was
  // billed without one and title 7 was not billed at all, so both take the 6; today's rate is 6
  // for all three.
  titulo(5, {QStringLiteral("ORIGEM='F'"), QStringLiteral("MANUAL=0"), QStringLiteral("CODIGO_INDICE=3"),
             QStringLiteral("VALOR_CAMBIO_FATURAMENTO=5.5")});
  titulo(6, {QStringLiteral("ORIGEM='F'"), QStringLiteral("MANUAL=0"), QStringLiteral("CODIGO_INDICE=3")});
  titulo(7, {QStringLiteral("CODIGO_INDICE=3")});
  for (auto [t, cambio] : std::initializer_list<std::pair<int, double>>{{5, 5.5}, {6, 6}, {7, 6}})
    mostra(t, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      const auto [valorCambio, cotacaoHoje] = ed.cotacao();
      EXPECT_EQ(valorCambio.toDouble(), cambio) << t;
      EXPECT_EQ(cotacaoHoje.toDouble(), 6) << t;
      EXPECT_FALSE(ed.pnlCotacao->isHidden());
    });
}

TEST_F(Abas, SerasaPefinOrigemEBoletos) {
  for (int t : {5, 6})
    titulo(t);
  exec("INSERT INTO ZORDA_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA) VALUES (1, 44)");
  exec("INSERT INTO ZORDA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, ID_SERASA_PEFIN, INDICADOR_TIPO_COMUNICADO, CODIGO_EMPRESA,"
       " NUMERO_TITULO, NUMERO_TITULO_BANCO, VALOR_BOLETO) VALUES (1, 1, 'B', 1, 'PEFIN-1', '00077', 210.5)");
  exec("INSERT INTO ZORDA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, ID_SERASA_PEFIN, INDICADOR_TIPO_COMUNICADO) VALUES (2, 1, 'I')");
  // One notice covers titles 1 and 5, so opening the editor on 5 has to list both as its sources
  // and the notice's boleto once.
  exec("INSERT INTO ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM_DOCUMENTO, ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER)"
       " VALUES (1, 1, 1)");
  exec("INSERT INTO ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM_DOCUMENTO, ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER)"
       " VALUES (2, 1, 5)");
  exec("INSERT INTO ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO (ID_SERASA_PEFIN_ITEM_DOCUMENTO, ID_SERASA_PEFIN_ITEM, SEQUENCIAL_TITULO_RECEBER)"
       " VALUES (3, 2, 6)");
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsSerasa);
    EXPECT_EQ(linhas(ed.Q_OrigemSerasa, {"SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO"}), (QList<QStringList>{{"1", "R1"}, {"5", "R5"}}));
    EXPECT_EQ(linhas(ed.Q_BoletoSerasa, {"NUMERO_TITULO", "NUMERO_TITULO_BANCO", "NUMERO_REMESSA"}),
              (QList<QStringList>{{"PEFIN-1", "00077", "44"}}));
    EXPECT_EQ(ed.DBGrid_BoletoSerasa->footerTextOf(QStringLiteral("VALOR_BOLETO")), QStringLiteral("210,50"));
  });
  // An item that is not a boleto notice shows nothing.
  mostra(6, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsSerasa);
    EXPECT_TRUE(ed.Q_OrigemSerasa.isEmpty());
    EXPECT_TRUE(ed.Q_BoletoSerasa.isEmpty());
  });
}

// "Comentários": read when the tab is entered, newest first, the grid showing the first 200 characters;
// the author changes a comment of 201 characters in the follow-up form and keeps all of it; another
// user's comment can be neither changed nor, without the company's collection right, deleted.
TEST_F(Abas, ComentariosDoAcompanhamento) {
  // One character more than the grid shows. The last one differs, so a comment cut at 200 would be
  // noticed both in the follow-up form and in the database.
  const QString longo = QString(200, u'a') + QStringLiteral("Z");
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA,"
                      " COMENTARIO, USUARIO) VALUES (1, 1, SYSDATE - 2, '%1', USER)").arg(longo));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, DATA_OCORRENCIA,"
                      " COMENTARIO, USUARIO, DATA_PROX_OCORRENCIA) VALUES (2, 1, SYSDATE - 1, 'Cliente promete pagar', 'OUTRO', DATE '2027-01-10')"));
  // Users may delete their own comments and not those of others; the test raises the second
  // setting later on.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, BO_PERMITE_USUARIO_EXCLUIR, BO_PERMITE_OUTROS_EXCLUIR) VALUES (1, '1', '0')"));
  const QString semDireito = QString::fromUtf8(
      "Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" nos Parâmetros de Vendas!");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsComentario);
    EXPECT_EQ(linhas(ed.Q_Comentario, {"ID_COMENTARIO_TITULO_RECEBER", "USUARIO"}).size(), 2);
    ed.Q_Comentario.first();
    // Comment 2 is a day old and comment 1 two days, so the other user's is the current row when
    // the buttons are pressed.
    EXPECT_EQ(ed.Q_Comentario.fieldByName(QStringLiteral("USUARIO")).asString(), u"OUTRO");  // the newest
    EXPECT_EQ(ed.grdComentario->rowText(0, 1), QStringLiteral("Cliente promete pagar"));
    EXPECT_EQ(ed.grdComentario->rowText(1, 1), QString(200, u'a'));
    {
      // Another user's comment: no change, no delete without the right to delete others'.
      ScriptedMessages msgs;
      // The two refusals have separate grounds: changing is a matter of authorship, deleting of
      // the sales parameters. The script expects them in the order of the two clicks.
      msgs.expectMessage(QString::fromUtf8("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
      msgs.expectMessage(semDireito);
      ed.b_Mod_Comentario->click();
      ed.b_Exc_Comentario->click();
      EXPECT_EQ(msgs.verify(), QString());
    }
    // The author's own long comment: opened whole, the date locked until the box is ticked.
    ed.Q_Comentario.next();
    {
      ScriptedMessages msgs;
      msgs.expectModal(QStringLiteral("TF_Acompanhamento_Titulo_Receber"), [&](TForm& f) {
        auto& a = dynamic_cast<TF_Acompanhamento_Titulo_Receber&>(f);
        EXPECT_EQ(a.mmComentario->toPlainText(), longo);
        EXPECT_FALSE(a.cbProximoAcompanhamento->Checked());
        EXPECT_FALSE(a.edtDataProximoAcompanhamento->isEnabled());
        a.cbProximoAcompanhamento->click();
        EXPECT_TRUE(a.edtDataProximoAcompanhamento->isEnabled());
        // The date goes in through the data set to which the form is bound; ticking the box
        // beforehand is what a user has to do to reach the field.
        ed.Q_Comentario.fieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).setValue(QDateTime(QDate(2027, 2, 1), QTime()));
        a.B_Grava->click();
      });
      ed.b_Mod_Comentario->click();
      EXPECT_EQ(msgs.verify(), QString());
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COMENTARIO || '|' || TO_CHAR(DATA_PROX_OCORRENCIA, 'DD/MM/YYYY') FROM ZORDA_FIN.COMENTARIO_TITULO_RECEBER"
                                   " WHERE ID_COMENTARIO_TITULO_RECEBER = 1")),
              longo + QStringLiteral("|01/02/2027"));
    // With the right to delete others' comments, a collection user of the company deletes it.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET BO_PERMITE_OUTROS_EXCLUIR = '1' WHERE CODIGO_EMPRESA = 1"));
    // The setting is not enough by itself: the user must also be registered for collection in that
    // company.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS_USUARIO_COBRANCA (ID_PARAMETROS_USUARIO_COBRANCA, CODIGO_EMPRESA, USUARIO)"
                        " VALUES (1, 1, USER)"));
    // Leaving the tab and coming back reads the comments again with the new rights, and the
    // comment to delete has then to be found anew.
    escolhe(ed, ed.tsDocumento);
    escolhe(ed, ed.tsComentario);
    ASSERT_TRUE(ed.Q_Comentario.locate(QStringLiteral("ID_COMENTARIO_TITULO_RECEBER"), 2));
    {
      ScriptedMessages msgs;
      msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
      ed.b_Exc_Comentario->click();
      EXPECT_EQ(msgs.verify(), QString());
    }
  });
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(ID_COMENTARIO_TITULO_RECEBER, ',') WITHIN GROUP (ORDER BY 1) FROM ZORDA_FIN.COMENTARIO_TITULO_RECEBER")),
            u"1");
}

// A comment another program stored as rich text opens as its text; closed unchanged it is stored as it
// was, and changed by the user it is stored as the text the user sees.
TEST_F(Abas, ComentarioEmRtfMostraOTexto) {
  // In the rich text \'e7 and \'f3 are the letters ç and ó of code page 1252, and \par ends a
  // paragraph. The final \par adds no empty line to the text expected.
  const QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil Tahoma;}}\\viewkind4\\uc1\\pard\\f0\\fs16 "
                                     "Cobran\\'e7a enviada ao cart\\'f3rio.\\par Aguardar retorno.\\par}");
  // Bound as a parameter because the text contains apostrophes, which would end a literal in the
  // statement.
  host.execute(QStringLiteral("INSERT INTO ZORDA_FIN.COMENTARIO_TITULO_RECEBER (ID_COMENTARIO_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER,"
                              " DATA_OCORRENCIA, COMENTARIO, USUARIO) VALUES (1, 1, SYSDATE - 2, :C, USER)"),
               {{QStringLiteral("C"), rtf}});
  const QString texto = QString::fromUtf8("Cobrança enviada ao cartório.\nAguardar retorno.");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsComentario);
    ed.Q_Comentario.first();
    EXPECT_EQ(ed.grdComentario->rowText(0, 1), texto);
    {
      ScriptedMessages msgs;
      msgs.expectModal(QStringLiteral("TF_Acompanhamento_Titulo_Receber"), [&](TForm& f) {
        auto& a = dynamic_cast<TF_Acompanhamento_Titulo_Receber&>(f);
        EXPECT_EQ(a.mmComentario->toPlainText(), texto);
        a.B_Grava->click();
      });
      ed.b_Mod_Comentario->click();
      EXPECT_EQ(msgs.verify(), QString());
    }
    // Saving without a change must not replace the rich text by its plain reading, or the
    // formatting from the other program would be lost by just looking at it.
    EXPECT_EQ(valor(QStringLiteral("SELECT COMENTARIO FROM ZORDA_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = 1")), rtf);
    {
      ScriptedMessages msgs;
      msgs.expectModal(QStringLiteral("TF_Acompanhamento_Titulo_Receber"), [&](TForm& f) {
        auto& a = dynamic_cast<TF_Acompanhamento_Titulo_Receber&>(f);
        // The words are typed as key strokes at the end, like a user's change, for that is what
        // separates this save from the one before.
        a.mmComentario->setFocus();
        a.mmComentario->moveCursor(QTextCursor::End);
        QTest::keyClicks(a.mmComentario, QStringLiteral(" Ok"));
        a.B_Grava->click();
      });
      ed.b_Mod_Comentario->click();
      EXPECT_EQ(msgs.verify(), QString());
    }
  });
  EXPECT_EQ(valor(QStringLiteral("SELECT COMENTARIO FROM ZORDA_FIN.COMENTARIO_TITULO_RECEBER WHERE ID_COMENTARIO_TITULO_RECEBER = 1")),
            texto + QStringLiteral(" Ok"));
}

// Entering "Boleto" applies the buttons' rule: a "Diversos" title without collection species has all
// five disabled; a supplier's authorised title keeps only "Visualiza" and "Envia".
TEST_F(Abas, AbaBoletoAplicaARegraDosBotoes) {
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (81, 'Cobranca', 'CO')");
  titulo(5, {QStringLiteral("ID_ESPECIE_COBRANCA=81")});
  titulo(6, {QStringLiteral("ID_ESPECIE_COBRANCA=81"), QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO='SP-1'")});
  // One character for each button, in the order view, send, new, replace, complement, so 11000
  // reads as the first two enabled.
  auto estados = [](TF_Titulo_Receber_Novo_Detalhe& ed) {
    QString s;
    for (TSpeedButton* b : {ed.btnVisualizaBoleto, ed.btnEnvia, ed.btnNovoBoleto, ed.btnSubstituirBoleto, ed.btnComplementar})
      s += b->isEnabled() ? u'1' : u'0';
    return s;
  };
  // Title 1 has no collection species. Titles 5 and 6 have the same one and differ in the
  // supplier's authorisation code, which therefore accounts for the three buttons lost.
  for (auto [t, esperado] : std::initializer_list<std::pair<int, const char*>>{{1, "00000"}, {5, "11111"}, {6, "11000"}})
    mostra(t, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
      escolhe(ed, ed.tsBoleto);
      EXPECT_EQ(estados(ed), QLatin1String(esperado)) << t;
    });
}

// Leaving the collection species applies the tab rules again: with "Boleto" open, a title moved from a
// collection species ("CO") to a wallet one ("CA") has "Atualizar" and the other boleto buttons
// disabled, and moved back it has them enabled.
TEST_F(Abas, SairDaEspecieDeCobrancaReaplicaOsBotoesDoBoleto) {
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (81, 'Cobranca', 'CO')");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (82, 'Carteira', 'CA')");
  titulo(5, {QStringLiteral("ID_ESPECIE_COBRANCA=81")});
  funcionario({QStringLiteral("VISUALIZAR_TITULO_RECEBER=1"), QStringLiteral("ALTERAR_TITULO='1'")});  // may change the species
  auto estados = [](TF_Titulo_Receber_Novo_Detalhe& ed) {
    QString s;
    for (TSpeedButton* b : {ed.btnVisualizaBoleto, ed.btnEnvia, ed.btnNovoBoleto, ed.btnSubstituirBoleto, ed.btnComplementar})
      s += b->isEnabled() ? u'1' : u'0';
    return s;
  };
  // Typing alone does not leave the field. The focus event is sent by hand because the window is
  // not on screen and focus would not move as it does for a user.
  auto digitaESai = [](TDBEdit* e, const QString& texto) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, texto);
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(e, &saida);
  };
  mostra(5, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    escolhe(ed, ed.tsBoleto);
    EXPECT_EQ(estados(ed), u"11111");
    // Guards the rest of the test: without the right granted above the field would be closed, the
    // typing would do nothing, and the buttons would keep their state for the wrong reason.
    ASSERT_TRUE(editavel(ed.edEspecieCobranca));
    digitaESai(ed.edEspecieCobranca, QStringLiteral("82"));
    // The description proves that the new species was read on leaving the field, before the
    // buttons are judged by it.
    EXPECT_EQ(lista->Q_Titulo_Receber.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).asString(), u"Carteira");
    EXPECT_FALSE(ed.btnNovoBoleto->isEnabled());
    EXPECT_EQ(estados(ed), u"00000");
    digitaESai(ed.edEspecieCobranca, QStringLiteral("81"));
    EXPECT_EQ(estados(ed), u"11111");
  });
}

// The instruction catalogue the title editor offers: a date, a text and a number complement (the
// number one changes the title), a species change, one that waits for an approval, one without a
// complement; and the connected user as an employee.
class Instrucoes : public Abas {
 protected:
  // Each text holds the code, description, whether a complement is needed, its type, the field
  // changed, whether approval is needed and whether the title is updated; the statement adds
  // visibility in the title editor. Code 13 alone updates the title, which the order of deletion
  // depends on.
  void SetUp() override {
    Abas::SetUp();
    for (const char* v : {"11, 'Prorrogar vencimento', 1, 'D', NULL, 0, 0", "12, 'Alterar sacado', 1, 'C', NULL, 0, 0",
                          "13, 'Conceder abatimento', 1, 'N', 'A', 0, 1", "15, 'Alterar espécie de cobrança', 0, NULL, 'I', 0, 0",
                          "16, 'Cancelar título', 0, NULL, NULL, 1, 0", "17, 'Protestar', 0, NULL, NULL, 0, 0"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO,"
                          " CAMPO_MODIFICACAO, NECESSITA_APROVACAO, ATUALIZA_TITULO, VISIVEL_TITULO_RECEBER) VALUES (%1, 1)")
               .arg(QString::fromUtf8(v)));
    // The base fixture's employee makes room for one without the right to delete instructions.
    // That row also lacks the right to see all titles, which does no harm since the titles were
    // created by the same user.
    exec("DELETE FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = USER");
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_EMPRESA, PERMITE_EXCLUIR_INSTRUCOES)"
         " VALUES (9901, 'Cobrança', USER, 1, 0)");
  }
};

// "Instruções": a new instruction is entered in its record editor, with every check of its save on
// the way: a code the title editor may not issue, a species change (only the batch screen enters
// it), the required complement; the one saved is committed with the title re-read.
TEST_F(Instrucoes, InstrucaoNovaComSuasVerificacoes) {
  // A code that exists but is hidden from the title editor, so its refusal is due to the
  // visibility and not to a missing row.
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (19, 'Oculta', 0, 0)");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_TRUE(ed.Q_Instrucao_Titulo.isEmpty());
    EXPECT_FALSE(ed.b_Exc_Instrucao->isEnabled());
    EXPECT_FALSE(ed.b_Mod_Instrucao->isEnabled());
    zorda::data::Query& q = ed.Q_Instrucao_Titulo;
    auto codigo = [&](int c) { q.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).setValue(c); };
    // One script covers the editor and the messages raised while it is open. They are listed below
    // in the order in which the handler provokes them.
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Instrucao"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
      // A new row: everything open but the date, which a title in edit keeps.
      EXPECT_FALSE(d.DBDateEdit_Data->isEnabled());
      EXPECT_TRUE(d.DBEdit_Codigo->isEnabled());
      EXPECT_TRUE(d.b_Instrucao->isEnabled());
      EXPECT_EQ(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asInteger(), 1);
      EXPECT_EQ(q.fieldByName(QStringLiteral("USERNAME")).asString(), zorda::framework::RetornaUsuario());
      codigo(19);
      // The exit handler runs through dispatchEvent, so that its refusal ends as the error message
      // the script expects and does not fly through the test.
      dispatchEvent(&d, [&] { d.DBEdit_CodigoExit(); });  // "A instrução de cobrança informada não é válida."
      codigo(15);
      dispatchEvent(&d, [&] { d.DBEdit_CodigoExit(); });
      EXPECT_FALSE(d.DBEdit_Complemento->isEnabled());
      // An instruction without a complement gets a dot in that field, which is also closed to the
      // user.
      EXPECT_EQ(q.fieldByName(QStringLiteral("COMPLEMENTO")).asString(), u".");
      d.B_Grava->click();  // the species change is refused
      codigo(11);
      dispatchEvent(&d, [&] { d.DBEdit_CodigoExit(); });
      EXPECT_TRUE(d.DBEdit_Complemento->isEnabled());
      // The mask follows the type of complement of the code chosen: a date for code 11.
      EXPECT_EQ(q.fieldByName(QStringLiteral("COMPLEMENTO")).editMask(), QStringLiteral("99/99/0000"));
      EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Prorrogar vencimento"));
      // Emptied after the code has set up the field, to reach the check for a required complement
      // at the save.
      q.fieldByName(QStringLiteral("COMPLEMENTO")).clear();
      d.B_Grava->click();  // the complement is required
      q.fieldByName(QStringLiteral("COMPLEMENTO")).setValue(QStringLiteral("20/02/2027"));
      q.fieldByName(QStringLiteral("OBSERVACAO")).setValue(QStringLiteral("Cliente pediu mais prazo"));
      d.B_Grava->click();
    });
    msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("A instrução de cobrança informada não é válida."));
    msgs.expectMessage(QString::fromUtf8("ATENÇÃO: Instrução que altera a espécie de cobrança do titulo deverá ser cadastrada a partir do programa "
                                         "específico para inclusão de instruções -> \"Cadastro de Instruções\""));
    msgs.expectMessage(QString::fromUtf8("É necessário preencher o complemento para esta instrução! Por Favor verifique! ."));
    ed.b_Adi_Instrucao->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(linhas(q, {"CODIGO_INSTRUCAO_COBRANCA", "DESCRICAO", "COMPLEMENTO", "OBSERVACAO_MOSTRAR"}),
              (QList<QStringList>{{"11", "Prorrogar vencimento", "20/02/2027", "Cliente pediu mais prazo"}}));
    EXPECT_TRUE(ed.b_Exc_Instrucao->isEnabled());
    EXPECT_EQ(ed.gerou_abatimento_integral, 0);
    // Saving the instruction has the title read again, and that must leave nothing in the list
    // that a later save would write.
    EXPECT_FALSE(lista->Q_Titulo_Receber.updatesPending());  // the title re-read in the instruction's transaction
  });
  EXPECT_EQ(valor(QStringLiteral("SELECT CODIGO_INSTRUCAO_COBRANCA || '|' || COMPLEMENTO || '|' || OBSERVACAO || '|' || USUARIO_CRIACAO"
                                 " FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("11|20/02/2027|Cliente pediu mais prazo|") + zorda::framework::RetornaUsuario());
}

// Deleting: the user's right first; an instruction sent in a remittance or read from a return keeps
// "Exclui" disabled; title-changing instructions go newest first; a financial return's instruction
// is kept. An approved instruction that needs approval is not changed while approval control is on.
TEST_F(Instrucoes, InstrucaoExclusaoEHabilitacao) {
  exec("INSERT INTO ZORDA_FIN.REMESSA (SEQUENCIAL_REMESSA, NUMERO_REMESSA, DATA_REMESSA) VALUES (5, 41, DATE '2026-12-11')");
  exec("INSERT INTO ZORDA_FIN.RETORNO (SEQUENCIAL_RETORNO, DATA_RETORNO) VALUES (6, DATE '2026-12-12')");
  // extra and valores each begin with a comma and go in pairs, a column and its value, so that by
  // default nothing is added. The separate creation times fix the order in which the instructions
  // count as older or newer.
  auto instrucao = [&](int seq, int codigo, const char* criacao, const char* extra = "", const char* valores = "") {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
                        " DATA, DATA_CRIACAO, COMPLEMENTO%4) VALUES (%1, 1, %2, DATE '2026-12-10', TIMESTAMP '%3', '1'%5)")
             .arg(seq).arg(codigo).arg(QLatin1String(criacao), QLatin1String(extra), QLatin1String(valores)));
  };
  // Instructions 101 and 102 both have code 13, the one that updates the title, so between them
  // the order of deletion matters. 103 was sent, 104 came from a return, 105 stems from a
  // financial return and 106 is approved.
  instrucao(101, 13, "2026-12-10 08:00:00");
  instrucao(102, 13, "2026-12-10 09:00:00");
  instrucao(103, 17, "2026-12-10 10:00:00", ", SEQUENCIAL_REMESSA", ", 5");
  instrucao(104, 17, "2026-12-10 11:00:00", ", SEQUENCIAL_RETORNO", ", 6");
  instrucao(105, 12, "2026-12-10 12:00:00", ", ID_BOLETIM_OCORRENCIA_DEV", ", 9");
  instrucao(106, 16, "2026-12-10 13:00:00", ", SITUACAO_APROVACAO", ", 'A'");
  // Two rows for the same instruction: V records who looked at it and A who approved it, and each
  // fills its own pair of columns in the grid.
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_INSTRUCAO_RECEBER, TIPO, USUARIO, DATA)"
       " VALUES (0, 106, 'V', 'VISTO1', TIMESTAMP '2026-12-10 14:00:00')");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_INSTRUCAO_RECEBER, TIPO, USUARIO, DATA)"
       " VALUES (0, 106, 'A', 'GERENTE', TIMESTAMP '2026-12-10 15:30:00')");
  exec("UPDATE ZORDA.CONFIG_ZORDA SET APROVACAO_PAGAMENTO = 1");
  const QString semDireito = QString::fromUtf8("Usuário não possui permissão para excluir a Instrução !");
  const QString ordem = QString::fromUtf8(
      "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas de acordo com a ordem de "
      "criação das mesmas, a última criada deverá ser a primeira a ser excluída.");
  const QString devolucao = QString::fromUtf8(
      "Esta instrução foi gerada através da uma devolução financeira, utilize este programa (Devolução Financeira) para efetuar a manutenção da "
      "instrução.");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    zorda::data::Query& q = ed.Q_Instrucao_Titulo;
    EXPECT_EQ(linhas(q, {"SEQUENCIAL_INSTRUCAO_RECEBER", "NUMERO_REMESSA", "SEQUENCIAL_RETORNO", "USUARIO_VISTO", "DATA_VISTO", "USUARIO_APROVACAO",
                         "DATA_APROVACAO"}),
              (QList<QStringList>{{"101", "", "", "", "", "", ""},
                                  {"102", "", "", "", "", "", ""},
                                  {"103", "41", "", "", "", "", ""},
                                  {"104", "", "6", "", "", "", ""},
                                  {"105", "", "", "", "", "", ""},
                                  {"106", "", "", "VISTO1", "10/12/2026 14:00:00", "GERENTE", "10/12/2026 15:30:00"}}));
    QString estados;
    for (q.first(); !q.eof(); q.next())
      estados += QString(ed.b_Exc_Instrucao->isEnabled() ? u'E' : u'-') + (ed.b_Mod_Instrucao->isEnabled() ? u'M' : u'-') +
                 (ed.Exclui_Instrucao1->Enabled ? u'e' : u'-') + u' ';
    // Three marks for each row: the delete button, the change button and the delete entry of the
    // menu, which must agree with the first. 103 and 104 cannot be deleted, and 106 cannot be
    // changed.
    EXPECT_EQ(estados, QStringLiteral("EMe EMe -M- -M- EMe E-e "));
    // The right is asked before anything else, so the refusal comes without the usual question
    // about deleting.
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 101));
    {
      ScriptedMessages msgs;  // an employee without the right
      msgs.expectMessage(TMsgDlgType::mtInformation, semDireito);
      ed.b_Exc_Instrucao->click();
      EXPECT_EQ(msgs.verify(), QString());
    }
    exec("UPDATE ZORDA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 1 WHERE USERNAME = USER");
    {
      ScriptedMessages msgs;
      msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
      msgs.expectMessage(ordem);
      // 102 is newer than 101 and also updates the title, so 101 has to wait. The later
      // instructions do not stand in the way, or 102 could not be deleted further down.
      ed.b_Exc_Instrucao->click();  // the older of the two title-changing ones
      ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 105));
      msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
      msgs.expectMessage(devolucao);
      ed.b_Exc_Instrucao->click();
      ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), 102));
      msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), mrYes);
      ed.b_Exc_Instrucao->click();  // the newest goes
      EXPECT_EQ(msgs.verify(), QString());
    }
  });
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_INSTRUCAO_RECEBER, ',') WITHIN GROUP (ORDER BY 1) FROM ZORDA_FIN.INSTRUCAO_TITULO")),
            QStringLiteral("101,103,104,105,106"));
}

// Without an employee row the user deletes no instruction.
TEST_F(Instrucoes, InstrucaoSemFuncionarioNaoExclui) {
  exec("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, DATA,"
       " DATA_CRIACAO) VALUES (101, 1, 17, SYSDATE, SYSDATE)");
  // The employee keeps the right but under another user name, which shows that the right is looked
  // up for the connected user and that no row means no right.
  exec("UPDATE ZORDA_RH.FUNCIONARIO SET USERNAME = 'OUTRO', PERMITE_EXCLUIR_INSTRUCOES = 1 WHERE USERNAME = USER");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtInformation, QString::fromUtf8("Usuário não possui permissão para excluir a Instrução !"));
    ed.b_Exc_Instrucao->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.INSTRUCAO_TITULO")), u"1");
}

// A stored instruction opened for change shows its fields disabled; its observation, kept whole in
// the viewer, scrolls past 500 characters.
TEST_F(Instrucoes, InstrucaoGuardadaEObservacao) {
  // The key is added as seconds to the creation time, so 101 comes before 102 in the grid. The
  // lengths lie on either side of the limit: 500 characters need no scroll bar, 501 do.
  for (auto [seq, tamanho] : std::initializer_list<std::pair<int, int>>{{101, 500}, {102, 501}})
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA,"
                        " DATA, DATA_CRIACAO, OBSERVACAO) VALUES (%1, 1, 17, SYSDATE, SYSDATE + %1 / 86400, RPAD('o', %2, 'o'))")
             .arg(seq).arg(tamanho));
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    zorda::data::Query& q = ed.Q_Instrucao_Titulo;
    // The grid carries the first 250 characters; the viewer opened by the double click has to show
    // all of them.
    EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).asString().size(), 250);
    for (auto [seq, barra] : std::initializer_list<std::pair<int, Qt::ScrollBarPolicy>>{{101, Qt::ScrollBarAlwaysOff}, {102, Qt::ScrollBarAlwaysOn}}) {
      ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), seq));
      ScriptedMessages msgs;
      msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Observacao_Instrucao"), [&](TForm& f) {
        auto& v = dynamic_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao&>(f);
        EXPECT_EQ(v.DBMemo_Observacao->Text().size(), seq == 101 ? 500 : 501);
        EXPECT_TRUE(v.DBMemo_Observacao->isReadOnly());
        EXPECT_EQ(v.DBMemo_Observacao->verticalScrollBarPolicy(), barra);
        // With nothing to confirm, the viewer keeps a single button, which is labelled as an exit.
        EXPECT_EQ(v.B_OK->text(), QStringLiteral("&Sair"));
        EXPECT_TRUE(v.B_Cancela->isHidden());
        v.B_OK->click();
      });
      ed.DBGrid_Instrucao->OnDblClick(ed.DBGrid_Instrucao);
      EXPECT_EQ(msgs.verify(), QString());
    }
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Instrucao"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
      // A stored instruction keeps its date, code and complement. They are closed even to a user
      // who may open it for change.
      for (QWidget* w : std::initializer_list<QWidget*>{d.DBDateEdit_Data, d.DBEdit_Codigo, d.DBEdit_Complemento, d.DBText_Descricao, d.b_Instrucao})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
      d.B_Sair->click();
    });
    ed.b_Mod_Instrucao->click();
    EXPECT_EQ(msgs.verify(), QString());
  });
}

// An instruction that leaves nothing open makes the list search again when the editor closes.
TEST_F(Instrucoes, InstrucaoQueZeraOTituloPesquisaAoFechar) {
  // While the instruction is being entered the title is settled in the database, in the place of
  // an instruction that clears it. Reading the title again at the save finds nothing open, and the
  // editor raises the flag by which it knows that the list has to search again.
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe_Instrucao"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(f);
      ed.Q_Instrucao_Titulo.fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).setValue(17);
      dispatchEvent(&d, [&] { d.DBEdit_CodigoExit(); });
      exec("UPDATE ZORDA_FIN.TITULO_RECEBER SET DATA_BAIXA = DATE '2026-12-15' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
      d.B_Grava->click();
    });
    ed.b_Adi_Instrucao->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(lista->Q_Titulo_Receber.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat(), 0.0);
    EXPECT_EQ(ed.gerou_abatimento_integral, 1);
  });
}

// "Observações": shown for a cooperative only; a line without a day or a value is dropped when
// posted, the rest are written by the editor's save; a deleted line goes at once.
TEST_F(Instrucoes, LinhasDeObservacao) {
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) { EXPECT_FALSE(ed.tsObservacao->TabVisible()); });
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_COOPERATIVA = 7");
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_TRUE(ed.tsObservacao->TabVisible());
    zorda::data::Query& q = ed.Q_Observacao;
    // Adding a line posts the one before it. The line without a day is therefore dropped when the
    // third is begun, and the one without a value when the editor saves.
    auto linha = [&](const QVariant& dia, const QVariant& nota, const QVariant& valor) {
      ed.b_Adi_Observacao->click();
      q.fieldByName(QStringLiteral("DIA")).setValue(dia);
      q.fieldByName(QStringLiteral("N_NOTA")).setValue(nota);
      q.fieldByName(QStringLiteral("VALOR")).setValue(valor);
    };
    linha(QStringLiteral("05"), QStringLiteral("1201"), 1234.5);
    linha(QVariant(), QStringLiteral("1202"), 10);           // no day
    linha(QStringLiteral("07"), QStringLiteral("1203"), QVariant());  // no value: still the current line at the save
    ed.B_Grava->click();
  });
  // Day, note and value are stored in the first, second and fourth observation columns. The value
  // is kept with a decimal point and shown in the grid as 1.234,50.
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(OBSERVACAO1 || '/' || OBSERVACAO2 || '/' || OBSERVACAO4, ',') WITHIN GROUP (ORDER BY 1)"
                                 " FROM ZORDA_FIN.TITULO_RECEBER_OBSERVACAO WHERE SEQUENCIAL_TITULO_RECEBER = 1")),
            QStringLiteral("05/1201/1234.5"));
  mostra(1, [&](TF_Titulo_Receber_Novo_Detalhe& ed) {
    EXPECT_EQ(ed.DBGrid_Observacao->rowText(0, 3), QStringLiteral("1.234,50"));
    ed.b_Exc_Observacao->click();
    // Read inside the callback, before the editor closes, to show that the deletion did not wait
    // for the save.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER_OBSERVACAO")), u"0");
  });
}
