#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/formatsettings.h"

#include <QVBoxLayout>

namespace zorda::framework {

LibraryGlobal<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")),
      Q_Inconsistencia(&DataModule_Library->Database1),
      DS_Inconsistencia(&Q_Inconsistencia) {
  setCaption(QStringLiteral("Inconsistências Contábeis"));
  B_Imprime = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
  B_Imprime->setHint(QStringLiteral("Imprimir o relatório"));
  B_Imprime->setGlyphAbove(true);
  ToolBar1->addControl(B_Imprime, 0);
  Q_Inconsistencia.sql().setText(QStringLiteral(
      "SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO FROM ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO I "
      "ORDER BY I.DATA, I.ESPECIE"));
  Grid = new TDBGrid(this, ClientArea, QStringLiteral("cxGrid1"));
  auto* layout = new QVBoxLayout(ClientArea);
  layout->addWidget(Grid);
  Grid->setColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                    {QStringLiteral("DATA"), QStringLiteral("Data")},
                    {QStringLiteral("CHAVE"), QStringLiteral("Chave")},
                    {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
                    {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                    {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
  Grid->setDataSource(&DS_Inconsistencia);
  resize(800, 400);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TComponent* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  sEmpresaContabil = RetornaNomeEmpresa(RetornaEmpresa().toDouble());
  const QString hoje = DataModule_Library->Database1.settings()->dateToText(RetornaDataServidor());
  sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TComponent* Sender) { TF_Single_Form5::FormShow(Sender); }

}  // namespace zorda::framework
