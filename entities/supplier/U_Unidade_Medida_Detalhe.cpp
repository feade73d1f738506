/*
 * Edits one unit of measure in controls bound to the list's data source, and provides the two
 * hooks that the list installs on its query. Leaving the CT-e code field looks the code up and
 * writes its description into the same row. The hook before post puts the unit's code in upper
 * case and stops the post when another unit has the same CT-e unit. Both lookups use a query of
 * their own, so the list's cursor stays where it is.
 */
#include "entities/supplier/U_Unidade_Medida_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Unidade_Medida_Detalhe> F_Unidade_Medida_Detalhe;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// D is the Decimal choice of rdgFator, so a new unit starts with a factor already selected.
void UnidadeMedidaNova(DataSet& ds) { ds.fieldByName(QStringLiteral("FATOR")).setValue(QStringLiteral("D")); }

void UnidadeMedidaAntesDeGravar(DataSet& ds) {
  auto& codigo = ds.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
  // Must come before the query below, which compares stored codes with this one: for a stored KG
  // retyped as kg, the query would otherwise report KG as a different unit.
  codigo.setValue(codigo.asString().toUpper());
  const QString cte = ds.fieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE")).asString();
  // Units without a CT-e unit are not compared, so there can be many of them.
  if (cte.isEmpty())
    return;
  zorda::data::Query q(&DataModule_Library->Database1);
  // With KG stored for CT-e unit 1, posting SC with 1 finds KG and is refused, while posting KG
  // again with 1 does not find itself.
  q.sql().setText(QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM ZORDA_MAT.UNIDADE_MEDIDA WHERE UNIDADE_MEDIDA_CTE = :CTE"
                                 " AND CODIGO_UNIDADE_MEDIDA <> :CODIGO ORDER BY CODIGO_UNIDADE_MEDIDA"));
  q.paramByName(QStringLiteral("CTE")).setValue(cte);
  q.paramByName(QStringLiteral("CODIGO")).setValue(codigo.asString());
  q.open();
  if (q.isEmpty())
    return;
  MessageDlg(t("Operação Não Permitida! A Unidade de Medida \"") + q.field(0).asString() + u'-' + q.field(1).asString() +
                 t("\" já está vinculada a esta Unidade de Medida CTe.\r\nSomente é permitido vincular a Unidade de Medida de CTe a "
                   "apenas uma Unidade de Medida!"),
             TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  // A plain return would let the post go on, as in the two cases above. The user has just read the
  // reason, so the abort adds no message.
  zorda::data::abortSilently();
}

TF_Unidade_Medida_Detalhe::TF_Unidade_Medida_Detalhe(TComponent* owner, zorda::data::DataSource* fonte)
    : TF_DetailGrid2(owner, QStringLiteral("F_Unidade_Medida_Detalhe")) {
  setCaption(QStringLiteral("Detalhe de Unidade de Medida"));
  resize(480, 240);
  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(fonte);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  const auto rotulo = [&](const char* texto) { return new TLabel(this, ClientArea, QString(), t(texto)); };
  DBEdit2 = edit("DBEdit2", "CODIGO_UNIDADE_MEDIDA");
  // Covers what is typed here; the hook before post does the same for a code set in any other way.
  DBEdit2->CharCase = TEditCharCase::ecUpperCase;
  DBEdit3 = edit("DBEdit3", "DESCRICAO");
  rdgFator = new TDBRadioGroup(this, ClientArea, QStringLiteral("rdgFator"), QStringLiteral("Fator"));
  rdgFator->setItems({QStringLiteral("Inteiro"), QStringLiteral("Decimal")});
  rdgFator->Values = {QStringLiteral("I"), QStringLiteral("D")};
  rdgFator->Columns = 2;
  rdgFator->setDataSource(fonte);
  rdgFator->setDataField(QStringLiteral("FATOR"));
  DBUnidMedCte = edit("DBUnidMedCte", "UNIDADE_MEDIDA_CTE");
  b_unidadeCTE = new TSpeedButton(this, ClientArea, QStringLiteral("b_unidadeCTE"), QStringLiteral("..."));
  txtUnidadeCte = edit("txtUnidadeCte", "DESCRICAO_UNIDADE_CTE");
  txtUnidadeCte->setReadOnly(true);
  txtUnidadeCte->setFocusPolicy(Qt::NoFocus);
  g->addWidget(rotulo("Sigla"), 0, 0);
  g->addWidget(DBEdit2, 0, 1);
  g->addWidget(rotulo("Descrição"), 1, 0);
  g->addWidget(DBEdit3, 1, 1, 1, 3);
  g->addWidget(rdgFator, 2, 0, 1, 4);
  g->addWidget(rotulo("Unidade Medida CTe"), 3, 0);
  g->addWidget(DBUnidMedCte, 3, 1);
  g->addWidget(b_unidadeCTE, 3, 2);
  g->addWidget(txtUnidadeCte, 3, 3);
  FirstTabField = DBEdit2;
  // Read once, here, so fonte must already have its data set when this form is created.
  cUnidadeCte_.DataSet = fonte->dataSet();
  cUnidadeCte_.CampoCodigo = QStringLiteral("UNIDADE_MEDIDA_CTE");
  cUnidadeCte_.Edit = DBUnidMedCte;
  cUnidadeCte_.Botao = b_unidadeCTE;
  cUnidadeCte_.Sql = t("SELECT CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIS.V_CTE_UNIDADE_MEDIDA ORDER BY DESCRICAO");
  cUnidadeCte_.ResultField = 1;
  cUnidadeCte_.DefaultField = 2;
  cUnidadeCte_.DefaultOperator = 3;
  // Gives the lookup helper the same handler that resolves a typed code, so the description is
  // filled in one place.
  cUnidadeCte_.Saida = [this] { DBUnidMedCteExit(DBUnidMedCte); };
  cUnidadeCte_.Liga();
}

TF_Unidade_Medida_Detalhe::~TF_Unidade_Medida_Detalhe() {
  if (F_Unidade_Medida_Detalhe == this)
    F_Unidade_Medida_Detalhe = nullptr;
}

void TF_Unidade_Medida_Detalhe::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit2;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Unidade_Medida_Detalhe::DBUnidMedCteExit(TComponent*) {
  DataSet* d = cUnidadeCte_.DataSet;
  // Outside Edit and Insert the fields cannot be written, so leaving the control while only
  // browsing ends here.
  if (!d || !d->isActive() || (d->state() != DataSetState::Edit && d->state() != DataSetState::Insert))
    return;
  // Moves the typed text into the field first; the code below reads the field, which could still
  // hold the previous code.
  DBUnidMedCte->UpdateRecord();
  auto& cte = d->fieldByName(QStringLiteral("UNIDADE_MEDIDA_CTE"));
  // A code of blanks counts as none. It is cleared along with the description, and the check
  // before post then skips the row.
  if (cte.asString().trimmed().isEmpty()) {
    cte.clear();
    d->fieldByName(QStringLiteral("DESCRICAO_UNIDADE_CTE")).clear();
    return;
  }
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIS.V_CTE_UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :C"));
  q.paramByName(QStringLiteral("C")).setValue(cte.asString());
  q.open();
  if (q.isEmpty()) {
    // An unknown code is removed before the message appears, so the row does not keep it while the
    // dialog is open.
    cte.clear();
    d->fieldByName(QStringLiteral("DESCRICAO_UNIDADE_CTE")).clear();
    MessageDlg(t("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // This column comes from the list's join and is in none of its update statements, so the value
  // is for display and is not saved.
  d->fieldByName(QStringLiteral("DESCRICAO_UNIDADE_CTE")).setValue(q.field(0).value());
}

}  // namespace zorda::entities
