// The dataset state machine, its events, navigation, searching, bookmarks, filters, calculated and
// lookup fields and cached updates, on memory tables (no database needed).

#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/tests/testsupport.h"

#include <QStringList>

using namespace zorda::data;
using namespace zorda::data::testing;

namespace {

// A memory table with CODIGO (integer), NOME (string) and VALOR (float), filled with rows.
std::unique_ptr<MemTable> table(const QList<QVariantList>& rows = {}) {
  // The table must be open before rows go in, and the caller owns the result. Without rows it
  // comes back open and empty, the starting point of the tests on empty datasets.
  auto t = std::make_unique<MemTable>();
  t->addField(FieldType::Integer, QStringLiteral("CODIGO"));
  t->addField(FieldType::String, QStringLiteral("NOME"), 40);
  t->addField(FieldType::Float, QStringLiteral("VALOR"));
  t->open();
  for (const auto& r : rows)
    t->appendRecord(r);
  // Rewinds to record 1, the position that the recNo checks and the scroll cases start from.
  t->first();
  return t;
}

// The lower-case "carla" matters: it sets case-sensitive matching and sorting apart from
// case-insensitive. The VALOR figures are exact in binary, so searches and filters can compare
// them for equality.
QList<QVariantList> threeRows() {
  return {{1, QStringLiteral("Ana"), 10.5}, {2, QStringLiteral("Bruno"), 20.0}, {3, QStringLiteral("carla"), 30.25}};
}

// Records every dataset event by name.
struct EventLog {
  QStringList names;
  // Replaces the handlers the dataset had for these events. The new ones capture this log by
  // pointer, so they write into this object and not into a copy of it.
  void attach(DataSet& ds) {
    // Builds a handler in two steps: the outer lambda takes the event's name and the inner one,
    // which is stored, keeps the pointer. That is sound for string literals, which live as long as
    // the program, but not for a temporary buffer.
    auto rec = [this](const char* n) { return [this, n](DataSet&) { names << QString::fromLatin1(n); }; };
    ds.beforeOpen = rec("beforeOpen");
    ds.afterOpen = rec("afterOpen");
    ds.beforeClose = rec("beforeClose");
    ds.afterClose = rec("afterClose");
    ds.beforeInsert = rec("beforeInsert");
    ds.afterInsert = rec("afterInsert");
    ds.onNewRecord = rec("onNewRecord");
    ds.beforeEdit = rec("beforeEdit");
    ds.afterEdit = rec("afterEdit");
    ds.beforePost = rec("beforePost");
    ds.afterPost = rec("afterPost");
    ds.beforeCancel = rec("beforeCancel");
    ds.afterCancel = rec("afterCancel");
    ds.beforeDelete = rec("beforeDelete");
    ds.afterDelete = rec("afterDelete");
    ds.beforeScroll = rec("beforeScroll");
    ds.afterScroll = rec("afterScroll");
  }
  // Joins the names with single spaces, the form the expected texts are written in, and empties
  // the log so that a second call reports only what came later.
  QString take() {
    const QString s = names.join(QLatin1Char(' '));
    names.clear();
    return s;
  }
};

// Reads NOME from the first row to the last through the current filter and sort order. It moves
// the cursor and leaves it at the end, so a test that needs a certain row afterwards must go there
// itself. An empty dataset gives an empty list.
QStringList names(DataSet& ds) {
  QStringList out;
  ds.first();
  while (!ds.eof()) {
    out << ds.fieldByName(QStringLiteral("NOME")).asString();
    ds.next();
  }
  return out;
}

}  // namespace

TEST(DataSetEvents, ActionsRaiseTheirEventsInTheOriginalOrder) {
  struct Case {
    const char* action;
    std::function<void(DataSet&)> run;
    const char* events;
  };
  // Each text is the full sequence, so an extra event fails the case just as a missing one does.
  // In "next at the end", last() gives the first pair, and each next() then raises beforeScroll
  // alone, because nothing moved and afterScroll is held back. When a scroll finds a pending edit
  // or insert, the post or cancel finishes before the scroll's own events start.
  const std::vector<Case> cases = {
      {"open", [](DataSet& d) { d.close(); d.open(); }, "beforeClose afterClose beforeOpen afterOpen"},  // a memory table reopens empty
      {"next", [](DataSet& d) { d.next(); }, "beforeScroll afterScroll"},
      {"next at the end", [](DataSet& d) { d.last(); d.next(); d.next(); },
       "beforeScroll afterScroll beforeScroll beforeScroll"},
      {"insert", [](DataSet& d) { d.insert(); }, "beforeInsert beforeScroll onNewRecord afterInsert afterScroll"},
      {"append then post", [](DataSet& d) { d.append(); d.fieldByName(QStringLiteral("CODIGO")).setValue(9); d.post(); },
       "beforeInsert beforeScroll onNewRecord afterInsert afterScroll beforePost afterPost"},
      {"edit then cancel", [](DataSet& d) { d.edit(); d.cancel(); }, "beforeEdit afterEdit beforeCancel afterCancel"},
      {"delete", [](DataSet& d) { d.deleteRecord(); }, "beforeDelete beforeScroll afterDelete afterScroll"},
      {"scroll posts a pending edit", [](DataSet& d) { d.edit(); d.fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("X")); d.next(); },
       "beforeEdit afterEdit beforePost afterPost beforeScroll afterScroll"},
      {"scroll cancels an unchanged insert", [](DataSet& d) { d.insert(); d.next(); },
       "beforeInsert beforeScroll onNewRecord afterInsert afterScroll beforeCancel afterCancel beforeScroll afterScroll"},
  };
  for (const auto& c : cases) {
    // A new table for each case, since several of them add, change or delete rows.
    auto t = table(threeRows());
    EventLog log;
    // Attached after the table is filled and rewound, so that the events of that preparation stay
    // out of the log.
    log.attach(*t);
    c.run(*t);
    EXPECT_EQ(log.take(), QString::fromLatin1(c.events)) << c.action;
  }
}

TEST(DataSetEvents, AbortInBeforePostLeavesTheRowInEdit) {
  auto t = table(threeRows());
  // The exception thrown in the handler passes out through post(), before the row is stored. The
  // edit stays open with the typed value, so the same post can be tried again.
  t->beforePost = [](DataSet&) { abortSilently(); };
  t->edit();
  t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Alterado"));
  EXPECT_THROW(t->post(), SilentAbort);
  EXPECT_EQ(t->state(), DataSetState::Edit);
  EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Alterado"));
  t->beforePost = nullptr;  // screens detach and re-attach handlers at run time
  t->post();
  EXPECT_EQ(t->state(), DataSetState::Browse);
  EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Alterado"));
}

TEST(DataSetEvents, AbortInBeforeInsertOrBeforeDeleteChangesNothing) {
  auto t = table(threeRows());
  // append() raises beforeInsert just as insert() does, so one handler can refuse both.
  t->beforeInsert = [](DataSet&) { abortSilently(); };
  EXPECT_THROW(t->append(), SilentAbort);
  EXPECT_EQ(t->state(), DataSetState::Browse);
  t->beforeDelete = [](DataSet&) { abortSilently(); };
  EXPECT_THROW(t->deleteRecord(), SilentAbort);
  // Still three rows: the refused append added none and the refused delete removed none.
  EXPECT_EQ(t->recordCount(), 3);
}

TEST(DataSetEvents, SwappedHandlerRunsInsteadOfTheOldOne) {
  auto t = table(threeRows());
  QStringList calls;
  t->afterScroll = [&](DataSet&) { calls << QStringLiteral("first"); };
  // std::exchange installs the second handler and hands back the first in one step, so it can be
  // put back later. The first next() therefore logs "second" and the next one "first".
  auto saved = std::exchange(t->afterScroll, [&](DataSet&) { calls << QStringLiteral("second"); });
  t->next();
  t->afterScroll = saved;
  t->next();
  EXPECT_EQ(calls, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
}

TEST(DataSetStates, EditOnAnEmptyDatasetInserts) {
  auto t = table();
  // There is no row to edit, so the call turns into an insert and does not fail.
  t->edit();
  EXPECT_EQ(t->state(), DataSetState::Insert);
}

TEST(DataSetStates, FieldsAreWritableOnlyInEditOrInsert) {
  auto t = table(threeRows());
  EXPECT_EQ(errorText([&] { t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("x")); }),
            QStringLiteral("O dataset não está em modo de edição ou inserção"));
  // The read-only mark is a separate check from the state: once edit() has removed the first
  // obstacle, the same assignment fails with another message.
  t->fieldByName(QStringLiteral("NOME")).setReadOnly(true);
  t->edit();
  EXPECT_EQ(errorText([&] { t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("x")); }),
            QStringLiteral("O campo 'NOME' não pode ser modificado"));
}

TEST(DataSetStates, RequiredFieldIsCheckedAfterBeforePost) {
  auto t = table();
  t->close();
  t->fieldByName(QStringLiteral("NOME")).setRequired(true);
  // A label that differs from the field's name in case shows that the error text quotes the label,
  // 'Nome', and not NOME.
  t->fieldByName(QStringLiteral("NOME")).setDisplayLabel(QStringLiteral("Nome"));
  t->open();
  // Proves the order of the steps: the handler has run by the time post() fails, so a beforePost
  // handler has its chance to fill in a required field. The failed post leaves the row in Insert.
  bool beforePostRan = false;
  t->beforePost = [&](DataSet&) { beforePostRan = true; };
  t->append();
  t->fieldByName(QStringLiteral("CODIGO")).setValue(1);
  EXPECT_EQ(errorText([&] { t->post(); }), QStringLiteral("Campo 'Nome' deve ter um valor"));
  EXPECT_TRUE(beforePostRan);
  EXPECT_EQ(t->state(), DataSetState::Insert);
}

TEST(DataSetStates, OnNewRecordDefaultsDoNotCountAsAChange) {
  auto t = table(threeRows());
  // Writes to a field while the new record is being prepared; such a write leaves modified()
  // false, unlike one made after append() returns.
  t->onNewRecord = [](DataSet& d) { d.fieldByName(QStringLiteral("VALOR")).setValue(0.0); };
  t->append();
  EXPECT_FALSE(t->modified());
  t->first();  // an unchanged insert is cancelled, not posted
  // Had the default counted as a change, leaving the row would have posted it and the count would
  // be 4.
  EXPECT_EQ(t->recordCount(), 3);
}

TEST(DataSetStates, InsertPlacesTheRowBeforeTheCurrentOneAndAppendAtTheEnd) {
  auto t = table(threeRows());
  // Moves to Bruno, record 2. The inserted row takes number 2 and pushes Bruno to 3 and carla to
  // 4, so the appended row becomes 5.
  t->next();
  t->insert();
  t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Inserido"));
  t->post();
  EXPECT_EQ(t->recNo(), 2);
  t->append();
  t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Final"));
  t->post();
  EXPECT_EQ(t->recNo(), 5);
  EXPECT_EQ(names(*t), (QStringList{"Ana", "Inserido", "Bruno", "carla", "Final"}));
}

TEST(DataSetNavigation, EofBofAndRecNo) {
  auto t = table(threeRows());
  EXPECT_TRUE(t->bof());
  EXPECT_FALSE(t->eof());
  EXPECT_EQ(t->recNo(), 1);
  // Moving back from the first row is no error; the cursor stays and bof() remains true.
  t->prior();
  EXPECT_TRUE(t->bof());
  t->last();
  // last() alone sets eof() while the cursor still stands on record 3, so a loop that tests eof()
  // must start from first(), not from last().
  EXPECT_TRUE(t->eof());
  EXPECT_EQ(t->recNo(), 3);
  t->setRecNo(2);
  EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Bruno"));
  auto empty = table();
  // With no rows both ends are true at once, and record number 0 stands for no current row, since
  // real rows count from 1.
  EXPECT_TRUE(empty->eof());
  EXPECT_TRUE(empty->bof());
  EXPECT_TRUE(empty->isEmpty());
  EXPECT_EQ(empty->recNo(), 0);
  EXPECT_EQ(errorText([&] { empty->deleteRecord(); }),
            QStringLiteral("Não é possível executar esta operação em um dataset vazio"));
}

TEST(DataSetSearch, LocateCases) {
  struct Case {
    // Several names are separated by semicolons, and values then holds a list in the same order.
    const char* fields;
    QVariant values;
    LocateOptions options;
    int recNo;  // 0: not found
  };
  // "Car" needs both options to find "carla": the partial key accepts the beginning, and ignoring
  // case accepts the capital. The text "3" finds the integer 3, so values are converted to the
  // field's type or compared across types. With two keys one row must match both: 2 belongs to
  // Bruno and Ana has 1, so that pair finds nothing.
  const std::vector<Case> cases = {
      {"NOME", QStringLiteral("Bruno"), {}, 2},
      {"NOME", QStringLiteral("bruno"), {}, 0},
      {"NOME", QStringLiteral("bruno"), LocateOption::CaseInsensitive, 2},
      {"NOME", QStringLiteral("Car"), LocateOption::PartialKey | LocateOption::CaseInsensitive, 3},
      {"NOME", QStringLiteral("Car"), LocateOption::PartialKey, 0},
      {"CODIGO", 3, {}, 3},
      {"CODIGO", QStringLiteral("3"), {}, 3},
      {"VALOR", 30.25, {}, 3},
      {"CODIGO;NOME", QVariantList{2, QStringLiteral("Bruno")}, {}, 2},
      {"CODIGO;NOME", QVariantList{2, QStringLiteral("Ana")}, {}, 0},
  };
  for (const auto& c : cases) {
    auto t = table(threeRows());
    // Starting on record 1 gives a failed search a known place to have stayed on.
    t->first();
    const bool found = t->locate(QString::fromLatin1(c.fields), c.values, c.options);
    EXPECT_EQ(found, c.recNo != 0) << c.fields << " " << c.values.toString().toStdString();
    if (found)
      EXPECT_EQ(t->recNo(), c.recNo) << c.fields;
    else
      EXPECT_EQ(t->recNo(), 1) << "a failed locate does not move";
  }
}

TEST(DataSetSearch, LookupDoesNotMove) {
  auto t = table(threeRows());
  EXPECT_EQ(t->lookup(QStringLiteral("CODIGO"), 3, QStringLiteral("NOME")).toString(), QStringLiteral("carla"));
  // Asking for several result fields returns a list in the order they were named, while a single
  // field returns the bare value.
  EXPECT_EQ(t->lookup(QStringLiteral("CODIGO"), 2, QStringLiteral("NOME;VALOR")),
            QVariant(QVariantList{QStringLiteral("Bruno"), 20.0}));
  // No match gives an invalid QVariant, which a caller can tell apart from a value that was found.
  EXPECT_FALSE(t->lookup(QStringLiteral("CODIGO"), 9, QStringLiteral("NOME")).isValid());
  EXPECT_EQ(t->recNo(), 1);
}

TEST(DataSetBookmarks, ValidWhileTheRowExists) {
  auto t = table(threeRows());
  t->setRecNo(2);
  const Bookmark b = t->bookmark();
  t->first();
  EXPECT_TRUE(t->bookmarkValid(b));
  t->gotoBookmark(b);
  EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Bruno"));
  // Once Bruno is gone, carla takes record number 2, yet the bookmark is not valid for her: it
  // marks the row itself and not its position.
  t->deleteRecord();
  EXPECT_FALSE(t->bookmarkValid(b));
  EXPECT_EQ(errorText([&] { t->gotoBookmark(b); }), QStringLiteral("Registro não encontrado"));
  // A bookmark that was never taken from a dataset is simply not valid; asking about it raises no
  // error.
  EXPECT_FALSE(t->bookmarkValid(Bookmark{}));
}

TEST(DataSetFilters, FilterTextCases) {
  struct Case {
    const char* filter;
    FilterOptions options;
    const char* expected;
  };
  // A trailing asterisk matches any ending, so 'B*' finds Bruno; with NoPartialCompare it is an
  // ordinary character and no row matches. A doubled quote stands for one quote inside the text:
  // that case expects no rows, and checks that the expression is accepted. Brackets may enclose a
  // field name. For the range, 10.5 and 20.0 pass while 30.25 fails the upper limit.
  const std::vector<Case> cases = {
      {"NOME = 'Ana'", {}, "Ana"},
      {"NOME = 'ana'", FilterOption::CaseInsensitive, "Ana"},
      {"NOME = 'B*'", {}, "Bruno"},
      {"NOME = 'B*'", FilterOption::NoPartialCompare, ""},
      {"VALOR > 15", {}, "Bruno carla"},
      {"VALOR >= 10.5 AND VALOR < 30", {}, "Ana Bruno"},
      {"CODIGO = 1 OR CODIGO = 3", {}, "Ana carla"},
      {"NOT (CODIGO = 2)", {}, "Ana carla"},
      {"NOME <> 'Ana'", {}, "Bruno carla"},
      {"[NOME] = 'Bruno'", {}, "Bruno"},
      {"NOME = 'O''Brien'", {}, ""},
      {"VALOR IS NULL", {}, ""},
      {"VALOR IS NOT NULL AND CODIGO <= 2", {}, "Ana Bruno"},
  };
  for (const auto& c : cases) {
    auto t = table(threeRows());
    t->setFilterOptions(c.options);
    t->setFilter(QString::fromLatin1(c.filter));
    t->setFiltered(true);
    EXPECT_EQ(names(*t).join(QLatin1Char(' ')), QString::fromLatin1(c.expected)) << c.filter;
    // Switching the filter off brings all three rows back: filtering hides rows and does not
    // remove them.
    t->setFiltered(false);
    EXPECT_EQ(t->recordCount(), 3) << c.filter;
  }
}

TEST(DataSetFilters, BadFilterTextAndUnknownFieldAreErrors) {
  auto t = table(threeRows());
  // The two mistakes surface at different moments. Broken syntax is refused as soon as the text is
  // set, but an unknown field passes there and fails only when the filter is switched on.
  EXPECT_EQ(errorText([&] { t->setFilter(QStringLiteral("NOME = ")); }),
            QStringLiteral("Expressão de filtro inválida: 'NOME = '"));
  t->setFilter(QStringLiteral("XPTO = 1"));
  EXPECT_EQ(errorText([&] { t->setFiltered(true); }), QStringLiteral("Campo 'XPTO' não encontrado"));
}

TEST(DataSetFilters, CallbackAndPostedRowsLeavingTheFilter) {
  auto t = table(threeRows());
  // The handler reads the row under test through the dataset it is given and answers through the
  // accept reference.
  t->onFilterRecord = [](DataSet& d, bool& accept) { accept = d.fieldByName(QStringLiteral("VALOR")).asFloat() > 15; };
  t->setFiltered(true);
  EXPECT_EQ(names(*t), (QStringList{"Bruno", "carla"}));
  // names() left the cursor at the end, so this goes back to Bruno, the first row the filter lets
  // through.
  t->first();
  t->edit();
  t->fieldByName(QStringLiteral("VALOR")).setValue(1.0);
  t->post();
  // Bruno's new value, 1.0, is not above 15, so posting drops him from the view and carla becomes
  // the current row.
  EXPECT_EQ(t->recordCount(), 1);
  EXPECT_EQ(t->fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("carla"));
}

TEST(DataSetFields, CalculatedAndLookupFields) {
  // Declared before the table that looks things up in it, and so destroyed after it; the lookup
  // field holds a plain pointer to this one.
  MemTable ufs;
  ufs.addField(FieldType::String, QStringLiteral("UF"), 2);
  ufs.addField(FieldType::String, QStringLiteral("NOME_UF"), 30);
  ufs.open();
  ufs.appendRecord({QStringLiteral("SP"), QStringLiteral("São Paulo")});
  ufs.appendRecord({QStringLiteral("RS"), QStringLiteral("Rio Grande do Sul")});

  MemTable t;
  t.addField(FieldType::Float, QStringLiteral("QTDE"));
  t.addField(FieldType::Float, QStringLiteral("PRECO"));
  t.addField(FieldType::String, QStringLiteral("UF"), 2);
  t.addField(FieldType::Float, QStringLiteral("TOTAL"), 0, FieldKind::Calculated);
  // For each row, the value of keyFields in this table is searched in lookupKeyFields of the
  // other, and lookupResultField of the row found is shown. "RS" in the first row thus gives "Rio
  // Grande do Sul".
  Field& nomeUf = t.addField(FieldType::String, QStringLiteral("NOME_UF"), 30, FieldKind::Lookup);
  nomeUf.lookupDataSet = &ufs;
  nomeUf.keyFields = QStringLiteral("UF");
  nomeUf.lookupKeyFields = QStringLiteral("UF");
  nomeUf.lookupResultField = QStringLiteral("NOME_UF");
  // Inside this handler a calculated field can be written, even for a row that is only being
  // browsed. Anywhere else the assignment is refused, also in edit mode, as the end of the test
  // shows.
  t.onCalcFields = [](DataSet& d) {
    d.fieldByName(QStringLiteral("TOTAL")).setValue(d.fieldByName(QStringLiteral("QTDE")).asFloat() *
                                                     d.fieldByName(QStringLiteral("PRECO")).asFloat());
  };
  t.open();
  // The values fill only the three stored fields; the calculated and the lookup field take none.
  t.appendRecord({2.0, 3.5, QStringLiteral("RS")});
  t.appendRecord({1.0, 10.0, QStringLiteral("SP")});
  t.first();
  EXPECT_EQ(t.fieldByName(QStringLiteral("TOTAL")).asFloat(), 7.0);
  EXPECT_EQ(t.fieldByName(QStringLiteral("NOME_UF")).asString(), QStringLiteral("Rio Grande do Sul"));
  t.next();
  EXPECT_EQ(t.fieldByName(QStringLiteral("TOTAL")).asFloat(), 10.0);
  t.edit();
  t.fieldByName(QStringLiteral("QTDE")).setValue(4.0);  // recalculated while editing
  // 4 times 10 is seen at once, before any post.
  EXPECT_EQ(t.fieldByName(QStringLiteral("TOTAL")).asFloat(), 40.0);
  // valueAt counts rows from 0 and takes the field's index second. The first row still gives 2
  // times 3.5, so the edited row's total does not spill into the others.
  EXPECT_EQ(t.valueAt(0, t.fieldByName(QStringLiteral("TOTAL")).index()).toDouble(), 7.0);
  EXPECT_EQ(errorText([&] { t.fieldByName(QStringLiteral("TOTAL")).setValue(1.0); }),
            QStringLiteral("O campo 'TOTAL' não pode ser modificado"));
}

TEST(DataSetFields, ValidateRejectsAndChangeFollows) {
  auto t = table(threeRows());
  Field& valor = t->fieldByName(QStringLiteral("VALOR"));
  QStringList seen;
  // The handler already sees the new value through the field. Throwing refuses it: the field goes
  // back to the value it had, here 5, and onChange is not called.
  valor.onValidate = [&](Field& f) {
    seen << QStringLiteral("validate %1").arg(f.asFloat());
    if (f.asFloat() < 0)
      throw DataError(QStringLiteral("Valor negativo!"));
  };
  valor.onChange = [&](Field& f) { seen << QStringLiteral("change %1").arg(f.asFloat()); };
  t->edit();
  valor.setValue(5.0);
  EXPECT_EQ(errorText([&] { valor.setValue(-1.0); }), QStringLiteral("Valor negativo!"));
  EXPECT_EQ(valor.asFloat(), 5.0);
  EXPECT_EQ(seen, (QStringList{"validate 5", "change 5", "validate -1"}));
}

TEST(DataSetMemTable, SortsByIndexFieldNames) {
  auto t = table(threeRows());
  // The suffix ":D" sorts in descending order; a bare field name sorts ascending.
  t->setIndexFieldNames(QStringLiteral("VALOR:D"));
  EXPECT_EQ(names(*t), (QStringList{"carla", "Bruno", "Ana"}));
  t->append();
  t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Dora"));
  t->fieldByName(QStringLiteral("VALOR")).setValue(25.0);
  t->post();
  // The posted row goes to its sorted place, not to the end where it was appended: 25 lies between
  // 30.25 and 20, hence record 2.
  EXPECT_EQ(t->recNo(), 2);
  t->setIndexFieldNames(QStringLiteral("NOME"));
  // The sort respects case and puts capitals first, so "Dora" comes before "carla".
  EXPECT_EQ(names(*t), (QStringList{"Ana", "Bruno", "Dora", "carla"}));
  t->emptyTable();
  EXPECT_TRUE(t->isEmpty());
}

TEST(DataSetControls, DisabledControlsHearNothingUntilEnabled) {
  auto t = table(threeRows());
  DataSource ds(t.get());
  int changes = 0;
  ds.onDataChange = [&](DataSource&, Field*) { ++changes; };
  // Both moves made in the disabled stretch are reported together as one change on enabling. After
  // that, each move is reported on its own again.
  t->disableControls();
  t->next();
  t->next();
  EXPECT_EQ(changes, 0);
  t->enableControls();
  EXPECT_EQ(changes, 1);
  t->prior();
  EXPECT_EQ(changes, 2);
}

TEST(DataSetControls, ReopenWhileDisabledIsHeardOnceAsActiveChange) {
  auto t = table(threeRows());
  DataSource ds(t.get());
  QStringList log;
  ds.onDataChange = [&](DataSource&, Field*) { log << QStringLiteral("data"); };
  ds.onStateChange = [&](DataSource& s) { log << QStringLiteral("state:%1").arg(int(s.state())); };
  t->disableControls();
  t->close();
  EXPECT_TRUE(log.isEmpty());
  t->open();
  t->enableControls();
  // The state is Browse before and after, yet the reopen is still reported, and only as a state
  // change with no data event beside it.
  EXPECT_EQ(log, QStringList{QStringLiteral("state:%1").arg(int(DataSetState::Browse))});
  log.clear();
  t->disableControls();
  t->next();
  t->enableControls();
  EXPECT_EQ(log, QStringList{"data"}) << "a bracket without a reopen reports a data change";
}

TEST(DataSetControls, StateChangedWhileDisabledIsHeardOnEnable) {
  auto t = table(threeRows());
  DataSource ds(t.get());
  QStringList log;
  ds.onDataChange = [&](DataSource&, Field*) { log << QStringLiteral("data"); };
  ds.onStateChange = [&](DataSource& s) { log << QStringLiteral("state:%1").arg(int(s.state())); };
  t->disableControls();
  t->edit();
  t->enableControls();
  // The state event comes before the data event, so a listener knows the new mode by the time it
  // refreshes its values.
  EXPECT_EQ(log, (QStringList{QStringLiteral("state:%1").arg(int(DataSetState::Edit)), QStringLiteral("data")}))
      << "controls learn the data set is being edited";
  log.clear();
  t->disableControls();
  // Disabling nests: two calls need two enables, and the first of them still reports nothing.
  t->disableControls();
  t->cancel();
  t->enableControls();
  EXPECT_TRUE(log.isEmpty()) << "still disabled";
  t->enableControls();
  EXPECT_EQ(log, (QStringList{QStringLiteral("state:%1").arg(int(DataSetState::Browse)), QStringLiteral("data")}));
  log.clear();
  // Edited and back to browsing inside one bracket: nothing to tell about the state.
  t->disableControls();
  t->edit();
  t->cancel();
  t->enableControls();
  // Only the state at the two ends of the stretch counts, unlike a close and reopen, which is
  // reported even when it ends in the same state.
  EXPECT_EQ(log, QStringList{"data"});
}

TEST(DataSetCachedUpdates, MemoryTableKeepsTheChangeLogUntilCommitted) {
  auto t = table(threeRows());
  t->setCachedUpdates(true);
  QStringList applied;
  // Called once for each logged change, with the dataset giving access to that change's values.
  // The handler reports the outcome by setting the action.
  t->onUpdateRecord = [&](DataSet& d, UpdateKind k, UpdateAction& a) {
    const char* kind = k == UpdateKind::Insert ? "insert" : k == UpdateKind::Modify ? "modify" : "delete";
    applied << QStringLiteral("%1 %2 old=%3").arg(QString::fromLatin1(kind), d.fieldByName(QStringLiteral("NOME")).asString(),
                                                   d.fieldByName(QStringLiteral("NOME")).oldValue().toString());
    a = UpdateAction::Applied;
  };
  t->edit();
  t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Ana Maria"));
  t->post();
  EXPECT_EQ(t->updateStatus(), UpdateStatus::Modified);
  // Removes carla, so the log holds a change, a deletion and, after the append, an insertion.
  t->last();
  t->deleteRecord();
  t->append();
  t->fieldByName(QStringLiteral("NOME")).setValue(QStringLiteral("Novo"));
  t->post();
  EXPECT_TRUE(t->updatesPending());
  t->applyUpdates();
  // Changes are handed over in the order they were made. A deleted row still shows its values,
  // with current and old alike, and an inserted one has no old value, so that text ends after the
  // equals sign.
  EXPECT_EQ(applied, (QStringList{"modify Ana Maria old=Ana", "delete carla old=carla", "insert Novo old="}));
  EXPECT_TRUE(t->updatesPending()) << "applied changes stay pending until committed";
  // Applying did not close the log, so cancelling can still undo all three changes: the old name
  // returns, carla is back and the new row is gone.
  t->cancelUpdates();
  EXPECT_EQ(names(*t), (QStringList{"Ana", "Bruno", "carla"}));
  EXPECT_FALSE(t->updatesPending());
}
