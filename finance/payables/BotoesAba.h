#pragma once
// The action row of a payable editor's tab and the popup menu of its grid, wired alike on every tab.

#include "platform/ui/controls.h"
#include "platform/ui/menus.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace zorda::finance::payables {

// The buttons in a row above the tab's grid, flush left; the row, for what follows the stretch.
inline QHBoxLayout* barraDeBotoes(QVBoxLayout* aba, std::initializer_list<QWidget*> botoes) {
  auto* linha = new QHBoxLayout;
  for (QWidget* w : botoes)
    linha->addWidget(w);
  linha->addStretch();
  aba->addLayout(linha);
  return linha;
}

// Each menu item presses its button; with soHabilitado only while the button is enabled.
inline void ligaItensAosBotoes(std::initializer_list<std::pair<zorda::ui::TMenuItem*, zorda::ui::TSpeedButton*>> pares,
                               bool soHabilitado = false) {
  for (const auto& [item, botao] : pares)
    item->OnClick = [botao = botao, soHabilitado](zorda::ui::TComponent*) {
      if (!soHabilitado || botao->isEnabled())
        botao->Click();
    };
}

}  // namespace zorda::finance::payables
