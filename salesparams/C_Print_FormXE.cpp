#include "salesparams/C_Print_FormXE.h"

#include <QCoreApplication>

namespace zorda::salesparams {

TF_Print_FormXE::TF_Print_FormXE(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  buildPrintForm(this, ToolBar1,
                 {QStringLiteral("Exibir o relatório em vídeo"), QStringLiteral("Imprimir o relatório"),
                  QStringLiteral("Fechar a janela")});
  resize(481, 199);
  B_Exportar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"));
  B_Exportar->setHint(QStringLiteral("Exportar"));
  B_Envia = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Envia"), QStringLiteral("&Envia"));
  B_Envia->setHint(QStringLiteral("Enviar E-mail"));
  ToolBar1->addControl(B_Exportar, 2);
  ToolBar1->addControl(B_Envia, 3);
  B_Exportar->setVisible(false);
  B_Envia->setVisible(false);
  B_Visualiza->OnClick = bindHandler<TF_Print_FormXE>(this, &TF_Print_FormXE::B_VisualizaClick);
  B_Imprime->OnClick = bindHandler<TF_Print_FormXE>(this, &TF_Print_FormXE::B_ImprimeClick);
  B_Sair->OnClick = bindHandler<TF_Print_FormXE>(this, &TF_Print_FormXE::B_SairClick);
}

void TF_Print_FormXE::FormCreate(TComponent*) {
  QCoreApplication::processEvents();
  wrapButtons(this);
}

void TF_Print_FormXE::FormShow(TComponent*) {}
void TF_Print_FormXE::FormKeyPress(TComponent*, QChar& Key) { framework::enterRule(*this, Key, true); }
void TF_Print_FormXE::B_VisualizaClick(TComponent*) {}
void TF_Print_FormXE::B_ImprimeClick(TComponent*) {}
void TF_Print_FormXE::B_SairClick(TComponent*) { Close(); }

}  // namespace zorda::salesparams
