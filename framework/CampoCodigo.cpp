/*
 * Moves a code from the lookup dialog into the dataset and keeps its description in step. The
 * button and F3 both reach BotaoClick, which writes the chosen code and then calls EditExit, the
 * same step that leaving the edit runs. Typed and picked codes therefore pass the same checks.
 * DataSet is used without a null test, so it must be set before a code is picked or, unless Saida
 * is given, the edit is left.
 */
#include "framework/CampoCodigo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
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
  const QString Sql = SqlDaLinha ? SqlDaLinha() : this->Sql;
  if (AbrePesquisa)
    escolhido = AbrePesquisa(Sql, ResultField, DefaultField, DefaultOperator);
  else
    switch (Dialogo) {
    case TDialogo::Pesquisa5:
      escolhido = F_PesquisaGlobal5->Open(Sql, ResultField, DefaultField, DefaultOperator, pgWordSearch);
      break;
    case TDialogo::Pesquisa2:
      escolhido = F_PesquisaGlobal2->Open(Sql, ResultField, DefaultField, DefaultOperator, pgWordSearch);
      break;
    case TDialogo::Pesquisa:
      // The dialog is a single shared instance, so its statement, ResultField and WordSearch are
      // all set at each click; otherwise the values of its last user would remain.
      F_PesquisaGlobal->Query.close();
      F_PesquisaGlobal->Query.sql().setText(Sql);
      F_PesquisaGlobal->ResultField = ResultField;
      F_PesquisaGlobal->WordSearch = WordSearch;
      escolhido = F_PesquisaGlobal->Open();
      break;
  }
  // Stored before the cancel test, so a cancelled lookup replaces the earlier choice with a null.
  if (Resultado)
    *Resultado = escolhido;
  if (!escolhido.isValid() || escolhido.isNull())
    return;
  Escreve(*DataSet, CampoCodigo, escolhido);
  EditExit();
}

void TCampoCodigo::EditKeyDown(int& Key) {
  if (Key == zorda::ui::VK_F3 && Botao && (F3SempreAbre || Botao->isEnabled())) {
    Key = 0;
    Botao->Click();
  }
}

void TCampoCodigo::EditExit() {
  // Brings the typed text into the field first; the lookup below reads the field, not the edit.
  if (Edit)
    Edit->UpdateRecord();
  if (Saida) {
    Saida();
    return;
  }
  if (!DataSet->isActive())
    return;
  const auto descreve = [&](const QVariant& valor) {
    if (CampoDescricao.isEmpty())
      return;
    const zorda::data::Field& d = DataSet->fieldByName(CampoDescricao);
    const bool igual = valor.isNull() ? d.isNull() : d.value() == valor;
    if (EscreveSempre || !igual)
      Escreve(*DataSet, CampoDescricao, valor);
  };
  const zorda::data::Field& codigo = DataSet->fieldByName(CampoCodigo);
  if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) {
    descreve(QVariant());
    // A code of blanks trims to empty but is not null, so it is cleared here. One already null is
    // left alone, which avoids putting the dataset into edit for nothing.
    if (LimpaCodigoVazio && !codigo.isNull())
      Escreve(*DataSet, CampoCodigo, QVariant());
    return;
  }
  // Compares text, not a number: " 0 " matches, while "00" in a text column is still looked up.
  if (ZeroVazio && codigo.asString().trimmed() == QLatin1String("0")) {
    descreve(QVariant());
    return;
  }
  const QVariant valor = codigo.value();
  // Descricao wins over the member RetornaValor, and that over the library's function, which needs
  // its full name because the member hides it.
  const QVariant descricao = Descricao      ? Descricao(valor)
                             : RetornaValor ? RetornaValor(Tabela, ColunaDescricao, ColunaChave, Condicao, valor)
                                            : zorda::framework::RetornaValor(Tabela, ColunaDescricao, ColunaChave, Condicao, valor);
  if (!descricao.isValid() || descricao.isNull()) {
    if (Mensagem.isEmpty()) {
      descreve(QVariant());
      return;
    }
    zorda::ui::MessageDlg(Mensagem, TipoMensagem, zorda::ui::TMsgDlgBtn::mbOK);
    if (LimpaCodigoRecusado)
      Escreve(*DataSet, CampoCodigo, QVariant());
    // Written directly, not through descreve, so the dataset goes into edit even when the
    // description is already empty.
    if (!CampoDescricao.isEmpty())
      Escreve(*DataSet, CampoDescricao, QVariant());
    // The focus must move before the abort, which leaves this method at once.
    Foca(Edit);
    if (InterrompeRecusa)
      zorda::data::abortSilently();
    return;
  }
  descreve(descricao);
  // Reached only by a code whose description was found and already written, so a refusal here
  // undoes neither.
  if (Verifica) {
    const QString falha = Verifica(valor);
    if (!falha.isEmpty()) {
      zorda::ui::MessageDlg(falha, zorda::ui::TMsgDlgType::mtError, zorda::ui::TMsgDlgBtn::mbOK);
      Foca(Edit);
      zorda::data::abortSilently();
    }
  }
}

}  // namespace zorda::framework
