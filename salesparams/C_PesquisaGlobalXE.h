#pragma once
// PatchVendas' lookup dialog F_PesquisaGlobalXE (one instance from load to LibExit, reused by every
// lookup) on the framework's lookup base, over DBXConnection; and the code-field lookup of its
// screens: a lookup button (or F3) beside a code edit opens the dialog, leaving the edit looks the
// description up.

#include "framework/CampoCodigo.h"
#include "framework/PesquisaBase.h"
#include "platform/ui/dbcontrols.h"
#include "salesparams/zorda_salesparams_export.h"

#include <QVariant>
#include <functional>

namespace zorda::salesparams {

using framework::pgSingle;
using framework::pgStyle;
using framework::pgWordSearch;

class ZORDA_SALESPARAMS_EXPORT TF_PesquisaGlobalXE : public framework::TPesquisaBase {
 public:
  explicit TF_PesquisaGlobalXE(zorda::ui::TComponent* owner);
  const char* className() const override { return "TF_PesquisaGlobalXE"; }

  zorda::ui::TMenuItem*& Localizar1 = PesquisarEnter1;

  // The chosen row's column ResultField (1-based) with its own type; Null on cancel or close. The
  // search text, the case option and the operator stay for the next lookup.
  QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                const QString& OrderField = QString());
  void FormShow(zorda::ui::TComponent* Sender) override;

 protected:
  void depoisDaPesquisa() override;
  // As the database's UPPER and LOWER convert the column: letter by letter, accented ones included.
  QString emCaixa(const QString& texto, bool maiusculas) const override;
};

extern ZORDA_SALESPARAMS_EXPORT zorda::ui::LibraryGlobal<TF_PesquisaGlobalXE> F_PesquisaGlobalXE;

// One code-field lookup of a screen: the framework's code-field binder over F_PesquisaGlobalXE (word
// search, operator 1 unless told), an unknown code refused with Mensagem also clears the code and
// stops the exit, the description is written at every exit, F3 opens the lookup always. The tab
// screens declare one per code edit.
struct ZORDA_SALESPARAMS_EXPORT TCampoCodigoXE : framework::TCampoCodigo {
  TCampoCodigoXE();
};

}  // namespace zorda::salesparams
