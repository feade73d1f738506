#pragma once
// The code-field lookup of the second-series screens: a data-aware code edit, its lookup button and
// the description column beside it. The button focuses the edit and opens F_PesquisaGlobal5 (result
// column 1, word search on column 2 with "Contendo" unless told otherwise); a chosen code is written
// and the exit step runs. F3 in the edit clicks the button. The exit step looks the description up
// (RetornaValor on Tabela / ColunaDescricao / ColunaChave, or the Descricao function): found, it is
// written; empty code, the description is cleared; unknown code, Mensagem is shown as a warning, the
// description cleared, the code kept and the focus put back on the edit (nothing is stopped: the
// save's own checks decide). A screen that needs other exit steps gives Saida, which replaces them.

#include "framework/zorda_framework_export.h"
#include "platform/data/dataset.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QVariant>
#include <functional>

namespace zorda::framework {

struct ZORDA_FRAMEWORK_EXPORT TCampoCodigo {
  // Liga hands this object's address to the controls: it stays where it was made (keep it in a
  // member or a node container such as std::list, filled in place).
  TCampoCodigo() = default;
  TCampoCodigo(const TCampoCodigo&) = delete;
  TCampoCodigo& operator=(const TCampoCodigo&) = delete;

  zorda::data::DataSet* DataSet = nullptr;
  QString CampoCodigo;
  QString CampoDescricao;
  zorda::ui::TDBEdit* Edit = nullptr;
  zorda::ui::TSpeedButton* Botao = nullptr;
  // The lookup dialog: F_PesquisaGlobal5 (the default), F_PesquisaGlobal2 (Open with the statement,
  // the result column, the default column and operator) or F_PesquisaGlobal (its query given the
  // statement, ResultField and WordSearch, then Open).
  enum class TDialogo { Pesquisa5, Pesquisa2, Pesquisa };
  TDialogo Dialogo = TDialogo::Pesquisa5;
  // A library's own dialog (PatchVendas' F_PesquisaGlobalXE): given, it is opened instead.
  std::function<QVariant(const QString& Sql, int ResultField, int DefaultField, int DefaultOperator)> AbrePesquisa;
  bool WordSearch = false;  // F_PesquisaGlobal only: the statement holds "like :wordsearch"
  // Where the last chosen value is also kept (when given).
  QVariant* Resultado = nullptr;
  // The lookup's statement, its first columns aliased "Código" and "Descrição" (or "Nome").
  QString Sql;
  // A lookup whose text depends on the row (its company, say): built at each click instead of Sql.
  std::function<QString()> SqlDaLinha;
  int ResultField = 1;
  int DefaultField = 2;
  int DefaultOperator = 3;  // "Contendo"
  // Where the description of a code is read.
  QString Tabela, ColunaDescricao, ColunaChave, Condicao;
  std::function<QVariant(const QVariant& codigo)> Descricao;
  // Where RetornaValor reads (a library with a connection of its own gives its own); the global
  // library's on Data_Base when not given.
  std::function<QVariant(const QString& Tabela, const QString& Campo, const QString& Chave, const QString& Condicao,
                         const QVariant& Valor)>
      RetornaValor;
  QString Mensagem;  // empty: an unknown code only clears the description, silently
  zorda::ui::TMsgDlgType TipoMensagem = zorda::ui::TMsgDlgType::mtWarning;
  // An unknown code refused with Mensagem: the code is cleared too, and the exit stops there (a
  // silent abort) instead of going on with the code kept.
  bool LimpaCodigoRecusado = false;
  bool InterrompeRecusa = false;
  // An empty text (not null) in the code is cleared to null.
  bool LimpaCodigoVazio = false;
  // A code 0 counts as none: the description is emptied, the code kept, nothing looked up.
  bool ZeroVazio = false;
  // The description is written at every exit, even when it already holds that value (the dataset
  // goes into edit); otherwise only a change is written.
  bool EscreveSempre = false;
  // F3 opens the lookup even while the button is disabled.
  bool F3SempreAbre = false;
  // A further check of a found code: an empty answer passes, a text is shown as the refusal (an
  // error box); the code and its description stay, the focus goes back to the edit and the exit
  // stops (a silent abort).
  std::function<QString(const QVariant& codigo)> Verifica;
  // Replaces the exit step wholly.
  std::function<void()> Saida;

  // Binds the button's click, F3 in the edit and the edit's exit.
  void Liga();
  void BotaoClick();
  void EditKeyDown(int& Key);
  void EditExit();
  // Writes a value into a column of the dataset, putting it into edit first when it browses.
  static void Escreve(zorda::data::DataSet& ds, const QString& campo, const QVariant& valor);
  // Focuses the control when it can take the focus.
  static void Foca(QWidget* w);
};

}  // namespace zorda::framework
