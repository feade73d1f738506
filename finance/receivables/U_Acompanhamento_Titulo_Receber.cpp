#include "finance/receivables/U_Acompanhamento_Titulo_Receber.h"

#include "platform/net/rtftext.h"

#include <QGridLayout>

namespace zorda::finance::receivables {

LibraryGlobal<TF_Acompanhamento_Titulo_Receber> F_Acompanhamento_Titulo_Receber;

void TDBRichMemo::showField(zorda::data::Field* f) {
  const QString texto = f ? zorda::net::rtfToPlainText(f->asString()) : QString();
  if (texto != toPlainText())
    setPlainText(texto);
}

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent* owner, zorda::data::DataSource* dsComentario)
    : TF_DetailGrid5(owner, QStringLiteral("F_Acompanhamento_Titulo_Receber")), ds_(dsComentario) {
  setCaption(QString::fromUtf8("Acompanhamento de Cobrança"));
  auto* lay = new QGridLayout(ClientArea);
  lay->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblComentario"), QString::fromUtf8("Comentários")), 0, 0, 1, 2);
  mmComentario = new TDBRichMemo(this, ClientArea, QStringLiteral("mmComentario"));
  mmComentario->setDataSource(dsComentario);
  mmComentario->setDataField(QStringLiteral("COMENTARIO"));
  lay->addWidget(mmComentario, 1, 0, 1, 2);
  cbProximoAcompanhamento = new TCheckBox(this, ClientArea, QStringLiteral("cbProximoAcompanhamento"), QStringLiteral("Próximo Acompanhamento em"));
  cbProximoAcompanhamento->OnClick =
      bindHandler<TF_Acompanhamento_Titulo_Receber>(this, &TF_Acompanhamento_Titulo_Receber::cbProximoAcompanhamentoClick);
  lay->addWidget(cbProximoAcompanhamento, 2, 0);
  edtDataProximoAcompanhamento = new TDBDateEdit(this, ClientArea, QStringLiteral("edtDataProximoAcompanhamento"));
  edtDataProximoAcompanhamento->setDataSource(dsComentario);
  edtDataProximoAcompanhamento->setDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
  lay->addWidget(edtDataProximoAcompanhamento, 2, 1);
  FirstTabField = mmComentario;
}

void TF_Acompanhamento_Titulo_Receber::habilitaData(bool sim) {
  edtDataProximoAcompanhamento->setEnabled(sim);
  edtDataProximoAcompanhamento->setStyleSheet(sim ? QStringLiteral("background-color: white;") : QStringLiteral("background-color: palette(button);"));
}

void TF_Acompanhamento_Titulo_Receber::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  const bool data = ds_ && ds_->dataSet() && !ds_->dataSet()->fieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).isNull();
  cbProximoAcompanhamento->setChecked(data);
  habilitaData(data);
}

// Unchecking locks the date without clearing one already entered.
void TF_Acompanhamento_Titulo_Receber::cbProximoAcompanhamentoClick(TComponent*) { habilitaData(cbProximoAcompanhamento->Checked()); }

}  // namespace zorda::finance::receivables
