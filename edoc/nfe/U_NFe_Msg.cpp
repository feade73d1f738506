/*
 * Builds and runs the warning window that lists invoices in a three-column grid and hides a tip
 * behind a button. The constructor creates every widget and leaves the tip folded, preencher_grid
 * copies the caller's one-based table into the grid, and FormShow folds the tip again on showing.
 * The tip panel's visibility, the button's caption and the window's fixed height form one state,
 * so code that changes one of them must change all three.
 */
#include "edoc/nfe/U_NFe_Msg.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace zorda::printing::nfe {

// Turns the table widget into a plain read-only list: no headers or lines, whole rows selected,
// and vertical scrolling when the rows don't fit.
TStringGrid::TStringGrid(TComponent* owner, QWidget* parent, const QString& name) : TWidgetControl<QTableWidget>(owner, parent, name) {
  horizontalHeader()->setVisible(false);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(18);
  setShowGrid(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// A cell that was never filled has no item object, so it reads as empty text.
QString TStringGrid::Cells(int col, int row) const {
  const QTableWidgetItem* i = item(row, col);
  return i ? i->text() : QString();
}

// The table takes ownership of the new item and deletes the one it replaces. The cell must lie
// within the current row and column counts.
void TStringGrid::setCells(int col, int row, const QString& text) { setItem(row, col, new QTableWidgetItem(text)); }

TF_NFe_Msg::TF_NFe_Msg(TComponent* owner) : TForm(owner, QStringLiteral("F_NFe_Msg")) {
  setCaption(QStringLiteral("Atenção"));
  setPosition(TPosition::poScreenCenter);
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  QFont fonte(QStringLiteral("MS Sans Serif"));
  setFont(fonte);
  setFixedWidth(516);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel_Topo = new TPanel(this, this, QStringLiteral("Panel_Topo"));
  Panel_Topo->setFixedHeight(41);
  Label1 = new TLabel(this, Panel_Topo, QStringLiteral("Label1"), QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
  Label1->setGeometry(48, 13, 460, 16);
  StringGrid1 = new TStringGrid(this, this, QStringLiteral("StringGrid1"));
  StringGrid1->setColumnCount(3);
  StringGrid1->setFixedHeight(140);
  Panel_Dica = new TPanel(this, this, QStringLiteral("Panel_Dica"));
  GroupBox_Dica = new TGroupBox(this, Panel_Dica, QStringLiteral("GroupBox_Dica"), QStringLiteral("Dica"));
  Memo_Dica = new TMemo(this, GroupBox_Dica, QStringLiteral("Memo_Dica"));
  Memo_Dica->setReadOnly(true);
  Memo_Dica->setPlainText(QStringLiteral(
      "Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal \n"
      "Eletrônica, por favor, verifique as seguintes situações:\n"
      "\n"
      "- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP \n"
      "cadastrado no sistema;\n"
      "\n"
      "- No cadastro de CEP verifique se o campo Cidade está preenchido;"));
  auto* lg = new QVBoxLayout(GroupBox_Dica);
  lg->addWidget(Memo_Dica);
  auto* lp = new QVBoxLayout(Panel_Dica);
  lp->setContentsMargins(4, 4, 4, 4);
  lp->addWidget(GroupBox_Dica);
  Panel_Botoes = new TPanel(this, this, QStringLiteral("Panel_Botoes"));
  Panel_Botoes->setFixedHeight(52);
  BitBtn_Dica = new TBitBtn(this, Panel_Botoes, QStringLiteral("BitBtn_Dica"), QStringLiteral("Dica >>"));
  BitBtn_Ok = new TBitBtn(this, Panel_Botoes, QStringLiteral("BitBtn_Ok"), QStringLiteral("OK"));
  BitBtn_Dica->setGeometry(8, 12, 90, 28);
  BitBtn_Ok->setGeometry(418, 12, 90, 28);
  setTabOrder(BitBtn_Dica, BitBtn_Ok);
  layout->addWidget(Panel_Topo);
  layout->addWidget(StringGrid1);
  // The stretch factor gives the tip panel the height left by the fixed parts: 370 - 41 - 140 - 52
  // = 137.
  layout->addWidget(Panel_Dica, 1);
  layout->addWidget(Panel_Botoes);
  BitBtn_Dica->OnClick = bindHandler<TF_NFe_Msg>(this, &TF_NFe_Msg::BitBtn_DicaClick);
  BitBtn_Ok->OnClick = bindHandler<TF_NFe_Msg>(this, &TF_NFe_Msg::BitBtn_OkClick);
  Panel_Dica->setVisible(false);
  // 233 is the folded height: top panel 41, grid 140 and buttons 52.
  ajustaAltura(233);
}

void TF_NFe_Msg::ajustaAltura(int altura) { setFixedHeight(altura); }

void TF_NFe_Msg::preencher_grid(const TMnota& mtx_nota, qint16 mtx_linha) {
  // The count is held to the table's rows 1 to 200, so 250 is read as 200 and a negative count
  // gives an empty grid.
  const int linhas = std::clamp<int>(mtx_linha, 0, 200);
  StringGrid1->setRowCount(linhas);
  // The widths add up to 486 of the window's 516, which leaves room for the vertical scroll bar.
  StringGrid1->setColumnWidth(0, 100);
  StringGrid1->setColumnWidth(1, 60);
  StringGrid1->setColumnWidth(2, 326);
  // Table columns 2 to 4 go to grid columns 0 to 2, and row 1 goes to grid row 0; column 1 is not
  // shown.
  for (int i = 1; i <= linhas; ++i)
    for (int c = 0; c < 3; ++c)
      StringGrid1->setCells(c, i - 1, mtx_nota[i][c + 2]);
}

void TF_NFe_Msg::FormShow(TComponent*) {
  BitBtn_Dica->setFocus();
  Panel_Dica->setVisible(false);
  BitBtn_Dica->setCaption(QStringLiteral("Dica >>"));
  ajustaAltura(233);
}

void TF_NFe_Msg::BitBtn_DicaClick(TComponent*) {
  // isHidden reads the panel's own flag, whereas isVisible would also depend on the window being
  // shown.
  const bool mostrar = Panel_Dica->isHidden();
  Panel_Dica->setVisible(mostrar);
  BitBtn_Dica->setCaption(mostrar ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
  ajustaAltura(mostrar ? 370 : 233);
}

void TF_NFe_Msg::BitBtn_OkClick(TComponent*) { Close(); }

}  // namespace zorda::printing::nfe
