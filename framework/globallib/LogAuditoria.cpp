#include "framework/globallib/LogAuditoria.h"

#include "framework/globallib/BaseDados_p.h"
#include "platform/ui/component.h"

#include <QMutex>
#include <QSet>

namespace zorda::framework {

namespace {

QMutex g_mutex;
QSet<const ui::TApplication*> g_bibliotecasComEntryGrid;

}  // namespace

bool EntryGridCriado() {
  QMutexLocker lock(&g_mutex);
  return g_bibliotecasComEntryGrid.contains(ui::TApplication::current());
}

void MarcaEntryGridCriado() {
  QMutexLocker lock(&g_mutex);
  g_bibliotecasComEntryGrid.insert(ui::TApplication::current());
}

void RegistraLogAuditoria(QString& Log, const QString& Acao, const QString& NomeForm) {
  const QVariant ativa = detail::configuracao(QStringLiteral("ativa_log_auditoria"));
  bool numero = false;
  if (ativa.isNull() || ativa.toDouble(&numero) != 0 || !numero)
    return;
  if (detail::usuarioConectado() == QLatin1String("ZORDA") || !EntryGridCriado())
    return;
  auto q = detail::novaQuery(QString());
  q->sql().setLines({
      QStringLiteral("begin"),
      QStringLiteral(" begin"),
      QStringLiteral("  insert into ZORDA.LOG_ZORDA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
      QStringLiteral("    values (USER, sysdate, :form, :action, :log ); "),
      QStringLiteral("  commit;"),
      QStringLiteral(" EXCEPTION WHEN others THEN"),
      QStringLiteral("   null;"),
      QStringLiteral(" end;"),
      QStringLiteral("end;"),
  });
  q->paramByName(QStringLiteral("form")).setAsString(NomeForm);
  q->paramByName(QStringLiteral("action")).setAsString(Acao);
  q->paramByName(QStringLiteral("log")).setAsString(Log);
  q->execSql();
}

}  // namespace zorda::framework
