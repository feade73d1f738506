#include "finance/leitor/LeitorSerial.h"

#include "platform/ui/component.h"

#include <QSettings>

namespace zorda::finance::leitor {

ConfiguracaoPorta aplicaParametrosLeitor(ConfiguracaoPorta c, const QVariant& porta, const QVariant& velocidade, const QVariant& bitsDados,
                                         const QVariant& bitsParada, const QVariant& paridade, const QVariant& fluxo) {
  c.porta = porta.toString().trimmed();
  switch (velocidade.toInt()) {
    case 2400: case 4800: case 9600: case 14400: case 19200: case 38400:
      c.velocidade = velocidade.toInt();
      break;
    default:
      break;
  }
  switch (bitsDados.toInt()) {
    case 5: c.bitsDados = QSerialPort::Data5; break;
    case 6: c.bitsDados = QSerialPort::Data6; break;
    case 7: c.bitsDados = QSerialPort::Data7; break;
    case 8: c.bitsDados = QSerialPort::Data8; break;
    default: break;
  }
  const double parada = bitsParada.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  c.bitsParada = parada == 1 ? QSerialPort::OneStop : parada == 1.5 ? QSerialPort::OneAndHalfStop : QSerialPort::TwoStop;
  const QString p = paridade.toString().trimmed();
  c.paridade = p == u"Nenhum"                        ? QSerialPort::NoParity
               : p == u"Par"                         ? QSerialPort::EvenParity
               : p == QString::fromUtf8("Ímpar")     ? QSerialPort::OddParity
               : p == u"Marca"                       ? QSerialPort::MarkParity
                                                     : QSerialPort::SpaceParity;
  const QString f = fluxo.toString().trimmed();
  if (f == u"Nenhum")
    c.fluxo = QSerialPort::NoFlowControl;
  else if (f == u"Hardware")
    c.fluxo = QSerialPort::HardwareControl;
  else if (f == u"Software")
    c.fluxo = QSerialPort::SoftwareControl;
  return c;
}

QString dispositivoLeitor(const QString& porta) {
  const QString chave = porta.trimmed().toUpper();
  QString nome;
  for (QChar c : chave)
    if (c.isLetterOrNumber() && c.unicode() < 0x80)
      nome += c;
  if (nome.isEmpty())
    return QString();
  const QString env = qEnvironmentVariable(("ZORDA_LEITOR_" + nome).toLatin1().constData());
  if (!env.isEmpty())
    return env;
  return QSettings().value(QStringLiteral("leitor/portas/") + nome).toString();
}

LeitorSerial::LeitorSerial(QuadroLeitor quadro) : quadro_(std::move(quadro)) {}
LeitorSerial::~LeitorSerial() { fecha(); }

bool LeitorSerial::aberto() const { return porta_ && porta_->isOpen(); }

void LeitorSerial::abre() {
  fecha();
  const QString dispositivo = dispositivoLeitor(configuracao.porta);
  if (dispositivo.isEmpty())
    throw zorda::ui::Error(QString::fromUtf8("A porta %1 do leitor não está configurada nesta estação.").arg(configuracao.porta));
  porta_ = std::make_unique<QSerialPort>();
  porta_->setPortName(dispositivo);
  if (!porta_->open(QIODevice::ReadOnly))
    throw zorda::ui::Error(QString::fromUtf8("A porta %1 do leitor não abriu: %2").arg(configuracao.porta, porta_->errorString()));
  // Some pseudo-terminals refuse a setting; the reader works with what the device accepts.
  porta_->setBaudRate(configuracao.velocidade);
  porta_->setDataBits(configuracao.bitsDados);
  porta_->setParity(configuracao.paridade);
  porta_->setStopBits(configuracao.bitsParada);
  porta_->setFlowControl(configuracao.fluxo);
  porta_->setDataTerminalReady(false);
  porta_->setRequestToSend(false);
  quadro_.recomeca();
  QObject::connect(porta_.get(), &QSerialPort::readyRead, [this] {
    const QStringList linhas = quadro_.recebe(porta_->readAll());
    for (const QString& l : linhas)
      if (lido)
        lido(l);
  });
  if (estadoMudou)
    estadoMudou(true);
}

void LeitorSerial::fecha() {
  if (!porta_)
    return;
  const bool estava = porta_->isOpen();
  porta_->close();
  porta_.reset();
  if (estava && estadoMudou)
    estadoMudou(false);
}

}  // namespace zorda::finance::leitor
