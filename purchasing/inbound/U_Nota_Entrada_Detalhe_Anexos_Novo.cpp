/*
 * Lets the user pick a file for one attachment row of the invoice header and describe it. The
 * dialog stores only the bare file name in the row and keeps the full path in arquivoAnexado,
 * which the header needs to reach the file itself. The path is emptied on each showing and filled
 * by B_AnexoClick, so a non-empty path means that a file was picked since the dialog was shown.
 * Nothing here reads the file's contents.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "platform/ui/messages.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QFileInfo>
#include <QGridLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Anexos_Novo> F_Nota_Entrada_Detalhe_Anexos_Novo;

namespace {
constexpr int kTamanhoDescricao = 250;
}

// DS_Anexos is pointed at the header's query before the controls are bound to it. The header owns
// that query and has to outlive this form.
TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid5(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Anexos_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Detalhes Anexos"));
  resize(560, 260);
  DS_Anexos.setDataSet(&cabecalho_->Q_NotaEntradaAnexos);
  auto* g = new QGridLayout(ClientArea);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblArquivo"), QStringLiteral("Arquivo")), 0, 0);
  DBEdtArquivo = new TDBEdit(this, ClientArea, QStringLiteral("DBEdtArquivo"));
  DBEdtArquivo->setDataSource(&DS_Anexos);
  DBEdtArquivo->setDataField(QStringLiteral("NOME_ARQUIVO"));
  // Read only, so the name can change only through B_AnexoClick, which sets the path along with
  // it. A name typed by hand would have no path behind it.
  DBEdtArquivo->setReadOnly(true);
  DBEdtArquivo->setStyleSheet(QStringLiteral("background-color: #f0f0f0; color: navy; font-weight: bold"));
  g->addWidget(DBEdtArquivo, 0, 1);
  B_Anexo = new TSpeedButton(this, ClientArea, QStringLiteral("B_Anexo"), QStringLiteral("..."));
  g->addWidget(B_Anexo, 0, 2);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDescricao"), QStringLiteral("Descrição")), 1, 0);
  DBMemoDescricao = new TDBMemo(this, ClientArea, QStringLiteral("DBMemoDescricao"));
  DBMemoDescricao->setDataSource(&DS_Anexos);
  DBMemoDescricao->setDataField(QStringLiteral("DESCRICAO"));
  g->addWidget(DBMemoDescricao, 2, 0, 1, 3);
  FirstTabField = DBEdtArquivo;
  B_Anexo->OnClick = [this](TComponent* s) { B_AnexoClick(s); };
  // F3 (key 114) in the file box opens the file dialog, like the button.
  DBEdtArquivo->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114)
      B_Anexo->Click();
  };
  // The memo takes 250 characters at most.
  DBMemoDescricao->OnChange = [this](TComponent*) {
    // The cut is made at the end of the text, wherever the typing took place: with 260 characters,
    // the last 10 are dropped. Setting the text may raise OnChange again, but by then the size is
    // 250 and the test fails, so the handler does not loop.
    const QString t = DBMemoDescricao->Text();
    if (t.size() > kTamanhoDescricao)
      DBMemoDescricao->setText(t.left(kTamanhoDescricao));
  };
}

// The path is dropped on every showing; otherwise a file picked for one row could still be pending
// when the dialog opens on another.
void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(TComponent* Sender) {
  arquivoAnexado.clear();
  if (DBEdtArquivo->isEnabled() && DBEdtArquivo->isVisible())
    DBEdtArquivo->setFocus();
  TF_DetailGrid5::FormShow(Sender);
}

// The row is touched only after a file has been chosen, so cancelling the dialog neither starts an
// edit nor replaces an earlier choice.
void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(TComponent*) {
  FileDialogRequest pedido;
  pedido.filter = QStringLiteral("*.*|*.*");
  QStringList escolhidos;
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty() || escolhidos.first().isEmpty())
    return;
  if (!MainTable)
    return;
  // Picking a file on a row that is only being viewed starts the edit by itself, as the field
  // below can be written only in Edit or Insert.
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    MainTable->edit();
  // Path and name are set together. For /docs/notas/frete.pdf the member keeps the whole path and
  // NOME_ARQUIVO gets frete.pdf.
  arquivoAnexado = escolhidos.first();
  MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(arquivoAnexado).fileName());
  if (DBMemoDescricao->isEnabled() && DBMemoDescricao->isVisible())
    DBMemoDescricao->setFocus();
}

// The focus goes to the file box before the base starts its own work. If the box cannot take it,
// the base still runs.
void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick(TComponent* Sender) {
  if (DBEdtArquivo->isEnabled() && DBEdtArquivo->isVisible())
    DBEdtArquivo->setFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

}  // namespace zorda::purchasing::inbound
