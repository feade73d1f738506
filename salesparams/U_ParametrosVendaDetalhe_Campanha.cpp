// The parameter editor's Pedido sub-tabs Campanha Venda, Horário Digitação (with the typing-hour
// exceptions), Fechamento Pedido and Forma Expedição (with the users allowed to change it).

#include "platform/data/connection.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::DataSource;

// The controls are created first, then the code fields, the two queries and at last the click
// handlers. The order matters: the table of code fields copies the edit and button pointers, and
// the handlers are attached through the members, so both need controls that already exist. ds may
// be null; the date edit is then created without a data source.
void TF_ParametrosVendaDetalhe::montaCampanhaHorarioExpedicao(DataSource* ds) {
  // Campanha Venda.
  codigoComNome(tabCampanhaVenda, "API SMS", "edtAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS", "btnAPIIntegracaoSMS", "NOME_API_INTEGRACAO_SMS", ds,
         edtAPIIntegracaoSMS, btnAPIIntegracaoSMS);
  codigoComNome(tabCampanhaVenda, "Auto Texto SMS", "edtAutoTextoSMS", "ID_AUTO_TEXTO_SMS", "btnAutoTextoSMS", "NOME_AUTO_TEXTO_SMS", ds, edtAutoTextoSMS,
         btnAutoTextoSMS);
  codigoComNome(tabCampanhaVenda, "API Encurtador de Link", "edtAPIIntegracaoLinkCurto", "ID_API_INTEGRACAO_LINK_CURTO", "btnAPIIntegracaoLinkCurto",
         "NOME_API_INTEGRACAO_LINK_CURTO", ds, edtAPIIntegracaoLinkCurto, btnAPIIntegracaoLinkCurto);
  {
    QHBoxLayout* l = fila(tabCampanhaVenda);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Link Base Campanha Venda")));
    edtLinkBaseCampanhaVenda = edita(w, QStringLiteral("edtLinkBaseCampanhaVenda"), QStringLiteral("LINK_BASE_CAMPANHA_VENDA"), ds);
    l->setStretchFactor(edtLinkBaseCampanhaVenda, 1);
  }
  codigoComNome(tabCampanhaVenda, "Auto Texto E-mail", "edtAutoTextoEmailCampanhaVenda", "ID_AUTO_TEXTO_EMAIL_CAMPANHA",
         "btnAutoTextoEmailCampanhaVenda", "NOME_AUTO_TEXTO_EMAIL_CAMPANHA", ds, edtAutoTextoEmailCampanhaVenda, btnAutoTextoEmailCampanhaVenda);
  fecha(tabCampanhaVenda);

  // Horário Digitação.
  dbchkAtivaHorario = caixa(tabHorarioDigitacao, QStringLiteral("dbchkAtivaHorario"), QStringLiteral("ATIVA_HORARIO_PEDIDOS"),
                            QStringLiteral("Ativar regra de horário para Digitação de Pedidos"), ds);
  {
    QHBoxLayout* l = fila(tabHorarioDigitacao);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Hora Inicial")));
    cxdbedtHoraInicial = new TMaskEdit(this, w, QStringLiteral("cxdbedtHoraInicial"));
    declaraHora(cxdbedtHoraInicial, QStringLiteral("HORA_INICIAL"), QString());
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Hora Final")));
    cxdbedtHoraFinal = new TMaskEdit(this, w, QStringLiteral("cxdbedtHoraFinal"));
    declaraHora(cxdbedtHoraFinal, QStringLiteral("HORA_FINAL"), QString());
    l->addStretch(1);
  }
  GroupBoxExcecoesHorario = new TGroupBox(this, tabHorarioDigitacao, QStringLiteral("GroupBoxExcecoesHorario"), QStringLiteral("Exceções"));
  tabHorarioDigitacao->layout()->addWidget(GroupBoxExcecoesHorario);
  auto* excecoes = new QVBoxLayout(GroupBoxExcecoesHorario);
  {
    QHBoxLayout* l = fila(GroupBoxExcecoesHorario);
    btnAdicionarHorarioPedido = botao(l->parentWidget(), QStringLiteral("btnAdicionarHorarioPedido"), QStringLiteral("Inclui Exceção"));
    btnExcluirHorarioPedido = botao(l->parentWidget(), QStringLiteral("btnExcluirHorarioPedido"), QStringLiteral("Exclui Exceção"));
    btnAtualizaHorarioPedido = botao(l->parentWidget(), QStringLiteral("btnAtualizaHorarioPedido"), QStringLiteral("Altera Item"));
    l->addStretch(1);
  }
  cxgExcecoes = new TcxGridDBTableView(this, GroupBoxExcecoesHorario, QStringLiteral("cxgExcecoes"));
  // The list is for display only; rows are added, changed and deleted by the three buttons, which
  // go through the exceptions dialog.
  cxgExcecoes->ReadOnly = true;
  // The grid shows the DESC_ texts of the query, while the checks before a post read
  // HORARIO_INICIAL and HORARIO_FINAL, the fields that hold the times.
  cxgExcecoes->setColumns({readOnlyColumn("USUARIO", "Usuário", 200), readOnlyColumn("DESC_HORARIO_INICIAL", "Hora Inicial", 90),
                           readOnlyColumn("DESC_HORARIO_FINAL", "Hora Final", 90)});
  cxgExcecoes->setDataSource(&DS_ExcecoesUsuarioPedidos);
  excecoes->addWidget(cxgExcecoes, 1);

  // Fechamento Pedido.
  ckbUtilizaNotificacaoLiberacaoPreco =
      caixa(tabFechamentoPedido, QStringLiteral("ckbUtilizaNotificacaoLiberacaoPreco"), QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO"),
            QStringLiteral("Utiliza notificação de Agente de Vendas na Liberação de Preço Pedido"), ds);
  codigoComNome(tabFechamentoPedido, "Auto Texto E-mail", "edtAutoTextoLiberacaoPreco", "ID_AUTO_TEXTO_LIBERACAO_PRECO", "btnAutoTextoLiberacaoPreco",
         "DESC_AUTO_TEXTO_LIB_PRECO", ds, edtAutoTextoLiberacaoPreco, btnAutoTextoLiberacaoPreco);
  {
    QHBoxLayout* l = fila(tabFechamentoPedido);
    QWidget* w = l->parentWidget();
    ckbContaCorrenteFlexUtiliza = caixa(w, QStringLiteral("ckbContaCorrenteFlexUtiliza"), QStringLiteral("CONTA_CORRENTE_FLEX_UTILIZA"),
                                        QStringLiteral("Utiliza Conta Corrente Flex"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Data Início")));
    edtContaCorrenteFlexInicio = new TDBDateEdit(this, w, QStringLiteral("edtContaCorrenteFlexInicio"));
    edtContaCorrenteFlexInicio->setDataField(QStringLiteral("CONTA_CORRENTE_FLEX_INICIO"));
    if (ds)
      edtContaCorrenteFlexInicio->setDataSource(ds);
    l->addWidget(edtContaCorrenteFlexInicio);
    l->addStretch(1);
  }
  fecha(tabFechamentoPedido);

  // Forma Expedição.
  dbchk_bloqueia_formaexpedicao = caixa(tabFormaExpedicao, QStringLiteral("dbchk_bloqueia_formaexpedicao"), QStringLiteral("BLOQUEIA_FORMA_EXPEDICAO"),
                                        QStringLiteral("Bloqueia alteração da Forma Expedição"), ds);
  GroupBoxUsuariosExpedicao =
      new TGroupBox(this, tabFormaExpedicao, QStringLiteral("GroupBoxUsuariosExpedicao"), QStringLiteral("Usuários permitidos"));
  tabFormaExpedicao->layout()->addWidget(GroupBoxUsuariosExpedicao);
  auto* usuarios = new QVBoxLayout(GroupBoxUsuariosExpedicao);
  {
    QHBoxLayout* l = fila(GroupBoxUsuariosExpedicao);
    btn_adicionarUsuarioExpedicao = botao(l->parentWidget(), QStringLiteral("btn_adicionarUsuarioExpedicao"), QStringLiteral("Inclui Exceção"));
    btn_ExcluirUsuarioExpedicao = botao(l->parentWidget(), QStringLiteral("btn_ExcluirUsuarioExpedicao"), QStringLiteral("Exclui Exceção"));
    l->addStretch(1);
  }
  cxGRD_UsuarioFormaExpedicao = new TcxGridDBTableView(this, GroupBoxUsuariosExpedicao, QStringLiteral("cxGRD_UsuarioFormaExpedicao"));
  cxGRD_UsuarioFormaExpedicao->ReadOnly = true;
  cxGRD_UsuarioFormaExpedicao->setColumns({readOnlyColumn("USUARIO", "Usuário", 200)});
  cxGRD_UsuarioFormaExpedicao->setDataSource(&DS_UsuarioFormaExpedicao);
  usuarios->addWidget(cxGRD_UsuarioFormaExpedicao, 1);

  // The code fields: an unknown code is refused with its message; the code stays for correction.
  struct Campo {
    // One entry per code field, so that the loop below sets all five up alike. The member sql is a
    // reference to a text of the sql namespace and no copy, so that text must outlive the table.
    TDBEdit* edit;
    TSpeedButton* botao;
    const char* descricao;
    const QString& sql;
    const char* tabela;
    const char* chave;
    const char* condicao;
    const char* mensagem;
  };
  // The two API fields look up the integration table with no extra condition; the three auto-text
  // fields share one table and carry a condition that narrows it.
  for (const Campo& c :
       {Campo{edtAPIIntegracaoSMS, btnAPIIntegracaoSMS, "NOME_API_INTEGRACAO_SMS", sql::kApisIntegracao, "ZORDA_MAT.INTEGRACAO_API",
              "ID_INTEGRACAO_API", "", "API SMS não localizada. Por favor verifique."},
        Campo{edtAPIIntegracaoLinkCurto, btnAPIIntegracaoLinkCurto, "NOME_API_INTEGRACAO_LINK_CURTO", sql::kApisIntegracao,
              "ZORDA_MAT.INTEGRACAO_API", "ID_INTEGRACAO_API", "", "API Encurtador de Link não localizada. Por favor verifique."},
        Campo{edtAutoTextoSMS, btnAutoTextoSMS, "NOME_AUTO_TEXTO_SMS", sql::kAutoTextos, "ZORDA.AUTO_TEXTO", "ID_AUTO_TEXTO",
              "ID_PROCESSO_NOTIFICACAO = 7", "Auto Texto não localizado. Por favor verifique."},
        Campo{edtAutoTextoEmailCampanhaVenda, btnAutoTextoEmailCampanhaVenda, "NOME_AUTO_TEXTO_EMAIL_CAMPANHA", sql::kAutoTextos,
              "ZORDA.AUTO_TEXTO", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 7", "Auto Texto não localizado. Por favor verifique."},
        Campo{edtAutoTextoLiberacaoPreco, btnAutoTextoLiberacaoPreco, "DESC_AUTO_TEXTO_LIB_PRECO", sql::kAutoTextos, "ZORDA.AUTO_TEXTO",
              "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 7", "Auto Texto não localizado. Por favor verifique."}}) {
    // The entry must be taken by reference: the settings below have to reach the one that
    // CampoCodigo finds later, and on a copy they would be lost.
    TCampoCodigoXE& campo = declaraCampo(c.edit, c.botao, QLatin1String(c.descricao), c.sql, 1, 2);
    campo.Tabela = QLatin1String(c.tabela);
    campo.ColunaDescricao = QStringLiteral("NOME");
    campo.ColunaChave = QLatin1String(c.chave);
    campo.Condicao = QLatin1String(c.condicao);
    // The messages carry accents and are UTF-8. Read as Latin-1, as the plain ASCII names above
    // are, the two bytes of ã in não would show as two wrong characters.
    campo.Mensagem = QString::fromUtf8(c.mensagem);
    campo.LimpaCodigoRecusado = false;
  }
  // Each button acts only while it is enabled.
  for (TCampoCodigoXE* c : {CampoCodigo(QStringLiteral("ID_API_INTEGRACAO_SMS")), CampoCodigo(QStringLiteral("ID_API_INTEGRACAO_LINK_CURTO")),
                            CampoCodigo(QStringLiteral("ID_AUTO_TEXTO_SMS")), CampoCodigo(QStringLiteral("ID_AUTO_TEXTO_EMAIL_CAMPANHA")),
                            CampoCodigo(QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO"))})
    c->Botao->OnClick = [c](TComponent*) {
      // The lambda keeps only a pointer to the field's entry, so the entry has to stay in place as
      // long as the button can be clicked. HabilitaNotificacaoLiberacaoPreco disables one of these
      // buttons; the test here covers an OnClick called from code as well.
      if (c->Botao->isEnabled())
        c->BotaoClick();
    };

  // Queries of the two user lists.
  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  Q_ExcecoesUsuarioPedidos.name = QStringLiteral("Q_ExcecoesUsuarioPedidos");
  Q_ExcecoesUsuarioPedidos.setConnection(conexao);
  Q_ExcecoesUsuarioPedidos.sql().setText(sql::kExcecoesUsuarioPedidos);
  // With cached updates a post changes only the local list; nothing reaches the table until
  // applyUpdates is called.
  Q_ExcecoesUsuarioPedidos.setCachedUpdates(true);
  Q_ExcecoesUsuarioPedidos.setUpdateTableName(QStringLiteral("ZORDA_VEN.USUARIO_EXCECAO_HORARIO"));
  // The company is bound at every open, so closing and opening the query is enough to follow
  // another parameter row.
  Q_ExcecoesUsuarioPedidos.beforeOpen = [this](DataSet&) {
    Q_ExcecoesUsuarioPedidos.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };
  // The two DESC_ fields are display texts. Emptying their flags keeps them out of the statements
  // that write the row to the update table.
  Q_ExcecoesUsuarioPedidos.afterOpen = [](DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_USUARIO_EXCECAO_HORARIO")});
    SetFlagField(d, {QStringLiteral("DESC_HORARIO_INICIAL"), QStringLiteral("DESC_HORARIO_FINAL")}, zorda::data::ProviderFlags());
  };
  // Key and company are set as the row is created; the company is the one of the parameter row
  // being edited, so an exception cannot start out without an owner.
  Q_ExcecoesUsuarioPedidos.afterInsert = [this](DataSet& d) {
    d.fieldByName(QStringLiteral("ID_USUARIO_EXCECAO_HORARIO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_USUARIO_EXCECAO_HORARIO")));
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };
  Q_ExcecoesUsuarioPedidos.beforePost = [this](DataSet& d) { Q_ExcecoesUsuarioPedidosBeforePost(d); };

  Q_UsuarioFormaExpedicao.name = QStringLiteral("Q_UsuarioFormaExpedicao");
  Q_UsuarioFormaExpedicao.setConnection(conexao);
  Q_UsuarioFormaExpedicao.sql().setText(sql::kUsuarioFormaExpedicao);
  Q_UsuarioFormaExpedicao.setCachedUpdates(true);
  Q_UsuarioFormaExpedicao.setUpdateTableName(QStringLiteral("ZORDA_VEN.USUARIO_FORMA_EXPEDICAO"));
  Q_UsuarioFormaExpedicao.beforeOpen = [this](DataSet&) {
    Q_UsuarioFormaExpedicao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };
  // Runs after every reload, so removing the last user disables the delete button, and adding the
  // first one enables it while the check box is ticked.
  Q_UsuarioFormaExpedicao.afterOpen = [this](DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_USUARIO_FORMA_EXPEDICAO")});
    btn_ExcluirUsuarioExpedicao->setEnabled(!d.isEmpty() && dbchk_bloqueia_formaexpedicao->isChecked());
  };
  Q_UsuarioFormaExpedicao.afterInsert = [this](DataSet& d) {
    d.fieldByName(QStringLiteral("ID_USUARIO_FORMA_EXPEDICAO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_USUARIO_FORMA_EXPEDICAO")));
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };

  auto clique = [this](TDBCheckBox* c, void (TF_ParametrosVendaDetalhe::*h)(TComponent*)) { c->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, h); };
  clique(dbchkAtivaHorario, &TF_ParametrosVendaDetalhe::dbchkAtivaHorarioClick);
  clique(ckbUtilizaNotificacaoLiberacaoPreco, &TF_ParametrosVendaDetalhe::ckbUtilizaNotificacaoLiberacaoPrecoClick);
  clique(ckbContaCorrenteFlexUtiliza, &TF_ParametrosVendaDetalhe::ckbContaCorrenteFlexUtilizaClick);
  clique(dbchk_bloqueia_formaexpedicao, &TF_ParametrosVendaDetalhe::dbchk_bloqueia_formaexpedicaoClick);
  // The flexible account's date follows its check box as the row's value loads too.
  QObject::connect(ckbContaCorrenteFlexUtiliza, &QCheckBox::toggled, ckbContaCorrenteFlexUtiliza,
                   [this](bool) { ckbContaCorrenteFlexUtilizaClick(ckbContaCorrenteFlexUtiliza); });
  // The toggled signal is emitted only when the state changes, so this first call is needed to
  // disable the date of a box that starts unticked.
  ckbContaCorrenteFlexUtilizaClick(ckbContaCorrenteFlexUtiliza);
  btnAdicionarHorarioPedido->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAdicionarHorarioPedidoClick);
  btnAtualizaHorarioPedido->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAtualizaHorarioPedidoClick);
  btnExcluirHorarioPedido->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnExcluirHorarioPedidoClick);
  btn_adicionarUsuarioExpedicao->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btn_adicionarUsuarioExpedicaoClick);
  btn_ExcluirUsuarioExpedicao->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btn_ExcluirUsuarioExpedicaoClick);
}

// The exceptions list and its buttons follow the rule's check box together with the two hours; the
// stored hours and exceptions are kept when the rule is turned off.
void TF_ParametrosVendaDetalhe::HabilitaHorarioDigitacao() {
  const bool habilitado = dbchkAtivaHorario->isChecked();
  // The element type is spelled out because the controls have different pointer types, from which
  // a plain braced list could not deduce one.
  for (QWidget* w : std::initializer_list<QWidget*>{cxdbedtHoraInicial, cxdbedtHoraFinal, btnAdicionarHorarioPedido, btnExcluirHorarioPedido,
                                                    btnAtualizaHorarioPedido, cxgExcecoes})
    w->setEnabled(habilitado);
}

// The edit is made read-only and grey instead of disabled, while its button is disabled. Turning
// the option off also empties the chosen auto text, both code and name, in the row.
void TF_ParametrosVendaDetalhe::HabilitaNotificacaoLiberacaoPreco() {
  const bool habilitado = ckbUtilizaNotificacaoLiberacaoPreco->isChecked();
  QPalette p = edtAutoTextoLiberacaoPreco->palette();
  p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
  edtAutoTextoLiberacaoPreco->setPalette(p);
  edtAutoTextoLiberacaoPreco->setReadOnly(!habilitado);
  btnAutoTextoLiberacaoPreco->setEnabled(habilitado);
  // The fields are cleared only while the row is being edited; at other times just the controls
  // change. Testing for null first avoids writing to a field that is already empty.
  if (!habilitado && linhaEmEdicao()) {
    zorda::data::Query& row = linha();
    for (const char* c : {"ID_AUTO_TEXTO_LIBERACAO_PRECO", "DESC_AUTO_TEXTO_LIB_PRECO"})
      if (!row.fieldByName(QLatin1String(c)).isNull())
        row.fieldByName(QLatin1String(c)).clear();
  }
}

// Only the controls change: permitted users already stored stay in the table when the block is
// turned off.
void TF_ParametrosVendaDetalhe::HabilitaFormaExpedicao() {
  const bool habilitado = dbchk_bloqueia_formaexpedicao->isChecked();
  btn_adicionarUsuarioExpedicao->setEnabled(habilitado);
  btn_ExcluirUsuarioExpedicao->setEnabled(habilitado);
  cxGRD_UsuarioFormaExpedicao->setEnabled(habilitado);
}

void TF_ParametrosVendaDetalhe::dbchkAtivaHorarioClick(TComponent*) { HabilitaHorarioDigitacao(); }
void TF_ParametrosVendaDetalhe::ckbUtilizaNotificacaoLiberacaoPrecoClick(TComponent*) { HabilitaNotificacaoLiberacaoPreco(); }
// The date is only disabled; its value stays in the row, unlike the auto text that
// HabilitaNotificacaoLiberacaoPreco clears.
void TF_ParametrosVendaDetalhe::ckbContaCorrenteFlexUtilizaClick(TComponent*) {
  edtContaCorrenteFlexInicio->setEnabled(ckbContaCorrenteFlexUtiliza->isChecked());
}
void TF_ParametrosVendaDetalhe::dbchk_bloqueia_formaexpedicaoClick(TComponent*) { HabilitaFormaExpedicao(); }

// With the rule turned off a row is posted unchecked, even without times. Otherwise both times are
// required and the end must be later than the start. Each refusal leaves through abortSilently, so
// a check is reached only when those before it have passed, and the times are read only once both
// are known not to be null.
void TF_ParametrosVendaDetalhe::Q_ExcecoesUsuarioPedidosBeforePost(DataSet& d) {
  if (!dbchkAtivaHorario->isChecked())
    return;
  const zorda::data::Field& inicial = d.fieldByName(QStringLiteral("HORARIO_INICIAL"));
  const zorda::data::Field& final_ = d.fieldByName(QStringLiteral("HORARIO_FINAL"));
  auto recusa = [](const QString& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  };
  if (inicial.isNull())
    recusa(QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por favor verifique!"),
           TMsgDlgType::mtWarning);
  if (final_.isNull())
    recusa(QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por favor verifique!"),
           TMsgDlgType::mtWarning);
  // Only the time of day counts; the date part of the fields is ignored. A range cannot cross
  // midnight: 22:00 to 02:00 is refused because 02:00 is earlier than 22:00. A range of 08:00 to
  // 08:00 gets past the first comparison and is refused by the second.
  const QTime de = inicial.asDateTime().time();
  const QTime ate = final_.asDateTime().time();
  if (ate < de)
    recusa(QStringLiteral("Hora inicial não pode ser maior que hora final. Por favor verifique!"), TMsgDlgType::mtError);
  if (ate == de)
    recusa(QStringLiteral("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"), TMsgDlgType::mtError);
}

namespace {

// Runs one of the exception dialog's record operations, then lists the exceptions again.
template <class F>
void comDialogo(TF_ParametrosVendaDetalhe* editor, zorda::data::Query& q, F&& operacao) {
  // The dialog lives for one operation and is freed whether it succeeds or fails. After a success
  // the list is closed and opened, so that it shows what the database holds and runs its afterOpen
  // again.
  auto* dialogo = new TF_ParametrosVendaDetalheExcecoesHorario(editor);
  dialogo->afterConstruction();
  TComponent* libera = dialogo;
  try {
    // The dialog's operations take the pointer by reference and could change it; a local pointer
    // leaves q itself untouched for the reopening.
    zorda::data::Query* excecoes = &q;
    operacao(*dialogo, excecoes);
    q.close();
    q.open();
  } catch (...) {
    // A failure can leave a half-filled row in the list; it is cancelled before the dialog is
    // freed, and the exception then goes on to the caller.
    if (q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert))
      q.cancel();
    FreeAndNil(libera);
    throw;
  }
  FreeAndNil(libera);
}

}  // namespace

void TF_ParametrosVendaDetalhe::btnAdicionarHorarioPedidoClick(TComponent*) {
  // Exceptions are stored under the company of the parameter row. A row still being inserted is
  // therefore saved before the dialog opens, and Altera follows so that editing of the row can go
  // on.
  if (linha().state() == DataSetState::Insert) {
    Grava();
    Altera();
  }
  comDialogo(this, Q_ExcecoesUsuarioPedidos,
             [](TF_ParametrosVendaDetalheExcecoesHorario& d, zorda::data::Query*& q) { d.NovoRegistro(q); });
}

void TF_ParametrosVendaDetalhe::btnAtualizaHorarioPedidoClick(TComponent*) {
  // With no exception to change, the click is ignored and no dialog is created.
  if (!Q_ExcecoesUsuarioPedidos.isActive() || Q_ExcecoesUsuarioPedidos.isEmpty())
    return;
  comDialogo(this, Q_ExcecoesUsuarioPedidos,
             [](TF_ParametrosVendaDetalheExcecoesHorario& d, zorda::data::Query*& q) { d.AlteraRegistro(q); });
}

void TF_ParametrosVendaDetalhe::btnExcluirHorarioPedidoClick(TComponent*) {
  if (!Q_ExcecoesUsuarioPedidos.isActive() || Q_ExcecoesUsuarioPedidos.isEmpty())
    return;
  comDialogo(this, Q_ExcecoesUsuarioPedidos,
             [](TF_ParametrosVendaDetalheExcecoesHorario& d, zorda::data::Query*& q) { d.ExcluiRegistro(q, true, 0); });
}

void TF_ParametrosVendaDetalhe::btn_adicionarUsuarioExpedicaoClick(TComponent*) {
  // The search comes before the transaction, so none stays open while the user chooses, and giving
  // up the search leaves nothing to undo.
  const QVariant usuario = F_PesquisaGlobalXE->Open(sql::usuariosSemFormaExpedicao(empresaTexto()), 1, 1, 1, pgWordSearch);
  if (usuario.isNull() || !usuario.isValid())
    return;
  zorda::data::Connection& db = Global_Library->DBXConnection;
  // The insertion, its write and the reload form one unit: an error in any of them, the reload
  // included, undoes the new row. The reload runs inside the same transaction and therefore
  // already sees it.
  db.startTransaction();
  try {
    Q_UsuarioFormaExpedicao.append();
    Q_UsuarioFormaExpedicao.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
    Q_UsuarioFormaExpedicao.post();
    Q_UsuarioFormaExpedicao.applyUpdates();
    Q_UsuarioFormaExpedicao.commitUpdates();
    reabre(Q_UsuarioFormaExpedicao);
    db.commit();
  } catch (...) {
    // Nothing stays half written; the list shows what the database holds and the error is shown.
    if (db.inTransaction())
      db.rollback();
    // Which of these two steps has work to do depends on where the failure came: before the post
    // finished, the row is still being inserted and cancel drops it; after the post, it waits in
    // the cache and cancelUpdates drops it. Both come before reabre, so the list is reloaded with
    // no change pending.
    if (Q_UsuarioFormaExpedicao.isActive() && Q_UsuarioFormaExpedicao.state() != DataSetState::Browse)
      Q_UsuarioFormaExpedicao.cancel();
    if (Q_UsuarioFormaExpedicao.isActive() && Q_UsuarioFormaExpedicao.updatesPending())
      Q_UsuarioFormaExpedicao.cancelUpdates();
    reabre(Q_UsuarioFormaExpedicao);
    throw;
  }
}

void TF_ParametrosVendaDetalhe::btn_ExcluirUsuarioExpedicaoClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The button can be enabled over an empty list, since HabilitaFormaExpedicao looks only at the
  // check box, so the rows are tested here before anything is deleted.
  if (!Q_UsuarioFormaExpedicao.isActive() || Q_UsuarioFormaExpedicao.isEmpty())
    return;
  Q_UsuarioFormaExpedicao.deleteRecord();
  // The deletion sits in the cache until it is applied, so it has to be sent before reabre;
  // reloading first would read the row back from the table.
  Q_UsuarioFormaExpedicao.applyUpdates();
  Q_UsuarioFormaExpedicao.commitUpdates();
  reabre(Q_UsuarioFormaExpedicao);
}

}  // namespace zorda::salesparams
