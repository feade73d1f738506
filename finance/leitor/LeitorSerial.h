#pragma once
// The serial readers of the workstations (the cheque reader of the cheque settlement, the bar-code
// reader of the payment modality editor): a port opened with a station's reader settings
// (ZORDA_PCP.PARAMETRO_BALANCA) whose bytes are cut into packets between a start and a stop string.
//
// The port name stored in the database ("COM1", "COM2"...) is never opened as a path: it is mapped to a
// device of this workstation by a setting, the environment variable ZORDA_LEITOR_<PORT> (letters and
// digits of the name only) or the key "leitor/portas/<PORT>" of the application's settings
// ("/dev/ttyUSB0", "/dev/pts/3"...). A port without a mapping cannot be opened.

#include "finance/leitor/zorda_leitor_export.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace zorda::finance::leitor {

// Cuts a reader's byte stream into packets: the text between `inicio` and `fim`. With a start string,
// bytes outside a packet are dropped; without one, every byte up to the stop string belongs to the packet.
// A packet longer than `maximo` bytes is no reading and is dropped whole (without a start string up to
// the next stop string), so a noisy line never grows the buffer.
class ZORDA_LEITOR_EXPORT QuadroLeitor {
 public:
  QuadroLeitor(QByteArray inicio, QByteArray fim, int maximo);
  int maximo() const { return maximo_; }
  // The complete packets the bytes finish, in order.
  QStringList recebe(const QByteArray& bytes);
  // Forgets a packet begun (the port was opened again).
  void recomeca();

 private:
  QByteArray inicio_, fim_;
  int maximo_;
  QByteArray pendente_;
  bool dentro_ = false;
  bool descartando_ = false;
};

// The port settings of a station's reader row; the defaults are those of the cheque reader's port before
// configuration (COM2, 2400 baud, 7 data bits, no parity, one stop bit, no flow control).
struct ConfiguracaoPorta {
  QString porta = QStringLiteral("COM2");
  qint32 velocidade = 2400;
  QSerialPort::DataBits bitsDados = QSerialPort::Data7;
  QSerialPort::Parity paridade = QSerialPort::NoParity;
  QSerialPort::StopBits bitsParada = QSerialPort::OneStop;
  QSerialPort::FlowControl fluxo = QSerialPort::NoFlowControl;
};
// PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR,
// CONTROLE_FLUXO_LEITOR applied over `atual`: a speed or data-bits value outside the lists, or a flow
// control outside the three names, leaves the setting as it was.
ZORDA_LEITOR_EXPORT ConfiguracaoPorta aplicaParametrosLeitor(ConfiguracaoPorta atual, const QVariant& porta, const QVariant& velocidade,
                                                             const QVariant& bitsDados, const QVariant& bitsParada,
                                                             const QVariant& paridade, const QVariant& fluxo);

// The device behind a port name on this workstation; empty when it is not configured.
ZORDA_LEITOR_EXPORT QString dispositivoLeitor(const QString& porta);

// The serial reader: opens the mapped device with the settings and hands every packet to `lido`.
class ZORDA_LEITOR_EXPORT LeitorSerial {
 public:
  explicit LeitorSerial(QuadroLeitor quadro);
  virtual ~LeitorSerial();
  ConfiguracaoPorta configuracao;
  std::function<void(const QString&)> lido;
  std::function<void(bool)> estadoMudou;  // the lamp: true while the port is open
  // The packet's stop string from now on (the bar-code reader sets it when it opens the port).
  void defineQuadro(QuadroLeitor quadro) { quadro_ = std::move(quadro); }
  // Throws zorda::ui::Error when the port is not mapped or cannot be opened with the settings.
  void abre();
  void fecha();
  bool aberto() const;

 private:
  std::unique_ptr<QSerialPort> porta_;
  QuadroLeitor quadro_;
};

}  // namespace zorda::finance::leitor
