#pragma once
// TF_Entidade2_Representante_Adiciona_Cliente (F_Entidade2_Representante_Adiciona_Cliente),
// "Adiciona Cliente": links customers to the agent edited in F_Entidade2_Representante in bulk —
// every unblocked customer of the agent's regions, of one region or one sector, the customers of
// another agent — or one customer. A customer already linked to the agent in any state is never
// added again; each link is committed as it is inserted.

#include "entities/master/U_Detail_Form.h"
#include "entities/zorda_entities_export.h"
#include "platform/ui/controls.h"

namespace zorda::entities {

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Representante_Adiciona_Cliente : public TDetail_Form {
 public:
  explicit TF_Entidade2_Representante_Adiciona_Cliente(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Representante_Adiciona_Cliente"; }

  enum Modo { RegiaoVenda = 0, SetorEntrega = 1, Agente = 2, Cliente = 3, Todos = 4 };
  TRadioGroup* rgModo;  // "Região de Venda", "Setor de Entrega", "Agente", "Cliente", "Todos"
  TEdit *edtRegiao, *edtSetor, *edtAgente, *edtCliente;
  TSpeedButton *sbRegiao, *sbSetor, *sbAgente, *sbCliente;
  TLabel *lblRegiao, *lblSetor, *lblAgente, *lblCliente;

  void FormShow(TComponent* Sender) override;
  void B_OKClick(TComponent* Sender);
  // Shows the chosen mode: its field and lookup enabled, every field 0 and every name "-".
  void rgModoClick(TComponent* Sender);
  // The fields' exits: a value other than 0 must be one the agent may take.
  bool edtRegiaoExit();
  bool edtSetorExit();
  bool edtAgenteExit();
  bool edtClienteExit();

 private:
  double numeroDe(const TEdit* e) const;
  QVariant pesquisa(TEdit* campo);
  bool confere(TEdit* e, TLabel* nome, const QString& sql, const char* invalido);
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2_Representante_Adiciona_Cliente> F_Entidade2_Representante_Adiciona_Cliente;

}  // namespace zorda::entities
