#pragma once
// The element constructors the slip members are written with.

#include "printing/layouts/boleto/boleto.h"

#include <QDate>
#include <QDateTime>

namespace zorda::layouts::boleto::elementos {

using Texto = std::function<QString(const Registro&)>;

inline Elemento em(int linha, int coluna, Texto t, printing::TTiposFonte estilo = printing::TTipoFonte::normal) {
  Elemento e;
  e.linha = linha;
  e.coluna = coluna;
  e.texto = std::move(t);
  e.estilo = estilo;
  e.comEstilo = estilo.toInt() != 0;
  return e;
}
// Right-aligned: the last character in column c.
inline Elemento terminaEm(int linha, int c, Texto t) {
  Elemento e = em(linha, 0, std::move(t));
  e.terminaEm = c;
  return e;
}

inline Texto fixo(const QString& s) { return [s](const Registro&) { return s; }; }
inline Texto campo(const char* nome) { return [nome](const Registro& r) { return r.texto(QLatin1String(nome)); }; }
// A date column as "dd/mm/yyyy" (empty when null).
inline Texto data(const char* nome) {
  return [nome](const Registro& r) {
    const QVariant v = r.valor(QLatin1String(nome));
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
  };
}
inline Texto numero(const char* nome) { return [nome](const Registro& r) { return Numero(r.numero(QLatin1String(nome))); }; }
inline Texto moeda(const char* nome) { return [nome](const Registro& r) { return Moeda(r.numero(QLatin1String(nome))); }; }
// Texts and columns joined.
inline Texto junta(std::initializer_list<Texto> partes) {
  std::vector<Texto> p(partes);
  return [p](const Registro& r) {
    QString s;
    for (const Texto& t : p)
      s += t(r);
    return s;
  };
}
// The slip number of the row, as a whole number.
inline Texto numeroBoleto() { return [](const Registro& r) { return NumeroInteiro(r.numero(QStringLiteral("NUMERO_BOLETO"))); }; }

inline const printing::TTiposFonte kNegrito12 = printing::TTipoFonte::negrito | printing::TTipoFonte::comp12;

}  // namespace zorda::layouts::boleto::elementos
