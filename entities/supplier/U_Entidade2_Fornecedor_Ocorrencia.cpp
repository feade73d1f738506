/*
 * Shows one occurrence in controls bound to the supplier form's dsOcorrencia, so it works on the
 * row that form is on and creates no query here. The memo over HISTORICO is the one control that
 * takes input, while the number, the users and the dates are read-only. Each show decides from the
 * current row whether the memo is enabled, so the row must be in place before the form is shown.
 */
#include "entities/supplier/U_Entidade2_Fornecedor_Ocorrencia.h"

#include "entities/supplier/U_Entidade2_Fornecedor.h"

#include <QGridLayout>

namespace zorda::entities {

TF_Entidade2_Fornecedor_Ocorrencia::TF_Entidade2_Fornecedor_Ocorrencia(TF_Entidade2_Fornecedor* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Fornecedor_Ocorrencia")) {
  setCaption(QString::fromUtf8("Fornecedor Ocorrência"));
  resize(560, 320);
  zorda::data::DataSource* ds = &owner->dsOcorrencia;
  auto* g = new QGridLayout(ClientArea);
  const auto texto = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setReadOnly(true);
    // Without focus, Tab and the mouse pass over these fields and go to the memo.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
  };
  const auto rotulo = [&](const char* t) { return new TLabel(this, ClientArea, QString(), QString::fromUtf8(t)); };
  txtNumero = texto("txtNumero", "ID_OCORRENCIA_FORNECEDOR");
  txtCriacao = texto("txtCriacao", "USUARIO");
  txtData = texto("txtData", "DATA_CRIACAO");
  txtBaixado = texto("txtBaixado", "USUARIO_LEITURA");
  txtDataBaixa = texto("txtDataBaixa", "DATA_LEITURA");
  g->addWidget(rotulo("Número"), 0, 0);
  g->addWidget(txtNumero, 0, 1);
  g->addWidget(rotulo("Criação"), 1, 0);
  g->addWidget(txtCriacao, 1, 1);
  g->addWidget(rotulo("Data"), 1, 2);
  g->addWidget(txtData, 1, 3);
  g->addWidget(rotulo("Baixado"), 2, 0);
  g->addWidget(txtBaixado, 2, 1);
  g->addWidget(rotulo("Data"), 2, 2);
  g->addWidget(txtDataBaixa, 2, 3);
  DBMemo1 = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo1"));
  DBMemo1->setDataSource(ds);
  DBMemo1->setDataField(QStringLiteral("HISTORICO"));
  g->addWidget(DBMemo1, 3, 0, 1, 4);
  FirstTabField = DBMemo1;
}

void TF_Entidade2_Fornecedor_Ocorrencia::FormShow(TComponent* Sender) {
  FirstTabField = DBMemo1;
  TF_DetailGrid2::FormShow(Sender);
  // Read on each show, since the form may come up on a different row. Without a MainTable the
  // result is false and the memo stays enabled.
  const bool baixada = MainTable && !MainTable->fieldByName(QStringLiteral("USUARIO_LEITURA")).asString().isEmpty();
  DBMemo1->setEnabled(!baixada);
}

}  // namespace zorda::entities
