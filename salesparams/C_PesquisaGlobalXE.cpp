#include "salesparams/C_PesquisaGlobalXE.h"

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ZORDA7.h"

namespace zorda::salesparams {

ui::LibraryGlobal<TF_PesquisaGlobalXE> F_PesquisaGlobalXE;

TF_PesquisaGlobalXE::TF_PesquisaGlobalXE(TComponent* owner)
    : TPesquisaBase(owner, QStringLiteral("F_PesquisaGlobalXE"),
                    {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
                     QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")},
                    true) {
  resize(506, 360);
  B_Localiza->setHint(QStringLiteral("Localiza um registro"));
  Pesquisar1->Caption = QStringLiteral("&Localizar");
  PesquisarEnter1->setName(QStringLiteral("Localizar1"));
  PesquisarEnter1->Caption = QStringLiteral("Localizar");
  Query.afterOpen = [this](zorda::data::DataSet&) { escondeRowid(); };
}

QString TF_PesquisaGlobalXE::emCaixa(const QString& texto, bool maiusculas) const {
  QString out = texto;
  for (QChar& c : out)
    c = maiusculas ? c.toUpper() : c.toLower();
  return out;
}

QVariant TF_PesquisaGlobalXE::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                                   const QString& OrderField) {
  return abreSegundaSerie(SQL, Global_Library ? &Global_Library->DBXConnection : nullptr, ResultField, DefaultField,
                          DefaultOperator, Style, OrderField);
}

void TF_PesquisaGlobalXE::FormShow(TComponent*) { focoSegundaSerie(); }

void TF_PesquisaGlobalXE::depoisDaPesquisa() { fechaComLinhaUnica(); }

// ------------------------------------------------------------------ code-field lookup

void TCampoCodigoXE::Liga() {
  if (Botao)
    Botao->OnClick = [this](ui::TComponent*) { BotaoClick(); };
  if (Edit) {
    Edit->OnKeyDown = [this](ui::TComponent*, int& Key, Qt::KeyboardModifiers) { EditKeyDown(Key); };
    Edit->OnExit = [this](ui::TComponent*) { EditExit(); };
  }
}

void TCampoCodigoXE::BotaoClick() {
  if (Edit && Edit->isEnabled() && Edit->isVisible())
    Edit->setFocus();
  const QVariant escolhido = F_PesquisaGlobalXE->Open(SqlDaLinha ? SqlDaLinha() : Sql, ResultField, DefaultField, DefaultOperator, pgWordSearch, QString());
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  if (DataSet->state() != zorda::data::DataSetState::Edit && DataSet->state() != zorda::data::DataSetState::Insert)
    DataSet->edit();
  DataSet->fieldByName(CampoCodigo).setValue(escolhido);
  EditExit();
}

void TCampoCodigoXE::EditKeyDown(int& Key) {
  if (Key == ui::VK_F3 && Botao)
    Botao->Click();
}

void TCampoCodigoXE::EditExit() {
  if (Edit)
    Edit->UpdateRecord();
  zorda::data::Field& codigo = DataSet->fieldByName(CampoCodigo);
  auto escreve = [&](const char* campo, const QVariant& v) {
    if (DataSet->state() != zorda::data::DataSetState::Edit && DataSet->state() != zorda::data::DataSetState::Insert)
      DataSet->edit();
    DataSet->fieldByName(QLatin1String(campo) == QLatin1String("c") ? CampoCodigo : CampoDescricao).setValue(v);
  };
  if (codigo.isNull() || codigo.asString().isEmpty()) {
    if (!CampoDescricao.isEmpty())
      escreve("d", QVariant());
    if (LimpaCodigoVazio && !codigo.isNull())
      escreve("c", QVariant());
    return;
  }
  if (ZeroVazio && codigo.asString().trimmed() == QLatin1String("0")) {
    if (!CampoDescricao.isEmpty())
      escreve("d", QVariant());
    return;
  }
  const QVariant valor = codigo.value();
  const QVariant descricao = Descricao ? Descricao(valor) : RetornaValor(Tabela, ColunaDescricao, ColunaChave, Condicao, valor);
  auto recusa = [&](const QString& texto) {
    ui::MessageDlg(texto, TipoMensagem, ui::TMsgDlgBtn::mbOK);
    if (LimpaCodigoRecusado)
      escreve("c", QVariant());
    if (!CampoDescricao.isEmpty())
      escreve("d", QVariant());
    if (Edit && Edit->isEnabled() && Edit->isVisible())
      Edit->setFocus();
    zorda::data::abortSilently();
  };
  if (descricao.isNull() || !descricao.isValid()) {
    if (!Mensagem.isEmpty())
      recusa(Mensagem);
    if (!CampoDescricao.isEmpty())
      escreve("d", QVariant());
    return;
  }
  if (!CampoDescricao.isEmpty())
    escreve("d", descricao);
  if (Verifica) {
    const QString falha = Verifica(valor);
    if (!falha.isEmpty()) {
      ui::MessageDlg(falha, ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
      if (Edit && Edit->isEnabled() && Edit->isVisible())
        Edit->setFocus();
      zorda::data::abortSilently();
    }
  }
}

namespace {

// The lookup as the editor's company lookups open it, over the demo companies.
const ui::ScreenRegistration registro({QStringLiteral("TF_PesquisaGlobalXE"), {}, {}, [](const QStringList&) {
                                         F_PesquisaGlobalXE->Open(QStringLiteral("SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Descrição\""
                                                                                 " FROM ZORDA_FIS.EMPRESA"),
                                                                  1, 2, 3, pgWordSearch);
                                       }});

}  // namespace

}  // namespace zorda::salesparams
