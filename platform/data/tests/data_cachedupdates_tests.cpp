// Cached updates on the engine: update objects with :OLD_x, comment-only statements, pending updates
// across a block's COMMIT, the update-error hook, own update handlers, swapped statements, the
// editors' save pattern, the child-grid pattern and updates generated from provider flags.

#include "platform/data/query.h"
#include "platform/data/tests/testsupport.h"
#include "platform/data/updatesql.h"

#include <functional>

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

// Each test starts with three stored rows and a cached query open on the first of them, tied to an
// update object whose modify and delete statements find the row by :OLD_ID. Tests may swap
// statements, handlers and flags without putting them back, since the test framework builds a new
// fixture for each one.
class CachedUpdates : public ::testing::Test {
 protected:
  void SetUp() override {
    conn = db.connect();
    conn->execute(QStringLiteral(
        "CREATE TABLE T_CLI (ID NUMBER(10) NOT NULL, NOME VARCHAR2(40), LIMITE NUMBER(15,2), "
        "CONSTRAINT PK_CLI PRIMARY KEY (ID))"));
    // One arg(i) fills both places of %1: row 2 is (2, 'Cliente 2', 2000).
    for (int i = 1; i <= 3; ++i)
      conn->execute(QStringLiteral("INSERT INTO T_CLI VALUES (%1, 'Cliente %1', %2)").arg(i).arg(i * 1000));
    upd.modifySql().setText(QStringLiteral("UPDATE T_CLI SET ID = :ID, NOME = :NOME, LIMITE = :LIMITE WHERE ID = :OLD_ID"));
    upd.insertSql().setText(QStringLiteral("INSERT INTO T_CLI (ID, NOME, LIMITE) VALUES (:ID, :NOME, :LIMITE)"));
    upd.deleteSql().setText(QStringLiteral("DELETE FROM T_CLI WHERE ID = :OLD_ID"));
    q = std::make_unique<Query>(conn.get());
    q->sql().setText(QStringLiteral("SELECT ID, NOME, LIMITE FROM T_CLI ORDER BY ID"));
    q->setCachedUpdates(true);
    q->setUpdateObject(&upd);
    q->open();
  }

  // Reads through a second query on the same connection, so it shows what statements have written,
  // even before a commit, and nothing that is only in q's cache.
  QStringList stored() {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT ID, NOME FROM T_CLI ORDER BY ID"));
    r.open();
    QStringList out;
    for (; !r.eof(); r.next())
      out << QStringLiteral("%1 %2").arg(r.field(0).asInteger()).arg(r.field(1).asString());
    return out;
  }

  // Changes the row q stands on, so callers move the cursor first.
  void setNome(const QString& n) {
    q->edit();
    q->fieldByName(QStringLiteral("NOME")).setValue(n);
    q->post();
  }

  // The order of these members matters: they are destroyed from last to first, so q goes before
  // the update object and the connection it points to, and the connection before its database.
  TempDatabase db;
  std::unique_ptr<Connection> conn;
  UpdateSql upd;
  std::unique_ptr<Query> q;
};

}  // namespace

TEST_F(CachedUpdates, UpdateSqlWithOldValuesInTheOrderOfTheChanges) {
  q->edit();
  q->fieldByName(QStringLiteral("ID")).setValue(10);  // key change: OLD_ID finds the row
  q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Renomeado"));
  q->post();
  EXPECT_EQ(q->fieldByName(QStringLiteral("ID")).oldValue().toDouble(), 1.0);
  q->next();
  // next() moved to row 2, so that is the row deleted.
  q->deleteRecord();
  q->append();
  q->fieldByName(QStringLiteral("ID")).setValue(4);
  q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Novo"));
  q->post();
  EXPECT_EQ(stored(), (QStringList{"1 Cliente 1", "2 Cliente 2", "3 Cliente 3"})) << "nothing written before apply";
  q->applyUpdates();
  // Applying runs the statements but leaves the changes pending; commitUpdates() clears them. The
  // gap between the two lets a caller roll the database back and apply the same changes again.
  EXPECT_TRUE(q->updatesPending());
  q->commitUpdates();
  EXPECT_FALSE(q->updatesPending());
  EXPECT_EQ(stored(), (QStringList{"3 Cliente 3", "4 Novo", "10 Renomeado"}));
}

// Row 1 is renamed and row 3 deleted in memory only. The apply has nothing to run for either, yet
// both count as done and commitUpdates() accepts them, so the table keeps three rows while the
// data set shows two.
TEST_F(CachedUpdates, CommentOnlyStatementsDoNothing) {
  upd.modifySql().setText(QStringLiteral("/* inserido para permitir alterar */"));
  upd.insertSql().setText(QStringLiteral("/* inserido para permitir inserir */"));
  upd.deleteSql().setText(QStringLiteral("/* inserido para permitir excluir */"));
  setNome(QStringLiteral("Só na memória"));
  q->last();
  q->deleteRecord();
  q->applyUpdates();
  q->commitUpdates();
  EXPECT_EQ(stored(), (QStringList{"1 Cliente 1", "2 Cliente 2", "3 Cliente 3"}));
  q->first();
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Só na memória"));
  EXPECT_EQ(q->recordCount(), 2);
}

TEST_F(CachedUpdates, AlwaysEmptyCriteriaQueryIsAnEditableMemoryTable) {
  Query crit(conn.get());
  // The condition is false for any data, so the query supplies columns and never a row; the one
  // counted below exists only in memory.
  crit.sql().setText(QStringLiteral("select rpad(' ',2) conector, rpad(' ',30) campo from dual where 1 = 0"));
  UpdateSql mem;
  mem.modifySql().setText(QStringLiteral("/* inserido para permitir alterar */"));
  mem.insertSql().setText(QStringLiteral("/* inserido para permitir inserir */"));
  mem.deleteSql().setText(QStringLiteral("/* inserido para permitir excluir */"));
  crit.setCachedUpdates(true);
  crit.setUpdateObject(&mem);
  crit.open();
  crit.append();
  crit.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
  crit.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("NOME"));
  crit.post();
  EXPECT_EQ(crit.recordCount(), 1);
  EXPECT_EQ(crit.fieldByName(QStringLiteral("CAMPO")).asString(), QStringLiteral("NOME"));
}

TEST_F(CachedUpdates, PendingUpdatesSurviveACommitRunByABlock) {
  setNome(QStringLiteral("Pendente"));
  // The COMMIT ends the database's transaction in the middle of the edits. The cache belongs to
  // the data set and not to the transaction, so the rename is still there to be applied
  // afterwards.
  conn->execute(QStringLiteral("BEGIN INSERT INTO T_CLI VALUES (9, 'Do bloco', 0); COMMIT; END;"));
  EXPECT_TRUE(q->updatesPending());
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Pendente"));
  q->applyUpdates();
  q->commitUpdates();
  EXPECT_EQ(stored().first(), QStringLiteral("1 Pendente"));
}

TEST_F(CachedUpdates, EditorSaveRollsBackAndKeepsTheChangePendingOnError) {
  // The record editor's save: transaction, post, apply, hook, commit; on error rollback and back to edit.
  auto grava = [&](std::function<void()> onCommit) {
    if (!conn->inTransaction())
      conn->startTransaction();
    try {
      q->post();
      q->applyUpdates();
      onCommit();
      // The hook may have ended the transaction itself, so the commit here and the rollback below
      // each ask first.
      if (conn->inTransaction())
        conn->commit();
    } catch (...) {
      if (conn->inTransaction())
        conn->rollback();
      // post() ended the edit, so it is opened again before the error goes on: the user continues
      // from the values typed, and the next save can post them.
      q->edit();
      throw;
    }
    // Reached only after the database commit. Clearing the cache any earlier would lose the change
    // if that commit failed: rolled back in the table and no longer pending here.
    q->commitUpdates();
  };
  q->edit();
  q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Tentativa"));
  EXPECT_EQ(errorText([&] { grava([] { throw DataError(QStringLiteral("Falhou no OnCommit")); }); }),
            QStringLiteral("Falhou no OnCommit"));
  EXPECT_EQ(q->state(), DataSetState::Edit);
  // The rollback undid the table but not the cache, which is why the second save below writes
  // "Tentativa" without the field being set again.
  EXPECT_TRUE(q->updatesPending());
  EXPECT_EQ(stored().first(), QStringLiteral("1 Cliente 1"));
  grava([] {});
  EXPECT_FALSE(q->updatesPending());
  EXPECT_EQ(stored().first(), QStringLiteral("1 Tentativa"));
}

// The new row takes ID 2, which is already stored. It stays pending after each failure, so the
// applies below all meet the same violation and only the handler's answer differs.
TEST_F(CachedUpdates, ConstraintViolationKeepsTheEngineTextOrTheScreensOwn) {
  q->append();
  q->fieldByName(QStringLiteral("ID")).setValue(2);
  q->post();
  const QString text = errorText([&] { q->applyUpdates(); });
  EXPECT_TRUE(text.startsWith(QStringLiteral("ORA-00001"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("PK_CLI")));
  // A handler may throw in place of choosing an action, and its error then reaches the caller
  // instead of the engine's.
  q->onUpdateError = [](DataSet&, const DataError& e, UpdateKind, UpdateAction&) {
    if (e.text().contains(QStringLiteral("PK_CLI")))
      throw DataError(QStringLiteral("Cliente já cadastrado!"));
  };
  EXPECT_EQ(errorText([&] { q->applyUpdates(); }), QStringLiteral("Cliente já cadastrado!"));
  q->onUpdateError = [](DataSet&, const DataError&, UpdateKind, UpdateAction& a) { a = UpdateAction::Abort; };
  EXPECT_THROW(q->applyUpdates(), SilentAbort);
  // Skip lets the apply end without an exception, but the row is not written and remains pending.
  q->onUpdateError = [](DataSet&, const DataError&, UpdateKind, UpdateAction& a) { a = UpdateAction::Skip; };
  q->applyUpdates();
  EXPECT_TRUE(q->updatesPending());
}

TEST_F(CachedUpdates, OwnUpdateHandlerInPlaceOfTheUpdateObject) {
  // With a handler set, the update object's modify statement does not run: the stored name ends in
  // upper case, which only the handler's own statement produces. The row is found by the old ID,
  // as it would be if the key had been edited.
  q->onUpdateRecord = [&](DataSet& d, UpdateKind k, UpdateAction& a) {
    if (k == UpdateKind::Modify)
      conn->execute(QStringLiteral("UPDATE T_CLI SET NOME = UPPER(:N) WHERE ID = :I"),
                    {{QStringLiteral("N"), d.fieldByName(QStringLiteral("NOME")).value()},
                     {QStringLiteral("I"), d.fieldByName(QStringLiteral("ID")).oldValue()}});
    // The action arrives as Fail, so a handler has to report success itself. It is set outside the
    // if, which makes inserts and deletes count as done with nothing written.
    a = UpdateAction::Applied;
  };
  setNome(QStringLiteral("maiúsculas"));
  q->applyUpdates();
  EXPECT_EQ(stored().first(), QStringLiteral("1 MAIÚSCULAS"));
  // commitUpdates() was not called, so the row is still pending and this second apply offers it to
  // the new handler.
  q->onUpdateRecord = [](DataSet&, UpdateKind, UpdateAction&) {};  // leaves Fail
  EXPECT_EQ(errorText([&] { q->applyUpdates(); }), QStringLiteral("Falha na atualização"));
}

TEST_F(CachedUpdates, SwappedModifyStatementRefreshesARowWithoutWritingIt) {
  // The browse form's one-row refresh: a harmless modify statement while the row takes fresh values.
  const QString saved = upd.modifySql().text();
  // It names no parameter and leaves T_CLI alone, so the apply succeeds and commitUpdates() then
  // takes the value in memory as the row's own.
  upd.modifySql().setText(QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY"));
  setNome(QStringLiteral("Valor do banco"));
  q->applyUpdates();
  q->commitUpdates();
  // Without this, later changes would be applied and committed in the cache but never reach T_CLI.
  // The text survives the round trip: text() ends with a line break, for which setText() adds no
  // line.
  upd.modifySql().setText(saved);
  EXPECT_EQ(stored().first(), QStringLiteral("1 Cliente 1"));
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Valor do banco"));
  EXPECT_FALSE(q->updatesPending());
}

TEST_F(CachedUpdates, ChildGridPostsAppliesAndCommitsTheCacheAtOnce) {
  // Works on the data set it is given, not on q, so the same handler can serve other events and
  // other data sets. Emptying the cache after each post means there is never more than one change
  // to apply.
  q->afterPost = [](DataSet& d) {
    d.applyUpdates();
    d.commitUpdates();
  };
  // Without this the deletion of row 3 would stay pending, as it does not end in a post.
  q->afterDelete = q->afterPost;
  setNome(QStringLiteral("Gravado já"));
  q->last();
  q->deleteRecord();
  EXPECT_FALSE(q->updatesPending());
  EXPECT_EQ(stored(), (QStringList{"1 Gravado já", "2 Cliente 2"}));
}

TEST_F(CachedUpdates, WithoutCachedUpdatesAPostIsAppliedAtOnce) {
  q->close();
  // The update object stays the same, but post() now runs its modify statement by itself: the test
  // calls neither applyUpdates() nor commitUpdates().
  q->setCachedUpdates(false);
  q->open();
  setNome(QStringLiteral("Direto"));
  EXPECT_EQ(stored().first(), QStringLiteral("1 Direto"));
  // This query has no update object and no handler, and the connection was not given FireDacRules,
  // so there is no way to write a change and edit() refuses before anything is typed.
  Query ro(conn.get());
  ro.sql().setText(QStringLiteral("SELECT * FROM T_CLI"));
  ro.open();
  EXPECT_EQ(errorText([&] { ro.edit(); }), QStringLiteral("Não é possível modificar um dataset somente de leitura"));
}

TEST_F(CachedUpdates, GeneratedFromProviderFlagsOnFireDacConnections) {
  conn->setFieldMapping(FieldMapping::FireDacRules);
  Query v(conn.get());
  // APELIDO is computed from NOME and has no column of its own in T_CLI, so the generated
  // statements have to do without it.
  v.sql().setText(QStringLiteral("SELECT C.ID, C.NOME, C.LIMITE, UPPER(C.NOME) APELIDO FROM T_CLI C ORDER BY C.ID"));
  v.setCachedUpdates(true);
  v.open();
  // SetFlagKey(ID): the key alone identifies the row.
  for (Field* f : v.fields())
    f->setProviderFlags(f->providerFlags() & ~ProviderFlags(ProviderFlag::InWhere));
  v.fieldByName(QStringLiteral("ID")).setProviderFlags(ProviderFlag::InUpdate | ProviderFlag::InWhere | ProviderFlag::InKey);
  v.edit();
  // LIMITE no longer has InWhere, so its old value takes no part in finding the row: the update
  // looks for ID 1 alone.
  v.fieldByName(QStringLiteral("LIMITE")).setValue(1234.5);
  v.post();
  v.next();
  v.deleteRecord();
  v.append();
  v.fieldByName(QStringLiteral("ID")).setValue(7);
  v.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Gerado"));
  v.post();
  v.applyUpdates();
  v.commitUpdates();
  EXPECT_EQ(stored(), (QStringList{"1 Cliente 1", "3 Cliente 3", "7 Gerado"}));
  Query r(conn.get());
  r.sql().setText(QStringLiteral("SELECT LIMITE FROM T_CLI WHERE ID = 1"));
  r.open();
  // 1234.5 has an exact binary form and fits the column's two decimals, so comparing for equality
  // is sound.
  EXPECT_EQ(r.field(0).asFloat(), 1234.5);
  // A row changed by somebody else in the meantime is not overwritten silently.
  v.first();
  // Runs on the same connection but without v knowing, so v still shows row 1 and lets it be
  // edited. The generated update then matches no row, and the apply insists on exactly one.
  conn->execute(QStringLiteral("DELETE FROM T_CLI WHERE ID = 1"));
  v.edit();
  v.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Perdido"));
  v.post();
  EXPECT_EQ(errorText([&] { v.applyUpdates(); }), QStringLiteral("A atualização alterou 0 registros em vez de 1"));
}

TEST_F(CachedUpdates, AnEditKeptAsStoredLeavesNothingPendingAndWritesNothing) {
  setNome(QStringLiteral("Pendente"));  // a change pending from before
  q->edit();
  q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Relido"));
  // Ends the edit without leaving a change: "Relido" becomes both the current and the old value,
  // and the change pending from before is dropped with it.
  q->keepEditAsStored();
  EXPECT_EQ(q->state(), DataSetState::Browse);
  EXPECT_FALSE(q->updatesPending());
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Relido"));
  EXPECT_EQ(q->fieldByName(QStringLiteral("NOME")).oldValue().toString(), QStringLiteral("Relido"));
  // With nothing pending no statement runs, so the table keeps "Cliente 1" although the data set
  // shows "Relido".
  q->applyUpdates();
  EXPECT_EQ(stored(), (QStringList{QStringLiteral("1 Cliente 1"), QStringLiteral("2 Cliente 2"), QStringLiteral("3 Cliente 3")}));
  // A later change of the row is an ordinary one, found by what was kept.
  setNome(QStringLiteral("Depois"));
  q->applyUpdates();
  EXPECT_EQ(stored().first(), QStringLiteral("1 Depois"));
  // A row being inserted has no stored version whose values could be kept, so the call is refused.
  q->insert();
  EXPECT_THROW(q->keepEditAsStored(), DataError);
}

// Every kind of change a save meets is written by the apply, and the commit that follows leaves none
// of them pending: a second apply writes nothing and a cancel of the cache takes nothing back. One
// case per kind, each on its own fresh cache over the same three rows.
TEST_F(CachedUpdates, EveryKindOfChangeIsWrittenOnceAndTheCommitKeepsItInTheRows) {
  // written is the whole table after the case, as "ID NOME" in order of ID. It also serves as what
  // the data set must show before the apply, so a case has to leave its rows in that same order.
  struct Case {
    const char* name;
    std::function<void()> change;
    QStringList written;
  };
  // The returned function keeps the pointer n and not a copy of the text, so pass string literals,
  // which outlive it.
  const auto nome = [&](const char* n) { return [this, n] { setNome(QString::fromUtf8(n)); }; };
  const std::vector<Case> cases{
      {"modified", nome("Alterado"), {"1 Alterado", "2 Cliente 2", "3 Cliente 3"}},
      {"modified then set back",
       [&] {
         // Ends on the value first read, so the table must look as if nothing had been changed.
         setNome(QStringLiteral("Outro"));
         setNome(QStringLiteral("Cliente 1"));
       },
       {"1 Cliente 1", "2 Cliente 2", "3 Cliente 3"}},
      {"modified twice",
       [&] {
         setNome(QStringLiteral("Primeiro"));
         setNome(QStringLiteral("Segundo"));
       },
       {"1 Segundo", "2 Cliente 2", "3 Cliente 3"}},
      {"inserted",
       [&] {
         // The new row goes to the end of the data set and its ID is the highest, so the order
         // shown agrees with the ORDER BY in stored().
         q->append();
         q->fieldByName(QStringLiteral("ID")).setValue(4);
         q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Novo"));
         q->post();
       },
       {"1 Cliente 1", "2 Cliente 2", "3 Cliente 3", "4 Novo"}},
      {"inserted then modified",
       [&] {
         q->append();
         q->fieldByName(QStringLiteral("ID")).setValue(5);
         q->post();
         // A changed row that is not stored yet must still be written by an insert, with its
         // latest values: an update would look for it by :OLD_ID and find nothing.
         setNome("Depois de inserido");
       },
       {"1 Cliente 1", "2 Cliente 2", "3 Cliente 3", "5 Depois de inserido"}},
      {"deleted",
       [&] {
         q->last();
         q->deleteRecord();
       },
       {"1 Cliente 1", "2 Cliente 2"}},
      {"modified then deleted",
       [&] {
         // The deletion takes over from the change before it, and row 3 must leave the table
         // whatever name it was given in memory.
         q->last();
         setNome("Some");
         q->deleteRecord();
       },
       {"1 Cliente 1", "2 Cliente 2"}},
      {"the last of many rows",
       [&] {
         q->last();
         setNome("Só o último");
       },
       {"1 Cliente 1", "2 Cliente 2", "3 Só o último"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    conn->execute(QStringLiteral("DELETE FROM T_CLI"));
    for (int i = 1; i <= 3; ++i) conn->execute(QStringLiteral("INSERT INTO T_CLI VALUES (%1, 'Cliente %1', 0)").arg(i));
    // Reopening drops the rows of the case before and reads the three just inserted, so the cases
    // do not depend on their order.
    q->close();
    q->open();
    c.change();
    // This walk leaves the cursor at the end, so the apply that follows has to find the changed
    // rows by itself and not by where the cursor stands.
    const QStringList shownBefore = [&] {
      QStringList out;
      for (q->first(); !q->eof(); q->next())
        out << QStringLiteral("%1 %2").arg(q->field(0).asInteger()).arg(q->field(1).asString());
      return out;
    }();
    q->applyUpdates();
    q->commitUpdates();
    EXPECT_FALSE(q->updatesPending());
    EXPECT_EQ(stored(), c.written);
    EXPECT_EQ(shownBefore, c.written) << "the rows show what was written";
    // Another session's later change is not overwritten by a second apply, nor the rows taken back.
    conn->execute(QStringLiteral("UPDATE T_CLI SET NOME = 'Por outro' WHERE ID = 2"));
    // Nothing is pending by now. An insert run a second time would break PK_CLI, and a cancel that
    // still remembered a change would bring the earlier rows back.
    q->applyUpdates();
    q->cancelUpdates();
    QStringList after = c.written;
    // Entry 1 is the row with ID 2 in each case above; a new case has to keep rows 1 and 2 for
    // this to hold.
    after[1] = QStringLiteral("2 Por outro");
    EXPECT_EQ(stored(), after);
    EXPECT_EQ(q->recordCount(), c.written.size());
  }
}

// Rows changed in the cache and let go of by a close without applying, then rows read again (by the
// same data set and by another with more columns, some of them NULL): each row read holds only its own
// values, none of them modified or pending, and the old values are the ones read.
TEST_F(CachedUpdates, RowsReadAfterAClosedChangedListHoldOnlyTheirOwnValues) {
  setNome(QStringLiteral("Alterado"));
  q->next();
  q->deleteRecord();
  q->append();
  q->fieldByName(QStringLiteral("ID")).setValue(9);
  q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Novo"));
  q->post();
  ASSERT_TRUE(q->updatesPending());
  // Neither applied nor cancelled: the close alone lets go of the rename, the deletion of row 2
  // and the new row 9.
  q->close();
  // Only ID is given, so row 4 has NULL in NOME and LIMITE.
  conn->execute(QStringLiteral("INSERT INTO T_CLI (ID) VALUES (4)"));
  Query outra(conn.get());
  // Has two columns more than q, one of them NULL in each row. Joining '!' to a NULL NOME gives
  // "!" and not NULL, hence the last value expected for row 4.
  outra.sql().setText(QStringLiteral("SELECT ID, NOME, LIMITE, NULL VAZIO, NOME || '!' EXCLAMADO FROM T_CLI ORDER BY ID"));
  // q reads first, straight after its discarded changes, then the wider query, then q again, so
  // that values left over from either one would show up in the other.
  for (Query* lida : {q.get(), &outra, q.get()}) {
    lida->close();
    lida->open();
    EXPECT_FALSE(lida->updatesPending());
    QStringList linhas;
    for (lida->first(); !lida->eof(); lida->next()) {
      QStringList campos;
      for (int i = 0; i < lida->fieldCount(); ++i) {
        const Field& f = lida->field(i);
        // Written out as a word so that a NULL cannot pass for an empty string.
        campos << (f.isNull() ? QStringLiteral("<null>") : f.asString());
        EXPECT_EQ(f.oldValue(), f.value()) << f.fieldName().toStdString();
      }
      EXPECT_EQ(lida->updateStatus(), UpdateStatus::Unmodified);
      linhas << campos.join(u'|');
    }
    const QStringList esperadas = lida == &outra ? QStringList{"1|Cliente 1|1000|<null>|Cliente 1!", "2|Cliente 2|2000|<null>|Cliente 2!",
                                                               "3|Cliente 3|3000|<null>|Cliente 3!", "4|<null>|<null>|<null>|!"}
                                                 : QStringList{"1|Cliente 1|1000", "2|Cliente 2|2000", "3|Cliente 3|3000", "4|<null>|<null>"};
    EXPECT_EQ(linhas, esperadas);
  }
}

// The apply and the commit walk only the rows changed in the cache: each change of a list is written
// once in the order it was made, whatever happened to the row between (kept as stored, changed again,
// deleted, a refresh of the list), and nothing of a commit or a cancel is written again.
TEST_F(CachedUpdates, EachChangedRowIsAppliedOnceInTheOrderOfTheChanges) {
  QStringList applied;
  // Notes each call and reports it as done without touching the table, so the reopen further down
  // reads the three original rows again.
  q->onUpdateRecord = [&](DataSet& d, UpdateKind k, UpdateAction& a) {
    const char* kind = k == UpdateKind::Modify ? "M" : k == UpdateKind::Insert ? "I" : "D";
    applied << QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(d.fieldByName(QStringLiteral("ID")).asInteger());
    a = UpdateAction::Applied;
  };
  setNome(QStringLiteral("Pendente"));
  q->edit();
  q->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Relido"));
  q->keepEditAsStored();
  setNome(QStringLiteral("De novo"));  // row 1 changed, kept, changed again
  q->next();
  setNome(QStringLiteral("Some"));
  q->deleteRecord();  // row 2 changed, then deleted
  q->append();
  q->fieldByName(QStringLiteral("ID")).setValue(7);
  q->post();
  q->applyUpdates();
  // Row 1 was posted twice but appears once, the edit kept as stored adds nothing, and row 2 is
  // listed only for its deletion.
  EXPECT_EQ(applied, (QStringList{"M 1", "D 2", "I 7"}));
  q->commitUpdates();
  EXPECT_FALSE(q->updatesPending());
  applied.clear();
  q->applyUpdates();
  EXPECT_TRUE(applied.isEmpty());
  // After a cancel and after a reopen nothing of before is written.
  q->first();
  setNome(QStringLiteral("Cancelado"));
  // Unlike commitUpdates(), this takes the new name back, but either way the next apply must find
  // nothing to offer the handler.
  q->cancelUpdates();
  EXPECT_FALSE(q->updatesPending());
  q->applyUpdates();
  EXPECT_TRUE(applied.isEmpty());
  q->last();
  setNome(QStringLiteral("Fechado"));
  q->close();
  q->open();
  EXPECT_FALSE(q->updatesPending());
  q->applyUpdates();
  EXPECT_TRUE(applied.isEmpty());
  setNome(QStringLiteral("Depois"));
  EXPECT_TRUE(q->updatesPending());
  q->applyUpdates();
  // The reopen put the cursor on the first row, so the change made since then is the only one
  // recorded.
  EXPECT_EQ(applied, (QStringList{"M 1"}));
}

// The update object finds each parameter's field once and keeps it between applies: a reopen with
// the columns in another order, a statement swapped for one with other parameters, and a new query
// given the same update object each take their own fields.
TEST_F(CachedUpdates, EachApplyBindsTheFieldsTheQueryHoldsThen) {
  // stored() leaves LIMITE out; it is included here to show that each value reached its own
  // column.
  const auto linhas = [this] {
    Query r(conn.get());
    r.sql().setText(QStringLiteral("SELECT ID, NOME, LIMITE FROM T_CLI ORDER BY ID"));
    r.open();
    QStringList out;
    for (; !r.eof(); r.next())
      out << QStringLiteral("%1 %2 %3").arg(r.field(0).asInteger()).arg(r.field(1).asString()).arg(r.field(2).asString());
    return out;
  };
  // Runs one whole round on the current row. The fields are found by name, so it works for
  // whatever column order d has.
  const auto muda = [](Query& d, const QString& nome, int limite) {
    d.edit();
    d.fieldByName(QStringLiteral("NOME")).setValue(nome);
    d.fieldByName(QStringLiteral("LIMITE")).setValue(limite);
    d.post();
    d.applyUpdates();
    d.commitUpdates();
  };
  muda(*q, QStringLiteral("Um"), 11);
  EXPECT_EQ(linhas(), (QStringList{"1 Um 11", "2 Cliente 2 2000", "3 Cliente 3 3000"}));

  q->close();
  // The columns come in reverse: with the places kept from the first apply, :ID would receive the
  // value of LIMITE.
  q->sql().setText(QStringLiteral("SELECT LIMITE, NOME, ID FROM T_CLI ORDER BY ID"));
  q->open();
  q->next();
  muda(*q, QStringLiteral("Dois"), 22);
  EXPECT_EQ(linhas(), (QStringList{"1 Um 11", "2 Dois 22", "3 Cliente 3 3000"}));

  // This time the columns stay and the parameters move: :LIMITE comes first and :ID is gone. The
  // "+ 1" marks the new statement, which stores 33 as 34.
  upd.modifySql().setText(QStringLiteral("UPDATE T_CLI SET LIMITE = :LIMITE + 1, NOME = :NOME WHERE ID = :OLD_ID"));
  q->next();
  muda(*q, QStringLiteral("Tres"), 33);
  EXPECT_EQ(linhas(), (QStringList{"1 Um 11", "2 Dois 22", "3 Tres 34"}));

  // Uses a third column order and shares the update object with q, which is still open. 100 is
  // stored as 101, so the swapped statement ran with this query's own fields.
  Query outra(conn.get());
  outra.sql().setText(QStringLiteral("SELECT NOME, ID, LIMITE FROM T_CLI WHERE ID = 1"));
  outra.setCachedUpdates(true);
  outra.setUpdateObject(&upd);
  outra.open();
  muda(outra, QStringLiteral("Primeiro"), 100);
  EXPECT_EQ(linhas(), (QStringList{"1 Primeiro 101", "2 Dois 22", "3 Tres 34"}));
}
