#pragma once
// TF_Entidade2_Cliente_Local_Entrega, "Local de entrega": one delivery place of the customer
// (ZORDA_FIN.LOCAL_ENTREGA through the customer form's qryLocalEntrega). The address comes from the
// CEP, through the postal-code service or the local CEP tables; a foreign customer on the service
// types it by hand. The document's caption and mask follow the entity's kind and the country.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "framework/services/U_CEP.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class TF_Entidade2_Cliente;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Local_Entrega : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cliente_Local_Entrega(TComponent* owner);
  const char* className() const override { return "TF_Entidade2_Cliente_Local_Entrega"; }
  TDBEdit *dbeCEP, *dbeEndereco, *DBENUMERO, *dbeBairro, *dbeCidade, *dbeUF, *dbePontoReferencia, *dbeItinerario, *dbeTelefone,
      *dbeCnpj, *dbeRazaoSocial, *dbeInscricaoEstadual, *dbeMatricula, *dbeLatitude, *dbeLongitude;
  TLabel *Label1, *Label5;
  TSpeedButton* sbPesquisaCEP;
  zorda::data::Query qryCidade;
  // The postal-code service (replaceable by tests).
  zorda::framework::services::TF_CEP* CEP = nullptr;

  void FormShow(TComponent* Sender) override;
  void HabilitaCamposEndereco(bool Habilitar);
  void dbeCEPExit(TComponent* Sender);
  void sbPesquisaCEPClick(TComponent* Sender);

 private:
  TF_Entidade2_Cliente& cliente() const;
  bool web() const;
  bool estrangeiro() const;
  void enderecoDoServico(const zorda::framework::services::TDadosCEP& d, bool comCep);
};

}  // namespace zorda::entities
