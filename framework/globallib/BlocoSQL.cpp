#include "framework/globallib/BlocoSQL.h"

#include "framework/rotinas/Rotinas.h"
#include "platform/data/query.h"

namespace zorda::framework {

using zorda::rotinas::SubstituiTexto;

namespace {

QString trocaBlocos(QString s, const QString& nome, bool ativa) {
  const QString ativoInicio = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
  const QString ativoFim = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
  const QString inativoInicio = QStringLiteral("/*") + nome + QStringLiteral("(R)");
  const QString inativoFim = nome + QStringLiteral("(R)*/");
  const QString& procuraInicio = ativa ? inativoInicio : ativoInicio;
  const QString& procuraFim = ativa ? inativoFim : ativoFim;
  const QString& novoInicio = ativa ? ativoInicio : inativoInicio;
  const QString& novoFim = ativa ? ativoFim : inativoFim;

  // One block per pass: a switched block no longer matches the markers searched for.
  for (;;) {
    const qsizetype p1 = s.indexOf(procuraInicio);
    if (p1 < 0)
      break;
    // The end marker is looked for after the start marker, so that a stray end marker earlier in the
    // text cannot make the block run backwards.
    const qsizetype p2 = s.indexOf(procuraFim, p1 + procuraInicio.size());
    if (p2 < 0)
      break;
    const qsizetype fim = p2 + procuraFim.size();
    QString bloco = s.mid(p1, fim - p1);
    bloco = SubstituiTexto(bloco, procuraInicio, novoInicio);
    bloco = SubstituiTexto(bloco, procuraFim, novoFim);
    bloco = ativa ? SubstituiTexto(bloco, QStringLiteral("::"), QStringLiteral(":"))
                  : SubstituiTexto(bloco, QStringLiteral(":"), QStringLiteral("::"));
    const QString novo = s.left(p1) + bloco + s.mid(fim);
    if (novo == s)
      break;
    s = novo;
  }
  return s;
}

}  // namespace

QString AtivaBlocoSQLTexto(const QString& Sql, const QStringList& Blocos, bool Ativa) {
  QString s = Sql;
  for (const QString& nome : Blocos)
    s = trocaBlocos(s, nome, Ativa);
  return s;
}

void AtivaBlocoSQL(zorda::data::Query& Query, const QStringList& Blocos, bool Ativa) {
  // Written back even when nothing changed: setting the SQL closes the query, as callers expect.
  Query.sql().setText(AtivaBlocoSQLTexto(Query.sql().text(), Blocos, Ativa));
}

void SubstituiSQL(zorda::data::Query& Query, const QString& Antigo, const QString& Novo) {
  QStringList linhas = Query.sql().lines();
  for (QString& l : linhas)
    l = SubstituiTexto(l, Antigo, Novo);
  Query.sql().setLines(linhas);
}

}  // namespace zorda::framework
