#pragma once
// The cheque reader of the cheque settlement: a serial CMC-7 reader that sends each cheque's line
// between the start string STX "<" and the stop string ":" ETX, or a reader that types the line into the
// bar-code field. The port and its framing are the workstations' serial reader (finance/leitor); this
// unit adds the cheque's frame and the split of a line into the cheque's fields.

#include "finance/leitor/LeitorSerial.h"
#include "finance/receivables/zorda_receivables_export.h"

namespace zorda::finance::receivables {

using leitor::aplicaParametrosLeitor;
using leitor::ConfiguracaoPorta;
using leitor::dispositivoLeitor;

// The fields of a cheque read from its CMC-7 line (the line cleaned of its separators).
struct LeituraCmc7 {
  QString banco;        // characters 1-3
  QString agencia;      // characters 4-7
  QString cheque;       // characters 12-17
  QString conta;        // characters 24-29
  QString codigoBarra;  // the whole cleaned line (30 characters on a good reading)
};
ZORDA_RECEIVABLES_EXPORT LeituraCmc7 separaCmc7(const QString& lido);

// The cheque reader's frame: the text between "\x02<" and ":\x03", at most kMaximo bytes.
class QuadroLeitorCheque : public leitor::QuadroLeitor {
 public:
  static constexpr int kMaximo = 128;
  QuadroLeitorCheque() : QuadroLeitor(QByteArray("\x02<", 2), QByteArray(":\x03", 2), kMaximo) {}
};

// The serial cheque reader on the station's port.
class LeitorCheque : public leitor::LeitorSerial {
 public:
  LeitorCheque() : LeitorSerial(QuadroLeitorCheque()) {}
};

}  // namespace zorda::finance::receivables
