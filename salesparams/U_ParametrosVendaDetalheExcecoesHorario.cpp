#include "salesparams/U_ParametrosVendaDetalheExcecoesHorario.h"

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>

namespace zorda::salesparams {

TF_ParametrosVendaDetalheExcecoesHorario::TF_ParametrosVendaDetalheExcecoesHorario(TF_ParametrosVendaDetalhe* editor, const QString& name)
    : TCF_DetailGridXE(editor, name) {
  setCaption(QStringLiteral("Detalhe Exceções"));
  auto* layout = new QGridLayout(ClientArea);
  layout->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Usuário")), 0, 0);
  edtUsuario = new TDBEdit(this, ClientArea, QStringLiteral("edtUsuario"));
  edtUsuario->setDataField(QStringLiteral("USUARIO"));
  edtUsuario->setDataSource(&editor->DS_ExcecoesUsuarioPedidos);
  layout->addWidget(edtUsuario, 0, 1);
  btnUsuario = new TSpeedButton(this, ClientArea, QStringLiteral("btnUsuario"));
  btnUsuario->setText(QStringLiteral("..."));
  layout->addWidget(btnUsuario, 0, 2);
  layout->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Hora Inicial")), 1, 0);
  cxdbHoraInicial = new TMaskEdit(this, ClientArea, QStringLiteral("cxdbHoraInicial"));
  layout->addWidget(cxdbHoraInicial, 1, 1);
  layout->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Hora Final")), 2, 0);
  cxdbHoraFinal = new TMaskEdit(this, ClientArea, QStringLiteral("cxdbHoraFinal"));
  layout->addWidget(cxdbHoraFinal, 2, 1);
  layout->setRowStretch(3, 1);
  for (auto [h, edit, coluna, texto] : {std::tuple{&horaInicial_, cxdbHoraInicial, "HORARIO_INICIAL", "DESC_HORARIO_INICIAL"},
                                        std::tuple{&horaFinal_, cxdbHoraFinal, "HORARIO_FINAL", "DESC_HORARIO_FINAL"}}) {
    h->DataSet = &editor->Q_ExcecoesUsuarioPedidos;
    h->CampoHora = QLatin1String(coluna);
    h->CampoTexto = QLatin1String(texto);
    h->Edit = edit;
    h->DataHora = true;
    h->Liga();
  }
  btnUsuario->OnClick = bindHandler<TF_ParametrosVendaDetalheExcecoesHorario>(this, &TF_ParametrosVendaDetalheExcecoesHorario::btnUsuarioClick);
  edtUsuario->OnExit = bindHandler<TF_ParametrosVendaDetalheExcecoesHorario>(this, &TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit);
}

void TF_ParametrosVendaDetalheExcecoesHorario::FormShow(TComponent* Sender) {
  TCF_DetailGridXE::FormShow(Sender);
  horaInicial_.Mostra();
  horaFinal_.Mostra();
}

void TF_ParametrosVendaDetalheExcecoesHorario::B_GravaClick(TComponent* Sender) {
  // The user and the two hours are checked and written before the row is posted: a refusal stops
  // the save with its message and the exception stays in the dialog.
  edtUsuarioExit(edtUsuario);
  horaInicial_.EditExit();
  horaFinal_.EditExit();
  TCF_DetailGridXE::B_GravaClick(Sender);
}

void TF_ParametrosVendaDetalheExcecoesHorario::btnUsuarioClick(TComponent*) {
  zorda::data::DataSet* excecoes = edtUsuario->DataSource()->dataSet();
  const QString empresa = QString::number(qint64(excecoes->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()));
  const QVariant usuario = F_PesquisaGlobalXE->Open(sql::usuariosSemExcecaoHorario(empresa), 1, 1, 1, pgWordSearch, QString());
  if (usuario.isNull() || !usuario.isValid())
    return;
  if (excecoes->state() != zorda::data::DataSetState::Edit && excecoes->state() != zorda::data::DataSetState::Insert)
    excecoes->edit();
  excecoes->fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
  edtUsuarioExit(edtUsuario);
}

void TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit(TComponent*) {
  const QString nome = edtUsuario->Text().trimmed();
  if (nome.isEmpty())
    return;
  const QVariant achado = RetornaValor(QStringLiteral("ZORDA_RH.FUNCIONARIO"), QStringLiteral("USERNAME"), QStringLiteral("USERNAME"), QString(), nome);
  if (achado.isNull() || !achado.isValid()) {
    MessageDlg(QStringLiteral("Usuário náo encontrado, por favor verifique"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (edtUsuario->isEnabled() && edtUsuario->isVisible())
      edtUsuario->setFocus();
    zorda::data::abortSilently();
  }
  zorda::data::DataSet* excecoes = edtUsuario->DataSource()->dataSet();
  if (excecoes->state() != zorda::data::DataSetState::Edit && excecoes->state() != zorda::data::DataSetState::Insert)
    excecoes->edit();
  excecoes->fieldByName(QStringLiteral("USUARIO")).setAsString(achado.toString());
}

}  // namespace zorda::salesparams
