#include "framework/CampoCodigo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

namespace zorda::framework {

using zorda::data::DataSetState;

void TCampoCodigo::Escreve(zorda::data::DataSet& ds, const QString& campo, const QVariant& valor) {
  if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
    ds.edit();
  ds.fieldByName(campo).setValue(valor);
}

void TCampoCodigo::Foca(QWidget* w) {
  if (w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus && !w->hasFocus())
    w->setFocus(Qt::OtherFocusReason);
}

void TCampoCodigo::Liga() {
  if (Botao)
    Botao->OnClick = [this](zorda::ui::TComponent*) { BotaoClick(); };
  if (Edit) {
    Edit->OnKeyDown = [this](zorda::ui::TComponent*, int& Key, Qt::KeyboardModifiers) { EditKeyDown(Key); };
    Edit->OnExit = [this](zorda::ui::TComponent*) { EditExit(); };
  }
}

void TCampoCodigo::BotaoClick() {
  Foca(Edit);
  QVariant escolhido;
  switch (Dialogo) {
    case TDialogo::Pesquisa5:
      escolhido = F_PesquisaGlobal5->Open(Sql, ResultField, DefaultField, DefaultOperator, pgWordSearch);
      break;
    case TDialogo::Pesquisa2:
      escolhido = F_PesquisaGlobal2->Open(Sql, ResultField, DefaultField, DefaultOperator, pgWordSearch);
      break;
    case TDialogo::Pesquisa:
      F_PesquisaGlobal->Query.close();
      F_PesquisaGlobal->Query.sql().setText(Sql);
      F_PesquisaGlobal->ResultField = ResultField;
      F_PesquisaGlobal->WordSearch = WordSearch;
      escolhido = F_PesquisaGlobal->Open();
      break;
  }
  if (Resultado)
    *Resultado = escolhido;
  if (!escolhido.isValid() || escolhido.isNull())
    return;
  Escreve(*DataSet, CampoCodigo, escolhido);
  EditExit();
}

void TCampoCodigo::EditKeyDown(int& Key) {
  if (Key == zorda::ui::VK_F3 && Botao && Botao->isEnabled()) {
    Key = 0;
    Botao->Click();
  }
}

void TCampoCodigo::EditExit() {
  if (Edit)
    Edit->UpdateRecord();
  if (Saida) {
    Saida();
    return;
  }
  if (!DataSet->isActive())
    return;
  const zorda::data::Field& codigo = DataSet->fieldByName(CampoCodigo);
  if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) {
    if (!DataSet->fieldByName(CampoDescricao).isNull())
      Escreve(*DataSet, CampoDescricao, QVariant());
    return;
  }
  const QVariant valor = codigo.value();
  const QVariant descricao = Descricao ? Descricao(valor) : RetornaValor(Tabela, ColunaDescricao, ColunaChave, Condicao, valor);
  if (descricao.isValid() && !descricao.isNull()) {
    if (DataSet->fieldByName(CampoDescricao).value() != descricao)
      Escreve(*DataSet, CampoDescricao, descricao);
    return;
  }
  if (Mensagem.isEmpty()) {
    if (!DataSet->fieldByName(CampoDescricao).isNull())
      Escreve(*DataSet, CampoDescricao, QVariant());
    return;
  }
  zorda::ui::MessageDlg(Mensagem, zorda::ui::TMsgDlgType::mtWarning, zorda::ui::TMsgDlgBtn::mbOK);
  Escreve(*DataSet, CampoDescricao, QVariant());
  Foca(Edit);
}

}  // namespace zorda::framework
