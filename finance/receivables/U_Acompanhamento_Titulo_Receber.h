#pragma once
// TF_Acompanhamento_Titulo_Receber (F_Acompanhamento_Titulo_Receber), "Acompanhamento de Cobrança":
// the record editor of one collection follow-up comment of a title, on the title editor's comment
// query. The comment is edited and written whole; the editor's grid shows its first 200 characters.

#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::finance::receivables {

using namespace zorda::ui;

// The comment's memo: a comment another program stored as rich text (RTF) shows its text, not its
// markup; the stored comment is rewritten only when the user changes it.
class ZORDA_RECEIVABLES_EXPORT TDBRichMemo : public TDBMemo {
 public:
  using TDBMemo::TDBMemo;
  const char* className() const override { return "TDBRichMemo"; }

 protected:
  void showField(zorda::data::Field* f) override;
};

class TF_Acompanhamento_Titulo_Receber;
extern ZORDA_RECEIVABLES_EXPORT LibraryGlobal<TF_Acompanhamento_Titulo_Receber> F_Acompanhamento_Titulo_Receber;

class ZORDA_RECEIVABLES_EXPORT TF_Acompanhamento_Titulo_Receber : public zorda::framework::TF_DetailGrid5 {
 public:
  TF_Acompanhamento_Titulo_Receber(TComponent* owner, zorda::data::DataSource* dsComentario);
  const char* className() const override { return "TF_Acompanhamento_Titulo_Receber"; }

  TDBRichMemo* mmComentario;                // "Comentários"
  TCheckBox* cbProximoAcompanhamento;       // "Próximo Acompanhamento em"
  TDBDateEdit* edtDataProximoAcompanhamento;

  void FormShow(TComponent* Sender) override;
  void cbProximoAcompanhamentoClick(TComponent* Sender);

 private:
  void habilitaData(bool sim);
  zorda::data::DataSource* ds_;
};

}  // namespace zorda::finance::receivables
