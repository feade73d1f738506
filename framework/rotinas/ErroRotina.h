#pragma once
// The error the text routines raise on input outside their domain (a non-digit where a digit is
// converted, a character the byte-oriented routines cannot carry). It carries the text the user sees
// in the error form.

#include "framework/rotinas/zorda_rotinas_export.h"

#include <QString>
#include <stdexcept>

namespace zorda::rotinas {

class ZORDA_ROTINAS_EXPORT ErroRotina : public std::runtime_error {
 public:
  explicit ErroRotina(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
  const QString& text() const { return texto_; }

 private:
  QString texto_;
};

// The conversion error of a text that is not an integer: "'x' não é um valor inteiro válido".
[[noreturn]] ZORDA_ROTINAS_EXPORT void erroConversaoInteiro(const QString& texto);

}  // namespace zorda::rotinas
