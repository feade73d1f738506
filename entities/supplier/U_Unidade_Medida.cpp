/*
 * Lists the units of measure in a grid and passes new, change and delete to one detail form that
 * works on the same Query1. Changes are cached in the query and written with the statements of
 * UpdateSQL1, after two hooks have filled a new row or checked a row before its post. The detail
 * form is created together with the list and is released no later than the list. A screen
 * registration also opens the list on its own, as a modal form.
 */
#include "entities/supplier/U_Unidade_Medida.h"

#include "entities/supplier/U_Unidade_Medida_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;

LibraryGlobal<TF_Unidade_Medida> F_Unidade_Medida;

namespace {

// The LEFT JOIN keeps units that have no CT-e unit. Because of the outer SELECT, a condition added
// at the end can name DESCRICAO plainly, although both joined sources have a column of that name.
const char* const kUnidades =
    "SELECT * FROM (SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO, U.FATOR, U.UNIDADE_MEDIDA_CTE, C.DESCRICAO DESCRICAO_UNIDADE_CTE"
    " FROM ZORDA_MAT.UNIDADE_MEDIDA U LEFT JOIN ZORDA_FIS.V_CTE_UNIDADE_MEDIDA C ON C.CODIGO_UNIDADE_MEDIDA = U.UNIDADE_MEDIDA_CTE)";

// The registry as the warehouse editor's "Cadastrar Unidade" opens it.
const ScreenRegistration registro({QStringLiteral("TF_Unidade_Medida"), {}, {}, [](const QStringList&) {
                                     auto* f = zorda::ui::create<TF_Unidade_Medida>(TApplication::current());
                                     F_Unidade_Medida = f;
                                     // Both paths free the form, so an exception from the modal
                                     // run leaves no list behind and still reaches the caller.
                                     try {
                                       f->ShowModal();
                                     } catch (...) {
                                       f->Free();
                                       throw;
                                     }
                                     f->Free();
                                   }});

}  // namespace

TF_Unidade_Medida::TF_Unidade_Medida(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Unidade_Medida")) {
  (void)registro;
  setCaption(QStringLiteral("Unidade de Medida"));
  resize(560, 420);
  Query1.setConnection(&DataModule_Library->Database1);
  Query1.sql().setText(QString::fromUtf8(kUnidades));
  Query1.setCachedUpdates(true);
  Query1.setUpdateObject(&UpdateSQL1);
  UpdateSQL1.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO, FATOR, UNIDADE_MEDIDA_CTE)"
      " VALUES (:CODIGO_UNIDADE_MEDIDA, :DESCRICAO, :FATOR, :UNIDADE_MEDIDA_CTE)"));
  // The row is found by the OLD_ value, so the code itself can be changed: renaming KG to KGM sets
  // KGM on the row still stored as KG.
  UpdateSQL1.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_MAT.UNIDADE_MEDIDA SET CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, DESCRICAO = :DESCRICAO, FATOR = :FATOR,"
      " UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA"));
  UpdateSQL1.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA"));
  // The hooks sit on the query, not on a form, so they apply whichever code inserts or posts.
  Query1.afterInsert = [](zorda::data::DataSet& ds) { UnidadeMedidaNova(ds); };
  Query1.beforePost = [](zorda::data::DataSet& ds) { UnidadeMedidaAntesDeGravar(ds); };
  MainTable = &Query1;
  auto* layout = new QVBoxLayout(ClientArea);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DataSource1);
  DBGrid1->ReadOnly = true;
  DBGrid1->setColumns({{QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("Sigla"), 80},
                       {QStringLiteral("DESCRICAO"), QString::fromUtf8("Descrição"), 300}});
  DBGrid1->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  DBGrid1->OnTitleClick = [this](TComponent* s, int c) { OnCliqueTitulo(s, c); };
  layout->addWidget(DBGrid1);
  Grid = DBGrid1;
  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  // Sharing DataSource1 makes the detail form follow the grid's current row, with no copying
  // between the two.
  F_Unidade_Medida_Detalhe = zorda::ui::create<TF_Unidade_Medida_Detalhe>(this, &DataSource1);
}

TF_Unidade_Medida::~TF_Unidade_Medida() {
  // Done here because Query1 and DataSource1, as members, are destroyed only after this body; the
  // controls bound to them have to go first.
  destroyComponents();
  F_Unidade_Medida_Detalhe = nullptr;
  if (F_Unidade_Medida == this)
    F_Unidade_Medida = nullptr;
}

void TF_Unidade_Medida::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  // Closing first makes each show run the SELECT again instead of keeping the rows of an earlier
  // show.
  Query1.close();
  Query1.open();
}

void TF_Unidade_Medida::FormDestroy(TComponent* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_Unidade_Medida_Detalhe) {
    F_Unidade_Medida_Detalhe->Free();
    // The null pointer makes a second pass through here harmless.
    F_Unidade_Medida_Detalhe = nullptr;
  }
}

void TF_Unidade_Medida::B_NovoClick(TComponent*) {
  zorda::data::Query* q = &Query1;
  F_Unidade_Medida_Detalhe->NovoRegistro(q);
}

void TF_Unidade_Medida::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // Tested after the base handler has run; an empty list ends here, as there is no row for the
  // editor to open on.
  if (Query1.isEmpty())
    return;
  zorda::data::Query* q = &Query1;
  F_Unidade_Medida_Detalhe->AlteraRegistro(q);
}

void TF_Unidade_Medida::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Query1.isEmpty())
    return;
  zorda::data::Query* q = &Query1;
  F_Unidade_Medida_Detalhe->ExcluiRegistro(q);
}

}  // namespace zorda::entities
