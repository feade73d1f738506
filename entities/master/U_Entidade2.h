#pragma once
// TF_Entidade2 (F_Entidade2), "Entidade": the entity list, filtered by role type and active state and
// searched by one column, from which the master record editor opens for a new or an existing entity.
// It also carries the carrier-vehicle screen's driver entry, entidadeTerceiroPeloCadastroVeiculo,
// which registers or alters a vehicle's driver as a third party and writes the driver's employee code
// back into the vehicle row.

#include "entities/zorda_entities_export.h"
#include "framework/C_EntryGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <array>

namespace zorda::entities {

using namespace zorda::ui;

class TF_Pesquisa_Entidade2;

class ZORDA_ENTITIES_EXPORT TF_Entidade2 : public zorda::framework::TF_EntryGrid2 {
 public:
  explicit TF_Entidade2(TComponent* owner);
  ~TF_Entidade2() override;
  const char* className() const override { return "TF_Entidade2"; }

  zorda::data::Query qryEntidades;
  zorda::data::DataSource dsEntidades{&qryEntidades};
  zorda::data::Query Q_Tipo_Entidade;

  // Filter boxes in the order of :tipo1 ... :tipo9: livestock advisor, customer, supplier, employee,
  // cattle rancher, sales agent, carrier, cooperative member, third party.
  TGroupBox* gbFiltro;
  std::array<TCheckBox*, 9> filtros{};
  TCheckBox* cbTodas;
  TRadioGroup* rgAtivas;  // "Ativas" / "Inativas"
  TComboBox* cbColuna;
  TComboBox* cbOperador;
  TEdit* edtPesquisa;
  TRadioGroup* rgCaixa;  // "&Maiúsculas", "Mi&núsculas", "&Idêntico"
  TSpeedButton* btnPesquisar;
  TSpeedButton* btnPreCadastros;
  TSpeedButton* btnPesquisa;  // hidden: the role-type search dialog
  TDBGrid* grdEntidades;
  TF_Pesquisa_Entidade2* F_Pesquisa_Entidade2 = nullptr;

  std::array<bool, 9> posicao{};  // posicao1 ... posicao9: which filter-box slots are taken
  bool alterandoCliente = false;
  bool isNovoCliente = false;

  // Registers ("INSERT") or alters (any other text) a vehicle's driver; the table's
  // CODIGO_FUNCIONARIO holds the driver's employee code afterwards.
  void entidadeTerceiroPeloCadastroVeiculo(const QString& operacao, zorda::data::DataSet& table);
  void Atualiza_Grid();
  // The comparison of one search, its value bound to :VALOR_PESQUISA (with its wildcards).
  QString Predicado(const QString& operador, const QString& valor);
  // The role-type key of a filter slot (0 when unknown).
  double ChaveTipo(int slot) const;

  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  virtual void B_NovoClick(TComponent* Sender);
  void B_AlteraClick(TComponent* Sender) override;
  void B_ExcluiClick(TComponent* Sender) override;
  void OnCliqueTitulo(TComponent* Sender, int Column) override;
  virtual void btnPesquisarClick(TComponent* Sender);
  virtual void btnPreCadastrosClick(TComponent* Sender);
  virtual void btnPesquisaClick(TComponent* Sender);
  virtual void FiltroClick(TComponent* Sender);
  virtual void cbTodasClick(TComponent* Sender);

 private:
  void abreTipos();
  void parametros();
  QString sqlInicial_;
  QString valorPesquisa_;
  bool filtrando_ = false;
};

extern ZORDA_ENTITIES_EXPORT LibraryGlobal<TF_Entidade2> F_Entidade2;

}  // namespace zorda::entities
