/*
 * Shows one certificate observation: its id as plain text and two memos, all bound to the editor's
 * DS_Certificado_Inspecao. When the form is shown on a row in Edit state, the body is read again
 * from the database by that row's id and put into the field before the base FormShow runs.
 */
#include "salesparams/U_ParametrosVendaDetalheCertificadoSanitario.h"

#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"

#include <QGridLayout>

namespace zorda::salesparams {

TF_ParametrosVendaDetalheCertificadoInspecao::TF_ParametrosVendaDetalheCertificadoInspecao(TF_ParametrosVendaDetalhe* editor,
                                                                                           const QString& name)
    : TCF_DetailGridXE(editor, name) {
  setCaption(QStringLiteral("Detalhes Observação Certificado Inspeção Sanitária"));
  resize(560, 420);
  auto* l = new QGridLayout(ClientArea);
  l->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Código")), 0, 0);
  DBText1 = new TDBText(this, ClientArea, QStringLiteral("DBText1"));
  DBText1->setDataField(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"));
  DBText1->setDataSource(&editor->DS_Certificado_Inspecao);
  l->addWidget(DBText1, 0, 1);
  l->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Observação Geral")), 1, 0);
  DBMemo1 = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo1"));
  DBMemo1->setDataField(QStringLiteral("OBSERVACAO_GERAL"));
  DBMemo1->setDataSource(&editor->DS_Certificado_Inspecao);
  l->addWidget(DBMemo1, 1, 1);
  l->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Observação Corpo")), 2, 0);
  DBMemo2 = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo2"));
  DBMemo2->setDataField(QStringLiteral("OBSERVACAO_CORPO"));
  DBMemo2->setDataSource(&editor->DS_Certificado_Inspecao);
  l->addWidget(DBMemo2, 2, 1);
}

void TF_ParametrosVendaDetalheCertificadoInspecao::FormShow(TComponent* Sender) {
  // Set before the base FormShow call at the end, so the base class already finds it.
  FirstTabField = DBMemo1;
  // The row must already be in Edit when the form is shown for the reload to happen. An inserted
  // row skips it, as it has no stored body to fetch.
  if (MainTable && MainTable->state() == zorda::data::DataSetState::Edit) {
    zorda::data::Query corpo(MainTable->connection());
    corpo.sql().setText(sql::kCorpoCertificado);
    corpo.paramByName(QStringLiteral("ID")).setValue(MainTable->fieldByName(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO")).value());
    corpo.open();
    zorda::data::Field& f = MainTable->fieldByName(QStringLiteral("OBSERVACAO_CORPO"));
    // Writing on a difference alone keeps an unchanged row free of a needless modification. A
    // stored body of 400 characters differs from the 250 held in the row and replaces them; one of
    // 100 is equal and is left alone. No row found also leaves the field as it is.
    if (!corpo.isEmpty() && corpo.field(0).asString() != f.asString())
      f.setValue(corpo.field(0).value());
  }
  TCF_DetailGridXE::FormShow(Sender);
}

}  // namespace zorda::salesparams
