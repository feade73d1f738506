/*
 * Edits one row that maps a bank statement description to bank history codes, through controls
 * bound to the caller's dataset, so typed values live there and not in the form. Leaving a code
 * field, or picking a code in the search, ends in saiHistorico, which looks the code up, checks
 * that it is of the credit or debit kind and fills in the description beside it. The two sides
 * share their routines and differ in the field names and type letter passed. The constructor also
 * puts two handlers on the dataset: one fills in new rows, the other stops a post without a
 * description.
 */
#include "finance/payables/U_Banco_Detalhe_Extrato_Bancario.h"

#include "finance/payables/U_Banco.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

// Captions with accents are UTF-8 in the source; read as Latin-1, each accented letter would show
// as two characters.
QString texto(const char* s) { return QString::fromUtf8(s); }

TDBEdit* edit(TComponent* owner, QWidget* parent, zorda::data::DataSource* fonte, const char* nome, const char* campo) {
  auto* e = new TDBEdit(owner, parent, QLatin1String(nome));
  e->setDataSource(fonte);
  e->setDataField(QLatin1String(campo));
  return e;
}

}  // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* owner, zorda::data::DataSource* extrato)
    : TF_DetailGrid2(owner, QStringLiteral("F_Banco_Detalhe_Extrato_Bancario")) {
  setCaption(texto("Banco Extrato Bancário"));
  resize(560, 260);
  auto* g = new QGridLayout(ClientArea);
  DBEdit_Descricao = edit(this, ClientArea, extrato, "DBEdit_Descricao", "HISTORICO_CORRESPONDENTE");
  DBEdit_Descricao->CharCase = TEditCharCase::ecUpperCase;
  DBEdit_Credito = edit(this, ClientArea, extrato, "DBEdit_Credito", "CODIGO_HISTORICO_BANCARIO");
  B_Credito = new TSpeedButton(this, ClientArea, QStringLiteral("B_Credito"), QStringLiteral("..."));
  DBText_Credito = new TDBText(this, ClientArea, QStringLiteral("DBText_Credito"));
  DBText_Credito->setDataSource(extrato);
  // This text follows the code without a requery, because saiHistorico writes the field once it
  // has found the code.
  DBText_Credito->setDataField(QStringLiteral("DESC_HIST_CRE"));
  DBEdit_Debito = edit(this, ClientArea, extrato, "DBEdit_Debito", "CODIGO_HISTORICO_BANCARIO_DEB");
  B_Debito = new TSpeedButton(this, ClientArea, QStringLiteral("B_Debito"), QStringLiteral("..."));
  DBText_Debito = new TDBText(this, ClientArea, QStringLiteral("DBText_Debito"));
  DBText_Debito->setDataSource(extrato);
  DBText_Debito->setDataField(QStringLiteral("DESC_HIST_DEB"));
  DBCheckBox_Atualiza = new TDBCheckBox(this, ClientArea, QStringLiteral("DBCheckBox_Atualiza"), texto("Atualiza Extrato"));
  DBCheckBox_Atualiza->ValueChecked = QStringLiteral("1");
  DBCheckBox_Atualiza->ValueUnchecked = QStringLiteral("0");
  DBCheckBox_Atualiza->setDataSource(extrato);
  DBCheckBox_Atualiza->setDataField(QStringLiteral("ATUALIZA_EXTRATO"));
  RG_FormaBusca = new TDBRadioGroup(this, ClientArea, QStringLiteral("RG_FormaBusca"), texto("Forma Busca"));
  RG_FormaBusca->setItems({texto("Texto Exato"), texto("Texto Iniciado Por")});
  // Values pairs with the items by position: "Texto Exato" stores 0 and "Texto Iniciado Por"
  // stores 1, so both lists must keep the same order.
  RG_FormaBusca->Values = {QStringLiteral("0"), QStringLiteral("1")};
  RG_FormaBusca->setDataSource(extrato);
  RG_FormaBusca->setDataField(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO"));
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), texto("Descrição")), 0, 0);
  g->addWidget(DBEdit_Descricao, 0, 1, 1, 3);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label2"), texto("Histórico Bancário Crédito")), 1, 0);
  g->addWidget(DBEdit_Credito, 1, 1);
  g->addWidget(B_Credito, 1, 2);
  g->addWidget(DBText_Credito, 1, 3);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label3"), texto("Histórico Bancário Débito")), 2, 0);
  g->addWidget(DBEdit_Debito, 2, 1);
  g->addWidget(B_Debito, 2, 2);
  g->addWidget(DBText_Debito, 2, 3);
  g->addWidget(DBCheckBox_Atualiza, 3, 1, 1, 3);
  g->addWidget(RG_FormaBusca, 4, 0, 1, 4);
  // The handlers go through the virtual methods, so an override in a derived form is reached with
  // the same wiring.
  DBEdit_Credito->OnExit = [this](TComponent* s) { DBEdit_CreditoExit(s); };
  DBEdit_Debito->OnExit = [this](TComponent* s) { DBEdit_DebitoExit(s); };
  B_Credito->OnClick = [this](TComponent* s) { B_CreditoClick(s); };
  B_Debito->OnClick = [this](TComponent* s) { B_DebitoClick(s); };
  DBEdit_Credito->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == VK_F3)
      B_Credito->Click();
  };
  DBEdit_Debito->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == VK_F3)
      B_Debito->Click();
  };
  DataSet* q = extrato->dataSet();
  // The key is set when the row is begun, not at post, so it is there for anything that reads the
  // row before saving. The handler captures the dataset and not the form, so it needs nothing of
  // this dialog.
  q->onNewRecord = [q](DataSet&) {
    q->fieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
    // A new row belongs to the bank on which F_Banco stands, so that form must exist when a row is
    // inserted.
    q->fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(F_Banco->Q_Banco.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
    q->fieldByName(QStringLiteral("ATUALIZA_EXTRATO")).setValue(1);
    q->fieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).setValue(0);
  };
  q->beforePost = [q](DataSet&) {
    // A description of blanks counts as empty. Abort follows the message so that the post does not
    // go on.
    if (q->fieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).asString().trimmed().isEmpty()) {
      MessageDlg(texto("Campo descrição precisa ser preenchido."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  };
  FirstTabField = DBEdit_Descricao;
}

// FirstTabField is set before the base runs so that the base can use it; the focus is set after it
// so that it ends on the description.
void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit_Descricao;
  TF_DetailGrid2::FormShow(Sender);
  DBEdit_Descricao->setFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::Novo() {
  TF_DetailGrid2::Novo();
  DBEdit_Descricao->setFocus();
}

// Checks the code held by the field `campo`, not the text of the edit, so the edit must have
// passed its value on before this runs. An empty code is allowed and just clears the description.
// An unknown code, or one of the other type, gives a message, brings the focus back and aborts.
void TF_Banco_Detalhe_Extrato_Bancario::saiHistorico(TDBEdit* edit, const char* campo, const char* descricao, const char* tipo,
                                                     const char* nomeTipo) {
  if (!MainTable || !MainTable->isActive())
    return;
  auto& codigo = MainTable->fieldByName(QLatin1String(campo));
  auto& desc = MainTable->fieldByName(QLatin1String(descricao));
  // On a row that is merely browsed the code is still checked, but the description is not written.
  const bool edita = MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert;
  if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) {
    if (edita)
      desc.clear();
    return;
  }
  zorda::data::Query q;
  q.setConnection(&DataModule_Library->Database1);
  // The outer join (+) keeps a history whose species is missing, with a null TIPO. Such a code is
  // then reported as being of the wrong type, not as nonexistent.
  q.sql().setText(QStringLiteral(
      "SELECT H.DESCRICAO, E.TIPO FROM ZORDA_FIN.HISTORICO_BANCARIO H, ZORDA_FIN.ESPECIE_MOVIMENTO E"
      " WHERE E.CODIGO_ESPECIE(+) = H.CODIGO_ESPECIE_MOVIMENTO AND H.CODIGO_HISTORICO_BANCARIO = :CODIGO"));
  q.paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
  q.open();
  if (q.isEmpty()) {
    MessageDlg(texto("Histórico Bancário Inexistente."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    // The focus must move before Abort, since nothing after Abort runs.
    edit->setFocus();
    Abort();
  }
  // A code whose TIPO is "D", typed in the credit field, fails here because "D" differs from "C",
  // and the message names 'Crédito'.
  if (q.field(1).asString() != QLatin1String(tipo)) {
    MessageDlg(texto("Histórico Bancário não é do tipo '") + texto(nomeTipo) + QStringLiteral("'."), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    edit->setFocus();
    Abort();
  }
  if (edita)
    desc.setValue(q.field(0).value());
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit_CreditoExit(TComponent*) {
  saiHistorico(DBEdit_Credito, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C", "Crédito");
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit_DebitoExit(TComponent*) {
  saiHistorico(DBEdit_Debito, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D", "Débito");
}

// Lets the user pick a code in the shared search dialog, stores it in the dataset and then runs
// the same check as leaving the field.
void TF_Banco_Detalhe_Extrato_Bancario::pesquisa(TDBEdit* edit, const char* campo, const char* tipo) {
  // Unlike saiHistorico this is an inner join filtered by type, so histories without a species are
  // not offered. The :WordSearch parameter is left for the dialog, as nothing here sets it.
  F_PesquisaGlobal->Query.sql().setText(
      texto("SELECT H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\" FROM ZORDA_FIN.HISTORICO_BANCARIO H,"
            " ZORDA_FIN.ESPECIE_MOVIMENTO E WHERE E.CODIGO_ESPECIE = H.CODIGO_ESPECIE_MOVIMENTO AND E.TIPO = '") +
      QLatin1String(tipo) + texto("' AND UPPER(H.DESCRICAO) LIKE UPPER(:WordSearch) ORDER BY H.DESCRICAO"));
  // Counted from 1: the second column is the code, the first the description.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull() || !MainTable)
    return;
  // A browsed row must be put in edit before a field is set; it also makes saiHistorico write the
  // description.
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(QLatin1String(campo)).setValue(v);
  // Focus moves to the field here, not away from it, so its exit handler is called directly to
  // fill in the description at once.
  edit->setFocus();
  if (edit == DBEdit_Credito)
    DBEdit_CreditoExit(edit);
  else
    DBEdit_DebitoExit(edit);
}

void TF_Banco_Detalhe_Extrato_Bancario::B_CreditoClick(TComponent*) { pesquisa(DBEdit_Credito, "CODIGO_HISTORICO_BANCARIO", "C"); }
void TF_Banco_Detalhe_Extrato_Bancario::B_DebitoClick(TComponent*) { pesquisa(DBEdit_Debito, "CODIGO_HISTORICO_BANCARIO_DEB", "D"); }

}  // namespace zorda::finance::payables
