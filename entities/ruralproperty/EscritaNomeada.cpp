/*
 * Gives a query its own write path from a list of column and field pairs. The three statements are
 * built once from that list, with parameters numbered by position, and a handler on the query then
 * fills them for each changed row, runs the matching one and reports the row as written.
 */
#include "entities/ruralproperty/EscritaNomeada.h"

#include <QStringList>

namespace zorda::entities {

namespace {
void liga(zorda::data::Param& p, const zorda::data::Field& f, bool antigo) {
  if (p.dataType() == zorda::data::FieldType::Unknown)
    p.setDataType(f.dataType());
  p.setValue(antigo ? f.oldValue() : f.value());
}
}  // namespace

void EscritaNomeada(zorda::data::Query& q, zorda::data::UpdateSql& u, const QString& tabela,
                    const QList<QPair<QString, QString>>& colunas) {
  QStringList nomes, valores, sets;
  for (int i = 0; i < colunas.size(); ++i) {
    nomes << colunas[i].first;
    valores << QStringLiteral(":P%1").arg(i);
    if (i > 0)
      sets << QStringLiteral("%1 = :P%2").arg(colunas[i].first).arg(i);
  }
  // Needs a non-empty list. For (ID, ID) and (NOME, Nome) the update becomes SET NOME = :P1 WHERE
  // ID = :OLD_CHAVE.
  const QString chave = colunas.first().first;
  u.insertSql().setText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
  u.modifySql().setText(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_CHAVE").arg(tabela, sets.join(QStringLiteral(", ")), chave));
  u.deleteSql().setText(QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_CHAVE").arg(tabela, chave));
  q.setUpdateObject(&u);
  // The handler keeps a reference to u, so u must outlive the query's writes; the list is copied.
  q.onUpdateRecord = [&u, colunas](zorda::data::DataSet& ds, zorda::data::UpdateKind kind, zorda::data::UpdateAction& acao) {
    auto& p = u.params(kind);
    if (kind != zorda::data::UpdateKind::Delete)
      for (int i = 0; i < colunas.size(); ++i)
        if (kind == zorda::data::UpdateKind::Insert || i > 0)
          liga(p.paramByName(QStringLiteral("P%1").arg(i)), ds.fieldByName(colunas[i].second), false);
    if (kind != zorda::data::UpdateKind::Insert)
      liga(p.paramByName(QStringLiteral("OLD_CHAVE")), ds.fieldByName(colunas.first().second), true);
    u.execSql(kind);
    acao = zorda::data::UpdateAction::Applied;
  };
}

}  // namespace zorda::entities
