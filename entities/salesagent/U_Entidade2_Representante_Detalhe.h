#pragma once
// The editors of the sales agent's lists, each over its list of F_Entidade2_Representante and
// opened by the list's buttons through NovoRegistro / AlteraRegistro:
// - TF_Entidade2_Representante_Detalhe_Regiao, "Detalhes Entidade Região Venda": a sales region
//   chosen by its sector;
// - TF_Entidade2_Representante_Detalhe_Linha, "Detalhes Linha Entidade Representante": a product
//   line with its discount, surcharge and main-agent mark;
// - TF_Entidade2_Representante_Detalhe_Especie_Cobranca, "Detalhe Cobrança Entidade Representante":
//   a payment species with its minimum order;
// - TF_Entidade2_RepresentanteCateg, "Categorias do Representante": an order category and whether
//   it is the agent's default;
// - TF_Entidade2_Representante_Detalhe_Suplente, "Detalhes Suplente": a substitute agent (kind "P")
//   and its period.
// The first three save the list themselves, inside the connection's open transaction, and ask
// "Deseja gravar os dados?" when closed with the row edited; the last two save through the
// framework editor, which commits. Each runs its list's before-save checks when the row is posted.

#include "entities/salesagent/U_Entidade2_Representante.h"
#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_DetailGrid5.h"
#include "framework/CampoCodigo.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <list>

namespace zorda::entities {

using namespace zorda::ui;

// The three editors that save their list themselves ("Grava", "Novo", "Sair", the close prompt).
class ZORDA_ENTITIES_EXPORT TEditorListaAgente : public zorda::framework::TF_DetailGrid2 {
 public:
  TEditorListaAgente(TComponent* owner, const QString& name, const QString& lista);
  TListaAgente& Lista() const;
  // Applies the list's pending change (posting the row runs its checks); on a failure the row is
  // put back in edit and the error goes on. Nothing is committed.
  void SalvaLista();
  void B_GravaClick(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void B_SairClick(TComponent* Sender) override;
  void FormCloseQuery(TComponent* Sender, bool& CanClose) override;

 protected:
  bool editando() const;
  // Where "Novo" puts the focus.
  QWidget* primeiro_ = nullptr;
  std::list<zorda::framework::TCampoCodigo> campos_;

 private:
  QString lista_;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Representante_Detalhe_Regiao : public TEditorListaAgente {
 public:
  explicit TF_Entidade2_Representante_Detalhe_Regiao(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Representante_Detalhe_Regiao"; }
  TDBEdit *edtSetor, *edtRegiao;
  TSpeedButton *sbSetor, *sbRegiao;
  void B_GravaClick(TComponent* Sender) override;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Representante_Detalhe_Linha : public TEditorListaAgente {
 public:
  explicit TF_Entidade2_Representante_Detalhe_Linha(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Representante_Detalhe_Linha"; }
  TDBEdit *edtLinha, *edtDesconto, *edtAcrescimo;
  TSpeedButton* sbLinha;
  TDBCheckBox* cbPrincipal;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Representante_Detalhe_Especie_Cobranca : public TEditorListaAgente {
 public:
  explicit TF_Entidade2_Representante_Detalhe_Especie_Cobranca(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Representante_Detalhe_Especie_Cobranca"; }
  TDBEdit *edtEspecie, *edtPedidoMinimo;
  TSpeedButton* sbEspecie;
  void B_GravaClick(TComponent* Sender) override;
  // However it closes, the list is reopened (an unsaved new row is dropped), with no further question.
  void FormClose(TComponent* Sender, TCloseAction& Action) override;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_RepresentanteCateg : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Entidade2_RepresentanteCateg(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_RepresentanteCateg"; }
  TDBEdit* edtCategoria;
  TSpeedButton* sbCategoria;
  TDBCheckBox* cbPadrao;  // "Categoria Padrão"

 private:
  std::list<zorda::framework::TCampoCodigo> campos_;
};

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Representante_Detalhe_Suplente : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Representante_Detalhe_Suplente(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Representante_Detalhe_Suplente"; }
  TDBEdit *edtSuplente, *edtDataInicial, *edtDataFinal;
  TSpeedButton* sbSuplente;

 private:
  std::list<zorda::framework::TCampoCodigo> campos_;
};

}  // namespace zorda::entities
