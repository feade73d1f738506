// The customer form's commercial classification, price tables, preference lists and credit tab on
// the customer 8501: what each exit, button and check writes, refuses and shows.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_ClienteCateg.h"
#include "entities/customer/U_Entidade2_ClienteLinha.h"
#include "entities/customer/U_Entidade2_Cliente_Credito_Editores.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "entities/customer/U_Tipo_Tabela.h"
#include "entities/tests/entitiestest.h"

#include <QApplication>

namespace {

// The tests drive a live customer form against a database. The fixture seeds the reference rows,
// opens the form modally from the entity editor and runs the test's lambda while the form is up.
// Dialogs and child windows are answered from a script, so each expected message or modal has to
// be queued before the click or exit that raises it. Results are read two ways: from the form's
// open datasets, which show what the user sees, and by SQL, with committed() where the write must
// already be committed. Steps inside one lambda share the form's state, so later assertions often
// depend on values left by earlier ones.
QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;
using zorda::ui::mrNo;
using zorda::ui::mrYes;

// Works a lookup window from inside its modal handler and returns the first column of the rows it
// offered, in the query's order, so the expected lists fix the order too. The first walk collects
// the codes; the second restarts and stops on the first row equal to `escolhe`, because OK takes
// the current row. With 100, 200, 200 offered and "200" asked for, it stops on the second row. An
// empty `escolhe` presses Cancel instead.
QStringList oferece(zorda::framework::TF_PesquisaGlobal5& p, const QString& escolhe) {
  QStringList out;
  for (p.Query.first(); !p.Query.eof(); p.Query.next()) out << p.Query.field(0).asString();
  for (p.Query.first(); !p.Query.eof() && p.Query.field(0).asString() != escolhe; p.Query.next()) {}
  if (escolhe.isEmpty())
    p.B_Cancela->Click();
  else
    p.B_OK->Click();
  return out;
}

// Holds the data and helpers the tests share. The database helpers, `editor` and `app` come from
// EntidadeTest; what is added here is the commercial reference data and a way to run code inside
// the open customer form.
class ComercialCliente : public EntidadeTest {
 protected:
  // The base set-up runs first because customer 8501 is only updated here, not inserted, so it
  // must already exist. Rows then go in with the referenced ones first: price table 31 and channel
  // 1 before client type 71 that names them, service types before their items.
  void SetUp() override {
    EntidadeTest::SetUp();
    // The lookup windows are globals which the tests reach by name inside the modal handlers, so
    // both are created before a form that opens them.
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    zorda::framework::F_PesquisaGlobal = zorda::ui::create<zorda::framework::TF_PesquisaGlobal>(&app);
    exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_MORA_DIARIA) VALUES (1, 0.33)");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')");
    exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
         " VALUES (11, 'VAR', 'Varejo', 0, 0)");
    exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (3, 'Sudoeste Goiano')");
    // Later tests lean on these values. Situation 5 is what the code 'AT' resolves to in a credit
    // request, and registration type 11 is what makes one document type acceptable and another
    // refused.
    exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, CEP_COBRANCA = '75901-000', ID_TIPO_CADASTRO = 11,"
         " SEQUENCIAL_REGIAO_VENDA = 3 WHERE CODIGO_CLIENTE = 8501");
    direito(1, 1);
    config(QStringLiteral("VALIDAR_CNPJ_CPF = 0"));
    // Price tables: 31 and 32 of company 1, 33 cancelled, 34 of company 2 with 32's number.
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO) VALUES"
         " (31, 100, 'Varejo', 1, 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO) VALUES"
         " (32, 200, 'Atacado', 1, 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO) VALUES"
         " (33, 300, 'Antiga', 1, 1)");
    // The repeated number 200 is deliberate. A list across companies shows 100, 200, 200, while
    // one limited to company 1 shows 100, 200 and has to resolve 200 to key 32, not 34.
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO) VALUES"
         " (34, 200, 'Atacado Filial', 2, 0)");
    // Client types: 'SUP' imposes table 31, 'ATC' keeps the customer's; channels 1 and 2, 'SUP' overridden for service 6.
    exec("INSERT INTO ZORDA_VEN.CANAL_VENDAS (ID_CANAL_VENDAS, DESCRICAO) VALUES (1, 'Autosserviço')");
    exec("INSERT INTO ZORDA_VEN.CANAL_VENDAS (ID_CANAL_VENDAS, DESCRICAO) VALUES (2, 'Food service')");
    exec("INSERT INTO ZORDA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO, DETALHES,"
         " UTILIZA_TABELA_PRECO_PADRAO, SEQUENCIAL_TABELA_PRECO, ID_CANAL_VENDAS) VALUES (71, 'SUP', 'Supermercado', 'Lojas', 1, 31, 1)");
    exec("INSERT INTO ZORDA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, CODIGO_TIPO_CLIENTE, DESCRICAO, UTILIZA_TABELA_PRECO_PADRAO,"
         " ID_CANAL_VENDAS) VALUES (72, 'ATC', 'Atacadista', 0, 1)");
    // Only the pair of type 71 and service 6 has a row here. Service 5 with the same type
    // therefore falls back to the type's own channel 1, while service 6 gives channel 2.
    exec("INSERT INTO ZORDA_FIN.TIPO_CLIENTE_CANAL (ID_TIPO_CLIENTE_CANAL, SEQUENCIAL_TIPO_CLIENTE, ID_TIPO_ATENDIMENTO, ID_CANAL_VENDAS)"
         " VALUES (1, 71, 6, 2)");
    // Service types: 5 and 6 with items, 7 without.
    for (const char* s : {"(5, 'Balcão')", "(6, 'Entrega')", "(7, 'Sem itens')"})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES ") + QString::fromUtf8(s));
    for (const char* s : {"(1, 'Até 100 m2')", "(2, 'Acima de 100 m2')"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_METRAGEM (ID_CLIENTE_METRAGEM, DESCRICAO) VALUES ") + QString::fromUtf8(s));
    for (const char* s : {"(1, 'Até 10')", "(2, 'Mais de 10')"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE_FUNCIONARIOS (ID_CLIENTE_FUNCIONARIOS, DESCRICAO) VALUES ") + QString::fromUtf8(s));
    // Level, size and public get a single row with key 1, which leaves any other code, such as the
    // 9 tried later, unknown.
    exec("INSERT INTO ZORDA_FIN.CLIENTE_NIVEIS (ID_CLIENTE_NIVEIS, DESCRICAO) VALUES (1, 'Ouro')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE_TAMANHO (ID_CLIENTE_TAMANHO, DESCRICAO) VALUES (1, 'Pequeno')");
    exec("INSERT INTO ZORDA_VEN.PUBLICO_VENDAS (ID_PUBLICO_VENDAS, DESCRICAO) VALUES (1, 'Classe B')");
    // The two items differ in area, employees and tray flag: service 5 has 1, 1, 1 and service 6
    // has 2, 2, 0. The values read into the customer therefore show which item was used, and area
    // 2 is a real code that still does not belong to service 5.
    exec("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM,"
         " ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO) VALUES (1, 5, 1, 1, 1, 1)");
    exec("INSERT INTO ZORDA_VEN.TIPO_ATENDIMENTO_ITEM (ID_TIPO_ATENDIMENTO_ITEM, ID_TIPO_ATENDIMENTO, ID_CLIENTE_METRAGEM,"
         " ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO) VALUES (2, 6, 2, 2, 1, 0)");
    // The only route, number 40. Its 12 km appear at the end of the description the form builds,
    // and 41 serves as the unknown route.
    exec("INSERT INTO ZORDA_FIN.CIDADE_REGIAO (ID_CIDADE_REGIAO, ID_CIDADE, KM_ROTA) VALUES (40, 1, 12)");
  }
  // The customer form of 8501 as "&Detalhe" opens it; `act` runs while it is shown; left with Sair.
  void cliente(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Cliente&)>& act, double id = 8501) {
    abre(id);
    // The role has to be chosen before the detail button is pressed, since this is what makes the
    // customer form the one that opens.
    editor->Radio(PapelEntidade::Cliente)->setChecked(true);
    // Queued before the click below, because that click does not return until the modal form has
    // closed. The handler runs nested inside it, which is why capturing `msgs` and `act` by
    // reference is sound. The class name in the expectation is what backs the static_cast.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
      auto& c = static_cast<TF_Entidade2_Cliente&>(f);
      act(c);
      // Queued after `act`, so it follows whatever messages the test scripted itself. The form is
      // expected to ask this question, so the customer row must still be in edit when `act`
      // returns; a test whose steps saved the row calls qryCliente.edit() at its end for that
      // reason. The answer No means that what a test finds in the database afterwards was written
      // by a button or an exit, not by leaving the form.
      msgs.expectMessage(u("Deseja gravar os dados?"), mrNo);
      c.B_Sair->Click();
    });
    editor->bbEditTipoEntidade->click();
  }
  // Writes a field as typing would, but without the exit event, so tests call the exit handler
  // themselves when they want its checks. A row already in Edit or Insert keeps its state, which
  // matters for a new customer. An empty QVariant clears the field.
  static void poe(zorda::data::DataSet& q, const char* c, const QVariant& v) {
    if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
      q.edit();
    q.fieldByName(QLatin1String(c)).setValue(v);
  }
  // Compares as text, and Qt treats a null QString as equal to an empty one, so this cannot tell a
  // cleared field from an empty one. Tests that care about null ask isNull() on the field instead.
  static QString campo(const zorda::data::DataSet& q, const char* c) { return q.fieldByName(QLatin1String(c)).asString(); }
  // Gives the customer's tables as one text, such as "31=1;32=0" for table 31 as default beside
  // 32. Ordering by the table key keeps the result independent of the order of insertion.
  // `gravadas` picks the read that must find the rows committed.
  QString tabelas(bool gravadas = false) {
    const QString sql = (QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TABELA_PRECO || '=' || PADRAO, ';') WITHIN GROUP"
                                    " (ORDER BY SEQUENCIAL_TABELA_PRECO) FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 8501"));
    return gravadas ? committed(sql) : scalar(sql);
  }
};

// ------------------------------------------------------------------ classification

TEST_F(ComercialCliente, AClientTypeThatImposesItsTablesReplacesThemOnlyWhenItChanges) {
  // Gives the customer a list of its own, "32=1", so that the replacement by the type's table 31
  // is visible.
  exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)"
       " VALUES (900, 8501, 32, 1)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    auto& q = f.qryCliente;
    poe(q, "CODIGO_TIPO_CLIENTE", QStringLiteral("SUP"));
    // poe() changes only the dataset, so the exit handler is called by hand. It resolves the typed
    // code into the type's key, texts and price table fields, which the following lines check one
    // by one.
    f.edtTipoClienteExit();
    EXPECT_EQ(campo(q, "DESCRICAO_TIPO_CLIENTE"), QStringLiteral("Supermercado"));
    EXPECT_EQ(campo(q, "DETALHE_TIPO_CLIENTE"), QStringLiteral("Lojas"));
    EXPECT_EQ(campo(q, "SEQUENCIAL_TIPO_CLIENTE"), QStringLiteral("71"));
    EXPECT_EQ(campo(q, "UTILIZA_TABELA_PRECO_PADRAO"), QStringLiteral("1"));
    EXPECT_EQ(campo(q, "TIPO_CLIENTE_SEQ_TABELA_PRECO"), QStringLiteral("31"));
    EXPECT_TRUE(f.V_UtilizaTabelaPrecoPadrao);
    // The old 32 is gone and 31 is the default, already committed at this point. Leaving the form
    // with No later does not bring the customer's former list back.
    EXPECT_EQ(tabelas(true), QStringLiteral("31=1")) << "the type's tables, committed";
    EXPECT_EQ(f.Q_TabelaPreco.recordCount(), 1);
    // The same type again: nothing replaced.
    exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)"
         " VALUES (901, 8501, 32, 0)");
    f.edtTipoClienteExit();
    // Two rows: 31 from the type and the 32 just inserted behind the form. Had the exit replaced
    // the list again, row 901 would be gone and the count would be 1.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 8501")), 2);
    // Another type keeping the customer's tables: replaced nothing, flag off.
    poe(q, "CODIGO_TIPO_CLIENTE", QStringLiteral("ATC"));
    f.edtTipoClienteExit();
    EXPECT_FALSE(f.V_UtilizaTabelaPrecoPadrao);
    // The list imposed by the former type is not withdrawn: both 31 and 32 remain, now as the
    // customer's own tables.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 8501")), 2);
    // Clearing the type clears the channel and the flag; the tables stay.
    poe(q, "ID_CANAL_VENDAS", 1);
    // The channel was set to 1 just before so that finding it null after the exit proves the
    // handler cleared it.
    poe(q, "CODIGO_TIPO_CLIENTE", QVariant());
    f.edtTipoClienteExit();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("ID_CANAL_VENDAS")).isNull());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).isNull());
    // The flag goes to an explicit 0, while the channel and the type's key become null.
    EXPECT_EQ(campo(q, "UTILIZA_TABELA_PRECO_PADRAO"), QStringLiteral("0"));
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 8501")), 2);
    // An unknown type is refused.
    poe(q, "CODIGO_TIPO_CLIENTE", QStringLiteral("XYZ"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Tipo Cliente não Cadastrado!"));
    // The warning alone is not enough: the handler must also raise EAbort, which is what stops the
    // caller from going on with an unknown type.
    EXPECT_THROW(f.edtTipoClienteExit(), zorda::ui::EAbort);
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// One form session carries the customer through services 5, 6, 7, 99 and none. The steps are
// cumulative: a step that must leave a field alone is checked against the value the previous step
// put there, so they cannot be reordered freely.
TEST_F(ComercialCliente, TheServiceTypeNeedsAClientTypeItemsAndGivesTheChannel) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    auto& q = f.qryCliente;
    // No client type: refused on every exit.
    poe(q, "ID_TIPO_ATENDIMENTO", 5);
    // Two exits with nothing changed in between show that this refusal is repeated, unlike the one
    // for a service without items further down, which is given only once.
    for (int i = 0; i < 2; ++i) {
      msgs.expectMessage(TMsgDlgType::mtWarning, u("É Necessário informar o Tipo de Cliente!"));
      EXPECT_THROW(f.edtTipoAtendimentoExit(), zorda::ui::EAbort);
    }
    // The type is resolved through its own exit before the service is tried again. Service code 5
    // is still in its field from the two refused attempts, so it need not be typed again.
    poe(q, "CODIGO_TIPO_CLIENTE", QStringLiteral("SUP"));
    f.edtTipoClienteExit();
    // Service 5 fills the item's values and the type's own channel.
    f.edtTipoAtendimentoExit();
    EXPECT_EQ(campo(q, "DESCRICAO_TIPO_ATENDIMENTO"), u("Balcão"));
    EXPECT_EQ(campo(q, "DESCRICAO_CLIENTE_METRAGEM"), u("Até 100 m2"));
    EXPECT_EQ(campo(q, "DESCRICAO_CLIENTE_FUNCIONARIO"), u("Até 10"));
    EXPECT_EQ(campo(q, "NIVEL"), QStringLiteral("Ouro"));
    EXPECT_EQ(campo(q, "BANDEJADO"), QStringLiteral("1"));
    // Type 71 has no override for service 5, so the channel is its own, number 1.
    EXPECT_EQ(campo(q, "ID_CANAL_VENDAS") + u'=' + campo(q, "DESCRICAO_CANAL_VENDAS"), u("1=Autosserviço"));
    // Service 6: the type's override wins.
    poe(q, "ID_TIPO_ATENDIMENTO", 6);
    f.edtTipoAtendimentoExit();
    EXPECT_EQ(campo(q, "ID_CANAL_VENDAS") + u'=' + campo(q, "DESCRICAO_CANAL_VENDAS"), QStringLiteral("2=Food service"));
    EXPECT_EQ(campo(q, "BANDEJADO"), QStringLiteral("0"));
    // Service 7 has no items: refused once, its description written.
    poe(q, "ID_TIPO_ATENDIMENTO", 7);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Itens do Tipo de Atendimento não Cadastrado!"));
    EXPECT_THROW(f.edtTipoAtendimentoExit(), zorda::ui::EAbort);
    EXPECT_EQ(campo(q, "DESCRICAO_TIPO_ATENDIMENTO"), QStringLiteral("Sem itens"));
    // Same service, second exit: no message is scripted and no exception expected, so it has to
    // pass quietly.
    f.edtTipoAtendimentoExit();
    // An unknown service is accepted silently, nothing else changed.
    poe(q, "ID_TIPO_ATENDIMENTO", 99);
    f.edtTipoAtendimentoExit();
    EXPECT_EQ(campo(q, "ID_TIPO_ATENDIMENTO"), QStringLiteral("99"));
    EXPECT_EQ(campo(q, "DESCRICAO_TIPO_ATENDIMENTO"), QStringLiteral("Sem itens"));
    // Cleared: the type's default channel, area, employees and level cleared, the tray flag kept.
    poe(q, "BANDEJADO", 2);
    // The tray flag was just set to 2, a value neither item carries. Reading 2 afterwards shows it
    // was neither nulled nor filled again from an item, whose flags are 1 and 0.
    poe(q, "ID_TIPO_ATENDIMENTO", QVariant());
    f.edtTipoAtendimentoExit();
    // With no service there is no override to apply, so the channel is again the one held by type
    // 71 itself.
    EXPECT_EQ(campo(q, "ID_CANAL_VENDAS"), QStringLiteral("1"));
    for (const char* c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "DESCRICAO_CLIENTE_METRAGEM", "NIVEL"})
      EXPECT_TRUE(q.fieldByName(QLatin1String(c)).isNull()) << c;
    EXPECT_EQ(campo(q, "BANDEJADO"), QStringLiteral("2"));
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ComercialCliente, AreaAndEmployeesAreOnlyThoseOfTheServiceType) {
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    auto& q = f.qryCliente;
    // Without a service type the button refuses before the lookup.
    msgs.expectMessage(TMsgDlgType::mtWarning, u("É Necessário Informar o Tipo de Atendimento!"));
    // No lookup is scripted here, so the refusal has to come before the window would open. The
    // EAbort travels out through Click().
    EXPECT_THROW(f.btnMetragem->Click(), zorda::ui::EAbort);
    // Either client type would do: the items hang on the service type alone, and a type is needed
    // only because the service exit demands one.
    poe(q, "CODIGO_TIPO_CLIENTE", QStringLiteral("ATC"));
    f.edtTipoClienteExit();
    poe(q, "ID_TIPO_ATENDIMENTO", 5);
    f.edtTipoAtendimentoExit();
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      // Two employee ranges exist, but the only item of service 5 names range 1, so just that one
      // may be offered.
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("1")), QStringList{QStringLiteral("1")});
    });
    f.btnFuncionarios->Click();
    EXPECT_EQ(campo(q, "DESCRICAO_CLIENTE_FUNCIONARIO"), u("Até 10"));
    // One row for each code field whose exit refuses unknown values. The exit is kept as a pointer
    // to member function and called on the open form, so the loop applies the same refusal and
    // zero checks to all five. Adding a field means adding a row with its column and the exact
    // message.
    struct Caso {
      TDBEdit* edit;
      void (TF_Entidade2_Cliente::*saida)();
      const char* coluna;
      const char* mensagem;
    } casos[] = {{f.edtMetragem, &TF_Entidade2_Cliente::edtMetragemExit, "ID_CLIENTE_METRAGEM",
                  "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"},
                 {f.edtFuncionarios, &TF_Entidade2_Cliente::edtFuncionariosExit, "ID_CLIENTE_FUNCIONARIOS", "Funcionário Cliente não Cadastrado!"},
                 {f.edtNivel, &TF_Entidade2_Cliente::edtNivelExit, "ID_CLIENTE_NIVEIS", "Níveis Cliente não Cadastrado!"},
                 {f.edtTamanho, &TF_Entidade2_Cliente::edtTamanhoExit, "ID_CLIENTE_TAMANHO", "Tamanho Cliente não Cadastrado!"},
                 {f.edtPublico, &TF_Entidade2_Cliente::edtPublicoExit, "ID_PUBLICO_VENDAS", "Publico Vendas não Cadastrado!"}};
    for (const Caso& c : casos) {
      // Area 2 and employees 2 exist, but not as items of service 5.
      poe(q, c.coluna, QLatin1String(c.coluna) == u"ID_CLIENTE_METRAGEM" || QLatin1String(c.coluna) == u"ID_CLIENTE_FUNCIONARIOS" ? 2 : 9);
      // Level, size and public are tried with 9, which is in no table at all; area and employees
      // are tried with 2, which exists but is tied to service 6. Both situations must end in the
      // field's own warning and EAbort.
      msgs.expectMessage(TMsgDlgType::mtWarning, u(c.mensagem));
      EXPECT_THROW((f.*c.saida)(), zorda::ui::EAbort) << c.coluna;
      // The refused code is overwritten with 0 before the second exit, which must then pass
      // without a message.
      poe(q, c.coluna, 0);
      (f.*c.saida)();
      // A zero clears the code, except the public's.
      EXPECT_EQ(q.fieldByName(QLatin1String(c.coluna)).isNull(), QLatin1String(c.coluna) != u"ID_PUBLICO_VENDAS") << c.coluna;
    }
    // The route: found described, unknown warned but kept.
    poe(q, "ID_CIDADE_REGIAO", 40);
    f.edtRotaExit();
    // The text joins the city and state of the route to its KM_ROTA of 12.
    EXPECT_EQ(campo(q, "DESCRICAO_CIDADE_REGIAO"), QStringLiteral("Rio Verde - GO - Km Rota 12"));
    poe(q, "ID_CIDADE_REGIAO", 41);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("ATENÇÃO! Rota não localizado, por favor verifique!"));
    // Called outside any EXPECT_THROW: here the warning informs and does not stop the user. The
    // description of route 40 is removed, so 41 is not shown beside another route's text.
    f.edtRotaExit();
    EXPECT_EQ(campo(q, "ID_CIDADE_REGIAO"), QStringLiteral("41"));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("DESCRICAO_CIDADE_REGIAO")).isNull());
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ price tables

TEST_F(ComercialCliente, TheFirstTableAttachedIsTheDefaultAndOnlyOneDefaultIsAllowed) {
  // The customer starts without tables. The first one attached gets PADRAO 1 and the next gets 0;
  // from there the test tries a second default, removes the only one, and then deletes.
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    // The user clicks "Preferências", then "Tabela Preço".
    f.PageControl1->setCurrentIndex(f.tsPreferencias->PageIndex());
    f.PgCtrl_Preferencias->setCurrentIndex(f.TabSheet4->PageIndex());
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("100")),
                (QStringList{QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("200")}))
          << "the cancelled table is never offered";
    });
    f.btnAdicionaTabelaPreco->Click();
    EXPECT_EQ(tabelas(), QStringLiteral("31=1"));
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("200")), (QStringList{QStringLiteral("200"), QStringLiteral("200")}))
          << "an attached table is never offered";
    });
    f.btnAdicionaTabelaPreco->Click();
    // Number 200 belongs to tables 32 and 34, and the lookup shows the same text for both, so the
    // test counts the non-default row instead of naming its key.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 8501 AND PADRAO = 0")), 1);
    // Ticking the second as default is refused; the row stays in edit.
    ASSERT_TRUE(f.Q_TabelaPreco.locate(QStringLiteral("NUMERO_TABELA"), 200));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Atenção! Marque somente uma tabela de preço como padrão!"));
    // recNo() - 1 turns the dataset's record number into the grid's row, and column 2 is the
    // default tick. The refusal happens while the row is being saved, so the row remains in edit
    // with the tick set.
    EXPECT_THROW(f.dbgTabelaPreco->toggleCheck(f.Q_TabelaPreco.recNo() - 1, 2), zorda::ui::EAbort);
    EXPECT_EQ(f.Q_TabelaPreco.state(), DataSetState::Edit);
    // The refused tick has to be dropped before moving to another row, since the dataset is still
    // in edit with it.
    f.Q_TabelaPreco.cancel();
    // Unticking the only default is allowed.
    ASSERT_TRUE(f.Q_TabelaPreco.locate(QStringLiteral("NUMERO_TABELA"), 100));
    f.dbgTabelaPreco->toggleCheck(f.Q_TabelaPreco.recNo() - 1, 2);
    // The rule is at most one default, not exactly one: after this the customer has two tables and
    // no default.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = 8501 AND PADRAO = 1")), 0);
    // "Exclui" answered No still reads the list again.
    exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO)"
         " VALUES (950, 8501, 34, 0)");
    msgs.expectMessage(u("Deseja excluir registro?"), mrNo);
    f.btnExcluiTabelaPreco->Click();
    // The two tables attached through the form plus row 950, which was inserted by SQL behind the
    // dataset. Only a new reading can raise the count to 3, even though nothing was deleted.
    EXPECT_EQ(f.Q_TabelaPreco.recordCount(), 3);
    msgs.expectMessage(u("Deseja excluir registro?"), mrYes);
    f.btnExcluiTabelaPreco->Click();
    EXPECT_EQ(f.Q_TabelaPreco.recordCount(), 2);
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ComercialCliente, DecentralisedTablesAreTheCompanysAndAStandardTypeRefusesTheList) {
  // The company and its parameters may already be there from the base set-up, so each is inserted
  // only when absent. The parameters row is essential: without it the UPDATE that turns
  // decentralised tables on would change nothing.
  if (numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")) == 0)
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa 1')");
  if (numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")) == 0)
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
  exec("UPDATE ZORDA_VEN.PARAMETROS SET TABELA_PRECO_DESCENTRALIZADA = 1 WHERE CODIGO_EMPRESA = 1");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      // Number 300 is cancelled and the second 200 belongs to company 2, which leaves 100 and one
      // 200.
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("200")), (QStringList{QStringLiteral("100"), QStringLiteral("200")}));
    });
    f.btnAdicionaTabelaPreco->Click();
    EXPECT_EQ(tabelas(), QStringLiteral("32=1")) << "number 200 resolved in the current company";
    // 'SUP' sets the flag that marks the type's tables as standard. From its exit onwards both
    // list buttons must refuse, since the list now belongs to the type.
    poe(f.qryCliente, "CODIGO_TIPO_CLIENTE", QStringLiteral("SUP"));
    f.edtTipoClienteExit();
    // The message is matched exactly, including the two spaces before the code. The end is
    // composed of the type's code and description.
    const QString recusa = u("Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a manutenção no Tipo de Cliente  "
                             "SUP - Supermercado");
    msgs.expectMessage(TMsgDlgType::mtWarning, recusa);
    // The refusal comes before the lookup: no window is scripted, so opening one here would not
    // fit the script.
    EXPECT_THROW(f.btnAdicionaTabelaPreco->Click(), zorda::ui::EAbort);
    msgs.expectMessage(TMsgDlgType::mtWarning, recusa);
    EXPECT_THROW(f.btnExcluiTabelaPreco->Click(), zorda::ui::EAbort);
    // The user clicks "Preferências", then "Tabela Preço".
    f.PageControl1->setCurrentIndex(f.tsPreferencias->PageIndex());
    f.PgCtrl_Preferencias->setCurrentIndex(f.TabSheet4->PageIndex());
    EXPECT_TRUE(f.dbgTabelaPreco->ReadOnly);
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// Exercises a separate registry form, opened directly and not through the customer. The
// expectations are nested: the list form's handler queues the detail editor, then clicks B_Novo,
// which opens it. The detail works on the list form's own dataset, so the defaults are read from
// there before the description is typed.
TEST_F(ComercialCliente, TheTableTypeRegistryGivesTheDefaultsAndTheirTexts) {
  auto* f = zorda::ui::create<TF_Tipo_Tabela>(&app);
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_Tipo_Tabela"), [&](TForm&) {
    msgs.expectModal(QStringLiteral("TF_Tipo_Tabela_Detalhe"), [&](TForm& e) {
      auto& d = static_cast<TF_Tipo_Tabela_Detalhe&>(e);
      EXPECT_EQ(campo(f->Q_Tipo_Tabela, "PERMITIR_ALTERAR_PRECO"), QStringLiteral("1"));
      EXPECT_EQ(campo(f->Q_Tipo_Tabela, "TABELA_VENDA"), QStringLiteral("1"));
      poe(f->Q_Tipo_Tabela, "DESCRICAO", QStringLiteral("Promocional"));
      d.B_Grava->Click();
    });
    f->B_Novo->Click();
    // These are display columns derived from the flags: a 1 reads as "Sim", so ALTERACAO and VENDA
    // agree with the two defaults checked in the editor, and CONFIRMAR reads "Não".
    EXPECT_EQ(campo(f->Q_Tipo_Tabela, "ALTERACAO") + campo(f->Q_Tipo_Tabela, "CONFIRMAR") + campo(f->Q_Tipo_Tabela, "VENDA"),
              u("SimNãoSim"));
    f->B_Sair->Click();
  });
  f->ShowModal();
  // The test created the form, so it frees it, and only after ShowModal() has returned, because
  // the handler above uses `f`.
  f->Free();
  // The five digits follow the SELECT: approval 0, price change 1, cost 0, sale 1, campaign 0. In
  // Oracle a null joined with || adds nothing, so a flag left null would shorten the text; "01010"
  // therefore also proves that the zeros were stored.
  EXPECT_EQ(committed(QStringLiteral("SELECT DESCRICAO || ':' || NECESSITA_APROVACAO || PERMITIR_ALTERAR_PRECO || TABELA_CUSTO ||"
                                     " TABELA_VENDA || CAMPANHA_VENDA FROM ZORDA_VEN.TIPO_TABELA")),
            QStringLiteral("Promocional:01010"));
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ CNAE

TEST_F(ComercialCliente, TheCnaeListDecidesTheFinalConsumerFlagAndKeepsWhatWasTyped) {
  // The two codes differ in REVENDA. With the setting on, the resale code gives flag 0 and the
  // other gives 1, so each outcome has a CNAE that leads to it.
  exec("INSERT INTO ZORDA_VEN.CNAE (ID_CNAE, CODIGO_CNAE, DESCRICAO, REVENDA) VALUES (1, '4711-3/02', 'Comércio varejista', 1)");
  exec("INSERT INTO ZORDA_VEN.CNAE (ID_CNAE, CODIGO_CNAE, DESCRICAO, REVENDA) VALUES (2, '5611-2/01', 'Restaurantes', 0)");
  // A case is the setting, the CNAE to add, and the flag expected after the add and after the
  // delete. With the setting on, an empty list counts as 0: the restaurant case goes from 7 to 1
  // and then to 0. With it off, the 7 stays throughout.
  struct Caso {
    int atualiza;
    const char* cnae;  // added
    const char* esperado;  // after the add; then after deleting it (none left)
    const char* semNenhum;
  } casos[] = {{1, "4711-3/02", "0", "0"}, {1, "5611-2/01", "1", "0"}, {0, "5611-2/01", "7", "7"}};
  for (const Caso& c : casos) {
    config(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL = %1").arg(c.atualiza));
    exec("DELETE FROM ZORDA_VEN.CNAE_CLIENTE");
    // Neither branch writes 7, so finding it afterwards shows the flag was left alone and not
    // merely set to the same value.
    exec("UPDATE ZORDA_FIN.CLIENTE SET CONSUMIDOR_FINAL = 7 WHERE CODIGO_CLIENTE = 8501");
    ScriptedMessages msgs;
    cliente(msgs, [&](TF_Entidade2_Cliente& f) {
      // Typed before the add so the customer row has a pending change. Adding and deleting a CNAE
      // both write to the customer, and this checks that neither loses the user's input.
      poe(f.qryCliente, "CONTATO", QStringLiteral("Digitado"));
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
        EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QLatin1String(c.cnae)),
                  (QStringList{QStringLiteral("4711-3/02"), QStringLiteral("5611-2/01")}));
      });
      f.B_AddCNAE->Click();
      EXPECT_EQ(committed(QStringLiteral("SELECT CONSUMIDOR_FINAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")),
                QLatin1String(c.esperado)) << c.cnae;
      // The open row must carry the new flag as well as the table. If the form kept the old one,
      // its next save could write it back over the value just stored.
      EXPECT_EQ(campo(f.qryCliente, "CONSUMIDOR_FINAL"), QLatin1String(c.esperado));
      EXPECT_EQ(campo(f.qryCliente, "CONTATO"), QStringLiteral("Digitado")) << "the typed field survives the add";
      EXPECT_EQ(f.Q_CNAECliente.recordCount(), 1);
      msgs.expectMessage(u("Deseja excluir o registro?"), mrYes);
      f.B_ExcluiCNAE->Click();
      EXPECT_EQ(committed(QStringLiteral("SELECT CONSUMIDOR_FINAL FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")),
                QLatin1String(c.semNenhum));
      EXPECT_EQ(campo(f.qryCliente, "CONTATO"), QStringLiteral("Digitado")) << "the typed field survives the delete";
      EXPECT_EQ(f.Q_CNAECliente.recordCount(), 0);
    });
    EXPECT_EQ(msgs.verify(), QString());
    // Each turn needs a fresh editor. The global is cleared before the editor goes, and `editor`
    // is reset after Free(), so nothing keeps pointing to a freed form when the next turn opens
    // one.
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    // A transaction left open by the form would carry over into the next case, mixing its writes
    // with that case's DELETE and UPDATE.
    if (dm->Database1.inTransaction())
      dm->Database1.rollback();
  }
}

// ------------------------------------------------------------------ layouts and label models

TEST_F(ComercialCliente, LayoutFieldsRefuseInactiveOrWrongKindsAndTheLabelListLeavesThemOut) {
  // Layouts 2, 3 and 4 each fail exactly one condition of the label list: inactive, another
  // destination, already attached. Only 1 passes all three, so a filter that loses one condition
  // shows an extra row.
  exec("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, DESTINO) VALUES (1, 'Etiqueta caixa', 1, 'ET')");
  exec("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, DESTINO) VALUES (2, 'Etiqueta antiga', 0, 'ET')");
  exec("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, DESTINO) VALUES (3, 'Romaneio', 1, 'RO')");
  exec("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, DESTINO) VALUES (4, 'Etiqueta palete', 1, 'ET')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_ETIQUETA (ID_CLIENTE_ETIQUETA, CODIGO_CLIENTE, ID_LAYOUT_EXP) VALUES (90, 8501, 4)");
  // The same pattern for file layouts: 11 is inactive, 12 is active but not for dispatch, 13
  // passes both checks, and 14, tried below, has no row.
  exec("INSERT INTO ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, EXPEDICAO) VALUES (11, 'Inativo', 0, 0)");
  exec("INSERT INTO ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, EXPEDICAO) VALUES (12, 'Recepção', 1, 0)");
  exec("INSERT INTO ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, EXPEDICAO) VALUES (13, 'EDI', 1, 1)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    auto& q = f.qryCliente;
    poe(q, "LAYOUT_ETQ_CLIENTE_EXPEDICAO", 2);
    msgs.expectMessage(TMsgDlgType::mtError, u("O Layout (2) encontra-se inativo! Por favor, verifique! "));
    EXPECT_ANY_THROW(f.DBE_LayoutEtiquetaExit());
    poe(q, "LAYOUT_ETQ_CLIENTE_EXPEDICAO", 9);
    msgs.expectMessage(TMsgDlgType::mtError, u("Layout (9) inexistente! Por favor, verifique!"));
    EXPECT_ANY_THROW(f.DBE_LayoutEtiquetaExit());
    poe(q, "LAYOUT_ETQ_CLIENTE_EXPEDICAO", 1);
    f.DBE_LayoutEtiquetaExit();
    EXPECT_EQ(campo(q, "LAYOUT_ETQ_CLIENTE_DESCRICAO"), QStringLiteral("Etiqueta caixa"));
    // A null `erro` marks the id that must be accepted; the others carry the exact message
    // expected.
    const struct {
      int id;
      const char* erro;
    } arquivos[] = {{11, "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!"},
                    {12, "O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro de Layout Arquivo "
                         "Expedição/Recepção!"},
                    {14, "O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!"},
                    {13, nullptr}};
    for (const auto& a : arquivos) {
      poe(q, "ID_LAYOUT_ARQUIVO_EXP_REC", a.id);
      if (!a.erro) {
        f.DBEdit_LayoutExpedicaoExit();
        EXPECT_EQ(campo(q, "DESCRICAO_LAYOUT"), QStringLiteral("EDI"));
        continue;
      }
      msgs.expectMessage(TMsgDlgType::mtError, u(a.erro));
      EXPECT_ANY_THROW(f.DBEdit_LayoutExpedicaoExit()) << a.id;
      // A refused file layout is wiped from the field, unlike the unknown route or credit method,
      // which stay as typed.
      EXPECT_TRUE(q.fieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).isNull()) << a.id;
    }
    // An unknown credit method is kept with an empty description.
    poe(q, "FORMA_ANALISE_CREDITO", 77);
    f.DBEditFormaAnaliseCreditoExit();
    EXPECT_EQ(campo(q, "FORMA_ANALISE_CREDITO"), QStringLiteral("77"));
    // The label models offered: active, of destination 'ET', not yet the customer's.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal;
      // This lookup searches by text instead of listing on opening. "%" matches everything, so
      // what is left out of the list is left out by the query's own conditions and not by the
      // search word.
      p.Word_Search->setText(QStringLiteral("%"));
      p.B_Pesquisa->Click();
      QStringList ids;
      for (p.Query.first(); !p.Query.eof(); p.Query.next()) ids << p.Query.field(0).asString();
      EXPECT_EQ(ids, QStringList{QStringLiteral("1")});
      p.Query.first();
      p.B_OK->Click();
    });
    f.B_AdicionaEtiqueta->Click();
    // Layout 4 from the start plus layout 1 just chosen.
    EXPECT_EQ(f.Q_Modelo_Etiqueta.recordCount(), 2);
  });
  // Read after the form was left without saving: the link to the label was written by the button
  // itself.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_ETIQUETA WHERE CODIGO_CLIENTE = 8501 AND ID_LAYOUT_EXP = 1")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

// ------------------------------------------------------------------ credit

TEST_F(ComercialCliente, OnePendingRequestAtATimeAndOnlyUndeliveredDocumentsGo) {
  config(QStringLiteral("APROVACAO_LIMITE_CREDITO = 1"));
  // The older request is in situation 'A' and the newer one is pending, so the newest-first order
  // puts the pending one on the first row and the one that cannot be deleted on the last.
  exec("INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO)"
       " VALUES (1, 8501, DATE '2026-01-05', 'ZORDA', 1000, 'A')");
  exec("INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO)"
       " VALUES (2, 8501, DATE '2026-02-05', 'ZORDA', 5000, 'P')");
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO (ID_TIPO_CADASTRO_DOCUMENTO, DESCRICAO, PRAZO_ENTREGA) VALUES (1, 'Balanço', 30)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_DOCUMENTOS (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO, DATA_VENCIMENTO,"
       " DATA_ENTREGA, USUARIO) VALUES (1, 8501, 1, DATE '2026-03-01', DATE '2026-02-20', 'ZORDA')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_DOCUMENTOS (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO, DATA_VENCIMENTO)"
       " VALUES (2, 8501, 1, DATE '2026-04-01')");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TbSCredito);
    EXPECT_EQ(campo(f.Q_Limite, "ID_LIMITE_SOLICITACAO"), QStringLiteral("2")) << "newest first";
    EXPECT_EQ(campo(f.Q_Limite, "DESC_SITUACAO"), QStringLiteral("Pendente"));
    EXPECT_FALSE(f.b_adiciona_solicitacao->isEnabled()) << "one pending request at a time";
    EXPECT_TRUE(f.b_exclui_solicitacao->isEnabled());
    f.Q_Limite.last();
    msgs.expectMessage(u("Solicitação não está pendente, não pode ser excluída!"));
    // The delete button checks the current row's situation when clicked. For the 'A' request it
    // only informs: no confirmation is asked and nothing is raised.
    f.b_exclui_solicitacao->Click();
    f.Q_Limite.first();
    msgs.expectMessage(u("Deseja excluir registro?"), mrYes);
    f.b_exclui_solicitacao->Click();
    // With the pending request gone, only the 'A' one is left, and the add button must come back
    // on without the form being reopened.
    EXPECT_EQ(f.Q_Limite.recordCount(), 1);
    EXPECT_TRUE(f.b_adiciona_solicitacao->isEnabled());
    // Documents: a delivered one keeps its buttons off; the other is registered.
    f.Q_Documentacao.first();
    EXPECT_FALSE(f.b_Registrar->isEnabled());
    EXPECT_FALSE(f.b_Exclui_Documento->isEnabled());
    // Document 2 has no delivery date. Moving the cursor is all that happens here, so the buttons
    // must follow the current row by themselves.
    f.Q_Documentacao.next();
    EXPECT_TRUE(f.b_Registrar->isEnabled());
    EXPECT_TRUE(f.b_Exclui_Documento->isEnabled());
    f.b_Registrar->Click();
    // Document 1 was seeded with both a delivery date and a user, document 2 with neither. A count
    // of 2 means the button filled both fields of document 2.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_DOCUMENTOS WHERE DATA_ENTREGA IS NOT NULL AND USUARIO IS NOT NULL")), 2);
  });
  // The deletion was committed by the button, as the form itself was left with No.
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE = 8501")), QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ComercialCliente, RequestsDocumentsAndCertificatesAreRecordedWithTheirDefaults) {
  config(QStringLiteral("APROVACAO_LIMITE_CREDITO = 1"));
  // This document type belongs to registration type 11, the customer's own, and has a delivery
  // term of 0 days. The next one belongs to type 99 and exists only to be refused.
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO (ID_TIPO_CADASTRO_DOCUMENTO, ID_TIPO_CADASTRO, DESCRICAO, PRAZO_ENTREGA)"
       " VALUES (1, 11, 'Contrato social', 0)");
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO (ID_TIPO_CADASTRO_DOCUMENTO, ID_TIPO_CADASTRO, DESCRICAO, PRAZO_ENTREGA)"
       " VALUES (2, 99, 'De outro tipo', 10)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    // A new request: pending, by the user; value and situation editable; no simulator outside AGRI.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Solicitacao_Credito"), [&](TForm& e) {
      auto& r = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(e);
      // The request editor works on the form's Q_Limite, so the new row's defaults and the values
      // typed are read and written there. The defaults are checked before anything is typed.
      EXPECT_EQ(campo(f.Q_Limite, "SITUACAO"), QStringLiteral("P"));
      EXPECT_FALSE(campo(f.Q_Limite, "USUARIO").isEmpty());
      EXPECT_TRUE(r.edtValor->isEnabled());
      EXPECT_FALSE(r.b_simulador->isVisible());
      poe(f.Q_Limite, "VALOR_SOLICITADO", 2500);
      poe(f.Q_Limite, "CODIGO_SITUACAO", QStringLiteral("AT"));
      r.B_Grava->Click();
    });
    f.b_adiciona_solicitacao->Click();
    // The situation was typed by its code 'AT' and has to be stored as its key, 5.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE = 8501 AND SITUACAO = 'P'"
                                    " AND VALOR_SOLICITADO = 2500 AND SEQUENCIAL_SITUACAO_CLIENTE = 5")),
              1);
    EXPECT_FALSE(f.b_adiciona_solicitacao->isEnabled()) << "one pending request at a time";
    // An old request opens with the value locked.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Solicitacao_Credito"), [&](TForm& e) {
      auto& r = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(e);
      EXPECT_FALSE(r.edtValor->isEnabled());
      EXPECT_EQ(r.lblSituacao->Caption(), QStringLiteral("Ativo"));
      r.B_Sair->Click();
    });
    f.b_modifica_solicitacao->Click();
    // A document of the customer's registration type, due at once; another type's refused.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Documento_Credito"), [&](TForm& e) {
      auto& d = static_cast<TF_Entidade2_Cliente_Documento_Credito&>(e);
      EXPECT_FALSE(d.B_Novo->isVisible());
      poe(f.Q_Documentacao, "ID_TIPO_CADASTRO_DOCUMENTO", 2);
      msgs.expectMessage(u("Este documento não pertence ao tipo de cadastro informado no cliente !"));
      // The refused code is replaced straight after, so the same editor can go on with a document
      // type the customer may have.
      EXPECT_THROW(d.edtDocumentoExit(d.edtDocumento), zorda::ui::EAbort);
      poe(f.Q_Documentacao, "ID_TIPO_CADASTRO_DOCUMENTO", 1);
      d.edtDocumentoExit(d.edtDocumento);
      EXPECT_EQ(campo(f.Q_Documentacao, "DESCRICAO"), QStringLiteral("Contrato social"));
      d.B_Grava->Click();
    });
    f.b_Adiciona_Documento->Click();
    // The term is 0 days, so the due date is the moment of recording. Subtracting Oracle dates
    // gives days, and 1 / 24 is one hour: enough room for the time between the insert and this
    // query.
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE_DOCUMENTOS WHERE CODIGO_CLIENTE = 8501"
                                    " AND ABS(DATA_VENCIMENTO - SYSDATE) < 1 / 24")),
              1) << "due when recorded";
    // A certificate: 30 days ahead at midnight, its three checks.
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_CND"), [&](TForm& e) {
      auto& c = static_cast<TF_Entidade2_Cliente_CND&>(e);
      const QDateTime validade = f.qryCND.fieldByName(QStringLiteral("DATA_VALIDADE")).value().toDateTime();
      EXPECT_EQ(validade.time(), QTime(0, 0));
      EXPECT_EQ(QDate::currentDate().daysTo(validade.date()), 30);
      msgs.expectMessage(TMsgDlgType::mtWarning, u("ATENÇÃO! É necessário informar o Número da CND, por favor verifique."));
      // The checks run in a fixed order: number, protocol, validity. Each refusal leaves the
      // editor open, and filling the field just named is what brings up the next message.
      EXPECT_ANY_THROW(c.B_Grava->Click());
      poe(f.qryCND, "NUMERO", QStringLiteral("CND-77"));
      msgs.expectMessage(TMsgDlgType::mtWarning, u("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."));
      EXPECT_ANY_THROW(c.B_Grava->Click());
      poe(f.qryCND, "PROTOCOLO", QStringLiteral("P-1"));
      // The validity is filled by default, so it has to be cleared to reach the third check.
      poe(f.qryCND, "DATA_VALIDADE", QVariant());
      msgs.expectMessage(TMsgDlgType::mtWarning, u("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."));
      EXPECT_ANY_THROW(c.B_Grava->Click());
      poe(f.qryCND, "DATA_VALIDADE", QDate(2027, 3, 1));
      c.B_Grava->Click();
    });
    f.btnIncluirCND->Click();
    // Opening the editors leaves the customer row saved. It goes back to edit here so that leaving
    // the form raises the save question which cliente() has scripted.
    f.qryCliente.edit();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT NUMERO || ':' || PROTOCOLO FROM ZORDA_FIN.CLIENTE_CND WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("CND-77:P-1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ComercialCliente, AddingAnOwnerReadsTheCreditListsAgain) {
  config(QStringLiteral("APROVACAO_LIMITE_CREDITO = 1"));
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO (ID_TIPO_CADASTRO_DOCUMENTO, ID_TIPO_CADASTRO, DESCRICAO, PRAZO_ENTREGA)"
       " VALUES (1, 11, 'Contrato social', 0)");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.TbSCredito);
    // Both lists have now been read and are empty, so rows appearing later can only come from
    // another reading.
    EXPECT_EQ(f.Q_Limite.recordCount(), 0);
    EXPECT_EQ(f.Q_Documentacao.recordCount(), 0);
    // The credit page is left before the rows are inserted, so showing that page cannot be what
    // refreshes the lists.
    f.PageControl1->setActivePage(f.tsDadosPessoais);
    exec("INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO)"
         " VALUES (900, 8501, DATE '2026-02-05', 'ZORDA', 5000, 'P')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE_DOCUMENTOS (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO, DATA_VENCIMENTO)"
         " VALUES (900, 8501, 1, DATE '2026-04-01')");
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_Proprietario"), [&](TForm& e) {
      // Checked while the owner editor is open: both lists must already hold the rows inserted
      // behind them, before the editor is closed again.
      EXPECT_EQ(f.Q_Limite.recordCount(), 1) << "read again before the owner editor";
      EXPECT_EQ(f.Q_Documentacao.recordCount(), 1);
      static_cast<zorda::framework::TF_DetailGrid2&>(e).B_Sair->Click();
    });
    f.B_ADICIONA2->Click();
    EXPECT_FALSE(f.b_adiciona_solicitacao->isEnabled()) << "the pending request found by the reading";
  });
}

TEST_F(ComercialCliente, AChangedCreditLimitIsRequestedOnceWhenTheCustomerIsSaved) {
  // The unchanged turn comes first because it expects no request at all. In the other order, the
  // request made by the changed turn would still be there. cliente() is not used, since this form
  // is left by Grava and not by Sair.
  for (const bool muda : {false, true}) {
    abre(8501);
    editor->Radio(PapelEntidade::Cliente)->setChecked(true);
    ScriptedMessages msgs;
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& e) {
      auto& f = static_cast<TF_Entidade2_Cliente&>(e);
      // Changed in both turns, so there is something to save even when the limit stays as it was.
      // The missing request in the first turn is then due to the limit, not to a save with nothing
      // to write.
      poe(f.qryCliente, "CONTATO", QStringLiteral("Compras"));
      if (muda) {
        f.DBE_LimiteCliente->setEnabled(true);
        poe(f.qryCliente, "LIMITE_CREDITO_AJUSTADO", 7500);
      }
      f.B_Grava->setEnabled(true);
      f.B_Grava->Click();
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE CODIGO_CLIENTE = 8501")), muda ? 1 : 0);
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
  // The single request from the second turn, pending and for the 7500 typed as the new limit. Its
  // origin and reason were filled in by the save.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ORIGEM || ':' || SITUACAO || ':' || MOTIVO || ':' || VALOR_SOLICITADO FROM ZORDA_FIN.LIMITE_SOLICITACAO"
                                  " WHERE CODIGO_CLIENTE = 8501")),
            u("EN:P:LIMITE DE CRÉDITO INICIAL:7500"));
}

// ------------------------------------------------------------------ product lines

TEST_F(ComercialCliente, ALineKeepsItsRefusedSifCodesAndTheEditorsErrorsReachTheUser) {
  exec("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (61, 10, 'Bovinos')");
  exec("INSERT INTO ZORDA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (62, 20, 'Suínos')");
  // A line with enough refused codes to pass 250 characters.
  exec("INSERT INTO ZORDA_VEN.LINHA_CLIENTE (ID_LINHA_CLIENTE, SEQUENCIAL_LINHA, CODIGO_CLIENTE, LIMITE_DATA_PRODUCAO) VALUES (900, 62, 8501, 5)");
  // Forty codes of six digits joined by ", " make 40 * 6 + 39 * 2 = 318 characters, well past the
  // 250 the list shows.
  for (int i = 0; i < 40; ++i)
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.RESTRICAO_SIF_CLIENTE (ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE, CODIGO_SIF, ID_LINHA_CLIENTE)"
                        " VALUES (%1, 8501, %2, 900)").arg(900 + i).arg(100000 + i));
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    f.PageControl1->setActivePage(f.tsPreferencias);
    f.PgCtrl_Preferencias->setActivePage(f.Linhas);
    ASSERT_EQ(f.Q_Cliente_Linha.recordCount(), 1);
    // The text is cut at the limit and not at a code: 31 codes with their separators take 248
    // characters, so it ends two digits into the 32nd.
    EXPECT_EQ(campo(f.Q_Cliente_Linha, "SIF_BLOQUEADO").size(), 250);
    EXPECT_TRUE(campo(f.Q_Cliente_Linha, "SIF_BLOQUEADO").startsWith(QStringLiteral("100000, 100001, ")));
    // A new line: unknown code refused, then line 10 with two refused codes (the line saved first).
    msgs.expectModal(QStringLiteral("TF_Entidade2_ClienteLinha"), [&](TForm& e) {
      auto& l = static_cast<TF_Entidade2_ClienteLinha&>(e);
      poe(f.Q_Cliente_Linha, "CODIGO_LINHA", 99);
      msgs.expectMessage(u("Linha não cadastrada!"));
      EXPECT_THROW(l.dbCodigoLinhaExit(l.dbLimiteProducao), zorda::ui::EAbort);
      poe(f.Q_Cliente_Linha, "CODIGO_LINHA", 10);
      poe(f.Q_Cliente_Linha, "LIMITE_DATA_PRODUCAO", 30);
      l.dbCodigoLinhaExit(l.dbLimiteProducao);
      EXPECT_EQ(campo(f.Q_Cliente_Linha, "DESCRICAO"), QStringLiteral("Bovinos"));
      // A refused code refers to its line by ID_LINHA_CLIENTE, so the line has to be saved before
      // the first restriction row can be added.
      l.b_addRestricao->Click();
      // A SIF row without its code is refused.
      msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! É necessário informar o Código SIF."));
      EXPECT_THROW(l.Q_RestricaoSIFCliente.post(), zorda::ui::EAbort);
      for (int sif : {1234, 4321}) {
        // The refused post above left its row open, so the first code goes into that row. Only
        // after a successful post is the dataset back in Browse, and then a new row must be added
        // for the second code.
        if (l.Q_RestricaoSIFCliente.state() == DataSetState::Browse)
          l.b_addRestricao->Click();
        poe(l.Q_RestricaoSIFCliente, "CODIGO_SIF", sif);
        l.Q_RestricaoSIFCliente.post();
      }
      l.B_Grava->Click();
    });
    f.B_Adiciona_linha->Click();
    EXPECT_EQ(f.Q_Cliente_Linha.recordCount(), 2);
    ASSERT_TRUE(f.Q_Cliente_Linha.locate(QStringLiteral("CODIGO_LINHA"), 10));
    EXPECT_EQ(campo(f.Q_Cliente_Linha, "SIF_BLOQUEADO"), QStringLiteral("1234, 4321"));
    EXPECT_EQ(campo(f.Q_Cliente_Linha, "LIMITE_DATA_PRODUCAO"), QStringLiteral("30"));
    // A failure inside the editor (its new row gets no key) reaches the user; the list is read again.
    exec("DELETE FROM ZORDA_VEN.RESTRICAO_SIF_CLIENTE WHERE ID_LINHA_CLIENTE = 900");
    // The editor takes the key of a new line from this sequence, so dropping it makes the next add
    // fail. In Oracle a DROP also commits the session's pending work.
    exec("DROP SEQUENCE ZORDA_VEN.SQ_LINHA_CLIENTE");
    msgs.expectMessage(TMsgDlgType::mtError, u("Sequence ZORDA_VEN.SQ_LINHA_CLIENTE não existe!"));
    f.B_Adiciona_linha->Click();
    EXPECT_EQ(f.Q_Cliente_Linha.recordCount(), 2);
    ASSERT_TRUE(f.Q_Cliente_Linha.locate(QStringLiteral("CODIGO_LINHA"), 20));
    // The refused codes of this line were deleted by SQL just before, so an empty text proves the
    // list was read again although the editor failed.
    EXPECT_EQ(campo(f.Q_Cliente_Linha, "SIF_BLOQUEADO"), QString()) << "read again";
    f.qryCliente.edit();  // the customer was saved before each editor
  });
  // Goes from the refused codes through their line to key 61, the line with code 10, which shows
  // that both codes hang on the new line and were committed.
  EXPECT_EQ(committed(QStringLiteral("SELECT LISTAGG(CODIGO_SIF, ',') WITHIN GROUP (ORDER BY CODIGO_SIF) FROM ZORDA_VEN.RESTRICAO_SIF_CLIENTE R"
                                     " JOIN ZORDA_VEN.LINHA_CLIENTE L ON L.ID_LINHA_CLIENTE = R.ID_LINHA_CLIENTE WHERE L.SEQUENCIAL_LINHA = 61")),
            QStringLiteral("1234,4321"));
  EXPECT_EQ(msgs.verify(), QString());
}

}  // namespace

// QApplication must exist before any widget is created and outlive the whole run, so it is a local
// here. TEST_F registers its tests through static objects before main() starts, so the tests
// placed below run too. The result of RUN_ALL_TESTS() becomes the exit code: 0 only when all pass.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// ------------------------------------------------------------------ the settings outside the lists

TEST_F(ComercialCliente, TheSettingsLookupsDescribeTheirCodesAndOfferOnlyWhatTheyMay) {
  // Key 1 and code 10 differ on purpose: the customer stores the key while the form shows and
  // accepts the code.
  exec("INSERT INTO ZORDA_VEN.SETOR_ENTREGA (ID_SETOR_ENTREGA, CODIGO_SETOR_ENTREGA, DESCRICAO) VALUES (1, 10, 'Centro')");
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
       " VALUES (13, 'EXP', 'Exportação', 0, 0)");
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
       " VALUES (14, 'OUT', 'Outro usuário', 0, 0)");
  // Emptied so that the two rows added next alone decide who may use which type. Type 11 then has
  // no user row and must stay out of the list, even though it is the customer's current type.
  exec("DELETE FROM ZORDA_FIN.TIPO_CADASTRO_USUARIO");
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (13, '%1')")
           .arg(scalar(QStringLiteral("SELECT USER FROM DUAL"))));
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (14, 'OUTRO')");
  exec("INSERT INTO ZORDA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO) VALUES (5, 'Promocional')");
  exec("INSERT INTO ZORDA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, DESCRICAO) VALUES (2, 'Matricial')");
  exec("INSERT INTO ZORDA_VEN.ARQUIVO_FATURAMENTO (ID_ARQUIVO_FATURAMENTO, DESCRICAO) VALUES (8, 'EDI Rede')");
  // One inactive delivery window and one active, so the list must come down to the second.
  exec("INSERT INTO ZORDA_VEN.JANELA_ENTREGA (ID_JANELA_ENTREGA, DESCRICAO, ATIVO) VALUES (3, 'Madrugada', 0)");
  exec("INSERT INTO ZORDA_VEN.JANELA_ENTREGA (ID_JANELA_ENTREGA, DESCRICAO, ATIVO) VALUES (4, 'Manhã', 1)");
  exec("UPDATE ZORDA_FIN.CLIENTE SET ID_TIPO_TABELA = 5, ID_TIPO_FATURAMENTO = 2, ID_ARQUIVO_FATURAMENTO = 8,"
       " ID_SETOR_ENTREGA = 1 WHERE CODIGO_CLIENTE = 8501");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    auto& q = f.qryCliente;
    // The stored codes come with their descriptions.
    EXPECT_EQ(campo(q, "DESCRICAO_SETOR_ENTREGA") + u'|' + campo(q, "DESCRICAO_TIPO_TABELA") + u'|' +
                  campo(q, "DESCRICAO_TIPO_FATURAMENTO") + u'|' + campo(q, "DESCRICAO_ARQUIVO_FATURAMENTO"),
              QStringLiteral("Centro|Promocional|Matricial|EDI Rede"));
    // Registration types: only the user's.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      // The first column of this lookup is the description, so the row is picked by "Exportação"
      // and not by its code.
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, u("Exportação")), QStringList{u("Exportação")});
    });
    f.b_tipo_cadastro->Click();
    EXPECT_EQ(campo(q, "CODIGO_TIPO_CADASTRO") + u'|' + campo(q, "DESCRICAO_TIPO_CADASTRO"), u("EXP|Exportação"));
    // F3 on the registration type opens even with the button off; on the sector it does not.
    f.b_tipo_cadastro->setEnabled(false);
    // An empty choice cancels the window: only its opening matters, and the customer keeps the
    // type chosen before.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) { oferece(*zorda::framework::F_PesquisaGlobal5, QString()); });
    int f3 = zorda::ui::VK_F3;
    f.cTipoCadastro.EditKeyDown(f3);
    f.b_Setor->setEnabled(false);
    // The key is passed by reference and the handler may change it, so it is set again before the
    // second call. Finding VK_F3 still in it afterwards means the sector left the key alone.
    f3 = zorda::ui::VK_F3;
    f.cSetor.EditKeyDown(f3);
    EXPECT_EQ(f3, zorda::ui::VK_F3) << "the sector's F3 waits for its button";
    f.b_Setor->setEnabled(true);
    // The sector by its list; the window offers only active ones.
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("Centro")), QStringList{QStringLiteral("Centro")});
    });
    poe(q, "CODIGO_SETOR_ENTREGA", QVariant());
    // The stored sector was already 10 and Centro. Both fields are blanked first, so finding them
    // again proves the lookup wrote them.
    poe(q, "DESCRICAO_SETOR_ENTREGA", QVariant());
    f.b_Setor->Click();
    EXPECT_EQ(campo(q, "CODIGO_SETOR_ENTREGA") + u'|' + campo(q, "DESCRICAO_SETOR_ENTREGA"), QStringLiteral("10|Centro"));
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      EXPECT_EQ(oferece(*zorda::framework::F_PesquisaGlobal5, u("Manhã")), QStringList{u("Manhã")});
    });
    f.b_JanelaEntrega->Click();
    EXPECT_EQ(campo(q, "ID_JANELA_ENTREGA") + u'|' + campo(q, "DESCRICAO_JANELA_ENTREGA"), u("4|Manhã"));
    // Typed codes: described on leaving; the billing file's description goes with an empty code.
    poe(q, "ID_TIPO_TABELA", 9);
    // Leaving the field reads the description for the code now in it. Type 9 does not exist, so
    // the text of type 5 must go and not stay beside the wrong code.
    f.cTipoTabela.EditExit();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("DESCRICAO_TIPO_TABELA")).isNull()) << "an unknown table type has no description";
    poe(q, "ID_TIPO_TABELA", 5);
    f.cTipoTabela.EditExit();
    EXPECT_EQ(campo(q, "DESCRICAO_TIPO_TABELA"), QStringLiteral("Promocional"));
    poe(q, "ID_ARQUIVO_FATURAMENTO", QVariant());
    f.cArquivoFaturamento.EditExit();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("DESCRICAO_ARQUIVO_FATURAMENTO")).isNull());
    poe(q, "ID_ARQUIVO_FATURAMENTO", 8);
    f.cArquivoFaturamento.EditExit();
    EXPECT_EQ(campo(q, "DESCRICAO_ARQUIVO_FATURAMENTO"), QStringLiteral("EDI Rede"));
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(ComercialCliente, TheSettingBoxesSwitchWhatDependsOnThem) {
  // The starting values are chosen so each click has something to change: the advance and its
  // reason are both 1, both rates are filled, and the fixed days are off with mode 'S'.
  exec("UPDATE ZORDA_FIN.CLIENTE SET CALCULA_ICMSST_ANTECIPADO = 1, MOTIVO_ICMSST_ANTECIPADO = 1, BENEFICIO_PIS_COFINS = 1,"
       " OBS_PIS_COFINS_BENEFICIO = 0, ALIQUOTA_PIS = 1.65, ALIQUOTA_COFINS = 7.6, UTILIZA_DIAS_FIXOS_VENCIMENTO = 0,"
       " TIPO_DIAS_PERMITIDOS = 'S' WHERE CODIGO_CLIENTE = 8501");
  ScriptedMessages msgs;
  cliente(msgs, [&](TF_Entidade2_Cliente& f) {
    auto& q = f.qryCliente;
    // Unchecking the ICMS-ST advance sends the reason back to "Possui Liminar" and locks it.
    f.cbCalculaICMSSTAntecipado->click();
    EXPECT_EQ(campo(q, "CALCULA_ICMSST_ANTECIPADO") + u'|' + campo(q, "MOTIVO_ICMSST_ANTECIPADO"), QStringLiteral("0|0"));
    EXPECT_FALSE(f.RdG_MotivoAntecipacaoICMSST->isEnabled());
    // The PIS/COFINS boxes act only on their tab.
    f.DBCheckBox7->click();
    EXPECT_FALSE(q.fieldByName(QStringLiteral("ALIQUOTA_PIS")).isNull()) << "not on the Suframa tab: nothing cleared";
    // Puts the box back as it was, so the click after the change of tab is the same change as the
    // first one and only the active tab differs.
    f.DBCheckBox7->click();
    f.PageControl1->setActivePage(f.tabSuframa);
    f.DBCheckBox7->click();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("ALIQUOTA_PIS")).isNull());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("ALIQUOTA_COFINS")).isNull());
    EXPECT_FALSE(f.edtAliquotaPis->isEnabled());
    EXPECT_FALSE(f.edtAliquotaCofins->isEnabled());
    f.DBCheckBox8->click();
    // The two boxes act in opposite ways on the rates: the first clears and locks them, this one
    // unlocks them and leaves them empty to be typed.
    EXPECT_TRUE(f.edtAliquotaPis->isEnabled());
    EXPECT_TRUE(f.edtAliquotaCofins->isEnabled());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("ALIQUOTA_PIS")).isNull()) << "the old rates do not come back";
    // The fixed due days: off at show, then the mode decides which list is typed.
    EXPECT_FALSE(f.edtDiasSemana->isEnabled());
    EXPECT_FALSE(f.edtDiasVencimento->isEnabled());
    f.cbDiasFixos->click();
    // With mode 'S' the fixed days open the weekday list only; the list of month days stays
    // locked.
    EXPECT_TRUE(f.edtDiasSemana->isEnabled());
    EXPECT_FALSE(f.edtDiasVencimento->isEnabled());
    f.cbDiasFixos->click();
    EXPECT_FALSE(f.edtDiasSemana->isEnabled());
    EXPECT_FALSE(f.rdgTipoMes->isEnabled());
    // The lists' popups click their buttons: the CND's Modifica on Alt+Enter, the others' Exclui on Ctrl+Del.
    ASSERT_NE(f.grdCND->PopupMenu, nullptr);
    const auto* modifica = f.grdCND->PopupMenu->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_RETURN, Qt::AltModifier));
    ASSERT_NE(modifica, nullptr);
    EXPECT_EQ(modifica->Caption, QStringLiteral("&Modifica"));
    // The casts give the braced list a single element type, the common grid base, on which the
    // popup is looked up.
    for (zorda::ui::TCustomDBGrid* g : {static_cast<zorda::ui::TCustomDBGrid*>(f.DBGrid_Etiqueta), static_cast<zorda::ui::TCustomDBGrid*>(f.DBGrid14),
                                        static_cast<zorda::ui::TCustomDBGrid*>(f.DBGrid_Linha)}) {
      ASSERT_NE(g->PopupMenu, nullptr) << g->objectName().toStdString();
      EXPECT_NE(g->PopupMenu->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier)), nullptr);
    }
    // With the button off the item does nothing: no confirmation asked.
    f.B_ExcluiEtiqueta->setEnabled(false);
    // The menu item goes through its button, so a disabled button stops it. No confirmation is
    // scripted here.
    f.DBGrid_Etiqueta->PopupMenu->findShortCut(zorda::ui::ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier))->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
  // The allowed month days take digits, commas, backspace and Enter only.
  const struct {
    QChar tecla;
    bool aceita;
  } teclas[] = {{u'5', true}, {u',', true}, {QChar(8), true}, {QChar(13), true}, {u'a', false}, {u'.', false}, {u' ', false}, {u'-', false}};
  for (const auto& c : teclas) {
    // The filter takes the key by reference and turns it into a null character to swallow it: '5'
    // comes back unchanged and 'a' comes back null. It works on a copy, as the table is const, and
    // the filter is static, so no form has to be open.
    QChar k = c.tecla;
    TF_Entidade2_Cliente::FiltraDiasPermitidos(k);
    EXPECT_EQ(!k.isNull(), c.aceita) << int(c.tecla.unicode());
  }
}

TEST_F(ComercialCliente, ANewCustomerIsSavedBeforeItsFirstCnae) {
  config(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL = 1"));
  // The entity exists without a customer row, which is what makes the form open in Insert.
  entidade(8700, "Açougue Bom Corte", "F", "529.982.247-25");
  exec("INSERT INTO ZORDA_VEN.CNAE (ID_CNAE, CODIGO_CNAE, DESCRICAO, REVENDA) VALUES (2, '5611-2/01', 'Restaurantes', 0)");
  ScriptedMessages msgs;
  cliente(
      msgs,
      [&](TF_Entidade2_Cliente& f) {
        auto& q = f.qryCliente;
        ASSERT_EQ(q.state(), DataSetState::Insert);
        poe(q, "CONTATO", QStringLiteral("Marta"));
        // The save refuses first: no list offered, nothing written.
        msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Informe o campo Situação na aba Dados Pessoais."));
        // A CNAE row holds the customer's code, so the button must save the new customer first.
        // That save is refused for the missing situation, and the exception keeps the lookup from
        // opening.
        EXPECT_ANY_THROW(f.B_AddCNAE->Click());
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), 0);
        EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.CNAE_CLIENTE")), 0);
        // Saved, then the CNAE goes in for the new code and the flag comes back into the open row.
        poe(q, "CODIGO_SITUACAO", QStringLiteral("AT"));
        msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"),
                         [&](TForm&) { oferece(*zorda::framework::F_PesquisaGlobal5, QStringLiteral("5611-2/01")); });
        f.B_AddCNAE->Click();
        // The CNAE is not for resale and the setting is on, so the flag is 1. The typed contact
        // was stored by the same click.
        EXPECT_EQ(committed(QStringLiteral("SELECT CONTATO || '|' || CONSUMIDOR_FINAL FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")),
                  QStringLiteral("Marta|1"));
        EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_CLIENTE FROM ZORDA_VEN.CNAE_CLIENTE")), QStringLiteral("8700"));
        // The row is now an existing one, so a later save has to update it and not insert customer
        // 8700 a second time.
        EXPECT_EQ(q.state(), DataSetState::Edit);
        EXPECT_EQ(campo(q, "CONTATO") + u'|' + campo(q, "CONSUMIDOR_FINAL"), QStringLiteral("Marta|1"));
      },
      8700);
  EXPECT_EQ(msgs.verify(), QString());
}
