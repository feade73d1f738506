#pragma once
// PatchVendas' lookup dialog F_PesquisaGlobalXE (one instance from load to LibExit, reused by every
// lookup) on the framework's lookup base, over DBXConnection; and the code-field lookup of its
// screens: a lookup button (or F3) beside a code edit opens the dialog, leaving the edit looks the
// description up.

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

// One code-field lookup of a screen: the code column of the screen's dataset shown by a data-aware
// edit, a lookup button, the description column and how leaving the edit reacts. The tab screens
// declare one per code edit.
struct ZORDA_SALESPARAMS_EXPORT TCampoCodigoXE {
  zorda::data::DataSet* DataSet = nullptr;
  QString CampoCodigo;
  QString CampoDescricao;
  zorda::ui::TDBEdit* Edit = nullptr;
  zorda::ui::TSpeedButton* Botao = nullptr;
  // The lookup: first two columns aliased "Código" and "Descrição" (or "Nome").
  QString Sql;
  // A lookup whose text depends on the row (its company, say): built at each click instead of Sql.
  std::function<QString()> SqlDaLinha;
  int ResultField = 1;
  int DefaultField = 2;
  int DefaultOperator = 1;
  // The description of a code (Null when none); by default RetornaValor on these four.
  QString Tabela, ColunaDescricao, ColunaChave, Condicao;
  std::function<QVariant(const QVariant& codigo)> Descricao;
  // Empty: an unknown code keeps its code with an empty description. Otherwise the message (of that
  // kind) is shown, the description is cleared (the code too, unless LimpaCodigoRecusado is off)
  // and the focus stays in the edit.
  QString Mensagem;
  zorda::ui::TMsgDlgType TipoMensagem = zorda::ui::TMsgDlgType::mtWarning;
  bool LimpaCodigoRecusado = true;
  bool LimpaCodigoVazio = false;
  // A code 0 counts as none: the description is emptied, the code kept, nothing looked up.
  bool ZeroVazio = false;
  // A further check of a found code: an empty answer passes, a text is shown as the refusal (an
  // error box); the code and its description stay, the focus goes back to the edit and the exit stops.
  std::function<QString(const QVariant& codigo)> Verifica;

  // Binds the button's click, F3 in the edit and the edit's exit.
  void Liga();
  void BotaoClick();
  void EditKeyDown(int& Key);
  void EditExit();
};

}  // namespace zorda::salesparams
