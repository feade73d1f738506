/*
 * Edits one product line of a customer together with the SIF codes barred for it, which are rows
 * of a second query shown in a grid. The line lives in the list query passed to Prepara and is
 * checked against ZORDA_VEN.LINHA each time one of its two edits is left. The SIF rows hang on the
 * line's ID_LINHA_CLIENTE, so FormShow loads them by that ID and the add and delete buttons first
 * save the line through salvaLinha. SIF changes are applied row by row, apart from the saving of
 * the line. Prepara has to come before the form is shown.
 */
#include "entities/customer/U_Entidade2_ClienteLinha.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
void advertencia(const QString& texto) { MessageBox(texto, t(".:: Advertência ::."), MB_OK | MB_ICONWARNING); }
}  // namespace

TF_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_ClienteLinha")) {
  setCaption(t("Preferências por Linha de Produto"));
  resize(560, 380);
  auto* v = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout();
  v->addLayout(g);
  // Makes an edit bound to dsLista; the data set behind it arrives later, in Prepara.
  const auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&dsLista);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  dbCodigoLinha = edit("dbCodigoLinha", "CODIGO_LINHA");
  psqLinha = new TSpeedButton(this, ClientArea, QStringLiteral("psqLinha"), QStringLiteral("..."));
  txtLinha = edit("txtLinha", "DESCRICAO");
  txtLinha->setReadOnly(true);
  txtLinha->setFocusPolicy(Qt::NoFocus);
  dbLimiteProducao = edit("dbLimiteProducao", "LIMITE_DATA_PRODUCAO");
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Linha")), 0, 0);
  g->addWidget(dbCodigoLinha, 0, 1);
  g->addWidget(psqLinha, 0, 2);
  g->addWidget(txtLinha, 0, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Dias máximo produção aceito")), 1, 0);
  g->addWidget(dbLimiteProducao, 1, 1);
  auto* grupo = new TGroupBox(this, ClientArea, QStringLiteral("gbRestricaoSIF"), t("Restrição SIF"));
  auto* gv = new QVBoxLayout(grupo);
  dbgRestricao = new TDBGrid(this, grupo, QStringLiteral("dbgRestricao"));
  TColumn sif{QStringLiteral("CODIGO_SIF"), t("SIF não Permitido (Lista Negra)"), 200};
  sif.Editable = true;
  sif.DisplayFormat = QStringLiteral("0");
  dbgRestricao->setColumns({sif});
  dbgRestricao->setDataSource(&DS_RestricaoSIFCliente);
  gv->addWidget(dbgRestricao);
  auto* h = new QHBoxLayout();
  b_addRestricao = new TSpeedButton(this, grupo, QStringLiteral("b_addRestricao"), QStringLiteral("&Adiciona"));
  b_ExcluiRestricao = new TSpeedButton(this, grupo, QStringLiteral("b_ExcluiRestricao"), QStringLiteral("&Exclui"));
  h->addWidget(b_addRestricao);
  h->addWidget(b_ExcluiRestricao);
  h->addStretch();
  gv->addLayout(h);
  v->addWidget(grupo, 1);
  FirstTabField = dbCodigoLinha;

  Q_RestricaoSIFCliente.setConnection(&DataModule_Library->Database1);
  Q_RestricaoSIFCliente.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ R.ID_RESTRICAO_SIF_CLIENTE, R.CODIGO_CLIENTE, R.CODIGO_SIF, R.ID_LINHA_CLIENTE"
      " FROM ZORDA_VEN.RESTRICAO_SIF_CLIENTE R WHERE R.ID_LINHA_CLIENTE = :ID_LINHA_CLIENTE ORDER BY R.ID_RESTRICAO_SIF_CLIENTE"));
  // Posted rows stay in the cache until applyUpdates sends them through the statements of
  // UPD_RestricaoSIFCliente.
  Q_RestricaoSIFCliente.setCachedUpdates(true);
  Q_RestricaoSIFCliente.setUpdateObject(&UPD_RestricaoSIFCliente);
  UPD_RestricaoSIFCliente.insertSql().setText(QStringLiteral(
      "INSERT /*PRG#4358*/ INTO ZORDA_VEN.RESTRICAO_SIF_CLIENTE (ID_RESTRICAO_SIF_CLIENTE, CODIGO_CLIENTE, CODIGO_SIF, ID_LINHA_CLIENTE)"
      " VALUES (:ID_RESTRICAO_SIF_CLIENTE, :CODIGO_CLIENTE, :CODIGO_SIF, :ID_LINHA_CLIENTE)"));
  // Only the code can change after the insert; the customer and the line of a restriction stay as
  // afterInsert set them.
  UPD_RestricaoSIFCliente.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG#4358*/ ZORDA_VEN.RESTRICAO_SIF_CLIENTE SET CODIGO_SIF = :CODIGO_SIF"
      " WHERE ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE"));
  UPD_RestricaoSIFCliente.deleteSql().setText(QStringLiteral(
      "DELETE /*PRG#4358*/ FROM ZORDA_VEN.RESTRICAO_SIF_CLIENTE WHERE ID_RESTRICAO_SIF_CLIENTE = :OLD_ID_RESTRICAO_SIF_CLIENTE"));
  // Fills the columns the grid does not show. The ID is drawn from the sequence as soon as the row
  // is started, so a row given up before posting leaves a gap in the numbers. ID_LINHA_CLIENTE is
  // copied from the current line, which is why b_addRestricaoClick saves the line before
  // inserting.
  Q_RestricaoSIFCliente.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(cliente_);
    ds.fieldByName(QStringLiteral("ID_RESTRICAO_SIF_CLIENTE")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_RESTRICAO_SIF_CLIENTE")));
    if (lista_)
      ds.fieldByName(QStringLiteral("ID_LINHA_CLIENTE")).setValue(lista_->fieldByName(QStringLiteral("ID_LINHA_CLIENTE")).value());
  };
  // A code of blanks only counts as missing. Abort() stops the post, so the row does not reach the
  // apply step in afterPost.
  Q_RestricaoSIFCliente.beforePost = [](DataSet& ds) {
    if (ds.fieldByName(QStringLiteral("CODIGO_SIF")).asString().trimmed().isEmpty()) {
      MessageDlg(t("Atenção! É necessário informar o Código SIF."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  };
  // Each posted row is written at once and then settled in the cache, so it does not wait for the
  // line to be saved.
  Q_RestricaoSIFCliente.afterPost = [this](DataSet&) {
    Q_RestricaoSIFCliente.applyUpdates();
    Q_RestricaoSIFCliente.commitUpdates();
  };
  // F3 in either edit acts as a click on the line search button. Setting Key to 0 marks the key as
  // used; with the button disabled the key passes on untouched.
  const auto linhaKey = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3 && psqLinha->isEnabled()) {
      Key = 0;
      psqLinha->Click();
    }
  };
  // Both edits share the exit handler, so leaving the days field also checks the line code again
  // and can send the focus back to it.
  for (TDBEdit* e : {dbCodigoLinha, dbLimiteProducao}) {
    e->OnExit = [this](TComponent* s) { dbCodigoLinhaExit(s); };
    e->OnKeyDown = linhaKey;
  }
  psqLinha->OnClick = [this](TComponent* s) { psqLinhaClick(s); };
  b_addRestricao->OnClick = [this](TComponent* s) { b_addRestricaoClick(s); };
  b_ExcluiRestricao->OnClick = [this](TComponent* s) { b_ExcluiRestricaoClick(s); };
}

// The controls hold pointers to data sources that are members of this form. Destroying them in the
// body removes them while those members still exist; the base destructor would run only after the
// members are gone.
TF_Entidade2_ClienteLinha::~TF_Entidade2_ClienteLinha() { destroyComponents(); }

void TF_Entidade2_ClienteLinha::Prepara(Query* Lista, const QVariant& CodigoCliente) {
  // The list is not copied: it has to stay alive while the form is used, and its current row is
  // the line being edited.
  lista_ = Lista;
  cliente_ = CodigoCliente;
  dsLista.setDataSet(Lista);
}

void TF_Entidade2_ClienteLinha::FormShow(TComponent* Sender) {
  FirstTabField = dbCodigoLinha;
  TF_DetailGrid5::FormShow(Sender);
  // The query is closed, given the ID of the current line and opened again, so a form shown for
  // another line does not keep the earlier rows. Without a list the parameter is null, and since
  // an SQL comparison with NULL matches no row, the grid stays empty.
  Q_RestricaoSIFCliente.close();
  Q_RestricaoSIFCliente.paramByName(QStringLiteral("ID_LINHA_CLIENTE"))
      .setValue(lista_ ? lista_->fieldByName(QStringLiteral("ID_LINHA_CLIENTE")).value() : QVariant());
  Q_RestricaoSIFCliente.open();
}

// True also guarantees that lista_ is not null, which the callers rely on before using it.
bool TF_Entidade2_ClienteLinha::editandoLinha() const {
  return lista_ && (lista_->state() == DataSetState::Edit || lista_->state() == DataSetState::Insert);
}

void TF_Entidade2_ClienteLinha::dbCodigoLinhaExit(TComponent*) {
  if (!editandoLinha())
    return;
  // Moves the text typed in the controls into the fields first, since the checks below read the
  // fields and not the controls.
  dbCodigoLinha->UpdateRecord();
  dbLimiteProducao->UpdateRecord();
  auto& codigo = lista_->fieldByName(QStringLiteral("CODIGO_LINHA"));
  // A blank code is accepted here without a message; the values derived from it are cleared so
  // that they do not describe the previous line.
  if (codigo.asString().trimmed().isEmpty()) {
    lista_->fieldByName(QStringLiteral("DESCRICAO")).clear();
    lista_->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).clear();
    return;
  }
  const QVariant descricao =
      RetornaValor(QStringLiteral("ZORDA_VEN.LINHA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_LINHA"), QString(), codigo.value());
  lista_->fieldByName(QStringLiteral("DESCRICAO")).setValue(descricao.isNull() ? QString() : descricao.toString());
  // The user types CODIGO_LINHA, but LINHA_CLIENTE refers to a line by SEQUENCIAL_LINHA, as the
  // search in psqLinhaClick shows, so the code is translated here.
  const QVariant seq = RetornaValor(QStringLiteral("ZORDA_VEN.LINHA"), QStringLiteral("SEQUENCIAL_LINHA"), QStringLiteral("CODIGO_LINHA"),
                                    QString(), codigo.value());
  if (seq.isValid() && !seq.isNull())
    lista_->fieldByName(QStringLiteral("SEQUENCIAL_LINHA")).setValue(seq);
  // The description doubles as the test of existence: a line whose description is empty is
  // reported like an unknown code. The warning comes first, then the focus returns to the code and
  // Abort() ends the exit.
  if (descricao.isNull() || descricao.toString().isEmpty()) {
    advertencia(t("Linha não cadastrada!"));
    TCampoCodigo::Foca(dbCodigoLinha);
    Abort();
  }
}

void TF_Entidade2_ClienteLinha::psqLinhaClick(TComponent*) {
  TCampoCodigo::Foca(dbCodigoLinha);
  bool ok = false;
  // A customer that is not a number is searched as 0, so " 120 " gives 120 and an empty value
  // gives 0.
  const qlonglong cliente = cliente_.toString().trimmed().toLongLong(&ok);
  const QVariant escolhido = F_PesquisaGlobal5->Open(
      t("SELECT /*PRG#4358*/ L.CODIGO_LINHA \"Linha\", L.DESCRICAO \"Descrição\" FROM ZORDA_VEN.LINHA L WHERE NOT EXISTS (SELECT 1"
        " FROM ZORDA_VEN.LINHA_CLIENTE LC WHERE LC.CODIGO_CLIENTE = :CODIGO_CLIENTE AND LC.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA)"
        " ORDER BY L.CODIGO_LINHA"),
      {{QStringLiteral("CODIGO_CLIENTE"), ok ? cliente : 0}}, 1, 2, 3, pgWordSearch);
  // Closing the search without a choice leaves the row as it was.
  if (!escolhido.isValid() || escolhido.isNull() || !lista_)
    return;
  TCampoCodigo::Escreve(*lista_, QStringLiteral("CODIGO_LINHA"), escolhido.toString());
  // Writing the field from code is not the same as leaving the control, so the exit handler is
  // called by hand to fill in the description and SEQUENCIAL_LINHA.
  dbCodigoLinhaExit(dbCodigoLinha);
}

// The line is written (and committed) before a SIF code refers to it, then edited again.
void TF_Entidade2_ClienteLinha::salvaLinha() {
  if (!editandoLinha())
    return;
  // If Grava throws, the exception also leaves the calling button handler, so no restriction is
  // inserted or deleted for a line that failed to save. The second state check calls edit() only
  // if saving ended the editing.
  Grava();
  if (!editandoLinha())
    lista_->edit();
}

void TF_Entidade2_ClienteLinha::b_addRestricaoClick(TComponent*) {
  if (!b_addRestricao->isEnabled())
    return;
  salvaLinha();
  // Starts the row and lets afterInsert fill its keys; nothing is written until the user enters a
  // code and the row is posted.
  Q_RestricaoSIFCliente.insert();
  TCampoCodigo::Foca(dbgRestricao);
}

void TF_Entidade2_ClienteLinha::b_ExcluiRestricaoClick(TComponent*) {
  if (!b_ExcluiRestricao->isEnabled())
    return;
  // A closed query is treated like an empty one, so the delete below always has a current row.
  if (!Q_RestricaoSIFCliente.isActive() || Q_RestricaoSIFCliente.isEmpty()) {
    advertencia(t("Não existe nenhum registro para ser excluído!"));
    return;
  }
  salvaLinha();
  // No post takes place on a delete, so afterPost does not run and the two update steps are
  // repeated here. The row is removed at once, without a question to the user.
  Q_RestricaoSIFCliente.deleteRecord();
  Q_RestricaoSIFCliente.applyUpdates();
  Q_RestricaoSIFCliente.commitUpdates();
}

}  // namespace zorda::entities
