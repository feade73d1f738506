// The header's "Anexos": the invoice's own attachments, added, changed and deleted through their
// dialog (the file's bytes written by a statement of their own after the row), and those of its
// payable titles, listed only; any of them opened from the private temporary folder.
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

// Sets the content alone, by key, so the row must already be in the table when it runs;
// Q_NotaEntradaAnexosAfterPost applies the row first for that reason.
constexpr const char* kGravaArquivo =
    "UPDATE /*PRG #1754*/ ZORDA_MAT.NOTA_ENTRADA_ANEXOS SET ARQUIVO = :ARQUIVO WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS";
// Returns the same two columns and takes the same :ID as kArquivoTitulo, so abreAnexo can swap one
// for the other without further changes.
constexpr const char* kArquivoNota =
    "SELECT /*PRG #1754*/ NOME_ARQUIVO, ARQUIVO FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID";
constexpr const char* kArquivoTitulo =
    "SELECT /*PRG #1754*/ NOME_ARQUIVO, ARQUIVO FROM ZORDA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID";

}  // namespace

// The buttons are created before the popup menu because the menu items keep pointers to them, and
// the dataset events are connected last, when the buttons and items that habilitaAnexos touches
// exist.
void TF_Nota_Entrada_Detalhe_Novo::montaAnexos() {
  auto* l = new QHBoxLayout(TS_Anexos);
  grdAnexos = new TcxGridDBTableView(this, TS_Anexos, QStringLiteral("grdAnexos"));
  // The grid never edits a row in place; additions, changes and deletions go through the dialog
  // opened by the buttons.
  grdAnexos->ReadOnly = true;
  TColumn descricao = readOnlyColumn("DESCRICAO", "Descrição", 521);
  descricao.Memo = true;
  grdAnexos->setColumns({readOnlyColumn("ORIGEM", "Origem", 95), descricao, readOnlyColumn("NOME_ARQUIVO", "Arquivo", 200)});
  grdAnexos->setDataSource(&DS_NotaEntradaAnexos);
  l->addWidget(grdAnexos, 1);
  auto* lb = new QVBoxLayout();
  B_AdicionaAnexos = new TSpeedButton(this, TS_Anexos, QStringLiteral("B_AdicionaAnexos"), QStringLiteral("Adiciona Anexo"));
  B_ModificaAnexos = new TSpeedButton(this, TS_Anexos, QStringLiteral("B_ModificaAnexos"), QStringLiteral("Modifica Anexo"));
  B_ExcluiAnexos = new TSpeedButton(this, TS_Anexos, QStringLiteral("B_ExcluiAnexos"), QStringLiteral("Exclui Anexo"));
  for (TSpeedButton* b : {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos}) {
    b->setHint(b->Caption());
    lb->addWidget(b);
  }
  lb->addStretch();
  l->addLayout(lb);
  B_AdicionaAnexos->OnClick = [this](TComponent* s) { B_AdicionaAnexosClick(s); };
  B_ModificaAnexos->OnClick = [this](TComponent* s) { B_ModificaAnexosClick(s); };
  B_ExcluiAnexos->OnClick = [this](TComponent* s) { B_ExcluiAnexosClick(s); };
  auto* m = new TPopupMenu(this, QStringLiteral("PopupAnexos"));
  // Builds one menu item that stands for a button. The button pointer is captured by value in the
  // click handler, since the handler outlives this call.
  const auto item = [this, m](const char* nome, const char* titulo, TShortCut atalho, TSpeedButton* b) {
    auto* i = new TMenuItem(this, m, QLatin1String(nome), QString::fromUtf8(titulo), atalho);
    // The button's state is tested again here, so a shortcut pressed while the button is disabled
    // does nothing.
    i->OnClick = [b](TComponent*) {
      if (b->isEnabled())
        b->Click();
    };
    return i;
  };
  // Insert adds, Alt+Enter modifies and Ctrl+Delete deletes.
  AdicionaAnexo1 = item("AdicionaAnexo1", "Adiciona", ShortCut(VK_INSERT), B_AdicionaAnexos);
  ModificaAnexo1 = item("ModificaAnexo1", "Modifica", ShortCut(VK_RETURN, Qt::AltModifier), B_ModificaAnexos);
  ExcluiAnexo1 = item("ExcluiAnexo1", "Exclui", ShortCut(VK_DELETE, Qt::ControlModifier), B_ExcluiAnexos);
  grdAnexos->PopupMenu = m;
  // A double click shares the button's handler and so its checks: on a payable title's attachment,
  // where habilitaAnexos disabled the button, nothing opens.
  grdAnexos->OnDblClick = [this](TComponent* s) { B_ModificaAnexosClick(s); };
  // The "Arquivo" column is a link: a click on it opens the file.
  grdAnexos->OnCellClick = [this](TComponent*) {
    // The selected index may match no column, hence the null test on the result before its field
    // name is read.
    const TColumn* c = grdAnexos->column(grdAnexos->SelectedIndex());
    if (c && c->FieldName == QLatin1String("NOME_ARQUIVO") && Q_NotaEntradaAnexos.isActive() && !Q_NotaEntradaAnexos.isEmpty())
      abreAnexo();
  };
  // These hooks make up the life of an attachment row: the insert fills its keys, the check before
  // the post can stop it, the step after the post sends the row and its bytes to the database, and
  // each scroll sets the buttons again for the new current row.
  Q_NotaEntradaAnexos.afterInsert = [this](DataSet& d) { Q_NotaEntradaAnexosAfterInsert(d); };
  Q_NotaEntradaAnexos.beforePost = [this](DataSet& d) { Q_NotaEntradaAnexosBeforePost(d); };
  Q_NotaEntradaAnexos.afterPost = [this](DataSet& d) { Q_NotaEntradaAnexosAfterPost(d); };
  Q_NotaEntradaAnexos.afterScroll = [this](DataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };
}

// The dialog works on Q_NotaEntradaAnexos itself, so a row it inserts and posts passes through the
// events connected in montaAnexos.
void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick(TComponent*) {
  if (!B_AdicionaAnexos->isEnabled() || !F_Nota_Entrada_Detalhe_Anexos_Novo)
    return;
  // Pending changes of the invoice are saved before the dialog opens, because the attachment
  // carries the invoice's key.
  if (editando())
    salvaEmEdicao();
  zorda::data::Query* anexos = &Q_NotaEntradaAnexos;
  F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(anexos);
}

// Needs a current row besides an enabled button, since the double click on the grid can arrive
// while the list is closed or empty.
void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(TComponent*) {
  if (!B_ModificaAnexos->isEnabled() || !F_Nota_Entrada_Detalhe_Anexos_Novo || !Q_NotaEntradaAnexos.isActive() ||
      Q_NotaEntradaAnexos.isEmpty())
    return;
  // As when adding, the header is saved first, so the dialog never opens over an invoice still in
  // edit.
  if (editando())
    salvaEmEdicao();
  zorda::data::Query* anexos = &Q_NotaEntradaAnexos;
  F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(anexos);
}

// The same conditions as for a change. The deletion itself, with whatever it asks the user,
// belongs to the dialog's ExcluiRegistro.
void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(TComponent*) {
  if (!B_ExcluiAnexos->isEnabled() || !F_Nota_Entrada_Detalhe_Anexos_Novo || !Q_NotaEntradaAnexos.isActive() ||
      Q_NotaEntradaAnexos.isEmpty())
    return;
  if (editando())
    salvaEmEdicao();
  zorda::data::Query* anexos = &Q_NotaEntradaAnexos;
  F_Nota_Entrada_Detalhe_Anexos_Novo->ExcluiRegistro(anexos);
}

// Fills in what the user does not type, before the dialog's values are posted. The key is needed
// this early because the UPDATE that writes the file finds the row by it.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert(DataSet& DataSet) {
  const double id = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA_ANEXOS"));
  DataSet.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).setAsFloat(id);
  DataSet.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  // The mark of an attachment of the invoice itself. habilitaAnexos allows changes on "N" rows
  // alone, and abreAnexo picks the table by it.
  DataSet.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("N"));
  DataSet.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("Nota Entrada"));
  // For the invoice's own rows this equals the primary key. The list also holds payable title
  // attachments, and abreAnexo reads ID_ANEXO for both kinds.
  DataSet.fieldByName(QStringLiteral("ID_ANEXO")).setAsFloat(id);
}

// Abort leaves by an exception, so a row without a file name or a description is not posted and
// the step after the post does not run. The file name is checked first; with both missing, the
// user sees that message alone.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost(DataSet& DataSet) {
  // Only an empty text fails; blanks count as content.
  if (DataSet.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().isEmpty()) {
    MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  if (DataSet.fieldByName(QStringLiteral("DESCRICAO")).asString().isEmpty()) {
    MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost(DataSet&) {
  // The row goes first, so that its content has a row to go into; the dialog's save applies nothing twice.
  // The change is forgotten only once its content is written too: a file that cannot be read rolls the
  // row back with it, and the row must still be pending when the user saves again.
  Q_NotaEntradaAnexos.applyUpdates();
  TF_Nota_Entrada_Detalhe_Anexos_Novo* dialogo = F_Nota_Entrada_Detalhe_Anexos_Novo;
  // With no file chosen, as when just the description changed, the stored content is left alone
  // and the row change is finished at once.
  if (!dialogo || dialogo->arquivoAnexado.isEmpty()) {
    Q_NotaEntradaAnexos.commitUpdates();
    return;
  }
  QFile arquivo(dialogo->arquivoAnexado);
  // Leaving by an exception here skips commitUpdates, which is what keeps the row pending for
  // another try.
  if (!arquivo.open(QIODevice::ReadOnly))
    throw zorda::ui::Error(QStringLiteral("Não foi possível ler o arquivo ") + dialogo->arquivoAnexado + QStringLiteral(": ") +
                           arquivo.errorString());
  // The whole file is held in memory and sent as one blob parameter; an empty file gives an empty
  // content, not an error.
  const QByteArray conteudo = arquivo.readAll();
  auto q = zorda::framework::novaQuery(QString::fromUtf8(kGravaArquivo));
  q->paramByName(QStringLiteral("ARQUIVO")).setAsBlob(conteudo);
  q->paramByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).setValue(Q_NotaEntradaAnexos.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).value());
  q->execSql();
  Q_NotaEntradaAnexos.commitUpdates();
  // Cleared after success alone: on a failure the path stays for the next try, and once written it
  // must not make a later post of another row store this file again.
  dialogo->arquivoAnexado.clear();
}

// The parameter lists the invoice situations in which the buttons are left exactly as they are,
// neither enabled nor disabled. Otherwise modify and delete follow the current row; the add button
// is not touched here.
void TF_Nota_Entrada_Detalhe_Novo::habilitaAnexos(const QStringList& travadas) {
  if (!B_ModificaAnexos || !MainTable || !MainTable->isActive() || travadas.contains(situacao()))
    return;
  // False for a closed or empty list and for rows of payable titles, which are shown but not
  // changed from this screen.
  const bool propria = Q_NotaEntradaAnexos.isActive() && !Q_NotaEntradaAnexos.isEmpty() &&
                       Q_NotaEntradaAnexos.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("N");
  B_ModificaAnexos->setEnabled(propria);
  B_ExcluiAnexos->setEnabled(propria);
  // The menu items are kept in step with the buttons, so the popup does not offer what the button
  // refuses.
  ModificaAnexo1->Enabled = propria;
  ExcluiAnexo1->Enabled = propria;
}

// Moving through the list of an invoice in one of these situations does not turn the buttons back
// on. They are the same three in which b_baixarClick locks the screen.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll(DataSet&) {
  habilitaAnexos({QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("R")});
}

// Expects an active list with a current row, which the cell click checks before calling. Returns
// what AbreArquivoGuardado gives, or an empty text when the attachment is not found.
QString TF_Nota_Entrada_Detalhe_Novo::abreAnexo() {
  const bool daNota = Q_NotaEntradaAnexos.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("N");
  // The content is fetched when it is opened, from the invoice's or the title's table according to
  // TIPO. ID_ANEXO is the key in whichever table is chosen.
  auto a = consulta::abre(daNota ? kArquivoNota : kArquivoTitulo, {{"ID", Q_NotaEntradaAnexos.fieldByName(QStringLiteral("ID_ANEXO")).value()}});
  // The row may have been deleted since the list was loaded; nothing is opened then.
  if (a->isEmpty())
    return QString();
  // Only the name part of the stored name is used; the file is the user's alone and never run.
  return zorda::framework::AbreArquivoGuardado(a->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString(),
                                               a->fieldByName(QStringLiteral("ARQUIVO")).value().toByteArray());
}

}  // namespace zorda::purchasing::inbound
