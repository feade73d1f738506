/*
 * Builds the third series' record editor: a toolbar, a menu that repeats its actions with
 * shortcuts, and a second menu for child grids. The menu's Novo and Grava items click the matching
 * buttons instead of acting themselves, so button and shortcut share one handler. Starting a new
 * record is done by running the form's show handler again, which must therefore cope with being
 * called more than once.
 */
#include "framework/C_DetailGrid7.h"

namespace zorda::framework {

TCF_DetailGrid7::TCF_DetailGrid7(TComponent* owner, const QString& name) : TCF_Global_Form7(owner, name) {
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  B_Novo = new TToolButton(this, ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"));
  B_Novo->setHint(QStringLiteral("Gravar e inserir um registro"));
  B_Grava = new TToolButton(this, ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"));
  B_Grava->setHint(QStringLiteral("Gravar e fechar a tela"));
  Template_Separator2 = new TToolButton(this, ToolBar1, QStringLiteral("Template_Separator2"), QString(),
                                        TToolButton::Style::tbsDivider);
  B_Sair = new TToolButton(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  B_Sair->setHint(QStringLiteral("Fechar a janela"));
  // The toolbar order is the order of this list, with the divider just before the exit button.
  for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, B_Grava, Template_Separator2, B_Sair})
    ToolBar1->addControl(w);

  Detail_PopupMenu = new TPopupMenu(this, QStringLiteral("Detail_PopupMenu"));
  Novo1 = new TMenuItem(this, Detail_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"), ShortCut(VK_INSERT));
  Grava1 = new TMenuItem(this, Detail_PopupMenu, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                         ShortCut('S', Qt::ControlModifier));
  // A caption of a single hyphen is the VCL notation for a separator line.
  N1 = new TMenuItem(this, Detail_PopupMenu, QStringLiteral("N1"), QStringLiteral("-"));
  Sair1 = new TMenuItem(this, Detail_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                        ShortCut(VK_F4, Qt::ControlModifier));
  // This becomes the form's own menu. Child_PopupMenu is just built here; a descendant attaches it
  // to its grids.
  PopupMenu = Detail_PopupMenu;

  Child_PopupMenu = new TPopupMenu(this, QStringLiteral("Child_PopupMenu"));
  // The child items use Ctrl with Insert, Enter and Delete, which keeps Ctrl+Insert apart from the
  // plain Insert of Novo1.
  Adiciona1 = new TMenuItem(this, Child_PopupMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                            ShortCut(VK_INSERT, Qt::ControlModifier));
  Modifica1 = new TMenuItem(this, Child_PopupMenu, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                            ShortCut(VK_RETURN, Qt::ControlModifier));
  Exclui1 = new TMenuItem(this, Child_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                          ShortCut(VK_DELETE, Qt::ControlModifier));

  // The handlers are virtual members, so a descendant changes an action by overriding it, without
  // binding again.
  B_Novo->OnClick = bindHandler<TCF_DetailGrid7>(this, &TCF_DetailGrid7::B_NovoClick);
  B_Sair->OnClick = bindHandler<TCF_DetailGrid7>(this, &TCF_DetailGrid7::B_SairClick);
  Novo1->OnClick = bindHandler<TCF_DetailGrid7>(this, &TCF_DetailGrid7::B_Novo2Click);
  Grava1->OnClick = bindHandler<TCF_DetailGrid7>(this, &TCF_DetailGrid7::B_Grava2Click);
}

void TCF_DetailGrid7::B_NovoClick(TComponent* Sender) {
  // A form without a show handler ignores the click.
  if (OnShow)
    OnShow(Sender);
}

void TCF_DetailGrid7::B_Novo2Click(TComponent*) { B_Novo->Click(); }
// Whatever handler a descendant gives B_Grava serves the Ctrl+S shortcut too.
void TCF_DetailGrid7::B_Grava2Click(TComponent*) { B_Grava->Click(); }
void TCF_DetailGrid7::B_SairClick(TComponent*) { Close(); }

}  // namespace zorda::framework
