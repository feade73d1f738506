#pragma once
// The text boleto slips: one run shared by the bank slips and the client slip. A member is data
// (`MembroBoleto`): the geometry it sets on the caller's matrix printer and the elements of its
// slip (line, column or "ends at", the text, the type). One page per row of the caller's titles
// query; each title gets its slip number (NUMERO_TITULO_BANCO, counted up from the first number the
// user typed, NUMERO_PRIMEIRO_BOLETO of the rows) and SITUACAO 'I'.
//
// The numbering runs in one transaction: committed when every page is laid out and the set-up
// dialog is confirmed, rolled back (numbers and situations as they were) on a cancelled set-up or a
// failure, and the job is then dropped. When the caller's connection already holds a transaction,
// the numbering runs inside it behind a savepoint (a cancel or a failure takes back the numbering
// alone) and the commit stays the caller's: nothing of the caller's pending work is committed here.

#include "framework/blocos/blocos.h"
#include "printing/zorda_layouts_export.h"

#include "platform/printing/matrixdocument.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zorda::data {
class Query;
}
namespace zorda::printing {
class TRDprint;
}

namespace zorda::layouts::boleto {

// One element of a slip: its text from the row at (linha, coluna), or right-aligned so that its last
// character falls in column `terminaEm`.
struct Elemento {
  int linha = 0;
  int coluna = 0;
  int terminaEm = 0;
  std::function<QString(const Registro&)> texto;
  printing::TTiposFonte estilo = printing::TTipoFonte::normal;
  bool comEstilo = false;
  std::function<bool(const Registro&)> condicao;
};

struct MembroBoleto {
  const char* exportacao = "";
  // Geometry; what a member does not set stays as the caller left it.
  std::optional<int> linhas, colunas;
  std::optional<printing::TLinha> lpp;
  std::optional<printing::TSize> fonte;
  std::vector<Elemento> elementos;
  // The observation block (Credinosp, Real): the title's invoice observations, under the
  // configuration CODIGO_COOPERATIVA > 0, on two lines from `linhaObservacao` in 20 cpi.
  int linhaObservacao = 0;
  int colunaObservacao = 1;
};

// The run of a member over the caller's titles query and matrix printer.
ZORDA_LAYOUTS_EXPORT void executa(const MembroBoleto& m, data::Query* Q_Impressao_Boleto, printing::TRDprint* RDprint);

// ---- value formats of the slips (the system's number format)

// Fixed point with thousands separators and 2 decimals: "1.234.567,89".
ZORDA_LAYOUTS_EXPORT QString Numero(double valor);
// The same without decimals: "12.345.678.901".
ZORDA_LAYOUTS_EXPORT QString NumeroInteiro(double valor);
// The currency format: "R$ 1,50".
ZORDA_LAYOUTS_EXPORT QString Moeda(double valor);
// The observation block of a title: "Nota Fiscal: " + the first OBSERVACAO2, "/" + each further
// one; empty when the title has none.
ZORDA_LAYOUTS_EXPORT QString BlocoObservacao(const QVariant& sequencialTituloReceber);

}  // namespace zorda::layouts::boleto
