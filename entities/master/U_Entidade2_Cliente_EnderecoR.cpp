/*
 * Lists customers that share an address and records the user's choice in cadastraEnderecoCliente
 * of the detail form. The rows come from the data source given by the caller, and no query is
 * opened here. Both buttons set the flag and then close, so the answer is read from the detail
 * form.
 */
#include "entities/master/U_Entidade2_Cliente_EnderecoR.h"

#include "entities/master/U_Entidade2_Detalhe.h"

#include <QVBoxLayout>

namespace zorda::entities {

TF_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR(TComponent* owner, zorda::data::DataSource* fonte)
    : TF_Global_Form(owner, QStringLiteral("F_Entidade2_Cliente_EnderecoR")) {
  setCaption(QStringLiteral("Entidade - Clientes com mesmo endereço"));
  resize(820, 360);
  btnConfirmar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"));
  btnCancelar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
  ToolBar1->addControl(btnConfirmar);
  ToolBar1->addControl(btnCancelar);
  // The handlers capture this, so they must not be called once the form is gone.
  btnConfirmar->OnClick = [this](TComponent* s) { btnConfirmarClick(s); };
  btnCancelar->OnClick = [this](TComponent* s) { btnCancelarClick(s); };
  auto* layout = new QVBoxLayout(ClientArea);
  lblAtencao = new TLabel(this, ClientArea, QStringLiteral("lblAtencao"),
                          QStringLiteral("Atenção, clientes cadastrados com o mesmo endereço!"));
  lblAtencao->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  layout->addWidget(lblAtencao);
  grdClientes = new TDBGrid(this, ClientArea, QStringLiteral("grdClientes"));
  grdClientes->setDataSource(fonte);
  grdClientes->ReadOnly = true;
  // Columns are bound by field name, so the data set behind fonte has to supply these names.
  grdClientes->setColumns({{QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60},
                           {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 200},
                           {QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 120},
                           {QStringLiteral("CEP"), QStringLiteral("CEP"), 70},
                           {QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 160},
                           {QStringLiteral("NUMERO"), QStringLiteral("Número"), 50},
                           {QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 100},
                           {QStringLiteral("DATA_CADASTRO"), QStringLiteral("Data Cadastro"), 80}});
  // The stretch factor gives spare height to the grid and not to the warning.
  layout->addWidget(grdClientes, 1);
}

void TF_Entidade2_Cliente_EnderecoR::btnConfirmarClick(TComponent*) {
  // Without a detail form there is nowhere to keep the answer, and the window just closes.
  if (F_Entidade2_Detalhe)
    F_Entidade2_Detalhe->cadastraEnderecoCliente = true;
  Close();
}

void TF_Entidade2_Cliente_EnderecoR::btnCancelarClick(TComponent*) {
  // Written explicitly so that a true left by an earlier confirmation does not survive a cancel.
  if (F_Entidade2_Detalhe)
    F_Entidade2_Detalhe->cadastraEnderecoCliente = false;
  Close();
}

}  // namespace zorda::entities
