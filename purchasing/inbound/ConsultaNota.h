#pragma once
// The short reads and blocks of the inbound units: a statement of the unit opened (or run) on the
// library's database with its values bound by name, inside the caller's transaction; a record field
// cleared only when it holds something, so that a record only looked at stays unmodified.

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/data/query.h"

#include <QByteArray>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

namespace zorda::purchasing::inbound::consulta {

using Valores = std::initializer_list<std::pair<const char*, QVariant>>;

// A read's query goes back to the unit's shelf when its holder lets it go: the next read of the same
// text takes it again, prepared, with its fields, instead of making, parsing and preparing a query of
// its own (a post of one item reads some forty short statements, most of them again at the next post).
struct Devolve {
  const char* chave = nullptr;  // the statement's text where the reader keeps it; null: not kept
  QByteArray texto;             // a copy of that text, which tells the shelf's place of it
  void operator()(zorda::data::Query* q) const;
};
using Lida = std::unique_ptr<zorda::data::Query, Devolve>;

// The statement opened with its values bound by name (every other parameter null).
Lida abre(const char* texto, Valores valores);

// The statement run with its values bound by name.
void executa(const char* texto, Valores valores);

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
