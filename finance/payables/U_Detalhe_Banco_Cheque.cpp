/*
 * Lets the user edit the line and column of one printed cheque item, and for two dialogs a further
 * field, straight in the bank row behind the given data source. The base class builds the two
 * edits on a grid, and the derived constructors add a third row to that same grid. Nothing is
 * posted here: leaving the dialog just makes sure that the value being typed has reached the row.
 */
#include "finance/payables/U_Detalhe_Banco_Cheque.h"

#include "framework/ActiveControl.h"
#include "framework/DataModule_Library.h"

#include <QGridLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

TDBEdit* edit(TComponent* owner, QWidget* parent, zorda::data::DataSource* fonte, const QString& nome, const QString& campo) {
  auto* e = new TDBEdit(owner, parent, nome);
  e->setDataSource(fonte);
  e->setDataField(campo);
  return e;
}

}  // namespace

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TComponent* owner, const QString& name, const QString& caption,
                                                 zorda::data::DataSource* banco, const QString& linha, const QString& coluna)
    : TF_Single_Form(owner, name) {
  setCaption(caption);
  resize(300, 160);
  // Kept for the derived constructors, which run after this one and find the grid here with rows 0
  // and 1 taken.
  area_ = ClientArea;
  auto* g = new QGridLayout(area_);
  DBEdit_Linha = edit(this, area_, banco, QStringLiteral("DBEdit_Linha"), linha);
  DBEdit_Coluna = edit(this, area_, banco, QStringLiteral("DBEdit_Coluna"), coluna);
  g->addWidget(new TLabel(this, area_, QStringLiteral("Label1"), QStringLiteral("Linha")), 0, 0);
  g->addWidget(DBEdit_Linha, 0, 1);
  g->addWidget(new TLabel(this, area_, QStringLiteral("Label2"), QStringLiteral("Coluna")), 1, 0);
  g->addWidget(DBEdit_Coluna, 1, 1);
}

void TF_Detalhe_Banco_Cheque::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Read at show time, so a derived constructor can still switch it off, as the due date dialog
  // does.
  if (focoNaLinha_)
    DBEdit_Linha->setFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick(TComponent* Sender) {
  // A value still being typed reaches the bank row before the dialog closes.
  QWidget* ativo = ActiveControl();
  // The active control was noted before this call, because afterwards it may be another one or
  // none.
  LeaveActiveControl(*this);
  // Left without a focus change (the window not active), the edit still writes what it holds.
  if (auto* e = dynamic_cast<TDBEdit*>(ativo); e && e->Modified())
    e->UpdateRecord();
  // Closing comes last, when the row already holds the typed value.
  TF_Single_Form::B_SairClick(Sender);
}

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent* owner, zorda::data::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(owner, QStringLiteral("F_Detalhe_Banco_Cheque_Ano"), texto("Detalhes do Ano..."), banco,
                              QStringLiteral("LINHA_ANO"), QStringLiteral("COLUNA_ANO")) {
  Q_Casas.setConnection(&DataModule_Library->Database1);
  // The list is two constant rows from DUAL, so no table stands behind it. Picking "2 - AA" stores
  // 2 in ANO_QUANTIDADE_CASAS.
  Q_Casas.sql().setText(QStringLiteral(
      "SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL UNION ALL SELECT 2 CODIGO, '2 - AA' DESCRICAO FROM DUAL"));
  DBComboBox_Casas = new TDBLookupComboBox(this, area_, QStringLiteral("DBComboBox_Casas"));
  DBComboBox_Casas->KeyField = QStringLiteral("CODIGO");
  DBComboBox_Casas->ListField = QStringLiteral("DESCRICAO");
  DBComboBox_Casas->setListSource(&DS_Casas);
  DBComboBox_Casas->setDataSource(banco);
  DBComboBox_Casas->setDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
  // The cast relies on the base constructor having given area_ a QGridLayout; changing the layout
  // there breaks this line.
  auto* g = static_cast<QGridLayout*>(area_->layout());
  g->addWidget(new TLabel(this, area_, QStringLiteral("Label3"), texto("Qtd. Caracteres")), 2, 0);
  g->addWidget(DBComboBox_Casas, 2, 1);
}

// The query is reopened and the list refilled before the base shows the form, so the combo can
// match the stored 4 or 2 to its text by then.
void TF_Detalhe_Banco_Cheque_Ano::FormShow(TComponent* Sender) {
  Q_Casas.close();
  Q_Casas.open();
  DBComboBox_Casas->refreshList();
  TF_Detalhe_Banco_Cheque::FormShow(Sender);
}

TF_Detalhe_Banco_Cheque_Vencimento::TF_Detalhe_Banco_Cheque_Vencimento(TComponent* owner, zorda::data::DataSource* banco)
    : TF_Detalhe_Banco_Cheque(owner, QStringLiteral("F_Detalhe_Banco_Cheque_Vencimento"), texto("Detalhes Vencimento"), banco,
                              QStringLiteral("LINHA_VENCIMENTO"), QStringLiteral("COLUNA_VENCIMENTO")) {
  // Keeps the base FormShow from putting the focus on the line edit.
  focoNaLinha_ = false;
  DBEdit_Descricao = edit(this, area_, banco, QStringLiteral("DBEdit_Descricao"), QStringLiteral("DESCRICAO_VENCIMENTO"));
  auto* g = static_cast<QGridLayout*>(area_->layout());
  g->addWidget(new TLabel(this, area_, QStringLiteral("Label3"), texto("Descrição")), 2, 0);
  g->addWidget(DBEdit_Descricao, 2, 1);
}

}  // namespace zorda::finance::payables
