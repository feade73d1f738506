#pragma once
// Printer ports of the dot-matrix layouts ("LPT1", "LPT2", "\\servidor\epson"...) mapped to what
// stands behind them on this workstation. The mapping is a setting, never the port text itself:
// a port name read from the database cannot reach an arbitrary file or command.
//
// Setting "impressao/portas/<PORT>" (QSettings of the application), or the environment variable
// ZORDA_PORTA_<PORT> (letters and digits of the port name only), holds either
//   "/dev/usb/lp0"          a device (or file) the bytes are written to, or
//   "fila:<queue>"          a print queue, fed raw through "lp -d <queue> -o raw".

#include "platform/printing/zorda_printing_export.h"

#include <QByteArray>
#include <QString>

namespace zorda::printing {

class ZORDA_PRINTING_EXPORT PrinterPorts {
 public:
  // Where the port leads; empty when it is not configured.
  static QString target(const QString& port);
  // Overrides the setting for this process (empty target removes the override).
  static void setTarget(const QString& port, const QString& target);
  // Sends raw bytes to the port; throws PrintError when the port is not configured or the
  // device or queue refuses them.
  static void send(const QString& port, const QByteArray& bytes);
};

}  // namespace zorda::printing
