// The price release list: the defaults of a new release, the checks of its save, what the insert,
// update and delete store; and the release editor loading an order's request.

#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted.h"
#include "sales/returns/U_LiberacaoPreco.h"
#include "sales/returns/U_LiberacaoPrecoDetalhe.h"

#include <QApplication>
#include <functional>

using namespace zorda::sales::returns;
using namespace zorda::ui;

namespace {

// Drives the list form and its editor against a seeded database and compares what reaches the
// release table, the dataset fields and the scripted dialogs. The fixture seeds the rows and opens
// the list on company 1. Some tests fill the list's dataset by hand and save it through the
// fixture's own transaction, while others click the list's buttons and act inside the editor from
// a callback run while it is open. Dialogs are queued before the action that opens them, and their
// order matters. Most tests walk a table of cases over one shared form, so what a case leaves
// behind has to be undone before the next.
QString u(const char* s) { return QString::fromUtf8(s); }

// Seeds one small, consistent set of rows that the tests share, so the numbers they expect (price
// 20, cost 12.5, range 0 to 5 %) come from here. Changing a seeded value means following it
// through the expected strings below.
class LiberacaoPrecoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // Installed before the forms exist and released after the list is freed, so the dialogs of the
    // whole test run against the script.
    mensagens = std::make_unique<ScriptedMessages>();
    // The pinned time makes date defaults predictable: a new release is expected to carry
    // 2024-03-08 at midnight, with the 10:00 dropped.
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2024, 3, 8, 10, 0, 0));
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico Um')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Frigorifico Dois')");
    // The flag decides which tables a release may use. Company 1, with 0, is offered tables of
    // other companies too; company 2, with 1, accepts its own.
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, TABELA_PRECO_DESCENTRALIZADA) VALUES (1, 0)");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, TABELA_PRECO_DESCENTRALIZADA) VALUES (2, 1)");
    // Entities: an active agent (501) and client (900), an inactive agent (503) and client (902).
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (1, 501, 'Agente Um', 'Agente', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (2, 900, 'Cliente Um', 'Cliente', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (3, 503, 'Agente Tres', 'Tres', 0)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA) VALUES (4, 902, 'Cliente Dois', 'Dois', 0)");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (1, 'Agente Um', 1)");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (3, 'Agente Tres', 3)");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Normal')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (900, 'Cliente Um', 2, 1)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (902, 'Cliente Dois', 4, 1)");
    exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (1, '30', '30 dias')");
    exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, '60', '60 dias')");
    // Both conditions are allowed for the situation of the two clients, and PRINCIPAL stays null,
    // so no condition is the main one until a test sets it.
    exec("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (2, 1)");
    // Tables: 11 by condition (only condition 1), 12 by unit, 13 by quantity bands, 14 of company 2.
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA)"
         " VALUES (1, 11, 'Tabela CA', 1, 'CA', 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA)"
         " VALUES (2, 12, 'Tabela UN', 1, 'UN', 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA)"
         " VALUES (3, 13, 'Tabela faixas', 1, 'UN', 1)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA)"
         " VALUES (4, 14, 'Tabela da dois', 2, 'UN', 0)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 101, 'Alcatra')");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (2, 102, 'Picanha')");
    // Product 1 costs 20 on the four tables, so a change of table does not by itself change a
    // discount: 19 is 5 % off on whichever of them is used.
    for (int t = 1; t <= 4; ++t)
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (%1, 1, 20)").arg(t));
    // Table 1 alone has this row. It is the source of the previous cost 12.5 in the insert test
    // and of the forced sale flag 1 that the editor shows for table 11 and leaves empty for table
    // 12.
    exec("INSERT INTO ZORDA_VEN.ITEM_PRECO_VARIACAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_CUSTO, VENDA_LIBERADA) VALUES (1, 1, 12.5, 1)");
    // Product 2 is priced on table 1 alone and at another value, so a previous price of 40 proves
    // that the product lookup really changed the product.
    exec("INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (1, 2, 40)");
    // The user releases up to 5 % and, unless a test says otherwise, not beyond.
    exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (1, 0, 5, 'P')");
    exec("INSERT INTO ZORDA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) SELECT 1, USER FROM DUAL");
    permissao(0);
    // Under this method a new release borrows nothing from earlier ones, which keeps the other
    // tests free of inherited values; the test of the defaults switches it.
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (CALCULO_FATURAMENTO) VALUES ('METODO_A')");
    lista = zorda::ui::create<TF_LiberacaoPreco>(&app);
    F_LiberacaoPreco = lista;
    // The company has to be chosen before the search, which loads the list for it and leaves
    // MainTable ready for inserts. Tests that add releases by SQL or change the company search
    // again to work on the new rows.
    lista->DBLookupComboBox1->setKeyValue(1);
    lista->B_LocalizaClick(lista->B_Localiza);
  }
  void TearDown() override {
    // Reports expected dialogs that did not appear, for tests that do not verify the script
    // themselves.
    EXPECT_EQ(mensagens->verify(), QString());
    // The global is cleared before the form it points to is freed, so nothing can reach the dead
    // form through it.
    F_LiberacaoPreco = nullptr;
    lista->Free();
    mensagens.reset();
    // The clock was pinned on the engine found through path, so it is unpinned while the base
    // fixture is still up.
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  // Replaces the employee rows with a single one tied to the connected database user; fora says
  // whether that user may release prices beyond the ranges. Deleting first lets a test call it
  // repeatedly without leaving two rows for the same user.
  void permissao(int fora) {
    exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_PREC_FORA_FX_LIBERACAO)"
                        " SELECT 1, 'Usuario', USER, %1 FROM DUAL").arg(fora));
  }
  // Public: the cases of the tables reach it.
 public:
  // Field names such as \"Preço Liberado\" carry accents, so the literal has to be decoded as
  // UTF-8 before the lookup.
  zorda::data::Field& campo(const char* nome) { return lista->MainTable->fieldByName(u(nome)); }

 protected:
  // A new release as the editor leaves it: client 900 and agent 501 on table 11 with condition 1,
  // product 1 at 19.50 against 20.
  void novaLiberacao() {
    // Values go straight into the dataset, without the editor's exits, so paired fields are not
    // kept in step: whoever changes the table sets both its key and its number, and the entity
    // code is separate from the client or representative code. The defaults give a discount of 2.5
    // %, (20 - 19.5) / 20, inside the user's range.
    lista->MainTable->insert();
    const std::pair<const char*, QVariant> valores[] = {
        {"CODIGO_ENTIDADE_CLIENTE", 900}, {"CODIGO_CLIENTE", 900}, {"CODIGO_ENTIDADE_REPRESENTANTE", 501},
        {"CODIGO_REPRESENTANTE", 1}, {"SEQUENCIAL_TABELA_PRECO", 1}, {"Número Tabela", 11},
        {"SEQUENCIAL_CONDICAO_PAGAMENTO", 1}, {"SEQUENCIAL_PRODUTO", 1}, {"Preço Anterior", 20}, {"Preço Liberado", 19.5},
        {"VARIACAO_UNIDADE_VENDIDA", 0}, {"PESO_MINIMO_LIBERACAO", 0}};
    for (const auto& [c, v] : valores)
      campo(c).setValue(v);
  }
  // Posts and applies as the editor's save does; false when the save was refused.
  bool grava() {
    // The transaction opens before the post, so the checks and the write belong to one unit. A
    // refusal arrives as an exception and becomes false, but so does any other standard exception;
    // the callers tell them apart by the dialog they expect. After false the dataset still holds
    // the release, and the caller has to cancel it.
    try {
      host.startTransaction();
      lista->MainTable->post();
      lista->MainTable->applyUpdates();
      host.commit();
      // The cached changes are marked as applied after the database commit has succeeded; done
      // earlier, a failed commit would leave the dataset believing that the row was stored.
      lista->MainTable->commitUpdates();
      return true;
    } catch (const std::exception&) {
      host.rollback();
      return false;
    }
  }

  // The script is owned here, while the list is a plain pointer that TearDown releases through
  // Free, in that method's order.
  std::unique_ptr<ScriptedMessages> mensagens;
  TF_LiberacaoPreco* lista = nullptr;
};

TEST_F(LiberacaoPrecoTest, ChecagensDaGravacao) {
  // Each case spoils one aspect of a release that would otherwise be saved. The price cases are
  // measured against 20: 18 is a 10 % discount and is refused, 19 is exactly 5 % and passes
  // because the upper limit belongs to the range, and 25 is above the table price, so there is no
  // discount to check.
  struct Caso {
    const char* nome;
    std::function<void(LiberacaoPrecoTest&)> muda;
    const char* mensagem;  // nullptr: saved
    TMsgDlgType tipo = TMsgDlgType::mtError;
  } casos[] = {
      {"inactive client", [](auto& t) { t.campo("CODIGO_ENTIDADE_CLIENTE").setValue(902); },
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"client code naming no entity", [](auto& t) { t.campo("CODIGO_ENTIDADE_CLIENTE").setValue(999); },
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"inactive agent", [](auto& t) { t.campo("CODIGO_ENTIDADE_REPRESENTANTE").setValue(503); },
       "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"no product", [](auto& t) { t.campo("SEQUENCIAL_PRODUTO").clear(); }, "Não foi informado o produto. Por favor, verifique!"},
      {"no released price", [](auto& t) { t.campo("Preço Liberado").clear(); },
       "Não foi informado o Preço Liberado. Por favor, verifique!"},
      {"discount beyond the ranges", [](auto& t) { t.campo("Preço Liberado").setValue(18); },
       "Usuário não tem permissão de liberação de preço de 10%", TMsgDlgType::mtWarning},
      {"table number unknown", [](auto& t) { t.campo("Número Tabela").setValue(99); },
       "Tabela de Preço não existente ou não permitida para a empresa selecionada! "},
      {"condition not of the table", [](auto& t) { t.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(2); },
       "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", TMsgDlgType::mtWarning},
      {"no condition on a table by condition", [](auto& t) { t.campo("SEQUENCIAL_CONDICAO_PAGAMENTO").clear(); },
       "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", TMsgDlgType::mtWarning},
      {"quantity missing on a table by bands",
       [](auto& t) {
         // Moves the release to the table by bands. The quantity stays at the 0 that novaLiberacao
         // sets, and that zero counts as not informed.
         t.campo("SEQUENCIAL_TABELA_PRECO").setValue(3);
         t.campo("Número Tabela").setValue(13);
         t.campo("VARIACAO_UNIDADE_VENDIDA").setValue(1);
       },
       "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique."},
      {"within the ranges", [](auto& t) { t.campo("Preço Liberado").setValue(19); }, nullptr},
      {"no discount", [](auto& t) { t.campo("Preço Liberado").setValue(25); }, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The row of an accepted case would otherwise be counted in the next one, where exactly 0 or 1
    // is expected.
    exec("DELETE FROM ZORDA_VEN.LIBERACAO_PRECO");
    novaLiberacao();
    c.muda(*this);
    // The dialog has to be queued before the save that shows it. Accepted cases queue nothing.
    if (c.mensagem)
      mensagens->expectMessage(c.tipo, u(c.mensagem));
    EXPECT_EQ(grava(), c.mensagem == nullptr);
    // Verified inside the loop so that a missing dialog is reported under the name of the case
    // that lacked it.
    EXPECT_EQ(mensagens->verify(), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), c.mensagem ? QStringLiteral("0") : QStringLiteral("1"));
    if (c.mensagem) {
      // The refused release stays in the editor, its values as typed.
      EXPECT_EQ(lista->MainTable->state(), zorda::data::DataSetState::Insert);
      // Two steps: the first abandons the record still being inserted, the second drops cached
      // changes. Without them the next case would start on top of the refused release.
      lista->MainTable->cancel();
      lista->MainTable->cancelUpdates();
    }
  }
}

// The same release that company 1 accepts is refused for company 2, because table 1 belongs to
// company 1 and company 2 is decentralised. Moving it to table 14 is enough for it to be saved.
TEST_F(LiberacaoPrecoTest, TabelaDeOutraEmpresaQuandoDescentralizada) {
  lista->DBLookupComboBox1->setKeyValue(2);  // company 2 keeps its own tables
  lista->B_LocalizaClick(lista->B_Localiza);
  novaLiberacao();
  mensagens->expectMessage(TMsgDlgType::mtError, u("Tabela de Preço não existente ou não permitida para a empresa selecionada! "));
  EXPECT_FALSE(grava());
  // The refused release is still in insert state and has to be discarded before a second one is
  // started.
  lista->MainTable->cancel();
  lista->MainTable->cancelUpdates();
  novaLiberacao();
  // Key and number change together, since the values bypass the editor that would look one up from
  // the other.
  campo("SEQUENCIAL_TABELA_PRECO").setValue(4);
  campo("Número Tabela").setValue(14);
  EXPECT_TRUE(grava());
  // The company is not set by the test: the 2 comes from the company chosen in the list.
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_EMPRESA || '/' || SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.LIBERACAO_PRECO")),
            QStringLiteral("2/4"));
}

// Fills the optional fields too, then compares the whole stored row as one string, so a column
// that is lost, swapped or added to the insert shows up.
TEST_F(LiberacaoPrecoTest, InsereAsVinteColunas) {
  novaLiberacao();
  campo("Preço Anterior").setValue(19.5);  // a new release departs from the table price (20)
  campo("Preço Liberado").setValue(19);
  // The final due date is set on purpose although it is expected to stay null in the table, which
  // shows that a filled field is not necessarily a stored one.
  const std::pair<const char*, QVariant> extras[] = {{"COMISSAO", 1.5}, {"ALTERA_COMISSAO", 1}, {"PRECO_CUSTO_LIBERADO", 11},
                                                     {"ALTERA_PRECO_CUSTO", 1}, {"REDE", 1}, {"SEQUENCIAL_ITEM_PEDIDO", 77},
                                                     {"DATA_VENCIMENTO_FINAL", QDateTime(QDate(2024, 3, 31), QTime(0, 0))}};
  for (const auto& [c, v] : extras)
    campo(c).setValue(v);
  ASSERT_TRUE(grava());
  // The first twenty values are those the insert writes, and the two dashes at the end stand for
  // columns left null: the final due date, filled above, and the user. The previous price is 20
  // and not the 19.5 typed, and the previous cost 12.5 was not typed at all; both come from the
  // seeded table price. NVL makes a null visible, since joining a null in Oracle just yields an
  // empty piece.
  EXPECT_EQ(committed(QStringLiteral(
                "SELECT ID_LIBERACAO_PRECO || '|' || CODIGO_EMPRESA || '|' || CODIGO_CLIENTE || '|' || CODIGO_REPRESENTANTE || '|' ||"
                " SEQUENCIAL_TABELA_PRECO || '|' || SEQUENCIAL_CONDICAO_PAGAMENTO || '|' || SEQUENCIAL_PRODUTO || '|' ||"
                " PRECO_ANTERIOR || '|' || PRECO_LIBERADO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || '|' || COMISSAO || '|' ||"
                " ALTERA_COMISSAO || '|' || PRECO_CUSTO_ANTERIOR || '|' || PRECO_CUSTO_LIBERADO || '|' || ALTERA_PRECO_CUSTO || '|' ||"
                " VENDA_LIBERADA || '|' || LIBERADO_PRECO_FORA_ALCADA || '|' || PESO_MINIMO_LIBERACAO || '|' || REDE || '|' ||"
                " SEQUENCIAL_ITEM_PEDIDO || '|' || NVL(TO_CHAR(DATA_VENCIMENTO_FINAL), '-') || '|' || NVL(USUARIO, '-')"
                " FROM ZORDA_VEN.LIBERACAO_PRECO")),
            QStringLiteral("1|1|900|1|1|1|1|20|19|08/03/2024|1.5|1|12.5|11|1|0|0|0|1|77|-|-"));
}

// Covers how the save sets the flag for a price beyond the user's ranges. With permission, 18 (10
// % off) is saved and flagged 1, while 19 (5 %) is inside the range and gets 0 despite the
// permission. A price of 0 is a value and not a missing one: it counts as a 100 % discount and is
// refused with that message.
TEST_F(LiberacaoPrecoTest, AlcadaNaGravacao) {
  struct Caso {
    int permite;
    double liberado;
    const char* fora;      // LIBERADO_PRECO_FORA_ALCADA stored, or nullptr when refused
  } casos[] = {{0, 19, "0"}, {0, 20, "0"}, {1, 18, "1"}, {1, 19, "0"}, {0, 0, nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.liberado);
    exec("DELETE FROM ZORDA_VEN.LIBERACAO_PRECO");
    // The permission changes while the list stays open, so a value remembered from when the list
    // was opened would fail these cases.
    permissao(c.permite);
    novaLiberacao();
    // The flag and the user start with wrong values, so a stored 0 proves that the save works the
    // flag out again instead of keeping what was there.
    campo("LIBERADO_PRECO_FORA_ALCADA").setValue(1);
    campo("Usuário Liberação").setValue(u("OUTRO"));
    campo("Preço Liberado").setValue(c.liberado);
    if (!c.fora)
      mensagens->expectMessage(TMsgDlgType::mtWarning, u("Usuário não tem permissão de liberação de preço de 100%"));
    // An assertion and not an expectation, because the checks below read the stored row and the
    // fields of a saved release.
    ASSERT_EQ(grava(), c.fora != nullptr);
    if (!c.fora) {
      lista->MainTable->cancel();
      lista->MainTable->cancelUpdates();
      continue;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT LIBERADO_PRECO_FORA_ALCADA FROM ZORDA_VEN.LIBERACAO_PRECO")), u(c.fora));
    // A discount the check accepted names the releasing user; no discount leaves the field alone.
    EXPECT_EQ(campo("Usuário Liberação").asString(), c.liberado < 20 ? scalar(QStringLiteral("SELECT USER FROM DUAL")) : u("OUTRO"));
  }
}

// Condition 2 would be refused on table 11, which has condition 1. On table 12, priced by unit,
// the save accepts the release and stores the condition as null.
TEST_F(LiberacaoPrecoTest, TabelaPorUnidadeDispensaCondicao) {
  novaLiberacao();
  campo("SEQUENCIAL_TABELA_PRECO").setValue(2);
  campo("Número Tabela").setValue(12);
  campo("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(2);
  ASSERT_TRUE(grava());
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(SEQUENCIAL_CONDICAO_PAGAMENTO), 'nula') FROM ZORDA_VEN.LIBERACAO_PRECO")),
            QStringLiteral("nula"));
}

TEST_F(LiberacaoPrecoTest, AlteracaoGravaSoAsNoveColunas) {
  // The previous price is seeded as 30, away from the table's 20, so that a wrong re-read during
  // the update would be visible in the result.
  exec("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO,"
       " PESO_MINIMO_LIBERACAO, REDE, VENDA_LIBERADA, USUARIO) VALUES (5, 1, 900, 1, 1, 1, 1, 30, 29, DATE '2024-03-01', 0, 0, 0, 'ANA')");
  // The row was added by SQL, behind the dataset, so the list has to search again before it can be
  // edited.
  lista->B_LocalizaClick(lista->B_Localiza);
  ASSERT_EQ(lista->MainTable->recordCount(), 1);
  // Prices are displayed with four decimals and a comma, whatever the number of decimals stored.
  EXPECT_EQ(campo("Preço Liberado").displayText(), QStringLiteral("29,0000"));
  lista->MainTable->edit();
  // Against the release's own previous price of 30 this is a discount of about 4.7 %, within the
  // range, so no dialog is expected.
  campo("Preço Liberado").setValue(28.6);
  campo("Data").setValue(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));  // not written by an update
  campo("COMISSAO").setValue(2);
  ASSERT_TRUE(grava());
  // The product and table did not change: the previous price is not re-read.
  EXPECT_EQ(committed(QStringLiteral("SELECT PRECO_ANTERIOR || '|' || PRECO_LIBERADO || '|' || TO_CHAR(DATA_VENCIMENTO, 'DD/MM') || '|'"
                                     " || COMISSAO || '|' || USUARIO FROM ZORDA_VEN.LIBERACAO_PRECO")),
            QStringLiteral("30|28.6|01/03|2|ANA"));
  // The delete asks first.
  mensagens->expectMessage(u("Deseja excluir registro?"), mrYes);
  // The save above went through the dataset and not through the form, so the buttons are refreshed
  // by hand before one is used.
  lista->Ativa_Desativa_Botoes();
  // One handler serves the new, change and delete buttons and chooses by the button passed in;
  // here it is the delete.
  lista->B_NovoClick(lista->B_Exclui);
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("0"));
}

// Some defaults do not depend on the configured method, while the representative, client, table
// and condition are borrowed from an earlier release under METODO_C and stay empty under METODO_A.
// Three earlier releases compete, and the borrowed one has to be the latest whose table is still
// valid.
TEST_F(LiberacaoPrecoTest, PadroesDeUmaNovaLiberacao) {
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO, CANCELADO)"
       " VALUES (9, 19, 'Cancelada', 1, 'UN', 1)");
  // The four markers are the id, the representative, the table and the date. The third release
  // uses representative 3, so borrowing from it by mistake would change the representative as well
  // as the table.
  const char* insere = "INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, DATA_VENCIMENTO)"
                       " VALUES (%1, 1, 900, %2, %3, 1, 1, 10, DATE '%4')";
  exec(QString::fromUtf8(insere).arg(1).arg(1).arg(1).arg(u("2024-03-01")));
  exec(QString::fromUtf8(insere).arg(2).arg(1).arg(1).arg(u("2024-03-04")));  // the latest on a valid table
  exec(QString::fromUtf8(insere).arg(3).arg(3).arg(9).arg(u("2024-03-07")));  // later, but its table is cancelled
  struct Caso {
    const char* metodo;
    const char* herdado;  // agent|client|table|condition|entity codes|names, "" when nothing is borrowed
  } casos[] = {{"METODO_A", "|||||||||||"}, {"METODO_C", "1|900|1|1|900|501|Agente|Cliente|11|Tabela CA|30 dias|30"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.metodo);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = '%1'").arg(u(c.metodo)));
    // The search is repeated after the method changes, so the insert below runs on a freshly
    // loaded list.
    lista->B_LocalizaClick(lista->B_Localiza);
    lista->MainTable->insert();
    EXPECT_GE(campo("ID_LIBERACAO_PRECO").asInteger(), 1);
    EXPECT_EQ(campo("CODIGO_EMPRESA").asInteger(), 1);
    // Midnight of the pinned day: the default is a date without its time.
    EXPECT_EQ(campo("Data").asDateTime(), QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_EQ(campo("Usuário Liberação").asString(), scalar(QStringLiteral("SELECT USER FROM DUAL")));
    // Compared as text because a null would read as an empty string and not as \"0\"; the flags
    // have to be filled, not merely falsy.
    for (const char* z : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
      EXPECT_EQ(campo(z).asString(), QStringLiteral("0")) << z;
    QStringList herdado;
    // The order of these fields is the order of the values in herdado. Twelve empty fields joined
    // give the eleven bars expected under METODO_A.
    for (const char* h : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                          "CODIGO_ENTIDADE_CLIENTE", "CODIGO_ENTIDADE_REPRESENTANTE", "Representante", "Cliente", "Número Tabela",
                          "Tabela Preço", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
      herdado << campo(h).asString();
    EXPECT_EQ(herdado.join(u'|'), u(c.herdado));
    lista->MainTable->cancel();
  }
}

// The request carries codes as the order knows them, and the editor turns them into keys: agent
// 501 becomes representative 1, table number 11 becomes key 1, product code 101 becomes product 1.
// A refused field stops the loading, except for a discount beyond the ranges, which warns and
// still fills the release: 15 against 20 gives the 25 % of the message.
TEST_F(LiberacaoPrecoTest, EditorCarregaOPedidoDeUmItem) {
  struct Caso {
    const char* nome;
    std::function<void(TLiberacaoTelaPedido&)> muda;
    const char* mensagem;  // what the loading shows, nullptr for nothing
    TMsgDlgType tipo;
    const char* esperado;  // agent|client|table|condition|product|previous|released|forced sale, "" when the loading stopped
  } casos[] = {
      {"complete request", [](auto&) {}, nullptr, TMsgDlgType::mtWarning, "1|900|1|1|1|20|19,5|1"},
      {"discount beyond the ranges only warns", [](auto& p) { p.PRECO_LIBERADO = 15; },
       "Usuário não tem permissão de liberação de preço de 25%", TMsgDlgType::mtWarning, "1|900|1|1|1|20|15|1"},
      {"table by unit takes no condition", [](auto& p) { p.NUMERO_TABELA = QStringLiteral("12"); }, nullptr, TMsgDlgType::mtWarning,
       "1|900|2||1|20|19,5|"},
      {"condition not of the table", [](auto& p) {
         p.SEQUENCIAL_CONDICAO_PAGAMENTO = 2;
         p.CODIGO_CONDICAO_PAGAMENTO = QStringLiteral("60");
       },
       "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", TMsgDlgType::mtWarning, ""},
      {"unknown product", [](auto& p) { p.CODIGO_PRODUTO = 999; }, "Produto não cadastrado!", TMsgDlgType::mtWarning, ""},
      {"unknown table", [](auto& p) { p.NUMERO_TABELA = QStringLiteral("99"); }, "Tabela de preço não cadastrada!",
       TMsgDlgType::mtWarning, ""},
      {"client entity without client", [](auto& p) { p.CODIGO_CLIENTE = 777; }, "Cliente não cadastrado!", TMsgDlgType::mtWarning, ""},
      {"inactive agent", [](auto& p) { p.CODIGO_REPRESENTANTE = 503; },
       "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", TMsgDlgType::mtError, ""},
  };
  // The same editor serves all the cases, so the state one case leaves in it carries over to the
  // next unless it is put back.
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TLiberacaoTelaPedido p;
    p.CODIGO_CLIENTE = 900;
    p.CODIGO_REPRESENTANTE = 501;
    p.CODIGO_EMPRESA = 1;
    p.NUMERO_TABELA = QStringLiteral("11");
    p.CODIGO_PRODUTO = 101;
    p.PRECO_LIBERADO = 19.5;
    p.DATA = QDate(2024, 3, 8);
    p.SEQUENCIAL_CONDICAO_PAGAMENTO = 1;
    p.CODIGO_CONDICAO_PAGAMENTO = QStringLiteral("30");
    p.SEQUENCIAL_ITEM_PEDIDO = 77;
    c.muda(p);
    // The request is handed over before the button is clicked, and a list of one item is what the
    // editor finds on opening.
    ed->vLiberacaoTelaPedido.assign(1, p);
    QString visto;
    bool novoHabilitado = true, condicaoSomenteLeitura = false;
    // The fields are read while the editor is open, because the release is discarded on leaving
    // and nothing of it could be read afterwards.
    mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
      QStringList v;
      for (const char* f : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                            "SEQUENCIAL_PRODUTO", "Preço Anterior", "Preço Liberado", "VENDA_LIBERADA"})
        v << campo(f).asString();
      visto = v.join(u'|');
      novoHabilitado = ed->B_Novo->isEnabled();
      condicaoSomenteLeitura = ed->DBEdit6->ReadOnly();
    });
    // Queued after the editor and before the leaving question, since the loading shows its dialog
    // once the editor has opened.
    if (c.mensagem)
      mensagens->expectMessage(c.tipo, u(c.mensagem));
    // Leaving without saving.
    mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
    // Returns after the editor has closed, so the values captured by the callback are ready for
    // the checks below.
    lista->B_NovoClick(lista->B_Novo);
    EXPECT_EQ(mensagens->verify(), QString());
    // An empty expected string marks the cases in which the loading stops; the fields already
    // filled by then are not compared.
    if (*c.esperado) {
      EXPECT_EQ(visto, u(c.esperado));
      EXPECT_FALSE(novoHabilitado);
      // The expected value is taken from the case's name: the condition is locked just for the one
      // starting with \"table by unit\". Renaming that case would break this check.
      EXPECT_EQ(condicaoSomenteLeitura, QString::fromUtf8(c.nome).startsWith(u("table by unit")));
    } else {
      EXPECT_TRUE(novoHabilitado);  // the loading stopped at the refused field
    }
    // The editor left the new release unsaved.
    EXPECT_EQ(lista->MainTable->state(), zorda::data::DataSetState::Browse);
    // A complete loading disables the button. It is enabled again so that finding it enabled after
    // a stopped loading in a later case means something.
    ed->B_Novo->setEnabled(true);
  }
  // A request left here would still be waiting the next time this editor is opened.
  ed->vLiberacaoTelaPedido.clear();
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("0"));
}

// The keys that identify a saved release are locked, while the released price, in DBEdit4, stays
// open to change. The stored commission of 3 is there to show that opening the editor zeroes the
// field in memory and that the table keeps its value when the user declines to save.
TEST_F(LiberacaoPrecoTest, EditorDeUmaLiberacaoExistenteTravaAIdentificacao) {
  exec("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO,"
       " COMISSAO, ALTERA_COMISSAO) VALUES (5, 1, 900, 1, 1, 1, 1, 20, 19.5, DATE '2024-03-01', 3, 0)");
  lista->B_LocalizaClick(lista->B_Localiza);
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
    // The fields that identify the release; the name of the control is printed because a failure
    // in a loop would not otherwise say which one is unlocked.
    for (TDBEdit* e : {ed->DBEdit3, ed->DBEdit1, ed->DBEdit5, ed->DBEdit6, ed->DBEdit2, ed->DBEdit9})
      EXPECT_TRUE(e->ReadOnly()) << e->objectName().toStdString();
    EXPECT_TRUE(ed->AdrockDBDateTimeEdit1->ReadOnly());
    EXPECT_FALSE(ed->SpeedButton1->isEnabled());
    EXPECT_FALSE(ed->DBEdit4->ReadOnly());
    // "Altera Comissão" unchecked: the commission is locked and zeroed.
    EXPECT_FALSE(ed->DBEdit7->isEnabled());
    EXPECT_EQ(campo("COMISSAO").asFloat(), 0);
    EXPECT_TRUE(ed->Ativo);
  });
  mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
  lista->B_NovoClick(lista->B_Altera);
  // Still 3, although the field read 0 in the editor: refusing the question discards the change.
  EXPECT_EQ(scalar(QStringLiteral("SELECT COMISSAO FROM ZORDA_VEN.LIBERACAO_PRECO")), QStringLiteral("3"));
}


// A new release typed in the editor: the exits of the representative and the client suggest the
// client's default table (else the representative's only one) and the only condition (else the
// situation's main one); a cleared code suggests nothing.
TEST_F(LiberacaoPrecoTest, EditorSugereTabelaECondicao) {
  // A table by unit, so the suggestion of this table comes without a condition and the expected
  // text ends in the bar.
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, TIPO_PRECO)"
       " VALUES (5, 15, 'Tabela padrao', 1, 'UN')");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 2)");
  // The statements in preparo run after the shared rows are reset, so they describe the whole
  // difference of a case. When the client is cleared, the default table stored for client 900 must
  // not be used even though it exists.
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    bool limpaCliente;
    const char* esperado;  // table number|condition code
  } casos[] = {
      {"client's default table first",
       {"INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (900, 1, 0)",
        "INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (900, 5, 1)"},
       false, "15|"},
      {"only condition of a table by condition",
       {"INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (900, 1, 1)",
        "DELETE FROM ZORDA_VEN.TABELA_PRECO_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 2"},
       false, "11|30"},
      {"several conditions: the main one",
       {"INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (900, 1, 1)",
        "UPDATE ZORDA_FIN.CONDICAO_SITUACAO SET PRINCIPAL = 1 WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 2"},
       false, "11|60"},
      {"several conditions, none main", {"INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (900, 1, 1)"},
       false, "11|"},
      {"representative's only table", {"INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (2, 1)"},
       false, "12|"},
      {"representative with two tables",
       {"INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (2, 1)",
        "INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (5, 1)"},
       false, "|"},
      {"client code cleared",
       {"INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (900, 5, 1)"}, true, "|"},
  };
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Puts the suggestion sources back to a neutral state: no tables for the client or the
    // representative, no main condition, and both conditions on table 11. Each case then adds or
    // removes rows from there.
    exec("DELETE FROM ZORDA_FIN.CLIENTE_TABELA_PRECO");
    exec("DELETE FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE");
    exec("UPDATE ZORDA_FIN.CONDICAO_SITUACAO SET PRINCIPAL = NULL");
    exec("DELETE FROM ZORDA_VEN.TABELA_PRECO_CONDICAO");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)");
    exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 2)");
    for (const char* p : c.preparo)
      exec(p);
    QString visto;
    mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
      // Setting the field and then calling the exit imitates typing a code and leaving the
      // control. The representative goes first and the client second, so the client's default
      // table has its say after the representative's.
      campo("CODIGO_ENTIDADE_REPRESENTANTE").setValue(501);
      ed->DBEdit3Exit(ed->DBEdit3);
      // An empty QVariant clears the field, as when the user deletes the code.
      campo("CODIGO_ENTIDADE_CLIENTE").setValue(c.limpaCliente ? QVariant() : QVariant(900));
      ed->DBEdit1Exit(ed->DBEdit1);
      visto = campo("Número Tabela").asString() + u'|' + campo("CODIGO_CONDICAO_PAGAMENTO").asString();
    });
    mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
    lista->B_NovoClick(lista->B_Novo);
    EXPECT_EQ(mensagens->verify(), QString());
    EXPECT_EQ(visto, u(c.esperado));
  }
}

// The most specific discount condition of the release's keys shows with the table value, reduced by
// the discount only when the agreement adds it.
TEST_F(LiberacaoPrecoTest, EditorMostraOAcordoComercial) {
  // The marker takes a whole list of values, in the order id, company, client, representative,
  // condition, discount, added. A null key applies to whatever value the release has.
  const char* insere = "INSERT INTO ZORDA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                       " SEQUENCIAL_CONDICAO_PAGAMENTO, DESCONTO_INSTRUCAO, DESCONTO_INSTRUCAO_ACRESCIDO) VALUES (%1)";
  // In the second case three rows match and the one naming company and client wins with 5 %,
  // giving 20 - 5 % = 19. In the last one the row for client 902 names more keys but does not
  // match, so the general 1 % applies and gives 19.80. The discount not added leaves 20 untouched,
  // and a row of company 2 alone hides the panel.
  struct Caso {
    const char* nome;
    std::vector<const char*> linhas;
    bool visivel;
    const char* desconto;
    bool acrescido;
    const char* valorTabela;
  } casos[] = {
      {"no agreement", {"1, 2, NULL, NULL, NULL, 9, 1"}, false, "", false, ""},
      {"the most specific row, added", {"1, NULL, NULL, NULL, NULL, 2, 0", "2, 1, 900, NULL, NULL, 5, 1", "3, 1, NULL, NULL, NULL, 3, 0"},
       true, "5,00", true, "19,0000"},
      {"not added keeps the price", {"1, 1, 900, 1, 1, 7.5, 0"}, true, "7,50", false, "20,0000"},
      {"another client does not count", {"1, 1, 902, NULL, NULL, 4, 1", "2, NULL, NULL, NULL, NULL, 1, 1"}, true, "1,00", true,
       "19,8000"},
  };
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_VEN.CONDICAO_DESCONTO");
    for (const char* l : c.linhas)
      exec(QString::fromUtf8(insere).arg(QLatin1String(l)));
    bool visivel = false, acrescido = false;
    QString desconto, valor;
    mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
      // Follows the user from field to field, calling the exit after setting each code. The later
      // exits depend on the keys found by the earlier ones, and the price needs both the table and
      // the product.
      campo("CODIGO_ENTIDADE_REPRESENTANTE").setValue(501);
      ed->DBEdit3Exit(ed->DBEdit3);
      campo("CODIGO_ENTIDADE_CLIENTE").setValue(900);
      ed->DBEdit1Exit(ed->DBEdit1);
      campo("Número Tabela").setValue(11);
      ed->DBEdit5Exit(ed->DBEdit5);
      campo("CODIGO_CONDICAO_PAGAMENTO").setValue(QStringLiteral("30"));
      ed->DBEdit6Exit(ed->DBEdit6);
      campo("CODIGO_PRODUTO").setValue(101);
      ed->DBEdit2Exit(ed->DBEdit2);
      // Asks whether the panel would show inside the editor, so the answer does not depend on
      // whether the editor's own window is visible.
      visivel = ed->gbAcordoComercial->isVisibleTo(ed);
      desconto = ed->lblValorDescontoFixo->Caption();
      acrescido = ed->chkDescontoAcrescido->Checked();
      valor = ed->lblValorValorTabela->Caption();
      // The check box displays the agreement and cannot be used to change it.
      EXPECT_FALSE(ed->chkDescontoAcrescido->isEnabled());
    });
    mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
    lista->B_NovoClick(lista->B_Novo);
    EXPECT_EQ(mensagens->verify(), QString());
    EXPECT_EQ(visivel, c.visivel);
    // With the panel hidden, its captions may hold anything and are not compared.
    if (c.visivel) {
      EXPECT_EQ(desconto, u(c.desconto));
      EXPECT_EQ(acrescido, c.acrescido);
      EXPECT_EQ(valor, u(c.valorTabela));
    }
  }
}

// The two check boxes act only while the editor is on screen.
TEST_F(LiberacaoPrecoTest, EditorCaixasSoComOEditorAtivo) {
  // The handlers are called directly after the field is set, because changing the field from code
  // is not a click. Unchecking the commission box has two effects, locking the control and zeroing
  // the value, and the last part shows that neither is wanted while Ativo is false.
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
    EXPECT_FALSE(ed->DBEdit7->isEnabled());
    campo("ALTERA_COMISSAO").setValue(1);
    ed->AdrockDBCheckBox1Click(ed->AdrockDBCheckBox1);
    EXPECT_TRUE(ed->DBEdit7->isEnabled());
    campo("COMISSAO").setValue(3);
    campo("ALTERA_COMISSAO").setValue(0);
    ed->AdrockDBCheckBox1Click(ed->AdrockDBCheckBox1);
    EXPECT_FALSE(ed->DBEdit7->isEnabled());
    EXPECT_EQ(campo("COMISSAO").asFloat(), 0);
    campo("ALTERA_PRECO_CUSTO").setValue(1);
    ed->cxDBCheckBox1Click(ed->cxDBCheckBox1);
    EXPECT_TRUE(ed->DBEdit8->isEnabled());
  });
  mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
  lista->B_NovoClick(lista->B_Novo);
  // Closing the editor clears the flag that the handlers depend on.
  EXPECT_FALSE(ed->Ativo);
  // Closed: the box changes nothing.
  lista->MainTable->insert();
  // The same unchecked state that zeroed the commission above; with the editor closed the 4 has to
  // survive.
  campo("ALTERA_COMISSAO").setValue(0);
  campo("COMISSAO").setValue(4);
  ed->AdrockDBCheckBox1Click(ed->AdrockDBCheckBox1);
  EXPECT_EQ(campo("COMISSAO").asFloat(), 4);
  lista->MainTable->cancel();
}

// The release of an order item is only looked at from the list on screen; an item-free one is edited.
TEST_F(LiberacaoPrecoTest, LiberacaoDeItemSoLeituraNaLista) {
  // Two releases that differ in the order item: 5 is tied to item 77 and 6 has none.
  exec("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO,"
       " SEQUENCIAL_ITEM_PEDIDO) VALUES (5, 1, 900, 1, 1, 1, 1, 20, 19.5, DATE '2024-03-01', 77)");
  exec("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO)"
       " VALUES (6, 1, 900, 1, 1, 1, 1, 20, 19.5, DATE '2024-02-01')");
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  // The third case is release 5 again with the list hidden, and it is open to change. So the item
  // alone does not lock the editor; the list has to be on screen as well.
  struct Caso {
    int id;
    bool naTela;
    bool paineis;
  } casos[] = {{5, true, false}, {6, true, true}, {5, false, true}};
  for (const Caso& c : casos) {
    // A label for failures that joins both inputs: 51, 61 and 50.
    SCOPED_TRACE(c.id * 10 + c.naTela);
    lista->setVisible(c.naTela);
    lista->B_LocalizaClick(lista->B_Localiza);
    // The search brings both releases, so the wanted one is made current before the change button
    // acts on it.
    ASSERT_TRUE(lista->MainTable->locate(QStringLiteral("ID_LIBERACAO_PRECO"), c.id));
    // Starts as the opposite of the expected value, so a callback that does not run cannot pass
    // the check.
    bool paineis = !c.paineis;
    mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
      paineis = ed->pnlIdentificacao->isEnabled() && ed->pnlQuantidade->isEnabled() && ed->pnlPrecos->isEnabled();
    });
    mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
    lista->B_NovoClick(lista->B_Altera);
    EXPECT_EQ(mensagens->verify(), QString());
    EXPECT_EQ(paineis, c.paineis);
  }
  // The list goes back to hidden, the state in which the fixture left it.
  lista->setVisible(false);
}

// The lookups offer their rows with the named values bound; the chosen row goes through the exit.
TEST_F(LiberacaoPrecoTest, EditorPesquisas) {
  // The lookups open through this shared form, so it has to exist before the first button is
  // clicked.
  zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (900, 1)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (1, 1)");
  // Table 4 belongs to company 2. Linking it to the representative shows that the lookup for
  // company 1 offers it too.
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (4, 1)");
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  QStringList linhas;
  // Queues the answer to one lookup: note how many rows it offers, go to the wanted one and press
  // OK. The column and the value are captured by copy because the callback runs long after this
  // call has returned, whereas linhas is shared and has to outlive the dialogs.
  auto escolhe = [&](const QString& coluna, const QVariant& valor) {
    mensagens->expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&, coluna, valor](TForm&) {
      auto& q = zorda::framework::F_PesquisaGlobal5->Query;
      linhas << QString::number(q.recordCount());
      EXPECT_TRUE(q.locate(coluna, valor));
      zorda::framework::F_PesquisaGlobal5->B_OK->Click();
    });
  };
  QString visto;
  // The expectations in the order the dialogs open: the editor, then its five lookups.
  mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
    // Each choice narrows the lookups after it: the agent limits the clients and the tables, and
    // the table limits the conditions and the products. Changing the order would change the counts
    // collected.
    ed->SpeedButton2Click(ed->SpeedButton2);
    ed->SpeedButton8Click(ed->SpeedButton8);
    // The table lookup is opened with F3 inside the field, while the other four use their buttons.
    int f3 = VK_F3;
    ed->DBEdit5KeyDown(ed->DBEdit5, f3, Qt::NoModifier);
    ed->SpeedButton4Click(ed->SpeedButton4);
    ed->SpeedButton1Click(ed->SpeedButton1);
    QStringList v;
    for (const char* f : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                          "SEQUENCIAL_PRODUTO", "Preço Anterior"})
      v << campo(f).asString();
    visto = v.join(u'|');
  });
  // Queued in the same order as the clicks above. The codes are those on display, not keys: 501
  // and 102 end up as representative 1 and product 2.
  escolhe(u("Código"), 501);
  escolhe(u("Código"), 900);
  escolhe(u("Número Tabela"), 11);
  escolhe(u("Código"), QStringLiteral("30"));
  escolhe(u("Código"), 102);
  mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
  lista->B_NovoClick(lista->B_Novo);
  EXPECT_EQ(mensagens->verify(), QString());
  // Representatives 2, the agent's client 1, its tables of any company 2 (tables are shared), the
  // table's conditions 1, the table's products 2.
  EXPECT_EQ(linhas.join(u','), QStringLiteral("2,1,2,1,2"));
  // The previous price of 40 is that of product 2 on table 1, so the exit of the product did run
  // after the choice.
  EXPECT_EQ(visto, QStringLiteral("1|900|1|1|2|40"));
}


// An existing release keeps the table and condition it was released for: leaving the client suggests
// nothing (the suggestion would re-price it from another table on saving).
TEST_F(LiberacaoPrecoTest, LiberacaoExistenteNaoRecebeSugestao) {
  // A default table other than the release's own. If the exits suggested it, the result would
  // start with 12 instead of 11.
  exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (900, 2, 1)");
  exec("INSERT INTO ZORDA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
       " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO)"
       " VALUES (5, 1, 900, 1, 1, 1, 1, 20, 19.5, DATE '2024-03-01')");
  lista->B_LocalizaClick(lista->B_Localiza);
  TF_LiberacaoPrecoDetalhe* ed = lista->editor();
  QString visto;
  mensagens->expectModal(QStringLiteral("TF_LiberacaoPrecoDetalhe"), [&](TForm&) {
    // The exits run with the values untouched, as when the user merely tabs through the fields.
    ed->DBEdit3Exit(ed->DBEdit3);
    ed->DBEdit1Exit(ed->DBEdit1);
    visto = campo("Número Tabela").asString() + u'|' + campo("CODIGO_CONDICAO_PAGAMENTO").asString();
  });
  mensagens->expectMessage(u("Dados alterados. Deseja gravar o registro?"), mrNo);
  lista->B_NovoClick(lista->B_Altera);
  EXPECT_EQ(visto, QStringLiteral("11|30"));
}

}  // namespace

int main(int argc, char** argv) {
  // The tests create widgets, which need a QApplication to exist first. It is a local of main, so
  // it lives until the last test has finished.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
