/*
 * Maintains the postal code table through a list form, an editor and a printed report that all
 * work on the list's one cached query. The list creates the editor once, bound to its own data
 * source, and reuses it for new, changed and deleted rows. In the editor a city code can be typed
 * or searched for, and both ways end in DBEdit3Exit, which fetches the city's name. A screen
 * registration at the end lets other code open the list by name. The editor must be gone before
 * the list's query and data source are, which shapes the teardown.
 */
#include "entities/master/U_CepCadastro.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;

LibraryGlobal<TF_CepCadastroDetalhe> F_CepCadastroDetalhe;

namespace {

// Five digits, a literal hyphen and three digits, as in 12345-678.
const QString kMascaraCep = QStringLiteral("00000\\-000;1;_");

// The (+) is Oracle's outer join: a postal code whose city is missing or unknown still appears,
// with CIDADE null. CIDADE is for display and is absent from the insert and update statements.
inline constexpr const char* kCep =
    "SELECT * FROM (SELECT CEP.CEP, CEP.LOGRADOURO, CEP.CODIGO_CIDADE, C.DESCRICAO CIDADE"
    " FROM ZORDA_FIN.CEP CEP, ZORDA_FIN.CIDADE C WHERE C.ID_CIDADE(+) = CEP.CODIGO_CIDADE)";
inline constexpr const char* kInsere =
    "INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE) VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE)";
// The postal code is the key and can itself be edited, so the row is found by its old value.
// Changing 12345-678 to 12345-679 looks for the first and stores the second.
inline constexpr const char* kAltera =
    "UPDATE ZORDA_FIN.CEP SET CEP = :CEP, LOGRADOURO = :LOGRADOURO, CODIGO_CIDADE = :CODIGO_CIDADE WHERE CEP = :OLD_CEP";
inline constexpr const char* kExclui = "DELETE FROM ZORDA_FIN.CEP WHERE CEP = :OLD_CEP";
inline constexpr const char* kPesquisaCidade =
    "SELECT id_cidade \"Código\", descricao \"Descrição\", uf \"UF\" FROM ZORDA_FIN.CIDADE";

}  // namespace

// ---------------------------------------------------------------- editor

TF_CepCadastroDetalhe::TF_CepCadastroDetalhe(TComponent* owner, zorda::data::DataSource* fonte)
    : TF_DetailGrid2(owner, QStringLiteral("F_CepCadastroDetalhe")) {
  setCaption(QStringLiteral("Detalhes Cep"));
  resize(460, 200);
  auto* g = new QGridLayout(ClientArea);
  auto rotulo = [this](const char* n, const char* t) { return new TLabel(this, ClientArea, QLatin1String(n), QString::fromUtf8(t)); };
  // The editor owns no data: each control is bound to the source passed in, so an edit here shows
  // in the list's current row.
  auto edit = [this, fonte](const char* n, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(n));
    e->setDataSource(fonte);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  DBEdit1 = edit("DBEdit1", "CEP");
  DBEdit2 = edit("DBEdit2", "LOGRADOURO");
  DBEdit3 = edit("DBEdit3", "CODIGO_CIDADE");
  b_cep = new TSpeedButton(this, ClientArea, QStringLiteral("b_cep"), QStringLiteral("..."));
  DBText1 = new TDBText(this, ClientArea, QStringLiteral("DBText1"));
  DBText1->setDataSource(fonte);
  DBText1->setDataField(QStringLiteral("CIDADE"));
  g->addWidget(rotulo("Label1", "Cep"), 0, 0);
  g->addWidget(DBEdit1, 0, 1);
  g->addWidget(rotulo("Label2", "Logradouro"), 1, 0);
  g->addWidget(DBEdit2, 1, 1, 1, 3);
  g->addWidget(rotulo("Label3", "Cidade"), 2, 0);
  g->addWidget(DBEdit3, 2, 1);
  g->addWidget(b_cep, 2, 2);
  g->addWidget(DBText1, 2, 3);
  b_cep->OnClick = [this](TComponent* s) { b_cepClick(s); };
  DBEdit3->OnExit = [this](TComponent* s) { DBEdit3Exit(s); };
  // Goes through the button's Click, so key and mouse take the same path.
  DBEdit3->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k == 114)
      b_cep->Click();
  };
  FirstTabField = DBEdit1;
}

void TF_CepCadastroDetalhe::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_CepCadastroDetalhe::b_cepClick(TComponent*) {
  DBEdit3->setFocus();
  // Searches by word in the city list; the value that comes back is stored as the city code.
  const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kPesquisaCidade), 1, 2, 1, pgWordSearch);
  if (v.isNull() || !v.isValid() || MainTable == nullptr)
    return;
  // A field can be written only in edit or insert state; a row already being inserted must not be
  // switched to edit.
  if (MainTable->state() != zorda::data::DataSetState::Edit && MainTable->state() != zorda::data::DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("CODIGO_CIDADE")).setValue(v);
  // Writing the field from code does not fire the edit's exit event, so the city name is refreshed
  // by hand.
  DBEdit3Exit(DBEdit3);
}

void TF_CepCadastroDetalhe::DBEdit3Exit(TComponent*) {
  // The exit event can fire while no open table is attached, for instance as the form closes;
  // there is nothing to refresh then.
  if (MainTable == nullptr || !MainTable->isActive())
    return;
  const auto& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_CIDADE"));
  QVariant cidade;
  // A blank code skips the lookup and leaves the city null. The 'f' format with no decimals writes
  // 1234567 as "1234567", where the default for a double would give "1.23457e+06" and match no id.
  if (!codigo.isNull() && !codigo.asString().trimmed().isEmpty())
    cidade = RetornaValor(QStringLiteral("ZORDA_FIN.CIDADE"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CIDADE"),
                          QString(), QString::number(codigo.asFloat(), 'f', 0));
  if (MainTable->state() != zorda::data::DataSetState::Edit && MainTable->state() != zorda::data::DataSetState::Insert)
    MainTable->edit();
  // An unknown code clears the name, so the previous city never stays beside a new code.
  MainTable->fieldByName(QStringLiteral("CIDADE")).setValue(cidade.isNull() ? QVariant() : QVariant(cidade.toString()));
}

// ---------------------------------------------------------------- report

TF_Relatorio_Cep::TF_Relatorio_Cep(TComponent* owner, DataSet& cep)
    : TF_Relatorio_Default(owner, QStringLiteral("F_Relatorio_Cep")), builder_(*this) {
  // The bands come first, then the columns are built from the list's own query, which the report
  // borrows and does not own.
  builder_.addBands();
  builder_.build(cep, {{QStringLiteral("CEP"), QStringLiteral("Cep"), 90},
                       {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 300}});
  QRLabel1().text = QStringLiteral("Cep");
}

// ---------------------------------------------------------------- list

TF_CepCadastro::TF_CepCadastro(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_CepCadastro")) {
  setCaption(QStringLiteral("Cep"));
  resize(640, 480);
  Q_Cep.setConnection(&DataModule_Library->Database1);
  Q_Cep.sql().setText(QString::fromUtf8(kCep));
  // Changes are cached and written through UPD_Cep, as the joined query is not itself the table
  // being updated.
  Q_Cep.setCachedUpdates(true);
  Q_Cep.setUpdateObject(&UPD_Cep);
  UPD_Cep.insertSql().setText(QString::fromUtf8(kInsere));
  UPD_Cep.modifySql().setText(QString::fromUtf8(kAltera));
  UPD_Cep.deleteSql().setText(QString::fromUtf8(kExclui));
  // Set before the first open, since the mask is applied from this event.
  Q_Cep.afterOpen = [this](DataSet& d) { Q_CepAfterOpen(d); };
  MainTable = &Q_Cep;
  auto* layout = new QVBoxLayout(ClientArea);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_Cep);
  // The grid is for choosing a row; changes go through the editor, which a double click opens by
  // way of the change button.
  DBGrid1->ReadOnly = true;
  DBGrid1->setColumns({{QStringLiteral("CEP"), QStringLiteral("Cep"), 90},
                       {QStringLiteral("LOGRADOURO"), QStringLiteral("Logradouro"), 260},
                       {QStringLiteral("CIDADE"), QStringLiteral("Cidade"), 200}});
  DBGrid1->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  DBGrid1->OnTitleClick = [this](TComponent* s, int c) { OnCliqueTitulo(s, c); };
  layout->addWidget(DBGrid1);
  // No Grid for the base's listing: the list prints its own report.
  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  // The menu item and the button share one handler.
  Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  B_Print->setEnabled(true);
  // Created after the query and source are set up, with this form as owner. The global pointer
  // serves the three editing handlers below, so it has to be valid while the list is in use.
  F_CepCadastroDetalhe = zorda::ui::create<TF_CepCadastroDetalhe>(this, &DS_Cep);
}

TF_CepCadastro::~TF_CepCadastro() {
  // The editor and the grid, bound to DS_Cep, go while the list's query is whole.
  destroyComponents();
  // The editor is one of the components just destroyed, so the global would otherwise point at
  // freed memory.
  F_CepCadastroDetalhe = nullptr;
}

void TF_CepCadastro::Q_CepAfterOpen(DataSet& d) {
  // The column may be absent from the result, in which case no mask is set.
  if (auto* f = d.findField(QStringLiteral("CEP")))
    f->setEditMask(kMascaraCep);
}

void TF_CepCadastro::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  // Closing first forces a fresh read, so each showing starts from the database and not from rows
  // left from before.
  Q_Cep.close();
  Q_Cep.open();
}

void TF_CepCadastro::FormDestroy(TComponent* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  // Freed early when the form is destroyed this way; clearing the pointer keeps it from being
  // freed or used a second time.
  if (F_CepCadastroDetalhe) {
    F_CepCadastroDetalhe->Free();
    F_CepCadastroDetalhe = nullptr;
  }
}

void TF_CepCadastro::B_NovoClick(TComponent*) {
  // Has no empty test, unlike change and delete, because the first row has to be added to an empty
  // list.
  zorda::data::Query* q = &Q_Cep;
  F_CepCadastroDetalhe->NovoRegistro(q);
}

void TF_CepCadastro::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // With no current row there is nothing for the editor to load.
  if (Q_Cep.isEmpty())
    return;
  zorda::data::Query* q = &Q_Cep;
  F_CepCadastroDetalhe->AlteraRegistro(q);
}

void TF_CepCadastro::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  // The same guard as for a change; the deletion itself is left to the editor's ExcluiRegistro.
  if (Q_Cep.isEmpty())
    return;
  zorda::data::Query* q = &Q_Cep;
  F_CepCadastroDetalhe->ExcluiRegistro(q);
}

void TF_CepCadastro::B_PrintClick(TComponent* Sender) {
  TF_EntryGrid2::B_PrintClick(Sender);
  // The application owns the report, so without the Free on both paths each preview would leave
  // one behind until the program ends. An exception is passed on after the cleanup.
  auto* r = new TF_Relatorio_Cep(TApplication::current(), Q_Cep);
  try {
    r->Preview();
  } catch (...) {
    r->Free();
    throw;
  }
  r->Free();
}

namespace {

// The registry as the master editor's "Cadastrar Cep" opens it.
const ScreenRegistration registro({QStringLiteral("TF_CepCadastro"), {}, {}, [](const QStringList&) {
                                     // Runs when the screen is requested, not at registration.
                                     // showModalAndFree takes over the form, so the pointer must
                                     // not be used after it.
                                     auto* f = zorda::ui::create<TF_CepCadastro>(TApplication::current());
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::entities
