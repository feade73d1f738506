#include "salesparams/C_CampoHoraXE.h"

#include "platform/data/dataerror.h"
#include "platform/data/field.h"
#include "platform/ui/messages.h"
#include "salesparams/RotinasXE.h"

#include <QRegularExpression>
#include <cmath>

namespace zorda::salesparams {

const QString kMensagemHoraInvalida = QStringLiteral("Atenção! Hora Inválida. Por favor verifique.");

std::optional<QString> HoraNormalizada(const QString& Texto) {
  QString t = Texto.left(5);
  while (t.size() < 5)
    t += u'_';
  t[2] = u':';
  for (int i : {0, 1, 3, 4})
    if (!t[i].isDigit())
      t[i] = u'0';
  if (t.mid(0, 2).toInt() > 23 || t.mid(3, 2).toInt() > 59)
    return std::nullopt;
  return t;
}

QString FracaoDiaParaHora(const QVariant& Fracao) {
  if (Fracao.isNull() || !Fracao.isValid())
    return QString();
  const qint64 minutos = std::llround(Fracao.toDouble() * 1440);
  return QStringLiteral("%1:%2").arg(minutos / 60 % 24, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

void TCampoHoraXE::Liga() {
  Edit->setEditMask(QStringLiteral("!90:00;1;_"));
  Edit->OnExit = [this](zorda::ui::TComponent*) { EditExit(); };
}

void TCampoHoraXE::Mostra() {
  if (!DataSet || !DataSet->isActive() || DataSet->isEmpty()) {
    Edit->setText(QString());
    return;
  }
  const zorda::data::Field& hora = DataSet->fieldByName(CampoHora);
  if (hora.isNull())
    Edit->setText(QString());
  else if (DataHora)
    Edit->setText(hora.asDateTime().time().toString(QStringLiteral("HH:mm")));
  else
    Edit->setText(FracaoDiaParaHora(hora.value()));
}

void TCampoHoraXE::EditExit() {
  // A time edit left blank keeps no time.
  if (DataHora && !Edit->displayText().contains(QRegularExpression(QStringLiteral("[0-9]")))) {
    if (DataSet && DataSet->isActive() && !DataSet->fieldByName(CampoHora).isNull()) {
      if (DataSet->state() != zorda::data::DataSetState::Edit && DataSet->state() != zorda::data::DataSetState::Insert)
        DataSet->edit();
      DataSet->fieldByName(CampoHora).clear();
      if (!CampoTexto.isEmpty())
        DataSet->fieldByName(CampoTexto).clear();
    }
    return;
  }
  const std::optional<QString> hora = HoraNormalizada(Edit->displayText());
  if (!hora) {
    zorda::ui::MessageDlg(kMensagemHoraInvalida, zorda::ui::TMsgDlgType::mtError, zorda::ui::TMsgDlgBtn::mbOK);
    if (Edit->isEnabled() && Edit->isVisible())
      Edit->setFocus();
    zorda::data::abortSilently();
  }
  Edit->setText(*hora);
  if (!DataSet || !DataSet->isActive())
    return;
  const double fracao = HoraParaFracaoDia(*hora);
  zorda::data::Field& campo = DataSet->fieldByName(CampoHora);
  if (DataHora) {
    const QTime tempo = QTime::fromString(*hora, QStringLiteral("HH:mm"));
    if (!campo.isNull() && campo.asDateTime().time().toString(QStringLiteral("HH:mm")) == *hora)
      return;
    if (DataSet->state() != zorda::data::DataSetState::Edit && DataSet->state() != zorda::data::DataSetState::Insert)
      DataSet->edit();
    campo.setAsDateTime(QDateTime(QDate(1899, 12, 30), tempo));
    if (!CampoTexto.isEmpty())
      DataSet->fieldByName(CampoTexto).setAsString(*hora);
    return;
  }
  // Compared to the minute: a stored hour read back from the database is not rewritten.
  if (!campo.isNull() && std::llround(campo.asFloat() * 1440) == std::llround(fracao * 1440))
    return;
  if (DataSet->state() != zorda::data::DataSetState::Edit && DataSet->state() != zorda::data::DataSetState::Insert)
    DataSet->edit();
  campo.setAsFloat(fracao);
  if (!CampoTexto.isEmpty())
    DataSet->fieldByName(CampoTexto).setAsString(*hora);
}

}  // namespace zorda::salesparams
