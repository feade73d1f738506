#include "framework/globallib/Preferencias.h"

#include "framework/globallib/BaseDados_p.h"
#include "platform/ui/controls.h"

#include <QRegularExpression>

namespace zorda::framework {

namespace {

QList<ui::TCheckBox*> marcas(QWidget* caixa) {
  return caixa ? caixa->findChildren<ui::TCheckBox*>() : QList<ui::TCheckBox*>();
}

// The original's StrToBool: "True"/"False" in any case, or a number (0 false, anything else true).
int booleano(const QString& valor) {
  const QString v = valor.trimmed();
  if (v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return 1;
  if (v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    return 0;
  bool ok = false;
  const double n = v.toDouble(&ok);
  if (ok)
    return n != 0 ? 1 : 0;
  return -1;
}

}  // namespace

QString TextoPreferencia(const QList<QPair<QString, bool>>& Marcas) {
  // The line breaks of the rows the original wrote (CR LF), so both read each other's rows.
  QString t;
  for (const auto& m : Marcas)
    t += QLatin1Char('[') + m.first + QStringLiteral("]\r\nChecked=") +
         (m.second ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral("\r\n\r\n");
  return t;
}

int LeMarcaPreferencia(const QString& TextoIni, const QString& Secao) {
  bool naSecao = false;
  for (const QString& bruta : TextoIni.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    const QString linha = bruta.trimmed();
    if (linha.startsWith(QLatin1Char('[')) && linha.endsWith(QLatin1Char(']'))) {
      naSecao = linha.mid(1, linha.size() - 2).trimmed().compare(Secao, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!naSecao)
      continue;
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    if (igual > 0 && linha.left(igual).trimmed().compare(QLatin1String("Checked"), Qt::CaseInsensitive) == 0)
      return booleano(linha.mid(igual + 1));
  }
  return -1;
}

void GravaPreferenciaUsuario(const QString& NomeForm, QWidget* Caixa) {
  QList<QPair<QString, bool>> estado;
  for (ui::TCheckBox* c : marcas(Caixa))
    estado.append({c->Name(), c->Checked()});
  auto q = detail::novaQuery(QString());
  q->sql().setLines({
      QStringLiteral("begin"),
      QStringLiteral("  update ZORDA.PREFERENCIA_USUARIO set PREFERENCIA = :PREFERENCIA"),
      QStringLiteral("   where USERNAME = USER and FORM = :FORM;"),
      QStringLiteral("  if SQL%ROWCOUNT = 0 then"),
      QStringLiteral("    insert into ZORDA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)"),
      QStringLiteral("    values (ZORDA.SQ_PREFERENCIA_USUARIO.NEXTVAL, USER, :FORM, :PREFERENCIA);"),
      QStringLiteral("  end if;"),
      QStringLiteral("end;"),
  });
  q->paramByName(QStringLiteral("FORM")).setAsString(NomeForm);
  q->paramByName(QStringLiteral("PREFERENCIA")).setAsMemo(TextoPreferencia(estado));
  q->execSql();
}

void LePreferenciaUsuario(const QString& NomeForm, QWidget* Caixa) {
  auto q = detail::novaQuery(QStringLiteral(
      "SELECT PREFERENCIA FROM ZORDA.PREFERENCIA_USUARIO WHERE USERNAME = USER AND FORM = :FORM"));
  q->paramByName(QStringLiteral("FORM")).setAsString(NomeForm);
  const QVariant v = detail::primeiroValor(*q);
  const QString texto = v.isNull() ? QString() : v.toString();
  for (ui::TCheckBox* c : marcas(Caixa)) {
    const int marca = LeMarcaPreferencia(texto, c->Name());
    if (marca >= 0)
      c->setChecked(marca == 1);
  }
}

}  // namespace zorda::framework
