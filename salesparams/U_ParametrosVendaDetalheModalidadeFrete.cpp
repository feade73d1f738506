#include "salesparams/U_ParametrosVendaDetalheModalidadeFrete.h"

#include "salesparams/U_ParametrosVendaDetalhe.h"

#include <QGridLayout>

namespace zorda::salesparams {

TF_ParametrosVendaDetalheModalidadeFrete::TF_ParametrosVendaDetalheModalidadeFrete(TF_ParametrosVendaDetalhe* editor, const QString& name)
    : TCF_DetailGridXE(editor, name) {
  setCaption(QStringLiteral("Detalhes Modalidade Frete"));
  auto* g = new QGridLayout(ClientArea);
  DBEdit18 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit18"));
  DBEdit1 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit1"));
  cxDBRadioGroup1 = new TDBRadioGroup(this, ClientArea, QStringLiteral("cxDBRadioGroup1"), QStringLiteral("Tipo Transporte"));
  cxDBRadioGroup1->Values = {QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("X")};
  cxDBRadioGroup1->setItems({QStringLiteral("Próprio"), QStringLiteral("Terceiro"), QStringLiteral("-")});
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Código")), 0, 0);
  g->addWidget(DBEdit18, 0, 1);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Descrição")), 1, 0);
  g->addWidget(DBEdit1, 1, 1);
  g->addWidget(cxDBRadioGroup1, 2, 0, 1, 2);
  DBEdit18->setDataField(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
  DBEdit1->setDataField(QStringLiteral("DESCRICAO"));
  cxDBRadioGroup1->setDataField(QStringLiteral("TIPO_TRANSPORTE"));
  DBEdit18->setDataSource(&editor->DS_ModalidadeFrete);
  DBEdit1->setDataSource(&editor->DS_ModalidadeFrete);
  cxDBRadioGroup1->setDataSource(&editor->DS_ModalidadeFrete);
}

}  // namespace zorda::salesparams
