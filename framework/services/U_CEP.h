#pragma once
// "Pesquisa CEP": the postal-code lookup. Consulta turns one CEP into an address silently (and keeps
// ZORDA_FIN.CIDADE and ZORDA_FIN.CEP in step); Pesquisa is the search dialog by address.

#include "framework/services/WS_CEP.h"
#include "framework/services/zorda_services_export.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menus.h"

#include <QSpinBox>

namespace zorda::framework::services {

using namespace zorda::ui;

struct ZORDA_SERVICES_EXPORT TDadosCEP {
  double IDCidade = 0;
  QString CodigoMunicipio;
  QString CEP;  // "99999-999"
  QString Endereco;
  QString UF;
  QString Municipio;
  QString Bairro;
};

class ZORDA_SERVICES_EXPORT TF_CEP : public TForm {
 public:
  explicit TF_CEP(TComponent* owner);
  const char* className() const override { return "TF_CEP"; }

  TDadosCEP Dados;

  // 0 found (Dados filled, tables in step), -1 not found or not "99999-999", 9 service or database failure.
  int Consulta(const QString& pCEP);
  // -2 left without OK, else Consulta of the chosen row's CEP.
  int Pesquisa();
  void Inicializa();
  void SincronizaTabelas();

  TToolBar* ToolBar1;
  TSpeedButton* btnOK;
  TSpeedButton* btnCancela;
  TSpeedButton* btnLocalizar;
  TEdit* edtUf;
  TEdit* edtMunic;
  TEdit* edtEnd;
  TEdit* edtBairro;
  QSpinBox* spnLimite;
  zorda::data::MemTable* mtCep;
  zorda::data::DataSource* dsCep;
  TDBGrid* grdCep;
  TPopupMenu* PopupMenu1;
  TMenuItem* Localizar1;
  TMenuItem* OK1;
  TMenuItem* Cancela1;
  TPopupMenu* PopupMenuPesquisa;  // the form's keys outside the grid

  void btnLocalizarClick(TComponent* Sender);
  void btnOKClick(TComponent* Sender);
  void btnCancelaClick(TComponent* Sender);

 private:
  std::unique_ptr<zorda::data::MemTable> mtOwned_;
  std::unique_ptr<zorda::data::DataSource> dsOwned_;
};

// "12345678" -> "12345-678"; other texts unchanged except that a non-empty one gains "-" before its sixth character.
ZORDA_SERVICES_EXPORT QString insereTracoCep(const QString& cep);

}  // namespace zorda::framework::services
