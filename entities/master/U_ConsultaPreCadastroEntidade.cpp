/*
 * Builds one base SELECT over the pending pre-registrations and lets the toolbar buttons act on
 * its current row. A search appends its own WHERE and ORDER BY to that base text and reopens the
 * query. The two other actions end by clicking the search button, so a row whose SITUACAO is no
 * longer 'P' drops out of the list. Turning a row into an entity runs a database block that
 * commits by itself, while cancelling goes through cached updates and a generated UPDATE. FormShow
 * fills the search boxes and then starts the first search, which needs sqlInicial_ to be set.
 */
#include "entities/master/U_ConsultaPreCadastroEntidade.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::Query;

namespace {

// Feeds both the SELECT and the UPDATE, so a name added here must be a column of
// ENTIDADE_PRE_CADASTRO: FONE becomes P.FONE in the query and FONE = :FONE in the update. Joined
// or computed columns belong in the text of sqlPreCadastro instead, or the update would try to
// write them.
const char* const kColunasPreCadastro[] = {
    "ID_ENTIDADE_PRE_CADASTRO", "ID_ENTIDADE", "RAZAO_SOCIAL", "FANTASIA", "ENDERECO", "ENDERECO_NUMERO",
    "ENDERECO_COMPLEMENTO", "ENDERECO_BAIRRO", "CIDADE", "CEP", "UF", "ID_PAIS", "E_MAIL", "CAIXA_POSTAL", "FONE", "FAX",
    "CELULAR", "CONTATO", "TIPO_ENTIDADE", "CPF_CNPJ", "RG_INSCRICAO", "INSCRICAO_MUNICIPAL", "DATA_EFETIVACAO",
    "DATA_CADASTRO", "DATA_NASCIMENTO", "DATA_CANCELAMENTO", "SITUACAO", "MOTIVO_CANCELAMENTO", "SUGESTAO_LIMITE_CREDITO",
    "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_TABELA_PRECO", "USUARIO_CRIACAO", "OBSERVACAO", "CODIGO_REPRESENTANTE",
    "USUARIO_CRIACAO_EFETIVA"};

// The joins sit inside a subquery named TMP so that a search can put its WHERE after it and name
// computed columns such as CPF_CNPJ_FORMATADO like plain ones. The text must therefore end right
// after TMP, with no WHERE or ORDER BY of its own.
QString sqlPreCadastro() {
  QStringList cols;
  for (const char* c : kColunasPreCadastro) cols << QStringLiteral("P.") + QLatin1String(c);
  // The (+) joins keep a pre-registration that has no country, agent, region or price table. The
  // join to FUNCIONARIO is strict: a user without a row there gets an empty list, and one without
  // the permission flag sees just the rows he created. In Oracle a null joins as empty text, so a
  // row with neither agent code nor agent name yields '-', which DECODE turns into NULL; agent 12
  // named SUL gives 12-SUL.
  return QStringLiteral(
             "SELECT * FROM (SELECT %1, PA.CODIGO_PAIS, PA.DESCRICAO DESCRICAO_PAIS, R.RAZAO_SOCIAL RAZAO_SOCIAL_AGENTE,"
             " R.NOME_FANTASIA NOME_FANTASIA_AGENTE, RV.NOME DESCRICAO_REGIAO_VENDA, TP.NUMERO_TABELA,"
             " TP.DESCRICAO DESCRICAO_TABELA_PRECO,"
             " SUBSTR(CASE P.TIPO_ENTIDADE WHEN 'J' THEN ZORDA.FORMATA_CNPJ(P.CPF_CNPJ) WHEN 'F' THEN ZORDA.FORMATA_CPF(P.CPF_CNPJ)"
             " ELSE P.CPF_CNPJ END, 1, 20) CPF_CNPJ_FORMATADO,"
             " DECODE(P.CODIGO_REPRESENTANTE || '-' || R.NOME_FANTASIA, '-', NULL,"
             " P.CODIGO_REPRESENTANTE || '-' || R.NOME_FANTASIA) DESCRICAO_REPRESENTANTE"
             " FROM ZORDA_VEN.ENTIDADE_PRE_CADASTRO P, ZORDA_FIS.PAIS PA, ZORDA_FIN.REPRESENTANTE R, ZORDA_FIN.REGIAO_VENDA RV,"
             " ZORDA_VEN.TABELA_PRECO TP, ZORDA_RH.FUNCIONARIO F"
             " WHERE P.SITUACAO = 'P' AND PA.ID_PAIS(+) = P.ID_PAIS AND R.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE"
             " AND RV.SEQUENCIAL_REGIAO_VENDA(+) = P.SEQUENCIAL_REGIAO_VENDA"
             " AND TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO"
             " AND F.USERNAME = USER AND (NVL(F.PERMITE_EFETIVAR_PRE_CAD_ENTID, 0) = 1 OR P.USUARIO_CRIACAO = F.USERNAME)) TMP")
      .arg(cols.join(QStringLiteral(", ")));
}

// The first three are turned into LIKE patterns by btnLocalizaClick; the others go into the
// statement as they stand.
const char* const kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

// The closing line break puts the exception's own text on a line below this sentence.
const QString kFalhaEfetivar = QStringLiteral("Falha ao efetivar Pré Cadastro de Cliente.\r");

}  // namespace

// ---------------------------------------------------------------- cancel-reason dialog

TF_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_PreCadastroEntidadeMotivoCancelamento")) {
  setCaption(QStringLiteral("Motivo Cancelamento Pré Cadastro de Cliente"));
  resize(520, 260);
  btnConfirmar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnConfirmar"), QStringLiteral("&Confirmar"));
  ToolBar1->addControl(btnConfirmar);
  btnConfirmar->OnClick = [this](TComponent* s) { btnConfirmarClick(s); };
  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Confirmar1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Confirmar1"), QStringLiteral("&Confirmar"));
  // Goes through the button, so menu and toolbar share one path and one set of checks.
  Confirmar1->OnClick = [this](TComponent*) { btnConfirmar->Click(); };
  auto* layout = new QVBoxLayout(ClientArea);
  layout->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblMotivo"), QStringLiteral("Motivo Cancelamento")));
  memMotivo = new TMemo(this, ClientArea, QStringLiteral("memMotivo"));
  // Letters with accents lie outside a to z and stay as typed, so "ção" becomes "çãO".
  memMotivo->OnKeyPress = [](TComponent*, QChar& k) {
    if (k >= u'a' && k <= u'z')
      k = k.toUpper();
  };
  layout->addWidget(memMotivo, 1);
}

void TF_PreCadastroEntidadeMotivoCancelamento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  memMotivo->setText(QString());
}

// A failed check returns without a modal result, which keeps the dialog open with the text in
// place. Blanks at both ends don't count towards the length: "  ERRO  " has 4 characters and is
// refused. Declining the final question clears the text and closes with mrCancel, which makes the
// caller drop its edit.
void TF_PreCadastroEntidadeMotivoCancelamento::btnConfirmarClick(TComponent*) {
  const QString motivo = memMotivo->Text().trimmed();
  if (motivo.isEmpty()) {
    MessageDlg(QStringLiteral("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  if (motivo.size() < 10) {
    MessageDlg(QStringLiteral("ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(QStringLiteral("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel) == mrOk) {
    setModalResult(mrOk);
  } else {
    memMotivo->setText(QString());
    setModalResult(mrCancel);
  }
}

// ---------------------------------------------------------------- queue

TF_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_ConsultaPreCadastroEntidade")) {
  setCaption(QStringLiteral("Consulta Pré Cadastro de Clientes"));
  resize(1000, 560);
  qryPreCadastro.setConnection(&DataModule_Library->Database1);
  qryPreCadastro.sql().setText(sqlPreCadastro());
  // Posted changes wait in the cache until applyUpdates sends them through updPreCadastro. The
  // list is a join, so it needs this explicit UPDATE on the one table that is written.
  qryPreCadastro.setCachedUpdates(true);
  qryPreCadastro.setUpdateObject(&updPreCadastro);
  QStringList sets;
  // The UPDATE sets the full column list from the row's current values, not just the changed
  // fields. The row is found by the key's old value, which the OLD_ prefix asks for.
  for (const char* c : kColunasPreCadastro) sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
  updPreCadastro.modifySql().setText(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE_PRE_CADASTRO SET ") + sets.join(QStringLiteral(", ")) +
                                     QStringLiteral(" WHERE ID_ENTIDADE_PRE_CADASTRO = :OLD_ID_ENTIDADE_PRE_CADASTRO"));

  btnLocaliza = new TSpeedButton(this, ToolBar1, QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"));
  btnEfetivar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnEfetivar"), QStringLiteral("&Efetivar"));
  btnCancelar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
  for (TSpeedButton* b : {btnLocaliza, btnEfetivar, btnCancelar}) ToolBar1->addControl(b);
  btnLocaliza->OnClick = [this](TComponent* s) { btnLocalizaClick(s); };
  btnEfetivar->OnClick = [this](TComponent* s) { btnEfetivarClick(s); };
  btnCancelar->OnClick = [this](TComponent* s) { btnCancelarClick(s); };

  auto* layout = new QVBoxLayout(ClientArea);
  auto* filtro = new QHBoxLayout;
  auto* lblCampo = new TLabel(this, ClientArea, QStringLiteral("lblCampo"), QStringLiteral("&Campo"));
  filtro->addWidget(lblCampo);
  cbCampo = new TComboBox(this, ClientArea, QStringLiteral("cbCampo"));
  lblCampo->setBuddy(cbCampo);
  filtro->addWidget(cbCampo);
  auto* lblOperador = new TLabel(this, ClientArea, QStringLiteral("lblOperador"), QStringLiteral("&Operador"));
  filtro->addWidget(lblOperador);
  cbOperador = new TComboBox(this, ClientArea, QStringLiteral("cbOperador"));
  lblOperador->setBuddy(cbOperador);
  QStringList operadores;
  for (const char* o : kOperadores) operadores << QLatin1String(o);
  cbOperador->setItems(operadores);
  filtro->addWidget(cbOperador);
  auto* lblConteudo = new TLabel(this, ClientArea, QStringLiteral("lblConteudo"), QStringLiteral("Co&nteúdo"));
  filtro->addWidget(lblConteudo);
  edtConteudo = new TEdit(this, ClientArea, QStringLiteral("edtConteudo"));
  lblConteudo->setBuddy(edtConteudo);
  edtConteudo->OnKeyPress = [](TComponent*, QChar& k) { k = k.toUpper(); };
  filtro->addWidget(edtConteudo, 1);
  layout->addLayout(filtro);
  grdPreCadastro = new TDBGrid(this, ClientArea, QStringLiteral("grdPreCadastro"));
  grdPreCadastro->setDataSource(&dsPreCadastro);
  grdPreCadastro->ReadOnly = true;
  grdPreCadastro->setColumns({{QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QStringLiteral("Pré Cadastro"), 80},
                              {QStringLiteral("ID_ENTIDADE"), QStringLiteral("Entidade"), 70},
                              {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 220},
                              {QStringLiteral("FANTASIA"), QStringLiteral("Nome Fantasia"), 160},
                              {QStringLiteral("CPF_CNPJ_FORMATADO"), QStringLiteral("CPF/CNPJ"), 130},
                              {QStringLiteral("RG_INSCRICAO"), QStringLiteral("Inscrição Estadual"), 110},
                              {QStringLiteral("DESCRICAO_REPRESENTANTE"), QStringLiteral("Agente"), 160},
                              {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Pré Cad."), 100},
                              {QStringLiteral("USUARIO_CRIACAO_EFETIVA"), QStringLiteral("Usuário Criação"), 100},
                              {QStringLiteral("DATA_EFETIVACAO"), QStringLiteral("Data Efetivação"), 100},
                              {QStringLiteral("DATA_CANCELAMENTO"), QStringLiteral("Data Cancelamento"), 100}});
  layout->addWidget(grdPreCadastro, 1);
  // The text without criterion or order, from which btnLocalizaClick starts.
  sqlInicial_ = qryPreCadastro.sql().text();
}

// Members are destroyed before the base class destructor runs, so waiting for that one would leave
// the grid pointing at a data source and a query that are already gone.
TF_ConsultaPreCadastroEntidade::~TF_ConsultaPreCadastroEntidade() {
  // The grid, bound to the query, goes first.
  destroyComponents();
}

void TF_ConsultaPreCadastroEntidade::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  QStringList campos;
  // The captions come from the grid itself, so a column added there can be searched with no change
  // here. Index 1 is then "Entidade" and operator 0 is "Contendo".
  for (int i = 0; i < grdPreCadastro->columnCount(); ++i) campos << grdPreCadastro->Columns[size_t(i)].Title;
  cbCampo->setItems(campos);
  cbCampo->setItemIndex(1);
  cbOperador->setItemIndex(0);
  sqlInicial_ = qryPreCadastro.sql().text();
  // The list opens with every visible pending row.
  btnLocalizaClick(btnLocaliza);
}

void TF_ConsultaPreCadastroEntidade::btnLocalizaClick(TComponent*) {
  // The column comes only from the grid's own list; the content is bound, never pasted.
  QString campo;
  // Turns the chosen caption back into its field name, "Razão Social" into RAZAO_SOCIAL. Without a
  // match campo stays empty and the search runs without a criterion. Captions must differ from one
  // another, since the last match wins.
  for (int i = 0; i < grdPreCadastro->columnCount(); ++i)
    if (grdPreCadastro->Columns[size_t(i)].Title == cbCampo->Text())
      campo = grdPreCadastro->Columns[size_t(i)].FieldName;
  // A content of blanks only means no criterion; any other goes as typed, in upper case.
  const QString conteudo = edtConteudo->Text().toUpper();
  // Starting again from the base text drops the WHERE and ORDER BY of the search before.
  QString sql = sqlInicial_;
  QString valor;
  const bool filtra = !conteudo.trimmed().isEmpty() && !campo.isEmpty();
  // Typing "silva" for "Razão Social" with "Contendo" gives UPPER ("RAZAO_SOCIAL") LIKE :CONTEUDO
  // with the value %SILVA%; "Iniciado" would bind SILVA% and "Finalizado" %SILVA.
  if (filtra) {
    const QString operador = cbOperador->Text();
    QString comparacao;
    if (operador == QLatin1String("Contendo")) {
      comparacao = QStringLiteral("LIKE :CONTEUDO");
      valor = u'%' + conteudo + u'%';
    } else if (operador == QLatin1String("Iniciado")) {
      comparacao = QStringLiteral("LIKE :CONTEUDO");
      valor = conteudo + u'%';
    } else if (operador == QLatin1String("Finalizado")) {
      comparacao = QStringLiteral("LIKE :CONTEUDO");
      valor = u'%' + conteudo;
    } else {
      // The operator becomes part of the statement's text, so it is checked against this list; a
      // text outside it counts as "=".
      const QStringList validos = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                                   QStringLiteral(">="), QStringLiteral("<>")};
      comparacao = (validos.contains(operador) ? operador : QStringLiteral("=")) + QStringLiteral(" :CONTEUDO");
      valor = conteudo;
    }
    // The value is already in upper case, so UPPER on the column makes the comparison ignore case.
    // The quotes ask for the exact column name as TMP exposes it.
    sql += QStringLiteral(" WHERE UPPER (\"") + campo + QStringLiteral("\") ") + comparacao;
  }
  sql += QStringLiteral(" ORDER BY TMP.ID_ENTIDADE_PRE_CADASTRO ");
  qryPreCadastro.close();
  qryPreCadastro.sql().setText(sql);
  // The parameter exists only when the WHERE above was appended.
  if (filtra)
    qryPreCadastro.paramByName(QStringLiteral("CONTEUDO")).setValue(valor);
  qryPreCadastro.open();
}

// Acts on the current row in three steps: the package makes the entity, its key is read back, and
// the master editor opens on it. An error in one of them ends in a single message, and the list is
// searched again either way.
void TF_ConsultaPreCadastroEntidade::btnEfetivarClick(TComponent*) {
  if (!qryPreCadastro.isActive() || qryPreCadastro.isEmpty())
    return;
  // Taken once at the start, so the package call and the reading of the new entity work on the
  // same row.
  const QVariant pre = qryPreCadastro.fieldByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).value();
  try {
    Query bloco(&DataModule_Library->Database1);
    // The block commits before the editor opens, so closing the editor without saving does not
    // take the new entity back.
    bloco.sql().setText(QStringLiteral(
        "BEGIN ZORDA_VEN.PKG_ENTIDADE.efetivar_pre_cadastro_cliente(:ID_ENTIDADE_PRE_CADASTRO); COMMIT; END;"));
    bloco.paramByName(QStringLiteral("ID_ENTIDADE_PRE_CADASTRO")).setValue(pre);
    bloco.execSql();
    // The list's row was fetched before the package ran, so ID_ENTIDADE is read from the table by
    // the pre-registration's key.
    const QVariant entidade = RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE_PRE_CADASTRO"), QStringLiteral("ID_ENTIDADE"),
                                           QStringLiteral("ID_ENTIDADE_PRE_CADASTRO"), QString(), pre);
    auto* editor = zorda::ui::create<TF_Entidade2_Detalhe>(this);
    F_Entidade2_Detalhe = editor;
    try {
      editor->PreparaDetalhe(entidade.toDouble(), false);
      editor->situacao = QStringLiteral("A");
      editor->ShowModal();
    } catch (...) {
      // The global is cleared only while it still points at this editor, as another one may have
      // taken its place. It is cleared before Free so that it doesn't keep the address of a freed
      // form.
      if (F_Entidade2_Detalhe.get() == editor)
        F_Entidade2_Detalhe = nullptr;
      editor->Free();
      // Caught again by the outer handlers, so a failure inside the editor is reported with the
      // same heading.
      throw;
    }
    if (F_Entidade2_Detalhe.get() == editor)
      F_Entidade2_Detalhe = nullptr;
    editor->Free();
  } catch (const zorda::ui::EAbort&) {
    // An abort is a silent stop: it goes on to the caller with no message, and the refresh below
    // is skipped.
    throw;
  } catch (const std::exception& e) {
    MessageDlg(kFalhaEfetivar + exceptionText(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
  btnLocaliza->Click();
}

// The row is put in edit before the reason is asked, and both ways out of the dialog settle that
// edit: OK posts it, another result cancels it. The reason's length was already checked by the
// dialog, so its text is stored here as it is.
void TF_ConsultaPreCadastroEntidade::btnCancelarClick(TComponent*) {
  if (!btnCancelar->isEnabled() || !qryPreCadastro.isActive() || qryPreCadastro.isEmpty())
    return;
  auto* motivo = zorda::ui::create<TF_PreCadastroEntidadeMotivoCancelamento>(this);
  try {
    if (qryPreCadastro.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("P")) {
      MessageDlg(QStringLiteral("ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação Pendente. Por "
                                "favor verifique."),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    } else {
      qryPreCadastro.edit();
      if (motivo->ShowModal() == mrOk) {
        qryPreCadastro.fieldByName(QStringLiteral("MOTIVO_CANCELAMENTO")).setValue(motivo->memMotivo->Text());
        qryPreCadastro.fieldByName(QStringLiteral("DATA_CANCELAMENTO")).setValue(RetornaDataServidor());
        qryPreCadastro.fieldByName(QStringLiteral("SITUACAO")).setValue(QStringLiteral("C"));
        qryPreCadastro.post();
        // post leaves the change in the cache; applyUpdates writes it to the database and
        // commitUpdates then clears the cache, so the order matters.
        qryPreCadastro.applyUpdates();
        qryPreCadastro.commitUpdates();
      } else {
        qryPreCadastro.cancel();
      }
    }
  } catch (...) {
    // A row left in edit would carry its half-filled values on. After a successful post the state
    // is no longer Edit and there is nothing to cancel.
    if (qryPreCadastro.state() == zorda::data::DataSetState::Edit)
      qryPreCadastro.cancel();
    motivo->Free();
    throw;
  }
  motivo->Free();
  // Reopens the list, where the cancelled row, now 'C', no longer meets SITUACAO = 'P'.
  btnLocaliza->Click();
}

namespace {

// The queue as the entity list's "&Pré Cadastros" opens it.
const ScreenRegistration registro({QStringLiteral("TF_ConsultaPreCadastroEntidade"), {}, {}, [](const QStringList&) {
                                     auto* f = zorda::ui::create<TF_ConsultaPreCadastroEntidade>(TApplication::current());
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::entities
