/*
 * Edits one row of the header editor's Q_HistoricoEquip, pairing an asset with free text. The
 * asset can be typed or picked from a lookup, and both routes end in DBEdtBemExit, which accepts
 * only an asset that this invoice's cost lines refer to. That check also fills the id and
 * description, so the lookup hands over nothing but the code. The invoice number is read from the
 * header's MainTable at each query, so the header must be positioned on the right invoice.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo> F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;

TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(TComponent* owner,
                                                                                                       TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Detalhes Histórico do Equipamento"));
  resize(560, 300);
  DS_HistoricoEquip.setDataSet(&cabecalho_->Q_HistoricoEquip);
  auto* g = new QGridLayout(ClientArea);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblBem"), QStringLiteral("Bem")), 0, 0);
  DBEdtBem = new TDBEdit(this, ClientArea, QStringLiteral("DBEdtBem"));
  DBEdtBem->setDataSource(&DS_HistoricoEquip);
  DBEdtBem->setDataField(QStringLiteral("CODIGO_BEM"));
  g->addWidget(DBEdtBem, 0, 1);
  btnBem = new TSpeedButton(this, ClientArea, QStringLiteral("btnBem"), QStringLiteral("..."));
  g->addWidget(btnBem, 0, 2);
  DBTextBem = new TDBText(this, ClientArea, QStringLiteral("DBTextBem"));
  DBTextBem->setDataSource(&DS_HistoricoEquip);
  DBTextBem->setDataField(QStringLiteral("DESCRICAO"));
  g->addWidget(DBTextBem, 0, 3);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblObservacoes"), QStringLiteral("Observações")), 1, 0);
  DBMemoObservacoes = new TDBMemo(this, ClientArea, QStringLiteral("DBMemoObservacoes"));
  DBMemoObservacoes->setDataSource(&DS_HistoricoEquip);
  DBMemoObservacoes->setDataField(QStringLiteral("OBSERVACOES"));
  // Tab types a tab character into the memo instead of moving to the next control.
  DBMemoObservacoes->setTabChangesFocus(false);
  g->addWidget(DBMemoObservacoes, 2, 0, 1, 4);
  FirstTabField = DBEdtBem;
  btnBem->OnClick = [this](TComponent* s) { btnBemClick(s); };
  DBEdtBem->OnExit = [this](TComponent* s) { DBEdtBemExit(s); };
  // F3 opens the lookup at any time.
  DBEdtBem->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114)
      btnBemClick(btnBem);
  };
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::btnBemClick(TComponent*) {
  if (DBEdtBem->isEnabled() && DBEdtBem->isVisible())
    DBEdtBem->setFocus();
  zorda::framework::TF_PesquisaGlobal* p = zorda::framework::F_PesquisaGlobal;
  if (!p)
    return;
  p->Query.close();
  // One asset can appear in several cost lines of the invoice, hence DISTINCT: an asset named in
  // three lines is listed once.
  p->Query.sql().setText(QStringLiteral(R"(SELECT DISTINCT /*PRG #1754*/ B.CODIGO_BEM "Código", B.DESCRICAO "Descrição",
  B.ID_BEM "Código Identificador"
FROM ZORDA_FIS.BEM B JOIN ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O ON O.ID_BEM = B.ID_BEM
WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND UPPER(B.DESCRICAO) LIKE UPPER(:WordSearch)
ORDER BY B.DESCRICAO)"));
  p->Query.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
      .setValue(cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
  p->ResultField = 0;
  p->WordSearch = true;
  const QVariant v = p->Open();
  // A cancelled lookup leaves the record untouched and does not open it for editing.
  if (!consulta::escolhido(v) || !MainTable)
    return;
  // A field can be set only in an edit or insert state; a new row already in Insert stays there.
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("CODIGO_BEM")).setValue(v);
  // Setting the code by program does not fire the exit event, so it is called here to validate the
  // choice and fill ID_BEM and DESCRICAO.
  DBEdtBemExit(DBEdtBem);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo::DBEdtBemExit(TComponent*) {
  if (!MainTable)
    return;
  // EXISTS instead of a join keeps the result at one row however many cost lines name the asset.
  auto q = consulta::abre(R"(SELECT /*PRG #1754*/ B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO FROM ZORDA_FIS.BEM B
WHERE B.CODIGO_BEM = :CODIGO_BEM
  AND EXISTS (SELECT 1 FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O
              WHERE O.ID_BEM = B.ID_BEM AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA))",
                          {{"CODIGO_BEM", DBEdtBem->Text().trimmed()},
                           {"SEQUENCIAL_NOTA_ENTRADA", cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("Bem Inválido! Não existe lançamento para o mesmo nesta nota !"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    if (DBEdtBem->isEnabled() && DBEdtBem->isVisible())
      DBEdtBem->setFocus();
    // Abort raises an exception, so nothing below runs and the record's id and description stay as
    // they were.
    Abort();
  }
  // Passing through the field while browsing validates the code but must not write to the record.
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    return;
  // The code is written back too, so all three fields come from the same asset row.
  for (const char* c : {"CODIGO_BEM", "ID_BEM", "DESCRICAO"})
    MainTable->fieldByName(QLatin1String(c)).setValue(q->fieldByName(QLatin1String(c)).value());
}

}  // namespace zorda::purchasing::inbound
