/*
 * Lays out the certificate dialog on the data source that the carrier form passes in, so what is
 * typed goes straight into that form's certificate row, whose events supply the key and run the
 * checks.
 */
#include "entities/carrier/U_Entidade2_Transportadora_CND.h"

#include <QGridLayout>

namespace zorda::entities {

LibraryGlobal<TF_Entidade2_Transportadora_CND> F_Entidade2_Transportadora_CND;

TF_Entidade2_Transportadora_CND::TF_Entidade2_Transportadora_CND(TComponent* owner, zorda::data::DataSource* ds)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Transportadora_CND")) {
  setCaption(QString::fromUtf8("Certidão de Negatividade de Débitos"));
  // A refused save undoes only this dialog's work, never what the carrier form wrote before.
  preservaTransacaoChamador = true;
  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  edtCodigo = edit("edtCodigo", "ID_TRANSPORTADORA_CND");
  // The key comes from a sequence when the row is inserted, so it is shown but can be neither
  // typed nor reached with Tab.
  edtCodigo->setReadOnly(true);
  edtCodigo->setFocusPolicy(Qt::NoFocus);
  edtNome = edit("edtNome", "NUMERO");
  edtProtocolo = edit("edtProtocolo", "PROTOCOLO");
  edtDataValidade = new TDBDateEdit(this, ClientArea, QStringLiteral("edtDataValidade"));
  edtDataValidade->setDataSource(ds);
  edtDataValidade->setDataField(QStringLiteral("DATA_VALIDADE"));
  int linha = 0;
  for (auto [texto, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
           {"Código", edtCodigo}, {"Número", edtNome}, {"Protocolo", edtProtocolo}, {"Data Validade", edtDataValidade}}) {
    g->addWidget(new TLabel(this, ClientArea, QString(), QString::fromUtf8(texto)), linha, 0);
    g->addWidget(w, linha++, 1);
  }
  // The loop raises linha once per pair, after the edit is placed, so it is 4 here. That empty row
  // takes the spare height and keeps the fields at the top.
  g->setRowStretch(linha, 1);
  FirstTabField = edtNome;
}

TF_Entidade2_Transportadora_CND::~TF_Entidade2_Transportadora_CND() {
  // The test keeps a dying dialog from clearing the pointer when it already refers to another
  // instance.
  if (F_Entidade2_Transportadora_CND == this)
    F_Entidade2_Transportadora_CND = nullptr;
}

}  // namespace zorda::entities
