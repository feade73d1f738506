/*
 * Lists a customer's attachments and edits one at a time in a detail form that works on the list's
 * own MainTable. The file itself takes another path than the row: btnAnexarClick stores its bytes
 * and name with a separate UPDATE, and btnAbrirClick fetches them by key, while UPD_MainTable
 * writes only the key, the customer and the comment. The row therefore has to be in the database
 * before its file, and the detail form reopens the table on closing so that the list shows what
 * was written beside it.
 */
#include "entities/customer/U_Entidade2_Cliente_Anexo.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
const char* const kFiltro = "|*.txt||*.pdf||*.doc||*.xls";
}  // namespace

TF_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(TComponent* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_Entidade2_Cliente_Anexo")) {
  setCaption(QStringLiteral("Anexos"));
  resize(640, 400);
  auto* v = new QVBoxLayout(ClientArea);
  dbgAnexo = new TDBGrid(this, ClientArea, QStringLiteral("dbgAnexo"));
  dbgAnexo->setColumns({readOnlyColumn("DATA", "Data", 120), readOnlyColumn("USUARIO", "Usuário", 100),
                        readOnlyColumn("NOME_ANEXO", "Anexo", 200), readOnlyColumn("OBSERVACAO", "Comentário", 260)});
  dbgAnexo->setDataSource(&DS_MainTable);
  dbgAnexo->ReadOnly = true;
  v->addWidget(dbgAnexo);
  Grid = dbgAnexo;
  btnAbrir = new TSpeedButton(this, ClientArea, QStringLiteral("btnAbrir"), QStringLiteral("&Abrir"));
  v->addWidget(btnAbrir);
  B_Filtro->setVisible(false);
  B_Print->setVisible(false);
  MainTable->sql().setText(QStringLiteral("SELECT /*PRG#4358*/ A.* FROM ZORDA_FIN.ANEXO_CLIENTE A WHERE A.CODIGO_CLIENTE = :CODIGO_CLIENTE"
                                          " ORDER BY A.ID_ANEXO"));
  // ID_ANEXO_CLIENTE carries the same key for the other readers of the table.
  UPD_MainTable.insertSql().setText(QStringLiteral("INSERT /*PRG#4358*/ INTO ZORDA_FIN.ANEXO_CLIENTE (ID_ANEXO, ID_ANEXO_CLIENTE,"
                                                   " CODIGO_CLIENTE, OBSERVACAO) VALUES (:ID_ANEXO, :ID_ANEXO, :CODIGO_CLIENTE, :OBSERVACAO)"));
  // ANEXO and NOME_ANEXO are left out on purpose of the columns set here: saving a comment must
  // not touch the file btnAnexarClick has stored.
  UPD_MainTable.modifySql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.ANEXO_CLIENTE SET ID_ANEXO = :ID_ANEXO,"
                                                   " CODIGO_CLIENTE = :CODIGO_CLIENTE, OBSERVACAO = :OBSERVACAO WHERE ID_ANEXO = :OLD_ID_ANEXO"));
  UPD_MainTable.deleteSql().setText(QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :OLD_ID_ANEXO"));
  MainTable->afterInsert = [this](DataSet& ds) {
    // The key is drawn when the row is inserted, not when it is posted, so it is known for the
    // file's UPDATE. A cancelled insert leaves a gap in the numbers.
    ds.fieldByName(QStringLiteral("ID_ANEXO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_ANEXO_CLIENTE")));
    // Read from the member at each insert, so a customer set after construction is the one that
    // counts.
    ds.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(CodigoCliente);
  };
  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  dbgAnexo->OnDblClick = [this](TComponent* s) { B_AlteraClick(s); };
  btnAbrir->OnClick = [this](TComponent* s) { btnAbrirClick(s); };
  // Another owner is allowed; CodigoCliente then stays empty until the caller sets it, which must
  // happen before the form is shown.
  if (auto* f = dynamic_cast<TF_Entidade2_Cliente*>(owner))
    CodigoCliente = f->qryCliente.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
}

void TF_Entidade2_Cliente_Anexo::FormShow(TComponent* Sender) {
  // Bound before the base class's FormShow, so that whatever it reads is already this customer's.
  MainTable->paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(CodigoCliente);
  TF_EntryGrid5::FormShow(Sender);
}

// 0 inserts, 1 alters and any other value deletes; altering and deleting do nothing on an empty
// list. Each call creates its own detail form and frees it on both ways out.
void TF_Entidade2_Cliente_Anexo::editor(int acao) {
  auto* e = zorda::ui::create<TF_Entidade2_Cliente_Anexo_Detalhe>(this);
  try {
    if (acao == 0)
      e->NovoRegistro(MainTable);
    else if (acao == 1) {
      if (!MainTable->isEmpty())
        e->AlteraRegistro(MainTable);
    } else if (!MainTable->isEmpty()) {
      e->ExcluiRegistro(MainTable);
      B_Localiza->Click();
    }
  } catch (...) {
    // Frees the detail form before passing the exception on, so that an Abort or a database error
    // doesn't leave it behind.
    e->Free();
    B_Localiza->Click();
    throw;
  }
  e->Free();
  B_Localiza->Click();
}

void TF_Entidade2_Cliente_Anexo::B_NovoClick(TComponent*) { editor(0); }
void TF_Entidade2_Cliente_Anexo::B_AlteraClick(TComponent*) { editor(1); }
void TF_Entidade2_Cliente_Anexo::B_ExcluiClick(TComponent*) { editor(2); }

void TF_Entidade2_Cliente_Anexo::btnAbrirClick(TComponent*) {
  if (!MainTable->isActive() || MainTable->isEmpty())
    return;
  Query a(&DataModule_Library->Database1);
  // Fetched again by key at the click, so the file opened is the one stored now and not what the
  // list read earlier.
  a.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ NOME_ANEXO, ANEXO FROM ZORDA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :ID_ANEXO"));
  a.paramByName(QStringLiteral("ID_ANEXO")).setValue(MainTable->fieldByName(QStringLiteral("ID_ANEXO")).value());
  a.open();
  // The row may have been deleted elsewhere since the list was read; nothing is opened then.
  if (a.isEmpty())
    return;
  // Written under its cleaned name into the private temporary folder and opened, never run.
  AbreArquivoGuardado(a.fieldByName(QStringLiteral("NOME_ANEXO")).asString(), a.fieldByName(QStringLiteral("ANEXO")).value().toByteArray());
}

TF_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Cliente_Anexo_Detalhe")) {
  setCaption(QStringLiteral("Detalhe Anexo"));
  resize(520, 260);
  // Shares the list's data source, so both forms stand on the same row; the owner must be the list
  // form.
  auto* ds = &static_cast<TF_Entidade2_Cliente_Anexo*>(owner)->DS_MainTable;
  auto* g = new QGridLayout(ClientArea);
  edtArquivo = new TDBEdit(this, ClientArea, QStringLiteral("edtArquivo"));
  edtArquivo->setDataSource(ds);
  edtArquivo->setDataField(QStringLiteral("NOME_ANEXO"));
  // The name comes from the chosen file in btnAnexarClick and isn't typed.
  edtArquivo->setReadOnly(true);
  edtArquivo->setFocusPolicy(Qt::NoFocus);
  btnAnexar = new TSpeedButton(this, ClientArea, QStringLiteral("btnAnexar"), QStringLiteral("&Anexar Arquivo"));
  mmComentario = new TDBMemo(this, ClientArea, QStringLiteral("mmComentario"));
  mmComentario->setDataSource(ds);
  mmComentario->setDataField(QStringLiteral("OBSERVACAO"));
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Anexo")), 0, 0);
  g->addWidget(edtArquivo, 0, 1);
  g->addWidget(btnAnexar, 0, 2);
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Comentário")), 1, 0);
  g->addWidget(mmComentario, 1, 1, 1, 2);
  FirstTabField = mmComentario;
  btnAnexar->OnClick = [this](TComponent* s) { btnAnexarClick(s); };
}

void TF_Entidade2_Cliente_Anexo_Detalhe::btnAnexarClick(TComponent*) {
  // A new row exists in the database before its file is written.
  Grava();
  FileDialogRequest pedido;
  pedido.filter = QLatin1String(kFiltro);
  QStringList escolhidos;
  QString nome;
  if (MessageService::instance().fileDialog(pedido, escolhidos) && !escolhidos.isEmpty()) {
    // Only the first chosen file is used, as a row holds one attachment.
    QFile f(escolhidos.first());
    // Raised before the UPDATE, so a file that can't be read leaves the stored one as it was.
    if (!f.open(QIODevice::ReadOnly))
      throw zorda::ui::Error(QStringLiteral("Não foi possível ler o arquivo ") + f.fileName() + QStringLiteral(": ") + f.errorString());
    // Only the name with its extension is stored, without the folder of the user's machine.
    nome = QFileInfo(f.fileName()).fileName();
    Query u(&DataModule_Library->Database1);
    // Bytes and name go in one statement, so the stored name always belongs to the stored content.
    // It finds its row by key, which is why Grava ran first.
    u.sql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.ANEXO_CLIENTE SET ANEXO = :ANEXO, NOME_ANEXO = :NOME_ANEXO"
                                   " WHERE ID_ANEXO = :ID_ANEXO"));
    // The whole file is read into memory before it is sent.
    u.paramByName(QStringLiteral("ANEXO")).setValue(f.readAll());
    u.paramByName(QStringLiteral("NOME_ANEXO")).setValue(nome);
    u.paramByName(QStringLiteral("ID_ANEXO")).setValue(MainTable->fieldByName(QStringLiteral("ID_ANEXO")).value());
    u.execSql();
  }
  // The row may be back in Browse after Grava, and a field can't be set there.
  if (MainTable->state() == DataSetState::Browse)
    MainTable->edit();
  // Serves the display in edtArquivo; UPD_MainTable's statements don't carry this column.
  MainTable->fieldByName(QStringLiteral("NOME_ANEXO")).setValue(nome);
}

void TF_Entidade2_Cliente_Anexo_Detalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  // caNone means the form stays open, so the row being edited must not be closed under it.
  if (Action == TCloseAction::caNone)
    return;
  // The file's name was written outside this dataset, and reopening it brings the stored values
  // into the list.
  MainTable->close();
  MainTable->open();
}

}  // namespace zorda::entities
