/*
 * Three editor forms bind their controls to a data source that belongs to the caller, so what is
 * typed goes into the current row of that data set and the forms hold no copy of it. In the first
 * two, a code is either typed or picked through F3 or the "..." button. A picked code is written
 * to the row, and the click handler then calls the field's exit handler itself, so both routes end
 * in the same lookup through valor(). The third form only lays out its fields and needs no lookup.
 */
#include "entities/customer/U_Entidade2_Cliente_Credito_Editores.h"
#include "entities/customer/U_Simulador_Credito.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

// Accented literals must pass through here as UTF-8; QLatin1String would turn each accented letter
// into two wrong ones.
QString t(const char* s) { return QString::fromUtf8(s); }

TDBEdit* edit(TComponent* dono, QWidget* pai, zorda::data::DataSource* fonte, const char* nome, const char* campo) {
  auto* e = new TDBEdit(dono, pai, QLatin1String(nome));
  e->setDataSource(fonte);
  e->setDataField(QLatin1String(campo));
  return e;
}

// A null data set counts as not being edited, so callers can use this as their only guard before
// writing a field.
bool emEdicao(const DataSet* q) { return q && (q->state() == DataSetState::Edit || q->state() == DataSetState::Insert); }

// Returns the first column of the first row, or an invalid QVariant when no row matches. Each name
// in params must match a placeholder in sql, without the colon.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

}  // namespace

// ------------------------------------------------------------------ the request

TF_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(TComponent* owner, zorda::data::DataSource* fonte)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Solicitacao_Credito")), fonte_(fonte) {
  setCaption(t("Solicitação de Crédito"));
  resize(520, 300);
  auto* g = new QGridLayout(ClientArea);
  edtValor = edit(this, ClientArea, fonte, "edtValor", "VALOR_SOLICITADO");
  edtSituacao = edit(this, ClientArea, fonte, "edtSituacao", "CODIGO_SITUACAO");
  sbPesquisaSituacao = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaSituacao"), QStringLiteral("..."));
  lblSituacao = new TLabel(this, ClientArea, QStringLiteral("lblSituacao"), QString());
  mmObservacao = new TDBMemo(this, ClientArea, QStringLiteral("mmObservacao"));
  mmObservacao->setDataSource(fonte);
  mmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
  b_simulador = new TButton(this, ClientArea, QStringLiteral("b_simulador"), QStringLiteral("Simulador"));
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Valor")), 0, 0);
  g->addWidget(edtValor, 0, 1);
  g->addWidget(b_simulador, 0, 2);
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Situação Solicitada")), 1, 0);
  g->addWidget(edtSituacao, 1, 1);
  g->addWidget(sbPesquisaSituacao, 1, 2);
  g->addWidget(lblSituacao, 1, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Observação")), 2, 0);
  g->addWidget(mmObservacao, 2, 1, 1, 3);
  FirstTabField = mmObservacao;
  edtSituacao->OnExit = [this](TComponent* s) { edtSituacaoExit(s); };
  // FormShow disables the search button on an existing request, and F3 respects that by testing
  // the button first. Setting Key to 0 marks the keystroke as consumed.
  edtSituacao->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3 && sbPesquisaSituacao->isEnabled()) {
      Key = 0;
      sbPesquisaSituacao->Click();
    }
  };
  sbPesquisaSituacao->OnClick = [this](TComponent* s) { sbPesquisaSituacaoClick(s); };
  b_simulador->OnClick = [this](TComponent* s) { b_simuladorClick(s); };
}

void TF_Entidade2_Cliente_Solicitacao_Credito::FormShow(TComponent* Sender) {
  // The memo is the one entry field that stays enabled for new and existing requests alike, so it
  // can take the focus in both cases.
  FirstTabField = mmObservacao;
  TF_DetailGrid2::FormShow(Sender);
  // Only a row in Insert state counts as new. An existing request that is being edited, or a
  // source without a data set, leaves the amount, the situation and its search button disabled.
  const bool novo = fonte_->dataSet() && fonte_->dataSet()->state() == DataSetState::Insert;
  for (QWidget* w : std::initializer_list<QWidget*>{edtValor, edtSituacao, sbPesquisaSituacao})
    w->setEnabled(novo);
  if (novo)
    TCampoCodigo::Foca(edtSituacao);
  b_simulador->setVisible(RetornaRamoAtividade(RetornaEmpresa().toDouble()) == QLatin1String("AGRI"));
  lblSituacao->setCaption(QString());
  // The label is not bound to the data set, so the description of an already stored code has to be
  // looked up here.
  if (!edtSituacao->text().trimmed().isEmpty())
    edtSituacaoExit(edtSituacao);
}

// The label is cleared first, so a blank code leaves it empty. An unknown code does too, because
// valor() then returns an invalid QVariant whose text is empty.
void TF_Entidade2_Cliente_Solicitacao_Credito::edtSituacaoExit(TComponent*) {
  lblSituacao->setCaption(QString());
  const QString codigo = edtSituacao->text().trimmed();
  if (codigo.isEmpty())
    return;
  lblSituacao->setCaption(
      valor(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO FROM ZORDA_FIN.SITUACAO_CLIENTE WHERE CODIGO_SITUACAO = :CODIGO"), {{"CODIGO", codigo}})
          .toString());
}

void TF_Entidade2_Cliente_Solicitacao_Credito::sbPesquisaSituacaoClick(TComponent*) {
  const QVariant v = F_PesquisaGlobal2->Open(
      t("SELECT /*PRG#4358*/ CODIGO_SITUACAO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.SITUACAO_CLIENTE"), 1, 2, 3, pgWordSearch);
  // Without a picked code, the row and the label stay as they were.
  if (!v.isValid() || v.isNull())
    return;
  // The code goes into the data set before the exit handler runs, since that handler reads it back
  // from the bound edit.
  TCampoCodigo::Escreve(*fonte_->dataSet(), QStringLiteral("CODIGO_SITUACAO"), v);
  edtSituacaoExit(edtSituacao);
}

void TF_Entidade2_Cliente_Solicitacao_Credito::b_simuladorClick(TComponent*) {
  ExecutaOnExit();
  DataSet* d = fonte_->dataSet();
  auto* s = zorda::ui::create<TF_Simulador_Credito>(this);
  // Frees the simulator on every way out of the method, including an exception thrown while it is
  // open.
  struct Libera {
    TF_Simulador_Credito* s;
    ~Libera() { s->Free(); }
  } libera{s};
  s->valor = d->fieldByName(QStringLiteral("VALOR_SOLICITADO")).asFloat();
  // The value comes back only into a request whose value may still be typed.
  const auto aceita = [&] { return emEdicao(d) && edtValor->isEnabled(); };
  // The simulator can still be opened on an existing request, but its OK button is then disabled
  // and the amount serves only as a starting figure.
  s->B_OK->setEnabled(aceita());
  s->ShowModal();
  // The condition is evaluated again after the dialog closes. The value returned by ShowModal is
  // not consulted; what is written back is whatever s->valor holds by then.
  if (aceita())
    d->fieldByName(QStringLiteral("VALOR_SOLICITADO")).setValue(s->valor);
}

// ------------------------------------------------------------------ the document

TF_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(TComponent* owner, zorda::data::DataSource* fonte,
                                                                               std::function<QVariant()> TipoCadastro,
                                                                               std::function<QVariant()> Cliente)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Documento_Credito")),
      fonte_(fonte),
      tipoCadastro_(std::move(TipoCadastro)),
      cliente_(std::move(Cliente)) {
  setCaption(t("Cliente - Documento Crédito"));
  resize(520, 160);
  auto* g = new QGridLayout(ClientArea);
  edtDocumento = edit(this, ClientArea, fonte, "edtDocumento", "ID_TIPO_CADASTRO_DOCUMENTO");
  b_documento = new TSpeedButton(this, ClientArea, QStringLiteral("b_documento"), QStringLiteral("..."));
  txtDocumento = edit(this, ClientArea, fonte, "txtDocumento", "DESCRICAO");
  // The description is filled in by edtDocumentoExit, so the user can neither type in this box nor
  // stop on it.
  txtDocumento->setReadOnly(true);
  txtDocumento->setFocusPolicy(Qt::NoFocus);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Documento")), 0, 0);
  g->addWidget(edtDocumento, 0, 1);
  g->addWidget(b_documento, 0, 2);
  g->addWidget(txtDocumento, 0, 3);
  g->setRowStretch(1, 1);
  FirstTabField = edtDocumento;
  edtDocumento->OnExit = [this](TComponent* s) { edtDocumentoExit(s); };
  edtDocumento->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3) {
      Key = 0;
      b_documento->Click();
    }
  };
  b_documento->OnClick = [this](TComponent* s) { b_documentoClick(s); };
}

void TF_Entidade2_Cliente_Documento_Credito::FormShow(TComponent* Sender) {
  FirstTabField = edtDocumento;
  TF_DetailGrid2::FormShow(Sender);
  // Done after the base FormShow, so nothing it does to the button can bring it back.
  B_Novo->setVisible(false);
  B_Novo->setEnabled(false);
}

void TF_Entidade2_Cliente_Documento_Credito::b_documentoClick(TComponent*) {
  // F_PesquisaGlobal is shared, so its query is closed and its text, parameters and options are
  // set again on each search. The NOT EXISTS part hides documents this customer already has. The
  // wordsearch parameter is not set here; WordSearch leaves it to the search form.
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(t(
      "SELECT /*PRG#4358*/ T.DESCRICAO \"Descrição\", T.ID_TIPO_CADASTRO_DOCUMENTO \"Código\" FROM ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO T"
      " WHERE T.ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO AND T.DESCRICAO LIKE :wordsearch AND NOT EXISTS (SELECT 1"
      " FROM ZORDA_FIN.CLIENTE_DOCUMENTOS D WHERE D.CODIGO_CLIENTE = :CLIENTE AND D.ID_TIPO_CADASTRO_DOCUMENTO = T.ID_TIPO_CADASTRO_DOCUMENTO)"
      " ORDER BY T.ID_TIPO_CADASTRO_DOCUMENTO"));
  // Both values come from callbacks asked at the moment of the search, so a type or customer
  // changed since the editor was built is respected.
  F_PesquisaGlobal->Query.paramByName(QStringLiteral("ID_TIPO_CADASTRO")).setValue(tipoCadastro_());
  F_PesquisaGlobal->Query.paramByName(QStringLiteral("CLIENTE")).setValue(cliente_());
  // Column 2 is the code, which is the value stored; column 1 is only the description shown to the
  // user.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(*fonte_->dataSet(), QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO"), v);
  edtDocumentoExit(edtDocumento);
}

void TF_Entidade2_Cliente_Documento_Credito::edtDocumentoExit(TComponent*) {
  // Pushes the typed text into the field first, because the code is read from the data set and not
  // from the control.
  edtDocumento->UpdateRecord();
  DataSet& d = *fonte_->dataSet();
  bool ok = false;
  // Blank or non-numeric text leaves ok false, so no query is run and the entry is refused like an
  // unknown code. For example, " 12 " is looked up as 12, while "12a" is rejected.
  const qlonglong documento = d.fieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).asString().trimmed().toLongLong(&ok);
  const QVariant descricao =
      ok ? valor(QStringLiteral("SELECT /*PRG#4358*/ Descricao FROM ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO WHERE ID_TIPO_CADASTRO = :TIPO"
                                " AND ID_TIPO_CADASTRO_DOCUMENTO = :DOCUMENTO"),
                 {{"TIPO", tipoCadastro_().toLongLong()}, {"DOCUMENTO", documento}})
         : QVariant();
  // isNull() is true for an invalid QVariant as well, so this covers a bad number, a document of
  // another registration type and an empty description. Abort() leaves the handler before
  // DESCRICAO is touched.
  if (descricao.isNull()) {
    MessageDlg(t("Este documento não pertence ao tipo de cadastro informado no cliente !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    TCampoCodigo::Foca(edtDocumento);
    Abort();
  }
  // Leaving the field while merely viewing a row must not write to it.
  if (emEdicao(&d))
    d.fieldByName(QStringLiteral("DESCRICAO")).setValue(descricao);
}

// The due date is worked out only when the row is first inserted, so later edits keep it. With a
// PRAZO_ENTREGA of 30 and a server date of 10 May, DATA_VENCIMENTO becomes 9 June. It is set
// before the base Grava so that it is saved with the row. If the document type is not found, the
// date is left alone.
void TF_Entidade2_Cliente_Documento_Credito::Grava() {
  DataSet& d = *fonte_->dataSet();
  if (d.state() == DataSetState::Insert) {
    const QVariant prazo = valor(QStringLiteral("SELECT /*PRG#4358*/ PRAZO_ENTREGA FROM ZORDA_FIN.TIPO_CADASTRO_DOCUMENTO"
                                                " WHERE ID_TIPO_CADASTRO_DOCUMENTO = :DOCUMENTO"),
                                 {{"DOCUMENTO", d.fieldByName(QStringLiteral("ID_TIPO_CADASTRO_DOCUMENTO")).value()}});
    if (prazo.isValid())
      d.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(RetornaDataServidor().addDays(prazo.toLongLong()));
  }
  TF_DetailGrid2::Grava();
}

// ------------------------------------------------------------------ the certificate

TF_Entidade2_Cliente_CND::TF_Entidade2_Cliente_CND(TComponent* owner, zorda::data::DataSource* fonte)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Cliente_CND")) {
  setCaption(t("Certidão de Negatividade de Débitos"));
  resize(460, 200);
  auto* g = new QGridLayout(ClientArea);
  edtCodigo = edit(this, ClientArea, fonte, "edtCodigo", "ID_CLIENTE_CND");
  edtCodigo->setReadOnly(true);
  edtCodigo->setFocusPolicy(Qt::NoFocus);
  // Despite its name, this edit holds the certificate's NUMERO.
  edtNome = edit(this, ClientArea, fonte, "edtNome", "NUMERO");
  edtProtocolo = edit(this, ClientArea, fonte, "edtProtocolo", "PROTOCOLO");
  edtDataValidade = edit(this, ClientArea, fonte, "edtDataValidade", "DATA_VALIDADE");
  int l = 0;
  for (auto [rotulo, e] : {std::pair<const char*, TDBEdit*>{"Código", edtCodigo}, {"Número", edtNome}, {"Protocolo", edtProtocolo},
                           {"Data Validade", edtDataValidade}}) {
    g->addWidget(new TLabel(this, ClientArea, QString(), t(rotulo)), l, 0);
    g->addWidget(e, l++, 1);
  }
  // After the four rows l is 4, so the empty row below them takes the spare height and the fields
  // stay together at the top.
  g->setRowStretch(l, 1);
  FirstTabField = edtNome;
}

void TF_Entidade2_Cliente_CND::FormShow(TComponent* Sender) {
  FirstTabField = edtNome;
  TF_DetailGrid5::FormShow(Sender);
}

}  // namespace zorda::entities
