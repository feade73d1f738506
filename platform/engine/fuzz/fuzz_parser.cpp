// libFuzzer target: any text tokenized, parsed and translated against a small fixed catalog must give
// a translation or an OraError, never a crash, a hang or another exception.
#include "platform/engine/catalog.h"
#include "platform/engine/oraerror.h"
#include "platform/engine/registry.h"
#include "platform/engine/translator.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

class FuzzCatalog : public ora::Catalog {
 public:
  FuzzCatalog() {
    add("SYS", "DUAL", {{"DUMMY", ora::OraType::varchar2(1)}});
    add("ZORDA", "CLIENTE", {{"CODIGO", ora::OraType::number(6, 0, true)}, {"NOME", ora::OraType::varchar2(40)},
                             {"CADASTRO", ora::OraType::date()}, {"TIPO", ora::OraType::charType(1)}});
    add("ZORDA_VEN", "PEDIDO", {{"NUMERO", ora::OraType::number(10, 0, true)}, {"CLIENTE", ora::OraType::number(6, 0, true)},
                                {"VALOR", ora::OraType::number(15, 2, true)}, {"OBS", ora::OraType::clob()}});
    tables_.back()->columns[3].defaultSql = QStringLiteral("'x' || SYSDATE");
    add("ZORDA", "CLAUSULA_IN", {{"CHAVE", ora::OraType::varchar2(40)}, {"VALOR", ora::OraType::varchar2(100)}});
    tables_.back()->isTemporary = true;
    seq_.schema = QStringLiteral("ZORDA");
    seq_.name = QStringLiteral("SEQ");
  }
  const ora::CatalogTable* findTable(const QString& schema, const QString& name) const override {
    for (const auto& t : tables_)
      if (t->schema == schema && t->name == name) return t.get();
    return nullptr;
  }
  const ora::CatalogTable* resolveTable(const QString& cur, const QString& schema, const QString& name) const override {
    if (name == QLatin1String("DUAL")) return findTable(QStringLiteral("SYS"), name);
    if (!schema.isEmpty()) return findTable(schema, name);
    if (auto* t = findTable(cur, name)) return t;
    return findTable(QStringLiteral("ZORDA"), name);
  }
  const ora::CatalogSequence* findSequence(const QString& schema, const QString& name) const override {
    return schema == seq_.schema && name == seq_.name ? &seq_ : nullptr;
  }
  const ora::CatalogSequence* resolveSequence(const QString&, const QString& schema, const QString& name) const override {
    return findSequence(schema.isEmpty() ? QStringLiteral("ZORDA") : schema, name);
  }
  bool schemaExists(const QString&) const override { return true; }
  const ora::CatalogConstraint* findUniqueConstraint(const QString&, const QStringList&) const override { return nullptr; }
  quint64 version() const override { return 1; }

 private:
  struct Col {
    const char* name;
    ora::OraType type;
  };
  void add(const char* schema, const char* name, std::initializer_list<Col> cols) {
    auto t = std::make_unique<ora::CatalogTable>();
    t->schema = QString::fromLatin1(schema);
    t->name = QString::fromLatin1(name);
    t->sqliteName = t->schema + QLatin1Char('.') + t->name;
    for (const Col& c : cols) {
      ora::CatalogColumn col;
      col.name = QString::fromLatin1(c.name);
      col.type = c.type;
      t->columns.push_back(col);
    }
    tables_.push_back(std::move(t));
  }
  std::vector<std::unique_ptr<ora::CatalogTable>> tables_;
  ora::CatalogSequence seq_;
};

ora::Registry& fuzzRegistry() {
  static ora::Registry* reg = [] {
    auto* r = new ora::Registry;
    ora::Routine f;
    f.fullName = QStringLiteral("ZORDA.PKG_ZORDA.GET_EMPRESA");
    f.isFunction = true;
    f.returnType = ora::OraType::number();
    r->add(f);
    ora::Routine rows;
    rows.fullName = QStringLiteral("ZORDA.PKG_TESTE.LINHAS");
    rows.isFunction = rows.isRowFunction = true;
    ora::RoutineParam p;
    p.name = QStringLiteral("P_N");
    p.type = ora::OraType::number();
    rows.params.push_back(p);
    rows.rowColumns = {{QStringLiteral("N"), ora::OraType::number()}};
    r->add(rows);
    return r;
  }();
  return *reg;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzCatalog catalog;
  static ora::Translator translator(catalog, fuzzRegistry());
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  try {
    translator.translate(text, QStringLiteral("ZORDA"));
  } catch (const ora::OraError&) {
  }
  try {
    translator.translateExpression(text, QStringLiteral("ZORDA"));
  } catch (const ora::OraError&) {
  }
  return 0;
}
