#pragma once
// The short reads and blocks of the inbound units: a statement of the unit opened (or run) on the
// library's database with its values bound by name, inside the caller's transaction; a record field
// cleared only when it holds something, so that a record only looked at stays unmodified.

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/data/query.h"

#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

namespace zorda::purchasing::inbound::consulta {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

inline std::unique_ptr<zorda::data::Query> abre(const char* texto, Valores valores) {
  auto q = zorda::framework::novaQuery(QString::fromUtf8(texto));
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  q->open();
  return q;
}

inline void executa(const char* texto, Valores valores) {
  auto q = zorda::framework::novaQuery(QString::fromUtf8(texto));
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  q->execSql();
}

inline void limpa(zorda::data::Field& f) {
  if (!f.isNull())
    f.clear();
}

// The first lookup dialog over a statement of the unit; the chosen value of the result column, null
// when cancelled.
inline QVariant pesquisa(const char* texto, int coluna, bool palavra) {
  zorda::framework::TF_PesquisaGlobal* p = zorda::framework::F_PesquisaGlobal;
  if (!p)
    return {};
  p->Query.close();
  p->Query.sql().setText(QString::fromUtf8(texto));
  p->ResultField = coluna;
  p->WordSearch = palavra;
  return p->Open();
}

inline bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

}  // namespace zorda::purchasing::inbound::consulta
