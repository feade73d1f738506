// Crédito e Cobrança / Análise Crédito, the data part: the company's credit-analysis users, the
// approval bands shared by every company and the users of each band, each written at once by its own
// post; the band and band-user checks; "Copiar Regras" to the company's branches.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ZORDA7.h"

namespace zorda::salesparams {

using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {
// Control leaves through abortSilently and never comes back, so the beforePost handlers call this
// with no return after it: the first failed check shows its one message and ends the post.
[[noreturn]] void recusaAlcada(const QString& texto) {
  MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  zorda::data::abortSilently();
}
bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
// Every post of these lists is written and committed at once.
void gravaJa(DataSet& d) {
  // The lists work with cached updates, so a post alone changes only the cache; applyUpdates has
  // to send the row before commitUpdates settles the cached change. Deletions do not pass through
  // afterPost, so the delete methods call this themselves.
  d.applyUpdates();
  d.commitUpdates();
}
}  // namespace

// Sets names, SQL and handlers and opens nothing. Opening the band list then drives the rest: its
// afterOpen fills the operation list, its afterScroll reopens the users for the current band and
// its afterClose closes both. The handlers must be in place before the first open, or the fields
// would lack their key flags and checks.
void TF_ParametrosVendaDetalhe::preparaAnaliseCredito(zorda::data::Connection* conexao) {
  Q_AnaliseCredito.name = QStringLiteral("Q_AnaliseCredito");
  Q_AnaliseCredito.setConnection(conexao);
  Q_AnaliseCredito.sql().setText(QStringLiteral("SELECT * FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = :codigo_empresa"));
  Q_AnaliseCredito.setCachedUpdates(true);
  Q_AnaliseCredito.setUpdateTableName(QStringLiteral("ZORDA_VEN.PERMISSAO_ANALISE_CREDITO"));
  Q_AnaliseCredito.afterOpen = [](DataSet& d) { SetFlagKey(d, {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("USUARIO")}); };
  Q_AnaliseCredito.afterPost = gravaJa;

  Qr_Alcada_Limite_Credito.name = QStringLiteral("Qr_Alcada_Limite_Credito");
  Qr_Alcada_Limite_Credito.setConnection(conexao);
  // There is no company filter: a band changed while one company is edited changes for every
  // company.
  Qr_Alcada_Limite_Credito.sql().setText(QStringLiteral(
      "SELECT ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL FROM ZORDA_VEN.ALCADA_LIMITE_CREDITO ORDER BY VALOR_INICIAL"));
  Qr_Alcada_Limite_Credito.setCachedUpdates(true);
  Qr_Alcada_Limite_Credito.setUpdateTableName(QStringLiteral("ZORDA_VEN.ALCADA_LIMITE_CREDITO"));
  Qr_Alcada_Limite_Credito.afterOpen = [this](DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_ALCADA_LIMITE_CREDITO")});
    abreTipoOperacao();
  };
  // The ID is drawn from the sequence when the row is created, not when it is posted, because the
  // overlap check compares by it and the band's users are linked by it. A cancelled insert
  // therefore leaves a gap in the numbers.
  Qr_Alcada_Limite_Credito.afterInsert = [](DataSet& d) {
    d.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ALCADA_LIMITE_CREDITO")));
  };
  // The checks on the row itself come first and the database query last; the limits are compared
  // only once both are filled in. A refusal at any step keeps the band unposted.
  Qr_Alcada_Limite_Credito.beforePost = [this](DataSet& d) {
    const zorda::data::Field& inicial = d.fieldByName(QStringLiteral("VALOR_INICIAL"));
    const zorda::data::Field& final_ = d.fieldByName(QStringLiteral("VALOR_FINAL"));
    if (vazio(inicial))
      recusaAlcada(QStringLiteral("Atenção! É obrigatório informar o Valor Inicial da Alçada."));
    if (vazio(final_))
      recusaAlcada(QStringLiteral("Atenção! É obrigatório informar o Valor Final da Alçada."));
    // Equal limits pass, so 500 to 500 is accepted as a band of a single value, while 1000 to 500
    // is refused.
    if (inicial.asFloat() > final_.asFloat())
      recusaAlcada(QStringLiteral("Atenção! O Valor Final [ ") + final_.asString() + QStringLiteral(" ] não pode ser Menor que Valor Inicial [ ") +
                   inicial.asString() + QStringLiteral(" ]."));
    // ValidaFaixaAlcada has already shown its message; going through recusaAlcada here would show
    // a second one.
    if (!ValidaFaixaAlcada())
      zorda::data::abortSilently();
    // Placed after the checks so that a refused band does not save the parameter row that is open
    // for editing.
    gravaParametroEmEdicao();
  };
  Qr_Alcada_Limite_Credito.afterPost = gravaJa;

  Qr_Alcada_Limite_Credito_Usuario.name = QStringLiteral("Qr_Alcada_Limite_Credito_Usuario");
  Qr_Alcada_Limite_Credito_Usuario.setConnection(conexao);
  Qr_Alcada_Limite_Credito_Usuario.sql().setText(QStringLiteral(
      "SELECT ID_ALCADA_LIMITE_CREDITO_USUAR, ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO FROM ZORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"
      " WHERE ID_ALCADA_LIMITE_CREDITO = :id_alcada_limite_credito ORDER BY USUARIO"));
  Qr_Alcada_Limite_Credito_Usuario.setCachedUpdates(true);
  Qr_Alcada_Limite_Credito_Usuario.setUpdateTableName(QStringLiteral("ZORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
  Qr_Alcada_Limite_Credito_Usuario.afterOpen = [this](DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_ALCADA_LIMITE_CREDITO_USUAR")});
    // The "Usuário" cell: upper case, and the typed user checked before the row is posted.
    zorda::data::Field& usuario = d.fieldByName(QStringLiteral("USUARIO"));
    usuario.onValidate = [this](zorda::data::Field& f) { UsuarioAlcadaValidate(f); };
    // Typing maria runs this twice. The first pass stores MARIA, which validates and changes the
    // field again; the second finds the text already in upper case and stores nothing more. When
    // the nested validation refuses the name, its abort leaves this handler before the guard is
    // reset, so validaUsuarioAlcada_ keeps the S set by the failed check.
    usuario.onChange = [this](zorda::data::Field& f) {
      if (!digitandoUsuarioAlcada())
        return;
      const QString maiusculo = f.asString().toUpper();
      if (maiusculo != f.asString())
        f.setAsString(maiusculo);
      // A new value in the cell clears the guard.
      validaUsuarioAlcada_ = QStringLiteral("N");
    };
    // The "Operação" cell shows and takes the operation's description; the row stores its code.
    d.fieldByName(QStringLiteral("OPERACAO")).onChange = [this](zorda::data::Field& f) {
      // Choosing Aprovação stores A, and that change calls the handler again; A is no description,
      // so the lookup gives an empty text and the recursion ends. Text that matches no description
      // is left as it is.
      const QString codigo = CodigoTipoOperacao(f.asString());
      if (!codigo.isEmpty() && codigo != f.asString())
        f.setAsString(codigo);
    };
  };
  // A user row needs a stored band to belong to, so a band still being inserted is posted first.
  // If its checks refuse it, the abort also stops the insertion of the user.
  Qr_Alcada_Limite_Credito_Usuario.beforeInsert = [this](DataSet&) {
    if (Qr_Alcada_Limite_Credito.state() == DataSetState::Insert)
      Qr_Alcada_Limite_Credito.post();
  };
  Qr_Alcada_Limite_Credito_Usuario.afterInsert = [this](DataSet& d) {
    d.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO_USUAR")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR")));
    d.fieldByName(QStringLiteral("OPERACAO")).setAsString(QStringLiteral("A"));
    d.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).setValue(Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).value());
    validaUsuarioAlcada_ = QStringLiteral("N");
  };
  Qr_Alcada_Limite_Credito_Usuario.beforePost = [this](DataSet& d) {
    if (vazio(d.fieldByName(QStringLiteral("USUARIO"))))
      recusaAlcada(QStringLiteral("Atenção! É obrigatório informar o Usuário."));
    if (vazio(d.fieldByName(QStringLiteral("OPERACAO"))))
      recusaAlcada(QStringLiteral("Atenção! É obrigatório informar a Operação."));
    // Runs at every post, whatever the guard says: a name set by code is not checked by the cell,
    // and after a refusal the cell lets the next value through unchecked.
    if (!ValidaUsuarioAlcada(d.fieldByName(QStringLiteral("USUARIO")).asString()))
      zorda::data::abortSilently();
    gravaParametroEmEdicao();
  };
  Qr_Alcada_Limite_Credito_Usuario.afterPost = [this](DataSet& d) {
    gravaJa(d);
    validaUsuarioAlcada_ = QStringLiteral("N");
  };
  // The users follow the current band.
  Qr_Alcada_Limite_Credito.afterScroll = [this](DataSet&) { abreUsuariosAlcada(); };
  // Closing the operation list here is what lets abreTipoOperacao build it again at the next open,
  // since that method returns at once while the list is active.
  Qr_Alcada_Limite_Credito.afterClose = [this](DataSet&) {
    Qr_Alcada_Limite_Credito_Usuario.close();
    QR_TipoOperacao.close();
  };

  QR_TipoOperacao.name = QStringLiteral("QR_TipoOperacao");
  QR_TipoOperacao.addField(zorda::data::FieldType::String, QStringLiteral("CODIGO"), 2);
  QR_TipoOperacao.addField(zorda::data::FieldType::String, QStringLiteral("DESCRICAO"), 55);
}

// Can be called repeatedly: both lookups call it first, and only a call on a closed list fills it.
// Emptying before the appends keeps the list at its two rows.
void TF_ParametrosVendaDetalhe::abreTipoOperacao() {
  if (QR_TipoOperacao.isActive())
    return;
  QR_TipoOperacao.createDataSet();
  QR_TipoOperacao.emptyTable();
  QR_TipoOperacao.appendRecord({QStringLiteral("A"), QStringLiteral("Aprovação")});
  QR_TipoOperacao.appendRecord({QStringLiteral("V"), QStringLiteral("Visto")});
}

// Searches from the first row and so moves the list's cursor. V gives Visto; a code that is not
// listed comes back unchanged.
QString TF_ParametrosVendaDetalhe::DescricaoTipoOperacao(const QString& Codigo) {
  abreTipoOperacao();
  for (QR_TipoOperacao.first(); !QR_TipoOperacao.eof(); QR_TipoOperacao.next())
    if (QR_TipoOperacao.fieldByName(QStringLiteral("CODIGO")).asString() == Codigo)
      return QR_TipoOperacao.fieldByName(QStringLiteral("DESCRICAO")).asString();
  return Codigo;
}

// The match is exact, including case and accents. No match gives an empty string, unlike
// DescricaoTipoOperacao, which returns its argument; the OPERACAO handler relies on this to
// recognise a value that is already a code.
QString TF_ParametrosVendaDetalhe::CodigoTipoOperacao(const QString& Descricao) {
  abreTipoOperacao();
  for (QR_TipoOperacao.first(); !QR_TipoOperacao.eof(); QR_TipoOperacao.next())
    if (QR_TipoOperacao.fieldByName(QStringLiteral("DESCRICAO")).asString() == Descricao)
      return QR_TipoOperacao.fieldByName(QStringLiteral("CODIGO")).asString();
  return QString();
}

// The new parameter takes effect only on a fresh open, hence the close first. A null ID would
// match no row in SQL, so the list would then open empty.
void TF_ParametrosVendaDetalhe::abreUsuariosAlcada() {
  Qr_Alcada_Limite_Credito_Usuario.close();
  Qr_Alcada_Limite_Credito_Usuario.paramByName(QStringLiteral("id_alcada_limite_credito"))
      .setValue(Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).value());
  Qr_Alcada_Limite_Credito_Usuario.open();
}

bool TF_ParametrosVendaDetalhe::digitandoUsuarioAlcada() const { return Grid_UsuarioAutorizados && Grid_UsuarioAutorizados->typingCell(); }

// Of the two validations that a lower-case name causes, the first returns early and the one for
// the upper-case text does the check. The guard must be N: after a refusal it is S, so validating
// the same text again does not repeat the message. Blank text passes here and is refused by
// beforePost.
void TF_ParametrosVendaDetalhe::UsuarioAlcadaValidate(zorda::data::Field& f) {
  if (!digitandoUsuarioAlcada())
    return;
  const QString digitado = f.asString();
  // Stored in upper case first; that change is the one checked.
  if (digitado != digitado.toUpper())
    return;
  const DataSetState estado = Qr_Alcada_Limite_Credito_Usuario.state();
  if (validaUsuarioAlcada_ != QLatin1String("N") || (estado != DataSetState::Edit && estado != DataSetState::Insert))
    return;
  if (!digitado.trimmed().isEmpty() && !ValidaUsuarioAlcada(digitado))
    zorda::data::abortSilently();
}

bool TF_ParametrosVendaDetalhe::existeAlcada() const {
  // A band still being inserted counts: adding its first user posts it.
  return Qr_Alcada_Limite_Credito.isActive() && (!Qr_Alcada_Limite_Credito.isEmpty() || Qr_Alcada_Limite_Credito.state() == DataSetState::Insert);
}

// Posting the row at the end runs the same beforePost checks as a typed row, so a user chosen in
// the search window is validated there and not by the cell.
void TF_ParametrosVendaDetalhe::IncluiUsuarioAlcada() {
  zorda::data::Query& usuarios = Qr_Alcada_Limite_Credito_Usuario;
  if (!existeAlcada())
    return;
  if (Qr_Alcada_Limite_Credito.state() == DataSetState::Insert) {
    Qr_Alcada_Limite_Credito.post();
    // The users list may still be bound to another band; reopening it ties it to the one just
    // posted.
    abreUsuariosAlcada();
  }
  if (!usuarios.isActive())
    abreUsuariosAlcada();
  // When a row is already being inserted or edited no second one is appended; the chosen user goes
  // into that row, and giving up the search cancels it.
  if (usuarios.state() == DataSetState::Browse)
    usuarios.append();
  // The ID goes into the SQL text as whole digits. QString::number on the double itself would turn
  // 1234567 into 1.23457e+06.
  const QString alcada = QString::number(static_cast<qint64>(Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).asFloat()));
  const QVariant usuario = F_PesquisaGlobalXE->Open(
      QStringLiteral("SELECT U.USERNAME \"Usuário\", F.NOME \"Nome\" FROM ALL_USERS U, ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = U.USERNAME"
                     " AND F.USERNAME IS NOT NULL AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO A"
                     " WHERE A.USUARIO = U.USERNAME AND A.ID_ALCADA_LIMITE_CREDITO = ") +
          alcada + QStringLiteral(")"),
      1, 1, 1, pgWordSearch, QString());
  if (usuario.isNull() || !usuario.isValid()) {
    usuarios.cancel();
    return;
  }
  usuarios.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
  usuarios.post();
}

void TF_ParametrosVendaDetalhe::MenuItem4Click(TComponent*) {
  if (Qr_Alcada_Limite_Credito.isActive())
    Qr_Alcada_Limite_Credito.append();
}

void TF_ParametrosVendaDetalhe::MenuItem5Click(TComponent*) {
  if (Qr_Alcada_Limite_Credito.isActive() && !Qr_Alcada_Limite_Credito.isEmpty())
    Qr_Alcada_Limite_Credito.edit();
}

void TF_ParametrosVendaDetalhe::MenuItem6Click(TComponent*) { ExcluiAlcada(); }

void TF_ParametrosVendaDetalhe::MenuItem7Click(TComponent*) {
  // IncluiUsuarioAlcada returns without a word when there is no band, so the test is made here as
  // well to tell the user why.
  if (!existeAlcada()) {
    MessageDlg(QStringLiteral("Atenção! Não existe faixa de Alçada Cadastrado."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  IncluiUsuarioAlcada();
}

void TF_ParametrosVendaDetalhe::MenuItem9Click(TComponent*) {
  zorda::data::Query& usuarios = Qr_Alcada_Limite_Credito_Usuario;
  if (!usuarios.isActive() || usuarios.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  usuarios.deleteRecord();
  gravaJa(usuarios);
  abreUsuariosAlcada();
}

// Saves the parameter row along with the band or user being posted, then returns it to edit state
// so that changes to it can go on. A row that is being inserted, or no row at all, is left alone.
void TF_ParametrosVendaDetalhe::gravaParametroEmEdicao() {
  zorda::data::Query* row = Lista() ? Lista()->MainTable : nullptr;
  if (!row || row->state() != DataSetState::Edit)
    return;
  Grava();
  row->edit();
}

// Two bands overlap when either one has a limit inside the other, so all four limits are tested.
// The last two conditions catch a new band that encloses an old one, such as 0 to 5000 over 1000
// to 2000. BETWEEN includes both ends: next to 0 to 1000, a band from 1000 is refused and one from
// 1000.01 to 2000 passes. The band's own ID is left out, or saving an edited band would clash with
// itself.
bool TF_ParametrosVendaDetalhe::ValidaFaixaAlcada() {
  DataSet& d = Qr_Alcada_Limite_Credito;
  zorda::data::Query q(&DBXConnection());
  q.sql().setText(QStringLiteral(
      "SELECT 1 FROM ZORDA_VEN.ALCADA_LIMITE_CREDITO A WHERE A.ID_ALCADA_LIMITE_CREDITO <> :ID AND ("
      " :INICIAL BETWEEN A.VALOR_INICIAL AND A.VALOR_FINAL OR :FINAL BETWEEN A.VALOR_INICIAL AND A.VALOR_FINAL"
      " OR A.VALOR_INICIAL BETWEEN :INICIAL AND :FINAL OR A.VALOR_FINAL BETWEEN :INICIAL AND :FINAL)"));
  q.paramByName(QStringLiteral("ID")).setAsFloat(d.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).asFloat());
  q.paramByName(QStringLiteral("INICIAL")).setAsFloat(d.fieldByName(QStringLiteral("VALOR_INICIAL")).asFloat());
  q.paramByName(QStringLiteral("FINAL")).setAsFloat(d.fieldByName(QStringLiteral("VALOR_FINAL")).asFloat());
  q.open();
  if (q.isEmpty())
    return true;
  MessageDlg(QStringLiteral("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  return false;
}

bool TF_ParametrosVendaDetalhe::ValidaUsuarioAlcada(const QString& Usuario) {
  if (Usuario.trimmed().isEmpty())
    return true;
  const auto falha = [this](const QString& texto) {
    // Set before the message opens, so that a validation of the cell fired while it is shown
    // returns at once instead of opening a second message.
    validaUsuarioAlcada_ = QStringLiteral("S");
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  };
  {
    zorda::data::Query q(&DBXConnection());
    q.sql().setText(QStringLiteral("SELECT 1 FROM ALL_USERS U, ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = U.USERNAME AND F.USERNAME IS NOT NULL"
                                   " AND UPPER(U.USERNAME) = UPPER(:USUARIO)"));
    q.paramByName(QStringLiteral("USUARIO")).setAsString(Usuario);
    q.open();
    if (q.isEmpty())
      return falha(QStringLiteral("Usuário não cadastrado!"));
  }
  DataSet& u = Qr_Alcada_Limite_Credito_Usuario;
  zorda::data::Query q(&DBXConnection());
  q.sql().setText(QStringLiteral("SELECT 1 FROM ZORDA_VEN.ALCADA_LIMITE_CREDITO_USUARIO WHERE ID_ALCADA_LIMITE_CREDITO = :ALCADA"
                                 " AND UPPER(USUARIO) = UPPER(:USUARIO) AND ID_ALCADA_LIMITE_CREDITO_USUAR <> :ID"));
  q.paramByName(QStringLiteral("ALCADA")).setAsFloat(Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO")).asFloat());
  q.paramByName(QStringLiteral("USUARIO")).setAsString(Usuario);
  // The row's own ID is excluded so that changing only its operation is not reported as a
  // duplicate; 0 is sent when the users list is closed.
  q.paramByName(QStringLiteral("ID")).setAsFloat(u.isActive() ? u.fieldByName(QStringLiteral("ID_ALCADA_LIMITE_CREDITO_USUAR")).asFloat() : 0);
  q.open();
  if (!q.isEmpty())
    return falha(QStringLiteral("Usuário ") + Usuario + QStringLiteral(" já cadastrado para a faixa ") +
                 Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("VALOR_INICIAL")).asString() + QStringLiteral(" a ") +
                 Qr_Alcada_Limite_Credito.fieldByName(QStringLiteral("VALOR_FINAL")).asString() + QStringLiteral("!"));
  return true;
}

// While the users list shows rows the band cannot be deleted; they have to be removed first. The
// close and open at the end read the bands again and, through the handlers, refresh the lists that
// depend on them.
void TF_ParametrosVendaDetalhe::ExcluiAlcada() {
  if (!Qr_Alcada_Limite_Credito.isActive() || Qr_Alcada_Limite_Credito.isEmpty())
    return;
  if (Qr_Alcada_Limite_Credito_Usuario.isActive() && !Qr_Alcada_Limite_Credito_Usuario.isEmpty()) {
    MessageDlg(QStringLiteral("Existe Usuários Autorizados Cadastrado para essa faixa."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  Qr_Alcada_Limite_Credito.deleteRecord();
  gravaJa(Qr_Alcada_Limite_Credito);
  Qr_Alcada_Limite_Credito.close();
  Qr_Alcada_Limite_Credito.open();
}

// The COMMIT inside the block ends the session's whole open transaction, not only the copy's own
// work. Database errors are not caught here; the button handler reports them.
void TF_ParametrosVendaDetalhe::CopiaRegrasAnaliseCredito(int AlcadaAprovar, int DesbloqueioInativos, int DesbloqueioInadimplentes,
                                                          double CodigoEmpresa) {
  zorda::data::Query q(&DBXConnection());
  q.sql().setText(QStringLiteral("BEGIN ZORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,"
                                 ":P_ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,:P_APROVAR_DESBLOQ_INADIMPLENTE); COMMIT; END;"));
  q.paramByName(QStringLiteral("P_CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
  q.paramByName(QStringLiteral("P_ALCADA_APROVAR_AVFINANCEIRA")).setAsInteger(AlcadaAprovar);
  q.paramByName(QStringLiteral("P_APROVAR_DESBLOQUEIO_INATIVOS")).setAsInteger(DesbloqueioInativos);
  q.paramByName(QStringLiteral("P_APROVAR_DESBLOQ_INADIMPLENTE")).setAsInteger(DesbloqueioInadimplentes);
  q.execSql();
}

void TF_ParametrosVendaDetalhe::SpB_CopiarRegrasAnaliseCreditoClick(TComponent*) {
  const auto semLinhas = [](zorda::data::Query& d) { return !d.isActive() || d.isEmpty(); };
  // One row in any of the three lists is enough to go on; the copy is refused only when all of
  // them are without rows.
  if (semLinhas(Q_AnaliseCredito) && semLinhas(Qr_Alcada_Limite_Credito) && semLinhas(Qr_Alcada_Limite_Credito_Usuario)) {
    MessageDlg(QStringLiteral("Não existe parametrização para ser copiada."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  zorda::data::Query* row = Lista() ? Lista()->MainTable : nullptr;
  if (row && (row->state() == DataSetState::Edit || row->state() == DataSetState::Insert)) {
    Grava();
    row->edit();
  }
  // The copy runs inside the database and cannot see values still held in the form, so pending
  // edits are posted first and the rows put back into editing. A post refused by its checks ends
  // the click before the copy. These saves come before the question, so answering No keeps them.
  for (zorda::data::Query* d : {&Q_AnaliseCredito, &Qr_Alcada_Limite_Credito, &Qr_Alcada_Limite_Credito_Usuario})
    if (d->state() == DataSetState::Edit || d->state() == DataSetState::Insert) {
      d->post();
      d->edit();
    }
  if (MessageDlg(QStringLiteral("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // With no parameter row each option, and the company code below, is sent as 0.
  const auto valor = [&](const char* c) { return row ? row->fieldByName(QLatin1String(c)).asInteger() : 0; };
  try {
    CopiaRegrasAnaliseCredito(valor("ALCADA_APROVAR_AVFINANCEIRA"), valor("APROVAR_DESBLOQUEIO_INATIVOS"), valor("APROVAR_DESBLOQ_INADIMPLENTE"),
                              row ? row->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0);
  } catch (const std::exception& e) {
    MessageDlg(QStringLiteral("Erro ao realizar a copia.") + u'\n' + QString::fromUtf8(e.what()), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  MessageDlg(QStringLiteral("Copia realizada com sucesso"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

}  // namespace zorda::salesparams
