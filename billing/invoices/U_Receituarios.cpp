/*
 * Lists issued prescriptions and sends the selected ones to print. The opener fills hand-over key
 * 1 and reopens Q_ReceituarioB before showing the form. b_imprimirClick then checks the selection,
 * puts the chosen emissions under key 0 and calls Imprime_Receituario on the list, so key 0 must
 * be complete by then. The form holds the list by a plain pointer that is not tested, and must not
 * outlive it.
 */
#include "billing/invoices/U_Receituarios.h"

#include "billing/invoices/U_Receituarios_sql.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

TF_Receituarios::TF_Receituarios(TComponent* owner, TF_Nota_Faturada* lista)
    : TF_Single_Form(owner, QStringLiteral("F_Receituarios")), lista_(lista) {
  setCaption(QStringLiteral("Receituarios"));
  Q_ReceituarioB.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_ReceituarioB.sql().setText(sql_receituario::receituarioB());

  auto* corpo = new QHBoxLayout(ClientArea);
  corpo->setContentsMargins(0, 0, 0, 0);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_ReceituarioB);
  DBGrid1->setMultiSelect(true);
  DBGrid1->setColumns({readOnlyColumn("NUMERO_RECEITA", "Receita", 60), readOnlyColumn("NOTA_SAIDA", "Nota", 150),
                       readOnlyColumn("PRODUTO", "Produto", 220), readOnlyColumn("RAZAO_SOCIAL_CLIENTE", "Cliente", 200),
                       readOnlyColumn("NOME_PROPRIEDADE", "Propriedade", 240), readOnlyColumn("DESCRICAO_CULTURA", "Cultura", 120),
                       readOnlyColumn("DIAGNOSTICO", "Diagnóstico", 160)});
  corpo->addWidget(DBGrid1, 1);
  Panel_Direita = new TPanel(this, ClientArea, QStringLiteral("Panel_Direita"));
  auto* direita = new QVBoxLayout(Panel_Direita);
  btSelecionaTodos = new TSpeedButton(this, Panel_Direita, QStringLiteral("btSelecionaTodos"), QStringLiteral("&Selecionar Todos"));
  b_imprimir = new TSpeedButton(this, Panel_Direita, QStringLiteral("b_imprimir"), QStringLiteral("&Imprimir"));
  direita->addWidget(btSelecionaTodos);
  direita->addWidget(b_imprimir);
  direita->addStretch(1);
  corpo->addWidget(Panel_Direita);

  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  SelecionarTodos1 = new TMenuItem(this, PopupMenu1, QStringLiteral("SelecionarTodos1"), QStringLiteral("Selecionar Todos"),
                                   ShortCut('A', Qt::ControlModifier));
  Imprimir1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Imprimir1"), QStringLiteral("Imprimir"), ShortCut('P', Qt::ControlModifier));
  DBGrid1->PopupMenu = PopupMenu1;
  // Each button and its menu item are bound to the same method, so a change in one of these
  // handlers reaches the shortcut as well.
  btSelecionaTodos->OnClick = bindHandler<TF_Receituarios>(this, &TF_Receituarios::btSelecionaTodosClick);
  b_imprimir->OnClick = bindHandler<TF_Receituarios>(this, &TF_Receituarios::b_imprimirClick);
  SelecionarTodos1->OnClick = bindHandler<TF_Receituarios>(this, &TF_Receituarios::btSelecionaTodosClick);
  Imprimir1->OnClick = bindHandler<TF_Receituarios>(this, &TF_Receituarios::b_imprimirClick);
  resize(900, 420);
}

void TF_Receituarios::btSelecionaTodosClick(TComponent*) {
  DBGrid1->SelectAll();
  // The cursor ends on a selected row, so the current-row test in b_imprimirClick passes right
  // after a select-all.
  Q_ReceituarioB.first();
}

void TF_Receituarios::b_imprimirClick(TComponent*) {
  // Key 0 is emptied first, so emissions of an earlier print do not mix with these. A refused
  // click leaves it empty.
  zorda::framework::LimpaClausulaIn(0);
  // A closed query gives -1, which ends in the refusal below.
  const int linhaAtual = Q_ReceituarioB.isActive() ? DBGrid1->rowOfRecNo(Q_ReceituarioB.recNo()) : -1;
  // Something must be selected and the current row must be part of it: with rows 2 and 3 selected
  // and the cursor on row 5, the print is refused.
  if (DBGrid1->SelectedRowCount() == 0 || linhaAtual < 0 || !DBGrid1->rowSelected(linhaAtual)) {
    MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) receituario(s) !"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    DBGrid1->setFocus();
    // Abort leaves the method by an exception, so nothing below it runs.
    Abort();
  }
  // The display is held still while forEachSelected moves through the rows. Both exits switch the
  // controls on again, since otherwise the grid would stay cut off from the query.
  Q_ReceituarioB.disableControls();
  try {
    DBGrid1->forEachSelected([this] {
      zorda::framework::InsereClausulaIn(0, Q_ReceituarioB.fieldByName(QStringLiteral("ID_EMISSAO_RECEITUARIO")).asFloat());
    });
  } catch (...) {
    Q_ReceituarioB.enableControls();
    throw;
  }
  Q_ReceituarioB.enableControls();
  // No argument is passed: the selection travels in key 0 alone.
  lista_->Imprime_Receituario();
}

}  // namespace zorda::billing

namespace zorda::billing {

namespace {

// As "&Receituário" opens it: over the billed-invoice list of the load, on the prescriptions of the
// invoice (issued before; the list shows what is there).
const ScreenRegistration registro({QStringLiteral("TF_Receituarios"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA")},
                                   {QStringLiteral("48401"), QStringLiteral("48401")},
                                   [](const QStringList& k) {
                                     const double nota = screenKeyNumber(k[1]);
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [nota](TF_Nota_Faturada& l) {
                                       // Key 1 is reduced to the one invoice, and the query is
                                       // closed and reopened so that it runs again with the new
                                       // content.
                                       zorda::framework::LimpaClausulaIn(1);
                                       zorda::framework::InsereClausulaIn(1, nota);
                                       l.F_Receituarios->Q_ReceituarioB.close();
                                       l.F_Receituarios->Q_ReceituarioB.open();
                                       // Shown without a Free, because the form belongs to the
                                       // list and is used again.
                                       l.F_Receituarios->ShowModal();
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
