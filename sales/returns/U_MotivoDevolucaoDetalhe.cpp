#include "sales/returns/U_MotivoDevolucaoDetalhe.h"

#include "framework/DataModule_Library.h"
#include "sales/returns/U_MotivoDevolucao.h"

#include <QGridLayout>

namespace zorda::sales::returns {

using namespace zorda::framework;
using zorda::data::DataSetState;

LibraryGlobal<TF_MotivoDevolucaoDetalhe> F_MotivoDevolucaoDetalhe;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TComponent* owner, zorda::data::DataSource* motivo)
    : TF_DetailGrid2(owner, QStringLiteral("F_MotivoDevolucaoDetalhe")) {
  setCaption(texto("Motivo Devolução Detalhe"));
  resize(520, 260);
  auto* g = new QGridLayout(ClientArea);
  auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(motivo);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  auto caixa = [&](const char* nome, const char* caption, const char* campo) {
    auto* c = new TDBCheckBox(this, ClientArea, QLatin1String(nome), texto(caption));
    c->setDataSource(motivo);
    c->setDataField(QLatin1String(campo));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
  };
  DBEdit2 = edit("DBEdit2", "CODIGO_MOTIVO_DEVOLUCAO_VENDA");
  DBEdit2->setReadOnly(true);
  DBEdit1 = edit("DBEdit1", "DESCRICAO");
  DBCheckBox1 = caixa("DBCheckBox1", "Quebra de Peso", "QUEBRA_PESO");
  DBCheckBox2 = caixa("DBCheckBox2", "Confirmar Motivo na Recepção Física", "CONFIRMAR_MOTIVO");
  DBCheckBox3 = caixa("DBCheckBox3", "Ativo", "ATIVO");
  DBLookupComboBox1 = new TDBLookupComboBox(this, ClientArea, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setDataSource(motivo);
  DBLookupComboBox1->setDataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
  DBLookupComboBox1->KeyField = QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO");
  DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
  DBLookupComboBox1->setListSource(&DS_SetorOcorrenciaDevolucao);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), texto("Código")), 0, 0);
  g->addWidget(DBEdit2, 0, 1);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label2"), texto("Descrição")), 1, 0);
  g->addWidget(DBEdit1, 1, 1);
  g->addWidget(DBCheckBox1, 2, 1);
  g->addWidget(DBCheckBox2, 3, 1);
  g->addWidget(DBCheckBox3, 4, 1);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label3"), texto("Setor Ocorrência")), 5, 0);
  g->addWidget(DBLookupComboBox1, 5, 1);
  qrySetorOcorrenciaDevolucao.setConnection(&DataModule_Library->Database1);
  qrySetorOcorrenciaDevolucao.sql().setText(QStringLiteral(
      "SELECT ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO FROM ZORDA_VEN.SETOR_OCORRENCIA_DEVOLUCAO ORDER BY DESCRICAO"));
}

TF_MotivoDevolucaoDetalhe::~TF_MotivoDevolucaoDetalhe() { destroyComponents(); }

void TF_MotivoDevolucaoDetalhe::FormCreate(TComponent* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormCreate(Sender);
}

void TF_MotivoDevolucaoDetalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // A reason saved as a weight break stays one; a new reason can be marked and unmarked until saved.
  const bool salvoComoQuebra = MainTable && MainTable->state() != DataSetState::Insert &&
                               MainTable->fieldByName(QStringLiteral("QUEBRA_PESO")).asInteger() == 1;
  DBCheckBox1->setReadOnly(salvoComoQuebra);
  qrySetorOcorrenciaDevolucao.close();
  qrySetorOcorrenciaDevolucao.open();
  DBLookupComboBox1->refreshList();
}

void TF_MotivoDevolucaoDetalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  qrySetorOcorrenciaDevolucao.close();
  if (F_MotivoDevolucao) {
    F_MotivoDevolucao->Reabre();
    if (F_MotivoDevolucao->DBGrid1->isVisible())
      F_MotivoDevolucao->DBGrid1->setFocus();
  }
}

}  // namespace zorda::sales::returns
