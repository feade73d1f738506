#include "platform/net/json.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace zorda::net;

namespace {

TEST(Json, RowsBecomeObjectsWithLowerCaseKeysInColumnOrder) {
  const QList<JsonRow> rows = {
      {{"CODIGO_EMPRESA", 1},
       {"DATA", QDateTime(QDate(2024, 5, 31), QTime(14, 3, 7))},
       {"DOCUMENTO", "ROM15"},
       {"PESO", 1234.5},
       {"ATIVO", true},
       {"OBS", QVariant()}},
      {{"Codigo_Empresa", qlonglong(9007199254740993)},
       {"Data", QDate(2024, 1, 2)},
       {"Documento", QString::fromUtf8("Ação")},
       {"Peso", 0.1},
       {"Ativo", false},
       {"Obs", QVariant(QMetaType(QMetaType::QString))}},
  };
  EXPECT_EQ(
      rowsToJson(rows).toText(),
      QString::fromUtf8(
          R"([{"codigo_empresa":1,"data":"2024-05-31 14:03:07","documento":"ROM15","peso":1234.5,"ativo":true,"obs":null},)"
          R"({"codigo_empresa":9007199254740993,"data":"2024-01-02 00:00:00","documento":"Ação","peso":0.1,"ativo":false,"obs":null}])"));
}

TEST(Json, TextEscapesOnlyWhatMustBeEscaped) {
  struct Case {
    QString value;
    QString written;
  };
  const Case cases[] = {
      {QString::fromUtf8("São Paulo ÇÃÕ ñ ÿ"), QString::fromUtf8(R"("São Paulo ÇÃÕ ñ ÿ")")},
      {"aspas \" barra \\ /", R"("aspas \" barra \\ /")"},
      {"linha\r\nnova\ttab\x01", R"("linha\r\nnova\ttab\u0001")"},
      {QString::fromUtf8("€ “x” 日"), R"("\u20ac \u201cx\u201d \u65e5")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonValue(c.value).toText(), c.written);
    EXPECT_EQ(JsonValue::parse(c.written).toString(), c.value);  // and back
  }
}

TEST(Json, ParseKeepsMemberOrderAndNumberText) {
  const JsonValue v =
      JsonValue::parse(QByteArray(R"( {"z":1, "a":{"valor":12.50,"lista":[1,"dois",null,true]}, "m":-0.0e1} )"));
  ASSERT_TRUE(v.isObject());
  ASSERT_EQ(v.members().size(), 3u);
  EXPECT_EQ(v.members()[0].first, "z");
  EXPECT_EQ(v.members()[1].first, "a");
  EXPECT_EQ(v.members()[2].first, "m");
  EXPECT_EQ(v.value("a").value("valor").toString(), "12.50");
  EXPECT_DOUBLE_EQ(v.value("a").value("valor").toDouble(), 12.5);
  EXPECT_EQ(v.value("a").value("lista").size(), 4);
  EXPECT_EQ(v.value("a").value("lista").at(1).toString(), "dois");
  EXPECT_TRUE(v.value("a").value("lista").at(2).isNull());
  EXPECT_TRUE(v.value("ausente").isNull());
  EXPECT_EQ(v.toText(), R"({"z":1,"a":{"valor":12.50,"lista":[1,"dois",null,true]},"m":-0.0e1})");
}

TEST(Json, InsertReplacesInPlace) {
  JsonValue o = JsonValue::object();
  o.insert("documento", "x");
  o.insert("operacao", "insert");
  o.insert("documento", "Reclassificacao");
  EXPECT_EQ(o.toText(), R"({"documento":"Reclassificacao","operacao":"insert"})");
}

TEST(Json, SurrogatePairsReadBack) {
  const JsonValue v = JsonValue::parse(QString(R"("\ud83d\ude00")"));
  EXPECT_EQ(v.toString(), QString::fromUtf8("😀"));
  EXPECT_EQ(v.toText(), R"("\ud83d\ude00")");
}

TEST(Json, MalformedTextIsRefusedWithItsPosition) {
  const char* bad[] = {"", "{", R"({"a" 1})", R"({"a":1,})", "[1 2]", "01", "1.", R"("sem fim)", "tru", R"({"a":1} x)",
                       "\"\x01\"",
                       // \u takes exactly four hex digits: no blank, sign or "0x" prefix
                       R"("\u0ac ")", R"("\u-001")", R"("\u+0ff")", R"("\u0x1f")"};
  for (const char* text : bad) {
    try {
      JsonValue::parse(QByteArray(text));
      ADD_FAILURE() << "accepted: " << text;
    } catch (const JsonError& e) {
      EXPECT_TRUE(e.message().startsWith("JSON inválido na posição")) << e.message().toStdString();
    }
  }
}

}  // namespace
