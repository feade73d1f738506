#pragma once
// A short read of the import screens: one statement with bound values on the library's session,
// opened at construction, through the library's kept query of its text.

#include "framework/ConsultaGuardada.h"
#include "platform/data/query.h"

#include <initializer_list>
#include <utility>

namespace zorda::purchasing::xmlimport {

class Consulta {
 public:
  Consulta(const QString& texto, std::initializer_list<std::pair<const char*, QVariant>> parametros)
      : q_(framework::TomaConsulta(texto.toUtf8())) {
    for (const auto& [nome, valor] : parametros) q_->paramByName(QString::fromLatin1(nome)).setValue(valor);
    q_->open();
  }
  bool vazia() const { return q_->isEmpty(); }
  data::Field& operator[](const char* nome) { return q_->fieldByName(QString::fromLatin1(nome)); }
  data::Field& primeira() { return q_->field(0); }

 private:
  framework::ConsultaGuardada q_;
};

}  // namespace zorda::purchasing::xmlimport
