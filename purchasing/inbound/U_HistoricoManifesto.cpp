/*
 * Lists the manifest events stored for one access key and shows the web service's answer for the
 * row the cursor is on. abre() keeps the key and runs the query; the data source's change event
 * then drives mostraRetorno() as the user moves through the grid. The synchronise button goes back
 * through abre() with the kept key.
 */
#include "purchasing/inbound/U_HistoricoManifesto.h"

#include "framework/DataModule_Library.h"

#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

namespace {

// Number and letter codes of one event share a text, so '1' and 'CO' both read "Confirmação da
// Operação"; a code outside the list gives a null description. H.* also brings WEBSERVICE_RETORNO,
// which the memo needs although no grid column shows it. The id breaks ties between events of the
// same date.
constexpr const char* kHistorico = R"SQL(SELECT /*PRG #1753*/ H.*,
  DECODE(H.EVENTO, '1', 'Confirmação da Operação', 'CO', 'Confirmação da Operação',
         '2', 'Ciência da Operação', 'CC', 'Ciência da Operação', '3', 'Desconhecimento', 'DO', 'Desconhecimento',
         '4', 'Operação não Realizada', 'OR', 'Operação não Realizada', 'X', 'Desacordo') DESCR_EVENTO
FROM ZORDA_NFE.HISTORICO_MANIFESTO H
WHERE H.CHAVE_ACESSO = :chave
ORDER BY H.DATA_EVENTO DESC, H.ID_HISTORICO_MANIFESTO DESC)SQL";

}  // namespace

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent* owner) : TF_DetailGrid5(owner, QStringLiteral("F_HistoricoManifesto")) {
  setCaption(QStringLiteral("Histórico de Manifestação do Destinatário"));
  Q_Historico.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_Historico.name = QStringLiteral("Q_Historico");
  Q_Historico.sql().setText(QString::fromUtf8(kHistorico));
  B_Novo->setVisible(false);
  B_Grava->setCaption(QStringLiteral("&Sincronizar"));
  B_Grava->setHint(QStringLiteral("Envia Ciencia da Operação para verificar situação da nota"));
  // Hidden by default, so whoever opens the form has to make the button visible.
  B_Grava->setVisible(false);

  auto* corpo = new QVBoxLayout(ClientArea);
  view_Historico = new TcxGridDBTableView(this, ClientArea, QStringLiteral("view_Historico"));
  view_Historico->ReadOnly = true;
  TColumn justificativa = readOnlyColumn("JUSTIFICATIVA", "Justificativa", 260);
  justificativa.Memo = true;
  view_Historico->setColumns({readOnlyColumn("CHAVE_ACESSO", "Chave", 300), readOnlyColumn("DESCR_EVENTO", "Evento", 160),
                              readOnlyColumn("DATA_EVENTO", "Data Evento", 130), readOnlyColumn("USUARIO", "Usuário", 100),
                              justificativa});
  view_Historico->setDataSource(&DS_Historico);
  corpo->addWidget(view_Historico, 1);
  lblRetorno = new TLabel(this, ClientArea, QStringLiteral("lblRetorno"), QStringLiteral("Retorno Web Service"));
  corpo->addWidget(lblRetorno);
  MemoRetorno = new TMemo(this, ClientArea, QStringLiteral("MemoRetorno"));
  MemoRetorno->setFixedHeight(90);
  corpo->addWidget(MemoRetorno);
  DS_Historico.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) { mostraRetorno(); };
  resize(820, 420);
}

TF_HistoricoManifesto::~TF_HistoricoManifesto() {
  // The handler writes to MemoRetorno, so it is detached before the components go; a later change
  // event from the query would otherwise reach a deleted memo.
  DS_Historico.onDataChange = nullptr;
  destroyComponents();
}

void TF_HistoricoManifesto::abre(const QString& chave) {
  chave_ = chave;
  Q_Historico.close();
  Q_Historico.paramByName(QStringLiteral("chave")).setAsString(chave);
  Q_Historico.open();
  // Called explicitly so that the memo matches the new key even when the result is empty, without
  // relying on a change event from open().
  mostraRetorno();
}

void TF_HistoricoManifesto::mostraRetorno() {
  // A closed or empty query has no current row to read, so the memo is cleared rather than left
  // with the previous key's answer.
  const bool linha = Q_Historico.isActive() && !Q_Historico.isEmpty();
  MemoRetorno->setText(linha ? Q_Historico.fieldByName(QStringLiteral("WEBSERVICE_RETORNO")).asString().left(512) : QString());
}

void TF_HistoricoManifesto::B_GravaClick(TComponent*) { abre(chave_); }

void TF_HistoricoManifesto::FormShow(TComponent* Sender) {
  FirstTabField = view_Historico;
  TF_DetailGrid5::FormShow(Sender);
}

}  // namespace zorda::purchasing::inbound
