#include "printing/forms/U_Rel_Nota_Entrada_Unica.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/data/dataerror.h"
#include "framework/DataModule_Library.h"
#include "platform/data/field.h"
#include "platform/ui/messages.h"
#include "printing/forms/U_Relatorio_Nota_Entrada_Unica.h"

#include <QGridLayout>

namespace zorda::layouts::entrada {

TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(TComponent* owner)
    : framework::TF_Print_Form(owner, QStringLiteral("F_Rel_Nota_Entrada_Unica")) {
  setCaption(QStringLiteral("Nota de Entrada"));
  auto* grade = new QGridLayout(ClientArea);
  auto somenteLeitura = [](TEdit* e) {
    e->setReadOnly(true);
    e->setEnabled(false);
    return e;
  };
  NotaEntradaID = somenteLeitura(new TEdit(this, ClientArea, QStringLiteral("NotaEntradaID")));
  EmpresaOrigemID = somenteLeitura(new TEdit(this, ClientArea, QStringLiteral("EmpresaOrigemID")));
  EmpresaOrigemRazaoSocial = somenteLeitura(new TEdit(this, ClientArea, QStringLiteral("EmpresaOrigemRazaoSocial")));
  EmpresaDestinoID = new TEdit(this, ClientArea, QStringLiteral("EmpresaDestinoID"));
  BtnPesquisaEmpresaDestino = new TSpeedButton(this, ClientArea, QStringLiteral("BtnPesquisaEmpresaDestino"), QStringLiteral("..."));
  EmpresaDestinoRazaoSocial = somenteLeitura(new TEdit(this, ClientArea, QStringLiteral("EmpresaDestinoRazaoSocial")));
  grade->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Nota de Entrada")), 0, 0);
  grade->addWidget(NotaEntradaID, 0, 1);
  grade->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label2"), QStringLiteral("&Origem")), 1, 0);
  grade->addWidget(EmpresaOrigemID, 1, 1);
  grade->addWidget(EmpresaOrigemRazaoSocial, 1, 3);
  grade->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label3"), QStringLiteral("&Destino")), 2, 0);
  grade->addWidget(EmpresaDestinoID, 2, 1);
  grade->addWidget(BtnPesquisaEmpresaDestino, 2, 2);
  grade->addWidget(EmpresaDestinoRazaoSocial, 2, 3);
  BuscaEmpresa.sql().setText(
      QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CodEmpresa"));
  BuscaEmpresa.setConnection(framework::DataModule_Library ? &framework::DataModule_Library->Database1 : nullptr);
  EmpresaDestinoID->OnExit = bindHandler(this, &TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit);
  BtnPesquisaEmpresaDestino->OnClick = bindHandler(this, &TF_Rel_Nota_Entrada_Unica::BtnPesquisaEmpresaDestinoClick);
}

void TF_Rel_Nota_Entrada_Unica::FormShow(TComponent* Sender) {
  framework::TF_Print_Form::FormShow(Sender);
  NotaEntradaID->setText(nota_->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString());
  EmpresaOrigemID->setText(nota_->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString());
  EmpresaOrigemRazaoSocial->setText(nota_->fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).asString());
}

void TF_Rel_Nota_Entrada_Unica::EmpresaDestinoIDExit(TComponent*) {
  EmpresaDestinoOK = false;
  const QString texto = EmpresaDestinoID->Text().trimmed();
  if (texto.isEmpty())
    return;
  bool ok = false;
  const int codigo = texto.toInt(&ok);
  if (!ok)
    throw data::DataError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
  try {
    BuscaEmpresa.paramByName(QStringLiteral("CodEmpresa")).setAsInteger(codigo);
    BuscaEmpresa.open();
    EmpresaDestinoRazaoSocial->setText(BuscaEmpresa.eof() ? QString() : BuscaEmpresa.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
    EmpresaDestinoOK = !BuscaEmpresa.eof();
  } catch (...) {
    BuscaEmpresa.close();
    throw;
  }
  BuscaEmpresa.close();
}

void TF_Rel_Nota_Entrada_Unica::BtnPesquisaEmpresaDestinoClick(TComponent* Sender) {
  if (EmpresaDestinoID->isEnabled())
    EmpresaDestinoID->setFocus();
  const QVariant r = framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA"
                     " /* Clausula WHERE */ /* Clausula ORDER BY */"),
      1, 2, 1, framework::pgWordSearch);
  if (r.isNull())
    return;
  EmpresaDestinoID->setText(r.toString());
  EmpresaDestinoIDExit(Sender);
}

void TF_Rel_Nota_Entrada_Unica::B_VisualizaClick(TComponent* Sender) {
  if (EmpresaDestinoID->Text().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("A empresa destino deve ser informada!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    EmpresaDestinoID->setFocus();
    Abort();
  }
  if (!EmpresaDestinoOK) {
    MessageDlg(QStringLiteral("A empresa %1 não existe.").arg(EmpresaDestinoID->Text()), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    EmpresaDestinoID->setFocus();
    Abort();
  }
  TF_Relatorio_Nota_Entrada_Unica relatorio(this, nota_);
  relatorio.setEmpresaDestinoID(EmpresaDestinoID->Text());
  if (Sender == B_Visualiza)
    relatorio.Preview();
  else if (PrintDialog1->Execute())
    relatorio.Print();
}

}  // namespace zorda::layouts::entrada
