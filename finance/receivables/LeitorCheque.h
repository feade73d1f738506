#pragma once
// The cheque reader of the cheque settlement: a serial CMC-7 reader that sends each cheque's line
// between the start string STX "<" and the stop string ":" ETX, or a reader that types the line into the
// bar-code field. This unit frames the port's bytes into lines, splits a line into the cheque's fields,
// turns a station's reader settings (ZORDA_PCP.PARAMETRO_BALANCA) into port settings and opens the port.
//
// The port name stored in the database ("COM1", "COM2"...) is never opened as a path: it is mapped to a
// device of this workstation by a setting, the environment variable ZORDA_LEITOR_<PORT> (letters and
// digits of the name only) or the key "leitor/portas/<PORT>" of the application's settings
// ("/dev/ttyUSB0", "/dev/pts/3"...). A port without a mapping cannot be opened.

#include "finance/receivables/zorda_receivables_export.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace zorda::finance::receivables {

// The fields of a cheque read from its CMC-7 line (the line cleaned of its separators).
struct LeituraCmc7 {
  QString banco;        // characters 1-3
  QString agencia;      // characters 4-7
  QString cheque;       // characters 12-17
  QString conta;        // characters 24-29
  QString codigoBarra;  // the whole cleaned line (30 characters on a good reading)
};
ZORDA_RECEIVABLES_EXPORT LeituraCmc7 separaCmc7(const QString& lido);

// Cuts the reader's byte stream into lines: the text between "\x02<" and ":\x03". Bytes outside a frame
// are dropped; a frame longer than kMaximo bytes is not a cheque line and is dropped whole, so a noisy
// line never grows the buffer.
class ZORDA_RECEIVABLES_EXPORT QuadroLeitorCheque {
 public:
  static constexpr int kMaximo = 128;
  // The complete lines the bytes finish, in order.
  QStringList recebe(const QByteArray& bytes);

 private:
  QByteArray pendente_;
  bool dentro_ = false;
};

// The port settings of a station's reader row; the defaults are those of the port before configuration
// (COM2, 2400 baud, 7 data bits, no parity, one stop bit, no flow control).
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
ZORDA_RECEIVABLES_EXPORT ConfiguracaoPorta aplicaParametrosLeitor(ConfiguracaoPorta atual, const QVariant& porta, const QVariant& velocidade,
                                                                  const QVariant& bitsDados, const QVariant& bitsParada,
                                                                  const QVariant& paridade, const QVariant& fluxo);

// The device behind a port name on this workstation; empty when it is not configured.
ZORDA_RECEIVABLES_EXPORT QString dispositivoLeitor(const QString& porta);

// The serial reader: opens the mapped device with the settings and hands every framed line to `lido`.
class ZORDA_RECEIVABLES_EXPORT LeitorCheque {
 public:
  LeitorCheque();
  ~LeitorCheque();
  ConfiguracaoPorta configuracao;
  std::function<void(const QString&)> lido;
  std::function<void(bool)> estadoMudou;  // the lamp: true while the port is open
  // Throws zorda::ui::Error when the port is not mapped or cannot be opened with the settings.
  void abre();
  void fecha();
  bool aberto() const;

 private:
  std::unique_ptr<QSerialPort> porta_;
  QuadroLeitorCheque quadro_;
};

}  // namespace zorda::finance::receivables
