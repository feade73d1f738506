/*
 * A small modal dialog that asks for the priority and a note before a request is sent. FormShow
 * resets the answer and reloads the properties, and vConfirmaSolicitacao tells the caller, once
 * the dialog has closed, whether to go on. The caller then reads the chosen values straight from
 * the controls.
 */
#include "entities/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "framework/DataModule_Library.h"
#include "framework/globallib/ControlesTela.h"

#include <QVBoxLayout>

namespace zorda::entities {

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento")) {
  setCaption(QString::fromUtf8("Prioridade Solicitação Monitoramento"));
  resize(480, 300);
  btnSolicitar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnSolicitar"), QStringLiteral("&Solicitar"));
  ToolBar1->addControl(btnSolicitar);
  btnSolicitar->OnClick = [this](TComponent* s) { btnSolicitarClick(s); };
  B_Sair->setCaption(QStringLiteral("&Cancelar"));
  Q_Propriedade.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_Propriedade.sql().setText(QString::fromUtf8(
      "SELECT P.ID_PROPRIEDADE_RURAL, P.DESCRICAO \"Descrição\", P.CEP \"Cep\", P.ENDERECO || ' ' || P.NUMERO \"Endereço\","
      " P.TELEFONE \"Telefone\" FROM ZORDA_PEC.PROPRIEDADE_RURAL P"
      " WHERE P.ID_PROPRIEDADE_RURAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 26)"
      " ORDER BY P.ID_PROPRIEDADE_RURAL"));
  auto* v = new QVBoxLayout(ClientArea);
  pnlPropriedade = new TPanel(this, ClientArea, QStringLiteral("pnlPropriedade"));
  {
    auto* p = new QVBoxLayout(pnlPropriedade);
    p->addWidget(new TLabel(this, pnlPropriedade, QString(), QStringLiteral("Propriedade Rural")));
    cmbPropriedade = new TDBLookupComboBox(this, pnlPropriedade, QStringLiteral("cmbPropriedade"));
    cmbPropriedade->KeyField = QStringLiteral("ID_PROPRIEDADE_RURAL");
    cmbPropriedade->ListField = QString::fromUtf8("Descrição");
    cmbPropriedade->setListSource(&DS_Propriedade);
    p->addWidget(cmbPropriedade);
  }
  v->addWidget(pnlPropriedade);
  rdgPrioridade = new TRadioGroup(this, ClientArea, QStringLiteral("rdgPrioridade"), QStringLiteral("Prioridade da Consulta"));
  rdgPrioridade->setItems({QStringLiteral("Normal"), QStringLiteral("Urgente")});
  v->addWidget(rdgPrioridade);
  v->addWidget(new TLabel(this, ClientArea, QString(), QString::fromUtf8("Observação")));
  edtObservacao = new TMemo(this, ClientArea, QStringLiteral("edtObservacao"));
  v->addWidget(edtObservacao, 1);
  vNovaSolicitacao = false;
}

// The form can be shown many times, so the confirmation and the note are cleared here: without
// that, a cancelled showing would still carry the previous yes. The priority is not reset; the
// caller sets it before showing the form.
void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  vConfirmaSolicitacao = false;
  zorda::framework::AlinhaBotoes(ToolBar1);
  edtObservacao->setText(QString());
  Q_Propriedade.close();
  Q_Propriedade.open();
  cmbPropriedade->refreshList();
  // The first property is preselected even when the chooser stays hidden, so the control holds a
  // key with a single row too. With no rows the key is left as it was.
  if (!Q_Propriedade.isEmpty())
    cmbPropriedade->setKeyValue(Q_Propriedade.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).value());
  pnlPropriedade->setVisible(Q_Propriedade.recordCount() > 1);
}

// The flag is set before closing because the caller reads it as soon as the modal call returns.
void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick(TComponent*) {
  vConfirmaSolicitacao = true;
  Close();
}

}  // namespace zorda::entities
